#include "billing/invoices/U_Faturamento_Nota_Saida_Item.h"
#include "platform/data/currency.h"

#include "billing/invoices/U_Faturamento_Nota_Saida.h"
#include "billing/invoices/U_Faturamento_Nota_Saida_sql.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cfenv>
#include <cmath>

namespace zorda::billing {

namespace {

namespace sql = sql_nota_saida;

bool editando(const zorda::data::DataSet& ds) {
  return ds.state() == zorda::data::DataSetState::Edit || ds.state() == zorda::data::DataSetState::Insert;
}

}  // namespace

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TComponent* owner, TF_Faturamento_Nota_Saida* nota)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Nota_Saida_Item")), nota_(nota) {
  setCaption(QStringLiteral("Detalhes Item"));
  zorda::data::DataSource* ds = &nota_->DS_Item_Saida;
  auto dbEdit = [&](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  auto* corpo = new QVBoxLayout(ClientArea);
  auto* campos = new QGridLayout;
  DBEdit_Produto = dbEdit(ClientArea, "DBEdit_Produto", "CODIGO_PRODUTO");
  b_produto = new TSpeedButton(this, ClientArea, QStringLiteral("b_produto"), QStringLiteral("..."));
  DBText_Descricao = new TDBText(this, ClientArea, QStringLiteral("DBText_Descricao"));
  DBText_Descricao->setDataSource(ds);
  DBText_Descricao->setDataField(QStringLiteral("DESCRICAO_PRODUTO"));
  DBEdit_Quantidade = dbEdit(ClientArea, "DBEdit_Quantidade", "QUANTIDADE");
  DBEdit_ValorUnitario = dbEdit(ClientArea, "DBEdit_ValorUnitario", "VALOR_UNITARIO");
  DBEdit_Desconto = dbEdit(ClientArea, "DBEdit_Desconto", "DESCONTO");
  Label_Desconto = new TLabel(this, ClientArea, QStringLiteral("Label_Desconto"), QStringLiteral("Desconto"));
  Label_Percentual = new TLabel(this, ClientArea, QStringLiteral("Label_Percentual"), QStringLiteral("%"));
  DBEdit_ValorTotal = dbEdit(ClientArea, "DBEdit_ValorTotal", "VALOR_TOTAL");
  DBEdit_Peso = dbEdit(ClientArea, "DBEdit_Peso", "PESO");
  DBEdit_Pauta = dbEdit(ClientArea, "DBEdit_Pauta", "VALOR_UNITARIO_PAUTA");
  DBRadio_Unidade = new TDBRadioGroup(this, ClientArea, QStringLiteral("DBRadio_Unidade"));
  DBRadio_Unidade->setItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
  DBRadio_Unidade->Values = {QStringLiteral("P"), QStringLiteral("U")};
  DBRadio_Unidade->setDataSource(ds);
  DBRadio_Unidade->setDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
  campos->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Produto")), 0, 0);
  campos->addWidget(DBEdit_Produto, 0, 1);
  campos->addWidget(b_produto, 0, 2);
  campos->addWidget(DBText_Descricao, 0, 3, 1, 3);
  int linha = 1;
  for (auto [titulo, w] : {std::pair<const char*, QWidget*>{"Quantidade", DBEdit_Quantidade}, {"Valor Unitário", DBEdit_ValorUnitario},
                           {"Valor Total", DBEdit_ValorTotal}, {"Peso", DBEdit_Peso}, {"Valor Unit. Pauta", DBEdit_Pauta}}) {
    campos->addWidget(new TLabel(this, ClientArea, QString(), QString::fromUtf8(titulo)), linha, 0);
    campos->addWidget(w, linha++, 1);
  }
  campos->addWidget(Label_Desconto, 2, 3);
  campos->addWidget(DBEdit_Desconto, 2, 4);
  campos->addWidget(Label_Percentual, 2, 5);
  campos->addWidget(DBRadio_Unidade, 3, 3, 2, 3);
  corpo->addLayout(campos);
  GroupBox_Pesagens = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox_Pesagens"), QStringLiteral("Pesagens"));
  auto* pes = new QHBoxLayout(GroupBox_Pesagens);
  DBGrid_Lotes = new TDBGrid(this, GroupBox_Pesagens, QStringLiteral("DBGrid_Lotes"));
  DBGrid_Lotes->setDataSource(&DS_Item_Lote);
  {
    TColumn lote = readOnlyColumn("ID_LOTE", "Lote", 120);
    TColumn peso = readOnlyColumn("PESO", "Peso", 90);
    for (TColumn* c : {&lote, &peso})
      c->ReadOnly = false, c->Editable = true;
    DBGrid_Lotes->setColumns({lote, peso});
  }
  pes->addWidget(DBGrid_Lotes, 1);
  auto* botoes = new QVBoxLayout;
  b_adiciona_lote = new TSpeedButton(this, GroupBox_Pesagens, QStringLiteral("b_adiciona_lote"), QStringLiteral("Adiciona"));
  b_modifica_lote = new TSpeedButton(this, GroupBox_Pesagens, QStringLiteral("b_modifica_lote"), QStringLiteral("Modifica"));
  b_exclui_lote = new TSpeedButton(this, GroupBox_Pesagens, QStringLiteral("b_exclui_lote"), QStringLiteral("Exclui"));
  for (TSpeedButton* b : {b_adiciona_lote, b_modifica_lote, b_exclui_lote})
    botoes->addWidget(b);
  botoes->addStretch(1);
  pes->addLayout(botoes);
  corpo->addWidget(GroupBox_Pesagens, 1);

  Q_Item_Lote.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Item_Lote.sql().setText(QString::fromUtf8(sql::itemLote()));
  Q_Item_Lote.setCachedUpdates(true);
  Upd_Item_Lote.modifySql().setText(QString::fromUtf8(sql::modificaLote()));
  Upd_Item_Lote.insertSql().setText(QString::fromUtf8(sql::insereLote()));
  Upd_Item_Lote.deleteSql().setText(QString::fromUtf8(sql::excluiLote()));
  Q_Item_Lote.setUpdateObject(&Upd_Item_Lote);
  Q_Item_Lote.afterOpen = [](zorda::data::DataSet& q) { q.fieldByName(QStringLiteral("PESO")).setDisplayFormat(QStringLiteral(",0.000")); };
  Q_Item_Lote.beforePost = [this](zorda::data::DataSet& q) { Q_Item_LoteBeforePost(q); };
  Q_Item_Lote.afterPost = [this](zorda::data::DataSet& q) { Q_Item_LoteAfterPost(q); };

  using F = TF_Faturamento_Nota_Saida_Item;
  DBEdit_Produto->OnExit = bindHandler<F>(this, &F::DBEdit_ProdutoExit);
  DBEdit_Produto->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      b_produto->Click();
    }
  };
  b_produto->OnClick = bindHandler<F>(this, &F::b_produtoClick);
  for (TDBEdit* e : {DBEdit_Quantidade, DBEdit_ValorUnitario, DBEdit_Desconto, DBEdit_Peso})
    e->OnExit = [this, e](TComponent*) {
      e->UpdateRecord();
      CalculaValor();
    };
  DBRadio_Unidade->OnClick = [this](TComponent*) { CalculaValor(); };
  b_adiciona_lote->OnClick = bindHandler<F>(this, &F::b_adiciona_loteClick);
  b_modifica_lote->OnClick = bindHandler<F>(this, &F::b_modifica_loteClick);
  b_exclui_lote->OnClick = bindHandler<F>(this, &F::b_exclui_loteClick);
  resize(520, 360);
}

double TF_Faturamento_Nota_Saida_Item::ValorItem(double base, double unitario, double desconto) {
  // Halves to even, from the exact product of the three.
  return zorda::data::Currency::product({zorda::data::Currency::fromNumber(base), zorda::data::Currency::fromNumber(unitario), zorda::data::Currency::fromInteger(100) - zorda::data::Currency::fromNumber(desconto)},
                        zorda::data::Currency::Rounding::HalfEven, 2, 100)
      .toDouble();
}

void TF_Faturamento_Nota_Saida_Item::CalculaValor() {
  zorda::data::Query& item = nota_->Q_Item_Saida;
  if (!editando(item))
    return;
  double base = item.fieldByName(QStringLiteral("QUANTIDADE")).asFloat();
  const bool frig = zorda::framework::RetornaRamoAtividade(
                        nota_->lista()->Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()) == u"FRIG";
  if (frig && (item.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString() == u"P" || DBRadio_Unidade->ItemIndex() == 0))
    base = item.fieldByName(QStringLiteral("PESO")).asFloat();
  item.fieldByName(QStringLiteral("VALOR_TOTAL"))
      .setAsFloat(ValorItem(base, item.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat(),
                            item.fieldByName(QStringLiteral("DESCONTO")).asFloat()));
}

void TF_Faturamento_Nota_Saida_Item::abreLotes() {
  Q_Item_Lote.close();
  Q_Item_Lote.paramByName(QStringLiteral("id_item_saida_produto"))
      .setValue(nota_->Q_Item_Saida.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).value());
  Q_Item_Lote.open();
}

void TF_Faturamento_Nota_Saida_Item::postaLotePendente() {
  if (Q_Item_Lote.isActive() && editando(Q_Item_Lote))
    Q_Item_Lote.post();
}

void TF_Faturamento_Nota_Saida_Item::FormShow(TComponent* Sender) {
  const bool frig = zorda::framework::RetornaRamoAtividade(
                        nota_->lista()->Q_Nota_Fiscal.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()) == u"FRIG";
  if (frig)
    resize(width(), 218);
  DBEdit_Peso->setReadOnly(!frig);
  const bool alterando = nota_->Q_Item_Saida.state() == zorda::data::DataSetState::Edit;
  DBEdit_Produto->setEnabled(!alterando);
  b_produto->setEnabled(!alterando);
  FirstTabField = alterando ? static_cast<QWidget*>(DBEdit_Quantidade) : DBEdit_Produto;
  TF_DetailGrid2::FormShow(Sender);
  abreLotes();
  for (QWidget* w : std::initializer_list<QWidget*>{Label_Desconto, Label_Percentual, DBEdit_Desconto})
    w->setVisible(false);
}

void TF_Faturamento_Nota_Saida_Item::DBEdit_ProdutoExit(TComponent*) {
  DBEdit_Produto->UpdateRecord();
  zorda::data::Query& item = nota_->Q_Item_Saida;
  if (!editando(item))
    return;
  item.fieldByName(QStringLiteral("DESCRICAO_PRODUTO"))
      .setValue(zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.PRODUTO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_PRODUTO"), QString(),
                                               item.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value()));
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(TComponent*) {
  QString filtro;
  const zorda::data::Field& pedido = nota_->lista()->Q_Nota_Fiscal.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
  if (zorda::framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString() != u"METODO_C" && !pedido.isNull() &&
      pedido.asFloat() > 0)
    filtro = QStringLiteral(" WHERE P.SEQUENCIAL_PRODUTO IN (SELECT IP.SEQUENCIAL_PRODUTO FROM ZORDA_VEN.ITEM_PEDIDO IP"
                            " WHERE IP.SEQUENCIAL_PEDIDO = %1)")
                 .arg(qint64(pedido.asFloat()));
  const QVariant v = zorda::framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT P.DESCRICAO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM ZORDA_VEN.PRODUTO P") + filtro, 2, 1, 1,
      zorda::framework::pgWordSearch);
  if (v.isNull() || !v.isValid())
    return;
  DBEdit_Produto->setText(v.toString());
  DBEdit_ProdutoExit(DBEdit_Produto);
}

// ---------------------------------------------------------------- batches

void TF_Faturamento_Nota_Saida_Item::b_adiciona_loteClick(TComponent*) {
  // The item is saved first: its batches refer to it.
  zorda::data::Query& item = nota_->Q_Item_Saida;
  if (editando(item)) {
    Grava();
    item.edit();
  }
  if (!Q_Item_Lote.isActive())
    abreLotes();
  Q_Item_Lote.append();
  Q_Item_Lote.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("zorda_ven.sq_item_saida_produto_lote")));
  Q_Item_Lote.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))
      .setValue(item.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).value());
}

void TF_Faturamento_Nota_Saida_Item::b_modifica_loteClick(TComponent*) {
  if (Q_Item_Lote.isActive() && !Q_Item_Lote.isEmpty())
    Q_Item_Lote.edit();
}

void TF_Faturamento_Nota_Saida_Item::b_exclui_loteClick(TComponent*) {
  if (!Q_Item_Lote.isActive() || Q_Item_Lote.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  try {
    Q_Item_Lote.deleteRecord();
    Q_Item_Lote.applyUpdates();
    Q_Item_Lote.commitUpdates();
  } catch (...) {
    Q_Item_Lote.cancelUpdates();
    throw;
  }
}

// The invoice's net weight takes the batch's weight; a changed batch adds only what it changed by.
void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteBeforePost(zorda::data::DataSet& ds) {
  const zorda::data::Field& peso = ds.fieldByName(QStringLiteral("PESO"));
  // On the decimals the weights hold: 1,13 and a batch of 0,57 make 1,7.
  const ora::Exact anterior =
      ds.state() == zorda::data::DataSetState::Edit && !peso.oldValue().isNull() ? ora::Exact::fromNumber(peso.oldValue().toDouble()) : ora::Exact();
  const ora::Exact diferenca = ora::Exact::fromNumber(peso.asFloat()) - anterior;
  if (diferenca.isZero())
    return;
  zorda::data::Query& nota = nota_->lista()->Q_Nota_Fiscal;
  if (!editando(nota))
    nota.edit();
  zorda::data::Field& liquido = nota.fieldByName(QStringLiteral("PESO_LIQUIDO"));
  liquido.setAsFloat((ora::Exact::fromNumber(liquido.asFloat()) + diferenca).toDouble());
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost(zorda::data::DataSet& ds) {
  ds.applyUpdates();
  ds.commitUpdates();
}

void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
  if (DBEdit_Produto->isEnabled() && DBEdit_Produto->isVisible())
    DBEdit_Produto->setFocus();
  if (!Q_Item_Lote.isActive() || Q_Item_Lote.isEmpty())
    return;
  zorda::data::Query& item = nota_->Q_Item_Saida;
  auto q = zorda::framework::novaQuery(QString::fromUtf8(sql::somaLotes()));
  q->paramByName(QStringLiteral("id_item_saida_produto")).setValue(item.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).value());
  q->open();
  const zorda::data::Field& quantidade = item.fieldByName(QStringLiteral("QUANTIDADE"));
  QString total, qtde;
  bool confere;
  if (DBRadio_Unidade->ItemIndex() == 1) {
    const int lotes = q->fieldByName(QStringLiteral("QUANTIDADE")).asInteger();
    confere = zorda::printing::formatNumber(lotes, QStringLiteral(",0")) ==
              zorda::printing::formatNumber(double(qint64(quantidade.asFloat())), QStringLiteral(",0"));
    total = QString::number(lotes);
    qtde = quantidade.asString();
  } else {
    const double peso = q->fieldByName(QStringLiteral("PESO")).asFloat();
    total = zorda::printing::formatNumber(peso, QStringLiteral(",0.000"));
    qtde = zorda::printing::formatNumber(quantidade.asFloat(), QStringLiteral(",0.000"));
    confere = total == qtde;
  }
  if (confere)
    return;
  MessageDlg(QStringLiteral("O total de pesagens ( ") + total + QStringLiteral(" ), não confere com a quantidade do item ( ") + qtde +
                 QStringLiteral(" ) !"),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  if (!editando(item))
    item.edit();
  Abort();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(TComponent* Sender) {
  postaLotePendente();
  if (zorda::framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString() != u"METODO_C")
    Verifica_Pesagens();
  TF_DetailGrid2::B_NovoClick(Sender);
  abreLotes();
}

void TF_Faturamento_Nota_Saida_Item::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  postaLotePendente();
  if (zorda::framework::RetornaConfig(QStringLiteral("calculo_faturamento")).toString() != u"METODO_C") {
    try {
      Verifica_Pesagens();
    } catch (const EAbort&) {
      Action = TCloseAction::caNone;
      throw;
    }
  }
  zorda::data::Query& item = nota_->Q_Item_Saida;
  if (!editando(item)) {
    item.close();
    item.open();
  }
}

namespace {

// As "&Adiciona" of the invoice editor's items opens it, over the list of the load's first invoice.
const ScreenRegistration registro({QStringLiteral("TF_Faturamento_Nota_Saida_Item"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                       l.Show();
                                       TF_Faturamento_Nota_Saida* e = l.F_Faturamento_Nota_Saida;
                                       zorda::data::Query* nota = &l.Q_Nota_Fiscal;
                                       e->MainTable = nota;
                                       e->Show();
                                       e->b_modifica_itemClick(e);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
