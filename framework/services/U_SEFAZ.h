#pragma once
// "Consulta Cadastro": the taxpayer-registry consultation through the e-document middleware's
// GET /ManagerAPIWeb/nfe/conscad, with a one-day cache in ZORDA.CACHE_CADASTRO.
//
// ConsultaCNPJ results: 0 registered and enabled, 1 registered and not enabled, -1 the registry answered
// that there is no registered taxpayer, 9 the consultation could not be made (no middleware settings for
// the company, transport failure, time-out, HTTP error, middleware error text, cache failure, an answer
// without a usable status or a "112" without any registration). 9 is never a registered client.

#include "framework/services/U_CEP.h"
#include "framework/services/zorda_services_export.h"
#include "platform/ui/controls.h"

#include <QPointer>

namespace zorda::framework::services {

using namespace zorda::ui;

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

struct ZORDA_SERVICES_EXPORT TXMLCadastro {
  QString XML;
  QString SituacaoRetorno;   // cStat
  QString MotivoRetorno;     // xMotivo or the error text
  QString SituacaoCadastro;  // cSit, "1" enabled
  QString Nome;
  QString Fantasia;
  QString CNPJ;
  QString IE;
  QString Endereco;
  QString Numero;
  QString Bairro;
  QString Cidade;
  QString CEP;  // "99999-999" once accepted
  QString UF;
  QString RegimeApuracao;
  QString CNAE;
};

class ZORDA_SERVICES_EXPORT TF_SEFAZ : public TForm {
 public:
  explicit TF_SEFAZ(TComponent* owner);
  const char* className() const override { return "TF_SEFAZ"; }

  int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
  int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);
  void Inicializa(double CodigoEmpresa);
  QString NomeDocumento() const;
  static bool FindString(const QString& sSubString, const QString& sString);
  static QString GetValueTag(const QString& sTag, const QString& sXML);

  TXMLCadastro XMLCadastro;

  double _CodigoEmpresa = 0;
  TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
  QString _Documento;
  int _Resultado = -1;
  QPointer<TF_CEP> _F_CEP;  // owned by the application, which may free it first
  int v_Height = 0;

  TComboBox* cmbUF;
  TLabel* LTipoDocumento;
  TEdit* edDocumento;
  TButton* cxButton1;
  TLabel* LProgresso;
  TPanel* Panel1;
  TLabel* L_nome;
  TRadioButton* R_endereco1;
  TRadioButton* R_endereco2;
  TLabel* L_cep;
  TButton* b_confirmar;

  void FormShow(TComponent* Sender) override;
  void FormDestroy(TComponent* Sender) override;
  void cxButton1Click(TComponent* Sender);
  void b_confirmarClick(TComponent* Sender);

 private:
  struct Fetch {
    TXMLCadastro answer;
    bool failed = false;  // the consultation was not made (see the header's result 9)
  };
  Fetch fetchAnswer(const QString& CNPJ, const QString& UF);
  void parseAnswer(const QString& body, TXMLCadastro& out);
  void readBlock(const QString& block, TXMLCadastro& out, bool address);
  QString cityOf(const QString& block, const QString& uf);
  void progress(const QString& text);
  void showAddress();
};

extern ZORDA_SERVICES_EXPORT LibraryGlobal<TF_SEFAZ> F_SEFAZ;

// The answer is the middleware's own error text, not the registry's.
ZORDA_SERVICES_EXPORT bool erroDoMiddleware(const QString& body);

// Text values of the middleware's answers come URL-encoded ("encode: true").
ZORDA_SERVICES_EXPORT QString decodeValue(const QString& text);

}  // namespace zorda::framework::services
