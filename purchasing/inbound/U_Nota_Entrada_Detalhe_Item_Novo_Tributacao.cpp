// The item editor's "Tributação" group: the ICMS, IPI and ISS tabs, their release boxes, the
// recomputation every tax input ends with (verifica_situacao) and the stock credit boxes it sets.
#include "framework/U_ZORDA.h"
#include "platform/data/formatsettings.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "framework/globallib/RateioItemEntrada.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/TributacaoItemEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/ValidaTributacaoItemEntrada.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>

namespace zorda::purchasing::inbound {

using consulta::abre;
using zorda::framework::RetornaValor;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// Backgrounds that show whether an edit takes input. kJanela goes with an enabled edit,
// kBordaInativa with the reduction edit when it is off, and kMenu with other edits that are
// disabled or read-only.
const QString kJanela = QStringLiteral("background-color: white");
const QString kBordaInativa = QStringLiteral("background-color: #f4f7fc");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");

// NVL turns a null flag into 0, and a code with no row also reads as 0 through inteiro. An unknown
// situation therefore behaves as type 0: verifica_situacao treats it as untaxed, with no
// substitution, reduction or deferral.
constexpr const char* kTiposIcms = R"(SELECT /*PRG #1757*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(SUBSTITUICAO_TRIBUTARIA, 0) ST,
  NVL(CODIGO_TIPO_REDUCAO, 0) REDUCAO, NVL(DIFERIMENTO, 0) DIFERIMENTO
FROM ZORDA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO)";
// A code that exists only under another OPERACAO gives no row here and reads as type 0, which
// makes verifica_situacao zero the item's IPI rate.
constexpr const char* kTipoIpi = R"(SELECT /*PRG #1757*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO FROM ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI
WHERE CODIGO_SITUACAO_IPI = :SITUACAO AND OPERACAO = 'E')";
constexpr const char* kTipoPisCofins = R"(SELECT /*PRG #1757*/ NVL(CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(INCIDE_CUSTO_MEDIO, 0) INCIDE
FROM ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :SITUACAO AND OPERACAO = 'E')";
// The inner join drops an invoice that has no category. BuscaBaseICMS takes that empty result as a
// yes, so the ICMS base is then recomputed as on an ordinary invoice.
constexpr const char* kBaseIcms = R"(SELECT /*PRG #1757*/ NVL(C.IMPORTACAO, 0) IMPORTACAO, NVL(C.NOTA_COMPLEMENTO, 0) COMPLEMENTO
FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA)";

template <class T>
T* dbControl(TComponent* owner, QWidget* parent, const char* name, zorda::data::DataSource* ds, const char* field) {
  auto* c = new T(owner, parent, QLatin1String(name));
  c->setDataSource(ds);
  c->setDataField(QLatin1String(field));
  return c;
}

// The enabled state and the colour change together here, so an edit never looks open while it
// refuses input. The colour for the closed state comes from the caller because the reduction edit
// uses a different one.
void estado(TDBEdit* e, bool ligado, const QString& desligado) {
  e->setEnabled(ligado);
  e->setStyleSheet(ligado ? kJanela : desligado);
}

// No row and a null column both read as 0, so a caller cannot tell an unknown code from one
// registered as type 0. The cast cuts the fraction: 1.9 gives 1.
int inteiro(const zorda::data::Query& q, const char* c) {
  if (q.isEmpty()) return 0;
  const Field& f = q.fieldByName(QLatin1String(c));
  return f.isNull() ? 0 : int(f.asFloat());
}

}  // namespace

// A missing dataset, a column the query does not bring and a null value all come back as an empty
// string, so callers need a single isEmpty test. Trimming also keeps padding blanks from looking
// like a changed code when old and new situations are compared.
QString TF_Nota_Entrada_Detalhe_Item_Novo::texto(const char* nome) const {
  const Field* f = MainTable ? MainTable->findField(QLatin1String(nome)) : nullptr;
  return f && !f->isNull() ? f->asString().trimmed() : QString();
}

// Builds the group from top to bottom and then connects the handlers, because the connecting code
// dereferences the edits created above it. The stock credit boxes are used here but not created,
// so they must already exist when this runs. The ICMS ST tab gets just its price-list box here,
// and the IVA and DIFAL tabs are left empty.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaTributacao() {
  zorda::data::DataSource* ds = &DS_Item_Entrada;
  GroupBoxTributacao = new TGroupBox(this, Panel1, QStringLiteral("GroupBoxTributacao"), QString::fromUtf8("Tributação"));
  // The cast is unchecked: Panel1 must already have a layout, and it must be a QVBoxLayout.
  static_cast<QVBoxLayout*>(Panel1->layout())->addWidget(GroupBoxTributacao);
  auto* lt = new QVBoxLayout(GroupBoxTributacao);
  auto* lc = new QHBoxLayout;
  lt->addLayout(lc);
  lc->addWidget(new TLabel(this, GroupBoxTributacao, QStringLiteral("lblCfop"), QStringLiteral("CFOP")));
  DBEdit18 = dbControl<TDBEdit>(this, GroupBoxTributacao, "DBEdit18", ds, "CODIGO_NATUREZA_OPERACAO");
  lc->addWidget(DBEdit18);
  b_cfop = new TSpeedButton(this, GroupBoxTributacao, QStringLiteral("b_cfop"), QStringLiteral("..."));
  lc->addWidget(b_cfop);
  DBText5 = dbControl<TDBText>(this, GroupBoxTributacao, "DBText5", ds, "DESCRICAO_NATUREZA_OPERACAO");
  lc->addWidget(DBText5, 1);
  PageControl4 = new TPageControl(this, GroupBoxTributacao, QStringLiteral("PageControl4"));
  lt->addWidget(PageControl4);
  TS_ICMS = new TTabSheet(this, PageControl4, QStringLiteral("TS_ICMS"), QStringLiteral("ICMS"));
  TS_ICMSST = new TTabSheet(this, PageControl4, QStringLiteral("TS_ICMSST"), QStringLiteral("ICMS ST"));
  TS_IPI = new TTabSheet(this, PageControl4, QStringLiteral("TS_IPI"), QStringLiteral("IPI"));
  TS_PisCofins = new TTabSheet(this, PageControl4, QStringLiteral("TS_PisCofins"), QStringLiteral("PIS/COFINS"));
  TS_ISS = new TTabSheet(this, PageControl4, QStringLiteral("TS_ISS"), QStringLiteral("ISS"));
  TS_IVA = new TTabSheet(this, PageControl4, QStringLiteral("TS_IVA"), QStringLiteral("IVA"));
  TS_DIFAL = new TTabSheet(this, PageControl4, QStringLiteral("TS_DIFAL"), QStringLiteral("DIFAL"));
  const auto grade = [this](TTabSheet* aba) { return new QGridLayout(aba); };
  // Puts the label in row 0 and the edit in row 1 of the given column. Rows 2 and 3 stay free for
  // what belongs under the edit: the release box or the description, and the lookup button.
  const auto edita = [&](QGridLayout* g, QWidget* pai, int col, const char* nome, const char* coluna, const char* rotulo) {
    g->addWidget(new TLabel(this, pai, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo)), 0, col);
    auto* e = dbControl<TDBEdit>(this, pai, nome, ds, coluna);
    g->addWidget(e, 1, col);
    return e;
  };
  // Release boxes made here share one handler, chkLiberadoICMSClick, which tells them apart by
  // comparing the sender's pointer. A new box therefore also needs its own branch there. "1" and
  // "0" are the texts that stand for ticked and unticked in the bound column.
  const auto libera = [&](QGridLayout* g, QWidget* pai, int col, const char* nome, const char* coluna, const char* dica) {
    auto* b = dbControl<TDBCheckBox>(this, pai, nome, ds, coluna);
    b->ValueChecked = QStringLiteral("1");
    b->ValueUnchecked = QStringLiteral("0");
    b->setToolTip(QString::fromUtf8(dica));
    b->OnClick = [this](TComponent* s) { chkLiberadoICMSClick(s); };
    g->addWidget(b, 2, col);
    return b;
  };
  QGridLayout* gi = grade(TS_ICMS);
  DBEdit20 = edita(gi, TS_ICMS, 0, "DBEdit20", "CODIGO_SITUACAO_TRIBUTARIA", "CST");
  b_STributaria = new TSpeedButton(this, TS_ICMS, QStringLiteral("b_STributaria"), QStringLiteral("..."));
  gi->addWidget(b_STributaria, 3, 0);
  DBText6 = dbControl<TDBText>(this, TS_ICMS, "DBText6", ds, "DESCRICAO_SITUACAO_TRIBUTARIA");
  gi->addWidget(DBText6, 2, 0);
  DBEdit4 = edita(gi, TS_ICMS, 1, "DBEdit4", "ICMS", "Alíquota");
  DBEdit16 = edita(gi, TS_ICMS, 2, "DBEdit16", "REDUCAO_ICMS", "Redução");
  DBEdit43 = edita(gi, TS_ICMS, 3, "DBEdit43", "BASE_CALCULO_ICMS", "Base Cálculo");
  chkLiberadaBaseICMS = libera(gi, TS_ICMS, 3, "chkLiberadaBaseICMS", "TRIBUTACAO_ALTERADA_MANUAL", "Alterar o valor da base de cálculo");
  DBEdit44 = edita(gi, TS_ICMS, 4, "DBEdit44", "VALOR_ICMS_NFE", "Valor ICMS");
  chkLiberadoICMS = libera(gi, TS_ICMS, 4, "chkLiberadoICMS", "LIBERADO_VALOR_ICMS_NFE1", "Alterar o valor do imposto");
  edtIcmsDiferido = edita(gi, TS_ICMS, 5, "edtIcmsDiferido", "ICMS_DIFERIDO", "ICMS Diferido %");
  Edt_ValorIcmsDestacadoNfe = edita(gi, TS_ICMS, 6, "Edt_ValorIcmsDestacadoNfe", "VALOR_ICMS_DESTACADO_NFE", "ICMS Destacado NF-e");
  // A base taken from a price list shows in a box nobody can tick.
  const auto pauta = [&](QWidget* pai, const char* nome, const char* coluna, const char* rotulo) {
    auto* b = dbControl<TDBCheckBox>(this, pai, nome, ds, coluna);
    b->setText(QString::fromUtf8(rotulo));
    b->ValueChecked = QStringLiteral("1");
    b->ValueUnchecked = QStringLiteral("0");
    b->setEnabled(false);
    return b;
  };
  ckbBaseICMSPauta = pauta(TS_ICMS, "ckbBaseICMSPauta", "MODALIDADE_ICMS", "Base ICMS Calculada com Pauta");
  gi->addWidget(ckbBaseICMSPauta, 3, 5, 1, 2);
  ckbBaseICMSSTPauta = pauta(TS_ICMSST, "ckbBaseICMSSTPauta", "MODALIDADE_ICMS_ST", "Base ICMS ST Calculada com Pauta");
  QGridLayout* gp = grade(TS_IPI);
  DBEdit38 = edita(gp, TS_IPI, 0, "DBEdit38", "SITUACAO_TRIBUTARIA_IPI", "CST");
  SpeedButton11 = new TSpeedButton(this, TS_IPI, QStringLiteral("SpeedButton11"), QStringLiteral("..."));
  gp->addWidget(SpeedButton11, 3, 0);
  DBText13 = dbControl<TDBText>(this, TS_IPI, "DBText13", ds, "DESCRICAO_SITUACAO_IPI");
  gp->addWidget(DBText13, 2, 0);
  DBEdit5 = edita(gp, TS_IPI, 1, "DBEdit5", "IPI", "Alíquota");
  DBEdit47 = edita(gp, TS_IPI, 2, "DBEdit47", "BASE_CALCULO_IPI", "Base Cálculo");
  DBEdit48 = edita(gp, TS_IPI, 3, "DBEdit48", "VALOR_IPI_NFE", "Valor IPI");
  chkLiberadoIPI = libera(gp, TS_IPI, 3, "chkLiberadoIPI", "LIBERADO_VALOR_IPI_NFE1", "Alterar o valor do imposto");
  QGridLayout* gpc = grade(TS_PisCofins);
  DBEdit51 = edita(gpc, TS_PisCofins, 0, "DBEdit51", "SITUACAO_TRIBUTARIA_PIS", "Situação Tributária");
  b_sit_pis_cofins = new TSpeedButton(this, TS_PisCofins, QStringLiteral("b_sit_pis_cofins"), QStringLiteral("..."));
  gpc->addWidget(b_sit_pis_cofins, 3, 0);
  DBText16 = dbControl<TDBText>(this, TS_PisCofins, "DBText16", ds, "DESCRICAO_SITUACAO_PIS_COFINS");
  gpc->addWidget(DBText16, 2, 0);
  DBEdit53 = edita(gpc, TS_PisCofins, 1, "DBEdit53", "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS");
  DBEdit52 = edita(gpc, TS_PisCofins, 2, "DBEdit52", "BASE_CALCULO_PIS", "Base Cálculo PIS");
  DBEdit56 = edita(gpc, TS_PisCofins, 3, "DBEdit56", "VALOR_PIS_NFE", "Valor PIS");
  chkLiberadoPIS = libera(gpc, TS_PisCofins, 3, "chkLiberadoPIS", "LIBERADO_VALOR_PIS_NFE1", "Alterar o valor do imposto");
  DBEdit54 = edita(gpc, TS_PisCofins, 4, "DBEdit54", "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS");
  Edt_BaseCalculoCofins = edita(gpc, TS_PisCofins, 5, "Edt_BaseCalculoCofins", "BASE_CALCULO_COFINS", "Base Cálculo COFINS");
  DBEdit57 = edita(gpc, TS_PisCofins, 6, "DBEdit57", "VALOR_COFINS_NFE", "Valor COFINS");
  chkLiberadoCOFINS = libera(gpc, TS_PisCofins, 6, "chkLiberadoCOFINS", "LIBERADO_VALOR_COFINS_NFE1", "Alterar o valor do imposto");
  QGridLayout* gs = grade(TS_ISS);
  DBEdit58 = edita(gs, TS_ISS, 0, "DBEdit58", "BASE_CALCULO_ISS", "Base Cálculo");
  DBEdit59 = edita(gs, TS_ISS, 1, "DBEdit59", "ALIQUOTA_ISS", "Alíquota");
  DBEdit60 = edita(gs, TS_ISS, 2, "DBEdit60", "VALOR_ISS", "Valor ISS");
  chkLiberadoISS = libera(gs, TS_ISS, 2, "chkLiberadoISS", "LIBERADO_VALOR_ISS1", "Alterar o valor do imposto");
  cbNaoConsideraDesconto = dbControl<TDBCheckBox>(this, GroupBoxTributacao, "cbNaoConsideraDesconto", ds, "NAO_CONSIDERA_DESCONTO");
  cbNaoConsideraDesconto->setText(QStringLiteral("Não Considerar Desconto nos Impostos"));
  cbNaoConsideraDesconto->ValueChecked = QStringLiteral("1");
  cbNaoConsideraDesconto->ValueUnchecked = QStringLiteral("0");
  cbNaoConsideraDesconto->OnClick = [this](TComponent* s) { cbNaoConsideraDescontoClick(s); };
  lt->addWidget(cbNaoConsideraDesconto);

  using Self = TF_Nota_Entrada_Detalhe_Item_Novo;
  // The member pointers are captured by value, so the stored handlers stay valid after this helper
  // goes out of scope. The enter handler may be null, for an edit that does not compare old and
  // new values; the exit handler is called unchecked and must be given.
  const auto liga = [this](TDBEdit* e, void (Self::*entra)(TComponent*), void (Self::*sai)(TComponent*)) {
    if (entra) e->OnEnter = [this, entra](TComponent* s) { (this->*entra)(s); };
    e->OnExit = [this, sai](TComponent* s) { (this->*sai)(s); };
  };
  liga(DBEdit18, &Self::DBEdit18Enter, &Self::DBEdit18Exit);
  liga(DBEdit20, &Self::DBEdit20Enter, &Self::DBEdit20Exit);
  liga(DBEdit4, &Self::DBEdit4Enter, &Self::DBEdit4Exit);
  liga(DBEdit16, &Self::DBEdit16Enter, &Self::DBEdit16Exit);
  liga(DBEdit43, &Self::DBEdit43Enter, &Self::DBEdit43Exit);
  liga(edtIcmsDiferido, nullptr, &Self::edtIcmsDiferidoExit);
  liga(Edt_ValorIcmsDestacadoNfe, &Self::Edt_ValorIcmsDestacadoNfeEnter, &Self::Edt_ValorIcmsDestacadoNfeExit);
  // The ICMS value is wired by hand because it also reacts while it is being typed. Entering the
  // edit records the value that DBEdit44Exit later compares with.
  DBEdit44->OnEnter = [this](TComponent*) { valor_icms_old = campo("VALOR_ICMS_NFE"); };
  DBEdit44->OnExit = [this](TComponent* s) { DBEdit44Exit(s); };
  DBEdit44->OnChange = [this](TComponent* s) { DBEdit44Change(s); };
  liga(DBEdit38, &Self::DBEdit38Enter, &Self::DBEdit38Exit);
  liga(DBEdit5, &Self::DBEdit5Enter, &Self::DBEdit5Exit);
  liga(DBEdit47, &Self::DBEdit47Enter, &Self::DBEdit47Exit);
  liga(DBEdit51, &Self::DBEdit51Enter, &Self::DBEdit51Exit);
  liga(DBEdit52, &Self::DBEdit52Enter, &Self::DBEdit52Exit);
  liga(Edt_BaseCalculoCofins, &Self::Edt_BaseCalculoCofinsEnter, &Self::Edt_BaseCalculoCofinsExit);
  liga(DBEdit53, &Self::DBEdit53Enter, &Self::DBEdit53Exit);
  liga(DBEdit54, &Self::DBEdit54Enter, &Self::DBEdit54Exit);
  liga(DBEdit58, &Self::DBEdit58Enter, &Self::DBEdit58Exit);
  liga(DBEdit59, &Self::DBEdit59Enter, &Self::DBEdit59Exit);
  // All five boxes share CreditoClick, which finds the column to write from the box's own binding.
  for (TDBCheckBox* b : {chkCreditaIPI, chkCreditaICMS, chkCreditaPIS, chkCreditaCOFINS, chkCreditaICMSST})
    b->OnClick = [this](TComponent* s) { CreditoClick(s); };
  // A typed or released value keeps its edit read-only until its box is ticked.
  for (TDBEdit* e : {DBEdit44, DBEdit48, DBEdit56, DBEdit57, DBEdit60}) e->setReadOnly(true);
  // Runs last, when the edits and boxes of this group exist.
  criaRegrasImpostos();
}

// Starts each old and new pair equal to the row's value, so nothing counts as changed until an
// edit is left with another value. The enter handlers refresh the old side later. Two of these
// members matter beyond comparison: verifica_situacao writes aliq_New back as the rate of a "090"
// transfer, and it resets the stock credits when a situation pair differs.
void TF_Nota_Entrada_Detalhe_Item_Novo::mostraTributacao() {
  BuscaCreditoCategoria(V_Categoria_CreditaICMS, V_Categoria_CreditaIPI);
  Cfop_Old = CFOP_new = campo("CODIGO_NATUREZA_OPERACAO");
  sit_trib_Old = sit_trib_New = texto("CODIGO_SITUACAO_TRIBUTARIA");
  sitTribIPIOld = sitTribIPINew = texto("SITUACAO_TRIBUTARIA_IPI");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = texto("SITUACAO_TRIBUTARIA_PIS");
  aliq_Old = aliq_New = campo("ICMS");
  aliq_red_Old = aliq_red_New = campo("REDUCAO_ICMS");
  base_Old = base_New = campo("BASE_CALCULO_ICMS");
  aliq_IPI_Old = aliq_IPI_New = campo("IPI");
  base_ipi_old = base_ipi_New = campo("BASE_CALCULO_IPI");
  base_iss_old = base_iss_new = campo("BASE_CALCULO_ISS");
  aliq_iss_old = aliq_iss_new = campo("ALIQUOTA_ISS");
  base_pis_cofins_old = base_pis_cofins_new = campo("BASE_CALCULO_PIS");
  Base_Calculo_Cofins_old = Base_Calculo_Cofins_new = campo("BASE_CALCULO_COFINS");
  aliq_pis_old = aliq_pis_new = campo("ALIQUOTA_PERCENTUAL_PIS");
  aliq_cofins_old = aliq_cofins_new = campo("ALIQUOTA_PERCENTUAL_COFINS");
  valor_icms_old = valor_icms_new = campo("VALOR_ICMS_NFE");
  aliq_Desoneracao_Old = aliq_Desoneracao_New = campo("ALIQUOTA_DESONERACAO");
  aliq_estado_origem_old = aliq_estado_origem_new = campo("ALIQUOTA_ESTADO_ORIGEM");
  aliq_icms_interno_old = aliq_icms_interno_new = campo("ALIQUOTA_ICMS_INTERNO");
  Valor_Icms_Destacado_Nfe_Old = Valor_Icms_Destacado_Nfe_New = campo("VALOR_ICMS_DESTACADO_NFE");
  // -1 stands for "no situation yet" and differs from type 0, which is a situation that was looked
  // up. HabilitaIcmsDestacado keeps its edit closed for -1 and may open it for 0.
  V_CodigoTipoTributacao = sit_trib_New.isEmpty() ? -1 : RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"),
                                                                       QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                                                                       QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), sit_trib_New)
                                                              .toInt();
  // DBEdit20Exit raises this flag for a "090" transfer. Clearing it here keeps the state of the
  // item shown before from disabling the book observation box of this one.
  vHabilitaCheck = false;
  valor_icms_old = valor_icms_new = campo("VALOR_ICMS_NFE");
  Valor_Icms_Destacado_Nfe_Old = Valor_Icms_Destacado_Nfe_New = campo("VALOR_ICMS_DESTACADO_NFE");
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  HabilitaValorLiberado(DBEdit44, chkLiberadoICMS);
  HabilitaValorLiberado(DBEdit48, chkLiberadoIPI);
  HabilitaValorLiberado(DBEdit60, chkLiberadoISS);
  HabilitaValorLiberado(DBEdit56, chkLiberadoPIS);
  HabilitaValorLiberado(DBEdit57, chkLiberadoCOFINS);
  HabilitaValorLiberado(DBEdit43, chkLiberadaBaseICMS);
}

// Both results are zeroed first, so a category query that is closed or empty means no credit.
// AtualizaCreditoEstoque later requires these flags to be 1 before it ticks the ICMS or IPI
// credit.
void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCreditoCategoria(int& creditaIcms, int& creditaIpi) {
  creditaIcms = creditaIpi = 0;
  if (Q_Categoria.isActive() && !Q_Categoria.isEmpty()) {
    creditaIcms = inteiro(Q_Categoria, "CREDITA_ICMS");
    creditaIpi = inteiro(Q_Categoria, "CREDITA_IPI");
  }
}

// Tells whether a computed ICMS base may replace the one in the row. Import and complement
// categories answer false, and verifica_situacao then keeps a base that is not zero. Each call
// runs a query, so avoid calling it in a loop.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() {
  auto q = abre(kBaseIcms, {{"NOTA", campo("SEQUENCIAL_NOTA_ENTRADA")}});
  return q->isEmpty() || (inteiro(*q, "IMPORTACAO") != 1 && inteiro(*q, "COMPLEMENTO") != 1);
}

// Returns the raw flag, with 0 for no open category, no such column or a null. Callers compare it
// with 1 or pass it on to the validation and relief helpers.
double TF_Nota_Entrada_Detalhe_Item_Novo::regimeEspecial() const {
  const Field* f = Q_Categoria.isActive() && !Q_Categoria.isEmpty() ? Q_Categoria.findField(QStringLiteral("POSSUI_REGIME_ESPECIAL")) : nullptr;
  return f && !f->isNull() ? f->asFloat() : 0.0;
}

// Either category flag is enough, but the situation must be exactly "090" as text: "90" does not
// match. A match keeps the ICMS rate of an otherwise untaxed situation and opens the rate and base
// edits to the operator, unless a tax rule is in force.
bool TF_Nota_Entrada_Detalhe_Item_Novo::transferencia090() const {
  const auto flag = [this](const char* c) {
    const Field* f = Q_Categoria.isActive() && !Q_Categoria.isEmpty() ? Q_Categoria.findField(QLatin1String(c)) : nullptr;
    return f && !f->isNull() && f->asFloat() == 1;
  };
  return (flag("NOTA_TRANSFERENCIA_ICMS") || flag("POSSUI_REGIME_ESPECIAL")) && texto("CODIGO_SITUACAO_TRIBUTARIA") == QLatin1String("090");
}

// Works through the taxes in a fixed order on the current row, because later steps read what
// earlier ones stored. The ICMS step also yields the discount and expense shares that the IPI,
// PIS/COFINS and ISS bases use. The flags decide which bases and values are overwritten, which is
// how a typed value survives; some fields, such as the ICMS rate and reduction, are written back
// whatever the flags say. The unnamed flag is ignored. cabecalho_ must be set, since its invoice
// row is read before the first check.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                          const QString& situacao_pis_cofins, bool, bool atualiza_base,
                                                          bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
                                                          bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis,
                                                          bool atualiza_valor_cofins, bool atualiza_valor_iss, bool atualiza_valor_desoneracao) {
  zorda::data::Query& nota = *cabecalho_->MainTable;
  // A header column that is missing or null reads as 0, so an optional one such as CREDITO_CIAP
  // simply counts as off.
  const auto cab = [&nota](const char* c) {
    const Field* f = nota.findField(QLatin1String(c));
    return f && !f->isNull() ? f->asFloat() : 0.0;
  };
  // 1.
  if (!executaVerificaSituacao || !MainTable || nota.fieldByName(QStringLiteral("SITUACAO")).asString().left(1) == QLatin1String("F"))
    return;
  // 2.
  const bool e090 = transferencia090();
  // Untaxed situations get this rate in step 6. With aliq_New at 12, a "090" transfer keeps 12 in
  // the row, while another untaxed situation gets 0.
  const double aliquota090 = e090 ? aliq_New : 0;
  // 3.
  auto icms = abre(kTiposIcms, {{"SITUACAO", situacao_icms}});
  const int tipoIcms = inteiro(*icms, "TIPO"), substituicao = inteiro(*icms, "ST");
  // These go into members rather than locals, so the reduction, deferral and situation last
  // applied stay available to the form after this call.
  V_CodigoTipoReducao = inteiro(*icms, "REDUCAO");
  V_Diferimento = inteiro(*icms, "DIFERIMENTO");
  V_CodigoSituacaoTributaria = situacao_icms;
  auto ipi = abre(kTipoIpi, {{"SITUACAO", situacao_ipi}});
  const int tipoIpi = inteiro(*ipi, "TIPO");
  auto pis = abre(kTipoPisCofins, {{"SITUACAO", situacao_pis_cofins}});
  const int tipoPisCofins = inteiro(*pis, "TIPO"), incideCusto = inteiro(*pis, "INCIDE");
  // Without an open edit the method still sets which controls are enabled, but writes nothing to
  // the row and stops after step 8. That lets it refresh the screen for an item that is only being
  // viewed.
  const bool edita = editando();
  // 4, 5. The differential-rate group by the CFOP's nature.
  QString natureza;
  if (!texto("CODIGO_NATUREZA_OPERACAO").isEmpty()) {
    auto n = abre("SELECT /*PRG #1757*/ TIPO_NATUREZA FROM ZORDA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
                  {{"CFOP", campo("CODIGO_NATUREZA_OPERACAO")}});
    if (!n->isEmpty()) natureza = n->field(0).asString().trimmed();
  }
  // "FE" is the nature DBEdit18Exit demands when the sender is in another state of the country.
  // V_CteDifal opens the group whatever the CFOP is.
  HabilitaDiferencial(natureza == QLatin1String("FE") || V_CteDifal);
  // 6. The reduction edit and the rate of an untaxed situation; a rule in force keeps the edit as it set it.
  const auto reducao = [this](bool ligado) {
    if (!vImpostoEntradaAutomatico) estado(DBEdit16, ligado, kBordaInativa);
  };
  // Three cases. A type other than 1 loses its rate and its reduction. Type 1 with a reduction
  // type opens the reduction edit and leaves its value alone. Type 1 without one closes the edit
  // and zeroes the value, so a reduction of 30 left by the previous situation cannot go on
  // lowering the base.
  if (tipoIcms != 1) {
    reducao(false);
    if (edita) {
      poe("ICMS", aliquota090);
      poe("REDUCAO_ICMS", 0);
    }
  } else if (V_CodigoTipoReducao != 0) {
    reducao(true);
  } else {
    reducao(false);
    if (edita) poe("REDUCAO_ICMS", 0);
  }
  // 7.
  HabilitaGruposIcmsSt(substituicao);
  // 8. The deferral edit.
  estado(edtIcmsDiferido, V_Diferimento == 1, kMenu);
  // A deferral percentage left over from an earlier situation would still be passed to the ICMS
  // computation in step 9, so it is zeroed first.
  if (V_Diferimento != 1 && edita) poe("ICMS_DIFERIDO", 0);
  if (!edita)
    return;
  // 9. The ICMS and the invoice's discount and expenses shares; none under a CIAP credit.
  double despesas = 0, desconto = 0;
  // With a CIAP credit the whole block is skipped. The two shares then stay 0, and the IPI,
  // PIS/COFINS and ISS steps below run with no discount or expenses apportioned to the item.
  if (cab("CREDITO_CIAP") == 0) {
    // Working copies: the apportioning call hands its results back through these variables, and
    // the row changes only where they are stored below. That leaves room to reject a result, as
    // happens with the base and the tax value.
    double aliquota = campo("ICMS"), reducao = campo("REDUCAO_ICMS"), base = campo("BASE_CALCULO_ICMS"), valor = campo("VALOR_ICMS_NFE");
    // The IPI enters the ICMS base only for items marked for it; for the others 0 is passed.
    const double ipiBase = campo("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? campo("VALOR_IPI") : 0;
    // The header's discount is apportioned only while its edit exists and is enabled. Otherwise
    // the call gets 0 even if the invoice row holds an amount.
    const bool descontoNota = cabecalho_->DBEdtDescontos && cabecalho_->DBEdtDescontos->isEnabled() && cab("DESCONTOS") != 0;
    // The database rounds the decimal product (2.5 × 1.13 is 2.825, so 2.83; double made it 2.82).
    const double pauta = campo("VALOR_UNITARIO_PAUTA") > 0
                             ? Redonda(2, (ora::Exact::fromNumber(campo("QUANTIDADE_CONVERSAO")) *
                                           ora::Exact::fromNumber(campo("VALOR_UNITARIO_PAUTA")))
                                              .toDouble())
                             : 0;
    // Must be taken before the call, which may overwrite base.
    const double baseAntes = base;
    // The situation being applied decides how the ICMS is computed.
    zorda::framework::RateiaDescontoDespesaItem(
        aliquota, reducao, base, descontoNota ? cab("DESCONTOS") : 0, campo("VALOR_MERCADORIA"), cab("TOTAL_PRODUTOS") + cab("VALOR_SERVICO"),
        cab("DESPESAS_ACESSORIAS"), campo("VALOR_FRETE"), ipiBase, tipoIcms, 0, desconto, despesas, valor, atualiza_base ? 1 : 0,
        atualiza_valor_imposto ? 1 : 0, campo("SEQUENCIAL_NOTA_ENTRADA"), campo("SEQUENCIAL_ITEM_ENTRADA"),
        int(campo("NAO_CONSIDERA_DESCONTO")), e090 ? 1 : 0, campo("ICMS_DIFERIDO"), MainTable->fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).value(),
        int(campo("MODALIDADE_ICMS")), pauta);
    poe("ICMS", aliquota);
    poe("REDUCAO_ICMS", reducao);
    // On an import or complement invoice a base already present wins. With 500 in the row and 450
    // computed, 500 stays; with 0 in the row, 450 is stored. On other invoices the result of the
    // call is stored.
    poe("BASE_CALCULO_ICMS", !BuscaBaseICMS() && baseAntes != 0 ? baseAntes : base);
    // Callers pass false while the ICMS release box is ticked, so the value the operator typed is
    // not replaced.
    if (atualiza_valor_imposto) poe("VALOR_ICMS_NFE", valor);
    poe("DESPESAS_ACESSORIAS", despesas);
    poe("DESCONTO_NOTA", desconto);
    poe("CODIGO_TIPO_TRIBUTACAO", tipoIcms);
    RecalculaDiferencialAliquota();
  }
  // 10. IPI.
  ComposicaoBase c;
  // The same parts serve the IPI base here and the ISS base in step 12. The discount and expenses
  // are the item's shares from step 9, not the invoice totals.
  c.mercadoria = campo("VALOR_MERCADORIA");
  c.despesas = despesas;
  c.desconto = desconto;
  c.frete = campo("VALOR_FRETE");
  c.valorIpi = campo("VALOR_IPI");
  c.semDesconto = campo("NAO_CONSIDERA_DESCONTO") == 1;
  // The rate has to be cleared before the value is computed, because ValorIpi below reads it back
  // from the row. An item with a rate of 10 moved to an untaxed situation is thus computed with 0,
  // not 10.
  if (tipoIpi != 1) poe("IPI", 0);
  if (atualiza_base_ipi) poe("BASE_CALCULO_IPI", BaseCalculoIpi(c, tipoIpi));
  // Reads the base from the row, so it uses the one just computed when that flag was set and the
  // typed one otherwise.
  if (atualiza_valor_ipi) poe("VALOR_IPI_NFE", ValorIpi(tipoIpi, campo("IPI"), campo("BASE_CALCULO_IPI")));
  // 11. PIS/COFINS.
  PassoPisCofins p;
  p.atualizaBase = atualiza_base_pis_cofins;
  p.atualizaValorPis = atualiza_valor_pis;
  p.atualizaValorCofins = atualiza_valor_cofins;
  p.notaComplemento = Q_Categoria.isActive() && !Q_Categoria.isEmpty() && inteiro(Q_Categoria, "NOTA_COMPLEMENTO_") == 1;
  p.despesas = despesas;
  p.desconto = desconto;
  p.tipoTributacao = tipoPisCofins;
  p.fornecedor = cab("CODIGO_FORNECEDOR");
  p.empresa = cab("CODIGO_EMPRESA");
  // Called even when the three flags are false; they travel inside p. It must come after step 9,
  // which leaves the ICMS base in the row, since the PIS/COFINS base follows it.
  RecalculaPisCofins(*MainTable, p);
  // 12. ISS.
  if (atualiza_base_iss) poe("BASE_CALCULO_ISS", BaseCalculoIss(c));
  // Rate and base come from the row, so the base line above has to run first when both flags are
  // set.
  if (atualiza_valor_iss) poe("VALOR_ISS", ValorIss(campo("ALIQUOTA_ISS"), campo("BASE_CALCULO_ISS")));
  // 13. The stock credit boxes follow a changed situation.
  if (sit_trib_Old != sit_trib_New || sitTribIPIOld != sitTribIPINew || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new)
    AtualizaCreditoEstoque(tipoIcms, substituicao, incideCusto, tipoPisCofins, tipoIpi);
  // Levelling the pairs makes step 13 act once per change. Otherwise every later recomputation
  // would tick the credit boxes afresh and undo what the operator set by hand. Exit handlers must
  // therefore work out whether the code changed before they call recalcula.
  sit_trib_Old = sit_trib_New;
  sitTribIPIOld = sitTribIPINew;
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;
  // 14.
  // Only a special regime takes the relief out of the ICMS; elsewhere the relief is the benefit's own.
  if (atualiza_valor_desoneracao && regimeEspecial() == 1 && editando()) RecalculaDesoneracaoRegimeEspecial(*MainTable);
}

// Runs verifica_situacao with the situations now in the row, so a code just typed must have
// reached it. Mind the order of the flags: ICMS base and value, IPI base and value, PIS/COFINS
// base, ISS base, then the PIS, COFINS, ISS and relief values. The ISS base sits before the PIS
// value, away from the ISS value.
void TF_Nota_Entrada_Detalhe_Item_Novo::recalcula(bool base, bool valor, bool baseIpi, bool valorIpi, bool basePisCofins, bool baseIss,
                                                  bool valorPis, bool valorCofins, bool valorIss, bool valorDesoneracao) {
  verifica_situacao(texto("CODIGO_SITUACAO_TRIBUTARIA"), texto("SITUACAO_TRIBUTARIA_IPI"), texto("SITUACAO_TRIBUTARIA_PIS"), false, base,
                    valor, baseIpi, valorIpi, basePisCofins, baseIss, valorPis, valorCofins, valorIss, valorDesoneracao);
}

// Sets the five boxes from the situations alone, replacing what was ticked. ICMS and IPI also need
// the category's consent: type 1 under a category with CREDITA_ICMS at 0 ends unticked. ICMS ST
// looks only at the substitution flag, and PIS and COFINS share one condition because they share
// one situation.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaCreditoEstoque(int tipoIcms, int substituicao, int incideCustoMedio, int tipoPisCofins,
                                                               int tipoIpi) {
  // Rules in force set the credits themselves.
  if (vImpostoEntradaAutomatico) return;
  // CreditoClick is called directly so that the unit value is recomputed without relying on
  // setChecked to raise the click. Valor_Unitario therefore runs at least once per box.
  const auto marca = [this](TDBCheckBox* b, const char* coluna, bool sim) {
    b->setChecked(sim);
    poe(coluna, sim ? 1 : 0);
    CreditoClick(b);
  };
  marca(chkCreditaICMS, "CREDITA_ICMS", V_Categoria_CreditaICMS == 1 && tipoIcms == 1);
  marca(chkCreditaICMSST, "CREDITA_ICMS_ST", substituicao == 1);
  marca(chkCreditaIPI, "CREDITA_IPI", V_Categoria_CreditaIPI == 1 && tipoIpi == 1);
  marca(chkCreditaPIS, "CREDITA_PIS", tipoPisCofins == 1 && incideCustoMedio == 1);
  marca(chkCreditaCOFINS, "CREDITA_COFINS", tipoPisCofins == 1 && incideCustoMedio == 1);
}

// Stores the box's state in its own column and recomputes the unit value, which has to follow the
// credit just taken or dropped. It serves real clicks as well as calls from AtualizaCreditoEstoque
// and DBEdit51Exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::CreditoClick(TComponent* Sender) {
  if (!editando()) return;
  auto* b = static_cast<TDBCheckBox*>(Sender);
  // The temporary byte array lives until the end of this statement, so the pointer is valid during
  // the call. Do not keep it in a variable for later use.
  poe(b->DataField().toLatin1().constData(), b->isChecked() ? 1 : 0);
  Valor_Unitario(Sender);
}

// Takes the release off any of the boxes, not just the ICMS one. The handler is called even when
// the box was already clear, so the column and the state of the edit are brought in line too.
// Unless the box itself has the focus, the handler does not recompute on unticking; callers do
// that next with their own flags.
void TF_Nota_Entrada_Detalhe_Item_Novo::retiraLiberacao(TDBCheckBox* b) {
  if (b->isChecked()) b->setChecked(false);
  chkLiberadoICMSClick(b);
}

// Handles every release box. The usual path is to store the tick, refuse it if the tax has no
// situation, open the value edit and let the situation check act on it. Ticking then moves the
// focus to the value, while unticking by hand recomputes that value. The last step lets a tax rule
// close the edit again; branches that refuse the release return before it.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(TComponent* Sender) {
  if (!editando()) return;
  auto* b = static_cast<TDBCheckBox*>(Sender);
  // The focus separates a click by the operator from a call made by retiraLiberacao or another
  // method. Without this test, each release withdrawn by code would start a recomputation of its
  // own before the caller's.
  const bool porUsuario = ActiveControl() == b;
  const bool marcado = b->isChecked();
  poe(b->DataField().toLatin1().constData(), marcado ? 1 : 0);
  // Undoes a release that cannot be granted: the box, the column already written above and the
  // edit all go back to locked.
  const auto semLiberacao = [this, b](TDBEdit* e) {
    b->setChecked(false);
    poe(b->DataField().toLatin1().constData(), 0);
    e->setReadOnly(true);
    e->setStyleSheet(kMenu);
  };
  // The situation check may have closed the edit in the meantime, so it takes the focus only if it
  // can still receive it.
  const auto foco = [](TDBEdit* e) {
    if (e->isEnabled() && e->isVisible()) e->setFocus();
  };
  const QString categoria = cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).asString();
  const auto flag = [this](const char* c) {
    const Field* f = Q_Categoria.isActive() && !Q_Categoria.isEmpty() ? Q_Categoria.findField(QLatin1String(c)) : nullptr;
    return f && !f->isNull() ? f->asFloat() : 0.0;
  };
  if (b == chkLiberadoICMS) {
    if (texto("CODIGO_SITUACAO_TRIBUTARIA").isEmpty()) {
      semLiberacao(DBEdit44);
      return;
    }
    DBEdit44->setReadOnly(false);
    ValidaSituacaoTributariaIcms(texto("CODIGO_SITUACAO_TRIBUTARIA"), false, DBEdit4, flag("NOTA_TRANSFERENCIA_ICMS"), DBEdit44,
                                 chkLiberadoICMS, categoria, flag("POSSUI_REGIME_ESPECIAL"));
    if (marcado) foco(DBEdit44);
    else if (porUsuario) recalcula(false, true, false, false, false, false, false, false, false, false);
  } else if (b == chkLiberadaBaseICMS) {
    HabilitaValorLiberado(DBEdit43, chkLiberadaBaseICMS);
    if (marcado) foco(DBEdit43);
    // A typed base and a typed ICMS value do not stand together, so a click here drops the release
    // of the value. Ticking recomputes the ICMS value from the base in the row. Unticking
    // recomputes the base as well, and with it the PIS/COFINS base and values, which follow the
    // ICMS base.
    if (ActiveControl() == b) {
      if (chkLiberadoICMS->isChecked()) chkLiberadoICMS->setChecked(false);
      poe("LIBERADO_VALOR_ICMS_NFE1", 0);
      if (marcado) recalcula(false, true, false, false, false, false, false, false, false, false);
      else recalcula(true, true, false, false, true, false, true, true, false, false);
    }
  } else if (b == chkLiberadaValorDesoneracao) {
    HabilitaValorLiberado(Edt_ValorDesoneracao, chkLiberadaValorDesoneracao);
    // Read once, before semLiberacao changes the box, because the same answer decides the early
    // return at the end of this branch.
    const bool semSituacao = texto("CODIGO_SITUACAO_TRIBUTARIA").isEmpty();
    if (semSituacao) {
      semLiberacao(Edt_ValorDesoneracao);
    } else {
      Edt_ValorDesoneracao->setReadOnly(false);
      if (marcado) foco(Edt_ValorDesoneracao);
      else if (porUsuario) recalcula(false, false, false, false, false, false, false, false, false, true);
    }
    // Without a situation too: a relieved value nobody may type is not left open.
    const bool liberada = chkLiberadaValorDesoneracao->isChecked();
    Edt_ValorDesoneracao->setEnabled(liberada);
    Edt_ValorDesoneracao->setStyleSheet(liberada ? QStringLiteral("background-color: rgb(255, 255, 174); color: black")
                                                 : QStringLiteral("background-color: #f0f0f0; color: rgb(128, 128, 128)"));
    if (semSituacao) return;
  } else if (b == chkLiberadoIPI) {
    if (texto("SITUACAO_TRIBUTARIA_IPI").isEmpty()) {
      semLiberacao(DBEdit5);
      return;
    }
    DBEdit5->setReadOnly(false);
    ValidaSituacaoTributariaIpi(texto("SITUACAO_TRIBUTARIA_IPI"), false, DBEdit5, DBEdit48, chkLiberadoIPI);
    if (marcado) foco(DBEdit48);
    else if (porUsuario) recalcula(false, false, false, true, false, false, false, false, false, false);
  } else if (b == chkLiberadoPIS || b == chkLiberadoCOFINS) {
    // PIS and COFINS hang on one situation code, so both columns are written on a click on either
    // box, and without a situation both releases are refused together.
    poe("LIBERADO_VALOR_PIS_NFE1", chkLiberadoPIS->isChecked() ? 1 : 0);
    poe("LIBERADO_VALOR_COFINS_NFE1", chkLiberadoCOFINS->isChecked() ? 1 : 0);
    if (texto("SITUACAO_TRIBUTARIA_PIS").isEmpty()) {
      for (TDBCheckBox* c : {chkLiberadoPIS, chkLiberadoCOFINS}) c->setChecked(false);
      poe("LIBERADO_VALOR_PIS_NFE1", 0);
      poe("LIBERADO_VALOR_COFINS_NFE1", 0);
      for (TDBEdit* e : {DBEdit56, DBEdit57}) {
        e->setReadOnly(true);
        e->setStyleSheet(kMenu);
      }
      return;
    }
    DBEdit56->setReadOnly(false);
    DBEdit57->setReadOnly(false);
    ValidaSituacaoTributariaPisCofins(texto("SITUACAO_TRIBUTARIA_PIS"), false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, chkLiberadoPIS,
                                      chkLiberadoCOFINS);
    // Although the pair is checked together, focus and recomputation concern only the tax whose
    // box was clicked, so a typed value of the other one stays.
    TDBEdit* valor = b == chkLiberadoPIS ? DBEdit56 : DBEdit57;
    if (marcado) foco(valor);
    else if (porUsuario) recalcula(false, false, false, false, false, false, b == chkLiberadoPIS, b == chkLiberadoCOFINS, false, false);
  } else if (b == chkLiberadoISS) {
    // ISS has no situation code here, so a positive base and a positive rate are the condition
    // instead. With a base of 1000 and a rate of 0 the tick is taken back and the value stays
    // read-only.
    if (campo("BASE_CALCULO_ISS") <= 0 || campo("ALIQUOTA_ISS") <= 0) {
      semLiberacao(DBEdit60);
      return;
    }
    DBEdit60->setReadOnly(false);
    HabilitaValorLiberadoBaseAliquota(DBEdit58, DBEdit59, DBEdit60, chkLiberadoISS);
    if (marcado) foco(DBEdit60);
    else if (porUsuario) recalcula(false, false, false, false, false, false, false, false, true, false);
  }
  // A rule in force locks again what the box may have opened.
  if (!aplicandoRegras_) VerificaImpostoEntradaAutomatico();
}

// Acts only on a visible form with an open edit, so loading a row or a pass made by code does not
// recompute the taxes.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TComponent*) {
  if (!isVisible() || !editando()) return;
  // The releases come off first because the recomputation below replaces every one of these
  // values. A box left ticked would present a computed amount as a typed one.
  for (TDBCheckBox* b : {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoCOFINS, chkLiberadoPIS, chkLiberadoISS})
    retiraLiberacao(b);
  // The last flag is false: the relief keeps its value, and its release box is not in the list
  // above either.
  recalcula(true, true, true, true, true, true, true, true, true, false);
}

// ---- CFOP ----

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(TComponent*) { Cfop_Old = campo("CODIGO_NATUREZA_OPERACAO"); }

// Checks the CFOP in stages and returns at the first refusal, so the unit value is recomputed only
// for a CFOP that passed them all. A refusal puts the focus back but does not restore the earlier
// CFOP, which is why the destructor below updates the DIFAL tab on every way out.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(TComponent* Sender) {
  if (!MainTable) return;
  // Whatever the exit decides, the DIFAL tab follows the CFOP left in the row.
  struct AoFim {
    TF_Nota_Entrada_Detalhe_Item_Novo* e;
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    // The catch also covers the case in which the destructor runs while another exception is
    // already unwinding the method.
    ~AoFim() {
      try {
        e->HabilitaAbaDifal();
      } catch (...) {
      }
    }
  } aoFim{this};
  zorda::data::Query& nota = *cabecalho_->MainTable;
  const auto recusa = [this](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit18->isEnabled() && DBEdit18->isVisible()) DBEdit18->setFocus();
  };
  // 1, 2.
  CFOP_new = campo("CODIGO_NATUREZA_OPERACAO");
  if (DBEdit18->text().trimmed().isEmpty()) {
    if (editando()) MainTable->fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).clear();
    return;
  }
  // An IVA company skips the entry check, the credit defaults and the comparison of states. The
  // CFOP must still exist in the registry.
  const bool iva = zorda::framework::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble() == 5860;
  // 3. The entry check and the CFOP's default credit base and type.
  if (!iva) {
    if (!ValidaCfopEntrada(CFOP_new)) {
      if (DBEdit18->isEnabled() && DBEdit18->isVisible()) DBEdit18->setFocus();
      return;
    }
    // MIN with GROUP BY reduces each credit table to one row per CFOP, so the joins cannot
    // multiply the result. A CFOP with base credits 3 and 7 gets 3. The left joins keep a CFOP
    // without credits in the result, with nulls that the test below detects.
    auto q = abre(R"(SELECT /*PRG# 6775*/ B.CODIGO_BASE_CREDITO, BC.DESCRICAO DESCRICAO_BASE_CREDITO, T.CODIGO_TIPO_CREDITO,
  TC.DESCRICAO DESCRICAO_TIPO_CREDITO
FROM ZORDA_MAT.NATUREZA_OPERACAO N
  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO FROM ZORDA_FIS.BASE_CREDITO_CFOP
             GROUP BY CODIGO_NATUREZA_OPERACAO) B ON B.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN (SELECT CODIGO_NATUREZA_OPERACAO, MIN(CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO FROM ZORDA_FIS.TIPO_CREDITO_CFOP
             GROUP BY CODIGO_NATUREZA_OPERACAO) T ON T.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN ZORDA_FIS.BASE_CREDITO_PIS_COFINS BC ON BC.CODIGO_CREDITO = B.CODIGO_BASE_CREDITO
  LEFT JOIN ZORDA_FIS.TIPO_CREDITO_PIS_COFINS TC ON TC.CODIGO_CREDITO = T.CODIGO_TIPO_CREDITO
WHERE N.CODIGO_NATUREZA_OPERACAO = :CFOP)",
                  {{"CFOP", CFOP_new}});
    const bool falta = q->isEmpty() || q->fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).isNull() ||
                       q->fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).isNull();
    // The lines below write to the row whether the CFOP is accepted or refused, so it must be in
    // edit state first.
    if (!editando()) MainTable->edit();
    if (falta) {
      // One missing half is enough to clear both codes and descriptions, so an item cannot keep
      // the credit data of its previous CFOP. findField is used because a description column may
      // be absent from the query.
      for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
        if (Field* f = MainTable->findField(QLatin1String(c))) f->clear();
      recusa(QStringLiteral("É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP ") +
             QString::number(qint64(CFOP_new)) + QStringLiteral("! Por favor, verifique!"));
      return;
    }
    const bool novo = Cfop_Old != CFOP_new;
    // A new CFOP replaces the credit codes; the same CFOP only fills empty ones. If the default
    // base is 3 and the operator chose 7, leaving the edit without changing the CFOP keeps 7,
    // while another CFOP brings its own default.
    const auto copia = [&](const char* codigo, const char* descricao) {
      if (novo || texto(codigo).isEmpty()) {
        MainTable->fieldByName(QLatin1String(codigo)).setValue(q->fieldByName(QLatin1String(codigo)).value());
        if (Field* f = MainTable->findField(QLatin1String(descricao))) f->setValue(q->fieldByName(QLatin1String(descricao)).value());
      }
    };
    copia("CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO");
    copia("CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO");
  }
  // 4. The CFOP's nature against the invoice's states.
  auto n = abre("SELECT /*PRG #1757*/ TIPO_NATUREZA, NOME FROM ZORDA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP",
                {{"CFOP", CFOP_new}});
  if (n->isEmpty()) {
    recusa(QStringLiteral("CFOP inexistente !"));
    return;
  }
  const Field* frete = nota.findField(QStringLiteral("EH_FRETE"));
  // A missing or null EH_FRETE counts as not freight. Freight invoices skip the comparison of
  // states and also the copy of the CFOP's name into the row.
  if (!frete || frete->isNull() || frete->asFloat() == 0) {
    const QString natureza = n->fieldByName(QStringLiteral("TIPO_NATUREZA")).asString().trimmed();
    const QString ufEmpresa = nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString().trimmed();
    const QString ufRemetente = nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString().trimmed();
    if (!iva) {
      // Matches the nature to the two states. Company SP with sender SP needs "DE", sender EX
      // needs "EI", and sender MG needs "FE". The third test leaves EX out because the second has
      // already settled it.
      if (ufEmpresa == ufRemetente && natureza != QLatin1String("DE")) {
        recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é de Dentro do Estado!"));
        return;
      }
      if (ufRemetente == QLatin1String("EX") && natureza != QLatin1String("EI")) {
        recusa(QStringLiteral("Não pode utilizar esta CFOP, pois não é Exportação/Importação !"));
        return;
      }
      if (ufEmpresa != ufRemetente && natureza != QLatin1String("FE") && ufRemetente != QLatin1String("EX")) {
        recusa(QStringLiteral("Não pode utilizar este CFOP, pois não é Fora do Estado!"));
        return;
      }
    }
    if (editando()) MainTable->fieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")).setValue(n->fieldByName(QStringLiteral("NOME")).value());
  }
  // 5.
  Valor_Unitario(Sender);
}

// ---- ICMS ----

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(TComponent*) { sit_trib_Old = texto("CODIGO_SITUACAO_TRIBUTARIA"); }

// Applies a new ICMS situation. The order matters: the old release is withdrawn before the check,
// the tax type is refreshed before the highlighted ICMS edit is set, and the recomputation comes
// after both. A blank code only clears the description, and nothing is recomputed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(TComponent* Sender) {
  if (!editando()) return;
  // 1.
  if (DBEdit20->text().trimmed().isEmpty()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).clear();
    return;
  }
  // 2.
  sit_trib_New = texto("CODIGO_SITUACAO_TRIBUTARIA");
  // A copy is needed because recalcula, called further down, sets sit_trib_Old equal to the new
  // code. The later steps rely on this copy and on mudou to know that something changed.
  const QString anterior = sit_trib_Old;
  const bool mudou = sit_trib_New != anterior;
  // A typed ICMS value belonged to the previous situation, so its release is dropped. The
  // recomputation below then finds the box clear and replaces the value.
  if (mudou) retiraLiberacao(chkLiberadoICMS);
  // 3, 4. "090" in a transfer or special-regime category opens rate and base by hand.
  if (transferencia090()) {
    if (!vImpostoEntradaAutomatico) {
      // Makes step 7 disable the book observation box, and clear it when the situation turns
      // taxed.
      vHabilitaCheck = true;
      estado(DBEdit4, true, kMenu);
      estado(DBEdit43, true, kMenu);
    }
  } else {
    const auto flag = [this](const char* c) {
      const Field* f = Q_Categoria.isActive() && !Q_Categoria.isEmpty() ? Q_Categoria.findField(QLatin1String(c)) : nullptr;
      return f && !f->isNull() ? f->asFloat() : 0.0;
    };
    if (!ValidaSituacaoTributariaIcms(sit_trib_New, false, DBEdit4, flag("NOTA_TRANSFERENCIA_ICMS"), DBEdit44, chkLiberadoICMS,
                                      cabecalho_->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).asString(),
                                      flag("POSSUI_REGIME_ESPECIAL"))) {
      vHabilitaCheck = false;
      // An IVA company's rubro may be one this registry does not hold: the exit goes on.
      if (paisEmpresa() != 5860) {
        // The tab comes to the front first, so that the edit receiving the focus is in view.
        PageControl4->setActivePage(TS_ICMS);
        if (DBEdit20->isEnabled()) DBEdit20->setFocus();
        return;
      }
    }
  }
  // 5.
  HabilitaDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, regimeEspecial(), chkLiberadaValorDesoneracao);
  // 6.
  const QVariant descricao = RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), sit_trib_New);
  MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).setValue(descricao);
  // Kept in a member because later typing needs it: atualizaIcmsDestacado and
  // HabilitaIcmsDestacado both choose by this type without looking it up again.
  V_CodigoTipoTributacao = RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"), QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                                        QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), sit_trib_New)
                               .toInt();
  // 7. The book observation: on when the situation becomes taxed, re-applied when it leaves it.
  if (cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1) != QLatin1String("F")) {
    dbCheckImprimeObsLivros->setEnabled(!vHabilitaCheck);
    if (mudou) {
      const QString tipoAntigo = anterior.isEmpty() ? QString()
                                                    : RetornaValor(QStringLiteral("ZORDA_FIS.Situacao_tributaria"),
                                                                   QStringLiteral("CODIGO_TIPO_TRIBUTACAO"),
                                                                   QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), anterior)
                                                          .toString();
      // Worked through: from blank to any type, or from type 1 to another, the observation handler
      // runs with the box as it stands. From another type to 1, the box is ticked first, unless
      // "090" forbids it, and then the handler runs. From 1 to 1, or between two other types,
      // nothing happens.
      if (anterior.isEmpty() || tipoAntigo == QLatin1String("1")) {
        if (V_CodigoTipoTributacao != 1 || anterior.isEmpty()) dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
      } else if (V_CodigoTipoTributacao == 1) {
        dbCheckImprimeObsLivros->setChecked(!vHabilitaCheck);
        dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
      }
    }
  } else {
    dbCheckImprimeObsLivros->setEnabled(false);
  }
  // 8.
  if (mudou) poe("VALOR_ICMS_DESTACADO_NFE", 0);
  // 9, 10.
  recalcula(false, !chkLiberadoICMS->isChecked(), false, false, false, false, false, false, false, false);
  Valor_Unitario(Sender);
  CalculaValorDiferencialAliquota();
  HabilitaIcmsDestacado(V_CodigoTipoTributacao);
  // 11.
  if (mudou && BuscaLiminarExcluirIcmsBasePis(cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()) == 1)
    recalcula(false, false, false, false, true, false, true, true, false, false);
  // 12.
  if (mudou) CalculaValorDesoneracao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Enter(TComponent*) { aliq_Old = campo("ICMS"); }

// The pattern the other rate and base edits follow. A changed value withdraws the release first,
// and only then is the box read for the flag. Going from 12 to 18 with the box ticked clears it,
// so the ICMS is recomputed. Leaving 12 as it was keeps the tick, and the typed ICMS stays.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit(TComponent* Sender) {
  if (!editando()) return;
  // Must precede recalcula: for a "090" transfer, verifica_situacao writes aliq_New back into the
  // rate, and an outdated one would undo what was just typed.
  aliq_New = campo("ICMS");
  Valor_Unitario(Sender);
  if (aliq_New != aliq_Old) retiraLiberacao(chkLiberadoICMS);
  recalcula(false, !chkLiberadoICMS->isChecked(), false, false, false, false, false, false, false, false);
  // Opened again after the recomputation, because withdrawing the release goes through the
  // situation check, which receives this same rate edit.
  if (transferencia090()) {
    if (!vImpostoEntradaAutomatico) estado(DBEdit4, true, kMenu);
    estado(DBEdit43, true, kMenu);
    chkLiberadoICMS->setEnabled(true);
  }
  HabilitaDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao, regimeEspecial(), chkLiberadaValorDesoneracao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Enter(TComponent*) { aliq_red_Old = campo("REDUCAO_ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(TComponent*) {
  if (!editando()) return;
  aliq_red_New = campo("REDUCAO_ICMS");
  if (aliq_red_New != aliq_red_Old) retiraLiberacao(chkLiberadoICMS);
  // The reduction changes the base, so the base is recomputed as well, unless the operator has
  // released it. The tax value has its own box and is decided separately.
  recalcula(!chkLiberadaBaseICMS->isChecked(), !chkLiberadoICMS->isChecked(), false, false, false, false, false, false, false, false);
  if (aliq_red_New != aliq_red_Old) CalculaValorDesoneracao();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Enter(TComponent*) { base_Old = campo("BASE_CALCULO_ICMS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit(TComponent*) {
  if (!editando()) return;
  base_New = campo("BASE_CALCULO_ICMS");
  const bool mudou = base_New != base_Old;
  // The PIS/COFINS base follows the ICMS base, so typed PIS and COFINS values give way as well.
  if (mudou) {
    retiraLiberacao(chkLiberadoICMS);
    retiraLiberacao(chkLiberadoPIS);
    retiraLiberacao(chkLiberadoCOFINS);
  }
  // The first flag stays false, or the base just typed would be computed over. An unchanged base
  // leaves PIS and COFINS alone, whether their values were typed or not.
  recalcula(false, !chkLiberadoICMS->isChecked(), false, false, mudou, false, mudou, mudou, false, false);
  if (editando()) CalculaValorDiferencialAliquota();
}

// Has no old value to compare with, so a release is not withdrawn here: a ticked ICMS value stays
// as typed even when the deferral changes.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TComponent*) {
  if (!editando()) return;
  recalcula(false, !chkLiberadoICMS->isChecked(), false, false, false, false, false, false, false, false);
}

// Needs no edit-state test of its own, because atualizaIcmsDestacado makes it. The comparison
// saves a recomputation when the operator only passes through the edit.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit(TComponent*) {
  valor_icms_new = campo("VALOR_ICMS_NFE");
  if (valor_icms_new != valor_icms_old) AtualizaIcmsDestacado();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacado() { atualizaIcmsDestacado(campo("VALOR_ICMS_NFE")); }

// The text being typed reaches the row only when the edit is left: until then the highlighted ICMS
// takes the typed value. Only while the editor is showing: the header's own passes over its item rows
// change the value with nobody typing.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TComponent*) {
  if (!isVisible() || !editando()) return;
  // A text not modified by typing came from the row or from code, so the row's value is already
  // current and can be used directly.
  if (!DBEdit44->isModified()) {
    AtualizaIcmsDestacado();
    return;
  }
  const QString digitado = DBEdit44->text().trimmed();
  // An emptied edit counts as 0, so the highlighted ICMS falls to 0 along with it. The text is
  // read with the dataset's own format settings, the ones that decide which decimal separator is
  // accepted.
  const std::optional<double> valor = digitado.isEmpty() ? std::optional<double>(0.0) : MainTable->settings().textToFloat(digitado);
  // A text that is not yet a number ("-") changes nothing.
  if (valor) atualizaIcmsDestacado(*valor);
}

// Copies the ICMS into the highlighted value for type 1 only. For other types that value has an
// edit of its own, opened by HabilitaIcmsDestacado, and must not be overwritten. While the
// operator types, this runs at each change that reads as a number, with the supplier lookup and
// the queries of verifica_situacao, so extra work added here is felt at the keyboard.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaIcmsDestacado(double valorIcms) {
  if (!editando()) return;
  if (V_CodigoTipoTributacao == 1) poe("VALOR_ICMS_DESTACADO_NFE", valorIcms);
  const bool liminar =
      BuscaLiminarExcluirIcmsBasePis(cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat()) == 1;
  // The ICMS value flag is false, so the amount being typed is not replaced under the operator's
  // hands. The PIS/COFINS base is redone only when the supplier's ruling takes the ICMS out of it.
  recalcula(false, false, false, false, liminar, false, !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), false, false);
}

// The invoice status is judged by its first letter, and C, F, O or R closes the edit whatever the
// tax type.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int tipoTributacao) {
  const QString situacao = cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  const bool travada = situacao == QLatin1String("C") || situacao == QLatin1String("F") || situacao == QLatin1String("O") ||
                       situacao == QLatin1String("R");
  // -1, no situation, and 1, where the value is copied from the ICMS, keep the edit closed. On an
  // invoice that is not locked, type 0 or 2 opens it.
  const bool ligado = !travada && tipoTributacao >= 0 && tipoTributacao != 1;
  Edt_ValorIcmsDestacadoNfe->setEnabled(ligado);
  Edt_ValorIcmsDestacadoNfe->setReadOnly(!ligado);
  Edt_ValorIcmsDestacadoNfe->setStyleSheet(ligado ? QStringLiteral("background-color: white; color: black") : kMenu);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeEnter(TComponent*) {
  Valor_Icms_Destacado_Nfe_Old = campo("VALOR_ICMS_DESTACADO_NFE");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeExit(TComponent*) {
  if (!editando()) return;
  Valor_Icms_Destacado_Nfe_New = campo("VALOR_ICMS_DESTACADO_NFE");
  // The PIS/COFINS base is redone here without asking about the supplier's ruling. The two values
  // follow unless their boxes are ticked.
  if (Valor_Icms_Destacado_Nfe_New != Valor_Icms_Destacado_Nfe_Old)
    recalcula(false, false, false, false, true, false, !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), false, false);
}

// ---- IPI ----

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(TComponent*) { sitTribIPIOld = texto("SITUACAO_TRIBUTARIA_IPI"); }

// Applies a new IPI situation: withdraws the release, checks the code, fills in the description
// and recomputes. A blank code clears the description and leaves rate, base and value as they
// were.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(TComponent*) {
  if (!editando()) return;
  sitTribIPINew = texto("SITUACAO_TRIBUTARIA_IPI");
  if (DBEdit38->text().trimmed().isEmpty()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI")).clear();
    return;
  }
  // Decided before recalcula, which makes the two codes equal.
  const bool mudou = sitTribIPINew != sitTribIPIOld;
  if (mudou) retiraLiberacao(chkLiberadoIPI);
  // An IVA company keeps the IPI it was sent: the refusal is shown but the exit goes on.
  if (!ValidaSituacaoTributariaIpi(sitTribIPINew, false, DBEdit5, DBEdit48, chkLiberadoIPI) && paisEmpresa() != 5860) {
    PageControl4->setActivePage(TS_IPI);
    if (DBEdit38->isEnabled()) DBEdit38->setFocus();
    return;
  }
  MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_IPI"), QString(), sitTribIPINew));
  // The base is recomputed only for a changed situation, so a base typed by hand survives when the
  // operator merely passes through this edit. The value is redone in any case, unless released.
  recalcula(false, false, mudou, !chkLiberadoIPI->isChecked(), false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Enter(TComponent*) { aliq_IPI_Old = campo("IPI"); }

// A new rate affects the IPI value but not its base. The unit value is recomputed last, when the
// new IPI is already in the row.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit(TComponent* Sender) {
  if (!editando()) return;
  aliq_IPI_New = campo("IPI");
  if (aliq_IPI_New != aliq_IPI_Old) retiraLiberacao(chkLiberadoIPI);
  recalcula(false, false, false, !chkLiberadoIPI->isChecked(), false, false, false, false, false, false);
  Valor_Unitario(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Enter(TComponent*) { base_ipi_old = campo("BASE_CALCULO_IPI"); }

// Both IPI base and rate stay out of the flags here: the typed base is the input, and the value
// alone is derived from it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Exit(TComponent*) {
  if (!editando()) return;
  base_ipi_New = campo("BASE_CALCULO_IPI");
  if (base_ipi_New != base_ipi_old) retiraLiberacao(chkLiberadoIPI);
  recalcula(false, false, false, !chkLiberadoIPI->isChecked(), false, false, false, false, false, false);
}

// ---- PIS/COFINS ----

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(TComponent*) { sit_trib_pis_cofins_old = texto("SITUACAO_TRIBUTARIA_PIS"); }

// Like the ICMS and IPI exits, but one code governs two taxes, so both releases are withdrawn
// together. The credits, base exceptions and rates go into the row before the final recomputation,
// which works from that row.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(TComponent*) {
  if (!editando()) return;
  // 1.
  if (DBEdit51->text().trimmed().isEmpty()) {
    MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS")).clear();
    return;
  }
  // 2.
  sit_trib_pis_cofins_new = texto("SITUACAO_TRIBUTARIA_PIS");
  const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  if (mudou) {
    retiraLiberacao(chkLiberadoPIS);
    retiraLiberacao(chkLiberadoCOFINS);
  }
  // 3.
  if (!ValidaSituacaoTributariaPisCofins(sit_trib_pis_cofins_new, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, chkLiberadoPIS,
                                         chkLiberadoCOFINS) &&
      paisEmpresa() != 5860) {
    PageControl4->setActivePage(TS_PisCofins);
    if (DBEdit51->isEnabled()) DBEdit51->setFocus();
    return;
  }
  // 4.
  MainTable->fieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("Descricao"),
                             QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral("OPERACAO = 'E'"), sit_trib_pis_cofins_new));
  // 5. The situation's credits, base exceptions and, on a change, its default rates by the company's
  // regime (a rate left null reads 0).
  if (cabecalho_->MainTable->isActive() && cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("F")) {
    // The company's regime chooses the pair of rates: 1, null or a company not found takes the
    // non-cumulative columns, any other value the cumulative ones. The left join keeps the
    // situation's row when the company is missing.
    auto q = abre(R"(SELECT /*PRG #1757*/ NVL(S.CODIGO_TIPO_TRIBUTACAO, 0) TIPO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE,
  NVL(CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO ELSE S.ALIQ_PIS_CUMULATIVO END, 0) PIS,
  NVL(CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO ELSE S.ALIQ_COFINS_CUMULATIVO END, 0) COFINS,
  NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS, NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS,
  NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) DEDUZ_ICMS_BASE_COFINS, NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
  NVL(S.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
FROM ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA
WHERE S.CODIGO_SITUACAO_PIS_COFINS = :SITUACAO AND S.OPERACAO = 'E')",
                  {{"EMPRESA", cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
                   {"SITUACAO", sit_trib_pis_cofins_new}});
    if (!q->isEmpty()) {
      // The same condition AtualizaCreditoEstoque uses, applied here even if the code did not
      // change. The boxes are then disabled, so these two credits follow the situation and not the
      // operator.
      const bool credita = inteiro(*q, "TIPO") == 1 && inteiro(*q, "INCIDE") == 1;
      for (TDBCheckBox* c : {chkCreditaPIS, chkCreditaCOFINS}) {
        c->setChecked(credita);
        CreditoClick(c);
        c->setEnabled(false);
      }
      // Each flag is rewritten, zeros included, so exceptions of the previous situation do not
      // linger in the row.
      for (const char* c : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS", "DEDUZ_FECP_BASE_PIS",
                            "DEDUZ_FECP_BASE_COFINS"})
        poe(c, inteiro(*q, c));
      // Default rates come in only with a new situation. If the operator changed a rate to 2,
      // passing through this edit again leaves it at 2.
      if (mudou) {
        poe("ALIQUOTA_PERCENTUAL_PIS", q->fieldByName(QStringLiteral("PIS")).asFloat());
        poe("ALIQUOTA_PERCENTUAL_COFINS", q->fieldByName(QStringLiteral("COFINS")).asFloat());
      }
    }
  }
  // 6.
  recalcula(false, false, false, false, mudou, false, !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit52Enter(TComponent*) { base_pis_cofins_old = campo("BASE_CALCULO_PIS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit52Exit(TComponent*) {
  if (!editando()) return;
  base_pis_cofins_new = campo("BASE_CALCULO_PIS");
  // A change to the PIS base withdraws both releases, while the COFINS base edit withdraws only
  // its own.
  if (base_pis_cofins_new != base_pis_cofins_old) {
    retiraLiberacao(chkLiberadoPIS);
    retiraLiberacao(chkLiberadoCOFINS);
  }
  recalcula(false, false, false, false, false, false, !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_BaseCalculoCofinsEnter(TComponent*) { Base_Calculo_Cofins_old = campo("BASE_CALCULO_COFINS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_BaseCalculoCofinsExit(TComponent*) {
  if (!editando()) return;
  Base_Calculo_Cofins_new = campo("BASE_CALCULO_COFINS");
  // A typed PIS value is kept here: its box stays ticked, so its flag below is false.
  if (Base_Calculo_Cofins_new != Base_Calculo_Cofins_old) retiraLiberacao(chkLiberadoCOFINS);
  recalcula(false, false, false, false, false, false, !chkLiberadoPIS->isChecked(), !chkLiberadoCOFINS->isChecked(), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Enter(TComponent*) { aliq_pis_old = campo("ALIQUOTA_PERCENTUAL_PIS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Exit(TComponent* Sender) {
  if (!editando()) return;
  aliq_pis_new = campo("ALIQUOTA_PERCENTUAL_PIS");
  if (aliq_pis_new != aliq_pis_old) retiraLiberacao(chkLiberadoPIS);
  // The rate of one tax does not touch the other, so the COFINS flag is false whatever its box
  // says. DBEdit54Exit mirrors this for COFINS.
  recalcula(false, false, false, false, false, false, !chkLiberadoPIS->isChecked(), false, false, false);
  Valor_Unitario(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Enter(TComponent*) { aliq_cofins_old = campo("ALIQUOTA_PERCENTUAL_COFINS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Exit(TComponent* Sender) {
  if (!editando()) return;
  aliq_cofins_new = campo("ALIQUOTA_PERCENTUAL_COFINS");
  if (aliq_cofins_new != aliq_cofins_old) retiraLiberacao(chkLiberadoCOFINS);
  recalcula(false, false, false, false, false, false, false, !chkLiberadoCOFINS->isChecked(), false, false);
  Valor_Unitario(Sender);
}

// ---- ISS ----

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit58Enter(TComponent*) { base_iss_old = campo("BASE_CALCULO_ISS"); }

// Changing the base from 800 to 1000 withdraws the release and recomputes the ISS. The handler
// also covers a base lowered to 0, in which case it leaves the value edit read-only.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit58Exit(TComponent*) {
  if (!editando()) return;
  base_iss_new = campo("BASE_CALCULO_ISS");
  if (base_iss_new != base_iss_old) retiraLiberacao(chkLiberadoISS);
  // The ISS base flag is false to keep what was typed, and the other taxes get no new base or
  // value from this edit.
  recalcula(false, false, false, false, false, false, false, false, !chkLiberadoISS->isChecked(), false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit59Enter(TComponent*) { aliq_iss_old = campo("ALIQUOTA_ISS"); }

// Follows the ISS base exit: the value is redone from the typed rate and the base in the row,
// which stays untouched.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit59Exit(TComponent*) {
  if (!editando()) return;
  aliq_iss_new = campo("ALIQUOTA_ISS");
  if (aliq_iss_new != aliq_iss_old) retiraLiberacao(chkLiberadoISS);
  recalcula(false, false, false, false, false, false, false, false, !chkLiberadoISS->isChecked(), false);
}

}  // namespace zorda::purchasing::inbound
