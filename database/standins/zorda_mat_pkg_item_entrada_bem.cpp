// The fixed assets of an inbound item (ZORDA_MAT.PKG_ITEM_ENTRADA):
// GERA_ITEM_ENTRADA_BEM(item, quantity): the item keeps one ZORDA_MAT.ITEM_ENTRADA_BEM row per unit
// of the quantity (its integer part; none for 0 or less): the rows it has, lowest keys first, stay
// with their serial numbers and plates, missing ones are added (key from
// ZORDA_MAT.SQ_ITEM_ENTRADA_BEM, no asset), rows beyond the quantity are removed.
// EXCLUIR_BEM(item): the assets of ZORDA_FIS.BEM that belong to the item are removed and its unit
// rows lose their asset.
// INCLUIR_BEM(invoice, quantity, item, description, complement, category, brand, model, unit value,
// depreciation base, useful life, yearly rate, accumulated depreciation, cost object, place, person
// in charge, asset id, place note, initial code, CIAP credit, PIS credit flag and rate, COFINS credit
// flag and rate, aggregate asset, CIAP instalments, original CIAP value): one asset per unit of the
// quantity (its integer part) of the invoice's company, the item's, with the given data (an id of 0
// is none), the unit value as acquisition value; the codes run from the initial code upward, each
// skipping codes another asset already holds; each asset goes to the item's unit rows in key order,
// taking the row's serial number. Nothing when the initial code is not a number.
// All three run in the caller's transaction.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"

namespace zorda::database::standins {

namespace {

using ora::Value;

QString q(const char* s) { return QString::fromLatin1(s); }

qint64 unidades(const Value& v) {
  const qint64 n = ora::Exact::fromValue(v).wholePart();
  return n > 0 ? n : 0;
}

// A given id of 0 (numbers are bound with null as 0) stands for none.
Value id(const Value& v) { return v.isNull() || v.asDouble() == 0 ? Value() : v; }
Value texto(const Value& v) { return v.isNull() || v.asText().trimmed().isEmpty() ? Value() : v; }

std::vector<Value> linhas(ora::Session& s, const Value& item) {
  auto r = s.prepare(q("SELECT ID_ITEM_ENTRADA_BEM FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I ORDER BY ID_ITEM_ENTRADA_BEM"));
  r->bind(q("I"), item);
  r->execute();
  std::vector<Value> ids;
  while (r->next()) ids.push_back(r->value(0));
  r->reset();
  return ids;
}

void geraItemEntradaBem(ora::CallContext& c) {
  if (c.arg(0).isNull()) return;
  const qint64 n = unidades(c.arg(1));
  const std::vector<Value> ids = linhas(c.session, c.arg(0));
  for (size_t i = size_t(n); i < ids.size(); ++i)
    c.session.execute(q("DELETE FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE ID_ITEM_ENTRADA_BEM = :ID"), {{q("ID"), ids[i]}});
  for (qint64 i = qint64(ids.size()); i < n; ++i)
    c.session.execute(q("INSERT INTO ZORDA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA) VALUES (:ID, :I)"),
                      {{q("ID"), Value::integer(c.session.nextval(q("ZORDA_MAT"), q("SQ_ITEM_ENTRADA_BEM")))}, {q("I"), c.arg(0)}});
}

void excluirBem(ora::CallContext& c) {
  if (c.arg(0).isNull()) return;
  c.session.execute(q("UPDATE ZORDA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = NULL WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), {{q("I"), c.arg(0)}});
  c.session.execute(q("DELETE FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), {{q("I"), c.arg(0)}});
}

void incluirBem(ora::CallContext& c) {
  const Value item = c.arg(2);
  const QString inicial = c.arg(18).isNull() ? QString() : c.arg(18).asText().trimmed();
  bool numero = false;
  qint64 codigo = inicial.toLongLong(&numero);
  if (item.isNull() || !numero) return;
  const qint64 n = unidades(c.arg(1));
  const Value empresa = queryValue(c.session, q("SELECT CODIGO_EMPRESA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :N"),
                                   {{q("N"), c.arg(0)}});
  const std::vector<Value> unidadesItem = linhas(c.session, item);
  for (qint64 i = 0; i < n; ++i) {
    while (true) {
      const Value usado = queryValue(c.session, q("SELECT COUNT(*) FROM ZORDA_FIS.BEM WHERE CODIGO_BEM = :C"),
                                     {{q("C"), Value::text(QString::number(codigo))}});
      if (usado.isNull() || usado.asInteger() == 0) break;
      ++codigo;
    }
    const Value idBem = Value::integer(c.session.nextval(q("ZORDA_FIS"), q("SQ_BEM")));
    const Value linha = size_t(i) < unidadesItem.size() ? unidadesItem[size_t(i)] : Value();
    const Value serie = linha.isNull() ? Value()
                                       : queryValue(c.session, q("SELECT NUMERO_SERIE FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE ID_ITEM_ENTRADA_BEM = :L"),
                                                    {{q("L"), linha}});
    c.session.execute(
        q("INSERT INTO ZORDA_FIS.BEM (ID_BEM, CODIGO_BEM, CODIGO_EMPRESA, SEQUENCIAL_ITEM_ENTRADA, DESCRICAO, COMPLEMENTO, ID_CATEGORIA,"
          " ID_MARCA_BEM, ID_MODELO_BEM, NUMERO_SERIE, VALOR_AQUISICAO, VALOR_BASE_DEPRECIACAO, VIDA_UTIL, TAXA_DEPRECIACAO,"
          " VALOR_DEPRECIACAO_ACUMULADA, CODIGO_OBJETO_CUSTO, ID_LOCAL, RESPONSAVEL, OBSERVACAO_LOCAL, VALOR_BASE_CIAP, CREDITA_PIS,"
          " ALIQUOTA_PIS, CREDITA_COFINS, ALIQUOTA_COFINS, ID_AGREGADO, NUMERO_PARCELA_CIAP, VALOR_ORIGINAL_CIAP)"
          " VALUES (:ID, :COD, :EMP, :ITEM, :DESCR, :COMPL, :CAT, :MARCA, :MODELO, :SERIE, :VALOR, :BASE, :VIDA, :TAXA, :ACUM, :OC, :LOCAL,"
          " :RESP, :OBS, :CIAP, :CPIS, :APIS, :CCOF, :ACOF, :AGREG, :PARC, :ORIG)"),
        {{q("ID"), idBem},
         {q("COD"), Value::text(QString::number(codigo))},
         {q("EMP"), empresa},
         {q("ITEM"), item},
         {q("DESCR"), texto(c.arg(3))},
         {q("COMPL"), texto(c.arg(4))},
         {q("CAT"), id(c.arg(5))},
         {q("MARCA"), id(c.arg(6))},
         {q("MODELO"), id(c.arg(7))},
         {q("SERIE"), serie},
         {q("VALOR"), c.arg(8)},
         {q("BASE"), c.arg(9)},
         {q("VIDA"), c.arg(10)},
         {q("TAXA"), c.arg(11)},
         {q("ACUM"), c.arg(12)},
         {q("OC"), id(texto(c.arg(13)))},
         {q("LOCAL"), id(texto(c.arg(14)))},
         {q("RESP"), texto(c.arg(15))},
         {q("OBS"), texto(c.arg(17))},
         {q("CIAP"), c.arg(19)},
         {q("CPIS"), c.arg(20)},
         {q("APIS"), c.arg(21)},
         {q("CCOF"), c.arg(22)},
         {q("ACOF"), c.arg(23)},
         {q("AGREG"), id(texto(c.arg(24)))},
         {q("PARC"), c.arg(25)},
         {q("ORIG"), c.arg(26)}});
    if (!linha.isNull())
      c.session.execute(q("UPDATE ZORDA_MAT.ITEM_ENTRADA_BEM SET ID_BEM = :B WHERE ID_ITEM_ENTRADA_BEM = :L"), {{q("B"), idBem}, {q("L"), linha}});
    ++codigo;
  }
}

}  // namespace

void registerZordaMatPkgItemEntradaBem(ora::Registry& registry) {
  const auto n = [](const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::number()); };
  const auto t = [](const char* nome) { return in(QString::fromLatin1(nome), ora::OraType::varchar2(4000)); };
  registry.add(procedure(q("ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM"), {n("P_SEQUENCIAL_ITEM_ENTRADA"), n("P_QUANTIDADE")},
                         geraItemEntradaBem));
  registry.add(procedure(q("ZORDA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM"), {n("P_SEQUENCIAL_ITEM_ENTRADA")}, excluirBem));
  registry.add(procedure(q("ZORDA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM"),
                         {n("P_SEQUENCIAL_NOTA_ENTRADA"), n("P_QUANTIDADE"), n("P_SEQUENCIAL_ITEM_ENTRADA"), t("P_DESCRICAO_BEM"),
                          t("P_COMPLEMENTO_BEM"), n("P_ID_CATEGORIA_BEM"), n("P_ID_MARCA_BEM"), n("P_ID_MODELO_BEM"), n("P_VALOR_TOTAL"),
                          n("P_VALOR_BASE_DEPRECIACAO_BEM"), n("P_VIDA_UTIL_BEM"), n("P_TAXA_DEPRECIACAO_BEM"),
                          n("P_VALOR_DEPRECIACAO_ACUMULADA"), t("P_CODIGO_OBJETO_CUSTO_BEM"), t("P_ID_LOCAL_BEM"), t("P_RESPONSAVEL_BEM"),
                          n("P_ID_BEM"), t("P_OBSERVACAO_LOCAL_BEM"), t("P_CODIGO_BEM_INICIAL"), n("P_VALOR_BASE_CIAP"), n("P_CREDITA_PIS"),
                          n("P_ALIQUOTA_PIS"), n("P_CREDITA_COFINS"), n("P_ALIQUOTA_COFINS"), t("P_ID_AGREGADO"),
                          n("P_NUMERO_PARCELA_CIAP_BEM"), n("P_VALOR_ORIGINAL_CIAP_BEM")},
                         incluirBem));
}

}  // namespace zorda::database::standins
