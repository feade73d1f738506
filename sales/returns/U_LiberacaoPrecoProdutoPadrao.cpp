/*
 * Lists the default products in a read-only grid and lets the user add one through the global
 * search or delete the current one. Neither edit goes through the grid's dataset: a short-lived
 * query on the same connection runs the statement, then Q_Produtos is closed and reopened so the
 * grid shows the table as it now stands. The statement texts live in sql::planilha, so the
 * parameter names set here must match the ones written there.
 */
#include "sales/returns/U_LiberacaoPrecoProdutoPadrao.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "sales/returns/U_LiberacaoPrecoProduto_sql.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::ui;
using namespace zorda::framework;
namespace psql = sql::planilha;

LibraryGlobal<TF_LiberacaoPrecoProdutoPadrao> F_LiberacaoPrecoProdutoPadrao;

TF_LiberacaoPrecoProdutoPadrao::TF_LiberacaoPrecoProdutoPadrao(TComponent* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_LiberacaoPrecoProdutoPadrao")) {
  setCaption(QString::fromUtf8("Produtos Padrão"));
  resize(520, 420);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* botoes = new QHBoxLayout;
  B_Adiciona = new TSpeedButton(this, ClientArea, QStringLiteral("B_Adiciona"), QStringLiteral("Adiciona"));
  B_Exclui = new TSpeedButton(this, ClientArea, QStringLiteral("B_Exclui"), QStringLiteral("Exclui"));
  botoes->addWidget(B_Adiciona);
  botoes->addWidget(B_Exclui);
  botoes->addStretch();
  layout->addLayout(botoes);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Produto", 80), readOnlyColumn("DESCRICAO", "Descrição", 320)});
  DBGrid1->setDataSource(&DS_Produtos);
  layout->addWidget(DBGrid1, 1);
  // Without the library data module the form is still built, only with a null connection; nothing
  // is read before FormShow.
  Q_Produtos.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_Produtos.sql().setText(QString::fromUtf8(psql::kProdutosPadrao));
  B_Adiciona->OnClick = bindHandler<TF_LiberacaoPrecoProdutoPadrao>(this, &TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick);
  B_Exclui->OnClick = bindHandler<TF_LiberacaoPrecoProdutoPadrao>(this, &TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick);
}

TF_LiberacaoPrecoProdutoPadrao::~TF_LiberacaoPrecoProdutoPadrao() {
  destroyComponents();
  // The global is cleared only while it still points at this form, so destroying one instance
  // cannot drop the pointer to another.
  if (F_LiberacaoPrecoProdutoPadrao.get() == this)
    F_LiberacaoPrecoProdutoPadrao = nullptr;
}

void TF_LiberacaoPrecoProdutoPadrao::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  Q_Produtos.close();
  Q_Produtos.open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_AdicionaClick(TComponent*) {
  // A null or invalid result ends the method before anything is written. The value found is bound
  // as CODIGO_PRODUTO, whereas deleting works by SEQUENCIAL_PRODUTO.
  const QVariant r = F_PesquisaGlobal5->Open(QString::fromUtf8(psql::kPesquisaProdutos), 1, 2, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  zorda::data::Query insere(Q_Produtos.connection());
  insere.sql().setText(QString::fromUtf8(psql::kAdicionaPadrao));
  insere.paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(r);
  insere.execSql();
  Q_Produtos.close();
  Q_Produtos.open();
}

void TF_LiberacaoPrecoProdutoPadrao::B_ExcluiClick(TComponent*) {
  // A closed or empty list has no current row to take the key from, so the user is not even asked.
  if (!Q_Produtos.isActive() || Q_Produtos.isEmpty())
    return;
  if (MessageDlg(QString::fromUtf8("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::Query exclui(Q_Produtos.connection());
  exclui.sql().setText(QString::fromUtf8(psql::kExcluiPadrao));
  // The key must be read before the list is closed below. The grid has no column for it, but the
  // select has to return it.
  exclui.paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Q_Produtos.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).value());
  exclui.execSql();
  Q_Produtos.close();
  Q_Produtos.open();
}

}  // namespace zorda::sales::returns
