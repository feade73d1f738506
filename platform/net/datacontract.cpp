#include "platform/net/datacontract.h"

#include "platform/net/neterror.h"
#include "platform/net/xmldocument.h"
#include "platform/net/xsd.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace zorda::net::dc {

DataContractError::DataContractError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

namespace {

bool scalarKind(const QString& word, Kind* kind) {
  static const QHash<QString, Kind> words = {
      {QStringLiteral("string"), Kind::String},     {QStringLiteral("int"), Kind::Int},
      {QStringLiteral("long"), Kind::Long},         {QStringLiteral("boolean"), Kind::Boolean},
      {QStringLiteral("double"), Kind::Double},     {QStringLiteral("decimal"), Kind::Decimal},
      {QStringLiteral("dateTime"), Kind::DateTime}, {QStringLiteral("anyType"), Kind::AnyType},
      {QStringLiteral("short"), Kind::Short},       {QStringLiteral("unsignedByte"), Kind::UnsignedByte}};
  const auto it = words.constFind(word);
  if (it == words.constEnd()) return false;
  *kind = it.value();
  return true;
}

bool isDecimalText(const QString& text) {
  static const QRegularExpression re(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
  return re.match(text).hasMatch();
}

QString wireKey(const QString& ns, const QString& xmlName) { return ns + QLatin1Char('|') + xmlName; }

// The range of the integer kinds kept as int.
bool inRange(Kind kind, qlonglong v) {
  switch (kind) {
    case Kind::Short: return v >= -32768 && v <= 32767;
    case Kind::UnsignedByte: return v >= 0 && v <= 255;
    default: return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Catalog

int ClassType::indexOf(const QString& member) const {
  for (int i = 0; i < members.size(); ++i)
    if (members.at(i).name == member) return i;
  return -1;
}

const OperationDef* ServiceDef::operation(const QString& opName) const {
  for (const OperationDef& op : operations)
    if (op.name == opName) return &op;
  return nullptr;
}

QString ServiceDef::actionOf(const OperationDef& op) const {
  if (!soapAction) return {};
  if (hasActionPattern) return QString(actionPattern).replace(QStringLiteral("%operationName%"), op.name);
  if (profile == Profile::Asmx) return ns + QLatin1Char('/') + op.name;
  return ns + name + QLatin1Char('/') + op.name;
}

const ServiceDef* Catalog::service(const QString& serviceName) const {
  for (const ServiceDef& s : m_services)
    if (s.name == serviceName) return &s;
  return nullptr;
}

std::unique_ptr<Catalog> Catalog::parse(const QString& text, const QHash<QString, QString>& variables) {
  return parse(QStringList{text}, variables, QString());
}

namespace {

// The contract list of a declaration ("@nfe", "@cte=Empresa2", "@mdfe=Empresa4/Empresa2"): the
// words are taken off the declaration; returns whether `contract` declares it, with its class name
// and element class there (empty: as written).
struct ContractTag {
  bool tagged = false;
  bool included = true;
  QString name;
  QString element;
};

ContractTag takeContractTag(QStringList& words, const QString& contract) {
  ContractTag tag;
  QStringList kept;
  for (const QString& word : std::as_const(words)) {
    if (!word.startsWith(QLatin1Char('@'))) {
      kept.append(word);
      continue;
    }
    if (!tag.tagged) tag.included = contract.isEmpty();
    tag.tagged = true;
    const QString body = word.mid(1);
    const qsizetype eq = body.indexOf(QLatin1Char('='));
    if (body.left(eq < 0 ? body.size() : eq) != contract) continue;
    tag.included = true;
    if (eq >= 0) {
      const QStringList names = body.mid(eq + 1).split(QLatin1Char('/'));
      tag.name = names.value(0);
      tag.element = names.value(1);
    }
  }
  words = kept;
  return tag;
}

}  // namespace

std::unique_ptr<Catalog> Catalog::parse(const QStringList& texts, const QHash<QString, QString>& variables,
                                        const QString& contract) {
  std::unique_ptr<Catalog> c(new Catalog);
  QString prefix;
  struct PendingArray {
    ArrayType* array;
    int line;
  };
  struct PendingMember {
    MemberType* type;
    int line;
  };
  QList<PendingArray> pendingArrays;
  QList<PendingMember> pendingTypes;
  struct PendingOp {
    QStringList words;
    int line;
    int service;
  };
  struct PendingBase {
    ClassType* cls;
    int line;
  };
  QList<PendingBase> pendingBases;
  QList<PendingBase> pendingDerived;
  struct PendingElement {
    QString name;
    QString cls;
    int line;
  };
  QList<PendingElement> pendingElements;
  bool dateTimeMilliseconds = false;
  bool emptyObjectsUnset = false;
  bool emptyMembersNil = false;
  bool plainDecimalZero = false;
  bool serviceDeclared = false;
  QList<PendingOp> pendingOps;
  ClassType* current = nullptr;

  // Lines are numbered per text: text t, line n is t * kTextLines + n.
  constexpr int kTextLines = 1000000;
  const bool several = texts.size() > 1;
  auto fail = [several](int line, const QString& what) {
    if (several && line > 0)
      throw DataContractError(QStringLiteral("Contrato %1, linha %2: %3")
                                  .arg(line / kTextLines + 1)
                                  .arg(line % kTextLines)
                                  .arg(what));
    throw DataContractError(QStringLiteral("Contrato, linha %1: %2").arg(line % kTextLines).arg(what));
  };
  auto segment = [&](const QString& s) { return prefix + s; };

  struct Line {
    int number;
    QString text;
  };
  QList<Line> lines;
  for (int t = 0; t < texts.size(); ++t) {
    QString expanded = texts.at(t);
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it)
      expanded.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    const QStringList split = expanded.split(QLatin1Char('\n'));
    for (int n = 0; n < split.size(); ++n) {
      QString l = split.at(n);
      const auto hash = l.indexOf(QLatin1Char('#'));
      if (hash >= 0) l.truncate(hash);
      lines.append({t * kTextLines + n + 1, l});
    }
  }
  // The names a shared declaration takes in this contract, for its own name and for the types
  // the members and items of shared declarations name.
  QHash<QString, QString> renamed;
  for (const Line& ln : std::as_const(lines)) {
    if (ln.text.isEmpty() || ln.text.at(0).isSpace()) continue;
    QStringList w = ln.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const ContractTag tag = takeContractTag(w, contract);
    if (tag.tagged && tag.included && !tag.name.isEmpty() && w.size() >= 2) renamed.insert(w.at(1), tag.name);
  }
  auto rename = [&](const QString& name) { return renamed.value(name, name); };
  bool skipping = false;  // a declaration of other contracts, with its members
  bool renaming = false;  // a shared declaration: the types it names take this contract's names
  bool autoElements = false;

  int text = 0;
  for (const Line& ln : std::as_const(lines)) {
    const int line = ln.number;
    const QString& l = ln.text;
    if (line / kTextLines != text) {  // a class never runs on into the next text
      text = line / kTextLines;
      current = nullptr;
      skipping = renaming = false;
    }
    const bool indented = !l.isEmpty() && l.at(0).isSpace();
    QStringList w = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (w.isEmpty()) continue;
    if (indented) {
      if (skipping) continue;
      if (!current) fail(line, QStringLiteral("membro fora de uma classe"));
      if (w.size() < 3 || w.size() > 4) fail(line, QStringLiteral("membro mal formado"));
      MemberDef m;
      m.name = w.at(0);
      m.type.typeName = renaming ? rename(w.at(1)) : w.at(1);
      static const QHash<QString, Presence> presence = {{QStringLiteral("o"), Presence::Optional},
                                                        {QStringLiteral("on"), Presence::OptionalNillable},
                                                        {QStringLiteral("n"), Presence::Nillable},
                                                        {QStringLiteral("r"), Presence::Required}};
      if (!presence.contains(w.at(2))) fail(line, QStringLiteral("presença desconhecida ") + w.at(2));
      m.presence = presence.value(w.at(2));
      m.itemName = w.value(3);
      m.ns = current->ns;
      if (current->indexOf(m.name) >= 0) fail(line, QStringLiteral("membro repetido ") + m.name);
      current->members.append(m);
      continue;
    }
    current = nullptr;
    const ContractTag tag = takeContractTag(w, contract);
    skipping = !tag.included;
    renaming = tag.tagged && !contract.isEmpty();
    if (skipping) continue;
    if (renaming && w.size() >= 2) w[1] = rename(w.at(1));
    if (!tag.element.isEmpty()) pendingElements.append({tag.element, w.at(1), line});
    const QString& word = w.at(0);
    if (word == QLatin1String("prefix") && w.size() == 2) {
      prefix = w.at(1);
    } else if (word == QLatin1String("arrays") && w.size() == 2) {
      c->m_arraysNs = w.at(1);
    } else if (word == QLatin1String("enum") && w.size() >= 5) {
      auto e = std::make_unique<EnumType>();
      e->name = w.at(1);
      e->xmlName = w.at(2);
      e->ns = segment(w.at(3));
      int colon = 4;
      if (w.at(4) == QLatin1String("open")) {
        e->open = true;
        colon = 5;
      }
      if (w.value(colon) != QLatin1String(":")) fail(line, QStringLiteral("enumeração mal formada"));
      e->values = w.mid(colon + 1);
      if (c->m_enumByName.contains(e->name)) fail(line, QStringLiteral("enumeração repetida ") + e->name);
      c->m_enumByName.insert(e->name, e.get());
      c->m_enums.push_back(std::move(e));
    } else if (word == QLatin1String("array") && w.size() == 3) {
      auto a = std::make_unique<ArrayType>();
      a->name = w.at(1);
      a->itemTypeName = renaming ? rename(w.at(2)) : w.at(2);
      if (c->m_arrayByName.contains(a->name)) fail(line, QStringLiteral("array repetido ") + a->name);
      pendingArrays.append({a.get(), line});
      c->m_arrayByName.insert(a->name, a.get());
      c->m_arrays.push_back(std::move(a));
    } else if (word == QLatin1String("stream") && w.size() == 3) {
      // "stream <name> <namespace>": the bytes of a file as base64 text.
      auto a = std::make_unique<ArrayType>();
      a->name = w.at(1);
      a->xmlName = w.at(1);
      a->ns = w.at(2);
      a->itemKind = Kind::Stream;
      a->itemTypeName = QStringLiteral("base64Binary");
      if (c->m_arrayByName.contains(a->name)) fail(line, QStringLiteral("array repetido ") + a->name);
      c->m_arrayByName.insert(a->name, a.get());
      c->m_arrays.push_back(std::move(a));
    } else if (word == QLatin1String("elements") && w.size() == 1) {
      autoElements = true;
    } else if (word == QLatin1String("profile") && w.size() == 2) {
      if (w.at(1) == QLatin1String("asmx")) c->m_profile = Profile::Asmx;
      else if (w.at(1) == QLatin1String("wcf")) c->m_profile = Profile::Wcf;
      else fail(line, QStringLiteral("perfil desconhecido ") + w.at(1));
    } else if (word == QLatin1String("class") &&
               (c->m_profile == Profile::Asmx ? (w.size() == 3 || (w.size() == 5 && w.at(3) == QLatin1String(":")))
                                              : (w.size() == 4 || (w.size() == 6 && w.at(4) == QLatin1String(":"))))) {
      // ASMX: "class <name> <xml name> [: <base>]", every type in the namespace of "prefix"; a
      // subclass shares the wire type of its base and adds no members.
      auto k = std::make_unique<ClassType>();
      k->name = w.at(1);
      k->xmlName = w.at(2);
      k->profile = c->m_profile;
      k->ns = c->m_profile == Profile::Asmx ? prefix : segment(w.at(3));
      if (c->m_classByName.contains(k->name)) fail(line, QStringLiteral("classe repetida ") + k->name);
      const QString key = wireKey(k->ns, k->xmlName);
      if (c->m_profile == Profile::Asmx && w.size() == 5) {
        k->base = w.at(4);
        pendingBases.append({k.get(), line});
      } else {
        if (w.size() == 6) {
          k->derivesFrom = w.at(5);
          pendingDerived.append({k.get(), line});
        }
        if (c->m_classByWire.contains(key)) fail(line, QStringLiteral("tipo repetido ") + k->xmlName);
        c->m_classByWire.insert(key, k.get());
        current = k.get();
      }
      c->m_classByName.insert(k->name, k.get());
      c->m_classes.push_back(std::move(k));
    } else if (word == QLatin1String("service") && (w.size() == 6 || (w.size() == 7 && w.at(6) == QLatin1String("noaction")))) {
      // Each "service" opens an interface; the "op" lines below it are its operations.
      if (serviceDeclared) c->m_services.append(ServiceDef());
      serviceDeclared = true;
      ServiceDef& s = c->m_services.last();
      s.name = w.at(1);
      s.ns = w.at(2);
      s.service = w.at(3);
      s.port = w.at(4);
      s.path = w.at(5);
      s.profile = c->m_profile;
      s.soapAction = w.size() == 6;
    } else if (word == QLatin1String("style") && w.size() == 2 && w.at(1) == QLatin1String("rpc")) {
      if (!serviceDeclared) fail(line, word + QStringLiteral(" antes de um serviço"));
      c->m_services.last().rpcEncoded = true;
    } else if ((word == QLatin1String("action") || word == QLatin1String("encoding")) && w.size() == 2) {
      // The registration of the interface declared just above.
      if (!serviceDeclared) fail(line, word + QStringLiteral(" antes de um serviço"));
      ServiceDef& s = c->m_services.last();
      if (word == QLatin1String("action")) {
        if (!s.soapAction) fail(line, QStringLiteral("ação em serviço sem SOAPAction ") + s.name);
        s.actionPattern = w.at(1) == QLatin1String("\"\"") ? QString() : w.at(1);
        s.hasActionPattern = true;
      } else {
        if (w.at(1).compare(QLatin1String("utf-8"), Qt::CaseInsensitive) != 0)
          fail(line, QStringLiteral("codificação desconhecida ") + w.at(1));
        s.encoding = w.at(1);
      }
    } else if (word == QLatin1String("datetime") && w.size() == 2 && w.at(1) == QLatin1String("milliseconds")) {
      dateTimeMilliseconds = true;
    } else if (word == QLatin1String("empty") && w.size() == 3 && w.at(1) == QLatin1String("objects") &&
               w.at(2) == QLatin1String("unset")) {
      emptyObjectsUnset = true;
    } else if (word == QLatin1String("empty") && w.size() == 3 && w.at(1) == QLatin1String("members") &&
               w.at(2) == QLatin1String("nil")) {
      emptyMembersNil = true;
    } else if (word == QLatin1String("plain") && w.size() == 3 && w.at(1) == QLatin1String("decimals") &&
               w.at(2) == QLatin1String("zero")) {
      plainDecimalZero = true;
    } else if (word == QLatin1String("element") && w.size() == 3) {
      // "element <name> <class>": the element subclass of a data class, another name of the same
      // type (it adds no members and goes on the wire alike).
      pendingElements.append({w.at(1), w.at(2), line});
    } else if (word == QLatin1String("op") && w.size() >= 3) {
      pendingOps.append({w, line, int(c->m_services.size()) - 1});
    } else {
      fail(line, QStringLiteral("declaração desconhecida ") + word);
    }
  }

  for (auto& k : c->m_classes) {
    k->dateTimeMilliseconds = dateTimeMilliseconds;
    k->emptyObjectsUnset = emptyObjectsUnset;
    k->emptyMembersNil = emptyMembersNil;
  }
  for (ServiceDef& s : c->m_services) s.plainDecimalZero = plainDecimalZero;
  for (const PendingElement& p : pendingElements) {
    ClassType* k = const_cast<ClassType*>(c->m_classByName.value(p.cls));
    if (!k) fail(p.line, QStringLiteral("classe desconhecida ") + p.cls);
    if (c->m_classByName.contains(p.name)) fail(p.line, QStringLiteral("classe repetida ") + p.name);
    if (!k->elementName.isEmpty()) fail(p.line, QStringLiteral("segundo elemento de ") + p.cls);
    k->elementName = p.name;
    c->m_classByName.insert(p.name, k);
  }
  // By rule the element class bears the XML name; a name another class or element holds must be
  // declared ("element").
  if (autoElements) {
    for (auto& k : c->m_classes) {
      if (!k->elementName.isEmpty() || !k->base.isEmpty()) continue;
      if (c->m_classByName.contains(k->xmlName))
        fail(0, QStringLiteral("o elemento %1 de %2 já é outro nome").arg(k->xmlName, k->name));
      k->elementName = k->xmlName;
      c->m_classByName.insert(k->xmlName, k.get());
    }
  }
  // Types resolve once everything is declared: the order of the declarations is free.
  auto resolve = [&](MemberType& t, int line) {
    if (scalarKind(t.typeName, &t.kind)) return;
    if (const ClassType* k = c->m_classByName.value(t.typeName)) {
      t.kind = Kind::Object;
      t.cls = k;
    } else if (const EnumType* e = c->m_enumByName.value(t.typeName)) {
      t.kind = Kind::Enum;
      t.enumeration = e;
    } else if (const ArrayType* a = c->m_arrayByName.value(t.typeName)) {
      t.kind = a->isStream() ? Kind::Stream : Kind::Array;
      t.array = a;
    } else {
      fail(line, QStringLiteral("tipo desconhecido ") + t.typeName);
    }
  };
  for (const PendingBase& p : pendingBases) {
    const ClassType* base = c->m_classByName.value(p.cls->base);
    if (!base || !base->base.isEmpty()) fail(p.line, QStringLiteral("classe base desconhecida ") + p.cls->base);
  }
  for (const PendingArray& p : pendingArrays) {
    ArrayType* a = p.array;
    MemberType t;
    t.typeName = a->itemTypeName;
    resolve(t, p.line);
    a->itemKind = t.kind;
    if (t.kind == Kind::Array || t.kind == Kind::Stream) fail(p.line, QStringLiteral("array de arrays ") + a->name);
    if (t.cls) {
      a->itemClass = t.cls;
      a->ns = t.cls->ns;
      a->itemXmlName = t.cls->xmlName;
    } else if (t.enumeration) {
      a->itemEnum = t.enumeration;
      a->ns = t.enumeration->ns;
      a->itemXmlName = t.enumeration->xmlName;
    } else {
      a->ns = c->m_arraysNs;
      a->itemXmlName = a->itemTypeName;
    }
    a->xmlName = QStringLiteral("ArrayOf") + a->itemXmlName;
  }
  for (auto& k : c->m_classes) {
    if (!k->base.isEmpty()) continue;  // members resolved on the base, copied below
    for (MemberDef& m : k->members) {
      resolve(m.type, 0);
      if ((m.type.kind == Kind::Array) != !m.itemName.isEmpty())
        fail(0, QStringLiteral("elemento dos itens de %1.%2").arg(k->name, m.name));
    }
  }
  // Derived classes: the chain of bases' members first (a base declared anywhere in the file).
  for (const PendingBase& p : pendingDerived) {
    const ClassType* base = c->m_classByName.value(p.cls->derivesFrom);
    if (!base || !base->base.isEmpty()) fail(p.line, QStringLiteral("classe base desconhecida ") + p.cls->derivesFrom);
    for (const ClassType* b = base; b; b = c->m_classByName.value(b->derivesFrom))
      if (b == p.cls) fail(p.line, QStringLiteral("herança circular em ") + p.cls->name);
  }
  {
    // Own members are those declared on the class; computed for every class before any is changed.
    QHash<const ClassType*, QList<MemberDef>> own;
    for (auto& k : c->m_classes) own.insert(k.get(), k->members);
    std::function<QList<MemberDef>(const ClassType*)> all = [&](const ClassType* k) {
      QList<MemberDef> out;
      if (!k->derivesFrom.isEmpty()) out = all(c->m_classByName.value(k->derivesFrom));
      out += own.value(k);
      return out;
    };
    for (auto& k : c->m_classes) {
      if (k->derivesFrom.isEmpty()) continue;
      const QList<MemberDef> members = all(k.get());
      for (int i = 0; i < members.size(); ++i)
        for (int j = i + 1; j < members.size(); ++j)
          if (members.at(i).name == members.at(j).name)
            fail(0, QStringLiteral("membro repetido %1.%2").arg(k->name, members.at(i).name));
      k->members = members;
    }
  }
  for (auto& k : c->m_classes)
    if (!k->base.isEmpty()) k->members = c->m_classByName.value(k->base)->members;
  for (const PendingOp& p : pendingOps) {
    ServiceDef& service = c->m_services[p.service];
    OperationDef op;
    op.name = p.words.at(1);
    const QString& result = p.words.at(2);
    Kind scalar = Kind::String;
    if (result == QLatin1String("-")) {
      op.result = nullptr;
    } else if (scalarKind(result, &scalar)) {
      auto holder = std::make_unique<ClassType>();
      holder->name = op.name + QStringLiteral("Response");
      holder->xmlName = holder->name;
      holder->ns = service.ns;
      holder->profile = c->m_profile;
      MemberDef m;
      m.name = op.name + QStringLiteral("Result");
      m.type.kind = scalar;
      m.type.typeName = result;
      m.ns = service.ns;
      holder->members.append(m);
      op.result = holder.get();
      op.resultIsScalar = true;
      c->m_resultClasses.push_back(std::move(holder));
    } else if (const ArrayType* a = c->m_arrayByName.value(result)) {
      auto holder = std::make_unique<ClassType>();
      holder->name = op.name + QStringLiteral("Response");
      holder->xmlName = holder->name;
      holder->ns = service.ns;
      holder->profile = c->m_profile;
      MemberDef m;
      m.name = op.name + QStringLiteral("Result");
      m.type.kind = Kind::Array;
      m.type.typeName = a->name;
      m.type.array = a;
      m.itemName = a->itemXmlName;
      holder->members.append(m);
      op.result = holder.get();
      op.resultIsArray = true;
      c->m_resultClasses.push_back(std::move(holder));
    } else {
      op.result = c->m_classByName.value(result);
      if (!op.result) fail(p.line, QStringLiteral("resultado desconhecido ") + result);
    }
    for (const QString& spec : p.words.mid(3)) {
      const QStringList f = spec.split(QLatin1Char(':'));
      if (f.size() < 3 || f.size() > 4) fail(p.line, QStringLiteral("parâmetro mal formado ") + spec);
      ParameterDef param;
      param.name = f.at(0);
      param.type.typeName = f.at(1);
      resolve(param.type, p.line);
      param.nillable = f.at(2) == QLatin1String("n");
      param.itemName = f.value(3);
      if ((param.type.kind == Kind::Array) != !param.itemName.isEmpty())
        fail(p.line, QStringLiteral("elemento dos itens de ") + param.name);
      op.parameters.append(param);
    }
    if (service.operation(op.name)) fail(p.line, QStringLiteral("operação repetida ") + op.name);
    service.operations.append(op);
  }
  return c;
}

const ClassType* Catalog::findClass(const QString& name) const { return m_classByName.value(name); }
const ClassType* Catalog::findClass(const QString& ns, const QString& xmlName) const {
  return m_classByWire.value(wireKey(ns, xmlName));
}
const EnumType* Catalog::findEnum(const QString& name) const { return m_enumByName.value(name); }
const ArrayType* Catalog::findArray(const QString& name) const { return m_arrayByName.value(name); }

QList<const ClassType*> Catalog::classes() const {
  QList<const ClassType*> out;
  for (const auto& k : m_classes) out.append(k.get());
  return out;
}
QList<const EnumType*> Catalog::enums() const {
  QList<const EnumType*> out;
  for (const auto& e : m_enums) out.append(e.get());
  return out;
}
QList<const ArrayType*> Catalog::arrays() const {
  QList<const ArrayType*> out;
  for (const auto& a : m_arrays) out.append(a.get());
  return out;
}

// ---------------------------------------------------------------------------------------------
// Values

namespace {

QVariant initialValue(const MemberType& t) {
  switch (t.kind) {
    case Kind::String: return QString(QLatin1String(""));
    case Kind::Int:
    case Kind::Short:
    case Kind::UnsignedByte: return 0;
    case Kind::Long: return qlonglong(0);
    case Kind::Boolean: return false;
    case Kind::Double: return 0.0;
    case Kind::Enum: return t.enumeration->values.value(0);
    case Kind::Stream: return QByteArray();
    default: return {};
  }
}

// The value as the member's kind keeps it; throws when it does not fit.
QVariant convertScalar(Kind kind, const EnumType* e, const QVariant& v, const QString& where) {
  auto wrong = [&]() -> QVariant {
    throw DataContractError(QStringLiteral("Valor inválido para %1: \"%2\"").arg(where, v.toString()));
  };
  bool ok = true;
  switch (kind) {
    case Kind::String: return v.isNull() ? QString(QLatin1String("")) : v.toString();
    case Kind::Int:
    case Kind::Short:
    case Kind::UnsignedByte: {
      if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 1e15) return wrong();
      }
      const qlonglong i = v.toLongLong(&ok);
      return ok && inRange(kind, i) ? QVariant(int(i)) : wrong();
    }
    case Kind::Long: {
      if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // Doubles past 2^63 do not convert exactly (nor at all).
        if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) >= 9223372036854775808.0) return wrong();
      }
      const qlonglong i = v.toLongLong(&ok);
      return ok ? QVariant(i) : wrong();
    }
    case Kind::Boolean:
      if (v.typeId() != QMetaType::Bool) return wrong();
      return v;
    case Kind::Double: {
      const double d = v.toDouble(&ok);
      return ok ? QVariant(d) : wrong();
    }
    case Kind::Decimal: {
      if (v.isNull()) return {};
      if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toString();
      const QString t = v.toString();
      return isDecimalText(t) ? QVariant(t) : wrong();
    }
    case Kind::DateTime:
      if (v.isNull()) return {};
      if (v.typeId() != QMetaType::QDateTime || !v.toDateTime().isValid()) return wrong();
      return v;
    case Kind::AnyType: return v;
    case Kind::Stream:
      if (v.isNull()) return QByteArray();
      if (v.typeId() != QMetaType::QByteArray) return wrong();
      return v;
    case Kind::Enum: {
      if (v.typeId() == QMetaType::Int && !e->open) {
        const int o = v.toInt();
        return o >= 0 && o < e->values.size() ? QVariant(e->values.at(o)) : wrong();
      }
      const QString name = v.toString();
      return e->open || e->values.contains(name) ? QVariant(name) : wrong();
    }
    default: return wrong();
  }
}

}  // namespace

DataObject::DataObject(const ClassType& type) : m_type(&type), m_slots(type.members.size()) {
  for (int i = 0; i < type.members.size(); ++i) m_slots[i].value = initialValue(type.members.at(i).type);
}

// Array items first, then object members, each in declaration order: the order the runtime
// destroys a tree in.
DataObject::~DataObject() {
  for (Slot& s : m_slots) {
    for (auto& o : s.objects) o.reset();
    s.objects.clear();
    s.items.clear();
  }
  for (Slot& s : m_slots) s.object.reset();
}

int DataObject::index(const QString& member) const {
  const int i = m_type->indexOf(member);
  if (i < 0) throw DataContractError(QStringLiteral("%1 não tem o membro %2").arg(m_type->name, member));
  return i;
}

void DataObject::expectKind(int i, std::initializer_list<Kind> kinds, const char* what) const {
  for (Kind k : kinds)
    if (def(i).type.kind == k) return;
  throw DataContractError(QStringLiteral("%1.%2 não é %3").arg(m_type->name, def(i).name, QLatin1String(what)));
}

void DataObject::set(const QString& member, const QVariant& v) {
  const int i = index(member);
  const MemberDef& d = def(i);
  if (d.type.kind == Kind::Object || d.type.kind == Kind::Array)
    throw DataContractError(QStringLiteral("%1.%2 não é um valor simples").arg(m_type->name, d.name));
  m_slots[i].value = convertScalar(d.type.kind, d.type.enumeration, v, m_type->name + QLatin1Char('.') + d.name);
  m_slots[i].specified = true;
}

QVariant DataObject::value(const QString& member) const { return m_slots[index(member)].value; }

int DataObject::ordinal(const QString& member) const {
  const int i = index(member);
  expectKind(i, {Kind::Enum}, "uma enumeração");
  return def(i).type.enumeration->ordinal(m_slots[i].value.toString());
}

DataObject& DataObject::setObject(const QString& member, std::unique_ptr<DataObject> object) {
  const int i = index(member);
  expectKind(i, {Kind::Object}, "um objeto");
  if (object && &object->type() != def(i).type.cls)
    throw DataContractError(QStringLiteral("%1.%2 não aceita %3").arg(m_type->name, def(i).name, object->type().name));
  m_slots[i].object = std::move(object);
  m_slots[i].specified = true;
  return *this;
}

DataObject& DataObject::create(const QString& member) {
  const int i = index(member);
  expectKind(i, {Kind::Object}, "um objeto");
  setObject(member, std::make_unique<DataObject>(*def(i).type.cls));
  return *m_slots[i].object;
}

const DataObject* DataObject::object(const QString& member) const {
  const int i = index(member);
  expectKind(i, {Kind::Object}, "um objeto");
  return m_slots[i].object.get();
}

DataObject* DataObject::object(const QString& member) {
  const int i = index(member);
  expectKind(i, {Kind::Object}, "um objeto");
  return m_slots[i].object.get();
}

void DataObject::setItems(const QString& member, const QVariantList& values) {
  const int i = index(member);
  expectKind(i, {Kind::Array}, "um array");
  const ArrayType* a = def(i).type.array;
  if (a->itemKind == Kind::Object)
    throw DataContractError(QStringLiteral("%1.%2 guarda objetos").arg(m_type->name, def(i).name));
  QVariantList converted;
  for (const QVariant& v : values)
    converted.append(convertScalar(a->itemKind, a->itemEnum, v, m_type->name + QLatin1Char('.') + def(i).name));
  m_slots[i].items = converted;
  m_slots[i].specified = true;
}

QVariantList DataObject::items(const QString& member) const {
  const int i = index(member);
  expectKind(i, {Kind::Array}, "um array");
  return m_slots[i].items;
}

void DataObject::setObjects(const QString& member, std::vector<std::unique_ptr<DataObject>> values) {
  const int i = index(member);
  expectKind(i, {Kind::Array}, "um array");
  const ArrayType* a = def(i).type.array;
  if (a->itemKind != Kind::Object)
    throw DataContractError(QStringLiteral("%1.%2 não guarda objetos").arg(m_type->name, def(i).name));
  for (const auto& o : values)
    if (o && &o->type() != a->itemClass)
      throw DataContractError(QStringLiteral("%1.%2 não aceita %3").arg(m_type->name, def(i).name, o->type().name));
  m_slots[i].objects = std::move(values);
  m_slots[i].specified = true;
}

DataObject& DataObject::appendObject(const QString& member) {
  const int i = index(member);
  expectKind(i, {Kind::Array}, "um array");
  const ArrayType* a = def(i).type.array;
  if (a->itemKind != Kind::Object)
    throw DataContractError(QStringLiteral("%1.%2 não guarda objetos").arg(m_type->name, def(i).name));
  m_slots[i].objects.push_back(std::make_unique<DataObject>(*a->itemClass));
  m_slots[i].specified = true;
  return *m_slots[i].objects.back();
}

QList<const DataObject*> DataObject::objects(const QString& member) const {
  const int i = index(member);
  expectKind(i, {Kind::Array}, "um array");
  QList<const DataObject*> out;
  for (const auto& o : m_slots[i].objects) out.append(o.get());
  return out;
}

bool DataObject::isStored(const QString& member) const {
  const int i = index(member);
  return def(i).keepsFlag() ? m_slots[i].specified : true;
}

Argument Argument::sequence(const QVariantList& values) {
  Argument a;
  a.items = values;
  a.isSequence = true;
  return a;
}

Argument Argument::sequence(const QList<const DataObject*>& values) {
  Argument a;
  a.objects = values;
  a.isSequence = true;
  return a;
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

QString xsdTypeOf(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Int: return QStringLiteral("int");
    case QMetaType::LongLong: return QStringLiteral("long");
    case QMetaType::Bool: return QStringLiteral("boolean");
    case QMetaType::Double: return QStringLiteral("double");
    case QMetaType::QDateTime: return QStringLiteral("dateTime");
    default: return QStringLiteral("string");
  }
}

QString lexical(Kind kind, const QVariant& v) {
  switch (kind) {
    case Kind::Boolean: return xsd::boolean(v.toBool());
    case Kind::Double: return xsd::number(v.toDouble());
    case Kind::DateTime: return xsd::dateTime(v.toDateTime());
    case Kind::AnyType:
      switch (v.typeId()) {
        case QMetaType::Bool: return xsd::boolean(v.toBool());
        case QMetaType::Double: return xsd::number(v.toDouble());
        case QMetaType::QDateTime: return xsd::dateTime(v.toDateTime());
        default: return v.toString();
      }
    default: return v.toString();
  }
}

// A scalar, decimal, dateTime or enumeration value as an element; a value-less decimal, dateTime
// or anyType goes out nil.
SoapElement scalarElement(const QString& name, const QString& ns, Kind kind, const QVariant& v) {
  if ((kind == Kind::Decimal || kind == Kind::DateTime || kind == Kind::AnyType) && v.isNull())
    return SoapElement::nil(name, ns);
  SoapElement e = SoapElement::string(name, lexical(kind, v), ns);
  if (kind == Kind::AnyType)
    e.setAttribute(QStringLiteral("type"), QStringLiteral("xsd:") + xsdTypeOf(v), xsd::kInstanceNamespace);
  return e;
}

void addObjectContent(SoapElement& into, const DataObject& o);

SoapElement objectElement(const DataObject* o, const QString& name, const QString& ns) {
  if (!o) return SoapElement::nil(name, ns);
  SoapElement e(name, ns);
  addObjectContent(e, *o);
  return e;
}

SoapElement arrayElement(const QString& name, const QString& ns, const ArrayType& a, const QString& itemName,
                         const QVariantList& items, const QList<const DataObject*>& objects) {
  SoapElement e(name, ns);
  if (a.itemKind == Kind::Object) {
    for (const DataObject* o : objects) e.add(objectElement(o, itemName, a.ns));
  } else {
    for (const QVariant& v : items) e.add(scalarElement(itemName, a.ns, a.itemKind, v));
  }
  return e;
}


// Members in declaration order: an optional member never assigned stays out; an object (or
// decimal, dateTime) holding nothing goes out nil when the member is nillable and, for a required
// member, nil as well (an empty element would not read back as nothing); an array assigned an
// empty sequence goes out as an element without children.
void addObjectContent(SoapElement& into, const DataObject& o) {
  const ClassType& ct = o.type();
  for (int i = 0; i < ct.members.size(); ++i) {
    const MemberDef& m = ct.members.at(i);
    if (!o.isStored(m.name)) continue;
    // Each member in the namespace of the class that declares it.
    struct {
      QString ns;
      Profile profile;
    } t{m.ns.isEmpty() ? ct.ns : m.ns, ct.profile};
    switch (m.type.kind) {
      case Kind::Object: {
        const DataObject* child = o.object(m.name);
        if (!child) {
          if (m.nillable() || m.presence == Presence::Required || ct.emptyMembersNil)
            into.add(SoapElement::nil(m.name, t.ns));
          break;
        }
        SoapElement e(m.name, t.ns);
        addObjectContent(e, *child);
        into.add(e);
        break;
      }
      case Kind::Decimal:
      case Kind::DateTime: {
        const QVariant v = o.value(m.name);
        if (v.isNull()) {
          if (t.profile == Profile::Asmx && m.presence == Presence::Required)
            into.add(SoapElement::string(m.name, m.type.kind == Kind::Decimal ? QStringLiteral("0")
                                                                               : QStringLiteral("0001-01-01T00:00:00"),
                                         t.ns));
          else if (m.nillable() || m.presence == Presence::Required || ct.emptyMembersNil)
            into.add(SoapElement::nil(m.name, t.ns));
          break;
        }
        if (m.type.kind == Kind::DateTime && ct.dateTimeMilliseconds && v.toDateTime().time().msec() == 0) {
          QString text = xsd::dateTime(v.toDateTime());
          text.insert(19, QStringLiteral(".000"));
          into.add(SoapElement::string(m.name, text, t.ns));
          break;
        }
        into.add(scalarElement(m.name, t.ns, m.type.kind, v));
        break;
      }
      case Kind::Array: {
        const ArrayType& a = *m.type.array;
        into.add(arrayElement(m.name, t.ns, a, m.itemName, a.itemKind == Kind::Object ? QVariantList() : o.items(m.name),
                              a.itemKind == Kind::Object ? o.objects(m.name) : QList<const DataObject*>()));
        break;
      }
      case Kind::Stream: into.add(SoapElement::base64(m.name, o.value(m.name).toByteArray(), t.ns)); break;
      default: into.add(scalarElement(m.name, t.ns, m.type.kind, o.value(m.name)));
    }
  }
}

}  // namespace

SoapElement Writer::object(const DataObject& o, const QString& name, const QString& ns) {
  SoapElement e(name, ns);
  addObjectContent(e, o);
  return e;
}

namespace {

// The XML Schema type a scalar parameter carries in the RPC style.
const char* rpcType(Kind kind) {
  switch (kind) {
    case Kind::String: return "string";
    case Kind::Int: return "int";
    case Kind::Long: return "long";
    case Kind::Short: return "short";
    case Kind::UnsignedByte: return "unsignedByte";
    case Kind::Boolean: return "boolean";
    case Kind::Double: return "double";
    case Kind::Decimal: return "decimal";
    case Kind::DateTime: return "dateTime";
    default: return nullptr;
  }
}

}  // namespace

SoapElement Writer::operation(const ServiceDef& service, const OperationDef& op, const QList<Argument>& args) {
  if (args.size() > op.parameters.size())
    throw DataContractError(QStringLiteral("%1 recebe %2 parâmetros").arg(op.name).arg(op.parameters.size()));
  SoapElement body(op.name, service.ns);
  // In the RPC style the parameters are the operation's own, unqualified.
  const QString pns = service.rpcEncoded ? QString() : service.ns;
  for (int i = 0; i < op.parameters.size(); ++i) {
    const ParameterDef& p = op.parameters.at(i);
    const Argument arg = args.value(i);
    switch (p.type.kind) {
      case Kind::Object:
        if (arg.object && &arg.object->type() != p.type.cls)
          throw DataContractError(QStringLiteral("%1.%2 não aceita %3").arg(op.name, p.name, arg.object->type().name));
        if (!arg.object) {
          body.add(SoapElement::nil(p.name, pns));
        } else {
          SoapElement e(p.name, pns);
          addObjectContent(e, *arg.object);
          body.add(e);
        }
        break;
      case Kind::Array:
        if (!arg.isSequence && p.nillable) {
          body.add(SoapElement::nil(p.name, pns));
        } else {
          const ArrayType& a = *p.type.array;
          QVariantList items;
          for (const QVariant& v : arg.items)
            items.append(convertScalar(a.itemKind, a.itemEnum, v, op.name + QLatin1Char('.') + p.name));
          body.add(arrayElement(p.name, pns, a, p.itemName, items, arg.objects));
        }
        break;
      case Kind::Stream:
        // No bytes: nil. The stream's namespace is its registration, never the element's.
        body.add(SoapElement::base64(
            p.name, convertScalar(Kind::Stream, nullptr, arg.value, op.name + QLatin1Char('.') + p.name).toByteArray(),
            pns));
        break;
      default:
        if (arg.value.isNull() && p.nillable) {
          body.add(SoapElement::nil(p.name, pns));
        } else {
          QVariant v = arg.value.isNull() ? initialValue(p.type)
                                          : convertScalar(p.type.kind, p.type.enumeration, arg.value,
                                                          op.name + QLatin1Char('.') + p.name);
          if (v.isNull() && p.type.kind == Kind::Decimal && service.plainDecimalZero) v = QStringLiteral("0");
          SoapElement e = scalarElement(p.name, pns, p.type.kind, v);
          if (service.rpcEncoded) {
            if (const char* tipo = rpcType(p.type.kind)) e.setType({xsd::kNamespace, QLatin1String(tipo)});
          }
          body.add(e);
        }
    }
  }
  return body;
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {

struct Node {
  QString ns;
  QString name;
  QString text;
  bool nil = false;
  QString xsiType;  // local part
  std::vector<Node> children;
  const Node* child(const QString& local) const {
    for (const Node& c : children)
      if (c.name == local) return &c;
    return nullptr;
  }
};

Node parseTree(const QByteArray& bytes) {
  QXmlStreamReader r(bytes);
  r.setNamespaceProcessing(true);
  Node root;
  std::vector<Node*> stack{&root};
  while (!r.atEnd()) {
    switch (r.readNext()) {
      case QXmlStreamReader::DTD: throw XmlError(QStringLiteral("Resposta com declaração de tipo de documento recusada."));
      case QXmlStreamReader::EntityReference: throw XmlError(QStringLiteral("Resposta com entidade recusada."));
      case QXmlStreamReader::StartElement: {
        if (stack.size() > size_t(XmlDocument::maxDepth)) throw XmlError(QStringLiteral("Resposta aninhada demais."));
        Node n;
        n.ns = r.namespaceUri().toString();
        n.name = r.name().toString();
        const auto attrs = r.attributes();
        for (const auto& a : attrs) {
          if (a.namespaceUri() != xsd::kInstanceNamespace) continue;
          if (a.name() == QLatin1String("nil")) n.nil = a.value() == QLatin1String("true") || a.value() == QLatin1String("1");
          if (a.name() == QLatin1String("type")) {
            const QString v = a.value().toString();
            n.xsiType = v.mid(v.indexOf(QLatin1Char(':')) + 1);
          }
        }
        stack.back()->children.push_back(std::move(n));
        stack.push_back(&stack.back()->children.back());
        break;
      }
      case QXmlStreamReader::EndElement: stack.pop_back(); break;
      case QXmlStreamReader::Characters: stack.back()->text += r.text(); break;
      default: break;
    }
  }
  if (r.hasError()) throw XmlError(QStringLiteral("Resposta ilegível: %1").arg(r.errorString()));
  return root;
}

QVariant readScalar(Kind kind, const EnumType* e, const Node& n, const QString& where) {
  auto wrong = [&]() -> QVariant {
    throw DataContractError(QStringLiteral("Resposta inválida: %1 com o valor \"%2\"").arg(where, n.text));
  };
  const QString t = n.text.trimmed();
  bool ok = true;
  switch (kind) {
    case Kind::String: return n.text;
    case Kind::Int:
    case Kind::Short:
    case Kind::UnsignedByte: {
      const qlonglong i = t.toLongLong(&ok);
      return ok && inRange(kind, i) ? QVariant(int(i)) : wrong();
    }
    case Kind::Long: {
      const qlonglong i = t.toLongLong(&ok);
      return ok ? QVariant(i) : wrong();
    }
    case Kind::Boolean:
      if (t == QLatin1String("true") || t == QLatin1String("1")) return true;
      if (t == QLatin1String("false") || t == QLatin1String("0")) return false;
      return wrong();
    case Kind::Double: {
      if (t == QLatin1String("INF")) return qInf();
      if (t == QLatin1String("-INF")) return -qInf();
      if (t == QLatin1String("NaN")) return qQNaN();
      const double d = t.toDouble(&ok);
      return ok ? QVariant(d) : wrong();
    }
    case Kind::Decimal: return isDecimalText(t) ? QVariant(t) : wrong();
    case Kind::DateTime: {
      const QDateTime d = xsd::parseDateTime(t);
      return d.isValid() ? QVariant(d) : wrong();
    }
    case Kind::AnyType: {
      const QString& x = n.xsiType;
      if (x == QLatin1String("int") || x == QLatin1String("short") || x == QLatin1String("byte"))
        return readScalar(Kind::Int, nullptr, n, where);
      if (x == QLatin1String("long")) return readScalar(Kind::Long, nullptr, n, where);
      if (x == QLatin1String("boolean")) return readScalar(Kind::Boolean, nullptr, n, where);
      if (x == QLatin1String("double") || x == QLatin1String("float")) return readScalar(Kind::Double, nullptr, n, where);
      if (x == QLatin1String("dateTime")) return readScalar(Kind::DateTime, nullptr, n, where);
      return n.text;
    }
    case Kind::Enum: return e->open || e->values.contains(t) ? QVariant(t) : wrong();
    case Kind::Stream: {
      QByteArray compact = t.toLatin1();
      compact.replace('\r', QByteArray()).replace('\n', QByteArray()).replace(' ', QByteArray());
      const auto decoded = QByteArray::fromBase64Encoding(compact, QByteArray::AbortOnBase64DecodingErrors);
      return decoded ? QVariant(decoded.decoded) : wrong();
    }
    default: return wrong();
  }
}

// Reading stores through the members' properties, so every member the reply carried has its
// flag set.
std::unique_ptr<DataObject> readObject(const Node& n, const ClassType& type);

void fill(DataObject& o, const Node& n);

std::unique_ptr<DataObject> readObject(const Node& n, const ClassType& type) {
  auto o = std::make_unique<DataObject>(type);
  fill(*o, n);
  return o;
}

void fill(DataObject& o, const Node& n) {
  const ClassType& t = o.type();
  for (const Node& c : n.children) {
    const int i = t.indexOf(c.name);
    if (i < 0) continue;  // a member this side does not know
    const MemberDef& m = t.members.at(i);
    const QString where = t.name + QLatin1Char('.') + m.name;
    switch (m.type.kind) {
      case Kind::Object:
        if (t.emptyObjectsUnset && (c.nil || (c.children.empty() && c.text.trimmed().isEmpty()))) break;
        o.setObject(m.name, c.nil ? nullptr : readObject(c, *m.type.cls));
        break;
      case Kind::Array: {
        const ArrayType& a = *m.type.array;
        if (a.itemKind == Kind::Object) {
          std::vector<std::unique_ptr<DataObject>> items;
          if (!c.nil)
            for (const Node& item : c.children) items.push_back(item.nil ? nullptr : readObject(item, *a.itemClass));
          o.setObjects(m.name, std::move(items));
        } else {
          QVariantList items;
          MemberType itemType;
          itemType.kind = a.itemKind;
          itemType.enumeration = a.itemEnum;
          if (!c.nil)
            for (const Node& item : c.children)
              items.append(item.nil ? initialValue(itemType) : readScalar(a.itemKind, a.itemEnum, item, where));
          o.setItems(m.name, items);
        }
        break;
      }
      case Kind::Decimal:
      case Kind::DateTime:
        if (t.emptyObjectsUnset && (c.nil || c.text.trimmed().isEmpty())) break;
        o.set(m.name, c.nil ? initialValue(m.type) : readScalar(m.type.kind, m.type.enumeration, c, where));
        break;
      default:
        // A nil scalar reads as the member's initial value (no object for decimal, dateTime, anyType).
        o.set(m.name, c.nil ? initialValue(m.type) : readScalar(m.type.kind, m.type.enumeration, c, where));
    }
  }
}

}  // namespace

std::unique_ptr<DataObject> Reader::reply(const QByteArray& bytes, SoapVersion version, const OperationDef& op,
                                          const Catalog& catalog) {
  Q_UNUSED(catalog);
  const Node root = parseTree(bytes);
  const QString envNs = soap::envelopeNamespace(version);
  if (root.children.size() != 1 || root.children.front().name != QLatin1String("Envelope") ||
      root.children.front().ns != envNs)
    throw XmlError(QStringLiteral("A resposta não é um envelope SOAP."));
  const Node* body = root.children.front().child(QStringLiteral("Body"));
  if (!body || body->ns != envNs) throw XmlError(QStringLiteral("A resposta não tem corpo SOAP."));
  if (body->children.empty()) return nullptr;
  const Node& response = body->children.front();
  if (response.name == QLatin1String("Fault") && response.ns == envNs) {
    if (version == SoapVersion::Soap11) {
      const Node* code = response.child(QStringLiteral("faultcode"));
      const Node* text = response.child(QStringLiteral("faultstring"));
      const Node* detail = response.child(QStringLiteral("detail"));
      throw SoapFault(code ? code->text.trimmed() : QString(), text ? text->text : QString(),
                      detail ? detail->text : QString());
    }
    const Node* code = response.child(QStringLiteral("Code"));
    const Node* value = code ? code->child(QStringLiteral("Value")) : nullptr;
    const Node* reason = response.child(QStringLiteral("Reason"));
    const Node* text = reason ? reason->child(QStringLiteral("Text")) : nullptr;
    const Node* detail = response.child(QStringLiteral("Detail"));
    throw SoapFault(value ? value->text.trimmed() : QString(), text ? text->text : QString(),
                    detail ? detail->text : QString());
  }
  if (!op.result) return nullptr;
  if (op.resultIsArray || op.resultIsScalar) return readObject(response, *op.result);
  const Node* result = response.child(op.name + QStringLiteral("Result"));
  if (!result || result->nil) return nullptr;
  return readObject(*result, *op.result);
}

// ---------------------------------------------------------------------------------------------
// Transport

DataContractTransport::DataContractTransport(const HttpSettings& settings) : m_http(settings) {}

QUrl portAddress(const QByteArray& wsdl, const QString& service, const QString& port) {
  QXmlStreamReader r(wsdl);
  r.setNamespaceProcessing(true);
  bool inService = false;
  bool inPort = false;
  while (!r.atEnd()) {
    const auto token = r.readNext();
    if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
      throw XmlError(QStringLiteral("Descrição de serviço com DTD ou entidades recusada."));
    if (token == QXmlStreamReader::StartElement) {
      const auto name = r.name();
      if (name == QLatin1String("service")) {
        inService = r.attributes().value(QLatin1String("name")) == service;
      } else if (inService && name == QLatin1String("port")) {
        inPort = r.attributes().value(QLatin1String("name")) == port;
      } else if (inService && inPort && name == QLatin1String("address")) {
        return QUrl(r.attributes().value(QLatin1String("location")).toString());
      }
    } else if (token == QXmlStreamReader::EndElement) {
      if (r.name() == QLatin1String("service")) inService = false;
      if (r.name() == QLatin1String("port")) inPort = false;
    }
  }
  if (r.hasError()) throw XmlError(QStringLiteral("Descrição de serviço ilegível: %1").arg(r.errorString()));
  throw XmlError(QStringLiteral("A descrição de serviço não tem a porta %1 do serviço %2.").arg(port, service));
}

QUrl DataContractTransport::resolvedEndpoint() {
  if (!useWsdl) return endpoint;
  if (m_resolvedFrom == endpoint && m_resolved.isValid()) return m_resolved;
  const HttpResponse response = m_http.get(endpoint);
  if (!response.isSuccess())
    throw NetError(NetError::Kind::Protocol,
                   QStringLiteral("HTTP/1.1 %1 %2").arg(response.status).arg(QString::fromLatin1(response.reasonPhrase)));
  m_resolved = portAddress(response.body, wsdlService, wsdlPort);
  m_resolvedFrom = endpoint;
  return m_resolved;
}

std::unique_ptr<DataObject> DataContractTransport::call(const Catalog& catalog, const OperationDef& op,
                                                        const QList<Argument>& args) {
  const ServiceDef* owner = &catalog.service();
  for (const ServiceDef& s : catalog.services())
    if (s.operation(op.name) == &op) owner = &s;
  const ServiceDef& service = *owner;
  m_lastRequest = SoapEnvelope::write(version, service.rpcEncoded ? SoapStyle::RpcEncoded : SoapStyle::DocumentLiteral,
                                      headerElements, {Writer::operation(service, op, args)});
  // The declaration names the encoding as the interface registered it (the bytes are UTF-8 alike).
  const QByteArray encoding = service.encoding.toLatin1();
  if (encoding != "utf-8")
    m_lastRequest.replace(0, m_lastRequest.indexOf("?>") + 2, "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>");
  m_lastResponse.clear();
  m_lastStatus = 0;
  if (beforeExecute) beforeExecute(m_lastRequest);

  HttpRequest request("POST", resolvedEndpoint());
  const QByteArray action = service.actionOf(op).toUtf8();
  if (version == SoapVersion::Soap11) {
    request.setBody(m_lastRequest, "text/xml; charset=" + encoding);
    if (service.soapAction) request.setHeader("SOAPAction", '"' + action + '"');
  } else {
    request.setBody(m_lastRequest, "application/soap+xml; charset=" + encoding + "; action=\"" + action + '"');
  }
  const HttpResponse response = m_http.send(request);
  m_lastResponse = response.body;
  m_lastStatus = response.status;
  if (afterExecute) afterExecute(m_lastResponse);
  if (!response.isSuccess()) {
    // A fault comes with 500 (1.1) or 400/500 (1.2).
    try {
      Reader::reply(response.body, version, op, catalog);
    } catch (const XmlError&) {
    } catch (const DataContractError&) {
    }
    throw NetError(NetError::Kind::Protocol,
                   QStringLiteral("HTTP/1.1 %1 %2").arg(response.status).arg(QString::fromLatin1(response.reasonPhrase)));
  }
  return Reader::reply(response.body, version, op, catalog);
}

Registry& Registry::global() {
  static Registry registry;
  return registry;
}

void Registry::add(const QString& name, std::shared_ptr<const Catalog> catalog) {
  if (!catalog) throw DataContractError(QStringLiteral("Contrato %1 vazio.").arg(name));
  if (m_catalogs.contains(name)) throw DataContractError(QStringLiteral("Contrato %1 já registrado.").arg(name));
  m_catalogs.insert(name, std::move(catalog));
}

void Registry::remove(const QString& name) { m_catalogs.remove(name); }

std::shared_ptr<const Catalog> Registry::find(const QString& name) const { return m_catalogs.value(name); }

QStringList Registry::names() const {
  QStringList out = m_catalogs.keys();
  out.sort();
  return out;
}

ContractBinding::ContractBinding(const Catalog& catalog, const ServiceDef& service, bool useWsdl, const QUrl& endpoint,
                                 DataContractTransport* transport)
    : m_catalog(&catalog), m_service(&service), m_transport(transport) {
  if (!m_transport) {
    m_owned = std::make_unique<DataContractTransport>();
    m_transport = m_owned.get();
  }
  m_transport->endpoint = endpoint;
  m_transport->useWsdl = useWsdl;
  if (useWsdl) {
    m_transport->wsdlService = service.service;
    m_transport->wsdlPort = service.port;
  }
}

ContractBinding::ContractBinding(const Catalog& catalog, const ServiceDef& service, bool useWsdl, const QUrl& endpoint,
                                 std::unique_ptr<DataContractTransport> owned)
    : ContractBinding(catalog, service, useWsdl, endpoint, owned.get()) {
  m_owned = std::move(owned);
}

std::unique_ptr<DataObject> ContractBinding::create(const QString& className) const {
  const ClassType* type = m_catalog->findClass(className);
  if (!type) throw DataContractError(QStringLiteral("%1: o contrato não tem a classe %2").arg(m_service->name, className));
  return std::make_unique<DataObject>(*type);
}

std::unique_ptr<DataObject> ContractBinding::call(const QString& operation, const QList<Argument>& arguments) {
  const OperationDef* op = m_service->operation(operation);
  if (!op) throw DataContractError(QStringLiteral("%1 não tem a operação %2").arg(m_service->name, operation));
  return m_transport->call(*m_catalog, *op, arguments);
}

}  // namespace zorda::net::dc
