// The list's print actions on its current invoice: the print dialog with the NF-e text file or the
// by-name print, the "Nota de Entrada" report and the materials receipt.

#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "platform/data/field.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "printing/forms/U_Nota_Entrada_Impressao.h"
#include "printing/forms/U_Rel_Nota_Entrada_Unica.h"
#include "printing/forms/U_Relatorio_Recibo_Nota.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "framework/PrintDialog.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "edoc/nfe/U_NFe.h"

namespace zorda::purchasing::inbound {

// Once the dialog is confirmed, two separate steps follow: the NF-e text file, then the by-name
// print. The print does not depend on the file having been generated, so the category warning does
// not stop it, but an exception from gerarNFe does.
void TF_Nota_Entrada_Novo::b_imprime_notaClick(TComponent*) {
  using zorda::layouts::entrada::TF_Nota_Entrada_Impressao;
  using zorda::layouts::entrada::F_Nota_Entrada_Impressao;
  auto* dialogo = zorda::ui::create<TF_Nota_Entrada_Impressao>(this);
  F_Nota_Entrada_Impressao = dialogo;
  // Covers the early return and any exception as well as the normal end. The global pointer is
  // cleared before Free, so it never points at a form already released.
  struct Libera {
    TF_Nota_Entrada_Impressao* d;
    ~Libera() {
      F_Nota_Entrada_Impressao = nullptr;
      d->Free();
    }
  } libera{dialogo};
  // The dialog receives addresses, so it works on these variables themselves and not on copies;
  // they must be handed over before ShowModal.
  dialogo->defineNota(&DS_Nota_Entrada, &id_propriedade, &situacao_impressao);
  if (dialogo->ShowModal() != mrOk)
    return;
  if (utiliza_nfe == 1) {
    // The invoice's category option "Imprime notas", as the list reads it with the invoice.
    const QVariant categoria = Q_Nota_Entrada.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
    if (Q_Nota_Entrada.fieldByName(QStringLiteral("IMPRIME_NOTA")).asFloat() == 1) {
      // The braces start the key table empty; the invoice key goes into slot 1, not slot 0.
      zorda::printing::nfe::TNronf chaves{};
      chaves[1] = int(Q_Nota_Entrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
      auto* nfe = zorda::ui::create<zorda::printing::nfe::TF_NFe>(this);
      zorda::printing::nfe::F_NFe = nfe;
      // Show is not modal, so control goes straight on to gerarNFe with the form on screen. The
      // form is released on both paths, and a failure is rethrown to the caller.
      try {
        nfe->Show();
        nfe->gerarNFe(chaves, 1, QStringLiteral("ES"), -1, 1);
      } catch (...) {
        nfe->Free();
        throw;
      }
      nfe->Free();
    } else {
      // A null category leaves the code blank in the message.
      MessageDlg(QStringLiteral("Não foi possível gerar o arquivo NF-e!") + u'\r' +
                     QStringLiteral("A opção Imprime notas do cadastro de Categoria de nota de entrada, codigo ") +
                     (categoria.isNull() ? QString() : categoria.toString()) + QStringLiteral(", deve ser marcada."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    }
  }
  // With utiliza_nfe 0 only this print runs; with utiliza_nfe 1 and tipo_ambiente 1 only the NF-e
  // step runs; with utiliza_nfe 1 and tipo_ambiente 2 both run, the NF-e step first.
  if (utiliza_nfe != 1 || tipo_ambiente == 2) {
    // Created on first use and kept afterwards, so later prints reuse the same object.
    if (!RDprint)
      RDprint = std::make_shared<zorda::printing::TRDprint>();
    // Passed by address below, so this local has to stay alive until ExecutaImpressao returns.
    double sequencial = Q_Nota_Entrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
    zorda::framework::ExecutaImpressao<zorda::framework::PrintFamily::NotaEntrada>(
        zorda::framework::OrigemNomeLayout::configuracao(QStringLiteral("imprime_nota_entrada")),
        zorda::framework::FalhaImpressao::erro(QStringLiteral("Não foi possível executar a impressão da nota!")),
        static_cast<TComponent*>(this), RDprint.get(), &sequencial);
  }
}

void TF_Nota_Entrada_Novo::BtnImprime1Click(TComponent*) {
  // The pointer is null when there is no detail form, hence the test.
  if (F_Nota_Entrada_Detalhe_Novo)
    F_Nota_Entrada_Detalhe_Novo->MainTable = &Q_Nota_Entrada;
  auto* f = zorda::ui::create<zorda::layouts::entrada::TF_Rel_Nota_Entrada_Unica>(this);
  // The report is given the list's own query, so the list's current record decides which invoice
  // it starts from.
  f->defineNota(&Q_Nota_Entrada);
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{f};
  f->ShowModal();
}

// Asks for a login confirmation, then for the print options, and only then builds the receipt.
void TF_Nota_Entrada_Novo::b_reciboClick(TComponent*) {
  using zorda::framework::services::F_Login_Confirmacao;
  using zorda::layouts::entrada::F_Relatorio_Recibo_Nota;
  using zorda::layouts::entrada::TF_Relatorio_Recibo_Nota;
  auto* login = zorda::ui::create<zorda::framework::services::TF_Login_Confirmacao>(this);
  F_Login_Confirmacao = login;
  // The login form must outlive the receipt setup, because current_user is read from it near the
  // end. Locals are destroyed in reverse order, so the receipt goes first and the login form last.
  struct Libera {
    TForm* f;
    ~Libera() {
      F_Login_Confirmacao = nullptr;
      f->Free();
    }
  } libera{login};
  // Disabled before the form is shown, so the user name cannot be edited there.
  login->Usuario->setEnabled(false);
  login->ShowModal();
  zorda::framework::TPrintDialog PrintDialog1(this);
  // The login is tested first: without a connection the print dialog does not open at all.
  if (!login->conectou || !PrintDialog1.Execute())
    return;
  auto* recibo = zorda::ui::create<TF_Relatorio_Recibo_Nota>(this);
  F_Relatorio_Recibo_Nota = recibo;
  struct LiberaRecibo {
    TF_Relatorio_Recibo_Nota* r;
    ~LiberaRecibo() {
      F_Relatorio_Recibo_Nota = nullptr;
      delete r;
    }
  } liberaRecibo{recibo};
  // Blanks the labels' existing text; of these four, only QRLabel22 is filled again in this
  // method.
  for (auto* c : {&recibo->QRLabel9(), &recibo->QRLabel20(), &recibo->QRLabel21(), &recibo->QRLabel22()})
    c->text.clear();
  const int nota = int(Q_Nota_Entrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat());
  // Each query is closed before its parameter changes and then reopened, so its rows belong to
  // this invoice.
  for (zorda::data::Query* q : {&recibo->Q_Recibo, &recibo->Q_Ordem_Compra, &recibo->Q_Executor, &recibo->Q_Autorizante}) {
    q->close();
    q->paramByName(QStringLiteral("sequencial_nota")).setAsInteger(nota);
    q->open();
  }
  // Has to come after the loop that clears the labels, or the name would be wiped.
  recibo->QRLabel22().text = login->current_user;
  // The number of copies is the only choice carried over from the print dialog, and it must be set
  // before Print.
  recibo->Report.copies = PrintDialog1.Choice.copies;
  recibo->Print();
}

namespace {

// The list on the invoice (every situation listed), then one of its print actions on it: how the
// demo launcher reaches the print screens, since no control of the list runs them.
void naListaDaNota(double nota, void (TF_Nota_Entrada_Novo::*acao)(TComponent*)) {
  F_Nota_Entrada_Novo = zorda::ui::create<TF_Nota_Entrada_Novo>(TApplication::current());
  TF_Nota_Entrada_Novo* f = F_Nota_Entrada_Novo;
  // The form's existing handler is kept so that the replacement can still run it first.
  TNotifyEvent mostra = f->OnShow;
  // The action runs from inside OnShow because showModalAndFree blocks until the list closes. The
  // filters are set after the original handler, so its defaults cannot overwrite them.
  f->OnShow = [f, mostra, nota, acao](TComponent* s) {
    if (mostra)
      mostra(s);
    f->ComboCampo->setItemIndex(0);
    for (TCheckBox* c : {f->cbAbertas, f->cbAdvertencias, f->cbDivergentes, f->cbCanceladas, f->cbDenegadas, f->cbFechadas,
                         f->cbAgAnalise, f->cbAnalisado})
      c->setChecked(true);
    f->DataInicialEd->setDate(QDate(2000, 1, 1));
    // The search must run before locate, which looks only among the rows loaded. If the invoice is
    // not there, no action runs and the list simply stays open.
    f->btnLocaliza->Click();
    if (f->Q_Nota_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota))
      (f->*acao)(f);
  };
  showModalAndFree(f);
}

// The three registrations differ in screen name and action. Here a key of "1091" becomes the
// number 1091, the list locates that invoice, and b_imprime_notaClick opens the dialog on it.
const ScreenRegistration registroImpressao({QStringLiteral("TF_Nota_Entrada_Impressao"),
                                            {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                            {QStringLiteral("1091")},
                                            [](const QStringList& k) {
                                              naListaDaNota(screenKeyNumber(k[0]), &TF_Nota_Entrada_Novo::b_imprime_notaClick);
                                            }});
const ScreenRegistration registroNotaUnica({QStringLiteral("TF_Rel_Nota_Entrada_Unica"),
                                            {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                            {QStringLiteral("1091")},
                                            [](const QStringList& k) {
                                              naListaDaNota(screenKeyNumber(k[0]), &TF_Nota_Entrada_Novo::BtnImprime1Click);
                                            }});
const ScreenRegistration registroRecibo({QStringLiteral("TF_Relatorio_Recibo_Nota"),
                                         {QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")},
                                         {QStringLiteral("1091")},
                                         [](const QStringList& k) {
                                           naListaDaNota(screenKeyNumber(k[0]), &TF_Nota_Entrada_Novo::b_reciboClick);
                                         }});

}  // namespace

}  // namespace zorda::purchasing::inbound
