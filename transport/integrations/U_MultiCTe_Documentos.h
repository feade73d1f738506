#pragma once
// The carrier's documents of a load at the freight platform: the CT-e of every order and the load's
// MDF-e fetched from the platform's CT-e and MDF-e services and stored in the platform tables (one
// UPDATE of exactly the document's columns per item), and their stored PDF files written out for
// viewing and printing.

#include "platform/data/connection.h"
#include "transport/integrations/U_MultiCTe_API.h"
#include "transport/integrations/U_MultiCTe_Respostas.h"

#include <QDate>
#include <QString>

namespace zorda::transport::integrations {

// The document kinds of the viewing and printing.
enum class TipoDocumentoMultiCTe { CTe = 0, MDFe = 1 };

class TMultiCTeDocumentos {
 public:
  TMultiCTeDocumentos(TMultiCTeAPI& api, zorda::data::Connection* database, TMultiCTeAPI::Log exibirLog);

  // `BuscaCTesPorCarga`: every document of the load (`Todos`), from 0, at most `limite` (the load's
  // invoice rows). A reply outside 0 to 299 is logged pending and raised as EMultiCTe; on success the
  // reply (it carries the files) stays out of the log. The entries present are read, at most
  // `NumeroTotalDeRegistro` of them; each fills the ITEM_MULTICTE rows whose PROTOCOLO_INTEGRACAO is
  // its first order protocol (none: nothing). An entry without its situation leaves CTE_SITUACAO
  // empty. A date in neither of the platform's forms raises EMultiCTe.
  void BuscaCTesPorCarga(double sequencialRomaneio, qint64 protocolo, int limite);
  // `BuscaMDFesPorCarga`: the same with the MDF-e service (`PDF`); each entry fills the MDF-e columns
  // of every ROMANEIO_MULTICTE row of the load's protocol (several MDF-e: the last one's remain).
  void BuscaMDFesPorCarga(double sequencialRomaneio, qint64 protocolo, int limite);

  // `GeraArquivoPDF`: the document's stored PDF written to the private temporary folder as
  // "CTe_<number>.PDF" or "MDFe_<number>.PDF"; its path, or "" when the document is not found or
  // holds no PDF. A file that cannot be written raises "Falha ao gravar o arquivo PDF. " + why.
  QString GeraArquivoPDF(double idDocumento, TipoDocumentoMultiCTe tipo);

 private:
  TMultiCTeAPI& m_api;
  zorda::data::Connection* m_database;
  TMultiCTeAPI::Log m_log;
};

}  // namespace zorda::transport::integrations
