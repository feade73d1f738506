// The payable editor's "Histórico Pagamento" tab: the payment history of the title from its five
// sources, drawn with reversals in red.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;

namespace {

// Builds the payment-history tab of the payable editor and its sibling history tabs, and refills
// them for the title on MainTable's current row. criaAbaHistoricoPagamento creates the widgets and
// gives each query its SQL without opening it, so it has to run before the other methods. The
// reabre methods then close a query, bind the title's key and open it again, and some also hide an
// empty tab or fill labels. AjustaResumo lays out the currency summary from Q_ConfigZorda, and
// mostraValoresResumo fills it, taking the open amount from Q_Baixa when that has rows; reopen the
// payments first to keep that figure current.
QString texto(const char* s) { return QString::fromUtf8(s); }

// The columns every source gives, in this order.
const char* const kBaixa =
    "SELECT X.*,"
    " SUM(CASE WHEN X.SITUACAO = 'Aprovado' THEN CASE WHEN X.ESTORNO = 0 THEN X.VALOR_LIQUIDO ELSE -X.VALOR_LIQUIDO END END) OVER ()"
    " VALOR_LIQUIDADO,"
    " CASE WHEN T.CODIGO_INDICE <> (SELECT MAX(C.MOEDA_NACIONAL) FROM ZORDA.CONFIG_ZORDA C)"
    " THEN (T.VALOR - ROUND(ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))"
    " * ZORDA_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"
    " ELSE ZORDA_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) END VALOR_ABERTO,"
    " T.DESCONTO_DIARIO"
    " FROM ("
    // Direct payments; the table goes by its own name, which the "/*FILTRO*/" condition uses.
    "SELECT 0 ESTORNO, 'Aprovado' SITUACAO, CASE WHEN M.SITUACAO = 'C' THEN '*' END CONCILIADO,"
    " PAGAMENTO_TITULO.DATA, PAGAMENTO_TITULO.DATA_CRIACAO, PAGAMENTO_TITULO.CODIGO_TIPO_BAIXA, I.CIFRA,"
    " PAGAMENTO_TITULO.VALOR_BRUTO, NVL(PAGAMENTO_TITULO.ACRESCIMO1, 0) + NVL(PAGAMENTO_TITULO.ACRESCIMO2, 0) ACRESCIMOS,"
    " NVL(PAGAMENTO_TITULO.DESCONTO1, 0) + NVL(PAGAMENTO_TITULO.DESCONTO2, 0) DESCONTOS, PAGAMENTO_TITULO.VALOR_LIQUIDO,"
    " PAGAMENTO_TITULO.VALOR_COTACAO, NVL(A.CODIGO_BANCO, 0) CODIGO_BANCO,"
    " NVL(A.NUMERO_AGENCIA, '0') CODIGO_AGENCIA, NVL(CC.NUMERO_CONTA, '0') NUMERO_CONTA,"
    " '(' || E.CODIGO_ESPECIE || ') ' || M.DOCUMENTO DOCUMENTO, PAGAMENTO_TITULO.OBSERVACAO, PAGAMENTO_TITULO.USUARIO,"
    " 'Pagar' ORIGEM"
    " FROM ZORDA_FIN.PAGAMENTO_TITULO"
    " LEFT JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = PAGAMENTO_TITULO.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " LEFT JOIN ZORDA_FIN.ESPECIE_MOVIMENTO E ON E.SEQUENCIAL_ESPECIE_MOVIMENTO = M.SEQUENCIAL_ESPECIE_MOVIMENTO"
    " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE"
    " LEFT JOIN ZORDA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
    " LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = PAGAMENTO_TITULO.MOEDA_PAGAMENTO"
    " WHERE PAGAMENTO_TITULO.SEQUENCIAL_TITULO_PAGAR = :sequencial /*FILTRO*/"
    " UNION ALL "
    // Invoice payments; a goods-return abatement names the returned invoice.
    "SELECT 0, 'Aprovado', NULL, F.DATA, F.DATA_CRIACAO, F.CODIGO_TIPO_BAIXA,"
    " (SELECT I.CIFRA FROM ZORDA_FIN.INDICE I WHERE I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE ="
    " (SELECT MAX(C.MOEDA_ESTRANGEIRA1) FROM ZORDA.CONFIG_ZORDA C) THEN T.CODIGO_INDICE"
    " ELSE (SELECT MAX(C.MOEDA_NACIONAL) FROM ZORDA.CONFIG_ZORDA C) END),"
    " F.VALOR_BRUTO, NVL(F.ACRESCIMO1, 0) + NVL(F.ACRESCIMO2, 0), NVL(F.DESCONTO1, 0) + NVL(F.DESCONTO2, 0), F.VALOR_LIQUIDO, 0, 0,"
    " NULL, '0',"
    " CASE WHEN NS.SEQUENCIAL_NOTA_SAIDA IS NOT NULL THEN '(DEV-NF: ' || NS.NOTA_SAIDA || ')'"
    " ELSE '(' || ES.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO END,"
    " F.OBSERVACAO, F.USUARIO, CASE WHEN F.ORIGEM_LANCAMENTO = 'LTR' THEN 'Receber' ELSE 'Pagar' END"
    " FROM ZORDA_FIN.PAGAMENTO_FATURA F JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR"
    " LEFT JOIN ZORDA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " LEFT JOIN ZORDA_MAT.NOTA_DEVOLUCAO_ABATIMENTO NA ON NA.ID_PAGAMENTO_FATURA = F.ID_PAGAMENTO_FATURA"
    " LEFT JOIN ZORDA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = NA.SEQUENCIAL_NOTA_DEVOLUCAO"
    " LEFT JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA"
    " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial"
    " UNION ALL "
    // Invoice payments awaiting approval: shown, not counted.
    "SELECT 0, 'Aguardando Aprovação', NULL, W.DATA, W.DATA_CRIACAO, W.CODIGO_TIPO_BAIXA,"
    " (SELECT I.CIFRA FROM ZORDA_FIN.INDICE I WHERE I.CODIGO_INDICE = CASE WHEN T.CODIGO_INDICE ="
    " (SELECT MAX(C.MOEDA_ESTRANGEIRA1) FROM ZORDA.CONFIG_ZORDA C) THEN T.CODIGO_INDICE"
    " ELSE (SELECT MAX(C.MOEDA_NACIONAL) FROM ZORDA.CONFIG_ZORDA C) END),"
    " W.VALOR_BRUTO, NVL(W.ACRESCIMO1, 0) + NVL(W.ACRESCIMO2, 0), NVL(W.DESCONTO1, 0) + NVL(W.DESCONTO2, 0), W.VALOR_LIQUIDO, 0, 0,"
    " NULL, '0', '(' || ES.CODIGO_ESPECIE || ') ' || T.NUMERO_TITULO, W.OBSERVACAO, W.USUARIO, 'Pagar'"
    " FROM ZORDA_GER.PAGAMENTO_FATURA_WF W JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = W.SEQUENCIAL_TITULO_PAGAR"
    " LEFT JOIN ZORDA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
    " WHERE W.SEQUENCIAL_TITULO_PAGAR = :sequencial AND W.SITUACAO = 'P'"
    " UNION ALL "
    // A reversed payment: the movement the reversal undid, as it was paid.
    "SELECT 0, 'Aprovado', CASE WHEN M.SITUACAO = 'C' THEN '*' END, M.DATA, M.DATA_CRIACAO, ET.CODIGO_TIPO_BAIXA, I.CIFRA,"
    " ET.VALOR_BRUTO, NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0), NVL(ET.DESCONTO1, 0) + NVL(ET.DESCONTO2, 0), ET.VALOR_LIQUIDO,"
    " ET.VALOR_COTACAO, NVL(A.CODIGO_BANCO, 0), NVL(A.NUMERO_AGENCIA, '0'), NVL(CC.NUMERO_CONTA, '0'),"
    " '(' || E.CODIGO_ESPECIE || ') ' || M.DOCUMENTO, ET.OBSERVACAO, M.USUARIO, 'Pagar'"
    " FROM ZORDA_FIN.ESTORNO_PAGAMENTO_TITULO ET JOIN ZORDA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO"
    " JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_ESTORNADO"
    " LEFT JOIN ZORDA_FIN.ESPECIE_MOVIMENTO E ON E.SEQUENCIAL_ESPECIE_MOVIMENTO = M.SEQUENCIAL_ESPECIE_MOVIMENTO"
    " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE"
    " LEFT JOIN ZORDA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
    " LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = ET.MOEDA_PAGAMENTO"
    " WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial"
    " UNION ALL "
    // The reversal itself, with the amounts it took back (red on screen, subtracted from the sums).
    "SELECT 1, 'Aprovado', CASE WHEN M.SITUACAO = 'C' THEN '*' END, M.DATA, M.DATA_CRIACAO, ET.CODIGO_TIPO_BAIXA, I.CIFRA,"
    " ET.VALOR_BRUTO, NVL(ET.ACRESCIMO1, 0) + NVL(ET.ACRESCIMO2, 0), NVL(ET.DESCONTO1, 0) + NVL(ET.DESCONTO2, 0), ET.VALOR_LIQUIDO,"
    " ET.VALOR_COTACAO, NVL(A.CODIGO_BANCO, 0), NVL(A.NUMERO_AGENCIA, '0'), NVL(CC.NUMERO_CONTA, '0'),"
    " '(' || E.CODIGO_ESPECIE || ') ' || M.DOCUMENTO, ET.OBSERVACAO, M.USUARIO, 'Pagar'"
    " FROM ZORDA_FIN.ESTORNO_PAGAMENTO_TITULO ET JOIN ZORDA_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = ET.ID_ESTORNO_PAGAMENTO"
    " JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.ID_MOVIMENTO_GERADO"
    " LEFT JOIN ZORDA_FIN.ESPECIE_MOVIMENTO E ON E.SEQUENCIAL_ESPECIE_MOVIMENTO = M.SEQUENCIAL_ESPECIE_MOVIMENTO"
    " LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE"
    " LEFT JOIN ZORDA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
    " LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = ET.MOEDA_PAGAMENTO"
    " WHERE ET.SEQUENCIAL_TITULO_PAGAR = :sequencial"
    ") X JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = :sequencial"
    " ORDER BY X.DATA, X.DATA_CRIACAO, X.ESTORNO";

}  // namespace

// Fills seven tab sheets, not just the payment history, plus the summary panel under ClientArea.
// The tab sheets and ClientArea must already exist. It is meant for one call per form: a Qt widget
// holds a single layout, so a second call could not install new ones on the same sheets. No query
// is opened here; data arrives through the reabre methods.
void TF_Titulo_Pagar_Detalhe::criaAbaHistoricoPagamento() {
  auto* layout = new QVBoxLayout(TabSheet3);
  auto* botoes = new QHBoxLayout;
  b_imprimir = new TSpeedButton(this, TabSheet3, QStringLiteral("b_imprimir"), QStringLiteral("Im&prime"));
  botoes->addWidget(b_imprimir);
  botoes->addStretch();
  layout->addLayout(botoes);
  DBGrid1 = new TDBGrid(this, TabSheet3, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_Baixa);
  std::vector<TColumn> colunas{
      readOnlyColumn("CONCILIADO", "Conc.", 35),        readOnlyColumn("DATA", "Data", 75),
      readOnlyColumn("CODIGO_TIPO_BAIXA", "Tipo", 40),  readOnlyColumn("CIFRA", "Moeda", 45),
      readOnlyColumn("VALOR_BRUTO", "Bruto", 85),       readOnlyColumn("ACRESCIMOS", "Acréscimos", 80),
      readOnlyColumn("DESCONTOS", "Descontos", 80),     readOnlyColumn("VALOR_LIQUIDO", "Líquido", 85),
      readOnlyColumn("VALOR_COTACAO", "Cotação", 70),   readOnlyColumn("CODIGO_BANCO", "Banco", 50),
      readOnlyColumn("CODIGO_AGENCIA", "Agência", 60),  readOnlyColumn("NUMERO_CONTA", "Conta", 80),
      readOnlyColumn("SITUACAO", "Situação", 130),      readOnlyColumn("DOCUMENTO", "Documento", 150),
      readOnlyColumn("OBSERVACAO", "Observações", 200), readOnlyColumn("USUARIO", "Usuário", 80),
      readOnlyColumn("DATA_CRIACAO", "Data Criação", 120), readOnlyColumn("ORIGEM", "Origem", 60)};
  // Positions count from zero: CONCILIADO 0, DATA 1, CODIGO_TIPO_BAIXA 2, CIFRA 3, so 4 to 7 are
  // VALOR_BRUTO, ACRESCIMOS, DESCONTOS and VALOR_LIQUIDO. Inserting or moving a column above means
  // adjusting this range. VALOR_COTACAO at 8 stays outside it, so a rate is not cut to two places
  // by this mask.
  for (size_t i = 4; i <= 7; ++i)
    colunas[i].DisplayFormat = QStringLiteral("##,###,##0.00");
  // The vector is moved into the grid, so formats have to be set before this line; colunas is not
  // to be read afterwards.
  DBGrid1->setColumns(std::move(colunas));
  DBGrid1->ReadOnly = true;
  // ESTORNO is not a grid column, but it is part of the row and can be read here. The focused
  // selection is drawn white first; a selected row in an unfocused grid falls to the other branch
  // and keeps its red or black. Example: ESTORNO 1 gives red, 0 gives black.
  DBGrid1->OnDrawColumnCell = [this](TComponent*, TGridCell& c) {
    if (c.Selected && DBGrid1->hasFocus())
      c.TextColor = Qt::white;
    else
      c.TextColor = c.Value(QStringLiteral("ESTORNO")).toInt() == 1 ? QColor(Qt::red) : QColor(Qt::black);
  };
  layout->addWidget(DBGrid1);
  PopupHistorico = new TPopupMenu(this, QStringLiteral("PopupHistorico"));
  Imprime1 = new TMenuItem(this, PopupHistorico, QStringLiteral("Imprime1"), QStringLiteral("Im&prime"));
  DBGrid1->PopupMenu = PopupHistorico;
  b_imprimir->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::b_imprimirClick);
  // The menu item goes through the button instead of calling the handler, so one enabled state and
  // one handler serve both ways of printing.
  Imprime1->OnClick = [this](TComponent*) {
    if (b_imprimir->isEnabled())
      b_imprimir->Click();
  };
  // The data module may not exist, in which case the queries below get a null connection while the
  // widgets are still built. The same pointer is handed to every query set up in this method.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Baixa.setConnection(db);
  // The text holds accented literals, hence fromUtf8. UNION ALL takes column names from the first
  // branch, so the others must keep its order and count. The window sum puts one total on every
  // row: a payment of 1000 and its reversal give +1000 - 1000 = 0, while a row awaiting approval
  // yields NULL and is skipped by SUM. At equal dates the final ESTORNO sort key places the
  // payment before its reversal.
  Q_Baixa.sql().setText(QString::fromUtf8(kBaixa));

  // The summary panel: fixed columns and lines (the positions its rules give).
  pnlResumo = new TPanel(this, ClientArea, QStringLiteral("pnlResumo"));
  // 110 is the height of the four columns below and the taller of the two heights AjustaResumo
  // sets. The minimum width of 760 is where the last column ends: 680 + 80.
  pnlResumo->setFixedHeight(110);
  pnlResumo->setMinimumWidth(760);
  // Without a layout on ClientArea the panel remains a plain child and nothing here places it.
  if (ClientArea->layout())
    ClientArea->layout()->addWidget(pnlResumo);
  // Creates a summary column as a child of pnlResumo. The size given here is provisional, since
  // each column gets its real geometry right after the four are created.
  auto coluna = [this](const char* nome) {
    auto* p = new TPanel(this, pnlResumo, QLatin1String(nome));
    p->setGeometry(0, 0, 80, 110);
    return p;
  };
  pLegenda = coluna("pLegenda");
  pNacional = coluna("pNacional");
  pMoedaEstrangeira = coluna("pMoedaEstrangeira");
  pCotacao = coluna("pCotacao");
  pLegenda->setGeometry(0, 0, 185, 110);
  // At this width the national column spans 185 to 793 and so lies under the rate column at 602
  // and the foreign one at 680. MostraPaineisMoeda resolves the overlap by either hiding those two
  // or narrowing this one. The columns need their geometry before the labels are made, because
  // label widths are taken from it.
  pNacional->setGeometry(185, 0, 608, 110);
  pCotacao->setGeometry(602, 0, 78, 110);
  pMoedaEstrangeira->setGeometry(680, 0, 80, 110);
  // Places a label 4 pixels in from each side, using the parent's width at this moment; for
  // pCotacao that is 78 - 8 = 70. A later resize of the parent does not change the label.
  auto rotulo = [this](TPanel* pai, const char* nome, const QString& t, int topo) {
    auto* l = new TLabel(this, pai, QLatin1String(nome), t);
    l->setGeometry(4, topo, pai->width() - 8, 13);
    return l;
  };
  // Tops of the six summary rows, 13 pixels apart to match the label height in rotulo. The last
  // row ends at 94 + 13 = 107, inside the 110 pixel panel. The indexes are the rows used across
  // the summary: 0 original, 1 updated, 2 paid in national currency, 3 and 4 paid in foreign
  // currencies, 5 open.
  constexpr int linhas[6] = {29, 42, 55, 68, 81, 94};
  new TLabel(this, pLegenda, QStringLiteral("lbLegenda"), QStringLiteral("Legenda"));
  lbOriginal = rotulo(pLegenda, "lbOriginal", QStringLiteral("Original"), linhas[0]);
  lbAtualizado = rotulo(pLegenda, "lbAtualizado", QStringLiteral("Atualizado"), linhas[1]);
  LbNacional = rotulo(pLegenda, "LbNacional", QStringLiteral("Liquidado"), linhas[2]);
  // Rows 3 and 4 begin with the same caption as the national one. AjustaResumo adds the currency
  // symbol and decides whether each row is shown.
  LbEstrangeira1 = rotulo(pLegenda, "LbEstrangeira1", QStringLiteral("Liquidado"), linhas[3]);
  LbEstrangeira2 = rotulo(pLegenda, "LbEstrangeira2", QStringLiteral("Liquidado"), linhas[4]);
  lbEmAberto = rotulo(pLegenda, "lbEmAberto", QStringLiteral("Em Aberto"), linhas[5]);
  lbMoedaNacional = rotulo(pNacional, "lbMoedaNacional", QStringLiteral("Moeda Nacional"), 3);
  lbMoedaEstrangeira = rotulo(pMoedaEstrangeira, "lbMoedaEstrangeira", QString(), 3);
  lbCotacao = rotulo(pCotacao, "lbCotacao", texto("Cotação"), 3);
  // Both value arrays share the row index of linhas, so element i always belongs beside the legend
  // of row i. mostraValoresResumo fills them in the same order.
  for (int i = 0; i < 6; ++i) {
    valorNacional[i] = rotulo(pNacional, "valorNacional", QString(), linhas[i]);
    // The label is created with one shared name, then renamed with its index so that each object
    // name is distinct, for example valorNacional3.
    valorNacional[i]->setObjectName(QStringLiteral("valorNacional%1").arg(i));
    valorNacional[i]->setAlignment(Qt::AlignRight);
    valorEstrangeiro[i] = rotulo(pMoedaEstrangeira, "valorEstrangeiro", QString(), linhas[i]);
    valorEstrangeiro[i]->setObjectName(QStringLiteral("valorEstrangeiro%1").arg(i));
    valorEstrangeiro[i]->setAlignment(Qt::AlignRight);
  }
  // Rates appear on three rows only: original, updated and open. Index 2 is therefore mapped to
  // row 5, at 94, and not to the paid row at 55.
  for (int i = 0; i < 3; ++i) {
    valorCotacao[i] = rotulo(pCotacao, "valorCotacao", QString(), linhas[i == 2 ? 5 : i]);
    valorCotacao[i]->setObjectName(QStringLiteral("valorCotacao%1").arg(i));
    valorCotacao[i]->setAlignment(Qt::AlignRight);
  }
  // The currencies and symbols are scalar subqueries, so the configuration row is returned even
  // when the title has no foreign payment; those columns are then NULL. An empty result means that
  // CONFIG_ZORDA itself has no row, which AjustaResumo handles as a separate case.
  Q_ConfigZorda.setConnection(db);
  // The payments' international currencies: ROWNUM numbers the rows before they are ordered.
  Q_ConfigZorda.sql().setText(QStringLiteral(
      "SELECT C.CONTA_MOEDA_INTERNACIONAL,"
      " (SELECT X.MOEDA_PAGAMENTO FROM (SELECT P.MOEDA_PAGAMENTO, ROWNUM R FROM ZORDA_FIN.PAGAMENTO_TITULO P"
      " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND P.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL"
      " ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) X WHERE X.R = 1) MOEDA_INTERNACIONAL1,"
      " (SELECT X.MOEDA_PAGAMENTO FROM (SELECT P.MOEDA_PAGAMENTO, ROWNUM R FROM ZORDA_FIN.PAGAMENTO_TITULO P"
      " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL AND P.MOEDA_PAGAMENTO <> C.MOEDA_NACIONAL"
      " ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO) X WHERE X.R = 2) MOEDA_INTERNACIONAL2,"
      " (SELECT I.CIFRA FROM ZORDA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,"
      " (SELECT I.CIFRA FROM ZORDA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1"
      " FROM ZORDA.CONFIG_ZORDA C WHERE ROWNUM = 1"));
  // D sums direct payments by the currency of the payment, F sums invoice payments by the currency
  // of the title. Each is an aggregate without GROUP BY and so gives exactly one row, which means
  // their product is one row even for a title without payments, with NVL turning the sums into 0.
  // mostraValoresResumo relies on this and reads the fields without testing for an empty result.
  Q_Resumo.setConnection(db);
  // NVL with -1 in N lets a title without a currency code count as national: with -1 against a
  // configured code of 3 the values differ and the payment is summed. A direct payment of 100 in
  // national currency and such an invoice payment of 50 give 150. A NULL :moeda_internacional1 or
  // 2 equals nothing, so its sum ends as 0.
  Q_Resumo.sql().setText(QStringLiteral(
      "SELECT NVL(D.N, 0) + NVL(F.N, 0) VALOR_LIQUIDADO_N, NVL(D.E1, 0) + NVL(F.E1, 0) E1, NVL(D.E2, 0) + NVL(F.E2, 0) E2,"
      " NVL(D.I1, 0) + NVL(F.I1, 0) I1, NVL(D.I2, 0) + NVL(F.I2, 0) I2 FROM"
      " (SELECT SUM(CASE WHEN P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL THEN P.VALOR_LIQUIDO END) N,"
      " SUM(CASE WHEN P.MOEDA_PAGAMENTO = C.MOEDA_ESTRANGEIRA1 THEN P.VALOR_LIQUIDO END) E1,"
      " SUM(CASE WHEN P.MOEDA_PAGAMENTO = C.MOEDA_ESTRANGEIRA2 THEN P.VALOR_LIQUIDO END) E2,"
      " SUM(CASE WHEN P.MOEDA_PAGAMENTO = :moeda_internacional1 THEN P.VALOR_LIQUIDO END) I1,"
      " SUM(CASE WHEN P.MOEDA_PAGAMENTO = :moeda_internacional2 THEN P.VALOR_LIQUIDO END) I2"
      " FROM ZORDA_FIN.PAGAMENTO_TITULO P, (SELECT MAX(MOEDA_NACIONAL) MOEDA_NACIONAL, MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1,"
      " MAX(MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2 FROM ZORDA.CONFIG_ZORDA) C WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial) D,"
      " (SELECT SUM(CASE WHEN NVL(T.CODIGO_INDICE, -1) <> NVL(C.MOEDA_ESTRANGEIRA1, -1) THEN F.VALOR_LIQUIDO END) N,"
      " SUM(CASE WHEN T.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1 THEN F.VALOR_LIQUIDO END) E1,"
      " SUM(CASE WHEN T.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2 THEN F.VALOR_LIQUIDO END) E2,"
      " SUM(CASE WHEN T.CODIGO_INDICE = :moeda_internacional1 THEN F.VALOR_LIQUIDO END) I1,"
      " SUM(CASE WHEN T.CODIGO_INDICE = :moeda_internacional2 THEN F.VALOR_LIQUIDO END) I2"
      " FROM ZORDA_FIN.PAGAMENTO_FATURA F JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR,"
      " (SELECT MAX(MOEDA_ESTRANGEIRA1) MOEDA_ESTRANGEIRA1, MAX(MOEDA_ESTRANGEIRA2) MOEDA_ESTRANGEIRA2 FROM ZORDA.CONFIG_ZORDA) C"
      " WHERE F.SEQUENCIAL_TITULO_PAGAR = :sequencial) F"));

  // The second tab has three parts stacked in this layout: the incoming invoices behind the title,
  // the titles paid with it when it is an advance, and the balance of that advance.
  auto* notas = new QVBoxLayout(TabSheet6);
  auto* botoesNotas = new QHBoxLayout;
  B_AnexosNotaEntrada = new TSpeedButton(this, TabSheet6, QStringLiteral("B_AnexosNotaEntrada"), QStringLiteral(" &Anexos"));
  SpeedButton6 = new TSpeedButton(this, TabSheet6, QStringLiteral("SpeedButton6"), QStringLiteral("&Vencimentos"));
  botoesNotas->addWidget(B_AnexosNotaEntrada);
  botoesNotas->addWidget(SpeedButton6);
  botoesNotas->addStretch();
  notas->addLayout(botoesNotas);
  DBGridNotaEntrada = new TDBGrid(this, TabSheet6, QStringLiteral("DBGridNotaEntrada"));
  DBGridNotaEntrada->setDataSource(&DS_NotaEntrada);
  std::vector<TColumn> colunasNota{readOnlyColumn("NOTA_ENTRADA", "Nota Entrada", 80),  readOnlyColumn("ESPECIE", "Espécie", 50),
                                   readOnlyColumn("SERIE", "Série", 40),               readOnlyColumn("DATA_ENTRADA", "Data Entrada", 80),
                                   readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80), readOnlyColumn("CATEGORIA", "Categoria", 180),
                                   readOnlyColumn("VALOR_TOTAL", "Valor Total", 90),   readOnlyColumn("VALOR_PAGO", "Valor Pago", 90),
                                   readOnlyColumn("ADIANTAMENTO", "Valor Adiantamento", 90),
                                   readOnlyColumn("ORDEM_COMPRA", "Ordem Compra", 200)};
  // Zero-based positions 6 to 8 are VALOR_TOTAL, VALOR_PAGO and ADIANTAMENTO. They shift if a
  // column is inserted before them.
  for (size_t i = 6; i <= 8; ++i)
    colunasNota[i].DisplayFormat = QStringLiteral(",0.00");
  DBGridNotaEntrada->setColumns(std::move(colunasNota));
  DBGridNotaEntrada->ReadOnly = true;
  notas->addWidget(DBGridNotaEntrada);
  PopupNotaEntrada = new TPopupMenu(this, QStringLiteral("PopupNotaEntrada"));
  Vencimentos1 = new TMenuItem(this, PopupNotaEntrada, QStringLiteral("Vencimentos1"), QStringLiteral("&Vencimentos"));
  DBGridNotaEntrada->PopupMenu = PopupNotaEntrada;
  B_AnexosNotaEntrada->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick);
  SpeedButton6->OnClick = bindHandler<TF_Titulo_Pagar_Detalhe>(this, &TF_Titulo_Pagar_Detalhe::SpeedButton6Click);
  // As with the print menu, the entry clicks the button, so a disabled button also blocks the menu
  // path.
  Vencimentos1->OnClick = [this](TComponent*) {
    if (SpeedButton6->isEnabled())
      SpeedButton6->Click();
  };
  Q_NotaEntrada.setConnection(db);
  {
    // The select list shared by the three branches of the invoice query. They are joined by UNION
    // ALL, so a column added here reaches each of them in the same position. The enclosing block
    // lets the name colunas be used again without touching the vector declared earlier.
    const QString colunas = texto(
        "N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,"
        " N.SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || C.DESCRICAO CATEGORIA, N.VALOR_TOTAL");
    // A left join, so an invoice without a matching category is still listed.
    const QString categoria = QStringLiteral(" LEFT JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA");
    // Purchase orders come back as one concatenated text, cut to its first 250 characters. The
    // third branch does not use it, as it shows the cattle order of the settlement instead.
    const QString ordem = QStringLiteral("SUBSTR(ZORDA_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(N.SEQUENCIAL_NOTA_ENTRADA), 1, 250)");
    // Keeps titles that belong to an ACERTO out of the first two branches. The third branch starts
    // from ACERTO_FORMA_PAGAMENTO and lists those, so the same title is not reported by both
    // routes.
    const QString naoAcerto = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM ZORDA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)");
    // The first branch lists the invoice stored on the title, provided that invoice has no
    // due-date rows; the second lists invoices through those rows; the third goes through the
    // settlement. In the second, ADIANTAMENTO adds up the invoice's due dates held by titles of
    // origin 'A': two of 300 and 200 show 500 on each row of that invoice. In the first, the
    // title's own value is shown when its origin is 'A' and it has no due-date rows.
    Q_NotaEntrada.sql().setText(
        QStringLiteral("SELECT ") + colunas +
        QStringLiteral(", N.VALOR_TOTAL VALOR_PAGO, CASE WHEN T.ORIGEM = 'A' AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
                       " WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) THEN T.VALOR ELSE 0 END ADIANTAMENTO, ") +
        ordem + QStringLiteral(" ORDEM_COMPRA FROM ZORDA_FIN.TITULO_PAGAR T JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA") +
        categoria +
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
                       " WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)") +
        naoAcerto + QStringLiteral(" UNION ALL SELECT ") + colunas +
        QStringLiteral(", VN.VALOR_PAGO, (SELECT NVL(SUM(V2.VALOR_PAGO), 0) FROM ZORDA_MAT.VENCIMENTOS_NOTA V2 JOIN ZORDA_FIN.TITULO_PAGAR T2"
                       " ON T2.SEQUENCIAL_TITULO_PAGAR = V2.SEQUENCIAL_TITULO_PAGAR WHERE V2.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                       " AND T2.ORIGEM = 'A'), ") +
        ordem +
        QStringLiteral(" FROM ZORDA_MAT.VENCIMENTOS_NOTA VN JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"
                       " JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA") +
        categoria + QStringLiteral(" WHERE VN.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR") + naoAcerto +
        QStringLiteral(" UNION ALL SELECT ") + colunas +
        QStringLiteral(", N.VALOR_TOTAL, AC.VALOR_ADIANTAMENTO, OC.ID_ORDEM_COMPRA_GADO || ' - ' || TO_CHAR(OC.DATA_ORDEM, 'DD/MM/YYYY')"
                       " FROM ZORDA_PEC.ACERTO_FORMA_PAGAMENTO F JOIN ZORDA_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO"
                       " JOIN ZORDA_PEC.ACERTO_NOTA_FISCAL AN ON AN.ID_ACERTO = AC.ID_ACERTO"
                       " JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA") +
        categoria +
        QStringLiteral(" LEFT JOIN ZORDA_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = AC.ID_ORDEM_COMPRA_GADO"
                       " WHERE F.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
  }
  // Enables the attachments button only while there is an invoice row to act on. The same lambda
  // serves opening and scrolling, so the state is renewed for a new title as well as on each move.
  // It captures this, so the form has to outlive the query's events.
  auto anexosNota = [this](zorda::data::DataSet&) { B_AnexosNotaEntrada->setEnabled(Q_NotaEntrada.isActive() && !Q_NotaEntrada.isEmpty()); };
  Q_NotaEntrada.afterOpen = anexosNota;
  Q_NotaEntrada.afterScroll = anexosNota;

  grpTipoBaixa = new TGroupBox(this, TabSheet6, QStringLiteral("grpTipoBaixa"), QStringLiteral("Tipo Baixa"));
  {
    auto* g = new QVBoxLayout(grpTipoBaixa);
    DBGridTipoBaixa = new TDBGrid(this, grpTipoBaixa, QStringLiteral("DBGridTipoBaixa"));
    DBGridTipoBaixa->setDataSource(&DS_TipoBaixa);
    std::vector<TColumn> c{readOnlyColumn("SEQUENCIAL_TITULO_PAGAR", "Chave", 70), readOnlyColumn("NUMERO_TITULO", "Número", 90),
                           readOnlyColumn("RAZAO_SOCIAL", "Fornecedor", 220), readOnlyColumn("DATA_BAIXA", "Data Baixa", 80),
                           readOnlyColumn("VALOR_PAGO", "Valor Pago", 90)};
    // Position 4 is VALOR_PAGO, the only amount in this grid.
    c[4].DisplayFormat = QStringLiteral(",0.00");
    DBGridTipoBaixa->setColumns(std::move(c));
    DBGridTipoBaixa->ReadOnly = true;
    g->addWidget(DBGridTipoBaixa);
  }
  notas->addWidget(grpTipoBaixa);
  Q_TipoBaixa.setConnection(db);
  // Reads the link table with the current title as the advance and lists the titles it paid.
  // Q_TitulosAdiantamento further down reads the same table the other way round, from a paid title
  // to its advances, so the two must not be swapped.
  Q_TipoBaixa.sql().setText(QStringLiteral(
      "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.NUMERO_TITULO, F.RAZAO_SOCIAL, T.DATA_BAIXA, P.VALOR_PAGO"
      " FROM ZORDA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"
      " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
      " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));

  // An advance's compensation: what invoices, occurrences and settlements took from it and what the
  // supplier paid back.
  pnlCompensacao = new TPanel(this, TabSheet6, QStringLiteral("pnlCompensacao"));
  {
    auto* g = new QHBoxLayout(pnlCompensacao);
    // Adds a caption and a right-aligned value to the row and returns the value label, which
    // reabreCompensacao fills. The caption gets the same name with "Rotulo" appended, so both
    // objects can be told apart.
    auto par = [this, g](const char* nome, const char* legenda) {
      g->addWidget(new TLabel(this, pnlCompensacao, QLatin1String(nome) + QStringLiteral("Rotulo"), texto(legenda)));
      auto* l = new TLabel(this, pnlCompensacao, QLatin1String(nome), QString());
      l->setAlignment(Qt::AlignRight);
      g->addWidget(l);
      return l;
    };
    lblValorAdiantamento = par("lblValorAdiantamento", "Valor Título");
    lblCompensado = par("lblCompensado", "Compensado");
    lblRessarcido = par("lblRessarcido", "Ressarcido");
    lblSaldo = par("lblSaldo", "Saldo");
    g->addStretch();
  }
  notas->addWidget(pnlCompensacao);
  Q_Total.setConnection(db);
  {
    // Each source counts only for an advance not rejected, with cost rows on existing commitments and
    // not paid for a sales trip.
    const QString titulo = QStringLiteral("A.SEQUENCIAL_TITULO_PAGAR = :CHAVE");
    // Used by source 4 to exclude advances that have due-date rows. Those are already counted by
    // source 2, and the same invoice would otherwise be deducted twice.
    const QString vencimentos = QStringLiteral("SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR");
    // The balance is the advance less what was compensated and refunded: 1000 with 600 compensated
    // and 150 refunded leaves 250. MAX is used for the value because the title repeats for each
    // source row, and a sum would multiply it. Source 3 adds just the remainder after source 2, so
    // 600 from invoices is completed with 400. Source 6 supplies a row of NULLs, so an untouched
    // advance still shows 0, 0 and its full value. A title failing the outer conditions gives no
    // row at all.
    Q_Total.sql().setText(
        QStringLiteral("SELECT MAX(T.VALOR) VALOR_ADIANTAMENTO, NVL(SUM(X.COMPENSADO), 0) T_COMPENSADO, NVL(SUM(X.RESARCIDO), 0) T_RESARCIDO,"
                       " MAX(T.VALOR) - (NVL(SUM(X.COMPENSADO), 0) + NVL(SUM(X.RESARCIDO), 0)) SALDO FROM ("
                       // 1. Refunded through the receivables raised for the advance.
                       "SELECT A.SEQUENCIAL_TITULO_PAGAR, 0 COMPENSADO,"
                       " R.VALOR - ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) RESARCIDO"
                       " FROM ZORDA_FIN.TITULO_PAGAR A JOIN ZORDA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"
                       " JOIN ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO AR ON AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR"
                       " JOIN ZORDA_FIN.TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER WHERE ") +
        titulo +
        // 2. Compensated by the invoices that list it among their due dates.
        QStringLiteral(" UNION ALL SELECT A.SEQUENCIAL_TITULO_PAGAR, V.VALOR_PAGO, 0 FROM ZORDA_FIN.TITULO_PAGAR A"
                       " JOIN ZORDA_MAT.VENCIMENTOS_NOTA V ON V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR WHERE ") +
        titulo +
        // 3. Compensated by the company's advance occurrence: the rest of its value.
        QStringLiteral(" UNION ALL SELECT A.SEQUENCIAL_TITULO_PAGAR, A.VALOR - NVL((SELECT SUM(V.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA V"
                       " WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 0 FROM ZORDA_FIN.TITULO_PAGAR A WHERE ") +
        titulo +
        QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_FIN.HISTORICO_OCORRENCIA H JOIN ZORDA_FIN.PARAMETROS P ON P.OCORRENCIA_ADIANTAMENTO = H.ID_OCORRENCIA_PAGAR"
                       " WHERE H.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR AND P.CODIGO_EMPRESA = A.CODIGO_EMPRESA)"
                       // 4. Compensated by the one invoice it carries: at most its own value.
                       " UNION ALL SELECT A.SEQUENCIAL_TITULO_PAGAR, LEAST(N.VALOR_TOTAL, A.VALOR), 0 FROM ZORDA_FIN.TITULO_PAGAR A"
                       " JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = A.SEQUENCIAL_NOTA_ENTRADA WHERE ") +
        titulo + QStringLiteral(" AND NOT EXISTS (") + vencimentos +
        QStringLiteral(")"
                       // 5. Compensated by the titles it settled.
                       " UNION ALL SELECT P.SEQUENCIAL_TITULO_ADIANTAMENTO, P.VALOR_PAGO, 0 FROM ZORDA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P"
                       " WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE"
                       // 6. The advance itself, without invoice and without refunds.
                       " UNION ALL SELECT A.SEQUENCIAL_TITULO_PAGAR, NULL, NULL FROM ZORDA_FIN.TITULO_PAGAR A WHERE ") +
        titulo +
        QStringLiteral(" AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO AR"
                       " WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR)"
                       ") X JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR"
                       " WHERE NVL(T.SITUACAO_APROVACAO, ' ') <> 'R'"
                       " AND EXISTS (SELECT 1 FROM ZORDA_FIN.CUSTO_TITULO_PAGAR C JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"
                       " WHERE C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                       " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ADIANTAMENTO_VIAGEM AV WHERE AV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"
                       " GROUP BY T.SEQUENCIAL_TITULO_PAGAR"));
  }

  auto* pagfor = new QVBoxLayout(TabSheet7);
  DBGridCancelamentoPagFor = new TDBGrid(this, TabSheet7, QStringLiteral("DBGridCancelamentoPagFor"));
  DBGridCancelamentoPagFor->setDataSource(&DS_HistoricoCancelamentoPagFor);
  // No amounts are shown here, so the columns can be passed directly without setting formats
  // first.
  DBGridCancelamentoPagFor->setColumns({readOnlyColumn("ID_HIST_CANCELAMENTO_PAGFOR", "Chave", 60),
                                        readOnlyColumn("NUMERO_PAGAMENTO", "Número Pagamento", 100),
                                        readOnlyColumn("DATA_PAGAMENTO", "Data Pagamento", 90),
                                        readOnlyColumn("MODALIDADE_PAGAMENTO", "Modalidade", 70), readOnlyColumn("RETORNO", "Retorno", 80),
                                        readOnlyColumn("DATA_BAIXA", "Data Baixa", 80), readOnlyColumn("USUARIO", "Usuário", 90),
                                        readOnlyColumn("DATA", "Data", 120)});
  DBGridCancelamentoPagFor->ReadOnly = true;
  pagfor->addWidget(DBGridCancelamentoPagFor);
  Q_HistoricoCancelamentoPagFor.setConnection(db);
  // The left joins keep a cancellation listed even if its electronic payment or its payment method
  // has no matching row. A RETORNO code other than the four listed has no ELSE and shows as blank.
  // For equal dates the descending key puts the later number first.
  Q_HistoricoCancelamentoPagFor.sql().setText(QStringLiteral(
      "SELECT H.ID_HIST_CANCELAMENTO_PAGFOR, P.NUMERO_PAGAMENTO, P.DATA_PAGAMENTO, M.MODALIDADE_PAGAMENTO,"
      " CASE H.RETORNO WHEN 'E' THEN 'Enviado' WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' WHEN 'F' THEN 'Finalizado' END RETORNO,"
      " H.DATA_BAIXA, H.USUARIO, H.DATA FROM ZORDA_FIN.HISTORICO_CANCELAMENTO_PAGFOR H"
      " LEFT JOIN ZORDA_FIN.PAGAMENTO_ELETRONICO P ON P.ID_PAGAMENTO_ELETRONICO = H.ID_PAGAMENTO_ELETRONICO"
      " LEFT JOIN ZORDA_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = H.ID_TITULO_PAGAR_MODALIDADE"
      " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY H.DATA DESC, H.ID_HIST_CANCELAMENTO_PAGFOR DESC"));

  auto* conversao = new QVBoxLayout(tbs_Conversao);
  lblConversao = new TLabel(this, tbs_Conversao, QStringLiteral("lblConversao"), QString());
  conversao->addWidget(lblConversao);
  // Builds the origin and destination grids with the same columns, so the two sides of a
  // conversion can be compared line by line. Both queries therefore have to return these eight
  // field names, whatever table the amount comes from.
  auto gradeConversao = [this, conversao](const char* nome, zorda::data::DataSource* ds) {
    auto* g = new TDBGrid(this, tbs_Conversao, QLatin1String(nome));
    g->setDataSource(ds);
    std::vector<TColumn> c{readOnlyColumn("CODIGO_EMPRESA_LOCAL", "Local", 45), readOnlyColumn("CODIGO_EMPRESA", "Empresa", 55),
                           readOnlyColumn("SEQUENCIAL_TITULO_PAGAR", "Chave", 70), readOnlyColumn("CODIGO_ESPECIE", "Esp", 40),
                           readOnlyColumn("NUMERO_TITULO", "Número Título", 100), readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
                           readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80), readOnlyColumn("VALOR", "Valor", 90)};
    // Position 7 is VALOR. The second section of the mask writes negative amounts with a leading
    // minus.
    c[7].DisplayFormat = QStringLiteral(",0.00;-,0.00");
    g->setColumns(std::move(c));
    g->ReadOnly = true;
    // The edited title's row bold in navy.
    g->OnDrawColumnCell = [this, g](TComponent*, TGridCell& cell) {
      // The focus test uses this grid's own pointer, captured by value, since each of the two
      // grids has its own handler. The early return leaves the focused row white and skips the
      // highlight below.
      if (cell.Selected && g->hasFocus()) {
        cell.TextColor = Qt::white;
        return;
      }
      // The key is compared with MainTable's current row at each draw, so the highlight follows
      // the title being edited. It can fall in either grid, as a title may be an origin or a
      // destination of the conversion.
      const bool proprio =
          cell.Value(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")) == MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
      cell.TextColor = proprio ? QColor(Qt::darkBlue) : QColor(Qt::black);
      cell.Bold = proprio;
    };
    conversao->addWidget(g);
    return g;
  };
  DBGridConversaoOrigem = gradeConversao("DBGridConversaoOrigem", &DS_ConversaoOrigem);
  DBGridConversaoDestino = gradeConversao("DBGridConversaoDestino", &DS_ConversaoDestino);
  // Used in both select lists and also in the destination's GROUP BY, so the grouped columns stay
  // in step with the selected ones. The amount is left out because it differs by side: I.VALOR for
  // an origin, T.VALOR for a destination.
  const QString colunasConversao = QStringLiteral(
      "T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO");
  // %1 is filled with the item column that points to the title, origin or destination. The join
  // also requires the title to be of the conversion's company, so items of another company drop
  // out of the grid.
  const QString deConversao = QStringLiteral(
      " FROM ZORDA_FIN.ITEM_CONVERSAO_PAGAR I JOIN ZORDA_FIN.CONVERSAO_TITULO_PAGAR C ON C.SEQUENCIAL_CONVERSAO = I.SEQUENCIAL_CONVERSAO"
      " JOIN ZORDA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = %1 AND T.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      " LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"
      " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO");
  Q_ConversaoOrigem.setConnection(db);
  Q_ConversaoOrigem.sql().setText(QStringLiteral("SELECT ") + colunasConversao + QStringLiteral(", I.VALOR") +
                                  deConversao.arg(QStringLiteral("I.SEQUENCIAL_TITULO_ORIGEM")) +
                                  QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
  // A destination title repeats once for each item that points to it, and GROUP BY reduces those
  // to one row. With origins of 100, 200 and 300 converted into one title of 600, the grid shows
  // 600 once and reabreConversao totals 600, not 1800.
  Q_ConversaoDestino.setConnection(db);
  Q_ConversaoDestino.sql().setText(QStringLiteral("SELECT ") + colunasConversao + QStringLiteral(", T.VALOR, C.DATA DATA_CONVERSAO") +
                                   deConversao.arg(QStringLiteral("I.SEQUENCIAL_TITULO_DESTINO")) + QStringLiteral(" GROUP BY ") +
                                   colunasConversao + QStringLiteral(", T.VALOR, C.DATA ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));

  auto* adiantamentos = new QVBoxLayout(tabTitulosAdiantamento);
  DBGridTitulosAdiantamento = new TDBGrid(this, tabTitulosAdiantamento, QStringLiteral("DBGridTitulosAdiantamento"));
  DBGridTitulosAdiantamento->setDataSource(&DS_TitulosAdiantamento);
  {
    std::vector<TColumn> c{readOnlyColumn("SEQUENCIAL_TITULO_PAGAR", "Chave", 70), readOnlyColumn("NUMERO_TITULO", "Número Título", 100),
                           readOnlyColumn("VALOR", "Valor Título", 90),         readOnlyColumn("DATA_BAIXA", "Data Baixa", 80),
                           readOnlyColumn("RAZAO_SOCIAL", "Fornecedor", 220),   readOnlyColumn("VALOR_PAGO", "Valor Pago", 90)};
    // Positions 2 and 5 are VALOR, the value of the advance, and VALOR_PAGO, the part of it used
    // on this title.
    c[2].DisplayFormat = c[5].DisplayFormat = QStringLiteral(",0.00;-,0.00");
    DBGridTitulosAdiantamento->setColumns(std::move(c));
  }
  DBGridTitulosAdiantamento->ReadOnly = true;
  adiantamentos->addWidget(DBGridTitulosAdiantamento);
  lblTotalPago = new TLabel(this, tabTitulosAdiantamento, QStringLiteral("lblTotalPago"), QString());
  adiantamentos->addWidget(lblTotalPago);
  Q_TitulosAdiantamento.setConnection(db);
  // Lists the advances that paid the current title. TOTAL_PAGO is a window sum repeated on every
  // row, so reabreAdiantamentos can read it from whichever row is current without walking through
  // the result.
  Q_TitulosAdiantamento.sql().setText(QStringLiteral(
      "SELECT A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.VALOR, A.DATA_BAIXA, F.RAZAO_SOCIAL, P.VALOR_PAGO,"
      " SUM(P.VALOR_PAGO) OVER () TOTAL_PAGO"
      " FROM ZORDA_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P JOIN ZORDA_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_ADIANTAMENTO"
      " LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR"
      " WHERE P.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR ORDER BY A.SEQUENCIAL_TITULO_PAGAR"));

  auto* cancelamento = new QVBoxLayout(tbHistoricoCancelamentoBaixa);
  DBGridCancelamento = new TDBGrid(this, tbHistoricoCancelamentoBaixa, QStringLiteral("DBGridCancelamento"));
  DBGridCancelamento->setDataSource(&DS_HistoricoCancelamento);
  std::vector<TColumn> colunasCancelamento{readOnlyColumn("DATA_CRIACAO", "Cancelamento", 120), readOnlyColumn("USUARIO", "Usuário", 90),
                                           readOnlyColumn("DATA", "Baixa", 80), readOnlyColumn("VALOR", "Valor", 90)};
  // Position 3 is VALOR; it has to be set before the vector is moved into the grid.
  colunasCancelamento[3].DisplayFormat = QStringLiteral("##,###,##0.00");
  DBGridCancelamento->setColumns(std::move(colunasCancelamento));
  DBGridCancelamento->ReadOnly = true;
  cancelamento->addWidget(DBGridCancelamento);
  Q_HistoricoCancelamento.setConnection(db);
  // The table identifies its documents by TIPO together with ID_DOCUMENTO, so the title's key is
  // matched only among rows of type 'P'. The newest cancellation comes first, with the key
  // deciding between equal dates.
  Q_HistoricoCancelamento.sql().setText(QStringLiteral(
      "SELECT H.DATA_CRIACAO, H.USUARIO, H.DATA, H.VALOR FROM ZORDA_FIN.HISTORICO_CANCELAMENTO_LIQUIDA H"
      " WHERE H.TIPO = 'P' AND H.ID_DOCUMENTO = :SEQUENCIAL_TITULO_PAGAR ORDER BY H.DATA_CRIACAO DESC, H.ID_HISTORICO_CANCELAMENTO DESC"));

  auto* aprovacao = new QVBoxLayout(tbsHistoricoAprovacao);
  DBGridAprovacao = new TDBGrid(this, tbsHistoricoAprovacao, QStringLiteral("DBGridAprovacao"));
  DBGridAprovacao->setDataSource(&DS_HistoricoAprovacao);
  DBGridAprovacao->setColumns({readOnlyColumn("TIPO", "Tipo", 110), readOnlyColumn("USUARIO", "Usuário", 110),
                               readOnlyColumn("DATA", "Data", 120)});
  DBGridAprovacao->ReadOnly = true;
  aprovacao->addWidget(DBGridAprovacao);
  // GRUPO is 0 for the creation and 1 for the approval steps, which keeps the creation ahead even
  // of a step whose own number is 1. A step type outside the four listed codes, NULL included, is
  // shown as 'Pendente'. The accented literals are the reason for texto.
  Q_HistoricoAprovacao.setConnection(db);
  // The creation first (it counts as step 1), then the steps by their order and date.
  Q_HistoricoAprovacao.sql().setText(texto(
      "SELECT TIPO, USUARIO, DATA FROM (SELECT 'Criação' TIPO, T.USUARIO_CRIACAO USUARIO, T.DATA_CRIACAO DATA, 1 ORDEM, 0 GRUPO"
      " FROM ZORDA_FIN.TITULO_PAGAR T WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"
      " UNION ALL SELECT CASE A.TIPO WHEN 'V' THEN 'Visto' WHEN 'A' THEN 'Aprovação' WHEN 'R' THEN 'Redirecionada'"
      " WHEN 'N' THEN 'Não Aprovado' ELSE 'Pendente' END, A.USUARIO, A.DATA, A.ID_TITULO_PAGAR_APROVACAO, 1"
      " FROM ZORDA_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR)"
      " ORDER BY GRUPO, ORDEM, DATA"));
}

// The name passed has to be the one written in the query's SQL; most of these queries use
// SEQUENCIAL_TITULO_PAGAR, the advance queries CHAVE.
void TF_Titulo_Pagar_Detalhe::reabreHistoricoCancelamento() { reabrePeloTitulo(Q_HistoricoCancelamento, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }

void TF_Titulo_Pagar_Detalhe::reabreHistoricoAprovacao() { reabrePeloTitulo(Q_HistoricoAprovacao, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }

// Opening the query also runs its afterOpen handler, so the attachments button is set for the new
// title without further code here.
void TF_Titulo_Pagar_Detalhe::reabreNotasEntrada() { reabrePeloTitulo(Q_NotaEntrada, QStringLiteral("SEQUENCIAL_TITULO_PAGAR")); }

// Leaves quietly when there is no invoice row. The disabled button normally prevents that, but the
// handler does not depend on it.
void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick(TComponent*) {
  if (!Q_NotaEntrada.isActive() || Q_NotaEntrada.isEmpty())
    return;
  auto* visor = zorda::ui::create<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(this);
  try {
    // abre loads the attachments of the selected invoice and its result decides the outcome: the
    // window is shown when there are some, otherwise a warning appears and the window is never
    // displayed.
    if (visor->abre(Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()))
      visor->ShowModal();
    else
      MessageDlg(texto("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  } catch (...) {
    // The window is released on both the failing and the normal path. Without this catch an
    // exception from abre or ShowModal would skip the release below; rethrowing leaves the error
    // to the caller.
    visor->Release();
    throw;
  }
  visor->Release();
}

// Besides an existing row, it requires an invoice key of at least 1, so a row with key 0 opens
// nothing.
void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(TComponent*) {
  if (!Q_NotaEntrada.isActive() || Q_NotaEntrada.isEmpty() ||
      Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger() < 1)
    return;
  auto* visor = zorda::ui::create<TF_Titulo_Pagar_Vencimentos_Notas_Entrada>(this);
  // The key has to be set before ShowModal, which does not return until the window is closed.
  visor->pb_Sequencial_Nota_Entrada = Q_NotaEntrada.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger();
  try {
    visor->ShowModal();
  } catch (...) {
    visor->Release();
    throw;
  }
  visor->Release();
}

// Runs its own query on each call. A code that is not in INDICE gives an empty string, and so does
// a NULL code, since a comparison with NULL matches no row. Callers treat an empty symbol as "no
// such currency".
QString TF_Titulo_Pagar_Detalhe::RetornaCifraMoeda(const QVariant& codigo) {
  auto q = novaQuery(QStringLiteral("SELECT CIFRA FROM ZORDA_FIN.INDICE WHERE CODIGO_INDICE = :C"));
  q->paramByName(QStringLiteral("C")).setValue(codigo);
  q->open();
  return q->isEmpty() ? QString() : q->field(0).asString();
}

// Switches the summary between its two arrangements. With a foreign currency the national column
// is narrowed to end at 185 + 409 = 594, leaving 8 pixels before the rate column at 602. Otherwise
// it takes back its 608 pixels over the space of the two hidden columns.
void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool estrangeira) {
  pLegenda->setVisible(true);
  pNacional->setVisible(true);
  pCotacao->setVisible(estrangeira);
  pMoedaEstrangeira->setVisible(estrangeira);
  if (estrangeira) {
    pCotacao->raise();
    pMoedaEstrangeira->raise();
    pCotacao->move(602, 0);
    pMoedaEstrangeira->move(680, 0);
    // The current height is kept, so this method changes the widths and positions only;
    // AjustaResumo controls the height of the surrounding panel.
    pNacional->setGeometry(185, 0, 409, pNacional->height());
    pLegenda->move(0, 0);
  } else {
    pNacional->setGeometry(pNacional->x(), 0, 608, pNacional->height());
  }
}

// Decides which currency rows and columns the summary shows for the current title, then fills
// them. Q_ConfigZorda is reopened for this title and left open, because mostraValoresResumo takes
// the payment currencies from it. The numbered cases are tested in order and each one sets the
// visibility of both foreign rows, so nothing is left over from the previous title.
void TF_Titulo_Pagar_Detalhe::AjustaResumo() {
  DataSet& t = *MainTable;
  const QVariant indice = t.fieldByName(QStringLiteral("CODIGO_INDICE")).value();
  // The captions are reset first because a previous title may have added a currency symbol, and
  // not every case below writes them again.
  LbNacional->setText(QStringLiteral("Liquidado"));
  LbEstrangeira1->setText(QStringLiteral("Liquidado"));
  LbEstrangeira2->setText(QStringLiteral("Liquidado"));
  Q_ConfigZorda.close();
  Q_ConfigZorda.paramByName(QStringLiteral("SEQUENCIAL")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  Q_ConfigZorda.open();
  // Moves the open-amount row, meaning its legend and its three values, and sets the panel height
  // to match. With the foreign rows hidden it goes up to 68, the place of the first of them, and
  // the panel shrinks to 83; with them it stays at 94 in a panel of 110. A height of 0 or less
  // would leave the panel as it is.
  auto altura = [this](int emAberto, int painel) {
    lbEmAberto->move(lbEmAberto->x(), emAberto);
    for (TLabel* l : {valorNacional[5], valorEstrangeiro[5], valorCotacao[2]})
      l->move(l->x(), emAberto);
    if (painel > 0)
      pnlResumo->setFixedHeight(painel);
  };
  // Shows or hides one foreign row as a whole: legend, national value and foreign value. Index 0
  // or 1 maps to rows 3 and 4 of the value arrays.
  auto linhaEstrangeira = [this](int i, bool ve) {
    TLabel* linha = i == 0 ? LbEstrangeira1 : LbEstrangeira2;
    linha->setVisible(ve);
    valorNacional[3 + i]->setVisible(ve);
    valorEstrangeiro[3 + i]->setVisible(ve);
  };
  // The configured code is brought to whole-number text because the title's code is compared as
  // text further down, for example "1" with "1".
  const QString nacional = QString::number(RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toInt());
  // Without a configuration row there are no symbols to show, so the plain caption and the compact
  // arrangement are used. The amounts are still filled, with NULL as the payment currencies.
  if (Q_ConfigZorda.isEmpty()) {
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    MostraPaineisMoeda(!indice.isNull() && indice.toString() != nacional);
    linhaEstrangeira(0, false);
    linhaEstrangeira(1, false);
    altura(68, 83);
    mostraValoresResumo();
    return;
  }
  auto c = [this](const char* nome) -> zorda::data::Field& { return Q_ConfigZorda.fieldByName(QLatin1String(nome)); };
  const QString cifraNacional = c("CIFRA_NACIONAL").asString(), cifraEstrangeira1 = c("CIFRA_ESTRANGEIRA1").asString();
  // The NULL check saves a query; in both cases an absent currency ends as an empty symbol, which
  // is what the conditions below test.
  const QString internacional1 = c("MOEDA_INTERNACIONAL1").isNull() ? QString() : RetornaCifraMoeda(c("MOEDA_INTERNACIONAL1").value());
  const QString internacional2 = c("MOEDA_INTERNACIONAL2").isNull() ? QString() : RetornaCifraMoeda(c("MOEDA_INTERNACIONAL2").value());
  const int conta = c("CONTA_MOEDA_INTERNACIONAL").asInteger();
  // 1.
  lbMoedaNacional->setText(QStringLiteral("Moeda Nacional") + QStringLiteral(" (") + cifraNacional + QStringLiteral(") "));
  // The title's own CIFRA is the starting caption. For a foreign title it is replaced just below
  // by the symbol looked up from its currency code.
  lbMoedaEstrangeira->setText(t.fieldByName(QStringLiteral("CIFRA")).asString());
  // A title without a currency code counts as national, so the rate and foreign columns stay
  // hidden.
  const bool estrangeira = !indice.isNull() && indice.toString() != nacional;
  MostraPaineisMoeda(estrangeira);
  if (estrangeira)
    lbMoedaEstrangeira->setText(RetornaCifraMoeda(indice));
  // This test has to come before the next one, because a setting of 0 would also satisfy conta !=
  // 1. With 0, no configured foreign symbol and no foreign payments there is nothing to show in
  // rows 3 and 4. With 0 and a configured symbol the next case applies and shows one row.
  if (cifraEstrangeira1.isEmpty() && conta == 0 && internacional1.isEmpty() && internacional2.isEmpty()) {  // 2.
    linhaEstrangeira(0, false);
    linhaEstrangeira(1, false);
    altura(68, 83);
  } else if (conta != 1 && internacional1.isEmpty() && internacional2.isEmpty()) {  // 3.
    // No payment in another currency was found, so one foreign row is shown under the symbol of
    // the configured currency and the second row stays hidden.
    LbEstrangeira1->setText(QStringLiteral("Liquidado") + QStringLiteral(" (") + cifraEstrangeira1 + QStringLiteral(") "));
    linhaEstrangeira(0, true);
    linhaEstrangeira(1, false);
    altura(94, 110);
  } else {  // 4.
    lbMoedaEstrangeira->setText(lbMoedaEstrangeira->text() + QStringLiteral(" (") + internacional1 + QStringLiteral(") "));
    const QString simbolos[2] = {internacional1, internacional2};
    // Each foreign row depends on its own symbol. With one payment currency, row 3 is shown with
    // its symbol and row 4 is hidden.
    for (int i = 0; i < 2; ++i) {
      if (!simbolos[i].isEmpty())
        (i == 0 ? LbEstrangeira1 : LbEstrangeira2)->setText(QStringLiteral("Liquidado") + QStringLiteral(" (") + simbolos[i] + QStringLiteral(") "));
      linhaEstrangeira(i, !simbolos[i].isEmpty());
    }
    // One foreign currency is enough for the full height: the open amount stays at 94 even when
    // row 4 is hidden. With neither, the compact 68 and 83 are used as in case 2.
    const bool alguma = !internacional1.isEmpty() || !internacional2.isEmpty();
    altura(alguma ? 94 : 68, alguma ? 110 : 83);
  }
  mostraValoresResumo();
}

// Fills the summary for the current title from three places: the fields of MainTable, the payment
// sums of Q_Resumo and the open amount of Q_Baixa. It expects AjustaResumo to have opened
// Q_ConfigZorda, but works without a row there by binding NULL currencies.
void TF_Titulo_Pagar_Detalhe::mostraValoresResumo() {
  DataSet& t = *MainTable;
  // Every figure from the whole decimal its NUMBER holds: a rate keeps six places, and the mask's
  // two are taken from all of them at once, halves away from zero.
  auto exato = [](const zorda::data::Field* campo) {
    return campo && !campo->isNull() ? ora::Exact::fromNumber(campo->asFloat()) : ora::Exact();
  };
  // Uses findField, whose result may be null, so a field that MainTable does not have takes the
  // default instead of stopping the summary.
  auto f = [&](const char* nome) { return exato(t.findField(QLatin1String(nome))); };
  Q_Resumo.close();
  Q_Resumo.paramByName(QStringLiteral("sequencial")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  const bool temConfig = Q_ConfigZorda.isActive() && !Q_ConfigZorda.isEmpty();
  Q_Resumo.paramByName(QStringLiteral("moeda_internacional1"))
      .setValue(temConfig ? Q_ConfigZorda.fieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).value() : QVariant());
  Q_Resumo.paramByName(QStringLiteral("moeda_internacional2"))
      .setValue(temConfig ? Q_ConfigZorda.fieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).value() : QVariant());
  Q_Resumo.open();
  const int conta = temConfig ? Q_ConfigZorda.fieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).asInteger() : 0;
  auto r = [&](const char* nome) { return exato(&Q_Resumo.fieldByName(QLatin1String(nome))); };
  // With a setting of 0 the sum in the configured foreign currency is preferred, and the payments'
  // own currency serves when that sum is zero: E1 = 0 and I1 = 250 show 250. With another setting
  // the payments' currency is used directly. The second row follows the same rule with E2 and I2.
  const ora::Exact e1 = conta == 0 ? (!r("E1").isZero() ? r("E1") : r("I1")) : r("I1");
  const ora::Exact e2 = conta == 0 ? (!r("E2").isZero() ? r("E2") : r("I2")) : r("I2");
  // VALOR_ABERTO is computed from the title, not from the single payment, so it is the same on
  // each row and the cursor position does not matter. A title without payment rows has nowhere to
  // read it from and uses its updated value.
  const ora::Exact aberto = Q_Baixa.isActive() && !Q_Baixa.isEmpty() ? exato(&Q_Baixa.fieldByName(QStringLiteral("VALOR_ABERTO")))
                                                                     : f("VALOR_ATUALIZADO");
  // The order is that of the summary rows, 0 to 5, and has to stay aligned with the legends and
  // with linhas.
  const ora::Exact nacionais[6] = {f("VALOR_TITULO"), f("VALOR_ATUALIZADO"), r("VALOR_LIQUIDADO_N"), e1, e2, aberto};
  // The paid amounts are also kept as numbers in the form, separate from the formatted texts. They
  // are renewed only here, so they belong to the title for which the summary was last filled.
  liquidadoNacional = r("VALOR_LIQUIDADO_N").toDouble();
  liquidadoEstrangeira = e1.toDouble();
  // The three paid rows repeat the same foreign figure, because the title holds one foreign paid
  // amount. Which of them is seen depends on the rows AjustaResumo left visible.
  const ora::Exact estrangeiros[6] = {f("VALOR_TOTAL"), f("VALOR_ATUALIZADO_DOLAR"), f("VALOR_LIQUIDO_DOLAR"), f("VALOR_LIQUIDO_DOLAR"),
                                      f("VALOR_LIQUIDO_DOLAR"), f("VALOR_ATUALIZADO_DOLAR")};
  for (int i = 0; i < 6; ++i) {
    valorNacional[i]->setText(formataValor(nacionais[i]));
    valorEstrangeiro[i]->setText(formataValor(estrangeiros[i]));
  }
  // The original row takes the title's own exchange value, while the updated and open rows both
  // take today's rate. Index 2 is the label placed on row 5.
  valorCotacao[0]->setText(formataValor(f("VALOR_CAMBIO")));
  valorCotacao[1]->setText(formataValor(f("COTACAO_HOJE")));
  valorCotacao[2]->setText(formataValor(f("COTACAO_HOJE")));
}

// Refreshes both directions of the advance link: the titles this one paid, and the advances that
// paid this one. The total belongs to the second and is read from its current row; without rows
// there is nothing to read, so a fixed zero is written.
void TF_Titulo_Pagar_Detalhe::reabreAdiantamentos() {
  reabrePeloTitulo(Q_TipoBaixa, QStringLiteral("CHAVE"));
  reabrePeloTitulo(Q_TitulosAdiantamento, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
  lblTotalPago->setText(QStringLiteral("Total Pago: ") +
                        (Q_TitulosAdiantamento.isEmpty() ? QStringLiteral("0,00")
                                                         : formataValor(Q_TitulosAdiantamento.fieldByName(QStringLiteral("TOTAL_PAGO")).asCurrency())));
}

// The query gives one row for a title that qualifies as an advance and none otherwise. Without a
// row the four values are blank, which differs from an untouched advance, where the compensated
// and refunded amounts show as zero.
void TF_Titulo_Pagar_Detalhe::reabreCompensacao() {
  reabrePeloTitulo(Q_Total, QStringLiteral("CHAVE"));
  auto valor = [this](const char* campo) {
    return Q_Total.isEmpty() ? QString() : formataValor(Q_Total.fieldByName(QLatin1String(campo)).asCurrency());
  };
  lblValorAdiantamento->setText(valor("VALOR_ADIANTAMENTO"));
  lblCompensado->setText(valor("T_COMPENSADO"));
  lblRessarcido->setText(valor("T_RESARCIDO"));
  lblSaldo->setText(valor("SALDO"));
}

// The tab is present only for titles with cancellations. As the visibility is set on each call, it
// comes back when moving from a title without them to one that has them.
void TF_Titulo_Pagar_Detalhe::reabreCancelamentoPagFor() {
  reabrePeloTitulo(Q_HistoricoCancelamentoPagFor, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
  TabSheet7->setTabVisible(!Q_HistoricoCancelamentoPagFor.isEmpty());
}

// Shows the sales order panel when at least one matching settlement exists. The title's
// CODIGO_FORNECEDOR is the value compared with the customer's code, and a NULL code or currency
// matches nothing and hides the panel. The inner GROUP BY counts a settlement once however many
// joined rows it has.
void TF_Titulo_Pagar_Detalhe::MostraOrdemVenda() {
  DataSet& t = *MainTable;
  // The groups of the title's settlements of type "CD" against receivables of its customer, in its currency.
  auto q = novaQuery(QStringLiteral(
      "SELECT COUNT(*) FROM (SELECT TL.ID_TRANSACAO_LIQUIDACAO FROM ZORDA_FIN.TRANSACAO_TITULO_PAGAR TP"
      " JOIN ZORDA_FIN.TRANSACAO_RECEBER_PAGAR RP ON RP.ID_TRANSACAO_RECEBER_PAGAR = TP.ID_TRANSACAO_RECEBER_PAGAR"
      " JOIN ZORDA_FIN.RECEBIMENTO_FATURA RF ON RF.SEQUENCIAL_RECEBIMENTO_FATURA = RP.SEQUENCIAL_RECEBIMENTO_FATURA"
      " JOIN ZORDA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER"
      " JOIN ZORDA_FIN.TRANSACAO_LIQUIDACAO TL ON TL.ID_TRANSACAO_LIQUIDACAO = RF.ID_TRANSACAO_LIQUIDACAO"
      " JOIN ZORDA_FIN.TRANSACAO_TIPO_BAIXA TB ON TB.ID_TRANSACAO_LIQUIDACAO = TL.ID_TRANSACAO_LIQUIDACAO"
      " JOIN ZORDA_FIN.TIPO_BAIXA B ON B.CODIGO_TIPO_BAIXA = TB.CODIGO_TIPO_BAIXA"
      " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE"
      " WHERE TP.SEQUENCIAL_TITULO_PAGAR = :TITULO AND B.TIPO = 'CD' AND C.CODIGO_CLIENTE = :CLIENTE AND TR.CODIGO_INDICE = :INDICE"
      " GROUP BY TL.ID_TRANSACAO_LIQUIDACAO)"));
  q->paramByName(QStringLiteral("TITULO")).setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q->paramByName(QStringLiteral("CLIENTE")).setValue(t.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  q->paramByName(QStringLiteral("INDICE")).setValue(t.fieldByName(QStringLiteral("CODIGO_INDICE")).value());
  q->open();
  // COUNT(*) over the subquery always returns one row, 0 when nothing matches, so the field can be
  // read without an empty test.
  pnlOrdemVenda->setVisible(q->field(0).asInteger() > 0);
}

// Finds the conversion in which the title takes part, as origin or destination, and loads both
// sides of it. If there are several, the lowest number is used.
void TF_Titulo_Pagar_Detalhe::reabreConversao() {
  const QVariant titulo = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value();
  auto q = novaQuery(QStringLiteral("SELECT MIN(SEQUENCIAL_CONVERSAO) FROM ZORDA_FIN.ITEM_CONVERSAO_PAGAR"
                                    " WHERE SEQUENCIAL_TITULO_ORIGEM = :T OR SEQUENCIAL_TITULO_DESTINO = :T"));
  q->paramByName(QStringLiteral("T")).setValue(titulo);
  q->open();
  // MIN returns a row even when nothing matches, with NULL in it. That NULL is then bound below,
  // matches no item, and both grids end up empty, which hides the tab at the end.
  const QVariant conversao = q->field(0).value();
  // Both grids get the same conversion number, so they always show two sides of one conversion.
  for (zorda::data::Query* c : {&Q_ConversaoOrigem, &Q_ConversaoDestino}) {
    c->close();
    c->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setValue(conversao);
    c->open();
  }
  zorda::data::Currency destino;
  // Adds up the destination titles by walking the query the grid is bound to. Titles are already
  // one row each, so none is counted twice.
  for (Q_ConversaoDestino.first(); !Q_ConversaoDestino.eof(); Q_ConversaoDestino.next())
    destino += Q_ConversaoDestino.fieldByName(QStringLiteral("VALOR")).asCurrency();
  // The loop leaves the query past its last row. Going back to the first is needed to read
  // DATA_CONVERSAO below and puts the grid at its beginning.
  Q_ConversaoDestino.first();
  lblConversao->setText(Q_ConversaoDestino.isEmpty()
                            ? QString()
                            : texto("Conversão: ") + q->field(0).asString() + QStringLiteral("   Data: ") +
                                  Q_ConversaoDestino.fieldByName(QStringLiteral("DATA_CONVERSAO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy")) +
                                  QStringLiteral("   Valor Destino: ") + formataValor(destino));
  tbs_Conversao->setTabVisible(!Q_ConversaoDestino.isEmpty());
}

// Closes the query before changing its parameter and then opens it, so the rows shown are those of
// the new title. The parameter name is passed in because the SQL texts name it differently.
// MainTable has to be on the wanted title, as its current row supplies the key.
void TF_Titulo_Pagar_Detalhe::reabrePeloTitulo(zorda::data::Query& q, const QString& parametro) {
  q.close();
  q.paramByName(parametro).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  q.open();
}

// Does not go through reabrePeloTitulo because this query has a second parameter, the reference
// date for the paid and open amounts.
void TF_Titulo_Pagar_Detalhe::reabreBaixas() {
  Q_Baixa.close();
  Q_Baixa.paramByName(QStringLiteral("sequencial")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
  // The date comes from the server, so the clock of the workstation has no effect on the amounts.
  // The time is set to midnight: a server time of 14:35 is bound as 00:00 of the same day.
  Q_Baixa.paramByName(QStringLiteral("HOJE")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  Q_Baixa.open();
  // Printing is offered only when there are rows. The menu entry copies the button's state so that
  // it looks disabled too.
  b_imprimir->setEnabled(!Q_Baixa.isEmpty());
  Imprime1->Enabled = b_imprimir->isEnabled();
}

}  // namespace zorda::finance::payables
