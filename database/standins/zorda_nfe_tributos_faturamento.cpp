// The taxes of a billed invoice's NF-e items, calculated when the NF-e is generated from the invoice
// (ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE, origin 'F') and stored on the items (ZORDA_NFE.ITEM_NOTA)
// with the note's totals as the sums of the rounded items (ZORDA_NFE.NOTA_FISCAL): what is stored is
// what the documents print and the NF-e text sends.
//
// Where the figures come from: the item's tax situation, ICMS rate and base reduction are the row of
// the product's ICMS group (ZORDA_VEN.ITEM_GRUPO_ICMS) for the invoice's order category and the region
// of the client's state; the company's regime is ZORDA_NFE.PARAMETROS.CRT (1 and 4: the situation is a
// CSOSN) with its credit rate ALIQUOTA_CREDITO_SN; the state pair's rates are ZORDA_FIS.ALIQUOTA_ICMS_UF
// (company's state to client's state); the MVA and the single-phase ad-rem rate are
// ZORDA_FIS.NCM_TRIBUTACAO of the product's NCM (its CLASSIFICACAO_FISCAL, digits only) and the
// client's state. An item whose product has no ICMS group row keeps the untaxed situation the item
// routine wrote.
//
// Formulas (amounts rounded half away from zero to the cent, per item):
//   value      = product + freight + insurance + other - discount
//   own base   = value x (1 - reduction/100); own ICMS = base x rate/100 (rate: the group's, else the
//                pair's interstate rate across states or the internal rate inside the state)
//   FCP        = base x FCP/100, on operations inside the state with an FCP rate
//   ST base    = value x (1 + MVA/100); ST = ST base x internal rate/100 - value x own rate/100, never
//                below 0; FCP-ST = ST base x FCP/100
//   single-phase (CST 02, 61): quantity x ad-rem rate
//   simple-regime credit (CSOSN 101, 201, 900): value x credit rate/100
//   DIFAL (across states to a final consumer without state registration, taxed situations):
//                destination base = own base; FCP = base x FCP/100; destination share =
//                base x (internal - interstate)/100; origin share 0 (the whole difference to the
//                destination since 2019)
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

bool positivo(const ora::Value& v) { return !v.isNull() && v.asDouble() > 0; }

struct Item {
  ora::Value id, codigo, descricao, quantidade, valor, situacao, aliquota, reducao, ncm;
};

[[noreturn]] void falta(const Item& i, const QString& oque) {
  throw ora::OraError(20010, QStringLiteral("O produto %1 - %2 não pode ser faturado: %3.")
                                 .arg(i.codigo.debugText(), i.descricao.isNull() ? QString() : i.descricao.asText(), oque));
}

}  // namespace

void calcularTributosFaturamento(ora::Session& s, const ora::Value& seqNotaSaida, const ora::Value& idNota) {
  auto cab = s.prepare(QStringLiteral(
      "SELECT E.UF, C.UF, NVL(C.CONSUMIDOR_FINAL, 0), C.INSCRICAO_ESTADUAL, NVL(P.CRT, 3), P.ALIQUOTA_CREDITO_SN,"
      " NS.SEQUENCIAL_CATEGORIA_PEDIDO, ES.CODIGO_REGIAO_UF"
      " FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      " LEFT JOIN ZORDA_MAT.ESTADO ES ON ES.UF = C.UF"
      " LEFT JOIN ZORDA_NFE.PARAMETROS P ON P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S"));
  cab->bind(QStringLiteral("S"), seqNotaSaida);
  cab->execute();
  if (!cab->next()) return;
  const QString ufOrigem = cab->value(0).isNull() ? QString() : cab->value(0).asText().trimmed().toUpper();
  const QString ufDestino = cab->value(1).isNull() ? ufOrigem : cab->value(1).asText().trimmed().toUpper();
  const bool interestadual = ufDestino != ufOrigem;
  const bool naoContribuinte = cab->value(2).asInteger() == 1 && cab->value(3).isNull();
  const qint64 crt = cab->value(4).asInteger();
  const bool simples = crt == 1 || crt == 4;
  const ora::Value creditoSN = cab->value(5);
  const ora::Value categoria = cab->value(6);
  const ora::Value regiao = cab->value(7);

  auto it = s.prepare(QStringLiteral(
      "SELECT I.ID_ITEM_NOTA, I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE,"
      " NVL(I.VALOR_PRODUTO, 0) + NVL(I.VALOR_FRETE, 0) + NVL(I.VALOR_SEGURO, 0) + NVL(I.VALOR_OUTRAS, 0) - NVL(I.VALOR_DESCONTO, 0),"
      " IG.CODIGO_SITUACAO_TRIBUTARIA, IG.ALIQUOTA_ICMS, IG.ALIQUOTA_REDUCAO, ZORDA.SO_NUMERO(PR.CLASSIFICACAO_FISCAL)"
      " FROM ZORDA_NFE.ITEM_NOTA I"
      " JOIN ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP ON ISP.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO"
      " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO"
      " JOIN ZORDA_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS"
      "  AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :CAT AND IG.DESTINO = :REG AND IG.CODIGO_SITUACAO_TRIBUTARIA IS NOT NULL"
      " WHERE I.ID_NOTA_FISCAL = :N ORDER BY I.ID_ITEM_NOTA"));
  it->bind(QStringLiteral("CAT"), categoria);
  it->bind(QStringLiteral("REG"), regiao);
  it->bind(QStringLiteral("N"), idNota);
  it->execute();
  std::vector<Item> itens;
  while (it->next())
    itens.push_back({it->value(0), it->value(1), it->value(2), it->value(3), it->value(4), it->value(5), it->value(6),
                     it->value(7), it->value(8)});
  if (itens.empty()) return;

  auto par = s.prepare(QStringLiteral("SELECT ALIQUOTA_INTERESTADUAL, ALIQUOTA_INTERNA_DESTINO, NVL(ALIQUOTA_FCP_DESTINO, 0)"
                                      " FROM ZORDA_FIS.ALIQUOTA_ICMS_UF WHERE UF_ORIGEM = :O AND UF_DESTINO = :D"));
  par->bind(QStringLiteral("O"), ora::Value::text(ufOrigem));
  par->bind(QStringLiteral("D"), ora::Value::text(ufDestino));
  par->execute();
  const bool temPar = par->next();
  const ora::Value pInter = temPar ? par->value(0) : ora::Value(), pInterna = temPar ? par->value(1) : ora::Value(),
                   pFcp = temPar ? par->value(2) : ora::Value();

  static const QSet<QString> proprio{QStringLiteral("00"), QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("70"),
                                     QStringLiteral("90")};
  static const QSet<QString> st{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("70")};
  static const QSet<QString> stSN{QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203")};
  static const QSet<QString> creditoCSOSN{QStringLiteral("101"), QStringLiteral("201"), QStringLiteral("900")};

  for (const Item& i : itens) {
    const QString codigo = i.situacao.asText().trimmed();
    const QString cst = simples ? codigo : codigo.right(2);
    const bool icmsProprio = simples ? codigo == QLatin1String("900") : proprio.contains(cst);
    const bool temST = simples ? stSN.contains(codigo) : st.contains(cst);
    const bool mono = !simples && (cst == QLatin1String("02") || cst == QLatin1String("61"));
    const bool difal = interestadual && naoContribuinte && icmsProprio;
    const QString rota = QStringLiteral("%1 -> %2").arg(ufOrigem, ufDestino);
    if ((icmsProprio || temST || difal) && !temPar && i.aliquota.isNull())
      falta(i, QStringLiteral("não há alíquota de ICMS cadastrada para a operação ") + rota);
    if ((temST || difal) && !temPar) falta(i, QStringLiteral("não há alíquota de ICMS cadastrada para a operação ") + rota);

    Binds v{{QStringLiteral("ID"), i.id},
            {QStringLiteral("CST"), ora::Value::text(codigo)},
            {QStringLiteral("ORIG"), ora::Value::integer(simples ? 0 : codigo.left(1).toInt())}};
    QStringList sets{QStringLiteral("CST_ICMS = :CST"), QStringLiteral("ORIGEM_MERCADORIA = :ORIG"),
                     QStringLiteral("NCM = NVL(NCM, :NCM)")};
    v.insert(QStringLiteral("NCM"), i.ncm);
    auto poe = [&](const char* coluna, const ora::Value& valor) {
      const QString nome = QStringLiteral("B%1").arg(v.size());
      sets << QString::fromLatin1(coluna) + QStringLiteral(" = :") + nome;
      v.insert(nome, valor);
    };
    const ora::Value aliquota = !i.aliquota.isNull() ? i.aliquota : (interestadual ? pInter : pInterna);
    ora::Value vBC, vICMS;
    if (icmsProprio || temST) {
      vBC = conta(s, QStringLiteral("ROUND(:V * (1 - NVL(:R, 0) / 100), 2)"), {{QStringLiteral("V"), i.valor}, {QStringLiteral("R"), i.reducao}});
      vICMS = conta(s, QStringLiteral("ROUND(:B * :P / 100, 2)"), {{QStringLiteral("B"), vBC}, {QStringLiteral("P"), aliquota}});
    }
    if (icmsProprio) {
      poe("MODALIDADE_BC_ICMS", ora::Value::integer(3));
      poe("VALOR_BC_ICMS", vBC);
      poe("ALIQUOTA_ICMS", aliquota);
      poe("VALOR_ICMS", vICMS);
      if (positivo(i.reducao)) poe("PERCENTUAL_REDUCAO_BC", i.reducao);
      if (!interestadual && positivo(pFcp)) {
        poe("VBCFCP", vBC);
        poe("PFCP", pFcp);
        poe("VFCP", conta(s, QStringLiteral("ROUND(:B * :F / 100, 2)"), {{QStringLiteral("B"), vBC}, {QStringLiteral("F"), pFcp}}));
      }
    }
    if (temST) {
      auto mva = s.prepare(QStringLiteral("SELECT MVA_ST FROM ZORDA_FIS.NCM_TRIBUTACAO WHERE NCM = :N AND UF_DESTINO = :U"));
      mva->bind(QStringLiteral("N"), i.ncm);
      mva->bind(QStringLiteral("U"), ora::Value::text(ufDestino));
      mva->execute();
      const ora::Value pMva = mva->next() ? mva->value(0) : ora::Value();
      if (pMva.isNull())
        falta(i, QStringLiteral("não há MVA de ICMS-ST cadastrada para o NCM %1 na UF %2")
                     .arg(i.ncm.isNull() ? QString() : i.ncm.asText(), ufDestino));
      const ora::Value vBCST =
          conta(s, QStringLiteral("ROUND(:V * (1 + :M / 100), 2)"), {{QStringLiteral("V"), i.valor}, {QStringLiteral("M"), pMva}});
      const ora::Value proprioST =
          conta(s, QStringLiteral("ROUND(:V * :P / 100, 2)"), {{QStringLiteral("V"), i.valor}, {QStringLiteral("P"), aliquota}});
      poe("MODBCST", ora::Value::integer(4));
      poe("PMVAST", pMva);
      poe("VBCST", vBCST);
      poe("PICMSST", pInterna);
      poe("VICMSST", conta(s, QStringLiteral("GREATEST(ROUND(:B * :P / 100, 2) - :O, 0)"),
                           {{QStringLiteral("B"), vBCST}, {QStringLiteral("P"), pInterna}, {QStringLiteral("O"), proprioST}}));
      if (positivo(pFcp)) {
        poe("VBCFCPST", vBCST);
        poe("PFCPST", pFcp);
        poe("VFCPST", conta(s, QStringLiteral("ROUND(:B * :F / 100, 2)"), {{QStringLiteral("B"), vBCST}, {QStringLiteral("F"), pFcp}}));
      }
    }
    if (mono) {
      auto r = s.prepare(QStringLiteral("SELECT ALIQUOTA_ADREM_ICMS FROM ZORDA_FIS.NCM_TRIBUTACAO WHERE NCM = :N AND UF_DESTINO = :U"));
      r->bind(QStringLiteral("N"), i.ncm);
      r->bind(QStringLiteral("U"), ora::Value::text(ufDestino));
      r->execute();
      const ora::Value adRem = r->next() ? r->value(0) : ora::Value();
      if (adRem.isNull())
        falta(i, QStringLiteral("não há alíquota ad rem de ICMS monofásico cadastrada para o NCM %1 na UF %2")
                     .arg(i.ncm.isNull() ? QString() : i.ncm.asText(), ufDestino));
      const ora::Value valor =
          conta(s, QStringLiteral("ROUND(:Q * :A, 2)"), {{QStringLiteral("Q"), i.quantidade}, {QStringLiteral("A"), adRem}});
      const bool retido = cst == QLatin1String("61");
      poe(retido ? "QBCMONORET" : "QBCMONO", i.quantidade);
      poe(retido ? "ADREMICMSRET" : "ADREMICMS", adRem);
      poe(retido ? "VICMSMONORET" : "VICMSMONO", valor);
    }
    if (simples && creditoCSOSN.contains(codigo)) {
      if (creditoSN.isNull()) falta(i, QStringLiteral("a empresa do Simples Nacional não possui alíquota de crédito de ICMS cadastrada"));
      poe("PCREDSN", creditoSN);
      poe("VCREDICMSSN", conta(s, QStringLiteral("ROUND(:V * :C / 100, 2)"), {{QStringLiteral("V"), i.valor}, {QStringLiteral("C"), creditoSN}}));
    }
    if (difal) {
      poe("VBCUFDEST", vBC);
      poe("VBCFCPUFDEST", vBC);
      poe("PFCPUFDEST", pFcp);
      poe("PICMSUFDEST", pInterna);
      poe("PICMSINTER", pInter);
      poe("PICMSINTERPART", ora::Value::integer(100));
      poe("VFCPUFDEST", conta(s, QStringLiteral("ROUND(:B * :F / 100, 2)"), {{QStringLiteral("B"), vBC}, {QStringLiteral("F"), pFcp}}));
      poe("VICMSUFDEST", conta(s, QStringLiteral("GREATEST(ROUND(:B * (:D - :I) / 100, 2), 0)"),
                               {{QStringLiteral("B"), vBC}, {QStringLiteral("D"), pInterna}, {QStringLiteral("I"), pInter}}));
      poe("VICMSUFREMET", ora::Value::integer(0));
    }
    s.execute(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET ") + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE ID_ITEM_NOTA = :ID"),
              v);
  }

  // The note's totals are the sums of its rounded items; ST and FCP-ST are added to the note's value.
  const Binds nb{{QStringLiteral("N"), idNota}};
  auto soma = [](const char* c) {
    return QStringLiteral("(SELECT SUM(I.%1) FROM ZORDA_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :N)").arg(QLatin1String(c));
  };
  s.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET VALOR_BC_ICMS = %1, VALOR_ICMS = %2, VALOR_BC_ST = %3, VALOR_ST = %4,"
                           " VALOR_FCP = %5, VALOR_FCP_ST = %6, QBCMONO = %7, VICMSMONO = %8, QBCMONORET = %9, VICMSMONORET = %10,"
                           " VFCPUFDEST = %11, VICMSUFDEST = %12, VICMSUFREMET = %13,"
                           " VALOR_TOTAL = NVL(VALOR_TOTAL, 0) + NVL(%4, 0) + NVL(%6, 0)"
                           " WHERE ID_NOTA_FISCAL = :N")
                .arg(soma("VALOR_BC_ICMS"), soma("VALOR_ICMS"), soma("VBCST"), soma("VICMSST"), soma("VFCP"), soma("VFCPST"),
                     soma("QBCMONO"), soma("VICMSMONO"), soma("QBCMONORET"))
                .arg(soma("VICMSMONORET"), soma("VFCPUFDEST"), soma("VICMSUFDEST"), soma("VICMSUFREMET")),
            nb);
}

}  // namespace zorda::database::standins
