// The carrier's CT-e and MDF-e switches with their series per company, and the documents a carrier
// must hold for its freight bills: cargo insurance policies and debt clearance certificates. The
// series, policy and certificate rows are written as soon as they are posted or deleted.
#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/carrier/U_Entidade2_Transportadora_CND.h"
#include "entities/carrier/U_Entidade2_Transportadora_Seguro.h"
#include "entities/carrier/U_Entidade2_Transportadora_Serie.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// The literals hold accented Portuguese text in UTF-8, which QLatin1String would turn into wrong
// characters. Pure ASCII names use QLatin1String or QStringLiteral instead.
QString t(const char* s) { return QString::fromUtf8(s); }

// Tells whether there is a pending row to post. A closed dataset answers false without its state
// being looked at.
bool editando(const DataSet& q) {
  return q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert);
}

// Works on the text of the field: null, blanks and "0" count as not filled in, and so does " 0 "
// because of the trim. "00" counts as filled in.
bool nuloOuZero(const zorda::data::Field& f) {
  return f.isNull() || f.asString().trimmed().isEmpty() || f.asString().trimmed() == QLatin1String("0");
}

// Only the background of the input area changes: white for a usable control, the application's
// button colour for one that is switched off. It does not enable or disable anything, so callers
// do that separately.
void pinta(QWidget* w, bool branco) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, branco ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
  w->setPalette(p);
}

// The statements of a cached query over every column of a table, keyed by one column.
void atualizacoes(zorda::data::UpdateSql& u, const char* tabela, const char* chave, const QStringList& colunas) {
  // For table T with key ID and columns ID and NUMERO, the insert becomes INSERT INTO T (ID,
  // NUMERO) VALUES (:ID, :NUMERO) and the update's set list becomes ID = :ID, NUMERO = :NUMERO. A
  // column missing from the list is never written, even when the query shows it.
  QStringList params, sets;
  for (const QString& c : colunas) {
    params << u':' + c;
    sets << c + QStringLiteral(" = :") + c;
  }
  const QString tab = QLatin1String(tabela);
  const QString k = QLatin1String(chave);
  u.insertSql().setText(QStringLiteral("INSERT /*PRG # 6003*/ INTO %1 (%2) VALUES (%3)")
                            .arg(tab, colunas.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
  // The key is matched through :OLD_ plus its name because the set list assigns the key column
  // too, and the row has to be found by the value it had before. One argument fills both places of
  // %3.
  u.modifySql().setText(
      QStringLiteral("UPDATE /*PRG # 6003*/ %1 SET %2 WHERE %3 = :OLD_%3").arg(tab, sets.join(QStringLiteral(", ")), k));
  u.deleteSql().setText(QStringLiteral("DELETE /*PRG # 6003*/ FROM %1 WHERE %2 = :OLD_%2").arg(tab, k));
}

// The order matters: if applyUpdates throws, commitUpdates is not reached, so the changes are not
// marked as done.
void aplica(DataSet& q) {
  q.applyUpdates();
  q.commitUpdates();
}

// The button is added to the layout here, so the order of the calls is the order on screen.
TSpeedButton* botao(TComponent* dono, QWidget* pai, const char* nome, const char* texto, QHBoxLayout* l) {
  auto* b = new TSpeedButton(dono, pai, QLatin1String(nome), QString::fromUtf8(texto));
  l->addWidget(b);
  return b;
}

}  // namespace

void TF_Entidade2_Transportadora::montaDocumentos() {
  // Needs the tab sheets, check boxes, edits and the MDF-e grid with its buttons to exist already,
  // because it fills and wires them. It opens no query: that is left until the carrier's key is
  // known.
  auto* banco = &DataModule_Library->Database1;

  // The CT-e series per company: every column of the table.
  qryTransportadora_Serie.setConnection(banco);
  qryTransportadora_Serie.sql().setText(QStringLiteral(
      "SELECT /*PRG # 6003*/ CTE.SEQUENCIAL_TRANSPORTADORA_CTE, CTE.SEQUENCIAL_TRANSPORTADORA, CTE.CODIGO_EMPRESA,\n"
      "       CTE.SERIE_TRANSPORTE, CTE.SERIE_TRANSPORTE_FORA_ESTADO, CTE.SERIE_MDFE, EMP.RAZAO_SOCIAL\n"
      "  FROM ZORDA_VEN.TRANSPORTADORA_CTE CTE, ZORDA_VEN.TRANSPORTADORA T, ZORDA_FIS.EMPRESA EMP\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = CTE.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND EMP.CODIGO_EMPRESA = CTE.CODIGO_EMPRESA\n"
      "   AND CTE.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      " ORDER BY CTE.SEQUENCIAL_TRANSPORTADORA_CTE"));
  // The SELECT joins three tables, so posts go to a cache and the UpdateSql object supplies the
  // statements for the one table that is written.
  qryTransportadora_Serie.setCachedUpdates(true);
  qryTransportadora_Serie.setUpdateObject(&UPD_Transportadora_Serie);
  // RAZAO_SOCIAL is left out on purpose: it comes from the joined EMPRESA table and is for display
  // only. Adding it would put a column in the statements that belongs to another table.
  atualizacoes(UPD_Transportadora_Serie, "ZORDA_VEN.TRANSPORTADORA_CTE", "SEQUENCIAL_TRANSPORTADORA_CTE",
               {QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("CODIGO_EMPRESA"),
                QStringLiteral("SERIE_TRANSPORTE"), QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO"), QStringLiteral("SERIE_MDFE")});
  qryTransportadora_Serie.afterInsert = [this](DataSet&) { qryTransportadora_SerieAfterInsert(); };
  qryTransportadora_Serie.beforePost = [this](DataSet&) { qryTransportadora_SerieBeforePost(); };
  // Sending each row right after its post makes it available to the other series query, which
  // reads from the database when it is reopened.
  qryTransportadora_Serie.afterPost = [](DataSet& q) { aplica(q); };
  qryTransportadora_Serie.afterDelete = [](DataSet& q) { aplica(q); };
  // The delete and grid-exit handlers of Q_SerieEmpresa call aplica themselves, unlike those of
  // the queries that get an after-post event here.
  Q_SerieEmpresa.afterInsert = [this](DataSet&) { Q_SerieEmpresaAfterInsert(); };

  qryTransportadora_Seguro.setConnection(banco);
  qryTransportadora_Seguro.sql().setText(QStringLiteral(
      "SELECT /*PRG # 6003*/ A.* FROM ZORDA_VEN.TRANSPORTADORA_SEGURO A\n"
      " WHERE A.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      " ORDER BY A.ID_TRANSPORTADORA_SEGURO"));
  qryTransportadora_Seguro.setCachedUpdates(true);
  qryTransportadora_Seguro.setUpdateObject(&UPD_Transportadora_Seguro);
  atualizacoes(UPD_Transportadora_Seguro, "ZORDA_VEN.TRANSPORTADORA_SEGURO", "ID_TRANSPORTADORA_SEGURO",
               {QStringLiteral("ID_TRANSPORTADORA_SEGURO"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("ID_SEGURADORA"),
                QStringLiteral("NOME_SEGURADORA"), QStringLiteral("NUMERO_APOLICE"), QStringLiteral("DATA_CONTRATO"),
                QStringLiteral("DATA_VALIDADE"), QStringLiteral("VALOR_LIMITE_APOLICE"), QStringLiteral("VALOR_LIMITE_FRACIONADO"),
                QStringLiteral("DATA_CRIACAO"), QStringLiteral("USUARIO_CRIACAO")});
  // The format is set after opening because it belongs to the field objects, which must exist
  // first. It groups thousands and shows two decimals, so 1234.5 appears with the fraction 50.
  qryTransportadora_Seguro.afterOpen = [](DataSet& q) {
    for (const char* c : {"VALOR_LIMITE_APOLICE", "VALOR_LIMITE_FRACIONADO"})
      q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",#0.00"));
  };
  qryTransportadora_Seguro.afterInsert = [this](DataSet&) { qryTransportadora_SeguroAfterInsert(); };
  qryTransportadora_Seguro.beforePost = [this](DataSet&) { qryTransportadora_SeguroBeforePost(); };
  qryTransportadora_Seguro.afterPost = [](DataSet& q) { aplica(q); };
  qryTransportadora_Seguro.afterDelete = [](DataSet& q) { aplica(q); };

  qryCND.setConnection(banco);
  // Sorted by validity, latest first, so the newest certificate is on top. The joins add no
  // columns; they only drop certificates whose carrier has no entity row.
  qryCND.sql().setText(QStringLiteral(
      "SELECT /*PRG # 6003*/ CND.ID_TRANSPORTADORA_CND, CND.SEQUENCIAL_TRANSPORTADORA, CND.NUMERO, CND.PROTOCOLO, CND.DATA_VALIDADE\n"
      "  FROM ZORDA_VEN.TRANSPORTADORA_CND CND, ZORDA_VEN.TRANSPORTADORA T, ZORDA_VEN.ENTIDADE E\n"
      " WHERE T.SEQUENCIAL_TRANSPORTADORA = CND.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND E.ID_ENTIDADE = T.ID_ENTIDADE\n"
      "   AND CND.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      " order by cnd.data_validade DESC"));
  qryCND.setCachedUpdates(true);
  qryCND.setUpdateObject(&UPD_CND);
  atualizacoes(UPD_CND, "ZORDA_VEN.TRANSPORTADORA_CND", "ID_TRANSPORTADORA_CND",
               {QStringLiteral("ID_TRANSPORTADORA_CND"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"), QStringLiteral("NUMERO"),
                QStringLiteral("PROTOCOLO"), QStringLiteral("DATA_VALIDADE")});
  qryCND.afterInsert = [this](DataSet&) { qryCNDAfterInsert(); };
  qryCND.beforePost = [this](DataSet&) { qryCNDBeforePost(); };
  qryCND.afterPost = [](DataSet& q) { aplica(q); };
  qryCND.afterDelete = [](DataSet& q) { aplica(q); };

  Q_PermissaoFuncionario.setConnection(banco);
  // The row is picked by the login of the database session, not by anything entered on the form.
  // permiteSeguro reads the result.
  Q_PermissaoFuncionario.sql().setText(
      QStringLiteral("SELECT PERMITE_ALTERAR_DADOS_SEGURO FROM ZORDA_RH.FUNCIONARIO\n WHERE USERNAME = TRIM(USER) "));

  // "Configuração por Empresa".
  {
    auto* v = new QVBoxLayout(tsConfigEmpresa);
    pnlConfigEmpresa = new TPanel(this, tsConfigEmpresa, QStringLiteral("pnlConfigEmpresa"));
    auto* h = new QHBoxLayout(pnlConfigEmpresa);
    btnIncluirconfempresa = botao(this, pnlConfigEmpresa, "btnIncluirconfempresa", "Inclui Configuração por Empresa", h);
    btnAlterarconfempresa = botao(this, pnlConfigEmpresa, "btnAlterarconfempresa", "Altera Configuração por Empresa", h);
    btnExcluirconfempresa = botao(this, pnlConfigEmpresa, "btnExcluirconfempresa", "Exclui Configuração por Empresa", h);
    h->addStretch();
    v->addWidget(pnlConfigEmpresa);
    cxgConfigEmpresa = new TcxGridDBTableView(this, tsConfigEmpresa, QStringLiteral("cxgConfigEmpresa"));
    // The columns are read-only, so a series is changed through the F_Serie dialog, reached by the
    // buttons, the menu or a double click.
    cxgConfigEmpresa->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60), readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 250),
                                  readOnlyColumn("SERIE_TRANSPORTE", "Série", 60),
                                  readOnlyColumn("SERIE_TRANSPORTE_FORA_ESTADO", "Série Fora Estado", 100)});
    cxgConfigEmpresa->setDataSource(&DS_Transportadora_Serie);
    setGridExitEvents(cxgConfigEmpresa, {nullptr, [this](TComponent* s) { cxgConfigEmpresaExit(s); }, nullptr});
    v->addWidget(cxgConfigEmpresa, 1);
    // The items and their shortcuts call the handlers directly instead of clicking the buttons.
    // This is why each handler tests the enabled state of its button and panel again.
    auto* menu = new TPopupMenu(this, QStringLiteral("pmConfigEmpresa"));
    (new TMenuItem(this, menu, QStringLiteral("MenuItem11"), QStringLiteral("&Adiciona"), ShortCut(VK_INSERT)))->OnClick =
        [this](TComponent*) { btnIncluirconfempresaClick(btnIncluirconfempresa); };
    (new TMenuItem(this, menu, QStringLiteral("MenuItem12"), QStringLiteral("&Modifica"), ShortCut(VK_RETURN, Qt::AltModifier)))
        ->OnClick = [this](TComponent*) { btnAlterarconfempresaClick(btnAlterarconfempresa); };
    (new TMenuItem(this, menu, QStringLiteral("MenuItem13"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier)))
        ->OnClick = [this](TComponent*) { btnExcluirconfempresaClick(btnExcluirconfempresa); };
    cxgConfigEmpresa->PopupMenu = menu;
  }
  // "Seguro".
  {
    auto* v = new QVBoxLayout(tsSeguro);
    pnlSeguro = new TPanel(this, tsSeguro, QStringLiteral("pnlSeguro"));
    auto* h = new QHBoxLayout(pnlSeguro);
    btnIncluirSeguro = botao(this, pnlSeguro, "btnIncluirSeguro", "Inclui Seguro", h);
    btnAlteraSeguro = botao(this, pnlSeguro, "btnAlteraSeguro", "Altera Seguro", h);
    btnExcluiSeguro = botao(this, pnlSeguro, "btnExcluiSeguro", "Exclui Seguro", h);
    h->addStretch();
    v->addWidget(pnlSeguro);
    grdSeguro = new TcxGridDBTableView(this, tsSeguro, QStringLiteral("grdSeguro"));
    grdSeguro->setColumns({readOnlyColumn("ID_TRANSPORTADORA_SEGURO", "Código", 60), readOnlyColumn("NOME_SEGURADORA", "Seguradora", 200),
                           readOnlyColumn("NUMERO_APOLICE", "Nº Apólice", 100), readOnlyColumn("DATA_CONTRATO", "Data Contrato", 90),
                           readOnlyColumn("DATA_VALIDADE", "Data Validade", 90),
                           readOnlyColumn("VALOR_LIMITE_APOLICE", "Valor Garantia Apólice", 120),
                           readOnlyColumn("VALOR_LIMITE_FRACIONADO", "Valor Garantia Fracionado", 120),
                           readOnlyColumn("DATA_CRIACAO", "Data", 120), readOnlyColumn("USUARIO_CRIACAO", "Usuário", 90)});
    grdSeguro->setDataSource(&DS_Transportadora_Seguro);
    v->addWidget(grdSeguro, 1);
    pmSeguro = new TPopupMenu(this, QStringLiteral("pmSeguro"));
    // Kept in members so that the CT-e switch can turn the items off together with the insurance
    // panel.
    MenuItem1 = new TMenuItem(this, pmSeguro, QStringLiteral("MenuItem1"), QStringLiteral("&Adiciona"), ShortCut(VK_INSERT));
    MenuItem2 = new TMenuItem(this, pmSeguro, QStringLiteral("MenuItem2"), QStringLiteral("&Modifica"), ShortCut(VK_RETURN, Qt::AltModifier));
    MenuItem3 = new TMenuItem(this, pmSeguro, QStringLiteral("MenuItem3"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
    MenuItem1->OnClick = [this](TComponent* s) { MenuItem1Click(s); };
    MenuItem2->OnClick = [this](TComponent* s) { MenuItem2Click(s); };
    MenuItem3->OnClick = [this](TComponent* s) { MenuItem3Click(s); };
    grdSeguro->PopupMenu = pmSeguro;
  }
  // "CND".
  {
    auto* v = new QVBoxLayout(tsCnd);
    pnlCnd = new TPanel(this, tsCnd, QStringLiteral("pnlCnd"));
    auto* h = new QHBoxLayout(pnlCnd);
    btnIncluirCND = botao(this, pnlCnd, "btnIncluirCND", "Inclui CND", h);
    btnAlterarCND = botao(this, pnlCnd, "btnAlterarCND", "Altera CND", h);
    btnExcluiCND = botao(this, pnlCnd, "btnExcluiCND", "Exclui CND", h);
    h->addStretch();
    v->addWidget(pnlCnd);
    grdCND = new TcxGridDBTableView(this, tsCnd, QStringLiteral("grdCND"));
    grdCND->setColumns({readOnlyColumn("NUMERO", "Número", 120), readOnlyColumn("PROTOCOLO", "Protocolo", 120),
                        readOnlyColumn("DATA_VALIDADE", "Data Validade", 90)});
    grdCND->setDataSource(&DS_CND);
    v->addWidget(grdCND, 1);
    auto* menu = new TPopupMenu(this, QStringLiteral("pmCND"));
    (new TMenuItem(this, menu, QStringLiteral("MenuItem31"), QStringLiteral("&Adiciona"), ShortCut(VK_INSERT)))->OnClick =
        [this](TComponent*) { btnIncluirCNDClick(btnIncluirCND); };
    (new TMenuItem(this, menu, QStringLiteral("MenuItem32"), QStringLiteral("&Modifica"), ShortCut(VK_RETURN, Qt::AltModifier)))->OnClick =
        [this](TComponent*) { btnAlterarCNDClick(btnAlterarCND); };
    (new TMenuItem(this, menu, QStringLiteral("MenuItem33"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier)))->OnClick =
        [this](TComponent*) { btnExcluiCNDClick(btnExcluiCND); };
    grdCND->PopupMenu = menu;
  }
  // The MDF-e grid's menu.
  {
    auto* menu = new TPopupMenu(this, QStringLiteral("pmSerieEmpresa"));
    (new TMenuItem(this, menu, QStringLiteral("MenuItem21"), QStringLiteral("&Adiciona"), ShortCut(VK_INSERT)))->OnClick =
        [this](TComponent*) { B_IncluiSerieEmpresa->Click(); };
    (new TMenuItem(this, menu, QStringLiteral("MenuItem23"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier)))->OnClick =
        [this](TComponent*) { B_ExcluiSerieEmpresa->Click(); };
    cxGridSerieEmpresa->PopupMenu = menu;
  }

  // Click and exit run the same handler, so leaving the box sets fields and controls once more
  // from its current state. The handlers below rely on being repeatable: they assign values from
  // the state of the box and do not toggle anything.
  chkGerarConhecimentoTransporte->OnClick = [this](TComponent* s) { chkGerarConhecimentoTransporteClick(s); };
  chkGerarConhecimentoTransporte->OnExit = [this](TComponent* s) { chkGerarConhecimentoTransporteClick(s); };
  ckbUtilizaSerieForaDoEstado->OnClick = [this](TComponent* s) { ckbUtilizaSerieForaDoEstadoClick(s); };
  ckbUtilizaSerieForaDoEstado->OnExit = [this](TComponent* s) { ckbUtilizaSerieForaDoEstadoClick(s); };
  cbxGerarManifesto->OnClick = [this](TComponent* s) { cbxGerarManifestoClick(s); };
  cbxGerarManifesto->OnExit = [this](TComponent* s) { cbxGerarManifestoClick(s); };
  btnPesquisaSituacaoTributariaPisCofins->OnClick = [this](TComponent* s) { btnPesquisaSituacaoTributariaPisCofinsClick(s); };
  edtSituacaoTributariaPisCofins->OnExit = [this](TComponent* s) { edtSituacaoTributariaPisCofinsExit(s); };
  edtSituacaoTributariaPisCofins->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) {
    edtSituacaoTributariaPisCofinsKeyDown(s, k, m);
  };
  btnIncluirconfempresa->OnClick = [this](TComponent* s) { btnIncluirconfempresaClick(s); };
  btnAlterarconfempresa->OnClick = [this](TComponent* s) { btnAlterarconfempresaClick(s); };
  btnExcluirconfempresa->OnClick = [this](TComponent* s) { btnExcluirconfempresaClick(s); };
  cxgConfigEmpresa->OnDblClick = [this](TComponent* s) { btnAlterarconfempresaClick(s); };
  cbxTipoEmitente->OnCloseUp = [this](TComponent* s) { cbxTipoEmitenteCloseUp(s); };
  btnCategoriaPedido->OnClick = [this](TComponent* s) { btnCategoriaPedidoClick(s); };
  edtCategoriaPedido->OnExit = [this](TComponent* s) { edtCategoriaPedidoExit(s); };
  edtCategoriaPedido->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { edtCategoriaPedidoKeyDown(s, k, m); };
  B_IncluiSerieEmpresa->OnClick = [this](TComponent* s) { B_IncluiSerieEmpresaClick(s); };
  B_ExcluiSerieEmpresa->OnClick = [this](TComponent* s) { B_ExcluiSerieEmpresaClick(s); };
  btnIncluirSeguro->OnClick = [this](TComponent* s) { btnIncluirSeguroClick(s); };
  btnAlteraSeguro->OnClick = [this](TComponent* s) { btnAlteraSeguroClick(s); };
  btnExcluiSeguro->OnClick = [this](TComponent* s) { btnExcluiSeguroClick(s); };
  grdSeguro->OnDblClick = [this](TComponent* s) { grdSeguroDBTableView1DblClick(s); };
  btnIncluirCND->OnClick = [this](TComponent* s) { btnIncluirCNDClick(s); };
  btnAlterarCND->OnClick = [this](TComponent* s) { btnAlterarCNDClick(s); };
  btnExcluiCND->OnClick = [this](TComponent* s) { btnExcluiCNDClick(s); };
  grdCND->OnDblClick = [this](TComponent* s) { cxGridDBTableView1DblClick(s); };
}

// Stores the carrier row before a child row refers to its key, then returns it to edit so that the
// user can go on. In browse it does nothing. If the post fails, the exception also leaves the
// calling handler, so no dialog opens and nothing is deleted.
void TF_Entidade2_Transportadora::postaEReabre() {
  if (editando(QryTransportadora)) {
    QryTransportadora.post();
    QryTransportadora.edit();
  }
}

// ---- CT-e

void TF_Entidade2_Transportadora::chkGerarConhecimentoTransporteClick(TComponent*) {
  // Without the flag test, setting the box while a row is being loaded would put that row in edit
  // and could clear its CT-e fields.
  if (!AcionaEventoChkBox || !QryTransportadora.isActive())
    return;
  poeEmEdicao();
  auto& q = QryTransportadora;
  const bool liga = chkGerarConhecimentoTransporte->Checked();
  const QList<TDBEdit*> edits = {edtSerieTransporte, edtSituacaoTributariaPisCofins, edtAliquotaPis, edtAliquotaCofins, edtRntrc};
  for (TDBEdit* e : edits) {
    e->setEnabled(liga);
    pinta(e, liga);
  }
  btnPesquisaSituacaoTributariaPisCofins->setEnabled(liga);
  pnlSeguro->setEnabled(liga);
  pnlConfigEmpresa->setEnabled(liga);
  // The panel does not cover the popup items, which have their own flag and shortcuts, so they are
  // switched one by one.
  for (TMenuItem* m : {MenuItem1, MenuItem2, MenuItem3}) m->Enabled = liga;
  if (liga) {
    // The second box keeps its state, so no click event would come from it. Its handler is called
    // by hand to bring the out-of-state edit and the field in line with the box.
    ckbUtilizaSerieForaDoEstado->setEnabled(true);
    ckbUtilizaSerieForaDoEstadoClick(ckbUtilizaSerieForaDoEstado);
    q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).setValue(1);
    // Only empty rates are filled in: a stored 0.65 stays, a null becomes 0.
    for (const char* c : {"ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
      if (q.fieldByName(QLatin1String(c)).isNull())
        q.fieldByName(QLatin1String(c)).setValue(0);
  } else {
    // Either way the handler runs with the box unchecked, which disables the out-of-state edit,
    // sets its flag field to 0 and clears its series. The direct call is needed because unchecking
    // a box that is already unchecked raises no event.
    if (ckbUtilizaSerieForaDoEstado->Checked())
      ckbUtilizaSerieForaDoEstado->setChecked(false);  // its handler runs
    else
      ckbUtilizaSerieForaDoEstadoClick(ckbUtilizaSerieForaDoEstado);
    ckbUtilizaSerieForaDoEstado->setEnabled(false);
    q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).setValue(0);
    for (const char* c : {"SERIE_TRANSPORTE", "SITUACAO_TRIBUTARIA_PIS_COFINS", "DESC_SITUACAO_PIS_COFIS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
      q.fieldByName(QLatin1String(c)).clear();
    // RNTRC is also needed by the manifest. With MDFE_GERAR at 1 the number survives switching
    // CT-e off; otherwise it is cleared along with the rest.
    if (q.fieldByName(QStringLiteral("MDFE_GERAR")).asString() != QLatin1String("1"))
      q.fieldByName(QStringLiteral("RNTRC")).clear();
  }
}

void TF_Entidade2_Transportadora::ckbUtilizaSerieForaDoEstadoClick(TComponent*) {
  if (!AcionaEventoChkBox || !QryTransportadora.isActive())
    return;
  // The flag field written below is what the before-post check of the series per company reads, so
  // the row must hold the box's current state.
  poeEmEdicao();
  const bool liga = ckbUtilizaSerieForaDoEstado->Checked();
  edtSerieForaEstado->setEnabled(liga);
  pinta(edtSerieForaEstado, liga);
  QryTransportadora.fieldByName(QStringLiteral("UTILIZA_SERIE_TRAN_FORA_ESTADO")).setValue(liga ? 1 : 0);
  // A series left behind an unchecked box would stay in the row although it can no longer be
  // edited.
  if (!liga)
    QryTransportadora.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).clear();
}

void TF_Entidade2_Transportadora::btnPesquisaSituacaoTributariaPisCofinsClick(TComponent*) {
  // The edit's key handler calls this directly, without going through the button, so a disabled
  // button has to be respected here.
  if (!btnPesquisaSituacaoTributariaPisCofins->isEnabled())
    return;
  TCampoCodigo::Foca(edtSituacaoTributariaPisCofins);
  // Only codes with operation 'S' are offered, the same restriction that the description lookup
  // applies. Result field 1 is the code, which is what gets stored.
  F_PesquisaGlobal->Query.sql().setText(t(
      "SELECT codigo_situacao_pis_cofins \"Código\",            descricao \"Descrição\"                      FROM "
      "zorda_fis.situacao_tributaria_pis_cofins  WHERE operacao = 'S'                            AND descricao LIKE :wordsearch"
      "                ORDER BY codigo_situacao_pis_cofins            "));
  F_PesquisaGlobal->ResultField = 1;
  F_PesquisaGlobal->WordSearch = true;
  // A null or invalid result leaves the row untouched; it is put in edit only after a value has
  // been chosen.
  const QVariant r = F_PesquisaGlobal->Open();
  if (r.isNull() || !r.isValid())
    return;
  poeEmEdicao();
  QryTransportadora.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS")).setValue(r);
  // Writing the field by code does not fire the exit event, so the handler is called to validate
  // the code and load its description.
  edtSituacaoTributariaPisCofinsExit(edtSituacaoTributariaPisCofins);
}

void TF_Entidade2_Transportadora::edtSituacaoTributariaPisCofinsExit(TComponent*) {
  if (!QryTransportadora.isActive())
    return;
  poeEmEdicao();
  auto& codigo = QryTransportadora.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS"));
  auto& descricao = QryTransportadora.fieldByName(QStringLiteral("DESC_SITUACAO_PIS_COFIS"));
  // An empty code is allowed. Both fields are cleared so that a description does not outlive its
  // code, and text made only of blanks is stored as null.
  if (codigo.asString().trimmed().isEmpty()) {
    codigo.clear();
    descricao.clear();
    return;
  }
  bool valida = false;
  // The check may refuse by returning false or by a silent abort. The abort is swallowed so that
  // the cleanup below still runs with valida at false; any other exception is rethrown.
  try {
    valida = ValidaSituacaoTributariaSaida();
  } catch (...) {
    if (!isSilentAbort(std::current_exception()))
      throw;
  }
  if (valida) {
    descricao.setValue(RetornaValor(QStringLiteral("ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral("OPERACAO = 'S'"), codigo.value()));
  } else {
    // A refused code is removed, not left for correction, and the cursor goes back to the edit.
    codigo.clear();
    descricao.clear();
    TCampoCodigo::Foca(edtSituacaoTributariaPisCofins);
  }
}

void TF_Entidade2_Transportadora::edtSituacaoTributariaPisCofinsKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == 114)
    btnPesquisaSituacaoTributariaPisCofinsClick(btnPesquisaSituacaoTributariaPisCofins);
}

// ---- the CT-e series per company

void TF_Entidade2_Transportadora::btnIncluirconfempresaClick(TComponent*) {
  if (!btnIncluirconfempresa->isEnabled() || !pnlConfigEmpresa->isEnabled())
    return;
  // The new series row takes its carrier key from QryTransportadora, and its check reads a flag
  // from there, so the carrier row is posted first.
  postaEReabre();
  Query* q = &qryTransportadora_Serie;
  F_Serie->NovoRegistro(q);
}

void TF_Entidade2_Transportadora::btnAlterarconfempresaClick(TComponent*) {
  // An empty query has no row to change. The test also covers a double click on an empty grid,
  // which is wired to this handler.
  if (!btnAlterarconfempresa->isEnabled() || !pnlConfigEmpresa->isEnabled() || qryTransportadora_Serie.isEmpty())
    return;
  postaEReabre();
  Query* q = &qryTransportadora_Serie;
  F_Serie->AlteraRegistro(q);
}

void TF_Entidade2_Transportadora::btnExcluirconfempresaClick(TComponent*) {
  if (!btnExcluirconfempresa->isEnabled() || !pnlConfigEmpresa->isEnabled() || qryTransportadora_Serie.isEmpty())
    return;
  postaEReabre();
  if (MessageBox(t("Deseja excluir a Série?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  auto& s = qryTransportadora_Serie;
  // One record holds both the CT-e and the MDF-e series of a company. It is deleted outright only
  // when no MDF-e series is set, since deleting it would lose that series too.
  if (s.fieldByName(QStringLiteral("SERIE_MDFE")).isNull()) {
    s.deleteRecord();
  } else {
    MessageBox(t("Atenção as Séries da empresa ") + s.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString() +
                   t(" serão apenas modificadas para vazia, e não poderão ser excluídas,") +
                   t("pois existe série MDFe configurada para esta mesma empresa na aba \"Manifesto de Documentos Fiscais\""),
               t("Atenção"), MB_OK | MB_ICONINFORMATION);
    s.edit();
    s.fieldByName(QStringLiteral("SERIE_TRANSPORTE")).clear();
    s.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).clear();
    s.post();
  }
  aplica(s);
}

// Posting and applying come first, because the other query reads the database again when it
// reopens. A Q_SerieEmpresa that is closed stays closed: the manifest switch is then off, or it
// has not been opened yet.
void TF_Entidade2_Transportadora::cxgConfigEmpresaExit(TComponent*) {
  if (editando(qryTransportadora_Serie))
    qryTransportadora_Serie.post();
  aplica(qryTransportadora_Serie);
  if (Q_SerieEmpresa.isActive()) {
    Q_SerieEmpresa.close();
    Q_SerieEmpresa.open();
  }
}

void TF_Entidade2_Transportadora::qryTransportadora_SerieAfterInsert() {
  // The key is drawn at insert time, so the row has its identity before the dialog shows it. A
  // cancelled insert leaves a gap in the sequence, which does no harm to the key.
  qryTransportadora_Serie.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"))
      .setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TRANSPORTADORA_CTE")));
  qryTransportadora_Serie.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
      .setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
}

void TF_Entidade2_Transportadora::qryTransportadora_SerieBeforePost() {
  // The carrier's flag makes the out-of-state series mandatory in each company row. With the flag
  // at 1, a null or "0" is refused and the abort keeps the row from being posted; with the flag at
  // 0 an empty series passes.
  if (QryTransportadora.fieldByName(QStringLiteral("UTILIZA_SERIE_TRAN_FORA_ESTADO")).asString() == QLatin1String("1") &&
      nuloOuZero(qryTransportadora_Serie.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")))) {
    MessageBox(t("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!"), t("Atenção"), MB_OK | MB_ICONINFORMATION);
    Abort();
  }
}

// ---- MDF-e

void TF_Entidade2_Transportadora::cbxGerarManifestoClick(TComponent*) {
  // This handler has its own flag, so loading the manifest box does not depend on the state of the
  // CT-e boxes.
  if (!AcionaEventoCbxManifesto || !QryTransportadora.isActive())
    return;
  poeEmEdicao();
  auto& q = QryTransportadora;
  const bool liga = cbxGerarManifesto->Checked();
  // These edits become read-only instead of disabled, so their text can still be selected; the
  // colour shows that they are off.
  for (TDBEdit* e : {edtRntrcManifesto, edtCategoriaPedido}) {
    e->setReadOnly(!liga);
    pinta(e, liga);
  }
  cbxTipoEmitente->setEnabled(liga);
  pinta(cbxTipoEmitente, liga);
  // The list type is spelled out because the controls have different classes, and the compiler
  // cannot deduce a common pointer type from the braces.
  for (QWidget* w : std::initializer_list<QWidget*>{cxGridSerieEmpresa, B_IncluiSerieEmpresa, B_ExcluiSerieEmpresa, btnCategoriaPedido,
                                                   cbxGeraMdfeAutomatico})
    w->setEnabled(liga);
  if (liga) {
    q.fieldByName(QStringLiteral("MDFE_GERAR")).setValue(1);
    // A null, blank or zero issuer type is shown as key 0, the same value that switching the
    // manifest off writes to the field.
    const auto& emitente = q.fieldByName(QStringLiteral("TIPO_EMITENTE"));
    cbxTipoEmitente->setKeyValue(nuloOuZero(emitente) ? QVariant(0) : emitente.value());
    // The parameter is set between close and open, so the rows are fetched for the key of the
    // current carrier.
    Q_SerieEmpresa.close();
    Q_SerieEmpresa.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
    Q_SerieEmpresa.open();
    HabilitaExclusaoSerieEmpresa();
  } else {
    cbxTipoEmitente->setKeyValue(0);
    q.fieldByName(QStringLiteral("MDFE_GERAR")).setValue(0);
    q.fieldByName(QStringLiteral("MDFE_SERIE")).clear();
    q.fieldByName(QStringLiteral("TIPO_EMITENTE")).setValue(0);
    q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).clear();
    q.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO")).clear();
    // The counterpart of the test in the CT-e switch: the number is kept as long as CT-e still
    // needs it.
    if (q.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asString() != QLatin1String("1"))
      q.fieldByName(QStringLiteral("RNTRC")).clear();
    q.fieldByName(QStringLiteral("GERA_MDFE_AUTOMATICO")).setValue(0);
    // Closing the query empties the grid. The delete button needs no refresh here, as it was
    // already disabled above with the other controls.
    Q_SerieEmpresa.close();
  }
}

void TF_Entidade2_Transportadora::cbxTipoEmitenteCloseUp(TComponent*) {
  // Issuer type 2 fixes the transporter type at NS and locks its combo. Any other type unlocks the
  // combo and leaves the stored value as it is, so the user can then choose.
  if (QryTransportadora.fieldByName(QStringLiteral("TIPO_EMITENTE")).asString() == QLatin1String("2")) {
    TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("TIPO_TRANSPORTADOR"), QStringLiteral("NS"));
    dbTpTrnsp->setEnabled(false);
  } else {
    dbTpTrnsp->setEnabled(true);
  }
}

void TF_Entidade2_Transportadora::btnCategoriaPedidoClick(TComponent*) {
  if (!btnCategoriaPedido->isEnabled())
    return;
  TCampoCodigo::Foca(edtCategoriaPedido);
  // The list has the same manifesto_eletronico = 1 condition as the lookup in the exit handler, so
  // a category picked here also passes there. Keep the two conditions alike.
  const QVariant r = F_PesquisaGlobal5->Open(
      t("select sequencial_categoria_pedido \"Código\", descricao \"Descrição\" from zorda_ven.categoria_pedido where "
        "manifesto_eletronico = 1 order by sequencial_categoria_pedido"),
      1, 2, 3, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), r);
  // Fills in the description of the chosen category, since the field write alone would leave the
  // old one on screen.
  edtCategoriaPedidoExit(edtCategoriaPedido);
}

void TF_Entidade2_Transportadora::edtCategoriaPedidoExit(TComponent*) {
  if (!QryTransportadora.isActive())
    return;
  auto& q = QryTransportadora;
  const auto& codigo = q.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
  const QString nenhuma = QStringLiteral("<Nenhuma>");
  if (codigo.asString().trimmed().isEmpty()) {
    TCampoCodigo::Escreve(q, QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO"), nenhuma);
    return;
  }
  // The lookup repeats the manifest condition, so a typed code of an existing category that is not
  // meant for manifests is refused just like an unknown one. A category with an empty description
  // is refused as well.
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("MANIFESTO_ELETRONICO = 1"), codigo.value());
  if (d.isNull() || d.toString().isEmpty()) {
    MessageBox(t("Categoria inválida ou não cadastrada."), t("Atenção"), MB_OK | MB_ICONWARNING);
    // The description is reset before the abort, since nothing after it runs. The typed code stays
    // in the field for the user to correct, unlike the PIS/COFINS code, which is cleared.
    TCampoCodigo::Escreve(q, QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO"), nenhuma);
    TCampoCodigo::Foca(edtCategoriaPedido);
    Abort();
  }
  TCampoCodigo::Escreve(q, QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO"), d);
}

void TF_Entidade2_Transportadora::edtCategoriaPedidoKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == 114)
    btnCategoriaPedido->Click();
}

void TF_Entidade2_Transportadora::Q_SerieEmpresaAfterInsert() {
  // Uses the same sequence as qryTransportadora_Serie. Both queries insert series records, and a
  // second source of numbers could produce duplicate keys.
  Q_SerieEmpresa.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"))
      .setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TRANSPORTADORA_CTE")));
  Q_SerieEmpresa.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
      .setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
}

void TF_Entidade2_Transportadora::B_IncluiSerieEmpresaClick(TComponent*) {
  if (!B_IncluiSerieEmpresa->isEnabled())
    return;
  // The carrier's key is its entity's code, a number read from the entity row: never typed text.
  const QString codigo = QString::number(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asInteger());
  // Companies that already have a record for this carrier are left out, whether it holds a CT-e or
  // an MDF-e series. This is what keeps a company from being added twice. The code is joined into
  // the text as a number because the search takes finished SQL.
  const QVariant r = F_PesquisaGlobal5->Open(
      t("SELECT EMP.CODIGO_EMPRESA \"Código Empresa\", EMP.RAZAO_SOCIAL \"Razão Social\"    FROM ZORDA_FIS.EMPRESA EMP   WHERE "
        "EMP.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.TRANSPORTADORA_CTE CTE                   "
        "WHERE         CTE.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA                   AND           CTE.SEQUENCIAL_TRANSPORTADORA = ") +
          codigo + QStringLiteral(") "),
      1, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  if (!Q_SerieEmpresa.isActive())
    Q_SerieEmpresa.open();
  // Append fires the after-insert event, which fills the key and the carrier, so only the company
  // is set here. Its name has to be looked up by hand: a new row has not been through the SELECT
  // that normally supplies it.
  Q_SerieEmpresa.append();
  Q_SerieEmpresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(r);
  Q_SerieEmpresa.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.Empresa"), QStringLiteral("Razao_Social"), QStringLiteral("Codigo_Empresa"), QString(), r));
  Q_SerieEmpresa.post();
  HabilitaExclusaoSerieEmpresa();
}

void TF_Entidade2_Transportadora::B_ExcluiSerieEmpresaClick(TComponent*) {
  if (!B_ExcluiSerieEmpresa->isEnabled() || !Q_SerieEmpresa.isActive() || Q_SerieEmpresa.isEmpty())
    return;
  // Any answer other than yes leaves through a silent abort, before a row is touched.
  if (MessageBox(t("Excluir o Registro?"), t("Confirmação"), MB_YESNO | MB_ICONQUESTION) != IDYES)
    Abort();
  auto& s = Q_SerieEmpresa;
  // The mirror image of the CT-e delete: the record goes only if both CT-e series are null. With
  // SERIE_TRANSPORTE 1 and SERIE_MDFE 3 the other branch is taken, which clears the 3 and keeps
  // the row with its 1.
  if (s.fieldByName(QStringLiteral("SERIE_TRANSPORTE")).isNull() && s.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).isNull()) {
    s.deleteRecord();
    aplica(s);
  } else {
    MessageBox(t("Atenção a Série MDFe da empresa ") + s.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString() +
                   t(" será apenas modificada para vazia, e não poderá ser excluída ") +
                   t("pois existe série configurada para esta mesma empresa na aba \"Conhecimento de Transporte\""),
               t("Atenção"), MB_OK | MB_ICONINFORMATION);
    s.edit();
    s.fieldByName(QStringLiteral("SERIE_MDFE")).clear();
    s.post();
    aplica(s);
  }
  HabilitaExclusaoSerieEmpresa();
}

// A row added in this grid is posted but not applied by its button, so this is where it reaches
// the database. The CT-e query is reopened after that, to pick up new rows and keep the two views
// alike.
void TF_Entidade2_Transportadora::cxGridSerieEmpresaExit(TComponent*) {
  if (!Q_SerieEmpresa.isActive())
    return;
  if (editando(Q_SerieEmpresa))
    Q_SerieEmpresa.post();
  aplica(Q_SerieEmpresa);
  qryTransportadora_Serie.close();
  qryTransportadora_Serie.open();
}

void TF_Entidade2_Transportadora::HabilitaExclusaoSerieEmpresa() {
  // A closed query must be ruled out first, because the manifest switch closes it.
  B_ExcluiSerieEmpresa->setEnabled(Q_SerieEmpresa.isActive() && !Q_SerieEmpresa.isEmpty());
}

// ---- insurance

bool TF_Entidade2_Transportadora::permiteSeguro() {
  // Refusal is the default: a closed query, a user without an employee row and any flag other than
  // "1" all give false.
  return Q_PermissaoFuncionario.isActive() && !Q_PermissaoFuncionario.isEmpty() &&
         Q_PermissaoFuncionario.fieldByName(QStringLiteral("PERMITE_ALTERAR_DADOS_SEGURO")).asString() == QLatin1String("1");
}

namespace {
// Does not return to its caller, because Abort leaves by an exception. The callers therefore need
// no return statement after it.
void semPermissaoSeguro() {
  MessageBox(t("Atenção! Usuário sem permissão para editar dados do seguro!"), t("Atenção"), MB_OK | MB_ICONWARNING);
  Abort();
}
}  // namespace

void TF_Entidade2_Transportadora::btnIncluirSeguroClick(TComponent*) {
  // The permission comes before the enabled test, so a user without it sees the message even when
  // the button or panel is off.
  if (!permiteSeguro())
    semPermissaoSeguro();
  if (!btnIncluirSeguro->isEnabled() || !pnlSeguro->isEnabled())
    return;
  postaEReabre();
  Query* q = &qryTransportadora_Seguro;
  F_Seguro->NovoRegistro(q);
}

void TF_Entidade2_Transportadora::btnAlteraSeguroClick(TComponent*) {
  if (!permiteSeguro())
    semPermissaoSeguro();
  if (!btnAlteraSeguro->isEnabled() || !pnlSeguro->isEnabled() || qryTransportadora_Seguro.isEmpty())
    return;
  postaEReabre();
  Query* q = &qryTransportadora_Seguro;
  F_Seguro->AlteraRegistro(q);
}

void TF_Entidade2_Transportadora::btnExcluiSeguroClick(TComponent*) {
  if (!permiteSeguro())
    semPermissaoSeguro();
  if (!btnExcluiSeguro->isEnabled() || !pnlSeguro->isEnabled() || qryTransportadora_Seguro.isEmpty())
    return;
  // The carrier row is posted before the question is asked, so its pending changes are stored even
  // if the answer is no. After a yes, the after-delete event sends the deletion.
  postaEReabre();
  if (MessageBox(t("Deseja excluir o Seguro?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) == IDYES)
    qryTransportadora_Seguro.deleteRecord();
}

void TF_Entidade2_Transportadora::grdSeguroDBTableView1DblClick(TComponent*) {
  // When the CT-e switch has turned the panels off, a double click does nothing at all, not even
  // show the permission message.
  if (btnAlteraSeguro->isEnabled() && pnlSeguro->isEnabled() && pnlConfigEmpresa->isEnabled())
    btnAlteraSeguroClick(btnAlteraSeguro);
}

void TF_Entidade2_Transportadora::MenuItem1Click(TComponent*) {
  // Items are switched by their own flag, which the shortcut does not share with the button, so
  // both are tested.
  if (MenuItem1->Enabled && btnIncluirSeguro->isEnabled())
    btnIncluirSeguroClick(btnIncluirSeguro);
}
void TF_Entidade2_Transportadora::MenuItem2Click(TComponent*) {
  if (MenuItem2->Enabled && btnAlteraSeguro->isEnabled())
    btnAlteraSeguroClick(btnAlteraSeguro);
}
void TF_Entidade2_Transportadora::MenuItem3Click(TComponent*) {
  if (MenuItem3->Enabled && btnExcluiSeguro->isEnabled())
    btnExcluiSeguroClick(btnExcluiSeguro);
}

void TF_Entidade2_Transportadora::qryTransportadora_SeguroAfterInsert() {
  auto& s = qryTransportadora_Seguro;
  // The stamp fields are not set here, because the before-post handler writes them on each save.
  s.fieldByName(QStringLiteral("ID_TRANSPORTADORA_SEGURO")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TRANSPORTADORA_SEGURO")));
  s.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
      .setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
  // The date comes from the server, so a wrong clock on the workstation has no effect. Giving both
  // fields the same day passes the later check, which refuses only a validity before the contract
  // date.
  const QDate hoje = RetornaDataServidor().date();
  s.fieldByName(QStringLiteral("DATA_CONTRATO")).setValue(hoje);
  s.fieldByName(QStringLiteral("DATA_VALIDADE")).setValue(hoje);
}

void TF_Entidade2_Transportadora::qryTransportadora_SeguroBeforePost() {
  auto& s = qryTransportadora_Seguro;
  const auto campo = [&](const char* c) -> zorda::data::Field& { return s.fieldByName(QLatin1String(c)); };
  // Ends in an abort, so the first failed rule stops the post and the later ones do not run. The
  // focus is moved only when it is elsewhere, and a null target leaves it where it is.
  const auto falha = [&](const char* texto, QWidget* foco) {
    MessageBox(t(texto), t("Atenção"), MB_OK | MB_ICONWARNING);
    if (foco && !foco->hasFocus())
      TCampoCodigo::Foca(foco);
    Abort();
  };
  // Checked again at the post itself, so the rule holds however the row came to be edited.
  if (!permiteSeguro())
    falha("Atenção! Usuário sem permissão para editar dados do seguro!", nullptr);
  if (nuloOuZero(campo("ID_SEGURADORA")))
    falha("ATENÇÃO! É necessário informar a Seguradora, por favor verifique.", F_Seguro->edtSeguradora);
  if (campo("NUMERO_APOLICE").asString().trimmed().isEmpty())
    falha("ATENÇÃO! É necessário informar o Número da Apólice, por favor verifique.", F_Seguro->edtNumeroApolice);
  if (campo("DATA_CONTRATO").isNull())
    falha("ATENÇÃO! É necessário informar a Data do Contrato, por favor verifique.", F_Seguro->dEdtDataContrato);
  if (campo("DATA_VALIDADE").isNull())
    falha("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", F_Seguro->dEdtDataValidade);
  // Both dates are known to be filled in by now. The null checks have to stay above, because an
  // empty value would convert to an invalid date and make the comparison meaningless.
  const QDate contrato = campo("DATA_CONTRATO").value().toDate();
  const QDate validade = campo("DATA_VALIDADE").value().toDate();
  // Equal dates are accepted: a contract of 10 March valid until 10 March passes, while a validity
  // of 9 March is refused.
  if (validade < contrato)
    falha("ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor verifique.", F_Seguro->dEdtDataContrato);
  // Written on inserts and edits alike, so despite the column names the pair shows who last saved
  // the policy and when.
  campo("DATA_CRIACAO").setValue(RetornaDataServidor());
  campo("USUARIO_CRIACAO").setValue(RetornaUsuario());
  // An edit is checked against the other policies only if the insurer or the validity changed.
  // Correcting just the policy number or a limit skips the query, which would otherwise find the
  // policy's own stored row and refuse the save.
  const bool inclusao = s.state() == DataSetState::Insert;
  const bool mudou = !inclusao && (campo("ID_SEGURADORA").asString() != QVariant(campo("ID_SEGURADORA").oldValue()).toString() ||
                                   validade != campo("DATA_VALIDADE").oldValue().toDate());
  if (inclusao || mudou) {
    // The stored row of the policy being edited counts too: a policy's validity can be extended,
    // never shortened.
    Query c(&DataModule_Library->Database1);
    c.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.TRANSPORTADORA_SEGURO\n"
                                   " WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
                                   "   AND ID_SEGURADORA = :ID_SEGURADORA\n"
                                   "   AND DATA_VALIDADE >= :DATA_VALIDADE"));
    c.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(campo("SEQUENCIAL_TRANSPORTADORA").value());
    c.paramByName(QStringLiteral("ID_SEGURADORA")).setValue(campo("ID_SEGURADORA").value());
    c.paramByName(QStringLiteral("DATA_VALIDADE")).setValue(validade);
    c.open();
    // With a stored policy of the same insurer valid until 31 December, a new one until 30
    // November or 31 December is refused, because the comparison includes equal dates; one until 1
    // January passes. Policies of other insurers do not count.
    if (c.field(0).asInteger() > 0)
      falha("Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! ", nullptr);
  }
}

// ---- CND

void TF_Entidade2_Transportadora::btnIncluirCNDClick(TComponent*) {
  if (!btnIncluirCND->isEnabled())
    return;
  // The certificate copies the carrier's key on insert, so the carrier row is posted first.
  // Certificates need neither the insurance permission nor the CT-e switch.
  postaEReabre();
  Query* q = &qryCND;
  F_CND->NovoRegistro(q);
}

void TF_Entidade2_Transportadora::btnAlterarCNDClick(TComponent*) {
  if (!btnAlterarCND->isEnabled() || qryCND.isEmpty())
    return;
  postaEReabre();
  Query* q = &qryCND;
  F_CND->AlteraRegistro(q);
}

void TF_Entidade2_Transportadora::btnExcluiCNDClick(TComponent*) {
  if (!btnExcluiCND->isEnabled() || qryCND.isEmpty())
    return;
  // As with insurance, the carrier's changes are stored before the user answers. The deletion
  // itself is sent by the after-delete event.
  postaEReabre();
  if (MessageBox(t("Deseja excluir o CND?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) == IDYES)
    qryCND.deleteRecord();
}

void TF_Entidade2_Transportadora::cxGridDBTableView1DblClick(TComponent*) {
  // The handler called here also checks for an empty query, so a double click on an empty grid
  // does nothing.
  if (btnAlterarCND->isEnabled() && pnlCnd->isEnabled())
    btnAlterarCNDClick(btnAlterarCND);
}

void TF_Entidade2_Transportadora::qryCNDAfterInsert() {
  qryCND.fieldByName(QStringLiteral("ID_TRANSPORTADORA_CND")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TRANSPORTADORA_CND")));
  qryCND.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
      .setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
  // Proposes thirty days from the server's date, which the user can change: a certificate entered
  // on 1 March starts with 31 March.
  qryCND.fieldByName(QStringLiteral("DATA_VALIDADE")).setValue(RetornaDataServidor().date().addDays(30));
}

void TF_Entidade2_Transportadora::qryCNDBeforePost() {
  // Same pattern as the insurance check: message, focus on the edit at fault, then an abort that
  // ends the handler and the post. The edits belong to F_CND, which must exist whenever a
  // certificate is posted.
  const auto falha = [&](const char* texto, QWidget* foco) {
    MessageBox(t(texto), t("Atenção"), MB_OK | MB_ICONWARNING);
    if (foco && !foco->hasFocus())
      TCampoCodigo::Foca(foco);
    Abort();
  };
  // Number and protocol must hold more than blanks, and the validity must not be null. The date is
  // tested for presence only, so its value is not compared with today's.
  if (qryCND.fieldByName(QStringLiteral("NUMERO")).asString().trimmed().isEmpty())
    falha("ATENÇÃO! É necessário informar o Número da CND, por favor verifique.", F_CND->edtNome);
  if (qryCND.fieldByName(QStringLiteral("PROTOCOLO")).asString().trimmed().isEmpty())
    falha("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.", F_CND->edtProtocolo);
  if (qryCND.fieldByName(QStringLiteral("DATA_VALIDADE")).isNull())
    falha("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", F_CND->edtDataValidade);
}

}  // namespace zorda::entities
