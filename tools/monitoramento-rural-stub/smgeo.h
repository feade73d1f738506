#pragma once
// The rural-monitoring service (SMGEO) as the demo and the tests meet it: canned answers under one
// base path of a StubHttpServer, with the resource paths the demo's integration registry names
// (database/demo/49_propriedade_rural_monitoramento.sql). No real credentials: the login below is the
// demo's own.
//
//   POST <base>/auth/login             {"email","senha","dominio"}: the demo login gets {"X-Token": "tk-<n>"},
//                                      any other {"X-Token": "", "message": "Usuário ou senha inválidos"}
//   POST <base>/pecuaristas/busca      {"cpf"}: the demo rancher's CPF a list, any other "FALSE"
//   POST <base>/propriedades/busca     {"car"}: a CAR starting "PA-" a list, any other "FALSE"
//   GET  <base>/vinculos/<id>          the link of property <id> to rancher 501
//   POST <base>/pecuaristas/novo       the demo rancher's CPF: "error" true with "dados" (id 77, status "A");
//                                      else {"error": false, "insert_id": n}; likewise .../propriedades/nova,
//                                      .../vinculos/novo (always a new id)
//   POST <base>/gtas/nova, <base>/nfes/nova   {"insert_id": n} followed by text after the last "}"
//   POST <base>/pecuaristas/arquivos, <base>/propriedades/arquivos (multipart)
//                                      {"error": false, "dados": {"insert_id": n, "url": a backslashed address}}
//   PUT  <base>/.../editar             {"error": false}, or {"error": true, "message": ...} for a body
//                                      with the member "forcar_erro"
//   POST <base>/monitoramento/solicitacoes  a new request (id from 7101 on), state "0"; property "899"
//                                      is refused with "error" true
//   GET  <base>/monitoramento/solicitacoes/<id>  the request: "1" at its first consultation, "2" answered
//                                      after; a request for property "802" answers "3" with a "parecer"
//   GET  <base>/monitoramento/resultados/<id>    empty until answered, then the result with its "PDF"
//                                      address (backslashed) at <base>/retorno/monitoramento-<id>.pdf
//   GET  <base>/retorno/monitoramento-<id>.pdf   the result's PDF

#include "platform/net/json.h"
#include "platform/net/testing/stubhttpserver.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <memory>

namespace zorda::net::testing::smgeo {

inline const char* usuarioDemo() { return "integracao@agri-demo.example"; }
inline const char* senhaDemo() { return "senha-demo-smgeo"; }
inline const char* cpfDemo() { return "529.982.247-25"; }

// A one-page PDF whose only text line names the file.
inline QByteArray pdf(const QString& nome) {
  const QByteArray texto = "Resultado do monitoramento socioambiental: " + nome.toUtf8();
  const QByteArray conteudo = "BT /F1 12 Tf 40 780 Td (" + texto + ") Tj ET";
  QByteArray d = "%PDF-1.4\n";
  QList<int> pos;
  const auto obj = [&](const QByteArray& o) {
    pos << int(d.size());
    d += QByteArray::number(pos.size()) + " 0 obj\n" + o + "\nendobj\n";
  };
  obj("<< /Type /Catalog /Pages 2 0 R >>");
  obj("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  obj("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>");
  obj("<< /Length " + QByteArray::number(conteudo.size()) + " >>\nstream\n" + conteudo + "\nendstream");
  obj("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  const int xref = int(d.size());
  d += "xref\n0 " + QByteArray::number(pos.size() + 1) + "\n0000000000 65535 f \n";
  for (int p : pos)
    d += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  d += "trailer\n<< /Size " + QByteArray::number(pos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) +
       "\n%%EOF\n";
  return d;
}

// The service under `base` ("/smgeo") of the stub.
inline void instala(StubHttpServer& stub, const QString& base) {
  struct Estado {
    int token = 0;
    int registro = 900;
    int solicitacao = 7100;
    QHash<QString, int> consultas;        // request id -> consultations answered
    QHash<QString, QString> propriedades;  // request id -> property it was filed for
  };
  auto estado = std::make_shared<Estado>();
  StubHttpServer* servidor = &stub;
  const auto json = [](const JsonValue& v) { return StubAnswer::json(200, v.toUtf8()); };
  const auto corpo = [](const RecordedRequest& r) {
    try {
      return JsonValue::parse(r.body);
    } catch (const JsonError&) {
      return JsonValue();
    }
  };
  const auto agora = [] { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")); };

  stub.setHandler(base + QStringLiteral("/auth/login"), [estado, json, corpo](const RecordedRequest& r) {
    const JsonValue c = corpo(r);
    JsonValue v = JsonValue::object();
    if (c.value(QStringLiteral("email")).toString() == QLatin1String(usuarioDemo()) &&
        c.value(QStringLiteral("senha")).toString() == QLatin1String(senhaDemo()))
      v.insert(QStringLiteral("X-Token"), QStringLiteral("tk-%1").arg(++estado->token));
    else {
      v.insert(QStringLiteral("X-Token"), QString());
      v.insert(QStringLiteral("message"), QString::fromUtf8("Usuário ou senha inválidos"));
    }
    return json(v);
  });
  stub.setHandler(base + QStringLiteral("/pecuaristas/busca"), [corpo](const RecordedRequest& r) {
    if (corpo(r).value(QStringLiteral("cpf")).toString() != QLatin1String(cpfDemo()))
      return StubAnswer::text(200, "FALSE");
    return StubAnswer::json(200, R"([{"id":"501","status":"A"}])");
  });
  stub.setHandler(base + QStringLiteral("/propriedades/busca"), [corpo](const RecordedRequest& r) {
    if (!corpo(r).value(QStringLiteral("car")).toString().startsWith(QLatin1String("PA-")))
      return StubAnswer::text(200, "FALSE");
    return StubAnswer::json(200, R"([{"id":"801","status":"A"}])");
  });
  const auto novo = [estado, corpo](bool conhecido) {
    return [estado, corpo, conhecido](const RecordedRequest& r) {
      if (conhecido && corpo(r).value(QStringLiteral("cpf")).toString() == QLatin1String(cpfDemo()))
        return StubAnswer::json(200, R"({"error":true,"message":"Registro já cadastrado","dados":[{"id":77,"status":"A"}]})");
      return StubAnswer::json(200, QByteArray(R"({"error":false,"insert_id":)") + QByteArray::number(++estado->registro) + '}');
    };
  };
  stub.setHandler(base + QStringLiteral("/pecuaristas/novo"), novo(true));
  stub.setHandler(base + QStringLiteral("/propriedades/nova"), novo(false));
  stub.setHandler(base + QStringLiteral("/vinculos/novo"), novo(false));
  for (const char* p : {"/gtas/nova", "/nfes/nova"})
    stub.setHandler(base + QLatin1String(p), [estado](const RecordedRequest&) {
      return StubAnswer::json(200, QByteArray(R"({"error":false,"insert_id":)") + QByteArray::number(++estado->registro) +
                                       "}\r\n<!-- smgeo -->");
    });
  for (const char* p : {"/pecuaristas/arquivos", "/propriedades/arquivos"})
    stub.setHandler(base + QLatin1String(p), [estado, servidor](const RecordedRequest&) {
      const int n = ++estado->registro;
      return StubAnswer::json(200, QStringLiteral(R"({"error":false,"dados":{"insert_id":%1,"url":"http:\\/\\/127.0.0.1:%2\\/arquivos\\/%1.pdf"}})")
                                       .arg(n)
                                       .arg(servidor->port())
                                       .toUtf8());
    });
  stub.setHandler(base + QStringLiteral("/monitoramento/solicitacoes"), [estado, json, corpo, agora](const RecordedRequest& r) {
    const JsonValue c = corpo(r);
    JsonValue v = JsonValue::object();
    const QString propriedade = c.value(QStringLiteral("propriedade")).toString();
    if (propriedade == QLatin1String("899")) {
      v.insert(QStringLiteral("error"), true);
      v.insert(QStringLiteral("message"), QString::fromUtf8("Propriedade bloqueada para solicitações"));
      return json(v);
    }
    const QString id = QString::number(++estado->solicitacao);
    estado->propriedades.insert(id, propriedade);
    v.insert(QStringLiteral("error"), false);
    v.insert(QStringLiteral("insert_id"), estado->solicitacao);
    v.insert(QStringLiteral("status_solicitacao"), QStringLiteral("0"));
    v.insert(QStringLiteral("status"), QStringLiteral("Recebida"));
    v.insert(QStringLiteral("data_solicitacao"), agora());
    v.insert(QStringLiteral("data_conclusao"), QString());
    return json(v);
  });
  // The paths that carry an id.
  stub.setDefaultHandler([estado, json, base, servidor, agora](const RecordedRequest& r) {
    const QString caminho = r.path;
    if (!caminho.startsWith(base))
      return StubAnswer::text(404, "nao encontrado");
    const QString resto = caminho.mid(base.size());
    static const QRegularExpression vinculos(QStringLiteral("^/vinculos/(\\d+)$"));
    static const QRegularExpression solicitacao(QStringLiteral("^/monitoramento/solicitacoes/(\\d+)$"));
    static const QRegularExpression resultado(QStringLiteral("^/monitoramento/resultados/(\\d+)$"));
    static const QRegularExpression arquivo(QStringLiteral("^/retorno/monitoramento-(\\d+)\\.pdf$"));
    if (const auto m = vinculos.match(resto); m.hasMatch())
      return StubAnswer::json(200, QStringLiteral(R"([{"id":"61","propriedade":"%1","pecuarista":"501"}])").arg(m.captured(1)).toUtf8());
    if (resto.endsWith(QLatin1String("/editar"))) {
      if (r.body.contains("\"forcar_erro\""))
        return StubAnswer::json(200, QString::fromUtf8(R"({"error":true,"message":"Registro não encontrado no SMGEO"})").toUtf8());
      return StubAnswer::json(200, R"({"error":false})");
    }
    if (const auto m = solicitacao.match(resto); m.hasMatch()) {
      const QString id = m.captured(1);
      const int vez = ++estado->consultas[id];
      JsonValue e = JsonValue::object();
      if (estado->propriedades.value(id) == QLatin1String("802")) {
        e.insert(QStringLiteral("status"), QStringLiteral("Dados insuficientes"));
        e.insert(QStringLiteral("status_solicitacao"), QStringLiteral("3"));
        e.insert(QStringLiteral("parecer"), QString::fromUtf8("CAR pendente de análise no órgão estadual"));
      } else if (vez == 1) {
        e.insert(QStringLiteral("status"), QString::fromUtf8("Em análise"));
        e.insert(QStringLiteral("status_solicitacao"), QStringLiteral("1"));
        e.insert(QStringLiteral("parecer"), QString());
        e.insert(QStringLiteral("data_conclusao"), QString());
      } else {
        e.insert(QStringLiteral("status"), QString::fromUtf8("Concluída"));
        e.insert(QStringLiteral("status_solicitacao"), QStringLiteral("2"));
        e.insert(QStringLiteral("parecer"), QString::fromUtf8("Sem restrições socioambientais"));
        e.insert(QStringLiteral("data_conclusao"), agora());
      }
      JsonValue l = JsonValue::array();
      l.append(e);
      return json(l);
    }
    if (const auto m = resultado.match(resto); m.hasMatch()) {
      const QString id = m.captured(1);
      if (estado->consultas.value(id) < 2 || estado->propriedades.value(id) == QLatin1String("802"))
        return StubAnswer::json(200, "[]");
      const QString endereco = QStringLiteral("http:\\/\\/127.0.0.1:%1%2\\/retorno\\/monitoramento-%3.pdf")
                                   .arg(servidor->port())
                                   .arg(QString(base).replace(u'/', QStringLiteral("\\/")))
                                   .arg(id);
      return StubAnswer::json(
          200, QStringLiteral(R"([{"id":%1,"situacao":"1","biomas":"Amazônia","latitude":"-3.2041","longitude":"-52.2111",)"
                              R"("coordenadas_alteradas":"N","tipo_monitoramento":"Completo","data_monitoramento":"%2",)"
                              R"("analista":"Equipe SMGEO","anotacoes":"Sem sobreposição com áreas embargadas","status":"Liberado",)"
                              R"("latitudeDecimal":"-3.2041","longitudeDecimal":"-52.2111","id_smba":"SMBA-%1",)"
                              R"("nao_teve_comercializacao":"false","data_cadastro_partida":"%2","user_alteracao_partida":"smgeo",)"
                              R"("blockChainHash":"0x9f1c%1","analise_cartografica_complemento":"","analise_cartografica_parecer":"Conforme",)"
                              R"("PDF":"%3","parecer":"Sem restrições socioambientais"}])")
                   .arg(9000 + id.toInt())
                   .arg(agora(), endereco)
                   .toUtf8());
    }
    if (const auto m = arquivo.match(resto); m.hasMatch())
      return StubAnswer::text(200, pdf(QStringLiteral("monitoramento-%1.pdf").arg(m.captured(1))), "application/pdf");
    return StubAnswer::text(404, "nao encontrado");
  });
}

}  // namespace zorda::net::testing::smgeo
