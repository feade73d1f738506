// The boleto form behind the e-document manager's boleto steps: the documents step ("Documentos",
// duplicates of the standard layout and boletos to preview) and the boletos generated right after a
// send. The manager knows the form only through its seam; this library installs it when it loads.
#include "edoc/U_eDoc.h"
#include "finance/receivables/PlugBoleto.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "platform/ui/component.h"

namespace zorda::receivables {

namespace {

TOperacaoBoleto operacaoDoFormulario(zorda::edoc::TOperacaoBoleto op) {
  switch (op) {
    case zorda::edoc::TOperacaoBoleto::opEnviar:
      return TOperacaoBoleto::opEnviar;
    case zorda::edoc::TOperacaoBoleto::opReenviar:
      return TOperacaoBoleto::opReenviar;
    case zorda::edoc::TOperacaoBoleto::opVisualizar:
      break;
  }
  return TOperacaoBoleto::opVisualizar;
}

// One form per step: created as the application's form, its queries closed and the form freed when
// the manager lets it go.
class FormularioBoletoGerenciador : public zorda::edoc::FormularioBoletoEDoc {
 public:
  FormularioBoletoGerenciador()
      : form_(zorda::ui::create<TF_eDocImpressaoBoleto>(zorda::ui::TApplication::current())) {}
  ~FormularioBoletoGerenciador() override {
    for (zorda::data::Query* q : {&form_->Q_Impressao_Boleto_Laser, &form_->Q_Impressao_Boleto_Avulsa_Laser, &form_->Q_Parametros,
                                  &form_->Q_ParametrosFinanceiro, &form_->Q_DadosCedente, &form_->Q_AgenciaBoleto,
                                  &form_->Q_Observacao_Banco, &form_->Q_Duplicata})
      q->close();
    form_->Free();
  }
  bool GerenciarGeracaoBoleto(zorda::edoc::TOperacaoBoleto operacao, bool enviar, bool somenteLinhaDigitavel) override {
    form_->Empresa = Empresa;
    form_->setEnviaBoletoApenasSeNaoExistir(EnviaBoletoApenasSeNaoExistir ? 1 : 0);
    return form_->GerenciarGeracaoBoleto(operacaoDoFormulario(operacao), enviar, somenteLinhaDigitavel);
  }
  // The standard duplicate report of the invoices under key 8, on screen when there is any.
  void visualizarDuplicatas() override {
    form_->Q_Duplicata.close();
    form_->Q_Duplicata.open();
    if (!form_->Q_Duplicata.isEmpty())
      form_->ppRpDuplicata()->preview();
    form_->Q_Duplicata.close();
  }

 private:
  TF_eDocImpressaoBoleto* form_;
};

}  // namespace

void InstalaFormularioBoletoGerenciador() {
  zorda::edoc::fabricaFormularioBoleto = [] { return std::make_unique<FormularioBoletoGerenciador>(); };
  // The PlugBoleto path's calls of the boleto registration service.
  zorda::edoc::plugBoletoEDoc.incluir = [](zorda::data::DataSet& titulos, zorda::data::Query* observacao, zorda::ui::TRichEdit* log) {
    IncluirBoletosPlugBoleto(titulos, observacao, log);
  };
  zorda::edoc::plugBoletoEDoc.gerarPdf = [](zorda::data::DataSet& titulos, const QString& origem, const QString& texto,
                                            const QString& tela) { GerarPdfBoletosPlugBoleto(titulos, origem, tela, texto); };
  zorda::edoc::plugBoletoEDoc.imprimirLote = [](zorda::data::DataSet& titulos, const QString& acao, const QString& pasta,
                                                zorda::ui::TRichEdit* log) { ImprimirLoteBoletosPlugBoleto(titulos, acao, log, pasta); };
}

void RemoveFormularioBoletoGerenciador() {
  zorda::edoc::fabricaFormularioBoleto = nullptr;
  zorda::edoc::plugBoletoEDoc = {};
}

}  // namespace zorda::receivables
