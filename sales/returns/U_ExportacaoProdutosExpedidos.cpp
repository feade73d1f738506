#include "sales/returns/U_ExportacaoProdutosExpedidos.h"

#include "sales/returns/U_ExportacaoProdutosExpedidos_sql.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/screenregistry.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::framework;

LibraryGlobal<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;

using namespace zorda::sales::returns::sql;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

const QString kLocal = QStringLiteral("LOCAL");
const QString kRemoto = QStringLiteral("REMOTO");

// "{L}" after a table or package name: "" in this database, "@MASTER" behind the link.
QString naBase(const char* sql, const QString& link) {
  return QString::fromUtf8(sql).replace(QStringLiteral("{L}"), link == kRemoto ? QStringLiteral("@MASTER") : QString());
}

// The move statement of a (source, target) pair.
QString blocoMovimento(const QString& origem, const QString& destino) {
  if (origem == kLocal && destino == kLocal)
    return QStringLiteral(
        "BEGIN\n"
        "  UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO\n"
        "   WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
        "  ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO(:ID_ITEM_PEDIDO_LOTE);\n"
        "END;");
  if (origem == kRemoto && destino == kRemoto)
    return QStringLiteral(
        "BEGIN\n"
        "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
        "  UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE@MASTER SET SEQUENCIAL_ITEM_PEDIDO = :SEQ_ITEM_PEDIDO_DESTINO\n"
        "   WHERE ID_ITEM_PEDIDO_LOTE = :ID_ITEM_PEDIDO_LOTE;\n"
        "  ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_CONSIST_ITEM_RECEPCAO@MASTER(:ID_ITEM_PEDIDO_LOTE);\n"
        "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
        "EXCEPTION WHEN OTHERS THEN\n"
        "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
        "  RAISE;\n"
        "END;");
  QString copia = QString::fromUtf8(kCopia);
  copia.replace(QStringLiteral("{D}"), destino == kRemoto ? QStringLiteral("@MASTER") : QString());
  copia.replace(QStringLiteral("{O}"), origem == kRemoto ? QStringLiteral("@MASTER") : QString());
  return QStringLiteral(
             "BEGIN\n"
             "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE;\n"
             "  ZORDA.PKG_RPL.ENABLE_REPLICATION_MODE@MASTER;\n"
             "%1"
             "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
             "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
             "EXCEPTION WHEN OTHERS THEN\n"
             "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE;\n"
             "  ZORDA.PKG_RPL.DISABLE_REPLICATION_MODE@MASTER;\n"
             "  RAISE;\n"
             "END;")
      .arg(copia);
}

// The first item of an order (in the composite query's order) of a composed product; any item of a
// similar product. Both on this database's products unless the order is behind the link (the virtual
// composition is this database's function either way).
constexpr const char* kComposto =
    "SELECT CASE WHEN NVL(P.ROMANEIO_COMPOSICAO, 0) = 1 OR ZORDA_MAT.COMPOSICAO_VIRTUAL(P.CODIGO_MATERIAL) = 1 THEN 1 ELSE 0 END\n"
    "  FROM ZORDA_VEN.ITEM_PEDIDO{L} I JOIN ZORDA_VEN.PRODUTO{L} P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO ORDER BY I.SEQUENCIAL_ITEM_PEDIDO";
constexpr const char* kSimilar =
    "SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO{L} I\n"
    " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO\n"
    "   AND (EXISTS (SELECT 1 FROM ZORDA_VEN.GRUPO_PRODUTO{L} G WHERE G.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)\n"
    "        OR EXISTS (SELECT 1 FROM ZORDA_VEN.GRUPO_PRODUTO{L} G WHERE G.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO))";

std::unique_ptr<zorda::data::Query> consulta(const QString& sql, const QVariantHash& params) {
  auto q = novaQuery(sql);
  for (auto it = params.begin(); it != params.end(); ++it)
    q->paramByName(it.key()).setValue(it.value());
  q->open();
  return q;
}

}  // namespace

struct TF_ExportacaoProdutosExpedidos::Lado {
  TEdit *pedido, *item;
  TLabel *cliente, *descricao;
  TDBGrid* grid;
  zorda::data::Query& lista;
  QString& link;
  double& seqItem;
  double& antigo;
};

TF_ExportacaoProdutosExpedidos::Lado TF_ExportacaoProdutosExpedidos::lado(bool origem) {
  if (origem)
    return {nedtPedOrigem, Edt_ItemOrigem, lblPedidoOrigem, lblItemOrigem, grdOrigem, Q_Origem, link_PedidoOrigem,
            nSeqItemPedidoOrigem, pedidoOrigemAntigo};
  return {nedtPedDestino, Edt_ItemDestino, lblPedidoDestino, lblItemDestino, grdDestino, Q_Destino, link_PedidoDestino,
          nSeqItemPedidoDestino, pedidoDestinoAntigo};
}

TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_ExportacaoProdutosExpedidos")) {
  setCaption(texto("Exportação de Produtos Expedidos"));
  setWindowState(TWindowState::wsMaximized);
  auto* layout = new QHBoxLayout(ClientArea);
  auto numerico = [this](QWidget* parent, const QString& name) {
    auto* e = new TEdit(this, parent, name);
    e->setText(QStringLiteral("0"));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,15}")), e));
    return e;
  };
  auto montaLado = [&](bool origem) {
    const QString s = origem ? QStringLiteral("Origem") : QStringLiteral("Destino");
    auto* g = new TGroupBox(this, ClientArea, QStringLiteral("Group") + s, QStringLiteral(" %1 ").arg(s));
    auto* v = new QVBoxLayout(g);
    // Every control is created after the widget that holds it, so the owner frees children first.
    auto* pnl = new TPanel(this, g, QStringLiteral("pnl") + s);
    auto* pl = new QVBoxLayout(pnl);
    auto* l1 = new QHBoxLayout;
    auto* lp = new TLabel(this, pnl, QStringLiteral("lblPed") + s, QStringLiteral("Pedido"));
    TEdit* ped = numerico(pnl, origem ? QStringLiteral("nedtPedOrigem") : QStringLiteral("nedtPedDestino"));
    auto* bp = new TSpeedButton(this, pnl, QStringLiteral("btnPesquisaPed") + s, QStringLiteral("..."));
    auto* cli = new TLabel(this, pnl, QStringLiteral("lblPedido") + s, QStringLiteral("-"));
    l1->addWidget(lp);
    l1->addWidget(ped);
    l1->addWidget(bp);
    l1->addWidget(cli, 1);
    auto* l2 = new QHBoxLayout;
    auto* li = new TLabel(this, pnl, QStringLiteral("lblIt") + s, QStringLiteral("Item"));
    TEdit* item = numerico(pnl, QStringLiteral("Edt_Item") + s);
    auto* bi = new TSpeedButton(this, pnl, QStringLiteral("btnPesquisaItem") + s, QStringLiteral("..."));
    auto* desc = new TLabel(this, pnl, QStringLiteral("lblItem") + s, texto("<Todos>"));
    l2->addWidget(li);
    l2->addWidget(item);
    l2->addWidget(bi);
    l2->addWidget(desc, 1);
    pl->addLayout(l1);
    pl->addLayout(l2);
    v->addWidget(pnl);
    auto* grid = new TDBGrid(this, g, QStringLiteral("grd") + s);
    grid->setDataSource(origem ? &DS_Origem : &DS_Destino);
    grid->setMultiSelect(true);
    grid->setColumns({{QStringLiteral("NUMERO_CAIXA"), texto("Número Caixa"), 100},
                      {QStringLiteral("PRODUTO"), QStringLiteral("Produto"), 260},
                      {QStringLiteral("DATA_PRODUCAO"), texto("Data Produção"), 90},
                      {QStringLiteral("PESO"), QStringLiteral("Peso"), 80, false, true, QStringLiteral("##,###,##0.0")},
                      {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde"), 60},
                      {QStringLiteral("CODIGO_SIF"), QStringLiteral("SIF"), 60},
                      {QStringLiteral("ID_ITEM_PEDIDO_LOTE"), QStringLiteral("Seq Item Lote"), 90}});
    v->addWidget(grid, 1);
    (origem ? nedtPedOrigem : nedtPedDestino) = ped;
    (origem ? Edt_ItemOrigem : Edt_ItemDestino) = item;
    (origem ? lblPedidoOrigem : lblPedidoDestino) = cli;
    (origem ? lblItemOrigem : lblItemDestino) = desc;
    (origem ? btnPesquisaPedOrigem : btnPesquisaPedDestino) = bp;
    (origem ? btnPesquisaItemOrigem : btnPesquisaItemDestino) = bi;
    (origem ? grdOrigem : grdDestino) = grid;
    (origem ? pnlOrigem : pnlDestino) = pnl;
    (origem ? GroupOrigem : GroupDestino) = g;
    return g;
  };
  layout->addWidget(montaLado(true), 1);
  pnlBotoes = new TPanel(this, ClientArea, QStringLiteral("pnlBotoes"));
  auto* bl = new QVBoxLayout(pnlBotoes);
  auto botao = [&](const char* name, const char* caption, const char* hint) {
    auto* b = new TButton(this, pnlBotoes, QString::fromLatin1(name), QString::fromLatin1(caption));
    b->setHint(texto(hint));
    b->setEnabled(false);
    bl->addWidget(b);
    return b;
  };
  bl->addStretch();
  btnOrigemDestino = botao("btnOrigemDestino", ">", "Insere o registro selecionado");
  btnOrigemDestinoTodos = botao("btnOrigemDestinoTodos", ">>", "Insere todos registros");
  btnDestinoOrigem = botao("btnDestinoOrigem", "<", "Retorna o registro selecionado");
  btnDestinoOrigemTodos = botao("btnDestinoOrigemTodos", "<<", "Retorna todos registros");
  bl->addStretch();
  layout->addWidget(pnlBotoes);
  layout->addWidget(montaLado(false), 1);

  for (zorda::data::Query* q : {&Q_Origem, &Q_Destino}) {
    q->setConnection(&DataModule_Library->Database1);
    q->afterOpen = [this](zorda::data::DataSet&) { AtualizaBotoes(); };
    q->afterScroll = [this](zorda::data::DataSet&) { AtualizaBotoes(); };
    q->afterClose = [this](zorda::data::DataSet&) { AtualizaBotoes(); };
  }
  nedtPedOrigem->OnExit = [this](TComponent* s) { nedtPedOrigemExit(s); };
  nedtPedDestino->OnExit = [this](TComponent* s) { nedtPedDestinoExit(s); };
  Edt_ItemOrigem->OnExit = [this](TComponent* s) { Edt_ItemOrigemExit(s); };
  Edt_ItemDestino->OnExit = [this](TComponent* s) { Edt_ItemDestinoExit(s); };
  auto f3 = [](std::function<void()> f) {
    return [f](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3)
        f();
    };
  };
  nedtPedOrigem->OnKeyDown = f3([this] { PesquisaPedidoOrigem(); });
  nedtPedDestino->OnKeyDown = f3([this] { PesquisaPedidoDestino(); });
  Edt_ItemOrigem->OnKeyDown = f3([this] { PesquisaItemOrigem(); });
  Edt_ItemDestino->OnKeyDown = f3([this] { PesquisaItemDestino(); });
  btnPesquisaPedOrigem->OnClick = [this](TComponent*) { PesquisaPedidoOrigem(); };
  btnPesquisaPedDestino->OnClick = [this](TComponent*) { PesquisaPedidoDestino(); };
  btnPesquisaItemOrigem->OnClick = [this](TComponent*) { PesquisaItemOrigem(); };
  btnPesquisaItemDestino->OnClick = [this](TComponent*) { PesquisaItemDestino(); };
  btnOrigemDestino->OnClick = [this](TComponent* s) { btnOrigemDestinoClick(s); };
  btnOrigemDestinoTodos->OnClick = [this](TComponent* s) { btnOrigemDestinoTodosClick(s); };
  btnDestinoOrigem->OnClick = [this](TComponent* s) { btnDestinoOrigemClick(s); };
  btnDestinoOrigemTodos->OnClick = [this](TComponent* s) { btnDestinoOrigemTodosClick(s); };
}

TF_ExportacaoProdutosExpedidos::~TF_ExportacaoProdutosExpedidos() {
  // The lists outlive the buttons their events enable.
  for (zorda::data::Query* q : {&Q_Origem, &Q_Destino})
    q->afterOpen = q->afterScroll = q->afterClose = nullptr;
  destroyComponents();
  if (F_ExportacaoProdutosExpedidos == this)
    F_ExportacaoProdutosExpedidos = nullptr;
}

double TF_ExportacaoProdutosExpedidos::numero(TEdit* e) const { return e->text().trimmed().toDouble(); }

void TF_ExportacaoProdutosExpedidos::erro(const QString& mensagem, QWidget* foco) {
  MessageDlg(mensagem, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  if (foco && isVisible())
    foco->setFocus();
  zorda::data::abortSilently();
}

void TF_ExportacaoProdutosExpedidos::AtualizaBotoes() {
  const bool origem = Q_Origem.isActive(), destino = Q_Destino.isActive();
  btnOrigemDestino->setEnabled(origem && !Q_Origem.isEmpty() && destino);
  btnOrigemDestinoTodos->setEnabled(origem && !Q_Origem.isEmpty() && destino);
  btnDestinoOrigem->setEnabled(destino && !Q_Destino.isEmpty() && origem);
  btnDestinoOrigemTodos->setEnabled(destino && !Q_Destino.isEmpty() && origem);
}

// ---- order and item exits ------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::pedidoExit(bool origem) {
  Lado l = lado(origem);
  const double pedido = numero(l.pedido);
  // Another number: the side's boxes are no longer those of the order typed, 0 included.
  if (pedido != l.antigo)
    l.lista.close();
  if (pedido == 0) {
    l.cliente->setText(QStringLiteral("-"));
  } else if (pedido != l.antigo) {
    // Origin: billed orders only in a cancellation; destination: neither billed nor cancelled.
    const char* filtro = origem ? (executandoCancelamentoNFe ? "" : " AND NVL(P.SITUACAO, ' ') <> 'F'")
                                : " AND NVL(P.SITUACAO, ' ') NOT IN ('F', 'C')";
    const QString sql = QStringLiteral(
                            "SELECT C.RAZAO_SOCIAL FROM ZORDA_VEN.PEDIDO{L} P LEFT JOIN ZORDA_FIN.CLIENTE{L} C"
                            " ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO") +
                        QString::fromLatin1(filtro);
    QString onde = kLocal;
    auto q = consulta(naBase(sql.toUtf8().constData(), kLocal), {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    if (q->isEmpty()) {
      onde = kRemoto;
      q = consulta(naBase(sql.toUtf8().constData(), kRemoto), {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
    }
    if (q->isEmpty()) {
      l.cliente->setText(QString());
      erro(origem ? texto("Pedido Inexistente ou já Faturado!") : texto("Pedido Inexistente, Cancelado ou já Faturado!"), l.pedido);
    }
    l.cliente->setText(q->field(0).asString());
    l.link = onde;
    l.antigo = pedido;
  }
  if (!origem && numero(nedtPedDestino) == numero(nedtPedOrigem))
    erro(texto("Pedido de Origem e Destino iguais, verifique!"), nedtPedDestino);
}

void TF_ExportacaoProdutosExpedidos::nedtPedOrigemExit(TComponent*) { pedidoExit(true); }
void TF_ExportacaoProdutosExpedidos::nedtPedDestinoExit(TComponent*) { pedidoExit(false); }

bool TF_ExportacaoProdutosExpedidos::composicaoOuSimilar(double pedido, const QString& link, bool avisa) {
  auto composto = consulta(naBase(kComposto, link), {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
  const bool temComposto = !composto->isEmpty() && composto->field(0).asFloat() == 1;
  if (temComposto && avisa) {
    lblItemOrigem->setText(QString());
    erro(texto("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"), Edt_ItemOrigem);
  }
  auto similar = consulta(naBase(kSimilar, link), {{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}});
  const bool temSimilar = similar->field(0).asFloat() > 0;
  if (temSimilar && avisa) {
    lblItemOrigem->setText(QString());
    erro(texto("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"), Edt_ItemOrigem);
  }
  return temComposto || temSimilar;
}

void TF_ExportacaoProdutosExpedidos::abreLista(bool origem, const QString& link, double codigoProduto) {
  Lado l = lado(origem);
  l.lista.close();
  l.lista.sql().setText(naBase(kCaixas, link).replace(QStringLiteral("{TIPO}"), link));
  l.lista.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(numero(l.pedido));
  l.lista.paramByName(QStringLiteral("CODIGO_PRODUTO")).setValue(codigoProduto);
  l.lista.open();
}

void TF_ExportacaoProdutosExpedidos::itemExit(bool origem) {
  Lado l = lado(origem);
  const double pedido = numero(l.pedido);
  if (pedido == 0)
    return;
  const double codigo = numero(l.item);
  // The destination's outer join: an order without items still answers a row.
  const QString sql = origem ? QStringLiteral(
                                   "SELECT P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO{L} I"
                                   " JOIN ZORDA_VEN.PRODUTO{L} P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                   " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO = 0 OR P.CODIGO_PRODUTO = :CODIGO)"
                                   " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")
                             : QStringLiteral(
                                   "SELECT P.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.PEDIDO{L} PD"
                                   " LEFT JOIN ZORDA_VEN.ITEM_PEDIDO{L} I ON I.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO"
                                   " LEFT JOIN ZORDA_VEN.PRODUTO{L} P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                   " WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND (:CODIGO = 0 OR P.CODIGO_PRODUTO = :CODIGO)"
                                   " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO");
  const QVariantHash params{{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}, {QStringLiteral("CODIGO"), codigo}};
  // The items are looked for first in the database where the order's exit found the order: the boxes
  // listed must be those the move statement of the side's link reaches. A billed order here whose
  // copy behind the link is still open (a delivery shipped by the other plant) has items on both sides;
  // looking here first would list this side's boxes and move the other side's rows of the same ids.
  QString onde = l.link == kRemoto ? kRemoto : kLocal;
  auto q = consulta(naBase(sql.toUtf8().constData(), onde), params);
  if (q->isEmpty()) {
    onde = onde == kRemoto ? kLocal : kRemoto;
    q = consulta(naBase(sql.toUtf8().constData(), onde), params);
    if (q->isEmpty()) {
      l.descricao->setText(QString());
      erro(texto("Item Pedido inexistente!"), l.item);
    }
  }
  if (codigo != 0) {
    l.descricao->setText(q->field(0).asString());
    l.seqItem = q->field(1).asFloat();
  } else {
    if (origem)
      composicaoOuSimilar(pedido, onde, true);
    l.descricao->setText(texto("<Todos>"));
    l.seqItem = 0;
  }
  // The side's boxes are listed, and moved, where its items were found: an order whose number both
  // databases hold may have its items of this product only on the other side.
  l.link = onde;
  abreLista(origem, onde, codigo);
  if (origem && isVisible() && nedtPedDestino->isEnabled())
    nedtPedDestino->setFocus();
}

void TF_ExportacaoProdutosExpedidos::Edt_ItemOrigemExit(TComponent*) { itemExit(true); }
void TF_ExportacaoProdutosExpedidos::Edt_ItemDestinoExit(TComponent*) { itemExit(false); }

// ---- lookups ---------------------------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::PesquisaPedidoOrigem() {
  if (isVisible())
    nedtPedOrigem->setFocus();
  const QString sql = QStringLiteral(
                          "SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.NUMERO_PEDIDO \"Nr. Pedido\", P.DATA_EMISSAO \"Data Emissão\","
                          " C.RAZAO_SOCIAL \"Cliente\" FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE") +
                      (executandoCancelamentoNFe ? QString() : QStringLiteral(" WHERE NVL(P.SITUACAO, ' ') <> 'F'"));
  const QVariant r = F_PesquisaGlobal2->Open(sql, 1, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  nedtPedOrigem->setText(QString::number(r.toDouble(), 'f', 0));
  nedtPedOrigemExit(nedtPedOrigem);
}

void TF_ExportacaoProdutosExpedidos::PesquisaPedidoDestino() {
  if (isVisible())
    nedtPedDestino->setFocus();
  const QVariant r = F_PesquisaGlobal2->Open(
      texto("SELECT P.SEQUENCIAL_PEDIDO \"Pedido\", P.DATA_EMISSAO \"Data Emissão\", C.RAZAO_SOCIAL \"Cliente\""
            " FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
            " WHERE NVL(P.SITUACAO, ' ') <> 'F'"),
      1, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  nedtPedDestino->setText(QString::number(r.toDouble(), 'f', 0));
  nedtPedDestinoExit(nedtPedDestino);
}

namespace {
// The products of an order's items, for the item lookups; the order number is bound, not written.
QVariant pesquisaItem(double pedido) {
  const ValoresPesquisa valores{{QStringLiteral("SEQUENCIAL_PEDIDO"), pedido}};
  return F_PesquisaGlobal2->Open(texto("SELECT DISTINCT P.CODIGO_PRODUTO \"Produto\", P.DESCRICAO \"Descrição\""
                                       " FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                       " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
                                 valores, 1, 2, 1, pgWordSearch);
}
}  // namespace

void TF_ExportacaoProdutosExpedidos::PesquisaItemOrigem() {
  if (isVisible())
    Edt_ItemOrigem->setFocus();
  const QVariant r = pesquisaItem(numero(nedtPedOrigem));
  if (r.isNull() || !r.isValid())
    return;
  Edt_ItemOrigem->setText(QString::number(r.toDouble(), 'f', 0));
  Edt_ItemOrigemExit(Edt_ItemOrigem);
}

void TF_ExportacaoProdutosExpedidos::PesquisaItemDestino() {
  if (isVisible())
    Edt_ItemDestino->setFocus();
  const QVariant r = pesquisaItem(numero(nedtPedDestino));
  if (r.isNull() || !r.isValid())
    return;
  Edt_ItemDestino->setText(QString::number(r.toDouble(), 'f', 0));
  Edt_ItemDestinoExit(Edt_ItemDestino);
}

// ---- arrows ------------------------------------------------------------------------------------------

namespace {
bool confirma(const char* pergunta) {
  return MessageBox(QString::fromUtf8(pergunta), texto(".:: Confirmação ::."), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
constexpr const char* kConfirmaSelecionadas =
    "Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?";
constexpr const char* kConfirmaTodas =
    "Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?";
}  // namespace

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoClick(TComponent*) {
  if (!confirma(kConfirmaSelecionadas))
    return;
  nTodos = 0;
  Transferir(grdOrigem, Q_Origem, false, link_PedidoOrigem, link_PedidoDestino, nSeqItemPedidoDestino, numero(nedtPedDestino),
             numero(nedtPedOrigem));
}

void TF_ExportacaoProdutosExpedidos::btnOrigemDestinoTodosClick(TComponent*) {
  if (!executandoCancelamentoNFe && !confirma(kConfirmaTodas))
    return;
  nTodos = 1;
  Transferir(grdOrigem, Q_Origem, true, link_PedidoOrigem, link_PedidoDestino, nSeqItemPedidoDestino, numero(nedtPedDestino),
             numero(nedtPedOrigem));
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemClick(TComponent*) {
  if (!confirma(kConfirmaSelecionadas))
    return;
  nTodos = 0;
  Transferir(grdDestino, Q_Destino, false, link_PedidoDestino, link_PedidoOrigem, nSeqItemPedidoOrigem, numero(nedtPedOrigem),
             numero(nedtPedDestino));
}

void TF_ExportacaoProdutosExpedidos::btnDestinoOrigemTodosClick(TComponent*) {
  if (!executandoCancelamentoNFe && !confirma(kConfirmaTodas))
    return;
  nTodos = 2;
  Transferir(grdDestino, Q_Destino, true, link_PedidoDestino, link_PedidoOrigem, nSeqItemPedidoOrigem, numero(nedtPedOrigem),
             numero(nedtPedDestino));
}

void TF_ExportacaoProdutosExpedidos::reabreListas() {
  for (zorda::data::Query* q : {&Q_Origem, &Q_Destino})
    if (q->isActive()) {
      q->close();
      q->open();
    }
}

void TF_ExportacaoProdutosExpedidos::liberaListas(TDBGrid* grid, zorda::data::Query& origem) {
  // Both lists are reopened while the source's display is still frozen, so its grid redraws once, from
  // the list as it now is; the selection goes with the rows it named.
  try {
    reabreListas();
  } catch (...) {
    if (origem.controlsDisabled())
      origem.enableControls();
    grid->ClearSelection();
    throw;
  }
  if (origem.controlsDisabled())
    origem.enableControls();
  grid->ClearSelection();
}

void TF_ExportacaoProdutosExpedidos::Transferir(TDBGrid* grid, zorda::data::Query& origem, bool todos, const QString& linkOrigem,
                                                const QString& linkDestino, double itemDestino, double pedidoDestino,
                                                double pedidoOrigem) {
  LimpaClausulaIn(1);
  LimpaClausulaIn(2);
  if (!origem.isActive() || origem.isEmpty()) {
    if (vDesfazerTransferenciaPedido)
      return;
    erro(texto("Nenhum Registro encontrado para transferir !"), nullptr);
  }
  if (numero(Edt_ItemOrigem) != 0 && numero(Edt_ItemDestino) == 0)
    erro(texto("Selecione o item de destino!"), nullptr);
  if (todos)
    grid->SelectAll();
  if (grid->SelectedRowCount() == 0)
    erro(texto("Selecione a(s) etiqueta(s) mantendo a tecla CTRL pressionada e clicando na linha desejada !"), nullptr);
  if (pedidoOrigem == 0)
    erro(texto("É necessário selecionar o pedido onde se encontram as etiquetas !"), nullptr);
  if (pedidoDestino == 0)
    erro(texto("É necessário selecionar o pedido para onde serão movidas as etiquetas !"), nullptr);
  if (!executandoDevolucao && !executandoCancelamentoNFe) {
    auto f = consulta(QStringLiteral("SELECT SITUACAO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), {{QStringLiteral("P"), pedidoOrigem}});
    if (!f->isEmpty() && f->field(0).asString() == QLatin1String("F"))
      erro(texto("Não é permitido exportar caixas de Pedidos já Faturados!"), nullptr);
  }

  // The selected boxes, read before anything moves.
  struct Caixa {
    QVariant id, itemOrigem, numeroCaixa, produtoExpedido;
    QString produto;
  };
  std::vector<Caixa> caixas;
  // The source list's display stays frozen from the reading of the boxes until both lists are open
  // again: its grid is told once, of the list as it is after the transfer.
  origem.disableControls();
  try {
    zorda::data::Field *id = &origem.fieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE")),
                       *item = &origem.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")),
                       *numeroCaixa = &origem.fieldByName(QStringLiteral("NUMERO_CAIXA")),
                       *expedido = &origem.fieldByName(QStringLiteral("PRODUTO_EXPEDIDO")),
                       *produto = &origem.fieldByName(QStringLiteral("PRODUTO"));
    caixas.reserve(std::size_t(grid->SelectedRowCount()));
    grid->forEachSelected([&] { caixas.push_back({id->value(), item->value(), numeroCaixa->value(), expedido->value(), produto->asString()}); });
  } catch (...) {
    origem.enableControls();
    throw;
  }

  zorda::data::Connection& db = DataModule_Library->Database1;
  // Our own transaction when none is open; inside the caller's (the return wizard, the cancellation)
  // a savepoint, and the caller decides.
  const bool propria = !db.inTransaction();
  try {
    if (propria)
      db.startTransaction();
    else
      db.execute(QStringLiteral("SAVEPOINT TRANSF_EXPEDICAO"));
  } catch (...) {
    origem.enableControls();
    throw;
  }
  try {
    const QString movimento = blocoMovimento(linkOrigem, linkDestino);
    const QString finder = naBase(kItemDestino, linkDestino);
    auto geraConsistencia = consulta(QStringLiteral("SELECT NVL(C.GERA_CONSISTENCIA_ENTRADA, 0) FROM ZORDA_VEN.PEDIDO P"
                                                    " JOIN ZORDA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                                                    " WHERE P.SEQUENCIAL_PEDIDO = :P"),
                                     {{QStringLiteral("P"), pedidoOrigem}});
    const bool limpaConsistencia = !geraConsistencia->isEmpty() && geraConsistencia->field(0).asFloat() == 1;
    QString relatorio, ultimoDeixado;
    bool algumMovido = false, algumDeixado = false;
    std::vector<const Caixa*> movidas;
    // Prepared once for the whole run, their parameters found once; the order and the receiving
    // item are the same for every box.
    auto destino = novaQuery(finder);
    auto move = novaQuery(movimento);
    destino->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedidoDestino);
    destino->paramByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).setValue(itemDestino);
    zorda::data::Param& produtoExpedido = destino->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO_EXPEDIDO"));
    zorda::data::Param& caixaMovida = move->paramByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE"));
    zorda::data::Param& itemRecebe = move->paramByName(QStringLiteral("SEQ_ITEM_PEDIDO_DESTINO"));
    for (const Caixa& c : caixas) {
      destino->close();
      produtoExpedido.setValue(c.produtoExpedido);
      destino->open();
      if (destino->isEmpty()) {
        algumDeixado = true;
        if (c.produto != ultimoDeixado)
          relatorio += QLatin1Char('\r') + c.produto;
        ultimoDeixado = c.produto;
      } else {
        const QVariant recebe = destino->field(0).value();
        caixaMovida.setValue(c.id);
        itemRecebe.setValue(recebe);
        move->execSql();
        InsereClausulaIn(1, c.itemOrigem);
        InsereClausulaIn(2, recebe);
        algumMovido = true;
        movidas.push_back(&c);
      }
      if (limpaConsistencia)
        db.execute(QStringLiteral("DELETE FROM ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO WHERE NUMERO_CAIXA = :C AND SEQUENCIAL_PEDIDO = :P"),
                   {{QStringLiteral("C"), c.numeroCaixa}, {QStringLiteral("P"), pedidoOrigem}});
    }
    if (algumMovido) {
      const bool atualizaOrigem = linkOrigem == kLocal && !executandoDevolucao && !executandoCancelamentoNFe;
      const QString d = linkDestino == kRemoto ? QStringLiteral("@MASTER") : QString();
      db.execute(QStringLiteral("BEGIN\n%1"
                                "  FOR R IN (SELECT DISTINCT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2) LOOP\n"
                                "    UPDATE ZORDA_VEN.ITEM_PEDIDO%2 SET EXPEDIDO = 1 WHERE SEQUENCIAL_ITEM_PEDIDO = R.NUMERO;\n"
                                "    ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO%2(R.NUMERO);\n"
                                "  END LOOP;\n"
                                "END;")
                     .arg(atualizaOrigem ? QStringLiteral("  FOR R IN (SELECT DISTINCT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1) LOOP\n"
                                                          "    ZORDA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO(R.NUMERO);\n"
                                                          "  END LOOP;\n")
                                         : QString(),
                          d));
    }
    // One record per moved box and pair of orders: moving it back deletes the record. Boxes left
    // behind do not cost the moved ones their records: without them the move (its user and time) would
    // leave no trace, and moving the boxes back would write reverse records for it.
    const QDateTime agora = QDateTime::currentDateTime();
    auto primeiro = novaQuery(QStringLiteral("SELECT ID_CONTROLE_ETIQUETA, SEQUENCIAL_PEDIDO_ORIGEM, SEQUENCIAL_PEDIDO_DESTINO"
                                             " FROM ZORDA_VEN.CONTROLE_ETIQUETA WHERE NUMERO_CAIXA = :C ORDER BY ID_CONTROLE_ETIQUETA"));
    auto grava = novaQuery(QStringLiteral("INSERT INTO ZORDA_VEN.CONTROLE_ETIQUETA (ID_CONTROLE_ETIQUETA, NUMERO_CAIXA, SEQUENCIAL_PEDIDO_ORIGEM,"
                                          " SEQUENCIAL_PEDIDO_DESTINO, DATA_TRANSFERENCIA, USUARIO_TRANSFERENCIA)"
                                          " VALUES (ZORDA_VEN.SQ_CONTROLE_ETIQUETA.NEXTVAL, :C, :O, :D, :DATA, USER)"));
    zorda::data::Param& caixaLida = primeiro->paramByName(QStringLiteral("C"));
    zorda::data::Param& caixaGravada = grava->paramByName(QStringLiteral("C"));
    grava->paramByName(QStringLiteral("O")).setValue(pedidoOrigem);
    grava->paramByName(QStringLiteral("D")).setValue(pedidoDestino);
    grava->paramByName(QStringLiteral("DATA")).setValue(agora);
    for (const Caixa* c : movidas) {
      primeiro->close();
      caixaLida.setValue(c->numeroCaixa);
      primeiro->open();
      if (!primeiro->isEmpty()) {
        const double o = primeiro->field(1).asFloat(), d = primeiro->field(2).asFloat();
        if ((o == pedidoOrigem && d == pedidoDestino) || (o == pedidoDestino && d == pedidoOrigem)) {
          db.execute(QStringLiteral("DELETE FROM ZORDA_VEN.CONTROLE_ETIQUETA WHERE ID_CONTROLE_ETIQUETA = :ID"),
                     {{QStringLiteral("ID"), primeiro->field(0).value()}});
          continue;
        }
      }
      caixaGravada.setValue(c->numeroCaixa);
      grava->execSql();
    }
    if (propria)
      db.commit();
    liberaListas(grid, origem);
    if (algumDeixado)
      MessageDlg(texto("Os seguintes produtos não estão cadastrados no pedido destino e não puderam ser transferidos.") + relatorio,
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  } catch (...) {
    if (propria) {
      if (db.inTransaction())
        db.rollback();
    } else {
      db.execute(QStringLiteral("ROLLBACK TO SAVEPOINT TRANSF_EXPEDICAO"));
    }
    liberaListas(grid, origem);
    throw;
  }
}

// ---- show, entry points, close -------------------------------------------------------------------

void TF_ExportacaoProdutosExpedidos::logicaExibicao(bool exibindo) {
  for (TButton* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
    b->setEnabled(false);
  if (numero(nedtPedOrigem) != 0) {
    nedtPedOrigemExit(nedtPedOrigem);
    nedtPedOrigem->setEnabled(false);
  }
  if (numero(nedtPedDestino) != 0) {
    nedtPedDestinoExit(nedtPedDestino);
    nedtPedDestino->setEnabled(false);
  }
  if (!exibindo || !executandoCancelamentoNFe || vDesfazerTransferenciaPedido)
    return;
  if (!vSimilarComposicao) {
    Edt_ItemOrigem->setEnabled(true);
    Edt_ItemOrigem->setText(QStringLiteral("0"));
    Edt_ItemOrigemExit(Edt_ItemOrigem);
    Edt_ItemDestino->setText(QStringLiteral("0"));
    Edt_ItemDestinoExit(Edt_ItemDestino);
    if (Q_Origem.isActive() && !Q_Origem.isEmpty())
      btnOrigemDestinoTodosClick(btnOrigemDestinoTodos);
  }
  const bool manual = vSimilarComposicao;
  for (QWidget* w : std::initializer_list<QWidget*>{nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino, pnlOrigem,
                                                     pnlDestino, pnlBotoes, btnDestinoOrigemTodos, btnDestinoOrigem,
                                                     btnOrigemDestinoTodos, btnPesquisaItemOrigem, btnPesquisaItemDestino})
    w->setEnabled(manual);
  btnPesquisaPedOrigem->setEnabled(false);
  btnPesquisaPedDestino->setEnabled(false);
}

void TF_ExportacaoProdutosExpedidos::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  logicaExibicao(true);
}

void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0)
    return;
  executandoCancelamentoNFe = true;
  nedtPedOrigem->setText(QString::number(AOrigem, 'f', 0));
  nedtPedDestino->setText(QString::number(ADestino, 'f', 0));
  Edt_ItemOrigem->setText(QStringLiteral("0"));
  Edt_ItemDestino->setText(QStringLiteral("0"));
  vSimilarComposicao = composicaoOuSimilar(AOrigem, kLocal, false);
  if (!vDesfazerTransferenciaPedido)
    ShowModal();
}

bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) {
  if (AOrigem == 0 || ADestino == 0)
    return true;
  vDesfazerTransferenciaPedido = true;
  executandoCancelamentoNFe = true;
  vSimilarComposicao = false;
  SetarPedidoOrigemDestino(AOrigem, ADestino);
  pedidoOrigemAntigo = pedidoDestinoAntigo = 0;
  for (TEdit* e : {nedtPedOrigem, nedtPedDestino, Edt_ItemOrigem, Edt_ItemDestino})
    e->setEnabled(true);
  nedtPedOrigem->setText(QString::number(AOrigem, 'f', 0));
  nedtPedDestino->setText(QString::number(ADestino, 'f', 0));
  Edt_ItemOrigem->setText(QStringLiteral("0"));
  Edt_ItemDestino->setText(QStringLiteral("0"));
  logicaExibicao(false);
  if (vSimilarComposicao) {
    auto resto = consulta(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE L JOIN ZORDA_VEN.ITEM_PEDIDO I"
                                         " ON I.SEQUENCIAL_ITEM_PEDIDO = L.SEQUENCIAL_ITEM_PEDIDO WHERE I.SEQUENCIAL_PEDIDO = :P"),
                          {{QStringLiteral("P"), ADestino}});
    if (resto->field(0).asFloat() > 0) {
      MessageDlg(texto("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição pra serem transferidos "
                       "para o Pedido de Destino! Por favor, clique novamente em \"Transferência Expedição\" de todos os "
                       "Pedidos de Destino"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return false;
    }
    return true;
  }
  Edt_ItemOrigemExit(Edt_ItemOrigem);
  Edt_ItemDestinoExit(Edt_ItemDestino);
  btnDestinoOrigemTodosClick(btnDestinoOrigemTodos);
  return true;
}

void TF_ExportacaoProdutosExpedidos::FormClose(TComponent* Sender, TCloseAction& Action) {
  vFinalizadaTransferencia = false;
  const double origem = numero(nedtPedOrigem);
  if (executandoCancelamentoNFe && origem > 0) {
    if (vSimilarComposicao) {
      auto produtos = consulta(QStringLiteral("SELECT P.CODIGO_PRODUTO FROM ZORDA_VEN.ITEM_PEDIDO I JOIN ZORDA_VEN.PRODUTO P"
                                              " ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO WHERE I.SEQUENCIAL_PEDIDO = :P"),
                               {{QStringLiteral("P"), origem}});
      bool resultado = !produtos->isEmpty();
      for (produtos->first(); !produtos->eof() && resultado; produtos->next()) {
        Edt_ItemOrigem->setText(QString::number(produtos->field(0).asFloat(), 'f', 0));
        Edt_ItemOrigemExit(Edt_ItemOrigem);
        resultado = Q_Origem.isEmpty();
      }
      vFinalizadaTransferencia = resultado;
    } else {
      abreLista(true, link_PedidoOrigem.isEmpty() ? kLocal : link_PedidoOrigem, 0);
      vFinalizadaTransferencia = Q_Origem.isEmpty();
    }
  }
  TF_Single_Form::FormClose(Sender, Action);
}

namespace {

// As a user opens it: the two demo orders typed and left, each with all its items, so both box lists
// show (a box order here and an open order taking its products); any order behind the demo's link
// (30921, the branch plant's copy of a returned delivery) is typed the same way.
const zorda::ui::ScreenRegistration registro(
    {QStringLiteral("TF_ExportacaoProdutosExpedidos"),
     {QStringLiteral("SEQUENCIAL_PEDIDO_ORIGEM"), QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO")},
     {QStringLiteral("30922"), QStringLiteral("30923")},
     [](const QStringList& k) {
       auto* f = zorda::ui::create<TF_ExportacaoProdutosExpedidos>(TApplication::current());
       F_ExportacaoProdutosExpedidos = f;
       f->nedtPedOrigem->setText(QString::number(zorda::ui::screenKeyNumber(k[0]), 'f', 0));
       f->nedtPedOrigemExit(f->nedtPedOrigem);
       f->Edt_ItemOrigemExit(f->Edt_ItemOrigem);
       f->nedtPedDestino->setText(QString::number(zorda::ui::screenKeyNumber(k[1]), 'f', 0));
       f->nedtPedDestinoExit(f->nedtPedDestino);
       f->Edt_ItemDestinoExit(f->Edt_ItemDestino);
       zorda::ui::showModalAndFree(f);
     }});

}  // namespace

}  // namespace zorda::sales::returns
