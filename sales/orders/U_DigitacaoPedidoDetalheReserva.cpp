#include "sales/orders/U_DigitacaoPedidoDetalheReserva.h"

#include "framework/DataModule_Library.h"
#include "sales/orders/U_DigitacaoPedidoDetalheProduto.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

QString caixasDisponiveis() {
  return QStringLiteral(
      "SELECT /*PRG# 271*/ 0 SELECIONADO, L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,"
      " COALESCE(L.DATA_IMPRESSA, L.DATA_ETIQUETA, L.DATA_PRODUCAO) DATA_PRODUCAO, L.DATA_VALIDADE, C.CODIGO_CAMARA, C.ID_CAMARA,"
      " C.DESCRICAO CAMARA_DESCRICAO, E.DESCRICAO ENDERECO_DESCRICAO, L.ID_PALLET, E.ID_ENDERECO_ALMOXARIFADO,"
      " CASE WHEN PR.FORMA_MOVIMENTACAO = 'L' THEN L.QUANTIDADE ELSE 1 END QUANTIDADE_CAIXA"
      " FROM ZORDA_PCP.LOTE_ENTRADA L"
      " JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO"
      " JOIN ZORDA_PCP.PALLET P ON P.ID_PALLET = L.ID_PALLET"
      " JOIN ZORDA_MAT.ENDERECO_ALMOXARIFADO E ON E.ID_ENDERECO_ALMOXARIFADO = NVL(P.ID_ENDERECO_ALMOXARIFADO, L.ID_ENDERECO_ALMOXARIFADO)"
      " JOIN ZORDA_MAT.CAMARA C ON C.ID_CAMARA = E.ID_CAMARA"
      " WHERE L.SEQUENCIAL_PRODUTO = :sequencial_produto AND PR.PRINCIPAL = 1"
      " AND COALESCE(L.DATA_IMPRESSA, L.DATA_ETIQUETA, L.DATA_PRODUCAO) <= SYSDATE - NVL(PR.TEMPO_INCUBACAO, 0) / 24"
      " AND P.SITUACAO IN ('C', 'I') AND C.NAO_DISPONIVEL_VENDA = 0"
      " AND C.ID_CAMARA <> NVL((SELECT PA.ID_CAMARA_SEPARACAO FROM ZORDA_VEN.PARAMETROS PA WHERE PA.CODIGO_EMPRESA = E.CODIGO_EMPRESA), -1)"
      " AND L.EXPEDIDO = 0 AND L.CANCELADO = 0"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.LOTE_SEPARACAO_OCORRENCIA O WHERE O.ID_PALLET = L.ID_PALLET AND O.DATA_ESTORNO IS NULL)"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_RESERVA_PALLET RP WHERE RP.ID_PALLET = L.ID_PALLET)"
      " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_RESERVA_CAIXA RC WHERE RC.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)");
}

TF_DigitacaoPedidoDetalheReserva::TF_DigitacaoPedidoDetalheReserva(TComponent* owner, const QString& name, const QString& sql,
                                                                   const QString& filtro, const QString& chave, const QString& pesquisar)
    : TF_DetailGrid5(owner, name), filtro_(filtro), chave_(chave) {
  // Nothing here is a record of its own: the toolbar keeps only "&Sair".
  B_Novo->setVisible(false);
  B_Grava->setVisible(false);
  auto* l = new QVBoxLayout(ClientArea);
  auto* barra = new QWidget(ClientArea);
  auto* h = new QHBoxLayout(barra);
  edtPesquisa = new TEdit(this, barra, QStringLiteral("edtPesquisa"));
  btnPesquisar = new TSpeedButton(this, barra, QStringLiteral("btnPesquisar"), pesquisar);
  btnSelecionarTodos = new TSpeedButton(this, barra, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
  btnDesmarcarTodos = new TSpeedButton(this, barra, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnReservar = new TSpeedButton(this, barra, QStringLiteral("btnReservar"), QStringLiteral("&Reservar"));
  for (QWidget* w : std::initializer_list<QWidget*>{edtPesquisa, btnPesquisar, btnSelecionarTodos, btnDesmarcarTodos, btnReservar})
    h->addWidget(w);
  cxGridSelecao = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridSelecao"));
  l->addWidget(barra);
  l->addWidget(cxGridSelecao);
  Q_Selecao.setConnection(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
  Q_Selecao.setCachedUpdates(true);
  Q_Selecao.sql().setText(sql);
  sqlSalvo_ = sql;
  cxGridSelecao->setDataSource(&DS_Selecao);
  btnPesquisar->OnClick = [this](TComponent*) { Pesquisar(); };
  edtPesquisa->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
      Key = 0;
      Pesquisar();
    }
  };
  btnSelecionarTodos->OnClick = [this](TComponent*) { MarcaTodos(1); };
  btnDesmarcarTodos->OnClick = [this](TComponent*) { MarcaTodos(0); };
  btnReservar->OnClick = [this](TComponent*) { Reservar(); };
  resize(820, 460);
}

TF_DigitacaoPedidoDetalheProduto& TF_DigitacaoPedidoDetalheReserva::itemDialogo() const {
  auto* d = dynamic_cast<TF_DigitacaoPedidoDetalheProduto*>(Owner());
  if (!d)
    throw Error(QString::fromUtf8("A reserva não pertence a um detalhe de item."));
  return *d;
}

QVariant TF_DigitacaoPedidoDetalheReserva::sequencialItem() const {
  return itemDialogo().MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).value();
}

void TF_DigitacaoPedidoDetalheReserva::FormKeyPress(TComponent*, QChar&) {
  // Enter is no next-control key here: in the search box it searches.
}

void TF_DigitacaoPedidoDetalheReserva::abreSelecao() {
  Q_Selecao.close();
  Q_Selecao.paramByName(QStringLiteral("sequencial_produto")).setValue(itemDialogo().MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
  Q_Selecao.open();
  cxGridSelecao->sortByFields({{QStringLiteral("DATA_PRODUCAO"), TSortOrder::soAscending}, {QStringLiteral("ENDERECO_DESCRICAO"), TSortOrder::soAscending}});
}

void TF_DigitacaoPedidoDetalheReserva::Pesquisar() {
  Q_Selecao.close();
  QString sql = sqlSalvo_;
  const QString texto = edtPesquisa->Text().trimmed();
  // The text is bound, never spliced into the statement.
  if (!texto.isEmpty())
    sql += QStringLiteral(" WHERE %1 LIKE '%' || :texto || '%'").arg(filtro_);
  Q_Selecao.sql().setText(sql);
  if (!texto.isEmpty())
    Q_Selecao.paramByName(QStringLiteral("texto")).setValue(texto);
  abreSelecao();
}

void TF_DigitacaoPedidoDetalheReserva::paraCadaLinha(const std::function<bool()>& f) {
  bool continua = true;
  cxGridSelecao->forEachRow([&] {
    if (continua)
      continua = f();
  });
}

void TF_DigitacaoPedidoDetalheReserva::MarcaTodos(int valor) {
  if (!Q_Selecao.isActive())
    return;
  std::vector<QVariant> chaves;
  paraCadaLinha([&] {
    chaves.push_back(Q_Selecao.fieldByName(chave_).value());
    return true;
  });
  for (const QVariant& c : chaves) {
    if (!Q_Selecao.locate(chave_, c))
      continue;
    Q_Selecao.edit();
    Q_Selecao.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(valor);
    Q_Selecao.post();
  }
}

}  // namespace zorda::sales::orders
