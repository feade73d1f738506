#include "sales/orders/U_Adiciona_Pedido_Romaneio_Carregamento.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "sales/orders/U_DigitacaoPedido.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;

namespace {
QString texto(const char* s) { return QString::fromUtf8(s); }

// The grid's columns in the given order of their titles (a title the grid shows twice is taken in
// turn); "Frete" shows CIF or FOB rather than the modality's code.
void reordena(zorda::ui::TDBGrid& g, std::initializer_list<const char*> titulos) {
  std::vector<TColumn> antes = g.Columns, depois;
  for (const char* t : titulos)
    for (auto it = antes.begin(); it != antes.end(); ++it)
      if (it->Title == texto(t)) {
        depois.push_back(*it);
        if (depois.back().Title == QStringLiteral("Frete"))
          depois.back().FieldName = QStringLiteral("FRETE");
        antes.erase(it);
        break;
      }
  g.setColumns(std::move(depois));
}
}  // namespace

TF_AdicionaPedidoRomaneioCarregamento::TF_AdicionaPedidoRomaneioCarregamento(TComponent* owner) : TF_AdicionaPedidoRomaneio(owner) {
  setCaption(QStringLiteral("-"));
  vFiltro_digitacao_pedido = QStringLiteral("R");
  chkMeusPedidos->setVisible(false);
  reordena(*DBGrid1, {"Pedido", "Entrega", "Emissão", "Valor", "Código", "Nome Fantasia Cliente", "Local de Entrega", "Frete", "CEP",
                      "Cidade", "UF", "Bairro", "Previsão Embarque", "Peso Pedido"});
  reordena(*DBGrid2, {"Ord.", "Pedido", "Emissão", "Valor", "Código", "Nome Fantasia Cliente", "Local de Entrega", "Frete", "Cidade",
                      "UF", "Bairro", "Previsão Embarque", "Peso Pedido"});
  b_Remove->setEnabled(true);
  b_Remove_Todos->setEnabled(true);
  // Here the exit follows the load grid too: an empty load may be left, one with orders may not.
  auto abriu = Q_Pedido_Romaneio.afterOpen;
  Q_Pedido_Romaneio.afterOpen = [this, abriu](zorda::data::DataSet& d) {
    if (abriu)
      abriu(d);
    B_Sair->setEnabled(Q_Pedido_Romaneio.isEmpty());
  };
  Q_PedidosEquipe.sql().setText(sqlPedidosCarregaveis(true, true));
  Q_PedidosRegiao.sql().setText(sqlPedidosCarregaveis(false, true));
  Q_PedidoEquipeFiltroData.sql().setText(sqlPedidosCarregaveis(true, true, true));
  Q_PedidoRegiaoFiltroData.sql().setText(sqlPedidosCarregaveis(false, true, true));
  lbA->setVisible(false);
  Q_Pedidos.beforeOpen = nullptr;
  // Each order's own expedition lots decide whether it may leave the load.
  Q_Pedido_Romaneio.sql().setText(sqlPedidosDoRomaneio(true));
  // Both grids sort by a title click.
  DBGrid2->OnTitleClick = [this](TComponent*, int coluna) {
    HourglassCursor ampulheta;
    if (ordenaPeloTitulo(*DBGrid2, Q_Pedido_Romaneio, coluna))
      abreRomaneio();
  };
}

void TF_AdicionaPedidoRomaneioCarregamento::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  existe_romaneio = false;
  FIsEquipe = vFiltro_digitacao_pedido != QStringLiteral("R");
  FIsRegiao = !FIsEquipe;
  Q_Pedidos.close();
  Q_Pedidos.sql().setText(FIsEquipe ? Q_PedidosEquipe.sql().text() : Q_PedidosRegiao.sql().text());
  FSQLRomaneio = Q_Pedidos.sql().text();
  abrePedidos();
  HabilitaBotaoRomaneio();
  habilitaFiltroData();
  rdgNomeSocialRazaoSocialPropertiesChange(rdgNomeSocialRazaoSocial);
}

void TF_AdicionaPedidoRomaneioCarregamento::abrePedidos() {
  TF_DigitacaoPedido& l = *F_DigitacaoPedido;
  Q_Pedidos.close();
  if (FIsEquipe)
    Q_Pedidos.paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setValue(l.EqpVenda().trimmed());
  else
    Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setAsInteger(l.RegVenda().toInt());
  Q_Pedidos.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(l.empresaSelecionada());
  // The period of the list's date edits.
  Q_Pedidos.paramByName(QStringLiteral("DATA")).setAsDateTime(l.Data->Date().startOfDay());
  Q_Pedidos.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(l.DataFinal->Date().startOfDay());
  Q_Pedidos.open();
}

bool TF_AdicionaPedidoRomaneioCarregamento::regraZudozira(size_t marchantes, size_t outros, bool comCarga, bool todos) {
  if (todos)
    return true;
  if (marchantes > 1 || (marchantes == 1 && outros > 0)) {
    MessageDlg(texto(" É necessário criar um Romaneio para cada Pedido de Representante do tipo Zudozira ! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    return false;
  }
  if (comCarga) {
    abreRomaneio();
    if (!Q_Pedido_Romaneio.isEmpty() && Q_Pedido_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asInteger() > 0 &&
        Q_Pedidos.fieldByName(QStringLiteral("COMPOSICAO")).asString() == QStringLiteral("R")) {
      MessageDlg(texto("O Romaneio já possui um represente Zudozira. Crie um novo Romaneio!! "), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      return false;
    }
  }
  return true;
}

bool TF_AdicionaPedidoRomaneioCarregamento::ValidaObjetoCustoRomaneio(const std::vector<double>& pedidos, double romaneio) {
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 6544*/ P.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.CATEGORIA_PEDIDO C,"
                                    " ZORDA_VEN.ROMANEIO R WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                                    " AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO AND P.SEQUENCIAL_PEDIDO = :PEDIDO"
                                    " AND NVL(C.CODIGO_OBJETO_CUSTO, 0) <> NVL(R.CODIGO_OBJETO_CUSTO, 0)"));
  for (double p : pedidos) {
    q->close();
    q->paramByName(QStringLiteral("ROMANEIO")).setValue(romaneio);
    q->paramByName(QStringLiteral("PEDIDO")).setValue(p);
    q->open();
    if (!q->isEmpty()) {
      MessageDlg(QStringLiteral("A categoria do pedido (") + QString::number(q->field(0).asFloat(), 'f', 0) +
                     texto(") não possui o mesmo objeto de custo do romaneio!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return false;
    }
  }
  return true;
}

bool TF_AdicionaPedidoRomaneioCarregamento::validaInclusao(const std::vector<double>& pedidos) {
  return ValidaObjetoCustoRomaneio(pedidos, sequencial_romaneio.toDouble());
}

void TF_AdicionaPedidoRomaneioCarregamento::tiraDoRomaneio(const std::vector<double>& pedidos) {
  // One bound key per statement.
  auto up = novaQuery(QStringLiteral("update /*PRG# 6544*/ zorda_ven.pedido set sequencial_romaneio = :sequencial_romaneio,"
                                     "ordem_carregamento = 0 where sequencial_pedido = :sequencial_pedido"));
  for (double p : pedidos) {
    up->paramByName(QStringLiteral("sequencial_romaneio")).setDataType(zorda::data::FieldType::Float);
    up->paramByName(QStringLiteral("sequencial_romaneio")).clear();
    up->paramByName(QStringLiteral("sequencial_pedido")).setValue(p);
    up->execSql();
  }
}

QString TF_AdicionaPedidoRomaneioCarregamento::apagaRomaneioVazio() const {
  return QStringLiteral("delete /*PRG# 6544*/ from zorda_ven.romaneio r where not exists (select 1 from zorda_ven.pedido"
                        " where sequencial_romaneio = r.sequencial_romaneio) and usuario_visto = user"
                        "   and not exists (select 1 from zorda_ven.item_romaneio where sequencial_romaneio = r.sequencial_romaneio)"
                        " and r.sequencial_romaneio = :sequencial_romaneio");
}

bool TF_AdicionaPedidoRomaneioCarregamento::removivel() const {
  return Q_Pedido_Romaneio.fieldByName(QStringLiteral("QDTE_EXPEDIDO")).asFloat() == 0;
}

double TF_AdicionaPedidoRomaneioCarregamento::pesoRomaneio() {
  auto q = novaQuery(QStringLiteral("SELECT /*PRG# 6544*/ SUM(NVL(DECODE(ITEM_PEDIDO.TIPO_UNIDADE_MEDIDA, 'P',"
                                    "       ITEM_PEDIDO.QUANTIDADE, PRODUTO.PESO_BRUTO * ITEM_PEDIDO.QUANTIDADE),0)) PESO_BRUTO"
                                    " FROM ZORDA_VEN.PEDIDO, ZORDA_VEN.ITEM_PEDIDO, ZORDA_VEN.PRODUTO"
                                    " WHERE ITEM_PEDIDO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"
                                    " AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_PEDIDO.SEQUENCIAL_PRODUTO"
                                    " AND PEDIDO.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(sequencial_romaneio.toDouble());
  q->open();
  return q->field(0).asFloat();
}

void TF_AdicionaPedidoRomaneioCarregamento::FormClose(TComponent*, TCloseAction& Action) {
  // The load is sent or emptied first; closing over it is refused without a word.
  if (Q_Pedido_Romaneio.isActive() && !Q_Pedido_Romaneio.isEmpty())
    Action = TCloseAction::caNone;
}

}  // namespace zorda::sales::orders
