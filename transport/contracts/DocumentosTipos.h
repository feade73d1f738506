#pragma once
// Typed access to the classes of the document services (NF-e, CT-e, MDF-e) that the freight-platform
// screen builds and reads, on the machinery of CargasTipos.h: a getter reads the member, a setter
// assigns it and marks it specified; flags and ownership stay the data object's. Each service
// declares its own copy of a shared contract (the NF-e's `Protocolos4` is not the loads service's),
// so each service's classes live in a namespace of their own and are made from that service's
// catalogue.
//
// A new wrapper owns its object until `libera()`; a reply wrapper made from a call's result owns
// the reply; the getters of object members and list items give views, valid while the owner lives.
// A member missing from a reply reads as its initial value with its flag clear: test the flag
// (`isSpecified`) where an absent value must not read as one.

#include "transport/contracts/CargasTipos.h"
#include "transport/contracts/ICTe.h"
#include "transport/contracts/IMDFe.h"
#include "transport/contracts/INFe.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace zorda::transport::contracts {

namespace documentos {

// Base of the document services' classes: the catalogue the class is made from is the service's.
template <const Catalog& (*catalogo)()>
class Objeto : public CargasObjeto {
 protected:
  explicit Objeto(const char* classe) : CargasObjeto(catalogo(), classe) {}
  Objeto(DataObject& dados, const char* classe) : CargasObjeto(dados, classe) {}
  Objeto(std::unique_ptr<DataObject> dados, const char* classe) : CargasObjeto(std::move(dados), classe) {}

  QList<int> inteiros(const QString& member) const {
    QList<int> out;
    for (const QVariant& v : dados().items(member)) out.append(v.toInt());
    return out;
  }
  void setInteiros(const QString& member, const QList<int>& v) {
    QVariantList itens;
    itens.reserve(v.size());
    for (int i : v) itens.append(i);
    dados().setItems(member, itens);
  }
};

// Reply wrappers of a document service: the operation's result (`Objeto`) with the platform's code,
// message and status.
template <const Catalog& (*catalogo)()>
class Retorno : public Objeto<catalogo> {
 public:
  int CodigoMensagem() const { return this->dados().value(QStringLiteral("CodigoMensagem")).toInt(); }
  void setCodigoMensagem(int v) { this->dados().set(QStringLiteral("CodigoMensagem"), v); }
  QString DataRetorno() const { return this->texto(QStringLiteral("DataRetorno")); }
  void setDataRetorno(const QString& v) { this->dados().set(QStringLiteral("DataRetorno"), v); }
  QString Mensagem() const { return this->texto(QStringLiteral("Mensagem")); }
  void setMensagem(const QString& v) { this->dados().set(QStringLiteral("Mensagem"), v); }
  bool Status() const { return this->dados().value(QStringLiteral("Status")).toBool(); }
  void setStatus(bool v) { this->dados().set(QStringLiteral("Status"), v); }

 protected:
  using Objeto<catalogo>::Objeto;
};

// The plain-value wrappers every document service declares: a text or a Boolean as `Objeto`.
template <const Catalog& (*catalogo)()>
class RetornoOfstring2 : public Retorno<catalogo> {
 public:
  RetornoOfstring2() : Retorno<catalogo>("RetornoOfstring2") {}
  explicit RetornoOfstring2(DataObject& dados) : Retorno<catalogo>(dados, "RetornoOfstring2") {}
  explicit RetornoOfstring2(std::unique_ptr<DataObject> resposta) : Retorno<catalogo>(std::move(resposta), "RetornoOfstring2") {}
  QString Objeto() const { return this->texto(QStringLiteral("Objeto")); }
  void setObjeto(const QString& v) { this->dados().set(QStringLiteral("Objeto"), v); }
};

template <const Catalog& (*catalogo)()>
class RetornoOfboolean2 : public Retorno<catalogo> {
 public:
  RetornoOfboolean2() : Retorno<catalogo>("RetornoOfboolean2") {}
  explicit RetornoOfboolean2(DataObject& dados) : Retorno<catalogo>(dados, "RetornoOfboolean2") {}
  explicit RetornoOfboolean2(std::unique_ptr<DataObject> resposta) : Retorno<catalogo>(std::move(resposta), "RetornoOfboolean2") {}
  bool Objeto() const { return this->dados().value(QStringLiteral("Objeto")).toBool(); }
  void setObjeto(bool v) { this->dados().set(QStringLiteral("Objeto"), v); }
};

}  // namespace documentos

// --- NF-e service -------------------------------------------------------------------------------
namespace nfe {

using Objeto = documentos::Objeto<&nfeCatalog>;
using RetornoOfstring2 = documentos::RetornoOfstring2<&nfeCatalog>;
using RetornoOfboolean2 = documentos::RetornoOfboolean2<&nfeCatalog>;

enum class TipoNotaFiscalIntegrada : int { Faturamento, RemessaPallet };

// The cargo-insurance endorsement of an uploaded NF-e.
class Averbacao2 : public Objeto {
 public:
  Averbacao2() : Objeto("Averbacao2") {}
  explicit Averbacao2(DataObject& dados) : Objeto(dados, "Averbacao2") {}
  QString CNPJResponsavel() const { return texto(QStringLiteral("CNPJResponsavel")); }
  void setCNPJResponsavel(const QString& v) { dados().set(QStringLiteral("CNPJResponsavel"), v); }
  QString CNPJSeguradora() const { return texto(QStringLiteral("CNPJSeguradora")); }
  void setCNPJSeguradora(const QString& v) { dados().set(QStringLiteral("CNPJSeguradora"), v); }
  QString NomeSeguradora() const { return texto(QStringLiteral("NomeSeguradora")); }
  void setNomeSeguradora(const QString& v) { dados().set(QStringLiteral("NomeSeguradora"), v); }
  QString NumeroApolice() const { return texto(QStringLiteral("NumeroApolice")); }
  void setNumeroApolice(const QString& v) { dados().set(QStringLiteral("NumeroApolice"), v); }
  QString NumeroAverbacao() const { return texto(QStringLiteral("NumeroAverbacao")); }
  void setNumeroAverbacao(const QString& v) { dados().set(QStringLiteral("NumeroAverbacao"), v); }
};

// One uploaded NF-e file, named by the token the upload returned. It owns its `AverbacaoNF`.
class TokenNF2 : public Objeto {
 public:
  TokenNF2() : Objeto("TokenNF2") {}
  explicit TokenNF2(DataObject& dados) : Objeto(dados, "TokenNF2") {}
  std::optional<Averbacao2> AverbacaoNF() const { return objeto<Averbacao2>(QStringLiteral("AverbacaoNF")); }
  Averbacao2 criaAverbacaoNF() { return Averbacao2(dados().create(QStringLiteral("AverbacaoNF"))); }
  void setAverbacaoNF(Averbacao2&& v) { dados().setObject(QStringLiteral("AverbacaoNF"), v.libera()); }
  // Never set, it is written nowhere and reads as `Faturamento` (ordinal 0).
  nfe::TipoNotaFiscalIntegrada TipoNotaFiscalIntegrada() const {
    return static_cast<nfe::TipoNotaFiscalIntegrada>(dados().ordinal(QStringLiteral("TipoNotaFiscalIntegrada")));
  }
  void setTipoNotaFiscalIntegrada(nfe::TipoNotaFiscalIntegrada v) {
    dados().set(QStringLiteral("TipoNotaFiscalIntegrada"), static_cast<int>(v));
  }
  QString Token() const { return texto(QStringLiteral("Token")); }
  void setToken(const QString& v) { dados().set(QStringLiteral("Token"), v); }
};

// The NF-e service's copy of the load and order protocols ("Protocolos" in WebService.Carga). Its
// parties are the service's `Pessoa2`, handed over as data objects: the screen sets neither.
class Protocolos4 : public Objeto {
 public:
  Protocolos4() : Objeto("Protocolos4") {}
  explicit Protocolos4(DataObject& dados) : Objeto(dados, "Protocolos4") {}
  const DataObject* Destinatario() const { return dados().object(QStringLiteral("Destinatario")); }
  void setDestinatario(std::unique_ptr<DataObject> v) { dados().setObject(QStringLiteral("Destinatario"), std::move(v)); }
  QString ParametroIdentificacaoCliente() const { return texto(QStringLiteral("ParametroIdentificacaoCliente")); }
  void setParametroIdentificacaoCliente(const QString& v) { dados().set(QStringLiteral("ParametroIdentificacaoCliente"), v); }
  QString RastreamentoPedido() const { return texto(QStringLiteral("RastreamentoPedido")); }
  void setRastreamentoPedido(const QString& v) { dados().set(QStringLiteral("RastreamentoPedido"), v); }
  const DataObject* Remetente() const { return dados().object(QStringLiteral("Remetente")); }
  void setRemetente(std::unique_ptr<DataObject> v) { dados().setObject(QStringLiteral("Remetente"), std::move(v)); }
  int protocoloIntegracaoCarga() const { return dados().value(QStringLiteral("protocoloIntegracaoCarga")).toInt(); }
  void setprotocoloIntegracaoCarga(int v) { dados().set(QStringLiteral("protocoloIntegracaoCarga"), v); }
  int protocoloIntegracaoPedido() const { return dados().value(QStringLiteral("protocoloIntegracaoPedido")).toInt(); }
  void setprotocoloIntegracaoPedido(int v) { dados().set(QStringLiteral("protocoloIntegracaoPedido"), v); }
};

// `ArrayOfTokenNF` as the argument of a call: the tokens stay the caller's.
inline net::dc::Argument ArrayOfTokenNF(const std::vector<const TokenNF2*>& tokens) {
  QList<const DataObject*> itens;
  for (const TokenNF2* t : tokens) itens.append(&t->dados());
  return net::dc::Argument::sequence(itens);
}

}  // namespace nfe

// --- CT-e service -------------------------------------------------------------------------------
namespace cte {

using Objeto = documentos::Objeto<&cteCatalog>;
using RetornoOfstring2 = documentos::RetornoOfstring2<&cteCatalog>;
using RetornoOfboolean2 = documentos::RetornoOfboolean2<&cteCatalog>;

enum class SituacaoCTeSefaz : int {
  Autorizada, Cancelada, Denegada, Rejeitada, Pendente, Enviada, Inutilizada, EmDigitacao, EmCancelamento,
  EmInutilizacao, Anulado, AguardandoAssinatura, AguardandoAssinaturaCancelamento, AguardandoAssinaturaInutilizacao,
  AguardandoEmissaoEmail, AguardandoNFSe, ContingenciaFSDA, AnuladoGerencialmente
};
enum class TipoDocumentoRetorno : int { Nenhum, PDF, XML, Todos };

// A CT-e as the platform returns it ("CTe" in WebService.CTe): the members the system reads. Dates
// are the platform's text, `Serie` an int, `PDF` the file as Base64 text.
class CTe4 : public Objeto {
 public:
  CTe4() : Objeto("CTe4") {}
  explicit CTe4(DataObject& dados) : Objeto(dados, "CTe4") {}
  QString Chave() const { return texto(QStringLiteral("Chave")); }
  void setChave(const QString& v) { dados().set(QStringLiteral("Chave"), v); }
  QString DataEmissao() const { return texto(QStringLiteral("DataEmissao")); }
  void setDataEmissao(const QString& v) { dados().set(QStringLiteral("DataEmissao"), v); }
  int Numero() const { return dados().value(QStringLiteral("Numero")).toInt(); }
  void setNumero(int v) { dados().set(QStringLiteral("Numero"), v); }
  QString PDF() const { return texto(QStringLiteral("PDF")); }
  void setPDF(const QString& v) { dados().set(QStringLiteral("PDF"), v); }
  QList<int> ProtocolosDePedidos() const { return inteiros(QStringLiteral("ProtocolosDePedidos")); }
  void setProtocolosDePedidos(const QList<int>& v) { setInteiros(QStringLiteral("ProtocolosDePedidos"), v); }
  int Serie() const { return dados().value(QStringLiteral("Serie")).toInt(); }
  void setSerie(int v) { dados().set(QStringLiteral("Serie"), v); }
  cte::SituacaoCTeSefaz SituacaoCTeSefaz() const {
    return static_cast<cte::SituacaoCTeSefaz>(dados().ordinal(QStringLiteral("SituacaoCTeSefaz")));
  }
  void setSituacaoCTeSefaz(cte::SituacaoCTeSefaz v) { dados().set(QStringLiteral("SituacaoCTeSefaz"), static_cast<int>(v)); }
  QString XML() const { return texto(QStringLiteral("XML")); }
  void setXML(const QString& v) { dados().set(QStringLiteral("XML"), v); }
};

// A page of CT-e: the entries present and the platform's count of them.
class PaginacaoOfCTepIzbOyUQ2 : public Objeto {
 public:
  PaginacaoOfCTepIzbOyUQ2() : Objeto("PaginacaoOfCTepIzbOyUQ2") {}
  explicit PaginacaoOfCTepIzbOyUQ2(DataObject& dados) : Objeto(dados, "PaginacaoOfCTepIzbOyUQ2") {}
  std::vector<CTe4> Itens() const { return lista<CTe4>(QStringLiteral("Itens")); }
  CTe4 adicionaItens() { return CTe4(dados().appendObject(QStringLiteral("Itens"))); }
  void setItens(std::vector<CTe4>&& v) { dados().setObjects(QStringLiteral("Itens"), liberaTodos(std::move(v))); }
  int NumeroTotalDeRegistro() const { return dados().value(QStringLiteral("NumeroTotalDeRegistro")).toInt(); }
  void setNumeroTotalDeRegistro(int v) { dados().set(QStringLiteral("NumeroTotalDeRegistro"), v); }
};

// The reply of `BuscarCTesPorCarga` (and the other CT-e searches by page).
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 : public documentos::Retorno<&cteCatalog> {
 public:
  RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2() : Retorno("RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2") {}
  explicit RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2(DataObject& dados)
      : Retorno(dados, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2") {}
  explicit RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2(std::unique_ptr<DataObject> resposta)
      : Retorno(std::move(resposta), "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2") {}
  std::optional<PaginacaoOfCTepIzbOyUQ2> Objeto() const { return objeto<PaginacaoOfCTepIzbOyUQ2>(QStringLiteral("Objeto")); }
  PaginacaoOfCTepIzbOyUQ2 criaObjeto() { return PaginacaoOfCTepIzbOyUQ2(dados().create(QStringLiteral("Objeto"))); }
  void setObjeto(PaginacaoOfCTepIzbOyUQ2&& v) { dados().setObject(QStringLiteral("Objeto"), v.libera()); }
};

}  // namespace cte

// --- MDF-e service ------------------------------------------------------------------------------
namespace mdfe {

using Objeto = documentos::Objeto<&mdfeCatalog>;
using RetornoOfstring2 = documentos::RetornoOfstring2<&mdfeCatalog>;
using RetornoOfboolean2 = documentos::RetornoOfboolean2<&mdfeCatalog>;

enum class StatusMDFe : int {
  Todos, EmDigitacao, Pendente, Enviado, Autorizado, EmEncerramento, Encerrado, EmCancelamento, Cancelado, Rejeicao,
  EmitidoContingencia, AguardandoCompraValePedagio, EventoInclusaoMotoristaEnviado
};
using cte::TipoDocumentoRetorno;

// An MDF-e as the platform returns it ("MDFe" in WebService.MDFe). `PDF` is the file as Base64
// text; the carrier (`TransportadoraEmitente`, the MDF-e's `Empresa4`) is read as a data object.
class MDFe2 : public Objeto {
 public:
  MDFe2() : Objeto("MDFe2") {}
  explicit MDFe2(DataObject& dados) : Objeto(dados, "MDFe2") {}
  QString Chave() const { return texto(QStringLiteral("Chave")); }
  void setChave(const QString& v) { dados().set(QStringLiteral("Chave"), v); }
  QStringList ChavesDeCTe() const {
    QStringList out;
    for (const QVariant& v : dados().items(QStringLiteral("ChavesDeCTe"))) out.append(v.toString());
    return out;
  }
  void setChavesDeCTe(const QStringList& v) {
    QVariantList itens;
    for (const QString& s : v) itens.append(s);
    dados().setItems(QStringLiteral("ChavesDeCTe"), itens);
  }
  QDateTime DataAutorizacao() const { return dados().value(QStringLiteral("DataAutorizacao")).toDateTime(); }
  void setDataAutorizacao(const QDateTime& v) { dados().set(QStringLiteral("DataAutorizacao"), v); }
  QString DataEmissao() const { return texto(QStringLiteral("DataEmissao")); }
  void setDataEmissao(const QString& v) { dados().set(QStringLiteral("DataEmissao"), v); }
  int Numero() const { return dados().value(QStringLiteral("Numero")).toInt(); }
  void setNumero(int v) { dados().set(QStringLiteral("Numero"), v); }
  QString PDF() const { return texto(QStringLiteral("PDF")); }
  void setPDF(const QString& v) { dados().set(QStringLiteral("PDF"), v); }
  int Protocolo() const { return dados().value(QStringLiteral("Protocolo")).toInt(); }
  void setProtocolo(int v) { dados().set(QStringLiteral("Protocolo"), v); }
  QString ProtocoloAutorizacao() const { return texto(QStringLiteral("ProtocoloAutorizacao")); }
  void setProtocoloAutorizacao(const QString& v) { dados().set(QStringLiteral("ProtocoloAutorizacao"), v); }
  QList<int> ProtocolosDeCTe() const { return inteiros(QStringLiteral("ProtocolosDeCTe")); }
  void setProtocolosDeCTe(const QList<int>& v) { setInteiros(QStringLiteral("ProtocolosDeCTe"), v); }
  int Serie() const { return dados().value(QStringLiteral("Serie")).toInt(); }
  void setSerie(int v) { dados().set(QStringLiteral("Serie"), v); }
  mdfe::StatusMDFe StatusMDFe() const { return static_cast<mdfe::StatusMDFe>(dados().ordinal(QStringLiteral("StatusMDFe"))); }
  void setStatusMDFe(mdfe::StatusMDFe v) { dados().set(QStringLiteral("StatusMDFe"), static_cast<int>(v)); }
  const DataObject* TransportadoraEmitente() const { return dados().object(QStringLiteral("TransportadoraEmitente")); }
  void setTransportadoraEmitente(std::unique_ptr<DataObject> v) {
    dados().setObject(QStringLiteral("TransportadoraEmitente"), std::move(v));
  }
  QString UFDestino() const { return texto(QStringLiteral("UFDestino")); }
  void setUFDestino(const QString& v) { dados().set(QStringLiteral("UFDestino"), v); }
  QString UFOrigem() const { return texto(QStringLiteral("UFOrigem")); }
  void setUFOrigem(const QString& v) { dados().set(QStringLiteral("UFOrigem"), v); }
  QString XML() const { return texto(QStringLiteral("XML")); }
  void setXML(const QString& v) { dados().set(QStringLiteral("XML"), v); }
  QString XMLAutorizacao() const { return texto(QStringLiteral("XMLAutorizacao")); }
  void setXMLAutorizacao(const QString& v) { dados().set(QStringLiteral("XMLAutorizacao"), v); }
};

class PaginacaoOfMDFeUBGeyIFJ2 : public Objeto {
 public:
  PaginacaoOfMDFeUBGeyIFJ2() : Objeto("PaginacaoOfMDFeUBGeyIFJ2") {}
  explicit PaginacaoOfMDFeUBGeyIFJ2(DataObject& dados) : Objeto(dados, "PaginacaoOfMDFeUBGeyIFJ2") {}
  std::vector<MDFe2> Itens() const { return lista<MDFe2>(QStringLiteral("Itens")); }
  MDFe2 adicionaItens() { return MDFe2(dados().appendObject(QStringLiteral("Itens"))); }
  void setItens(std::vector<MDFe2>&& v) { dados().setObjects(QStringLiteral("Itens"), liberaTodos(std::move(v))); }
  int NumeroTotalDeRegistro() const { return dados().value(QStringLiteral("NumeroTotalDeRegistro")).toInt(); }
  void setNumeroTotalDeRegistro(int v) { dados().set(QStringLiteral("NumeroTotalDeRegistro"), v); }
};

// The reply of `BuscarMDFesPorCarga` (and the other MDF-e searches by page).
class RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2 : public documentos::Retorno<&mdfeCatalog> {
 public:
  RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2() : Retorno("RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2") {}
  explicit RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2(DataObject& dados)
      : Retorno(dados, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2") {}
  explicit RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2(std::unique_ptr<DataObject> resposta)
      : Retorno(std::move(resposta), "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2") {}
  std::optional<PaginacaoOfMDFeUBGeyIFJ2> Objeto() const { return objeto<PaginacaoOfMDFeUBGeyIFJ2>(QStringLiteral("Objeto")); }
  PaginacaoOfMDFeUBGeyIFJ2 criaObjeto() { return PaginacaoOfMDFeUBGeyIFJ2(dados().create(QStringLiteral("Objeto"))); }
  void setObjeto(PaginacaoOfMDFeUBGeyIFJ2&& v) { dados().setObject(QStringLiteral("Objeto"), v.libera()); }
};

}  // namespace mdfe

}  // namespace zorda::transport::contracts
