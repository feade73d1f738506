#include "transport/integrations/testing/servicomonitoramento.h"

#include "platform/net/json.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrlQuery>

#include <memory>

namespace zorda::transport::integrations::testing {

namespace {

using zorda::net::testing::RecordedRequest;
using zorda::net::testing::StubAnswer;

// The answer in the namespace the client named in its SOAPAction ("<namespace>/<operation>").
QByteArray resposta(const QByteArray& acao, const QString& operacao, qint64 id, const QString& mensagem) {
  QString ns = QString::fromUtf8(acao).remove(u'"');
  ns.chop(operacao.size() + 1);
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><%1Response xmlns=\"%4\">"
             "<%1Result><Id>%2</Id><Mensagem>%3</Mensagem></%1Result></%1Response></soap:Body></soap:Envelope>")
      .arg(operacao)
      .arg(id)
      .arg(mensagem, ns.toHtmlEscaped())
      .toUtf8();
}

}  // namespace

void atendeServicos(zorda::net::testing::StubHttpServer& stub) {
  auto proximaViagem = std::make_shared<qint64>(5701);
  stub.setHandler(QString::fromLatin1(kCaminhoViagens), [proximaViagem](const RecordedRequest& r) {
    const QByteArray acao = r.header("SOAPAction");
    if (acao.contains("/CancelarViagem")) {
      static const QRegularExpression idViagem(QStringLiteral("<(?:\\w+:)?IdViagem>(\\d+)<"));
      const auto m = idViagem.match(QString::fromUtf8(r.body));
      return StubAnswer::xml(
          200, resposta(acao, QStringLiteral("CancelarViagem"), m.hasMatch() ? m.captured(1).toLongLong() : 0,
                        QStringLiteral("Viagem cancelada")));
    }
    if (acao.contains("/ImportarViagem"))
      return StubAnswer::xml(200, resposta(acao, QStringLiteral("ImportarViagem"), (*proximaViagem)++,
                                           QStringLiteral("Viagem registrada")));
    return StubAnswer::text(400, "operacao desconhecida");
  });
  stub.setHandler(QString::fromLatin1(kCaminhoRastreabilidade), [](const RecordedRequest& r) {
    if (r.method != "POST" || r.body.trimmed().isEmpty())
      return StubAnswer::text(400, "FALHA: nenhum XML de rastreabilidade recebido", "text/plain; charset=windows-1252");
    return StubAnswer::text(200, kRecebidoRastreabilidade, "text/plain; charset=windows-1252");
  });
}

ProvedorMonitoramento::ProvedorMonitoramento(zorda::net::testing::StubHttpServer& stub) : m_stub(stub) {}

void ProvedorMonitoramento::roteiro(const QByteArray& metodo, const QString& caminho,
                                    const QList<StubAnswer>& respostas) {
  const bool novo = !m_roteiros->contains(caminho);
  (*m_roteiros)[caminho][metodo.toUpper()] = respostas;
  if (!novo) return;
  std::weak_ptr<Roteiros> roteiros = m_roteiros;
  m_stub.setHandler(caminho, [roteiros, caminho](const RecordedRequest& r) {
    const auto todos = roteiros.lock();
    if (!todos) return StubAnswer::text(410, "sem roteiro");
    auto& porMetodo = (*todos)[caminho];
    auto it = porMetodo.find(r.method.toUpper());
    if (it == porMetodo.end() || it->isEmpty()) return StubAnswer::text(405, "metodo sem roteiro");
    const StubAnswer resposta = it->first();
    if (it->size() > 1) it->removeFirst();
    return resposta;
  });
}

namespace {

StubAnswer semAcesso() {
  return StubAnswer::json(401, "{\"error\":[\"Acesso negado\"]}");
}

QByteArray basica(const char* usuario, const char* senha) {
  return "Basic " + (QByteArray(usuario) + ':' + QByteArray(senha)).toBase64();
}

}  // namespace

void atendeTrafegus(zorda::net::testing::StubHttpServer& stub, const QString& base) {
  const QByteArray credenciais = basica(kUsuarioTrafegusDemo, kSenhaTrafegusDemo);
  // Each answer only for the demo's credentials and application code.
  auto atende = [&stub, credenciais](const QString& caminho, const QByteArray& metodo, int status,
                                     const QByteArray& corpo) {
    stub.setHandler(caminho, [credenciais, metodo, status, corpo](const RecordedRequest& r) {
      if (r.header("Authorization") != credenciais || r.header("X-App-Trafegus") != kAppTrafegusDemo)
        return semAcesso();
      if (r.method != metodo) return StubAnswer::text(405, "metodo sem roteiro");
      return StubAnswer::json(status, corpo);
    });
  };
  atende(base + QStringLiteral("/veiculo/RTM4B17"), "GET", 200, "{\"mensagem\":[\"Veiculo nao encontrado\"]}");
  atende(base + QStringLiteral("/veiculo/"), "POST", 200, "{\"codigo_veiculo\":\"6001\"}");
  atende(base + QStringLiteral("/motorista/318.240.597-79"), "GET", 200,
         "{\"motorista\":{\"codigo\":\"7001\",\"nome\":\"Osmar Teixeira Lobo\"}}");
  atende(base + QStringLiteral("/ajudante/472.905.136-06"), "GET", 200, "{\"mensagem\":[\"Ajudante nao encontrado\"]}");
  atende(base + QStringLiteral("/ajudante/"), "POST", 200, "{\"codigo_embarcador\":\"8001\"}");
  atende(base + QStringLiteral("/transportador/16.039.284/0001-60"), "GET", 200,
         "{\"mensagem\":[\"Transportador nao encontrado\"]}");
  atende(base + QStringLiteral("/transportador/"), "POST", 200, "{\"codigo_transportador\":\"9001\"}");
  atende(base + QStringLiteral("/viagem"), "POST", 200,
         "{\"viagem\":{\"cod_viagem\":\"5501\"},\"mensagem\":[\"Viagem cadastrada\"]}");
  atende(base + QStringLiteral("/viagem/5501/status"), "PUT", 201, "{\"mensagem\":[\"Status alterado\"]}");
}

void atendePathFind(zorda::net::testing::StubHttpServer& stub, const QString& base) {
  const QByteArray token = "pathfind-demo-token-3652";
  stub.setHandler(base + QStringLiteral("/login"), [token](const RecordedRequest& r) {
    zorda::net::JsonValue login;
    try {
      login = zorda::net::JsonValue::parse(r.body);
    } catch (const std::exception&) {
      return StubAnswer::json(400, "{\"message\":\"invalid body\"}");
    }
    if (login.value(QStringLiteral("userCode")).toString() != QLatin1String(kUsuarioPathFindDemo) ||
        login.value(QStringLiteral("uuid")).toString() != QLatin1String(kSenhaPathFindDemo) ||
        login.value(QStringLiteral("operationCode")).toString() != QLatin1String(kDominioPathFindDemo))
      return StubAnswer::json(401, "{\"message\":\"invalid credentials\"}");
    return StubAnswer::json(200, "{\"token\":\"" + token + "\"}");
  });
  auto atende = [&stub, token](const QString& caminho,
                               const QList<std::pair<QByteArray, std::pair<int, QByteArray>>>& metodos) {
    stub.setHandler(caminho, [token, metodos](const RecordedRequest& r) {
      if (r.header("Authorization") != "Bearer " + token)
        return StubAnswer::json(401, "{\"message\":\"unauthorized\"}");
      for (const auto& [metodo, resposta] : metodos)
        if (r.method == metodo) return StubAnswer::json(resposta.first, resposta.second);
      return StubAnswer::text(405, "metodo sem roteiro");
    });
  };
  const QString rota = base + QStringLiteral("/routes/") + QLatin1String(kRotaPathFindDemo);
  atende(base + QStringLiteral("/routes/confirm"), {{"POST", {200, "{\"message\":\"confirmed\"}"}}});
  atende(rota + QStringLiteral("/release"),
         {{"POST", {202, "{\"message\":\"accepted\"}"}}, {"GET", {200, "{\"status\":\"DONE\"}"}}});
  atende(rota + QStringLiteral("/revert"), {{"POST", {200, "{\"status\":\"REVERTED\"}"}}});
}

void atendeRavex(zorda::net::testing::StubHttpServer& stub, const QString& base) {
  const QByteArray token = "ravex-demo-token-3701";
  stub.setHandler(base + QStringLiteral("/token"), [token](const RecordedRequest& r) {
    const QUrlQuery form(QString::fromUtf8(r.body));
    if (r.method != "POST" || form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("password") ||
        form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded) != QLatin1String(kUsuarioRavexDemo) ||
        form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded) != QLatin1String(kSenhaRavexDemo))
      return StubAnswer::json(400, "{\"error\":\"invalid_grant\"}");
    return StubAnswer::json(200, "{\"access_token\":\"" + token + "\",\"token_type\":\"bearer\",\"expires_in\":7199}");
  });
  struct Estado {
    qint64 proximo[10] = {7001, 7101, 7201, 7301, 7401, 7501, 7601, 7701, 7801, 7901};
    QSet<QString> viagens;
  };
  auto estado = std::make_shared<Estado>();
  auto sucesso = [](const QByteArray& dados) { return StubAnswer::json(200, "{\"success\":true,\"data\":" + dados + "}"); };
  auto falha = [](const char* mensagem) {
    return StubAnswer::json(200, QByteArray("{\"success\":false,\"data\":null,\"message\":\"") + mensagem + "\"}");
  };
  // Each path with its methods: POST registers under the next id of its counter.
  auto atende = [&stub, token](const QString& caminho, std::function<StubAnswer(const RecordedRequest&)> resposta) {
    stub.setHandler(caminho, [token, resposta](const RecordedRequest& r) {
      if (r.header("Authorization") != "Bearer " + token) return StubAnswer::json(401, "{\"message\":\"unauthorized\"}");
      return resposta(r);
    });
  };
  auto registra = [estado, sucesso](int contador) {
    return [estado, sucesso, contador](const RecordedRequest& r) {
      if (r.method != "POST") return StubAnswer::text(405, "metodo sem roteiro");
      return sucesso(QByteArray::number(estado->proximo[contador]++));
    };
  };
  atende(base + QStringLiteral("/viagemfaturada"), [estado, sucesso, falha](const RecordedRequest& r) {
    if (r.method == "GET")
      return estado->viagens.contains(r.queryValue(QStringLiteral("identificador"))) ? sucesso("{\"encontrada\":true}")
                                                                                     : falha("Viagem nao encontrada");
    if (r.method != "POST") return StubAnswer::text(405, "metodo sem roteiro");
    const auto corpo = zorda::net::JsonValue::parse(r.body);
    estado->viagens.insert(corpo.value(QStringLiteral("identificador")).toString());
    return sucesso(QByteArray::number(estado->proximo[0]++));
  });
  atende(base + QStringLiteral("/viagemfaturada/cancelar"), [estado, sucesso](const RecordedRequest& r) {
    if (r.method != "PUT") return StubAnswer::text(405, "metodo sem roteiro");
    estado->viagens.clear();
    return sucesso("\"Viagem cancelada\"");
  });
  atende(base + QStringLiteral("/entrega"), [estado, sucesso, falha](const RecordedRequest& r) {
    if (r.method == "GET") return falha("Entrega nao encontrada");
    if (r.method != "POST") return StubAnswer::text(405, "metodo sem roteiro");
    return sucesso(QByteArray::number(estado->proximo[1]++));
  });
  atende(base + QStringLiteral("/notafiscal"), registra(2));
  atende(base + QStringLiteral("/notafiscal/item"), registra(3));
  atende(base + QStringLiteral("/tipoveiculo"), registra(4));
  atende(base + QStringLiteral("/transportadora"), [falha](const RecordedRequest&) { return falha("Transportadora nao encontrada"); });
  atende(base + QStringLiteral("/veiculo"), registra(5));
  atende(base + QStringLiteral("/gruporeferencia"), registra(6));
  atende(base + QStringLiteral("/estado"), [sucesso, falha](const RecordedRequest& r) {
    return r.queryValue(QStringLiteral("sigla")) == QLatin1String("MT") ? sucesso("{\"id\":51,\"sigla\":\"MT\"}")
                                                                         : falha("Estado nao encontrado");
  });
  atende(base + QStringLiteral("/cidade"), [sucesso, falha](const RecordedRequest& r) {
    return r.queryValue(QStringLiteral("estado")) == QLatin1String("51") ? sucesso("{\"id\":5103403}")
                                                                          : falha("Cidade nao encontrada");
  });
  atende(base + QStringLiteral("/pontoreferencia"), registra(7));
  atende(base + QStringLiteral("/produto"), registra(8));
  atende(base + QStringLiteral("/pedido"), registra(9));
  atende(base + QStringLiteral("/pedido/item"), registra(9));
  atende(base + QStringLiteral("/rotas"), [sucesso](const RecordedRequest&) {
    return sucesso(
        "[{\"id\":\"RV-1\",\"veiculo\":{\"Placa\":\"RVX2E45\"},\"distanciaAjustadaemMetros\":84500},"
        "{\"id\":\"RV-2\",\"veiculo\":{\"Placa\":\"RVX2E45\"},\"distanciaAjustadaemMetros\":126300}]");
  });
  atende(base + QStringLiteral("/rotas/itens"), [sucesso](const RecordedRequest& r) {
    if (r.queryValue(QStringLiteral("rota")) == QLatin1String("RV-1"))
      return sucesso("[{\"id\":\"IR-1\",\"pedido\":{\"numero\":3721,\"ordemCarregamento\":1}}]");
    return sucesso(
        "[{\"id\":\"IR-2\",\"pedido\":{\"numero\":3722,\"ordemCarregamento\":1}},"
        "{\"id\":\"IR-3\",\"pedido\":{\"numero\":3723,\"ordemCarregamento\":null}}]");
  });
  atende(base + QStringLiteral("/roteirizacao/cancelar"), [sucesso](const RecordedRequest&) { return sucesso("\"Roteirizacao cancelada\""); });
  atende(base + QStringLiteral("/roteirizacao/pedidos"), [sucesso](const RecordedRequest&) { return sucesso("\"Pedidos cancelados\""); });
}

QByteArray respostaApisul(const QString& operacao, const QString& membros) {
  const QString base = QStringLiteral("http://schemas.datacontract.org/2004/07/");
  const QString ns = operacao == QLatin1String("InserePreSMP") ? QStringLiteral("ApisulLog.Negocio.Integracao.Modelo.Retorno")
                                                               : QStringLiteral("ApisulLog.Integracao.Modelo.Retorno");
  return QStringLiteral(
             "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><%1Response "
             "xmlns=\"http://tempuri.org/\"><%1Result xmlns:a=\"%3%4\" xmlns:b=\"%3ApisulLog.Modelo.Retorno\" "
             "xmlns:m=\"%3ApisulLog.Integracao.Modelo\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">%2"
             "</%1Result></%1Response></s:Body></s:Envelope>")
      .arg(operacao, membros, base, ns)
      .toUtf8();
}

namespace {

// The text of the first element with this local name (any prefix), empty without one.
QString elemento(const QByteArray& corpo, const QString& nome) {
  const QRegularExpression re(QStringLiteral("<(?:\\w+:)?%1>([^<]*)</").arg(nome));
  const auto m = re.match(QString::fromUtf8(corpo));
  return m.hasMatch() ? m.captured(1) : QString();
}

QString erroApisul(int codigo, const QString& mensagem) {
  return QStringLiteral("<b:MensagensErro><b:RetornoMensagem><b:Codigo>%1</b:Codigo><b:Mensagem>%2</b:Mensagem>"
                        "</b:RetornoMensagem></b:MensagensErro><b:TransacaoOk>false</b:TransacaoOk>")
      .arg(codigo)
      .arg(mensagem.toHtmlEscaped());
}

}  // namespace

void atendeApisul(zorda::net::testing::StubHttpServer& stub, const QString& caminho) {
  // Registered SMPs: "number/year" → status.
  auto smps = std::make_shared<QHash<QString, QString>>();
  auto proximo = std::make_shared<int>(4711);
  stub.setHandler(caminho, [smps, proximo](const RecordedRequest& r) {
    const QByteArray acao = r.header("SOAPAction");
    QString operacao = QString::fromUtf8(acao).remove(u'"');
    operacao = operacao.mid(operacao.lastIndexOf(u'/') + 1);
    if (r.method != "POST" || operacao.isEmpty())
      return StubAnswer::text(400, "operacao desconhecida");
    if (elemento(r.body, QStringLiteral("token")) != QString::number(kTokenApisulDemo))
      return StubAnswer::xml(200, respostaApisul(operacao, erroApisul(401, QStringLiteral("Token inválido"))));
    if (operacao == QLatin1String("InsereSMP")) {
      const int numero = (*proximo)++;
      smps->insert(QStringLiteral("%1/2026").arg(numero), QStringLiteral("Em Monitoramento"));
      return StubAnswer::xml(
          200, respostaApisul(operacao, QStringLiteral("<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk>"
                                                       "<b:MensagensAviso/><b:MensagensSucesso><b:RetornoMensagem>"
                                                       "<b:Codigo>1</b:Codigo><b:Mensagem>SMP inserida com sucesso"
                                                       "</b:Mensagem></b:RetornoMensagem></b:MensagensSucesso>"
                                                       "<a:AnoSMP>2026</a:AnoSMP><a:IdSMP>%1</a:IdSMP>"
                                                       "<a:NumeroSMP>%2</a:NumeroSMP>")
                                            .arg(900000 + numero)
                                            .arg(numero)));
    }
    const QString chave = elemento(r.body, QStringLiteral("NumeroSMP")) + u'/' + elemento(r.body, QStringLiteral("AnoSMP"));
    if (operacao == QLatin1String("BuscaSMP")) {
      if (!smps->contains(chave))
        return StubAnswer::xml(200, respostaApisul(operacao, erroApisul(404, QStringLiteral("SMP não encontrada"))));
      return StubAnswer::xml(
          200, respostaApisul(operacao, QStringLiteral("<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk><a:SMP>"
                                                       "<m:NumeroSMP>%1</m:NumeroSMP><m:Status>%2</m:Status></a:SMP>")
                                            .arg(chave.section(u'/', 0, 0), smps->value(chave).toHtmlEscaped())));
    }
    if (operacao == QLatin1String("CancelaSMP")) {
      const bool existe = smps->remove(chave) > 0;
      return StubAnswer::xml(200, respostaApisul(operacao, QStringLiteral("<b:MensagensErro/><b:TransacaoOk>true"
                                                                          "</b:TransacaoOk><a:SMPCancelada>%1"
                                                                          "</a:SMPCancelada>")
                                                               .arg(existe ? QStringLiteral("true")
                                                                           : QStringLiteral("false"))));
    }
    return StubAnswer::xml(500, QByteArray("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
                                           "<s:Fault><faultcode>s:Client</faultcode><faultstring>Operação não "
                                           "suportada</faultstring></s:Fault></s:Body></s:Envelope>"));
  });
}

}  // namespace zorda::transport::integrations::testing
