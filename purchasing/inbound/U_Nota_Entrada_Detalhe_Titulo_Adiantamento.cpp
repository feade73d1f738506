/*
 * Lists supplier advance and contract titles that still have an open value and writes the invoice
 * key onto the selected ones. The constructor builds the grid and the query text, abre binds
 * supplier and company and opens the list, and FormShow then adjusts one column from the rows
 * loaded, so abre has to run before the form is shown. The button handler walks the selection,
 * updates title by title, then reopens the list with the same two parameters and calls
 * depoisDeVincular. vSequencialNotaEntrada must be set before that button is used, since it starts
 * at 0 and goes into the UPDATE as it stands.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"

#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"

#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Titulo_Adiantamento")) {
  setCaption(QStringLiteral("Titulo Adiantamento"));
  resize(980, 420);
  btnAdicionaVencimento = new TSpeedButton(this, ToolBar1, QStringLiteral("btnAdicionaVencimento"), QStringLiteral("Adiciona no Vencimento"));
  ToolBar1->addControl(btnAdicionaVencimento);
  auto* l = new QVBoxLayout(ClientArea);
  grdAdiantamentos = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdAdiantamentos"));
  std::vector<TColumn> colunas{readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60),
                               readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80),
                               readOnlyColumn("NUMERO_TITULO", "Número Título", 90),
                               readOnlyColumn("ORDEM_COMPRA", "Ordem Compra", 90),
                               readOnlyColumn("DESC_ORIGEM", "Origem", 90),
                               readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
                               readOnlyColumn("VALOR", "Valor Título", 90),
                               readOnlyColumn("VALOR_ABERTO", "Valor Aberto", 90),
                               readOnlyColumn("RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto", 110),
                               readOnlyColumn("DATA_BAIXA", "Data Liquidação", 90),
                               readOnlyColumn("CODIGO_FORNECEDOR", "Fornecedor", 70),
                               readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 200)};
  // These are zero-based positions in the list above: VALOR, VALOR_ABERTO and
  // RESSARCIMENTO_ABERTO. Inserting or moving a column ahead of them shifts the money format onto
  // the wrong fields unless the numbers change too.
  for (size_t i : {6u, 7u, 8u})
    colunas[i].DisplayFormat = QStringLiteral(",0.00");
  grdAdiantamentos->setColumns(colunas);
  grdAdiantamentos->setMultiSelect(true);
  grdAdiantamentos->setDataSource(&DS_Titulo_Adiantamento);
  l->addWidget(grdAdiantamentos, 1);
  Q_Titulo_Adiantamento.setConnection(&zorda::framework::DataModule_Library->Database1);
  // VALOR_ABERTO is the title value less the payments in VENCIMENTOS_NOTA, the compensated amount
  // and the reimbursement: 1000 with 300, 100 and 50 leaves 550. The outer SELECT exists so that
  // this computed column can be filtered above zero. The supplier matches by its own CGC, its head
  // office or a shared head office, and the company by the same kind of walk through FILIAL. The
  // left join keeps titles without an advance record; their order columns are null, so they sort
  // last, and NVL turns their missing amounts into 0.
  Q_Titulo_Adiantamento.sql().setText(QStringLiteral(R"(SELECT /*PRG #1754*/ X.* FROM (
  SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR, T.DATA_BAIXA,
    T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL, T.ORIGEM,
    DECODE(T.ORIGEM, 'A', 'Adiantamento', 'T', 'Contratos', 'D', 'Diversos', 'P', 'Previsões', T.ORIGEM) DESC_ORIGEM,
    AF.ANO_ORDEM_COMPRA, AF.NUMERO_ORDEM_COMPRA,
    CASE WHEN NVL(AF.ANO_ORDEM_COMPRA, 0) <> 0 AND NVL(AF.NUMERO_ORDEM_COMPRA, 0) <> 0
         THEN AF.ANO_ORDEM_COMPRA || '/' || AF.NUMERO_ORDEM_COMPRA END ORDEM_COMPRA,
    T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
               + NVL(ZORDA_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)
               + NVL(ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0)) VALOR_ABERTO,
    NVL((SELECT SUM(ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER)) FROM ZORDA_FIN.ADIANTAMENTO_RESARCIMENTO AR
         WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO
  FROM ZORDA_FIN.TITULO_PAGAR T
    JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR
    LEFT JOIN ZORDA_FIN.ADIANTAMENTO_FORNECEDOR AF ON AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
  WHERE T.ORIGEM IN ('A', 'T')
    AND (F.CGC = :CGC_FORNECEDOR OR F.CGC_MATRIZ = :CGC_FORNECEDOR
         OR F.CGC IN (SELECT F2.CGC_MATRIZ FROM ZORDA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR)
         OR F.CGC_MATRIZ IN (SELECT F2.CGC_MATRIZ FROM ZORDA_MAT.FORNECEDOR F2 WHERE F2.CGC = :CGC_FORNECEDOR AND F2.CGC_MATRIZ IS NOT NULL))
    AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA
         OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)
         OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)
         OR T.CODIGO_EMPRESA IN (SELECT FI2.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL FI JOIN ZORDA_FIS.FILIAL FI2
                                   ON FI2.CODIGO_EMPRESA = FI.CODIGO_EMPRESA WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))
    AND ((T.SEQUENCIAL_NOTA_ENTRADA IS NULL
          AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))
         OR T.VALOR > NVL((SELECT SUM(V.VALOR_PAGO) FROM ZORDA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)
                      + NVL(ZORDA_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(AF.ID_ADIANTAMENTO_FORNECEDOR), 0))
) X WHERE X.VALOR_ABERTO > 0
ORDER BY X.ANO_ORDEM_COMPRA, X.NUMERO_ORDEM_COMPRA, X.SEQUENCIAL_TITULO_PAGAR)"));
  btnAdicionaVencimento->OnClick = [this](TComponent* s) { btnAdicionaVencimentoClick(s); };
}

// Both values are bound by name, and each name occurs several times in the SQL, so one call feeds
// the supplier and company conditions together. The query is closed first because new parameter
// values take effect on the next open. btnAdicionaVencimentoClick calls this again to refresh the
// list.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::abre(const QVariant& cgcFornecedor, const QVariant& codigoEmpresa) {
  Q_Titulo_Adiantamento.close();
  Q_Titulo_Adiantamento.paramByName(QStringLiteral("CGC_FORNECEDOR")).setValue(cgcFornecedor);
  Q_Titulo_Adiantamento.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(codigoEmpresa);
  Q_Titulo_Adiantamento.open();
  for (Q_Titulo_Adiantamento.first(); !Q_Titulo_Adiantamento.eof(); Q_Titulo_Adiantamento.next()) {
  }
  // The walk above leaves the cursor past the last row, so it is put back on the first one for the
  // grid.
  Q_Titulo_Adiantamento.first();
}

// ORDEM_COMPRA is null unless both the order year and number are non-zero, for example 2024/15, so
// one non-blank cell is enough to show the column and the scan stops there. With an empty list the
// column is hidden.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  bool comOrdem = false;
  for (int i = 0; i < grdAdiantamentos->rowCount() && !comOrdem; ++i)
    comOrdem = !grdAdiantamentos->rowValue(i, QStringLiteral("ORDEM_COMPRA")).toString().isEmpty();
  // Visibility is changed on a copy of the columns, which reaches the grid through setColumns.
  std::vector<TColumn> colunas = grdAdiantamentos->Columns;
  for (TColumn& c : colunas)
    if (c.FieldName == QLatin1String("ORDEM_COMPRA"))
      c.Visible = comOrdem;
  grdAdiantamentos->setColumns(colunas);
}

// The selection is handled row by row, with the settlement check made just before each update.
// With three titles selected and the second not settled, the first is tied, the second raises the
// message and the third is not reached.
void TF_Nota_Entrada_Detalhe_Titulo_Adiantamento::btnAdicionaVencimentoClick(TComponent*) {
  if (grdAdiantamentos->SelectedRowCount() == 0) {
    MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    grdAdiantamentos->setFocus();
    Abort();
  }
  // The parameters are copied out before the loop, because abre closes the query and binds them
  // again.
  const QVariant cgc = Q_Titulo_Adiantamento.paramByName(QStringLiteral("CGC_FORNECEDOR")).value();
  const QVariant empresa = Q_Titulo_Adiantamento.paramByName(QStringLiteral("CODIGO_EMPRESA")).value();
  // Rows tied before a refusal stay tied.
  const auto fim = [&]() {
    // The list is reopened before the callback runs, so the callback finds it already up to date.
    // The callback is tested first because calling an empty std::function throws.
    abre(cgc, empresa);
    if (depoisDeVincular)
      depoisDeVincular();
  };
  try {
    grdAdiantamentos->forEachSelected([&]() {
      // A null DATA_BAIXA means the title has not been settled. Abort leaves forEachSelected by
      // exception, which ends the walk and lands in the catch below.
      if (Q_Titulo_Adiantamento.fieldByName(QStringLiteral("DATA_BAIXA")).isNull()) {
        MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título (") +
                       Q_Titulo_Adiantamento.fieldByName(QStringLiteral("NUMERO_TITULO")).asString() +
                       QStringLiteral(") para poder inclui-lo nos Vencimentos desta Nota!"),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
      consulta::executa("UPDATE /*PRG #1754*/ ZORDA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :NOTA WHERE SEQUENCIAL_TITULO_PAGAR = :TITULO",
                        {{"NOTA", vSequencialNotaEntrada},
                         {"TITULO", Q_Titulo_Adiantamento.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat()}});
    });
  } catch (...) {
    // The refresh is needed on this path as well, since earlier rows may already have been
    // updated. The exception is then rethrown so that the caller still sees the refusal or the
    // database error.
    fim();
    throw;
  }
  fim();
}

}  // namespace zorda::purchasing::inbound
