/*
 * Splits one order among several clients, item by item, with a quantity, a price, a weight and a
 * collection species for the header. The main form swaps the statements and handlers of the base
 * distribution form for weight-aware ones, and the item dialog works directly on the main form's
 * Q_ItemDistribuicao and Q_Produto. Leaving the client field finds that client's distribution in
 * the order, or starts from 0, and reloads the lists through b_executaClick. Saving goes through
 * Grava, which writes the header and leaves its id in sequencial_distribuicao, from where each new
 * item takes it. The visibility of Edit_Distribuicao is shared state too: it tells a saved
 * distribution from one still to be created.
 */
#include "billing/distribution/U_DistribuicaoZudoziraPeso.h"

#include "billing/distribution/U_DistribuicaoZudozira_sql.h"
#include "billing/distribution/U_DistribuicaoZudoziraPeso_sql.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>

namespace zorda::billing {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// Fifteen significant digits keep whole ids free of an exponent. With Qt's default of six, 1234567
// would become "1.23457e+06" in an edit field or in a search statement.
QString numero(double v) { return QString::number(v, 'g', 15); }

// Without a banda the column keeps the Band that readOnlyColumn gave it. The texts are read as
// UTF-8 because the titles carry accents.
TColumn coluna(const char* campo, const char* titulo, int largura, const char* banda = nullptr) {
  TColumn c = readOnlyColumn(campo, titulo, largura);
  if (banda)
    c.Band = QString::fromUtf8(banda);
  return c;
}

}  // namespace

// ---------------------------------------------------------------- main form

TF_DistribuicaoZudoziraPeso::TF_DistribuicaoZudoziraPeso(TComponent* owner)
    : TF_DistribuicaoZudozira(owner, QStringLiteral("F_DistribuicaoZudoziraPeso")) {
  Q_Pedido.sql().setText(sql::distribuicaoPesoPedido());
  // The order statement returns NULL as the representative's name, so there is no agent to show.
  lblTituloAgente->setVisible(false);
  lblAgente->setVisible(false);
  // This statement supplies the three averages that DBEdit2Exit multiplies, under the same field
  // names that the formats and grid columns below use. Renaming an alias there means changing all
  // of these places.
  Q_Produto.sql().setText(sql::produtoDistribuirPeso());
  Q_Produto.afterOpen = [this](DataSet&) {
    // The formats change just what is shown. An average of 18.3333 appears as 18.33, but the
    // suggested weight is calculated from the full value.
    for (const char* f : {"PESO", "PESO_MEDIO_PRODUTO", "PESO_MEDIO_EMBARCADO", "PESO_MEDIO_DISTRIBUIR", "PESO_A_DISTRIBUIR"})
      Q_Produto.fieldByName(QString::fromLatin1(f)).setDisplayFormat(QStringLiteral(",0.00"));
    Q_Produto.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("0.##"));
    Q_Produto.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.00"));
    // The statement drops products with nothing left, so an empty list means there is nothing more
    // to add.
    b_adiciona->setEnabled(!Q_Produto.isEmpty());
  };
  // The species is part of both header statements, so the field filled in Grava reaches the table
  // on insert as well as on update.
  Upd_Distribuicao.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA (ID_DISTRIBUICAO_ZUDOZIRA, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA) VALUES (:ID_DISTRIBUICAO_ZUDOZIRA, :CODIGO_CLIENTE,"
      " :SEQUENCIAL_PEDIDO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :ID_ESPECIE_COBRANCA)"));
  Upd_Distribuicao.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA SET CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO,"
      " SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"
      " WHERE ID_DISTRIBUICAO_ZUDOZIRA = :OLD_ID_DISTRIBUICAO_ZUDOZIRA"));
  // A collection species of type 'CO' must be tied to a current account.
  Q_Distribuicao.beforePost = [this](DataSet& d) {
    // Runs on each post of the header, before anything is written. A null species passes without a
    // query, which is what a header without a species relies on.
    const auto& especieCampo = d.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (especieCampo.isNull())
      return;
    auto q = novaQuery(sql::especieConfigurada());
    q->paramByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setValue(especieCampo.value());
    q->open();
    // The count is 1 for a species of another type, or of no type, and for a 'CO' species with an
    // account. It is 0 for a 'CO' species without an account and for an id that does not exist,
    // and both are refused.
    if (q->field(0).asInteger() > 0)
      return;
    MessageDlg(QStringLiteral("Espécie de Cobrança não configurada no Cadastro de Conta Corrente por Espécie de Cobrança! Verifique! "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The focus has to move first, because Abort leaves the handler by an exception. That
    // exception also stops the post and reaches the catch in Grava.
    setActiveControl(Edit_Especie);
    Abort();
  };
  Upd_ItemDistribuicao.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM (ID_DISTRIBUICAO_ZUDOZIRA_ITEM, ID_DISTRIBUICAO_ZUDOZIRA,"
      " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, PESO_ZUDOZIRA) VALUES (:ID_DISTRIBUICAO_ZUDOZIRA_ITEM,"
      " :ID_DISTRIBUICAO_ZUDOZIRA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO, :PESO_ZUDOZIRA)"));
  // ID_DISTRIBUICAO_ZUDOZIRA is not among the updated columns, so an edited item stays in the
  // distribution it was inserted into.
  Upd_ItemDistribuicao.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,"
      " VALOR_UNITARIO = :VALOR_UNITARIO, PESO_ZUDOZIRA = :PESO_ZUDOZIRA"
      " WHERE ID_DISTRIBUICAO_ZUDOZIRA_ITEM = :OLD_ID_DISTRIBUICAO_ZUDOZIRA_ITEM"));
  Q_ItemDistribuicao.afterOpen = [this](DataSet&) {
    Q_ItemDistribuicao.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("0.##"));
    Q_ItemDistribuicao.fieldByName(QStringLiteral("VALOR_UNITARIO")).setDisplayFormat(QStringLiteral("###,##0.00"));
    Q_ItemDistribuicao.fieldByName(QStringLiteral("PESO_ZUDOZIRA")).setDisplayFormat(QStringLiteral("##,##0.000"));
  };
  // A new item belongs to whatever sequencial_distribuicao holds at this moment, so the header
  // must be saved or chosen before the append. The weight starts at 0 and stays so until the user
  // types it or DBEdit2Exit suggests one.
  Q_ItemDistribuicao.onNewRecord = [this](DataSet&) {
    Q_ItemDistribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA_ITEM"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_DISTRIBUICAO_ZUDOZIRA_ITEM")));
    Q_ItemDistribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).setValue(sequencial_distribuicao);
    Q_ItemDistribuicao.fieldByName(QStringLiteral("PESO_ZUDOZIRA")).setAsFloat(0);
  };
  // No check of the quantity here: the item dialog holds it within what is left.
  Q_ItemDistribuicao.beforePost = nullptr;

  // ---- the header's species and the average chosen for the weights
  const auto rotulo = [this](const char* texto) { return new TLabel(this, ClientArea, QString(), QString::fromUtf8(texto)); };
  Edit_Especie = new TEdit(this, ClientArea, QStringLiteral("Edit_Especie"));
  // Zero stands for "no species": especie() returns 0 for it and Grava then leaves the header's
  // species alone.
  Edit_Especie->setText(QStringLiteral("0"));
  B_especie = new TSpeedButton(this, ClientArea, QStringLiteral("B_especie"), QStringLiteral("..."));
  Label_especie = new TLabel(this, ClientArea, QStringLiteral("Label_especie"));
  cabecalho_->addWidget(rotulo("Espécie Cobrança"), 4, 0);
  cabecalho_->addWidget(Edit_Especie, 4, 1);
  cabecalho_->addWidget(B_especie, 4, 2);
  cabecalho_->addWidget(Label_especie, 4, 3, 1, 3);
  cxRadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("cxRadioGroup1"), QStringLiteral("Distribuição por peso:"));
  cxRadioGroup1->Columns = 3;
  // The position of each entry is its meaning: DBEdit2Exit switches on the index, with 1 and 2 as
  // cases and 0 falling to the default. Reordering the entries would silently change which average
  // is used.
  cxRadioGroup1->setItems({QStringLiteral("Peso Médio Produto"), QStringLiteral("Peso Médio Embarcado"),
                           QStringLiteral("Peso Médio Distribuído")});
  cxRadioGroup1->setItemIndex(0);
  cxRadioGroup1->setToolTip(QStringLiteral(
      "Peso médio produto = Peso médio no cadastro do produto - Peso médio embarcado = Peso total do produto / quantidade"
      " - Peso Médio Distribuído = Peso que falta distribuir do romaneio / pela quantidade restante"));
  cabecalho_->addWidget(cxRadioGroup1, 5, 0, 1, 6);
  Edit_Especie->OnExit = bindHandler<TF_DistribuicaoZudoziraPeso>(this, &TF_DistribuicaoZudoziraPeso::Edit_EspecieExit);
  B_especie->OnClick = bindHandler<TF_DistribuicaoZudoziraPeso>(this, &TF_DistribuicaoZudoziraPeso::B_especieClick);
  Edit_Especie->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      // Setting the key to 0 marks it as handled, so that it is not processed further after the
      // lookup.
      key = 0;
      B_especie->Click();
    } else if (key == VK_RETURN && !Edit_Distribuicao->isVisible()) {
      // Enter goes straight on to adding an item while the client has no distribution yet. The
      // exit handler is called by hand because the focus has not left the field, and the species
      // description would otherwise still be the old one.
      key = 0;
      Edit_EspecieExit(Edit_Especie);
      b_adicionaClick(b_adiciona);
    }
  };
  // Enter in the distribution field means nothing here.
  Edit_Distribuicao->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      b_distribuicao->Click();
    }
  };

  // The three averages share the band "Média Peso", which is what tells their short titles
  // "Produto", "Embarcado" and "Distribuído" apart from the other columns.
  DBGrid1->setColumns({coluna("CODIGO_PRODUTO", "Código", 60), coluna("DESCRICAO", "Produto", 220),
                       coluna("UNID_MEDIDA", "Unidade", 60), coluna("QUANTIDADE", "Quantidade", 80),
                       coluna("VALOR_UNITARIO", "Vlr Unit", 80), coluna("PESO_A_DISTRIBUIR", "Peso a Distribuir", 100),
                       coluna("PESO_MEDIO_PRODUTO", "Produto", 80, "Média Peso"),
                       coluna("PESO_MEDIO_EMBARCADO", "Embarcado", 80, "Média Peso"),
                       coluna("PESO_MEDIO_DISTRIBUIR", "Distribuído", 80, "Média Peso")});
  DBGrid2->setColumns({coluna("CODIGO_PRODUTO", "Código", 60), coluna("DESCRICAO", "Produto", 240),
                       coluna("CODIGO_UNIDADE_MEDIDA", "Unidade", 60), coluna("QUANTIDADE", "Quantidade", 90),
                       coluna("PESO_ZUDOZIRA", "Peso", 90), coluna("VALOR_UNITARIO", "Vlr Unit.", 80)});
}

// Gives the base form the item dialog with the weight field. The form is passed twice: as owner of
// the dialog and as the form whose datasets the dialog edits.
TF_DistribuicaoZudoziraDetalhe* TF_DistribuicaoZudoziraPeso::criaDetalhe() {
  return zorda::ui::create<TF_DistribuicaoZudoziraDetalhePeso>(this, this);
}

// Empty or non-numeric text converts to 0 and so counts as no species.
double TF_DistribuicaoZudoziraPeso::especie() const { return Edit_Especie->Text().trimmed().toDouble(); }

// More than a display matter: Grava and the Enter key in Edit_Especie read the visibility of
// Edit_Distribuicao to decide whether a distribution exists. Showing or hiding the field elsewhere
// changes what gets saved.
void TF_DistribuicaoZudoziraPeso::mostraDistribuicao(bool visivel) {
  for (QWidget* w : std::initializer_list<QWidget*>{lblDistribuicao, Edit_Distribuicao, b_distribuicao})
    w->setVisible(visivel);
}

void TF_DistribuicaoZudoziraPeso::FormShow(TComponent* Sender) {
  TF_DistribuicaoZudozira::FormShow(Sender);
  Label_especie->setCaption(QString());
  // No client has been chosen at this point, so the form starts in the state "no distribution
  // yet".
  mostraDistribuicao(false);
}

void TF_DistribuicaoZudoziraPeso::Edit_ClienteExit(TComponent*) {
  // Reset before any check, so that the id of the previous client's distribution cannot be carried
  // over to the next client, even when the handler returns early or aborts.
  Edit_Distribuicao->setText(QStringLiteral("0"));
  if (Edit_Cliente->Text().trimmed().isEmpty())
    return;
  auto q = novaQuery(sql::clienteDosAgentes());
  // Two clients take part: the one on the order decides which agents count, and the typed one must
  // be served by one of those agents and not be blocked.
  q->paramByName(QStringLiteral("CLIENTE_PEDIDO")).setValue(Q_Pedido.fieldValue(QStringLiteral("CODIGO_CLIENTE")));
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
  q->open();
  // Abort ends the handler here, so neither the product list nor the distribution is reloaded for
  // a refused client.
  if (q->isEmpty() || cliente() <= 0) {
    ShowMessage(q->isEmpty() ? QStringLiteral("Cliente bloqueado!") : QStringLiteral("Cliente inexistente!"));
    setActiveControl(Edit_Cliente);
    Abort();
  }
  Label_Cliente->setCaption(q->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  Atualiza();
  // Looks for a distribution this client already has in this order, so that further items join it.
  auto d = novaQuery(sql::distribuicaoDoCliente());
  d->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
  d->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
  d->open();
  if (!d->isEmpty()) {
    if (!d->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).isNull()) {
      Edit_Condicao->setText(d->fieldByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).asString());
      Label_Condicao->setCaption(d->fieldByName(QStringLiteral("DESCRICAO")).asString());
      sequencial_condicao = d->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat();
    }
    sequencial_distribuicao = d->fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA")).asFloat();
    Edit_Distribuicao->setText(numero(sequencial_distribuicao));
    mostraDistribuicao(true);
    // This is provisional: b_executaClick, called at the end, sets the button again according to
    // whether the distribution has items.
    b_desfaz->setEnabled(true);
  } else {
    AbreDistribuicao(0, cliente(), pedido());
    AbreItensDistribuicao(0);
    Label_Condicao->setCaption(QString());
    mostraDistribuicao(false);
  }
  // Reads the id back from Edit_Distribuicao, so both branches must have left the right number
  // there: the id found, or the 0 set at the top.
  b_executaClick(this);
}

// As in the distribution by quantity the code is checked while the distribution shown has no items;
// an unknown code gets the same refusal. No client is required first.
void TF_DistribuicaoZudoziraPeso::Edit_CondicaoExit(TComponent*) {
  const QString codigo = Edit_Condicao->Text().trimmed();
  // Once the open distribution has items its payment condition is settled and the code is not
  // looked up again. The code "0" is not looked up either.
  if (codigo == QLatin1String("0") || (Q_ItemDistribuicao.isActive() && !Q_ItemDistribuicao.isEmpty()))
    return;
  auto q = novaQuery(sql::condicaoDoCliente());
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente());
  q->paramByName(QStringLiteral("CODIGO_CONDICAO_PAGAMENTO")).setAsString(codigo);
  q->open();
  if (q->isEmpty()) {
    Label_Condicao->setCaption(QString());
    ShowMessage(QStringLiteral("Condição de Pagamento inexistente ou não permitida para este cliente ! "));
    return;
  }
  sequencial_condicao = q->fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO")).asFloat();
  Label_Condicao->setCaption(q->fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// Just shows the description. Whether the species may be used is decided later, when the header is
// posted.
void TF_DistribuicaoZudoziraPeso::Edit_EspecieExit(TComponent*) {
  if (especie() == 0) {
    Label_especie->setCaption(QString());
    return;
  }
  Label_especie->setCaption(zorda::framework::RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                           QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), numero(especie()))
                                .toString());
}

void TF_DistribuicaoZudoziraPeso::Edit_DistribuicaoExit(TComponent*) {
  if (Edit_Distribuicao->Text().trimmed().toDouble() != 0)
    b_desfaz->setEnabled(true);
}

void TF_DistribuicaoZudoziraPeso::b_executaClick(TComponent*) {
  if (cliente() <= 0) {
    ShowMessage(QStringLiteral("Informe um Cliente !"));
    setActiveControl(Edit_Cliente);
    return;
  }
  // Refreshes what is left to distribute before the header and items are opened, so the lists on
  // the form agree with each other.
  Atualiza();
  // The field is read even while hidden. It must therefore hold 0 whenever no saved distribution
  // is meant, which Edit_ClienteExit and the catch in Grava see to.
  const double id = Edit_Distribuicao->Text().trimmed().toDouble();
  AbreDistribuicao(id, cliente(), pedido());
  AbreItensDistribuicao(id);
  // Undo is offered just when there are items, which replaces whatever the client or distribution
  // handler set before.
  b_desfaz->setEnabled(!Q_ItemDistribuicao.isEmpty());
}

void TF_DistribuicaoZudoziraPeso::b_clienteClick(TComponent*) {
  // The client goes into the statement as text and not as a parameter. Passing it through a number
  // first ensures that a plain numeral is inserted, with 0 for a null client.
  const QString clientePedido = numero(Q_Pedido.fieldValue(QStringLiteral("CODIGO_CLIENTE")).toDouble());
  escolhe(Edit_Cliente,
          zorda::framework::F_PesquisaGlobal2->Open(
              sql::pesquisaClientes(QStringLiteral("in (SELECT codigo_representante FROM zorda_fin.cliente_representante c"
                                                   " WHERE c.codigo_cliente = ") +
                                    clientePedido + u')'),
              1, 2, 1, zorda::framework::pgWordSearch));
}

void TF_DistribuicaoZudoziraPeso::b_CondicaoClick(TComponent*) {
  escolhe(Edit_Condicao, zorda::framework::F_PesquisaGlobal2->Open(sql::pesquisaCondicoes(numero(cliente())), 1, 2, 1,
                                                                  zorda::framework::pgWordSearch));
}

void TF_DistribuicaoZudoziraPeso::b_distribuicaoClick(TComponent*) {
  escolhe(Edit_Distribuicao, zorda::framework::F_PesquisaGlobal2->Open(
                                 sql::pesquisaDistribuicoes(numero(pedido()),
                                                            QStringLiteral(" AND D.CODIGO_CLIENTE = ") + numero(cliente()), false),
                                 1, 3, 1, zorda::framework::pgWordSearch));
}

void TF_DistribuicaoZudoziraPeso::B_especieClick(TComponent*) {
  escolhe(Edit_Especie, zorda::framework::F_PesquisaGlobal2->Open(
                            QStringLiteral("SELECT E.ID_ESPECIE_COBRANCA \"Código\", E.DESCRICAO \"Descrição\""
                                           " FROM ZORDA_FIN.ESPECIE_COBRANCA E ORDER BY E.ID_ESPECIE_COBRANCA"),
                            1, 2, 1, zorda::framework::pgWordSearch));
}

// The header is written with its species. Once saved the distribution is the client's: the field
// shows it, so the next item goes into the same distribution instead of a new one.
void TF_DistribuicaoZudoziraPeso::Grava() {
  const double id = Edit_Distribuicao->Text().trimmed().toDouble();
  // Both conditions are needed to update an existing header. For example, the first item of a
  // client finds the field hidden and creates distribution 812; the second finds it visible with
  // 812 and edits that one.
  if (Edit_Distribuicao->isVisible() && id != 0) {
    AbreDistribuicao(id, cliente(), pedido());
    Q_Distribuicao.edit();
    PreencheDistribuicao(Edit_Condicao->Text().trimmed(), cliente());
    sequencial_distribuicao = id;
  } else {
    // Opened with zero keys so that the dataset is active and a new header can be appended to it.
    AbreDistribuicao(0, 0, 0);
    Q_Distribuicao.append();
    Q_Distribuicao.fieldByName(QStringLiteral("ID_DISTRIBUICAO_ZUDOZIRA"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_DISTRIBUICAO_ZUDOZIRA")));
    Q_Distribuicao.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedido());
    // The id has to be drawn from the sequence before this call, whose result becomes the
    // distribution that new items are attached to.
    sequencial_distribuicao = PreencheDistribuicao(Edit_Condicao->Text().trimmed(), cliente());
  }
  // With species 0 nothing is written: a new header keeps a null species, which beforePost lets
  // through, and an existing one keeps the species it had.
  if (especie() != 0)
    Q_Distribuicao.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).setAsFloat(especie());
  if (!Edit_Distribuicao->isVisible()) {
    // postaDistribuicao reopens the header for the field's distribution.
    Edit_Distribuicao->setText(numero(sequencial_distribuicao));
  }
  try {
    postaDistribuicao();
  } catch (...) {
    // Still hidden means the header was new and was not saved. Left in the field, its id would
    // make b_executaClick open a distribution that does not exist.
    if (!Edit_Distribuicao->isVisible())
      Edit_Distribuicao->setText(QStringLiteral("0"));
    // Passed on so that the caller learns the header was not saved and does not go on as if it
    // were.
    throw;
  }
  // Reached after a successful post alone. From here on Grava takes the editing branch.
  mostraDistribuicao(true);
}

// ---------------------------------------------------------------- item dialog

TF_DistribuicaoZudoziraDetalhePeso::TF_DistribuicaoZudoziraDetalhePeso(TComponent* owner, TF_DistribuicaoZudoziraPeso* principal)
    : TF_DistribuicaoZudoziraDetalhe(owner, principal), Q_valida_distribuicao(&DataModule_Library->Database1), peso_(principal) {
  // Narrowed to one product code, unlike sqlDisponibilidade, which asks about the whole order.
  Q_Disponivel.sql().setText(sql::produtoDisponivelPeso());
  Q_valida_distribuicao.sql().setText(sql::validaDistribuicao());
  // The price can be typed in this dialog; DBEdit1Exit fills it just when it is still 0.
  DBEdit3->setEnabled(true);
  DBEdit4 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit4"));
  DBEdit4->setDataSource(&DS_Item);
  DBEdit4->setDataField(QStringLiteral("PESO_ZUDOZIRA"));
  grade_->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Peso")), 3, 0);
  grade_->addWidget(DBEdit4, 3, 1);
  // Enter in the price saves the item and starts another.
  DBEdit3->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key != VK_RETURN)
      return;
    key = 0;
    B_Novo->Click();
  };
  resize(520, 210);
}

// The empty filter returns every product with something left in the order, so no rows means that
// all of it has been distributed.
QString TF_DistribuicaoZudoziraDetalhePeso::sqlDisponibilidade() const { return sql::disponivelPeso(QString()); }

void TF_DistribuicaoZudoziraDetalhePeso::FormShow(TComponent* Sender) { TF_DistribuicaoZudoziraDetalhe::FormShow(Sender); }

// After each item "A Distribuir" shows what is left, with its averages.
void TF_DistribuicaoZudoziraDetalhePeso::Grava() {
  // The item must be saved first, because the list is computed from the stored items. Refreshing
  // earlier would still count this item's quantity and weight as left.
  TF_DistribuicaoZudoziraDetalhe::Grava();
  peso_->Atualiza();
}

void TF_DistribuicaoZudoziraDetalhePeso::DBEdit1Exit(TComponent*) {
  auto& item = peso_->Q_ItemDistribuicao;
  // The fields below can be written just while the record is being edited or inserted. The exit
  // event also fires when the dialog is merely being left.
  if (item.state() != DataSetState::Edit && item.state() != DataSetState::Insert)
    return;
  // Moves the typed text into the dataset field, which is read on the next line. Without it the
  // code would be the one from before the typing.
  DBEdit1->UpdateRecord();
  const QString codigo = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed();
  // Leaving the code empty is how the user ends a run of items: the pending record is dropped and
  // the dialog closes.
  if (codigo.isEmpty()) {
    item.cancel();
    Close();
    return;
  }
  abreDisponivel(codigo);
  // Both tests are needed. With 10 ordered and 10 distributed the statement returns no row, since
  // it drops a remainder of 0; with 12 distributed it returns a row with -2.
  if (Q_Disponivel.isEmpty() || Q_Disponivel.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() <= 0) {
    MessageDlg(QStringLiteral("Este produto não consta na lista de produtos ou já foi distribuído ! "), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    setActiveControl(DBEdit1);
    return;
  }
  item.fieldByName(QStringLiteral("DESCRICAO")).setValue(Q_Disponivel.fieldValue(QStringLiteral("DESCRICAO")));
  item.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(Q_Disponivel.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
  // A price already typed stays.
  if (item.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat() == 0) {
    // If several order items match the product code, the price comes from the first one by item
    // number. If none matches, the price stays as it is.
    auto v = novaQuery(sql::valorUnitarioPeso());
    v->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(peso_->pedido());
    v->paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
    v->open();
    if (!v->isEmpty())
      item.fieldByName(QStringLiteral("VALOR_UNITARIO")).setValue(v->field(0).value());
  }
}

void TF_DistribuicaoZudoziraDetalhePeso::DBEdit2Exit(TComponent*) {
  auto& item = peso_->Q_ItemDistribuicao;
  if (item.state() != DataSetState::Edit && item.state() != DataSetState::Insert)
    return;
  DBEdit2->UpdateRecord();
  const QString codigo = item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString().trimmed();
  if (Q_Disponivel.isActive() && !Q_Disponivel.isEmpty()) {
    // Must come before the weight is worked out, so that the suggestion is based on the quantity
    // after the limit. The item dataset has no beforePost check to catch an excess later.
    LimitaAoDisponivel(item.fieldByName(QStringLiteral("QUANTIDADE")),
                       Q_Disponivel.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), peso_->quantidade);
  }
  // Closed first so that the new order and product parameters take effect on the next open.
  Q_valida_distribuicao.close();
  Q_valida_distribuicao.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(peso_->pedido());
  Q_valida_distribuicao.paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
  Q_valida_distribuicao.open();
  // Until some weight of the product is distributed in the order the user types it.
  if (Q_valida_distribuicao.isEmpty() || Q_valida_distribuicao.fieldByName(QStringLiteral("PESO_DISTRIBUIDO")).asFloat() <= 0)
    return;
  const auto& medias = peso_->Q_Produto;
  // Without a loaded list there is no average to apply, and the weight stays as it was.
  if (!medias.isActive() || medias.isEmpty())
    return;
  // Quantity times the average weight as the exact decimal product.
  const double qtde = item.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  // Plain binary doubles would give 3 times 1.1 as 3.3000000000000003; decimal arithmetic gives
  // 3.3.
  const auto vezes = [qtde](double media) { return (ora::Exact::fromNumber(qtde) * ora::Exact::fromNumber(media)).toDouble(); };
  double peso = 0;
  // Suppose 10 units weighing 200 were shipped and 6 units weighing 126 are already distributed.
  // The shipped average is 200 / 10 = 20, so the last 4 units get 80. The average of what is left
  // is 74 / 4 = 18.5, so they get 74, exactly the remaining weight.
  switch (peso_->cxRadioGroup1->ItemIndex()) {
    case 1:
      peso = vezes(medias.fieldByName(QStringLiteral("PESO_MEDIO_EMBARCADO")).asFloat());
      break;
    case 2: {
      const double media = medias.fieldByName(QStringLiteral("PESO_MEDIO_DISTRIBUIR")).asFloat();
      // When less than one unit is left, the statement divides by 1, so the average is already the
      // whole remaining weight. With 0.5 left weighing 6 the average is 6, and multiplying it by
      // 0.5 would leave half the weight undistributed.
      peso = qtde < 1 ? media : vezes(media);
      break;
    }
    // Takes index 0 and any other value, so the weight registered for the product is the fallback.
    default:
      peso = vezes(medias.fieldByName(QStringLiteral("PESO_MEDIO_PRODUTO")).asFloat());
      break;
  }
  // Replaces a weight typed earlier, so a correction by hand has to be made after leaving the
  // quantity field.
  item.fieldByName(QStringLiteral("PESO_ZUDOZIRA")).setAsFloat(peso);
}

namespace {

// As "Dis&tribuir" opens it on a company distributing by weight.
const ScreenRegistration registro({QStringLiteral("TF_DistribuicaoZudoziraPeso"),
                                   {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("3241")},
                                   [](const QStringList& k) {
                                     auto* tela = zorda::ui::create<TF_DistribuicaoZudoziraPeso>(TApplication::current());
                                     // The key arrives as text, in the order of the key names
                                     // registered above. It is set before the form is shown
                                     // because the order is looked up by this number.
                                     tela->romaneio = screenKeyNumber(k[0]);
                                     showModalAndFree(tela);
                                   }});

}  // namespace

}  // namespace zorda::billing
