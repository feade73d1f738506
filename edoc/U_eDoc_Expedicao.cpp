// Per-customer shipment files: after a send (and an e-mail resend) on the load tab, each invoice whose
// customer asks for it gets the file of its shipped items in the customer's layout (fixed width,
// delimited text, CSV or JSON), written in the private temporary folder in Windows-1252, queued as the
// attachment of one notification per billing address and deleted again. Every value goes through the
// database's formatting (TO_CHAR, TO_DATE, RPAD), as the layouts' masks are Oracle masks.
#include "edoc/U_eDoc.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/editmask.h"
#include "platform/net/charset.h"
#include "platform/net/json.h"
#include "platform/printing/displayformat.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace zorda::edoc {

namespace {

// The outer join on the layout keeps a customer with no layout as one row: its layout id is null
// and both layout flags read 0. The caller therefore has to test the id before the flags, or such
// a customer would be reported as having an inactive layout. An entity with no row in CLIENTE
// gives no row at all.
const char* const kSqlVerificaLayoutExp =
    "SELECT L.ID_LAYOUT_ARQUIVO_EXP_REC, NVL(L.ATIVO, 0) AS ATIVO, NVL(L.EXPEDICAO, 0) AS EXPEDICAO, L.FORMATO,"
    "       NVL(C.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, 0) AS ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"
    "  FROM ZORDA_FIN.CLIENTE C, ZORDA_VEN.ENTIDADE E, ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC L"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE AND C.ID_ENTIDADE = E.ID_ENTIDADE"
    "   AND L.ID_LAYOUT_ARQUIVO_EXP_REC (+) = C.ID_LAYOUT_ARQUIVO_EXP_REC";

// The layout's fields: only columns the available-fields view offers.
const char* const kSqlLayoutArquivoCampos =
    "SELECT A.CAMPO, A.DESCRICAO, A.FORMATO, A.ORDEM"
    "  FROM ZORDA_VEN.V_ARQUIVO_EXPEDICAO A, ZORDA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D"
    " WHERE A.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT AND D.CAMPO = A.CAMPO"
    " ORDER BY A.ORDEM";

// One notification is queued per row, so DISTINCT keeps an address registered twice for the entity
// from being mailed twice. Rows of another TIPO_MAIL or without an address are left out here,
// which makes an empty result mean "nobody to send to".
const char* const kSqlEmail =
    "SELECT DISTINCT ID_ENTIDADE, EMAIL, TIPO_MAIL FROM ZORDA_VEN.ENTIDADE_EMAIL"
    " WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO_MAIL = 'FA' AND EMAIL IS NOT NULL ORDER BY EMAIL";

// The company's parameter picks the text, and it counts only when it belongs to process 7, the
// same number the notification insert writes. No row means the text is not configured and nothing
// is queued.
const char* const kSqlAutoTextoExpedicao =
    "SELECT A.MENSAGEM, A.ASSUNTO, PN.REMETENTE_DEFAULT"
    "  FROM ZORDA_VEN.PARAMETROS VP, ZORDA.AUTO_TEXTO A, ZORDA.PROCESSO_NOTIFICACAO PN"
    " WHERE VP.CODIGO_EMPRESA = :CODIGO_EMPRESA AND A.ID_AUTO_TEXTO = VP.ID_AUTO_TEXTO_EXPED_FAT_EMAIL"
    "   AND A.ID_PROCESSO_NOTIFICACAO = 7 AND PN.ID_PROCESSO_NOTIFICACAO = A.ID_PROCESSO_NOTIFICACAO";

// An Oracle identifier the data query can name unquoted, and an alias it can quote.
const QRegularExpression kColuna(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}$"));

struct ErroCampo : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Null and empty text become the same value, so the steps after this one need no null test of
// their own.
QString valorTexto(const zorda::data::Field& f) { return f.isNull() ? QString() : f.asString(); }

// A text the local short date format reads as a date ("dd/mm/yyyy", a time after it allowed).
QDateTime comoData(const QString& texto) {
  // Anchored at both ends: a text that merely contains a date stays text. The time is optional,
  // and so are its seconds.
  static const QRegularExpression data(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{2,4})(?: (\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?$"));
  const auto m = data.match(texto.trimmed());
  if (!m.hasMatch())
    return {};
  // A year of one or two digits is put in a century: 49 becomes 2049 and 50 becomes 1950. Longer
  // years are taken as written.
  int ano = m.captured(3).toInt();
  if (m.captured(3).size() <= 2)
    ano += ano < 50 ? 2000 : 1900;
  // The pattern checks digits only, so the calendar has the last word: "31/02/2024" matches, makes
  // no valid QDate and is handled as ordinary text.
  const QDate d(ano, m.captured(2).toInt(), m.captured(1).toInt());
  if (!d.isValid())
    return {};
  // Groups that did not match are empty and convert to 0, so "05/03/2024" gets 00:00:00. A time
  // out of range, such as 25:00, falls back to midnight and the date is kept.
  const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
  return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

// What a field is for formatting, which both rules switch on. For TextoFixo the mask is itself the
// content; the other kinds use the mask to shape the value, except that the short rule also writes
// the mask for Zeros.
enum class Classe { Numero, TextoFixo, Data, Hora, Zeros, Texto };

// The column type wins over the name, and the name tests run in a fixed order: "Data Hora Saida"
// is Data because the prefix test comes before the search for HORA. The prefixes are
// case-sensitive, HORA is not. The name is the layout's DESCRICAO, which the data query uses as
// alias, so renaming a field in the layout can change how it is formatted.
Classe classe(const zorda::data::Field& f, const QString& nome) {
  if (f.dataType() == zorda::data::FieldType::Float)
    return Classe::Numero;
  if (nome.left(10) == QLatin1String("Texto Fixo"))
    return Classe::TextoFixo;
  if (nome.left(4) == QLatin1String("Data"))
    return Classe::Data;
  if (nome.toUpper().contains(QLatin1String("HORA")))
    return Classe::Hora;
  if (nome.left(5) == QLatin1String("Zeros"))
    return Classe::Zeros;
  return Classe::Texto;
}

// The last step of both rules: a date re-formatted by the mask; else a mask with "9" applied as an
// edit mask (blank fill) unless the field is fixed text.
QString passoFinal(const QString& resultado, const QString& mascara, Classe c, bool mascaraEdicao) {
  // This looks at the text and not at the class, so a plain text or fixed text that reads as a
  // date is re-formatted too. Text that is no date goes on to the edit mask test.
  const QDateTime d = comoData(resultado);
  if (d.isValid())
    return zorda::printing::formatDateTime(d, mascara);
  if (mascaraEdicao && mascara.contains(QLatin1Char('9')) && c != Classe::TextoFixo) {
    // A mask without its own options gets them appended: "99/99" is applied as "99/99;1; ". One
    // that already has a semicolon is used as it stands.
    const QString m = mascara.contains(QLatin1Char(';')) ? mascara : mascara + QStringLiteral(";1; ");
    return zorda::data::EditMask(m).formatText(resultado);
  }
  return resultado;
}

double numero(const zorda::data::Field& f) { return f.isNull() ? 0 : f.asFloat(); }

// Null and zero differ only here, as numero() turns both into 0. Under a mask starting with 9 a
// null gives a single blank; under "0000" it is formatted as zero and gives "0000".
QString numeroCompleto(const zorda::data::Field& f, const QString& mascara) {
  if (f.isNull() && mascara.startsWith(QLatin1Char('9')))
    return QStringLiteral(" ");
  return TF_eDoc::formatarNumero(mascara, numero(f));
}

// The full rule.
QString regraCompleta(const zorda::data::Field& f, const QString& nome, const QString& mascara) {
  const Classe c = classe(f, nome);
  QString r;
  switch (c) {
    case Classe::Numero:
      // Numbers return at once and skip the last step, so a formatted number is never re-read as a
      // date or put through an edit mask.
      return numeroCompleto(f, mascara);
    case Classe::TextoFixo:
      r = mascara;
      break;
    case Classe::Data:
      r = valorTexto(f);
      break;
    case Classe::Hora:
      r = TF_eDoc::formatarData(valorTexto(f), mascara);
      break;
    case Classe::Zeros:
    case Classe::Texto:
      // A mask starting with 0 or 9 makes the text a number: "123" under "00000" gives "00123",
      // and a null gives "00000". With other masks only the length counts: "ABC" under a mask of
      // ten characters gets seven blanks after it.
      if (mascara.startsWith(QLatin1Char('0')) || mascara.startsWith(QLatin1Char('9'))) {
        // The text itself goes to the database's number format: one that is no number is the
        // field's format problem.
        r = TF_eDoc::formatarNumero(mascara, f.isNull() ? QVariant(0.0) : QVariant(f.asString()));
      } else {
        r = TF_eDoc::completarTamanho(mascara, valorTexto(f));
      }
      break;
  }
  return passoFinal(r, mascara, c, true);
}

// The short rule with the kind's separator. `primeiraT`: the first field of a "T" file (fixed text
// unchanged, no last step); `outraT`: the other fields of a "T" file (fixed text unchanged, numbers
// without the blank for null, the last step without the edit mask).
QString regraCurta(const zorda::data::Field& f, const QString& nome, const QString& mascara, QChar sep, bool primeiraT = false,
                   bool outraT = false) {
  const Classe c = classe(f, nome);
  QString r;
  switch (c) {
    case Classe::Numero:
      return outraT ? TF_eDoc::formatarNumero(mascara, numero(f)) : numeroCompleto(f, mascara);
    case Classe::TextoFixo:
      // Fixed text holding the separator would split into two columns, so in ";" files "A;B" is
      // written as "A B".
      r = (primeiraT || outraT) ? mascara : QString(mascara).replace(sep, QLatin1Char(' '));
      break;
    case Classe::Hora:
      r = TF_eDoc::formatarData(valorTexto(f), mascara);
      break;
    // The mask is written and the field's value is not looked at, unlike the full rule, which
    // formats the value.
    case Classe::Zeros:
      r = mascara;
      break;
    case Classe::Data:
    case Classe::Texto:
      // Commas in the data become points before the last step. In a "T" file the comma is the
      // separator, so one left in the text would start a new column.
      r = valorTexto(f).replace(QLatin1Char(','), QLatin1Char('.'));
      break;
  }
  if (primeiraT)
    return r;
  return passoFinal(r, mascara, c, !outraT);
}

}  // namespace

// The mask is brought to one form first: commas become points and any FM is dropped, because the
// query adds its own. With "00000,00" and 12.5 the database gets "00000.00" and returns
// "00012.50"; the comma in the original mask then turns this into "00012,50". The outer TRIM
// removes the blanks LPAD adds, so a "99999" mask gives "12" and not a padded column.
QString TF_eDoc::formatarNumero(const QString& mascara, const QVariant& valor) {
  QString m = mascara;
  m.replace(QLatin1Char(','), QLatin1Char('.'));
  m.remove(QStringLiteral("FM"), Qt::CaseInsensitive);
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL"));
  // A float parameter: a text value is read with the connection's number settings and one that is
  // no number raises.
  zorda::data::Param& p = q->paramByName(QStringLiteral("VALOR"));
  p.setDataType(zorda::data::FieldType::Float);
  p.setValue(valor.isNull() ? QVariant(0.0) : valor);
  q->paramByName(QStringLiteral("MASCARA")).setAsString(m);
  q->open();
  QString r = q->field(0).isNull() ? QString() : q->field(0).asString();
  if (mascara.contains(QLatin1Char(',')))
    r.replace(QLatin1Char('.'), QLatin1Char(','));
  return r;
}

// The value must be day-first text; Oracle accepts it without the time and assumes midnight. A
// null gives empty text, while a text that does not fit, such as a bare "14:30", raises an Oracle
// error that enviarArquivoExpedicao reports against the field being formatted.
QString TF_eDoc::formatarData(const QString& valor, const QString& mascara) {
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL"));
  q->paramByName(QStringLiteral("VALOR")).setAsString(valor);
  q->paramByName(QStringLiteral("MASCARA")).setAsString(QString(mascara).replace(QLatin1Char(','), QLatin1Char('.')));
  q->open();
  return q->field(0).isNull() ? QString() : q->field(0).asString();
}

// Only the mask's length matters: shorter values are filled with blanks on the right and longer
// ones are cut. Oracle treats an empty string as null and RPAD of null is null, so an empty value
// is sent as one blank; without that the column would vanish and shift the rest of a fixed-width
// line.
QString TF_eDoc::completarTamanho(const QString& mascara, const QString& valor) {
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT RPAD(:VALOR, :TAMANHO) AS RESULTADO FROM DUAL"));
  q->paramByName(QStringLiteral("VALOR")).setAsString(valor.isEmpty() ? QStringLiteral(" ") : valor);
  q->paramByName(QStringLiteral("TAMANHO")).setAsFloat(mascara.length());
  q->open();
  return q->field(0).isNull() ? QString() : q->field(0).asString();
}

// A null format becomes empty text, which matches no kind of file, so gerarArquivoTextoExpedicao
// then writes nothing.
QString TF_eDoc::formatoLayoutExpedicao(double layout) {
  const QVariant v = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.LAYOUT_ARQUIVO_EXP_REC"), QStringLiteral("FORMATO"),
                                                    QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"), QString(), layout);
  return v.isNull() ? QString() : v.toString();
}

// Moves the selection's cursor from the first row to the end. A note that does not qualify is
// skipped on its own and the loop goes on with the next.
void TF_eDoc::gerenciarArquivosExpedicao(zorda::data::Query& selecao) {
  bool primeiro = true;
  for (selecao.first(); !selecao.eof(); selecao.next()) {
    // Reset for each note, so the value tested after the loop is the one left by the last row.
    // enviarArquivoExpedicao sets it to 1 once there is data and back to 0 on a problem.
    FcontrolaExibicaoMSGExpedicao = 0;
    const double entidade = selecao.fieldByName(QStringLiteral("ID_ENTIDADE_DEST")).asFloat();
    auto cliente = zorda::framework::novaQuery(QString::fromUtf8(kSqlVerificaLayoutExp));
    cliente->paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(entidade);
    cliente->open();
    if (cliente->isEmpty())
      continue;
    const zorda::data::Field& idLayout = cliente->fieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC"));
    // The layout checks come before the e-mail option, so an inactive or wrong-type layout is
    // logged even for a customer who has not asked for the file.
    if (!idLayout.isNull()) {
      const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + idLayout.asString() +
                             QStringLiteral(" parametrizado nas Preferências do Cliente ") + QString::number(qint64(entidade));
      if (cliente->fieldByName(QStringLiteral("ATIVO")).asInteger() == 0) {
        exibirLog(inicio + QStringLiteral(" não está Ativo."), clRed);
        continue;
      }
      if (cliente->fieldByName(QStringLiteral("EXPEDICAO")).asInteger() == 0) {
        exibirLog(inicio + QStringLiteral(" não é do tipo Expedição."), clRed);
        continue;
      }
    }
    if (cliente->fieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).asInteger() != 1)
      continue;
    // The two heading lines appear once per run, at the first note that really qualifies, and not
    // at all when none does.
    if (primeiro) {
      exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), clBlack);
      exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
      primeiro = false;
    }
    auto campos = zorda::framework::novaQuery(QString::fromUtf8(kSqlLayoutArquivoCampos));
    campos->paramByName(QStringLiteral("ID_LAYOUT")).setAsFloat(idLayout.asFloat());
    campos->open();
    if (!campos->isEmpty())
      enviarArquivoExpedicao(*campos, selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                             selecao.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                             selecao.fieldByName(QStringLiteral("NOME_DEST")).asString(), idLayout.asFloat(),
                             selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat(), entidade);
  }
  if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
    exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), clBlack);
}

void TF_eDoc::enviarArquivoExpedicao(zorda::data::Query& campos, const QString& numero, double empresa, const QString& /*nome*/,
                                     double layout, double id_nota, double entidade) {
  auto emails = zorda::framework::novaQuery(QString::fromUtf8(kSqlEmail));
  emails->paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(entidade);
  emails->open();
  // Names the field by the two members that are updated while fields are checked and formatted. An
  // exception from the formatting is therefore reported against the field that was in hand when it
  // was thrown.
  const auto problema = [&](const QString& erro) {
    exibirLog(QStringLiteral("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui "
                             "o campo ") +
                  QString::number(campoExpedicao_) + QStringLiteral(" - ") + nomeCampoExpedicao_ +
                  QStringLiteral(" com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ") +
                  erro,
              clRed);
    FcontrolaExibicaoMSGExpedicao = 0;
  };

  // The data query names each field's column and quotes its name as the alias: a column the view
  // does not offer as a plain identifier, or a name that cannot be quoted, is a format problem.
  QStringList sql{QStringLiteral("SELECT")};
  campoExpedicao_ = 0;
  int n = 0;
  for (campos.first(); !campos.eof(); campos.next()) {
    ++n;
    const QString campo = campos.fieldByName(QStringLiteral("CAMPO")).asString().trimmed();
    const QString descricao = campos.fieldByName(QStringLiteral("DESCRICAO")).asString();
    // Column and alias are joined into the SQL text, as identifiers cannot be bound as parameters,
    // so both are checked first. The alias length is counted in UTF-8 bytes and not in letters:
    // "Descrição" has 9 letters but takes 11 of the 30 bytes.
    if (!kColuna.match(campo).hasMatch() || descricao.isEmpty() || descricao.contains(QLatin1Char('"')) ||
        descricao.toUtf8().size() > 30) {
      campoExpedicao_ = n;
      nomeCampoExpedicao_ = descricao;
      problema(QStringLiteral("Nome ou coluna do campo inválido."));
      return;
    }
    // The alias does more than label the column: it comes back as fieldName(), which picks the
    // formatting class, the CSV heading and the JSON key.
    sql << (n == 1 ? QStringLiteral("  TMP.") : QStringLiteral(" ,TMP.")) + campo + QStringLiteral(" AS \"") + descricao +
               QLatin1Char('"');
  }
  sql << QStringLiteral(" FROM ( SELECT V.* ") << QStringLiteral("          FROM ZORDA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V ")
      << QStringLiteral("         WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL         ") << QStringLiteral("        ) TMP ");
  auto dados = zorda::framework::novaQuery(sql.join(QLatin1Char('\n')));
  dados->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id_nota);
  dados->open();
  if (dados->isEmpty()) {
    exibirLog(QStringLiteral("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do "
                             "Arquivo por E-mail!"),
              clRed);
    FcontrolaExibicaoMSGExpedicao = 0;
    return;
  }
  FcontrolaExibicaoMSGExpedicao = 1;
  const QString tipo = formatoLayoutExpedicao(layout);
  const QString extensao = tipo == QLatin1String("E")   ? QStringLiteral(".csv")
                           : tipo == QLatin1String("J") ? QStringLiteral(".json")
                                                        : QStringLiteral(".txt");
  const QString arquivo = QDir(zorda::framework::PastaTemporariaPrivada()).filePath(QStringLiteral("EXPEDICAO_NF") + numero + extensao);
  try {
    // A leftover of the same name is deleted first, so the existence test below is true only if
    // this call wrote the file. A layout of unknown kind writes none and no notification is
    // queued.
    QFile::remove(arquivo);
    gerarArquivoTextoExpedicao(*dados, tipo, layout, arquivo);
    if (QFile::exists(arquivo))
      for (emails->first(); !emails->eof(); emails->next())
        notificarArquivoExpedicao(arquivo, emails->fieldByName(QStringLiteral("EMAIL")).asString(), empresa, numero,
                                  QString::number(qint64(id_nota)));
    // The notifications hold the file's bytes in the database, so the file is no longer needed
    // once the loop ends. The error path deletes it as well.
    QFile::remove(arquivo);
    if (emails->isEmpty()) {
      exibirLog(QStringLiteral("Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento ") +
                    numero + QStringLiteral("!"),
                clRed);
      FcontrolaExibicaoMSGExpedicao = 0;
    }
  } catch (const std::exception& e) {
    QFile::remove(arquivo);
    problema(exceptionText(e));
  }
}

void TF_eDoc::gerarArquivoTextoExpedicao(zorda::data::Query& dados, const QString& tipo, double layout, const QString& arquivo) {
  static const QStringList tipos{QStringLiteral("F"), QStringLiteral("P"), QStringLiteral("T"),
                                 QStringLiteral("I"), QStringLiteral("E"), QStringLiteral("J")};
  if (!tipos.contains(tipo))
    return;
  // The mask of the field at each position, as the layout orders its fields.
  QStringList mascaras;
  {
    // Masks and data columns are paired by position alone. Both come from the same field query, so
    // a change to its filter or order must reach both, or fields would be formatted with a
    // neighbour's mask.
    auto q = zorda::framework::novaQuery(QString::fromUtf8(kSqlLayoutArquivoCampos));
    q->paramByName(QStringLiteral("ID_LAYOUT")).setAsFloat(layout);
    q->open();
    for (q->first(); !q->eof(); q->next())
      mascaras << (q->fieldByName(QStringLiteral("FORMATO")).isNull() ? QString() : q->fieldByName(QStringLiteral("FORMATO")).asString());
  }
  const int campos = dados.fieldCount();
  const auto marca = [&](int i) {
    campoExpedicao_ = i + 1;
    nomeCampoExpedicao_ = dados.field(i).fieldName();
  };
  const QChar sep = tipo == QLatin1String("P") || tipo == QLatin1String("E") ? QLatin1Char(';')
                    : tipo == QLatin1String("T")                          ? QLatin1Char(',')
                    : tipo == QLatin1String("I")                          ? QLatin1Char('|')
                                                                          : QChar();
  QString texto;
  zorda::net::JsonValue linhas = zorda::net::JsonValue::array();
  if (tipo == QLatin1String("E")) {
    QStringList cabecalho;
    for (int i = 0; i < campos; ++i)
      cabecalho << dados.field(i).fieldName();
    texto += cabecalho.join(sep) + QStringLiteral("\r\n");
  }
  for (dados.first(); !dados.eof(); dados.next()) {
    QString linha;
    zorda::net::JsonValue objeto = zorda::net::JsonValue::object();
    for (int i = 0; i < campos; ++i) {
      marca(i);
      const zorda::data::Field& f = dados.field(i);
      const QString nome = f.fieldName();
      const QString mascara = mascaras.value(i);
      // Fixed width: no separator and no trimming, because the blanks added by the rules hold the
      // columns in place.
      if (tipo == QLatin1String("F")) {
        linha += regraCompleta(f, nome, mascara);
      } else if (tipo == QLatin1String("P") || tipo == QLatin1String("I")) {
        // The first field follows the full rule and the others the short one. All are trimmed, as
        // the separator marks the columns here.
        if (i == 0)
          linha += regraCompleta(f, nome, mascara).trimmed();
        else
          linha += sep + regraCurta(f, nome, mascara, sep).trimmed();
      } else if (tipo == QLatin1String("T")) {
        if (i == 0)
          linha += regraCurta(f, nome, mascara, sep, true).trimmed();
        else
          linha += sep + regraCurta(f, nome, mascara, sep, false, true).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
      } else if (tipo == QLatin1String("E")) {
        // Only plain text is trimmed, which takes off the padding of the full rule; the other
        // classes keep their blanks.
        QString v = regraCompleta(f, nome, mascara);
        if (classe(f, nome) == Classe::Texto)
          v = v.trimmed();
        linha += (i == 0 ? QString() : QString(sep)) + v;
      } else {
        // JSON skips both rules: a number stays a number, a null number becomes a JSON null, and
        // text is neither padded nor cut. Dates still take the mask, but fixed text is written as
        // it stands even if it looks like a date.
        const Classe c = classe(f, nome);
        if (c == Classe::Numero) {
          objeto.insert(nome, f.isNull() ? zorda::net::JsonValue() : zorda::net::JsonValue(f.asFloat()));
        } else {
          QString v = c == Classe::TextoFixo ? mascara : valorTexto(f);
          const QDateTime d = c == Classe::TextoFixo ? QDateTime() : comoData(v);
          if (d.isValid())
            v = zorda::printing::formatDateTime(d, mascara);
          objeto.insert(nome, zorda::net::JsonValue(v));
        }
      }
    }
    if (tipo == QLatin1String("J"))
      linhas.append(objeto);
    else
      texto += linha + QStringLiteral("\r\n");
  }
  if (tipo == QLatin1String("J"))
    texto = linhas.toText();
  zorda::net::writeTextFile(arquivo, texto, zorda::net::Charset::Windows1252);
}

void TF_eDoc::notificarArquivoExpedicao(const QString& arquivo, const QString& email, double empresa, const QString& numero,
                                        const QString& id_nota) {
  auto modelo = zorda::framework::novaQuery(QString::fromUtf8(kSqlAutoTextoExpedicao));
  modelo->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  modelo->open();
  // Kept in a member because gerenciarArquivosExpedicao reads it after its loop to decide on the
  // closing message.
  vExisteAutoTexto = !modelo->isEmpty();
  if (!vExisteAutoTexto) {
    exibirLog(QStringLiteral("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por "
                             "favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!"),
              clRed);
    return;
  }
  // The order of the invoice whose file goes out (the load list's current row may be another
  // customer's order).
  QString pedido;
  {
    // MAX makes the query return exactly one row even for an invoice without an order. The number
    // is then null and the tag in subject and message is replaced by nothing.
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "SELECT MAX(P.NUMERO_PEDIDO) FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.PEDIDO P"
        " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"));
    q->paramByName(QStringLiteral("ID_NOTA_FISCAL")).setAsFloat(id_nota.toDouble());
    q->open();
    pedido = q->field(0).isNull() ? QString() : q->field(0).asString();
  }
  const QString mensagem =
      modelo->fieldByName(QStringLiteral("MENSAGEM")).asString().replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
  const QString assunto =
      modelo->fieldByName(QStringLiteral("ASSUNTO")).asString().replace(QStringLiteral("<NUMERO_PEDIDO>"), pedido, Qt::CaseInsensitive);
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  // A transaction already open belongs to the caller, so this method starts, commits or rolls back
  // only one it opened itself.
  const bool propria = !db.inTransaction();
  double inserida = 0;  // the notification written in a transaction that is not ours
  try {
    // The file is read before the transaction starts, so an unreadable file fails with nothing
    // written.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
      throw Error(QStringLiteral("Não foi possível ler o arquivo ") + QDir::toNativeSeparators(arquivo));
    const QByteArray conteudo = f.readAll();
    if (propria)
      db.startTransaction();
    // The id is drawn before the insert because the attachment row has to refer to it as well.
    const double id = zorda::framework::ProximoSequencial(QStringLiteral("ZORDA.SQ_NOTIFICACAO"));
    auto insere = zorda::framework::novaQuery(QStringLiteral(
        "BEGIN"
        "  INSERT INTO ZORDA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,"
        "                                 DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
        "  VALUES (:ID_NOTIFICACAO, 7, SYSDATE, TRIM(USER), 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0,"
        "          'ZORDA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA);"
        "END;"));
    insere->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
    insere->paramByName(QStringLiteral("REMETENTE")).setAsString(modelo->fieldByName(QStringLiteral("REMETENTE_DEFAULT")).asString());
    insere->paramByName(QStringLiteral("DESTINATARIO")).setAsString(email);
    insere->paramByName(QStringLiteral("ASSUNTO")).setAsString(assunto);
    insere->paramByName(QStringLiteral("MENSAGEM")).setAsMemo(mensagem);
    insere->paramByName(QStringLiteral("CHAVE")).setAsString(id_nota);
    insere->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    insere->execSql();
    // Set only after the insert went through, so the clean-up below runs only when there is a row
    // to take out.
    if (!propria)
      inserida = id;
    auto anexo = zorda::framework::novaQuery(QStringLiteral(
        "INSERT INTO ZORDA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"
        " VALUES (ZORDA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"));
    anexo->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(id);
    anexo->paramByName(QStringLiteral("ANEXO")).setAsBlob(conteudo);
    anexo->paramByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(arquivo).fileName());
    anexo->execSql();
    // One commit covers both rows, so the notification does not become visible without its
    // attachment.
    if (propria)
      db.commit();
  } catch (const std::exception& e) {
    // The second test covers a failure before the transaction began, when there is nothing to roll
    // back.
    if (propria && db.inTransaction())
      db.rollback();
    // Inside the caller's transaction there is nothing of ours to roll back: the mail without its
    // file is taken out again.
    if (inserida != 0) {
      try {
        auto apaga = zorda::framework::novaQuery(QStringLiteral(
            "BEGIN"
            "  DELETE FROM ZORDA.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO;"
            "  DELETE FROM ZORDA.NOTIFICACAO WHERE ID_NOTIFICACAO = :ID_NOTIFICACAO;"
            "END;"));
        apaga->paramByName(QStringLiteral("ID_NOTIFICACAO")).setAsFloat(inserida);
        apaga->execSql();
      } catch (const std::exception&) {
        // the caller's transaction is then failing anyway; the line below reports the first error
      }
    }
    // The error is logged and not passed on, so the caller's loop still tries the next address.
    exibirLog(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição Verifique: ") +
                  exceptionText(e),
              clRed);
  }
  Q_UNUSED(numero);
}

}  // namespace zorda::edoc
