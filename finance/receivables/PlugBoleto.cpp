// The boleto registration service client: registration, per-title rendering and storing, batch print.
#include "finance/receivables/PlugBoleto.h"

#include "finance/receivables/PlugBoletoJSON.h"
#include "framework/EntradaBiblioteca.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "framework/services/ServiceSettings.h"
#include "platform/data/field.h"
#include "platform/net/charset.h"
#include "platform/net/httpclient.h"
#include "platform/net/json.h"
#include "platform/net/neterror.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>

namespace zorda::receivables {

using zorda::framework::services::ServiceSettings;
using zorda::net::HttpClient;
using zorda::net::HttpRequest;
using zorda::net::HttpResponse;
using zorda::net::JsonValue;
using zorda::ui::TMsgDlgBtn;
using zorda::ui::TMsgDlgType;

namespace {

struct Configuracao {
  QString base, download, cnpjSh, token, cnpjCedente;
  zorda::net::HttpSettings http;
  int esperaPdf = 0, esperaLote = 0, tentativas = 1;
};

// Read before any request; a missing value refuses the call with nothing sent or written.
Configuracao configuracao() {
  Configuracao c;
  const auto exige = [](const QString& valor, const char* nome) {
    if (valor.trimmed().isEmpty())
      throw zorda::ui::Error(QStringLiteral("Registro de boletos não configurado: ") + QString::fromLatin1(nome) +
                             QStringLiteral(" não informado."));
    return valor.trimmed();
  };
  c.base = exige(ServiceSettings::plugBoletoUrlBase(), "UrlBasePlugBoleto");
  c.download = exige(ServiceSettings::plugBoletoUrlDownload(), "UrlDownloadPlugBoleto");
  c.cnpjSh = exige(ServiceSettings::plugBoletoCnpjSoftwareHouse(), "CnpjSoftwareHouse");
  c.token = exige(ServiceSettings::plugBoletoTokenSoftwareHouse(), "TokenSoftwareHouse");
  c.cnpjCedente = exige(ServiceSettings::plugBoletoCnpjCedente(), "CnpjCedente");
  while (c.base.endsWith(u'/')) c.base.chop(1);
  while (c.download.endsWith(u'/')) c.download.chop(1);
  c.http = ServiceSettings::http(ServiceSettings::plugBoletoReadTimeoutMs());
  c.esperaPdf = ServiceSettings::plugBoletoEsperaPdfMs();
  c.esperaLote = ServiceSettings::plugBoletoEsperaLoteMs();
  c.tentativas = ServiceSettings::plugBoletoTentativasPdf();
  return c;
}

// ZORDA_FIN.TITULO_RECEBER.ID_INTEGRACAO_PLUGBOLETO holds this many characters; a longer
// identifier could never be stored on the title.
constexpr int kTamanhoIdIntegracao = 60;

// Letters, digits, "-" and "_" only: what may go into a URL or a file name.
bool identificadorValido(const QString& v) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_-]+$"));
  return re.match(v).hasMatch();
}

HttpRequest requisicao(const Configuracao& c, const QByteArray& metodo, const QString& url) {
  HttpRequest r(metodo, QUrl(url));
  r.setHeader("Content-Type", "application/json");
  r.setHeader("cnpj-sh", c.cnpjSh.toUtf8());
  r.setHeader("token-sh", c.token.toUtf8());
  r.setHeader("cnpj-cedente", c.cnpjCedente.toUtf8());
  return r;
}

HttpRequest post(const Configuracao& c, const QString& url, const QString& json) {
  HttpRequest r = requisicao(c, "POST", url);
  r.setBody(zorda::net::encodeText(json, zorda::net::Charset::Windows1252), "application/json");
  return r;
}

// The screen keeps painting while the service renders; user input waits.
void espera(int ms) {
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString descricaoFalha(const zorda::net::NetError& e) {
  switch (e.kind()) {
    case zorda::net::NetError::Kind::ConnectionRefused: return QStringLiteral("conexão recusada");
    case zorda::net::NetError::Kind::HostNotFound: return QStringLiteral("servidor não encontrado");
    case zorda::net::NetError::Kind::ConnectTimeout:
    case zorda::net::NetError::Kind::ReadTimeout:
    case zorda::net::NetError::Kind::TotalTimeout: return QStringLiteral("tempo de espera esgotado");
    case zorda::net::NetError::Kind::TlsFailure: return QStringLiteral("falha na conexão segura");
    default: return QStringLiteral("falha de comunicação");
  }
}

QString texto(zorda::data::DataSet& ds, const char* coluna) {
  zorda::data::Field* f = ds.findField(QString::fromLatin1(coluna));
  return f ? f->asString() : QString();
}

JsonValue leJson(const HttpResponse& r) {
  try {
    return JsonValue::parse(r.text(zorda::net::Charset::Utf8));
  } catch (const zorda::net::JsonError&) {
    throw zorda::ui::Error(QStringLiteral("A resposta do serviço de registro de boletos não é um JSON válido."));
  }
}

// The PDF of a protocol, fetched after the wait, again at the same pace while it is not a PDF yet.
QByteArray baixaPdf(HttpClient& http, const Configuracao& c, const QString& protocolo, int esperaMs, const QString& titulo) {
  int status = 0;
  for (int tentativa = 0; tentativa < std::max(1, c.tentativas); ++tentativa) {
    espera(esperaMs);
    const HttpResponse r = http.send(requisicao(c, "GET", c.download + QStringLiteral("/api/v1/boletos/impressao/lote/") + protocolo));
    status = r.status;
    if (r.isSuccess() && r.body.startsWith("%PDF-")) return r.body;
  }
  throw zorda::ui::Error(QStringLiteral("O PDF do boleto ") + titulo + QStringLiteral(" não foi obtido do serviço de registro (status ") +
                         QString::number(status) + QStringLiteral(")."));
}

QString situacaoDe(const JsonValue& boleto) { return boleto.value(QStringLiteral("situacao")).toString().trimmed().toUpper(); }
// "FALHA" and "REJEITADO" are not rendered; every other situation is.
bool situacaoRenderiza(const QString& s) { return s != QLatin1String("FALHA") && s != QLatin1String("REJEITADO"); }

void gravaBoleto(const TDadosBoleto& d, const QString& origem, const QString& justificativa) {
  const QString arquivo = QDir(zorda::framework::PastaTemporariaPrivada()).filePath(d.nomeArquivo);
  struct Apaga {
    QString f;
    ~Apaga() { QFile::remove(f); }
  } apaga{arquivo};
  {
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw zorda::ui::Error(QStringLiteral("Não foi possível gravar o boleto ") + d.nomeArquivo);
    f.write(d.arquivoBoleto);
  }
  QString orig, just;
  if (origem == QLatin1String("FINANCEIRO")) {
    orig = QStringLiteral("M");
    just = justificativa;
  } else if (origem == QLatin1String("GESTAO_VENDAS")) {
    orig = QStringLiteral("A");
    just = justificativa;
  }
  try {
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "INSERT INTO ZORDA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,"
        " BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA) VALUES (:ID, :SEQUENCIAL_TITULO_RECEBER,"
        " :NOME_ARQUIVO, :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA)"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_RECEBER_BOLETO")));
    q->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(d.sequencialTitulo);
    q->paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(d.nomeArquivo);
    q->paramByName(QStringLiteral("BOLETO_IMPRESSO")).setAsBlob(f.readAll());
    q->paramByName(QStringLiteral("ORIGEM")).setAsString(orig);
    q->paramByName(QStringLiteral("VALOR_BOLETO")).setAsFloat(d.valorBoleto);
    q->paramByName(QStringLiteral("JUSTIFICATIVA")).setAsString(just);
    q->execSql();
  } catch (const std::exception& e) {
    zorda::ui::MessageDlg(zorda::ui::exceptionText(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

bool temBoletoGuardado(double titulo) {
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT 1 FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :T"));
  q->paramByName(QStringLiteral("T")).setAsFloat(titulo);
  q->open();
  return !q->isEmpty();
}

}  // namespace

// ---------------------------------------------------------------- registration

RespostaRegistro LeRespostaRegistro(const QString& corpo) {
  RespostaRegistro lida;
  JsonValue resposta;
  try {
    resposta = JsonValue::parse(corpo);
  } catch (const zorda::net::JsonError&) {
    return lida;
  }
  const JsonValue dados = resposta.value(QStringLiteral("_dados"));
  const JsonValue sucesso = dados.value(QStringLiteral("_sucesso"));
  if (sucesso.isArray() && sucesso.size() == 0) {
    lida.tipo = RespostaRegistro::Tipo::Recusado;
    const JsonValue erro = dados.value(QStringLiteral("_falha")).at(0).value(QStringLiteral("_erro")).value(QStringLiteral("erros"));
    if (erro.isString() || erro.isObject() || erro.isArray()) {
      lida.motivo = erro.isString() ? erro.toString() : erro.toText();
      lida.motivo.remove(u'{');
      lida.motivo.remove(u'}');
    }
    return lida;
  }
  // The service's id is a text: a number in its place ("1e400", "-5") is not one it gives.
  const JsonValue valorId = sucesso.at(0).value(QStringLiteral("idintegracao"));
  const QString id = valorId.isString() ? valorId.toString().trimmed() : QString();
  if (valorId.isString() ? id.isEmpty() : valorId.isNull()) {
    lida.tipo = RespostaRegistro::Tipo::SemIdentificador;
    return lida;
  }
  if (!valorId.isString() || !identificadorValido(id) || id.size() > kTamanhoIdIntegracao) {
    lida.tipo = RespostaRegistro::Tipo::IdentificadorInvalido;
    return lida;
  }
  lida.tipo = RespostaRegistro::Tipo::Registrado;
  lida.id = id;
  return lida;
}

void IncluirBoletosPlugBoleto(zorda::data::DataSet& titulos, zorda::data::Query* observacao, zorda::ui::TRichEdit* log) {
  const Configuracao c = configuracao();
  HttpClient http(c.http);
  const JsonValue documentos = JsonValue::parse(MontaJSONTitulos(&titulos, CamposJSONTitulo(), observacao));
  // What one title gave, written to the log as soon as the title is done: a failure further on (or
  // one that ends the batch) never takes the lines of the titles already handled with it.
  QStringList erros, sucessos;
  const auto escreveLog = [&] {
    if (log) {
      if (!erros.isEmpty()) log->addLine(erros.join(u'\n'), QColor(255, 0, 0), true);
      if (!sucessos.isEmpty()) log->addLine(sucessos.join(u'\n'), QColor(0, 128, 0), true);
    }
    erros.clear();
    sucessos.clear();
  };
  const auto reporta = [&](const QString& t) {
    if (log)
      erros << t;
    else
      zorda::ui::MessageDlg(t, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  };
  const auto registra = [&](const JsonValue& documento) {
    const QString n = texto(titulos, "NUMERO_TITULO_BANCO");
    const QString naoIncluido = QStringLiteral("Boleto com título nosso número ") + n + QStringLiteral(" não foi incluído. ");
    HttpResponse r;
    try {
      r = http.send(post(c, c.base + QStringLiteral("/api/v1/boletos/lote"),
                         QStringLiteral("[") + documento.toText() + QStringLiteral("]")));
    } catch (const zorda::net::NetError& e) {
      reporta(naoIncluido + QStringLiteral("Serviço de registro de boletos indisponível: ") + descricaoFalha(e) + QStringLiteral("."));
      return;
    }
    if (r.status == 200) {
      const RespostaRegistro lida = LeRespostaRegistro(r.text(zorda::net::Charset::Utf8));
      switch (lida.tipo) {
        case RespostaRegistro::Tipo::JsonInvalido:
          reporta(naoIncluido + QStringLiteral("A resposta do serviço de registro não é um JSON válido."));
          return;
        case RespostaRegistro::Tipo::Recusado:
          // A refusal without its reasons names the title and says so, instead of "null" or nothing.
          if (lida.motivo.trimmed().isEmpty())
            reporta(naoIncluido + QStringLiteral("O serviço de registro de boletos recusou o boleto sem informar o motivo."));
          else
            reporta(QStringLiteral("Ocorreu um erro:") + lida.motivo);
          return;
        case RespostaRegistro::Tipo::SemIdentificador:
          reporta(naoIncluido + QStringLiteral("A resposta do serviço de registro não traz o identificador do boleto."));
          return;
        case RespostaRegistro::Tipo::IdentificadorInvalido:
          reporta(naoIncluido + QStringLiteral("O identificador devolvido pelo serviço de registro é inválido."));
          return;
        case RespostaRegistro::Tipo::Registrado:
          break;
      }
      const QString id = lida.id;
      try {
        const QVariant conta = titulos.findField(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT"))
                                   ? titulos.fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value()
                                   : QVariant();
        const QVariant remessa = conta.isNull() ? QVariant()
                                                : zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIN.CONTA_CORRENTE"),
                                                                                 QStringLiteral("TIPO_REMESSA"),
                                                                                 QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), conta);
        auto u = zorda::framework::novaQuery(QStringLiteral(
            "UPDATE ZORDA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO, TIPO_REMESSA = :TIPO_REMESSA"
            " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
        u->paramByName(QStringLiteral("ID_INTEGRACAO")).setAsString(id);
        u->paramByName(QStringLiteral("TIPO_REMESSA")).setAsString(remessa.isNull() ? QString() : remessa.toString());
        u->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
        u->execSql();
      } catch (const std::exception& e) {
        // Registered at the service but not on the title: said for this title, and the batch goes on.
        reporta(naoIncluido + QStringLiteral("O registro do serviço (identificador ") + id +
                QStringLiteral(") não pôde ser gravado no título: ") + zorda::ui::exceptionText(e));
        return;
      }
      sucessos << QStringLiteral("Boleto com título nosso número ") + n + QStringLiteral(" foi incluído.");
    } else if (r.status == 400) {
      const QString aviso = QStringLiteral(" Boleto ") + n +
                            QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio"
                                           " Número. Campos Obrigatórios.");
      if (log) {
        erros << QStringLiteral("Boleto com o título nosso número ") + n + QStringLiteral(" não foi incluído. ")
              << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos"
                                " Obrigatórios. ");
        escreveLog();  // before the warning box, which waits for the user
      } else {
        zorda::ui::MessageDlg(QStringLiteral("HTTP/1.1 400 Bad Request"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      }
      zorda::ui::MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    } else if (r.status == 403) {
      if (log)
        erros << naoIncluido << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
      else
        zorda::ui::MessageDlg(QStringLiteral(" Boleto ") + n + QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "),
                              TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    } else {
      reporta(naoIncluido + QStringLiteral("O serviço de registro de boletos respondeu com o status ") + QString::number(r.status) +
              QStringLiteral("."));
    }
  };
  titulos.first();
  for (int i = 0; i < documentos.size() && !titulos.eof(); ++i, titulos.next()) {
    try {
      registra(documentos.at(i));
    } catch (...) {
      escreveLog();
      throw;
    }
    escreveLog();
  }
  if (log && log->isEnabled() && log->isVisible()) log->setFocus();
}

// ---------------------------------------------------------------- per-title PDFs

void GerarPdfBoletosPlugBoleto(zorda::data::DataSet& titulos, const QString& origem, const QString& tela,
                               const QString& justificativa) {
  const Configuracao c = configuracao();
  HttpClient http(c.http);
  const auto exigeSucesso = [](const HttpResponse& r, const QString& n) {
    if (!r.isSuccess())
      throw zorda::ui::Error(QStringLiteral("O serviço de registro de boletos respondeu com o status ") + QString::number(r.status) +
                             QStringLiteral(" ao boleto ") + n + QStringLiteral("."));
  };
  for (titulos.first(); !titulos.eof(); titulos.next()) {
    const QString id = texto(titulos, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    if (id.isEmpty()) continue;
    const QString n = texto(titulos, "NUMERO_TITULO_BANCO").isEmpty() ? texto(titulos, "SEQUENCIAL_TITULO_RECEBER")
                                                                      : texto(titulos, "NUMERO_TITULO_BANCO");
    if (!identificadorValido(id))
      throw zorda::ui::Error(QStringLiteral("Identificador do boleto ") + n + QStringLiteral(" inválido no serviço de registro."));
    const HttpResponse consulta = http.send(requisicao(c, "GET", c.base + QStringLiteral("/api/v1/boletos?IdIntegracao=") + id));
    exigeSucesso(consulta, n);
    const JsonValue dados = leJson(consulta).value(QStringLiteral("_dados"));
    if (dados.toText() == QLatin1String("[]")) continue;
    if (!situacaoRenderiza(situacaoDe(dados.at(0)))) continue;
    const HttpResponse pedido = http.send(post(c, c.base + QStringLiteral("/api/v1/boletos/impressao/lote"),
                                               MontaJSONImpressao(&titulos, CamposJSONImpressao(), {id})));
    exigeSucesso(pedido, n);
    if (pedido.text(zorda::net::Charset::Utf8).contains(QStringLiteral("FALHA"))) {
      const HttpResponse falha = http.send(requisicao(c, "GET", c.base + QStringLiteral("/api/v1/boletos?idIntegracao=") + id));
      const QString motivo = leJson(falha).value(QStringLiteral("_dados")).at(0).value(QStringLiteral("motivo")).toString();
      zorda::ui::MessageDlg(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                            TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      zorda::ui::MessageDlg(motivo, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      zorda::ui::Abort();
    }
    const QString protocolo = leJson(pedido).value(QStringLiteral("_dados")).value(QStringLiteral("protocolo")).toString().trimmed();
    if (!identificadorValido(protocolo))
      throw zorda::ui::Error(QStringLiteral("O serviço de registro de boletos devolveu um protocolo inválido ao boleto ") + n +
                             QStringLiteral("."));
    const QByteArray pdf = baixaPdf(http, c, protocolo, c.esperaPdf, n);
    const double titulo = titulos.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    bool guarda = false;
    if (tela == QLatin1String("E-DOC"))
      guarda = !temBoletoGuardado(titulo);
    else if (tela == QLatin1String("TITULOS_RECEBER"))
      guarda = true;
    if (!guarda) continue;
    TDadosBoleto d;
    d.sequencialTitulo = titulo;
    d.valorBoleto = titulos.findField(QStringLiteral("VALOR")) ? titulos.fieldByName(QStringLiteral("VALOR")).asFloat() : 0;
    d.arquivoBoleto = pdf;
    d.nomeArquivo = QStringLiteral("pb_%1_%2.pdf").arg(zorda::framework::relogioLocal().date().toString(QStringLiteral("dd-MM-yyyy")), id);
    gravaBoleto(d, origem, justificativa);
  }
}

// ---------------------------------------------------------------- batch PDF

void ImprimirLoteBoletosPlugBoleto(zorda::data::DataSet& titulos, const QString& acao, zorda::ui::TRichEdit* log,
                                   const QString& pasta) {
  const Configuracao c = configuracao();
  HttpClient http(c.http);
  const QString destino = pasta.isEmpty() ? QDir(zorda::framework::PastaTemporariaPrivada()).filePath(QStringLiteral("NORVALISPlugBoleto.pdf"))
                                          : pasta + QStringLiteral("NORVALISPlugBoleto.pdf");
  titulos.close();
  titulos.open();
  QStringList ids;
  for (titulos.first(); !titulos.eof(); titulos.next()) {
    const QString id = texto(titulos, "ID_INTEGRACAO_PLUGBOLETO").trimmed();
    if (!id.isEmpty() && identificadorValido(id)) ids << id;
  }
  titulos.last();
  const auto recusaHttp = [](const HttpResponse& r) {
    if (r.isSuccess()) return false;
    if (r.status == 400 || r.status == 401 || r.status == 403 || r.status == 404) {
      zorda::ui::MessageDlg(QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. "), TMsgDlgType::mtWarning,
                            TMsgDlgBtn::mbOK);
      zorda::ui::Abort();
    }
    return true;
  };
  const HttpResponse consulta = http.send(requisicao(c, "GET", c.base + QStringLiteral("/api/v1/boletos?IdIntegracao=") + ids.join(u',')));
  if (recusaHttp(consulta)) return;
  const JsonValue dados = leJson(consulta).value(QStringLiteral("_dados"));
  QStringList renderizar;
  for (const JsonValue& b : dados.items()) {
    const JsonValue valorId = b.value(QStringLiteral("idintegracao"));
    const QString id = valorId.isString() ? valorId.toString().trimmed() : QString();
    if (situacaoRenderiza(situacaoDe(b)) && identificadorValido(id)) renderizar << id;
  }
  if (log && dados.toText() == QLatin1String("[]")) log->addLine(QStringLiteral("Não foi possível solicitar os Boletos"), QColor(255, 0, 0), true);
  const HttpResponse pedido =
      http.send(post(c, c.base + QStringLiteral("/api/v1/boletos/impressao/lote"), MontaJSONImpressao(&titulos, CamposJSONImpressao(), renderizar)));
  if (recusaHttp(pedido)) return;
  const QString protocolo = leJson(pedido).value(QStringLiteral("_dados")).value(QStringLiteral("protocolo")).toString().trimmed();
  if (!identificadorValido(protocolo))
    throw zorda::ui::Error(QStringLiteral("O serviço de registro de boletos devolveu um protocolo inválido ao lote de boletos."));
  const QByteArray pdf = baixaPdf(http, c, protocolo, c.esperaLote, QStringLiteral("do lote"));
  QFile::remove(destino);
  QFile f(destino);
  if (!f.open(QIODevice::WriteOnly)) throw zorda::ui::Error(QStringLiteral("Não foi possível gravar ") + destino);
  f.write(pdf);
  f.close();
  if (acao == QLatin1String("Print"))
    zorda::framework::ImprimeArquivo(destino);
  else if (acao == QLatin1String("Open"))
    zorda::framework::AbreArquivo(destino);
}

}  // namespace zorda::receivables
