/*
 * Turns data set rows into the text of one invoice by appending records to a single string. Each
 * public writing method adds a block of records at the end, so the order of the caller's calls is
 * the order of the text; nothing here sorts or checks it. Column values pass through campo and go
 * out as they are, without escaping a bar or a line break inside them. The kind given to the
 * constructor matters in two places, records G and X33, which are written for kind "F".
 */
#include "edoc/nfe/U_NFe_Registros.h"

#include "platform/data/field.h"

namespace zorda::printing::nfe {

namespace {
constexpr QChar CR = u'\r';

// Blanks around the code and leading zeros don't matter: " 07" gives 7. Empty text gives 0 with ok
// false, so callers must test ok before they trust a 0.
int numero(const QString& codigo, bool* ok) { return codigo.trimmed().toInt(ok); }

// Ends the item by throwing, so the branches that call it need no return. Records appended before
// the throw stay in texto_.
[[noreturn]] void semGrupo(const QString& nNF, int nItem, const QString& codigo) {
  throw zorda::ui::Error(QStringLiteral(" - Erro ao montar os impostos do item da nota: ") + CR + QStringLiteral("Nota ") + nNF +
                         QStringLiteral(", item ") + QString::number(nItem) + QStringLiteral(": código ") + codigo +
                         QStringLiteral(" sem grupo no leiaute."));
}
}  // namespace

QString campo(const zorda::data::DataSet& ds, const char* coluna) {
  const zorda::data::Field& f = ds.fieldByName(QLatin1String(coluna));
  return f.isNull() ? QString() : f.asString();
}

// An empty field still writes its bar, which keeps the later fields in position: X33 with one
// empty field becomes "X33||", and M without fields becomes "M|".
void EscritorNFe::registro(const QString& id, std::initializer_list<QString> campos) {
  texto_ += id;
  texto_ += u'|';
  for (const QString& c : campos) {
    texto_ += c;
    texto_ += u'|';
  }
  texto_ += CR;
}

void EscritorNFe::registro(const char* id, std::initializer_list<QString> campos) { registro(QLatin1String(id), campos); }

void EscritorNFe::identificacao(const zorda::data::DataSet& nf, const QString& nNF) {
  auto c = [&](const char* col) { return campo(nf, col); };
  registro("A", {c("versao"), c("id")});
  registro("B", {c("cUF"), c("cNF"), c("natOp"), c("indPag"), c("mod"), c("serie"), nNF, c("dEmi"), c("dSaiEnt"), c("tpNF"),
                 c("cMunFG"), c("tpImp"), c("tpEmis"), c("cDV"), c("tpAmb"), c("finNFe"), c("procEmi"), c("verProc")});
}

void EscritorNFe::referenciada(const zorda::data::DataSet& ref) {
  // Trimming serves the test alone: a key of blanks counts as absent and leads to B14, while a
  // real key is written untrimmed.
  const QString chave = campo(ref, "refNFe").trimmed();
  if (!chave.isEmpty())
    registro("B13", {campo(ref, "refNFe")});
  else
    registro("B14", {campo(ref, "cUF"), campo(ref, "AAMM"), campo(ref, "CNPJ"), campo(ref, "mod"), campo(ref, "serie"), campo(ref, "nNF")});
}

void EscritorNFe::partes(const zorda::data::DataSet& nf) {
  auto c = [&](const char* col) { return campo(nf, col); };
  registro("C", {c("xNome"), c("xFant"), c("IE"), c("IEST"), c("IM"), c("CNAE")});
  registro("C02", {c("CNPJ")});
  registro("C05", {c("xLgr"), c("nro"), c("xCpl"), c("xBairro"), c("cMun"), c("xMun"), c("UF"), c("CEP"), c("cPais"), c("xPais"), c("fone")});
  registro("E", {c("xNomedest"), c("IEdest"), c("ISUF")});
  // The column supplies the rest of the identifier, so "02" gives record E02.
  registro(QStringLiteral("E") + c("TAG_E02_03"), {c("CNPJdest")});
  registro("E05", {c("xLgrdest"), c("nrodest"), c("xCpldest"), c("xBairrodest"), c("cMundest"), c("xMundest"), c("UFdest"), c("CEPdest"),
                   c("cPaisdest"), c("xPaisdest"), c("fonedest")});
  if (tpnf_ == u"F" && !c("sequencial_local_entrega").trimmed().isEmpty())
    registro("G", {c("CNPJentr"), c("xLgrentr"), c("nroentr"), c("xCplentr"), c("xBairroentr"), c("cMunentr"), c("xMunentr"), c("UFentr")});
}

void EscritorNFe::item(int nItem, const zorda::data::DataSet& it, const QString& nNF) {
  auto c = [&](const char* col) { return campo(it, col); };
  registro("H", {QString::number(nItem), c("infAdProd")});
  registro("I", {c("cProd"), c("cEAN"), c("xProd"), c("NCM"), c("EX_TIPI"), c("genero"), c("CFOP"), c("uCom"), c("qCom"), c("vUnCom"),
                 c("vProd"), c("cEANtrib"), c("uTrib"), c("qTrib"), c("vUnTrib"), c("vFrete"), c("vSeg"), c("vDesc")});
  registro("M", {});
  registro("N", {});

  // ICMS
  const QString cst = c("CST");
  // The group's identifier comes from TAG_N but its field list is chosen by CST below, so the
  // statement must deliver a matching pair.
  const QString n = QStringLiteral("N") + c("TAG_N");
  const QString orig = c("orig");
  bool ok = false;
  // Codes 40, 41 and 50 are compared as numbers and the others as exact text: "040" is accepted,
  // whereas "060" matches no branch and is refused.
  const int cstNumero = numero(cst, &ok);
  if (cst == u"00")
    registro(n, {orig, cst, c("modBC"), c("vBC"), c("pICMS"), c("vICMS")});
  else if (cst == u"10")
    registro(n, {orig, cst, c("modBC"), c("vBC"), c("pICMS"), c("vICMS"), c("modBCST"), c("pMVAST"), c("pRedBCST"), c("vBCST"),
                 c("pICMSST"), c("vICMSST")});
  else if (cst == u"20" || cst == u"51")
    registro(n, {orig, cst, c("modBC"), c("pRedBC"), c("vBC"), c("pICMS"), c("vICMS")});
  else if (cst == u"30")
    registro(n, {orig, cst, c("modBCST"), c("pMVAST"), c("pRedBCST"), c("vBCST"), c("pICMSST"), c("vICMSST")});
  else if (ok && (cstNumero == 40 || cstNumero == 41 || cstNumero == 50))
    registro(n, {orig, cst});
  else if (cst == u"60")
    registro(n, {orig, cst, c("vBCST"), c("vICMSST")});
  else if (cst == u"70" || cst == u"90")
    registro(n, {orig, cst, c("modBC"), c("pRedBC"), c("vBC"), c("pICMS"), c("vICMS"), c("modBCST"), c("pMVAST"), c("pRedBCST"),
                 c("vBCST"), c("pICMSST"), c("vICMSST")});
  else
    semGrupo(nNF, nItem, cst);

  // IPI
  if (c("CRIA_TAG_O") == u"SIM") {
    registro("O", {c("clEnq"), c("CNPJProd"), c("cSelo"), c("qSelo"), c("cEnq")});
    const QString o = QStringLiteral("O") + c("TAG_O07_O08");
    const int ipi = numero(c("CST_IPI"), &ok);
    // Without the test of ok an empty CST_IPI, which converts to 0, would be taken for code 0 and
    // get the value and O10 records.
    if (ok && (ipi == 0 || ipi == 49 || ipi == 50 || ipi == 99)) {
      registro(o, {c("CST_IPI"), c("vIPI")});
      registro("O10", {c("vBCIPI"), c("pIPI")});
    } else {
      // Other codes, and text that is no number, get the code alone, without value, base or rate.
      registro(o, {c("CST_IPI")});
    }
  }

  // PIS and COFINS share their groups: 1-2 by rate, 3 by quantity, 4 and 6-9 without tax, 99 other.
  struct Contribuicao {
    // The members hold record identifiers and column names, not values. The calls below fill them
    // by position, so their order must not change.
    const char *grupo, *tag, *cst, *vBC, *aliquota, *valor, *qBCProd, *vAliqProd, *outras;
  };
  // Writes the opening record, then the group whose fields depend on the code, and returns the
  // code because PIS ST depends on it. Code 5 and codes from 10 to 98 are refused.
  auto escreve = [&](const Contribuicao& k) -> int {
    registro(k.grupo, {});
    const QString g = QLatin1String(k.grupo) + c(k.tag);
    const QString codigo = c(k.cst);
    const int cod = numero(codigo, &ok);
    if (!ok)
      semGrupo(nNF, nItem, codigo);
    if (cod == 1 || cod == 2)
      registro(g, {codigo, c(k.vBC), c(k.aliquota), c(k.valor)});
    else if (cod == 3)
      registro(g, {codigo, c(k.qBCProd), c(k.vAliqProd), c(k.valor)});
    else if (cod == 4 || (cod >= 6 && cod <= 9))
      registro(g, {codigo});
    else if (cod == 99) {
      // Code 99 is split in two: the value goes with the code, and base and rate follow in the
      // record named by outras.
      registro(g, {codigo, c(k.valor)});
      registro(k.outras, {c(k.vBC), c(k.aliquota)});
    } else
      semGrupo(nNF, nItem, codigo);
    return cod;
  };
  const int pis = escreve({"Q", "TAG_Q", "CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd", "Q07"});
  // The codes of COFINS are checked before anything of PIS ST is written, so that a refused item
  // leaves no half record behind either.
  {
    const QString codigo = c("CST_CONFINS");
    const int cod = numero(codigo, &ok);
    // This list must stay equal to the codes escreve accepts; a code added in one place has to be
    // added in the other.
    if (!ok || !(cod == 1 || cod == 2 || cod == 3 || cod == 4 || (cod >= 6 && cod <= 9) || cod == 99))
      semGrupo(nNF, nItem, codigo);
  }
  // PIS code 7 gets no R records; any other accepted code gets both.
  if (pis != 7) {
    registro("R", {c("vPIS")});
    registro("R02", {c("vBC_PIS"), c("pPIS")});
  }
  escreve({"S", "TAG_S", "CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS", "qBCProd_COFINS", "vAliqProd_COFINS", "S07"});
}

void EscritorNFe::totaisETransporte(const zorda::data::DataSet& nf) {
  auto c = [&](const char* col) { return campo(nf, col); };
  registro("W", {});
  registro("W02", {c("vBC_ICMS"), c("vICMS"), c("vBCST_ICMS"), c("vST"), c("vProd"), c("vFrete"), c("vSeg"), c("vDesc"), c("vII"),
                   c("vIPI"), c("vPIS"), c("vCOFINS"), c("vOutro"), c("vNF")});
  registro("X", {c("modFrete")});

  // The carrier, or in its place the client (freight "F") or the company (freight "C") when the
  // carrier has no CNPJ; without either the carrier fields are blanks and X05 has no number.
  const QString fonte = c("FONTE_TRANS");
  // identificador carries its own first bar and possibly the document number, unlike the
  // identifiers passed to registro. Left at its default it ends up as "X05||".
  QString xNome = QStringLiteral(" "), ie = QStringLiteral(" "), xEnder = QStringLiteral(" "), uf = QStringLiteral(" "),
          xMun = QStringLiteral(" "), identificador = QStringLiteral("X05|");
  if (fonte == u"T") {
    // The length text "14" marks a company, which gets X04 and its state registration. Otherwise
    // the number is padded to 11 digits, so "1234567890" becomes "01234567890".
    const bool empresa = c("TAM_T") == u"14";
    xNome = c("XNOME_T");
    ie = empresa ? c("IE_T") : QStringLiteral(" ");
    xEnder = c("XENDER_T");
    uf = c("UF_T");
    xMun = c("XMUN_T");
    identificador = empresa ? QStringLiteral("X04|") + c("DOC_T") : QStringLiteral("X05|") + c("DOC_T").rightJustified(11, u'0');
  } else if (fonte == u"D") {
    // Here the person type decides instead of the length, and both kinds of number are padded, to
    // 14 or 11 digits.
    const bool empresa = c("TIPO_PESSOA_DEST") == u"J";
    xNome = c("xNomedest");
    ie = empresa ? c("IE_C") : QStringLiteral(" ");
    xEnder = c("XENDER_C");
    uf = c("UF_C");
    xMun = c("XMUN_C");
    identificador = empresa ? QStringLiteral("X04|") + c("DOC_C").rightJustified(14, u'0')
                            : QStringLiteral("X05|") + c("DOC_C").rightJustified(11, u'0');
  } else if (fonte == u"E") {
    xNome = c("xNome");
    ie = c("IE_E");
    xEnder = c("XENDER_E");
    uf = c("UF");
    xMun = c("XMUN_E");
    identificador = QStringLiteral("X04|") + c("CNPJ");
  }
  // An exempt or empty registration is written as one blank, the same as for a person.
  if (ie.trimmed().compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 || ie.isEmpty())
    ie = QStringLiteral(" ");
  registro("X03", {xNome, ie, xEnder, uf, xMun});
  // Appended by hand because registro would put a further bar after the identifier.
  texto_ += identificador;
  texto_ += u'|';
  texto_ += CR;
  registro("X18", {c("placa"), c("UF_placa"), c("RNTC")});
  registro("X26", {c("qVol"), c("esp"), c("marca"), c("nVol"), c("pesoL"), c("pesoB")});
  if (tpnf_ == u"F")
    registro("X33", {c("nLacre")});
}

void EscritorNFe::cobranca(zorda::data::DataSet& titulos) {
  registro("Y", {});
  // Rewinds first, so the cursor's earlier position doesn't matter; afterwards the data set stands
  // at its end.
  titulos.first();
  if (titulos.eof()) {
    registro("Y02", {QString(), QString(), QString(), QString()});
    return;
  }
  registro("Y02", {campo(titulos, "NFAT"), campo(titulos, "VORIG"), campo(titulos, "VDESC"), campo(titulos, "VLIQ")});
  // The loop starts on the row Y02 was taken from, so three titles give one Y02 and three Y07.
  for (; !titulos.eof(); titulos.next())
    registro("Y07", {campo(titulos, "NDup"), campo(titulos, "DVenc"), campo(titulos, "VDup")});
}

void EscritorNFe::adicionais(const QString& infAdFisco, const QString& infCpl) { registro("Z", {infAdFisco, infCpl}); }

}  // namespace zorda::printing::nfe
