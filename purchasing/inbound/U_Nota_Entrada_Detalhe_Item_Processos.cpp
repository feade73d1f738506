/*
 * Keeps the retained values that one inbound item has against suspended administrative or judicial
 * processes, for a single type, in a grid over a cached query. The constructor wires the grid, the
 * write statements and the dataset events, and FormShow binds the item, type and company and opens
 * the rows. Adding a row goes on to the process search, which fills the row and leaves it in edit
 * for the value to be typed. Each post or delete is written to the table at once by the after
 * events, while the before-post check guards the value. The total posts a pending row first, so it
 * passes through that same check.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// The head company of the given one: the companies it is a non-associated branch of, plus itself
// when it is a company and no such branch.
constexpr const char* kItemProcesso = R"(SELECT /*PRG #1757*/ IP.ID_ITEM_ENTRADA_PROCESSO, IP.SEQUENCIAL_ITEM_ENTRADA, IP.ID_REINF_PROCESSO_SUSPENSAO,
  IP.TIPO, IP.VALOR, P.NUMERO_PROCESSO, P.CODIGO_TIPO_PROCESSO, P.CODIGO_EMPRESA, TP.DESCRICAO DESCRICAO_TIPO_PROCESSO,
  S.CODIGO_SUSPENSAO, S.CODIGO_INDICATIVO_SUSPENSAO, VI.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO
FROM ZORDA_MAT.ITEM_ENTRADA_PROCESSO IP
  JOIN ZORDA_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO_SUSPENSAO = IP.ID_REINF_PROCESSO_SUSPENSAO
  JOIN ZORDA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
  JOIN ZORDA_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO
  LEFT JOIN ZORDA_FIS.V_REINF_TIPO_PROCESSO TP ON TP.CODIGO = P.CODIGO_TIPO_PROCESSO
WHERE IP.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND IP.TIPO = :TIPO
  AND P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA AND F.COLIGADA = 0
                           UNION
                           SELECT E.CODIGO_EMPRESA FROM ZORDA_FIS.EMPRESA E
                            WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA2
                              AND NOT EXISTS (SELECT 1 FROM ZORDA_FIS.FILIAL F2
                                               WHERE F2.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA AND F2.COLIGADA = 0))
ORDER BY IP.ID_ITEM_ENTRADA_PROCESSO)";
// The parameters carry the names of the row's fields. Only the link table's own columns are
// written; the process number, descriptions and decision date come from the joins and are there
// for display.
constexpr const char* kInsereProcesso = R"(INSERT INTO ZORDA_MAT.ITEM_ENTRADA_PROCESSO (VALOR, ID_ITEM_ENTRADA_PROCESSO, ID_REINF_PROCESSO_SUSPENSAO, TIPO,
  SEQUENCIAL_ITEM_ENTRADA)
VALUES (:VALOR, :ID_ITEM_ENTRADA_PROCESSO, :ID_REINF_PROCESSO_SUSPENSAO, :TIPO, :SEQUENCIAL_ITEM_ENTRADA))";
// The row is found by the key's OLD_ value, the one held before the edit. The process link is
// among the updated columns because the search can point an existing row at another suspension.
constexpr const char* kAlteraProcesso = R"(UPDATE ZORDA_MAT.ITEM_ENTRADA_PROCESSO SET VALOR = :VALOR,
  ID_REINF_PROCESSO_SUSPENSAO = :ID_REINF_PROCESSO_SUSPENSAO, TIPO = :TIPO, SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO)";
constexpr const char* kApagaProcesso =
    "DELETE FROM ZORDA_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO";

// Every suspension of every process, whatever its company.
constexpr const char* kPesquisaSuspensao = R"(SELECT /*PRG #1757*/ S.ID_REINF_PROCESSO_SUSPENSAO "ID", P.NUMERO_PROCESSO "Numero Processo",
  S.CODIGO_INDICATIVO_SUSPENSAO "Indicativo Suspensão",
  DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') "Tipo Processo",
  P.INICIO_VALIDADE "Inicio Validade", P.FIM_VALIDADE "Fim Validade"
FROM ZORDA_FIS.REINF_PROCESSO_SUSPENSAO S JOIN ZORDA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
ORDER BY P.NUMERO_PROCESSO)";
// The column names must equal those of the grid's query, since PesquisaProcesso copies them field
// by field under the same name.
constexpr const char* kSuspensao = R"(SELECT /*PRG #1757*/ P.NUMERO_PROCESSO,
  DECODE(P.CODIGO_TIPO_PROCESSO, 1, 'Administrativo', 2, 'Judicial') DESCRICAO_TIPO_PROCESSO, S.CODIGO_SUSPENSAO,
  VI.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO
FROM ZORDA_FIS.REINF_PROCESSO_SUSPENSAO S JOIN ZORDA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO
  LEFT JOIN ZORDA_FIS.V_REINF_INDICATIVO_SUSPENSAO VI ON VI.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO
WHERE S.ID_REINF_PROCESSO_SUSPENSAO = :ID)";

// True for a row with a pending change, be it new or existing. Callers use it to decide whether
// there is something to post or cancel first.
bool editando(const zorda::data::DataSet& d) { return d.state() == DataSetState::Edit || d.state() == DataSetState::Insert; }

}  // namespace

// The item, type and company are fixed for the life of the form: they filter the rows when it is
// shown, and the item and type are also stamped on each new row. Nothing is read here; the query
// stays closed until FormShow.
TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner, double pSequencialItemEntrada,
                                                                               const QString& pTipo, double pCodigoEmpresa)
    : TF_Single_Form5(AOwner, QStringLiteral("F_Nota_Entrada_Detalhe_Item_Processos")),
      FSequencialItemEntrada(pSequencialItemEntrada),
      FTipo(pTipo),
      FCodigoEmpresa(pCodigoEmpresa) {
  setCaption(QStringLiteral("Valores não retidos por Processos Administrativos/Judiciais"));
  resize(820, 320);
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* botoes = new QHBoxLayout;
  raiz->addLayout(botoes);
  b_add_obj_custo_empenho = new TSpeedButton(this, ClientArea, QStringLiteral("b_add_obj_custo_empenho"), QStringLiteral("Adiciona"));
  b_exc_obj_custo_empenho = new TSpeedButton(this, ClientArea, QStringLiteral("b_exc_obj_custo_empenho"), QStringLiteral("Exclui"));
  botoes->addWidget(b_add_obj_custo_empenho);
  botoes->addWidget(b_exc_obj_custo_empenho);
  botoes->addStretch(1);
  cxGridProcessos = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridProcessos"));
  cxGridProcessos->setDataSource(&dsItemProcesso);
  {
    std::vector<TColumn> c;
    TColumn processo = readOnlyColumn("NUMERO_PROCESSO", "Processo", 0);
    // The cell's button opens the process search for the current row, so the number is picked and
    // not typed.
    processo.CellButton = true;
    c.push_back(processo);
    c.push_back(readOnlyColumn("DESCRICAO_TIPO_PROCESSO", "Tipo", 0));
    c.push_back(readOnlyColumn("CODIGO_SUSPENSAO", "Código Indicativo", 0));
    c.push_back(readOnlyColumn("DESCRICAO_INDICATIVO_SUSPENSAO", "Indicativo de Suspensão", 0));
    c.push_back(readOnlyColumn("DATA_DECISAO", "Data Decisão", 0));
    TColumn valor = readOnlyColumn("VALOR", "Valor Retido", 0);
    // The helper makes a read-only column, so both flags are turned for the value, the one figure
    // the user supplies.
    valor.ReadOnly = false;
    valor.Editable = true;
    valor.DisplayFormat = QStringLiteral("R$ ,0.00");
    c.push_back(valor);
    cxGridProcessos->setColumns(std::move(c));
  }
  cxGridProcessos->ShowFooter = true;
  cxGridProcessos->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral("R$ ,0.00")}});
  // The only column the user types into stands out.
  cxGridProcessos->OnCustomDrawCell = [](TComponent*, TGridCell& cell) {
    // The column pointer is tested before its name is read, so a cell drawn without a column keeps
    // its normal background.
    if (cell.ColumnInfo && cell.ColumnInfo->FieldName == QLatin1String("VALOR"))
      cell.Background = QColor(255, 255, 225);
  };
  raiz->addWidget(cxGridProcessos, 1);

  qryItemProcesso.setConnection(&DataModule_Library->Database1);
  qryItemProcesso.sql().setText(QString::fromUtf8(kItemProcesso));
  updItemProcesso.insertSql().setText(QString::fromUtf8(kInsereProcesso));
  updItemProcesso.modifySql().setText(QString::fromUtf8(kAlteraProcesso));
  updItemProcesso.deleteSql().setText(QString::fromUtf8(kApagaProcesso));
  // The rows come from a join, so changes are held in the cache and reach the database through the
  // three statements of the update object. Without it there would be no statement aimed at the
  // link table alone.
  qryItemProcesso.setCachedUpdates(true);
  qryItemProcesso.setUpdateObject(&updItemProcesso);
  // The formats are set at each opening, when the result's fields are there to receive them. In
  // the mask, the 0 after the first semicolon keeps the dots out of the stored text: the digits
  // 00012345620208260100 are shown as 0001234.56.2020.8.26.0100.
  qryItemProcesso.afterOpen = [](zorda::data::DataSet& d) {
    if (Field* f = d.findField(QStringLiteral("NUMERO_PROCESSO"))) f->setEditMask(QStringLiteral("9999999\\.99\\.9999\\.9\\.99\\.9999;0;_"));
    if (Field* f = d.findField(QStringLiteral("VALOR"))) f->setDisplayFormat(QStringLiteral("R$ ,0.00"));
  };
  // The key is drawn from the sequence as soon as the row is appended, so cancelling the row
  // leaves a gap in the numbering.
  qryItemProcesso.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_ITEM_ENTRADA_PROCESSO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_ITEM_ENTRADA_PROCESSO")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setAsFloat(FSequencialItemEntrada);
    d.fieldByName(QStringLiteral("TIPO")).setAsString(FTipo);
  };
  qryItemProcesso.beforePost = [](zorda::data::DataSet& d) {
    const Field& valor = d.fieldByName(QStringLiteral("VALOR"));
    const Field& processo = d.fieldByName(QStringLiteral("NUMERO_PROCESSO"));
    // The value is demanded only when a process number is filled in: with one, a null or 0 value
    // is refused and 0.01 passes. Abort stops the post, so the row stays in edit and the
    // after-post write does not happen.
    if (!(!valor.isNull() && valor.asFloat() > 0) && !processo.asString().trimmed().isEmpty()) {
      MessageDlg(QStringLiteral("O valor retido não foi informado"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
  qryItemProcesso.afterPost = [this](zorda::data::DataSet&) {
    // Applying sends the cached change to the table and committing then clears it from the cache,
    // in that order. Doing so at each post leaves no batch waiting for the form to close.
    qryItemProcesso.applyUpdates();
    qryItemProcesso.commitUpdates();
  };
  qryItemProcesso.afterDelete = [this](zorda::data::DataSet&) {
    qryItemProcesso.applyUpdates();
    qryItemProcesso.commitUpdates();
  };

  b_add_obj_custo_empenho->OnClick = [this](TComponent* s) { b_add_obj_custo_empenhoClick(s); };
  b_exc_obj_custo_empenho->OnClick = [this](TComponent* s) { b_exc_obj_custo_empenhoClick(s); };
  cxGridProcessos->OnCellButtonClick = [this](TComponent*, int) { PesquisaProcesso(); };
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // The query is closed before its parameters change, so showing the form again reads the rows
  // afresh.
  qryItemProcesso.close();
  qryItemProcesso.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setAsFloat(FSequencialItemEntrada);
  // Both company parameters take the same value, one for each half of the query's UNION. If
  // company 5 is a branch of company 1 with COLIGADA 0, the rows listed are those of company 1's
  // processes; with no such branch row, those of company 5 itself.
  qryItemProcesso.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(FCodigoEmpresa);
  qryItemProcesso.paramByName(QStringLiteral("CODIGO_EMPRESA2")).setAsFloat(FCodigoEmpresa);
  qryItemProcesso.paramByName(QStringLiteral("TIPO")).setAsString(FTipo);
  qryItemProcesso.open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_add_obj_custo_empenhoClick(TComponent*) {
  // A pending row is posted before another is appended, so it meets the value check first, and a
  // refusal keeps the user on it.
  if (editando(qryItemProcesso))
    qryItemProcesso.post();
  qryItemProcesso.append();
  PesquisaProcesso();
}

// Serves both the add button and the button in the process cell, so the current row may be new or
// already stored. It does not post: the row is left in edit because the value may still be
// missing.
void TF_Nota_Entrada_Detalhe_Item_Processos::PesquisaProcesso() {
  if (!qryItemProcesso.isActive())
    return;
  // With no search form available the result is an invalid variant, handled below just like a
  // search the user gave up.
  const QVariant v = F_PesquisaGlobal5 ? F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaSuspensao), 1, 2, 1, pgWordSearch) : QVariant();
  if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) {
    // Giving up drops the pending change: a row just appended disappears, and a stored row loses
    // what was typed since its last post.
    if (editando(qryItemProcesso))
      qryItemProcesso.cancel();
    return;
  }
  // A stored row reached by the cell button may be merely browsed, and must enter edit before its
  // fields can be set.
  if (!editando(qryItemProcesso))
    qryItemProcesso.edit();
  qryItemProcesso.fieldByName(QStringLiteral("ID_REINF_PROCESSO_SUSPENSAO")).setValue(v);
  auto s = abre(kSuspensao, {{"ID", v}});
  // The joined columns are refilled by hand so the grid shows the chosen process without reopening
  // the query. If the suspension is not found they are cleared, so no data of the previous choice
  // remains.
  for (const char* c : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO", "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
    qryItemProcesso.fieldByName(QLatin1String(c)).setValue(s->isEmpty() ? QVariant() : s->fieldByName(QLatin1String(c)).value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::b_exc_obj_custo_empenhoClick(TComponent*) {
  if (!qryItemProcesso.isActive() || qryItemProcesso.isEmpty())
    return;
  // A row still being inserted has nothing in the table, so cancelling is enough; deleting after
  // that would take a neighbouring row.
  if (qryItemProcesso.state() == DataSetState::Insert) {
    qryItemProcesso.cancel();
  } else {
    // The edit is cancelled first so that a half-typed value is not put through the post check
    // just to be deleted. The deletion then reaches the table through the after-delete event.
    if (qryItemProcesso.state() == DataSetState::Edit)
      qryItemProcesso.cancel();
    qryItemProcesso.deleteRecord();
  }
  if (cxGridProcessos->isVisible())
    cxGridProcessos->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TComponent* Sender) {
  // An edit with no change is left unposted. A changed row is posted before the base form's exit
  // runs, so a refused value is reported while the form is still open.
  if (editando(qryItemProcesso) && qryItemProcesso.modified())
    qryItemProcesso.post();
  TF_Single_Form5::B_SairClick(Sender);
}

// Gives zero while the query is closed. Otherwise it posts the pending row, so a value just typed
// is counted, and walks the rows, leaving the cursor at the end.
zorda::data::Currency TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
  // The retained values summed on their decimals: 0,57 and 1,13 make 1,70.
  zorda::data::Currency total;
  if (!qryItemProcesso.isActive())
    return total;
  if (editando(qryItemProcesso))
    qryItemProcesso.post();
  for (qryItemProcesso.first(); !qryItemProcesso.eof(); qryItemProcesso.next()) {
    total += qryItemProcesso.fieldByName(QStringLiteral("VALOR")).asCurrency();
  }
  return total;
}

}  // namespace zorda::purchasing::inbound
