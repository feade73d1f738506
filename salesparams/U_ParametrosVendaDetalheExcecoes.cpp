/*
 * Maintains the list of excepted products for one company. abre(empresa) stores the company and
 * opens the query; FormShow does not open it, so abre() has to be called before a product can be
 * added. Adding starts a row, asks for a product, translates its code to the stored key, posts and
 * reopens the list, while deleting removes the current row.
 */
#include "salesparams/U_ParametrosVendaDetalheExcecoes.h"

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

TF_ParametrosVendaDetalheExcecoes::TF_ParametrosVendaDetalheExcecoes(TF_ParametrosVendaDetalhe* editor, const QString& name)
    : TCF_DetailGridXE(editor, name) {
  setCaption(QStringLiteral("Confirmação de Peso na Expedição de Tendal - Exceções"));
  resize(520, 360);
  auto* l = new QVBoxLayout(ClientArea);
  GroupBox1 = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox1"), QStringLiteral("Produtos"));
  l->addWidget(GroupBox1, 1);
  auto* g = new QVBoxLayout(GroupBox1);
  auto* botoes = new QHBoxLayout();
  btnAdicionarProduto = new TSpeedButton(this, GroupBox1, QStringLiteral("btnAdicionarProduto"), QStringLiteral("Adicionar"));
  btnExcluirProduto = new TSpeedButton(this, GroupBox1, QStringLiteral("btnExcluirProduto"), QStringLiteral("Excluir"));
  botoes->addWidget(btnAdicionarProduto);
  botoes->addWidget(btnExcluirProduto);
  botoes->addStretch(1);
  g->addLayout(botoes);
  cxGridDBTableView1 = new TcxGridDBTableView(this, GroupBox1, QStringLiteral("cxGridDBTableView1"));
  cxGridDBTableView1->ReadOnly = true;
  cxGridDBTableView1->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Produto", 80), readOnlyColumn("DESCRICAO", "Descrição", 320)});
  cxGridDBTableView1->setDataSource(&DS_ParametrosProdutoExpedicao);
  g->addWidget(cxGridDBTableView1, 1);
  btnAdicionarProduto->OnClick = bindHandler<TF_ParametrosVendaDetalheExcecoes>(this, &TF_ParametrosVendaDetalheExcecoes::btnAdicionarProdutoClick);
  btnExcluirProduto->OnClick = bindHandler<TF_ParametrosVendaDetalheExcecoes>(this, &TF_ParametrosVendaDetalheExcecoes::btnExcluirProdutoClick);

  Q_ParametrosProdutoExpedicao.name = QStringLiteral("Q_ParametrosProdutoExpedicao");
  Q_ParametrosProdutoExpedicao.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  Q_ParametrosProdutoExpedicao.sql().setText(sql::kParametrosProdutoExpedicao);
  Q_ParametrosProdutoExpedicao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(zorda::data::FieldType::Float);
  Q_ParametrosProdutoExpedicao.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL"));
  // The rows store SEQUENCIAL_PRODUTO, while CODIGO_PRODUTO and DESCRICAO are there for the grid.
  // Empty provider flags keep those two out of the statements written to the update table.
  Q_ParametrosProdutoExpedicao.afterOpen = [](zorda::data::DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_PARAMETRO_EXPEDICAO_TENDAL")});
    SetFlagField(d, {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO")}, zorda::data::ProviderFlags());
  };
  Q_ParametrosProdutoExpedicao.afterInsert = [this](zorda::data::DataSet& d) { Q_ParametrosProdutoExpedicaoAfterInsert(d); };
}

TF_ParametrosVendaDetalheExcecoes::~TF_ParametrosVendaDetalheExcecoes() { Q_ParametrosProdutoExpedicao.close(); }

void TF_ParametrosVendaDetalheExcecoes::FormShow(TComponent* Sender) {
  // Runs before the buttons are hidden, so nothing the base class does to them here can bring them
  // back.
  TCF_DetailGridXE::FormShow(Sender);
  // A list dialog: its rows are written by its own buttons.
  B_Novo->setVisible(false);
  B_Grava->setVisible(false);
}

// The company is kept because the insert handler, the product search and the reopening after an
// add all use it later.
void TF_ParametrosVendaDetalheExcecoes::abre(int empresa) {
  empresa_ = empresa;
  Q_ParametrosProdutoExpedicao.close();
  Q_ParametrosProdutoExpedicao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ParametrosProdutoExpedicao.open();
}

// Runs inside append(), so a new row has its company and key before a product is chosen. empresa_
// is 0 until abre() has been called.
void TF_ParametrosVendaDetalheExcecoes::Q_ParametrosProdutoExpedicaoAfterInsert(zorda::data::DataSet& d) {
  d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa_);
  d.fieldByName(QStringLiteral("ID_PARAMETRO_EXPEDICAO_TENDAL"))
      .setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL")));
}

void TF_ParametrosVendaDetalheExcecoes::btnAdicionarProdutoClick(TComponent*) {
  // The row is started before the search opens, so it is pending while the user chooses, and each
  // way out must either post or cancel it.
  Q_ParametrosProdutoExpedicao.append();
  const QVariant codigo = F_PesquisaGlobalXE->Open(sql::produtosSemExcecao(QString::number(empresa_)), 1, 2, 1, pgWordSearch);
  // No choice was made: cancel() drops the pending row, with the company and key already put in
  // it.
  if (codigo.isNull() || !codigo.isValid()) {
    Q_ParametrosProdutoExpedicao.cancel();
    return;
  }
  // The search returns the product code, but the row refers to the product by SEQUENCIAL_PRODUTO,
  // so the code is looked up in ZORDA_VEN.PRODUTO first.
  Q_ParametrosProdutoExpedicao.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"),
                             QString(), codigo));
  Q_ParametrosProdutoExpedicao.post();
  // The posted row has no code or description of its own; reopening for the same company fetches
  // them for the grid.
  abre(empresa_);
}

void TF_ParametrosVendaDetalheExcecoes::btnExcluirProdutoClick(TComponent*) {
  // With the query closed or without rows there is nothing to delete, and the click is ignored.
  if (!Q_ParametrosProdutoExpedicao.isActive() || Q_ParametrosProdutoExpedicao.isEmpty())
    return;
  Q_ParametrosProdutoExpedicao.deleteRecord();
}

}  // namespace zorda::salesparams
