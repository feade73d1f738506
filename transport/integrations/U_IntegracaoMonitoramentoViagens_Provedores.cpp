// The provider operations of the trip-monitoring screen: the common frame of a call, the
// authentication step, PathFind's load confirmation and trip release, Trafegus' registry look-ups,
// inserts and updates, its trip registration and the trip status changes.
#include "framework/DataModule_Library.h"
#include "platform/net/httpclient.h"
#include "platform/net/json.h"
#include "platform/net/oauth2.h"
#include "platform/ui/component.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Respostas.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_p.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_sql.h"

#include <QDateTime>
#include <QUrl>

namespace zorda::transport::integrations {

using namespace zorda::ui;
using zorda::framework::DataModule_Library;
using zorda::net::JsonValue;

namespace {

const QString kMascara = QStringLiteral("********");

// Texts of the request bodies: a decimal shown with a comma goes with a point (first comma only).
QString decimal(QString texto) {
  const int i = texto.indexOf(u',');
  if (i >= 0) texto[i] = u'.';
  return texto;
}

// The status-change body of a Trafegus trip, as the peer expects it (a leading blank included).
QString corpoStatusViagem(int novoStatus) {
  return QStringLiteral(" {\"status_viagem\":{\"id_novo_status\":%1}}").arg(novoStatus);
}

// Local time with milliseconds and the local offset from UTC.
QString isoComFuso(const QDateTime& t) {
  const int offset = t.offsetFromUtc();
  const int minutos = std::abs(offset) / 60;
  return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + (offset < 0 ? u'-' : u'+') +
         QStringLiteral("%1:%2").arg(minutos / 60, 2, 10, QLatin1Char('0')).arg(minutos % 60, 2, 10, QLatin1Char('0'));
}

// JSON written with indentation (four blanks a level), members in their order.
void escreveIndentado(const JsonValue& v, QString& out, int nivel) {
  const QString recuo(4 * (nivel + 1), u' ');
  const QString fecha(4 * nivel, u' ');
  if (v.isObject()) {
    if (v.members().empty()) {
      out += QStringLiteral("{}");
      return;
    }
    out += QStringLiteral("{\n");
    bool primeiro = true;
    for (const auto& [nome, valor] : v.members()) {
      if (!primeiro) out += QStringLiteral(",\n");
      primeiro = false;
      out += recuo + JsonValue(nome).toText() + QStringLiteral(": ");
      escreveIndentado(valor, out, nivel + 1);
    }
    out += u'\n' + fecha + u'}';
  } else if (v.isArray()) {
    if (v.items().empty()) {
      out += QStringLiteral("[]");
      return;
    }
    out += QStringLiteral("[\n");
    bool primeiro = true;
    for (const JsonValue& item : v.items()) {
      if (!primeiro) out += QStringLiteral(",\n");
      primeiro = false;
      out += recuo;
      escreveIndentado(item, out, nivel + 1);
    }
    out += u'\n' + fecha + u']';
  } else {
    out += v.toText();
  }
}

QString indentado(const JsonValue& v) {
  QString out;
  escreveIndentado(v, out, 0);
  return out;
}

QString texto(const zorda::data::Query& q, const char* coluna) {
  return q.fieldByName(QString::fromLatin1(coluna)).asString();
}

void reabre(zorda::data::Query& q, int empresa, double romaneio) {
  q.close();
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(empresa);
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q.open();
}

}  // namespace

// ---------------------------------------------------------------- the common frame

QString TF_IntegracaoMonitoramentoViagens::campoRegistro(const char* coluna) const {
  if (!Q_ParametrosIntegracao.isActive() || Q_ParametrosIntegracao.isEmpty()) return QString();
  return Q_ParametrosIntegracao.fieldByName(QString::fromLatin1(coluna)).asString();
}

void TF_IntegracaoMonitoramentoViagens::contextoFalha(int statusCode, const QString& recurso, const QString& envio,
                                                      const QString& identificador) {
  vStatusCode = statusCode;
  vRecurso = recurso;
  vJsonEnvio = envio;
  vIdentificador = identificador;
}

bool TF_IntegracaoMonitoramentoViagens::verificaRecurso(const QString& recurso, double idApi,
                                                        const QString& recursoContexto) {
  abreParametrosIntegracao(recurso, idApi);
  bool ok = true;
  if (campoRegistro("usuario").isEmpty() || campoRegistro("senha").isEmpty()) {
    contextoFalha(999, recursoContexto, QString(), QStringLiteral("Autenticação Pendente"));
    exibirLog(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), corVermelho());
    ok = false;
  }
  if (campoRegistro("nome_recurso") != recurso.toUpper()) {
    contextoFalha(999, recursoContexto, QString(), QStringLiteral("Recurso Pendente"));
    exibirLog(QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ") +
                  numeroTexto(idApi) + QStringLiteral(", verifique no console de Integração."),
              corVermelho());
    ok = false;
  }
  return ok;
}

// Values typed into the database (plates, tax numbers, ids) go into an address as one
// percent-encoded path segment: they can never change the resource called.
QString TF_IntegracaoMonitoramentoViagens::enderecoCom(const QString& valor) const {
  return campoRegistro("recurso") + QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

QString TF_IntegracaoMonitoramentoViagens::enderecoTrocando(const QString& marcador, const QString& valor) const {
  QString endereco = campoRegistro("recurso");
  endereco.replace(marcador, QString::fromLatin1(QUrl::toPercentEncoding(valor)));
  return endereco;
}

void TF_IntegracaoMonitoramentoViagens::gravaStatusMonitoramento(int status) {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql::kStatusMonitoramento);
  q.paramByName(QStringLiteral("status_monitoramento")).setAsString(QString::number(status));
  q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
  q.execSql();
}

void TF_IntegracaoMonitoramentoViagens::reabreRomaneio() {
  reabre(Q_Romaneio, vCodigoEmpresa, vSequencialRomaneio);
}

// ---------------------------------------------------------------- authentication

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(const QString& recurso, double idApi) {
  bool resultado = true;
  exibirLog(QStringLiteral("Executando Autenticação"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("Authenticate"))) {
    resultado = false;
    vErro = true;
  }
  if (vErro) Abort();
  Componentes& c = *m_componentes;
  const QString layout = layoutIntegracao();
  if (layout == QLatin1String("P") || layout == QLatin1String("X")) {
    Q_ValidaToken.close();
    Q_ValidaToken.paramByName(QStringLiteral("nome_recurso")).setAsString(recurso);
    Q_ValidaToken.paramByName(QStringLiteral("id_integracao_api")).setAsFloat(idApi);
    Q_ValidaToken.open();
    const QString tokenGuardado = Q_ValidaToken.isEmpty() ? QString() : texto(Q_ValidaToken, "token");
    // A token without a pointer (so without validade_token) is never trusted.
    const QDateTime validade = Q_ValidaToken.isEmpty()
                                   ? QDateTime()
                                   : QDateTime::fromString(texto(Q_ValidaToken, "validade_token"),
                                                           QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const QDateTime agora = QDateTime::currentDateTime();
    const QDateTime agoraSegundos = agora.addMSecs(-agora.time().msec());
    if (!tokenGuardado.isEmpty() && validade.isValid() && agoraSegundos <= validade) {
      accessToken = tokenGuardado;
    } else {
      QString envio, resposta;
      try {
        if (layout == QLatin1String("P")) {
          JsonValue login = JsonValue::object();
          login.insert(QStringLiteral("operationCode"), campoRegistro("operador"));
          login.insert(QStringLiteral("userCode"), campoRegistro("usuario"));
          login.insert(QStringLiteral("uuid"), campoRegistro("senha"));
          envio = login.toText();
          c.bearer.clear();
          c.basicUser.clear();
          resposta = executaRest("POST", campoRegistro("recurso"), envio);
          accessToken = respostas::campoTopo(resposta, QStringLiteral("token"));
        } else {
          envio = QStringLiteral("{}");
          zorda::net::OAuth2PasswordGrant grant;
          grant.tokenUrl = QUrl(campoRegistro("recurso"));
          grant.username = campoRegistro("usuario");
          grant.password = campoRegistro("senha");
          c.restResponse = zorda::net::HttpResponse();
          const zorda::net::OAuth2Result r = zorda::net::requestPasswordGrant(c.restClient(), grant);
          c.restResponse = r.response;
          resposta = r.response.text();
          accessToken = respostas::campoTopo(resposta, QStringLiteral("access_token"));
        }
        if (accessToken.isEmpty()) throw Error(QStringLiteral("token ausente na resposta"));
        zorda::data::Query u(&DataModule_Library->Database1);
        u.sql().setText(sql::kAtualizaToken);
        u.paramByName(QStringLiteral("token")).setAsString(accessToken);
        u.paramByName(QStringLiteral("id_integracao_api")).setAsFloat(campoRegistro("id_integracao_api").toDouble());
        u.execSql();
        GravaLogIntegracao(recurso, 0, QStringLiteral("Atualização Token"), resposta, envio,
                           numeroTexto(vSequencialRomaneio), restResponseStatusCode(), idApi);
      } catch (const std::exception&) {
        // The stored token and the pointer stay as they were: the next action asks again.
        accessToken.clear();
        contextoFalha(restResponseStatusCode(), QStringLiteral("Authenticate"), mascaraCredenciais(envio),
                      QStringLiteral("Validação Token Pendente"));
        exibirLog(QStringLiteral("Erro ao executar ") + mascaraCredenciais(resposta), corVermelho());
        resultado = false;
        vErro = true;
        GravaLogIntegracao(recurso, 0, QStringLiteral("Atualização Token Falha"), resposta, envio,
                           numeroTexto(vSequencialRomaneio), 999, idApi);
      }
    }
    c.basicUser.clear();
    c.basicSenha.clear();
    c.bearer = accessToken;
  } else if (layout == QLatin1String("T")) {
    c.bearer.clear();
    c.basicUser = campoRegistro("usuario");
    c.basicSenha = campoRegistro("senha");
  }
  return resultado;
}

// ---------------------------------------------------------------- PathFind

bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Carregamento dos Pedidos"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("confirmarCarregamento"))) Abort();
  JsonValue rota = JsonValue::object();
  JsonValue pois = JsonValue::array();
  if (Q_ValidaRotaMonitoramentoPOI.isActive() && !Q_ValidaRotaMonitoramentoPOI.isEmpty()) {
    Q_ValidaRotaMonitoramentoPOI.first();
    rota.insert(QStringLiteral("idRoute"), texto(Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_id"));
    for (; !Q_ValidaRotaMonitoramentoPOI.eof(); Q_ValidaRotaMonitoramentoPOI.next())
      pois.append(texto(Q_ValidaRotaMonitoramentoPOI, "rota_monitoramento_poi"));
  }
  rota.insert(QStringLiteral("pois"), pois);
  JsonValue corpo = JsonValue::array();
  corpo.append(rota);
  const QString envio = corpo.toText();
  QString resposta;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    if (restResponseStatusCode() != 200) throw Error(resposta);
    vStatusCode = 200;
    gravaStatusMonitoramento(1);
    GravaLogIntegracao(recurso, 0, QStringLiteral("Confirmação de Careregamento Concluído"), resposta, envio,
                       numeroTexto(vSequencialRomaneio), vStatusCode, idApi);
    exibirLog(QStringLiteral("Carregamento de Pedidos confirmado"), corVerde());
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("confirmarCarregamento"), envio,
                  QStringLiteral("Confirmação de Careregamento Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Liberação de Viagem"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("liberarViagem"))) Abort();
  Q_Romaneio.first();
  const QString endereco =
      enderecoTrocando(QStringLiteral(":idRoute"),
                       Q_Romaneio.isEmpty() ? QStringLiteral("0") : texto(Q_Romaneio, "rota_monitoramento_id"));
  QString resposta;
  try {
    resposta = executaRest("POST", endereco, QStringLiteral("{}"));
    // Release is asynchronous: only 202 says it was accepted; a 200 is not taken as a release.
    if (restResponseStatusCode() != 202) throw Error(resposta);
    vStatusCode = 202;
    gravaStatusMonitoramento(2);
    exibirLog(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                             "Liberada pelo sistema de monitoramento"),
              corDestaque());
    GravaLogIntegracao(recurso, 0, QStringLiteral("Liberação de Viagem Concluído"), resposta, endereco,
                       numeroTexto(vSequencialRomaneio), vStatusCode, idApi);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("confirmarCarregamento"),
                  QStringLiteral("Apenas url: ") + endereco, QStringLiteral("Liberação de Viagem Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + resposta, corVermelho());
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Consultando Liberação de Viagem"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("ConsultarLiberacaoViagem"))) Abort();
  Q_Romaneio.first();
  const QString endereco =
      enderecoTrocando(QStringLiteral(":idRoute"),
                       Q_Romaneio.isEmpty() ? QStringLiteral("0") : texto(Q_Romaneio, "rota_monitoramento_id"));
  QString resposta;
  try {
    resposta = executaRest("GET", endereco, QStringLiteral("{}"));
    // Judged by "status" whatever the HTTP status; an answer without it is a failure.
    if (!respostas::temCampoTopo(resposta, QStringLiteral("status"))) throw Error(resposta);
    if (respostas::campoTopo(resposta, QStringLiteral("status")) == QLatin1String("DONE")) {
      vStatusCode = restResponseStatusCode();
      gravaStatusMonitoramento(3);
      exibirLog(QStringLiteral("Processo de Liberação de Viagem Concluído"), corVerde());
      GravaLogIntegracao(recurso, 0, QStringLiteral("Processo de Liberação de Viagem Concluído"), resposta, endereco,
                         numeroTexto(vSequencialRomaneio), vStatusCode, idApi);
    } else {
      exibirLog(QStringLiteral("Processo de Liberação Viagem pendente no Pathfind"), corDestaque());
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("confirmarCarregamento"),
                  QStringLiteral("Apenas url: ") + endereco,
                  QStringLiteral("Processo de Liberação de Viagem Pendente"));
    exibirLog(QStringLiteral("Atenção! Falha na Liberação da Viagem - ") + resposta, corVermelho());
    Abort();
  }
}

// ---------------------------------------------------------------- Trafegus registry

// What tells the four registries apart (vehicle, driver, delivery assistant, carrier).
struct TF_IntegracaoMonitoramentoViagens::Cadastro {
  enum class Guarda { Nada, Veiculo, Pessoa };
  QString recursoBusca;  // failure context of the look-up
  QString progressoBusca, encontrado, naoEncontrado;
  QColor corEncontrado, corNaoEncontrado;
  QString valorBusca;  // appended to the address
  QString rotuloBusca, chaveBusca;
  bool logBuscaSempre = false;  // the look-up log after every answer that passes the status check
  Guarda guarda = Guarda::Nada;
  QString idEntidade;                  // the person's entity (driver, delivery assistant)
  bool codigoTopo = false;             // the code stored is the top-level "codigo"
  bool msgRetorno = true;              // vMsgRetorno written
  bool chamaResourceComoErro = false;  // a missing resource raises its text instead of aborting
  QString envioFalhaBusca, falhaBusca;
  // The insert
  QString recursoInsercao, progressoInsercao, membroCodigo, sucesso, rotuloInsercao, chaveInsercao;
  QString recursoFalhaInsercao, falhaInsercao;
  bool logInsercaoSempre = false, erroComoJson = true, marcaErro = true, log999 = true;
  QString embrulho;  // the member holding the one-element array
  JsonValue objeto;
  // The update (no action calls it)
  QString progressoAtualizacao, progressoAtualizacao2, recursoAtualizacao, falhaAtualizacao, valorAtualizacao;
  QString membroAtualizacao, rotuloAtualizacao, chaveAtualizacao;
  bool codigoAtualizacaoTopo = true;
};

TF_IntegracaoMonitoramentoViagens::Cadastro TF_IntegracaoMonitoramentoViagens::cadastroVeiculo() const {
  Cadastro c;
  const QString placa = Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "placa_veiculo");
  const QString romaneio = numeroTexto(vSequencialRomaneio);
  c.recursoBusca = QStringLiteral("BuscarVeiculo");
  c.progressoBusca = QStringLiteral("Buscando veículo");
  c.encontrado = QStringLiteral("Veículo encontrado, iniciando atualização do veículo");
  c.corEncontrado = corVerde();
  c.naoEncontrado = QStringLiteral("Veículo não encontrado, iniciando inclusão do veículo");
  c.corNaoEncontrado = corPreto();
  c.valorBusca = placa;
  c.rotuloBusca = QStringLiteral("BuscarVeiculo Placa: ") + placa;
  c.chaveBusca = romaneio;
  c.guarda = Cadastro::Guarda::Veiculo;
  c.falhaBusca = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
  c.recursoInsercao = QStringLiteral("EnviarVeiculo");
  c.progressoInsercao = QStringLiteral("Enviando veículo");
  c.membroCodigo = QStringLiteral("codigo_veiculo");
  c.sucesso = QStringLiteral("Veículo enviado com sucesso!");
  c.rotuloInsercao = QStringLiteral("EnviarVeiculo Placa: ") + placa;
  c.chaveInsercao = romaneio;
  c.recursoFalhaInsercao = QStringLiteral("BuscarVeiculo");
  c.falhaInsercao = QStringLiteral("Atenção! Falha no Envio de Veículo - ");
  c.log999 = false;
  c.embrulho = QStringLiteral("veiculo");
  c.objeto = JsonValue::object();
  c.objeto.insert(QStringLiteral("placa"), placa);
  c.objeto.insert(QStringLiteral("tipo_veiculo"), Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "tipo_rodado"));
  c.progressoAtualizacao = c.progressoAtualizacao2 = QStringLiteral("Atualizando veículo");
  c.recursoAtualizacao = QStringLiteral("AtualizarVeiculo");
  c.falhaAtualizacao = QStringLiteral("Atenção! Falha na Busca de Veículo - ");
  c.valorAtualizacao = placa;
  c.membroAtualizacao = QStringLiteral("codigo");
  c.codigoAtualizacaoTopo = false;
  c.rotuloAtualizacao = placa;
  c.chaveAtualizacao = romaneio;
  return c;
}

TF_IntegracaoMonitoramentoViagens::Cadastro TF_IntegracaoMonitoramentoViagens::cadastroMotorista() const {
  Cadastro c;
  const QString romaneio = numeroTexto(vSequencialRomaneio);
  const QString cpf = Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "cpf_cnpj_motorista");
  c.recursoBusca = QStringLiteral("BuscarMotorista");
  c.progressoBusca = QStringLiteral("Buscando motorista");
  c.encontrado = QStringLiteral("Motorista encontrado, iniciando atualização do motorista");
  c.corEncontrado = corVerde();
  c.naoEncontrado = QStringLiteral("Motorista não encontrado, iniciando inclusão do motorista");
  c.corNaoEncontrado = corPreto();
  c.valorBusca = cpf;
  c.rotuloBusca = QStringLiteral("BuscarMotorista Romaneio: ") + romaneio;
  c.idEntidade = Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "id_entidade_motorista");
  c.chaveBusca = c.idEntidade;
  c.guarda = Cadastro::Guarda::Pessoa;
  c.chamaResourceComoErro = true;
  c.falhaBusca = QStringLiteral("Atenção! Falha na Busca de Motorista - ");
  c.recursoInsercao = QStringLiteral("EnviarMotorista");
  c.progressoInsercao = QStringLiteral("Enviando Motorista");
  c.membroCodigo = QStringLiteral("codigo_motorista");
  c.sucesso = QStringLiteral("Motorista enviado com sucesso!");
  c.rotuloInsercao = QStringLiteral("EnviarMotorista Romaneio: ") + romaneio;
  c.chaveInsercao = c.idEntidade;
  c.recursoFalhaInsercao = QStringLiteral("EnviarMotorista");
  c.falhaInsercao = QStringLiteral("Atenção! Falha no Envio do Motorista - ");
  c.embrulho = QStringLiteral("motorista");
  c.objeto = JsonValue::object();
  c.objeto.insert(QStringLiteral("cpf_motorista"), cpf);
  c.objeto.insert(QStringLiteral("nome"), Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "nome"));
  c.progressoAtualizacao = c.progressoAtualizacao2 = QStringLiteral("Atualizando motorista");
  c.recursoAtualizacao = QStringLiteral("AtualizarMotorista");
  c.falhaAtualizacao = QStringLiteral("Atenção! Falha na Atualização do Motorista - ");
  c.valorAtualizacao = Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "id_motorista_trafegus");
  c.membroAtualizacao = QStringLiteral("codigo");
  c.rotuloAtualizacao = romaneio;
  c.chaveAtualizacao = c.idEntidade;
  return c;
}

TF_IntegracaoMonitoramentoViagens::Cadastro TF_IntegracaoMonitoramentoViagens::cadastroAjudante() const {
  Cadastro c;
  const QString romaneio = numeroTexto(vSequencialRomaneio);
  const bool vazio = !Q_BuscaAjudanteRomaneio.isActive() || Q_BuscaAjudanteRomaneio.isEmpty();
  const QString cpf = vazio ? QString() : texto(Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador");
  c.recursoBusca = QStringLiteral("BuscarAjudante");
  c.progressoBusca = QStringLiteral("Buscando Ajudante");
  c.encontrado = QStringLiteral("Ajudante encontrado, iniciando atualização do ajudante");
  c.corEncontrado = corPreto();
  c.naoEncontrado = QStringLiteral("Ajudante não encontrado, iniciando inclusão do ajudante");
  c.corNaoEncontrado = corVerde();
  c.valorBusca = cpf;
  c.rotuloBusca = QStringLiteral("BuscarAjudante Romaneio:") + romaneio;
  c.idEntidade = vazio ? QString() : texto(Q_BuscaAjudanteRomaneio, "id_entidade_entregador");
  c.chaveBusca = c.idEntidade;
  c.logBuscaSempre = true;
  c.guarda = Cadastro::Guarda::Pessoa;
  c.codigoTopo = true;
  c.msgRetorno = false;
  c.envioFalhaBusca = QStringLiteral("{}");
  c.falhaBusca = QStringLiteral("Atenção! Falha na Busca do Ajudante - ");
  c.recursoInsercao = QStringLiteral("EnviarAjudante");
  c.progressoInsercao = QStringLiteral("Enviando ajudante");
  c.membroCodigo = QStringLiteral("codigo_embarcador");
  c.sucesso = QStringLiteral("Ajudante enviado com sucesso!");
  c.rotuloInsercao = QStringLiteral("EnviarAjudante Romaneio: ") + romaneio;
  c.chaveInsercao = c.idEntidade;
  c.recursoFalhaInsercao = QStringLiteral("EnviarAjudante");
  c.falhaInsercao = QStringLiteral("Atenção! Falha no Envio do Ajudante - ");
  c.logInsercaoSempre = true;
  c.erroComoJson = false;
  c.marcaErro = false;
  c.embrulho = QStringLiteral("ajudante");
  c.objeto = JsonValue::object();
  c.objeto.insert(QStringLiteral("cpf_ajudante"), cpf);
  c.objeto.insert(QStringLiteral("nome"), vazio ? QString() : texto(Q_BuscaAjudanteRomaneio, "entregador_nome"));
  c.progressoAtualizacao = QStringLiteral("Atualizando judante");
  c.progressoAtualizacao2 = QStringLiteral("Atualizando motorista");
  c.recursoAtualizacao = QStringLiteral("AtualizarAjudante");
  c.falhaAtualizacao = QStringLiteral("Atenção! Falha na Atualização do Ajudante - ");
  c.valorAtualizacao = cpf;
  c.membroAtualizacao = QStringLiteral("codigo_embarcador");
  c.rotuloAtualizacao = romaneio;
  c.chaveAtualizacao = c.idEntidade;
  return c;
}

TF_IntegracaoMonitoramentoViagens::Cadastro TF_IntegracaoMonitoramentoViagens::cadastroTransportador() const {
  Cadastro c;
  const QString romaneio = numeroTexto(vSequencialRomaneio);
  const bool vazio = !Q_InserirViagemTrafegus.isActive() || Q_InserirViagemTrafegus.isEmpty();
  const QString documento = vazio ? QString() : texto(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
  const QString razao = vazio ? QString() : texto(Q_InserirViagemTrafegus, "RAZAO_SOCIAL");
  c.recursoBusca = QStringLiteral("BuscarTransportador");
  c.progressoBusca = QStringLiteral("Buscando Transportador");
  c.encontrado = QStringLiteral("Transportador encontrado");
  c.corEncontrado = corVerde();
  c.naoEncontrado = QStringLiteral("Transportador não encontrado, iniciando inclusão do transportador");
  c.corNaoEncontrado = corVerde();
  c.valorBusca = documento;
  c.rotuloBusca = QStringLiteral("BuscarTransportador Romaneio: ") + romaneio;
  c.chaveBusca = documento;
  c.envioFalhaBusca = QStringLiteral("{}");
  c.falhaBusca = QStringLiteral("Atenção! Falha na Busca do Transportador - ");
  c.recursoInsercao = QStringLiteral("EnviarTransportador");
  c.progressoInsercao = QStringLiteral("Enviando Transportador");
  c.membroCodigo = QStringLiteral("codigo_transportador");
  c.sucesso = QStringLiteral("Transportador enviado com sucesso!");
  c.rotuloInsercao = QStringLiteral("EnviarTransportador Romaneio: ") + romaneio;
  c.chaveInsercao = documento;
  c.recursoFalhaInsercao = QStringLiteral("EnviarTransportador");
  c.falhaInsercao = QStringLiteral("Atenção! Falha no Envio do Transportador - ");
  c.erroComoJson = false;
  c.embrulho = QStringLiteral("transportador");
  c.objeto = JsonValue::object();
  c.objeto.insert(QStringLiteral("documento_transportador"), documento);
  c.objeto.insert(QStringLiteral("tipo_pessoa"), QStringLiteral("pjur"));
  c.objeto.insert(QStringLiteral("nome"), razao);
  c.objeto.insert(QStringLiteral("razao_social"), razao);
  return c;
}

namespace {

// Stores a Trafegus code on the vehicle or on the person's employee row. An absent code leaves
// the stored one as it is.
void guardaCodigo(bool veiculo, const QString& codigo, const QString& chave) {
  if (codigo.isEmpty() || chave.isEmpty()) return;
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(veiculo ? sql::kVeiculoTrafegus : sql::kMotoristaTrafegus);
  q.paramByName(QStringLiteral("codigo")).setAsString(codigo);
  q.paramByName(veiculo ? QStringLiteral("codigo_equipamento") : QStringLiteral("id_entidade")).setAsString(chave);
  q.execSql();
}

}  // namespace

bool TF_IntegracaoMonitoramentoViagens::buscaCadastro(const Cadastro& c, const QString& recurso, double idApi) {
  exibirLog(c.progressoBusca, corPreto());
  // Both checks run, as in every operation: a resource missing from the registry is named.
  abreParametrosIntegracao(recurso, idApi);
  bool ok = true;
  if (campoRegistro("usuario").isEmpty() || campoRegistro("senha").isEmpty()) {
    contextoFalha(999, c.recursoBusca, QString(), QStringLiteral("Autenticação Pendente"));
    exibirLog(QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"), corVermelho());
    ok = false;
  }
  if (campoRegistro("nome_recurso") != recurso.toUpper()) {
    contextoFalha(999, c.recursoBusca, QString(), QStringLiteral("Recurso Pendente"));
    const QString texto = QStringLiteral("Atenção, recurso ") + recurso + QStringLiteral(" não parametrizado na API ") +
                          numeroTexto(idApi) + QStringLiteral(", verifique no console de Integração.");
    if (c.chamaResourceComoErro) throw Error(texto);
    exibirLog(texto, corVermelho());
    ok = false;
  }
  if (!ok) Abort();
  const QString endereco = enderecoCom(c.valorBusca);
  if (c.msgRetorno) vMsgRetorno.clear();
  QString resposta, codigo;
  try {
    resposta = executaRest("GET", endereco, QStringLiteral("{}"));
    ValidaStatusCode(restResponseStatusCode());
    if (c.logBuscaSempre)
      GravaLogIntegracao(recurso, 2, c.rotuloBusca, resposta, endereco, c.chaveBusca, restResponseStatusCode(), idApi);
    codigo = getCamposJsonString(resposta, QStringLiteral("codigo"));
    if (!codigo.isEmpty()) {
      if (c.guarda == Cadastro::Guarda::Veiculo)
        guardaCodigo(true, codigo, texto(Q_Romaneio, "codigo_veiculo"));
      else if (c.guarda == Cadastro::Guarda::Pessoa)
        guardaCodigo(false, c.codigoTopo ? respostas::campoTopo(resposta, QStringLiteral("codigo")) : codigo,
                     c.idEntidade);
      exibirLog(c.encontrado, c.corEncontrado);
      if (c.msgRetorno) vMsgRetorno = QStringLiteral("Sucesso");
      if (!c.logBuscaSempre)
        GravaLogIntegracao(recurso, 2, c.rotuloBusca, resposta, endereco, c.chaveBusca, restResponseStatusCode(),
                           idApi);
      return true;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), c.recursoBusca, c.envioFalhaBusca, c.rotuloBusca);
    if (c.msgRetorno) vMsgRetorno = QStringLiteral("Falha");
    exibirLog(c.falhaBusca + resposta, corVermelho());
    throw;
  }
  exibirLog(c.naoEncontrado, c.corNaoEncontrado);
  const bool inserido = enviaCadastro(c, c.recursoInsercao, idApi);
  return c.guarda == Cadastro::Guarda::Veiculo ? inserido : true;
}

bool TF_IntegracaoMonitoramentoViagens::enviaCadastro(const Cadastro& c, const QString& recurso, double idApi) {
  exibirLog(c.progressoInsercao, corPreto());
  if (!verificaRecurso(recurso, idApi, c.recursoFalhaInsercao)) Abort();
  JsonValue lista = JsonValue::array();
  lista.append(c.objeto);
  JsonValue corpo = JsonValue::object();
  corpo.insert(c.embrulho, lista);
  const QString envio = corpo.toText();
  if (c.msgRetorno) vMsgRetorno.clear();
  QString resposta;
  auto textoErro = [&] {
    return c.erroComoJson ? respostas::textoMembro(resposta, QStringLiteral("error"))
                          : getCamposJsonString(resposta, QStringLiteral("error"));
  };
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    const int status = restResponseStatusCode();
    if (c.logInsercaoSempre)
      GravaLogIntegracao(recurso, 0, c.rotuloInsercao, resposta, envio, c.chaveInsercao, status, idApi);
    const QString codigo = getCamposJsonString(resposta, c.membroCodigo);
    if (!codigo.isEmpty()) {
      if (c.guarda == Cadastro::Guarda::Veiculo)
        guardaCodigo(true, codigo, texto(Q_Romaneio, "codigo_veiculo"));
      else if (c.guarda == Cadastro::Guarda::Pessoa)
        guardaCodigo(false, codigo, c.idEntidade);
      if (c.msgRetorno) vMsgRetorno = QStringLiteral("Sucesso");
      exibirLog(c.sucesso, corVerde());
      if (!c.logInsercaoSempre)
        GravaLogIntegracao(recurso, 0, c.rotuloInsercao, resposta, envio, c.chaveInsercao, status, idApi);
      return true;
    }
    // Refused: never taken as registered.
    exibirLog(QStringLiteral("Falha! ") + textoErro(), corVermelho());
    if (c.marcaErro) vErro = true;
    if (c.msgRetorno) vMsgRetorno = QStringLiteral("Falha");
    if (c.log999) GravaLogIntegracao(recurso, 0, c.rotuloInsercao, resposta, envio, c.chaveInsercao, 999, idApi);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), c.recursoFalhaInsercao, envio, c.rotuloInsercao);
    if (c.msgRetorno) vMsgRetorno = QStringLiteral("Falha");
    exibirLog(c.falhaInsercao + textoErro(), corVermelho());
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::atualizaCadastro(const Cadastro& c, const QString& recurso, double idApi) {
  exibirLog(c.progressoAtualizacao, corPreto());
  if (!verificaRecurso(recurso, idApi, c.recursoAtualizacao)) Abort();
  const QString envio = c.objeto.toText();
  QString resposta;
  try {
    resposta = executaRest("PUT", enderecoCom(c.valorAtualizacao), envio);
    if (restResponseStatusCode() == 200) {
      exibirLog(c.progressoAtualizacao2, corPreto());
      const QString codigo = c.codigoAtualizacaoTopo ? respostas::campoTopo(resposta, c.membroAtualizacao)
                                                     : getCamposJsonString(resposta, c.membroAtualizacao);
      if (c.guarda == Cadastro::Guarda::Veiculo)
        guardaCodigo(true, codigo, texto(Q_Romaneio, "codigo_veiculo"));
      else
        guardaCodigo(false, codigo, c.idEntidade);
      GravaLogIntegracao(recurso, 1, c.rotuloAtualizacao, resposta, envio, c.chaveAtualizacao, 200, idApi);
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), c.recursoAtualizacao, envio, numeroTexto(vSequencialRomaneio));
    exibirLog(c.falhaAtualizacao + resposta, corVermelho());
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(const QString& recurso, double idApi) {
  return buscaCadastro(cadastroVeiculo(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(const QString& recurso, double idApi) {
  return buscaCadastro(cadastroMotorista(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(const QString& recurso, double idApi) {
  return buscaCadastro(cadastroAjudante(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(const QString& recurso, double idApi) {
  reabre(Q_InserirViagemTrafegus, vCodigoEmpresa, vSequencialRomaneio);
  return buscaCadastro(cadastroTransportador(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(const QString& recurso, double idApi) {
  return enviaCadastro(cadastroVeiculo(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(const QString& recurso, double idApi) {
  return enviaCadastro(cadastroMotorista(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(const QString& recurso, double idApi) {
  return enviaCadastro(cadastroAjudante(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(const QString& recurso, double idApi) {
  return enviaCadastro(cadastroTransportador(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(const QString& recurso, double idApi) {
  return atualizaCadastro(cadastroVeiculo(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(const QString& recurso, double idApi) {
  return atualizaCadastro(cadastroMotorista(), recurso, idApi);
}
bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(const QString& recurso, double idApi) {
  return atualizaCadastro(cadastroAjudante(), recurso, idApi);
}

// ---------------------------------------------------------------- Trafegus trip status

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Efetivando Viagem"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("efetivarviagem"))) Abort();
  reabreRomaneio();
  const QString envio = corpoStatusViagem(1);
  const QString endereco =
      enderecoTrocando(QStringLiteral(":id_viagem"),
                       Q_Romaneio.isEmpty() ? QStringLiteral("0") : texto(Q_Romaneio, "id_viagem_trafegus"));
  vMsgRetorno.clear();
  QString resposta;
  try {
    resposta = executaRest("PUT", endereco, envio);
    const int status = restResponseStatusCode();
    if (status == 201) {
      vStatusCode = 201;
      gravaStatusMonitoramento(2);
      exibirLog(QStringLiteral("Viagem Efetivada com sucesso!"), corVerde());
      vMsgRetorno = QStringLiteral("Sucesso");
    } else {
      exibirLog(resposta, corVermelho());
      vMsgRetorno = QStringLiteral("Falha");
    }
    GravaLogIntegracao(recurso, 0, QStringLiteral("Efetivando viagem"), resposta, envio,
                       numeroTexto(vSequencialRomaneio), status, idApi);
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("efetivarviagem"), envio,
                  QStringLiteral("Efetivando viagem Pendente"));
    vMsgRetorno = QStringLiteral("Falha");
    exibirLog(QStringLiteral("Atenção! Falha na efetivação da viagem - ") + resposta, corVermelho());
    Abort();
  }
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("CancelarViagem"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("cancelarViagem"))) Abort();
  reabreRomaneio();
  const QString envio = corpoStatusViagem(2);
  const QString endereco =
      enderecoTrocando(QStringLiteral(":id_viagem"),
                       Q_Romaneio.isEmpty() ? QStringLiteral("0") : texto(Q_Romaneio, "id_viagem_trafegus"));
  vMsgRetorno.clear();
  QString resposta;
  try {
    resposta = executaRest("PUT", endereco, envio);
    if (restResponseStatusCode() == 201) {
      vStatusCode = 201;
      gravaStatusMonitoramento(3);
      exibirLog(QStringLiteral("Viagem Cancelada com sucesso!"), corVerde());
      vMsgRetorno = QStringLiteral("Sucesso");
      GravaLogIntegracao(recurso, 0, QStringLiteral("Cancelamento viagem"), resposta, envio,
                         numeroTexto(vSequencialRomaneio), 201, idApi);
    } else {
      exibirLog(resposta, corVermelho());
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    exibirLog(QStringLiteral("Atenção! Falha no cancelamento da viagem - ") + resposta +
                  QStringLiteral(", verique no console de integração"),
              corVermelho());
    return false;
  }
}

// ---------------------------------------------------------------- Trafegus trip registration

QString TF_IntegracaoMonitoramentoViagens::corpoViagemTrafegus() {
  const int empresa = vCodigoEmpresa;
  const double romaneio = vSequencialRomaneio;
  for (zorda::data::Query* q : {&Q_InserirViagemTrafegus, &Q_VeiculoTrafegus, &Q_MotoristaTrafegus,
                                &Q_OrigemEmpresaTrafegus, &Q_ClienteUltimaEntregaTrafegus})
    reabre(*q, empresa, romaneio);
  reabreRomaneio();

  // The invoices of one CT-e and the CT-e of a dataset's rows.
  auto notas = [&](const QString& idCte) {
    JsonValue lista = JsonValue::array();
    Q_NFeConhecimentosTrafegus.close();
    Q_NFeConhecimentosTrafegus.paramByName(QStringLiteral("ID_CTE")).setAsString(idCte);
    Q_NFeConhecimentosTrafegus.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    Q_NFeConhecimentosTrafegus.open();
    for (; !Q_NFeConhecimentosTrafegus.eof(); Q_NFeConhecimentosTrafegus.next()) {
      JsonValue nota = JsonValue::object();
      nota.insert(QStringLiteral("vnfi_numero"), texto(Q_NFeConhecimentosTrafegus, "vnfi_numero"));
      nota.insert(QStringLiteral("vnfi_pedido"), texto(Q_NFeConhecimentosTrafegus, "vnfi_pedido"));
      nota.insert(QStringLiteral("vnfi_valor"), decimal(texto(Q_NFeConhecimentosTrafegus, "vnfi_valor")));
      lista.append(nota);
    }
    return lista;
  };
  auto conhecimentos = [&](zorda::data::Query& q) {
    JsonValue lista = JsonValue::array();
    QList<std::pair<JsonValue, QString>> linhas;
    for (q.first(); !q.eof(); q.next()) {
      JsonValue cte = JsonValue::object();
      cte.insert(QStringLiteral("vlco_numero"), texto(q, "NUMERO_DOCUMENTO"));
      cte.insert(QStringLiteral("vlco_valor"), decimal(texto(q, "VALOR_PRESTACAO_SERVICO_TOTAL")));
      linhas.append({cte, texto(q, "ID_CTE")});
    }
    for (auto& [cte, id] : linhas) {
      cte.insert(QStringLiteral("notas_fiscais"), notas(id));
      lista.append(cte);
    }
    return lista;
  };
  // A delivery place's members; empty texts when the dataset has no row.
  auto local = [&](const zorda::data::Query& q) {
    const bool vazio = q.isEmpty();
    auto t = [&](const char* coluna) { return vazio ? QString() : texto(q, coluna); };
    JsonValue l = JsonValue::object();
    l.insert(QStringLiteral("vloc_descricao"), t("NOME_FANTASIA"));
    l.insert(QStringLiteral("logradouro"), t("ENDERECO"));
    l.insert(QStringLiteral("complemento"), QString());
    l.insert(QStringLiteral("cep"), t("CEP"));
    l.insert(QStringLiteral("numero"), t("NUMERO"));
    l.insert(QStringLiteral("bairro"), t("BAIRRO"));
    l.insert(QStringLiteral("cida_descricao_ibge"), t("CODIGO_MUNICIPIO_IBGE"));
    l.insert(QStringLiteral("sigla_estado"), t("ESTADO"));
    l.insert(QStringLiteral("pais"), QString());
    l.insert(QStringLiteral("refe_latitude"), decimal(t("LATITUDE")));
    l.insert(QStringLiteral("refe_longitude"), decimal(t("LONGITUDE")));
    return l;
  };

  JsonValue viagem = JsonValue::object();
  for (Q_InserirViagemTrafegus.first(); !Q_InserirViagemTrafegus.eof(); Q_InserirViagemTrafegus.next()) {
    viagem.insert(QStringLiteral("viag_codigo_externo"), texto(Q_InserirViagemTrafegus, "viag_codigo_externo"));
    viagem.insert(QStringLiteral("viag_ttra_codigo"), texto(Q_InserirViagemTrafegus, "viag_ttra_codigo"));
    viagem.insert(QStringLiteral("viag_pgpg_codigo"), texto(Q_InserirViagemTrafegus, "viag_pgpg_codigo"));
    viagem.insert(QStringLiteral("documento_transportador"), texto(Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"));
    viagem.insert(QStringLiteral("viag_valor_carga"), decimal(texto(Q_InserirViagemTrafegus, "viag_valor_carga")));
    JsonValue veiculos = JsonValue::array();
    for (Q_VeiculoTrafegus.first(); !Q_VeiculoTrafegus.eof(); Q_VeiculoTrafegus.next()) {
      JsonValue v = JsonValue::object();
      v.insert(QStringLiteral("placa"), texto(Q_VeiculoTrafegus, "placa"));
      veiculos.append(v);
    }
    viagem.insert(QStringLiteral("veiculos"), veiculos);
    JsonValue motoristas = JsonValue::array();
    for (Q_MotoristaTrafegus.first(); !Q_MotoristaTrafegus.eof(); Q_MotoristaTrafegus.next()) {
      JsonValue m = JsonValue::object();
      m.insert(QStringLiteral("cpf_moto"), texto(Q_MotoristaTrafegus, "cpf_moto"));
      motoristas.append(m);
    }
    viagem.insert(QStringLiteral("motoristas"), motoristas);
    const QDateTime agora = QDateTime::currentDateTime();
    viagem.insert(QStringLiteral("viag_previsao_inicio"), isoComFuso(agora.addSecs(600)));
    viagem.insert(QStringLiteral("viag_previsao_fim"), isoComFuso(agora.addSecs(24 * 3600)));
    viagem.insert(QStringLiteral("coordenadas"),
                  Q_Romaneio.isEmpty() ? QString() : texto(Q_Romaneio, "polyline_roteirizador"));
    JsonValue origem = JsonValue::object();
    const bool semOrigem = Q_OrigemEmpresaTrafegus.isEmpty();
    auto o = [&](const char* coluna) { return semOrigem ? QString() : texto(Q_OrigemEmpresaTrafegus, coluna); };
    origem.insert(QStringLiteral("vloc_descricao"), o("nome_fantasia"));
    origem.insert(QStringLiteral("logradouro"), o("endereco"));
    origem.insert(QStringLiteral("complemento"), QString());
    origem.insert(QStringLiteral("cep"), o("cep"));
    origem.insert(QStringLiteral("numero"), o("numero"));
    origem.insert(QStringLiteral("bairro"), o("bairro"));
    origem.insert(QStringLiteral("cida_descricao_ibge"), o("cidade"));
    origem.insert(QStringLiteral("sigla_estado"), o("uf"));
    origem.insert(QStringLiteral("pais"), QString());
    origem.insert(QStringLiteral("refe_latitude"), decimal(o("refe_latitude")));
    origem.insert(QStringLiteral("refe_longitude"), decimal(o("refe_longitude")));
    viagem.insert(QStringLiteral("origem"), origem);
    // The delivery places are read once; each place's CT-e after.
    reabre(Q_LocalEntregaTrafegus, empresa, romaneio);
    QList<std::pair<JsonValue, QString>> lugares;
    for (Q_LocalEntregaTrafegus.first(); !Q_LocalEntregaTrafegus.eof(); Q_LocalEntregaTrafegus.next())
      lugares.append({local(Q_LocalEntregaTrafegus), texto(Q_LocalEntregaTrafegus, "CODIGO_CLIENTE")});
    JsonValue locais = JsonValue::array();
    for (auto& [lugar, cliente] : lugares) {
      Q_ConhecimentosTrafegus.close();
      Q_ConhecimentosTrafegus.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
      Q_ConhecimentosTrafegus.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsString(cliente);
      Q_ConhecimentosTrafegus.open();
      if (!Q_ConhecimentosTrafegus.isEmpty())
        lugar.insert(QStringLiteral("conhecimentos"), conhecimentos(Q_ConhecimentosTrafegus));
      locais.append(lugar);
    }
    viagem.insert(QStringLiteral("locais"), locais);
    // The destination keeps a place's members even when every place is abroad.
    JsonValue destino = local(Q_ClienteUltimaEntregaTrafegus);
    Q_ConhecimentoUltimaEntregaTrafegus.close();
    Q_ConhecimentoUltimaEntregaTrafegus.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    Q_ConhecimentoUltimaEntregaTrafegus.open();
    if (!Q_ConhecimentoUltimaEntregaTrafegus.isEmpty())
      destino.insert(QStringLiteral("conhecimentos"), conhecimentos(Q_ConhecimentoUltimaEntregaTrafegus));
    viagem.insert(QStringLiteral("destino"), destino);
  }
  JsonValue viagens = JsonValue::array();
  viagens.append(viagem);
  JsonValue corpo = JsonValue::object();
  corpo.insert(QStringLiteral("viagem"), viagens);
  return indentado(corpo);
}

bool TF_IntegracaoMonitoramentoViagens::InserirViagem(const QString& recurso, double idApi) {
  exibirLog(QStringLiteral("Enviando Viagem"), corPreto());
  if (!verificaRecurso(recurso, idApi, QStringLiteral("InserirViagem"))) Abort();
  const QString envio = corpoViagemTrafegus();
  const QString identificador = QStringLiteral("InserirViagem Romaneio: ") + numeroTexto(vSequencialRomaneio);
  vMsgRetorno.clear();
  QString resposta, mensagens;
  bool mensagensLidas = false;
  try {
    resposta = executaRest("POST", campoRegistro("recurso"), envio);
    const int status = restResponseStatusCode();
    ValidaStatusCode(status);
    mensagens = respostas::mensagensViagem(resposta);
    mensagensLidas = true;
    const QString codigo = getCamposJsonString(resposta, QStringLiteral("cod_viagem"));
    if (!codigo.isEmpty()) {
      vStatusCode = status;
      zorda::data::Query q(&DataModule_Library->Database1);
      q.sql().setText(sql::kViagemTrafegus);
      q.paramByName(QStringLiteral("id_viagem_trafegus")).setAsString(codigo);
      q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
      q.execSql();
      exibirLog(QStringLiteral("Viagem enviado com sucesso!"), corVerde());
      vMsgRetorno = QStringLiteral("Sucesso");
      vViagemFaturada = true;
      GravaLogIntegracao(recurso, 0, identificador, resposta, envio, numeroTexto(vSequencialRomaneio), status, idApi);
    } else {
      exibirLog(mensagens, corVermelho());
      vErro = true;
      vMsgRetorno = QStringLiteral("Falha");
      GravaLogIntegracao(recurso, 0, identificador, resposta, envio, numeroTexto(vSequencialRomaneio), 999, idApi);
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    contextoFalha(restResponseStatusCode(), QStringLiteral("enviarViagem"), envio, identificador);
    vMsgRetorno = QStringLiteral("Falha");
    exibirLog(QStringLiteral("Atenção! Falha no Envio de Viagem - ") + (mensagensLidas ? mensagens : QString()),
              corVermelho());
    throw;
  }
}

}  // namespace zorda::transport::integrations
