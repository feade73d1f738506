// The item editor's "Previdência": whether a service bought with labour assignment carries the
// social-security retention, its tax type and service classification, the bases and rates of the
// principal retention and of the additional one for special retirement, both computed by the
// database (each may be released to manual typing), the amounts not withheld under suspension
// processes and the totals.
#include "framework/U_ZORDA.h"
#include "platform/data/storedproc.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Processos.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <algorithm>
#include <iterator>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// White and button grey mark ordinary edits as open or closed. The yellow and greyed pair below
// belongs to the two retention edits, whose state follows their release boxes.
const QString kJanela = QStringLiteral("background-color: white");
const QString kFaceBotao = QStringLiteral("background-color: #f0f0f0");
const QString kLiberado = QStringLiteral("background-color: rgb(255, 255, 174); color: black");
const QString kTravado = QStringLiteral("background-color: #f0f0f0; color: rgb(128, 128, 128)");

constexpr const char* kServico =
    "SELECT /*PRG #1757*/ DESCRICAO FROM ZORDA_FIS.V_REINF_CLASSIFICACAO_SERVICOS WHERE CODIGO = :CODIGO";
constexpr const char* kServicos =
    "SELECT /*PRG #1757*/ CODIGO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIS.V_REINF_CLASSIFICACAO_SERVICOS ORDER BY CODIGO";

}  // namespace

// Both forms share one condition, so a type picked in the search also passes the lookup made when
// the field is left. A null PERMITIR_TODAS_CATEGORIAS counts as 1 through NVL and admits the type
// for every category; with 0, a row must link the type to :CATEGORIA. If :CATEGORIA is null the
// EXISTS finds nothing, so just the unrestricted types remain. Both forms need :CATEGORIA bound,
// and the lookup form needs :CODIGO as well.
QString TF_Nota_Entrada_Detalhe_Item_Novo::sqlTiposImpostoPrevidencia(bool pesquisa) const {
  const QString condicao = QStringLiteral(
      " FROM ZORDA_FIS.TIPO_IMPOSTO T"
      " WHERE T.ENTRADA = 1 AND T.REINF_RETENCAO_PREVIDENCIARIA = 1"
      "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1"
      "        OR (T.PERMITIR_TODAS_CATEGORIAS = 0 AND EXISTS (SELECT 1 FROM ZORDA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C"
      "             WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA AND C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO)))");
  if (pesquisa)
    return QStringLiteral("SELECT /*PRG #1757*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"") + condicao +
           QStringLiteral(" ORDER BY T.DESCRICAO");
  return QStringLiteral("SELECT /*PRG #1757*/ T.DESCRICAO, T.REINF_ALIQUOTA_PRINCIPAL, T.REINF_ALIQUOTA_CPRB, T.REINF_ALIQUOTA_15_ANOS,"
                        " T.REINF_ALIQUOTA_20_ANOS, T.REINF_ALIQUOTA_25_ANOS, T.PERMITIR_ALIQUOTAS_DIVERSAS") +
         condicao + QStringLiteral(" AND T.CODIGO_TIPO_IMPOSTO = :CODIGO");
}

// Builds the tab on the current item's data source, wires the events and leaves everything off
// until MostraPrevidencia or the contribution box turns it on. The widgets must all exist before
// the handlers are assigned and before the closing HabilitaPrevidencia call, because both
// dereference the pointers filled in here.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaPrevidencia() {
  zorda::data::DataSource* ds = &DS_Item_Entrada;
  tbPrevidencia = new TTabSheet(this, PageControl4, QStringLiteral("tbPrevidencia"), QStringLiteral("Previdência"));
  auto* raiz = new QVBoxLayout(tbPrevidencia);
  pnlPrevidencia = new TPanel(this, tbPrevidencia, QStringLiteral("pnlPrevidencia"));
  raiz->addWidget(pnlPrevidencia, 1);
  pnlTotalPrevidencia = new TPanel(this, tbPrevidencia, QStringLiteral("pnlTotalPrevidencia"));
  raiz->addWidget(pnlTotalPrevidencia);

  // The tag decides who controls an edit. Tag 1 is an input that HabilitaPrevidencia opens and
  // closes. Any other tag starts read only, and HabilitaPrevidencia leaves that flag alone: rates
  // are opened by the tax type's permission, computed retentions by their release boxes, and
  // totals stay locked.
  const auto edita = [this, ds](QWidget* pai, const char* nome, const char* campo, int tag) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->Tag = tag;
    if (tag != 1) e->setReadOnly(true);
    return e;
  };
  const auto rotulo = [this](QWidget* pai, const char* nome, const char* t) {
    return new TLabel(this, pai, QLatin1String(nome), QString::fromUtf8(t));
  };
  const auto caixa = [this, ds](QWidget* pai, const char* nome, const char* campo, const char* t) {
    auto* b = new TDBCheckBox(this, pai, QLatin1String(nome), QString::fromUtf8(t));
    b->setDataSource(ds);
    b->setDataField(QLatin1String(campo));
    // The fields hold 1 or 0, so the box needs both values spelled out to translate a tick into
    // what the row stores.
    b->ValueChecked = QStringLiteral("1");
    b->ValueUnchecked = QStringLiteral("0");
    return b;
  };
  const auto botao = [this](QWidget* pai, const char* nome, const char* t) {
    auto* b = new TSpeedButton(this, pai, QLatin1String(nome), QString::fromUtf8(t));
    b->Tag = 1;
    return b;
  };

  auto* g = new QGridLayout(pnlPrevidencia);
  chkPossuiContribuicao = caixa(pnlPrevidencia, "chkPossuiContribuicao", "PREV_POSSUI_CONTRIBUICAO",
                                "Possui Retenção da Contribuição Previdenciária");
  g->addWidget(chkPossuiContribuicao, 0, 0, 1, 4);
  g->addWidget(rotulo(pnlPrevidencia, "lblTipoImposto", "Tipo Imposto"), 1, 0);
  edtTipoImposto = edita(pnlPrevidencia, "edtTipoImposto", "CODIGO_TIPO_IMPOSTO", 1);
  g->addWidget(edtTipoImposto, 1, 1);
  btnTipoImposto = botao(pnlPrevidencia, "btnTipoImposto", "...");
  g->addWidget(btnTipoImposto, 1, 2);
  txtTipoImposto = new TDBText(this, pnlPrevidencia, QStringLiteral("txtTipoImposto"));
  txtTipoImposto->setDataSource(ds);
  txtTipoImposto->setDataField(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
  g->addWidget(txtTipoImposto, 1, 3);
  g->addWidget(rotulo(pnlPrevidencia, "lblTipoServico", "Tipo Serviço"), 2, 0);
  edtTipoServico = edita(pnlPrevidencia, "edtTipoServico", "CODIGO_TIPO_SERVICO", 1);
  g->addWidget(edtTipoServico, 2, 1);
  btnTipoServico = botao(pnlPrevidencia, "btnTipoServico", "...");
  g->addWidget(btnTipoServico, 2, 2);
  txtTipoServico = new TDBText(this, pnlPrevidencia, QStringLiteral("txtTipoServico"));
  txtTipoServico->setDataSource(ds);
  txtTipoServico->setDataField(QStringLiteral("DESCRICAO_TIPO_SERVICO"));
  g->addWidget(txtTipoServico, 2, 3);
  g->setColumnStretch(3, 1);
  pgcPrevidencia = new TPageControl(this, pnlPrevidencia, QStringLiteral("pgcPrevidencia"));
  g->addWidget(pgcPrevidencia, 3, 0, 1, 4);
  tbPrincipal = new TTabSheet(this, pgcPrevidencia, QStringLiteral("tbPrincipal"), QStringLiteral("Retenção Principal"));
  tbAdicional = new TTabSheet(this, pgcPrevidencia, QStringLiteral("tbAdicional"), QStringLiteral("Retenção Adicional"));

  auto* gp = new QGridLayout(tbPrincipal);
  gp->addWidget(rotulo(tbPrincipal, "lblPrevBaseCalculo", "Base Retenção"), 0, 0);
  edtPrevBaseCalculo = edita(tbPrincipal, "edtPrevBaseCalculo", "PREV_BASE_CALCULO", 1);
  gp->addWidget(edtPrevBaseCalculo, 0, 1);
  edtPrincipalAliq = edita(tbPrincipal, "edtPrincipalAliq", "PREV_ALIQUOTA", 0);
  gp->addWidget(edtPrincipalAliq, 0, 2);
  gp->addWidget(rotulo(tbPrincipal, "lblPrincipalRetApurada", "Retenção Apurada (+)"), 1, 0);
  edtPrincipalRetApurada = edita(tbPrincipal, "edtPrincipalRetApurada", "PREV_RETENCAO_PRINCIPAL", 0);
  gp->addWidget(edtPrincipalRetApurada, 1, 1);
  chkLiberaRetencaoPrincipal = caixa(tbPrincipal, "chkLiberaRetencaoPrincipal", "LIBERA_RETENCAO_PRINCIPAL", "");
  gp->addWidget(chkLiberaRetencaoPrincipal, 1, 2);
  gp->addWidget(rotulo(tbPrincipal, "lblPrincipalSub", "Ret. Subcontratados (-)"), 2, 0);
  edtPrincipalSub = edita(tbPrincipal, "edtPrincipalSub", "PREV_RETENCAO_SUBCONTRATADO", 1);
  gp->addWidget(edtPrincipalSub, 2, 1);
  gp->addWidget(rotulo(tbPrincipal, "lblPrincipalRetido", "Não Retidos por Processos (-)"), 3, 0);
  edtPrincipalRetido = edita(tbPrincipal, "edtPrincipalRetido", "PREV_VALOR_PROCESSO_PRINCIPAL", 0);
  gp->addWidget(edtPrincipalRetido, 3, 1);
  lblPrevProcessoPrincipal = botao(tbPrincipal, "lblPrevProcessoPrincipal", "Detalhes");
  gp->addWidget(lblPrevProcessoPrincipal, 3, 2);
  gp->addWidget(rotulo(tbPrincipal, "lblPrincipalTotal", "TOTAL   = "), 4, 0);
  edtPrincipalTotal = edita(tbPrincipal, "edtPrincipalTotal", "PREV_TOTAL_PRINCIPAL", 0);
  gp->addWidget(edtPrincipalTotal, 4, 1);
  gp->setColumnStretch(3, 1);

  auto* ga = new QGridLayout(tbAdicional);
  const char* anos[] = {"15 anos", "20 anos", "25 anos"};
  const char* bases[][3] = {{"edt15Anos", "PREV_BASE_15_ANOS", "edtAliq15Anos"},
                            {"edt20anos", "PREV_BASE_20_ANOS", "edtAliq20Anos"},
                            {"edt25Anos", "PREV_BASE_25_ANOS", "edtAliq25Anos"}};
  // The three arrays run in parallel and must keep the same order. For i = 1 the loop makes
  // edt20anos on PREV_BASE_20_ANOS and edtAliq20Anos on PREV_ALIQUOTA_20_ANOS, in row 1 under "20
  // anos".
  const char* aliquotas[] = {"PREV_ALIQUOTA_15_ANOS", "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS"};
  TDBEdit* base[3];
  TDBEdit* aliquota[3];
  for (int i = 0; i < 3; ++i) {
    // The temporary QByteArray lives until the end of this statement, so the pointer from
    // constData() is still valid while rotulo uses it.
    ga->addWidget(rotulo(tbAdicional, (QByteArray("lbl") + bases[i][0]).constData(), anos[i]), i, 0);
    base[i] = edita(tbAdicional, bases[i][0], bases[i][1], 1);
    ga->addWidget(base[i], i, 1);
    aliquota[i] = edita(tbAdicional, bases[i][2], aliquotas[i], 0);
    ga->addWidget(aliquota[i], i, 2);
  }
  // The members are set by position, so index 0, 1 and 2 must remain 15, 20 and 25 years. The
  // event wiring further down uses these members, not the local arrays.
  edt15Anos = base[0];
  edt20anos = base[1];
  edt25Anos = base[2];
  edtAliq15Anos = aliquota[0];
  edtAliq20Anos = aliquota[1];
  edtAliq25Anos = aliquota[2];
  ga->addWidget(rotulo(tbAdicional, "lblAdicionalApurada", "Retenção Apurada (+)"), 3, 0);
  edtAdicionalApurada = edita(tbAdicional, "edtAdicionalApurada", "PREV_RETENCAO_ADICIONAL", 0);
  ga->addWidget(edtAdicionalApurada, 3, 1);
  chkLiberaRetencaoAdicional = caixa(tbAdicional, "chkLiberaRetencaoAdicional", "LIBERA_RETENCAO_ADICIONAL", "");
  ga->addWidget(chkLiberaRetencaoAdicional, 3, 2);
  ga->addWidget(rotulo(tbAdicional, "lblValorProcessoAdicional", "Não Retido por Processo (-)"), 4, 0);
  edtValorProcessoAdicional = edita(tbAdicional, "edtValorProcessoAdicional", "PREV_VALOR_PROCESSO_ADICIONAL", 0);
  ga->addWidget(edtValorProcessoAdicional, 4, 1);
  lblPrevProcessoAdicional = botao(tbAdicional, "lblPrevProcessoAdicional", "Detalhes");
  ga->addWidget(lblPrevProcessoAdicional, 4, 2);
  ga->addWidget(rotulo(tbAdicional, "lblAdicionalTotal", "TOTAL    ="), 5, 0);
  edtAdicionalTotal = edita(tbAdicional, "edtAdicionalTotal", "PREV_TOTAL_ADICIONAL", 0);
  ga->addWidget(edtAdicionalTotal, 5, 1);
  ga->setColumnStretch(3, 1);

  auto* gt = new QGridLayout(pnlTotalPrevidencia);
  gt->addWidget(rotulo(pnlTotalPrevidencia, "lblTotalGeralPrevidencia", "Total Retenção"), 0, 0);
  edtTotalGeralPrevidencia = edita(pnlTotalPrevidencia, "edtTotalGeralPrevidencia", "PREV_TOTAL_GERAL", 0);
  gt->addWidget(edtTotalGeralPrevidencia, 0, 1);
  gt->setColumnStretch(2, 1);

  edtTipoImposto->OnExit = [this](TComponent* s) { edtTipoImpostoExit(s); };
  edtTipoServico->OnExit = [this](TComponent* s) { edtTipoServicoExit(s); };
  // These five share one handler because a change in any of them alters the result. The
  // subcontracted amount is not a parameter of the database procedure; it is covered because the
  // recalculation ends by redoing the totals.
  for (TDBEdit* e : {edtPrevBaseCalculo, edtPrincipalSub, edt15Anos, edt20anos, edt25Anos})
    e->OnExit = [this](TComponent* s) { edtPrevBaseCalculoExit(s); };
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos})
    e->OnExit = [this](TComponent* s) { edtPrincipalAliqExit(s); };
  // A retention that was typed by hand needs just new totals, so these two exits skip the
  // procedure.
  edtPrincipalRetApurada->OnExit = [this](TComponent* s) { edtPrincipalRetApuradaExit(s); };
  edtAdicionalApurada->OnExit = [this](TComponent* s) { edtAdicionalApuradaExit(s); };
  chkLiberaRetencaoPrincipal->OnClick = [this](TComponent* s) { chkLiberaRetencaoPrincipalClick(s); };
  chkLiberaRetencaoAdicional->OnClick = [this](TComponent* s) { chkLiberaRetencaoAdicionalClick(s); };
  chkPossuiContribuicao->OnClick = [this](TComponent* s) { chkPossuiContribuicaoClick(s); };
  edtTipoImposto->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    // The key acts as the button beside the edit and obeys its enabled state, so it does nothing
    // while the tab is switched off.
    if (tecla == 114 && btnTipoImposto->isEnabled()) btnTipoImposto->Click();
  };
  edtTipoServico->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114 && btnTipoServico->isEnabled()) btnTipoServico->Click();
  };
  // The tab's own show step follows the tax tabs' change.
  const TNotifyEvent mudaAba = PageControl4->OnChange;
  // The previous handler was copied before this assignment and is captured by value, so the lambda
  // calls the old one and not itself. This method therefore has to run after the tax tabs set
  // their handler: a later plain assignment to OnChange would drop the call to tbPrevidenciaShow.
  PageControl4->OnChange = [this, mudaAba](TComponent* s) {
    if (mudaAba) mudaAba(s);
    if (PageControl4->ActivePage() == tbPrevidencia) tbPrevidenciaShow(tbPrevidencia);
  };
  // The tab starts closed, with the search and process buttons detached from their handlers.
  HabilitaPrevidencia(false);
}

// Turns the retention index used by the callers into the letter the process dialog receives: 0
// gives "P" and any other value gives "A". The principal button passes 0 and the additional one
// passes 1.
QString TF_Nota_Entrada_Detalhe_Item_Novo::TipoProcessoRetencao(int tipo) { return tipo == 0 ? QStringLiteral("P") : QStringLiteral("A"); }

// Loads everything that depends on the tax type. The rates are written first, then null bases and
// amounts become 0, and only then does the calculation run, since it reads all of them back from
// the row. The last step opens or locks the rate edits. It runs on leaving the field and again
// from btnTipoImpostoClick after a search.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoImpostoExit(TComponent*) {
  if (!editando())
    return;
  Field& descricao = MainTable->fieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
  // An emptied code clears the description alone; the rates, bases and retentions already in the
  // row stay as they are.
  if (edtTipoImposto->text().trimmed().isEmpty()) {
    descricao.clear();
    return;
  }
  bool numero = false;
  // Text that is not a whole number, such as "12a", leaves numero false. No query is then run, t
  // stays unset and the user gets the same message as for an unknown code.
  const qlonglong codigo = edtTipoImposto->text().trimmed().toLongLong(&numero);
  consulta::Lida t;
  if (numero)
    t = abre(sqlTiposImpostoPrevidencia(false).toUtf8().constData(), {{"CODIGO", codigo}, {"CATEGORIA", campoLista("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
  // 1.
  if (!t || t->isEmpty()) {
    // Leaving here keeps the rates of the previous type in the row, because they are replaced only
    // after a successful lookup.
    descricao.clear();
    MessageDlg(QStringLiteral("Código tipo imposto informado não foi encontrado.") + QChar('\r') +
                   QStringLiteral(" Verifique o cadastro de Tipo Imposto!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (edtTipoImposto->isEnabled() && edtTipoImposto->isVisible()) edtTipoImposto->setFocus();
    return;
  }
  // 2. A supplier contributing on gross revenue takes the CPRB rate.
  descricao.setValue(t->fieldByName(QStringLiteral("DESCRICAO")).value());
  // The supplier comes from the invoice header, not from the item, so all items of one invoice
  // follow the same rule.
  const QVariant receitaBruta = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("PREVIDENCIA_SOBRE_RECEITA_BRU"),
                                             QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                             cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  // A missing or null flag counts as no. A supplier with 1 gets REINF_ALIQUOTA_CPRB as its
  // principal rate; one with 0 or null gets REINF_ALIQUOTA_PRINCIPAL. The three special retirement
  // rates do not depend on this flag.
  const bool cprb = receitaBruta.isValid() && !receitaBruta.isNull() && receitaBruta.toDouble() == 1;
  MainTable->fieldByName(QStringLiteral("PREV_ALIQUOTA"))
      .setValue(t->fieldByName(cprb ? QStringLiteral("REINF_ALIQUOTA_CPRB") : QStringLiteral("REINF_ALIQUOTA_PRINCIPAL")).value());
  MainTable->fieldByName(QStringLiteral("PREV_ALIQUOTA_15_ANOS")).setValue(t->fieldByName(QStringLiteral("REINF_ALIQUOTA_15_ANOS")).value());
  MainTable->fieldByName(QStringLiteral("PREV_ALIQUOTA_20_ANOS")).setValue(t->fieldByName(QStringLiteral("REINF_ALIQUOTA_20_ANOS")).value());
  MainTable->fieldByName(QStringLiteral("PREV_ALIQUOTA_25_ANOS")).setValue(t->fieldByName(QStringLiteral("REINF_ALIQUOTA_25_ANOS")).value());
  const QVariant diversas = t->fieldByName(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS")).value();
  // The field is optional in the item's data set, hence findField with a null check. When present,
  // it keeps the permission with the item so that tbPrevidenciaShow can apply it later without
  // another lookup.
  if (Field* f = MainTable->findField(QStringLiteral("PERMITIR_ALIQUOTAS_DIVERSAS"))) f->setValue(diversas);
  // 3.
  for (const char* c : {"PREV_BASE_CALCULO", "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS",
                        "PREV_RETENCAO_ADICIONAL"})
    if (MainTable->fieldByName(QLatin1String(c)).isNull()) poe(c, 0);
  // 4.
  CalculaRetencaoPrevidencia();
  // 5.
  const bool livres = !diversas.isNull() && diversas.toDouble() != 0;
  // Rates can be typed only when the tax type allows differing rates. A null permission counts as
  // no. This runs after the calculation and changes just the edits, not the values.
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->setReadOnly(!livres);
    e->setStyleSheet(livres ? kJanela : kFaceBotao);
  }
}

// Fills in the description of the service classification. Nothing is recalculated, because the
// service type is not among the inputs of the retention procedure.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtTipoServicoExit(TComponent*) {
  if (!editando())
    return;
  Field& descricao = MainTable->fieldByName(QStringLiteral("DESCRICAO_TIPO_SERVICO"));
  const QString codigo = edtTipoServico->text().trimmed();
  if (codigo.isEmpty()) {
    descricao.clear();
    return;
  }
  // The code is bound as text, unlike the tax type's, so it needs no numeric check and leading
  // zeros survive.
  auto s = abre(kServico, {{"CODIGO", codigo}});
  if (s->isEmpty()) {
    descricao.clear();
    MessageDlg(QStringLiteral("Código tipo serviço informado não foi encontrado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (edtTipoServico->isEnabled() && edtTipoServico->isVisible()) edtTipoServico->setFocus();
    return;
  }
  // Field 0 is DESCRICAO, the single column kServico selects; adding a column in front of it would
  // change what is stored here.
  descricao.setValue(s->field(0).value());
}

// Lets the user pick a tax type valid for the item's category, then runs the same steps as typing
// the code, so rates and retentions follow the choice.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoImpostoClick(TComponent*) {
  if (!btnTipoImposto->isEnabled())
    return;
  const QVariant v = pesquisa(sqlTiposImpostoPrevidencia(true), {{QStringLiteral("CATEGORIA"), campoLista("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
  // A null or invalid result means there is nothing to store, and the current type stays
  // untouched.
  if (v.isNull() || !v.isValid())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(v);
  // The exit step reads the edit's text, not the field, so it relies on the edit already showing
  // the code written just above.
  edtTipoImpostoExit(edtTipoImposto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnTipoServicoClick(TComponent*) {
  if (!btnTipoServico->isEnabled())
    return;
  const QVariant v = pesquisa(QString::fromUtf8(kServicos));
  if (v.isNull() || !v.isValid())
    return;
  MainTable->fieldByName(QStringLiteral("CODIGO_TIPO_SERVICO")).setValue(v);
  edtTipoServicoExit(edtTipoServico);
}

// Asks the database for both retentions at once from the bases and rates in the row, then stores
// only those that are not released. Each write is tested with editando(), so on a row that is not
// being edited the procedure still runs but changes nothing. The totals come last because they
// build on the retentions stored here.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaRetencaoPrevidencia() {
  if (!MainTable)
    return;
  // 1. Nulls go as 0.
  zorda::data::StoredProc sp(cabecalho_->Q_Item_Entrada.connection());
  sp.setProcedureName(QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA"));
  // Both helpers add the parameter at the moment they are called, so the calls below also fix the
  // order of the parameter list: principal inputs and output first, then the three base and rate
  // pairs and the additional output.
  const auto entrada = [&](const char* nome, double valor) {
    sp.params().createParam(QLatin1String(nome), zorda::data::FieldType::Float, zorda::data::ParamDirection::Input).setAsFloat(valor);
  };
  // The outputs are declared as input and output and start at 0, so the procedure receives a
  // number and not a null.
  const auto saida = [&](const char* nome) {
    sp.params().createParam(QLatin1String(nome), zorda::data::FieldType::Float, zorda::data::ParamDirection::InputOutput).setAsFloat(0);
  };
  entrada("p_prev_base_calculo", campo("PREV_BASE_CALCULO"));
  entrada("p_prev_aliquota", campo("PREV_ALIQUOTA"));
  saida("p_valor_principal");
  entrada("p_prev_base_15_anos", campo("PREV_BASE_15_ANOS"));
  entrada("p_prev_aliquota_15_anos", campo("PREV_ALIQUOTA_15_ANOS"));
  entrada("p_prev_base_20_anos", campo("PREV_BASE_20_ANOS"));
  entrada("p_prev_aliquota_20_anos", campo("PREV_ALIQUOTA_20_ANOS"));
  entrada("p_prev_base_25_anos", campo("PREV_BASE_25_ANOS"));
  entrada("p_prev_aliquota_25_anos", campo("PREV_ALIQUOTA_25_ANOS"));
  saida("p_valor_adicional");
  sp.execProc();
  // Valid only after execProc, since it reads the values the procedure left in the parameters. A
  // null result becomes 0, so a retention the database does not compute is stored as zero.
  const auto valor = [&sp](const char* nome) {
    const QVariant v = sp.paramByName(QLatin1String(nome)).value();
    return v.isNull() || !v.isValid() ? 0.0 : v.toDouble();
  };
  // 2, 3. A released retention keeps what the user typed.
  if (!chkLiberaRetencaoPrincipal->isChecked() && editando())
    poe("PREV_RETENCAO_PRINCIPAL", valor("p_valor_principal"));
  // The two release boxes are independent: with only the additional one ticked, a change of base
  // still renews the principal retention while the typed additional amount stays.
  if (!chkLiberaRetencaoAdicional->isChecked() && editando())
    poe("PREV_RETENCAO_ADICIONAL", valor("p_valor_adicional"));
  // 4.
  if (editando())
    TotalizaRetencaoPrevidencia();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrevBaseCalculoExit(TComponent*) { CalculaRetencaoPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalAliqExit(TComponent*) { CalculaRetencaoPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::edtPrincipalRetApuradaExit(TComponent*) { TotalizaRetencaoPrevidencia(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::edtAdicionalApuradaExit(TComponent*) { TotalizaRetencaoPrevidencia(); }

namespace {

// The retention edit of a release box: typed into while released, locked and greyed otherwise.
void estiloRetencao(TDBEdit* e, bool liberado) {
  e->setEnabled(liberado);
  e->setReadOnly(!liberado);
  e->setStyleSheet(liberado ? kLiberado : kTravado);
}

}  // namespace

// Ticking the box opens the edit and leaves the computed amount there as a starting point.
// Unticking it recalculates, which overwrites whatever was typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick(TComponent*) {
  estiloRetencao(edtPrincipalRetApurada, chkLiberaRetencaoPrincipal->isChecked());
  if (!chkLiberaRetencaoPrincipal->isChecked() && MainTable)
    CalculaRetencaoPrevidencia();
}

// Works as the principal box does. As the calculation covers both retentions, unticking this one
// also refreshes the principal amount unless that is released.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick(TComponent*) {
  estiloRetencao(edtAdicionalApurada, chkLiberaRetencaoAdicional->isChecked());
  if (!chkLiberaRetencaoAdicional->isChecked() && MainTable)
    CalculaRetencaoPrevidencia();
}

// Switches the tab on or off for a row being edited; MostraPrevidencia also calls it when an item
// is shown. Switching off only closes the controls: the bases, rates and retentions already stored
// are not cleared here.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkPossuiContribuicaoClick(TComponent*) {
  if (!MainTable || !editando())
    return;
  // 1. A closed invoice changes nothing.
  if (cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("F"))
    return;
  // 2.
  const bool ligado = chkPossuiContribuicao->isChecked();
  HabilitaPrevidencia(ligado);
  // 3. The base starts from the goods and expenses, less the invoice discount unless the item
  // ignores discounts in its taxes.
  if (ligado && campo("PREV_BASE_CALCULO") == 0) {
    // Seeded only when the base is 0, so an amount already entered is never replaced. With goods
    // 1000.00, expenses 50.00 and a discount of 30.00 the base becomes 1020.00, or 1050.00 when
    // cbNaoConsideraDesconto is ticked. The sum is made in ora::Exact and turned into a double
    // once, at the end, so that binary rounding does not build up between the steps.
    const ora::Exact base =
        ora::Exact::fromNumber(campo("VALOR_MERCADORIA")) + ora::Exact::fromNumber(campo("DESPESAS_ACESSORIAS"));
    poe("PREV_BASE_CALCULO",
        (cbNaoConsideraDesconto->isChecked() ? base : base - ora::Exact::fromNumber(campo("DESCONTO_NOTA")))
            .toDouble());
  }
  // 4.
  chkLiberaRetencaoPrincipal->setEnabled(ligado);
  // The release boxes are set apart from the rest because HabilitaPrevidencia passes over check
  // boxes.
  chkLiberaRetencaoAdicional->setEnabled(ligado);
}

// Opens or closes the tab's controls in one pass. It knows nothing of the release boxes or the
// rate permission, so callers that need those states must apply them afterwards.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaPrevidencia(bool ligado) {
  // 1.
  if (ligado) {
    btnTipoImposto->OnClick = [this](TComponent* s) { btnTipoImpostoClick(s); };
    btnTipoServico->OnClick = [this](TComponent* s) { btnTipoServicoClick(s); };
    lblPrevProcessoPrincipal->OnClick = [this](TComponent* s) { lblPrevProcessoPrincipalClick(s); };
    lblPrevProcessoAdicional->OnClick = [this](TComponent* s) { lblPrevProcessoAdicionalClick(s); };
  } else {
    // Detaching the handlers backs up the disabled state: a click that still reaches a button then
    // finds nothing to run.
    for (TSpeedButton* b : {btnTipoImposto, btnTipoServico, lblPrevProcessoPrincipal, lblPrevProcessoAdicional})
      b->OnClick = nullptr;
  }
  // 2. Check boxes keep their state.
  const QWidget* pais[] = {pnlPrevidencia, pnlTotalPrevidencia, tbPrincipal, tbAdicional};
  // findChildren walks the whole dialog, so the parent test is what keeps other tabs out. Only
  // direct children of the four containers pass; a control placed inside a further nested panel
  // would not be switched until that panel joins the list.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (std::find(std::begin(pais), std::end(pais), w->parentWidget()) == std::end(pais))
      continue;
    if (dynamic_cast<TLabel*>(w) || dynamic_cast<TSpeedButton*>(w)) {
      w->setEnabled(ligado);
    } else if (auto* e = dynamic_cast<TDBEdit*>(w)) {
      e->setEnabled(ligado);
      // Other edits just follow the enabled state. Changing their read-only flag or colour here
      // would undo what the rate permission and the release boxes decided.
      if (e->Tag == 1) {
        e->setReadOnly(!ligado);
        e->setStyleSheet(ligado ? kJanela : kFaceBotao);
      }
    }
  }
}

// Shows the suspension processes of one retention and brings their sum back into campoTotal, the
// field for the amount not withheld. The dialog is opened with the item's sequence number, the
// letter from TipoProcessoRetencao and the company.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreProcessosRetencao(int tipo, const QString& campoTotal, const QVariant& empresa,
                                                              const QVariant& item) {
  // 1. The item is saved without the header's item checks; a failure leaves the dialog closed.
  SalvaItemAntes();
  // 2.
  auto* dialogo = zorda::ui::create<TF_Nota_Entrada_Detalhe_Item_Processos>(TApplication::current(), item.toDouble(),
                                                                             TipoProcessoRetencao(tipo), empresa.toDouble());
  // The dialog is released by hand on both paths. Without the catch, an exception from the modal
  // loop, from reading the sum or from the recalculation would leave it allocated; it is rethrown
  // so the caller still learns of the failure.
  try {
    dialogo->ShowModal();
    // 3.
    if (editando())
      MainTable->fieldByName(campoTotal).setAsCurrency(dialogo->valorTotalDosProcessos());
    // The sum from the dialog is not an input of the procedure. The recalculation is needed for
    // its last step, which redoes the totals with the new amount.
    CalculaRetencaoPrevidencia();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
}

// The amount not withheld goes to PREV_VALOR_PROCESSO_PRINCIPAL, and index 0 must go with that
// field: the index selects the processes and the field name receives their sum.
void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoPrincipalClick(TComponent*) {
  if (!lblPrevProcessoPrincipal->isEnabled())
    return;
  AbreProcessosRetencao(0, QStringLiteral("PREV_VALOR_PROCESSO_PRINCIPAL"), campoLista("CODIGO_EMPRESA").value(),
                        MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
}

// Index 1 pairs with PREV_VALOR_PROCESSO_ADICIONAL in the same way.
void TF_Nota_Entrada_Detalhe_Item_Novo::lblPrevProcessoAdicionalClick(TComponent*) {
  if (!lblPrevProcessoAdicional->isEnabled())
    return;
  AbreProcessosRetencao(1, QStringLiteral("PREV_VALOR_PROCESSO_ADICIONAL"), campoLista("CODIGO_EMPRESA").value(),
                        MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
}

// Applies to the rate edits the permission stored in the item, by the same rule as the last step
// of edtTipoImpostoExit. It has to be repeated on showing the tab because the edits keep the state
// of whichever item or tax type was handled before.
void TF_Nota_Entrada_Detalhe_Item_Novo::tbPrevidenciaShow(TComponent*) {
  const bool livres = campo("PERMITIR_ALIQUOTAS_DIVERSAS") != 0;
  for (TDBEdit* e : {edtPrincipalAliq, edtAliq15Anos, edtAliq20Anos, edtAliq25Anos}) {
    e->setReadOnly(!livres);
    e->setStyleSheet(livres ? kJanela : kFaceBotao);
  }
}

// Brings the tab into line with the item just loaded. The order matters: the general switch comes
// first, then the contribution box's own step, then the release boxes and the retention edits,
// whose finer state the general switch would otherwise override.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPrevidencia() {
  TotalizaRetencaoPrevidencia();
  pgcPrevidencia->setActivePage(tbPrincipal);
  // The tab as the row has it (a row that is not edited runs no switch below); a closed invoice, or
  // one awaiting analysis, stays read only.
  const QString situacao = cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  const bool somenteLeitura = situacao == QLatin1String("F") || situacao == QLatin1String("O");
  const bool ligado = chkPossuiContribuicao->isChecked() && !somenteLeitura;
  HabilitaPrevidencia(ligado);
  // For a row being edited on an invoice that is not closed, this also proposes the base when the
  // contribution is ticked and the base is still 0.
  chkPossuiContribuicaoClick(chkPossuiContribuicao);
  chkLiberaRetencaoPrincipal->setEnabled(ligado);
  chkLiberaRetencaoAdicional->setEnabled(ligado);
  // HabilitaPrevidencia enables these two edits along with all the others, so their state must be
  // restored afterwards. With the contribution on and the release box unticked, the edit ends up
  // disabled and greyed; both must be on for typing.
  estiloRetencao(edtPrincipalRetApurada, ligado && chkLiberaRetencaoPrincipal->isChecked());
  estiloRetencao(edtAdicionalApurada, ligado && chkLiberaRetencaoAdicional->isChecked());
  if (somenteLeitura) {
    lblPrevProcessoPrincipal->setEnabled(false);
    lblPrevProcessoAdicional->setEnabled(false);
  }
  // Called directly because the OnChange hook fires only on a change of tab, and the item may be
  // loaded while this tab is already the active one.
  tbPrevidenciaShow(tbPrevidencia);
}

}  // namespace zorda::purchasing::inbound
