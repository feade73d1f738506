// What the title editor's boleto actions ask of the database:
// - ZORDA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(titulo): 1 when the title carries the
//   withdrawal instruction of its company (ZORDA_VEN.PARAMETROS.CODIGO_INSTRUCAO_CANCELAMENTO, in
//   ZORDA_FIN.INSTRUCAO_TITULO), else 0.
// - ZORDA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN(p_id_serasa_pefin_item): a temporary receivable
//   title for the boleto of a credit-bureau notice: company, client, collection species, bank and
//   accounts of the item's first document title, the item's number, bank number, emission and due
//   dates and boleto value; its key goes to the item's SEQUENCIAL_TITULO_GERADO and is returned.
//   ORA-20040 for an unknown item or one without documents. No commit.
// - ZORDA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR(titulo, numero, conta contábil, espécie de
//   cobrança, banco, conta corrente, vencimento, origem do processo, tipo de valor): the new title of a
//   substitute ("S") or complementary ("C") boleto, a manual title of the source's company, client,
//   species and currency with the number, account, collection species, bank, bank account and due date
//   given, worth the source's updated value ("VT") or open value ("VA") today; the source becomes the
//   origin and the new title the destination (ORIGEM 'B') of a new conversion, which settles the source
//   as every conversion does. ORA-20041 for an unknown source or a value not above 0. No commit.
// - ZORDA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR(titulo): undoes that: the destination
//   titles of the source's 'B' conversions go with their conversions (which reopens the source). No
//   commit.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

void registerZordaFinTituloReceberBoleto(ora::Registry& registry) {
  registry.add(readsOnly(function(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO"), {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        c.result = queryValue(c.session,
                              QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM ZORDA_FIN.INSTRUCAO_TITULO I, ZORDA_FIN.TITULO_RECEBER T,"
                                             " ZORDA_VEN.PARAMETROS P WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"
                                             " AND I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                                             " AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
                                             " AND I.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO) THEN 1 ELSE 0 END FROM DUAL"),
                              {{QStringLiteral("T"), c.arg(0)}});
      })));
  registry.add(function(
      QStringLiteral("ZORDA_FIN.PKG_SERASA_PEFIN_ITEM.GERA_BOLETO_PEFIN"), {in(QStringLiteral("P_ID_SERASA_PEFIN_ITEM"), ora::OraType::number())},
      ora::OraType::number(), [](ora::CallContext& c) {
        const ora::Value origem = queryValue(c.session,
                                             QStringLiteral("SELECT MIN(D.SEQUENCIAL_TITULO_RECEBER) FROM ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D"
                                                            " WHERE D.ID_SERASA_PEFIN_ITEM = :I"),
                                             {{QStringLiteral("I"), c.arg(0)}});
        if (origem.isNull())
          throw ora::OraError(20040, QStringLiteral("Item PEFIN %1 sem títulos.").arg(c.arg(0).debugText()));
        const ora::Value novo = queryValue(c.session, QStringLiteral("SELECT ZORDA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL"));
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                           " SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, ID_ESPECIE_COBRANCA, CODIGO_BANCO,"
                           " SEQUENCIAL_CONTA_CORRENTE, SEQ_CONTA_CORRESPONDENTE, BANCO_CORRESPONDENTE, CODIGO_INDICE, ORIGEM,"
                           " NUMERO_TITULO, NUMERO_TITULO_BANCO, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR,"
                           " SITUACAO_APROVACAO)"
                           " SELECT :N, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_CLIENTE,"
                           " T.CODIGO_EMPENHO, T.ID_ESPECIE_COBRANCA, T.CODIGO_BANCO, T.SEQUENCIAL_CONTA_CORRENTE,"
                           " T.SEQ_CONTA_CORRESPONDENTE, T.BANCO_CORRESPONDENTE, T.CODIGO_INDICE, 'D', I.NUMERO_TITULO,"
                           " I.NUMERO_TITULO_BANCO, NVL(I.DATA_EMISSAO, TRUNC(SYSDATE)), I.DATA_VENCIMENTO, I.DATA_VENCIMENTO,"
                           " I.VALOR_BOLETO, 'A'"
                           " FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.SERASA_PEFIN_ITEM I"
                           " WHERE T.SEQUENCIAL_TITULO_RECEBER = :O AND I.ID_SERASA_PEFIN_ITEM = :I"),
            {{QStringLiteral("N"), novo}, {QStringLiteral("O"), origem}, {QStringLiteral("I"), c.arg(0)}});
        c.session.execute(QStringLiteral("UPDATE ZORDA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = :N WHERE ID_SERASA_PEFIN_ITEM = :I"),
                          {{QStringLiteral("N"), novo}, {QStringLiteral("I"), c.arg(0)}});
        c.result = novo;
      }));
  auto numero = [] { return ora::OraType::number(); };
  auto texto = [] { return ora::OraType::varchar2(200); };
  registry.add(procedure(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR"),
      {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), numero()), in(QStringLiteral("P_NUMERO_TITULO"), texto()),
       in(QStringLiteral("P_CONTA_CONTABIL"), numero()), in(QStringLiteral("P_ESPECIE_COBRANCA"), numero()),
       in(QStringLiteral("P_BANCO"), numero()), in(QStringLiteral("P_CONTA_CORRENTE"), numero()),
       in(QStringLiteral("P_DATA_VENCIMENTO"), ora::OraType::date()), in(QStringLiteral("P_ORIGEM_PROCESSO"), texto()),
       in(QStringLiteral("P_TIPO_VALOR"), texto())},
      [](ora::CallContext& c) {
        const ora::Value valor = queryValue(
            c.session,
            QStringLiteral("SELECT CASE WHEN :V = 'VA' THEN ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)"
                           " ELSE ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) END"
                           " FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"),
            {{QStringLiteral("T"), c.arg(0)}, {QStringLiteral("V"), c.arg(8)}});
        if (valor.isNull() || valor.asDouble() <= 0)
          throw ora::OraError(20041, QStringLiteral("Título a receber %1 sem valor para o boleto complementar.").arg(c.arg(0).debugText()));
        const ora::Value novo = queryValue(c.session, QStringLiteral("SELECT ZORDA_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL"));
        const ora::Value conversao = queryValue(c.session, QStringLiteral("SELECT ZORDA_FIN.SQ_CONVERSAO_TITULO_RECEBER.NEXTVAL FROM DUAL"));
        c.session.execute(
            QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                           " SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_INDICE, CODIGO_REPRESENTANTE, NUMERO_TITULO, CODIGO_EMPENHO,"
                           " ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, DATA_EMISSAO, DATA_VENCIMENTO,"
                           " DATA_VENCIMENTO_ORIGINAL, VALOR, MULTA, MORA_DIARIA, ORIGEM, MANUAL, SITUACAO_APROVACAO, USUARIO_CRIACAO)"
                           " SELECT :N, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, T.SEQUENCIAL_ESPECIE_TITULO, T.CODIGO_CLIENTE,"
                           " T.CODIGO_INDICE, T.CODIGO_REPRESENTANTE, :NUMERO, :CONTA, :ESPECIE, :BANCO, :CC, TRUNC(SYSDATE), :VENC, :VENC,"
                           " :VALOR, T.MULTA, T.MORA_DIARIA, 'D', 1, 'A', USER FROM ZORDA_FIN.TITULO_RECEBER T"
                           " WHERE T.SEQUENCIAL_TITULO_RECEBER = :T"),
            {{QStringLiteral("N"), novo}, {QStringLiteral("NUMERO"), c.arg(1)}, {QStringLiteral("CONTA"), c.arg(2)},
             {QStringLiteral("ESPECIE"), c.arg(3)}, {QStringLiteral("BANCO"), c.arg(4)}, {QStringLiteral("CC"), c.arg(5)},
             {QStringLiteral("VENC"), c.arg(6)}, {QStringLiteral("VALOR"), valor}, {QStringLiteral("T"), c.arg(0)}});
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, DATA, CODIGO_CLIENTE)"
                                         " SELECT :C, TRUNC(SYSDATE), CODIGO_CLIENTE FROM ZORDA_FIN.TITULO_RECEBER"
                                         " WHERE SEQUENCIAL_TITULO_RECEBER = :T"),
                          {{QStringLiteral("C"), conversao}, {QStringLiteral("T"), c.arg(0)}});
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
                                         " SEQUENCIAL_TITULO_ORIGEM, ORIGEM) VALUES (ZORDA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :C, :T, 'B')"),
                          {{QStringLiteral("C"), conversao}, {QStringLiteral("T"), c.arg(0)}});
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO,"
                                         " SEQUENCIAL_TITULO_DESTINO, ORIGEM) VALUES (ZORDA_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, :C, :N, 'B')"),
                          {{QStringLiteral("C"), conversao}, {QStringLiteral("N"), novo}});
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR"), {in(QStringLiteral("P_SEQUENCIAL_TITULO_RECEBER"), numero())},
      [](ora::CallContext& c) {
        for (;;) {
          const ora::Value conversao = queryValue(c.session,
                                                  QStringLiteral("SELECT MIN(SEQUENCIAL_CONVERSAO) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER"
                                                                 " WHERE SEQUENCIAL_TITULO_ORIGEM = :T AND ORIGEM = 'B'"),
                                                  {{QStringLiteral("T"), c.arg(0)}});
          if (conversao.isNull())
            break;
          const QHash<QString, ora::Value> p = {{QStringLiteral("C"), conversao}};
          c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_DESTINO"
                                           " FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C)"),
                            p);
          c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C"), p);
          c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO = :C"), p);
        }
      }));
}

}  // namespace zorda::database::standins
