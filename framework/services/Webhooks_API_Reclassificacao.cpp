#include "framework/services/Webhooks_API_Reclassificacao.h"

#include "framework/DataModule_Library.h"
#include "framework/services/Webhooks_API_Conn.h"
#include "platform/data/field.h"
#include "platform/net/json.h"

#include <QHash>
#include <memory>

namespace zorda::framework::services {

ui::LibraryGlobal<TReclassificacao> Reclassificacao;

namespace {
// The four branches (production order, inbound invoice, billed load, boning) read the production,
// stock and product-account tables, which come with the stock subsystem; until it installs its
// statements (setConsultasReclassificacao) these find nothing to send.
const char* const kCabecalho =
    "SELECT 0 \"codigo_empresa\", SYSDATE \"data\", ' ' \"documento\" FROM DUAL WHERE :tipo IS NULL AND :id_reclassificacao IS NULL";
const char* const kItens =
    "SELECT 0 \"codigo_produto_origem\" FROM DUAL WHERE :tipo IS NULL AND :id_reclassificacao IS NULL";

QHash<const ui::TApplication*, TConsultasReclassificacao>& consultasInstaladas() {
  static QHash<const ui::TApplication*, TConsultasReclassificacao> c;
  return c;
}

zorda::net::JsonRow linha(const zorda::data::Query& q) {
  zorda::net::JsonRow row;
  for (zorda::data::Field* f : q.fields())
    row << qMakePair(f->fieldName(), f->isNull() ? QVariant() : f->value());
  return row;
}
}  // namespace

void setConsultasReclassificacao(ui::TApplication* app, const TConsultasReclassificacao& consultas) {
  if (consultas.cabecalho.isEmpty() && consultas.itens.isEmpty())
    consultasInstaladas().remove(app);
  else
    consultasInstaladas().insert(app, consultas);
}

TReclassificacao::TReclassificacao(ui::TComponent* owner)
    : ui::TComponent(owner, QStringLiteral("Reclassificacao")),
      Cabecalho(&DataModule_Library->Database1),
      TItemReclassificacao(&DataModule_Library->Database1) {
  const auto instaladas = consultasInstaladas().constFind(ui::TApplication::current());
  const bool proprias = instaladas != consultasInstaladas().constEnd();
  Cabecalho.sql().setText(proprias ? instaladas->cabecalho : QString::fromLatin1(kCabecalho));
  TItemReclassificacao.sql().setText(proprias ? instaladas->itens : QString::fromLatin1(kItens));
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
