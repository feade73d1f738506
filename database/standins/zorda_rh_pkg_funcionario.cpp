// The employee record's routines: ZORDA.VALIDA_PIS (the PIS/PASEP check digit),
// ZORDA_RH.PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO (one employee's payroll data copied onto
// another's row) and ZORDA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL (the depth of a dotted cost-object
// classification, 0 for a top level).
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <QStringList>

namespace zorda::database::standins {

namespace {

// The published PIS/PASEP rule: weights 3,2,9,8,7,6,5,4,3,2 over the first ten digits; the check
// digit is 11 minus the sum's remainder by 11, and 0 when that gives 10 or 11. Punctuation is ignored;
// anything but eleven digits (or eleven equal digits) is invalid.
int pisValido(const QString& texto) {
  QString d;
  for (QChar c : texto)
    if (c.isDigit())
      d += c;
  if (d.size() != 11 || d == QString(11, d.at(0)))
    return 0;
  static const int pesos[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
  int soma = 0;
  for (int i = 0; i < 10; ++i) soma += (d.at(i).unicode() - u'0') * pesos[i];
  int dv = 11 - soma % 11;
  if (dv >= 10)
    dv = 0;
  return dv == d.at(10).unicode() - u'0' ? 1 : 0;
}

// What the copy carries: the payroll identification, admission terms and calculation options.
const char* const kColunasCopiadas[] = {
    "ID_TIPO_FOLHA", "ID_SINDICATO", "ID_TIPO_FUNCIONARIO", "ID_CARGO", "ID_HORARIO_TRABALHO", "ID_TIPO_PAGAMENTO",
    "ID_JORNADA_TRABALHO", "ID_CATEGORIA_TRABALHADOR", "ID_PLANO_SAUDE", "ID_VINCULO_EMPREGATICIO", "ID_FPAS",
    "ID_OCORRENCIA_SEFIP", "CODIGO_FUNCAO", "SALARIO_CONTRATUAL", "DIAS_PRIMEIRO_PERIODO", "DIAS_PRORROGACAO",
    "PERIODICIDADE_EXAME", "POSSUI_ADICIONAL_PERICULOSIDAD", "POSSUI_ADICIONAL_INSALUBRIDADE", "PERCENTUAL_INSALUBRIDADE",
    "CONTRIBUI_PREVIDENCIA", "CONTRIBUI_MENSALIDADE", "UTILIZA_VALE_TRANSPORTE", "RECEBE_CESTA_BASICA",
    "RECEBE_ADIANTAMENTO_SALARIAL", "RECEBE_HORA_EXTRA", "CARTAO_PONTO_AUTOMATICO", "CONTRIBUI_CONFEDERATIVA",
    "UTILIZA_VALE_REFEICAO", "RECEBE_GRATIFICACAO_FUNCAO", "CONTRIBUI_SINDICAL"};

}  // namespace

void registerZordaRhPkgFuncionario(ora::Registry& registry) {
  registry.add(readsOnly(function(QStringLiteral("ZORDA.VALIDA_PIS"), {in(QStringLiteral("P_PIS"), ora::OraType::varchar2(4000))},
                                  ora::OraType::number(1), [](ora::CallContext& c) {
                                    c.result = ora::Value::integer(c.arg(0).isNull() ? 0 : pisValido(c.arg(0).asText()));
                                  })));
  registry.add(readsOnly(function(QStringLiteral("ZORDA_GER.PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL"),
                                  {in(QStringLiteral("P_CLASSIFICACAO"), ora::OraType::varchar2(4000))}, ora::OraType::number(3),
                                  [](ora::CallContext& c) {
                                    const QString t = c.arg(0).isNull() ? QString() : c.arg(0).asText().trimmed();
                                    c.result = ora::Value::integer(t.isEmpty() ? 0 : t.count(u'.'));
                                  })));
  registry.add(procedure(QStringLiteral("ZORDA_RH.PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO"),
                         {in(QStringLiteral("P_FUNCIONARIO_ORIGEM"), ora::OraType::number()),
                          in(QStringLiteral("P_FUNCIONARIO_DESTINO"), ora::OraType::number())},
                         [](ora::CallContext& c) {
                           if (c.arg(0).isNull() || c.arg(1).isNull())
                             return;
                           QStringList sets;
                           for (const char* col : kColunasCopiadas)
                             sets << QStringLiteral("%1 = (SELECT O.%1 FROM ZORDA_RH.FUNCIONARIO O WHERE O.CODIGO_FUNCIONARIO = :O)")
                                         .arg(QLatin1String(col));
                           auto st = c.session.prepare(
                               QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET %1 WHERE CODIGO_FUNCIONARIO = :D"
                                              " AND EXISTS (SELECT 1 FROM ZORDA_RH.FUNCIONARIO O WHERE O.CODIGO_FUNCIONARIO = :O)")
                                   .arg(sets.join(QStringLiteral(", "))));
                           st->bind(QStringLiteral("O"), c.arg(0));
                           st->bind(QStringLiteral("D"), c.arg(1));
                           st->execute();
                         }));
}

}  // namespace zorda::database::standins
