/*
 * Edits one material supplied by a supplier, reading it from a view and writing it to the table
 * through statements built from one list of columns. PreparaDetalhe must run before the form is
 * shown: it opens or inserts the row and sets the family and group that limit the material search.
 * Changes stay cached until Salva applies and commits them and refreshes the supplier form's list.
 * Saida keeps the material's name on screen and fills in the supplier's own code, and runs after
 * field exits, searches and dataset changes.
 */
#include "entities/supplier/U_Entidade2_Fornecedor_Material.h"

#include "entities/supplier/U_Entidade2_Fornecedor.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Refers to the editor instance in use; the destructor sets it back to null if it still points at
// the form being destroyed.
LibraryGlobal<TF_Entidade2_Fornecedor_Material> F_Entidade2_Fornecedor_Material;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
// The single source for the INSERT and the UPDATE below. A name added here enters both statements,
// so it has to exist in the table and also as a field of the view, from which its parameter is
// filled.
const char* const kColunas[] = {"SEQUENCIAL_MATERIAL_FORNECEDOR", "CODIGO_FORNECEDOR", "CODIGO_MATERIAL", "CODIGO_UNIDADE_MEDIDA",
                                "CODIGO_MATERIAL_FORNECEDOR", "DESCRICAO", "CATEGORIA", "SUBCATEGORIA", "GRUPO", "SUBGRUPO"};
}  // namespace

TF_Entidade2_Fornecedor_Material::TF_Entidade2_Fornecedor_Material(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Fornecedor_Material")) {
  setCaption(QStringLiteral("Material"));
  resize(560, 300);
  auto* banco = &DataModule_Library->Database1;
  qryFornecimento.setConnection(banco);
  qryUnidade.setConnection(banco);
  qryUnidade.sql().setText(QStringLiteral("SELECT CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM ZORDA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO"));
  // The row is read from a view, so the writes need their own statements against
  // MATERIAL_FORNECEDOR. V.* may bring more fields than are written; only those in kColunas are
  // saved.
  qryFornecimento.sql().setText(QStringLiteral(
      "SELECT V.* FROM ZORDA_MAT.V_MATERIAL_FORNECEDOR V WHERE V.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"
      " AND V.CODIGO_MATERIAL = :CODIGO_MATERIAL"));
  qryFornecimento.setCachedUpdates(true);
  qryFornecimento.setUpdateObject(&updFornecimento);
  {
    QStringList cols, vals, sets;
    for (const char* c : kColunas) {
      const QString n = QLatin1String(c);
      cols << n;
      // For DESCRICAO this adds "DESCRICAO" to the columns, ":DESCRICAO" to the values and
      // "DESCRICAO = :DESCRICAO" to the SET.
      vals << u':' + n;
      // The sequential is the row's key and the supplier is its owner; both are written on insert
      // and never changed by an update.
      if (n != u"SEQUENCIAL_MATERIAL_FORNECEDOR" && n != u"CODIGO_FORNECEDOR")
        sets << n + QStringLiteral(" = :") + n;
    }
    updFornecimento.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_MAT.MATERIAL_FORNECEDOR (%1) VALUES (%2)")
                                            .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    updFornecimento.modifySql().setText(
        QStringLiteral("UPDATE ZORDA_MAT.MATERIAL_FORNECEDOR SET %1 WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR")
            .arg(sets.join(QStringLiteral(", "))));
    updFornecimento.deleteSql().setText(QStringLiteral(
        "DELETE FROM ZORDA_MAT.MATERIAL_FORNECEDOR WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR"));
  }
  // A new row receives its key and supplier as soon as it is created, because no control on the
  // form supplies them and the INSERT needs both. The supplier is the one stored by the last
  // PreparaDetalhe.
  qryFornecimento.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("SEQUENCIAL_MATERIAL_FORNECEDOR"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_MATERIAL_FORNECEDOR")));
    ds.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(fornecedor_);
  };
  // Shows the message here and aborts, so that Salva sees a silent abort and only returns false.
  // An error naming this constraint is reported as a repeated material; others get a general
  // message without the database text.
  qryFornecimento.onUpdateError = [](DataSet&, const zorda::data::DataError& e, zorda::data::UpdateKind,
                                     zorda::data::UpdateAction& acao) {
    MessageBox(e.text().contains(QLatin1String("ZORDA_MAT.MAT0166_0001")) ? t("Este material já está cadastrado.")
                                                                         : t("Erro durante a gravação dos dados."),
               QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    acao = zorda::data::UpdateAction::Abort;
  };
  // Runs for changes made by typing, by a search or by code, so the button and the material's name
  // stay in step with the row.
  dsFornecimento.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) {
    B_Grava->setEnabled(editando());
    Saida();
  };
  dsFornecimento.onStateChange = [this](zorda::data::DataSource&) { B_Grava->setEnabled(editando()); };

  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsFornecimento);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  dbeMaterial = edit("dbeMaterial", "CODIGO_MATERIAL");
  sbPesquisaMaterial = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaMaterial"), QStringLiteral("..."));
  lbDescricao = new TLabel(this, ClientArea, QStringLiteral("lbDescricao"), QString());
  dbeCtrlInterno = edit("dbeCtrlInterno", "CODIGO_MATERIAL_FORNECEDOR");
  DBEdit2 = edit("DBEdit2", "DESCRICAO");
  DBEdit2->setMaxLength(40);
  DBLookupComboBox1 = new TDBLookupComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setDataSource(&dsFornecimento);
  DBLookupComboBox1->setDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
  // The combo lists descriptions from qryUnidade but stores the unit's code in the row.
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
  DBLookupComboBox1->setListSource(&dsUnidade);
  DBEdit1 = edit("DBEdit1", "CATEGORIA");
  DBEdit3 = edit("DBEdit3", "SUBCATEGORIA");
  DBEdit4 = edit("DBEdit4", "GRUPO");
  DBEdit5 = edit("DBEdit5", "SUBGRUPO");
  const auto rotulo = [&](const char* x) { return new TLabel(this, ClientArea, QString(), t(x)); };
  // Current grid row; it is advanced in the call that adds the last widget of each line, so a new
  // widget on a line must come before that call.
  int l = 0;
  g->addWidget(rotulo("Material"), l, 0);
  g->addWidget(dbeMaterial, l, 1);
  g->addWidget(sbPesquisaMaterial, l, 2);
  g->addWidget(lbDescricao, l++, 3);
  g->addWidget(rotulo("Código Material no Fornecedor"), l, 0);
  g->addWidget(dbeCtrlInterno, l++, 1);
  g->addWidget(rotulo("Descrição"), l, 0);
  g->addWidget(DBEdit2, l++, 1, 1, 3);
  g->addWidget(rotulo("Unidade Medida"), l, 0);
  g->addWidget(DBLookupComboBox1, l++, 1);
  const std::pair<const char*, TDBEdit*> classes[] = {{"Categoria", DBEdit1}, {"Subcategoria", DBEdit3}, {"Grupo", DBEdit4}, {"Subgrupo", DBEdit5}};
  for (const auto& [r, e] : classes) {
    g->addWidget(rotulo(r), l, 0);
    g->addWidget(e, l++, 1, 1, 3);
  }
  sbPesquisaMaterial->OnClick = [this](TComponent* s) { sbPesquisaMaterialClick(s); };
  // F3 in these edits opens the material search, whichever of them has the focus, and leaving one
  // of them refreshes the description through Saida.
  for (TDBEdit* e : {dbeMaterial, dbeCtrlInterno, DBEdit1, DBEdit3, DBEdit4, DBEdit5}) {
    e->OnExit = [this](TComponent*) { Saida(); };
    e->OnKeyDown = [this](TComponent*, int& k, Qt::KeyboardModifiers) {
      if (k == zorda::ui::VK_F3) {
        k = 0;
        sbPesquisaMaterial->Click();
      }
    };
  }
  FirstTabField = dbeMaterial;
}

TF_Entidade2_Fornecedor_Material::~TF_Entidade2_Fornecedor_Material() {
  // The controls bound to the form's queries go while those are whole.
  destroyComponents();
  if (F_Entidade2_Fornecedor_Material == this)
    F_Entidade2_Fornecedor_Material = nullptr;
}

bool TF_Entidade2_Fornecedor_Material::editando() const {
  return qryFornecimento.isActive() && (qryFornecimento.state() == DataSetState::Edit || qryFornecimento.state() == DataSetState::Insert);
}

// Opens the supplier's row for one material, or a new row when Insere is true. The family and
// group do not filter this query; they are kept for the material search. The members are set first
// because insert runs afterInsert, which reads the supplier.
void TF_Entidade2_Fornecedor_Material::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial, bool Insere) {
  fornecedor_ = CFornec;
  familia_ = CFamilia;
  grupo_ = CGrupo;
  material_ = CMaterial;
  qryFornecimento.close();
  qryFornecimento.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(CFornec);
  qryFornecimento.paramByName(QStringLiteral("CODIGO_MATERIAL")).setValue(CMaterial);
  qryFornecimento.open();
  if (Insere)
    qryFornecimento.insert();
}

void TF_Entidade2_Fornecedor_Material::Saida() {
  if (!qryFornecimento.isActive())
    return;
  // Cleared before the lookup, so that an emptied code does not leave the name of the previous
  // material on screen.
  lbDescricao->setCaption(QString());
  const QString codigo = qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString();
  if (codigo.trimmed().isEmpty())
    return;
  lbDescricao->setCaption(
      RetornaValor(QStringLiteral("ZORDA_MAT.MATERIAL"), QStringLiteral("NOME"), QStringLiteral("CODIGO_MATERIAL"), QString(), codigo).toString());
  // The supplier's code defaults to the material's own: with material 1050 and an empty field it
  // becomes 1050, while a typed "AB-1" is kept. It is done only while editing, since merely
  // viewing a row must not change it. If the assignment sets off onDataChange and Saida runs
  // again, the field is no longer empty and the repetition ends there.
  auto& proprio = qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL_FORNECEDOR"));
  if (editando() && proprio.asString().isEmpty())
    proprio.setValue(codigo);
}

void TF_Entidade2_Fornecedor_Material::sbPesquisaMaterialClick(TComponent*) {
  // When an existing row is changed the material is fixed. The test is needed here too, because F3
  // in the other edits also leads to this search.
  if (!dbeMaterial->isEnabled())
    return;
  F_PesquisaGlobal->Query.close();
  // Only materials of the family and group given to PreparaDetalhe are offered. The wordsearch
  // parameter is not bound here; WordSearch is turned on below so that the search form handles it.
  F_PesquisaGlobal->Query.sql().setText(QStringLiteral(
      "SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\" FROM ZORDA_MAT.MATERIAL WHERE CODIGO_FAMILIA = :FAMILIA AND CODIGO_GRUPO = :GRUPO"
      " AND NOME LIKE :wordsearch ORDER BY NOME"));
  F_PesquisaGlobal->Query.paramByName(QStringLiteral("FAMILIA")).setValue(familia_);
  F_PesquisaGlobal->Query.paramByName(QStringLiteral("GRUPO")).setValue(grupo_);
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant v = F_PesquisaGlobal->Open();
  if (!v.isValid() || v.isNull())
    return;
  TCampoCodigo::Escreve(qryFornecimento, QStringLiteral("CODIGO_MATERIAL"), v);
  Saida();
}

// Applies, clears the cache, commits and then refreshes the list, in that order, so the list is
// reread only after the data is stored. Returns false when the error has already been shown.
bool TF_Entidade2_Fornecedor_Material::Salva() {
  auto& db = DataModule_Library->Database1;
  try {
    qryFornecimento.applyUpdates();
  } catch (...) {
    // After a failed write the row goes back to edit mode, so it can be corrected and saved again.
    if (!editando())
      qryFornecimento.edit();
    if (isSilentAbort(std::current_exception()))
      return false;
    throw;
  }
  qryFornecimento.commitUpdates();
  if (db.inTransaction())
    db.commit();
  if (F_Entidade2_Fornecedor)
    F_Entidade2_Fornecedor->AtualizaGridMaterial(qryFornecimento.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asInteger(),
                                                 qryFornecimento.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat());
  return true;
}

void TF_Entidade2_Fornecedor_Material::FormShow(TComponent* Sender) {
  // Reopened on each show, so units added since the last time appear; the combo's list must be
  // rebuilt after the query is open.
  qryUnidade.close();
  qryUnidade.open();
  DBLookupComboBox1->refreshList();
  // The supplier form decides between change and inclusion; without that form the editor behaves
  // as for a new row.
  const bool modifica = F_Entidade2_Fornecedor && F_Entidade2_Fornecedor->modifica;
  // When changing, the material edit is disabled below, so the focus starts on the supplier's code
  // instead.
  FirstTabField = modifica ? dbeCtrlInterno : dbeMaterial;
  TF_DetailGrid2::FormShow(Sender);
  dbeMaterial->setReadOnly(modifica);
  dbeMaterial->setEnabled(!modifica);
  sbPesquisaMaterial->setEnabled(!modifica);
  B_Grava->setEnabled(editando());
  Saida();
}

void TF_Entidade2_Fornecedor_Material::FormCloseQuery(TComponent*, bool& CanClose) {
  if (!editando())
    return;
  // Yes closes only after a successful save, No lets FormClose discard the edit, and Cancel keeps
  // the form open.
  switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"), MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: CanClose = Salva(); break;
    case IDNO: CanClose = true; break;
    default: CanClose = false;
  }
}

void TF_Entidade2_Fornecedor_Material::FormClose(TComponent*, TCloseAction&) {
  // The row under edit is cancelled first, then the cached changes, and the queries are closed
  // last, while nothing is pending.
  if (editando())
    qryFornecimento.cancel();
  qryFornecimento.cancelUpdates();
  qryUnidade.close();
  qryFornecimento.close();
}

void TF_Entidade2_Fornecedor_Material::B_GravaClick(TComponent*) {
  if (Salva())
    setModalResult(mrOk);
}

void TF_Entidade2_Fornecedor_Material::B_NovoClick(TComponent*) {
  // Saves the current row before starting another; a failed save stops here and keeps what was
  // typed.
  if (editando() && !Salva())
    return;
  qryFornecimento.insert();
}

void TF_Entidade2_Fornecedor_Material::B_SairClick(TComponent*) { setModalResult(mrCancel); }

}  // namespace zorda::entities
