/*
 * Fetches the CT-e and MDF-e of one load from the platform, copies their fields into the order and
 * load rows, and writes stored PDFs to disk. Both searches go through buscaPagina, which makes the
 * call, judges the return code, writes the call log and hands back typed entries; the callers then
 * run one UPDATE per entry. The entries view the reply, so the caller's `retorno` has to outlive
 * them. GeraArquivoPDF makes no platform call and reads what an earlier search has stored.
 */
#include "transport/integrations/U_MultiCTe_Documentos.h"

#include "framework/globallib/Sistema.h"
#include "platform/data/fieldtype.h"
#include "platform/data/query.h"
#include "transport/contracts/DocumentosTipos.h"
#include "transport/integrations/U_MultiCTe_Envio.h"
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <QFile>
#include <QLocale>

namespace zorda::transport::integrations {

using zorda::net::dc::DataObject;
namespace contratos = zorda::transport::contracts;

namespace {

const QColor kPreto(Qt::black);
const QColor kVerde(Qt::darkGreen);

constexpr int kRetornoPDF = static_cast<int>(contratos::cte::TipoDocumentoRetorno::PDF);
constexpr int kRetornoTodos = static_cast<int>(contratos::cte::TipoDocumentoRetorno::Todos);

// The letters of a typed situation, by the value name the letter tables are written in.
QString letra(contratos::cte::SituacaoCTeSefaz v) {
  // Goes from ordinal to the catalog's value name and from there to the letter, so the letter
  // tables do not depend on the numbers of the enumeration.
  return SituacaoCTe(contratos::nomeValor(contratos::cteCatalog(), QStringLiteral("SituacaoCTeSefaz"), static_cast<int>(v)));
}
QString letra(contratos::mdfe::StatusMDFe v) {
  return SituacaoMDFe(contratos::nomeValor(contratos::mdfeCatalog(), QStringLiteral("StatusMDFe"), static_cast<int>(v)));
}

// Plain decimal text with a point, no grouping and no exponent: 1234.0 gives "1234" and 12.5 gives
// "12.5". The same load thus yields the same log key whatever the locale of the machine.
QString numero(double v) { return QLocale::c().toString(v, 'f', QLocale::FloatingPointShortest); }

// The day of a document's emission as the platform writes it; null when it sends none.
QVariant diaEmissao(const QString& t) {
  // A typed null, so that the date column is emptied instead of receiving some default day.
  if (t.trimmed().isEmpty()) return QVariant(QMetaType(QMetaType::QDateTime));
  // The time of day is dropped: an emission at 14:30 is stored as 00:00 of that day.
  return QDateTime(LeDataHoraPlataforma(t).date(), QTime(0, 0));
}

// A member whose flag is clear goes into its column as null.
void inteiroOuNulo(zorda::data::Param& p, bool presente, int valor) {
  // The type is set before the value so that a null is still bound as an integer. `presente` alone
  // decides: a sent 0 is stored as 0.
  p.setDataType(zorda::data::FieldType::Integer);
  if (presente)
    p.setAsInteger(valor);
  else
    p.clear();
}

void textoOuNulo(zorda::data::Param& p, bool presente, const QString& t, zorda::data::FieldType tipo) {
  p.setDataType(tipo);
  // A text that was sent but is empty is treated like one that was not sent.
  if (!presente || t.isEmpty()) {
    p.clear();
    return;
  }
  if (tipo == zorda::data::FieldType::Memo)
    p.setAsMemo(t);
  else
    p.setAsString(t);
}

// The reply carries the file as base64 text, while the column holds the decoded bytes. Emptiness
// is tested before decoding, so a missing file becomes null, which GeraArquivoPDF later takes as
// "no PDF".
void pdfOuNulo(zorda::data::Param& p, const QString& pdf) {
  p.setDataType(zorda::data::FieldType::Blob);
  const QByteArray base64 = pdf.toLatin1();
  if (base64.isEmpty())
    p.clear();
  else
    p.setAsBlob(QByteArray::fromBase64(base64));
}

// An empty letter stands for "no situation" and empties the column, also when an earlier search
// had filled it.
void letraOuNula(zorda::data::Param& p, const QString& letra) {
  p.setDataType(zorda::data::FieldType::String);
  if (letra.isEmpty())
    p.clear();
  else
    p.setAsString(letra);
}

}  // namespace

// Keeps a reference to the API object and a plain pointer to the connection; it owns neither, so
// both must outlive this object.
TMultiCTeDocumentos::TMultiCTeDocumentos(TMultiCTeAPI& api, zorda::data::Connection* database,
                                         TMultiCTeAPI::Log exibirLog)
    : m_api(api), m_database(database), m_log(std::move(exibirLog)) {}

namespace {

// The page of a document search, judged and logged; its entries present, at most its total. The
// reply (`Retorno`, the service's page wrapper) stays in `retorno`, which the entries view.
template <typename Retorno, typename Servico>
auto buscaPagina(TMultiCTeAPI& api, const TMultiCTeAPI::Log& log, Servico& servico,
                 zorda::net::dc::DataContractTransport& transporte, const QString& operacao, const QString& sucesso,
                 double romaneio, qint64 protocolo, int tipo, int limite, std::optional<Retorno>& retorno) {
  // The arguments go by position: protocol, return kind, start, limit. One page starting at 0 is
  // requested and no further page follows, so `limite` has to cover all documents wanted.
  auto resposta = servico.call(operacao, {QVariant::fromValue(protocolo), QVariant(tipo), QVariant(0), QVariant(limite)});
  // The reply moves into the caller's optional because the entries returned below view its data;
  // held in a local here, they would dangle after the return.
  if (resposta) retorno.emplace(std::move(resposta));
  const int codigo = retorno ? retorno->CodigoMensagem() : 0;
  const QString mensagem = retorno ? retorno->Mensagem() : QString();
  const QString carga = numero(romaneio);
  const QString identificador = operacao + QStringLiteral(": Romaneio(") + carga + QStringLiteral(") Protocolo Integracao (") +
                                QString::number(protocolo) + QLatin1Char(')');
  // Codes 0 to 299 pass, so 200 is accepted and 300 refused. The refusal is logged before the
  // throw, with the full reply, because the caller stops there.
  if (codigo < 0 || codigo > 299) {
    api.GravaLogIntegracaoMultiCTE(operacao, carga, identificador, QString::number(codigo) + QStringLiteral(" - ") + mensagem,
                                   1, transporte.lastRequest(), transporte.lastResponse());
    throw EMultiCTe(QStringLiteral("Código Retorno: ") + QString::number(codigo) + QStringLiteral(" Mensagem: ") + mensagem);
  }
  // The reply carries the documents' files: it stays out of the log and out of the screen's copy.
  api.FXMLResponse.clear();
  api.GravaLogIntegracaoMultiCTE(operacao, carga, identificador,
                                 QString::number(codigo) + QStringLiteral(" - ") +
                                     (mensagem.isEmpty() ? QStringLiteral("Integração realizada com sucesso!") : mensagem),
                                 0, transporte.lastRequest(), QByteArray());
  log(sucesso, kVerde);
  log(QStringLiteral(" "), kPreto);
  using Itens = decltype(retorno->Objeto()->Itens());
  // A reply without its page object gives an empty list, so the caller's loop does nothing.
  const auto pagina = retorno ? retorno->Objeto() : std::nullopt;
  if (!pagina) return Itens();
  Itens itens = pagina->Itens();
  // Total 3 with 5 entries keeps the first 3; total 7 with 5 entries keeps all 5. A negative total
  // counts as 0, since converted to size_t it would become a huge number.
  const int total = qMax(0, pagina->NumeroTotalDeRegistro());
  if (itens.size() > size_t(total)) itens.erase(itens.begin() + total, itens.end());
  return itens;
}

}  // namespace

void TMultiCTeDocumentos::BuscaCTesPorCarga(double sequencialRomaneio, qint64 protocolo, int limite) {
  m_log(QStringLiteral("Iniciando Busca de CTEs por Carga."), kPreto);
  m_log(QStringLiteral(" "), kPreto);
  // Declared before the binding, which works through the raw pointer, so that it is destroyed
  // after it.
  auto transporte = m_api.CriaTransporte();
  auto cte = zorda::transport::contracts::GetICTe(false, m_api.EnderecoServico(ServicoMultiCTe::CTe), transporte.get());
  std::optional<contratos::cte::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> retorno;
  const auto itens = buscaPagina(m_api, m_log, *cte, *transporte, QStringLiteral("BuscarCTesPorCarga"),
                                 QStringLiteral("Busca de CTEs por Carga realizada com sucesso!"), sequencialRomaneio,
                                 protocolo, kRetornoTodos, limite, retorno);
  for (const contratos::cte::CTe4& item : itens) {
    const QList<int> pedidos = item.ProtocolosDePedidos();
    // Without the order it belongs to, a CT-e has no row to fill.
    if (pedidos.isEmpty()) continue;
    // A new query per entry, so no parameter value of the previous document can carry over.
    zorda::data::Query q(m_database);
    // All seven columns are written each time: repeating the search replaces older values, with
    // null where the new reply lacks one.
    q.sql().setText(QStringLiteral(
        "UPDATE ZORDA_VEN.ITEM_MULTICTE SET CTE_NUMERO = :CTE_NUMERO, CTE_SERIE = :CTE_SERIE,"
        " CTE_CHAVE_ACESSO = :CTE_CHAVE_ACESSO, CTE_DATA_EMISSAO = :CTE_DATA_EMISSAO, CTE_SITUACAO = :CTE_SITUACAO,"
        " CTE_XML = :CTE_XML, CTE_PDF = :CTE_PDF WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO"));
    inteiroOuNulo(q.paramByName(QStringLiteral("CTE_NUMERO")), item.isSpecified(QStringLiteral("Numero")), item.Numero());
    inteiroOuNulo(q.paramByName(QStringLiteral("CTE_SERIE")), item.isSpecified(QStringLiteral("Serie")), item.Serie());
    textoOuNulo(q.paramByName(QStringLiteral("CTE_CHAVE_ACESSO")), item.isSpecified(QStringLiteral("Chave")), item.Chave(),
                zorda::data::FieldType::String);
    auto& data = q.paramByName(QStringLiteral("CTE_DATA_EMISSAO"));
    data.setDataType(zorda::data::FieldType::DateTime);
    data.setValue(diaEmissao(item.DataEmissao()));
    // No situation sent: neither shown as authorised nor imported.
    letraOuNula(q.paramByName(QStringLiteral("CTE_SITUACAO")),
                item.isSpecified(QStringLiteral("SituacaoCTeSefaz")) ? letra(item.SituacaoCTeSefaz()) : QString());
    textoOuNulo(q.paramByName(QStringLiteral("CTE_XML")), item.isSpecified(QStringLiteral("XML")), item.XML(),
                zorda::data::FieldType::Memo);
    pdfOuNulo(q.paramByName(QStringLiteral("CTE_PDF")), item.PDF());
    // With order protocols 501 and 502 only the rows of 501 are filled. This is the protocol
    // EnviaNota stored for the order.
    q.paramByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).setAsFloat(double(pedidos.first()));
    q.execSql();
  }
}

void TMultiCTeDocumentos::BuscaMDFesPorCarga(double sequencialRomaneio, qint64 protocolo, int limite) {
  m_log(QStringLiteral("Iniciando Busca de MDFes por Carga."), kPreto);
  m_log(QStringLiteral(" "), kPreto);
  auto transporte = m_api.CriaTransporte();
  auto mdfe = zorda::transport::contracts::GetIMDFe(false, m_api.EnderecoServico(ServicoMultiCTe::MDFe), transporte.get());
  std::optional<contratos::mdfe::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2> retorno;
  const auto itens = buscaPagina(m_api, m_log, *mdfe, *transporte, QStringLiteral("BuscarMDFesPorCarga"),
                                 QStringLiteral("Busca de MDFes por Carga realizada com sucesso!"), sequencialRomaneio,
                                 protocolo, kRetornoPDF, limite, retorno);
  for (const contratos::mdfe::MDFe2& item : itens) {
    zorda::data::Query q(m_database);
    q.sql().setText(QStringLiteral(
        "UPDATE ZORDA_VEN.ROMANEIO_MULTICTE SET MDFE_NUMERO = :MDFE_NUMERO, MDFE_SERIE = :MDFE_SERIE,"
        " MDFE_CHAVE_ACESSO = :MDFE_CHAVE_ACESSO, MDFE_DATA_EMISSAO = :MDFE_DATA_EMISSAO, MDFE_SITUACAO = :MDFE_SITUACAO,"
        " MDFE_PDF = :MDFE_PDF WHERE PROTOCOLO_INTEGRACAO = :PROTOCOLO_INTEGRACAO"));
    inteiroOuNulo(q.paramByName(QStringLiteral("MDFE_NUMERO")), item.isSpecified(QStringLiteral("Numero")), item.Numero());
    inteiroOuNulo(q.paramByName(QStringLiteral("MDFE_SERIE")), item.isSpecified(QStringLiteral("Serie")), item.Serie());
    textoOuNulo(q.paramByName(QStringLiteral("MDFE_CHAVE_ACESSO")), item.isSpecified(QStringLiteral("Chave")), item.Chave(),
                zorda::data::FieldType::String);
    auto& data = q.paramByName(QStringLiteral("MDFE_DATA_EMISSAO"));
    data.setDataType(zorda::data::FieldType::DateTime);
    data.setValue(diaEmissao(item.DataEmissao()));
    letraOuNula(q.paramByName(QStringLiteral("MDFE_SITUACAO")),
                item.isSpecified(QStringLiteral("StatusMDFe")) ? letra(item.StatusMDFe()) : QString());
    pdfOuNulo(q.paramByName(QStringLiteral("MDFE_PDF")), item.PDF());
    // The key is the load's protocol from the caller, not a value of the entry, so each further
    // MDF-e overwrites the same rows.
    q.paramByName(QStringLiteral("PROTOCOLO_INTEGRACAO")).setAsFloat(double(protocolo));
    q.execSql();
  }
}

QString TMultiCTeDocumentos::GeraArquivoPDF(double idDocumento, TipoDocumentoMultiCTe tipo) {
  // Registration is tried only when one of the two libraries cannot be loaded. Whatever it raises
  // is replaced by the fixed message below.
  if (!zorda::framework::DLLCarregavel(QStringLiteral("PDFSplitMerge.DLL")) ||
      !zorda::framework::DLLCarregavel(QStringLiteral("pdfkit.dll"))) {
    try {
      zorda::framework::RegistraDLLsPDF(false);
    } catch (const std::exception&) {
      throw EMultiCTe(QStringLiteral(
          "É necessário Registrar as Dlls PDFSplitMerge.DLL e pdfkit.dll! Por favor, contacte o Setor de T.I. "));
    }
  }
  zorda::data::Query q(m_database);
  // Both statements name their columns ARQUIVO and NOME_ARQUIVO, so the code after the query
  // serves both kinds. Number 123 gives "CTe_123" or "MDFe_123".
  q.sql().setText(tipo == TipoDocumentoMultiCTe::CTe
                      ? QStringLiteral("SELECT IM.CTE_PDF ARQUIVO, 'CTe_' || IM.CTE_NUMERO NOME_ARQUIVO FROM "
                                       "ZORDA_VEN.ITEM_MULTICTE IM WHERE IM.ID_ITEM_MULTICTE = :ID_DOCUMENTO")
                      : QStringLiteral("SELECT RM.MDFE_PDF ARQUIVO, 'MDFe_' || RM.MDFE_NUMERO NOME_ARQUIVO FROM "
                                       "ZORDA_VEN.ROMANEIO_MULTICTE RM WHERE RM.ID_ROMANEIO_MULTICTE = :ID_DOCUMENTO"));
  q.paramByName(QStringLiteral("ID_DOCUMENTO")).setAsFloat(idDocumento);
  q.open();
  // Not found, or found without a stored file: nothing goes into the merge.
  if (q.isEmpty() || q.fieldByName(QStringLiteral("ARQUIVO")).isNull()) return QString();
  // The name is appended directly, so the folder text has to end with its separator.
  const QString caminho = zorda::framework::PastaTemporariaPrivada() +
                          q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed() + QStringLiteral(".PDF");
  QFile f(caminho);
  // Truncate makes a repeated request replace the earlier file. The write is attempted only after
  // a successful open, and returns -1 on failure.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      f.write(q.fieldByName(QStringLiteral("ARQUIVO")).asBytes()) < 0)
    throw EMultiCTe(QStringLiteral("Falha ao gravar o arquivo PDF. ") + f.errorString());
  // Closed before the path is returned, so that buffered bytes reach the file before a viewer
  // opens it.
  f.close();
  return caminho;
}

}  // namespace zorda::transport::integrations
