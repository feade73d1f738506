// The taxes of a billed invoice's NF-e items, calculated when the NF-e is generated from the invoice
// (ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE, origin 'F') and again when an item is written anew by a
// regeneration (ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE, origin 'F'), stored on the items
// (ZORDA_NFE.ITEM_NOTA) with the note's totals as the sums of the rounded items (ZORDA_NFE.NOTA_FISCAL):
// what is stored is what the documents print and the NF-e text sends. The invoice (ZORDA_MAT.NOTA_SAIDA)
// takes the note's total and IPI, so its receivable title is the amount the client pays, taxes added,
// and each invoice item (ZORDA_VEN.ITEM_SAIDA_PRODUTO) its NF-e item's figures for the invoice layouts;
// the invoice's tax lines (ZORDA_FIS.TRIBUTACAO_SAIDA) are written again from the same figures.
//
// Where the figures come from: the item's tax situation, ICMS rate, base reduction, desoneration reason
// (and whether it is deducted from the item) and deferral share are the row of the product's ICMS group
// (ZORDA_VEN.ITEM_GRUPO_ICMS) for the invoice's order category and the region of the client's state; the
// company's regime is ZORDA_NFE.PARAMETROS.CRT (1 and 4: the situation is a CSOSN) with its credit rate
// ALIQUOTA_CREDITO_SN; the state pair's rates are ZORDA_FIS.ALIQUOTA_ICMS_UF (company's state to
// client's state); the MVA and the single-phase ad-rem rates (own and withheld) are
// ZORDA_FIS.NCM_TRIBUTACAO of the product's NCM (its CLASSIFICACAO_FISCAL, digits only) and the
// client's state; IPI, PIS, COFINS and the import tax are ZORDA_FIS.NCM_TRIBUTACAO_FEDERAL of the NCM;
// ST withheld earlier (CST 60, CSOSN 500) is the share of the item's quantity in the ST withheld on
// the company's inbound notes of the product's material (ZORDA_MAT.ITEM_ENTRADA), when the ICMS group
// row asks for it (CALCULA_ICMSST_RETIDO_ANT). The billing run names no ICMS of its own for a product
// without an ICMS group row for the category and region: such an item keeps the untaxed situation the
// item routine wrote (ICMS 041, origin 0) and only its federal taxes are worked out; without a federal
// row either, PIS and COFINS stay 07 and the item is left as written.
// A note to a foreign partner (the client's state EX, operation destination 3) bears the import tax
// on its customs value; the billing run records no customs clearance, so the customs expenses and the
// IOF are 0 and the note carries no import declaration rows.
//
// Formulas (amounts rounded half away from zero to the cent, per item):
//   value      = product + freight + insurance + other - discount
//   IPI        = value x IPI rate; it joins the ST base, and the own base of a sale to a final consumer
//   own base   = value x (1 - reduction/100); own ICMS = base x rate/100 (rate: the group's, else the
//                pair's interstate rate across states or the internal rate inside the state)
//   FCP        = base x FCP/100, on operations inside the state with an FCP rate
//   deferral (CST 51): ICMS of the operation = base x rate; deferred = that x share/100; ICMS = the rest
//   desoneration (CST 20, 30, 40, 41, 50, 70, 90 with a reason): the ICMS the full value would bear
//                (value x rate) less the ICMS levied; a CST 30 item keeps it in its ST group's column
//                (VICMSSTDESON), the others in VICMSDESON; the note's desonerated total adds both
//   origin     = the product's (PRODUTO.ORIGEM_MERCADORIA), else the CST's origin digit (0 in the simple
//                regime, whose CSOSN carries none)
//   ST base    = (value + IPI) x (1 + MVA/100) x (1 - ST reduction/100), the reduction of the ICMS group
//                row (ALIQUOTA_REDUCAO_ST); ST = ST base x internal rate/100 - own ICMS (the levied
//                one, else value x own rate/100), never below 0; FCP-ST = ST base x FCP/100 - the
//                item's own FCP (inside the state), never below 0
//   ST withheld earlier: base and value = quantity x (inbound base / inbound quantity) and
//                quantity x (inbound ST / inbound quantity); rate borne = the internal rate; the
//                substitute's own ICMS = base x rate - ST withheld, never below 0. Without inbound
//                quantity, or without the state's rate, what is unknown is left out and the billing
//                goes on: the billing screen has asked the user about it before.
//   single-phase (CST 02, 15, 53, 61): quantity x ad-rem rate; CST 15 adds the withheld share by the
//                withheld rate; CST 53 defers its share of the operation's value
//   simple-regime credit (CSOSN 101, 201, 900): value x credit rate/100
//   DIFAL (across states to a final consumer without state registration, taxed situations):
//                destination base = own base; FCP = base x FCP/100; destination share =
//                base x (internal - the item's own rate)/100, that rate (4, 7 or 12) being pICMSInter;
//                origin share 0 (the whole difference to the destination since 2019)
//   PIS, COFINS: base x rate, or quantity x rate in money (CST 03); import tax: customs value x rate
//   note's total = products + freight + insurance + other - discount + ST + FCP-ST + import tax + IPI
//                - the desoneration deducted from the items
// A missing rate refuses the generation (ORA-20010, naming the product and what is missing): the
// billing transaction is undone and nothing is written.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QSet>

#include <vector>

namespace zorda::database::standins {

namespace {

using Binds = QHash<QString, ora::Value>;

// One exact decimal expression of the engine over the binds.
ora::Value conta(ora::Session& s, const QString& expressao, const Binds& b) {
  return queryValue(s, QStringLiteral("SELECT ") + expressao + QStringLiteral(" FROM DUAL"), b);
}
ora::Value arredonda(ora::Session& s, const char* expressao, const Binds& b) {
  return conta(s, QStringLiteral("ROUND(") + QString::fromLatin1(expressao) + QStringLiteral(", 2)"), b);
}

bool positivo(const ora::Value& v) { return !v.isNull() && v.asDouble() > 0; }
QString texto(const ora::Value& v) { return v.isNull() ? QString() : v.isNumber() ? v.debugText() : v.asText().trimmed(); }

struct Item {
  ora::Value id, codigo, descricao, quantidade, valor, situacao, aliquota, reducao, ncm, motivoDeson, deduzDeson,
      diferimento, retidoAnt, material, temGrupo, reducaoST, origem;
};

struct Federal {
  bool existe = false;
  ora::Value cstIpi, enquadramento, pIpi, cstPis, pPis, prodPis, cstCofins, pCofins, prodCofins, pII;
};

[[noreturn]] void falta(const Item& i, const QString& oque) {
  throw ora::OraError(20010, QStringLiteral("O produto %1 - %2 não pode ser faturado: %3.")
                                 .arg(i.codigo.debugText(), texto(i.descricao), oque));
}

// What the invoice's header gives every item.
struct Operacao {
  QString ufOrigem, ufDestino;
  bool interestadual = false, naoContribuinte = false, consumidorFinal = false, simples = false, exterior = false;
  ora::Value creditoSN, categoria, regiao, empresa;
  bool temPar = false;
  ora::Value pInter, pInterna, pFcp;
};

bool lerOperacao(ora::Session& s, const ora::Value& seqNotaSaida, Operacao& o) {
  auto cab = s.prepare(QStringLiteral(
      "SELECT E.UF, C.UF, NVL(C.CONSUMIDOR_FINAL, 0), C.INSCRICAO_ESTADUAL, NVL(P.CRT, 3), P.ALIQUOTA_CREDITO_SN,"
      " NS.SEQUENCIAL_CATEGORIA_PEDIDO, ES.CODIGO_REGIAO_UF, NS.CODIGO_EMPRESA"
      " FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      " LEFT JOIN ZORDA_MAT.ESTADO ES ON ES.UF = C.UF"
      " LEFT JOIN ZORDA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S"));
  cab->bind(QStringLiteral("S"), seqNotaSaida);
  cab->execute();
  if (!cab->next()) return false;
  o.ufOrigem = texto(cab->value(0)).toUpper();
  o.ufDestino = cab->value(1).isNull() ? o.ufOrigem : texto(cab->value(1)).toUpper();
  o.interestadual = o.ufDestino != o.ufOrigem;
  o.exterior = o.ufDestino == QLatin1String("EX");
  o.consumidorFinal = cab->value(2).asInteger() == 1;
  o.naoContribuinte = o.consumidorFinal && cab->value(3).isNull();
  const qint64 crt = cab->value(4).asInteger();
  o.simples = crt == 1 || crt == 4;
  o.creditoSN = cab->value(5);
  o.categoria = cab->value(6);
  o.regiao = cab->value(7);
  o.empresa = cab->value(8);

  auto par = s.prepare(QStringLiteral("SELECT ALIQUOTA_INTERESTADUAL, ALIQUOTA_INTERNA_DESTINO, NVL(ALIQUOTA_FCP_DESTINO, 0)"
                                      " FROM ZORDA_FIS.ALIQUOTA_ICMS_UF WHERE UF_ORIGEM = :O AND UF_DESTINO = :D"));
  par->bind(QStringLiteral("O"), ora::Value::text(o.ufOrigem));
  par->bind(QStringLiteral("D"), ora::Value::text(o.ufDestino));
  par->execute();
  o.temPar = par->next();
  if (o.temPar) {
    o.pInter = par->value(0);
    o.pInterna = par->value(1);
    o.pFcp = par->value(2);
  }
  return true;
}

std::vector<Item> lerItens(ora::Session& s, const Operacao& o, const ora::Value& idNota, const ora::Value& idItem) {
  auto it = s.prepare(QStringLiteral(
      "SELECT I.ID_ITEM_NOTA, I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE,"
      " NVL(I.VALOR_PRODUTO, 0) + NVL(I.VALOR_FRETE, 0) + NVL(I.VALOR_SEGURO, 0) + NVL(I.VALOR_OUTRAS, 0) - NVL(I.VALOR_DESCONTO, 0),"
      " IG.CODIGO_SITUACAO_TRIBUTARIA, IG.ALIQUOTA_ICMS, IG.ALIQUOTA_REDUCAO, ZORDA.SO_NUMERO(PR.CLASSIFICACAO_FISCAL),"
      " IG.MOTIVO_DESONERACAO, NVL(IG.DEDUZ_DESONERACAO, 0), IG.PERCENTUAL_DIFERIMENTO, NVL(IG.CALCULA_ICMSST_RETIDO_ANT, 0),"
      " PR.CODIGO_MATERIAL, CASE WHEN IG.ID_ITEM_GRUPO_ICMS IS NULL THEN 0 ELSE 1 END, IG.ALIQUOTA_REDUCAO_ST, PR.ORIGEM_MERCADORIA"
      " FROM ZORDA_NFE.ITEM_NOTA I"
      " JOIN ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP ON ISP.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"
      " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO"
      " LEFT JOIN ZORDA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS"
      "  AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND IG.DESTINO = :REG AND IG.CODIGO_SITUACAO_TRIBUTARIA IS NOT NULL"
      " WHERE I.ID_NOTA_FISCAL = :N AND (:ITEM IS NULL OR I.ID_ITEM_NOTA = :ITEM) ORDER BY I.ID_ITEM_NOTA"));
  it->bind(QStringLiteral("CAT"), o.categoria);
  it->bind(QStringLiteral("REG"), o.regiao);
  it->bind(QStringLiteral("N"), idNota);
  it->bind(QStringLiteral("ITEM"), idItem);
  it->execute();
  std::vector<Item> itens;
  while (it->next())
    itens.push_back({it->value(0), it->value(1), it->value(2), it->value(3), it->value(4), it->value(5), it->value(6),
                     it->value(7), it->value(8), it->value(9), it->value(10), it->value(11), it->value(12), it->value(13),
                     it->value(14), it->value(15), it->value(16)});
  return itens;
}

Federal lerFederal(ora::Session& s, const ora::Value& ncm) {
  Federal f;
  if (ncm.isNull()) return f;
  auto q = s.prepare(QStringLiteral(
      "SELECT CST_IPI, CODIGO_ENQUADRAMENTO_IPI, ALIQUOTA_IPI, CST_PIS, ALIQUOTA_PIS, ALIQUOTA_PROD_PIS, CST_COFINS,"
      " ALIQUOTA_COFINS, ALIQUOTA_PROD_COFINS, ALIQUOTA_II FROM ZORDA_FIS.NCM_TRIBUTACAO_FEDERAL WHERE NCM = :N"));
  q->bind(QStringLiteral("N"), ncm);
  q->execute();
  if (!q->next()) return f;
  f.existe = true;
  f.cstIpi = q->value(0);
  f.enquadramento = q->value(1);
  f.pIpi = q->value(2);
  f.cstPis = q->value(3);
  f.pPis = q->value(4);
  f.prodPis = q->value(5);
  f.cstCofins = q->value(6);
  f.pCofins = q->value(7);
  f.prodCofins = q->value(8);
  f.pII = q->value(9);
  return f;
}

// One column of NCM_TRIBUTACAO for the item's NCM and the client's state.
ora::Value porNcm(ora::Session& s, const char* coluna, const Item& i, const QString& uf) {
  auto q = s.prepare(QStringLiteral("SELECT %1 FROM ZORDA_FIS.NCM_TRIBUTACAO WHERE NCM = :N AND UF_DESTINO = :U")
                         .arg(QLatin1String(coluna)));
  q->bind(QStringLiteral("N"), i.ncm);
  q->bind(QStringLiteral("U"), ora::Value::text(uf));
  q->execute();
  return q->next() ? q->value(0) : ora::Value();
}

// The invoice item behind the NF-e item takes the same figures: the invoice layouts and the tax
// functions they call (ZORDA_FIS.BASE_ICMS_SUBSTITUICAO, ...) read the invoice's items.
void copiarParaItemFatura(ora::Session& s, const ora::Value& idItemNota) {
  static const std::pair<const char*, const char*> colunas[] = {
      {"CODIGO_SITUACAO_TRIBUTARIA", "CST_ICMS"}, {"MODALIDADE_BC_ICMS", "MODALIDADE_BC_ICMS"},
      {"BASE_CALCULO_ICMS", "VALOR_BC_ICMS"},      {"ALIQUOTA_ICMS", "ALIQUOTA_ICMS"},
      {"ALIQUOTA_REDUCAO", "PERCENTUAL_REDUCAO_BC"}, {"VALOR_ICMS", "VALOR_ICMS"},
      {"MODALIDADE_BC_ICMS_ST", "MODBCST"},        {"ALIQUOTA_REDUCAO_ST", "PREDBCST"},
      {"BASE_CALCULO_ICMS_ST", "VBCST"},           {"ALIQUOTA_ICMS_ST", "PICMSST"},
      {"VALOR_ICMS_ST", "VICMSST"},                {"CST_IPI", "CST_IPI"},
      {"BASE_CALCULO_IPI", "VALOR_BC_IPI"},        {"ALIQUOTA_IPI", "ALIQUOTA_IPI"},
      {"VALOR_IPI", "VALOR_IPI"},                  {"CST_PIS", "CST_PIS"},
      {"BASE_CALCULO_PIS", "VALOR_BC_PIS"},        {"ALIQUOTA_PIS", "ALIQUOTA_PIS"},
      {"VALOR_PIS", "VALOR_PIS"},                  {"CST_COFINS", "CST_COFINS"},
      {"BASE_CALCULO_COFINS", "VALOR_BC_COFINS"},  {"ALIQUOTA_COFINS", "ALIQUOTA_COFINS"},
      {"VALOR_COFINS", "VALOR_COFINS"}};
  QStringList sets;
  for (const auto& [destino, origem] : colunas)
    sets << QStringLiteral("%1 = (SELECT I.%2 FROM ZORDA_NFE.ITEM_NOTA I WHERE I.ID_ITEM_NOTA = :ID)")
                .arg(QLatin1String(destino), QLatin1String(origem));
  // The item's nature of operation is the NF-e item's CFOP: the invoice's own tax recalculation (an
  // edited invoice) groups its ICMS lines by it.
  sets << QStringLiteral("CODIGO_NATUREZA_OPERACAO = (SELECT TO_NUMBER(I.CFOP) FROM ZORDA_NFE.ITEM_NOTA I"
                         " WHERE I.ID_ITEM_NOTA = :ID)");
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO SET ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE ID_ITEM_SAIDA_PRODUTO = (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM ZORDA_NFE.ITEM_NOTA I"
                               " WHERE I.ID_ITEM_NOTA = :ID)"),
            {{QStringLiteral("ID"), idItemNota}});
}

// The item's taxes written on its row; false when the item has nothing to calculate.
bool calcularItem(ora::Session& s, const Operacao& o, const Item& i) {
  const Federal f = lerFederal(s, i.ncm);
  if (i.temGrupo.asInteger() == 0 && !f.existe) return false;

  Binds v{{QStringLiteral("ID"), i.id}};
  QStringList sets;
  auto poe = [&](const char* coluna, const ora::Value& valor) {
    const QString nome = QStringLiteral("B%1").arg(v.size());
    sets << QString::fromLatin1(coluna) + QStringLiteral(" = :") + nome;
    v.insert(nome, valor);
  };
  // The NCM the taxes were worked out for; an NCM already on the item stays.
  sets << QStringLiteral("NCM = NVL(NCM, :NCM)");
  v.insert(QStringLiteral("NCM"), i.ncm);

  // Federal taxes: IPI first, since it joins the ICMS bases below.
  ora::Value vIpi;
  if (f.existe) {
    if (!f.cstIpi.isNull()) {
      poe("CST_IPI", f.cstIpi);
      poe("CODIGO_ENQUADRAMENTO_IPI", f.enquadramento);
      static const QSet<QString> tributado{QStringLiteral("00"), QStringLiteral("49"), QStringLiteral("50"),
                                           QStringLiteral("99")};
      if (tributado.contains(texto(f.cstIpi))) {
        if (f.pIpi.isNull()) falta(i, QStringLiteral("não há alíquota de IPI cadastrada para o NCM ") + texto(i.ncm));
        vIpi = arredonda(s, ":V * :P / 100", {{QStringLiteral("V"), i.valor}, {QStringLiteral("P"), f.pIpi}});
        poe("VALOR_BC_IPI", i.valor);
        poe("ALIQUOTA_IPI", f.pIpi);
        poe("VALOR_IPI", vIpi);
      }
    }
    auto contribuicao = [&](const ora::Value& cst, const ora::Value& p, const ora::Value& prod, const char* nome,
                            const char* cCst, const char* cBase, const char* cAliq, const char* cValor, const char* cQtd,
                            const char* cProd) {
      if (cst.isNull()) return;
      poe(cCst, cst);
      if (!prod.isNull()) {
        poe(cQtd, i.quantidade);
        poe(cProd, prod);
        poe(cValor, arredonda(s, ":Q * :A", {{QStringLiteral("Q"), i.quantidade}, {QStringLiteral("A"), prod}}));
      } else if (!p.isNull()) {
        poe(cBase, i.valor);
        poe(cAliq, p);
        poe(cValor, arredonda(s, ":V * :P / 100", {{QStringLiteral("V"), i.valor}, {QStringLiteral("P"), p}}));
      } else {
        static const QSet<QString> semValor{QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                            QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09")};
        if (!semValor.contains(texto(cst)))
          falta(i, QStringLiteral("não há alíquota de %1 cadastrada para o NCM %2").arg(QLatin1String(nome), texto(i.ncm)));
      }
    };
    contribuicao(f.cstPis, f.pPis, f.prodPis, "PIS", "CST_PIS", "VALOR_BC_PIS", "ALIQUOTA_PIS", "VALOR_PIS", "QBCPROD_PIS",
                 "VALIQPROD_PIS");
    contribuicao(f.cstCofins, f.pCofins, f.prodCofins, "COFINS", "CST_COFINS", "VALOR_BC_COFINS", "ALIQUOTA_COFINS",
                 "VALOR_COFINS", "QBCPROD_COFINS", "VALIQPROD_COFINS");
    if (o.exterior && !f.pII.isNull()) {
      poe("VBC_II", i.valor);
      poe("VDESPADU", ora::Value::integer(0));
      poe("VII", arredonda(s, ":V * :P / 100", {{QStringLiteral("V"), i.valor}, {QStringLiteral("P"), f.pII}}));
      poe("VIOF", ora::Value::integer(0));
    }
  }

  if (i.temGrupo.asInteger() == 1) {
    const QString codigo = texto(i.situacao);
    const QString cst = o.simples ? codigo : codigo.right(2);
    static const QSet<QString> proprio{QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("51"),
                                       QStringLiteral("70"), QStringLiteral("90")};
    static const QSet<QString> st{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("70")};
    static const QSet<QString> stSN{QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203")};
    static const QSet<QString> creditoCSOSN{QStringLiteral("101"), QStringLiteral("201"), QStringLiteral("900")};
    static const QSet<QString> monofasico{QStringLiteral("02"), QStringLiteral("15"), QStringLiteral("53"), QStringLiteral("61")};
    static const QSet<QString> desonerado{QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("41"),
                                          QStringLiteral("50"), QStringLiteral("70"), QStringLiteral("90")};
    const bool icmsProprio = o.simples ? codigo == QLatin1String("900") : proprio.contains(cst);
    const bool temST = o.simples ? stSN.contains(codigo) : st.contains(cst);
    const bool retidoAnt = (o.simples ? codigo == QLatin1String("500") : cst == QLatin1String("60")) && i.retidoAnt.asInteger() == 1;
    const bool mono = !o.simples && monofasico.contains(cst);
    const bool deson = !o.simples && desonerado.contains(cst) && !i.motivoDeson.isNull();
    const bool difal = o.interestadual && o.naoContribuinte && icmsProprio;
    const QString rota = QStringLiteral("%1 -> %2").arg(o.ufOrigem, o.ufDestino);
    const QString semAliquota = QStringLiteral("não há alíquota de ICMS cadastrada para a operação ") + rota;
    if ((icmsProprio || temST || deson) && !o.temPar && i.aliquota.isNull()) falta(i, semAliquota);
    if ((temST || difal) && !o.temPar) falta(i, semAliquota);

    poe("CST_ICMS", ora::Value::text(codigo));
    // The goods' origin is the product's, whatever the regime (a CSOSN carries no origin digit); a
    // product that names none takes the origin digit of its CST, in the simple regime 0.
    poe("ORIGEM_MERCADORIA", !i.origem.isNull() ? ora::Value::integer(i.origem.asInteger())
                                                : ora::Value::integer(o.simples ? 0 : codigo.left(1).toInt()));
    const ora::Value aliquota = !i.aliquota.isNull() ? i.aliquota : (o.interestadual ? o.pInter : o.pInterna);
    // The own base carries the IPI when the buyer consumes the goods.
    const ora::Value valorProprio = o.consumidorFinal && !vIpi.isNull()
                                        ? conta(s, QStringLiteral(":V + :I"), {{QStringLiteral("V"), i.valor}, {QStringLiteral("I"), vIpi}})
                                        : i.valor;
    ora::Value vBC, vICMS, vFCP;
    if (icmsProprio || temST) {
      vBC = arredonda(s, ":V * (1 - NVL(:R, 0) / 100)", {{QStringLiteral("V"), valorProprio}, {QStringLiteral("R"), i.reducao}});
      vICMS = arredonda(s, ":B * :P / 100", {{QStringLiteral("B"), vBC}, {QStringLiteral("P"), aliquota}});
    }
    if (icmsProprio) {
      ora::Value levado = vICMS;
      if (cst == QLatin1String("51") && !o.simples) {
        if (i.diferimento.isNull()) falta(i, QStringLiteral("não há percentual de diferimento cadastrado no grupo de ICMS"));
        const ora::Value diferido = arredonda(s, ":O * :D / 100", {{QStringLiteral("O"), vICMS}, {QStringLiteral("D"), i.diferimento}});
        levado = conta(s, QStringLiteral(":O - :D"), {{QStringLiteral("O"), vICMS}, {QStringLiteral("D"), diferido}});
        poe("VICMSOP", vICMS);
        poe("PDIF", i.diferimento);
        poe("VICMSDIF", diferido);
      }
      poe("MODALIDADE_BC_ICMS", ora::Value::integer(3));
      poe("VALOR_BC_ICMS", vBC);
      poe("ALIQUOTA_ICMS", aliquota);
      poe("VALOR_ICMS", levado);
      vICMS = levado;
      if (positivo(i.reducao)) poe("PERCENTUAL_REDUCAO_BC", i.reducao);
      if (!o.interestadual && positivo(o.pFcp)) {
        poe("VBCFCP", vBC);
        poe("PFCP", o.pFcp);
        vFCP = arredonda(s, ":B * :F / 100", {{QStringLiteral("B"), vBC}, {QStringLiteral("F"), o.pFcp}});
        poe("VFCP", vFCP);
      }
    }
    if (deson) {
      const ora::Value cheio = arredonda(s, ":V * :P / 100", {{QStringLiteral("V"), valorProprio}, {QStringLiteral("P"), aliquota}});
      const ora::Value levado = icmsProprio ? vICMS : ora::Value::integer(0);
      // Under CST 30 the NF-e carries the relieved own ICMS inside the ST group (its vICMSDeson N27a).
      poe(cst == QLatin1String("30") ? "VICMSSTDESON" : "VICMSDESON",
          conta(s, QStringLiteral("GREATEST(:C - :L, 0)"), {{QStringLiteral("C"), cheio}, {QStringLiteral("L"), levado}}));
      poe("MOTDESICMS", i.motivoDeson);
      poe("INDDEDUZDESON", ora::Value::integer(i.deduzDeson.asInteger() == 1 ? 1 : 0));
    }
    if (temST) {
      const ora::Value pMva = porNcm(s, "MVA_ST", i, o.ufDestino);
      if (pMva.isNull())
        falta(i, QStringLiteral("não há MVA de ICMS-ST cadastrada para o NCM %1 na UF %2").arg(texto(i.ncm), o.ufDestino));
      const ora::Value valorST = vIpi.isNull() ? i.valor
                                               : conta(s, QStringLiteral(":V + :I"), {{QStringLiteral("V"), i.valor}, {QStringLiteral("I"), vIpi}});
      const ora::Value vBCST = arredonda(s, ":V * (1 + :M / 100) * (1 - NVL(:R, 0) / 100)",
                                         {{QStringLiteral("V"), valorST}, {QStringLiteral("M"), pMva}, {QStringLiteral("R"), i.reducaoST}});
      // The own ICMS the ST is reduced by: the one levied (on a reduced base under CST 70), else what the
      // operation would bear (CST 30, and the simple regime's notional own ICMS).
      const ora::Value proprioST =
          icmsProprio ? vICMS : arredonda(s, ":V * :P / 100", {{QStringLiteral("V"), i.valor}, {QStringLiteral("P"), aliquota}});
      poe("MODBCST", ora::Value::integer(4));
      poe("PMVAST", pMva);
      if (positivo(i.reducaoST)) poe("PREDBCST", i.reducaoST);
      poe("VBCST", vBCST);
      poe("PICMSST", o.pInterna);
      poe("VICMSST", conta(s, QStringLiteral("GREATEST(ROUND(:B * :P / 100, 2) - :O, 0)"),
                           {{QStringLiteral("B"), vBCST}, {QStringLiteral("P"), o.pInterna}, {QStringLiteral("O"), proprioST}}));
      if (positivo(o.pFcp)) {
        poe("VBCFCPST", vBCST);
        poe("PFCPST", o.pFcp);
        // Like the ST the own ICMS, the FCP-ST deducts the FCP the operation itself levies (inside the
        // state), never below 0.
        poe("VFCPST", conta(s, QStringLiteral("GREATEST(ROUND(:B * :F / 100, 2) - NVL(:P, 0), 0)"),
                            {{QStringLiteral("B"), vBCST}, {QStringLiteral("F"), o.pFcp}, {QStringLiteral("P"), vFCP}}));
      }
    }
    if (retidoAnt) {
      // The ST the supplier withheld, per unit of the inbound quantity, carried to the quantity sold.
      auto e = s.prepare(QStringLiteral(
          "SELECT SUM(IE.QUANTIDADE), SUM(IE.BASE_CALCULO_ICMS_ST_RETIDO), SUM(IE.VALOR_ICMS_ST_RETIDO)"
          " FROM ZORDA_MAT.ITEM_ENTRADA IE JOIN ZORDA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA"
          " WHERE IE.CODIGO_MATERIAL = :M AND NE.CODIGO_EMPRESA = :E AND IE.VALOR_ICMS_ST_RETIDO > 0"
          " AND IE.BASE_CALCULO_ICMS_ST_RETIDO > 0 AND IE.QUANTIDADE > 0"));
      e->bind(QStringLiteral("M"), i.material);
      e->bind(QStringLiteral("E"), o.empresa);
      e->execute();
      if (e->next() && positivo(e->value(0))) {
        const ora::Value base = arredonda(s, ":Q * :B / :T",
                                          {{QStringLiteral("Q"), i.quantidade}, {QStringLiteral("T"), e->value(0)}, {QStringLiteral("B"), e->value(1)}});
        const ora::Value retido = arredonda(s, ":Q * :V / :T",
                                            {{QStringLiteral("Q"), i.quantidade}, {QStringLiteral("T"), e->value(0)}, {QStringLiteral("V"), e->value(2)}});
        poe("VBCSTRET", base);
        poe("VICMSSTRET", retido);
        // The rate the final consumer bears and the substitute's own ICMS, when the state's rate is known.
        if (o.temPar) {
          poe("PST", o.pInterna);
          poe("VICMSSUBSTITUTO", conta(s, QStringLiteral("GREATEST(ROUND(:B * :P / 100, 2) - :R, 0)"),
                                       {{QStringLiteral("B"), base}, {QStringLiteral("P"), o.pInterna}, {QStringLiteral("R"), retido}}));
        }
      }
    }
    if (mono) {
      const ora::Value adRem = porNcm(s, "ALIQUOTA_ADREM_ICMS", i, o.ufDestino);
      if (adRem.isNull())
        falta(i, QStringLiteral("não há alíquota ad rem de ICMS monofásico cadastrada para o NCM %1 na UF %2")
                     .arg(texto(i.ncm), o.ufDestino));
      const ora::Value valor = arredonda(s, ":Q * :A", {{QStringLiteral("Q"), i.quantidade}, {QStringLiteral("A"), adRem}});
      if (cst == QLatin1String("61")) {
        poe("QBCMONORET", i.quantidade);
        poe("ADREMICMSRET", adRem);
        poe("VICMSMONORET", valor);
      } else if (cst == QLatin1String("53")) {
        if (i.diferimento.isNull()) falta(i, QStringLiteral("não há percentual de diferimento cadastrado no grupo de ICMS"));
        const ora::Value diferido = arredonda(s, ":O * :D / 100", {{QStringLiteral("O"), valor}, {QStringLiteral("D"), i.diferimento}});
        poe("QBCMONO", i.quantidade);
        poe("ADREMICMS", adRem);
        poe("VICMSMONOOP", valor);
        poe("PDIFMONO", i.diferimento);
        poe("VICMSMONODIF", diferido);
        poe("VICMSMONO", conta(s, QStringLiteral(":O - :D"), {{QStringLiteral("O"), valor}, {QStringLiteral("D"), diferido}}));
      } else {
        poe("QBCMONO", i.quantidade);
        poe("ADREMICMS", adRem);
        poe("VICMSMONO", valor);
      }
      if (cst == QLatin1String("15")) {
        const ora::Value adRemRet = porNcm(s, "ALIQUOTA_ADREM_ICMS_RETENCAO", i, o.ufDestino);
        if (adRemRet.isNull())
          falta(i, QStringLiteral("não há alíquota ad rem de ICMS monofásico retido cadastrada para o NCM %1 na UF %2")
                       .arg(texto(i.ncm), o.ufDestino));
        poe("QBCMONORETEN", i.quantidade);
        poe("ADREMICMSRETEN", adRemRet);
        poe("VICMSMONORETEN", arredonda(s, ":Q * :A", {{QStringLiteral("Q"), i.quantidade}, {QStringLiteral("A"), adRemRet}}));
      }
    }
    if (o.simples && creditoCSOSN.contains(codigo)) {
      if (o.creditoSN.isNull()) falta(i, QStringLiteral("a empresa do Simples Nacional não possui alíquota de crédito de ICMS cadastrada"));
      poe("PCREDSN", o.creditoSN);
      poe("VCREDICMSSN", arredonda(s, ":V * :C / 100", {{QStringLiteral("V"), i.valor}, {QStringLiteral("C"), o.creditoSN}}));
    }
    if (difal) {
      poe("VBCUFDEST", vBC);
      poe("VBCFCPUFDEST", vBC);
      poe("PFCPUFDEST", o.pFcp);
      poe("PICMSUFDEST", o.pInterna);
      // The interstate rate is the one the item's own ICMS was levied at (4 % for imported goods).
      poe("PICMSINTER", aliquota);
      poe("PICMSINTERPART", ora::Value::integer(100));
      poe("VFCPUFDEST", arredonda(s, ":B * :F / 100", {{QStringLiteral("B"), vBC}, {QStringLiteral("F"), o.pFcp}}));
      poe("VICMSUFDEST", conta(s, QStringLiteral("GREATEST(ROUND(:B * (:D - :I) / 100, 2), 0)"),
                               {{QStringLiteral("B"), vBC}, {QStringLiteral("D"), o.pInterna}, {QStringLiteral("I"), aliquota}}));
      poe("VICMSUFREMET", ora::Value::integer(0));
    }
  }
  s.execute(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET ") + sets.join(QStringLiteral(", ")) +
                QStringLiteral(" WHERE ID_ITEM_NOTA = :ID"),
            v);
  copiarParaItemFatura(s, i.id);
  return true;
}

// The invoice's tax lines (ZORDA_FIS.TRIBUTACAO_SAIDA, taxed: TIPO_TRIBUTACAO 1) written anew from its
// NF-e items, one per tax, nature of operation and rate: ICMS (1), IPI (2), PIS (3) and COFINS (4),
// base and tax the sums of the rounded items. The invoice layouts, the tax summary and the books read
// these lines, so they must say what the NF-e says. ICMS-ST has no line: its readers take it from the
// items. Lines of other taxes (ISS, withholdings) are not the billing's and stay.
void escreverLinhasTributacao(ora::Session& s, const ora::Value& seqNotaSaida, const ora::Value& idNota) {
  s.execute(QStringLiteral("DELETE FROM ZORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S"
                           " AND TIPO_IMPOSTO IN (1, 2, 3, 4)"),
            {{QStringLiteral("S"), seqNotaSaida}});
  struct Imposto {
    int tipo;
    const char *base, *aliquota, *valor;
  };
  static const Imposto impostos[] = {{1, "VALOR_BC_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS"},
                                     {2, "VALOR_BC_IPI", "ALIQUOTA_IPI", "VALOR_IPI"},
                                     {3, "VALOR_BC_PIS", "ALIQUOTA_PIS", "VALOR_PIS"},
                                     {4, "VALOR_BC_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS"}};
  for (const Imposto& t : impostos) {
    auto q = s.prepare(QStringLiteral("SELECT TO_NUMBER(I.CFOP), NVL(I.%2, 0), NVL(SUM(I.%1), 0), SUM(I.%3)"
                                      " FROM ZORDA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :N AND I.%3 > 0"
                                      " GROUP BY TO_NUMBER(I.CFOP), NVL(I.%2, 0) ORDER BY 1, 2")
                           .arg(QLatin1String(t.base), QLatin1String(t.aliquota), QLatin1String(t.valor)));
    q->bind(QStringLiteral("N"), idNota);
    q->execute();
    while (q->next()) {
      const ora::Value contador = queryValue(
          s, QStringLiteral("SELECT NVL(MAX(CONTADOR), 0) + 1 FROM ZORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S"),
          {{QStringLiteral("S"), seqNotaSaida}});
      s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO,"
                               " TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
                               " VALUES (:S, :C, :T, 1, :NAT, :B, :A, :V)"),
                {{QStringLiteral("S"), seqNotaSaida},
                 {QStringLiteral("C"), contador},
                 {QStringLiteral("T"), ora::Value::integer(t.tipo)},
                 {QStringLiteral("NAT"), q->value(0)},
                 {QStringLiteral("A"), q->value(1)},
                 {QStringLiteral("B"), q->value(2)},
                 {QStringLiteral("V"), q->value(3)}});
    }
  }
}

// The note's totals are the sums of its rounded items; its value adds what the client pays beyond the
// goods, and the invoice takes the same value.
void totalizar(ora::Session& s, const ora::Value& seqNotaSaida, const ora::Value& idNota) {
  const Binds nb{{QStringLiteral("N"), idNota}, {QStringLiteral("S"), seqNotaSaida}};
  auto soma = [](const char* c) {
    return QStringLiteral("(SELECT SUM(I.%1) FROM ZORDA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :N)").arg(QLatin1String(c));
  };
  s.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_BC_ICMS = %1, VALOR_ICMS = %2, VALOR_BC_ST = %3, VALOR_ST = %4,"
                           " VALOR_FCP = %5, VALOR_FCP_ST = %6, QBCMONO = %7, VICMSMONO = %8, QBCMONORET = %9, VICMSMONORET = %10,"
                           " VFCPUFDEST = %11, VICMSUFDEST = %12, VICMSUFREMET = %13")
                    .arg(soma("VALOR_BC_ICMS"), soma("VALOR_ICMS"), soma("VBCST"), soma("VICMSST"), soma("VFCP"), soma("VFCPST"),
                         soma("QBCMONO"), soma("VICMSMONO"), soma("QBCMONORET"))
                    .arg(soma("VICMSMONORET"), soma("VFCPUFDEST"), soma("VICMSUFDEST"), soma("VICMSUFREMET")) +
                QStringLiteral(", VALOR_ICMS_DESONERADO = %1, VALOR_FCP_ST_RET = %2, QBCMONORETEN = %3, VICMSMONORETEN = %4,"
                               " VALOR_II = %5, VALOR_IPI = %6, VALOR_PIS = %7, VALOR_COFINS = %8")
                    .arg(QStringLiteral("(SELECT SUM(NVL(I.VICMSDESON, 0) + NVL(I.VICMSSTDESON, 0)) FROM ZORDA_NFE.ITEM_NOTA I"
                                        " WHERE I.ID_NOTA_FISCAL = :N AND (I.VICMSDESON IS NOT NULL OR I.VICMSSTDESON IS NOT NULL))"),
                         soma("VFCPSTRET"), soma("QBCMONORETEN"), soma("VICMSMONORETEN"), soma("VII"),
                         soma("VALOR_IPI"), soma("VALOR_PIS"), soma("VALOR_COFINS")) +
                QStringLiteral(" WHERE ID_NOTA_FISCAL = :N"),
            nb);
  s.execute(QStringLiteral(
                "UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_TOTAL = NVL(VALOR_PRODUTOS, 0) + NVL(VALOR_FRETE, 0) + NVL(VALOR_SEGURO, 0)"
                " + NVL(VALOR_OUTRAS, 0) - NVL(VALOR_DESCONTO, 0) + NVL(VALOR_ST, 0) + NVL(VALOR_FCP_ST, 0) + NVL(VALOR_II, 0)"
                " + NVL(VALOR_IPI, 0) - NVL((SELECT SUM(NVL(I.VICMSDESON, 0) + NVL(I.VICMSSTDESON, 0)) FROM ZORDA_NFE.ITEM_NOTA I"
                " WHERE I.ID_NOTA_FISCAL = :N AND I.INDDEDUZDESON = 1), 0) WHERE ID_NOTA_FISCAL = :N"),
            nb);
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = (SELECT NF.VALOR_TOTAL FROM ZORDA_NFE.NOTA_FISCAL NF"
                           " WHERE NF.ID_NOTA_FISCAL = :N), VALOR_IPI = (SELECT NVL(NF.VALOR_IPI, 0) FROM ZORDA_NFE.NOTA_FISCAL NF"
                           " WHERE NF.ID_NOTA_FISCAL = :N) WHERE SEQUENCIAL_NOTA_SAIDA = :S"),
            nb);
  escreverLinhasTributacao(s, seqNotaSaida, idNota);
}

}  // namespace

void calcularTributosFaturamento(ora::Session& s, const ora::Value& seqNotaSaida, const ora::Value& idNota,
                                 const ora::Value& idItemNota) {
  Operacao o;
  if (!lerOperacao(s, seqNotaSaida, o)) return;
  bool algum = false;
  for (const Item& i : lerItens(s, o, idNota, idItemNota)) algum = calcularItem(s, o, i) || algum;
  if (algum) totalizar(s, seqNotaSaida, idNota);
}

}  // namespace zorda::database::standins
