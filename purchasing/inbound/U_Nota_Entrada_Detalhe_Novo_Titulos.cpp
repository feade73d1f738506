// The header's " Títulos a Pagar " on "Fin&anceiro": the grid and its three buttons, their enabling,
// the carrier's instalment plan stored in one transaction, the withheld-tax set-up check, the removal
// of the carrier plan (whole) and the untying of advance and contract titles, and the DIFAL payables
// removed with their items.
#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/storedproc.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/ParcelasTransportadora.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::framework::novaQuery;
using zorda::framework::RetornaConfig;

namespace {

// Shows the text and then leaves through Abort(), so control does not come back to the caller. The
// checks below rely on this and put no return after it. The exception unwinds through the catch
// (...) blocks, which free dialogs or roll back before passing it on.
[[noreturn]] void recusa(const QString& texto, TMsgDlgType tipo = TMsgDlgType::mtWarning) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// One row per plan instalment of the carrier the invoice's supplier is (one row with empty plan
// columns without a plan); GERA_TITULO_FRETE_AUTO 1 for a freight category of a carrier with a rule
// while the system closes freight financially.
constexpr const char* kVerificaTransportadora = R"(SELECT /*PRG #1754*/
  CASE WHEN NVL(CAT.FRETE, 0) = 1 AND NVL(T.ID_TRANSP_PARAMETROS_REGRAS, 0) > 0
        AND NVL((SELECT MAX(C.UTILIZA_FECHAMENTO_FIN_FRETE) FROM ZORDA.CONFIG_ZORDA C), 0) = 1 THEN 1 ELSE 0 END GERA_TITULO_FRETE_AUTO,
  P.NUMERO, P.PERCENTUAL, P.DIAS_VENCIMENTO, NVL(T.CRITERIO_APROVACAO_PARCELAS, 'T') CRITERIO_APROVACAO_PARCELAS,
  (SELECT MAX(P2.NUMERO) FROM ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS P2 WHERE P2.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA)
    ULTIMA_PARCELA
FROM ZORDA_MAT.NOTA_ENTRADA N
  LEFT JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN ZORDA_VEN.TRANSP_PARAMETROS_PARCELAS P ON P.SEQUENCIAL_TRANSPORTADORA = T.SEQUENCIAL_TRANSPORTADORA
WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
ORDER BY P.NUMERO)";

// DIAS of the payment form of the earliest-due purchase payment agreed with the order's supplier in
// the purchase process of an order delivered on the invoice.
constexpr const char* kPagamentoCompraSugerido = R"(SELECT /*PRG #1754*/ DIAS FROM (
  SELECT FP.DIAS FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E
    JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA
    JOIN ZORDA_MAT.ORDEM_COMPRA OC ON OC.ID_ORDEM_COMPRA = E.ID_ORDEM_COMPRA
      OR (E.ID_ORDEM_COMPRA IS NULL AND OC.ANO = E.ANO_ORDEM_COMPRA AND OC.NUMERO = E.NUMERO_ORDEM_COMPRA)
    JOIN ZORDA_MAT.PAGAMENTO_COMPRA PC ON PC.ANO_PROCESSO = OC.ANO_PROCESSO AND PC.NUMERO_PROCESSO = OC.NUMERO_PROCESSO
      AND PC.CODIGO_FORNECEDOR = NVL(OC.CODIGO_FORNECEDOR, N.CODIGO_FORNECEDOR)
    JOIN ZORDA_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = PC.CODIGO_FORMA_PAGAMENTO
  WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND FP.DIAS >= 0
  ORDER BY PC.DATA_VENCIMENTO, FP.DIAS)
WHERE ROWNUM = 1)";

// The single title's cost row: the company's cost object, the commitment of a delivered order and
// that order's share of the invoice, in the invoice's currency at its issue date.
constexpr const char* kCustoOrdemEntregue = R"(SELECT /*PRG #1754*/ OBJETO, EMPENHO, VALOR_ORDEM, FATOR FROM (
  SELECT EMP.CODIGO_OBJETO_CUSTO OBJETO, OC.CODIGO_EMPENHO EMPENHO, NVL(OC.VALOR_TOTAL, 0) VALOR_ORDEM,
    ZORDA_FIN.VALOR_INDICE(OC.CODIGO_INDICE, N.DATA_EMISSAO) FATOR
  FROM ZORDA_MAT.NOTA_ENTRADA N
    JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = N.CODIGO_EMPRESA
    JOIN ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E ON E.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
    JOIN ZORDA_MAT.ORDEM_COMPRA OC ON OC.ID_ORDEM_COMPRA = E.ID_ORDEM_COMPRA
      OR (E.ID_ORDEM_COMPRA IS NULL AND OC.ANO = E.ANO_ORDEM_COMPRA AND OC.NUMERO = E.NUMERO_ORDEM_COMPRA)
  WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND EMP.CODIGO_OBJETO_CUSTO IS NOT NULL
    AND OC.CODIGO_EMPENHO IS NOT NULL
  ORDER BY E.ID_ORDEM_COMPRA_ENTREGUE)
WHERE ROWNUM = 1)";

}  // namespace

// Builds the controls, wires the events and gives the list its SQL; it opens no query. The buttons
// hold the real actions, while the popup menu and the grid's double click only forward to the same
// three handlers. The group starts on the main tab above a hidden page control, and
// posicionaTitulosPagar later decides which of the two layouts stored here holds it.
void TF_Nota_Entrada_Detalhe_Novo::montaTitulosPagar(QVBoxLayout* aba) {
  // The inner tabs come before the group that may move onto one of them: owned components go last
  // created first, so the group is gone before the tab that holds it.
  layoutFinanceiro_ = aba;
  PageControlTitulos = new TPageControl(this, TS_Financeiro, QStringLiteral("PageControlTitulos"));
  TS_TitulosPagar = new TTabSheet(this, PageControlTitulos, QStringLiteral("TS_TitulosPagar"), QStringLiteral(" Títulos a Pagar "));
  TS_TitulosCompensados =
      new TTabSheet(this, PageControlTitulos, QStringLiteral("TS_TitulosCompensados"), QStringLiteral(" Título a Receber Compensados "));
  layoutTitulosPagar_ = new QVBoxLayout(TS_TitulosPagar);
  auto* lcomp = new QVBoxLayout(TS_TitulosCompensados);
  grdTitulosCompensados = new TcxGridDBTableView(this, TS_TitulosCompensados, QStringLiteral("grdTitulosCompensados"));
  grdTitulosCompensados->ReadOnly = true;
  {
    std::vector<TColumn> c{readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 90), readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 80),
                           readOnlyColumn("NUMERO_TITULO", "Título", 110), readOnlyColumn("VALOR_ABERTO", "Valor Aberto", 100),
                           readOnlyColumn("VALOR", "Valor", 100), readOnlyColumn("MORA_DIARIA", "Mora Diária", 80),
                           readOnlyColumn("MULTA", "Multa", 80), readOnlyColumn("CIFRA", "Moeda", 60),
                           readOnlyColumn("VALOR_COMPENSADO", "Valor Compensado", 110)};
    // Positions count from 0 in the list above: 3 to 6 are the open value, the value, the daily
    // interest and the fine, and 8 is the offset value. Position 7 is the currency sign, a text,
    // so it gets no number format. A column inserted or moved above needs these positions changed
    // too.
    for (size_t i : {3u, 4u, 5u, 6u, 8u})
      c[i].DisplayFormat = QStringLiteral(",0.00");
    grdTitulosCompensados->setColumns(c);
  }
  grdTitulosCompensados->setFooterSummaries({{QStringLiteral("VALOR_ABERTO"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                                             {QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                                             {QStringLiteral("VALOR_COMPENSADO"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  grdTitulosCompensados->setDataSource(&DS_Titulo_Compensacao);
  lcomp->addWidget(grdTitulosCompensados, 1);
  // The group is owned by the form but sits on TS_Financeiro at first. Its parent changes when
  // posicionaTitulosPagar moves it, so code that needs to know where it is should ask for the
  // current parent.
  grpTitulosPagar = new TGroupBox(this, TS_Financeiro, QStringLiteral("grpTitulosPagar"), QStringLiteral(" Títulos a Pagar "));
  auto* lg = new QHBoxLayout(grpTitulosPagar);
  grdTitulosPagar = new TcxGridDBTableView(this, grpTitulosPagar, QStringLiteral("grdTitulosPagar"));
  grdTitulosPagar->ReadOnly = true;
  std::vector<TColumn> colunas{readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 90), readOnlyColumn("NUMERO_TITULO", "Título", 120),
                               readOnlyColumn("CODIGO_INDICE", "Moeda", 60), readOnlyColumn("MORA_DIARIA", "Mora Diária", 80),
                               readOnlyColumn("MULTA", "Multa", 80), readOnlyColumn("VALOR_TITULO", "Valor", 100)};
  // From position 3 on the columns are amounts (daily interest, fine, value). The first three are
  // a date, the title number and the currency code, which keep their own format.
  for (size_t i = 3; i < colunas.size(); ++i)
    colunas[i].DisplayFormat = QStringLiteral(",0.00");
  grdTitulosPagar->setColumns(colunas);
  grdTitulosPagar->setFooterSummaries({{QStringLiteral("VALOR_TITULO"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  grdTitulosPagar->setDataSource(&DS_Titulo_Pagar);
  lg->addWidget(grdTitulosPagar, 1);
  auto* lb = new QVBoxLayout();
  b_add_vencimento = new TSpeedButton(this, grpTitulosPagar, QStringLiteral("b_add_vencimento"), QStringLiteral("Adiciona"));
  b_modifica_vencimento = new TSpeedButton(this, grpTitulosPagar, QStringLiteral("b_modifica_vencimento"), QStringLiteral("Edita"));
  b_exclui_vencimento = new TSpeedButton(this, grpTitulosPagar, QStringLiteral("b_exclui_vencimento"), QStringLiteral("Exclui"));
  b_add_vencimento->setToolTip(QStringLiteral("Adiciona um novo registro"));
  b_modifica_vencimento->setToolTip(QStringLiteral("Edita o registro corrente"));
  b_exclui_vencimento->setToolTip(QStringLiteral("Exclui o registro corrente"));
  for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
    lb->addWidget(b);
  lb->addStretch();
  lg->addLayout(lb);
  aba->addWidget(grpTitulosPagar, 1);
  aba->addWidget(PageControlTitulos, 1);
  // Hidden until posicionaTitulosPagar(true) shows it; without offsetting the user sees just the
  // group.
  PageControlTitulos->setVisible(false);
  // The fields exist once the query is open, so the formats are set at each opening. findField
  // lets a column that the query does not return pass without an error, where fieldByName is meant
  // for columns that must be there.
  Q_Titulo_Compensacao.afterOpen = [](DataSet& d) {
    for (const char* c : {"VALOR", "VALOR_ABERTO", "MULTA", "MORA_DIARIA", "VALOR_COMPENSADO"})
      if (auto* f = d.findField(QLatin1String(c)))
        f->setDisplayFormat(QStringLiteral(",0.00"));
  };
  PopupTitulos = new TPopupMenu(this, QStringLiteral("PopupTitulos"));
  AdicionaTitulo1 = new TMenuItem(this, PopupTitulos, QStringLiteral("AdicionaTitulo1"), QStringLiteral("Adiciona"),
                                  zorda::ui::ShortCut(zorda::ui::VK_INSERT));
  ModificaTitulo1 = new TMenuItem(this, PopupTitulos, QStringLiteral("ModificaTitulo1"), QStringLiteral("Modifica"),
                                  zorda::ui::ShortCut(zorda::ui::VK_RETURN));
  ExcluiTitulo1 = new TMenuItem(this, PopupTitulos, QStringLiteral("ExcluiTitulo1"), QStringLiteral("Exclui"),
                                zorda::ui::ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier));
  b_add_vencimento->OnClick = [this](TComponent* s) { b_add_vencimentoClick(s); };
  b_modifica_vencimento->OnClick = [this](TComponent* s) { b_modifica_vencimentoClick(s); };
  b_exclui_vencimento->OnClick = [this](TComponent* s) { b_exclui_vencimentoClick(s); };
  // The menu items have shortcuts of their own (Insert, Return, Ctrl+Delete), which do not depend
  // on the state of the button. Each item therefore tests its button before acting, so that
  // disabling the button is enough to close the menu and keyboard route too. The double click on
  // the grid follows the same rule.
  AdicionaTitulo1->OnClick = [this](TComponent* s) {
    if (b_add_vencimento->isEnabled())
      b_add_vencimentoClick(s);
  };
  ModificaTitulo1->OnClick = [this](TComponent* s) {
    if (b_modifica_vencimento->isEnabled())
      b_modifica_vencimentoClick(s);
  };
  ExcluiTitulo1->OnClick = [this](TComponent* s) {
    if (b_exclui_vencimento->isEnabled())
      b_exclui_vencimentoClick(s);
  };
  grdTitulosPagar->PopupMenu = PopupTitulos;
  grdTitulosPagar->OnDblClick = [this](TComponent* s) {
    if (b_modifica_vencimento->isEnabled())
      b_modifica_vencimentoClick(s);
  };
  // The list's own rows are stored by key: a new one as a manual title nothing was paid of yet, a change
  // keeps it manual; empty charges are stored as 0. Removing an own title deletes it through the
  // editor's delete protocol.
  Upd_Titulo_Pagar.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO,\n"
      "  NUMERO_TITULO_BANCO, CODIGO_FORNECEDOR, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO, DATA_EMISSAO, DATA_VENCIMENTO,\n"
      "  DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_PAGO, MULTA, MORA_DIARIA, DESCONTO, ABATIMENTO, DESPESAS, CODIGO_INDICE,\n"
      "  CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, OBSERVACAO, ORIGEM)\n"
      "VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :NUMERO_TITULO, :NUMERO_TITULO_BANCO,\n"
      "  :CODIGO_FORNECEDOR, :SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_ESPECIE_TITULO, :DATA_EMISSAO, :DATA_VENCIMENTO,\n"
      "  :DATA_VENCIMENTO_ORIGINAL, :VALOR, 0, NVL(:MULTA, 0), NVL(:MORA_DIARIA, 0), NVL(:DESCONTO, 0), NVL(:ABATIMENTO, 0),\n"
      "  NVL(:DESPESAS, 0), :CODIGO_INDICE, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :OBSERVACAO, 'M')"));
  // The row is found by :OLD_SEQUENCIAL_TITULO_PAGAR, the key as it was read, and the key itself
  // is not among the columns set. VALOR_PAGO is left out as well, so a change made here does not
  // touch what was already paid.
  Upd_Titulo_Pagar.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.TITULO_PAGAR SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL,\n"
      "  NUMERO_TITULO = :NUMERO_TITULO, NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO, CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR,\n"
      "  SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,\n"
      "  DATA_EMISSAO = :DATA_EMISSAO, DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL = :DATA_VENCIMENTO_ORIGINAL,\n"
      "  VALOR = :VALOR, MULTA = NVL(:MULTA, 0), MORA_DIARIA = NVL(:MORA_DIARIA, 0), DESCONTO = NVL(:DESCONTO, 0),\n"
      "  ABATIMENTO = NVL(:ABATIMENTO, 0), DESPESAS = NVL(:DESPESAS, 0), CODIGO_INDICE = :CODIGO_INDICE,\n"
      "  CODIGO_EMPENHO = :CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, OBSERVACAO = :OBSERVACAO, ORIGEM = 'M'\n"
      "WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"));
  Upd_Titulo_Pagar.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR"));
  // With cached updates a post stays in memory until the updates are applied, and the update
  // object then supplies the insert, update or delete statement set above. Its parameters carry
  // the field names, so a column renamed in the list's query has to be renamed in these
  // statements.
  Q_Titulo_Pagar.setCachedUpdates(true);
  Q_Titulo_Pagar.setUpdateObject(&Upd_Titulo_Pagar);
  Q_Titulo_Pagar.afterScroll = [this](DataSet& d) { Q_Titulo_PagarAfterScroll(d); };
  Q_Titulo_Pagar.afterInsert = [this](DataSet& d) { Q_Titulo_PagarAfterInsert(d); };
  Q_Titulo_Pagar.beforePost = [](DataSet& d) {
    // The company stays only when the user may use it.
    zorda::data::Field& empresa = d.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
    empresa.setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("Codigo_Empresa"),
                                                    QStringLiteral("Codigo_Empresa"),
                                                    QStringLiteral("zorda.permissao_empresa(codigo_empresa) = 1"), empresa.value()));
  };
  Q_Titulo_Pagar.afterOpen = [this](DataSet& d) {
    for (const char* c : {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA"})
      if (auto* f = d.findField(QLatin1String(c)))
        f->setDisplayFormat(QStringLiteral(",0.00"));
    // Called by hand so that the edit and delete buttons match the list as soon as it opens, also
    // when it opens without rows.
    Q_Titulo_PagarAfterScroll(d);
  };
}

// Fills a new row of the list from the invoice in MainTable, which must be open and on its record.
// Key, invoice, company, supplier and value are copied or drawn first; number, commitment and
// title type follow, since they need a choice or a query.
void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterInsert(DataSet& d) {
  DataSet& nota = *MainTable;
  const auto campo = [&d](const char* nome) -> zorda::data::Field& { return d.fieldByName(QLatin1String(nome)); };
  const auto daNota = [&nota](const char* nome) -> zorda::data::Field& { return nota.fieldByName(QLatin1String(nome)); };
  // The key is drawn from the sequence at insert and not at post, so the row can be referred to by
  // its key while it is still being edited. A cancelled row leaves a gap in the numbering.
  campo("SEQUENCIAL_TITULO_PAGAR").setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR")));
  campo("SEQUENCIAL_NOTA_ENTRADA").setValue(daNota("SEQUENCIAL_NOTA_ENTRADA").value());
  campo("CODIGO_EMPRESA").setValue(daNota("CODIGO_EMPRESA").value());
  campo("CODIGO_FORNECEDOR").setValue(daNota("CODIGO_FORNECEDOR").value());
  campo("DATA_EMISSAO").setValue(daNota("DATA_ENTRADA").value());
  campo("CODIGO_INDICE").setAsFloat(1);
  campo("ORIGEM").setAsString(QStringLiteral("M"));
  campo("VALOR").setValue(daNota("VALOR_TOTAL").value());
  const QString numero = daNota("NOTA_ENTRADA").asString();
  // A complement turns the number into a range: invoice 1234 with complement 1240 gives "1234 a
  // 1240". Without one the number is printed from its numeric value with no decimals, so 1234
  // gives "1234" and a long number does not fall into exponent form.
  if (daNota("NUMERO_COMPLEMENTO").isNull() || daNota("NUMERO_COMPLEMENTO").asString().isEmpty())
    campo("NUMERO_TITULO").setAsString(QString::number(daNota("NOTA_ENTRADA").asFloat(), 'f', 0));
  else
    campo("NUMERO_TITULO").setAsString(numero + QStringLiteral(" a ") + daNota("NUMERO_COMPLEMENTO").asString());
  campo("NUMERO_TITULO_BANCO").setAsString(numero);
  // Commitment of the supplier, or null when the supplier code finds no row. It is a first choice
  // that the delivered order further down may replace, so the two steps must keep this order.
  auto e = consulta::abre("SELECT /*PRG #1754*/ CODIGO_EMPENHO FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                          {{"F", daNota("CODIGO_FORNECEDOR").value()}});
  campo("CODIGO_EMPENHO").setValue(e->isEmpty() ? QVariant() : e->field(0).value());
  // The title type comes from the invoice's category, else from the company's default, else it is
  // 1. MAX over no rows gives NULL, which lets each NVL pass on to the next source. The select
  // from DUAL returns exactly one row, so the field is read without an empty test.
  auto especie = consulta::abre(R"(SELECT /*PRG #1754*/ NVL(
  (SELECT MAX(E.SEQUENCIAL_ESPECIE_TITULO) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C
     JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO
   WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA),
  NVL((SELECT MAX(P.SEQUENCIAL_ESPECIE_DEFAULT) FROM ZORDA_MAT.PARAMETRO_MATERIAIS P WHERE P.CODIGO_EMPRESA = :EMPRESA), 1)) FROM DUAL)",
                                {{"CATEGORIA", daNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}, {"EMPRESA", daNota("CODIGO_EMPRESA").value()}});
  campo("SEQUENCIAL_ESPECIE_TITULO").setValue(especie->field(0).value());
  // The commitment of the first delivered order's purchase request.
  if (Q_Ordem_Compra_Entregue.isActive() && !Q_Ordem_Compra_Entregue.isEmpty()) {
    // Moves the cursor of the delivered orders to their first row and leaves it there. Code that
    // walks this query must not depend on its position across an insert in the titles list.
    Q_Ordem_Compra_Entregue.first();
    auto s = consulta::abre("SELECT /*PRG #1754*/ NVL(ZORDA_MAT.F_EMPENHO_SOLICITACAO(:NUMERO, :ANO), 0) FROM DUAL",
                            {{"NUMERO", Q_Ordem_Compra_Entregue.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value()},
                             {"ANO", Q_Ordem_Compra_Entregue.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value()}});
    campo("CODIGO_EMPENHO").setValue(s->field(0).value());
  }
}

// Moves the one group between its two homes: the "Títulos a Pagar" inner tab when offsetting is
// shown, the main tab otherwise. Calling it again with the same value is harmless, since the move
// is skipped when the group already has the wanted parent and just the caption and the visibility
// are set again.
void TF_Nota_Entrada_Detalhe_Novo::posicionaTitulosPagar(bool compensacao) {
  QVBoxLayout* destino = compensacao ? layoutTitulosPagar_ : layoutFinanceiro_;
  if (grpTitulosPagar->parentWidget() != destino->parentWidget()) {
    // The group leaves its old layout before it enters the new one, so that two layouts do not try
    // to manage the same widget. The old parent may have no layout, hence the null test.
    if (QLayout* l = grpTitulosPagar->parentWidget() ? grpTitulosPagar->parentWidget()->layout() : nullptr)
      l->removeWidget(grpTitulosPagar);
    // Adding the widget to a layout also gives it the parent of that layout, which is what the
    // parent comparison above reads next time. On the main tab it is inserted at the index of the
    // page control: if the page control is at 0, the group takes 0 and the page control moves to
    // 1, so the group is above it again.
    if (compensacao)
      destino->addWidget(grpTitulosPagar, 1);
    else
      destino->insertWidget(destino->indexOf(PageControlTitulos), grpTitulosPagar, 1);
  }
  // On the inner tab the tab already bears the title, so the group's own caption is emptied there
  // and put back on the main tab.
  grpTitulosPagar->setCaption(compensacao ? QString() : QStringLiteral(" Títulos a Pagar "));
  PageControlTitulos->setVisible(compensacao);
  grpTitulosPagar->setVisible(true);
}

// Sets the edit and delete buttons for the current row. With situation "F", or before the header
// has its table, it returns without touching them, so the state set elsewhere stands.
void TF_Nota_Entrada_Detalhe_Novo::Q_Titulo_PagarAfterScroll(DataSet& d) {
  if (!MainTable || situacao() == QLatin1String("F"))
    return;
  const bool linhas = d.isActive() && !d.isEmpty();
  const bool ativoPermanente = v_credito_icms_ativo_permanente != 0;
  b_modifica_vencimento->setEnabled(linhas && !ativoPermanente);
  // Stricter than the edit button: a title that points to a tax row of the invoice can be edited
  // but not deleted here. The field is read last, after the test for rows, since an empty list has
  // no current row to read it from.
  b_exclui_vencimento->setEnabled(linhas && !ativoPermanente && d.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).isNull());
}

// Applies two limits on top of the state the buttons already have. Value 2 of
// vObrigatorioTituloPagar closes all three and wins over the second rule. contrato_despesa 1
// leaves editing as the sole action. In other cases nothing is changed, so the method does not
// reopen a button by itself except the edit one under the contract rule.
void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesTitulosPagar() {
  if (vObrigatorioTituloPagar == 2) {
    for (TSpeedButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento})
      b->setEnabled(false);
    return;
  }
  if (contrato_despesa != 1)
    return;
  const bool linhas = Q_Titulo_Pagar.isActive() && !Q_Titulo_Pagar.isEmpty();
  b_add_vencimento->setEnabled(false);
  b_exclui_vencimento->setEnabled(false);
  // Unlike the other two, this button may be switched on here, and it needs a row to edit and no
  // fixed-asset ICMS credit on the invoice.
  b_modifica_vencimento->setEnabled(linhas && v_credito_icms_ativo_permanente == 0);
}

// Looks for tax types on the invoice that are withheld at source and raise a payable, yet have no
// title set-up for the invoice's company. Returns true when there are none. Otherwise it lists
// them in one message and returns false; it does not abort, so the caller has to stop by itself.
bool TF_Nota_Entrada_Detalhe_Novo::Valida_GeracaoTitPagar_ImpostosRetidos(double Sequencial_Nota_Entrada) {
  auto q = consulta::abre(R"(SELECT /*PRG #1754*/ TI.CODIGO_TIPO_IMPOSTO, MAX(TI.DESCRICAO) DESCRICAO
FROM ZORDA_MAT.TRIBUTACAO_ENTRADA T
  JOIN ZORDA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
  JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(TI.RETENCAO_FONTE, 0) = 1 AND NVL(TI.GERA_TITULO_PAGAR, 0) = 1
  AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.TIPO_IMPOSTO_TITULO X WHERE X.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO
                  AND X.CODIGO_EMPRESA = N.CODIGO_EMPRESA)
GROUP BY TI.CODIGO_TIPO_IMPOSTO
ORDER BY TI.CODIGO_TIPO_IMPOSTO)",
                          {{"NOTA", Sequencial_Nota_Entrada}});
  if (q->isEmpty())
    return true;
  // Grouping in the query makes a tax type appear once even when several items of the invoice
  // carry it. Each type adds a line in the form code-description, in code order.
  QString texto = QStringLiteral("Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\rTipo Imposto: ");
  for (; !q->eof(); q->next())
    texto += QStringLiteral("\r") + q->field(0).asString() + QStringLiteral("-") + q->field(1).asString();
  MessageBox(texto, QStringLiteral("Atenção"), MB_ICONWARNING);
  return false;
}

// Does nothing unless the company's parameter is 1; a company without a parameter row reads as 0
// and is left alone. The titles are found through the tax rows of the invoice, so this has to run
// while those rows still exist: once they are deleted the subquery is empty and no title matches.
void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(double codigo_empresa, double sequencial_nota_entrada) {
  auto p = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(GERAR_TITULO_PAGAR_DIFAL), 0) FROM ZORDA_MAT.PARAMETRO_MATERIAIS"
                          " WHERE CODIGO_EMPRESA = :EMPRESA",
                          {{"EMPRESA", codigo_empresa}});
  if (p->field(0).asFloat() != 1)
    return;
  // The invoice key is tested on the title and again on the tax row, and the differential must be
  // non-zero, so titles of the invoice that come from other taxes, or from no tax row, are kept.
  consulta::executa(R"(DELETE /*PRG #1754*/ FROM ZORDA_FIN.TITULO_PAGAR
WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
  AND SEQUENCIAL_TRIBUTACAO_ENTRADA IN (SELECT T.SEQUENCIAL_TRIBUTACAO_ENTRADA FROM ZORDA_MAT.TRIBUTACAO_ENTRADA T
                                        WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.CODIGO_TIPO_TRIBUTACAO = 4
                                          AND T.CODIGO_TIPO_IMPOSTO = 1 AND NVL(T.DIFERENCIAL_ALIQUOTA, 0) <> 0))",
                    {{"NOTA", sequencial_nota_entrada}});
}

// Adds a title in this order: checks, saving of the invoice, tying of advances, the amount still
// free, the offer to offset receivables, then one title or the carrier's plan. What the creating
// methods stored comes back through ultimoTituloCriado, which the offset step reads. The order
// matters, because each amount is summed from the database and must see what the step before
// stored.
void TF_Nota_Entrada_Detalhe_Novo::b_add_vencimentoClick(TComponent*) {
  // 1.
  verificaDivergenciaRateioItem();
  if (!b_add_vencimento->isEnabled())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  // 2.
  if (!Valida_GeracaoTitPagar_ImpostosRetidos(chave))
    return;
  // 3.
  flag = QStringLiteral("Adiciona");
  // Grava is called with the row in edit state, so a row that is just being browsed is put into it
  // first. The flag set above is visible to the payable screens through NotaEntradaDoCabecalho, so
  // it must be set before any of them opens.
  if (!editando())
    MainTable->edit();
  Grava();
  // Puts the invoice back in edit after saving, so the user goes on working on the form in the
  // state it had.
  MainTable->edit();
  // 5.
  const auto coberto = [chave](bool semRetido) {
    // Sums what VENCIMENTOS_NOTA holds for the invoice. With semRetido, rows of titles that come
    // from a tax row are left out. Each call asks the database again, which is why it can be
    // compared before and after the advances are tied.
    auto q = consulta::abre(semRetido ? "SELECT /*PRG #1754*/ NVL(SUM(V.VALOR_PAGO), 0) FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
                                        " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR"
                                        " WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL"
                                      : "SELECT /*PRG #1754*/ NVL(SUM(VALOR_PAGO), 0) FROM ZORDA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                            {{"NOTA", chave}});
    return q->field(0).asFloat();
  };
  double total = MainTable->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
  // An ICMS transfer invoice may have a total of 0; its own value is then used, so that the
  // comparisons below have something to measure against. An invoice with a total keeps it,
  // transfer or not.
  if (total == 0 && NFE_transferenciaICMS == 1)
    total = ValorNotaTransferenciaICMS(chave);
  // 6.
  if (coberto(false) < total) {
    // The dialog serves twice. First, unseen, its list lets VinculaAdiantamentosOrdemCompra tie
    // the advances of the delivered orders. It is then shown if the invoice is still not fully
    // covered and advances are left to choose from. It is created without an owner, so it must be
    // freed by hand on both ways out.
    auto* a = zorda::ui::create<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(nullptr);
    try {
      a->vSequencialNotaEntrada = chave;
      // Lets the dialog refresh the titles list behind it after tying an advance. The key is
      // captured by value, so the callback does not depend on the current row of MainTable.
      a->depoisDeVincular = [this, chave]() { reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave); };
      a->abre(MainTable->fieldByName(QStringLiteral("CGC_FORNECEDOR")).value(), MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
      VinculaAdiantamentosOrdemCompra(*a, total, chave);
      if (coberto(false) < total && !a->Q_Titulo_Adiantamento.isEmpty())
        a->ShowModal();
    } catch (...) {
      a->Free();
      throw;
    }
    a->Free();
  }
  // 7.
  const double usado = coberto(true);
  // Both refusals end the add, though the invoice has been saved and advances may be tied by now.
  // When usado equals total neither applies: the free amount is 0, no title is created, and the
  // method still goes on to the offsets and the reload.
  if (usado == 0 && total == 0)
    recusa(QStringLiteral("Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!"));
  if (usado > total)
    recusa(QStringLiteral("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"));
  // On the decimals the NUMBERs hold: 1000.10 less 0.57 is 999.53, where double lands beside it.
  const ora::Exact disponivel = ora::Exact::fromNumber(total) - ora::Exact::fromNumber(usado);
  // 8.
  const int compensacao = ofereceCompensacao();
  // Cleared before any title is created, so that 0 means "this add stored no title" when
  // compensaNovoTitulo reads it. A value left from an earlier click would tie the offsets to the
  // wrong title.
  ultimoTituloCriado = 0;
  // 9.
  auto r = consulta::abre(R"(SELECT /*PRG #1754*/ NVL(SUM(T.IMPOSTO_CREDITADO), 0) FROM ZORDA_MAT.TRIBUTACAO_ENTRADA T
  JOIN ZORDA_FIS.TIPO_IMPOSTO TI ON TI.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO
WHERE T.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(TI.RETENCAO_FONTE, 0) = 1
  AND ((NVL(TI.GERA_TITULO_PAGAR, 0) = 1 AND NVL(TI.CONSIDERA_VALOR_FINANCEIRO, 0) = 1) OR NVL(TI.GERA_TITULO_PAGAR, 0) = 0))",
                          {{"NOTA", chave}});
  // Withheld tax that lowers what the supplier gets: taxes that raise no payable, and those that
  // raise one and are marked to count in the financial value. With 400.00 free and 25.00 withheld,
  // 375.00 is positive and a title is made; with 25.00 free the difference is 0 and the creation
  // is skipped without a message.
  const ora::Exact retido = ora::Exact::fromNumber(r->field(0).asFloat());
  // 10. To the cent, halves to even, as Arredonda does to a decimal.
  if (disponivel.rounded(2, ora::Rounding::HalfEven) - retido.rounded(2, ora::Rounding::HalfEven) > ora::Exact()) {
    // 11.
    const double empresaAtual = zorda::framework::RetornaEmpresa().toDouble();
    // The local company is looked for in three places: the parameter of the company in use, then
    // the user's own setting for the invoice's company, and at last the company in use itself.
    // Note that the first query goes by the company in use and the second by the invoice's. MAX
    // returns one row even when nothing matches, so a null test is enough.
    auto l = consulta::abre("SELECT /*PRG #1754*/ MAX(CODIGO_EMPRESA_LOCAL_TIT_PAGAR) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                            {{"EMPRESA", empresaAtual}});
    QVariant local = l->field(0).value();
    if (local.isNull() || !local.isValid()) {
      auto u = consulta::abre("SELECT /*PRG #1754*/ MAX(CODIGO_EMPRESA_LOCAL) FROM ZORDA_FIN.PARAMETRO_LOCAL_COBRANCA"
                              " WHERE USUARIO = TRIM(USER) AND CODIGO_EMPRESA = :EMPRESA",
                              {{"EMPRESA", MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()}});
      local = u->field(0).value();
      if (local.isNull() || !local.isValid())
        local = empresaAtual;
    }
    // 12.
    double credor = MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
    // An invoice without a supplier code is owed to its customer, provided that the customer also
    // has the supplier relationship; otherwise the add is refused. The customer's code then serves
    // as the creditor's code in the title.
    if (credor == 0) {
      auto e = consulta::abre(R"(SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_VEN.ENTIDADE E
  JOIN ZORDA_VEN.RELACIONAMENTO_ENTIDADE R ON R.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN ZORDA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE
WHERE E.CODIGO_ENTIDADE = :CLIENTE AND TE.CODIGO_TIPO_ENTIDADE = 3)",
                              {{"CLIENTE", MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat()}});
      if (e->field(0).asFloat() == 0)
        recusa(QStringLiteral("Atenção! Este cliente não é um fornecedor!"));
      credor = MainTable->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    }
    // 13.
    auto plano = consulta::abre(kVerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    // The flag is the same on all rows of the query, so reading the first is enough. The two
    // methods take the amount differently: the single title gets it net of withheld tax, the plan
    // gets the free amount and the tax apart, since ValoresParcelasTransportadora works with both.
    if (plano->isEmpty() || plano->fieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asFloat() == 0) {
      // False means that posting the title was aborted, and the add ends at once: no offset is
      // tied and the list is not reloaded. A user who just closes the editor without saving gives
      // true.
      if (!geraTituloUnico(total, (disponivel - retido).toDouble(), credor, local))
        return;
    } else {
      geraPlanoTransportadora(*plano, disponivel.toDouble(), retido.toDouble(), credor, local);
    }
  }
  // 14.
  if (compensacao == 1)
    compensaNovoTitulo(chave, ultimoTituloCriado);
  // 15.
  reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave);
  // Run after the reload, so that it works on the new set of titles.
  habilitaDesabilitaCampos();
}

// For each delivered order, ties the first matching advance to the invoice without asking, and
// reports it. The dialog's list serves as the search table and is reopened after each order with
// its own parameters, so an advance tied for one order is read afresh for the next. The titles'
// payments are summed again at the start of each round, and orders are passed over once the
// invoice is covered.
void TF_Nota_Entrada_Detalhe_Novo::VinculaAdiantamentosOrdemCompra(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento& adiantamentos,
                                                                   double total, double chave) {
  zorda::data::Query& ordens = Q_Ordem_Compra_Entregue;
  // The delivered orders may not have been loaded yet, for instance when their tab was not
  // visited, so they are opened on demand. The loop leaves the query at its end.
  if (!ordens.isActive())
    reabre(ordens, "SEQUENCIAL_NOTA_ENTRADA", chave);
  zorda::data::Query& lista = adiantamentos.Q_Titulo_Adiantamento;
  for (ordens.first(); !ordens.eof(); ordens.next()) {
    // 1.
    auto c = consulta::abre("SELECT /*PRG #1754*/ NVL(SUM(VALOR_PAGO), 0) FROM ZORDA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                            {{"NOTA", chave}});
    // The database's sum read as the decimal of its parts: 0.57 and 1.13 paid cover 1.70.
    if (c->field(0).asCurrency() >= zorda::data::Currency::fromNumber(total))
      continue;
    // 2. The first advance raised from the order, when it is settled.
    const QString ano = ordens.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asString();
    const QString numero = ordens.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
    bool achou = false;
    for (lista.first(); !lista.eof() && !achou; lista.next())
      achou = lista.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asString() == ano &&
              lista.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString() == numero;
    if (achou) {
      lista.prior();
      if (!lista.fieldByName(QStringLiteral("DATA_BAIXA")).isNull()) {
        const double titulo = lista.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
        const QString numeroTitulo = lista.fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
        consulta::executa("UPDATE /*PRG #1754*/ ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                          {{"NOTA", chave}, {"TITULO", titulo}});
        // The amount in the message is read back from VENCIMENTOS_NOTA after the update, for this
        // invoice and this title. It is what the invoice uses of the advance, which need not be
        // the advance's full value.
        auto usado = consulta::abre("SELECT /*PRG #1754*/ NVL(SUM(VALOR_PAGO), 0) FROM ZORDA_MAT.VENCIMENTOS_NOTA"
                                    " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND SEQUENCIAL_TITULO_PAGAR = :TITULO",
                                    {{"NOTA", chave}, {"TITULO", titulo}});
        MessageDlg(QStringLiteral("Atenção! Adiantamento gerado a partir da Ordem de Compra ") + ano +
                       QStringLiteral("/") + numero + QStringLiteral(" incluído automaticamente.\rTítulo: ") +
                       numeroTitulo + QStringLiteral(" Valor Compensado: ") +
                       usado->field(0).asCurrency().format(QStringLiteral("0.00")),
                   TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      }
    }
    // 3.
    adiantamentos.abre(lista.paramByName(QStringLiteral("CGC_FORNECEDOR")).value(), lista.paramByName(QStringLiteral("CODIGO_EMPRESA")).value());
  }
}

// Returns the company's offset setting, not the user's answer: refusing the dialog, or having
// nothing open, still returns 1 when the setting is 1, and the caller then runs
// compensaNovoTitulo. Whether rows were added in the dialog is told by InseriuCompensacao.
int TF_Nota_Entrada_Detalhe_Novo::ofereceCompensacao() {
  zorda::data::DataSet& nota = *MainTable;
  auto p = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(UTILIZA_COMPENSACAO_FINANCEIRA), 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                          {{"EMPRESA", zorda::framework::RetornaEmpresa()}});
  const int modo = int(p->field(0).asFloat());
  // Reset before the early returns, so that an add which does not reach the dialog does not
  // inherit the answer of an earlier one.
  InseriuCompensacao = false;
  if (nota.fieldByName(QStringLiteral("DEVOLUCAO")).asFloat() != 0)
    return modo;
  zorda::framework::LimpaClausulaIn(3);
  if (modo != 1)
    return modo;
  const QVariant parceiro = nota.fieldByName(QStringLiteral("CODIGO_CLIENTE_FORNECEDOR")).value();
  // Adds up the open value of the partner's unsettled receivables. The partner's code is the
  // invoice's CODIGO_CLIENTE_FORNECEDOR. NVL makes the sum 0 when there are none, and the user is
  // then not asked at all.
  auto aberto = consulta::abre(R"(SELECT /*PRG #1754*/ NVL(SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER)), 0)
FROM ZORDA_FIN.TITULO_RECEBER R
WHERE R.CODIGO_CLIENTE = :CLIENTE AND R.DATA_BAIXA IS NULL AND ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) > 0)",
                               {{"CLIENTE", parceiro}});
  if (aberto->field(0).asFloat() <= 0)
    return modo;
  if (MessageDlg(QStringLiteral("Existem Títulos a Receber abertos a compensar. Deseja utiliza-los?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return modo;
  auto* d = zorda::ui::create<TF_Nota_Entrada_Detalhe_Titulos_Compensacao>(nullptr);
  try {
    d->vSequencialNotaEntrada = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    d->Q_Titulo_Compensacao.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(parceiro);
    d->Q_Titulo_Compensacao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    d->Q_Titulo_Compensacao.paramByName(QStringLiteral("MOEDA")).setValue(nota.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
    d->abre();
    // The sum above covers the partner's receivables in general, while this list is also given the
    // company and the currency of the invoice. It can therefore be empty after the user said yes,
    // and the dialog is then not shown.
    if (!d->Q_Titulo_Compensacao.isEmpty())
      d->ShowModal();
    // Copied before the dialog is freed, since the value lives in it.
    InseriuCompensacao = d->InseriuCompensacao;
  } catch (...) {
    d->Free();
    throw;
  }
  d->Free();
  return modo;
}

// Runs after the title is stored and gives it to the invoice's offset rows. titulo is the key kept
// in ultimoTituloCriado, or 0 when the add stored none.
void TF_Nota_Entrada_Detalhe_Novo::compensaNovoTitulo(double chave, double titulo) {
  // Without a title made by this add the offset rows keep their empty payable for the next add, which
  // fills them; they never take another title of the list.
  if (titulo != 0) {
    consulta::executa("UPDATE /*PRG #1754*/ ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO SET SEQUENCIAL_TITULO_PAGAR = :TITULO"
                      " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND SEQUENCIAL_TITULO_PAGAR IS NULL",
                      {{"TITULO", titulo}, {"NOTA", chave}});
    // Covers a later title of an invoice whose offsets already belong to an earlier one. If
    // receivables 10 and 11 are offset against title 500 and title 501 is added without new
    // offsets, the update above finds no empty row and the rows (10, 501) and (11, 501) are
    // inserted. DISTINCT sits in an inner query because Oracle does not accept NEXTVAL in a select
    // with DISTINCT.
    if (!InseriuCompensacao &&
        consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                       " AND SEQUENCIAL_TITULO_PAGAR = :TITULO",
                       {{"NOTA", chave}, {"TITULO", titulo}})
                ->field(0)
                .asFloat() == 0)
      consulta::executa(R"(INSERT /*PRG #1754*/ INTO ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,
  SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)
SELECT ZORDA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO.NEXTVAL, :NOTA, X.SEQUENCIAL_TITULO_RECEBER, :TITULO FROM (
  SELECT DISTINCT C.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO C WHERE C.SEQUENCIAL_NOTA_ENTRADA = :NOTA) X)",
                        {{"NOTA", chave}, {"TITULO", titulo}});
  }
  // Reloaded even without a new title, because the dialog may have added offset rows.
  if (compensacaoVisivel())
    reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
}

// Stores one title per instalment of the carrier's plan, each with its cost rows, without opening
// the editor. The amounts are worked out before the transaction starts, so what remains inside it
// is the writing. The query passed in is read to its end, and its cursor stays there.
void TF_Nota_Entrada_Detalhe_Novo::geraPlanoTransportadora(zorda::data::Query& plano, double disponivel, double retido, double credor,
                                                           const QVariant& local) {
  zorda::data::DataSet& nota = *MainTable;
  const double chave = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  const double empresa = nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  // 1.
  {
    auto q = consulta::abre(R"(SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C
  JOIN ZORDA_FIN.ESPECIE_TITULO_USUARIO U ON U.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO
WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND UPPER(TRIM(U.USUARIO)) = UPPER(TRIM(USER)))",
                            {{"CATEGORIA", nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).asFloat()}});
    // Here just the title type of the invoice's category counts. The single title also accepts the
    // company's default type, so a user may be refused on a carrier's invoice and not on another.
    if (q->field(0).asFloat() == 0)
      recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Por favor, verifique!"));
  }
  std::vector<ParcelaPlano> parcelas;
  QString criterio = QStringLiteral("T");
  int ultima = 0;
  // The criterion and the last instalment number belong to the carrier and repeat on each row. A
  // carrier without a plan gives one row with an empty number, which is skipped: parcelas then
  // stays empty, while the criterion has still been read.
  for (plano.first(); !plano.eof(); plano.next()) {
    criterio = plano.fieldByName(QStringLiteral("CRITERIO_APROVACAO_PARCELAS")).asString();
    ultima = int(plano.fieldByName(QStringLiteral("ULTIMA_PARCELA")).asFloat());
    if (plano.fieldByName(QStringLiteral("NUMERO")).isNull())
      continue;
    parcelas.push_back({int(plano.fieldByName(QStringLiteral("NUMERO")).asFloat()), plano.fieldByName(QStringLiteral("PERCENTUAL")).asFloat(),
                        int(plano.fieldByName(QStringLiteral("DIAS_VENCIMENTO")).asFloat())});
  }
  // The loop below goes by the number of amounts and uses the same position in parcelas. Unless
  // parcelas is empty, there must therefore be no more amounts than instalments, and both must be
  // in the same order. With an empty plan the amounts returned fall due on the entry date.
  const std::vector<double> valores = ValoresParcelasTransportadora(parcelas, disponivel, retido);
  auto param = consulta::abre("SELECT /*PRG #1754*/ MAX(SEQUENCIAL_ESPECIE_DEFAULT) ESPECIE, MAX(COMPLEMENTO_TITULO) COMPLEMENTO"
                              " FROM ZORDA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA",
                              {{"EMPRESA", empresa}});
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  // 2. The whole plan or none of it.
  const bool propria = !db.inTransaction();
  // A transaction is started if none is open, and the commit at the end is done in that case
  // alone. When a caller already has one open, the titles join it and the caller decides when to
  // commit.
  if (propria)
    db.startTransaction();
  try {
    for (size_t i = 0; i < valores.size(); ++i) {
      const double titulo = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR"));
      // The due date is counted from the entry date, not from the issue date: an invoice entered
      // on 10 March with an instalment of 30 days falls due on 9 April.
      const int dias = parcelas.empty() ? 0 : parcelas[i].diasVencimento;
      const QDateTime vencimento = nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().addDays(dias);
      // The procedure builds the title number from the invoice, the company's complement setting
      // and the invoice's complement. It is asked anew for each instalment, and its output
      // parameter holds a value after execProc, so the insert has to come later.
      zorda::data::StoredProc sp(&db);
      sp.setProcedureName(QStringLiteral("ZORDA_FIN.COMPLEMENTO_TITULO"));
      sp.params().createParam(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), zorda::data::FieldType::Float,
                              zorda::data::ParamDirection::Input).setAsFloat(chave);
      sp.params().createParam(QStringLiteral("P_COMPLEMENTO_TITULO"), zorda::data::FieldType::String, zorda::data::ParamDirection::Input)
          .setValue(param->fieldByName(QStringLiteral("COMPLEMENTO")).value());
      sp.params().createParam(QStringLiteral("p_numero_complemento"), zorda::data::FieldType::Float, zorda::data::ParamDirection::Input)
          .setValue(nota.fieldByName(QStringLiteral("NUMERO_COMPLEMENTO")).value());
      sp.params().createParam(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO"), zorda::data::FieldType::String,
                              zorda::data::ParamDirection::Output);
      sp.execProc();
      // :VENCIMENTO fills both the original and the current due date, so they start out equal and
      // a later change of the second can be seen. The charges are written as 0, not left null, as
      // the list's own insert does through NVL.
      consulta::executa(R"(INSERT /*PRG #1754*/ INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, DATA_EMISSAO,
  DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO, MULTA, MORA_DIARIA, DESCONTO, VALOR_PAGO, SEQUENCIAL_ESPECIE_TITULO,
  ORIGEM, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA,
  JUROS_MORA, CODIGO_EMPRESA_LOCAL)
VALUES (:TITULO, :CREDOR, :EMISSAO, :VENCIMENTO, :VENCIMENTO, :VALOR, :NUMERO, 0, 0, 0, 0, :ESPECIE, 'M', 0, 0, :EMPRESA, :INDICE, '.', 0,
  :NOTA, 0, 0, :LOCAL))",
                        {{"TITULO", titulo},
                         {"CREDOR", credor},
                         {"EMISSAO", nota.fieldByName(QStringLiteral("DATA_ENTRADA")).value()},
                         {"VENCIMENTO", vencimento},
                         {"VALOR", valores[i]},
                         {"NUMERO", sp.paramByName(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO")).value()},
                         {"ESPECIE", param->fieldByName(QStringLiteral("ESPECIE")).value()},
                         {"EMPRESA", empresa},
                         {"INDICE", nota.fieldByName(QStringLiteral("CODIGO_INDICE")).value()},
                         {"NOTA", chave},
                         {"LOCAL", local}});
      // Overwritten on each round, so after the loop it holds the last instalment. That is the
      // title to which compensaNovoTitulo ties the offsets of a plan.
      ultimoTituloCriado = titulo;
      // With criterion 'S' the first instalment of a plan with more than one is approved at once.
      // For instalments 1, 2 and 3 just number 1 gets situation 'A'. A plan with a single
      // instalment approves nothing, nor does criterion 'T', which the query gives to a carrier
      // without a setting.
      const bool aprova = criterio == QLatin1String("S") && !parcelas.empty() && parcelas[i].numero == 1 && ultima > 1;
      // Both versions generate the cost rows first. The approving one then updates the title in
      // replication mode and turns the mode off on success and on error alike, so that it does not
      // outlast the block. The condition on the situation avoids a second write to a title already
      // approved.
      consulta::executa(aprova ? R"(BEGIN
  ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO);
  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;
  BEGIN
    UPDATE ZORDA_FIN.TITULO_PAGAR SET SITUACAO_APROVACAO = 'A'
     WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO AND NVL(SITUACAO_APROVACAO, ' ') <> 'A';
  EXCEPTION WHEN OTHERS THEN
    ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;
    RAISE;
  END;
  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;
END;)"
                                      : R"(BEGIN
  ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:NOTA, :TITULO);
END;)",
                        {{"NOTA", chave}, {"TITULO", titulo}});
    }
    // 4.
    if (propria && db.inTransaction())
      db.commit();
  } catch (...) {
    if (db.inTransaction())
      db.rollback();
    throw;
  }
  // Shows the stored titles and puts the cursor on the last row of the list. The caller reloads it
  // once more after tying the offsets.
  reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave);
  Q_Titulo_Pagar.last();
}

namespace {

using zorda::finance::payables::F_Titulo_Pagar;
using zorda::finance::payables::F_Titulo_Pagar_Detalhe;
using zorda::finance::payables::TF_Titulo_Pagar;

// The payables list for one action, unseen: created with the application as owner, opened on one
// title (chave) or empty for inserting (chave 1), freed at the end.
class ListaTitulos {
 public:
  // Replaces the global F_Titulo_Pagar for as long as the object lives, so the payable screens
  // find this list through it. Two of these must not overlap, since the second would take the
  // pointer and clear it at its end. The callers keep the object in a local block for that reason.
  explicit ListaTitulos(double chave) {
    lista = zorda::ui::create<TF_Titulo_Pagar>(zorda::ui::TApplication::current());
    F_Titulo_Pagar = lista;
    lista->SQL_INICIAL_Filtro = lista->Q_TituloPagar.sql().text();
    lista->Q_Empresa.open();
    zorda::data::Query& q = lista->Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    q.paramByName(QStringLiteral("USUARIO")).setValue(zorda::framework::RetornaUsuario());
    // Open, settled and overdue titles are all let in, so the title asked for is found whatever
    // its state. If the query is still empty, the handlers below take it as a lack of rights to
    // that title.
    for (const char* c : {"ABERTO", "LIQUIDADO", "VENCIDO"})
      q.paramByName(QLatin1String(c)).setValue(QStringLiteral("S"));
    q.open();
  }
  ~ListaTitulos() {
    // The global is cleared before the form is freed, so nothing can reach the list through it
    // while it is being destroyed.
    F_Titulo_Pagar = nullptr;
    lista->Free();
  }
  TF_Titulo_Pagar* lista;
};

// The editor opened from the invoice: no "Novo", no origin choice.
void travaEditorTitulo() {
  // Without an editor there is nothing to lock. The menu item is hidden, disabled and stripped of
  // its shortcut, so that the key does not remain as a way round the hidden button.
  if (!F_Titulo_Pagar_Detalhe)
    return;
  F_Titulo_Pagar_Detalhe->B_Novo->setVisible(false);
  F_Titulo_Pagar_Detalhe->Novo1->Visible = false;
  F_Titulo_Pagar_Detalhe->Novo1->Enabled = false;
  F_Titulo_Pagar_Detalhe->Novo1->ShortCut = {};
  F_Titulo_Pagar_Detalhe->RG_Origem->setReadOnly(true);
  F_Titulo_Pagar_Detalhe->RG_Origem->setEnabled(false);
}

}  // namespace

// Prepares one title in an unseen payables list and hands it to the editor. valor is what the
// title is worth, net of withheld tax and earlier titles; total is the whole invoice and serves as
// the base for the discount and for the cost share. Depending on a setting the title is stored
// before the editor opens or left for the user to save there.
bool TF_Nota_Entrada_Detalhe_Novo::geraTituloUnico(double total, double valor, double credor, const QVariant& local) {
  DataSet& nota = *MainTable;
  const double chave = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  const double empresa = nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  // 1.
  {
    auto q = consulta::abre(R"(SELECT /*PRG #1754*/
  (SELECT COUNT(*) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C JOIN ZORDA_FIN.ESPECIE_TITULO_USUARIO U
     ON U.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO
   WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND UPPER(TRIM(U.USUARIO)) = UPPER(TRIM(USER))) CATEGORIA,
  (SELECT COUNT(*) FROM ZORDA_MAT.PARAMETRO_MATERIAIS P JOIN ZORDA_FIN.ESPECIE_TITULO_USUARIO U
     ON U.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_DEFAULT
   WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(TRIM(U.USUARIO)) = UPPER(TRIM(USER))) EMPRESA
FROM DUAL)",
                            {{"CATEGORIA", nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).asFloat()}, {"EMPRESA", empresa}});
    // One permission is enough: the type of the invoice's category or the company's default type.
    // The refusal comes when the user has neither, before the list is created or a key drawn.
    if (q->fieldByName(QStringLiteral("CATEGORIA")).asFloat() == 0 && q->fieldByName(QStringLiteral("EMPRESA")).asFloat() == 0)
      recusa(QStringLiteral("Espécie de Título não permitida para o usuário! Verifique!"), TMsgDlgType::mtError);
  }
  // 2.
  const QString proposta = propostaVencimento();
  // 3.
  ListaTitulos l(1);
  // Both names point into l, which frees the form when the method ends. They are valid on the ways
  // out below, but must not be kept beyond the method.
  TF_Titulo_Pagar* lista = l.lista;
  zorda::data::Query& q = lista->Q_TituloPagar;
  lista->titulo = true;
  q.insert();
  // The key is present right after the insert. It is kept because the query is closed and reopened
  // on it further down, and because the last check asks the database whether this title was
  // stored.
  const double k = q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
  // 4.
  q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave);
  q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(local);
  // 5.
  auto fin = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(DIAS_MINIMO_VENCIMENTO), 0) DIAS FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                            {{"EMPRESA", empresa}});
  const int diasMinimos = int(fin->field(0).asFloat());
  const QDateTime entrada = nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime();
  // 6.
  ora::Exact desconto;
  double taxa = 0;
  {
    auto p = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(GERA_DESC_TIT_ACORDO_COMERCIAL), 0) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                            {{"EMPRESA", empresa}});
    // The discount needs the company's setting and a sales order linked to the invoice by a return
    // record. The highest contractual rate among the items of those orders is used; with no such
    // order MAX gives null and there is no discount.
    if (p->field(0).asFloat() == 1) {
      auto t = consulta::abre(R"(SELECT /*PRG #1754*/ MAX(NVL(I.DESCONTO_CONTRATUAL, 0)) FROM ZORDA_VEN.ITEM_PEDIDO I
  JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B ON B.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA)",
                              {{"NOTA", chave}});
      if (!t->isEmpty() && !t->field(0).isNull()) {
        taxa = t->field(0).asFloat();
        // The rate has six places: exact, then to the cent with halves to even (0.2 % of 2.50 is
        // 0.005, no discount; double makes it 0.005000000000000000104 and gave one).
        desconto = (ora::Exact::fromNumber(taxa) * ora::Exact::fromNumber(total) * ora::Exact::fromUnits(1, 2))
                       .rounded(2, ora::Rounding::HalfEven);
      }
    }
  }
  // 7.
  QDateTime vencimento = diasMinimos > 0 ? entrada.addDays(diasMinimos) : entrada;
  // The proposal can move the due date later but not earlier. With entry on 10 March and a minimum
  // of 5 days the date is 15 March: a proposal of 12 March leaves it, one of 20 March replaces it.
  // A proposal that cannot be read as a date counts as today. The "S" tells the payable screens,
  // through NotaEntradaDoCabecalho, that a date was proposed.
  if (!proposta.isEmpty()) {
    InsereDataVencimentoTitulo = QStringLiteral("S");
    QDate d = QDate::fromString(proposta, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
      d = QDate::currentDate();
    if (QDateTime(d, QTime(0, 0)) > vencimento)
      vencimento = QDateTime(d, QTime(0, 0));
  } else {
    InsereDataVencimentoTitulo.clear();
  }
  // 8.
  q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(credor);
  q.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(entrada);
  q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setValue(vencimento);
  q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(vencimento);
  q.fieldByName(QStringLiteral("CODIGO_INDICE")).setValue(nota.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
  q.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("M"));
  q.fieldByName(QStringLiteral("VALOR")).setAsFloat(valor);
  q.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).setAsString(QStringLiteral("."));
  {
    auto e = consulta::abre("SELECT /*PRG #1754*/ CODIGO_EMPENHO FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :F",
                            {{"F", nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()}});
    q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(e->isEmpty() ? QVariant() : e->field(0).value());
  }
  if (desconto > ora::Exact()) {
    // The field takes the rate, marked "%", while the amount in desconto decides whether there is
    // a discount at all. A rate of 2 on a total of 500.00 gives 10.00, so 2 is stored. A rate so
    // small that the amount rounds to 0.00 stores nothing.
    q.fieldByName(QStringLiteral("DESCONTO")).setAsFloat(taxa);
    const QDateTime hoje(zorda::framework::RetornaDataServidor().date(), QTime(0, 0));
    // The discount is valid until the due date, or until today by the server's clock when the due
    // date has already passed.
    q.fieldByName(QStringLiteral("DATA_DESCONTO")).setValue(vencimento > hoje ? vencimento : hoje);
    q.fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).setAsString(QStringLiteral("%"));
  }
  // Descriptive columns are filled if the list's query has them, so that the editor can show them
  // before the row has been read back from the database.
  if (auto* f = q.findField(QStringLiteral("DESCRICAO_INDICE")))
    f->setValue(nota.fieldByName(QStringLiteral("DESCRICAO_INDICE")).value());
  {
    auto param = consulta::abre("SELECT /*PRG #1754*/ MAX(COMPLEMENTO_TITULO) FROM ZORDA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :EMPRESA",
                                {{"EMPRESA", empresa}});
    // Same numbering procedure as for the instalments of a carrier's plan, so both kinds of title
    // follow one scheme.
    zorda::data::StoredProc sp(&zorda::framework::DataModule_Library->Database1);
    sp.setProcedureName(QStringLiteral("ZORDA_FIN.COMPLEMENTO_TITULO"));
    sp.params().createParam(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), zorda::data::FieldType::Float, zorda::data::ParamDirection::Input)
        .setAsFloat(chave);
    sp.params().createParam(QStringLiteral("P_COMPLEMENTO_TITULO"), zorda::data::FieldType::String, zorda::data::ParamDirection::Input)
        .setValue(param->field(0).value());
    sp.params().createParam(QStringLiteral("p_numero_complemento"), zorda::data::FieldType::Float, zorda::data::ParamDirection::Input)
        .setValue(nota.fieldByName(QStringLiteral("NUMERO_COMPLEMENTO")).value());
    sp.params().createParam(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO"), zorda::data::FieldType::String, zorda::data::ParamDirection::Output);
    sp.execProc();
    q.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(sp.paramByName(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO")).value());
  }
  if (auto* f = q.findField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")))
    f->setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                               QStringLiteral("Codigo_Fornecedor"), QString(), credor));
  // 9.
  if (F_Titulo_Pagar_Detalhe)
    F_Titulo_Pagar_Detalhe->Novo1->ShortCut = {};
  // 10. With the setting the title is stored now; left unsaved in the editor it stays (what the
  // setting is for).
  if (RetornaConfig(QStringLiteral("insere_titulo_automatico_nf")).toInt() == 1) {
    // Nothing is stored for a value of zero or less. The row is cancelled, and the method carries
    // on to the editor and the final check, which finds no stored title.
    if (valor <= 0) {
      q.cancel();
    } else {
      // The list reads a title through its currency: one stored with a code the index table does not
      // hold could not be read back (the editor would open on an empty row) nor changed from the
      // invoice later, so nothing is stored.
      const QVariant moeda = q.fieldByName(QStringLiteral("CODIGO_INDICE")).value();
      if (moeda.isNull() ||
          consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_FIN.INDICE WHERE CODIGO_INDICE = :INDICE", {{"INDICE", moeda}})
                  ->field(0)
                  .asFloat() == 0) {
        // The inserted row is dropped before the refusal, so it is not left pending in the list
        // while the exception passes.
        q.cancel();
        recusa(QStringLiteral("Moeda Inválida"));
      }
      try {
        // An abort raised while posting means the refusal has been dealt with, so it is turned
        // into false and the caller stops quietly. Other exceptions go on to the caller.
        q.post();
      } catch (const EAbort&) {
        return false;
      }
      zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
      const bool propria = !db.inTransaction();
      if (propria)
        db.startTransaction();
      try {
        // Posting has so far put the row in the cache; this writes it to the database. The commit
        // is done just when the transaction was started here, and the same holds for the rollback
        // before the error is passed on.
        q.applyUpdates();
        if (propria)
          db.commit();
      } catch (...) {
        if (propria && db.inTransaction())
          db.rollback();
        throw;
      }
      // The cache is cleared after the write has succeeded, not before, so a failed write does not
      // pass for a stored one. The title is then read back by its key, which gives the values as
      // the database holds them, and put in edit for the editor.
      q.commitUpdates();
      q.close();
      q.paramByName(QStringLiteral("CHAVE")).setValue(k);
      q.open();
      q.edit();
      // Done after the title is stored, because the cost row refers to it by key. The value is the
      // one read back, so that the share is worked out on what was really stored.
      insereCustoTituloUnico(k, total, q.fieldByName(QStringLiteral("VALOR")).asFloat());
    }
  }
  // 11.
  if (F_Titulo_Pagar_Detalhe) {
    // The editor shows the current row of the unseen list: the stored title in edit, or the
    // inserted row that still has to be saved when the setting is off. The lock is applied right
    // before showing it.
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    travaEditorTitulo();
    F_Titulo_Pagar_Detalhe->ShowModal();
  }
  // 12. The title counts as made by this add when it is stored.
  if (consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K", {{"K", k}})
          ->field(0)
          .asFloat() > 0)
    ultimoTituloCriado = k;
  // True also when the user left the editor without saving. ultimoTituloCriado then keeps the 0 it
  // was given at the start of the add.
  return true;
}

// Writes the single title's cost row for the first delivered order that has a commitment. It
// leaves quietly when the cost start date is not configured, when the entry date is missing, or
// when total is not positive; the last also protects the division below.
void TF_Nota_Entrada_Detalhe_Novo::insereCustoTituloUnico(double titulo, double total, double valor) {
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  const zorda::data::Field& entrada = MainTable->fieldByName(QStringLiteral("DATA_ENTRADA"));
  if (inicio.isNull() || inicio.toString().trimmed().isEmpty() || entrada.isNull() || total <= 0)
    return;
  // Invoices entered before the configured start get no cost row; one entered exactly at the start
  // does.
  if (inicio.toDateTime() > entrada.asDateTime())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  auto c = consulta::abre(kCustoOrdemEntregue, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
  if (c->isEmpty())
    return;
  // A missing or zero index value counts as 1, so the order's value is used as it stands. For an
  // order of 300.00 at factor 1, a title of 950.00 and an invoice of 1000.00, the share is 300 x 1
  // x 950 / 1000 = 285.00. Multiplying before dividing keeps rounding to one step at the end.
  double fator = c->fieldByName(QStringLiteral("FATOR")).asFloat();
  if (c->fieldByName(QStringLiteral("FATOR")).isNull() || fator == 0)
    fator = 1;
  // The order's share of the title from the exact quotient, to the cent with halves to even.
  const double parte = (ora::Exact::fromNumber(c->fieldByName(QStringLiteral("VALOR_ORDEM")).asFloat()) * ora::Exact::fromNumber(fator) *
                        ora::Exact::fromNumber(valor))
                           .dividedBy(ora::Exact::fromNumber(total), 2, ora::Rounding::HalfEven)
                           .toDouble();
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  // Follows the same rule as the storing of the title: a transaction that was already open is
  // neither committed nor rolled back here.
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  try {
    consulta::executa(R"(INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,
  CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR) VALUES (ZORDA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :TITULO, :OBJETO, :EMPENHO, :VALOR))",
                      {{"TITULO", titulo},
                       {"OBJETO", c->fieldByName(QStringLiteral("OBJETO")).value()},
                       {"EMPENHO", c->fieldByName(QStringLiteral("EMPENHO")).value()},
                       {"VALOR", parte}});
    if (propria)
      db.commit();
  } catch (...) {
    if (propria && db.inTransaction())
      db.rollback();
    throw;
  }
}

// Returns a due date as dd/MM/yyyy text, or an empty text for no proposal; geraTituloUnico parses
// that same format, so both must change together. Sales orders behind a return come first, then
// the payment agreed for a delivered purchase order, then the company's minimum days. Days count
// from the issue date, whereas the earliest date in geraTituloUnico counts from the entry date.
QString TF_Nota_Entrada_Detalhe_Novo::propostaVencimento() {
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  // The list under key 70 is emptied first, because the query below joins all its rows and
  // leftovers of an earlier call would bring in foreign orders.
  zorda::framework::LimpaClausulaIn(70);
  const QDateTime emissao = MainTable->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime();
  if (Q_BO.isActive() && !Q_BO.isEmpty()) {
    for (Q_BO.first(); !Q_BO.eof(); Q_BO.next())
      zorda::framework::InsereClausulaIn(70, Q_BO.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
    // The loop ran the query to its end, so the cursor is put back on the first row for the
    // screen.
    Q_BO.first();
    auto q = consulta::abre(R"(SELECT /*PRG #1754*/ MIN(PC.QUANTIDADE_DIAS) FROM ZORDA.CLAUSULA_IN CI
  JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = CI.NUMERO
  JOIN ZORDA_VEN.PARCELA_CONDICAO PC ON PC.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
WHERE CI.CHAVE = 70)",
                            {});
    // MIN gives null when no order has a payment condition with instalments. The method ends here
    // either way: once return records exist, the purchase orders are not consulted.
    if (q->field(0).isNull())
      return QString();
    // The shortest term wins: with terms of 30 and 60 days and an issue date of 1 March, the
    // proposal is 31/03.
    return emissao.addDays(int(q->field(0).asFloat())).toString(QStringLiteral("dd/MM/yyyy"));
  }
  if (Q_Ordem_Compra_Entregue.isActive() && !Q_Ordem_Compra_Entregue.isEmpty()) {
    // The payment agreed in the purchase process of a delivered order that falls due first; payments
    // made before the invoice (negative days) propose nothing.
    auto p = consulta::abre(kPagamentoCompraSugerido, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    if (!p->isEmpty() && !p->field(0).isNull())
      return emissao.addDays(int(p->field(0).asFloat())).toString(QStringLiteral("dd/MM/yyyy"));
    // Reached when delivered orders exist but no agreed payment was found. Zero days are no
    // proposal here, whereas 0 days found in an agreed payment propose the issue date itself.
    auto q = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(DIAS_MINIMO_VENCIMENTO), 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                            {{"EMPRESA", MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()}});
    if (q->field(0).asFloat() > 0)
      return emissao.addDays(int(q->field(0).asFloat())).toString(QStringLiteral("dd/MM/yyyy"));
  }
  return QString();
}

// Opens the current title through the payables list, which applies its own rights, and reloads the
// invoice's list afterwards even when the user was refused. The test at the top repeats the
// button's state, so a direct call is stopped as well.
void TF_Nota_Entrada_Detalhe_Novo::b_modifica_vencimentoClick(TComponent*) {
  if (!b_modifica_vencimento->isEnabled() || !Q_Titulo_Pagar.isActive() || Q_Titulo_Pagar.isEmpty())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  // 1.
  flag = QStringLiteral("Modifica");
  setImportandoXML(false);
  {
    // 2.
    ListaTitulos l(Q_Titulo_Pagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    // The list was opened on the key of a title that the invoice's list does show. Finding no row
    // is therefore taken as the user having no right to it.
    if (l.lista->Q_TituloPagar.isEmpty()) {
      // 4.
      MessageDlg(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    } else {
      // 3.
      travaEditorTitulo();
      const QString sit = situacao();
      // In situations C, F and R the editor is told that the invoice is closed. The flag has to be
      // set before B_AlteraClick, which starts the editing.
      if (sit == QLatin1String("C") || sit == QLatin1String("F") || sit == QLatin1String("R")) {
        F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado = true;
      } else {
        // Titles of an automatic freight plan are treated as those of a closed invoice although it
        // is still open, since their amounts and dates come from the carrier's plan.
        auto plano = consulta::abre(kVerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
        F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado =
            !plano->isEmpty() && plano->fieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asFloat() == 1;
      }
      // The unseen list lives in this block and is freed at its closing brace, before the
      // invoice's own list is reloaded.
      l.lista->B_AlteraClick(l.lista);
    }
  }
  // 5.
  reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave);
}

// Takes one of three ways. On a carrier's invoice with automatic titles all of them go, whichever
// row is selected. A title of another origin than 'A' or 'T' is deleted through the payable
// editor. A title with origin 'A' or 'T' belongs elsewhere and just loses its tie to the invoice.
void TF_Nota_Entrada_Detalhe_Novo::b_exclui_vencimentoClick(TComponent*) {
  if (!b_exclui_vencimento->isEnabled() || !Q_Titulo_Pagar.isActive() || Q_Titulo_Pagar.isEmpty())
    return;
  const double chave = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  // Disabled while the work runs, so that a second click during a message or a dialog does not
  // start another removal. Each way out, the exceptions included, calls reabilita.
  b_exclui_vencimento->setEnabled(false);
  // Gives the button back if the list still has rows; after the last title is gone it stays
  // disabled, as there is nothing to delete.
  const auto reabilita = [this]() {
    if (Q_Titulo_Pagar.isActive() && !Q_Titulo_Pagar.isEmpty())
      b_exclui_vencimento->setEnabled(v_credito_icms_ativo_permanente == 0);
  };
  try {
    // 1. The carrier plan goes whole; borrowed titles are only untied.
    auto plano = consulta::abre(kVerificaTransportadora, {{"SEQUENCIAL_NOTA_ENTRADA", chave}});
    if (!plano->isEmpty() && plano->fieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asFloat() != 0) {
      // The order of the three statements counts. Borrowed titles are untied first, and that
      // update finds some of them through VENCIMENTOS_NOTA, so their rows there are removed after
      // it. The last delete then meets the invoice's own titles alone; a null origin counts as 'M'
      // and is deleted too. The block commits by itself, so the change is final once it returns.
      consulta::executa(R"(BEGIN
  UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL
   WHERE ORIGEM IN ('A', 'T') AND (SEQUENCIAL_NOTA_ENTRADA = :NOTA
      OR SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM ZORDA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :NOTA));
  DELETE FROM ZORDA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA
     AND SEQUENCIAL_TITULO_PAGAR IN (SELECT T.SEQUENCIAL_TITULO_PAGAR FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.ORIGEM IN ('A', 'T'));
  DELETE FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(ORIGEM, 'M') NOT IN ('A', 'T');
  COMMIT;
END;)",
                        {{"NOTA", chave}});
      reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave);
      reabilita();
      if (compensacaoVisivel())
        reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
      return;
    }
    const QString origem = Q_Titulo_Pagar.fieldByName(QStringLiteral("ORIGEM")).asString();
    const double titulo = Q_Titulo_Pagar.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    if (origem != QLatin1String("A") && origem != QLatin1String("T")) {
      // 2.
      const QVariant tributacao = Q_Titulo_Pagar.fieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).value();
      // The tax row's key was read just above because after the deletion the current row is gone
      // or is another title. The tax update runs on success, on refusal and on error; on error the
      // exception is passed on after it.
      try {
        ListaTitulos l(titulo);
        if (l.lista->Q_TituloPagar.isEmpty()) {
          MessageDlg(QStringLiteral("Usuário não possui direitos para excluir este vencimento !"), TMsgDlgType::mtInformation,
                     TMsgDlgBtn::mbOK);
        } else {
          l.lista->v_origem = QStringLiteral("O");
          zorda::data::Query* titulos = &Q_Titulo_Pagar;
          // The editor is pointed at the invoice's own list and not at the unseen one, so the
          // deletion acts on the row selected on the screen. The unseen list has served to check
          // the rights and to supply the editor.
          F_Titulo_Pagar_Detalhe->MainTable = titulos;
          F_Titulo_Pagar_Detalhe->ExcluiRegistro(titulos);
        }
      } catch (...) {
        atualizaImpostoTitulo(chave, tributacao);
        throw;
      }
      // 3. Whatever happened before.
      atualizaImpostoTitulo(chave, tributacao);
      // 4.
      reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave);
      habilitaDesabilitaCampos();
      reabilita();
      if (compensacaoVisivel())
        reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
      return;
    }
    // 3.
    if (origem == QLatin1String("A") &&
        MessageDlg(QStringLiteral("Deseja DESVINCULAR o título de adiantamento da Nota?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
    // Origin 'A' has been confirmed by now, and a "no" has left through Abort; origin 'T' comes
    // here without a question. The title itself is kept: its reference to the invoice is cleared
    // and its row in VENCIMENTOS_NOTA is deleted, both in one block that commits at its end.
    consulta::executa(R"(BEGIN
  UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO;
  DELETE FROM ZORDA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_FORNECEDOR = :FORNECEDOR
     AND SEQUENCIAL_TITULO_PAGAR = :TITULO;
  COMMIT;
END;)",
                      {{"TITULO", titulo}, {"NOTA", chave}, {"FORNECEDOR", Q_Titulo_Pagar.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()}});
    reabre(Q_Titulo_Pagar, "SEQUENCIAL_NOTA_ENTRADA", chave);
  } catch (...) {
    // Reached by the user's "no" as well as by real errors, so the button is usable again in both
    // cases before the exception goes on.
    reabilita();
    throw;
  }
  reabilita();
  if (compensacaoVisivel())
    reabre(Q_Titulo_Compensacao, "SEQUENCIAL_NOTA_ENTRADA", chave);
}

// Recalculates the tax data of the invoice after a deletion attempt. The company is taken from the
// current title, or from the invoice when the deletion has left the list empty. A title without a
// tax row passes 0 instead of null.
void TF_Nota_Entrada_Detalhe_Novo::atualizaImpostoTitulo(double chave, const QVariant& tributacao) {
  const QVariant empresa = Q_Titulo_Pagar.isActive() && !Q_Titulo_Pagar.isEmpty() ? Q_Titulo_Pagar.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                                                  : MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  // The block commits, so the recalculation is kept even when the caller goes on to rethrow an
  // error.
  consulta::executa(R"(BEGIN
  ZORDA_FIN.PKG_TITULO_PAGAR.ATUALIZAIMPOSTOTITULODATAPGTO(:p_sequencial_nota_entrada, :p_seq_tributacao_entrada, :p_codigo_empresa);
  COMMIT;
END;)",
                    {{"p_sequencial_nota_entrada", chave},
                     {"p_seq_tributacao_entrada", tributacao.isNull() || !tributacao.isValid() ? 0.0 : tributacao.toDouble()},
                     {"p_codigo_empresa", empresa}});
}

namespace {

// The header as the payable screens see it while it exists.
class NotaEntradaDoCabecalho : public zorda::finance::payables::NotaEntradaEmUso {
 public:
  // Keeps a plain pointer to the header and does not own it, so the object must not be used after
  // the header is gone. instalaNotaEntradaEmUso sees to that by keeping it in the header itself.
  explicit NotaEntradaDoCabecalho(TF_Nota_Entrada_Detalhe_Novo* c) : c_(c) {}
  // Reads straight through to the header on each call, so the payable screens see the current row,
  // flag and date mark and not a copy. It needs MainTable to be set, which the installed function
  // tests before handing the object out.
  zorda::data::DataSet& nota() override { return *c_->MainTable; }
  QString flag() const override { return c_->flag; }
  QString insereDataVencimentoTitulo() const override { return c_->InsereDataVencimentoTitulo; }

 private:
  TF_Nota_Entrada_Detalhe_Novo* c_;
};

}  // namespace

// Makes the header known to the payable screens, or withdraws it. What is installed is a function
// asked on each use, so the answer can turn to null when the header goes away or has no table yet.
// On withdrawal the function is replaced before the object is released.
void TF_Nota_Entrada_Detalhe_Novo::instalaNotaEntradaEmUso(bool instala) {
  zorda::ui::TApplication* app = zorda::ui::TApplication::current();
  if (!instala) {
    zorda::finance::payables::setNotaEntradaEmUso(app, {});
    notaEmUso_.reset();
    return;
  }
  notaEmUso_ = std::make_shared<NotaEntradaDoCabecalho>(this);
  // The application keeps the function, so it holds a weak reference: a shared one would keep the
  // object alive after the header that it points to.
  std::weak_ptr<zorda::finance::payables::NotaEntradaEmUso> fraco = notaEmUso_;
  zorda::finance::payables::setNotaEntradaEmUso(app, [fraco]() -> zorda::finance::payables::NotaEntradaEmUso* {
    auto forte = fraco.lock();
    // The raw pointer returned stays good after the local shared pointer ends, because the header
    // still owns the object through notaEmUso_. Callers should use it at once and ask again the
    // next time.
    return forte && F_Nota_Entrada_Detalhe_Novo && F_Nota_Entrada_Detalhe_Novo->MainTable ? forte.get() : nullptr;
  });
}

}  // namespace zorda::purchasing::inbound
