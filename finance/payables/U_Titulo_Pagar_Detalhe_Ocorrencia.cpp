/*
 * Edits one occurrence of a payable title and shows the observation of one. The code field drives
 * the editor: leaving it after typing, or picking a code in the search, reaches DBEdit1Exit, which
 * reads the occurrence type, tests the user's permission and prepares the complement field. That
 * field has no data binding, so AdrockMaskEdit1Change copies its text into COMPLEMENTO while the
 * record is in insert or edit state. FormShow clears the mask and text left by the previous
 * record. The registrations at the end open both forms from a title key.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Pagar_Detalhe_Ocorrencia> F_Titulo_Pagar_Detalhe_Ocorrencia;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// A null dataset counts as not being edited, so a caller may pass MainTable without testing it
// first.
bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

// AdrockMaskEdit1Change reads the second part, "0", to decide whether slashes are removed before
// storing; changing it changes the format kept in COMPLEMENTO.
const char* const kMascaraData = "!99/99/0000;0;";

}  // namespace

// Used both when the code field is left and when the payable editor checks the row before posting,
// so the two refusals read the same.
QString mensagemOcorrenciaNaoPermitida(const QString& usuario, const QString& descricao) {
  return texto("Operação não permitida! Usuário: \"") + usuario + texto("\", não tem permissão na oocorrencia a pagar: \"") + descricao +
         texto("\".  Por favor, verifique!");
}

// The bound controls share the data source passed in. AdrockMaskEdit1 gets none, because the text
// it shows and the value stored can differ, as they do for a masked date.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* owner, zorda::data::DataSource* ds)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia")) {
  setCaption(texto("Detalhes Ocorrências"));
  auto* grade = new QGridLayout(ClientArea);
  auto rotulo = [this](const char* nome, const char* t) { return new TLabel(this, ClientArea, QLatin1String(nome), texto(t)); };
  DBDateEdit1 = new TDBDateEdit(this, ClientArea, QStringLiteral("DBDateEdit1"));
  DBDateEdit1->setDataSource(ds);
  DBDateEdit1->setDataField(QStringLiteral("DATA"));
  DBEdit1 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit1"));
  DBEdit1->setDataSource(ds);
  DBEdit1->setDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
  b_ocorrencia = new TSpeedButton(this, ClientArea, QStringLiteral("b_ocorrencia"), QStringLiteral("..."));
  DBTextDescricao = new TDBText(this, ClientArea, QStringLiteral("DBTextDescricao"));
  DBTextDescricao->setDataSource(ds);
  DBTextDescricao->setDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
  AdrockMaskEdit1 = new TMaskEdit(this, ClientArea, QStringLiteral("AdrockMaskEdit1"));
  DBMemo1 = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo1"));
  DBMemo1->setDataSource(ds);
  DBMemo1->setDataField(QStringLiteral("OBSERVACAO"));
  // linha advances on the last widget of each row, so the code, its search button and the
  // description share one row.
  int linha = 0;
  grade->addWidget(rotulo("lblData", "Data"), linha, 0);
  grade->addWidget(DBDateEdit1, linha++, 1);
  grade->addWidget(rotulo("lblOcorrencia", "Ocorrência"), linha, 0);
  grade->addWidget(DBEdit1, linha, 1);
  grade->addWidget(b_ocorrencia, linha, 2);
  grade->addWidget(DBTextDescricao, linha++, 3);
  grade->addWidget(rotulo("lblComplemento", "Complemento"), linha, 0);
  grade->addWidget(AdrockMaskEdit1, linha++, 1, 1, 3);
  grade->addWidget(rotulo("lblObservacao", "Observação"), linha, 0);
  grade->addWidget(DBMemo1, linha++, 1, 1, 3);

  using H = TF_Titulo_Pagar_Detalhe_Ocorrencia;
  b_ocorrencia->OnClick = bindHandler<H>(this, &H::b_ocorrenciaClick);
  DBEdit1->OnExit = bindHandler<H>(this, &H::DBEdit1Exit);
  AdrockMaskEdit1->OnChange = bindHandler<H>(this, &H::AdrockMaskEdit1Change);
  // F3 acts as a click on the search button and respects its enabled state; zeroing the key marks
  // it as handled.
  DBEdit1->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3 && b_ocorrencia->isEnabled()) {
      key = 0;
      b_ocorrencia->Click();
    }
  };
  FirstTabField = DBDateEdit1;
}

// The components are destroyed in this body, while the members and handlers of this class still
// exist.
TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() { destroyComponents(); }

// Qt sets the Base colour for every palette group here, so the chosen colour also shows while the
// field is disabled. The default cor is an invalid colour, so pass one whenever habilitado is
// false.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::complemento(bool habilitado, const QColor& cor) {
  AdrockMaskEdit1->setEnabled(habilitado);
  QPalette p = AdrockMaskEdit1->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : cor);
  AdrockMaskEdit1->setPalette(p);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::poeComplemento(const QString& t) { AdrockMaskEdit1->setText(t); }

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TComponent* Sender) {
  FirstTabField = DBDateEdit1;
  TF_DetailGrid2::FormShow(Sender);
  // Runs after the inherited FormShow, so the server's date at midnight replaces any DATA already
  // in the record. The date control is then disabled and the user cannot change it.
  if (MainTable && editando(MainTable))
    MainTable->fieldByName(QStringLiteral("DATA")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  DBDateEdit1->setEnabled(false);
  // The mask goes before the text, so the empty text is not set under a date mask left by an
  // earlier type.
  AdrockMaskEdit1->setEditMask(QString());
  poeComplemento(QString());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TComponent* Sender) {
  // Focus moves to the code before the inherited handler runs, so a control still being typed in
  // loses focus first.
  if (DBEdit1->isEnabled() && DBEdit1->isVisible())
    DBEdit1->setFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

// Lists only the types for which PERMISSAO_USUARIO returns 1. A code typed by hand does not pass
// through this list, which is why DBEdit1Exit tests the permission itself.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TComponent*) {
  TF_PesquisaGlobal& p = *F_PesquisaGlobal;
  p.Query.close();
  p.Query.sql().setText(texto("SELECT O.DESCRICAO \"Descrição\", O.ID_OCORRENCIA_PAGAR \"Código\" FROM ZORDA_FIN.OCORRENCIA_PAGAR O"
                              " WHERE UPPER(O.DESCRICAO) LIKE :wordsearch"
                              " AND ZORDA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) = 1"
                              " ORDER BY O.DESCRICAO"));
  // Counted from one: column 2 of the SELECT is the code, column 1 the description.
  p.ResultField = 2;
  p.WordSearch = true;
  const QVariant codigo = p.Open();
  if (codigo.isNull() || !MainTable)
    return;
  if (!editando(MainTable))
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(codigo);
  // Setting the field from code does not leave the control, so the exit handler is called directly
  // to load the description and prepare the complement.
  DBEdit1Exit(DBEdit1);
}

// Looks up the type by the code in the record, not by the control's text. An unknown code only
// clears the description; a known one also resets the mask and sets up the complement by
// TIPO_COMPLEMENTO and CAMPO_MODIFICACAO.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TComponent*) {
  if (!MainTable || !MainTable->isActive())
    return;
  DataSet& o = *MainTable;
  auto q = novaQuery(QStringLiteral("SELECT O.DESCRICAO, O.TIPO_COMPLEMENTO, O.CAMPO_MODIFICACAO, NVL(O.COMPLEMENTO, 0) COMPLEMENTO,"
                                    " ZORDA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) PERMISSAO"
                                    " FROM ZORDA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :ID"));
  q->paramByName(QStringLiteral("ID")).setValue(o.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).value());
  q->open();
  const QString descricao = q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("DESCRICAO")).asString();
  if (!q->isEmpty()) {
    // Cleared before each known type is applied, otherwise the date mask of a type "D" would
    // remain for a following type "C".
    AdrockMaskEdit1->setEditMask(QString());
    if (q->fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 0) {
      MessageDlg(mensagemOcorrenciaNaoPermitida(RetornaUsuario(), descricao), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus();
      // Leaves before the complement and description are touched, so a refused type changes
      // neither.
      Abort();
    }
    if (q->fieldByName(QStringLiteral("COMPLEMENTO")).asInteger() == 1) {
      complemento(true);
      const QString tipo = q->fieldByName(QStringLiteral("TIPO_COMPLEMENTO")).asString();
      const QString campo = q->fieldByName(QStringLiteral("CAMPO_MODIFICACAO")).asString();
      // "D" asks for a date. "C" starts from the title's NUMERO_TITULO (campo "U") or
      // NUMERO_TITULO_BANCO (campo "R"), which the user may still change. "C" with "G", and "V",
      // put "." and lock the field.
      if (tipo == u"D") {
        AdrockMaskEdit1->setEditMask(QLatin1String(kMascaraData));
      } else if (tipo == u"C") {
        // When the list form does not exist there is no title to copy from, and the field stays
        // enabled for typing.
        zorda::data::DataSet* titulo = F_Titulo_Pagar ? &F_Titulo_Pagar->Q_TituloPagar : nullptr;
        if (campo == u"U" && titulo)
          poeComplemento(titulo->fieldByName(QStringLiteral("NUMERO_TITULO")).asString());
        else if (campo == u"R" && titulo)
          poeComplemento(titulo->fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString());
        else if (campo == u"G") {
          poeComplemento(QStringLiteral("."));
          complemento(false, palette().color(QPalette::Button));
        }
      } else if (tipo == u"V") {
        poeComplemento(QStringLiteral("."));
        complemento(false, palette().color(QPalette::Button));
      }
    } else {
      // A type without complement still needs a value, since the payable editor refuses to post an
      // empty COMPLEMENTO. The "." is written straight to the field and does not appear through
      // the locked control.
      if (!editando(&o))
        o.edit();
      o.fieldByName(QStringLiteral("COMPLEMENTO")).setValue(QStringLiteral("."));
      complemento(false, CorCampoBloqueado());
    }
  }
  if (!editando(&o))
    o.edit();
  o.fieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).setValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TComponent*) {
  if (!MainTable || !editando(MainTable))
    return;
  // With the date mask, "12/34/5678" is stored as "12345678". Without a mask the second section is
  // empty, so slashes in free text are kept.
  QString t = AdrockMaskEdit1->Text();
  // The date mask keeps no literals: the complement is the digits typed.
  if (AdrockMaskEdit1->EditMask().section(u';', 1, 1) == u"0")
    t.remove(u'/');
  // Blank text becomes NULL, which the check before posting then treats as a missing complement.
  MainTable->fieldByName(QStringLiteral("COMPLEMENTO")).setValue(t.trimmed().isEmpty() ? QVariant() : QVariant(t));
}

// Starts empty and read-only; whoever opens it appends the text and frees the form after it
// closes.
TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Pagar_Ocorrencia")) {
  setCaption(texto("Observação"));
  auto* layout = new QVBoxLayout(ClientArea);
  mObservacao = new TMemo(this, ClientArea, QStringLiteral("mObservacao"));
  mObservacao->setReadOnly(true);
  mObservacao->setPlainText(QString());
  layout->addWidget(mObservacao);
}

}  // namespace zorda::finance::payables

namespace zorda::finance::payables {

namespace {

// As the payable editor opens them: the list unseen on one title, then "Adiciona" of its occurrences
// (the title re-read afterwards), or the observation of its first occurrence that has one.
const ScreenRegistration registroOcorrencia({QStringLiteral("TF_Titulo_Pagar_Detalhe_Ocorrencia"),
                                             {QStringLiteral("SEQUENCIAL_TITULO_PAGAR")},
                                             {QStringLiteral("700001")},
                                             [](const QStringList& k) {
                                               // The occurrences are opened before the add action,
                                               // which inserts into that dataset. The action ends
                                               // with the title in edit state, so the cancel leaves
                                               // no edit pending on the list.
                                               sobreListaNoTitulo(k[0], [](TF_Titulo_Pagar& lista) {
                                                 TF_Titulo_Pagar_Detalhe* editor = lista.editor();
                                                 editor->reabreOcorrencias();
                                                 editor->b_add_ocorrenciaClick(editor->b_add_ocorrencia);
                                                 lista.Q_TituloPagar.cancel();
                                               });
                                             }});
const ScreenRegistration registroVisor({QStringLiteral("TF_Titulo_Pagar_Ocorrencia"),
                                        {QStringLiteral("SEQUENCIAL_TITULO_PAGAR")},
                                        {QStringLiteral("700001")},
                                        [](const QStringList& k) {
                                          // Ordering by DATA_CRIACAO makes the first row the
                                          // oldest occurrence with an observation, and only that
                                          // row is shown.
                                          auto q = novaQuery(QStringLiteral(
                                              "SELECT OBSERVACAO FROM ZORDA_FIN.HISTORICO_OCORRENCIA WHERE SEQUENCIAL_TITULO_PAGAR = :T"
                                              " AND OBSERVACAO IS NOT NULL ORDER BY DATA_CRIACAO"));
                                          q->paramByName(QStringLiteral("T")).setValue(k[0]);
                                          q->open();
                                          if (q->isEmpty())
                                            throw Error(texto("O título a pagar %1 não tem ocorrência com observação.").arg(k[0]));
                                          auto* visor = zorda::ui::create<TF_Titulo_Pagar_Ocorrencia>(TApplication::current());
                                          // The cut at 250 characters matches OBSERVACAO_MOSTRAR,
                                          // the shortened text that the editor's grid passes to
                                          // the same viewer.
                                          visor->mObservacao->appendPlainText(q->field(0).asString().left(250));
                                          showModalAndFree(visor);
                                        }});

}  // namespace

}  // namespace zorda::finance::payables
