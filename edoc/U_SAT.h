#pragma once
// CF-e SAT: a point-of-sale coupon issued through a SAT device that the e-document middleware drives
// at the point of sale's own address. TSAT reads the point of sale's SAT parameters for a coupon,
// builds the CF-e as TX2 text, posts it, reads the fixed-field answers, consults and cancels, updates
// the coupon row and prints the receipt. TF_SAT ("SAT") holds the HTTP client; its one instance F_SAT
// is created by the first TSAT and freed by a TSAT's destructor.
//
// The four cookie values of the SAT connection are installation secrets (never stored in a column,
// logged or shown): environment ZORDA_EDOC_SAT_CNPJ, _GRUPO, _USUARIO, _SENHA, else the library
// settings' secrets edoc/sat_cnpj, edoc/sat_grupo, edoc/sat_usuario, edoc/sat_senha.

#include "edoc/ManagerClient.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_LeituraCupom.h"
#include "edoc/zorda_edoc_export.h"
#include "platform/data/dataset.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace zorda::edoc {

// A coupon the SAT does not know.
class ZORDA_EDOC_EXPORT TRegistroNaoEncontrado : public zorda::ui::Error {
 public:
  using zorda::ui::Error::Error;
};

class ZORDA_EDOC_EXPORT TF_SAT {
 public:
  TF_SAT();
  ManagerClient IdHTTP1;
  // One row of an open query as field lines: columns in order up to the one named FIM, nulls left out,
  // values transliterated, made one line and trimmed.
  static void GerarTags(QStringList& arquivo, const zorda::data::DataSet& Q_Tags);
  static QString ReplaceCaracteres(const QString& value);
};

extern ZORDA_EDOC_EXPORT TF_SAT* F_SAT;

class ZORDA_EDOC_EXPORT TSAT {
 public:
  TSAT(double id_cupom, TTipoConexao tipoConexao);
  explicit TSAT(double sequencialPDV);
  ~TSAT();
  TSAT(const TSAT&) = delete;
  TSAT& operator=(const TSAT&) = delete;

  TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, zorda::data::DataSet& q_Parametros, TRichEdit* mmFita);
  void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, zorda::data::DataSet& q_Parametros, TRichEdit* mmFita);
  TRetornoManager ConsultarCFeSAT();
  TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
  QString ImprimirCFE(const QString& chaveAcesso);

  QString descricao() const { return FDescricao; }
  QString chave() const { return FChave; }
  QString numeroCupom() const { return FNumeroCupom; }
  QString protocolo() const { return FProtocolo; }
  QString delimitador() const { return FDelimitador; }
  QString Stat() const { return FStat; }
  QString NomeImpressora() const { return FNomeImpressora; }
  QString Serie() const { return FSerie; }

 private:
  void criarForm();
  void configurarCliente();
  void validaExcecaoSAT(const QString& retorno);
  void atualizaCupomSAT(const QString& situacao);
  void gravaTX2SAT(const QStringList& tx2);
  QString FPortaSat, FIpSat, FSerie, FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat,
      FNumeroCupomConsulta, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
  double FSequencialPDV = 0;
};

}  // namespace zorda::edoc
