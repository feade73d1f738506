// "&Agrupar" of the billing screen and its confirmation "Agrupar Romaneios".

#include "billing/screen/U_Faturamento_Agrupar_Romaneios.h"

#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_Faturamento_Expedicao_sql.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::FieldType;
using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;
using zorda::framework::novaQuery;

namespace {

const QString kPergunta = QStringLiteral("Deseja agrupar os romaneios? Esse processo não poderá ser desfeito.");

// The list columns a merge copies and checks.
const char* const kColunas[] = {"SEQUENCIAL_ROMANEIO", "CODIGO_EMPRESA", "DATA_ROMANEIO", "PEDIDOS",
                                "NOTAS_FISCAIS", "SEQUENCIAL_TRANSPORTADORA", "PLACA_VEICULO", "RAZAO_SOCIAL"};

}  // namespace

// ---------------------------------------------------------------- the billing screen's side

void TF_Faturamento::b_AgruparClick(TComponent*) {
  if (ContaRomaneiosSelecionados() == 0) {
    MessageDlg(QStringLiteral("Selecione um romaneio para continuar."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(kPergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (!preparaAgrupamento())
    return;
  const double atual = Q_Romaneio.isEmpty() ? 0 : Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  auto* dialogo = zorda::ui::create<TF_Faturamento_Agrupar_Romaneios>(this);
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Release();
    throw;
  }
  dialogo->Release();
  // Runs after a cancel too, since the dialog does not report whether it merged anything.
  AtualizaListaRomaneios(atual);
}

// Checks each ticked load and copies it to both hand-over places: key 14 for the SQL and
// Q_AgruparRomaneios for the dialog's grid. It stops at the first refusal, so false can leave both
// partly filled: with three ticked loads and the third refused, the first two are already in. The
// contents count only after true.
bool TF_Faturamento::preparaAgrupamento() {
  // Drops what an earlier attempt left under the key; otherwise its loads would stand beside the
  // newly ticked ones.
  LimpaClausulaIn(14);
  // The columns are defined once and kept for later attempts; without the test each call would add
  // them again.
  if (Q_AgruparRomaneios.fieldCount() == 0) {
    for (const char* c : kColunas)
      Q_AgruparRomaneios.addField(
          QLatin1String(c) == QLatin1String("DATA_ROMANEIO")
              ? FieldType::DateTime
              : (QLatin1String(c) == QLatin1String("PLACA_VEICULO") || QLatin1String(c) == QLatin1String("RAZAO_SOCIAL")
                     ? FieldType::String
                     : FieldType::Float),
          QString::fromLatin1(c), 200);
  }
  Q_AgruparRomaneios.close();
  Q_AgruparRomaneios.open();

  // The first ticked load gives the values every other must share, in this order.
  const std::pair<const char*, const char*> iguais[] = {
      {"DATA_ROMANEIO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data\"."},
      {"DATA_FATURAMENTO", "Para continuar todos os romaneios selecionados devem ser da mesma \"Data Faturamento\"."},
      {"PLACA_VEICULO", "Para continuar todos os romaneios selecionados devem ter a mesma \"Placa\"."},
      {"CODIGO_VEICULO", "Para continuar todos os romaneios selecionados devem ter o mesmo \"Veículo\"."},
      {"SEQUENCIAL_TRANSPORTADORA", "Para continuar todos os romaneios selecionados devem ser a mesma \"Transportadora\"."},
      {"CODIGO_MOTORISTA", "Para continuar todos os romaneios selecionados devem o mesmo \"Motorista\"."},
  };
  // Filled from the first ticked load and then fixed. It receives six entries even when some texts
  // are blank, so the isEmpty test below does not fire again for later loads. The first load is
  // compared with itself and passes, so only the state checks can refuse it.
  QStringList referencia;
  const auto recusa = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  };
  for (int row = 0; row < cxGrid1DBTableView1->rowCount(); ++row) {
    // locate moves Q_Romaneio's cursor to the grid row's load, and every field read below depends
    // on that position. A row whose load is not found is passed over.
    const QVariant romaneio = cxGrid1DBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    if (!Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
      continue;
    if (Q_Romaneio.fieldByName(QStringLiteral("SELECAO_EDOC")).asString() != QLatin1String("1"))
      continue;
    const auto texto = [this](const char* campo) { return Q_Romaneio.fieldByName(QString::fromLatin1(campo)).asString(); };
    if (referencia.isEmpty())
      for (const auto& [campo, mensagem] : iguais)
        referencia << texto(campo);
    // Values are compared as text, so two loads without a driver agree, while one with and one
    // without do not. The order of the list decides the message: loads differing in both date and
    // plate are refused for the date.
    for (size_t i = 0; i < std::size(iguais); ++i)
      if (texto(iguais[i].first) != referencia[int(i)]) {
        recusa(QString::fromUtf8(iguais[i].second));
        return false;
      }
    // Unlike the shared values, this check and the three below judge each load on its own: its
    // billed state, no MDF-e, no master load above it, and not being a master itself.
    if (texto("TIPO_ROMANEIO") != QLatin1String("I")) {
      recusa(QStringLiteral("Para continuar todos os romaneios selecionados devem estar \"Faturados\" e \"Autorizados\"."));
      return false;
    }
    if (!texto("ID_MDFE").trimmed().isEmpty()) {
      recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter MDF-e relacionado."));
      return false;
    }
    if (!texto("SEQUENCIAL_ROMANEIO_MESTRE").trimmed().isEmpty()) {
      recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ter \"Romaneio Mestre\"."));
      return false;
    }
    if (texto("RM") == QLatin1String("1")) {
      recusa(QStringLiteral("Para continuar nenhum romaneio selecionado pode ser um \"Romaneio Mestre\"."));
      return false;
    }
    // Reached only once this load has passed every check. It goes into key 14 and the grid's set
    // together, so the loads the user confirms are the ones handed to the statements.
    InsereClausulaIn(14, romaneio);
    Q_AgruparRomaneios.append();
    for (const char* c : kColunas)
      Q_AgruparRomaneios.fieldByName(QString::fromLatin1(c)).setValue(Q_Romaneio.fieldValue(QString::fromLatin1(c)));
    Q_AgruparRomaneios.post();
  }
  return true;
}

// ---------------------------------------------------------------- the dialog

TF_Faturamento_Agrupar_Romaneios::TF_Faturamento_Agrupar_Romaneios(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Faturamento_Agrupar_Romaneios")) {
  // Kept for its prepared data and its connection. The cast gives null for another kind of owner,
  // and the global screen then stands in; that can be null too, so later uses test the pointer.
  faturamento_ = dynamic_cast<TF_Faturamento*>(owner);
  if (!faturamento_)
    faturamento_ = F_Faturamento;
  setCaption(QStringLiteral("Agrupar Romaneios"));
  B_Novo->setVisible(false);
  B_Grava->setCaption(QStringLiteral("&Agrupar"));
  B_Sair->setCaption(QStringLiteral("&Cancelar"));
  auto* layout = new QVBoxLayout(ClientArea);
  cxGridAgrupar = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridAgrupar"));
  const auto col = readOnlyColumn;
  cxGridAgrupar->setColumns({col("SEQUENCIAL_ROMANEIO", "Romaneio", 70), col("DATA_ROMANEIO", "Data", 80),
                             col("PEDIDOS", "Pedidos", 60), col("NOTAS_FISCAIS", "Notas Fiscais", 80),
                             col("PLACA_VEICULO", "Placa", 75), col("SEQUENCIAL_TRANSPORTADORA", "Transportadora", 95),
                             col("RAZAO_SOCIAL", "Razão Social", 220)});
  cxGridAgrupar->ReadOnly = true;
  cxGridAgrupar->setFooterSummaries({{QStringLiteral("PEDIDOS"), TSummaryKind::skSum, QStringLiteral("00")},
                                     {QStringLiteral("NOTAS_FISCAIS"), TSummaryKind::skSum, QStringLiteral("00")}});
  if (faturamento_)
    cxGridAgrupar->setDataSource(&faturamento_->DS_AgruparRomaneios);
  cxGridAgrupar->sortByFields({{QStringLiteral("SEQUENCIAL_ROMANEIO"), TSortOrder::soAscending}});
  layout->addWidget(cxGridAgrupar);
  resize(760, 360);
}

void TF_Faturamento_Agrupar_Romaneios::B_GravaClick(TComponent*) {
  if (!faturamento_ || faturamento_->Q_AgruparRomaneios.isEmpty())
    return;
  if (MessageDlg(kPergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Read once before the updates, so both receive the same target and the orders and invoices end
  // up on one load; for 3101 and 3102 that is 3101, the lowest number.
  const QVariant alvo = [] {
    auto q = novaQuery(sql::alvoAgrupamento());
    q->open();
    return q->fieldValue(QStringLiteral("RM"));
  }();
  zorda::data::Connection* db = faturamento_->Q_Romaneio.connection();
  // A transaction already open on this connection is joined, and the commit or rollback below then
  // ends it together with whatever it already held.
  if (!db->inTransaction())
    db->startTransaction();
  // Orders and invoices move together: if the second statement fails, the first is undone as well,
  // so no load is left with its orders on one number and its invoices on another.
  try {
    auto pedidos = novaQuery(sql::agrupaPedidos());
    pedidos->paramByName(QStringLiteral("ROMANEIO")).setValue(alvo);
    pedidos->execSql();
    auto notas = novaQuery(sql::agrupaNotas());
    notas->paramByName(QStringLiteral("ROMANEIO")).setValue(alvo);
    notas->execSql();
    if (db->inTransaction())
      db->commit();
  } catch (...) {
    if (db->inTransaction())
      db->rollback();
    // Rethrown so that the failure reaches the caller and Close is skipped: the dialog stays open.
    throw;
  }
  Close();
}

namespace {

// As "&Agrupar" opens it after its question, over the billing screen with the demo's two authorised
// loads ticked.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Agrupar_Romaneios"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("3101")},
                                   [](const QStringList& k) {
                                     sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
                                       for (int row = 0; row < f.cxGrid1DBTableView1->rowCount(); ++row) {
                                         const int load = f.cxGrid1DBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt();
                                         if (load == 3101 || load == 3102)
                                           f.cxGrid1DBTableView1->toggleCheck(row, 0);
                                       }
                                       // The preparation has to come after the ticks, since it
                                       // reads them and fills the set the grid shows; on a refusal
                                       // the dialog is not opened.
                                       if (f.preparaAgrupamento())
                                         showModalAndFree(zorda::ui::create<TF_Faturamento_Agrupar_Romaneios>(&f));
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
