#include "finance/payables/U_Titulo_Pagar_Detalhe.h"

#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/data/connection.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// One column of the first row whose key column equals the value (Null when there is none).
QVariant valorDe(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor) {
  return RetornaValor(tabela, campo, chave, QString(), valor);
}

bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

// "##,###,###,##0.00": thousands with dots, two decimals with a comma, halves to the even cent.
QString formataValor(double v) {
  const double centavos = std::nearbyint(v * 100.0);
  QString s = QString::number(std::fabs(centavos) / 100.0, 'f', 2);
  QString inteiro = s.left(s.size() - 3);
  for (int i = int(inteiro.size()) - 3; i > 0; i -= 3)
    inteiro.insert(i, u'.');
  return (centavos < 0 ? QStringLiteral("-") : QString()) + inteiro + u',' + s.right(2);
}

// A number as the messages write it: no thousands separator, the decimals it has, a decimal comma.
QString numeroTexto(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

}  // namespace

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner, zorda::data::DataSource* dsTitulo)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe")), ds_(dsTitulo) {
  setCaption(texto("Título Pagar Detalhe"));
  ToolButton1 = new TToolButton(this, ToolBar1, QStringLiteral("ToolButton1"), QString(), TToolButton::Style::tbsDivider);
  ToolBar1->addControl(ToolButton1);
  b_parcela = new TSpeedButton(this, ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
  ToolBar1->addControl(b_parcela);
  auto separador = [this](const char* nome, int antes) {
    auto* b = new TToolButton(this, ToolBar1, QLatin1String(nome), QString(), TToolButton::Style::tbsSeparator);
    b->setFixedWidth(6);
    b->setVisible(false);
    ToolBar1->addControl(b, antes);
    return b;
  };
  ToolButton2 = separador("ToolButton2", 2);  // between B_Grava and B_Sair
  ToolButton3 = separador("ToolButton3", 4);  // between B_Sair and the divider
  auto* layout = new QVBoxLayout(ClientArea);
  pnlCabecalho = new TPanel(this, ClientArea, QStringLiteral("pnlCabecalho"));
  auto* cab = new QGridLayout(pnlCabecalho);
  auto dbEdit = [this, dsTitulo](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  auto dbData = [this, dsTitulo](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBDateEdit(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  auto botao = [this](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QString::fromLatin1(nome), QStringLiteral("...")); };
  auto rotulo = [this](QWidget* pai, const char* nome, const char* textoRotulo) {
    return new TLabel(this, pai, QString::fromLatin1(nome), QString::fromUtf8(textoRotulo));
  };
  int linha = 0;
  auto poe = [&linha](QGridLayout* g, std::initializer_list<QWidget*> ws) {
    int col = 0;
    for (QWidget* w : ws)
      g->addWidget(w, linha, col++);
    ++linha;
  };
  DBTextChave = new TDBText(this, pnlCabecalho, QStringLiteral("DBTextChave"));
  DBTextChave->setDataSource(dsTitulo);
  DBTextChave->setDataField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
  DBEdit13 = dbEdit(pnlCabecalho, "DBEdit13", "CODIGO_EMPRESA_LOCAL");
  B_Local = botao(pnlCabecalho, "B_Local");
  DBEdit20 = dbEdit(pnlCabecalho, "DBEdit20", "CODIGO_EMPRESA");
  b_Empresa = botao(pnlCabecalho, "b_Empresa");
  DBEdit15 = dbEdit(pnlCabecalho, "DBEdit15", "CODIGO_ESPECIE");
  B_Especie = botao(pnlCabecalho, "B_Especie");
  DBEdit1 = dbEdit(pnlCabecalho, "DBEdit1", "NUMERO_TITULO");
  DBEdit2 = dbEdit(pnlCabecalho, "DBEdit2", "CODIGO_FORNECEDOR");
  b_Fornecedor = botao(pnlCabecalho, "b_Fornecedor");
  DBTextRazaoFornecedor = new TDBText(this, pnlCabecalho, QStringLiteral("DBTextRazaoFornecedor"));
  DBTextRazaoFornecedor->setDataSource(dsTitulo);
  DBTextRazaoFornecedor->setDataField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
  DBEdit18 = dbEdit(pnlCabecalho, "DBEdit18", "ID_CONTRATO");
  B_Contrato = botao(pnlCabecalho, "B_Contrato");
  dbdtDocumento = dbEdit(pnlCabecalho, "dbdtDocumento", "DOCUMENTO");
  b_Matricula = botao(pnlCabecalho, "b_Matricula");
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, B_Contrato, dbdtDocumento, b_Matricula})
    w->setVisible(false);
  poe(cab, {rotulo(pnlCabecalho, "lblChave", "Chave"), DBTextChave, rotulo(pnlCabecalho, "lblLocal", "Local"), DBEdit13, B_Local,
            rotulo(pnlCabecalho, "lblEmpresa", "Empresa"), DBEdit20, b_Empresa});
  poe(cab, {rotulo(pnlCabecalho, "lblEspecie", "Espécie"), DBEdit15, B_Especie, rotulo(pnlCabecalho, "lblNumero", "Número"), DBEdit1,
            rotulo(pnlCabecalho, "lblFornecedor", "Fornecedor"), DBEdit2, b_Fornecedor, DBTextRazaoFornecedor});
  poe(cab, {rotulo(pnlCabecalho, "lblContrato", "Contrato"), DBEdit18, B_Contrato, rotulo(pnlCabecalho, "lblDocumento", "Documento"),
            dbdtDocumento, b_Matricula});
  RG_Origem = new TDBRadioGroup(this, pnlCabecalho, QStringLiteral("RG_Origem"), QStringLiteral("Origem"));
  RG_Origem->Columns = 4;
  RG_Origem->setDataSource(dsTitulo);
  RG_Origem->setDataField(QStringLiteral("ORIGEM"));
  cab->addWidget(RG_Origem, linha++, 0, 1, 9);
  layout->addWidget(pnlCabecalho);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
  TabSheet2 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet2"), texto("Distribuição Financeira"));
  tbFavorecido = new TTabSheet(this, PageControl1, QStringLiteral("tbFavorecido"), QStringLiteral("Favorecido"));
  TabSheet4 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Modalidade Pagamento"));
  TabSheet3 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet3"), texto("Histórico Pagamento"));
  TabSheet5 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet5"), texto("Ocorrências"));
  tabAnexos = new TTabSheet(this, PageControl1, QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
  TabSheet6 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet6"), QStringLiteral("Nota Entrada"));
  TabSheet7 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet7"), texto("Histórico Cancelamento PagFor"));
  tbs_Conversao = new TTabSheet(this, PageControl1, QStringLiteral("tbs_Conversao"), texto("Conversão"));
  tabTitulosAdiantamento = new TTabSheet(this, PageControl1, QStringLiteral("tabTitulosAdiantamento"), texto("Títulos de Adiantamento"));
  tbHistoricoCancelamentoBaixa =
      new TTabSheet(this, PageControl1, QStringLiteral("tbHistoricoCancelamentoBaixa"), texto("Hist. Cancelamento Baixa"));
  tbsHistoricoAprovacao = new TTabSheet(this, PageControl1, QStringLiteral("tbsHistoricoAprovacao"), texto("Histórico Aprovação"));
  layout->addWidget(PageControl1);

  auto* doc = new QGridLayout(TabSheet1);
  linha = 0;
  Label6 = rotulo(TabSheet1, "Label6", "Emissão");
  DBDateEdit1 = dbData(TabSheet1, "DBDateEdit1", "DATA_EMISSAO");
  DBDateEdit2 = dbData(TabSheet1, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL");
  DBDateEdit3 = dbData(TabSheet1, "DBDateEdit3", "DATA_VENCIMENTO");
  poe(doc, {Label6, DBDateEdit1, rotulo(TabSheet1, "lblVenctoOriginal", "Vencto Original"), DBDateEdit2,
            rotulo(TabSheet1, "lblVencimento", "Vencimento"), DBDateEdit3});
  DBEdit4 = dbEdit(TabSheet1, "DBEdit4", "CODIGO_INDICE");
  b_indice = botao(TabSheet1, "b_indice");
  DBEdit7 = dbEdit(TabSheet1, "DBEdit7", "VALOR");
  lblCotacaoDia = rotulo(TabSheet1, "lblCotacaoDia", "Cotação Dia");
  poe(doc, {rotulo(TabSheet1, "lblMoeda", "Moeda"), DBEdit4, b_indice, rotulo(TabSheet1, "lblValor", "Valor"), DBEdit7, lblCotacaoDia});
  dbMultaPerc = dbEdit(TabSheet1, "dbMultaPerc", "JUROS_MULTA");
  DBEdit8 = dbEdit(TabSheet1, "DBEdit8", "MULTA");
  dbMoraPerc = dbEdit(TabSheet1, "dbMoraPerc", "JUROS_MORA");
  DBEdit9 = dbEdit(TabSheet1, "DBEdit9", "MORA_DIARIA");
  poe(doc, {rotulo(TabSheet1, "lblMulta", "Multa"), dbMultaPerc, DBEdit8, rotulo(TabSheet1, "lblMora", "Mora Diária"), dbMoraPerc, DBEdit9});
  DBEdit12 = dbEdit(TabSheet1, "DBEdit12", "VALOR_JUROS");
  dbEdtTaxaBoleto = dbEdit(TabSheet1, "dbEdtTaxaBoleto", "TAXA_BOLETO");
  poe(doc, {rotulo(TabSheet1, "lblJuros", "Valor Juros"), DBEdit12, rotulo(TabSheet1, "lblTaxaBoleto", "Taxa de Boleto"), dbEdtTaxaBoleto});
  AdrockDBCalcEdit4 = dbEdit(TabSheet1, "AdrockDBCalcEdit4", "DESCONTO");
  DBComboBox1 = new TDBComboBox(this, TabSheet1, QStringLiteral("DBComboBox1"));
  DBComboBox1->setDataSource(dsTitulo);
  DBComboBox1->setDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
  DBComboBox1->setItems({QStringLiteral("%"), QStringLiteral("$")});
  DBDateEdit4 = dbData(TabSheet1, "DBDateEdit4", "DATA_DESCONTO");
  DBEdit16 = dbEdit(TabSheet1, "DBEdit16", "DESCONTO_DIARIO");
  poe(doc, {rotulo(TabSheet1, "lblDesconto", "Desconto"), AdrockDBCalcEdit4, DBComboBox1, rotulo(TabSheet1, "lblAte", "Até"), DBDateEdit4,
            rotulo(TabSheet1, "lblDescontoDiario", "Desconto Diário"), DBEdit16});
  DBEdit14 = dbEdit(TabSheet1, "DBEdit14", "DESPESAS");
  DBEdit10 = dbEdit(TabSheet1, "DBEdit10", "CODIGO_BANCO");
  b_Banco = botao(TabSheet1, "b_Banco");
  DBEdit11 = dbEdit(TabSheet1, "DBEdit11", "NUMERO_TITULO_BANCO");
  poe(doc, {rotulo(TabSheet1, "lblDespesas", "Despesas"), DBEdit14, rotulo(TabSheet1, "lblBanco", "Banco Portador"), DBEdit10, b_Banco,
            DBEdit11});
  edmObservacao = new TDBMemo(this, TabSheet1, QStringLiteral("edmObservacao"));
  edmObservacao->setDataSource(dsTitulo);
  edmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
  edmObservacaoPagEletronico = new TDBMemo(this, TabSheet1, QStringLiteral("edmObservacaoPagEletronico"));
  edmObservacaoPagEletronico->setDataSource(dsTitulo);
  edmObservacaoPagEletronico->setDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
  doc->addWidget(rotulo(TabSheet1, "lblObservacao", "Observação"), linha, 0);
  doc->addWidget(edmObservacao, linha++, 1, 1, 5);
  doc->addWidget(rotulo(TabSheet1, "lblObservacaoPagEletronico", "Observação Pagamento Eletrônico"), linha, 0);
  doc->addWidget(edmObservacaoPagEletronico, linha++, 1, 1, 5);
  pnlFechamentoCambio = new TPanel(this, TabSheet1, QStringLiteral("pnlFechamentoCambio"));
  pnlOrdemVenda = new TPanel(this, TabSheet1, QStringLiteral("pnlOrdemVenda"));
  auto* ordem = new QHBoxLayout(pnlOrdemVenda);
  edtOrdemExp = dbEdit(pnlOrdemVenda, "edtOrdemExp", "ID_ORDEM_VENDA");
  btnOrdemVenda = botao(pnlOrdemVenda, "btnOrdemVenda");
  lblOrdemVenda = rotulo(pnlOrdemVenda, "lblOrdemVenda", "");
  ordem->addWidget(rotulo(pnlOrdemVenda, "lblOrdemExp", "Ordem de Venda"));
  for (QWidget* w : std::initializer_list<QWidget*>{edtOrdemExp, btnOrdemVenda, lblOrdemVenda})
    ordem->addWidget(w);
  Label32 = rotulo(TabSheet1, "Label32", "Emissão");
  poe(doc, {pnlFechamentoCambio, pnlOrdemVenda, Label32});

  auto* custo = new QVBoxLayout(TabSheet2);
  auto* botoesCusto = new QHBoxLayout;
  b_adiciona = new TSpeedButton(this, TabSheet2, QStringLiteral("b_adiciona"), QStringLiteral("A&diciona"));
  b_modifica = new TSpeedButton(this, TabSheet2, QStringLiteral("b_modifica"), QStringLiteral("M&odifica"));
  b_exclui = new TSpeedButton(this, TabSheet2, QStringLiteral("b_exclui"), QStringLiteral("E&xclui"));
  Panel12 = new TPanel(this, TabSheet2, QStringLiteral("Panel12"));
  for (QWidget* w : std::initializer_list<QWidget*>{b_adiciona, b_modifica, b_exclui, Panel12})
    botoesCusto->addWidget(w);
  lblValorTitulo = rotulo(TabSheet2, "lblValorTitulo", "");
  lblDistribuido = rotulo(TabSheet2, "lblDistribuido", "");
  lblADistribuir = rotulo(TabSheet2, "lblADistribuir", "");
  botoesCusto->addWidget(rotulo(TabSheet2, "lblTituloValor", "Valor Título"));
  botoesCusto->addWidget(lblValorTitulo);
  botoesCusto->addWidget(rotulo(TabSheet2, "lblTituloDistribuido", "Distribuído"));
  botoesCusto->addWidget(lblDistribuido);
  botoesCusto->addWidget(rotulo(TabSheet2, "lblTituloADistribuir", "A Distribuir"));
  botoesCusto->addWidget(lblADistribuir);
  custo->addLayout(botoesCusto);
  DBGrid2 = new TDBGrid(this, TabSheet2, QStringLiteral("DBGrid2"));
  DBGrid2->setDataSource(&DS_Custo_Titulo_Pagar);
  DBGrid2->setColumns({readOnlyColumn("DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 200), readOnlyColumn("VALOR", "Valor", 90),
                       readOnlyColumn("DESCRICAO_EMPENHO", "Empenho", 200), readOnlyColumn("OBSERVACAO", "Observação", 200)});
  DBGrid2->Columns[1].DisplayFormat = QStringLiteral("##,###,##0.00");
  custo->addWidget(DBGrid2);

  auto* fav = new QHBoxLayout(tbFavorecido);
  edtFavorecido = dbEdit(tbFavorecido, "edtFavorecido", "CODIGO_FAVORECIDO");
  btnFavorecido = botao(tbFavorecido, "btnFavorecido");
  fav->addWidget(edtFavorecido);
  fav->addWidget(btnFavorecido);
  auto* mod = new QHBoxLayout(TabSheet4);
  b_modifica_modalidade = new TSpeedButton(this, TabSheet4, QStringLiteral("b_modifica_modalidade"), QStringLiteral("M&odifica"));
  b_exclui_modalidade = new TSpeedButton(this, TabSheet4, QStringLiteral("b_exclui_modalidade"), QStringLiteral("E&xclui"));
  mod->addWidget(b_modifica_modalidade);
  mod->addWidget(b_exclui_modalidade);
  auto* oco = new QHBoxLayout(TabSheet5);
  b_adiciona_ocorrencia = new TSpeedButton(this, TabSheet5, QStringLiteral("b_adiciona_ocorrencia"), QStringLiteral("A&diciona"));
  b_exclui_ocorrencia = new TSpeedButton(this, TabSheet5, QStringLiteral("b_exclui_ocorrencia"), QStringLiteral("E&xclui"));
  oco->addWidget(b_adiciona_ocorrencia);
  oco->addWidget(b_exclui_ocorrencia);
  auto* anexos = new QVBoxLayout(tabAnexos);
  grdAnexos = new TDBGrid(this, tabAnexos, QStringLiteral("grdAnexos"));
  anexos->addWidget(grdAnexos);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Custo_Titulo_Pagar.setConnection(db);
  Q_Custo_Titulo_Pagar.setCachedUpdates(true);
  Q_Custo_Titulo_Pagar.sql().setText(QStringLiteral(
      "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR, C.OBSERVACAO,"
      " C.ID_HISTORICO, C.ORIGEM,"
      " CASE WHEN C.CODIGO_OBJETO_CUSTO IS NOT NULL THEN '(' || C.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO END DESCRICAO_OBJETO_CUSTO,"
      " '(' || E.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO"
      " FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
      " JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
      " LEFT JOIN ZORDA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"
      " LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY C.CODIGO_OBJETO_CUSTO"));
  UPD_Custo_Titulo_Pagar.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"
      " VALOR, OBSERVACAO, ID_HISTORICO) VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO,"
      " :CODIGO_OBJETO_CUSTO, DECODE(:VALOR, NULL, 0, :VALOR), :OBSERVACAO, :ID_HISTORICO)"));
  UPD_Custo_Titulo_Pagar.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
      " CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, OBSERVACAO = :OBSERVACAO,"
      " ID_HISTORICO = :ID_HISTORICO WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"));
  UPD_Custo_Titulo_Pagar.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"));
  Q_Custo_Titulo_Pagar.setUpdateObject(&UPD_Custo_Titulo_Pagar);
  Q_Custo_Titulo_Pagar.afterInsert = [this](DataSet& ds) { Q_Custo_Titulo_PagarAfterInsert(ds); };
  Q_Custo_Titulo_Pagar.afterScroll = [this](DataSet&) {
    if (MainTable && MainTable->isActive())
      reabreTotais();
  };
  Q_Custo_Titulo_Pagar.beforePost = [this](DataSet& ds) { Q_Custo_Titulo_PagarBeforePost(ds); };
  Q_Custo_Titulo_Pagar.beforeDelete = [this](DataSet& ds) { Q_Custo_Titulo_PagarBeforeDelete(ds); };
  Q_Custo_Titulo_Pagar.afterPost = [](DataSet&) {
    if (F_Titulo_Pagar_Detalhe)
      F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
  };
  Q_Total.setConnection(db);
  Q_Total.sql().setText(QStringLiteral(
      "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
      " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE HAVING COUNT(*) > 0"));

  b_parcela->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
  b_adiciona->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
  b_modifica->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
  b_exclui->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
  DBGrid2->OnDblClick = [this](TComponent*) { b_modifica->Click(); };
  DBEdit20->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
  DBEdit13->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
  PageControl1->OnChange = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::PageControl1Change);
}

TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() { destroyComponents(); }

void TF_Titulo_Pagar_Detalhe::FormDestroy(TComponent* Sender) {
  TF_DetailGrid2::FormDestroy(Sender);
  // The cost line editor belongs to the application: released here unless it went already.
  if (custoVivo_) {
    if (F_Titulo_Pagar_Detalhe_Custo.get() == custo_)
      F_Titulo_Pagar_Detalhe_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo* c = custo_;
    custo_ = nullptr;
    c->Free();
  }
}

TF_Titulo_Pagar* TF_Titulo_Pagar_Detalhe::lista() const { return F_Titulo_Pagar.get(); }

bool TF_Titulo_Pagar_Detalhe::fluxoDevolucao() const {
  const TF_Titulo_Pagar* l = lista();
  return l && l->utiliza_devolucao == 1;
}

void TF_Titulo_Pagar_Detalhe::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  // The cost line editor; the other satellite forms (instalments, modality, occurrence, attachment)
  // arrive with their tabs.
  custo_ = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Custo>(TApplication::current(), &DS_Custo_Titulo_Pagar);
  F_Titulo_Pagar_Detalhe_Custo = custo_;
  custoVivo_ = custo_->qobject();
  const bool academico = RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
  QStringList itens{QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                    QStringLiteral("Outras Despesas"), texto("Previsões")};
  QStringList valores{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("P")};
  if (academico) {
    itens << texto("Acadêmico");
    valores << QStringLiteral("C");
  }
  itens << texto("Conversão") << QStringLiteral("Folha Pagamento");
  valores << QStringLiteral("O") << QStringLiteral("L");
  RG_Origem->Values = valores;
  RG_Origem->setItems(itens);
  RG_Origem->setItemEnabled(2, AdiantamentoFornecedorDetalhe);
}

void TF_Titulo_Pagar_Detalhe::pinta(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, w->isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Button));
  w->setPalette(p);
}

int TF_Titulo_Pagar_Detalhe::linhasCusto() {
  if (!MainTable || !MainTable->isActive())
    return 0;
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  return q->field(0).asInteger();
}

void TF_Titulo_Pagar_Detalhe::reabreCustos() {
  Q_Custo_Titulo_Pagar.close();
  Q_Custo_Titulo_Pagar.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
      .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  Q_Custo_Titulo_Pagar.open();
}

void TF_Titulo_Pagar_Detalhe::FormShow(TComponent* Sender) {
  TF_Titulo_Pagar* l = lista();
  DataSet& t = *MainTable;
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  // 2-4.
  TabSheet6->setCaption(campo("ORIGEM").asString() == u"A" ? texto("Compensação") : QStringLiteral("Nota Entrada"));
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C")
    Label6->setText(QStringLiteral("Movimento"));
  // 5.
  FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                  : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                  : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                          : static_cast<QWidget*>(DBEdit15);
  TF_DetailGrid2::FormShow(Sender);
  // 6.
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  if (l)
    MainTable = &l->Q_TituloPagar;
  PageControl1->setActivePage(TabSheet1);
  for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
    campo(f).setDisplayFormat(campo("VALOR").displayFormat());
  // 7.
  const QVariant nacional = RetornaConfig(QStringLiteral("MOEDA_NACIONAL")), estrangeira = RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1"));
  lblCotacaoDia->setVisible(!campo("CODIGO_INDICE").isNull() && campo("CODIGO_INDICE").asString() != nacional.toString() &&
                            campo("CODIGO_INDICE").asString() == estrangeira.toString());
  // 8. The cost rows; the other tabs' queries arrive with their tabs.
  reabreCustos();
  {
    auto q = novaQuery(QStringLiteral("SELECT GREATEST(NVL(MAX(QTDE_APROVACAO_FINANCEIRA), 1), 1) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    q->open();
    tbsHistoricoAprovacao->setTabVisible(q->field(0).asInteger() > 1);
    TabSheet7->setTabVisible(false);
  }
  // 9.
  if (editando(&t) && campo("ORIGEM").asString().isEmpty())
    campo("ORIGEM").setValue(QStringLiteral("M"));
  // 10.
  if (valorDe(QStringLiteral("ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                   campo("SEQUENCIAL_TITULO_PAGAR").asString())
          .toInt() == 1)
    MessageDlg(texto("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  // 11.
  regrasEstado();
  regrasPosEstado();
}

void TF_Titulo_Pagar_Detalhe::regrasEstado() {
  DataSet& t = *MainTable;
  TF_Titulo_Pagar* l = lista();
  const bool daNota = notaEntradaEmUso() != nullptr;
  const QString origem = t.fieldByName(QStringLiteral("ORIGEM")).asString();
  const bool contrato = l && l->v_CadastroContrato;
  const bool replicacao = RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
  auto liga = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws)
      w->setEnabled(on);
  };
  auto regraReplicacao = [&] {
    liga({DBEdit20, b_Empresa}, !replicacao);
    DBEdit20->setReadOnly(replicacao);
  };
  auto abaNota = [&] {
    const bool ve = origem == u"M" || origem == u"T" || origem == u"A";
    TabSheet6->setTabVisible(ve);
    Label32->setVisible(ve);
  };
  if (t.state() == DataSetState::Insert) {
    if (!daNota)
      RG_Origem->setEnabled(!(origem == u"P" && contrato));
    liga({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor}, true);
    abaNota();
  } else if (t.state() == DataSetState::Edit && RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1) {
    const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    if (situacao != u"A" && situacao != u"V") {
      if (!daNota)
        RG_Origem->setEnabled(true);
      liga({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4,
            DBComboBox1, DBDateEdit4},
           true);
      abaNota();
      regraReplicacao();
    } else {
      if (origem != u"P") {
        if (!daNota)
          RG_Origem->setEnabled(false);
        liga({DBEdit13, B_Local, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
              b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
             false);
        DBEdit1->setEnabled(true);
        TabSheet6->setTabVisible(true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
      } else {
        if (!daNota)
          RG_Origem->setEnabled(!(origem == u"P" && contrato));
        liga({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
        TabSheet6->setTabVisible(false);
      }
      regraReplicacao();
      auto q = novaQuery(QStringLiteral("SELECT NVL(ALTERAR_DISTRIBUICAO, 0) FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER"));
      q->open();
      if (!q->isEmpty()) {
        altera_distribuicao = q->field(0).asInteger() != 0;
        liga({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
      }
    }
  }
}

void TF_Titulo_Pagar_Detalhe::regrasPosEstado() {
  DataSet& t = *MainTable;
  TF_Titulo_Pagar* l = lista();
  NotaEntradaEmUso* nota = notaEntradaEmUso();
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  auto liga = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws)
      w->setEnabled(on);
  };
  // 1.
  if (!campo("DATA_INTEGRACAO").isNull() && campo("NUMERO_RECNO_DATAFLEX").asFloat() != 0)
    RG_Origem->setEnabled(true);
  gerou_parcela = 0;
  // 2.
  if (nota) {
    const QString flag = nota->flag();
    if (flag == u"Adiciona" && nota->insereDataVencimentoTitulo().isEmpty()) {
      campo("DATA_VENCIMENTO_ORIGINAL").setValue(QVariant());
      campo("DATA_VENCIMENTO").setValue(QVariant());
    }
    if (flag == u"Adiciona" || flag == u"AdicionaImpostoRetido") {
      DBEdit13Exit(DBEdit13);
      DBEdit20Exit(DBEdit20);
      if (DBDateEdit2->isEnabled() && isVisible())
        DBDateEdit2->setFocus();
    }
  }
  // 3.
  AtivaDesativaControle();
  // 4. The local of titles migrated from the former system, under "METODO_C".
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C") {
    auto q = novaQuery(QStringLiteral("SELECT NUMERO_RECNO_DATAFLEX, SITUACAO_APROVACAO, TRUNC(DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE)"
                                      " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    const bool recno = !q->isEmpty() && !q->field(0).isNull();
    if (recno)
      liga({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
    if (editando(&t)) {
      if (recno) {
        liga({DBEdit13, B_Local}, true);
      } else if (t.state() == DataSetState::Edit) {
        liga({DBEdit13, B_Local}, !q->isEmpty() && q->field(2).asFloat() > 1);
      }
      if (t.state() == DataSetState::Edit && ((l && l->titulo) || (!q->isEmpty() && q->field(1).asString() == u"N")))
        liga({DBEdit13, B_Local}, true);
    }
  }
  // 5. The return flow.
  if (fluxoDevolucao() && l && t.state() == DataSetState::Insert) {
    campo("CODIGO_EMPRESA").setValue(l->v_EmpresaDevolucao);
    campo("CODIGO_FORNECEDOR").setValue(l->v_ClienteDevolucao);
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(valorDe(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_FORNECEDOR"), QString::number(l->v_ClienteDevolucao, 'f', 0)));
    campo("VALOR").setValue(l->v_ValorDevolucao);
    campo("DATA_EMISSAO").setValue(RetornaDataServidor());
    B_Novo->setEnabled(false);
    Novo1->Enabled = false;
    if (isVisible())
      DBEdit1->setFocus();
  }
  // 6. The currency stays once the title has payments.
  if (DBEdit4->isEnabled()) {
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    const bool pago = q->field(0).asInteger() > 0;
    liga({DBEdit4, b_indice}, !pago);
    pinta(DBEdit4);
  }
  // 7.
  if (t.state() == DataSetState::Insert) {
    DBEdit20->setEnabled(true);
    DBEdit20->setReadOnly(false);
  }
  // 8-9.
  AplicaLocalCobrancaUsuario();
  Panel12->setVisible(plano_contas_unificado == 1);
  {
    std::vector<TColumn> colunas = DBGrid2->Columns;
    colunas[2].Title = plano_contas_unificado == 1 ? texto("Conta Contábil") : QStringLiteral("Empenho");
    DBGrid2->setColumns(colunas);
  }
  // 10.
  if (campo("ORIGEM").asString() != u"O")
    RG_Origem->setItemEnabled(itemConversao(), false);
  else
    RG_Origem->setEnabled(false);
  if (editando(&t))
    RG_Origem->setItemEnabled(itemFolhaPagamento(), false);
  // 11. Payroll titles are read-only but for the electronic-payment observation.
  if (campo("ORIGEM").asString() == u"L") {
    liga({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9,
          DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato,
          b_Matricula, b_indice, b_Banco, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, DBComboBox1, AdrockDBCalcEdit4,
          RG_Origem},
         false);
    edmObservacaoPagEletronico->setEnabled(true);
    edmObservacaoPagEletronico->setReadOnly(false);
  }
  // 12.
  AjustaFechamentoCambio();
  RG_Origem->setItemEnabled(2, AdiantamentoFornecedorDetalhe);
  // 13.
  if (campo("ORIGEM").asString() == u"A")
    liga({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
  // 14.
  desabilita_origem_avulso();
  // 15. Edited while the list itself is on screen.
  if (t.state() == DataSetState::Edit && l && l->isVisible())
    liga({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
          DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4},
         false);
  // 16. A closed invoice or an inbound tax record: everything read-only but the modify buttons.
  if (v_nota_entrada_fechado || !campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").isNull()) {
    HabilitaControles(pnlCabecalho, false);
    HabilitaControles(PageControl1, false);
    liga({b_modifica, b_modifica_modalidade}, true);
    liga({b_adiciona, b_exclui, b_exclui_modalidade, b_parcela}, false);
    if (v_nota_entrada_fechado) {
      liga({AdrockDBCalcEdit4, DBComboBox1}, false);
    } else {
      edmObservacao->setReadOnly(false);
      edmObservacaoPagEletronico->setReadOnly(false);
      liga({edmObservacao, edmObservacaoPagEletronico, b_exclui_modalidade, TabSheet5, b_adiciona_ocorrencia, b_exclui_ocorrencia}, true);
    }
  }
  // 17.
  habilita_origem_previsao();
  // 18. The conversion and advance tabs show only with rows (none before their queries arrive).
  tbs_Conversao->setTabVisible(false);
  tabTitulosAdiantamento->setTabVisible(false);
  // 19.
  if (campo("ORIGEM").asString() == u"T" || (campo("ORIGEM").asString() == u"P" && l && l->v_CadastroContrato)) {
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    // B_Grava at 0, B_Sair at 76, the divider at 152 and b_parcela at 160.
    ToolButton2->setVisible(true);
    ToolButton3->setVisible(true);
    Novo1->Visible = false;
    Novo1->Enabled = false;
    Novo1->ShortCut = {};
  }
  // 20.
  if (campo("ORIGEM").asString() == u"M")
    liga({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
  // 21.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
    pinta(w);
  // 22. A working-capital title: only its due date stays editable.
  if (l && l->vCapitalGiro) {
    for (QWidget* c : std::initializer_list<QWidget*>{pnlCabecalho, TabSheet1, TabSheet2, TabSheet4, TabSheet5})
      HabilitaCamposEdicao(c, 0);
    AjustaCampoEdicao(DBDateEdit3, 1);
  }
  // 23.
  AjustaDataEmissao();
}

void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool daNota = notaEntradaEmUso() != nullptr;
  const bool replicacao = RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
  auto liga = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws)
      w->setEnabled(on);
  };
  auto regraReplicacao = [&] {
    liga({DBEdit20, b_Empresa}, !replicacao);
    DBEdit20->setReadOnly(replicacao);
  };
  if (AtivaOuDesativa) {
    regraReplicacao();
    liga({DBEdit13, B_Local}, true);
    if (!daNota) {
      RG_Origem->setReadOnly(false);
      B_Novo->setVisible(true);
      Novo1->Enabled = true;
    }
    liga({b_parcela, b_adiciona, b_modifica, b_exclui}, true);
    Adiciona1->Enabled = Modifica1->Enabled = Exclui1->Enabled = true;
    liga({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco,
          b_adiciona_ocorrencia, b_exclui_ocorrencia, DBEdit1, b_Matricula, dbEdtTaxaBoleto, grdAnexos},
         true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
    return;
  }
  liga({DBEdit13, B_Local}, false);
  if (!daNota)
    RG_Origem->setReadOnly(true);
  b_parcela->setEnabled(true);
  liga({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
  Novo1->Enabled = false;
  Adiciona1->Enabled = Modifica1->Enabled = Exclui1->Enabled = false;
  B_Novo->setEnabled(false);
  liga({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco, dbEdtTaxaBoleto},
       false);
  TF_Titulo_Pagar* l = lista();
  const bool permite = l && l->Q_BloqueiaAlteracaoTitulo.isActive() && !l->Q_BloqueiaAlteracaoTitulo.isEmpty() &&
                       l->Q_BloqueiaAlteracaoTitulo.field(0).asInteger() != 0;
  regraReplicacao();
  if (permite) {
    liga({DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4, DBEdit1,
          b_Matricula},
         true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(true);
  } else {
    liga({DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4, DBComboBox1,
          DBDateEdit4, DBEdit1, b_Matricula},
         false);
    edmObservacao->setReadOnly(true);
    edmObservacaoPagEletronico->setReadOnly(true);
  }
}

void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("ORIGEM")).asString() != u"M")
    return;
  auto q = novaQuery(QStringLiteral(
      "SELECT P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL FROM ZORDA_FIN.PARAMETRO_LOCAL_COBRANCA P"
      " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(P.USUARIO) = UPPER(USER)"));
  q->paramByName(QStringLiteral("EMPRESA")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  if (q->isEmpty()) {
    DBEdit13->setEnabled(true);
    B_Local->setEnabled(true);
    pinta(DBEdit13);
    return;
  }
  if (t.state() == DataSetState::Insert || t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat() == 0) {
    t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(q->field(0).value());
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).setValue(q->field(1).value());
  }
  DBEdit13->setEnabled(false);
  B_Local->setEnabled(false);
  pinta(DBEdit13);
}

void TF_Titulo_Pagar_Detalhe::ValidaEmpresaPermitida(QWidget* campo, const QVariant& empresa) {
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA"));
  q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
  q->open();
  if (q->field(0).asInteger() > 0)
    return;
  if (campo->isEnabled() && isVisible())
    campo->setFocus();
  throw zorda::ui::Error(texto("Empresa não permitida!"));
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TComponent*) {
  DataSet& t = *MainTable;
  zorda::data::Field& empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  if (!editando(&t) || empresa.asString().isEmpty())
    return;
  ValidaEmpresaPermitida(DBEdit20, empresa.value());
  AplicaLocalCobrancaUsuario();
  t.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), empresa.value()));
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TComponent*) {
  DataSet& t = *MainTable;
  zorda::data::Field& local = t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
  if (!editando(&t) || local.asString().isEmpty())
    return;
  ValidaEmpresaPermitida(DBEdit13, local.value());
  t.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), local.value()));
}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  TF_Titulo_Pagar* l = lista();
  if (!l || !l->isVisible())
    return;
  const QString origem = MainTable->fieldByName(QStringLiteral("ORIGEM")).asString();
  if (origem != u"D" && origem != u"P")
    return;
  for (int i = 0; i < RG_Origem->Items().size() && i <= 6; ++i)
    RG_Origem->setItemEnabled(i, i == 3);
}

void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  TF_Titulo_Pagar* l = lista();
  if (!l || l->Q_TituloPagar.state() != DataSetState::Edit)
    return;
  const QString situacao = MainTable->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
  if (MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() != u"P" || (situacao != u"N" && situacao != u"V"))
    return;
  for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie, edmObservacao,
                                                    edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui, RG_Origem})
    w->setEnabled(true);
  pinta(DBEdit15);
  for (int i = 0; i < RG_Origem->Items().size() && i <= 6; ++i)
    RG_Origem->setItemEnabled(i, i == 3 || (l->v_CadastroContrato && (i == 0 || i == 1)));
}

void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio() {
  DataSet& t = *MainTable;
  bool visivel = false;
  try {
    const QVariant nacional = RetornaConfig(QStringLiteral("moeda_nacional"));
    visivel = t.fieldByName(QStringLiteral("CODIGO_INDICE")).asString() != nacional.toString();
  } catch (const std::exception&) {
    visivel = false;
  }
  pnlFechamentoCambio->setVisible(visivel);
  if (visivel)
    return;
  if (!editando(&t))
    t.edit();
  t.fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).setValue(QVariant());
  t.fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).setValue(0);
}

void TF_Titulo_Pagar_Detalhe::AjustaDataEmissao() {
  TF_Titulo_Pagar* l = lista();
  const bool habilita = l && l->habilitarDataEmissao(*MainTable);
  DBDateEdit1->setEnabled(habilita);
  pinta(DBDateEdit1);
}

// ---------------------------------------------------------------- saving and closing

void TF_Titulo_Pagar_Detalhe::Gravar() {
  DataSet& t = *MainTable;
  try {
    if (editando(&t))
      t.post();
    t.applyUpdates();
    t.commitUpdates();
  } catch (...) {
    if (!editando(&t))
      t.edit();
    throw;
  }
  t.edit();
}

void TF_Titulo_Pagar_Detalhe::B_GravaClick(TComponent* Sender) {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString().isEmpty()) {
    MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().isEmpty()) {
    MessageDlg(texto("Espécie de Título não permitida para o usuário! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (!editando(&t))
    t.edit();
  if (fluxoDevolucao()) {
    Gravar();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Titulo_Pagar_Detalhe::B_NovoClick(TComponent* Sender) {
  GeraCustoTituloPagar();
  Verifica_Rateio();
  DataSet& t = *MainTable;
  if (!editando(&t))
    t.edit();
  TF_DetailGrid2::B_NovoClick(Sender);
  b_parcela->setEnabled(true);
  if (B_Novo->isEnabled() && isVisible())
    RG_Origem->setFocus();
  DBEdit20->setEnabled(true);
  DBEdit20->setReadOnly(false);
  b_Empresa->setEnabled(true);
  pinta(DBEdit20);
  for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico})
    w->setEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TComponent*) {
  if (MainTable->fieldByName(QStringLiteral("VALOR")).isNull()) {
    MessageDlg(QStringLiteral("Valor deve ser digitado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit4->isEnabled() && isVisible())
      DBEdit4->setFocus();
    Abort();
  }
  // Refused before the title is stored: nothing is written for instalments that cannot be generated.
  MessageDlg(texto("Gerar Parcelas ainda não está disponível: a tela \"Gerar Parcelas Contas Pagar\" (TF_GerarParcelasContasPagar)"
                   " não está instalada."),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Abort();
}

void TF_Titulo_Pagar_Detalhe::PageControl1Change(TComponent*) {
  if (PageControl1->ActivePage() == TabSheet2)
    GeraCustoTituloPagar();
  desabilita_origem_avulso();
  if (PageControl1->ActivePage() == TabSheet3 && MainTable->fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat() == 0 && editando(MainTable))
    MainTable->fieldByName(QStringLiteral("COTACAO_HOJE")).setValue(0);
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  DataSet& t = *MainTable;
  if (!AtivaOuDesativa || t.fieldByName(QStringLiteral("VALOR")).asFloat() == 0)
    return;
  const int obrigatorio = valorDe(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
                                       QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), t.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).asString())
                              .toInt();
  if (obrigatorio != 1)
    return;
  auto q = novaQuery(QStringLiteral("SELECT NVL(SUM(VALOR), 0) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  const QString valor = formataValor(t.fieldByName(QStringLiteral("VALOR")).asFloat());
  const QString total = formataValor(q->field(0).asFloat());
  if (valor == total)
    return;
  // The instalment generator's v_new_sequencial is reset here once that screen arrives.
  if (!editando(&t))
    t.edit();
  MessageDlg(QStringLiteral("O total do rateio custo ( ") + total + QStringLiteral(" ) não confere com o ") + QStringLiteral("\r\n") +
                 texto("valor do título ( ") + valor + QStringLiteral(" ) !"),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Abort();
}

void TF_Titulo_Pagar_Detalhe::reabreTotais() {
  Q_Total.close();
  Q_Total.paramByName(QStringLiteral("CHAVE")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  Q_Total.open();
  lblValorTitulo->setCaption(formataValor(MainTable->fieldByName(QStringLiteral("VALOR")).asFloat()));
  lblDistribuido->setCaption(Q_Total.isEmpty() ? QString() : formataValor(Q_Total.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat()));
  lblADistribuir->setCaption(textoADistribuir());
}

QString TF_Titulo_Pagar_Detalhe::textoADistribuir() {
  if (!Q_Total.isActive() || Q_Total.isEmpty())
    return formataValor(MainTable->fieldByName(QStringLiteral("VALOR")).asFloat());
  return formataValor(Q_Total.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat());
}

bool TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(int acao) {
  const QString verbo = acao == 0 ? QStringLiteral("adicionar") : acao == 1 ? QStringLiteral("alterar") : QStringLiteral("excluir");
  auto f = novaQuery(QStringLiteral("SELECT NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0), ALTERAR_DISTRIBUICAO FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER"));
  f->open();
  if (f->isEmpty() || f->field(0).asInteger() == 0) {
    MessageDlg(texto("Usuário não possui permissão para ") + verbo + texto(" a Distribuição Financeira !"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  DataSet& t = *MainTable;
  const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
  if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1 || (situacao != u"A" && situacao != u"V") ||
      t.fieldByName(QStringLiteral("ORIGEM")).asString() == u"P")
    return true;
  if (!f->field(1).isNull() && f->field(1).asInteger() == 0) {
    MessageDlg(texto("Usuário não possui permissão para ") + verbo +
                   texto(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  return true;
}

namespace {
bool valorMudou(DataSet& t) {
  zorda::data::Field& v = t.fieldByName(QStringLiteral("VALOR"));
  const QVariant antigo = v.oldValue();
  return antigo.isNull() != v.isNull() || antigo.toDouble() != v.asFloat();
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TComponent*) {
  PermiteAlterarDistribuicao(0);
  DataSet& t = *MainTable;
  if (!editando(&t) && !valorMudou(t)) {
    t.edit();
    return;
  }
  Gravar();
  zorda::data::Query* custo = &Q_Custo_Titulo_Pagar;
  if (fluxoDevolucao()) {
    custo->insert();
    custo_->MainTable = custo;
    custo_->ShowModal();
  } else {
    if (!editando(&t))
      t.edit();
    custo_->NovoRegistro(custo);
  }
  if (!editando(&t))
    t.edit();
  desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TComponent*) {
  PermiteAlterarDistribuicao(1);
  if (!b_modifica->isEnabled() || Q_Custo_Titulo_Pagar.isEmpty())
    return;
  DataSet& t = *MainTable;
  zorda::data::Query* custo = &Q_Custo_Titulo_Pagar;
  if (t.state() == DataSetState::Insert || valorMudou(t)) {
    Gravar();
    if (!custo->isEmpty())
      custo->edit();
  }
  if (custo->isEmpty())
    return;
  if (fluxoDevolucao()) {
    if (!editando(custo))
      custo->edit();
    custo_->MainTable = custo;
    custo_->ShowModal();
  } else {
    custo_->AlteraRegistro(custo);
  }
}

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TComponent*) {
  PermiteAlterarDistribuicao(2);
  zorda::data::Query* custo = &Q_Custo_Titulo_Pagar;
  if (custo->isEmpty())
    return;
  if (fluxoDevolucao())
    custo->deleteRecord();
  else
    custo_->ExcluiRegistro(custo);
  reabreTotais();
  const double falta = Q_Total.isEmpty() ? MainTable->fieldByName(QStringLiteral("VALOR")).asFloat()
                                         : Q_Total.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat();
  if (Q_Total.isEmpty() || falta > 0)
    MessageDlg(texto("Atenção! Faltam ") + numeroTexto(falta) + texto(" a serem distribuídos na apuração dos custos!!!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(DataSet& ds) {
  ds.fieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CUSTO_TITULO_PAGAR")));
  ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  reabreTotais();
  ds.fieldByName(QStringLiteral("VALOR"))
      .setValue(Q_Total.isEmpty() ? MainTable->fieldByName(QStringLiteral("VALOR")).value()
                                  : Q_Total.fieldByName(QStringLiteral("A_DISTRIBUIR")).value());
}

bool TF_Titulo_Pagar_Detalhe::custoDaNotaBloqueado() {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull() || t.fieldByName(QStringLiteral("ORIGEM")).asString() != u"M")
    return false;
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  if (inicio.isNull())
    return false;
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                    " AND N.ORIGEM = 'M' AND N.DATA_ENTRADA IS NOT NULL AND N.DATA_ENTRADA >= :INICIO"));
  q->paramByName(QStringLiteral("NOTA")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  q->paramByName(QStringLiteral("INICIO")).setValue(inicio);
  q->open();
  return q->field(0).asInteger() > 0;
}

namespace {
void recusaCusto(const char* mensagem, TMsgDlgType tipo) {
  MessageDlg(QString::fromUtf8(mensagem), tipo, TMsgDlgBtn::mbOK);
  Abort();
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(DataSet& ds) {
  DataSet& t = *MainTable;
  const QVariant empenho = ds.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
  const QVariant objeto = ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
  const bool temObjeto = !ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString().isEmpty();
  const QVariant empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  auto conta = [&](const QString& sql) {
    auto q = novaQuery(sql);
    for (const auto& [nome, valor] : {std::pair<const char*, QVariant>{"EMPENHO", empenho}, {"OBJETO", objeto}, {"EMPRESA", empresa}})
      if (sql.contains(QStringLiteral(":") + QLatin1String(nome)))
        q->paramByName(QLatin1String(nome)).setValue(valor);
    q->open();
    return q->field(0).asInteger();
  };
  const QString funcionario = QStringLiteral("(SELECT F.CODIGO_FUNCIONARIO FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = USER)");
  // The object is the user's and registered with the commitment for the company.
  const QString objetoDoUsuario = QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN ZORDA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
      " WHERE OCF.CODIGO_OBJETO_CUSTO = :OBJETO AND OCF.CODIGO_FUNCIONARIO = %1 AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA")
                                      .arg(funcionario);
  // 1.
  if (RetornaConfig(QStringLiteral("calculo_faturamento")).toString() != u"METODO_C") {
    if (conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO_CONTA EC JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                             " ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                             " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = :EMPENHO AND OCF.CODIGO_FUNCIONARIO = %1")
                  .arg(funcionario)) == 0)
      recusaCusto("Empenho Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning);
    if (temObjeto && conta(objetoDoUsuario) == 0)
      recusaCusto("Objeto Custo Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning);
  }
  // 2.
  if (conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO_CONTA EC JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
                           " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO"
                           " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")) == 0)
    recusaCusto("Empenho não cadastrado ou não permitido para o objeto de custo!", TMsgDlgType::mtWarning);
  // 3.
  if (temObjeto && conta(objetoDoUsuario) == 0)
    recusaCusto("Objeto Custo não cadastrado ou não permitido para o usuário!", TMsgDlgType::mtWarning);
  // 4.
  if (conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO E JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                           " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')")) == 0)
    recusaCusto("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", TMsgDlgType::mtError);
  // 5. Minimum term of the title, or of the row's commitment.
  {
    auto p = novaQuery(QStringLiteral("SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :LOCAL"));
    p->paramByName(QStringLiteral("LOCAL")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    p->open();
    const QDate venc = t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
    const QDate emissao = t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    const int dias = p->isEmpty() || !venc.isValid() || !emissao.isValid() ? 0 : int(emissao.daysTo(venc));
    int limite = p->isEmpty() || !t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() ? 0 : p->field(0).asInteger();
    auto e = novaQuery(QStringLiteral(
        "SELECT NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM ZORDA_FIN.PARAMETROS_EMPENHO PE WHERE PE.CODIGO_EMPENHO = :EMPENHO"
        " AND PE.CODIGO_EMPRESA = (SELECT T.CODIGO_EMPRESA FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"));
    e->paramByName(QStringLiteral("EMPENHO")).setValue(empenho);
    e->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    e->open();
    if (e->field(0).asInteger() >= 0)
      limite = e->field(0).asInteger();
    if (limite > 0 && dias < limite &&
        VerificaLiberacaoVencimento(t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), RetornaUsuario().toUpper(),
                                    t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                    t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat(),
                                    t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime()) == 0) {
      MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(limite), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // 6. The unified chart's account rules come with the chart of accounts.
  // 7. The rows of an invoice-generated title follow the invoice: only their values change here.
  if (custoDaNotaBloqueado()) {
    auto mudou = [&ds](const char* nome) {
      zorda::data::Field& f = ds.fieldByName(QLatin1String(nome));
      const QVariant antigo = f.oldValue();
      return antigo.isNull() != f.isNull() || antigo.toString() != f.asString();
    };
    if (ds.state() == DataSetState::Insert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
      recusaCusto("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário"
                  " ajustar a Distribuição Financeira da Nota!",
                  TMsgDlgType::mtError);
  }
  // 8.
  ds.fieldByName(QStringLiteral("ID_HISTORICO"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"),
                        ds.fieldByName(QStringLiteral("CODIGO_HISTORICO")).value()));
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(DataSet&) {
  if (custoDaNotaBloqueado())
    recusaCusto("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário"
                " ajustar a Distribuição Financeira da Nota!",
                TMsgDlgType::mtError);
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  DataSet& t = *MainTable;
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  // 1. Leaving the value field runs its exit handling first.
  if (DBEdit7->hasFocus() && dbMultaPerc->isEnabled() && isVisible())
    dbMultaPerc->setFocus();
  // 2.
  if (campo("SEQUENCIAL_NOTA_ENTRADA").isNull())
    return;
  const QVariant antigo = campo("VALOR").oldValue();
  const bool valorMudou = antigo.isNull() != campo("VALOR").isNull() || antigo.toDouble() != campo("VALOR").asFloat();
  if (linhasCusto() > 0 && !valorMudou)
    return;
  // 3. Only invoices issued under the cost system.
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  if (inicio.isNull() || inicio.toDateTime() > campo("DATA_EMISSAO").asDateTime())
    return;
  // 4.
  if (editando(&t)) {
    auto upd = novaQuery(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    upd->paramByName(QStringLiteral("VALOR")).setValue(campo("VALOR").value());
    upd->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    upd->execSql();
    Gravar();
  }
  // 5. The package replaces the rows; the block commits the connection's transaction.
  auto gera = novaQuery(QStringLiteral("BEGIN \n"
                                       "  ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,"
                                       ":DATA_VENCIMENTO); \n"
                                       "  COMMIT; \n"
                                       "END; "));
  gera->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
  gera->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
  gera->paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(campo("DATA_VENCIMENTO").value());
  gera->execSql();
  // 6.
  reabreCustos();
}

void TF_Titulo_Pagar_Detalhe::FormClose(TComponent*, TCloseAction& Action) {
  DataSet* t = MainTable;
  const bool alterado = t && t->isActive() && (t->updatesPending() || RegistroAlterado(t));
  if (t && fluxoDevolucao()) {
    if (alterado && MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      if (editando(t))
        t->post();
      t->applyUpdates();
    }
  } else if (t && !NO_Update && alterado) {
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                       TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel)) {
      case mrYes:
        Grava();
        break;
      case mrNo:
        Cancela();
        nao_gravou = true;
        break;
      default:
        Action = TCloseAction::caNone;
        return;
    }
  }
  if (t && AtivaOuDesativa) {
    if (!notaEntradaEmUso()) {
      try {
        Verifica_Rateio();
      } catch (const EAbort&) {
        Action = TCloseAction::caNone;
        return;
      }
    }
    // The list's requery after instalments arrives with the instalment generator (gerou_parcela stays 0).
    auto q = novaQuery(QStringLiteral("SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(t->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    q->open();
    int diasMin = q->isEmpty() ? 0 : q->field(0).asInteger();
    const QDate venc = t->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
    const QDate emissao = t->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    const int dias = q->isEmpty() || !venc.isValid() || !emissao.isValid() ? 0 : int(emissao.daysTo(venc));
    if (t->updatesPending() || RegistroAlterado(t)) {
      auto e = novaQuery(QStringLiteral(
          "SELECT NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM ZORDA_FIN.PARAMETROS_EMPENHO PE"
          " WHERE PE.CODIGO_EMPRESA = :EMPRESA AND PE.CODIGO_EMPENHO IN"
          " (SELECT C.CODIGO_EMPENHO FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"));
      e->paramByName(QStringLiteral("EMPRESA")).setValue(t->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
      e->paramByName(QStringLiteral("CHAVE")).setValue(t->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
      e->open();
      if (e->field(0).asInteger() >= 0)
        diasMin = e->field(0).asInteger();
    }
    auto conv = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE"));
    conv->paramByName(QStringLiteral("CHAVE")).setValue(t->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    conv->open();
    if (diasMin > 0 && dias < diasMin && conv->field(0).asInteger() == 0 && !RegistroAlterado(t)) {
      MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(diasMin), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      PageControl1->setActivePage(TabSheet1);
      if (DBDateEdit2->isEnabled() && isVisible())
        DBDateEdit2->setFocus();
      Action = TCloseAction::caNone;
      return;
    }
  }
  // 4. The controls as designed for the next opening; a title still being edited is cancelled.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, B_Local, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor,
                                                    DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, AdrockDBCalcEdit4,
                                                    DBComboBox1, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, RG_Origem})
    w->setEnabled(true);
  if (t && editando(t))
    t->cancel();
}

}  // namespace zorda::finance::payables
