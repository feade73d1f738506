// The header's "Documentos Relacionados": the document type and manual apportionment, the list of
// related documents with add, modify and delete through the referenced-documents dialog, the rules
// that complete and check a row when the dialog posts it (with the expansion of a whole shipping
// list), the apportionment of the invoice's value, and the search of a complement's origin invoice.
#include "framework/C_PesquisaGlobal.h"
#include "platform/data/currency.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cmath>

namespace zorda::purchasing::inbound {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// The unused relation columns arrive as 0, because the before-post handler writes 0 into the side
// that does not apply, and NULLIF turns that 0 into NULL before it reaches the table. The NP_
// columns are filled only when :TIPO is 'P'; a row of type 'E' or 'S' stores NULL in them even if
// the dataset still holds a species, series or number typed to find the invoice.
constexpr const char* kDocumentoInsert = R"(INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,
  TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL_PRODUTOR, ID_RECEBIMENTO_GADO, ID_CTE,
  VALOR_RATEIO, NP_MODELO_DOCUMENTO_FISCAL, NP_ESPECIE, NP_CHAVE_ACESSO, NP_NUMERO_NOTA_FISCAL_PRODUTOR, NP_SERIE,
  NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO)
VALUES (:ID_NOTA_ENTRADA_DOCUMENTOS, :SEQUENCIAL_NOTA_ENTRADA, :TIPO, NULLIF(:NOTA_ENTRADA_RELACIONADA, 0),
  NULLIF(:NOTA_SAIDA_RELACIONADA, 0), :SEQUENCIAL_ROMANEIO, NULLIF(:ID_NOTA_FISCAL_PRODUTOR, 0), NULLIF(:ID_RECEBIMENTO_GADO, 0), :ID_CTE,
  :VALOR_RATEIO, CASE WHEN :TIPO = 'P' THEN :NP_MODELO_DOCUMENTO_FISCAL END, CASE WHEN :TIPO = 'P' THEN :ESPECIE END,
  CASE WHEN :TIPO = 'P' THEN :CHAVE_ACESSO END, CASE WHEN :TIPO = 'P' THEN :NUMERO_DOCUMENTO END, CASE WHEN :TIPO = 'P' THEN :SERIE END,
  CASE WHEN :TIPO = 'P' THEN :NP_ID_PROPRIEDADE_RURAL END, CASE WHEN :TIPO = 'P' THEN :NP_ID_ENTIDADE END,
  CASE WHEN :TIPO = 'P' THEN :DATA_EMISSAO END))";
// TIPO is not in the SET list, so a modification keeps the type stored at insertion, and the CASE
// tests that stored column rather than a bind as the insert does. The row is found by the OLD_
// value of the key, the one it had before the edit. A column added to the insert needs its line
// here too, or changes to it are not saved.
constexpr const char* kDocumentoUpdate = R"(UPDATE ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS SET
  NOTA_ENTRADA_RELACIONADA = NULLIF(:NOTA_ENTRADA_RELACIONADA, 0), NOTA_SAIDA_RELACIONADA = NULLIF(:NOTA_SAIDA_RELACIONADA, 0),
  SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, ID_NOTA_FISCAL_PRODUTOR = NULLIF(:ID_NOTA_FISCAL_PRODUTOR, 0),
  ID_RECEBIMENTO_GADO = NULLIF(:ID_RECEBIMENTO_GADO, 0), ID_CTE = :ID_CTE, VALOR_RATEIO = :VALOR_RATEIO,
  NP_MODELO_DOCUMENTO_FISCAL = CASE WHEN TIPO = 'P' THEN :NP_MODELO_DOCUMENTO_FISCAL END,
  NP_ESPECIE = CASE WHEN TIPO = 'P' THEN :ESPECIE END, NP_CHAVE_ACESSO = CASE WHEN TIPO = 'P' THEN :CHAVE_ACESSO END,
  NP_NUMERO_NOTA_FISCAL_PRODUTOR = CASE WHEN TIPO = 'P' THEN :NUMERO_DOCUMENTO END, NP_SERIE = CASE WHEN TIPO = 'P' THEN :SERIE END,
  NP_ID_PROPRIEDADE_RURAL = CASE WHEN TIPO = 'P' THEN :NP_ID_PROPRIEDADE_RURAL END,
  NP_ID_ENTIDADE = CASE WHEN TIPO = 'P' THEN :NP_ID_ENTIDADE END, NP_DATA_EMISSAO = CASE WHEN TIPO = 'P' THEN :DATA_EMISSAO END
WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS)";
// Run directly by the delete button, not through the dataset's update object. The COMMIT inside
// the block ends the whole transaction of its session, so other work pending on the same session
// becomes permanent together with the deletion.
constexpr const char* kDocumentoDelete = R"(BEGIN
  DELETE FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE ID_NOTA_ENTRADA_DOCUMENTOS = :ID;
  COMMIT;
END;)";

// A typed inbound invoice: number, series and species, of the partner whose CGC is given (any when
// empty); the count over the whole result beside the first row.
constexpr const char* kIdentificaEntrada = R"(SELECT /*PRG #1754*/ X.SEQUENCIAL_NOTA_ENTRADA, X.SITUACAO, COUNT(*) OVER () QUANTIDADE FROM (
  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
   WHERE N.NOTA_ENTRADA = :NUMERO AND N.SERIE = :SERIE AND N.ESPECIE = :ESPECIE AND (:CGC IS NULL OR C.CGC = :CGC)
  UNION ALL
  SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
   WHERE N.NOTA_ENTRADA = :NUMERO AND N.SERIE = :SERIE AND N.ESPECIE = :ESPECIE AND (:CGC IS NULL OR F.CGC = :CGC)) X)";
// A typed outbound invoice: its number; shipping list, series and species only when given, an empty
// one standing for any invoice that has one.
constexpr const char* kIdentificaSaida = R"(SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.SITUACAO, COUNT(*) OVER () QUANTIDADE
FROM ZORDA_MAT.NOTA_SAIDA S
WHERE S.NOTA_SAIDA = :NUMERO
  AND S.SEQUENCIAL_ROMANEIO = NVL(:ROMANEIO, S.SEQUENCIAL_ROMANEIO)
  AND S.SERIE = NVL(:SERIE, S.SERIE) AND S.ESPECIE = NVL(:ESPECIE, S.ESPECIE))";

// The outbound invoices of a shipping list (its own or those whose master it is) still free for this
// invoice; on a freight category, also free of every other freight-category invoice.
constexpr const char* kNotasRomaneio = R"(SELECT /*PRG #1754*/ S.SEQUENCIAL_NOTA_SAIDA, S.SEQUENCIAL_ROMANEIO, R.TRANSBORDO_CARGA,
  R.SEQUENCIAL_ROMANEIO_MESTRE
FROM ZORDA_MAT.NOTA_SAIDA S LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = S.SEQUENCIAL_ROMANEIO
WHERE (NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) = :ROMANEIO OR S.SEQUENCIAL_ROMANEIO = :ROMANEIO)
  AND NVL(S.SITUACAO, 'G') NOT IN ('C', 'R')
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D
                   WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA)
  AND (:FRETE <> 1 OR NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D
      JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
      JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
     WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = S.SEQUENCIAL_NOTA_SAIDA AND NVL(C.FRETE, 0) = 1
       AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA))
ORDER BY S.SEQUENCIAL_NOTA_SAIDA)";
// Used once per invoice when a shipping list is expanded. Each row takes its own key from the
// sequence and is stored as type 'S' with no apportionment value. Unlike the delete block, this
// one issues no COMMIT itself.
constexpr const char* kInsereNotasRomaneioRef = R"(BEGIN
  INSERT INTO ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA,
    NOTA_SAIDA_RELACIONADA, TIPO, SEQUENCIAL_ROMANEIO)
  VALUES (ZORDA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS.NEXTVAL, :NOTA, NULL, :NOTA_SAIDA, 'S', :ROMANEIO);
END;)";
// Another freight-category invoice relating the outbound invoice.
constexpr const char* kConflitoFrete = R"(SELECT /*PRG #1754*/ N.ESPECIE, N.NOTA_ENTRADA, N.SERIE, N.DATA_ENTRADA
FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D
  JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA
  JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
WHERE D.TIPO = 'S' AND D.NOTA_SAIDA_RELACIONADA = :NOTA_SAIDA AND NVL(C.FRETE, 0) = 1 AND D.SEQUENCIAL_NOTA_ENTRADA <> :NOTA)";

// The property of the rancher (role 5) with this entity code.
constexpr const char* kPropriedadeDoPecuarista = R"(SELECT /*PRG #1754*/ 1 FROM ZORDA_VEN.ENTIDADE E
  JOIN ZORDA_VEN.RELACIONAMENTO_ENTIDADE RE ON RE.ID_ENTIDADE = E.ID_ENTIDADE
  JOIN ZORDA_VEN.TIPO_ENTIDADE TE ON TE.ID_TIPO_ENTIDADE = RE.ID_TIPO_ENTIDADE
  JOIN ZORDA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_ENTIDADE = E.ID_ENTIDADE
WHERE E.CODIGO_ENTIDADE = :CODIGO AND TE.CODIGO_TIPO_ENTIDADE = 5 AND PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)";
// The tax-authority code of the property's state and its CPF/CNPJ: the property's, else the rancher's,
// else the entity's digits.
constexpr const char* kDocumentoPropriedade = R"(SELECT /*PRG #1754*/ ES.CODIGO_ORGAO_SEFAZ,
  NVL(PR.CNPJ_PROPRIEDADE, NVL(CASE WHEN NVL(P.POSSUI_CNPJ, 0) = 0 THEN P.CPF_CNPJ ELSE P.CNPJ END,
      REGEXP_REPLACE(E.CPF_CNPJ, '[^0-9]', ''))) DOCUMENTO
FROM ZORDA_PEC.PROPRIEDADE_RURAL PR
  LEFT JOIN ZORDA_PEC.PECUARISTA P ON P.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PR.ID_ENTIDADE
  LEFT JOIN ZORDA_MAT.ESTADO ES ON ES.UF = PR.UF
WHERE PR.ID_PROPRIEDADE_RURAL = :PROPRIEDADE)";

// The attribute is a promise to the compiler and holds because Abort() leaves by exception.
// Callers depend on it: they go on to use values that the failed test has just shown to be
// missing, with no return after the call.
[[noreturn]] void informa(const QString& texto) {
  MessageDlg(texto, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Abort();
}

// Reads a null field, or no field at all, as 0, so the apportionment checks treat an empty amount
// and a typed zero alike.
double valor(const Field* f) { return !f || f->isNull() ? 0 : f->asFloat(); }

}  // namespace

// Returns the code that drives this whole page; the values tested here are "NE", "NS", "CT" and
// "NP". Without a main table it returns an empty string, which matches none of them, so callers
// then take their general branch.
QString TF_Nota_Entrada_Detalhe_Novo::tipoDocumentos() const {
  return MainTable ? MainTable->fieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS")).asString() : QString();
}

// Builds the page, then wires the events and the update statements. The left panel and the
// complement's number and series edits must already exist, since the last part places a button
// beside one and attaches handlers to the other. The grid gets its full column set here; later
// changes only switch columns on and off.
void TF_Nota_Entrada_Detalhe_Novo::montaDocumentos() {
  auto* raiz = new QVBoxLayout(TS_DocumentosRelacionados);
  auto* topo = new QHBoxLayout();
  topo->addWidget(new TLabel(this, TS_DocumentosRelacionados, QStringLiteral("lblTipoDocumentos"), QStringLiteral("Tipo")));
  dbcomboTipo = new TDBLookupComboBox(this, TS_DocumentosRelacionados, QStringLiteral("dbcomboTipo"));
  dbcomboTipo->setDataSource(ds_);
  dbcomboTipo->setDataField(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"));
  dbcomboTipo->KeyField = QStringLiteral("CODIGO");
  dbcomboTipo->ListField = QStringLiteral("DESCRICAO");
  dbcomboTipo->setListSource(&DS_TipoDocRelacionados);
  topo->addWidget(dbcomboTipo);
  checkRateioManual = new TDBCheckBox(this, TS_DocumentosRelacionados, QStringLiteral("checkRateioManual"), QStringLiteral("Rateio Manual"));
  checkRateioManual->setDataSource(ds_);
  checkRateioManual->setDataField(QStringLiteral("RATEIO_MANUAL"));
  // The rest of the code compares RATEIO_MANUAL as text with "1" and "0". Changing either value
  // here means changing those comparisons too, or the manual apportionment rules stop applying.
  checkRateioManual->ValueChecked = QStringLiteral("1");
  checkRateioManual->ValueUnchecked = QStringLiteral("0");
  topo->addWidget(checkRateioManual);
  topo->addStretch(1);
  raiz->addLayout(topo);
  auto* meio = new QHBoxLayout();
  grdDocumentosRelacionados = new TcxGridDBTableView(this, TS_DocumentosRelacionados, QStringLiteral("grdDocumentosRelacionados"));
  // Rows are not edited in the grid. Additions and modifications go through the dialog, whose open
  // page tells the before-post handler which rules to apply.
  grdDocumentosRelacionados->ReadOnly = true;
  grdDocumentosRelacionados->setColumns(
      {readOnlyColumn("VALOR_RATEIO", "Rateio", 80), readOnlyColumn("ESPECIE", "Espécie", 50), readOnlyColumn("SERIE", "Série", 40),
       readOnlyColumn("NUMERO_DOCUMENTO", "Documento", 80), readOnlyColumn("DATA_ENTRADA", "Data Entrada", 80),
       readOnlyColumn("DATA_EMISSAO", "Data Emissão", 80), readOnlyColumn("CLIENTE_FORNECEDOR", "Cliente/Fornecedor", 220),
       readOnlyColumn("VALOR_TOTAL", "Valor Documento", 100), readOnlyColumn("VALOR_FRETE", "Valor Frete", 90),
       readOnlyColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 70)});
  // The footer adds up the rows loaded in the grid. The limit on the apportionment does not use
  // these sums: it is checked against the database when a row is posted.
  grdDocumentosRelacionados->setFooterSummaries({{QStringLiteral("VALOR_RATEIO"), TSummaryKind::skSum, QStringLiteral(" ,0.00;- ,0.00")},
                                                 {QStringLiteral("VALOR_TOTAL"), TSummaryKind::skSum, QStringLiteral(" ,0.00;- ,0.00")},
                                                 {QStringLiteral("VALOR_FRETE"), TSummaryKind::skSum, QStringLiteral(" ,0.00;- ,0.00")}});
  grdDocumentosRelacionados->setDataSource(&DS_DocumentosRelacionados);
  meio->addWidget(grdDocumentosRelacionados, 1);
  auto* lb = new QVBoxLayout();
  b_addDocumentosRelacionados =
      new TSpeedButton(this, TS_DocumentosRelacionados, QStringLiteral("b_addDocumentosRelacionados"), QStringLiteral("Adiciona registro "));
  b_delDocumentosRelacionados =
      new TSpeedButton(this, TS_DocumentosRelacionados, QStringLiteral("b_delDocumentosRelacionados"), QStringLiteral("Exclui registro "));
  B_modificaRef = new TSpeedButton(this, TS_DocumentosRelacionados, QStringLiteral("B_modificaRef"), QStringLiteral("Modifica registro "));
  for (TSpeedButton* b : {b_addDocumentosRelacionados, b_delDocumentosRelacionados, B_modificaRef}) {
    b->setHint(b->Caption());
    lb->addWidget(b);
  }
  lb->addStretch();
  meio->addLayout(lb);
  raiz->addLayout(meio, 1);
  auto* m = new TPopupMenu(this, QStringLiteral("PopupDocumentos"));
  AdicionaDocumento1 = new TMenuItem(this, m, QStringLiteral("AdicionaDocumento1"), QStringLiteral("Adiciona"), ShortCut(VK_INSERT));
  ModificaDocumento1 =
      new TMenuItem(this, m, QStringLiteral("ModificaDocumento1"), QStringLiteral("Modifica"), ShortCut(VK_RETURN, Qt::AltModifier));
  ExcluiDocumento1 = new TMenuItem(this, m, QStringLiteral("ExcluiDocumento1"), QStringLiteral("Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
  // The menu's "Modifica" runs the add command, as it always did.
  AdicionaDocumento1->OnClick = [this](TComponent* s) { b_addDocumentosRelacionadosClick(s); };
  ModificaDocumento1->OnClick = [this](TComponent* s) { b_addDocumentosRelacionadosClick(s); };
  ExcluiDocumento1->OnClick = [this](TComponent* s) { b_delDocumentosRelacionadosClick(s); };
  grdDocumentosRelacionados->PopupMenu = m;
  b_addDocumentosRelacionados->OnClick = [this](TComponent* s) { b_addDocumentosRelacionadosClick(s); };
  b_delDocumentosRelacionados->OnClick = [this](TComponent* s) { b_delDocumentosRelacionadosClick(s); };
  B_modificaRef->OnClick = [this](TComponent* s) { B_modificaRefClick(s); };
  dbcomboTipo->OnCloseUp = [this](TComponent* s) { dbcomboTipoCloseUp(s); };
  checkRateioManual->OnClick = [this](TComponent* s) { checkRateioManualClick(s); };
  // With cached updates a post changes only the local copy, and the two statements set below write
  // the row when the updates are applied. That is why checks that query the table must add the
  // current row's value themselves and leave out its own key.
  q_DocumentosRelacionados.setCachedUpdates(true);
  UPD_DocumentosRelacionados.insertSql().setText(QString::fromUtf8(kDocumentoInsert));
  UPD_DocumentosRelacionados.modifySql().setText(QString::fromUtf8(kDocumentoUpdate));
  q_DocumentosRelacionados.setUpdateObject(&UPD_DocumentosRelacionados);
  q_DocumentosRelacionados.afterOpen = [this](DataSet& d) { q_DocumentosRelacionadosAfterOpen(d); };
  q_DocumentosRelacionados.afterInsert = [this](DataSet& d) { q_DocumentosRelacionadosAfterInsert(d); };
  q_DocumentosRelacionados.beforePost = [this](DataSet& d) { q_DocumentosRelacionadosBeforePost(d); };
  // The origin invoice's search beside its series.
  if (auto* g = qobject_cast<QGridLayout*>(pnlEsquerdo->layout())) {
    int linha = 0, coluna = 0, rs = 0, cs = 0;
    // The button goes one column to the right of the series edit: an edit at row 3, column 2 puts
    // it at row 3, column 3. If the edit is not in this grid layout, indexOf gives -1, the
    // position stays at its zeros and the button lands at row 0, column 1.
    const int i = g->indexOf(DBEdtSerieComplemento);
    if (i >= 0)
      g->getItemPosition(i, &linha, &coluna, &rs, &cs);
    b_NF_Origem = new TSpeedButton(this, pnlEsquerdo, QStringLiteral("b_NF_Origem"), QStringLiteral("..."));
    g->addWidget(b_NF_Origem, linha, coluna + 1);
  } else {
    b_NF_Origem = new TSpeedButton(this, pnlEsquerdo, QStringLiteral("b_NF_Origem"), QStringLiteral("..."));
  }
  b_NF_Origem->OnClick = [this](TComponent* s) { b_NF_OrigemClick(s); };
  DBEdtNotaComplemento->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbNFOrigemKeyDown(s, k, m); };
  DBEdtNotaComplemento->OnExit = [this](TComponent* s) { dbNFOrigemExit(s); };
}

void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterOpen(DataSet& d) {
  for (const char* c : {"VALOR_TOTAL", "VALOR_FRETE", "VALOR_RATEIO"})
    d.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("0.00"));
  // The first two groups of the mask take 2 and 4 digits and the next four groups together take
  // 14. The check of the access key depends on this layout, as it cuts 14 characters after the
  // first 6, counting digits only and none of the mask's punctuation.
  d.fieldByName(QStringLiteral("CHAVE_ACESSO")).setEditMask(QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_"));
}

// Decides the visible columns from the document type and the invoice's fields. It runs a query
// each time, and it is called after every reopening of the list, on closing the type combo and on
// clicking the manual apportionment box. It does nothing until the grid has been built.
void TF_Nota_Entrada_Detalhe_Novo::ajustaColunasDocumentos() {
  if (!grdDocumentosRelacionados)
    return;
  const QString tipo = tipoDocumentos();
  // MAX without a GROUP BY returns one row even when no parameter row matches, and NVL makes its
  // null a 0. field(0) can therefore be read without testing for an empty result, and a company
  // without parameters counts as not closing freight at invoicing.
  const bool fechamento = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(FECHAMENTO_FRETE_FATURAMENTO), 0) FROM ZORDA_VEN.PARAMETROS"
                                         " WHERE CODIGO_EMPRESA = :EMPRESA",
                                         {{"EMPRESA", campoNota("CODIGO_EMPRESA").value()}})
                              ->field(0)
                              .asFloat() == 1;
  // Works on a copy of the columns and hands the whole set back at the end, so titles, widths and
  // order are kept and only visibility changes. Columns not named in the loop keep the visibility
  // they had.
  std::vector<TColumn> colunas = grdDocumentosRelacionados->Columns;
  for (TColumn& c : colunas) {
    // The freight value needs three conditions together: type "NS", a freight invoice and the
    // company parameter at 1. The two dates exclude each other: "CT" shows the issue date and
    // hides the entry date, while any other type, including an empty one, does the opposite.
    if (c.FieldName == QLatin1String("VALOR_FRETE"))
      c.Visible = tipo == QLatin1String("NS") && campoNota("EH_FRETE").asFloat() == 1 && fechamento;
    else if (c.FieldName == QLatin1String("DATA_EMISSAO"))
      c.Visible = tipo == QLatin1String("CT");
    else if (c.FieldName == QLatin1String("DATA_ENTRADA"))
      c.Visible = tipo != QLatin1String("CT");
    else if (c.FieldName == QLatin1String("VALOR_RATEIO"))
      c.Visible = campoNota("RATEIO_MANUAL").asString() == QLatin1String("1");
  }
  grdDocumentosRelacionados->setColumns(colunas);
}

// Manual apportionment exists only for type "NE". For any other type the box is hidden and
// disabled and the flag is brought back to 0, otherwise a hidden flag left at 1 would still make
// the before-post handler demand an apportionment value.
void TF_Nota_Entrada_Detalhe_Novo::dbcomboTipoCloseUp(TComponent*) {
  const bool ne = tipoDocumentos() == QLatin1String("NE");
  checkRateioManual->setVisible(ne);
  checkRateioManual->setEnabled(ne);
  // The invoice is put into edit state only if the flag has to change. A null flag reads as an
  // empty string, which differs from "0", so it is written as 0 as well; a flag already at 0
  // leaves the record untouched.
  if (!ne && campoNota("RATEIO_MANUAL").asString() != QLatin1String("0")) {
    if (!editando())
      MainTable->edit();
    campoNota("RATEIO_MANUAL").setAsFloat(0);
  }
  ajustaColunasDocumentos();
}

// The apportionment column follows the RATEIO_MANUAL field of the invoice, not the state of the
// box on the screen.
void TF_Nota_Entrada_Detalhe_Novo::checkRateioManualClick(TComponent*) { ajustaColunasDocumentos(); }

// Reloads the list for the current invoice and locks the type and the manual option once it has a
// row, so that one list cannot mix rows entered under different types. They become available again
// when the last row is deleted.
void TF_Nota_Entrada_Detalhe_Novo::reabreDocumentosRelacionados() {
  reabre(q_DocumentosRelacionados, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  const bool vazia = q_DocumentosRelacionados.isEmpty();
  dbcomboTipo->setEnabled(vazia);
  checkRateioManual->setEnabled(vazia);
  // An empty list under edit goes through the combo's own rule, which can disable the manual
  // option again after the line above enabled it, so this must stay after those assignments.
  // Outside an edit only the columns are adjusted, because the combo's rule may put the invoice
  // into edit state.
  if (vazia && editando())
    dbcomboTipoCloseUp(dbcomboTipo);
  else
    ajustaColunasDocumentos();
}

void TF_Nota_Entrada_Detalhe_Novo::b_addDocumentosRelacionadosClick(TComponent*) {
  // The menu items and their shortcuts call this same handler, so the test makes a disabled button
  // stop them too.
  if (!b_addDocumentosRelacionados->isEnabled())
    return;
  // The pending changes of the invoice are saved before the dialog opens, because the new row
  // refers to the invoice's key and the pending apportionment is calculated from the total stored
  // in the database.
  if (editando())
    salvaEmEdicao();
  auto* dialogo = zorda::ui::create<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(nullptr, this);
  // The dialog is published through this global pointer because the before-post handler reads it
  // to learn which page is open and which invoice was picked. It must be set before NovoRegistro:
  // with a null pointer that handler skips the rules of the dialog's pages.
  F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = dialogo;
  // Clears the pointer before freeing the dialog, so a later post cannot reach a destroyed form
  // through it. Both the normal and the failing path must call it exactly once.
  const auto libera = [dialogo] {
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;
    dialogo->Free();
  };
  try {
    zorda::data::Query* lista = &q_DocumentosRelacionados;
    // The dialog is freed as soon as this returns, so all its work on the list has to be finished
    // by then.
    dialogo->NovoRegistro(lista);
  } catch (...) {
    // On an exception, including a silent Abort, the dialog is released and the list is reloaded
    // from the database before the exception goes on. The reload discards a half-entered row that
    // would otherwise stay in the local copy.
    libera();
    reabreDocumentosRelacionados();
    throw;
  }
  libera();
  reabreDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::B_modificaRefClick(TComponent*) {
  if (!B_modificaRef->isEnabled() || !q_DocumentosRelacionados.isActive() || q_DocumentosRelacionados.isEmpty())
    return;
  // Here TIPO holds a text instead of one of the one-letter types. While the invoice is being
  // edited such a row cannot be opened for modification; as the message says, it has to be deleted
  // and entered again.
  if (q_DocumentosRelacionados.fieldByName(QStringLiteral("TIPO")).asString() == QStringLiteral("Inconsistência") &&
      MainTable->state() == DataSetState::Edit) {
    MessageDlg(QStringLiteral("Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
                              "importação!Por favor, exclua e lance-o novamente!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  gravaNotaPrimeiro();
  // The key is read before the list is reopened, since reopening loses the current row. Locating
  // it again afterwards makes the dialog open on the row the user chose and not on the first one.
  const QVariant id = q_DocumentosRelacionados.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).value();
  reabre(q_DocumentosRelacionados, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  q_DocumentosRelacionados.locate(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"), id);
  auto* dialogo = zorda::ui::create<TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>(nullptr, this);
  F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = dialogo;
  const auto libera = [dialogo] {
    F_Nota_entrada_Detalhe_Documento_Referenciados_Novo = nullptr;
    dialogo->Free();
  };
  try {
    zorda::data::Query* lista = &q_DocumentosRelacionados;
    dialogo->AlteraRegistro(lista);
  } catch (...) {
    libera();
    reabreDocumentosRelacionados();
    throw;
  }
  libera();
  reabreDocumentosRelacionados();
}

void TF_Nota_Entrada_Detalhe_Novo::b_delDocumentosRelacionadosClick(TComponent*) {
  if (!b_delDocumentosRelacionados->isEnabled() || !q_DocumentosRelacionados.isActive() || q_DocumentosRelacionados.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Confirma exclusão do registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The row is removed from the database at once, without passing through the cached updates, so
  // cancelling the invoice's edit afterwards does not bring it back. The reload that follows also
  // unlocks the type when this was the last row.
  consulta::executa(kDocumentoDelete, {{"ID", q_DocumentosRelacionados.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).value()}});
  reabreDocumentosRelacionados();
}

// Prepares a new row before the dialog shows it. The key comes from the sequence already here, not
// at posting time, because the duplicate and total checks compare against it to leave the row
// itself out. With manual apportionment the amount still unassigned is proposed as the row's
// value.
void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosAfterInsert(DataSet& d) {
  // 1.
  d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"))
      .setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS")));
  // 2.
  if (campoNota("RATEIO_MANUAL").asString() == QLatin1String("1"))
    d.fieldByName(QStringLiteral("VALOR_RATEIO")).setAsFloat(retornaValorPendenteRel());
  // 3.
  if (tipoDocumentos() == QLatin1String("NP")) {
    d.fieldByName(QStringLiteral("ESPECIE")).setAsString(QStringLiteral("NFP"));
    // The rancher and the property are proposed only as a pair. If the invoice lacks either one,
    // all four fields are set to null, so a new row does not start with a rancher without property
    // or a property without rancher.
    const bool comRancho = !campoNota("CODIGO_FORNECEDOR").isNull() && !campoNota("ID_PROPRIEDADE_RURAL").isNull();
    d.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).setValue(comRancho ? campoNota("CODIGO_FORNECEDOR").value() : QVariant());
    d.fieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).setValue(comRancho ? campoNota("RAZAO_SOCIAL_FORNECEDOR").value() : QVariant());
    d.fieldByName(QStringLiteral("NP_ID_PROPRIEDADE_RURAL")).setValue(comRancho ? campoNota("ID_PROPRIEDADE_RURAL").value() : QVariant());
    d.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RURAL")).setValue(comRancho ? campoNota("DESC_PROPRIEDADE_RURAL").value() : QVariant());
    d.fieldByName(QStringLiteral("DATA_EMISSAO")).setValue(campoNota("DATA_EMISSAO").value());
    d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("P"));
    d.fieldByName(QStringLiteral("NP_MODELO_DOCUMENTO_FISCAL")).setAsFloat(4);
  }
}

// Calculates what is left to apportion from saved data: the stored total less the stored
// apportionments. A total of 1000.00 with rows of 300.00 and 250.50 gives 449.50. When the rows
// reach or pass the total, or the invoice is not found, it gives 0, and the before-post handler
// refuses a manual row left at 0.
double TF_Nota_Entrada_Detalhe_Novo::retornaValorPendenteRel() {
  auto q = consulta::abre(R"(SELECT /*PRG #1754*/ N.VALOR_TOTAL - NVL((SELECT SUM(NVL(D.VALOR_RATEIO, 0)) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D
  WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0) FROM ZORDA_MAT.NOTA_ENTRADA N WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA)",
                          {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  const zorda::data::Currency resto = q->isEmpty() ? zorda::data::Currency() : q->field(0).asCurrency().rounded(2, zorda::data::Currency::Rounding::HalfUp);
  return resto > zorda::data::Currency() ? resto.toDouble() : 0;
}

// Refuses the row being posted if it takes the sum over the invoice's total. The query leaves the
// row's own key out, so a modified row is not counted twice: its old value stays out and the new
// one is added. The key must be filled, since comparing with null would match no row and drop the
// others from the sum.
void TF_Nota_Entrada_Detalhe_Novo::validaValorRateioDocRel() {
  const DataSet& d = q_DocumentosRelacionados;
  auto q = consulta::abre("SELECT /*PRG #1754*/ NVL(SUM(NVL(VALOR_RATEIO, 0)), 0) FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID",
                          {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()},
                           {"ID", d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).value()}});
  // Both sides are decimals rounded to 2 places before the comparison, so binary fractions cannot
  // tip an exact match. With a total of 1000.00 and other rows of 700.00, a value of 300.00 is
  // accepted and 300.01 is refused. The total comes from the invoice's field as it stands on the
  // form.
  const zorda::data::Currency somaExata =
      (q->field(0).asCurrency() + zorda::data::Currency::fromNumber(valor(&d.fieldByName(QStringLiteral("VALOR_RATEIO"))))).rounded(2, zorda::data::Currency::Rounding::HalfUp);
  const zorda::data::Currency total = campoNota("VALOR_TOTAL").asCurrency();
  if (somaExata > total.rounded(2, zorda::data::Currency::Rounding::HalfUp)) {
    // Both in the general number form of the workstation: every digit of the decimal, its decimal
    // separator, no grouping (100,01; 1234567,9).
    const QChar separador = MainTable->settings().decimalSeparator;
    const auto geral = [separador](zorda::data::Currency v) { return v.format(QString(), separador, QChar()); };
    MessageDlg(QStringLiteral("Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ ") + geral(somaExata) +
                   QStringLiteral(" ultrapassou o valor da nota Fiscal R$ ") + geral(total) +
                   QStringLiteral("! Por Favor Verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// Finds the key of the invoice typed in the dialog, when it was not picked by the search. Each
// failure shows its own message and returns -1, which the caller must turn into an Abort;
// otherwise -1 would be stored as the related invoice.
double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo) {
  const DataSet& d = q_DocumentosRelacionados;
  // Blank text becomes a null bind, which the queries rely on to drop an optional filter. For an
  // inbound invoice only the CGC is optional: a blank number, series or species compares with
  // null, matches nothing and ends in the "not found" message.
  const auto texto = [&d](const char* c) {
    const QString t = d.fieldByName(QLatin1String(c)).asString().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
  };
  if (tipo == tn_Entrada) {
    auto q = consulta::abre(kIdentificaEntrada, {{"NUMERO", texto("NUMERO_DOCUMENTO")},
                                                 {"SERIE", texto("SERIE")},
                                                 {"ESPECIE", texto("ESPECIE")},
                                                 {"CGC", texto("CODIGO_FORNECEDOR")}});
    if (q->isEmpty()) {
      MessageDlg(QStringLiteral("A nota de entrada informada não foi localizada. Por favor, verifique os dados!"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
      return -1;
    }
    // The count covers the whole result although only the first row is read. Two matching invoices
    // are refused instead of taking whichever came first.
    if (q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 1) {
      MessageDlg(QStringLiteral("Existe mais de uma nota de entrada cadastrada com os parametros informados. \rPor favor, localize a nota "
                                "desejada pelo botão de pesquisa!"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return -1;
    }
    // An invoice cannot be related to itself. The outbound branch has no such test, because its
    // keys belong to another table.
    if (q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat() == campoNota("SEQUENCIAL_NOTA_ENTRADA").asFloat()) {
      MessageDlg(QStringLiteral("Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return -1;
    }
    // Only the first letter is tested: 'C' and 'R' are refused. A null status reads as an empty
    // string and passes, in line with the shipping-list query, which treats null as 'G'.
    const QString sit = q->fieldByName(QStringLiteral("SITUACAO")).asString();
    if (sit.startsWith(u'C') || sit.startsWith(u'R')) {
      MessageDlg(QStringLiteral("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return -1;
    }
    return q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat();
  }
  auto q = consulta::abre(kIdentificaSaida, {{"NUMERO", texto("NUMERO_DOCUMENTO")},
                                             {"ROMANEIO", texto("SEQUENCIAL_ROMANEIO")},
                                             {"SERIE", texto("SERIE")},
                                             {"ESPECIE", texto("ESPECIE")}});
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("A nota de saída informada não foi localizada. Por favor, verifique os dados!"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    return -1;
  }
  if (q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 1) {
    MessageDlg(QStringLiteral("Existe mais de uma nota de saída cadastrada com os parametros informados. \rPor favor, localize a nota "
                              "desejada pelo botão de pesquisa!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return -1;
  }
  const QString sit = q->fieldByName(QStringLiteral("SITUACAO")).asString();
  if (sit.startsWith(u'C') || sit.startsWith(u'R')) {
    MessageDlg(QStringLiteral("Operação não permitida! Nota Fiscal Cancelada ou Denegada!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return -1;
  }
  return q->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
}

// Tells whether the invoice can still be related, after warning the user if it is already in the
// list. The open page chooses the column to search, inbound or outbound; with no dialog it
// searches the outbound one. Only rows already in the database are compared, and the current row
// is left out by its key.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNotaRelacionada(double sequencial) {
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
  const bool entrada = dialogo && dialogo->PageControl1->ActivePage() == dialogo->TS_NotaEntrada;
  const auto q = consulta::abre(entrada ? "SELECT /*PRG #1754*/ 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                          " AND NOTA_ENTRADA_RELACIONADA = :DOC AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID"
                                        : "SELECT /*PRG #1754*/ 1 FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"
                                          " AND NOTA_SAIDA_RELACIONADA = :DOC AND ID_NOTA_ENTRADA_DOCUMENTOS <> :ID",
                                {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()},
                                 {"DOC", sequencial},
                                 {"ID", q_DocumentosRelacionados.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS")).value()}});
  if (q->isEmpty())
    return true;
  MessageDlg(QStringLiteral("Documento já relacionado!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  return false;
}

// Reads what a shipping-list rule would need and accepts every case: the category's flag restricts
// nothing on this path.
bool TF_Nota_Entrada_Detalhe_Novo::verificaRomaneioRelacionado(const QVariant& nota_saida, const QVariant& romaneio) {
  (void)nota_saida;
  (void)romaneio;
  consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(PERMITE_RELACIONAR_ROMANEIO), 0) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"
                 " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
                 {{"CATEGORIA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
  // Both calls in the before-post handler ignore this result, so returning false here would not by
  // itself stop a post.
  return true;
}

// Completes and checks the row in a fixed order: owner invoice, the rules of the open page (which
// set the type), freight conflict, manual apportionment, then the rancher's document. Any refusal
// leaves by exception, so the row is not posted and the dialog can go on correcting it. Fields set
// before the refusal keep their new values.
void TF_Nota_Entrada_Detalhe_Novo::q_DocumentosRelacionadosBeforePost(DataSet& d) {
  TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo* dialogo = F_Nota_entrada_Detalhe_Documento_Referenciados_Novo;
  const auto campo = [&d](const char* c) -> Field& { return d.fieldByName(QLatin1String(c)); };
  const bool novo = d.state() == DataSetState::Insert;
  const double nota = campoNota("SEQUENCIAL_NOTA_ENTRADA").asFloat();
  // Feeds both freight rules below: the filter of the shipping-list query and the conflict check
  // on a single invoice. A missing category counts as 0, and neither rule then applies.
  const double frete = consulta::abre("SELECT /*PRG #1754*/ NVL(MAX(FRETE), 0) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"
                                      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
                                      {{"CATEGORIA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}})
                           ->field(0)
                           .asFloat();
  // 1.
  campo("SEQUENCIAL_NOTA_ENTRADA").setAsFloat(nota);
  // Without a dialog there is no open page, so the rules for the CT-e, inbound and outbound pages
  // are skipped, and only the producer's invoice branch can still set the type.
  TTabSheet* aba = dialogo ? dialogo->PageControl1->ActivePage() : nullptr;
  // 2.
  if (dialogo && aba == dialogo->TS_CTe && campo("ID_CTE").isNull())
    informa(QStringLiteral("Operação não permitida! CTe não informado!"));
  if (dialogo && aba == dialogo->TS_NotaEntrada) {
    // 3.
    if (campo("NUMERO_DOCUMENTO").asString().trimmed().isEmpty() && !dialogo->nota_entrada_relacionada.isValid())
      informa(QStringLiteral("Operação não permitida! Uma nota de entrada deve ser informada!"));
    // The typed number is looked up only when the dialog holds no invoice yet; one picked by the
    // search takes precedence over the text. The key found is kept in the dialog, and the
    // duplicate check and the assignment below read it from there.
    if (!dialogo->nota_entrada_relacionada.isValid() || dialogo->nota_entrada_relacionada.isNull()) {
      const double s = sequencial_nota(tn_Entrada);
      if (s == -1)
        Abort();
      dialogo->nota_entrada_relacionada = s;
    }
    if (novo && !verificaNotaRelacionada(dialogo->nota_entrada_relacionada.toDouble()))
      Abort();
    campo("TIPO").setAsString(QStringLiteral("E"));
    if (novo)
      campo("NOTA_ENTRADA_RELACIONADA").setValue(dialogo->nota_entrada_relacionada);
    // Zero marks the side that does not apply; the insert and update statements store it as NULL.
    campo("NOTA_SAIDA_RELACIONADA").setAsFloat(0);
  } else if (dialogo && aba == dialogo->TS_NotaSaida) {
    // 4.
    const QString romaneio = campo("SEQUENCIAL_ROMANEIO").asString().trimmed();
    const QString numero = campo("NUMERO_DOCUMENTO").asString().trimmed();
    if (romaneio.isEmpty() && numero.isEmpty())
      informa(QStringLiteral("Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"));
    if (!romaneio.isEmpty() && numero.isEmpty()) {
      // The shipping-list expansion: a row per available outbound invoice, this one left a placeholder.
      verificaRomaneioRelacionado(QVariant(), romaneio);
      // The query already leaves out invoices related to this one, so repeating the same shipping
      // list adds only what is still missing. If everything has been related, the result is empty
      // and the user is told that nothing is available.
      auto notas = consulta::abre(kNotasRomaneio, {{"ROMANEIO", romaneio}, {"NOTA", nota}, {"FRETE", frete}});
      if (notas->isEmpty())
        informa(QStringLiteral("Não existem notas disponíveis para o romaneio informado!"));
      for (notas->first(); !notas->eof(); notas->next()) {
        // The master list's number is recorded only when there is a master and the cargo is
        // transhipped. For list 120 under master 100, the row stores 100 when the flag is 1, and
        // 120 when it is 0 or null.
        const bool mestre = !notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE")).isNull() &&
                            notas->fieldByName(QStringLiteral("TRANSBORDO_CARGA")).asFloat() == 1;
        consulta::executa(kInsereNotasRomaneioRef,
                          {{"NOTA", nota},
                           {"NOTA_SAIDA", notas->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value()},
                           {"ROMANEIO", mestre ? notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO_MESTRE")).value()
                                               : notas->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value()}});
      }
      // The real rows were inserted by the loop above, so the row in the dialog has nothing of its
      // own to relate. The flag tells the dialog that the posting was an expansion, and clearing
      // TIPO keeps this row from passing as an 'S' document.
      dialogo->fechaAposGravar = true;
      campo("TIPO").clear();
    } else {
      if (!dialogo->nota_saida_relacionada.isValid() || dialogo->nota_saida_relacionada.isNull()) {
        const double s = sequencial_nota(tn_Saida);
        if (s == -1)
          Abort();
        dialogo->nota_saida_relacionada = s;
      }
      // Runs for new and modified rows alike, since a modification may point to another outbound
      // invoice. A row that keeps its own invoice passes, because its key is left out of the
      // search.
      if (!verificaNotaRelacionada(dialogo->nota_saida_relacionada.toDouble()))
        Abort();
      verificaRomaneioRelacionado(dialogo->nota_saida_relacionada, campo("SEQUENCIAL_ROMANEIO").value());
      campo("TIPO").setAsString(QStringLiteral("S"));
      campo("NOTA_SAIDA_RELACIONADA").setValue(dialogo->nota_saida_relacionada);
      campo("NOTA_ENTRADA_RELACIONADA").setAsFloat(0);
    }
    // 4.5.
    if (frete == 1 && !campo("NOTA_SAIDA_RELACIONADA").isNull() && campo("NOTA_SAIDA_RELACIONADA").asFloat() != 0) {
      // An outbound invoice may be related by only one invoice of a freight category. The
      // expansion above filters such invoices out silently; here the user chose one by hand, so
      // the message names the species, number, series and date of the document that already holds
      // it.
      auto c = consulta::abre(kConflitoFrete, {{"NOTA_SAIDA", campo("NOTA_SAIDA_RELACIONADA").value()}, {"NOTA", nota}});
      if (!c->isEmpty())
        informa(QStringLiteral("Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo referenciada no "
                               "documento ") +
                c->fieldByName(QStringLiteral("ESPECIE")).asString() + QLatin1Char('-') + c->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() +
                QLatin1Char('-') + c->fieldByName(QStringLiteral("SERIE")).asString() + QStringLiteral(" do dia ") +
                c->fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('!'));
    }
  } else if (!campo("ID_NOTA_FISCAL_PRODUTOR").isNull() && campo("ID_NOTA_FISCAL_PRODUTOR").asFloat() != 0) {
    // 5.
    campo("TIPO").setAsString(QStringLiteral("R"));
    // A producer's invoice is identified by its own column, so both other relations are zeroed and
    // stored as NULL.
    campo("NOTA_ENTRADA_RELACIONADA").setAsFloat(0);
    campo("NOTA_SAIDA_RELACIONADA").setAsFloat(0);
  }
  // 6.
  const bool manual = campoNota("RATEIO_MANUAL").asString() == QLatin1String("1");
  // A null value counts as 0 here, so leaving the field empty is refused too. This comes before
  // the check of the total, which would accept a zero without complaint.
  if (manual && valor(&campo("VALOR_RATEIO")) == 0) {
    MessageDlg(QStringLiteral("Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório "
                              "preencher o Valor de Rateio!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  if (manual)
    validaValorRateioDocRel();
  // 7.
  if (tipoDocumentos() != QLatin1String("NP")) {
    // The remaining checks concern only type "NP". For other types these two fields are emptied,
    // so that values left from an earlier entry are not kept, and the handler ends.
    consulta::limpa(campo("NP_ID_PROPRIEDADE_RURAL"));
    consulta::limpa(campo("NP_MODELO_DOCUMENTO_FISCAL"));
    return;
  }
  // The property must belong to the rancher given by the entity code. If it does not, it is
  // emptied before the refusal, so the user has to choose a property again instead of reposting
  // the same pair.
  if (consulta::abre(kPropriedadeDoPecuarista, {{"CODIGO", campo("CODIGO_ENTIDADE").value()}, {"PROPRIEDADE", campo("NP_ID_PROPRIEDADE_RURAL").value()}})
          ->isEmpty()) {
    consulta::limpa(campo("NP_ID_PROPRIEDADE_RURAL"));
    informa(QStringLiteral("Propriedade Rural inválida para o Pecuarista informado ! "));
  }
  // The order of this table is the order in which the user sees the messages, because the first
  // empty field stops the posting. Text made only of blanks counts as empty. A new mandatory field
  // needs just one more line.
  const struct {
    const char* coluna;
    const char* mensagem;
  } obrigatorios[] = {{"NP_MODELO_DOCUMENTO_FISCAL", "O modelo do documento fiscal deve ser informado ! "},
                      {"ESPECIE", "A Espécie deve ser informada ! "},
                      {"NUMERO_DOCUMENTO", "O número do documento fiscal deve ser informado ! "},
                      {"SERIE", "A Série deve ser informada ! "},
                      {"CODIGO_ENTIDADE", "O Pecuarista deve ser informado ! "},
                      {"NP_ID_PROPRIEDADE_RURAL", "A Propriedade Rural deve ser informada ! "},
                      {"DATA_EMISSAO", "A Data de Emissão deve ser informada ! "}};
  for (const auto& o : obrigatorios)
    if (campo(o.coluna).asString().trimmed().isEmpty())
      informa(QString::fromUtf8(o.mensagem));
  // The comparison is exact, upper and lower case included. The "NFP" proposed for new rows ends
  // here without an access key; only "NFe" goes on to the key checks.
  if (campo("ESPECIE").asString() != QLatin1String("NFe"))
    return;
  const QString chave = campo("CHAVE_ACESSO").asString().trimmed();
  if (chave.isEmpty())
    informa(QStringLiteral("A chave de acesso deve ser informada quando espécie for NFe! "));
  auto p = consulta::abre(kDocumentoPropriedade, {{"PROPRIEDADE", campo("NP_ID_PROPRIEDADE_RURAL").value()}});
  const QString documento = p->isEmpty() ? QString() : p->fieldByName(QStringLiteral("DOCUMENTO")).asString();
  // Skips the first 6 characters of the key and takes the next 14, positions 6 to 19 counting from
  // 0. They must equal the document registered for the property. When the property is not found,
  // the document is empty and the key is refused.
  if (chave.mid(6, 14) != documento) {
    MessageDlg(QStringLiteral("O CNPJ ") + chave.mid(6, 14) +
                   QStringLiteral(" informado na chave de acesso diverge do CNPJ cadastrado na Propriedade rural ou Entidade ") + documento +
                   QStringLiteral(" !"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // An empty answer means the key was accepted; any other text is the message to show. The issue
  // date comes from the dialog while it is open and from the row otherwise. A series or number
  // that is not numeric becomes 0 through toInt.
  const QString resposta = zorda::framework::ValidaChaveAcesso(
      chave, p->isEmpty() ? 0 : int(p->fieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).asFloat()), documento,
      dialogo ? dialogo->dataEmissao() : campo("DATA_EMISSAO").asDateTime().date(), 55, campo("SERIE").asString().toInt(),
      campo("NUMERO_DOCUMENTO").asString().toInt());
  if (!resposta.isEmpty()) {
    MessageDlg(resposta, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// ---- origin invoice of a complement

void TF_Nota_Entrada_Detalhe_Novo::b_NF_OrigemClick(TComponent*) {
  // The key handler also comes through here, so the test covers both ways in, as well as a global
  // search form that has not been created.
  if (!b_NF_Origem->isEnabled() || !zorda::framework::F_PesquisaGlobal5)
    return;
  if (podeFocar(DBEdtNotaComplemento))
    DBEdtNotaComplemento->setFocus();
  // The field bound to the partner edit tells whether the invoice belongs to a client or a
  // supplier. That choice decides the columns searched, the filter and the field filled at the
  // end.
  const bool cliente = DBEdtCodigoParceiro->DataField() == QLatin1String("CODIGO_CLIENTE");
  const char* parceiro = cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
  // The value the search returns is used below as SEQUENCIAL_NOTA_ENTRADA, so both variants must
  // keep offering that column. Each NVL puts the invoice's own kind of partner first and falls
  // back to the other kind.
  QString sql = cliente ? QStringLiteral("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\", NVL(N.CODIGO_CLIENTE, N.CODIGO_FORNECEDOR)"
                                         " \"Cliente\", NVL(C.RAZAO_SOCIAL, F.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\"")
                        : QStringLiteral("SELECT /*PRG #1754*/ N.NOTA_ENTRADA \"N° NF\", N.SERIE \"Série\", NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE)"
                                         " \"Fornecedor\", NVL(F.RAZAO_SOCIAL, C.RAZAO_SOCIAL) \"Razão Social\", N.SEQUENCIAL_NOTA_ENTRADA \"Chave NF\","
                                         " NVL(F.CGC, C.CGC) \"CGC\"");
  sql += QStringLiteral(" FROM ZORDA_MAT.NOTA_ENTRADA N LEFT JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR"
                        " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE WHERE N.CODIGO_EMPRESA = :EMPRESA");
  zorda::framework::ValoresPesquisa valores{{QStringLiteral("EMPRESA"), campoNota("CODIGO_EMPRESA").value()}};
  // The partner narrows the search only if it is already filled in; otherwise every inbound
  // invoice of the company is offered. The column name joined to the text is one of two literals,
  // while the values travel as binds.
  if (!campoNota(parceiro).isNull()) {
    sql += QStringLiteral(" AND N.") + QLatin1String(parceiro) + QStringLiteral(" = :PARCEIRO");
    valores.push_back({QStringLiteral("PARCEIRO"), campoNota(parceiro).value()});
  }
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(sql, valores, 5, 1, 1, zorda::framework::pgWordSearch);
  if (!consulta::escolhido(v))
    return;
  auto o = consulta::abre("SELECT /*PRG #1754*/ NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, CODIGO_FORNECEDOR FROM ZORDA_MAT.NOTA_ENTRADA"
                          " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA",
                          {{"NOTA", v}});
  if (o->isEmpty())
    return;
  // The invoice enters edit state only after a choice was made and found again, so closing the
  // search without choosing leaves the record as it was.
  if (!editando())
    MainTable->edit();
  campoNota("NOTA_COMPLEMENTO").setValue(o->fieldByName(QStringLiteral("NOTA_ENTRADA")).value());
  campoNota("SERIE_COMPLEMENTO").setValue(o->fieldByName(QStringLiteral("SERIE")).value());
  // The partner is taken over from the origin invoice. On the supplier side, an origin that has
  // only a client gives the client's code, matching the fallback used in the search's own column.
  if (cliente)
    campoNota("CODIGO_CLIENTE").setValue(o->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
  else
    campoNota("CODIGO_FORNECEDOR")
        .setValue(o->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).isNull() ? o->fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()
                                                                                 : o->fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  // Assigning the field from code does not make the focus leave the edit, so the partner's exit
  // step is called by hand to process the new code.
  ParceiroExit(DBEdtCodigoParceiro);
}

void TF_Nota_Entrada_Detalhe_Novo::dbNFOrigemKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  // The key does what the button does and obeys the same state: while the button is disabled or
  // has not been created, it is ignored.
  if (Key == 114 && b_NF_Origem && b_NF_Origem->isEnabled())
    b_NF_OrigemClick(b_NF_Origem);
}

void TF_Nota_Entrada_Detalhe_Novo::dbNFOrigemExit(TComponent*) {}

}  // namespace zorda::purchasing::inbound
