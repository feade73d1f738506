// The weighing queries of the billing screen: billing opens them before it compares the truck scale
// with the expedited weights, and the weight check (U_VerificaPeso) shows them.

#include "billing/screen/U_Faturamento.h"

#include "framework/DataModule_Library.h"

namespace zorda::billing {

using zorda::framework::DataModule_Library;

namespace {

// One row per expedited item (item and order with EXPEDIDO = 1) of the load, its child loads and every
// load of the same weighing, grouped by master load. A load's hook and pallet weights ride on each of
// its item rows; hooks count only on rail lines (LOCAL_EMBARQUE 2). The box area (line 1) weighs the
// gross weight and the pallets, the rail (line 2) the gross weight, the hooks and the pallets; the
// pallet tare read by the package counts only in the load totals.
const char* const kItensPesagem = R"(
SELECT NVL(L.SEQUENCIAL_ROMANEIO_MESTRE, L.SEQUENCIAL_ROMANEIO) GRUPO,
       NVL(IP.QUANTIDADE_EXPEDIDO, 0) QTDE_CAIXAS,
       NVL(IP.QUANTIDADE_PESO, 0) PESO_LIQUIDO,
       NVL(IP.QUANTIDADE_PESO_BRUTO, 0) PESO_BRUTO,
       CASE WHEN LI.LOCAL_EMBARQUE = 2 THEN NVL(L.QUANTIDADE_GANCHO, 0) * NVL(PA.PESO_MEDIO_GANCHO, 0) ELSE 0 END PESO_GANCHO,
       NVL(L.QUANTIDADE_PALLET, 0) * NVL(PA.PESO_MEDIO_PALLET, 0) PESO_PALLET,
       CASE WHEN NVL(PA.ATIVAR_PESO_PALLET_EXPEDICAO, 0) <> 0
            THEN NVL(ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(IP.SEQUENCIAL_ITEM_PEDIDO), 0) ELSE 0 END TARA_PALLET,
       LI.LOCAL_EMBARQUE
  FROM ZORDA_VEN.ROMANEIO L
  JOIN ZORDA_VEN.PEDIDO PD ON PD.SEQUENCIAL_ROMANEIO = L.SEQUENCIAL_ROMANEIO
  JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
  LEFT JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  LEFT JOIN ZORDA_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA_PRODUTO
  LEFT JOIN ZORDA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = L.CODIGO_EMPRESA
 WHERE PD.EXPEDIDO = 1
   AND IP.EXPEDIDO = 1
   AND L.SEQUENCIAL_ROMANEIO IN (SELECT X.SEQUENCIAL_ROMANEIO
                                   FROM ZORDA_VEN.ROMANEIO X, ZORDA_VEN.ROMANEIO B
                                  WHERE B.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                                    AND (X.SEQUENCIAL_ROMANEIO = B.SEQUENCIAL_ROMANEIO
                                         OR X.SEQUENCIAL_ROMANEIO_MESTRE = B.SEQUENCIAL_ROMANEIO
                                         OR X.ID_PESAGEM = B.ID_PESAGEM)))";

// Supplies three queries that set the truck scale against the expedited weights: one load with its
// weighing, the sum of the loads of a weighing, and the weight limits of the fleet type.
// buildPesagemQueries gives each its connection, name and text but opens none; whoever opens them
// has to bind SEQUENCIAL_ROMANEIO for the first and ID_PESAGEM for the other two. After an
// opening, the afterOpen handler sets the display formats through formata. The first text is put
// together here, with the item query placed in it twice.
QString pesagemSql() {
  // The same item rows feed two sums, G per master load and T over the whole set, so a filter
  // changed in kItensPesagem reaches both alike. Its comparison of ID_PESAGEM is not met by nulls:
  // a load without a weighing brings in itself and its child loads, not every other load without
  // one.
  const QString itens = QString::fromUtf8(kItensPesagem);
  // G joins by master, so a child load shows its master's totals; T has no GROUP BY and gives one
  // row, so ON 1 = 1 multiplies nothing. The differences follow the truck from empty to partly
  // loaded to full. With tare 8000, a partial weight of 12000 taken at place 1 and 3950 of boxes,
  // the box difference is 12000 - 8000 - 3950 = 50. A full weight of 20000 at place 2 with 7900 on
  // the rail gives 20000 - 12000 - 7900 = 100. Without a partial weight both are 0.
  return QStringLiteral(R"(SELECT R.SEQUENCIAL_ROMANEIO,
       R.ID_PESAGEM,
       P.ID_PESAGEM || ' - ' || P.PLACA || ' - ' || TO_CHAR(P.DATA_PESO_BRUTO, 'DD/MM/YYYY') PESAGEM,
       P.PESO_LIQUIDO PESO_LIQUIDO_PESAGEM,
       P.TARA TARA_PESAGEM,
       P.PESO_BRUTO PESO_BRUTO_PESAGEM,
       R.SEQUENCIAL_ROMANEIO || ' - ' || TO_CHAR(R.DATA_SAIDA, 'DD/MM/YYYY') ROMANEIO,
       R.DIFERENCA_PESO,
       P.LOCAL_PESAGEM_PARCIAL,
       P.LOCAL_PESAGEM_FINAL,
       P.PESO_BRUTO_PARCIAL,
       CASE WHEN NVL(P.PESO_BRUTO_PARCIAL, 0) > 0 THEN 1 ELSE 0 END PESAGEM_LOCAL_EMBARQUE,
       C.DESCRICAO CATEGORIA_PESAGEM,
       NVL(G.PESO_GANCHO, 0) QUANTIDADE_GANCHO,
       NVL(G.PESO_PALLET, 0) QUANTIDADE_PALLET,
       NVL(G.QTDE_CAIXAS, 0) QTDE_CAIXAS_ROMANEIO,
       NVL(G.PESO_LIQUIDO, 0) PESO_LIQUIDO_ROMANEIO,
       NVL(G.PESO_BRUTO, 0) + NVL(G.PESO_GANCHO, 0) + NVL(G.PESO_PALLET, 0) PESO_BRUTO_ROMANEIO,
       NVL(T.PESO_CAIXARIA, 0) PESO_ROMANEIO_CAIXARIA,
       NVL(T.PESO_TENDAL, 0) PESO_ROMANEIO_TENDAL,
       CASE WHEN NVL(P.PESO_BRUTO_PARCIAL, 0) = 0 THEN 0
            ELSE CASE WHEN P.LOCAL_PESAGEM_PARCIAL = 1
                      THEN NVL(P.PESO_BRUTO_PARCIAL - P.TARA - NVL(T.PESO_CAIXARIA, 0), 0) ELSE 0 END
               + CASE WHEN P.LOCAL_PESAGEM_FINAL = 1
                      THEN NVL(P.PESO_BRUTO - P.PESO_BRUTO_PARCIAL - NVL(T.PESO_CAIXARIA, 0), 0) ELSE 0 END
       END DIFERENCA_PESO_CAIXARIA,
       CASE WHEN NVL(P.PESO_BRUTO_PARCIAL, 0) = 0 THEN 0
            ELSE CASE WHEN P.LOCAL_PESAGEM_PARCIAL = 2
                      THEN NVL(P.PESO_BRUTO_PARCIAL - NVL(P.TARA, 0) - NVL(T.PESO_TENDAL, 0), 0) ELSE 0 END
               + CASE WHEN P.LOCAL_PESAGEM_FINAL = 2
                      THEN NVL(P.PESO_BRUTO - P.PESO_BRUTO_PARCIAL - NVL(T.PESO_TENDAL, 0), 0) ELSE 0 END
       END DIFERENCA_PESO_TENDAL
  FROM ZORDA_VEN.ROMANEIO R
  LEFT JOIN ZORDA_PEC.PESAGEM P ON P.ID_PESAGEM = R.ID_PESAGEM
  LEFT JOIN ZORDA_PEC.CATEGORIA_PESAGEM C ON C.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM
  LEFT JOIN (SELECT I.GRUPO,
                    SUM(I.QTDE_CAIXAS) QTDE_CAIXAS,
                    SUM(I.PESO_LIQUIDO) PESO_LIQUIDO,
                    SUM(I.PESO_BRUTO) PESO_BRUTO,
                    SUM(I.PESO_GANCHO) PESO_GANCHO,
                    SUM(I.PESO_PALLET + I.TARA_PALLET) PESO_PALLET
               FROM (%1) I
              GROUP BY I.GRUPO) G ON G.GRUPO = NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)
  LEFT JOIN (SELECT SUM(CASE WHEN I.LOCAL_EMBARQUE = 1 THEN I.PESO_BRUTO + I.PESO_PALLET ELSE 0 END) PESO_CAIXARIA,
                    SUM(CASE WHEN I.LOCAL_EMBARQUE = 2 THEN I.PESO_BRUTO + I.PESO_GANCHO + I.PESO_PALLET ELSE 0 END) PESO_TENDAL
               FROM (%1) I) T ON 1 = 1
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)")
      .arg(itens);
}

// The loads of a weighing are its master loads and their child loads (which may carry no weighing of
// their own); all of them are summed into one row, whatever weighing each one carries.
const char* const kPesoRomaneios = R"(SELECT :ID_PESAGEM ID_PESAGEM,
       NVL(SUM(L.PESO_GANCHO), 0) PESO_TOTAL_GANCHO,
       NVL(SUM(L.PESO_PALLET), 0) PESO_TOTAL_PALLET,
       NVL(SUM(L.QUANTIDADE_EXPEDIDO), 0) QUANTIDADE_EXPEDIDO,
       NVL(SUM(L.QUANTIDADE_PESO), 0) QUANTIDADE_PESO,
       NVL(SUM(L.QUANTIDADE_PESO_BRUTO), 0) QUANTIDADE_PESO_BRUTO,
       NVL(SUM(NVL(L.DIFERENCA_PESO, 0)), 0) DIFERENCA_PESO,
       NVL(SUM(L.QUANTIDADE_PESO_BRUTO + L.PESO_GANCHO + L.PESO_PALLET), 0) PESO_TOTAL_EXPEDIDO,
       SUBSTR(ZORDA_VEN.CONCATENA_ROMANEIO(:ID_PESAGEM), 1, 200) ROMANEIO
  FROM (SELECT R.SEQUENCIAL_ROMANEIO,
               R.DIFERENCA_PESO,
               NVL(R.QUANTIDADE_GANCHO, 0) * NVL(PA.PESO_MEDIO_GANCHO, 0) PESO_GANCHO,
               NVL(R.QUANTIDADE_PALLET, 0) * NVL(PA.PESO_MEDIO_PALLET, 0)
                 + CASE WHEN NVL(PA.ATIVAR_PESO_PALLET_EXPEDICAO, 0) <> 0 THEN NVL(I.TARA_PALLET, 0) ELSE 0 END PESO_PALLET,
               NVL(I.QUANTIDADE_EXPEDIDO, 0) QUANTIDADE_EXPEDIDO,
               NVL(I.QUANTIDADE_PESO, 0) QUANTIDADE_PESO,
               NVL(I.QUANTIDADE_PESO_BRUTO, 0) QUANTIDADE_PESO_BRUTO
          FROM ZORDA_VEN.ROMANEIO R
          LEFT JOIN ZORDA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA
          LEFT JOIN (SELECT PD.SEQUENCIAL_ROMANEIO,
                            SUM(IP.QUANTIDADE_EXPEDIDO) QUANTIDADE_EXPEDIDO,
                            SUM(IP.QUANTIDADE_PESO) QUANTIDADE_PESO,
                            SUM(IP.QUANTIDADE_PESO_BRUTO) QUANTIDADE_PESO_BRUTO,
                            AVG(CASE WHEN NVL(PP.ATIVAR_PESO_PALLET_EXPEDICAO, 0) <> 0
                                     THEN ZORDA_PCP.PKG_PALLET.TARA_PALLET_PESAGEM(IP.SEQUENCIAL_ITEM_PEDIDO) END) TARA_PALLET
                       FROM ZORDA_VEN.ROMANEIO RP
                       JOIN ZORDA_VEN.PEDIDO PD ON PD.SEQUENCIAL_ROMANEIO = RP.SEQUENCIAL_ROMANEIO
                       JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
                       LEFT JOIN ZORDA_VEN.PARAMETROS PP ON PP.CODIGO_EMPRESA = RP.CODIGO_EMPRESA
                      WHERE NVL(PD.EXPEDIDO, 1) = 1
                        AND NVL(IP.EXPEDIDO, 1) = 1
                        AND (RP.ID_PESAGEM = :ID_PESAGEM
                             OR RP.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT M.SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO M
                                                                   WHERE M.ID_PESAGEM = :ID_PESAGEM
                                                                     AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL))
                      GROUP BY PD.SEQUENCIAL_ROMANEIO) I ON I.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
         WHERE (R.ID_PESAGEM = :ID_PESAGEM AND R.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)
            OR R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT M.SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO M
                                                 WHERE M.ID_PESAGEM = :ID_PESAGEM
                                                   AND M.SEQUENCIAL_ROMANEIO_MESTRE IS NULL)) L)";

// The inner joins and the two tests above zero leave only loads whose vehicle has a fleet type
// with both limits filled in, so the result may be empty or hold several rows. The sorting puts
// the limits of the lowest load number first, for a reader that takes only the first row.
const char* const kPesoTipoFrota = R"(SELECT TF.PESO_MAXIMO_FROTA_BALANCAO,
       TF.PESO_MINIMO_FROTA_BALANCAO
  FROM ZORDA_VEN.ROMANEIO R
  JOIN ZORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  JOIN ZORDA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = E.CODIGO_TIPO
 WHERE R.ID_PESAGEM = :ID_PESAGEM
   AND NVL(TF.PESO_MAXIMO_FROTA_BALANCAO, 0) > 0
   AND NVL(TF.PESO_MINIMO_FROTA_BALANCAO, 0) > 0
 ORDER BY R.SEQUENCIAL_ROMANEIO)";

// Display formats: the truck scale in whole kilograms, load weights and differences to the gram,
// counts and fleet limits as whole numbers.
void formata(zorda::data::Query& q, std::initializer_list<const char*> campos, const char* formato) {
  // findField gives null for a name the result does not have, and that name is skipped; a column
  // dropped from a query loses its format without an error.
  for (const char* c : campos)
    if (auto* f = q.findField(QString::fromLatin1(c)))
      f->setDisplayFormat(QString::fromLatin1(formato));
}

}  // namespace

// Has to run before the first opening, since the queries have neither text nor connection until
// then. Nothing is read from the database here.
void TF_Faturamento::buildPesagemQueries() {
  zorda::data::Connection* db = &DataModule_Library->Database1;
  Q_Pesagem.setConnection(db);
  Q_Pesagem.name = QStringLiteral("Q_Pesagem");
  // The left joins of this text keep the load's row when it has no weighing yet; the columns of
  // the scale are null then, while the totals fall back to 0.
  Q_Pesagem.sql().setText(pesagemSql());
  Q_PesoRomaneios.setConnection(db);
  Q_PesoRomaneios.name = QStringLiteral("Q_PesoRomaneios");
  // The outer sums have no GROUP BY, so a weighing without loads still gives one row, filled with
  // zeros. Child loads are reached through the weighing of their master, and a child that carries
  // the weighing itself is not counted for it unless its master does too. The pallet tare enters a
  // load as the average over its items: three items that each read 60 add 60, not 180. The list of
  // load numbers is cut at 200 characters.
  Q_PesoRomaneios.sql().setText(QString::fromUtf8(kPesoRomaneios));
  Q_PesoTipoFrota.setConnection(db);
  Q_PesoTipoFrota.name = QStringLiteral("Q_PesoTipoFrota");
  Q_PesoTipoFrota.sql().setText(QString::fromUtf8(kPesoTipoFrota));

  // The formats sit in the handler, so they are set again at each opening and not just once at
  // start. The handler captures this and works on the member query, not on the data set it is
  // given.
  Q_Pesagem.afterOpen = [this](zorda::data::DataSet&) {
    formata(Q_Pesagem, {"PESO_LIQUIDO_PESAGEM", "TARA_PESAGEM", "PESO_BRUTO_PESAGEM"}, "###,###,##0");
    formata(Q_Pesagem,
            {"PESO_LIQUIDO_ROMANEIO", "PESO_BRUTO_ROMANEIO", "QUANTIDADE_GANCHO", "QUANTIDADE_PALLET", "DIFERENCA_PESO",
             "DIFERENCA_PESO_CAIXARIA", "DIFERENCA_PESO_TENDAL", "PESO_ROMANEIO_CAIXARIA", "PESO_ROMANEIO_TENDAL",
             "PESO_BRUTO_PARCIAL"},
            "###,###,##0.000");
    formata(Q_Pesagem, {"QTDE_CAIXAS_ROMANEIO"}, "##,##0");
  };
  // Same arrangement as above; QUANTIDADE_EXPEDIDO is a count and is the one column of this query
  // set apart from the three-decimal weights.
  Q_PesoRomaneios.afterOpen = [this](zorda::data::DataSet&) {
    formata(Q_PesoRomaneios,
            {"PESO_TOTAL_GANCHO", "PESO_TOTAL_PALLET", "QUANTIDADE_PESO", "QUANTIDADE_PESO_BRUTO", "DIFERENCA_PESO",
             "PESO_TOTAL_EXPEDIDO"},
            "###,###,##0.000");
    formata(Q_PesoRomaneios, {"QUANTIDADE_EXPEDIDO"}, "##,##0");
  };
  Q_PesoTipoFrota.afterOpen = [this](zorda::data::DataSet&) {
    formata(Q_PesoTipoFrota, {"PESO_MAXIMO_FROTA_BALANCAO", "PESO_MINIMO_FROTA_BALANCAO"}, "##,##0");
  };
}

}  // namespace zorda::billing
