// The database functions the NF-e text file's statements call:
// - ZORDA.CODIGO_UF_IBGE(uf): the state's IBGE code ("SP" -> 35); NULL for anything else.
// - ZORDA.COMPLETAR_IE(inscricao, uf, tipo_pessoa): the state registration as the NF-e carries it:
//   its digits; "ISENTO" (any case, blanks around) comes back as "ISENTO"; NULL when nothing is left.
// - ZORDA_MAT.CHAVE_ACESSO_NFE(sequencial, tipo): the 44-digit access key of an invoice: 'S' an
//   outgoing invoice (ZORDA_MAT.NOTA_SAIDA), 'E' and 'EG' an inbound invoice the company issues
//   (ZORDA_MAT.NOTA_ENTRADA): state code of the company, issue date as YYMM, company CNPJ (14), model
//   55, series (3, digits only, 1 when none), number (9), emission type 1, the invoice key as numeric
//   code (8) and the check digit by modulus 11; the key of the invoice's NF-e (ZORDA_NFE.NOTA_FISCAL of
//   its origin) when it has one. NULL when the invoice or the company's state is unknown.
// - ZORDA_VEN.CONCATENA_CFOP_SAIDA(sequencial) and ZORDA_MAT.CONCATENA_CFOP_ENTRADA(sequencial): the
//   names of the distinct natures of operation of the invoice's ICMS tax rows, by code, joined with
//   " / "; NULL without rows.
#include "database/standins/standins.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/engine/engine.h"

#include <QDate>
#include <QHash>

namespace zorda::database::standins {

QString codigoUfIbge(const QString& uf) {
  static const QHash<QString, QString> codigos{
      {"RO", "11"}, {"AC", "12"}, {"AM", "13"}, {"RR", "14"}, {"PA", "15"}, {"AP", "16"}, {"TO", "17"},
      {"MA", "21"}, {"PI", "22"}, {"CE", "23"}, {"RN", "24"}, {"PB", "25"}, {"PE", "26"}, {"AL", "27"},
      {"SE", "28"}, {"BA", "29"}, {"MG", "31"}, {"ES", "32"}, {"RJ", "33"}, {"SP", "35"}, {"PR", "41"},
      {"SC", "42"}, {"RS", "43"}, {"MS", "50"}, {"MT", "51"}, {"GO", "52"}, {"DF", "53"}};
  return codigos.value(uf.trimmed().toUpper());
}

namespace {

QString digitos(const QString& s) {
  QString r;
  for (QChar c : s)
    if (c.isDigit())
      r += c;
  return r;
}

QString textOf(const ora::Value& v) { return v.isNull() ? QString() : v.asText(); }

ora::Value chave(ora::Session& s, const ora::Value& seq, const QString& tipo) {
  const bool saida = tipo == u"S";
  // One invoice, one key: the one its NF-e was generated with, when it has one.
  const ora::Value guardada = queryValue(
      s,
      saida ? QStringLiteral("SELECT N.CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = (SELECT MAX(X.ID_NOTA_FISCAL)"
                             " FROM ZORDA_NFE.NOTA_FISCAL X WHERE X.SEQUENCIAL_NOTA = :S AND X.ORIGEM IN ('F', 'A', 'DE')"
                             " AND X.CHAVE_ACESSO IS NOT NULL)")
            : QStringLiteral("SELECT N.CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL N WHERE N.ID_NOTA_FISCAL = (SELECT MAX(X.ID_NOTA_FISCAL)"
                             " FROM ZORDA_NFE.NOTA_FISCAL X WHERE X.SEQUENCIAL_NOTA = :S AND X.ORIGEM IN ('ES', 'FE', 'DS')"
                             " AND X.CHAVE_ACESSO IS NOT NULL)"),
      {{QStringLiteral("S"), seq}});
  if (!guardada.isNull())
    return guardada;
  const QString sql = saida ? QStringLiteral("SELECT E.UF || '|' || TO_CHAR(N.DATA_EMISSAO, 'YYMM') || '|' || E.CGC || '|' ||"
                                             " N.SERIE || '|' || TO_CHAR(N.NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA N"
                                             " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                                             " WHERE N.SEQUENCIAL_NOTA_SAIDA = :S")
                            : QStringLiteral("SELECT E.UF || '|' || TO_CHAR(N.DATA_EMISSAO, 'YYMM') || '|' || E.CGC || '|' ||"
                                             " N.SERIE || '|' || TO_CHAR(N.NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA N"
                                             " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                                             " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :S");
  const QString linha = textOf(queryValue(s, sql, {{QStringLiteral("S"), seq}}));
  const QStringList p = linha.split(u'|');
  if (p.size() != 5)
    return {};
  const QString cUF = codigoUfIbge(p[0]);
  if (cUF.isEmpty() || p[1].size() != 4)
    return {};
  QString serie = digitos(p[3]);
  if (serie.isEmpty())
    serie = QStringLiteral("1");
  const QString numero = digitos(p[4]);
  const QDate emissao = QDate::fromString(QStringLiteral("20") + p[1], QStringLiteral("yyyyMM"));
  const QString k = rotinas::MontaChaveAcesso({cUF, emissao, digitos(p[2]).right(14), 55, serie.right(3).toLongLong(),
                                               numero.right(9).toLongLong(), 1,
                                               QString::number(seq.asInteger() % 100000000)});
  return k.isEmpty() ? ora::Value() : ora::Value::text(k);
}

ora::Value naturezas(ora::Session& s, const ora::Value& seq, bool saida) {
  const QString sql =
      saida ? QStringLiteral("SELECT DISTINCT T.CODIGO_NATUREZA_OPERACAO, NVL(NO.NOME, TO_CHAR(T.CODIGO_NATUREZA_OPERACAO))"
                             " FROM ZORDA_FIS.TRIBUTACAO_SAIDA T"
                             " LEFT JOIN ZORDA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO"
                             " WHERE T.SEQUENCIAL_NOTA_SAIDA = :S AND T.TIPO_IMPOSTO = 1 ORDER BY 1")
            : QStringLiteral("SELECT DISTINCT T.CODIGO_NATUREZA_OPERACAO, NVL(NO.NOME, TO_CHAR(T.CODIGO_NATUREZA_OPERACAO))"
                             " FROM ZORDA_MAT.TRIBUTACAO_ENTRADA T"
                             " LEFT JOIN ZORDA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = T.CODIGO_NATUREZA_OPERACAO"
                             " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :S AND T.CODIGO_TIPO_IMPOSTO = 1 ORDER BY 1");
  auto q = s.prepare(sql);
  q->bind(QStringLiteral("S"), seq);
  q->execute();
  QStringList nomes;
  while (q->next())
    nomes << q->value(1).asText();
  return nomes.isEmpty() ? ora::Value() : ora::Value::text(nomes.join(QStringLiteral(" / ")));
}

}  // namespace

void registerZordaFuncoesTextoNFe(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA.CODIGO_UF_IBGE"), {in(QStringLiteral("P_UF"), ora::OraType::varchar2(2))},
                                  ora::OraType::number(2), [](ora::CallContext& c) {
                                    const QString codigo = codigoUfIbge(textOf(c.arg(0)));
                                    if (!codigo.isEmpty())
                                      c.result = ora::Value::integer(codigo.toInt());
                                  })));
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA.COMPLETAR_IE"),
      {in(QStringLiteral("P_INSCRICAO"), ora::OraType::varchar2(30)), in(QStringLiteral("P_UF"), ora::OraType::varchar2(2)),
       in(QStringLiteral("P_TIPO_PESSOA"), ora::OraType::varchar2(1))},
      ora::OraType::varchar2(30), [](ora::CallContext& c) {
        const QString ie = textOf(c.arg(0)).trimmed();
        if (ie.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0) {
          c.result = ora::Value::text(QStringLiteral("ISENTO"));
          return;
        }
        const QString d = digitos(ie);
        if (!d.isEmpty())
          c.result = ora::Value::text(d);
      })));
  registry.add(function(QStringLiteral("ZORDA_MAT.CHAVE_ACESSO_NFE"),
                        {in(QStringLiteral("P_SEQUENCIAL"), ora::OraType::number()), in(QStringLiteral("P_TIPO"), ora::OraType::varchar2(2))},
                        ora::OraType::varchar2(44), [](ora::CallContext& c) {
                          if (!c.arg(0).isNull())
                            c.result = chave(c.session, c.arg(0), textOf(c.arg(1)));
                        }));
  registry.add(function(QStringLiteral("ZORDA_VEN.CONCATENA_CFOP_SAIDA"), {in(QStringLiteral("P_SEQUENCIAL"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          if (!c.arg(0).isNull())
                            c.result = naturezas(c.session, c.arg(0), true);
                        }));
  registry.add(function(QStringLiteral("ZORDA_MAT.CONCATENA_CFOP_ENTRADA"), {in(QStringLiteral("P_SEQUENCIAL"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), [](ora::CallContext& c) {
                          if (!c.arg(0).isNull())
                            c.result = naturezas(c.session, c.arg(0), false);
                        }));
}

}  // namespace zorda::database::standins
