#include "finance/payables/U_Banco.h"

#include "finance/payables/U_Banco_Detalhe_Extrato_Bancario.h"
#include "finance/payables/U_Detalhe_Banco_Cheque.h"
#include "finance/payables/U_TipoCodBar.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Banco> F_Banco;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The columns the insert and the update write: identity, electronic payment, the cheque form and the
// boleto settings carried along as loaded.
QStringList colunasGravadas() {
  QStringList c = QStringLiteral(
                      "CODIGO_BANCO NOME HOME_PAGE BANCO_CORRESPONDENTE CODIGO_ISPB REMESSA_PAGAMENTO_ELETRONICO"
                      " RETORNO_PAGAMENTO_ELETRONICO LEIAUTE_PAGFOR VERSAO_LEIAUTE_ARQUIVO_PAGFOR DENSIDADE_GRAVACAO_PAGFOR"
                      " NUMERO_INICIAL_REMESSA_PAGFOR QUANTIDADE_LINHAS LARGURA QUANTIDADE_CHEQUES DIGITO_IMPRESSORA_CHEQUE"
                      " IMPRESSAO_OITAVOS")
                      .split(u' ');
  for (const char* item : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO", "VENCIMENTO"}) {
    c << QStringLiteral("LINHA_") + QLatin1String(item) << QStringLiteral("COLUNA_") + QLatin1String(item);
    if (qstrcmp(item, "VENCIMENTO") != 0)
      c << QStringLiteral("COLUNA_%1_CHEQUE2").arg(QLatin1String(item)) << QStringLiteral("COLUNA_%1_CHEQUE3").arg(QLatin1String(item));
  }
  c << QStringLiteral("DESCRICAO_VENCIMENTO") << QStringLiteral("ANO_QUANTIDADE_CASAS");
  c << QStringLiteral("TAXA ENDERECO CIDADE CEP SEQUENCIAL_CONTA_GARANTIDA INCIDE_FLUXO SEQUENCIAL_CONTA_COBRANCA"
                      " TIPO_NUMERACAO_BOLETO NUMERO_DOCUMENTO_BOLETO")
           .split(u' ');
  return c;
}

// What other subsystems keep in the bank row: read and carried, never written here.
const char* const kColunasLidas =
    "SEQUENCIAL_CONTA_CORRENTE PROCEDURE_IMPRIME_BOLETO CODIGO_EMPRESA_BANCO DIGITO_EMPRESA_BANCO POS_ID_TITULO_CODIGO_BARRA"
    " TAM_ID_TITULO_CODIGO_BARRA OBSERVACAO_BOLETO NUMERO_BOLETO REMESSA_COBRANCA_ELETRONICA RETORNO_COBRANCA_ELETRONICA"
    " PREFIXO_REMESSA EXTENSAO_REMESSA PREFIXO_RETORNO EXTENSAO_RETORNO LOCAL_PAGAMENTO PREFIXO_BOLETO VERSAO_LEIAUTE_ARQUIVO"
    " VERSAO_LEIAUTE_LOTE DENSIDADE_GRAVACAO";

QString sqlBanco() {
  QStringList sel;
  for (const QString& c : colunasGravadas())
    sel << QStringLiteral("B.") + c;
  for (const QString& c : QString::fromLatin1(kColunasLidas).split(u' '))
    sel << QStringLiteral("B.") + c;
  return QStringLiteral("SELECT * FROM (SELECT %1, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE"
                        " FROM ZORDA_FIN.BANCO B, ZORDA_FIN.CONTA_CORRENTE C"
                        " WHERE C.SEQUENCIAL_CONTA_CORRENTE(+) = B.SEQUENCIAL_CONTA_CORRENTE)\n"
                        "/* Clausula ORDER BY */\nORDER BY CODIGO_BANCO")
      .arg(sel.join(QStringLiteral(", ")));
}

QString valorParametro(const QString& c) {
  return c == QLatin1String("NUMERO_INICIAL_REMESSA_PAGFOR") ? QStringLiteral("NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1)")
                                                              : QLatin1Char(':') + c;
}

QString sqlInsere() {
  QStringList cols = colunasGravadas(), vals;
  for (const QString& c : cols)
    vals << valorParametro(c);
  return QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
}

QString sqlAltera() {
  QStringList sets;
  for (const QString& c : colunasGravadas())
    sets << c + QStringLiteral(" = ") + valorParametro(c);
  return QStringLiteral("UPDATE ZORDA_FIN.BANCO SET %1 WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO").arg(sets.join(QStringLiteral(", ")));
}

bool editando(DataSet& d) { return d.state() == DataSetState::Edit || d.state() == DataSetState::Insert; }

TDBEdit* edit(TComponent* owner, QWidget* parent, zorda::data::DataSource* fonte, const char* nome, const char* campo) {
  auto* e = new TDBEdit(owner, parent, QLatin1String(nome));
  e->setDataSource(fonte);
  e->setDataField(QLatin1String(campo));
  return e;
}

void executa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores) {
  zorda::data::Query q;
  q.setConnection(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, valor] : valores)
    q.paramByName(nome).setValue(valor);
  q.execSql();
}

}  // namespace

// ---------------------------------------------------------------- editor

TF_Banco_Detalhe::TF_Banco_Detalhe(TComponent* owner, zorda::data::DataSource* banco)
    : TF_DetailGrid2(owner, QStringLiteral("F_Banco_Detalhe")) {
  setCaption(texto("Detalhes do Banco"));
  resize(720, 520);
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* cab = new QGridLayout;
  auto rotulo = [this](QWidget* pai, const char* n, const char* t) { return new TLabel(this, pai, QLatin1String(n), texto(t)); };
  DBEdit1 = edit(this, ClientArea, banco, "DBEdit1", "CODIGO_BANCO");
  DBEdit2 = edit(this, ClientArea, banco, "DBEdit2", "NOME");
  DBEdit3 = edit(this, ClientArea, banco, "DBEdit3", "HOME_PAGE");
  DBCheckBox1 = new TDBCheckBox(this, ClientArea, QStringLiteral("DBCheckBox1"), texto("Banco Correspondente"));
  DBCheckBox1->setDataSource(banco);
  DBCheckBox1->setDataField(QStringLiteral("BANCO_CORRESPONDENTE"));
  DBCheckBox1->ValueChecked = QStringLiteral("1");
  DBCheckBox1->ValueUnchecked = QStringLiteral("0");
  cab->addWidget(rotulo(ClientArea, "Label1", "Banco"), 0, 0);
  cab->addWidget(DBEdit1, 0, 1);
  cab->addWidget(rotulo(ClientArea, "Label2", "Nome"), 0, 2);
  cab->addWidget(DBEdit2, 0, 3);
  cab->addWidget(rotulo(ClientArea, "Label3", "Página Web"), 1, 0);
  cab->addWidget(DBEdit3, 1, 1, 1, 3);
  cab->addWidget(DBCheckBox1, 2, 1, 1, 3);
  raiz->addLayout(cab);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1);

  // Electronic payment
  TS_PagamentoEletronico = new TTabSheet(this, PageControl1, QStringLiteral("TS_PagamentoEletronico"), texto("Pagamento Eletrônico"));
  {
    auto* g = new QGridLayout(TS_PagamentoEletronico);
    DBEdit_Remessa = edit(this, TS_PagamentoEletronico, banco, "DBEdit_Remessa", "REMESSA_PAGAMENTO_ELETRONICO");
    DBEdit_Remessa->CharCase = TEditCharCase::ecLowerCase;
    DBEdit_Retorno = edit(this, TS_PagamentoEletronico, banco, "DBEdit_Retorno", "RETORNO_PAGAMENTO_ELETRONICO");
    DBEdit_Retorno->CharCase = TEditCharCase::ecLowerCase;
    DBComboBox_Leiaute = new TDBComboBox(this, TS_PagamentoEletronico, QStringLiteral("DBComboBox_Leiaute"));
    DBComboBox_Leiaute->setItems({QStringLiteral("CNAB 240"), QStringLiteral("CNAB 320"), QStringLiteral("CNAB 400"),
                                  QStringLiteral("CNAB 500"), QStringLiteral("CNAB 600")});
    DBComboBox_Leiaute->setDataSource(banco);
    DBComboBox_Leiaute->setDataField(QStringLiteral("LEIAUTE_PAGFOR"));
    DBEdit_ISPB = edit(this, TS_PagamentoEletronico, banco, "DBEdit_ISPB", "CODIGO_ISPB");
    DBEdit_Versao = edit(this, TS_PagamentoEletronico, banco, "DBEdit_Versao", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR");
    DBEdit_Versao->setMaxLength(3);
    DBEdit_Versao->CharCase = TEditCharCase::ecLowerCase;
    DBEdit_Densidade = edit(this, TS_PagamentoEletronico, banco, "DBEdit_Densidade", "DENSIDADE_GRAVACAO_PAGFOR");
    DBEdit_Densidade->setMaxLength(5);
    DBEdit_Densidade->CharCase = TEditCharCase::ecLowerCase;
    DBEdit_NumeroInicial = edit(this, TS_PagamentoEletronico, banco, "DBEdit_NumeroInicial", "NUMERO_INICIAL_REMESSA_PAGFOR");
    DBEdit_NumeroInicial->setMaxLength(5);
    DBEdit_NumeroInicial->CharCase = TEditCharCase::ecUpperCase;
    int l = 0;
    for (auto [r, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Gera Remessa", DBEdit_Remessa}, {"Processa Retorno", DBEdit_Retorno}, {"Leiaute", DBComboBox_Leiaute},
             {"Codigo ISPB", DBEdit_ISPB}, {"Versão Layout Arquivo", DBEdit_Versao},
             {"Densidade Gravação Remessa", DBEdit_Densidade}, {"Número Inícial Remessa", DBEdit_NumeroInicial}}) {
      g->addWidget(rotulo(TS_PagamentoEletronico, qPrintable(QStringLiteral("LabelPE%1").arg(l)), r), l, 0);
      g->addWidget(w, l++, 1);
    }
    DBEdit_ISPB->OnKeyPress = [this](TComponent* s, QChar& k) { DBEdit_ISPBKeyPress(s, k); };
  }

  // The cheque mock-up
  TS_Cheque = new TTabSheet(this, PageControl1, QStringLiteral("TS_Cheque"), texto("Cheque"));
  {
    auto* g = new QGridLayout(TS_Cheque);
    auto botao = [this](const char* n, const QString& t) {
      auto* b = new TSpeedButton(this, TS_Cheque, QLatin1String(n), t);
      b->OnClick = [this](TComponent* s) { B_ChequeClick(s); };
      return b;
    };
    B_Valor = botao("B_Valor", texto("&R$ 1.234,78"));
    B_Extenso1 = botao("B_Extenso1", texto("(&Hum mil, Duzentos e trinta e quatro reais e Setenta e "));
    B_Extenso2 = botao("B_Extenso2", texto("&Oito Centavos)") + QString(40, u'*'));
    B_Nominal = botao("B_Nominal", texto("No&me da Empresa"));
    B_Data = botao("B_Data", texto("C&idade, Dia de Mês "));
    B_Ano = botao("B_Ano", texto("&Ano"));
    B_Vencimento = botao("B_Vencimento", texto("&Vencimento"));
    g->addWidget(B_Vencimento, 0, 0);
    g->addWidget(B_Valor, 0, 3);
    g->addWidget(rotulo(TS_Cheque, "LabelPague", "Pague por este cheque"), 1, 0);
    g->addWidget(B_Extenso1, 1, 1, 1, 3);
    g->addWidget(B_Extenso2, 2, 0, 1, 4);
    g->addWidget(rotulo(TS_Cheque, "LabelNominal", "Nominal a"), 3, 0);
    g->addWidget(B_Nominal, 3, 1, 1, 3);
    g->addWidget(B_Data, 4, 2);
    g->addWidget(B_Ano, 4, 3);
    g->addWidget(rotulo(TS_Cheque, "LabelLinha", "______________________________"), 5, 2, 1, 2);
    g->addWidget(rotulo(TS_Cheque, "LabelAssinatura", "Assinatura"), 6, 2, 1, 2);
    DBEdit_QtdCheques = edit(this, TS_Cheque, banco, "DBEdit_QtdCheques", "QUANTIDADE_CHEQUES");
    DBEdit_QtdLinhas = edit(this, TS_Cheque, banco, "DBEdit_QtdLinhas", "QUANTIDADE_LINHAS");
    DBEdit_Largura = edit(this, TS_Cheque, banco, "DBEdit_Largura", "LARGURA");
    DBEdit_Digito = edit(this, TS_Cheque, banco, "DBEdit_Digito", "DIGITO_IMPRESSORA_CHEQUE");
    int c = 0;
    for (auto [r, w] : std::initializer_list<std::pair<const char*, QWidget*>>{{"Quantidade Cheques", DBEdit_QtdCheques},
                                                                                {"Quantidade Linhas", DBEdit_QtdLinhas},
                                                                                {"Largura", DBEdit_Largura},
                                                                                {"Digito Impressora", DBEdit_Digito}}) {
      g->addWidget(rotulo(TS_Cheque, qPrintable(QStringLiteral("LabelCh%1").arg(c)), r), 7, c);
      g->addWidget(w, 8, c++);
    }
  }

  // Bar-code layout types
  TS_TipoCodBar = new TTabSheet(this, PageControl1, QStringLiteral("TS_TipoCodBar"), texto("Tipos de Códigos de Barra"));
  Q_TipoCodBar.setConnection(&DataModule_Library->Database1);
  Q_TipoCodBar.setCachedUpdates(true);
  Q_TipoCodBar.sql().setText(QStringLiteral(
      "SELECT ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO FROM ZORDA_FIN.TIPO_CODBAR"
      " WHERE CODIGO_BANCO = :CODIGO_BANCO\n/* Clausula ORDER BY */\nORDER BY ID_TIPO_CODBAR"));
  UPD_TipoCodBar.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"
      " VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)"));
  UPD_TipoCodBar.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.TIPO_CODBAR SET DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO"
      " WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
  UPD_TipoCodBar.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR"));
  Q_TipoCodBar.setUpdateObject(&UPD_TipoCodBar);
  {
    auto* v = new QVBoxLayout(TS_TipoCodBar);
    DBGrid_TipoCodBar = new TDBGrid(this, TS_TipoCodBar, QStringLiteral("DBGrid_TipoCodBar"));
    DBGrid_TipoCodBar->setDataSource(&DS_TipoCodBar);
    DBGrid_TipoCodBar->ReadOnly = true;
    DBGrid_TipoCodBar->setColumns({{QStringLiteral("ID_TIPO_CODBAR"), texto("Código"), 80},
                                   {QStringLiteral("DESCRICAO"), texto("Descrição"), 400}});
    // The default type in blue, a selected row in white.
    DBGrid_TipoCodBar->OnDrawColumnCell = [](TComponent*, TGridCell& cell) {
      if (cell.Selected)
        cell.TextColor = Qt::white;
      else if (cell.Value(QStringLiteral("CODIGO_BARRA_PADRAO")).toInt() == 1)
        cell.TextColor = Qt::blue;
    };
    DBGrid_TipoCodBar->OnTitleClick = [](TComponent* s, int c) { OrdenaPorColuna(static_cast<TCustomDBGrid*>(s), c); };
    v->addWidget(DBGrid_TipoCodBar);
    Label_Padrao = new TLabel(this, TS_TipoCodBar, QStringLiteral("Label_Padrao"), texto("Código de Barra Padrão"));
    v->addWidget(Label_Padrao);
    auto* h = new QHBoxLayout;
    B_AdicionaTipo = new TSpeedButton(this, TS_TipoCodBar, QStringLiteral("B_AdicionaTipo"), texto("Adiciona"));
    B_ModificaTipo = new TSpeedButton(this, TS_TipoCodBar, QStringLiteral("B_ModificaTipo"), texto("Modifica"));
    B_ExcluiTipo = new TSpeedButton(this, TS_TipoCodBar, QStringLiteral("B_ExcluiTipo"), texto("Exclui"));
    B_CopiaTipo = new TSpeedButton(this, TS_TipoCodBar, QStringLiteral("B_CopiaTipo"), texto("&Copia"));
    for (auto* b : {B_AdicionaTipo, B_ModificaTipo, B_ExcluiTipo, B_CopiaTipo})
      h->addWidget(b);
    v->addLayout(h);
    B_AdicionaTipo->OnClick = [this](TComponent* s) { B_TipoCodBarClick(s); };
    B_ModificaTipo->OnClick = B_AdicionaTipo->OnClick;
    B_ExcluiTipo->OnClick = [this](TComponent* s) { B_ExcluiTipoClick(s); };
    B_CopiaTipo->OnClick = [this](TComponent* s) { B_CopiaTipoClick(s); };
    DBGrid_TipoCodBar->OnDblClick = [this](TComponent*) { B_ModificaTipo->Click(); };
    PopupTipo = new TPopupMenu(this, QStringLiteral("PopupTipo"));
    auto item = [this](TPopupMenu* m, const char* n, const char* t, TShortCut atalho, TSpeedButton* b) {
      auto* i = new TMenuItem(this, m, QLatin1String(n), texto(t), atalho);
      i->OnClick = [b](TComponent*) {
        if (b->isEnabled() && b->isVisibleTo(b->parentWidget()))
          b->Click();
      };
      return i;
    };
    AdicionaTipo1 = item(PopupTipo, "AdicionaTipo1", "Adiciona", ShortCut(VK_INSERT), B_AdicionaTipo);
    ModificaTipo1 = item(PopupTipo, "ModificaTipo1", "Modifica", ShortCut(VK_RETURN, Qt::AltModifier), B_ModificaTipo);
    ExcluiTipo1 = item(PopupTipo, "ExcluiTipo1", "Exclui", ShortCut(VK_DELETE, Qt::ControlModifier), B_ExcluiTipo);
    CopiaTipo1 = item(PopupTipo, "CopiaTipo1", "Cópia", TShortCut{}, B_CopiaTipo);
    DBGrid_TipoCodBar->PopupMenu = PopupTipo;

    // Statement history mapping
    TS_Extrato = new TTabSheet(this, PageControl1, QStringLiteral("TS_Extrato"), texto("Extrato Bancário"));
    Q_Extrato.setConnection(&DataModule_Library->Database1);
    Q_Extrato.setCachedUpdates(true);
    Q_Extrato.sql().setText(QStringLiteral(
        "SELECT E.ID_HISTOR_CONCILIACAO_EXTRATO, E.CODIGO_BANCO, E.HISTORICO_CORRESPONDENTE, E.CODIGO_HISTORICO_BANCARIO,"
        " HC.DESCRICAO DESC_HIST_CRE, E.CODIGO_HISTORICO_BANCARIO_DEB, HD.DESCRICAO DESC_HIST_DEB, E.ATUALIZA_EXTRATO,"
        " E.FORMA_BUSCA_HIST_BANCARIO,"
        " DECODE(E.FORMA_BUSCA_HIST_BANCARIO, 1, 'Texto Iniciado Por', 'Texto Exato') FORMA_BUSCA,"
        " DECODE(E.ATUALIZA_EXTRATO, 1, 'Sim', 'Não') ATUALIZA"
        " FROM ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO E, ZORDA_FIN.HISTORICO_BANCARIO HC, ZORDA_FIN.HISTORICO_BANCARIO HD"
        " WHERE HC.CODIGO_HISTORICO_BANCARIO(+) = E.CODIGO_HISTORICO_BANCARIO"
        " AND HD.CODIGO_HISTORICO_BANCARIO(+) = E.CODIGO_HISTORICO_BANCARIO_DEB AND E.CODIGO_BANCO = :CODIGO_BANCO\n"
        "/* Clausula ORDER BY */"));
    UPD_Extrato.insertSql().setText(QStringLiteral(
        "INSERT INTO ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,"
        " HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO,"
        " FORMA_BUSCA_HIST_BANCARIO) VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE,"
        " :CODIGO_HISTORICO_BANCARIO, :CODIGO_HISTORICO_BANCARIO_DEB, :ATUALIZA_EXTRATO, :FORMA_BUSCA_HIST_BANCARIO)"));
    UPD_Extrato.modifySql().setText(QStringLiteral(
        "UPDATE ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO SET HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,"
        " CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,"
        " ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO"
        " WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"));
    UPD_Extrato.deleteSql().setText(QStringLiteral(
        "DELETE FROM ZORDA_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO"));
    Q_Extrato.setUpdateObject(&UPD_Extrato);
    auto* ve = new QVBoxLayout(TS_Extrato);
    DBGrid_Extrato = new TDBGrid(this, TS_Extrato, QStringLiteral("DBGrid_Extrato"));
    DBGrid_Extrato->setDataSource(&DS_Extrato);
    DBGrid_Extrato->ReadOnly = true;
    DBGrid_Extrato->setColumns({{QStringLiteral("HISTORICO_CORRESPONDENTE"), texto("Descrição Extrato"), 200},
                                {QStringLiteral("CODIGO_HISTORICO_BANCARIO"), texto("Histórico Crédito"), 80},
                                {QStringLiteral("DESC_HIST_CRE"), texto("Descrição"), 160},
                                {QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"), texto("Histórico Débito"), 80},
                                {QStringLiteral("DESC_HIST_DEB"), texto("Descrição"), 160},
                                {QStringLiteral("FORMA_BUSCA"), texto("Forma Busca"), 110},
                                {QStringLiteral("ATUALIZA"), texto("Atualiza Extrato"), 90}});
    DBGrid_Extrato->OnTitleClick = [](TComponent* s, int c) { OrdenaPorColuna(static_cast<TCustomDBGrid*>(s), c); };
    ve->addWidget(DBGrid_Extrato);
    auto* he = new QHBoxLayout;
    B_AdicionaExtrato = new TSpeedButton(this, TS_Extrato, QStringLiteral("B_AdicionaExtrato"), texto("&Adiciona"));
    B_ModificaExtrato = new TSpeedButton(this, TS_Extrato, QStringLiteral("B_ModificaExtrato"), texto("&Modifica"));
    B_ExcluiExtrato = new TSpeedButton(this, TS_Extrato, QStringLiteral("B_ExcluiExtrato"), texto("&Exclui"));
    for (auto* b : {B_AdicionaExtrato, B_ModificaExtrato, B_ExcluiExtrato}) {
      he->addWidget(b);
      b->OnClick = [this](TComponent* s) { B_ExtratoClick(s); };
    }
    ve->addLayout(he);
    DBGrid_Extrato->OnDblClick = [this](TComponent*) { B_ModificaExtrato->Click(); };
    PopupExtrato = new TPopupMenu(this, QStringLiteral("PopupExtrato"));
    AdicionaExtrato1 = item(PopupExtrato, "AdicionaExtrato1", "Adiciona", ShortCut(VK_INSERT), B_AdicionaExtrato);
    ModificaExtrato1 = item(PopupExtrato, "ModificaExtrato1", "Modifica", ShortCut(VK_RETURN, Qt::AltModifier), B_ModificaExtrato);
    ExcluiExtrato1 = item(PopupExtrato, "ExcluiExtrato1", "Exclui", ShortCut(VK_DELETE, Qt::ControlModifier), B_ExcluiExtrato);
    DBGrid_Extrato->PopupMenu = PopupExtrato;
  }

  // Financial products: each link written at once
  TS_Produtos = new TTabSheet(this, PageControl1, QStringLiteral("TS_Produtos"), texto("Produtos Financeiros"));
  Q_Produto.setConnection(&DataModule_Library->Database1);
  Q_Produto.sql().setText(QStringLiteral(
      "SELECT BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO, BP.CODIGO_BANCO, P.DESCRICAO"
      " FROM ZORDA_FIN.BANCO_PRODUTO_FINANCEIRO BP, ZORDA_FIN.PRODUTO_FINANCEIRO P"
      " WHERE P.ID_PRODUTO_FINANCEIRO(+) = BP.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = :CODIGO_BANCO"
      " ORDER BY BP.ID_BANCO_PRODUTO_FINANCEIRO"));
  UPD_Produto.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"
      " VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)"));
  UPD_Produto.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIN.BANCO_PRODUTO_FINANCEIRO WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO"));
  Q_Produto.setUpdateObject(&UPD_Produto);
  {
    auto* vp = new QVBoxLayout(TS_Produtos);
    DBGrid_Produtos = new TDBGrid(this, TS_Produtos, QStringLiteral("DBGrid_Produtos"));
    DBGrid_Produtos->setDataSource(&DS_Produto);
    DBGrid_Produtos->ReadOnly = true;
    DBGrid_Produtos->setColumns({{QStringLiteral("ID_PRODUTO_FINANCEIRO"), texto("Código"), 80},
                                 {QStringLiteral("DESCRICAO"), texto("Descrição"), 400}});
    vp->addWidget(DBGrid_Produtos);
    auto* hp = new QHBoxLayout;
    B_AdicionaProduto = new TSpeedButton(this, TS_Produtos, QStringLiteral("B_AdicionaProduto"), texto("Adiciona"));
    B_ExcluiProduto = new TSpeedButton(this, TS_Produtos, QStringLiteral("B_ExcluiProduto"), texto("Exclui"));
    hp->addWidget(B_AdicionaProduto);
    hp->addWidget(B_ExcluiProduto);
    vp->addLayout(hp);
    B_AdicionaProduto->OnClick = [this](TComponent* s) { B_AdicionaProdutoClick(s); };
    B_ExcluiProduto->OnClick = [this](TComponent* s) { B_ExcluiProdutoClick(s); };
  }

  DBEdit1->OnExit = [this](TComponent* s) { DBEdit1Exit(s); };
  DataSet* q = banco->dataSet();
  q->onNewRecord = [this](DataSet&) { Q_BancoNewRecord(); };
  q->beforePost = [this](DataSet&) { Q_BancoBeforePost(); };
  FirstTabField = DBEdit1;
  F_TipoCodBar = zorda::ui::create<TF_TipoCodBar>(this, &DS_TipoCodBar);
  F_Extrato = zorda::ui::create<TF_Banco_Detalhe_Extrato_Bancario>(this, &DS_Extrato);
}

TF_Banco_Detalhe::~TF_Banco_Detalhe() { destroyComponents(); }

void TF_Banco_Detalhe::Q_BancoNewRecord() {
  DataSet& b = *F_Banco->DS_Banco.dataSet();
  auto set = [&b](const QString& c, const QVariant& v) { b.fieldByName(c).setValue(v); };
  set(QStringLiteral("BANCO_CORRESPONDENTE"), 0);
  set(QStringLiteral("TIPO_NUMERACAO_BOLETO"), QStringLiteral("B"));
  set(QStringLiteral("NUMERO_DOCUMENTO_BOLETO"), QStringLiteral("T"));
  for (const char* c : {"QUANTIDADE_LINHAS", "LARGURA", "QUANTIDADE_CHEQUES", "IMPRESSAO_OITAVOS"})
    set(QLatin1String(c), 0);
  for (const char* item : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"}) {
    set(QStringLiteral("LINHA_") + QLatin1String(item), 0);
    set(QStringLiteral("COLUNA_") + QLatin1String(item), 0);
    set(QStringLiteral("COLUNA_%1_CHEQUE2").arg(QLatin1String(item)), 0);
    set(QStringLiteral("COLUNA_%1_CHEQUE3").arg(QLatin1String(item)), 0);
  }
  set(QStringLiteral("ANO_QUANTIDADE_CASAS"), 4);
  set(QStringLiteral("DESCRICAO_VENCIMENTO"), QStringLiteral("BOM PARA "));
  set(QStringLiteral("LEIAUTE_PAGFOR"), QStringLiteral("CNAB 240"));
  set(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"), 1);
}

void TF_Banco_Detalhe::Q_BancoBeforePost() {
  auto& f = F_Banco->Q_Banco.fieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
  if (f.isNull() || f.asFloat() < 1)
    f.setValue(1);
}

bool TF_Banco_Detalhe::PossuiHomologacao(const QVariant& codigoBanco) {
  zorda::data::Query q;
  q.setConnection(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A"
      " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = :CODIGO_BANCO"
      " AND (EXISTS (SELECT 1 FROM ZORDA_FIN.HOMOLOGACAO_BOLETO H WHERE H.SEQUENCIAL_CONTA_CORRENTE = C.SEQUENCIAL_CONTA_CORRENTE)"
      " OR EXISTS (SELECT 1 FROM ZORDA_FIN.CONTA_CORRENTE O, ZORDA_FIN.HOMOLOGACAO_BOLETO H"
      " WHERE O.SEQ_CONTA_CORRESPONDENTE IS NOT NULL AND O.SEQ_CONTA_CORRESPONDENTE = C.SEQUENCIAL_CONTA_CORRENTE"
      " AND H.SEQUENCIAL_CONTA_CORRENTE = O.SEQUENCIAL_CONTA_CORRENTE))"));
  q.paramByName(QStringLiteral("CODIGO_BANCO")).setValue(codigoBanco);
  q.open();
  return q.field(0).asInteger() > 0;
}

void TF_Banco_Detalhe::AbreSubListas() {
  const QVariant codigo = F_Banco->Q_Banco.fieldByName(QStringLiteral("CODIGO_BANCO")).value();
  for (zorda::data::Query* q : {&Q_TipoCodBar, &Q_Produto, &Q_Extrato}) {
    q->close();
    q->paramByName(QStringLiteral("CODIGO_BANCO")).setValue(codigo);
    q->open();
  }
}

void TF_Banco_Detalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  AbreSubListas();
  const bool livre = F_Banco->Q_Banco.state() == DataSetState::Insert ||
                     !PossuiHomologacao(F_Banco->Q_Banco.fieldByName(QStringLiteral("CODIGO_BANCO")).value());
  HabilitaCampo(DBEdit1, livre);
  HabilitaCampo(DBEdit2, livre);
  DBCheckBox1->setEnabled(livre);
}

void TF_Banco_Detalhe::DBEdit1Exit(TComponent*) {
  DataSet& b = F_Banco->Q_Banco;
  if (!editando(b))
    return;
  const QVariant codigo = b.fieldByName(QStringLiteral("CODIGO_BANCO")).value();
  QVariant nome, pagina;
  if (!codigo.isNull()) {
    nome = RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(), codigo);
    pagina = RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("HOME_PAGE"), QStringLiteral("CODIGO_BANCO"), QString(), codigo);
  }
  b.fieldByName(QStringLiteral("NOME")).setValue(nome);
  b.fieldByName(QStringLiteral("HOME_PAGE")).setValue(pagina);
}

void TF_Banco_Detalhe::DBEdit_ISPBKeyPress(TComponent*, QChar& Key) {
  const bool controle = Key == QChar(8);
  if (!(Key.isDigit() && Key.unicode() < 128) && !controle) {
    Key = QChar(0);
    return;
  }
  DBEdit_ISPB->setMaxLength(DBEdit_ISPB->text().isEmpty() ? 32767 : 8);
}

void TF_Banco_Detalhe::GravaBancoPendente() {
  DataSet& b = F_Banco->Q_Banco;
  if (editando(b) || b.updatesPending()) {
    Grava();
    Altera();
  }
}

void TF_Banco_Detalhe::B_TipoCodBarClick(TComponent* Sender) {
  GravaBancoPendente();
  zorda::data::Query* q = &Q_TipoCodBar;
  if (Sender == B_AdicionaTipo) {
    F_TipoCodBar->NovoRegistro(q);
  } else {
    if (Q_TipoCodBar.isEmpty())
      return;
    F_TipoCodBar->AlteraRegistro(q);
  }
}

void TF_Banco_Detalhe::B_ExcluiTipoClick(TComponent*) {
  if (!B_ExcluiTipo->isEnabled())
    return;
  if (Q_TipoCodBar.isEmpty()) {
    MessageBox(texto("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), texto(".:: Advertência ::."), MB_ICONWARNING);
    return;
  }
  const QVariant tipo = Q_TipoCodBar.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
  zorda::data::Query conta;
  conta.setConnection(&DataModule_Library->Database1);
  conta.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"));
  conta.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(tipo);
  conta.open();
  const bool temCampos = conta.field(0).asInteger() > 0;
  if (temCampos && MessageBox(texto("Existem registros de campos para esse tipo de CodBar.\nDeseja excluir eles para poder continuar?"),
                              texto(".:: Confirmação ::."), MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  // The fields go in the type's own delete transaction, after its confirmation: declining keeps both.
  auto anterior = F_TipoCodBar->OnCommit;
  F_TipoCodBar->OnCommit = [tipo, temCampos](bool exclusao) {
    if (exclusao && temCampos)
      executa(QStringLiteral("DELETE FROM ZORDA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"),
              {{QStringLiteral("ID_TIPO_CODBAR"), tipo}});
  };
  zorda::data::Query* q = &Q_TipoCodBar;
  try {
    F_TipoCodBar->ExcluiRegistro(q);
  } catch (...) {
    F_TipoCodBar->OnCommit = anterior;
    throw;
  }
  F_TipoCodBar->OnCommit = anterior;
  if (F_Banco->Q_Banco.state() == DataSetState::Browse)
    Altera();
}

void TF_Banco_Detalhe::B_CopiaTipoClick(TComponent*) {
  if (Q_TipoCodBar.isEmpty()) {
    MessageBox(texto("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"), texto(".:: Advertência ::."), MB_ICONWARNING);
    return;
  }
  const QVariant atual = Q_TipoCodBar.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
  DataSet& b = F_Banco->Q_Banco;
  auto* d = zorda::ui::create<TF_Copia_Config_Boleto>(this);
  try {
    d->codigoBancoOrigem = b.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat();
    d->idTipoCodBarOrigem = atual.toDouble();
    d->Label_BancoOrigem->setCaption(b.fieldByName(QStringLiteral("CODIGO_BANCO")).asString() + QStringLiteral(" - ") +
                                     b.fieldByName(QStringLiteral("NOME")).asString());
    d->Label_TipoCodBar->setCaption(Q_TipoCodBar.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString() + QStringLiteral(" - ") +
                                    Q_TipoCodBar.fieldByName(QStringLiteral("DESCRICAO")).asString());
    d->ShowModal();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
  Q_TipoCodBar.close();
  Q_TipoCodBar.open();
  Q_TipoCodBar.locate(QStringLiteral("ID_TIPO_CODBAR"), atual);
}

void TF_Banco_Detalhe::B_ExtratoClick(TComponent* Sender) {
  GravaBancoPendente();
  zorda::data::Query* q = &Q_Extrato;
  if (Sender == B_AdicionaExtrato) {
    F_Extrato->NovoRegistro(q);
  } else if (!Q_Extrato.isEmpty()) {
    if (Sender == B_ModificaExtrato)
      F_Extrato->AlteraRegistro(q);
    else
      F_Extrato->ExcluiRegistro(q);
  }
}

void TF_Banco_Detalhe::B_AdicionaProdutoClick(TComponent*) {
  GravaBancoPendente();
  const QVariant codigo = F_Banco->Q_Banco.fieldByName(QStringLiteral("CODIGO_BANCO")).value();
  const QVariant escolhido = F_PesquisaGlobal5->Open(
      texto("SELECT P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\" FROM ZORDA_FIN.PRODUTO_FINANCEIRO P"
            " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIN.BANCO_PRODUTO_FINANCEIRO BP"
            " WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = :CODIGO_BANCO)"),
      ValoresPesquisa{{QStringLiteral("CODIGO_BANCO"), codigo}}, 1, 2, 1, pgWordSearch);
  if (!escolhido.isValid() || escolhido.isNull())
    return;
  const double id = ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_BANCO_PRODUTO_FINANCEIRO"));
  Q_Produto.append();
  Q_Produto.fieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO")).setValue(id);
  Q_Produto.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(codigo);
  Q_Produto.fieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).setValue(escolhido);
  Q_Produto.fieldByName(QStringLiteral("DESCRICAO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), escolhido));
  Q_Produto.post();
}

void TF_Banco_Detalhe::B_ExcluiProdutoClick(TComponent*) {
  if (F_Banco->Q_Banco.state() == DataSetState::Browse)
    Altera();
  if (Q_Produto.isEmpty())
    return;
  if (MessageDlg(texto("Deseja excluir o registro ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  Q_Produto.deleteRecord();
}

void TF_Banco_Detalhe::B_ChequeClick(TComponent* Sender) {
  zorda::data::DataSource* b = &F_Banco->DS_Banco;
  TForm* d = nullptr;
  auto item = [&](auto* f) { d = f; };
  if (Sender == B_Valor)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Valores>(this, QStringLiteral("F_Detalhe_Banco_Cheque_Valores"),
                                                            texto("Detalhes do Valor..."), b, QStringLiteral("LINHA_VALOR"),
                                                            QStringLiteral("COLUNA_VALOR")));
  else if (Sender == B_Extenso1)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Extenso>(this, QStringLiteral("F_Detalhe_Banco_Cheque_Extenso"),
                                                            texto("Detalhes do Extenso 1..."), b, QStringLiteral("LINHA_EXTENSO1"),
                                                            QStringLiteral("COLUNA_EXTENSO1")));
  else if (Sender == B_Extenso2)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Extenso2>(this, QStringLiteral("F_Detalhe_Banco_Cheque_Extenso2"),
                                                             texto("Detalhes do Extenso 2..."), b, QStringLiteral("LINHA_EXTENSO2"),
                                                             QStringLiteral("COLUNA_EXTENSO2")));
  else if (Sender == B_Nominal)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Nominal>(this, QStringLiteral("F_Detalhe_Banco_Cheque_Nominal"),
                                                            texto("Detalhes do Nominal..."), b, QStringLiteral("LINHA_NOMINAL"),
                                                            QStringLiteral("COLUNA_NOMINAL")));
  else if (Sender == B_Data)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Data>(this, QStringLiteral("F_Detalhe_Banco_Cheque_Data"),
                                                         texto("Detalhes da Cidade e Data..."), b, QStringLiteral("LINHA_DATA"),
                                                         QStringLiteral("COLUNA_DATA")));
  else if (Sender == B_Ano)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Ano>(this, b));
  else if (Sender == B_Vencimento)
    item(zorda::ui::create<TF_Detalhe_Banco_Cheque_Vencimento>(this, b));
  if (!d)
    return;
  try {
    d->ShowModal();
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
}

// ---------------------------------------------------------------- list

TF_Banco::TF_Banco(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Banco")) {
  F_Banco = this;
  setCaption(texto("Banco"));
  resize(640, 480);
  Q_Banco.setConnection(&DataModule_Library->Database1);
  Q_Banco.sql().setText(sqlBanco());
  Q_Banco.setCachedUpdates(true);
  UPD_Banco.insertSql().setText(sqlInsere());
  UPD_Banco.modifySql().setText(sqlAltera());
  UPD_Banco.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO"));
  Q_Banco.setUpdateObject(&UPD_Banco);
  MainTable = &Q_Banco;
  auto* layout = new QVBoxLayout(ClientArea);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_Banco);
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({{QStringLiteral("CODIGO_BANCO"), texto("Código"), 70},
                       {QStringLiteral("NOME"), texto("Nome"), 300},
                       {QStringLiteral("HOME_PAGE"), texto("Home Page"), 220}});
  DBGrid1->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  DBGrid1->OnTitleClick = [](TComponent* s, int c) { OrdenaPorColuna(static_cast<TCustomDBGrid*>(s), c); };
  layout->addWidget(DBGrid1);
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  B_Print->setEnabled(true);
  F_Banco_Detalhe = zorda::ui::create<TF_Banco_Detalhe>(this, &DS_Banco);
}

TF_Banco::~TF_Banco() {
  destroyComponents();
  F_Banco_Detalhe = nullptr;
  if (F_Banco == this)
    F_Banco = nullptr;
}

void TF_Banco::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  Q_Banco.close();
  Q_Banco.open();
}

void TF_Banco::B_NovoClick(TComponent*) {
  zorda::data::Query* q = &Q_Banco;
  F_Banco_Detalhe->NovoRegistro(q);
}

void TF_Banco::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Banco.isEmpty())
    return;
  zorda::data::Query* q = &Q_Banco;
  F_Banco_Detalhe->AlteraRegistro(q);
}

void TF_Banco::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_Banco.isEmpty())
    return;
  zorda::data::Query* q = &Q_Banco;
  F_Banco_Detalhe->ExcluiRegistro(q);
}

void TF_Banco::B_PrintClick(TComponent* Sender) {
  Grid = DBGrid1;
  TF_EntryGrid2::B_PrintClick(Sender);
}

void AbreCadastroBancos() {
  auto* f = zorda::ui::create<TF_Banco>(TApplication::current());
  showModalAndFree(f);
}

namespace {

const ScreenRegistration registro({QStringLiteral("TF_Banco"), {}, {}, [](const QStringList&) { AbreCadastroBancos(); }});

}  // namespace

}  // namespace zorda::finance::payables
