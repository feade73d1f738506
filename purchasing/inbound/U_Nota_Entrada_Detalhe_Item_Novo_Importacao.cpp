// The item editor's "Importação": the import declaration under which the goods were cleared, the
// customs values, how the import was made with its intermediary, the transport route with the
// merchant-marine renewal charge of a sea route, and the declaration's additions. The declaration's
// data live on the item row; each addition is a row of its own, written by the addition dialog.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_NotaEntradaDetalheItemAdicao_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// One row per addition even when two suppliers share the manufacturer's entity.
constexpr const char* kAdicao = R"(SELECT /*PRG #1757*/ A.ID_ITEM_ENTRADA_ADICAO, A.SEQUENCIAL_ITEM_ENTRADA, A.NUMERO_ADICAO, A.CODIGO_FABRICANTE,
  A.DESCONTO, F.RAZAO_SOCIAL RAZAO_SOCIAL_FABRICANTE, F.CODIGO_FORNECEDOR
FROM ZORDA_MAT.ITEM_ENTRADA_ADICAO A
  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = A.CODIGO_FABRICANTE
   AND F.CODIGO_FORNECEDOR = (SELECT MIN(F2.CODIGO_FORNECEDOR) FROM ZORDA_MAT.FORNECEDOR F2 WHERE F2.ID_ENTIDADE = A.CODIGO_FABRICANTE)
WHERE A.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
ORDER BY A.ID_ITEM_ENTRADA_ADICAO)";
// The five bound columns are the addition's own. RAZAO_SOCIAL_FABRICANTE and CODIGO_FORNECEDOR in
// kAdicao come from the supplier join and serve for display, so they have no place here. A new
// column of the table has to be added to the select, this insert and the update together.
constexpr const char* kInsereAdicao = R"(INSERT INTO ZORDA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,
  CODIGO_FABRICANTE, DESCONTO)
VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO))";
// The row is found by its old key because the statement also writes the key column: with the new
// value in the WHERE clause, a changed key would match no row.
constexpr const char* kAlteraAdicao = R"(UPDATE ZORDA_MAT.ITEM_ENTRADA_ADICAO SET ID_ITEM_ENTRADA_ADICAO = :ID_ITEM_ENTRADA_ADICAO,
  SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO = :NUMERO_ADICAO, CODIGO_FABRICANTE = :CODIGO_FABRICANTE,
  DESCONTO = :DESCONTO
WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO)";
// The key alone identifies the addition; the item's key is not needed to delete it.
constexpr const char* kApagaAdicao = "DELETE FROM ZORDA_MAT.ITEM_ENTRADA_ADICAO WHERE ID_ITEM_ENTRADA_ADICAO = :OLD_ID_ITEM_ENTRADA_ADICAO";

// The pseudo-state EX is left out here and in the lookup of DBEdit66Exit. The two filters must
// agree, or a state offered by the search would find no description afterwards.
constexpr const char* kEstados =
    "SELECT /*PRG #1757*/ UF \"UF\", NOME \"Descrição\" FROM ZORDA_MAT.ESTADO WHERE UF <> 'EX' ORDER BY UF";
// Entities are listed without a filter, and DBIntermediadorExit looks the chosen one up in the
// same table, again without a filter, so each entity picked here can also be resolved there.
constexpr const char* kEntidades =
    "SELECT /*PRG #1757*/ ID_ENTIDADE \"id_entidade\", NOME \"nome\" FROM ZORDA_VEN.ENTIDADE ORDER BY NOME";

// A missing field, a null and a text of blanks all count as empty: "   " is trimmed to nothing and
// is refused, while "0" is accepted as filled.
bool vazio(const Field* f) { return !f || f->isNull() || f->asString().trimmed().isEmpty(); }

}  // namespace

// Builds the four inner pages, then sets up the additions query, and wires the events last, when
// the controls that the handlers touch exist. TS_Importacao and cabecalho_ must be set before the
// call, since both are used without a check. Nothing is opened here; AbreAdicoes does that once
// there is an item.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaImportacao() {
  zorda::data::DataSource* ds = &DS_Item_Entrada;
  auto* raiz = new QVBoxLayout(TS_Importacao);
  PageControlImportacao = new TPageControl(this, TS_Importacao, QStringLiteral("PageControlImportacao"));
  raiz->addWidget(PageControlImportacao);
  TS_DeclaracaoImportacao =
      new TTabSheet(this, PageControlImportacao, QStringLiteral("TS_DeclaracaoImportacao"), QStringLiteral("Declaração de Importação"));
  TS_ValoresImportacao = new TTabSheet(this, PageControlImportacao, QStringLiteral("TS_ValoresImportacao"), QStringLiteral("Valores"));
  TS_Intermediador = new TTabSheet(this, PageControlImportacao, QStringLiteral("TS_Intermediador"), QStringLiteral("Intermediador"));
  TS_Adicao = new TTabSheet(this, PageControlImportacao, QStringLiteral("TS_Adicao"), QStringLiteral("Adição"));

  // The helpers edita, texto and data bind a control to a column of the item row, so what the user
  // types goes straight into the item's dataset and is saved with it. A wrong column name is not
  // caught by the compiler, because the field is found by its text.
  const auto edita = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  const auto texto = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* t = new TDBText(this, pai, QLatin1String(nome));
    t->setDataSource(ds);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  const auto data = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* d = new TcxDBDateEdit(this, pai, QLatin1String(nome));
    d->setDataSource(ds);
    d->setDataField(QLatin1String(campo));
    return d;
  };
  // Captions carry accents and are therefore read as UTF-8, while the component names are plain
  // ASCII and can go through QLatin1String.
  const auto rotulo = [this](QWidget* pai, const char* nome, const char* t) {
    return new TLabel(this, pai, QLatin1String(nome), QString::fromUtf8(t));
  };

  // "Declaração de Importação"
  auto* gd = new QGridLayout(TS_DeclaracaoImportacao);
  cxDBRadioGroup2 = new TcxDBRadioGroup(this, TS_DeclaracaoImportacao, QStringLiteral("cxDBRadioGroup2"));
  // Values and items are matched by position: the first caption stores "0" in TIPO_DI and the
  // second stores "1". Reordering one list without the other would change the meaning of rows
  // already saved.
  cxDBRadioGroup2->Values = {QStringLiteral("0"), QStringLiteral("1")};
  cxDBRadioGroup2->setItems({QStringLiteral("Declaração de Importação"), QStringLiteral("Declaração Simplificada de Importação")});
  cxDBRadioGroup2->setDataSource(ds);
  cxDBRadioGroup2->setDataField(QStringLiteral("TIPO_DI"));
  gd->addWidget(cxDBRadioGroup2, 0, 0, 1, 4);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblNumeroDI", "Número DI"), 1, 0);
  DBEdit62 = edita(TS_DeclaracaoImportacao, "DBEdit62", "NUMERO_DI");
  gd->addWidget(DBEdit62, 2, 0);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblAcDraw", "Ato Concessório Drawback"), 1, 1);
  DBEdit63 = edita(TS_DeclaracaoImportacao, "DBEdit63", "NUMERO_ACDRAW");
  gd->addWidget(DBEdit63, 2, 1);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblDataRegistroDI", "Data Registro DI"), 1, 2);
  cxDBDateEdit1 = data(TS_DeclaracaoImportacao, "cxDBDateEdit1", "DATA_REGISTRO_DI");
  gd->addWidget(cxDBDateEdit1, 2, 2);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblUFDesembaraco", "UF Desembaraço"), 3, 0);
  DBEdit66 = edita(TS_DeclaracaoImportacao, "DBEdit66", "UF_DESEMBARACO");
  gd->addWidget(DBEdit66, 4, 0);
  B_UF_Desembaracao = new TSpeedButton(this, TS_DeclaracaoImportacao, QStringLiteral("B_UF_Desembaracao"), QStringLiteral("..."));
  gd->addWidget(B_UF_Desembaracao, 4, 1);
  // Shows the state's name, which DBEdit66Exit looks up and puts on the item row; the user cannot
  // type it.
  DBText17 = texto(TS_DeclaracaoImportacao, "DBText17", "UF_DESEMBARACO_DESCRICAO");
  gd->addWidget(DBText17, 4, 2, 1, 2);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblLocalDesembaraco", "Local Desembaraço"), 5, 0);
  DBEdit67 = edita(TS_DeclaracaoImportacao, "DBEdit67", "LOCAL_DESEMBARACO");
  gd->addWidget(DBEdit67, 6, 0, 1, 2);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblDataDesembaraco", "Data Desembaraço"), 5, 2);
  cxDBDateEdit2 = data(TS_DeclaracaoImportacao, "cxDBDateEdit2", "DATA_DESEMBARACO");
  gd->addWidget(cxDBDateEdit2, 6, 2);
  gd->addWidget(rotulo(TS_DeclaracaoImportacao, "lblExportador", "Exportador"), 7, 0);
  // The user works with the supplier code, but the declaration also needs the exporter's entity.
  // DBEdtExportadorExit derives ID_ENTIDADE_EXPORTADOR from this code, which is why
  // MostraCampoImportacao leads from that column to this control.
  DBEdtExportador = edita(TS_DeclaracaoImportacao, "DBEdtExportador", "CODIGO_FORNECEDOR_EXPORTADOR");
  gd->addWidget(DBEdtExportador, 8, 0);
  B_exportador = new TSpeedButton(this, TS_DeclaracaoImportacao, QStringLiteral("B_exportador"), QStringLiteral("..."));
  gd->addWidget(B_exportador, 8, 1);
  DBTxtEsportador = texto(TS_DeclaracaoImportacao, "DBTxtEsportador", "RAZAO_FORNECEDOR_EXPORTADOR");
  gd->addWidget(DBTxtEsportador, 8, 2, 1, 2);
  gd->setColumnStretch(3, 1);
  gd->setRowStretch(9, 1);

  // "Valores"
  auto* gv = new QGridLayout(TS_ValoresImportacao);
  // Puts one label and its edit in the same grid column, rows 0 and 1. For example, column 2 with
  // "DBEdit61" gives the label lblDBEdit61 at row 0 and the edit at row 1. The lambda captures by
  // reference, which holds because it is used only inside this method.
  const auto valor = [&](int col, const char* nome, const char* campo, const char* t) {
    gv->addWidget(rotulo(TS_ValoresImportacao, (QByteArray("lbl") + nome).constData(), t), 0, col);
    auto* e = edita(TS_ValoresImportacao, nome, campo);
    gv->addWidget(e, 1, col);
    return e;
  };
  DBEdit26 = valor(0, "DBEdit26", "BASE_CALCULO_IMPORTACAO", "Base Cálculo Imposto");
  DBEdit36 = valor(1, "DBEdit36", "DESPESAS_ADUANEIRAS", "Despesas Aduaneiras");
  DBEdit61 = valor(2, "DBEdit61", "VALOR_IMPOSTO_IMPORTACAO", "Valor Imposto Importação");
  DBEdit64 = valor(3, "DBEdit64", "IOF", "Valor IOF");
  gv->setColumnStretch(4, 1);
  gv->setRowStretch(2, 1);

  // "Intermediador"
  auto* gi = new QGridLayout(TS_Intermediador);
  rgTipoIntermediador = new TDBRadioGroup(this, TS_Intermediador, QStringLiteral("rgTipoIntermediador"), QStringLiteral("Tipo Intermediador"));
  // The stored values start at 1 while ItemIndex starts at 0. A row with "2" (conta e ordem) has
  // index 1 and one with "3" (encomenda) has index 2; the handlers below test the index, not the
  // stored value.
  rgTipoIntermediador->Values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  rgTipoIntermediador->setItems({QStringLiteral("Importação por conta própria"), QStringLiteral("Importação por conta e ordem"),
                                 QStringLiteral("Importação por encomenda")});
  rgTipoIntermediador->setDataSource(ds);
  rgTipoIntermediador->setDataField(QStringLiteral("IMPORT_TIPO_INTERMEDIADOR"));
  gi->addWidget(rgTipoIntermediador, 0, 0, 1, 3);
  lblIntermediador = rotulo(TS_Intermediador, "lblIntermediador", "Intermediador");
  gi->addWidget(lblIntermediador, 1, 0);
  DBIntermediador = edita(TS_Intermediador, "DBIntermediador", "IMPORT_ID_ENTIDADE_INTER");
  gi->addWidget(DBIntermediador, 2, 0);
  b_Intermediador = new TSpeedButton(this, TS_Intermediador, QStringLiteral("b_Intermediador"), QStringLiteral("..."));
  gi->addWidget(b_Intermediador, 2, 1);
  DBTxtIntermediador = texto(TS_Intermediador, "DBTxtIntermediador", "NOME_INTERMEDIADOR");
  gi->addWidget(DBTxtIntermediador, 2, 2);
  rgViaTransporteIntermediador =
      new TDBRadioGroup(this, TS_Intermediador, QStringLiteral("rgViaTransporteIntermediador"), QStringLiteral("Via Transporte Intermediador"));
  rgViaTransporteIntermediador->Columns = 2;
  QStringList valores;
  // Gives the values "1" to "13" for the thirteen captions that follow, matched by position.
  // Marítima has index 0 and stores "1"; Rodoviária has index 6 and stores "7". A caption inserted
  // in the middle would shift the values of all those after it, and the sea route must stay first
  // for the tests on index 0.
  for (int i = 1; i <= 13; ++i) valores << QString::number(i);
  rgViaTransporteIntermediador->Values = valores;
  rgViaTransporteIntermediador->setItems({QStringLiteral("Marítima"), QStringLiteral("Fluvial"), QStringLiteral("Lacustre"),
                                          QStringLiteral("Aérea"), QStringLiteral("Postar"), QStringLiteral("Ferroviária"),
                                          QStringLiteral("Rodoviária"), QStringLiteral("Conduto / Rede Transmissão"),
                                          QStringLiteral("Meios Próprios"), QStringLiteral("Entrada / Saída Ficta"),
                                          QStringLiteral("Courier"), QStringLiteral("Em mãos"), QStringLiteral("Por reboque")});
  rgViaTransporteIntermediador->setDataSource(ds);
  rgViaTransporteIntermediador->setDataField(QStringLiteral("TPVIA_TRANSPORTE_INTERMEDIARIO"));
  gi->addWidget(rgViaTransporteIntermediador, 3, 0, 1, 3);
  lblValorAdicionalRenovacao = rotulo(TS_Intermediador, "lblValorAdicionalRenovacao", "Valor Adicional Renovação M. Mercante");
  gi->addWidget(lblValorAdicionalRenovacao, 4, 0, 1, 2);
  DBEValorAdicionalRenovacao = edita(TS_Intermediador, "DBEValorAdicionalRenovacao", "IMPORT_VALOR_ADICIONAL_RENOV");
  gi->addWidget(DBEValorAdicionalRenovacao, 5, 0);
  // The renewal charge starts hidden because the route is not known yet. MostraImportacao shows it
  // for an item with a sea route, and the route's click handler follows later changes.
  lblValorAdicionalRenovacao->setVisible(false);
  DBEValorAdicionalRenovacao->setVisible(false);
  gi->setColumnStretch(2, 1);
  gi->setRowStretch(6, 1);

  // "Adição"
  auto* ra = new QVBoxLayout(TS_Adicao);
  auto* botoes = new QHBoxLayout;
  ra->addLayout(botoes);
  SpeedButton12 = new TSpeedButton(this, TS_Adicao, QStringLiteral("SpeedButton12"), QStringLiteral("Adiciona"));
  SpeedButton12->setHint(QStringLiteral("Adiciona um novo registro"));
  SpeedButton13 = new TSpeedButton(this, TS_Adicao, QStringLiteral("SpeedButton13"), QStringLiteral("Modifica"));
  SpeedButton13->setHint(QStringLiteral("Edita o registro corrente"));
  SpeedButton14 = new TSpeedButton(this, TS_Adicao, QStringLiteral("SpeedButton14"), QStringLiteral("Exclui"));
  SpeedButton14->setHint(QStringLiteral("Exclui o registro corrente"));
  for (TSpeedButton* b : {SpeedButton12, SpeedButton13, SpeedButton14})
    botoes->addWidget(b);
  botoes->addStretch(1);
  cxGrid2 = new TcxGridDBTableView(this, TS_Adicao, QStringLiteral("cxGrid2"));
  cxGrid2->setDataSource(&DS_Adicao);
  // The grid only displays the additions. Changes go through the dialog, which is opened by the
  // buttons, the menu or a double click.
  cxGrid2->ReadOnly = true;
  {
    // The column list is built in its own block and moved into the grid, so the emptied vector
    // cannot be used by mistake further down.
    std::vector<TColumn> c;
    c.push_back(readOnlyColumn("NUMERO_ADICAO", "Número Adição", 0));
    c.push_back(readOnlyColumn("CODIGO_FABRICANTE", "Código Fabricante", 0));
    TColumn d = readOnlyColumn("DESCONTO", "Desconto", 0);
    d.DisplayFormat = QStringLiteral("###,###,##0.00");
    c.push_back(d);
    cxGrid2->setColumns(std::move(c));
  }
  ra->addWidget(cxGrid2, 1);
  PopupMenuAdicao = new TPopupMenu(this, QStringLiteral("PopupMenuAdicao"));
  // These shortcuts give the grid the same three actions from the keyboard. Deleting needs Ctrl as
  // well, so a stray Delete does not remove a row.
  AdicionaAdicao1 = new TMenuItem(this, PopupMenuAdicao, QStringLiteral("AdicionaAdicao1"), QStringLiteral("Adiciona"), ShortCut(VK_INSERT));
  ModificaAdicao1 = new TMenuItem(this, PopupMenuAdicao, QStringLiteral("ModificaAdicao1"), QStringLiteral("Modifica"), ShortCut(VK_RETURN));
  ExcluiAdicao1 =
      new TMenuItem(this, PopupMenuAdicao, QStringLiteral("ExcluiAdicao1"), QStringLiteral("Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
  cxGrid2->PopupMenu = PopupMenuAdicao;

  // The additions use the same connection as the header's item query, so that they work in the
  // session in which the item itself is written and can see an item row just saved there.
  Q_Adicao.setConnection(cabecalho_->Q_Item_Entrada.connection());
  Q_Adicao.sql().setText(QString::fromUtf8(kAdicao));
  Upd_Adiciao.insertSql().setText(QString::fromUtf8(kInsereAdicao));
  Upd_Adiciao.modifySql().setText(QString::fromUtf8(kAlteraAdicao));
  Upd_Adiciao.deleteSql().setText(QString::fromUtf8(kApagaAdicao));
  // With cached updates a posted row is held in memory until the updates are applied. The update
  // object then supplies the three statements, which a select that joins two tables needs in order
  // to know what to write.
  Q_Adicao.setCachedUpdates(true);
  Q_Adicao.setUpdateObject(&Upd_Adiciao);
  // The display format is set after each opening, when the fields are there. It changes only how
  // the discount is shown, not the stored value, and a missing field is passed over.
  Q_Adicao.afterOpen = [](zorda::data::DataSet& d) {
    if (Field* f = d.findField(QStringLiteral("DESCONTO"))) f->setDisplayFormat(QStringLiteral("###,###,##0.00"));
  };
  // A new addition gets its key and its link to the item as soon as the insert starts, before the
  // user fills in anything. An insert that is cancelled has already used up its sequence number,
  // so gaps in the keys are normal. The item must have its own key by then, because the link is
  // copied from the current row of MainTable.
  Q_Adicao.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_ITEM_ENTRADA_ADICAO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_ITEM_ENTRADA_ADICAO")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  };
  // Checks the two fields an addition must have, the number first and then the manufacturer. Abort
  // leaves the handler and stops the post, so only the first failing field is reported and the row
  // stays open for correction.
  Q_Adicao.beforePost = [](zorda::data::DataSet& d) {
    const auto recusa = [](const QString& texto) {
      MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // After the message the dialog is brought back to the front, so the user can go on with the
      // refused row. The pointer is tested because LiberaAdicao sets it to null.
      if (F_NotaEntradaDetalheItemAdicao_Novo && F_NotaEntradaDetalheItemAdicao_Novo->isVisible())
        F_NotaEntradaDetalheItemAdicao_Novo->activateWindow();
      Abort();
    };
    if (vazio(d.findField(QStringLiteral("NUMERO_ADICAO"))))
      recusa(QStringLiteral("O campo número adição deve ser informado!"));
    if (vazio(d.findField(QStringLiteral("CODIGO_FABRICANTE"))))
      recusa(QStringLiteral("Código do Fabricante inválido ou não informado!"));
  };

  // The three code fields are resolved when the focus leaves them. The search buttons call the
  // same exit handlers themselves, so a typed code and a picked one take the same path.
  DBEdit66->OnExit = [this](TComponent* s) { DBEdit66Exit(s); };
  DBEdtExportador->OnExit = [this](TComponent* s) { DBEdtExportadorExit(s); };
  DBIntermediador->OnExit = [this](TComponent* s) { DBIntermediadorExit(s); };
  B_UF_Desembaracao->OnClick = [this](TComponent* s) { B_UF_DesembaracaoClick(s); };
  B_exportador->OnClick = [this](TComponent* s) { B_exportadorClick(s); };
  b_Intermediador->OnClick = [this](TComponent* s) { b_IntermediadorClick(s); };
  // Lets key code 114 in the edit stand for a click on its search button, provided the button is
  // enabled. The inner handler copies the button pointer, since the parameters of f3 are gone by
  // the time a key is pressed.
  const auto f3 = [](TDBEdit* e, TSpeedButton* b) {
    e->OnKeyDown = [b](TComponent*, int& tecla, Qt::KeyboardModifiers) {
      if (tecla == 114 && b->isEnabled()) b->Click();
    };
  };
  f3(DBEdit66, B_UF_Desembaracao);
  f3(DBEdtExportador, B_exportador);
  f3(DBIntermediador, b_Intermediador);
  rgTipoIntermediador->OnClick = [this](TComponent* s) { rgTipoIntermediadorClick(s); };
  rgViaTransporteIntermediador->OnClick = [this](TComponent* s) { rgViaTransporteIntermediadorClick(s); };
  SpeedButton12->OnClick = [this](TComponent* s) { SpeedButton12Click(s); };
  SpeedButton13->OnClick = [this](TComponent* s) { SpeedButton13Click(s); };
  SpeedButton14->OnClick = [this](TComponent* s) { SpeedButton14Click(s); };
  // The menu items and the grid's double click go straight to the handlers without passing through
  // the buttons. For that reason the handlers test for themselves whether the matching button is
  // enabled.
  AdicionaAdicao1->OnClick = [this](TComponent* s) { SpeedButton12Click(s); };
  ModificaAdicao1->OnClick = [this](TComponent* s) { SpeedButton13Click(s); };
  ExcluiAdicao1->OnClick = [this](TComponent* s) { SpeedButton14Click(s); };
  cxGrid2->OnDblClick = [this](TComponent* s) { SpeedButton13Click(s); };
}

// The dialog is held in a global pointer, so a second call keeps the existing one. It must have
// been created before the addition buttons are used, because without it their handlers return
// without opening anything.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaDialogoAdicao() {
  if (!F_NotaEntradaDetalheItemAdicao_Novo)
    F_NotaEntradaDetalheItemAdicao_Novo = zorda::ui::create<TF_NotaEntradaDetalheItemAdicao_Novo>(nullptr, this);
}

// The pointer is set to null right after Free, because the handlers and the messages of beforePost
// take a non-null pointer to mean a living dialog. It also lets criaDialogoAdicao make a new one
// later.
void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaAdicao() {
  if (F_NotaEntradaDetalheItemAdicao_Novo) {
    F_NotaEntradaDetalheItemAdicao_Novo->Free();
    F_NotaEntradaDetalheItemAdicao_Novo = nullptr;
  }
}

// Reloads the additions of the item on which MainTable stands. The query is closed first, so that
// the new key takes effect and no rows of the previous item remain in the grid.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreAdicoes() {
  Q_Adicao.close();
  Q_Adicao.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  Q_Adicao.open();
}

// Brings the page in line with the item being shown. It needs MainTable on its row and Q_Categoria
// already loaded, since the category decides whether the page is visible: with no category row, or
// with IMPORTACAO other than 1, the page is hidden. The additions are loaded in both cases.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraImportacao() {
  AbreAdicoes();
  const bool importacao = !Q_Categoria.isEmpty() && Q_Categoria.fieldByName(QStringLiteral("IMPORTACAO")).asFloat() == 1;
  PageControl1->setPageVisible(TS_Importacao, importacao);
  HabilitaIntermediador();
  // The visibility is set here directly rather than through the click handler, because that
  // handler writes 0 to the charge for other routes, and merely showing an item must not change
  // its data.
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  lblValorAdicionalRenovacao->setVisible(maritima);
  DBEValorAdicionalRenovacao->setVisible(maritima);
}

// Shows the intermediary's controls for index 1 and 2, conta e ordem and encomenda. Other indexes
// hide them, such as 0, an import on one's own account, which has no intermediary. It changes only
// the display; clearing the data is left to rgTipoIntermediadorClick, so it can also be called
// while an item is being shown.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIntermediador() {
  const int tipo = rgTipoIntermediador->ItemIndex();
  const bool mostra = tipo == 1 || tipo == 2;
  for (QWidget* w : std::initializer_list<QWidget*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
    w->setVisible(mostra);
}

// Takes a column name and leads the user to its control, opening the outer page, then the inner
// page, then giving the focus. "IOF", for example, opens "Valores" and goes to DBEdit64. A name
// that is not in the table does nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraCampoImportacao(const QString& coluna) {
  struct Destino {
    const char* coluna;
    TTabSheet* aba;
    QWidget* campo;
  };
  // The table is built on each call because it holds pointers to this editor's own controls. A
  // column the user should be led to needs an entry here with the page its control really sits on.
  const Destino destinos[] = {
      {"TIPO_DI", TS_DeclaracaoImportacao, cxDBRadioGroup2},       {"NUMERO_DI", TS_DeclaracaoImportacao, DBEdit62},
      {"DATA_REGISTRO_DI", TS_DeclaracaoImportacao, cxDBDateEdit1}, {"ID_ENTIDADE_EXPORTADOR", TS_DeclaracaoImportacao, DBEdtExportador},
      {"UF_DESEMBARACO", TS_DeclaracaoImportacao, DBEdit66},        {"LOCAL_DESEMBARACO", TS_DeclaracaoImportacao, DBEdit67},
      {"DATA_DESEMBARACO", TS_DeclaracaoImportacao, cxDBDateEdit2}, {"BASE_CALCULO_IMPORTACAO", TS_ValoresImportacao, DBEdit26},
      {"DESPESAS_ADUANEIRAS", TS_ValoresImportacao, DBEdit36},      {"IOF", TS_ValoresImportacao, DBEdit64},
  };
  for (const Destino& d : destinos) {
    if (coluna != QLatin1String(d.coluna))
      continue;
    // A hidden import page is not made the active one. The inner page is still selected, so it is
    // in place if the outer page is shown later.
    if (TS_Importacao->TabVisible())
      PageControl1->setActivePage(TS_Importacao);
    PageControlImportacao->setActivePage(d.aba);
    // This test has to come after the page change, because a control on a page that is not current
    // counts as hidden. isVisibleTo asks whether it would show once the editor itself is shown, so
    // the test also works before the window is open.
    if (d.campo->isEnabled() && d.campo->isVisibleTo(this))
      d.campo->setFocus();
    return;
  }
}

// Keeps the state's description in step with its code. Outside edit mode nothing is written, since
// the dataset would refuse the change, and an item row without the description column is left
// alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit66Exit(TComponent*) {
  if (!editando())
    return;
  Field* descricao = MainTable->findField(QStringLiteral("UF_DESEMBARACO_DESCRICAO"));
  if (!descricao)
    return;
  const Field& uf = MainTable->fieldByName(QStringLiteral("UF_DESEMBARACO"));
  // An emptied code also empties the description, and this saves a lookup with a null key.
  if (uf.isNull()) {
    descricao->setAsString(QString());
    return;
  }
  // Fetches NOME for the typed UF with the same exclusion of EX as the search list.
  descricao->setValue(RetornaValor(QStringLiteral("ZORDA_MAT.ESTADO"), QStringLiteral("NOME"), QStringLiteral("UF"),
                                   QStringLiteral("UF <> 'EX'"), uf.value()));
}

// Resolves the typed supplier code to its name and entity. The two are set together or cleared
// together, so the row never keeps the entity of a former exporter beside a new code. A code that
// is not found stays in its field as typed, so that the user can correct it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdtExportadorExit(TComponent*) {
  if (!editando())
    return;
  QVariant razao, entidade;
  if (fornecedorAtivo(DBEdtExportador->text(), razao, entidade)) {
    MainTable->fieldByName(QStringLiteral("RAZAO_FORNECEDOR_EXPORTADOR")).setValue(razao);
    MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_EXPORTADOR")).setValue(entidade);
  } else {
    MainTable->fieldByName(QStringLiteral("RAZAO_FORNECEDOR_EXPORTADOR")).clear();
    MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_EXPORTADOR")).clear();
  }
}

// Resolves the typed entity number to its name. An empty text or one such as "abc" does not
// convert, so no query is run, e stays empty and the last branch clears both fields. Unlike the
// exporter's code, a number that is not found is removed from the row as well.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBIntermediadorExit(TComponent*) {
  if (!editando())
    return;
  bool numero = false;
  const qlonglong id = DBIntermediador->text().trimmed().toLongLong(&numero);
  consulta::Lida e;
  if (numero)
    e = abre("SELECT /*PRG #1757*/ ID_ENTIDADE, NOME FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID", {{"ID", id}});
  if (e && !e->isEmpty()) {
    MainTable->fieldByName(QStringLiteral("NOME_INTERMEDIADOR")).setValue(e->fieldByName(QStringLiteral("NOME")).value());
    // The key is written back from the row that was found, so the item refers to an entity that
    // was there at the time of the lookup.
    MainTable->fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).setValue(e->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  } else {
    MainTable->fieldByName(QStringLiteral("NOME_INTERMEDIADOR")).clear();
    MainTable->fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).clear();
  }
}

// Opens the search and puts the chosen state on the item. Closing the search without a choice
// leaves the item unchanged, and a choice is also dropped when the item is not being edited, since
// the field could not be written.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_UF_DesembaracaoClick(TComponent*) {
  if (!B_UF_Desembaracao->isEnabled() || !F_PesquisaGlobal2)
    return;
  const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kEstados), 1, 2, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty() || !editando())
    return;
  MainTable->fieldByName(QStringLiteral("UF_DESEMBARACO")).setValue(v);
  // Setting the field from code does not move the focus, so the exit handler is called by hand to
  // fetch the description.
  DBEdit66Exit(DBEdit66);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_exportadorClick(TComponent*) {
  if (!B_exportador->isEnabled() || !F_PesquisaGlobal2)
    return;
  // The list offered comes from listaFornecedoresAtivos, and the choice is then checked by the
  // same exit handler as a typed code, which fills in the name and the entity.
  const QVariant v = F_PesquisaGlobal2->Open(listaFornecedoresAtivos(), 1, 2, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty() || !editando())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR_EXPORTADOR")).setValue(v);
  DBEdtExportadorExit(DBEdtExportador);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_IntermediadorClick(TComponent*) {
  if (!b_Intermediador->isEnabled() || !F_PesquisaGlobal2)
    return;
  const QVariant v = F_PesquisaGlobal2->Open(QString::fromUtf8(kEntidades), 1, 2, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty() || !editando())
    return;
  MainTable->fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).setValue(v);
  // The field must be set before this call, because the handler reads the number from the edit
  // bound to it, not from the search result.
  DBIntermediadorExit(DBIntermediador);
}

// Follows a change of the import type. A change between index 1 and 2 keeps the intermediary,
// while a change to own account clears the number and the name, so that no hidden intermediary is
// saved with the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::rgTipoIntermediadorClick(TComponent*) {
  HabilitaIntermediador();
  const int tipo = rgTipoIntermediador->ItemIndex();
  if (tipo != 1 && tipo != 2 && editando()) {
    MainTable->fieldByName(QStringLiteral("NOME_INTERMEDIADOR")).clear();
    MainTable->fieldByName(QStringLiteral("IMPORT_ID_ENTIDADE_INTER")).clear();
  }
}

// The charge applies to a sea route, so another route sets it to 0 before the field is hidden;
// otherwise an amount nobody can see would be saved. Going back to the sea route shows the 0, not
// the former amount.
void TF_Nota_Entrada_Detalhe_Item_Novo::rgViaTransporteIntermediadorClick(TComponent*) {
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  if (!maritima && editando())
    poe("IMPORT_VALOR_ADICIONAL_RENOV", 0);
  lblValorAdicionalRenovacao->setVisible(maritima);
  DBEValorAdicionalRenovacao->setVisible(maritima);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton12Click(TComponent*) {
  // A new item is saved first, so that its additions have their item.
  if (editando()) {
    Grava();
    // The item goes back to edit mode after the save, so the user can continue with it once the
    // addition is done.
    MainTable->edit();
  }
  if (!SpeedButton12->isEnabled() || !F_NotaEntradaDetalheItemAdicao_Novo)
    return;
  // The dialog works on this very query, so the inserts and posts it makes there go through the
  // afterInsert and beforePost handlers set in criaImportacao.
  zorda::data::Query* q = &Q_Adicao;
  F_NotaEntradaDetalheItemAdicao_Novo->NovoRegistro(q);
}

// Needs an open query with at least one row, because a double click or the menu can reach this
// handler while the grid is empty. isActive is tested first, so that isEmpty is not asked of a
// closed query.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton13Click(TComponent*) {
  if (!SpeedButton13->isEnabled() || !F_NotaEntradaDetalheItemAdicao_Novo || !Q_Adicao.isActive() || Q_Adicao.isEmpty())
    return;
  zorda::data::Query* q = &Q_Adicao;
  F_NotaEntradaDetalheItemAdicao_Novo->AlteraRegistro(q);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton14Click(TComponent*) {
  if (!SpeedButton14->isEnabled() || !F_NotaEntradaDetalheItemAdicao_Novo || !Q_Adicao.isActive() || Q_Adicao.isEmpty())
    return;
  zorda::data::Query* q = &Q_Adicao;
  // This handler asks nothing itself before the deletion; it hands the query, standing on the
  // current row, to the dialog.
  F_NotaEntradaDetalheItemAdicao_Novo->ExcluiRegistro(q);
}

}  // namespace zorda::purchasing::inbound
