#pragma once
// The drivers of the generation-3 import form ("Importação de XML CTe 3.00 e NFe 4.00"), as the
// inbound invoice list, the XML source dialog and the freight platform's CT-e import drive it, and the
// two hand-overs the inbound invoice list registers while it exists: the header close of a posted
// invoice and the DANFE through the list's middleware connection.

#include "purchasing/xmlimport/zorda_xmlimport_export.h"
#include "platform/ui/component.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zorda::purchasing::xmlimport {

// The hand-over to the inbound invoice list and its header editor: reopen the list on the new invoice
// and run the header's close-and-check (which raises when the invoice is inconsistent), then, when
// shown, open the header editor on it. Registered by the list while it exists; unset, the posting
// ends at its commit.
struct EntregaNotaImportada {
  std::function<void(double nota, bool multiCte)> FechaEConfere;
  std::function<void(double nota)> AbreEditor;
};
ZORDA_XMLIMPORT_EXPORT void RegistraEntregaNotaImportada(std::optional<EntregaNotaImportada> entrega);

// The DANFE of an NF-e being imported (the import's company and the access key): fetched through the
// inbound invoice list's middleware connection. Registered by the list while it exists; unset, the
// form's DANFE button refuses.
using ImpressaoDanfe = std::function<void(double empresa, const QString& chave)>;
ZORDA_XMLIMPORT_EXPORT void RegistraImpressaoDanfe(std::optional<ImpressaoDanfe> impressao);

// The document a driver hands to the form.
struct DocumentoParaImportar {
  QByteArray Xml;
  QString Origem;  // the file or the key, for the reader's messages
  QString Chave;   // nChaveAcesso
  double CodigoEmpresa = 0;
  QString UfEmpresa;
};

// Interactive: the form is created, loaded ("NFE" or "CTE") and shown modally; the user types the entry
// date and the category and imports. The form is released afterwards.
ZORDA_XMLIMPORT_EXPORT void ImportaDocumentoXml(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie);

// The parties the reader found in a loaded document.
struct PartesDocumento {
  QString CNPJEmitente;
  QString CNPJDestinatario;
};
// Interactive, with the driver's own checks between loading and showing: `confere` gets the parties
// and returns the sender's supplier code, or raises to stop (the form is released unshown).
ZORDA_XMLIMPORT_EXPORT void ImportaDocumentoXmlConferido(ui::TComponent* owner, const DocumentoParaImportar& documento,
                                                         const QString& especie,
                                                         const std::function<double(const PartesDocumento&)>& confere);

// Unattended multi-CT-e: the form is loaded without being shown, dated at the CT-e's issue date, the
// category confirmed and the CT-e posted with one distribution line on the given account and cost
// object. Every failure arrives as an exception; the form is released in any case. Returns the invoice.
struct ContaMultiCte {
  double Conta = 0, ObjetoCusto = 0;
  QString DescricaoConta, DescricaoObjetoCusto;
};
ZORDA_XMLIMPORT_EXPORT double ImportaMultiCTe(ui::TComponent* owner, const DocumentoParaImportar& documento, double categoria,
                                              const ContaMultiCte& conta);

}  // namespace zorda::purchasing::xmlimport
