#pragma once
// Readers of the middleware's answers about NFS-e that need nothing but the text.

#include "edoc/zorda_edoc_export.h"

#include <QString>

namespace zorda::edoc {

// One line of an "nfse/consulta" asked with the fields nprotocolo, idintegracao, motivo, situacao,
// envemail, email, dtCancelamento, dtAutorizacao, nrps, serie and nprotcanc, in that order; the
// first line of the answer that holds anything. Fields the line does not reach stay empty; the last
// field (nprotcanc) takes the rest of the line.
struct ZORDA_EDOC_EXPORT TLinhaNFSe {
  QString protocolo, idintegracao, motivo, situacao, envemail, email, dtCancelamento, dtAutorizacao, nrps, serie,
      nprotcanc;
};
ZORDA_EDOC_EXPORT TLinhaNFSe lerLinhaNFSe(const QString& retorno, const QString& delimitador);

// The handle an "nfse/envia" answer line starts with: the text before the first delimiter, trimmed;
// empty when the line has no delimiter or nothing before it.
ZORDA_EDOC_EXPORT QString handleLinhaNFSe(const QString& linha, const QString& delimitador);

// A line reporting an RPS the middleware already holds ("EspdManNFSeJaExiste", compared in upper case): the RPS
// number between "rps(" and the next ")" and the series between "série(" and the next ")", each
// trimmed (empty when the line names none). False for any other line.
ZORDA_EDOC_EXPORT bool lerRPSExistente(const QString& linha, QString& numero, QString& serie);

// Whether a consult found the NFS-e: its answer, in upper case, does not hold "NENHUM".
ZORDA_EDOC_EXPORT bool nfseEncontradaNoRetorno(const QString& retorno);

}  // namespace zorda::edoc
