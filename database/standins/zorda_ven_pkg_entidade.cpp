// ZORDA_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE(P_ID_ENTIDADE_PRE_CADASTRO): carries out a
// pending customer pre-registration (ZORDA_VEN.ENTIDADE_PRE_CADASTRO, SITUACAO 'P'): a new entity
// (ID_ENTIDADE = CODIGO_ENTIDADE from ZORDA_VEN.SQ_ENTIDADE, active, "S" approval, created today by
// the connected user) with the row's identity, address and contact data, its customer row (code = the
// entity code, ORIGEM 'C', the pre-registration's sales region, price table and credit suggestion)
// and the customer link (ZORDA_VEN.RELACIONAMENTO_ENTIDADE, the key of role code 1). The row gets
// ID_ENTIDADE, DATA_EFETIVACAO (SYSDATE), USUARIO_CRIACAO_EFETIVA (USER) and SITUACAO 'E' (carried
// out), which takes it out of the queue. ORA-20001 for an unknown row or one that is not pending.
// Writes in the caller's transaction.
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {

QString textOf(const ora::Value& v) { return v.type() == ora::Value::Type::Text ? v.asText() : v.debugText(); }

}  // namespace

void registerZordaVenPkgEntidade(ora::Registry& registry) {
  registry.add(procedure(
      QStringLiteral("ZORDA_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE"),
      {in(QStringLiteral("P_ID_ENTIDADE_PRE_CADASTRO"), ora::OraType::number())}, [](ora::CallContext& c) {
        const QHash<QString, ora::Value> pre = {{QStringLiteral("P"), c.arg(0)}};
        const ora::Value situacao = queryValue(
            c.session, QStringLiteral("SELECT MAX(SITUACAO) FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = :P"), pre);
        if (situacao.isNull() || textOf(situacao) != QLatin1String("P"))
          throw ora::OraError(20001, QStringLiteral("Pré cadastro %1 não está pendente.").arg(c.arg(0).debugText()));
        const ora::Value id = queryValue(c.session, QStringLiteral("SELECT ZORDA_VEN.SQ_ENTIDADE.NEXTVAL FROM DUAL"));
        const QHash<QString, ora::Value> b = {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("ID"), id}};
        c.session.execute(
            QStringLiteral(
                "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO,"
                " INSCRICAO_MUNICIPAL, NOME, FANTASIA, CEP, ENDERECO, NUMERO, COMPLEMENTO_ENDERECO, BAIRRO, CIDADE, UF, ID_PAIS,"
                " CAIXA_POSTAL, E_MAIL, FONE, FAX, CELULAR, CONTATO, OBSERVACAO, DATA_NASCIMENTO, APROVACAO, DATA_CADASTRO,"
                " USUARIO, ATIVA, DOCUMENTO_TEMPORARIO, SIMPLES_NACIONAL, NAO_CONTRIBUINTE_ICMS, PARTE_RELACIONADA, REGIME_ESPECIAL)"
                " SELECT :ID, :ID, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, INSCRICAO_MUNICIPAL, RAZAO_SOCIAL, FANTASIA, CEP, ENDERECO,"
                " ENDERECO_NUMERO, ENDERECO_COMPLEMENTO, ENDERECO_BAIRRO, CIDADE, UF, ID_PAIS, CAIXA_POSTAL, E_MAIL, FONE, FAX,"
                " CELULAR, CONTATO, OBSERVACAO, DATA_NASCIMENTO, 'S', TRUNC(SYSDATE), USER, 1, 0, 0, 0, 0, 0"
                " FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = :P"),
            b);
        c.session.execute(
            QStringLiteral(
                "INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, NOME_FANTAZIA, CGC, INSCRICAO_ESTADUAL,"
                " TIPO_PESSOA, ID_ENTIDADE, ENDERECO, NUMERO, BAIRRO, CEP, CIDADE, UF, FONE, FAX, E_MAIL, CAIXA_POSTAL, ID_PAIS,"
                " SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TABELA_PRECO, LIMITE_CREDITO, ORIGEM)"
                " SELECT :ID, RAZAO_SOCIAL, RAZAO_SOCIAL, FANTASIA, CPF_CNPJ, RG_INSCRICAO, TIPO_ENTIDADE, :ID, ENDERECO,"
                " ENDERECO_NUMERO, ENDERECO_BAIRRO, CEP, CIDADE, UF, FONE, FAX, E_MAIL, CAIXA_POSTAL, ID_PAIS,"
                " SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_TABELA_PRECO, SUGESTAO_LIMITE_CREDITO, 'C'"
                " FROM ZORDA_VEN.ENTIDADE_PRE_CADASTRO WHERE ID_ENTIDADE_PRE_CADASTRO = :P"),
            b);
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
                           " SELECT ZORDA_VEN.SQ_RELACIONAMENTO_ENTIDADE.NEXTVAL, :ID, ID_TIPO_ENTIDADE FROM ZORDA_VEN.TIPO_ENTIDADE"
                           " WHERE CODIGO_TIPO_ENTIDADE = 1"),
            {{QStringLiteral("ID"), id}});
        c.session.execute(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE_PRE_CADASTRO SET ID_ENTIDADE = :ID, DATA_EFETIVACAO = SYSDATE,"
                                         " USUARIO_CRIACAO_EFETIVA = USER, SITUACAO = 'E' WHERE ID_ENTIDADE_PRE_CADASTRO = :P"),
                          b);
      }));
  // TELEFONE_ENTIDADE(P_ID_ENTIDADE): the entity's phone as the screens show it, "(DDD) number" of its
  // first phone of kind 'PR' (else of any kind, else the entity's own FONE); NULL when it has none.
  registry.add(function(
      QStringLiteral("ZORDA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE"), {in(QStringLiteral("P_ID_ENTIDADE"), ora::OraType::number())},
      ora::OraType::varchar2(100), [](ora::CallContext& c) {
        if (c.arg(0).isNull())
          return;
        const QHash<QString, ora::Value> b = {{QStringLiteral("P"), c.arg(0)}};
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT DECODE(T.DDD, NULL, '', '(' || T.DDD || ') ') || T.NUMERO_TELEFONE"
                                             " FROM ZORDA_VEN.TELEFONE_ENTIDADE T WHERE T.ID_ENTIDADE = :P"
                                             " ORDER BY DECODE(T.TIPO_TELEFONE, 'PR', 0, 1), T.ID_TELEFONE_ENTIDADE"),
                              b);
        if (c.result.isNull())
          c.result = queryValue(c.session, QStringLiteral("SELECT E.FONE FROM ZORDA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :P"), b);
      }));
  // PA_CALCULAR_DV_11_A(P_NUMERO): the modulus-11 check digit of a foreign registration (RUC): the
  // digits from the right weighted 2, 3, ... 11 and again from 2; remainder r of the sum by 11; the
  // digit is 11 - r, or 0 when r is 0 or 1. Characters other than digits are skipped; NULL gives NULL.
  registry.add(function(QStringLiteral("ZORDA_VEN.PKG_ENTIDADE.PA_CALCULAR_DV_11_A"),
                        {in(QStringLiteral("P_NUMERO"), ora::OraType::varchar2(30))}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull())
                            return;
                          c.result = ora::Value::integer(CalculaDv11A(textOf(c.arg(0))));
                        }));
}

int CalculaDv11A(const QString& numero) {
  int soma = 0, peso = 2;
  for (auto i = numero.size(); i-- > 0;) {
    const QChar ch = numero.at(i);
    if (ch < u'0' || ch > u'9')
      continue;
    soma += (ch.unicode() - u'0') * peso;
    peso = peso == 11 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto > 1 ? 11 - resto : 0;
}

}  // namespace zorda::database::standins
