// The TX2 writer shared by every document kind: query rows to field lines, the batch number line,
// and the technical responsible's hash of the NF-e header.
#include "edoc/U_eDoc.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/net/httpmessage.h"


#include <algorithm>

namespace zorda::edoc {

void TF_eDoc::adicionarTags(QStringList& lista, const zorda::data::DataSet& q) {
  // The last column is the row's key and is never written, whatever its name.
  const int campos = q.fieldCount() - 1;
  for (int i = 0; i < campos; ++i) {
    const zorda::data::Field& f = q.field(i);
    if (f.isNull())
      continue;
    // A value read from the database may hold line breaks: each would start a TX2 line of its own.
    // Most values are one line without control characters, which only need trimming.
    const QString v = f.asString();
    const bool simples = std::none_of(v.cbegin(), v.cend(), [](QChar ch) { return ch.unicode() < 0x20; });
    const QString valor = simples ? v.trimmed() : zorda::framework::TextoEmLinha(v).trimmed();
    // A text has some 250 lines: each is made in one allocation.
    const QString& nome = f.fieldName();
    QString linha;
    linha.reserve(nome.size() + 1 + valor.size());
    linha.append(nome).append(u'=').append(valor);
    lista.append(std::move(linha));
  }
}

QString TF_eDoc::gerarNumeroLote(QStringList& lista) {
  const QString numero =
      QString::number(qint64(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_NFE.SQ_NUMERO_LOTE"))));
  lista.append(QStringLiteral("NumLote=") + numero);
  return numero;
}

QString TF_eDoc::hashCSRT(const QString& csrt, const QString& chave) {
  QByteArray digest;
  zorda::rotinas::CalculaSHA1(csrt + chave, digest);
  return QString::fromLatin1(digest.toBase64());
}

QString TF_eDoc::csrtEmpresa(int empresa) {
  // A secret: kept out of the database, read from the environment or the owner-only settings file.
  QString v = qEnvironmentVariable(QStringLiteral("ZORDA_EDOC_CSRT_%1").arg(empresa).toLatin1().constData());
  if (v.isEmpty())
    v = zorda::framework::LibrarySettings::secret(QStringLiteral("edoc/csrt_%1").arg(empresa));
  return v.trimmed();
}

QString TF_eDoc::parametroHashCSRT(int empresa, const QString& chave) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT NVL(ENVIA_HASH_RESP_TECNICO, 0) AS ENVIA FROM ZORDA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("ENVIA")).asFloat() != 1)
    return QString();
  const QString csrt = csrtEmpresa(empresa);
  if (csrt.isEmpty())
    throw Error(QStringLiteral("Atenção! O envio do hash do Responsável Técnico está ativo, mas o CSRT da empresa %1 "
                               "não está configurado nesta instalação!")
                    .arg(empresa));
  return hashCSRT(csrt, chave);
}

void TF_eDoc::validarSeriePessoaFisica(int empresa, const QString& serie) {
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT TIPO_PESSOA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
  q->open();
  if (q->isEmpty() || q->fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != QLatin1String("F"))
    return;
  bool ok = false;
  const int n = serie.trimmed().toInt(&ok);
  if (!ok || n < 920 || n > 969)
    throw Error(QStringLiteral("Atenção! Série ") + serie +
                QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969"));
}

namespace {
// The 'FA' addresses of one entity, each made one line (a stored address could otherwise add TX2
// lines), in their order.
QStringList emails(const QString& sql, double id) {
  auto q = zorda::framework::novaQuery(sql);
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  QStringList r;
  for (q->first(); !q->eof(); q->next()) {
    const QString e = zorda::framework::TextoEmLinha(q->fieldByName(QStringLiteral("EMAIL")).asString()).trimmed();
    if (!e.isEmpty())
      r << e;
  }
  return r;
}
}  // namespace

namespace {
// The e-mail lines of a document's TX2: the recipient's addresses (a carrier's as blind copy when both
// have some, else whichever has), joined by `separador`, then the subject with the document's number,
// the text and `extra`. Nothing when neither has an address.
void adicionarEmail(QStringList& lista, double id_nota, const QString& separador, const QString& assunto,
                    const QString& texto, const QStringList& extra) {
  const QStringList destinatario = emails(
      QStringLiteral("SELECT EE.EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL EE, ZORDA_NFE.NOTA_FISCAL N"
                     " WHERE N.ID_NOTA_FISCAL = :ID AND EE.ID_ENTIDADE = N.ID_ENTIDADE_DEST AND EE.TIPO_MAIL = 'FA'"
                     " ORDER BY EE.ID_ENTIDADE_EMAIL"),
      id_nota);
  const QStringList transportadora = emails(
      QStringLiteral("SELECT EE.EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL EE, ZORDA_VEN.TRANSPORTADORA T, ZORDA_NFE.NOTA_FISCAL N"
                     " WHERE N.ID_NOTA_FISCAL = :ID AND T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
                     " AND EE.ID_ENTIDADE = T.ID_ENTIDADE AND EE.TIPO_MAIL = 'FA' ORDER BY EE.ID_ENTIDADE_EMAIL"),
      id_nota);
  if (destinatario.isEmpty() && transportadora.isEmpty())
    return;
  if (!destinatario.isEmpty() && !transportadora.isEmpty()) {
    lista << QStringLiteral("EmailDestinatario=") + destinatario.join(separador)
          << QStringLiteral("EmailCCo=") + transportadora.join(separador);
  } else {
    lista << QStringLiteral("EmailDestinatario=") + (destinatario.isEmpty() ? transportadora : destinatario).join(separador);
  }
  auto numero = zorda::framework::novaQuery(
      QStringLiteral("SELECT NUMERO_DOCUMENTO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"));
  numero->paramByName(QStringLiteral("ID")).setAsFloat(id_nota);
  numero->open();
  lista << assunto + numero->fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString() << texto << extra;
}
}  // namespace

void TF_eDoc::adicionarEmailNFe(QStringList& lista, double id_nota) {
  adicionarEmail(lista, id_nota, QStringLiteral(","), QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : "),
                 QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "), {QStringLiteral("AnexaPDF=1")});
}

void TF_eDoc::adicionarEmailNFSe(QStringList& lista, double id_nota) {
  adicionarEmail(lista, id_nota, QStringLiteral(";"), QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : "),
                 QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica "), {});
}

void TF_eDoc::enviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, double entidade) {
  enviarEmailDocumento({QStringLiteral("/ManagerAPIWeb/nfe/email"), QStringLiteral("NOTA FISCAL ELETRÔNICA : "),
                        QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"),
                        QStringLiteral("Não  existe email cadastrado para destinatário: "), QStringLiteral(", nota :"),
                        QStringLiteral("! Nota: "), true},
                       chave, nome, numero, entidade);
}

void TF_eDoc::enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double entidade) {
  enviarEmailDocumento({QStringLiteral("/ManagerAPIWeb/cte/email"),
                        QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: "),
                        QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico"),
                        QStringLiteral("Não existe email cadastrado para destinatário: "), QStringLiteral(", cte :"),
                        QStringLiteral("! CTe: "), false},
                       chave, nome, numero, entidade);
}

void TF_eDoc::enviarEmailDocumento(const TextosEmail& t, const QString& chave, const QString& nome, const QString& numero,
                                   double entidade) {
  try {
    exibirLog(QStringLiteral("Configurando envio de email..."), clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
    const QStringList enderecos = emails(QStringLiteral("SELECT EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID"
                                                        " AND TIPO_MAIL = 'FA' ORDER BY ID_ENTIDADE_EMAIL"),
                                         entidade);
    if (enderecos.isEmpty())
      exibirLog(t.semEmail + nome + t.rotuloSemEmail + numero, clRed);
    for (const QString& endereco : enderecos) {
      // The whole name=value text, line breaks included, in the form encoding: one line to post.
      const QStringList linhas{QStringLiteral("EmailDestinatario=") + endereco, QStringLiteral("ChaveNota=") + chave,
                               QStringLiteral("Assunto=") + t.assunto + numero, QStringLiteral("Texto=") + t.texto,
                               QStringLiteral("AnexaPDF=1")};
      const QStringList campos{
          QString::fromLatin1(zorda::net::formUrlEncodeText(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")))};
      exibirLog(QStringLiteral("Enviando email..."), clBlack);
      const QString retorno = requisitarPost(t.caminho, campos);
      exibirLog(QStringLiteral("Recuperando retorno..."), clBlack);
      validaException(retorno);
      exibirLog(retorno + t.rotuloRetorno + numero + QStringLiteral(" ! Destinatário :") + nome, clGreen);
    }
  } catch (const std::exception& e) {
    habilitarBotoes(true, t.manterExtras);
    exibirLog(exceptionText(e), clRed);
  }
}

}  // namespace zorda::edoc
