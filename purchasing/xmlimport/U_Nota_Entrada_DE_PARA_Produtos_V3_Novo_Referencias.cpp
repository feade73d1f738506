// The import's references: the groups a category offers (purchase orders, occurrence report,
// livestock orders, expense contract, financial rule), their lookups and lists, the hand-over of the
// listed orders under CLAUSULA_IN keys 98 and 99, the related documents' colours, and what posting
// checks and writes of them.

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Referencias_sql.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::xmlimport {

namespace {

using ui::TMsgDlgBtn;
using ui::TMsgDlgType;

// Shows the warning and then aborts, so control does not come back to the caller. Handlers rely on
// this: they put no return after a call, and they reset their state before it, since nothing
// written after it runs.
[[noreturn]] void aviso(const QString& texto) {
  ui::MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  ui::Abort();
}

// True only for an explicit Yes. Closing the dialog any other way counts as a refusal, and the
// delete handlers then leave the row alone.
bool confirmaExclusao() {
  return ui::MessageDlg(QStringLiteral("Confirma exclusão do registro selecionado?"), TMsgDlgType::mtConfirmation,
                        TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == ui::mrYes;
}

// Runs one select on the library's main connection. It closes the query first so that the same
// object can be reused, then sets the text, and only then binds the values, because the parameter
// names belong to that text. Each name in the list must match a parameter of the statement. The
// returned reference is the caller's own query, so it lives as long as that does.
data::Query& abre(data::Query& q, const QString& texto, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  q.close();
  q.setConnection(&framework::DataModule_Library->Database1);
  q.sql().setText(texto);
  for (const auto& [nome, valor] : valores) q.paramByName(QString::fromLatin1(nome)).setValue(valor);
  q.open();
  return q;
}

// A text that reads as a number above 0 (the contract edit), else 0.
double positivo(const QString& texto) {
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  return ok && v > 0 ? v : 0;
}

// A typed number: "." groups thousands, "," is the decimal separator; 0 when it does not convert.
double textoParaValor(QString texto) {
  // The grouping dots must go before the comma is turned into a dot, or the decimal point would be
  // removed with them. "1.234,56" becomes "1234,56", then "1234.56", and gives 1234.56.
  texto.remove(QLatin1Char('.'));
  texto.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  return ok ? v : 0;
}

bool vazio(const QVariant& v) {
  // Covers the three shapes of "nothing chosen": an invalid variant, a null and an empty text. A
  // numeric 0 is not empty here, because its text is "0".
  return !v.isValid() || v.isNull() || v.toString().isEmpty();
}

}  // namespace

// Builds the groups once and leaves them all hidden; ConfiguraReferenciasCategoria decides later
// which ones a category shows. Panel_Dados, grpDocReferenciados and grdDocReferenciados must
// already exist, since they are used here as parents or given handlers.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaReferencias(QGridLayout* grupos) {
  const auto grupo = [this](const char* nome, const char* titulo) {
    return new ui::TGroupBox(this, Panel_Dados, QString::fromLatin1(nome), QString::fromUtf8(titulo));
  };
  const auto lista = [this](QWidget* pai, const char* nome, data::DataSource* ds,
                            std::initializer_list<std::pair<const char*, const char*>> colunas) {
    auto* g = new ui::TcxGridDBTableView(this, pai, QString::fromLatin1(nome));
    // The view and each of its columns are read-only: a row is added or removed through the
    // buttons under the list, so that it is always filled from a record read back from the
    // database.
    g->ReadOnly = true;
    std::vector<ui::TColumn> cs;
    for (const auto& [campo, titulo] : colunas) {
      ui::TColumn c;
      c.FieldName = QString::fromLatin1(campo);
      c.Title = QString::fromUtf8(titulo);
      c.ReadOnly = true;
      cs.push_back(c);
    }
    g->setColumns(std::move(cs));
    g->setDataSource(ds);
    g->setFixedHeight(70);
    return g;
  };
  // The two buttons come in as references to pointers, so the form's own members are assigned
  // inside. The OnClick handlers can therefore be attached only after this call.
  const auto botoes = [this](QWidget* pai, QVBoxLayout* l, ui::TcxButton*& adiciona, const char* nomeAdiciona,
                             ui::TcxButton*& exclui, const char* nomeExclui) {
    auto* linha = new QHBoxLayout;
    adiciona = new ui::TcxButton(this, pai, QString::fromLatin1(nomeAdiciona), QStringLiteral("Adicionar"));
    exclui = new ui::TcxButton(this, pai, QString::fromLatin1(nomeExclui), QStringLiteral("Excluir"));
    linha->addWidget(adiciona);
    linha->addWidget(exclui);
    linha->addStretch();
    l->addLayout(linha);
  };

  gbOrdemCompra = grupo("gbOrdemCompra", "Ordem Compra");
  auto* lo = new QVBoxLayout(gbOrdemCompra);
  view_OC = lista(gbOrdemCompra, "view_OC", &DS_RxMemoryOrdemCompra,
                  {{"ANO_ORDEM_COMPRA", "Ano"}, {"NUMERO_ORDEM_COMPRA", "Número"}, {"CODIGO_EMPENHO", "Conta"},
                   {"PRAZO_PAGAMENTO", "Prazo Pagamento"}});
  lo->addWidget(view_OC);
  botoes(gbOrdemCompra, lo, b_add_ordem, "b_add_ordem", b_exclui_ordem, "b_exclui_ordem");
  b_add_ordem->OnClick = [this](ui::TComponent* s) { b_add_ordemClick(s); };
  b_exclui_ordem->OnClick = [this](ui::TComponent* s) { b_exclui_ordemClick(s); };

  gbBoletimOcorrencia = grupo("gbBoletimOcorrencia", "Boletim Ocorrência");
  auto* lb = new QVBoxLayout(gbBoletimOcorrencia);
  view_BoletimOcorrencia = lista(gbBoletimOcorrencia, "view_BoletimOcorrencia", &DS_RxMemoryBO,
                                 {{"ID_BOLETIM_OCORRENCIA_DEV", "Número"}, {"DATA", "Data"}, {"SEQUENCIAL_PEDIDO", "Pedido"},
                                  {"DESC_RECEPCAO_FISICA", "Devolução Física"}, {"NF", "NF"}, {"TIPO_DEVOLUCAO", "Tipo"}});
  lb->addWidget(view_BoletimOcorrencia);
  botoes(gbBoletimOcorrencia, lb, btnAdicionaBO, "btnAdicionaBO", btnExcluiBO, "btnExcluiBO");
  btnAdicionaBO->OnClick = [this](ui::TComponent* s) { btnAdicionaBOClick(s); };
  btnExcluiBO->OnClick = [this](ui::TComponent* s) { btnExcluiBOClick(s); };

  gbOrdemCompraAnimais = grupo("gbOrdemCompraAnimais", "Ordem Compra Animais");
  auto* la = new QVBoxLayout(gbOrdemCompraAnimais);
  view_OrdCompAnimais = lista(gbOrdemCompraAnimais, "view_OrdCompAnimais", &DS_RxMemoryOcAnimais,
                              {{"ID_ORDEM_COMPRA_GADO", "Número"}, {"PECUARISTA", "Pecuarista"}, {"PROPRIEDADE", "Propriedade"},
                               {"VALOR_TOTAL", "Valor"}});
  la->addWidget(view_OrdCompAnimais);
  botoes(gbOrdemCompraAnimais, la, btnAdicionaOcAnimais, "btnAdicionaOcAnimais", btnExcluiOcAnimais, "btnExcluiOcAnimais");
  btnAdicionaOcAnimais->OnClick = [this](ui::TComponent* s) { btnAdicionaOcAnimaisClick(s); };
  btnExcluiOcAnimais->OnClick = [this](ui::TComponent* s) { btnExcluiOcAnimaisClick(s); };

  gbContratoDespesas = grupo("gbContratoDespesas", "Contrato Despesas");
  auto* lc = new QGridLayout(gbContratoDespesas);
  lc->addWidget(new ui::TLabel(this, gbContratoDespesas, QString(), QStringLiteral("Contrato")), 0, 0);
  edtContrato = new ui::TEdit(this, gbContratoDespesas, QStringLiteral("edtContrato"));
  lc->addWidget(edtContrato, 0, 1);
  btnContrato = new ui::TSpeedButton(this, gbContratoDespesas, QStringLiteral("btnContrato"));
  lc->addWidget(btnContrato, 0, 2);
  txtContrato = new ui::TLabel(this, gbContratoDespesas, QStringLiteral("txtContrato"));
  lc->addWidget(txtContrato, 0, 3);
  lc->addWidget(new ui::TLabel(this, gbContratoDespesas, QString(), QStringLiteral("Parcela")), 1, 0);
  edtParcela = new ui::TEdit(this, gbContratoDespesas, QStringLiteral("edtParcela"));
  // The instalment edit starts disabled, so its number comes from the search button.
  // btnParcelaClick fills the text and then calls edtParcelaExit itself, because setting a text
  // from code does not make the edit lose focus.
  edtParcela->setEnabled(false);
  lc->addWidget(edtParcela, 1, 1);
  btnParcela = new ui::TSpeedButton(this, gbContratoDespesas, QStringLiteral("btnParcela"));
  lc->addWidget(btnParcela, 1, 2);
  txtValor = new ui::TLabel(this, gbContratoDespesas, QStringLiteral("txtValor"));
  lc->addWidget(txtValor, 1, 3);
  lc->addWidget(new ui::TLabel(this, gbContratoDespesas, QString(), QStringLiteral("Vencimento")), 2, 0);
  edtDataVencimento = new ui::TcxDateEdit(this, gbContratoDespesas, QStringLiteral("edtDataVencimento"));
  lc->addWidget(edtDataVencimento, 2, 1);
  btnContrato->OnClick = [this](ui::TComponent* s) { btnContratoClick(s); };
  btnParcela->OnClick = [this](ui::TComponent* s) { btnParcelaClick(s); };
  edtContrato->OnExit = [this](ui::TComponent*) { edtContratoExit(); };
  edtParcela->OnExit = [this](ui::TComponent*) { edtParcelaExit(); };
  // A change to the date, typed or picked, marks it as given. The date checks look at this flag
  // before they read the edit, so a date that was never entered is not compared.
  edtDataVencimento->OnChange = [this](ui::TComponent*) { edtDataVencimentoVazia = false; };
  edtDataVencimento->OnExit = [this](ui::TComponent*) { edtDataVencimentoExit(); };
  // F3 in the edit acts as the search button beside it, and does nothing while that button is
  // disabled.
  edtContrato->OnKeyDown = [this](ui::TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == ui::VK_F3 && btnContrato->isEnabled()) btnContrato->Click();
  };
  edtParcela->OnKeyDown = [this](ui::TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == ui::VK_F3 && btnParcela->isEnabled()) btnParcela->Click();
  };

  GRB_RegraFinanceira = grupo("GRB_RegraFinanceira", "Regra Financeira");
  auto* lr = new QVBoxLayout(GRB_RegraFinanceira);
  cxDB_RegraFinanceira = new ui::TRadioGroup(this, GRB_RegraFinanceira, QStringLiteral("cxDB_RegraFinanceira"));
  // The order of the items matters: gravaReferencias selects index 0 to force "Reembolso".
  // Inserting an item before it would make that code select another rule.
  cxDB_RegraFinanceira->setItems({QStringLiteral("Reembolso"), QStringLiteral("Compensação")});
  lr->addWidget(cxDB_RegraFinanceira);

  // The upper right of the header: the groups one above the other (a category shows one or two).
  auto* pilha = new QVBoxLayout;
  for (QWidget* g : std::initializer_list<QWidget*>{gbOrdemCompra, gbBoletimOcorrencia, gbOrdemCompraAnimais, gbContratoDespesas,
                                                    GRB_RegraFinanceira}) {
    pilha->addWidget(g);
    // A hidden widget takes no room in a Qt layout, so the groups a category does show move up to
    // the top of the stack.
    g->setVisible(false);
  }
  pilha->addStretch();
  // The stack starts at row 0, column 6 of the header grid and spans four rows and one column, so
  // tall lists do not stretch a single header row.
  grupos->addLayout(pilha, 0, 6, 4, 1);

  pnlDocRefNaoEncontrado = new ui::TPanel(this, grpDocReferenciados, QStringLiteral("pnlDocRefNaoEncontrado"));
  auto* lp = new QHBoxLayout(pnlDocRefNaoEncontrado);
  lblDocRefNaoEncontrado = new ui::TLabel(this, pnlDocRefNaoEncontrado, QStringLiteral("lblDocRefNaoEncontrado"));
  lp->addWidget(lblDocRefNaoEncontrado);
  pnlDocRefNaoEncontradoSaida = new ui::TPanel(this, grpDocReferenciados, QStringLiteral("pnlDocRefNaoEncontradoSaida"),
                                               QStringLiteral("Documento referenciado como Nota de Saída não autorizado."));
  // The panels are children of the group in either case; they are placed by its layout only when
  // it already has one.
  if (auto* l = grpDocReferenciados->layout()) {
    l->addWidget(pnlDocRefNaoEncontrado);
    l->addWidget(pnlDocRefNaoEncontradoSaida);
  }
  // Both notices stay hidden until a cell of the related documents is drawn that needs them;
  // cxGridDBTableView1CustomDrawCell shows them.
  pnlDocRefNaoEncontrado->setVisible(false);
  pnlDocRefNaoEncontradoSaida->setVisible(false);
  grdDocReferenciados->OnCustomDrawCell = [this](ui::TComponent*, ui::TGridCell& c) { cxGridDBTableView1CustomDrawCell(c); };

  // The memo is rebuilt from the table after each post or delete, so the add and delete handlers
  // do not have to refresh it. Code that writes rows into this table gets the refresh, and the
  // direct-order check that follows it, without asking.
  RxMemoryOrdemCompra.afterPost = [this](data::DataSet&) { ListaOrdensCompraMemo(); };
  RxMemoryOrdemCompra.afterDelete = [this](data::DataSet&) { ListaOrdensCompraMemo(); };
}

framework::TF_PesquisaGlobal5* TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaReferencias() {
  // Prefers the application's shared search form while it exists. Otherwise one is created on
  // first use and kept in pesquisa_, so later searches from this form reuse it instead of building
  // another.
  if (framework::TF_PesquisaGlobal5* p = framework::F_PesquisaGlobal5.get()) return p;
  if (!pesquisa_) pesquisa_ = new framework::TF_PesquisaGlobal5(this);
  return pesquisa_;
}

// ---- layout by category

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LimpaReferenciasCategoria() {
  // Drops what was entered for the previous category. The due date edit keeps its date, but the
  // flag below marks it as not given, which is what the checks go by.
  NumeroTitulo.clear();
  SeqTituloPagar = 0;
  for (ui::TEdit* e : {edtContrato, edtParcela}) e->setText(QString());
  for (ui::TLabel* l : {txtContrato, txtValor}) l->setCaption(QString());
  edtDataVencimentoVazia = true;
  for (data::MemTable* t : {&RxMemoryOrdemCompra, &RxMemoryBO, &RxMemoryOcAnimais}) {
    // A row still being inserted or edited is cancelled before the table is emptied, so that no
    // half-filled row is pending when the rows go.
    if (t->state() != data::DataSetState::Browse) t->cancel();
    t->emptyTable();
  }
  // With the three flags at 0, verificaReferencias demands no report, contract or livestock order,
  // and gravaReferencias writes nothing, until ConfiguraReferenciasCategoria sets them again.
  solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BoletimPagoComCartao(double nota) {
  data::Query q;
  abre(q, sql::Q_BoletimPagoComCartao, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // The first column is read as a number, and anything above 0 means yes. No row at all means no.
  return !q.isEmpty() && q.field(0).asInteger() > 0;
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::UtilizaNovaDevolucaoFinanceira() {
  const QVariant inicio = framework::RetornaConfig(QStringLiteral("INICIO_NOVA_DEV_FINANCEIRA"));
  // Without a configured start date, or without an entry date on the form, the new financial
  // return counts as not in use.
  if (vazio(inicio) || edt_DataVazia) return false;
  // Compares dates without the time, and the start day itself is included: with a start of 1
  // March, an entry on 1 March already gives true and one on 28 February gives false.
  return edt_Data->Date() >= inicio.toDateTime().date();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfiguraReferenciasCategoria() {
  // Reads a flag of the selected category, and gives 0 when no category is loaded, so the whole
  // method then falls back to the plain layout.
  const auto coluna = [this](const char* n) {
    return q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty()
               ? q_CategoriaEntrada.fieldByName(QString::fromLatin1(n)).asInteger()
               : 0;
  };
  const bool nfe = TipoDocumentoXML() == QLatin1String("NFe");
  // Flags and groups are reset first, so that the result depends only on the current category and
  // not on the one chosen before. The branches below then switch on what applies.
  solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
  for (QWidget* g : std::initializer_list<QWidget*>{gbOrdemCompraAnimais, gbContratoDespesas, gbBoletimOcorrencia, GRB_RegraFinanceira})
    g->setVisible(false);
  // Purchase orders are the default, but only for an NFe. The branches below hide this group again
  // when the category asks for another kind of reference.
  gbOrdemCompra->setVisible(nfe);
  // The occurrence report is tested before the contract, so a category with both columns at 1 gets
  // the report and its contract column is not looked at.
  if (coluna("SOLICITAR_BOLETIM_OCORRENCIA") == 1) {
    solicita_boletim_ocorrencia = 1;
    gbBoletimOcorrencia->setVisible(true);
    gbOrdemCompra->setVisible(false);
    // The financial rule goes only with an occurrence report, and only once the new return is in
    // use. This depends on the entry date at the moment of the call, so a later change of the date
    // shows up here only when the method runs again.
    GRB_RegraFinanceira->setVisible(UtilizaNovaDevolucaoFinanceira());
  } else if (coluna("CONTRATO_DESPESA") == 1) {
    gbContratoDespesas->setVisible(true);
    gbOrdemCompra->setVisible(false);
    contrato_despesa = 1;
  }
  // Tested last because it overrides the layout chosen above: the livestock orders become the only
  // group shown, and the occurrence report is no longer demanded.
  if (coluna("EXIGE_ORDEM_COMPRA_ANIMAIS") == 1) {
    for (QWidget* g : std::initializer_list<QWidget*>{gbBoletimOcorrencia, gbContratoDespesas, gbOrdemCompra, GRB_RegraFinanceira})
      g->setVisible(false);
    gbOrdemCompraAnimais->setVisible(true);
    solicita_boletim_ocorrencia = 0;
    ordem_compra_animais = 1;
  } else {
    gbOrdemCompraAnimais->setVisible(false);
    ordem_compra_animais = 0;
  }
}

// ---- purchase orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(ui::TComponent*) {
  // The search gives only the order's key. The row is filled from a second read by that key, and a
  // cancelled search leaves both the list and the materials as they were.
  const QVariant escolhido = pesquisaOrdens();
  if (vazio(escolhido)) return;
  data::Query q;
  abre(q, sql::Q_OrdemCompra, {{"ORDEM", escolhido.toString()}});
  if (!q.isEmpty()) {
    RxMemoryOrdemCompra.append();
    RxMemoryOrdemCompra.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(q.fieldByName(QStringLiteral("ANO")).value());
    RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsString(q.fieldByName(QStringLiteral("NUMERO")).asString());
    RxMemoryOrdemCompra.fieldByName(QStringLiteral("CODIGO_EMPENHO")).setValue(q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    QString prazo = q.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).asString();
    if (q.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).isNull()) {
      // Without a quotation's condition, the order's payment forms.
      data::Query formas;
      abre(formas, sql::Q_FormaPagamentoOrdem,
           {{"NUMERO", q.fieldByName(QStringLiteral("NUMERO")).value()}, {"ANO", q.fieldByName(QStringLiteral("ANO")).value()}});
      prazo = formas.isEmpty() ? QString() : formas.field(0).asString();
    }
    // The text is cut to its first 40 characters, which matters mostly for the payment forms,
    // whose text can be longer than a single condition.
    RxMemoryOrdemCompra.fieldByName(QStringLiteral("PRAZO_PAGAMENTO")).setAsString(prazo.left(40));
    // The post fires afterPost, which rebuilds the memo and repeats the direct-order check before
    // control reaches the next line.
    RxMemoryOrdemCompra.post();
  }
  // Comes after the post, so that the materials are loaded with the new order already listed.
  CarregaDadosMaterial();
}

QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaOrdens() {
  // The order's key, year "/" number, the list's first column: the order is read back by it and the
  // memo holds it. "Documento" is the order's own document number, not its key.
  return PesquisaOrdensCompra(this, CodigoEmpresa, CNPJEmitente, edt_DataVazia ? std::nullopt : std::optional(edt_Data->Date()), 1);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(ui::TComponent*) {
  if (RxMemoryOrdemCompra.isEmpty() || !confirmaExclusao()) return;
  // The memo follows by itself, through afterDelete.
  RxMemoryOrdemCompra.deleteRecord();
}


void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ListaOrdensCompraMemo() {
  QStringList linhas;
  // The loop moves the table's current record, which is also the row selected in the grid, so the
  // position is kept here and put back afterwards.
  const int atual = RxMemoryOrdemCompra.recNo();
  for (RxMemoryOrdemCompra.first(); !RxMemoryOrdemCompra.eof(); RxMemoryOrdemCompra.next())
    linhas << RxMemoryOrdemCompra.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asString() + QLatin1Char('/') +
                  RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
  // After a delete the kept position may lie outside the table, for example when the last
  // remaining row was removed. It is restored only when it falls between 1 and the row count.
  if (atual >= 1 && atual <= RxMemoryOrdemCompra.recordCount()) RxMemoryOrdemCompra.setRecNo(atual);
  Memo_OrdemCompra->setLines(linhas);
  verificaOrdemCompraDireta();
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RetornaNumeroOrdemCompra(const QString& ordem) {
  // Splits the key by position and not by the slash: for "2024/123", the first four characters
  // give 2024 and the text from index 5 gives 123. It therefore needs a four-digit year. A part
  // that does not convert becomes 0.
  const double ano = textoParaValor(ordem.mid(0, 4));
  const double numero = textoParaValor(ordem.mid(5));
  data::Query q;
  abre(q, sql::Q_NumeroOrdemCompra, {{"ANO", ano}, {"NUMERO", numero}});
  // An empty text means that no order was found; AtualizaOrdensCompraClausulaIn skips such an
  // order under key 99.
  return q.isEmpty() ? QString() : q.field(0).asString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaOrdensCompraClausulaIn() {
  // With no order listed it leaves at once, before the clearing, so the entries under 98 and 99
  // and the memo stay untouched.
  if (!RxMemoryOrdemCompra.isActive() || RxMemoryOrdemCompra.isEmpty()) return;
  // Both keys are cleared before they are filled, or orders from an earlier hand-over would be
  // mixed with the current ones.
  framework::LimpaClausulaIn(99);
  framework::LimpaClausulaIn(98);
  // Key 98 takes the lines as the memo shows them, so this loop has to run before the memo is
  // emptied below. Blank lines are left out.
  for (const QString& linha : Memo_OrdemCompra->Lines())
    if (!linha.trimmed().isEmpty()) framework::InsereClausulaIn(98, linha);
  Memo_OrdemCompra->setLines({});
  // Key 99 takes each order's own document number, looked up from its year and number. The two
  // keys thus hold the same orders in two notations.
  for (RxMemoryOrdemCompra.first(); !RxMemoryOrdemCompra.eof(); RxMemoryOrdemCompra.next()) {
    const QString chave = RxMemoryOrdemCompra.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asString() + QLatin1Char('/') +
                          RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
    const QString documento = RetornaNumeroOrdemCompra(chave);
    if (!documento.isEmpty()) framework::InsereClausulaIn(99, documento);
  }
  data::Query q;
  abre(q, sql::Q_ClausulaIn9899, {});
  QStringList linhas;
  for (q.first(); !q.eof(); q.next()) linhas << q.field(0).asString();
  // The memo ends up with what the query on both keys returned, not with the lines it had before.
  // The check and the loading of materials come after this, so that they work with the refreshed
  // list.
  Memo_OrdemCompra->setLines(linhas);
  verificaOrdemCompraDireta();
  CarregaDadosMaterial();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {
  // The flag starts at 0, so an empty list or a query without a row leaves the orders as not
  // direct.
  ordemCompraDireta = 0;
  const QStringList ordens = ordensListadas();
  // Leaves before the statement is built, because an empty list would put nothing between the
  // parentheses of the SQL list.
  if (ordens.isEmpty()) return;
  QStringList marcas;
  // One bound parameter for each order: two orders give ":ORDEM0, :ORDEM1". Only these names enter
  // the SQL text; the order keys themselves travel as values.
  for (int i = 0; i < ordens.size(); ++i) marcas << QStringLiteral(":ORDEM%1").arg(i);
  data::Query q;
  q.setConnection(&framework::DataModule_Library->Database1);
  q.sql().setText(QString(sql::Q_OrdemCompraDireta).replace(QStringLiteral("/*ORDENS*/"), marcas.join(QStringLiteral(", "))));
  // The names must be built exactly as in the markers above, and the text must already be set when
  // they are looked up.
  for (int i = 0; i < ordens.size(); ++i) q.paramByName(QStringLiteral("ORDEM%1").arg(i)).setAsString(ordens.at(i));
  q.open();
  if (!q.isEmpty() && q.field(0).asInteger() == 1) ordemCompraDireta = 1;
}

// ---- occurrence reports

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(ui::TComponent*) {
  // The return is searched by client, so the entity of the note is first translated into a client
  // code and CNPJ, which then limit the search.
  data::Query cliente;
  abre(cliente, sql::Q_ClienteBO, {{"ID_ENTIDADE", IdEntidade}});
  if (cliente.isEmpty()) {
    // The client kept from an earlier search is cleared before the warning, since aviso does not
    // return.
    ClienteBOCodigo = 0;
    ClienteBOCnpj.clear();
    aviso(QStringLiteral("Cliente não encontrado! "));
  }
  ClienteBOCodigo = cliente.field(0).asFloat();
  ClienteBOCnpj = cliente.field(1).asString();
  const QVariant escolhido = pesquisaReferencias()->Open(
      sql::L_BoletimOcorrencia,
      framework::ValoresPesquisa{{QStringLiteral("CODIGO_EMPRESA"), CodigoEmpresa},
                                 {QStringLiteral("CODIGO_CLIENTE"), ClienteBOCodigo},
                                 {QStringLiteral("CNPJ"), ClienteBOCnpj}},
      1, 1, 1, framework::pgWordSearch);
  if (vazio(escolhido)) return;
  data::Query bo;
  abre(bo, sql::Q_BoletimOcorrencia, {{"ID", escolhido.toDouble()}});
  // Checked before append, so a report without items aborts with no half-filled row left in the
  // table.
  if (bo.isEmpty()) aviso(QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
  const auto f = [&bo](const char* n) -> data::Field& { return bo.fieldByName(QString::fromLatin1(n)); };
  RxMemoryBO.append();
  RxMemoryBO.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(f("ID_BOLETIM_OCORRENCIA_DEV").value());
  RxMemoryBO.fieldByName(QStringLiteral("DATA")).setValue(f("DATA").value());
  RxMemoryBO.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(f("SEQUENCIAL_PEDIDO").value());
  RxMemoryBO.fieldByName(QStringLiteral("DESC_RECEPCAO_FISICA"))
      .setAsString(f("GERA_RECEPCAO_FISICA").asInteger() == 1 ? QStringLiteral("Sim") : QStringLiteral("Não"));
  RxMemoryBO.fieldByName(QStringLiteral("NF")).setValue(f("NOTA_SAIDA").value());
  const QString operacao = f("OPERACAO").asString();
  // "I" is shown as Integral and "P" as Parcial; any other operation leaves the column blank
  // instead of showing a raw code.
  RxMemoryBO.fieldByName(QStringLiteral("TIPO_DEVOLUCAO"))
      .setAsString(operacao == QLatin1String("I")   ? QStringLiteral("Integral")
                   : operacao == QLatin1String("P") ? QStringLiteral("Parcial")
                                                    : QString());
  RxMemoryBO.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(ui::TComponent*) {
  if (RxMemoryBO.isEmpty() || !confirmaExclusao()) return;
  RxMemoryBO.deleteRecord();
}

// ---- livestock purchase orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(ui::TComponent*) {
  if (view_OrdCompAnimais->isVisible()) view_OrdCompAnimais->setFocus();
  const QVariant escolhido = pesquisaReferencias()->Open(sql::L_OrdemCompraGado, 1, 4, 1, framework::pgWordSearch);
  if (vazio(escolhido)) return;
  data::Query q;
  abre(q, sql::Q_OrdemCompraGado, {{"ID", escolhido.toDouble()}});
  // An order that cannot be read back ends the handler without a message and before append, so the
  // list is unchanged.
  if (q.isEmpty()) return;
  RxMemoryOcAnimais.append();
  RxMemoryOcAnimais.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(q.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).value());
  RxMemoryOcAnimais.fieldByName(QStringLiteral("PECUARISTA")).setAsString(q.fieldByName(QStringLiteral("PECUARISTA")).asString());
  RxMemoryOcAnimais.fieldByName(QStringLiteral("PROPRIEDADE")).setAsString(q.fieldByName(QStringLiteral("PROPRIEDADE")).asString());
  RxMemoryOcAnimais.fieldByName(QStringLiteral("VALOR_TOTAL")).setValue(q.fieldByName(QStringLiteral("VALOR_TOTAL")).value());
  RxMemoryOcAnimais.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(ui::TComponent*) {
  if (RxMemoryOcAnimais.isEmpty() || !confirmaExclusao()) return;
  RxMemoryOcAnimais.deleteRecord();
}

// ---- expense contract

namespace {
void limpaContrato(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& f) {
  f.edtContrato->setText(QString());
  f.txtContrato->setCaption(QString());
  f.edtParcela->setText(QString());
  f.txtValor->setCaption(QString());
  // The edit's date is not touched; raising the flag is enough for the checks to treat it as not
  // given.
  f.edtDataVencimentoVazia = true;
}
}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(ui::TComponent*) {
  if (edtContrato->isVisible()) edtContrato->setFocus();
  // Written as a negated comparison, so zero, a negative code and a NaN all count as no supplier.
  if (!(codFornec > 0)) {
    limpaContrato(*this);
    aviso(QStringLiteral("É necessário informar o fornecedor!"));
  }
  const QVariant escolhido = pesquisaReferencias()->Open(
      sql::L_Contrato, framework::ValoresPesquisa{{QStringLiteral("CODIGO_FORNECEDOR"), codFornec}}, 1, 1, 1, framework::pgWordSearch);
  if (vazio(escolhido)) return;
  // The cast to an integer keeps the code readable: QString::number on a double uses six
  // significant digits, so 1234567 would appear as 1.23457e+06 and would not read back as the same
  // contract.
  edtContrato->setText(QString::number(static_cast<long long>(escolhido.toDouble())));
  // Setting the text does not raise OnExit, so the handler is called directly to load the
  // contract's caption and move on to the instalment.
  edtContratoExit();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit() {
  const double contrato = positivo(edtContrato->text());
  // An empty or non-numeric contract clears the contract fields without a message, so the user can
  // leave the edit blank; whether a contract is required is decided in verificaReferencias.
  if (!(contrato > 0)) {
    limpaContrato(*this);
    return;
  }
  if (!(codFornec > 0)) {
    // Cleared before the warning, because aviso ends the handler.
    limpaContrato(*this);
    aviso(QStringLiteral("É necessário informar o fornecedor!"));
  }
  data::Query q;
  abre(q, sql::Q_ContratoPendente, {{"ID_CONTRATO", contrato}});
  txtContrato->setCaption(q.isEmpty() ? QString() : q.field(0).asString());
  // Focus moves on only when the instalment edit can take it.
  if (edtParcela->isVisible() && edtParcela->isEnabled()) edtParcela->setFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(ui::TComponent*) {
  if (edtParcela->isVisible() && edtParcela->isEnabled()) edtParcela->setFocus();
  const double contrato = positivo(edtContrato->text());
  if (!(contrato > 0)) {
    // Without a contract the title chosen earlier no longer applies, so its key is dropped before
    // the warning aborts.
    SeqTituloPagar = 0;
    aviso(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
  }
  const QVariant escolhido = pesquisaReferencias()->Open(
      sql::L_ParcelaContrato, framework::ValoresPesquisa{{QStringLiteral("ID_CONTRATO"), contrato}}, 1, 2, 1, framework::pgWordSearch);
  if (vazio(escolhido)) return;
  // The search returns the title's internal key, while the edit shows the title's number. The key
  // is therefore kept here and the number read by it, and edtParcelaExit then uses contract and
  // number together to bring the due date and value.
  SeqTituloPagar = escolhido.toDouble();
  data::Query q;
  abre(q, sql::Q_NumeroTituloPagar, {{"SEQUENCIAL_TITULO_PAGAR", SeqTituloPagar}});
  NumeroTitulo = q.isEmpty() ? QString() : q.field(0).asString();
  edtParcela->setText(NumeroTitulo);
  edtParcelaExit();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit() {
  const QString parcela = edtParcela->text().trimmed();
  // An empty instalment is accepted: the number and the shown value are dropped, and nothing is
  // looked up.
  if (parcela.isEmpty()) {
    NumeroTitulo.clear();
    txtValor->setCaption(QString());
    return;
  }
  const double contrato = positivo(edtContrato->text());
  if (!(contrato > 0)) {
    NumeroTitulo.clear();
    txtValor->setCaption(QString());
    aviso(QStringLiteral("É necessário informar o contrato!"));
  }
  data::Query q;
  // The title number is searched within the contract, so the same number in another contract is
  // not picked up.
  abre(q, sql::Q_ParcelaContrato, {{"ID_CONTRATO", contrato}, {"NUMERO_TITULO", parcela}});
  if (q.isEmpty()) return;
  edtDataVencimento->setDate(q.field(0).asDateTime().date());
  // Set explicitly rather than left to OnChange, so the date counts as given even when it equals
  // the one already in the edit.
  edtDataVencimentoVazia = false;
  NumeroTitulo = q.field(1).asString();
  txtValor->setCaption(
      zorda::data::formatDecimal(ora::Exact::fromNumber(q.field(2).asFloat()), QStringLiteral("#,##0.00")));
  // The number is passed on only when a receiver is registered and has set this callback;
  // otherwise it just stays in the form.
  if (const auto& entrega = EntregaNotaImportadaRegistrada(); entrega && entrega->NumeroTituloContrato)
    entrega->NumeroTituloContrato(NumeroTitulo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit() {
  // The rule applies only to contract categories, and only when both dates were given. A due date
  // equal to the entry date is accepted.
  if (contrato_despesa != 1 || edtDataVencimentoVazia || edt_DataVazia) return;
  if (edtDataVencimento->Date() < edt_Data->Date()) {
    ui::MessageDlg(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do "
                                  "título do contrato!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The focus goes back to the date before the abort, as nothing after ui::Abort runs.
    edtDataVencimento->setFocus();
    ui::Abort();
  }
}

// ---- related documents

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGridDBTableView1CustomDrawCell(ui::TGridCell& Cell) {
  // Runs for each cell the grid draws, so it must stay cheap: it reads only values of the cell's
  // row and does no query. For an NFe the cells keep their normal colour and no notice appears.
  if (TipoDocumentoXML() == QLatin1String("NFe")) return;
  const QString longo = QStringLiteral("Documento referenciado não encontrado em Notas Entrada ou a Nota de Entrada não está fechada");
  const QString tipo = Cell.Value(QStringLiteral("tipo_doc")).toString();
  const QString situacao = Cell.Value(QStringLiteral("situacao")).toString();
  // The not-found mark is tested first and wins over the type. The type "Não Encon." gets the
  // short message, and any other type with the mark gets the long one, which also mentions an
  // entry note that is not closed.
  if (Cell.Value(QStringLiteral("NotaNaoEncontrada")).toInt() == 1) {
    Cell.TextColor = Qt::red;
    lblDocRefNaoEncontrado->setCaption(tipo == QStringLiteral("Não Encon.") ? QStringLiteral("Documento Referenciado não encontrado")
                                                                           : longo);
    pnlDocRefNaoEncontrado->setVisible(true);
  } else if (tipo.startsWith(QLatin1Char('E')) && situacao != QLatin1String("F")) {
    Cell.TextColor = Qt::red;
    lblDocRefNaoEncontrado->setCaption(longo);
    pnlDocRefNaoEncontrado->setVisible(true);
  } else if (tipo.startsWith(QLatin1Char('S')) && situacao != QLatin1String("I")) {
    Cell.TextColor = Qt::blue;
    pnlDocRefNaoEncontradoSaida->setVisible(true);
  }
}

// ---- posting

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaReferencias() {
  // The abort ends the whole check, so the user sees one message at a time, for the first rule
  // that fails, and the posting does not go on.
  const auto informa = [](const QString& texto) {
    ui::MessageBox(texto, QStringLiteral(".:: Informação ::."), ui::MB_ICONINFORMATION);
    ui::Abort();
  };
  // isVisibleTo asks whether the group would show if the form did, so the rule follows the
  // category's layout even while the form itself is not on the screen. isVisible would be false
  // then, and the demand would be skipped.
  if (gbOrdemCompra->isVisibleTo(this) && q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty() &&
      q_CategoriaEntrada.fieldByName(QStringLiteral("OBRIGATORIO_ORDEM_COMPRA")).asInteger() == 1 && RxMemoryOrdemCompra.isEmpty())
    informa(QStringLiteral("Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório."));
  if (contrato_despesa == 1) {
    bool inteiro = false;
    // Stricter than the edit's exit handler, which accepts any number above 0: here "12.5", a
    // blank and "0" are all refused.
    const long long contrato = edtContrato->text().trimmed().toLongLong(&inteiro);
    if (!inteiro || contrato == 0)
      informa(QStringLiteral("Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório."));
    // Repeats the rule of edtDataVencimentoExit, because the entry date can still change after the
    // user has left the due date.
    if (!edtDataVencimentoVazia && !edt_DataVazia && edtDataVencimento->Date() < edt_Data->Date())
      informa(QStringLiteral("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da "
                             "parcela do título do contrato"));
  }
  // This check and the next go by the flags set in ConfiguraReferenciasCategoria, which
  // gravaReferencias tests too, so what is demanded here is also what is written.
  if (ordem_compra_animais == 1 && RxMemoryOcAnimais.isEmpty())
    informa(QStringLiteral("Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é "
                           "Obrigatório."));
  if (solicita_boletim_ocorrencia == 1 && RxMemoryBO.isEmpty())
    informa(QStringLiteral("Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é "
                           "Obrigatório."));
}

// Takes the key of the entry note, which must already be known. It neither commits nor rolls back:
// the caller owns the transaction, and an error leaves here as an exception for the caller to
// handle.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaReferencias(double nota) {
  data::Connection* banco = &framework::DataModule_Library->Database1;
  if (ordem_compra_animais == 1 && !RxMemoryOcAnimais.isEmpty()) {
    try {
      data::Query q;
      q.setConnection(banco);
      // The text is set once, and each row only binds new values and executes again. With three
      // orders listed, the insert runs three times with the same note.
      q.sql().setText(sql::Q_InsereOrdemCompraGado);
      for (RxMemoryOcAnimais.first(); !RxMemoryOcAnimais.eof(); RxMemoryOcAnimais.next()) {
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota);
        q.paramByName(QStringLiteral("ID")).setAsFloat(RxMemoryOcAnimais.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).asFloat());
        q.execSql();
      }
    } catch (const std::exception& e) {
      // Rethrown with the step's name in front and the original message kept. It also ends the
      // method, so the occurrence reports are not linked after a failed livestock insert.
      throw ui::Error(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o Ordem de Compra de Animais!") +
                      ui::exceptionText(e));
    }
  }
  if (solicita_boletim_ocorrencia == 1 && !RxMemoryBO.isEmpty()) {
    // The print flag belongs to the category, not to the report, so it is read once and written to
    // each linked report; without a category it is 0.
    const int imprime = q_CategoriaEntrada.isActive() && !q_CategoriaEntrada.isEmpty()
                            ? q_CategoriaEntrada.fieldByName(QStringLiteral("IMPRIME_NOTA_DEVOLUCAO")).asInteger()
                            : 0;
    data::Query q;
    q.setConnection(banco);
    q.sql().setText(sql::Q_VinculaBoletim);
    try {
      for (RxMemoryBO.first(); !RxMemoryBO.eof(); RxMemoryBO.next()) {
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota);
        q.paramByName(QStringLiteral("IMPRIME")).setAsInteger(imprime);
        q.paramByName(QStringLiteral("ID")).setAsFloat(RxMemoryBO.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).asFloat());
        q.execSql();
      }
      if (GRB_RegraFinanceira->isVisibleTo(this)) {
        // Enabled again first, so that a lock set for an earlier note paid by card does not stay
        // on this one.
        cxDB_RegraFinanceira->setEnabled(true);
        // A return paid by card can only be refunded.
        if (BoletimPagoComCartao(nota)) {
          data::Query r;
          r.setConnection(banco);
          r.sql().setText(sql::Q_RegraFinanceiraReembolso);
          r.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota);
          r.execSql();
          // Brings the screen in line with what was just written: index 0 is "Reembolso", and the
          // group is locked so that the other rule cannot be picked.
          cxDB_RegraFinanceira->setItemIndex(0);
          cxDB_RegraFinanceira->setEnabled(false);
        }
      }
    } catch (const std::exception& e) {
      // The whole posting is rolled back after this; the release is what the report keeps meanwhile.
      throw ui::Error(QStringLiteral(" - Operação não realizada! Problemas ao adicionar o B.O.!") + ui::exceptionText(e));
    }
  }
}

}  // namespace zorda::purchasing::xmlimport
