// The boleto object: from the composed properties to the bank's digits and the page.
#include "finance/receivables/gbTitulo.h"

#include "framework/rotinas/Rotinas.h"
#include "platform/printing/report.h"

#include <QDir>
#include <QLocale>

namespace zorda::receivables {

QString TgbTitulo::BancoDoBoleto() const {
  const QString correspondente = Cedente.ContaBancaria.BancoCorrespondente.trimmed();
  const QString banco = correspondente.isEmpty() ? Cedente.ContaBancaria.Banco.Codigo.trimmed() : correspondente;
  bool numero = false;
  const int codigo = banco.toInt(&numero);
  return numero ? QString::number(codigo).rightJustified(3, u'0') : banco;
}

DadosBancoBoleto TgbTitulo::dadosBanco() const {
  const TgbContaBancaria& c = Cedente.ContaBancaria;
  const bool correspondente = !c.BancoCorrespondente.trimmed().isEmpty();
  DadosBancoBoleto d;
  d.banco = BancoDoBoleto();
  d.agencia = correspondente ? c.CodigoAgenciaCorrespondente : c.CodigoAgencia;
  d.conta = correspondente ? c.NumeroContaCorrespondente : c.NumeroConta;
  d.digitoConta = correspondente ? c.DigitoContaCorrespondente : c.DigitoConta;
  d.carteira = Carteira;
  d.convenio = Cedente.CodigoCedente;
  d.nossoNumero = NossoNumero;
  return d;
}

void TgbTitulo::ValidaSemNossoNumero() const {
  const DadosBancoBoleto d = dadosBanco();
  ValidaDadosBanco(d, Titulo);
  CentavosBoleto(ValorDocumento, Titulo, d.banco);
  FatorVencimento(DataVencimento, Titulo, d.banco);
}

void TgbTitulo::Calcula() {
  const DadosBancoBoleto d = dadosBanco();
  ValidaDadosBanco(d, Titulo);
  const qint64 centavos = CentavosBoleto(ValorDocumento, Titulo, d.banco);
  const int fator = FatorVencimento(DataVencimento, Titulo, d.banco);
  const NossoNumeroBoleto nn = CalculaNossoNumero(d, Titulo);
  const QString codigo = MontaCodigoBarras(d.banco, fator, centavos, nn.campoLivre);
  const QString linha = MontaLinhaDigitavel(codigo);
  ConfereBoleto(codigo, linha, Titulo, d.banco);
  if (!zorda::rotinas::ValidaCodigoBarras(codigo) || !zorda::rotinas::ValidaLinhaDigitavel(linha))
    throw ErroBoleto(QStringLiteral("Título ") + Titulo + QStringLiteral(": banco ") + d.banco +
                     QStringLiteral(", código de barras ou linha digitável não confere."));
  DigitoNossoNumero = nn.digito;
  NossoNumeroImpresso = nn.impresso;
  CodigoBarra.Codigo = codigo;
  CodigoBarra.LinhaDigitavel = linha;
}

QStringList TgbTitulo::InstrucoesDeValores() const {
  // Amounts in whole cents (rounded on their decimal digits), written "R$ 1.234,56".
  const auto centavos = [](double v) { return CentavosDoValor(v); };
  const auto reais = [](qint64 c) {
    return QStringLiteral("R$ ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(c / 100) + u',' +
           QString::number(c % 100).rightJustified(2, u'0');
  };
  const auto ate = [](const QDate& d) {
    return d.isValid() ? QStringLiteral(" para pagamento até ") + d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
  };
  QStringList linhas;
  if (const qint64 c = centavos(ValorDesconto); c > 0)
    linhas << QStringLiteral("Conceder desconto de ") + reais(c) + ate(DataDesconto) + u'.';
  if (const qint64 c = centavos(ValorAbatimento); c > 0 && DataAbatimento.isValid())
    linhas << QStringLiteral("Conceder abatimento de ") + reais(c) + ate(DataAbatimento) + u'.';
  if (const qint64 c = centavos(ValorMoraJuros); c > 0)
    linhas << QStringLiteral("Após o vencimento cobrar juros de mora de ") + reais(c) + QStringLiteral(" por dia de atraso.");
  return linhas;
}

PaginaBoleto TgbTitulo::Pagina() const {
  PaginaBoleto p;
  p.banco = BancoDoBoleto();
  {
    // The bank code's own digit: modulus 11, weights 2..9 from the right, 10 and 11 give 0.
    int soma = 0, peso = 2;
    for (int i = p.banco.size() - 1; i >= 0; --i) {
      soma += p.banco.at(i).digitValue() * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int dv = 11 - soma % 11;
    p.digitoBanco = QString::number(dv >= 10 ? 0 : dv);
  }
  p.linhaDigitavel = FormataLinhaDigitavel(CodigoBarra.LinhaDigitavel);
  p.codigoBarras = CodigoBarra.Codigo;
  p.localPagamento = LocalPagamento;
  p.cedente = Cedente.RazaoSocial.isEmpty() ? Cedente.Nome : Cedente.RazaoSocial;
  p.cedenteDocumento = Cedente.NumeroCPFCGC;
  p.cedenteEndereco = Cedente.EnderecoCedente.isEmpty()
                          ? (Cedente.Endereco.Rua + (Cedente.Endereco.Complemento.isEmpty() ? QString() : QStringLiteral(" ") + Cedente.Endereco.Complemento))
                                .trimmed()
                          : Cedente.EnderecoCedente;
  // The agency and account the bar code carries: the correspondent's when the account has one.
  const TgbContaBancaria& c = Cedente.ContaBancaria;
  const bool correspondente = !c.BancoCorrespondente.trimmed().isEmpty();
  const DadosBancoBoleto d = dadosBanco();
  const QString digitoAgencia = correspondente ? c.DigitoAgenciaCorrespondente : c.DigitoAgencia;
  p.agenciaCodigoCedente = d.agencia + (digitoAgencia.isEmpty() ? QString() : u'-' + digitoAgencia) + u'/' + d.conta +
                           (d.digitoConta.isEmpty() ? QString() : u'-' + d.digitoConta);
  p.nossoNumero = NossoNumeroImpresso;
  p.numeroDocumento = NumeroDocumento;
  switch (EspecieDocumento) {
    case TEspecieDocumento::edDuplicataMercantil: p.especieDocumento = QStringLiteral("DM"); break;
    case TEspecieDocumento::edDuplicataMercantialIndicacao: p.especieDocumento = QStringLiteral("DMI"); break;
    case TEspecieDocumento::edFatura: p.especieDocumento = QStringLiteral("FAT"); break;
    case TEspecieDocumento::edRecibo: p.especieDocumento = QStringLiteral("RC"); break;
  }
  p.aceite = AceiteDocumento == TAceiteDocumento::adSim ? QStringLiteral("S") : QStringLiteral("N");
  p.carteira = Carteira;
  p.dataDocumento = DataDocumento;
  p.dataProcessamento = DataProcessamento.date();
  p.vencimento = DataVencimento;
  p.valor = ValorDocumento;
  // The deduction and addition boxes are the cashier's to fill on the day of payment. A discount for
  // paying until a date, an abatement with a date and the daily interest depend on that day, so they
  // are stated as instructions above the title's own and their boxes stay empty; the abatement owed
  // whatever the day (the instructions' abatement, an abatement without a date) is printed.
  p.desconto = 0;
  p.abatimento =
      double(ValorEmCasas(ValorDescontoAbatimento, 4) + (DataAbatimento.isValid() ? 0 : ValorEmCasas(ValorAbatimento, 4))) / 10000;
  p.moraJuros = 0;
  p.instrucoes = InstrucoesDeValores() + Instrucoes;
  p.sacado = Sacado.Nome;
  p.sacadoDocumento = Sacado.NumeroCPFCGC;
  p.sacadoEndereco = (Sacado.Endereco.Rua + QStringLiteral(" - ") + Sacado.Endereco.Bairro);
  p.sacadoCidade = Sacado.Endereco.CEP + QStringLiteral(" - ") + Sacado.Endereco.Cidade + u'/' + Sacado.Endereco.Estado;
  p.sacadorAvalista = SacadorAvalista.Nome.isEmpty() ? QString() : SacadorAvalista.Nome + QStringLiteral(" - ") + SacadorAvalista.NumeroCPFCGC;
  if (p.banco == QLatin1String("104"))
    p.variante = PaginaBoleto::Variante::Caixa104;
  else if (p.banco == QLatin1String("021"))
    p.variante = PaginaBoleto::Variante::Banco021;
  else if (p.banco == QLatin1String("399") && CobrancaRegistrada == 0)
    p.variante = PaginaBoleto::Variante::Hsbc399SemRegistro;
  return p;
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString&, const QString& pasta, QStringList& linhasImpressas) {
  QString digitos = DataProcessamento.isValid() ? DataProcessamento.toString(QStringLiteral("ddMMyyyyhhmmsszzz"))
                                                : QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmsszzz"));
  QString nome = QStringLiteral("Tit") + NossoNumero + NumeroDocumento + digitos + QStringLiteral(".pdf");
  nome.replace(u'/', u'_');
  const QString caminho = QDir(pasta).filePath(nome);
  if (Operacao == QLatin1String("X"))
    GravaPdfBoleto(Pagina(), caminho);
  linhasImpressas = Pagina().instrucoes;
  return caminho;
}

void TgbTitulo::Imprimir(const QString& impressora) const {
  zorda::printing::sendPagesToPrinter(PaginasBoleto(Pagina()), impressora, 1, QStringLiteral("Boleto ") + NossoNumero);
}

}  // namespace zorda::receivables
