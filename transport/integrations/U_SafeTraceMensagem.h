#pragma once
// The traceability message of the meat shipped on a load, as the Safe Trace service takes it: per
// order the shipped boxes and the slaughter origins of their meat (slaughter lot, carcass, cattle
// purchase, rural property, transit permit), read from the plant's database and written as XML text.
// The records are written only by this unit's writer; the service's interface `LeitorCarnesWS`
// (operation `xml`) is declared and never bound: the message travels through the native sender.

#include "platform/data/connection.h"

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

namespace zorda::transport::integrations {

// A failure of the traceability routines; its text is what the caller shows.
class ESafeTrace : public std::runtime_error {
 public:
  explicit ESafeTrace(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
  QString message() const { return m_message; }

 private:
  QString m_message;
};

struct loteDesossa {
  QString inter;
};

struct caixa {
  int codigoArquivo = 2;
  QString numeroPedido;
  qint64 codigoProduto = 0;
  QString nomeProduto;
  QString pesoLiquidoProduto;
  QString idCaixa;
  QString dataDesossa;
  std::unique_ptr<loteDesossa> lote;  // the member `loteDesossa`
  QString sifFrigorifico;
  QString numeroNota;
  QString palete;
  qint64 cnpjDestino = 0;
};

struct entrada {
  int codigoArquivo = 1;
  QString numeroPedido, dataAbate, loteAbate, sequencialAbateLote, sexo, idBanda;
  int qtdeDentes = 0;
  QString acabamento, pesoCarcacaQuente, dataDesossa, loteDesossa, nomeQuarto, sifFrigorifico, razaosocialFrigorifico;
  qint64 cnpjFrigorifico = 0;
  QString ufFrigorifico, municipioFrigorifico, nomePropriedade, razaoSocialPropriedade;
  qint64 cnpjPropriedade = 0;
  QString ufPropriedade, nirfPropriedade, municipioPropriedade, latitudePropriedade, longitudePropriedade, CAR,
      codPropriedade, nfPropriedade, GTA, sifDesossa;
};

struct pedido {
  QString tipoProteina, numeroPedido, emailRetorno, sifFrigorifico, siglaWebService;
  std::vector<std::unique_ptr<entrada>> entradas;
  std::vector<std::unique_ptr<caixa>> caixas;
};

struct romaneio {
  std::vector<std::unique_ptr<pedido>> pedidos;
};

// The traceability service's SOAP interface (document style, encoding "UTF-8", an empty SOAPAction,
// in the provider's namespace; registered as data, safetrace.contract): declared only. Nothing binds
// or calls it; the message goes through the provider's native library (U_SafeTraceEnvio).
class LeitorCarnesWS {
 public:
  virtual ~LeitorCarnesWS() = default;
  virtual QString xml(const QString& xml, const QString& codigoEmpresa, const QString& senha) = 0;
};

namespace sql {
extern const char* const kModoSafeTrace;
extern const char* const kPedidosSafeTrace;
extern const char* const kCaixasSafeTrace;
extern const char* const kMateriaPrimaSafeTrace;
extern const char* const kDbLinkSafeTrace;
}  // namespace sql

// One branch of the entry query over the production tables of the list: 1 local slaughter, 2 the
// slaughter side over the database link (name checked by the caller), 3 intermediate cuts.
QString RamoEntradaSafeTrace(int ramo, const QString& tabelas, const QString& link = {});
// The whole entry query of an order: branches 1 and 3, and 2 when a link is given.
QString ConsultaEntradasSafeTrace(const QString& tabelas, const QString& link);
// Whether a text can stand in the SQL as a database link name: a letter, then letters, digits, "_",
// "$", "#" or ".".
bool NomeDbLinkValido(const QString& nome);

// Fills the message: every order of the load (pedidoNumero 0) or that one order.
void MontaRomaneioSafeTrace(romaneio& r, double pedidoNumero, double sequencialRomaneio,
                            zorda::data::Connection* database);
// A new message filled; any failure becomes ESafeTrace "Erro na geração dos dados de Integração Safe
// Trace: " + the failure's text.
std::unique_ptr<romaneio> CriaRomaneioSafeTrace(double pedidoNumero, double sequencialRomaneio,
                                                zorda::data::Connection* database);

// The XML text of a message (the declaration and its `pedidos`) or of one order (the declaration and
// its `pedido`).
QString GeraXMLSafeTrace(const romaneio& r);
QString GeraXMLSafeTrace(const pedido& p);

}  // namespace zorda::transport::integrations
