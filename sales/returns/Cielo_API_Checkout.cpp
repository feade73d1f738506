#include "sales/returns/Cielo_API_Checkout.h"

#include "framework/EntradaBiblioteca.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/net/json.h"
#include "sales/returns/Cielo_API_Checkout_sql.h"
#include "sales/returns/NorvalisCheckout_API_Conn.h"

#include <QHash>
#include <QUrl>
#include <memory>
#include <optional>

namespace zorda::sales::returns {

using zorda::net::JsonValue;

namespace {

const char* const kVazio = "Retorno da API vazio. Por favor verifique.";
const char* const kFalhaToken = "Falha ao gerar novo token.";
constexpr int kHorasVigencia = 360;  // 15 days

// A failure of the operation, its text being the result.
struct Falha {
  QString texto;
};

// Tokens the acquirer issued, per API, with their validity: never written to the registry.
struct TokenEmMemoria {
  QString token;
  QDateTime validade;
};
QHash<QString, TokenEmMemoria>& tokens() {
  static QHash<QString, TokenEmMemoria> t;
  return t;
}

// Whole seconds: a DATE column holds no fraction.
QDateTime semFracao(const QDateTime& t) {
  return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QDateTime agora() { return semFracao(framework::relogioLocal()); }

// ISO 8601 to UTC; a time without zone counts as UTC. The wall-clock time is what is stored.
QDateTime isoUtc(const QString& texto) {
  QDateTime d = QDateTime::fromString(texto.trimmed(), Qt::ISODateWithMs);
  if (!d.isValid())
    d = QDateTime::fromString(texto.trimmed(), Qt::ISODate);
  if (!d.isValid())
    throw Falha{QStringLiteral("'%1' não é uma data válida").arg(texto)};
  if (d.timeSpec() == Qt::LocalTime)
    d.setTimeSpec(Qt::UTC);
  return semFracao(d.toUTC());
}

JsonValue membro(const JsonValue& o, const QString& nome) {
  if (!o.isObject() || !o.contains(nome))
    throw Falha{QStringLiteral("Campo \"%1\" não encontrado no retorno da API.").arg(nome)};
  return o.value(nome);
}

double numero(const JsonValue& v) {
  bool ok = false;
  const double d = v.toString().trimmed().toDouble(&ok);
  if (!ok)
    throw Falha{QStringLiteral("'%1' não é um número válido").arg(v.toString())};
  return d;
}

// A price the API gives in cents ("113" is R$ 1,13), as the NUMBER of reais it stands for: the
// decimal moved two places, never a quotient in double.
double reais(const JsonValue& v) {
  const std::optional<ora::Exact> centavos = ora::Exact::parse(v.toString());
  if (!centavos)
    throw Falha{QStringLiteral("'%1' não é um número válido").arg(v.toString())};
  return (*centavos * ora::Exact::fromUnits(1, 2)).toDouble();
}

double reais(qint64 centavos) { return ora::Exact::fromUnits(centavos, 2).toDouble(); }

JsonValue objetoDe(const QString& resposta) {
  JsonValue v;
  try {
    v = JsonValue::parse(resposta);
  } catch (const zorda::net::JsonError& e) {
    throw Falha{e.message()};
  }
  if (!v.isObject())
    throw Falha{QStringLiteral("O retorno da API não é um objeto JSON.")};
  return v;
}

// Payment status by its word, the letters a to z upper-cased.
int codigoStatus(const QString& palavra) {
  QString p = palavra;
  for (QChar& c : p)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
      c = QChar(c.unicode() - 32);
  static const QHash<QString, int> tabela = {
      {QStringLiteral("PENDENTE"), 1},  {QStringLiteral("PENDING"), 1},         {QStringLiteral("PAGO"), 2},
      {QStringLiteral("PAID"), 2},      {QStringLiteral("NEGADO"), 3},          {QStringLiteral("DENIED"), 3},
      {QStringLiteral("EXPIRADO"), 4},  {QStringLiteral("EXPIRED"), 4},         {QStringLiteral("CANCELADO"), 5},
      {QStringLiteral("CANCELED"), 5},  {QStringLiteral("ANULADO"), 5},         {QStringLiteral("VOIDED"), 5},
      {QStringLiteral("NÃO FINALIZADO"), 6}, {QStringLiteral("NOT FINISHED"), 6}, {QStringLiteral("AUTORIZADO"), 7},
      {QStringLiteral("AUTHORIZED"), 7}, {QStringLiteral("CHARGEBACK"), 8}};
  return tabela.value(p, 0);
}

// A path segment: an acquirer's id goes as it is, anything else percent-encoded.
QString segmento(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

qint64 inteiro(const QString& digitos) { return digitos.trimmed().toLongLong(); }

QString textoJson(const JsonValue& v) {
  if (v.isObject() || v.isArray())
    return v.toText();
  return v.toString();
}

QString procura(const JsonValue& o, const QString& nome) {
  for (const auto& m : o.members()) {
    QString candidato;
    if (m.second.isObject()) {
      candidato = procura(m.second, nome);
    } else if (m.second.isArray()) {
      const JsonValue primeiro = m.second.at(0);
      if (primeiro.isObject())
        candidato = procura(primeiro, nome);
    } else if (m.first.trimmed().compare(nome, Qt::CaseInsensitive) == 0) {
      candidato = m.second.toString();
    }
    if (!candidato.isEmpty())
      return candidato;
  }
  return QString();
}

struct Descricao {
  const char* recurso;
  const char* metodo;
};

}  // namespace

TCieloCheckout::TCieloCheckout(ui::TComponent* owner) : ui::TComponent(owner, QStringLiteral("CieloCheckout")) {}

TCieloCheckout::~TCieloCheckout() { destroyComponents(); }

void TCieloCheckout::esqueceTokens() { tokens().clear(); }

QString TCieloCheckout::getCamposJsonString(const QString& json, const QString& value) {
  QString ascii = json;
  for (QChar& c : ascii)
    if (c.unicode() > 127)
      c = QLatin1Char('?');
  try {
    const JsonValue v = JsonValue::parse(ascii);
    if (!v.isObject())
      return QString();
    return procura(v, value);
  } catch (...) {
    return QString();
  }
}

QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::Criar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::Atualizar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::Consultar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::Excluir, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::PagamentoLink, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::PagamentoOrderNumber, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno) {
  return executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno) {
  static const QHash<int, Descricao> descricoes = {
      {int(Operacao::Criar), {"CriarLinkPagamento", "I"}},
      {int(Operacao::Atualizar), {"AtualizarLinkPagamento", "U"}},
      {int(Operacao::Consultar), {"ConsultarLinkPagamento", "G"}},
      {int(Operacao::Excluir), {"ExcluirLinkPagamento", "D"}},
      {int(Operacao::PagamentoLink), {"ConsultarPagamentoIDLink", "G"}},
      {int(Operacao::PagamentoOrderNumber), {"ConsultarPagamentoCheckoutOrderNumber", "G"}},
      {int(Operacao::Capturar), {"CapturarTransacao", "U"}},
      {int(Operacao::Cancelar), {"CancelarTransacao", "U"}}};
  const Descricao d = descricoes.value(int(op));
  const QString recurso = QString::fromLatin1(d.recurso);
  const QString metodo = QString::fromLatin1(d.metodo);
  AJsonRetorno.clear();
  bool ok = false;
  const qint64 idNumero = AIdPedido.trimmed().toLongLong(&ok);
  const qint64 pedidoSeq = ok ? idNumero : 0;

  auto conn = std::make_unique<TNorvalisCheckoutConn>();
  std::unique_ptr<zorda::data::Query> pedido;
  QString result = QStringLiteral("OK");
  try {
    zorda::data::Connection& c = conn->conexao();
    if (op == Operacao::Criar && !AIdPedido.isEmpty() && AIdPedido != QLatin1String("0"))
      c.execute(QString::fromUtf8(sql::atualizaPercentual), {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoSeq}});

    pedido = std::make_unique<zorda::data::Query>(&c);
    pedido->sql().setText(QString::fromUtf8(sql::pedido));
    pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedidoSeq);
    pedido->open();
    auto campo = [&](const char* nome) { return pedido->fieldByName(QString::fromLatin1(nome)).asString(); };
    if (pedido->isEmpty())
      throw Falha{QStringLiteral("Pedido não foi encontrado, Verifique.")};
    if (pedido->fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).isNull() ||
        pedido->fieldByName(QStringLiteral("TIPO_INTEGRACAO_API")).asInteger() != 1)
      throw Falha{QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique.")};
    const QString idLink = campo("ID_LINK").trimmed();
    const QString orderNumber = campo("ORDER_NUMBER_LINK");
    const QString valorEnviado = campo("VALOR_ENVIADO");
    const QString valorNota = campo("VALOR_TOTAL_NOTA");
    if (op == Operacao::Cancelar && campo("CARTAO_SITUACAO") == QLatin1String("C"))
      throw Falha{QStringLiteral("A Transação já está cancelado no sistema Cielo, Verifique.")};
    if ((op == Operacao::Capturar || op == Operacao::Cancelar) && inteiro(valorNota) > inteiro(valorEnviado))
      throw Falha{QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.")};
    if ((op == Operacao::Atualizar || op == Operacao::Consultar || op == Operacao::Excluir || op == Operacao::PagamentoLink) &&
        idLink.isEmpty())
      throw Falha{QStringLiteral("ID Link Checkout Cielo não localizado, Verifique.")};
    if (op == Operacao::PagamentoOrderNumber && orderNumber.isEmpty())
      throw Falha{QStringLiteral("Order Number Link não gerado para o pedido, Verifique.")};

    const QString idApi = campo("ID_INTEGRACAO_API");
    if (conn->RecursoHabilitado(idApi, recurso)) {
      // The token: this library's own while valid, else the registry's while valid, else a new one.
      const QDateTime instante = agora();
      QString token;
      const auto emMemoria = tokens().constFind(idApi);
      if (emMemoria != tokens().cend() && instante < emMemoria->validade) {
        token = emMemoria->token;
      } else {
        zorda::data::Query api(&c);
        api.sql().setText(QString::fromUtf8(sql::api));
        api.paramByName(QStringLiteral("API")).setAsFloat(idApi.toDouble());
        api.open();
        if (!api.isEmpty() && !api.fieldByName(QStringLiteral("VALIDADE_TOKEN")).isNull() &&
            instante < api.fieldByName(QStringLiteral("VALIDADE_TOKEN")).asDateTime())
          token = api.fieldByName(QStringLiteral("TOKEN")).asString().trimmed();
      }
      if (token.isEmpty()) {
        try {
          if (!conn->RecursoHabilitado(idApi, QStringLiteral("Token")))
            throw Falha{};
          int status = 0;
          QString resposta;
          const QString r = conn->RequestJson(idApi, QStringLiteral("I"), conn->RetornaNomeServico(idApi, QStringLiteral("Token")),
                                              QString(), AIdPedido, JsonValue::object(), QString(), status, resposta,
                                              QStringLiteral("I"), TAutenticacao::BASIC, false, true);
          if (r != QLatin1String("OK") || status < 200 || status > 299)
            throw Falha{};
          const JsonValue o = objetoDe(resposta);
          token = membro(o, QStringLiteral("access_token")).toString();
          const double expira = numero(membro(o, QStringLiteral("expires_in")));
          membro(o, QStringLiteral("token_type"));
          if (token.isEmpty())
            throw Falha{};
          tokens().insert(idApi, {token, instante.addSecs(qint64(expira))});
        } catch (const Falha&) {
          throw Falha{QString::fromUtf8(kFalhaToken)};
        } catch (const std::exception&) {
          throw Falha{QString::fromUtf8(kFalhaToken)};
        }
      }
      conn->setToken(token);

      bool vigente = true;
      bool verificaVigencia = false;
      if (op == Operacao::PagamentoLink) {
        verificaVigencia = true;
        zorda::data::Query q(&c);
        q.sql().setText(QString::fromUtf8(sql::vigente));
        q.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedidoSeq);
        q.open();
        vigente = q.field(0).asInteger() == 1;
      }
      const QString servico = conn->RetornaNomeServico(idApi, recurso);

      QString cauda;
      JsonValue corpo = JsonValue::object();
      switch (op) {
        case Operacao::Criar:
        case Operacao::Atualizar: {
          corpo.insert(QStringLiteral("Type"), QStringLiteral("Asset"));
          corpo.insert(QStringLiteral("name"), QStringLiteral("Pedido (") + campo("NUMERO_PEDIDO") + QLatin1Char(')'));
          corpo.insert(QStringLiteral("description"), campo("DESCRICAO_PRODUTOS"));
          if (op == Operacao::Criar)
            corpo.insert(QStringLiteral("showDescription"), QStringLiteral("true"));
          corpo.insert(QStringLiteral("price"), campo("VALOR_TOTAL"));
          corpo.insert(QStringLiteral("weight"), campo("PESO"));
          JsonValue frete = JsonValue::object();
          frete.insert(QStringLiteral("type"), QStringLiteral("Free"));
          corpo.insert(QStringLiteral("shipping"), frete);
          corpo.insert(QStringLiteral("SoftDescriptor"), QStringLiteral("Pedido") + campo("NUMERO_PEDIDO"));
          if (op == Operacao::Atualizar)
            cauda = segmento(idLink);
          break;
        }
        case Operacao::Consultar:
        case Operacao::Excluir:
          cauda = segmento(idLink);
          break;
        case Operacao::PagamentoLink:
          cauda = segmento(idLink) + QStringLiteral("/payments");
          break;
        case Operacao::PagamentoOrderNumber:
          cauda = segmento(orderNumber);
          break;
        case Operacao::Capturar:
        case Operacao::Cancelar: {
          cauda = segmento(orderNumber) + (op == Operacao::Capturar ? QStringLiteral("/capture") : QStringLiteral("/void"));
          if (inteiro(valorNota) != inteiro(valorEnviado))
            cauda += QStringLiteral("?amount=") + valorNota;
          break;
        }
      }
      int status = 0;
      result = conn->RequestJson(idApi, metodo, servico, recurso, AIdPedido, corpo, cauda, status, AJsonRetorno, metodo,
                                 TAutenticacao::OAUTH2, verificaVigencia, op == Operacao::PagamentoLink ? vigente : true);
    }

    if (result == QLatin1String("OK")) {
      // Recording the answer: one transaction on the module's connection; on any error nothing of it stays.
      QVariantHash binds = {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedidoSeq}, {QStringLiteral("AGORA"), agora()}};
      const char* bloco = nullptr;
      if (op == Operacao::Excluir) {
        bloco = sql::excluiLink;
      } else {
        if (AJsonRetorno.isEmpty())
          throw Falha{QString::fromUtf8(kVazio)};
        const JsonValue o = objetoDe(AJsonRetorno);
        switch (op) {
          case Operacao::Criar:
          case Operacao::Atualizar:
          case Operacao::Consultar: {
            const QString id = textoJson(membro(o, QStringLiteral("id")));
            const QString url = textoJson(membro(o, QStringLiteral("shortUrl")));
            const double preco = reais(membro(o, QStringLiteral("price")));
            const QDateTime vigencia = o.contains(QStringLiteral("expirationDate"))
                                           ? isoUtc(o.value(QStringLiteral("expirationDate")).toString())
                                           : agora().addSecs(qint64(kHorasVigencia) * 3600);
            binds.insert(QStringLiteral("ID_LINK"), id);
            binds.insert(QStringLiteral("URL_LINK"), url);
            binds.insert(QStringLiteral("VIGENCIA"), vigencia);
            binds.insert(QStringLiteral("VALOR"), preco);
            bloco = sql::gravaLink;
            break;
          }
          case Operacao::PagamentoLink: {
            membro(o, QStringLiteral("productId"));
            const JsonValue orders = membro(o, QStringLiteral("orders"));
            if (!orders.isArray())
              throw Falha{QStringLiteral("Campo \"orders\" não é uma lista.")};
            if (orders.size() == 0)
              break;
            const JsonValue primeiro = orders.at(0);
            const QString numeroPedido = membro(primeiro, QStringLiteral("orderNumber")).toString();
            const JsonValue pagamento = membro(primeiro, QStringLiteral("payment"));
            const QDateTime criado = isoUtc(membro(pagamento, QStringLiteral("createdDate")).toString());
            const int st = codigoStatus(membro(pagamento, QStringLiteral("status")).toString());
            const double preco = reais(membro(pagamento, QStringLiteral("price")));
            QString situacao, cartao, operacao;
            if (st == 3)
              situacao = QStringLiteral("C"), cartao = QStringLiteral("R"), operacao = QStringLiteral("C");
            else if (st == 4 || st == 5 || st == 8)
              situacao = QStringLiteral("C"), cartao = QStringLiteral("C"), operacao = QStringLiteral("C");
            else if (st == 2 || st == 7)
              situacao = QStringLiteral("A"), cartao = QStringLiteral("A"), operacao = QStringLiteral("P");
            else
              break;
            binds.insert(QStringLiteral("ORDER_NUMBER"), numeroPedido.isEmpty() ? QVariant() : QVariant(numeroPedido));
            binds.insert(QStringLiteral("SITUACAO"), situacao);
            binds.insert(QStringLiteral("CARTAO_SITUACAO"), cartao);
            binds.insert(QStringLiteral("OPERACAO"), operacao);
            binds.insert(QStringLiteral("EVENTO"), criado);
            binds.insert(QStringLiteral("VIGENCIA"), agora().addSecs(qint64(kHorasVigencia) * 3600));
            binds.insert(QStringLiteral("VALOR"), preco);
            binds.insert(QStringLiteral("STATUS"), st);
            bloco = sql::gravaPagamentoLink;
            break;
          }
          case Operacao::PagamentoOrderNumber: {
            const JsonValue itens = membro(membro(o, QStringLiteral("cart")), QStringLiteral("items"));
            const JsonValue pagamento = membro(o, QStringLiteral("payment"));
            const QDateTime criado = isoUtc(membro(pagamento, QStringLiteral("createdDate")).toString());
            const QDateTime finalizado = isoUtc(membro(pagamento, QStringLiteral("finishedDate")).toString());
            const int st = codigoStatus(membro(pagamento, QStringLiteral("status")).toString());
            QString cartao, operacao;
            if (st == 3)
              cartao = QStringLiteral("R"), operacao = QStringLiteral("C");
            else if (st == 4 || st == 5 || st == 8)
              cartao = QStringLiteral("C"), operacao = QStringLiteral("C");
            else if (st == 2 || st == 7)
              cartao = QStringLiteral("A"), operacao = QStringLiteral("F");
            else
              break;
            if (!itens.isArray() || itens.size() == 0)
              throw Falha{QStringLiteral("Campo \"items\" sem itens no retorno da API.")};
            const JsonValue item = itens.at(0);
            const double unitario = item.isObject() && item.contains(QStringLiteral("unitPrice"))
                                        ? reais(item.value(QStringLiteral("unitPrice")))
                                        : 0;
            binds.insert(QStringLiteral("CARTAO_SITUACAO"), cartao);
            binds.insert(QStringLiteral("OPERACAO"), operacao);
            binds.insert(QStringLiteral("EVENTO"), criado);
            binds.insert(QStringLiteral("VIGENCIA"), finalizado.addSecs(qint64(kHorasVigencia) * 3600));
            binds.insert(QStringLiteral("VALOR"), unitario);
            binds.insert(QStringLiteral("STATUS"), st);
            binds.insert(QStringLiteral("BANDEIRA"), pagamento.contains(QStringLiteral("brand"))
                                                         ? QVariant(pagamento.value(QStringLiteral("brand")).toString())
                                                         : QVariant());
            binds.insert(QStringLiteral("CODIGO_AUTORIZACAO"), pagamento.contains(QStringLiteral("authorizationCode"))
                                                                   ? QVariant(pagamento.value(QStringLiteral("authorizationCode")).toString())
                                                                   : QVariant());
            bloco = sql::gravaPagamentoOrderNumber;
            break;
          }
          case Operacao::Capturar:
          case Operacao::Cancelar: {
            const double n = numero(membro(o, QStringLiteral("status")));
            const int st = int(n);
            const bool captura = op == Operacao::Capturar;
            const QString prefixo = captura ? QStringLiteral("Erro ao capturar a transação: ") : QStringLiteral("Erro ao cancelar a transação: ");
            if (n != double(st) || st < 1 || st > 8)
              throw Falha{prefixo + QStringLiteral("Status não reconhecido (%1)").arg(membro(o, QStringLiteral("status")).toString())};
            if (captura) {
              static const QHash<int, QString> recusas = {{1, QStringLiteral("Transação em processamento")},
                                                          {6, QStringLiteral("Transação em processamento")},
                                                          {3, QStringLiteral("Transação não autorizada")},
                                                          {4, QStringLiteral("Transação expirada")},
                                                          {5, QStringLiteral("Transação cancelada pelo logista")},
                                                          {8, QStringLiteral("Transação cancelada pelo cliente")}};
              if (recusas.contains(st))
                throw Falha{prefixo + recusas.value(st)};
            }
            binds.insert(QStringLiteral("CARTAO_SITUACAO"), captura ? QStringLiteral("A") : QStringLiteral("C"));
            binds.insert(QStringLiteral("OPERACAO"), captura ? QStringLiteral("V") : QStringLiteral("C"));
            binds.insert(QStringLiteral("VALOR"), reais(inteiro(valorNota)));
            binds.insert(QStringLiteral("STATUS"), st);
            bloco = sql::gravaCapturaCancelamento;
            break;
          }
          case Operacao::Excluir:
            break;
        }
      }
      if (bloco) {
        c.startTransaction();
        try {
          c.execute(QString::fromUtf8(bloco), binds);
          c.commit();
        } catch (...) {
          c.rollback();
          throw;
        }
      }
    }
  } catch (const Falha& f) {
    result = f.texto;
  } catch (const std::exception& e) {
    result = QString::fromUtf8(e.what());
  }
  pedido.reset();
  conn.reset();
  return result;
}

}  // namespace zorda::sales::returns
