#pragma once
// The statements of the invoice cancellation dialog (U_Nota_Fiscal_Cancela).

namespace zorda::billing::sql_nota_fiscal_cancela {

// The order's invoices that are not cancelled (a denied one counts as not cancelled).
inline const char* nota() {
  return R"(SELECT /*PRG# 4497*/ SEQUENCIAL_NOTA_SAIDA, SITUACAO
  FROM ZORDA_MAT.NOTA_SAIDA
 WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido
   AND NVL(SITUACAO, 'G') <> 'C')";
}

inline const char* motivo() {
  return R"(BEGIN /*PRG# 4497*/
  UPDATE ZORDA_MAT.NOTA_SAIDA
     SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO
   WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA;
END;)";
}

inline const char* cancelaPacote() {
  return R"(BEGIN /*PRG# 4497*/
  ZORDA_VEN.PKG_PEDIDO.CANCELAR_NOTA_SAIDA(:SEQUENCIAL_PEDIDO, :SEQUENCIAL_NOTA_SAIDA, :REIMPRIMIR_NOTA);
END;)";
}

// The distributed batches of the invoice's items freed, one by one.
inline const char* liberaLotes() {
  return R"(BEGIN /*PRG# 4497*/
  FOR L IN (SELECT IPL.ID_ITEM_PEDIDO_LOTE
              FROM ZORDA_VEN.ITEM_PEDIDO_LOTE IPL
             WHERE IPL.DISTRIBUIDO = 1
               AND IPL.ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO
                                                   FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I
                                                  WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)) LOOP
    UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE
       SET DISTRIBUIDO = 0,
           ID_ITEM_SAIDA_PRODUTO = NULL
     WHERE ID_ITEM_PEDIDO_LOTE = L.ID_ITEM_PEDIDO_LOTE;
  END LOOP;
END;)";
}

inline const char* cancelaNota() {
  return R"(UPDATE /*PRG# 4497*/ ZORDA_MAT.NOTA_SAIDA
   SET SITUACAO = 'C'
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)";
}

inline const char* cancelaPedido() {
  return R"(UPDATE /*PRG# 4497*/ ZORDA_VEN.PEDIDO
   SET SITUACAO = 'C',
       REIMPRIMIR_NOTA = :REIMPRIMIR_NOTA
 WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)";
}

}  // namespace zorda::billing::sql_nota_fiscal_cancela
