#pragma once
// TF_Dados_XML_Novo / F_Dados_XML_Novo, "Dados XML": where a supplier document enters the import. An
// NF-e comes by its access key from the e-document middleware; a CT-e from one file or from a folder
// searched for its key, with a backup folder that receives the file once its invoice is saved. The
// document's layout version decides the import form: NF-e 3.10 and CT-e 2.00 the generation-2 form,
// NF-e 4.00 and CT-e 3.00/4.00 the generation-3 form.
//
// One instance lives as long as the inbound invoice list, which creates it with itself as owner;
// ImportaXML opens it for a company, and the generation-2 save moves a folder import's file through
// moverXML.

#include "framework/C_Form5.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "purchasing/xmlimport/ConexaoEDocImportacao.h"
#include "purchasing/xmlimport/RetornoDocumentoXml.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace zorda::purchasing::xmlimport {

class TF_Dados_XML_Novo;
extern ZORDA_XMLIMPORT_EXPORT ui::LibraryGlobal<TF_Dados_XML_Novo> F_Dados_XML_Novo;

// The preference key of the dialog's folders, under the user's own settings.
inline constexpr const char* ChavePreferenciasXML = "Software\\Norvalis\\preferencias\\NotaEntradaImportacaoXML";

class ZORDA_XMLIMPORT_EXPORT TF_Dados_XML_Novo : public framework::TF_Single_Form5 {
 public:
  explicit TF_Dados_XML_Novo(ui::TComponent* owner);
  ~TF_Dados_XML_Novo() override;
  const char* className() const override { return "TF_Dados_XML_Novo"; }

  // ---- controls
  ui::TSpeedButton* B_Importa;
  ui::TMenuItem* Importar1;
  ui::TLabel *lblTipoDocumento, *lblTipoImportacao, *lblComando, *lblChaveAcesso, *lblCaminhoBackup;
  ui::TRadioGroup *RGPTIPO, *RGTipoImportacao;
  ui::TEdit *edt_ChaveAcesso, *edtChaveAcesso, *edtCaminhoBackup;
  ui::TSpeedButton *b_arquivo, *btnImportacaoPasta, *btnCaminhoBackup;
  data::Query Q_ParametrosEDoc, Q_ConsultaNota, Q_CNPJDestinatario, Q_Fornecedor;

  // ---- public state
  QVariant codEmpresa;
  // Set by an owner that imports CT-e only: the kind is fixed to CT-e.
  bool FNotaEntradaNovo = false;
  QString Erro() const { return FErro; }
  QString MsgErro() const { return FMsgErro; }
  QString CNPJDestinatario() const { return FCNPJDestinatario; }
  void SetErro(const QString& valor) { FErro = valor; }
  void SetMsgErro(const QString& valor) { FMsgErro = valor; }
  void SetCNPJDestinatario(const QString& valor) { FCNPJDestinatario = valor; }

  // The middleware settings of the company checked in order (each missing one raises its message),
  // the connection configured, then the dialog shown modally.
  void ImportaXML(ui::TComponent* Sender, const QVariant& CodigoEmpresa);
  // The import: the input checked, the document obtained, its generation's form created, checked and
  // shown. Every refusal shows its message and ends the click silently.
  void B_ImportaClick(ui::TComponent* Sender);
  void Importar1Click(ui::TComponent* Sender) { B_ImportaClick(B_Importa); }

  void rdgTipoDocumentoClick(ui::TComponent* Sender);
  void RGTipoImportacaoClick(ui::TComponent* Sender);
  void b_arquivoClick(ui::TComponent* Sender);
  void btnImportacaoPastaClick(ui::TComponent* Sender);
  void btnCaminhoBackupClick(ui::TComponent* Sender);
  void edt_ChaveAcessoExit(ui::TComponent* Sender);
  void edtCaminhoBackupExit(ui::TComponent* Sender);

  void FormCreate(ui::TComponent* Sender) override;
  void FormShow(ui::TComponent* Sender) override;
  void FormKeyDown(ui::TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) override;

  // The layout version of a document: a CT-e's read through the supplier-document reader (a refusal
  // of the reader raises its message), an NF-e's by the text's versao="..." markers.
  QString retornaVersao(const QByteArray& sfile, const QString& retorno);
  // A middleware error answer raises: the not-found text (also shown as a warning) or what follows the
  // answer's second delimiter.
  void verificaRetornoXML(const QString& retorno);
  // The import form of a CT-e's generation, loaded, read and shown.
  void inicializaDePara(const QByteArray& sXML, const QString& sEspecie);
  // The file of the last folder import moved into the backup folder (CT-e, folder mode only): its bytes
  // copied unchanged, the original deleted once the copy is complete.
  void moverXML();
  // Accented letters and signs replaced or removed, in the system's order; the result trimmed.
  static QString retiraCaracteres(const QString& retorno);
  // The user's preference values "caminho" and "caminhoBackup".
  static void salvarRegistro(const QString& dir, const QString& campo);
  static QString carregarRegistro(const QString& campo);

  bool modoDesenvolvedor() const { return vAtivaModoDesenvolvedor; }
  bool modoPasta() const;
  bool tipoCTe() const;

 private:
  void mostraControlesPasta(bool mostra);
  void preencheCaminhosPreferencias();
  // The document of an NF-e key, through the middleware (or a file in developer mode).
  QByteArray documentoNFe(const QString& chave);
  // Creates the form of the generation and runs the dispatch; the NF-e's checks when `nfe`.
  void importaDocumento(const QByteArray& xml, const QString& versao, bool nfe, const QString& chave,
                        const QString& origem);
  double confereNFe(const QString& chave, const QString& cnpjEmitente, const QString& cnpjDestinatario);

  QString ServerURL, delimitador, xml_grupo, cnpjEmpresa, UfEmpresa;
  QString AmbienteNFe;
  bool vAtivaModoDesenvolvedor = false;
  // Set once the created form's checks begin: their refusals are not the fetch's errors.
  bool conferindo_ = false;
  QString CaminhoChaveAcesso, CaminhoChaveAcessoBackup, arquivoMovido_;
  QByteArray sXML;
  std::unique_ptr<ConexaoEDocImportacao> conexao_;
  QString FErro, FMsgErro, FCNPJDestinatario;
};

}  // namespace zorda::purchasing::xmlimport
