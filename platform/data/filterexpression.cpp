/*
 * Turns filter text into a tree of conditions and decides from it whether a dataset's current
 * values pass. Parsing runs once: a lexer hands one token at a time to a recursive-descent parser,
 * which builds the nodes or throws DataError. Evaluation walks that tree and looks fields up by
 * name, so the tree holds no pointer into a dataset. Constants stay as written in the text until a
 * comparison, where the type of the field on the left decides how they are read.
 */
#include "platform/data/filterexpression.h"

namespace zorda::data {

struct FilterExpression::Node {
  enum Kind { And, Or, Not, Compare, IsNull } kind = Compare;
  // And and Or fill both branches; Not fills the left one and leaves the right null.
  std::shared_ptr<Node> left, right;
  // Compare and IsNull: operands
  struct Operand {
    bool isField = false;
    QString field;
    QVariant constant;  // QString, double or null
  } a, b;
  QString op;          // "=", "<>", "<", ">", "<=", ">="
  bool negated = false;  // IS NOT NULL
};

namespace {

struct Token {
  enum Kind { End, Name, String, Number, Op, LParen, RParen } kind = End;
  QString text;
};

// One token of lookahead: tok is the next token not yet consumed and pos stands just behind it. A
// parse method starts with tok on its first token and leaves it on the one after its last. The
// constructor loads the first token, so it can already throw.
class Parser {
 public:
  explicit Parser(const QString& t) : src(t) { advance(); }

  std::shared_ptr<FilterExpression::Node> parseAll() {
    auto n = parseOr();
    if (tok.kind != Token::End)
      fail();
    return n;
  }

 private:
  using Node = FilterExpression::Node;

  [[noreturn]] void fail() const { throw DataError(QStringLiteral("Expressão de filtro inválida: '%1'").arg(src)); }

  // Keywords are Name tokens compared without case; a quoted 'AND' is a String token and stays a
  // constant.
  bool isWord(const char* w) const {
    return tok.kind == Token::Name && tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0;
  }

  void advance() {
    while (pos < src.size() && src.at(pos).isSpace())
      ++pos;
    // The reset makes the token End when only blanks were left, which is how parseAll recognises
    // that the whole text was used.
    tok = Token();
    if (pos >= src.size())
      return;
    const QChar c = src.at(pos);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
      QString s;
      ++pos;
      for (;;) {
        if (pos >= src.size())
          fail();
        if (src.at(pos) == c) {
          // A doubled quote stands for one quote inside the text: 'D''AVILA' gives D'AVILA. The
          // other kind of quote needs no doubling.
          if (pos + 1 < src.size() && src.at(pos + 1) == c) {
            s += c;
            pos += 2;
            continue;
          }
          ++pos;
          break;
        }
        s += src.at(pos++);
      }
      tok = {Token::String, s};
    } else if (c == QLatin1Char('[')) {
      const int end = src.indexOf(QLatin1Char(']'), pos);
      if (end < 0)
        fail();
      tok = {Token::Name, src.mid(pos + 1, end - pos - 1)};
      pos = end + 1;
    } else if (c == QLatin1Char('(')) {
      tok = {Token::LParen, QStringLiteral("(")};
      ++pos;
    } else if (c == QLatin1Char(')')) {
      tok = {Token::RParen, QStringLiteral(")")};
      ++pos;
    } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=') || c == QLatin1Char('!')) {
      QString op(c);
      ++pos;
      if (pos < src.size() && (src.at(pos) == QLatin1Char('=') || (c == QLatin1Char('<') && src.at(pos) == QLatin1Char('>')))) {
        op += src.at(pos);
        ++pos;
      }
      if (op == QLatin1String("!="))
        op = QStringLiteral("<>");
      if (op == QLatin1String("!"))
        fail();
      // A sign or a point starts a number only with a digit right behind it, as in -5 or .5. The
      // scan takes any run of digits and points, so 1.2.3 becomes one token that parseOperand then
      // refuses.
      tok = {Token::Op, op};
    } else if (c.isDigit() || ((c == QLatin1Char('-') || c == QLatin1Char('.')) && pos + 1 < src.size() && src.at(pos + 1).isDigit())) {
      const int start = pos++;
      while (pos < src.size() && (src.at(pos).isDigit() || src.at(pos) == QLatin1Char('.')))
        ++pos;
      tok = {Token::Number, src.mid(start, pos - start)};
    } else if (c.isLetter() || c == QLatin1Char('_')) {
      const int start = pos++;
      // A point belongs to the name, so T.NOME is looked up as one field name.
      while (pos < src.size() && (src.at(pos).isLetterOrNumber() || src.at(pos) == QLatin1Char('_') ||
                                  src.at(pos) == QLatin1Char('.') || src.at(pos) == QLatin1Char('$') ||
                                  src.at(pos) == QLatin1Char('#')))
        ++pos;
      tok = {Token::Name, src.mid(start, pos - start)};
    } else {
      fail();
    }
  }

  // The lowest precedence sits in the outermost method: A = 1 OR B = 2 AND C = 3 groups as A = 1
  // OR (B = 2 AND C = 3). Equal operators group from the left.
  std::shared_ptr<Node> parseOr() {
    auto left = parseAnd();
    while (isWord("OR")) {
      advance();
      auto n = std::make_shared<Node>();
      n->kind = Node::Or;
      n->left = left;
      n->right = parseAnd();
      left = n;
    }
    return left;
  }

  std::shared_ptr<Node> parseAnd() {
    auto left = parseNot();
    while (isWord("AND")) {
      advance();
      auto n = std::make_shared<Node>();
      n->kind = Node::And;
      n->left = left;
      n->right = parseNot();
      left = n;
    }
    return left;
  }

  // NOT takes just the next comparison or parenthesis: NOT A = 1 AND B = 2 means (NOT A = 1) AND B
  // = 2. Parentheses enclose conditions, not operands, so (A) = 1 is refused.
  std::shared_ptr<Node> parseNot() {
    if (isWord("NOT")) {
      advance();
      auto n = std::make_shared<Node>();
      n->kind = Node::Not;
      n->left = parseNot();
      return n;
    }
    if (tok.kind == Token::LParen) {
      advance();
      auto n = parseOr();
      if (tok.kind != Token::RParen)
        fail();
      advance();
      return n;
    }
    return parseComparison();
  }

  Node::Operand parseOperand() {
    Node::Operand o;
    if (tok.kind == Token::String) {
      o.constant = tok.text;
    } else if (tok.kind == Token::Number) {
      // A whole number stays whole, so that a 64-bit key is compared as written.
      bool ok = false;
      // Signed 64-bit is tried first, then unsigned for values above 9223372036854775807, then
      // double, which takes 10.5.
      if (const qlonglong i = tok.text.toLongLong(&ok); ok)
        o.constant = i;
      else if (const qulonglong u = tok.text.toULongLong(&ok); ok)
        o.constant = u;
      else
        o.constant = tok.text.toDouble(&ok);
      if (!ok)
        fail();
    } else if (tok.kind == Token::Name && !isWord("AND") && !isWord("OR") && !isWord("NOT")) {
      if (isWord("NULL")) {
        o.constant = QVariant();
      } else {
        o.isField = true;
        o.field = tok.text;
      }
    } else {
      fail();
    }
    advance();
    return o;
  }

  std::shared_ptr<Node> parseComparison() {
    auto n = std::make_shared<Node>();
    n->a = parseOperand();
    if (isWord("IS")) {
      advance();
      n->kind = Node::IsNull;
      if (isWord("NOT")) {
        n->negated = true;
        advance();
      }
      if (!isWord("NULL"))
        fail();
      advance();
      return n;
    }
    if (tok.kind != Token::Op)
      fail();
    n->op = tok.text;
    advance();
    n->b = parseOperand();
    // Moves a NULL written on the left to the right, where evalNode looks for it: NULL = UF is
    // handled as UF = NULL.
    if (!n->a.constant.isValid() && !n->a.isField)
      std::swap(n->a, n->b);
    return n;
  }

  QString src;
  int pos = 0;
  Token tok;
};

bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool compareOp(int c, const QString& op) {
  if (op == QLatin1String("="))
    return c == 0;
  if (op == QLatin1String("<>"))
    return c != 0;
  if (op == QLatin1String("<"))
    return c < 0;
  if (op == QLatin1String(">"))
    return c > 0;
  if (op == QLatin1String("<="))
    return c <= 0;
  return c >= 0;
}

// And and Or stop at the first side that settles the result, so a constant that does not convert
// raises its error only when its comparison is reached. Logic is two-valued: with A null, A = 1 is
// false and NOT A = 1 is true.
bool evalNode(const FilterExpression::Node& n, const DataSet& ds, FilterOptions o) {
  using Node = FilterExpression::Node;
  switch (n.kind) {
    case Node::And: return evalNode(*n.left, ds, o) && evalNode(*n.right, ds, o);
    case Node::Or: return evalNode(*n.left, ds, o) || evalNode(*n.right, ds, o);
    case Node::Not: return !evalNode(*n.left, ds, o);
    case Node::IsNull: {
      const QVariant v = n.a.isField ? ds.fieldByName(n.a.field).value() : n.a.constant;
      return isNullValue(v) != n.negated;
    }
    case Node::Compare: break;
  }
  const Field* fa = n.a.isField ? &ds.fieldByName(n.a.field) : nullptr;
  const Field* fb = n.b.isField ? &ds.fieldByName(n.b.field) : nullptr;
  QVariant va = fa ? fa->value() : n.a.constant;
  QVariant vb = fb ? fb->value() : n.b.constant;
  if (!n.b.isField && !n.b.constant.isValid()) {  // FIELD = NULL, FIELD <> NULL
    const bool isNull = isNullValue(va);
    return n.op == QLatin1String("<>") ? !isNull : (n.op == QLatin1String("=") && isNull);
  }
  // compareValues puts null first, so without this test a null VALOR would pass VALOR < 10.
  if (isNullValue(va) || isNullValue(vb))
    return false;
  const bool ci = o.testFlag(FilterOption::CaseInsensitive);
  const FieldType t = fa ? fa->dataType() : FieldType::Unknown;
  const bool textual = t == FieldType::String || t == FieldType::Memo || t == FieldType::Unknown;
  if (fa && !fb) {
    if (textual) {
      QString s = vb.toString();
      // With NOME = 'JO*' the star is cut and JOSE passes because it starts with JO; <> gives the
      // opposite. Other operators treat the star as an ordinary character.
      if (!o.testFlag(FilterOption::NoPartialCompare) && s.endsWith(QLatin1Char('*')) &&
          (n.op == QLatin1String("=") || n.op == QLatin1String("<>"))) {
        s.chop(1);
        const bool starts = va.toString().startsWith(s, ci ? Qt::CaseInsensitive : Qt::CaseSensitive);
        return n.op == QLatin1String("=") ? starts : !starts;
      }
      // A text field is compared as text even with a number: 10.50 was parsed as a double and
      // becomes "10.5" here.
      vb = s;
    } else {
      try {
        vb = searchValue(vb, t, ds.settings());
      } catch (const DataError&) {
        // vb still holds the constant as written, because the assignment did not happen when
        // searchValue threw.
        throw DataError(QStringLiteral("Valor '%1' inválido no filtro do campo '%2'").arg(vb.toString(), fa->fieldName()));
      }
    }
  }
  return compareOp(compareValues(va, vb, ci), n.op);
}

}  // namespace

// Blank text is an error, not an empty filter: parseOperand meets the End token and fails.
FilterExpression FilterExpression::parse(const QString& text) {
  FilterExpression e;
  e.root_ = Parser(text).parseAll();
  return e;
}

bool FilterExpression::evaluate(const DataSet& ds, FilterOptions options) const {
  // A default-constructed expression has no tree and accepts every row.
  return root_ ? evalNode(*root_, ds, options) : true;
}

}  // namespace zorda::data
