// The second tab of the settlement screen, "Títulos Liquidados": the settlements of a period of the four
// kinds (direct receipts, bank receipts, cheques, conversions), the titles behind each one, and the
// cancellation of a settlement or of one title of a bank receipt.
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Recebimento_Titulo.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_RRelatorioNotaPromissoria.h"
#include "framework/C_EntryGrid2.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

namespace {

// Literals with accents, such as "Período", must be decoded as UTF-8. QLatin1String would read
// each byte as a character and turn the accented letter into two wrong ones, so it is kept here
// for plain ASCII text.
QString texto(const char* s) { return QString::fromUtf8(s); }

// Every branch keeps the titles of the company (0: any) and local company, and the types the user may use.
const char* const kFiltroTitulo =
    "   AND T.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, T.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND T.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND B.RECEBER = 1\n"
    "   AND zorda_fin.pkg_tipo_baixa.permissao_usuario(B.CODIGO_TIPO_BAIXA) = 1\n";

// Four SELECTs joined by UNION, one per kind of settlement, each with one row per settlement
// however many titles it covers. The column names come from the first SELECT, so the others must
// keep its order. Each kind fills its own key column and leaves the others at 0, which is what
// tipoDaLinha reads. The bank and cheque branches test the period on the settlement row (RT.DATA,
// RC.DATA) but show the date of the movement or the cheque.
QString baixa() {
  // The shared filter starts with AND and uses the aliases T and B, so each branch needs a WHERE
  // before it and must call the title table T and the settlement type table B.
  const QString filtro = QLatin1String(kFiltroTitulo);
  // The analytic totals are worked out after the outer WHERE has applied the type filter, so they
  // count just the rows listed, and each row repeats them: rows of 100, 250 and 50 all carry
  // VALOR_TOTAL 400 and QUANTIDADE_TOTAL 3. Origin titles of a conversion also have rows in
  // RECEBIMENTO_FATURA, of type 'V'. The first branch leaves that type out and the last one takes
  // only it, so a conversion isn't listed again as direct receipts. In the last branch VALOR is a
  // subquery over the destination titles, because summing over the join would multiply it: three
  // origins turned into two titles of 150 give one row of 300.
  return texto("SELECT V.*, SUM( V.VALOR ) OVER() VALOR_TOTAL, COUNT( 1 )     OVER() QUANTIDADE_TOTAL FROM (\n"
               "SELECT DISTINCT R.DATA, 'T I T' ESPECIE, T.NUMERO_TITULO DOCUMENTO, R.VALOR_LIQUIDO VALOR, R.SEQUENCIAL_RECEBIMENTO_FATURA,\n"
               "       T.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE, B.DESCRICAO DESCRICAO_HISTORICO, R.CODIGO_TIPO_BAIXA\n"
               "  FROM ZORDA_FIN.RECEBIMENTO_FATURA R, ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.TIPO_BAIXA B\n"
               " WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND B.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
               "   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND B.TIPO <> 'V'\n") +
         filtro +
         texto("UNION\n"
               "SELECT DISTINCT TRUNC(M.DATA), M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, M.VALOR, 0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0,\n"
               "       H.DESCRICAO, RT.CODIGO_TIPO_BAIXA\n"
               "  FROM ZORDA_FIN.MOVIMENTO_BANCARIO M, ZORDA_FIN.RECEBIMENTO_TITULO RT, ZORDA_FIN.HISTORICO_BANCARIO H, ZORDA_FIN.TITULO_RECEBER T,\n"
               "       ZORDA_FIN.TIPO_BAIXA B\n"
               " WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO AND H.CODIGO_HISTORICO_BANCARIO = M.CODIGO_HISTORICO\n"
               "   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER AND B.CODIGO_TIPO_BAIXA = RT.CODIGO_TIPO_BAIXA\n"
               "   AND RT.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND T.VALOR_RECEBIDO IS NOT NULL\n") +
         filtro +
         texto("UNION\n"
               "SELECT DISTINCT TRUNC(C.DATA), 'P R E', TO_CHAR(C.NUMERO_CHEQUE), C.VALOR, 0, 0, 0, C.SEQUENCIAL_CHEQUE_PRE, B.DESCRICAO,\n"
               "       RC.CODIGO_TIPO_BAIXA\n"
               "  FROM ZORDA_FIN.CHEQUE_PRE C, ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L, ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE RC,\n"
               "       ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.TIPO_BAIXA B\n"
               " WHERE L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE AND RC.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE\n"
               "   AND T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER AND B.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA\n"
               "   AND RC.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND T.VALOR_RECEBIDO IS NOT NULL\n") +
         filtro +
         texto("UNION\n"
               "SELECT DISTINCT C.DATA, 'CONV.', TO_CHAR(C.SEQUENCIAL_CONVERSAO),\n"
               "       (SELECT SUM(D.VALOR) FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER ID, ZORDA_FIN.TITULO_RECEBER D\n"
               "         WHERE ID.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO AND D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO),\n"
               "       C.SEQUENCIAL_CONVERSAO, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', R.CODIGO_TIPO_BAIXA\n"
               "  FROM ZORDA_FIN.CONVERSAO_TITULO_RECEBER C, ZORDA_FIN.ITEM_CONVERSAO_RECEBER I, ZORDA_FIN.TITULO_RECEBER T,\n"
               "       ZORDA_FIN.RECEBIMENTO_FATURA R, ZORDA_FIN.TIPO_BAIXA B\n"
               " WHERE I.SEQUENCIAL_CONVERSAO = C.SEQUENCIAL_CONVERSAO AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM\n"
               "   AND R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND B.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA\n"
               "   AND C.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL AND B.TIPO = 'V'\n") +
         filtro +
         QStringLiteral(") V\n WHERE CODIGO_TIPO_BAIXA = DECODE(:TIPO_BAIXA,0,CODIGO_TIPO_BAIXA,:TIPO_BAIXA)\n ORDER BY DATA\n");
}

// The titles of a settlement: the settlement table, its extra key column and its condition.
QString detalhe(const char* tabela, const char* chave, const char* condicao, const char* juncao = "") {
  // All four substitutions go into a single arg call, which replaces the markers in one pass. The
  // additional table goes before TITULO_RECEBER because the LEFT JOIN binds to the table right
  // before it, and its ON clause can refer to that table but not to the ones separated by commas.
  // The key column R.%2 is selected so that B_ModificaLiquidadoClick can find the row again. In
  // Oracle a SUBSTR start of 0 counts as 1, so the description is its first 40 characters.
  return QStringLiteral("SELECT E.CODIGO_ESPECIE, TITULO_RECEBER.NUMERO_TITULO, TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER, TITULO_RECEBER.CODIGO_CLIENTE,\n"
                        "       SUBSTR(ZORDA_FIN.DESCRICAO_TITULO_RECEBER(TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO,\n"
                        "       R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS, NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS,\n"
                        "       R.VALOR_LIQUIDO, R.%2\n"
                        "  FROM %1 R%4, ZORDA_FIN.TITULO_RECEBER TITULO_RECEBER\n"
                        "  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO\n"
                        " WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER AND %3\n"
                        " ORDER BY E.CODIGO_ESPECIE, TITULO_RECEBER.NUMERO_TITULO\n")
      .arg(QLatin1String(tabela), QLatin1String(chave), QLatin1String(condicao), QLatin1String(juncao));
}

// The kind of the current settlement row. It decides which detail query is opened, which buttons
// are available and which tables a cancellation touches.
enum class Tipo { Nenhum, Direto, Banco, Cheque, Conversao };

// Finds the kind from which key column isn't 0. The order matters for the first test and the last:
// a direct receipt and a conversion both fill SEQUENCIAL_RECEBIMENTO_FATURA, the conversion with
// its SEQUENCIAL_CONVERSAO, and only the direct receipt has a TITULO as well. A row with TITULO 0
// and SEQUENCIAL_RECEBIMENTO_FATURA 57 is therefore conversion 57, while TITULO 900 with the same
// 57 is direct receipt 57.
Tipo tipoDaLinha(zorda::data::Query& q) {
  // A closed or empty query gives Nenhum, so callers that stop on Nenhum can read the row's fields
  // afterwards without testing the query again.
  if (!q.isActive() || q.isEmpty())
    return Tipo::Nenhum;
  auto n = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asFloat(); };
  if (n("TITULO") != 0)
    return Tipo::Direto;
  if (n("MOVIMENTO_BANCARIO") != 0)
    return Tipo::Banco;
  if (n("CHEQUE_PRE") != 0)
    return Tipo::Cheque;
  if (n("SEQUENCIAL_RECEBIMENTO_FATURA") != 0)
    return Tipo::Conversao;
  return Tipo::Nenhum;
}

}  // namespace

// Builds the tab's controls, gives each query its connection and SQL, and connects the events
// last. Nothing is queried here: the type list and the settlements are opened by
// PageControl1Change or by the search button.
void TF_Recebimento_Titulo::criaLiquidados() {
  auto* lay = new QVBoxLayout(TabLiquidados);
  auto* filtro = new QHBoxLayout;
  lay->addLayout(filtro);
  AdrockDateTimeEdit1 = new TcxDateEdit(this, TabLiquidados, QStringLiteral("AdrockDateTimeEdit1"));
  AdrockDateTimeEdit2 = new TcxDateEdit(this, TabLiquidados, QStringLiteral("AdrockDateTimeEdit2"));
  // The period starts empty: entering the tab fills it from the first tab's due dates, or the user.
  for (TcxDateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->Clear();
  }
  DBLookupComboBox_TipoBaixa = new TComboBox(this, TabLiquidados, QStringLiteral("DBLookupComboBox_TipoBaixa"));
  SpeedButton1 = new TSpeedButton(this, TabLiquidados, QStringLiteral("SpeedButton1"), QStringLiteral("Pesquisar"));
  filtro->addWidget(new TLabel(this, TabLiquidados, QStringLiteral("lblPeriodoLiquidados"), texto("Período")));
  filtro->addWidget(AdrockDateTimeEdit1);
  filtro->addWidget(AdrockDateTimeEdit2);
  filtro->addWidget(new TLabel(this, TabLiquidados, QStringLiteral("lblTipoLiquidados"), QStringLiteral("Tipo Baixa")));
  filtro->addWidget(DBLookupComboBox_TipoBaixa);
  filtro->addWidget(SpeedButton1);
  lay->addWidget(new TLabel(this, TabLiquidados, QStringLiteral("lblMovimento"), QStringLiteral("Movimento")));
  DBGrid_Baixa = new TDBGrid(this, TabLiquidados, QStringLiteral("DBGrid_Baixa"));
  DBGrid_Baixa->setDataSource(&DS_Baixa);
  std::vector<TColumn> colunas = {readOnlyColumn("DATA", "Data", 80),         readOnlyColumn("CODIGO_TIPO_BAIXA", "Tipo", 40),
                                  readOnlyColumn("ESPECIE", "Esp.", 50),      readOnlyColumn("DOCUMENTO", "Documento", 90),
                                  readOnlyColumn("DESCRICAO_HISTORICO", "Histórico", 200), readOnlyColumn("VALOR", "Valor", 90)};
  // Index 5 is VALOR. The format is set by position, so inserting a column before it means
  // changing this number.
  colunas[5].DisplayFormat = QStringLiteral("##,###,##0.00");
  DBGrid_Baixa->setColumns(colunas);
  DBGrid_Baixa->ReadOnly = true;
  lay->addWidget(DBGrid_Baixa);
  auto* mov = new QHBoxLayout;
  B_CancelarMovimento = new TSpeedButton(this, TabLiquidados, QStringLiteral("B_CancelarMovimento"), QStringLiteral("C&ancelar"));
  B_ImprimeLiquidado = new TSpeedButton(this, TabLiquidados, QStringLiteral("B_ImprimeLiquidado"), QStringLiteral("Im&prime"));
  B_ImprimeLiquidado->setToolTip(QStringLiteral("Imprime os titulos"));
  lblValorTotal = new TLabel(this, TabLiquidados, QStringLiteral("lblValorTotal"), QString());
  lblQuantidade = new TLabel(this, TabLiquidados, QStringLiteral("lblQuantidade"), QString());
  // The list type is spelled out because buttons and labels are different pointer types, from
  // which the compiler can't deduce a common one.
  for (QWidget* w : std::initializer_list<QWidget*>{B_CancelarMovimento, B_ImprimeLiquidado, lblValorTotal, lblQuantidade})
    mov->addWidget(w);
  lay->addLayout(mov);
  lay->addWidget(new TLabel(this, TabLiquidados, QStringLiteral("lblDetalhes"), QStringLiteral("Detalhes do Movimento")));
  DBGrid_Detalhe = new TDBGrid(this, TabLiquidados, QStringLiteral("DBGrid_Detalhe"));
  DBGrid_Detalhe->setDataSource(&DS_Detalhe);
  std::vector<TColumn> det = {readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50), readOnlyColumn("NUMERO_TITULO", "Título", 90),
                              readOnlyColumn("CODIGO_CLIENTE", "Cliente", 60),  readOnlyColumn("DESCRICAO", "Sacado", 200),
                              readOnlyColumn("VALOR_BRUTO", "Bruto", 90),       readOnlyColumn("ACRESCIMOS", "Acrésc.", 80),
                              readOnlyColumn("DESCONTOS", "Desc.", 80),         readOnlyColumn("VALOR_LIQUIDO", "Líquido", 90)};
  // Columns 4 to 7 are the four amounts; the ones before them are text and codes.
  for (size_t i = 4; i < det.size(); ++i)
    det[i].DisplayFormat = QStringLiteral(",0.00");
  DBGrid_Detalhe->setColumns(det);
  DBGrid_Detalhe->ReadOnly = true;
  lay->addWidget(DBGrid_Detalhe);
  auto* det2 = new QHBoxLayout;
  B_CancelarDetalhe = new TSpeedButton(this, TabLiquidados, QStringLiteral("B_CancelarDetalhe"), QStringLiteral("Ca&ncelar"));
  B_ModificaLiquidado = new TSpeedButton(this, TabLiquidados, QStringLiteral("B_ModificaLiquidado"), QStringLiteral("&Modifica"));
  for (QWidget* w : std::initializer_list<QWidget*>{B_CancelarDetalhe, B_ModificaLiquidado})
    det2->addWidget(w);
  lay->addLayout(det2);
  // Without a settlement on screen there is nothing to cancel or modify. SpeedButton1Click and
  // mostraTitulosDaBaixa enable these buttons according to the rows found and the kind of the
  // current one.
  for (TSpeedButton* b : {B_CancelarMovimento, B_CancelarDetalhe, B_ModificaLiquidado})
    b->setEnabled(false);
  // Printing applies to conversions only, so the button stays hidden until such a row is selected.
  B_ImprimeLiquidado->setVisible(false);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Tipo_Baixa, &Q_Baixa, &Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao,
                                &Q_Soma_Liquido})
    q->setConnection(db);
  Q_Tipo_Baixa.sql().setText(QStringLiteral("select codigo_tipo_baixa, DESCRICAO from zorda_fin.tipo_baixa\n"
                                            "WHERE Tipo in ('C', 'B', 'N', 'D', 'F', 'V' )\n"
                                            "AND RECEBER = 1\n"
                                            "AND zorda_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1\n"
                                            "UNION SELECT 0, '<Todos>' FROM DUAL\n"
                                            "ORDER BY 1"));
  Q_Baixa.sql().setText(baixa());
  Q_Recebimento_Fatura.sql().setText(detalhe("ZORDA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA",
                                             "R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA"));
  // The bank detail is bound by movement, so it returns every title settled by that movement. This
  // is the query from which B_CancelarDetalheClick takes the title to remove.
  Q_Recebimento.sql().setText(detalhe("ZORDA_FIN.RECEBIMENTO_TITULO", "SEQUENCIAL_MOVIMENTO_BANCARIO",
                                      "R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO"));
  // RECEBIMENTO_TITULO_CHEQUE has no cheque key of its own in this query; the link table leads
  // from the cheque to its settlement rows, hence the additional table and the two-part condition.
  Q_Recebimento_Titulo_Cheque.sql().setText(detalhe("ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE", "ID_RECEBIMENTO_TITULO_CHEQUE",
                                                    "L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE AND L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE",
                                                    ", ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L"));
  // The titles shown for a conversion are its origin titles, through their rows in
  // RECEBIMENTO_FATURA. The destination titles appear only in the amount of the upper grid and in
  // the printing.
  Q_Recebimento_Conversao.sql().setText(detalhe("ZORDA_FIN.RECEBIMENTO_FATURA", "SEQUENCIAL_RECEBIMENTO_FATURA",
                                                "R.SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_ORIGEM FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER I"
                                                " WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO)"));
  Q_Soma_Liquido.sql().setText(QStringLiteral("SELECT COUNT(*) CONTADOR,\n       SUM(VALOR_LIQUIDO) VALOR\n  FROM ZORDA_FIN.RECEBIMENTO_TITULO\n"
                                              "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"));
  // An account is stored only beside an amount: with ACRESCIMO1 = 0 the DECODE writes NULL to
  // CONTA_ACRESCIMO1, and with 12.50 it writes the chosen account. The amounts serve just for this
  // test and are not updated themselves.
  const QString contas = QStringLiteral(" SET CONTA_ACRESCIMO1 = DECODE(:ACRESCIMO1,0,NULL,:CONTA_ACRESCIMO1),"
                                        " CONTA_ACRESCIMO2 = DECODE(:ACRESCIMO2,0,NULL,:CONTA_ACRESCIMO2),"
                                        " CONTA_DESCONTO1 = DECODE(:DESCONTO1,0,NULL,:CONTA_DESCONTO1),"
                                        " CONTA_DESCONTO2 = DECODE(:DESCONTO2,0,NULL,:CONTA_DESCONTO2)");
  Upd_Recebimento_Titulo4.modifySql().setText(QStringLiteral("UPDATE ZORDA_FIN.RECEBIMENTO_FATURA") + contas +
                                              QStringLiteral(" WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA"));
  Upd_Recebimento_Titulo4.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_FATURA WHERE SEQUENCIAL_RECEBIMENTO_FATURA = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA"));
  // One bank movement can settle several titles, so the movement's key alone would change all of
  // them. The pair of movement and title identifies the row.
  Upd_Recebimento_Titulo2.modifySql().setText(QStringLiteral("UPDATE ZORDA_FIN.RECEBIMENTO_TITULO") + contas +
                                              QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
                                                             " AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
  Upd_Recebimento_Titulo2.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO ="
                                                             " :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"));
  Upd_Recebimento_Titulo3.modifySql().setText(QStringLiteral("UPDATE ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE") + contas +
                                              QStringLiteral(" WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE"));
  Upd_Recebimento_Titulo3.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE WHERE ID_RECEBIMENTO_TITULO_CHEQUE = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE"));
  // Both events lead to the same method: moving in the upper grid changes the titles below, and
  // opening the query covers the first row as well as an empty result, for which the lower grid is
  // detached.
  Q_Baixa.afterScroll = [this](zorda::data::DataSet&) { mostraTitulosDaBaixa(); };
  Q_Baixa.afterOpen = [this](zorda::data::DataSet&) { mostraTitulosDaBaixa(); };
  PageControl1->OnChange = [this](TComponent* s) { PageControl1Change(s); };
  SpeedButton1->OnClick = [this](TComponent* s) { SpeedButton1Click(s); };
  B_CancelarMovimento->OnClick = [this](TComponent* s) { B_CancelarMovimentoClick(s); };
  B_CancelarDetalhe->OnClick = [this](TComponent* s) { B_CancelarDetalheClick(s); };
  B_ModificaLiquidado->OnClick = [this](TComponent* s) { B_ModificaLiquidadoClick(s); };
  B_ImprimeLiquidado->OnClick = [this](TComponent* s) { B_ImprimeLiquidadoClick(s); };
  DBGrid_Baixa->OnTitleClick = [this](TComponent*, int coluna) { OrdenaPorColuna(DBGrid_Baixa, coluna); };
  DBGrid_Detalhe->OnTitleClick = [this](TComponent*, int coluna) { OrdenaPorColuna(DBGrid_Detalhe, coluna); };
  // A double click doesn't pass through the button, so the button's state is tested here to keep
  // both ways in under the same condition.
  DBGrid_Detalhe->OnDblClick = [this](TComponent* s) {
    if (B_ModificaLiquidado->isEnabled() && B_ModificaLiquidado->isVisible())
      B_ModificaLiquidadoClick(s);
  };
}

// The key of the chosen settlement type, or 0 (all types) when the list isn't loaded or nothing is
// selected. The combo box holds only descriptions, so its position is turned into a record number:
// index 2 is record 3. This holds as long as the items are loaded in the order of the query. The
// const_cast is there because reading the key moves the query's cursor.
QVariant TF_Recebimento_Titulo::tipoBaixaLiquidados() const {
  const int i = DBLookupComboBox_TipoBaixa->ItemIndex();
  if (!Q_Tipo_Baixa.isActive() || i < 0)
    return 0;
  auto& q = const_cast<zorda::data::Query&>(Q_Tipo_Baixa);
  q.setRecNo(i + 1);
  return q.field(0).value();
}

void TF_Recebimento_Titulo::PageControl1Change(TComponent*) {
  if (PageControl1->ActivePage() != TabLiquidados)
    return;
  B_Detalhes->setEnabled(false);
  // The first tab's period is taken over only while the final date here is blank, so a period
  // already entered isn't replaced when the user comes back to the tab.
  if (AdrockDateTimeEdit2->Date().isNull() && ComboBox_Criterio->ItemIndex() == 3) {
    AdrockDateTimeEdit1->setDate(DateEdit_Inicial->date());
    AdrockDateTimeEdit2->setDate(DateEdit_Final->date());
  }
  // Loaded once, on the first visit. The items must follow the records one for one, without
  // sorting or skipping, because tipoBaixaLiquidados goes back from the position to the record.
  if (!Q_Tipo_Baixa.isActive()) {
    Q_Tipo_Baixa.open();
    QStringList itens;
    for (Q_Tipo_Baixa.first(); !Q_Tipo_Baixa.eof(); Q_Tipo_Baixa.next())
      itens << Q_Tipo_Baixa.field(1).asString();
    DBLookupComboBox_TipoBaixa->setItems(itens);
    DBLookupComboBox_TipoBaixa->setItemIndex(0);  // key 0, "<Todos>", sorts first
  }
  // The automatic search runs only while the query is closed and both dates are filled. Later
  // visits keep the earlier result until "Pesquisar" is pressed or a cancellation searches again.
  if (!Q_Baixa.isActive() && !AdrockDateTimeEdit1->Date().isNull() && !AdrockDateTimeEdit2->Date().isNull())
    SpeedButton1Click(SpeedButton1);
}

// Runs the search with the current filters. It is also called after a cancellation, to drop the
// settlement that no longer exists.
void TF_Recebimento_Titulo::SpeedButton1Click(TComponent*) {
  Q_Baixa.close();
  Q_Baixa.paramByName(QStringLiteral("DATA_INICIAL")).setValue(QDateTime(AdrockDateTimeEdit1->date(), QTime(0, 0)));
  // The end is the field's date-time: the day at midnight, as the field holds it.
  Q_Baixa.paramByName(QStringLiteral("DATA_FINAL")).setValue(QDateTime(AdrockDateTimeEdit2->date(), QTime(0, 0)));
  // Company 0 means any company, through the DECODE of the shared filter; the local company has no
  // such value and is always compared.
  Q_Baixa.paramByName(QStringLiteral("EMPRESA")).setValue(empresaSelecionada());
  Q_Baixa.paramByName(QStringLiteral("LOCAL")).setValue(empresaLocal());
  Q_Baixa.paramByName(QStringLiteral("TIPO_BAIXA")).setValue(tipoBaixaLiquidados());
  // Opening fires afterOpen, so mostraTitulosDaBaixa has already shown the titles and set the
  // buttons when the next line runs.
  Q_Baixa.open();
  const bool linhas = !Q_Baixa.isEmpty();
  B_CancelarMovimento->setEnabled(linhas && permite_cancelar == 1);
  B_ModificaLiquidado->setEnabled(linhas);
  if (!linhas) {
    for (zorda::data::Query* q : {&Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
      q->close();
  }
  // Any row would do for the totals, since each one repeats them. An empty result has no row to
  // read, so the labels are blanked instead of showing zero.
  lblValorTotal->setCaption(linhas ? zorda::printing::formatNumber(Q_Baixa.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), QStringLiteral("##,###,##0.00"))
                                   : QString());
  lblQuantidade->setCaption(linhas ? Q_Baixa.fieldByName(QStringLiteral("QUANTIDADE_TOTAL")).asString() : QString());
}

// Keeps the lower grid in step with the current settlement. Each kind has its own query and key;
// the one for this row is closed, given its key and opened again, and the other three are closed
// so that no titles of an earlier row remain active.
void TF_Recebimento_Titulo::mostraTitulosDaBaixa() {
  const Tipo t = tipoDaLinha(Q_Baixa);
  zorda::data::Query* aberta = nullptr;
  auto v = [this](const char* c) { return Q_Baixa.fieldByName(QLatin1String(c)).value(); };
  switch (t) {
    case Tipo::Direto:
      aberta = &Q_Recebimento_Fatura;
      aberta->close();
      aberta->paramByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).setValue(v("SEQUENCIAL_RECEBIMENTO_FATURA"));
      break;
    case Tipo::Banco:
      aberta = &Q_Recebimento;
      aberta->close();
      aberta->paramByName(QStringLiteral("MOVIMENTO_BANCARIO")).setValue(v("MOVIMENTO_BANCARIO"));
      break;
    case Tipo::Cheque:
      aberta = &Q_Recebimento_Titulo_Cheque;
      aberta->close();
      aberta->paramByName(QStringLiteral("CHEQUE_PRE")).setValue(v("CHEQUE_PRE"));
      break;
    case Tipo::Conversao:
      aberta = &Q_Recebimento_Conversao;
      aberta->close();
      // The conversion's key travels in the SEQUENCIAL_RECEBIMENTO_FATURA column of the settlement
      // query.
      aberta->paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setValue(v("SEQUENCIAL_RECEBIMENTO_FATURA"));
      break;
    case Tipo::Nenhum:
      break;
  }
  for (zorda::data::Query* q : {&Q_Recebimento_Fatura, &Q_Recebimento, &Q_Recebimento_Titulo_Cheque, &Q_Recebimento_Conversao})
    if (q != aberta)
      q->close();
  if (aberta)
    aberta->open();
  // For a row of no kind this is null, which leaves the lower grid without data.
  DS_Detalhe.setDataSet(aberta);
  B_ModificaLiquidado->setEnabled(t == Tipo::Direto || t == Tipo::Banco || t == Tipo::Cheque);
  // Only a bank receipt can lose a single title. The other kinds are cancelled whole, with the
  // upper button.
  B_CancelarDetalhe->setEnabled(t == Tipo::Banco && permite_cancelar == 1);
  B_ImprimeLiquidado->setVisible(t == Tipo::Conversao);
}

// Cancels the whole settlement of the current row, after confirmation. Standalone the deletions
// are committed together or rolled back together; in returns mode they stay pending in the
// wizard's transaction.
void TF_Recebimento_Titulo::B_CancelarMovimentoClick(TComponent*) {
  const Tipo t = tipoDaLinha(Q_Baixa);
  if (t == Tipo::Nenhum || permite_cancelar != 1)
    return;
  if (MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::Connection* c = Q_Baixa.connection();
  // Returns mode may arrive with a transaction already open, and that one is used. The savepoint
  // below needs to lie inside it.
  if (!c->inTransaction())
    c->startTransaction();
  auto v = [this](const char* n) { return Q_Baixa.fieldByName(QLatin1String(n)).value(); };
  // Returns mode leaves the transaction to the wizard: a failure goes back only to this cancellation.
  if (devolucao)
    executa(QStringLiteral("SAVEPOINT CANCELA_BAIXA"));
  try {
    switch (t) {
      case Tipo::Direto:
        executa(QStringLiteral("delete from zorda_fin.recebimento_fatura where sequencial_recebimento_fatura = :sequencial_recebimento_fatura"),
                {{"sequencial_recebimento_fatura", v("SEQUENCIAL_RECEBIMENTO_FATURA")}});
        break;
      case Tipo::Banco:
        // The title rows carry the movement's key, so they are deleted before the movement they
        // point to.
        executa(QStringLiteral("delete from zorda_fin.recebimento_titulo where sequencial_movimento_bancario = :sequencial_movimento_bancario"),
                {{"sequencial_movimento_bancario", v("MOVIMENTO_BANCARIO")}});
        executa(QStringLiteral("delete from zorda_fin.movimento_bancario where sequencial_movimento_bancario = :sequencial_movimento_bancario"),
                {{"sequencial_movimento_bancario", v("MOVIMENTO_BANCARIO")}});
        break;
      case Tipo::Cheque:
        executa(QStringLiteral("BEGIN\n zorda_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);\nEND;"), {{"sequencial_cheque_pre", v("CHEQUE_PRE")}});
        break;
      case Tipo::Conversao:
        // Both deletions go in one block, the items before the header they refer to.
        executa(QStringLiteral("BEGIN\n delete from zorda_fin.item_conversao_receber i \n  where i.sequencial_conversao = :sequencial_conversao; \n"
                               " delete from zorda_fin.conversao_titulo_receber c \n  where c.sequencial_conversao = :sequencial_conversao; \nEND;"),
                {{"sequencial_conversao", v("SEQUENCIAL_RECEBIMENTO_FATURA")}});
        break;
      case Tipo::Nenhum:
        break;
    }
    if (!devolucao)
      c->commit();
  } catch (...) {
    // The cheque package's failure goes back too, like the other kinds.
    if (devolucao)
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT CANCELA_BAIXA"));
    else if (c->inTransaction())
      c->rollback();
    // The error goes on to the caller once the work is undone, and the refresh below is skipped,
    // so the grids still show the settlement that wasn't cancelled.
    throw;
  }
  Reativa_Sql();
  SpeedButton1Click(SpeedButton1);
}

// Takes one title out of a bank receipt and adjusts the movement to what is left. For a movement
// of 300 with titles of 100 and 200, removing the first sets the movement to 200; removing the
// second as well deletes the movement.
void TF_Recebimento_Titulo::B_CancelarDetalheClick(TComponent*) {
  if (tipoDaLinha(Q_Baixa) != Tipo::Banco || !Q_Recebimento.isActive() || Q_Recebimento.isEmpty() || permite_cancelar != 1)
    return;
  zorda::data::Connection* c = Q_Baixa.connection();
  if (!c->inTransaction())
    c->startTransaction();
  const QVariant movimento = Q_Baixa.fieldByName(QStringLiteral("MOVIMENTO_BANCARIO")).value();
  const QVariant titulo = Q_Recebimento.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value();
  if (devolucao)
    executa(QStringLiteral("SAVEPOINT CANCELA_TITULO_BAIXA"));
  bool reabre = false;
  try {
    executa(QStringLiteral("DELETE FROM ZORDA_FIN.RECEBIMENTO_TITULO RT WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"
                           " AND RT.SEQUENCIAL_TITULO_RECEBER = :titulo"),
            {{"movimento_bancario", movimento}, {"titulo", titulo}});
    executa(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL"
                           " WHERE SEQUENCIAL_TITULO_RECEBER = :titulo"),
            {{"titulo", titulo}});
    // The sum must run after the DELETE and on the same connection, where the uncommitted deletion
    // is already visible; before it, the removed title would still be counted.
    Q_Soma_Liquido.close();
    Q_Soma_Liquido.paramByName(QStringLiteral("movimento_bancario")).setValue(movimento);
    Q_Soma_Liquido.open();
    // The row count decides, not the sum: SUM over no rows is NULL, and remaining rows could add
    // up to zero.
    if (Q_Soma_Liquido.fieldByName(QStringLiteral("CONTADOR")).asInteger() <= 0) {
      executa(QStringLiteral("DELETE FROM ZORDA_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"),
              {{"movimento_bancario", movimento}});
      reabre = true;
    } else {
      executa(QStringLiteral("UPDATE ZORDA_FIN.MOVIMENTO_BANCARIO SET VALOR=:valor WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario"),
              {{"valor", Q_Soma_Liquido.fieldByName(QStringLiteral("VALOR")).value()}, {"movimento_bancario", movimento}});
    }
    if (!devolucao)
      c->commit();
  } catch (...) {
    if (devolucao)
      executa(QStringLiteral("ROLLBACK TO SAVEPOINT CANCELA_TITULO_BAIXA"));
    else if (c->inTransaction())
      c->rollback();
    throw;
  }
  // When the movement is gone, the upper list has to be searched again. Otherwise only the titles
  // are read again, with the key already bound, and the current row stays selected.
  if (reabre) {
    SpeedButton1Click(SpeedButton1);
  } else {
    Q_Recebimento.close();
    Q_Recebimento.open();
  }
  Reativa_Sql();
}

// Opens the record dialog for one settled title. The settlement screen's work query is reused with
// its text changed: the table of the row's kind takes the place of WORK_RECEBIMENTO under the same
// alias, so the columns and joins that use that alias still hold.
void TF_Recebimento_Titulo::B_ModificaLiquidadoClick(TComponent*) {
  const Tipo t = tipoDaLinha(Q_Baixa);
  zorda::data::DataSet* d = DS_Detalhe.dataSet();
  if ((t != Tipo::Direto && t != Tipo::Banco && t != Tipo::Cheque) || !d || !d->isActive() || d->isEmpty())
    return;
  // The work query over the settlement table (aliased as the work table), with only this row.
  QString texto_ = sql_anterior.left(sql_anterior.indexOf(QStringLiteral(" WHERE WORK_RECEBIMENTO.")));
  zorda::data::UpdateSql* upd = nullptr;
  QString tabela, condicao;
  if (t == Tipo::Direto) {
    tabela = QStringLiteral("ZORDA_FIN.RECEBIMENTO_FATURA");
    condicao = QStringLiteral("   AND WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA ");
    upd = &Upd_Recebimento_Titulo4;
  } else if (t == Tipo::Banco) {
    tabela = QStringLiteral("ZORDA_FIN.RECEBIMENTO_TITULO");
    condicao = QStringLiteral("   AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO \n"
                              "   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER     = :SEQUENCIAL_TITULO_RECEBER ");
    upd = &Upd_Recebimento_Titulo2;
  } else {
    tabela = QStringLiteral("ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE");
    condicao = QStringLiteral("   AND WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE = :ID_RECEBIMENTO_TITULO_CHEQUE ");
    upd = &Upd_Recebimento_Titulo3;
  }
  // The match is on the exact text, line break included. If the work query's FROM line is written
  // differently, replace changes nothing and reports nothing, and the dialog would read the work
  // table.
  texto_.replace(QStringLiteral("  FROM WORK_RECEBIMENTO\n"), QStringLiteral("  FROM ") + tabela + QStringLiteral(" WORK_RECEBIMENTO\n"));
  // Only the direct receipt has a remark; the record dialog shows an empty one for the others.
  if (t != Tipo::Direto)
    texto_.replace(QStringLiteral("WORK_RECEBIMENTO.*,"), QStringLiteral("WORK_RECEBIMENTO.*, CAST(NULL AS VARCHAR2(512)) OBSERVACAO,"));
  // The conditions above start with AND, so WHERE 1 = 1 gives them something to follow.
  texto_ += QStringLiteral(" WHERE 1 = 1\n") + condicao;
  zorda::data::Query& w = Q_Recebimento_Titulo;
  w.close();
  w.sql().setText(texto_);
  w.setUpdateObject(upd);
  // The statement contains only the keys of its own kind. Looking each parameter up first also
  // keeps fieldByName from being asked for a column that the current detail query doesn't select.
  for (const char* p : {"SEQUENCIAL_RECEBIMENTO_FATURA", "SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_TITULO_RECEBER", "ID_RECEBIMENTO_TITULO_CHEQUE"})
    if (auto* param = w.params().find(QLatin1String(p)))
      param->setValue(d->fieldByName(QLatin1String(p)).value());
  w.open();
  if (w.isEmpty())
    return;
  auto* f = zorda::ui::create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
  F_Recebimento_Titulo_Banco_Detalhe = f;
  // Runs on every way out of the method, exceptions included. The global pointer is cleared before
  // the dialog is freed, so it never points to a freed dialog.
  struct Libera {
    TF_Recebimento_Titulo_Banco_Detalhe* f;
    ~Libera() {
      F_Recebimento_Titulo_Banco_Detalhe = nullptr;
      f->Free();
    }
  } libera{f};
  // The update statements write only the four account columns, so an amount changed in the dialog
  // would not be saved.
  f->valoresSomenteLeitura = true;
  zorda::data::Query* q = &w;
  f->AlteraRegistro(q);
  // In returns mode the record dialog only confirms: the account keys are written here, uncommitted.
  if (devolucao && f->Tag == 1) {
    w.applyUpdates();
    w.commitUpdates();
  }
}

// Prints promissory notes for the new titles of a conversion, not for the origin titles listed in
// the lower grid.
void TF_Recebimento_Titulo::B_ImprimeLiquidadoClick(TComponent*) {
  if (tipoDaLinha(Q_Baixa) != Tipo::Conversao)
    return;
  auto q = consulta(QStringLiteral("select i.sequencial_titulo_destino sequencial from zorda_fin.item_conversao_receber i "
                                   " where i.sequencial_conversao = :sequencial_conversao "),
                    {{"sequencial_conversao", Q_Baixa.fieldByName(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA")).value()}});
  QList<QVariant> titulos;
  // A conversion has items for origin titles and items for destination titles; those without a
  // destination are skipped.
  for (q->first(); !q->eof(); q->next())
    if (!q->field(0).isNull())
      titulos << q->field(0).value();
  imprimeNotasPromissorias(this, titulos);
}

}  // namespace zorda::finance::receivables
