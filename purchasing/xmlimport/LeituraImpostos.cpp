/*
 * Reads the ICMS, IPI, PIS and COFINS of an NF-e item, and the ICMS of a CT-e, out of their XML
 * nodes. Each tax comes in one of several alternative groups, and the group taken is the first in
 * a fixed order that carries a status code (CST or CSOSN). Results keep the document's text, and
 * an element that is not read leaves its field empty, so "absent" stays distinct from "0". Turning
 * that text into numbers is a separate step, done by ValorXml and ValorXmlMoeda.
 */
#include "purchasing/xmlimport/LeituraImpostos.h"

#include "platform/printing/displayformat.h"

#include <QRegularExpression>

namespace zorda::purchasing::xmlimport {

namespace {

// Which element of an ICMS group fills which value ("" = not read).
struct GrupoIcms {
  const char* grupo;
  // True takes the status from CSOSN, false from CST. It also decides whether the origin digit is
  // put in front.
  bool csosn;
  const char* aliquota;
  const char* base;
  const char* valor;
  const char* reducao;
  const char* aliquotaST;
  const char* baseST;
  const char* valorST;
  const char* reducaoST;
};

// Columns follow the field order of GrupoIcms, so a new field shifts every row. Write "" for a
// value not read and never leave a column out: texto dereferences each pointer. ICMS40 gives its
// relieved amount (vICMSDeson) as the value, with no rate or base; ICMSSN101 and ICMSSN201 give
// the credit rate and amount.
constexpr GrupoIcms kGruposNFe[] = {
    {"ICMS00", false, "pICMS", "vBC", "vICMS", "", "", "", "", ""},
    {"ICMS10", false, "pICMS", "vBC", "vICMS", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS20", false, "pICMS", "vBC", "vICMS", "pRedBC", "", "", "", ""},
    {"ICMS30", false, "", "", "", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS40", false, "", "", "vICMSDeson", "", "", "", "", ""},
    {"ICMS51", false, "pICMS", "vBC", "vICMS", "", "", "", "", ""},
    {"ICMS60", false, "", "", "", "", "", "", "", ""},
    {"ICMS70", false, "pICMS", "vBC", "vICMS", "pRedBC", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS90", false, "pICMS", "vBC", "vICMS", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMSSN101", true, "pCredSN", "", "vCredICMSSN", "", "", "", "", ""},
    {"ICMSSN102", true, "", "", "", "", "", "", "", ""},
    {"ICMSSN201", true, "pCredSN", "", "vCredICMSSN", "", "", "", "", ""},
    {"ICMSSN202", true, "", "", "", "", "", "", "", ""},
    {"ICMSSN500", true, "", "vBCSTRet", "", "", "", "vICMSSTRet", "", ""},
    {"ICMSSN900", true, "pICMS", "vBC", "vICMS", "", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
};

QString texto(const net::XmlNode& grupo, const char* elemento) {
  return *elemento ? grupo.text(QString::fromLatin1(elemento)) : QString();
}

ImpostoPisCofins lePisCofins(const net::XmlNode& det, const QString& imposto, const QString& aliquota, const QString& valor) {
  ImpostoPisCofins r;
  const net::XmlNode raiz = det.child(QStringLiteral("imposto/") + imposto);
  // What is filled depends on the suffix: Aliq and Outr give rate, base and value, Qtde only the
  // value, NT only the CST. A PISQtde with CST 03 thus returns "03" and vPIS, with rate and base
  // empty.
  for (const QString& sufixo : {QStringLiteral("Aliq"), QStringLiteral("NT"), QStringLiteral("Outr"), QStringLiteral("Qtde")}) {
    const net::XmlNode g = raiz.child(imposto + sufixo);
    const QString cst = g.text(QStringLiteral("CST"));
    if (cst.isEmpty()) continue;
    r.Cst = cst;
    if (sufixo == QLatin1String("Aliq") || sufixo == QLatin1String("Outr")) {
      r.Aliquota = g.text(aliquota);
      r.Base = g.text(QStringLiteral("vBC"));
    }
    if (sufixo != QLatin1String("NT")) r.Valor = g.text(valor);
    break;
  }
  return r;
}

}  // namespace

ImpostoIcms LeIcmsItemNFe(const net::XmlNode& det) {
  ImpostoIcms r;
  const net::XmlNode icms = det.child(QStringLiteral("imposto/ICMS"));
  for (const GrupoIcms& g : kGruposNFe) {
    const net::XmlNode n = icms.child(QString::fromLatin1(g.grupo));
    const QString cst = n.text(g.csosn ? QStringLiteral("CSOSN") : QStringLiteral("CST"));
    if (cst.isEmpty()) continue;
    // The origin digit goes before a CST: orig 0 with CST 20 gives "020". A CSOSN such as 102
    // stands alone.
    r.Situacao = g.csosn ? cst : n.text(QStringLiteral("orig")) + cst;
    r.AliquotaICMS = texto(n, g.aliquota);
    r.BaseICMS = texto(n, g.base);
    r.ValorICMS = texto(n, g.valor);
    r.AliquotaICMSReducao = texto(n, g.reducao);
    r.AliquotaICMSST = texto(n, g.aliquotaST);
    r.BaseICMSST = texto(n, g.baseST);
    r.ValorICMSST = texto(n, g.valorST);
    r.AliquotaICMSReducaoST = texto(n, g.reducaoST);
    break;
  }
  return r;
}

ImpostoIpi LeIpiItemNFe(const net::XmlNode& det) {
  ImpostoIpi r;
  const net::XmlNode ipi = det.child(QStringLiteral("imposto/IPI"));
  // The non-taxed group is tried first and carries just a CST, so rate, base and value stay empty.
  // With neither group present, all fields end up empty.
  const QString nt = ipi.text(QStringLiteral("IPINT/CST"));
  if (!nt.isEmpty()) {
    r.Cst = nt;
    return r;
  }
  const net::XmlNode trib = ipi.child(QStringLiteral("IPITrib"));
  r.Cst = trib.text(QStringLiteral("CST"));
  r.AliquotaIPI = trib.text(QStringLiteral("pIPI"));
  r.BaseIPI = trib.text(QStringLiteral("vBC"));
  r.ValorIPI = trib.text(QStringLiteral("vIPI"));
  return r;
}

ImpostoPisCofins LePisItemNFe(const net::XmlNode& det) {
  return lePisCofins(det, QStringLiteral("PIS"), QStringLiteral("pPIS"), QStringLiteral("vPIS"));
}

ImpostoPisCofins LeCofinsItemNFe(const net::XmlNode& det) {
  return lePisCofins(det, QStringLiteral("COFINS"), QStringLiteral("pCOFINS"), QStringLiteral("vCOFINS"));
}

ImpostoIcms LeIcmsCTe(const net::XmlNode& infCte) {
  ImpostoIcms r;
  const net::XmlNode icms = infCte.child(QStringLiteral("imp/ICMS"));
  // A CT-e has its own set of groups, and its CST is kept without an origin digit.
  for (const char* grupo : {"ICMS00", "ICMS20", "ICMS45", "ICMS60", "ICMS90"}) {
    const net::XmlNode n = icms.child(QString::fromLatin1(grupo));
    const QString cst = n.text(QStringLiteral("CST"));
    if (cst.isEmpty()) continue;
    r.Situacao = cst;
    const QString nome = QString::fromLatin1(grupo);
    if (nome == QLatin1String("ICMS45")) {
      // Explicit zeros, which ValorXml turns into 0; the fields of ICMS60 stay empty and give no
      // number.
      r.AliquotaICMS = r.BaseICMS = r.ValorICMS = QStringLiteral("0");
    } else if (nome != QLatin1String("ICMS60")) {
      r.AliquotaICMS = n.text(QStringLiteral("pICMS"));
      r.BaseICMS = n.text(QStringLiteral("vBC"));
      r.ValorICMS = n.text(QStringLiteral("vICMS"));
    }
    // In this group the ST fields carry the base reduction, the base once more and the credit
    // (vCred), so for a CT-e they must not be taken as tax substitution amounts.
    if (nome == QLatin1String("ICMS90")) {
      r.AliquotaICMSST = n.text(QStringLiteral("pRedBC"));
      r.BaseICMSST = n.text(QStringLiteral("vBC"));
      r.ValorICMSST = n.text(QStringLiteral("vCred"));
    }
    break;
  }
  return r;
}

std::optional<double> ValorXml(const QString& texto) {
  static const QRegularExpression decimal(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
  if (!decimal.match(texto).hasMatch()) return std::nullopt;
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);  // QString::toDouble reads the C locale's point
  // A run of digits too large for a double passes the pattern but fails the conversion, and also
  // gives no value.
  return ok ? std::optional<double>(v) : std::nullopt;
}

double ValorXml(const QString& texto, double padrao) {
  return ValorXml(texto).value_or(padrao);
}

QString ValorXmlMoeda(const QString& texto) {
  const std::optional<double> valor = ValorXml(texto);
  // Text that is not a number comes back unchanged, so an empty element stays empty instead of
  // showing as zero; "1234.5" gets two decimals and a thousands separator.
  return valor ? zorda::printing::formatNumber(*valor, QStringLiteral("#,##0.00")) : texto;
}

}  // namespace zorda::purchasing::xmlimport
