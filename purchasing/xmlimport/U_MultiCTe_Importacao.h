#pragma once
// "Resolve" of the freight platform, its second phase: every authorised CT-e of the load, once per
// access key, recorded among the keys the company knows and imported as an inbound invoice by the
// supplier-XML import forms driven unseen (generation 3 for the layouts 3.00 and 4.00, generation 2
// for any other); each order's outcome in its CTE_LOG_ERROS. The freight platform's screen, in the
// transport integrations below this library, runs it through the phase this unit registers there
// while the library is loaded (transport/integrations/ImportacaoCTeMultiCTe.h).

#include "platform/data/connection.h"
#include "platform/data/dataset.h"
#include "platform/data/query.h"
#include "platform/ui/component.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"
#include "transport/integrations/ImportacaoCTeMultiCTe.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>

namespace zorda::purchasing::xmlimport {

class ImportacaoNaoAssistida;

class ZORDA_XMLIMPORT_EXPORT TMultiCTeImportacao {
 public:
  TMultiCTeImportacao(zorda::ui::TComponent* owner, zorda::data::Connection* database, transport::integrations::LogImportacaoMultiCTe exibirLog);

  // `GravaLogErroMultiCTE`: CTE_LOG_ERROS of every ITEM_MULTICTE row of the order protocol (an empty
  // text clears it). Database errors reach the caller.
  void GravaLogErroMultiCTE(qint64 protocolo, const QString& mensagem);
  // `NotificarErroMultiCTE`: the application's exception hook while an import runs; the message goes to
  // the rows of the order protocol being imported (outside an import, to none).
  void NotificarErroMultiCTE(zorda::ui::TComponent* sender, const std::exception& e);
  // `VersaoXML`: the `versao` of the CT-e processing document's root, read by the supplier-document
  // reader (no DTD, size and nesting limits); a document it refuses raises its message.
  QString VersaoXML(const QStringList& documento, const QString& especie);

  // `ImportaXmlMultiCTE` for the invoice row `linha` of the screen (its ITEM_MULTICTE row, order
  // protocol and CT-e emission date), with the parameters `Q_ParametroMultiCte` holds open. A missing
  // XML, a document the first stage refuses and every failure of the import forms raise their text.
  void ImportaXmlMultiCTE(const QVariant& CodigoEmpresa, const QString& ChaveAcesso, const QString& nNF,
                          const zorda::data::DataSet& linha);

  // The second phase on the screen's invoice rows; `codigoEmpresa` is the load's company. Returns
  // normally also when a precondition ended it. Its generation-3 imports are one unattended run (one
  // import form, each CT-e's values reset on it).
  void FaseDois(zorda::data::DataSet& notas, double codigoEmpresa);

  zorda::data::Query Q_ParametroMultiCte;
  zorda::data::Query Q_ParametrosEDoc;
  double id_categoria_MultiCTe = 0;

 private:
  zorda::ui::TComponent* m_owner;
  zorda::data::Connection* m_database;
  transport::integrations::LogImportacaoMultiCTe m_log;
  qint64 m_protocoloEmImportacao = 0;
  ImportacaoNaoAssistida* m_corrida = nullptr;  // FaseDois's run, while it lasts
};

}  // namespace zorda::purchasing::xmlimport
