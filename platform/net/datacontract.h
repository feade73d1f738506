#pragma once

#include "platform/net/httpclient.h"
#include "platform/net/soapelement.h"
#include "platform/net/soapenvelope.h"
#include "platform/net/zorda_net_export.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// The data contracts of WCF-style SOAP services: what their types are (a catalogue the service
// client loads once), the data objects built on them, and how objects go on the wire and come
// back. The loads service of the freight platform, the document services and the risk-management
// contract are described with these types.
namespace zorda::net::dc {

// A fault of the catalogue or of its use: an unknown member, a value of the wrong kind, a reply
// that does not fit its types. Its text names what was wrong.
class ZORDA_NET_EXPORT DataContractError : public std::runtime_error {
 public:
  explicit DataContractError(const QString& message);
  QString message() const { return m_message; }

 private:
  QString m_message;
};

// The namespace of the arrays of scalars and of their items.
inline const QString kArraysNamespace = QStringLiteral("http://schemas.microsoft.com/2003/10/Serialization/Arrays");

// Short (XML Schema short) and UnsignedByte (unsignedByte) are kept as int and checked against
// their range when assigned and when read.
// Stream: the bytes of a file (a "stream" type, QByteArray), written as one element of base64 text in
// lines of 76 characters, nil when there are none.
enum class Kind { String, Int, Long, Boolean, Double, Decimal, DateTime, AnyType, Enum, Object, Array, Short, UnsignedByte, Stream };

// When a member goes on the wire (the flag words of the runtime: 0x1, 0x5, 0x4, none).
enum class Presence { Optional, OptionalNillable, Nillable, Required };

// The kind of service the contract describes. Wcf: data contracts in namespaces per segment, the
// SOAPAction namespace + interface + "/" + operation, a required member holding nothing written
// nil. Asmx (declaration "profile asmx"): every type in the one namespace of "prefix", the
// SOAPAction namespace + "/" + operation, a required decimal or dateTime holding nothing written
// as "0" and "0001-01-01T00:00:00", as that runtime writes its unset value objects.
enum class Profile { Wcf, Asmx };

struct ClassType;
struct EnumType;
struct ArrayType;

struct ZORDA_NET_EXPORT EnumType {
  QString name;
  QString ns;
  QString xmlName;
  QStringList values;  // ordinal order
  bool open = false;   // the value list is the peer's: names are kept as text
  int ordinal(const QString& valueName) const { return values.indexOf(valueName); }
};

struct ZORDA_NET_EXPORT ArrayType {
  QString name;
  QString ns;
  QString xmlName;
  Kind itemKind = Kind::String;  // a scalar, Enum or Object
  QString itemTypeName;          // the scalar word or the item type's name
  const ClassType* itemClass = nullptr;
  const EnumType* itemEnum = nullptr;
  QString itemXmlName;  // the XML name of the item type: "int", "Pedido"
  // A stream type ("stream <name> <namespace>"): its items are the bytes; the namespace is the
  // type's registration and never qualifies an element.
  bool isStream() const { return itemKind == Kind::Stream; }
};

struct ZORDA_NET_EXPORT MemberType {
  Kind kind = Kind::String;
  QString typeName;  // the scalar word or the type's name as the catalogue gives it
  const ClassType* cls = nullptr;
  const EnumType* enumeration = nullptr;
  const ArrayType* array = nullptr;
};

struct ZORDA_NET_EXPORT MemberDef {
  QString name;
  MemberType type;
  Presence presence = Presence::Optional;
  QString itemName;  // array members: the item element
  QString ns;        // of the declaring class: a derived class writes its base's members in the base's namespace
  bool keepsFlag() const { return presence == Presence::Optional || presence == Presence::OptionalNillable; }
  bool nillable() const { return presence == Presence::OptionalNillable || presence == Presence::Nillable; }
};

struct ZORDA_NET_EXPORT ClassType {
  QString name;
  QString ns;
  QString xmlName;
  QList<MemberDef> members;  // declaration order, which is the wire order
  Profile profile = Profile::Wcf;
  QString base;  // a subclass without members of its own: the class whose wire type it shares
  // WCF: the class this one derives from ("class <name> <xml> <segment> : <base>"). Its members
  // come first, each in its declaring class's namespace, then the class's own; the derived class
  // has a wire type of its own.
  QString derivesFrom;
  // dateTime members written with their milliseconds even when 0 (declaration "datetime
  // milliseconds"), as the runtime of some services writes them.
  bool dateTimeMilliseconds = false;
  // A reply's object, decimal or dateTime member whose element is nil or empty keeps its flag
  // clear and holds no object (declaration "empty objects unset"), as the runtime of the document
  // services reads them; otherwise such an element sets the flag with no object.
  bool emptyObjectsUnset = false;
  // A set object, decimal or dateTime member holding nothing goes out nil whatever its flags
  // (declaration "empty members nil"); otherwise only a nillable or required one does.
  bool emptyMembersNil = false;
  // The name of its element class: declared ("element <name> <class>") or, in a contract that
  // declares "elements", the XML name. A name only: the catalogue finds the class under it, and
  // nothing creates element objects.
  QString elementName;
  int indexOf(const QString& member) const;
};

struct ZORDA_NET_EXPORT ParameterDef {
  QString name;
  MemberType type;
  bool nillable = false;
  QString itemName;
};

struct ZORDA_NET_EXPORT OperationDef {
  QString name;
  QList<ParameterDef> parameters;
  // The result class; nullptr for an operation without result ("-"). An operation answering an
  // array reads into a class of its own named <operation>Response with the one array member
  // <operation>Result (resultIsArray).
  const ClassType* result = nullptr;
  bool resultIsArray = false;
  // A text or other scalar result ("op <name> string ..."): read, like an array, into a class of its
  // own named <operation>Response whose one member <operation>Result holds the value.
  bool resultIsScalar = false;
};

struct ZORDA_NET_EXPORT ServiceDef {
  QString name;       // the interface: "ICargas"
  QString ns;         // of the operation and parameter elements
  QString service;    // service and port in the service description
  QString port;
  QString path;       // of the default endpoint
  QList<OperationDef> operations;  // interface order
  Profile profile = Profile::Wcf;
  bool soapAction = true;  // false: an interface registered without SOAPAction ("noaction")
  // The registered SOAPAction ("action <pattern>" under the service line): "%operationName%" stands
  // for the called operation; "action \"\"" registers an empty one, sent as an empty SOAPAction.
  // Without it the profile's default.
  QString actionPattern;
  bool hasActionPattern = false;
  // The encoding name of the requests ("encoding <name>"): the XML declaration and the charset of
  // the content type carry it as registered ("UTF-8" and "utf-8" are the same bytes).
  QString encoding = QStringLiteral("utf-8");
  // A plain decimal parameter given no value goes out "0", never nil (declaration "plain decimals
  // zero"); otherwise it goes out nil.
  bool plainDecimalZero = false;
  // The runtime's default RPC style ("style rpc" under the service line) instead of
  // document/literal: the operation element in the namespace carries the SOAP encoding style, its
  // parameters go unqualified with their xsi:type.
  bool rpcEncoded = false;
  const OperationDef* operation(const QString& name) const;
  // The SOAPAction of an operation (empty without one).
  QString actionOf(const OperationDef& op) const;
};

// The types of one contract. Filled once (from the text form described in parse()) and read-only
// afterwards; lookups by name and by the wire identity (namespace, XML name).
class ZORDA_NET_EXPORT Catalog {
 public:
  // Reads the text form: one declaration a line, "#" comments. See the contract files for the
  // grammar; any unknown word, unresolved type or duplicate throws DataContractError naming the
  // line. `variables` replaces "{name}" parts of the text (namespace bases, segment names).
  static std::unique_ptr<Catalog> parse(const QString& text, const QHash<QString, QString>& variables = {});
  // Several texts read as one contract (line numbers in errors count from each text's start), as
  // the catalogue of `contract`: a declaration that lists the contracts declaring it ("@nfe",
  // "@cte=Empresa2", "@mdfe=Empresa4/Empresa2": the contract, the class name there and its element
  // class) is taken only into those contracts, under that name; the types its members and items
  // name are renamed alike. Declarations without such a list belong to every contract.
  static std::unique_ptr<Catalog> parse(const QStringList& texts, const QHash<QString, QString>& variables,
                                        const QString& contract);

  // By its class name or its element class's name.
  const ClassType* findClass(const QString& name) const;
  const ClassType* findClass(const QString& ns, const QString& xmlName) const;
  const EnumType* findEnum(const QString& name) const;
  const ArrayType* findArray(const QString& name) const;
  QList<const ClassType*> classes() const;
  QList<const EnumType*> enums() const;
  QList<const ArrayType*> arrays() const;
  const ServiceDef& service() const { return m_services.front(); }  // the first interface declared
  const ServiceDef* service(const QString& name) const;
  const QList<ServiceDef>& services() const { return m_services; }
  Profile profile() const { return m_profile; }

 private:
  Catalog() = default;
  std::vector<std::unique_ptr<ClassType>> m_classes;
  std::vector<std::unique_ptr<EnumType>> m_enums;
  std::vector<std::unique_ptr<ArrayType>> m_arrays;
  QHash<QString, const ClassType*> m_classByName;
  QHash<QString, const ClassType*> m_classByWire;
  QHash<QString, const EnumType*> m_enumByName;
  QHash<QString, const ArrayType*> m_arrayByName;
  QList<ServiceDef> m_services{ServiceDef()};
  std::vector<std::unique_ptr<ClassType>> m_resultClasses;  // of the operations answering arrays
  Profile m_profile = Profile::Wcf;
  QString m_arraysNs = kArraysNamespace;  // of the arrays of scalars ("arrays" declaration)
};

// The contracts a library registers when it loads, by the name of their first interface: each
// catalogue parsed once and looked up by every client of that contract until the library drops it
// again on its way out. Process-wide; filled and read on the user-interface thread.
class ZORDA_NET_EXPORT Registry {
 public:
  static Registry& global();
  // A second registration under a name already taken throws DataContractError.
  void add(const QString& name, std::shared_ptr<const Catalog> catalog);
  void remove(const QString& name);
  // nullptr when nothing is registered under the name.
  std::shared_ptr<const Catalog> find(const QString& name) const;
  QStringList names() const;

 private:
  QHash<QString, std::shared_ptr<const Catalog>> m_catalogs;
};

// One object of a data class. It owns the objects its members hold (object members and the items
// of object arrays): destroying the root destroys the tree. Members are named as the catalogue
// names them; an unknown name throws at once.
//
// New object: 0, false, empty text, no object, empty sequence, ordinal 0, every Specified flag
// clear. Assigning a member sets its flag, whatever the value; nothing clears it.
class ZORDA_NET_EXPORT DataObject {
 public:
  explicit DataObject(const ClassType& type);
  ~DataObject();
  DataObject(const DataObject&) = delete;
  DataObject& operator=(const DataObject&) = delete;

  const ClassType& type() const { return *m_type; }

  // Scalars and enumerations. A decimal is its exact text ("12.50"); a dateTime a QDateTime with
  // its offset; an enumeration takes its value name (or ordinal) and reads as its value name.
  void set(const QString& member, const QVariant& value);
  QVariant value(const QString& member) const;
  QString text(const QString& member) const { return value(member).toString(); }
  int ordinal(const QString& member) const;  // of an enumeration member

  // Object members: the object moves in (nullptr: assigned no object).
  DataObject& setObject(const QString& member, std::unique_ptr<DataObject> object);
  // A new object of the member's class put into the member; returns it.
  DataObject& create(const QString& member);
  const DataObject* object(const QString& member) const;
  DataObject* object(const QString& member);

  // Array members: scalars and enumeration value names, or objects.
  void setItems(const QString& member, const QVariantList& items);
  QVariantList items(const QString& member) const;
  void setObjects(const QString& member, std::vector<std::unique_ptr<DataObject>> objects);
  DataObject& appendObject(const QString& member);  // a new item of the array's class
  QList<const DataObject*> objects(const QString& member) const;

  // The stored test: the Specified flag, or true for members without one.
  bool isStored(const QString& member) const;
  bool isSpecified(const QString& member) const { return isStored(member); }

 private:
  struct Slot {
    QVariant value;
    std::unique_ptr<DataObject> object;
    QVariantList items;
    std::vector<std::unique_ptr<DataObject>> objects;
    bool specified = false;
  };
  int index(const QString& member) const;
  const MemberDef& def(int i) const { return m_type->members.at(i); }
  void expectKind(int i, std::initializer_list<Kind> kinds, const char* what) const;

  const ClassType* m_type;
  std::vector<Slot> m_slots;
};

// A parameter of an operation as the caller gives it: a scalar, an object the caller keeps, or a
// sequence. A default-constructed argument is "no object" (a nil element when the parameter is
// nillable).
struct ZORDA_NET_EXPORT Argument {
  QVariant value;
  const DataObject* object = nullptr;
  QVariantList items;
  QList<const DataObject*> objects;
  bool isSequence = false;
  Argument() = default;
  Argument(const QVariant& v) : value(v) {}  // NOLINT(google-explicit-constructor)
  Argument(const DataObject* o) : object(o) {}  // NOLINT(google-explicit-constructor)
  static Argument sequence(const QVariantList& values);
  static Argument sequence(const QList<const DataObject*>& values);
};

// Objects and parameters as SOAP elements for SoapEnvelope::write.
class ZORDA_NET_EXPORT Writer {
 public:
  // The object's members as the children of an element named name in ns.
  static SoapElement object(const DataObject& object, const QString& name, const QString& ns);
  // One operation element with its parameters (in the service namespace).
  static SoapElement operation(const ServiceDef& service, const OperationDef& op, const QList<Argument>& args);
};

// Replies read with QXmlStreamReader. A document type declaration or an entity reference is
// refused: replies are read without DTD and without entity resolution.
class ZORDA_NET_EXPORT Reader {
 public:
  // Reads a whole SOAP reply of the version given. A fault throws SoapFault; a reply that is no
  // envelope throws XmlError; a value that does not convert throws DataContractError naming the
  // member and the text. The result element (operation name + "Result") missing or nil: nullptr.
  static std::unique_ptr<DataObject> reply(const QByteArray& bytes, SoapVersion version, const OperationDef& op,
                                           const Catalog& catalog);
};

// Where and how a contract's operations are called: the HTTP client, the endpoint, the SOAP
// version, the SOAP header elements. Kept by the caller; the texts of the last exchange stay
// readable for an integration log, also after a failure.
class ZORDA_NET_EXPORT DataContractTransport {
 public:
  explicit DataContractTransport(const HttpSettings& settings = {});

  HttpClient& http() { return m_http; }
  SoapVersion version = SoapVersion::Soap11;
  QUrl endpoint;                    // the endpoint, or the service description with useWsdl
  bool useWsdl = false;             // endpoint names a service description to read first
  QString wsdlService;
  QString wsdlPort;
  QList<SoapElement> headerElements;  // SOAP header blocks sent with every call
  // Called with the request before it goes and with the reply bytes as they came.
  std::function<void(const QByteArray&)> beforeExecute;
  std::function<void(const QByteArray&)> afterExecute;

  QByteArray lastRequest() const { return m_lastRequest; }
  QByteArray lastResponse() const { return m_lastResponse; }
  int lastStatus() const { return m_lastStatus; }

  // One operation: the request written, posted with its action, the reply read into the
  // operation's result class. HTTP failures and error statuses without a fault throw NetError,
  // a fault SoapFault.
  std::unique_ptr<DataObject> call(const Catalog& catalog, const OperationDef& op, const QList<Argument>& args);

  // The endpoint the calls go to: with useWsdl, the address of the port in the service
  // description (read once, without DTD or entity resolution).
  QUrl resolvedEndpoint();

 private:
  HttpClient m_http;
  QUrl m_resolvedFrom;
  QUrl m_resolved;
  QByteArray m_lastRequest;
  QByteArray m_lastResponse;
  int m_lastStatus = 0;
};

// One interface of a contract bound to a transport: the factories of the service clients
// (GetICargas, GetISMP ...) are thin layers over it. The endpoint is the address given or the
// default one; with useWsdl it names a service description whose port of the interface gives the
// endpoint. A transport given by the caller stays the caller's (and must outlive the binding);
// without one the binding makes its own (SOAP 1.1, default HTTP settings, TLS verified).
class ZORDA_NET_EXPORT ContractBinding {
 public:
  ContractBinding(const Catalog& catalog, const ServiceDef& service, bool useWsdl, const QUrl& endpoint,
                  DataContractTransport* transport = nullptr);
  // The binding owns the transport made for it.
  ContractBinding(const Catalog& catalog, const ServiceDef& service, bool useWsdl, const QUrl& endpoint,
                  std::unique_ptr<DataContractTransport> owned);
  ContractBinding(const ContractBinding&) = delete;
  ContractBinding& operator=(const ContractBinding&) = delete;

  // The operation by name with its parameters in order; "<interface> não tem a operação <name>"
  // for a name the interface does not have.
  std::unique_ptr<DataObject> call(const QString& operation, const QList<Argument>& arguments);
  // A new object of a class of the catalogue, by its class name; "<interface>: o contrato não tem
  // a classe <name>" for another name.
  std::unique_ptr<DataObject> create(const QString& className) const;
  DataContractTransport& transport() { return *m_transport; }
  // The texts of the last exchange, for the integration log.
  QByteArray lastRequest() const { return m_transport->lastRequest(); }
  QByteArray lastResponse() const { return m_transport->lastResponse(); }
  const Catalog& catalog() const { return *m_catalog; }
  const ServiceDef& service() const { return *m_service; }

 private:
  const Catalog* m_catalog;
  const ServiceDef* m_service;
  std::unique_ptr<DataContractTransport> m_owned;
  DataContractTransport* m_transport;
};

// The address of a port in a service description (WSDL 1.1, SOAP 1.1 or 1.2 address elements).
// Throws XmlError on a description with a DTD, entities or without that port.
ZORDA_NET_EXPORT QUrl portAddress(const QByteArray& wsdl, const QString& service, const QString& port);

}  // namespace zorda::net::dc
