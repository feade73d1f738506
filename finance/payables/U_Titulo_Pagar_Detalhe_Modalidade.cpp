/*
 * Edits one payment-modality row of a payable title, on a tab page for the row's bank and, inside
 * it, the sub-page that the row's payment code calls for. The constructor builds all pages from
 * one table; MostraTabBanco then picks the page from the bank code and leiaute_pagfor, and
 * AjustaTelaModalidade arranges it. A fixed list passes through escolheModalidade first, while a
 * view-driven list goes straight to the layout step. Layout functions also write columns of the
 * shared row, so they test for insert or edit state. leiaute_pagfor must be loaded before a page
 * is chosen. Saving ends in Grava, which checks the PIX rules first.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "finance/leitor/LeitorSerial.h"
#include "finance/payables/U_Banco.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Titulo_Pagar_Detalhe_Modalidade> F_Titulo_Pagar_Detalhe_Modalidade;

namespace {

// Decodes a literal as UTF-8, which the accented captions need. QLatin1String, used for column and
// control names, fits only plain ASCII: it would show "Itaú" with two wrong characters in place of
// the accented letter.
QString texto(const char* s) { return QString::fromUtf8(s); }

// Null while the library data module does not exist. The member queries take this connection once,
// in the constructor, whereas consulta asks for it again with each query it makes.
zorda::data::Connection* base() { return DataModule_Library ? &DataModule_Library->Database1 : nullptr; }

// Returns a closed query that belongs to the caller, who binds the parameters and then opens or
// executes it. The query is destroyed with the unique_ptr, so its values have to be read before
// that goes out of scope.
std::unique_ptr<zorda::data::Query> consulta(const QString& sql) {
  auto q = std::make_unique<zorda::data::Query>();
  q->setConnection(base());
  q->sql().setText(sql);
  return q;
}

// One row of the page table. nome is more than a label: it is the key of paginas, the argument of
// ListaModalidades and SubPaginaDoCodigo, the suffix of control names and the text that the bank
// branches compare with, so renaming a page means changing all of these together.
struct DefPagina {
  const char* nome;
  const char* legenda;
  const char* lista;  // the modality list's control name
  // True: the list is a lookup on Q_ModalidadePagFor bound to the code column itself. False: it is
  // a fixed list bound to the description, and escolheModalidade works out the code from the
  // chosen item's position.
  bool view;
  // One character for each sub-page, in tab order. A letter that legendaSubPagina does not know
  // gets an empty caption, and a 'P' also needs an entry in nomesPix.
  const char* letras;  // its sub-pages
};
// Table order is the order in which the tabs are created. Two rows carry the caption "Bradesco",
// so pages are told apart by nome; PaginaDoBanco receives the layout as well as the bank code to
// choose between pages. Example: "CLBT" on SICOOB makes the credit, title, bar-code and tax
// sub-pages, and no PIX tab.
constexpr DefPagina kPaginas[] = {
    {"BB", "Banco do Brasil", "dbFormaLancamento", false, "CLT"},
    {"SANTANDER", "Santander", "dbFormaLancamentoSantander", false, "CLBTV"},
    {"BANRISUL", "Banrisul", "cmbBanrisulModalidade", true, "CLBT"},
    {"BRADESCO", "Bradesco", "DBComboBox1", false, "CDOXR"},
    {"BRADESCO240", "Bradesco", "DBCBFormaLancamentoBradesco", false, "CLBTVP"},
    {"ITAU", "Itaú", "dbFormaLancamentoItau", false, "CLTVP"},
    {"REAL", "Banco Real", "dbFormaLancamentoReal", false, "CLBTV"},
    {"HSBC", "HSBC", "DBComboBox2", false, "CL"},
    {"UNIBANCO", "Unibanco", "dbFormaLancamentoUnb", false, "CLT"},
    {"SAFRA", "Safra", "cmbSafraModalidade", true, "CL"},
    {"SOFISA", "Sofisa", "cmbSofisaModalidade", true, "CLBTP"},
    {"CITIBANK", "CitiBank", "dbFormaLancamentoCtb", false, "CL"},
    {"SICOOB", "SICOOB", "DBLkC_ModalidadeSicoob", true, "CLBT"}};

// These are starting captions. AjustaTelaModalidade replaces them on the SANTANDER page with the
// chosen modality's text, and AjustaTelaSafra replaces those of its credit and title tabs.
QString legendaSubPagina(char l) {
  switch (l) {
    case 'C': return texto("Crédito em Conta Corrente");
    case 'L': return texto("Liquidação de Títulos em Carteira de Cobrança");
    case 'B': return texto("Contas e Tributos com Código de Barras");
    case 'T': return QStringLiteral("Tributo");
    case 'V': return QStringLiteral("Ipva");
    case 'P': return QStringLiteral("Pix");
    case 'D': return QStringLiteral("DOC - Documento de Ordem de Crédito");
    case 'O': return QStringLiteral("Cheque OP");
    case 'X': return texto("Título de Terceiro");
    case 'R': return texto("Rastreamento de Títulos (DDA)");
    default: return QString();
  }
}

// The PIX controls of the pages that have a PIX sub-page: key type, key, QR code, account type, purpose.
struct NomesPix {
  const char *tipoChave, *chave, *qrCode, *tipoConta, *finalidade;
};
// Built on the first call and kept from then on. criaPagina reads it with at(), which throws for a
// missing key, so a page with 'P' among its letters must have an entry here. BANRISUL has none
// because its PIX controls sit on the credit sub-page and are named there.
const std::map<QString, NomesPix>& nomesPix() {
  static const std::map<QString, NomesPix> m{
      {"ITAU", {"cxTipoChave", "memoChave", "memoQRCode", "rgTipoConta", "cxDBRG_itau_pix"}},
      {"BRADESCO240", {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", "cxDBRG_tipo_conta", "cxDBRG_tipo_do_pagamento"}},
      {"SOFISA", {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "edt_sofisa_pix_qrcode", "ckb_Sofisa_tipo_conta_pix",
                  "ckb_sofisa_tipo_do_pagamento"}}};
  return m;
}

// Purpose lists (value, caption) of the credit and PIX sub-pages that the layout reaches.
std::vector<std::pair<const char*, const char*>> finalidades(const QString& pagina) {
  if (pagina == u"BB")
    return {{"20", "Pagamento Fornecedor"}, {"30", "Pagamento Salários"}, {"50", "Pagamento Sinistros Segurados"},
            {"60", "Pagamento Despesas Viajante em Trânsito"}, {"70", "Pagamento Autorizado"}, {"75", "Pagamento Credenciados"},
            {"80", "Pagto Representantes/Vendedores Autorizados"}, {"90", "Pagamento Benefícios"}, {"98", "Pagamento Diversos"},
            {"22", "Pagamento de Contas, Tributos e Impostos"}};
  // The two pages share this list except for a few captions and value 30, which only REAL has. The
  // list is put together in three steps so that 30 lands between 29 and 50; appending it at the
  // end would change the order of the radio items.
  if (pagina == u"REAL" || pagina == u"SANTANDER") {
    const bool santander = pagina == u"SANTANDER";
    std::vector<std::pair<const char*, const char*>> l{
        {"03", "Bloqueto Eletrônico"}, {"10", "Pagamento Dividendos"},
        {"14", santander ? "Consulta de Tributos a Pagar" : "Consulta de Tributos a pagar"}, {"20", "Pagamento Fornecedor"},
        {"22", "Pagamento de Contas, Tributos e Impostos"}, {"29", "Alegação do Sacado"}};
    if (!santander)
      l.push_back({"30", "Pagamento Salários"});
    for (const auto& i : std::initializer_list<std::pair<const char*, const char*>>{
             {"50", "Pagamento Sinistros Segurados"}, {"60", "Pagamento Despesas Viajante em Trânsito"}, {"70", "Pagamento Autorizado"},
             {"75", "Pagamento Credenciados"},
             {"80", santander ? "Pagamento Representantes/Vendedores " : "Pagamento Representantes/Vendedores Autorizados"},
             {"90", "Pagamento Benefícios"}, {"98", "Pagamentos Diversos"}})
      l.push_back(i);
    return l;
  }
  if (pagina == u"UNIBANCO")
    return {{"1", "Pagamento Salários"}, {"2", "Pagamento de Fornecedores"}, {"3", "Pagamento de Terceiros"}, {"4", "Seviços"},
            {"7", "Ordem de Pagamento"}, {"8", "Cheque Administrativo"}};
  if (pagina == u"HSBC")
    return {{"10", "Pagamento de Dividendos"}, {"20", "Pagamento de Fornecedores"}, {"22", "Paramento de Tributos de Impostos"},
            {"34", "Pagamento de Empréstimos"}, {"36", "Pagamento de Comissões"}, {"40", "Pagamento de Lojistas "},
            {"60", "Pagamento Despesas Viajante em Trânsito"}, {"61", "Pag. Adiantamento/Acerto despesa de Viagens"},
            {"62", "Reembolso de Despesas"}, {"70", "Reembolso Autorizado"},
            {"90", "Pagamento de Benefícios (Complementação Aposentaria/Pensão)"}, {"91", "Pagamento Assistência Médica/Odontológica"},
            {"92", "Pagamento PIS/PASEP"}, {"95", "Pagamento da Guia da Previdência Social"}, {"30", "Pagamento Salário"},
            {"31", "Pagamento Adiantamento Salário"}, {"32", "Pagamento Décimo Terceiro"}, {"33", "Pagamento de Férias"},
            {"39", "Pagamento Aposentadoria/Outras"}};
  if (pagina == u"ITAU")
    return {{"10", "Dividendos"}, {"15", "Debêntures "}, {"20", "Fornecedores"}, {"22", "Tributos"}, {"30", "Salários"},
            {"40", "Fundos De Investimentos"}, {"50", "Sinistros De Seguros"}, {"60", "Despesas Viajante Em Trânsito"},
            {"80", "Representantes Autorizados"}, {"90", "Benefícios"}, {"98", "Diversos"}};
  // SOFISA uses this list on its PIX sub-page alone, because criaPagina makes no purpose radio on
  // the credit sub-page of a view-driven page. BRADESCO240 uses it on both.
  if (pagina == u"BRADESCO240" || pagina == u"SOFISA")
    return {{"01", " Crédito em Conta"}, {"02", "Pagamento de Aluguel/Condomínio"}, {"03", "Pagamento de Duplicata/Títulos"},
            {"04", "Pagamento de Dividendos"}, {"05", "Pagamento de Mensalidade Escolar"}, {"06", "Pagamento de Salários"},
            {"07", "Pagamento a Fornecedores"}, {"08", "Operações de Câmbios/Fundos/Bolsa de Valores"},
            {"09", "Repasse de Arrecadação/Pagamento de Tributos"}, {"10", "Transferência Internacional em Real"}, {"11", "DOC para Poupança"},
            {"12", "DOC para Depósito Judicial"}, {"13", "Outros"}, {"16", "Pagamento de bolsa auxílio"}, {"17", "Remuneração à cooperado"},
            {"18", "Pagamento de honorários"}, {"19", "Pagamento de prebenda (Remuneração a padres e sacerdotes)"}};
  // An empty list tells criaPagina to make no credit purpose radio, which leaves p.finalidade null
  // for that page.
  return {};
}

// Values and captions of CODIGO_COMPENSACAO. The values are text whose leading zeros count, and
// the layout code writes them as literals: AjustaTelaBanrisul stores 700, 018 or 009,
// AjustaTelaSafra 01, 02 or 03, and SOFISA and SICOOB use the default pair at the end. A value
// changed here must be changed there too, or the radio has no item for what the row holds.
std::vector<std::pair<const char*, const char*>> compensacoes(const QString& pagina) {
  if (pagina == u"BANRISUL")
    return {{"700", "DOC"}, {"018", "TED"}, {"009", "PIX"}};
  if (pagina == u"SANTANDER")
    return {{"018", "TED CIP"}, {"810", "TED STR"}, {"700", "DOC"}, {"888", "TED CIP ou STR"}};
  if (pagina == u"UNIBANCO")
    return {{"5", "DOC"}, {"7", "TED"}, {"8", "TED Especial"}};
  if (pagina == u"SAFRA")
    return {{"01", "DOC"}, {"02", "TED"}, {"03", "CC"}};
  return {{"700", "DOC"}, {"018", "TED"}};
}

}  // namespace

// Builds the screen without a form resource: grid columns, header, page control, queries, pages,
// in-memory lists and, last, the events. PageControlBancos must exist before criaPaginas, because
// each page is created as its child. Every data-bound control made here and in criaPagina shares
// the one data source passed in, so an edit on any page changes the same row.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(TComponent* owner, zorda::data::DataSource* ds)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade")), ds_(ds) {
  setCaption(QStringLiteral("Modalidade de Pagamento"));
  // The field grid: one row per cut column; only the value is typed, around every scroll and after
  // every post it goes back into the row, and no row is added by hand.
  Q_Grid.addField(zorda::data::FieldType::String, QStringLiteral("DESCRICAO_CAMPO"), 100);
  Q_Grid.addField(zorda::data::FieldType::String, QStringLiteral("VALOR_CAMPO"), 100);
  Q_Grid.addField(zorda::data::FieldType::String, QStringLiteral("NOME_CAMPO"), 30).setVisible(false);
  Q_Grid.beforeScroll = [this](zorda::data::DataSet&) { SetaValorCampoBoleto(false); };
  Q_Grid.afterScroll = [this](zorda::data::DataSet&) { SetaValorCampoBoleto(false); };
  Q_Grid.afterPost = [this](zorda::data::DataSet&) { SetaValorCampoBoleto(false); };
  auto* layout = new QVBoxLayout(ClientArea);
  auto* cab = new QHBoxLayout;
  auto edit = [this](QWidget* pai, const QString& nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, nome);
    e->setDataSource(ds_);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  cab->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblBanco"), QStringLiteral("Banco")));
  DBEditBancoModalidade = edit(ClientArea, QStringLiteral("DBEditBancoModalidade"), "CODIGO_BANCO_MODALIDADE");
  cab->addWidget(DBEditBancoModalidade);
  B_PesquisaBanco = new TSpeedButton(this, ClientArea, QStringLiteral("B_PesquisaBanco"), QStringLiteral("Pesquisa Banco"));
  B_CadastrarBancos = new TSpeedButton(this, ClientArea, QStringLiteral("B_CadastrarBancos"), QStringLiteral("Cadastrar Bancos"));
  DBTextBancoModalidade = new TDBText(this, ClientArea, QStringLiteral("DBTextBancoModalidade"));
  DBTextBancoModalidade->setDataSource(ds_);
  DBTextBancoModalidade->setDataField(QStringLiteral("BANCO_MODALIDADE"));
  cab->addWidget(B_PesquisaBanco);
  cab->addWidget(B_CadastrarBancos);
  cab->addWidget(DBTextBancoModalidade);
  cab->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblValor"), QStringLiteral("Valor")));
  DBEdit1 = edit(ClientArea, QStringLiteral("DBEdit1"), "VALOR");
  cab->addWidget(DBEdit1);
  B_AtualizaCadForn = new TSpeedButton(this, ClientArea, QStringLiteral("B_AtualizaCadForn"), QStringLiteral("&Atualizar Fornecedor"));
  B_AtualizaCadForn->setToolTip(texto("Atualizar dados de conta corrente no cadastro do fornecedor"));
  B_Leitor = new TSpeedButton(this, ClientArea, QStringLiteral("B_Leitor"), QStringLiteral("&Leitor"));
  B_Leitor->setToolTip(texto("Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"));
  cab->addWidget(B_AtualizaCadForn);
  cab->addWidget(B_Leitor);
  layout->addLayout(cab);
  PageControlBancos = new TPageControl(this, ClientArea, QStringLiteral("PageControlBancos"));
  layout->addWidget(PageControlBancos);

  // All four queries name their parameter CODIGO_BANCO, which lets AbreListasModalidadeBanco
  // rebind and reopen them in one loop. They stay closed here because the bank is not known yet.
  for (zorda::data::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto})
    q->setConnection(base());
  Q_ModalidadePagFor.sql().setText(QStringLiteral(
      "SELECT MODALIDADE_PAGAMENTO, DESCRICAO_MODALIDADE, CODIGO_BANCO, TIPO, EVIAR_OBSERVACAO FROM ZORDA_FIN.V_DESCRICAO_MODALIDADE_PAGTO"
      " WHERE CODIGO_BANCO = :CODIGO_BANCO ORDER BY DESCRICAO_MODALIDADE"));
  Q_FinalidadeDocPagto.sql().setText(QStringLiteral(
      "SELECT FINALIDADE_DOC, DESCRICAO_FINALIDADE_DOC, CODIGO_BANCO FROM ZORDA_FIN.V_FINALIDADE_DOC_PAGTO WHERE CODIGO_BANCO = :CODIGO_BANCO"));
  Q_CompTipoServicoPagto.sql().setText(QStringLiteral(
      "SELECT COMP_TIPO_SERVICO, DESCRICAO_COMP_TIPO_SERVICO, CODIGO_BANCO FROM ZORDA_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE CODIGO_BANCO = :CODIGO_BANCO"));
  Q_FinalidadeTedPagto.sql().setText(QStringLiteral(
      "SELECT FINALIDADE_TED, DESCRICAO_FINALIDADE_TED, CODIGO_BANCO FROM ZORDA_FIN.V_FINALIDADE_TED_PAGTO WHERE CODIGO_BANCO = :CODIGO_BANCO"));
  criaPaginas();

  // The in-memory lists: the Citibank branches and the template of a bar-code field row.
  SQL_FilialCitiBank = {{"001", texto("SÃO PAULO")},    {"003", QStringLiteral("RIO DE JANEIRO")}, {"004", QStringLiteral("CAMPINAS")},
                        {"006", QStringLiteral("RECIFE")}, {"007", QStringLiteral("SALVADOR")},       {"008", QStringLiteral("BRASILIA")},
                        {"009", QStringLiteral("BELO HORIZONTE")}, {"010", QStringLiteral("CURITUBA")}, {"011", QStringLiteral("PORTO ALEGRE")},
                        {"016", texto("RIBEIRÃO PRETO")}, {"021", QStringLiteral("CAMPO GRANDE")}};
  // Unibanco's GPS payment codes by document type: 1 DEBCAD, 2 reference, 3 CNPJ, 6 CEI, 7 NIT/PIS/PASEP,
  // 8 NB, 9 collection title number.
  {
    // Each string is split at single spaces into one entry per code. The space that ends the first
    // part of the "3" list is needed: adjacent literals are joined, and without it 5088 and 5096
    // would become one code. A doubled or trailing space would add an empty entry.
    const std::pair<const char*, const char*> porTipo[] = {
        {"1", "1201 3204 4006 6440"},
        {"2", "6009 6106 6203 6300 8001 8109 8133 8141 8150 8168 8176 8206 8257"},
        {"3", "2003 2011 2020 2100 2119 2305 2402 2437 2445 2500 2607 2615 2631 2640 2909 2917 3000 4103 4316 5037 5045 5053 5061 5088 "
              "5096 5100 5118 5126 5134 6408"},
        {"6", "2208 2216 2321 2429 2658 2682 2704 2712 2801 2810 3107 6432"},
        {"7", "1007 1104 1120 1147 1406 1457 1503 1554 1600 1651 1708 6467"},
        {"8", "6459 9008 9016"},
        {"9", "4200 4308"}};
    const std::pair<const char*, const char*> descricoes[] = {
        {"1007", "Contribuinte Individual - Recolhimento Mensal - NIT/PIS/PASEP"},
        {"2100", "Empresas em Geral CNPJ"},
        {"2631", "Contribuição retida sobre a NF/Fatura da Empresa Prestadora de Serviço CNPJ"}};
    for (const auto& [tipo, codigos] : porTipo)
      for (const QString& c : QString::fromLatin1(codigos).split(u' ')) {
        // Only three codes have a description; the others keep an empty one. Code 2100, for
        // instance, becomes the entry 2100, "Empresas em Geral CNPJ", type 3. The binding is
        // called texto_ so that the function texto can still be called inside the loop.
        QString descricao;
        for (const auto& [codigo, texto_] : descricoes)
          if (c == QLatin1String(codigo))
            descricao = texto(texto_);
        SQL_TipoDocUnb.push_back({c, descricao, QString::fromLatin1(tipo)});
      }
  }
  // The markers stand inside quotes, so to the database they are ordinary text and not SQL
  // comments. Each is the whole content of its literal, ready to be replaced by a value.
  SQL_Boleto = QStringLiteral(
      "SELECT /*PRG #6018 */ '/*DESCRICAO_CAMPO*/' DESCRICAO_CAMPO, '/*VALOR_CAMPO*/' VALOR_CAMPO, '/*NOME_CAMPO*/' NOME_CAMPO FROM DUAL");

  ligaBancosFornecedor();

  using H = TF_Titulo_Pagar_Detalhe_Modalidade;
  DBEditBancoModalidade->OnExit = bindHandler<H>(this, &H::DBEditBancoModalidadeExit);
  // F3 does what the search button does. Setting key to zero consumes the keystroke, so that it is
  // not handled a second time.
  DBEditBancoModalidade->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      B_PesquisaBanco->Click();
    }
  };
  B_PesquisaBanco->OnClick = bindHandler<H>(this, &H::B_PesquisaBancoClick);
  B_CadastrarBancos->OnClick = bindHandler<H>(this, &H::B_CadastrarBancosClick);
  B_Leitor->OnClick = bindHandler<H>(this, &H::B_LeitorClick);
  B_AtualizaCadForn->OnClick = bindHandler<H>(this, &H::B_AtualizaCadFornClick);
  FirstTabField = DBEditBancoModalidade;
}

// The controls have to go while this object's own members still exist: they refer to the data
// sources, and their handlers capture this and entries of paginas. C++ destroys members before the
// base class destructor runs, so leaving this to the base would be too late. Deleting a null
// ComPortLeitor does nothing.
TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade() {
  delete ComPortLeitor;
  destroyComponents();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::criaPaginas() {
  for (const DefPagina& d : kPaginas)
    criaPagina(QLatin1String(d.nome), texto(d.legenda), d.view);
}

// Builds one bank page from top to bottom: the modality list, the favoured-party panels, then a
// sub-page for each letter of its table row. nome has to be in kPaginas, because def is read from
// here on. Most control names end in an underscore and the page name, since all pages share one
// owner and repeat the same kinds of control.
void TF_Titulo_Pagar_Detalhe_Modalidade::criaPagina(const QString& nome, const QString& legenda, bool view) {
  const DefPagina* def = nullptr;
  for (const DefPagina& d : kPaginas)
    if (nome == QLatin1String(d.nome))
      def = &d;
  // Creates the map entry. Handlers below keep a reference to it, which works because a standard
  // map leaves its elements in place when others are added; erasing an entry would leave those
  // handlers with a dangling reference.
  Pagina& p = paginas[nome];
  p.nome = nome;
  p.aba = new TTabSheet(this, PageControlBancos, QStringLiteral("tab") + nome, legenda);
  auto* v = new QVBoxLayout(p.aba);
  auto sufixo = [&nome](const char* n) { return QLatin1String(n) + u'_' + nome; };
  auto edit = [this](QWidget* pai, const QString& n, const char* campo) {
    auto* e = new TDBEdit(this, pai, n);
    e->setDataSource(ds_);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  auto* linha = new QHBoxLayout;
  linha->addWidget(new TLabel(this, p.aba, sufixo("lblFormaLancamento"), texto("Forma de Lançamento")));
  if (view) {
    auto* l = new TDBLookupComboBox(this, p.aba, QLatin1String(def->lista));
    l->setDataSource(ds_);
    l->setDataField(QStringLiteral("MODALIDADE_PAGAMENTO"));
    l->KeyField = QStringLiteral("MODALIDADE_PAGAMENTO");
    l->ListField = QStringLiteral("DESCRICAO_MODALIDADE");
    l->setListSource(&DS_ModalidadePagFor);
    // The lookup is bound to MODALIDADE_PAGAMENTO, so the handler has only the description to add
    // before the layout step reads the code from the row. None of the effects in escolheModalidade
    // apply here; the view-driven banks get theirs from the AjustaTela and IniciaModalidade
    // functions.
    l->OnClick = [this, l](TComponent*) {
      if (editandoLinha())
        row()->fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).setValue(l->Text());
      AjustaTelaModalidade();
    };
    p.lista = l;
  } else {
    // The items must stay in the order of ListaModalidades(nome). The column behind this combo
    // holds only the text, and escolheModalidade uses the item index to find the code, so a sorted
    // or filtered list would store the wrong one.
    auto* c = new TDBComboBox(this, p.aba, QLatin1String(def->lista));
    QStringList itens;
    for (const ItemModalidade& i : ListaModalidades(nome))
      itens << i.texto;
    c->setItems(itens);
    c->setDataSource(ds_);
    c->setDataField(QStringLiteral("DESCRICAO_MODALIDADE"));
    c->OnChange = [this, c, nome](TComponent*) { escolheModalidade(nome, c->ItemIndex()); };
    // The older Bradesco and HSBC lists are chosen with the mouse only.
    if (nome == u"BRADESCO" || nome == u"HSBC") {
      c->OnKeyDown = [](TComponent*, int& key, Qt::KeyboardModifiers) { key = 0; };
      c->OnKeyPress = [](TComponent*, QChar& tecla) { tecla = QChar(); };
    }
    p.lista = c;
  }
  linha->addWidget(p.lista);
  v->addLayout(linha);
  // The favoured party: name, and person type with CPF/CNPJ.
  p.pnlFavorecido = new TPanel(this, p.aba, sufixo("pnlFavorecido"));
  {
    auto* h = new QHBoxLayout(p.pnlFavorecido);
    h->addWidget(new TLabel(this, p.pnlFavorecido, sufixo("lblFavorecido"), QStringLiteral("Favorecido")));
    p.razaoFavorecido = edit(p.pnlFavorecido, sufixo("edtFavorecido"), "RAZAO_SOCIAL_FAVORECIDO");
    h->addWidget(p.razaoFavorecido);
  }
  p.pnlDocumento = new TPanel(this, p.aba, sufixo("pnlDocumento"));
  {
    auto* h = new QHBoxLayout(p.pnlDocumento);
    p.tipoPessoa = radioCampo(p.pnlDocumento, sufixo("rgTipoPessoa"), QStringLiteral("Tipo Pessoa"), "TIPO_PESSOA_FAVORECIDO",
                         {{"F", "Física"}, {"J", "Jurídica"}});
    h->addWidget(p.tipoPessoa);
    h->addWidget(new TLabel(this, p.pnlDocumento, sufixo("lblCnpjCpf"), QStringLiteral("CNPJ/CPF")));
    p.cnpjFavorecido = edit(p.pnlDocumento, sufixo("edtCnpjCpf"), "CNPJ_CPF_FAVORECIDO");
    h->addWidget(p.cnpjFavorecido);
  }
  v->addWidget(p.pnlFavorecido);
  v->addWidget(p.pnlDocumento);
  if (nome == u"SANTANDER") {
    // The payable's electronic-payment observation, for the codes whose remittance carries it.
    auto* pnl = new TPanel(this, p.aba, QStringLiteral("pnlObservacaoSantander"));
    auto* h = new QHBoxLayout(pnl);
    h->addWidget(new TLabel(this, pnl, QStringLiteral("lblObservacaoSantander"), texto("Observação")));
    auto* memo = new TMemo(this, pnl, QStringLiteral("memoObservacaoSantander"));
    memo->setReadOnly(true);
    h->addWidget(memo);
    // Both controls are registered by name because AjustaTelaModalidade fetches them through ctl
    // to show the panel and fill in the text.
    p.w[pnl->objectName()] = pnl;
    p.w[memo->objectName()] = memo;
    v->addWidget(pnl);
  }
  // Leaving a favoured name sets the person type to "F" on the pages that ask the name first.
  if (nome == u"BRADESCO" || nome == u"HSBC" || nome == u"BANRISUL" || nome == u"SAFRA" || nome == u"SOFISA")
    p.razaoFavorecido->OnExit = [this, &p](TComponent*) {
      if (!p.razaoFavorecido->text().isEmpty() && editandoLinha())
        row()->fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).setValue(QStringLiteral("F"));
    };
  // HSBC: leaving the favoured document gives an empty purpose "20".
  if (nome == u"HSBC")
    p.cnpjFavorecido->OnExit = [this](TComponent*) {
      if (editandoLinha() && row()->fieldByName(QStringLiteral("FINALIDADE_DOC")).isNull())
        row()->fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("20"));
    };
  p.subPaginas = new TPageControl(this, p.aba, sufixo("pcSubPaginas"));
  v->addWidget(p.subPaginas);
  // p.sub maps the letter to its tab, so later code asks for a sub-page by meaning and gets its
  // position from indexOf. Changing the order of the letters in the table therefore does not
  // disturb the layout code.
  for (const char* l = def->letras; *l; ++l) {
    auto* aba = new TTabSheet(this, p.subPaginas, sufixo("tab") + QLatin1Char(*l), legendaSubPagina(*l));
    p.sub[*l] = aba;
    auto* g = new QGridLayout(aba);
    if (*l == 'C') {
      g->addWidget(new TLabel(this, aba, sufixo("lblBancoFornecedor"), QStringLiteral("Banco")), 0, 0);
      p.bancoFornecedor = edit(aba, sufixo("edtBancoFornecedor"), "CODIGO_BANCO_FORNECEDOR");
      g->addWidget(p.bancoFornecedor, 0, 1);
      p.pesquisaBancoFornecedor = new TSpeedButton(this, aba, sufixo("btnBancoFornecedor"), QStringLiteral("..."));
      g->addWidget(p.pesquisaBancoFornecedor, 0, 2);
      auto* nomeBanco = new TDBText(this, aba, sufixo("txtBancoCredito"));
      nomeBanco->setDataSource(ds_);
      nomeBanco->setDataField(QStringLiteral("BANCO_CREDITO"));
      g->addWidget(nomeBanco, 0, 3);
      // The order is used later: entries 0 and 1 of p.contas are the branch and its digit, 2 and 3
      // the account and its digit. AjustaTelaModalidade starts at 2 for REAL, which leaves the
      // branch fields alone.
      const char* campos[4] = {"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
      const char* rotulos[4] = {"Agência", "Dígito", "Conta Corrente", "Dígito"};
      for (int i = 0; i < 4; ++i) {
        g->addWidget(new TLabel(this, aba, sufixo("lblConta") + QString::number(i), texto(rotulos[i])), 1, i * 2 % 4 + (i >= 2 ? 0 : 0));
        p.contas.push_back(edit(aba, sufixo("edtConta") + QString::number(i), campos[i]));
        g->addWidget(p.contas.back(), 2, i);
      }
      p.compensacao = radioCampo(aba, sufixo("rgCompensacao"), texto("Câmara de Compensação"), "CODIGO_COMPENSACAO", compensacoes(nome));
      g->addWidget(p.compensacao, 3, 0, 1, 2);
      // p.finalidade stays null on view-driven pages and on pages without a purpose list, so code
      // that uses it has to test the pointer first.
      if (!finalidades(nome).empty() && !view) {
        p.finalidade = radioCampo(aba, sufixo("rgFinalidade"), QStringLiteral("Finalidade"), "FINALIDADE_DOC", finalidades(nome));
        g->addWidget(p.finalidade, 3, 2, 1, 2);
      }
      if (nome == u"BANRISUL") {
        // The PIX panel of the credit sub-page.
        p.tipoChave = radioCampo(aba, QStringLiteral("ckb_Banrisul_tipo_chave_pix"), QStringLiteral("Tipo PIX"), "TIPO_CHAVE",
                            {{"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}, {"05", "Dados Bancários"}});
        p.tipoContaPix = radioCampo(aba, QStringLiteral("ckb_Banrisul_tipo_conta_pix"), QStringLiteral("Tipo Conta"), "TIPO_CONTA",
                               {{"01", "Conta Corrente"}, {"02", "Conta Pagamento"}, {"03", "Conta Poupança"}});
        p.chave = new TDBMemo(this, aba, QStringLiteral("edt_Banrisul_chave_pix"));
        p.chave->setDataSource(ds_);
        p.chave->setDataField(QStringLiteral("CHAVE_PIX"));
        g->addWidget(p.tipoChave, 4, 0, 1, 2);
        g->addWidget(p.tipoContaPix, 4, 2);
        g->addWidget(p.chave, 4, 3);
      }
      criaExtrasCredito(p, aba, g);
      if (view)
        criaListasView(p, aba, g);
    } else if (*l == 'P') {
      const NomesPix& n = nomesPix().at(nome);
      p.tipoChave = radioCampo(aba, QLatin1String(n.tipoChave), QStringLiteral("Tipo Chave"), "TIPO_CHAVE",
                          {{"01", "Telefone"}, {"02", "E-mail"}, {"03", "CPF/CNPJ"}, {"04", "Chave Aleatória"}});
      p.chave = new TDBMemo(this, aba, QLatin1String(n.chave));
      p.chave->setDataSource(ds_);
      p.chave->setDataField(QStringLiteral("CHAVE_PIX"));
      p.qrCode = new TDBMemo(this, aba, QLatin1String(n.qrCode));
      p.qrCode->setDataSource(ds_);
      p.qrCode->setDataField(QStringLiteral("PIX_QRCODE"));
      p.tipoContaPix = radioCampo(aba, QLatin1String(n.tipoConta), QStringLiteral("Tipo Conta"), "TIPO_CONTA",
                             {{"01", "Conta Corrente"}, {"02", "Conta Pagamento"}, {"03", "Conta Poupança"}});
      // Bound to FINALIDADE_DOC, the same column as the credit sub-page's purpose radio where a
      // page has both. There is one purpose per row, and a value set for PIX replaces the one set
      // for credit.
      p.finalidadePix = radioCampo(aba, QLatin1String(n.finalidade), QStringLiteral("Tipo do Pagamento"), "FINALIDADE_DOC", finalidades(nome));
      g->addWidget(p.tipoChave, 0, 0);
      g->addWidget(p.chave, 0, 1);
      g->addWidget(p.qrCode, 1, 0, 1, 2);
      g->addWidget(p.tipoContaPix, 2, 0);
      g->addWidget(p.finalidadePix, 2, 1);
    } else {
      criaConteudoSubPagina(p, *l, aba, g);
    }
  }
  if (p.tipoChave && p.chave) {
    TDBRadioGroup* tipo = p.tipoChave;
    TDBMemo* chave = p.chave;
    // On ITAU a click on the key type discards the key already typed. The other pages keep the key
    // and leave it to the check on exit to compare it with the new type.
    const bool limpa = nome == u"ITAU";
    tipo->OnClick = [this, tipo, chave, limpa](TComponent*) {
      if (limpa && editandoLinha())
        row()->fieldByName(QStringLiteral("CHAVE_PIX")).clear();
    };
    // Drops a keystroke by setting it to a null character. The length limit lets character 8, the
    // backspace, through, since otherwise a full field could no longer be shortened.
    // AceitaTeclaChavePix may also change t, and in that case the changed text goes back into the
    // memo.
    chave->OnKeyPress = [tipo, chave](TComponent*, QChar& tecla) {
      QString t = chave->Text();
      const bool cheia = tecla != QChar(8) && t.size() >= TamanhoMaximoChavePix(tipo->ItemIndex());
      if (cheia || !AceitaTeclaChavePix(tipo->ItemIndex(), t, tecla)) {
        tecla = QChar();
        return;
      }
      if (t != chave->Text())
        chave->setText(t);
    };
    chave->OnExit = [this](TComponent* s) { DBM_chave_pixExit(s); };
  }
  if (p.pesquisaBancoFornecedor) {
    TDBEdit* bancoEdit = p.bancoFornecedor;
    // The exit handler is called by hand because a value stored by code does not make the focus
    // leave the edit, and the bank name would stay old. OnExit is looked up at click time, as it
    // is assigned only further down.
    p.pesquisaBancoFornecedor->OnClick = [this, bancoEdit](TComponent*) {
      bancoEdit->setFocus();
      const QVariant v = F_PesquisaGlobal2->Open(
          texto("SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B ORDER BY B.NOME"), 2, 1, 1, pgWordSearch);
      if (v.isValid() && !v.isNull() && editandoLinha()) {
        row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).setValue(v);
        if (bancoEdit->OnExit)
          bancoEdit->OnExit(bancoEdit);
      }
    };
    if (nome == u"SICOOB") {
      // Sicoob's payee bank must be registered: its name, or the refusal with the name emptied.
      p.bancoFornecedor->OnExit = [this, bancoEdit](TComponent*) {
        if (bancoEdit->text().trimmed().isEmpty() || !editandoLinha())
          return;
        zorda::data::Field& nomeBanco = row()->fieldByName(QStringLiteral("BANCO_CREDITO"));
        auto q = consulta(QStringLiteral("SELECT NOME FROM ZORDA_FIN.BANCO WHERE CODIGO_BANCO = :B"));
        q->paramByName(QStringLiteral("B")).setValue(row()->fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value());
        q->open();
        // The name is emptied before Abort, which leaves the handler by a silent exception, so
        // nothing after it runs. The old bank's name thus cannot stay beside an unknown code. A
        // blank code never gets this far.
        if (q->isEmpty()) {
          MessageDlg(texto("Banco do Fornecedor não Localizado! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
          nomeBanco.clear();
          Abort();
        }
        nomeBanco.setValue(q->field(0).value());
      };
    } else {
      using H = TF_Titulo_Pagar_Detalhe_Modalidade;
      p.bancoFornecedor->OnExit = bindHandler<H>(this, &H::BancoFornecedorExit);
    }
  }
}

// Null for a name without a page. Callers that pass a literal page name use the result at once,
// which rests on the constructor having built every entry of kPaginas.
TF_Titulo_Pagar_Detalhe_Modalidade::Pagina* TF_Titulo_Pagar_Detalhe_Modalidade::pagina(const QString& nome) {
  auto it = paginas.find(nome);
  return it == paginas.end() ? nullptr : &it->second;
}

// The page that belongs to the row's bank and the current layout, or null when there is no row or
// no page for that bank. Since leiaute_pagfor takes part in the choice, it has to match the row
// before this is called.
TF_Titulo_Pagar_Detalhe_Modalidade::Pagina* TF_Titulo_Pagar_Detalhe_Modalidade::paginaAtual() {
  if (!row())
    return nullptr;
  return pagina(PaginaDoBanco(row()->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger(), leiaute_pagfor));
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::inserindo() const { return row() && row()->state() == DataSetState::Insert; }

// Guards the writes made by layout code. The same functions run while a row is merely being looked
// at, and without this test showing a row would try to change it.
bool TF_Titulo_Pagar_Detalhe_Modalidade::editandoLinha() const {
  return row() && (row()->state() == DataSetState::Insert || row()->state() == DataSetState::Edit);
}

// Reads a column of the title now current in the payable editor. If that screen does not exist or
// the column is missing, the result is an invalid QVariant, whose toInt() is 0 and whose
// toString() is empty. Callers rely on this: titulo("CODIGO_FAVORECIDO").toInt() == 0 means that
// there is no favoured party.
QVariant TF_Titulo_Pagar_Detalhe_Modalidade::titulo(const char* campo) const {
  TF_Titulo_Pagar* l = F_Titulo_Pagar.get();
  if (!l)
    return QVariant();
  zorda::data::Field* f = l->Q_TituloPagar.findField(QLatin1String(campo));
  return f ? f->value() : QVariant();
}

// Columns that the dataset does not have are skipped, so one list can serve several banks. A row
// must exist, and callers other than the show sequence have tested its state beforehand.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpa(std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (zorda::data::Field* f = row()->findField(QLatin1String(c)))
      f->clear();
}

// The displayed name BANCO_CREDITO is emptied together with the code, or the screen would go on
// naming a bank that the row no longer has.
void TF_Titulo_Pagar_Detalhe_Modalidade::limpaBancoFornecedor() {
  limpa({"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
         "DIGITO_CONTA_FORNECEDOR"});
}

// Leaves exactly one sub-page visible. 'N' or a zero letter changes nothing, so the previous tab
// stays; a letter that the page lacks hides all its tabs. The grid and bill steps run only for the
// page in use. For bills, item 1 of the layout list selects "L", and anything else, including no
// selection, selects "B".
void TF_Titulo_Pagar_Detalhe_Modalidade::mostraSubPagina(Pagina& p, char letra) {
  if (letra == 'N' || letra == 0)
    return;
  for (auto& [l, aba] : p.sub)
    p.subPaginas->setTabVisible(p.subPaginas->indexOf(aba), l == letra);
  auto it = p.sub.find(letra);
  if (it != p.sub.end())
    p.subPaginas->setActivePage(it->second);
  // A title sub-page shows the grid of its row's type; a bill sub-page its layout's edit mode.
  if ((letra == 'L' || letra == 'X') && &p == paginaAtual())
    MontaGridCamposBoleto();
  if (letra == 'B' && p.leiauteContas && &p == paginaAtual())
    AjustaEdicaoContasTributos(p.leiauteContas->ItemIndex() == 1 ? QStringLiteral("L") : QStringLiteral("B"));
}

// ---------------------------------------------------------------- showing and the bank

void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(TComponent* Sender) {
  // The numbered steps depend on their order. The layout has to be loaded before MostraTabBanco
  // picks a page by it, the supplier's account is proposed only after the modality's own effects,
  // and the locks come at the end because the layout functions enable and disable many of the same
  // controls.
  TF_Titulo_Pagar* l = F_Titulo_Pagar.get();
  // 1.
  FirstTabField = DBEditBancoModalidade;
  if (F_Titulo_Pagar_Detalhe)
    MainTable = &F_Titulo_Pagar_Detalhe->Q_Titulo_Modalidade;
  const bool devolucao = l && l->utiliza_devolucao != 0;
  B_Novo->setEnabled(!devolucao);
  DataSet& m = *row();
  // 2.
  if (m.state() == DataSetState::Edit)
    leiaute_pagfor = m.fieldByName(QStringLiteral("LEIAUTE_PAGFOR")).asString();
  // 3.
  if (QWidget* pagador = pagina(QStringLiteral("ITAU"))->ctl<QWidget>(QStringLiteral("pnlPagadorItau")))
    pagador->setVisible(false);
  MostraTabBanco();
  TF_DetailGrid2::FormShow(Sender);
  // 4. to 6.
  preparaSubPaginasAoMostrar();
  // 7. Banco do Brasil's code (and its effects) from the item its list shows.
  DefineModalidadeBrasil();
  // 8. A new row takes the supplier's account where it has none.
  if (m.state() == DataSetState::Insert) {
    const QVariant fornecedor = titulo("CODIGO_FORNECEDOR");
    // Pairs of row column and supplier column, since the names differ: the row's
    // DIGITO_CONTA_FORNECEDOR comes from the supplier's DIGITO_CONTA_CORRENTE.
    // B_AtualizaCadFornClick writes the same pairs in the other direction, so a change here
    // belongs there as well.
    const std::pair<const char*, const char*> contas[] = {{"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
                                                          {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR"},
                                                          {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
                                                          {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
                                                          {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"}};
    for (const auto& [coluna, origem] : contas) {
      zorda::data::Field& f = m.fieldByName(QLatin1String(coluna));
      if (!f.isNull() && !f.asString().isEmpty())
        continue;
      // The account is only a proposal. If a lookup fails, its column stays empty, the loop goes
      // on with the next one and the screen still opens.
      try {
        const QVariant v = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QLatin1String(origem), QStringLiteral("CODIGO_FORNECEDOR"),
                                        QString(), fornecedor);
        if (v.isValid() && !v.isNull())
          f.setValue(v);
      } catch (const std::exception&) {
      }
    }
  }
  // 9.
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
  // Must follow the supplier defaults, which may just have filled the account of a new row. Code
  // 45 pays by key, so the bank account and the QR code are emptied; code 47 pays by QR code, so
  // on an existing row the account, key type and key are emptied.
  if (editandoLinha() && (codigo == u"45" || (codigo == u"47" && m.state() == DataSetState::Edit))) {
    limpaBancoFornecedor();
    if (codigo == u"45")
      limpa({"PIX_QRCODE"});
    else
      limpa({"TIPO_CHAVE", "CHAVE_PIX"});
  }
  // 10.
  B_AtualizaCadForn->setEnabled(titulo("CODIGO_FAVORECIDO").toInt() == 0);
  // 12.
  if (F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->v_nota_entrada_fechado) {
    // HabilitaControles covers what lies inside the page control. The bank edit and the buttons
    // sit in the header or in the base form, so they are disabled one by one.
    HabilitaControles(PageControlBancos, false);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditBancoModalidade, B_PesquisaBanco, B_CadastrarBancos, B_Novo, B_Grava,
                                                       B_AtualizaCadForn, B_Leitor})
      w->setEnabled(false);
  }
  // 13. A favoured party with its own account: the payee fields are its.
  if (titulo("CODIGO_FAVORECIDO").toInt() > 0) {
    // The lock covers the pages of all banks, not just the visible one, because the bank of the
    // row can still be changed after the screen has opened.
    for (auto& [nome, p] : paginas)
      if (p.pesquisaBancoFornecedor)
        p.pesquisaBancoFornecedor->setEnabled(false);
    if (QWidget* doc = pagina(QStringLiteral("BRADESCO"))->ctl<QWidget>(QStringLiteral("btnBancoDoc")))
      doc->setEnabled(false);
    // Every edit of the payee's account, name or document on every page, and every person-type radio.
    static const QStringList campos{QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
                                    QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
                                    QStringLiteral("DIGITO_CONTA_FORNECEDOR"),   QStringLiteral("RAZAO_SOCIAL_FAVORECIDO"),
                                    QStringLiteral("CNPJ_CPF_FAVORECIDO")};
    // (The controls carry no meta-object of their own: found as widgets, told apart by their C++ type.)
    const QList<QWidget*> controles = PageControlBancos->findChildren<QWidget*>();
    for (QWidget* w : controles)
      if (auto* e = dynamic_cast<TDBEdit*>(w); e && campos.contains(e->DataField(), Qt::CaseInsensitive)) {
        // Read-only keeps the text selectable, and taking the Button colour for the background
        // shows the user that the field is locked.
        e->setReadOnly(true);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        e->setPalette(pal);
      }
    for (QWidget* w : controles)
      if (auto* r = dynamic_cast<TDBRadioGroup*>(w); r && r->DataField().compare(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
        r->setReadOnly(true);
  }
  // 14.
  NovoCodBanco = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).value();
}

// Shows the one tab whose name PaginaDoBanco returns; if no page has that name, all tabs are
// hidden. V_ModalidadePagamento is cleared because it holds a code of the bank shown before, which
// iniciaGrupos would otherwise compare with the new bank's groups.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco() {
  DataSet& m = *row();
  const int banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger();
  const QString nome = PaginaDoBanco(banco, leiaute_pagfor);
  for (auto& [n, p] : paginas)
    PageControlBancos->setTabVisible(PageControlBancos->indexOf(p.aba), n == nome);
  if (Pagina* p = pagina(nome))
    PageControlBancos->setActivePage(p->aba);
  V_ModalidadePagamento.clear();
  // These four banks have the view-driven pages. Their lists must hold the new bank's entries
  // before AjustaTelaModalidade arranges the page. The other pages have their items from
  // construction.
  if (banco == 41 || banco == 422 || banco == 637 || banco == 756)
    AbreListasModalidadeBanco();
  AjustaTelaModalidade();
}

// Each query is closed first, because a new parameter value takes effect only when the query is
// opened again. The lookups are refreshed after all four are open: first each page's own modality
// list, then the lookups registered in p.w.
void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasModalidadeBanco() {
  const QVariant banco = row()->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).value();
  for (zorda::data::Query* q : {&Q_ModalidadePagFor, &Q_FinalidadeDocPagto, &Q_CompTipoServicoPagto, &Q_FinalidadeTedPagto}) {
    q->close();
    q->paramByName(QStringLiteral("CODIGO_BANCO")).setValue(banco);
    q->open();
  }
  for (auto& [n, p] : paginas) {
    if (auto* l = dynamic_cast<TDBLookupComboBox*>(p.lista))
      l->refreshList();
    for (auto& [nome, w] : p.w)
      if (auto* l = dynamic_cast<TDBLookupComboBox*>(w))
        l->refreshList();
  }
}

// Accepts a typed bank in a fixed order: propose the payee's bank, load the bank's name and
// layout, refuse an unusable bank, and only then switch the page. An empty or zero bank skips the
// checks and goes straight to MostraTabBanco. The search button also calls this after storing its
// choice.
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEditBancoModalidadeExit(TComponent*) {
  DataSet& m = *row();
  const QVariant banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).value();
  if (!banco.isNull() && banco.toInt() != 0) {
    if (editandoLinha()) {
      // The payee's default bank: the row's stored one, the supplier's, its entity's first active account's.
      auto q = consulta(QStringLiteral(
          "SELECT COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE M"
          " WHERE M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade), F.CODIGO_BANCO,"
          " (SELECT C.CODIGO_BANCO FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE C WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 AND ROWNUM = 1)) BANCO"
          " FROM ZORDA_FIN.TITULO_PAGAR T JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"));
      // While a new row has no id, the first subquery finds nothing and COALESCE moves on to the
      // supplier's bank, then to the entity's active account.
      q->paramByName(QStringLiteral("titulo_modalidade")).setValue(m.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).value());
      q->paramByName(QStringLiteral("titulo")).setValue(m.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
      q->open();
      if (!q->isEmpty() && !q->field(0).isNull()) {
        zorda::data::Field& f = m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
        // With a favoured party on the title, the payee's bank code is not touched. Otherwise an
        // existing row takes the query's bank even when the column is filled, and as the query
        // prefers the stored value, an unsaved change goes back to it. A new row takes the bank
        // only where it has none.
        const bool somenteLeitura = titulo("CODIGO_FAVORECIDO").toInt() > 0;
        if (!somenteLeitura && (m.state() == DataSetState::Edit || f.isNull()))
          f.setValue(q->field(0).value());
        m.fieldByName(QStringLiteral("BANCO_CREDITO"))
            .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                   q->field(0).value()));
      }
    }
    // A bank registered without electronic remittance returns no row here, so it is treated just
    // like an unknown one: the layout and the displayed name become empty, and the test below
    // refuses it. A bank whose layout column is blank is refused as well.
    auto b = consulta(QStringLiteral("SELECT NOME, LEIAUTE_PAGFOR FROM ZORDA_FIN.BANCO WHERE CODIGO_BANCO = :B"
                                     " AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL"));
    b->paramByName(QStringLiteral("B")).setValue(banco);
    b->open();
    leiaute_pagfor = b->isEmpty() ? QString() : b->field(1).asString();
    if (editandoLinha())
      m.fieldByName(QStringLiteral("BANCO_MODALIDADE")).setValue(b->isEmpty() ? QVariant() : b->field(0).value());
    // All tabs are hidden so that the page of the previous bank cannot be filled in for a refused
    // one. The focus is set before Abort, because Abort ends the method with an exception and
    // MostraTabBanco is then not reached.
    if (leiaute_pagfor.trimmed().isEmpty()) {
      MessageDlg(texto("Banco não Localizado! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      for (auto& [n, p] : paginas)
        PageControlBancos->setTabVisible(PageControlBancos->indexOf(p.aba), false);
      DBEditBancoModalidade->setFocus();
      Abort();
    }
  }
  MostraTabBanco();
}

// Offers only banks with electronic remittance, the same condition that the exit check applies.
// The exit is called by hand, since storing the value by code does not trigger it and the page
// would still be that of the old bank. A cancelled search changes nothing.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_PesquisaBancoClick(TComponent*) {
  const QVariant v = F_PesquisaGlobal2->Open(texto("SELECT B.NOME \"Nome\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B"
                                                   " WHERE B.REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ORDER BY B.NOME"),
                                             2, 1, 1, pgWordSearch);
  if (!v.isValid() || v.isNull() || !editandoLinha())
    return;
  row()->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(v);
  DBEditBancoModalidadeExit(DBEditBancoModalidade);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_CadastrarBancosClick(TComponent*) { AbreCadastroBancos(); }


// ---------------------------------------------------------------- the fixed lists

void TF_Titulo_Pagar_Detalhe_Modalidade::DefineModalidadeBrasil() {
  // Runs the whole escolheModalidade again for the item that the combo shows, so a new row also
  // gets its defaults. It does nothing for another bank, with no item selected or outside insert
  // and edit. The cast below holds because BB is not view-driven in kPaginas and its list is
  // therefore a TDBComboBox.
  if (row()->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger() != 1)
    return;
  Pagina* p = pagina(QStringLiteral("BB"));
  auto* c = static_cast<TDBComboBox*>(p->lista);
  if (c->ItemIndex() >= 0 && editandoLinha())
    escolheModalidade(QStringLiteral("BB"), c->ItemIndex());
}

// Turns an item of a fixed list into its payment code and applies what follows from it: clear
// columns, give defaults to a new row, store the code, apply the bank's rules and lay out the
// page. Later steps may overwrite earlier ones on purpose. A new BB row with code 04, for example,
// first gets purpose 20 and then 30. An index outside the list or a row not being edited ends the
// method at once.
void TF_Titulo_Pagar_Detalhe_Modalidade::escolheModalidade(const QString& nome, int item) {
  const std::vector<ItemModalidade>& itens = ListaModalidades(nome);
  if (item < 0 || item >= int(itens.size()) || !editandoLinha())
    return;
  DataSet& m = *row();
  auto set = [&m](const char* c, const QVariant& v) { m.fieldByName(QLatin1String(c)).setValue(v); };
  // Values set under ins are proposals for a new row, and on an existing row the stored ones
  // remain. Values set without this test belong to the code itself and replace whatever the row
  // holds.
  const bool ins = inserindo();
  const QString codigo = itens[size_t(item)].codigo;
  auto limpaINSS = [this] { limpa({"CODIGO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"}); };
  auto limpaContribuinte = [this] { limpa({"TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE"}); };
  auto limpaContas = [this] { limpa({"CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"}); };
  if (codigo.isEmpty())  // HSBC's blank item
    return;
  // 1. Preamble and 2. new-row defaults.
  // HSBC's federal-tax collection keeps its INSS payment code.
  if (nome == u"BB" || nome == u"REAL" || nome == u"UNIBANCO" || nome == u"CITIBANK" || nome == u"SANTANDER" || (nome == u"HSBC" && codigo != u"34"))
    limpaINSS();
  if (nome == u"CITIBANK")
    limpa({"FINALIDADE_DOC", "CODIGO_COMPENSACAO"});
  // Looks for the payee's bank in the same order as the bank edit's exit, but starts from the
  // supplier, so the title's own record is not needed. The list's first item is left out. This has
  // to come before the code's effects, because code 01 then checks the bank and may replace it
  // with 33.
  if (nome == u"SANTANDER" && item > 0 && m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger() == 33) {
    auto q = consulta(QStringLiteral(
        "SELECT COALESCE((SELECT M.CODIGO_BANCO_FORNECEDOR FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.ID_TITULO_PAGAR_MODALIDADE = :ID),"
        " F.CODIGO_BANCO, (SELECT C.CODIGO_BANCO FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE C WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1"
        " AND ROWNUM = 1)) FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR"));
    q->paramByName(QStringLiteral("ID")).setValue(m.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).value());
    q->paramByName(QStringLiteral("FORNECEDOR")).setValue(titulo("CODIGO_FORNECEDOR"));
    q->open();
    if (!q->isEmpty() && !q->field(0).isNull()) {
      set("CODIGO_BANCO_FORNECEDOR", q->field(0).value());
      set("BANCO_CREDITO", RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                        q->field(0).value()));
    }
  }
  if (ins) {
    if (nome != u"SANTANDER" && nome != u"BRADESCO" && nome != u"HSBC")
      set("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
    if (nome == u"BB" || nome == u"REAL" || nome == u"ITAU" || nome == u"SANTANDER")
      set("FINALIDADE_DOC", QStringLiteral("20"));
    if (nome == u"REAL" || nome == u"ITAU" || nome == u"BRADESCO240")
      set("TIPO_CONTRIBUINTE", QStringLiteral("2"));
    // BRADESCO240 needs its own default: the value 20 given to the pages above is not in its
    // purpose list, which has 01 for credit to an account.
    if (nome == u"BRADESCO240")
      set("FINALIDADE_DOC", QStringLiteral("01"));
    if (nome == u"UNIBANCO")
      set("CODIGO_COMPENSACAO", QStringLiteral("5"));
  }
  // 3. The code and its effects.
  set("MODALIDADE_PAGAMENTO", codigo);
  const bool tributo = SubPaginaDoCodigo(nome, codigo) == 'T' || SubPaginaDoCodigo(nome, codigo) == 'V';
  if (nome == u"BB") {
    // Each branch removes what its code does not use. Code 02 drops the account number but keeps
    // bank and branch, code 10 drops the payee's bank data altogether, and 01 to 04 drop the
    // contributor. The last two branches concern new rows only: 05 gets purpose 20, and a code not
    // named here gets 98.
    if (codigo == u"01") {
      set("CODIGO_BANCO_FORNECEDOR", 1);
      limpaContribuinte();
    } else if (codigo == u"02") {
      limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
      limpaContribuinte();
    } else if (codigo == u"03") {
      limpaContribuinte();
    } else if (codigo == u"04") {
      set("FINALIDADE_DOC", QStringLiteral("30"));
      limpaContribuinte();
    } else if (codigo == u"10") {
      limpaBancoFornecedor();
    } else if (ins && codigo != u"05") {
      set("FINALIDADE_DOC", QStringLiteral("98"));
      if (codigo == u"18") {
        set("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
        set("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
      }
    } else if (ins) {
      set("FINALIDADE_DOC", QStringLiteral("20"));
    }
  } else if (nome == u"REAL") {
    // These tests are independent and not a chain, so several can apply to one code. Code 10 gets
    // bank 356, loses the account and its digit, and loses the contributor columns too.
    if (codigo == u"01" || codigo == u"10")
      set("CODIGO_BANCO_FORNECEDOR", 356);
    if (codigo == u"02" || codigo == u"10")
      limpa({"CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"});
    if (CodigoNoGrupo(codigo, QStringLiteral("01, 02, 03, 10, 31, 41, 43")))
      limpaContribuinte();
    if (codigo == u"11" && ins)
      set("FINALIDADE_DOC", m.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asInteger() == 0 ? QStringLiteral("98") : QStringLiteral("22"));
    if (CodigoNoGrupo(codigo, QStringLiteral("16, 17, 18, 22, 23, 24, 25")) && ins)
      set("FINALIDADE_DOC", QStringLiteral("22"));
    if (codigo == u"18" && ins) {
      set("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
      set("VALOR_RECEITA_BRUTA_ACUMULADA", 0);
    }
    if (codigo == u"26" || codigo == u"27")
      set("FINALIDADE_DOC", QStringLiteral("22"));
    if (codigo == u"27")
      set("NUMERO_PARCELA_NOTIFICACAO", QStringLiteral("5"));
    if (codigo == u"30" || codigo == u"31")
      set("FINALIDADE_DOC", QStringLiteral("98"));
    // Goes by list position, counted from zero, and not by code. Inserting or moving an entry in
    // the REAL list would change which codes lose the favoured name and person type.
    if (item >= 5 && item <= 14)  // tail
      limpa({"RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO"});
  } else if (nome == u"UNIBANCO") {
    // The list is divided by position: items 0 to 5 lose the contributor columns, while items from
    // 6 on get contributor type 1 and purpose 6 further down. A new entry must be placed in the
    // right half. Because the later block runs last, its purpose wins over one set by an earlier
    // test.
    if (item <= 5)
      limpaContribuinte();
    if (codigo == u"01" && ins)
      set("FINALIDADE_DOC", QStringLiteral("2"));
    if (codigo == u"02") {
      if (ins) {
        set("FINALIDADE_DOC", QStringLiteral("2"));
        set("CODIGO_COMPENSACAO", QStringLiteral("5"));
      }
      set("CODIGO_BANCO_FORNECEDOR", 409);
    }
    if (codigo == u"03") {
      limpa({"FINALIDADE_DOC"});
      set("CODIGO_BANCO_FORNECEDOR", 409);
    }
    if (codigo == u"04") {
      set("CODIGO_BANCO_FORNECEDOR", 409);
      if (ins)
        set("FINALIDADE_DOC", QStringLiteral("7"));
    }
    if (codigo == u"31")
      set("FINALIDADE_DOC", QStringLiteral("9"));
    if (item >= 6) {
      set("TIPO_CONTRIBUINTE", QStringLiteral("1"));
      set("FINALIDADE_DOC", QStringLiteral("6"));
      if (codigo == u"05" && ins)
        set("CODIGO_RECEITA_TRIBUTO", QStringLiteral("6106"));
    }
  } else if (nome == u"CITIBANK") {
    if (codigo != u"073")
      limpa({"CODIGO_FILIAL"});
  } else if (nome == u"ITAU" || nome == u"BRADESCO240") {
    if (codigo == u"02")
      limpaContas();
    if (codigo == u"10" && nome == u"ITAU")
      limpaContas();
    // Leaves a single means of payment in the row. For 45 the supplier's key is proposed where the
    // row has none, and the bank account and QR code go. For 47 the account, the key type and the
    // key go, leaving the QR code.
    if (codigo == u"45") {
      ChavePixDoFornecedor();
      limpaBancoFornecedor();
      limpa({"PIX_QRCODE"});
    } else if (codigo == u"47") {
      limpaBancoFornecedor();
      limpa({"TIPO_CHAVE", "CHAVE_PIX"});
    }
  } else if (nome == u"SANTANDER") {
    if (codigo == u"01") {
      set("CODIGO_COMPENSACAO", QStringLiteral("000"));
      // Under this code the payee's bank is forced to 33. The user is told first, and the value is
      // replaced after the message is closed. The agency and account are not changed here.
      if (m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger() != 33) {
        MessageBox(texto("Atenção !\r\n\r\nÉ necessário que o fornecedor, possua uma conta no Banco Santander para efetuar o pagamento!!"),
                   texto(".:: Somente Transferência Bancária ::."), MB_ICONINFORMATION | MB_OK);
        set("CODIGO_BANCO_FORNECEDOR", 33);
      }
    } else if (codigo == u"03") {
      set("CODIGO_COMPENSACAO", QStringLiteral("700"));
    } else if (codigo == u"10") {
      limpaContas();
    }
  } else if (nome == u"BRADESCO") {
    if (codigo == u"01")
      limpa({"INSTRUCAO"});
    if (codigo == u"01" && ins)
      set("TIPO_DOCUMENTO", QStringLiteral("05"));
    if (codigo == u"07" && ins)
      set("CAMPO_LIVRE", QStringLiteral("C"));
  } else if (nome == u"HSBC") {
    if (codigo == u"01" && ins)
      set("TIPO_CONTA", QStringLiteral("1"));
    if (codigo == u"05")
      set("TIPO_CONTA", QStringLiteral("2"));
    if (codigo == u"34")
      set("FINALIDADE_DOC", QStringLiteral("95"));
    if (codigo == u"30" || codigo == u"31") {
      set("TIPO_CONTA", QStringLiteral("1"));
      set("FINALIDADE_DOC", QStringLiteral("1"));
    }
    // No payee bank yet: HSBC's own, its name shown as on leaving the bank edit.
    if (CodigoNoGrupo(codigo, QStringLiteral("01, 02, 05, 07, 34")) && m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull()) {
      set("CODIGO_BANCO_FORNECEDOR", 399);
      if (TDBEdit* banco = pagina(QStringLiteral("HSBC"))->bancoFornecedor; banco && banco->OnExit)
        banco->OnExit(banco);
    }
    if (codigo == u"30")
      set("CODIGO_BANCO_FORNECEDOR", 399);
    // Code 30 pins the payee's bank to 399, while 31 removes exactly that bank and leaves any
    // other as it is. Switching from 30 to 31 therefore empties the bank so that another can be
    // entered.
    if (codigo == u"31" && m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger() == 399)
      limpa({"CODIGO_BANCO_FORNECEDOR"});
  }
  (void)tributo;
  // AjustaTelaModalidade does not call mostraSubPagina for HSBC, so the page's own layout function
  // has to run here when the code changes.
  if (nome == u"HSBC")
    AjustaTelaHsbc(codigo, false);
  // 4. Tails.
  if ((nome == u"ITAU" || nome == u"BRADESCO240" || nome == u"SANTANDER") && codigo != u"16")
    limpaINSS();
  // The list holds the codes whose remittance carries the observation, and AjustaTelaModalidade
  // uses the same list to show the observation panel. The two must stay equal, or the warning and
  // the panel would contradict each other. The message only informs; the chosen code stays.
  if (nome == u"SANTANDER" && !CodigoNoGrupo(codigo, QStringLiteral("01, 03, 05, 10, 20")) &&
      !titulo("OBSERVACAO_PAGFOR").toString().trimmed().isEmpty())
    MessageDlg(texto("Atenção! O Título possui observação Pagamento Eletrônico e a Modalidade selecionada não permite o envio.\r\nPor Favor verificar."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  // 5.
  AjustaTelaModalidade();
}

// Fills the key and its type from the supplier's columns of the same names, each only where the
// row has none. A caller that wants the supplier's key in place of the current one clears both
// columns first, as iniciaGrupos does. If the supplier has no value, the column gets an empty
// string.
void TF_Titulo_Pagar_Detalhe_Modalidade::ChavePixDoFornecedor() {
  DataSet& m = *row();
  const QVariant fornecedor = titulo("CODIGO_FORNECEDOR");
  for (const char* c : {"CHAVE_PIX", "TIPO_CHAVE"}) {
    zorda::data::Field& f = m.fieldByName(QLatin1String(c));
    if (!f.asString().isEmpty())
      continue;
    const QVariant v = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QLatin1String(c), QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor);
    f.setValue(v.isNull() ? QVariant(QString()) : v);
  }
}

// ---------------------------------------------------------------- layout

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaModalidade() {
  // The central layout step, run after a change of bank or code and when the screen is shown. It
  // chooses the sub-page, then sets visibility and enabling, and on an editable row it also writes
  // derived columns. PadroesFavorecido comes last because it reads which favoured-party panels
  // have just been shown or hidden. Without an active row nothing happens.
  if (!row() || !row()->isActive())
    return;
  DataSet& m = *row();
  const int banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger();
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  Pagina* p = paginaAtual();
  if (QWidget* obs = pagina(QStringLiteral("SANTANDER"))->ctl<QWidget>(QStringLiteral("pnlObservacaoSantander")))
    obs->setVisible(false);
  if (Pagina* b = pagina(QStringLiteral("BRADESCO240")))
    if (b->sub.count('P') && !(banco == 237 && leiaute_pagfor == u"CNAB 240" && (codigo == u"45" || codigo == u"47")))
      b->subPaginas->setTabVisible(b->subPaginas->indexOf(b->sub['P']), false);
  if (!p) {
    // With no page for the bank, the only part of this call that can still write is the copy of
    // the title's favoured party into a new row.
    PadroesFavorecido();
    return;
  }
  if (p->nome != u"BRADESCO" && p->nome != u"HSBC")
    DBEdit1->setReadOnly(false);
  // Each view-driven bank has a layout function and a new-row function, called in this order. On a
  // new row the second one therefore has the last word on columns that both write, such as the
  // clearing code, and on whether the clearing radio is enabled.
  if (banco == 41) {
    AjustaTelaBanrisul();
    IniciaModalidadeBanrisul();
  } else if (banco == 422) {
    AjustaTelaSafra();
    IniciaModalidadeSafra();
  } else if (banco == 637) {
    AjustaTelaSofisa();
    IniciaModalidadeSofisa();
  } else if (banco == 756) {
    AjustaTelaSicoob();
    IniciaModalidadeSicoob();
  } else {
    if (p->nome == u"BRADESCO")
      AjustaTelaBradescoAntigo(codigo);
    else if (p->nome != u"HSBC")
      mostraSubPagina(*p, SubPaginaDoCodigo(p->nome, codigo));
    ajustaSubPaginaTitulo(*p, codigo);
    ajustaSubPaginasTributo(*p, codigo);
    // The favoured panels by the kind of code.
    const char sub = SubPaginaDoCodigo(p->nome, codigo);
    // The sub-page letter decides which favoured-party panels appear. 'B' belongs to neither
    // group, so code 11 is tested on its own by the pages that want a panel for it. On SANTANDER,
    // for example, code 11 shows both the name and the document, while a tax code shows neither.
    const bool credito = sub == 'C' || sub == 'L' || sub == 'P' || sub == 'D' || sub == 'O' || sub == 'X' || sub == 'R';
    const bool imposto = sub == 'T' || sub == 'V';
    const bool onze = codigo == u"11";
    bool nomeVisivel = credito, documentoVisivel = credito;
    if (p->nome == u"BB" || p->nome == u"REAL") {
      // The bill opens the title sub-page, but shows the favoured name only.
      nomeVisivel = credito || onze;
      documentoVisivel = credito && !onze;
    } else if (p->nome == u"UNIBANCO" || p->nome == u"ITAU") {
      nomeVisivel = credito || imposto;
    } else if (p->nome == u"BRADESCO240") {
      nomeVisivel = credito || imposto || onze;
      documentoVisivel = credito || onze;
    } else if (p->nome == u"SANTANDER") {
      nomeVisivel = documentoVisivel = credito || onze;
    }
    p->pnlFavorecido->setVisible(nomeVisivel);
    p->pnlDocumento->setVisible(documentoVisivel);
    // PIX fields: 45 by key, 47 by QR code; the purpose list on its item.
    if (p->qrCode && (codigo == u"45" || codigo == u"47")) {
      // Only the field that the code pays by is open: the key for 45, the QR code for 47. The
      // purpose is written on each pass with the value that fits the page's own list, 20 for ITAU
      // and 01 for BRADESCO240.
      p->tipoChave->setEnabled(codigo == u"45");
      p->chave->setEnabled(codigo == u"45");
      p->qrCode->setEnabled(codigo == u"47");
      if (editandoLinha())
        m.fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(p->nome == u"ITAU" ? QStringLiteral("20") : QStringLiteral("01"));
    }
    // The credit purpose items each code allows (items outside the managed ones keep their state).
    if (p->finalidade) {
      // The first list names the items that this call controls, the second those it turns on. For
      // ITAU with code 05, items 10, 20, 40 and 80 are on and 15, 22, 30, 50 and 60 off, while 90
      // and 98 are not in the first list and stay as they were. A value without a radio item is
      // skipped.
      auto habilita = [p](const QStringList& geridos, const QStringList& ligados) {
        const QStringList& valores = p->finalidade->Values;
        for (const QString& v : geridos)
          if (const int i = int(valores.indexOf(v)); i >= 0)
            p->finalidade->setItemEnabled(i, ligados.contains(v));
      };
      auto lista = [](const char* s) { return QString::fromLatin1(s).split(u','); };
      if (p->nome == u"ITAU") {
        const QStringList geridos = lista("10,15,20,22,30,40,50,60,80");
        if (CodigoNoGrupo(codigo, QStringLiteral("01, 02, 03, 10, 41")))
          habilita(geridos, lista("10,15,20,30,40,50,60,80"));
        else if (codigo == u"05")
          habilita(geridos, lista("10,20,40,80"));
        else if (CodigoNoGrupo(codigo, QStringLiteral("06, 07, 43")))
          habilita(geridos, lista("20,80"));
        else if (codigo == u"60")
          habilita(geridos, lista("30"));
        else
          habilita(geridos, CodigoNoGrupo(codigo, QStringLiteral("16, 17, 18, 19, 21, 22, 25, 27, 28, 29")) ? lista("22") : QStringList());
      } else if (p->nome == u"BRADESCO240") {
        const QStringList geridos = lista("01,02,03,04,05,06,07,08,09");
        if (CodigoNoGrupo(codigo, QStringLiteral("01, 02, 03, 10, 41")))
          habilita(geridos, lista("01,02,03,05,06,07,08,09"));
        else if (codigo == u"04")
          habilita(geridos, lista("05"));
        else if (codigo == u"05")
          habilita(geridos, lista("01,03,06,09"));
        else if (codigo == u"43")
          habilita(geridos, lista("03,09"));
        else
          habilita(geridos, CodigoNoGrupo(codigo, QStringLiteral("16, 17, 18, 19, 21, 22, 25, 27")) ? lista("04") : QStringList());
      } else if (p->nome == u"BB") {
        habilita(lista("20"), codigo == u"05" ? QStringList() : lista("20"));
      } else if (p->nome == u"UNIBANCO") {
        // Two calls, because the groups follow different rules: 1 to 4 are on for codes 01 and 02,
        // whereas 7 and 8 are on for 04 and also while no code has been chosen.
        habilita(lista("1,2,3,4"), codigo == u"01" || codigo == u"02" ? lista("1,2,3,4") : QStringList());
        habilita(lista("7,8"), codigo == u"04" || codigo.isEmpty() ? lista("7,8") : QStringList());
      }
    }
    // HSBC's federal-tax collection keeps its purpose 95.
    if (p->nome == u"HSBC" && p->finalidade && CodigoNoGrupo(codigo, QStringLiteral("01, 02, 03, 34")))
      p->finalidade->setReadOnly(codigo == u"34");
    if (p->nome == u"UNIBANCO" && p->compensacao)
      if (const int i = int(p->compensacao->Values.indexOf(QStringLiteral("8"))); i >= 0)
        p->compensacao->setItemEnabled(i, codigo == u"01");
    // Banco Real: the payee bank is chosen but for 01, the account and its digit but for 02 and 10.
    if (p->nome == u"REAL" && p->bancoFornecedor) {
      p->bancoFornecedor->setEnabled(codigo != u"01");
      p->pesquisaBancoFornecedor->setEnabled(codigo != u"01");
    }
    // Account fields.
    if (p->nome == u"BB" || p->nome == u"ITAU" || p->nome == u"BRADESCO240" || p->nome == u"REAL")
      for (size_t i = p->nome == u"REAL" ? 2 : 0; i < p->contas.size(); ++i)
        p->contas[i]->setEnabled(codigo != u"02" && codigo != u"10");
    if (p->nome == u"BB" && p->bancoFornecedor)
      p->bancoFornecedor->setEnabled(codigo != u"10");
    if (p->nome == u"SANTANDER" && p->bancoFornecedor) {
      // The payee's bank is locked for 01, where escolheModalidade forces it to 33, and also when
      // the title has a favoured party, whose own account is used.
      const bool habilita = codigo != u"01" && titulo("CODIGO_FAVORECIDO").toInt() == 0;
      p->bancoFornecedor->setEnabled(habilita);
      p->pesquisaBancoFornecedor->setEnabled(habilita);
      p->compensacao->setVisible(codigo == u"03");
    }
    if (p->nome == u"BB" && codigo == u"11" && m.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asInteger() == 0 && editandoLinha())
      m.fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("98"));
    // Banco do Brasil and Banco Real: the FGTS box for bills only; an FGTS bill shows the tax tab and the FGTS panel too.
    if (p->nome == u"BB" || p->nome == u"REAL") {
      // Has to follow mostraSubPagina, which leaves one tab visible; the tax tab is then switched
      // on beside it. Moved earlier, this would be undone at once.
      const bool fgts = codigo == u"11" && m.fieldByName(QStringLiteral("PAGAMENTO_FGTS")).asInteger() == 1;
      if (QWidget* c = p->ctl<QWidget>(QStringLiteral("ckbPagamentoFGTS_") + p->nome))
        c->setVisible(codigo == u"11");
      if (QWidget* c = p->ctl<QWidget>(QStringLiteral("pnlFGTS_") + p->nome))
        c->setVisible(fgts);
      if (fgts && p->sub.count('T'))
        p->subPaginas->setTabVisible(p->subPaginas->indexOf(p->sub['T']), true);
    }
    if (p->nome == u"BB" && p->finalidade)
      p->finalidade->setVisible(codigo != u"04");
    // Santander: the captions follow the list's text; the account-type panel for 03; the observation for the codes that send it.
    if (p->nome == u"SANTANDER") {
      // The combo may show no text, and the description stored in the row is used instead. Without
      // this the captions set below would turn empty.
      QString descricao = static_cast<TDBComboBox*>(p->lista)->Text();
      if (descricao.isEmpty())
        descricao = m.fieldByName(QStringLiteral("DESCRICAO_MODALIDADE")).asString();
      for (char l : {'C', 'L', 'B'})
        p->sub[l]->setCaption(descricao);
      for (char l : {'T', 'V'})
        p->sub[l]->setCaption(QStringLiteral("Tributos e Impostos SEM código de barras - ") + descricao);
      if (QWidget* c = p->ctl<QWidget>(QStringLiteral("pnlTipoContaSantander")))
        c->setVisible(codigo == u"03");
      if (QWidget* obs = p->ctl<QWidget>(QStringLiteral("pnlObservacaoSantander")))
        obs->setVisible(CodigoNoGrupo(codigo, QStringLiteral("01, 03, 05, 10, 20")));
      if (auto* memo = p->ctl<TMemo>(QStringLiteral("memoObservacaoSantander")))
        memo->setPlainText(titulo("OBSERVACAO_PAGFOR").toString());
    }
    // Citibank: the branch only for the administrative cheque.
    if (p->nome == u"CITIBANK")
      if (QWidget* c = p->ctl<QWidget>(QStringLiteral("pnlFilialCitiBank")))
        c->setVisible(codigo == u"073");
    if (p->nome == u"SANTANDER" && codigo == u"11" && editandoLinha())
      m.fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("98"));
  }
  PadroesFavorecido();
}

// Chooses the sub-page by code group and derives the clearing code: 03 and 05 give 700, 41 and 43
// give 018, and 45 gives 009. For 01 and 10 this function leaves the clearing radio open. A new
// row first loses its clearing code and key type on each pass. A code in none of the groups leaves
// the tabs as they were.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaBanrisul() {
  Pagina& p = *pagina(QStringLiteral("BANRISUL"));
  DataSet& m = *row();
  if (inserindo())
    limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  p.pnlFavorecido->setVisible(true);
  p.pnlDocumento->setVisible(true);
  if (CodigoNoGrupo(codigo, QStringLiteral("01, 03, 05, 10, 41, 43, 45"))) {
    mostraSubPagina(p, 'C');
    const bool pix = codigo == u"45";
    for (QWidget* w : std::initializer_list<QWidget*>{p.tipoChave, p.tipoContaPix, p.chave})
      w->setEnabled(pix);
    p.compensacao->setEnabled(!pix && (codigo == u"01" || codigo == u"10"));
    if (editandoLinha()) {
      if (codigo == u"03" || codigo == u"05")
        m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).setValue(QStringLiteral("700"));
      else if (codigo == u"41" || codigo == u"43")
        m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).setValue(QStringLiteral("018"));
      else if (pix)
        m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).setValue(QStringLiteral("009"));
    }
    // The key-type click: the payee account is typed only for "Dados Bancários" or no key type.
    const int tipo = p.tipoChave->ItemIndex();
    // The radio's enabled state was set a few lines above and is false for anything but PIX, so
    // for other codes the account is always open. With 45 and key type "CPF/CNPJ", index 2, the
    // account fields and the bank are locked; with index 4 or no selection they are open.
    const bool contas = !p.tipoChave->isEnabled() || tipo < 0 || tipo == 4;
    for (TDBEdit* e : p.contas)
      e->setEnabled(contas);
    p.bancoFornecedor->setEnabled(contas);
    p.pesquisaBancoFornecedor->setEnabled(contas);
  } else if (CodigoNoGrupo(codigo, QStringLiteral("20, 30, 31"))) {
    mostraSubPagina(p, 'L');
  } else if (codigo == u"11") {
    mostraSubPagina(p, 'B');
  } else if (CodigoNoGrupo(codigo, QStringLiteral("16, 17, 18"))) {
    mostraSubPagina(p, 'T');
    ajustaSubPaginasTributo(p, codigo);
  }
}

// Here the payment code fixes the clearing code, DOC to 01, TED to 02 and CC to 03, so the radio
// is shown but locked; CHQ hides it. Credit codes overwrite the document type and the payment
// indicator on every pass, whereas CAB and COB fill them only where they are empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaSafra() {
  Pagina& p = *pagina(QStringLiteral("SAFRA"));
  DataSet& m = *row();
  if (inserindo())
    limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  p.pnlFavorecido->setVisible(true);
  p.pnlDocumento->setVisible(true);
  if (CodigoNoGrupo(codigo, QStringLiteral("CC, DOC, TED, CHQ"))) {
    mostraSubPagina(p, 'C');
    p.sub['C']->setCaption(codigo == u"CHQ" ? QStringLiteral("Cheque Administrativo") : QStringLiteral("DOC / TED / Crédito em Conta"));
    p.compensacao->setVisible(codigo != u"CHQ");
    if (codigo != u"CHQ") {
      p.compensacao->setEnabled(false);
      if (editandoLinha())
        m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO"))
            .setValue(codigo == u"DOC" ? QStringLiteral("01") : codigo == u"TED" ? QStringLiteral("02") : QStringLiteral("03"));
    }
    if (editandoLinha()) {
      m.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).setValue(QStringLiteral("OUT"));
      m.fieldByName(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")).setValue(QStringLiteral("01"));
    }
  } else if (CodigoNoGrupo(codigo, QStringLiteral("CAB, COB"))) {
    mostraSubPagina(p, 'L');
    p.sub['L']->setCaption(texto("Liquidação de cobrança"));
    if (editandoLinha()) {
      if (m.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString().isEmpty())
        m.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).setValue(QStringLiteral("OUT"));
      if (m.fieldByName(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")).asString().isEmpty())
        m.fieldByName(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")).setValue(QStringLiteral("01"));
    }
  }
}

namespace {
// The credit sub-page logic that SOFISA and SICOOB share; codes outside credito are ignored. Codes
// in tedDoc lock the clearing radio and store 700 for 03 and 018 for the others, so 41 gives 018.
// Other credit codes unlock it and clear the column. The column is written on existing rows only,
// because iniciaGrupos, which runs next, sets it for a new one. tedDoc must be part of credito,
// since the first test would drop its codes otherwise.
void ajustaCreditoSofisaSicoob(TF_Titulo_Pagar_Detalhe_Modalidade& f, TF_Titulo_Pagar_Detalhe_Modalidade::Pagina& p, DataSet& m,
                               const QString& credito, const QString& tedDoc, bool editando, bool inserindo) {
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  (void)f;
  if (!CodigoNoGrupo(codigo, credito))
    return;
  for (auto& [l, aba] : p.sub)
    p.subPaginas->setTabVisible(p.subPaginas->indexOf(aba), l == 'C');
  p.subPaginas->setActivePage(p.sub['C']);
  p.compensacao->setEnabled(true);
  if (CodigoNoGrupo(codigo, tedDoc)) {
    p.compensacao->setEnabled(false);
    if (editando && !inserindo)
      m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).setValue(codigo == u"03" ? QStringLiteral("700") : QStringLiteral("018"));
  } else if (editando && !inserindo) {
    m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).clear();
  }
}
}  // namespace

// The shared credit function comes first and does nothing for other codes; the chain below then
// handles titles, bills, taxes and PIX. The groups do not overlap, so a code changes the tabs at
// most once, and a code in no group leaves them as they were.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaSofisa() {
  Pagina& p = *pagina(QStringLiteral("SOFISA"));
  DataSet& m = *row();
  p.pnlFavorecido->setVisible(true);
  p.pnlDocumento->setVisible(true);
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  ajustaCreditoSofisaSicoob(*this, p, m, QStringLiteral("01, 03, 04, 05, 41, 43, 44, 50, 70"), QStringLiteral("03, 41, 43, 44"), editandoLinha(),
                            inserindo());
  // Taxes are matched by number, from 16 to 27. The length test keeps out a value such as "016",
  // which toInt would also read as 16; text that is not a number becomes 0 and falls outside the
  // range.
  if (CodigoNoGrupo(codigo, QStringLiteral("30, 31")))
    mostraSubPagina(p, 'L');
  else if (codigo == u"11")
    mostraSubPagina(p, 'B');
  else if (codigo.toInt() >= 16 && codigo.toInt() <= 27 && codigo.size() == 2) {
    mostraSubPagina(p, 'T');
    ajustaSubPaginasTributo(p, codigo);
  }
  else if (codigo == u"45" || codigo == u"47") {
    mostraSubPagina(p, 'P');
    p.tipoChave->setEnabled(codigo == u"45");
    p.chave->setEnabled(codigo == u"45");
    p.qrCode->setEnabled(codigo == u"47");
    if (editandoLinha())
      m.fieldByName(QStringLiteral("FINALIDADE_DOC")).setValue(QStringLiteral("01"));
  }
}

// Works like the SOFISA page without PIX and with three tax codes. Code 05 is a credit code but
// not in the second list, so its clearing code remains open to choice.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaSicoob() {
  Pagina& p = *pagina(QStringLiteral("SICOOB"));
  DataSet& m = *row();
  p.pnlFavorecido->setVisible(true);
  p.pnlDocumento->setVisible(true);
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  ajustaCreditoSofisaSicoob(*this, p, m, QStringLiteral("01, 03, 05, 41, 43"), QStringLiteral("03, 41, 43"), editandoLinha(), inserindo());
  if (CodigoNoGrupo(codigo, QStringLiteral("30, 31")))
    mostraSubPagina(p, 'L');
  else if (codigo == u"11")
    mostraSubPagina(p, 'B');
  else if (CodigoNoGrupo(codigo, QStringLiteral("16, 17, 18"))) {
    mostraSubPagina(p, 'T');
    ajustaSubPaginasTributo(p, codigo);
  }
}

// ---------------------------------------------------------------- new rows of the view-driven banks

void TF_Titulo_Pagar_Detalhe_Modalidade::iniciaGrupos(const QString& banco, const QString& credito, const QString& tituloGrupo,
                                                      const QString& imposto, const QString& listaCredito, const QString& tedDoc) {
  // Prepares a new row for its code. The arguments are lists of codes, and the group that holds
  // the current code decides which columns of the other groups are emptied and which defaults are
  // set; a code in no group gets only the step 1 values. It runs on every layout pass of a new
  // row, so changing the code leaves nothing behind from the group before. Callers make sure that
  // the row is being inserted.
  DataSet& m = *row();
  auto set = [&m](const char* c, const QString& v) { m.fieldByName(QLatin1String(c)).setValue(v); };
  auto vazio = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).asString().trimmed().isEmpty(); };
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  // 1.
  set("TIPO_PESSOA_FAVORECIDO", QStringLiteral("F"));
  set("TIPO_CONTRIBUINTE", QStringLiteral("2"));
  // A stored bank of 0 means no bank and is turned into null, since other tests, such as the one
  // in the bank edit's exit, ask isNull.
  if (!m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).isNull() && m.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).asInteger() == 0)
    limpa({"CODIGO_BANCO_FORNECEDOR"});
  const bool safra = banco == u"SAFRA";
  if (safra) {
    set("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
    set("TIPO_DOCUMENTO", QStringLiteral("OUT"));
  }
  const char* const boleto[] = {"CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};
  // TIPO_CONTRIBUINTE is in this list, so credit and title codes lose the value 2 that step 1 has
  // just set. The tax branch does not clear the list and keeps it.
  const char* const tributos[] = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE",
                                  "NOME_CONTRIBUINTE", "EXERCICIO", "VALOR_OUTRAS_ENTIDADES"};
  const char* const inss[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"};
  auto limpaLista = [this](const auto& lista) {
    for (const char* c : lista)
      limpa({c});
  };
  Pagina& p = *pagina(banco);
  if (CodigoNoGrupo(codigo, credito)) {
    if (p.compensacao)
      p.compensacao->setEnabled(true);
    limpaLista(boleto);
    limpa({"VALOR_DOCUMENTO", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"});
    if (!safra)
      limpa({"INDICATIVO_FORMA_PAGAMENTO"});
    limpaLista(tributos);
    limpaLista(inss);
    if (safra) {
      limpa({"FINALIDADE_DOC"});
    } else {
      // The bar-code type survives a change from one credit code to another and is dropped only
      // when the previous code belonged to another group. With no previous code, as after a change
      // of bank, it is kept.
      if (!V_ModalidadePagamento.isEmpty() && !CodigoNoGrupo(V_ModalidadePagamento, listaCredito))
        limpa({"ID_TIPO_CODBAR"});
      // SOFISA and SICOOB overwrite these three defaults each time, while BANRISUL fills them only
      // where they are empty, so a value already entered there is kept.
      const bool sempre = banco != u"BANRISUL";
      if (sempre || vazio("FINALIDADE_TED"))
        set("FINALIDADE_TED", QStringLiteral("5"));
      if (sempre || vazio("FINALIDADE_DOC"))
        set("FINALIDADE_DOC", QStringLiteral("20"));
      if (sempre || vazio("COMP_TIPO_SERVICO"))
        set("COMP_TIPO_SERVICO", QStringLiteral("01"));
      if (vazio("INDICATIVO_FORMA_PAGAMENTO"))
        set("INDICATIVO_FORMA_PAGAMENTO", QStringLiteral("01"));
      // Code 03 gives 700 and the rest of the list 018. BANRISUL lists 10 as well, so 10 gives 018
      // and locks the radio, while 01 empties the column and leaves the radio open.
      if (CodigoNoGrupo(codigo, tedDoc)) {
        if (p.compensacao)
          p.compensacao->setEnabled(false);
        set("CODIGO_COMPENSACAO", codigo == u"03" ? QStringLiteral("700") : QStringLiteral("018"));
      } else {
        limpa({"CODIGO_COMPENSACAO"});
      }
      // Comes after the general rule, which has just emptied the clearing code, and puts 009 in
      // its place. Unless the key type is index 4, "Dados Bancários", the bank account is emptied
      // and the key columns are cleared, so that ChavePixDoFornecedor can load the supplier's key.
      // With index 4 the account stays, because the payment is made by it.
      if (banco == u"BANRISUL" && codigo == u"45") {
        set("CODIGO_COMPENSACAO", QStringLiteral("009"));
        const int tipo = p.tipoChave ? p.tipoChave->ItemIndex() : -1;
        if (tipo != 4) {
          limpaBancoFornecedor();
          limpa({"TIPO_CHAVE", "CHAVE_PIX"});
        }
        limpa({"PIX_QRCODE"});
        limpaLista(boleto);
        ChavePixDoFornecedor();
      }
    }
    V_ModalidadePagamento = codigo;
  } else if (CodigoNoGrupo(codigo, tituloGrupo)) {
    limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"});
    if (!safra)
      limpa({"INDICATIVO_FORMA_PAGAMENTO"});
    limpaLista(tributos);
    limpaLista(inss);
    limpaLista(boleto);
    if (safra) {
      limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
    } else {
      set("FINALIDADE_DOC", QStringLiteral("3"));
    }
    V_ModalidadePagamento = codigo;
  } else if (CodigoNoGrupo(codigo, imposto)) {
    limpa({"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED", "INDICATIVO_FORMA_PAGAMENTO", "VALOR_DOCUMENTO", "ID_TIPO_CODBAR"});
    limpaLista(boleto);
    // Code 16 alone keeps the reference number and the INSS parameter columns; for the other tax
    // codes they would be left over from an earlier choice.
    if (codigo != u"16") {
      limpa({"NUMERO_REFERENCIA_TRIBUTO"});
      limpaLista(inss);
    }
    set("FINALIDADE_DOC", QStringLiteral("3"));
    V_ModalidadePagamento = codigo;
  } else if (banco == u"SOFISA" && CodigoNoGrupo(codigo, QStringLiteral("45, 47"))) {
    limpaBancoFornecedor();
    limpa({"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BOLETO", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"});
  }
}

// This and the next three functions hand iniciaGrupos the code groups of one bank. They act on a
// new row only, so opening or editing a stored row never resets its columns. The credit list of a
// bank is also written in its AjustaTela function, so a new code has to be considered in both
// places.
void TF_Titulo_Pagar_Detalhe_Modalidade::IniciaModalidadeBanrisul() {
  if (inserindo())
    iniciaGrupos(QStringLiteral("BANRISUL"), QStringLiteral("01, 03, 10, 41, 43, 45"), QStringLiteral("20, 30, 31"), QStringLiteral("16, 17, 18"),
                 QStringLiteral("01, 10, 03, 41, 43, 45"), QStringLiteral("03, 41, 43, 10"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::IniciaModalidadeSafra() {
  if (inserindo())
    iniciaGrupos(QStringLiteral("SAFRA"), QStringLiteral("CC, DOC, TED, CHQ"), QStringLiteral("CAB, COB"), QString(), QString(), QString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::IniciaModalidadeSofisa() {
  if (inserindo())
    iniciaGrupos(QStringLiteral("SOFISA"), QStringLiteral("01, 03, 05, 41, 43, 44, 50, 70"), QStringLiteral("30, 31"),
                 QStringLiteral("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"), QStringLiteral("01, 03, 05, 41, 43, 44"),
                 QStringLiteral("03, 41, 43, 44"));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::IniciaModalidadeSicoob() {
  if (inserindo())
    iniciaGrupos(QStringLiteral("SICOOB"), QStringLiteral("01, 03, 05, 41, 43"), QStringLiteral("30, 31"), QStringLiteral("16, 17, 18"),
                 QStringLiteral("01, 03, 05, 41, 43"), QStringLiteral("03, 41, 43"));
}

// ---------------------------------------------------------------- party defaults

void TF_Titulo_Pagar_Detalhe_Modalidade::PadroesFavorecido() {
  // Fills in the parties of the row. The steps build on each other: the supplier is proposed
  // first, on a new row the title's favoured party then replaces it, and at the end a new row
  // loses what belongs to a hidden panel. Nothing is written unless the row is in insert or edit
  // state.
  if (!editandoLinha())
    return;
  DataSet& m = *row();
  Pagina* p = paginaAtual();
  const bool ins = inserindo();
  auto vazio = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).asString().trimmed().isEmpty(); };
  auto set = [&m](const char* c, const QVariant& v) { m.fieldByName(QLatin1String(c)).setValue(v); };
  const bool paginaInteira = p && (p->nome == u"BRADESCO" || p->nome == u"HSBC");
  // isHidden asks whether the panel itself was hidden. isVisible would also be false while the
  // form is not yet on screen or the tab is not the active one, and the proposals would then be
  // skipped during opening. BRADESCO and HSBC count as showing both panels whatever their state.
  const bool nomeVisivel = p && (paginaInteira || !p->pnlFavorecido->isHidden());
  const bool documentoVisivel = p && (paginaInteira || !p->pnlDocumento->isHidden());
  // 1. and 3. The supplier's name and document, on the pages that propose them: Itaú, Banrisul, Safra
  // and Sofisa leave them to be typed.
  const QString nome = p ? p->nome : QString();
  auto umDe = [&nome](std::initializer_list<const char*> nomes) {
    for (const char* n : nomes)
      if (nome == QLatin1String(n))
        return true;
    return false;
  };
  const bool propoeNome = paginaInteira || nome == u"BRADESCO240" ||
                          (nomeVisivel && umDe({"BB", "REAL", "SANTANDER", "UNIBANCO", "CITIBANK", "SICOOB"}));
  // On SANTANDER, BRADESCO240 and SICOOB the document follows the visibility of the name panel,
  // and on the other listed pages that of its own panel. The person type is written together with
  // the document, because the two describe the same party.
  const bool propoeDocumento = paginaInteira || (documentoVisivel && umDe({"BB", "REAL", "UNIBANCO", "CITIBANK"})) ||
                               (nomeVisivel && umDe({"SANTANDER", "BRADESCO240", "SICOOB"}));
  if (ins && vazio("RAZAO_SOCIAL_FAVORECIDO") && propoeNome)
    set("RAZAO_SOCIAL_FAVORECIDO", titulo("RAZAO_SOCIAL_FORNECEDOR"));
  if (ins && vazio("CNPJ_CPF_FAVORECIDO") && propoeDocumento) {
    set("TIPO_PESSOA_FAVORECIDO", titulo("TIPO_PESSOA_FORNECEDOR"));
    set("CNPJ_CPF_FAVORECIDO", titulo("CGC_FORNECEDOR"));
  }
  // 2. and 4. Itaú's payer and drawer of a boleto.
  if (p && p->nome == u"ITAU" && nomeVisivel) {
    // The drawer is copied from the favoured party and the payer is taken from the title's
    // company, each only where still empty. Person type and document go along as a group: the
    // payer's when its name is empty, the drawer's when its document is empty. If the company is
    // not found, the payer stays as it is. This part also runs for an existing row.
    if (vazio("RAZAO_SOCIAL_SACADOR"))
      set("RAZAO_SOCIAL_SACADOR", m.fieldByName(QStringLiteral("RAZAO_SOCIAL_FAVORECIDO")).value());
    auto e = consulta(QStringLiteral("SELECT CGC, RAZAO_SOCIAL, TIPO_PESSOA FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :E"));
    e->paramByName(QStringLiteral("E")).setValue(titulo("CODIGO_EMPRESA_LOCAL"));
    e->open();
    if (!e->isEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
      set("RAZAO_SOCIAL_PAGADOR", e->field(1).value());
      set("TIPO_PESSOA_PAGADOR", e->field(2).value());
      set("CNPJ_CPF_PAGADOR", e->field(0).value());
    }
    if (vazio("CNPJ_CPF_SACADOR")) {
      set("TIPO_PESSOA_SACADOR", m.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).value());
      set("CNPJ_CPF_SACADOR", m.fieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).value());
    }
  }
  // 5. The payable's favoured party.
  if (ins && titulo("CODIGO_FAVORECIDO").toInt() != 0) {
    set("TIPO_PESSOA_FAVORECIDO", titulo("TIPO_PESSOA_FAVORECIDO_CCE"));
    set("CNPJ_CPF_FAVORECIDO", titulo("CGC_FAVORECIDO"));
    set("CODIGO_BANCO_FORNECEDOR", titulo("CODIGO_BANCO_FAVORECIDO_CCE"));
    set("CODIGO_AGENCIA_FORNECEDOR", titulo("AGENCIA_FAVORECIDO_CCE"));
    set("CONTA_CORRENTE_FORNECEDOR", titulo("CONTA_FAVORECIDO_CCE"));
    set("DIGITO_AGENCIA_FORNECEDOR", titulo("DIGITO_AGENCIA_CCE"));
    set("DIGITO_CONTA_FORNECEDOR", titulo("DIGITO_CONTA_FAVORECIDO_CCE"));
    set("RAZAO_SOCIAL_FAVORECIDO", titulo("RAZAO_FAVORECIDO"));
  }
  // 6.
  if (ins && p && !nomeVisivel && !vazio("RAZAO_SOCIAL_FAVORECIDO"))
    limpa({"RAZAO_SOCIAL_FAVORECIDO"});
  // A new row should not be saved with a party that the user cannot see on the page. Clearing
  // comes last so that it also catches what the title's favoured party has just put in.
  if (ins && p && !documentoVisivel && !vazio("CNPJ_CPF_FAVORECIDO"))
    limpa({"TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO"});
}

// ---------------------------------------------------------------- PIX and saving

void TF_Titulo_Pagar_Detalhe_Modalidade::DBM_chave_pixExit(TComponent*) {
  // Checks the key against its type, then stores it in capitals. A refusal ends in Abort, whose
  // exception also stops the caller. The save click and the supplier update both call this method
  // for that reason: nothing after their call runs with a wrong key. The row is rewritten only
  // when the capitals change something.
  DataSet& m = *row();
  const QString erro = VerificaChavePix(m.fieldByName(QStringLiteral("TIPO_CHAVE")).asString(), m.fieldByName(QStringLiteral("CHAVE_PIX")).asString());
  if (!erro.isEmpty()) {
    MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  const QString chave = m.fieldByName(QStringLiteral("CHAVE_PIX")).asString();
  if (editandoLinha() && chave != chave.toUpper())
    m.fieldByName(QStringLiteral("CHAVE_PIX")).setValue(chave.toUpper());
}

// Cross-checks for the bank with code 41, others return at once. Clearing code 009 is accepted
// only with payment code 45, and 45 needs a key type; the key itself is required for the first
// four types but not for index 4, which pays by bank account. Each refusal leaves by Abort, so
// only the first problem found is reported.
void TF_Titulo_Pagar_Detalhe_Modalidade::VerificaPixBanrisul() {
  DataSet& m = *row();
  if (m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger() != 41)
    return;
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
  const QString titulo = texto(".:: Opção Não Disponível ::.");
  auto recusa = [&titulo](const char* t) {
    MessageBox(texto(t), titulo, MB_ICONINFORMATION | MB_OK);
    Abort();
  };
  if (m.fieldByName(QStringLiteral("CODIGO_COMPENSACAO")).asString() == u"009" && !codigo.contains(QStringLiteral("45")))
    recusa("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\"");
  if (codigo.contains(QStringLiteral("45"))) {
    const int tipo = ItemDoTipoChave(m.fieldByName(QStringLiteral("TIPO_CHAVE")).asString());
    if (tipo < 0)
      recusa("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! Por favor verifique");
    if (tipo < 4 && m.fieldByName(QStringLiteral("CHAVE_PIX")).asString().trimmed().isEmpty())
      recusa("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! Por favor verifique");
  }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava() {
  // The check stands before the base class call, so a refusal leaves by its exception before
  // anything has been stored.
  VerificaPixBanrisul();
  TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(TComponent* Sender) {
  // The key is checked for code 45 and for each goods-return title, before either way of saving. A
  // goods-return title is stored directly here, while any other row goes through the base class.
  DataSet& m = *row();
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  TF_Titulo_Pagar* l = F_Titulo_Pagar.get();
  const bool devolucao = l && l->utiliza_devolucao == 1;
  if (codigo == u"45" || devolucao)
    DBM_chave_pixExit(this);
  if (devolucao) {
    // post ends the edit state, so a failure in applyUpdates would leave the row closed to typing.
    // The handler puts it back into edit and passes the error on; Close is then not reached, and
    // the user can correct the row and save again.
    try {
      if (editandoLinha())
        m.post();
      m.applyUpdates();
      m.commitUpdates();
    } catch (...) {
      if (!editandoLinha())
        m.edit();
      throw;
    }
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// Copies payment data from the row to the supplier's record once the user has confirmed. With code
// 45 or 47 on one of the four banks listed below, the key and its type are written; in all other
// cases the bank, branch and account are. A missing supplier code is refused before any update is
// tried.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TComponent*) {
  if (MessageDlg(texto("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?"),
                 TMsgDlgType::mtInformation, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
    return;
  DataSet& m = *row();
  const int banco = m.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger();
  const QString codigo = m.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString().trimmed();
  const QVariant fornecedor = titulo("CODIGO_FORNECEDOR");
  const bool pix = (banco == 341 || banco == 237 || banco == 41 || banco == 637) && (codigo == u"45" || codigo == u"47");
  // Ends in Abort, so it does not return to its caller. The code after each call relies on this,
  // as there is no return statement behind it.
  auto falha = [] {
    MessageDlg(texto("Não foi possível atualizar os dados no cad. do forncedor!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  };
  if (fornecedor.isNull() || fornecedor.toString().isEmpty())
    falha();
  // One update of the supplier with bound values; a failure or no row changed is refused.
  auto atualiza = [&falha](const QString& sql, const std::vector<std::pair<const char*, QVariant>>& valores) {
    // Starts at zero so that no changed row counts as a failure, as when the supplier code matches
    // no record. The exception that falha raises inside the catch block is not caught by the same
    // try; it leaves the whole click handler.
    qint64 linhas = 0;
    try {
      auto q = consulta(sql);
      for (const auto& [nome, valor] : valores)
        q->paramByName(QLatin1String(nome)).setValue(valor);
      q->execSql();
      linhas = q->rowsAffected();
    } catch (const std::exception&) {
      falha();
    }
    if (linhas == 0)
      falha();
  };
  auto v = [&m](const char* c) { return m.fieldByName(QLatin1String(c)).value(); };
  if (pix) {
    // Must run before the values are read: it refuses a wrong key, so that one is not copied to
    // the supplier, and on an editable row it turns the key into capitals, which the update then
    // stores.
    DBM_chave_pixExit(this);
    atualiza(QStringLiteral("UPDATE /*PRG #6018 */ ZORDA_MAT.FORNECEDOR SET TIPO_CHAVE = :tipo_chave, CHAVE_PIX = :chave_pix"
                            " WHERE CODIGO_FORNECEDOR = :fornecedor"),
             {{"tipo_chave", v("TIPO_CHAVE")}, {"chave_pix", v("CHAVE_PIX")}, {"fornecedor", fornecedor}});
    return;
  }
  // The parameters are named after the supplier's columns, and the values come from differently
  // named columns of the row, the reverse of the pairs used in FormShow. Example:
  // DIGITO_CONTA_CORRENTE receives DIGITO_CONTA_FORNECEDOR.
  atualiza(QStringLiteral("UPDATE /*PRG #6018 */ ZORDA_MAT.FORNECEDOR SET CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA,"
                          " DIGITO_AGENCIA = :DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE"
                          " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"),
           {{"CODIGO_BANCO", v("CODIGO_BANCO_FORNECEDOR")},
            {"CODIGO_AGENCIA", v("CODIGO_AGENCIA_FORNECEDOR")},
            {"DIGITO_AGENCIA", v("DIGITO_AGENCIA_FORNECEDOR")},
            {"CONTA_CORRENTE_FORNECEDOR", v("CONTA_CORRENTE_FORNECEDOR")},
            {"DIGITO_CONTA_CORRENTE", v("DIGITO_CONTA_FORNECEDOR")},
            {"CODIGO_FORNECEDOR", fornecedor}});
  MessageDlg(QStringLiteral("Dados atualizados!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

}  // namespace zorda::finance::payables

#include "platform/ui/screenregistry.h"

namespace zorda::finance::payables {

namespace {

// As "&Modifica" of the editor's "Modalidade Pagamento" opens it: the list unseen on the row's title.
const ScreenRegistration registroModalidade({QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"),
                                             {QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")},
                                             {QStringLiteral("9202")},
                                             [](const QStringList& k) {
                                               // The screen is registered with the modality's id as
                                               // its key, but it can work only on top of the
                                               // payable list and editor, so the id is first used
                                               // to find the title it belongs to.
                                               auto q = consulta(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE"
                                                                                " WHERE ID_TITULO_PAGAR_MODALIDADE = :ID"));
                                               q->paramByName(QStringLiteral("ID")).setValue(k[0]);
                                               q->open();
                                               // An id without a record ends here with a message
                                               // that names it; otherwise the title number would be
                                               // read from an empty result.
                                               if (q->isEmpty())
                                                 throw zorda::ui::Error(QStringLiteral("Modalidade %1 inexistente.").arg(k[0]));
                                               sobreListaNoTitulo(q->field(0).asString(), [&k](TF_Titulo_Pagar& lista) {
                                                 TF_Titulo_Pagar_Detalhe* editor = lista.editor();
                                                 editor->reabreModalidades(false);
                                                 zorda::data::Query& m = editor->Q_Titulo_Modalidade;
                                                 // Leaves the cursor on the wanted modality, because
                                                 // the button pressed below works on the current row.
                                                 // The ids are compared as text, since the key
                                                 // arrives as a string.
                                                 for (m.first(); !m.eof(); m.next())
                                                   if (m.fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asString() == k[0])
                                                     break;
                                                 // The title is put into edit state around the
                                                 // button's handler, as it would be when a user works
                                                 // in the editor. The cancel afterwards drops that
                                                 // edit, so opening this screen does not leave the
                                                 // title itself changed or pending.
                                                 lista.Q_TituloPagar.edit();
                                                 editor->SpeedButton2Click(editor->SpeedButton2);
                                                 lista.Q_TituloPagar.cancel();
                                               });
                                             }});

}  // namespace

}  // namespace zorda::finance::payables
