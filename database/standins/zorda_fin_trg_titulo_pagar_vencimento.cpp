// The row trigger of ZORDA_FIN.TITULO_PAGAR that turns an advance or contract title tied to an inbound
// invoice into one of the invoice's instalments, in the writing statement's transaction.
//
// ZORDA_FIN.TRG_TITULO_PAGAR_VENCIMENTO: when an update moves the SEQUENCIAL_NOTA_ENTRADA of a title of
// ORIGEM 'A' or 'T' to an invoice (from none or another one) and the invoice has no VENCIMENTOS_NOTA
// row of the title yet, it writes one (invoice, title, the title's supplier) whose VALOR_PAGO is the
// smaller of
//   - what is still open of the title: VALOR less what other invoices' VENCIMENTOS_NOTA rows took of
//     it, less ZORDA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(title) and less what the supplier
//     paid back of its advance (ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO of the
//     ADIANTAMENTO_FORNECEDOR row of the title);
//   - what the invoice still lacks: its VALOR_TOTAL less the VALOR_PAGO of its VENCIMENTOS_NOTA rows;
// rounded to cents, nothing when that is not above 0. Inserting a title, untying one (its rows are
// removed by whoever unties it) or other changes write nothing.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

void vinculaAdiantamento(ora::CallContext& c) {
  c.result = ora::Value();
  const ora::Value& titulo = c.arg(0);
  const ora::Value& nota = c.arg(1);
  const ora::Value& origem = c.arg(2);
  const ora::Value& tituloAntigo = c.arg(3);
  const ora::Value& notaAntiga = c.arg(4);
  if (titulo.isNull() || tituloAntigo.isNull() || nota.isNull() || (!notaAntiga.isNull() && notaAntiga == nota))
    return;
  const QString o = origem.isNull() ? QString() : origem.asText();
  if (o != QLatin1String("A") && o != QLatin1String("T"))
    return;
  c.session.execute(
      QStringLiteral(
          "INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, VALOR_PAGO)"
          " SELECT :N, T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_FORNECEDOR, V.VALOR FROM ZORDA_FIN.TITULO_PAGAR T,"
          " (SELECT ROUND(LEAST("
          "    NVL((SELECT T2.VALOR FROM ZORDA_FIN.TITULO_PAGAR T2 WHERE T2.SEQUENCIAL_TITULO_PAGAR = :T), 0)"
          "    - NVL((SELECT SUM(VN.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA VN"
          "           WHERE VN.SEQUENCIAL_TITULO_PAGAR = :T AND VN.SEQUENCIAL_NOTA_ENTRADA <> :N), 0)"
          "    - NVL(ZORDA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(:T), 0)"
          "    - NVL((SELECT MAX(ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR))"
          "           FROM ZORDA_FIN.ADIANTAMENTO_FORNECEDOR A WHERE A.SEQUENCIAL_TITULO_PAGAR = :T), 0),"
          "    NVL((SELECT NE.VALOR_TOTAL FROM ZORDA_MAT.NOTA_ENTRADA NE WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :N), 0)"
          "    - NVL((SELECT SUM(VN.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA VN WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :N), 0)), 2) VALOR"
          "  FROM DUAL) V"
          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :T AND V.VALOR > 0"
          "   AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA X"
          "                   WHERE X.SEQUENCIAL_NOTA_ENTRADA = :N AND X.SEQUENCIAL_TITULO_PAGAR = :T)"),
      {{QStringLiteral("N"), nota}, {QStringLiteral("T"), titulo}});
}

}  // namespace

void registerZordaFinTrgTituloPagarVencimento(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_FIN.TRG_TITULO_PAGAR_VENCIMENTO"),
                        {in(QStringLiteral("NEW_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()),
                         in(QStringLiteral("NEW_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number()),
                         in(QStringLiteral("NEW_ORIGEM"), ora::OraType::varchar2(1)),
                         in(QStringLiteral("OLD_SEQUENCIAL_TITULO_PAGAR"), ora::OraType::number()),
                         in(QStringLiteral("OLD_SEQUENCIAL_NOTA_ENTRADA"), ora::OraType::number()),
                         in(QStringLiteral("OLD_ORIGEM"), ora::OraType::varchar2(1))},
                        ora::OraType::number(), vinculaAdiantamento));
  registry.addRowTrigger({QStringLiteral("ZORDA_FIN.TITULO_PAGAR"),
                          {QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QStringLiteral("ORIGEM")},
                          QStringLiteral("ZORDA_FIN.TRG_TITULO_PAGAR_VENCIMENTO")});
}

}  // namespace zorda::database::standins
