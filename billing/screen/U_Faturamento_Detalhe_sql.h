#pragma once
// Statements of the orders-of-a-load dialog "Detalhe do Romaneio".

#include <QString>

namespace zorda::billing::sql {

// Q_Pedido: the orders of the load and of its child loads, with the customer's and the agent's names
// and the situation spelt out.
inline QString pedidosDoRomaneio() {
  return QStringLiteral(R"(SELECT P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.ORDEM_CARREGAMENTO,
       P.DATA_EMISSAO, P.DATA_CHEGADA, P.CODIGO_CLIENTE, C.NOME RAZAO_SOCIAL_CLIENTE,
       P.CODIGO_REPRESENTANTE, RE.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
       P.SITUACAO, P.EXPEDIDO,
       DECODE(P.SITUACAO, 'A', 'ABERTO', 'E', 'EXPEDIDO', 'F', 'FATURADO', 'CA', 'CANCELADO') DESCRICAO_SITUACAO
  FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.CLIENTE C, ZORDA_FIN.REPRESENTANTE RE, ZORDA_VEN.ROMANEIO R
 WHERE C.CODIGO_CLIENTE(+) = P.CODIGO_CLIENTE
   AND RE.CODIGO_REPRESENTANTE(+) = P.CODIGO_REPRESENTANTE
   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
   AND nvl(r.sequencial_romaneio_mestre,r.sequencial_romaneio) = :sequencial_romaneio
 ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_ROMANEIO, P.SEQUENCIAL_PEDIDO)");
}

// Q_ContinuarExpedicao: the order goes back to expedition, committed inside the block (the dialog
// opens no transaction of its own).
inline QString continuarExpedicao() {
  return QStringLiteral(R"(BEGIN
  UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 0 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO;
  COMMIT;
END;)");
}

}  // namespace zorda::billing::sql
