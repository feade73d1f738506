/*
 * Completes a load already sent to the platform: the XML of each authorised, not yet integrated
 * invoice is uploaded, the token it yields is bound to the load and order protocols, and then the
 * CT-e and MDF-e documents are searched for. FaseUm drives the run, and the token returned by
 * EnviaXMLNFe is what IntegraNotaFiscal consumes, so the upload has to come first. Progress is
 * kept in the order's row through GravaItem, which lets a later run skip what is already bound.
 * The steps report refusals by throwing, and FaseUm turns them into red text on the log.
 */
#include "transport/integrations/U_MultiCTe_Resolve.h"

#include "platform/data/query.h"
#include "transport/contracts/INFe.h"
#include "transport/integrations/U_MultiCTe_Documentos.h"
#include "transport/integrations/U_MultiCTe_Envio.h"

#include <QLocale>

namespace zorda::transport::integrations {

using zorda::net::dc::DataObject;

namespace {

const QColor kPreto(Qt::black);
const QColor kVerde(Qt::darkGreen);
const QColor kVermelho(Qt::red);

// The C locale keeps the point as decimal separator whatever the user's settings, and the shortest
// form drops idle decimals: 1234.0 gives "1234", 12.5 gives "12.5".
QString numero(double v) { return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest); }

// Only builds the exception; the caller has to throw it.
EMultiCTe recusa(int codigo, const QString& mensagem) {
  return EMultiCTe(QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") + mensagem);
}

}  // namespace

// Writes each UTF-16 unit low byte first, with no byte order mark or terminator: "ã" (U+00E3)
// becomes E3 00. A character outside the basic plane is two units and so takes four bytes.
QByteArray TextoParaStreamBody(const QString& texto) {
  QByteArray corpo;
  corpo.reserve(int(texto.size()) * 2);
  for (const QChar c : texto) {
    const char16_t u = c.unicode();
    corpo.append(char(u & 0xFF));
    corpo.append(char(u >> 8));
  }
  return corpo;
}

TMultiCTeResolve::TMultiCTeResolve(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog,
                                   TMultiCTeCarga& carga, TMultiCTeDocumentos& documentos)
    : m_api(api), m_database(database), m_log(std::move(exibirLog)), m_carga(carga), m_documentos(documentos) {}

namespace contratos = zorda::transport::contracts;

namespace {

contratos::nfe::TokenNF2 tokenFaturamento(const QString& token) {
  contratos::nfe::TokenNF2 t;
  t.setToken(token);
  t.setTipoNotaFiscalIntegrada(contratos::nfe::TipoNotaFiscalIntegrada::Faturamento);
  return t;
}

}  // namespace

// Returns the token for IntegraNotaFiscal or throws. With a token present, codes 0 to 299 are
// logged and stored and 500 just hands the token back; anything else is logged and raised.
contratos::nfe::TokenNF2 TMultiCTeResolve::EnviaXMLNFe(double sequencialRomaneio, double idNotaFiscal, double sequencialPedido) {
  zorda::data::Query arquivo(m_database);
  arquivo.sql().setText(QStringLiteral(
      "SELECT ARQUIVO_NFE, NUMERO_DOCUMENTO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"));
  arquivo.paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(idNotaFiscal);
  arquivo.open();
  const QString documento = arquivo.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
  // A missing invoice row and a null XML column are refused alike, before anything is sent.
  if (arquivo.isEmpty() || arquivo.fieldByName(QStringLiteral("ARQUIVO_NFE")).isNull())
    throw EMultiCTe(QStringLiteral("Não encontrado o Arquivo XML para a NFe: ") + documento);
  // The text itself as the platform receives it: every character kept.
  const QByteArray corpo = TextoParaStreamBody(arquivo.fieldByName(QStringLiteral("ARQUIVO_NFE")).asString());

  // The transport belongs to this one call, so the request and response logged below are those of
  // this invoice.
  auto transporte = m_api.CriaTransporte();
  auto nfe = zorda::transport::contracts::GetINFe(false, m_api.EnderecoServico(ServicoMultiCTe::NFe), transporte.get());
  auto resposta = nfe->call(QStringLiteral("EnviarArquivoXMLNFe"), {QVariant(corpo)});
  std::optional<contratos::nfe::RetornoOfstring2> retorno;
  if (resposta) retorno.emplace(std::move(resposta));
  // No reply at all reads as code 0 with empty texts. Code 0 lies inside the accepted range below,
  // so it is the empty token that turns this case into a refusal.
  const int codigo = retorno ? retorno->CodigoMensagem() : 0;
  const QString mensagem = retorno ? retorno->Mensagem() : QString();
  const QString token = retorno ? retorno->Objeto() : QString();
  const bool faixa = (codigo >= 0 && codigo <= 299) || codigo == 500;
  const QString carga = numero(sequencialRomaneio);
  const QString identificador = QStringLiteral("EnviarArquivoXMLNFe: Romaneio(") + carga + QStringLiteral(") Nota Fiscal(") +
                                documento + QLatin1Char(')');
  // An answer without its token is no success: an empty token would be bound.
  if (!faixa || token.isEmpty()) {
    // The 1 marks this row apart from the concluded ones, which carry 0. The row is written before
    // the throw, so the refusal leaves its request and response behind.
    m_api.GravaLogIntegracaoMultiCTE(QStringLiteral("EnviarArquivoXMLNFe"), numero(idNotaFiscal), identificador,
                                     QString::number(codigo) + QStringLiteral(" - ") + mensagem, 1,
                                     transporte->lastRequest(), transporte->lastResponse());
    throw recusa(codigo, mensagem);
  }
  // A 500 that carries a token still lets the binding go on, but adds no log row or success line
  // and leaves TOKEN_NF untouched.
  if (codigo == 500) return tokenFaturamento(token);
  m_api.GravaLogIntegracaoMultiCTE(QStringLiteral("EnviarArquivoXMLNFe"), numero(idNotaFiscal), identificador,
                                   QString::number(codigo) + QStringLiteral(" - ") + mensagem, 0,
                                   transporte->lastRequest(), transporte->lastResponse());
  m_log(QStringLiteral("Envio do XML da NFe: ") + documento + QStringLiteral(" realizado com sucesso!"), kVerde);
  // The final true updates an existing order row only; a missing one is not created here.
  m_carga.GravaItem(sequencialRomaneio, sequencialPedido, {{QStringLiteral("TOKEN_NF"), token}}, true);
  return tokenFaturamento(token);
}

void TMultiCTeResolve::IntegraNotaFiscal(double sequencialRomaneio, const contratos::nfe::Protocolos4& protocolos,
                                         const contratos::nfe::TokenNF2& token, double sequencialPedido) {
  auto transporte = m_api.CriaTransporte();
  auto nfe = zorda::transport::contracts::GetINFe(false, m_api.EnderecoServico(ServicoMultiCTe::NFe), transporte.get());
  auto resposta = nfe->call(QStringLiteral("IntegrarNotasFiscais"),
                            {&protocolos.dados(), contratos::nfe::ArrayOfTokenNF({&token})});
  std::optional<contratos::nfe::RetornoOfboolean2> retorno;
  if (resposta) retorno.emplace(std::move(resposta));
  const int codigo = retorno ? retorno->CodigoMensagem() : 0;
  const QString mensagem = retorno ? retorno->Mensagem() : QString();
  const qint64 protocoloPedido = protocolos.protocoloIntegracaoPedido();
  // Success rests on the code alone, the returned boolean is not read. The range starts at 200,
  // unlike the upload's: a 150, or the 0 of an absent reply, is refused here.
  const bool sucesso = (codigo >= 200 && codigo <= 299) || codigo == 500;
  const QString carga = numero(sequencialRomaneio);
  const QString pedido = numero(sequencialPedido);
  // Refused or accepted, the binding is logged concluded.
  m_api.GravaLogIntegracaoMultiCTE(
      QStringLiteral("IntegrarNotasFiscais"), pedido,
      QStringLiteral("IntegrarNotasFiscais: Romaneio(") + carga + QStringLiteral(") Pedido(") + pedido +
          QStringLiteral(") Protocolo Integracao (") + QString::number(protocoloPedido) + QLatin1Char(')'),
      QString::number(codigo) + QStringLiteral(" - ") +
          (sucesso && mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : mensagem),
      0, transporte->lastRequest(), transporte->lastResponse());
  if (!sucesso) throw recusa(codigo, mensagem);
  m_log(QStringLiteral("Token NFe integrado com sucesso!"), kVerde);
  // Reached only after an accepted binding, and inserts the order's row when there is none. A
  // nonzero INTEGRADO is what makes FaseUm pass over the invoice.
  m_carga.GravaItem(sequencialRomaneio, sequencialPedido, {{QStringLiteral("INTEGRADO"), 1}});
}

// A failure ends the whole run: if the second of three invoices is refused, the third is not tried
// and no documents are searched, while the first keeps its INTEGRADO.
void TMultiCTeResolve::FaseUm(zorda::data::DataSet& notas, const zorda::data::DataSet& romaneio,
                              const std::function<void()>& refresca) {
  // Both values are copied out before the first refresh, so later steps do not depend on the
  // load's dataset.
  const double carga = romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  const qint64 protocolo = qint64(romaneio.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat());
  try {
    // A load in cancellation only has its cancellation consulted; no invoice is sent and no
    // document searched.
    if (romaneio.fieldByName(QStringLiteral("SITUACAO_CANCELAMENTO")).asString() == QLatin1String("E")) {
      m_carga.ConsultaCancelamentoCarga(carga, protocolo);
      return;
    }
    refresca();
    for (notas.first(); !notas.eof(); notas.next()) {
      const QString situacao = notas.fieldByName(QStringLiteral("SITUACAO")).asString();
      if ((situacao != QLatin1String("A") && situacao != QLatin1String("T")) ||
          notas.fieldByName(QStringLiteral("INTEGRADO")).asInteger() != 0)
        continue;
      const double pedido = notas.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
      const contratos::nfe::TokenNF2 token =
          EnviaXMLNFe(carga, notas.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat(), pedido);
      contratos::nfe::Protocolos4 protocolos;
      protocolos.setprotocoloIntegracaoCarga(int(qint64(notas.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO_CARGA")).asFloat())));
      // In the invoice row PROTOCOLO_INTEGRACAO is the order's protocol; in the load's row the
      // column of the same name is the load's.
      protocolos.setprotocoloIntegracaoPedido(int(qint64(notas.fieldByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).asFloat())));
      IntegraNotaFiscal(carga, protocolos, token, pedido);
    }
    const int limite = notas.recordCount();
    // Each search ends with the refresh, also when it fails.
    const auto busca = [&](auto&& f) {
      try {
        f();
      } catch (...) {
        refresca();
        // Rethrowing keeps the exception's own type, which the handler below tests for. It also
        // means a failed CT-e search leaves the MDF-e search unstarted.
        throw;
      }
      refresca();
    };
    busca([&] { m_documentos.BuscaCTesPorCarga(carga, protocolo, limite); });
    busca([&] { m_documentos.BuscaMDFesPorCarga(carga, protocolo, limite); });
  } catch (const std::exception& e) {
    // A refusal carries its text as QString; other exceptions offer only what(), read as UTF-8.
    const auto* r = dynamic_cast<const EMultiCTe*>(&e);
    m_log(QStringLiteral(" "), kPreto);
    m_log(QStringLiteral("Erro ao resolver a Carga. (\n") + (r ? r->message() : QString::fromUtf8(e.what())) +
              QStringLiteral("\n)"),
          kVermelho);
  }
}

}  // namespace zorda::transport::integrations
