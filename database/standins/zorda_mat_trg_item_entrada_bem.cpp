// The row trigger of ZORDA_MAT.ITEM_ENTRADA that gives an asset item its assets once it is changed
// with them typed, in the writing statement's transaction.
//
// Why it lives in the database: the item editor writes a new asset item before any asset data is
// typed (so that its serial numbers, locations and instalments have an item to hang on), and from
// then on every save of it is a change. The editor only updates the asset that carries the item's
// initial code and makes assets only while a row is being inserted, so the assets of such an item
// have to come from here.
//
// ZORDA_MAT.TRG_ITEM_ENTRADA_BEM: after an update of an item (an insert writes nothing) whose
// invoice's entry category has CONTROLE_PATRIMONIAL = 1 and an OPERACAO_CONTROLE_PATRIMONIAL
// starting with "A" or "T":
//   1. when the item has no ZORDA_MAT.ITEM_ENTRADA_BEM row, they are made as
//      ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(item, QUANTIDADE_UND) makes them;
//   2. when no asset of ZORDA_FIS.BEM belongs to the item (SEQUENCIAL_ITEM_ENTRADA), its
//      CODIGO_BEM_INICIAL is a number and it carries asset data (DESCRICAO_BEM, ID_CATEGORIA_BEM,
//      ID_MARCA_BEM or ID_MODELO_BEM, or GERAR_CIAP_BEM = 1), its assets are made as
//      ZORDA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM makes them from the item row, with the row's initial
//      code and VALOR_UNITARIO_ITEM as the value of one unit, numbers left empty passed as 0.
// An item that already has assets (those the item save made on insert, seeded ones, or the ones this
// trigger made on an earlier save) keeps them; later changes of the asset data reach them through the
// editor's own asset update, which finds them by the initial code. So when a change leaves such an
// item with a numeric initial code that no asset carries (the user typed another one), its assets
// are made again from it (ZORDA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM, then INCLUIR_BEM as above), on
// the same unit rows with their serial numbers: the codes the item shows are then the codes its
// assets carry. A code another asset holds is left as it is (the editor refuses it on exit).
// Mode "R" items and items of categories without asset control write nothing on a change.
// When an item is deleted, the assets that belong to it go with it (EXCLUIR_BEM): the item's save
// made them, and an asset of an item that no longer exists would keep its codes taken.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

namespace zorda::database::standins {

namespace {

using ora::Value;

QString q(const char* s) { return QString::fromLatin1(s); }

// The item package's routine `nome` run on `args`, as a call from the database would run it.
void chamaPacote(ora::Session& s, const char* nome, std::vector<Value> args) {
  const ora::Routine* r = ora::Registry::global().find(q(nome), int(args.size()));
  if (!r)
    throw ora::OraError(6550, q("%1 must be declared").arg(q(nome)));
  ora::CallContext c{s, args, Value(), {}};
  r->body(c);
}

void bensDoItem(ora::CallContext& c) {
  c.result = Value();
  const Value& item = c.arg(0);
  const Value& itemAntigo = c.arg(1);
  if (item.isNull() && !itemAntigo.isNull()) {
    chamaPacote(c.session, "ZORDA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", {itemAntigo});
    return;
  }
  if (item.isNull() || itemAntigo.isNull())
    return;
  // The item with its asset data, only when its category makes assets.
  auto r = c.session.prepare(q(
      "SELECT I.SEQUENCIAL_NOTA_ENTRADA, NVL(I.QUANTIDADE_UND, 0), I.CODIGO_BEM_INICIAL, I.DESCRICAO_BEM, I.COMPLEMENTO_BEM,"
      " NVL(I.ID_CATEGORIA_BEM, 0), NVL(I.ID_MARCA_BEM, 0), NVL(I.ID_MODELO_BEM, 0), NVL(I.VALOR_UNITARIO_ITEM, 0),"
      " NVL(I.VALOR_BASE_DEPRECIACAO_BEM, 0), NVL(I.VIDA_UTIL_BEM, 0), NVL(I.TAXA_DEPRECIACAO_BEM, 0),"
      " NVL(I.VALOR_DEPRECIACAO_ACUMULADA, 0), TO_CHAR(I.CODIGO_OBJETO_CUSTO_BEM), TO_CHAR(I.ID_LOCAL_BEM), I.RESPONSAVEL_BEM,"
      " NVL(I.ID_BEM, 0), I.OBSERVACAO_LOCAL_BEM, NVL(I.VALOR_BASE_CIAP_BEM, 0), NVL(I.CREDITA_PIS, 0), NVL(I.ALIQUOTA_PIS, 0),"
      " NVL(I.CREDITA_COFINS, 0), NVL(I.ALIQUOTA_COFINS, 0), TO_CHAR(I.ID_AGREGADO), NVL(I.NUMERO_PARCELA_CIAP_BEM, 0),"
      " NVL(I.VALOR_ORIGINAL_CIAP_BEM, 0),"
      " CASE WHEN I.DESCRICAO_BEM IS NOT NULL OR I.ID_CATEGORIA_BEM IS NOT NULL OR I.ID_MARCA_BEM IS NOT NULL"
      "   OR I.ID_MODELO_BEM IS NOT NULL OR NVL(I.GERAR_CIAP_BEM, 0) = 1 THEN 1 ELSE 0 END"
      " FROM ZORDA_MAT.ITEM_ENTRADA I, ZORDA_MAT.NOTA_ENTRADA N, ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C"
      " WHERE I.SEQUENCIAL_ITEM_ENTRADA = :I AND N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA"
      "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA AND C.CONTROLE_PATRIMONIAL = 1"
      "   AND SUBSTR(C.OPERACAO_CONTROLE_PATRIMONIAL, 1, 1) IN ('A', 'T')"));
  r->bind(q("I"), item);
  r->execute();
  if (!r->next()) {
    r->reset();
    return;
  }
  std::vector<Value> linha;
  for (int i = 0; i < 27; ++i)
    linha.push_back(r->value(i));
  r->reset();
  const Value& quantidade = linha[1];
  // 1. The unit rows, when the item has none.
  const Value unidades = queryValue(c.session, q("SELECT COUNT(*) FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I"),
                                    {{q("I"), item}});
  if (unidades.isNull() || unidades.asInteger() == 0)
    chamaPacote(c.session, "ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM", {item, quantidade});
  // 2. The assets, once.
  const Value bens = queryValue(c.session, q("SELECT COUNT(*) FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :I"), {{q("I"), item}});
  bool numero = false;
  const qint64 inicial = linha[2].isNull() ? 0 : linha[2].asText().trimmed().toLongLong(&numero);
  if (!bens.isNull() && bens.asInteger() > 0) {
    // 3. Another initial code, one no asset carries: the assets again, from it.
    if (!numero)
      return;
    const Value comCodigo = queryValue(c.session, q("SELECT COUNT(*) FROM ZORDA_FIS.BEM WHERE CODIGO_BEM = :C"),
                                       {{q("C"), Value::text(QString::number(inicial))}});
    if (comCodigo.isNull() || comCodigo.asInteger() > 0)
      return;
    chamaPacote(c.session, "ZORDA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM", {item});
  } else if (!numero || linha[26].asInteger() != 1) {
    return;
  }
  // INCLUIR_BEM's order: invoice, quantity, item, the asset data, initial code, CIAP credit, ...
  chamaPacote(c.session, "ZORDA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM",
              {linha[0], quantidade, item, linha[3], linha[4], linha[5], linha[6], linha[7], linha[8], linha[9], linha[10], linha[11],
               linha[12], linha[13], linha[14], linha[15], linha[16], linha[17], linha[2], linha[18], linha[19], linha[20], linha[21],
               linha[22], linha[23], linha[24], linha[25]});
}

}  // namespace

void registerZordaMatTrgItemEntradaBem(ora::Registry& registry) {
  registry.add(function(q("ZORDA_MAT.TRG_ITEM_ENTRADA_BEM"),
                        {in(q("NEW_SEQUENCIAL_ITEM_ENTRADA"), ora::OraType::number()),
                         in(q("OLD_SEQUENCIAL_ITEM_ENTRADA"), ora::OraType::number())},
                        ora::OraType::number(), bensDoItem));
  registry.addRowTrigger({q("ZORDA_MAT.ITEM_ENTRADA"), {q("SEQUENCIAL_ITEM_ENTRADA")}, q("ZORDA_MAT.TRG_ITEM_ENTRADA_BEM")});
}

}  // namespace zorda::database::standins
