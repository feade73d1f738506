// The item editor's "Patrimônio": the fixed assets of ZORDA_FIS.BEM an item of an asset-controlled
// category creates (operation "A" acquisition, "T" transfer) or is tied to ("R"), their serial
// numbers and plates, where the units go by cost object, depreciation, the aggregate asset and the
// ICMS credit on fixed assets (CIAP) split into monthly instalments. The assets and the instalments
// are made by the item packages; the satellite rows are written as soon as they are posted.
//
// When the item row is saved from here (GravaItemPatrimonio) the header's item checks do not run:
// only its BeforePostItemEntrada. The header's item save runs validaSomaParcelaCIAPBem and then
// GerarBem (a row being inserted) or atualizaDadosBemPatrimonio (a row being changed).
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// Grey marks an edit the user can't type in; habilitaEdit pairs it with the disabled state and
// MostraPatrimonio with the read-only description.
const QString kMenuPatrimonio = QStringLiteral("background-color: #f0f0f0");

// The credit over the number of instalments as the instalment value edit shows it: the quotient of
// the two decimals cut once to the edit's three places, halves up (4.35 in 12 is 0.3625, shown
// 0.363; its binary quotient lies below the half).
QString valorDaParcela(double credito, double parcelas) {
  // fromNumber takes each double as the decimal it stands for, so the rounding decision falls on
  // 0.3625 itself and not on the nearby binary value. parcelas must not be zero: the callers test
  // the count before they come here.
  const ora::Exact valor =
      ora::Exact::fromNumber(credito).dividedBy(ora::Exact::fromNumber(parcelas), 3, ora::Rounding::HalfUp);
  return zorda::data::formatDecimal(valor, QStringLiteral("0.000"), QLatin1Char('.'), QChar());
}
// The useful life in years of an annual rate: 100 over the rate's decimal, as the NUMBER nearest to it.
double vidaUtil(double taxa) {
  // A rate of 20 gives 5 years; a rate of 3 gives 33.333333333333333333, cut at 18 places and then
  // held as the nearest double. The rate must not be zero, which both DBEdit22Exit and
  // DBEdit31Exit test first.
  return ora::Exact::fromInteger(100).dividedBy(ora::Exact::fromNumber(taxa), 18, ora::Rounding::HalfEven).toDouble();
}
// White is the counterpart of the grey above, for an edit that takes typing.
const QString kBrancoPatrimonio = QStringLiteral("background-color: white");

// ROWNUM is taken outside the ordered subquery, so SEQ runs 1, 2, 3 in the order of the ids; next
// to the ORDER BY it would be given out before the sort. The outer join keeps a unit listed while
// it has no asset tied to it yet.
constexpr const char* kSeriePlaca = R"(SELECT /*PRG #1757*/ ROWNUM SEQ, X.* FROM (
  SELECT IB.ID_ITEM_ENTRADA_BEM, B.CODIGO_BEM, IB.SEQUENCIAL_ITEM_ENTRADA, IB.ID_BEM, IB.NUMERO_SERIE, IB.NUMERO_PLACA_REGISTRO
  FROM ZORDA_MAT.ITEM_ENTRADA_BEM IB LEFT JOIN ZORDA_FIS.BEM B ON B.ID_BEM = IB.ID_BEM
  WHERE IB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY IB.ID_ITEM_ENTRADA_BEM) X)";
constexpr const char* kInsereSeriePlaca = R"(INSERT INTO ZORDA_MAT.ITEM_ENTRADA_BEM (ID_ITEM_ENTRADA_BEM, SEQUENCIAL_ITEM_ENTRADA, ID_BEM,
  NUMERO_SERIE, NUMERO_PLACA_REGISTRO)
VALUES (:ID_ITEM_ENTRADA_BEM, :SEQUENCIAL_ITEM_ENTRADA, :ID_BEM, :NUMERO_SERIE, :NUMERO_PLACA_REGISTRO))";
// ID_BEM is left out on purpose of this statement's reach: typing a serial number or a plate can't
// move a unit to another asset. The row is found by the key it had when it was read.
constexpr const char* kAlteraSeriePlaca = R"(UPDATE ZORDA_MAT.ITEM_ENTRADA_BEM SET SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA,
  NUMERO_SERIE = :NUMERO_SERIE, NUMERO_PLACA_REGISTRO = :NUMERO_PLACA_REGISTRO
WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM)";
constexpr const char* kApagaSeriePlaca = "DELETE FROM ZORDA_MAT.ITEM_ENTRADA_BEM WHERE ID_ITEM_ENTRADA_BEM = :OLD_ID_ITEM_ENTRADA_BEM";

// The id order is also the order in which DistribuiBensObjetoCusto hands out the assets, so
// changing it changes which asset goes where. DESCRICAO comes from the joined table and is for
// display; the insert and the update below don't write it.
constexpr const char* kLocalizacao = R"(SELECT /*PRG #1757*/ L.ID_LOCALIZACAO_BEM, L.SEQUENCIAL_ITEM_ENTRADA, L.CODIGO_OBJETO_CUSTO, O.DESCRICAO,
  L.QUANTIDADE
FROM ZORDA_FIS.LOCALIZACAO_BEM L LEFT JOIN ZORDA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = L.CODIGO_OBJETO_CUSTO
WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
ORDER BY L.ID_LOCALIZACAO_BEM)";
constexpr const char* kInsereLocalizacao = R"(INSERT INTO ZORDA_FIS.LOCALIZACAO_BEM (ID_LOCALIZACAO_BEM, SEQUENCIAL_ITEM_ENTRADA, CODIGO_OBJETO_CUSTO,
  QUANTIDADE) VALUES (:ID_LOCALIZACAO_BEM, :SEQUENCIAL_ITEM_ENTRADA, :CODIGO_OBJETO_CUSTO, :QUANTIDADE))";
// The item key stays out of the update: a location belongs to the item it was inserted for.
constexpr const char* kAlteraLocalizacao = R"(UPDATE ZORDA_FIS.LOCALIZACAO_BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, QUANTIDADE = :QUANTIDADE
WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM)";
constexpr const char* kApagaLocalizacao = "DELETE FROM ZORDA_FIS.LOCALIZACAO_BEM WHERE ID_LOCALIZACAO_BEM = :OLD_ID_LOCALIZACAO_BEM";

// The year and month of each instalment: the acquisition date plus (row number - 1) months.
constexpr const char* kCiapBem = R"(SELECT /*PRG #1757*/ X.ID_ITEM_ENTRADA_BEM_CIAP, X.SEQUENCIAL_ITEM_ENTRADA, X.NUMERO_PARCELA, X.VALOR,
  TO_CHAR(ADD_MONTHS(:DATA_ENTRADA, ROWNUM - 1), 'YYYY') ANO, TO_CHAR(ADD_MONTHS(:DATA_ENTRADA, ROWNUM - 1), 'MM') MES,
  (SELECT SUM(T.VALOR) FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP T WHERE T.SEQUENCIAL_ITEM_ENTRADA = X.SEQUENCIAL_ITEM_ENTRADA) TOTAL_PARCELAS
FROM (SELECT C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP C
       WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY C.NUMERO_PARCELA) X)";
// Just the value of an instalment can be changed from the grid. Their number and count come from
// GERAR_PARCELA_ITEM_ENTRADA, and year and month are worked out by the query above, so there is
// nothing else to store.
constexpr const char* kAlteraCiap =
    "UPDATE ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP SET VALOR = :VALOR WHERE ID_ITEM_ENTRADA_BEM_CIAP = :OLD_ID_ITEM_ENTRADA_BEM_CIAP";

// Read by asset code for two callers: DBEdit29Exit copies the row into the item, DBEdit35Exit
// takes the id and the description of the aggregate. The outer joins matter, since an asset
// without brand, model, cost object or place must still be found. The DESC_ and CODIGO_ aliases
// match the item's column names, which DBEdit29Exit relies on.
constexpr const char* kBem = R"(SELECT /*PRG #1757*/ B.ID_BEM, B.CODIGO_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM,
  B.ID_MODELO_BEM, B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO, B.VALOR_DEPRECIACAO_ACUMULADA,
  B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, MB.CODIGO_MARCA_BEM, MB.DESCRICAO DESC_MARCA_BEM,
  MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM, OC.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL
FROM ZORDA_FIS.BEM B
  LEFT JOIN ZORDA_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA
  LEFT JOIN ZORDA_FIS.MARCA_BEM MB ON MB.ID_MARCA_BEM = B.ID_MARCA_BEM
  LEFT JOIN ZORDA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM
  LEFT JOIN ZORDA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO
  LEFT JOIN ZORDA_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL
WHERE B.CODIGO_BEM = :CODIGO_BEM)";
// The order by id makes the hand-out in DistribuiBensObjetoCusto repeatable: the same locations
// give the same assets on each run.
constexpr const char* kBens =
    "SELECT /*PRG #1757*/ ID_BEM FROM ZORDA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY ID_BEM";

// Asset codes are numbers typed as text; other codes are no asset numbers.
constexpr const char* kProximoCodigoBem = R"(SELECT /*PRG #1757*/ NVL(MAX(TO_NUMBER(CODIGO_BEM)), 0) + 1 FROM ZORDA_FIS.BEM
WHERE REGEXP_LIKE(CODIGO_BEM, '^[0-9]+$'))";

// Each column is set from the bound value, nulls included, so a field emptied on the item is
// emptied on the asset too. The row is chosen by ID_BEM alone, which atualizaDadosBemPatrimonio
// looks up through RetornaIdBem.
constexpr const char* kAtualizaBem = R"(UPDATE /*PRG #1757*/ ZORDA_FIS.BEM SET DESCRICAO = :DESCRICAO, COMPLEMENTO = :COMPLEMENTO,
  ID_CATEGORIA = :ID_CATEGORIA, ID_MARCA_BEM = :ID_MARCA_BEM, ID_MODELO_BEM = :ID_MODELO_BEM, VALOR_AQUISICAO = :VALOR_AQUISICAO,
  VALOR_BASE_DEPRECIACAO = :VALOR_BASE_DEPRECIACAO, VALOR_DEPRECIACAO_ACUMULADA = :VALOR_DEPRECIACAO_ACUMULADA, VIDA_UTIL = :VIDA_UTIL,
  TAXA_DEPRECIACAO = :TAXA_DEPRECIACAO, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, ID_LOCAL = :ID_LOCAL, RESPONSAVEL = :RESPONSAVEL,
  OBSERVACAO_LOCAL = :OBSERVACAO_LOCAL, VALOR_BASE_CIAP = :VALOR_BASE_CIAP, CREDITA_PIS = :CREDITA_PIS, ALIQUOTA_PIS = :ALIQUOTA_PIS,
  CREDITA_COFINS = :CREDITA_COFINS, ALIQUOTA_COFINS = :ALIQUOTA_COFINS, NUMERO_PARCELA_CIAP = :NUMERO_PARCELA_CIAP,
  VALOR_ORIGINAL_CIAP = :VALOR_ORIGINAL_CIAP
WHERE ID_BEM = :ID_BEM)";

// Parameters are bound by name in GerarBem, and two of them don't carry what their names suggest:
// :VALOR_TOTAL gets the unit price of the item, and :CODIGO_BEM_INICIAL gets codBemNew, which may
// differ from the typed code.
constexpr const char* kIncluirBem = R"(BEGIN /*PRG #1757*/
  ZORDA_MAT.PKG_ITEM_ENTRADA.INCLUIR_BEM(:SEQUENCIAL_NOTA_ENTRADA, :QUANTIDADE, :SEQUENCIAL_ITEM_ENTRADA, :DESCRICAO_BEM, :COMPLEMENTO_BEM,
    :ID_CATEGORIA_BEM, :ID_MARCA_BEM, :ID_MODELO_BEM, :VALOR_TOTAL, :VALOR_BASE_DEPRECIACAO_BEM, :VIDA_UTIL_BEM, :TAXA_DEPRECIACAO_BEM,
    :VALOR_DEPRECIACAO_ACUMULADA, :CODIGO_OBJETO_CUSTO_BEM, :ID_LOCAL_BEM, :RESPONSAVEL_BEM, :ID_BEM, :OBSERVACAO_LOCAL_BEM,
    :CODIGO_BEM_INICIAL, :VALOR_BASE_CIAP, :CREDITA_PIS, :ALIQUOTA_PIS, :CREDITA_COFINS, :ALIQUOTA_COFINS, :ID_AGREGADO,
    :NUMERO_PARCELA_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM);
END;)";

// Turns a null into 0 so that counts, sums and ids read from the database can be compared as plain
// numbers. Where null and 0 must stay apart, use the field's value instead.
double nulo0(const Field& f) { return f.isNull() ? 0.0 : f.asFloat(); }

// Fifteen significant digits keep a whole code free of an exponent: 1234567 becomes "1234567",
// where the six digits Qt uses by default would give "1.23457e+06". Whole numbers get no decimal
// point, so the text can be matched against CODIGO_BEM.
QString numeroTexto(double v) { return QString::number(v, 'g', 15); }

// The item's company: a row just added carries none of its own yet, the invoice's is the same.
double empresaDoItem(const Field& item, const Field& nota) {
  const double e = nulo0(item);
  // A company of 0 counts as none, just as a null does.
  return e != 0 ? e : nulo0(nota);
}

// State and colour are set together so that a locked edit can't be left white or an open one grey.
void habilitaEdit(QWidget* e, bool sim) {
  e->setEnabled(sim);
  e->setStyleSheet(sim ? kBrancoPatrimonio : kMenuPatrimonio);
}

}  // namespace

// The gate for whatever creates assets or instalments: GerarBem, bGerarParcelasClick and
// validaSomaParcelaCIAPBem do nothing when it is false. "R" ties the item to an asset that exists
// already, and an empty operation, as MostraPatrimonio leaves it with asset control off, is false
// as well.
bool TF_Nota_Entrada_Detalhe_Item_Novo::patrimonioAT() const {
  return vOperacaoControlePatrimonial == QLatin1String("A") || vOperacaoControlePatrimonial == QLatin1String("T");
}

// Builds the sheet once, then connects the queries and then the handlers, in that order because
// the lambdas and f3 use the controls made above them. The other methods here go through these
// pointers without testing them, so this has to run before any of them, and cabecalho_ must be set
// since its connection is borrowed.
void TF_Nota_Entrada_Detalhe_Item_Novo::criaPatrimonio() {
  // The data-aware controls made through the helpers below share the item's data source, so what
  // is typed lands in the item row and is written when that row is saved. The three grids have
  // data sources of their own.
  zorda::data::DataSource* ds = &DS_Item_Entrada;
  const auto edit = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  const auto texto = [this, ds](QWidget* pai, const char* nome, const char* campo) {
    auto* t = new TDBText(this, pai, QLatin1String(nome));
    t->setDataSource(ds);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  // Captions are named "lbl" plus the name of their control. On the CIAP panel this is more than a
  // habit, as cbGerarCIAPClick finds a caption by that name.
  const auto rotulo = [this](QWidget* pai, const char* nome, const char* caption) {
    return new TLabel(this, pai, QLatin1String(nome), QString::fromUtf8(caption));
  };
  const auto botao = [this](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };

  auto* raiz = new QVBoxLayout(TabSheet1);
  auto* topo = new QHBoxLayout;
  raiz->addLayout(topo);
  // Two panels compete for this place: this one takes the first code for assets to be created
  // (CODIGO_BEM_INICIAL), the next one the code of an existing asset (CODIGO_BEM).
  // MostraPatrimonio shows the one that fits the operation.
  pnlBemInicial = new TPanel(this, TabSheet1, QStringLiteral("pnlBemInicial"));
  {
    auto* g = new QGridLayout(pnlBemInicial);
    g->addWidget(rotulo(pnlBemInicial, "lblDBEdit34", "Código do Bem"), 0, 0);
    DBEdit34 = edit(pnlBemInicial, "DBEdit34", "CODIGO_BEM_INICIAL");
    g->addWidget(DBEdit34, 1, 0);
  }
  topo->addWidget(pnlBemInicial);
  pnlBemExistente = new TPanel(this, TabSheet1, QStringLiteral("pnlBemExistente"));
  {
    auto* g = new QGridLayout(pnlBemExistente);
    g->addWidget(rotulo(pnlBemExistente, "lblDBEdit29", "Código do Bem"), 0, 0);
    DBEdit29 = edit(pnlBemExistente, "DBEdit29", "CODIGO_BEM");
    g->addWidget(DBEdit29, 1, 0);
    SpeedButton8 = botao(pnlBemExistente, "SpeedButton8");
    g->addWidget(SpeedButton8, 1, 1);
  }
  topo->addWidget(pnlBemExistente);
  {
    auto* p = new TPanel(this, TabSheet1, QStringLiteral("pnlDescricaoBem"));
    auto* g = new QGridLayout(p);
    g->addWidget(rotulo(p, "lblDBEdit21", "Descrição"), 0, 0);
    DBEdit21 = edit(p, "DBEdit21", "DESCRICAO_BEM");
    g->addWidget(DBEdit21, 1, 0);
    topo->addWidget(p, 1);
  }
  pnlCategoriaMarcaModelo = new TPanel(this, TabSheet1, QStringLiteral("pnlCategoriaMarcaModelo"));
  {
    auto* g = new QGridLayout(pnlCategoriaMarcaModelo);
    g->addWidget(rotulo(pnlCategoriaMarcaModelo, "lblDBEdit22", "Categoria do Bem"), 0, 0);
    // The category is typed by its id, unlike brand and model, whose typed codes are turned into
    // ids when their edits are left.
    DBEdit22 = edit(pnlCategoriaMarcaModelo, "DBEdit22", "ID_CATEGORIA_BEM");
    SpeedButton3 = botao(pnlCategoriaMarcaModelo, "SpeedButton3");
    DBText7 = texto(pnlCategoriaMarcaModelo, "DBText7", "DESC_CATEGORIA");
    g->addWidget(DBEdit22, 1, 0);
    g->addWidget(SpeedButton3, 1, 1);
    g->addWidget(DBText7, 1, 2);
    g->addWidget(rotulo(pnlCategoriaMarcaModelo, "lblDBEdit25", "Marca"), 0, 3);
    DBEdit25 = edit(pnlCategoriaMarcaModelo, "DBEdit25", "CODIGO_MARCA_BEM");
    B_Marca = botao(pnlCategoriaMarcaModelo, "B_Marca");
    DBText10 = texto(pnlCategoriaMarcaModelo, "DBText10", "DESC_MARCA_BEM");
    g->addWidget(DBEdit25, 1, 3);
    g->addWidget(B_Marca, 1, 4);
    g->addWidget(DBText10, 1, 5);
    g->addWidget(rotulo(pnlCategoriaMarcaModelo, "lblDBEdit24", "Modelo"), 0, 6);
    DBEdit24 = edit(pnlCategoriaMarcaModelo, "DBEdit24", "CODIGO_MODELO_BEM");
    SpeedButton4 = botao(pnlCategoriaMarcaModelo, "SpeedButton4");
    DBText9 = texto(pnlCategoriaMarcaModelo, "DBText9", "DESC_MODELO_BEM");
    g->addWidget(DBEdit24, 1, 6);
    g->addWidget(SpeedButton4, 1, 7);
    g->addWidget(DBText9, 1, 8);
  }
  raiz->addWidget(pnlCategoriaMarcaModelo);
  pnlValorBaseDepreciacao = new TPanel(this, TabSheet1, QStringLiteral("pnlValorBaseDepreciacao"));
  {
    auto* g = new QHBoxLayout(pnlValorBaseDepreciacao);
    g->addWidget(rotulo(pnlValorBaseDepreciacao, "lblDBText19", "Valor Base"));
    // Shows the same field that DBEdit30 edits on the depreciation sheet, so a base worked out by
    // Base_Depreciacao_Bem can be seen without opening that sheet.
    DBText19 = texto(pnlValorBaseDepreciacao, "DBText19", "VALOR_BASE_DEPRECIACAO_BEM");
    g->addWidget(DBText19);
    g->addStretch(1);
  }
  raiz->addWidget(pnlValorBaseDepreciacao);

  // The six sheets are all created here and then shown or hidden by setPageVisible: in
  // MostraPatrimonio according to the operation, and in DBEdit22Exit according to the category.
  pcPatrimonio = new TPageControl(this, TabSheet1, QStringLiteral("pcPatrimonio"));
  raiz->addWidget(pcPatrimonio, 1);
  tsSeriePlaca = new TTabSheet(this, pcPatrimonio, QStringLiteral("tsSeriePlaca"), QStringLiteral("Série e Placa (Registro)"));
  tsCiap = new TTabSheet(this, pcPatrimonio, QStringLiteral("tsCiap"), QStringLiteral("CIAP"));
  tsLocalizacao = new TTabSheet(this, pcPatrimonio, QStringLiteral("tsLocalizacao"), QStringLiteral("Localização"));
  tsComplemento = new TTabSheet(this, pcPatrimonio, QStringLiteral("tsComplemento"), QStringLiteral("Complemento"));
  tsDepreciacao = new TTabSheet(this, pcPatrimonio, QStringLiteral("tsDepreciacao"), QStringLiteral("Depreciação"));
  tsAgregado = new TTabSheet(this, pcPatrimonio, QStringLiteral("tsAgregado"), QStringLiteral("Agregado"));

  // Serial numbers and plates: only the two numbers are typed.
  {
    auto* l = new QVBoxLayout(tsSeriePlaca);
    DBGridSeriePlaca = new TDBGrid(this, tsSeriePlaca, QStringLiteral("DBGridSeriePlaca"));
    DBGridSeriePlaca->setDataSource(&DS_SeriePlaca);
    std::vector<TColumn> c{readOnlyColumn("SEQ", "Seq", 40), readOnlyColumn("CODIGO_BEM", "Código do Bem", 90)};
    // Both columns start from the read-only pattern and then have the two flags turned round;
    // ReadOnly and Editable are set as a pair in each place where this sheet opens a column.
    for (const auto& [f, t] : {std::pair{"NUMERO_SERIE", "Número de Série"}, std::pair{"NUMERO_PLACA_REGISTRO", "Número Placa (Registro)"}}) {
      TColumn x = readOnlyColumn(f, t, 180);
      x.ReadOnly = false;
      x.Editable = true;
      c.push_back(x);
    }
    DBGridSeriePlaca->setColumns(std::move(c));
    l->addWidget(DBGridSeriePlaca);
  }
  // CIAP.
  {
    auto* l = new QVBoxLayout(tsCiap);
    pnlCiap = new TPanel(this, tsCiap, QStringLiteral("pnlCiap"));
    auto* g = new QGridLayout(pnlCiap);
    cbGerarCIAP = new TDBCheckBox(this, pnlCiap, QStringLiteral("cbGerarCIAP"), QStringLiteral("Gerar CIAP"));
    cbGerarCIAP->setDataSource(ds);
    cbGerarCIAP->setDataField(QStringLiteral("GERAR_CIAP_BEM"));
    // The stored 1 is what validaSomaParcelaCIAPBem tests to decide whether instalments are due.
    cbGerarCIAP->ValueChecked = QStringLiteral("1");
    cbGerarCIAP->ValueUnchecked = QStringLiteral("0");
    g->addWidget(cbGerarCIAP, 1, 0);
    g->addWidget(rotulo(pnlCiap, "lblDBValorCredito", "Valor ICMS Unitário"), 0, 1);
    DBValorCredito = edit(pnlCiap, "DBValorCredito", "VALOR_BASE_CIAP_BEM");
    g->addWidget(DBValorCredito, 1, 1);
    g->addWidget(rotulo(pnlCiap, "lblcbNumeroParcela", "Número Parcela(s)"), 0, 2);
    cbNumeroParcela = new TDBComboBox(this, pnlCiap, QStringLiteral("cbNumeroParcela"));
    cbNumeroParcela->setDataSource(ds);
    cbNumeroParcela->setDataField(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
    // The blank first entry stands for "not chosen" and is refused by bGerarParcelasClick. The
    // list ends at 48, the count that cbGerarCIAPClick sets by itself when the operation isn't a
    // transfer.
    QStringList parcelas{QString()};
    for (int i = 1; i <= 48; ++i) parcelas << QString::number(i);
    cbNumeroParcela->setItems(parcelas);
    g->addWidget(cbNumeroParcela, 1, 2);
    g->addWidget(rotulo(pnlCiap, "lbledtValorParcela", "Valor Parcela"), 0, 3);
    // This edit has no data field: the instalment value lives on the screen and reaches the
    // database as a parameter of bGerarParcelasClick.
    edtValorParcela = new TEdit(this, pnlCiap, QStringLiteral("edtValorParcela"));
    // A zero here means "work it out": bGerarParcelasClick then divides the credit by the count
    // instead of using the typed amount.
    edtValorParcela->setText(QStringLiteral("0"));
    g->addWidget(edtValorParcela, 1, 3);
    g->addWidget(rotulo(pnlCiap, "lbldbeValorOriginalCiap", "Valor Original CIAP"), 0, 4);
    dbeValorOriginalCiap = edit(pnlCiap, "dbeValorOriginalCiap", "VALOR_ORIGINAL_CIAP_BEM");
    g->addWidget(dbeValorOriginalCiap, 1, 4);
    bGerarParcelas = new TButton(this, pnlCiap, QStringLiteral("bGerarParcelas"), QStringLiteral("Gerar Parcelas"));
    g->addWidget(bGerarParcelas, 1, 5);
    l->addWidget(pnlCiap);
    DBGridCiap = new TDBGrid(this, tsCiap, QStringLiteral("DBGridCiap"));
    DBGridCiap->setDataSource(&DS_CiapBem);
    // The column starts read-only and is opened for a transfer by cbGerarCIAPClick and
    // pcPatrimonioChange. Four places are shown because validaSomaParcelaCIAPBem compares the
    // total at four places.
    TColumn valor = readOnlyColumn("VALOR", "Valor", 100);
    valor.DisplayFormat = QStringLiteral(",0.0000");
    DBGridCiap->setColumns({readOnlyColumn("NUMERO_PARCELA", "Parcela", 60), readOnlyColumn("ANO", "Ano", 60), readOnlyColumn("MES", "Mês", 50), valor});
    DBGridCiap->ShowFooter = true;
    DBGridCiap->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.0000")}});
    l->addWidget(DBGridCiap, 1);
  }
  // Location: where the asset stands, and how many units go to each cost object.
  {
    auto* l = new QVBoxLayout(tsLocalizacao);
    pcLocalizacao = new TPageControl(this, tsLocalizacao, QStringLiteral("pcLocalizacao"));
    l->addWidget(pcLocalizacao);
    tsLocalGeral = new TTabSheet(this, pcLocalizacao, QStringLiteral("tsLocalGeral"), QStringLiteral("Geral"));
    tsObjetoCusto = new TTabSheet(this, pcLocalizacao, QStringLiteral("tsObjetoCusto"), QStringLiteral("Objeto Custo"));
    auto* g = new QGridLayout(tsLocalGeral);
    g->addWidget(rotulo(tsLocalGeral, "lblDBEdit23", "Objeto Custo"), 0, 0);
    // The single cost object of an existing asset. MostraPatrimonio enables this edit for
    // operation "R" alone, and SpeedButton5Click reads that enabled state to choose its filter, so
    // don't enable it for other reasons.
    DBEdit23 = edit(tsLocalGeral, "DBEdit23", "CODIGO_OBJETO_CUSTO_BEM");
    SpeedButton7 = botao(tsLocalGeral, "SpeedButton7");
    g->addWidget(DBEdit23, 1, 0);
    g->addWidget(SpeedButton7, 1, 1);
    g->addWidget(texto(tsLocalGeral, "DBTextObjetoCustoBem", "DESC_OBJETO_CUSTO"), 1, 2);
    g->addWidget(rotulo(tsLocalGeral, "lblDBEdit28", "Local"), 2, 0);
    DBEdit28 = edit(tsLocalGeral, "DBEdit28", "ID_LOCAL_BEM");
    SpeedButton5 = botao(tsLocalGeral, "SpeedButton5");
    g->addWidget(DBEdit28, 3, 0);
    g->addWidget(SpeedButton5, 3, 1);
    g->addWidget(texto(tsLocalGeral, "DBTextLocal", "DESC_LOCAL"), 3, 2);
    g->addWidget(rotulo(tsLocalGeral, "lblDBEdit33", "Responsável"), 4, 0);
    DBEdit33 = edit(tsLocalGeral, "DBEdit33", "RESPONSAVEL_BEM");
    SpeedButton6 = botao(tsLocalGeral, "SpeedButton6");
    g->addWidget(DBEdit33, 5, 0);
    g->addWidget(SpeedButton6, 5, 1);
    g->addWidget(rotulo(tsLocalGeral, "lblDBMemo3", "Observações"), 6, 0);
    DBMemo3 = new TDBMemo(this, tsLocalGeral, QStringLiteral("DBMemo3"));
    DBMemo3->setDataSource(ds);
    DBMemo3->setDataField(QStringLiteral("OBSERVACAO_LOCAL_BEM"));
    g->addWidget(DBMemo3, 7, 0, 1, 3);

    auto* lo = new QVBoxLayout(tsObjetoCusto);
    auto* botoes = new QHBoxLayout;
    lo->addLayout(botoes);
    b_AdicionaHistorico = new TSpeedButton(this, tsObjetoCusto, QStringLiteral("b_AdicionaHistorico"), QStringLiteral("Adiciona"));
    b_ExcluiHistorico = new TSpeedButton(this, tsObjetoCusto, QStringLiteral("b_ExcluiHistorico"), QStringLiteral("Exclui"));
    botoes->addWidget(b_AdicionaHistorico);
    botoes->addWidget(b_ExcluiHistorico);
    botoes->addStretch(1);
    DBGridLocalizacao = new TDBGrid(this, tsObjetoCusto, QStringLiteral("DBGridLocalizacao"));
    DBGridLocalizacao->setDataSource(&DS_Localizacao_Bem);
    // The cost object can be typed or picked with the cell button; either way the field's
    // onChange, set when the query opens, brings the description shown in the read-only column.
    TColumn oc = readOnlyColumn("CODIGO_OBJETO_CUSTO", "Objeto Custo", 90);
    oc.ReadOnly = false;
    oc.Editable = true;
    oc.CellButton = true;
    TColumn qt = readOnlyColumn("QUANTIDADE", "Quantidade", 90);
    qt.ReadOnly = false;
    qt.Editable = true;
    DBGridLocalizacao->setColumns({oc, readOnlyColumn("DESCRICAO", "Descrição", 240), qt});
    DBGridLocalizacao->ShowFooter = true;
    DBGridLocalizacao->setFooterSummaries({{QStringLiteral("QUANTIDADE"), TSummaryKind::skSum, QStringLiteral(",0.####")}});
    lo->addWidget(DBGridLocalizacao, 1);
    auto* menu = new TPopupMenu(this, QStringLiteral("PopupMenuLocalizacao"));
    // Insert and Ctrl+Delete work on the location grid through this menu. MostraPatrimonio turns
    // the two items off by the invoice's situation.
    AdicionaHistorico1 = new TMenuItem(this, menu, QStringLiteral("AdicionaHistorico1"), QStringLiteral("Adiciona"), ShortCut(VK_INSERT));
    ExcluiHistorico1 =
        new TMenuItem(this, menu, QStringLiteral("ExcluiHistorico1"), QStringLiteral("Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
    // The menu follows the tool button as well: a disabled button also stops its menu entry, so
    // both ways in obey the same state.
    AdicionaHistorico1->OnClick = [this](TComponent* s) {
      if (b_AdicionaHistorico->isEnabled()) b_AdicionaHistoricoClick(s);
    };
    ExcluiHistorico1->OnClick = [this](TComponent* s) {
      if (b_ExcluiHistorico->isEnabled()) b_ExcluiHistoricoClick(s);
    };
    DBGridLocalizacao->PopupMenu = menu;
  }
  {
    auto* l = new QVBoxLayout(tsComplemento);
    DBMemo2 = new TDBMemo(this, tsComplemento, QStringLiteral("DBMemo2"));
    DBMemo2->setDataSource(ds);
    DBMemo2->setDataField(QStringLiteral("COMPLEMENTO_BEM"));
    l->addWidget(DBMemo2);
  }
  {
    auto* g = new QGridLayout(tsDepreciacao);
    g->addWidget(rotulo(tsDepreciacao, "lblDBEdit31", "Taxa Anual"), 0, 0);
    DBEdit31 = edit(tsDepreciacao, "DBEdit31", "TAXA_DEPRECIACAO_BEM");
    g->addWidget(DBEdit31, 1, 0);
    g->addWidget(rotulo(tsDepreciacao, "lblPercentual", "%"), 1, 1);
    g->addWidget(rotulo(tsDepreciacao, "lblDBEdit27", "Vida Útil"), 0, 2);
    DBEdit27 = edit(tsDepreciacao, "DBEdit27", "VIDA_UTIL_BEM");
    g->addWidget(DBEdit27, 1, 2);
    g->addWidget(rotulo(tsDepreciacao, "lblAnos", "ano(s)"), 1, 3);
    // Kept in a member, unlike the other captions of this sheet, because MostraPatrimonio hides it
    // together with DBEdit32.
    lblAcumulada = rotulo(tsDepreciacao, "lblAcumulada", "Acumulada");
    g->addWidget(lblAcumulada, 0, 4);
    DBEdit32 = edit(tsDepreciacao, "DBEdit32", "VALOR_DEPRECIACAO_ACUMULADA");
    g->addWidget(DBEdit32, 1, 4);
    g->addWidget(rotulo(tsDepreciacao, "lblDBEdit30", "Valor Base Depreciação"), 0, 5);
    DBEdit30 = edit(tsDepreciacao, "DBEdit30", "VALOR_BASE_DEPRECIACAO_BEM");
    g->addWidget(DBEdit30, 1, 5);
  }
  {
    auto* g = new QGridLayout(tsAgregado);
    g->addWidget(rotulo(tsAgregado, "lblDBEdit35", "Bem a ser Agregado"), 0, 0);
    // The code is what the user types; DBEdit35Exit turns it into ID_AGREGADO, the value GerarBem
    // sends to the package.
    DBEdit35 = edit(tsAgregado, "DBEdit35", "CODIGO_AGREGADO");
    SpeedButton9 = botao(tsAgregado, "SpeedButton9");
    g->addWidget(DBEdit35, 1, 0);
    g->addWidget(SpeedButton9, 1, 1);
    g->addWidget(texto(tsAgregado, "DBTextAgregado", "DESC_AGREGADO"), 1, 2);
  }

  // Using the connection of the header's item query puts the satellite rows in the same session as
  // the item row, so they can see an item that has been posted there but not yet committed.
  zorda::data::Connection* db = cabecalho_->Q_Item_Entrada.connection();
  for (zorda::data::Query* q : {&Q_SeriePlaca, &Q_Localizacao_Bem, &Q_CiapBem, &Q_Bem, &Q_Bens})
    q->setConnection(db);
  Q_SeriePlaca.sql().setText(QString::fromUtf8(kSeriePlaca));
  UPD_SeriePlaca.insertSql().setText(QString::fromUtf8(kInsereSeriePlaca));
  UPD_SeriePlaca.modifySql().setText(QString::fromUtf8(kAlteraSeriePlaca));
  UPD_SeriePlaca.deleteSql().setText(QString::fromUtf8(kApagaSeriePlaca));
  // With cached updates a post stays in the query until applyUpdates sends it through the update
  // object. The afterPost and afterDelete handlers below do that at once, row by row, so nothing
  // waits for the item's own save.
  Q_SeriePlaca.setCachedUpdates(true);
  Q_SeriePlaca.setUpdateObject(&UPD_SeriePlaca);
  Q_Localizacao_Bem.sql().setText(QString::fromUtf8(kLocalizacao));
  Upd_Localizacao_Bem.insertSql().setText(QString::fromUtf8(kInsereLocalizacao));
  Upd_Localizacao_Bem.modifySql().setText(QString::fromUtf8(kAlteraLocalizacao));
  Upd_Localizacao_Bem.deleteSql().setText(QString::fromUtf8(kApagaLocalizacao));
  Q_Localizacao_Bem.setCachedUpdates(true);
  Q_Localizacao_Bem.setUpdateObject(&Upd_Localizacao_Bem);
  Q_CiapBem.sql().setText(QString::fromUtf8(kCiapBem));
  // There is a modify statement and no other: instalments are created by the package and removed
  // by excluirCiapItem, never row by row through this query.
  upd_CiapBem.modifySql().setText(QString::fromUtf8(kAlteraCiap));
  Q_CiapBem.setCachedUpdates(true);
  Q_CiapBem.setUpdateObject(&upd_CiapBem);
  Q_Bem.sql().setText(QString::fromUtf8(kBem));
  Q_Bens.sql().setText(QString::fromUtf8(kBens));

  // The units come from the package: the grid neither adds nor removes them.
  Q_SeriePlaca.beforeInsert = [](zorda::data::DataSet&) { Abort(); };
  Q_SeriePlaca.beforeDelete = [](zorda::data::DataSet&) { Abort(); };
  // The item's key is put on the row just before it is written, so the unit stays with the item on
  // the screen.
  Q_SeriePlaca.beforePost = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  };
  // Runs after each post from the grid. If applyUpdates throws, commitUpdates is not reached.
  Q_SeriePlaca.afterPost = [this](zorda::data::DataSet&) {
    Q_SeriePlaca.applyUpdates();
    Q_SeriePlaca.commitUpdates();
  };
  // The key comes from the sequence and the item from the current row, before the user types
  // anything. The item must therefore have its own key by now, which is why
  // b_AdicionaHistoricoClick saves it before calling insert.
  Q_Localizacao_Bem.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_LOCALIZACAO_BEM")).setAsFloat(ProximoSequencial(QStringLiteral("zorda_fis.sq_localizacao_bem")));
    d.fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  };
  // The handler belongs to a field object, so it is attached again each time the query opens.
  Q_Localizacao_Bem.afterOpen = [this](zorda::data::DataSet& d) {
    // A typed cost object brings its description while the row is being edited.
    if (Field* f = d.findField(QStringLiteral("CODIGO_OBJETO_CUSTO")))
      f->onChange = [this](Field& c) {
        zorda::data::Query& l = Q_Localizacao_Bem;
        // A change that arrives while the row isn't being edited, such as one made by moving or
        // loading, must not write to DESCRICAO.
        if (l.state() != DataSetState::Edit && l.state() != DataSetState::Insert) return;
        // Left invalid when the cost object is emptied, which clears the description instead of
        // leaving that of the previous code. The lookup takes active cost objects only.
        QVariant descricao;
        if (!c.isNull())
          descricao = RetornaValor(QStringLiteral("ZORDA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                                   QStringLiteral("ATIVO = 1"), c.value());
        l.fieldByName(QStringLiteral("DESCRICAO")).setValue(descricao);
      };
    // Summing at opening sets qtde_objeto for this item before the user touches a row;
    // DistribuiBensObjetoCusto compares that figure with the purchase.
    SomaObjetoCusto();
  };
  // The row is written first and summed afterwards. The warning about a sum above the purchase
  // therefore comes when the location is already stored, and it doesn't take it back.
  Q_Localizacao_Bem.afterPost = [this](zorda::data::DataSet&) {
    Q_Localizacao_Bem.applyUpdates();
    Q_Localizacao_Bem.commitUpdates();
    SomaObjetoCusto();
  };
  // The deletion needs the same two calls as a post, or it would stay in the query's cache; the
  // sum then drops by the removed quantity.
  Q_Localizacao_Bem.afterDelete = [this](zorda::data::DataSet&) {
    Q_Localizacao_Bem.applyUpdates();
    Q_Localizacao_Bem.commitUpdates();
    SomaObjetoCusto();
  };
  Q_CiapBem.afterOpen = [](zorda::data::DataSet& d) {
    for (const char* c : {"VALOR", "TOTAL_PARCELAS"})
      if (Field* f = d.findField(QLatin1String(c))) f->setDisplayFormat(QStringLiteral(",0.0000"));
  };
  // TOTAL_PARCELAS is worked out by the query when it opens, so writing an instalment doesn't
  // refresh it; validaSomaParcelaCIAPBem reopens the query before it uses the total.
  Q_CiapBem.afterPost = [this](zorda::data::DataSet&) {
    Q_CiapBem.applyUpdates();
    Q_CiapBem.commitUpdates();
  };

  // F3 presses the lookup button of its edit while the button is enabled; a lookup's value runs the
  // edit's exit.
  const auto f3 = [](TDBEdit* e, TSpeedButton* b) {
    // The button pointer is copied into the lambda, as both button and edit live as long as the
    // form. Testing isEnabled keeps F3 from opening a search that MostraPatrimonio has locked.
    e->OnKeyDown = [b](TComponent*, int& tecla, Qt::KeyboardModifiers) {
      if (tecla == 114 && b->isEnabled()) b->Click();
    };
  };
  f3(DBEdit29, SpeedButton8);
  f3(DBEdit35, SpeedButton9);
  f3(DBEdit22, SpeedButton3);
  f3(DBEdit25, B_Marca);
  f3(DBEdit24, SpeedButton4);
  f3(DBEdit23, SpeedButton7);
  f3(DBEdit28, SpeedButton5);
  f3(DBEdit33, SpeedButton6);
  SpeedButton8->OnClick = [this](TComponent* s) { SpeedButton8Click(s); };
  SpeedButton9->OnClick = [this](TComponent* s) { SpeedButton9Click(s); };
  SpeedButton3->OnClick = [this](TComponent* s) { SpeedButton3Click(s); };
  B_Marca->OnClick = [this](TComponent* s) { B_MarcaClick(s); };
  SpeedButton4->OnClick = [this](TComponent* s) { SpeedButton4Click(s); };
  SpeedButton7->OnClick = [this](TComponent* s) { SpeedButton7Click(s); };
  SpeedButton5->OnClick = [this](TComponent* s) { SpeedButton5Click(s); };
  SpeedButton6->OnClick = [this](TComponent* s) { SpeedButton6Click(s); };
  DBEdit34->OnEnter = [this](TComponent* s) { DBEdit34Enter(s); };
  DBEdit34->OnExit = [this](TComponent* s) { DBEdit34Exit(s); };
  DBEdit29->OnExit = [this](TComponent* s) { DBEdit29Exit(s); };
  DBEdit35->OnExit = [this](TComponent* s) { DBEdit35Exit(s); };
  DBEdit22->OnExit = [this](TComponent* s) { DBEdit22Exit(s); };
  DBEdit31->OnExit = [this](TComponent* s) { DBEdit31Exit(s); };
  DBEdit25->OnExit = [this](TComponent* s) { DBEdit25Exit(s); };
  DBEdit24->OnExit = [this](TComponent* s) { DBEdit24Exit(s); };
  DBEdit23->OnExit = [this](TComponent* s) { DBEdit23Exit(s); };
  DBEdit28->OnExit = [this](TComponent* s) { DBEdit28Exit(s); };
  // MostraPatrimonio also calls this handler directly, with tagGerarCIAP at 0, to lay out the
  // panel without the effects of a click.
  cbGerarCIAP->OnClick = [this](TComponent* s) { cbGerarCIAPClick(s); };
  DBValorCredito->OnEnter = [this](TComponent* s) { DBValorCreditoEnter(s); };
  DBValorCredito->OnExit = [this](TComponent* s) { DBValorCreditoExit(s); };
  // Change and exit have separate jobs: while the user moves through the list only the shown
  // instalment value follows, and the original credit is settled when the combo is left.
  cbNumeroParcela->OnChange = [this](TComponent* s) { cbNumeroParcelaChange(s); };
  cbNumeroParcela->OnExit = [this](TComponent* s) { cbNumeroParcelaExit(s); };
  bGerarParcelas->OnClick = [this](TComponent* s) { bGerarParcelasClick(s); };
  b_AdicionaHistorico->OnClick = [this](TComponent* s) { b_AdicionaHistoricoClick(s); };
  b_ExcluiHistorico->OnClick = [this](TComponent* s) { b_ExcluiHistoricoClick(s); };
  pcPatrimonio->OnChange = [this](TComponent* s) { pcPatrimonioChange(s); };
  DBGridLocalizacao->OnCellButtonClick = [this](TComponent*, int) { localizacaoObjetoCustoBotao(); };
}

// Closing first lets the parameter take effect, as the query runs with the value it has at
// opening. An item without a key yet binds a null, which equals no row, so the list comes up
// empty.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreSeriePlaca() {
  Q_SeriePlaca.close();
  Q_SeriePlaca.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  Q_SeriePlaca.open();
}

// Besides the item it needs the invoice's DATA_ENTRADA, from which the query derives the months:
// an entry in November puts instalment 1 in month 11, instalment 2 in 12 and instalment 3 in 01 of
// the next year. Call it again if that field changes.
void TF_Nota_Entrada_Detalhe_Item_Novo::AbreCiap() {
  Q_CiapBem.close();
  Q_CiapBem.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  Q_CiapBem.paramByName(QStringLiteral("DATA_ENTRADA")).setValue(cabecalho_->MainTable->fieldByName(QStringLiteral("DATA_ENTRADA")).value());
  Q_CiapBem.open();
}

// Lays the sheet out for the current item. controle_patrimonial, vOperacaoControlePatrimonial and
// the row must be set before, since each of the choices below rests on them. The order counts:
// pages by operation, then depreciation by category, then the CIAP panel, and at last the stored
// instalment count that the CIAP step may have overwritten.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraPatrimonio() {
  // Starting equal means that DBEdit34Exit sees a new code only when the user really changes it.
  codBemOld = codBemNew = texto("CODIGO_BEM_INICIAL");
  // Opened before the asset control test so that afterOpen sums this item's locations in each
  // case; otherwise qtde_objeto could keep the sum of the item shown before.
  Q_Localizacao_Bem.close();
  Q_Localizacao_Bem.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  Q_Localizacao_Bem.open();
  // Without asset control the sheet goes away and the operation is emptied, which makes
  // patrimonioAT false. Hiding tsObjetoCusto also makes DistribuiBensObjetoCusto return at its
  // first test.
  if (controle_patrimonial != 1) {
    PageControl1->setPageVisible(TabSheet1, false);
    pcPatrimonio->setPageVisible(tsAgregado, false);
    pcLocalizacao->setPageVisible(tsObjetoCusto, false);
    vOperacaoControlePatrimonial.clear();
    validaBaseCiap = true;
    return;
  }
  PageControl1->setPageVisible(TabSheet1, true);
  // A closed invoice, or one awaiting analysis, takes no new locations.
  const QString situacao = cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1);
  AdicionaHistorico1->Enabled = ExcluiHistorico1->Enabled = situacao != QLatin1String("F") && situacao != QLatin1String("O");
  const QString& op = vOperacaoControlePatrimonial;
  const bool at = patrimonioAT(), r = op == QLatin1String("R");
  if (at || r) {
    pnlBemInicial->setVisible(at);
    // The first code can be typed while the item has none; once stored it is locked and grey.
    habilitaEdit(DBEdit34, MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).isNull());
    pnlBemExistente->setVisible(r);
    // The item query may lack the CODIGO_BEM column; findField returning null counts as "no asset
    // yet" and keeps fieldByName from being asked for a missing column.
    const bool semBem = !MainTable->findField(QStringLiteral("CODIGO_BEM")) || MainTable->fieldByName(QStringLiteral("CODIGO_BEM")).isNull();
    habilitaEdit(DBEdit29, semBem);
    SpeedButton8->setEnabled(semBem);
    // For "R" the description is that of the existing asset, filled in by DBEdit29Exit, so it may
    // be read but not typed.
    DBEdit21->setReadOnly(r);
    DBEdit21->setStyleSheet(r ? kMenuPatrimonio : kBrancoPatrimonio);
    pnlCategoriaMarcaModelo->setVisible(at);
    pcPatrimonio->setPageVisible(tsDepreciacao, at);
    pnlValorBaseDepreciacao->setVisible(at);
    // An acquisition starts with no past depreciation to enter, so the accumulated amount is
    // hidden for "A". A transfer shows it; for "R" the whole depreciation sheet is hidden above.
    const bool acumulada = op != QLatin1String("A");
    DBEdit32->setVisible(acumulada);
    lblAcumulada->setVisible(acumulada);
    // An aggregate ties one new asset to an existing one, so it is offered for an acquisition with
    // a purchase quantity of exactly 1; with 2 the page stays hidden.
    pcPatrimonio->setPageVisible(tsAgregado, op == QLatin1String("A") && campo("QUANTIDADE_CONVERSAO") == 1);
    pcLocalizacao->setPageVisible(tsObjetoCusto, at);
    // Cost objects come from one of two places: "A" and "T" split the units on the tsObjetoCusto
    // page, "R" has this single edit with its button.
    DBEdit23->setVisible(r);
    DBEdit23->setEnabled(r);
    SpeedButton7->setVisible(r);
    SpeedButton7->setEnabled(r);
    pcPatrimonio->setPageVisible(tsSeriePlaca, at);
    pcPatrimonio->setPageVisible(tsCiap, at);
    pnlCiap->setVisible(at);
    // The serial sheet is hidden for "R", so the complement sheet opens instead.
    pcPatrimonio->setActivePage(at ? tsSeriePlaca : tsComplemento);
  }
  // Where the units go opens first, when the item hands them out.
  pcLocalizacao->setActivePage(tsObjetoCusto->TabVisible() ? tsObjetoCusto : tsLocalGeral);
  // isHidden tells whether the panel itself was hidden by the code above. isVisible would also be
  // false while the form or the sheet around it isn't on the screen yet, and this block would be
  // skipped.
  if (!pnlCategoriaMarcaModelo->isHidden()) {
    if (campo("CALCULAR_DEPRECIACAO") == 1) {
      pcPatrimonio->setPageVisible(tsDepreciacao, true);
      // An empty category has no rate to look up and gives a null, which is handled below like a
      // rate of zero.
      const QVariant taxa = MainTable->fieldByName(QStringLiteral("ID_CATEGORIA_BEM")).isNull()
                                ? QVariant()
                                : RetornaValor(QStringLiteral("ZORDA_FIS.CATEGORIA"), QStringLiteral("TAXA_DEPRECIACAO"), QStringLiteral("ID_CATEGORIA"),
                                               QString(), MainTable->fieldByName(QStringLiteral("ID_CATEGORIA_BEM")).value());
      // A rate on the category rules the item, so rate and life are locked; without one the user
      // types them. DBEdit22Exit applies the same rule when the category changes.
      const bool livre = taxa.isNull() || taxa.toDouble() == 0;
      habilitaEdit(DBEdit27, livre);
      habilitaEdit(DBEdit31, livre);
    } else {
      // The base value has no use when the category isn't depreciated, so its panel goes along
      // with the sheet.
      pcPatrimonio->setPageVisible(tsDepreciacao, false);
      pnlValorBaseDepreciacao->setVisible(false);
    }
  }
  // The check box only lays the CIAP controls out here.
  tagGerarCIAP = 0;
  cbGerarCIAPClick(cbGerarCIAP);
  // Set back to 1 only after the call, so that the next run of the handler is taken as the user's
  // own click.
  tagGerarCIAP = 1;
  // The stored instalment count, whatever the set-up wrote.
  if (MainTable->state() != DataSetState::Insert) {
    // For a transfer the handler above has just cleared the count, and for an acquisition it has
    // written 48. If 12 was stored, the 12 is read from the table and put back here.
    auto guardado = abre("SELECT /*PRG #1757*/ NUMERO_PARCELA_CIAP_BEM FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_ITEM_ENTRADA = :ITEM",
                         {{"ITEM", campo("SEQUENCIAL_ITEM_ENTRADA")}});
    if (!guardado->isEmpty() && editando()) {
      Field& n = MainTable->fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"));
      // The field is set only if it differs, so an item with the right count isn't written to for
      // nothing.
      if (n.value() != guardado->field(0).value()) n.setValue(guardado->field(0).value());
    }
    AbreSeriePlaca();
  }
  // From here on validaSomaParcelaCIAPBem checks the instalments of this item.
  validaBaseCiap = true;
}

// The first visit to the sheet of a new item saves the item, because serial numbers, locations and
// instalments are stored under its key and need the row to be there.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet1Enter(TComponent*) {
  if (!MainTable || MainTable->state() != DataSetState::Insert)
    return;
  // One filled field among these shows that the asset data has been started, so the item isn't
  // saved again on entry. A column missing from the query is treated as empty.
  for (const char* c : {"CODIGO_BEM_INICIAL", "DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
    if (const Field* f = MainTable->findField(QLatin1String(c)); f && !f->isNull())
      return;
  Grava();
  // Saving may end the edit state; it is opened again so that the user can go straight on typing.
  if (!editando()) MainTable->edit();
}

// With codes "7", "12" and "A3" the answer is 13, since the letter code is left out; with no
// numeric code it is 1. The number isn't reserved, so the same one comes back until an asset takes
// it. That is why DBEdit34Exit and GerarBem test the code again.
double TF_Nota_Entrada_Detalhe_Item_Novo::ProximoCodigoBem() {
  auto q = abre(kProximoCodigoBem, {});
  return nulo0(q->field(0));
}

// An empty edit is offered the next free code, which the user may overwrite.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter(TComponent*) {
  if (DBEdit34->text().trimmed().isEmpty()) {
    const double proximo = ProximoCodigoBem();
    // The suggestion goes into the item row and not just into the edit, so it is saved with the
    // item even if the user leaves it as it is.
    if (editando()) MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).setAsString(numeroTexto(proximo));
  }
  codBemNew = texto("CODIGO_BEM_INICIAL");
}

// Checks the code on leaving the edit. An asset of this same item doesn't count as a clash, so
// going through the field without changing it raises no message.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit(TComponent*) {
  codBemNew = texto("CODIGO_BEM_INICIAL");
  // Assets that came from no item have a null there, and a null compared with <> would drop them
  // from the count. The NVL to -1 makes them count as belonging to someone else.
  auto outro = abre(R"(SELECT /*PRG #1757*/ COUNT(*) FROM ZORDA_FIS.BEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_BEM = :CODIGO_BEM
  AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA)",
                    {{"CODIGO_EMPRESA", empresaDoItem(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")),
                                                      cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")))},
                     {"CODIGO_BEM", codBemNew}, {"SEQUENCIAL_ITEM_ENTRADA", campo("SEQUENCIAL_ITEM_ENTRADA")}});
  if (nulo0(outro->field(0)) >= 1) {
    MessageDlg(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // Focus is asked for only if the edit can take it, as the exit may also run while the panel is
    // hidden or the edit locked.
    if (DBEdit34->isVisible() && DBEdit34->isEnabled()) DBEdit34->setFocus();
    // Leaves the handler before the save below, so a code already in use isn't stored from here.
    Abort();
  }
  // A changed code on an existing item is saved at once and the serial list read again; a row
  // being inserted waits for its own save. codBemOld isn't moved here, so the comparison stays
  // with the code the item had when it was shown.
  if (codBemOld != codBemNew && MainTable->state() == DataSetState::Edit) {
    GravaItemPatrimonio();
    AbreSeriePlaca();
  }
}

// Saves the item row in the middle of editing and hands it back in edit state. The check comes
// first, so a refused credit leaves the row and its handlers as they were. Several callers read or
// write rows that hang from the item right after it.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemPatrimonio(bool) {
  // 1. A unit credit equal to the unit price is refused as a greater one is.
  if (campo("VALOR_BASE_CIAP_BEM") >= campo("VALOR_UNITARIO_ITEM")) {
    // With a unit price of 100.00 a credit of 100.00 is refused and one of 99.99 passes. The two
    // places are for the message; the comparison uses the full values.
    const auto n = [](double v) { return zorda::printing::formatNumber(v, QStringLiteral("#,##0.00")); };
    MessageDlg(QStringLiteral("ATENÇÃO! O valor ICMS unitário do CIAP ") + n(campo("VALOR_BASE_CIAP_BEM")) +
                   QStringLiteral(" (Aba Patrimônio) deve ser menor que o valor unitário do item ") + n(campo("VALOR_UNITARIO_ITEM")),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Abort also ends the caller: bGerarParcelasClick, for one, makes no instalments after a
    // refused credit.
    Abort();
  }
  // 2-4. Written now without the header's item checks; the handlers and the edit state come back
  // also when the save fails.
  if (!editando()) MainTable->edit();
  // Both handlers are kept in members before being emptied, so devolve can return the very same
  // ones.
  eventoBefore = MainTable->beforePost;
  eventoAfter = MainTable->afterPost;
  MainTable->beforePost = nullptr;
  MainTable->afterPost = nullptr;
  // Shared by the normal end and the failure. If the handlers weren't put back, later saves of
  // this row would go through without the header's checks.
  const auto devolve = [this] {
    MainTable->beforePost = eventoBefore;
    MainTable->afterPost = eventoAfter;
    if (!editando()) MainTable->edit();
  };
  try {
    // Called by hand because the row's own beforePost is empty at this point; without this call
    // the header's preparation of the row would be lost.
    cabecalho_->BeforePostItemEntrada();
    Grava();
  } catch (...) {
    devolve();
    // Thrown on after the handlers are back, so the caller doesn't go on as if the item had been
    // saved.
    throw;
  }
  devolve();
}

// Makes the item's assets again from the row: units adjusted, old assets removed, new ones
// created. It returns true on each of its paths; a failure in the database leaves as an exception,
// so a true also covers "there was nothing to make".
bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
  // 1, 2.
  if (controle_patrimonial != 1 || !patrimonioAT())
    return true;
  // An item with none of these fields filled and the CIAP box unticked has no asset data and is
  // left alone. One filled field, or the box alone, is enough to go on.
  bool semDados = !cbGerarCIAP->isChecked();
  for (const char* c : {"DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "CODIGO_MODELO_BEM"})
    semDados = semDados && texto(c).isEmpty();
  if (semDados)
    return true;
  const QVariant item = campo("SEQUENCIAL_ITEM_ENTRADA");
  // 7. The serial rows are read again whatever happens.
  struct Reabre {
    TF_Nota_Entrada_Detalhe_Item_Novo& f;
    // Runs when the method ends, by return or by exception, so the grid shows the units as the
    // packages left them.
    ~Reabre() {
      // An exception that leaves a destructor while another is on its way ends the program, so a
      // failure to reread the list is swallowed and the first error is the one that gets through.
      try {
        f.AbreSeriePlaca();
      } catch (...) {
      }
    }
  } reabre{*this};
  // 3, 4.
  consulta::executa("BEGIN /*PRG #1757*/ ZORDA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
                    {{"SEQUENCIAL_ITEM_ENTRADA", item}, {"QUANTIDADE_NEW", campo("QUANTIDADE_UND")}});
  // The order of the packages matters: the units are first brought to the new quantity, then the
  // old assets go, and only then is the code tested and the new assets made. Testing before the
  // removal would look at assets that are about to disappear.
  consulta::executa("BEGIN /*PRG #1757*/ ZORDA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
                    {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  // 5, 6. The assets just removed are made again: from the typed code, or from the next free code
  // when another item's asset holds it (an item is never left without its assets).
  auto ocupado = abre(R"(SELECT /*PRG #1757*/ COUNT(*) FROM ZORDA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM
  AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA)",
                      {{"CODIGO_BEM", codBemNew}, {"SEQUENCIAL_ITEM_ENTRADA", item}});
  // This test looks at the codes of all companies, as ProximoCodigoBem does for its maximum, so
  // the replacement it brings passes the same test. If "15" is held by another item and the
  // highest code is 40, the assets start at 41.
  if (nulo0(ocupado->field(0)) > 0)
    codBemNew = numeroTexto(ProximoCodigoBem());
  if (codBemNew.isEmpty())
    return true;
  // Codes and descriptions go as text through t, amounts and ids as numbers through campo.
  const auto t = [this](const char* c) { return QVariant(texto(c)); };
  // QUANTIDADE is the item's quantity in units and VALOR_TOTAL its unit price, so the value
  // belongs to one asset and not to the whole purchase.
  consulta::executa(kIncluirBem, {{"SEQUENCIAL_NOTA_ENTRADA", campo("SEQUENCIAL_NOTA_ENTRADA")},
                                  {"QUANTIDADE", campo("QUANTIDADE_UND")},
                                  {"SEQUENCIAL_ITEM_ENTRADA", item},
                                  {"DESCRICAO_BEM", t("DESCRICAO_BEM")},
                                  {"COMPLEMENTO_BEM", t("COMPLEMENTO_BEM")},
                                  {"ID_CATEGORIA_BEM", campo("ID_CATEGORIA_BEM")},
                                  {"ID_MARCA_BEM", campo("ID_MARCA_BEM")},
                                  {"ID_MODELO_BEM", campo("ID_MODELO_BEM")},
                                  {"VALOR_TOTAL", campo("VALOR_UNITARIO_ITEM")},
                                  {"VALOR_BASE_DEPRECIACAO_BEM", campo("VALOR_BASE_DEPRECIACAO_BEM")},
                                  {"VIDA_UTIL_BEM", campo("VIDA_UTIL_BEM")},
                                  {"TAXA_DEPRECIACAO_BEM", campo("TAXA_DEPRECIACAO_BEM")},
                                  {"VALOR_DEPRECIACAO_ACUMULADA", campo("VALOR_DEPRECIACAO_ACUMULADA")},
                                  {"CODIGO_OBJETO_CUSTO_BEM", t("CODIGO_OBJETO_CUSTO_BEM")},
                                  {"ID_LOCAL_BEM", t("ID_LOCAL_BEM")},
                                  {"RESPONSAVEL_BEM", t("RESPONSAVEL_BEM")},
                                  {"ID_BEM", campo("ID_BEM")},
                                  {"OBSERVACAO_LOCAL_BEM", t("OBSERVACAO_LOCAL_BEM")},
                                  {"CODIGO_BEM_INICIAL", codBemNew},
                                  {"VALOR_BASE_CIAP", campo("VALOR_BASE_CIAP_BEM")},
                                  {"CREDITA_PIS", campo("CREDITA_PIS")},
                                  {"ALIQUOTA_PIS", campo("ALIQUOTA_PIS")},
                                  {"CREDITA_COFINS", campo("CREDITA_COFINS")},
                                  {"ALIQUOTA_COFINS", campo("ALIQUOTA_COFINS")},
                                  {"ID_AGREGADO", t("ID_AGREGADO")},
                                  {"NUMERO_PARCELA_CIAP_BEM", campo("NUMERO_PARCELA_CIAP_BEM")},
                                  {"VALOR_ORIGINAL_CIAP_BEM", campo("VALOR_ORIGINAL_CIAP_BEM")}});
  // The code really used is written back to the item, since it may be the next free one instead of
  // the one typed; later updates find the asset by this field.
  if (editando())
    MainTable->fieldByName(QStringLiteral("CODIGO_BEM_INICIAL")).setAsString(codBemNew);
  return true;
}

// MIN without a match still gives one row, holding a null, so reading the field is fine and the
// answer is 0. The code is searched as text in the form numeroTexto gives it, so 12 looks for
// "12".
double TF_Nota_Entrada_Detalhe_Item_Novo::RetornaIdBem(double codigoBem, double codigoEmpresa) {
  auto q = abre("SELECT /*PRG #1757*/ MIN(ID_BEM) FROM ZORDA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                {{"CODIGO_BEM", numeroTexto(codigoBem)}, {"CODIGO_EMPRESA", codigoEmpresa}});
  return nulo0(q->field(0));
}

// Used for an item being changed, where the asset exists already: its data is updated in place and
// it keeps its id and code. GerarBem is the way for a new item.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
  // Hands over the field's own value, so a null stays a null and empties the asset's column; going
  // through a number would turn it into something else.
  const auto v = [this](const char* c) { return MainTable->fieldByName(QLatin1String(c)).value(); };
  const double empresa = empresaDoItem(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")),
                                       cabecalho_->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")));
  // A code that is not a number names no asset of this item.
  bool numero = false;
  double codigoInicial = texto("CODIGO_BEM_INICIAL").toDouble(&numero);
  if (!numero) codigoInicial = 0;
  // VALOR_AQUISICAO takes the unit price, in line with what GerarBem sends when the asset is made.
  // RetornaIdBem runs while this list is built, just before the update.
  consulta::executa(kAtualizaBem, {{"DESCRICAO", v("DESCRICAO_BEM")},
                                   {"COMPLEMENTO", v("COMPLEMENTO_BEM")},
                                   {"ID_CATEGORIA", v("ID_CATEGORIA_BEM")},
                                   {"ID_MARCA_BEM", v("ID_MARCA_BEM")},
                                   {"ID_MODELO_BEM", v("ID_MODELO_BEM")},
                                   {"VALOR_AQUISICAO", v("VALOR_UNITARIO_ITEM")},
                                   {"VALOR_BASE_DEPRECIACAO", v("VALOR_BASE_DEPRECIACAO_BEM")},
                                   {"VALOR_DEPRECIACAO_ACUMULADA", v("VALOR_DEPRECIACAO_ACUMULADA")},
                                   {"VIDA_UTIL", v("VIDA_UTIL_BEM")},
                                   {"TAXA_DEPRECIACAO", v("TAXA_DEPRECIACAO_BEM")},
                                   {"CODIGO_OBJETO_CUSTO", v("CODIGO_OBJETO_CUSTO_BEM")},
                                   {"ID_LOCAL", v("ID_LOCAL_BEM")},
                                   {"RESPONSAVEL", v("RESPONSAVEL_BEM")},
                                   {"OBSERVACAO_LOCAL", v("OBSERVACAO_LOCAL_BEM")},
                                   {"VALOR_BASE_CIAP", v("VALOR_BASE_CIAP_BEM")},
                                   {"CREDITA_PIS", v("CREDITA_PIS")},
                                   {"ALIQUOTA_PIS", v("ALIQUOTA_PIS")},
                                   {"CREDITA_COFINS", v("CREDITA_COFINS")},
                                   {"ALIQUOTA_COFINS", v("ALIQUOTA_COFINS")},
                                   {"NUMERO_PARCELA_CIAP", v("NUMERO_PARCELA_CIAP_BEM")},
                                   {"VALOR_ORIGINAL_CIAP", v("VALOR_ORIGINAL_CIAP_BEM")},
                                   {"ID_BEM", RetornaIdBem(codigoInicial, empresa)}});
}

// Copies an existing asset into the item row. It serves both the edit's exit and
// SpeedButton8Click, which calls it after setting the code. With an empty code nothing is read and
// the row stays as it is.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TComponent*) {
  if (texto("CODIGO_BEM").isEmpty()) return;
  Q_Bem.close();
  Q_Bem.paramByName(QStringLiteral("CODIGO_BEM")).setValue(texto("CODIGO_BEM"));
  Q_Bem.open();
  // A code that finds no asset, or a row not open for editing, leaves the item's fields untouched.
  if (Q_Bem.isEmpty() || !editando()) return;
  // A target column that the item query doesn't have is skipped, but the source must be one of the
  // columns of kBem. Nulls are copied too, so nothing of a previously chosen asset is left behind.
  const auto copia = [this](const char* destino, const char* origem) {
    if (Field* f = MainTable->findField(QLatin1String(destino))) f->setValue(Q_Bem.fieldByName(QLatin1String(origem)).value());
  };
  copia("ID_BEM", "ID_BEM");
  copia("DESCRICAO_BEM", "DESCRICAO");
  copia("COMPLEMENTO_BEM", "COMPLEMENTO");
  copia("ID_CATEGORIA_BEM", "ID_CATEGORIA");
  copia("ID_MARCA_BEM", "ID_MARCA_BEM");
  copia("ID_MODELO_BEM", "ID_MODELO_BEM");
  copia("NUMERO_SERIE_BEM", "NUMERO_SERIE");
  copia("VALOR_BASE_DEPRECIACAO_BEM", "VALOR_BASE_DEPRECIACAO");
  copia("VIDA_UTIL_BEM", "VIDA_UTIL");
  copia("TAXA_DEPRECIACAO_BEM", "TAXA_DEPRECIACAO");
  copia("VALOR_DEPRECIACAO_ACUMULADA", "VALOR_DEPRECIACAO_ACUMULADA");
  copia("CODIGO_OBJETO_CUSTO_BEM", "CODIGO_OBJETO_CUSTO");
  copia("ID_LOCAL_BEM", "ID_LOCAL");
  copia("RESPONSAVEL_BEM", "RESPONSAVEL");
  // These display columns have the same name on both sides. They are copied here because setting
  // the ids from code doesn't run the exits of the edits that would fetch them.
  for (const char* c : {"DESC_CATEGORIA", "CODIGO_MARCA_BEM", "DESC_MARCA_BEM", "CODIGO_MODELO_BEM", "DESC_MODELO_BEM", "DESC_OBJETO_CUSTO", "DESC_LOCAL"})
    copia(c, c);
}

// Turns the aggregate's code into its id and description. It uses the same Q_Bem as DBEdit29Exit,
// so no one may count on that query still holding an earlier asset.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TComponent*) {
  const QString codigo = texto("CODIGO_AGREGADO");
  if (!codigo.isEmpty()) {
    Q_Bem.close();
    Q_Bem.paramByName(QStringLiteral("CODIGO_BEM")).setValue(codigo);
    Q_Bem.open();
    if (!Q_Bem.isEmpty() && editando()) {
      MainTable->fieldByName(QStringLiteral("DESC_AGREGADO")).setValue(Q_Bem.fieldByName(QStringLiteral("DESCRICAO")).value());
      MainTable->fieldByName(QStringLiteral("ID_AGREGADO")).setValue(Q_Bem.fieldByName(QStringLiteral("ID_BEM")).value());
    }
  } else if (editando()) {
    // An emptied code takes the description and the id away together; a leftover id would still go
    // to the package as ID_AGREGADO.
    MainTable->fieldByName(QStringLiteral("DESC_AGREGADO")).setAsString(QString());
    MainTable->fieldByName(QStringLiteral("ID_AGREGADO")).clear();
  }
}

// Brings the description, the depreciation switch and the rate of the category, then shows and
// locks the depreciation fields to match. SpeedButton3Click calls it after a search.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TComponent*) {
  // A cleared category reads no row: its description goes and so does the depreciation sheet.
  if (!editando()) return;
  auto c = abre("SELECT /*PRG #1757*/ DESCRICAO, CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO FROM ZORDA_FIS.CATEGORIA WHERE ID_CATEGORIA = :ID",
                {{"ID", campo("ID_CATEGORIA_BEM")}});
  const QVariant descricao = c->isEmpty() ? QVariant() : c->field(0).value();
  const QVariant calcula = c->isEmpty() ? QVariant() : c->field(1).value();
  const double taxa = c->isEmpty() ? 0 : nulo0(c->field(2));
  MainTable->fieldByName(QStringLiteral("DESC_CATEGORIA")).setValue(descricao);
  MainTable->fieldByName(QStringLiteral("CALCULAR_DEPRECIACAO")).setValue(calcula);
  // A category that isn't found gives a null here and hides the sheet in the same way as one that
  // isn't depreciated.
  if (calcula.isNull() || calcula.toDouble() != 1) {
    pcPatrimonio->setPageVisible(tsDepreciacao, false);
    return;
  }
  pcPatrimonio->setPageVisible(tsDepreciacao, true);
  // The category's rate replaces what was typed: a rate of 10 sets a life of 10 years, one of 25
  // sets 4. A category with no rate leaves the item's own figures alone.
  if (taxa != 0) {
    poe("TAXA_DEPRECIACAO_BEM", taxa);
    poe("VIDA_UTIL_BEM", vidaUtil(taxa));
  }
  // Open for typing only if the category sets no rate, the same rule MostraPatrimonio applies when
  // the item is shown.
  habilitaEdit(DBEdit27, taxa == 0);
  habilitaEdit(DBEdit31, taxa == 0);
}

// A typed annual rate of 25 gives a life of 4 years. A rate of 0 gives 0, which also keeps the
// division in vidaUtil from a zero divisor.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit(TComponent*) {
  if (!editando()) return;
  const double taxa = campo("TAXA_DEPRECIACAO_BEM");
  poe("VIDA_UTIL_BEM", taxa != 0 ? vidaUtil(taxa) : 0);
}

// The user types the brand's code, but the row stores its id. An unknown code clears both id and
// description, so the row can't keep the id of the brand typed before.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit(TComponent*) {
  if (texto("CODIGO_MARCA_BEM").isEmpty() || !editando()) return;
  auto m = abre("SELECT /*PRG #1757*/ ID_MARCA_BEM, DESCRICAO FROM ZORDA_FIS.MARCA_BEM WHERE CODIGO_MARCA_BEM = :CODIGO",
                {{"CODIGO", texto("CODIGO_MARCA_BEM")}});
  MainTable->fieldByName(QStringLiteral("ID_MARCA_BEM")).setValue(m->isEmpty() ? QVariant() : m->field(0).value());
  MainTable->fieldByName(QStringLiteral("DESC_MARCA_BEM")).setValue(m->isEmpty() ? QVariant() : m->field(1).value());
}

// A model code is searched within its brand, so the brand's id must be in the row first;
// DBEdit25Exit puts it there. Without it nothing is looked up. An unknown model clears id and
// description.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit(TComponent*) {
  if (texto("CODIGO_MODELO_BEM").isEmpty() || texto("ID_MARCA_BEM").isEmpty() || !editando()) return;
  auto m = abre("SELECT /*PRG #1757*/ ID_MODELO_BEM, DESCRICAO FROM ZORDA_FIS.MODELO_BEM WHERE CODIGO_MODELO_BEM = :CODIGO AND ID_MARCA_BEM = :MARCA",
                {{"CODIGO", texto("CODIGO_MODELO_BEM")}, {"MARCA", campo("ID_MARCA_BEM")}});
  MainTable->fieldByName(QStringLiteral("ID_MODELO_BEM")).setValue(m->isEmpty() ? QVariant() : m->field(0).value());
  MainTable->fieldByName(QStringLiteral("DESC_MODELO_BEM")).setValue(m->isEmpty() ? QVariant() : m->field(1).value());
}

// Looks for the description among active cost objects, the same set that the search of
// SpeedButton7Click offers.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit(TComponent*) {
  if (texto("CODIGO_OBJETO_CUSTO_BEM").isEmpty() || !editando()) return;
  MainTable->fieldByName(QStringLiteral("DESC_OBJETO_CUSTO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                             QStringLiteral("ATIVO = 1"), MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).value()));
}

// Like the cost object's exit, but with no filter on the place.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit(TComponent*) {
  if (texto("ID_LOCAL_BEM").isEmpty() || !editando()) return;
  MainTable->fieldByName(QStringLiteral("DESC_LOCAL"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.LOCAL"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_LOCAL"), QString(),
                             MainTable->fieldByName(QStringLiteral("ID_LOCAL_BEM")).value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() {
  if (controle_patrimonial != 1 || !editando())
    return;
  // Four pairs of old and new values are compared; a difference in one of them is enough to work
  // the base out again.
  const bool iguais = valor_unitario_Old == valor_unitario_new && quantidade_Old == quantidade_new &&
                      valorBaseCiapOld == valorBaseCiapNew && Custo_medio_unit_old == Custo_medio_unit_new;
  // A base that isn't zero is kept while nothing it depends on has changed, so an amount typed in
  // DBEdit30 survives. A base of zero is worked out in any case.
  if (campo("VALOR_BASE_DEPRECIACAO_BEM") != 0 && iguais)
    return;
  // The unit cost less the unit credit on their decimals, not rounded.
  poe("VALOR_BASE_DEPRECIACAO_BEM",
      (ora::Exact::fromNumber(campo("VALOR_UNITARIO")) - ora::Exact::fromNumber(campo("VALOR_BASE_CIAP_BEM"))).toDouble());
}

// Loads the serial or the CIAP grid when its sheet is opened, so the rows are read fresh each time
// and not when the item is shown.
void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TComponent*) {
  const bool fechada = cabecalho_->MainTable->fieldByName(QStringLiteral("SITUACAO")).asString().left(1) == QLatin1String("F");
  if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
    AbreSeriePlaca();
    // An empty list makes the item be saved once and the list read again. There is a single new
    // try, so an item that still has no units just shows an empty grid.
    if (Q_SeriePlaca.isEmpty() && editando()) {
      GravaItemPatrimonio();
      AbreSeriePlaca();
    }
    DBGridSeriePlaca->ReadOnly = fechada;
  } else if (pcPatrimonio->ActivePage() == tsCiap) {
    // Instalment values can be typed for a transfer on an invoice that isn't closed; in the other
    // cases they stay as the package made them.
    DBGridCiap->setColumnReadOnly(QStringLiteral("VALOR"), !(vOperacaoControlePatrimonial == QLatin1String("T") && !fechada));
    AbreCiap();
  }
}

// Saves the item before the new location, because afterInsert copies the item's key into it. The
// item goes back to edit state so that the rest of the form can still be typed in.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick(TComponent*) {
  if (editando()) {
    Grava();
    if (!editando()) MainTable->edit();
  }
  if (DBGridLocalizacao->isVisible()) DBGridLocalizacao->setFocus();
  Q_Localizacao_Bem.insert();
}

// The item is saved first here too, so the location is removed against the item as it stands on
// the screen. Nothing is asked when there is no row to remove.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick(TComponent*) {
  if (editando()) {
    Grava();
    if (!editando()) MainTable->edit();
  }
  if (!Q_Localizacao_Bem.isActive() || Q_Localizacao_Bem.isEmpty()) return;
  // deleteRecord sets off afterDelete, which writes the deletion and sums the remaining locations.
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)
    Q_Localizacao_Bem.deleteRecord();
}

// Leaves the sum in qtde_objeto, where DistribuiBensObjetoCusto finds it, and warns when it is
// above the purchase. A closed or empty query counts as 0.
void TF_Nota_Entrada_Detalhe_Item_Novo::SomaObjetoCusto() {
  zorda::data::Query& l = Q_Localizacao_Bem;
  // Summed and weighed against the purchase on their decimals.
  ora::Exact soma;
  if (l.isActive() && !l.isEmpty()) {
    // The loop moves the same cursor the grid shows, so the user's row is marked before and
    // restored after; without this the grid would end on the last row.
    const zorda::data::Bookmark marca = l.bookmark();
    for (l.first(); !l.eof(); l.next())
      soma += ora::Exact::fromNumber(nulo0(l.fieldByName(QStringLiteral("QUANTIDADE"))));
    l.gotoBookmark(marca);
  }
  qtde_objeto = soma.toDouble();
  // The sum on decimals avoids false warnings: 0.1 and 0.2 against a purchase of 0.3 are equal
  // here, while the binary sum is slightly above. Locations of 3 and 2 against a purchase of 4 do
  // warn. A sum of zero is never reported.
  if (soma > ora::Exact() && soma > ora::Exact::fromNumber(campo("QUANTIDADE_CONVERSAO"))) {
    MessageDlg(QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    if (DBGridLocalizacao->isVisible()) DBGridLocalizacao->setFocus();
  }
}

// Gives the item's assets their cost objects by the quantities of the locations. The assets must
// exist already, so it has to come after they are made. It returns false only if the user declines
// to go on with a sum that differs from the purchase.
bool TF_Nota_Entrada_Detalhe_Item_Novo::DistribuiBensObjetoCusto() {
  // With either page hidden there is no split to apply, and the assets keep the cost object they
  // have.
  if (!tsObjetoCusto->TabVisible() || !TabSheet1->TabVisible())
    return true;
  // An empty purchase quantity has nothing to be compared with, so the question is left out and
  // the hand-out goes on.
  const Field& compra = MainTable->fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO"));
  if (!compra.isNull() && ora::Exact::fromNumber(qtde_objeto.toDouble()) != ora::Exact::fromNumber(compra.asFloat()) &&
      MessageDlg(QStringLiteral("A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo deverá ser igual a quantidade "
                                "Compra do Item da Nota! Deseja continuar?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return false;
  // The assets in their order: the first QUANTIDADE of them to the first location, the next ones to
  // the second, until the assets run out.
  Q_Localizacao_Bem.close();
  // Read again from the database, in id order and from the first row, so the hand-out follows the
  // stored locations and not a row still being typed.
  Q_Localizacao_Bem.open();
  Q_Bens.close();
  Q_Bens.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value());
  Q_Bens.open();
  Q_Bens.first();
  // One cursor over the assets serves all the locations. With locations of 2 and 3 units and 4
  // assets, assets 1 and 2 go to the first, 3 and 4 to the second, and its third unit finds no
  // asset left.
  for (Q_Localizacao_Bem.first(); !Q_Localizacao_Bem.eof() && !Q_Bens.eof(); Q_Localizacao_Bem.next()) {
    const Field& q = Q_Localizacao_Bem.fieldByName(QStringLiteral("QUANTIDADE"));
    // Assets are whole, so a fraction is cut off: 2.7 takes 2 assets. An empty quantity takes
    // none.
    const int quantos = q.isNull() ? 0 : int(q.asFloat());
    for (int i = 0; i < quantos && !Q_Bens.eof(); ++i) {
      consulta::executa("UPDATE /*PRG #1757*/ ZORDA_FIS.BEM SET CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO WHERE ID_BEM = :ID_BEM",
                        {{"CODIGO_OBJETO_CUSTO", Q_Localizacao_Bem.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value()},
                         {"ID_BEM", Q_Bens.fieldByName(QStringLiteral("ID_BEM")).value()}});
      // Moved on inside the inner loop and never set back, so the next location starts where this
      // one stopped.
      Q_Bens.next();
    }
  }
  return true;
}

// Shows or hides the CIAP fields to match the check box, and on a user's click to untick it also
// removes the credit. It runs both as click handler and from MostraPatrimonio.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick(TComponent*) {
  const bool marcado = cbGerarCIAP->isChecked();
  // A ticked box on a row that isn't being edited takes the other branch: the fields are hidden
  // and the instalment query closed, but nothing is wiped.
  if (marcado && editando()) {
    for (QWidget* w : std::initializer_list<QWidget*>{DBValorCredito, dbeValorOriginalCiap, bGerarParcelas}) w->setVisible(true);
    DBGridCiap->setEnabled(true);
    // A transfer carries on a credit begun elsewhere, so count, instalment value and original
    // credit are entered by hand. Other operations have these three hidden and a count fixed at
    // 48.
    const bool t = vOperacaoControlePatrimonial == QLatin1String("T");
    cbNumeroParcela->setVisible(t);
    edtValorParcela->setVisible(t);
    dbeValorOriginalCiap->setVisible(t);
    DBGridCiap->setColumnReadOnly(QStringLiteral("VALOR"), !t);
    // The count is cleared for a transfer so that the user has to choose one. When the item is
    // only being shown, MostraPatrimonio puts the stored count back afterwards.
    if (t)
      MainTable->fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM")).clear();
    else
      poe("NUMERO_PARCELA_CIAP_BEM", 48);
    AbreCiap();
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{DBValorCredito, dbeValorOriginalCiap, bGerarParcelas, cbNumeroParcela, edtValorParcela})
      w->setVisible(false);
    edtValorParcela->setText(QStringLiteral("0"));
    // Only the user's click wipes the credit and its instalments, not the editor's set-up.
    if (tagGerarCIAP == 1 && editando()) {
      poe("GERAR_CIAP_BEM", 0);
      // The old credit is noted before it is zeroed, so the call to Base_Depreciacao_Bem at the
      // end sees a change. With a unit cost of 1000 and a credit of 120 the base goes from 880
      // back to 1000.
      valorBaseCiapOld = campo("VALOR_BASE_CIAP_BEM");
      poe("VALOR_BASE_CIAP_BEM", 0);
      valorBaseCiapNew = 0;
      poe("VALOR_ORIGINAL_CIAP_BEM", 0);
      poe("NUMERO_PARCELA_CIAP_BEM", 0);
      // The item is saved without its credit before the instalments go. If the save is refused,
      // its exception leaves here and the instalments stay.
      GravaItemPatrimonio();
      excluirCiapItem(campo("SEQUENCIAL_ITEM_ENTRADA"));
    }
    // Closed in both cases of this branch, so the grid doesn't go on showing instalments of a
    // credit that isn't in use.
    Q_CiapBem.close();
    DBGridCiap->setEnabled(false);
  }
  // A caption stands and goes with its control.
  for (QWidget* w : std::initializer_list<QWidget*>{DBValorCredito, dbeValorOriginalCiap, cbNumeroParcela, edtValorParcela})
    if (QWidget* l = pnlCiap->findChild<QWidget*>(QStringLiteral("lbl") + w->objectName())) l->setVisible(!w->isHidden());
  // The base depends on the credit, which may just have changed. Base_Depreciacao_Bem itself
  // decides whether there is anything to work out.
  if (editando())
    Base_Depreciacao_Bem();
}

// Notes the credit before typing starts; DBValorCreditoExit compares with it to tell a real change
// from a mere pass through the field.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoEnter(TComponent*) { valorBaseCiapOld = campo("VALOR_BASE_CIAP_BEM"); }

// Brings what depends on the credit into line: a credit without a count gets 48 instalments, a
// credit of zero loses its count. After that come the original credit, the depreciation base and,
// for a transfer, the shown instalment value.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBValorCreditoExit(TComponent* Sender) {
  if (!editando()) return;
  const double credito = campo("VALOR_BASE_CIAP_BEM");
  // 1.
  if (credito != 0 && campo("NUMERO_PARCELA_CIAP_BEM") == 0)
    poe("NUMERO_PARCELA_CIAP_BEM", 48);
  else if (credito == 0)
    MainTable->fieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM")).clear();
  // 2.
  valorBaseCiapNew = credito;
  // At 48 instalments none has been used up, so the original credit is the credit itself. With
  // another count the original is typed by the user and isn't touched here.
  if (campo("NUMERO_PARCELA_CIAP_BEM") == 48)
    poe("VALOR_ORIGINAL_CIAP_BEM", credito);
  // 3.
  if (valorBaseCiapNew != valorBaseCiapOld) {
    // The instalment value belonged to the old credit. Back at "0", it makes bGerarParcelasClick
    // divide the new one.
    edtValorParcela->setText(QStringLiteral("0"));
    // Needs the old and new credit set above; with equal pairs it would keep the former base.
    Base_Depreciacao_Bem();
    if (vOperacaoControlePatrimonial == QLatin1String("T"))
      cbNumeroParcelaChange(Sender);
  }
}

// Shows the instalment value for the count in the combo: a credit of 100 in 3 gives 33.333. It
// reads the combo's text and not the field, and changes no field of the row.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange(TComponent*) {
  // The blank entry turns into 0, which shows "0" and avoids a division by zero.
  const int n = cbNumeroParcela->currentText().toInt();
  edtValorParcela->setText(n > 0 ? valorDaParcela(campo("VALOR_BASE_CIAP_BEM"), n) : QStringLiteral("0"));
}

// Settles the original credit once a count is chosen. At 48 it equals the credit and is locked;
// with fewer, part of the credit was taken before and the original has to be typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit(TComponent*) {
  if (!editando()) return;
  if (campo("NUMERO_PARCELA_CIAP_BEM") != 48) {
    habilitaEdit(dbeValorOriginalCiap, true);
    // An original equal to the credit is taken as the copy made at 48 instalments, so it is
    // emptied for the user to enter the real one. A different amount is kept.
    if (campo("VALOR_ORIGINAL_CIAP_BEM") == campo("VALOR_BASE_CIAP_BEM"))
      poe("VALOR_ORIGINAL_CIAP_BEM", 0);
  } else {
    habilitaEdit(dbeValorOriginalCiap, false);
    poe("VALOR_ORIGINAL_CIAP_BEM", campo("VALOR_BASE_CIAP_BEM"));
  }
}

// Checks the input, saves the item, lets the package make the instalments and saves and reads
// again. The save before the package is needed because the instalments are stored under the item's
// key; a refused credit stops there, before any instalment is made.
void TF_Nota_Entrada_Detalhe_Item_Novo::bGerarParcelasClick(TComponent*) {
  if (controle_patrimonial != 1 || !patrimonioAT())
    return;
  // 1, 2.
  if (cbNumeroParcela->currentText().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // An empty credit and one of zero or below give the same message, since there would be nothing
  // to divide.
  if (MainTable->fieldByName(QStringLiteral("VALOR_BASE_CIAP_BEM")).isNull() || campo("VALOR_BASE_CIAP_BEM") <= 0) {
    MessageDlg(QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // 3.
  GravaItemPatrimonio(true);
  // 4.
  double parcela = QString(edtValorParcela->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
  // The typed value is used only if it isn't zero and its edit is shown, which is the case for a
  // transfer. isVisibleTo asks whether the edit would show within the panel, so the answer doesn't
  // depend on the sheet being on top.
  if (parcela == 0 || !edtValorParcela->isVisibleTo(pnlCiap)) {
    const double n = campo("NUMERO_PARCELA_CIAP_BEM");
    // The quotient of the decimals, as the NUMBER nearest to it.
    parcela = n != 0 ? ora::Exact::fromNumber(campo("VALOR_BASE_CIAP_BEM"))
                           .dividedBy(ora::Exact::fromNumber(n), 18, ora::Rounding::HalfEven)
                           .toDouble()
                     : 0;
    // What is shown and what is sent differ in precision: 100 in 48 shows 2.083, while the package
    // gets 2.083333333333333333 as its nearest double.
    edtValorParcela->setText(n != 0 ? valorDaParcela(campo("VALOR_BASE_CIAP_BEM"), n) : QStringLiteral("0.000"));
  }
  // 5.
  consulta::executa(R"(BEGIN /*PRG #1757*/
  ZORDA_MAT.PKG_ITEM_ENTRADA_BEM_CIAP.GERAR_PARCELA_ITEM_ENTRADA(:SEQUENCIAL_ITEM_ENTRADA, :NUMERO_PARCELAS, :VALOR_CREDITO, :VALOR_PARCELA);
END;)",
                    {{"SEQUENCIAL_ITEM_ENTRADA", campo("SEQUENCIAL_ITEM_ENTRADA")},
                     {"NUMERO_PARCELAS", campo("NUMERO_PARCELA_CIAP_BEM")},
                     {"VALOR_CREDITO", campo("VALOR_BASE_CIAP_BEM")},
                     {"VALOR_PARCELA", parcela}});
  // 6.
  GravaItemPatrimonio(true);
  // Read after the second save, so the grid shows the instalments as they are stored.
  AbreCiap();
  // The first instalment is opened for editing. validaSomaParcelaCIAPBem posts such an open row
  // before it adds up.
  if (!Q_CiapBem.isEmpty()) Q_CiapBem.edit();
}

// Tells the header's item save whether the instalments fit the credit: they must exist, be as many
// as the count says and add up to the credit. Each false comes after a message that says which of
// the three failed.
bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() {
  if (controle_patrimonial != 1 || !patrimonioAT())
    return true;
  struct Fim {
    // A reference to the form's flag, set back to true on each way out. A false flag thus skips
    // the check for one save and not for those that follow.
    bool& v;
    ~Fim() { v = true; }
  } fim{validaBaseCiap};
  // An instalment still being typed is written first; otherwise the total read below would miss
  // it.
  if (Q_CiapBem.isActive() && (Q_CiapBem.state() == DataSetState::Edit || Q_CiapBem.state() == DataSetState::Insert))
    Q_CiapBem.post();
  AbreCiap();
  // The check is left out when the flag asks for it or when the item has no CIAP. The query has
  // been read again by then in both cases.
  if (!validaBaseCiap || campo("GERAR_CIAP_BEM") != 1)
    return true;
  const QString rodape = QStringLiteral("\rPor favor, verifique na aba CIAP dentro da aba Patrimônio!");
  if (Q_CiapBem.isEmpty()) {
    MessageDlg(QStringLiteral("As parcelas do CIAP não foram geradas. ") + rodape, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  // With a count of 48 and 47 rows in the table the save is refused, even if the amounts should
  // add up.
  if (Q_CiapBem.recordCount() != int(campo("NUMERO_PARCELA_CIAP_BEM"))) {
    MessageDlg(QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. ") + rodape,
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  // The query repeats the total on each row, so reading the current one is enough; the list isn't
  // empty at this point.
  const double total = nulo0(Q_CiapBem.fieldByName(QStringLiteral("TOTAL_PARCELAS")));
  const double credito = campo("VALOR_BASE_CIAP_BEM");
  // Compared at four places: three instalments of 33.3333 make 99.9999 and don't match a credit of
  // 100, while a difference of 0.00001 on a credit of 100 is ignored.
  if (Redonda(4, total) != Redonda(4, credito)) {
    const auto n = [](double v) { return zorda::printing::formatNumber(v, QStringLiteral("#,##0.00")); };
    MessageDlg(QStringLiteral("A Soma das parcelas do CIAP (R$ ") + n(total) + QStringLiteral(") não confere com o valor do Crédito (R$ ") +
                   n(credito) + QStringLiteral("). \rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// The commit makes permanent whatever is pending in the session, not just this deletion.
// cbGerarCIAPClick therefore calls it after the item has been saved, so that both go in together.
void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double sequencialItemEntrada) {
  // The block commits the shared session, as the instalment deletion always has.
  consulta::executa(
      "BEGIN /*PRG #1757*/ DELETE FROM ZORDA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA; COMMIT; END;",
      {{"SEQUENCIAL_ITEM_ENTRADA", sequencialItemEntrada}});
}

// Opens the search window and gives back one column of the chosen row; resultado is the position
// of that column in the SELECT, counted from 1. No choice, a blank value or an item not open for
// editing all come back as a null, so the callers need a single test.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::pesquisaPatrimonio(const QString& sql, int resultado,
                                                              const std::vector<std::pair<QString, QVariant>>& valores) {
  // The window is a global that may not have been created, hence the test on the next line.
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p) return {};
  const QVariant v = p->Open(sql, valores, resultado, 1, 1, pgWordSearch);
  // The edit state is tested after the search, because the value is about to be written to the
  // item row.
  if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty() || !editando()) return {};
  return v;
}

// Offers the assets without a DATA_BAIXA and takes the second column, the code.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click(TComponent*) {
  const QVariant v = pesquisaPatrimonio(
      QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM ZORDA_FIS.BEM WHERE DATA_BAIXA IS NULL ORDER BY DESCRICAO"), 2);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_BEM")).setValue(v);
  // Setting the field from code doesn't fire the edit's exit, so it is called here to copy the
  // asset into the row. The other searches below do the same where an exit exists.
  DBEdit29Exit(DBEdit29);
}

// The same list as for an existing asset, but the code goes to the aggregate and the rest of the
// item isn't changed.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click(TComponent*) {
  const QVariant v = pesquisaPatrimonio(
      QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM ZORDA_FIS.BEM WHERE DATA_BAIXA IS NULL ORDER BY DESCRICAO"), 2);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_AGREGADO")).setValue(v);
  DBEdit35Exit(DBEdit35);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click(TComponent*) {
  const QVariant v = pesquisaPatrimonio(
      QStringLiteral("SELECT /*PRG #1757*/ ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\" FROM ZORDA_FIS.CATEGORIA ORDER BY DESCRICAO"), 1);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("ID_CATEGORIA_BEM")).setValue(v);
  // Also brings the rate and shows or hides the depreciation sheet, so a searched category acts
  // like a typed one.
  DBEdit22Exit(DBEdit22);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick(TComponent*) {
  const QVariant v = pesquisaPatrimonio(
      QStringLiteral("SELECT /*PRG #1757*/ CODIGO_MARCA_BEM \"Código\", DESCRICAO \"Marca\" FROM ZORDA_FIS.MARCA_BEM ORDER BY DESCRICAO"), 1);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_MARCA_BEM")).setValue(v);
  // This puts ID_MARCA_BEM into the row, which the search for models needs.
  DBEdit25Exit(DBEdit25);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click(TComponent*) {
  // The models are those of the row's brand: without a brand there is no list to offer.
  if (texto("ID_MARCA_BEM").isEmpty()) {
    MessageDlg(QStringLiteral("Informe a Marca antes de pesquisar o Modelo."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The brand's id is passed as a parameter, and the same brand limits the lookup in DBEdit24Exit,
  // so a model picked here is found there.
  const QVariant v = pesquisaPatrimonio(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_MODELO_BEM \"Código\", DESCRICAO \"Modelo\" FROM ZORDA_FIS.MODELO_BEM"
                                                       " WHERE ID_MARCA_BEM = :ID_MARCA_BEM ORDER BY DESCRICAO"),
                                        1, {{QStringLiteral("ID_MARCA_BEM"), campo("ID_MARCA_BEM")}});
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_MODELO_BEM")).setValue(v);
  DBEdit24Exit(DBEdit24);
}

// Used for the item's single cost object; the location grid has its own search in
// localizacaoObjetoCustoBotao, which writes to the location row.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click(TComponent*) {
  const QVariant v = pesquisaPatrimonio(QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\""
                                                       " FROM ZORDA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY DESCRICAO"),
                                        2);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).setValue(v);
  DBEdit23Exit(DBEdit23);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click(TComponent*) {
  // The places of the asset's own cost object (an existing asset), else of the item's locations.
  const bool doBem = DBEdit23->isEnabled();
  // Places with no cost object are offered in both cases, as they belong to none in particular.
  const QString filtro = doBem ? QStringLiteral("(L.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO OR L.CODIGO_OBJETO_CUSTO IS NULL)")
                               : QStringLiteral("(L.CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.LOCALIZACAO_BEM LB"
                                                " WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) OR L.CODIGO_OBJETO_CUSTO IS NULL)");
  // Holds just the parameter named in the filter chosen above; the two filters have different
  // ones.
  std::vector<std::pair<QString, QVariant>> valores;
  if (doBem)
    valores.emplace_back(QStringLiteral("CODIGO_OBJETO_CUSTO"), MainTable->fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO_BEM")).value());
  else
    valores.emplace_back(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), campo("SEQUENCIAL_ITEM_ENTRADA"));
  const QVariant v = pesquisaPatrimonio(
      QStringLiteral("SELECT /*PRG #1757*/ L.DESCRICAO \"Local\", L.ID_LOCAL \"Código\" FROM ZORDA_FIS.LOCAL L WHERE ") + filtro +
          QStringLiteral(" ORDER BY L.DESCRICAO"),
      2, valores);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("ID_LOCAL_BEM")).setValue(v);
  DBEdit28Exit(DBEdit28);
}

// The employee's code goes straight into the row. There is no exit to call, as this field has no
// description to fetch.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click(TComponent*) {
  const QVariant v = pesquisaPatrimonio(
      QStringLiteral("SELECT /*PRG #1757*/ CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\" FROM ZORDA_RH.FUNCIONARIO ORDER BY NOME"), 1);
  if (v.isNull()) return;
  MainTable->fieldByName(QStringLiteral("RESPONSAVEL_BEM")).setValue(v);
}

// Writes to the location row and not to the item, so it doesn't go through pesquisaPatrimonio,
// which gives nothing back unless the item itself is being edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::localizacaoObjetoCustoBotao() {
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p || !Q_Localizacao_Bem.isActive()) return;
  const QVariant v = p->Open(QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\""
                                            " FROM ZORDA_GER.OBJETO_CUSTO WHERE ATIVO = 1 ORDER BY DESCRICAO"),
                             2, 1, 1, pgWordSearch);
  if (!consulta::escolhido(v) || v.toString().trimmed().isEmpty()) return;
  zorda::data::Query& l = Q_Localizacao_Bem;
  // An existing location is opened for editing before it is written to; one that is already being
  // typed or inserted is left in its state.
  if (l.state() != DataSetState::Edit && l.state() != DataSetState::Insert) l.edit();
  // The field's onChange fills in the description. The location is stored when the row is posted,
  // not here.
  l.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(v);
}

}  // namespace zorda::purchasing::inbound
