// Generation 2's item grid as the user corrects it: the buttons of the "PARA" cells and F3 (material
// with its direct application and the orders' distribution, CFOP, ICMS, IPI, PIS/COFINS, warehouse,
// unit) through the code lookups, whose lists share generation 3's statements.

#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "framework/DataModule_Library.h"
#include "platform/ui/keys.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

namespace zorda::purchasing::xmlimport {

namespace {

// Writes a code in plain digits with no decimals or exponent, since the result is put into SQL
// text: 1234567 gives "1234567", where the default number format would give "1.23457e+06".
QString numero(double v) { return QString::number(v, 'f', 0); }

// Direct application of a material requested (type 2) in the purchase process of a listed order of
// the supplier.
const QString Q_SolicitacaoDireta = QStringLiteral(
    "SELECT COUNT(*) FROM ZORDA_MAT.ORDEM_COMPRA O\n"
    "  JOIN ZORDA_MAT.ITEM_COMPRA IC ON IC.ID_ORDEM_COMPRA = O.ID_ORDEM_COMPRA\n"
    "  JOIN ZORDA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = IC.ID_ITEM_COMPRA\n"
    " WHERE S.TIPO = 2 AND IC.CODIGO_MATERIAL = :CODIGO_MATERIAL AND O.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND O.ANO || '/' || O.NUMERO IN (/*ORDENS*/)");

}  // namespace

// Clicks and F3 both end in botaoDaColuna, which goes by the column's field name, so the order of
// the grid's columns does not matter.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ligaEdicaoGrade() {
  cxGrid1DBBandedTableView1->OnCellButtonClick = [this](ui::TComponent*, int coluna) {
    const ui::TColumn* c = cxGrid1DBBandedTableView1->column(coluna);
    if (c) botaoDaColuna(c->FieldName);
  };
  cxGrid1DBBandedTableView1->OnCellKeyDown = [this](ui::TComponent*, int coluna, int& key) {
    // F3 works only for an NF-e with the automatic rules not in force; otherwise the key is left
    // as it came. A click has no such test here: the tax cells refuse it themselves in
    // botaoImposto.
    if (key != ui::VK_F3 || U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML() != QLatin1String("NFe") ||
        vImpostoEntradaAutomatico)
      return;
    const ui::TColumn* c = cxGrid1DBBandedTableView1->column(coluna);
    // On a column without a button F3 keeps its value; it is set to 0 only when a lookup is going
    // to run.
    if (!c || !c->CellButton) return;
    key = 0;
    botaoDaColuna(c->FieldName);
  };
}

// Sends a cell's button to its lookup. With no item row there is nothing to write to, so it
// returns first; a field name not listed here does nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::botaoDaColuna(const QString& campo) {
  if (RxMemoryData.isEmpty()) return;
  if (campo == QLatin1String("ProdutoPara")) {
    cxGrid1DBBandedTableView1Column2PropertiesButtonClick(cxGrid1DBBandedTableView1);
    return;
  }
  if (campo == QLatin1String("CodigoAlmoxarifado")) {
    cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(cxGrid1DBBandedTableView1);
    return;
  }
  if (campo == QLatin1String("UnidadeMaterial")) {
    const QString unidade = pesquisaCodigo(7);
    if (unidade.isEmpty()) return;
    editaItem();
    RxMemoryData.fieldByName(campo).setAsString(unidade);
    // The factor follows the unit chosen, as far as the material converts into it.
    const QString material = RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString();
    // Without a material there is no conversion to look for, and the unit alone changes.
    if (!material.isEmpty()) AtualizaFatorConversao(material, unidade);
    // Posts only if the row is not already back in Browse after the factor update.
    if (RxMemoryData.state() != data::DataSetState::Browse) RxMemoryData.post();
    return;
  }
  // The numbers are the list kinds of listaDaGrade: a click on "IpiPara", for example, opens list
  // 3 and writes the chosen code back to "IpiPara".
  const struct {
    const char* campo;
    int tipo;
  } impostos[] = {{"CfopPara", 1}, {"IcmsPara", 2}, {"IpiPara", 3}, {"CofinsPara", 4}};
  for (const auto& i : impostos)
    if (campo == QLatin1String(i.campo)) botaoImposto(i.tipo, i.campo);
}

// The rules are tested before the lookup opens, so the user never picks a code that would be
// refused. An empty choice leaves the row unchanged and unposted.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::botaoImposto(int tipo, const char* campo) {
  // The rules decide the codes while they are in force.
  if (vImpostoEntradaAutomatico) ui::Abort();
  const QString codigo = pesquisaCodigo(tipo);
  if (codigo.isEmpty()) return;
  editaItem();
  RxMemoryData.fieldByName(QString::fromLatin1(campo)).setAsString(codigo);
  RxMemoryData.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column8PropertiesButtonClick(ui::TComponent*) {
  botaoImposto(1, "CfopPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column10PropertiesButtonClick(ui::TComponent*) {
  botaoImposto(2, "IcmsPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column12PropertiesButtonClick(ui::TComponent*) {
  botaoImposto(3, "IpiPara");
}
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column14PropertiesButtonClick(ui::TComponent*) {
  botaoImposto(4, "CofinsPara");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1CodigoAlmoxarifadoPropertiesButtonClick(ui::TComponent*) {
  const QString almoxarifado = pesquisaCodigo(5);
  if (almoxarifado.isEmpty()) return;
  // Written without posting: the row is posted later.
  editaItem();
  RxMemoryData.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setAsString(almoxarifado);
}

// The material goes in first, then its direct application is worked out and posted, and only then
// is the distribution made, because distribuiRateio copies id_item, warehouse and amounts from the
// current item row.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid1DBBandedTableView1Column2PropertiesButtonClick(ui::TComponent*) {
  const QString material = pesquisaCodigo(0);
  if (material.isEmpty()) return;
  editaItem();
  RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).setAsString(material);
  // Called again because AplicacaoDireta is still to be written, and the reaction to the new
  // material may have touched the row.
  editaItem();
  const QVariant direta = Comando(QStringLiteral("SELECT NVL(APLICACAO_DIRETA, 0) FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO"))(
                              "CODIGO", material.toDouble())
                              .valor();
  int aplicacaoDireta = direta.toInt();
  const QStringList ordens = ordensListadas();
  // The orders are asked only when the registry says 0, so they can turn direct application on but
  // never off. The test for listed orders also keeps the IN list from being empty.
  if (aplicacaoDireta == 0 && !RxMemoryOrdemCompra.isEmpty() && !ordens.isEmpty()) {
    QStringList marcas;
    // One marker per order, each bound to its own value below: two orders give "IN (:ORDEM0,
    // :ORDEM1)".
    for (int i = 0; i < ordens.size(); ++i) marcas << QStringLiteral(":ORDEM%1").arg(i);
    Comando solicitada(QString(Q_SolicitacaoDireta).replace(QStringLiteral("/*ORDENS*/"), marcas.join(QStringLiteral(", "))));
    solicitada("CODIGO_MATERIAL", material.toDouble())("CODIGO_FORNECEDOR", codFornec);
    for (int i = 0; i < ordens.size(); ++i) solicitada(qPrintable(QStringLiteral("ORDEM%1").arg(i)), ordens.at(i));
    if (solicitada.valor().toInt() > 0) aplicacaoDireta = 1;
  }
  RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).setAsInteger(aplicacaoDireta);
  RxMemoryData.post();
  if (aplicacaoDireta == 1) {
    // An order table that already has rows is left alone; an empty one takes the memo's orders,
    // one row each.
    if (RxMemoryOrdemCompra.isEmpty())
      for (const QString& ordem : ordens) {
        RxMemoryOrdemCompra.append();
        RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setAsString(ordem);
        RxMemoryOrdemCompra.post();
      }
    // Adds nothing if the material already has distribution lines, so choosing the same material
    // again does not double its cost.
    geraDistribuicaoCustoProduto(material.toDouble());
  }
  // Runs for both values of direct application, so the distribution box matches the row just
  // changed.
  RxMemoryDataAfterScroll();
}

// The grid's lists: kinds 0 to 5 and 7 here, 6, 8 and 9 with the titles and the distribution.
QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::listaDaGrade(int tipo) {
  // The current row's material narrows lists 5 and 7; it is 0 while the item table is closed.
  const double material = RxMemoryData.isActive() ? RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat() : 0;
  switch (tipo) {
    case 0: return ListaMateriaisImportacao(ordensListadas());
    case 1: {
      // Has to come before the two members below are read, as it sets the CFOP rule for the
      // current row. When a rule exists its SQL is the whole list and the states are not compared.
      defineRegraCfopNFe();
      if (ExisteRegraNFE) return SQLRegraCFOPNFE;
      const QVariant ufFornecedor = Comando(sql::Q_UfFornecedor)("CGC", CNPJEmitente).valor();
      const QVariant ufEmpresa =
          Comando(QStringLiteral("SELECT UF FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"))("CODIGO_EMPRESA", CodigoEmpresa).valor();
      // Equal states select 'DE', different ones 'FE': "SP" and "SP" give 'DE', "SP" and "MG" give
      // 'FE'. A supplier state that comes back invalid counts as different.
      const bool mesmoEstado = ufFornecedor.isValid() && ufFornecedor.toString() == ufEmpresa.toString();
      return QString(sql::L_CfopEntrada)
          .replace(QStringLiteral("/*TIPO*/"), mesmoEstado ? QStringLiteral("AND TIPO_NATUREZA = 'DE'") : QStringLiteral("AND TIPO_NATUREZA = 'FE'"));
    }
    case 2: return sql::L_SituacaoIcms;
    case 3: return sql::L_SituacaoIpi;
    case 4: return sql::L_SituacaoPisCofins;
    // The company fills the first placeholder and the material the second; swapping them would
    // still run but list the wrong warehouses.
    case 5: return sql::L_Almoxarifado.arg(numero(CodigoEmpresa), numero(material));
    case 7: return sql::L_Unidade.arg(numero(material));
    default: return {};
  }
}

}  // namespace zorda::purchasing::xmlimport
