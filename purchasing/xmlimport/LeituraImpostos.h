#pragma once
// The tax groups of one NF-e item (det/imposto) and of a CT-e (imp/ICMS). Values stay as the document
// writes them (XML decimals, point separator) and are converted only where used, by ValorXml; an
// element that is absent leaves its value empty.

#include "platform/net/xmldocument.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QString>
#include <optional>

namespace zorda::purchasing::xmlimport {

struct ImpostoIcms {
  QString Situacao;  // origin + CST ("000", "060"), the CSOSN alone ("102"), a CT-e's CST as given
  QString AliquotaICMS, BaseICMS, ValorICMS, AliquotaICMSReducao;
  QString AliquotaICMSST, BaseICMSST, ValorICMSST, AliquotaICMSReducaoST;
};

struct ImpostoIpi {
  QString Cst, AliquotaIPI, BaseIPI, ValorIPI;
};

// PIS or COFINS.
struct ImpostoPisCofins {
  QString Cst, Aliquota, Base, Valor;
};

// The ICMS group of an item: the first of the groups in the layout's order whose CST (CSOSN) is not
// empty; ICMSPart and ICMSST are not read.
ZORDA_XMLIMPORT_EXPORT ImpostoIcms LeIcmsItemNFe(const net::XmlNode& det);
// IPINT when its CST is given, else IPITrib.
ZORDA_XMLIMPORT_EXPORT ImpostoIpi LeIpiItemNFe(const net::XmlNode& det);
ZORDA_XMLIMPORT_EXPORT ImpostoPisCofins LePisItemNFe(const net::XmlNode& det);
ZORDA_XMLIMPORT_EXPORT ImpostoPisCofins LeCofinsItemNFe(const net::XmlNode& det);
// The ICMS of a CT-e (infCte): ICMS00, ICMS20, ICMS45, ICMS60, ICMS90 in this order.
ZORDA_XMLIMPORT_EXPORT ImpostoIcms LeIcmsCTe(const net::XmlNode& infCte);

// An XML decimal ("1234", "1234.5", "-0.25"; point separator, any number of decimals) as a number,
// never through the workstation's separators; nullopt for an empty or malformed text.
ZORDA_XMLIMPORT_EXPORT std::optional<double> ValorXml(const QString& texto);
// The same with a default for an empty or malformed text.
ZORDA_XMLIMPORT_EXPORT double ValorXml(const QString& texto, double padrao);
// An XML amount of money as a screen shows it, in "#,##0.00" ("1752.2" reads "1.752,20"); a text
// that is no decimal is shown as it stands.
ZORDA_XMLIMPORT_EXPORT QString ValorXmlMoeda(const QString& texto);

}  // namespace zorda::purchasing::xmlimport
