// The payable editor's "Modalidade Pagamento" tab: the title's payment modality rows with the
// supplier's account as fallback, their totals, "Valor Carteira", the three actions and every check
// made when a row is stored.
#include "finance/payables/BotoesAba.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

// The record's columns but its key, as the update statements write them.
constexpr const char* kColunas[] = {
    "SEQUENCIAL_TITULO_PAGAR", "VALOR", "MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE", "CODIGO_BANCO_MODALIDADE", "RAZAO_SOCIAL_FAVORECIDO",
    "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
    "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA", "TIPO_DOCUMENTO", "FINALIDADE_DOC", "CODIGO_COMPENSACAO",
    "FINALIDADE_TED", "COMP_TIPO_SERVICO", "INDICATIVO_FORMA_PAGAMENTO", "CAMPO_LIVRE", "INSTRUCAO", "HORA_CONSULTA_SALDO", "CODIGO_FILIAL",
    "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA", "CODIGO_MOTIVO_ALEGACAO", "MOEDA", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR",
    "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE",
    "LINHA_DIGITAVEL_BOLETO", "CODIGO_BARRA_BOLETO", "ID_TIPO_CODBAR", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "VALOR_DOCUMENTO",
    "CARTEIRA", "FATOR_VENCIMENTO", "CODIGO_BANCO", "CODIGO_EMPRESA_LOCAL", "DIGITO_CODIGO_BARRA", "NOSSO_NUMERO", "TIPO_CONTRIBUINTE",
    "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL",
    "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO", "RENAVAM", "NOVO_RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA",
    "VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL",
    "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES", "ID_PARAMETRO_PAGAMENTO_INSS", "CODIGO_PARAMETRO_PAG_INSS",
    "DESCRICAO_PARAMETRO_PAG_INSS", "CODIGO_INDICE"};
// The columns the query gives with the supplier's as fallback.
const QStringList kComFallback{"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
                               "DIGITO_CONTA_FORNECEDOR", "TIPO_PESSOA_FAVORECIDO", "TIPO_CHAVE", "CHAVE_PIX"};

QString sqlModalidade() {
  QStringList cols;
  for (const char* c : kColunas)
    if (!kComFallback.contains(QLatin1String(c)))
      cols << QStringLiteral("M.") + QLatin1String(c);
  // The supplier's first active entity account.
  auto conta = [](const char* c) {
    return QStringLiteral("(SELECT C.%1 FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE C WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 AND ROWNUM = 1)")
        .arg(QLatin1String(c));
  };
  const QString banco = QStringLiteral("NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, %1))").arg(conta("CODIGO_BANCO"));
  auto soma = [](const QString& condicao) {
    return QStringLiteral("NVL((SELECT SUM(M2.VALOR) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE M2%1 WHERE M2.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR), 0)")
        .arg(condicao);
  };
  return QStringLiteral("SELECT M.ID_TITULO_PAGAR_MODALIDADE, ") + cols.join(QStringLiteral(", ")) + QStringLiteral(", ") + banco +
         QStringLiteral(" CODIGO_BANCO_FORNECEDOR, NVL(TO_CHAR(M.CODIGO_AGENCIA_FORNECEDOR), NVL(F.CODIGO_AGENCIA, %1)) CODIGO_AGENCIA_FORNECEDOR,")
             .arg(conta("AGENCIA")) +
         QStringLiteral(" NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, %1)) DIGITO_AGENCIA_FORNECEDOR,").arg(conta("DIGITO_AGENCIA")) +
         QStringLiteral(" NVL(TO_CHAR(M.CONTA_CORRENTE_FORNECEDOR), NVL(F.CONTA_CORRENTE_FORNECEDOR, %1)) CONTA_CORRENTE_FORNECEDOR,").arg(conta("CONTA")) +
         QStringLiteral(" NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, %1)) DIGITO_CONTA_FORNECEDOR,").arg(conta("DIGITO_CONTA")) +
         QStringLiteral(" NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO, NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,"
                        " NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,"
                        " (SELECT BC.NOME FROM ZORDA_FIN.BANCO BC WHERE BC.CODIGO_BANCO = ") +
         banco +
         QStringLiteral(") BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR, PI.CODIGO CODIGO_PARAMETRO_PAG_INSS,"
                        " SUBSTR(PI.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS, ") +
         soma(QStringLiteral(" JOIN ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'O'")) +
         QStringLiteral(" VALOR_TOTAL_LIQUIDADO, ") +
         soma(QStringLiteral(" JOIN ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R'")) +
         QStringLiteral(" VALOR_TOTAL_REJEITADO, ") + soma(QString()) +
         QStringLiteral(" VALOR_TOTAL_LANCADO, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,"
                        " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,"
                        " SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4"
                        " FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE M JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
                        " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                        " LEFT JOIN ZORDA_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"
                        " LEFT JOIN ZORDA_RH.PARAMETRO_PAGAMENTO_INSS PI ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"
                        " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY M.ID_TITULO_PAGAR_MODALIDADE");
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::criaAbaModalidade() {
  using H = TF_Titulo_Pagar_Detalhe;
  auto* layout = new QVBoxLayout(TabSheet4);
  SpeedButton1 = new TSpeedButton(this, TabSheet4, QStringLiteral("SpeedButton1"), QStringLiteral("Ad&iciona"));
  SpeedButton2 = new TSpeedButton(this, TabSheet4, QStringLiteral("SpeedButton2"), QStringLiteral("&Modifica"));
  SpeedButton3 = new TSpeedButton(this, TabSheet4, QStringLiteral("SpeedButton3"), QStringLiteral("Excl&ui"));
  lblValorCarteira = new TLabel(this, TabSheet4, QStringLiteral("lblValorCarteira"), QString());
  QHBoxLayout* botoes = barraDeBotoes(layout, {SpeedButton1, SpeedButton2, SpeedButton3});
  botoes->addWidget(new TLabel(this, TabSheet4, QStringLiteral("lblCarteira"), QStringLiteral("Valor Carteira")));
  botoes->addWidget(lblValorCarteira);
  DBGrid3 = new TDBGrid(this, TabSheet4, QStringLiteral("DBGrid3"));
  DBGrid3->setDataSource(&DS_Titulo_Modalidade);
  std::vector<TColumn> colunas{readOnlyColumn("CODIGO_BANCO_MODALIDADE", "Banco", 50), readOnlyColumn("MODALIDADE_PAGAMENTO", "Modalidade", 70),
                               readOnlyColumn("DESCRICAO_MODALIDADE", "Descrição", 220), readOnlyColumn("VALOR", "Valor", 90),
                               readOnlyColumn("CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor", 90),
                               readOnlyColumn("CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor", 90),
                               readOnlyColumn("DIGITO_AGENCIA_FORNECEDOR", "Dígito", 40), readOnlyColumn("CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor", 100),
                               readOnlyColumn("DIGITO_CONTA_FORNECEDOR", "Dígito", 40)};
  DBGrid3->setColumns(std::move(colunas));
  DBGrid3->ReadOnly = true;
  layout->addWidget(DBGrid3);
  PopupModalidade = new TPopupMenu(this, QStringLiteral("PopupModalidade"));
  AdicionaModalidade1 = new TMenuItem(this, PopupModalidade, QStringLiteral("AdicionaModalidade1"), QStringLiteral("Ad&iciona"));
  ModificaModalidade1 = new TMenuItem(this, PopupModalidade, QStringLiteral("ModificaModalidade1"), QStringLiteral("&Modifica"));
  ExcluiModalidade1 = new TMenuItem(this, PopupModalidade, QStringLiteral("ExcluiModalidade1"), QStringLiteral("Excl&ui"));
  DBGrid3->PopupMenu = PopupModalidade;
  SpeedButton1->OnClick = bindHandler<H>(this, &H::SpeedButton1Click);
  SpeedButton2->OnClick = bindHandler<H>(this, &H::SpeedButton2Click);
  SpeedButton3->OnClick = bindHandler<H>(this, &H::SpeedButton3Click);
  ligaItensAosBotoes({{AdicionaModalidade1, SpeedButton1}, {ModificaModalidade1, SpeedButton2}, {ExcluiModalidade1, SpeedButton3}});
  DBGrid3->OnDblClick = [this](TComponent*) {
    if (SpeedButton2->isEnabled())
      SpeedButton2->Click();
  };

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Titulo_Modalidade.setConnection(db);
  Q_Titulo_Modalidade.setCachedUpdates(true);
  Q_Titulo_Modalidade.sql().setText(sqlModalidade());
  QStringList cols, params, sets;
  for (const char* c : kColunas) {
    cols << QLatin1String(c);
    params << QStringLiteral(":") + QLatin1String(c);
    sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
  }
  Upd_Titulo_Modalidade.insertSql().setText(QStringLiteral("INSERT /*PRG #4044*/ INTO ZORDA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, ") +
                                            cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:ID_TITULO_PAGAR_MODALIDADE, ") +
                                            params.join(QStringLiteral(", ")) + QStringLiteral(")"));
  Upd_Titulo_Modalidade.modifySql().setText(QStringLiteral("UPDATE /*PRG #4044*/ ZORDA_FIN.TITULO_PAGAR_MODALIDADE SET ") +
                                            sets.join(QStringLiteral(", ")) +
                                            QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE"));
  Upd_Titulo_Modalidade.deleteSql().setText(
      QStringLiteral("DELETE /*PRG #4044*/ FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE"));
  Q_Titulo_Modalidade.setUpdateObject(&Upd_Titulo_Modalidade);
  Q_Titulo_Modalidade.afterOpen = [this](DataSet& ds) { Q_Titulo_ModalidadeAfterOpen(ds); };
  Q_Titulo_Modalidade.afterInsert = [this](DataSet& ds) { Q_Titulo_ModalidadeAfterInsert(ds); };
  Q_Titulo_Modalidade.beforePost = [this](DataSet& ds) { Q_Titulo_ModalidadeBeforePost(ds); };
  Q_Total_Modalidade.setConnection(db);
  Q_Total_Modalidade.sql().setText(QStringLiteral(
      "SELECT NVL((SELECT SUM(A.VALOR) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE A WHERE A.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR), 0)"
      " - NVL((SELECT SUM(A.VALOR) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE A JOIN ZORDA_FIN.ITEM_PAGAMENTO_ELETRONICO I"
      " ON I.ID_TITULO_PAGAR_MODALIDADE = A.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R' WHERE A.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR), 0)"
      " VALOR_TOTAL,"
      " NVL((SELECT SUM(A.VALOR) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE A WHERE A.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"
      " AND EXISTS (SELECT 1 FROM ZORDA_FIN.PAGAMENTO_TITULO P WHERE P.ID_TITULO_PAGAR_MODALIDADE = A.ID_TITULO_PAGAR_MODALIDADE)), 0)"
      " VALOR_MODALIDADE_BAIXADA"
      " FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
}

void TF_Titulo_Pagar_Detalhe::reabreModalidades(bool carteira) {
  carteira_ = carteira;
  struct Volta {
    bool& b;
    ~Volta() { b = true; }
  } volta{carteira_};
  reabrePeloTitulo(Q_Titulo_Modalidade, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
  reabreTotalModalidade();
}

void TF_Titulo_Pagar_Detalhe::reabreTotalModalidade() {
  reabrePeloTitulo(Q_Total_Modalidade, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
}

double TF_Titulo_Pagar_Detalhe::coberturaAberta() {
  if (!Q_Total_Modalidade.isActive() || Q_Total_Modalidade.isEmpty())
    return 0;
  Q_Total_Modalidade.first();
  return (ora::Exact::fromNumber(Q_Total_Modalidade.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()) -
          ora::Exact::fromNumber(Q_Total_Modalidade.fieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).asFloat()))
      .toDouble();
}

double TF_Titulo_Pagar_Detalhe::TotalPagoSemModalidade() {
  const int registro = Q_Baixa.isActive() ? Q_Baixa.recNo() : 0;
  Q_Baixa.close();
  Q_Baixa.sql().setText(sql_baixa.isEmpty() ? Q_Baixa.sql().text() : sql_baixa);
  SubstituiSQL(Q_Baixa, QStringLiteral("/*FILTRO*/"), QStringLiteral("AND pagamento_titulo.id_titulo_pagar_modalidade is null"));
  Q_Baixa.paramByName(QStringLiteral("sequencial")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  Q_Baixa.paramByName(QStringLiteral("HOJE")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  Q_Baixa.open();
  // Summed as the decimals the payments are.
  ora::Exact total;
  for (Q_Baixa.first(); !Q_Baixa.eof(); Q_Baixa.next()) {
    const ora::Exact bruto = ora::Exact::fromNumber(Q_Baixa.fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat());
    total += Q_Baixa.fieldByName(QStringLiteral("ESTORNO")).asInteger() != 0 ? -bruto : bruto;
  }
  if (registro > 0 && !Q_Baixa.isEmpty())
    Q_Baixa.setRecNo(std::min(registro, Q_Baixa.recordCount()));
  return total.toDouble();
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(DataSet& ds) {
  // 1.
  for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
    if (zorda::data::Field* f = ds.findField(QLatin1String(c)))
      f->setDisplayFormat(QStringLiteral("##,###,##0.00"));
  if (!MainTable || !MainTable->isActive())
    return;
  DataSet& t = *MainTable;
  edtFavorecido->setEnabled(ds.isEmpty());
  btnFavorecido->setEnabled(ds.isEmpty());
  if (!carteira_) {
    lblValorCarteira->setText(formataValor(t.fieldByName(QStringLiteral("VALOR_CARTEIRA")).asCurrency()));
    return;
  }
  // 2.
  // The open and free amounts as the decimals they are: what is left to cover is 0 when it is 0.
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  const ora::Exact aberto = d(CalculaValorLiquidoLocal()) - d(TotalPagoSemModalidade());
  Q_Baixa.close();
  if (!sql_baixa.isEmpty())
    Q_Baixa.sql().setText(sql_baixa);
  reabreBaixas();
  // 3. and 4.
  auto total = [&ds, &d](const char* c) { return ds.isEmpty() ? ora::Exact() : d(ds.fieldByName(QLatin1String(c)).asFloat()); };
  const ora::Exact livre = aberto - (total("VALOR_TOTAL_LANCADO") - total("VALOR_TOTAL_REJEITADO"));
  if (livre <= ora::Exact())
    SpeedButton1->setEnabled(false);
  else if (!v_nota_entrada_fechado)
    SpeedButton1->setEnabled(true);
  // 5.
  if (t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && (ds.isEmpty() || aberto > ora::Exact())) {
    if (!editando(&t))
      t.edit();
    const ora::Exact carteira = ds.isEmpty() ? aberto : livre;
    t.fieldByName(QStringLiteral("VALOR_CARTEIRA")).setValue(carteira.isNegative() ? 0.0 : carteira.toDouble());
    Calcula_Valor_Liquido();
    if (t.state() == DataSetState::Edit)
      gravaTituloAntes();
  }
  lblValorCarteira->setText(formataValor(t.fieldByName(QStringLiteral("VALOR_CARTEIRA")).asCurrency()));
  // 6.
  edtFavorecido->setEnabled(ds.isEmpty());
  btnFavorecido->setEnabled(ds.isEmpty());
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(DataSet& ds) {
  DataSet& t = *MainTable;
  auto set = [&ds](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
  // 1. and 2.
  set("ID_TITULO_PAGAR_MODALIDADE", ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
  set("SEQUENCIAL_TITULO_PAGAR", t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  set("MODALIDADE_PAGAMENTO", QStringLiteral("01"));
  set("DESCRICAO_MODALIDADE", texto("Crédito Conta Corrente"));
  set("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
  set("PAGAMENTO_FGTS", 0);
  set("VALOR_OUTRAS_ENTIDADES", 0);
  set("CODIGO_INDICE", 1);
  // 3.
  reabreTotalModalidade();
  set("VALOR", (ora::Exact::fromNumber(t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat()) - ora::Exact::fromNumber(coberturaAberta())).toDouble());
  // 4. The supplier code of the editor, bound.
  auto q = novaQuery(QStringLiteral("SELECT TIPO_CONTA FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :FORNECEDOR"));
  q->paramByName(QStringLiteral("FORNECEDOR")).setValue(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  q->open();
  set("TIPO_CONTA", !q->isEmpty() && q->field(0).asString() == u"2" ? QStringLiteral("2") : QStringLiteral("1"));
}

void TF_Titulo_Pagar_Detalhe::ValidaDocumentoFavorecido() {
  if (RetornaConfig(QStringLiteral("validar_cnpj_cpf")).toInt() != 1)
    return;
  DataSet& m = Q_Titulo_Modalidade;
  const QString razao = m.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).asString().trimmed();
  const QString documento = m.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).asString().trimmed();
  if (razao.isEmpty() && documento.isEmpty())
    return;
  if (m.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).asString() != u"J") {
    if (documento.isEmpty() || !CPFValido(documento)) {
      MessageDlg(texto("CPF do Favorecido inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  } else if (documento.isEmpty() || !CNPJDigitosValidos(documento)) {
    MessageDlg(texto("CNPJ do Favorecido inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(DataSet& m) {
  DataSet& t = *MainTable;
  auto s = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).asString(); };
  auto n = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).asInteger(); };
  auto vazio = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).asString().trimmed().isEmpty(); };
  auto aviso = [](const QString& t, TMsgDlgType tipo = TMsgDlgType::mtWarning) {
    MessageDlg(t, tipo, TMsgDlgBtn::mbOK);
    Abort();
  };
  const int banco = n("CODIGO_BANCO_MODALIDADE");
  const QString modalidade = s("MODALIDADE_PAGAMENTO").trimmed();
  const int codigo = modalidade.toInt();
  auto em = [codigo](std::initializer_list<std::pair<int, int>> faixas) {
    for (const auto& [de, ate] : faixas)
      if (codigo >= de && codigo <= ate)
        return true;
    return false;
  };
  auto zeroNaFrente = [&m] {
    const QString tc = m.fieldByName(QStringLiteral("TIPO_CONTA")).asString();
    if (tc == u"1" || tc == u"2")
      m.fieldByName(QStringLiteral("TIPO_CONTA")).setValue(QStringLiteral("0") + tc);
  };
  auto pix = [&](bool bradesco) {
    if (modalidade == u"45") {
      if (!vazio("TIPO_CHAVE") && vazio("CHAVE_PIX"))
        aviso(texto("O tipo de chave está marcado, necessário informar a chave pix."));
      if (!bradesco)
        zeroNaFrente();
      const QString erro = VerificaChavePix(s("TIPO_CHAVE"), s("CHAVE_PIX"));
      if (!erro.isEmpty())
        aviso(erro, TMsgDlgType::mtError);
      if (bradesco)
        zeroNaFrente();
      if (vazio("TIPO_CHAVE") || vazio("CHAVE_PIX") || vazio("FINALIDADE_DOC") || (bradesco && vazio("TIPO_CONTA")))
        aviso(bradesco ? texto("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!")
                       : texto("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade 45.\r\nFavor Verificar!"));
    } else if (modalidade == u"47") {
      zeroNaFrente();
      if (vazio("PIX_QRCODE") || vazio("FINALIDADE_DOC") || (bradesco && vazio("TIPO_CONTA")))
        aviso(bradesco ? texto("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!")
                       : texto("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor Verificar!"));
    }
  };
  // Step 1, by bank.
  switch (banco) {
    case 237:
      pix(true);
      ValidaDocumentoFavorecido();
      break;
    case 399:
      if (s("FINALIDADE_DOC") != u"22")
        ValidaDocumentoFavorecido();
      break;
    case 1:
      if (!em({{11, 11}, {16, 18}, {21, 24}}))
        ValidaDocumentoFavorecido();
      break;
    case 275:
      if (!em({{16, 18}, {22, 27}}))
        ValidaDocumentoFavorecido();
      break;
    case 409:
      if (!em({{5, 7}}))
        ValidaDocumentoFavorecido();
      break;
    case 341:
      if (!em({{16, 19}, {22, 22}, {25, 25}, {27, 28}}))
        ValidaDocumentoFavorecido();
      pix(false);
      break;
    default: break;
  }
  // 2. The bar-code field grid of the open modality editor goes back into the row; then the amount
  // against the title's net value.
  // (Only while that editor is open on this row: a closed editor's grid belongs to another row.)
  if (modalidade_ && modalidade_->isVisible() && modalidade_->MainTable == &m)
    modalidade_->SetaValorCampoBoleto(true);
  reabreTotalModalidade();
  // Summed and compared on the decimals the NUMBERs hold.
  const auto x = [](double v) { return ora::Exact::fromNumber(v); };
  const ora::Exact valor = x(m.fieldByName(QStringLiteral("VALOR")).asFloat());
  const ora::Exact total =
      m.state() == DataSetState::Edit
          ? ArredondaCentavos(x(coberturaAberta()) - x(m.fieldByName(QStringLiteral("VALOR")).oldValue().toDouble()) +
                              valor)
          : ArredondaCentavos(valor + x(coberturaAberta()));
  if (ArredondaCentavos(x(t.fieldByName(QStringLiteral("VALOR_LIQUIDO")).asFloat())) < total) {
    MessageDlg(texto("O valor a pagar não pode ser maior que o valor do título!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (modalidade_ && modalidade_->DBEdit1->isVisible() && modalidade_->DBEdit1->isEnabled())
      modalidade_->DBEdit1->setFocus();
    Abort();
  }
  // 3. The boleto's value.
  const int bancoFornecedor = n("CODIGO_BANCO_FORNECEDOR");
  // Each value as its "0.00" text shows it: to the cent, a half away from zero, on the decimal the
  // NUMBER holds (an updated value of 1000.125 reads 1000.13).
  const auto dois = [&x](double v) { return x(v).round(2); };
  const ora::Exact documento = dois(m.fieldByName(QStringLiteral("VALOR_DOCUMENTO")).asFloat());
  if (bancoFornecedor != 33 && documento > ora::Exact() && documento != dois(t.fieldByName(QStringLiteral("VALOR")).asFloat()) &&
      documento != dois(t.fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat()) &&
      documento != dois(t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat())) {
    MessageDlg(texto("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // The older Bradesco page's list (DBComboBox1), when it can take the focus.
    if (TF_Titulo_Pagar_Detalhe_Modalidade::Pagina* p = modalidade_ ? modalidade_->pagina(QStringLiteral("BRADESCO")) : nullptr)
      if (p->lista && p->lista->isVisible() && p->lista->isEnabled())
        p->lista->setFocus();
    Abort();
  }
  // 4. Bradesco boleto of another bank: check digits of branch and account.
  if (bancoFornecedor == 237 && modalidade == u"31") {
    const QString conta = s("CONTA_CORRENTE_FORNECEDOR");
    if (conta.contains(u'.') || conta.contains(u'-'))
      aviso(texto("Atenção! A Conta Corrente informada(") + conta + texto(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
    m.fieldByName(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")).setValue(zorda::rotinas::DigitoModulo11(s("CODIGO_AGENCIA_FORNECEDOR")));
    m.fieldByName(QStringLiteral("DIGITO_CONTA_FORNECEDOR")).setValue(zorda::rotinas::DigitoModulo11(conta));
  }
  // 5.
  if (m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).isNull())
    aviso(texto("É necessário informar o Banco! "), TMsgDlgType::mtError);
  // 6. Same-bank rules.
  if (banco == 399) {
    if (CodigoNoGrupo(modalidade, QStringLiteral("01, 02, 05, 07, 34, 30")) && bancoFornecedor != banco)
      aviso(texto("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
    if ((modalidade == u"03" || modalidade == u"31") && bancoFornecedor == banco)
      aviso(texto("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
  }
  if (banco == 409 && CodigoNoGrupo(modalidade, QStringLiteral("02, 03, 04")) && bancoFornecedor != 409)
    aviso(texto("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."));
  // 7.
  if (banco == 33 && !CodigoNoGrupo(modalidade, QStringLiteral("11, 30, 31")))
    m.fieldByName(QStringLiteral("CODIGO_BARRA_BOLETO")).clear();
  auto boleto = [&] {
    if (vazio("CODIGO_BARRA_BOLETO"))
      aviso(texto("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."), TMsgDlgType::mtError);
    if (m.fieldByName(QStringLiteral("DATA_VENCIMENTO_BOLETO")).isNull())
      aviso(texto("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), TMsgDlgType::mtError);
    if (m.fieldByName(QStringLiteral("DATA_PAGAMENTO_BOLETO")).isNull())
      aviso(texto("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), TMsgDlgType::mtError);
  };
  // 8.
  if (banco == 237 && modalidade_ && modalidade_->leiaute_pagfor == u"CNAB 240") {
    if (m.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull())
      m.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    if (modalidade == u"11")
      boleto();
  }
  // 9.
  if (banco == 756) {
    ValidaDocumentoFavorecido();
    if (m.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull())
      m.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    if (modalidade == u"11")
      boleto();
    if (modalidade != u"16")
      for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
        m.fieldByName(QLatin1String(c)).clear();
  }
}

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(TComponent*) {
  if (!SpeedButton1->isEnabled())
    return;
  DataSet& t = *MainTable;
  if (editando(&t)) {
    if (fluxoDevolucao()) {
      Gravar();
      Q_Titulo_Modalidade.insert();
      modalidade_->MainTable = &Q_Titulo_Modalidade;
      modalidade_->ShowModal();
    } else {
      Grava();
      if (!editando(&t))
        t.edit();
      zorda::data::Query* q = &Q_Titulo_Modalidade;
      modalidade_->NovoRegistro(q);
    }
  }
  if (!v_nota_entrada_fechado && !editando(&t))
    t.edit();
  reabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(TComponent*) {
  if (Q_Titulo_Modalidade.isEmpty())
    return;
  DataSet& t = *MainTable;
  if (t.state() == DataSetState::Insert)
    gravaTituloAntes();
  if (fluxoDevolucao()) {
    if (!editando(&Q_Titulo_Modalidade))
      Q_Titulo_Modalidade.edit();
    modalidade_->MainTable = &Q_Titulo_Modalidade;
    modalidade_->ShowModal();
  } else {
    zorda::data::Query* q = &Q_Titulo_Modalidade;
    modalidade_->AlteraRegistro(q);
  }
  reabreModalidades();
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(TComponent*) {
  if (!SpeedButton3->isEnabled() || Q_Titulo_Modalidade.isEmpty())
    return;
  if (fluxoDevolucao()) {
    Q_Titulo_Modalidade.deleteRecord();
  } else {
    zorda::data::Query* q = &Q_Titulo_Modalidade;
    modalidade_->ExcluiRegistro(q);
    reabreModalidades();
  }
  reabreTotalModalidade();
}

}  // namespace zorda::finance::payables
