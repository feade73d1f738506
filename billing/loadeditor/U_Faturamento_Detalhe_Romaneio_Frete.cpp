/*
 * Lays out the hand-typed freight values of one load as fields bound to its columns and, each time
 * the dialog is shown, decides which of them take typing. The constructor places and binds the
 * controls; FormShow then reads the caption of the rate and the typing permissions from the global
 * load editor, so both follow the editor's state at that moment. Leaving the rate field passes
 * control back to the editor for validation. The editor may be null, as in the launcher
 * registration at the end, so every use of it is guarded.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Frete.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/screen/U_Faturamento.h"

#include <QGridLayout>

namespace zorda::billing {

LibraryGlobal<TF_Faturamento_Detalhe_Romaneio_Frete> F_Faturamento_Detalhe_Romaneio_Frete;

namespace {
// Background of a field that takes typing; the grey below marks a read-only one.
const QString kJanela = QStringLiteral("background-color: white");
const QString kFaceBotao = QStringLiteral("background-color: #f0f0f0");
}  // namespace

TF_Faturamento_Detalhe_Romaneio_Frete::TF_Faturamento_Detalhe_Romaneio_Frete(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Detalhe_Romaneio_Frete")) {
  setCaption(QStringLiteral("Valor Frete"));
  B_Novo->setVisible(false);
  B_Novo->setEnabled(false);
  Novo1->Visible = false;
  Novo1->Enabled = false;
  auto* g = new QGridLayout(ClientArea);
  // The two lambdas below hold campos by reference, so they are valid only inside this constructor
  // and must not be kept in a handler.
  const CamposDoRomaneio campos{this, ClientArea};
  auto edit = [&campos](const char* nome, const char* campo) { return campos.edit(nome, campo); };
  auto rotulo = [&campos](const char* nome, const char* texto) { return campos.rotulo(nome, texto); };
  // Default caption; FormShow replaces it with LABEL_FRETE when the editor's query has a row.
  lblValorFrete = rotulo("lblValorFrete", "Valor Frete (KG)");
  edtValorFrete = edit("edtValorFrete", "VALOR_FRETE_TABELA");
  g->addWidget(lblValorFrete, 0, 0);
  g->addWidget(edtValorFrete, 1, 0);
  g->addWidget(rotulo("lblValorDescarga", "Valor Descarga"), 0, 1);
  edtValorDescarga = edit("edtValorDescarga", "VALOR_DESCARGA");
  g->addWidget(edtValorDescarga, 1, 1);
  g->addWidget(rotulo("lblJustificativa", "Justificativa"), 2, 0);
  memJustificativa = new TDBMemo(this, ClientArea, QStringLiteral("memJustificativa"));
  // Without a source the memo is still created and laid out, just not connected to a record.
  if (campos.fonte)
    memJustificativa->setDataSource(campos.fonte);
  memJustificativa->setDataField(QStringLiteral("JUSTIFICATIVA_ALTERACAO_FRETE"));
  g->addWidget(memJustificativa, 3, 0, 1, 2);
  g->addWidget(rotulo("lblValorPedagio", "Valor Pedágio"), 4, 0);
  edtValorPedagio = edit("edtValorPedagio", "VALOR_PEDAGIO");
  g->addWidget(edtValorPedagio, 5, 0);
  g->addWidget(rotulo("lblValorSeguro", "Valor Seguro"), 4, 1);
  edtValorSeguro = edit("edtValorSeguro", "VALOR_SEGURO");
  g->addWidget(edtValorSeguro, 5, 1);
  g->addWidget(rotulo("lblDespesaAdicional", "Despesa Adicional"), 6, 0);
  edtDespesaAdicional = edit("edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE");
  g->addWidget(edtDespesaAdicional, 7, 0);
  edtValorFrete->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit);
  FirstTabField = edtValorFrete;
}

void TF_Faturamento_Detalhe_Romaneio_Frete::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  TF_Faturamento_Detalhe_Romaneio* editor = F_Faturamento_Detalhe_Romaneio;
  // The query must be open and have a row before LABEL_FRETE is read; otherwise the caption stays
  // as it was.
  if (editor && editor->Q_ValoresTelaAutomatico.isActive() && !editor->Q_ValoresTelaAutomatico.isEmpty())
    lblValorFrete->setText(editor->Q_ValoresTelaAutomatico.fieldByName(QStringLiteral("LABEL_FRETE")).asString());
  AplicaPermissoesValores();
  if (edtValorFrete->isVisible() && edtValorFrete->isEnabled())
    edtValorFrete->setFocus();
}

// With no editor all four flags come out false, since the null test short-circuits. If only
// vPermiteAlterarPedagio is true, the toll field turns white and typable and the other three grey
// and read-only. The rate field is not in the table, so its state is left alone.
void TF_Faturamento_Detalhe_Romaneio_Frete::AplicaPermissoesValores() {
  TF_Faturamento_Detalhe_Romaneio* editor = F_Faturamento_Detalhe_Romaneio;
  const std::pair<TDBEdit*, bool> valores[] = {
      {edtValorDescarga, editor && editor->vPermiteAlterarDescarga},
      {edtValorPedagio, editor && editor->vPermiteAlterarPedagio},
      {edtValorSeguro, editor && editor->vPermiteAlterarSeguro},
      {edtDespesaAdicional, editor && editor->vPermiteAlterarDespAdic},
  };
  for (const auto& [e, permite] : valores) {
    e->setReadOnly(!permite);
    e->setStyleSheet(permite ? kJanela : kFaceBotao);
  }
}

void TF_Faturamento_Detalhe_Romaneio_Frete::edtValorFreteExit(TComponent*) {
  if (TF_Faturamento_Detalhe_Romaneio* editor = F_Faturamento_Detalhe_Romaneio)
    editor->validarFreteContainer(false);
}

}  // namespace zorda::billing

#include "platform/ui/screenregistry.h"

namespace zorda::billing {
namespace {

// For the demo launcher: the dialog as "&Alterar" opens it, over the billing screen on a load of the
// connection's company (no load editor behind it: every component but the rate read-only).
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Frete"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1401")},
                                   [](const QStringList& k) {
                                     sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
                                       auto* d = zorda::ui::create<TF_Faturamento_Detalhe_Romaneio_Frete>(TApplication::current());
                                       // Set before the dialog runs, so that code using the global
                                       // finds this instance.
                                       F_Faturamento_Detalhe_Romaneio_Frete = d;
                                       struct Libera {
                                         TF_Faturamento_Detalhe_Romaneio_Frete* d;
                                         // Runs also when AlteraRegistro throws. The global is
                                         // cleared before the dialog is freed, so it does not
                                         // point to a freed dialog.
                                         ~Libera() {
                                           F_Faturamento_Detalhe_Romaneio_Frete = nullptr;
                                           d->Free();
                                         }
                                       } libera{d};
                                       zorda::data::Query* tabela = &f.Q_Romaneio;
                                       d->AlteraRegistro(tabela);
                                     });
                                   }});

}  // namespace
}  // namespace zorda::billing
