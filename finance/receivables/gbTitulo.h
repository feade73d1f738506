#pragma once
// The boleto object the composition fills (one per title): payee with its bank account, payer,
// guarantor, dates, values, wallet, species and instruction lines, under the property names the
// composition uses. Calcula() draws the nosso número's digit, the bar code and the digitable line
// through the boleto engine (Boleto.h); GerarPDF() renders the A4 page.

#include "finance/receivables/Boleto.h"
#include "finance/receivables/zorda_receivables_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zorda::receivables {

enum class TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum class TEspecieDocumento { edRecibo, edDuplicataMercantil, edDuplicataMercantialIndicacao, edFatura };
enum class TAceiteDocumento { adNao, adSim };
enum class TSimNao { aNao, aSim };

struct ZORDA_RECEIVABLES_EXPORT TgbEndereco {
  QString Rua, Complemento, Bairro, Cidade, Estado, CEP;
};

struct ZORDA_RECEIVABLES_EXPORT TgbBanco {
  QString Codigo;
};

struct ZORDA_RECEIVABLES_EXPORT TgbContaBancaria {
  TgbBanco Banco;
  QString CodigoAgencia, DigitoAgencia, NumeroConta, DigitoConta, TipoConta;
  QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente,
      DigitoContaCorrespondente;
  QString UsoBanco, CIP, BoletoResponsabilidade = QStringLiteral("B"), PostoAgencia;
  int ImprimirDigitoBoleto = 0;
  int NossoNumeroRegraPadrao = 0;
  QString TipoContrato, NumeroContrato, DigitoContrato;
};

struct ZORDA_RECEIVABLES_EXPORT TgbCedente {
  QString Nome, RazaoSocial, NumeroCPFCGC, EnderecoCedente, IdentificacaoEmpresa, CodigoEmpresaBanco;
  QString CodigoCedente, DigitoCodigoCedente, CodigoConvenio;
  bool Cedente7posicoes = false;
  int LinhaDigitavelRecibPagador = 0;
  TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaFisica;
  TgbEndereco Endereco;
  TgbContaBancaria ContaBancaria;
};

struct ZORDA_RECEIVABLES_EXPORT TgbSacado {
  QString Nome, NumeroCPFCGC;
  TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaFisica;
  TgbEndereco Endereco;
};

struct ZORDA_RECEIVABLES_EXPORT TgbCodigoBarra {
  QString Codigo;          // 44 digits
  QString LinhaDigitavel;  // 47 digits
};

class ZORDA_RECEIVABLES_EXPORT TgbTitulo {
 public:
  // Design-time values of the form's boleto object.
  QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
  TgbCedente Cedente;
  TgbSacado Sacado;
  TgbSacado SacadorAvalista;
  QDate DataVencimento, DataDocumento, DataDesconto, DataAbatimento;
  QDateTime DataProcessamento;
  QString DataJuliana, Parcela, NumeroDocumento, NossoNumero, Carteira;
  int TipoIdentificadorBoleto = 4;
  int CobrancaRegistrada = 1;
  double ValorDocumento = 0, ValorDesconto = 0, ValorAbatimento = 0, ValorMoraJuros = 0, ValorDescontoAbatimento = 0;
  int GeraObsevacaoPadraoVariaveis = 0;
  QStringList Instrucoes;
  TEspecieDocumento EspecieDocumento = TEspecieDocumento::edRecibo;
  TAceiteDocumento AceiteDocumento = TAceiteDocumento::adNao;
  TSimNao ImprimeComprovanteEntrega = TSimNao::aNao;
  TgbCodigoBarra CodigoBarra;
  QString DigitoNossoNumero, NossoNumeroImpresso;

  // The name the refusals give the title ("Título <número>").
  QString Titulo;

  // The bank whose layout composes the boleto: the correspondent bank when the account has one.
  QString BancoDoBoleto() const;
  // The fields of the bank's layout that do not depend on the nosso número, the value and the due
  // date; raises ErroBoleto for what cannot be composed exactly.
  void ValidaSemNossoNumero() const;
  // Digit, bar code and digitable line; each checked (ValidaCodigoBarras / ValidaLinhaDigitavel, the
  // line rebuilding the bar code) before it is handed back. Raises ErroBoleto.
  void Calcula();
  // Writes the A4 PDF into `pasta` as "Tit" + nosso número + document number + the digits of the
  // current date and time + ".pdf"; returns its path and the instruction lines as printed.
  // Operation "X" only produces the file.
  QString GerarPDF(const QString& Operacao, const QString& Origem, const QString& pasta, QStringList& linhasImpressas);
  PaginaBoleto Pagina() const;
  // The instruction lines of what depends on the day of payment: the discount until DataDesconto,
  // the abatement until DataAbatimento and the daily interest after the due date.
  QStringList InstrucoesDeValores() const;
  // Prints the A4 page on the page printer, without preview (empty name: the default printer).
  void Imprimir(const QString& impressora = QString()) const;

 private:
  DadosBancoBoleto dadosBanco() const;
};

}  // namespace zorda::receivables
