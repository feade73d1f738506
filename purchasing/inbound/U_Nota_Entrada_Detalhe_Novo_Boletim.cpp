// The header's "Boletim Ocorrência": customer-return reports tied to the return invoice and untied
// from it, the invoice's totals built from their items, the card rule that forces a refund and the
// check that a financial rule was chosen. The tie and untie statements run on their own; when a later
// step fails, a compensating statement gives the report its previous link back.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;

namespace {

// The header's total after a report is tied or untied: the decimals summed, to the cent with halves
// to even.
double centavos(const ora::Exact& v) {
  // The sum is made in decimals, so the binary residue of adding doubles does not reach the
  // rounding. 10.125 becomes 10.12 and 10.135 becomes 10.14.
  return v.rounded(2, ora::Rounding::HalfEven).toDouble();
}

// The report's product total: per (product, unit price, unit) the weight (kilograms) or the quantity
// times the price, rounded to cents, summed per outgoing invoice of its order; the first row counts.
constexpr const char* kTotalBoletim = R"(SELECT /*PRG #1754*/ X.CODIGO_CLIENTE, SUM(X.VALOR) TOTAL_PRODUTOS FROM (
  SELECT NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,
    ROUND(SUM(CASE WHEN NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN NVL(I.PESO, 0) ELSE NVL(I.QUANTIDADE, 0) END
      * NVL(I.VALOR_UNITARIO, 0)), 2) VALOR
  FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B
  JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  LEFT JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND NS.CODIGO_CLIENTE = B.CODIGO_CLIENTE
  WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO
  GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, B.SEQUENCIAL_PEDIDO, B.CODIGO_CLIENTE, I.SEQUENCIAL_PRODUTO, I.VALOR_UNITARIO,
    NVL(I.CODIGO_UNIDADE_MEDIDA, 'KG')) X
GROUP BY X.SEQUENCIAL_NOTA_SAIDA, X.SEQUENCIAL_PEDIDO, X.CODIGO_CLIENTE)";

// The free reports of the invoice's company and client (by code or by the head office's CNPJ).
constexpr const char* kPesquisaBoletins = R"(SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV "Número", B.DATA "Data",
  B.SEQUENCIAL_PEDIDO "Pedido", DECODE(B.GERA_RECEPCAO_FISICA, 1, 'Sim', 'Não') "Efetuar Devolução Física",
  C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE
WHERE NVL(B.NOTA_ENTRADA, 0) = 0 AND B.OPERACAO <> 'R' AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA
  AND (C.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC_CLIENTE))";

// Run before a report is tied, since one without items would add nothing to the invoice.
constexpr const char* kItensBoletim = R"(SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B
JOIN ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :BO AND B.OPERACAO <> 'R')";

// With MARCA 1 the report is also flagged in NOTA_ENTRADA, and the search in kPesquisaBoletins,
// which wants that flag at 0 or null, no longer offers it. With MARCA 0 the flag keeps its value
// and just the link is written.
constexpr const char* kVincula = R"(UPDATE /*PRG #1754*/ ZORDA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = :NOTA,
  NOTA_ENTRADA = CASE WHEN :MARCA = 1 THEN 1 ELSE NOTA_ENTRADA END
WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO AND OPERACAO <> 'R')";

// The reverse of kVincula. It must get the same MARCA as the tie, or the flag and the link would
// part ways.
constexpr const char* kDesvincula = R"(UPDATE /*PRG #1754*/ ZORDA_VEN.BOLETIM_OCORRENCIA_DEV SET SEQUENCIAL_NOTA_ENTRADA = NULL,
  NOTA_ENTRADA = CASE WHEN :MARCA = 1 THEN 0 ELSE NOTA_ENTRADA END
WHERE ID_BOLETIM_OCORRENCIA_DEV = :BO AND OPERACAO <> 'R')";

// Looks at the links stored in the database, so a report counts after kVincula has run. The kind
// of charge is that of the report's sales order.
constexpr const char* kBoletimCartao = R"(SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B
JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
JOIN ZORDA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
WHERE B.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.TIPO = 'CT')";

QString mensagemDe(const std::exception& e) { return QString::fromUtf8(e.what()); }

}  // namespace

// Both buttons start disabled; controlaBotoesBoletim turns them on when the state of the header
// allows it.
void TF_Nota_Entrada_Detalhe_Novo::montaBoletins(QVBoxLayout* grupo) {
  auto* l = new QHBoxLayout();
  grdBO = new TcxGridDBTableView(this, grpBoletimOcorrencia, QStringLiteral("grdBO"));
  grdBO->ReadOnly = true;
  std::vector<TColumn> colunas{readOnlyColumn("ID_BOLETIM_OCORRENCIA_DEV", "B.O.", 60), readOnlyColumn("DATA", "Data", 80),
                               readOnlyColumn("SEQUENCIAL_PEDIDO", "Pedido", 70), readOnlyColumn("NF", "N.F.", 70),
                               readOnlyColumn("TIPO_DEVOLUCAO", "Tipo Devolução", 90)};
  grdBO->setColumns(colunas);
  grdBO->setDataSource(&DS_BO);
  l->addWidget(grdBO, 1);
  auto* lb = new QVBoxLayout();
  SpeedButton8 = new TSpeedButton(this, grpBoletimOcorrencia, QStringLiteral("SpeedButton8"), QStringLiteral("Adiciona registro "));
  SpeedButton9 = new TSpeedButton(this, grpBoletimOcorrencia, QStringLiteral("SpeedButton9"), QStringLiteral("Exclui registro "));
  lb->addWidget(SpeedButton8);
  lb->addWidget(SpeedButton9);
  lb->addStretch();
  l->addLayout(lb);
  grupo->addLayout(l);
  SpeedButton8->OnClick = [this](TComponent* s) { SpeedButton8Click(s); };
  SpeedButton9->OnClick = [this](TComponent* s) { SpeedButton9Click(s); };
  PopupBO = new TPopupMenu(this, QStringLiteral("PopupBO"));
  AdicionaBO1 = new TMenuItem(this, PopupBO, QStringLiteral("AdicionaBO1"), QStringLiteral("Adiciona"), zorda::ui::ShortCut(zorda::ui::VK_INSERT));
  ExcluiBO1 = new TMenuItem(this, PopupBO, QStringLiteral("ExcluiBO1"), QStringLiteral("Exclui"),
                            zorda::ui::ShortCut(zorda::ui::VK_DELETE, Qt::ControlModifier));
  // The handler checks the button first because the Insert shortcut can arrive while the button is
  // disabled.
  AdicionaBO1->OnClick = [this](TComponent* s) {
    if (SpeedButton8->isEnabled())
      SpeedButton8Click(s);
  };
  ExcluiBO1->OnClick = [this](TComponent* s) {
    if (SpeedButton9->isEnabled())
      SpeedButton9Click(s);
  };
  grdBO->PopupMenu = PopupBO;
  SpeedButton8->setEnabled(false);
  SpeedButton9->setEnabled(false);
}

// Both buttons share one rule: the header in edit, or in insert when the caller allows it, and
// solicita_boletim_ocorrencia equal to 1. A header in insert with tambemInserindo false leaves
// them disabled.
void TF_Nota_Entrada_Detalhe_Novo::controlaBotoesBoletim(bool tambemInserindo) {
  // Can be called before montaBoletins has created the buttons or while there is no header
  // dataset.
  if (!SpeedButton8 || !MainTable)
    return;
  const DataSetState estado = MainTable->state();
  const bool pode = (estado == DataSetState::Edit || (tambemInserindo && estado == DataSetState::Insert)) &&
                    solicita_boletim_ocorrencia == 1;
  SpeedButton8->setEnabled(pode);
  SpeedButton9->setEnabled(pode);
}

// Changes the header's fields in memory and saves nothing, so the header must accept writes.
// Whether a report is already tied decides between adding to the totals and replacing them, so it
// has to run before the new tie is made.
void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(bool Adiciona, double BO) {
  auto t = consulta::abre(kTotalBoletim, {{"BO", BO}});
  // A report that gives no row counts as 0 and leaves the sums unchanged.
  const double total = t->isEmpty() ? 0 : t->fieldByName(QStringLiteral("TOTAL_PRODUTOS")).asFloat();
  zorda::data::Field& produtos = campoNota("TOTAL_PRODUTOS");
  zorda::data::Field& valorTotal = campoNota("VALOR_TOTAL");
  if (Adiciona && temBoletimVinculado()) {
    // A further report adds to the total: 150.00 plus a report of 49.90 gives 199.90. The client
    // and the issue date were settled by the first report and are not touched.
    produtos.setAsFloat(centavos(ora::Exact::fromNumber(produtos.asFloat()) + ora::Exact::fromNumber(total)));
    // The invoice total is set equal to the product total and not summed separately, so the two
    // cannot drift apart.
    valorTotal.setAsFloat(produtos.asFloat());
  } else if (Adiciona) {
    if (!t->isEmpty()) {
      // The first report decides the client. ParceiroExit is then called as if the user had left
      // the partner field, so that what depends on the client follows.
      campoNota("CODIGO_CLIENTE").setAsString(t->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString());
      ParceiroExit(DBEdtCodigoParceiro);
    }
    // An issue date already typed is kept. Otherwise it becomes the server's date; the empty QTime
    // makes it midnight.
    if (campoNota("DATA_EMISSAO").isNull())
      campoNota("DATA_EMISSAO").setValue(QDateTime(zorda::framework::RetornaDataServidor().date(), QTime()));
    // For the first report the totals are replaced, not added to, so amounts that were there
    // before do not count.
    produtos.setAsFloat(total);
    valorTotal.setAsFloat(total);
  } else {
    // Untying takes the report's own total off again: 199.90 less 49.90 returns to 150.00.
    produtos.setAsFloat(centavos(ora::Exact::fromNumber(produtos.asFloat()) - ora::Exact::fromNumber(total)));
    valorTotal.setAsFloat(produtos.asFloat());
  }
}

bool TF_Nota_Entrada_Detalhe_Novo::BOPedidoCartao(double nota) {
  return consulta::abre(kBoletimCartao, {{"NOTA", nota}})->field(0).asFloat() > 0;
}

// Run after each tie or untie, because the reports tied at that moment decide whether the rule is
// free or forced. When the choice is not shown, nothing changes.
void TF_Nota_Entrada_Detalhe_Novo::ajustaRegraFinanceira() {
  if (!rgRegraFinanceira->isVisibleTo(this))
    return;
  // Enabled first, so that untying the last card report gives the choice back to the user.
  rgRegraFinanceira->setEnabled(true);
  if (BOPedidoCartao(campoNota("SEQUENCIAL_NOTA_ENTRADA").asFloat())) {
    // The field can be written just while the header is in edit or insert; the group on screen is
    // set and locked in either case.
    if (editando())
      campoNota("REGRA_FINANCEIRA_DEVOLUCAO").setAsString(QStringLiteral("R"));
    rgRegraFinanceira->setItemIndex(0);
    rgRegraFinanceira->setEnabled(false);
  }
}

// Pending means three things at once: a report is tied, the choice is visible and nothing is
// chosen in it. The database is asked when the first test finds no tied report, so a stored link
// that it does not see still counts.
bool TF_Nota_Entrada_Detalhe_Novo::regraFinanceiraPendente() {
  const double nota = campoNota("SEQUENCIAL_NOTA_ENTRADA").asFloat();
  const bool temBoletim = temBoletimVinculado() ||
                          consulta::abre("SELECT /*PRG #1754*/ COUNT(*) FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV"
                                         " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND OPERACAO <> 'R'",
                                         {{"NOTA", nota}})
                                  ->field(0)
                                  .asFloat() > 0;
  return temBoletim && rgRegraFinanceira->isVisibleTo(this) && rgRegraFinanceira->ItemIndex() < 0;
}

// Returns quietly when there is nothing to choose; otherwise Abort ends the caller's operation as
// well, so it belongs before any step that must not happen without the rule.
void TF_Nota_Entrada_Detalhe_Novo::ValidaRegraFinanceira() {
  if (!regraFinanceiraPendente())
    return;
  MessageDlg(QStringLiteral("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  Abort();
}

// Ties one report: choose it, check its items, add its total, save the invoice if this is its
// first report, then write the link. A failure from the total onwards goes through desfaz, and
// every way out after the button check passes through fim.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(TComponent*) {
  if (!SpeedButton8->isEnabled())
    return;
  // Fixed once, so that the tie and its undoing use the same mark.
  const int marca = v_atualiza_boletim ? 1 : 0;
  // 6., after every outcome: the values and weights from the items, the item list and the rule.
  const auto fim = [this] {
    AtualizaValorNota();
    Valor_Total(nullptr);
    PesoNota();
    // vSelecao is raised just while the items are reloaded, and the catch lowers it before passing
    // the error on, so a failed reload does not leave it set.
    vSelecao = true;
    try {
      reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
    } catch (...) {
      vSelecao = false;
      throw;
    }
    vSelecao = false;
    ajustaRegraFinanceira();
  };
  QVariant escolha;
  if (zorda::framework::F_PesquisaGlobal5) {
    escolha = zorda::framework::F_PesquisaGlobal5->Open(
        QString::fromUtf8(kPesquisaBoletins),
        zorda::framework::ValoresPesquisa{{QStringLiteral("CODIGO_EMPRESA"), campoNota("CODIGO_EMPRESA").value()},
                                          {QStringLiteral("CODIGO_CLIENTE"), campoNota("CODIGO_CLIENTE").value()},
                                          {QStringLiteral("CGC_CLIENTE"), campoNota("CGC_CLIENTE").value()}},
        1, 2, 1, zorda::framework::pgWordSearch);
  }
  // Closing the search without a choice still recalculates the header and applies the rule.
  if (!consulta::escolhido(escolha)) {
    fim();
    return;
  }
  const double bo = escolha.toDouble();
  // Takes the focus off the product total before PreencherDados writes a new value to that field.
  if (DBEdtTotalProdutos->hasFocus())
    DBEdtValorServico->setFocus();
  if (consulta::abre(kItensBoletim, {{"BO", bo}})->field(0).asFloat() == 0) {
    MessageDlg(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // fim runs before Abort, because Abort throws and nothing after it would be executed.
    fim();
    Abort();
  }
  // Taken before PreencherDados changes them; desfaz has no other source for the old values.
  const QVariant produtos = campoNota("TOTAL_PRODUTOS").value();
  const QVariant total = campoNota("VALOR_TOTAL").value();
  // 5. The report free again and the invoice's values as they were.
  const auto desfaz = [&] {
    // Harmless when the failure came before kVincula: the report has no link to this invoice yet,
    // and the update leaves it without one.
    consulta::executa(kDesvincula, {{"BO", bo}, {"MARCA", marca}});
    // The save in the middle may have ended the edit, and the fields cannot be written then.
    if (editando()) {
      campoNota("TOTAL_PRODUTOS").setValue(produtos);
      campoNota("VALOR_TOTAL").setValue(total);
    }
  };
  try {
    // Read before PreencherDados and the tie, since afterwards this report itself could make the
    // answer different.
    const bool primeiro = !temBoletimVinculado();
    PreencherDados(true, bo);
    if (primeiro) {
      // A new invoice is stored now, so that the report can carry its key.
      if (!editando())
        MainTable->edit();
      salvaEmEdicao();
    }
    // The key is read again here, after the save, not taken from a copy made earlier. The link
    // goes in last, when the totals have been worked out without error.
    consulta::executa(kVincula, {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}, {"BO", bo}, {"MARCA", marca}});
    reabre(Q_BO, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  } catch (const EAbort&) {
    // A refusal the user has already been shown (the client's own checks).
    desfaz();
    // The recalculation follows the undoing, so it works on the restored values. The refusal is
    // then passed on to stop whatever called the button.
    fim();
    throw;
  } catch (const std::exception& e) {
    // Any other error is shown here and goes no further; the recalculation at the end runs as
    // after a success.
    desfaz();
    MessageDlg(QStringLiteral("Problemas ao adicionar o B.O.! ") + mensagemDe(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
  fim();
}

// Unties the selected report after a confirmation and takes its total off the header, which stays
// unsaved in edit. A closed or empty list has no report to untie.
void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(TComponent*) {
  if (!SpeedButton9->isEnabled() || !Q_BO.isActive() || Q_BO.isEmpty())
    return;
  const int marca = v_atualiza_boletim ? 1 : 0;
  // Kept in a variable because reloading Q_BO moves it off this row, and the catch still needs the
  // number.
  const double bo = Q_BO.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).asFloat();
  try {
    // A No skips the two changes, but the list and the financial rule are refreshed all the same.
    if (MessageDlg(QStringLiteral("Deseja excluir o registro selecionado?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      consulta::executa(kDesvincula, {{"BO", bo}, {"MARCA", marca}});
      PreencherDados(false, bo);
    }
    reabre(Q_BO, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
    // After the reload, so that a forced refund is lifted once no card order is left among the
    // reports.
    ajustaRegraFinanceira();
  } catch (const std::exception& e) {
    // Uses the same mark as the untie, so a flag that was cleared is set again together with the
    // link. The error is shown after that and not passed on.
    consulta::executa(kVincula, {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}, {"BO", bo}, {"MARCA", marca}});
    MessageDlg(QStringLiteral("Problemas ao excluir o B.O.! ") + mensagemDe(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

}  // namespace zorda::purchasing::inbound
