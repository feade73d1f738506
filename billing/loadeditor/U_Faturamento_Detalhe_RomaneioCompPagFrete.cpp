/*
 * Two record editors, each working on one row of a detail query that the freight payment dialog
 * passes in: a payment component and a term instalment. Each constructor wraps that query in its
 * own data source, makes it MainTable and binds the controls to it, so typed values land in the
 * caller's dataset. The checks on posting are in the payment dialog's beforePost handlers; the
 * only rule kept here ties the description to component type 99. Two constants at the end register
 * both editors with the demo launcher, reached through the load editor and the payment dialog.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioCompPagFrete.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QFormLayout>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;

// Q_TipoComponente is declared before DS_TipoComponente in the class, so it is built before the
// data source that receives its address.
TF_Faturamento_Detalhe_RomaneioCompPagFrete::TF_Faturamento_Detalhe_RomaneioCompPagFrete(TComponent* owner,
                                                                                         zorda::data::Query* componentes)
    : TF_DetailGrid5(owner, QStringLiteral("F_Faturamento_Detalhe_RomaneioCompPagFrete")),
      DS_Componente(componentes),
      Q_TipoComponente(&DataModule_Library->Database1),
      DS_TipoComponente(&Q_TipoComponente) {
  setCaption(QStringLiteral("Detalhes Componentes do Pagamento do Frete"));
  MainTable = componentes;
  // The alias replaces the plain description with code and text joined, so the list shows "99 -
  // ..." while KeyField stores just the code. Only the SQL is set here; FormShow opens the query.
  Q_TipoComponente.sql().setText(QStringLiteral("SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO"
                                                " FROM ZORDA_FIS.V_TIPO_COMPONENTE_FRETE ORDER BY CODIGO"));
  auto* f = new QFormLayout(ClientArea);
  DBLK_TipoComponente = new TDBLookupComboBox(this, ClientArea, QStringLiteral("DBLK_TipoComponente"));
  DBLK_TipoComponente->setListSource(&DS_TipoComponente);
  DBLK_TipoComponente->KeyField = QStringLiteral("CODIGO");
  DBLK_TipoComponente->ListField = QStringLiteral("DESCRICAO");
  DBLK_TipoComponente->setDataSource(&DS_Componente);
  DBLK_TipoComponente->setDataField(QStringLiteral("TIPO_COMPONENTE"));
  DBEValorComponente = new TDBEdit(this, ClientArea, QStringLiteral("DBEValorComponente"));
  DBEValorComponente->setDataSource(&DS_Componente);
  DBEValorComponente->setDataField(QStringLiteral("VALOR_COMPONENTE"));
  DBEDescricao = new TDBEdit(this, ClientArea, QStringLiteral("DBEDescricao"));
  DBEDescricao->setDataSource(&DS_Componente);
  DBEDescricao->setDataField(QStringLiteral("DESCRICAO"));
  DBEDescricao->setMaxLength(60);
  // Disabled until FormShow applies the type rule to the current record.
  DBEDescricao->setEnabled(false);
  f->addRow(QStringLiteral("Tipo"), DBLK_TipoComponente);
  f->addRow(QStringLiteral("Valor Componente"), DBEValorComponente);
  f->addRow(QStringLiteral("Descrição"), DBEDescricao);
  FirstTabField = DBLK_TipoComponente;
  DBLK_TipoComponente->OnCloseUp =
      bindHandler<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(this, &TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoComponenteCloseUp);
}

void TF_Faturamento_Detalhe_RomaneioCompPagFrete::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_TipoComponente.close();
  Q_TipoComponente.open();
  // The combo is refreshed after the query is reopened, so that it shows the rows just read.
  DBLK_TipoComponente->refreshList();
  // No close-up event has happened yet when the form appears, so the handler is called by hand to
  // set "Descrição" for the type already in the record.
  DBLK_TipoComponenteCloseUp(DBLK_TipoComponente);
}

// Decides from the TIPO_COMPONENTE field, not from the combo's text. Changing a record from "99"
// to "01" makes outros false: the description box is disabled and its old text cleared, so it is
// not saved with a type that has none.
void TF_Faturamento_Detalhe_RomaneioCompPagFrete::DBLK_TipoComponenteCloseUp(TComponent*) {
  zorda::data::Query& q = *MainTable;
  const bool outros = q.fieldByName(QStringLiteral("TIPO_COMPONENTE")).asString() == QLatin1String("99");
  DBEDescricao->setEnabled(outros);
  // The state test keeps FormShow from writing to a record that is only being viewed, since a
  // field can be changed only in Edit or Insert.
  if (!outros && !q.fieldByName(QStringLiteral("DESCRICAO")).isNull() &&
      (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert))
    q.fieldByName(QStringLiteral("DESCRICAO")).clear();
}

// Date and value are checked by parcelasBeforePost of the payment dialog when the row is posted.
TF_Faturamento_Detalhe_RomaneioInfoPagPrazo::TF_Faturamento_Detalhe_RomaneioInfoPagPrazo(TComponent* owner,
                                                                                         zorda::data::Query* parcelas)
    : TF_DetailGrid5(owner, QStringLiteral("F_Faturamento_Detalhe_RomaneioInfoPagPrazo")), DS_Parcela(parcelas) {
  setCaption(QStringLiteral("Detalhes Informações do Pagamento a Prazo"));
  MainTable = parcelas;
  auto* f = new QFormLayout(ClientArea);
  DBDVencimento = new TDBDateEdit(this, ClientArea, QStringLiteral("DBDVencimento"));
  DBDVencimento->setDataSource(&DS_Parcela);
  DBDVencimento->setDataField(QStringLiteral("DATA_VENCIMENTO"));
  DBEValorParcela = new TDBEdit(this, ClientArea, QStringLiteral("DBEValorParcela"));
  DBEValorParcela->setDataSource(&DS_Parcela);
  DBEValorParcela->setDataField(QStringLiteral("VALOR_PARCELA"));
  f->addRow(QStringLiteral("Vencimento"), DBDVencimento);
  f->addRow(QStringLiteral("Valor Parcela"), DBEValorParcela);
  FirstTabField = DBDVencimento;
}

namespace {

// For the demo launcher: the first component and the first instalment of the load's freight payment,
// each opened by its change button of the payment dialog, the payment as the load editor opens it.
ScreenEntry noPagamento(const QString& nome, const std::function<void(TF_Faturamento_Detalhe_RomaneioPagamentoFrete&)>& abre) {
  // abre is captured by value because the lambda is kept in the returned entry and runs after this
  // call has ended.
  return telaDoEditor(nome, [abre](TF_Faturamento_Detalhe_Romaneio& e) { e.alteraPagamentoFreteSemMostrar(abre); });
}

// Click goes through the button's own handler, which opens nothing when the payment has no
// components.
const ScreenRegistration registroComponente(noPagamento(QStringLiteral("TF_Faturamento_Detalhe_RomaneioCompPagFrete"),
                                                        [](TF_Faturamento_Detalhe_RomaneioPagamentoFrete& p) { p.B_ModPagFrete->Click(); }));
const ScreenRegistration registroParcela(noPagamento(QStringLiteral("TF_Faturamento_Detalhe_RomaneioInfoPagPrazo"),
                                                     [](TF_Faturamento_Detalhe_RomaneioPagamentoFrete& p) { p.B_ModPagPrazo->Click(); }));

}  // namespace

}  // namespace zorda::billing
