// "Certificado Inspeção Sanitária" tab: the certificate's print settings and the company's standard
// observations (each one written by its own editor).

#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheCertificadoSanitario.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;

// Builds the certificate tab and runs its list of observations. The settings at the top are bound
// through the data source passed in, while the grid shows the rows of a separate query,
// Q_Certificado_Inspecao. Building the tab only configures that query; abreCertificado opens it
// for the current company, and the add and modify handlers reopen it once the editor returns.
// Buttons, double click and popup menu end in the same three click handlers, so a rule placed
// there covers each route.
void TF_ParametrosVendaDetalhe::montaAbaCertificado(DataSource* ds) {
  auto* layout = new QVBoxLayout(TabSheet10);
  GroupBox16 = new TGroupBox(this, TabSheet10, QStringLiteral("GroupBox16"), QStringLiteral("Parâmetros de Impressão"));
  new QVBoxLayout(GroupBox16);
  layout->addWidget(GroupBox16);
  // Each tuple carries the address of the member pointer, so the loop can store the new edit in
  // DBEdit65, DBEdit66 or DBEdit67. All entries must deduce the same tuple type, or the braced
  // list does not compile.
  for (auto [edit, nomeEdit, coluna, titulo] : {std::tuple{&DBEdit65, "DBEdit65", "SERIE_CERTIFICADO", "Série Certificado"},
                                                std::tuple{&DBEdit66, "DBEdit66", "GRAUS_CERTIFICADO", "Graus"},
                                                std::tuple{&DBEdit67, "DBEdit67", "VIAS_CERTIFICADO", "Nº de Vias"}}) {
    QHBoxLayout* l = fila(GroupBox16);
    QWidget* w = l->parentWidget();
    // The captions hold accented text and go through fromUtf8; the component and column names are
    // plain ASCII, so QLatin1String is enough for them.
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(titulo)));
    *edit = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    l->addStretch(1);
  }
  DBCheckBox48 = caixa(GroupBox16, QStringLiteral("DBCheckBox48"), QStringLiteral("INFORMAR_NUMERO_SIF"), QStringLiteral("Informar número SIF"), ds);
  DBCheckBox53 = caixa(GroupBox16, QStringLiteral("DBCheckBox53"), QStringLiteral("IMP_DT_PROD_VAL_TP_CONSERVACAO"),
                       QStringLiteral("Imprimir Data Produção / Validade Separada por Tipo de Conservação"), ds);

  GroupBox2 = new TGroupBox(this, TabSheet10, QStringLiteral("GroupBox2"), QStringLiteral("Observações"));
  auto* g = new QVBoxLayout(GroupBox2);
  layout->addWidget(GroupBox2, 1);
  auto* botoes = new QHBoxLayout();
  b_AdicionaObs = new TSpeedButton(this, GroupBox2, QStringLiteral("b_AdicionaObs"), QStringLiteral("Adiciona"));
  b_ModificaObs = new TSpeedButton(this, GroupBox2, QStringLiteral("b_ModificaObs"), QStringLiteral("Modifica"));
  b_ExcluiObs = new TSpeedButton(this, GroupBox2, QStringLiteral("b_ExcluiObs"), QStringLiteral("Exclui"));
  for (TSpeedButton* b : {b_AdicionaObs, b_ModificaObs, b_ExcluiObs})
    botoes->addWidget(b);
  botoes->addStretch(1);
  g->addLayout(botoes);
  DBGrid3 = new TDBGrid(this, GroupBox2, QStringLiteral("DBGrid3"));
  DBGrid3->ReadOnly = true;
  DBGrid3->setColumns({readOnlyColumn("ID_PARAMETROS_OBS_CERTIFICADO", "Código", 60), readOnlyColumn("OBSERVACAO_GERAL", "Observação Geral", 300),
                       readOnlyColumn("OBSERVACAO_CORPO", "Observação Corpo", 300)});
  DBGrid3->setDataSource(&DS_Certificado_Inspecao);
  g->addWidget(DBGrid3, 1);
  b_AdicionaObs->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_AdicionaObsClick);
  b_ModificaObs->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_ModificaObsClick);
  b_ExcluiObs->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_ExcluiObsClick);
  // Reads the button's handler as it stands now, so this must stay below the assignment to
  // b_ModificaObs->OnClick.
  DBGrid3->OnDblClick = b_ModificaObs->OnClick;
  DBGrid3->OnTitleClick = [this](TComponent*, int coluna) { DBGrid3TitleClick(coluna); };

  PopupMenu4 = new TPopupMenu(this, QStringLiteral("PopupMenu4"));
  // Builds one menu entry and binds it to a member function; the ampersand in the title marks the
  // access key.
  auto item = [this](const char* nome, const char* titulo, TShortCut atalho, void (TF_ParametrosVendaDetalhe::*h)(TComponent*)) {
    auto* m = new TMenuItem(this, PopupMenu4, QLatin1String(nome), QString::fromUtf8(titulo), atalho);
    m->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, h);
    return m;
  };
  MenuItem1 = item("MenuItem1", "Ad&iciona", ShortCut(VK_INSERT), &TF_ParametrosVendaDetalhe::MenuItem1Click);
  MenuItem2 = item("MenuItem2", "Modi&fica", ShortCut(VK_RETURN), &TF_ParametrosVendaDetalhe::MenuItem2Click);
  // Deletion needs Ctrl+Delete; the plain Delete key is not bound here.
  MenuItem3 = item("MenuItem3", "Excl&ui", ShortCut(VK_DELETE, Qt::ControlModifier), &TF_ParametrosVendaDetalhe::MenuItem3Click);
  DBGrid3->PopupMenu = PopupMenu4;

  Q_Certificado_Inspecao.name = QStringLiteral("Q_Certificado_Inspecao");
  // Without the global library the tab can still be built, but the query is left with no
  // connection.
  Q_Certificado_Inspecao.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  Q_Certificado_Inspecao.sql().setText(sql::kCertificadoInspecao);
  Q_Certificado_Inspecao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(zorda::data::FieldType::Float);
  Q_Certificado_Inspecao.setCachedUpdates(true);
  // The table that receives the cached changes is named here explicitly, apart from the SELECT
  // text.
  Q_Certificado_Inspecao.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_OBS_CERTIFICADO"));
  // Runs after each open, so the key flag is set again whenever abreCertificado reloads the list.
  Q_Certificado_Inspecao.afterOpen = [](zorda::data::DataSet& d) { SetFlagKey(d, {QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")}); };
  Q_Certificado_Inspecao.afterInsert = [this](zorda::data::DataSet& d) { Q_Certificado_InspecaoAfterInsert(d); };
}

// Closes first because the company parameter takes effect only when the query is opened again. The
// grid's position is lost, so a caller that wants to keep it must save the key beforehand.
void TF_ParametrosVendaDetalhe::abreCertificado() {
  Q_Certificado_Inspecao.close();
  Q_Certificado_Inspecao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  Q_Certificado_Inspecao.open();
}

// Fills in the two values a new observation cannot do without: its own key, taken from the
// sequence, and the company copied from the row being edited.
void TF_ParametrosVendaDetalhe::Q_Certificado_InspecaoAfterInsert(zorda::data::DataSet& d) {
  d.fieldByName(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PARAMETROS_OBS_CERTIFICADO")));
  d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(linha().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
}

void TF_ParametrosVendaDetalhe::b_AdicionaObsClick(TComponent*) {
  // The company's row must exist before its first observation.
  if (linha().state() == DataSetState::Insert) {
    // Saves the new company row, then Altera is called to go on working with it, before the
    // observation is created.
    Grava();
    Altera();
  }
  if (!Q_Certificado_Inspecao.isActive())
    abreCertificado();
  // The editor receives the address of this form's own query and works on that same dataset. The
  // global editor form must already exist and be of the type in the cast, since static_cast checks
  // nothing at run time.
  zorda::data::Query* q = &Q_Certificado_Inspecao;
  static_cast<TF_ParametrosVendaDetalheCertificadoInspecao*>(F_ParametrosVendaDetalheCertificadoInspecao)->NovoRegistro(q);
  // Reloads from the database, whatever the editor did with the new row.
  abreCertificado();
}

// Edits the selected observation, then returns the grid to it. A closed or empty list has no row
// to edit, so the call ends silently.
void TF_ParametrosVendaDetalhe::b_ModificaObsClick(TComponent*) {
  if (!Q_Certificado_Inspecao.isActive() || Q_Certificado_Inspecao.isEmpty())
    return;
  // The key is copied before the editor runs, because abreCertificado closes the query and loses
  // the current row.
  const QVariant id = Q_Certificado_Inspecao.fieldByName(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")).value();
  zorda::data::Query* q = &Q_Certificado_Inspecao;
  static_cast<TF_ParametrosVendaDetalheCertificadoInspecao*>(F_ParametrosVendaDetalheCertificadoInspecao)->AlteraRegistro(q);
  // The list shows the body's first 250 characters again.
  abreCertificado();
  // Puts the cursor back on the edited row; without it the reopened list would not stay on the
  // user's choice.
  Q_Certificado_Inspecao.locate(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"), id);
}

// Hands the current row to the editor's delete routine. Unlike add and modify, it does not reopen
// the list afterwards.
void TF_ParametrosVendaDetalhe::b_ExcluiObsClick(TComponent*) {
  if (!Q_Certificado_Inspecao.isActive() || Q_Certificado_Inspecao.isEmpty())
    return;
  zorda::data::Query* q = &Q_Certificado_Inspecao;
  static_cast<TF_ParametrosVendaDetalheCertificadoInspecao*>(F_ParametrosVendaDetalheCertificadoInspecao)->ExcluiRegistro(q, true, 0);
}

void TF_ParametrosVendaDetalhe::DBGrid3TitleClick(int Column) { CliqueTitulo(DBGrid3, Column); }

// The menu entries go through their button, so a shortcut such as Insert does nothing while the
// button is disabled.
void TF_ParametrosVendaDetalhe::MenuItem1Click(TComponent*) {
  if (b_AdicionaObs->isEnabled())
    b_AdicionaObs->Click();
}

void TF_ParametrosVendaDetalhe::MenuItem2Click(TComponent*) {
  if (b_ModificaObs->isEnabled())
    b_ModificaObs->Click();
}

void TF_ParametrosVendaDetalhe::MenuItem3Click(TComponent*) {
  if (b_ExcluiObs->isEnabled())
    b_ExcluiObs->Click();
}

}  // namespace zorda::salesparams
