#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade (F_Titulo_Pagar_Detalhe_Modalidade), "Modalidade de Pagamento":
// one payment modality row of a payable (ZORDA_FIN.TITULO_PAGAR_MODALIDADE), edited on the page of its
// paying bank. The row is the payable editor's Q_Titulo_Modalidade; its defaults and post checks are
// the payable editor's. The bank pages are one page set described per bank (its modality list with
// the codes, the sub-page each code opens, its purpose and clearing lists) and laid out by one routine.

#include "finance/payables/zorda_payables_export.h"
#include "framework/C_DetailGrid2.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/data/query.h"
#include "platform/data/updatesql.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"

#include <QLayout>
#include <map>

class QGridLayout;
#include <vector>

namespace ora {
class Exact;
}

namespace zorda::finance::leitor {
class LeitorSerial;
}

namespace zorda::finance::payables {

using namespace zorda::ui;

class TF_Titulo_Pagar_Detalhe_Modalidade;
extern ZORDA_PAYABLES_EXPORT LibraryGlobal<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

// Round(x × 100) / 100 with a half going to the even cent: of a decimal, or of a double computed on
// the way (taken at its written digits).
ZORDA_PAYABLES_EXPORT ora::Exact ArredondaCentavos(const ora::Exact& valor);
ZORDA_PAYABLES_EXPORT double ArredondaCentavos(double valor);
// CPF (11 digits) and CNPJ (14 digits) by their check digits; other characters are ignored, a
// document of repeated digits is not valid.
ZORDA_PAYABLES_EXPORT bool CPFValido(const QString& cpf);
ZORDA_PAYABLES_EXPORT bool CNPJDigitosValidos(const QString& cnpj);

// PIX keys by the position of the key-type item (0 Telefone, 1 E-mail, 2 CPF/CNPJ, 3 Chave Aleatória,
// 4 Dados Bancários on Banrisul, -1 none).
ZORDA_PAYABLES_EXPORT int TamanhoMaximoChavePix(int tipo);
// A key typed into the key edit: false when the key is discarded; for Telefone a first digit becomes
// "+55" and that digit (the edit's text is replaced by `texto`).
ZORDA_PAYABLES_EXPORT bool AceitaTeclaChavePix(int tipo, QString& texto, QChar tecla);
// The check of leaving the key edit: the error text, empty when the key passes.
ZORDA_PAYABLES_EXPORT QString VerificaChavePix(const QString& tipoChave, const QString& chave);
// The stored key type of a key-type item and back ("01" … "05").
ZORDA_PAYABLES_EXPORT QString TipoChaveDoItem(int item);
ZORDA_PAYABLES_EXPORT int ItemDoTipoChave(const QString& tipo);

// One choice of a bank's modality list: its text and code.
struct ItemModalidade {
  QString texto;
  QString codigo;
};
// The bank pages: "BB", "SANTANDER", "BANRISUL", "BRADESCO" (older layout), "BRADESCO240", "ITAU",
// "REAL", "HSBC", "UNIBANCO", "SAFRA", "SOFISA", "CITIBANK", "SICOOB"; empty for a bank without one.
ZORDA_PAYABLES_EXPORT QString PaginaDoBanco(int banco, const QString& leiautePagfor);
// The fixed list of a page (empty for the view-driven pages).
ZORDA_PAYABLES_EXPORT const std::vector<ItemModalidade>& ListaModalidades(const QString& pagina);
// The sub-page a code opens on a page: 'C' credit, 'L' title, 'B' bar-code bill, 'T' tax, 'V' IPVA,
// 'P' PIX, 'N' keeps the current one, 0 none. The older Bradesco page answers 'C' credit, 'D' DOC, 'O'
// "Cheque OP", 'R' DDA, 'X' "Título de Terceiro".
ZORDA_PAYABLES_EXPORT char SubPaginaDoCodigo(const QString& pagina, const QString& codigo);
// Whether a code is one of the whole items of a comma list ("01, 03, 10").
ZORDA_PAYABLES_EXPORT bool CodigoNoGrupo(const QString& codigo, const QString& grupo);

class ZORDA_PAYABLES_EXPORT TF_Titulo_Pagar_Detalhe_Modalidade : public zorda::framework::TF_DetailGrid2 {
 public:
  TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner, zorda::data::DataSource* dsModalidade);
  ~TF_Titulo_Pagar_Detalhe_Modalidade() override;
  const char* className() const override { return "TF_Titulo_Pagar_Detalhe_Modalidade"; }

  // Header.
  TDBEdit* DBEditBancoModalidade;  // CODIGO_BANCO_MODALIDADE
  TSpeedButton* B_PesquisaBanco;   // "Pesquisa Banco"
  TSpeedButton* B_CadastrarBancos;  // "Cadastrar Bancos"
  TDBText* DBTextBancoModalidade;  // BANCO_MODALIDADE
  TDBEdit* DBEdit1;  // VALOR
  TSpeedButton* B_AtualizaCadForn;
  TSpeedButton* B_Leitor;
  // The bank pages (by page name) and, on each, its modality list and sub-pages.
  TPageControl* PageControlBancos;
  struct Pagina {
    QString nome;
    TTabSheet* aba = nullptr;
    QWidget* lista = nullptr;  // TDBComboBox (fixed list) or TDBLookupComboBox (view)
    TPageControl* subPaginas = nullptr;
    std::map<char, TTabSheet*> sub;
    TPanel* pnlFavorecido = nullptr;  // name
    TPanel* pnlDocumento = nullptr;   // person type and CNPJ/CPF
    TDBEdit* bancoFornecedor = nullptr;
    TSpeedButton* pesquisaBancoFornecedor = nullptr;
    std::vector<TDBEdit*> contas;  // branch, its digit, account, its digit
    TDBRadioGroup* compensacao = nullptr;
    TDBRadioGroup* finalidade = nullptr;
    TDBRadioGroup* tipoContaPix = nullptr;
    TDBRadioGroup* tipoChave = nullptr;
    TDBMemo* chave = nullptr;
    TDBMemo* qrCode = nullptr;
    TDBRadioGroup* finalidadePix = nullptr;
    TDBEdit* razaoFavorecido = nullptr;
    TDBEdit* cnpjFavorecido = nullptr;
    TDBRadioGroup* tipoPessoa = nullptr;
    // The other controls of the page and its sub-pages, by object name.
    std::map<QString, QWidget*> w;
    template <class T>
    T* ctl(const QString& nome) const {
      auto it = w.find(nome);
      return it == w.end() ? nullptr : dynamic_cast<T*>(it->second);
    }
    // The tax sub-page's panels by their key ("periodo", "parcela", "receita", "outras", "inscricao",
    // "divida", "servico", "honorario", "pagamento", "referencia", "tipodoc").
    std::map<QString, TPanel*> paineisTributo;
    TLabel* lblExercicio = nullptr;
    TDBEdit* edtExercicio = nullptr;
    TDBEdit* edtReferencia = nullptr;
    // The bar-code edit of the title (or bar-code bill) sub-pages and their "Tipo Lay-Out" radios.
    std::vector<TDBEdit*> codigosBarra;
    std::vector<TRadioGroup*> tiposLeiaute;
    // The title sub-page: its bar-code edit, "Tipo Lay-Out", payee bank, layout type and its name.
    TEdit* codBarTitulo = nullptr;
    TRadioGroup* leiauteTitulo = nullptr;
    TDBEdit* bancoTitulo = nullptr;
    TDBEdit* tipoCodBar = nullptr;
    TLabel* lblTipoCodBar = nullptr;
    // The bills-and-taxes-with-bar-code sub-page: code, the four blocks, due date, "Tipo Lay-Out".
    TDBEdit* codBarContas = nullptr;
    std::vector<TDBEdit*> blocosContas;
    TDBEdit* vencimentoContas = nullptr;
    TRadioGroup* leiauteContas = nullptr;
  };
  std::map<QString, Pagina> paginas;
  Pagina* pagina(const QString& nome);
  // The page shown, or nullptr.
  Pagina* paginaAtual();

  // The lists of the view-driven banks (parameter CODIGO_BANCO).
  zorda::data::Query Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto;
  zorda::data::DataSource DS_ModalidadePagFor{&Q_ModalidadePagFor};
  zorda::data::DataSource DS_FinalidadeDocPagto{&Q_FinalidadeDocPagto};
  zorda::data::DataSource DS_CompTipoServicoPagto{&Q_CompTipoServicoPagto};
  zorda::data::DataSource DS_FinalidadeTedPagto{&Q_FinalidadeTedPagto};

  // State.
  QString leiaute_pagfor;
  QString V_ModalidadePagamento;
  QVariant NovoCodBanco;
  // The Citibank branches and the bar-code grid's row template (code, text).
  std::vector<std::pair<QString, QString>> SQL_FilialCitiBank;
  // Unibanco's GPS payment codes, in document-type order ("Código", "Descrição", "Tipo documento").
  struct CodigoGps {
    QString codigo, descricao, tipoDocumento;
  };
  std::vector<CodigoGps> SQL_TipoDocUnb;
  QString SQL_Boleto;
  // The field grid of the title sub-pages (DESCRICAO_CAMPO, VALOR_CAMPO, NOME_CAMPO), held in memory
  // and never written to the database.
  zorda::data::MemTable Q_Grid;
  zorda::data::DataSource DS_Grid{&Q_Grid};

  // The boleto of the title sub-page: the cut of the code by the row's layout type, the grid built
  // from the row and written back, the bank's default type.
  void SetarCodBarraBoleto();
  void SetaValorCampoBoleto(bool todosCampos);
  void MontaGridCamposBoleto();
  int RetornaTipoCodBarPadrao(const QVariant& banco);
  // The title sub-page's handlers: leaving the code (the checks; refused with Abort), Enter in it,
  // leaving the layout-type edit, the type lookup.
  void CodigoBarraTituloExit(Pagina& p);
  void CodigoBarraTituloEnter(Pagina& p);
  void TipoCodBarExit(Pagina& p);
  void PesquisaTipoCodBar(Pagina& p);
  // The bills and taxes with bar code: leaving the code, leaving a block, the edit mode ("B" or "L").
  void CodigoBarraContasExit(Pagina& p);
  void BlocoContasExit(Pagina& p, TDBEdit* bloco);
  void AjustaEdicaoContasTributos(const QString& modo);
  // The payment code of the tax sub-pages (Itaú, Bradesco CNAB 240, Sicoob, Sofisa, Banrisul): its
  // parameter looked up on leaving it (lookup errors are swallowed), and the lookup dialog (F3).
  void CodigoPagamentoExit();
  void PesquisaCodigoPagamento();
  // Unibanco's GPS list: the chosen code into CODIGO_RECEITA_TRIBUTO, or its document type into TIPO_DOCUMENTO.
  void PesquisaCodigoGps(bool tipoDocumento);

  void FormShow(TComponent* Sender) override;
  void B_GravaClick(TComponent* Sender) override;
  void Grava() override;
  // Shows the page of the row's modality bank, empties V_ModalidadePagamento, reopens the view lists
  // of the view-driven banks and lays the page out.
  void MostraTabBanco();
  void AbreListasModalidadeBanco();
  // The page for the row's code: sub-page, PIX fields, clearing channel, then the party defaults.
  void AjustaTelaModalidade();
  void AjustaTelaBanrisul();
  void AjustaTelaSafra();
  void AjustaTelaSofisa();
  void AjustaTelaSicoob();
  void IniciaModalidadeBanrisul();
  void IniciaModalidadeSafra();
  void IniciaModalidadeSofisa();
  void IniciaModalidadeSicoob();
  // Banco do Brasil's code from its list (only for bank 1).
  void DefineModalidadeBrasil();
  // A choice of a fixed list (page, item position): preamble, new-row defaults, code and effects, tail,
  // layout.
  void escolheModalidade(const QString& pagina, int item);
  // Exit of the modality bank edit.
  void DBEditBancoModalidadeExit(TComponent* Sender);
  void B_PesquisaBancoClick(TComponent* Sender);
  void B_CadastrarBancosClick(TComponent* Sender);
  void B_LeitorClick(TComponent* Sender);
  // The bar-code reader of the workstation: opened from the station's row of PARAMETRO_BALANCA when
  // the editor is shown; each code read goes to the bar-code edit of the modality's bank and modality;
  // the reader labels of the pages follow the connection.
  void AbreConexaoLeitor();
  void ComDataPacketLeitorPacket(const QString& Str);
  void ComLedChange(bool conectado);
  // The bar-code edit a code read goes to for a bank and modality (nullptr: the bank has none).
  QLineEdit* CampoLeitor(int banco, const QString& modalidade) const;
  zorda::finance::leitor::LeitorSerial* ComPortLeitor = nullptr;
  void B_AtualizaCadFornClick(TComponent* Sender);
  // The PIX key checks of the whole editor (the Bradesco key edit's exit); aborts with the error.
  void DBM_chave_pixExit(TComponent* Sender);
  // The Banrisul save check.
  void VerificaPixBanrisul();
  // The supplier's key and type when the row has none.
  void ChavePixDoFornecedor();
  // The party defaults at the end of every layout pass.
  void PadroesFavorecido();
  // The older Bradesco page and the HSBC page laid out for a code (their list handlers and the
  // showing of the editor).
  void AjustaTelaBradescoAntigo(const QString& codigo);
  void AjustaTelaHsbc(const QString& codigo, bool aoMostrar);
  // The older Bradesco handlers: "Tipo DOC/TED" click and exit, "Finalidade" exit, "Hora Consulta
  // Saldo" exit of the DOC page.
  void rgTipoDocTedClick(TComponent* Sender);
  void rgTipoDocTedExit(TComponent* Sender);
  void FinalidadeBradescoExit(TComponent* Sender);
  void HoraConsultaSaldoDocExit(TComponent* Sender);
  // HSBC's "Código Pagamento INSS": exit and F3 (the lookup).
  void DBEdit11Exit(TComponent* Sender);
  void SpeedButton9Click(TComponent* Sender);
  // A "Pagamento de FGTS" box changed.
  void PagamentoFGTSClick(TComponent* Sender);

  // The supplier's bank. The rule of a page's account-page bank exit: 'A' the name, errors ignored
  // (HSBC only for a bank other than empty or 0); 'B' the name when filled, bank 1 clearing the
  // clearing house; 'C' the name or, when empty, none; 'D' as C, a bank not found shown; 'E' a bank
  // not found refused.
  static char RegraBancoFornecedor(const QString& pagina);
  void BancoContaExit(Pagina& p, TDBEdit* edit);
  // The older Bradesco DDA page: the account rule, then its boleto panel for a bank other than 237.
  void BancoDDAExit(Pagina& p, TDBEdit* edit);
  // A title page's bank: the name, then the bank's default layout type proposed for a new bank.
  void BancoTituloExit(Pagina& p);
  void PesquisaBancoFornecedor(TDBEdit* edit);
  // Citibank's branch: its name from the fixed list ("" for none), the exit and the lookup.
  QString FilialCitiBank(const QString& codigo) const;
  void FilialCitiBankExit();
  void PesquisaFilialCitiBank();
  // A click on Banrisul's or Safra's clearing house (both look at Banrisul's group): the PIX fields
  // follow a "PIX" choice, a key kept only for PIX by key, "PIX" refused for other modalities.
  void CamaraCompensacaoClick();

 private:
  zorda::data::DataSource* ds_;
  bool montandoGrid_ = false;  // the grid is being filled: nothing goes back into the row
  zorda::data::DataSet* row() const { return MainTable; }
  bool inserindo() const;
  bool editandoLinha() const;
  void criaPaginas();
  void ligaBancosFornecedor();
  void criaPagina(const QString& nome, const QString& legenda, bool lista);
  // The content of a sub-page other than the credit and PIX ones (and the older Bradesco extras).
  void criaConteudoSubPagina(Pagina& p, char letra, TTabSheet* aba, QGridLayout* g);
  void criaExtrasCredito(Pagina& p, TTabSheet* aba, QGridLayout* g);
  void criaListasView(Pagina& p, TTabSheet* aba, QGridLayout* g);
  // The layout of the tax, IPVA and title sub-pages for a code (fixed-list and view-driven pages).
  void ajustaSubPaginasTributo(Pagina& p, const QString& codigo);
  void ajustaSubPaginaTitulo(Pagina& p, const QString& codigo);
  // Show steps 4 to 6 and 11.
  void preparaSubPaginasAoMostrar();
  TDBEdit* editCampo(QWidget* pai, const QString& nome, const char* campo);
  // A radio list on a column of the row: (value, caption) items.
  TDBRadioGroup* radioCampo(QWidget* pai, const QString& nome, const QString& legenda, const char* campo,
                            const std::vector<std::pair<const char*, const char*>>& itens);
  // Leaving a payee bank edit: BANCO_CREDITO takes that bank's name; a bank not found leaves it.
  void BancoFornecedorExit(TComponent* Sender);
  QWidget* registra(Pagina& p, QWidget* w);
  // The reader's light `led` (none when null) beside its label, registered on the page.
  QLayout* luzLeitor(Pagina& p, QWidget* aba, const char* led, TLabel* rotulo);
  void mostraSubPagina(Pagina& p, char letra);
  void limpa(std::initializer_list<const char*> campos);
  void limpaBancoFornecedor();
  QVariant titulo(const char* campo) const;
  void iniciaGrupos(const QString& banco, const QString& credito, const QString& tituloGrupo, const QString& imposto,
                    const QString& listaCredito, const QString& tedDoc);
};

}  // namespace zorda::finance::payables
