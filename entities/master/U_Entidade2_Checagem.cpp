/*
 * Checks an entity row before it is written, and looks up duplicates, driver data and billing
 * e-mails with short-lived queries on the shared Database1. A refusal with a message goes through
 * recusa, which hands it to the mostra_ callback and answers false. ValidaDocumento serves both
 * SaidaCPFCNPJ, for leaving the document edit, and AntesDeGravar, which stops at the first failing
 * step. Some steps also set fields of the row, so the data set has to accept changes at that
 * moment.
 */
#include "entities/master/U_Entidade2_Checagem.h"

#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/query.h"

namespace zorda::entities {

using zorda::data::DataSetState;
using zorda::data::Query;
using Icone = MensagemEntidade::Icone;

namespace {
// Returns the query still closed: the caller binds the parameters and then opens it. It is freed
// with the unique_ptr, so a value needed afterwards must be copied out first.
std::unique_ptr<Query> consulta(const QString& sql) {
  auto q = std::make_unique<Query>(&zorda::framework::DataModule_Library->Database1);
  q->sql().setText(sql);
  return q;
}
bool emEdicao(const zorda::data::DataSet& d) {
  return d.state() == DataSetState::Edit || d.state() == DataSetState::Insert;
}
}  // namespace

TEntidadeChecagem::TEntidadeChecagem(zorda::data::DataSet& Entidade, Mostra mostra)
    : e_(Entidade), mostra_(std::move(mostra)) {
  // Read once per object, so a later change of the setting is not noticed. A null or non-numeric
  // setting becomes 0, which matches neither 55 nor 5860, and the checks tied to 55 are then
  // skipped.
  paisEmpresa_ = int(zorda::framework::RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble());
}

// The constant false lets a check show its message and fail in one return statement.
// ValidaDocumento drops this result on purpose, because a temporary document can still be accepted
// after the message.
bool TEntidadeChecagem::recusa(const QString& texto, const QString& campo, Icone tipo, const QString& titulo) {
  mostra_(MensagemEntidade{texto, tipo, campo, titulo});
  return false;
}

// Null and empty both come back as an empty string. Steps that must tell them apart, such as those
// for CEP and RG_INSCRICAO, read the field itself.
QString TEntidadeChecagem::texto(const char* campo) const {
  const auto& f = e_.fieldByName(QLatin1String(campo));
  return f.isNull() ? QString() : f.asString();
}

// A switch is on only at exactly 1; null, 0 or 2 all count as off.
bool TEntidadeChecagem::config(const char* nome) const {
  return zorda::framework::RetornaConfig(QLatin1String(nome)).toDouble() == 1;
}

// An invalid document is kept, marked temporary, when the installation allows temporary documents.
bool TEntidadeChecagem::documentoTemporario() {
  if (!config("UTILIZA_CONTROLE_CNPJ_TEMP"))
    return false;
  // The flag stays in the row and makes the next ValidaDocumento return at once. For example, a
  // bad CPF shows its message when the edit is left, and AntesDeGravar then passes it without
  // showing the message again.
  e_.fieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).setValue(1);
  return true;
}

bool TEntidadeChecagem::ValidaDocumento() {
  const QString tipo = texto("TIPO_ENTIDADE");
  // Any one of these conditions accepts the document unexamined, even an empty one; a missing
  // document is refused by VerificaCPFCNPJ instead.
  if (!config("validar_cnpj_cpf") || e_.fieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).asFloat() != 0 ||
      tipo == QLatin1String("E") || paisEmpresa_ != 55)
    return true;
  const QString doc = texto("CPF_CNPJ");
  if (tipo == QLatin1String("F")) {
    // A repeated-digit number passes the digit test yet is no CPF; like any other invalid CPF it is
    // kept only as a temporary document.
    if (CPFDigitosValidos(doc) && !CPFDigitoRepetido(doc))
      return true;
    recusa(QStringLiteral("CPF inválido !"), QStringLiteral("CPF_CNPJ"));
    return documentoTemporario();
  }
  if (tipo == QLatin1String("J")) {
    // The digits are checked by a database function, so this branch needs a working connection.
    // Only the answer "N" counts as invalid, and the all-nines document passes whatever the
    // function answers.
    auto q = consulta(QStringLiteral("select /*PRG#4370*/ zorda_mat.cnpj(:cnpj) \"valido\" from dual"));
    q->paramByName(QStringLiteral("cnpj")).setValue(doc);
    q->open();
    const QString valido = q->fieldByName(QStringLiteral("valido")).asString();
    if (valido != QLatin1String("N") && doc != QLatin1String("99.999.999/9999-99"))
      return true;
    recusa(QStringLiteral("CNPJ inválido! "), QStringLiteral("CPF_CNPJ"), Icone::Informacao);
    return documentoTemporario();
  }
  // Reached by kinds other than E, F and J, including an empty kind: the answer is false and no
  // message is shown.
  return false;
}

bool TEntidadeChecagem::VerificaCPFCNPJ() {
  if (!emEdicao(e_) || texto("TIPO_ENTIDADE") == QLatin1String("E") || paisEmpresa_ != 55)
    return true;
  const QString doc = texto("CPF_CNPJ");
  if (doc.isEmpty())
    return recusa(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."), QStringLiteral("CPF_CNPJ"), Icone::Aviso,
                  QStringLiteral("Mensagem"));
  auto q = consulta(QStringLiteral("SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ FROM ZORDA_VEN.ENTIDADE "
                                   "WHERE CPF_CNPJ = :CPF_CNPJ AND ID_ENTIDADE <> :OLD_ID_ENTIDADE"));
  q->paramByName(QStringLiteral("CPF_CNPJ")).setValue(doc);
  // Leaves the row's own record out of the search, otherwise saving an existing entity would
  // report itself as the duplicate.
  q->paramByName(QStringLiteral("OLD_ID_ENTIDADE")).setValue(e_.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  q->open();
  if (q->isEmpty())
    return true;
  // Built as one piece first, for example "Ana" (código 12), and then passed together with the
  // document in a single arg call, so a percent sign in the name is not taken as a placeholder.
  const QString outra = QStringLiteral("\"%1\" (código %2)")
                            .arg(q->fieldByName(QStringLiteral("NOME")).asString(),
                                 q->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).asString());
  return recusa(QStringLiteral("A entidade %1 já possui o CPF/CNPJ \"%2\".").arg(outra, doc), QStringLiteral("CPF_CNPJ"),
                Icone::Aviso, QStringLiteral("Mensagem"));
}

bool TEntidadeChecagem::SaidaCPFCNPJ() {
  // Merely passing through the edit of an unchanged row triggers no message and no query.
  if (!emEdicao(e_) || !e_.modified())
    return true;
  const QString doc = texto("CPF_CNPJ");
  bool digito = false;
  for (const QChar c : doc)
    digito = digito || c.isDigit();
  // A document with no digit, such as one holding only the dots and dash of an edit mask, counts
  // as not filled in, so the user can leave the edit.
  if (doc == QString(14, QLatin1Char(' ')) || !digito)
    return true;
  // True may also mean an invalid document accepted as temporary; the duplicate search below still
  // runs for it.
  if (!ValidaDocumento())
    return false;
  if (paisEmpresa_ != 55)
    return true;
  auto q = consulta(QStringLiteral("SELECT * FROM ZORDA_VEN.ENTIDADE WHERE CPF_CNPJ = :CPF_CNPJ AND ID_ENTIDADE <> :old_id_entidade"));
  q->paramByName(QStringLiteral("CPF_CNPJ")).setValue(doc);
  q->paramByName(QStringLiteral("old_id_entidade")).setValue(e_.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  q->open();
  if (q->isEmpty())
    return true;
  // ATIVA picks the message, so the user learns when the document belongs to an inactive entity
  // that would be easy to overlook.
  const double ativa = q->fieldByName(QStringLiteral("ATIVA")).asFloat();
  if (ativa == 0)
    return recusa(QStringLiteral("Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor verifique! "),
                  QStringLiteral("CPF_CNPJ"));
  if (ativa == 1)
    return recusa(QStringLiteral("Este Documento já existe! "), QStringLiteral("CPF_CNPJ"));
  return true;
}

bool TEntidadeChecagem::EmailFaturamento(bool Cliente) {
  const QVariant inicio = zorda::framework::RetornaConfig(QStringLiteral("ENTIDADE_INICIO_VALIDA_EMAIL"));
  const auto& cadastro = e_.fieldByName(QStringLiteral("DATA_CADASTRO"));
  // A null start date turns the rule off. The start itself is included: with a start of 01/03 at
  // 00:00, an entity registered at that moment is checked and one registered on 29/02 is not.
  if (!Cliente || inicio.isNull() || cadastro.isNull() || cadastro.asDateTime() < inicio.toDateTime())
    return true;
  auto q = consulta(QStringLiteral("SELECT 1 FROM ZORDA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = :ID_ENTIDADE AND tipo_mail = 'FA'"));
  q->paramByName(QStringLiteral("ID_ENTIDADE")).setValue(e_.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  q->open();
  if (!q->isEmpty())
    return true;
  return recusa(QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!"),
                QString());
}

// Fields are set and callbacks run along the way, so a refusal does not undo earlier steps. The
// callbacks come after the row's own checks, and a new check that can refuse belongs before them.
// An empty callback is skipped.
bool TEntidadeChecagem::AntesDeGravar(const SituacaoEntidade& s) {
  const bool telemarketing = config("UTILIZA_TELEMARKETING");
  // 1-2: phones.
  if (config("OBRIGATORIEDADE_TELEFONE") && !telemarketing && texto("FONE").isEmpty())
    return recusa(QStringLiteral("É necessário informar o Telefone, por favor verifique! "), QStringLiteral("FONE"));
  // With telemarketing on, the three phone columns are neither required nor checked here.
  // Otherwise an empty one is skipped, and an empty text from MensagemTelefone means the number is
  // accepted.
  if (!telemarketing) {
    const std::pair<const char*, char> fones[] = {{"FONE", 'T'}, {"FAX", 'F'}, {"CELULAR", 'C'}};
    for (const auto& [campo, tipo] : fones) {
      const QString t = texto(campo);
      if (t.isEmpty())
        continue;
      const QString m = MensagemTelefone(0, t, QLatin1Char(tipo), false);
      if (!m.isEmpty())
        return recusa(m, QLatin1String(campo), Icone::Aviso);
    }
  }
  // 3: a new entity needs a CEP; an existing one whose CEP is null passes.
  const auto& cep = e_.fieldByName(QStringLiteral("CEP"));
  if ((s.Novo && cep.isNull()) || (!cep.isNull() && cep.asString().isEmpty()))
    return recusa(QStringLiteral("O Campo CEP não pode ser nulo! "), QStringLiteral("CEP"));
  // 4-5: address.
  QString endereco = texto("ENDERECO");
  // Dots and spaces do not count towards the length: "R. 12" shrinks to "R12", three characters,
  // and is refused, while "Rua A" becomes "RuaA" and passes.
  endereco.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
  if (endereco.size() < 4)
    return recusa(QStringLiteral("O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "),
                  QStringLiteral("ENDERECO"));
  const std::pair<const char*, const char*> obrigatorios[] = {
      {"NUMERO", "O Campo Número não pode ser nulo! "},
      {"BAIRRO", "O Campo Bairro não pode ser nulo! "},
      {"CIDADE", "O Campo Cidade não pode ser nulo! "}};
  // The table order decides which empty column is reported first.
  for (const auto& [campo, mensagem] : obrigatorios)
    if (texto(campo).isEmpty())
      return recusa(QString::fromUtf8(mensagem), QLatin1String(campo));
  // 6
  const auto& rg = e_.fieldByName(QStringLiteral("RG_INSCRICAO"));
  if (!rg.isNull() && rg.asString().isEmpty())
    return recusa(QStringLiteral("O campo \"RG/Inscr. Est.\" não pode ser nulo."), QStringLiteral("RG_INSCRICAO"),
                  Icone::Aviso, QStringLiteral("Mensagem"));
  // Read once for the steps below. Kind E with a null document receives its own entity code as
  // CPF_CNPJ.
  const QString tipo = texto("TIPO_ENTIDADE");
  // 7
  if (tipo == QLatin1String("E") && e_.fieldByName(QStringLiteral("CPF_CNPJ")).isNull())
    e_.fieldByName(QStringLiteral("CPF_CNPJ")).setValue(texto("CODIGO_ENTIDADE"));
  // 8
  if (!ValidaDocumento())
    return false;
  // 9
  if (tipo == QLatin1String("J") && paisEmpresa_ == 55 && config("validar_inscricao_estadual") &&
      ValidaInscricaoEstadual(texto("RG_INSCRICAO"), texto("UF")) == 1)
    return recusa(QStringLiteral("A Inscrição Estadual não é válida !"), QStringLiteral("RG_INSCRICAO"));
  // 10
  if (config("APROVACAO_LIMITE_CREDITO") && (texto("CIDADE").isEmpty() || texto("UF").isEmpty()))
    return recusa(QStringLiteral("É necessário informar a Cidade !"), texto("CIDADE").isEmpty() ? QStringLiteral("CIDADE")
                                                                                             : QStringLiteral("UF"));
  // 11: the country key.
  auto& pais = e_.fieldByName(QStringLiteral("ID_PAIS"));
  // Kinds other than E take the company's country. Clearing first leaves the key null when that
  // country is neither 55 nor 5860, instead of keeping an old key.
  if (tipo != QLatin1String("E")) {
    pais.clear();
    if (paisEmpresa_ == 55 || paisEmpresa_ == 5860)
      pais.setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIS.PAIS"), QStringLiteral("ID_PAIS"),
                                                   QStringLiteral("codigo_pais"), {}, QString::number(paisEmpresa_)));
  } else if (auto* codigo = e_.findField(QStringLiteral("CODIGO_PAIS"))) {
    // Kind E follows the CODIGO_PAIS typed for the entity: an empty code gives a null key without
    // a lookup, and a data set lacking that column keeps ID_PAIS as it is.
    pais.setValue(codigo->isNull() || codigo->asString().isEmpty()
                      ? QVariant()
                      : zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIS.PAIS"), QStringLiteral("ID_PAIS"),
                                                       QStringLiteral("codigo_pais"), {}, codigo->asString()));
  }
  // 12-13
  if (tipo == QLatin1String("F") && texto("NUMERO_RG").trimmed().isEmpty())
    return recusa(QStringLiteral("Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! "),
                  QStringLiteral("NUMERO_RG"));
  if (!ValidaEmail(texto("E_MAIL")))
    return recusa(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"), QStringLiteral("E_MAIL"));
  // 14: a hired driver's owner row needs the birth date.
  if (s.Terceiro && e_.fieldByName(QStringLiteral("DATA_NASCIMENTO")).isNull()) {
    // The joins read stored rows, not the row being edited. The birth date is demanded only when
    // the document belongs to a vehicle owner who is also a kind F entity with an employee row;
    // other third parties pass without it.
    auto q = consulta(QStringLiteral(
        "SELECT F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE FROM ZORDA_FRO.PROPRIETARIO P, ZORDA_VEN.ENTIDADE E,"
        " ZORDA_RH.FUNCIONARIO F WHERE P.CNPJ_CPF = :CPF_CNPJ AND E.CPF_CNPJ = P.CNPJ_CPF AND E.TIPO_ENTIDADE = 'F'"
        " AND F.ID_ENTIDADE = E.ID_ENTIDADE"));
    q->paramByName(QStringLiteral("CPF_CNPJ")).setValue(texto("CPF_CNPJ"));
    q->open();
    if (!q->isEmpty())
      return recusa(QStringLiteral("É Necessário Informar a Data de Nascimento! "), QStringLiteral("DATA_NASCIMENTO"));
  }
  // 15: the cattle-rancher row repeats the document, and only its own form writes it.
  if (s.Pecuarista && s.CpfCnpjAntigo.toString() != texto("CPF_CNPJ") && s.AtualizaPecuarista)
    s.AtualizaPecuarista(s.CpfCnpjAntigo.toString(), texto("CPF_CNPJ"));
  // 16: the e-mail row being edited goes before the billing e-mail rule reads the table.
  if (s.PostaEmail)
    s.PostaEmail();
  // 17
  return EmailFaturamento(s.Cliente);
}

}  // namespace zorda::entities
