// The load editor's freight: the "Frete" tab (the carrier's price table, the load's freight components
// and weights), the per-order grids "Fretes por Pedido" (manual and automatic), the automatic values
// (AtualizaValoresTela), the buttons by modality and the user's right, calculating the freight through
// ZORDA_VEN.PKG_ROMANEIO, altering it through the freight-value dialog with a second user, closing and
// reopening it, the ICMS retained on interstate orders' freight and the container's freight question.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Frete.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio_Frete_sql.h"
#include "framework/U_ZORDA.h"
#include "framework/services/U_Login_Confirmacao.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLocale>

#include <functional>
#include <utility>
#include <vector>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::novaQuery;
using zorda::framework::RetornaDataServidor;
using zorda::framework::RetornaUsuario;
namespace sqlf = sql_frete_romaneio;

namespace {

// The two backgrounds tell typing apart from display: mostraFrete paints the freight edits white
// when they take typing and button grey when they do not.
const QString kBrancoFrete = QStringLiteral("background-color: white");
const QString kFaceBotao = QStringLiteral("background-color: #f0f0f0");

// A column of a per-order grid takes typing (a tick column: clicks) or not.
void colunaEditavel(TcxGridDBTableView* grade, const char* campo, bool editavel) {
  // The flags are changed in place on the grid's own columns, without setColumns, so this is cheap
  // enough to run on each scroll. A field name the grid lacks changes nothing.
  for (TColumn& c : grade->Columns)
    if (c.FieldName == QLatin1String(campo)) {
      c.ReadOnly = !editavel;
      // A tick column gets no cell editor even when it is open; clearing ReadOnly is what lets it
      // take clicks.
      c.Editable = editavel && !c.CheckBox;
    }
}
// Works on a copy of the columns and hands it back through setColumns only when some column really
// changed, so repeated calls with the same answer leave the grid alone. The copy carries the
// ReadOnly and Editable flags along, so what colunaEditavel set survives.
void colunaVisivel(TcxGridDBTableView* grade, const char* campo, bool visivel) {
  std::vector<TColumn> colunas = grade->Columns;
  bool mudou = false;
  for (TColumn& c : colunas)
    if (c.FieldName == QLatin1String(campo) && c.Visible != visivel) {
      c.Visible = visivel;
      mudou = true;
    }
  if (mudou)
    grade->setColumns(colunas);
}
// Starts from a read-only column and then sets both flags together, since colunaEditavel also
// moves ReadOnly and Editable as a pair. An empty format leaves the column without a mask of its
// own.
TColumn colunaNumero(const char* campo, const char* titulo, int largura, const char* formato, bool editavel) {
  TColumn c = readOnlyColumn(campo, titulo, largura);
  c.DisplayFormat = QString::fromLatin1(formato);
  c.ReadOnly = !editavel;
  c.Editable = editavel;
  return c;
}
// Focus entering and leaving a grid (its cell editors count as inside), handled as the controls'
// OnEnter and OnExit are.
void aoEntrarESair(TcxGridDBTableView* grade, std::function<void()> entra, std::function<void()> sai) {
  // The grid is the connection's context object, so Qt drops the connection when the grid is
  // destroyed and the captured pointer is not used after that.
  QObject::connect(qApp, &QApplication::focusChanged, grade,
                   [grade, entra = std::move(entra), sai = std::move(sai)](QWidget* antes, QWidget* agora) {
                     // A null widget counts as outside. Qt reports one when the application loses
                     // the focus, so switching to another program while in the grid runs the exit
                     // handler, and coming back runs the entry handler. Moving between two cell
                     // editors of the grid runs neither.
                     auto dentro = [grade](QWidget* w) { return w && (w == grade || grade->isAncestorOf(w)); };
                     if (!dentro(antes) && dentro(agora))
                       dispatchEvent(grade, entra);
                     else if (dentro(antes) && !dentro(agora))
                       dispatchEvent(grade, sai);
                   });
}

// Shared by the manual and the automatic grid. Whether it may be clicked is decided elsewhere: the
// automatic grid closes it at once and HabilitaBotoesFrete opens it again.
TColumn colunaRateio() {
  TColumn c{QStringLiteral("RATEIO_FRETE"), QStringLiteral("Rateio Frete"), 80};
  c.CheckBox = true;
  return c;
}

// Shows the refusal and leaves the whole event through Abort. As it does not return, callers use
// it as a guard with no return after it, and the code below may rely on the tested condition.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// The destination price of the load's sector in the carrier's calculation for the company.
const char* const kPrecoDestino = R"(SELECT PI.TIPO_VALOR, PI.VALOR
  FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA TF, ZORDA_VEN.CALCULO_FRETE CF, ZORDA_VEN.PRECO_FRETE_DESTINO_ITEM PI
 WHERE TF.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA
   AND TF.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND CF.ID_CALCULO_FRETE = TF.ID_CALCULO_FRETE
   AND PI.ID_CALCULO_FRETE = CF.ID_CALCULO_FRETE
   AND PI.ID_SETOR_ENTREGA = :ID_SETOR_ENTREGA
 ORDER BY PI.ID_PRECO_FRETE_DESTINO_ITEM)";

// The freight as the load shows it: four places from the decimal the column holds, halves away from zero.
QString valorFrete(double v) { return zorda::data::formatDecimal(ora::Exact::fromNumber(v), QStringLiteral("#,##0.0000")); }

}  // namespace

// Gives the queries their SQL, ties the two editable ones to their update objects, builds the tab
// and the grids and then wires the events. No query is opened here; that waits for mostraFrete,
// when the load and the user are known.
void TF_Faturamento_Detalhe_Romaneio::buildFrete() {
  // The right is the query's single column, which fechaFrete reads by position. A user without a
  // row gives an empty result, which counts as not having the right.
  Q_Funcionario.sql().setText(QStringLiteral("SELECT NVL(permite_fechamento_frete_venda, 0) permite_fechamento_frete_venda"
                                             "  FROM ZORDA_RH.FUNCIONARIO WHERE TRIM(username) = TRIM(:usuario)"));
  Q_PedidoFrete.sql().setText(sqlf::pedidoFrete());
  Upd_PedidoFrete.modifySql().setText(sqlf::updPedidoFrete());
  Q_PedidoFrete.setUpdateObject(&Upd_PedidoFrete);
  Q_FretePedidoAutomatico.sql().setText(sqlf::fretePedidoAutomatico());
  Upd_FretePedidoAutomatico.modifySql().setText(sqlf::updFretePedidoAutomatico());
  Q_FretePedidoAutomatico.setUpdateObject(&Upd_FretePedidoAutomatico);
  Q_ValoresTelaAutomatico.sql().setText(sqlf::valoresTelaAutomatico());
  Qr_TipoTabelaFrete.sql().setText(sqlf::tipoTabelaFrete());
  Q_Distancia_km.sql().setText(sqlf::distanciaKm());
  Q_TabelaPreco.sql().setText(sqlf::tabelaPreco());
  Q_ValorFrete.sql().setText(sqlf::valorFrete());
  Q_PesoRomaneio.sql().setText(sqlf::pesoRomaneio());
  // Must come before the handlers below: edtValorFrete and b_AlterarFrete are created in
  // buildAbaFrete, while b_CalcularFrete, b_FecharFrete and pgc_dados_gerais have to exist already
  // when this method is called.
  buildAbaFrete();
  buildGradesFrete();
  edtValorFrete->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit);
  b_CalcularFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick);
  b_FecharFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick);
  b_AlterarFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick);
  pgc_dados_gerais->OnChange = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange);
}

// Lays out two blocks, the carrier's price table above and the load's own values below. The first
// is bound to Q_TabelaPreco's source; the second mixes fields of the load row with results of
// separate queries, which change on screen only when those queries are reopened.
void TF_Faturamento_Detalhe_Romaneio::buildAbaFrete() {
  // Without the billing form there is no load row to bind to. The controls are still created, just
  // without a source, so the members other methods use are not null.
  zorda::data::DataSource* ds = F_Faturamento ? &F_Faturamento->DS_Romaneio : nullptr;
  auto* raiz = new QVBoxLayout(TBS_frete);
  auto texto = [this](QWidget* pai, const char* nome, zorda::data::DataSource* fonte, const char* campo) {
    auto* t = new TDBText(this, pai, QLatin1String(nome));
    t->setDataSource(fonte);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  // Captions are decoded as UTF-8 because several carry accents, such as "Bônus KM".
  auto rotulo = [this](QWidget* pai, const char* nome, const char* txt) {
    return new TLabel(this, pai, QLatin1String(nome), QString::fromUtf8(txt));
  };
  auto edit = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    if (ds)
      e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };

  // "Tabela Frete"
  gbTabelaFrete = new TGroupBox(this, TBS_frete, QStringLiteral("gbTabelaFrete"), QStringLiteral("Tabela Frete"));
  auto* gt = new QGridLayout(gbTabelaFrete);
  gt->addWidget(rotulo(gbTabelaFrete, "lblTabela", "Tabela"), 0, 0);
  DBTextTabela = texto(gbTabelaFrete, "DBTextTabela", &DS_TabelaPreco, "DESCRICAO_TABELA");
  gt->addWidget(DBTextTabela, 0, 1, 1, 3);
  DBTextValorTabela = texto(gbTabelaFrete, "DBTextValorTabela", &DS_TabelaPreco, "VALOR");
  DBTextTipoValor = texto(gbTabelaFrete, "DBTextTipoValor", &DS_TabelaPreco, "DESCRICAO_TIPO_VALOR");
  // Left empty here; exibeTabelaFrete writes the factor into it and shows it only for value type
  // "M".
  lblFatorKm = rotulo(gbTabelaFrete, "lblFatorKm", "");
  gt->addWidget(DBTextValorTabela, 1, 1);
  gt->addWidget(DBTextTipoValor, 1, 2);
  gt->addWidget(lblFatorKm, 1, 3);
  gt->addWidget(rotulo(gbTabelaFrete, "lblTipoFrota", "Tipo Frota"), 2, 0);
  DBTextFrota = texto(gbTabelaFrete, "DBTextFrota", &DS_TabelaPreco, "DESCRICAO_FROTA");
  gt->addWidget(DBTextFrota, 2, 1);
  gt->addWidget(rotulo(gbTabelaFrete, "lblCapacidadeKg", "Capacidade Kg"), 2, 2);
  // CAPACIDADE_CARGA is just the starting field: exibeTabelaFrete points this text at
  // CAPACIDADE_KG when the load has no vehicle.
  DBTextCapacidadeKg = texto(gbTabelaFrete, "DBTextCapacidadeKg", &DS_TabelaPreco, "CAPACIDADE_CARGA");
  gt->addWidget(DBTextCapacidadeKg, 2, 3);
  // The distance band and its price per km, shown by exibeTabelaFrete for value type "V" and
  // hidden for the others.
  pnlFaixaKm = new TPanel(this, gbTabelaFrete, QStringLiteral("pnlFaixaKm"));
  auto* fk = new QHBoxLayout(pnlFaixaKm);
  fk->addWidget(rotulo(pnlFaixaKm, "lblFaixa", "Faixa:"));
  DBTextDistanciaViagem = texto(pnlFaixaKm, "DBTextDistanciaViagem", &DS_TabelaPreco, "DISTANCIA_KM_VIAGEM");
  fk->addWidget(DBTextDistanciaViagem);
  fk->addWidget(rotulo(pnlFaixaKm, "lblKm", "Km"));
  fk->addWidget(rotulo(pnlFaixaKm, "lblRS", "R$"));
  DBTextValorKm = texto(pnlFaixaKm, "DBTextValorKm", &DS_TabelaPreco, "VALOR_KM");
  fk->addWidget(DBTextValorKm);
  fk->addWidget(rotulo(pnlFaixaKm, "lblPorKm", "por Km"));
  gt->addWidget(pnlFaixaKm, 3, 0, 1, 4);
  // The breakdown of value type "FB": fixed value, the two bonuses and the total. While it is
  // visible, the plain value and type texts above are hidden.
  pnlBonus = new TPanel(this, gbTabelaFrete, QStringLiteral("pnlBonus"));
  auto* pb = new QGridLayout(pnlBonus);
  // Each entry describes a caption, the bound text under it and the member that receives the
  // created control, so one loop builds the four columns.
  const struct {
    const char *rot, *texto, *nome, *campo;
    TDBText** destino;
  } bonus[] = {{"lblValorFechado", "Valor Fechado", "DBTextValorFechado", "VALOR", &DBTextValorFechado},
               {"lblBonusKm", "Bônus KM", "DBTextBonusKm", "BONUS_KM", &DBTextBonusKm},
               {"lblBonusPeso", "Bônus Peso", "DBTextBonusPeso", "BONUS_PESO", &DBTextBonusPeso},
               {"lblTotalTabela", "Total Frete", "DBTextTotalTabela", "VALOR_TOTAL_FRETE", &DBTextTotalTabela}};
  // After the loop this holds the number of columns, 4, which is then the span of the weight label
  // laid under them.
  int coluna = 0;
  for (const auto& b : bonus) {
    pb->addWidget(rotulo(pnlBonus, b.rot, b.texto), 0, coluna);
    *b.destino = texto(pnlBonus, b.nome, &DS_TabelaPreco, b.campo);
    pb->addWidget(*b.destino, 1, coluna++);
  }
  DBTextPesoAcima = texto(pnlBonus, "DBTextPesoAcima", &DS_TabelaPreco, "LABEL_PESO_ACIMA");
  pb->addWidget(DBTextPesoAcima, 2, 0, 1, coluna);
  gt->addWidget(pnlBonus, 4, 0, 1, 4);
  raiz->addWidget(gbTabelaFrete);

  // The load's freight values.
  pnlValoresFrete = new TPanel(this, TBS_frete, QStringLiteral("pnlValoresFrete"));
  auto* pv = new QGridLayout(pnlValoresFrete);
  int linha = 0;
  // Places a caption and its control on the current row and moves on to the next. As linha is
  // captured by reference, it ends on the first free row, where the change button goes.
  auto par = [&](QWidget* r, QWidget* w) {
    pv->addWidget(r, linha, 0);
    pv->addWidget(w, linha++, 1);
  };
  DBTextCapacidadeVeiculo = texto(pnlValoresFrete, "DBTextCapacidadeVeiculo", ds, "CAPACIDADE_CARGA");
  par(rotulo(pnlValoresFrete, "lblCapacidadeVeiculo", "Capacidade Veículo"), DBTextCapacidadeVeiculo);
  // The caption is provisional: AtualizaValoresTela replaces it with the LABEL_FRETE it reads, and
  // b_CalcularFreteClick quotes the current text when it asks for the missing rate.
  LbValorFrete = rotulo(pnlValoresFrete, "LbValorFrete", "Valor Frete (Kg)");
  // This is the rate, VALOR_FRETE_TABELA. The load's total is the separate field VALOR_FRETE,
  // filled from the orders' shares, so the two must not be mixed up.
  edtValorFrete = edit(pnlValoresFrete, "edtValorFrete", "VALOR_FRETE_TABELA");
  par(LbValorFrete, edtValorFrete);
  edtValorDescarga = edit(pnlValoresFrete, "edtValorDescarga", "VALOR_DESCARGA");
  par(rotulo(pnlValoresFrete, "lblValorDescarga", "Valor Descarga"), edtValorDescarga);
  edtValorPedagio = edit(pnlValoresFrete, "edtValorPedagio", "VALOR_PEDAGIO");
  par(rotulo(pnlValoresFrete, "lblValorPedagio", "Valor Pedágio"), edtValorPedagio);
  edtValorSeguro = edit(pnlValoresFrete, "edtValorSeguro", "VALOR_SEGURO");
  par(rotulo(pnlValoresFrete, "lblValorSeguro", "Valor Seguro"), edtValorSeguro);
  edtDespesaAdicional = edit(pnlValoresFrete, "edtDespesaAdicional", "DESPESA_ADICIONAL_FRETE");
  // Not typed here: the value comes from the sum of the orders' additional expenses with manual
  // freight, and from the carrier's values with automatic freight.
  edtDespesaAdicional->setReadOnly(true);
  par(rotulo(pnlValoresFrete, "lblDespesaAdicional", "Desp. Adicional"), edtDespesaAdicional);
  // Read by its own query, not from the load row on screen, so a new total appears only after
  // Q_ValorFrete is reopened, as edtValorFreteExit does at its end.
  DBTextTotalFrete = texto(pnlValoresFrete, "DBTextTotalFrete", &DS_ValorFrete, "VALOR_FRETE");
  par(rotulo(pnlValoresFrete, "lblTotalFrete", "Total Frete"), DBTextTotalFrete);
  DBTextPesoBruto = texto(pnlValoresFrete, "DBTextPesoBruto", &DS_PesoRomaneio, "PESO_BRUTO");
  par(rotulo(pnlValoresFrete, "lblPesoBrutoRomaneio", "Peso Bruto Romaneio"), DBTextPesoBruto);
  DBTextPesoLiquido = texto(pnlValoresFrete, "DBTextPesoLiquido", &DS_PesoRomaneio, "PESO_LIQUIDO");
  par(rotulo(pnlValoresFrete, "lblPesoLiquidoRomaneio", "Peso Liquido Romaneio"), DBTextPesoLiquido);
  // Not bound to data: reabreConsultasTabela writes the last scale weight into it, or clears it
  // when there is no weighing.
  lblPesoBalancao = rotulo(pnlValoresFrete, "lblPesoBalancao", "");
  par(rotulo(pnlValoresFrete, "lblTituloPesoBalancao", "Peso Balanção"), lblPesoBalancao);
  DBTextDistancia = texto(pnlValoresFrete, "DBTextDistancia", &DS_Distancia_km, "DISTANCIA_KM");
  par(rotulo(pnlValoresFrete, "lblDistancia", "Distância Km"), DBTextDistancia);
  // The fee per delivery stands where the other rows have their caption, next to the tick that
  // decides whether it is paid.
  DBTextValorEntrega = texto(pnlValoresFrete, "DBTextValorEntrega", &DS_ValoresTelaAutomatico, "VALOR_ENTREGA");
  chkPagarEntrega = new TDBCheckBox(this, pnlValoresFrete, QStringLiteral("chkPagarEntrega"), QStringLiteral("Pagar Taxa No. Entregas"));
  if (ds)
    chkPagarEntrega->setDataSource(ds);
  chkPagarEntrega->setDataField(QStringLiteral("PAGAR_ENTREGA"));
  // The field stores 1 or 0. AtualizaValoresTela reads the box itself and sends the same 1 or 0 to
  // the query of automatic values.
  chkPagarEntrega->ValueChecked = QStringLiteral("1");
  chkPagarEntrega->ValueUnchecked = QStringLiteral("0");
  par(DBTextValorEntrega, chkPagarEntrega);
  b_AlterarFrete = new TSpeedButton(this, pnlValoresFrete, QStringLiteral("b_AlterarFrete"), QStringLiteral("&Alterar"));
  pv->addWidget(b_AlterarFrete, linha, 1);
  raiz->addWidget(pnlValoresFrete);
  raiz->addStretch();
}

// Builds both grids and the events of their queries. The events carry the main rule of this
// screen: opening a per-order query brings the load's total into line with its orders, and posting
// a manual row can start a new calculation.
void TF_Faturamento_Detalhe_Romaneio::buildGradesFrete() {
  auto* manual = new QVBoxLayout(TabSheet2);
  cxGridPedidoFrete = new TcxGridDBTableView(this, TabSheet2, QStringLiteral("cxGridPedidoFrete"));
  cxGridPedidoFrete->setDataSource(&DS_PedidoFrete);
  // Additional expenses and three of the four retention columns take typing from the start. The
  // client's freight starts closed and is opened row by row in afterScroll; the retention columns
  // are shown or hidden together by mostraFrete.
  cxGridPedidoFrete->setColumns({readOnlyColumn("NUMERO_PEDIDO", "Pedido", 70), readOnlyColumn("DESCRICAO_CATEGORIA", "Categoria", 120),
                                 readOnlyColumn("CLIENTE", "Cliente", 220), readOnlyColumn("CIDADE_CLIENTE", "Cidade", 120),
                                 colunaNumero("DESPESA_ADICIONAL", "Despesas Adicionais", 90, " ,0.00;( ,0.00)", true),
                                 colunaNumero("PESO_BRUTO", "Peso Bruto", 90, " ,0.000;( ,0.000)", false),
                                 colunaNumero("VALOR_FRETE", "Frete à Receber Cliente", 100, " ,0.00;( ,0.00)", false),
                                 colunaNumero("VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 100, " ,0.00;( ,0.00)", false),
                                 colunaRateio(),
                                 colunaNumero("FRETE_BASE_ICMS_RETENCAO", "Base Retenção ICMS", 90, ",0.00;-,0.00", true),
                                 colunaNumero("FRETE_ALIQUOTA_ICMS_RETENCAO", "Alíquota Retenção", 80, ",0.00;-,0.00", true),
                                 colunaNumero("FRETE_VALOR_ICMS_RETENCAO", "Valor ICMS Retido", 90, ",0.00;-,0.00", false),
                                 colunaNumero("FRETE_CFOP_RETENCAO", "Nat. Operação", 80, "", true)});
  cxGridPedidoFrete->setFooterSummaries({{QStringLiteral("VALOR_FRETE_PAGAR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  cxGridPedidoFrete->ShowFooter = true;
  manual->addWidget(cxGridPedidoFrete);
  // Runs on each reopening, so the display formats are put back each time and the load's total is
  // compared again with the orders just read.
  Q_PedidoFrete.afterOpen = [this](zorda::data::DataSet& q) {
    for (const char* c : {"VALOR_FRETE", "VALOR_FRETE_PAGAR"})
      q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.0000"));
    q.fieldByName(QStringLiteral("FRETE_ALIQUOTA_ICMS_RETENCAO")).setDisplayFormat(QStringLiteral("#0.00"));
    for (const char* c : {"DESPESA_ADICIONAL", "PESO_BRUTO", "FRETE_BASE_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO", "FRETE_PEDIDO"})
      q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("#,###,###,##0.00"));
    // While the freight is open the load's total freight is what the carrier is paid over its orders.
    if (!q.isEmpty() && !freteFechado()) {
      // The total of the load comes in a column of the order rows, so the row the query stands on
      // after opening is enough and no loop is needed.
      const QVariant total = q.fieldByName(QStringLiteral("TOTAL_FRETE_PAGAR")).value();
      // Compared first so that a mere reopening does not put an untouched load into edit. With
      // 1500 on both sides the row stays as it was; with 1500 against 1400 it goes into edit and
      // receives 1500.
      if (campo("VALOR_FRETE").value() != total) {
        // Only a browsing row needs edit(); one already in Edit or Insert takes the value
        // directly. The new total is left pending for whoever saves the load next.
        if (romaneio().state() == DataSetState::Browse)
          romaneio().edit();
        campo("VALOR_FRETE").setValue(total);
      }
    }
  };
  // Whether the client's freight may be typed depends on the order, so the column is opened or
  // closed again for each row the cursor reaches.
  Q_PedidoFrete.afterScroll = [this](zorda::data::DataSet& q) {
    colunaEditavel(cxGridPedidoFrete, "VALOR_FRETE", q.fieldByName(QStringLiteral("HABILITA_FRETE_CLIENTE")).asFloat() != 0);
  };
  // The apportionment must be taken before the post, while the field still has its old value.
  // Q_PedidoFreteAfterPost compares it with the new one to decide on a recalculation.
  Q_PedidoFrete.beforePost = [this](zorda::data::DataSet& q) {
    oldRateioFreteManual = q.fieldByName(QStringLiteral("RATEIO_FRETE")).oldValue();
  };
  Q_PedidoFrete.afterPost = [this](zorda::data::DataSet& q) { Q_PedidoFreteAfterPost(q); };
  // Entering the grid saves the load row first; leaving it posts the row being typed.
  aoEntrarESair(
      cxGridPedidoFrete,
      [this] {
        // The load goes back into edit after the save, so the user can go on typing in it once the
        // grid is left.
        if (romaneio().state() == DataSetState::Edit || romaneio().state() == DataSetState::Insert)
          gravaEEdita();
      },
      [this] {
        if (Q_PedidoFrete.state() == DataSetState::Edit) {
          // The post runs Q_PedidoFreteAfterPost, which may save the load and recalculate the
          // shares; the reopening after it shows the rows as they then stand.
          Q_PedidoFrete.post();
          reabrePedidoFrete();
        }
      });

  auto* automatico = new QVBoxLayout(TabFreteAutomatico);
  cxGridFreteAutomatico = new TcxGridDBTableView(this, TabFreteAutomatico, QStringLiteral("cxGridFreteAutomatico"));
  cxGridFreteAutomatico->setDataSource(&DS_FretePedidoAutomatico);
  cxGridFreteAutomatico->setColumns(
      {readOnlyColumn("NUMERO_PEDIDO", "Pedido", 70), readOnlyColumn("DESCRICAO_CATEGORIA", "Categoria", 120),
       readOnlyColumn("CLIENTE", "Cliente", 220), readOnlyColumn("CIDADE_CLIENTE", "Cidade", 120),
       colunaNumero("DESPESA_ADICIONAL", "Despesas Adicionais", 90, "", false), colunaNumero("PESO_BRUTO", "Peso Bruto", 90, "", false),
       colunaNumero("VALOR_FRETE", "Frete à Receber Cliente", 100, "", false),
       colunaNumero("VALOR_FRETE_PAGAR", "Frete à Pagar Transp.", 100, "", false), colunaRateio()});
  // Closed until HabilitaBotoesFrete has looked at the modality, the user's right and whether the
  // freight is closed.
  colunaEditavel(cxGridFreteAutomatico, "RATEIO_FRETE", false);
  cxGridFreteAutomatico->setFooterSummaries({{QStringLiteral("VALOR_FRETE"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                                             {QStringLiteral("PESO_BRUTO"), TSummaryKind::skSum, QStringLiteral(",0.00")},
                                             {QStringLiteral("VALOR_FRETE_PAGAR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
  cxGridFreteAutomatico->ShowFooter = true;
  automatico->addWidget(cxGridFreteAutomatico);
  // The automatic counterpart of the manual grid's afterOpen: formats again, then the load's total
  // taken from the orders unless the freight is closed.
  Q_FretePedidoAutomatico.afterOpen = [this](zorda::data::DataSet& q) {
    for (const char* c : {"VALOR_FRETE", "FRETE_BASE_ICMS_RETENCAO"})
      q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.0000"));
    for (const char* c : {"VALOR_FRETE_PAGAR", "DESPESA_ADICIONAL", "PESO_BRUTO", "FRETE_VALOR_ICMS_RETENCAO"})
      q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
    if (!q.isEmpty() && !freteFechado()) {
      // Same rule as in the manual grid, under another column name. A closed freight is skipped by
      // the test above, so reopening the grid cannot change a total already closed.
      const QVariant total = q.fieldByName(QStringLiteral("VALOR_FRETE_PAGAR_TOTAL")).value();
      if (campo("VALOR_FRETE").value() != total) {
        if (romaneio().state() == DataSetState::Browse)
          romaneio().edit();
        campo("VALOR_FRETE").setValue(total);
      }
    }
  };
  Q_FretePedidoAutomatico.afterScroll = [this](zorda::data::DataSet&) { colunasFreteAutomatico(); };
}

// "Frete à Receber Cliente" of the automatic grid: open to typing as the buttons allow, on an order
// that charges its client and while the freight is open.
void TF_Faturamento_Detalhe_Romaneio::colunasFreteAutomatico() {
  // An order allows it when HABILITA_FRETE_CLIENTE is not 0. The query may still be closed when
  // the buttons are set, hence the tests before the field is read.
  const bool cobra = Q_FretePedidoAutomatico.isActive() && !Q_FretePedidoAutomatico.isEmpty() &&
                     Q_FretePedidoAutomatico.fieldByName(QStringLiteral("HABILITA_FRETE_CLIENTE")).asFloat() != 0;
  // Three conditions must hold: the buttons' state, the order and the open freight. Both
  // afterScroll and HabilitaBotoesFrete call this, because the flag can change without the cursor
  // moving.
  colunaEditavel(cxGridFreteAutomatico, "VALOR_FRETE", colunasFreteEditaveis_ && cobra && !freteFechado());
}

// A closed query, no row and a null all read as 0, so a parameter that was not filled in behaves
// as one switched off. Where that difference matters, the caller has to test the query itself.
double TF_Faturamento_Detalhe_Romaneio::parametro(const char* nome) const {
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return 0;
  const zorda::data::Field& f = Q_Parametros.fieldByName(QLatin1String(nome));
  return f.isNull() ? 0.0 : f.asFloat();
}

// Automatic freight needs an explicit 1; without a parameter row the load is handled as manual
// freight.
bool TF_Faturamento_Detalhe_Romaneio::freteAutomatico() const {
  return Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
         Q_Parametros.fieldByName(QStringLiteral("calcula_frete_automatico")).asFloat() == 1;
}
// The right of the user in session, as read by mostraFrete. Before that query is opened the answer
// is no. b_AlterarFreteClick does not use it, since there the right belongs to whoever confirms.
bool TF_Faturamento_Detalhe_Romaneio::fechaFrete() const {
  return Q_Funcionario.isActive() && !Q_Funcionario.isEmpty() && Q_Funcionario.field(0).asFloat() == 1;
}
// The closing date alone is the mark of a closed freight: b_FecharFreteClick sets it to close and
// clears it to reopen.
bool TF_Faturamento_Detalhe_Romaneio::freteFechado() const { return !campo("DATA_FECHAMENTO_FRETE").isNull(); }

// Used before a package or a query reads the load, since those see what was saved and not what is
// on screen. The row returns to edit because callers go on to set fields, and b_FecharFreteClick
// acts only on a row in Edit.
void TF_Faturamento_Detalhe_Romaneio::gravaEEdita() {
  Grava();
  romaneio().edit();
}

// Freight mode on show: the table queries, the grid of the company's kind of freight, the buttons.
void TF_Faturamento_Detalhe_Romaneio::mostraFrete() {
  // The right is read again each time the freight is shown, with the query closed first so that
  // the new user parameter takes effect.
  Q_Funcionario.close();
  Q_Funcionario.paramByName(QStringLiteral("usuario")).setAsString(RetornaUsuario());
  Q_Funcionario.open();
  reabreConsultasTabela();
  pgc_dados_gerais->setPageVisible(TBS_frete, true);
  const bool automatico = parametro("calcula_frete_automatico") != 0;
  // Hidden only when the parameter is exactly 1. HabilitaBotoesFrete can show the button again
  // when the parameter is 0.
  const bool fecharVisivel = parametro("validar_frete_prev_realizado") != 1;
  // With automatic freight the values come from the carrier's table, so the edits are shown but
  // locked; changes go through b_AlterarFrete.
  for (TDBEdit* e : {edtValorFrete, edtValorDescarga, edtValorPedagio, edtValorSeguro}) {
    e->setReadOnly(automatico);
    e->setEnabled(true);
    e->setStyleSheet(automatico ? kFaceBotao : kBrancoFrete);
  }
  b_AlterarFrete->setVisible(automatico);
  PageControl1->setPageVisible(TabFreteAutomatico, automatico);
  PageControl1->setPageVisible(TabSheet2, !automatico);
  b_CalcularFrete->setVisible(automatico);
  b_FecharFrete->setVisible(fecharVisivel);
  PanelSetorEntrega->setVisible(automatico);
  // The order matters: AtualizaValoresTela returns at once unless the automatic grid's query is
  // open, and it takes the number of orders from it. AtualizaFretePedidos comes last and sets
  // which columns are shown.
  if (automatico) {
    reabreFreteAutomatico();
    AtualizaValoresTela();
    HabilitaBotoesFrete();
    AtualizaFretePedidos();
  } else {
    // Comes first here because it leaves Q_PedidoFrete open, and the retention test further down
    // reads that query.
    AtualizaFretePedidos();
    HabilitaBotoesFrete();
    // The rate is typed only when the issuer pays the freight.
    const QString modalidade = campo("CODIGO_MODALIDADE_FRETE").asString().left(1);
    // Codes "0" and "3", or none yet, allow typing; with "1", for example, the edit is disabled
    // and turns grey. Only the first character of the code is compared.
    const bool digita = modalidade.isEmpty() || modalidade == QLatin1String("0") || modalidade == QLatin1String("3");
    edtValorFrete->setEnabled(digita);
    edtValorFrete->setStyleSheet(digita ? kBrancoFrete : kFaceBotao);
  }
  // ICMS retained on the freight of interstate orders (manual freight only).
  vReterICMSFrete = !automatico && Q_PedidoFrete.isActive() && !Q_PedidoFrete.isEmpty() &&
                    Q_PedidoFrete.fieldByName(QStringLiteral("POSSUI_PEDIDO_INTERESTADUAL")).asFloat() >= 1 &&
                    parametro("retencao_icms_frete") == 1 && campo("FRETE").asString() == QLatin1String("E");
  // The four retention columns appear or disappear together, following the flag that also makes
  // edtValorFreteExit calculate the retention.
  for (const char* c : {"FRETE_BASE_ICMS_RETENCAO", "FRETE_ALIQUOTA_ICMS_RETENCAO", "FRETE_VALOR_ICMS_RETENCAO", "FRETE_CFOP_RETENCAO"})
    colunaVisivel(cxGridPedidoFrete, c, vReterICMSFrete);
}

// Reopens the queries behind the tab in a fixed chain: the load's table type gives the trip's km,
// the km and the sector give the distance, and the distance selects the price row. Reopening a
// later link alone would use the earlier links' old results.
void TF_Faturamento_Detalhe_Romaneio::reabreConsultasTabela() {
  const double romaneioAtual = numero("SEQUENCIAL_ROMANEIO");
  for (zorda::data::Query* q : {&Qr_TipoTabelaFrete, &Q_PesoRomaneio, &Q_ValorFrete}) {
    q->close();
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneioAtual);
    q->open();
  }
  Q_PesoRomaneio.fieldByName(QStringLiteral("PESO_BRUTO")).setDisplayFormat(QStringLiteral("#,###,###,##0.000"));
  Q_PesoRomaneio.fieldByName(QStringLiteral("PESO_LIQUIDO")).setDisplayFormat(QStringLiteral("#,###,###,##0.000"));
  // With no table-type row the trip counts as 0 km and the distance query still runs, with the
  // delivery sector as its other key.
  const double km = Qr_TipoTabelaFrete.isEmpty() ? 0.0 : Qr_TipoTabelaFrete.fieldByName(QStringLiteral("TOTAL_KM_VIAGEM_ROTEIRIZACAO")).asFloat();
  Q_Distancia_km.close();
  Q_Distancia_km.paramByName(QStringLiteral("TOTAL_KM_VIAGEM_ROTEIRIZACAO")).setAsFloat(km);
  Q_Distancia_km.paramByName(QStringLiteral("CODIGO_SETOR_ENTREGA")).setAsFloat(numero("CODIGO_SETOR_ENTREGA"));
  Q_Distancia_km.open();
  Q_TabelaPreco.close();
  Q_TabelaPreco.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneioAtual);
  // The distance just found is what selects the price band, so Q_Distancia_km must be open by now.
  Q_TabelaPreco.paramByName(QStringLiteral("DISTANCIA_KM")).setAsFloat(Q_Distancia_km.field(0).asFloat());
  Q_TabelaPreco.open();
  for (const char* c : {"VALOR", "BONUS_KM", "BONUS_PESO", "VALOR_TOTAL_FRETE", "VALOR_KM"})
    Q_TabelaPreco.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
  for (const char* c : {"CAPACIDADE_CARGA", "CAPACIDADE_KG"})
    Q_TabelaPreco.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.000"));
  // The last weighing of the plate.
  auto pesagem = novaQuery(QStringLiteral(
      "SELECT PESO_LIQUIDO FROM ZORDA_PEC.PESAGEM WHERE ID_PESAGEM = (SELECT MAX(P.ID_PESAGEM) FROM ZORDA_PEC.PESAGEM P, ZORDA_VEN.ROMANEIO R"
      " WHERE R.SEQUENCIAL_ROMANEIO = :R AND P.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND NVL(P.PESO_BRUTO, 0) > 0"
      " AND REPLACE(REPLACE(P.PLACA, '-', ''), ' ', '') = REPLACE(REPLACE(R.PLACA_VEICULO, '-', ''), ' ', '')"
      " AND TRUNC(P.DATA_PESO_BRUTO) BETWEEN TRUNC(R.DATA_SAIDA) - 1 AND R.DATA_SAIDA)"));
  // Plates are compared without dashes and blanks, so ABC-1234 matches ABC 1234. The weighing must
  // be of the load's company, have a gross weight and fall on the departure day or the day before:
  // for a departure on the 10th at 14:00, weighings of the 9th and the 10th count. The highest
  // ID_PESAGEM among them is taken.
  pesagem->paramByName(QStringLiteral("R")).setAsFloat(romaneioAtual);
  pesagem->open();
  // Its three places shown with the mask's two, halves away from zero on the decimal (1,005 is 1,01).
  lblPesoBalancao->setText(pesagem->isEmpty() ? QString() : pesagem->field(0).asCurrency().format(QStringLiteral("#,###,###,##0.00")));
}

// More than a refresh: afterOpen runs and, while the freight is open, may put the load into edit
// and change its VALOR_FRETE. The cursor also returns to the first order, which callers rely on
// when they read totals right after.
void TF_Faturamento_Detalhe_Romaneio::reabrePedidoFrete() {
  Q_PedidoFrete.close();
  Q_PedidoFrete.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_PedidoFrete.open();
}

// Has the same side effect on the load's VALOR_FRETE as reabrePedidoFrete, through this query's
// own afterOpen.
void TF_Faturamento_Detalhe_Romaneio::reabreFreteAutomatico() {
  Q_FretePedidoAutomatico.close();
  Q_FretePedidoAutomatico.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_FretePedidoAutomatico.open();
}

// The price table's display by its first row; on selecting the tab only "M" and "V" show the value.
void TF_Faturamento_Detalhe_Romaneio::exibeTabelaFrete(bool aoSelecionarAba) {
  // Without a price row both codes are empty strings and match no type, so the factor label, the
  // bonus panel and the band panel are hidden.
  const QString tipoValor = Q_TabelaPreco.isActive() && !Q_TabelaPreco.isEmpty()
                                ? Q_TabelaPreco.fieldByName(QStringLiteral("TIPO_VALOR")).asString()
                                : QString();
  const QString tipo = Q_TabelaPreco.isActive() && !Q_TabelaPreco.isEmpty() ? Q_TabelaPreco.fieldByName(QStringLiteral("TIPO")).asString()
                                                                              : QString();
  const bool porKm = tipoValor == QLatin1String("M");
  DBTextValorTabela->setVisible(!porKm);
  lblFatorKm->setVisible(porKm);
  if (porKm) {
    // FATOR can be read without another test, because type "M" can only have come from an existing
    // row.
    const QString fator = Q_TabelaPreco.fieldByName(QStringLiteral("FATOR")).asString();
    // "R" applies the factor to the real gross weight above the capacity, "C" to the fleet's
    // capacity; the text says which, since the factor alone would not.
    if (tipo == QLatin1String("R"))
      lblFatorKm->setText(QStringLiteral("- Fator:") + fator + QStringLiteral(" Peso Real(Bruto) qdo acima da capacidade"));
    else if (tipo == QLatin1String("C"))
      lblFatorKm->setText(QStringLiteral("- Fator:") + fator + QStringLiteral(" Capacidade Frota"));
  }
  const bool bonus = tipoValor == QLatin1String("FB");
  pnlBonus->setVisible(bonus);
  // Decided again now that the bonus type is known: the single value is shown only when neither
  // the factor label nor the bonus panel takes its place.
  DBTextValorTabela->setVisible(!bonus && !porKm);
  DBTextTipoValor->setVisible(!bonus);
  pnlFaixaKm->setVisible(tipoValor == QLatin1String("V"));
  // Narrower than the general rule above. "V" shows value, type and band; "M" shows the type and
  // the factor label; any other type hides the value and its type, though "FB" keeps its bonus
  // panel.
  if (aoSelecionarAba) {
    const bool mostra = porKm || tipoValor == QLatin1String("V");
    DBTextValorTabela->setVisible(mostra && !porKm);
    DBTextTipoValor->setVisible(mostra);
    pnlFaixaKm->setVisible(tipoValor == QLatin1String("V"));
  }
  // The capacity shown: the vehicle's, else the fleet type's.
  DBTextCapacidadeKg->setDataField(numero("CODIGO_VEICULO") > 0 ? QStringLiteral("CAPACIDADE_CARGA") : QStringLiteral("CAPACIDADE_KG"));
}

// Reads the carrier's values for this load and copies them into the load row. It works in steps:
// permissions and the caption are always refreshed once a row is found, but the values are written
// only while the freight is open and has not been altered by hand.
void TF_Faturamento_Detalhe_Romaneio::AtualizaValoresTela() {
  // Cleared before the first possible return, so leaving early for lack of parameters, edit state
  // or a carrier row means that none of the four expenses may be altered.
  vPermiteAlterarPedagio = vPermiteAlterarSeguro = vPermiteAlterarDescarga = vPermiteAlterarDespAdic = false;
  // The load must already be in Edit or Insert because the steps below assign its fields; this
  // method does not put it there.
  const auto estado = romaneio().state();
  if (!Q_Parametros.isActive() || (estado != DataSetState::Edit && estado != DataSetState::Insert) ||
      !Q_FretePedidoAutomatico.isActive() || parametro("calcula_frete_automatico") != 1)
    return;
  // 1.
  auto& v = Q_ValoresTelaAutomatico;
  v.close();
  v.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(numero("SEQUENCIAL_TRANSPORTADORA"));
  v.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero("CODIGO_EMPRESA"));
  v.paramByName(QStringLiteral("ID_SETOR_ENTREGA")).setAsFloat(numero("ID_SETOR_ENTREGA"));
  // Taken from the box on screen, so the query is asked for what the user sees ticked.
  v.paramByName(QStringLiteral("PAGAR_ENTREGA")).setAsFloat(chkPagarEntrega->isChecked() ? 1 : 0);
  v.paramByName(QStringLiteral("CODIGO_VEICULO")).setAsFloat(numero("CODIGO_VEICULO"));
  // The count comes with the order rows; a load without orders asks for 0.
  v.paramByName(QStringLiteral("QUANTIDADE_PEDIDO"))
      .setAsFloat(Q_FretePedidoAutomatico.isEmpty() ? 0.0 : Q_FretePedidoAutomatico.fieldByName(QStringLiteral("QUANTIDADE_PEDIDO")).asFloat());
  v.open();
  // Refreshed here because step 5 decides by it whether the rate comes from the km band.
  Qr_TipoTabelaFrete.close();
  Qr_TipoTabelaFrete.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Qr_TipoTabelaFrete.open();
  // The carrier has no values for this company and sector: the load keeps what it has, and the
  // four permissions stay off.
  if (v.isEmpty())
    return;
  v.fieldByName(QStringLiteral("VALOR_DESCARGA")).setDisplayFormat(QStringLiteral(",0.00"));
  v.fieldByName(QStringLiteral("VALOR_ENTREGA")).setDisplayFormat(QStringLiteral(",0.00"));
  auto um = [&v](const char* nome) { return v.fieldByName(QLatin1String(nome)).asFloat() == 1; };
  // 2.
  vPermiteAlterarPedagio = um("UTILIZA_DESPESAS_PEDAGIO") && um("PERMITE_ALTERAR_PEDAGIO");
  vPermiteAlterarSeguro = um("UTILIZA_DESPESAS_SEGURO") && um("PERMITE_ALTERAR_SEGURO");
  vPermiteAlterarDescarga = um("UTILIZA_DESPESAS_DESCARGA") && um("PERMITE_ALTERAR_DESCARGA");
  vPermiteAlterarDespAdic = um("UTILIZA_DESPESAS_ADICIONAIS") && um("PERMITE_ALTERAR_DESP_ADICIO");
  // 3.
  LbValorFrete->setText(v.fieldByName(QStringLiteral("LABEL_FRETE")).asString());
  // 4. A closed freight, or one altered by hand, keeps its values.
  if (freteFechado() || !campo("JUSTIFICATIVA_ALTERACAO_FRETE").isNull())
    return;
  // 5.
  const bool faixaKm = !Qr_TipoTabelaFrete.isEmpty() && Qr_TipoTabelaFrete.fieldByName(QStringLiteral("TIPO_CALCULO_TABELA_FRETE")).asFloat() == 1;
  campo("VALOR_FRETE_TABELA").setValue(faixaKm ? Qr_TipoTabelaFrete.fieldByName(QStringLiteral("VALOR_FRETE_ROMANEIO_FAIXA_KM")).value()
                                               : v.fieldByName(QStringLiteral("VALOR_FRETE")).value());
  campo("VALOR_PEDAGIO").setValue(v.fieldByName(QStringLiteral("VALOR_PEDAGIO")).value());
  campo("VALOR_SEGURO").setValue(v.fieldByName(QStringLiteral("VALOR_SEGURO")).value());
  campo("DESPESA_ADICIONAL_FRETE").setValue(v.fieldByName(QStringLiteral("VALOR_DESPESAS_ADICIONAIS")).value());
  // 6. Unloading by the vehicle's capacity when the load fits in it, else by the load's gross weight.
  Q_PesoRomaneio.close();
  Q_PesoRomaneio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_PesoRomaneio.open();
  const double pesoBruto = Q_PesoRomaneio.fieldByName(QStringLiteral("PESO_BRUTO")).asFloat();
  const double capacidade = numero("CAPACIDADE_CARGA");
  // With a capacity of 14 000 kg and a gross weight of 12 500, unloading is charged on 14 000;
  // with a gross weight of 15 000, on 15 000. DESCONSIDERAR_CAPACIDADE at 1 charges the weight in
  // both cases, and so does a capacity of 0 on a load that weighs something.
  const bool pelaCapacidade = capacidade >= pesoBruto && v.fieldByName(QStringLiteral("DESCONSIDERAR_CAPACIDADE")).asFloat() != 1;
  // The rate per ton over 1 000 kg times the weight, exact and unrounded: the column keeps its cents
  // (0.37 a ton over 2 500 kg is 0.925, kept 0.93; the binary product lay below the half).
  const ora::Exact porTonelada =
      ora::Exact::fromNumber(v.fieldByName(QStringLiteral("VALOR_DESCARGA_TONELADA")).asFloat());
  const ora::Exact peso = ora::Exact::fromNumber(pelaCapacidade ? capacidade : pesoBruto);
  // One unit at three places is 0.001, the step from kilograms to tons: 25.00 a ton over 14 000 kg
  // gives 350.00. The conversion to double is left to the very end.
  campo("VALOR_DESCARGA").setValue((porTonelada * peso * ora::Exact::fromUnits(1, 3)).toDouble());
}

// Sets the buttons, the tab and the column permissions from four facts: automatic or manual
// freight, the modality, the user's right and whether the freight is closed. It has to run again
// after any of them changes, as b_FecharFreteClick does after saving.
void TF_Faturamento_Detalhe_Romaneio::HabilitaBotoesFrete() {
  // Tests for the row itself instead of using parametro, whose 0 for a missing row would be taken
  // for a parameter set to 0.
  const bool previsto = Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
                        Q_Parametros.fieldByName(QStringLiteral("validar_frete_prev_realizado")).asFloat() == 0;
  const int modalidade = int(numero("CODIGO_MODALIDADE_FRETE"));
  // The editing flag of the automatic columns is changed only when the form is in freight mode;
  // otherwise it keeps its value.
  const bool modoFrete = faturamento().frete;
  if (freteAutomatico()) {
    // Sets the five controls in one call so that each case below states all of them, and none is
    // left over from the case before.
    auto estado = [this](bool calcular, bool fechar, bool alterar, bool aba, bool painel) {
      b_CalcularFrete->setEnabled(calcular);
      b_FecharFrete->setEnabled(fechar);
      b_AlterarFrete->setEnabled(alterar);
      TBS_frete->setEnabled(aba);
      Panel1->setEnabled(painel);
    };
    // With any modality other than 0 there is nothing to calculate, close or alter, so the buttons
    // and the tab are off while Panel1 stays usable.
    if (modalidade != 0) {
      b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
      estado(false, false, false, false, true);
      if (modoFrete)
        colunasFreteEditaveis_ = true;
    } else if (fechaFrete()) {
      if (!freteFechado()) {
        b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
        estado(true, true, true, true, true);
        // The price table is refreshed only while the freight is open, when its values can still
        // affect a calculation.
        reabreConsultasTabela();
        exibeTabelaFrete(false);
        if (modoFrete)
          colunasFreteEditaveis_ = true;
      } else {
        // On a closed freight this button is the one control left enabled, as the way to reopen
        // it; calculating, altering and the tab wait for that.
        b_FecharFrete->setText(QStringLiteral("Reabrir Frete"));
        estado(false, true, false, false, false);
        if (modoFrete)
          colunasFreteEditaveis_ = false;
      }
      // Undoes the hiding mostraFrete may have done, for a user who holds the right.
      if (previsto)
        b_FecharFrete->setVisible(true);
    } else {
      b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
      // Without the right all five controls are off, Panel1 included, unlike the case of another
      // modality above.
      estado(false, false, false, false, false);
      if (modoFrete)
        colunasFreteEditaveis_ = true;
    }
    // Set after the cases because it depends on the flag they have just chosen. The single-order
    // rule below comes later still, so that it can open the tick again.
    colunaEditavel(cxGridFreteAutomatico, "RATEIO_FRETE", modoFrete && colunasFreteEditaveis_);
    // The flag may have changed without a scroll, so the client's freight column is worked out
    // here for the current row.
    colunasFreteAutomatico();
    // 4. A single order of a load whose freight the issuer pays may leave the apportionment.
    if ((modalidade == 0 || modalidade == 3) && Q_FretePedidoAutomatico.isActive() && Q_FretePedidoAutomatico.recordCount() == 1 &&
        modoFrete)
      colunaEditavel(cxGridFreteAutomatico, "RATEIO_FRETE", true);
  } else if (modalidade == 0) {
    // With manual freight only the closing button is governed here, and only for modality 0; for
    // other modalities the controls are left as they are.
    if (fechaFrete()) {
      b_FecharFrete->setText(freteFechado() ? QStringLiteral("Reabrir Frete") : QStringLiteral("Fechar Frete"));
      b_FecharFrete->setEnabled(true);
      if (previsto)
        b_FecharFrete->setVisible(true);
    } else {
      b_FecharFrete->setText(QStringLiteral("Fechar Frete"));
      b_FecharFrete->setEnabled(false);
    }
  }
}

// Offers to replace the load's freight by the one typed on its container when the two differ.
// Nothing changes unless the user answers yes.
void TF_Faturamento_Detalhe_Romaneio::validarFreteContainer(bool recalcularTotal) {
  // Both columns are aggregates, so a row always comes back and can be read without an emptiness
  // test. With several containers the highest freight is the one compared.
  auto q = novaQuery(QStringLiteral("SELECT NVL(MAX(C.VALOR_FRETE), 0), COUNT(DISTINCT C.ID_CONTAINER)"
                                    "  FROM ZORDA_VEN.CONTAINER C, ZORDA_VEN.PEDIDO P"
                                    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND C.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  q->open();
  const double container = q->field(0).asFloat();
  // The count tells no container from a container with freight 0. Without it, a load of 800 and no
  // container would be asked whether to change to 0.
  if (q->field(1).asFloat() < 1 || container == numero("VALOR_FRETE"))
    return;
  const QString texto = QStringLiteral("O Valor do Frete informado no Container(") + valorFrete(container) +
                        QStringLiteral(") está diferente do valor informado no Fechamento dessa tela(") +
                        valorFrete(numero("VALOR_FRETE")) + QStringLiteral(").") + QLatin1Char('\r') +
                        QStringLiteral("Deseja usar o valor informado no Container?");
  if (MessageBox(texto, QStringLiteral(".:: Atenção ::."), MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  // The load may be just browsing when the question comes up, and the field can only be assigned
  // in edit.
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  campo("VALOR_FRETE").setValue(container);
  // b_CalcularFreteClick and edtValorFreteExit pass false and start the calculation themselves
  // right after.
  if (recalcularTotal)
    AtualizaFretePedidos();
}

void TF_Faturamento_Detalhe_Romaneio::b_CalcularFreteClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja calcular o frete ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The package receives only the load's key, so what was typed has to be saved before it runs.
  // This comes ahead of the refusals below: a refused calculation still leaves the load saved.
  if (romaneio().state() == DataSetState::Edit)
    gravaEEdita();
  // Fetches the destination price to learn its type. Only the first row's TIPO_VALOR is looked at,
  // and type "K" is refused here because it is calculated in another program; no row lets the
  // calculation go on.
  auto preco = novaQuery(QString::fromUtf8(kPrecoDestino));
  preco->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(numero("SEQUENCIAL_TRANSPORTADORA"));
  preco->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero("CODIGO_EMPRESA"));
  preco->paramByName(QStringLiteral("ID_SETOR_ENTREGA")).setAsFloat(numero("ID_SETOR_ENTREGA"));
  preco->open();
  if (!preco->isEmpty() && preco->field(0).asString() == QLatin1String("K"))
    recusa(QStringLiteral("ATENÇÃO: Tabela Preço Frete configurada como \"Faixa Kg\". O Frete poderá ser calculado somente no"
                          " programa de Fechamento Frete Venda."),
           TMsgDlgType::mtError);
  // A closed freight has to be reopened with b_FecharFrete before it can be calculated again.
  if (freteFechado())
    recusa(QStringLiteral("ATENÇÃO: Este romaneio já foi fechado e não poderá ser recalculado. Para realizar esta operação deverá"
                          " ser desfeito o fechamento do mesmo !"),
           TMsgDlgType::mtError);
  // The message names the rate by the caption on screen, because that text changes with the
  // carrier's table.
  if (numero("VALOR_FRETE_TABELA") == 0)
    recusa(QStringLiteral("ATENÇÃO: Para calcular o frete é necessário informar o ") + LbValorFrete->text() +
               QStringLiteral(", existente no quadro \"Fretes\" !"),
           TMsgDlgType::mtError);
  validarFreteContainer(false);
  // A share still being typed in the grid has to be posted, or the package would not see it and
  // the reopening below would show the stored value.
  if (Q_FretePedidoAutomatico.state() == DataSetState::Edit)
    Q_FretePedidoAutomatico.post();
  auto calcula = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_AUTOMATICO(:SEQUENCIAL_ROMANEIO); END;"));
  calcula->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  calcula->execSql();
  // The package wrote its results in the database. This reopening shows the new shares and,
  // through afterOpen, brings their sum into the load's total; the next one refreshes the table
  // and the weights.
  reabreFreteAutomatico();
  reabreConsultasTabela();
  MessageDlg(QStringLiteral("Frete Calculado !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  exibeTabelaFrete(false);
}

void TF_Faturamento_Detalhe_Romaneio::b_FecharFreteClick(TComponent*) {
  // Carrier and vehicle are required for closing and for reopening alike, since the checks come
  // before the two are told apart.
  if (numero("SEQUENCIAL_TRANSPORTADORA") == 0)
    recusa(QStringLiteral("Atenção! É necessário informar a Transportadora. Por favor verifique."), TMsgDlgType::mtWarning);
  if (numero("CODIGO_VEICULO") == 0)
    recusa(QStringLiteral("Atenção! É necessário informar o Veículo. Por favor verifique."), TMsgDlgType::mtWarning);
  // Taken once, so that the question asked and the action done after it are the same one.
  const bool fechado = freteFechado();
  const QString pergunta = fechado ? QStringLiteral("Deseja desfazer o fechamento do cálculo do frete ?")
                                   : QStringLiteral("Deseja fechar o cálculo do frete ?");
  if (MessageDlg(pergunta, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // On a row that is not in Edit the answer has no effect. The screen normally keeps the load in
  // edit through gravaEEdita.
  if (romaneio().state() != DataSetState::Edit)
    return;
  // Date and user are set together and cleared together, so a reopened freight keeps no trace of
  // who had closed it in these fields.
  if (fechado) {
    campo("DATA_FECHAMENTO_FRETE").clear();
    campo("USUARIO_FECHAMENTO_FRETE").clear();
  } else {
    // The date is the database server's, not that of the user's machine.
    campo("DATA_FECHAMENTO_FRETE").setValue(RetornaDataServidor());
    campo("USUARIO_FECHAMENTO_FRETE").setValue(RetornaUsuario());
  }
  // Saved at once; the buttons are set afterwards because they depend on the closing date just
  // changed.
  gravaEEdita();
  HabilitaBotoesFrete();
}

// The freight rate's exit (also after a new vehicle): with manual freight the orders' shares follow
// the rate through ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL, then the ICMS retained on the
// interstate orders' shares.
void TF_Faturamento_Detalhe_Romaneio::edtValorFreteExit(TComponent*) {
  faturamento().grava_romaneio = false;
  if (!freteAutomatico()) {
    if (numero("CODIGO_VEICULO") == 0)
      recusa(QStringLiteral("ATENÇÃO! É necessário informar o veículo."), TMsgDlgType::mtWarning);
    // Comes before the shares are calculated, so the question about the container is settled
    // first.
    validarFreteContainer(false);
    AtualizaFretePedidos();
    // Needs the retention flag from mostraFrete, the calculating object and the order rows just
    // reopened by AtualizaFretePedidos.
    if (vReterICMSFrete && cPedidoFrete && Q_PedidoFrete.isActive()) {
      // What the retention calculation needs from one order, copied out of the query so that it no
      // longer depends on the cursor.
      struct Retencao {
        double pedido, base, aliquota, cfop;
      };
      std::vector<Retencao> retencoes;
      // All rows are read first and calculated in a second loop, so the walk through the query
      // does not depend on what a calculation does to it.
      for (Q_PedidoFrete.first(); !Q_PedidoFrete.eof(); Q_PedidoFrete.next()) {
        auto f = [this](const char* nome) { return Q_PedidoFrete.fieldByName(QLatin1String(nome)).asFloat(); };
        if (f("PEDIDO_INTERESTADUAL") != 1)
          continue;
        // The base is the order's own freight. A rate or CFOP typed on the order wins; at 0 the
        // parameter is used: with a parameter of 12, an order with 7 is calculated at 7 and an
        // order with 0 at 12.
        retencoes.push_back({f("SEQUENCIAL_PEDIDO"), f("FRETE_PEDIDO"),
                             f("FRETE_ALIQUOTA_ICMS_RETENCAO") > 0 ? f("FRETE_ALIQUOTA_ICMS_RETENCAO") : parametro("retencao_icms_frete_aliquota"),
                             f("FRETE_CFOP_RETENCAO") > 0 ? f("FRETE_CFOP_RETENCAO") : parametro("retencao_icms_frete_cfop")});
      }
      for (const Retencao& r : retencoes) {
        // The same object serves all orders, so the four inputs are set again before each call.
        cPedidoFrete->FSeqPedido = r.pedido;
        cPedidoFrete->FBase = r.base;
        cPedidoFrete->FAliquota = r.aliquota;
        cPedidoFrete->FCFOP = r.cfop;
        cPedidoFrete->CalcularManualRetencaoICMSFrete(true);
      }
      // Shows the retained values, which the loop above does not write into the grid's rows.
      reabrePedidoFrete();
    }
  }
  // Runs for automatic freight too, so the total on the tab is current whenever the rate edit is
  // left.
  Q_ValorFrete.close();
  Q_ValorFrete.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_ValorFrete.open();
}

// Brings the per-order shares up to date and decides which freight columns are shown. With
// automatic freight it only reads, since the calculation belongs to b_CalcularFreteClick; with
// manual freight it saves the load and runs the package itself.
void TF_Faturamento_Detalhe_Romaneio::AtualizaFretePedidos() {
  const bool issuerPays = int(numero("CODIGO_MODALIDADE_FRETE")) == 0;
  if (freteAutomatico()) {
    reabreFreteAutomatico();
    // What the carrier is paid and the apportionment concern only an issuer who pays the freight;
    // the client's column depends instead on whether freight is charged on the sale.
    colunaVisivel(cxGridFreteAutomatico, "VALOR_FRETE_PAGAR", issuerPays);
    colunaVisivel(cxGridFreteAutomatico, "RATEIO_FRETE", issuerPays);
    colunaVisivel(cxGridFreteAutomatico, "VALOR_FRETE",
                  !Q_FretePedidoAutomatico.isEmpty() &&
                      Q_FretePedidoAutomatico.fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).asFloat() > 0);
    return;
  }
  Qr_TipoTabelaFrete.close();
  Qr_TipoTabelaFrete.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Qr_TipoTabelaFrete.open();
  const bool faixaKm = !Qr_TipoTabelaFrete.isEmpty() && Qr_TipoTabelaFrete.fieldByName(QStringLiteral("TIPO_CALCULO_TABELA_FRETE")).asFloat() == 1;
  // Zeroes the load's total, going into edit first when the row is only browsing. The zero is left
  // pending, not saved here.
  auto zera = [this] {
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
    campo("VALOR_FRETE").setValue(0);
  };
  // Taken before any branch runs, so it tells how the caller left the row and not what zera made
  // of it.
  const auto estado = romaneio().state();
  // A null rate and a rate of 0 are different cases: null may still be filled from the km band,
  // while 0 or less means no freight.
  if (campo("VALOR_FRETE_TABELA").isNull()) {
    // 1. No rate: nothing to share, unless the km-band table gives it.
    if (!faixaKm) {
      zera();
    } else if (estado == DataSetState::Edit || estado == DataSetState::Insert) {
      // The band's rate goes into the load and is saved. The package is not run in this branch.
      campo("VALOR_FRETE_TABELA").setValue(Qr_TipoTabelaFrete.fieldByName(QStringLiteral("VALOR_FRETE_ROMANEIO_FAIXA_KM")).value());
      gravaEEdita();
    }
  } else if (numero("VALOR_FRETE_TABELA") <= 0 || numero("CODIGO_VEICULO") == 0) {
    // 2. A rate of 0, or no vehicle: no freight, no package.
    zera();
    reabrePedidoFrete();
  } else {
    if (estado == DataSetState::Edit || estado == DataSetState::Insert)
      gravaEEdita();
    // This post fires Q_PedidoFreteAfterPost, which may call this method again. By then the row is
    // no longer in Edit, so the inner call does not post and the chain ends.
    if (Q_PedidoFrete.state() == DataSetState::Edit)
      Q_PedidoFrete.post();
    auto calcula = novaQuery(QStringLiteral("BEGIN ZORDA_VEN.PKG_ROMANEIO.CALCULAR_FRETE_MANUAL(:SEQUENCIAL_ROMANEIO); END;"));
    calcula->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
    calcula->execSql();
    // Reading the new shares also updates the load's VALOR_FRETE, through the query's afterOpen.
    reabrePedidoFrete();
  }
  // 3.
  if (!Q_PedidoFrete.isActive())
    reabrePedidoFrete();
  colunaVisivel(cxGridPedidoFrete, "VALOR_FRETE_PAGAR", issuerPays);
  colunaVisivel(cxGridPedidoFrete, "RATEIO_FRETE", issuerPays);
  colunaVisivel(cxGridPedidoFrete, "VALOR_FRETE",
                !Q_PedidoFrete.isEmpty() && Q_PedidoFrete.fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).asFloat() > 0);
}

// A manual per-order row written: the load saved and, when the orders' additional expenses changed or
// the apportionment of the first order did, the shares computed again.
void TF_Faturamento_Detalhe_Romaneio::Q_PedidoFreteAfterPost(zorda::data::DataSet&) {
  // Copied before anything else, because a further post during the calculations below would
  // overwrite the member.
  const QVariant rateioAntes = oldRateioFreteManual;
  reabrePedidoFrete();
  // Read after the reopening on purpose: afterOpen may itself have put the load into edit to
  // correct its total.
  const auto estado = romaneio().state();
  if (estado == DataSetState::Edit || estado == DataSetState::Insert) {
    gravaEEdita();
    const QVariant total = Q_PedidoFrete.isEmpty() ? QVariant(0) : Q_PedidoFrete.fieldByName(QStringLiteral("DESPESA_ADICIONAL_TOTAL")).value();
    // With expenses of 50 and 30 the orders add up to 80; if the load still holds 50, both of its
    // expense fields become 80 and the shares are calculated again. When the sums agree, only a
    // changed apportionment leads to a calculation.
    if (total.toDouble() != numero("DESPESA_ADICIONAL_PEDIDO")) {
      campo("DESPESA_ADICIONAL_PEDIDO").setValue(total);
      campo("DESPESA_ADICIONAL_FRETE").setValue(total);
      AtualizaFretePedidos();
    } else if (!Q_PedidoFrete.isEmpty() && Q_PedidoFrete.fieldByName(QStringLiteral("RATEIO_FRETE")).value().toDouble() != rateioAntes.toDouble()) {
      AtualizaFretePedidos();
    }
  }
  // Done in all cases, so the grid ends on the stored rows even when nothing was calculated.
  reabrePedidoFrete();
}

// Altering the automatic freight: a second user with the freight right confirms, then the
// freight-value dialog edits the load row.
void TF_Faturamento_Detalhe_Romaneio::b_AlterarFreteClick(TComponent*) {
  using zorda::framework::services::F_Login_Confirmacao;
  using zorda::framework::services::TF_Login_Confirmacao;
  // What was typed is saved before the confirmation is asked for, so it is kept even if the user
  // then gives up.
  const auto estado = romaneio().state();
  if (estado == DataSetState::Edit || estado == DataSetState::Insert)
    gravaEEdita();
  auto* login = zorda::ui::create<TF_Login_Confirmacao>(this);
  F_Login_Confirmacao = login;
  // Frees the confirmation form on each way out, including the Abort inside recusa. The global
  // pointer is cleared first so that it does not point at a freed form.
  struct LiberaLogin {
    TF_Login_Confirmacao* login;
    ~LiberaLogin() {
      F_Login_Confirmacao = nullptr;
      login->Free();
    }
  } liberaLogin{login};
  login->ShowModal();
  // Closing the form without a confirmed login ends here, with the freight unchanged.
  if (!login->conectou)
    return;
  // The right checked is that of the user who has just confirmed, not of the one in session. MAX
  // makes the query return a row even for an unknown name, and NVL turns that into 0, a refusal.
  auto permissao = novaQuery(QStringLiteral("SELECT NVL(MAX(permite_fechamento_frete_venda), 0) FROM ZORDA_RH.FUNCIONARIO"
                                            " WHERE TRIM(UPPER(username)) = TRIM(UPPER(:usuario))"));
  permissao->paramByName(QStringLiteral("usuario")).setAsString(login->current_user);
  permissao->open();
  if (permissao->field(0).asFloat() == 0)
    recusa(QStringLiteral("Usuário sem permissão para alterar o frete !"), TMsgDlgType::mtError);
  TF_Faturamento& fat = faturamento();
  // Raised only after the right is confirmed and for as long as the dialog works on the load; Fim
  // lowers it again.
  fat.GravandoFreteRomaneio = true;
  // Restores the shared state however the dialog ends, exceptions included: the global pointer,
  // the flag and the load's edit state, which the rest of the screen expects.
  struct Fim {
    TF_Faturamento_Detalhe_Romaneio* editor;
    ~Fim() {
      F_Faturamento_Detalhe_Romaneio_Frete = nullptr;
      editor->faturamento().GravandoFreteRomaneio = false;
      if (editor->romaneio().state() == DataSetState::Browse)
        editor->romaneio().edit();
    }
  } fim{this};
  auto* dialogo = zorda::ui::create<TF_Faturamento_Detalhe_Romaneio_Frete>(TApplication::current());
  F_Faturamento_Detalhe_Romaneio_Frete = dialogo;
  // Declared after Fim and therefore destroyed before it: the dialog is freed first, then the flag
  // is lowered and the load put back into edit.
  struct LiberaDialogo {
    TF_Faturamento_Detalhe_Romaneio_Frete* d;
    ~LiberaDialogo() { d->Free(); }
  } liberaDialogo{dialogo};
  zorda::data::Query* tabela = &fat.Q_Romaneio;
  // The dialog works on the form's own load query, so what it changes is the row this editor
  // shows.
  dialogo->AlteraRegistro(tabela);
}

// Selecting the "Frete" tab saves the load row first, then shows the freight as it now stands.
void TF_Faturamento_Detalhe_Romaneio::pgc_dados_geraisChange(TComponent*) {
  // The event comes for any page of the control; only a visible "Frete" tab needs the work below.
  if (pgc_dados_gerais->ActivePage() != TBS_frete || !TBS_frete->TabVisible())
    return;
  const auto estado = romaneio().state();
  if (estado == DataSetState::Edit || estado == DataSetState::Insert)
    gravaEEdita();
  // Depends on the row being in edit again after the save above; a load that was only browsing
  // gets no new values here.
  AtualizaValoresTela();
  HabilitaBotoesFrete();
  // The price query must be current before the display is chosen from it. exibeTabelaFrete comes
  // last because HabilitaBotoesFrete may have called it with the general rule, and the tab's
  // narrower rule has to win.
  reabreConsultasTabela();
  exibeTabelaFrete(true);
}

}  // namespace zorda::billing
