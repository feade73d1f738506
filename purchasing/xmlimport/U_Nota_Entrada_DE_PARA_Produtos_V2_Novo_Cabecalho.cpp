// Generation 2's header actions: the category lookup, the purchase orders (lookup, clearing, the merge
// with the orders the document names, the cost distribution they give a direct-application item),
// the day's divergence report and the DANFE. The memo holds one order a line as year "/" number, the
// form every matcher of the orders compares with (deliveries, direct orders, distribution).

#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "purchasing/xmlimport/EtapasImportacao.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/RelatorioDivergencias.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Referencias_sql.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <memory>

namespace zorda::purchasing::xmlimport {

namespace {

const QString kCategorias = QStringLiteral(
    "SELECT SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"
    " ORDER BY DESCRICAO");

// A typed number: "." groups thousands, "," is the decimal separator; 0 when it does not convert.
double textoParaValor(QString texto) {
  texto.remove(QLatin1Char('.'));
  texto.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double v = texto.trimmed().toDouble(&ok);
  return ok ? v : 0;
}

bool vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

QString numero(double v) { return QString::number(v, 'f', 0); }

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ligaAcoesCabecalho() {
  b_Pesquisa->OnClick = ui::bindHandler<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick);
  B_OrdemCompra->OnClick =
      ui::bindHandler<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick);
  B_LimpaOC->OnClick = ui::bindHandler<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick);
  btnPreview->OnClick =
      ui::bindHandler<TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo>(this, &TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::btnPreviewClick);
  edt_CategoriaEntrada->OnKeyDown = [this](ui::TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == ui::VK_F3) b_Pesquisa->Click();
  };
}

// ---- the category

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::b_PesquisaClick(ui::TComponent* Sender) {
  if (Sender != b_Pesquisa) return;
  framework::TF_PesquisaGlobal5* pesquisa = framework::F_PesquisaGlobal5.get();
  if (!pesquisa) {
    if (!pesquisa_) pesquisa_ = new framework::TF_PesquisaGlobal5(this);
    pesquisa = pesquisa_;
  }
  const QVariant escolhido = pesquisa->Open(kCategorias, 1, 2, 3, framework::pgWordSearch);
  if (vazio(escolhido)) return;
  edt_CategoriaEntrada->setValue(escolhido.toDouble());
  edt_CategoriaEntradaExit();
}

// ---- purchase orders

QStringList TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ordensListadas() const {
  QStringList ordens;
  for (const QString& linha : Memo_OrdemCompra->toPlainText().split(QLatin1Char('\n')))
    if (!linha.trimmed().isEmpty()) ordens << linha.trimmed();
  return ordens;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_OrdemCompraClick(ui::TComponent*) {
  // The order's year "/" number: the form the memo's every reader compares with.
  const QVariant escolhido =
      PesquisaOrdensCompra(this, CodigoEmpresa, CNPJEmitente, edt_DataVazia ? std::nullopt : std::optional(edt_Data->Date()), 1);
  if (vazio(escolhido)) return;
  QStringList linhas = Memo_OrdemCompra->Lines();
  linhas << escolhido.toString();
  Memo_OrdemCompra->setLines(linhas);
  verificaOrdemCompraDireta();
  atualizaDadosMateriaisItens();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_LimpaOCClick(ui::TComponent*) {
  Memo_OrdemCompra->setLines({});
  verificaOrdemCompraDireta();
}

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::retornaNumeroOrdemCompra(const QString& ordem) {
  const double ano = textoParaValor(ordem.mid(0, 4));
  const double numeroOrdem = textoParaValor(ordem.mid(5));
  const QVariant documento = Comando(sql::Q_NumeroOrdemCompra)("ANO", ano)("NUMERO", numeroOrdem).valor();
  return vazio(documento) ? QString() : documento.toString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::mesclaOrdensCompra() {
  if (!RxMemoryOrdemCompra.isActive() || RxMemoryOrdemCompra.isEmpty()) return;
  framework::LimpaClausulaIn(99);
  framework::LimpaClausulaIn(98);
  for (const QString& linha : Memo_OrdemCompra->Lines())
    if (!linha.trimmed().isEmpty()) framework::InsereClausulaIn(98, linha.trimmed());
  Memo_OrdemCompra->setLines({});
  for (RxMemoryOrdemCompra.first(); !RxMemoryOrdemCompra.eof(); RxMemoryOrdemCompra.next()) {
    const QString ordem = RxMemoryOrdemCompra.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
    // An order the company has: listed as its year "/" number, as the memo's lines are.
    if (retornaNumeroOrdemCompra(ordem).isEmpty()) continue;
    framework::InsereClausulaIn(99, numero(textoParaValor(ordem.mid(0, 4))) + QLatin1Char('/') + numero(textoParaValor(ordem.mid(5))));
  }
  Comando distintas(sql::Q_ClausulaIn9899);
  data::Query& q = distintas.query();
  q.open();
  QStringList linhas;
  for (q.first(); !q.eof(); q.next()) linhas << q.field(0).asString();
  q.close();
  Memo_OrdemCompra->setLines(linhas);
  verificaOrdemCompraDireta();
  atualizaDadosMateriaisItens();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoCustoProduto(double material) {
  const QString codigo = numero(material);
  // The material's lines are looked for among all of them, whichever item the box shows; the box's
  // filter comes back as it was.
  const bool filtrada = RxMDistribuicaoCusto.filtered();
  struct Filtro {
    data::MemTable& t;
    bool antes;
    ~Filtro() { t.setFiltered(antes); }
  } filtro{RxMDistribuicaoCusto, filtrada};
  RxMDistribuicaoCusto.setFiltered(false);
  for (RxMDistribuicaoCusto.first(); !RxMDistribuicaoCusto.eof(); RxMDistribuicaoCusto.next())
    if (RxMDistribuicaoCusto.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().toLongLong() == codigo.toLongLong()) return;
  const QStringList ordens = ordensListadas();
  if (ordens.isEmpty()) return;
  distribuiRateio(sql::Q_RateioOrdemCompra, ordens, material);
}

// The listed orders' cost of the material, shared by account and cost object, as lines of the current
// item row.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::distribuiRateio(const QString& consulta, const QStringList& ordens, double material) {
  // Every order of the list bound as its own value.
  QStringList marcas;
  for (int i = 0; i < ordens.size(); ++i) marcas << QStringLiteral(":ORDEM%1").arg(i);
  Comando rateio(QString(consulta).replace(QStringLiteral("/*ORDENS*/"), marcas.join(QStringLiteral(", "))));
  rateio("CODIGO_MATERIAL", material);
  for (int i = 0; i < ordens.size(); ++i) rateio(qPrintable(QStringLiteral("ORDEM%1").arg(i)), ordens.at(i));
  data::Query& q = rateio.query();
  q.open();
  const auto x = [](double v) { return ora::Exact::fromNumber(v); };
  ora::Exact total;
  for (q.first(); !q.eof(); q.next()) total += x(q.fieldByName(QStringLiteral("VALOR")).asFloat());
  const auto g = [this](const char* n) -> data::Field& { return RxMemoryData.fieldByName(QString::fromLatin1(n)); };
  // An account or cost object the lines' checks refuse stops the distribution: the lines this call
  // made go again, so the item is left as it was, without a part of its distribution.
  std::vector<data::Bookmark> feitas;
  try {
    for (q.first(); !q.eof(); q.next()) {
      const ora::Exact parte = x(q.fieldByName(QStringLiteral("VALOR")).asFloat());
      const auto d = [this](const char* n) -> data::Field& { return RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(n)); };
      RxMDistribuicaoCusto.append();
      d("id_item").setValue(g("id_item").value());
      d("ProdutoPara").setAsString(q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString());
      d("CodigoAlmoxarifado").setValue(g("CodigoAlmoxarifado").value());
      d("CodigoContaContabil").setValue(q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
      d("ContaContabil").setAsString(q.fieldByName(QStringLiteral("DESC_EMPENHO")).asString());
      if (q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat() > 0)
        d("CodigoObjetoCusto").setAsString(q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asString());
      d("ObjetoCusto").setAsString(q.fieldByName(QStringLiteral("DESC_OBJETO_CUSTO")).asString());
      // Each share (the line's part of the amount, over the lines' total) cut once to cents, halves
      // to even, before the parts are added.
      const auto cota = [&](const char* n) {
        return total.isZero() ? ora::Exact() : (parte * x(g(n).asFloat())).dividedBy(total, 2, ora::Rounding::HalfEven);
      };
      d("Valor").setAsFloat(
          (cota("ProdutoValor") - cota("DescontoItem") + cota("DespesasAcessorias") + cota("ValorFrete")).toDouble());
      RxMDistribuicaoCusto.post();
      feitas.push_back(RxMDistribuicaoCusto.bookmark());
    }
  } catch (...) {
    RxMDistribuicaoCusto.cancel();
    for (auto l = feitas.rbegin(); l != feitas.rend(); ++l)
      if (RxMDistribuicaoCusto.bookmarkValid(*l)) {
        RxMDistribuicaoCusto.gotoBookmark(*l);
        RxMDistribuicaoCusto.deleteRecord();
      }
    throw;
  }
  q.close();
}

// Only a distribution nobody started is taken from the orders: then every direct-application row gets
// its own lines (two rows of one material each their share), from the orders' cost allocation when the
// orders are direct ones, else from their purchase requests.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::geraDistribuicaoCustoOrdemCompra() {
  RxMDistribuicaoCusto.setFiltered(false);
  const QStringList ordens = ordensListadas();
  if (!RxMDistribuicaoCusto.isEmpty() || ordens.isEmpty() || RxMemoryData.isEmpty()) return;
  const QString& consulta = ordemCompraDireta ? sql::Q_RateioOrdemCompraDireta : sql::Q_RateioOrdemCompra;
  const data::Bookmark atual = RxMemoryData.bookmark();
  try {
    for (RxMemoryData.first(); !RxMemoryData.eof(); RxMemoryData.next())
      if (RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1)
        distribuiRateio(consulta, ordens, RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat());
  } catch (...) {
    // A refused line stops the saving; the distribution is left empty as it was, so the next saving
    // takes it from the orders again, whole.
    RxMDistribuicaoCusto.emptyTable();
    throw;
  }
  if (RxMemoryData.bookmarkValid(atual)) RxMemoryData.gotoBookmark(atual);
}

// ---- reports

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::B_NovoClick(ui::TComponent*) {
  PreviewDivergenciasImportacao(Q_Divergencia, CodigoEmpresa, logotipo_, logotipoCarregado_);
}

}  // namespace zorda::purchasing::xmlimport
