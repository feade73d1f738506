/*
 * Turns position tables into calls on a matrix printer object: for a given row a cell is tested by
 * celulaImprime, made into text by textoDaCelula and then placed with Imp, ImpF or ImpD. Values
 * come through Registro, which looks at the layout's own values before the current row of the data
 * set, so whoever calls must have that row positioned. Masked amounts pass through
 * ValorPelaMascara, which picks between formatting the double and formatting an exact decimal. The
 * builders in celulas only fill Celula structs and print nothing. TransacaoDoDocumento stands
 * apart from the printing and works on the connection alone.
 */
#include "framework/blocos/blocos.h"

#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/connection.h"
#include "platform/data/currency.h"
#include "platform/data/dataset.h"
#include "platform/data/field.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace zorda::layouts {

QString PreencheEsquerda(const QString& texto, int largura) { return texto.rightJustified(largura, u' '); }

QStringList Fatias(const QString& texto, int largura, int quantas) {
  const QString linha = framework::TextoEmLinha(texto);
  QStringList out;
  if (largura <= 0)
    return out;
  // Rounds the division up: 25 characters at width 10 give (25 + 9) / 10 = 3 slices, the last one
  // of 5 characters.
  if (quantas == kTodasAsFatias)
    quantas = int((linha.size() + largura - 1) / largura);
  for (int i = 0; i < quantas; ++i) {
    // The index is widened before the multiplication so that the offset is computed in qsizetype.
    // Past the end of the text mid gives an empty string, which is how asking for too many slices
    // does no harm.
    const QString fatia = linha.mid(qsizetype(i) * largura, largura);
    if (!fatia.isEmpty())
      out << fatia;
  }
  return out;
}

QStringList QuebraEmPalavras(const QString& texto, int largura, bool aspas) {
  QStringList out;
  // Without a usable width there is nowhere to wrap, so the text comes back as a single line.
  if (largura <= 0)
    return texto.isEmpty() ? out : QStringList{texto};
  QString resto = texto;
  std::vector<bool> citado;  // per character of `resto`: inside a quoted run
  // Reads `resto` and `citado` by reference, so it follows the text as it shrinks; `citado` has to
  // be refilled for each new `resto` before this is called, since its positions shift with every
  // cut.
  auto quebra = [&citado, &resto](qsizetype i) {
    const QChar c = resto.at(i);
    return (c == u' ' || c == u'\t') && !citado[size_t(i)];
  };
  // Each pass takes at least one character and the blank after it off `resto`, so the loop ends.
  while (resto.size() > largura) {
    citado.assign(size_t(resto.size()), false);
    if (aspas) {
      QChar aberta;
      for (qsizetype i = 0; i < resto.size(); ++i) {
        const QChar c = resto.at(i);
        if (c == u'\'' || c == u'"') {
          if (aberta.isNull())
            aberta = c;
          else if (c == aberta)
            aberta = QChar();
        }
        // A quote that is never closed marks everything after it, so no break is found beyond it.
        // Starting the scan afresh on each pass is right because a cut falls only outside quotes.
        citado[size_t(i)] = !aberta.isNull();
      }
    }
    qsizetype corte = -1;
    // The search starts at index `largura`, one past the last column, because a blank there still
    // leaves a full line before it: "abc def" at width 3 cuts at index 3 into "abc" and "def". It
    // stops before index 0, so a leading blank never yields an empty line.
    for (qsizetype i = largura; i > 0; --i)
      if (quebra(i)) {
        corte = i;
        break;
      }
    if (corte < 0)  // a word wider than the line: whole, up to its end
      for (qsizetype i = largura + 1; i < resto.size(); ++i)
        if (quebra(i)) {
          corte = i;
          break;
        }
    // No break on either side: what is left goes out whole below, even though it is wider than the
    // line.
    if (corte < 0)
      break;
    out << resto.left(corte);
    // Only the one blank at the cut is dropped; a second one opens the next line. "ab  cd" at
    // width 2 gives "ab" and " cd".
    resto = resto.mid(corte + 1);
  }
  if (!resto.isEmpty())
    out << resto;
  return out;
}

QStringList LinhasDoTexto(const QString& texto) {
  QString t = rotinas::RetiraAcentos(texto);
  if (!t.contains(u'\r'))
    return {t};
  // Done before the split so that a carriage return and line feed pair makes one cut and leaves no
  // stray feed at the start of the next piece. The split keeps empty pieces, so blank lines
  // survive.
  t.remove(u'\n');
  return t.split(u'\r');
}

QString MascaraCnpjCpf(const QString& digitos, const QString& tipoPessoa) {
  const QString d = digitos;
  // The pieces are taken by position and the digits are not checked: a shorter text still gets all
  // the punctuation, with the missing groups empty.
  if (tipoPessoa == QLatin1String("J"))
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
  return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString DocumentoDoCliente(const QString& cgc, const QString& tipoPessoa) {
  return tipoPessoa == QLatin1String("E") ? QStringLiteral("00.000.000/0000-00") : MascaraCnpjCpf(cgc, tipoPessoa);
}

QString TextoCfop(const QString& codigo) {
  const QString c = codigo.trimmed();
  if (c.isEmpty())
    return QStringLiteral(".");
  // For "5101" this joins "5", "." and "101"; a code of one character ends in the point.
  return c.left(1) + u'.' + c.mid(1, 15);
}

double RegraSeisDigitos(double numero) {
  // The rounded text serves only the test; the result is built from the number passed in. 2000000
  // becomes 2000001, so its last six digits are not all zeros, while 1234567 and 0 stay as they
  // are.
  const QString t = QString::number(qint64(std::llround(numero)));
  if (t.size() > 6 && t.right(6) == QLatin1String("000000"))
    return numero + 1;
  return numero;
}

QString NumeroSeisDigitos(double numero) {
  const QString t = printing::formatNumber(numero, QStringLiteral("000000"));
  // Keeps the low digits of a longer number: 1234567 prints as 234567.
  return t.size() > 6 ? t.right(6) : t;
}

QString CentavosExatos(const ora::Exact& valor, const QString& mascara) {
  // Rounding comes first, then the amount is taken as a whole number of cents, so no binary
  // fraction enters the formatting: 12.345 becomes 12.35 and then 1235.
  const std::optional<qint64> centavos = valor.round(2).unitsAt(2);
  // Beyond 64 bits of cents no amount of these forms goes; the NUMBER nearest still prints.
  if (!centavos)
    return printing::formatNumber(valor.toDouble(), mascara);
  return printing::formatScaled(*centavos, 2, mascara);
}

namespace {

// The binary number a value reads as, as the layouts read it before a decimal was asked for: what
// prints when the value has no decimal (a NaN, an infinity, a text that is no number).
double numeroDoValor(const QVariant& v) {
  if (!v.isValid() || v.isNull())
    return 0;
  if (v.typeId() == QMetaType::QString) {
    QString s = v.toString().trimmed();
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (ok)
      return d;
    s.replace(u',', u'.');
    return s.toDouble();
  }
  return v.toDouble();
}

// The significant digits of the shortest text that reads back as the number.
int digitosDoMaisCurto(double d) {
  // The shortest scientific form of a double has at most 17 digits plus point and exponent, so it
  // fits the buffer; fabs keeps the sign out of the count. 1.005 is written "1.005e+00": five
  // characters before the 'e', less the point, make 4 digits.
  char buf[40];
  const auto fim = std::to_chars(buf, buf + sizeof buf, std::fabs(d), std::chars_format::scientific).ptr;
  const char* e = std::find(buf, fim, 'e');
  return int(e - buf) - (e - buf > 1 ? 1 : 0);  // the point after the first digit
}

// What the exact decimal holds (38 digits).
constexpr double kLimiteDecimal = 1e38;

// Keeps two cases apart: NULL is a decimal zero, while a value that has no decimal gives nullopt.
// DecimalDoValor flattens both to zero, but ValorPelaMascara needs the difference to fall back on
// the double.
std::optional<ora::Exact> decimalDe(const QVariant& v) {
  if (!v.isValid() || v.isNull())
    return ora::Exact();
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return ora::Exact::fromInteger(v.toLongLong());
    case QMetaType::QString: {
      QString s = v.toString().trimmed();
      if (std::optional<ora::Exact> e = ora::Exact::parse(s))
        return e;
      s.replace(u',', u'.');
      return ora::Exact::parse(s);
    }
    default: {
      const double d = numeroDoValor(v);
      // fromNumber is reached only by finite numbers below the limit; NaN and the infinities are
      // turned away here.
      if (!std::isfinite(d) || std::fabs(d) >= kLimiteDecimal)
        return std::nullopt;
      return ora::Exact::fromNumber(d);
    }
  }
}

}  // namespace

ora::Exact DecimalDoValor(const QVariant& valor) { return decimalDe(valor).value_or(ora::Exact()); }

QString ValorPelaMascara(const QVariant& valor, const QString& mascara) {
  // A number whose shortest text has at most fifteen digits is its decimal to the digit, and the mask
  // rounds those digits halves away from zero: the number's own formatting is the decimal's, without
  // building the decimal (thousands of cells a page). Only longer ones take the decimal's way.
  if (valor.typeId() == QMetaType::Double) {
    const double d = valor.toDouble();
    // isnormal rejects NaN, infinities and subnormals, which then take the longer way below. It
    // rejects zero as well, hence the separate test for it.
    if (d == 0 || (std::isnormal(d) && digitosDoMaisCurto(d) <= 15))
      return printing::formatNumber(d, mascara);
  }
  // Beyond 64 bits of ten-millionths (no amount, weight or code of these forms) the number prints
  // by its fifteen digits as before.
  if (const std::optional<ora::Exact> e = decimalDe(valor))
    if (e->unitsAt(e->scale()) || e->truncated(7).unitsAt(8))
      return data::formatDecimal(*e, mascara);
  // Also the way out for values without a decimal: a text that is no number is formatted as 0
  // here.
  return printing::formatNumber(numeroDoValor(valor), mascara);
}

// ---- TransacaoDoDocumento

TransacaoDoDocumento::~TransacaoDoDocumento() {
  try {
    // Does nothing after confirma, which has cleared the flags. An exception must not leave the
    // destructor, since during the unwinding of another one it would end the program.
    desfaz();
  } catch (...) {
    // the connection is going or gone; its own end rolls back
  }
}

void TransacaoDoDocumento::inicia() {
  if (aberta_)
    return;
  // `minha_` records that the transaction was started here. When the connection already had one,
  // it stays false, and confirma and desfaz then only close this object without touching the
  // connection.
  if (!c_->inTransaction()) {
    c_->startTransaction();
    minha_ = true;
  }
  // Set last, so that a startTransaction that throws leaves the object closed.
  aberta_ = true;
}

void TransacaoDoDocumento::confirma() {
  // The connection is asked again because the transaction may have been ended elsewhere meanwhile.
  // If commit throws, the flags below are not cleared, so desfaz or the destructor still tries the
  // rollback.
  if (aberta_ && minha_ && c_->inTransaction())
    c_->commit();
  aberta_ = false;
  minha_ = false;
}

void TransacaoDoDocumento::desfaz() {
  if (aberta_ && minha_ && c_->inTransaction())
    c_->rollback();
  aberta_ = false;
  minha_ = false;
}

// ---- Registro

void Registro::define(const QString& nome, const QVariant& v) {
  // A name is kept once whatever its case: defining "total" after "TOTAL" replaces the value and
  // keeps the first spelling.
  for (auto& [n, valor] : extras_)
    if (n.compare(nome, Qt::CaseInsensitive) == 0) {
      valor = v;
      return;
    }
  // Growing the vector can move its elements, so a pointer obtained from extra() must not be used
  // after a define.
  extras_.emplace_back(nome, v);
}

const QVariant* Registro::extra(const QString& campo) const {
  // The layouts name their own values as they defined them: the exact spelling first, then any case.
  for (const auto& [n, valor] : extras_)
    if (n == campo)
      return &valor;
  // Comparing the sizes first discards most names before the costlier comparison without case.
  for (const auto& [n, valor] : extras_)
    if (n.size() == campo.size() && n.compare(campo, Qt::CaseInsensitive) == 0)
      return &valor;
  return nullptr;
}

// Tries the remembered index first and searches by name only when the stamp no longer matches,
// then stores the new index for the following rows. It uses `ds_` unchecked, so callers test for a
// missing data set beforehand.
const data::Field& Registro::campoDaLinha(const QString& campo, const PosicaoDoCampo* posicao) const {
  if (posicao) {
    const std::vector<data::Field*>& campos = ds_->fields();
    const int i = posicao->indice(ds_->fieldsStamp());
    if (i >= 0 && size_t(i) < campos.size())
      return *campos[size_t(i)];
  }
  const data::Field& f = ds_->fieldByName(campo);
  if (posicao)
    posicao->lembra(ds_->fieldsStamp(), f.index());
  return f;
}

// A value set with define hides a column of the same name. With neither such a value nor a data
// set the result is an invalid QVariant, not an error.
QVariant Registro::valor(const QString& campo, const PosicaoDoCampo* posicao) const {
  if (const QVariant* v = extra(campo))
    return *v;
  if (!ds_)
    return {};
  return campoDaLinha(campo, posicao).value();
}

QString Registro::texto(const QString& campo, const PosicaoDoCampo* posicao) const {
  if (const QVariant* v = extra(campo))
    return v->isNull() ? QString() : v->toString();
  if (!ds_)
    return {};
  return campoDaLinha(campo, posicao).asString();
}

// Must agree with texto() for each type; the switch only answers early where the type alone
// settles it, and the rest are decided by the text itself.
bool Registro::vazio(const QString& campo, const PosicaoDoCampo* posicao) const {
  const QVariant* proprio = extra(campo);
  if (!proprio && !ds_)
    return true;
  const QVariant& v = proprio ? *proprio : ds_->fieldValue(campoDaLinha(campo, posicao));
  if (!v.isValid() || v.isNull())
    return true;
  switch (v.typeId()) {
    case QMetaType::Double:
      // A row's NaN is written as no text at all; every other number has digits.
      return std::isnan(v.toDouble()) ? texto(campo, posicao).isEmpty() : false;
    case QMetaType::Int:
    case QMetaType::LongLong:
      return false;  // an integer always has digits
    default: return texto(campo, posicao).isEmpty();
  }
}

// The common source of numero, decimal and pelaMascara, so a value set by the layout takes
// precedence in all three.
QVariant Registro::bruto(const QString& campo, const PosicaoDoCampo* posicao) const {
  if (const QVariant* proprio = extra(campo))
    return *proprio;
  if (!ds_)
    return {};
  return ds_->fieldValue(campoDaLinha(campo, posicao));
}

double Registro::numero(const QString& campo, const PosicaoDoCampo* posicao) const {
  return numeroDoValor(bruto(campo, posicao));
}

ora::Exact Registro::decimal(const QString& campo, const PosicaoDoCampo* posicao) const {
  return DecimalDoValor(bruto(campo, posicao));
}

QString Registro::pelaMascara(const QString& campo, const QString& mascara, const PosicaoDoCampo* posicao) const {
  return ValorPelaMascara(bruto(campo, posicao), mascara);
}

// ---- cells

static bool vazio(const QVariant& v) { return !v.isValid() || v.isNull(); }

namespace {

// A right-aligned amount whose text can be written with its blanks at once: nothing cut or put in
// front of it, and (aligned by AlinhaDireita, which trims) a mask without blanks of its own.
bool numeroAlinhadoDeUmaVez(const Celula& c) {
  if (c.calcula || c.campo.isEmpty() || c.mascara.isEmpty() || c.corte > 0 || !c.prefixo.isEmpty())
    return false;
  return c.alinha == Alinhamento::Pad || (c.alinha == Alinhamento::Direita && !c.mascara.contains(u' '));
}

}  // namespace

QString textoDaCelula(const Celula& c, const Registro& r) {
  // A shortcut that has to give the same text as the steps below; a new step added there may need
  // a new exclusion in numeroAlinhadoDeUmaVez.
  if (numeroAlinhadoDeUmaVez(c))
    return PreencheEsquerda(r.pelaMascara(c.campo, c.mascara, &c.posicao), c.largura);
  QString t;
  // A computed value wins over everything, and the fixed text is used only when no column is
  // named. The mask is ignored for both.
  if (c.calcula)
    t = c.calcula(r);
  else if (c.campo.isEmpty())
    t = c.fixo;
  else if (!c.mascara.isEmpty())
    t = r.pelaMascara(c.campo, c.mascara, &c.posicao);
  else
    t = r.texto(c.campo, &c.posicao);
  // The order of cut, prefix and alignment matters: "ABCDEFG" cut to 5 with prefix "N " is "N
  // ABCDE", and a pad to 10 then counts the prefix and adds three blanks.
  if (c.corte > 0)
    t.truncate(c.corte);
  if (!c.prefixo.isEmpty())
    t.prepend(c.prefixo);
  switch (c.alinha) {
    case Alinhamento::Nenhum: break;
    case Alinhamento::Pad: t = PreencheEsquerda(t, c.largura); break;
    case Alinhamento::Direita: t = rotinas::AlinhaDireita(t, c.largura); break;
    case Alinhamento::Esquerda: t = rotinas::AlinhaEsquerda(t, c.largura); break;
  }
  return t;
}

// `quando` and `condicao` must both hold. The tests on `quando` read `campo` even when the cell
// prints a fixed or computed text, so such a cell must still name a column unless it uses Sempre.
bool celulaImprime(const Celula& c, const Registro& r) {
  switch (c.quando) {
    case Quando::Sempre: break;
    case Quando::NaoZero:
      if (r.numero(c.campo, &c.posicao) == 0)
        return false;
      break;
    case Quando::MaiorQueZero:
      // Written as a negation so that a NaN does not print; under NaoZero a NaN does, because it
      // is not equal to 0.
      if (!(r.numero(c.campo, &c.posicao) > 0))
        return false;
      break;
    case Quando::NaoVazio:
      if (vazio(r.valor(c.campo, &c.posicao)) || r.texto(c.campo, &c.posicao).isEmpty())
        return false;
      break;
  }
  return !c.condicao || c.condicao(r);
}

void imprime(printing::TRDprint& rd, int linha, int coluna, const QString& texto, printing::TTiposFonte estilo,
             bool comEstilo) {
  if (comEstilo)
    rd.ImpF(linha, coluna, texto, estilo);
  else
    rd.Imp(linha, coluna, texto);
}

void imprimeTabela(printing::TRDprint& rd, const Tabela& tabela, const Registro& r, int linhaCorrente) {
  for (const Celula& c : tabela) {
    if (!celulaImprime(c, r))
      continue;
    // A positive line is absolute on the page; otherwise the caller's current line is used.
    const int linha = c.linha > 0 ? c.linha : linhaCorrente;
    // ImpD takes precedence over the choice between Imp and ImpF; without `comEstilo` it gets an
    // empty style, whatever `estilo` holds.
    if (c.terminaNaColuna)
      rd.ImpD(linha, c.coluna, textoDaCelula(c, r), c.comEstilo ? c.estilo : printing::TTiposFonte());
    else
      imprime(rd, linha, c.coluna, textoDaCelula(c, r), c.estilo, c.comEstilo);
  }
}

void imprimeGrade(printing::TRDprint& rd, const Grade& grade, data::DataSet& linhas) {
  size_t n = 0;
  // Moves the data set and leaves it at its end, so a caller that needs its earlier row must
  // position it again.
  for (linhas.first(); !linhas.eof(); linhas.next(), ++n) {
    if (n >= grade.vagas.size())
      continue;  // read and ignored
    // Built afresh from the row with no values of the layout's own, so the cells of a grid can
    // only use columns of `linhas`.
    const Registro r(&linhas);
    const Vaga& v = grade.vagas[n];
    // Stops at the shorter of the two lists, so a slot with fewer columns leaves out the last
    // cells.
    for (size_t i = 0; i < grade.celulas.size() && i < v.colunas.size(); ++i) {
      const Celula& c = grade.celulas[i];
      // A cell's own line counts from the slot's; its column is the slot's.
      if (celulaImprime(c, r))
        imprime(rd, v.linha + c.linha, v.colunas[i], textoDaCelula(c, r), c.estilo, c.comEstilo);
    }
  }
}

void imprimeTitulosCorridos(printing::TRDprint& rd, data::DataSet& titulos, int linha, int limite, int passo, int ultimaLinha,
                            const QString& mascara) {
  int coluna = 1;
  for (titulos.first(); !titulos.eof(); titulos.next()) {
    const QString texto = titulos.fieldByName(QStringLiteral("numero_titulo")).asString() + QStringLiteral("  ") +
                          titulos.fieldByName(QStringLiteral("data_vencimento")).asString() + QStringLiteral("  ") +
                          ValorPelaMascara(titulos.fieldByName(QStringLiteral("valor")).value(), mascara);
    // With limit 80, step 3 and titles of 24 characters, the columns are 1, 28 and 55; the fourth
    // would start at 82, and 82 + 24 passes 80, so it goes to column 1 of the next line.
    if (int(texto.size()) + coluna > limite) {
      ++linha;
      coluna = 1;
    }
    // Continues instead of leaving, so the data set is read to its end. `linha` never goes back,
    // so once past the last line nothing more prints.
    if (ultimaLinha > 0 && linha > ultimaLinha)
      continue;
    rd.Imp(linha, coluna, texto);
    coluna += int(texto.size()) + passo;
  }
}

void imprimeLista(printing::TRDprint& rd, const std::vector<std::pair<int, int>>& posicoes, const QStringList& entradas) {
  // Ends at the shorter of the two lists; each position is a line followed by a column.
  for (int i = 0; i < entradas.size() && size_t(i) < posicoes.size(); ++i)
    rd.Imp(posicoes[size_t(i)].first, posicoes[size_t(i)].second, entradas.at(i));
}

void imprimeListaCorrida(printing::TRDprint& rd, int linha, const std::vector<int>& colunas, const QStringList& entradas) {
  // Also keeps the division and remainder below from having a zero divisor.
  if (colunas.empty())
    return;
  const int k = int(colunas.size());
  for (int i = 0; i < entradas.size(); ++i)
    rd.Imp(linha + i / k, colunas[size_t(i % k)], entradas.at(i));
}

namespace celulas {

Celula campo(int linha, int coluna, const char* nome, int corte) {
  Celula c;
  c.linha = linha;
  c.coluna = coluna;
  c.campo = QLatin1String(nome);
  c.corte = corte;
  return c;
}

Celula fixo(int linha, int coluna, const QString& texto) {
  Celula c;
  c.linha = linha;
  c.coluna = coluna;
  c.fixo = texto;
  return c;
}

// Like the other modifiers, takes the cell by value and returns it, so calls can be nested and a
// cell used as a starting point stays unchanged.
Celula alinhada(Celula c, Alinhamento a, int largura) {
  c.alinha = a;
  c.largura = largura;
  return c;
}

Celula terminaNaColuna(Celula c) {
  c.terminaNaColuna = true;
  return c;
}

Celula numero(int linha, int coluna, const char* nome, const QString& mascara, Alinhamento a, int largura, Quando q) {
  Celula c = campo(linha, coluna, nome);
  c.mascara = mascara;
  c.alinha = a;
  c.largura = largura;
  c.quando = q;
  return c;
}

// `campo` stays empty, so a condition on the row has to come through `condicao`. The cell keeps
// the function for as long as its table lives, so whatever it captures must last that long.
Celula calculo(int linha, int coluna, std::function<QString(const Registro&)> f) {
  Celula c;
  c.linha = linha;
  c.coluna = coluna;
  c.calcula = std::move(f);
  return c;
}

Celula comEstilo(Celula c, printing::TTiposFonte estilo) {
  c.estilo = estilo;
  c.comEstilo = true;
  return c;
}

Celula comPrefixo(Celula c, const QString& prefixo) {
  c.prefixo = prefixo;
  return c;
}

Celula clienteDoCanhoto(int linha, int coluna) {
  // Computed because `corte` would cut the name before the prefix is added. Here the limit covers
  // both: "Cliente: " takes 9 characters and leaves 51 for the name.
  return calculo(linha, coluna, [](const Registro& r) {
    return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("NOME_CLIENTE"))).left(60);
  });
}

Celula valorTotalDoCanhoto(int linha, int coluna, const QString& mascara) {
  // The mask is captured by value because the function runs when the page is printed, long after
  // this call has returned.
  return calculo(linha, coluna, [mascara](const Registro& r) {
    return QStringLiteral("Valor Total: ") + r.pelaMascara(QStringLiteral("VALOR_TOTAL"), mascara);
  });
}

Tabela junta(std::initializer_list<Tabela> partes) {
  Tabela t;
  for (const Tabela& parte : partes)
    t.insert(t.end(), parte.begin(), parte.end());
  return t;
}

Tabela campos(int linha, std::initializer_list<std::pair<int, const char*>> vagas) {
  Tabela t;
  for (const auto& [coluna, nome] : vagas)
    t.push_back(campo(linha, coluna, nome));
  return t;
}

Tabela valores(int linha, std::initializer_list<std::pair<int, const char*>> vagas, const QString& mascara) {
  Tabela t;
  // The null name is tested before it is used; such a slot becomes a fixed cell that reads nothing
  // from the row.
  for (const auto& [coluna, nome] : vagas)
    t.push_back(nome ? numero(linha, coluna, nome, mascara) : fixo(linha, coluna, QStringLiteral("0,00")));
  return t;
}

Tabela transportadora(int linha, const std::array<int, 4>& colunas, int linhaEndereco,
                      const std::array<int, 4>& colunasEndereco, bool placaComp12) {
  // Built apart because it alone may carry a style; its place in the list below, third on the
  // first line, matches `colunas[2]`.
  Celula placa = campo(linha, colunas[2], "PLACA_VEICULO");
  if (placaComp12)
    placa = comEstilo(placa, printing::TTipoFonte::comp12);
  return {
      campo(linha, colunas[0], "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(linha, colunas[1], "TIPO_FRETE"),
      placa,
      campo(linha, colunas[3], "CGC_TRANSPORTADORA"),
      campo(linhaEndereco, colunasEndereco[0], "ENDERECO_TRANSPORTADORA"),
      campo(linhaEndereco, colunasEndereco[1], "CIDADE_TRANSPORTADORA"),
      campo(linhaEndereco, colunasEndereco[2], "UF_TRANSPORTADORA"),
      campo(linhaEndereco, colunasEndereco[3], "INSCRICAO_ESTADUAL_TRANSP"),
  };
}

// Alignment and width apply to the two weights only; the count and the kind print as unaligned
// text.
Tabela volumes(int linha, const std::array<int, 4>& colunas, const QString& mascaraPeso, Alinhamento a, int largura,
               const char* quantidade) {
  return {
      campo(linha, colunas[0], quantidade),
      campo(linha, colunas[1], "ESPECIE_VOLUMES"),
      numero(linha, colunas[2], "PESO_BRUTO", mascaraPeso, a, largura),
      numero(linha, colunas[3], "PESO_LIQUIDO", mascaraPeso, a, largura),
  };
}

}  // namespace celulas

}  // namespace zorda::layouts
