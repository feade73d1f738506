// The header's order groups: purchase orders linked through the order editor (with the link check
// before a link is stored), cattle purchase orders and fuel supply orders linked from a lookup, the
// purchase-order item history of the items tab and the read-only freight letter.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_OC_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

// The order's ID and issue date are not taken from the row. They are looked up from year and
// number, and MAX makes each subselect return exactly one value, null when no order matches. The
// parameters carry the dataset's field names, because the update object fills them from the row
// being stored.
constexpr const char* kOrdemCompraEntregueInsert = R"(INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE,
  SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA, DATA_EMISSAO, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA)
VALUES (ZORDA_MAT.SQ_ORDEM_COMPRA_ENTREGUE.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA,
  (SELECT MAX(O.ID_ORDEM_COMPRA) FROM ZORDA_MAT.ORDEM_COMPRA O WHERE O.ANO = :ANO_ORDEM_COMPRA AND O.NUMERO = :NUMERO_ORDEM_COMPRA),
  (SELECT MAX(O.DATA_EMISSAO) FROM ZORDA_MAT.ORDEM_COMPRA O WHERE O.ANO = :ANO_ORDEM_COMPRA AND O.NUMERO = :NUMERO_ORDEM_COMPRA),
  :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA))";
// The OLD_ parameters hold the values from before the edit and the plain ones the new values.
// Changing a link from 2024/15 to 2024/16 therefore searches for 15 and writes 16. The ID and the
// issue date are looked up again so that they follow the new order. The invoice key is not in the
// SET list, so a link stays with its invoice.
constexpr const char* kOrdemCompraEntregueUpdate = R"(UPDATE ZORDA_MAT.ORDEM_COMPRA_ENTREGUE SET
  ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA,
  ID_ORDEM_COMPRA = (SELECT MAX(O.ID_ORDEM_COMPRA) FROM ZORDA_MAT.ORDEM_COMPRA O WHERE O.ANO = :ANO_ORDEM_COMPRA AND O.NUMERO = :NUMERO_ORDEM_COMPRA),
  DATA_EMISSAO = (SELECT MAX(O.DATA_EMISSAO) FROM ZORDA_MAT.ORDEM_COMPRA O WHERE O.ANO = :ANO_ORDEM_COMPRA AND O.NUMERO = :NUMERO_ORDEM_COMPRA)
WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
  AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)";
// The link is found by invoice, year and number as they were read, not by its own sequence key.
// The purchase order itself is untouched.
constexpr const char* kOrdemCompraEntregueDelete = R"(DELETE FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE
WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA
  AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA)";

// The cattle orders with a value that this invoice does not hold yet, newest first.
constexpr const char* kPesquisaOrdensGado = R"(SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO "Número",
  TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999D90') "Valor", E.CODIGO_ENTIDADE "Código", E.NOME "Pecuarista", PR.DESCRICAO "Propriedade"
FROM ZORDA_PEC.ORDEM_COMPRA_GADO O
  LEFT JOIN ZORDA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
WHERE NVL(O.VALOR_TOTAL, 0) > 0
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO L
                   WHERE L.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO AND L.SEQUENCIAL_NOTA_ENTRADA = :NOTA)
ORDER BY O.DATA_ORDEM DESC, O.ID_ORDEM_COMPRA_GADO DESC)";
// The caller supplies the ID, drawn from the sequence just before the statement runs.
constexpr const char* kOrdemGadoInsert = R"(INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,
  SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) VALUES (:ID, :NOTA, :ORDEM))";
// Removes the link row by its own key; the cattle order stays and can be offered by the lookup
// again.
constexpr const char* kOrdemGadoDelete =
    "DELETE FROM ZORDA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :ID";

// The supplier's fuel orders that are neither cancelled nor held by an invoice.
constexpr const char* kPesquisaAbastecimentos = R"(SELECT /*PRG #1754*/ A.CODIGO_ORDEM_ABASTECIMENTO "Abastecimento",
  A.ID_CTE_VIAGEM "Viagem", V.DATA_EMISSAO "Data Emissão"
FROM ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO A LEFT JOIN ZORDA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM
WHERE A.DATA_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL AND A.CODIGO_FORNECEDOR = :FORNECEDOR)";
// A fuel order belongs to one invoice: it is taken only while it is still free.
constexpr const char* kVinculaAbastecimento = R"(UPDATE ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :NOTA
WHERE CODIGO_ORDEM_ABASTECIMENTO = :ORDEM AND SEQUENCIAL_NOTA_ENTRADA IS NULL)";
// Unlinking clears the invoice key instead of deleting a row. The order then counts as free again,
// both for the lookup and for the linking statement, which test that column for null.
constexpr const char* kDesvinculaAbastecimento =
    "UPDATE ZORDA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID";

// The items of the invoice's delivered orders with the current item's material.
constexpr const char* kItensOrdemCompra = R"(SELECT /*PRG #1754*/ I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA,
  I.CODIGO_MATERIAL, M.NOME NOME_MATERIAL, I.QUANTIDADE, I.QUANTIDADE_RECEBIDA, M.CODIGO_UNIDADE_MEDIDA, I.VALOR_UNITARIO, I.FRETE,
  NVL(I.VALOR_ICMS_ST, 0) + NVL(I.VALOR_IPI, 0) VALOR_IMPOSTOS, I.DESCONTO_VALOR, I.ACRESCIMO_VALOR, I.VALOR_TOTAL,
  I.ANO_ORDEM_COMPRA || '/' || I.NUMERO_ORDEM_COMPRA ANO_ORDEM, NVL(I.QUANTIDADE, 0) - NVL(I.QUANTIDADE_RECEBIDA, 0) QUANTIDADE_SALDO,
  I.CODIGO_MATERIAL || ' - ' || M.NOME MATERIAL
FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN ZORDA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA AND I.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA
  LEFT JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
WHERE E.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND I.CODIGO_MATERIAL = :CODIGO_MATERIAL
ORDER BY I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA, I.ID_ITEM_COMPRA)";

// The menu item owns no action of its own: it clicks the matching button, so the menu, its
// shortcut and the button share one handler and one enabled state. A null button gives an item
// that does nothing when chosen.
TMenuItem* itemMenu(TComponent* dono, TPopupMenu* menu, const QString& nome, const char* titulo, TShortCut atalho, TSpeedButton* botao) {
  auto* m = new TMenuItem(dono, menu, nome, QString::fromUtf8(titulo), atalho);
  // The button pointer is copied into the handler here, so the button must already exist when the
  // item is made and must live as long as the item.
  m->OnClick = [botao](TComponent*) {
    if (botao && botao->isEnabled())
      botao->Click();
  };
  return m;
}

}  // namespace

// Reads one numeric parameter of the invoice's company. A column name cannot be a bind parameter,
// so it is joined into the SQL text; pass a fixed column name from code, never typed text.
double TF_Nota_Entrada_Detalhe_Novo::parametroNotaEntrada(const char* coluna) const {
  auto q = consulta::abre(
      (QStringLiteral("SELECT /*PRG #1754*/ NVL(MAX(") + QLatin1String(coluna) +
       QStringLiteral("), 0) FROM ZORDA_MAT.NOTA_ENTRADA_PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"))
          .toUtf8()
          .constData(),
      {{"EMPRESA", MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
  // MAX without GROUP BY yields one row even when the company has no parameter record, and NVL
  // turns its null into 0. A missing record therefore reads the same as a stored 0, which the
  // order checks take as "one order only".
  return q->field(0).asFloat();
}

// The linking handlers call this before they store a link, because a link refers to the invoice by
// its key. An exception from the save passes through to the caller, so the link step behind it
// does not run.
void TF_Nota_Entrada_Detalhe_Novo::gravaNotaPrimeiro() {
  if (!editando())
    MainTable->edit();
  Grava();
  // Puts the note back in edit state after the save, so the user and the following steps can go on
  // changing it.
  MainTable->edit();
}

// Builds the controls of the order groups and wires the purchase-order query. The group boxes must
// already exist, each with a vertical layout. Grids and buttons come first, since the menus copy
// the button pointers; the click handlers can follow later because they are attached to the
// buttons themselves.
void TF_Nota_Entrada_Detalhe_Novo::montaOrdens() {
  const TShortCut insere = ShortCut(VK_INSERT), modifica = ShortCut(VK_RETURN, Qt::AltModifier),
                  exclui = ShortCut(VK_DELETE, Qt::ControlModifier);
  // Builds one group's row: the grid on the left taking the spare width, the add and remove
  // buttons stacked on the right. The buttons are returned through the reference parameters, which
  // sets the form's members directly.
  const auto grade = [this](TGroupBox* grupo, const char* nome, std::vector<TColumn> colunas, zorda::data::DataSource* ds,
                            TSpeedButton*& adiciona, TSpeedButton*& remove) {
    auto* l = new QHBoxLayout();
    auto* g = new TcxGridDBTableView(this, grupo, QLatin1String(nome));
    // The grid cannot be typed into; links are added and removed through the buttons, where the
    // checks sit.
    g->ReadOnly = true;
    g->setColumns(std::move(colunas));
    g->setDataSource(ds);
    g->setMinimumHeight(70);
    l->addWidget(g, 1);
    auto* lb = new QVBoxLayout();
    // Component names are built from the grid's name, so the button held in b_add_ordem is named
    // "b_add_grdOrdemCompra". Look for that name when finding it by name.
    adiciona = new TSpeedButton(this, grupo, QStringLiteral("b_add_") + QLatin1String(nome), QStringLiteral("Adiciona registro "));
    remove = new TSpeedButton(this, grupo, QStringLiteral("b_del_") + QLatin1String(nome), QStringLiteral("Exclui registro "));
    adiciona->setHint(QStringLiteral("Adiciona registro "));
    remove->setHint(QStringLiteral("Exclui registro "));
    lb->addWidget(adiciona);
    lb->addWidget(remove);
    lb->addStretch();
    l->addLayout(lb);
    // The cast is unchecked: the group box must have been given a QVBoxLayout beforehand.
    static_cast<QVBoxLayout*>(grupo->layout())->addLayout(l);
    return g;
  };
  grdOrdemCompra = grade(grpOrdemCompra, "grdOrdemCompra",
                         {readOnlyColumn("ANO_ORDEM_COMPRA", "Ano", 45), readOnlyColumn("NUMERO_ORDEM_COMPRA", "Número", 70),
                          readOnlyColumn("CODIGO_EMPENHO", "Conta Contábil", 90), readOnlyColumn("PRAZO_PAGAMENTO", "Prazo Pagamento", 180)},
                         &DS_Ordem_Compra_Entregue, b_add_ordem, b_del_ordem);
  grdOrdCompAnimais = grade(grpOrdemCompraAnimais, "grdOrdCompAnimais",
                            {readOnlyColumn("ID_ORDEM_COMPRA_GADO", "Núumero", 60), readOnlyColumn("PECUARISTA", "Pecuarista", 150),
                             readOnlyColumn("PROPRIEDADE", "Propriedade", 150), readOnlyColumn("VALOR_TOTAL", "Valor Total", 90)},
                            &DS_OrdCompAnimais, b_add_animais, b_del_animais);
  grdOrdemAbastecimento = grade(grpOrdemAbastecimento, "grdOrdemAbastecimento",
                                {readOnlyColumn("CODIGO_ORDEM_ABASTECIMENTO", "Abastecimento", 90),
                                 readOnlyColumn("ID_CTE_VIAGEM", "Viagem", 70), readOnlyColumn("DATA_EMISSAO", "Data Emissão", 90)},
                                &DS_OrdemAbastecimento, b_add_abastecimento, b_del_abastecimento);
  // The purchase-order grid's menu: "&Modifica" hidden and disabled; so for the cattle grid.
  auto* mo = new TPopupMenu(this, QStringLiteral("PopupOrdemCompra"));
  // The buttons were assigned by the grid helper above. Moving the menus before it would copy
  // pointers that are not set yet.
  AdicionaOrdem1 = itemMenu(this, mo, QStringLiteral("AdicionaOrdem1"), "&Adiciona", insere, b_add_ordem);
  // No button stands behind this item, so its shortcut has nothing to trigger even if the item
  // were made visible.
  ModificaOrdem1 = itemMenu(this, mo, QStringLiteral("ModificaOrdem1"), "&Modifica", modifica, nullptr);
  ExcluiOrdem1 = itemMenu(this, mo, QStringLiteral("ExcluiOrdem1"), "Exclui", exclui, b_del_ordem);
  ModificaOrdem1->Visible = false;
  ModificaOrdem1->Enabled = false;
  grdOrdemCompra->PopupMenu = mo;
  auto* ma = new TPopupMenu(this, QStringLiteral("PopupOrdCompAnimais"));
  AdicionaAnimais1 = itemMenu(this, ma, QStringLiteral("AdicionaAnimais1"), "Adiciona", insere, b_add_animais);
  ModificaAnimais1 = itemMenu(this, ma, QStringLiteral("ModificaAnimais1"), "Modifica", modifica, nullptr);
  ExcluiAnimais1 = itemMenu(this, ma, QStringLiteral("ExcluiAnimais1"), "Exclui", exclui, b_del_animais);
  ModificaAnimais1->Visible = false;
  ModificaAnimais1->Enabled = false;
  grdOrdCompAnimais->PopupMenu = ma;
  auto* mb = new TPopupMenu(this, QStringLiteral("PopupOrdemAbastecimento"));
  AdicionaAbastecimento1 = itemMenu(this, mb, QStringLiteral("AdicionaAbastecimento1"), "Adiciona", insere, b_add_abastecimento);
  ExcluiAbastecimento1 = itemMenu(this, mb, QStringLiteral("ExcluiAbastecimento1"), "Exclui", exclui, b_del_abastecimento);
  grdOrdemAbastecimento->PopupMenu = mb;
  // The handlers forward to methods that repeat the enabled test, so a direct call obeys the same
  // rule as a click.
  b_add_ordem->OnClick = [this](TComponent* s) { b_add_ordemClick(s); };
  b_del_ordem->OnClick = [this](TComponent* s) { b_del_ordemClick(s); };
  b_add_animais->OnClick = [this](TComponent* s) { b_add_animaisClick(s); };
  b_del_animais->OnClick = [this](TComponent* s) { b_del_animaisClick(s); };
  b_add_abastecimento->OnClick = [this](TComponent* s) { b_add_abastecimentoClick(s); };
  b_del_abastecimento->OnClick = [this](TComponent* s) { b_del_abastecimentoClick(s); };

  // "Carta Frete": labels only.
  auto* gc = new QGridLayout();
  int coluna = 0;
  // Each call fills one grid column, title in row 0 and value in row 1, then moves the shared
  // counter on. The first call uses column 0 and the seventh column 6, so the order of the calls
  // below is the order on screen.
  const auto texto = [this, gc, &coluna](const char* titulo, const char* campo) {
    gc->addWidget(new TLabel(this, grpCartaFrete, QStringLiteral("lblCarta") + QLatin1String(campo), QString::fromUtf8(titulo)), 0, coluna);
    auto* t = new TDBText(this, grpCartaFrete, QStringLiteral("DBTextCarta") + QLatin1String(campo));
    t->setDataSource(&DS_CartaFrete);
    t->setDataField(QLatin1String(campo));
    gc->addWidget(t, 1, coluna++);
    return t;
  };
  DBTextChaveCartaFrete = texto("Chave Carta Frete", "SEQUENCIAL_CARTA_FRETE");
  DBTextValorCartaFrete = texto("Vlr Carta Frete", "VALOR_SUBCONTRATACAO");
  DBTextChaveCTe = texto("Chave CTe", "ID_CTE");
  DBTextNumeroCTe = texto("Número CTe", "NUMERO_DOCUMENTO");
  DBTextValorCTe = texto("Valor CTe", "VALOR_PRESTACAO_SERVICO_TOTAL");
  DBTextCartaFrete = texto("Carta Frete", "CARTA_FRETE");
  DBTextEmpresaCartaFrete = texto("Empresa", "EMPRESA");
  static_cast<QVBoxLayout*>(grpCartaFrete->layout())->addLayout(gc);

  // With cached updates a post changes the local row set first; the database is written when the
  // updates are applied, through the three statements set below.
  Q_Ordem_Compra_Entregue.setCachedUpdates(true);
  Upd_Ordem_Compra_Entregue.insertSql().setText(QString::fromUtf8(kOrdemCompraEntregueInsert));
  Upd_Ordem_Compra_Entregue.modifySql().setText(QString::fromUtf8(kOrdemCompraEntregueUpdate));
  Upd_Ordem_Compra_Entregue.deleteSql().setText(QString::fromUtf8(kOrdemCompraEntregueDelete));
  Q_Ordem_Compra_Entregue.setUpdateObject(&Upd_Ordem_Compra_Entregue);
  // The two events work as a pair: the insert event gives a new link its invoice key, and the post
  // event checks the typed order and completes the row.
  Q_Ordem_Compra_Entregue.afterInsert = [this](DataSet& d) { Q_Ordem_Compra_EntregueAfterInsert(d); };
  Q_Ordem_Compra_Entregue.beforePost = [this](DataSet& d) { Q_Ordem_Compra_EntregueBeforePost(d); };
  // The format belongs to the field object, so it is set at each opening of the query rather than
  // once here.
  Q_Ordem_Compra_Entregue.afterOpen = [](DataSet& d) {
    d.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
}

// ---- purchase orders

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick(TComponent*) {
  // Without the editor form there is nothing to enter the order with, so the click ends before any
  // question or save.
  if (!b_add_ordem->isEnabled() || !F_Nota_Entrada_Detalhe_Ordem_Novo)
    return;
  // Existing items do not forbid another order, they only need a confirmation. The question comes
  // before the save, so any answer other than Yes leaves the note as it was.
  const QVariant chave = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  // 1.
  if (!consulta::abre("SELECT /*PRG #1754*/ 1 FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA", {{"NOTA", chave}})
           ->isEmpty() &&
      MessageDlg(QStringLiteral("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // 2.
  gravaNotaPrimeiro();
  // 3.
  if (parametroNotaEntrada("PERMITE_VARIAS_ORDENS_COMPRA") == 0 && Q_Ordem_Compra_Entregue.isActive() &&
      !Q_Ordem_Compra_Entregue.isEmpty()) {
    // This test looks at the links loaded in the form, so the user is stopped before the editor
    // opens. The post event repeats the rule against the table. The note has already been saved at
    // this point and stays in edit state.
    MessageDlg(QStringLiteral("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de "
                              "Compra para a mesma nota fiscal. Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // 4.
  zorda::data::Query* links = &Q_Ordem_Compra_Entregue;
  // The editor form works on whatever query its MainTable points to, so it must be aimed at this
  // form's links before the new record starts. Posting that record runs the before-post checks of
  // this class.
  F_Nota_Entrada_Detalhe_Ordem_Novo->MainTable = links;
  F_Nota_Entrada_Detalhe_Ordem_Novo->NovoRegistro(links);
  // 5.
  if (!editando())
    MainTable->edit();
  // The totals are worked out again by calling the exit handlers directly, since no focus change
  // triggers them here. The service-value handler may be unassigned and is therefore tested before
  // the call.
  PesoNota();
  DBEdtTotalProdutosExit(DBEdtTotalProdutos);
  if (DBEdtValorServico->OnExit)
    DBEdtValorServico->OnExit(DBEdtValorServico);
  // Second save: the first came before the link and the recalculation, so it could not hold their
  // results.
  gravaNotaPrimeiro();
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_ordemClick(TComponent*) {
  // An inactive or empty link list has no current row to remove, so the click is ignored without a
  // message.
  if (!b_del_ordem->isEnabled() || !F_Nota_Entrada_Detalhe_Ordem_Novo || !Q_Ordem_Compra_Entregue.isActive() ||
      Q_Ordem_Compra_Entregue.isEmpty())
    return;
  // The items generated from the order and the totals taken from it stay as they are.
  zorda::data::Query* links = &Q_Ordem_Compra_Entregue;
  // As when adding, the editor form must be aimed at this query first, otherwise it would act on
  // the one it was given last.
  F_Nota_Entrada_Detalhe_Ordem_Novo->MainTable = links;
  F_Nota_Entrada_Detalhe_Ordem_Novo->ExcluiRegistro(links);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert(DataSet& DataSet) {
  // Every new link starts with the key of the current note. The insert statement stores it, and
  // the update and delete statements later use it to find the row.
  DataSet.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
}

// Turns the typed order number into the year and number that identify the order. The checks run in
// sequence and each failure ends in Abort, which raises a silent exception and so keeps the row
// from being posted; code after an Abort relies on it not returning.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost(DataSet& DataSet) {
  const QVariant chave = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  // The typed text is trimmed because the query below compares it with the trimmed NUMERO_ORDEM,
  // so " 123 " finds "123". This is a different column from NUMERO, which goes into the link. A
  // blank entry stops the post at step 2 without a message.
  const QString numero = DataSet.fieldByName(QStringLiteral("NUMERO_ORDEM")).asString().trimmed();
  // 1. A second order where the company allows one only.
  if (parametroNotaEntrada("PERMITE_VARIAS_ORDENS_COMPRA") == 0 && !numero.isEmpty() &&
      !consulta::abre("SELECT /*PRG #1754*/ 1 FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                      {{"NOTA", chave}})
           ->isEmpty()) {
    // The query reads the table rather than the loaded rows, so a link already stored for the note
    // counts even if this form has not loaded it.
    MessageDlg(QStringLiteral("Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de "
                              "Compra para a mesma nota fiscal. Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 2.
  if (numero.isEmpty())
    Abort();
  // 3.
  auto o = consulta::abre(
      (QStringLiteral("SELECT /*PRG #1754*/ O.NUMERO, O.ANO, O.CODIGO_EMPENHO, O.DATA_EMISSAO FROM ZORDA_MAT.ORDEM_COMPRA O"
                      " WHERE TRIM(O.NUMERO_ORDEM) = :NUMERO AND EXISTS (SELECT 1 FROM ZORDA_MAT.FORNECEDOR FO"
                      " WHERE FO.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND ") +
       TF_Nota_Entrada_Detalhe_Ordem_Novo::familiaFornecedor() + QStringLiteral(") ORDER BY O.ANO, O.NUMERO"))
          .toUtf8()
          .constData(),
      {{"NUMERO", numero}, {"FORNECEDOR", campoNota("CODIGO_FORNECEDOR").value()}});
  // The supplier condition comes from the order editor's familiaFornecedor text, which relies on
  // the alias FO and the FORNECEDOR parameter used here. An unknown number and an order outside
  // that condition both give no row, hence the combined message. If several orders match, the
  // first by year and then number is used.
  if (o->isEmpty()) {
    MessageDlg(QStringLiteral("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  // 4.
  DataSet.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setValue(o->fieldByName(QStringLiteral("NUMERO")).value());
  // Year and number together are the order's key: the link statements find the order and the link
  // row by them.
  DataSet.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(o->fieldByName(QStringLiteral("ANO")).value());
  // This field and the payment term below are not part of the insert or update statement; they
  // fill the grid's columns for the row being posted.
  DataSet.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(o->fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
  {
    // The payment term comes from the supplier's quotation of the same purchasing process. When
    // there is none, MAX gives null and NVL falls back to the database function's text. The result
    // is cut to 40 characters.
    auto prazo = consulta::abre(
        R"(SELECT /*PRG #1754*/ SUBSTR(NVL((SELECT MAX(CP.DESCRICAO) FROM ZORDA_MAT.COTACAO_COMPRA CC
    JOIN ZORDA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
    JOIN ZORDA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.CODIGO_CONDICAO_PAGAMENTO = CF.CODIGO_CONDICAO_PAGAMENTO
   WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR),
  ZORDA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO, O.ANO)), 1, 40)
FROM ZORDA_MAT.ORDEM_COMPRA O WHERE O.ANO = :ANO AND O.NUMERO = :NUMERO)",
        {{"ANO", o->fieldByName(QStringLiteral("ANO")).value()}, {"NUMERO", o->fieldByName(QStringLiteral("NUMERO")).value()}});
    // An empty QVariant clears the field, so no term from an earlier attempt stays in the row.
    DataSet.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).setValue(prazo->isEmpty() ? QVariant() : prazo->field(0).value());
  }
  // 5. The invoice may not be issued before the order.
  const zorda::data::Field& emissaoNota = campoNota("DATA_EMISSAO");
  // This is a reference into the query result, so the result must stay alive until the message
  // below has been built.
  const zorda::data::Field& emissaoOrdem = o->fieldByName(QStringLiteral("DATA_EMISSAO"));
  // The check runs when validar_emissao_compra allows it and both dates are filled. Only the
  // calendar days are compared: a note of 10/03 08:00 passes with an order of 10/03 15:00, while a
  // note of 09/03 is refused.
  if (validar_emissao_compra() && !emissaoNota.isNull() && !emissaoOrdem.isNull() &&
      emissaoNota.asDateTime().date() < emissaoOrdem.asDateTime().date()) {
    MessageDlg(QStringLiteral("A emissão da ordem compra (") + emissaoOrdem.asDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                   QStringLiteral(") não pode ser maior que a emissão da nota (") +
                   emissaoNota.asDateTime().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(") !"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // The fields set in step 4 are already in the row buffer, but the aborted post keeps them from
    // being accepted.
    Abort();
  }
}

// ---- cattle orders

void TF_Nota_Entrada_Detalhe_Novo::b_add_animaisClick(TComponent*) {
  // The note is saved first, then the order is chosen and linked by a direct insert, and the list
  // is read again to show it.
  if (!b_add_animais->isEnabled())
    return;
  // The save that precedes the first cattle order does not demand one.
  if (!editando())
    MainTable->edit();
  // The flag is off just for the duration of this save. Without that, a note that needs a cattle
  // order could not be saved to receive its first one.
  valida_ordem_compra_animais = false;
  try {
    Grava();
  } catch (...) {
    // The flag must be restored on failure too; otherwise later saves of this form would skip the
    // demand for a cattle order.
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  MainTable->edit();
  if (podeFocar(grdOrdCompAnimais))
    grdOrdCompAnimais->setFocus();
  const QVariant chave = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  QVariant escolha;
  // The note's key is bound so that orders already linked to it are left out of the list. Without
  // the lookup form the choice stays empty and nothing is inserted.
  if (zorda::framework::F_PesquisaGlobal5)
    escolha = zorda::framework::F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaOrdensGado),
                                                        zorda::framework::ValoresPesquisa{{QStringLiteral("NOTA"), chave}}, 1, 4, 1,
                                                        zorda::framework::pgWordSearch);
  if (consulta::escolhido(escolha)) {
    // The sequence value is drawn after a choice is made, so a cancelled lookup uses up no number.
    const double id = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO"));
    // The choice is stored as the order's ID, so the lookup has to return the ID column, which is
    // the first in its select list.
    consulta::executa(kOrdemGadoInsert, {{"ID", id}, {"NOTA", chave}, {"ORDEM", escolha}});
  }
  // The insert bypasses this dataset, so the list must be read again to show the new row. It is
  // also refreshed after a cancelled lookup.
  reabre(qryOrdCompAnimais, "SEQUENCIAL_NOTA_ENTRADA", chave);
  // The display format is set again after the reopening, here and after a removal.
  qryOrdCompAnimais.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_animaisClick(TComponent*) {
  if (!b_del_animais->isEnabled() || !qryOrdCompAnimais.isActive() || qryOrdCompAnimais.isEmpty())
    return;
  // The delete is sent to the database directly, so the question has to come before it.
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The current grid row supplies the link's key, so this must run before the list is reopened and
  // the current row changes.
  consulta::executa(kOrdemGadoDelete, {{"ID", qryOrdCompAnimais.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ORD_COMP_GADO")).value()}});
  reabre(qryOrdCompAnimais, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  qryOrdCompAnimais.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

// ---- fuel orders

void TF_Nota_Entrada_Detalhe_Novo::b_add_abastecimentoClick(TComponent*) {
  if (!b_add_abastecimento->isEnabled())
    return;
  if (podeFocar(grdOrdemAbastecimento))
    grdOrdemAbastecimento->setFocus();
  // The note is saved first, because linking writes its key into the fuel order.
  gravaNotaPrimeiro();
  const QVariant chave = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  QVariant escolha;
  if (zorda::framework::F_PesquisaGlobal5)
    escolha = zorda::framework::F_PesquisaGlobal5->Open(
        QString::fromUtf8(kPesquisaAbastecimentos),
        zorda::framework::ValoresPesquisa{{QStringLiteral("FORNECEDOR"), campoNota("CODIGO_FORNECEDOR").value()}}, 1, 2, 1,
        zorda::framework::pgWordSearch);
  // Used on each way out after the lookup: cancelled, failed, refused and linked. The format pads
  // the order code to five digits, so 42 shows as 00042.
  const auto relista = [this, &chave] {
    reabre(Q_OrdemAbastecimento, "SEQUENCIAL_NOTA_ENTRADA", chave);
    Q_OrdemAbastecimento.fieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).setDisplayFormat(QStringLiteral("#00000"));
  };
  if (!consulta::escolhido(escolha)) {
    relista();
    return;
  }
  // Another invoice may have taken the order since the lookup was read.
  qint64 ligadas = 0;
  // The list is refreshed even when the update fails, and the error is then passed on unchanged.
  try {
    auto q = zorda::framework::novaQuery(QString::fromUtf8(kVinculaAbastecimento));
    q->paramByName(QStringLiteral("NOTA")).setValue(chave);
    q->paramByName(QStringLiteral("ORDEM")).setValue(escolha);
    q->execSql();
    // The update carries its own "still free" condition, so this count tells the outcome: 0 means
    // that no free order with that code was left, for instance because another note took it while
    // the lookup was open.
    ligadas = q->rowsAffected();
  } catch (...) {
    relista();
    throw;
  }
  // The refresh comes before the warning, so the grid behind the message already shows the current
  // links.
  relista();
  if (ligadas == 0) {
    MessageDlg(QStringLiteral("A ordem de abastecimento já está vinculada a outra nota."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Ends the action with a silent exception, so callers do not carry on as if the order had been
    // linked.
    Abort();
  }
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_abastecimentoClick(TComponent*) {
  if (!b_del_abastecimento->isEnabled() || !Q_OrdemAbastecimento.isActive() || Q_OrdemAbastecimento.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja remover a Ordem de Abastecimento selecionada?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The row is addressed by its own ID, not by the order code that the linking statement uses.
  consulta::executa(kDesvinculaAbastecimento,
                    {{"ID", Q_OrdemAbastecimento.fieldByName(QStringLiteral("ID_CTE_VIAGEM_ABASTECIMENTO")).value()}});
  // The update went straight to the table, so the grid has to be read again to drop the unlinked
  // order.
  reabre(Q_OrdemAbastecimento, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  Q_OrdemAbastecimento.fieldByName(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).setDisplayFormat(QStringLiteral("#00000"));
}

// ---- the order-item history

void TF_Nota_Entrada_Detalhe_Novo::b_HistoricoOCClick(TComponent*) {
  // isVisibleTo asks whether the button itself is hidden within this form, so the form's own
  // visibility does not matter. A hidden button switches the history off.
  if (!b_HistoricoOC->isVisibleTo(this) || !Q_Item_Entrada.isActive() || Q_Item_Entrada.isEmpty())
    return;
  // The rows come from the links stored in the table, narrowed to the material of the current
  // item. The balance column is ordered minus received with null counted as 0: 100 ordered and 30
  // received give 70.
  auto itens = consulta::abre(kItensOrdemCompra, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()},
                                                  {"CODIGO_MATERIAL", Q_Item_Entrada.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()}});
  // With no matching order item there is nothing to show, and no window opens.
  if (itens->isEmpty())
    return;
  // Created without an owner, so this method must free the window on both the normal and the
  // failing path.
  auto* h = zorda::ui::create<TF_Nota_Entrada_Detalhe_OC_Novo>(nullptr);
  try {
    // The window receives the query result by reference; the result lives until this method ends,
    // which is after the modal window has closed and been freed.
    h->abreItem(*itens);
    h->ShowModal();
  } catch (...) {
    h->Free();
    throw;
  }
  h->Free();
}

}  // namespace zorda::purchasing::inbound
