// The item editor's tax-decision controls beyond the plain tax tabs: the code lookups, the PIS/COFINS
// credit base and type, the "ICMS ST" tab, the differential-rate group and the "DIFAL" tab, and the
// automatic tax rules that fill and lock them when a material is chosen.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/TributacaoItemEntrada.h"
#include "purchasing/inbound/U_MsgRegraNaoLocalizada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/ValidaTributacaoItemEntrada.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchasing/xmlimport/U_RegraImpostoEntrada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;
using namespace zorda::framework;
namespace regras = zorda::purchasing::xmlimport;

namespace {

// White marks a field that is open for typing. The two greys that follow mark closed fields: one
// is used by the ST and rate-differential groups, the other by the relief fields, the book
// observation and the controls locked by the automatic tax rules.
const QString kJanela = QStringLiteral("background-color: white");
const QString kBordaInativa = QStringLiteral("background-color: #f4f7fc");
const QString kFaceBotao = QStringLiteral("background-color: #f0f0f0");

// Creates a control of type T and binds it to one column of the given data source. The column name
// is not checked here, so a misspelt one does not stop the build.
template <class T>
T* dbControl(TComponent* owner, QWidget* parent, const char* name, zorda::data::DataSource* ds, const char* field) {
  auto* c = new T(owner, parent, QLatin1String(name));
  c->setDataSource(ds);
  c->setDataField(QLatin1String(field));
  return c;
}

// Switches a control and its colour together, so that a closed field also looks closed. The caller
// passes the closed colour because the tabs use different greys. The open colour is white in both
// cases.
void estado(QWidget* e, bool ligado, const QString& desligado) {
  e->setEnabled(ligado);
  e->setStyleSheet(ligado ? kJanela : desligado);
}

// Reads one element of a rule result as a number. An index past the end or a null element gives 0,
// so an empty result reads as 0 everywhere. AplicaImpostosAutomaticos relies on this: element 0 at
// or below 0 means that no rule was found.
double numero(const regras::TRetornaRegra& r, int i) {
  return i < r.size() && !r[i].isNull() ? r[i].toDouble() : 0.0;
}

// The text counterpart of numero: an absent or null element gives an empty string, which the
// caller reads as "the rule does not decide this". Codes go through here so that they stay text
// and a leading zero survives, as in 060.
QString textoRegra(const regras::TRetornaRegra& r, int i) {
  return i < r.size() && !r[i].isNull() ? r[i].toString().trimmed() : QString();
}

// The first branch adds one row with a null code and description. ORDEM 0 sorts it ahead of the
// rows of the view, which carry 1, so the list opens with a blank choice that lets the user empty
// the format.
constexpr const char* kFormatoIcmsSt = R"(SELECT /*PRG #1757*/ CODIGO, DESCRICAO FROM (
  SELECT 0 ORDEM, NULL CODIGO, NULL DESCRICAO FROM DUAL
  UNION ALL SELECT 1 ORDEM, CODIGO, DESCRICAO FROM ZORDA_FIS.VW_FORMATO_ICMS_ST_RETIDO) ORDER BY ORDEM, CODIGO)";

}  // namespace

// ---- Building ----

void TF_Nota_Entrada_Detalhe_Item_Novo::criaRegrasImpostos() {
  zorda::data::DataSource* ds = &DS_Item_Entrada;
  // The label name is built from the parent's object name and the grid cell, which keeps it
  // distinct as long as a cell holds a single label. In a parent named TS_IVA, row 2 and column 1
  // give lblTS_IVA_2_1.
  const auto rotulo = [this](QGridLayout* g, QWidget* pai, int linha, int col, const char* texto) {
    g->addWidget(new TLabel(this, pai, QStringLiteral("lbl%1_%2_%3").arg(pai->objectName()).arg(linha).arg(col), QString::fromUtf8(texto)),
                 linha, col);
  };
  // Places a caption in the given row and the bound edit in the row below, so a field takes two
  // grid rows. A caption in row 4 puts its edit in row 5, where its lookup button and description
  // also go, and the next field in that column can start at row 6.
  const auto edita = [&](QGridLayout* g, QWidget* pai, int linha, int col, const char* nome, const char* coluna, const char* texto) {
    rotulo(g, pai, linha, col, texto);
    auto* e = dbControl<TDBEdit>(this, pai, nome, ds, coluna);
    g->addWidget(e, linha + 1, col);
    return e;
  };
  // The PIS/COFINS credit base and type, the presumed credit.
  auto* gpc = static_cast<QGridLayout*>(TS_PisCofins->layout());
  DBEdit49 = edita(gpc, TS_PisCofins, 4, 0, "DBEdit49", "CODIGO_BASE_CREDITO", "Base de Crédito");
  b_base_credito = new TSpeedButton(this, TS_PisCofins, QStringLiteral("b_base_credito"), QStringLiteral("..."));
  gpc->addWidget(b_base_credito, 5, 1);
  DBText14 = dbControl<TDBText>(this, TS_PisCofins, "DBText14", ds, "DESCRICAO_BASE_CREDITO");
  gpc->addWidget(DBText14, 5, 2, 1, 2);
  DBEdit50 = edita(gpc, TS_PisCofins, 6, 0, "DBEdit50", "CODIGO_TIPO_CREDITO", "Tipo de Crédito");
  b_tipo_credito = new TSpeedButton(this, TS_PisCofins, QStringLiteral("b_tipo_credito"), QStringLiteral("..."));
  gpc->addWidget(b_tipo_credito, 7, 1);
  DBText15 = dbControl<TDBText>(this, TS_PisCofins, "DBText15", ds, "DESCRICAO_TIPO_CREDITO");
  gpc->addWidget(DBText15, 7, 2, 1, 2);
  DBEdit55 = edita(gpc, TS_PisCofins, 4, 4, "DBEdit55", "CREDITO_PRESUMIDO_PIS_COFINS", "Crédito Presumido");

  // The cast is unchecked, so the tab must already carry a QGridLayout when this method runs. Rows
  // 4 to 8 of that grid are taken here: the differential group in 4, the book observation in 5,
  // the relief edits with their captions in 6 and 7, and the release box in 8.
  auto* gi = static_cast<QGridLayout*>(TS_ICMS->layout());
  // The relief of the ICMS.
  Edt_AliquotaDesoneracao = edita(gi, TS_ICMS, 6, 0, "Edt_AliquotaDesoneracao", "ALIQUOTA_DESONERACAO", "Alíq. Desoneração");
  Edt_ValorDesoneracao = edita(gi, TS_ICMS, 6, 1, "Edt_ValorDesoneracao", "VALOR_DESONERACAO", "Valor Desoneração");
  chkLiberadaValorDesoneracao = dbControl<TDBCheckBox>(this, TS_ICMS, "chkLiberadaValorDesoneracao", ds, "LIBERA_VALOR_DESONERACAO1");
  // The box stores 1 or 0, the same numbers that HabilitaDesoneracao writes when it resets the
  // relief.
  chkLiberadaValorDesoneracao->ValueChecked = QStringLiteral("1");
  chkLiberadaValorDesoneracao->ValueUnchecked = QStringLiteral("0");
  chkLiberadaValorDesoneracao->setToolTip(QStringLiteral("Alterar o valor da Desoneração"));
  gi->addWidget(chkLiberadaValorDesoneracao, 8, 1);
  chkLiberadaValorDesoneracao->OnClick = [this](TComponent* s) { chkLiberadoICMSClick(s); };
  Edt_AliquotaDesoneracao->OnEnter = [this](TComponent* s) { Edt_AliquotaDesoneracaoEnter(s); };
  Edt_AliquotaDesoneracao->OnExit = [this](TComponent* s) { Edt_AliquotaDesoneracaoExit(s); };
  // The book observation of the ICMS tab.
  GPObsIcms = new TGroupBox(this, TS_ICMS, QStringLiteral("GPObsIcms"), QStringLiteral("Observação Livros"));
  gi->addWidget(GPObsIcms, 5, 0, 1, 7);
  auto* go = new QGridLayout(GPObsIcms);
  dbCheckImprimeObsLivros = dbControl<TDBCheckBox>(this, GPObsIcms, "dbCheckImprimeObsLivros", ds, "IMPRIME_OBS_LIVROS");
  dbCheckImprimeObsLivros->setText(QStringLiteral("Imprime na OBS. dos Livros"));
  dbCheckImprimeObsLivros->ValueChecked = QStringLiteral("1");
  dbCheckImprimeObsLivros->ValueUnchecked = QStringLiteral("0");
  go->addWidget(dbCheckImprimeObsLivros, 1, 0);
  DBEditCSTOBS = edita(go, GPObsIcms, 0, 1, "DBEditCSTOBS", "IMPRIME_OBS_CST_ICMS_NOTA", "CST");
  b_cst_obsicms = new TSpeedButton(this, GPObsIcms, QStringLiteral("b_cst_obsicms"), QStringLiteral("..."));
  go->addWidget(b_cst_obsicms, 1, 2);
  // A plain label, not bound to a column. DBEditCSTOBSExit has to fill it and
  // HabilitaObservacaoLivros has to empty it, or it would go on showing the description of an
  // earlier code.
  DBText20ObsCst = new TLabel(this, GPObsIcms, QStringLiteral("DBText20ObsCst"));
  go->addWidget(DBText20ObsCst, 2, 1, 1, 2);
  DBEditObsAliq = edita(go, GPObsIcms, 0, 3, "DBEditObsAliq", "IMPRIME_OBS_ALIQUOTA_ICMS", "Alíquota");
  DBEditObsAliqRed = edita(go, GPObsIcms, 0, 4, "DBEditObsAliqRed", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "Redução");
  DBEditObsBase = edita(go, GPObsIcms, 0, 5, "DBEditObsBase", "IMPRIME_OBS_BASE_CALCULO_ICMS", "Base Cálculo");
  DBEditObsValor = edita(go, GPObsIcms, 0, 6, "DBEditObsValor", "IMPRIME_OBS_VALOR_ICMS", "Valor ICMS");

  // "ICMS ST".
  auto* lst = new QHBoxLayout(TS_ICMSST);
  GBAproveitamentoCreditoICMSST = new TGroupBox(this, TS_ICMSST, QStringLiteral("GBAproveitamentoCreditoICMSST"),
                                                QStringLiteral("Aproveitamento de Crédito"));
  GBSemAproveitamentoCreditoICMSST = new TGroupBox(this, TS_ICMSST, QStringLiteral("GBSemAproveitamentoCreditoICMSST"),
                                                   QStringLiteral("Sem Aproveitamento de Crédito"));
  lst->addWidget(GBAproveitamentoCreditoICMSST);
  lst->addWidget(GBSemAproveitamentoCreditoICMSST);
  // This method does not create the box, so it joins the tab only if it exists by now.
  if (ckbBaseICMSSTPauta) lst->addWidget(ckbBaseICMSSTPauta);
  auto* gc = new QGridLayout(GBAproveitamentoCreditoICMSST);
  DbEdtBaseCalculoAproveitamentoICMSST =
      edita(gc, GBAproveitamentoCreditoICMSST, 0, 0, "DbEdtBaseCalculoAproveitamentoICMSST", "BASE_CALCULO_ICMS_ST", "Base Cálculo");
  DbEdtAliquotaAproveitamentoICMSST =
      edita(gc, GBAproveitamentoCreditoICMSST, 0, 1, "DbEdtAliquotaAproveitamentoICMSST", "ALIQUOTA_ICMS_ST", "Alíquota");
  DbEdtAliquotaRedAproveitamentoICMSST =
      edita(gc, GBAproveitamentoCreditoICMSST, 0, 2, "DbEdtAliquotaRedAproveitamentoICMSST", "ALIQUOTA_REDUCAO_ICMS_ST", "Alíq. Redução");
  DbEdtValorAproveitamentoICMSST =
      edita(gc, GBAproveitamentoCreditoICMSST, 0, 3, "DbEdtValorAproveitamentoICMSST", "VALOR_ICMS_ST", "Valor ICMS ST");
  auto* gs = new QGridLayout(GBSemAproveitamentoCreditoICMSST);
  rotulo(gs, GBSemAproveitamentoCreditoICMSST, 0, 0, "Formato");
  DBLCBFormatoICMSST = dbControl<TDBLookupComboBox>(this, GBSemAproveitamentoCreditoICMSST, "DBLCBFormatoICMSST", ds, "FORMATO_ICMS_ST_RETIDO");
  // The column stores CODIGO while the user sees DESCRICAO. The rows come from
  // Q_FormatoICMSSTRetido, whose SQL is set further down.
  DBLCBFormatoICMSST->KeyField = QStringLiteral("CODIGO");
  DBLCBFormatoICMSST->ListField = QStringLiteral("DESCRICAO");
  DBLCBFormatoICMSST->setListSource(&DS_FormatoICMSSTRetido);
  gs->addWidget(DBLCBFormatoICMSST, 1, 0, 1, 4);
  DbEdtBaseCalculoSAproveitamentoICMSST =
      edita(gs, GBSemAproveitamentoCreditoICMSST, 2, 0, "DbEdtBaseCalculoSAproveitamentoICMSST", "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo");
  DbEdtAliquotaSAproveitamentoICMSST =
      edita(gs, GBSemAproveitamentoCreditoICMSST, 2, 1, "DbEdtAliquotaSAproveitamentoICMSST", "ALIQUOTA_ICMS_ST_RETIDO", "Alíquota");
  DbEdtAliquotaRedSAproveitamentoICMSST =
      edita(gs, GBSemAproveitamentoCreditoICMSST, 2, 2, "DbEdtAliquotaRedSAproveitamentoICMSST", "ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíq. Redução");
  DbEdtValorSAproveitamentoICMSST =
      edita(gs, GBSemAproveitamentoCreditoICMSST, 2, 3, "DbEdtValorSAproveitamentoICMSST", "VALOR_ICMS_ST_RETIDO", "Valor ICMS ST");
  // Both ST groups start closed. HabilitaGruposIcmsSt later opens one of them, depending on
  // whether the item takes the ST credit.
  for (TDBEdit* e : {DbEdtBaseCalculoAproveitamentoICMSST, DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST,
                     DbEdtValorAproveitamentoICMSST, DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                     DbEdtAliquotaRedSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
    estado(e, false, kBordaInativa);
  DBLCBFormatoICMSST->setEnabled(false);
  // The format list runs on the same connection as the item query. Only the connection and the SQL
  // are set at this point; the query is not opened here.
  Q_FormatoICMSSTRetido.setConnection(cabecalho_->Q_Item_Entrada.connection());
  Q_FormatoICMSSTRetido.sql().setText(QString::fromUtf8(kFormatoIcmsSt));

  // The differential-rate group of the ICMS tab.
  GBDiferencialAliquota = new TGroupBox(this, TS_ICMS, QStringLiteral("GBDiferencialAliquota"), QStringLiteral("Diferencial de Alíquota"));
  gi->addWidget(GBDiferencialAliquota, 4, 0, 1, 7);
  auto* gd = new QGridLayout(GBDiferencialAliquota);
  Edt_AliquotaEstadoOrigem =
      edita(gd, GBDiferencialAliquota, 0, 0, "Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", "Alíq. Estado Origem");
  DBEdit37 = edita(gd, GBDiferencialAliquota, 0, 1, "DBEdit37", "ALIQUOTA_ICMS_INTERNO", "Alíq. ICMS Interno");
  DBEdit45 = edita(gd, GBDiferencialAliquota, 0, 2, "DBEdit45", "DIFERENCIAL_ALIQUOTA", "Diferencial Alíquota");
  DBEditBASEDIFERENCIAL = edita(gd, GBDiferencialAliquota, 0, 3, "DBEditBASEDIFERENCIAL", "BASE_DIFERENCIAL_ALIQUOTA", "Base Diferencial");
  CKLIBERABASEDIF = dbControl<TDBCheckBox>(this, GBDiferencialAliquota, "CKLIBERABASEDIF", ds, "LIBERA_BASE_DIF_ALIQUOTA");
  CKLIBERABASEDIF->ValueChecked = QStringLiteral("1");
  CKLIBERABASEDIF->ValueUnchecked = QStringLiteral("0");
  CKLIBERABASEDIF->setToolTip(QStringLiteral("Alterar o valor da base de cálculo diferencial aliquota"));
  gd->addWidget(CKLIBERABASEDIF, 2, 3);
  Edt_ValorDiferencialAliquota =
      edita(gd, GBDiferencialAliquota, 0, 4, "Edt_ValorDiferencialAliquota", "VALOR_DIFERENCIAL_ALIQUOTA", "Valor Diferencial");
  // The differential rate and its amount are results: AtualizaDiferencialAliquota works out the
  // rate from the two rate edits, and CalculaValorDiferencialAliquota works out the amount. Both
  // edits therefore start closed.
  estado(DBEdit45, false, kBordaInativa);
  estado(Edt_ValorDiferencialAliquota, false, kBordaInativa);

  // "IVA".
  auto* gv = new QGridLayout(TS_IVA);
  // The IVA tab shares its situation code, base, rate and amount with the ICMS columns. An edit
  // here changes the same fields that the ICMS and differential calculations read. IVA_INCISO and
  // IVA_CAIXA are the two columns used by this tab alone.
  DBEditRubro = edita(gv, TS_IVA, 0, 0, "DBEditRubro", "CODIGO_SITUACAO_TRIBUTARIA", "Rubro");
  B_Rubro = new TSpeedButton(this, TS_IVA, QStringLiteral("B_Rubro"), QStringLiteral("..."));
  gv->addWidget(B_Rubro, 1, 1);
  DBText20 = dbControl<TDBText>(this, TS_IVA, "DBText20", ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  gv->addWidget(DBText20, 1, 2, 1, 3);
  DBEditInciso = edita(gv, TS_IVA, 2, 0, "DBEditInciso", "IVA_INCISO", "Inciso");
  DBEditCasilla = edita(gv, TS_IVA, 2, 1, "DBEditCasilla", "IVA_CAIXA", "Casilla");
  DBEditBaseIVA = edita(gv, TS_IVA, 2, 2, "DBEditBaseIVA", "BASE_CALCULO_ICMS", "Base");
  DBEditAliquotaIVA = edita(gv, TS_IVA, 2, 3, "DBEditAliquotaIVA", "ICMS", "Alíquota");
  DBEditImpostoIVA = edita(gv, TS_IVA, 2, 4, "DBEditImpostoIVA", "VALOR_ICMS_NFE", "Imposto");

  // "DIFAL".
  auto* gf = new QGridLayout(TS_DIFAL);
  edtDifaBaseCalcUFTermino = edita(gf, TS_DIFAL, 0, 0, "edtDifaBaseCalcUFTermino", "DIFAL_BASE_ICMS_DESTINO", "Base Calc. UF Término");
  edtDifaAliquotaUFDestino = edita(gf, TS_DIFAL, 0, 1, "edtDifaAliquotaUFDestino", "DIFAL_ALIQUOTA_ICMS_DESTINO", "Alíquota UF Término");
  edtDifaPercentualPartilha = edita(gf, TS_DIFAL, 0, 2, "edtDifaPercentualPartilha", "DIFAL_PERCENTUAL_PARTILHA", "Percentual Partilha");
  edtAliquotaReducaoUfDest =
      edita(gf, TS_DIFAL, 0, 3, "edtAliquotaReducaoUfDest", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "Alíq. Redução UF Término");
  edtDifaAliquotaInterEstadual =
      edita(gf, TS_DIFAL, 0, 4, "edtDifaAliquotaInterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL", "Alíquota InterEstadual");
  edtDifaValorICMSInicio = edita(gf, TS_DIFAL, 2, 0, "edtDifaValorICMSInicio", "DIFAL_VALOR_ICMS_INICIO", "Valor ICMS Início");
  edtDifaValorICMSDestino = edita(gf, TS_DIFAL, 2, 1, "edtDifaValorICMSDestino", "DIFAL_VALOR_ICMS_DESTINO", "Valor ICMS Término");
  edtDifaPercentualPobreza = edita(gf, TS_DIFAL, 2, 2, "edtDifaPercentualPobreza", "DIFAL_PERCENTUAL_POBREZA", "% Combate Pobreza");
  edtDifaValorCombatePobreza =
      edita(gf, TS_DIFAL, 2, 3, "edtDifaValorCombatePobreza", "DIFAL_VALOR_COMBATE_POBREZA", "Valor Combate Pobreza");
  btnCalculoDifal = new TButton(this, TS_DIFAL, QStringLiteral("btnCalculoDifal"), QStringLiteral("Calcular"));
  gf->addWidget(btnCalculoDifal, 3, 4);

  btnVisualizaRegrasImpostos =
      new TButton(this, GroupBoxTributacao, QStringLiteral("btnVisualizaRegrasImpostos"), QStringLiteral("Visualizar Regras de Impostos"));
  static_cast<QVBoxLayout*>(GroupBoxTributacao->layout())->addWidget(btnVisualizaRegrasImpostos);
  // Hidden until VerificaImpostoEntradaAutomatico finds that the note follows the automatic rules,
  // because before that there are no rule numbers to show.
  btnVisualizaRegrasImpostos->setVisible(false);

  // Handlers.
  b_cfop->OnClick = [this](TComponent* s) { b_cfopClick(s); };
  b_STributaria->OnClick = [this](TComponent* s) { b_STributariaClick(s); };
  SpeedButton11->OnClick = [this](TComponent* s) { SpeedButton11Click(s); };
  b_base_credito->OnClick = [this](TComponent* s) { b_base_creditoClick(s); };
  b_tipo_credito->OnClick = [this](TComponent* s) { b_tipo_creditoClick(s); };
  b_sit_pis_cofins->OnClick = [this](TComponent* s) { b_sit_pis_cofinsClick(s); };
  // Gives an edit the F3 key (code 114) as a shortcut to its lookup button. The button's state is
  // tested when the key is pressed, so a lookup locked by the automatic rules stays closed to the
  // keyboard as well. The handler keeps the button's pointer, so the button must live as long as
  // the edit.
  const auto f3 = [](TDBEdit* e, TSpeedButton* b) {
    e->OnKeyDown = [b](TComponent*, int& tecla, Qt::KeyboardModifiers) {
      if (tecla == 114 && b->isEnabled()) b->Click();
    };
  };
  f3(DBEdit18, b_cfop);
  f3(DBEdit20, b_STributaria);
  f3(DBEdit38, SpeedButton11);
  f3(DBEdit49, b_base_credito);
  f3(DBEdit50, b_tipo_credito);
  f3(DBEdit51, b_sit_pis_cofins);
  DBEdit20->OnKeyPress = [this](TComponent* s, QChar& k) { DBEdit20KeyPress(s, k); };
  DBEdit49->OnExit = [this](TComponent* s) { DBEdit49Exit(s); };
  DBEdit50->OnExit = [this](TComponent* s) { DBEdit50Exit(s); };
  // Both ST value edits share one handler. It decides by the chosen format, not by the sender,
  // which of the two values feeds VALOR_ICMS_ST.
  DbEdtValorSAproveitamentoICMSST->OnExit = DbEdtValorAproveitamentoICMSST->OnExit = [this](TComponent* s) {
    DbEdtValorSAproveitamentoICMSSTExit(s);
  };
  DBLCBFormatoICMSST->OnCloseUp = [this](TComponent* s) { DBLCBFormatoICMSSTCloseUp(s); };
  // The Enter and Exit handlers work in pairs: Enter keeps the value found on arrival and Exit
  // compares it with the current one. Connecting only one of a pair would make Exit compare
  // against a stale value.
  Edt_AliquotaEstadoOrigem->OnEnter = [this](TComponent* s) { Edt_AliquotaEstadoOrigemEnter(s); };
  Edt_AliquotaEstadoOrigem->OnExit = [this](TComponent* s) { Edt_AliquotaEstadoOrigemExit(s); };
  DBEdit37->OnEnter = [this](TComponent* s) { DBEdit37Enter(s); };
  DBEdit37->OnExit = [this](TComponent* s) { DBEdit37Exit(s); };
  DBEditBASEDIFERENCIAL->OnExit = [this](TComponent* s) { DBEditBASEDIFERENCIALExit(s); };
  DBEdit45->OnExit = [this](TComponent* s) { DBEdit45Exit(s); };
  CKLIBERABASEDIF->OnClick = [this](TComponent* s) { CKLIBERABASEDIFClick(s); };
  chkCreditaDIF->OnClick = [this](TComponent* s) { cbxDifAliquotaClick(s); };
  btnCalculoDifal->OnClick = [this](TComponent* s) { btnCalculoDifalClick(s); };
  edtDifaValorCombatePobreza->OnExit = [this](TComponent* s) { edtDifaValorCombatePobrezaExit(s); };
  B_Rubro->OnClick = [this](TComponent* s) { B_RubroClick(s); };
  f3(DBEditRubro, B_Rubro);
  DBEditRubro->OnEnter = [this](TComponent* s) { DBEditRubroEnter(s); };
  DBEditRubro->OnExit = [this](TComponent* s) { DBEditRubroExit(s); };
  DBEditAliquotaIVA->OnEnter = [this](TComponent* s) { DBEditAliquotaIVAEnter(s); };
  DBEditAliquotaIVA->OnExit = [this](TComponent* s) { DBEditAliquotaIVAExit(s); };
  DBEditBaseIVA->OnEnter = [this](TComponent* s) { DBEditBaseIVAEnter(s); };
  DBEditBaseIVA->OnExit = [this](TComponent* s) { DBEditBaseIVAExit(s); };
  DBEditImpostoIVA->OnEnter = [this](TComponent* s) { DBEditImpostoIVAEnter(s); };
  DBEditImpostoIVA->OnExit = [this](TComponent* s) { DBEditImpostoIVAExit(s); };
  PageControl4->OnChange = [this](TComponent* s) { PageControl4Change(s); };
  dbCheckImprimeObsLivros->OnClick = [this](TComponent* s) { dbCheckImprimeObsLivrosClick(s); };
  b_cst_obsicms->OnClick = [this](TComponent* s) { b_cst_obsicmsClick(s); };
  f3(DBEditCSTOBS, b_cst_obsicms);
  DBEditCSTOBS->OnExit = [this](TComponent* s) { DBEditCSTOBSExit(s); };
  btnVisualizaRegrasImpostos->OnClick = [this](TComponent* s) { btnVisualizaRegrasImpostosClick(s); };
}

// ---- Lookups ----

QVariant TF_Nota_Entrada_Detalhe_Item_Novo::pesquisa(const QString& sql, const std::vector<std::pair<QString, QVariant>>& valores,
                                                    int resultado) {
  // Runs the shared search window and returns the chosen code. The result is a null value when
  // there is no window, nothing was chosen, the code is blank or the row is not in edit, so
  // callers need one isNull test. Callers pass 2 as resultado where the code is the second
  // selected column and leave the default where it comes first.
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p) return {};
  const QVariant escolhido = p->Open(sql, valores, resultado, 2, 1, pgWordSearch);
  // The edit state is tested after the window returns. A non-null result therefore also tells the
  // callers that they may write to the item row, which they do without a test of their own.
  if (!escolhido.isValid() || escolhido.isNull() || escolhido.toString().trimmed().isEmpty() || !editando()) return {};
  return escolhido;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick(TComponent*) {
  if (!b_cfop->isEnabled()) return;
  if (DBEdit18->isEnabled() && DBEdit18->isVisible()) DBEdit18->setFocus();
  zorda::data::Query& nota = *cabecalho_->MainTable;
  // EH_FRETE may be absent from the header query. An absent or null column counts as "not
  // freight".
  const Field* frete = nota.findField(QStringLiteral("EH_FRETE"));
  const bool ehFrete = frete && !frete->isNull() && frete->asFloat() != 0;
  const QString ufEmpresa = nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString().trimmed();
  const QString ufRemetente = nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString().trimmed();
  // Narrows the list to the natures that fit where the sender is. With the company in SP, a sender
  // in SP gives 'DE', a sender marked EX gives 'EI' and a sender in RJ gives 'FE'. A freight note
  // gets no filter. Only fixed text is added to the SQL, never a value from the note.
  QString natureza;
  if (!ehFrete)
    natureza = ufEmpresa == ufRemetente ? QStringLiteral(" AND TIPO_NATUREZA = 'DE'")
               : ufRemetente == QLatin1String("EX") ? QStringLiteral(" AND TIPO_NATUREZA = 'EI'")
                                                    : QStringLiteral(" AND TIPO_NATUREZA = 'FE'");
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1757*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\" "
                                             "FROM ZORDA_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'E'") +
                              natureza + QStringLiteral(" ORDER BY NOME"), {}, 2);
  if (v.isNull()) return;
  // Writing the field in code moves no focus, so the edit's own events would not run. Enter is
  // called before the write and Exit after it, and the change then goes through the same steps as
  // a typed code.
  DBEdit18Enter(nullptr);
  MainTable->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(v);
  DBEdit18Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick(TComponent*) {
  if (!b_STributaria->isEnabled()) return;
  if (DBEdit20->isEnabled() && DBEdit20->isVisible()) DBEdit20->setFocus();
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\" "
                                             "FROM ZORDA_FIS.Situacao_Tributaria ORDER BY Descricao"),
                              {}, 2);
  if (v.isNull()) return;
  // After the write, the exit handler is called by hand so that a picked code gets the same
  // treatment as a typed one. The other lookups here end in the same way.
  MainTable->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(v);
  DBEdit20Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(TComponent*) {
  if (!SpeedButton11->isEnabled()) return;
  if (DBEdit38->isEnabled() && DBEdit38->isVisible()) DBEdit38->setFocus();
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_ipi \"Código\" "
                                             "FROM ZORDA_FIS.Situacao_Tributaria_ipi WHERE OPERACAO = 'E' ORDER BY Descricao"),
                              {}, 2);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).setValue(v);
  DBEdit38Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick(TComponent*) {
  if (!b_base_credito->isEnabled()) return;
  if (DBEdit49->isEnabled() && DBEdit49->isVisible()) DBEdit49->setFocus();
  // Lists only the credit bases linked to the item's CFOP, so the CFOP has to be filled in first.
  // DBEdit49Exit passes the same CFOP when it checks a typed code.
  const QVariant v = pesquisa(QStringLiteral(R"(SELECT /*PRG #1757*/ B.CODIGO_CREDITO "Código", B.DESCRICAO "Descrição"
FROM ZORDA_FIS.BASE_CREDITO_PIS_COFINS B JOIN ZORDA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO
WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP ORDER BY B.CODIGO_CREDITO)"),
                              {{QStringLiteral("CFOP"), campo("CODIGO_NATUREZA_OPERACAO")}});
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).setValue(v);
  DBEdit49Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick(TComponent*) {
  if (!b_tipo_credito->isEnabled()) return;
  if (DBEdit50->isEnabled() && DBEdit50->isVisible()) DBEdit50->setFocus();
  // The same link as for the credit base: only types tied to the item's CFOP are offered, and
  // DBEdit50Exit then checks the choice against that CFOP.
  const QVariant v = pesquisa(QStringLiteral(R"(SELECT /*PRG #1757*/ T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
FROM ZORDA_FIS.TIPO_CREDITO_PIS_COFINS T JOIN ZORDA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO
WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP ORDER BY T.CODIGO_CREDITO)"),
                              {{QStringLiteral("CFOP"), campo("CODIGO_NATUREZA_OPERACAO")}});
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).setValue(v);
  DBEdit50Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick(TComponent*) {
  if (!b_sit_pis_cofins->isEnabled()) return;
  if (DBEdit51->isEnabled() && DBEdit51->isVisible()) DBEdit51->setFocus();
  const QVariant v = pesquisa(QStringLiteral(R"(SELECT /*PRG #4489*/ CODIGO_SITUACAO_PIS_COFINS "Código", DESCRICAO "Descrição"
FROM ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'E' ORDER BY 1)"));
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).setValue(v);
  // One choice serves both taxes, so the code is copied to the COFINS column too. That column is
  // optional in the item query, while the PIS column must exist.
  if (Field* f = MainTable->findField(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))) f->setValue(v);
  DBEdit51Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(TComponent*) {
  if (!b_cst_obsicms->isEnabled()) return;
  if (DBEditCSTOBS->isEnabled() && DBEditCSTOBS->isVisible()) DBEditCSTOBS->setFocus();
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\" "
                                             "FROM ZORDA_FIS.Situacao_Tributaria ORDER BY Descricao"),
                              {}, 2);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA")).setValue(v);
  DBEditCSTOBSExit(nullptr);
}

// Shows the description of the CST chosen for the book observation. The label is updated in every
// state, but the DESC_CST_OBS_ICMS column is written only while the row is in edit, so the handler
// can also be run just to refresh the display.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(TComponent*) {
  Field* descricao = MainTable ? MainTable->findField(QStringLiteral("DESC_CST_OBS_ICMS")) : nullptr;
  if (DBEditCSTOBS->text().trimmed().isEmpty()) {
    if (descricao && editando()) descricao->clear();
    DBText20ObsCst->setText(QString());
    return;
  }
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), texto("IMPRIME_OBS_CST_ICMS_NOTA"));
  if (descricao && editando()) descricao->setValue(d);
  DBText20ObsCst->setText(d.toString());
}

// Opens or closes the fields of the book observation. Closing also resets them: the rates, base,
// value and the print mark go to 0 and the CST is emptied, so no figures stay behind in fields
// that the user can no longer reach. If the row is not in edit, only the display changes.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool ligado) {
  for (QWidget* w : std::initializer_list<QWidget*>{DBEditCSTOBS, DBEditObsAliq, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor, b_cst_obsicms}) {
    w->setEnabled(ligado);
    // The list also holds the lookup button. The cast limits the colouring to the edits.
    if (dynamic_cast<TDBEdit*>(w)) w->setStyleSheet(ligado ? kJanela : kFaceBotao);
  }
  if (ligado) return;
  DBText20ObsCst->setText(QString());
  if (!editando()) return;
  for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                        "IMPRIME_OBS_LIVROS"})
    poe(c, 0);
  MainTable->fieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA")).clear();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(TComponent*) {
  // While the window is not shown, a change of the box must not touch the record or reset the
  // observation fields.
  if (!isVisible()) return;
  // The mark is stored before the fields are switched. When the box is off,
  // HabilitaObservacaoLivros writes the 0 again along with the other resets.
  if (editando()) poe("IMPRIME_OBS_LIVROS", dbCheckImprimeObsLivros->isChecked() ? 1 : 0);
  HabilitaObservacaoLivros(dbCheckImprimeObsLivros->isChecked());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20KeyPress(TComponent*, QChar& Key) {
  // Lets through only the digits 0 to 9 and backspace (8). isDigit alone would also accept digits
  // of other scripts, hence the limit of 128. Setting the key to a null character drops it.
  if (!(Key.isDigit() && Key.unicode() < 128) && Key != QChar(8)) Key = QChar();
}

// An empty code is accepted and just clears its description. Any other code must pass the check
// against the item's CFOP. If it fails, focus goes back to the edit and Abort raises EAbort, which
// also stops whoever called this handler directly, such as the lookup or
// AplicaImpostosAutomaticos.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(TComponent*) {
  if (!editando()) return;
  if (DBEdit49->text().trimmed().isEmpty()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO")).clear();
    return;
  }
  if (!ValidaBaseCreditoPisCofinsCfop(MainTable->findField(QStringLiteral("DESCRICAO_BASE_CREDITO")), campo("CODIGO_NATUREZA_OPERACAO"),
                                      texto("CODIGO_BASE_CREDITO"))) {
    if (DBEdit49->isEnabled() && DBEdit49->isVisible()) DBEdit49->setFocus();
    Abort();
  }
}

// Works like DBEdit49Exit for the credit type: blank clears the description, and a code refused
// for the CFOP returns the focus and raises EAbort.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(TComponent*) {
  if (!editando()) return;
  if (DBEdit50->text().trimmed().isEmpty()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO")).clear();
    return;
  }
  if (!ValidaTipoCreditoPisCofinsCfop(MainTable->findField(QStringLiteral("DESCRICAO_TIPO_CREDITO")), campo("CODIGO_NATUREZA_OPERACAO"),
                                      texto("CODIGO_TIPO_CREDITO"))) {
    if (DBEdit50->isEnabled() && DBEdit50->isVisible()) DBEdit50->setFocus();
    Abort();
  }
}

// ---- ICMS relief ----

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDesoneracao(TDBEdit* aliquota, TDBEdit* valor, double regimeEspecial, TDBCheckBox* liberado) {
  // Decides who may type the relief. With the solicita_boletim_ocorrencia setting at 1, a relief
  // reason or the company's benefit rule opens the rate; otherwise only regimeEspecial equal to 1
  // does. With the setting off, reason 3 and regimeEspecial 0, the rate is closed but the stored
  // values stay, because the reset below also requires that there be no reason.
  const double empresa = cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  const bool boletim = cabecalho_->solicita_boletim_ocorrencia == 1;
  const bool motivo = campo("MOTIVO_DESONERACAO_ICMS") > 0;
  // 1.
  const bool ligada = boletim ? (motivo || ExigeBeneficioFiscalIcms(empresa) == 1) : regimeEspecial == 1;
  // 2, 3.
  estado(aliquota, ligada, kFaceBotao);
  // The value follows its release box and not the rate: it can be typed only after the user ticks
  // that box. The box itself can be reached only while the relief is on.
  estado(valor, liberado->isChecked(), kFaceBotao);
  liberado->setEnabled(ligada);
  // 4.
  if (!boletim && !motivo && regimeEspecial != 1 && editando()) {
    // Reached only when nothing supports a relief. The release mark is cleared with the amounts so
    // that a later recalculation does not treat the value as typed by hand.
    poe("VALOR_DESONERACAO", 0);
    poe("ALIQUOTA_DESONERACAO", 0);
    poe("LIBERA_VALOR_DESONERACAO1", 0);
  }
}

// Collects what the relief calculation needs from three places: the configuration, the tax
// situation held in the form's members and the note header. The V_ members must already reflect
// the item's current situation when this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorDesoneracao() {
  if (!editando()) return;
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const auto cab = [&nota](const char* c) -> const Field* { return nota.findField(QLatin1String(c)); };
  ContextoDesoneracao c;
  c.metodo = RetornaConfig(QStringLiteral("calculo_faturamento")).toString().trimmed();
  c.tipoTributacao = V_CodigoTipoTributacao;
  c.diferimento = V_Diferimento;
  c.tipoReducao = V_CodigoTipoReducao;
  c.situacao = V_CodigoSituacaoTributaria;
  c.empresa = cab("CODIGO_EMPRESA") ? cab("CODIGO_EMPRESA")->asFloat() : 0;
  c.categoria = cab("SEQUENCIAL_CATEGORIA_ENTRADA") ? cab("SEQUENCIAL_CATEGORIA_ENTRADA")->asFloat() : 0;
  c.ufEmpresa = cab("UF_EMPRESA") ? cab("UF_EMPRESA")->asString().trimmed() : QString();
  // These header columns are optional. When one is absent, or null for the two dates and the
  // public-body mark, the context keeps its initial value.
  if (const Field* f = cab("SUFRAMA")) c.suframa = f->asString().trimmed();
  if (const Field* f = cab("DATA_VALIDADE_SUFRAMA"); f && !f->isNull()) c.validadeSuframa = f->value();
  if (const Field* f = cab("DATA_ENTRADA"); f && !f->isNull()) c.dataEntrada = f->asDateTime().date();
  if (const Field* f = cab("ORGAO_PUBLICO"); f && !f->isNull()) c.orgaoPublico = int(f->asFloat());
  // The namespace is spelled out because this method has the same name as the free function and
  // would hide it.
  inbound::CalculaValorDesoneracao(*MainTable, c);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoEnter(TComponent*) { aliq_Desoneracao_Old = campo("ALIQUOTA_DESONERACAO"); }

// A changed rate cancels a value released by hand: the box is unticked first and its click handler
// is run. By the time recalcula is called the box is off, so the last flag is true. With an
// unchanged rate and the box still ticked, that flag is false and the typed value is respected.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit(TComponent*) {
  if (!editando()) return;
  aliq_Desoneracao_New = campo("ALIQUOTA_DESONERACAO");
  const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
  if (mudou) {
    if (chkLiberadaValorDesoneracao->isChecked()) chkLiberadaValorDesoneracao->setChecked(false);
    chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  }
  recalcula(false, false, false, false, false, false, false, false, false, !chkLiberadaValorDesoneracao->isChecked());
  // The relief amount is worked out after the general recalculation, so that it reads the figures
  // recalcula has left in the row.
  if (mudou) CalculaValorDesoneracao();
}

// ---- IVA ----

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(TComponent*) {
  if (!B_Rubro->isEnabled()) return;
  if (DBEditRubro->isEnabled() && DBEditRubro->isVisible()) DBEditRubro->setFocus();
  const QVariant v = pesquisa(QStringLiteral("SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\" "
                                             "FROM ZORDA_FIS.Situacao_Tributaria ORDER BY Descricao"),
                              {}, 2);
  if (v.isNull()) return;
  // The rubro is the same column as the ICMS situation code, so a pick here also changes the
  // situation seen on the ICMS tab.
  MainTable->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(v);
  DBEditRubroExit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(TComponent*) { sit_trib_Old = texto("CODIGO_SITUACAO_TRIBUTARIA"); }

// Refreshes the description, sets the state of the book observation and then recalculates. An
// empty code only clears the description and skips the rest. The comparison needs the code that
// DBEditRubroEnter kept, so Enter must have run for this visit to the edit.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(TComponent* Sender) {
  if (!editando()) return;
  if (DBEditRubro->text().trimmed().isEmpty()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).clear();
    return;
  }
  MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), texto("CODIGO_SITUACAO_TRIBUTARIA")));
  const QString anterior = sit_trib_Old;
  sit_trib_New = texto("CODIGO_SITUACAO_TRIBUTARIA");
  const bool mudou = sit_trib_New != anterior;
  // The book observation as the ICMS situation handles it, by the rate edit's state.
  const bool aliquotaLigada = DBEditAliquotaIVA->isEnabled();
  // On a note whose situation starts with F the box is closed whatever the code is. On other notes
  // the user may reach it only while the rate edit is closed.
  if (cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1) != QLatin1String("F")) {
    dbCheckImprimeObsLivros->setEnabled(!aliquotaLigada);
    if (mudou) {
      // Looks up the taxation type of a situation code. The steps below react to the type, so two
      // different codes of the same type leave the observation box alone.
      const auto tipo = [](const QString& cst) {
        return RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"), QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                            QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), cst)
            .toString();
      };
      const QString tipoAntigo = anterior.isEmpty() ? QString() : tipo(anterior), tipoNovo = tipo(sit_trib_New);
      // Coming from no code, or leaving type 1, the observation fields are brought in line with
      // the box as it stands. Entering type 1 first sets the box from the rate edit. For example,
      // going from type 3 to type 1 with the rate edit closed ticks the box and opens the fields;
      // with the rate edit open, the box is cleared and the fields are reset.
      if (anterior.isEmpty() || (tipoAntigo == QLatin1String("1") && tipoNovo != QLatin1String("1"))) {
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
      } else if (tipoAntigo != QLatin1String("1") && tipoNovo == QLatin1String("1")) {
        dbCheckImprimeObsLivros->setChecked(!aliquotaLigada);
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
      }
    }
  } else {
    dbCheckImprimeObsLivros->setEnabled(false);
  }
  // An unchanged code still triggers the recalculation while the inciso can be typed, since the
  // inciso may have changed on its own.
  const bool recalculaBase = mudou || (DBEditInciso->isEnabled() && DBEditInciso->isVisible());
  recalcula(recalculaBase, recalculaBase, false, false, false, false, false, false, false, false);
  // The unit cost is worked out last, once the recalculated tax figures are in the row.
  Valor_Unitario(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter(TComponent*) { aliq_Old = campo("ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(TComponent* Sender) {
  if (!editando()) return;
  Valor_Unitario(Sender);
  aliq_New = campo("ICMS");
  const bool mudou = aliq_New != aliq_Old;
  // A changed rate sets the first two flags together, while a changed base, in DBEditBaseIVAExit,
  // sets only the second. Tabbing through without a change sets neither.
  recalcula(mudou, mudou, false, false, false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter(TComponent*) { base_Old = campo("BASE_CALCULO_ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(TComponent*) {
  if (!editando()) return;
  base_New = campo("BASE_CALCULO_ICMS");
  const bool mudou = base_New != base_Old;
  recalcula(false, mudou, false, false, false, false, false, false, false, false);
  // Marks the item's taxes as altered by hand. The comparison with the value kept on entry
  // prevents the mark from being set when the user only passes through the field.
  if (mudou) poe("TRIBUTACAO_ALTERADA_MANUAL", 1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter(TComponent*) { valor_icms_old = campo("VALOR_ICMS_NFE"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(TComponent*) {
  if (!editando()) return;
  valor_icms_new = campo("VALOR_ICMS_NFE");
  // A typed tax amount gets the manual mark but triggers no recalculation, which leaves the amount
  // as the user entered it.
  if (valor_icms_new != valor_icms_old) poe("TRIBUTACAO_ALTERADA_MANUAL", 1);
}

// Puts the cursor in the working field of the page just opened. The field may be locked by the
// automatic rules or hidden, and in that case the focus stays where it is. A page not listed here
// gives a null target and is skipped.
void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(TComponent*) {
  TTabSheet* aba = PageControl4->ActivePage();
  QWidget* alvo = aba == TS_ICMS        ? static_cast<QWidget*>(DBEdit20)
                  : aba == TS_ICMSST     ? DbEdtAliquotaAproveitamentoICMSST
                  : aba == TS_IPI        ? DBEdit38
                  : aba == TS_PisCofins  ? DBEdit51
                  : aba == TS_ISS        ? DBEdit58
                  : aba == TS_IVA        ? DBEditRubro
                  : aba == TS_DIFAL      ? edtDifaBaseCalcUFTermino
                                         : nullptr;
  if (alvo && alvo->isEnabled() && alvo->isVisible()) alvo->setFocus();
}

// ---- ICMS ST ----

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaGruposIcmsSt(int substituicao) {
  // Opens one of the two ST groups and closes the other: 1 means that the ST credit is taken, any
  // other value that it is not. Closing a side also zeroes its base, rate and reduction while the
  // row is in edit, so the two sides do not both carry figures for the same tax.
  const bool edita = editando();
  const QString formato = texto("FORMATO_ICMS_ST_RETIDO");
  // Formats 1 and 2 are the ones under which the retained fields can be filled. With a blank or
  // any other format, those edits stay closed.
  const bool retido = formato == QLatin1String("1") || formato == QLatin1String("2");
  if (substituicao == 1) {
    GBAproveitamentoCreditoICMSST->setEnabled(true);
    for (TDBEdit* e : {DbEdtBaseCalculoAproveitamentoICMSST, DbEdtValorAproveitamentoICMSST}) estado(e, true, kBordaInativa);
    // Under the automatic rules the rate and the reduction keep the state that the rules gave
    // them. Only the base and the value are opened without this condition.
    if (!vImpostoEntradaAutomatico)
      for (TDBEdit* e : {DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST}) estado(e, true, kBordaInativa);
    GBSemAproveitamentoCreditoICMSST->setEnabled(false);
    DBLCBFormatoICMSST->setEnabled(false);
    for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST,
                       DbEdtValorSAproveitamentoICMSST})
      estado(e, false, kBordaInativa);
    if (edita) {
      MainTable->fieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).clear();
      for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"}) poe(c, 0);
    }
    return;
  }
  GBAproveitamentoCreditoICMSST->setEnabled(false);
  for (TDBEdit* e : {DbEdtBaseCalculoAproveitamentoICMSST, DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST,
                     DbEdtValorAproveitamentoICMSST})
    estado(e, false, kBordaInativa);
  if (edita)
    for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) poe(c, 0);
  // The group must be opened before the combo is tested. A Qt control inside a disabled parent
  // reports itself as disabled, so testing first would hide the combo's own state.
  GBSemAproveitamentoCreditoICMSST->setEnabled(true);
  // Under the automatic rules a combo that a rule has locked stays locked. Without them it is
  // opened.
  if (!vImpostoEntradaAutomatico || DBLCBFormatoICMSST->isEnabled()) DBLCBFormatoICMSST->setEnabled(true);
  for (TDBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST,
                     DbEdtValorSAproveitamentoICMSST})
    estado(e, retido, kBordaInativa);
  // With a retained format but no retained value, an ST amount left from another format is removed
  // from the item.
  if (retido && edita && campo("VALOR_ICMS_ST_RETIDO") == 0) poe("VALOR_ICMS_ST", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(TComponent* Sender) {
  if (!editando()) return;
  const QString formato = texto("FORMATO_ICMS_ST_RETIDO");
  if (formato == QLatin1String("1") || formato == QLatin1String("2")) poe("VALOR_ICMS_ST", campo("VALOR_ICMS_ST_RETIDO"));
  Valor_Total(Sender);
  Valor_Unitario(Sender);
}

// Picking a format does not leave a value edit, so the exit handler is called here to carry the
// retained value over to the ST value. It also runs when AplicaImpostosAutomaticos sets the format
// from a rule.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(TComponent* Sender) {
  recalcula(false, false, false, false, false, false, false, false, false, false);
  DbEdtValorSAproveitamentoICMSSTExit(Sender);
}

// ---- Rate differential ----

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal() {
  // The DIFAL page applies to CFOPs that start with 2 (from another state) or 3 (from abroad), or
  // when V_CteDifal is set. For example, 2102 opens it and 1102 does not.
  const QString cfop = texto("CODIGO_NATUREZA_OPERACAO");
  const bool ligada = cfop.startsWith(QLatin1Char('2')) || cfop.startsWith(QLatin1Char('3')) || V_CteDifal;
  TS_DIFAL->setEnabled(ligada);
  // The page can be enabled and still not shown: for a company whose country code is 5860 it stays
  // hidden.
  PageControl4->setPageVisible(TS_DIFAL, ligada && paisEmpresa() != 5860);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDiferencial(bool interestadual) {
  // Under the automatic rules the three rates belong to AplicaImpostosAutomaticos, so their state
  // is left alone here. The base and its release box follow the interstate test in both cases.
  if (!vImpostoEntradaAutomatico) {
    estado(DBEdit45, false, kBordaInativa);
    estado(DBEdit37, interestadual, kBordaInativa);
    estado(Edt_AliquotaEstadoOrigem, interestadual, kBordaInativa);
  }
  estado(DBEditBASEDIFERENCIAL, interestadual, kBordaInativa);
  CKLIBERABASEDIF->setEnabled(interestadual);
}

QString TF_Nota_Entrada_Detalhe_Item_Novo::formaCalculoDifal() {
  // Returns the way the differential is calculated. With solicita_boletim_ocorrencia at 1, the
  // form already stored on the item is used. Otherwise it is searched for by situation, states,
  // supplier, material, category and entry date, and then written to the item. Because of that
  // write the row must be in edit, which RecalculaDiferencialAliquota and the click handlers here
  // test beforehand.
  if (cabecalho_->solicita_boletim_ocorrencia == 1) return texto("FORMA_CALCULO_DIFAL");
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const auto cab = [&nota](const char* c) {
    const Field* f = nota.findField(QLatin1String(c));
    return f && !f->isNull() ? f->asFloat() : 0.0;
  };
  QString forma;
  BuscaFormaCalculoDifal(texto("CODIGO_SITUACAO_TRIBUTARIA"), nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString(),
                         nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString(), cab("CODIGO_FORNECEDOR"), campo("CODIGO_MATERIAL"),
                         cab("SEQUENCIAL_CATEGORIA_ENTRADA"), cab("NATUREZA_ESTABELECIMENTO"), cab("ENQUADRAMENTO"),
                         campo("ID_CLASSIFICACAO_FISCAL"), campo("CODIGO_NATUREZA_OPERACAO"),
                         nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date(), forma);
  if (Field* f = MainTable->findField(QStringLiteral("FORMA_CALCULO_DIFAL"))) {
    // A search that finds nothing clears the column, so that the form of an earlier situation or
    // CFOP does not remain on the item.
    if (forma.isEmpty()) f->clear();
    else f->setAsString(forma);
  }
  return forma;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorDiferencialAliquota() {
  // The form is looked up before the value test, so it is stored on the item even when there is no
  // merchandise value and no amount is calculated.
  const QString forma = formaCalculoDifal();
  if (campo("VALOR_MERCADORIA") <= 0) return;
  double valor = 0, base = 0;
  // The release box's own field: the unit-cost pass runs over rows the box is not redrawn for.
  CalculaDifAliquota(forma, valor, base, campo("BASE_CALCULO_ICMS"), campo("DIFERENCIAL_ALIQUOTA"), campo("ALIQUOTA_ESTADO_ORIGEM"),
                     campo("ALIQUOTA_ICMS_INTERNO"), campo("LIBERA_BASE_DIF_ALIQUOTA") == 1 ? 1 : 0, campo("BASE_DIFERENCIAL_ALIQUOTA"));
  // Both results are written back. The base goes into the calculation together with the release
  // mark and is then replaced by the base that the calculation returns.
  poe("VALOR_DIFERENCIAL_ALIQUOTA", valor);
  poe("BASE_DIFERENCIAL_ALIQUOTA", base);
}

namespace {
// Tells by the first letter whether the note's situation bars changes to the differential: C, F, O
// and R do. A blank situation does not.
bool situacaoCongelada(const QString& s) {
  const QString l = s.left(1);
  return l == QLatin1String("C") || l == QLatin1String("F") || l == QLatin1String("O") || l == QLatin1String("R");
}
}  // namespace

// Recalculates the differential amount, not the rate. It does nothing on a note in a barred
// situation, on a row that is not in edit, or until the material, the fiscal classification, the
// CFOP and the tax situation are all filled in, because the search for the form depends on them.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDiferencialAliquota() {
  if (situacaoCongelada(cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString()) || !editando()) return;
  for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA"})
    if (texto(c).isEmpty()) return;
  CalculaValorDiferencialAliquota();
}

// Recalculates the differential rate from the internal rate and the rate of the state of origin.
// The credit mark is set afterwards because it depends on the rate just written.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota() {
  if (situacaoCongelada(cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString()) || !editando()) return;
  poe("DIFERENCIAL_ALIQUOTA", CalculaDiferencialAliquota(MainTable->fieldByName(QStringLiteral("ALIQUOTA_ICMS_INTERNO")).value(),
                                                         MainTable->fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM")).value()));
  MarcaCreditaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditaDiferencialAliquota() {
  if (situacaoCongelada(cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString()) || !editando()) return;
  // The box is ticked only if the company marks the credit automatically and the rate is above 0.
  // With that setting on, a rate of 6 ticks it and a rate of 0 clears it. A choice made by hand is
  // replaced whenever this runs.
  chkCreditaDIF->setChecked(MarcaAutoNotaEntradaDifal(cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()) &&
                            campo("DIFERENCIAL_ALIQUOTA") > 0);
  // The click handler is called by hand to store the mark and rework the unit cost.
  cbxDifAliquotaClick(chkCreditaDIF);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(TComponent* Sender) {
  if (!editando()) return;
  poe("CREDITA_DIFERENCIAL_ALIQUOTA", chkCreditaDIF->isChecked() ? 1 : 0);
  Valor_Unitario(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemEnter(TComponent*) { aliq_estado_origem_old = campo("ALIQUOTA_ESTADO_ORIGEM"); }

// Acts only on a real change. The rate is updated before the amount because
// RecalculaDiferencialAliquota reads the DIFERENCIAL_ALIQUOTA that AtualizaDiferencialAliquota
// writes. Both test the edit state themselves, so there is no test here.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(TComponent*) {
  aliq_estado_origem_new = campo("ALIQUOTA_ESTADO_ORIGEM");
  if (aliq_estado_origem_new == aliq_estado_origem_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter(TComponent*) { aliq_icms_interno_old = campo("ALIQUOTA_ICMS_INTERNO"); }

// The counterpart of Edt_AliquotaEstadoOrigemExit for the internal rate, with the same order: rate
// first, then amount.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(TComponent*) {
  aliq_icms_interno_new = campo("ALIQUOTA_ICMS_INTERNO");
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  AtualizaDiferencialAliquota();
  RecalculaDiferencialAliquota();
}

// Unlike the two rate edits, the base keeps no old value, so leaving this field recalculates the
// rate and the amount even when nothing was changed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(TComponent*) {
  AtualizaDiferencialAliquota();
  RecalculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(TComponent* Sender) {
  Valor_Unitario(Sender);
  MarcaCreditaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(TComponent*) {
  if (!editando()) return;
  // The mark goes to the row first because CalculaValorDiferencialAliquota reads it from the
  // column and not from the box. In the other order, unticking would still calculate with the
  // released base.
  poe("LIBERA_BASE_DIF_ALIQUOTA", CKLIBERABASEDIF->isChecked() ? 1 : 0);
  const bool podeFocar = DBEditBASEDIFERENCIAL->isEnabled() && DBEditBASEDIFERENCIAL->isVisibleTo(this);
  if (CKLIBERABASEDIF->isChecked() && podeFocar) {
    DBEditBASEDIFERENCIAL->setReadOnly(false);
  } else if (podeFocar) {
    // Taking the release back replaces the typed base with the calculated one before the field is
    // made read-only.
    CalculaValorDiferencialAliquota();
    DBEditBASEDIFERENCIAL->setReadOnly(true);
  }
  HabilitaValorLiberado(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(TComponent* Sender) {
  if (!editando()) return;
  // The structure carries the inputs and also receives the results. The current base and amounts
  // are loaded too, and what comes back is written to the row only for the outcomes tested below.
  PartilhaDifal p;
  p.baseIcms = campo("BASE_CALCULO_ICMS");
  p.valorMercadoria = campo("VALOR_MERCADORIA");
  p.aliquotaDestino = campo("DIFAL_ALIQUOTA_ICMS_DESTINO");
  p.aliquotaInterestadual = campo("DIFAL_ALIQUOTA_INTERESTADUAL");
  p.percentualPartilha = campo("DIFAL_PERCENTUAL_PARTILHA");
  p.reducaoDestino = campo("DIFAL_ALIQUOTA_REDUCAO_DESTINO");
  p.percentualPobreza = campo("DIFAL_PERCENTUAL_POBREZA");
  p.baseDestino = campo("DIFAL_BASE_ICMS_DESTINO");
  p.valorInicio = campo("DIFAL_VALOR_ICMS_INICIO");
  p.valorDestino = campo("DIFAL_VALOR_ICMS_DESTINO");
  p.valorPobreza = campo("DIFAL_VALOR_COMBATE_POBREZA");
  const QString forma = formaCalculoDifal();
  const ResultadoPartilha r = CalculaDifalPartilha(forma, p);
  // An invalid destination writes nothing. The two percentages are stored for the remaining
  // outcomes.
  if (r != ResultadoPartilha::DestinoInvalido) {
    poe("DIFAL_PERCENTUAL_PARTILHA", p.percentualPartilha);
    poe("DIFAL_PERCENTUAL_POBREZA", p.percentualPobreza);
  }
  // The base and the amounts are stored only for these three outcomes. For others the figures
  // already on the item stay as they were.
  if (r == ResultadoPartilha::Calculado || r == ResultadoPartilha::Zerado || r == ResultadoPartilha::SemAliquotaDestino) {
    poe("DIFAL_BASE_ICMS_DESTINO", p.baseDestino);
    poe("DIFAL_VALOR_ICMS_INICIO", p.valorInicio);
    poe("DIFAL_VALOR_ICMS_DESTINO", p.valorDestino);
    poe("DIFAL_VALOR_COMBATE_POBREZA", p.valorPobreza);
  }
  const QString aviso = MensagemPartilhaDifal(r);
  if (!aviso.isEmpty()) {
    MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // When the rate of the destination state is missing, the cursor goes to that field so that the
    // user can fill it in and calculate again.
    if (r == ResultadoPartilha::SemAliquotaDestino && edtDifaAliquotaUFDestino->isEnabled() && edtDifaAliquotaUFDestino->isVisible())
      edtDifaAliquotaUFDestino->setFocus();
  }
  // The combat-poverty value may have changed without its edit losing focus, so its exit handler
  // is run here for the PIS/COFINS step.
  edtDifaValorCombatePobrezaExit(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(TComponent*) {
  if (!editando()) return;
  // Recalculates PIS and COFINS only when the supplier's flag for leaving ICMS out of the base is
  // 1 and the item has highlighted ICMS. A tax whose value was released for typing passes false
  // and keeps the typed value: with PIS released and COFINS not, only the COFINS flag is on.
  if (BuscaLiminarExcluirIcmsBasePis(cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()) == 1 &&
      campo("VALOR_ICMS_DESTACADO_NFE") > 0)
    recalcula(false, false, false, false, true, false, !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), false, false);
}

// ---- Automatic tax rules ----

void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico() {
  // Settles whether this note follows the automatic rules and leaves the answer in
  // vImpostoEntradaAutomatico. Three conditions must hold: the category is not a return, the
  // feature is active and the entry date is not before the start date. The early exits leave the
  // flag false and hide the rules button.
  zorda::data::Query& nota = *cabecalho_->MainTable;
  // 1. A return never follows the rules.
  auto c = abre(R"(SELECT /*PRG #1757*/ IMPRIME_NOTA_DEVOLUCAO, NOTA_TRANSFERENCIA_ICMS, NFE_ESTORNO, NVL(DEVOLUCAO, 0) DEVOLUCAO
FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)",
                {{"CATEGORIA", nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value()}});
  // A category that is not found counts as no return, and the checks go on.
  if (!c->isEmpty() && c->fieldByName(QStringLiteral("DEVOLUCAO")).asFloat() != 0) {
    vImpostoEntradaAutomatico = false;
    btnVisualizaRegrasImpostos->setVisible(false);
    return;
  }
  // 2. On from the configured day.
  vImpostoEntradaAutomatico = regras::ImpostoEntradaAutomaticoAtivo();
  if (!vImpostoEntradaAutomatico) {
    btnVisualizaRegrasImpostos->setVisible(false);
    return;
  }
  vDataImpostoEntradaAutomatico = regras::InicioImpostoEntradaAutomatico();
  // Only the dates are compared, without the time, and the start day itself is included. With a
  // start on 10 March, a note entered on 9 March is left to the user and one entered on 10 March
  // follows the rules.
  const QDate inicio = vDataImpostoEntradaAutomatico.toDateTime().date();
  const QDate entrada = nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date();
  if (entrada < inicio) {
    vImpostoEntradaAutomatico = false;
    btnVisualizaRegrasImpostos->setVisible(false);
    return;
  }
  btnVisualizaRegrasImpostos->setVisible(true);
  // Everything that a rule can decide is locked up front. AplicaImpostosAutomaticos then reopens
  // the fields that the rules found leave undecided.
  BloqueiaImpostosAutomaticos();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaImpostosAutomaticos() {
  // Locks the controls without touching their values. When a tax control is to be driven by the
  // rules, it belongs in this list and, if it is an edit, in PintaImpostosAutomaticos and
  // LimpaImpostosAutomaticos as well.
  for (QWidget* w : std::initializer_list<QWidget*>{
           DBEdit18, b_cfop, DBEdit20, b_STributaria, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45, DBEdit37,
           DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST, Edt_AliquotaEstadoOrigem, DBLCBFormatoICMSST,
           DBEdit38, SpeedButton11, DBEdit5, DBEdit49, b_base_credito, DBEdit50, b_tipo_credito, DBEdit51, b_sit_pis_cofins, DBEdit53,
           DBEdit54, DBEdit55, chkCreditaIPI, chkCreditaICMS, chkCreditaPIS, chkCreditaCOFINS, chkCreditaICMSST, chkCreditaDIF})
    w->setEnabled(false);
  PintaImpostosAutomaticos(kFaceBotao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaImpostosAutomaticos() {
  // Used when a rule is missing or failed: it empties the codes and rates that the rules may have
  // filled, so that an item is not left with only some of its taxes set. The controls are locked
  // even if the row is not in edit. Columns that the item query does not have are skipped.
  if (editando()) {
    for (const char* c : {"CODIGO_NATUREZA_OPERACAO", "DESCRICAO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO_SITUACAO_TRIBUTARIA",
                          "ICMS", "REDUCAO_ICMS", "ICMS_DIFERIDO", "DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ICMS_ST",
                          "ALIQUOTA_REDUCAO_ICMS_ST", "ALIQUOTA_ESTADO_ORIGEM", "FORMATO_ICMS_ST_RETIDO", "SITUACAO_TRIBUTARIA_IPI",
                          "DESCRICAO_SITUACAO_IPI", "IPI", "CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO",
                          "DESCRICAO_TIPO_CREDITO", "SITUACAO_TRIBUTARIA_PIS", "DESCRICAO_SITUACAO_PIS_COFINS", "ALIQUOTA_PERCENTUAL_PIS",
                          "ALIQUOTA_PERCENTUAL_COFINS", "CREDITO_PRESUMIDO_PIS_COFINS"})
      if (Field* f = MainTable->findField(QLatin1String(c))) f->clear();
  }
  for (QWidget* w : std::initializer_list<QWidget*>{
           DBEdit18, b_cfop, DBEdit20, b_STributaria, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45, DBEdit37,
           DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST, Edt_AliquotaEstadoOrigem, DBLCBFormatoICMSST,
           DBEdit38, SpeedButton11, DBEdit5, DBEdit49, b_base_credito, DBEdit50, b_tipo_credito, DBEdit51, b_sit_pis_cofins, DBEdit53,
           DBEdit54, DBEdit55})
    w->setEnabled(false);
  PintaImpostosAutomaticos(kFaceBotao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PintaImpostosAutomaticos(const QString& cor) {
  // Colours the edits and one description. The lookup buttons, the format combo and the credit
  // boxes keep their own look.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, DBEdit20, DBEdit4, DBEdit16, edtIcmsDiferido, DBEdit45, DBEdit37,
                                                    DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST, DBEdit38,
                                                    DBText13, DBEdit5, DBEdit49, DBEdit50, DBEdit51, DBEdit53, DBEdit54, DBEdit55,
                                                    Edt_AliquotaEstadoOrigem})
    w->setStyleSheet(cor);
}

// Finds the sender's entity by supplier code, or by client code when the supplier code is 0. One
// query serves both: with supplier 512, POR_FORNECEDOR is 1 and CODIGO is 512, which turns the
// client half of the OR off. MAX inside NVL yields one row even without a match, so field(0) can
// be read and 0 means none.
double TF_Nota_Entrada_Detalhe_Item_Novo::entidadeRemetente() {
  const bool porFornecedor = campoLista("CODIGO_FORNECEDOR").asFloat() != 0;
  auto e = abre(R"(SELECT /*PRG #1757*/ NVL(MAX(E.ID_ENTIDADE), 0) FROM ZORDA_VEN.ENTIDADE E
  LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = E.ID_ENTIDADE
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.ID_ENTIDADE = E.ID_ENTIDADE
WHERE (:POR_FORNECEDOR = 1 AND F.CODIGO_FORNECEDOR = :CODIGO) OR (:POR_FORNECEDOR = 0 AND C.CODIGO_CLIENTE = :CODIGO))",
                {{"POR_FORNECEDOR", porFornecedor ? 1 : 0},
                 {"CODIGO", porFornecedor ? campoLista("CODIGO_FORNECEDOR").value() : campoLista("CODIGO_CLIENTE").value()}});
  return e->field(0).asFloat();
}

// Fills the item's taxes from the ICMS, IPI and PIS/COFINS rules and locks what they decide. It
// returns true if the note does not follow the rules or the three were found, and false if one is
// missing, after the fields have been cleared. An error while applying a rule ends in EAbort, so a
// caller must expect that as well.
bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaImpostosAutomaticos() {
  // 1.
  VerificaImpostoEntradaAutomatico();
  if (!vImpostoEntradaAutomatico) return true;
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const auto cab = [&nota](const char* c) {
    const Field* f = nota.findField(QLatin1String(c));
    return f && !f->isNull() ? int(f->asFloat()) : 0;
  };
  const int categoria = cab("SEQUENCIAL_CATEGORIA_ENTRADA"), classificacao = int(campo("ID_CLASSIFICACAO_FISCAL"));
  const QDateTime entrada = nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime();
  // 2. The sender's entity of this exit.
  const int entidade = int(entidadeNota_);
  // Each control a rule decides on, in the state it decided: the exit handlers run meanwhile set the
  // states of their own situation, so the decisions are applied again once the three rules ran.
  std::vector<std::pair<QWidget*, bool>> decisoes;
  // Applies a state at once and also records it. If a control is decided twice, the later entry
  // wins in the replay at the end, because the list is run in order.
  const auto liga = [&decisoes](QWidget* w, bool ligado) {
    w->setEnabled(ligado);
    if (dynamic_cast<TDBEdit*>(w)) w->setStyleSheet(ligado ? kJanela : kFaceBotao);
    decisoes.emplace_back(w, ligado);
  };
  // Reports the error, clears what the rules had filled and then leaves through Abort, so nothing
  // after a call to it runs. The last argument says whether the cursor also goes back to DBEdit1.
  const auto falha = [this](const char* texto, const std::exception& e, bool foco) {
    MessageDlg(QString::fromUtf8(texto) + QLatin1Char('\r') + QString::fromUtf8(e.what()), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    LimpaImpostosAutomaticos();
    if (foco && DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    Abort();
  };
  // Holds aplicandoRegras_ true for as long as the rules are being applied. The destructor clears
  // it on every way out, including the EAbort raised by falha or by an exit handler, so the form
  // cannot be left believing that rules are still running.
  struct Aplicando {
    bool& f;
    explicit Aplicando(bool& b) : f(b) { f = true; }
    ~Aplicando() { f = false; }
  } aplicando(aplicandoRegras_);
  // 3. ICMS.
  const regras::TRetornaRegra icms = regras::BuscaRegraImpostoEntradaIcms(
      categoria, nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString(), nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString(),
      cab("NATUREZA_ESTABELECIMENTO"), cab("ENQUADRAMENTO"), classificacao, entrada);
  // Element 0 holds the number of the rule, so 0 or an empty result means that none was found. The
  // search goes on with the other two taxes so that the message at the end can name what is
  // missing in one go.
  const bool faltaIcms = numero(icms, 0) <= 0;
  if (!faltaIcms) {
    try {
      using namespace regras::regra_icms;
      // The element names are indexes into this rule's result. Names such as aliquota exist in
      // more than one rule namespace, so the using directive stays inside the block that reads the
      // matching result.
      poe("ID_PARAMETRO_IMP_ENT_ICMS", numero(icms, id_parametro_imp_ent_icms));
      // The CFOP goes first because later steps depend on it, such as the PIS/COFINS credit
      // checks. The handlers run after each write may fill in other fields, and the values that
      // the rule brings for those are written later and so prevail.
      if (numero(icms, codigo_natureza_operacao) > 0) {
        DBEdit18Enter(nullptr);
        poe("CODIGO_NATUREZA_OPERACAO", numero(icms, codigo_natureza_operacao));
        DBEdit18Exit(nullptr);
        liga(DBEdit18, false);
        liga(b_cfop, false);
      } else {
        liga(DBEdit18, true);
        liga(b_cfop, true);
      }
      if (!textoRegra(icms, codigo_situacao_tributaria).isEmpty()) {
        DBEdit20Enter(nullptr);
        MainTable->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setAsString(textoRegra(icms, codigo_situacao_tributaria));
        DBEdit20Exit(nullptr);
        liga(DBEdit20, false);
        liga(b_STributaria, false);
      } else {
        liga(DBEdit20, true);
        liga(b_STributaria, true);
      }
      // A rate counts as decided only when it is above 0. A rule with 18 writes 18 to ICMS and
      // locks the edit; a rule with 0 or null leaves the field as it is and opens it for typing.
      if (numero(icms, aliquota) > 0) {
        DBEdit4Enter(nullptr);
        poe("ICMS", numero(icms, aliquota));
        DBEdit4Exit(nullptr);
        liga(DBEdit4, false);
      } else {
        liga(DBEdit4, true);
      }
      if (numero(icms, aliquota_reducao) > 0) {
        DBEdit16Enter(nullptr);
        poe("REDUCAO_ICMS", numero(icms, aliquota_reducao));
        DBEdit16Exit(nullptr);
        liga(DBEdit16, false);
      } else {
        liga(DBEdit16, true);
      }
      if (numero(icms, aliquota_diferimento) > 0) {
        poe("ICMS_DIFERIDO", numero(icms, aliquota_diferimento));
        edtIcmsDiferidoExit(nullptr);
        liga(edtIcmsDiferido, false);
      } else {
        liga(edtIcmsDiferido, true);
      }
      // There is no else branch here, nor for the two rates of the states further down. Without a
      // rate in the rule, these edits keep the lock set by BloqueiaImpostosAutomaticos, and
      // HabilitaDiferencial leaves them alone while the rules are on.
      if (numero(icms, aliquota_diferencial) > 0) {
        poe("DIFERENCIAL_ALIQUOTA", numero(icms, aliquota_diferencial));
        DBEdit45Exit(nullptr);
        liga(DBEdit45, false);
      }
      if (numero(icms, perc_st_reducao) > 0) {
        poe("ALIQUOTA_REDUCAO_ICMS_ST", numero(icms, perc_st_reducao));
        liga(DbEdtAliquotaRedAproveitamentoICMSST, false);
      } else {
        liga(DbEdtAliquotaRedAproveitamentoICMSST, true);
      }
      if (numero(icms, perc_st_mva) > 0) {
        poe("ALIQUOTA_ICMS_ST", numero(icms, perc_st_mva));
        liga(DbEdtAliquotaAproveitamentoICMSST, false);
      } else {
        liga(DbEdtAliquotaAproveitamentoICMSST, true);
      }
      // The mark is written even when it is 0, so that a credit set earlier does not outlive the
      // rule. Only a positive mark reworks the unit cost here and enters the list of decisions.
      const auto credito = [&](const char* coluna, int elemento, TDBCheckBox* caixa) {
        const int v = int(numero(icms, elemento));
        poe(coluna, v);
        if (v > 0) {
          Valor_Unitario(nullptr);
          liga(caixa, false);
        }
      };
      credito("CREDITA_ICMS", credita_icms, chkCreditaICMS);
      credito("CREDITA_ICMS_ST", credita_icms_st, chkCreditaICMSST);
      credito("CREDITA_DIFERENCIAL_ALIQUOTA", credita_diferencial_aliquota, chkCreditaDIF);
      const QString formato = textoRegra(icms, formato_icms_st_retido);
      Field& fFormato = MainTable->fieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
      if (formato.isEmpty()) {
        fFormato.clear();
      } else {
        fFormato.setAsString(formato);
        // Run by hand because setting the field in code does not close up the list. It
        // recalculates the item and refreshes the total and the unit cost for the new format.
        DBLCBFormatoICMSSTCloseUp(nullptr);
        liga(DBLCBFormatoICMSST, false);
      }
      if (numero(icms, aliquota_origem) > 0) {
        poe("ALIQUOTA_ESTADO_ORIGEM", numero(icms, aliquota_origem));
        liga(Edt_AliquotaEstadoOrigem, false);
      }
      if (numero(icms, aliquota_icms_interno) > 0) {
        poe("ALIQUOTA_ICMS_INTERNO", numero(icms, aliquota_icms_interno));
        liga(DBEdit37, false);
      }
    } catch (const EAbort&) {
      // EAbort comes from an exit handler that has already refused the value. It is passed on
      // before the general catch, which would otherwise show a second message and clear the
      // fields.
      throw;
    } catch (const std::exception& e) {
      falha("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: ", e, true);
    }
  }
  // 4. IPI.
  const regras::TRetornaRegra ipi = regras::BuscaRegraImpostoEntradaIpi(categoria, classificacao, entidade, entrada);
  const bool faltaIpi = numero(ipi, 0) <= 0;
  // Follows the pattern of the ICMS block: a value in the rule is written and its controls are
  // locked, and a missing one leaves them open.
  if (!faltaIpi) {
    try {
      using namespace regras::regra_ipi;
      poe("ID_PARAMETRO_IMP_ENT_IPI", numero(ipi, id_parametro_imp_ent_ipi));
      if (!textoRegra(ipi, codigo_situacao_tributaria).isEmpty()) {
        DBEdit38Enter(nullptr);
        MainTable->fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).setAsString(textoRegra(ipi, codigo_situacao_tributaria));
        DBEdit38Exit(nullptr);
        liga(DBEdit38, false);
        liga(SpeedButton11, false);
      } else {
        liga(DBEdit38, true);
        liga(SpeedButton11, true);
      }
      // The rate edit's own field: the item has no ALIQUOTA_IPI.
      if (numero(ipi, aliquota) > 0) {
        DBEdit5Enter(nullptr);
        poe("IPI", numero(ipi, aliquota));
        DBEdit5Exit(nullptr);
        liga(DBEdit5, false);
      } else {
        liga(DBEdit5, true);
      }
      const int credita = int(numero(ipi, credita_ipi));
      poe("CREDITA_IPI", credita);
      // As with the ICMS credits, the unit cost is worked out again only when the rule grants the
      // credit.
      if (credita > 0) {
        Valor_Unitario(nullptr);
        liga(chkCreditaIPI, false);
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      falha("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: ", e, false);
    }
  }
  // 5. PIS/COFINS.
  const regras::TRetornaRegra pis =
      regras::BuscaRegraImpostoEntradaPisCofins(categoria, classificacao, cab("ENQUADRAMENTO"), entidade, entrada);
  const bool faltaPisCofins = numero(pis, 0) <= 0;
  if (!faltaPisCofins) {
    try {
      using namespace regras::regra_piscofins;
      poe("ID_PARAMETRO_IMP_ENT_PISCOFINS", numero(pis, id_parametro_imp_ent_piscofins));
      // Serves both credit codes. The exit handler comes in as a member pointer and checks the
      // code against the item's CFOP, which is why this block runs after the ICMS one. A code not
      // allowed for that CFOP raises EAbort and ends the whole run.
      const auto credito = [&](int elemento, const char* coluna, TDBEdit* e, TSpeedButton* b, void (TF_Nota_Entrada_Detalhe_Item_Novo::*sai)(TComponent*)) {
        if (numero(pis, elemento) > 0) {
          // The index is within range here, because numero returns 0 for an element past the end
          // and the test above requires more than 0.
          MainTable->fieldByName(QLatin1String(coluna)).setValue(pis[elemento]);
          (this->*sai)(nullptr);
          liga(e, false);
          liga(b, false);
        } else {
          liga(e, true);
          liga(b, true);
        }
      };
      credito(codigo_base_credito, "CODIGO_BASE_CREDITO", DBEdit49, b_base_credito, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit);
      credito(codigo_tipo_credito, "CODIGO_TIPO_CREDITO", DBEdit50, b_tipo_credito, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit);
      if (!textoRegra(pis, codigo_situacao_tributaria).isEmpty()) {
        DBEdit51Enter(nullptr);
        MainTable->fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).setAsString(textoRegra(pis, codigo_situacao_tributaria));
        DBEdit51Exit(nullptr);
        liga(DBEdit51, false);
        liga(b_sit_pis_cofins, false);
      } else {
        liga(DBEdit51, true);
        liga(b_sit_pis_cofins, true);
      }
      // The PIS and COFINS rates are decided separately, so a rule with only a PIS rate locks that
      // edit and leaves the COFINS one open.
      if (numero(pis, aliquota_pis) > 0) {
        DBEdit53Enter(nullptr);
        poe("ALIQUOTA_PERCENTUAL_PIS", numero(pis, aliquota_pis));
        DBEdit53Exit(nullptr);
        liga(DBEdit53, false);
      } else {
        liga(DBEdit53, true);
      }
      if (numero(pis, aliquota_cofins) > 0) {
        DBEdit54Enter(nullptr);
        poe("ALIQUOTA_PERCENTUAL_COFINS", numero(pis, aliquota_cofins));
        DBEdit54Exit(nullptr);
        liga(DBEdit54, false);
      } else {
        liga(DBEdit54, true);
      }
      // Treats the two credit marks alike: the value is stored even when it is 0, and a positive
      // one reworks the unit cost and locks its box.
      for (auto [coluna, elemento, caixa] : {std::tuple{"CREDITA_PIS", int(credita_pis), chkCreditaPIS},
                                             std::tuple{"CREDITA_COFINS", int(credita_cofins), chkCreditaCOFINS}}) {
        const int v = int(numero(pis, elemento));
        poe(coluna, v);
        if (v > 0) {
          Valor_Unitario(nullptr);
          liga(caixa, false);
        }
      }
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      falha("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse produto: ", e, true);
    }
  }
  // Puts the recorded decisions back, since the exit handlers above may have opened or closed the
  // same controls in the meantime. Without this pass, a field fixed by a rule could end up open
  // for typing.
  for (const auto& [w, ligado] : decisoes) {
    w->setEnabled(ligado);
    if (dynamic_cast<TDBEdit*>(w)) w->setStyleSheet(ligado ? kJanela : kFaceBotao);
  }
  // 6.
  if (faltaIcms || faltaIpi || faltaPisCofins) {
    // One missing rule is enough to reject the result. If the ICMS and PIS/COFINS rules were
    // applied but there is none for IPI, the user is told about IPI, the taxes already filled are
    // cleared as well and the method returns false.
    auto* dialogo = new TF_MsgRegraNaoLocalizada(nullptr, &nota, MainTable);
    try {
      dialogo->ChamaTela(faltaIcms, faltaIpi, faltaPisCofins);
    } catch (...) {
      // The dialog has no parent to delete it, so it is released both here, before the exception
      // goes on, and on the normal path.
      delete dialogo;
      throw;
    }
    delete dialogo;
    // The fields are cleared only after the dialog has closed, because it was given the item row
    // and the row still holds its values while the dialog is open.
    LimpaImpostosAutomaticos();
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    return false;
  }
  return true;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick(TComponent*) {
  // The three numbers are the ones that AplicaImpostosAutomaticos stored on the item, so the
  // screen shows the rules recorded for this item and does not search for them again.
  regras::ChamaTela(campo("ID_PARAMETRO_IMP_ENT_ICMS"), campo("ID_PARAMETRO_IMP_ENT_IPI"), campo("ID_PARAMETRO_IMP_ENT_PISCOFINS"));
}

}  // namespace zorda::purchasing::inbound
