// The item grid of the NF-e 3.10 / CT-e 2.00 import form: the material reaction (name, units,
// conversion factor, warehouse, direct application), the checks of the codes typed on the PARA side
// and the columns they open or close, and the rule viewer's button.

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <cfenv>
#include <cmath>
#include <optional>

namespace zorda::purchasing::xmlimport {

namespace {

// Reacts to edits in the item rows held in RxMemoryData by looking codes up in the database and
// writing the results back to the current row. ligaEventosItens hooks the handlers to the fields,
// so most methods here run because a field was set, including when the code itself sets it. A
// change of ProdutoPara fills in the material data, then the direct-order flag, the warehouse and
// the conversion factor, and setting the factor recalculates the quantities. The Validate handlers
// refuse a code by showing a message and aborting, while the tax Change handlers zero rates and
// lock grid columns. The Validate handlers and the IPI change check depend on Confere, and the
// document type decides whether rates can be typed at all.
bool nfe() {
  return U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML() == QLatin1String("NFe");
}

}  // namespace

// Resolves the field by name on the current record, so the same call means another row once the
// dataset moves.
data::Field& TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::item(const char* nome) const {
  return RxMemoryData.fieldByName(QString::fromLatin1(nome));
}

// Opens an edit only from Browse, so a row already being edited or inserted keeps its state and
// its pending values. Writers call this first because several helpers here post the row as they
// finish.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::editaItem() {
  if (RxMemoryData.state() == data::DataSetState::Browse) RxMemoryData.edit();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::colunaSomenteLeitura(const QString& campo, bool somenteLeitura) {
  // This is a copy of the column list; the changes reach the grid only through setColumns below.
  // The setting belongs to the column and so holds for every row, not just the current one.
  std::vector<ui::TColumn> colunas = cxGrid1DBBandedTableView1->Columns;
  for (ui::TColumn& c : colunas)
    if (c.FieldName == campo) {
      c.ReadOnly = somenteLeitura;
      c.Editable = !somenteLeitura;
    }
  cxGrid1DBBandedTableView1->setColumns(std::move(colunas));
}

// The fields and the dataset keep lambdas that capture this form, so the handlers are valid only
// while the form exists. Validate handlers can refuse a value; Change handlers work out what
// follows from it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ligaEventosItens() {
  RxMemoryData.onNewRecord = [this](data::DataSet&) { RxMemoryDataNewRecord(); };
  item("ProdutoPara").onChange = [this](data::Field&) {
    rxmDataProdutoChange();
    // A code typed in the cell, once the material accepted it, refreshes every row.
    if (cxGrid1DBBandedTableView1->typingCell() && !item("ProdutoPara").asString().isEmpty()) atualizaDadosMateriaisItens();
  };
  item("FatorConversao").onChange = [this](data::Field&) { RxMemoryDataFatorConversaoChange(); };
  item("IpiPara").onChange = [this](data::Field&) { RxMemoryDataIpiParaChange(); };
  item("IcmsPara").onChange = [this](data::Field&) { RxMemoryDataIcmsParaChange(); };
  item("CofinsPara").onChange = [this](data::Field&) { RxMemoryDataCofinsParaChange(); };
  item("CfopPara").onValidate = [this](data::Field&) { RxMemoryDataCfopParaValidate(); };
  item("IcmsPara").onValidate = [this](data::Field&) { RxMemoryDataIcmsParaValidate(); };
  item("IpiPara").onValidate = [this](data::Field&) { RxMemoryDataIpiParaValidate(); };
  item("CofinsPara").onValidate = [this](data::Field&) { RxMemoryDataCofinsParaValidate(); };
}

// Gives the five rates a starting value of 0 in a new row, so they are numbers rather than empty
// before any tax code is chosen.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataNewRecord() {
  for (const char* n : {"AliquotaIPI", "AliquotaPis", "AliquotaCofins", "AliquotaIcms", "AliquotaIcmsST"}) item(n).setAsFloat(0);
}

// Looks the material up together with the unit from the XML, then fills the row in steps whose
// order matters. An empty code returns at once and leaves the other fields as they are.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::rxmDataProdutoChange() {
  const QString material = item("ProdutoPara").asString();
  if (material.isEmpty()) return;
  Comando consulta(sql_v2::Q_Material);
  consulta("CODIGO_MATERIAL", material.toDouble())("UNIDADE_MEDIDA_XML", item("UnidadeMedida").asString());
  data::Query& q = consulta.query();
  q.open();
  if (q.isEmpty()) {
    q.close();
    ui::MessageBox(nNF + QStringLiteral(" - Material não existe ou está bloqueado!"), QStringLiteral("Material"),
                   ui::MB_ICONINFORMATION);
    editaItem();
    // The refused code is emptied along with its description, so callers can tell a rejection by
    // testing ProdutoPara for empty, as the handler in ligaEventosItens does.
    item("ProdutoPara").clear();
    item("DescricaoProdutoPara").clear();
    return;
  }
  editaItem();
  item("DescricaoProdutoPara").setAsString(q.fieldByName(QStringLiteral("NOME")).asString());
  item("UnidadeEstoque").setAsString(q.fieldByName(QStringLiteral("UNIDADE_MEDIDA_PRINCIPAL")).asString());
  item("UnidadeMaterial").setAsString(q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString());
  q.close();
  // The factor is looked up twice: here for the material's own unit, and at the end for the
  // document's unit. The later result wins when it exists; otherwise this one stays, because a
  // lookup that finds nothing leaves the factor untouched.
  if (!item("UnidadeMaterial").asString().isEmpty()) AtualizaFatorConversao(material, item("UnidadeMaterial").asString());
  // Must run before almoxarifadoMaterial, which reads ordemCompraDireta to choose its query.
  verificaOrdemCompraDireta();
  almoxarifadoMaterial();
  AtualizaFatorConversao(material, item("UnidadeMedida").asString());
}

// The warehouse and the direct application of the row's material: with purchase orders listed, from
// the orders (the order items' application type for direct orders, else their purchase requests);
// without, from the material: its own warehouse when it belongs to the company, else the lowest
// company warehouse holding it.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::almoxarifadoMaterial() {
  const double material = item("ProdutoPara").asFloat();
  const QStringList ordens = ordensListadas();
  // Declared outside the block because q points into the command it holds; the query must still be
  // alive when the fields are read at the end. proprio and estoque below sit at method level for
  // the same reason.
  std::optional<Comando> consulta;
  data::Query* q = nullptr;
  if (!ordens.isEmpty()) {
    // Every order of the list bound as its own value.
    QStringList marcas;
    // Three listed orders give ":ORDEM0, :ORDEM1, :ORDEM2", and the loop below binds one value to
    // each name. Both loops must build the names the same way.
    for (int i = 0; i < ordens.size(); ++i) marcas << QStringLiteral(":ORDEM%1").arg(i);
    const bool direta = ordemCompraDireta == 1;
    consulta.emplace(QString(direta ? sql_v2::Q_AlmoxarifadoOrdemDireta : sql_v2::Q_AlmoxarifadoOrdem)
                         .replace(QStringLiteral("/*ORDENS*/"), marcas.join(QStringLiteral(", "))));
    (*consulta)("CODIGO_MATERIAL", material);
    if (direta) (*consulta)("CODIGO_EMPRESA", CodigoEmpresa);
    for (int i = 0; i < ordens.size(); ++i) (*consulta)(qPrintable(QStringLiteral("ORDEM%1").arg(i)), ordens.at(i));
    consulta->query().open();
    q = &consulta->query();
  }
  Comando proprio(sql_v2::Q_AlmoxarifadoMaterial);
  Comando estoque(sql_v2::Q_AlmoxarifadoEstoque);
  if (!q) {
    proprio("CODIGO_MATERIAL", material)("CODIGO_EMPRESA", CodigoEmpresa);
    proprio.query().open();
    q = &proprio.query();
    if (q->isEmpty()) {
      estoque("CODIGO_MATERIAL", material)("CODIGO_EMPRESA", CodigoEmpresa);
      estoque.query().open();
      q = &estoque.query();
    }
  }
  editaItem();
  // With no row found, the warehouse and direct application already in the item are kept, and the
  // record is still posted.
  if (!q->isEmpty()) {
    item("CodigoAlmoxarifado").setValue(q->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value());
    item("AplicacaoDireta").setValue(q->fieldByName(QStringLiteral("APLICACAO_DIRETA")).value());
  }
  q->close();
  RxMemoryData.post();
}

// Repeats the material lookup for every row and returns to the starting one. Nothing happens when
// the current row has no material, even if other rows have one.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::atualizaDadosMateriaisItens() {
  if (RxMemoryData.isEmpty() || item("ProdutoPara").asString().isEmpty()) return;
  const data::Bookmark atual = RxMemoryData.bookmark();
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    if (item("ProdutoPara").asString().isEmpty()) {
      ui::MessageBox(nNF + QStringLiteral(" - Material não existe ou está bloqueado!"), QStringLiteral("Material"),
                     ui::MB_ICONINFORMATION);
      continue;
    }
    rxmDataProdutoChange();
    // rxmDataProdutoChange can leave the row in edit, for instance after it clears an unknown
    // code, so the row is posted before the loop moves on.
    if (RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.post();
    if (item("AplicacaoDireta").asInteger() == 1 && !RxMemoryOrdemCompra.isEmpty())
      geraDistribuicaoCustoProduto(item("ProdutoPara").asFloat());
  }
  if (RxMemoryData.bookmarkValid(atual)) RxMemoryData.gotoBookmark(atual);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::AtualizaFatorConversao(const QString& CodigoMaterial, const QString& UnidadeDANFE) {
  const QVariant fator =
      Comando(sql_v2::Q_FatorConversao)("CODIGO_MATERIAL", CodigoMaterial.toDouble())("UNIDADE", UnidadeDANFE).valor();
  // No factor for this material and unit: the row keeps the factor and quantities it had.
  if (!fator.isValid()) return;
  editaItem();
  item("FatorConversao").setValue(fator);
  // Setting the factor runs RxMemoryDataFatorConversaoChange, which posts the row itself, so the
  // state is tested before posting again.
  if (RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.post();
}

// Recalculates both quantities from ProdutoQtde, never from an earlier result, so repeated factor
// changes do not build up. An empty factor leaves them alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataFatorConversaoChange() {
  if (item("FatorConversao").asString().isEmpty()) return;
  editaItem();
  item("QuantidadeCompra").setAsFloat(item("ProdutoQtde").asFloat());
  item("QuantidadeConvertida").setAsFloat(QuantidadeConvertida(item("ProdutoQtde").asFloat(), item("FatorConversao").asFloat()));
  RxMemoryData.post();
}

// Reads one order per memo line and stops at the first direct one. With orders 10, 11 and 12 where
// only 11 is direct, the flag becomes 1 at the second line and 12 is not queried. An empty memo
// leaves it at 0.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaOrdemCompraDireta() {
  ordemCompraDireta = 0;
  for (const QString& linha : Memo_OrdemCompra->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    ordemCompraDireta = Comando(sql_v2::Q_OrdemCompraDireta)("ORDEM", linha.trimmed()).valor().toInt() == 1 ? 1 : 0;
    if (ordemCompraDireta) return;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaCfopPara() {
  const QString cfopPara = item("CfopPara").asString();
  const QString exigido = digitoEntrada(item("CfopDe").asString());
  // Only the first digit is compared. If digitoEntrada asks for "1", then 1102 passes and 2102 is
  // refused with "Dentro do Estado". A code starting with a non-digit counts as 0, and when no
  // digit is required everything passes.
  if (exigido.isEmpty() || QString::number(cfopPara.trimmed().left(1).toInt()) == exigido) return;
  const QString onde = exigido == QLatin1String("1")   ? QStringLiteral("Dentro do Estado")
                       : exigido == QLatin1String("2") ? QStringLiteral("Fora do Estado")
                                                       : QStringLiteral("em Exportação");
  ui::MessageDlg(QStringLiteral("O CFOP informado ") + cfopPara +
                     QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
                                    "utilização %1! Por favor, verifique!")
                         .arg(onde),
                 ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  ui::Abort();
}

// An empty text from AlmoxarifadoNaoPermitido means the pair is allowed. A refusal returns false
// instead of aborting, so the caller decides what to do next.
bool TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::verificaAlmoxarifadoMaterial(double almoxarifado, double material) {
  const QString texto = AlmoxarifadoNaoPermitido(almoxarifado, material);
  if (texto.isEmpty()) return true;
  ui::MessageDlg(texto, ui::TMsgDlgType::mtInformation, ui::TMsgDlgBtn::mbOK);
  return false;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCfopParaValidate() {
  const QVariant fornecedor = Comando(sql_v2::Q_FornecedorPorCgc)("CGC", CNPJEmitente).valor();
  if (!Confere) return;
  defineRegraCfopNFe();
  const QString codigo = item("CfopPara").asString().trimmed();
  if (codigo.isEmpty()) return;
  bool numero = false;
  const double cfop = codigo.toDouble(&numero);
  // The entry digit restricts the lookup only when ExisteRegraNFE is set; otherwise a null is
  // bound. A code that is not a number skips the lookup and goes straight to the refusal.
  const QString digito = ExisteRegraNFE ? digitoEntrada(item("CfopDe").asString()) : QString();
  if (numero && Comando(sql_v2::Q_NaturezaEntrada)("CODIGO", cfop)("DIGITO", digito.isEmpty() ? QVariant() : QVariant(digito))(
                    "FORNECEDOR", fornecedor)("CODIGO_EMPRESA", CodigoEmpresa)
                        .valor()
                        .toInt() > 0)
    return;
  // Gives the more specific message first when the leading digit is wrong; the general one below
  // covers a code with an acceptable digit that the lookup did not find.
  validaCfopPara();
  ui::MessageDlg(QStringLiteral("CFOP Inválido, ou não cadastrado!"), ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  ui::Abort();
}

namespace {

// A typed situation that must be registered: an information box and abort when it is not.
void situacaoRegistrada(const QString& consulta, const QString& codigo, const QString& texto, const QString& titulo) {
  // An empty code passes, so the user can clear the cell. Any value returned by the query counts
  // as registered, whatever that value is.
  if (codigo.isEmpty() || Comando(consulta)("CODIGO", codigo).valor().isValid()) return;
  ui::MessageBox(texto, titulo, ui::MB_ICONINFORMATION);
  ui::Abort();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaValidate() {
  if (Confere)
    situacaoRegistrada(sql_v2::Q_TipoIcms, item("IcmsPara").asString(), nNF + QStringLiteral(" - ICMS inválido."),
                       QStringLiteral("ICMS"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaValidate() {
  if (Confere)
    situacaoRegistrada(sql_v2::Q_TipoIpiEntrada, item("IpiPara").asString(), nNF + QStringLiteral(" - IPI inválido."),
                       QStringLiteral("IPI"));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaValidate() {
  if (Confere)
    situacaoRegistrada(sql_v2::Q_TipoPisCofinsEntrada, item("CofinsPara").asString(),
                       nNF + QStringLiteral(" - PIS/Cofins inválido."), QStringLiteral("PIS/Cofins"));
}

// For an NFe the rate column is locked and the rate itself is left as it is. For other documents
// the lookup must return "1" to open the column: a code that returns "0" passes the validation
// above, but its rate goes to 0 and the column locks.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIpiParaChange() {
  if (!Confere) return;
  if (nfe()) {
    colunaSomenteLeitura(QStringLiteral("AliquotaIPI"), true);
    return;
  }
  const bool tributado =
      Comando(sql_v2::Q_TipoIpiEntrada)("CODIGO", item("IpiPara").asString()).valor().toString() == QLatin1String("1");
  if (!tributado) item("AliquotaIPI").setAsFloat(0);
  colunaSomenteLeitura(QStringLiteral("AliquotaIPI"), !tributado);
}

// Follows the IPI pattern for AliquotaIcms, but runs whatever the value of Confere.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataIcmsParaChange() {
  if (nfe()) {
    colunaSomenteLeitura(QStringLiteral("AliquotaIcms"), true);
    return;
  }
  const bool tributado =
      Comando(sql_v2::Q_TipoIcms)("CODIGO", item("IcmsPara").asString()).valor().toString() == QLatin1String("1");
  if (!tributado) item("AliquotaIcms").setAsFloat(0);
  colunaSomenteLeitura(QStringLiteral("AliquotaIcms"), !tributado);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange() {
  // One code governs both the PIS and the Cofins rates. Starting from false locks both columns for
  // an NFe without zeroing them, since the zeroing happens only inside the branch for other
  // documents.
  bool tributado = false;
  if (!nfe()) {
    tributado = Comando(sql_v2::Q_TipoPisCofins)("CODIGO", item("CofinsPara").asString()).valor().toString() == QLatin1String("1");
    if (!tributado) {
      item("AliquotaCofins").setAsFloat(0);
      item("AliquotaPis").setAsFloat(0);
    }
  }
  colunaSomenteLeitura(QStringLiteral("AliquotaPis"), !tributado);
  colunaSomenteLeitura(QStringLiteral("AliquotaCofins"), !tributado);
}

// Opens the viewer with the ICMS, IPI and PIS/Cofins rule ids stored in the current row; with no
// rows there is nothing to pass, so the click is ignored.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnVisualizaRegrasImpostosClick(ui::TComponent*) {
  if (RxMemoryData.isEmpty()) return;
  ChamaTela(item("id_parametro_imp_ent_ICMS").asFloat(), item("id_parametro_imp_ent_IPI").asFloat(),
            item("id_parametro_imp_ent_PISCOFINS").asFloat());
}

}  // namespace zorda::purchasing::xmlimport
