// The middleware client of the manager: the connection set-up from ZORDA_NFE.PARAMETROS, the
// requests and the exception convention of the answers.
#include "edoc/U_eDoc.h"

#include "platform/ui/messages.h"

namespace zorda::edoc {

// The six settings and the CNPJ are checked before cliente_ or delimitador_ is touched, so a
// failed check leaves the previous connection in place. An exception ends in the message box and
// does not reach the caller, which gets no sign that the set-up failed.
void TF_eDoc::configurarConexao(const QVariant& cnpj) {
  try {
    zorda::data::Query* lista = listaAtual();
    const double empresa = lista ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    Q_Parametros.open();
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"EDOC_HOST", "Atenção! Host não configurado!"},         {"EDOC_PORTA", "Atenção! Porta não configurada!"},
        {"EDOC_GRUPO", "Atenção! Grupo não configurado!"},       {"EDOC_USUARIO", "Atenção! Usuario não configurado!"},
        {"EDOC_SENHA", "Atenção! Senha não configurada!"},       {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
    // A company without a parameters row reads as empty text for each field, so it fails on the
    // first entry of the list, with the host message.
    const auto valor = [this](const char* campo) {
      return Q_Parametros.isEmpty() ? QString() : Q_Parametros.fieldByName(QString::fromLatin1(campo)).asString();
    };
    // The order of the list decides the message: the loop stops at the first missing setting.
    for (const auto& [campo, mensagem] : obrigatorios) {
      const QString v = valor(campo);
      // A value that would break the cookie line counts as missing.
      if (v.isEmpty() || !ManagerClient::cookieValueValid(v))
        throw Error(QString::fromUtf8(mensagem));
    }
    const QString cnpjCookie = cnpj.isNull() ? valor("CNPJ") : cnpj.toString();
    if (!ManagerClient::cookieValueValid(cnpjCookie))
      throw Error(QStringLiteral("Atenção! CNPJ inválido!"));
    cliente_.setServerUrl(ManagerClient::serverUrl(valor("EDOC_HOST"), valor("EDOC_PORTA")));
    cliente_.setCookieLine(cnpjCookie, valor("EDOC_GRUPO"), valor("EDOC_USUARIO"), valor("EDOC_SENHA"));
    delimitador_ = valor("EDOC_DELIMITADOR");
  } catch (const std::exception& e) {
    MessageBox(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r") +
                   exceptionText(e),
               Caption(), MB_OK | MB_ICONERROR);
  }
}

// With "|" as delimiter, "EXCEPTION|EErro|falha|x" throws "EErro falha|x": the text up to the
// first delimiter is dropped, the next piece is the name and the remainder stays whole.
void TF_eDoc::validaException(const QString& retorno) {
  if (!retorno.toUpper().contains(QLatin1String("EXCEPTION")))
    return;
  QString resto = retorno;
  // An empty delimiter would be found at position 0, so it counts as not found; the whole answer
  // then becomes the name, followed by a space.
  const int d = delimitador_.isEmpty() ? -1 : int(resto.indexOf(delimitador_));
  resto.remove(0, d < 0 ? 0 : d + int(delimitador_.size()));
  const int fim = delimitador_.isEmpty() ? -1 : int(resto.indexOf(delimitador_));
  const QString nome = fim < 0 ? resto : resto.left(fim);
  resto.remove(0, fim < 0 ? int(resto.size()) : fim + int(delimitador_.size()));
  throw Error(nome + u' ' + resto);
}

// Must keep the same test as validaException, so that both agree on which answers are failures.
bool TF_eDoc::validaExceptionSemRetornarExcecao(const QString& retorno) const {
  return retorno.toUpper().contains(QLatin1String("EXCEPTION"));
}

QString TF_eDoc::requisitarGet(const QString& path) { return cliente_.get(path); }

QString TF_eDoc::requisitarPost(const QString& path, const QStringList& linhas) { return cliente_.post(path, linhas); }

}  // namespace zorda::edoc
