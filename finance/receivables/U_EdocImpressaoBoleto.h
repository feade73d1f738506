#pragma once
// The boleto generation form "Detalhe Nota Faturada" (TF_eDocImpressaoBoleto), never shown: callers
// create it, set its public fields, fill ZORDA.CLAUSULA_IN (key 9 invoices for origin "A", key 10
// titles for origin "M"), call one operation and release it. For every open collection title of the
// boleto query it draws the nosso número (ZORDA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO, which commits
// the caller's transaction), composes the boleto, renders the PDF into the private temporary folder,
// stores it in ZORDA_FIN.TITULO_RECEBER_BOLETO with the digitable line on the title, and at the end
// merges the run's boletos into "Merge.pdf" and opens or prints it (not for billing).
//
// Before the first nosso número is drawn every title to generate is checked for what does not depend
// on it (bank layout, agency, account, wallet, value, due date, the COM-component accounts): a bad
// title refuses the run with nothing drawn. Runs from the title screens check each boleto against the
// homologated parameters of its account and species (U_HomologacaoBoleto.h).

#include "finance/receivables/gbTitulo.h"
#include "finance/receivables/zorda_receivables_export.h"
#include "framework/C_Filter.h"
#include "platform/data/query.h"
#include "platform/printing/report.h"

#include <QDate>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace zorda::ui {
class TApplication;
}

namespace zorda::receivables {

enum class TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// Whether the address warnings of the boleto e-mails were written to the e-document log in this run
// (reset when the generation form is created).
ZORDA_RECEIVABLES_EXPORT extern bool AvisoNotificacaoExibido;

// The exception class of the by-name print dispatch ("erro tratado").
class ZORDA_RECEIVABLES_EXPORT ErroCarregandoDll : public std::runtime_error {
 public:
  explicit ErroCarregandoDll(const QString& text) : std::runtime_error(text.toStdString()) {}
};

class ZORDA_RECEIVABLES_EXPORT TF_eDocImpressaoBoleto : public zorda::framework::TFilter {
 public:
  explicit TF_eDocImpressaoBoleto(zorda::ui::TComponent* owner);
  ~TF_eDocImpressaoBoleto() override;
  const char* className() const override { return "TF_eDocImpressaoBoleto"; }

  // ---- public fields
  int Faturamento = 0;
  int Imprimir = 1;
  double Empresa = 0;
  double ID_SERASA_PEFIN_ITEM = 0;
  bool ImpressaoBoletoPelaTelaTituloReceber = false;
  // Set by the title list for a batch of runs: the runs neither restart the list of titles checked for
  // homologation nor preview the divergences; the list prints them once at the end.
  bool ImpressaoEmLote = false;
  void setEnviaBoletoApenasSeNaoExistir(int valor) { FEnviaBoletoApenasSeNaoExistir = valor; }
  int EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }

  // ---- state of a run
  double Seq_Titulo = 0, Codigo_Banco = 0;
  QString NumeroBoletoTitulo;
  QVariant Banco_Correspondente, conta_correspondente;
  double banco_NN = 0, sequencial_conta = 0;
  QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
  int ObservacaoValorAbatimento = 0, ObservacaoDiasProtesto = 0;
  QString V_DadosAgenciaBoleto, V_PostoAgencia, V_ObservacaoBoleto;
  bool VDivergenciaHomologacao = false;

  // ---- components
  zorda::data::Query Q_Impressao_Boleto_Laser;
  zorda::data::Query Q_Impressao_Boleto_Avulsa_Laser;
  zorda::data::Query Q_Parametros;
  zorda::data::Query Q_ParametrosFinanceiro;
  zorda::data::Query Q_DadosCedente;
  zorda::data::Query Q_AgenciaBoleto;
  zorda::data::Query Q_Observacao_Banco;
  zorda::data::Query Q_Duplicata;
  TgbTitulo gbBoleto;

  // ---- operations
  bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);
  bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                   const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel);
  QString carregarBoleto(double SequencialTitulo);
  bool ExisteBoletoGerado(double SequencialTitulo);
  QString GerarNossoNumero();
  // Queues the boleto e-mail of a title to its customer's financial addresses ('FI', joined by ";")
  // with the PDF (Caminho, or the newest stored boleto when empty) attached. True when there is
  // nothing to send (Enviar False, a company without boleto e-mails, no e-mail data) or the queue took
  // it; False when the queue failed or the sender or the recipients are missing (the e-document
  // manager's log warns of those once per run).
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
  bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return GerarNotificacaoEnvioBoleto(SequencialTitulo, QString(), Enviar);
  }

  // Output side.
  bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
  bool ImprimeBoletosGerados(const QStringList& Boletos);
  // The standard duplicate report over the invoices under key 8 (two copies per band).
  std::unique_ptr<zorda::printing::Report> ppRpDuplicata();

  // The laser run of the billed-invoice boleto form ("Impressão a &Laser"). PreparaBoletosNotas opens
  // the boleto query on the open titles of the invoices that `criterio` selects (a condition on the
  // query's columns, "t."), of `banco` (0: every bank), valued at the index of `dataBase`.
  // ImprimeBoletosNotas composes and checks every title before the first nosso número is drawn (a
  // bank without a layout, a COM-component account or a field that does not fit refuses the run with
  // nothing drawn), then per title draws and commits the number, runs the range warning and prints
  // the A4 page on the page printer.
  void PreparaBoletosNotas(const QString& criterio, double banco, const QDate& dataBase);
  void ImprimeBoletosNotas(const QString& impressora = QString());
  // The billed-invoice form's rules where they differ from the generation run's: the METODO_E lines
  // and their order, the fine written plainly, five observation markers, the payer's and guarantor's
  // documents through FormataNumero15.
  bool RegrasNotaFaturada = false;

  // The composition of the current row of the boleto query into gbBoleto (fresh for each title).
  void ComporBoleto(int OpcaoValor, const QString& Origem);
  QString SubstituiVariaveisObservacao(const QString& texto, int gerarObsPadraoVariaveis, int OpcaoValor);

  void FormCreate(zorda::ui::TComponent* Sender) override;

 private:
  int FEnviaBoletoApenasSeNaoExistir = 0;
  std::unique_ptr<zorda::printing::ReportRowSource> fonteDuplicata_;
  QString sql_boleto_laser, sql_boleto_avulso;
  int opcaoValor_ = 0;
  QString observacaoSubstituida_;

  [[noreturn]] void falha(const QString& texto);
  void abreAgencia();
  void preparaTituloNota();
  void selecionaTitulo();
  void avisaFaixaNN();
  void preVerifica(bool regerar);
  void GravarBoletoGerado(const QString& caminho, const QString& Origem, const QStringList& linhasImpressas,
                          const QString& localPagamento, const QStringList& linhasInstrucao, const QString& linhaDigitavel,
                          const QString& Justificativa, double valor, double titulo);
  QString tituloCorrente() const;
};

// Installs into billing the generation of the boletos of a billed load (at library load), or removes it.
ZORDA_RECEIVABLES_EXPORT void InstalaGeracaoBoletosFaturamento(zorda::ui::TApplication* app);
ZORDA_RECEIVABLES_EXPORT void RemoveGeracaoBoletosFaturamento(zorda::ui::TApplication* app);
// Installs this form behind the e-document manager's boleto steps (at library load), or removes it.
ZORDA_RECEIVABLES_EXPORT void InstalaFormularioBoletoGerenciador();
ZORDA_RECEIVABLES_EXPORT void RemoveFormularioBoletoGerenciador();

}  // namespace zorda::receivables
