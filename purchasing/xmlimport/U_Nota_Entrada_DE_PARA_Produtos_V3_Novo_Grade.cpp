// The import form's product grid: the material data a row takes when its material is set (name,
// units, warehouse, direct application, conversion factor and converted quantity) and the checks of
// the entry CFOP against the document's.

#include "framework/DataModule_Library.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/ConsultaImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <cfenv>
#include <cmath>

namespace zorda::purchasing::xmlimport {

namespace {

// An appended row counts as being edited, because both states hold values that still need a post.
bool editando(const data::MemTable& t) {
  return t.state() == data::DataSetState::Edit || t.state() == data::DataSetState::Insert;
}

}  // namespace

// Calling this repeatedly is harmless: a row already in Edit or Insert keeps its state and its
// unposted values, so the handlers below can each ask for an open row without knowing who opened
// it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::editaLinha() {
  if (!editando(RxMemoryData)) RxMemoryData.edit();
}

// Refreshes the current row from its material code. The lookup also takes the document's unit in
// upper case. A blank code leaves the row untouched, and an unknown one clears the material and
// throws, which CarregaDadosMaterial catches for each row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataProdutoParaChange() {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  const QString codigo = campo("ProdutoPara").asString().trimmed();
  if (codigo.isEmpty()) return;
  const double material = codigo.toDouble();
  Consulta dados(sql::Q_DadosMaterial, {{"CODIGO_MATERIAL", material}, {"UNIDADE", campo("UnidadeMedida").asString().toUpper()}});
  if (dados.vazia()) {
    // The row is cleared and posted before the throw, so whoever catches the error finds a row
    // without a material and not one still open for editing.
    editaLinha();
    campo("ProdutoPara").clear();
    campo("DescricaoProdutoPara").clear();
    RxMemoryData.post();
    throw ui::Error(QStringLiteral("Material não existe ou está bloqueado!"));
  }
  editaLinha();
  campo("DescricaoProdutoPara").setAsString(dados["NOME"].asString().left(60));
  campo("UnidadeEstoque").setAsString(dados["CODIGO_UNIDADE_MEDIDA"].asString());
  campo("UnidadeMaterial").setAsString(dados["UNIDADE_MATERIAL"].asString());
  // The factor is looked up first for the material's own unit and, at the end, for the document's
  // unit. A lookup that finds nothing keeps the factor in place, so the document's unit wins when
  // it has a conversion and the material's unit serves otherwise.
  AtualizaFatorConversao(material, campo("UnidadeMaterial").asString());

  // Warehouse and direct application: the material's own, its warehouse taken for the company.
  Consulta almoxarifado(sql::Q_AlmoxarifadoMaterial, {{"CODIGO_MATERIAL", material}, {"CODIGO_EMPRESA", CodigoEmpresa}});
  // The factor update posts the row when it finds a conversion, so the row has to be reopened
  // before the next two fields are set.
  editaLinha();
  // A material without a warehouse for this company gets a null one, which also removes the
  // warehouse of a material chosen earlier on the row.
  campo("CodigoAlmoxarifado").setValue(almoxarifado.vazia() ? QVariant() : almoxarifado.primeira().value());
  campo("AplicacaoDireta").setAsInteger(dados["APLICACAO_DIRETA"].asInteger());
  RxMemoryData.post();
  AtualizaFatorConversao(material, campo("UnidadeMedida").asString());
}

// Stores the factor found for the material and unit and recalculates the quantities. With no
// conversion found, the row keeps its factor and quantities.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaFatorConversao(double CodigoMaterial, const QString& UnidadeDANFE) {
  Consulta fator(sql::Q_FatorConversao, {{"CODIGO_MATERIAL", CodigoMaterial}, {"UNIDADE", UnidadeDANFE.toUpper()}});
  if (fator.vazia()) return;
  const bool estavaEditando = editando(RxMemoryData);
  editaLinha();
  RxMemoryData.fieldByName(QStringLiteral("FatorConversao")).setValue(fator.primeira().value());
  RxMemoryDataFatorConversaoChange();
  // A null factor makes the recalculation return early with the row still open, and this post then
  // closes it.
  if (estavaEditando || editando(RxMemoryData)) RxMemoryData.post();
}

// Copies the document's quantity into the purchase quantity and derives the converted quantity
// from it and the factor. A null factor leaves both as they were. The row is posted here, so a
// caller that goes on editing must reopen it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataFatorConversaoChange() {
  const auto campo = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  if (campo("FatorConversao").isNull()) return;
  editaLinha();
  const double quantidade = campo("ProdutoQtde").asFloat();
  campo("QuantidadeCompra").setAsFloat(quantidade);
  campo("QuantidadeConvertida").setAsFloat(QuantidadeConvertida(quantidade, campo("FatorConversao").asFloat()));
  RxMemoryData.post();
}

// Runs the material lookup again for each row that has a material, then puts the cursor back where
// it was.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosMaterial() {
  if (RxMemoryData.isEmpty() || RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().isEmpty()) return;
  const int atual = RxMemoryData.recNo();
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next()) {
    if (RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().isEmpty()) continue;
    try {
      RxMemoryDataProdutoParaChange();
      // This reads the flag the lookup has just stored, so the order matters. Only
      // direct-application materials are spread over purchase orders, and only when orders are
      // listed.
      if (RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1 && !ordensListadas().isEmpty())
        DistribuiCustoOrdemCompra(RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString());
    } catch (const ui::Error& e) {
      // A material not found: said once, the row loses its material and the walk goes on.
      if (ImportacaoMultiCTe) throw;
      ui::MessageBox(ui::exceptionText(e), QStringLiteral("Material"), ui::MB_ICONINFORMATION);
    }
  }
  // The position is restored only while it still lies within the table's rows.
  if (atual >= 1 && atual <= RxMemoryData.recordCount()) RxMemoryData.setRecNo(atual);
}

// Gives the orders trimmed and in the order of the memo, without blank lines. An order typed twice
// appears twice.
QStringList TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ordensListadas() const {
  QStringList ordens;
  for (const QString& linha : Memo_OrdemCompra->Lines())
    if (!linha.trimmed().isEmpty()) ordens << linha.trimmed();
  return ordens;
}

// Reads the listed orders' values for the material, totals them in a first pass and appends one
// distribution line per query row in a second. The amounts come from the product row the grid
// cursor is on, so callers must position it first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::distribuiOrdens(const QString& material) {
  const QStringList ordens = ordensListadas();
  if (ordens.isEmpty()) return;
  // Every order of the list bound as its own value.
  QStringList marcas;
  // Three orders give ":ORDEM0, :ORDEM1, :ORDEM2", and the binding loop further down uses the same
  // numbering.
  for (int i = 0; i < ordens.size(); ++i) marcas << QStringLiteral(":ORDEM%1").arg(i);
  data::Query q;
  q.setConnection(&framework::DataModule_Library->Database1);
  q.sql().setText(QString(ordemCompraDireta == 1 ? sql::Q_RateioOrdemCompraDireta : sql::Q_RateioOrdemCompra)
                      .replace(QStringLiteral("/*ORDENS*/"), marcas.join(QStringLiteral(", "))));
  q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(material.toDouble());
  for (int i = 0; i < ordens.size(); ++i) q.paramByName(QStringLiteral("ORDEM%1").arg(i)).setAsString(ordens.at(i));
  q.open();
  const auto exato = [](const data::Field& f) { return ora::Exact::fromNumber(f.asFloat()); };
  ora::Exact total;
  for (q.first(); !q.eof(); q.next()) total += exato(q.fieldByName(QStringLiteral("VALOR")));
  const auto g = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  for (q.first(); !q.eof(); q.next()) {
    // The group's share of each amount: its value times the amount over the orders' total, the exact
    // quotient cut once to cents, halves to even; no share when the orders total nothing.
    const ora::Exact valor = exato(q.fieldByName(QStringLiteral("VALOR")));
    // With VALOR 1 out of a total of 2, an amount of 100.25 gives 50.125, which is stored as
    // 50.12.
    const auto parte = [&](const char* n) {
      return total.isZero() ? ora::Exact() : (valor * exato(g(n))).dividedBy(total, 2, ora::Rounding::HalfEven);
    };
    const auto d = [this](const char* n) -> data::Field& { return RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(n)); };
    RxMDistribuicaoCusto.append();
    d("id_item").setValue(g("id_item").value());
    d("CodigoAlmoxarifado").setValue(g("CodigoAlmoxarifado").value());
    d("ProdutoPara").setAsString(q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
    d("CodigoContaContabil").setValue(q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
    d("ContaContabil").setAsString(q.fieldByName(QStringLiteral("DESC_EMPENHO")).asString());
    if (q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat() > 0)
      d("CodigoObjetoCusto").setAsString(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString());
    d("ObjetoCusto").setAsString(q.fieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).asString());
    // Each share is cut to cents before the sum, so the line is a sum of rounded parts. The
    // discount is the only part subtracted.
    d("Valor").setAsFloat((parte("ProdutoValor") - parte("DescontoItem") + parte("DespesasAcessorias") + parte("ValorFrete") +
                           parte("ValorIPI") + parte("VALOR_ICMS_ST_RETIDO"))
                              .toDouble());
    RxMDistribuicaoCusto.post();
  }
  q.close();
}

// A material that already has a distribution line is left alone, so loading the grid data again
// does not distribute it twice.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DistribuiCustoOrdemCompra(const QString& material) {
  for (RxMDistribuicaoCusto.first(); !RxMDistribuicaoCusto.eof(); RxMDistribuicaoCusto.next())
    if (RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).asString() == material) return;
  distribuiOrdens(material);
}

// Fills the distribution only when it is wholly empty, so lines entered or generated earlier are
// kept. Emptiness is tested once before the walk, and each direct-application row then adds its
// own lines.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoOrdemCompra() {
  if (!RxMDistribuicaoCusto.isEmpty() || ordensListadas().isEmpty()) return;
  for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next())
    if (RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1)
      distribuiOrdens(RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString());
}

// The unit is compared in upper case, so "kg" is looked up as "KG". A zero in the query's first
// field refuses it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeMedida(const QString& unidade_medida) {
  Consulta existe(sql::Q_UnidadeMedida, {{"UNIDADE", unidade_medida.toUpper()}});
  if (existe.primeira().asInteger() == 0)
    throw ui::Error(QStringLiteral("Unidade de Medida informada não existe! Por Favor verifique!"));
}

// The exception table is read only when the parameter is 1. With another value there is no
// exception and no query is run.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExcecaoUfCfop() {
  if (vPermiteTrasporteInterestadual != 1) return false;
  Consulta excecao(sql::Q_ExcecaoUfCfop, {{"UF", UfDestinatario}, {"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada}});
  return excecao.primeira().asInteger() > 0;
}

// Works out the first digit the entry CFOP must have and throws when it differs. For an NFe, 5
// asks for 1, 6 for 2 and 7 for 3, so 5102 accepts 1102 and refuses 2102.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::VerificaExcecaoCFOP() {
  const QString de = RxMemoryData.fieldByName(QStringLiteral("CfopDe")).asString().trimmed();
  const QString para = RxMemoryData.fieldByName(QStringLiteral("CfopPara")).asString().trimmed();
  QChar exigido;
  if (TipoDocumentoXML() == QLatin1String("NFe")) {
    const QChar d = de.isEmpty() ? QChar() : de.front();
    if (d == QLatin1Char('5')) exigido = QLatin1Char('1');
    else if (d == QLatin1Char('6')) exigido = QLatin1Char('2');
    else if (d == QLatin1Char('7')) exigido = QLatin1Char('3');
  } else if (!ExcecaoUfCfop()) {
    // Other documents carry no CFOP to translate here, so the states decide: equal states ask for
    // 1, different ones for 2.
    exigido = UF == UfDestinatario ? QLatin1Char('1') : QLatin1Char('2');
  }
  // The digit stays null when an exception applies or the document's CFOP starts with something
  // else, and then nothing is checked.
  if (exigido.isNull() || para.startsWith(exigido)) return;
  const char* uso = exigido == QLatin1Char('1')   ? "Dentro do Estado"
                    : exigido == QLatin1Char('2') ? "Fora do Estado"
                                                  : "em Exportação";
  throw ui::Error(QStringLiteral(" - O CFOP informado ") + para +
                  QStringLiteral(" está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para utilização ") +
                  QString::fromUtf8(uso) + QStringLiteral("! Por favor, verifique!"));
}

}  // namespace zorda::purchasing::xmlimport
