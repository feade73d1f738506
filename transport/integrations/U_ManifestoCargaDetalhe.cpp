/*
 * Edits one manifest, the current row of the dataset that the opener supplies as MainTable,
 * together with its invoice items. FormShow connects the edits to that row and loads the items by
 * its key. Leaving the bill field looks up the bill and keeps its invoice text in notasManifesto,
 * which the F8 action parses to find the invoices. Items are added by separate statements that
 * commit themselves, then reread, whereas a deletion goes through Q_Itens' cached updates inside a
 * transaction.
 */
#include "transport/integrations/U_ManifestoCargaDetalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {

// Accented literals go through here because they are UTF-8: a letter such as "ã" takes two bytes,
// which QLatin1String would turn into two characters.
QString u(const char* s) { return QString::fromUtf8(s); }

// The invoice join is an inner one, so an item is listed only while its invoice exists; the
// customer is optional.
const char* const kItens =
    "SELECT I.ID_ITEM_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA, I.ID_MANIFESTO_CARGA, NS.NOTA_SAIDA, C.NOME CLIENTE"
    " FROM ZORDA_PEC.ITEM_MANIFESTO_CARGA I JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
    " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA ORDER BY NS.NOTA_SAIDA";

// The quoted aliases serve as column names in the search result. Any QUEMPAGA other than 0, null
// included, reads as 'A Pagar'.
const char* const kFretes =
    "SELECT F.ID_FRETE_CTRC \"Chave\", F.NUMERO_CTRC \"Número\", F.DATA_EMISSAO \"Data Emissão\", ER.NOME \"Remetente\","
    " ED.NOME \"Destinatário\", F.PESO_FRETE \"Peso Frete\", F.VALOR_TOTAL \"Valor Total\","
    " CASE WHEN F.QUEMPAGA = 0 THEN 'Pago' ELSE 'A Pagar' END \"Situção\""
    " FROM ZORDA_PEC.FRETE_CTRC F LEFT JOIN ZORDA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"
    " LEFT JOIN ZORDA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"
    " ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC";

}  // namespace


TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_ManifestoCargaDetalhe")) {
  setCaption(QStringLiteral("Manifesto Carga Detalhe"));
  resize(640, 460);
  auto* corpo = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout();
  // Adds a label and a bound edit on a fresh grid row. The row number is read once, before
  // anything is added, so both land on the same row. An empty QGridLayout already reports one row,
  // so the four edits take rows 1 to 4.
  const auto edita = [&](const char* caption, const char* coluna, const char* nome) {
    const int r = g->rowCount();
    g->addWidget(new TLabel(this, ClientArea, QString(), u(caption)), r, 0);
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&DS_Manifesto);
    e->setDataField(QLatin1String(coluna));
    g->addWidget(e, r, 1);
    return e;
  };
  E_Numero = edita("Número Manifesto", "NUMERO_MANIFESTO", "E_Numero");
  E_DataEmissao = edita("Data Emissão", "DATA_EMISSAO", "E_DataEmissao");
  E_Observacao = edita("Observação", "OBSERVACAO", "E_Observacao");
  E_Observacao->CharCase = TEditCharCase::ecUpperCase;
  E_Frete = edita("Frete CTRC", "NUMERO_CTRC", "E_Frete");
  SpeedButton1 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
  // After the last edit rowCount() is 5, so rowCount() - 1 is row 4 and the button sits beside the
  // bill field. Another edita() call placed before this would move both buttons to its row.
  g->addWidget(SpeedButton1, g->rowCount() - 1, 2);
  SpeedButton2 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton2"), QStringLiteral("Notas (F8)"));
  g->addWidget(SpeedButton2, g->rowCount() - 1, 3);
  corpo->addLayout(g);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DS_Itens);
  DBGrid1->setColumns({readOnlyColumn("NOTA_SAIDA", "Nota Fiscal", 90), readOnlyColumn("VALOR_NOTA", "Valor Total", 100),
                       readOnlyColumn("CLIENTE", "Cliente", 300)});
  corpo->addWidget(DBGrid1, 1);
  b_Exclui = new TSpeedButton(this, ClientArea, QStringLiteral("b_Exclui"), QStringLiteral("&Exclui"));
  b_Exclui->setHint(QStringLiteral("Exclui Registro"));
  corpo->addWidget(b_Exclui);
  FirstTabField = E_Numero;

  Q_Itens.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_Itens.sql().setText(QLatin1String(kItens));
  Q_Itens.setCachedUpdates(true);
  Q_Itens.setUpdateObject(&UpdateSQL_Itens);
  // Deletion is the only statement supplied, because new items do not pass through Q_Itens:
  // SpeedButton2Click inserts them directly.
  UpdateSQL_Itens.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_PEC.ITEM_MANIFESTO_CARGA WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA"));

  E_Frete->OnExit = [this](TComponent*) { FreteExit(); };
  // F3 works only inside the bill field, while F8 below is handled by the form. Both go through
  // the button and its enabled state, so disabling the button also disables its key.
  E_Frete->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3 && SpeedButton1->isEnabled())
      SpeedButton1->Click();
  };
  OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F8 && SpeedButton2->isEnabled())
      SpeedButton2->Click();
  };
  SpeedButton1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
  SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
  b_Exclui->OnClick = [this](TComponent* s) { b_ExcluiClick(s); };
}

// The edits and the grid point at data sources that are members, so the components are destroyed
// first.
TF_ManifestoCargaDetalhe::~TF_ManifestoCargaDetalhe() { destroyComponents(); }

// Reads the manifest's current row, so MainTable must be set before any method that uses it.
zorda::data::Field& TF_ManifestoCargaDetalhe::f(const char* coluna) const { return MainTable->fieldByName(QLatin1String(coluna)); }

// The base class goes first, then the data source is attached. An existing manifest keeps its
// number; a new one is offered the highest number plus one, so 41 leads to 42 and an empty table
// to 1.
void TF_ManifestoCargaDetalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  DS_Manifesto.setDataSet(MainTable);
  if (MainTable->state() == DataSetState::Insert) {
    // One series over every company.
    auto q = novaQuery(QStringLiteral("SELECT NVL(MAX(NUMERO_MANIFESTO), 0) + 1 FROM ZORDA_PEC.MANIFESTO_CARGA"));
    q->open();
    f("NUMERO_MANIFESTO").setAsFloat(q->isEmpty() ? 1 : q->field(0).asFloat());
  }
  AbreItens();
  // Only a missing date is filled in. Midnight agrees with the TRUNC applied when the row is
  // written.
  if (f("DATA_EMISSAO").isNull())
    f("DATA_EMISSAO").setAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// Closing first makes the query run again with the key of the current manifest. A new manifest
// already has its key from the sequence, so the same path serves it.
void TF_ManifestoCargaDetalhe::AbreItens() {
  Q_Itens.close();
  Q_Itens.paramByName(QStringLiteral("ID_MANIFESTO_CARGA")).setAsFloat(f("ID_MANIFESTO_CARGA").asFloat());
  Q_Itens.open();
}

// Clears the invoice text before searching, so a failed lookup cannot leave the previous bill's
// invoices behind. Blank text or "12a" is not a number and skips the query, giving key 0. When
// several bills share the number, the lowest key wins. The key is written to the manifest row, not
// just returned, so the dataset must accept edits at this point.
double TF_ManifestoCargaDetalhe::localizaFrete() {
  notasManifesto.clear();
  const QString numero = E_Frete->Text().trimmed();
  bool ok = false;
  const double n = numero.toDouble(&ok);
  double id = 0;
  if (ok) {
    auto q = novaQuery(QStringLiteral("SELECT ID_FRETE_CTRC, NOTAS_MANIFESTO FROM ZORDA_PEC.FRETE_CTRC WHERE NUMERO_CTRC = :N"
                                      " ORDER BY ID_FRETE_CTRC"));
    q->paramByName(QStringLiteral("N")).setAsFloat(n);
    q->open();
    if (!q->isEmpty()) {
      id = q->field(0).asFloat();
      notasManifesto = q->field(1).asString();
    }
  }
  f("ID_FRETE_CTRC").setAsFloat(id);
  return id;
}

void TF_ManifestoCargaDetalhe::FreteExit() { localizaFrete(); }

void TF_ManifestoCargaDetalhe::SpeedButton1Click(TComponent*) {
  // Focus goes to the bill field before the search, so that leaving it later runs FreteExit for
  // the chosen number: setting the text does not itself look up the bill. An empty result leaves
  // the text as it was.
  E_Frete->setFocus(Qt::OtherFocusReason);
  const QVariant numero = F_PesquisaGlobal2->Open(u(kFretes), 2, 2, 1, pgWordSearch);
  if (numero.isNull() || !numero.isValid())
    return;
  E_Frete->setText(numero.toString());
}

void TF_ManifestoCargaDetalhe::SpeedButton2Click(TComponent*) {
  // Saving comes first because the items below carry this manifest's key and commit on their own.
  // The row is then put back in edit state, since localizaFrete writes ID_FRETE_CTRC, and the bill
  // is looked up again so the invoices match the text now in the field.
  Grava();
  MainTable->edit();
  localizaFrete();
  if (notasManifesto.trimmed().isEmpty()) {
    MessageDlg(u("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The numbers go to the query as values: any other text is refused before anything is added.
  const auto numeros = NumerosNotasManifesto(notasManifesto);
  if (!numeros) {
    MessageDlg(u("As notas do frete (NOTAS_MANIFESTO) não são números separados por vírgula: \"%1\". Nenhuma nota foi adicionada.")
                   .arg(notasManifesto),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // One parameter for each number: three numbers give ":N0, :N1, :N2". The list cannot be empty
  // here, because the parser refuses an empty piece and a split yields at least one piece.
  QStringList marcas;
  for (size_t i = 0; i < numeros->size(); ++i)
    marcas << QStringLiteral(":N%1").arg(i);
  auto notas = novaQuery(QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.VALOR_TOTAL FROM ZORDA_MAT.NOTA_SAIDA NS"
                                        " WHERE NS.NOTA_SAIDA IN (%1) ORDER BY NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA")
                             .arg(marcas.join(QStringLiteral(", "))));
  for (size_t i = 0; i < numeros->size(); ++i)
    notas->paramByName(QStringLiteral("N%1").arg(i)).setAsFloat(double((*numeros)[i]));
  notas->open();
  // Only a manifest in situation "G" receives items; in any other the loop is skipped and the list
  // is merely reread. An invoice number found on several NOTA_SAIDA rows yields one item for each
  // of them.
  if (f("SITUACAO").asString() == QLatin1String("G")) {
    for (notas->first(); !notas->eof(); notas->next()) {
      // Each block commits its own item, so if a later insert fails, the items before it remain.
      auto item = novaQuery(QStringLiteral(
          "BEGIN INSERT INTO ZORDA_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA,"
          " ID_MANIFESTO_CARGA) VALUES (:ID, :NOTA, :VALOR, :MANIFESTO); COMMIT; END;"));
      item->paramByName(QStringLiteral("ID")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_ITEM_MANIFESTO_CARGA")));
      item->paramByName(QStringLiteral("NOTA")).setAsFloat(notas->field(0).asFloat());
      item->paramByName(QStringLiteral("VALOR")).setAsFloat(notas->field(1).asFloat());
      item->paramByName(QStringLiteral("MANIFESTO")).setAsFloat(f("ID_MANIFESTO_CARGA").asFloat());
      item->execSql();
    }
  }
  AbreItens();
}

void TF_ManifestoCargaDetalhe::b_ExcluiClick(TComponent*) {
  if (!Q_Itens.isActive() || Q_Itens.isEmpty())
    return;
  if (MessageDlg(u("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  auto& banco = DataModule_Library->Database1;
  // A transaction is started only when none is open; otherwise the deletion joins the open one and
  // the commit ends it. On failure the cached deletion is dropped as well, so the grid matches the
  // database again, and the exception goes on to the caller.
  try {
    if (!banco.inTransaction())
      banco.startTransaction();
    Q_Itens.deleteRecord();
    Q_Itens.applyUpdates();
    banco.commit();
  } catch (...) {
    if (banco.inTransaction())
      banco.rollback();
    Q_Itens.cancelUpdates();
    throw;
  }
  // The cache is cleared only after the database commit has succeeded, because until then
  // cancelUpdates may still need it.
  Q_Itens.commitUpdates();
}

}  // namespace zorda::transport::integrations
