/*
 * Builds the query and the update statements behind the cargo manifest list, and starts new
 * manifests from it. The insert and update texts both come from one column table, so the two stay
 * in step. Rows are held as cached updates on Q_ManifestoCarga, and the detail editor is handed
 * that same query and works on its current row. Two handlers fill a new row in stages: key and
 * bill number when it is created, situation, company and user when it is posted. AbreManifestos
 * must run again after the company or a check box changes, because the filters are read only
 * there.
 */
#include "transport/integrations/U_ManifestoCarga.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_Fretes_CTRC_sql.h"
#include "transport/integrations/U_ManifestoCargaDetalhe.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::framework;

namespace {

// The joins are LEFT so that a manifest without a freight bill, or a bill without one of its
// parties, still appears, with those columns null.
const char* const kManifestos =
    "SELECT M.ID_MANIFESTO_CARGA, M.NUMERO_MANIFESTO, M.DATA_EMISSAO, M.SITUACAO, M.USUARIO_EMISSAO, M.USUARIO_CANCELAMENTO,"
    " M.DATA_CANCELAMENTO, M.MOTIVO_CANCELAMENTO, M.USUARIO_REEMISSAO, M.OBSERVACAO, M.ID_FRETE_CTRC, M.CODIGO_EMPRESA,"
    " F.NUMERO_CTRC, F.VALOR_TOTAL, ER.NOME REMETENTE, ED.NOME DESTINATARIO"
    " FROM ZORDA_PEC.MANIFESTO_CARGA M LEFT JOIN ZORDA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC"
    " LEFT JOIN ZORDA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"
    " LEFT JOIN ZORDA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"
    " WHERE M.CODIGO_EMPRESA = :EMPRESA AND M.SITUACAO IN (:GERADAS, :IMPRESSOS, :CANCELADOS)"
    " ORDER BY M.NUMERO_MANIFESTO";

// Only the manifest table's own columns belong here: NUMERO_CTRC, VALOR_TOTAL, REMETENTE and
// DESTINATARIO come from joined tables and cannot be written through it. A column added here
// enters both insere() and altera(), under a parameter of the same name.
const char* const kColunas[] = {"ID_MANIFESTO_CARGA", "NUMERO_MANIFESTO", "DATA_EMISSAO", "SITUACAO", "USUARIO_EMISSAO",
                                "USUARIO_CANCELAMENTO", "DATA_CANCELAMENTO", "MOTIVO_CANCELAMENTO", "USUARIO_REEMISSAO",
                                "OBSERVACAO", "ID_FRETE_CTRC", "CODIGO_EMPRESA"};

// The SQL expression a column is written with. OBSERVACAO is stored in capitals and DATA_EMISSAO
// without its time of day; other columns get their plain parameter, so SITUACAO gives ":SITUACAO".
QString valor(const QString& c) {
  if (c == QLatin1String("OBSERVACAO"))
    return QStringLiteral("UPPER(:OBSERVACAO)");
  if (c == QLatin1String("DATA_EMISSAO"))
    return QStringLiteral("TRUNC(:DATA_EMISSAO)");
  return QLatin1Char(':') + c;
}

// Names and values are collected in the same pass, so their positions always match: the third
// column, DATA_EMISSAO, meets the third value, TRUNC(:DATA_EMISSAO).
QString insere() {
  QStringList cols, vals;
  for (const char* c : kColunas) {
    cols << QLatin1String(c);
    vals << valor(QLatin1String(c));
  }
  return QStringLiteral("INSERT INTO ZORDA_PEC.MANIFESTO_CARGA (%1) VALUES (%2)").arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", ")));
}

// The key is itself among the columns being set, so the row is found by the separate parameter
// :OLD_ID_MANIFESTO_CARGA.
QString altera() {
  QStringList sets;
  for (const char* c : kColunas)
    sets << QLatin1String(c) + QStringLiteral(" = ") + valor(QLatin1String(c));
  return QStringLiteral("UPDATE ZORDA_PEC.MANIFESTO_CARGA SET %1 WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA").arg(sets.join(QStringLiteral(", ")));
}

}  // namespace

TF_ManifestoCarga::TF_ManifestoCarga(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_ManifestoCarga")) {
  setCaption(QStringLiteral("Emissão de Manifesto Carga "));
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_ManifestoCarga.setConnection(db);
  Q_Empresa.setConnection(db);
  Q_ManifestoCarga.sql().setText(QLatin1String(kManifestos));
  Q_ManifestoCarga.setCachedUpdates(true);
  Q_ManifestoCarga.setUpdateObject(&UpdateSQL1);
  UpdateSQL1.insertSql().setText(insere());
  UpdateSQL1.modifySql().setText(altera());
  UpdateSQL1.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA"));
  Q_Empresa.sql().setText(QLatin1String(sql::kEmpresa));
  MainTable = &Q_ManifestoCarga;
  // Takes the key from the sequence as soon as the row exists, since the editor already needs it
  // to query the items. Only the bill's number is copied here; ID_FRETE_CTRC is filled by the
  // editor's localizaFrete.
  Q_ManifestoCarga.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_MANIFESTO_CARGA")));
    if (frete && F_Fretes_CTRC && F_Fretes_CTRC->Q_Fretes.isActive())
      ds.fieldByName(QStringLiteral("NUMERO_CTRC")).setValue(F_Fretes_CTRC->Q_Fretes.fieldByName(QStringLiteral("NUMERO_CTRC")).asVariant());
  };
  // Stamps rows being inserted only, so a later edit keeps the original situation, company and
  // issuing user. The "G" set here is also what the editor demands before it adds invoices.
  Q_ManifestoCarga.beforePost = [this](zorda::data::DataSet& ds) {
    if (ds.state() != zorda::data::DataSetState::Insert || ds.fieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).isNull())
      return;
    ds.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("G"));
    ds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
    ds.fieldByName(QStringLiteral("USUARIO_EMISSAO")).setAsString(RetornaUsuario());
  };

  auto* corpo = new QVBoxLayout(ClientArea);
  auto* filtro = new QHBoxLayout();
  DBLookupComboBox1 = new TDBLookupComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
  DBLookupComboBox1->ListField = QStringLiteral("NOME_EMPRESA");
  DBLookupComboBox1->setListSource(&DS_Empresa);
  CheckBox_Geradas = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox_Geradas"), QStringLiteral("Geradas"));
  CheckBox_Geradas->setChecked(true);
  CheckBox_Impressos = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox_Impressos"), QStringLiteral("Impressos"));
  CheckBox_Cancelados = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox_Cancelados"), QStringLiteral("Cancelados"));
  filtro->addWidget(DBLookupComboBox1);
  filtro->addWidget(CheckBox_Geradas);
  filtro->addWidget(CheckBox_Impressos);
  filtro->addWidget(CheckBox_Cancelados);
  corpo->addLayout(filtro);
  B_Novo->OnClick = bindHandler<TF_ManifestoCarga>(this, &TF_ManifestoCarga::B_NovoClick);
}

// Both handlers capture this, so they are cleared before the query, a member, is destroyed after
// this body.
TF_ManifestoCarga::~TF_ManifestoCarga() {
  destroyComponents();
  Q_ManifestoCarga.onNewRecord = nullptr;
  Q_ManifestoCarga.beforePost = nullptr;
}

// Gives 0 when no company is chosen, which AbreManifestos then binds as the company code.
double TF_ManifestoCarga::empresaSelecionada() const {
  const QVariant k = DBLookupComboBox1->KeyValue();
  return k.isNull() || !k.isValid() ? 0 : k.toDouble();
}

void TF_ManifestoCarga::AbreManifestos() {
  Q_ManifestoCarga.close();
  // An unticked box still has to bind its parameter, so it sends a blank, which matches none of
  // the three codes. With only Geradas ticked the filter becomes SITUACAO IN ('G', ' ', ' ').
  const auto situacao = [&](const char* param, TCheckBox* c, const char* valor) {
    Q_ManifestoCarga.paramByName(QLatin1String(param)).setAsString(c->Checked() ? QLatin1String(valor) : QStringLiteral(" "));
  };
  situacao("GERADAS", CheckBox_Geradas, "G");
  situacao("IMPRESSOS", CheckBox_Impressos, "I");
  situacao("CANCELADOS", CheckBox_Cancelados, "C");
  Q_ManifestoCarga.paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaSelecionada());
  Q_ManifestoCarga.open();
}

void TF_ManifestoCarga::B_NovoClick(TComponent*) {
  auto* editor = zorda::ui::create<TF_ManifestoCargaDetalhe>(this);
  zorda::data::Query* tabela = &Q_ManifestoCarga;
  // The editor is released on both paths; an exception goes on to the caller after that.
  try {
    editor->NovoRegistro(tabela);
  } catch (...) {
    editor->Free();
    throw;
  }
  editor->Free();
}

}  // namespace zorda::transport::integrations
