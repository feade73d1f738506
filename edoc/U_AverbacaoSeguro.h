#pragma once
// Cargo-insurance endorsement of CT-e: what is sent for one CT-e, the reading of the service's
// answer, and the report of one CT-e (its endorsement or the endorsement's cancellation).

#include "edoc/zorda_edoc_export.h"

#include <QString>

namespace zorda::edoc {

struct ZORDA_EDOC_EXPORT TEnvioAverbacao {
  bool utilizaWebService = false;
  QString usuario, senha, codAtm, xmlCte, xmlCteCancel;
  int retorno = -1;  // 1 the insurer takes reports through the service, 0 it does not, -1 no insurance row
};

enum class TTipoRetorno { trAverbado, trErroAverbacao, trTeste, trNaoUtilizaWebService, trNaoPossuiSeguradora };

struct ZORDA_EDOC_EXPORT TXMLAverbacao {
  QString XML;
  QString NumDoc, SerieDoc, FilialDoc, CNPJEmissor, DataAverbacao, HoraAverbacao, ProtocoloAverbacao, CodigoErro, ValorEnviado,
      ValorEsperado, Limite, DescCompletaErro;
  TTipoRetorno tipoRetorno = TTipoRetorno::trNaoPossuiSeguradora;
};

// The insurance of a normal CT-e whose cargo its issuer insures, with the insurer's login (read anew
// for every call, never kept).
ZORDA_EDOC_EXPORT TEnvioAverbacao lerDadosAverbacao(double id_cte);
// Reads an answer of averbaCTe20; text that is no XML reads as an error without fields.
ZORDA_EDOC_EXPORT TXMLAverbacao lerRetornoAverbacao(const QString& retorno);
// Reports one CT-e; service faults and transport errors reach the caller.
ZORDA_EDOC_EXPORT TXMLAverbacao enviarAverbacaoCTe(bool cancelamento, double id_cte);

}  // namespace zorda::edoc
