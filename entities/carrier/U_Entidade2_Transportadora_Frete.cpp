// The carrier's freight tabs: how purchase freight is calculated, billed (CTRC) and split per company
// into two title species, and the sales freight methods per company with the monitoring fee and the
// e-mail to the carrier. The rows of both grids are written as soon as they are posted or deleted.
#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPalette>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// String literals here are read as UTF-8, so accented captions must go through this function.
// QLatin1String would take the two bytes of an "é" as two characters, so it is kept for plain
// ASCII names such as columns and components.
QString t(const char* s) { return QString::fromUtf8(s); }

// True only while the row can take field values. Handlers that write derived values ask this
// first, because they also run when the user merely moves through a record that is being viewed.
bool editando(const DataSet& q) {
  return q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert);
}

// White marks a field that accepts input; otherwise the base takes the application's button
// colour, so the field looks like part of the form. The palette is copied, changed and set back,
// which leaves the widget's other colours as they were.
void pinta(QWidget* w, bool branco) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, branco ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
  w->setPalette(p);
}

// Both datasets work with cached updates, so a posted row stays in memory until applyUpdates runs
// its INSERT, UPDATE or DELETE. commitUpdates must come second: if applying throws, it is not
// reached and the change is not marked as done.
void aplica(DataSet& q) {
  q.applyUpdates();
  q.commitUpdates();
}

// Shared by the freight method and the transshipment method of the sales grid, since both point to
// the same table. The code comes first because the callers ask for result column 1.
const char* const kMetodosVenda =
    " SELECT /*PRG # 6003*/ id_calculo_frete \"Código\"        ,descricao \"Descrição\"                       FROM zorda_ven.calculo_frete"
    "                   ORDER BY id_calculo_frete                       ";

// Opens F_PesquisaGlobal on a statement with :wordsearch (the result column given).
QVariant pesquisa(const QString& sql, int resultado, bool palavra) {
  // The search form is one global object, so its statement, result column and word search flag are
  // all set on each call; a value left out would carry over from the previous search. The result
  // column counts from 1: in "descricao, id_calculo_frete" the code is column 2. Callers treat a
  // null or invalid result as no choice made.
  F_PesquisaGlobal->Query.sql().setText(sql);
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = palavra;
  return F_PesquisaGlobal->Open();
}

}  // namespace

// Builds both freight tabs in three steps: datasets with their SQL and events, then the widgets,
// then the handlers. The wiring has to stay last because it copies the widget pointers created in
// the middle step. The tab pages tsFreteCompra and tsFrete must exist beforehand, as they are the
// parents of everything made here.
void TF_Entidade2_Transportadora::montaFrete() {
  auto* banco = &DataModule_Library->Database1;
  Q_Rateio_Frete_Compra.setConnection(banco);
  // The row stores the species as sequences in ESPECIE1 and ESPECIE2, while the grid shows and
  // edits the short codes from the two joins. The joins are LEFT because a split may have no
  // second species, or none yet.
  Q_Rateio_Frete_Compra.sql().setText(QStringLiteral(
      "SELECT /*PRG # 6003*/ R.*, E1.CODIGO_ESPECIE CODIGO_ESPECIE1, E2.CODIGO_ESPECIE CODIGO_ESPECIE2\n"
      "  FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA R\n"
      "  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E1 ON E1.SEQUENCIAL_ESPECIE_TITULO = R.ESPECIE1\n"
      "  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E2 ON E2.SEQUENCIAL_ESPECIE_TITULO = R.ESPECIE2\n"
      " WHERE R.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      " ORDER BY R.ID_RATEIO_VALOR_FRETE_COMPRA"));
  Q_Rateio_Frete_Compra.setCachedUpdates(true);
  Q_Rateio_Frete_Compra.setUpdateObject(&UPD_Rateio_Frete_Compra);
  {
    // Only the columns that belong to the table itself. CODIGO_ESPECIE1 and CODIGO_ESPECIE2 come
    // from the joins and must stay out, or the generated statements would name columns of another
    // table.
    const QStringList cols = {QStringLiteral("ID_RATEIO_VALOR_FRETE_COMPRA"), QStringLiteral("SEQUENCIAL_TRANSPORTADORA"),
                              QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("PERCENTUAL1"), QStringLiteral("ESPECIE1"),
                              QStringLiteral("PERCENTUAL2"), QStringLiteral("ESPECIE2")};
    QStringList params, sets;
    for (const QString& c : cols) {
      // For PERCENTUAL1 this yields ":PERCENTUAL1" for the VALUES list and, on the next line,
      // "PERCENTUAL1 = :PERCENTUAL1" for the SET list. One source list keeps columns and
      // parameters in the same order.
      params << u':' + c;
      sets << c + QStringLiteral(" = :") + c;
    }
    UPD_Rateio_Frete_Compra.insertSql().setText(QStringLiteral("INSERT /*PRG # 6003*/ INTO ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA (%1) VALUES (%2)")
                                                    .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // The SET list also contains the key, so the WHERE clause uses a separate OLD_ parameter to
    // find the row.
    UPD_Rateio_Frete_Compra.modifySql().setText(
        QStringLiteral("UPDATE /*PRG # 6003*/ ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA SET %1 WHERE ID_RATEIO_VALOR_FRETE_COMPRA = "
                       ":OLD_ID_RATEIO_VALOR_FRETE_COMPRA")
            .arg(sets.join(QStringLiteral(", "))));
    UPD_Rateio_Frete_Compra.deleteSql().setText(QStringLiteral(
        "DELETE /*PRG # 6003*/ FROM ZORDA_VEN.RATEIO_VALOR_FRETE_COMPRA WHERE ID_RATEIO_VALOR_FRETE_COMPRA = :OLD_ID_RATEIO_VALOR_FRETE_COMPRA"));
  }
  // The fields' format is set once the query is open. "0.###" shows at most three decimals and no
  // trailing zeros: 100 appears as 100 and 33.5 as 33.5.
  Q_Rateio_Frete_Compra.afterOpen = [](DataSet& q) {
    for (const char* c : {"PERCENTUAL1", "PERCENTUAL2"}) q.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("0.###"));
  };
  Q_Rateio_Frete_Compra.afterInsert = [this](DataSet&) { Q_Rateio_Frete_CompraAfterInsert(); };
  Q_Rateio_Frete_Compra.beforePost = [this](DataSet&) { Q_Rateio_Frete_CompraBeforePost(); };
  // Writing on each post makes these rows independent of saving the carrier form. That is why the
  // add buttons call salvaTransportadoraNova first: the carrier has to be stored before a row can
  // refer to it.
  Q_Rateio_Frete_Compra.afterPost = [](DataSet& q) { aplica(q); };
  Q_Rateio_Frete_Compra.afterDelete = [](DataSet& q) { aplica(q); };

  Q_Transportadora_Frete_Venda.setConnection(banco);
  // Company and freight method are inner joins because every row needs both, which the before-post
  // check enforces. The transshipment method is optional, so its join is LEFT and rows without one
  // still appear.
  Q_Transportadora_Frete_Venda.sql().setText(QStringLiteral(
      "SELECT /*PRG # 6003*/ TFV.ID_TRANSPORTADORA_FRETE_VENDA, TFV.SEQUENCIAL_TRANSPORTADORA, TFV.CODIGO_EMPRESA, TFV.ID_CALCULO_FRETE,\n"
      "       TFV.ID_CALCULO_TRANSBORDO, EMP.RAZAO_SOCIAL NOME_EMPRESA, CF.DESCRICAO DESCRICAO_CALCULO_FRETE,\n"
      "       CT.DESCRICAO DESCRICAO_CALCULO_TRANSBORDO\n"
      "  FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA TFV\n"
      "  JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TFV.CODIGO_EMPRESA\n"
      "  JOIN ZORDA_VEN.CALCULO_FRETE CF ON CF.ID_CALCULO_FRETE = TFV.ID_CALCULO_FRETE\n"
      "  LEFT JOIN ZORDA_VEN.CALCULO_FRETE CT ON CT.ID_CALCULO_FRETE = TFV.ID_CALCULO_TRANSBORDO\n"
      " WHERE TFV.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA\n"
      " ORDER BY TFV.CODIGO_EMPRESA"));
  Q_Transportadora_Frete_Venda.setCachedUpdates(true);
  Q_Transportadora_Frete_Venda.setUpdateObject(&UPD_Transportadora_Frete_Venda);
  UPD_Transportadora_Frete_Venda.insertSql().setText(QStringLiteral(
      "INSERT /*PRG # 6003*/ INTO ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA (ID_TRANSPORTADORA_FRETE_VENDA, SEQUENCIAL_TRANSPORTADORA,"
      " CODIGO_EMPRESA, ID_CALCULO_FRETE, ID_CALCULO_TRANSBORDO) VALUES (:ID_TRANSPORTADORA_FRETE_VENDA, :SEQUENCIAL_TRANSPORTADORA,"
      " :CODIGO_EMPRESA, :ID_CALCULO_FRETE, :ID_CALCULO_TRANSBORDO)"));
  // Neither the key nor the carrier is in the SET list, so an edit can change the company and the
  // methods but cannot move the row to another carrier.
  UPD_Transportadora_Frete_Venda.modifySql().setText(QStringLiteral(
      "UPDATE /*PRG # 6003*/ ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, ID_CALCULO_FRETE = :ID_CALCULO_FRETE,"
      " ID_CALCULO_TRANSBORDO = :ID_CALCULO_TRANSBORDO WHERE ID_TRANSPORTADORA_FRETE_VENDA = :OLD_ID_TRANSPORTADORA_FRETE_VENDA"));
  UPD_Transportadora_Frete_Venda.deleteSql().setText(QStringLiteral(
      "DELETE /*PRG # 6003*/ FROM ZORDA_VEN.TRANSPORTADORA_FRETE_VENDA WHERE ID_TRANSPORTADORA_FRETE_VENDA = :OLD_ID_TRANSPORTADORA_FRETE_VENDA"));
  Q_Transportadora_Frete_Venda.afterInsert = [this](DataSet&) { Q_Transportadora_Frete_VendaAfterInsert(); };
  Q_Transportadora_Frete_Venda.beforePost = [this](DataSet&) { Q_Transportadora_Frete_VendaBeforePost(); };
  Q_Transportadora_Frete_Venda.afterPost = [](DataSet& q) { aplica(q); };
  Q_Transportadora_Frete_Venda.afterDelete = [](DataSet& q) { aplica(q); };

  // Makes an editor bound to the carrier dataset. With leitura set it becomes a description
  // display: read-only, bold and without focus, so tabbing goes from code to code and skips the
  // text beside it.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&DsqryTransportadora);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
      QFont f = e->font();
      f.setBold(true);
      e->setFont(f);
    }
    return e;
  };
  // The flags are stored as 1 and 0. Handlers in this file that clear a flag write 0 to match the
  // unchecked value, not null.
  const auto caixa = [&](QWidget* pai, const char* nome, const char* texto, const char* campo) {
    auto* c = new TDBCheckBox(this, pai, QLatin1String(nome), t(texto));
    c->setDataSource(&DsqryTransportadora);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    return c;
  };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };
  const auto botao = [&](QWidget* pai, const char* nome, const char* texto = "...") {
    return new TSpeedButton(this, pai, QLatin1String(nome), t(texto));
  };

  // "Frete Compra".
  {
    auto* g = new QGridLayout(tsFreteCompra);
    DBEdit2 = edit(tsFreteCompra, "DBEdit2", "ID_CALCULO_FRETE_COMPRA");
    b_calculo_frete1 = botao(tsFreteCompra, "b_calculo_frete1");
    edtDescCalculoFreteCompra = edit(tsFreteCompra, "edtDescCalculoFreteCompra", "DESCRICAO_CALCULO_FRETE_COMPRA", true);
    g->addWidget(rotulo(tsFreteCompra, "Método Cálculo"), 0, 0);
    g->addWidget(DBEdit2, 0, 1);
    g->addWidget(b_calculo_frete1, 0, 2);
    g->addWidget(edtDescCalculoFreteCompra, 0, 3, 1, 3);
    DBCheckBox1 = caixa(tsFreteCompra, "DBCheckBox1", "Gerar CTRC no Fechamento do Frete", "GERA_CTRC");
    g->addWidget(DBCheckBox1, 1, 0, 1, 4);
    DBEdit3 = edit(tsFreteCompra, "DBEdit3", "ESPECIE");
    DBEdit4 = edit(tsFreteCompra, "DBEdit4", "SERIE");
    // The series is typed in capitals whatever the keyboard state.
    DBEdit4->CharCase = TEditCharCase::ecUpperCase;
    g->addWidget(rotulo(tsFreteCompra, "Espécie"), 2, 0);
    g->addWidget(DBEdit3, 2, 1);
    g->addWidget(rotulo(tsFreteCompra, "Série"), 2, 2);
    g->addWidget(DBEdit4, 2, 3);
    DBEdit5 = edit(tsFreteCompra, "DBEdit5", "SEQUENCIAL_CATEGORIA_ENTRADA");
    b_categoria = botao(tsFreteCompra, "b_categoria");
    edtDescCategoriaEntrada = edit(tsFreteCompra, "edtDescCategoriaEntrada", "DESCRICAO_CATEGORIA", true);
    g->addWidget(rotulo(tsFreteCompra, "Categoria Entrada"), 3, 0);
    g->addWidget(DBEdit5, 3, 1);
    g->addWidget(b_categoria, 3, 2);
    g->addWidget(edtDescCategoriaEntrada, 3, 3, 1, 3);
    DBEdit6 = edit(tsFreteCompra, "DBEdit6", "NATUREZA_OPERACAO_DE");
    b_natureza_de = botao(tsFreteCompra, "b_natureza_de");
    edtNomeNaturezaDe = edit(tsFreteCompra, "edtNomeNaturezaDe", "NOME_NATUREZA_DE", true);
    g->addWidget(rotulo(tsFreteCompra, "Natureza Dentro Estado"), 4, 0);
    g->addWidget(DBEdit6, 4, 1);
    g->addWidget(b_natureza_de, 4, 2);
    g->addWidget(edtNomeNaturezaDe, 4, 3, 1, 3);
    DBEdit7 = edit(tsFreteCompra, "DBEdit7", "NATUREZA_OPERACAO_FE");
    b_natureza_fe = botao(tsFreteCompra, "b_natureza_fe");
    edtNomeNaturezaFe = edit(tsFreteCompra, "edtNomeNaturezaFe", "NOME_NATUREZA_FE", true);
    g->addWidget(rotulo(tsFreteCompra, "Natureza Fora Estado"), 5, 0);
    g->addWidget(DBEdit7, 5, 1);
    g->addWidget(b_natureza_fe, 5, 2);
    g->addWidget(edtNomeNaturezaFe, 5, 3, 1, 3);
    auto* grupo = new TGroupBox(this, tsFreteCompra, QStringLiteral("gbRateio"), t("Rateio Valores do Frete sobre Compras"));
    auto* gv = new QVBoxLayout(grupo);
    auto* h = new QHBoxLayout();
    b_adiciona_rateio = botao(grupo, "b_adiciona_rateio", "&Adiciona");
    b_exclui_rateio = botao(grupo, "b_exclui_rateio", "&Exclui");
    h->addWidget(b_adiciona_rateio);
    h->addWidget(b_exclui_rateio);
    h->addStretch();
    gv->addLayout(h);
    DBGrid1 = new TDBGrid(this, grupo, QStringLiteral("DBGrid1"));
    TColumn empresa{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70};
    TColumn p1{QStringLiteral("PERCENTUAL1"), QStringLiteral("% "), 60};
    TColumn e1{QStringLiteral("CODIGO_ESPECIE1"), t("Espécie"), 70};
    TColumn p2{QStringLiteral("PERCENTUAL2"), QStringLiteral("%"), 60};
    TColumn e2{QStringLiteral("CODIGO_ESPECIE2"), t("Espécie"), 70};
    // The flag has to be set before setColumns, because the braced list there is filled with
    // copies of these locals; changing them afterwards would not reach the grid.
    for (TColumn* c : {&empresa, &p1, &e1, &p2, &e2}) c->Editable = true;
    // Other methods address these columns by position: 0 is the company, 2 and 4 the species
    // codes, 3 the second percentage. Changing the order here means changing the indexes in
    // Q_Rateio_Frete_CompraBeforePost, DBGrid1ColExit and the add button.
    DBGrid1->setColumns({empresa, p1, e1, p2, e2});
    DBGrid1->setDataSource(&DS_Rateio_Frete_Compra);
    gv->addWidget(DBGrid1);
    g->addWidget(grupo, 6, 0, 1, 6);
    g->setRowStretch(6, 1);
  }

  // "Frete Venda" / "Frete".
  {
    auto* g = new QGridLayout(tsFrete);
    auto* h = new QHBoxLayout();
    b_adiciona = botao(tsFrete, "b_adiciona", "A&diciona");
    b_modifica = botao(tsFrete, "b_modifica", "M&odifica");
    b_exclui = botao(tsFrete, "b_exclui", "E&xclui");
    for (auto* b : {b_adiciona, b_modifica, b_exclui}) h->addWidget(b);
    h->addStretch();
    g->addLayout(h, 0, 0, 1, 4);
    DBGrid2 = new TDBGrid(this, tsFrete, QStringLiteral("DBGrid2"));
    TColumn empresa{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70};
    TColumn metodo{QStringLiteral("ID_CALCULO_FRETE"), t("Método Cálculo"), 90};
    TColumn transbordo{QStringLiteral("ID_CALCULO_TRANSBORDO"), t("Método Transbordo"), 90};
    // Only the three code columns can be edited and carry a search button. The name and
    // description columns between them are filled from lookups.
    for (TColumn* c : {&empresa, &metodo, &transbordo}) {
      c->Editable = true;
      c->CellButton = true;
    }
    // The company must remain column 0, since the add and modify buttons place the cursor there.
    // The other handlers of this grid go by field name, so the remaining columns do not depend on
    // their position.
    DBGrid2->setColumns({empresa, readOnlyColumn("NOME_EMPRESA", "Nome", 200), metodo, readOnlyColumn("DESCRICAO_CALCULO_FRETE", "Descrição", 200),
                         transbordo, readOnlyColumn("DESCRICAO_CALCULO_TRANSBORDO", "Descrição Cálculo Transbordo", 200)});
    DBGrid2->setDataSource(&DS_Transportadora_Frete_Venda);
    g->addWidget(DBGrid2, 1, 0, 1, 4);
    lblStatusFreteVenda = new TLabel(this, tsFrete, QStringLiteral("lblStatusFreteVenda"), QString());
    g->addWidget(lblStatusFreteVenda, 2, 0, 1, 4);
    cbxAceitaObsSubcontrato = caixa(tsFrete, "cbxAceitaObsSubcontrato", "Aceita Observação de Subcontrato", "ACEITA_OBS_SUBCONTRATO");
    g->addWidget(cbxAceitaObsSubcontrato, 3, 0, 1, 4);
    CbDescontarTaxaMonitoramento = caixa(tsFrete, "CbDescontarTaxaMonitoramento", "Descontar Taxa de Monitoramento",
                                         "DESCONTAR_TAXA_MONITORAMENTO");
    g->addWidget(CbDescontarTaxaMonitoramento, 4, 0, 1, 2);
    EdTaxaMonitoramento = edit(tsFrete, "EdTaxaMonitoramento", "TAXA_MONITORAMENTO");
    g->addWidget(rotulo(tsFrete, "Taxa de Monitoramento a Descontar"), 5, 0);
    g->addWidget(EdTaxaMonitoramento, 5, 1);
    rdgFormaDesconto = new TDBRadioGroup(this, tsFrete, QStringLiteral("rdgFormaDesconto"), QStringLiteral("Forma de Desconto"));
    rdgFormaDesconto->Columns = 2;
    rdgFormaDesconto->setItems({QStringLiteral("Romaneio"), QStringLiteral("Pedido")});
    // Values pair with the items by position: Romaneio is stored as R and Pedido as P. Both lists
    // have to be reordered together.
    rdgFormaDesconto->Values = {QStringLiteral("R"), QStringLiteral("P")};
    rdgFormaDesconto->setDataSource(&DsqryTransportadora);
    rdgFormaDesconto->setDataField(QStringLiteral("FORMA_DESCONTO"));
    g->addWidget(rdgFormaDesconto, 6, 0, 1, 2);
    auto* tipos = new TGroupBox(this, tsFrete, QStringLiteral("gbTiposProdutos"), QStringLiteral("Tipos de Produtos"));
    auto* tv = new QHBoxLayout(tipos);
    cbxComestivel = caixa(tipos, "cbxComestivel", "Comestíveis", "TIPO_COMESTIVEL");
    cbxNaoComestivel = caixa(tipos, "cbxNaoComestivel", "Não Comestíveis", "TIPO_NAO_COMESTIVEL");
    tv->addWidget(cbxComestivel);
    tv->addWidget(cbxNaoComestivel);
    g->addWidget(tipos, 6, 2, 1, 2);
    ckbEnviarEmailTransp = caixa(tsFrete, "ckbEnviarEmailTransp", "Enviar email para Transportadora", "ENVIAR_EMAIL_TRANSPORTADORA");
    g->addWidget(ckbEnviarEmailTransp, 7, 0, 1, 2);
    edtAutoTextoTransp = edit(tsFrete, "edtAutoTextoTransp", "ID_AUTO_TEXTO");
    btnAutoTextoTransp = botao(tsFrete, "btnAutoTextoTransp");
    lblAutoTextoTransp = new TLabel(this, tsFrete, QStringLiteral("lblAutoTextoTransp"), QString());
    g->addWidget(edtAutoTextoTransp, 8, 0);
    g->addWidget(btnAutoTextoTransp, 8, 1);
    g->addWidget(lblAutoTextoTransp, 8, 2, 1, 2);
    g->setRowStretch(1, 1);
  }

  // Wiring.
  const auto codigo = [this](TDBEdit* e, TSpeedButton* b, void (TF_Entidade2_Transportadora::*clique)(TComponent*),
                             void (TF_Entidade2_Transportadora::*saida)(TComponent*)) {
    b->OnClick = [this, clique](TComponent* s) { (this->*clique)(s); };
    e->OnExit = [this, saida](TComponent* s) { (this->*saida)(s); };
    // Key 114 is F3, which triggers the same search as the button. The button pointer is captured
    // by value because the handler outlives this function.
    e->OnKeyDown = [b](TComponent*, int& k, Qt::KeyboardModifiers) {
      if (k == 114)
        b->Click();
    };
  };
  codigo(DBEdit2, b_calculo_frete1, &TF_Entidade2_Transportadora::b_calculo_frete1Click, &TF_Entidade2_Transportadora::DBEdit2Exit);
  codigo(DBEdit5, b_categoria, &TF_Entidade2_Transportadora::b_categoriaClick, &TF_Entidade2_Transportadora::DBEdit5Exit);
  codigo(DBEdit6, b_natureza_de, &TF_Entidade2_Transportadora::b_natureza_deClick, &TF_Entidade2_Transportadora::DBEdit6Exit);
  codigo(DBEdit7, b_natureza_fe, &TF_Entidade2_Transportadora::b_natureza_feClick, &TF_Entidade2_Transportadora::DBEdit7Exit);
  codigo(edtAutoTextoTransp, btnAutoTextoTransp, &TF_Entidade2_Transportadora::btnAutoTextoTranspClick,
         &TF_Entidade2_Transportadora::edtAutoTextoTranspExit);
  DBCheckBox1->OnClick = [this](TComponent* s) { DBCheckBox1Click(s); };
  b_adiciona_rateio->OnClick = [this](TComponent* s) { b_adiciona_rateioClick(s); };
  b_exclui_rateio->OnClick = [this](TComponent* s) { b_exclui_rateioClick(s); };
  DBGrid1->OnCellKeyDown = [this](TComponent* s, int c, int& k) { DBGrid1KeyDown(s, c, k); };
  DBGrid2->OnCellButtonClick = [this](TComponent* s, int c) { DBGrid2EditButtonClick(s, c); };
  // F3 in a cell does the same as its search button; the handler itself ignores columns that have
  // no search.
  DBGrid2->OnCellKeyDown = [this](TComponent* s, int c, int& k) {
    if (k == 114)
      DBGrid2EditButtonClick(s, c);
  };
  // The grids' column changes: leaving one column, entering the next.
  for (const auto& colunas :
       std::initializer_list<std::tuple<TDBGrid*, void (TF_Entidade2_Transportadora::*)(int), void (TF_Entidade2_Transportadora::*)(int)>>{
           {DBGrid1, &TF_Entidade2_Transportadora::DBGrid1ColExit, nullptr},
           {DBGrid2, &TF_Entidade2_Transportadora::DBGrid2ColExit, &TF_Entidade2_Transportadora::DBGrid2ColEnter}}) {
    // Plain copies: the lambda below captures them (not every compiler captures structured bindings).
    TDBGrid* grade = std::get<0>(colunas);
    const auto saida = std::get<1>(colunas);
    const auto entrada = std::get<2>(colunas);
    if (QItemSelectionModel* sm = grade->selectionModel())
      QObject::connect(sm, &QItemSelectionModel::currentChanged, grade, [this, grade, saida, entrada](const QModelIndex& atual, const QModelIndex& antes) {
        // Set while selecionaColuna moves the cursor, so that a move made by code does not count
        // as the user leaving a column.
        if (selecionandoColuna_)
          return;
        // A refused post of the row being left is shown by the application, as any handler's
        // error; it must not travel through the grid's own signal.
        if (antes.isValid() && antes.column() != atual.column())
          dispatchEvent(grade, [&] { (this->*saida)(antes.column()); });
        // The signal also fires when only the row changes, so the columns are compared first. On
        // the very first entry the previous index is invalid and its column is -1: nothing is
        // left, but the enter handler still runs, as for a move from -1 to 0.
        if (entrada && atual.isValid() && antes.column() != atual.column())
          dispatchEvent(grade, [&] { (this->*entrada)(atual.column()); });
      });
  }
  b_adiciona->OnClick = [this](TComponent* s) { b_adicionaClick(s); };
  b_modifica->OnClick = [this](TComponent* s) { b_modificaClick(s); };
  b_exclui->OnClick = [this](TComponent* s) { b_excluiClick(s); };
  CbDescontarTaxaMonitoramento->OnClick = [this](TComponent* s) { CbDescontarTaxaMonitoramentoClick(s); };
  ckbEnviarEmailTransp->OnClick = [this](TComponent* s) { ckbEnviarEmailTranspClick(s); };
}

// Moves the cursor without running the leave and enter handlers. DBGrid1ColExit depends on this:
// going from column 2 to 3 inside it would otherwise signal that column 2 was left and start the
// same handler again.
void TF_Entidade2_Transportadora::selecionaColuna(TDBGrid* grade, int coluna) {
  selecionandoColuna_ = true;
  grade->setSelectedIndex(coluna);
  selecionandoColuna_ = false;
}

// ---- purchase freight

namespace {
// A purchase-freight code: the lookup's choice written and its exit run.
template <class Saida>
void escolheCodigo(TF_Entidade2_Transportadora& f, TDBEdit* e, const QString& sql, const char* coluna, Saida saida) {
  TCampoCodigo::Foca(e);
  const QVariant r = pesquisa(sql, 2, true);
  if (r.isNull() || !r.isValid())
    return;
  TCampoCodigo::Escreve(f.QryTransportadora, QLatin1String(coluna), r);
  // The exit handler is called directly so that the description follows the new code at once,
  // without waiting for the user to leave the editor.
  saida();
}

// Copies the description that belongs to a code into the dataset's description field, which the
// bold display beside the editor is bound to. It does nothing unless the row is being edited, so
// passing through the fields of a viewed carrier changes nothing. An empty or blank code sets the
// description to null; there is no check here for a code that is not found.
void descreve(DataSet& q, const char* codigo, const char* descricao, const char* tabela, const char* campo, const char* chave) {
  if (!editando(q))
    return;
  const auto& c = q.fieldByName(QLatin1String(codigo));
  q.fieldByName(QLatin1String(descricao))
      .setValue(c.isNull() || c.asString().trimmed().isEmpty()
                    ? QVariant()
                    : RetornaValor(QLatin1String(tabela), QLatin1String(campo), QLatin1String(chave), QString(), c.value()));
}
}  // namespace

// Unlike the category and nature searches, this one has no enabled test, because habilitaCtrc does
// not lock the method button. The statement lists the description first and the code second,
// matching the result column 2 that escolheCodigo asks for.
void TF_Entidade2_Transportadora::b_calculo_frete1Click(TComponent*) {
  escolheCodigo(*this, DBEdit2,
                t("select /*PRG # 6003*/ descricao \"Descrição\", id_calculo_frete \"Código\" from zorda_ven.calculo_frete\n"
                  "WHERE descricao like :wordsearch"),
                "ID_CALCULO_FRETE_COMPRA", [this] { DBEdit2Exit(DBEdit2); });
}
void TF_Entidade2_Transportadora::DBEdit2Exit(TComponent*) {
  descreve(QryTransportadora, "ID_CALCULO_FRETE_COMPRA", "DESCRICAO_CALCULO_FRETE_COMPRA", "zorda_ven.calculo_frete", "descricao",
           "id_calculo_frete");
}
void TF_Entidade2_Transportadora::b_categoriaClick(TComponent*) {
  // The handler tests the button itself because it can also be reached by F3, which goes through
  // Click(), and not just by the mouse.
  if (!b_categoria->isEnabled())
    return;
  escolheCodigo(*this, DBEdit5,
                t("select /*PRG # 6003*/ descricao \"Descrição\", sequencial_categoria_entrada \"Código\" from "
                  "zorda_mat.categoria_nota_entrada\nWHERE descricao like :wordsearch"),
                "SEQUENCIAL_CATEGORIA_ENTRADA", [this] { DBEdit5Exit(DBEdit5); });
}
void TF_Entidade2_Transportadora::DBEdit5Exit(TComponent*) {
  descreve(QryTransportadora, "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA", "zorda_mat.categoria_nota_entrada", "descricao",
           "sequencial_categoria_entrada");
}
// Nature of operation for freight within the state; its counterpart below covers freight from
// outside. Both search the same table and differ only in the field they fill.
void TF_Entidade2_Transportadora::b_natureza_deClick(TComponent*) {
  if (!b_natureza_de->isEnabled())
    return;
  escolheCodigo(*this, DBEdit6,
                t("select /*PRG # 6003*/ nome \"Descrição\", codigo_natureza_operacao \"Código\" from zorda_mat.natureza_operacao\n"
                  "WHERE nome like :wordsearch"),
                "NATUREZA_OPERACAO_DE", [this] { DBEdit6Exit(DBEdit6); });
}
void TF_Entidade2_Transportadora::b_natureza_feClick(TComponent*) {
  if (!b_natureza_fe->isEnabled())
    return;
  escolheCodigo(*this, DBEdit7,
                t("select /*PRG # 6003*/ nome \"Descrição\", codigo_natureza_operacao \"Código\" from zorda_mat.natureza_operacao\n"
                  "WHERE nome like :wordsearch"),
                "NATUREZA_OPERACAO_FE", [this] { DBEdit7Exit(DBEdit7); });
}
void TF_Entidade2_Transportadora::DBEdit6Exit(TComponent*) {
  descreve(QryTransportadora, "NATUREZA_OPERACAO_DE", "NOME_NATUREZA_DE", "zorda_mat.natureza_operacao", "nome", "codigo_natureza_operacao");
}
void TF_Entidade2_Transportadora::DBEdit7Exit(TComponent*) {
  descreve(QryTransportadora, "NATUREZA_OPERACAO_FE", "NOME_NATUREZA_FE", "zorda_mat.natureza_operacao", "nome", "codigo_natureza_operacao");
}

// Opens or locks the CTRC fields together with their search buttons. The calculation method,
// DBEdit2, is left out on purpose of the list: it must stay open because a method has to be chosen
// before CTRC can be ticked.
void TF_Entidade2_Transportadora::habilitaCtrc(bool liga) {
  for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit5, DBEdit6, DBEdit7}) {
    e->setEnabled(liga);
    pinta(e, liga);
  }
  for (TSpeedButton* b : {b_categoria, b_natureza_de, b_natureza_fe}) b->setEnabled(liga);
}

// Unticking just locks the CTRC fields and keeps what they hold. Ticking is accepted only when a
// method is set and that method's commission species is a debit one that generates a title;
// otherwise the tick is taken back.
void TF_Entidade2_Transportadora::DBCheckBox1Click(TComponent*) {
  auto& q = QryTransportadora;
  if (!DBCheckBox1->Checked()) {
    habilitaCtrc(false);
    return;
  }
  // Abort() leaves the whole handler, so the code after each desmarca call runs only if its test
  // passed. It must remain the last step: the flag, the locking and the focus are put right before
  // it.
  const auto desmarca = [&](const char* texto) {
    MessageBox(t(texto), t("Atenção"), MB_OK | MB_ICONWARNING);
    TCampoCodigo::Escreve(q, QStringLiteral("GERA_CTRC"), 0);
    habilitaCtrc(false);
    TCampoCodigo::Foca(DBEdit2);
    Abort();
  };
  const auto& metodo = q.fieldByName(QStringLiteral("ID_CALCULO_FRETE_COMPRA"));
  if (metodo.isNull() || metodo.asString().trimmed().isEmpty())
    desmarca("Defina um método de cálculo!");
  Query c(&DataModule_Library->Database1);
  // The inner join finds nothing for a method without a commission species, so that case is
  // refused in the same way as a species with another operation or one that generates no title.
  c.sql().setText(QStringLiteral("Select /*PRG # 6003*/ e.sequencial_especie_comissao \n"
                                 "  from zorda_fin.especie_comissao e, \n"
                                 "       zorda_ven.calculo_frete c \n"
                                 " where c.sequencial_especie_comissao = e.sequencial_especie_comissao \n"
                                 "   and c.id_calculo_frete = :id_calculo_frete \n"
                                 "   and e.operacao = 'D' \n"
                                 "   and e.gerar_titulo = 1 "));
  c.paramByName(QStringLiteral("id_calculo_frete")).setValue(metodo.value());
  c.open();
  if (c.isEmpty())
    desmarca("O método de cálculo tem que estar configurado para espécie de comissão de operação \"Débito\" e \"Gerar Título\"!");
  // Reached only after both tests have passed.
  habilitaCtrc(true);
}

// ---- the apportionment grid

void TF_Entidade2_Transportadora::Q_Rateio_Frete_CompraAfterInsert() {
  auto& r = Q_Rateio_Frete_Compra;
  r.fieldByName(QStringLiteral("ID_RATEIO_VALOR_FRETE_COMPRA")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_RATEIO_VALOR_FRETE_COMPRA")));
  r.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
  r.fieldByName(QStringLiteral("PERCENTUAL1")).setValue(100);
  r.fieldByName(QStringLiteral("PERCENTUAL2")).setValue(0);
}

// Last check before a row is written; each Abort() stops the post and leaves the row in edit for
// correction. The limit applies to the sum: 60 and 40 pass, 60 and 40.5 are refused, and a total
// below 100 is accepted.
void TF_Entidade2_Transportadora::Q_Rateio_Frete_CompraBeforePost() {
  auto& r = Q_Rateio_Frete_Compra;
  const auto campo = [&](const char* c) -> zorda::data::Field& { return r.fieldByName(QLatin1String(c)); };
  if (campo("PERCENTUAL1").asCurrency() + campo("PERCENTUAL2").asCurrency() > zorda::data::Currency::fromInteger(100)) {
    MessageBox(t("Atenção! O percentual não pode ultrapassar 100%"), t("Atenção"), MB_OK | MB_ICONINFORMATION);
    Abort();
  }
  if (campo("CODIGO_EMPRESA").isNull()) {
    MessageBox(t("É necessário informar a empresa !"), t("Atenção"), MB_OK | MB_ICONWARNING);
    selecionaColuna(DBGrid1, 0);
    Abort();
  }
  // Turns a typed species code into the sequence that is stored. It acts only if there is a code
  // and no sequence; a choice made through F3 has already set the sequence. An unknown code puts
  // the cursor on the column concerned, 2 or 4, and stops the post.
  const auto especie = [&](const char* codigo, const char* destino, int coluna) {
    if (campo(codigo).isNull() || !campo(destino).isNull())
      return;
    const QVariant seq = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                      QStringLiteral("CODIGO_ESPECIE"), QString(), campo(codigo).asString());
    if (seq.isNull() || !seq.isValid() || seq.toString().isEmpty()) {
      MessageBox(t("Espécie não encontrada !"), t("Atenção"), MB_OK | MB_ICONWARNING);
      selecionaColuna(DBGrid1, coluna);
      Abort();
    }
    campo(destino).setValue(seq);
  };
  especie("CODIGO_ESPECIE1", "ESPECIE1", 2);
  especie("CODIGO_ESPECIE2", "ESPECIE2", 4);
}

// A carrier still being inserted is saved first, because the freight rows are written immediately
// and carry its sequence. edit() then returns the form to editing, so the user can go on. In any
// other state nothing happens.
void TF_Entidade2_Transportadora::salvaTransportadoraNova() {
  if (QryTransportadora.state() == DataSetState::Insert) {
    GravaDados();
    QryTransportadora.edit();
  }
}

void TF_Entidade2_Transportadora::b_adiciona_rateioClick(TComponent*) {
  if (!b_adiciona_rateio->isEnabled())
    return;
  // Must come before the query is opened and the row appended, as both read the carrier's
  // sequence.
  salvaTransportadoraNova();
  // The query may not have been opened yet for this carrier; append() needs it active.
  if (!Q_Rateio_Frete_Compra.isActive()) {
    Q_Rateio_Frete_Compra.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
        .setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
    Q_Rateio_Frete_Compra.open();
  }
  // Triggers the after-insert handler, so the row already has its key, carrier and percentages
  // when the cursor reaches the company column.
  Q_Rateio_Frete_Compra.append();
  TCampoCodigo::Foca(DBGrid1);
  selecionaColuna(DBGrid1, 0);
}

// Deletes without asking, unlike the sales grid. The activity test precedes isEmpty so that a
// closed query is not asked for its rows.
void TF_Entidade2_Transportadora::b_exclui_rateioClick(TComponent*) {
  if (!b_exclui_rateio->isEnabled() || !Q_Rateio_Frete_Compra.isActive() || Q_Rateio_Frete_Compra.isEmpty())
    return;
  Q_Rateio_Frete_Compra.deleteRecord();
}

void TF_Entidade2_Transportadora::DBGrid1KeyDown(TComponent*, int Column, int& Key) {
  auto& r = Q_Rateio_Frete_Compra;
  if (!r.isActive())
    return;
  // Any key puts the current row into edit, not just F3, so that typing in a cell can begin
  // straight away.
  if (!editando(r))
    r.edit();
  if (Key != 114 || !editando(r))
    return;
  const TColumn* c = DBGrid1->column(Column);
  if (!c || (c->FieldName != QLatin1String("CODIGO_ESPECIE1") && c->FieldName != QLatin1String("CODIGO_ESPECIE2")))
    return;
  // This statement has no :wordsearch parameter, hence the false. The sequence is its first
  // column, hence result 1.
  const QVariant e = pesquisa(t(" SELECT /*PRG # 6003*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", CODIGO_ESPECIE \"Sigla\", DESCRICAO "
                                "\"Descrição\" FROM ZORDA_FIN.ESPECIE_TITULO"),
                              1, false);
  if (e.isNull() || !e.isValid())
    return;
  r.fieldByName(c->FieldName == QLatin1String("CODIGO_ESPECIE1") ? QStringLiteral("ESPECIE1") : QStringLiteral("ESPECIE2")).setValue(e);
  // Runs the leave handler by hand to show the short code of the sequence just stored. In the
  // first species column it then moves on to the second percentage; in the second species column
  // it posts the row, so picking a species there also saves the split.
  DBGrid1ColExit(Column);
}

// Completes a species column when it is left and steers the cursor through the row. Other columns,
// and rows not being edited, are left alone.
void TF_Entidade2_Transportadora::DBGrid1ColExit(int Column) {
  auto& r = Q_Rateio_Frete_Compra;
  if (!editando(r))
    return;
  const TColumn* c = DBGrid1->column(Column);
  if (!c)
    return;
  // The reverse of the lookup made before posting: from the stored sequence to the short code.
  // With no sequence it leaves the typed code in place, which the before-post check then resolves.
  const auto sigla = [&](const char* seq, const char* codigo) {
    if (r.fieldByName(QLatin1String(seq)).isNull())
      return;
    r.fieldByName(QLatin1String(codigo))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                               QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QString(), r.fieldByName(QLatin1String(seq)).value()));
  };
  if (c->FieldName == QLatin1String("CODIGO_ESPECIE1")) {
    sigla("ESPECIE1", "CODIGO_ESPECIE1");
    selecionaColuna(DBGrid1, 3);
  } else if (c->FieldName == QLatin1String("CODIGO_ESPECIE2")) {
    sigla("ESPECIE2", "CODIGO_ESPECIE2");
    // Leaving the last column ends the row. The cursor is set back on column 4 before post(), so
    // if the post is refused the user is still there, unless the check itself moves the cursor to
    // the column at fault, such as 0 for a missing company.
    selecionaColuna(DBGrid1, 4);
    r.post();
  }
}

// ---- the sales freight grid

void TF_Entidade2_Transportadora::Q_Transportadora_Frete_VendaAfterInsert() {
  auto& v = Q_Transportadora_Frete_Venda;
  v.fieldByName(QStringLiteral("ID_TRANSPORTADORA_FRETE_VENDA"))
      .setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TRANSPORTADORA_FRETE_VENDA")));
  v.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
}

// Decides whether a sales row is dropped, refused or written. The two descriptions it fetches
// serve both as proof that the codes exist and as the text shown in the grid. The transshipment
// method may be empty and is not tested here.
void TF_Entidade2_Transportadora::Q_Transportadora_Frete_VendaBeforePost() {
  auto& v = Q_Transportadora_Frete_Venda;
  const auto vazio = [&](const char* c) { return v.fieldByName(QLatin1String(c)).asString().trimmed().isEmpty(); };
  if (vazio("CODIGO_EMPRESA") || vazio("ID_CALCULO_FRETE")) {
    // A row without company or method is given up without a message. cancel() discards the changes
    // and Abort() then stops the post already under way, which no longer has a row to write.
    v.cancel();
    Abort();
  }
  const QVariant metodo = RetornaValor(QStringLiteral("ZORDA_VEN.CALCULO_FRETE"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CALCULO_FRETE"),
                                       QString(), v.fieldByName(QStringLiteral("ID_CALCULO_FRETE")).value());
  if (metodo.toString().trimmed().isEmpty()) {
    MessageBox(t("Método Calculo Informado não cadastrado!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    Abort();
  }
  const QVariant empresa = RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                        QString(), v.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  if (empresa.toString().trimmed().isEmpty()) {
    MessageBox(t("Empresa Informada não cadastrada!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    Abort();
  }
  // Reuses the values fetched for the checks, so a row posted before its columns were left still
  // shows the right name and description, with no further query.
  v.fieldByName(QStringLiteral("NOME_EMPRESA")).setValue(empresa);
  v.fieldByName(QStringLiteral("DESCRICAO_CALCULO_FRETE")).setValue(metodo);
}

// Search for the code columns of the sales grid, reached by the cell button or F3. It writes the
// chosen code and its description together, so the grid does not show one without the other.
void TF_Entidade2_Transportadora::DBGrid2EditButtonClick(TComponent*, int Column) {
  auto& v = Q_Transportadora_Frete_Venda;
  if (!v.isActive())
    return;
  const TColumn* c = DBGrid2->column(Column);
  if (!c)
    return;
  const QString campo = c->FieldName;
  // Tested before edit(), so F3 on a name or description column does not put the row into edit.
  if (campo != QLatin1String("CODIGO_EMPRESA") && campo != QLatin1String("ID_CALCULO_FRETE") &&
      campo != QLatin1String("ID_CALCULO_TRANSBORDO"))
    return;
  if (!editando(v))
    v.edit();
  if (campo == QLatin1String("CODIGO_EMPRESA")) {
    const QVariant r = F_PesquisaGlobal5->Open(t(" SELECT codigo_empresa \"Código\"        ,razao_social \"Nome\"        FROM "
                                                 "zorda_fis.empresa        ORDER BY CODIGO_EMPRESA        "),
                                               1, 1, 1, pgWordSearch);
    if (r.isNull() || !r.isValid())
      return;
    v.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(r);
    v.fieldByName(QStringLiteral("NOME_EMPRESA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), QString(), r));
    return;
  }
  const QVariant r = F_PesquisaGlobal5->Open(t(kMetodosVenda), 1, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  // Freight and transshipment share the search; campo decides which code receives the choice, and
  // the next line picks the description that goes with it.
  v.fieldByName(campo).setValue(r);
  v.fieldByName(campo == QLatin1String("ID_CALCULO_FRETE") ? QStringLiteral("DESCRICAO_CALCULO_FRETE")
                                                           : QStringLiteral("DESCRICAO_CALCULO_TRANSBORDO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CALCULO_FRETE"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CALCULO_FRETE"), QString(), r));
}

// Shows below the grid what F3 would search for in the current column. A column that cannot be
// resolved gives an empty name and falls to the blank text.
void TF_Entidade2_Transportadora::DBGrid2ColEnter(int Column) {
  const TColumn* c = DBGrid2->column(Column);
  const QString campo = c ? c->FieldName : QString();
  if (campo == QLatin1String("CODIGO_EMPRESA"))
    lblStatusFreteVenda->setText(QStringLiteral("F3 - Pesquisa Empresa "));
  else if (campo == QLatin1String("ID_CALCULO_FRETE") || campo == QLatin1String("ID_CALCULO_TRANSBORDO"))
    lblStatusFreteVenda->setText(t("F3 - Pesquisa Método Cálculo "));
  else
    lblStatusFreteVenda->setText(QStringLiteral(" "));
}

// Refreshes the name or description after a code was typed. Unlike DBGrid1ColExit it neither moves
// the cursor nor posts, and it does not refuse an unknown code; that is left to the before-post
// check.
void TF_Entidade2_Transportadora::DBGrid2ColExit(int Column) {
  auto& v = Q_Transportadora_Frete_Venda;
  if (!v.isActive())
    return;
  const TColumn* c = DBGrid2->column(Column);
  if (!c)
    return;
  // The description fields can be set only while the row is in edit, so this comes before the
  // lookups.
  if (!editando(v))
    v.edit();
  const QString campo = c->FieldName;
  const auto& codigo = v.fieldByName(campo);
  if (codigo.asString().trimmed().isEmpty())
    return;
  if (campo == QLatin1String("CODIGO_EMPRESA"))
    v.fieldByName(QStringLiteral("NOME_EMPRESA"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), QString(),
                               codigo.value()));
  else if (campo == QLatin1String("ID_CALCULO_FRETE") || campo == QLatin1String("ID_CALCULO_TRANSBORDO"))
    v.fieldByName(campo == QLatin1String("ID_CALCULO_FRETE") ? QStringLiteral("DESCRICAO_CALCULO_FRETE")
                                                             : QStringLiteral("DESCRICAO_CALCULO_TRANSBORDO"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_VEN.CALCULO_FRETE"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_CALCULO_FRETE"),
                               QString(), codigo.value()));
}

void TF_Entidade2_Transportadora::b_adicionaClick(TComponent*) {
  if (!b_adiciona->isEnabled())
    return;
  // The carrier needs to be stored before the new row takes its sequence, as in the apportionment
  // grid.
  salvaTransportadoraNova();
  auto& v = Q_Transportadora_Frete_Venda;
  if (!v.isActive()) {
    v.paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(QryTransportadora.fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value());
    v.open();
  }
  v.insert();
  TCampoCodigo::Foca(DBGrid2);
  selecionaColuna(DBGrid2, 0);
}

// Needs an open query with at least one row, as there is otherwise nothing to edit. A carrier
// still being inserted is saved before the row enters edit.
void TF_Entidade2_Transportadora::b_modificaClick(TComponent*) {
  if (!b_modifica->isEnabled() || !Q_Transportadora_Frete_Venda.isActive() || Q_Transportadora_Frete_Venda.isEmpty())
    return;
  salvaTransportadoraNova();
  Q_Transportadora_Frete_Venda.edit();
  TCampoCodigo::Foca(DBGrid2);
  selecionaColuna(DBGrid2, 0);
}

void TF_Entidade2_Transportadora::b_excluiClick(TComponent*) {
  if (!b_exclui->isEnabled() || !Q_Transportadora_Frete_Venda.isActive() || Q_Transportadora_Frete_Venda.isEmpty())
    return;
  // deleteRecord() also removes the row from the database through the after-delete event, so the
  // question comes first and only Yes goes on.
  if (MessageBox(t("Deseja excluir o registro?"), t("Atenção"), MB_YESNO | MB_ICONWARNING) == IDYES)
    Q_Transportadora_Frete_Venda.deleteRecord();
}

// ---- monitoring fee and e-mail

void TF_Entidade2_Transportadora::habilitaTaxaMonitoramento(bool liga) {
  // The list type is spelled out because the widgets are of different classes and a plain braced
  // list could not settle on one. The check box that controls them is not among them, so the fee
  // can be turned on again.
  for (QWidget* w : std::initializer_list<QWidget*>{EdTaxaMonitoramento, rdgFormaDesconto, cbxComestivel, cbxNaoComestivel}) w->setEnabled(liga);
}

void TF_Entidade2_Transportadora::CbDescontarTaxaMonitoramentoClick(TComponent*) {
  const bool liga = CbDescontarTaxaMonitoramento->Checked();
  habilitaTaxaMonitoramento(liga);
  // The fields are opened or locked in any state, but values are cleared only when the option is
  // off and the carrier is being edited. The two product flags go to 0, their unchecked value, and
  // the fee becomes null; the form of discount keeps its value.
  if (liga || !editando(QryTransportadora))
    return;
  QryTransportadora.fieldByName(QStringLiteral("TIPO_COMESTIVEL")).setValue(0);
  QryTransportadora.fieldByName(QStringLiteral("TIPO_NAO_COMESTIVEL")).setValue(0);
  QryTransportadora.fieldByName(QStringLiteral("TAXA_MONITORAMENTO")).clear();
}

// Brings the automatic text field in line with the e-mail check box. The editor is made read-only
// and closed to focus, so neither tabbing nor clicking enters it. Turning the option off empties
// the stored code only during editing, but always clears the name label, which is not bound to the
// dataset.
void TF_Entidade2_Transportadora::controlaCheckEnvEmail() {
  const bool liga = ckbEnviarEmailTransp->Checked();
  edtAutoTextoTransp->setReadOnly(!liga);
  edtAutoTextoTransp->setFocusPolicy(liga ? Qt::StrongFocus : Qt::NoFocus);
  pinta(edtAutoTextoTransp, liga);
  btnAutoTextoTransp->setEnabled(liga);
  if (!liga) {
    if (editando(QryTransportadora))
      QryTransportadora.fieldByName(QStringLiteral("ID_AUTO_TEXTO")).clear();
    lblAutoTextoTransp->setText(QString());
  }
}

void TF_Entidade2_Transportadora::ckbEnviarEmailTranspClick(TComponent*) { controlaCheckEnvEmail(); }

void TF_Entidade2_Transportadora::btnAutoTextoTranspClick(TComponent*) {
  if (!btnAutoTextoTransp->isEnabled())
    return;
  TCampoCodigo::Foca(edtAutoTextoTransp);
  // Offers only texts of notification process 3. edtAutoTextoTranspExit applies the same
  // condition, and the two must agree, or a text chosen here would be rejected there.
  const QVariant r = F_PesquisaGlobal5->Open(
      t("SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                           ATXT.ASSUNTO "
        "\"Assunto\"                       FROM ZORDA.AUTO_TEXTO ATXT                       WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 3"
        "            ORDER BY ATXT.ID_AUTO_TEXTO ASC                  "),
      1, 2, 2, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("ID_AUTO_TEXTO"), r);
  TCampoCodigo::Foca(edtAutoTextoTransp);
  // Called directly so that the label shows the name of the chosen text.
  edtAutoTextoTranspExit(edtAutoTextoTransp);
}

// Shows the name of the automatic text in a plain label. As no field is written, an active dataset
// is enough and edit state is not needed. An empty code is accepted and clears the label.
void TF_Entidade2_Transportadora::edtAutoTextoTranspExit(TComponent*) {
  if (!QryTransportadora.isActive())
    return;
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("ID_AUTO_TEXTO"));
  if (codigo.asString().trimmed().isEmpty()) {
    lblAutoTextoTransp->setText(QString());
    return;
  }
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA.AUTO_TEXTO"), QStringLiteral("NOME"), QStringLiteral("ID_AUTO_TEXTO"),
                                     QStringLiteral("ID_PROCESSO_NOTIFICACAO = 3"), codigo.value());
  // An empty name means the code was not found for process 3. The old name is removed and focus
  // goes back to the editor before Abort() ends the handler, so the user stays on the code that
  // needs correcting.
  if (nome.toString().isEmpty()) {
    lblAutoTextoTransp->setText(QString());
    MessageBox(t("ATENÇÃO! Auto Texto não localizado. Por favor verifique."), t("Atenção"), MB_OK | MB_ICONWARNING);
    TCampoCodigo::Foca(edtAutoTextoTransp);
    Abort();
  }
  lblAutoTextoTransp->setText(nome.toString());
}

}  // namespace zorda::entities
