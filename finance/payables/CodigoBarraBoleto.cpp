#include "finance/payables/CodigoBarraBoleto.h"

#include "framework/rotinas/Rotinas.h"
#include "platform/engine/exact.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace zorda::finance::payables {

using zorda::rotinas::CalculaModulo10;
using zorda::rotinas::ValidaCodigoBarras;
using zorda::rotinas::ValidaLinhaDigitavel;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

bool soDigitos(const QString& s) {
  return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool noGrupo(const QString& codigo, std::initializer_list<const char*> grupo) {
  for (const char* g : grupo)
    if (codigo == QLatin1String(g))
      return true;
  return false;
}

// A piece converted into an integer or floating-point column, or the conversion's message.
bool converte(const QString& peca, TipoColunaBoleto tipo, QVariant& valor, QString& erro) {
  bool ok = false;
  const QString t = peca.trimmed();
  if (tipo == TipoColunaBoleto::Inteiro) {
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
      valor = n;
    else
      erro = QStringLiteral("'%1' não é um valor inteiro válido").arg(peca);
  } else {
    const double d = t.toDouble(&ok);
    if (ok && std::isfinite(d))
      valor = d;
    else {
      ok = false;
      erro = QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(peca);
    }
  }
  return ok;
}

// A piece of digits as the text of the number it is read as: no leading zeros and, for a piece read as
// cents, the point two places from the right and no trailing zeros ("0000000250" gives "2.5"). It is
// what "0.##" writes of the value while a double holds every digit, and the digits themselves when it
// does not (a piece longer than any amount). Empty for a piece that is not all digits.
QString digitosDoNumero(const QString& peca, bool centavos) {
  const QString t = peca.trimmed();
  if (t.isEmpty() || !soDigitos(t))
    return {};
  qsizetype zeros = 0;
  while (zeros < t.size() && t.at(zeros) == u'0')
    ++zeros;
  QString s = t.mid(zeros);
  if (!centavos)
    return s.isEmpty() ? QStringLiteral("0") : s;
  if (s.size() < 3)
    s.prepend(QString(3 - s.size(), u'0'));
  s.insert(s.size() - 2, u'.');
  while (s.endsWith(u'0'))
    s.chop(1);
  if (s.endsWith(u'.'))
    s.chop(1);
  return s;
}

}  // namespace

QString LinhaDigitavelParaCodigoBarra(const QString& linha) {
  return linha.mid(0, 4) + linha.mid(32, 1) + linha.mid(33, 14) + linha.mid(4, 5) + linha.mid(10, 10) + linha.mid(21, 10);
}

bool ModalidadeBoletoVerificada(const QString& pagina, const QString& codigo) {
  const QString c = codigo.trimmed();
  if (pagina == u"BB" || pagina == u"REAL" || pagina == u"UNIBANCO" || pagina == u"BANRISUL" || pagina == u"SOFISA" ||
      pagina == u"SICOOB")
    return noGrupo(c, {"30", "31"});
  if (pagina == u"SANTANDER")
    return noGrupo(c, {"11", "30", "31"});
  if (pagina == u"BRADESCO240")
    return noGrupo(c, {"19", "30", "31"});
  if (pagina == u"ITAU")
    return noGrupo(c, {"13", "19", "28", "30", "31"});
  if (pagina == u"BRADESCO" || pagina == u"HSBC")
    return c == u"31";
  if (pagina == u"CITIBANK")
    return c == u"081";
  if (pagina == u"SAFRA")
    return noGrupo(c, {"CAB", "COB"});
  return false;
}

QString VerificaCodigoBoleto(const QString& codigo, bool linhaDigitavel) {
  if (linhaDigitavel) {
    if (codigo.size() != 47)
      return texto("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
    const QString errada = texto("Atenção! Linha Digitável Incorreta!\r\nDac´s da Linha Digitável não conferem!");
    if (!soDigitos(codigo) || !ValidaLinhaDigitavel(codigo) || !ValidaCodigoBarras(LinhaDigitavelParaCodigoBarra(codigo)))
      return errada;
    return {};
  }
  if (codigo.size() != 44)
    return texto("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
  if (!soDigitos(codigo) || !ValidaCodigoBarras(codigo))
    return texto("Atenção! Código de Barra Incorreto!\r\nDígito verificador do Código de Barras não confere!");
  return {};
}

QString FormataZeroDuasCasas(double valor) {
  // "0.##" over the decimal the value holds, halves away from zero, with the point the pieces are read by.
  // A piece read as one number can be longer than any amount (up to the code's 44 digits): past 10^26
  // there are no cents to round, and the number is written by the shortest digits that read back as it
  // (1e40 as a one and forty zeros), never by the binary expansion of the double.
  QString s = std::isfinite(valor) && std::fabs(valor) < 1e26
                  ? ora::Exact::fromNumber(valor).round(2).toString()
                  : QString::number(valor, 'f', QLocale::FloatingPointShortest);
  if (s.contains(u'.')) {
    while (s.endsWith(u'0'))
      s.chop(1);
    if (s.endsWith(u'.'))
      s.chop(1);
  }
  if (s == u"-0")
    s = QStringLiteral("0");
  return s;
}

CorteCodigoBoleto CortaCodigoBoleto(const QString& codigo, std::vector<CampoLeiauteBoleto> campos,
                                    const std::function<TipoColunaBoleto(const QString&)>& tipoColuna) {
  CorteCodigoBoleto r;
  if (campos.empty())
    return r;
  r.cortou = true;
  std::stable_sort(campos.begin(), campos.end(), [](const auto& a, const auto& b) { return a.ordem < b.ordem; });
  qint64 fim = 0;
  for (const auto& c : campos)
    fim = std::max<qint64>(fim, qint64(c.posicao) + c.tamanho - 1);
  if (codigo.size() < fim) {
    r.erro = texto("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r\n"
                   "Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui apenas %2 posições.")
                 .arg(fim)
                 .arg(codigo.size());
    return r;
  }
  // Cleared first, then each piece in order; the value each column holds so far and, for floating
  // point, the digits it was read from (joined again as read, not as the double wrote them).
  struct Atual {
    QString nome;
    QVariant valor;
    QString digitos;
  };
  std::vector<Atual> atuais;
  auto atual = [&atuais](const QString& nome) -> Atual* {
    for (auto& a : atuais)
      if (a.nome.compare(nome, Qt::CaseInsensitive) == 0)
        return &a;
    return nullptr;
  };
  for (const auto& c : campos) {
    if (c.nomeCampo.isEmpty() || atual(c.nomeCampo))
      continue;
    atuais.push_back({c.nomeCampo, QVariant(), QString()});
    r.valores.emplace_back(c.nomeCampo, QVariant());
  }
  for (const auto& c : campos) {
    if (c.nomeCampo.isEmpty())
      continue;
    const QString peca = c.posicao >= 1 && c.tamanho > 0 ? codigo.mid(c.posicao - 1, c.tamanho) : QString();
    const TipoColunaBoleto tipo = tipoColuna(c.nomeCampo);
    Atual* a = atual(c.nomeCampo);
    QVariant novo;
    QString digitos;
    if (a->valor.isNull()) {
      if (c.nomeCampo.compare(u"VALOR_DOCUMENTO", Qt::CaseInsensitive) == 0) {
        if (!converte(peca, TipoColunaBoleto::Flutuante, novo, r.erro))
          return r;
        // Cents: the double nearest the decimal the digits make (a division would round twice on a
        // piece longer than a double holds; on an amount both give the same).
        digitos = digitosDoNumero(peca, true);
        novo = digitos.isEmpty() ? novo.toDouble() / 100 : digitos.toDouble();
      } else if (tipo == TipoColunaBoleto::Texto) {
        novo = peca;
      } else if (!converte(peca, tipo, novo, r.erro)) {
        return r;
      } else if (tipo == TipoColunaBoleto::Flutuante) {
        digitos = digitosDoNumero(peca, false);
      }
    } else {
      QString antes = a->valor.toString();
      if (tipo == TipoColunaBoleto::Flutuante)
        antes = a->digitos.isEmpty() ? FormataZeroDuasCasas(a->valor.toDouble()) : a->digitos;
      const QString junto = antes + peca;
      if (tipo == TipoColunaBoleto::Texto)
        novo = junto;
      else if (!converte(junto, tipo, novo, r.erro))
        return r;
      else if (tipo == TipoColunaBoleto::Flutuante)
        digitos = digitosDoNumero(junto, false);
    }
    a->valor = novo;
    a->digitos = digitos;
    r.valores.emplace_back(c.nomeCampo, novo);
  }
  return r;
}

QString ValorGridBoleto(const QVariant& valor, TipoColunaBoleto tipo) {
  if (tipo == TipoColunaBoleto::Flutuante)
    return FormataZeroDuasCasas(valor.isNull() ? 0.0 : valor.toDouble());
  const QString s = valor.isNull() ? QString() : valor.toString();
  return s.isEmpty() ? QStringLiteral(" ") : s;
}

int BaseArrecadacao(const QString& codigo) {
  const QChar id = codigo.size() >= 3 ? codigo.at(2) : QChar();
  return id == u'6' || id == u'7' ? 10 : 11;
}

QDate VencimentoArrecadacao(const QString& codigo, const QDate& emissao) {
  if (codigo.size() != 44)
    return {};
  const int inicio = codigo.at(1) == u'6' ? 24 : 20;
  const QString aaaammdd = codigo.mid(inicio - 1, 8);
  if (!soDigitos(aaaammdd) || aaaammdd.size() != 8)
    return {};
  const QDate d(aaaammdd.left(4).toInt(), aaaammdd.mid(4, 2).toInt(), aaaammdd.mid(6, 2).toInt());
  if (!d.isValid() || (emissao.isValid() && emissao > d))
    return {};
  return d;
}

bool CodigoBarraTemVencimento(const QString& codigo, const QDate& emissao) { return VencimentoArrecadacao(codigo, emissao).isValid(); }

QString DecompoeCodigoBarraArrecadacao(const QString& codigo, const QDate& emissao, TCodBarFEBRABAN& r) {
  if (codigo.size() != 44)
    return texto("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
  if (!soDigitos(codigo))
    return texto("Atenção! Dígito Verificador não confere!");
  const int base = BaseArrecadacao(codigo);
  if (CalculaModulo10(codigo.left(3) + codigo.mid(4), base) != codigo.at(3).unicode() - '0')
    return texto("Atenção! Dígito Verificador não confere!");
  TCodBarFEBRABAN d;
  d.codigoBarra = codigo;
  QString* blocos[] = {&d.linhaDigitavelBloco1, &d.linhaDigitavelBloco2, &d.linhaDigitavelBloco3, &d.linhaDigitavelBloco4};
  for (int i = 0; i < 4; ++i) {
    const QString onze = codigo.mid(11 * i, 11);
    *blocos[i] = onze + QString::number(CalculaModulo10(onze, base));
  }
  d.Valor = codigo.mid(4, 11).toLongLong() / 100.0;
  d.DataVencimento = VencimentoArrecadacao(codigo, emissao);
  r = d;
  return {};
}

QString VerificaBlocoArrecadacao(const QString& bloco, const QString& bloco1) {
  if (bloco.isEmpty())
    return {};
  if (bloco.size() != 12)
    return texto("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
  if (bloco1.size() < 12)
    return texto("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
  if (!soDigitos(bloco) || CalculaModulo10(bloco.left(11), BaseArrecadacao(bloco1)) != bloco.at(11).unicode() - '0')
    return texto("Atenção! Dígito Verificardo não confere!");
  return {};
}

QString CodigoDosBlocosArrecadacao(const QString& b1, const QString& b2, const QString& b3, const QString& b4) {
  if (b1.size() + b2.size() + b3.size() + b4.size() != 48)
    return {};
  return b1.left(11) + b2.left(11) + b3.left(11) + b4.left(11);
}

}  // namespace zorda::finance::payables
