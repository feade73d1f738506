// ZORDA_VEN.PKG_DEVOLUCAO_PEDIDO, the registration of a goods return.
// INCLUI_DEVOLUCAO(P_SEQUENCIAL_PEDIDO, P_SEQUENCIAL_NOTA_SAIDA, P_CODIGO_MOTIVO_DEVOLUCAO,
// P_SEQUENCIAL_PEDIDO_ABATIMENTO, P_TIPO_DEVOLUCAO, P_ID_DEVOLUCAO_PEDIDO out): one ZORDA_VEN.DEVOLUCAO_PEDIDO
// row keyed by ZORDA_VEN.SQ_DEVOLUCAO_PEDIDO, its key returned; ORA-20001 when the order does not exist.
// ATUALIZA_PEDIDO(id_devolucao_pedido, sequencial_pedido, codigo_motivo_devolucao, sequencial_produto,
// tipo_devolucao, desconto, quantidade_devolvida, sequencial_pedido_abatimento): adds the returned
// quantity and the discount to the order's item of that product (QUANTIDADE_DEVOLVIDA,
// DESCONTO_DEVOLUCAO); ORA-20002 when the return is unknown or the order has no item of the product.
// RELACIONA_INSTRUCAO(id_devolucao_pedido, sequencial_instrucao_receber): ties a stored collection
// instruction (ZORDA_FIN.INSTRUCAO_TITULO) to the return, one ZORDA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO row;
// ORA-20003 when the return or the instruction is unknown.
// All write in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

void registerZordaVenPkgDevolucaoPedido(ora::Registry& registry) {
  ora::RoutineParam id = in(QStringLiteral("P_ID_DEVOLUCAO_PEDIDO"), ora::OraType::number());
  id.mode = ora::ParamMode::Out;
  registry.add(procedure(
      QStringLiteral("ZORDA_VEN.PKG_DEVOLUCAO_PEDIDO.INCLUI_DEVOLUCAO"),
      {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number()), in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_MOTIVO_DEVOLUCAO"), ora::OraType::number()),
       in(QStringLiteral("P_SEQUENCIAL_PEDIDO_ABATIMENTO"), ora::OraType::number()),
       in(QStringLiteral("P_TIPO_DEVOLUCAO"), ora::OraType::varchar2(1)), id},
      [](ora::CallContext& c) {
        const ora::Value existe = queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                                             {{QStringLiteral("P"), c.arg(0)}});
        if (existe.asInteger() == 0)
          throw ora::OraError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(c.arg(0).debugText()));
        const ora::Value chave = queryValue(c.session, QStringLiteral("SELECT ZORDA_VEN.SQ_DEVOLUCAO_PEDIDO.NEXTVAL FROM DUAL"));
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_PEDIDO (ID_DEVOLUCAO_PEDIDO, SEQUENCIAL_PEDIDO,"
                                         " SEQUENCIAL_NOTA_SAIDA, CODIGO_MOTIVO_DEVOLUCAO, SEQUENCIAL_PEDIDO_ABATIMENTO, TIPO_DEVOLUCAO,"
                                         " DATA, USUARIO) VALUES (:ID, :P, :N, :M, :A, :T, SYSDATE, USER)"),
                          {{QStringLiteral("ID"), chave},
                           {QStringLiteral("P"), c.arg(0)},
                           {QStringLiteral("N"), c.arg(1)},
                           {QStringLiteral("M"), c.arg(2)},
                           {QStringLiteral("A"), c.arg(3)},
                           {QStringLiteral("T"), c.arg(4)}});
        c.setOut(5, chave);
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_VEN.PKG_DEVOLUCAO_PEDIDO.ATUALIZA_PEDIDO"),
      {in(QStringLiteral("ID_DEVOLUCAO_PEDIDO"), ora::OraType::number()), in(QStringLiteral("SEQUENCIAL_PEDIDO"), ora::OraType::number()),
       in(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO"), ora::OraType::number()), in(QStringLiteral("SEQUENCIAL_PRODUTO"), ora::OraType::number()),
       in(QStringLiteral("TIPO_DEVOLUCAO"), ora::OraType::varchar2(1)), in(QStringLiteral("DESCONTO"), ora::OraType::number()),
       in(QStringLiteral("QUANTIDADE_DEVOLVIDA"), ora::OraType::number()),
       in(QStringLiteral("SEQUENCIAL_PEDIDO_ABATIMENTO"), ora::OraType::number())},
      [](ora::CallContext& c) {
        const ora::Value devolucao = queryValue(
            c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = :ID AND SEQUENCIAL_PEDIDO = :P"),
            {{QStringLiteral("ID"), c.arg(0)}, {QStringLiteral("P"), c.arg(1)}});
        if (devolucao.asInteger() == 0)
          throw ora::OraError(20002, QStringLiteral("Devolução %1 não encontrada.").arg(c.arg(0).debugText()));
        const qint64 n = c.session.execute(
            QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET QUANTIDADE_DEVOLVIDA = NVL(QUANTIDADE_DEVOLVIDA, 0) + NVL(:Q, 0),"
                           " DESCONTO_DEVOLUCAO = NVL(DESCONTO_DEVOLUCAO, 0) + NVL(:D, 0)"
                           " WHERE SEQUENCIAL_PEDIDO = :P AND SEQUENCIAL_PRODUTO = :PR"),
            {{QStringLiteral("Q"), c.arg(6)}, {QStringLiteral("D"), c.arg(5)}, {QStringLiteral("P"), c.arg(1)}, {QStringLiteral("PR"), c.arg(3)}});
        if (n == 0)
          throw ora::OraError(20002, QStringLiteral("Produto %1 não pertence ao pedido %2.").arg(c.arg(3).debugText(), c.arg(1).debugText()));
      }));
  registry.add(procedure(
      QStringLiteral("ZORDA_VEN.PKG_DEVOLUCAO_PEDIDO.RELACIONA_INSTRUCAO"),
      {in(QStringLiteral("ID_DEVOLUCAO_PEDIDO"), ora::OraType::number()),
       in(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), ora::OraType::number())},
      [](ora::CallContext& c) {
        const ora::Value devolucao = queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.DEVOLUCAO_PEDIDO WHERE ID_DEVOLUCAO_PEDIDO = :ID"),
                                                {{QStringLiteral("ID"), c.arg(0)}});
        if (devolucao.asInteger() == 0)
          throw ora::OraError(20003, QStringLiteral("Devolução %1 não encontrada.").arg(c.arg(0).debugText()));
        const ora::Value instrucao = queryValue(
            c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :I"),
            {{QStringLiteral("I"), c.arg(1)}});
        if (instrucao.asInteger() == 0)
          throw ora::OraError(20003, QStringLiteral("Instrução %1 não encontrada.").arg(c.arg(1).debugText()));
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO (ID_DEVOLUCAO_PEDIDO_INSTRUCAO, ID_DEVOLUCAO_PEDIDO,"
                                         " SEQUENCIAL_INSTRUCAO_RECEBER) VALUES (ZORDA_VEN.SQ_DEVOLUCAO_PEDIDO_INSTRUCAO.NEXTVAL, :ID, :I)"),
                          {{QStringLiteral("ID"), c.arg(0)}, {QStringLiteral("I"), c.arg(1)}});
      }));
}

}  // namespace zorda::database::standins
