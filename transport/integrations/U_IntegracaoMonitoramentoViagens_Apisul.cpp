// The ApisulLog operations of the trip-monitoring screen: the load registered as an SMP
// ("Envia Apisul"), looked up ("Busca Apisul") and cancelled ("Cancela Apisul"). They are pressed
// by the dispatchers of "Envia", "Resolve" and "Cancela" after the authentication step has opened
// the registry row of the resource "SMP"; each call goes to the contract's default endpoint.
#include "framework/DataModule_Library.h"
#include "platform/net/xsd.h"
#include "platform/ui/component.h"
#include "transport/integrations/ApisulLog.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_Apisul_sql.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_p.h"
#include "transport/integrations/U_IntegracaoMonitoramentoViagens_sql.h"

#include <QLocale>
#include <QTimeZone>
#include <QXmlStreamReader>

namespace zorda::transport::integrations {

using namespace zorda::ui;
using zorda::framework::DataModule_Library;
using zorda::net::dc::DataObject;

namespace {

QString campo(const zorda::data::Query& q, const char* coluna) {
  return q.fieldByName(QString::fromLatin1(coluna)).asString();
}

bool nulo(const zorda::data::Query& q, const char* coluna) { return q.fieldByName(QString::fromLatin1(coluna)).isNull(); }

// The request as it goes to the log: the content of the operation's `token` element written
// "********" (found as an element, so the same digits elsewhere stay as they are).
QString requestSemToken(const QString& request) {
  QXmlStreamReader r(request);
  int profundidade = 0;
  qint64 inicio = -1;
  QList<QPair<qint64, qint64>> trechos;
  while (!r.atEnd()) {
    const auto t = r.readNext();
    if (t == QXmlStreamReader::StartElement) {
      ++profundidade;
      // Envelope / Body / operation / token
      if (profundidade == 4 && r.name() == QLatin1String("token")) inicio = r.characterOffset();
    } else if (t == QXmlStreamReader::EndElement) {
      if (profundidade == 4 && inicio >= 0 && r.name() == QLatin1String("token")) {
        const qint64 fim = r.characterOffset() - (r.qualifiedName().size() + 3);
        if (fim >= inicio) trechos.append({inicio, fim});
        inicio = -1;
      }
      --profundidade;
    }
  }
  QString texto = request;
  for (auto it = trechos.crbegin(); it != trechos.crend(); ++it)
    texto.replace(int(it->first), int(it->second - it->first), QStringLiteral("********"));
  return texto;
}

// A decimal text of the dataset ("1234,56" or a number) as the decimal the contract takes.
QString decimalApisul(const zorda::data::Field& f) {
  if (f.isNull()) return QString();
  QString t = f.asString();
  t.replace(u',', u'.');
  bool ok = false;
  const double d = t.toDouble(&ok);
  if (!ok) return t;  // refused by the contract, naming the member
  return QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
}

// The lines of one message list of a reply, as they come, each with its code: the errors
// "Código: <c> - Mensagem: <m>", the success and warning messages "Código: <c> - <m>".
QStringList linhasMensagens(const DataObject& retorno, const char* lista) {
  const QString separador = qstrcmp(lista, "MensagensErro") == 0 ? QStringLiteral(" - Mensagem: ") : QStringLiteral(" - ");
  QStringList linhas;
  for (const DataObject* m : retorno.objects(QString::fromLatin1(lista)))
    if (m)
      linhas << QStringLiteral("Código: ") + m->text(QStringLiteral("Codigo")) + separador +
                    m->text(QStringLiteral("Mensagem"));
  return linhas;
}

}  // namespace

int TF_IntegracaoMonitoramentoViagens::tokenApisul() const {
  const QString texto = campoRegistro("token");
  bool ok = false;
  const int valor = texto.trimmed().toInt(&ok);
  // The refusal does not repeat the text: it is the registry's secret.
  if (!ok || texto.trimmed() != texto) throw Error(QStringLiteral("O token de acesso não é um valor inteiro válido"));
  return valor;
}

void TF_IntegracaoMonitoramentoViagens::reabreStatusApisul() {
  Q_ValidaStatusRomaneio.close();
  Q_ValidaStatusRomaneio.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(vCodigoEmpresa);
  Q_ValidaStatusRomaneio.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
  Q_ValidaStatusRomaneio.open();
}

void TF_IntegracaoMonitoramentoViagens::logApisul(const QString& identificador, const QString& retorno,
                                                  const QString& envio, int statusCode) {
  GravaLogIntegracao(campoRegistro("nome_recurso"), 0, identificador, retorno, requestSemToken(envio),
                     numeroTexto(vSequencialRomaneio), statusCode, campoRegistro("id_integracao_api").toDouble());
}

std::unique_ptr<DataObject> TF_IntegracaoMonitoramentoViagens::montaSMPApisul() {
  auto reabre = [this](zorda::data::Query& q) {
    q.close();
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(vCodigoEmpresa);
    q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(vSequencialRomaneio);
    q.open();
  };
  reabre(Q_RomaneioApisul);
  reabre(Q_VeiculoApisul);
  reabre(Q_MotoristaApisul);
  reabre(Q_LocalEntregaApisul);

  auto smp = ISMP::Novo(QStringLiteral("SMPModeloIntegracao2"));
  // The departure day at midnight in the service's fixed offset.
  const QDateTime saida = Q_RomaneioApisul.fieldByName(QStringLiteral("data_saida")).asDateTime();
  if (!saida.isValid()) throw Error(QStringLiteral("Romaneio sem data de saída"));
  smp->set(QStringLiteral("DataInicioViagem"), QDateTime(saida.date(), QTime(0, 0), QTimeZone(-3 * 3600)));
  smp->set(QStringLiteral("IdTipoOperacao"), 2);
  smp->set(QStringLiteral("CNPJEmbarcador"), Q_Parametros.fieldByName(QStringLiteral("CNPJ_EMBARCADOR_APISULLOG")).asString());
  smp->set(QStringLiteral("CNPJTransportadora"), campo(Q_RomaneioApisul, "transportadora_cnpj"));
  smp->set(QStringLiteral("Observacao"), campo(Q_RomaneioApisul, "observacoes"));

  std::vector<std::unique_ptr<DataObject>> veiculos;
  for (Q_VeiculoApisul.first(); !Q_VeiculoApisul.eof(); Q_VeiculoApisul.next()) {
    auto v = ISMP::Novo(QStringLiteral("VeiculoModeloIntegracao"));
    v->set(QStringLiteral("EmitenteCNPJ"), campo(Q_VeiculoApisul, "transportadora_cnpj"));
    v->set(QStringLiteral("IdTipoClassificacao"), 1);
    v->set(QStringLiteral("TipoVeiculo"), campo(Q_VeiculoApisul, "tipofrota"));
    v->set(QStringLiteral("IdPerfil"), 1);
    v->set(QStringLiteral("IdTipoFaturamento"), 2);
    v->set(QStringLiteral("Placa"), campo(Q_VeiculoApisul, "placa"));
    v->set(QStringLiteral("Autonomo"), true);
    DataObject& r = v->appendObject(QStringLiteral("Rastreadores"));
    r.set(QStringLiteral("IdFabricante"), Q_VeiculoApisul.fieldByName(QStringLiteral("ID_FABRICANTE")).asInteger());
    r.set(QStringLiteral("EmitenteCNPJ"), campo(Q_VeiculoApisul, "transportadora_cnpj"));
    r.set(QStringLiteral("Numero"), campo(Q_VeiculoApisul, "RASTREADOR"));
    r.set(QStringLiteral("IdTipoComunicacao"),
          Q_VeiculoApisul.fieldByName(QStringLiteral("ID_TIPO_COMUNICACAO")).asInteger());
    veiculos.push_back(std::move(v));
  }
  smp->setObjects(QStringLiteral("Veiculos"), std::move(veiculos));

  std::vector<std::unique_ptr<DataObject>> motoristas;
  for (Q_MotoristaApisul.first(); !Q_MotoristaApisul.eof(); Q_MotoristaApisul.next()) {
    auto m = ISMP::Novo(QStringLiteral("MotoristaModeloIntegracao"));
    m->set(QStringLiteral("Nome"), campo(Q_MotoristaApisul, "motorista_nome"));
    m->set(QStringLiteral("IdTipoMotorista"), 1);
    m->set(QStringLiteral("NumeroDocumento"), campo(Q_MotoristaApisul, "cpf_cnpj_moto"));
    m->set(QStringLiteral("IdTipoDocumento"), Q_MotoristaApisul.fieldByName(QStringLiteral("TipoMotorista")).asInteger());
    motoristas.push_back(std::move(m));
  }
  smp->setObjects(QStringLiteral("Motoristas"), std::move(motoristas));

  std::vector<std::unique_ptr<DataObject>> pontos;
  int i = 0;
  for (Q_LocalEntregaApisul.first(); !Q_LocalEntregaApisul.eof(); Q_LocalEntregaApisul.next(), ++i) {
    auto p = ISMP::Novo(QStringLiteral("SMPPontoModeloIntegracao"));
    p->set(QStringLiteral("Identificador"), campo(Q_LocalEntregaApisul, "CODIGO_CLIENTE"));
    p->set(QStringLiteral("Apelido"), campo(Q_LocalEntregaApisul, "NOME_FANTASIA"));
    // A delivery row's address already ends in its number; the company's gets it here.
    p->set(QStringLiteral("Endereco"), i == 0 ? campo(Q_LocalEntregaApisul, "ENDERECO") + QLatin1Char(',') +
                                                    campo(Q_LocalEntregaApisul, "NUMERO")
                                              : campo(Q_LocalEntregaApisul, "ENDERECO"));
    p->set(QStringLiteral("Cidade"), campo(Q_LocalEntregaApisul, "MUNICIPIO"));
    p->set(QStringLiteral("Estado"), campo(Q_LocalEntregaApisul, "ESTADO"));
    p->set(QStringLiteral("Pais"), QStringLiteral("BR"));
    p->set(QStringLiteral("CEP"), campo(Q_LocalEntregaApisul, "CEP"));
    p->set(QStringLiteral("TempoPermanencia"), 1);
    p->set(QStringLiteral("IdTipoPontoSMP"), i == 0 ? 1 : 2);
    if (i > 0) {
      Q_CargaApisul.close();
      Q_CargaApisul.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsInteger(vCodigoEmpresa);
      Q_CargaApisul.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(vSequencialRomaneio);
      Q_CargaApisul.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
          .setAsFloat(Q_LocalEntregaApisul.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat());
      Q_CargaApisul.open();
      DataObject& c = p->appendObject(QStringLiteral("Cargas"));
      c.set(QStringLiteral("Projeto"), campo(Q_CargaApisul, "PROJETO"));
      c.set(QStringLiteral("TipoCarga"), campo(Q_CargaApisul, "TIPO_CARGA"));
      c.set(QStringLiteral("ValorCarga"), decimalApisul(Q_LocalEntregaApisul.fieldByName(QStringLiteral("VALOR"))));
    }
    pontos.push_back(std::move(p));
  }
  smp->setObjects(QStringLiteral("Pontos"), std::move(pontos));
  return smp;
}

void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick(TComponent*) {
  reabreStatusApisul();
  if (!nulo(Q_ValidaStatusRomaneio, "AnoSMP")) {
    exibirLog(QStringLiteral("Romaneio já possui SMP"), corVerde());
    return;
  }
  mmRequest->setText(QString());
  try {
    exibirLog(QStringLiteral("Enviando Romaneio:") + numeroTexto(vSequencialRomaneio), corPreto());
    const int token = tokenApisul();
    const auto smp = montaSMPApisul();
    std::unique_ptr<DataObject> retorno;
    try {
      retorno = GetISMP(false, QString(), &m_componentes->HTTPRIO())->InsereSMP(token, *smp);
    } catch (const std::exception& e) {
      const QString mensagem = QStringLiteral("Erro: ") + exceptionText(e);
      exibirLog(mensagem, corVermelho());
      logApisul(QStringLiteral("InsereSMP"), mensagem, mmRequest->Text(), 500);
      Abort();
    }
    if (!retorno) throw Error(QStringLiteral("A resposta de InsereSMP não trouxe resultado."));
    if (!retorno->value(QStringLiteral("TransacaoOk")).toBool()) {
      for (const QString& linha : linhasMensagens(*retorno, "MensagensErro")) exibirLog(linha, corVermelho());
      logApisul(QStringLiteral("InsereSMP"), memoRetorno->toPlainText(), mmRequest->Text(), 400);
      return;
    }
    const QString numero = retorno->text(QStringLiteral("NumeroSMP"));
    const QString ano = retorno->text(QStringLiteral("AnoSMP"));
    bool gravado = false;
    for (const DataObject* m : retorno->objects(QStringLiteral("MensagensSucesso"))) {
      if (!m) continue;
      exibirLog(QStringLiteral("Código: ") + m->text(QStringLiteral("Codigo")) + QStringLiteral(" - ") +
                    m->text(QStringLiteral("Mensagem")),
                corVerde());
      zorda::data::Query u(&DataModule_Library->Database1);
      u.sql().setText(sql::kGravaSMPApisul);
      u.paramByName(QStringLiteral("status_monitoramento")).setAsString(m->text(QStringLiteral("Codigo")));
      u.paramByName(QStringLiteral("id_integracao_apisul")).setAsString(numero + QLatin1Char('/') + ano);
      u.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
      u.execSql();
      gravado = true;
    }
    // Registered without a success message: the SMP the reply names is still kept on the load, so
    // a later "Envia" does not register a second one.
    if (!gravado && retorno->isStored(QStringLiteral("NumeroSMP")) && retorno->isStored(QStringLiteral("AnoSMP"))) {
      zorda::data::Query u(&DataModule_Library->Database1);
      u.sql().setText(QStringLiteral("update zorda_ven.romaneio set id_integracao_apisul  = :id_integracao_apisul"
                                     " where sequencial_romaneio = :sequencial_romaneio"));
      u.paramByName(QStringLiteral("id_integracao_apisul")).setAsString(numero + QLatin1Char('/') + ano);
      u.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
      u.execSql();
    }
    for (const QString& linha : linhasMensagens(*retorno, "MensagensAviso")) exibirLog(linha, corAzul());
    exibirLog(QStringLiteral("SMP Inserido"), corVerde());
    logApisul(QStringLiteral("InsereSMP"), memoRetorno->toPlainText(), mmRequest->Text(), 200);
  } catch (const std::exception& e) {
    const QString mensagem = QStringLiteral("Erro: ") + exceptionText(e);
    exibirLog(mensagem, corVermelho());
    logApisul(QStringLiteral("InsereSMP"), mensagem, mmRequest->Text(), 500);
  }
}

void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick(TComponent*) {
  reabreStatusApisul();
  if (nulo(Q_ValidaStatusRomaneio, "NumeroSMP")) {
    exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), corAzul());
    return;
  }
  exibirLog(QStringLiteral("Iniciando Busca Romaneio:") + numeroTexto(vSequencialRomaneio), corPreto());
  const int token = tokenApisul();
  auto busca = ISMP::Novo(QStringLiteral("BuscaSMPModeloIntegracao2"));
  busca->set(QStringLiteral("NumeroSMP"), campo(Q_ValidaStatusRomaneio, "NumeroSMP"));
  busca->set(QStringLiteral("AnoSMP"), campo(Q_ValidaStatusRomaneio, "AnoSMP"));
  std::unique_ptr<DataObject> retorno;
  try {
    retorno = GetISMP()->BuscaSMP(token, *busca);
  } catch (const std::exception& e) {
    const QString mensagem = QStringLiteral("Erro: ") + exceptionText(e);
    exibirLog(mensagem, corVermelho());
    logApisul(QStringLiteral("BuscaSMP"), mensagem, QString(), 500);
    Abort();
  }
  if (!retorno) throw Error(QStringLiteral("A resposta de BuscaSMP não trouxe resultado."));
  if (!retorno->value(QStringLiteral("TransacaoOk")).toBool()) {
    for (const QString& linha : linhasMensagens(*retorno, "MensagensErro")) exibirLog(linha, corVermelho());
    logApisul(QStringLiteral("BuscaSMP"), memoRetorno->toPlainText(), QString(), 400);
    return;
  }
  logApisul(QStringLiteral("BuscaSMP"), memoRetorno->toPlainText(), QString(), 200);
  // A reply without the SMP shows nothing more.
  if (const DataObject* smp = retorno->object(QStringLiteral("SMP")))
    exibirLog(smp->text(QStringLiteral("Status")), corVerde());
}

void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick(TComponent*) {
  const int token = tokenApisul();
  reabreStatusApisul();
  if (nulo(Q_ValidaStatusRomaneio, "NumeroSMP")) {
    exibirLog(QStringLiteral("Romaneio não possui SMP, necessita ser enviado"), corAzul());
    return;
  }
  exibirLog(QStringLiteral("Cancelando Romaneio:") + numeroTexto(vSequencialRomaneio), corPreto());
  auto cancela = ISMP::Novo(QStringLiteral("CancelaSMPModeloIntegracao2"));
  cancela->set(QStringLiteral("NumeroSMP"), campo(Q_ValidaStatusRomaneio, "NumeroSMP"));
  cancela->set(QStringLiteral("AnoSMP"), campo(Q_ValidaStatusRomaneio, "AnoSMP"));
  std::unique_ptr<DataObject> retorno;
  try {
    retorno = GetISMP()->CancelaSMP(token, *cancela);
  } catch (const std::exception& e) {
    const QString mensagem = QStringLiteral("Erro: ") + exceptionText(e);
    exibirLog(mensagem, corVermelho());
    logApisul(QStringLiteral("CancelamentoSMP"), mensagem, QString(), 400);
    Abort();
  }
  if (!retorno) throw Error(QStringLiteral("A resposta de CancelaSMP não trouxe resultado."));
  if (!retorno->value(QStringLiteral("TransacaoOk")).toBool()) {
    for (const QString& linha : linhasMensagens(*retorno, "MensagensErro")) exibirLog(linha, corVermelho());
    logApisul(QStringLiteral("CancelamentoSMP"), memoRetorno->toPlainText(), QString(), 400);
    return;
  }
  if (!retorno->value(QStringLiteral("SMPCancelada")).toBool()) return;
  zorda::data::Query u(&DataModule_Library->Database1);
  u.sql().setText(sql::kLimpaSMPApisul);
  u.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(vSequencialRomaneio);
  u.execSql();
  logApisul(QStringLiteral("CancelamentoSMP"), memoRetorno->toPlainText(), QString(), 200);
  exibirLog(QStringLiteral("Cancelamento SMP Concluído"), corVerde());
}

}  // namespace zorda::transport::integrations
