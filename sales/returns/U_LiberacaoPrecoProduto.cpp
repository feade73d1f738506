#include "sales/returns/U_LiberacaoPrecoProduto.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "sales/returns/U_LiberacaoPrecoProdutoPadrao.h"
#include "sales/returns/U_LiberacaoPrecoProduto_sql.h"
#include "sales/returns/U_RegrasLiberacaoPreco.h"

#include <QGridLayout>
#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::ui;
using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
namespace psql = sql::planilha;

LibraryGlobal<TF_LiberacaoPrecoProduto> F_LiberacaoPrecoProduto;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

bool editando(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus(Qt::OtherFocusReason);
}

double numero(const QString& texto) {
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  return ok ? v : 0;
}

QString codigo(double v) { return v == 0 ? QString() : QString::number(v, 'f', 0); }

}  // namespace

TF_LiberacaoPrecoProduto::TF_LiberacaoPrecoProduto(TComponent* owner) : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProduto")) {
  setCaption(u("Planilha de Liberação"));
  resize(980, 600);
  b_execute = new TSpeedButton(this, ToolBar1, QStringLiteral("b_execute"), QStringLiteral("Execute"));
  b_produtos = new TSpeedButton(this, ToolBar1, QStringLiteral("b_produtos"), u("Produtos Padrão"));
  ToolBar1->addControl(b_execute);
  ToolBar1->addControl(b_produtos);
  Execute1 = new TMenuItem(this, PopupMenu3, QStringLiteral("Execute1"), QStringLiteral("Execute"), ShortCut(VK_F9));
  auto* produtosMenu = new TMenuItem(this, PopupMenu3, QStringLiteral("ProdutosPadrao1"), u("&Produtos Padrão"));
  auto* layout = new QVBoxLayout(ClientArea);
  auto* cab = new QGridLayout;
  auto rotulo = [&](const char* nome, const char* texto) { return new TLabel(this, ClientArea, QLatin1String(nome), u(texto)); };
  auto botao = [&](const char* nome, const char* hint) {
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(nome), QStringLiteral("..."));
    b->setHint(u(hint));
    return b;
  };
  dblEmpresa = new TDBLookupComboBox(this, ClientArea, QStringLiteral("dblEmpresa"));
  dblEmpresa->setMinimumWidth(300);
  cab->addWidget(rotulo("lbEmpresa", "Empresa"), 0, 0);
  cab->addWidget(dblEmpresa, 0, 1, 1, 3);
  NumEdit2 = new TNumEdit(this, ClientArea, QStringLiteral("NumEdit2"));
  NumEdit2->setDecimals(0);
  SpeedButton8 = botao("SpeedButton8", "Pesquisa Clientes");
  lblCliente = rotulo("lblCliente", "");
  cab->addWidget(rotulo("lbCliente", "Cliente"), 1, 0);
  cab->addWidget(NumEdit2, 1, 1);
  cab->addWidget(SpeedButton8, 1, 2);
  cab->addWidget(lblCliente, 1, 3);
  NumEdit1 = new TNumEdit(this, ClientArea, QStringLiteral("NumEdit1"));
  NumEdit1->setDecimals(0);
  SpeedButton2 = botao("SpeedButton2", "Pesquisa Representantes");
  lblRepresentante = rotulo("lblRepresentante", "");
  cab->addWidget(rotulo("lbRepresentante", "Representante"), 2, 0);
  cab->addWidget(NumEdit1, 2, 1);
  cab->addWidget(SpeedButton2, 2, 2);
  cab->addWidget(lblRepresentante, 2, 3);
  NumEdit3 = new TEdit(this, ClientArea, QStringLiteral("NumEdit3"));
  SpeedButton3 = botao("SpeedButton3", "Pesquisa Tabela de Preços");
  lblTabela = rotulo("lblTabela", "");
  cab->addWidget(rotulo("lbTabela", "Tabela de Preço"), 3, 0);
  cab->addWidget(NumEdit3, 3, 1);
  cab->addWidget(SpeedButton3, 3, 2);
  cab->addWidget(lblTabela, 3, 3);
  NumEdit4 = new TEdit(this, ClientArea, QStringLiteral("NumEdit4"));
  SpeedButton4 = botao("SpeedButton4", "Pesquisa Condições de Pagamento");
  lblCondicao = rotulo("lblCondicao", "");
  cab->addWidget(rotulo("lbCondicao", "Condição"), 4, 0);
  cab->addWidget(NumEdit4, 4, 1);
  cab->addWidget(SpeedButton4, 4, 2);
  cab->addWidget(lblCondicao, 4, 3);
  CheckBox1 = new TCheckBox(this, ClientArea, QStringLiteral("CheckBox1"), QStringLiteral("Rede"));
  AdrockDateTimeEdit1 = new TcxDateEdit(this, ClientArea, QStringLiteral("AdrockDateTimeEdit1"));
  AdrockDateTimeEdit2 = new TcxDateEdit(this, ClientArea, QStringLiteral("AdrockDateTimeEdit2"));
  for (TcxDateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2})
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  auto* datas = new QHBoxLayout;
  datas->addWidget(CheckBox1);
  datas->addWidget(rotulo("lbData", "Data"));
  datas->addWidget(AdrockDateTimeEdit1);
  datas->addWidget(AdrockDateTimeEdit2);
  datas->addStretch();
  cab->addLayout(datas, 5, 0, 1, 4);
  layout->addLayout(cab);

  auto* botoes = new QHBoxLayout;
  B_Adiciona = new TSpeedButton(this, ClientArea, QStringLiteral("B_Adiciona"), QStringLiteral("Adiciona"));
  B_Exclui = new TSpeedButton(this, ClientArea, QStringLiteral("B_Exclui"), QStringLiteral("Exclui"));
  botoes->addWidget(B_Adiciona);
  botoes->addWidget(B_Exclui);
  botoes->addStretch();
  layout->addLayout(botoes);
  auto* incluir = new TMenuItem(this, PopupMenu3, QStringLiteral("Incluir1"), QStringLiteral("&Incluir"), ShortCut(VK_INSERT, Qt::ControlModifier));
  auto* excluir = new TMenuItem(this, PopupMenu3, QStringLiteral("Excluir1"), QStringLiteral("&Excluir"), ShortCut(VK_DELETE, Qt::ControlModifier));

  DTVProduto = new TcxGridDBTableView(this, ClientArea, QStringLiteral("DTVProduto"));
  // The new-item row "Clique aqui para incluir um novo registro" after the rows: entering it appends a
  // row, where the product code is typed.
  DTVProduto->NewItemRow = true;
  DTVProduto->setDataSource(&DS_Produtos);
  TColumn cCodigo{QStringLiteral("CODIGO_PRODUTO"), u("Código"), 80};
  cCodigo.Editable = true;
  cCodigo.CellButton = true;
  cCodigo.Name = QStringLiteral("DTVProdutoCODIGO_PRODUTO");
  TColumn cDescricao{QStringLiteral("DESCRICAO"), u("Descrição"), 260};
  cDescricao.ReadOnly = true;
  TColumn cPeso{QStringLiteral("PESO_MINIMO_LIBERACAO"), u("Peso Mínimo"), 90};
  cPeso.Editable = true;
  cPeso.DisplayFormat = QStringLiteral("###,##0.000");
  cPeso.Name = QStringLiteral("DTVProdutoPESO_MINIMO");
  TColumn cTabela{QStringLiteral("PRECO_ANTERIOR"), u("Preço Tabela"), 90};
  cTabela.ReadOnly = true;
  TColumn cLiberado{QStringLiteral("PRECO_LIBERADO"), u("Preço Liberado"), 90};
  cLiberado.Editable = true;
  TColumn cVenda{QStringLiteral("VENDA_LIBERADA"), u("Forçar Venda Liberada"), 110};
  cVenda.CheckBox = true;
  TColumn cAltera{QStringLiteral("ALTERA_COMISSAO"), QStringLiteral(" "), 30};
  cAltera.CheckBox = true;
  TColumn cComissao{QStringLiteral("COMISSAO"), u("Comissão"), 80};
  cComissao.Editable = true;
  DTVProduto->setColumns({cCodigo, cDescricao, cPeso, cTabela, cLiberado, cVenda, cAltera, cComissao});
  DTVProduto->ShowFooter = true;
  layout->addWidget(DTVProduto, 1);
  lblRodape = new TLabel(this, ClientArea, QStringLiteral("lblRodape"));
  layout->addWidget(lblRodape);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&QEmpresa, &Q_Parametros, &Q_Produtos})
    q->setConnection(db);
  QEmpresa.sql().setText(QString::fromUtf8(psql::kEmpresas));
  Q_Parametros.sql().setText(QString::fromUtf8(psql::kParametros));
  Q_Produtos.sql().setText(QString::fromUtf8(psql::kProdutos));
  // The rows are written by the save block, never applied.
  Q_Produtos.setCachedUpdates(true);
  dblEmpresa->KeyField = QStringLiteral("CODIGO_EMPRESA");
  dblEmpresa->ListField = QStringLiteral("NOME_EMPRESA");
  dblEmpresa->setListSource(&DS_Empresa);

  Q_Produtos.beforeOpen = [this](DataSet& d) { Q_ProdutosBeforeOpen(d); };
  Q_Produtos.afterOpen = [this](DataSet& d) { Q_ProdutosAfterOpen(d); };
  Q_Produtos.afterScroll = [this](DataSet& d) { Q_ProdutosAfterScroll(d); };
  Q_Produtos.afterInsert = [this](DataSet& d) { Q_ProdutosAfterInsert(d); };
  Q_Produtos.beforePost = [this](DataSet& d) { Q_ProdutosBeforePost(d); };
  Q_Produtos.afterPost = [](DataSet& d) { d.commitUpdates(); };

  NumEdit1->OnExit = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::NumEdit1Exit);
  NumEdit2->OnExit = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::NumEdit2Exit);
  NumEdit3->OnExit = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::NumEdit3Exit);
  NumEdit4->OnExit = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::NumEdit4Exit);
  auto f3 = [](TSpeedButton* b) {
    return [b](TComponent*, int& k, Qt::KeyboardModifiers) {
      if (k == VK_F3 && b->isEnabled())
        b->Click();
    };
  };
  NumEdit1->OnKeyDown = f3(SpeedButton2);
  NumEdit2->OnKeyDown = f3(SpeedButton8);
  NumEdit3->OnKeyDown = f3(SpeedButton3);
  NumEdit4->OnKeyDown = f3(SpeedButton4);
  SpeedButton2->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::SpeedButton2Click);
  SpeedButton8->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::SpeedButton8Click);
  SpeedButton3->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::SpeedButton3Click);
  SpeedButton4->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::SpeedButton4Click);
  b_execute->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::b_executeClick);
  Execute1->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::b_executeClick);
  AdrockDateTimeEdit2->OnExit = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::b_executeClick);
  dblEmpresa->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::dblEmpresaClick);
  CheckBox1->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::CheckBox1Click);
  B_Adiciona->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::B_AdicionaClick);
  incluir->OnClick = [this](TComponent* s) {
    if (B_Adiciona->isEnabled())
      B_AdicionaClick(s);
  };
  B_Exclui->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::B_ExcluiClick);
  excluir->OnClick = [this](TComponent* s) {
    if (B_Exclui->isEnabled())
      B_ExcluiClick(s);
  };
  b_produtos->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::b_produtosClick);
  produtosMenu->OnClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::b_produtosClick);
  // The bottom bar follows the column that has the focus.
  QObject::connect(DTVProduto->selectionModel(), &QItemSelectionModel::currentColumnChanged, DTVProduto,
                   [this](const QModelIndex& atual, const QModelIndex&) { DTVProdutoFocusedItemChanged(atual.column()); });
  DTVProduto->OnCellButtonClick = [this](TComponent* s, int) { DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(s); };
  DTVProduto->OnDblClick = bindHandler<TF_LiberacaoPrecoProduto>(this, &TF_LiberacaoPrecoProduto::SpeedButton8Click);
  DTVProduto->OnCellKeyDown = [this](TComponent* s, int column, int& key) {
    if (key == VK_F3 && column == DTVProduto->columnOfField(QStringLiteral("CODIGO_PRODUTO"))) {
      DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(s);
      key = 0;
      return;
    }
    quickEntry(column, key);
  };
}

TF_LiberacaoPrecoProduto::~TF_LiberacaoPrecoProduto() {
  destroyComponents();
  Q_Produtos.beforeOpen = nullptr;
  Q_Produtos.afterOpen = nullptr;
  Q_Produtos.afterScroll = nullptr;
  Q_Produtos.afterInsert = nullptr;
  Q_Produtos.beforePost = nullptr;
  Q_Produtos.afterPost = nullptr;
  if (F_LiberacaoPrecoProduto.get() == this)
    F_LiberacaoPrecoProduto = nullptr;
}

double TF_LiberacaoPrecoProduto::empresaSelecionada() const {
  const QVariant k = dblEmpresa->KeyValue();
  return k.isNull() || !k.isValid() ? 0 : k.toDouble();
}

int TF_LiberacaoPrecoProduto::liberarPorQuantidade() const {
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return 0;
  return Q_Parametros.field(0).asInteger();
}

bool TF_LiberacaoPrecoProduto::chaveCompleta() const {
  return v_codigo_empresa != 0 && v_codigo_representante != 0 && v_codigo_cliente != 0 && v_sequencial_tabela_preco != 0;
}

void TF_LiberacaoPrecoProduto::carregaParametros() {
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
  Q_Parametros.open();
}

void TF_LiberacaoPrecoProduto::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  v_codigo_empresa = RetornaEmpresa().toDouble();
  const QDate hoje = RetornaDataServidor().date();
  AdrockDateTimeEdit1->setDate(hoje);
  AdrockDateTimeEdit2->setDate(hoje);
  QEmpresa.close();
  QEmpresa.open();
  dblEmpresa->setKeyValue(v_codigo_empresa);
  recarrega();
  foca(dblEmpresa);
  carregaParametros();
  lblRodape->setCaption(QString());
}

void TF_LiberacaoPrecoProduto::bindChave(zorda::data::Query& q) {
  const std::pair<const char*, QVariant> valores[] = {
      {"CODIGO_EMPRESA", v_codigo_empresa},
      {"CODIGO_REPRESENTANTE", v_codigo_representante},
      {"CODIGO_CLIENTE", v_codigo_cliente},
      {"SEQUENCIAL_TABELA_PRECO", v_sequencial_tabela_preco},
      {"SEQUENCIAL_CONDICAO_PAGAMENTO", v_sequencial_condicao_pagamento},
      {"DATA_INICIAL", QDateTime(AdrockDateTimeEdit1->Date(), QTime(0, 0))},
      {"DATA_FINAL", QDateTime(AdrockDateTimeEdit2->Date(), QTime(0, 0))}};
  // Each statement names the part of the key it needs.
  for (const auto& [nome, valor] : valores)
    if (zorda::data::Param* p = q.params().find(QLatin1String(nome)))
      p->setValue(valor);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforeOpen(DataSet&) {
  bindChave(Q_Produtos);
  carregaParametros();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterOpen(DataSet& d) {
  // What the user types goes through its column's rules.
  d.fieldByName(QStringLiteral("CODIGO_PRODUTO")).onChange = [this](Field&) {
    if (!carregandoProduto_ && editando(Q_Produtos))
      CarregaProdutoPlanilha();
  };
  d.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).onChange = [this](Field&) { quantidadeDigitada(); };
  const bool completa = chaveCompleta();
  B_Adiciona->setEnabled(completa);
  DTVProduto->setEnabled(completa);
  Q_ProdutosAfterScroll(d);
  for (const char* c : {"PRECO_ANTERIOR", "PRECO_LIBERADO", "COMISSAO"})
    d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
  d.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).setDisplayFormat(QStringLiteral(",0.000"));
  ajustaPesoMinimo();
  const int col = DTVProduto->columnOfField(QStringLiteral("PESO_MINIMO_LIBERACAO"));
  if (col >= 0) {
    TColumn& c = DTVProduto->Columns[size_t(col)];
    if (v_variacao_unidade_vendida == 1) {
      c.Title = QStringLiteral("Qtde Prevista");
      d.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).setDisplayFormat(QStringLiteral(",0"));
    } else if (!CheckBox1->Checked() && liberarPorQuantidade() == 1) {
      c.Title = u("Peso Mínimo");
      d.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO")).setDisplayFormat(QStringLiteral(",0.000"));
    }
    DTVProduto->setColumns(DTVProduto->Columns);
  }
}

void TF_LiberacaoPrecoProduto::ajustaPesoMinimo() {
  const bool editavel = (!CheckBox1->Checked() && liberarPorQuantidade() == 1) || v_variacao_unidade_vendida == 1;
  DTVProduto->setColumnReadOnly(QStringLiteral("PESO_MINIMO_LIBERACAO"), !editavel);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterScroll(DataSet& d) {
  B_Exclui->setEnabled(chaveCompleta() && d.isActive() && !d.isEmpty() && d.fieldByName(QStringLiteral("PADRAO")).asInteger() == 0);
}

void TF_LiberacaoPrecoProduto::CheckBox1Click(TComponent*) {
  DTVProduto->setColumnReadOnly(QStringLiteral("PESO_MINIMO_LIBERACAO"), CheckBox1->Checked() || liberarPorQuantidade() != 1);
}

void TF_LiberacaoPrecoProduto::gravaPendente() {
  if (Q_Produtos.isActive() && editando(Q_Produtos))
    Q_Produtos.post();
}

void TF_LiberacaoPrecoProduto::recarrega() {
  Q_Produtos.close();
  Q_Produtos.open();
}

void TF_LiberacaoPrecoProduto::b_executeClick(TComponent*) {
  gravaPendente();
  recarrega();
}

void TF_LiberacaoPrecoProduto::dblEmpresaClick(TComponent* Sender) {
  // The sheet writes for the company it shows.
  v_codigo_empresa = empresaSelecionada();
  b_executeClick(Sender);
}

// ---- the key

void TF_LiberacaoPrecoProduto::NumEdit2Exit(TComponent*) {
  v_codigo_cliente = 0;
  const double entidade = NumEdit2->Value();
  const QVariant id = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"),
                                   QString(), entidade);
  if (!id.isNull()) {
    const QVariant cliente =
        RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("ID_ENTIDADE"), QString(), id);
    if (!cliente.isNull())
      v_codigo_cliente = cliente.toDouble();
  }
  lblCliente->setCaption(
      RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("ID_ENTIDADE"), QString(), id).toString());
  if (!id.isNull() && entidade != 0 && EntidadeAtiva(id.toDouble()) != 1) {
    MessageDlg(u("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    v_codigo_cliente = 0;
    Abort();
  }
  auto reps = novaQuery(QString::fromUtf8(psql::kRepresentantesDoCliente));
  reps->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(v_codigo_cliente);
  reps->open();
  if (reps->isEmpty()) {
    MessageDlg(u("Atenção! O cliente informado não está parametrizado em nenhum Representante. Por favor, verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  NumEdit1->setValue(reps->field(0).asFloat());
  NumEdit1Exit(NumEdit1);
  auto tabelas = novaQuery(QString::fromUtf8(psql::kTabelasDoRepresentante));
  tabelas->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setAsFloat(v_codigo_representante);
  tabelas->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
  tabelas->open();
  NumEdit3->setText(tabelas->isEmpty() ? QString() : tabelas->field(0).asString());
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::NumEdit1Exit(TComponent*) {
  v_codigo_representante = 0;
  const double entidade = NumEdit1->Value();
  const QVariant id = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"),
                                   QString(), entidade);
  const QVariant representante = id.isNull() ? QVariant()
                                             : RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                                            QStringLiteral("ID_ENTIDADE"), QString(), id);
  lblRepresentante->setCaption(
      RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("FANTASIA"), QStringLiteral("ID_ENTIDADE"), QString(), id).toString());
  if (representante.isNull())
    return;
  v_codigo_representante = representante.toDouble();
  if (entidade != 0 && EntidadeAtiva(id.toDouble()) != 1) {
    MessageDlg(u("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    v_codigo_representante = 0;
    Abort();
  }
}

void TF_LiberacaoPrecoProduto::NumEdit3Exit(TComponent*) {
  v_sequencial_tabela_preco = 0;
  auto t = novaQuery(QString::fromUtf8(psql::kTabela));
  t->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
  t->paramByName(QStringLiteral("NUMERO_TABELA")).setAsFloat(numero(NumEdit3->text()));
  t->open();
  if (!t->isEmpty()) {
    v_sequencial_tabela_preco = t->fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).asFloat();
    lblTabela->setCaption(t->fieldByName(QStringLiteral("DESCRICAO")).asString());
    v_variacao_unidade_vendida = t->fieldByName(QStringLiteral("VARIACAO_UNIDADE_VENDIDA")).asFloat();
    if (t->fieldByName(QStringLiteral("TIPO_PRECO")).asString() != QLatin1String("UN")) {
      NumEdit4->setEnabled(true);
      SpeedButton4->setEnabled(true);
      auto cond = novaQuery(QString::fromUtf8(psql::kPrimeiraCondicaoDaSituacao));
      cond->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(v_codigo_cliente);
      cond->open();
      NumEdit4->setText(cond->isEmpty() ? QString() : cond->field(0).asString());
      NumEdit4Exit(NumEdit4);
    } else {
      NumEdit4->setText(QString());
      lblCondicao->setCaption(QString());
      v_sequencial_condicao_pagamento = 0;
      NumEdit4->setEnabled(false);
      SpeedButton4->setEnabled(false);
    }
    return;
  }
  // A number this company has no table for: the client's own table.
  auto doCliente = novaQuery(QString::fromUtf8(psql::kTabelaDoCliente));
  doCliente->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(v_codigo_cliente);
  doCliente->open();
  v_sequencial_tabela_preco = doCliente->isEmpty() ? 0 : doCliente->field(0).asFloat();
  NumEdit3->setText(doCliente->isEmpty() ? QString() : doCliente->field(1).asString());
  lblTabela->setCaption(doCliente->isEmpty() ? QString() : doCliente->field(2).asString());
}

void TF_LiberacaoPrecoProduto::NumEdit4Exit(TComponent*) {
  v_sequencial_condicao_pagamento = 0;
  const QString texto = NumEdit4->text().trimmed();
  if (texto.isEmpty())
    return;
  const QVariant seq = RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                    QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), texto);
  if (seq.isNull()) {
    MessageBox(u("Condição não informada ou não cadastrada!"), u("Atenção"), MB_OK | MB_ICONWARNING);
    foca(NumEdit4);
    return;
  }
  v_sequencial_condicao_pagamento = seq.toDouble();
  if (condicaoPermitida(DataModule_Library->Database1, v_codigo_cliente, v_sequencial_tabela_preco,
                        v_sequencial_condicao_pagamento)) {
    lblCondicao->setCaption(RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QString(), seq)
                                .toString());
    b_executeClick(NumEdit4);
  } else {
    MessageDlg(u("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    v_sequencial_condicao_pagamento = 0;
    foca(NumEdit4);
    lblCondicao->setCaption(QString());
  }
}

// ---- lookups

namespace {
QVariant escolhe(const char* sqlPesquisa, const ValoresPesquisa& valores, int resultado, int coluna, int operador, const QString& ordem = {}) {
  return F_PesquisaGlobal5->Open(QString::fromUtf8(sqlPesquisa), valores, resultado, coluna, operador, pgWordSearch, ordem);
}
}  // namespace

void TF_LiberacaoPrecoProduto::SpeedButton8Click(TComponent*) {
  const QVariant r = escolhe(psql::kPesquisaClientes, {}, 1, 2, 3, QStringLiteral("Fantasia"));
  if (r.isNull() || !r.isValid())
    return;
  NumEdit2->setValue(r.toDouble());
  NumEdit2Exit(NumEdit2);
}

void TF_LiberacaoPrecoProduto::SpeedButton2Click(TComponent*) {
  const QVariant r = escolhe(psql::kPesquisaRepresentantes, {{QStringLiteral("CODIGO_CLIENTE"), v_codigo_cliente}}, 1, 2, 3,
                             QStringLiteral("Fantasia"));
  if (r.isNull() || !r.isValid())
    return;
  NumEdit1->setValue(r.toDouble());
  NumEdit1Exit(NumEdit1);
}

void TF_LiberacaoPrecoProduto::SpeedButton3Click(TComponent*) {
  const QVariant r = escolhe(psql::kTabelasDoRepresentante,
                             {{QStringLiteral("CODIGO_REPRESENTANTE"), v_codigo_representante},
                              {QStringLiteral("CODIGO_EMPRESA"), empresaSelecionada()}},
                             1, 1, 3);
  if (r.isNull() || !r.isValid())
    return;
  NumEdit3->setText(r.toString());
  NumEdit3Exit(NumEdit3);
}

void TF_LiberacaoPrecoProduto::SpeedButton4Click(TComponent*) {
  const QString sqlCondicoes = QStringLiteral("SELECT DISTINCT DESCRICAO \"Descrição\", CODIGO_CONDICAO_PAGAMENTO \"Código\" FROM (") +
                               sqlCondicoesPermitidas() + QStringLiteral(")");
  const QVariant r = F_PesquisaGlobal5->Open(
      sqlCondicoes, {{QStringLiteral("CLIENTE"), v_codigo_cliente}, {QStringLiteral("TABELA"), v_sequencial_tabela_preco}}, 2, 1, 3,
      pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  NumEdit4->setText(r.toString());
  NumEdit4Exit(NumEdit4);
}

// ---- rows

void TF_LiberacaoPrecoProduto::B_AdicionaClick(TComponent*) {
  gravaPendente();
  Q_Produtos.append();
  DTVProduto->setSelectedIndex(0);
  foca(DTVProduto);
}

void TF_LiberacaoPrecoProduto::Q_ProdutosAfterInsert(DataSet& d) {
  d.fieldByName(QStringLiteral("PADRAO")).setAsInteger(0);
  d.fieldByName(QStringLiteral("ALTERA_COMISSAO")).setAsInteger(0);
  d.fieldByName(QStringLiteral("VENDA_LIBERADA")).setAsInteger(0);
}

void TF_LiberacaoPrecoProduto::DTVProdutoCODIGO_PRODUTOPropertiesButtonClick(TComponent*) {
  if (!chaveCompleta())
    return;
  const QVariant r = escolhe(psql::kPesquisaProdutos, {}, 1, 2, 1);
  if (r.isNull() || !r.isValid())
    return;
  if (!editando(Q_Produtos))
    Q_Produtos.edit();
  Q_Produtos.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(r);  // its change loads the product
}

void TF_LiberacaoPrecoProduto::CarregaProdutoPlanilha() {
  carregandoProduto_ = true;
  struct Fim {
    bool& f;
    ~Fim() { f = false; }
  } fim{carregandoProduto_};
  Field& codigo = Q_Produtos.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
  auto q = novaQuery(QString::fromUtf8(psql::kProduto));
  bindChave(*q);
  q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigo.value());
  q->open();
  if (q->isEmpty()) {
    MessageDlg(u("Produto não encontrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Posted without a code, the row is dropped (a row being added) or given back as it was.
    codigo.clear();
    Q_Produtos.post();
    return;
  }
  Q_Produtos.fieldByName(QStringLiteral("DESCRICAO")).setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
  Q_Produtos.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(q->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
  Q_Produtos.fieldByName(QStringLiteral("PRECO_ANTERIOR")).setValue(q->fieldByName(QStringLiteral("PRECO")).value());
  for (const char* c : {"PRECO_LIBERADO", "COMISSAO", "ALTERA_COMISSAO"})
    Q_Produtos.fieldByName(QLatin1String(c)).setAsFloat(0);
}

void TF_LiberacaoPrecoProduto::quantidadeDigitada() {
  if (v_variacao_unidade_vendida != 1 || !editando(Q_Produtos) || carregandoProduto_)
    return;
  Field& quantidade = Q_Produtos.fieldByName(QStringLiteral("PESO_MINIMO_LIBERACAO"));
  const auto preco = precoTabela(*Q_Produtos.connection(), v_sequencial_tabela_preco,
                                 Q_Produtos.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat(), v_sequencial_condicao_pagamento,
                                 quantidade.asFloat());
  if (!preco)
    return;
  if (preco->preco)
    Q_Produtos.fieldByName(QStringLiteral("PRECO_ANTERIOR")).setAsFloat(*preco->preco);
  else
    Q_Produtos.fieldByName(QStringLiteral("PRECO_ANTERIOR")).clear();
}

void TF_LiberacaoPrecoProduto::Q_ProdutosBeforePost(DataSet& d) {
  auto f = [&](const char* nome) -> Field& { return d.fieldByName(QLatin1String(nome)); };
  // 1. A row without a product is dropped.
  if (f("CODIGO_PRODUTO").isNull() || f("CODIGO_PRODUTO").asString().trimmed().isEmpty()) {
    d.cancel();
    return;
  }
  // 2.
  if (f("PRECO_LIBERADO").asFloat() == 0) {
    f("COMISSAO").setAsFloat(0);
    f("ALTERA_COMISSAO").setAsInteger(0);
  }
  zorda::data::Connection& db = *Q_Produtos.connection();
  // 3.
  if (v_sequencial_condicao_pagamento != 0 &&
      !condicaoPermitida(db, v_codigo_cliente, v_sequencial_tabela_preco, v_sequencial_condicao_pagamento)) {
    MessageDlg(u("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  // 4. A row left at 0 releases nothing, so no authority is asked for it.
  int foraAlcada = 0;
  const double anterior = f("PRECO_ANTERIOR").asFloat(), liberado = f("PRECO_LIBERADO").asFloat();
  if (liberado != 0 && anterior > liberado) {
    const DecisaoAlcada decisao = verificaAlcadaAgrupada(faixasDoUsuario(db), permiteForaDasFaixas(db), anterior, liberado);
    if (decisao.alcada == Alcada::Recusada) {
      MessageDlg(decisao.mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    foraAlcada = decisao.alcada == Alcada::ForaDasFaixas ? 1 : 0;
  }
  // 5. A new key for every save, used only when the block inserts.
  const double id = ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_LIBERACAO_PRECO"));
  // 6.
  zorda::data::Query bloco(&db);
  bloco.sql().setText(QString::fromUtf8(psql::kGrava));
  bindChave(bloco);
  auto p = [&](const char* nome) -> zorda::data::Param& { return bloco.paramByName(QLatin1String(nome)); };
  p("ID_LIBERACAO_PRECO").setAsFloat(id);
  p("SEQUENCIAL_PRODUTO").setValue(f("SEQUENCIAL_PRODUTO").value());
  p("PRECO_ANTERIOR").setValue(f("PRECO_ANTERIOR").value());
  p("PRECO_LIBERADO").setAsFloat(liberado);
  if (CheckBox1->Checked())
    p("PESO_MINIMO_LIBERACAO").clear();
  else
    p("PESO_MINIMO_LIBERACAO").setValue(f("PESO_MINIMO_LIBERACAO").value());
  p("COMISSAO").setValue(f("COMISSAO").value());
  p("ALTERA_COMISSAO").setValue(f("ALTERA_COMISSAO").value());
  p("REDE").setAsInteger(CheckBox1->Checked() ? 1 : 0);
  p("VENDA_LIBERADA").setValue(f("VENDA_LIBERADA").value());
  p("LIBERADO_PRECO_FORA_ALCADA").setAsInteger(foraAlcada);
  bloco.execSql();
}

void TF_LiberacaoPrecoProduto::B_ExcluiClick(TComponent*) {
  if (!B_Exclui->isEnabled())
    return;
  if (MessageDlg(u("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (Q_Produtos.state() == DataSetState::Insert)
    Q_Produtos.cancel();
  else if (Q_Produtos.state() == DataSetState::Edit)
    Q_Produtos.post();
  zorda::data::Query exclui(Q_Produtos.connection());
  exclui.sql().setText(QString::fromUtf8(psql::kExclui));
  bindChave(exclui);
  exclui.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Q_Produtos.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
  exclui.execSql();
  recarrega();
}

void TF_LiberacaoPrecoProduto::B_SairClick(TComponent* Sender) {
  gravaPendente();
  TF_Single_Form5::B_SairClick(Sender);
}

void TF_LiberacaoPrecoProduto::b_produtosClick(TComponent*) {
  auto* dialogo = zorda::ui::create<TF_LiberacaoPrecoProdutoPadrao>(this);
  F_LiberacaoPrecoProdutoPadrao = dialogo;
  struct Libera {
    TF_LiberacaoPrecoProdutoPadrao* d;
    ~Libera() {
      F_LiberacaoPrecoProdutoPadrao = nullptr;
      d->Free();
    }
  } libera{dialogo};
  dialogo->ShowModal();
  recarrega();
}

void TF_LiberacaoPrecoProduto::DTVProdutoFocusedItemChanged(int Column) {
  lblRodape->setCaption(Column == DTVProduto->columnOfField(QStringLiteral("VENDA_LIBERADA"))
                            ? u("* Forçar Venda Liberada: A Venda para o produto ficará liberada independentemente de estar bloqueada na "
                                "tabela de preço")
                            : QString());
}

void TF_LiberacaoPrecoProduto::quickEntry(int Column, int& Key) {
  DTVProdutoFocusedItemChanged(Column);
  if ((Key == VK_TAB || Key == VK_RETURN) && Column == DTVProduto->columnOfField(QStringLiteral("COMISSAO")) &&
      Q_Produtos.state() == DataSetState::Insert) {
    Q_Produtos.post();
    Q_Produtos.append();
    DTVProduto->setSelectedIndex(0);
    Key = 0;
  }
}

}  // namespace zorda::sales::returns
