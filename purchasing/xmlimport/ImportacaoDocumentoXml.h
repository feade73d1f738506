#pragma once
// The drivers of the generation-3 import form ("Importação de XML CTe 3.00 e NFe 4.00"), as the
// inbound invoice list, the XML source dialog and the freight platform's CT-e import drive it, and the
// two hand-overs the inbound invoice list registers while it exists: the header close of a posted
// invoice (EntregaNotaImportada.h, with the posting's flags) and the DANFE through the list's
// middleware connection.

#include "platform/ui/component.h"
#include "purchasing/xmlimport/EntregaNotaImportada.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QByteArray>
#include <QDate>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace zorda::data {
class Connection;
}

namespace zorda::purchasing::xmlimport {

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
  QDate DataEmissao;  // unattended: the date the invoice is emitted and entered on; empty: the document's
  QDate DataEntrada;  // unattended: the entry date when it differs from DataEmissao; empty: DataEmissao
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

// The same for generation 2 ("Importação de XML CTe 2.00 e NFe 3.10", an NF-e 3.10 or a CT-e 2.00):
// the form created, loaded ("NFE" or "CTE") and read, the company, the kind and the key set, the
// caller's checks, then the form shown modally and released.
ZORDA_XMLIMPORT_EXPORT void ImportaDocumentoXmlGeracao2Conferido(ui::TComponent* owner, const DocumentoParaImportar& documento,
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

// The time each phase of an unattended import took, in nanoseconds, added to what the fields hold:
// loading (reading the document and its header, sender and titles), resolving the items on the
// category, posting, and the header close of the hand-over.
struct TemposImportacao {
  qint64 Carga = 0, Resolucao = 0, Gravacao = 0, Fechamento = 0;
};
// The unattended sequence of ImportaMultiCTe for either kind ("NFE" or "CTE"): nothing is shown, every
// failure arrives as an exception, and the posting adds its one distribution line on the given account
// and cost object. `tempos`, when given, takes the phases' times.
ZORDA_XMLIMPORT_EXPORT double ImportaDocumentoNaoAssistido(ui::TComponent* owner, const DocumentoParaImportar& documento,
                                                           const QString& especie, double categoria, const ContaMultiCte& conta,
                                                           TemposImportacao* tempos = nullptr);

// An unattended run over many documents on one import form: made for the first document and, for
// each next one, taken back to a new form's state (what a document sets, reset), so each document
// gives the rows it gives imported alone. A document that fails releases the form (what the failure
// left is not carried on) and the next one gets a new form. The form is released with the run; the
// run lives shorter than its owner.
class ZORDA_XMLIMPORT_EXPORT ImportacaoNaoAssistida {
 public:
  explicit ImportacaoNaoAssistida(ui::TComponent* owner);
  ~ImportacaoNaoAssistida();
  ImportacaoNaoAssistida(const ImportacaoNaoAssistida&) = delete;
  ImportacaoNaoAssistida& operator=(const ImportacaoNaoAssistida&) = delete;
  // ImportaDocumentoNaoAssistido's sequence for one document of the run; returns the invoice.
  double importa(const DocumentoParaImportar& documento, const QString& especie, double categoria, const ContaMultiCte& conta,
                 TemposImportacao* tempos = nullptr);

 private:
  ui::TComponent* owner_;
  QPointer<QObject> form_;  // the run's form (the owner's component until the run releases it)
};

// The first stage of an unattended import: a form of `geracao` (2 or 3) created, loaded and read
// (ExecutaWS of `especie`) without being shown, then released; what it refuses reaches the caller (the
// generation-3 form raises what it would show).
ZORDA_XMLIMPORT_EXPORT void LeDocumentoXml(ui::TComponent* owner, const DocumentoParaImportar& documento, const QString& especie,
                                           int geracao);

// Unattended, generation 2 ("Importação de XML CTe 2.00 e NFe 3.10"), for a CT-e of a layout the
// generation-3 form does not read: a new form is loaded (ExecutaWS "CTE", FormShow) without being
// shown, dated (emission and entry dates of `documento`), the category confirmed and the CT-e posted.
// The form shows its own messages as when a user imports, and the new invoice opens in the header
// editor through the inbound list's change action; a failure reaches the caller. The form is released
// in any case. Returns the invoice (0 when the form posted nothing).
ZORDA_XMLIMPORT_EXPORT double ImportaMultiCTeGeracao2(ui::TComponent* owner, const DocumentoParaImportar& documento, double categoria);

// ---- generation 1 ("Importação de XML": NF-e 2.00 and CT-e 1.04)

// What the generation-1 form takes of the XML source dialog that drives it. A driver fills it before
// the form reads the document; the form writes CNPJDestinatario back when it reads it.
struct OrigemGeracao1 {
  double CodigoEmpresa = 0;  // the import's company (every use of the company on the form)
  int TipoDocumento = 0;     // the dialog's document type: 0 an NF-e, any other a CT-e
  QString ChaveAcesso;       // the text of the dialog's key field (the DANFE's key)
  // Clears the dialog's key field; called once the posting has committed.
  std::function<void()> LimpaChaveAcesso;
  // The DANFE through the dialog's middleware connection; unset: the inbound list's
  // (RegistraImpressaoDanfe), else the DANFE button refuses.
  ImpressaoDanfe Danfe;
  // The connection whose transaction carries the posting (the dialog's e-document parameters' one);
  // null: the library's "Data_Base".
  data::Connection* Conexao = nullptr;
  // The recipient's CNPJ (CPF when it has none), written by the form when it reads the document.
  QString CNPJDestinatario;
};

// Interactive, generation 1: the form is created, the document read by `origem`'s kind, `confere`
// given the parties (with `origem.CNPJDestinatario` filled) to check them and return the sender's
// supplier code, or raise to stop (the form is released unshown); then shown modally and released.
// `origem` keeps what the form wrote into it.
ZORDA_XMLIMPORT_EXPORT void ImportaDocumentoXmlGeracao1(ui::TComponent* owner, const DocumentoParaImportar& documento,
                                                        OrigemGeracao1& origem,
                                                        const std::function<double(const PartesDocumento&)>& confere);

// Unattended multi-CT-e, generation 1 (a CT-e of version 1.04 or "2.0"): a new form reads the CT-e,
// is loaded without being shown, dated at `documento`'s dates, the category confirmed and the CT-e
// posted. The form has no unattended mode: its message boxes appear as when a user imports, and a
// check that stops it reaches the caller as a silent abort. Returns the invoice (0 when none).
ZORDA_XMLIMPORT_EXPORT double ImportaMultiCTeGeracao1(ui::TComponent* owner, const DocumentoParaImportar& documento, double categoria);

}  // namespace zorda::purchasing::xmlimport
