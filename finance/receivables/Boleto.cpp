// The boleto engine: FEBRABAN's common part (due factor, value, general digit, digitable line) and the
// free field, nosso-número digit and printed form of the banks whose published collection layouts
// it follows.
#include "finance/receivables/Boleto.h"

#include "platform/printing/report.h"

#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace zorda::receivables {

using zorda::printing::BarcodeType;
using zorda::printing::ReportPage;
using zorda::printing::ReportPageItem;
using zorda::printing::ReportPages;

namespace {

const QDate kBaseFator(1997, 10, 7);
const QDate kReinicioFator(2025, 2, 22);  // factor 1000 again

QString nomeTitulo(const QString& titulo) { return titulo.isEmpty() ? QString() : QStringLiteral("Título ") + titulo + QStringLiteral(": "); }

[[noreturn]] void recusa(const QString& titulo, const QString& banco, const QString& texto) {
  throw ErroBoleto(nomeTitulo(titulo) + QStringLiteral("banco ") + banco + QStringLiteral(", ") + texto);
}

bool somenteDigitos(const QString& s) {
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// A field of digits, zero-padded on the left to its place; refused when it holds anything else or is
// longer than its place. An empty field is refused too: the bank reads every position.
QString campo(const QString& valor, int tamanho, const QString& nome, const QString& titulo, const QString& banco) {
  const QString v = valor.trimmed();
  if (v.isEmpty()) recusa(titulo, banco, nome + QStringLiteral(" não informado."));
  if (!somenteDigitos(v)) recusa(titulo, banco, nome + QStringLiteral(" \"") + v + QStringLiteral("\" contém caracteres que não são dígitos."));
  if (v.size() > tamanho)
    recusa(titulo, banco, nome + QStringLiteral(" \"") + v + QStringLiteral("\" tem mais de %1 dígitos.").arg(tamanho));
  return v.rightJustified(tamanho, u'0');
}

int soma11(const QString& digitos, int pesoMaximo) {
  int soma = 0, peso = 2;
  for (int i = digitos.size() - 1; i >= 0; --i) {
    soma += digitos.at(i).digitValue() * peso;
    peso = peso == pesoMaximo ? 2 : peso + 1;
  }
  return soma;
}


// ---- bank rules ------------------------------------------------------------------------------------

struct RegraBanco {
  QString codigo;
  void (*valida)(const DadosBancoBoleto&, const QString& titulo);
  NossoNumeroBoleto (*calcula)(const DadosBancoBoleto&, const QString& titulo);
};

// Bradesco (237): free field agency (4), wallet (2), nosso número (11), account (7), "0"; the nosso
// número's digit is modulus 11 with weights 2..7 over wallet and number, remainder 1 giving "P" and
// remainder 0 giving "0".
void valida237(const DadosBancoBoleto& d, const QString& t) {
  campo(d.agencia, 4, QStringLiteral("agência"), t, d.banco);
  campo(d.carteira, 2, QStringLiteral("carteira"), t, d.banco);
  campo(d.conta, 7, QStringLiteral("conta"), t, d.banco);
}

NossoNumeroBoleto calcula237(const DadosBancoBoleto& d, const QString& t) {
  const QString agencia = campo(d.agencia, 4, QStringLiteral("agência"), t, d.banco);
  const QString carteira = campo(d.carteira, 2, QStringLiteral("carteira"), t, d.banco);
  const QString conta = campo(d.conta, 7, QStringLiteral("conta"), t, d.banco);
  const QString nn = campo(d.nossoNumero, 11, QStringLiteral("nosso número"), t, d.banco);
  const int resto = soma11(carteira + nn, 7) % 11;
  const QString digito = resto == 0 ? QStringLiteral("0") : resto == 1 ? QStringLiteral("P") : QString::number(11 - resto);
  return {digito, carteira + u'/' + nn + u'-' + digito, agencia + carteira + nn + conta + u'0'};
}

// Itaú (341): free field wallet (3), nosso número (8), its DAC, agency (4), account (5), the DAC of
// agency and account, "000". The nosso número's DAC is modulus 10 over agency, account, wallet and
// number, or over wallet and number alone for the wallets 126, 131, 146, 150 and 168. The wallets
// whose free field carries a document number (106, 107, 122, 142, 143, 195, 196, 198) are refused.
const QStringList kCarteiras341SoNossoNumero = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                                QStringLiteral("150"), QStringLiteral("168")};
const QStringList kCarteiras341Especiais = {QStringLiteral("106"), QStringLiteral("107"), QStringLiteral("122"),
                                            QStringLiteral("142"), QStringLiteral("143"), QStringLiteral("195"),
                                            QStringLiteral("196"), QStringLiteral("198")};

void valida341(const DadosBancoBoleto& d, const QString& t) {
  campo(d.agencia, 4, QStringLiteral("agência"), t, d.banco);
  campo(d.conta, 5, QStringLiteral("conta"), t, d.banco);
  const QString carteira = campo(d.carteira, 3, QStringLiteral("carteira"), t, d.banco);
  if (kCarteiras341Especiais.contains(carteira))
    recusa(t, d.banco, QStringLiteral("carteira ") + carteira + QStringLiteral(" não é composta por esta versão."));
}

NossoNumeroBoleto calcula341(const DadosBancoBoleto& d, const QString& t) {
  valida341(d, t);
  const QString agencia = campo(d.agencia, 4, QStringLiteral("agência"), t, d.banco);
  const QString conta = campo(d.conta, 5, QStringLiteral("conta"), t, d.banco);
  const QString carteira = campo(d.carteira, 3, QStringLiteral("carteira"), t, d.banco);
  const QString nn = campo(d.nossoNumero, 8, QStringLiteral("nosso número"), t, d.banco);
  const QString base = kCarteiras341SoNossoNumero.contains(carteira) ? carteira + nn : agencia + conta + carteira + nn;
  const QString dac = QString::number(DigitoModulo10Boleto(base));
  const QString dacConta = QString::number(DigitoModulo10Boleto(agencia + conta));
  return {dac, carteira + u'/' + nn + u'-' + dac, carteira + nn + dac + agencia + conta + dacConta + QStringLiteral("000")};
}

const QList<RegraBanco>& regras() {
  static const QList<RegraBanco> r = {{QStringLiteral("237"), valida237, calcula237},
                                      {QStringLiteral("341"), valida341, calcula341}};
  return r;
}

const RegraBanco& regra(const QString& banco, const QString& titulo) {
  for (const RegraBanco& r : regras())
    if (r.codigo == banco) return r;
  throw ErroBoleto(nomeTitulo(titulo) + TextoBancoNaoDisponivel(banco));
}

}  // namespace

int FatorVencimento(const QDate& vencimento, const QString& titulo, const QString& banco) {
  const QDate primeiro = kBaseFator.addDays(1000);
  const QDate ultimo = kReinicioFator.addDays(8999);
  if (!vencimento.isValid() || vencimento < primeiro || vencimento > ultimo)
    recusa(titulo, banco, QStringLiteral("vencimento ") +
                              (vencimento.isValid() ? vencimento.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("vazio")) +
                              QStringLiteral(" fora da faixa do fator de vencimento (") + primeiro.toString(QStringLiteral("dd/MM/yyyy")) +
                              QStringLiteral(" a ") + ultimo.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(")."));
  if (vencimento < kReinicioFator) return static_cast<int>(kBaseFator.daysTo(vencimento));
  return 1000 + static_cast<int>(kReinicioFator.daysTo(vencimento));
}

int DigitoModulo10Boleto(const QString& digitos) {
  int soma = 0, peso = 2;
  for (int i = digitos.size() - 1; i >= 0; --i) {
    const int p = digitos.at(i).digitValue() * peso;
    soma += p / 10 + p % 10;
    peso = peso == 2 ? 1 : 2;
  }
  return (10 - soma % 10) % 10;
}

int DigitoGeralCodigoBarras(const QString& codigoSemDigito43) {
  const int d = 11 - soma11(codigoSemDigito43, 9) % 11;
  return (d == 0 || d == 10 || d == 11) ? 1 : d;
}

QString MontaCodigoBarras(const QString& banco, int fator, qint64 centavos, const QString& campoLivre) {
  const QString semDigito = banco + u'9' + QString::number(fator).rightJustified(4, u'0') +
                            QString::number(centavos).rightJustified(10, u'0') + campoLivre;
  return semDigito.left(4) + QString::number(DigitoGeralCodigoBarras(semDigito)) + semDigito.mid(4);
}

QString MontaLinhaDigitavel(const QString& cb) {
  const QString c1 = cb.left(4) + cb.mid(19, 5);
  const QString c2 = cb.mid(24, 10);
  const QString c3 = cb.mid(34, 10);
  return c1 + QString::number(DigitoModulo10Boleto(c1)) + c2 + QString::number(DigitoModulo10Boleto(c2)) + c3 +
         QString::number(DigitoModulo10Boleto(c3)) + cb.mid(4, 1) + cb.mid(5, 14);
}

QString FormataLinhaDigitavel(const QString& l) {
  if (l.size() != 47) return l;
  return l.left(5) + u'.' + l.mid(5, 5) + u' ' + l.mid(10, 5) + u'.' + l.mid(15, 6) + u' ' + l.mid(21, 5) + u'.' +
         l.mid(26, 6) + u' ' + l.mid(32, 1) + u' ' + l.mid(33, 14);
}

QString CodigoBarrasDaLinha(const QString& linha) {
  QString l;
  for (QChar c : linha)
    if (c.isDigit()) l += c;
  if (l.size() != 47) return QString();
  return l.left(4) + l.mid(32, 1) + l.mid(33, 14) + l.mid(4, 5) + l.mid(10, 10) + l.mid(21, 10);
}

QStringList BancosSuportados() {
  QStringList b;
  for (const RegraBanco& r : regras()) b << r.codigo;
  return b;
}

bool BancoSuportado(const QString& banco) { return BancosSuportados().contains(banco); }

QString TextoBancoNaoDisponivel(const QString& banco) {
  return QStringLiteral("Banco ") + banco + QStringLiteral(": geração de boleto não disponível.");
}

void ValidaDadosBanco(const DadosBancoBoleto& dados, const QString& titulo) { regra(dados.banco, titulo).valida(dados, titulo); }

NossoNumeroBoleto CalculaNossoNumero(const DadosBancoBoleto& dados, const QString& titulo) {
  return regra(dados.banco, titulo).calcula(dados, titulo);
}

qint64 CentavosDoValor(double valor) { return ValorEmCasas(valor, 2); }

qint64 ValorEmCasas(double valor, int casas) {
  if (!std::isfinite(valor) || std::fabs(valor) >= 1e14) return 0;
  QString t = QString::number(valor, 'f', QLocale::FloatingPointShortest);
  const bool negativo = t.startsWith(u'-');
  if (negativo) t.remove(0, 1);
  const qsizetype ponto = t.indexOf(u'.');
  const QString inteiro = ponto < 0 ? t : t.left(ponto);
  const QString fracao = (ponto < 0 ? QString() : t.mid(ponto + 1)) + QString(casas + 1, u'0');
  qint64 c = inteiro.toLongLong();
  for (int i = 0; i < casas; ++i) c = c * 10 + (fracao.at(i).unicode() - u'0');
  if (fracao.at(casas) >= u'5') ++c;
  return negativo ? -c : c;
}

qint64 CentavosBoleto(double valor, const QString& titulo, const QString& banco) {
  const qint64 centavos = CentavosDoValor(valor);
  if (!std::isfinite(valor) || valor < 0 || valor >= 1e14 || centavos < 0 || centavos > 9999999999LL)
    recusa(titulo, banco, QStringLiteral("valor ") + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', 2) +
                              QStringLiteral(" fora do campo de valor do boleto (até 99.999.999,99)."));
  return static_cast<qint64>(centavos);
}

void ConfereBoleto(const QString& codigoBarras, const QString& linha, const QString& titulo, const QString& banco) {
  bool certo = codigoBarras.size() == 44 && somenteDigitos(codigoBarras) && linha.size() == 47 && somenteDigitos(linha);
  if (certo)
    certo = DigitoGeralCodigoBarras(codigoBarras.left(4) + codigoBarras.mid(5)) == codigoBarras.mid(4, 1).toInt() &&
            DigitoModulo10Boleto(linha.left(9)) == linha.mid(9, 1).toInt() &&
            DigitoModulo10Boleto(linha.mid(10, 10)) == linha.mid(20, 1).toInt() &&
            DigitoModulo10Boleto(linha.mid(21, 10)) == linha.mid(31, 1).toInt() && CodigoBarrasDaLinha(linha) == codigoBarras;
  if (!certo) recusa(titulo, banco, QStringLiteral("código de barras ou linha digitável não confere."));
}

// ---- the page --------------------------------------------------------------------------------------

namespace {

struct Pagina {
  ReportPage page;
  QFont fonte(double pt, bool negrito = false) const {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(pt);
    f.setBold(negrito);
    return f;
  }
  void texto(const QString& nome, const QRectF& r, const QString& t, double pt = 8, bool negrito = false,
             Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    ReportPageItem i;
    i.kind = ReportPageItem::Kind::Text;
    i.name = nome;
    i.band = QStringLiteral("detail");
    i.rect = r;
    i.text = t;
    i.font = fonte(pt, negrito);
    i.alignment = a;
    page.items << i;
  }
  void caixa(const QRectF& r) {
    ReportPageItem i;
    i.kind = ReportPageItem::Kind::Box;
    i.band = QStringLiteral("detail");
    i.rect = r;
    page.items << i;
  }
  void linha(const QRectF& r, double largura = 0.2) {
    ReportPageItem i;
    i.kind = ReportPageItem::Kind::Line;
    i.band = QStringLiteral("detail");
    i.rect = r;
    i.penWidth = largura;
    page.items << i;
  }
  // A labelled cell: caption above, value below.
  void celula(const QString& nome, double x, double y, double w, double h, const QString& rotulo, const QString& valor,
              Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, bool negrito = false) {
    caixa(QRectF(x, y, w, h));
    texto(nome + QStringLiteral("_rotulo"), QRectF(x + 0.8, y + 0.3, w - 1.6, 2.8), rotulo, 5.5);
    texto(nome, QRectF(x + 0.8, y + 3.0, w - 1.6, h - 3.2), valor, 8, negrito, a);
  }
};

QString moeda(double v) {
  const qint64 c = CentavosDoValor(v);
  if (c == 0) return QString();
  const qint64 a = c < 0 ? -c : c;
  return (c < 0 ? QStringLiteral("-") : QString()) + QLocale(QLocale::Portuguese, QLocale::Brazil).toString(a / 100) + u',' +
         QString::number(a % 100).rightJustified(2, u'0');
}
QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

}  // namespace

ReportPages PaginasBoleto(const PaginaBoleto& b) {
  Pagina p;
  p.page.size = QSizeF(210, 297);
  const double x = 10, w = 190;
  const QString banco = b.banco + u'-' + b.digitoBanco;
  const bool caixa = b.variante == PaginaBoleto::Variante::Caixa104;
  const QString rotuloCedente = caixa ? QStringLiteral("Beneficiário") : QStringLiteral("Cedente / Beneficiário");
  const QString rotuloAgencia = caixa ? QStringLiteral("Agência / Código do Beneficiário") : QStringLiteral("Agência / Código Cedente");
  const QString rotuloSacado = caixa ? QStringLiteral("Pagador") : QStringLiteral("Sacado / Pagador");
  const QString rotuloCarteira = b.variante == PaginaBoleto::Variante::Hsbc399SemRegistro ? QStringLiteral("Carteira (CNR)")
                                 : b.variante == PaginaBoleto::Variante::Banco021        ? QStringLiteral("Carteira / Modalidade")
                                                                                         : QStringLiteral("Carteira");

  // Payer's receipt.
  double y = 12;
  p.texto(QStringLiteral("recibo_banco"), QRectF(x, y, 30, 8), banco, 14, true);
  p.texto(QStringLiteral("recibo_titulo"), QRectF(x + 40, y, 150, 8), QStringLiteral("Recibo do Pagador"), 10, true,
          Qt::AlignRight | Qt::AlignVCenter);
  y += 9;
  p.celula(QStringLiteral("recibo_cedente"), x, y, 110, 9, rotuloCedente, b.cedente);
  p.celula(QStringLiteral("recibo_agencia"), x + 110, y, 45, 9, rotuloAgencia, b.agenciaCodigoCedente);
  p.celula(QStringLiteral("recibo_vencimento"), x + 155, y, 35, 9, QStringLiteral("Vencimento"), data(b.vencimento),
           Qt::AlignRight | Qt::AlignVCenter, true);
  y += 9;
  p.celula(QStringLiteral("recibo_sacado"), x, y, 110, 9, rotuloSacado, b.sacado);
  p.celula(QStringLiteral("recibo_nosso_numero"), x + 110, y, 45, 9, QStringLiteral("Nosso Número"), b.nossoNumero);
  p.celula(QStringLiteral("recibo_valor"), x + 155, y, 35, 9, QStringLiteral("Valor do Documento"), moeda(b.valor),
           Qt::AlignRight | Qt::AlignVCenter, true);
  y += 9;
  p.celula(QStringLiteral("recibo_documento"), x, y, 60, 9, QStringLiteral("Número do Documento"), b.numeroDocumento);
  p.celula(QStringLiteral("recibo_emissao"), x + 60, y, 50, 9, QStringLiteral("Data do Documento"), data(b.dataDocumento));
  p.celula(QStringLiteral("recibo_linha"), x + 110, y, 80, 9, QStringLiteral("Linha Digitável"), b.linhaDigitavel, Qt::AlignLeft | Qt::AlignVCenter);
  y += 12;
  p.texto(QStringLiteral("recibo_autenticacao"), QRectF(x + 120, y, 70, 4), QStringLiteral("Autenticação Mecânica"), 6);
  y += 8;
  p.linha(QRectF(x, y, w, 0), 0.1);
  p.texto(QStringLiteral("corte"), QRectF(x, y + 0.5, w, 3), QStringLiteral("Corte na linha pontilhada"), 5.5, false,
          Qt::AlignRight | Qt::AlignTop);

  // Compensation slip.
  y = 150;
  p.texto(QStringLiteral("ficha_banco"), QRectF(x, y, 30, 9), banco, 14, true);
  p.texto(QStringLiteral("ficha_linha"), QRectF(x + 35, y, 155, 9), b.linhaDigitavel, 11, true, Qt::AlignRight | Qt::AlignVCenter);
  y += 9;
  p.celula(QStringLiteral("ficha_local"), x, y, 145, 9, QStringLiteral("Local de Pagamento"), b.localPagamento);
  p.celula(QStringLiteral("ficha_vencimento"), x + 145, y, 45, 9, QStringLiteral("Vencimento"), data(b.vencimento),
           Qt::AlignRight | Qt::AlignVCenter, true);
  y += 9;
  QString cedente = b.cedente;
  if (!b.cedenteDocumento.isEmpty()) cedente += QStringLiteral(" - ") + b.cedenteDocumento;
  if (!b.cedenteEndereco.isEmpty()) cedente += QStringLiteral(" - ") + b.cedenteEndereco;
  p.celula(QStringLiteral("ficha_cedente"), x, y, 145, 9, rotuloCedente, cedente);
  p.celula(QStringLiteral("ficha_agencia"), x + 145, y, 45, 9, rotuloAgencia, b.agenciaCodigoCedente, Qt::AlignRight | Qt::AlignVCenter);
  y += 9;
  p.celula(QStringLiteral("ficha_data_documento"), x, y, 30, 9, QStringLiteral("Data do Documento"), data(b.dataDocumento));
  p.celula(QStringLiteral("ficha_documento"), x + 30, y, 45, 9, QStringLiteral("Nº do Documento"), b.numeroDocumento);
  p.celula(QStringLiteral("ficha_especie_doc"), x + 75, y, 20, 9, QStringLiteral("Espécie Doc."), b.especieDocumento);
  p.celula(QStringLiteral("ficha_aceite"), x + 95, y, 15, 9, QStringLiteral("Aceite"), b.aceite);
  p.celula(QStringLiteral("ficha_processamento"), x + 110, y, 35, 9, QStringLiteral("Data Processamento"), data(b.dataProcessamento));
  p.celula(QStringLiteral("ficha_nosso_numero"), x + 145, y, 45, 9, QStringLiteral("Nosso Número"), b.nossoNumero,
           Qt::AlignRight | Qt::AlignVCenter);
  y += 9;
  p.celula(QStringLiteral("ficha_uso_banco"), x, y, 30, 9, QStringLiteral("Uso do Banco"), QString());
  p.celula(QStringLiteral("ficha_carteira"), x + 30, y, 25, 9, rotuloCarteira, b.carteira);
  p.celula(QStringLiteral("ficha_especie"), x + 55, y, 20, 9, QStringLiteral("Espécie"), QStringLiteral("R$"));
  p.celula(QStringLiteral("ficha_quantidade"), x + 75, y, 35, 9, QStringLiteral("Quantidade"), QString());
  p.celula(QStringLiteral("ficha_valor_unit"), x + 110, y, 35, 9, QStringLiteral("Valor"), QString());
  p.celula(QStringLiteral("ficha_valor"), x + 145, y, 45, 9, QStringLiteral("(=) Valor do Documento"), moeda(b.valor),
           Qt::AlignRight | Qt::AlignVCenter, true);
  y += 9;
  p.caixa(QRectF(x, y, 145, 45));
  p.texto(QStringLiteral("ficha_instrucoes_rotulo"), QRectF(x + 0.8, y + 0.3, 140, 2.8),
          QStringLiteral("Instruções (texto de responsabilidade do beneficiário)"), 5.5);
  {
    // An instruction longer than its column wraps within it over the lines below, never under the
    // values' column; ten lines at most.
    const QFontMetricsF fm(p.fonte(7.5));
    constexpr double kPontosPorMm = 96 / 25.4;
    int linha = 0;
    for (int i = 0; i < b.instrucoes.size() && linha < 10; ++i) {
      const QRectF area = fm.boundingRect(QRectF(0, 0, 143 * kPontosPorMm, 1e6), Qt::TextWordWrap, b.instrucoes.at(i));
      const int linhas = std::clamp(int(std::ceil(area.height() / fm.lineSpacing() - 0.05)), 1, 10 - linha);
      p.texto(QStringLiteral("ficha_instrucao_%1").arg(i + 1), QRectF(x + 0.8, y + 3.5 + linha * 4, 143, 4 * linhas),
              b.instrucoes.at(i), 7.5, false, linhas > 1 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignLeft | Qt::AlignVCenter);
      p.page.items.last().wordWrap = linhas > 1;
      linha += linhas;
    }
  }
  const QStringList valores = {QStringLiteral("(-) Desconto"), QStringLiteral("(-) Abatimento"), QStringLiteral("(+) Mora / Multa"),
                               QStringLiteral("(+) Outros Acréscimos"), QStringLiteral("(=) Valor Cobrado")};
  const QList<double> montantes = {b.desconto, b.abatimento, b.moraJuros, 0, 0};
  for (int i = 0; i < valores.size(); ++i)
    p.celula(QStringLiteral("ficha_valores_%1").arg(i + 1), x + 145, y + i * 9, 45, 9, valores.at(i), moeda(montantes.at(i)),
             Qt::AlignRight | Qt::AlignVCenter);
  y += 45;
  p.caixa(QRectF(x, y, w, 16));
  p.texto(QStringLiteral("ficha_sacado_rotulo"), QRectF(x + 0.8, y + 0.3, 40, 2.8), rotuloSacado, 5.5);
  p.texto(QStringLiteral("ficha_sacado"), QRectF(x + 0.8, y + 3, 188, 4),
          b.sacado + (b.sacadoDocumento.isEmpty() ? QString() : QStringLiteral(" - ") + b.sacadoDocumento), 8);
  p.texto(QStringLiteral("ficha_sacado_endereco"), QRectF(x + 0.8, y + 7, 188, 4), b.sacadoEndereco, 7.5);
  p.texto(QStringLiteral("ficha_sacado_cidade"), QRectF(x + 0.8, y + 11, 188, 4), b.sacadoCidade, 7.5);
  y += 16;
  p.texto(QStringLiteral("ficha_avalista"), QRectF(x, y, 150, 4),
          QStringLiteral("Sacador / Avalista: ") + b.sacadorAvalista, 7);
  p.texto(QStringLiteral("ficha_compensacao"), QRectF(x + 120, y, 70, 4),
          QStringLiteral("Autenticação Mecânica - FICHA DE COMPENSAÇÃO"), 7, true, Qt::AlignRight | Qt::AlignVCenter);
  y += 6;
  // Interleaved 2 of 5 at the standard size: 103 mm by 13 mm, quiet zones on both sides.
  ReportPageItem barras;
  barras.kind = ReportPageItem::Kind::Barcode;
  barras.name = QStringLiteral("codigo_barras");
  barras.band = QStringLiteral("detail");
  barras.rect = QRectF(x + 5, y, 103, 13);
  barras.text = b.codigoBarras;
  barras.barcodeType = BarcodeType::Interleaved2of5;
  p.page.items << barras;

  ReportPages pages;
  pages.title = QStringLiteral("Boleto ") + b.nossoNumero;
  pages.pages << p.page;
  return pages;
}

void GravaPdfBoleto(const PaginaBoleto& pagina, const QString& arquivo) {
  zorda::printing::writeReportPdf(PaginasBoleto(pagina), arquivo);
}

}  // namespace zorda::receivables
