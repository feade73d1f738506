/*
 * Edits one addition row held by the item editor: its controls are bound to that editor's
 * DS_Adicao, and its handlers write to that editor's Q_Adicao. The manufacturer is typed as a
 * supplier code or picked from a search list, and both ways end in DBEdtCodFabricanteExit. That
 * handler resolves the code through fornecedorAtivo and stores the name and entity id side by side
 * in the row. Values are written only while the row is in Edit or Insert. The two supplier
 * functions keep no state and are usable without the dialog.
 */
#include "purchasing/inbound/U_NotaEntradaDetalheItemAdicao_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QGridLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;

LibraryGlobal<TF_NotaEntradaDetalheItemAdicao_Novo> F_NotaEntradaDetalheItemAdicao_Novo;

namespace {

// The status test is part of the query, so an inactive supplier gives no row and looks the same to
// the caller as an unknown code.
constexpr const char* kFornecedorAtivo = R"(SELECT /*PRG #1757*/ F.RAZAO_SOCIAL, F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F
WHERE F.SITUACAO = 'A' AND F.CODIGO_FORNECEDOR = :CODIGO)";

// The addition number: three characters at most, whatever size the column has.
class TDBEditAdicao : public TDBEdit {
 public:
  using TDBEdit::TDBEdit;

 protected:
  // The base runs first and the limit is put on afterwards, so a length taken from the field
  // cannot outlast this call. With the order reversed, the base could replace the 3 with its own
  // value.
  void showField(zorda::data::Field* f) override {
    TDBEdit::showField(f);
    if (maxLength() != 3)
      setMaxLength(3);
  }
};

}  // namespace

// The search in B_CodFabricanteClick writes the chosen value to CODIGO_FORNECEDOR, so "Código" has
// to keep its place as the first column. The status filter matches the one in kFornecedorAtivo; if
// they differed, the list could offer a supplier that the check then rejects.
QString listaFornecedoresAtivos() {
  return QStringLiteral("SELECT /*PRG #1757*/ CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Razão Social\", CGC \"CGC\", FANTASIA \"Fantasia\""
                        " FROM ZORDA_MAT.FORNECEDOR WHERE SITUACAO = 'A' ORDER BY RAZAO_SOCIAL");
}

// Both outputs are assigned only on success, and on false they keep what the caller passed in.
// Blanks around the code are ignored: " 120 " looks up 120, while "12A" or an empty text returns
// false without reaching the database.
bool fornecedorAtivo(const QString& codigo, QVariant& razao, QVariant& entidade) {
  bool numero = false;
  const qlonglong c = codigo.trimmed().toLongLong(&numero);
  if (!numero)
    return false;
  auto q = abre(kFornecedorAtivo, {{"CODIGO", c}});
  if (q->isEmpty())
    return false;
  razao = q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).value();
  entidade = q->fieldByName(QStringLiteral("ID_ENTIDADE")).value();
  return true;
}

// The form keeps pointers to the item editor and to its data source and owns neither, so the item
// editor has to outlive it.
TF_NotaEntradaDetalheItemAdicao_Novo::TF_NotaEntradaDetalheItemAdicao_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_DetailGrid5(owner, QStringLiteral("F_NotaEntradaDetalheItemAdicao_Novo")), item_(item) {
  setCaption(QStringLiteral("Adição"));
  resize(460, 170);
  zorda::data::DataSource* ds = &item_->DS_Adicao;
  auto* g = new QGridLayout(ClientArea);
  const auto edita = [this, ds](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblNumeroAdicao"), QStringLiteral("Número Adição")), 0, 0);
  // Built by hand rather than through edita, because this box needs the subclass that holds the
  // length at 3.
  DBEdit1 = new TDBEditAdicao(this, ClientArea, QStringLiteral("DBEdit1"));
  DBEdit1->setDataSource(ds);
  DBEdit1->setDataField(QStringLiteral("NUMERO_ADICAO"));
  g->addWidget(DBEdit1, 1, 0);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblCodFabricante"), QStringLiteral("Código Fabricante")), 2, 0);
  DBEdtCodFabricante = edita("DBEdtCodFabricante", "CODIGO_FORNECEDOR");
  g->addWidget(DBEdtCodFabricante, 3, 0);
  B_CodFabricante = new TSpeedButton(this, ClientArea, QStringLiteral("B_CodFabricante"), QStringLiteral("..."));
  g->addWidget(B_CodFabricante, 3, 1);
  DBTxtEsportador = new TDBText(this, ClientArea, QStringLiteral("DBTxtEsportador"));
  DBTxtEsportador->setDataSource(ds);
  DBTxtEsportador->setDataField(QStringLiteral("RAZAO_SOCIAL_FABRICANTE"));
  g->addWidget(DBTxtEsportador, 3, 2);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDesconto"), QStringLiteral("Desconto")), 4, 0);
  DBEdit3 = edita("DBEdit3", "DESCONTO");
  g->addWidget(DBEdit3, 5, 0);
  g->setColumnStretch(2, 1);
  FirstTabField = DBEdit1;

  DBEdtCodFabricante->OnExit = [this](TComponent* s) { DBEdtCodFabricanteExit(s); };
  B_CodFabricante->OnClick = [this](TComponent* s) { B_CodFabricanteClick(s); };
  // Key 114 is F3, which does the same as the "..." button. The enabled test keeps the shortcut
  // from opening the search while the button is disabled.
  DBEdtCodFabricante->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && B_CodFabricante->isEnabled()) B_CodFabricante->Click();
  };
}

// The focus is set after the base has run, so the dialog opens on the addition number wherever the
// base left the focus.
void TF_NotaEntradaDetalheItemAdicao_Novo::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  if (DBEdit1->isEnabled()) DBEdit1->setFocus();
}

// Outside Edit and Insert it returns before the lookup, since the row's fields cannot be written
// then. The name and the entity id are set together or cleared together, so the row never pairs
// one supplier's name with another's id. The typed CODIGO_FORNECEDOR is left as it is even when
// nothing matches. CODIGO_FABRICANTE receives the entity id, not the typed code.
void TF_NotaEntradaDetalheItemAdicao_Novo::DBEdtCodFabricanteExit(TComponent*) {
  zorda::data::Query& q = item_->Q_Adicao;
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    return;
  QVariant razao, entidade;
  if (fornecedorAtivo(DBEdtCodFabricante->text(), razao, entidade)) {
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).setValue(razao);
    q.fieldByName(QStringLiteral("CODIGO_FABRICANTE")).setValue(entidade);
  } else {
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FABRICANTE")).clear();
    q.fieldByName(QStringLiteral("CODIGO_FABRICANTE")).clear();
  }
}

// Opens the list of active suppliers and carries the choice through the same path as a typed code.
// It does nothing when the global search form does not exist.
void TF_NotaEntradaDetalheItemAdicao_Novo::B_CodFabricanteClick(TComponent*) {
  if (!B_CodFabricante->isEnabled() || !F_PesquisaGlobal2)
    return;
  zorda::data::Query& q = item_->Q_Adicao;
  const QVariant v = F_PesquisaGlobal2->Open(listaFornecedoresAtivos(), 1, 2, 1, pgWordSearch);
  // A cancelled or blank choice leaves the row as it was, including a manufacturer already
  // resolved.
  if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty())
    return;
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    return;
  // The code goes into the field first, because the exit handler reads the bound editor's text.
  // The handler is then called directly, as no exit event follows a value set from code; without
  // it the old name and entity id would stay beside the new code.
  q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(v);
  DBEdtCodFabricanteExit(DBEdtCodFabricante);
}

}  // namespace zorda::purchasing::inbound
