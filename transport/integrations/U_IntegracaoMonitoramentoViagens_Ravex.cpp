// The Ravex provider operations of the trip-monitoring screen: the billed trip with its deliveries,
// invoices and invoice items; the vehicle with its fleet type and carrier; the orders of the routing
// with their client group, state, city, reference point, products and items; the routes turned into
// loads and the routing cancelled. Also the datasets' opening and the three Ravex sequences.
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/net/json.h"
#include "platform/ui/component.h"
#include "platform/ui/screenregistry.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Ravex_sql.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Respostas.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_p.h"

#include <QDateTime>
#include <QUrl>

namespace zorda::transport::integrations {

using namespace zorda::ui;
using zorda::framework::DataModule_Library;
using zorda::net::JsonValue;

namespace {

// The two process names openQuerys understands. The first selects the trip, delivery and invoice
// datasets, the second the order and client datasets; a name that matches neither opens nothing.
const QString kMonitoramento = QStringLiteral("MonitoramentoRavex");
const QString kEnviaPedido = QStringLiteral("EnviaPedidoRavex");
// An empty JSON object. It goes as the body of the GET requests and of the two routing
// cancellations, and is also what their log entries record as the text sent.
const QString kVazio = QStringLiteral("{}");

// A closed or empty dataset gives empty text instead of an error, so a request body can be built
// from a row that was not found; the member is then sent as "".
QString texto(const zorda::data::Query& q, const char* coluna) {
  if (!q.isActive() || q.isEmpty()) return QString();
  return q.fieldByName(QString::fromLatin1(coluna)).asString();
}

// Closed dataset, no row, SQL NULL and empty text all count as null, which is how the sequences
// decide that a record has no Ravex id yet. The text "0" counts as a value, so a caller for which
// zero means "not sent" has to test it separately, as sequenciaViagemRavex does for the trip.
bool nulo(const zorda::data::Query& q, const char* coluna) {
  if (!q.isActive() || q.isEmpty()) return true;
  const auto& f = q.fieldByName(QString::fromLatin1(coluna));
  return f.isNull() || f.asString().isEmpty();
}

// Gives 0 when the dataset is closed or has no row. That zero is then bound as a key like any
// other number, so a missing order makes the lookups that follow search for key 0 instead of
// failing.
double numero(const zorda::data::Query& q, const char* coluna) {
  if (!q.isActive() || q.isEmpty()) return 0;
  return q.fieldByName(QString::fromLatin1(coluna)).asFloat();
}

// A decimal shown with a comma goes with a point (the first comma only): every decimal column of a
// body, the capacities, tares, weights and quantities included.
QString decimal(QString t) {
  // "12,5" becomes "12.5"; text without a comma, the empty text included, comes back unchanged.
  const int i = t.indexOf(u',');
  if (i >= 0) t[i] = u'.';
  return t;
}

QString decimal(const zorda::data::Query& q, const char* coluna) { return decimal(texto(q, coluna)); }

// Local time with milliseconds and "Z" appended, without conversion.
QString iso(const QDateTime& t) {
  // An invalid time gives empty text. Half past two in the afternoon local time is written as
  // "T14:30:00.000Z" after the day: the "Z" is only a suffix and the hour is not shifted.
  if (!t.isValid()) return QString();
  return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// A NULL date column becomes empty text here, before any conversion to a date is tried.
QString iso(const zorda::data::Query& q, const char* coluna) {
  if (nulo(q, coluna)) return QString();
  return iso(q.fieldByName(QString::fromLatin1(coluna)).asDateTime());
}

// The address with every placeholder replaced by its value, percent-encoded.
QString trocando(QString endereco, std::initializer_list<std::pair<const char*, QString>> trocas) {
  // The markers are replaced in the order given, at every place they occur. Percent-encoding turns
  // ":" into "%3A", so a value already put in cannot be mistaken for a later marker. A marker that
  // is the beginning of a longer one would also match inside it, so such a pair must list the
  // longer one first.
  for (const auto& [marcador, valor] : trocas)
    endereco.replace(QString::fromLatin1(marcador), QString::fromLatin1(QUrl::toPercentEncoding(valor)));
  return endereco;
}

// One statement on the library's connection: column := value for a key.
void grava(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  // A new query is used for each write, but on the shared connection, so a write made while
  // processaRota has its transaction open belongs to that transaction. This helper neither begins
  // nor commits one.
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  // The variant's type picks the binding: double as a number, QDateTime as a date, the rest as
  // text. That is why callers wrap the integer company code in double(); an int would be bound as
  // text.
  for (const auto& [nome, valor] : valores) {
    auto& p = q.paramByName(QString::fromLatin1(nome));
    // An empty variant is written as SQL NULL. In Qt 6 a variant that holds a null QString is not
    // null itself, so an id missing from an answer takes the text branch and is bound as empty
    // text.
    if (!valor.isValid() || valor.isNull())
      p.clear();
    else if (valor.typeId() == QMetaType::Double)
      p.setAsFloat(valor.toDouble());
    else if (valor.typeId() == QMetaType::QDateTime)
      p.setAsDateTime(valor.toDateTime());
    else
      p.setAsString(valor.toString());
  }
  q.execSql();
}

// Closes, binds and opens again, so the dataset shows what the database holds now, including ids
// stored a moment ago. The caller's row position is lost: a loop that reopens its own dataset must
// put the cursor back, as enviarNotasFiscais does.
void reabre(zorda::data::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
  q.close();
  for (const auto& [nome, valor] : parametros) {
    auto& p = q.paramByName(QString::fromLatin1(nome));
    if (valor.typeId() == QMetaType::Double)
      p.setAsFloat(valor.toDouble());
    else
      p.setAsString(valor.toString());
  }
  q.open();
}

// Whole numbers are printed through an integer so that large keys do not come out in exponent
// form: 3701.0 gives "3701" and 2.5 gives "2.5". The value has to fit in a 64-bit integer for the
// conversion to be defined.
QString numeroCurto(double v) {
  if (v == double(qint64(v))) return QString::number(qint64(v));
  return QString::number(v, 'g', 15);
}

}  // namespace

// ---------------------------------------------------------------- common

bool TF_IntegracaoMonitoramentoViagens::sucessoRavex(const QString& resposta) const {
  // Both the HTTP status and the "success" member must agree. The status is that of the latest
  // request, so this has to be asked straight after executaRest, before another request goes out.
  return restResponseStatusCode() == 200 && respostas::campoJson(resposta, QStringLiteral("success")) == QLatin1String("true");
}

// Does nothing unless the integration layout is "X". The sequences call it again after a step that
// stores a Ravex id, because the following step reads that id from the datasets and not from a
// variable.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString& processo) {
  if (layoutIntegracao() != QLatin1String("X")) return;
  if (processo == kEnviaPedido) {
    // The order is opened first because the client lookup takes its key from the order's row.
    reabre(Q_Pedido, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_pedido", vSequencialPedido}});
    reabre(Q_ValidaClienteRavex, {{"codigo_cliente", numero(Q_Pedido, "codigo_cliente")}});
    // These two keys are kept in members because later updates are addressed by them:
    // enviarPontoReferencia stores the client's id under vCodigoCliente, and enviarGrupoReferencia
    // stores the client type's id under vSequencialTipoCliente.
    vCodigoCliente = numero(Q_ValidaClienteRavex, "codigo_cliente");
    vSequencialTipoCliente = numero(Q_ValidaClienteRavex, "sequencial_tipo_cliente");
  } else if (processo == kMonitoramento) {
    // One key, company and load, serves the trip, its deliveries and its invoices. The invoice
    // items are not opened here, since they depend on the current invoice; reabreItensNota opens
    // them.
    const std::initializer_list<std::pair<const char*, QVariant>> chave = {
        {"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_romaneio", vSequencialRomaneio}};
    reabre(Q_ViagemFaturada, chave);
    reabre(Q_Entregas, chave);
    reabre(Q_NotasFiscais, chave);
  }
}

// The load is part of the key as well as the invoice, so vSequencialRomaneio has to be set before
// the items are read.
void TF_IntegracaoMonitoramentoViagens::reabreItensNota(double idNota) {
  reabre(Q_ItensNotasFiscais, {{"id_nota_fiscal", idNota},
                               {"sequencial_romaneio", vSequencialRomaneio},
                               {"codigo_empresa", double(vCodigoEmpresa)}});
}

// ---------------------------------------------------------------- billed trip

bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(const QString& recurso, double idApi) {
  // Asks Ravex for the trip by its own identifier. The answer is shown and logged but its id is
  // not stored; whether the trip is then sent is decided in sequenciaViagemRavex by the id already
  // in the dataset.
  exibirLog(QStringLiteral("Localizando Viagem Faturada"), corPreto());
  // The outcome is kept and returned at the end while the request still goes out. vErro stays set,
  // and the sequence tests it before it goes on to the deliveries.
  bool resultado = verificaRecurso(recurso, idApi, QStringLiteral("localizarViagemFaturadaIdentificador"));
  if (!resultado) vErro = true;
  QString resposta;
  try {
    resposta = executaRest("GET", enderecoCom(texto(Q_ViagemFaturada, "identificador")), kVazio);
    if (sucessoRavex(resposta)) {
      vStatusCode = 200;
      exibirLog(QStringLiteral("Viagem Faturada encontrada"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Localiza Viagem Faturada"), resposta, kVazio,
                         numeroTexto(vSequencialRomaneio), vStatusCode, idApi);
    } else {
      // Not finding the trip is the normal case before the first sending, so it neither sets vErro
      // nor changes the result.
      exibirLog(QStringLiteral("Viagem Faturada não encontrada"), corDestaque());
    }
    return resultado;
  } catch (const std::exception&) {
    // Here resposta is still empty if the request itself threw, and holds the answer's text if a
    // later step did. Returning false ends the sequence.
    exibirLog(QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    vErro = true;
    return false;
  }
}

// Builds the trip from the row of Q_ViagemFaturada, posts it and stores the returned id on the
// load. A refusal by Ravex sets vErro but leaves the return value as verificaRecurso gave it, so
// the caller has to check both.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Viagem Faturada"), corPreto());
  bool resultado = verificaRecurso(recurso, idApi, QStringLiteral("enviarViagemFaturada"));
  if (!resultado) vErro = true;
  const zorda::data::Query& v = Q_ViagemFaturada;
  QString envio, resposta;
  try {
    // The server's clock is used, not the workstation's. It is read once so that the estimated end
    // lies exactly one day after the estimated start.
    const QDateTime agora = zorda::framework::RetornaDataServidor();
    JsonValue corpo = JsonValue::object();
    corpo.insert(QStringLiteral("identificador"), texto(v, "identificador"));
    corpo.insert(QStringLiteral("estimativaInicio"), iso(agora));
    corpo.insert(QStringLiteral("estimativaFim"), iso(agora.addDays(1)));
    corpo.insert(QStringLiteral("temperaturaMinima"), texto(v, "temperaturaminima"));
    corpo.insert(QStringLiteral("temperaturaMaxima"), texto(v, "temperaturamaxima"));
    corpo.insert(QStringLiteral("produto"), QString());
    corpo.insert(QStringLiteral("observacoes"), QString());
    corpo.insert(QStringLiteral("tipo"), texto(v, "tipo"));
    // Weights and value pass through decimal() because the columns may be shown with a comma;
    // codes and ids go as they are.
    corpo.insert(QStringLiteral("pesoBrutoTotal"), decimal(v, "pesobrutototal"));
    corpo.insert(QStringLiteral("pesoLiquidoTotal"), decimal(v, "pesoliquidototal"));
    corpo.insert(QStringLiteral("valor"), decimal(v, "valor"));
    corpo.insert(QStringLiteral("numeroOrdemCarregamento"), QString());
    corpo.insert(QStringLiteral("kmEstimado"), texto(v, "kmestimado"));
    corpo.insert(QStringLiteral("quantidadeCaixas"), texto(v, "quantidadecaixas"));
    corpo.insert(QStringLiteral("possuiOrdemEspecial"), false);
    corpo.insert(QStringLiteral("divisaoEmpresarial"), texto(v, "divisaoempresarial"));
    corpo.insert(QStringLiteral("computarIndicador"), true);
    corpo.insert(QStringLiteral("origemId"), texto(v, "origemid"));
    corpo.insert(QStringLiteral("destinoId"), texto(v, "destinoid"));
    corpo.insert(QStringLiteral("tabelaFreteId"), texto(v, "tabelafreteid"));
    corpo.insert(QStringLiteral("motoristaId"), texto(v, "motoristaid"));
    corpo.insert(QStringLiteral("embarcadorId"), texto(v, "id_embarcador_ravex"));
    corpo.insert(QStringLiteral("unidadeId"), texto(v, "unidadeid"));
    corpo.insert(QStringLiteral("cooperativaId"), texto(v, "cooperativaid"));
    corpo.insert(QStringLiteral("transportadoraId"), texto(v, "transportadoraid"));
    corpo.insert(QStringLiteral("veiculoId"), texto(v, "veiculoid"));
    corpo.insert(QStringLiteral("viagemPlanejadaId"), texto(v, "viagemplanejadaid"));
    corpo.insert(QStringLiteral("projetoId"), texto(v, "projetoid"));
    envio = corpo.toText();
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (sucessoRavex(resposta)) {
      vStatusCode = 200;
      // For a creation Ravex returns the new id under "data". It is kept on the load, and
      // cancelarViagemFaturada sets the same column back to NULL.
      grava(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = :ID WHERE SEQUENCIAL_ROMANEIO = :CHAVE"),
            {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialRomaneio}});
      exibirLog(QStringLiteral("Viagem Faturada enviada com sucesso"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"), resposta, envio,
                         QString(), vStatusCode, idApi);
    } else {
      exibirLog(resposta, corVermelho());
      // With this flag set, sequenciaViagemRavex stops before any delivery is located or sent, so
      // nothing is sent under a trip that Ravex refused.
      vErro = true;
    }
    return resultado;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    vErro = true;
    return false;
  }
}

// Works on the current row of Q_Entregas and on the trip's id in Q_ViagemFaturada. The trip must
// have been read again after its sending, or the address would carry an empty trip id.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(const QString& recurso, double idApi) {
  bool resultado = verificaRecurso(recurso, idApi, QStringLiteral("localizarEntrega"));
  if (!resultado) vErro = true;
  QString resposta;
  try {
    const QString endereco =
        trocando(campoRegistro("recurso"), {{":id_viagem_monitoramento", texto(Q_ViagemFaturada, "id_monitoramento")},
                                            {":id_integracao_ravex_pedido", texto(Q_Entregas, "pontoreferenciaid")}});
    resposta = executaRest("GET", endereco, kVazio);
    if (sucessoRavex(resposta)) {
      vStatusCode = 200;
      exibirLog(QStringLiteral("Entrega encontrada"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Localiza Entrega"), resposta, kVazio,
                         numeroTexto(vSequencialRomaneio), vStatusCode, idApi);
    } else {
      // A delivery that is not found is only reported. The caller then looks at the delivery's
      // stored id to decide on the sending.
      exibirLog(QStringLiteral("Entrega não encontrada"), corDestaque());
    }
    return resultado;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Localiza Entrega - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    vErro = true;
    return false;
  }
}

// Posts the current delivery under its trip. The caller must have put the same row's order in
// vSequencialPedido, because the update and the log use that member and not the dataset.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(const QString& recurso, double idApi) {
  bool resultado = verificaRecurso(recurso, idApi, QStringLiteral("enviarEntregas"));
  if (!resultado) vErro = true;
  const zorda::data::Query& e = Q_Entregas;
  QString envio, resposta;
  try {
    JsonValue corpo = JsonValue::object();
    corpo.insert(QStringLiteral("sequencia"), texto(e, "sequencia"));
    corpo.insert(QStringLiteral("quantidadeEstimadaNotasFiscais"), QStringLiteral("1"));
    corpo.insert(QStringLiteral("latitude"), decimal(e, "latitude"));
    corpo.insert(QStringLiteral("longitude"), decimal(e, "longitude"));
    // A null pointer is written as JSON null, so the unknown estimate is sent as null, unlike a
    // missing column, which texto() turns into "".
    corpo.insert(QStringLiteral("dataEstimadaInicioEntrega"), nullptr);
    corpo.insert(QStringLiteral("dataEstimadaFimEntrega"), nullptr);
    corpo.insert(QStringLiteral("pesoBruto"), decimal(e, "peso_bruto"));
    corpo.insert(QStringLiteral("pesoLiquido"), decimal(e, "peso_liquido"));
    corpo.insert(QStringLiteral("cubagem"), 0);
    corpo.insert(QStringLiteral("tipoCliente"), texto(e, "tipocliente"));
    corpo.insert(QStringLiteral("cidade"), texto(e, "cidade"));
    corpo.insert(QStringLiteral("bairro"), texto(e, "bairro"));
    corpo.insert(QStringLiteral("pontoReferenciaId"), texto(e, "pontoreferenciaid"));
    corpo.insert(QStringLiteral("agendamentoDataHora"), nullptr);
    envio = corpo.toText();
    resposta = executaRest("POST",
                           trocando(campoRegistro("recurso"),
                                    {{":id_viagem_monitoramento", texto(Q_ViagemFaturada, "id_monitoramento")}}),
                           envio);
    if (sucessoRavex(resposta)) {
      // The delivery's id is stored on the order, since a delivery of the load corresponds to one
      // order here. Cancelling the trip clears it again.
      grava(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = :ID WHERE SEQUENCIAL_PEDIDO = :CHAVE"),
            {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialPedido}});
      exibirLog(QStringLiteral("Entrega enviada com sucesso"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Envio de Entrega Concluído"), resposta, envio,
                         numeroTexto(vSequencialPedido), restResponseStatusCode(), idApi);
    } else {
      exibirLog(resposta, corVermelho());
      // The loop over the deliveries tests this flag, so after one refusal the remaining
      // deliveries are not sent, and the sequence ends before the invoices.
      vErro = true;
    }
    return resultado;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio de Entrega - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    vErro = true;
    return false;
  }
}

// Sends the current invoice and, once its id is stored, its items. Unlike the trip and the
// deliveries, a refused resource aborts at once instead of setting vErro. Q_NotasFiscais has to
// stand on the invoice whose key is in vSequencialNota: the body comes from the row, the update
// from the member.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(const QString& recurso, double idApi) {
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarNotasFiscais"))) Abort();
  const zorda::data::Query& n = Q_NotasFiscais;
  QString envio, resposta;
  try {
    JsonValue corpo = JsonValue::object();
    corpo.insert(QStringLiteral("sequencia"), QStringLiteral("1"));
    corpo.insert(QStringLiteral("numero"), texto(n, "numero"));
    corpo.insert(QStringLiteral("serie"), texto(n, "serie"));
    corpo.insert(QStringLiteral("tipoOperacao"), texto(n, "tipoOcorrencia"));
    corpo.insert(QStringLiteral("estimativaInicio"), nullptr);
    corpo.insert(QStringLiteral("estimativaFim"), nullptr);
    corpo.insert(QStringLiteral("pesoBruto"), decimal(n, "pesoBruto"));
    corpo.insert(QStringLiteral("pesoLiquido"), decimal(n, "pesoLiquido"));
    corpo.insert(QStringLiteral("cubagem"), 0);
    corpo.insert(QStringLiteral("valor"), decimal(n, "valor"));
    corpo.insert(QStringLiteral("quantidadeCaixas"), decimal(n, "quantidadeCaixas"));
    corpo.insert(QStringLiteral("observacoes"), nullptr);
    corpo.insert(QStringLiteral("numeroOrdem"), nullptr);
    corpo.insert(QStringLiteral("ordemEspecial"), false);
    // The three freight document members go together or not at all: without a number, neither the
    // date nor the value is sent, not even as null.
    if (!nulo(n, "numeroCte")) {
      corpo.insert(QStringLiteral("numeroCte"), texto(n, "numeroCte"));
      corpo.insert(QStringLiteral("dataEmissaoCte"), iso(n, "dataEmissaoCte"));
      corpo.insert(QStringLiteral("valorCte"), decimal(n, "valorCte"));
    }
    corpo.insert(QStringLiteral("remetenteId"), texto(n, "remetendeId"));
    corpo.insert(QStringLiteral("quantidadeEstimadaItens"), decimal(n, "quantidadeEstimadaItens"));
    corpo.insert(QStringLiteral("gerenteId"), 0);
    corpo.insert(QStringLiteral("supervisorId"), 0);
    corpo.insert(QStringLiteral("vendedorId"), 0);
    corpo.insert(QStringLiteral("numeroPedido"), texto(n, "numeroPedido"));
    envio = corpo.toText();
    // Under the invoice's own trip and delivery (its order's).
    const QString endereco =
        trocando(campoRegistro("recurso"), {{":id_viagem_monitoramento", texto(n, "id_viagem_monitoramento")},
                                            {":id_entrega_monitoramento", texto(n, "numeroPedido")}});
    resposta = executaRest("POST", endereco, envio);
    // A refusal is thrown so that it takes the same path as a failed connection: one message with
    // the answer's text, and false for the caller, which ends the sequence.
    if (!sucessoRavex(resposta)) throw Error(resposta);
    // The stored id must be in the table before the list is read again below, because the items'
    // address takes the invoice id from that list.
    grava(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = :ID WHERE ID_NOTA_FISCAL = :CHAVE"),
          {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialNota}});
    exibirLog(QStringLiteral("Nota Fiscal enviada com sucesso"), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"), resposta, envio,
                       numeroTexto(vSequencialNota), restResponseStatusCode(), idApi);
  } catch (const EAbort&) {
    // Caught ahead of the general handler so that an abort keeps travelling up and is not reported
    // as a sending failure.
    throw;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    return false;
  }
  // The invoice list is read again so its items go under the id just stored; the list stays on
  // this invoice, and the sequence goes on with the next one.
  const int linha = Q_NotasFiscais.recNo();
  reabre(Q_NotasFiscais, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_romaneio", vSequencialRomaneio}});
  // The range is checked because the list is a fresh reading and may have fewer rows than before;
  // in that case the cursor stays where the opening left it.
  if (linha > 0 && linha <= Q_NotasFiscais.recordCount()) Q_NotasFiscais.setRecNo(linha);
  reabreItensNota(vSequencialNota);
  exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), corPreto());
  // The result returned below speaks for the invoice alone. Items left without an id are picked up
  // in a later run, when the sequence finds the invoice already integrated and goes through its
  // items again.
  enviaItensDaNota(idApi);
  return true;
}

// The items of the current invoice without a Ravex id; false when one send said stop.
bool TF_IntegracaoMonitoramentoViagens::enviaItensDaNota(double idApi) {
  // Relies on the sending not reopening or moving Q_ItensNotasFiscais. The items of the invoice
  // must already be open, which the callers do with reabreItensNota.
  for (Q_ItensNotasFiscais.first(); !Q_ItensNotasFiscais.eof(); Q_ItensNotasFiscais.next()) {
    const QString item = texto(Q_ItensNotasFiscais, "id_item_nota");
    if (nulo(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
      // Set before the sending, because enviarItensNotasFiscais stores the returned id under this
      // key.
      vSequencialItemNota = numero(Q_ItensNotasFiscais, "id_item_nota");
      exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, corPreto());
      if (!enviarItensNotasFiscais(QStringLiteral("enviarItensNotasFiscais"), idApi)) return false;
    } else {
      exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                corDestaque());
    }
  }
  return true;
}

// Posts one item under its trip, delivery and invoice. An answer that is not a success is shown
// and still gives true, so the next item is tried; false is kept for exceptions, and it stops the
// loop.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(const QString& recurso, double idApi) {
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarItensNotasFiscais"))) Abort();
  const zorda::data::Query& i = Q_ItensNotasFiscais;
  QString envio, resposta;
  try {
    JsonValue corpo = JsonValue::object();
    corpo.insert(QStringLiteral("sequencia"), texto(i, "sequencia"));
    corpo.insert(QStringLiteral("prioridade"), texto(i, "prioridade"));
    corpo.insert(QStringLiteral("referenciaItem"), texto(i, "referenciaitem"));
    corpo.insert(QStringLiteral("descricaoItem"), texto(i, "descricaoitem"));
    corpo.insert(QStringLiteral("unidade"), texto(i, "unidade"));
    corpo.insert(QStringLiteral("valorUnitario"), decimal(i, "valorunitario"));
    corpo.insert(QStringLiteral("quantidade"), decimal(i, "quantidade"));
    corpo.insert(QStringLiteral("pesoBruto"), decimal(i, "pesobruto"));
    corpo.insert(QStringLiteral("pesoLiquido"), decimal(i, "pesoliquido"));
    corpo.insert(QStringLiteral("validoAte"), nullptr);
    corpo.insert(QStringLiteral("dataFabricacao"), nullptr);
    corpo.insert(QStringLiteral("produtoId"), texto(i, "produtoId"));
    envio = corpo.toText();
    // All three ids come from the current row of Q_NotasFiscais, not from the item. This is why a
    // newly sent invoice is read again and the cursor put back on it before its items go out.
    const QString endereco = trocando(campoRegistro("recurso"),
                                      {{":id_viagem_monitoramento", texto(Q_NotasFiscais, "id_viagem_monitoramento")},
                                       {":id_entrega_monitoramento", texto(Q_NotasFiscais, "numeroPedido")},
                                       {":id_integracao_monitoramento_nota", texto(Q_NotasFiscais, "id_monitoramento_nota")}});
    resposta = executaRest("POST", endereco, envio);
    if (sucessoRavex(resposta)) {
      grava(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = :ID WHERE ID_ITEM_NOTA = :CHAVE"),
            {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialItemNota}});
      exibirLog(QStringLiteral("Itens da Nota Fiscal enviado com sucesso..."), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Envio Itens da Nota Fiscal Concluído"), resposta, envio,
                         numeroTexto(vSequencialItemNota), restResponseStatusCode(), idApi);
    } else {
      // The item keeps no id, so it is offered again the next time its invoice is gone through.
      exibirLog(resposta, corVermelho());
    }
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    return false;
  }
}

// Cancels the trip at Ravex and then removes the stored ids of the trip, its deliveries, its
// invoices and their items. Local ids are touched only after Ravex confirms; otherwise a trip
// still active there would look unsent here and could be sent twice.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Cancelando Viagem Faturada"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("cancelarViagemFaturada"))) Abort();
  // Read again so that the address uses the trip id stored now, which may have been written since
  // the screen last opened the dataset.
  reabre(Q_ViagemFaturada, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_romaneio", vSequencialRomaneio}});
  QString resposta;
  const QString envio = QStringLiteral("{\"motivoId\":20020}");
  try {
    resposta = executaRest(
        "PUT", trocando(campoRegistro("recurso"), {{":id_viagem_monitoramento", texto(Q_ViagemFaturada, "id_monitoramento")}}),
        envio);
    if (sucessoRavex(resposta)) {
      // The id can be cleared at this point because the request that needed it has already been
      // answered; nothing below uses it.
      grava(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = NULL WHERE SEQUENCIAL_ROMANEIO = :CHAVE"),
            {{"CHAVE", vSequencialRomaneio}});
      // Opens the deliveries and invoices of the load for the loops that follow. Their local keys
      // are what matters here, not their Ravex ids.
      openQuerys(kMonitoramento);
      for (Q_Entregas.first(); !Q_Entregas.eof(); Q_Entregas.next()) {
        vSequencialPedido = numero(Q_Entregas, "sequencial_pedido");
        grava(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = NULL WHERE SEQUENCIAL_PEDIDO = :CHAVE"),
              {{"CHAVE", vSequencialPedido}});
      }
      for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
        vSequencialNota = numero(Q_NotasFiscais, "id_nota_fiscal");
        grava(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_NOTA_FISCAL = :CHAVE"),
              {{"CHAVE", vSequencialNota}});
        // The items dataset holds one invoice at a time, so it is opened anew inside the loop;
        // without this the inner loop would clear the items of the previous invoice again.
        reabreItensNota(vSequencialNota);
        for (Q_ItensNotasFiscais.first(); !Q_ItensNotasFiscais.eof(); Q_ItensNotasFiscais.next())
          grava(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = NULL WHERE ID_ITEM_NOTA = :CHAVE"),
                {{"CHAVE", numero(Q_ItensNotasFiscais, "id_item_nota")}});
      }
      exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Cancelamento Viagem Faturada Concluído"), resposta, envio, QString(),
                         restResponseStatusCode(), idApi);
    } else if (respostas::campoJson(resposta, QStringLiteral("success")) == QLatin1String("false")) {
      // The refusal's text is shown and the ids stay as they were. The method still returns true,
      // as false is returned for exceptions.
      exibirLog(resposta, corVermelho());
    }
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    return false;
  }
}

// ---------------------------------------------------------------- vehicle registry

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(const QString& recurso, double idApi) {
  // Expects Q_TipoVeiculo to be open on the vehicle's type. It either returns true or aborts, so
  // the calling sequence does not go on to a vehicle whose type has no id.
  exibirLog(QStringLiteral("Enviando Tipo Veículo..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarTipoVeiculo"))) Abort();
  const zorda::data::Query& t = Q_TipoVeiculo;
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("nome"), texto(t, "nome"));
  corpo.insert(QStringLiteral("peso"), decimal(t, "peso"));
  corpo.insert(QStringLiteral("cubagem"), decimal(t, "cubagem"));
  corpo.insert(QStringLiteral("tara"), decimal(t, "tara"));
  corpo.insert(QStringLiteral("descricao"), QString());
  corpo.insert(QStringLiteral("ehCavalo"), false);
  // Built outside the try block because the failure handler also needs the text that was being
  // sent.
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    vStatusCode = 200;
    // The key comes from the row itself, so the id lands on the type that was read and sent, and
    // it is shared by all vehicles of that type.
    grava(QStringLiteral("UPDATE ZORDA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_TIPO = :CHAVE"),
          {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", numero(t, "codigo_tipo")}});
    exibirLog(QStringLiteral("Tipo Veículo enviado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Envio de Tipo Veículo Concluído"), resposta, envio,
                       texto(t, "codigo_tipo"), vStatusCode, idApi);
    return true;
  } catch (const std::exception&) {
    // The status, the operation and the body are handed over before Abort(), which leaves by
    // exception: nothing placed after it would run.
    contextoFalha(restResponseStatusCode(), QStringLiteral("enviarTipoVeiculo"), envio,
                  QStringLiteral("Envio de Tipo Veículo Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// Looks the carrier up by the owner's tax number. True means that the lookup ran, not that a
// carrier was found; the finding is in vExisteTransportadora, which the caller must read.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Localizando Transportadora..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("localizarTransportadora"))) Abort();
  QString resposta;
  try {
    resposta = executaRest("GET", enderecoCom(texto(Q_Veiculo, "CNPJ_CPF")), kVazio);
    if (sucessoRavex(resposta)) {
      vStatusCode = 200;
      vExisteTransportadora = true;
      // A lookup returns the record's id under "id", while the creations return it under "data".
      // Reading the wrong member would store an empty id.
      const QString id = respostas::campoJson(resposta, QStringLiteral("id"));
      grava(QStringLiteral("UPDATE ZORDA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_PROPRIETARIO = :CHAVE"),
            {{"ID", id}, {"CHAVE", numero(Q_Veiculo, "codigo_proprietario")}});
      exibirLog(QStringLiteral("Atualização Transportadora enviado com sucesso..."), corVerde());
      GravaLogIntegracao(recurso, 0, id, resposta, kVazio, texto(Q_Veiculo, "codigo_proprietario"), vStatusCode, idApi);
    } else {
      // Carrier not known to Ravex: the owner's stored id is left as it is and the caller shows
      // the message.
      vExisteTransportadora = false;
    }
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("localizarTransportadora"), kVazio,
                  QStringLiteral("Consulta de Transportadora Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Consulta da Transportadora - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// Creates the vehicle from the row of Q_Veiculo. That dataset has to be opened after the type was
// sent, because the body carries the type's Ravex id. A failure aborts instead of returning false.
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Veículo"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarVeiculo"))) Abort();
  const zorda::data::Query& v = Q_Veiculo;
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("transportadoraId"), texto(v, "transportadorid"));
  corpo.insert(QStringLiteral("tipoVeiculoId"), texto(v, "tipoVeiculoId"));
  corpo.insert(QStringLiteral("frota"), texto(v, "frota"));
  corpo.insert(QStringLiteral("placa"), texto(v, "placa"));
  corpo.insert(QStringLiteral("peso"), decimal(v, "peso"));
  corpo.insert(QStringLiteral("cubagem"), decimal(v, "cubagem"));
  corpo.insert(QStringLiteral("tara"), decimal(v, "tara"));
  corpo.insert(QStringLiteral("eixos"), texto(v, "tipo_rodado"));
  corpo.insert(QStringLiteral("spot"), false);
  corpo.insert(QStringLiteral("estrangeiro"), false);
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    vStatusCode = 200;
    // The id is taken once because it serves twice: it is stored on the equipment and is also the
    // description of the log entry.
    const QString id = respostas::campoJson(resposta, QStringLiteral("data"));
    grava(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_EQUIPAMENTO = :CHAVE"),
          {{"ID", id}, {"CHAVE", numero(v, "CODIGO_EQUIPAMENTO")}});
    exibirLog(QStringLiteral("Veículo enviado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, id, resposta, envio, texto(v, "CODIGO_EQUIPAMENTO"), vStatusCode, idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("enviarVeiculo"), envio,
                  QStringLiteral("Envio de Veículo Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha no Envio do Veículo - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// Updates a vehicle that Ravex already knows. The plate, the carrier and the axles, which the
// creation sends, are not in this body; the vehicle is recognised by the id in the address.
bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Atualização Veículo..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("alterarVeiculo"))) Abort();
  const zorda::data::Query& v = Q_Veiculo;
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("tipoVeiculoId"), texto(v, "tipoVeiculoId"));
  corpo.insert(QStringLiteral("frota"), texto(v, "frota"));
  corpo.insert(QStringLiteral("peso"), decimal(v, "peso"));
  corpo.insert(QStringLiteral("cubagem"), decimal(v, "cubagem"));
  corpo.insert(QStringLiteral("tara"), decimal(v, "tara"));
  corpo.insert(QStringLiteral("spot"), true);
  const QString envio = corpo.toText();
  QString resposta;
  try {
    // The vehicle's own Ravex id addresses it.
    resposta = executaRest("PUT", enderecoCom(texto(v, "equipamentoId")), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    const QString id = respostas::campoJson(resposta, QStringLiteral("data"));
    // The id from the answer replaces the stored one, so the equipment keeps whatever id Ravex
    // returned last.
    grava(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_EQUIPAMENTO = :CHAVE"),
          {{"ID", id}, {"CHAVE", numero(v, "CODIGO_EQUIPAMENTO")}});
    exibirLog(QStringLiteral("Veículo enviado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, id, resposta, envio, texto(v, "CODIGO_EQUIPAMENTO"), restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("enviarPontoReferencia"), envio,
                  QStringLiteral("Atualização de Veículo Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Atualização do Veículo - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// ---------------------------------------------------------------- orders

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(const QString& recurso, double idApi) {
  // Sends the client type's description and stores the id on the type, not on the client, so other
  // clients of the same type will find it already there. Both Q_ValidaClienteRavex and
  // vSequencialTipoCliente come from the last openQuerys call.
  exibirLog(QStringLiteral("Enviando Tipo de Cliente..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarGrupoReferencia"))) Abort();
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("nome"), texto(Q_ValidaClienteRavex, "descricao_tipo_cliente"));
  const QString envio = corpo.toText();
  const QString chave = texto(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    grava(QStringLiteral("UPDATE ZORDA_FIN.TIPO_CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_TIPO_CLIENTE = :CHAVE"),
          {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialTipoCliente}});
    exibirLog(QStringLiteral("Tipo de Cliente enviado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"), resposta, envio,
                       chave, restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("enviarGrupoReferencia"), envio,
                  QStringLiteral("Envio de Grupo de Referência Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// State and city ids go to the delivery place when the order's state is the place's, else to the client.
void TF_IntegracaoMonitoramentoViagens::gravaLocalRavex(const char* coluna, const QString& valor) {
  // A column name cannot be a bound parameter, so it is joined into the statement; the two callers
  // pass the literals ID_UF_RAVEX and ID_CIDADE_RAVEX. The value and the key are bound.
  const QString c = QString::fromLatin1(coluna);
  // Both conditions are needed: an order marked for the delivery place but without a place key
  // would update no row, so the id goes to the client instead.
  if (texto(Q_Pedido, "identificaUF") == QLatin1String("localEntrega") && !nulo(Q_Pedido, "sequencial_local_entrega"))
    grava(QStringLiteral("UPDATE ZORDA_FIN.LOCAL_ENTREGA SET ") + c +
              QStringLiteral(" = :ID WHERE SEQUENCIAL_LOCAL_ENTREGA = :CHAVE"),
          {{"ID", valor}, {"CHAVE", numero(Q_Pedido, "sequencial_local_entrega")}});
  else
    grava(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ") + c + QStringLiteral(" = :ID WHERE CODIGO_CLIENTE = :CHAVE"),
          {{"ID", valor}, {"CHAVE", numero(Q_Pedido, "codigo_cliente")}});
}

// Finds the Ravex id of the order's state and stores it through gravaLocalRavex. The city lookup
// needs it, so the caller reads the order again before calling ObterCidade.
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Buscando Estado..."), corPreto());
  // With an earlier error flagged the request is skipped, and true is returned so that the caller
  // itself does not end the sequence here.
  if (vErro) return true;
  if (!verificaRecurso(recurso, idApi, QStringLiteral("obterEstado"))) {
    vErro = true;
    return false;
  }
  QString resposta;
  try {
    resposta = executaRest("GET",
                           trocando(campoRegistro("recurso"), {{":sigla", texto(Q_Pedido, "UF")}, {":pais", QStringLiteral("Brasil")}}),
                           kVazio);
    if (sucessoRavex(resposta)) {
      vStatusCode = 200;
      gravaLocalRavex("ID_UF_RAVEX", respostas::campoJson(resposta, QStringLiteral("id")));
      exibirLog(QStringLiteral("Estado encontrado com sucesso..."), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("ObterEstado"), resposta, kVazio, numeroTexto(vSequencialPedido),
                         vStatusCode, idApi);
    } else {
      // A state that was not found does not stop the sequence. If the city stays without an id as
      // well, enviarPontoReferencia stops the run when it needs it.
      exibirLog(QStringLiteral("Estado não encontrada"), corDestaque());
    }
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no ObterEstado - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    vErro = true;
    return false;
  }
}

// Searches the city by name inside the state whose Ravex id is in Q_Pedido, which must hold the id
// stored by ObterEstado. The name is percent-encoded as UTF-8: "São Paulo" goes as
// "S%C3%A3o%20Paulo".
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(const QString& recurso, double idApi) {
  if (vErro) return true;
  if (!verificaRecurso(recurso, idApi, QStringLiteral("obterCidade"))) {
    vErro = true;
    return false;
  }
  exibirLog(QStringLiteral("Buscando Cidade..."), corPreto());
  QString resposta;
  try {
    resposta = executaRest("GET",
                           trocando(campoRegistro("recurso"),
                                    {{":estadoId", texto(Q_Pedido, "id_uf_ravex")}, {":nome", texto(Q_Pedido, "cidade")}}),
                           kVazio);
    if (sucessoRavex(resposta)) {
      // The city id goes to the same record as the state id, since both calls use the same choice
      // between delivery place and client.
      gravaLocalRavex("ID_CIDADE_RAVEX", respostas::campoJson(resposta, QStringLiteral("id")));
      exibirLog(QStringLiteral("Cidade encontrado com sucesso..."), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("ObterCidade"), resposta, kVazio, numeroTexto(vSequencialPedido),
                         restResponseStatusCode(), idApi);
    } else {
      exibirLog(QStringLiteral("Cidade não encontrada"), corDestaque());
    }
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Localiza Entrega - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    vErro = true;
    return false;
  }
}

namespace {

// The reference point's members, the city id last (the update leaves it out).
JsonValue pontoReferencia(const zorda::data::Query& p) {
  // Shared by the creation and the update, so a member changed here changes both requests. The
  // values come from the order's row, which carries the client's data along with the order's.
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("codigo"), texto(p, "CODIGO_CLIENTE"));
  corpo.insert(QStringLiteral("tipoPessoa"), QStringLiteral("F"));
  corpo.insert(QStringLiteral("cnPjCpf"), texto(p, "CGC"));
  corpo.insert(QStringLiteral("numeroIdentificacao"), texto(p, "INSCRICAO_ESTADUAL"));
  corpo.insert(QStringLiteral("nome"), texto(p, "RAZAO_SOCIAL"));
  corpo.insert(QStringLiteral("telefone"), texto(p, "TELEFONE"));
  corpo.insert(QStringLiteral("email"), texto(p, "E_MAIL"));
  corpo.insert(QStringLiteral("contato"), texto(p, "E_MAIL"));
  corpo.insert(QStringLiteral("endereco"), texto(p, "ENDERECO"));
  corpo.insert(QStringLiteral("complemento"), QString());
  corpo.insert(QStringLiteral("bairro"), texto(p, "BAIRRO"));
  corpo.insert(QStringLiteral("cep"), texto(p, "CEP"));
  corpo.insert(QStringLiteral("latitude"), decimal(p, "latitude"));
  corpo.insert(QStringLiteral("longitude"), decimal(p, "longitude"));
  corpo.insert(QStringLiteral("grupoReferenciaId"), texto(p, "grupoReferenciaId"));
  return corpo;
}

}  // namespace

// Registers the order's client as a reference point and stores the id on the client. Later orders
// of the same client then skip this step.
bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Ponto de Referencia..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarPontoReferencia"))) Abort();
  JsonValue corpo = pontoReferencia(Q_Pedido);
  // The city is checked before anything is sent. Without its id the run is aborted and the user is
  // told what to correct; the checked value is the one appended to the body just below.
  if (nulo(Q_Pedido, "id_cidade_Ravex")) {
    exibirLog(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
                             "plataforma Ravex e envie novamente."),
              corVermelho());
    Abort();
  }
  corpo.insert(QStringLiteral("cidadeId"), texto(Q_Pedido, "id_cidade_Ravex"));
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    const QString id = respostas::campoJson(resposta, QStringLiteral("data"));
    // vCodigoCliente was set by openQuerys together with the order's row, so the id goes to the
    // client whose data was sent. The two must not come from different openings.
    grava(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CHAVE"),
          {{"ID", id}, {"CHAVE", vCodigoCliente}});
    exibirLog(QStringLiteral("Ponto de Referência enviado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Envio de Ponto de Referência Concluído"), resposta, envio, id,
                       restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("enviarPontoReferencia"), envio,
                  QStringLiteral("Envio de Ponto de Referência Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// Sends the same members to the point's existing address. The order's row must therefore already
// carry pontoReferenciaId, which the address is built from.
bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Alterando Ponto de Referência..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("alterarPontoReferencia"))) Abort();
  const QString envio = pontoReferencia(Q_Pedido).toText();
  QString resposta;
  try {
    resposta = executaRest("PUT", enderecoCom(texto(Q_Pedido, "pontoReferenciaId")), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    // The update's answer is read under "id", unlike the creation's, which is read under "data".
    const QString id = respostas::campoJson(resposta, QStringLiteral("id"));
    grava(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = :ID WHERE CODIGO_CLIENTE = :CHAVE"),
          {{"ID", id}, {"CHAVE", vCodigoCliente}});
    exibirLog(QStringLiteral("Ponto de Referência alterado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Update de Ponto de Referência Concluído"), resposta, envio, id,
                       restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("AlterarPontoReferencia"), envio,
                  numeroTexto(vSequencialRomaneio));
    exibirLog(QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ") + resposta, corVermelho());
    Abort();
  }
}

// Sends the product of the current item row. The caller must have set vSequencialProduto from that
// same row, since the id is stored under the member. A failure gives false here and the sequence
// ends, without an abort.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(const QString& recurso, double idApi) {
  const QString produto = numeroTexto(vSequencialProduto);
  exibirLog(QStringLiteral("Enviando Produto: ") + produto, corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarProdutos"))) Abort();
  const zorda::data::Query& i = Q_ItemPedido;
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("codigo"), texto(i, "codigo_produto"));
  corpo.insert(QStringLiteral("descricao"), texto(i, "descricao"));
  corpo.insert(QStringLiteral("unidade"), texto(i, "unidade_medida_indea"));
  corpo.insert(QStringLiteral("pesoLiquido"), decimal(i, "peso_liquido"));
  corpo.insert(QStringLiteral("pesoBruto"), decimal(i, "peso_bruto"));
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    grava(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PRODUTO = :CHAVE"),
          {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialProduto}});
    exibirLog(QStringLiteral("Produto: ") + produto + QStringLiteral(" enviado com sucesso!"), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Envio de Produto Concluído"), resposta, envio, produto,
                       restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio do Produto - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    return false;
  }
}

// Sends the order's header; its items follow in separate requests. The client's reference point
// has to be registered and Q_Pedido read again before this, because the body refers to the point
// by its Ravex id.
bool TF_IntegracaoMonitoramentoViagens::enviarPedido(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Pedido"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarPedido"))) Abort();
  // The order's gross and net weight are both the weight of its first product (the lowest code),
  // with two places and a decimal point.
  reabre(Q_Peso, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_pedido", vSequencialPedido}});
  Q_Peso.first();
  // An order without weight rows gets a zero amount and is sent as "0.00"; a weight of 12.5 is
  // sent as "12.50".
  const zorda::data::Currency peso = Q_Peso.isEmpty() ? zorda::data::Currency() : Q_Peso.fieldByName(QStringLiteral("peso_bruto")).asCurrency();
  const QString pesoTexto = peso.format(QStringLiteral("0.00"), QLatin1Char('.'));
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("numero"), texto(Q_Pedido, "sequencial_pedido"));
  corpo.insert(QStringLiteral("estimativaEntrega"), iso(Q_Pedido, "data_entrega"));
  corpo.insert(QStringLiteral("dataPedido"), iso(Q_Pedido, "data_emissao"));
  corpo.insert(QStringLiteral("pesoBruto"), pesoTexto);
  corpo.insert(QStringLiteral("pesoLiquido"), pesoTexto);
  corpo.insert(QStringLiteral("valorPedido"), decimal(Q_Pedido, "valor"));
  corpo.insert(QStringLiteral("observacoes"), texto(Q_Pedido, "observacao"));
  // The unit comes from Q_Parametros, which openQuerys does not open; it must be open already, or
  // the member goes out empty.
  corpo.insert(QStringLiteral("unidadeId"), texto(Q_Parametros, "ID_EMPRESA_RAVEX"));
  corpo.insert(QStringLiteral("pontoReferenciaId"), texto(Q_Pedido, "pontoReferenciaId"));
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    const QString id = respostas::campoJson(resposta, QStringLiteral("data"));
    // The items are posted under this id, which they read from their own dataset. It must be
    // stored before Q_ItemPedido is reopened.
    grava(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_PEDIDO = :CHAVE"),
          {{"ID", id}, {"CHAVE", vSequencialPedido}});
    GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Envio do Pedido Concluído"), resposta, envio, id,
                       restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio do Pedido - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    return false;
  }
}

// Posts the current item under its order. The order's and the product's Ravex ids are both read
// from the item's row, so the item list has to be opened after those two were stored.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(const QString& recurso, double idApi) {
  const QString item = numeroTexto(vSequencialItemPedido);
  exibirLog(QStringLiteral("Enviando Item: ") + item, corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("enviarItensPedido"))) Abort();
  const zorda::data::Query& i = Q_ItemPedido;
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("quantidade"), decimal(i, "quantidade"));
  corpo.insert(QStringLiteral("valorUnitario"), decimal(i, "valor_unitario"));
  corpo.insert(QStringLiteral("produtoId"), texto(i, "prod_integracao_ravex"));
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", trocando(campoRegistro("recurso"), {{":id_pedido", texto(i, "ped_integracao_ravex")}}),
                           envio);
    // A refusal leaves without an id stored or a message from this method; the false ends the
    // sequence in the caller.
    if (!sucessoRavex(resposta)) return false;
    grava(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET ID_INTEGRACAO_RAVEX = :ID WHERE SEQUENCIAL_ITEM_PEDIDO = :CHAVE"),
          {{"ID", respostas::campoJson(resposta, QStringLiteral("data"))}, {"CHAVE", vSequencialItemPedido}});
    exibirLog(QStringLiteral("Itens do Pedido: ") + item + QStringLiteral(" enviado com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"), resposta, envio,
                       item, restResponseStatusCode(), idApi);
    return true;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    return false;
  }
}

// ---------------------------------------------------------------- route return

namespace {

// For an address put together by hand instead of by markers. A time such as "14:30:00" becomes
// "14%3A30%3A00".
QString codificado(const QString& valor) { return QString::fromLatin1(QUrl::toPercentEncoding(valor)); }

// Checks for an open transaction first, so a second call does nothing. That happens in practice:
// obterItensRota rolls back and aborts, and obterRotas rolls back again when the abort reaches it.
void desfaz() {
  if (DataModule_Library->Database1.inTransaction()) DataModule_Library->Database1.rollback();
}

}  // namespace

// Fetches the routes of a one-day window that starts at the stored pointer, turns them into loads
// through processaRota and then moves the pointer. The pointer is written last, so a run that
// fails or stops on the way fetches the same window again.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Localizando Rotas"), corPreto());
  // A failure of this run is logged under the resource's own name, which leaves its pointer alone.
  vRecurso = QStringLiteral("obterRotas");
  if (!verificaRecurso(recurso, idApi, QStringLiteral("obterRotas"))) Abort();
  // Taken now because obterItensRota calls verificaRecurso for another resource while the routes
  // are processed, and the pointer written at the end must go to this one.
  const double idRecurso = campoRegistro("id_integracao_recurso").toDouble();
  // The pointer is stored as text in exactly this pattern, and the update below writes it in the
  // same one; the two must change together. Text that does not fit gives an invalid time, which
  // iso() turns into empty parameters.
  const QDateTime inicio = QDateTime::fromString(campoRegistro("dataInicial"), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  const QDateTime fim = inicio.addDays(1);
  // The parameter names are joined straight to the configured address, so that address must
  // already end in the character that opens or continues the parameter list.
  const QString endereco = campoRegistro("recurso") + QStringLiteral("pDataInicial=") + codificado(iso(inicio)) +
                           QStringLiteral("&pDataFinal=") + codificado(iso(fim));
  m_logsRota.clear();
  QString resposta;
  try {
    resposta = executaRest("GET", endereco, kVazio);
    // Read before the success test because the log entry of a refusal uses it too.
    const QString chave = respostas::campoJson(resposta, QStringLiteral("id"));
    if (!sucessoRavex(resposta)) {
      // Rolled back before the log is written, so that the entry is not part of the work being
      // undone.
      desfaz();
      GravaLogIntegracao(recurso, 0, QStringLiteral("Rotas Pendente"), resposta, kVazio, chave, restResponseStatusCode(),
                         idApi);
      throw Error(resposta);
    }
    vStatusCode = 200;
    const QList<respostas::RotaRavex> rotas = respostas::rotasRavex(resposta);
    if (rotas.isEmpty()) {
      exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), corDestaque());
    } else {
      exibirLog(QStringLiteral("Rotas Localizadas"), corPreto());
      // When a route says stop, the method returns at once without moving the pointer. The next
      // run receives the same window, passes over the routes already imported and tries the others
      // again.
      for (const respostas::RotaRavex& rota : rotas)
        if (!processaRota(rota, idApi)) return true;
    }
    abreParametrosIntegracao(recurso, idApi);
    GravaLogIntegracao(recurso, 0, QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída..."),
                       resposta, kVazio, chave, vStatusCode, idApi);
    // Commits whatever the steps after the last route may have left open; processaRota has already
    // closed its own transactions.
    if (DataModule_Library->Database1.inTransaction()) DataModule_Library->Database1.commit();
    // The next press fetches the following window; a window in the future is not skipped.
    const QDateTime agora = QDateTime::currentDateTime();
    // The smaller of the window's end and now. With a pointer at 08:00 yesterday and now 10:00
    // today, the window ended at 08:00 today and that becomes the pointer. If now were 07:00, the
    // end would still lie ahead and the pointer would become 07:00, so the hour to come is fetched
    // next time.
    const QDateTime ponteiro = fim.isValid() && fim < agora ? fim : agora;
    grava(sql::kPonteiroRotas, {{"PONTEIRO", ponteiro.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))},
                                {"ID_INTEGRACAO_RECURSO", idRecurso}});
    return true;
  } catch (const EAbort&) {
    // The abort goes on to its caller, but the open transaction must not outlive this run.
    desfaz();
    throw;
  } catch (const std::exception&) {
    desfaz();
    // The entries waiting here describe rows that were just rolled back, so they are dropped
    // instead of written.
    m_logsRota.clear();
    contextoFalha(restResponseStatusCode(), QStringLiteral("obterRotas"), kVazio,
                  QStringLiteral("Atualização de Rotas Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas"), corVermelho());
    Abort();
  }
}

// One route: its return row, its load and its linked orders in one transaction, kept when at least
// one order was linked. False: the processing stops after this route.
bool TF_IntegracaoMonitoramentoViagens::processaRota(const respostas::RotaRavex& rota, double idApi) {
  // The order of work matters: the checks and the key numbers come first, then the transaction
  // with its rows, then commit or rollback, and the waiting log entries last.
  auto& db = DataModule_Library->Database1;
  exibirLog(QStringLiteral("Iniciando Roteirização"), corPreto());
  // A value that could not be read as a number stops the run before this route has written
  // anything.
  if (!rota.erro.isEmpty()) throw Error(QStringLiteral("Valor não numérico em ") + rota.erro);
  const QString& placa = rota.placa;
  // The metres' decimal over a thousand (8001.1 m is 8.0011 km, its binary quotient 8.001100000000001).
  const double km = (ora::Exact::fromNumber(rota.distanciaMetros) * ora::Exact::fromUnits(1, 3)).toDouble();
  const QString& id = rota.id;
  {
    zorda::data::Query q(&db);
    q.sql().setText(sql::kRotaJaImportada);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(vCodigoEmpresa);
    q.paramByName(QStringLiteral("ID_INTEGRACAO_RAVEX")).setAsString(id);
    q.open();
    // A route that already has a load is reported and passed over, with true so that the following
    // routes are still handled. This is what allows the same window to be fetched more than once
    // without a second load for the same route.
    if (!q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).isNull()) {
      vIdRota = id;
      exibirLog(QStringLiteral("Roteirização id: ") + id + QStringLiteral(" já importada no Romaneio ") +
                    q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString(),
                corDestaque());
      return true;
    }
  }
  // Replaces the load chosen on the screen; obterItensRota links the orders to this member.
  // Numbers drawn from a database sequence are not given back by a rollback, so a route that ends
  // without orders leaves a gap.
  vSequencialRomaneio = Sequence(QStringLiteral("ZORDA_VEN.SQ_ROMANEIO"));
  const double veiculo = VerificaVeiculoPlaca(placa, vCodigoEmpresa, vSequencialRomaneio);
  // Must be set before the items are fetched, because obterItensRota puts it in the address.
  vIdRota = id;
  const double idRetorno = Sequence(QStringLiteral("ZORDA_VEN.SQ_RETORNO_ROTEIRIZADOR"));
  // Stays empty when the company has no standard freight row or its value is NULL; the load is
  // then written with "0".
  QString modalidade;
  {
    zorda::data::Query q(&db);
    q.sql().setText(sql::kFretePadrao);
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(vCodigoEmpresa);
    q.open();
    if (!q.isEmpty()) modalidade = q.fieldByName(QStringLiteral("FRETE_PADRAO")).asString();
  }
  // Read once, so the return row and the load carry the same moment.
  const QDateTime agora = zorda::framework::RetornaDataServidor();
  const QString usuario = zorda::framework::RetornaUsuario();
  // An already open transaction is joined instead of started again; the commit or rollback below
  // then ends that one.
  if (!db.inTransaction()) db.startTransaction();
  // The return row goes in before the load, which refers to it by idRetorno, and before the linked
  // orders, which refer to it too.
  grava(sql::kInsereRetornoRoteirizador,
        {{"id_retorno_roteirizador", idRetorno}, {"codigo_empresa", double(vCodigoEmpresa)}, {"data_importacao", agora}});
  grava(sql::kInsereRomaneioRota, {{"ID_INTEGRACAO_RAVEX", id},
                                   {"ID_RETORNO_ROTEIRIZADOR", idRetorno},
                                   {"SEQUENCIAL_ROMANEIO", vSequencialRomaneio},
                                   {"CODIGO_EMPRESA", double(vCodigoEmpresa)},
                                   {"CODIGO_MODALIDADE_FRETE", modalidade.isEmpty() ? QStringLiteral("0") : modalidade},
                                   {"DATA", agora},
                                   {"KM", km},
                                   {"CODIGO_VEICULO", veiculo},
                                   {"USUARIO_VISTO", usuario}});
  // The answer is kept and not acted on yet: even when processing must stop after this route, the
  // orders that could be linked are still committed first.
  const bool continua = obterItensRota(QStringLiteral("obterItensRota"), idApi, placa, idRetorno);
  zorda::data::Query vinculados(&db);
  vinculados.sql().setText(QStringLiteral(
      "SELECT COUNT(*) N FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO WHERE ID_RETORNO_ROTEIRIZADOR = :ID"));
  vinculados.paramByName(QStringLiteral("ID")).setAsFloat(idRetorno);
  vinculados.open();
  // Of three orders, say one is linked, one is cancelled and one already belongs to another load:
  // the count is 1 and the load is kept, though the third order makes continua false. With a count
  // of 0 the return row and the load are both undone.
  if (vinculados.fieldByName(QStringLiteral("N")).asInteger() > 0)
    db.commit();
  else
    db.rollback();
  // The entries are written after the transaction has ended, so a rollback cannot take them with
  // it. The list is moved out and emptied first, which leaves the member ready for the next route
  // while these run.
  auto logs = std::move(m_logsRota);
  m_logsRota.clear();
  for (const auto& log : logs) log();
  if (!continua) return false;
  exibirLog(QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída..."), corVerde());
  return true;
}

// Links the route's orders to the load that processaRota has just inserted, inside its
// transaction. False asks for processing to stop after this route; a failure rolls the whole route
// back and aborts, so a route is not kept half read.
bool TF_IntegracaoMonitoramentoViagens::obterItensRota(const QString& recurso, double idApi, const QString& placa,
                                                       double idRetorno) {
  exibirLog(QStringLiteral("Localizando Ítens Rotas..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("obterItensRotas"))) {
    // The return row and the load are already inserted at this point and must be undone before
    // leaving.
    desfaz();
    Abort();
  }
  QString resposta;
  try {
    resposta = executaRest("GET", trocando(campoRegistro("recurso"), {{":id_rota", vIdRota}}), kVazio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    vStatusCode = 200;
    const QString chave = respostas::campoJson(resposta, QStringLiteral("id"));
    bool resultado = true;
    const double romaneio = vSequencialRomaneio;
    // Holds a log entry back until the transaction has ended. The values are captured by copy
    // because processaRota runs the entry after this method's variables are gone, and the status
    // is read now because later requests may change it.
    auto adia = [this, recurso, resposta, chave, idApi](const QString& identificador) {
      const int status = vStatusCode;
      m_logsRota.push_back([this, recurso, resposta, chave, idApi, identificador, status] {
        GravaLogIntegracao(recurso, 0, identificador, resposta, kVazio, chave, status, idApi);
      });
    };
    for (const respostas::ItemRotaRavex& item : respostas::itensRotaRavex(resposta)) {
      // A value that is not numeric in any item undoes the orders of this route linked before it
      // as well, since they share the transaction.
      if (!item.erro.isEmpty()) throw Error(QStringLiteral("Valor não numérico em ") + item.erro);
      const double numeroPedido = item.numero;
      const double ordem = item.ordemCarregamento;
      // The second check runs when the first gives false. If either is true, the order is not
      // linked and the run will stop after this route, but the route's other orders are still
      // examined.
      if (PedidoDaEmpresa(vIdRota, vCodigoEmpresa, numeroPedido) || PedidoEmRomaneio(vIdRota, vCodigoEmpresa, numeroPedido)) {
        resultado = false;
        adia(QStringLiteral("Atualização de Ítens Rotas Pendente"));
        continue;
      }
      // A cancelled order is left out with its own log text and does not change the result, so the
      // next route is still processed.
      if (PedidoCancelado(vIdRota, vCodigoEmpresa, numeroPedido, romaneio)) {
        adia(QStringLiteral("O Pedido ") + numeroTexto(numeroPedido) +
             QStringLiteral(" está cancelado e não será vinculado ao Romaneio ") + numeroTexto(romaneio));
        continue;
      }
      // This row is what processaRota counts to decide between commit and rollback. It is written
      // together with the load number on the order below; the two must stay in the same
      // transaction, or an order could be linked on one side and not on the other.
      grava(sql::kInsereRetornoRoteirizadorPedido,
            {{"id_retorno_roteirizador_pedido", Sequence(QStringLiteral("ZORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
             {"id_retorno_roteirizador", idRetorno},
             {"codigo_empresa", double(vCodigoEmpresa)},
             {"placa", placa},
             {"ordem_carregamento", ordem},
             {"sequencial_pedido", numeroPedido}});
      grava(sql::kVinculaPedidoRomaneio, {{"SEQUENCIAL_ROMANEIO", romaneio},
                                          {"USUARIO", zorda::framework::RetornaUsuario()},
                                          {"DATA", zorda::framework::RetornaDataServidor()},
                                          {"SEQUENCIAL_PEDIDO", numeroPedido}});
      adia(QStringLiteral("Atualização de Ítens Rotas Concluído"));
    }
    return resultado;
  } catch (const EAbort&) {
    // Reached when something inside the loop aborts. The entries collected so far are dropped
    // because they speak of links that no longer exist.
    desfaz();
    m_logsRota.clear();
    throw;
  } catch (const std::exception&) {
    desfaz();
    m_logsRota.clear();
    contextoFalha(restResponseStatusCode(), QStringLiteral("obterRotas"), kVazio,
                  QStringLiteral("Atualização de Ítens Rotas Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// ---------------------------------------------------------------- routing cancelled

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(const QString& recurso, double idApi) {
  // Works from vidRetornoRoteirizador, which must be set before the call. The routing is cancelled
  // first and its orders afterwards, and this method updates no local tables itself.
  exibirLog(QStringLiteral("Cancelando Rota..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("cancelarRota"))) Abort();
  const QString roteirizacao = numeroTexto(vidRetornoRoteirizador);
  QString resposta;
  try {
    resposta = executaRest("PUT", trocando(campoRegistro("recurso"), {{":roteiro_integracao_ravex", roteirizacao}}), kVazio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    vStatusCode = 200;
    // Taken from this answer before the orders are cancelled; it becomes the description of the
    // log entry.
    const QString dados = respostas::campoJson(resposta, QStringLiteral("data"));
    // The routing's own entry is written after the orders were cancelled too, so in the log it
    // follows theirs.
    if (cancelarPedido(QStringLiteral("cancelarPedido"), idApi))
      GravaLogIntegracao(recurso, 0, dados, resposta, kVazio, roteirizacao, vStatusCode, idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("cancelarRota"), kVazio,
                  QStringLiteral("Cancelamento da Roteirização Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// Second half of cancelarRota, addressed by the same routing number but through its own resource.
// It returns true or aborts, and the success message for the whole cancellation is shown here.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Cancelando Pedidos..."), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("cancelarPedido"))) Abort();
  const QString roteirizacao = numeroTexto(vidRetornoRoteirizador);
  QString resposta;
  try {
    resposta = executaRest("PUT", trocando(campoRegistro("recurso"), {{":roteiro_integracao_ravex", roteirizacao}}), kVazio);
    if (!sucessoRavex(resposta)) throw Error(resposta);
    vStatusCode = 200;
    exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), corVerde());
    GravaLogIntegracao(recurso, 0, respostas::campoJson(resposta, QStringLiteral("data")), resposta, kVazio, roteirizacao,
                       vStatusCode, idApi);
    return true;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("cancelarPedido"), kVazio,
                  QStringLiteral("Cancelamento da Roteirização Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Atualização do Veículo - ") + resposta +
                  QStringLiteral(", verifique no console de integração"),
              corVermelho());
    Abort();
  }
}

// ---------------------------------------------------------------- sequences

void TF_IntegracaoMonitoramentoViagens::sequenciaViagemRavex(double idApi) {
  // Read again so that an id stored since the screen was opened is seen and the trip is not sent a
  // second time.
  reabre(Q_ViagemFaturada, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_romaneio", vSequencialRomaneio}});
  if (!localizarViagemFaturadaIdentificador(QStringLiteral("localizarViagemFaturadaIdentificador"), idApi)) return;
  const QString viagem = texto(Q_ViagemFaturada, "id_monitoramento");
  // Both an empty id and "0" mean that the trip has not been sent; nulo() alone would take "0" for
  // a valid id.
  if (viagem.isEmpty() || viagem == QLatin1String("0")) {
    if (!enviarViagemFaturada(QStringLiteral("enviarViagemFaturada"), idApi)) return;
  } else {
    exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), corDestaque());
  }
  // Needed because a trip refused by Ravex sets the flag while the sending may still return true.
  if (vErro) return;
  // Brings in the trip id that was just stored; the deliveries' addresses are built from it.
  openQuerys(kMonitoramento);
  for (Q_Entregas.first(); !Q_Entregas.eof(); Q_Entregas.next()) {
    // The methods called below take the order from this member for their updates and logs, so it
    // follows the dataset's row.
    vSequencialPedido = numero(Q_Entregas, "sequencial_pedido");
    const QString pedido = numeroCurto(vSequencialPedido);
    exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, corPreto());
    if (!localizarEntrega(QStringLiteral("localizarEntrega"), idApi)) return;
    exibirLog(QStringLiteral("Enviando Entrega"), corPreto());
    if (!nulo(Q_Entregas, "id_entrega_monitoramento") || vErro) {
      // The conditional covers the whole joined text, since "+" binds tighter than "?:". Order
      // 3701 gives "Entrega do pedido: 3701 já está integrado com Ravex"; order 0 gives the short
      // sentence without a number.
      exibirLog(vSequencialPedido == 0 ? QStringLiteral("Entrega já está integrado com Ravex")
                                       : QStringLiteral("Entrega do pedido: ") + pedido +
                                             QStringLiteral(" já está integrado com Ravex"),
                corDestaque());
    } else {
      exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, corPreto());
      if (!enviarEntrega(QStringLiteral("enviarEntregas"), idApi)) return;
    }
  }
  // Invoices are sent under their deliveries, so none goes out when a delivery was refused.
  if (vErro) return;
  // The invoices are read again after the deliveries stored their ids, because each invoice's
  // address is taken from its own row.
  openQuerys(kMonitoramento);
  exibirLog(QStringLiteral("Enviando Notas Fiscais"), corPreto());
  // The loop depends on enviarNotasFiscais leaving the cursor on the same invoice, although it
  // reopens this dataset inside.
  for (Q_NotasFiscais.first(); !Q_NotasFiscais.eof(); Q_NotasFiscais.next()) {
    const QString nota = QStringLiteral("Nota Fiscal Documento: ") + texto(Q_NotasFiscais, "numero") +
                         QStringLiteral(" Série: ") + texto(Q_NotasFiscais, "serie");
    vSequencialNota = numero(Q_NotasFiscais, "id_nota_fiscal");
    if (nulo(Q_NotasFiscais, "id_monitoramento_nota")) {
      exibirLog(nota, corPreto());
      if (!enviarNotasFiscais(QStringLiteral("enviarNotasFiscais"), idApi)) return;
    } else {
      exibirLog(nota + QStringLiteral(" já está integrado com Ravex"), corDestaque());
      // An invoice that has an id may still have items without one, left by an interrupted or
      // refused sending. They are opened and sent here without sending the invoice again.
      reabreItensNota(vSequencialNota);
      exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), corPreto());
      if (!enviaItensDaNota(idApi)) return;
    }
  }
  exibirLog(QStringLiteral("Notas Fiscal Concluída"), corVerde());
}

// Makes sure the type is registered, then looks for the carrier, and opens the vehicle's row in
// between so that it shows the type's new id.
void TF_IntegracaoMonitoramentoViagens::sequenciaVeiculoRavex(double idApi) {
  reabre(Q_TipoVeiculo, {{"CODIGO_EQUIPAMENTO", vCodigoEquipamento}});
  // Without this test an unknown vehicle would go on as a type with empty members, because a
  // missing row reads as null.
  if (Q_TipoVeiculo.isEmpty()) {
    exibirLog(QStringLiteral("Atenção! Veículo ") + numeroTexto(vCodigoEquipamento) +
                  QStringLiteral(" não encontrado no cadastro de equipamentos."),
              corVermelho());
    return;
  }
  if (nulo(Q_TipoVeiculo, "Id_Integracao_Ravex") && !enviarTipoVeiculo(QStringLiteral("enviarTipoVeiculo"), idApi)) return;
  reabre(Q_Veiculo, {{"CODIGO_EQUIPAMENTO", vCodigoEquipamento}});
  // The flag is a member and would otherwise keep the finding of an earlier run when the vehicle
  // has no tax number and the lookup is skipped.
  vExisteTransportadora = false;
  if (!nulo(Q_Veiculo, "CNPJ_CPF")) {
    if (!localizarTransportadora(QStringLiteral("localizarTransportadora"), idApi)) return;
    if (!vExisteTransportadora) exibirLog(QStringLiteral("Transportadora não localizada"), corDestaque());
  }
  if (!vExisteTransportadora && nulo(Q_Veiculo, "equipamentoId"))
    enviarVeiculoRavex(QStringLiteral("enviarVeiculo"), idApi);
}

// Sends the chosen orders one by one, with what they depend on first: client type, state and city,
// reference point, products, header and items. Steps whose id is already stored are skipped, so a
// run that ended early continues from where it stopped. A step that returns false ends the run for
// the remaining orders too.
void TF_IntegracaoMonitoramentoViagens::sequenciaPedidosRavex(double idApi) {
  // The keys are copied and the query closed before the work begins, so the long run of requests
  // and updates does not depend on an open cursor.
  QList<double> pedidos;
  {
    zorda::data::Query lista(&DataModule_Library->Database1);
    lista.sql().setText(sql::kPedidosClausulaIn);
    lista.open();
    for (lista.first(); !lista.eof(); lista.next()) pedidos << lista.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
  }
  for (const double pedido : pedidos) {
    vSequencialPedido = pedido;
    const QString numeroPedido = numeroTexto(pedido);
    exibirLog(QStringLiteral("Integrando Pedido ") + numeroPedido + QStringLiteral("..."), corPreto());
    openQuerys(kEnviaPedido);
    // Evaluated left to right: the type is sent only when it has no id yet.
    if (nulo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex") &&
        !enviarGrupoReferencia(QStringLiteral("enviarGrupoReferencia"), idApi))
      return;
    // Picks up the type's new id, which the reference point's body needs as grupoReferenciaId.
    openQuerys(kEnviaPedido);
    // A stored city id is taken to mean that the state is settled too, since the city was searched
    // within it. The state is looked up only when both are missing.
    if (nulo(Q_Pedido, "id_cidade_Ravex")) {
      if (nulo(Q_Pedido, "id_uf_ravex")) {
        if (!ObterEstado(QStringLiteral("obterEstado"), idApi)) return;
        // The city is looked up under the state id just stored.
        openQuerys(kEnviaPedido);
      }
      if (!ObterCidade(QStringLiteral("obterCidade"), idApi)) return;
    } else {
      exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), corPreto());
    }
    if (nulo(Q_ValidaClienteRavex, "cliente_integracao_ravex")) {
      // The order is opened again so that the city id just stored is in the row; without it
      // enviarPontoReferencia would abort.
      openQuerys(kEnviaPedido);
      if (!enviarPontoReferencia(QStringLiteral("enviarPontoReferencia"), idApi)) return;
    }
    reabre(Q_ItemPedido, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_pedido", pedido}});
    // A product on two items of the order is sent once.
    QList<double> produtosEnviados;
    for (Q_ItemPedido.first(); !Q_ItemPedido.eof(); Q_ItemPedido.next()) {
      vSequencialProduto = numero(Q_ItemPedido, "sequencial_produto");
      // The open dataset does not show ids stored since it was read, so a repeated product would
      // still look unsent. With items for products 10, 10 and 12, the list makes the second 10 be
      // skipped and two products are sent.
      if (!nulo(Q_ItemPedido, "prod_integracao_ravex") || produtosEnviados.contains(vSequencialProduto)) continue;
      if (!enviarProdutos(QStringLiteral("enviarProdutos"), idApi)) return;
      produtosEnviados << vSequencialProduto;
    }
    // Brings the reference point's id into the order's row before the header is built.
    openQuerys(kEnviaPedido);
    if (nulo(Q_Pedido, "ped_integracao_ravex") && !enviarPedido(QStringLiteral("enviarPedido"), idApi)) return;
    // Read again so that the rows carry the product ids and the order id that the items' requests
    // use.
    reabre(Q_ItemPedido, {{"codigo_empresa", double(vCodigoEmpresa)}, {"sequencial_pedido", pedido}});
    int contador = 0;
    for (Q_ItemPedido.first(); !Q_ItemPedido.eof(); Q_ItemPedido.next()) {
      vSequencialItemPedido = numero(Q_ItemPedido, "sequencial_item_pedido");
      if (nulo(Q_ItemPedido, "item_integracao_ravex") && !enviarItensPedido(QStringLiteral("enviarItensPedido"), idApi))
        return;
      // Counts items sent now and items that already had an id. A failed item does not reach this
      // line, because the method has returned.
      ++contador;
    }
    // The order counts as integrated when the items gone through match the total the dataset
    // reports. An order without items compares 0 with 0 and is registered as well.
    if (contador == int(numero(Q_ItemPedido, "total_registro"))) {
      reabre(Q_PedidoIntegracao, {{"sequencial_pedido", pedido}});
      if (!Q_PedidoIntegracao.isEmpty()) {
        // A control row already at "E" is left untouched, one in another state is updated, and an
        // order without a row gets a new one.
        if (texto(Q_PedidoIntegracao, "situacao_integracao") != QLatin1String("E"))
          grava(sql::kAtualizaPedidoIntegracao,
                {{"id_pedido_integracao", numero(Q_PedidoIntegracao, "id_pedido_integracao")}});
      } else {
        grava(sql::kInserePedidoIntegracao,
              {{"id_pedido_integracao", Sequence(QStringLiteral("ZORDA_VEN.SQ_PEDIDO_INTEGRACAO"))},
               {"sequencial_pedido", pedido}});
      }
      exibirLog(QStringLiteral("Pedido ") + numeroPedido + QStringLiteral(" integrado com sucesso..."), corVerde());
    }
    exibirLog(QStringLiteral("...................................."), corPreto());
  }
}

}  // namespace zorda::transport::integrations

// ---------------------------------------------------------------- demo launcher

namespace zorda::transport::integrations {

namespace {

// The route-planning orders screen is not part of this system: this entry stands in for it on the
// Ravex demo company, choosing the vehicle, the routing to cancel and the orders to send (key 1 of
// ZORDA.CLAUSULA_IN), and shows the four routing buttons.
const zorda::ui::ScreenRegistration registroRoteirizacao(
    {QStringLiteral("TF_IntegracaoMonitoramentoViagens (Roteirização Ravex)"),
     {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("CODIGO_EQUIPAMENTO"),
      QStringLiteral("ID_RETORNO_ROTEIRIZADOR")},
     {QStringLiteral("7"), QStringLiteral("3701"), QStringLiteral("3701"), QStringLiteral("3701")},
     [](const QStringList& k) {
       // The four keys arrive in the order of the names above: company, load, vehicle and routing.
       zorda::data::Query clausula(&DataModule_Library->Database1);
       // The list under key 1 is emptied first, so orders chosen by an earlier opening are not
       // sent again with the new ones.
       clausula.sql().setText(QStringLiteral("DELETE FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1"));
       clausula.execSql();
       // Chooses the company's orders that are in no load and not cancelled. NVL is needed because
       // comparing a NULL SITUACAO with 'C' is not true in SQL, and such orders would drop out of
       // the list.
       clausula.sql().setText(QStringLiteral(
           "INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) SELECT 1, SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO"
           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND SEQUENCIAL_ROMANEIO IS NULL AND NVL(SITUACAO, ' ') <> 'C'"));
       clausula.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(zorda::ui::screenKeyNumber(k[0]));
       clausula.execSql();
       auto* f = zorda::ui::create<TF_IntegracaoMonitoramentoViagens>(TApplication::current());
       // The keys are set before the screen is shown, because the sequences behind the buttons
       // read them from these members.
       f->vCodigoEmpresa = int(zorda::ui::screenKeyNumber(k[0]));
       f->vSequencialRomaneio = zorda::ui::screenKeyNumber(k[1]);
       f->vCodigoEquipamento = zorda::ui::screenKeyNumber(k[2]);
       f->vidRetornoRoteirizador = zorda::ui::screenKeyNumber(k[3]);
       for (TButton* b : {f->btnEnviaCarga, f->btnEnviaPedidos, f->btnProcessaRetorno, f->btnCancelaRota}) b->setVisible(true);
       // Shows the form and frees it on closing, so the pointer must not be used after this call.
       zorda::ui::showModalAndFree(f);
     }});

}  // namespace

}  // namespace zorda::transport::integrations
