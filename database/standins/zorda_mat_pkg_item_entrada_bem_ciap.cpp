// ZORDA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(item, instalments, credit, instalment
// value): the item's CIAP instalments in ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP made anew: its old rows go,
// then rows NUMERO_PARCELA 1 to n (n the integer part of the count; nothing for 0 or less), keys from
// ZORDA_MAT.SQ_ITEM_ENTRADA_BEM_CIAP. Every row but the last carries the instalment value rounded to
// 4 decimals (credit / n when the value is 0 or null); the last carries what is left of the credit,
// so the rows add up to it. Runs in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

#include <cmath>

namespace zorda::database::standins {

namespace {

double quatro(double v) { return std::round(v * 10000.0) / 10000.0; }

}  // namespace

void registerZordaMatPkgItemEntradaBemCiap(ora::Registry& registry) {
  const auto n = [](const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::number()); };
  registry.add(procedure(
      QStringLiteral("ZORDA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA"),
      {n("P_SEQUENCIAL_ITEM_ENTRADA"), n("P_NUMERO_PARCELAS"), n("P_VALOR_CREDITO"), n("P_VALOR_PARCELA")}, [](ora::CallContext& c) {
        if (c.arg(0).isNull()) return;
        c.session.execute(QStringLiteral("DELETE FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                          {{QStringLiteral("I"), c.arg(0)}});
        const double contagem = c.arg(1).isNull() ? 0 : std::floor(c.arg(1).asDouble());
        if (contagem <= 0) return;
        const int parcelas = int(contagem);
        const double credito = c.arg(2).isNull() ? 0 : c.arg(2).asDouble();
        double parcela = c.arg(3).isNull() ? 0 : c.arg(3).asDouble();
        if (parcela == 0) parcela = credito / parcelas;
        parcela = quatro(parcela);
        double soma = 0;
        for (int i = 1; i <= parcelas; ++i) {
          const double valor = i < parcelas ? parcela : quatro(credito - soma);
          soma += valor;
          c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP (ID_ITEM_ENTRADA_BEM_CIAP, SEQUENCIAL_ITEM_ENTRADA,"
                                           " NUMERO_PARCELA, VALOR) VALUES (:ID, :I, :N, :V)"),
                            {{QStringLiteral("ID"),
                              ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_ITEM_ENTRADA_BEM_CIAP")))},
                             {QStringLiteral("I"), c.arg(0)},
                             {QStringLiteral("N"), ora::Value::integer(i)},
                             {QStringLiteral("V"), ora::Value::real(valor)}});
        }
      }));
}

}  // namespace zorda::database::standins
