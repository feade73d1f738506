#include "framework/services/Webhooks_API_Reclassificacao.h"

#include "framework/DataModule_Library.h"
#include "framework/services/Webhooks_API_Conn.h"
#include "framework/services/Webhooks_API_Reclassificacao_sql.h"
#include "platform/data/field.h"
#include "platform/net/json.h"

#include <memory>

namespace zorda::framework::services {

ui::LibraryGlobal<TReclassificacao> Reclassificacao;

namespace {
zorda::net::JsonRow linha(const zorda::data::Query& q) {
  zorda::net::JsonRow row;
  for (zorda::data::Field* f : q.fields())
    row << qMakePair(f->fieldName(), f->isNull() ? QVariant() : f->value());
  return row;
}
}  // namespace

TReclassificacao::TReclassificacao(ui::TComponent* owner)
    : ui::TComponent(owner, QStringLiteral("Reclassificacao")),
      Cabecalho(&DataModule_Library->Database1),
      TItemReclassificacao(&DataModule_Library->Database1) {
  Cabecalho.sql().setText(QString::fromLatin1(sql::kCabecalhoReclassificacao));
  TItemReclassificacao.sql().setText(QString::fromLatin1(sql::kItensReclassificacao));
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno) {
  // Raised to the caller: the own connection cannot be opened or the resource test fails.
  std::unique_ptr<TConexao> conexao(new TConexao());
  Conexao_API = conexao.get();
  struct Clear {
    ~Clear() { Conexao_API = nullptr; }
  } clear;
  if (!conexao->RecursoHabilitado(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Reclassificacao")))
    return QStringLiteral("OK");
  try {
    bool numeric = false;
    double id = AId_Reclassificacao.trimmed().toDouble(&numeric);
    if (!numeric)
      id = 0;
    for (zorda::data::Query* q : {&Cabecalho, &TItemReclassificacao}) {
      q->close();
      q->paramByName(QStringLiteral("id_reclassificacao")).setAsFloat(id);
      q->paramByName(QStringLiteral("tipo")).setAsString(ATipoReclassificacao);
    }
    Cabecalho.open();
    if (Cabecalho.isEmpty())
      return QStringLiteral("OK");
    TItemReclassificacao.open();
    if (TItemReclassificacao.isEmpty())
      throw ui::Error(QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao);
    zorda::net::JsonValue body = zorda::net::JsonValue::object();
    body.insert(QStringLiteral("documento"), QStringLiteral("Reclassificacao"));
    body.insert(QStringLiteral("operacao"), TConexao::RetornaOperacao(AOperacao));
    body.insert(QStringLiteral("id_integracao"), numeric ? zorda::net::JsonValue::numberFromText(AId_Reclassificacao.trimmed())
                                                         : zorda::net::JsonValue(0));
    zorda::net::JsonValue dados = zorda::net::rowToJson(linha(Cabecalho));
    QList<zorda::net::JsonRow> itens;
    for (TItemReclassificacao.first(); !TItemReclassificacao.eof(); TItemReclassificacao.next())
      itens << linha(TItemReclassificacao);
    dados.insert(QStringLiteral("itens"), zorda::net::rowsToJson(itens));
    body.insert(QStringLiteral("dados"), dados);
    int status = 0;
    return conexao->RequestJson(QStringLiteral("NorvalisWebhooks"), QStringLiteral("I"),
                                conexao->RetornaNomeServico(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Reclassificacao")),
                                AId_Reclassificacao, body, status, AOperacao, AJsonRetorno);
  } catch (const std::exception& e) {
    return ui::exceptionText(e);
  }
}

}  // namespace zorda::framework::services
