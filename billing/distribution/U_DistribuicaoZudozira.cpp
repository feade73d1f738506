/*
 * Shares out the products of a load's order among clients, each distribution having a client,
 * payment terms and items. The main form reads the order of the load in romaneio, shows what is
 * still to distribute and keeps the current distribution in Q_Distribuicao and Q_ItemDistribuicao.
 * Grava() must save the distribution before the item dialog opens, as items carry its id. The
 * dialog edits the main form's item query directly and reads the form's quantidade to tell a new
 * item from a changed one. The end of the file connects the billing screen's button, which picks
 * the screen by company setting.
 */
#include "billing/distribution/U_DistribuicaoZudozira.h"

#include "billing/distribution/U_DistribuicaoZudozira_sql.h"
#include "billing/distribution/U_DistribuicaoZudoziraPeso.h"
#include "billing/screen/U_Faturamento.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

const QString kInformeCliente = QStringLiteral("Por favor Informe um cliente!");

// Fifteen significant digits print whole ids without decimals and hide binary noise: 57 gives "57"
// and 0.1 + 0.2 gives "0.3". From 1e15 on the text would switch to exponent form.
QString numero(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// ---------------------------------------------------------------- main form

TF_DistribuicaoZudozira::TF_DistribuicaoZudozira(TComponent* owner)
    : TF_DistribuicaoZudozira(owner, QStringLiteral("F_DistribuicaoZudozira")) {}

// The queries are configured before the controls exist, and the afterOpen handler of Q_Produto
// uses b_adiciona, so that query must not be opened inside this constructor before the buttons are
// made.
TF_DistribuicaoZudozira::TF_DistribuicaoZudozira(TComponent* owner, const QString& name)
    : TF_Single_Form(owner, name),
      Q_Pedido(&DataModule_Library->Database1),
      Q_Produto(&DataModule_Library->Database1),
      DS_Produto(&Q_Produto),
      Q_Distribuicao(&DataModule_Library->Database1),
      Q_ItemDistribuicao(&DataModule_Library->Database1),
      DS_ItemDistribuicao(&Q_ItemDistribuicao) {
  setCaption(QStringLiteral("Distribuição"));
  Q_Pedido.sql().setText(sql::distribuicaoPedido());
  Q_Produto.sql().setText(sql::produtoDistribuir());
  Q_Produto.afterOpen = [this](DataSet&) {
    Q_Produto.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.000"));
    Q_Produto.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.00"));
    Q_Produto.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.000"));
    // Once nothing is left to distribute, no item can be added; each reopening through Atualiza()
    // sets the button again.
    b_adiciona->setEnabled(!Q_Produto.isEmpty());
  };
  Q_Distribuicao.sql().setText(sql::distribuicao());
  // With cached updates post() only holds the row in memory; the statements of the update object
  // run when applyUpdates() is called, as postaDistribuicao() does.
  Q_Distribuicao.setCachedUpdates(true);
  Upd_Distribuicao.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA (ID_DISTRIBUICAO_ZUDOZIRA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:ID_DISTRIBUICAO_ZUDOZIRA, :CODIGO_CLIENTE, :SEQUENCIAL_PEDIDO,"
      " :SEQUENCIAL_CONDICAO_PAGAMENTO)"));
  // The OLD_ bind carries the key as it was read, so the row is still found whatever the edit
  // changed.
  Upd_Distribuicao.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO"
      " WHERE ID_DISTRIBUICAO_ZUDOZIRA = :OLD_ID_DISTRIBUICAO_ZUDOZIRA"));
  Upd_Distribuicao.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA WHERE ID_DISTRIBUICAO_ZUDOZIRA = :OLD_ID_DISTRIBUICAO_ZUDOZIRA"));
  Q_Distribuicao.setUpdateObject(&Upd_Distribuicao);
  Q_ItemDistribuicao.sql().setText(sql::itemDistribuicao());
  Q_ItemDistribuicao.setCachedUpdates(true);
  Upd_ItemDistribuicao.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM (ID_DISTRIBUICAO_ZUDOZIRA_ITEM, ID_DISTRIBUICAO_ZUDOZIRA,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (:ID_DISTRIBUICAO_ZUDOZIRA_ITEM, :ID_DISTRIBUICAO_ZUDOZIRA,"
      " :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO)"));
  Upd_ItemDistribuicao.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,"
      " VALOR_UNITARIO = :VALOR_UNITARIO WHERE ID_DISTRIBUICAO_ZUDOZIRA_ITEM = :OLD_ID_DISTRIBUICAO_ZUDOZIRA_ITEM"));
  Upd_ItemDistribuicao.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM WHERE ID_DISTRIBUICAO_ZUDOZIRA_ITEM = :OLD_ID_DISTRIBUICAO_ZUDOZIRA_ITEM"
      " AND ID_DISTRIBUICAO_ZUDOZIRA = :OLD_ID_DISTRIBUICAO_ZUDOZIRA"));
  Q_ItemDistribuicao.setUpdateObject(&Upd_ItemDistribuicao);
  Q_ItemDistribuicao.afterOpen = [this](DataSet&) {
    Q_ItemDistribuicao.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral(",0.000"));
    Q_ItemDistribuicao.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.00"));
  };
  // The item takes its own id from the sequence and its parent from sequencial_distribuicao, so
  // that field must already hold the saved distribution when a row is added. Grava() sees to it.
  Q_ItemDistribuicao.onNewRecord = [this](DataSet&) {
    Q_ItemDistribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA_ITEM"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_DISTRIBUICAO_ZUDOZIRA_ITEM")));
    Q_ItemDistribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).setValue(sequencial_distribuicao);
  };
  // Zero and negative quantities are refused before the row is posted; Abort() stops the post
  // without a second message.
  Q_ItemDistribuicao.beforePost = [](DataSet& d) {
    if (d.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() <= 0) {
      MessageDlg(QStringLiteral("Quantidade Informada deve ser maior que zero!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  };

  // ---- layout
  b_desfaz = new TSpeedButton(this, ToolBar1, QStringLiteral("b_desfaz"), QStringLiteral("&Desfazer Distribuição"));
  b_desfaz->setGlyphAbove(true);
  ToolBar1->addControl(b_desfaz);
  b_desfaz->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_desfazClick);
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* cab = new QGridLayout;
  cabecalho_ = cab;
  raiz->addLayout(cab);
  const auto rotulo = [this](const char* texto) { return new TLabel(this, ClientArea, QString(), QString::fromUtf8(texto)); };
  lblPedido = new TLabel(this, ClientArea, QStringLiteral("lblPedido"));
  lblAgente = new TLabel(this, ClientArea, QStringLiteral("lblAgente"));
  lblCondicaoPedido = new TLabel(this, ClientArea, QStringLiteral("lblCondicaoPedido"));
  cab->addWidget(rotulo("Pedido"), 0, 0);
  cab->addWidget(lblPedido, 0, 1);
  lblTituloAgente = rotulo("Agente");
  cab->addWidget(lblTituloAgente, 0, 2);
  cab->addWidget(lblAgente, 0, 3);
  cab->addWidget(rotulo("Cond. Pagamento"), 0, 4);
  cab->addWidget(lblCondicaoPedido, 0, 5);
  Edit_Cliente = new TEdit(this, ClientArea, QStringLiteral("Edit_Cliente"));
  Label_Cliente = new TLabel(this, ClientArea, QStringLiteral("Label_Cliente"));
  Edit_Condicao = new TEdit(this, ClientArea, QStringLiteral("Edit_Condicao"));
  // "0" stands for nothing chosen, here and in the distribution field: the exit handlers return at
  // once on it.
  Edit_Condicao->setText(QStringLiteral("0"));
  Label_Condicao = new TLabel(this, ClientArea, QStringLiteral("Label_Condicao"));
  Edit_Distribuicao = new TEdit(this, ClientArea, QStringLiteral("Edit_Distribuicao"));
  Edit_Distribuicao->setText(QStringLiteral("0"));
  b_executa = new TButton(this, ClientArea, QStringLiteral("b_executa"), QStringLiteral("Atualizar"));
  b_cliente = new TSpeedButton(this, ClientArea, QStringLiteral("b_cliente"), QStringLiteral("..."));
  b_Condicao = new TSpeedButton(this, ClientArea, QStringLiteral("b_Condicao"), QStringLiteral("..."));
  b_distribuicao = new TSpeedButton(this, ClientArea, QStringLiteral("b_distribuicao"), QStringLiteral("..."));
  lblDistribuicao = rotulo("Distribuição");
  cab->addWidget(rotulo("Cliente"), 1, 0);
  cab->addWidget(Edit_Cliente, 1, 1);
  cab->addWidget(b_cliente, 1, 2);
  cab->addWidget(Label_Cliente, 1, 3, 1, 3);
  cab->addWidget(rotulo("Cond. Pagamento"), 2, 0);
  cab->addWidget(Edit_Condicao, 2, 1);
  cab->addWidget(b_Condicao, 2, 2);
  cab->addWidget(Label_Condicao, 2, 3, 1, 3);
  cab->addWidget(lblDistribuicao, 3, 0);
  cab->addWidget(Edit_Distribuicao, 3, 1);
  cab->addWidget(b_distribuicao, 3, 2);
  cab->addWidget(b_executa, 3, 3);
  b_cliente->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_clienteClick);
  b_Condicao->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_CondicaoClick);
  b_distribuicao->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_distribuicaoClick);
  // F3 in a header field presses its lookup button.
  const auto comF3 = [](TSpeedButton* botao) {
    return [botao](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3) {
        // Clearing the key marks it as handled, so it is not processed further after the lookup
        // opens.
        key = 0;
        botao->Click();
      }
    };
  };
  // The lambda keeps the button's pointer, so the buttons must have been created before these
  // lines.
  Edit_Cliente->OnKeyDown = comF3(b_cliente);
  Edit_Condicao->OnKeyDown = comF3(b_Condicao);
  Edit_Cliente->OnExit = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::Edit_ClienteExit);
  Edit_Condicao->OnExit = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::Edit_CondicaoExit);
  Edit_Distribuicao->OnExit = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::Edit_DistribuicaoExit);
  Edit_Distribuicao->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      b_distribuicao->Click();
      return;
    }
    if (key != VK_RETURN)
      return;
    key = 0;
    // A number other than the current distribution is loaded first, so the item goes to the one
    // typed. With 57 current, "57" goes straight to adding; "58" is looked up before.
    if (numero(sequencial_distribuicao) != Edit_Distribuicao->Text().trimmed())
      Edit_DistribuicaoExit(Edit_Distribuicao);
    b_adicionaClick(b_adiciona);
  };
  b_executa->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_executaClick);

  auto* aDistribuir = new TGroupBox(this, ClientArea, QStringLiteral("gbADistribuir"), QStringLiteral("A Distribuir"));
  auto* l1 = new QVBoxLayout(aDistribuir);
  DBGrid1 = new TDBGrid(this, aDistribuir, QStringLiteral("DBGrid1"));
  const auto col = readOnlyColumn;
  DBGrid1->setColumns({col("CODIGO_PRODUTO", "Código", 60), col("DESCRICAO", "Produto", 240), col("UNID_MEDIDA", "Unidade", 60),
                       col("QUANTIDADE", "Quantidade", 90), col("VALOR_UNITARIO", "Vlr Unit", 80), col("PESO", "Peso Médio", 80)});
  // Rows are changed only through the buttons and the item dialog, where the quantity checks are.
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DS_Produto);
  l1->addWidget(DBGrid1);
  raiz->addWidget(aDistribuir, 1);
  auto* distribuicao = new TGroupBox(this, ClientArea, QStringLiteral("gbDistribuicao"), QStringLiteral("Distribuição"));
  auto* l2 = new QVBoxLayout(distribuicao);
  DBGrid2 = new TDBGrid(this, distribuicao, QStringLiteral("DBGrid2"));
  DBGrid2->setColumns({col("CODIGO_PRODUTO", "Código", 60), col("DESCRICAO", "Produto", 240),
                       col("CODIGO_UNIDADE_MEDIDA", "Unidade", 60), col("QUANTIDADE", "Quantidade", 90),
                       col("VALOR_UNITARIO", "Vlr Unit.", 80)});
  DBGrid2->ReadOnly = true;
  DBGrid2->setDataSource(&DS_ItemDistribuicao);
  l2->addWidget(DBGrid2);
  auto* botoes = new QHBoxLayout;
  b_adiciona = new TButton(this, distribuicao, QStringLiteral("b_adiciona"), QStringLiteral("&Adiciona"));
  b_modifica = new TButton(this, distribuicao, QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
  b_exclui = new TButton(this, distribuicao, QStringLiteral("b_exclui"), QStringLiteral("&Exclui"));
  for (TButton* b : {b_adiciona, b_modifica, b_exclui})
    botoes->addWidget(b);
  botoes->addStretch();
  l2->addLayout(botoes);
  raiz->addWidget(distribuicao, 1);
  b_adiciona->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_adicionaClick);
  b_modifica->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_modificaClick);
  b_exclui->OnClick = bindHandler<TF_DistribuicaoZudozira>(this, &TF_DistribuicaoZudozira::b_excluiClick);
  DBGrid2->OnDblClick = [this](TComponent*) { b_modifica->Click(); };
  resize(900, 620);
}

// One dialog is created with the form and reused by adding, changing and deleting, so it must
// exist before those buttons are pressed.
void TF_DistribuicaoZudozira::FormCreate(TComponent* Sender) {
  TF_Single_Form::FormCreate(Sender);
  F_Detalhe = criaDetalhe();
}

TF_DistribuicaoZudoziraDetalhe* TF_DistribuicaoZudozira::criaDetalhe() {
  return zorda::ui::create<TF_DistribuicaoZudoziraDetalhe>(this, this);
}

// Puts a lookup's result in its field as if the user had typed it. A null result means nothing was
// picked and leaves the field as it was. The exit handler is called here so that the code is
// checked and its description filled at once.
void TF_DistribuicaoZudozira::escolhe(TEdit* campo, const QVariant& valor) {
  if (valor.isNull() || !valor.isValid())
    return;
  campo->setText(valor.toString());
  setActiveControl(campo);
  if (campo->OnExit)
    campo->OnExit(campo);
}

void TF_DistribuicaoZudozira::b_clienteClick(TComponent*) {
  // The search offers only clients of the order's agent: the condition is passed as text, such as
  // "= 12" for agent 12. Edit_ClienteExit() tests the same link for a typed code.
  const QString agente = numero(Q_Pedido.fieldValue(QStringLiteral("CODIGO_REPRESENTANTE")).toDouble());
  escolhe(Edit_Cliente, zorda::framework::F_PesquisaGlobal2->Open(sql::pesquisaClientes(QStringLiteral("= ") + agente), 1, 2, 1,
                                                                 zorda::framework::pgWordSearch));
}

void TF_DistribuicaoZudozira::b_CondicaoClick(TComponent*) {
  // The terms are searched by client, so without one this aborts before the search opens.
  exigeCliente();
  escolhe(Edit_Condicao, zorda::framework::F_PesquisaGlobal2->Open(sql::pesquisaCondicoes(numero(cliente())), 1, 2, 1,
                                                                  zorda::framework::pgWordSearch));
}

void TF_DistribuicaoZudozira::b_distribuicaoClick(TComponent*) {
  escolhe(Edit_Distribuicao,
          zorda::framework::F_PesquisaGlobal2->Open(sql::pesquisaDistribuicoes(numero(pedido()), QString(), true), 1, 3, 1,
                                                    zorda::framework::pgWordSearch));
}

// Gives 0 when the load has no order or the query is closed, so callers can pass the result on
// without testing it first.
double TF_DistribuicaoZudozira::pedido() const {
  return Q_Pedido.isActive() && !Q_Pedido.isEmpty() ? Q_Pedido.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat() : 0;
}

// Text that is not a number converts to 0, so a mistyped code counts as no client; callers test
// for a value above zero.
double TF_DistribuicaoZudozira::cliente() const { return Edit_Cliente->Text().trimmed().toDouble(); }

void TF_DistribuicaoZudozira::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  setActiveControl(Edit_Cliente);
  Label_Cliente->setCaption(QString());
  Label_Condicao->setCaption(QString());
  b_desfaz->setEnabled(false);
  // The opener normally sets romaneio before showing the form; a 0 falls back to the load selected
  // on the billing screen, if that screen has one open.
  if (romaneio == 0 && F_Faturamento && F_Faturamento->Q_Romaneio.isActive() && !F_Faturamento->Q_Romaneio.isEmpty())
    romaneio = F_Faturamento->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  // The order must be open before the calls below, since pedido() reads its id from this query.
  Q_Pedido.close();
  Q_Pedido.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  Q_Pedido.open();
  lblPedido->setCaption(Q_Pedido.isEmpty() ? QString() : Q_Pedido.fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString());
  lblAgente->setCaption(Q_Pedido.isEmpty() ? QString() : Q_Pedido.fieldByName(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).asString());
  lblCondicaoPedido->setCaption(Q_Pedido.isEmpty() ? QString() : Q_Pedido.fieldByName(QStringLiteral("DESCRICAO")).asString());
  AbreDistribuicao(0, 0, pedido());
  Atualiza();
}

void TF_DistribuicaoZudozira::FormKeyDown(TComponent* Sender, int& Key, Qt::KeyboardModifiers Shift) {
  // The base form sees the key first; F9 then does the same as the refresh button.
  TF_Single_Form::FormKeyDown(Sender, Key, Shift);
  if (Key == VK_F9) {
    Key = 0;
    b_executaClick(this);
  }
}

void TF_DistribuicaoZudozira::AbreDistribuicao(double id, double cli, double ped) {
  // Parameters are read when the query opens, so it is closed before they are set and opened again
  // after.
  Q_Distribuicao.close();
  Q_Distribuicao.paramByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).setAsFloat(id);
  Q_Distribuicao.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cli);
  Q_Distribuicao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(ped);
  Q_Distribuicao.open();
}

void TF_DistribuicaoZudozira::AbreItensDistribuicao(double id) {
  Q_ItemDistribuicao.close();
  // This parameter also records which distribution the items grid shows; Edit_DistribuicaoExit()
  // compares against it.
  Q_ItemDistribuicao.paramByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).setAsFloat(id);
  Q_ItemDistribuicao.open();
}

// Reloads what is still to distribute. It is called after each change of the items, because the
// remaining quantities and the state of b_adiciona depend on it.
void TF_DistribuicaoZudozira::Atualiza() {
  Q_Produto.close();
  Q_Produto.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
  Q_Produto.open();
}

// Returns only when a client is filled in; otherwise it warns, moves the focus and aborts, so the
// caller's next lines do not run.
void TF_DistribuicaoZudozira::exigeCliente() {
  if (cliente() > 0)
    return;
  MessageDlg(kInformeCliente, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  setActiveControl(Edit_Cliente);
  Abort();
}

// Looks for a distribution this client already has in the order. If found, it fills the terms and
// the number and sets both sequential fields, so b_executaClick() can open it right after; if not,
// it changes nothing and returns false.
bool TF_DistribuicaoZudozira::LocalizaDistribuicaoCliente(double cli, double ped) {
  exigeCliente();
  auto q = novaQuery(sql::distribuicaoDoCliente());
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cli);
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(ped);
  q->open();
  if (q->isEmpty())
    return false;
  Edit_Condicao->setText(q->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).asString());
  Label_Condicao->setCaption(q->fieldByName(QStringLiteral("DESCRICAO")).asString());
  sequencial_condicao = q->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat();
  sequencial_distribuicao = q->fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).asFloat();
  Edit_Distribuicao->setText(numero(sequencial_distribuicao));
  return true;
}

void TF_DistribuicaoZudozira::Edit_ClienteExit(TComponent*) {
  // The number is cleared before any check so that the previous client's distribution cannot stay
  // selected under the new code.
  Edit_Distribuicao->setText(QStringLiteral("0"));
  if (cliente() <= 0)
    return;
  auto q = novaQuery(sql::clienteDoAgente());
  q->paramByName(QStringLiteral("CODIGO_REPRESENTANTE")).setValue(Q_Pedido.fieldValue(QStringLiteral("CODIGO_REPRESENTANTE")));
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
  q->open();
  // The query finds only clients allowed for the order's agent, so a blocked client and another
  // agent's client get the same refusal. The focus goes back first because the throw ends the
  // handler.
  if (q->isEmpty()) {
    setActiveControl(Edit_Cliente);
    throw Error(QStringLiteral("Cliente bloqueado ou não pertence a este Agente!"));
  }
  Label_Cliente->setCaption(q->fieldByName(QStringLiteral("NOME_FANTAZIA")).asString());
  // A client with a distribution in this order has it reopened; one without starts with zeroed
  // terms and number and an empty item list.
  if (LocalizaDistribuicaoCliente(cliente(), pedido())) {
    b_executaClick(this);
    return;
  }
  Atualiza();
  AbreDistribuicao(0, 0, 0);
  AbreItensDistribuicao(0);
  Edit_Condicao->setText(QStringLiteral("0"));
  Label_Condicao->setCaption(QString());
  Edit_Distribuicao->setText(QStringLiteral("0"));
}

// The code is checked while the distribution shown has no items; an unknown code is refused as one
// not allowed for the client.
void TF_DistribuicaoZudozira::Edit_CondicaoExit(TComponent*) {
  const QString codigo = Edit_Condicao->Text().trimmed();
  // "0" means no terms chosen, so there is nothing to look up.
  if (codigo == QLatin1String("0") || (Q_ItemDistribuicao.isActive() && !Q_ItemDistribuicao.isEmpty()))
    return;
  exigeCliente();
  auto q = novaQuery(sql::condicaoDoCliente());
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
  q->paramByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsString(codigo);
  q->open();
  if (q->isEmpty()) {
    Label_Condicao->setCaption(QString());
    MessageDlg(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  sequencial_condicao = q->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat();
  Label_Condicao->setCaption(q->fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Loads a distribution by its typed number and replaces the client and terms on screen with its
// own, so the fields always describe the distribution that will be saved.
void TF_DistribuicaoZudozira::Edit_DistribuicaoExit(TComponent*) {
  const double id = Edit_Distribuicao->Text().trimmed().toDouble();
  if (id == 0)
    return;
  // The LEFT JOIN lets a distribution without payment terms still be found; its terms come back
  // empty.
  auto q = novaQuery(QStringLiteral(
      "SELECT D.ID_DISTRIBUICAO_ZUDOZIRA, D.CODIGO_CLIENTE, C.RAZAO_SOCIAL, CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO,"
      " D.SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D"
      " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = D.CODIGO_CLIENTE"
      " LEFT JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = D.SEQUENCIAL_CONDICAO_PAGAMENTO"
      " WHERE D.ID_DISTRIBUICAO_ZUDOZIRA = :ID"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Distribuição não Cadastrada. Por Favor Verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  Edit_Cliente->setText(q->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString());
  Label_Cliente->setCaption(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  Edit_Condicao->setText(q->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).asString());
  Label_Condicao->setCaption(q->fieldByName(QStringLiteral("DESCRICAO")).asString());
  sequencial_condicao = q->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat();
  sequencial_distribuicao = id;
  b_desfaz->setEnabled(true);
  // The data is reloaded only when the items shown belong to another distribution. Leaving the
  // field with 57 while the items of 57 are open queries nothing more.
  if (!Q_ItemDistribuicao.isActive() ||
      Q_ItemDistribuicao.paramByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).value().toDouble() != id)
    b_executaClick(this);
}

// Reloads the remaining products, the distribution and its items from the fields on screen. The
// undo button follows the items: without any there is nothing to undo.
void TF_DistribuicaoZudozira::b_executaClick(TComponent*) {
  if (cliente() <= 0) {
    MessageDlg(kInformeCliente, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    setActiveControl(Edit_Cliente);
    return;
  }
  Atualiza();
  const double id = Edit_Distribuicao->Text().trimmed().toDouble();
  AbreDistribuicao(id, cliente(), pedido());
  AbreItensDistribuicao(id);
  b_desfaz->setEnabled(!Q_ItemDistribuicao.isEmpty());
}

// Q_Distribuicao must be in edit or insert state here. The user types the code of the terms but
// the table stores their sequential number, so it is looked up. The returned id is what a new
// distribution puts in sequencial_distribuicao.
double TF_DistribuicaoZudozira::PreencheDistribuicao(const QString& condicao, double cli) {
  Q_Distribuicao.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cli);
  Q_Distribuicao.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
      .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.CONDICAO_PAGAMENTO"),
                                               QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                               QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QString(), condicao));
  return Q_Distribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).asFloat();
}

// Saves the header by one of three routes: a number on screen is edited, else the client's
// distribution in this order is reused, else a new one is created. Searching before creating keeps
// one client from getting a second distribution in the same order. All three end in
// postaDistribuicao().
void TF_DistribuicaoZudozira::Grava() {
  if (cliente() <= 0) {
    MessageDlg(kInformeCliente, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  const double id = Edit_Distribuicao->Text().trimmed().toDouble();
  if (id != 0) {
    AbreDistribuicao(id, cliente(), pedido());
    Q_Distribuicao.edit();
    PreencheDistribuicao(Edit_Condicao->Text().trimmed(), cliente());
    sequencial_distribuicao = id;
  } else if (LocalizaDistribuicaoCliente(cliente(), pedido())) {
    // The search above has put the number found in Edit_Distribuicao, and this call opens that row
    // so that it can be edited.
    b_executaClick(this);
    Q_Distribuicao.edit();
  } else {
    AbreDistribuicao(0, 0, 0);
    Q_Distribuicao.append();
    // The id is taken from the sequence before the insert because the items need it as their
    // parent as soon as they are added.
    Q_Distribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_DISTRIBUICAO_ZUDOZIRA")));
    Q_Distribuicao.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    sequencial_distribuicao = PreencheDistribuicao(Edit_Condicao->Text().trimmed(), cliente());
  }
  postaDistribuicao();
}

void TF_DistribuicaoZudozira::postaDistribuicao() {
  auto& db = DataModule_Library->Database1;
  // An open transaction is joined instead of nesting a new one; the commit or rollback below then
  // ends that one too.
  if (!db.inTransaction())
    db.startTransaction();
  try {
    // The order matters: post() moves the row to the cache, applyUpdates() runs its SQL and
    // commitUpdates() marks the cache as applied.
    Q_Distribuicao.post();
    Q_Distribuicao.applyUpdates();
    Q_Distribuicao.commitUpdates();
    AbreDistribuicao(Edit_Distribuicao->Text().trimmed().toDouble(), cliente(), pedido());
    if (db.inTransaction())
      db.commit();
  } catch (...) {
    // The database is undone first, then the cached row is dropped so a later save does not send
    // it again, and the error goes on to the caller so that no item is added to an unsaved
    // distribution.
    if (db.inTransaction())
      db.rollback();
    Q_Distribuicao.cancelUpdates();
    throw;
  }
}

// Drops the cached changes and reads the distribution again with the same parameters.
void TF_DistribuicaoZudozira::Cancela() {
  Q_Distribuicao.cancelUpdates();
  Q_Distribuicao.close();
  Q_Distribuicao.open();
}

// Works in two ways. With somenteUma it checks the one distribution id, warns and aborts if it has
// no items. Otherwise it checks the whole order and, after a message, deletes the empty
// distributions.
void TF_DistribuicaoZudozira::VerificaDistribuicoesSemItens(bool somenteUma, double id) {
  if (somenteUma) {
    auto q = novaQuery(QStringLiteral(
        "SELECT COUNT(*) FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM WHERE ID_DISTRIBUICAO_ZUDOZIRA = :ID"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(id);
    q->open();
    if (q->field(0).asInteger() > 0)
      return;
    MessageDlg(QStringLiteral("A distribuição de código ") + numero(id) + QStringLiteral(" não possue itens. Verifique."),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // The number field may be hidden, and a hidden control cannot take the focus; the client field
    // is used then.
    setActiveControl(Edit_Distribuicao->isVisible() ? static_cast<QWidget*>(Edit_Distribuicao) : Edit_Cliente);
    b_executaClick(this);
    Abort();
  }
  auto q = novaQuery(sql::distribuicoesSemItens());
  q->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
  q->open();
  // Equal counts end the check: 3 and 3 return here, 3 and 2 go on to the message and the delete.
  if (q->field(0).asInteger() <= q->field(1).asInteger())
    return;
  MessageDlg(QStringLiteral("Não é permitido distribuição sem itens. As distribuições sem itens serão excluídas."),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  auto d = novaQuery(sql::excluiDistribuicoesSemItens());
  d->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
  d->execSql();
}

void TF_DistribuicaoZudozira::b_adicionaClick(TComponent*) {
  // The distribution is saved first because the new item refers to it; Grava() aborts or throws
  // when it cannot, and the dialog never opens.
  Grava();
  // Zero tells the dialog that this is a new item: it starts on the product field and no earlier
  // quantity is added to what is available.
  quantidade = 0;
  zorda::data::Query* itens = &Q_ItemDistribuicao;
  AbreItensDistribuicao(sequencial_distribuicao);
  F_Detalhe->NovoRegistro(itens);
  Atualiza();
  Edit_Distribuicao->setText(numero(sequencial_distribuicao));
  AbreItensDistribuicao(sequencial_distribuicao);
  setActiveControl(Edit_Cliente);
  // If the dialog was cancelled the distribution may have been left without items; this warns
  // about it and aborts.
  VerificaDistribuicoesSemItens(true, sequencial_distribuicao);
}

void TF_DistribuicaoZudozira::b_modificaClick(TComponent*) {
  if (!Q_ItemDistribuicao.isActive() || Q_ItemDistribuicao.isEmpty())
    return;
  // The item's id is kept because Grava() may reopen the item query and lose the current row;
  // locate() then finds it again.
  const QVariant item = Q_ItemDistribuicao.fieldValue(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA_ITEM"));
  Grava();
  Q_ItemDistribuicao.locate(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA_ITEM"), item);
  // The item's present quantity is already missing from what is available, so the dialog adds it
  // back when it checks the new one.
  quantidade = Q_ItemDistribuicao.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  zorda::data::Query* itens = &Q_ItemDistribuicao;
  F_Detalhe->AlteraRegistro(itens);
  Atualiza();
  VerificaDistribuicoesSemItens(true, sequencial_distribuicao);
}

void TF_DistribuicaoZudozira::b_excluiClick(TComponent*) {
  if (!Q_ItemDistribuicao.isActive() || Q_ItemDistribuicao.isEmpty())
    return;
  const QVariant item = Q_ItemDistribuicao.fieldValue(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA_ITEM"));
  Grava();
  // Without going back to the remembered item, the delete could hit whichever row the reload left
  // current.
  Q_ItemDistribuicao.locate(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA_ITEM"), item);
  zorda::data::Query* itens = &Q_ItemDistribuicao;
  F_Detalhe->ExcluiRegistro(itens);
  Atualiza();
  VerificaDistribuicoesSemItens(true, sequencial_distribuicao);
}

void TF_DistribuicaoZudozira::b_desfazClick(TComponent*) {
  const double id = Edit_Distribuicao->Text().trimmed().toDouble();
  if (MessageDlg(QStringLiteral("Deseja desfazer a Distribuição ") + numero(id) + QStringLiteral(" ?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The undo runs as one statement in the database; zeroing the number and refreshing then brings
  // the released products back to the upper grid.
  auto q = novaQuery(sql::desfazDistribuicao());
  q->paramByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).setAsFloat(id);
  q->execSql();
  Edit_Distribuicao->setText(QStringLiteral("0"));
  b_executaClick(this);
}

void TF_DistribuicaoZudozira::B_SairClick(TComponent* Sender) {
  // The remaining products are read again so that the question below rests on the present state.
  // Answering no returns to the client field and keeps the form open.
  Atualiza();
  if (!Q_Produto.isEmpty() &&
      MessageDlg(QStringLiteral("Não foram distribuídos todos os itens deste Pedido. Deseja sair? "),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
    setActiveControl(Edit_Cliente);
    return;
  }
  // Empty distributions are removed across the whole order before closing, not just the one on
  // screen.
  VerificaDistribuicoesSemItens(false, 0);
  // A header still in edit is saved only when its terms differ from those last chosen on screen;
  // any other pending edit or insert is dropped, so nothing stays cached when the form closes.
  if (Q_Distribuicao.state() == DataSetState::Edit &&
      Q_Distribuicao.fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat() != sequencial_condicao)
    Grava();
  else if (Q_Distribuicao.state() == DataSetState::Edit || Q_Distribuicao.state() == DataSetState::Insert)
    Cancela();
  TF_Single_Form::B_SairClick(Sender);
}

// ---------------------------------------------------------------- item dialog

TF_DistribuicaoZudoziraDetalhe::TF_DistribuicaoZudoziraDetalhe(TComponent* owner, TF_DistribuicaoZudozira* principal)
    : TF_DetailGrid2(owner, QStringLiteral("F_DistribuicaoZudoziraDetalhe")),
      Q_Disponivel(&DataModule_Library->Database1),
      principal_(principal) {
  setCaption(QStringLiteral("Detalhes Distribuição"));
  // The dialog shares the main form's item query, so what is typed goes into that row directly and
  // the state of that query decides whether the fields can change it.
  DS_Item.setDataSet(&principal->Q_ItemDistribuicao);
  Q_Disponivel.sql().setText(sql::produtoDisponivel());
  auto* g = new QGridLayout(ClientArea);
  const auto campo = [this](const char* nome, const char* field) {
    auto* e = new TDBEdit(this, ClientArea, QString::fromLatin1(nome));
    e->setDataSource(&DS_Item);
    e->setDataField(QString::fromLatin1(field));
    return e;
  };
  DBEdit1 = campo("DBEdit1", "CODIGO_PRODUTO");
  edtDescricao = campo("edtDescricao", "DESCRICAO");
  edtDescricao->setReadOnly(true);
  DBEdit2 = campo("DBEdit2", "QUANTIDADE");
  DBEdit3 = campo("DBEdit3", "VALOR_UNITARIO");
  // The price is not typed: DBEdit1Exit() fetches it from the order for the chosen product.
  DBEdit3->setEnabled(false);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Produto")), 0, 0);
  b_produto = new TSpeedButton(this, ClientArea, QStringLiteral("b_produto"), QStringLiteral("..."));
  g->addWidget(DBEdit1, 0, 1);
  g->addWidget(b_produto, 0, 2);
  g->addWidget(edtDescricao, 0, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Quantidade")), 1, 0);
  g->addWidget(DBEdit2, 1, 1);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Valor Unitário")), 2, 0);
  g->addWidget(DBEdit3, 2, 1);
  DBEdit1->OnExit = bindHandler<TF_DistribuicaoZudoziraDetalhe>(this, &TF_DistribuicaoZudoziraDetalhe::DBEdit1Exit);
  DBEdit2->OnExit = bindHandler<TF_DistribuicaoZudoziraDetalhe>(this, &TF_DistribuicaoZudoziraDetalhe::DBEdit2Exit);
  b_produto->OnClick = bindHandler<TF_DistribuicaoZudoziraDetalhe>(this, &TF_DistribuicaoZudoziraDetalhe::b_produtoClick);
  DBEdit1->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      b_produto->Click();
    }
  };
  grade_ = g;
  resize(520, 180);
}

QString TF_DistribuicaoZudoziraDetalhe::sqlDisponibilidade() const {
  return sql::disponivel(QStringLiteral("QUANTIDADE"), QString());
}

// Offers the order's products and writes the pick into the item, only while the item is in edit or
// insert. The product check is then called directly, so that description, price and available
// quantity are filled at once.
void TF_DistribuicaoZudoziraDetalhe::b_produtoClick(TComponent*) {
  const QVariant escolhido = zorda::framework::F_PesquisaGlobal2->Open(
      sql::pesquisaProdutos(sqlDisponibilidade(), numero(principal_->pedido())), 1, 2, 1, zorda::framework::pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  auto& item = principal_->Q_ItemDistribuicao;
  if (item.state() != DataSetState::Edit && item.state() != DataSetState::Insert)
    return;
  item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(escolhido);
  setActiveControl(DBEdit1);
  DBEdit1Exit(DBEdit1);
}

namespace {
QString g_codigoAoMostrar;  // the item's product code when the dialog was shown
}  // namespace

void TF_DistribuicaoZudoziraDetalhe::abreDisponivel(const QString& codigo) {
  Q_Disponivel.close();
  Q_Disponivel.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(principal_->pedido());
  Q_Disponivel.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
  Q_Disponivel.open();
}

void TF_DistribuicaoZudoziraDetalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  auto& item = principal_->Q_ItemDistribuicao;
  g_codigoAoMostrar = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString();
  // A quantity above zero means an existing item: its product is known, so the availability is
  // loaded now, without waiting for the product field to be left, and the focus goes to the
  // quantity.
  if (principal_->quantidade > 0) {
    abreDisponivel(g_codigoAoMostrar);
    setActiveControl(DBEdit2);
  } else {
    setActiveControl(DBEdit1);
  }
}

void TF_DistribuicaoZudoziraDetalhe::DBEdit1Exit(TComponent*) {
  auto& item = principal_->Q_ItemDistribuicao;
  if (item.state() != DataSetState::Edit && item.state() != DataSetState::Insert)
    return;
  // UpdateRecord() moves the typed text into the query's fields; without it the reads below would
  // see the old values.
  DBEdit1->UpdateRecord();
  DBEdit2->UpdateRecord();
  const QString codigo = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed();
  const double digitada = item.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  // The earlier quantity belongs to the earlier product. If an item of 10 changes from product A
  // to product B, those 10 must not widen the limit of B.
  if (codigo != g_codigoAoMostrar)
    principal_->quantidade = 0;
  else
    g_codigoAoMostrar = codigo;
  // Leaving the product empty is the way out of the dialog: the item is cancelled and the form
  // closed.
  if (codigo.isEmpty()) {
    item.cancel();
    Close();
    return;
  }
  abreDisponivel(codigo);
  // A product not in the order and one already used up get the same message, and the handler stops
  // before filling description and price.
  if (Q_Disponivel.isEmpty() || Q_Disponivel.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() <= 0) {
    MessageDlg(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    setActiveControl(DBEdit1);
    return;
  }
  item.fieldByName(QStringLiteral("DESCRICAO")).setValue(Q_Disponivel.fieldValue(QStringLiteral("DESCRICAO")));
  item.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Q_Disponivel.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
  auto v = novaQuery(sql::valorUnitarioProduto());
  v->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(principal_->pedido());
  v->paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
  v->open();
  item.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(v->field(0).value());
  // The quantity may have been typed before the product, so it is compared again with this
  // product's availability; DBEdit2Exit() makes the final decision with the earlier quantity
  // added.
  if (ora::Exact::fromNumber(Q_Disponivel.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()) <
      ora::Exact::fromNumber(digitada))
    DBEdit2Exit(DBEdit2);
}

void TF_DistribuicaoZudoziraDetalhe::DBEdit2Exit(TComponent*) {
  auto& item = principal_->Q_ItemDistribuicao;
  if (item.state() != DataSetState::Edit && item.state() != DataSetState::Insert)
    return;
  DBEdit2->UpdateRecord();
  // Until a product has been looked up there is nothing to compare with, and the quantity is left
  // as typed.
  if (!Q_Disponivel.isActive() || Q_Disponivel.isEmpty())
    return;
  LimitaAoDisponivel(item.fieldByName(QStringLiteral("QUANTIDADE")),
                     Q_Disponivel.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), principal_->quantidade);
}

// Cuts the quantity to what fits: the free amount plus what this item held before. With 5 free and
// 10 held, 15 fit: 15 is kept, while 18 brings the message and is replaced by 15.
void LimitaAoDisponivel(zorda::data::Field& quantidade, double disponivel, double anterior) {
  // As plain doubles 0.7 + 0.1 falls just under 0.8 and would refuse a typed 0.8, hence the sum
  // and the comparison through ora::Exact.
  const ora::Exact cabe = ora::Exact::fromNumber(disponivel) + ora::Exact::fromNumber(anterior);
  if (!(cabe < ora::Exact::fromNumber(quantidade.asFloat()))) return;
  MessageDlg(
      QStringLiteral("Quantidade Informada maior que disponível ! Qtde a ser inserida: ") + numero(cabe.toDouble()),
      TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  quantidade.setAsFloat(cabe.toDouble());
}

// ---------------------------------------------------------------- the billing screen's button

// "Dis&tribuir": the company's DISTRIBUICAO_ZUDOZIRA chooses the screen: "A" the distribution by
// quantity, "M" by weight. The manual outgoing invoice is not part of this library yet: it refuses
// with nothing written.
void TF_Faturamento::b_distribuirClick(TComponent*) {
  if (!Q_Romaneio.isActive() || Q_Romaneio.isEmpty())
    return;
  abreParametrosRomaneio();
  const QString modo = Q_ParametrosRomaneio.isEmpty()
                           ? QString()
                           : Q_ParametrosRomaneio.fieldByName(QStringLiteral("DISTRIBUICAO_ZUDOZIRA")).asString();
  if (modo == QLatin1String("A") || modo == QLatin1String("M")) {
    TF_DistribuicaoZudozira* tela = modo == QLatin1String("A")
                                        ? zorda::ui::create<TF_DistribuicaoZudozira>(application())
                                        : zorda::ui::create<TF_DistribuicaoZudoziraPeso>(application());
    // The load must be set before ShowModal(), because FormShow() opens the order from it.
    tela->romaneio = Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    try {
      tela->ShowModal();
    } catch (...) {
      // The form is released on both ways out, and the error still reaches the caller.
      tela->Release();
      throw;
    }
    tela->Release();
    return;
  }
  // Any other setting: the manual outgoing invoice, the refresh timer stopped meanwhile.
  Timer1->setEnabled(false);
  // The destructor turns the automatic search back on however the function ends, also when
  // ShowModal() throws.
  struct Fim {
    TF_Faturamento* f;
    ~Fim() { f->religaPesquisaAutomatica(); }
  } fim{this};
  // The invoice list may not be open, so the flag is set only when there is one.
  if (TF_Nota_Faturada* lista = F_Nota_Faturada.get())
    lista->gera_nota_aberta = true;
  auto* tela = zorda::ui::create<TF_Gera_Nota_Saida>(this);
  try {
    tela->ShowModal();
  } catch (...) {
    tela->Release();
    throw;
  }
  tela->Release();
}

namespace {

// As "Dis&tribuir" opens it on the demo's pending butcher load (of the day before).
const ScreenRegistration registro({QStringLiteral("TF_DistribuicaoZudozira"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("3201")},
                                   [](const QStringList& k) {
                                     auto* tela = zorda::ui::create<TF_DistribuicaoZudozira>(TApplication::current());
                                     // As with the button, the load number is set before the form
                                     // is shown, here from the screen's key.
                                     tela->romaneio = screenKeyNumber(k[0]);
                                     showModalAndFree(tela);
                                   }});

}  // namespace

}  // namespace zorda::billing
