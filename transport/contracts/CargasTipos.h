/*
 * Gives compile-time names and types to data objects whose members are otherwise reached by string
 * keys. Each wrapper holds little more than a pointer: scalar getters and setters go straight to
 * the object behind it, and no value is cached, so several wrappers on one object see the same
 * state. Trees are built either from the top, by creating a child inside its parent and filling
 * the view that comes back, or from the bottom, by filling an owned wrapper and moving it into a
 * setter. Replies enter as owned objects and are read through nested views. The class name is
 * checked when a wrapper is put on an existing object, so a mismatch throws there and not at a
 * later access.
 */
#pragma once
// Typed access to the classes of the loads contract that the system fills and reads: one thin class
// per contract class, named as the contract names it, over the contract's generic data object. A
// getter reads the member, a setter assigns it (and so marks it specified, as the data object does);
// the Specified flags and the ownership rules stay the data object's.
//
// A wrapper either owns a new object of its class (default constructor; `libera()` hands the object
// over, to a parent member or a call) or is a view of an object that another one owns (from `cria...`,
// `adiciona...` or a getter), valid while the owner lives. Constness is shallow, as with the object
// pointers it stands for.

#include "transport/contracts/ICargas.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zorda::transport::contracts {

// The base of all wrappers, with the two states they can be in. An owner has m_proprio and m_dados
// on the same object; a view has only m_dados. Access to members goes through m_dados in both
// states, so derived classes need not know which one they are in. They add no fields of their own,
// only names.
class CargasObjeto {
 public:
  // Moving passes on the ownership and copies the plain pointer. The data object itself stays at
  // its address, so views of it and of its children remain valid after the move. The moved-from
  // wrapper no longer owns anything.
  CargasObjeto(CargasObjeto&&) noexcept = default;
  // Assigning over an owner destroys the object it had, and with it whatever views of that object
  // or its children pointed to.
  CargasObjeto& operator=(CargasObjeto&&) noexcept = default;
  // Copies are ruled out because the owned object has a single owner. It also means that vectors
  // of wrappers have to be filled by moving or by building in place, not from a braced list.
  CargasObjeto(const CargasObjeto&) = delete;
  CargasObjeto& operator=(const CargasObjeto&) = delete;
  // Not virtual: wrappers are meant to be held by value, in optionals and in vectors. For a view,
  // destruction leaves the object untouched.
  ~CargasObjeto() = default;

  // A const method that returns a writable reference; this is where the shallow constness comes
  // from. It is also the way to members that have no typed accessor.
  DataObject& dados() const { return *m_dados; }
  // Whether the member was assigned (true for members that keep no flag).
  bool isSpecified(const QString& member) const { return m_dados->isSpecified(member); }
  // The owned object, handed over; the wrapper keeps viewing it. Throws on a view.
  std::unique_ptr<DataObject> libera() {
    // m_proprio is empty for a view and also after an earlier call, so a second libera() on the
    // same wrapper throws as well. The message takes the class name through m_dados, so the object
    // has to be alive still.
    if (!m_proprio) throw net::dc::DataContractError(QStringLiteral("%1 não é dono do objeto").arg(m_dados->type().name));
    // m_dados is left as it was. From here on the wrapper is a view like any other and must not be
    // used after the new owner is gone.
    return std::move(m_proprio);
  }

 protected:
  // For a new object of the loads contract. m_dados is read from m_proprio, which works because
  // members are initialized in the order of their declaration, with m_proprio first.
  explicit CargasObjeto(const char* classe)
      : m_proprio(ICargas::create(QString::fromLatin1(classe))), m_dados(m_proprio.get()) {}
  // A reply of a call, owned; a missing reply or one of another class is refused.
  CargasObjeto(std::unique_ptr<DataObject> dados, const char* classe) : m_proprio(std::move(dados)) {
    // Has to come before the pointer is used, since confere() reads the type through it. There is
    // no object to name at this point, so the message gives the class that was expected.
    if (!m_proprio) throw net::dc::DataContractError(QStringLiteral("Sem resposta (%1)").arg(QString::fromLatin1(classe)));
    m_dados = m_proprio.get();
    // If the class is wrong this throws from the constructor; m_proprio is complete by then, so
    // the refused reply is freed and does not leak.
    confere(classe);
  }
  // The view: only the address is kept and m_proprio stays empty, which is what makes libera()
  // refuse it later. The caller's object has to outlive the wrapper.
  CargasObjeto(DataObject& dados, const char* classe) : m_dados(&dados) { confere(classe); }
  // A new object of a class of another contract of the platform (the document services').
  CargasObjeto(const Catalog& catalogo, const char* classe) : m_proprio(novo(catalogo, classe)), m_dados(m_proprio.get()) {}
  // Builds an empty object from the class description in the given catalog. It is static because
  // it runs in a constructor's initializer list, before the wrapper has any object to work on.
  static std::unique_ptr<DataObject> novo(const Catalog& catalogo, const char* classe) {
    const net::dc::ClassType* tipo = catalogo.findClass(QString::fromLatin1(classe));
    // A class name the catalog lacks comes back as a null pointer, which is refused here before it
    // is dereferenced below.
    if (!tipo) throw net::dc::DataContractError(QStringLiteral("O contrato não tem a classe %1").arg(QString::fromLatin1(classe)));
    return std::make_unique<DataObject>(*tipo);
  }
  // Compares the class name exactly and makes no allowance for related classes. Putting Pessoa2 on
  // an object of class Empresa3 throws with "Empresa3 não é Pessoa2". The constructors that create
  // their own object skip this check, since they name the class themselves.
  void confere(const char* classe) const {
    const DataObject& dados = *m_dados;
    if (dados.type().name != QLatin1String(classe))
      throw net::dc::DataContractError(
          QStringLiteral("%1 não é %2").arg(dados.type().name, QString::fromLatin1(classe)));
  }

  // Used for members whose accessor is a QString. These include weights, quantities, prices and
  // dates, so parsing and formatting them is up to the caller and no number is rounded on its way
  // through here.
  QString texto(const QString& member) const { return m_dados->text(member); }
  // Reads a member that is an object. The result is a view into this object's tree, so changes
  // made through it change the parent's data. T's constructor checks the class of the member, so a
  // member of another class throws instead of being misread.
  template <typename T>
  std::optional<T> objeto(const QString& member) const {
    DataObject* o = m_dados->object(member);
    // No object in the member is an ordinary case, reported as an empty optional and not as an
    // error. The caller has to test the result before using it.
    if (!o) return std::nullopt;
    return T(*o);
  }
  // Builds one view for each item, in the order of the member's list. The vector is made anew on
  // each call: writing through an element changes the item, but adding or removing elements of the
  // vector does not change the member. To add an item, use the matching adiciona method.
  template <typename T>
  std::vector<T> lista(const QString& member) const {
    std::vector<T> out;
    // The items are the object's own; the view is as writable as the object it comes from.
    for (const DataObject* o : m_dados->objects(member)) out.push_back(T(const_cast<DataObject&>(*o)));
    return out;
  }
  // Turns a list of owning wrappers into the bare objects a parent takes over, keeping their
  // order. An empty list gives an empty result, which the setters still pass on.
  template <typename T>
  static std::vector<std::unique_ptr<DataObject>> liberaTodos(std::vector<T>&& itens) {
    std::vector<std::unique_ptr<DataObject>> out;
    out.reserve(itens.size());
    // Every item has to own its object. If the third of three is a view, its libera() throws, the
    // two objects already collected are freed with out, and the parent's setObjects is never
    // reached. For this reason a non-empty list that came from a getter cannot be passed to a list
    // setter: its elements are views.
    for (T& i : itens) out.push_back(i.libera());
    return out;
  }

 private:
  // Empty in a view and after libera(). Keep it declared before m_dados, because constructors
  // initialize the second from the first.
  std::unique_ptr<DataObject> m_proprio;
  // Set by every constructor and not changed by libera(). It carries no ownership, so its validity
  // depends on m_proprio or on the outside owner.
  DataObject* m_dados;
};

// The value name of an enumerator of a contract's enumeration (as the platform writes it); empty for
// an ordinal the enumeration does not have.
inline QString nomeValor(const Catalog& catalogo, const QString& enumeracao, int ordinal) {
  // An enumeration name the catalog does not know gives a null pointer here and so an empty
  // result, the same as an unknown ordinal; the caller cannot tell the two apart.
  const net::dc::EnumType* e = catalogo.findEnum(enumeracao);
  return e ? e->values.value(ordinal) : QString();
}

// The enumerations the system uses, in declaration order (an ordinal is the enumerator's value).
enum class TipoPessoa : int { Fisica, Juridica };
// These numbers are what the setters store and what the getters cast back, so the order must stay
// that of the contract. Adding a name in the middle or sorting the list would shift the later
// values without any compile error. Here Pago is 0, A_Pagar is 1 and Outros is 2.
enum class TipoPagamento : int { Pago, A_Pagar, Outros };
// NaoInformado takes 0, so Remetente is 1 and Destinatario is 4. Outros is 6 here but 2 in
// TipoPagamento; the scoped enumerations keep the compiler from mixing them.
enum class TipoTomador : int { NaoInformado, Remetente, Expedidor, Recebedor, Destinatario, Intermediario, Outros };
enum class TipoVeiculo : int { Tracao, Reboque };
enum class TipoRodado : int { NaoAplicavel, Truck, Toco, CavaloMecanico, VAN, Utilitario, Outros };
// Utilitario is 5 here and also in TipoRodado, yet the two are different types and neither
// converts to the other without a cast.
enum class TipoCarroceria : int { NaoAplicavel, Aberta, FechadaBau, Graneleira, PortaContainer, Utilitario, Sider, Todos };
enum class TipoPropriedadeVeiculo : int { Proprio, Terceiros };
// Reboque is 3 and Tracao is 4 in this enumeration, while TipoVeiculo has them as 1 and 0. A value
// must therefore not be carried from one to the other through its number; it has to be mapped by
// name.
enum class TipoModeloVeicularCarga : int { SemModeloVeicular, Todos, Geral, Reboque, Tracao };
// The values run from 0 for NaLogistica to 16 for PermiteCTeManual. Cancelada is 11 here but 0 in
// RetornoSolicitacaoCancelamento, so the two results cannot be compared as integers. The spelling
// of the names is part of the interface to the code that uses them.
enum class SituacaoCarga : int { NaLogistica, Nova, CalculoFrete, AgTransportador, AgNFe, PendeciaDocumentos, AgImpressaoDocumentos, ProntoTransporte, EmTransporte, LiberadoPagamento, Encerrada, Cancelada, AgIntegracao, EmTransbordo, Anulada, Todas, PermiteCTeManual };
// Serves both as the direct result of a reply and as a member of CargaCancelamento4. Zero means
// Cancelada, so a zero ordinal reads as a completed cancellation and not as "no answer".
enum class RetornoSolicitacaoCancelamento : int { Cancelada, EmCancelamento, CancelamentoRejeitado, AguardandoAprovacao };

// The classes refer to one another, and Veiculo4 to itself, in the signatures of their methods. A
// declaration may name an incomplete type even inside an optional or a vector return type; the
// bodies need the full types and so come after the last class.
class CargaIntegracao2;
class Pessoa2;
class Endereco2;
class Localidade2;
class Empresa3;
class Filial4;
class Motorista6;
class Veiculo4;
class ModeloVeicular2;
class TipoOperacao2;
class TipoCargaEmbarcador2;
class Produto3;
class Protocolos4;
class CargaSituacao2;
class CargaCancelamento4;

// The root of the load's tree, from which people, vehicle, drivers and products hang. The default
// constructor starts a new load that this wrapper owns, while the constructor from a DataObject
// views an existing one. The other wrappers follow the same pair, each passing its own class name
// to the base.
class CargaIntegracao2 : public CargasObjeto {
 public:
  CargaIntegracao2() : CargasObjeto("CargaIntegracao2") {}
  explicit CargaIntegracao2(DataObject& dados) : CargasObjeto(dados, "CargaIntegracao2") {}
  std::optional<Pessoa2> Destinatario() const;
  // Creates the object inside this one and returns a view of it, so nothing has to be handed over
  // afterwards. The getter above, by contrast, creates nothing and may come back empty.
  Pessoa2 criaDestinatario();
  // Takes a wrapper that owns its object. Passing a view, such as the result of a getter or of a
  // cria method, throws.
  void setDestinatario(Pessoa2&& v);
  // The string is the key of the member in the contract, in its exact spelling. The compiler
  // cannot check it, so getter and setter must be kept with the same key.
  QString Distancia() const { return texto(QStringLiteral("Distancia")); }
  void setDistancia(const QString& v) { dados().set(QStringLiteral("Distancia"), v); }
  // The plain bool does not tell an assigned false from a member that was never set. Where that
  // matters and the member keeps a flag, ask isSpecified() with the same key.
  bool FecharCargaAutomaticamente() const { return dados().value(QStringLiteral("FecharCargaAutomaticamente")).toBool(); }
  void setFecharCargaAutomaticamente(bool v) { dados().set(QStringLiteral("FecharCargaAutomaticamente"), v); }
  std::optional<Filial4> Filial() const;
  Filial4 criaFilial();
  void setFilial(Filial4&& v);
  std::optional<ModeloVeicular2> ModeloVeicular() const;
  ModeloVeicular2 criaModeloVeicular();
  void setModeloVeicular(ModeloVeicular2&& v);
  // Drivers are a list: this returns views of those present, adicionaMotoristas() appends one and
  // returns its view, and setMotoristas() hands over a whole vector of owning wrappers.
  std::vector<Motorista6> Motoristas() const;
  Motorista6 adicionaMotoristas();
  void setMotoristas(std::vector<Motorista6>&& v);
  QString NumeroCarga() const { return texto(QStringLiteral("NumeroCarga")); }
  void setNumeroCarga(const QString& v) { dados().set(QStringLiteral("NumeroCarga"), v); }
  QString NumeroPedidoEmbarcador() const { return texto(QStringLiteral("NumeroPedidoEmbarcador")); }
  void setNumeroPedidoEmbarcador(const QString& v) { dados().set(QStringLiteral("NumeroPedidoEmbarcador"), v); }
  // As with the booleans, an int result of 0 may be an assigned zero or a member left alone;
  // isSpecified() is the way to ask.
  int OrdemEntrega() const { return dados().value(QStringLiteral("OrdemEntrega")).toInt(); }
  void setOrdemEntrega(int v) { dados().set(QStringLiteral("OrdemEntrega"), v); }
  // Text both ways, with no check that it is a number. The caller chooses the decimal format the
  // contract expects.
  QString PesoBruto() const { return texto(QStringLiteral("PesoBruto")); }
  void setPesoBruto(const QString& v) { dados().set(QStringLiteral("PesoBruto"), v); }
  QString PesoLiquido() const { return texto(QStringLiteral("PesoLiquido")); }
  void setPesoLiquido(const QString& v) { dados().set(QStringLiteral("PesoLiquido"), v); }
  std::vector<Produto3> Produtos() const;
  Produto3 adicionaProdutos();
  void setProdutos(std::vector<Produto3>&& v);
  std::optional<Pessoa2> Remetente() const;
  Pessoa2 criaRemetente();
  void setRemetente(Pessoa2&& v);
  std::optional<TipoCargaEmbarcador2> TipoCargaEmbarcador() const;
  TipoCargaEmbarcador2 criaTipoCargaEmbarcador();
  void setTipoCargaEmbarcador(TipoCargaEmbarcador2&& v);
  std::optional<TipoOperacao2> TipoOperacao() const;
  TipoOperacao2 criaTipoOperacao();
  void setTipoOperacao(TipoOperacao2&& v);
  // The enumeration is qualified with its namespace because inside the class the bare name means
  // this method. The cast does not check the range: an ordinal with no enumerator here comes out
  // as a value that matches none of the names, so a switch over the result should allow for that.
  contracts::TipoPagamento TipoPagamento() const { return static_cast<contracts::TipoPagamento>(dados().ordinal(QStringLiteral("TipoPagamento"))); }
  // Stores the ordinal as an int; its name in the contract's enumeration is not looked up here.
  void setTipoPagamento(contracts::TipoPagamento v) { dados().set(QStringLiteral("TipoPagamento"), static_cast<int>(v)); }
  contracts::TipoTomador TipoTomador() const { return static_cast<contracts::TipoTomador>(dados().ordinal(QStringLiteral("TipoTomador"))); }
  void setTipoTomador(contracts::TipoTomador v) { dados().set(QStringLiteral("TipoTomador"), static_cast<int>(v)); }
  std::optional<Empresa3> TransportadoraEmitente() const;
  Empresa3 criaTransportadoraEmitente();
  void setTransportadoraEmitente(Empresa3&& v);
  std::optional<Veiculo4> Veiculo() const;
  Veiculo4 criaVeiculo();
  void setVeiculo(Veiculo4&& v);
};

// One class for both ends of a load: sender and recipient are each a Pessoa2 under a different
// key. They are separate objects, so the same person in both roles needs two wrappers, each filled
// on its own.
class Pessoa2 : public CargasObjeto {
 public:
  Pessoa2() : CargasObjeto("Pessoa2") {}
  explicit Pessoa2(DataObject& dados) : CargasObjeto(dados, "Pessoa2") {}
  bool AtualizarEnderecoPessoa() const { return dados().value(QStringLiteral("AtualizarEnderecoPessoa")).toBool(); }
  void setAtualizarEnderecoPessoa(bool v) { dados().set(QStringLiteral("AtualizarEnderecoPessoa"), v); }
  // Kept as text, so leading zeros survive. Neither the length nor the check digits are looked at,
  // and any punctuation goes through as given.
  QString CPFCNPJ() const { return texto(QStringLiteral("CPFCNPJ")); }
  void setCPFCNPJ(const QString& v) { dados().set(QStringLiteral("CPFCNPJ"), v); }
  bool ClienteExterior() const { return dados().value(QStringLiteral("ClienteExterior")).toBool(); }
  void setClienteExterior(bool v) { dados().set(QStringLiteral("ClienteExterior"), v); }
  int CodigoAtividade() const { return dados().value(QStringLiteral("CodigoAtividade")).toInt(); }
  void setCodigoAtividade(int v) { dados().set(QStringLiteral("CodigoAtividade"), v); }
  std::optional<Endereco2> Endereco() const;
  // Calls can be chained down the tree, as in
  // carga.criaRemetente().criaEndereco().criaCidade().setIBGE(n). The wrappers in between are
  // temporaries, but they are only views; the objects belong to their parents and stay after the
  // statement ends.
  Endereco2 criaEndereco();
  void setEndereco(Endereco2&& v);
  QString NomeFantasia() const { return texto(QStringLiteral("NomeFantasia")); }
  void setNomeFantasia(const QString& v) { dados().set(QStringLiteral("NomeFantasia"), v); }
  QString NumeroCartaoCIOT() const { return texto(QStringLiteral("NumeroCartaoCIOT")); }
  void setNumeroCartaoCIOT(const QString& v) { dados().set(QStringLiteral("NumeroCartaoCIOT"), v); }
  QString RGIE() const { return texto(QStringLiteral("RGIE")); }
  void setRGIE(const QString& v) { dados().set(QStringLiteral("RGIE"), v); }
  QString RazaoSocial() const { return texto(QStringLiteral("RazaoSocial")); }
  void setRazaoSocial(const QString& v) { dados().set(QStringLiteral("RazaoSocial"), v); }
  // The type of person is a member of its own and is not derived from the document number; setting
  // CPFCNPJ leaves it as it was, so the caller has to set both.
  contracts::TipoPessoa TipoPessoa() const { return static_cast<contracts::TipoPessoa>(dados().ordinal(QStringLiteral("TipoPessoa"))); }
  void setTipoPessoa(contracts::TipoPessoa v) { dados().set(QStringLiteral("TipoPessoa"), static_cast<int>(v)); }
};

// The address class shared by people and by the carrier company. The city is not a text member but
// an object one level further down, reached through Cidade().
class Endereco2 : public CargasObjeto {
 public:
  Endereco2() : CargasObjeto("Endereco2") {}
  explicit Endereco2(DataObject& dados) : CargasObjeto(dados, "Endereco2") {}
  QString Bairro() const { return texto(QStringLiteral("Bairro")); }
  void setBairro(const QString& v) { dados().set(QStringLiteral("Bairro"), v); }
  QString CEP() const { return texto(QStringLiteral("CEP")); }
  void setCEP(const QString& v) { dados().set(QStringLiteral("CEP"), v); }
  std::optional<Localidade2> Cidade() const;
  Localidade2 criaCidade();
  void setCidade(Localidade2&& v);
  QString InscricaoEstadual() const { return texto(QStringLiteral("InscricaoEstadual")); }
  void setInscricaoEstadual(const QString& v) { dados().set(QStringLiteral("InscricaoEstadual"), v); }
  QString Logradouro() const { return texto(QStringLiteral("Logradouro")); }
  void setLogradouro(const QString& v) { dados().set(QStringLiteral("Logradouro"), v); }
  // The house number is text, so forms that are not plain numbers fit as well.
  QString Numero() const { return texto(QStringLiteral("Numero")); }
  void setNumero(const QString& v) { dados().set(QStringLiteral("Numero"), v); }
};

// The end of the address chain, with no objects below it. The city is given by a numeric code and
// a description, which are set separately and not checked against each other.
class Localidade2 : public CargasObjeto {
 public:
  Localidade2() : CargasObjeto("Localidade2") {}
  explicit Localidade2(DataObject& dados) : CargasObjeto(dados, "Localidade2") {}
  QString Descricao() const { return texto(QStringLiteral("Descricao")); }
  void setDescricao(const QString& v) { dados().set(QStringLiteral("Descricao"), v); }
  int IBGE() const { return dados().value(QStringLiteral("IBGE")).toInt(); }
  void setIBGE(int v) { dados().set(QStringLiteral("IBGE"), v); }
};

// Stands for the carrier in TransportadoraEmitente. It is close to Pessoa2 but a class of its own
// in the contract, so one cannot be passed where the other is expected: the compiler refuses the
// wrapper, and confere() refuses the object.
class Empresa3 : public CargasObjeto {
 public:
  Empresa3() : CargasObjeto("Empresa3") {}
  explicit Empresa3(DataObject& dados) : CargasObjeto(dados, "Empresa3") {}
  QString CNPJ() const { return texto(QStringLiteral("CNPJ")); }
  void setCNPJ(const QString& v) { dados().set(QStringLiteral("CNPJ"), v); }
  std::optional<Endereco2> Endereco() const;
  Endereco2 criaEndereco();
  void setEndereco(Endereco2&& v);
  bool LiberacaoParaPagamentoAutomatico() const { return dados().value(QStringLiteral("LiberacaoParaPagamentoAutomatico")).toBool(); }
  void setLiberacaoParaPagamentoAutomatico(bool v) { dados().set(QStringLiteral("LiberacaoParaPagamentoAutomatico"), v); }
  QString NomeFantasia() const { return texto(QStringLiteral("NomeFantasia")); }
  void setNomeFantasia(const QString& v) { dados().set(QStringLiteral("NomeFantasia"), v); }
  QString RNTRC() const { return texto(QStringLiteral("RNTRC")); }
  void setRNTRC(const QString& v) { dados().set(QStringLiteral("RNTRC"), v); }
  QString RazaoSocial() const { return texto(QStringLiteral("RazaoSocial")); }
  void setRazaoSocial(const QString& v) { dados().set(QStringLiteral("RazaoSocial"), v); }
};

// Carries only a code: the branch is named by its integration code, with no other data of it
// offered here.
class Filial4 : public CargasObjeto {
 public:
  Filial4() : CargasObjeto("Filial4") {}
  explicit Filial4(DataObject& dados) : CargasObjeto(dados, "Filial4") {}
  QString CodigoIntegracao() const { return texto(QStringLiteral("CodigoIntegracao")); }
  void setCodigoIntegracao(const QString& v) { dados().set(QStringLiteral("CodigoIntegracao"), v); }
};

// Only the document number is exposed. Other members the contract class may have can still be
// reached by key through dados().
class Motorista6 : public CargasObjeto {
 public:
  Motorista6() : CargasObjeto("Motorista6") {}
  explicit Motorista6(DataObject& dados) : CargasObjeto(dados, "Motorista6") {}
  QString CPF() const { return texto(QStringLiteral("CPF")); }
  void setCPF(const QString& v) { dados().set(QStringLiteral("CPF"), v); }
};

// One class for both the pulling vehicle and its trailers; trailers are further Veiculo4 objects
// in the Reboques list. Which of the two an object is has to be said through TipoVeiculo, as being
// in the list does not set it.
class Veiculo4 : public CargasObjeto {
 public:
  Veiculo4() : CargasObjeto("Veiculo4") {}
  explicit Veiculo4(DataObject& dados) : CargasObjeto(dados, "Veiculo4") {}
  bool Ativo() const { return dados().value(QStringLiteral("Ativo")).toBool(); }
  void setAtivo(bool v) { dados().set(QStringLiteral("Ativo"), v); }
  int CapacidadeKG() const { return dados().value(QStringLiteral("CapacidadeKG")).toInt(); }
  void setCapacidadeKG(int v) { dados().set(QStringLiteral("CapacidadeKG"), v); }
  // A vehicle has a model of its own, separate from the ModeloVeicular of the load. Setting one
  // does not fill the other.
  std::optional<ModeloVeicular2> ModeloVeicular() const;
  ModeloVeicular2 criaModeloVeicular();
  void setModeloVeicular(ModeloVeicular2&& v);
  QString Placa() const { return texto(QStringLiteral("Placa")); }
  void setPlaca(const QString& v) { dados().set(QStringLiteral("Placa"), v); }
  QString RNTC() const { return texto(QStringLiteral("RNTC")); }
  void setRNTC(const QString& v) { dados().set(QStringLiteral("RNTC"), v); }
  // The list holds objects of this same class, so the structure is recursive and a trailer could
  // have trailers in turn. Nothing here limits the depth.
  std::vector<Veiculo4> Reboques() const;
  Veiculo4 adicionaReboques();
  void setReboques(std::vector<Veiculo4>&& v);
  QString Renavam() const { return texto(QStringLiteral("Renavam")); }
  void setRenavam(const QString& v) { dados().set(QStringLiteral("Renavam"), v); }
  // This and the next three enumerated members are independent of one another. Each setter touches
  // its own key only, so a consistent combination is the caller's task.
  contracts::TipoCarroceria TipoCarroceria() const { return static_cast<contracts::TipoCarroceria>(dados().ordinal(QStringLiteral("TipoCarroceria"))); }
  void setTipoCarroceria(contracts::TipoCarroceria v) { dados().set(QStringLiteral("TipoCarroceria"), static_cast<int>(v)); }
  contracts::TipoPropriedadeVeiculo TipoPropriedadeVeiculo() const { return static_cast<contracts::TipoPropriedadeVeiculo>(dados().ordinal(QStringLiteral("TipoPropriedadeVeiculo"))); }
  void setTipoPropriedadeVeiculo(contracts::TipoPropriedadeVeiculo v) { dados().set(QStringLiteral("TipoPropriedadeVeiculo"), static_cast<int>(v)); }
  contracts::TipoRodado TipoRodado() const { return static_cast<contracts::TipoRodado>(dados().ordinal(QStringLiteral("TipoRodado"))); }
  void setTipoRodado(contracts::TipoRodado v) { dados().set(QStringLiteral("TipoRodado"), static_cast<int>(v)); }
  contracts::TipoVeiculo TipoVeiculo() const { return static_cast<contracts::TipoVeiculo>(dados().ordinal(QStringLiteral("TipoVeiculo"))); }
  void setTipoVeiculo(contracts::TipoVeiculo v) { dados().set(QStringLiteral("TipoVeiculo"), static_cast<int>(v)); }
  QString UF() const { return texto(QStringLiteral("UF")); }
  void setUF(const QString& v) { dados().set(QStringLiteral("UF"), v); }
};

// Used under the load and under each vehicle. An owning wrapper can be handed over once, so the
// same model in both places means two objects, filled separately.
class ModeloVeicular2 : public CargasObjeto {
 public:
  ModeloVeicular2() : CargasObjeto("ModeloVeicular2") {}
  explicit ModeloVeicular2(DataObject& dados) : CargasObjeto(dados, "ModeloVeicular2") {}
  QString CodigoIntegracao() const { return texto(QStringLiteral("CodigoIntegracao")); }
  void setCodigoIntegracao(const QString& v) { dados().set(QStringLiteral("CodigoIntegracao"), v); }
  QString Descricao() const { return texto(QStringLiteral("Descricao")); }
  void setDescricao(const QString& v) { dados().set(QStringLiteral("Descricao"), v); }
  // The method and key are TipoModeloVeicular, while the enumeration has the longer name
  // TipoModeloVeicularCarga. Do not confuse its values with those of TipoVeiculo, where the shared
  // names have other numbers.
  contracts::TipoModeloVeicularCarga TipoModeloVeicular() const { return static_cast<contracts::TipoModeloVeicularCarga>(dados().ordinal(QStringLiteral("TipoModeloVeicular"))); }
  void setTipoModeloVeicular(contracts::TipoModeloVeicularCarga v) { dados().set(QStringLiteral("TipoModeloVeicular"), static_cast<int>(v)); }
};

// The same two members as TipoCargaEmbarcador2, but a different contract class. Keeping separate
// wrappers lets the compiler stop one from being put in the other's place.
class TipoOperacao2 : public CargasObjeto {
 public:
  TipoOperacao2() : CargasObjeto("TipoOperacao2") {}
  explicit TipoOperacao2(DataObject& dados) : CargasObjeto(dados, "TipoOperacao2") {}
  QString CodigoIntegracao() const { return texto(QStringLiteral("CodigoIntegracao")); }
  void setCodigoIntegracao(const QString& v) { dados().set(QStringLiteral("CodigoIntegracao"), v); }
  QString Descricao() const { return texto(QStringLiteral("Descricao")); }
  void setDescricao(const QString& v) { dados().set(QStringLiteral("Descricao"), v); }
};

// Reached only through the key TipoCargaEmbarcador of the load. Like its neighbours with a
// CodigoIntegracao, it treats code and description as independent texts; neither is looked up from
// the other.
class TipoCargaEmbarcador2 : public CargasObjeto {
 public:
  TipoCargaEmbarcador2() : CargasObjeto("TipoCargaEmbarcador2") {}
  explicit TipoCargaEmbarcador2(DataObject& dados) : CargasObjeto(dados, "TipoCargaEmbarcador2") {}
  QString CodigoIntegracao() const { return texto(QStringLiteral("CodigoIntegracao")); }
  void setCodigoIntegracao(const QString& v) { dados().set(QStringLiteral("CodigoIntegracao"), v); }
  QString Descricao() const { return texto(QStringLiteral("Descricao")); }
  void setDescricao(const QString& v) { dados().set(QStringLiteral("Descricao"), v); }
};

// One product line of a load. Measures, weights, quantity and price are all text, and no total is
// worked out from them: changing Quantidade or PesoUnitario leaves the weights of the load as they
// were.
class Produto3 : public CargasObjeto {
 public:
  Produto3() : CargasObjeto("Produto3") {}
  explicit Produto3(DataObject& dados) : CargasObjeto(dados, "Produto3") {}
  QString Altura() const { return texto(QStringLiteral("Altura")); }
  void setAltura(const QString& v) { dados().set(QStringLiteral("Altura"), v); }
  QString CodigoGrupoProduto() const { return texto(QStringLiteral("CodigoGrupoProduto")); }
  void setCodigoGrupoProduto(const QString& v) { dados().set(QStringLiteral("CodigoGrupoProduto"), v); }
  QString CodigoProduto() const { return texto(QStringLiteral("CodigoProduto")); }
  void setCodigoProduto(const QString& v) { dados().set(QStringLiteral("CodigoProduto"), v); }
  QString DescricaoGrupoProduto() const { return texto(QStringLiteral("DescricaoGrupoProduto")); }
  void setDescricaoGrupoProduto(const QString& v) { dados().set(QStringLiteral("DescricaoGrupoProduto"), v); }
  QString DescricaoProduto() const { return texto(QStringLiteral("DescricaoProduto")); }
  void setDescricaoProduto(const QString& v) { dados().set(QStringLiteral("DescricaoProduto"), v); }
  QString Largura() const { return texto(QStringLiteral("Largura")); }
  void setLargura(const QString& v) { dados().set(QStringLiteral("Largura"), v); }
  QString MetroCubito() const { return texto(QStringLiteral("MetroCubito")); }
  void setMetroCubito(const QString& v) { dados().set(QStringLiteral("MetroCubito"), v); }
  QString PesoLiquidoUnitario() const { return texto(QStringLiteral("PesoLiquidoUnitario")); }
  void setPesoLiquidoUnitario(const QString& v) { dados().set(QStringLiteral("PesoLiquidoUnitario"), v); }
  QString PesoUnitario() const { return texto(QStringLiteral("PesoUnitario")); }
  void setPesoUnitario(const QString& v) { dados().set(QStringLiteral("PesoUnitario"), v); }
  QString Quantidade() const { return texto(QStringLiteral("Quantidade")); }
  void setQuantidade(const QString& v) { dados().set(QStringLiteral("Quantidade"), v); }
  QString UnidadeMedida() const { return texto(QStringLiteral("UnidadeMedida")); }
  void setUnidadeMedida(const QString& v) { dados().set(QStringLiteral("UnidadeMedida"), v); }
  QString ValorUnitario() const { return texto(QStringLiteral("ValorUnitario")); }
  void setValorUnitario(const QString& v) { dados().set(QStringLiteral("ValorUnitario"), v); }
  // The lots (class "Lote" of the contract), handed over; an empty list is an empty element.
  void setProdutoLotes(std::vector<std::unique_ptr<DataObject>>&& lotes) {
    // The lots arrive as bare data objects, not as wrappers, so this class makes no check of their
    // contract class. After the call they belong to the product, and the caller should keep no
    // owning use of the vector.
    dados().setObjects(QStringLiteral("ProdutoLotes"), std::move(lotes));
  }
};

// The two protocol numbers, one for the load and one for the order. The members begin with a small
// letter in the contract, and the keys follow that, which is why the setters read setprotocolo...
// and not setProtocolo....
class Protocolos4 : public CargasObjeto {
 public:
  Protocolos4() : CargasObjeto("Protocolos4") {}
  explicit Protocolos4(DataObject& dados) : CargasObjeto(dados, "Protocolos4") {}
  int protocoloIntegracaoCarga() const { return dados().value(QStringLiteral("protocoloIntegracaoCarga")).toInt(); }
  void setprotocoloIntegracaoCarga(int v) { dados().set(QStringLiteral("protocoloIntegracaoCarga"), v); }
  int protocoloIntegracaoPedido() const { return dados().value(QStringLiteral("protocoloIntegracaoPedido")).toInt(); }
  void setprotocoloIntegracaoPedido(int v) { dados().set(QStringLiteral("protocoloIntegracaoPedido"), v); }
};

// One entry of the list in the status reply. It carries both the load number as text and the
// protocol as an integer; they are separate members and not interchangeable.
class CargaSituacao2 : public CargasObjeto {
 public:
  CargaSituacao2() : CargasObjeto("CargaSituacao2") {}
  explicit CargaSituacao2(DataObject& dados) : CargasObjeto(dados, "CargaSituacao2") {}
  QString Mensagem() const { return texto(QStringLiteral("Mensagem")); }
  void setMensagem(const QString& v) { dados().set(QStringLiteral("Mensagem"), v); }
  QString NumeroCarga() const { return texto(QStringLiteral("NumeroCarga")); }
  void setNumeroCarga(const QString& v) { dados().set(QStringLiteral("NumeroCarga"), v); }
  int ProtocoloCarga() const { return dados().value(QStringLiteral("ProtocoloCarga")).toInt(); }
  void setProtocoloCarga(int v) { dados().set(QStringLiteral("ProtocoloCarga"), v); }
  // Here the method hides the enumeration of the same name, so the qualification is needed in the
  // return type and in the cast.
  contracts::SituacaoCarga SituacaoCarga() const { return static_cast<contracts::SituacaoCarga>(dados().ordinal(QStringLiteral("SituacaoCarga"))); }
  void setSituacaoCarga(contracts::SituacaoCarga v) { dados().set(QStringLiteral("SituacaoCarga"), static_cast<int>(v)); }
};

// Details of a cancellation, with the reason given for it and the reason for a rejection kept in
// separate members. SituacaoCancelamento tells which outcome applies; the texts do not imply one.
class CargaCancelamento4 : public CargasObjeto {
 public:
  CargaCancelamento4() : CargasObjeto("CargaCancelamento4") {}
  explicit CargaCancelamento4(DataObject& dados) : CargasObjeto(dados, "CargaCancelamento4") {}
  // The date is passed as text without parsing, so its format is agreed between caller and
  // contract and not enforced here.
  QString DataCancelamento() const { return texto(QStringLiteral("DataCancelamento")); }
  void setDataCancelamento(const QString& v) { dados().set(QStringLiteral("DataCancelamento"), v); }
  QString MotivoCancelamento() const { return texto(QStringLiteral("MotivoCancelamento")); }
  void setMotivoCancelamento(const QString& v) { dados().set(QStringLiteral("MotivoCancelamento"), v); }
  QString MotivoRejeicaoCancelamento() const { return texto(QStringLiteral("MotivoRejeicaoCancelamento")); }
  void setMotivoRejeicaoCancelamento(const QString& v) { dados().set(QStringLiteral("MotivoRejeicaoCancelamento"), v); }
  contracts::RetornoSolicitacaoCancelamento SituacaoCancelamento() const { return static_cast<contracts::RetornoSolicitacaoCancelamento>(dados().ordinal(QStringLiteral("SituacaoCancelamento"))); }
  void setSituacaoCancelamento(contracts::RetornoSolicitacaoCancelamento v) { dados().set(QStringLiteral("SituacaoCancelamento"), static_cast<int>(v)); }
  QString UsuarioERP() const { return texto(QStringLiteral("UsuarioERP")); }
  void setUsuarioERP(const QString& v) { dados().set(QStringLiteral("UsuarioERP"), v); }
};

// Reply wrappers: the operation's result (`Objeto`) with the code and message of the platform.
class CargasRetorno : public CargasObjeto {
 public:
  // The four members common to all replies live in this class, so code can examine the outcome
  // through a CargasRetorno reference without knowing what type the result has. The result itself
  // has a different type in each reply and is declared in the derived classes.
  int CodigoMensagem() const { return dados().value(QStringLiteral("CodigoMensagem")).toInt(); }
  void setCodigoMensagem(int v) { dados().set(QStringLiteral("CodigoMensagem"), v); }
  QString DataRetorno() const { return texto(QStringLiteral("DataRetorno")); }
  void setDataRetorno(const QString& v) { dados().set(QStringLiteral("DataRetorno"), v); }
  QString Mensagem() const { return texto(QStringLiteral("Mensagem")); }
  void setMensagem(const QString& v) { dados().set(QStringLiteral("Mensagem"), v); }
  // A flag of the reply, separate from the presence of Objeto. The getters of the result do not
  // look at it, so the caller has to examine it for itself.
  bool Status() const { return dados().value(QStringLiteral("Status")).toBool(); }
  void setStatus(bool v) { dados().set(QStringLiteral("Status"), v); }

 protected:
  using CargasObjeto::CargasObjeto;
};

// Adds the typed result to the common part. The inherited base constructors stay protected, so
// outside code builds a reply only through the three public ones here, each of which fixes the
// class name.
class RetornoOfProtocolosVQbIXuKl2 : public CargasRetorno {
 public:
  RetornoOfProtocolosVQbIXuKl2() : CargasRetorno("RetornoOfProtocolosVQbIXuKl2") {}
  explicit RetornoOfProtocolosVQbIXuKl2(DataObject& dados) : CargasRetorno(dados, "RetornoOfProtocolosVQbIXuKl2") {}
  // The way in for the answer of a call: it takes ownership, and throws if the pointer is null or
  // the object is of another class. Views taken from Objeto() are valid only while this reply, or
  // whoever its object is handed to, is alive.
  explicit RetornoOfProtocolosVQbIXuKl2(std::unique_ptr<DataObject> resposta) : CargasRetorno(std::move(resposta), "RetornoOfProtocolosVQbIXuKl2") {}
  // Empty when the reply has no result object, so test it before reading the protocols.
  std::optional<Protocolos4> Objeto() const;
  Protocolos4 criaObjeto();
  void setObjeto(Protocolos4&& v);
};

// The reply whose result is a list. A reply with no items gives an empty vector, so a plain loop
// over Objeto() needs no test beforehand.
class RetornoOfArrayOfCargaSituacaoVQbIXuKl2 : public CargasRetorno {
 public:
  RetornoOfArrayOfCargaSituacaoVQbIXuKl2() : CargasRetorno("RetornoOfArrayOfCargaSituacaoVQbIXuKl2") {}
  explicit RetornoOfArrayOfCargaSituacaoVQbIXuKl2(DataObject& dados) : CargasRetorno(dados, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2") {}
  explicit RetornoOfArrayOfCargaSituacaoVQbIXuKl2(std::unique_ptr<DataObject> resposta) : CargasRetorno(std::move(resposta), "RetornoOfArrayOfCargaSituacaoVQbIXuKl2") {}
  std::vector<CargaSituacao2> Objeto() const;
  // Appends a status and returns its view, for building a reply from this side.
  CargaSituacao2 adicionaObjeto();
  void setObjeto(std::vector<CargaSituacao2>&& v);
};

// The reply whose result is an enumeration value and not an object, so there is nothing to create
// or to hand over, and Objeto() is never empty.
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 : public CargasRetorno {
 public:
  RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2() : CargasRetorno("RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2") {}
  explicit RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2(DataObject& dados) : CargasRetorno(dados, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2") {}
  explicit RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2(std::unique_ptr<DataObject> resposta) : CargasRetorno(std::move(resposta), "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2") {}
  // No optional here: the ordinal is cast as it is, and 0 reads as Cancelada. Whether the member
  // was set at all is a question for isSpecified("Objeto"). The bare enumeration name works
  // because this method is called Objeto and does not hide it.
  RetornoSolicitacaoCancelamento Objeto() const { return static_cast<RetornoSolicitacaoCancelamento>(dados().ordinal(QStringLiteral("Objeto"))); }
  void setObjeto(RetornoSolicitacaoCancelamento v) { dados().set(QStringLiteral("Objeto"), static_cast<int>(v)); }
};

// The result is the full cancellation record, while the reply above carries only its state. Both
// use the key Objeto, so only the class name tells the replies apart.
class RetornoOfCargaCancelamentoVQbIXuKl2 : public CargasRetorno {
 public:
  RetornoOfCargaCancelamentoVQbIXuKl2() : CargasRetorno("RetornoOfCargaCancelamentoVQbIXuKl2") {}
  explicit RetornoOfCargaCancelamentoVQbIXuKl2(DataObject& dados) : CargasRetorno(dados, "RetornoOfCargaCancelamentoVQbIXuKl2") {}
  explicit RetornoOfCargaCancelamentoVQbIXuKl2(std::unique_ptr<DataObject> resposta) : CargasRetorno(std::move(resposta), "RetornoOfCargaCancelamentoVQbIXuKl2") {}
  std::optional<CargaCancelamento4> Objeto() const;
  CargaCancelamento4 criaObjeto();
  void setObjeto(CargaCancelamento4&& v);
};
// Object and list members, once every class is complete.
inline std::optional<Pessoa2> CargaIntegracao2::Destinatario() const { return objeto<Pessoa2>(QStringLiteral("Destinatario")); }
inline Pessoa2 CargaIntegracao2::criaDestinatario() { return Pessoa2(dados().create(QStringLiteral("Destinatario"))); }
// libera() is evaluated before setObject is entered, so if v is a view the exception leaves this
// load as it was. The same holds for the other object setters below.
inline void CargaIntegracao2::setDestinatario(Pessoa2&& v) { dados().setObject(QStringLiteral("Destinatario"), v.libera()); }
inline std::optional<Filial4> CargaIntegracao2::Filial() const { return objeto<Filial4>(QStringLiteral("Filial")); }
inline Filial4 CargaIntegracao2::criaFilial() { return Filial4(dados().create(QStringLiteral("Filial"))); }
inline void CargaIntegracao2::setFilial(Filial4&& v) { dados().setObject(QStringLiteral("Filial"), v.libera()); }
inline std::optional<ModeloVeicular2> CargaIntegracao2::ModeloVeicular() const { return objeto<ModeloVeicular2>(QStringLiteral("ModeloVeicular")); }
inline ModeloVeicular2 CargaIntegracao2::criaModeloVeicular() { return ModeloVeicular2(dados().create(QStringLiteral("ModeloVeicular"))); }
inline void CargaIntegracao2::setModeloVeicular(ModeloVeicular2&& v) { dados().setObject(QStringLiteral("ModeloVeicular"), v.libera()); }
inline std::vector<Motorista6> CargaIntegracao2::Motoristas() const { return lista<Motorista6>(QStringLiteral("Motoristas")); }
// The reference returned by appendObject is wrapped at once, which also checks that the new item
// has the class expected for this list.
inline Motorista6 CargaIntegracao2::adicionaMotoristas() { return Motorista6(dados().appendObject(QStringLiteral("Motoristas"))); }
// std::move only passes the vector on by reference; what empties the wrappers is the libera() call
// on each item. The caller's vector keeps its length, with elements that are now mere views.
inline void CargaIntegracao2::setMotoristas(std::vector<Motorista6>&& v) { dados().setObjects(QStringLiteral("Motoristas"), liberaTodos(std::move(v))); }
inline std::vector<Produto3> CargaIntegracao2::Produtos() const { return lista<Produto3>(QStringLiteral("Produtos")); }
inline Produto3 CargaIntegracao2::adicionaProdutos() { return Produto3(dados().appendObject(QStringLiteral("Produtos"))); }
inline void CargaIntegracao2::setProdutos(std::vector<Produto3>&& v) { dados().setObjects(QStringLiteral("Produtos"), liberaTodos(std::move(v))); }
inline std::optional<Pessoa2> CargaIntegracao2::Remetente() const { return objeto<Pessoa2>(QStringLiteral("Remetente")); }
// Sender and recipient differ only in the key, and so do the pairs of methods for them. A wrong
// key between two members of the same class would pass the class check, so the keys deserve care
// when these lines are copied.
inline Pessoa2 CargaIntegracao2::criaRemetente() { return Pessoa2(dados().create(QStringLiteral("Remetente"))); }
inline void CargaIntegracao2::setRemetente(Pessoa2&& v) { dados().setObject(QStringLiteral("Remetente"), v.libera()); }
inline std::optional<TipoCargaEmbarcador2> CargaIntegracao2::TipoCargaEmbarcador() const { return objeto<TipoCargaEmbarcador2>(QStringLiteral("TipoCargaEmbarcador")); }
inline TipoCargaEmbarcador2 CargaIntegracao2::criaTipoCargaEmbarcador() { return TipoCargaEmbarcador2(dados().create(QStringLiteral("TipoCargaEmbarcador"))); }
inline void CargaIntegracao2::setTipoCargaEmbarcador(TipoCargaEmbarcador2&& v) { dados().setObject(QStringLiteral("TipoCargaEmbarcador"), v.libera()); }
inline std::optional<TipoOperacao2> CargaIntegracao2::TipoOperacao() const { return objeto<TipoOperacao2>(QStringLiteral("TipoOperacao")); }
inline TipoOperacao2 CargaIntegracao2::criaTipoOperacao() { return TipoOperacao2(dados().create(QStringLiteral("TipoOperacao"))); }
inline void CargaIntegracao2::setTipoOperacao(TipoOperacao2&& v) { dados().setObject(QStringLiteral("TipoOperacao"), v.libera()); }
inline std::optional<Empresa3> CargaIntegracao2::TransportadoraEmitente() const { return objeto<Empresa3>(QStringLiteral("TransportadoraEmitente")); }
inline Empresa3 CargaIntegracao2::criaTransportadoraEmitente() { return Empresa3(dados().create(QStringLiteral("TransportadoraEmitente"))); }
inline void CargaIntegracao2::setTransportadoraEmitente(Empresa3&& v) { dados().setObject(QStringLiteral("TransportadoraEmitente"), v.libera()); }
inline std::optional<Veiculo4> CargaIntegracao2::Veiculo() const { return objeto<Veiculo4>(QStringLiteral("Veiculo")); }
inline Veiculo4 CargaIntegracao2::criaVeiculo() { return Veiculo4(dados().create(QStringLiteral("Veiculo"))); }
inline void CargaIntegracao2::setVeiculo(Veiculo4&& v) { dados().setObject(QStringLiteral("Veiculo"), v.libera()); }
inline std::optional<Endereco2> Pessoa2::Endereco() const { return objeto<Endereco2>(QStringLiteral("Endereco")); }
inline Endereco2 Pessoa2::criaEndereco() { return Endereco2(dados().create(QStringLiteral("Endereco"))); }
inline void Pessoa2::setEndereco(Endereco2&& v) { dados().setObject(QStringLiteral("Endereco"), v.libera()); }
inline std::optional<Localidade2> Endereco2::Cidade() const { return objeto<Localidade2>(QStringLiteral("Cidade")); }
// The class in the wrapper's constructor has to be the one the contract gives to the member. If
// they differ, the call throws the first time it is used, not when it is compiled.
inline Localidade2 Endereco2::criaCidade() { return Localidade2(dados().create(QStringLiteral("Cidade"))); }
inline void Endereco2::setCidade(Localidade2&& v) { dados().setObject(QStringLiteral("Cidade"), v.libera()); }
inline std::optional<Endereco2> Empresa3::Endereco() const { return objeto<Endereco2>(QStringLiteral("Endereco")); }
inline Endereco2 Empresa3::criaEndereco() { return Endereco2(dados().create(QStringLiteral("Endereco"))); }
inline void Empresa3::setEndereco(Endereco2&& v) { dados().setObject(QStringLiteral("Endereco"), v.libera()); }
inline std::optional<ModeloVeicular2> Veiculo4::ModeloVeicular() const { return objeto<ModeloVeicular2>(QStringLiteral("ModeloVeicular")); }
inline ModeloVeicular2 Veiculo4::criaModeloVeicular() { return ModeloVeicular2(dados().create(QStringLiteral("ModeloVeicular"))); }
inline void Veiculo4::setModeloVeicular(ModeloVeicular2&& v) { dados().setObject(QStringLiteral("ModeloVeicular"), v.libera()); }
inline std::vector<Veiculo4> Veiculo4::Reboques() const { return lista<Veiculo4>(QStringLiteral("Reboques")); }
// The new trailer is a child of this vehicle. Its view can be filled like any other vehicle, and
// further calls add more trailers after it.
inline Veiculo4 Veiculo4::adicionaReboques() { return Veiculo4(dados().appendObject(QStringLiteral("Reboques"))); }
// A vehicle moved into this list has to own its object; one that already hangs under a load or
// another vehicle is a view and is refused.
inline void Veiculo4::setReboques(std::vector<Veiculo4>&& v) { dados().setObjects(QStringLiteral("Reboques"), liberaTodos(std::move(v))); }

inline std::optional<Protocolos4> RetornoOfProtocolosVQbIXuKl2::Objeto() const { return objeto<Protocolos4>(QStringLiteral("Objeto")); }
inline Protocolos4 RetornoOfProtocolosVQbIXuKl2::criaObjeto() { return Protocolos4(dados().create(QStringLiteral("Objeto"))); }
inline void RetornoOfProtocolosVQbIXuKl2::setObjeto(Protocolos4&& v) { dados().setObject(QStringLiteral("Objeto"), v.libera()); }
// A const method, but the views it returns can still write to the items of the reply.
inline std::vector<CargaSituacao2> RetornoOfArrayOfCargaSituacaoVQbIXuKl2::Objeto() const { return lista<CargaSituacao2>(QStringLiteral("Objeto")); }
inline CargaSituacao2 RetornoOfArrayOfCargaSituacaoVQbIXuKl2::adicionaObjeto() { return CargaSituacao2(dados().appendObject(QStringLiteral("Objeto"))); }
inline void RetornoOfArrayOfCargaSituacaoVQbIXuKl2::setObjeto(std::vector<CargaSituacao2>&& v) { dados().setObjects(QStringLiteral("Objeto"), liberaTodos(std::move(v))); }
inline std::optional<CargaCancelamento4> RetornoOfCargaCancelamentoVQbIXuKl2::Objeto() const { return objeto<CargaCancelamento4>(QStringLiteral("Objeto")); }
inline CargaCancelamento4 RetornoOfCargaCancelamentoVQbIXuKl2::criaObjeto() { return CargaCancelamento4(dados().create(QStringLiteral("Objeto"))); }
// After the call v is a view of the record it handed over, and a second call with the same v
// throws.
inline void RetornoOfCargaCancelamentoVQbIXuKl2::setObjeto(CargaCancelamento4&& v) { dados().setObject(QStringLiteral("Objeto"), v.libera()); }

}  // namespace zorda::transport::contracts
