// The shared steps of the number-range voiding dialogs.
#include "edoc/U_Inutilizacao_Comum.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

namespace zorda::edoc::inutilizacao {

using namespace zorda::ui;

void erro(const QString& texto, TMsgDlgType tipo) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

bool confirma() {
  return MessageDlg(QStringLiteral("Deseja realmente Inutilizar essa faixa de numeração?"), TMsgDlgType::mtConfirmation,
                    TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
}

Faixa validaFaixa(const QString& inicial, const QString& final_, const QString& serie, const QString& motivo,
                  const std::function<void()>& depoisDaSerie) {
  if (inicial.isEmpty())
    erro(QStringLiteral("O Campo faixa inicial deve ser preenchido!"));
  if (final_.isEmpty())
    erro(QStringLiteral("O Campo faixa final deve ser preenchido!"));
  if (serie.isEmpty())
    erro(QStringLiteral("O Campo Série deve ser preenchido!"));
  if (depoisDaSerie)
    depoisDaSerie();
  bool okI = false, okF = false;
  Faixa f;
  f.inicial = inicial.toLongLong(&okI);
  f.final_ = final_.toLongLong(&okF);
  if (!okI || !okF)
    erro(QStringLiteral("As faixas de numeração devem ser números!"));
  if (f.final_ < f.inicial)
    erro(QStringLiteral("O campo faixa inicial não pode ser maior que o campo faixa final!"), TMsgDlgType::mtWarning);
  if (motivo.size() < 15)
    erro(QStringLiteral("O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"));
  return f;
}

void configuraCliente(ManagerClient& cliente, zorda::data::Query& p, const QString& empresa) {
  const auto v = [&p](const char* c) { return p.fieldByName(QString::fromLatin1(c)).asString(); };
  for (const char* c : {"EDOC_USUARIO", "EDOC_GRUPO", "EDOC_SENHA", "CNPJ"})
    if (!ManagerClient::cookieValueValid(v(c)))
      throw Error(QStringLiteral("Parâmetros do Manager e-Doc incompletos para a empresa ") + empresa);
  cliente.setServerUrl(ManagerClient::serverUrl(v("EDOC_HOST"), v("EDOC_PORTA")));
  cliente.setCookieLine(v("CNPJ"), v("EDOC_GRUPO"), v("EDOC_USUARIO"), v("EDOC_SENHA"));
}

void enviaComAviso(const QString& inicial, const QString& final_, const QString& serie, const QString& protocolo,
                   const std::function<void(bool& aceita)>& envia) {
  bool aceita = false;
  try {
    envia(aceita);
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    QString texto = QStringLiteral("Problemas ao inutilizar faixa de numeração!\n") + exceptionText(e);
    // Granted at the tax authority but not stored: the box keeps protocol and range in sight.
    if (aceita)
      texto += QStringLiteral("\nA faixa ") + inicial + QStringLiteral(" a ") + final_ + QStringLiteral(" da série ") + serie +
               QStringLiteral(" foi inutilizada com o protocolo ") + protocolo + QStringLiteral(".");
    MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

void gravaNaTransacao(zorda::data::Query& q) {
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  const bool propria = !db.inTransaction();
  if (propria)
    db.startTransaction();
  try {
    q.execSql();
    if (propria)
      db.commit();
  } catch (...) {
    if (propria && db.inTransaction())
      db.rollback();
    throw;
  }
}

}  // namespace zorda::edoc::inutilizacao
