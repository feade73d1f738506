/*
 * Builds and runs the window that edits one payable title, from its controls and SQL to the rules
 * that decide which fields may change and when the title may be saved or closed. The constructor
 * ties the controls to the title's data source, FormCreate makes the helper editors, and FormShow
 * reopens the detail queries and applies the state rules before the later rules that override
 * them. Exit handlers validate a code, fill in its description and recompute amounts; the lookup
 * buttons mostly set a field and call that same handler. The financial distribution rows live in a
 * cached query whose hooks number, default and check each row, and a database package can rebuild
 * them from the entry invoice. Closing asks about unsaved data, checks the distribution and the
 * minimum term, and resets the controls.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "framework/rotinas/ErroRotina.h"
#include "platform/data/connection.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

// The shared handle to this editor. The cost query's after-post hook tests it before calling
// through it, so a post made while no editor is registered triggers nothing further.
LibraryGlobal<TF_Titulo_Pagar_Detalhe> F_Titulo_Pagar_Detalhe;

namespace {

// Decodes a narrow literal as UTF-8, which accented captions and messages need: read as Latin-1,
// each accented letter would come out as two wrong characters. Component and field names use
// fromLatin1 instead, because they are plain ASCII.
QString texto(const char* s) { return QString::fromUtf8(s); }

// One column of the first row whose key column equals the value (Null when there is none).
QVariant valorDe(const QString& tabela, const QString& campo, const QString& chave, const QVariant& valor) {
  return RetornaValor(tabela, campo, chave, QString(), valor);
}

// The handlers test this before they write to the record. A null dataset counts as not being
// edited, so callers need no separate null check.
bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

}  // namespace

// Verifica_Rateio compares two texts made here, so two amounts count as equal when they agree once
// rounded to the cent: 100.0010 and 100.0000 both give the text for 100.00.
QString formataValor(zorda::data::Currency v) {
  // The mask rounds the stored decimals itself, halves away from zero.
  return v.format(QStringLiteral("##,###,###,##0.00"));
}

// Uses the same mask as the Currency overload, so an amount held as an exact decimal reads the
// same on screen as one held as currency.
QString formataValor(const ora::Exact& v) { return zorda::data::formatDecimal(v, QStringLiteral("##,###,###,##0.00")); }

namespace {

// A number as the messages write it: no thousands separator, the decimals it has, a decimal comma.
QString numeroTexto(double v) { return QString::number(v, 'g', 15).replace(u'.', u','); }

}  // namespace

// Works in three stages: controls first, then the cost and rate queries with their SQL and hooks,
// and last the event handlers, which point at controls that must already exist. The cost, total
// and rate queries are only configured here; they are opened later, once a title is current and
// its key can be bound.
TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(TComponent* owner, zorda::data::DataSource* dsTitulo)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe")), ds_(dsTitulo) {
  setCaption(texto("Título Pagar Detalhe"));
  ToolButton1 = new TToolButton(this, ToolBar1, QStringLiteral("ToolButton1"), QString(), TToolButton::Style::tbsDivider);
  ToolBar1->addControl(ToolButton1);
  b_parcela = new TSpeedButton(this, ToolBar1, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
  ToolBar1->addControl(b_parcela);
  // The two spacers start hidden, and regrasPosEstado shows them when B_Novo is hidden. The second
  // argument is a position in the toolbar, so the order of the two calls matters: position 4
  // already counts ToolButton2, inserted at 2 just before.
  auto separador = [this](const char* nome, int antes) {
    auto* b = new TToolButton(this, ToolBar1, QLatin1String(nome), QString(), TToolButton::Style::tbsSeparator);
    b->setFixedWidth(6);
    b->setVisible(false);
    ToolBar1->addControl(b, antes);
    return b;
  };
  ToolButton2 = separador("ToolButton2", 2);  // between B_Grava and B_Sair
  ToolButton3 = separador("ToolButton3", 4);  // between B_Sair and the divider
  auto* layout = new QVBoxLayout(ClientArea);
  pnlCabecalho = new TPanel(this, ClientArea, QStringLiteral("pnlCabecalho"));
  auto* cab = new QGridLayout(pnlCabecalho);
  auto dbEdit = [this, dsTitulo](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  auto dbData = [this, dsTitulo](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBDateEdit(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  auto botao = [this](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QString::fromLatin1(nome), QStringLiteral("...")); };
  auto rotulo = [this](QWidget* pai, const char* nome, const char* textoRotulo) {
    return new TLabel(this, pai, QString::fromLatin1(nome), QString::fromUtf8(textoRotulo));
  };
  int linha = 0;
  // Places the widgets side by side in the grid's next row. The row counter is captured by
  // reference and shared with the direct addWidget calls, so it has to be set back to 0 before
  // another grid is filled, or the new tab would begin further down.
  auto poe = [&linha](QGridLayout* g, std::initializer_list<QWidget*> ws) {
    int col = 0;
    for (QWidget* w : ws)
      g->addWidget(w, linha, col++);
    ++linha;
  };
  DBTextChave = new TDBText(this, pnlCabecalho, QStringLiteral("DBTextChave"));
  DBTextChave->setDataSource(dsTitulo);
  DBTextChave->setDataField(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
  DBEdit13 = dbEdit(pnlCabecalho, "DBEdit13", "CODIGO_EMPRESA_LOCAL");
  B_Local = botao(pnlCabecalho, "B_Local");
  DBEdit20 = dbEdit(pnlCabecalho, "DBEdit20", "CODIGO_EMPRESA");
  b_Empresa = botao(pnlCabecalho, "b_Empresa");
  DBEdit15 = dbEdit(pnlCabecalho, "DBEdit15", "CODIGO_ESPECIE");
  B_Especie = botao(pnlCabecalho, "B_Especie");
  DBEdit1 = dbEdit(pnlCabecalho, "DBEdit1", "NUMERO_TITULO");
  DBEdit2 = dbEdit(pnlCabecalho, "DBEdit2", "CODIGO_FORNECEDOR");
  b_Fornecedor = botao(pnlCabecalho, "b_Fornecedor");
  DBTextRazaoFornecedor = new TDBText(this, pnlCabecalho, QStringLiteral("DBTextRazaoFornecedor"));
  DBTextRazaoFornecedor->setDataSource(dsTitulo);
  DBTextRazaoFornecedor->setDataField(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
  DBEdit18 = dbEdit(pnlCabecalho, "DBEdit18", "ID_CONTRATO");
  B_Contrato = botao(pnlCabecalho, "B_Contrato");
  dbdtDocumento = dbEdit(pnlCabecalho, "dbdtDocumento", "DOCUMENTO");
  b_Matricula = botao(pnlCabecalho, "b_Matricula");
  // The contract and enrolment fields apply to certain origins only, so they start hidden and
  // RG_OrigemChange shows them when the origin calls for them.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, B_Contrato, dbdtDocumento, b_Matricula})
    w->setVisible(false);
  poe(cab, {rotulo(pnlCabecalho, "lblChave", "Chave"), DBTextChave, rotulo(pnlCabecalho, "lblLocal", "Local"), DBEdit13, B_Local,
            rotulo(pnlCabecalho, "lblEmpresa", "Empresa"), DBEdit20, b_Empresa});
  poe(cab, {rotulo(pnlCabecalho, "lblEspecie", "Espécie"), DBEdit15, B_Especie, rotulo(pnlCabecalho, "lblNumero", "Número"), DBEdit1,
            rotulo(pnlCabecalho, "lblFornecedor", "Fornecedor"), DBEdit2, b_Fornecedor, DBTextRazaoFornecedor});
  poe(cab, {rotulo(pnlCabecalho, "lblContrato", "Contrato"), DBEdit18, B_Contrato, rotulo(pnlCabecalho, "lblDocumento", "Documento"),
            dbdtDocumento, b_Matricula});
  RG_Origem = new TDBRadioGroup(this, pnlCabecalho, QStringLiteral("RG_Origem"), QStringLiteral("Origem"));
  RG_Origem->Columns = 4;
  RG_Origem->setDataSource(dsTitulo);
  RG_Origem->setDataField(QStringLiteral("ORIGEM"));
  // Spans nine columns because the widest row above, the one ending in the supplier's name, holds
  // nine widgets.
  cab->addWidget(RG_Origem, linha++, 0, 1, 9);
  layout->addWidget(pnlCabecalho);

  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Documento"));
  TabSheet2 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet2"), texto("Distribuição Financeira"));
  tbFavorecido = new TTabSheet(this, PageControl1, QStringLiteral("tbFavorecido"), QStringLiteral("Favorecido"));
  TabSheet4 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Modalidade Pagamento"));
  TabSheet3 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet3"), texto("Histórico Pagamento"));
  TabSheet5 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet5"), texto("Ocorrências"));
  tabAnexos = new TTabSheet(this, PageControl1, QStringLiteral("tabAnexos"), QStringLiteral("Anexos"));
  TabSheet6 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet6"), QStringLiteral("Nota Entrada"));
  TabSheet7 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet7"), texto("Histórico Cancelamento PagFor"));
  tbs_Conversao = new TTabSheet(this, PageControl1, QStringLiteral("tbs_Conversao"), texto("Conversão"));
  tabTitulosAdiantamento = new TTabSheet(this, PageControl1, QStringLiteral("tabTitulosAdiantamento"), texto("Títulos de Adiantamento"));
  tbHistoricoCancelamentoBaixa =
      new TTabSheet(this, PageControl1, QStringLiteral("tbHistoricoCancelamentoBaixa"), texto("Hist. Cancelamento Baixa"));
  tbsHistoricoAprovacao = new TTabSheet(this, PageControl1, QStringLiteral("tbsHistoricoAprovacao"), texto("Histórico Aprovação"));
  layout->addWidget(PageControl1);

  auto* doc = new QGridLayout(TabSheet1);
  linha = 0;
  Label6 = rotulo(TabSheet1, "Label6", "Emissão");
  DBDateEdit1 = dbData(TabSheet1, "DBDateEdit1", "DATA_EMISSAO");
  DBDateEdit2 = dbData(TabSheet1, "DBDateEdit2", "DATA_VENCIMENTO_ORIGINAL");
  DBDateEdit3 = dbData(TabSheet1, "DBDateEdit3", "DATA_VENCIMENTO");
  poe(doc, {Label6, DBDateEdit1, rotulo(TabSheet1, "lblVenctoOriginal", "Vencto Original"), DBDateEdit2,
            rotulo(TabSheet1, "lblVencimento", "Vencimento"), DBDateEdit3});
  DBEdit4 = dbEdit(TabSheet1, "DBEdit4", "CODIGO_INDICE");
  b_indice = botao(TabSheet1, "b_indice");
  DBEdit7 = dbEdit(TabSheet1, "DBEdit7", "VALOR");
  lblCotacaoDia = rotulo(TabSheet1, "lblCotacaoDia", "Cotação Dia");
  DBTextCotacaoDia = new TDBText(this, TabSheet1, QStringLiteral("DBTextCotacaoDia"));
  DBTextCotacaoDia->setDataSource(dsTitulo);
  DBTextCotacaoDia->setDataField(QStringLiteral("COTACAO_DIA"));
  poe(doc, {rotulo(TabSheet1, "lblMoeda", "Moeda"), DBEdit4, b_indice, rotulo(TabSheet1, "lblValor", "Valor"), DBEdit7, lblCotacaoDia,
            DBTextCotacaoDia});
  DBTextValorAtualizado = new TDBText(this, TabSheet1, QStringLiteral("DBTextValorAtualizado"));
  DBTextValorAtualizado->setDataSource(dsTitulo);
  DBTextValorAtualizado->setDataField(QStringLiteral("VALOR_ATUALIZADO"));
  DBTextAbatimento = new TDBText(this, TabSheet1, QStringLiteral("DBTextAbatimento"));
  DBTextAbatimento->setDataSource(dsTitulo);
  DBTextAbatimento->setDataField(QStringLiteral("ABATIMENTO"));
  poe(doc, {rotulo(TabSheet1, "lblValorAtualizado", "Valor Atualizado"), DBTextValorAtualizado, rotulo(TabSheet1, "lblAbatimento", "Abatimento"),
            DBTextAbatimento});
  dbMultaPerc = dbEdit(TabSheet1, "dbMultaPerc", "JUROS_MULTA");
  DBEdit8 = dbEdit(TabSheet1, "DBEdit8", "MULTA");
  dbMoraPerc = dbEdit(TabSheet1, "dbMoraPerc", "JUROS_MORA");
  DBEdit9 = dbEdit(TabSheet1, "DBEdit9", "MORA_DIARIA");
  poe(doc, {rotulo(TabSheet1, "lblMulta", "Multa"), dbMultaPerc, DBEdit8, rotulo(TabSheet1, "lblMora", "Mora Diária"), dbMoraPerc, DBEdit9});
  DBEdit12 = dbEdit(TabSheet1, "DBEdit12", "VALOR_JUROS");
  dbEdtTaxaBoleto = dbEdit(TabSheet1, "dbEdtTaxaBoleto", "TAXA_BOLETO");
  poe(doc, {rotulo(TabSheet1, "lblJuros", "Valor Juros"), DBEdit12, rotulo(TabSheet1, "lblTaxaBoleto", "Taxa de Boleto"), dbEdtTaxaBoleto});
  AdrockDBCalcEdit4 = dbEdit(TabSheet1, "AdrockDBCalcEdit4", "DESCONTO");
  DBComboBox1 = new TDBComboBox(this, TabSheet1, QStringLiteral("DBComboBox1"));
  DBComboBox1->setDataSource(dsTitulo);
  DBComboBox1->setDataField(QStringLiteral("DESC_TIPO_DESCONTO"));
  // The net value calculation tests for "%" alone: any other content, an empty type included,
  // makes the discount a plain amount.
  DBComboBox1->setItems({QStringLiteral("%"), QStringLiteral("$")});
  DBDateEdit4 = dbData(TabSheet1, "DBDateEdit4", "DATA_DESCONTO");
  DBEdit16 = dbEdit(TabSheet1, "DBEdit16", "DESCONTO_DIARIO");
  poe(doc, {rotulo(TabSheet1, "lblDesconto", "Desconto"), AdrockDBCalcEdit4, DBComboBox1, rotulo(TabSheet1, "lblAte", "Até"), DBDateEdit4,
            rotulo(TabSheet1, "lblDescontoDiario", "Desconto Diário"), DBEdit16});
  DBEdit14 = dbEdit(TabSheet1, "DBEdit14", "DESPESAS");
  DBEdit10 = dbEdit(TabSheet1, "DBEdit10", "CODIGO_BANCO");
  b_Banco = botao(TabSheet1, "b_Banco");
  DBEdit11 = dbEdit(TabSheet1, "DBEdit11", "NUMERO_TITULO_BANCO");
  poe(doc, {rotulo(TabSheet1, "lblDespesas", "Despesas"), DBEdit14, rotulo(TabSheet1, "lblBanco", "Banco Portador"), DBEdit10, b_Banco,
            DBEdit11});
  edmObservacao = new TDBMemo(this, TabSheet1, QStringLiteral("edmObservacao"));
  edmObservacao->setDataSource(dsTitulo);
  edmObservacao->setDataField(QStringLiteral("OBSERVACAO"));
  edmObservacaoPagEletronico = new TDBMemo(this, TabSheet1, QStringLiteral("edmObservacaoPagEletronico"));
  edmObservacaoPagEletronico->setDataSource(dsTitulo);
  edmObservacaoPagEletronico->setDataField(QStringLiteral("OBSERVACAO_PAGFOR"));
  doc->addWidget(rotulo(TabSheet1, "lblObservacao", "Observação"), linha, 0);
  doc->addWidget(edmObservacao, linha++, 1, 1, 5);
  doc->addWidget(rotulo(TabSheet1, "lblObservacaoPagEletronico", "Observação Pagamento Eletrônico"), linha, 0);
  doc->addWidget(edmObservacaoPagEletronico, linha++, 1, 1, 5);
  // Holds the exchange closing date and amount, which matter only for a title outside the national
  // currency; AjustaFechamentoCambio hides the panel and empties both fields otherwise.
  pnlFechamentoCambio = new TPanel(this, TabSheet1, QStringLiteral("pnlFechamentoCambio"));
  {
    auto* cambio = new QHBoxLayout(pnlFechamentoCambio);
    DBDateEditFechamentoCambio = dbData(pnlFechamentoCambio, "DBDateEditFechamentoCambio", "DATA_FECHAMENTO_CAMBIO");
    DBEditValorFechamentoCambio = dbEdit(pnlFechamentoCambio, "DBEditValorFechamentoCambio", "VALOR_FECHAMENTO_CAMBIO");
    cambio->addWidget(rotulo(pnlFechamentoCambio, "lblFechamentoCambio", "Fechamento Câmbio"));
    cambio->addWidget(DBDateEditFechamentoCambio);
    cambio->addWidget(DBEditValorFechamentoCambio);
  }
  pnlOrdemVenda = new TPanel(this, TabSheet1, QStringLiteral("pnlOrdemVenda"));
  auto* ordem = new QHBoxLayout(pnlOrdemVenda);
  edtOrdemExp = dbEdit(pnlOrdemVenda, "edtOrdemExp", "ID_ORDEM_VENDA");
  btnOrdemVenda = botao(pnlOrdemVenda, "btnOrdemVenda");
  lblOrdemVenda = rotulo(pnlOrdemVenda, "lblOrdemVenda", "");
  ordem->addWidget(rotulo(pnlOrdemVenda, "lblOrdemExp", "Ordem de Venda"));
  for (QWidget* w : std::initializer_list<QWidget*>{edtOrdemExp, btnOrdemVenda, lblOrdemVenda})
    ordem->addWidget(w);
  Label32 = rotulo(TabSheet1, "Label32", "Emissão");
  poe(doc, {pnlFechamentoCambio, pnlOrdemVenda, Label32});

  auto* custo = new QVBoxLayout(TabSheet2);
  auto* botoesCusto = new QHBoxLayout;
  b_adiciona = new TSpeedButton(this, TabSheet2, QStringLiteral("b_adiciona"), QStringLiteral("A&diciona"));
  b_modifica = new TSpeedButton(this, TabSheet2, QStringLiteral("b_modifica"), QStringLiteral("M&odifica"));
  b_exclui = new TSpeedButton(this, TabSheet2, QStringLiteral("b_exclui"), QStringLiteral("E&xclui"));
  // The group that applies an allocation table to the title. regrasPosEstado shows it only when
  // the unified chart of accounts is configured.
  Panel12 = new TPanel(this, TabSheet2, QStringLiteral("Panel12"));
  {
    auto* tabela = new QHBoxLayout(Panel12);
    Edit2 = new TEdit(this, Panel12, QStringLiteral("Edit2"));
    SpeedButton4 = botao(Panel12, "SpeedButton4");
    SpeedButton5 = new TSpeedButton(this, Panel12, QStringLiteral("SpeedButton5"), QStringLiteral("Aplicar"));
    lblTabelaRateio = rotulo(Panel12, "lblTabelaRateio", "");
    tabela->addWidget(rotulo(Panel12, "lblTabela", "Tabela"));
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, SpeedButton4, lblTabelaRateio, SpeedButton5})
      tabela->addWidget(w);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{b_adiciona, b_modifica, b_exclui, Panel12})
    botoesCusto->addWidget(w);
  lblValorTitulo = rotulo(TabSheet2, "lblValorTitulo", "");
  lblDistribuido = rotulo(TabSheet2, "lblDistribuido", "");
  lblADistribuir = rotulo(TabSheet2, "lblADistribuir", "");
  botoesCusto->addWidget(rotulo(TabSheet2, "lblTituloValor", "Valor Título"));
  botoesCusto->addWidget(lblValorTitulo);
  botoesCusto->addWidget(rotulo(TabSheet2, "lblTituloDistribuido", "Distribuído"));
  botoesCusto->addWidget(lblDistribuido);
  botoesCusto->addWidget(rotulo(TabSheet2, "lblTituloADistribuir", "A Distribuir"));
  botoesCusto->addWidget(lblADistribuir);
  custo->addLayout(botoesCusto);
  DBGrid2 = new TDBGrid(this, TabSheet2, QStringLiteral("DBGrid2"));
  DBGrid2->setDataSource(&DS_Custo_Titulo_Pagar);
  // The column order is relied on by index: the value column is formatted as index 1 just below,
  // and regrasPosEstado retitles index 2. A column inserted before them would shift both.
  DBGrid2->setColumns({readOnlyColumn("DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 200), readOnlyColumn("VALOR", "Valor", 90),
                       readOnlyColumn("DESCRICAO_EMPENHO", "Empenho", 200), readOnlyColumn("OBSERVACAO", "Observação", 200)});
  DBGrid2->Columns[1].DisplayFormat = QStringLiteral("##,###,##0.00");
  custo->addWidget(DBGrid2);

  auto* fav = new QGridLayout(tbFavorecido);
  edtFavorecido = dbEdit(tbFavorecido, "edtFavorecido", "CODIGO_FAVORECIDO");
  btnFavorecido = botao(tbFavorecido, "btnFavorecido");
  auto dbTexto = [this, dsTitulo](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBText(this, pai, QString::fromLatin1(nome));
    e->setDataSource(dsTitulo);
    e->setDataField(QString::fromLatin1(campo));
    return e;
  };
  DBTextRazaoFavorecido = dbTexto(tbFavorecido, "DBTextRazaoFavorecido", "RAZAO_FAVORECIDO");
  lblCNPJ = rotulo(tbFavorecido, "lblCNPJ", "CNPJ");
  DBEditCgcFavorecido = dbEdit(tbFavorecido, "DBEditCgcFavorecido", "CGC_FAVORECIDO");
  // This number comes with the party chosen in edtFavorecidoExit, so it is shown but cannot be
  // typed.
  DBEditCgcFavorecido->setEnabled(false);
  DBTextBancoFav = dbTexto(tbFavorecido, "DBTextBancoFav", "BANCO_FAV");
  DBTextAgenciaFav = dbTexto(tbFavorecido, "DBTextAgenciaFav", "CODIGO_AGENCIA_FAV");
  DBTextContaFav = dbTexto(tbFavorecido, "DBTextContaFav", "CONTA_CORRENTE_FAV");
  linha = 0;
  poe(fav, {rotulo(tbFavorecido, "lblFavorecido", "Favorecido"), edtFavorecido, btnFavorecido, DBTextRazaoFavorecido});
  poe(fav, {lblCNPJ, DBEditCgcFavorecido});
  poe(fav, {rotulo(tbFavorecido, "lblBancoFav", "Banco"), DBTextBancoFav, rotulo(tbFavorecido, "lblAgenciaFav", "Agência"), DBTextAgenciaFav,
            rotulo(tbFavorecido, "lblContaFav", "Conta"), DBTextContaFav});
  criaAbaModalidade();
  criaAbasOcorrenciasAnexos();
  criaAbaHistoricoPagamento();

  // The data module may be absent, in which case the queries receive a null connection; at this
  // point they are only being configured.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Custo_Titulo_Pagar.setConnection(db);
  // With cached updates a posted row waits in memory until it is applied through the update object
  // below. The totals query reads the table itself, so its sums count applied rows only.
  Q_Custo_Titulo_Pagar.setCachedUpdates(true);
  // The cost object and history are outer joined, so a row without them still shows. The CASE
  // keeps the object description null for such a row: Oracle treats null as empty text when
  // concatenating, and the grid would otherwise show a bare pair of brackets.
  Q_Custo_Titulo_Pagar.sql().setText(QStringLiteral(
      "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO, C.VALOR, C.OBSERVACAO,"
      " C.ID_HISTORICO, C.ORIGEM,"
      " CASE WHEN C.CODIGO_OBJETO_CUSTO IS NOT NULL THEN '(' || C.CODIGO_OBJETO_CUSTO || ') ' || O.DESCRICAO END DESCRICAO_OBJETO_CUSTO,"
      " '(' || E.CODIGO_EMPENHO || ') ' || E.DESCRICAO DESCRICAO_EMPENHO, H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO"
      " FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
      " JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
      " LEFT JOIN ZORDA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO"
      " LEFT JOIN ZORDA_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY C.CODIGO_OBJETO_CUSTO"));
  // The SELECT joins several tables, so the statements that write back to the one cost table are
  // given by hand. DECODE treats two nulls as equal, which makes a row inserted without a value
  // store 0 instead of null; the UPDATE below writes the value as it is.
  UPD_Custo_Titulo_Pagar.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,"
      " VALOR, OBSERVACAO, ID_HISTORICO) VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO,"
      " :CODIGO_OBJETO_CUSTO, DECODE(:VALOR, NULL, 0, :VALOR), :OBSERVACAO, :ID_HISTORICO)"));
  // The OLD_ parameter carries the key as it was fetched, so the WHERE clause finds the stored row
  // whatever the current key field holds.
  UPD_Custo_Titulo_Pagar.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
      " CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, OBSERVACAO = :OBSERVACAO,"
      " ID_HISTORICO = :ID_HISTORICO WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"));
  UPD_Custo_Titulo_Pagar.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"));
  Q_Custo_Titulo_Pagar.setUpdateObject(&UPD_Custo_Titulo_Pagar);
  Q_Custo_Titulo_Pagar.afterInsert = [this](DataSet& ds) { Q_Custo_Titulo_PagarAfterInsert(ds); };
  // Moving to another cost row refreshes the totals. The guard is needed because reabreTotais
  // reads the title's key and value, which is impossible while the title dataset is missing or
  // closed.
  Q_Custo_Titulo_Pagar.afterScroll = [this](DataSet&) {
    if (MainTable && MainTable->isActive())
      reabreTotais();
  };
  Q_Custo_Titulo_Pagar.beforePost = [this](DataSet& ds) { Q_Custo_Titulo_PagarBeforePost(ds); };
  // The line's value as the grid shows it, also in the cost line editor's field.
  Q_Custo_Titulo_Pagar.afterOpen = [](DataSet& ds) {
    ds.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
  };
  Q_Custo_Titulo_Pagar.beforeDelete = [this](DataSet& ds) { Q_Custo_Titulo_PagarBeforeDelete(ds); };
  // Posting a row runs the generation check again. It normally ends early, because the title then
  // has rows and its value is unchanged, so the row just typed is not replaced.
  Q_Custo_Titulo_Pagar.afterPost = [](DataSet&) {
    if (F_Titulo_Pagar_Detalhe)
      F_Titulo_Pagar_Detalhe->GeraCustoTituloPagar();
  };
  Q_Total_Custo.setConnection(db);
  // An aggregate without GROUP BY returns one row even when nothing matches; the HAVING clause
  // removes it, so an empty result means that nothing is distributed yet. MAX picks the title's
  // value, which the join repeats on each cost row. A title of 100.00 with rows of 60.00 and 15.00
  // gives 75.00 distributed and 25.00 to distribute.
  Q_Total_Custo.sql().setText(QStringLiteral(
      "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, MAX(T.VALOR) - SUM(C.VALOR) A_DISTRIBUIR FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C"
      " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR"
      " WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE HAVING COUNT(*) > 0"));

  b_parcela->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_parcelaClick);
  b_adiciona->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_adicionaClick);
  b_modifica->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_modificaClick);
  b_exclui->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_excluiClick);
  DBGrid2->OnDblClick = [this](TComponent*) { b_modifica->Click(); };
  DBEdit20->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::DBEdit20Exit);
  DBEdit13->OnExit = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::DBEdit13Exit);
  PageControl1->OnChange = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::PageControl1Change);
  using H = TF_Titulo_Pagar_Detalhe;
  auto liga = [this](TSpeedButton* b, void (H::*h)(TComponent*)) { b->OnClick = bindHandler<H>(this, h); };
  liga(B_Local, &H::B_LocalClick);
  liga(b_Empresa, &H::b_EmpresaClick);
  liga(B_Especie, &H::B_EspecieClick);
  liga(b_Fornecedor, &H::b_FornecedorClick);
  liga(b_indice, &H::b_indiceClick);
  liga(b_Banco, &H::b_BancoClick);
  liga(B_Contrato, &H::B_ContratoClick);
  liga(b_Matricula, &H::b_MatriculaClick);
  liga(btnOrdemVenda, &H::btnOrdemVendaClick);
  liga(btnFavorecido, &H::btnFavorecidoClick);
  liga(SpeedButton4, &H::SpeedButton4Click);
  liga(SpeedButton5, &H::SpeedButton5Click);
  // F3 runs the field's lookup while its button is enabled.
  auto f3 = [](auto* edit, TSpeedButton* b) {
    // Setting the key to 0 marks it as handled, so F3 is not processed again after the lookup has
    // run. With the button disabled the key is left alone.
    edit->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3 && b->isEnabled()) {
        key = 0;
        b->Click();
      }
    };
  };
  f3(DBEdit13, B_Local);
  f3(DBEdit20, b_Empresa);
  f3(DBEdit15, B_Especie);
  f3(DBEdit2, b_Fornecedor);
  f3(DBEdit4, b_indice);
  f3(DBEdit10, b_Banco);
  f3(DBEdit18, B_Contrato);
  f3(dbdtDocumento, b_Matricula);
  f3(Edit2, SpeedButton4);
  f3(edtFavorecido, btnFavorecido);
  f3(edtOrdemExp, btnOrdemVenda);
  auto sai = [this](auto* edit, void (H::*h)(TComponent*)) { edit->OnExit = bindHandler<H>(this, h); };
  sai(DBEdit15, &H::DBEdit15Exit);
  sai(DBEdit2, &H::DBEdit2Exit);
  sai(DBEdit1, &H::DBEdit1Exit);
  sai(DBEdit4, &H::DBEdit4Exit);
  sai(DBEdit10, &H::DBEdit10Exit);
  sai(DBEdit18, &H::DBEdit18Exit);
  sai(edtOrdemExp, &H::edtOrdemExpExit);
  sai(DBDateEdit2, &H::DBDateEdit2Exit);
  sai(DBDateEdit3, &H::DBDateEdit3Exit);
  sai(DBEdit8, &H::DBEdit8Exit);
  // The discount date shares the fine's handler, because that is where the date is checked against
  // the due date and the net value is recomputed.
  sai(DBDateEdit4, &H::DBEdit8Exit);
  sai(dbMultaPerc, &H::dbMultaPercExit);
  sai(dbMoraPerc, &H::dbMoraPercExit);
  sai(DBEdit12, &H::DBEdit12Exit);
  sai(DBEdit9, &H::DBEdit9Exit);
  sai(DBEdit16, &H::DBEdit16Exit);
  sai(AdrockDBCalcEdit4, &H::AdrockDBCalcEdit4Exit);
  sai(DBComboBox1, &H::DBComboBox1Exit);
  sai(dbEdtTaxaBoleto, &H::dbEdtTaxaBoletoExit);
  sai(DBEdit7, &H::DBEdit7Exit);
  // Leaving the exchange closing amount repeats the calculations made when the title's value is
  // left.
  sai(DBEditValorFechamentoCambio, &H::DBEdit7Exit);
  sai(edtFavorecido, &H::edtFavorecidoExit);
  sai(Edit2, &H::Edit2Exit);
  RG_Origem->OnClick = bindHandler<H>(this, &H::RG_OrigemClick);
  // The origin group's enter and exit: the focus coming to one of its items from outside, or leaving them.
  focoOrigem_ = QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* agora) {
    auto dentro = [this](QWidget* w) { return w && (w == RG_Origem || RG_Origem->isAncestorOf(w)); };
    // Moving between two items of the group is inside on both sides and calls neither handler.
    // RG_OrigemEnter therefore records the origin only when the focus really arrives from
    // elsewhere.
    if (dentro(agora) && !dentro(antes))
      RG_OrigemEnter(RG_Origem);
    else if (dentro(antes) && !dentro(agora))
      RG_OrigemExit(RG_Origem);
  });
  // Fetches two rates in one query: the one valid on the issue date and the one for today by the
  // database server's clock. DBEdit7Exit binds the currency and the issue date and opens it.
  Q_Cotacao.setConnection(db);
  Q_Cotacao.sql().setText(QStringLiteral(
      "SELECT ZORDA_FIN.VALOR_INDICE(:CODIGO_INDICE, :DATA_EMISSAO) VALOR_CAMBIO, ZORDA_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE))"
      " COTACAO_HOJE FROM DUAL"));
}

// FormDestroy disconnects the focus signal as well; disconnecting a connection that is already
// gone simply returns false, so either order of events works.
TF_Titulo_Pagar_Detalhe::~TF_Titulo_Pagar_Detalhe() {
  // Before the controls go: a focus that leaves a control being destroyed must not reach the group.
  QObject::disconnect(focoOrigem_);
  destroyComponents();
}

// Each helper editor is held by a member pointer, a global handle and a guard. The guard is tested
// first, since the editor may already be gone. The global is cleared only if it still points to
// this window's editor, so one registered by another window is kept, and the member is emptied
// before Free so that nothing run during destruction can reach it.
void TF_Titulo_Pagar_Detalhe::FormDestroy(TComponent* Sender) {
  QObject::disconnect(focoOrigem_);
  TF_DetailGrid2::FormDestroy(Sender);
  // The cost line editor belongs to the application: released here unless it went already.
  if (custoVivo_) {
    if (F_Titulo_Pagar_Detalhe_Custo.get() == custo_)
      F_Titulo_Pagar_Detalhe_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo* c = custo_;
    custo_ = nullptr;
    c->Free();
  }
  if (parcelasVivo_) {
    if (F_GerarParcelasContasPagar.get() == parcelas_)
      F_GerarParcelasContasPagar = nullptr;
    TF_GerarParcelasContasPagar* p = parcelas_;
    parcelas_ = nullptr;
    p->Free();
  }
  if (ocorrenciaVivo_) {
    if (F_Titulo_Pagar_Detalhe_Ocorrencia.get() == ocorrencia_)
      F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* o = ocorrencia_;
    ocorrencia_ = nullptr;
    o->Free();
  }
  if (modalidadeVivo_) {
    if (F_Titulo_Pagar_Detalhe_Modalidade.get() == modalidade_)
      F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade* m = modalidade_;
    modalidade_ = nullptr;
    m->Free();
  }
  if (anexosVivo_) {
    if (F_Titulo_Pagar_Detalhe_Anexos.get() == anexos_)
      F_Titulo_Pagar_Detalhe_Anexos = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos* a = anexos_;
    anexos_ = nullptr;
    a->Free();
  }
}

// May return null, so each caller has to test the result before using the list's queries or flags.
TF_Titulo_Pagar* TF_Titulo_Pagar_Detalhe::lista() const { return F_Titulo_Pagar.get(); }

// True when the list is using this editor to create the title of a return. The title is then
// stored with Gravar rather than the base class's Grava, B_GravaClick closes the window after
// saving, and cost rows are handled directly in their query. Without a list the answer is false.
bool TF_Titulo_Pagar_Detalhe::fluxoDevolucao() const {
  const TF_Titulo_Pagar* l = lista();
  return l && l->utiliza_devolucao == 1;
}

// Creates the helper editors once per window and registers each in its global handle and its
// guard, which FormDestroy needs to release them. It then fills the origin group, whose length
// depends on the academic option.
void TF_Titulo_Pagar_Detalhe::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  nao_gravou = false;
  // The cost line editor, the instalment generator and the occurrence and attachment editors; the
  // modality editor arrives with its tab.
  custo_ = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Custo>(TApplication::current(), &DS_Custo_Titulo_Pagar);
  F_Titulo_Pagar_Detalhe_Custo = custo_;
  custoVivo_ = custo_->qobject();
  parcelas_ = zorda::ui::create<TF_GerarParcelasContasPagar>(TApplication::current());
  F_GerarParcelasContasPagar = parcelas_;
  parcelasVivo_ = parcelas_->qobject();
  ocorrencia_ = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(TApplication::current(), &DS_HistoricoOcorrencia);
  F_Titulo_Pagar_Detalhe_Ocorrencia = ocorrencia_;
  ocorrenciaVivo_ = ocorrencia_->qobject();
  anexos_ = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Anexos>(TApplication::current(), &DS_TituloPagarAnexos);
  F_Titulo_Pagar_Detalhe_Anexos = anexos_;
  anexosVivo_ = anexos_->qobject();
  // Owned by this form, while the four editors above belong to the application. FormDestroy frees
  // it explicitly too, under the same kind of guard.
  modalidade_ = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Modalidade>(this, &DS_Titulo_Modalidade);
  F_Titulo_Pagar_Detalhe_Modalidade = modalidade_;
  modalidadeVivo_ = modalidade_->qobject();
  const bool academico = RetornaConfig(QStringLiteral("utiliza_academico")).toInt() == 1;
  QStringList itens{QStringLiteral("Notas de Entradas"), QStringLiteral("Contratos"), QStringLiteral("Adiantamento"),
                    QStringLiteral("Outras Despesas"), texto("Previsões")};
  // Captions and stored values are parallel lists, so an item must be added to both at the same
  // place. Items 0 to 4 are fixed, and other methods test them by index. The academic item takes
  // place 5 when configured: conversion ("O") and payroll ("L") are then items 6 and 7, and
  // without it 5 and 6, which is why those two are reached through itemConversao and
  // itemFolhaPagamento.
  QStringList valores{QStringLiteral("M"), QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("P")};
  if (academico) {
    itens << texto("Acadêmico");
    valores << QStringLiteral("C");
  }
  itens << texto("Conversão") << QStringLiteral("Folha Pagamento");
  valores << QStringLiteral("O") << QStringLiteral("L");
  RG_Origem->Values = valores;
  RG_Origem->setItems(itens);
  RG_Origem->setItemEnabled(2, AdiantamentoFornecedorDetalhe);
}

// Gives the field a white background when enabled and the form's button colour when not. The
// colour is set once and does not follow later changes, so this has to be called again after
// setEnabled.
void TF_Titulo_Pagar_Detalhe::pinta(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, w->isEnabled() ? QColor(Qt::white) : palette().color(QPalette::Button));
  w->setPalette(p);
}

// Counts the rows in the table, not those in the grid's query, so cached rows that have not been
// applied are left out. Without an open title it returns 0.
int TF_Titulo_Pagar_Detalhe::linhasCusto() {
  if (!MainTable || !MainTable->isActive())
    return 0;
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  return q->field(0).asInteger();
}

// The new key takes effect when the query is opened again; without the close first, the grid would
// keep the rows of the previous title.
void TF_Titulo_Pagar_Detalhe::reabreCustos() {
  Q_Custo_Titulo_Pagar.close();
  Q_Custo_Titulo_Pagar.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
      .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  Q_Custo_Titulo_Pagar.open();
}

// Prepares the window for the current title. The order carries meaning: the detail queries are
// reopened before the summary that uses the history, the origin's own fields are shown before the
// state rules run, and those rules come before regrasPosEstado, which has the last word on most
// controls.
void TF_Titulo_Pagar_Detalhe::FormShow(TComponent* Sender) {
  TF_Titulo_Pagar* l = lista();
  DataSet& t = *MainTable;
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  // 2-4.
  TabSheet6->setCaption(campo("ORIGEM").asString() == u"A" ? texto("Compensação") : QStringLiteral("Nota Entrada"));
  grpTipoBaixa->setVisible(campo("ORIGEM").asString() == u"A");
  pnlCompensacao->setVisible(campo("ORIGEM").asString() == u"A");
  // 1.
  reabreCompensacao();
  sql_baixa = Q_Baixa.sql().text();
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C")
    Label6->setText(QStringLiteral("Movimento"));
  // 5.
  FirstTabField = RG_Origem->isEnabled() ? static_cast<QWidget*>(RG_Origem)
                  : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13)
                  : DBEdit20->isEnabled() ? static_cast<QWidget*>(DBEdit20)
                                          : static_cast<QWidget*>(DBEdit15);
  TF_DetailGrid2::FormShow(Sender);
  // 6.
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  if (l)
    MainTable = &l->Q_TituloPagar;
  PageControl1->setActivePage(TabSheet1);
  // These amounts take over the display format of the title's value, so that they show the same
  // number of decimals. DBEdit4Exit copies the format again to some of them when the currency
  // changes.
  for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESCONTO", "DESCONTO_DIARIO"})
    campo(f).setDisplayFormat(campo("VALOR").displayFormat());
  // 7.
  const QVariant nacional = RetornaConfig(QStringLiteral("MOEDA_NACIONAL")), estrangeira = RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1"));
  // The day's rate appears only for the configured first foreign currency. A title with no
  // currency, in the national one or in some other foreign one shows no rate; DBEdit4Exit applies
  // the same test when the currency is changed.
  lblCotacaoDia->setVisible(!campo("CODIGO_INDICE").isNull() && campo("CODIGO_INDICE").asString() != nacional.toString() &&
                            campo("CODIGO_INDICE").asString() == estrangeira.toString());
  // isHidden reads the label's own flag. isVisible would not do here, since Qt reports false for a
  // child until its whole chain of parents is on screen.
  DBTextCotacaoDia->setVisible(!lblCotacaoDia->isHidden());
  // 8. The cost rows, occurrences and attachments; the other tabs' queries arrive with their tabs.
  reabreCustos();
  reabreOcorrencias();
  reabreAnexos();
  reabreBaixas();
  reabreModalidades(false);
  reabreHistoricoAprovacao();
  reabreNotasEntrada();
  reabreAdiantamentos();
  // 7. The summary panel (its values need the history just opened).
  AjustaResumo();
  {
    // MAX returns one row even when the company has no parameters, and NVL with GREATEST turns a
    // null, zero or negative count into 1. The approval history tab therefore shows only when more
    // than one approval is configured.
    auto q = novaQuery(QStringLiteral("SELECT GREATEST(NVL(MAX(QTDE_APROVACAO_FINANCEIRA), 1), 1) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
    q->open();
    tbsHistoricoAprovacao->setTabVisible(q->field(0).asInteger() > 1);
    reabreCancelamentoPagFor();
  }
  // 9.
  if (editando(&t) && campo("ORIGEM").asString().isEmpty())
    campo("ORIGEM").setValue(QStringLiteral("M"));
  // 10.
  if (valorDe(QStringLiteral("ZORDA_FIN.TITULO_PAGAR"), QStringLiteral("PEDIDO_CHEQUE"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                   campo("SEQUENCIAL_TITULO_PAGAR").asString())
          .toInt() == 1)
    MessageDlg(texto("ATENÇÃO: Já foi efetuado um pedido de cheque para este título !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  // The record's origin shows its own fields (contract, enrolment) as a change of the group does.
  RG_OrigemChange(RG_Origem);
  // 11.
  regrasEstado();
  // Has to run after regrasEstado because it overrides what that method enabled: a payroll title,
  // for instance, ends up read-only whatever its approval state.
  regrasPosEstado();
  // Keeps the starting origin, which RG_OrigemClick restores when the user declines to unlink the
  // invoices.
  oldOrigem = RG_Origem->ItemIndex();
}

// Decides the main fields from the dataset state and the approval situation. A new title opens
// them. With payment approval configured, a title in edit also opens them, discount included,
// unless its situation is A or V; there only the number and the observations stay open, except for
// a forecast (origin P), which keeps its main fields. With approval not configured, an edited
// title passes through unchanged.
void TF_Titulo_Pagar_Detalhe::regrasEstado() {
  DataSet& t = *MainTable;
  TF_Titulo_Pagar* l = lista();
  // While an entry invoice is using this editor, the branches below leave the origin group's
  // enabled state alone; each change to it is guarded by this flag.
  const bool daNota = notaEntradaEmUso() != nullptr;
  const QString origem = t.fieldByName(QStringLiteral("ORIGEM")).asString();
  const bool contrato = l && l->v_CadastroContrato;
  const bool replicacao = RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
  auto liga = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws)
      w->setEnabled(on);
  };
  // With data replication configured, the company of an existing title is closed to change. The
  // Insert branch does not use this rule, so a new title can still choose its company.
  auto regraReplicacao = [&] {
    liga({DBEdit20, b_Empresa}, !replicacao);
    DBEdit20->setReadOnly(replicacao);
  };
  // Origins M, T and A are the ones with an invoice tab. RG_OrigemChange applies the same three
  // when the user picks another origin.
  auto abaNota = [&] {
    const bool ve = origem == u"M" || origem == u"T" || origem == u"A";
    TabSheet6->setTabVisible(ve);
    Label32->setVisible(ve);
  };
  if (t.state() == DataSetState::Insert) {
    if (!daNota)
      RG_Origem->setEnabled(!(origem == u"P" && contrato));
    liga({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor}, true);
    abaNota();
  } else if (t.state() == DataSetState::Edit && RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() == 1) {
    const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
    if (situacao != u"A" && situacao != u"V") {
      if (!daNota)
        RG_Origem->setEnabled(true);
      liga({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2, b_Fornecedor, AdrockDBCalcEdit4,
            DBComboBox1, DBDateEdit4},
           true);
      abaNota();
      regraReplicacao();
    } else {
      if (origem != u"P") {
        if (!daNota)
          RG_Origem->setEnabled(false);
        liga({DBEdit13, B_Local, DBEdit15, B_Especie, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, DBEdit2,
              b_Fornecedor, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4},
             false);
        DBEdit1->setEnabled(true);
        TabSheet6->setTabVisible(true);
        edmObservacao->setReadOnly(false);
        edmObservacaoPagEletronico->setReadOnly(false);
      } else {
        if (!daNota)
          RG_Origem->setEnabled(!(origem == u"P" && contrato));
        liga({DBEdit15, B_Especie, DBEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7}, true);
        TabSheet6->setTabVisible(false);
      }
      regraReplicacao();
      // A user without an employee row leaves altera_distribuicao as it was. The flag is a member
      // because AtivaDesativaControle runs later and applies it again to the distribution buttons
      // of a title that is closed to editing.
      auto q = novaQuery(QStringLiteral("SELECT NVL(ALTERAR_DISTRIBUICAO, 0) FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER"));
      q->open();
      if (!q->isEmpty()) {
        altera_distribuicao = q->field(0).asInteger() != 0;
        liga({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
      }
    }
  }
}

// Applies the remaining rules one after another. Later steps override earlier ones on the same
// controls, so their order is part of the result: step 3 may enable the currency, and step 6
// closes it again once the title has payments. A new rule has to be placed with that in mind.
void TF_Titulo_Pagar_Detalhe::regrasPosEstado() {
  DataSet& t = *MainTable;
  TF_Titulo_Pagar* l = lista();
  NotaEntradaEmUso* nota = notaEntradaEmUso();
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  auto liga = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws)
      w->setEnabled(on);
  };
  // 1.
  if (!campo("DATA_INTEGRACAO").isNull() && campo("NUMERO_RECNO_DATAFLEX").asFloat() != 0)
    RG_Origem->setEnabled(true);
  // Cleared at each opening; b_parcelaClick sets it to 1, and FormClose then resets the list's
  // filters and searches again.
  gerou_parcela = 0;
  // 2.
  if (nota) {
    const QString flag = nota->flag();
    // When the invoice supplies no due date, both due dates are emptied so that no earlier or
    // default date is taken for a real one. The block below then puts the focus on the original
    // due date.
    if (flag == u"Adiciona" && nota->insereDataVencimentoTitulo().isEmpty()) {
      campo("DATA_VENCIMENTO_ORIGINAL").setValue(QVariant());
      campo("DATA_VENCIMENTO").setValue(QVariant());
    }
    // The invoice filled these fields from code, so no focus ever left them. The two exit handlers
    // are called by hand to check the companies and fill in their names.
    if (flag == u"Adiciona" || flag == u"AdicionaImpostoRetido") {
      DBEdit13Exit(DBEdit13);
      DBEdit20Exit(DBEdit20);
      if (DBDateEdit2->isEnabled() && isVisible())
        DBDateEdit2->setFocus();
    }
  }
  // 3.
  AtivaDesativaControle();
  // 4. The local of titles migrated from the former system, under "METODO_C".
  if (RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_C") {
    // Reads the stored title, not the edited record. The third column is the number of whole days
    // from today to the original due date, negative once that date has passed.
    auto q = novaQuery(QStringLiteral("SELECT NUMERO_RECNO_DATAFLEX, SITUACAO_APROVACAO, TRUNC(DATA_VENCIMENTO_ORIGINAL) - TRUNC(SYSDATE)"
                                      " FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    const bool recno = !q->isEmpty() && !q->field(0).isNull();
    if (recno)
      liga({DBEdit13, B_Local, DBEdit2, b_Fornecedor}, true);
    if (editando(&t)) {
      if (recno) {
        liga({DBEdit13, B_Local}, true);
      } else if (t.state() == DataSetState::Edit) {
        // The local stays open only while the original due date is more than one day away: due in
        // two days gives 2 and enables it, due tomorrow gives 1 and closes it. A title without a
        // stored row is closed as well.
        liga({DBEdit13, B_Local}, !q->isEmpty() && q->field(2).asFloat() > 1);
      }
      // The list's titulo flag or a stored situation of N reopens the local even when the rule on
      // days has just closed it, so this test must come second.
      if (t.state() == DataSetState::Edit && ((l && l->titulo) || (!q->isEmpty() && q->field(1).asString() == u"N")))
        liga({DBEdit13, B_Local}, true);
    }
  }
  // 5. The return flow.
  if (fluxoDevolucao() && l && t.state() == DataSetState::Insert) {
    // The return supplies the company, the counterparty and the amount, and its customer code
    // becomes the title's supplier code. The supplier's name is looked up here because setting the
    // code by program does not run the field's exit handler. Starting another title is switched
    // off for the same window.
    campo("CODIGO_EMPRESA").setValue(l->v_EmpresaDevolucao);
    campo("CODIGO_FORNECEDOR").setValue(l->v_ClienteDevolucao);
    campo("RAZAO_SOCIAL_FORNECEDOR").setValue(valorDe(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                                           QStringLiteral("CODIGO_FORNECEDOR"), QString::number(l->v_ClienteDevolucao, 'f', 0)));
    campo("VALOR").setValue(l->v_ValorDevolucao);
    campo("DATA_EMISSAO").setValue(RetornaDataServidor());
    B_Novo->setEnabled(false);
    Novo1->Enabled = false;
    if (isVisible())
      DBEdit1->setFocus();
  }
  // 6. The currency stays once the title has payments.
  if (DBEdit4->isEnabled()) {
    // Asked only when the currency field is still enabled, so titles closed by an earlier step
    // cost no extra query.
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    q->open();
    const bool pago = q->field(0).asInteger() > 0;
    liga({DBEdit4, b_indice}, !pago);
    pinta(DBEdit4);
  }
  // 7.
  if (t.state() == DataSetState::Insert) {
    // A new title may choose its company even under data replication, which undoes what
    // AtivaDesativaControle set in step 3. Later steps can still close the field, as step 20 does
    // for origin M.
    DBEdit20->setEnabled(true);
    DBEdit20->setReadOnly(false);
  }
  // 8-9.
  AplicaLocalCobrancaUsuario();
  // The unified chart brings in the allocation table panel, and below it the third grid column is
  // headed as an accounting account instead of a commitment.
  Panel12->setVisible(plano_contas_unificado == 1);
  {
    std::vector<TColumn> colunas = DBGrid2->Columns;
    colunas[2].Title = plano_contas_unificado == 1 ? texto("Conta Contábil") : QStringLiteral("Empenho");
    DBGrid2->setColumns(colunas);
  }
  // 10.
  if (campo("ORIGEM").asString() != u"O")
    RG_Origem->setItemEnabled(itemConversao(), false);
  else
    RG_Origem->setEnabled(false);
  // Payroll cannot be chosen by hand while a title is being edited. A title that already has that
  // origin is dealt with in the next step.
  if (editando(&t))
    RG_Origem->setItemEnabled(itemFolhaPagamento(), false);
  // 11. Payroll titles are read-only but for the electronic-payment observation.
  if (campo("ORIGEM").asString() == u"L") {
    liga({DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9,
          DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, B_Local, b_Empresa, B_Especie, b_Fornecedor, B_Contrato,
          b_Matricula, b_indice, b_Banco, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, edmObservacao, DBComboBox1, AdrockDBCalcEdit4,
          RG_Origem},
         false);
    edmObservacaoPagEletronico->setEnabled(true);
    edmObservacaoPagEletronico->setReadOnly(false);
  }
  // 12.
  AjustaFechamentoCambio();
  RG_Origem->setItemEnabled(2, AdiantamentoFornecedorDetalhe);
  // 13.
  if (campo("ORIGEM").asString() == u"A")
    liga({RG_Origem, DBEdit2, b_Fornecedor, b_parcela}, false);
  // 14.
  desabilita_origem_avulso();
  // 15. Edited while the list itself is on screen.
  if (t.state() == DataSetState::Edit && l && l->isVisible())
    liga({DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7,
          DBEdit11, RG_Origem, AdrockDBCalcEdit4, DBDateEdit4},
         false);
  // 16. A closed invoice or an inbound tax record: everything read-only but the modify buttons.
  if (v_nota_entrada_fechado || !campo("SEQUENCIAL_TRIBUTACAO_ENTRADA").isNull()) {
    // Both areas are closed as a whole first and the exceptions reopened afterwards; in the
    // opposite order the blanket call would wipe them out. The exceptions differ: a title from a
    // tax record lets the user work on observations and occurrences, while a closed invoice also
    // shuts the discount fields.
    HabilitaControles(pnlCabecalho, false);
    HabilitaControles(PageControl1, false);
    liga({b_modifica, SpeedButton2}, true);
    liga({b_adiciona, b_exclui, SpeedButton3, b_parcela}, false);
    if (v_nota_entrada_fechado) {
      liga({AdrockDBCalcEdit4, DBComboBox1}, false);
    } else {
      edmObservacao->setReadOnly(false);
      edmObservacaoPagEletronico->setReadOnly(false);
      liga({edmObservacao, edmObservacaoPagEletronico, SpeedButton3, TabSheet5, b_add_ocorrencia, b_del_ocorrencia}, true);
    }
  }
  // 17.
  habilita_origem_previsao();
  // 18. The conversion and advance tabs show only with rows.
  reabreConversao();
  tabTitulosAdiantamento->setTabVisible(Q_TitulosAdiantamento.isActive() && !Q_TitulosAdiantamento.isEmpty());
  // 19.
  if (campo("ORIGEM").asString() == u"T" || (campo("ORIGEM").asString() == u"P" && l && l->v_CadastroContrato)) {
    B_Novo->setVisible(false);
    B_Novo->setEnabled(false);
    // B_Grava at 0, B_Sair at 76, the divider at 152 and b_parcela at 160.
    ToolButton2->setVisible(true);
    ToolButton3->setVisible(true);
    // Hiding the toolbar button is not enough, since the menu item offers the same command. It is
    // hidden, disabled and stripped of its shortcut, so the keyboard cannot start a new title
    // either.
    Novo1->Visible = false;
    Novo1->Enabled = false;
    Novo1->ShortCut = {};
  }
  // 20.
  if (campo("ORIGEM").asString() == u"M")
    liga({DBEdit20, b_Empresa, DBEdit2, b_Fornecedor}, false);
  // 21.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit20, DBEdit15, DBEdit1, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit2, DBEdit4})
    pinta(w);
  // 22. A working-capital title: only its due date stays editable.
  if (l && l->vCapitalGiro) {
    // Closes the fields of these areas in bulk; the due date is reopened right after the loop, and
    // has to be, because it sits on one of the pages just closed.
    for (QWidget* c : std::initializer_list<QWidget*>{pnlCabecalho, TabSheet1, TabSheet2, TabSheet4, TabSheet5})
      HabilitaCamposEdicao(c, 0);
    AjustaCampoEdicao(DBDateEdit3, 1);
  }
  // 23.
  AjustaDataEmissao();
  reabreHistoricoCancelamento();
  MostraOrdemVenda();
}

// Switches the editing controls according to AtivaOuDesativa. When it is true, the method opens
// them and returns. When it is false, the title is mostly for reading: the instalment button stays
// usable, the distribution buttons follow the user's permission, and the main fields depend on a
// flag from the list. The origin group is left alone while an entry invoice uses the editor.
void TF_Titulo_Pagar_Detalhe::AtivaDesativaControle() {
  const bool daNota = notaEntradaEmUso() != nullptr;
  const bool replicacao = RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
  auto liga = [](std::initializer_list<QWidget*> ws, bool on) {
    for (QWidget* w : ws)
      w->setEnabled(on);
  };
  auto regraReplicacao = [&] {
    liga({DBEdit20, b_Empresa}, !replicacao);
    DBEdit20->setReadOnly(replicacao);
  };
  if (AtivaOuDesativa) {
    regraReplicacao();
    liga({DBEdit13, B_Local}, true);
    if (!daNota) {
      RG_Origem->setReadOnly(false);
      B_Novo->setVisible(true);
      Novo1->Enabled = true;
    }
    liga({b_parcela, b_adiciona, b_modifica, b_exclui}, true);
    Adiciona1->Enabled = Modifica1->Enabled = Exclui1->Enabled = true;
    liga({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco,
          b_add_ocorrencia, b_del_ocorrencia, DBEdit1, b_Matricula, dbEdtTaxaBoleto, cxGridAnexos},
         true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
    return;
  }
  liga({DBEdit13, B_Local}, false);
  if (!daNota)
    RG_Origem->setReadOnly(true);
  b_parcela->setEnabled(true);
  liga({b_adiciona, b_modifica, b_exclui}, altera_distribuicao);
  Novo1->Enabled = false;
  Adiciona1->Enabled = Modifica1->Enabled = Exclui1->Enabled = false;
  B_Novo->setEnabled(false);
  liga({DBEdit4, dbMultaPerc, dbMoraPerc, DBEdit12, DBEdit8, DBEdit9, DBEdit16, DBEdit10, DBEdit11, DBEdit14, b_indice, b_Banco, dbEdtTaxaBoleto},
       false);
  TF_Titulo_Pagar* l = lista();
  // The first column of the list's query says whether the main fields may be changed although the
  // title is closed to editing. A missing list, a closed query, no rows and 0 all count as no.
  const bool permite = l && l->Q_BloqueiaAlteracaoTitulo.isActive() && !l->Q_BloqueiaAlteracaoTitulo.isEmpty() &&
                       l->Q_BloqueiaAlteracaoTitulo.field(0).asInteger() != 0;
  regraReplicacao();
  if (permite) {
    liga({DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4, DBComboBox1, DBDateEdit4, DBEdit1,
          b_Matricula},
         true);
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(true);
  } else {
    liga({DBEdit15, B_Especie, DBEdit2, b_Fornecedor, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit7, AdrockDBCalcEdit4, DBComboBox1,
          DBDateEdit4, DBEdit1, b_Matricula},
         false);
    edmObservacao->setReadOnly(true);
    edmObservacaoPagEletronico->setReadOnly(true);
  }
}

// For titles of origin M, a billing location registered for this user and company is imposed and
// its field locked. Without such a registration the field stays open. Other origins are left
// untouched. The result depends on the company, so DBEdit20Exit calls this again whenever the
// company changes.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("ORIGEM")).asString() != u"M")
    return;
  auto q = novaQuery(QStringLiteral(
      "SELECT P.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL FROM ZORDA_FIN.PARAMETRO_LOCAL_COBRANCA P"
      " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA_LOCAL"
      " WHERE P.CODIGO_EMPRESA = :EMPRESA AND UPPER(P.USUARIO) = UPPER(USER)"));
  q->paramByName(QStringLiteral("EMPRESA")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q->open();
  if (q->isEmpty()) {
    DBEdit13->setEnabled(true);
    B_Local->setEnabled(true);
    pinta(DBEdit13);
    return;
  }
  // The registered location is written only to a new title or one that has none. An existing title
  // keeps the location it was stored with, although its field is locked below all the same.
  if (t.state() == DataSetState::Insert || t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat() == 0) {
    t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setValue(q->field(0).value());
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).setValue(q->field(1).value());
  }
  DBEdit13->setEnabled(false);
  B_Local->setEnabled(false);
  pinta(DBEdit13);
}

// Returns quietly when the company is among the permitted ones. Otherwise it moves the focus back
// and throws, so the lines that follow the call in an exit handler, such as filling in the
// company's name, do not run.
void TF_Titulo_Pagar_Detalhe::ValidaEmpresaPermitida(QWidget* campo, const QVariant& empresa) {
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :EMPRESA"));
  q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
  q->open();
  if (q->field(0).asInteger() > 0)
    return;
  if (campo->isEnabled() && isVisible())
    campo->setFocus();
  throw zorda::ui::Error(texto("Empresa não permitida!"));
}

// The company is checked first, then the billing location is imposed, which depends on it, and
// last the name is filled in. An empty code, or a record not being edited, ends the handler
// without a message.
void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TComponent*) {
  DataSet& t = *MainTable;
  zorda::data::Field& empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  if (!editando(&t) || empresa.asString().isEmpty())
    return;
  ValidaEmpresaPermitida(DBEdit20, empresa.value());
  AplicaLocalCobrancaUsuario();
  t.fieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), empresa.value()));
}

// Also called directly from regrasPosEstado and after a lookup, where no focus change would
// trigger it. An empty location is accepted without a check.
void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TComponent*) {
  DataSet& t = *MainTable;
  zorda::data::Field& local = t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
  if (!editando(&t) || local.asString().isEmpty())
    return;
  ValidaEmpresaPermitida(DBEdit13, local.value());
  t.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), local.value()));
}

// For a title of origin D or P opened while the list is visible, leaves item 3 (other expenses) as
// the only choice among items 0 to 6. Item 7 exists only with the academic option and is not
// touched. Tab changes and the adding of a cost row call this again, so the restriction is renewed
// after them.
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso() {
  TF_Titulo_Pagar* l = lista();
  if (!l || !l->isVisible())
    return;
  const QString origem = MainTable->fieldByName(QStringLiteral("ORIGEM")).asString();
  if (origem != u"D" && origem != u"P")
    return;
  for (int i = 0; i < RG_Origem->Items().size() && i <= 6; ++i)
    RG_Origem->setItemEnabled(i, i == 3);
}

// Lets a forecast in situation N or V, being edited in the list's query, be turned into an actual
// expense. Dates, value, number, kind and distribution open up, and the origin group offers item
// 3, plus items 0 and 1 during a contract registration. Item 4, the forecast itself, is not among
// those offered, so a new choice always leads away from it.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
  TF_Titulo_Pagar* l = lista();
  if (!l || l->Q_TituloPagar.state() != DataSetState::Edit)
    return;
  const QString situacao = MainTable->fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
  if (MainTable->fieldByName(QStringLiteral("ORIGEM")).asString() != u"P" || (situacao != u"N" && situacao != u"V"))
    return;
  for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit2, DBDateEdit3, DBEdit7, DBEdit1, DBEdit15, B_Especie, edmObservacao,
                                                    edmObservacaoPagEletronico, b_adiciona, b_modifica, b_exclui, RG_Origem})
    w->setEnabled(true);
  pinta(DBEdit15);
  for (int i = 0; i < RG_Origem->Items().size() && i <= 6; ++i)
    RG_Origem->setItemEnabled(i, i == 3 || (l->v_CadastroContrato && (i == 0 || i == 1)));
}

// Shows the exchange closing panel when the title's currency differs from the national one. If the
// setting cannot be read, the title is handled as a national one and the panel stays hidden.
void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio() {
  DataSet& t = *MainTable;
  bool visivel = false;
  try {
    const QVariant nacional = RetornaConfig(QStringLiteral("moeda_nacional"));
    visivel = t.fieldByName(QStringLiteral("CODIGO_INDICE")).asString() != nacional.toString();
  } catch (const std::exception&) {
    visivel = false;
  }
  pnlFechamentoCambio->setVisible(visivel);
  if (visivel)
    return;
  // Hiding the panel also empties its fields, and that write needs an editable record, so a title
  // that was only being viewed is switched to Edit here.
  if (!editando(&t))
    t.edit();
  t.fieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).setValue(QVariant());
  t.fieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).setValue(0);
}

// The list decides whether the issue date may be changed; without a list the field is closed.
// regrasPosEstado calls this almost last, so the answer prevails over the steps that enabled or
// disabled the field before.
void TF_Titulo_Pagar_Detalhe::AjustaDataEmissao() {
  TF_Titulo_Pagar* l = lista();
  const bool habilita = l && l->habilitarDataEmissao(*MainTable);
  DBDateEdit1->setEnabled(habilita);
  pinta(DBDateEdit1);
}

// ---------------------------------------------------------------- saving and closing

void TF_Titulo_Pagar_Detalhe::Gravar() {
  DataSet& t = *MainTable;
  // Stores the title without ending the work on it: the record is posted, the cached changes are
  // applied and then dropped from the cache, and the dataset returns to Edit at the end so the
  // following code can go on writing fields.
  try {
    if (editando(&t))
      t.post();
    t.applyUpdates();
    t.commitUpdates();
  } catch (...) {
    // A failure may come after the post, when the record has already left edit mode. It is put
    // back into Edit so the user can correct the values, and the error goes on to the caller.
    if (!editando(&t))
      t.edit();
    throw;
  }
  t.edit();
}

// Refuses to save without a number or a kind. DBEdit15Exit empties the kind when the user may not
// use it, which is why the second message speaks of permission. Abort ends the click by an
// exception, so nothing after it runs.
void TF_Titulo_Pagar_Detalhe::B_GravaClick(TComponent* Sender) {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString().isEmpty()) {
    MessageDlg(QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().isEmpty()) {
    MessageDlg(texto("Espécie de Título não permitida para o usuário! Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (!editando(&t))
    t.edit();
  if (fluxoDevolucao()) {
    Gravar();
    Close();
    return;
  }
  TF_DetailGrid2::B_GravaClick(Sender);
}

// The title being left is completed before a new one starts: its rows are generated if needed and
// its total is checked. Verifica_Rateio aborts on a mismatch, and the new record is then never
// begun.
void TF_Titulo_Pagar_Detalhe::B_NovoClick(TComponent* Sender) {
  GeraCustoTituloPagar();
  Verifica_Rateio();
  DataSet& t = *MainTable;
  if (!editando(&t))
    t.edit();
  TF_DetailGrid2::B_NovoClick(Sender);
  // The controls still carry the state of the previous title, so those a new title needs are
  // opened again here, the company included.
  b_parcela->setEnabled(true);
  if (B_Novo->isEnabled() && isVisible())
    RG_Origem->setFocus();
  DBEdit20->setEnabled(true);
  DBEdit20->setReadOnly(false);
  b_Empresa->setEnabled(true);
  pinta(DBEdit20);
  for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBCalcEdit4, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico})
    w->setEnabled(true);
}

// Creates instalments from the current title. The title's rows are generated and the title is
// stored first, then the generator is prepared and shown, and finally the list is reloaded on the
// resulting title. Without a value the click is refused. For a contract's registration the window
// closes once the generator does.
void TF_Titulo_Pagar_Detalhe::b_parcelaClick(TComponent*) {
  if (MainTable->fieldByName(QStringLiteral("VALOR")).isNull()) {
    MessageDlg(QStringLiteral("Valor deve ser digitado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit4->isEnabled() && isVisible())
      DBEdit4->setFocus();
    Abort();
  }
  DataSet& t = *MainTable;
  TF_Titulo_Pagar* l = lista();
  // 1.
  GeraCustoTituloPagar();
  // A title that is closed to editing, already settled or merely being viewed is not stored again;
  // the generator then works from what is in the database.
  if (AtivaOuDesativa && t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && editando(&t)) {
    if (fluxoDevolucao())
      Gravar();
    else
      Grava();
  }
  TF_GerarParcelasContasPagar& g = *parcelas_;
  const double valor = t.fieldByName(QStringLiteral("VALOR")).asFloat();
  g.Label7->setCaption(formataValor(t.fieldByName(QStringLiteral("VALOR")).asCurrency()));
  g.cxDateEdit1->setDate(t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDateTime().date());
  // 2. A contract's registration: as many instalments as the contract's value holds, then the editor closes.
  if (l && l->v_CadastroContrato) {
    // Proposes how many times the title's value fits into the contract's: 12000 against 1000 gives
    // "12", and 10000 against 4000 gives "2,5". A title value of 0 leaves the field blank instead
    // of dividing by zero.
    g.Edit1->setText(valor == 0 ? QString() : QString::number(l->v_ValorContrato / valor, 'g', 15).replace(u'.', u','));
    for (QWidget* w : std::initializer_list<QWidget*>{g.Label5, g.Label6, g.Label8, g.DBText1})
      w->setVisible(true);
    // The option is set from code, so its click handler is called explicitly to let the generator
    // arrange itself before it is shown. The same is done further down for the ordinary case.
    g.AdrockRadioGroup1->setItemIndex(0);
    g.AdrockRadioGroup1Click(g.AdrockRadioGroup1);
    g.ShowModal();
    Close();
    return;
  }
  // 3.
  g.Edit1->setText(QStringLiteral("1"));
  for (QWidget* w : std::initializer_list<QWidget*>{g.Label5, g.Label6, g.Label8, g.DBText1})
    w->setVisible(false);
  g.AdrockRadioGroup1->setItemIndex(2);
  g.AdrockRadioGroup1Click(g.AdrockRadioGroup1);
  g.ShowModal();
  // Goes to the title the generator reported in v_new_sequencial, or stays on the current one when
  // it is 0. Verifica_Rateio sets that number back to 0 when the distribution does not match.
  const double chave = g.v_new_sequencial != 0 ? g.v_new_sequencial : t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
  if (l) {
    zorda::data::Query& q = l->Q_TituloPagar;
    if (editando(&q))
      q.cancel();
    // Narrows the list to the chosen title by its key, with the three status parameters all set to
    // "S". The edit in progress is cancelled just before, because the query is about to be opened
    // again.
    l->reabre([l, chave](zorda::data::Query& q) {
      if (!l->GetSQLPrincipal().isEmpty())
        q.sql().setText(l->GetSQLPrincipal());
      q.paramByName(QStringLiteral("EMPRESA")).setValue(0);
      q.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
      q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
      for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QLatin1String(p)).setValue(QStringLiteral("S"));
    });
    if (!q.isEmpty())
      q.edit();
  }
  reabreCustos();
  PageControl1->setActivePage(TabSheet1);
  if (DBDateEdit2->isEnabled() && isVisible())
    DBDateEdit2->setFocus();
  // Tells FormClose that the list is now narrowed to one title and has to be searched afresh.
  gerou_parcela = 1;
}

// Refreshes what a tab needs at the moment it is selected. Opening the distribution tab runs the
// generation first, so that the rows match the current value before the user sees them.
void TF_Titulo_Pagar_Detalhe::PageControl1Change(TComponent*) {
  if (PageControl1->ActivePage() == TabSheet4)
    reabreModalidades();
  if (PageControl1->ActivePage() == TabSheet2)
    GeraCustoTituloPagar();
  desabilita_origem_avulso();
  if (PageControl1->ActivePage() == TabSheet3) {
    const QVariant indice = MainTable->fieldByName(QStringLiteral("CODIGO_INDICE")).value();
    // The setting is read as a whole number and compared as text with the title's currency code. A
    // title without a currency is treated as a national one.
    MostraPaineisMoeda(!indice.isNull() && indice.toString() != QString::number(RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toInt()));
  }
  // A title with nothing left open needs no rate for today, so the rate is set to 0 when its
  // payment history is shown. The field can only be written while the record is in edit.
  if (PageControl1->ActivePage() == TabSheet3 && MainTable->fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat() == 0 && editando(MainTable))
    MainTable->fieldByName(QStringLiteral("COTACAO_HOJE")).setValue(0);
  if (PageControl1->ActivePage() == tbFavorecido) {
    ajustaMascaraFavorecido();
    habilitaFavorecido();
  }
  if (PageControl1->ActivePage() == tabAnexos)
    tabAnexosShow();
}

void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
  DataSet& t = *MainTable;
  if (!AtivaOuDesativa || t.fieldByName(QStringLiteral("VALOR")).asFloat() == 0)
    return;
  const int obrigatorio = valorDe(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("OBRIGATORIO_RATEIO_CUSTO_PAGAR"),
                                       QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), t.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).asString())
                              .toInt();
  if (obrigatorio != 1)
    return;
  auto q = novaQuery(QStringLiteral("SELECT NVL(SUM(VALOR), 0) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  const QString valor = formataValor(t.fieldByName(QStringLiteral("VALOR")).asCurrency());
  const QString total = formataValor(q->field(0).asCurrency());
  if (valor == total)
    return;
  // Forgets any title the generator had reported, so that b_parcelaClick falls back to the current
  // one. The pointer is tested because FormDestroy may already have emptied it.
  if (parcelas_)
    parcelas_->v_new_sequencial = 0;
  if (!editando(&t))
    t.edit();
  MessageDlg(QStringLiteral("O total do rateio custo ( ") + total + QStringLiteral(" ) não confere com o ") + QStringLiteral("\r\n") +
                 texto("valor do título ( ") + valor + QStringLiteral(" ) !"),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Abort();
}

// Refreshes the three amounts above the grid. The title's value comes from the record as edited,
// while the distributed and remaining amounts come from the database, so a changed value affects
// the latter two only after the title is stored.
void TF_Titulo_Pagar_Detalhe::reabreTotais() {
  Q_Total_Custo.close();
  Q_Total_Custo.paramByName(QStringLiteral("CHAVE")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  Q_Total_Custo.open();
  lblValorTitulo->setCaption(formataValor(MainTable->fieldByName(QStringLiteral("VALOR")).asCurrency()));
  lblDistribuido->setCaption(Q_Total_Custo.isEmpty() ? QString() : formataValor(Q_Total_Custo.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asCurrency()));
  lblADistribuir->setCaption(textoADistribuir());
}

// With no distributed rows the query returns no record, and the whole value of the title is still
// to be distributed.
QString TF_Titulo_Pagar_Detalhe::textoADistribuir() {
  if (!Q_Total_Custo.isActive() || Q_Total_Custo.isEmpty())
    return formataValor(MainTable->fieldByName(QStringLiteral("VALOR")).asCurrency());
  return formataValor(Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asCurrency());
}

// Either returns true or aborts with a message; it never returns false. The first permission is
// required for adding, changing and deleting alike, and acao only selects the verb in the message.
// A user without an employee row is refused.
bool TF_Titulo_Pagar_Detalhe::PermiteAlterarDistribuicao(int acao) {
  const QString verbo = acao == 0 ? QStringLiteral("adicionar") : acao == 1 ? QStringLiteral("alterar") : QStringLiteral("excluir");
  auto f = novaQuery(QStringLiteral("SELECT NVL(PERMITE_EXCLUIR_DISTRIB_FIN, 0), ALTERAR_DISTRIBUICAO FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER"));
  f->open();
  if (f->isEmpty() || f->field(0).asInteger() == 0) {
    MessageDlg(texto("Usuário não possui permissão para ") + verbo + texto(" a Distribuição Financeira !"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  DataSet& t = *MainTable;
  const QString situacao = t.fieldByName(QStringLiteral("SITUACAO_APROVACAO")).asString();
  // The second permission concerns only titles in situation A or V while payment approval is
  // configured. Forecasts are exempt from it.
  if (RetornaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1 || (situacao != u"A" && situacao != u"V") ||
      t.fieldByName(QStringLiteral("ORIGEM")).asString() == u"P")
    return true;
  // A null here means no restriction was registered and lets the user through; only an explicit 0
  // refuses.
  if (!f->field(1).isNull() && f->field(1).asInteger() == 0) {
    MessageDlg(texto("Usuário não possui permissão para ") + verbo +
                   texto(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    Abort();
  }
  return true;
}

namespace {
// Null is compared separately because it converts to 0: a value changed from empty to 0 would
// otherwise look unchanged.
bool valorMudou(DataSet& t) {
  zorda::data::Field& v = t.fieldByName(QStringLiteral("VALOR"));
  const QVariant antigo = v.oldValue();
  return antigo.isNull() != v.isNull() || antigo.toDouble() != v.asFloat();
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TComponent*) {
  PermiteAlterarDistribuicao(0);
  DataSet& t = *MainTable;
  if (!editando(&t) && !valorMudou(t)) {
    t.edit();
    return;
  }
  // The title is stored before the row is added, because the row refers to the title's key and the
  // remaining amount proposed for it is computed from the stored value.
  Gravar();
  zorda::data::Query* custo = &Q_Custo_Titulo_Pagar;
  // In the return flow the row is inserted directly and the editor only shown on top of it;
  // otherwise the cost editor starts the new record itself.
  if (fluxoDevolucao()) {
    custo->insert();
    custo_->MainTable = custo;
    custo_->ShowModal();
  } else {
    if (!editando(&t))
      t.edit();
    custo_->NovoRegistro(custo);
  }
  if (!editando(&t))
    t.edit();
  desabilita_origem_avulso();
}

// Checks the permission before anything else, then leaves quietly if the button is disabled or
// there is no row to change. A double click on the grid arrives here too, through the button.
void TF_Titulo_Pagar_Detalhe::b_modificaClick(TComponent*) {
  PermiteAlterarDistribuicao(1);
  if (!b_modifica->isEnabled() || Q_Custo_Titulo_Pagar.isEmpty())
    return;
  DataSet& t = *MainTable;
  zorda::data::Query* custo = &Q_Custo_Titulo_Pagar;
  // Stores a new title or a changed value first, so the remaining amount is worked out from what
  // the database holds. An otherwise unchanged title is not stored again.
  if (t.state() == DataSetState::Insert || valorMudou(t)) {
    Gravar();
    if (!custo->isEmpty())
      custo->edit();
  }
  if (custo->isEmpty())
    return;
  if (fluxoDevolucao()) {
    if (!editando(custo))
      custo->edit();
    custo_->MainTable = custo;
    custo_->ShowModal();
  } else {
    custo_->AlteraRegistro(custo);
  }
}

// Removes the current row after the permission check, directly in the return flow and through the
// cost editor otherwise. Q_Custo_Titulo_PagarBeforeDelete can still refuse it for titles that
// follow an invoice.
void TF_Titulo_Pagar_Detalhe::b_excluiClick(TComponent*) {
  PermiteAlterarDistribuicao(2);
  zorda::data::Query* custo = &Q_Custo_Titulo_Pagar;
  if (custo->isEmpty())
    return;
  if (fluxoDevolucao())
    custo->deleteRecord();
  else
    custo_->ExcluiRegistro(custo);
  reabreTotais();
  // No record from the totals query means the whole title is open. If 600 of a title of 1000
  // remains distributed, falta is 400 and the warning names it. A distribution above the title's
  // value gives a negative amount and no warning.
  const double falta = Q_Total_Custo.isEmpty() ? MainTable->fieldByName(QStringLiteral("VALOR")).asFloat()
                                         : Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat();
  if (Q_Total_Custo.isEmpty() || falta > 0)
    MessageDlg(texto("Atenção! Faltam ") + numeroTexto(falta) + texto(" a serem distribuídos na apuração dos custos!!!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

// Completes a new row before the user sees it: the key is drawn from the sequence, the row is tied
// to the title, and the value starts as the amount still missing. With 600 of a 1000 title
// distributed it proposes 400. The totals are reopened first, or the proposal could rest on an
// older sum.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(DataSet& ds) {
  ds.fieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR")).setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CUSTO_TITULO_PAGAR")));
  ds.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  reabreTotais();
  ds.fieldByName(QStringLiteral("VALOR"))
      .setValue(Q_Total_Custo.isEmpty() ? MainTable->fieldByName(QStringLiteral("VALOR")).value()
                                  : Q_Total_Custo.fieldByName(QStringLiteral("A_DISTRIBUIR")).value());
}

// Tells whether the rows belong to an entry invoice and must follow it. That holds for a title of
// origin M linked to an invoice whose entry date is on or after the start of the cost system. An
// invoice without an entry date does not block.
bool TF_Titulo_Pagar_Detalhe::custoDaNotaBloqueado() {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull() || t.fieldByName(QStringLiteral("ORIGEM")).asString() != u"M")
    return false;
  // Without a configured start date the cost system is not in use, so no title is blocked.
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  if (inicio.isNull())
    return false;
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                    " AND N.ORIGEM = 'M' AND N.DATA_ENTRADA IS NOT NULL AND N.DATA_ENTRADA >= :INICIO"));
  q->paramByName(QStringLiteral("NOTA")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
  q->paramByName(QStringLiteral("INICIO")).setValue(inicio);
  q->open();
  return q->field(0).asInteger() > 0;
}

namespace {
// Abort leaves by an exception, so a caller needs no return after this and the post or delete in
// progress does not take place.
void recusaCusto(const char* mensagem, TMsgDlgType tipo) {
  MessageDlg(QString::fromUtf8(mensagem), tipo, TMsgDlgBtn::mbOK);
  Abort();
}
}  // namespace

// Checks a row before it is posted, and a refusal leaves it unposted. Commitment and cost object
// are checked against the user and the company, or against the account when the unified chart is
// configured. The group type and the minimum term follow, then the rule for rows that come from an
// invoice, and last the history code is turned into its id.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(DataSet& ds) {
  DataSet& t = *MainTable;
  const QVariant empenho = ds.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value();
  const QVariant objeto = ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
  const bool temObjeto = !ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString().isEmpty();
  const QVariant empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  // Runs a counting statement and binds only those of the three values whose names occur in its
  // text, so each check can use the subset it needs. The values are the ones read on entry: when
  // step 6 empties the row's cost object, these counts still use the original one.
  auto conta = [&](const QString& sql) {
    auto q = novaQuery(sql);
    for (const auto& [nome, valor] : {std::pair<const char*, QVariant>{"EMPENHO", empenho}, {"OBJETO", objeto}, {"EMPRESA", empresa}})
      if (sql.contains(QStringLiteral(":") + QLatin1String(nome)))
        q->paramByName(QLatin1String(nome)).setValue(valor);
    q->open();
    return q->field(0).asInteger();
  };
  const QString funcionario = QStringLiteral("(SELECT F.CODIGO_FUNCIONARIO FROM ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = USER)");
  // The object is the user's and registered with the commitment for the company.
  const QString objetoDoUsuario = QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF JOIN ZORDA_GER.EMPENHO_CONTA EC ON EC.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
      " WHERE OCF.CODIGO_OBJETO_CUSTO = :OBJETO AND OCF.CODIGO_FUNCIONARIO = %1 AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA")
                                      .arg(funcionario);
  const bool unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt() == 1;
  if (unificado) {
    // The row may be posted without the cost editor having been used for it. The account data is
    // therefore loaded here unless the editor already holds the account of this row's commitment.
    if (!custo_->MainTable)
      custo_->MainTable = &Q_Custo_Titulo_Pagar;
    if (!custo_->Q_ContaContabil.isActive() || custo_->Q_ContaContabil.isEmpty() ||
        custo_->Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString() != ds.fieldByName(QStringLiteral("CODIGO_EMPENHO")).asString())
      custo_->carregaContaContabil(empenho);
  }
  const bool varios = unificado && custo_->variosObjetos();
  // The user's active cost objects linked to an account numbered as the commitment, or to none.
  const QString objetosDaConta = QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_GER.OBJETO_CUSTO O JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
      " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X ON X.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
      " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL"
      " WHERE O.ATIVO = 1 AND OCF.CODIGO_FUNCIONARIO = %1 AND (CC.CONTA = :EMPENHO OR CC.CONTA IS NULL)").arg(funcionario);
  // Narrows the statement above to the row's own object, so both checks share the same idea of
  // which objects the user may use.
  const QString objetoDaConta = objetosDaConta + QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :OBJETO");
  if (unificado) {
    // 1-3 on the unified chart: refused only when the account has several cost objects.
    if (RetornaConfig(QStringLiteral("calculo_faturamento")).toString() != u"METODO_C") {
      if (conta(objetosDaConta) == 0 && varios)
        recusaCusto("Conta Contábil Inexistente ou não permitida para o usuário!", TMsgDlgType::mtWarning);
      if (temObjeto && conta(objetoDaConta) == 0 && varios)
        recusaCusto("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de Contas"
                    " Unificado, aba Objeto Custo!",
                    TMsgDlgType::mtWarning);
    }
    // A row without an object counts 0 here, since a comparison with null matches nothing. On an
    // account with several objects the user therefore has to choose one.
    if (conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN ZORDA_FIS.CONTA_CONTABIL CC"
                             " ON CC.CODIGO_CONTA_CONTABIL = X.CODIGO_CONTA_CONTABIL WHERE X.CODIGO_OBJETO_CUSTO = :OBJETO AND CC.CONTA = :EMPENHO")) == 0 &&
        varios)
      recusaCusto("Conta Contábil não cadastrada ou não permitida para o objeto de custo!", TMsgDlgType::mtWarning);
    if (temObjeto && conta(objetoDaConta) == 0 && varios)
      recusaCusto("Objeto Custo não cadastrado ou não permitido para o usuário!", TMsgDlgType::mtWarning);
  }
  // 1.
  if (!unificado && RetornaConfig(QStringLiteral("calculo_faturamento")).toString() != u"METODO_C") {
    // Step 1 is skipped under METODO_C, both the commitment check and the object check below it;
    // steps 2 and 3 still run there.
    if (conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO_CONTA EC JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                             " ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                             " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = :EMPENHO AND OCF.CODIGO_FUNCIONARIO = %1")
                  .arg(funcionario)) == 0)
      recusaCusto("Empenho Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning);
    if (temObjeto && conta(objetoDoUsuario) == 0)
      recusaCusto("Objeto Custo Inexistente ou não permitido para o usuário!", TMsgDlgType::mtWarning);
  }
  // 2.
  if (!unificado && conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO_CONTA EC JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
                           " WHERE EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_OBJETO_CUSTO = :OBJETO"
                           " AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1")) == 0)
    recusaCusto("Empenho não cadastrado ou não permitido para o objeto de custo!", TMsgDlgType::mtWarning);
  // 3.
  if (!unificado && temObjeto && conta(objetoDoUsuario) == 0)
    recusaCusto("Objeto Custo não cadastrado ou não permitido para o usuário!", TMsgDlgType::mtWarning);
  // 4.
  if (conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO E JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                           " WHERE E.CODIGO_EMPENHO = :EMPENHO AND G.TIPO IN ('D', 'I')")) == 0)
    recusaCusto("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", TMsgDlgType::mtError);
  // 5. Minimum term of the title, or of the row's commitment.
  {
    // The company's own minimum is read for the billing location of the title, while a limit set
    // for the commitment is looked up under the company of the stored title.
    auto p = novaQuery(QStringLiteral("SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :LOCAL"));
    p->paramByName(QStringLiteral("LOCAL")).setValue(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    p->open();
    const QDate venc = t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
    const QDate emissao = t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    // Counts the days from issue to due date: issued on the 1st and due on the 20th of the same
    // month gives 19. A missing date, or a company without parameters, gives 0 days, which falls
    // short of any positive limit.
    const int dias = p->isEmpty() || !venc.isValid() || !emissao.isValid() ? 0 : int(emissao.daysTo(venc));
    // A settled title is not held to the company's limit. A limit registered for the commitment
    // replaces this value further down, settled or not.
    int limite = p->isEmpty() || !t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() ? 0 : p->field(0).asInteger();
    // The -1 stands for no limit registered for the commitment, which keeps the company's. A
    // registered 0 does count and switches the check off: with 30 for the company and 0 for the
    // commitment, the limit becomes 0.
    auto e = novaQuery(QStringLiteral(
        "SELECT NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM ZORDA_FIN.PARAMETROS_EMPENHO PE WHERE PE.CODIGO_EMPENHO = :EMPENHO"
        " AND PE.CODIGO_EMPRESA = (SELECT T.CODIGO_EMPRESA FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"));
    e->paramByName(QStringLiteral("EMPENHO")).setValue(empenho);
    e->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    e->open();
    if (e->field(0).asInteger() >= 0)
      limite = e->field(0).asInteger();
    // The release is looked up only when the term is too short. Any answer other than 0 lets the
    // row through despite the limit.
    if (limite > 0 && dias < limite &&
        VerificaLiberacaoVencimento(t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), RetornaUsuario().toUpper(),
                                    t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(),
                                    t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat(),
                                    t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime()) == 0) {
      MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(limite), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  // 6. The unified chart: the row's account decides its cost object.
  if (unificado) {
    // Brings the account data up to date for this commitment; the tests below read its flags.
    custo_->verifica_conta_contabil(empenho);
    const zorda::data::Query& cc = custo_->Q_ContaContabil;
    const int objetos = cc.isEmpty() ? 0 : cc.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asInteger();
    // An account that works with cost objects accepts only those that are linked to it and active.
    // The row's object is read from the dataset again, not from the copy taken on entry.
    if (objetos >= 1) {
      auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN ZORDA_GER.OBJETO_CUSTO O"
                                        " ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO WHERE X.CODIGO_CONTA_CONTABIL = :CONTA"
                                        " AND X.CODIGO_OBJETO_CUSTO = :OBJETO AND O.ATIVO = 1"));
      q->paramByName(QStringLiteral("CONTA")).setValue(cc.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
      q->paramByName(QStringLiteral("OBJETO")).setValue(ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
      q->open();
      if (q->field(0).asInteger() == 0)
        recusaCusto("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", TMsgDlgType::mtError);
    }
    // On an account without a cost centre, or with no account found, an object in the row is
    // removed rather than refused, so the row is stored without one.
    if ((cc.isEmpty() || cc.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() == 0) &&
        !ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull())
      ds.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(QVariant());
    // The account must be usable in this module: its commitment is active and financial, its group
    // is of type D or I, and it has no accounts below it. It may belong to the title's company or
    // to one that has this company as a branch.
    if (!ds.fieldByName(QStringLiteral("CODIGO_EMPENHO")).isNull() &&
        conta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO E JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                             " JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                             " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                             " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI"
                             " WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                             " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0")) == 0)
      recusaCusto("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
                  TMsgDlgType::mtError);
  }
  // 7. The rows of an invoice-generated title follow the invoice: only their values change here.
  if (custoDaNotaBloqueado()) {
    // Null is compared on its own, because a null field also reads as empty text and the two would
    // otherwise look the same.
    auto mudou = [&ds](const char* nome) {
      zorda::data::Field& f = ds.fieldByName(QLatin1String(nome));
      const QVariant antigo = f.oldValue();
      return antigo.isNull() != f.isNull() || antigo.toString() != f.asString();
    };
    // New rows are refused outright, and so is another commitment or object. A row whose value
    // alone went from 50 to 60 passes.
    if (ds.state() == DataSetState::Insert || mudou("CODIGO_EMPENHO") || mudou("CODIGO_OBJETO_CUSTO"))
      recusaCusto("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário"
                  " ajustar a Distribuição Financeira da Nota!",
                  TMsgDlgType::mtError);
  }
  // 8.
  ds.fieldByName(QStringLiteral("ID_HISTORICO"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"),
                        ds.fieldByName(QStringLiteral("CODIGO_HISTORICO")).value()));
}

// Deleting a row is refused on the same condition as adding one: the rows of such a title are
// changed through its invoice.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(DataSet&) {
  if (custoDaNotaBloqueado())
    recusaCusto("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário"
                " ajustar a Distribuição Financeira da Nota!",
                TMsgDlgType::mtError);
}

// Rebuilds the title's rows from its entry invoice. It is called from many places, such as leaving
// the value, opening the tab, creating instalments and posting a row, so its early exits matter:
// without an invoice, or with rows present and the value unchanged, it does nothing. That is what
// keeps rows adjusted by hand from being replaced.
void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
  DataSet& t = *MainTable;
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  // 1. Leaving the value field runs its exit handling first.
  if (DBEdit7->hasFocus() && dbMultaPerc->isEnabled() && isVisible())
    dbMultaPerc->setFocus();
  // 2.
  if (campo("SEQUENCIAL_NOTA_ENTRADA").isNull())
    return;
  const QVariant antigo = campo("VALOR").oldValue();
  const bool valorMudou = antigo.isNull() != campo("VALOR").isNull() || antigo.toDouble() != campo("VALOR").asFloat();
  if (linhasCusto() > 0 && !valorMudou)
    return;
  // 3. Only invoices issued under the cost system.
  const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
  // The configured start is compared with the title's issue date: a title issued before it, or an
  // installation without that setting, gets no generated rows.
  if (inicio.isNull() || inicio.toDateTime() > campo("DATA_EMISSAO").asDateTime())
    return;
  // 4.
  if (editando(&t)) {
    // The value is written straight to the table and the rest of the record stored by Gravar
    // before the package runs, so the database already holds the new amount when the rows are
    // made.
    auto upd = novaQuery(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    upd->paramByName(QStringLiteral("VALOR")).setValue(campo("VALOR").value());
    upd->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
    upd->execSql();
    Gravar();
  }
  // 5. The package replaces the rows; the block commits the connection's transaction.
  auto gera = novaQuery(QStringLiteral("BEGIN \n"
                                       "  ZORDA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,"
                                       ":DATA_VENCIMENTO); \n"
                                       "  COMMIT; \n"
                                       "END; "));
  gera->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
  gera->paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setValue(campo("SEQUENCIAL_TITULO_PAGAR").value());
  gera->paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(campo("DATA_VENCIMENTO").value());
  gera->execSql();
  // 6.
  reabreCustos();
}

// Works in three stages: unsaved changes are offered for saving, a title open to editing has its
// distribution and term checked, and the controls are reset for the next opening. Setting the
// action to caNone and returning keeps the window open, and then the reset is not reached.
void TF_Titulo_Pagar_Detalhe::FormClose(TComponent*, TCloseAction& Action) {
  DataSet* t = MainTable;
  const bool alterado = t && t->isActive() && (t->updatesPending() || RegistroAlterado(t));
  // The return flow offers only yes and no, so the user cannot stay in the window from this
  // question, and saving goes directly through the dataset instead of Grava.
  if (t && fluxoDevolucao()) {
    if (alterado && MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                               TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      if (editando(t))
        t->post();
      t->applyUpdates();
    }
  } else if (t && !NO_Update && alterado) {
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                       TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel)) {
      case mrYes:
        Grava();
        break;
      case mrNo:
        Cancela();
        nao_gravou = true;
        break;
      default:
        // Cancel, or closing the question itself, abandons the close and leaves the changes as
        // they were.
        Action = TCloseAction::caNone;
        return;
    }
  }
  if (t && AtivaOuDesativa) {
    // While an entry invoice uses the editor the distribution total is not checked here. Otherwise
    // the abort raised by Verifica_Rateio is caught and turned into a refusal to close, since its
    // message has already been shown.
    if (!notaEntradaEmUso()) {
      try {
        Verifica_Rateio();
      } catch (const EAbort&) {
        Action = TCloseAction::caNone;
        return;
      }
    }
    // After instalments the list shows the open titles of every company again.
    if (gerou_parcela == 1) {
      if (TF_Titulo_Pagar* l = lista()) {
        // A pending edit is dropped before the list's query is closed. The filters are then set
        // back first and the search button clicked last, so that the search runs with them.
        if (editando(t))
          t->cancel();
        l->Q_TituloPagar.close();
        l->Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setValue(0);
        l->Combo_Empresa->setItemIndex(0);
        l->CheckBox1->setChecked(true);
        l->CheckBox2->setChecked(false);
        l->CheckBox3->setChecked(false);
        l->ComboBox1->setItemIndex(0);
        l->ComboBox2->setItemIndex(0);
        l->Word_Search->setText(numero);
        l->B_Pesquisa->Click();
      }
    }
    // The minimum term is looked at once more for the title as a whole, starting from the limit of
    // its billing location. Issued on the 1st and due on the 11th gives 10 days, which falls short
    // of a limit of 15. As in the row check, a missing date counts as 0 days.
    auto q = novaQuery(QStringLiteral("SELECT NVL(DIAS_MINIMO_VENCIMENTO, 0) FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
    q->paramByName(QStringLiteral("EMPRESA")).setValue(t->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
    q->open();
    int diasMin = q->isEmpty() ? 0 : q->field(0).asInteger();
    const QDate venc = t->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
    const QDate emissao = t->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
    const int dias = q->isEmpty() || !venc.isValid() || !emissao.isValid() ? 0 : int(emissao.daysTo(venc));
    if (t->updatesPending() || RegistroAlterado(t)) {
      // Takes the lowest limit among the commitments of all the title's rows, so 30 and 15 give
      // 15. A result of -1 means that none is registered, and the company's limit stays.
      auto e = novaQuery(QStringLiteral(
          "SELECT NVL(MIN(PE.DIAS_MINIMO_VENCIMENTO), -1) FROM ZORDA_FIN.PARAMETROS_EMPENHO PE"
          " WHERE PE.CODIGO_EMPRESA = :EMPRESA AND PE.CODIGO_EMPENHO IN"
          " (SELECT C.CODIGO_EMPENHO FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C WHERE C.SEQUENCIAL_TITULO_PAGAR = :CHAVE)"));
      e->paramByName(QStringLiteral("EMPRESA")).setValue(t->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
      e->paramByName(QStringLiteral("CHAVE")).setValue(t->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
      e->open();
      if (e->field(0).asInteger() >= 0)
        diasMin = e->field(0).asInteger();
    }
    // A title produced by a conversion is exempt from the minimum term; any row that names it as
    // the target is enough.
    auto conv = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.ITEM_CONVERSAO_PAGAR WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE"));
    conv->paramByName(QStringLiteral("CHAVE")).setValue(t->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    conv->open();
    if (diasMin > 0 && dias < diasMin && conv->field(0).asInteger() == 0 && !RegistroAlterado(t)) {
      MessageDlg(QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(diasMin), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      PageControl1->setActivePage(TabSheet1);
      if (DBDateEdit2->isEnabled() && isVisible())
        DBDateEdit2->setFocus();
      Action = TCloseAction::caNone;
      return;
    }
  }
  // 4. The controls as designed for the next opening; a title still being edited is cancelled.
  LbNacional->setText(QStringLiteral("Liquidado"));
  LbEstrangeira1->setText(QStringLiteral("Liquidado"));
  lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
  // The window is reused, so whatever the rules closed for this title is opened again here;
  // regrasEstado and regrasPosEstado then start from enabled controls at the next opening.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, B_Local, DBEdit20, b_Empresa, DBEdit15, B_Especie, DBEdit1, DBEdit2, b_Fornecedor,
                                                    DBDateEdit1, DBDateEdit2, DBDateEdit3, DBEdit4, b_indice, DBEdit7, AdrockDBCalcEdit4,
                                                    DBComboBox1, DBDateEdit4, edmObservacao, edmObservacaoPagEletronico, RG_Origem})
    w->setEnabled(true);
  if (t && editando(t))
    t->cancel();
}

// ---------------------------------------------------------------- the document fields

QString sanitizaNumeroTitulo(const QString& numero) {
  // The characters of the first list all become a full stop. The other two lists are matched by
  // position, so they must stay the same length: a letter added to one needs its plain form at the
  // same place in the other. Each character is replaced by exactly one, which keeps the length of
  // the number: "10ª É" becomes "10. E". Characters in neither list, such as "ç", pass unchanged.
  static const QString pontos = QString::fromUtf8("$@^`~ª´º");
  static const QString de = QString::fromUtf8("ÀÁÂÃÄÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜàáâãäèéêëìíîïòóôõöùúûü");
  static const QString para = QStringLiteral("AAAAAEEEEIIIIOOOOOUUUUaaaaaeeeeiiiiooooouuuu");
  QString r = numero;
  for (QChar& c : r) {
    if (pontos.contains(c)) {
      c = u'.';
      continue;
    }
    const qsizetype i = de.indexOf(c);
    if (i >= 0)
      c = para.at(i);
  }
  return r;
}

// Works out what would be paid on the given day, independently of the window and the database. A
// settled title is worth 0. Example: 1000.00, ten days late, with a fine of 20.00, 0.50 a day for
// delay and a bank slip fee of 3.00, gives 1000 + 20 + 5 + 3 = 1028.00.
double CalculaValorLiquidoLocal(const ValoresTitulo& t, const QDate& hoje) {
  // On the decimals the NUMBERs hold, exact: a sum or a percentage of cents made in double lands
  // beside its decimal (4.35 less 10 % is 3.9149999999999996).
  using ora::Exact;
  const auto d = [](double v) { return Exact::fromNumber(v); };
  // 1.
  if (t.baixado)
    return 0;
  // 2.
  const Exact base = t.abatimento > 0 ? d(t.valor) - d(t.abatimento) : d(t.valor);
  // 3-5. Without an original due date there is no day to be late from, so no fine nor mora.
  Exact multa, mora;
  if (t.vencimentoOriginal.isValid()) {
    QDate v = t.vencimentoOriginal;
    // A title due at the weekend may be paid on Monday without being late, so on a Monday the due
    // date is moved up to that day. On other days the original date counts: due on Saturday and
    // paid on Monday is 0 days late, but paid on Tuesday it is 3.
    if (hoje.dayOfWeek() == Qt::Monday && v.dayOfWeek() == Qt::Saturday)
      v = v.addDays(2);
    else if (hoje.dayOfWeek() == Qt::Monday && v.dayOfWeek() == Qt::Sunday)
      v = v.addDays(1);
    if (hoje > v && t.multa > 0)
      multa = d(t.multa);
    // The charge grows with each day after the due date, while the fine above is added once.
    if (hoje > v && t.moraDiaria > 0)
      mora = Exact::fromInteger(v.daysTo(hoje)) * d(t.moraDiaria);
  }
  // 6.
  const Exact juros = t.juros > 0 ? d(t.juros) : Exact();
  // 7.
  Exact desconto;
  // The discount holds up to and including its limit date, and without a date it does not apply. A
  // percentage is taken from the full value, not from the value less the rebate: 5 % on 1000 with
  // a rebate of 100 is 50, not 45.
  if (t.dataDesconto.isValid() && t.dataDesconto >= hoje && t.desconto > 0)
    desconto = t.tipoDesconto != u"%" ? d(t.desconto) : d(t.desconto) * Exact::fromUnits(1, 2) * d(t.valor);
  // 8.
  Exact diario;
  // Grants the daily discount for each day left until the original due date: 1.00 a day with ten
  // days to go gives 10.00. On the due date itself it is 0.
  if (t.vencimentoOriginal.isValid() && t.vencimentoOriginal > hoje && t.descontoDiario > 0)
    diario = d(t.descontoDiario) * Exact::fromInteger(hoje.daysTo(t.vencimentoOriginal));
  // 9.
  const Exact u = base + multa + mora + juros;
  Exact w;
  // Without a rebate both discounts are deducted: 1000 less 50 less 10 is 940. With a rebate of
  // 100 only one of them is, the fixed one first: 900 less 50 is 850, and the daily discount is
  // used only when there is no fixed one.
  if (t.abatimento <= 0)
    w = u - desconto - diario;
  else
    w = desconto > Exact() ? u - desconto : u - diario;
  // 10.
  return (w + d(t.taxaBoleto)).toDouble();
}

// Gathers the record's current values, saved or not, for the free function of the same name. The
// day is taken from the workstation's clock, while Calcula_Valor_Liquido asks the database for the
// updated value by the server's date.
double TF_Titulo_Pagar_Detalhe::CalculaValorLiquidoLocal() {
  DataSet& t = *MainTable;
  auto f = [&t](const char* n) { return t.fieldByName(QLatin1String(n)).asFloat(); };
  ValoresTitulo v;
  v.baixado = !t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull();
  v.valor = f("VALOR");
  v.abatimento = f("ABATIMENTO");
  v.multa = f("MULTA");
  v.moraDiaria = f("MORA_DIARIA");
  v.juros = f("VALOR_JUROS");
  v.desconto = f("DESCONTO");
  v.descontoDiario = f("DESCONTO_DIARIO");
  v.taxaBoleto = f("TAXA_BOLETO");
  v.tipoDesconto = t.fieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).asString();
  v.dataDesconto = t.fieldByName(QStringLiteral("DATA_DESCONTO")).asDateTime().date();
  v.vencimentoOriginal = t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDateTime().date();
  return payables::CalculaValorLiquidoLocal(v, QDate::currentDate());
}

// The updated value comes from a database package, which is given only the title's key, while the
// net value is computed here from the edited record, so a fine just typed shows in it at once. A
// record not in edit is left as it is.
void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
  DataSet& t = *MainTable;
  auto q = novaQuery(QStringLiteral("SELECT ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(:CHAVE, TRUNC(SYSDATE)) FROM DUAL"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  if (!editando(&t))
    return;
  t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setValue(q->field(0).value());
  t.fieldByName(QStringLiteral("VALOR_LIQUIDO")).setValue(CalculaValorLiquidoLocal());
}

// Without a rate for today it returns 1, so that a multiplication by the result leaves the amount
// unchanged instead of turning it into 0.
double TF_Titulo_Pagar_Detalhe::RetornaCotacaoHoje(const QVariant& indice) {
  auto q = novaQuery(QStringLiteral("SELECT ZORDA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)) FROM DUAL"));
  q->paramByName(QStringLiteral("INDICE")).setValue(indice);
  q->open();
  return q->isEmpty() || q->field(0).isNull() ? 1.0 : q->field(0).asFloat();
}

namespace {

// A number of the record as the lookups write it into their statement (0 when empty).
QString numeroSql(const zorda::data::Field& f) { return QString::number(f.isNull() ? 0 : qint64(std::llround(f.asFloat()))); }

// Refuses the exit: the message, the focus back on the field, the action aborted.
[[noreturn]] void recusaCampo(QWidget* campo, bool visivel, const QString& mensagem, TMsgDlgType tipo) {
  // The focus is moved before Abort, whose exception would skip anything after it. Because this
  // function does not return, callers can treat the code after it as reached only with accepted
  // input.
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  if (campo && visivel && campo->isEnabled())
    campo->setFocus();
  Abort();
}

}  // namespace

QString sqlEmpresasPermitidas() {
  // Offers only the companies found in the same table that ValidaEmpresaPermitida checks, so a
  // company picked from the list passes the check on exit.
  return QString::fromUtf8("SELECT E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA E"
                           " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS P)");
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(TComponent*) {
  escolhe("CODIGO_EMPRESA_LOCAL", F_PesquisaGlobal2->Open(sqlEmpresasPermitidas(), 1, 2, 1, pgWordSearch), &TF_Titulo_Pagar_Detalhe::DBEdit13Exit,
          DBEdit13);
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TComponent*) {
  escolhe("CODIGO_EMPRESA", F_PesquisaGlobal2->Open(sqlEmpresasPermitidas(), 1, 2, 1, pgWordSearch), &TF_Titulo_Pagar_Detalhe::DBEdit20Exit,
          DBEdit20);
}

// Common ending of the lookups: a null result means nothing was chosen and the record stays as it
// is. Otherwise the record is put into edit if necessary, the code is written, and the field's
// exit handler is called, since a value set from code moves no focus. A picked code therefore gets
// the same checks and description as a typed one.
void TF_Titulo_Pagar_Detalhe::escolhe(const char* campo, const QVariant& codigo, void (TF_Titulo_Pagar_Detalhe::*saida)(TComponent*),
                                      TComponent* edit) {
  if (codigo.isNull())
    return;
  if (!editando(MainTable))
    MainTable->edit();
  MainTable->fieldByName(QLatin1String(campo)).setValue(codigo);
  (this->*saida)(edit);
}

// Offers only the kinds granted to the database user, by the same condition that DBEdit15Exit
// applies to a typed code.
void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TComponent*) {
  // The first number after the SQL is the position of the column whose value comes back, here the
  // code in second place. Reordering the selected columns means changing that number too; the
  // other lookups follow the same rule.
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM ZORDA_FIN.ESPECIE_TITULO E"
            " WHERE EXISTS (SELECT 1 FROM ZORDA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO"
            " AND U.USUARIO = UPPER(TRIM(USER))) ORDER BY E.DESCRICAO"),
      2, 1, 1, pgWordSearch);
  escolhe("CODIGO_ESPECIE", c, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit, DBEdit15);
}

// Lists active suppliers whose entity also appears in the entity view, which narrows the choice
// beyond the supplier's own situation.
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\""
            " FROM ZORDA_MAT.FORNECEDOR F WHERE F.SITUACAO = 'A' AND EXISTS (SELECT 1 FROM ZORDA_VEN.V_ENTIDADE V"
            " WHERE V.ID_ENTIDADE = F.ID_ENTIDADE)"),
      2, 1, 1, pgWordSearch);
  escolhe("CODIGO_FORNECEDOR", c, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit, DBEdit2);
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\" FROM ZORDA_FIN.INDICE I"), 2, 1, 1, pgWordSearch);
  escolhe("CODIGO_INDICE", c, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit, DBEdit4);
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT B.NOME \"Banco\", B.CODIGO_BANCO \"Código\" FROM ZORDA_FIN.BANCO B ORDER BY B.NOME"), 2, 1, 1, pgWordSearch);
  escolhe("CODIGO_BANCO", c, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit, DBEdit10);
}

namespace {
// Contracts of a supplier: of a type FO, DP or CG, whose supplier (or else the type's title supplier) is it.
QString contratosDoFornecedor(const QString& fornecedor) {
  // The argument is a piece of SQL, not a value: both callers pass the name of a bind parameter.
  // Sharing the text makes the lookup and the check in DBEdit18Exit agree on which contracts
  // belong to a supplier.
  return QStringLiteral(
             " FROM ZORDA_FIN.CONTRATO C JOIN ZORDA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
             " WHERE TC.TIPO IN ('FO', 'DP', 'CG') AND NVL(C.CODIGO_FORNECEDOR, TC.CODIGO_FORNECEDOR_TIT) = %1")
      .arg(fornecedor);
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", C.CODIGO_FORNECEDOR \"Fornecedor\", C.DATA_EMISSAO \"Emissão\","
            " C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"") +
          contratosDoFornecedor(QStringLiteral(":FORNECEDOR")) + QStringLiteral(" ORDER BY C.ID_CONTRATO"),
      {{QStringLiteral("FORNECEDOR"), MainTable->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()}}, 2, 2, 1, pgWordSearch);
  escolhe("ID_CONTRATO", c, &TF_Titulo_Pagar_Detalhe::DBEdit18Exit, DBEdit18);
}

// Does not go through escolhe, because the enrolment has no exit handler to run. The third column,
// the enrolment's id, is what ends up in the document field, as text.
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT M.MATRICULA \"Matricula\", M.ANO \"Ano\", M.ID_MATRICULA \"Código\", P.NOME \"Aluno\", M.SITUACAO \"Situação\""
            " FROM ZORDA_ACAD.MATRICULA M JOIN ZORDA_ACAD.PESSOA P ON P.ID_PESSOA = M.ID_PESSOA_ALUNO"
            " JOIN ZORDA_ACAD.SERIE S ON S.ID_SERIE = M.ID_SERIE JOIN ZORDA_ACAD.CURSO CU ON CU.ID_CURSO = S.ID_CURSO"
            " WHERE CU.CODIGO_EMPRESA = :EMPRESA ORDER BY P.NOME, M.ANO"),
      {{QStringLiteral("EMPRESA"), MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}}, 3, 4, 1, pgWordSearch);
  if (c.isNull())
    return;
  if (!editando(MainTable))
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("DOCUMENTO")).setValue(c.toString());
}

void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT O.DESCRICAO \"Descrição\", O.NUMERO_ORDEM_VENDA \"Nº Orden de Venda\", O.NUMERO_REFERENCIA_FRIGORIFICO"
            " \"N° Ref. Frigorífico\", O.NUMERO_REFERENCIA_CLIENTE \"N° Ref. Cliente\", O.ID_ORDEM_VENDA FROM ZORDA_VEN.ORDEM_VENDA O"),
      5, 1, 1, pgWordSearch);
  escolhe("ID_ORDEM_VENDA", c, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit, edtOrdemExp);
}

namespace {
// The favoured parties registered for an entity (or the one favoured supplier), with their accounts.
QString favorecidosSql(const QString& condicao) {
  return QStringLiteral(
             " FROM ZORDA_FIN.CONTA_CORRENTE_ENTIDADE CCE JOIN ZORDA_MAT.FORNECEDOR FV ON FV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"
             " LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO WHERE ") +
         condicao;
}
}  // namespace

// A supplier is required first, because the search shows only the parties registered for that
// supplier's entity.
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TComponent*) {
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull()) {
    MessageDlg(QStringLiteral("Informe o Fornecedor!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT FV.CODIGO_FORNECEDOR \"Código\", FV.RAZAO_SOCIAL \"Razão Social\","
            " CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\","
            " FV.CGC \"CNPJ\"") +
          favorecidosSql(QStringLiteral("CCE.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR)")),
      {{QStringLiteral("FORNECEDOR"), t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()}}, 1, 2, 1, pgWordSearch);
  escolhe("CODIGO_FAVORECIDO", c, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit, edtFavorecido);
}

// Setting the text from code does not run the exit handler, so it is called here to show the
// table's description, which SpeedButton5Click quotes in its question.
void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TComponent*) {
  const QVariant c = F_PesquisaGlobal2->Open(
      texto("SELECT R.ID_TABELA_RATEIO \"Tabela\", R.DESCRICAO \"Descrição\" FROM ZORDA_GER.TABELA_RATEIO R ORDER BY R.ID_TABELA_RATEIO"), 1, 2, 1,
      pgWordSearch);
  if (c.isNull())
    return;
  Edit2->setText(c.toString());
  Edit2Exit(Edit2);
}

void TF_Titulo_Pagar_Detalhe::Edit2Exit(TComponent*) {
  // The table's description beside its id (empty for an id that is no table).
  bool ok = false;
  // Empty or non-numeric text fails the conversion and blanks the description without a query.
  const qlonglong id = Edit2->Text().trimmed().toLongLong(&ok);
  lblTabelaRateio->setCaption(ok ? RetornaValor(QStringLiteral("ZORDA_GER.TABELA_RATEIO"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("ID_TABELA_RATEIO"), QString(), id)
                                       .toString()
                                 : QString());
}

// Accepts a kind only if it is granted to the database user. An empty code is refused in the same
// way as an unknown one. The code and its description are emptied before the refusal, so that
// B_GravaClick cannot store a kind the user may not use.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TComponent*) {
  DataSet& t = *MainTable;
  QVariant descricao;
  if (editando(&t) && !t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString().isEmpty()) {
    auto q = novaQuery(QStringLiteral(
        "SELECT E.DESCRICAO FROM ZORDA_FIN.ESPECIE_TITULO E WHERE E.CODIGO_ESPECIE = :ESPECIE AND EXISTS (SELECT 1"
        " FROM ZORDA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = UPPER(TRIM(USER)))"));
    q->paramByName(QStringLiteral("ESPECIE")).setValue(t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).asString());
    q->open();
    if (!q->isEmpty())
      descricao = q->field(0).value();
  }
  if (descricao.toString().isEmpty()) {
    if (editando(&t)) {
      t.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(QVariant());
      t.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setValue(QVariant());
    }
    recusaCampo(DBEdit15, isVisible(), texto("Espécie de título não permitida para o usuário! Por favor, verifique!"),
                TMsgDlgType::mtInformation);
  }
  t.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).setValue(descricao);
}

// Copies the supplier's name, tax number and person type into the title, then stops if its entity
// is inactive or the supplier is blocked (situation B). A code that is unknown or belongs to an
// inactive supplier only empties the name. The code itself is never changed here.
void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t) || t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString().isEmpty())
    return;
  auto q = novaQuery(QStringLiteral(
      "SELECT F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, F.CGC, ZORDA_MAT.SITUACAO_FORNECEDOR(F.CODIGO_FORNECEDOR) SITUACAO, F.TIPO_PESSOA,"
      " F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND F.SITUACAO = 'A'"));
  q->paramByName(QStringLiteral("FORNECEDOR")).setValue(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  q->open();
  if (q->isEmpty()) {
    t.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QVariant());
    return;
  }
  t.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(q->field(1).value());
  t.fieldByName(QStringLiteral("CGC_FORNECEDOR")).setValue(q->field(2).value());
  t.fieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).setValue(q->field(4).value());
  // A supplier without an entity skips this test, as there is nothing to look up.
  if (!q->field(5).isNull() && EntidadeAtiva(q->field(5).asFloat()) != 1) {
    MessageDlg(texto("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  if (q->field(3).asString() == u"B") {
    MessageBox(texto("Não é possível realizar esta operação com um fornecedor bloqueado"), QStringLiteral("Fornecedor bloqueado"),
               MB_ICONWARNING);
    if (isVisible() && DBEdit2->isEnabled())
      DBEdit2->setFocus();
    Abort();
  }
}

// Cleans the number when the field is left. It is written back only if something was replaced, so
// leaving an unaltered field does not assign to the record.
void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  zorda::data::Field& n = t.fieldByName(QStringLiteral("NUMERO_TITULO"));
  const QString limpo = sanitizaNumeroTitulo(n.asString());
  if (limpo != n.asString())
    n.setValue(limpo);
}

// Reacts to a change of currency: the description and the display formats are renewed, the day's
// rate is shown or hidden, and the exchange closing panel is adjusted last. An empty currency
// gives a warning and returns the focus, but the rest of the handler still runs.
void TF_Titulo_Pagar_Detalhe::DBEdit4Exit(TComponent*) {
  DataSet& t = *MainTable;
  zorda::data::Field& indice = t.fieldByName(QStringLiteral("CODIGO_INDICE"));
  if (editando(&t)) {
    if (!indice.asString().isEmpty()) {
      t.fieldByName(QStringLiteral("DESCRICAO_INDICE"))
          .setValue(valorDe(QStringLiteral("ZORDA_FIN.INDICE"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_INDICE"), indice.value()));
    } else {
      MessageDlg(texto("Moeda Inválida"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      if (isVisible() && DBEdit4->isEnabled())
        DBEdit4->setFocus();
    }
    for (const char* f : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
      t.fieldByName(QLatin1String(f)).setDisplayFormat(t.fieldByName(QStringLiteral("VALOR")).displayFormat());
  }
  const QString nacional = RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString();
  const QString estrangeira = RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")).toString();
  const bool cotacao = !indice.isNull() && indice.asString() != nacional && indice.asString() == estrangeira;
  if (cotacao) {
    // The text joins today's date and the rate with three decimals, so a rate of 5.1 ends in 5 and
    // 100 thousandths; the separator between them is the one of the database session.
    auto q = novaQuery(QStringLiteral("SELECT TO_CHAR(TRUNC(SYSDATE), 'DD/MM/YYYY') || ' - ' ||"
                                      " TO_CHAR(ZORDA_FIN.VALOR_INDICE(:INDICE, TRUNC(SYSDATE)), 'FM9990D000') FROM DUAL"));
    q->paramByName(QStringLiteral("INDICE")).setValue(indice.value());
    q->open();
    if (editando(&t))
      t.fieldByName(QStringLiteral("COTACAO_DIA")).setValue(q->field(0).value());
  }
  lblCotacaoDia->setVisible(cotacao);
  DBTextCotacaoDia->setVisible(cotacao);
  AjustaFechamentoCambio();
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t) || t.fieldByName(QStringLiteral("CODIGO_BANCO")).asString().isEmpty())
    return;
  t.fieldByName(QStringLiteral("NOME_BANCO"))
      .setValue(valorDe(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                        t.fieldByName(QStringLiteral("CODIGO_BANCO")).value()));
}

// The contract is checked only for titles of origin T, and must belong to the title's supplier,
// either directly or through its type. A supplier changed afterwards is not compared with the
// contract until this field is left again.
void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t) || t.fieldByName(QStringLiteral("ID_CONTRATO")).asString().isEmpty() || t.fieldByName(QStringLiteral("ORIGEM")).asString() != u"T")
    return;
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*)") + contratosDoFornecedor(QStringLiteral(":FORNECEDOR")) +
                     QStringLiteral(" AND C.ID_CONTRATO = :CONTRATO"));
  q->paramByName(QStringLiteral("FORNECEDOR")).setValue(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  q->paramByName(QStringLiteral("CONTRATO")).setValue(t.fieldByName(QStringLiteral("ID_CONTRATO")).value());
  q->open();
  if (q->field(0).asInteger() == 0)
    recusaCampo(DBEdit18, isVisible(), QStringLiteral("Este contrato não pertence a este fornecedor !"), TMsgDlgType::mtWarning);
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(TComponent*) {
  lblOrdemVenda->setCaption(valorDe(QStringLiteral("ZORDA_VEN.ORDEM_VENDA"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ORDEM_VENDA"),
                                    MainTable->fieldByName(QStringLiteral("ID_ORDEM_VENDA")).value())
                                .toString());
}

// Proposes the original due date as the current one, but only while the latter is empty, so a
// postponed date is not overwritten. If the current due date cannot be edited, nothing is copied.
void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (editando(&t) && DBDateEdit3->isEnabled() && DBDateEdit3->isVisibleTo(this) && t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull())
    t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(t.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).value());
}

namespace {
const char* const kDataDescontoMaior =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!";
}  // namespace

// The due date is mandatory when this field is left. The discount date is then checked against it;
// passing the field itself as sender skips the recalculation, which is not needed because the net
// value depends on the original due date only.
void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  if (t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).isNull())
    recusaCampo(DBDateEdit3, isVisible(), texto("Atenção! Informe a data de vencimento! "), TMsgDlgType::mtInformation);
  DBEdit8Exit(DBDateEdit3);
}

// Shared by the fine, the discount date and the due date. A discount date later than the due date
// is emptied: due on the 10th and discount until the 12th is refused, while the 10th itself is
// accepted. Without its date the discount no longer counts in the net value.
void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(TComponent* Sender) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  zorda::data::Field& desconto = t.fieldByName(QStringLiteral("DATA_DESCONTO"));
  const QDate vencimento = t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime().date();
  if (!desconto.isNull() && vencimento.isValid() && vencimento < desconto.asDateTime().date()) {
    MessageDlg(texto(kDataDescontoMaior), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    desconto.setValue(QVariant());
    if (isVisible() && DBDateEdit4->isEnabled())
      DBDateEdit4->setFocus();
  }
  if (Sender != DBDateEdit3)
    Calcula_Valor_Liquido();
}

namespace {

// The rate's share of the title's value, exact and not rounded (the column keeps its cents when the
// title is stored): 2 % of 0.57 is 0.0114, where double gives 0.011399999999999999.
QVariant percentualDoValor(const DataSet& t, const char* taxa) {
  // Multiplying by one unit with two decimals, 0.01, turns the rate into a percentage inside the
  // exact arithmetic; the result becomes a double only at the end.
  const ora::Exact parte = ora::Exact::fromNumber(t.fieldByName(QLatin1String(taxa)).asFloat()) *
                           ora::Exact::fromNumber(t.fieldByName(QStringLiteral("VALOR")).asFloat()) * ora::Exact::fromUnits(1, 2);
  return parte.toDouble();
}

}  // namespace

// Derives the fine from its percentage: 2 % of 1500.00 is 30.00. A percentage of 0 leaves an
// amount typed by hand as it is. DBEdit7Exit calls this too, because the fine depends on the
// title's value.
void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TComponent*) {
  DataSet& t = *MainTable;
  if (editando(&t) && t.fieldByName(QStringLiteral("JUROS_MULTA")).asFloat() > 0)
    t.fieldByName(QStringLiteral("MULTA")).setValue(percentualDoValor(t, "JUROS_MULTA"));
  Calcula_Valor_Liquido();
}

// Derives the daily charge from its percentage, so 0.1 % of 1000.00 is 1.00 a day. A daily charge
// and a fixed interest amount exclude each other: once there is a daily charge, the interest is
// set to 0. DBEdit12Exit does the reverse, so the field left last wins.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  if (t.fieldByName(QStringLiteral("JUROS_MORA")).asFloat() > 0)
    t.fieldByName(QStringLiteral("MORA_DIARIA")).setValue(percentualDoValor(t, "JUROS_MORA"));
  if (t.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat() != 0 && t.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat() != 0)
    t.fieldByName(QStringLiteral("VALOR_JUROS")).setValue(0);
  Calcula_Valor_Liquido();
}

// A fixed interest amount removes the daily charge. The percentage has to go with it, or the next
// pass through dbMoraPercExit would compute the charge again and erase the interest.
void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  if (t.fieldByName(QStringLiteral("VALOR_JUROS")).asFloat() != 0 && t.fieldByName(QStringLiteral("MORA_DIARIA")).asFloat() != 0) {
    t.fieldByName(QStringLiteral("MORA_DIARIA")).setValue(0);
    t.fieldByName(QStringLiteral("JUROS_MORA")).setValue(0);
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TComponent*) { Calcula_Valor_Liquido(); }

// The daily discount replaces the fixed one, whose amount and limit date are both cleared.
// AdrockDBCalcEdit4Exit clears the daily discount in the opposite case, so the two are not kept
// together.
void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  if (t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() > 0 && t.fieldByName(QStringLiteral("DESCONTO")).asFloat() > 0) {
    t.fieldByName(QStringLiteral("DESCONTO")).setValue(0);
    t.fieldByName(QStringLiteral("DATA_DESCONTO")).setValue(QVariant());
  }
  Calcula_Valor_Liquido();
}

// Serves both the discount amount and its type, and the sender tells them apart. With a discount
// the focus goes from the amount to the type and from the type to the limit date. Without one the
// limit date is emptied and closed and the focus passes on to the daily discount.
void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TComponent* Sender) {
  DataSet& t = *MainTable;
  if (!editando(&t))
    return;
  const bool doCampo = Sender != DBComboBox1;
  if (t.fieldByName(QStringLiteral("DESCONTO")).asFloat() != 0) {
    DBDateEdit4->setEnabled(true);
    if (doCampo) {
      DBComboBox1->setEnabled(true);
      pinta(DBComboBox1);
      if (isVisible())
        DBComboBox1->setFocus();
    } else if (isVisible()) {
      DBDateEdit4->setFocus();
    }
    if (t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).asFloat() != 0)
      t.fieldByName(QStringLiteral("DESCONTO_DIARIO")).setValue(0);
  } else {
    t.fieldByName(QStringLiteral("DATA_DESCONTO")).setValue(QVariant());
    DBDateEdit4->setEnabled(false);
    if (doCampo) {
      DBComboBox1->setEnabled(false);
      pinta(DBComboBox1);
    }
    if (isVisible() && DBEdit16->isEnabled())
      DBEdit16->setFocus();
  }
  Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TComponent*) { AdrockDBCalcEdit4Exit(DBComboBox1); }

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TComponent*) {
  if (editando(MainTable) && MainTable->fieldByName(QStringLiteral("TAXA_BOLETO")).asFloat() != 0)
    Calcula_Valor_Liquido();
}

// A new value affects the generated rows and the amounts derived from percentages, so these are
// renewed first, for any title. The totals, rates and open amount below are filled in only for a
// title being inserted.
void TF_Titulo_Pagar_Detalhe::DBEdit7Exit(TComponent*) {
  DataSet& t = *MainTable;
  GeraCustoTituloPagar();
  dbMultaPercExit(dbMultaPerc);
  dbMoraPercExit(dbMoraPerc);
  if (t.state() != DataSetState::Insert)
    return;
  Q_Cotacao.close();
  Q_Cotacao.paramByName(QStringLiteral("CODIGO_INDICE")).setValue(t.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
  Q_Cotacao.paramByName(QStringLiteral("DATA_EMISSAO")).setValue(t.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
  Q_Cotacao.open();
  const double q = RetornaCotacaoHoje(t.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
  const double valor = t.fieldByName(QStringLiteral("VALOR")).asFloat();
  // The value times today's rate, the NUMBER of the decimal product.
  const double convertido = (ora::Exact::fromNumber(valor) * ora::Exact::fromNumber(q)).toDouble();
  // For currency code 1 the total receives the converted amount and the title's value the typed
  // one; for any other code it is the other way round. With 100 typed, a rate of 5.10 and another
  // code, VALOR_TOTAL is 100 and VALOR_TITULO is 510. A currency without a rate uses 1, and both
  // are then equal.
  if (t.fieldByName(QStringLiteral("CODIGO_INDICE")).asFloat() != 1) {
    t.fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(valor);
    t.fieldByName(QStringLiteral("VALOR_TITULO")).setValue(convertido);
  } else {
    t.fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(convertido);
    t.fieldByName(QStringLiteral("VALOR_TITULO")).setValue(valor);
  }
  t.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).setValue(convertido);
  t.fieldByName(QStringLiteral("VALOR_ABERTO")).setValue(valor);
  // A title of origin T keeps the exchange rate it already has; the others take the rate of the
  // issue date.
  const QVariant cambio = t.fieldByName(QStringLiteral("ORIGEM")).asString() == u"T" ? t.fieldByName(QStringLiteral("VALOR_CAMBIO")).value()
                                                                                      : Q_Cotacao.fieldByName(QStringLiteral("VALOR_CAMBIO")).value();
  t.fieldByName(QStringLiteral("VALOR_CAMBIO")).setValue(cambio);
  t.fieldByName(QStringLiteral("COTACAO_HOJE")).setValue(Q_Cotacao.fieldByName(QStringLiteral("COTACAO_HOJE")).value());
}

// Distributes the title according to an allocation table. The title is stored before the table is
// even looked at, because the database procedure works on the stored title by its key. An empty
// table number ends the click quietly, and the user has to confirm before any row is written.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TComponent*) {
  DataSet& t = *MainTable;
  // 1. The title is stored first.
  if (t.state() == DataSetState::Insert || valorMudou(t) ||
      (t.state() == DataSetState::Edit && t.fieldByName(QStringLiteral("DATA_BAIXA")).isNull())) {
    if (fluxoDevolucao()) {
      Gravar();
    } else {
      Grava();
      if (!editando(&t))
        t.edit();
    }
  }
  // 2.
  const QString id = Edit2->Text().trimmed();
  if (id.isEmpty())
    return;
  bool ok = false;
  const qlonglong tabela = id.toLongLong(&ok);
  if (!ok)
    zorda::rotinas::erroConversaoInteiro(id);
  if (MessageDlg(texto("Deseja incluir a Distribuição Financeira com base na Tabela ") + lblTabelaRateio->Caption() + u'?',
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // In the return flow the block leaves the commit to the return's owner, who commits or rolls back
  // all of the return at once.
  const bool devolucao = fluxoDevolucao();
  // Both values are bound as parameters; only the commit line varies in the text of the block.
  auto bloco = novaQuery(QStringLiteral(" begin     \n"
                                        "   zorda_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio,"
                                        " :p_sequencial_titulo_pagar); \n") +
                         (devolucao ? QString() : QStringLiteral("   commit; \n")) + QStringLiteral(" end;      "));
  bloco->paramByName(QStringLiteral("p_id_tabela_rateio")).setValue(tabela);
  bloco->paramByName(QStringLiteral("p_sequencial_titulo_pagar")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  bloco->execSql();
  // The database wrote the rows without passing through the grid's query, so the rows and the
  // totals are both read again.
  reabreCustos();
  reabreTotais();
}

// Loads the account registered for the chosen party under the title's supplier. Nothing happens
// while the code is empty or 0, or when the record is not being edited.
void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TComponent*) {
  DataSet& t = *MainTable;
  if (!editando(&t) || t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat() == 0)
    return;
  // The supplier's code goes into the condition as a whole number written by numeroSql. A title
  // without a supplier gives 0 there.
  std::unique_ptr<zorda::data::Params> r = RetornaRegistro(
      QStringLiteral("ZORDA_FIN.CONTA_CORRENTE_ENTIDADE CCE JOIN ZORDA_MAT.FORNECEDOR FV ON FV.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO"
                     " LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO"),
      QStringLiteral("FV.ID_ENTIDADE, FV.RAZAO_SOCIAL, FV.CGC, FV.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA,"
                     " CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO"),
      QStringLiteral("FV.CODIGO_FORNECEDOR"),
      QStringLiteral("CCE.ID_ENTIDADE = (SELECT F.ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = %1)")
          .arg(numeroSql(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")))),
      t.fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).value());
  auto poe = [&t](const char* campo, const QVariant& v) { t.fieldByName(QLatin1String(campo)).setValue(v); };
  // No registered account: the shown details are emptied first, so that none of the previous party
  // remain beside the refused code, and the handler ends here.
  if (!r) {
    for (const char* c : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
      poe(c, QVariant());
    recusaCampo(edtFavorecido, isVisible(), texto("Favorecido inválido, ou não ativo no Sistema!"), TMsgDlgType::mtWarning);
  }
  auto v = [&r](const char* n) { return r->paramByName(QLatin1String(n)).value(); };
  auto s = [&v](const char* n) { return v(n).toString(); };
  // The details are kept twice. The first group is for display and joins number and check digit,
  // so branch 1234 with digit 5 reads "1234-5"; the fields ending in CCE hold the parts
  // separately.
  poe("RAZAO_FAVORECIDO", v("RAZAO_SOCIAL"));
  poe("CGC_FAVORECIDO", v("CGC"));
  poe("BANCO_FAV", s("CODIGO_BANCO") + u'-' + s("NOME_BANCO"));
  poe("CODIGO_AGENCIA_FAV", s("AGENCIA") + u'-' + s("DIGITO_AGENCIA"));
  poe("CONTA_CORRENTE_FAV", s("CONTA") + u'-' + s("DIGITO_CONTA"));
  poe("CODIGO_BANCO_FAVORECIDO_CCE", v("CODIGO_BANCO"));
  poe("TIPO_PESSOA_FAVORECIDO_CCE", v("TIPO_PESSOA_FAVORECIDO"));
  poe("CONTA_FAVORECIDO_CCE", v("CONTA"));
  poe("DIGITO_CONTA_FAVORECIDO_CCE", v("DIGITO_CONTA"));
  poe("AGENCIA_FAVORECIDO_CCE", v("AGENCIA"));
  poe("DIGITO_AGENCIA_CCE", v("DIGITO_AGENCIA"));
  ajustaMascaraFavorecido();
}

// Chooses between the company and the personal tax number, for both the label and the edit mask.
// The person type registered with the account comes first and the one of the party is the
// fallback; anything other than J, an empty type included, is handled as a person.
void TF_Titulo_Pagar_Detalhe::ajustaMascaraFavorecido() {
  DataSet& t = *MainTable;
  QString tipo = t.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).asString();
  if (tipo.isEmpty())
    tipo = t.fieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).asString();
  const bool juridica = tipo == u"J";
  lblCNPJ->setCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
  t.fieldByName(QStringLiteral("CGC_FAVORECIDO"))
      .setEditMask(RetornaConfig(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString());
}

// The favoured party can be changed only while the title has no payment modality. The count is
// read from the table each time the tab is opened, so adding or removing one takes effect on the
// next visit.
void TF_Titulo_Pagar_Detalhe::habilitaFavorecido() {
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR_MODALIDADE WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
  q->paramByName(QStringLiteral("CHAVE")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->open();
  const bool livre = q->field(0).asInteger() == 0;
  edtFavorecido->setEnabled(livre);
  btnFavorecido->setEnabled(livre);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(TComponent*) { oldOrigem = RG_Origem->ItemIndex(); }

// After choosing a contract origin the user is taken on to the contract field, unless the title
// has an exchange contract or the field is hidden or disabled. Without an open title there is
// nothing to decide.
void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(TComponent*) {
  if (!MainTable || !MainTable->isActive())
    return;
  DataSet& t = *MainTable;
  if (t.fieldByName(QStringLiteral("ORIGEM")).asString() == u"T" && t.fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asFloat() == 0 &&
      isVisible() && DBEdit18->isVisibleTo(this) && DBEdit18->isEnabled())
    DBEdit18->setFocus();
}

// Shows the fields that belong to the selected origin and hides the rest: the invoice tab for M, T
// and A, the contract for T or for a forecast during a contract registration, the enrolment for C.
// It only changes visibility and writes nothing, so FormShow can call it as well. With no item
// selected, the record's own origin is used.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(TComponent*) {
  DataSet& t = *MainTable;
  TF_Titulo_Pagar* l = lista();
  // The group's value (a click runs before the field takes it).
  const int item = RG_Origem->ItemIndex();
  const QString origem = item >= 0 && item < RG_Origem->Values.size() ? RG_Origem->Values.at(item) : t.fieldByName(QStringLiteral("ORIGEM")).asString();
  const bool nota = origem == u"M" || origem == u"T" || origem == u"A";
  Label32->setVisible(nota);
  TabSheet6->setTabVisible(nota);
  const bool contrato = (origem == u"T" || (origem == u"P" && l && l->v_CadastroContrato)) &&
                        t.fieldByName(QStringLiteral("CONTRATO_CAMBIO")).asFloat() == 0;
  // The label has no member of its own and is found by its component name, so renaming it in the
  // constructor would leave it out of this; a label that is not found is skipped.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, B_Contrato, findChild<QWidget*>(QStringLiteral("lblContrato"))})
    if (w)
      w->setVisible(contrato);
  const bool academico = origem == u"C";
  for (QWidget* w : std::initializer_list<QWidget*>{dbdtDocumento, b_Matricula, findChild<QWidget*>(QStringLiteral("lblDocumento"))})
    if (w)
      w->setVisible(academico);
}

// Handles a new choice of origin. The visible fields and the company follow the choice at once.
// Moving away from the invoice origins removes the title's invoice links after a confirmation, and
// a refusal puts the former origin back.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(TComponent*) {
  DataSet& t = *MainTable;
  const int item = RG_Origem->ItemIndex();
  RG_OrigemChange(RG_Origem);
  // 1.
  if (item == 0) {
    TabSheet6->setTabVisible(true);
    DBEdit20->setEnabled(false);
    if (editando(&t))
      t.fieldByName(QStringLiteral("ORIGEM")).setValue(QStringLiteral("M"));
  } else if (item == 1 || item == 2) {
    TabSheet6->setTabVisible(true);
    DBEdit20->setEnabled(false);
  } else {
    TabSheet6->setTabVisible(false);
    DBEdit20->setEnabled(true);
  }
  // 2.
  if (t.state() == DataSetState::Edit) {
    // For an existing title the replication setting decides whether the company is open, replacing
    // what the chosen item set just above.
    const bool replicacao = RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    DBEdit20->setEnabled(!replicacao);
    b_Empresa->setEnabled(!replicacao);
    DBEdit20->setReadOnly(replicacao);
  }
  // 3.
  pinta(DBEdit2);
  pinta(DBEdit20);
  AplicaLocalCobrancaUsuario();
  // 4. Leaving the invoice origins unlinks the title's invoices, at once, once confirmed.
  if (item > 2 && !t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).isNull()) {
    // The question is asked only if the title really has invoices linked to it; otherwise the
    // change goes through without a message.
    auto n = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
    n->paramByName(QStringLiteral("CHAVE")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    n->open();
    if (n->field(0).asInteger() > 0) {
      if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"), TMsgDlgType::mtWarning,
                     TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
        const QVariant chave = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
        // These statements go straight to the database and do not wait for the title to be saved.
        // The title's own reference is cleared before the linked rows are deleted.
        auto u = novaQuery(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = NULL WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        u->paramByName(QStringLiteral("CHAVE")).setValue(chave);
        u->execSql();
        auto d = novaQuery(QStringLiteral("DELETE FROM ZORDA_MAT.VENCIMENTOS_NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE"));
        d->paramByName(QStringLiteral("CHAVE")).setValue(chave);
        d->execSql();
        // The record in memory has to lose the link as well, or saving the title later could write
        // the old invoice back.
        if (editando(&t))
          t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(QVariant());
      } else {
        // The record and the group are both set back to the origin kept in oldOrigem, and
        // RG_OrigemChange runs again so that the fields shown match it. The bounds test covers an
        // oldOrigem of -1, when no item was selected.
        if (editando(&t) && oldOrigem >= 0 && oldOrigem < RG_Origem->Values.size())
          t.fieldByName(QStringLiteral("ORIGEM")).setValue(RG_Origem->Values.at(oldOrigem));
        RG_Origem->setItemIndex(oldOrigem);
        RG_OrigemChange(RG_Origem);
        if (isVisible())
          RG_Origem->setFocus();
        return;
      }
    }
  }
  // The accepted choice becomes the one to return to if the next change is refused.
  oldOrigem = RG_Origem->ItemIndex();
}

}  // namespace zorda::finance::payables
