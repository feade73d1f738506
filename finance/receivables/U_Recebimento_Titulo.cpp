/*
 * Settles open receivable titles: the user finds them by one of six criteria and chooses a
 * settlement type, and the chosen titles are copied to the session's table WORK_RECEBIMENTO for a
 * dialog to work on. The first letter of the type picks the path: D, F and N settle the current
 * title with an insert made here, while B, C and V hand the work rows to the bank, cheque or
 * conversion dialog. Filtered openings append to base SQL texts kept in members, and the
 * settlement methods put the base back. The goods-return wizard enters the same screen through a
 * hook, with its selectors locked.
 */
#include "finance/receivables/U_Recebimento_Titulo.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/data/dataerror.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/LiquidacaoDevolucao.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;
using zorda::data::DataSet;

// Refers to the open screen. The code that creates a screen sets it, and the destructor clears it
// if it still refers to the screen being destroyed.
LibraryGlobal<TF_Recebimento_Titulo> F_Recebimento_Titulo;

namespace {

// The literals hold accented letters in UTF-8. In abreTitulos and b_executaClick a variable of the
// same name hides this function, so the error message there calls QString::fromUtf8 directly.
QString texto(const char* s) { return QString::fromUtf8(s); }

// Null while DataModule_Library is not there. PreparaTabelaTrabalho tests for that before it asks
// about a transaction.
zorda::data::Connection* conexao() { return DataModule_Library ? &DataModule_Library->Database1 : nullptr; }

// Columns of the work table. The gross and net amounts take 12 digits with 2 decimals, but
// additions and discounts take 8, so 999999.99 is the largest that fits; Oracle refuses a larger
// one and rounds extra decimals. A column added here also has to be added to the insert and update
// texts built in the constructor.
const char* const kColunasTrabalho =
    "SEQUENCIAL_MOVIMENTO_BANCARIO NUMBER, SEQUENCIAL_CHEQUE_PRE NUMBER, SEQUENCIAL_TITULO_RECEBER NUMBER, CONTA_ACRESCIMO1 NUMBER,"
    " CODIGO_TIPO_BAIXA NUMBER(3), VALOR_BRUTO NUMBER(12,2), VALOR_LIQUIDO NUMBER(12,2), ACRESCIMO1 NUMBER(8,2), ACRESCIMO2 NUMBER(8,2),"
    " DESCONTO1 NUMBER(8,2), DESCONTO2 NUMBER(8,2), DATA DATE, CONTA_ACRESCIMO2 NUMBER, CONTA_DESCONTO1 NUMBER, CONTA_DESCONTO2 NUMBER,"
    " OBSERVACAO VARCHAR2(512)";

// Base query of the pending titles. Company 0 makes the decode compare the column with itself,
// which drops the company filter; :LOCAL has no such wildcard. The fine, the interest and the
// updated value are computed for :DATA_BASE, so a new base date needs a new opening. The text ends
// inside its WHERE, so callers add their criterion with a plain AND.
const char* const kTituloAberto =
    "SELECT V.*,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
    "  FROM ZORDA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE V.CODIGO_EMPRESA = decode(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
    "   AND V.CODIGO_EMPRESA_LOCAL = :LOCAL\n"
    "   AND ZORDA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n";

// Reads the work rows with the data of their title and the account numbers behind the four account
// keys. ACRESCIMOS and DESCONTOS become 0 when either part is null, because the sum is null before
// NVL sees it. The closing conditions hold for rows written with 1 in both sequence columns, and
// they let callers append a further AND.
const char* const kTrabalho =
    "SELECT WORK_RECEBIMENTO.*, E.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO,\n"
    "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,\n"
    "       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
    "       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,\n"
    "       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2,0) ACRESCIMOS,\n"
    "       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2,0) DESCONTOS\n"
    "  FROM WORK_RECEBIMENTO\n"
    "  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO1\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_ACRESCIMO2\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO1\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = WORK_RECEBIMENTO.CONTA_DESCONTO2\n"
    " WHERE WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0 AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0\n"
    "   AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0\n";

// Values in the order of the insert's column list in the constructor; the two must change
// together. Each DECODE stores a null account when its amount is 0, so a zero addition or discount
// leaves no account on the row.
const char* const kValoresTrabalho =
    ":SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CHEQUE_PRE, :SEQUENCIAL_TITULO_RECEBER, DECODE(:ACRESCIMO1,0,NULL,:CONTA_ACRESCIMO1),"
    " :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:DATA),"
    " DECODE(:ACRESCIMO2,0,NULL,:CONTA_ACRESCIMO2), DECODE(:DESCONTO1,0,NULL,:CONTA_DESCONTO1), DECODE(:DESCONTO2,0,NULL,:CONTA_DESCONTO2),"
    " :OBSERVACAO";
// The row is found by the key it had when it was read, because the update may assign new values to
// these same three columns.
const char* const kChaveTrabalho =
    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"
    " AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER";

// Cheques of one day whose key is above a given sequence value. baixaCheque draws that value just
// before opening, so the cheques entered from then on qualify and earlier ones do not.
const char* const kChequePre =
    "SELECT * FROM ZORDA_FIN.V_CHEQUE_PRE\n"
    " WHERE TRUNC(DATA) = :DATA\n"
    "   AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence\n";

// The cheque columns the update object writes (ID_CHEQUE_PRE and DATA_VENCIMENTO repeat the key and
// the due date for the readers of the returned cheques).
const char* const kColunasCheque =
    "SEQUENCIAL_COBRANCA, CODIGO_CLIENTE, CODIGO_EMPENHO, CODIGO_TIPO_BAIXA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, NUMERO_CHEQUE,"
    " TIPO_PESSOA, CPF, VALOR, DATA, VENCIMENTO_ORIGINAL, VENCIMENTO, DATA_DEVOLUCAO, NUMERO_COBRANCA, ACRESCIMO, DESCONTO,"
    " SEQUENCIAL_AGENCIA, PORTADOR, CODIGO_REPRESENTANTE, SEQUENCIAL_ESPECIE_TITULO, CODIGO_BARRA, DATA_VENCIMENTO";
// Paired by position with kColunasCheque: the constructor splits both texts at comma and blank and
// joins the parts by index. A new column needs its value at the same position, and no value here
// may contain a comma followed by a blank, or the later pairs would shift.
const char* const kValoresCheque =
    ":SEQUENCIAL_COBRANCA, :CODIGO_CLIENTE, :CODIGO_EMPENHO, :CODIGO_TIPO_BAIXA, :CODIGO_BANCO, :CODIGO_AGENCIA, :NUMERO_CONTA, :NUMERO_CHEQUE,"
    " :TIPO_PESSOA, :CPF, :VALOR, TRUNC(:DATA), TRUNC(:VENCIMENTO_ORIGINAL), TRUNC(:VENCIMENTO), TRUNC(:DATA_DEVOLUCAO), :NUMERO_COBRANCA,"
    " :ACRESCIMO, :DESCONTO, :SEQUENCIAL_AGENCIA, :PORTADOR, :CODIGO_REPRESENTANTE, :SEQUENCIAL_ESPECIE_TITULO, :CODIGO_BARRA, TRUNC(:VENCIMENTO)";

// The positions are used as numbers throughout the screen: 0 key, 1 title number, 2 client, 3
// period, 4 bar code, 5 representative. Reordering the list would change what the tests on
// ItemIndex select.
const QStringList kCriterios = {QStringLiteral("Chave"), QString::fromUtf8("Número Título"), QStringLiteral("Cliente"),
                                QString::fromUtf8("Período"), QString::fromUtf8("Código Barras"), QStringLiteral("Representante")};

// Writes a numeric key as plain digits for an SQL list or an edit field. QString::number on the
// double itself would turn 1234567 into 1.23457e+06. A null value gives 0.
QString numeroInteiro(const QVariant& v) { return QString::number(qint64(v.toDouble())); }

}  // namespace

// Leaves the session with an empty temporary WORK_RECEBIMENTO in the user's own schema. There are
// three cases: a temporary table is emptied, an ordinary table of that name is dropped and
// replaced, and a missing one is created.
void PreparaTabelaTrabalho() {
  auto q = consulta(QStringLiteral("SELECT TEMPORARY FROM ALL_ALL_TABLES WHERE OWNER = USER AND TABLE_NAME = 'WORK_RECEBIMENTO'"), {});
  const QString temporaria = q->isEmpty() ? QString() : q->field(0).asString();
  if (temporaria == u"Y") {
    executa(QStringLiteral("DELETE FROM WORK_RECEBIMENTO"));
    return;
  }
  // Oracle commits the open transaction when it runs DROP or CREATE, so both stand behind this
  // test. The DELETE above is ordinary DML and may run inside a transaction.
  zorda::data::Connection* c = conexao();
  if (c && c->inTransaction())
    throw zorda::ui::Error(texto("A tabela de trabalho WORK_RECEBIMENTO ainda não existe como tabela temporária deste usuário e"
                                   " não pode ser criada com uma transação em andamento (a criação a gravaria). Abra a Liquidação de"
                                   " Títulos uma vez fora de uma transação."));
  // An ordinary table would keep its rows visible to other sessions of the same user, and its name
  // would make the CREATE below fail.
  if (temporaria == u"N")
    executa(QStringLiteral("DROP TABLE WORK_RECEBIMENTO"));
  // PRESERVE ROWS keeps the rows after a commit until the session ends. Old rows therefore have to
  // be deleted explicitly, as B_BaixarClick does before each settlement.
  executa(QStringLiteral("CREATE GLOBAL TEMPORARY TABLE WORK_RECEBIMENTO (%1) ON COMMIT PRESERVE ROWS").arg(QLatin1String(kColunasTrabalho)));
}

// Works out the amounts of one work row from a title and the company's parameters. Gross is the
// open amount and net the updated one, both taken as they come; the additions and discounts do not
// change them. A flag counts when it is 1. For a late title with fine 2.00 and interest 1.50,
// acrescimo1Multa and acrescimo2Mora set to 1 give 2.00 in the first addition and 1.50 in the
// second.
ValoresTrabalho valoresTrabalho(const TituloAberto& t, const ParametrosRecebimento& p, const QDate& dataBase) {
  ValoresTrabalho v;
  v.bruto = t.valorAberto;
  v.liquido = t.valorAtualizado;
  // Additions and discounts on the decimals the values hold; the work table's two places round them
  // on writing (47,50 at 8,2 % is 3,895, written 3,90).
  const auto d = [](double x) { return ora::Exact::fromNumber(x); };
  ora::Exact acrescimo1, acrescimo2, desconto1, desconto2;
  // Without delay there is neither fine nor interest, whatever the title's amounts say. The flags
  // are independent, so one amount can enter both additions, or both amounts can go into one.
  if (t.diasAtraso > 0) {
    if (p.acrescimo1Multa == 1)
      acrescimo1 += d(t.valorMulta);
    if (p.acrescimo1Mora == 1)
      acrescimo1 += d(t.valorMora);
    if (p.acrescimo2Multa == 1)
      acrescimo2 += d(t.valorMulta);
    if (p.acrescimo2Mora == 1)
      acrescimo2 += d(t.valorMora);
  }
  // A missing discount date counts as the zero date: no percentage discount.
  if (t.dataDesconto.isValid() && dataBase <= t.dataDesconto) {
    // The discount is a percentage of the gross amount and is still granted on the discount date
    // itself. A gross of 200.00 at 5 gives 200 × 5 × 0.01 = 10.00; with both flags at 1, each
    // discount receives the whole 10.00.
    const ora::Exact percentual = d(v.bruto) * d(t.desconto) * ora::Exact::fromUnits(1, 2);
    if (p.desconto1DescontoAte == 1)
      desconto1 += percentual;
    if (p.desconto2DescontoAte == 1)
      desconto2 += percentual;
  }
  // The abatement does not depend on the discount date and is added to a percentage already there:
  // 10.00 plus an abatement of 3.00 gives 13.00.
  if (p.desconto1Abatimento == 1)
    desconto1 += d(t.abatimento);
  if (p.desconto2Abatimento == 1)
    desconto2 += d(t.abatimento);
  // The sums leave exact decimals here, after the last addition, so no binary rounding builds up
  // between the steps.
  v.acrescimo1 = acrescimo1.toDouble();
  v.acrescimo2 = acrescimo2.toDouble();
  v.desconto1 = desconto1.toDouble();
  v.desconto2 = desconto2.toDouble();
  return v;
}

// Builds the controls, gives the queries their SQL and update statements, connects the handlers
// and prepares the work table last. That last step can throw, and then the constructor fails and
// there is no screen. The company selectors stay empty until FormShow fills them.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent* owner) : TF_Single_Form(owner, QStringLiteral("F_Recebimento_Titulo")) {
  setCaption(texto("Liquidação de Títulos"));
  B_Detalhes = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Detalhes"), QStringLiteral("&Detalhes"));
  // Stays off until a title query has returned rows; the methods that open Q_Titulo_Aberto set it
  // again afterwards.
  B_Detalhes->setEnabled(false);
  ToolBar1->addControl(B_Detalhes);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* cab = new QGridLayout;
  layout->addLayout(cab);
  auto rotulo = [&](const char* nome, const char* t) { return new TLabel(this, ClientArea, QLatin1String(nome), texto(t)); };
  DBLookupComboBox_Local = new TComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox_Local"));
  DBLookupComboBox_Empresa = new TComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox_Empresa"));
  DateEdit_Base = new TcxDateEdit(this, ClientArea, QStringLiteral("DateEdit_Base"));
  DateEdit_Base->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  ComboBox_Criterio = new TComboBox(this, ClientArea, QStringLiteral("ComboBox_Criterio"));
  ComboBox_Criterio->setItems(kCriterios);
  Edit1 = new TEdit(this, ClientArea, QStringLiteral("Edit1"));
  Edit4 = new TEdit(this, ClientArea, QStringLiteral("Edit4"));
  Edit2 = new TEdit(this, ClientArea, QStringLiteral("Edit2"));
  for (TEdit* e : {Edit1, Edit2})
    e->setToolTip(texto("Tecle insert para inserir um título"));
  b_cliente = new TSpeedButton(this, ClientArea, QStringLiteral("b_cliente"), QStringLiteral("..."));
  Label2 = rotulo("Label2", "");
  Edit_Mes = new TEdit(this, ClientArea, QStringLiteral("Edit_Mes"));
  DateEdit_Inicial = new TcxDateEdit(this, ClientArea, QStringLiteral("DateEdit_Inicial"));
  DateEdit_Final = new TcxDateEdit(this, ClientArea, QStringLiteral("DateEdit_Final"));
  for (TcxDateEdit* d : {DateEdit_Inicial, DateEdit_Final})
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  b_executa = new TSpeedButton(this, ClientArea, QStringLiteral("b_executa"), QStringLiteral("Pesquisar"));
  cab->addWidget(rotulo("lblLocal", "&Local"), 0, 0);
  cab->addWidget(DBLookupComboBox_Local, 0, 1);
  cab->addWidget(rotulo("lblEmpresa", "&Empresa"), 0, 2);
  cab->addWidget(DBLookupComboBox_Empresa, 0, 3);
  cab->addWidget(rotulo("lblDataBase", "Da&ta Base"), 0, 4);
  cab->addWidget(DateEdit_Base, 0, 5);
  cab->addWidget(rotulo("lblCriterio", "&Critério"), 1, 0);
  cab->addWidget(ComboBox_Criterio, 1, 1);
  // The inputs of the different criteria share one cell of the grid layout, and
  // ComboBox_CriterioChange shows those that belong to the chosen one.
  auto* entradas = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit4, Edit2, b_cliente, Label2, DateEdit_Inicial, DateEdit_Final})
    entradas->addWidget(w);
  cab->addLayout(entradas, 1, 2, 1, 3);
  lblMes = rotulo("lblMes", "Mês &Vencimento");
  cab->addWidget(lblMes, 2, 0);
  cab->addWidget(Edit_Mes, 2, 1);
  cab->addWidget(b_executa, 2, 2);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1);
  TabPendentes = new TTabSheet(this, PageControl1, QStringLiteral("TabPendentes"), texto("Títulos Pendentes"));
  TabLiquidados = new TTabSheet(this, PageControl1, QStringLiteral("TabLiquidados"), texto("Títulos Liquidados"));
  auto* pend = new QVBoxLayout(TabPendentes);
  auto* tipo = new QHBoxLayout;
  tipo->addWidget(new TLabel(this, TabPendentes, QStringLiteral("lblTipoBaixa"), texto("T&ipo Baixa")));
  Edit3 = new TEdit(this, TabPendentes, QStringLiteral("Edit3"));
  b_tipo_baixa = new TSpeedButton(this, TabPendentes, QStringLiteral("b_tipo_baixa"), QStringLiteral("..."));
  Label4 = new TLabel(this, TabPendentes, QStringLiteral("Label4"), QString());
  B_Baixar = new TSpeedButton(this, TabPendentes, QStringLiteral("B_Baixar"), QStringLiteral("&Baixar"));
  // tipoEscolhido turns it on once a valid settlement type has been typed.
  B_Baixar->setEnabled(false);
  for (QWidget* w : std::initializer_list<QWidget*>{Edit3, b_tipo_baixa, Label4, B_Baixar})
    tipo->addWidget(w);
  pend->addLayout(tipo);
  DBGrid3 = new TDBGrid(this, TabPendentes, QStringLiteral("DBGrid3"));
  DBGrid3->setDataSource(&DS_Titulo_Aberto);
  std::vector<TColumn> colunas = {readOnlyColumn("CODIGO_EMPRESA", "Empresa", 50),      readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 60),
                                  readOnlyColumn("CODIGO_ESPECIE", "Espécie", 50),     readOnlyColumn("NUMERO_TITULO", "Título", 90),
                                  readOnlyColumn("DESCRICAO", "Favorecido", 200),      readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
                                  readOnlyColumn("VALOR", "Valor", 90),                readOnlyColumn("VALOR_ABERTO", "Valor Aberto", 90),
                                  readOnlyColumn("VALOR_ATUALIZADO", "Valor Atualizado", 90)};
  // Positions 6 to 8 are the three money columns. A column inserted before them shifts the range
  // that gets this format.
  for (size_t i = 6; i < colunas.size(); ++i)
    colunas[i].DisplayFormat = QStringLiteral("##,###,##0.00");
  DBGrid3->setColumns(colunas);
  DBGrid3->ReadOnly = true;
  DBGrid3->OnTitleClick = [this](TComponent*, int coluna) { OrdenaPorColuna(DBGrid3, coluna); };
  // A double click reaches the handler without passing through the button's enabled state, so
  // B_DetalhesClick checks for an empty query itself.
  DBGrid3->OnDblClick = [this](TComponent*) { B_DetalhesClick(B_Detalhes); };
  pend->addWidget(DBGrid3);

  criaLiquidados();
  zorda::data::Connection* db = conexao();
  for (zorda::data::Query* q : {&Q_Titulo_Aberto, &Q_Recebimento_Titulo, &Q_Local, &Q_Empresa, &Q_Cheque_Pre})
    q->setConnection(db);
  // The base text is kept because baixaVarios puts it back before each use. The same holds below
  // for the texts of the open titles and the work rows.
  sql_anterior_cheque = QString::fromUtf8(kChequePre);
  Q_Cheque_Pre.sql().setText(sql_anterior_cheque);
  // Posted cheques wait in the cache. The query reads a view, and the update object's statements
  // write to the table CHEQUE_PRE when the changes are applied.
  Q_Cheque_Pre.setCachedUpdates(true);
  {
    const QStringList colunas = QString::fromLatin1(kColunasCheque).split(QStringLiteral(", "));
    const QStringList valores = QString::fromLatin1(kValoresCheque).split(QStringLiteral(", "));
    QStringList atribuicoes;
    // Yields assignments such as VENCIMENTO = TRUNC(:VENCIMENTO) for the UPDATE, while the INSERT
    // uses the two lists as they stand.
    for (int i = 0; i < colunas.size(); ++i)
      atribuicoes << colunas[i].trimmed() + QStringLiteral(" = ") + valores[i].trimmed();
    // The cheque key is bound twice to fill ID_CHEQUE_PRE too. A null NUMERO_COBRANCA is written
    // as 0; the NVL is put in after the lists were split, because its comma would break the
    // pairing by position.
    Upd_Cheque_Pre.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_FIN.CHEQUE_PRE (ID_CHEQUE_PRE, SEQUENCIAL_CHEQUE_PRE, CODIGO_EMPRESA,"
                                                      " CODIGO_EMPRESA_LOCAL, SEQUENCIAL_CONTA_CORRENTE, ") +
                                       QLatin1String(kColunasCheque) +
                                       QStringLiteral(") VALUES (:SEQUENCIAL_CHEQUE_PRE, :SEQUENCIAL_CHEQUE_PRE, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL,"
                                                      " :SEQUENCIAL_CONTA_CORRENTE, ") +
                                       QString(QLatin1String(kValoresCheque)).replace(QStringLiteral(":NUMERO_COBRANCA"), QStringLiteral("NVL(:NUMERO_COBRANCA, 0)")) +
                                       QLatin1Char(')'));
    // The key, the two companies and the current account are not among the assigned columns, so
    // editing a cheque leaves them as they were inserted.
    Upd_Cheque_Pre.modifySql().setText(QStringLiteral("UPDATE ZORDA_FIN.CHEQUE_PRE SET ") + atribuicoes.join(QStringLiteral(", ")) +
                                       QStringLiteral(" WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"));
    Upd_Cheque_Pre.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"));
  }
  Q_Cheque_Pre.setUpdateObject(&Upd_Cheque_Pre);
  // Three hooks follow a new cheque: the count of those already there, the default values, and, on
  // posting, the keys behind the typed codes.
  Q_Cheque_Pre.beforeInsert = [this](DataSet&) { Q_Cheque_PreBeforeInsert(); };
  Q_Cheque_Pre.afterInsert = [this](DataSet&) { Q_Cheque_PreAfterInsert(); };
  Q_Cheque_Pre.beforePost = [this](DataSet&) { Q_Cheque_PreBeforePost(); };
  sql_anterior_titulo = QString::fromUtf8(kTituloAberto);
  Q_Titulo_Aberto.sql().setText(sql_anterior_titulo);
  sql_anterior = QString::fromUtf8(kTrabalho);
  Q_Recebimento_Titulo.sql().setText(sql_anterior);
  // The work query joins the title, its species and the accounts, so its changes go through an
  // update object that names the work table alone.
  Q_Recebimento_Titulo.setCachedUpdates(true);
  // CONTA_ACRESCIMO1 stands fourth while the other three accounts follow DATA, the same order as
  // in kValoresTrabalho.
  Upd_Recebimento_Titulo.insertSql().setText(
      QStringLiteral("INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER,"
                     " CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,"
                     " CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO) VALUES (") +
      QLatin1String(kValoresTrabalho) + QLatin1Char(')'));
  Upd_Recebimento_Titulo.modifySql().setText(
      QStringLiteral("UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO,"
                     " SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,"
                     " CONTA_ACRESCIMO1 = DECODE(:ACRESCIMO1,0,NULL,:CONTA_ACRESCIMO1), CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA,"
                     " VALOR_BRUTO = :VALOR_BRUTO, VALOR_LIQUIDO = :VALOR_LIQUIDO, ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2,"
                     " DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2, DATA = TRUNC(:DATA),"
                     " CONTA_ACRESCIMO2 = DECODE(:ACRESCIMO2,0,NULL,:CONTA_ACRESCIMO2),"
                     " CONTA_DESCONTO1 = DECODE(:DESCONTO1,0,NULL,:CONTA_DESCONTO1),"
                     " CONTA_DESCONTO2 = DECODE(:DESCONTO2,0,NULL,:CONTA_DESCONTO2), OBSERVACAO = :OBSERVACAO") +
      QLatin1String(kChaveTrabalho));
  Upd_Recebimento_Titulo.deleteSql().setText(QStringLiteral("DELETE FROM WORK_RECEBIMENTO") + QLatin1String(kChaveTrabalho));
  Q_Recebimento_Titulo.setUpdateObject(&Upd_Recebimento_Titulo);
  Q_Recebimento_Titulo.beforePost = [this](DataSet& ds) { Q_Recebimento_TituloBeforePost(ds); };
  // The code is shown with two digits, so sorting on the text follows the numeric order of codes
  // up to 99. The permission function limits the list to companies the user may see.
  const QString empresas = QStringLiteral("SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO"
                                          " FROM ZORDA_FIS.EMPRESA E WHERE ZORDA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1");
  Q_Local.sql().setText(empresas + QStringLiteral(" ORDER BY 2"));
  // The added row with code 0 is what kTituloAberto reads as no company filter.
  Q_Empresa.sql().setText(QStringLiteral("SELECT 0 CODIGO_EMPRESA, '(0) <Todas> ' RAZAO FROM DUAL UNION ALL ") + empresas +
                          QStringLiteral(" ORDER BY 2"));

  ComboBox_Criterio->OnChange = [this](TComponent* s) { ComboBox_CriterioChange(s); };
  // Leaving the field adds the typed title, as the Insert key and the popup do. insereTitulo
  // resets the field after adding, so the exit that follows finds nothing to add a second time.
  Edit1->OnExit = [this](TComponent*) { insereTitulo(); };
  Edit4->OnExit = [this](TComponent*) { insereTitulo(); };
  Edit2->OnExit = [this](TComponent*) { Edit2Exit(); };
  Edit_Mes->OnExit = [this](TComponent*) { b_executa->Click(); };
  PopupCabecalho = new TPopupMenu(this, QStringLiteral("PopupCabecalho"));
  auto* executa = new TMenuItem(this, PopupCabecalho, QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"), ShortCut(VK_F9));
  executa->OnClick = [this](TComponent*) {
    // F9 is also reachable under the criteria that add titles one by one. There the search button
    // is hidden, and the shortcut must not run a search.
    if (!b_executa->isHidden())
      b_executa->Click();
  };
  for (TControl* c : std::initializer_list<TControl*>{DBLookupComboBox_Local, DBLookupComboBox_Empresa, DateEdit_Base, ComboBox_Criterio, Edit2,
                                                      Edit_Mes, DateEdit_Inicial, DateEdit_Final})
    c->PopupMenu = PopupCabecalho;
  // The key and number fields add the typed title from their own popup.
  PopupTitulo = new TPopupMenu(this, QStringLiteral("PopupTitulo"));
  InsereTitulos1 = new TMenuItem(this, PopupTitulo, QStringLiteral("InsereTitulos1"), texto("Insere Títulos"), ShortCut(VK_INSERT));
  InsereTitulos1->OnClick = [this](TComponent*) { insereTitulo(); };
  for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit4})
    c->PopupMenu = PopupTitulo;
  b_executa->OnClick = [this](TComponent* s) { b_executaClick(s); };
  DateEdit_Base->OnEnter = [this](TComponent*) { DateEdit_BaseEnter(); };
  DateEdit_Base->OnExit = [this](TComponent*) { DateEdit_BaseExit(); };
  Edit3->OnExit = [this](TComponent*) { Edit3Exit(); };
  B_Baixar->OnClick = [this](TComponent* s) { B_BaixarClick(s); };
  B_Detalhes->OnClick = [this](TComponent* s) { B_DetalhesClick(s); };
  // Keeps the query on the row of the chosen item, because empresaLocal reads the company from the
  // current row. Items count from 0 and records from 1, so item 2 is record 3.
  DBLookupComboBox_Local->OnChange = [this](TComponent*) {
    const int i = DBLookupComboBox_Local->ItemIndex();
    if (Q_Local.isActive() && i >= 0 && i < Q_Local.recordCount())
      Q_Local.setRecNo(i + 1);
  };
  DBLookupComboBox_Local->OnExit = [this](TComponent*) {
    // The company follows the local company, unless the user went on to the period.
    const QWidget* foco = QApplication::focusWidget();
    // The focus may sit on an inner editor of the date control, so a child of the control counts
    // as the control itself.
    for (const QWidget* d : {static_cast<QWidget*>(DateEdit_Inicial), static_cast<QWidget*>(DateEdit_Final)})
      if (foco && (foco == d || d->isAncestorOf(foco)))
        return;
    // A local company that is not in the list leaves the chosen company as it was.
    if (Q_Empresa.isActive() && Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), empresaLocal()))
      DBLookupComboBox_Empresa->setItemIndex(Q_Empresa.recNo() - 1);
  };
  // Same pairing of item and record for the company that empresaSelecionada reads.
  DBLookupComboBox_Empresa->OnChange = [this](TComponent*) {
    const int i = DBLookupComboBox_Empresa->ItemIndex();
    if (Q_Empresa.isActive() && i >= 0 && i < Q_Empresa.recordCount())
      Q_Empresa.setRecNo(i + 1);
  };
  for (TEdit* e : {Edit1, Edit4})
    e->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_INSERT) {
        // Zero marks the key as handled, so the control does not process it again.
        key = 0;
        insereTitulo();
      }
    };
  Edit2->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    // In returns mode b_cliente is disabled, and this test keeps F3 from opening the search for
    // another client.
    if (key == VK_F3 && b_cliente->isEnabled()) {
      key = 0;
      b_cliente->Click();
    }
  };
  Edit3->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      key = 0;
      b_tipo_baixa->Click();
    }
  };
  // One button serves criterion 2 with the client table and criterion 5 with the representative
  // table. The two tables spell the trade-name column differently, NOME_FANTAZIA and
  // NOME_FANTASIA, so the statements cannot share that name.
  b_cliente->OnClick = [this](TComponent*) {
    const bool cliente = ComboBox_Criterio->ItemIndex() == 2;
    const QString sql = cliente ? texto("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_CLIENTE \"Código\", NOME_FANTAZIA \"Fantasia\""
                                        " FROM ZORDA_FIN.CLIENTE")
                                : texto("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\", NOME_FANTASIA \"Fantasia\""
                                        " FROM ZORDA_FIN.REPRESENTANTE");
    const QVariant v = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
    if (v.isNull())
      return;
    Edit2->setText(numeroInteiro(v));
    // The name is normally looked up on leaving the field. The code was set from the program here,
    // so the lookup is called by hand.
    Edit2Exit();
  };
  // Offers the types that tipoEscolhido accepts: one of the six letters, marked for receivables
  // and permitted to the user. If these conditions change, both statements have to follow.
  b_tipo_baixa->OnClick = [this](TComponent*) {
    F_PesquisaGlobal->Query.sql().setText(
        texto("SELECT DESCRICAO \"Descrição\", CODIGO_TIPO_BAIXA \"Código\", DECODE(Tipo,'C', 'Cheque Pré-Datado', 'B', 'Banco',"
              " 'N', 'Cancelamento', 'F', 'Desconto Folha', 'D', 'A Vista', 'V', 'Conversão', '') \"Tipo\" FROM ZORDA_FIN.TIPO_BAIXA"
              " WHERE Descricao like :wordsearch AND TIPO IN ('C', 'B', 'N', 'D', 'F', 'V') AND RECEBER = 1"
              " AND zorda_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"));
    // The second column, the code, is the value handed back.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull())
      return;
    Edit3->setText(numeroInteiro(v));
    Edit3Exit();
  };
  PreparaTabelaTrabalho();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
  // A global that already refers to another screen is left alone.
  if (F_Recebimento_Titulo.get() == this)
    F_Recebimento_Titulo = nullptr;
  // The member queries still exist in the destructor's body, so the grid and the handlers that
  // refer to them go first.
  destroyComponents();
}

// Fills the selectors in the order of their queries, which makes an item's index equal to its
// record number minus 1. The other methods rely on that pairing.
void TF_Recebimento_Titulo::preencheSeletores() {
  auto enche = [](zorda::data::Query& q, TComboBox* c) {
    if (!q.isActive())
      q.open();
    QStringList nomes;
    for (q.first(); !q.eof(); q.next())
      nomes << q.fieldByName(QStringLiteral("RAZAO")).asString();
    // The handler is taken off while the items are replaced, as it would move the query's row. The
    // explicit null is needed because a moved-from function object has an unspecified content.
    auto aoMudar = std::move(c->OnChange);
    c->OnChange = nullptr;
    c->setItems(nomes);
    c->OnChange = std::move(aoMudar);
  };
  enche(Q_Empresa, DBLookupComboBox_Empresa);
  enche(Q_Local, DBLookupComboBox_Local);
  // Filling the lists leaves the queries at their end, so both are placed on a row again here.
  if (Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), 0))
    DBLookupComboBox_Empresa->setItemIndex(Q_Empresa.recNo() - 1);
  // In returns mode the creator has put the selectors on 0 ("<Todas>").
  const QVariant atual = devolucao ? QVariant(0) : RetornaEmpresa();
  // In returns mode a row with code 0 exists in this list because liquidacaoDaDevolucao gave the
  // local query the company query's text.
  if (Q_Local.locate(QStringLiteral("CODIGO_EMPRESA"), atual))
    DBLookupComboBox_Local->setItemIndex(Q_Local.recNo() - 1);
}

// The selectors are filled first because a search binds the chosen companies. In returns mode the
// criterion and client are already set, so the search runs at once. Otherwise the screen starts on
// today's date, the key criterion and no company filter.
void TF_Recebimento_Titulo::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  PageControl1->setActivePage(TabPendentes);
  preencheSeletores();
  if (devolucao) {
    b_executa->Click();
  } else {
    if (Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), 0))
      DBLookupComboBox_Empresa->setItemIndex(Q_Empresa.recNo() - 1);
    DateEdit_Base->setDate(QDate::currentDate());
    ComboBox_Criterio->setItemIndex(0);
    // Brings the fields in line with criterion 0, forgets collected titles and closes a title
    // query left from an earlier showing.
    ComboBox_CriterioChange(ComboBox_Criterio);
    B_Detalhes->setEnabled(false);
    B_Baixar->setEnabled(false);
  }
  // USER is the Oracle login of the session. A login without an employee row gets 0.
  auto p = consulta(QStringLiteral("select cancelar_liquidacao from zorda_rh.funcionario  where username = user "), {});
  permite_cancelar = p->isEmpty() ? 0 : p->field(0).asInteger();
  if (!devolucao && DateEdit_Base->isVisible())
    DateEdit_Base->setFocus();
}

// Company code used for accounts, parameters and cheques. In normal use it comes from the
// selector. In returns mode it comes from the current title, as the selector stands on 0, and so
// it follows the grid's row. With no row to read the answer is 0.
QVariant TF_Recebimento_Titulo::empresaLocal() const {
  if (devolucao)
    return Q_Titulo_Aberto.isActive() && !Q_Titulo_Aberto.isEmpty()
               ? Q_Titulo_Aberto.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value()
               : QVariant(0);
  return Q_Local.isActive() && !Q_Local.isEmpty() ? Q_Local.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value() : QVariant(0);
}

// Answers 0 both for the row of all companies and when the query has no row; kTituloAberto treats
// either as no company filter.
QVariant TF_Recebimento_Titulo::empresaSelecionada() const {
  return Q_Empresa.isActive() && !Q_Empresa.isEmpty() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value() : QVariant(0);
}

// Switches the inputs. Criteria 0, 1 and 4 add titles one by one and need no search button; 2 and
// 5 take a code and a month, and 3 takes a date range. The title query is closed, so the grid is
// empty until the next search.
void TF_Recebimento_Titulo::ComboBox_CriterioChange(TComponent*) {
  const int c = ComboBox_Criterio->ItemIndex();
  // Keys collected under the former criterion would otherwise come back with the next title added.
  clausula_in_titulo.clear();
  Q_Titulo_Aberto.close();
  Edit1->setVisible(c == 0);
  Edit4->setVisible(c == 1 || c == 4);
  const bool codigo = c == 2 || c == 5;
  for (QWidget* w : std::initializer_list<QWidget*>{Edit2, b_cliente, Label2, Edit_Mes, lblMes})
    w->setVisible(codigo);
  DateEdit_Inicial->setVisible(c == 3);
  DateEdit_Final->setVisible(c == 3);
  b_executa->setVisible(codigo || c == 3);
  // Zero stands for not filled: insereTitulo and b_executaClick do nothing on it, and month 0
  // means no month filter.
  Edit1->setText(QStringLiteral("0"));
  Edit4->clear();
  Edit2->setText(QStringLiteral("0"));
  Label2->setCaption(QString());
  Edit_Mes->setText(QStringLiteral("0"));
  B_Detalhes->setEnabled(false);
}

// Sets a new text and binds the parameters common to the searches. The query is left closed, so
// the caller can bind what its own criterion added and then open it.
void TF_Recebimento_Titulo::abreTitulos(const QString& texto) {
  Q_Titulo_Aberto.close();
  Q_Titulo_Aberto.sql().setText(texto);
  // Each parameter is looked up first, because the goods return can supply a statement of its own
  // that does not have all three.
  for (auto [n, v] : std::initializer_list<std::pair<const char*, QVariant>>{
           {"EMPRESA", empresaSelecionada()}, {"LOCAL", empresaLocal()}, {"DATA_BASE", DateEdit_Base->date()}})
    if (auto* p = Q_Titulo_Aberto.params().find(QLatin1String(n)))
      p->setValue(v);
}

// Adds the typed title to the pending list. The typed value is looked up first, the keys found are
// appended to clausula_in_titulo, and the base query is reopened with the whole list. Typing keys
// 15 and then 20 gives IN (15,20); typing 15 twice still shows it once.
void TF_Recebimento_Titulo::insereTitulo() {
  const int c = ComboBox_Criterio->ItemIndex();
  TEdit* campo = c == 0 ? Edit1 : Edit4;
  const QString valor = campo->text().trimmed();
  // A key that is not a number converts to 0 and is passed over like an empty field, without a
  // message.
  if (c == 0 ? valor.toDouble() == 0 : valor.isEmpty())
    return;
  if (c != 0 && c != 1 && c != 4)
    return;
  const QVariant local = empresaLocal();
  // Key and title number must belong to a title with no settlement date. The bar code criterion
  // compares NUMERO_TITULO_BANCO and has no such condition, so its message says nothing of settled
  // titles.
  QString sql = QStringLiteral("SELECT sequencial_titulo_receber FROM zorda_fin.titulo_receber WHERE ");
  sql += c == 0 ? QStringLiteral("sequencial_titulo_receber = :valor and data_baixa           is null ")
                : c == 1 ? QStringLiteral("numero_titulo = :valor and data_baixa           is null ")
                         : QStringLiteral("numero_titulo_banco = :valor ");
  sql += QStringLiteral("and codigo_empresa       = decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa)"
                        " and codigo_empresa_local = :local");
  bool ok = true;
  // The key is bound as a number, the other two as text, so leading zeros in a typed title number
  // are kept.
  QVariant chave = c == 0 ? QVariant(valor.toDouble(&ok)) : QVariant(valor);
  std::unique_ptr<zorda::data::Query> q;
  if (ok)
    q = consulta(sql, {{"valor", chave}, {"codigo_empresa", empresaSelecionada()}, {"local", local}});
  if (!ok || q->isEmpty()) {
    MessageDlg(c == 0   ? texto("Título receber inexistente nesta empresa ou já liquidado !")
               : c == 1 ? texto("Título receber inexistente nesta empresa ou já liquidado!")
                        : texto("Título receber inexistente nesta empresa!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (campo->isVisible())
      campo->setFocus();
    // Abort leaves by a silent exception: the list stays as it was and the typed value remains for
    // correction.
    Abort();
  }
  // A title number can match several titles, and then all of them are added. The keys are written
  // as digits, so the list can stand directly in the IN clause.
  const QString chaves = [&] {
    QStringList l;
    for (q->first(); !q->eof(); q->next())
      l << numeroInteiro(q->field(0).value());
    return l.join(u',');
  }();
  clausula_in_titulo += (clausula_in_titulo.isEmpty() ? QString() : QStringLiteral(",")) + chaves;
  abreTitulos(sql_anterior_titulo + QStringLiteral("AND SEQUENCIAL_TITULO_RECEBER IN (") + clausula_in_titulo + QStringLiteral(")"));
  Q_Titulo_Aberto.open();
  B_Detalhes->setEnabled(!Q_Titulo_Aberto.isEmpty());
  campo->setText(c == 0 ? QStringLiteral("0") : QString());
  if (campo->isVisible())
    campo->setFocus();
}

// Runs a search by due date for the period criterion, or by client or representative code with an
// optional month.
void TF_Recebimento_Titulo::b_executaClick(TComponent*) {
  Q_Titulo_Aberto.close();
  QString texto = sql_anterior_titulo;
  // The goods return can bring its own statement. It takes the place of the base text, so it must
  // also end where another AND condition can follow.
  if (devolucao && F_Devolucao_Mercadoria_Corrente && !F_Devolucao_Mercadoria_Corrente->sql_titulos_liquidacao.isEmpty())
    texto = F_Devolucao_Mercadoria_Corrente->sql_titulos_liquidacao;
  const int c = ComboBox_Criterio->ItemIndex();
  if (c != 2 && c != 5) {
    abreTitulos(texto + QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) "));
    // The same day at both ends is accepted. With a reversed range the query has its new text but
    // stays closed, so the grid remains empty and the first date is cleared.
    if (DateEdit_Final->date() < DateEdit_Inicial->date()) {
      MessageDlg(QString::fromUtf8("Data Inicial não pode ser maior que Data Final !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      DateEdit_Inicial->clear();
      if (DateEdit_Inicial->isVisible())
        DateEdit_Inicial->setFocus();
      return;
    }
    Q_Titulo_Aberto.paramByName(QStringLiteral("INICIAL")).setValue(DateEdit_Inicial->date());
    Q_Titulo_Aberto.paramByName(QStringLiteral("FINAL")).setValue(DateEdit_Final->date());
    Q_Titulo_Aberto.open();
  } else {
    const double codigo = Edit2->text().trimmed().toDouble();
    // Without a code nothing is opened, so an empty field does not list the titles of every
    // client.
    if (codigo != 0) {
      abreTitulos(texto + (c == 2 ? QStringLiteral("AND CODIGO_CLIENTE = :codigo ") : QStringLiteral("AND CODIGO_REPRESENTANTE = :codigo ")) +
                  QStringLiteral("AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) "));
      const int mes = Edit_Mes->text().trimmed().toInt();
      Q_Titulo_Aberto.paramByName(QStringLiteral("codigo")).setValue(codigo);
      // The month is compared as two-digit text, so 3 is bound as 03. For 0 the value is 00, which
      // DECODE compares with the number 0 and finds equal; the title's own month then stands on
      // both sides and no month is excluded.
      Q_Titulo_Aberto.paramByName(QStringLiteral("MES")).setValue(QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0')));
      Q_Titulo_Aberto.open();
    }
  }
  PageControl1->setActivePage(TabPendentes);
  B_Detalhes->setEnabled(Q_Titulo_Aberto.isActive() && !Q_Titulo_Aberto.isEmpty());
}

// Rereads the pending titles after a new base date or a settlement. The period criterion is
// rebuilt from its dates. The others keep the text and bindings of their last search and get just
// a new base date.
void TF_Recebimento_Titulo::Reativa_Sql() {
  if (ComboBox_Criterio->ItemIndex() == 3) {
    abreTitulos(sql_anterior_titulo + QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) "));
    Q_Titulo_Aberto.paramByName(QStringLiteral("INICIAL")).setValue(DateEdit_Inicial->date());
    Q_Titulo_Aberto.paramByName(QStringLiteral("FINAL")).setValue(DateEdit_Final->date());
    Q_Titulo_Aberto.open();
  } else {
    // A goods-return statement that does not use the base date is left as it stands.
    if (!Q_Titulo_Aberto.params().find(QStringLiteral("DATA_BASE")))
      return;
    Q_Titulo_Aberto.close();
    Q_Titulo_Aberto.paramByName(QStringLiteral("DATA_BASE")).setValue(DateEdit_Base->date());
    // A text equal to the base carries no criterion, and opening it would list every open title of
    // the selected company. It stays closed outside returns mode.
    if (Q_Titulo_Aberto.sql().text() != sql_anterior_titulo || devolucao)
      Q_Titulo_Aberto.open();
  }
  B_Detalhes->setEnabled(PageControl1->ActivePage() == TabPendentes && Q_Titulo_Aberto.isActive() && !Q_Titulo_Aberto.isEmpty());
}

// Remembers the date on entry, so that leaving the field unchanged does not run the query again.
void TF_Recebimento_Titulo::DateEdit_BaseEnter() { v_data_base = DateEdit_Base->date(); }

// The fine, interest and updated value in the grid depend on the base date, so a changed date
// rereads them. The new date is then kept as the one to compare with.
void TF_Recebimento_Titulo::DateEdit_BaseExit() {
  if (DateEdit_Base->date() != v_data_base)
    Reativa_Sql();
  v_data_base = DateEdit_Base->date();
}

// Shows the name that belongs to the typed code, from the client table under criterion 2 and from
// the representative table otherwise. It refuses nothing; the search uses the code as typed.
void TF_Recebimento_Titulo::Edit2Exit() {
  const bool cliente = ComboBox_Criterio->ItemIndex() == 2;
  const QVariant nome = RetornaValor(cliente ? QStringLiteral("ZORDA_FIN.CLIENTE") : QStringLiteral("ZORDA_FIN.REPRESENTANTE"),
                                     QStringLiteral("RAZAO_SOCIAL"), cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"),
                                     QString(), Edit2->text().trimmed().toDouble());
  Label2->setCaption(nome.toString());
}

// Checks the typed settlement type and sets what depends on it: v_tipo_baixa, the description, the
// grid's selection mode and the settle button. True means that v_tipo_baixa has a first letter
// among B, C, D, F, N and V, which B_BaixarClick and baixaVarios rely on when they read that
// letter.
bool TF_Recebimento_Titulo::tipoEscolhido() {
  const double codigo = Edit3->text().trimmed().toDouble();
  if (codigo == 0) {
    B_Baixar->setEnabled(false);
    return false;
  }
  // An unknown type, one not meant for receivables and one the user may not use look alike here:
  // no row, an empty description and the button off, without a message.
  auto q = consulta(QStringLiteral("SELECT DESCRICAO, TIPO FROM ZORDA_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :C AND RECEBER = 1"
                               " AND zorda_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"),
                {{"C", codigo}});
  Label4->setCaption(q->isEmpty() ? QString() : q->field(0).asString());
  v_tipo_baixa = q->isEmpty() ? QString() : q->field(1).asString();
  if (v_tipo_baixa.isEmpty()) {
    B_Baixar->setEnabled(false);
    return false;
  }
  const QChar letra = v_tipo_baixa.at(0);
  if (QStringLiteral("BCDFNV").contains(letra)) {
    // B, C and V can settle several titles together. N, D and F work on the current title, so
    // marking is switched off for them.
    const bool varios = !(letra == u'N' || letra == u'D' || letra == u'F');
    if (DBGrid3->MultiSelect() != varios)
      DBGrid3->setMultiSelect(varios);
    B_Baixar->setEnabled(true);
    return true;
  }
  MessageDlg(texto("Tipo de baixa inválida !") + QChar(13) +
                 texto("Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão'"
                       " e 'A Vista'."),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  B_Baixar->setEnabled(false);
  if (Edit3->isVisible())
    Edit3->setFocus();
  return false;
}

void TF_Recebimento_Titulo::Edit3Exit() { tipoEscolhido(); }

// Turns the account numbers the user sees into the account keys the work table stores. The
// CONTA_CA and CONTA_CD fields come from joins and are not written themselves, so without this
// step an edited account would be lost.
void TF_Recebimento_Titulo::Q_Recebimento_TituloBeforePost(DataSet& ds) {
  const QVariant local = empresaLocal();
  for (auto [numero, chave] : std::initializer_list<std::pair<const char*, const char*>>{{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                                                         {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                                                         {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                                                         {"CONTA_CD2", "CONTA_DESCONTO2"}}) {
    zorda::data::Field& n = ds.fieldByName(QLatin1String(numero));
    QVariant valor;
    if (!n.isNull() && n.asFloat() != 0) {
      // The account may belong to the local company or to a company that has it as a branch. If
      // several accounts match, the first row is taken.
      auto q = consulta(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND (CODIGO_EMPRESA = :C"
                                   " OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :C))"),
                    {{"CONTA", n.value()}, {"C", local}});
      if (!q->isEmpty())
        valor = q->field(0).value();
    }
    // A blank, zero or unknown number clears the key, so the key of a former account does not stay
    // behind.
    ds.fieldByName(QLatin1String(chave)).setValue(valor);
  }
}

// Copies the current row of Q_Titulo_Aberto into the work table. The caller must have placed that
// query on the wanted title and opened the work query with its base text and update object.
void TF_Recebimento_Titulo::insereLinhaTrabalho(const ParametrosRecebimento& p) {
  zorda::data::Query& t = Q_Titulo_Aberto;
  auto f = [&t](const char* n) -> zorda::data::Field& { return t.fieldByName(QLatin1String(n)); };
  zorda::data::Query& w = Q_Recebimento_Titulo;
  w.insert();
  auto g = [&w](const char* n, const QVariant& v) { w.fieldByName(QLatin1String(n)).setValue(v); };
  g("SEQUENCIAL_TITULO_RECEBER", f("SEQUENCIAL_TITULO_RECEBER").value());
  // The value 1 in both sequence columns satisfies the conditions of kTrabalho and the filter on
  // movement 1 in baixaVarios.
  g("SEQUENCIAL_MOVIMENTO_BANCARIO", 1);
  g("SEQUENCIAL_CHEQUE_PRE", 1);
  const bool direta = v_tipo_baixa.startsWith(u'D') || v_tipo_baixa.startsWith(u'F') || v_tipo_baixa.startsWith(u'N');
  // When the whole sale is returned, the direct types start from zero amounts and no accounts
  // instead of the title's values.
  if (direta && devolucao_integral) {
    for (const char* c : {"VALOR_LIQUIDO", "VALOR_BRUTO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
      g(c, 0);
    for (const char* c : {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"})
      g(c, QVariant());
  } else {
    TituloAberto a;
    a.valorAberto = f("VALOR_ABERTO").asFloat();
    a.valorAtualizado = f("VALOR_ATUALIZADO").asFloat();
    a.valorMulta = f("VALOR_MULTA").asFloat();
    a.valorMora = f("VALOR_MORA").asFloat();
    a.diasAtraso = f("DIAS_ATRASO").asInteger();
    // A null date becomes an invalid QDate, which valoresTrabalho reads as no percentage discount.
    a.dataDesconto = f("DATA_DESCONTO").isNull() ? QDate() : f("DATA_DESCONTO").asDateTime().date();
    a.desconto = f("DESCONTO").asFloat();
    a.abatimento = f("ABATIMENTO").asFloat();
    const ValoresTrabalho v = valoresTrabalho(a, p, DateEdit_Base->date());
    g("VALOR_BRUTO", v.bruto);
    g("VALOR_LIQUIDO", v.liquido);
    // These are account numbers; posting the row turns them into keys through
    // Q_Recebimento_TituloBeforePost.
    g("CONTA_CA1", p.contaCa1);
    g("CONTA_CA2", p.contaCa2);
    g("CONTA_CD1", p.contaCd1);
    g("CONTA_CD2", p.contaCd2);
    g("ACRESCIMO1", v.acrescimo1);
    g("ACRESCIMO2", v.acrescimo2);
    g("DESCONTO1", v.desconto1);
    g("DESCONTO2", v.desconto2);
  }
  g("CODIGO_TIPO_BAIXA", Edit3->text().trimmed().toDouble());
  g("DATA", QDateTime(DateEdit_Base->date(), QTime(0, 0)));
  w.post();
  // Written at once, in both modes: the work query is reopened on these rows before any dialog, so a
  // change left pending would only be applied again with the next title's (one title, two work rows).
  w.applyUpdates();
  w.commitUpdates();
}

// Settles the current title for the types D, F and N. Its work row is written, reopened alone and
// edited in the detail dialog, and a confirmed row is then inserted into RECEBIMENTO_FATURA.
void TF_Recebimento_Titulo::baixaDireta(const ParametrosRecebimento& p) {
  zorda::data::Query& w = Q_Recebimento_Titulo;
  w.close();
  w.sql().setText(sql_anterior);
  w.setUpdateObject(&Upd_Recebimento_Titulo);
  w.open();
  insereLinhaTrabalho(p);
  const QString chave = numeroInteiro(Q_Titulo_Aberto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
  // The new row holds just the fields set by hand. Reopening it brings in the columns of the title
  // and the accounts that the dialog shows.
  w.close();
  w.sql().setText(sql_anterior + QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (") + chave + QStringLiteral(")"));
  w.open();
  auto* d = zorda::ui::create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
  F_Recebimento_Titulo_Banco_Detalhe = d;
  // Clears the global and then frees the dialog on every way out, including an exception from the
  // dialog or the insert. The other dialogs here are released in the same way.
  struct Libera {
    TF_Recebimento_Titulo_Banco_Detalhe* d;
    ~Libera() {
      F_Recebimento_Titulo_Banco_Detalhe = nullptr;
      d->Free();
    }
  } libera{d};
  d->habilitaData(true);
  zorda::data::Query* q = &w;
  d->AlteraRegistro(q);
  // Tag 1 is the one answer that leads to the insert; with another value the title is left as it
  // was.
  if (d->Tag == 1) {
    // The values are read after the dialog, so the user's changes are in them. The CONTA_ fields
    // used here are the account keys, not the visible numbers.
    auto c = [&w](const char* n) { return w.fieldByName(QLatin1String(n)).value(); };
    executa(QStringLiteral("INSERT INTO ZORDA_FIN.RECEBIMENTO_FATURA(SEQUENCIAL_RECEBIMENTO_FATURA, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,"
                           " CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"
                           " CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO) VALUES (ZORDA_FIN.SQ_RECEBIMENTO_FATURA.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER,"
                           " :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2,"
                           " :DATA, :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2, :OBSERVACAO)"),
            {{"SEQUENCIAL_TITULO_RECEBER", c("SEQUENCIAL_TITULO_RECEBER")},
             {"CONTA_ACRESCIMO1", c("CONTA_ACRESCIMO1")},
             {"CODIGO_TIPO_BAIXA", c("CODIGO_TIPO_BAIXA")},
             {"VALOR_BRUTO", c("VALOR_BRUTO")},
             {"VALOR_LIQUIDO", c("VALOR_LIQUIDO")},
             {"ACRESCIMO1", c("ACRESCIMO1")},
             {"ACRESCIMO2", c("ACRESCIMO2")},
             {"DESCONTO1", c("DESCONTO1")},
             {"DESCONTO2", c("DESCONTO2")},
             {"DATA", c("DATA")},
             {"CONTA_ACRESCIMO2", c("CONTA_ACRESCIMO2")},
             {"CONTA_DESCONTO1", c("CONTA_DESCONTO1")},
             {"CONTA_DESCONTO2", c("CONTA_DESCONTO2")},
             {"OBSERVACAO", c("OBSERVACAO")}});
  }
  w.close();
  // The filter on this title is taken off again, leaving the base text for the next use.
  w.sql().setText(sql_anterior);
}

// Settles one or more titles for the types B, C and V. A work row is written for each marked
// title, the work query is reopened on exactly those rows, and the dialog for the type takes over
// from there.
void TF_Recebimento_Titulo::baixaVarios(const ParametrosRecebimento& p) {
  zorda::data::Query& w = Q_Recebimento_Titulo;
  zorda::data::Query& t = Q_Titulo_Aberto;
  Q_Cheque_Pre.close();
  Q_Cheque_Pre.sql().setText(sql_anterior_cheque);
  w.close();
  w.sql().setText(sql_anterior);
  w.setUpdateObject(&Upd_Recebimento_Titulo);
  w.open();
  QStringList chaves;
  const std::vector<int> marcados = DBGrid3->selectedRecNos();
  // With nothing marked, the title under the cursor is settled.
  if (marcados.empty()) {
    insereLinhaTrabalho(p);
    chaves << numeroInteiro(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
  } else {
    // insereLinhaTrabalho reads the current row, so the cursor visits each marked record and goes
    // back to where it was.
    const int atual = t.recNo();
    for (int r : marcados) {
      t.setRecNo(r);
      insereLinhaTrabalho(p);
      chaves << numeroInteiro(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
    }
    t.setRecNo(atual);
  }
  // Also removes the mark that B_BaixarClick may have set, so it does not carry over to the next
  // settlement.
  DBGrid3->ClearSelection();
  w.close();
  // For titles 15 and 20 the condition ends in IN (15,20), and the dialog sees those two rows.
  w.sql().setText(sql_anterior + QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (") +
                  chaves.join(u',') + QStringLiteral(")"));
  w.open();
  const QChar letra = v_tipo_baixa.at(0);
  if (letra == u'B') {
    auto* d = zorda::ui::create<TF_Recebimento_Titulo_Banco>(this);
    F_Recebimento_Titulo_Banco = d;
    struct Libera {
      TF_Recebimento_Titulo_Banco* d;
      ~Libera() {
        F_Recebimento_Titulo_Banco = nullptr;
        d->Free();
      }
    } libera{d};
    d->DateEdit1->setDate(DateEdit_Base->date());
    // A single title gives its own number as the document; several share the word DIVERSOS.
    d->Edit7->setText(chaves.size() == 1 ? w.fieldByName(QStringLiteral("NUMERO_TITULO")).asString() : QStringLiteral("DIVERSOS"));
    auto h = consulta(QStringLiteral("select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice, indice.descricao"
                                 "  from zorda_fis.empresa empresa left join zorda_fin.indice indice on indice.codigo_indice = empresa.codigo_indice"
                                 " where empresa.codigo_empresa = :empresa"),
                  {{"empresa", empresaLocal()}});
    // The outer join keeps the company's row when it has no index. A null history leaves the field
    // blank, and the check below is then skipped.
    if (!h->isEmpty()) {
      d->Edit5->setText(h->field(0).isNull() ? QString() : QString::number(h->field(0).asInteger()));
      d->Label14->setCaption(h->field(2).asString());
    }
    // The company's history is checked as it is handed over (its description and movement species).
    if (!d->Edit5->text().trimmed().isEmpty())
      d->historicoExit(false);
    d->operacao = QStringLiteral("N");
    d->ShowModal();
    w.close();
    w.sql().setText(sql_anterior);
    return;
  }
  if (letra == u'C') {
    // The work query stays open during the cheque dialog, as a new cheque takes its representative
    // from it.
    baixaCheque();
    w.close();
    w.sql().setText(sql_anterior);
    return;
  }
  if (letra == u'V') {
    // Counts the clients over the whole work table. That is right because B_BaixarClick emptied
    // the table before the rows of this settlement were written.
    auto c = consulta(QStringLiteral("select distinct t.codigo_cliente from work_recebimento w, zorda_fin.titulo_receber t"
                                 " where t.sequencial_titulo_receber = w.sequencial_titulo_receber "),
                  {});
    if (c->recordCount() > 1) {
      MessageDlg(texto("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // Abort skips the reset at the end of the method. The next settlement sets the base text
      // again before it opens the query.
      Abort();
    }
    auto* d = zorda::ui::create<TF_Recebimento_Titulo_Conversao>(this);
    F_Recebimento_Titulo_Conversao = d;
    struct Libera {
      TF_Recebimento_Titulo_Conversao* d;
      ~Libera() {
        F_Recebimento_Titulo_Conversao = nullptr;
        d->Free();
      }
    } libera{d};
    d->Q_Titulo_Destino.close();
    d->Q_Titulo_Destino.open();
    d->ShowModal();
  }
  w.close();
  w.sql().setText(sql_anterior);
}

// Draws a sequence value first and lists the cheques of the base date with a higher key. New
// cheques take their keys from the same sequence: if 500 is drawn here, a cheque entered next with
// 501 appears in the dialog, while 498 from earlier the same day does not.
void TF_Recebimento_Titulo::baixaCheque() {
  auto seq = consulta(QStringLiteral("select zorda_fin.sq_cheque_pre.nextval sequence from dual"), {});
  Q_Cheque_Pre.close();
  Q_Cheque_Pre.paramByName(QStringLiteral("ultima_sequence")).setValue(seq->field(0).value());
  Q_Cheque_Pre.paramByName(QStringLiteral("DATA")).setValue(QDateTime(DateEdit_Base->date(), QTime(0, 0)));
  Q_Cheque_Pre.open();
  auto* d = zorda::ui::create<TF_Recebimento_Titulo_Cheque>(this);
  F_Recebimento_Titulo_Cheque = d;
  struct Libera {
    TF_Recebimento_Titulo_Cheque* d;
    ~Libera() {
      F_Recebimento_Titulo_Cheque = nullptr;
      d->Free();
    }
  } libera{d};
  d->operacao_cheque = QStringLiteral("N");
  d->ShowModal();
}

// Counts the cheques already in the list, so the total does not include the one about to be
// inserted.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforeInsert() {
  zorda::data::Query& q = Q_Cheque_Pre;
  int n = 0;
  for (q.first(); !q.eof(); q.next())
    ++n;
  v_total_cheques_inserido = n;
}

// Fills in the starting values of a new cheque. It needs the work query open for the
// representative, and it sets the company before the species lookup that depends on it.
void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert() {
  zorda::data::Query& q = Q_Cheque_Pre;
  auto g = [&q](const char* n, const QVariant& v) { q.fieldByName(QLatin1String(n)).setValue(v); };
  g("TIPO_PESSOA", QStringLiteral("F"));
  g("CODIGO_EMPRESA", empresaLocal());
  g("CODIGO_EMPRESA_LOCAL", empresaLocal());
  g("NUMERO_COBRANCA", 0);
  g("DATA", QDateTime(DateEdit_Base->date(), QTime(0, 0)));
  g("SEQUENCIAL_CHEQUE_PRE", ProximoSequencial(QStringLiteral("zorda_fin.sq_cheque_pre")));
  g("CODIGO_REPRESENTANTE", Q_Recebimento_Titulo.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  g("CODIGO_TIPO_BAIXA", Edit3->text().trimmed().toDouble());
  // With the cheque dialog open, the account number typed there is turned into its key. An unknown
  // number refuses the new cheque.
  if (TF_Recebimento_Titulo_Cheque* d = F_Recebimento_Titulo_Cheque) {
    auto c = consulta(QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE FROM ZORDA_FIN.CONTA_CORRENTE C where C.numero_conta = :conta"),
                      {{"conta", d->edConta->text().trimmed()}});
    if (c->isEmpty()) {
      MessageDlg(texto("Número de Conta Corrente Inválido !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      if (d->edConta->isVisible())
        d->edConta->setFocus();
      // Cancels the new row, then the changes still waiting in the cache, before Abort ends the
      // insert.
      q.cancel();
      q.cancelUpdates();
      Abort();
    }
    g("SEQUENCIAL_CONTA_CORRENTE", c->field(0).value());
  }
  // The usual cheque species comes from the company's financial parameters. Without a parameter
  // row both fields stay empty and the user has to choose one.
  auto e = consulta(QStringLiteral("SELECT E.CODIGO_ESPECIE, E.DESCRICAO FROM ZORDA_FIN.PARAMETROS P, ZORDA_FIN.ESPECIE_TITULO E"
                                   " WHERE E.SEQUENCIAL_ESPECIE_TITULO = P.SEQUENCIAL_ESPECIE_CHEQUE AND P.CODIGO_EMPRESA = :EMPRESA"),
                    {{"EMPRESA", q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
  g("CODIGO_ESPECIE", e->isEmpty() ? QVariant() : e->field(0).value());
  g("DESCRICAO_ESPECIE", e->isEmpty() ? QVariant() : e->field(1).value());
}

// Replaces the codes the user typed by the keys the table stores, just before the row is posted.
// An unknown pair of bank and agency gives a null agency key and does not stop the posting.
void TF_Recebimento_Titulo::Q_Cheque_PreBeforePost() {
  zorda::data::Query& q = Q_Cheque_Pre;
  // The bank code is bound with the agency, never pasted into the statement.
  auto a = consulta(QStringLiteral("SELECT SEQUENCIAL_AGENCIA FROM ZORDA_FIN.AGENCIA WHERE NUMERO_AGENCIA = :AGENCIA AND CODIGO_BANCO = :BANCO"),
                    {{"AGENCIA", q.fieldByName(QStringLiteral("CODIGO_AGENCIA")).value()},
                     {"BANCO", q.fieldByName(QStringLiteral("CODIGO_BANCO")).value()}});
  q.fieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).setValue(a->isEmpty() ? QVariant() : a->field(0).value());
  // The species code is a display field; the key set here is the one the insert and update
  // statements write.
  q.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                             QString(), q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).value()));
}

// Checks the type, the titles and the financial parameters in turn, and leaves without settling at
// the first one that fails. Then the first letter of the type chooses between settling the current
// title directly and passing the marked titles to a dialog.
void TF_Recebimento_Titulo::B_BaixarClick(TComponent*) {
  if (Edit3->text().trimmed().toDouble() == 0) {
    MessageDlg(texto("Tipo de baixa inválida !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    B_Baixar->setEnabled(false);
    if (Edit3->isVisible())
      Edit3->setFocus();
    return;
  }
  // Checked again because the methods below read the first letter of v_tipo_baixa without testing
  // for an empty text.
  if (!tipoEscolhido())
    return;
  if (!Q_Titulo_Aberto.isActive() || Q_Titulo_Aberto.isEmpty())
    return;
  // Rows of an earlier settlement outlive a commit, and the client check of the conversion would
  // count them.
  executa(QStringLiteral("delete from work_recebimento"));
  // The marked titles go to key 1 for the species check.
  LimpaClausulaIn(1);
  const std::vector<int> marcados = DBGrid3->MultiSelect() ? DBGrid3->selectedRecNos() : std::vector<int>{};
  {
    const int atual = Q_Titulo_Aberto.recNo();
    for (int r : marcados) {
      Q_Titulo_Aberto.setRecNo(r);
      InsereClausulaIn(1, Q_Titulo_Aberto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
    }
    // The later steps read the current title, so the cursor goes back after the marks were
    // visited.
    Q_Titulo_Aberto.setRecNo(atual);
  }
  {
    // The table tipo_baixa_especie_cobranca holds the combinations that are refused: a title found
    // here stops the settlement, and its number appears in the message.
    auto e = consulta(QStringLiteral("SELECT DISTINCT tr.sequencial_titulo_receber, tr.numero_titulo FROM zorda_fin.titulo_receber tr,"
                                 " zorda_fin.tipo_baixa_especie_cobranca tb WHERE tr.id_especie_cobranca    = tb.id_especie_cobranca"
                                 " AND tb.codigo_tipo_baixa      = :codigo_tipo_baixa"
                                 " AND tr.sequencial_titulo_receber IN (SELECT numero FROM zorda.clausula_in WHERE chave = 1)"),
                  {{"codigo_tipo_baixa", Edit3->text().trimmed().toDouble()}});
    if (!e->isEmpty()) {
      QStringList numeros;
      for (e->first(); !e->eof(); e->next())
        numeros << e->field(1).asString();
      MessageDlg(texto("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") + numeros.join(QStringLiteral(", ")) +
                     QStringLiteral("!"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return;
    }
  }
  // The columns are read by position: 0 to 3 are the account numbers, 4 to 7 the addition flags
  // and 8 to 11 the discount flags. A column added in the middle shifts the reads below. The outer
  // joins keep the row when an account is not configured, which leaves that number null.
  auto par = consulta(QStringLiteral("SELECT CA1.CONTA, CA2.CONTA, CD1.CONTA, CD2.CONTA, P.REC_ACRESCIMO1_MULTA, P.REC_ACRESCIMO1_MORA,"
                                 " P.REC_ACRESCIMO2_MULTA, P.REC_ACRESCIMO2_MORA, P.REC_DESCONTO1_DESCONTO_ATE, P.REC_DESCONTO1_ABATIMENTO,"
                                 " P.REC_DESCONTO2_DESCONTO_ATE, P.REC_DESCONTO2_ABATIMENTO FROM ZORDA_FIN.PARAMETROS P"
                                 " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO1"
                                 " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO2"
                                 " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO1"
                                 " LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO2"
                                 " Where P.codigo_empresa = :empresa "),
                  {{"empresa", empresaLocal()}});
  if (par->isEmpty()) {
    MessageDlg(texto("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  ParametrosRecebimento p;
  p.contaCa1 = par->field(0).value();
  p.contaCa2 = par->field(1).value();
  p.contaCd1 = par->field(2).value();
  p.contaCd2 = par->field(3).value();
  p.acrescimo1Multa = par->field(4).asInteger();
  p.acrescimo1Mora = par->field(5).asInteger();
  p.acrescimo2Multa = par->field(6).asInteger();
  p.acrescimo2Mora = par->field(7).asInteger();
  p.desconto1DescontoAte = par->field(8).asInteger();
  p.desconto1Abatimento = par->field(9).asInteger();
  p.desconto2DescontoAte = par->field(10).asInteger();
  p.desconto2Abatimento = par->field(11).asInteger();
  const QChar letra = v_tipo_baixa.at(0);
  const bool direta = letra == u'D' || letra == u'F' || letra == u'N';
  const int criterio = ComboBox_Criterio->ItemIndex();
  // Under the criteria that collect titles one by one, the current title is marked as well. With
  // records 1 and 2 marked and the cursor on 3, all three are settled.
  if (!direta && (criterio == 0 || criterio == 1 || criterio == 4))
    DBGrid3->selectRow(DBGrid3->rowOfRecNo(Q_Titulo_Aberto.recNo()), true);
  if (direta)
    baixaDireta(p);
  else
    baixaVarios(p);
  // Runs after a cancelled dialog too. Settled titles leave the list and partly settled ones show
  // their new values; an Abort above skips this step.
  Reativa_Sql();
}

// Opens the current title in the title editor for viewing.
void TF_Recebimento_Titulo::B_DetalhesClick(TComponent*) {
  if (!Q_Titulo_Aberto.isActive() || Q_Titulo_Aberto.isEmpty())
    return;
  TF_Titulo_Receber_Novo::comLista(this, [this](TF_Titulo_Receber_Novo& lista) {
    lista.abreTitulos(Q_Titulo_Aberto.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value(),
                      Q_Titulo_Aberto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value());
    TF_Titulo_Receber_Novo_Detalhe* ed = lista.editor();
    // The controls are disabled first and the exit button enabled after, since the reverse order
    // would leave the user without it.
    HabilitaControles(ed, false);
    ed->B_Sair->setEnabled(true);
    zorda::data::Query* t = &lista.Q_Titulo_Receber;
    ed->ConsultaRegistro(t);
  });
}

// Set while the wizard's settlement screen is shown and put back afterwards. b_executaClick takes
// the return's statement from it; this code does not free the object.
zorda::sales::returns::DevolucaoEmAndamento* F_Devolucao_Mercadoria_Corrente = nullptr;

namespace {

// The goods-return wizard's "&Baixa Título": the screen in returns mode on the return's client, its
// selectors, base date and criterion fixed; the return in progress is the current one while it shows.
void liquidacaoDaDevolucao(const zorda::sales::returns::AberturaLiquidacao& a) {
  auto* f = zorda::ui::create<TF_Recebimento_Titulo>(a.owner ? a.owner : TApplication::current());
  F_Recebimento_Titulo = f;
  // Kept so that the former value, null or an outer return, is back in place when this screen
  // closes.
  zorda::sales::returns::DevolucaoEmAndamento* anterior = F_Devolucao_Mercadoria_Corrente;
  F_Devolucao_Mercadoria_Corrente = a.devolucao;
  struct Libera {
    TF_Recebimento_Titulo* f;
    zorda::sales::returns::DevolucaoEmAndamento* anterior;
    ~Libera() {
      f->devolucao = false;
      F_Devolucao_Mercadoria_Corrente = anterior;
      if (F_Recebimento_Titulo.get() == f)
        F_Recebimento_Titulo = nullptr;
      // Freed last, because the lines before it still use the screen.
      f->Free();
    }
  } libera{f, anterior};
  // Set before the screen is shown, as FormShow, empresaLocal and b_executaClick all choose their
  // behaviour by it.
  f->devolucao = true;
  f->devolucao_integral = a.integral;
  // The local selector lists the company query's rows, "<Todas>" with them.
  f->Q_Local.close();
  f->Q_Local.sql().setText(f->Q_Empresa.sql().text());
  f->Q_Local.open();
  f->DateEdit_Base->setDate(QDate::currentDate());
  f->ComboBox_Criterio->setItemIndex(2);
  // Has to come before the client is written, because changing the criterion resets the code to 0
  // and clears the name.
  f->ComboBox_CriterioChange(f->ComboBox_Criterio);
  // Without a return the client is 0, and the search in FormShow then opens nothing.
  const double cliente = a.devolucao ? a.devolucao->cliente_devolucao : 0;
  f->Edit2->setText(numeroInteiro(cliente));
  f->Label2->setCaption(
      RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(), cliente)
          .toString());
  // Locked so that the search stays on the return's client. The month remains 0, so due dates of
  // the whole year are included.
  for (QWidget* w : std::initializer_list<QWidget*>{f->DBLookupComboBox_Local, f->DBLookupComboBox_Empresa, f->DateEdit_Base,
                                                    f->ComboBox_Criterio, f->Edit2, f->Edit_Mes, f->b_cliente})
    w->setEnabled(false);
  f->ShowModal();
}

}  // namespace

// Sets or clears the function through which the returns code opens this screen. After a call with
// false that code holds no opener.
void InstalaLiquidacaoDevolucao(bool instala) {
  zorda::sales::returns::abreLiquidacaoDevolucao =
      instala ? zorda::sales::returns::AberturaLiquidacaoDevolucao(&liquidacaoDaDevolucao) : nullptr;
}

namespace {

// Constructing this object at program start registers the screen under its class name, with the
// function that creates and shows it.
const ScreenRegistration registro({QStringLiteral("TF_Recebimento_Titulo"), {}, {}, [](const QStringList&) {
                                     auto* f = zorda::ui::create<TF_Recebimento_Titulo>(TApplication::current());
                                     F_Recebimento_Titulo = f;
                                     struct Libera {
                                       TF_Recebimento_Titulo* f;
                                       // The global needs no reset here, because the screen's
                                       // destructor clears it.
                                       ~Libera() { f->Free(); }
                                     } libera{f};
                                     f->ShowModal();
                                   }});

}  // namespace

}  // namespace zorda::finance::receivables
