// The stock for sale of a material (ZORDA_MAT.PKG_SALDO_ESTOQUE) as the order item dialog reads it.
//
// - PPL_SALDO_DISPONIVEL(company, warehouse, material, date, shipping date), rows QTDE_DISPONIVEL_PRODUCAO
//   and PESO_DISPONIVEL_PRODUCAO: the units of ZORDA_MAT.ESTOQUE of the warehouse and material (0 without a
//   stock row) less the units the open orders of the company hold of the material's products that ship
//   (DATA_EMBARQUE, else DATA_ENTREGA, else their emission) on or before the shipping date; open is
//   SITUACAO other than 'C' and 'F', items outside ROTULO 'CANCELADO'. The weight is those units times
//   the net weight of the material's first product (lowest SEQUENCIAL_PRODUTO). Always one row. The
//   shipping date may be left out (the cut list calls it so): then no open order is counted.
// - PPL_SALDO_COMERCIAL_DISPONIVEL(warehouse, material, date, shipping date), rows QUANTIDADE_DISPONIVEL
//   and PESO_DISPONIVEL: the same figures over the open orders of every company.
// Everything only reads.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

namespace {

using ora::Value;

double numero(const Value& v) { return v.isNull() ? 0.0 : v.asDouble(); }

void saldo(ora::CallContext& c, const Value& empresa, const Value& almoxarifado, const Value& material, const Value& embarque) {
  const double estoque = numero(queryValue(c.session,
                                           QStringLiteral("SELECT QUANTIDADE FROM ZORDA_MAT.ESTOQUE WHERE CODIGO_ALMOXARIFADO = :A"
                                                          " AND CODIGO_MATERIAL = :M"),
                                           {{QStringLiteral("A"), almoxarifado}, {QStringLiteral("M"), material}}));
  const double reservado = numero(queryValue(
      c.session,
      QStringLiteral("SELECT SUM(NVL(I.QUANTIDADE, 0)) FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PEDIDO P"
                     " ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                     " WHERE PR.CODIGO_MATERIAL = :M AND NVL(P.SITUACAO, ' ') NOT IN ('C', 'F') AND NVL(I.ROTULO, ' ') <> 'CANCELADO'"
                     " AND (:E IS NULL OR P.CODIGO_EMPRESA = :E)"
                     " AND TRUNC(NVL(P.DATA_EMBARQUE, NVL(P.DATA_ENTREGA, P.DATA_EMISSAO))) <= TRUNC(:D)"),
      {{QStringLiteral("M"), material}, {QStringLiteral("E"), empresa}, {QStringLiteral("D"), embarque}}));
  const double peso = numero(queryValue(c.session,
                                        QStringLiteral("SELECT PESO_LIQUIDO FROM ZORDA_VEN.PRODUTO WHERE CODIGO_MATERIAL = :M"
                                                       " ORDER BY SEQUENCIAL_PRODUTO"),
                                        {{QStringLiteral("M"), material}}));
  const double unidades = estoque - reservado;
  c.rows.push_back({Value::real(ora::cleanDecimal(unidades)), Value::real(ora::cleanDecimal(unidades * peso))});
}

}  // namespace

void registerZordaMatPkgSaldoEstoque(ora::Registry& registry) {
  const auto n = [](const char* name) { return in(QString::fromLatin1(name), ora::OraType::number()); };
  const auto d = [](const char* name) { return in(QString::fromLatin1(name), ora::OraType::date()); };
  {
    ora::RoutineParam embarque = d("P_DATA_EMBARQUE");
    embarque.hasDefault = true;  // left out: no open order is counted
    ora::Routine r = function(QStringLiteral("ZORDA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_DISPONIVEL"),
                              {n("P_CODIGO_EMPRESA"), n("P_CODIGO_ALMOXARIFADO"), n("P_CODIGO_MATERIAL"), d("P_DATA"), embarque},
                              ora::OraType::number(), [](ora::CallContext& c) { saldo(c, c.arg(0), c.arg(1), c.arg(2), c.arg(4)); });
    r.isRowFunction = true;
    r.rowColumns = {ora::ColumnInfo{QStringLiteral("QTDE_DISPONIVEL_PRODUCAO"), ora::OraType::number()},
                    ora::ColumnInfo{QStringLiteral("PESO_DISPONIVEL_PRODUCAO"), ora::OraType::number()}};
    registry.add(r);
  }
  {
    ora::Routine r = function(QStringLiteral("ZORDA_MAT.PKG_SALDO_ESTOQUE.PPL_SALDO_COMERCIAL_DISPONIVEL"),
                              {n("P_CODIGO_ALMOXARIFADO"), n("P_CODIGO_MATERIAL"), d("P_DATA"), d("P_DATA_EMBARQUE")}, ora::OraType::number(),
                              [](ora::CallContext& c) { saldo(c, Value(), c.arg(0), c.arg(1), c.arg(3)); });
    r.isRowFunction = true;
    r.rowColumns = {ora::ColumnInfo{QStringLiteral("QUANTIDADE_DISPONIVEL"), ora::OraType::number()},
                    ora::ColumnInfo{QStringLiteral("PESO_DISPONIVEL"), ora::OraType::number()}};
    registry.add(r);
  }
}

}  // namespace zorda::database::standins
