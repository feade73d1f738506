// The composition of one boleto: the current row of the boleto query into the boleto object, with the
// rules that differ per bank, and the placeholders of the bank's observation text.
#include "finance/receivables/U_EdocImpressaoBoleto.h"

#include "finance/receivables/U_EdocImpressaoBoleto_sql.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"

#include <QDateTime>
#include <cmath>

namespace zorda::receivables {

using zorda::framework::novaQuery;

namespace {

QString texto(const zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asString(); }
double numero(const zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).asFloat(); }
bool nulo(const zorda::data::Query& q, const char* campo) { return q.fieldByName(QString::fromLatin1(campo)).isNull(); }

QString codigo(double v) { return QString::number(v, 'f', v == std::floor(v) ? 0 : 2); }

// The workstation's decimal separator (pt-BR); the mask's two places taken from every decimal the
// NUMBER holds, halves away from zero (a daily interest of 1,0050 is 1,01).
QString formata(double v, bool milhar) {
  return zorda::data::formatDecimal(ora::Exact::fromNumber(v), milhar ? QStringLiteral(",0.00") : QStringLiteral("####0.00"));
}
QString formata00(double v) { return formata(v, false); }   // "####0.00"
// A number in its plain form: no thousands separator, the decimal comma only when it has decimals.
QString simples(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }
QString formataMilhar(double v) { return formata(v, true); } // ",0.00"

// A code read as a number and zero-padded to its mask; refused (as a composition error) when it is none.
QString mascara(const QString& valor, int digitos, const QString& titulo, const QString& banco, const QString& campo) {
  const QString v = valor.trimmed();
  bool ok = false;
  const qlonglong n = v.isEmpty() ? 0 : v.toLongLong(&ok);
  if (!v.isEmpty() && (!ok || n < 0))
    throw ErroBoleto(QStringLiteral("Título ") + titulo + QStringLiteral(": banco ") + banco + QStringLiteral(", ") + campo +
                     QStringLiteral(" \"") + v + QStringLiteral("\" contém caracteres que não são dígitos."));
  return QString::number(n).rightJustified(digitos, u'0');
}

// "#00000000000000" of the digits, "000000000000000" without any.
QString somenteDigitosCNPJ(const QString& t) {
  QString d;
  for (QChar c : t)
    if (c.isDigit()) d += c;
  if (d.isEmpty()) return QStringLiteral("000000000000000");
  return d.rightJustified(14, u'0');
}

}  // namespace

QString TF_eDocImpressaoBoleto::SubstituiVariaveisObservacao(const QString& original, int gerarObs, int OpcaoValor) {
  const auto& q = Q_Impressao_Boleto_Laser;
  QString t = original;
  const QString chave = codigo(numero(q, "SEQUENCIAL_TITULO_RECEBER"));
  auto troca = [&t](const QString& marca, const std::function<QString()>& valor) {
    if (!t.contains(marca)) return;
    try {
      t.replace(marca, valor());
    } catch (...) {
      // a failing lookup leaves the text as it was
    }
  };
  auto consulta = [&](const QString& sqlTexto, int coluna) -> QString {
    auto c = novaQuery(sqlTexto);
    c->paramByName(QStringLiteral("T")).setAsString(chave);
    c->open();
    return c->isEmpty() ? QString() : c->field(coluna).asString();
  };
  troca(QStringLiteral("<numero nota>"), [&] { return consulta(sql::numeroNotaTitulo(), 0); });
  troca(QStringLiteral("<numero pedido>"), [&] { return consulta(sql::numeroPedidoTitulo(), 0); });
  troca(QStringLiteral("<codigo cliente>"), [&] { return consulta(sql::clienteAgenteTitulo(), 0); });
  troca(QStringLiteral("<codigo agente>"), [&] { return consulta(sql::clienteAgenteTitulo(), 1); });
  if (RegrasNotaFaturada) {
    // The billed-invoice form: the abatement sentence whenever there is an amount, the fine plainly.
    troca(QStringLiteral("<valor abatimento>"), [&] {
      const double v = numero(q, "DESCONTO_ABATIMENTO");
      if (v <= 0) return QString();
      return QStringLiteral(" Conceder Abatimento de R$") + formataMilhar(v) + QStringLiteral(" sobre o Valor do Título");
    });
    troca(QStringLiteral("<valor_multa>"), [&] { return simples(numero(q, "VALOR_MULTA")); });
    // The account's other markers are the engine's, as the generation run writes them.
  }
  ObservacaoValorAbatimento = t.contains(QStringLiteral("<valor abatimento>")) ? 1 : 0;
  troca(QStringLiteral("<valor abatimento>"), [&] {
    const double v = numero(q, "DESCONTO_ABATIMENTO");
    if (gerarObs != 1) return formataMilhar(v);
    if (v <= 0 || OpcaoValor != 0) return QString();
    return QStringLiteral(" Conceder Abatimento de R$") + formataMilhar(v) + QStringLiteral(" sobre o Valor do Título");
  });
  troca(QStringLiteral("<valor_multa>"), [&] { return formata00(numero(q, "VALOR_MULTA")); });
  ObservacaoDiasProtesto = t.contains(QStringLiteral("<dias protesto>")) ? 1 : 0;
  troca(QStringLiteral("<dias protesto>"), [&] {
    const double dias = numero(q, "DIAS_PROTESTO");
    if (gerarObs != 1) return codigo(dias);
    if (dias <= 0) return QString();
    return QStringLiteral("Sujeito a Protesto após ") + codigo(dias) + QStringLiteral(" dias do Vencimento");
  });
  troca(QStringLiteral("<valor multa>"), [&] { return formata00(numero(q, "VALOR_MULTA")); });
  troca(QStringLiteral("<multa>"), [&] { return formata00(numero(q, "MULTA")); });
  troca(QStringLiteral("<percentual multa>"), [&] { return formata00(numero(q, "MULTA")); });
  troca(QStringLiteral("<valor mora diaria>"), [&] { return formata00(numero(q, "MORA_DIARIA")); });
  troca(QStringLiteral("<percentual mora diaria>"), [&] { return formata00(numero(q, "PERCENTUAL_MORA_DIARIA")); });
  troca(QStringLiteral("<valor desconto>"), [&] { return formata00(numero(q, "VALOR_DESCONTO")); });
  troca(QStringLiteral("<percentual desconto>"), [&] { return formata00(numero(q, "DESCONTO")); });
  troca(QStringLiteral("<data desconto>"), [&] {
    return nulo(q, "DATA_DESCONTO") ? QString() : q.fieldByName(QStringLiteral("DATA_DESCONTO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
  });
  troca(QStringLiteral("<data protesto>"), [&] { return texto(q, "DATA_PROTESTO"); });
  return t;
}

void TF_eDocImpressaoBoleto::ComporBoleto(int OpcaoValor, const QString&) {
  const auto& q = Q_Impressao_Boleto_Laser;
  // A fresh boleto for every title: nothing of the previous title is carried over.
  gbBoleto = TgbTitulo();
  TgbTitulo& b = gbBoleto;
  observacaoSubstituida_.clear();
  ObservacaoValorAbatimento = 0;
  ObservacaoDiasProtesto = 0;
  const int banco = static_cast<int>(Codigo_Banco);
  const QString titulo = texto(q, "NUMERO_TITULO").trimmed().isEmpty() ? codigo(numero(q, "SEQUENCIAL_TITULO_RECEBER"))
                                                                       : texto(q, "NUMERO_TITULO").trimmed();
  b.Titulo = titulo;
  const QString bancoTexto = codigo(Codigo_Banco);

  // 2. place of payment
  b.LocalPagamento = texto(q, "LOCAL_PAGAMENTO");
  if (nulo(q, "LOCAL_PAGAMENTO"))
    b.LocalPagamento = banco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : texto(q, "CIDADE");
  // 3.
  b.Cedente.LinhaDigitavelRecibPagador = static_cast<int>(numero(q, "LINHA_DIGITAVEL_RECIB_PAGADOR"));
  b.DataVencimento = q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
  b.DataJuliana = texto(q, "VENCIMENTO_JULIANO");
  b.Parcela = texto(q, "PARCELA");
  b.TipoIdentificadorBoleto = static_cast<int>(numero(q, "TIPO_IDENTIFICADOR_BOLETO"));
  b.CobrancaRegistrada = static_cast<int>(numero(q, "COBRANCA_REGISTRADA"));
  // 4.
  b.Cedente.ContaBancaria.Banco.Codigo = (banco == 107 || banco == 741) ? QStringLiteral("237") : bancoTexto;
  // 5.
  b.Cedente.Nome = texto(q, "NOME_CEDENTE").isEmpty() ? texto(Q_DadosCedente, "CEDENTE") : texto(q, "NOME_CEDENTE");
  if (banco == 604) b.Cedente.Nome = texto(q, "NOME_BENEFICIARIO");
  // 6.
  // The billed-invoice form writes the account's address as "street,number - district - city - UF - CEP: n".
  if (numero(q, "IMPRIME_ENDERECO_CEDENTE") == 1)
    b.Cedente.EnderecoCedente = texto(q, RegrasNotaFaturada ? "ENDERECO_CONTA_CEDENTE" : "ENDERECO_CEDENTE");
  // 7.
  b.Cedente.IdentificacaoEmpresa = texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
  b.Cedente.CodigoEmpresaBanco = texto(q, "CODIGO_EMPRESA_BANCO");
  // 8. (bank 1 included: its agreement code is CODIGO_EMPRESA_BANCO, as configured)
  const QString cedente = texto(q, "CODIGO_CEDENTE").trimmed();
  if (banco == 707) {
    b.Cedente.CodigoCedente = mascara(texto(q, "CODIGO_CEDENTE_DAYCOVAL"), 9, titulo, bancoTexto, QStringLiteral("código do cedente"));
    b.Cedente.DigitoCodigoCedente = texto(q, "DIGITO_CEDENTE_DAYCOVAL");
    b.Cedente.CodigoConvenio = texto(q, "OPERACAO_DAYCOVAL");
  } else if (banco == 224) {
    b.Cedente.CodigoCedente = mascara(cedente, 9, titulo, bancoTexto, QStringLiteral("código do cedente"));
    b.Cedente.DigitoCodigoCedente = texto(q, "DIGITO_CEDENTE");
    b.Cedente.CodigoConvenio = texto(q, "OPERACAO_DAYCOVAL");
  } else {
    b.Cedente.CodigoCedente = mascara(cedente, banco == 33 && cedente.size() <= 7 ? 7 : 9, titulo, bancoTexto,
                                      QStringLiteral("código do cedente"));
    b.Cedente.DigitoCodigoCedente = texto(q, "DIGITO_CEDENTE");
    b.Cedente.CodigoConvenio = texto(q, "CODIGO_EMPRESA_BANCO");
  }
  // 9.
  b.Cedente.Cedente7posicoes = banco == 104 && cedente.size() == 7;
  // 10.
  TgbContaBancaria& c = b.Cedente.ContaBancaria;
  c.NumeroConta = texto(q, "CONTA_CORRENTE_DEFAULT");
  c.DigitoConta = texto(q, "DIGITO_CONTA_CORRENTE_DEFAULT");
  c.TipoConta = texto(q, "TIPO_CONTA");
  c.BancoCorrespondente = (Banco_Correspondente.isNull() || !Banco_Correspondente.isValid()) ? QString() : codigo(Banco_Correspondente.toDouble());
  c.UsoBanco = texto(q, "USO_BANCO_COBRANCA");
  c.ImprimirDigitoBoleto = static_cast<int>(numero(q, "IMPRIME_DIGITO_VERIFICADOR"));
  c.CIP = texto(q, "CIP");
  c.NossoNumeroRegraPadrao = static_cast<int>(numero(q, "NOSSO_NUMERO_REGRA_PADRAO"));
  c.BoletoResponsabilidade = nulo(q, "BOLETO_RESPONSABILIDADE") ? QStringLiteral("B") : texto(q, "BOLETO_RESPONSABILIDADE");
  // 11.
  b.AceiteDocumento = texto(q, "ACEITE_COBRANCA") == QLatin1String("S") ? TAceiteDocumento::adSim : TAceiteDocumento::adNao;
  // 12.
  if (banco == 246 || banco == 643) b.Cedente.CodigoConvenio = texto(q, "CODIGO_CONVENIO_PAGAMENTO");
  // 13.
  if (banco == 453) {
    const QString id = texto(q, "IDENTIFICACAO_EMPRESA_COBRANCA");
    c.TipoContrato = id.mid(4, 2);
    c.NumeroContrato = id.mid(6, 7);
    c.DigitoContrato = id.mid(13, 1);
  }
  // 14.
  if (c.BancoCorrespondente == QLatin1String("320")) {
    b.Cedente.RazaoSocial = texto(Q_DadosCedente, "CEDENTE");
    b.Cedente.NumeroCPFCGC = zorda::rotinas::FormataNumero15(texto(Q_DadosCedente, "CGC"));
    b.Cedente.Endereco.Rua = texto(Q_DadosCedente, "ENDERECO");
    b.Cedente.Endereco.CEP = texto(Q_DadosCedente, "CEP").left(8);
    b.Cedente.Endereco.Bairro = texto(Q_DadosCedente, "BAIRRO");
    b.Cedente.Endereco.Cidade = texto(Q_DadosCedente, "CIDADE");
    b.Cedente.Endereco.Estado = texto(Q_DadosCedente, "UF").left(2);
  }
  // 15.
  if (c.Banco.Codigo == QLatin1String("399") && numero(q, "COBRANCA_REGISTRADA") == 0) {
    b.Cedente.Endereco.Rua = texto(q, "ENDERECO_CEDENTE");
    b.Cedente.Endereco.Complemento = texto(q, "COMPLEMENTO_CEDENTE");
  }
  // 16.
  if (Q_AgenciaBoleto.isActive() && !Q_AgenciaBoleto.isEmpty()) {
    const auto& a = Q_AgenciaBoleto;
    c.CodigoAgencia = texto(a, "CODIGO_AGENCIA_DEFAULT");
    c.DigitoAgencia = texto(a, "DIGITO_AGENCIA_DEFAULT");
    c.CodigoAgenciaCorrespondente = texto(a, "CODIGO_AGENCIA_CORRESPONDENTE");
    c.DigitoAgenciaCorrespondente = texto(a, "DIGITO_AGENCIA_CORRESPONDENTE");
    c.NumeroContaCorrespondente = texto(a, "NUMERO_CONTA_CORRESPONDENTE");
    c.DigitoContaCorrespondente = texto(a, "DIGITO_CONTA_CORRESPONDENTE");
    c.PostoAgencia = texto(a, "POSTO_AGENCIA");
    V_PostoAgencia = c.PostoAgencia;
    V_DadosAgenciaBoleto = QStringList{c.CodigoAgencia, c.DigitoAgencia, c.CodigoAgenciaCorrespondente, c.DigitoAgenciaCorrespondente,
                                       c.NumeroContaCorrespondente, c.DigitoContaCorrespondente}
                               .join(u'|');
  }
  Q_AgenciaBoleto.close();
  // 17.
  b.DataDocumento = q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
  // The generation run names its file by the number; the billed-invoice form prints it as it stands.
  b.NumeroDocumento = RegrasNotaFaturada ? texto(q, "NUMERO_TITULO") : zorda::framework::NomeArquivoValido(texto(q, "NUMERO_TITULO"));
  b.DataProcessamento = QDateTime::currentDateTime();
  b.NossoNumero = NumeroBoletoTitulo;
  // 18. wallet
  const bool semImpressao = nulo(q, "CARTEIRA_IMPRESSAO");
  const int registrada = static_cast<int>(numero(q, "COBRANCA_REGISTRADA"));
  const int tipoCobranca = static_cast<int>(numero(q, "TIPO_COBRANCA_CARTEIRA"));
  if (semImpressao) {
    if (banco == 453) b.Carteira = QStringLiteral("CS-46");
    else if (banco == 422 && Metodo_Faturamento == QLatin1String("METODO_H")) b.Carteira = QStringLiteral("02");
    else if (banco == 399) b.Carteira = registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    else if (banco == 741) b.Carteira = QStringLiteral("19");
    else b.Carteira = texto(q, "CARTEIRA");
  } else {
    if (banco == 741) b.Carteira = QStringLiteral("19");
    else if (banco == 399 && registrada == 1 && tipoCobranca == 0) b.Carteira = QStringLiteral("CSB");
    else if (banco == 399 && registrada == 0 && tipoCobranca == 0) b.Carteira = QStringLiteral("CNR");
    else b.Carteira = texto(q, "CARTEIRA_IMPRESSAO");
  }
  // 19. values
  const bool metodoCHE = Metodo_Faturamento == QLatin1String("METODO_C") || Metodo_Faturamento == QLatin1String("METODO_H") ||
                         Metodo_Faturamento == QLatin1String("METODO_E");
  b.ValorDocumento = numero(q, "VALOR");
  if (OpcaoValor != 2) {
    if (!metodoCHE) {
      b.DataDesconto = q.fieldByName(QStringLiteral("DATA_DESCONTO")).asDateTime().date();
      b.ValorDesconto = numero(q, "VALOR_DESCONTO");
    } else {
      b.ValorAbatimento = numero(q, "VALOR_DESCONTO");
      if (Metodo_Faturamento == QLatin1String("METODO_E")) b.DataAbatimento = q.fieldByName(QStringLiteral("DATA_DESCONTO")).asDateTime().date();
    }
    // The daily interest as a percentage of the value: the exact product of the two decimals over 100,
    // held as the boleto's money to four places, halves to even (750,00 at 0,018 % is 0,135 a day,
    // whose double product lay below the half cent; 999,99 at 0,0135 % is 0,13499865, held 0,1350).
    using zorda::data::Currency;
    b.ValorMoraJuros = Calculo_Mora == QLatin1String("METODO_C")
                           ? Currency::product({Currency::fromNumber(numero(q, "VALOR")), Currency::fromNumber(numero(q, "MORA_DIARIA"))},
                                               Currency::Rounding::HalfEven, Currency::kPlaces, 100)
                                 .toDouble()
                           : numero(q, "MORA_DIARIA");
  }
  // 20. instructions
  b.GeraObsevacaoPadraoVariaveis = 0;
  b.Instrucoes.clear();
  bool temObservacao = false;
  Q_Observacao_Banco.close();
  if (RegrasNotaFaturada) {
    // The billed-invoice form reads the observation of the account that numbers the title (the
    // correspondent's when it has one) under the title's own bank, or under 320 for that correspondent.
    Q_Observacao_Banco.paramByName(QStringLiteral("BANCO"))
        .setAsFloat(c.BancoCorrespondente == QLatin1String("320") ? 320 : Codigo_Banco);
    Q_Observacao_Banco.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setAsFloat(c.BancoCorrespondente.isEmpty() ? numero(q, "SEQ_CONTA_CORRENTE_DEFAULT") : numero(q, "SEQ_CONTA_CORRESPONDENTE"));
  } else {
    Q_Observacao_Banco.paramByName(QStringLiteral("BANCO"))
        .setAsFloat(c.BancoCorrespondente.isEmpty() ? Codigo_Banco : Banco_Correspondente.toDouble());
    Q_Observacao_Banco.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(numero(q, "SEQ_CONTA_CORRENTE_DEFAULT"));
  }
  Q_Observacao_Banco.open();
  if (!Q_Observacao_Banco.isEmpty() && !nulo(Q_Observacao_Banco, "OBSERVACAO_BOLETO")) {
    if (c.BancoCorrespondente != QLatin1String("320")) b.Instrucoes << QStringLiteral("  ");
    b.GeraObsevacaoPadraoVariaveis = static_cast<int>(numero(Q_Observacao_Banco, "GERAR_OBS_PADRAO_VARIAVEIS"));
    observacaoSubstituida_ =
        SubstituiVariaveisObservacao(texto(Q_Observacao_Banco, "OBSERVACAO_BOLETO"), b.GeraObsevacaoPadraoVariaveis, OpcaoValor);
    b.Instrucoes << observacaoSubstituida_;
    temObservacao = true;
  }
  V_ObservacaoBoleto = Q_Observacao_Banco.isEmpty() ? QString() : texto(Q_Observacao_Banco, "OBSERVACAO_BOLETO");
  Q_Observacao_Banco.close();
  // 21. species
  const QString especie = texto(q, "ESPECIE_BOLETO").trimmed();
  if (especie == QLatin1String("DM")) b.EspecieDocumento = TEspecieDocumento::edDuplicataMercantil;
  else if (especie == QLatin1String("DMI")) b.EspecieDocumento = TEspecieDocumento::edDuplicataMercantialIndicacao;
  // 22. fixed blocks by billing method
  if (Metodo_Faturamento == QLatin1String("METODO_B") && numero(q, "EMPRESA_LOCAL") == 1) {
    b.Instrucoes << QStringLiteral("  ");
    b.Instrucoes << (numero(q, "VALOR") > 300 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                               : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"));
    b.Instrucoes << QStringLiteral("  ");
    b.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + texto(Q_DadosCedente, "CGC");
    b.Instrucoes << QStringLiteral("  ");
    if (!temObservacao) b.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
    b.Instrucoes << QStringLiteral("(") + texto(q, "CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ") +
                        codigo(numero(q, "NOTA_SAIDA")) + QStringLiteral(")");
  } else if (Metodo_Faturamento == QLatin1String("METODO_E") && !temObservacao) {
    if (banco == 453) {
      b.EspecieDocumento = TEspecieDocumento::edFatura;
      if (OpcaoValor != 2)
        b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") +
                            (RegrasNotaFaturada ? simples(numero(q, "MULTA")) : formata00(numero(q, "MULTA"))) + QStringLiteral("%");
      b.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
    } else if (c.BancoCorrespondente != QLatin1String("320") && RegrasNotaFaturada) {
      b.EspecieDocumento = TEspecieDocumento::edFatura;
      b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + simples(numero(q, "MULTA")) + QStringLiteral("%");
      b.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
      b.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
    } else if (c.BancoCorrespondente != QLatin1String("320")) {
      b.EspecieDocumento = TEspecieDocumento::edFatura;
      if (banco != 1) {
        if (OpcaoValor != 2) b.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + formata00(numero(q, "MULTA")) + QStringLiteral("%");
        b.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        if (ObservacaoDiasProtesto == 0) b.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
      }
    }
  } else if (Metodo_Faturamento == QLatin1String("METODO_H") && banco == 107) {
    b.EspecieDocumento = TEspecieDocumento::edFatura;
    if (OpcaoValor != 2)
      // The exact product of the two decimals through the mask (22,50 × 0,03 is 0,675: 0,68).
      b.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") +
                          zorda::data::formatDecimal(ora::Exact::fromNumber(numero(q, "VALOR")) * ora::Exact::fromNumber(numero(q, "MULTA")),
                                                     QStringLiteral(",0.00")) +
                          QStringLiteral(" diários, referentes a mora.");
    b.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
  }
  // 23.
  if (OpcaoValor == 2) {
    b.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.");
    b.Instrucoes << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
  }
  // 24. payer
  b.Sacado.Nome = texto(q, "NOME_CLIENTE");
  if (texto(q, "TIPO_INSCRICAO") != QLatin1String("F")) {
    b.Sacado.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
    b.Sacado.NumeroCPFCGC = zorda::rotinas::FormataNumero15(texto(q, "CNPJ_CLIENTE"));
  } else {
    b.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
    b.Sacado.NumeroCPFCGC = RegrasNotaFaturada ? zorda::rotinas::FormataNumero15(texto(q, "CNPJ_CLIENTE")) : texto(q, "CNPJ_CLIENTE");
  }
  b.Sacado.Endereco.Rua = texto(q, "ENDERECO");
  b.Sacado.Endereco.CEP = texto(q, "CEP").left(8);
  b.Sacado.Endereco.Bairro = texto(q, "BAIRRO");
  b.Sacado.Endereco.Cidade = texto(q, "CIDADE");
  b.Sacado.Endereco.Estado = texto(q, "UF").left(2);
  // 25.
  b.ValorDescontoAbatimento = numero(q, "DESCONTO_ABATIMENTO");
  if ((Q_Parametros.isActive() && !Q_Parametros.isEmpty() ? numero(Q_Parametros, "DESCONTO_ABATIMENTO_BOLETO") : 0) != 1 ||
      (ObservacaoValorAbatimento != 0 && !RegrasNotaFaturada))
    b.ValorDescontoAbatimento = 0;
  // 26. guarantor
  if ((Banco_Correspondente.isValid() && !Banco_Correspondente.isNull()) || numero(q, "IMPRIME_SACADOR_AVALISTA") == 1) {
    b.SacadorAvalista.Nome = texto(q, "SACADOR_AVALISTA");
    b.SacadorAvalista.NumeroCPFCGC = RegrasNotaFaturada ? zorda::rotinas::FormataNumero15(texto(q, "CNPJ"))
                                                        : somenteDigitosCNPJ(texto(q, "SACADOR_AVALISTA_CNPJ"));
  }
  // 27.
  if (Q_ParametrosFinanceiro.isActive() && !Q_ParametrosFinanceiro.isEmpty())
    b.ImprimeComprovanteEntrega = numero(Q_ParametrosFinanceiro, "IMPRIME_COMPROVANTE_ENTREGA") == 1 ? TSimNao::aSim : TSimNao::aNao;
}

}  // namespace zorda::receivables
