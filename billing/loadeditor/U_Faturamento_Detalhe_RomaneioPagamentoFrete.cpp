/*
 * Edits one freight payment of a load, with its components and instalments in two detail lists.
 * The payment record comes from the caller; the detail queries belong to this dialog, use cached
 * updates and are changed through sub-dialogs. Exit handlers look up names, keep bank data and
 * CNPJ_EPEF mutually exclusive, and let the payment type decide whether instalments and an advance
 * are available. A payment being typed is stored before a detail is added, because the detail rows
 * carry its key. On closing, the stored totals must match the contract value, or the form stays
 * open.
 */
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// The background goes with the enabled state: white for a field that accepts input, grey for one
// that does not. habilita sets both together.
const QString kJanela = QStringLiteral("background-color: white");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");

// Text made only of spaces counts as empty, as null does; "0" does not.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// A null, hidden or disabled control is skipped, so callers can ask for focus without testing the
// control first.
void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled())
    w->setFocus();
}

void habilita(QWidget* w, bool sim) {
  w->setEnabled(sim);
  w->setStyleSheet(sim ? kJanela : kMenu);
}

}  // namespace

// The payment query is the caller's and becomes MainTable; the other queries are members that
// share the library's database connection. Nothing is opened here, only SQL, events and controls
// are set up; FormShow does the opening.
TF_Faturamento_Detalhe_RomaneioPagamentoFrete::TF_Faturamento_Detalhe_RomaneioPagamentoFrete(TComponent* owner,
                                                                                             zorda::data::Query* pagamento)
    : TF_DetailGrid5(owner, QStringLiteral("F_Faturamento_Detalhe_RomaneioPagamentoFrete")),
      DS_PagamentoFrete(pagamento),
      Q_TipoPagamento(&DataModule_Library->Database1),
      Q_AntecipacaoParcela(&DataModule_Library->Database1),
      DS_TipoPagamento(&Q_TipoPagamento),
      DS_AntecipacaoParcela(&Q_AntecipacaoParcela),
      Q_ComponentesPagFrete(&DataModule_Library->Database1),
      DS_ComponentesPagFrete(&Q_ComponentesPagFrete),
      Q_InformacoesPagPrazo(&DataModule_Library->Database1),
      DS_InformacoesPagPrazo(&Q_InformacoesPagPrazo) {
  setCaption(QStringLiteral("Detalhes Pagamento de Frete"));
  MainTable = pagamento;

  Q_TipoPagamento.sql().setText(QStringLiteral("SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO"
                                               " FROM ZORDA_FIS.V_TIPO_PAGAMENTO_FRETE ORDER BY CODIGO"));
  // A fixed list of three codes built from DUAL, so that the combo can use it like any other
  // lookup query. The code chosen goes to ANTECIPACAO_PARCELA.
  Q_AntecipacaoParcela.sql().setText(QStringLiteral(
      "SELECT '0' CODIGO, 'Não permite antecipar ' DESCRICAO FROM DUAL"
      " UNION ALL SELECT '1', 'Permite antecipar as parcelas' FROM DUAL"
      " UNION ALL SELECT '2', 'Permite antecipar as parcelas mediante confirmação' FROM DUAL"));

  // The outer join (+) keeps a component whose type is not in the view; its DESC_TIPO is then just
  // the code followed by " - ". DESC_TIPO exists only for the grid and is left out of the update
  // statements below.
  Q_ComponentesPagFrete.sql().setText(QStringLiteral(
      "SELECT C.*, C.TIPO_COMPONENTE || ' - ' || T.DESCRICAO DESC_TIPO FROM ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE C,"
      " ZORDA_FIS.V_TIPO_COMPONENTE_FRETE T WHERE T.CODIGO(+) = C.TIPO_COMPONENTE"
      " AND C.ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE ORDER BY C.ID_ROM_COMPONENTES_PAG_FRETE"));
  Upd_ComponentesPagFrete.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE (ID_ROM_COMPONENTES_PAG_FRETE, ID_ROMANEIO_PAGAMENTO_FRETE,"
      " TIPO_COMPONENTE, VALOR_COMPONENTE, DESCRICAO) VALUES (:ID_ROM_COMPONENTES_PAG_FRETE, :ID_ROMANEIO_PAGAMENTO_FRETE,"
      " :TIPO_COMPONENTE, :VALOR_COMPONENTE, :DESCRICAO)"));
  // The OLD_ parameter carries the key as it was read, so the row is found by its original value.
  Upd_ComponentesPagFrete.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE SET TIPO_COMPONENTE = :TIPO_COMPONENTE, VALOR_COMPONENTE = :VALOR_COMPONENTE,"
      " DESCRICAO = :DESCRICAO WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE"));
  Upd_ComponentesPagFrete.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROM_COMPONENTES_PAG_FRETE = :OLD_ID_ROM_COMPONENTES_PAG_FRETE"));
  Q_ComponentesPagFrete.setUpdateObject(&Upd_ComponentesPagFrete);
  // Posted changes stay in the cache until applyUpdates sends them through the statements above.
  Q_ComponentesPagFrete.setCachedUpdates(true);
  // A new component takes its key from the sequence and its parent key from the payment record at
  // that moment. The payment must therefore have its key by then, which is why the add button
  // calls gravaPagamentoAntesDeDetalhe first.
  Q_ComponentesPagFrete.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ROM_COMPONENTES_PAG_FRETE"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_ROM_COMPONENTES_PAG_FRETE")));
    ds.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setValue(numero("ID_ROMANEIO_PAGAMENTO_FRETE"));
  };
  // Runs before a component is accepted; an Abort inside it stops the post.
  Q_ComponentesPagFrete.beforePost = [this](zorda::data::DataSet& ds) { componentesBeforePost(ds); };

  // Instalments are listed by due date, and the key settles the order of two that fall on the same
  // day.
  Q_InformacoesPagPrazo.sql().setText(QStringLiteral(
      "SELECT * FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :ID_ROMANEIO_PAGAMENTO_FRETE"
      " ORDER BY DATA_VENCIMENTO, ID_ROMANEIO_PAGAMENTO_PRAZO"));
  Upd_InformacoesPagPrazo.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO (ID_ROMANEIO_PAGAMENTO_PRAZO, ID_ROMANEIO_PAGAMENTO_FRETE, DATA_VENCIMENTO,"
      " VALOR_PARCELA) VALUES (:ID_ROMANEIO_PAGAMENTO_PRAZO, :ID_ROMANEIO_PAGAMENTO_FRETE, :DATA_VENCIMENTO, :VALOR_PARCELA)"));
  Upd_InformacoesPagPrazo.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO SET DATA_VENCIMENTO = :DATA_VENCIMENTO, VALOR_PARCELA = :VALOR_PARCELA"
      " WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO"));
  Upd_InformacoesPagPrazo.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_PRAZO = :OLD_ID_ROMANEIO_PAGAMENTO_PRAZO"));
  Q_InformacoesPagPrazo.setUpdateObject(&Upd_InformacoesPagPrazo);
  Q_InformacoesPagPrazo.setCachedUpdates(true);
  // Same scheme as for components: own key from the sequence, parent key from the payment.
  Q_InformacoesPagPrazo.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_ROMANEIO_PAGAMENTO_PRAZO")));
    ds.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setValue(numero("ID_ROMANEIO_PAGAMENTO_FRETE"));
  };
  Q_InformacoesPagPrazo.beforePost = [this](zorda::data::DataSet& ds) { parcelasBeforePost(ds); };
  // The amounts in the money mask, in the grids and in the sub-dialogs' fields alike.
  Q_ComponentesPagFrete.afterOpen = [](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("VALOR_COMPONENTE")).setDisplayFormat(QStringLiteral("#,##0.00"));
  };
  // Set in afterOpen, so the mask is applied again each time abreDetalhes closes and reopens the
  // query.
  Q_InformacoesPagPrazo.afterOpen = [](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("VALOR_PARCELA")).setDisplayFormat(QStringLiteral("#,##0.00"));
  };

  // ---- the payment record
  auto* raiz = new QVBoxLayout(ClientArea);
  auto* painel = new TPanel(this, ClientArea, QStringLiteral("Panel1"));
  auto* g = new QGridLayout(painel);
  // Creates an edit bound to one field of the payment record. The field names are plain ASCII, so
  // Latin-1 is enough here, while the label texts in rot have accents and need UTF-8.
  auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, painel, QLatin1String(nome));
    e->setDataSource(&DS_PagamentoFrete);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  auto rot = [&](const char* texto, int l, int c) { g->addWidget(new TLabel(this, painel, QString(), QString::fromUtf8(texto)), l, c); };
  DBEResponsavel = edit("DBEResponsavel", "ID_RESPONSAVEL_PAGAMENTO");
  B_Entidade = new TSpeedButton(this, painel, QStringLiteral("B_Entidade"), QStringLiteral("..."));
  DBEFantasia = edit("DBEFantasia", "FANTASIA");
  // Not typed by the user: DBEResponsavelExit fills it from the id.
  DBEFantasia->setReadOnly(true);
  rot("Responsável Pagamento", 0, 0);
  g->addWidget(DBEResponsavel, 0, 1);
  g->addWidget(B_Entidade, 0, 2);
  g->addWidget(DBEFantasia, 0, 3, 1, 3);
  DBLK_TipoPagamento = new TDBLookupComboBox(this, painel, QStringLiteral("DBLK_TipoPagamento"));
  DBLK_TipoPagamento->setListSource(&DS_TipoPagamento);
  DBLK_TipoPagamento->KeyField = QStringLiteral("CODIGO");
  DBLK_TipoPagamento->ListField = QStringLiteral("DESCRICAO");
  DBLK_TipoPagamento->setDataSource(&DS_PagamentoFrete);
  DBLK_TipoPagamento->setDataField(QStringLiteral("TIPO_PAGAMENTO"));
  rot("Tipo do Pagamento", 1, 0);
  g->addWidget(DBLK_TipoPagamento, 1, 1, 1, 2);
  DBEValorFrete = edit("DBEValorFrete", "VALOR_TOTAL_FRETE");
  rot("Valor Total do Frete", 1, 3);
  g->addWidget(DBEValorFrete, 1, 4);
  DBEValorContrato = edit("DBEValorContrato", "VALOR_CONTRATO");
  rot("Valor Contrato", 2, 0);
  g->addWidget(DBEValorContrato, 2, 1);
  DBEVALORADIANTAMENTO = edit("DBEVALORADIANTAMENTO", "VALOR_ADIANTAMENTO");
  rot("Valor Adiantamento", 2, 3);
  g->addWidget(DBEVALORADIANTAMENTO, 2, 4);
  DBCkB_AntecipaAdiantamento = new TDBCheckBox(this, painel, QStringLiteral("DBCkB_AntecipaAdiantamento"),
                                               QStringLiteral("Permite antecipar o Adiantamento"));
  DBCHK_TranspAltoDesempenho = new TDBCheckBox(this, painel, QStringLiteral("DBCHK_TranspAltoDesempenho"),
                                               QStringLiteral("Operação de Transporte de Alto Desempenho"));
  // Both boxes store 1 or 0 in their field, the same 0 that regraAdiantamento writes when it
  // unticks the advance box.
  for (auto [c, campo] : {std::pair{DBCkB_AntecipaAdiantamento, "PERMITE_ANTECIPAR_ADIANTAMENTO"},
                          std::pair{DBCHK_TranspAltoDesempenho, "TRANSPORTE_ALTO_DESEMPENHO"}}) {
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataSource(&DS_PagamentoFrete);
    c->setDataField(QLatin1String(campo));
  }
  g->addWidget(DBCkB_AntecipaAdiantamento, 3, 3, 1, 2);
  g->addWidget(DBCHK_TranspAltoDesempenho, 3, 0, 1, 3);
  DBLookupComboBox1 = new TDBLookupComboBox(this, painel, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setListSource(&DS_AntecipacaoParcela);
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO");
  DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
  DBLookupComboBox1->setDataSource(&DS_PagamentoFrete);
  DBLookupComboBox1->setDataField(QStringLiteral("ANTECIPACAO_PARCELA"));
  rot("Antecipação Parcela", 4, 0);
  g->addWidget(DBLookupComboBox1, 4, 1, 1, 3);
  DBECNPJ = edit("DBECNPJ", "CNPJ_EPEF");
  rot("CNPJ da IPEF", 5, 0);
  g->addWidget(DBECNPJ, 5, 1);
  DBEChavePix = edit("DBEChavePix", "CHAVE_PIX");
  DBEChavePix->setMaxLength(60);
  rot("Chave PIX", 5, 3);
  g->addWidget(DBEChavePix, 5, 4);
  DBEBanco = edit("DBEBanco", "CODIGO_BANCO");
  B_Banco = new TSpeedButton(this, painel, QStringLiteral("B_Banco"), QStringLiteral("..."));
  DBENomeBanco = edit("DBENomeBanco", "NOME_BANCO");
  // Follows the bank code: DBEBancoExit fills or clears it.
  DBENomeBanco->setReadOnly(true);
  rot("Banco", 6, 0);
  g->addWidget(DBEBanco, 6, 1);
  g->addWidget(B_Banco, 6, 2);
  g->addWidget(DBENomeBanco, 6, 3, 1, 2);
  DBEAgencia = edit("DBEAgencia", "AGENCIA");
  DBEDigito = edit("DBEDigito", "DIGITO_AGENCIA");
  rot("Agencia", 7, 0);
  g->addWidget(DBEAgencia, 7, 1);
  rot("Digito", 7, 3);
  g->addWidget(DBEDigito, 7, 4);
  raiz->addWidget(painel);

  // ---- components and instalments
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  tabComponentes = new TTabSheet(this, PageControl1, QStringLiteral("tabComponentes"), QStringLiteral("Componentes do Pagamento do Frete"));
  tabPagamentoPrazo = new TTabSheet(this, PageControl1, QStringLiteral("tabPagamentoPrazo"), QStringLiteral("Informações do Pagamento a Prazo"));
  // Builds one page with its three buttons and grid. The buttons and the grid are passed as
  // references to the member pointers, so those members have a value only after this has run; the
  // event bindings further down depend on that order.
  auto pagina = [this](TTabSheet* aba, const char* add, const char* mod, const char* exc, TSpeedButton*& a, TSpeedButton*& m,
                       TSpeedButton*& x, TcxGridDBTableView*& grade, const char* nomeGrade, zorda::data::DataSource* ds,
                       std::vector<TColumn> colunas) {
    auto* v = new QVBoxLayout(aba);
    auto* barra = new QHBoxLayout;
    a = new TSpeedButton(this, aba, QLatin1String(add), QStringLiteral("Adiciona"));
    m = new TSpeedButton(this, aba, QLatin1String(mod), QStringLiteral("Altera"));
    x = new TSpeedButton(this, aba, QLatin1String(exc), QStringLiteral("Exclui"));
    barra->addWidget(a);
    barra->addWidget(m);
    barra->addWidget(x);
    barra->addStretch();
    v->addLayout(barra);
    grade = new TcxGridDBTableView(this, aba, QLatin1String(nomeGrade));
    grade->setDataSource(ds);
    grade->setColumns(std::move(colunas));
    v->addWidget(grade);
  };
  // The columns are read-only; rows are changed through the sub-dialogs, where the rule for type
  // 99 is applied.
  pagina(tabComponentes, "B_AddCompPag", "B_ModPagFrete", "B_ExcluiPagFrete", B_AddCompPag, B_ModPagFrete, B_ExcluiPagFrete,
         grdComponentes, "grdComponentes", &DS_ComponentesPagFrete,
         {readOnlyColumn("DESC_TIPO", "Tipo", 260), readOnlyColumn("VALOR_COMPONENTE", "Valor", 100)});
  pagina(tabPagamentoPrazo, "B_AddInfoPrazo", "B_ModPagPrazo", "B_ExcluiPagPrazo", B_AddInfoPrazo, B_ModPagPrazo, B_ExcluiPagPrazo,
         grdPagamentoPrazo, "grdPagamentoPrazo", &DS_InformacoesPagPrazo,
         {readOnlyColumn("DATA_VENCIMENTO", "Data Vencimento", 120), readOnlyColumn("VALOR_PARCELA", "Valor Parcela", 100)});
  raiz->addWidget(PageControl1, 1);
  FirstTabField = DBEResponsavel;

  using T = TF_Faturamento_Detalhe_RomaneioPagamentoFrete;
  DBEResponsavel->OnExit = bindHandler<T>(this, &T::DBEResponsavelExit);
  DBEBanco->OnExit = bindHandler<T>(this, &T::DBEBancoExit);
  // Branch and digit share one handler, which uses Sender to know which box was left.
  DBEAgencia->OnExit = bindHandler<T>(this, &T::DBEAgenciaExit);
  DBEDigito->OnExit = bindHandler<T>(this, &T::DBEAgenciaExit);
  DBECNPJ->OnExit = bindHandler<T>(this, &T::DBECNPJExit);
  // Bound to leaving the combo as well as to closing its list, so a type chosen without dropping
  // the list down is also handled.
  DBLK_TipoPagamento->OnExit = bindHandler<T>(this, &T::DBLK_TipoPagamentoExit);
  DBLK_TipoPagamento->OnCloseUp = bindHandler<T>(this, &T::DBLK_TipoPagamentoExit);
  DBEVALORADIANTAMENTO->OnExit = bindHandler<T>(this, &T::DBEVALORADIANTAMENTOExit);
  B_Entidade->OnClick = bindHandler<T>(this, &T::B_EntidadeClick);
  B_Banco->OnClick = bindHandler<T>(this, &T::B_BancoClick);
  B_AddCompPag->OnClick = bindHandler<T>(this, &T::B_AddCompPagClick);
  B_ModPagFrete->OnClick = bindHandler<T>(this, &T::B_ModPagFreteClick);
  B_ExcluiPagFrete->OnClick = bindHandler<T>(this, &T::B_ExcluiPagFreteClick);
  B_AddInfoPrazo->OnClick = bindHandler<T>(this, &T::B_AddInfoPrazoClick);
  B_ModPagPrazo->OnClick = bindHandler<T>(this, &T::B_ModPagPrazoClick);
  B_ExcluiPagPrazo->OnClick = bindHandler<T>(this, &T::B_ExcluiPagPrazoClick);
  // A double click goes through the button, so it obeys the same enabled and empty tests as a
  // click on "Altera".
  grdComponentes->OnDblClick = [this](TComponent*) { B_ModPagFrete->Click(); };
  grdPagamentoPrazo->OnDblClick = [this](TComponent*) { B_ModPagPrazo->Click(); };
}

// Guards the field writes in the handlers: fields may be changed only in Edit or Insert, and the
// same handlers also run from FormShow on a record that may only be on view.
bool TF_Faturamento_Detalhe_RomaneioPagamentoFrete::editando() const {
  return pagamento().state() == DataSetState::Edit || pagamento().state() == DataSetState::Insert;
}

// Null becomes 0, which suits sums and comparisons. Where null and 0 mean different things, as
// with TIPO_PAGAMENTO, the caller tests isNull itself.
double TF_Faturamento_Detalhe_RomaneioPagamentoFrete::numero(const char* campo) const {
  const zorda::data::Field& f = pagamento().fieldByName(QLatin1String(campo));
  return f.isNull() ? 0.0 : f.asFloat();
}

// ---------------------------------------------------------------- show

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormShow(TComponent* Sender) {
  // The order below matters: the detail lists are opened before the payment type rule that tests
  // them, and the bank controls are set before the CNPJ handler that compares their state.
  TF_DetailGrid5::FormShow(Sender);
  Q_TipoPagamento.close();
  Q_TipoPagamento.open();
  DBLK_TipoPagamento->refreshList();
  // Refreshes the stored name from the entity table. This can put the record in edit on opening,
  // when the name has changed or the entity is no longer found.
  if (!vazio(pagamento().fieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO")).value()))
    DBEResponsavelExit(DBEResponsavel);
  Q_AntecipacaoParcela.close();
  Q_AntecipacaoParcela.open();
  DBLookupComboBox1->refreshList();
  // Must come before regraTipoPagamento, which asks whether the payment has instalments.
  abreDetalhes();
  PageControl1->setCurrentWidget(tabComponentes);
  regraTipoPagamento();
  // Gives the bank controls their right state first. habilitaBanco, called through DBECNPJExit,
  // then finds them already enabled and does not pull the focus to the bank box while the form is
  // opening.
  const bool semCnpj = vazio(pagamento().fieldByName(QStringLiteral("CNPJ_EPEF")).value());
  for (QWidget* w : std::initializer_list<QWidget*>{DBEBanco, DBEAgencia, DBEDigito, B_Banco})
    habilita(w, semCnpj);
  DBECNPJExit(DBECNPJ);
  // Comes after DBECNPJExit because that call can clear CODIGO_BANCO, which decides the state
  // here.
  habilita(DBECNPJ, vazio(pagamento().fieldByName(QStringLiteral("CODIGO_BANCO")).value()));
}

// Reads both lists again for the current payment and sets the change and delete buttons to match.
// It runs on show and after each sub-dialog operation. A payment with a null key is looked up with
// 0.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::abreDetalhes() {
  const double id = numero("ID_ROMANEIO_PAGAMENTO_FRETE");
  for (auto* q : {&Q_ComponentesPagFrete, &Q_InformacoesPagPrazo}) {
    // Closed first so that the open below runs the SQL again with the new parameter.
    q->close();
    q->paramByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).setAsFloat(id);
    q->open();
  }
  // Only change and delete need an existing row; the add buttons are left as they are.
  B_ModPagFrete->setEnabled(!Q_ComponentesPagFrete.isEmpty());
  B_ExcluiPagFrete->setEnabled(!Q_ComponentesPagFrete.isEmpty());
  B_ModPagPrazo->setEnabled(!Q_InformacoesPagPrazo.isEmpty());
  B_ExcluiPagPrazo->setEnabled(!Q_InformacoesPagPrazo.isEmpty());
}

// ---------------------------------------------------------------- enabling rules

// Bank, branch or digit left: the institution's CNPJ only without any bank data.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::habilitaCnpj() {
  // Looks at the text in the three boxes, not at the fields, and ignores spaces. One filled box is
  // enough to disable the CNPJ.
  const bool semBanco = DBEBanco->text().trimmed().isEmpty() && DBEAgencia->text().trimmed().isEmpty() &&
                        DBEDigito->text().trimmed().isEmpty();
  habilita(DBECNPJ, semBanco);
}

// The other half of the exclusion: the bank controls are available only while CNPJ_EPEF is empty.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::habilitaBanco() {
  const bool antes = DBEBanco->isEnabled();
  const bool semCnpj = vazio(pagamento().fieldByName(QStringLiteral("CNPJ_EPEF")).value());
  for (QWidget* w : std::initializer_list<QWidget*>{DBEBanco, DBEAgencia, DBEDigito, B_Banco})
    habilita(w, semCnpj);
  // Focus moves only when the bank box has just changed from disabled to enabled, as after the
  // CNPJ is erased; otherwise each exit from the CNPJ would jump to the bank.
  if (semCnpj && !antes)
    foca(DBEBanco);
}

// Serves bank, branch and digit alike. Filling one of them while a CNPJ is present clears the
// CNPJ, so the data typed last wins.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEAgenciaExit(TComponent* Sender) {
  auto* e = dynamic_cast<TDBEdit*>(Sender);
  // If Sender is not a TDBEdit, the cast gives null and nothing is cleared, but the CNPJ box is
  // still enabled or disabled below.
  if (editando() && e && !e->text().trimmed().isEmpty() &&
      !vazio(pagamento().fieldByName(QStringLiteral("CNPJ_EPEF")).value()))
    pagamento().fieldByName(QStringLiteral("CNPJ_EPEF")).clear();
  habilitaCnpj();
}

// Checks the bank code against the bank table and copies the bank's name into the payment, then
// applies the exclusion with the CNPJ.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEBancoExit(TComponent* Sender) {
  zorda::data::Field& banco = pagamento().fieldByName(QStringLiteral("CODIGO_BANCO"));
  zorda::data::Field& nome = pagamento().fieldByName(QStringLiteral("NOME_BANCO"));
  if (!vazio(banco.value())) {
    const QVariant achado = zorda::framework::RetornaValor(QStringLiteral("zorda_fin.banco"), QStringLiteral("nome"),
                                                           QStringLiteral("codigo_banco"), QString(), banco.value());
    // An unknown code is reported, and code and name are cleared together. Abort then leaves the
    // handler, so neither the name assignment nor the CNPJ rule below is reached.
    if (achado.isNull()) {
      MessageDlg(QStringLiteral("Banco não encontrado. Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      foca(DBEBanco);
      if (editando()) {
        banco.clear();
        nome.clear();
      }
      Abort();
    }
    if (editando())
      nome.setValue(achado);
  } else if (editando() && !nome.isNull()) {
    // The code was erased, so the name that came from it goes too.
    nome.clear();
  }
  // Sender is passed on because DBEAgenciaExit looks at that box's text to decide whether the CNPJ
  // must be cleared.
  DBEAgenciaExit(Sender);
}

// Mirror of DBEAgenciaExit: with a CNPJ filled in and, say, bank 001 and a branch still in the
// record, all four bank fields are cleared. With an empty CNPJ, only the enabling below happens.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBECNPJExit(TComponent*) {
  if (editando() && !vazio(pagamento().fieldByName(QStringLiteral("CNPJ_EPEF")).value())) {
    const bool semBanco = vazio(pagamento().fieldByName(QStringLiteral("CODIGO_BANCO")).value()) &&
                          vazio(pagamento().fieldByName(QStringLiteral("AGENCIA")).value()) &&
                          vazio(pagamento().fieldByName(QStringLiteral("DIGITO_AGENCIA")).value());
    // NOME_BANCO is cleared with the others but not tested above, since it only follows the code.
    if (!semBanco)
      for (const char* c : {"CODIGO_BANCO", "NOME_BANCO", "AGENCIA", "DIGITO_AGENCIA"})
        pagamento().fieldByName(QLatin1String(c)).clear();
  }
  habilitaBanco();
}

// Looks up the entity paying the freight and keeps FANTASIA in step with it. It is also called by
// FormShow and after a pick in the search window, so it cannot assume that the record is in edit.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEResponsavelExit(TComponent*) {
  zorda::data::Field& id = pagamento().fieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO"));
  if (vazio(id.value()))
    return;
  const QVariant fantasia = zorda::framework::RetornaValor(QStringLiteral("zorda_ven.entidade"), QStringLiteral("fantasia"),
                                                           QStringLiteral("id_entidade"), QString(), id.value());
  // A second lookup, of the key itself, tells an entity that has no fantasia from one that does
  // not exist; the first result is null in both cases.
  const bool existe = !zorda::framework::RetornaValor(QStringLiteral("zorda_ven.entidade"), QStringLiteral("id_entidade"),
                                                      QStringLiteral("id_entidade"), QString(), id.value())
                           .isNull();
  if (existe) {
    // Writes only when the name differs, so that opening a payment whose name is up to date does
    // not put it in edit.
    if (pagamento().fieldByName(QStringLiteral("FANTASIA")).value() != fantasia) {
      if (!editando())
        pagamento().edit();
      pagamento().fieldByName(QStringLiteral("FANTASIA")).setValue(fantasia);
    }
    return;
  }
  MessageDlg(QStringLiteral("Entidade não encontrada. Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  foca(DBEResponsavel);
  // The record may be on view when this runs from FormShow, and clearing the id needs edit mode.
  if (!editando())
    pagamento().edit();
  id.clear();
  pagamento().fieldByName(QStringLiteral("FANTASIA")).clear();
}

// ---------------------------------------------------------------- payment type and advance

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::regraTipoPagamento() {
  // A null type gives -1, because numero would turn it into 0 and a payment with no type yet would
  // be handled as type 0. It is a lambda, so that each use reads the field again after a possible
  // change below.
  auto tipo = [this] { return pagamento().fieldByName(QStringLiteral("TIPO_PAGAMENTO")).isNull() ? -1 : int(numero("TIPO_PAGAMENTO")); };
  // Type 0 allows neither instalments nor an advance. Existing data is removed only while the
  // payment is being edited, so just viewing one deletes nothing.
  if (tipo() == 0 && editando()) {
    if (!Q_InformacoesPagPrazo.isEmpty()) {
      if (MessageDlg(QStringLiteral("Deseja realmente Mudar o Tipo Pagamento? Pois Existe Lançamentos de Parcela. Se Continuar Será"
                                    " Apagada."),
                     TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
        // Takes the first row until none is left. Each deletion is applied to the database and
        // taken out of the cache before the next, so it does not wait for the payment itself to be
        // saved.
        while (!Q_InformacoesPagPrazo.isEmpty()) {
          Q_InformacoesPagPrazo.first();
          Q_InformacoesPagPrazo.deleteRecord();
          Q_InformacoesPagPrazo.applyUpdates();
          Q_InformacoesPagPrazo.commitUpdates();
        }
        // The list is now empty, so there is no row to change or delete; abreDetalhes is not
        // called here to set this.
        B_ModPagPrazo->setEnabled(false);
        B_ExcluiPagPrazo->setEnabled(false);
      } else {
        // On "No" the type goes back to 1. The tests below read it again, so the advance is kept
        // and the instalments page stays visible.
        pagamento().fieldByName(QStringLiteral("TIPO_PAGAMENTO")).setValue(1);
      }
    }
    // An advance of 500 becomes 0 here, and regraAdiantamento at the end then unticks and disables
    // its box.
    if (tipo() == 0 && numero("VALOR_ADIANTAMENTO") > 0)
      pagamento().fieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).setValue(0);
  }
  // Only type 1 shows the instalments page and enables the advance; a null type, read as -1, hides
  // and disables them as type 0 does.
  const bool prazo = tipo() == 1;
  PageControl1->setPageVisible(tabPagamentoPrazo, prazo);
  zorda::framework::HabilitaCampo(DBEVALORADIANTAMENTO, prazo);
  // Comes last because it depends on VALOR_ADIANTAMENTO, which may just have been set to 0.
  regraAdiantamento();
}

// Permission to anticipate the advance makes sense only when there is one: the box is enabled for
// a value above 0, and a tick left from before is removed when the value is null, 0 or negative.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::regraAdiantamento() {
  const bool com = numero("VALOR_ADIANTAMENTO") > 0;
  DBCkB_AntecipaAdiantamento->setEnabled(com);
  if (!com && DBCkB_AntecipaAdiantamento->Checked()) {
    DBCkB_AntecipaAdiantamento->setChecked(false);
    if (editando())
      pagamento().fieldByName(QStringLiteral("PERMITE_ANTECIPAR_ADIANTAMENTO")).setValue(0);
  }
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBLK_TipoPagamentoExit(TComponent*) { regraTipoPagamento(); }

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::DBEVALORADIANTAMENTOExit(TComponent*) {
  // The state before the rule is kept so that focus goes to the box only when this exit has just
  // enabled it, not each time the user leaves the advance.
  const bool antes = DBCkB_AntecipaAdiantamento->isEnabled();
  regraAdiantamento();
  if (!antes && DBCkB_AntecipaAdiantamento->isEnabled())
    foca(DBCkB_AntecipaAdiantamento);
}

// ---------------------------------------------------------------- lookups

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_EntidadeClick(TComponent*) {
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT ID_ENTIDADE \"Código\", NOME \"Nome\", FANTASIA \"Nome Fantasia\" FROM ZORDA_VEN.ENTIDADE ORDER BY ID_ENTIDADE"),
      1, 2, 1, zorda::framework::pgWordSearch);
  // No value came back from the search, so the payment is left untouched and is not put in edit.
  if (v.isNull() || !v.isValid())
    return;
  if (!editando())
    pagamento().edit();
  pagamento().fieldByName(QStringLiteral("ID_RESPONSAVEL_PAGAMENTO")).setValue(v);
  // Setting the field from code does not go through leaving the box, so the handler is called to
  // check the id and fill the name.
  DBEResponsavelExit(DBEResponsavel);
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_BancoClick(TComponent*) {
  const QVariant v = zorda::framework::F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome\" FROM ZORDA_FIN.BANCO ORDER BY CODIGO_BANCO"), 1, 2, 1,
      zorda::framework::pgWordSearch);
  // As with the entity, no choice means no change.
  if (v.isNull() || !v.isValid())
    return;
  if (!editando())
    pagamento().edit();
  pagamento().fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(v);
  // DBEBanco is passed as Sender so that the bank's name is filled and a CNPJ already present is
  // cleared, just as when the code is typed.
  DBEBancoExit(DBEBanco);
}

// ---------------------------------------------------------------- components and instalments

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::componentesBeforePost(zorda::data::DataSet& ds) {
  // Shows the message and ends the post through Abort, so the checks below stop at the first one
  // that fails.
  auto erro = [](const char* texto) {
    MessageDlg(QString::fromUtf8(texto), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  };
  const QVariant tipo = ds.fieldByName(QStringLiteral("TIPO_COMPONENTE")).value();
  if (vazio(tipo))
    erro("É necessário informar o Tipo do Componente. Por favor, verifique!");
  // Only a null value is refused; 0 is accepted for a component, unlike for an instalment.
  if (ds.fieldByName(QStringLiteral("VALOR_COMPONENTE")).isNull())
    erro("É necessário informar o Valor do Componente. Por favor, verifique!");
  // Type "99" has no meaning without its text, and spaces alone do not count. For another type the
  // editor keeps the description disabled and clears it when the list closes.
  if (tipo.toString() == QLatin1String("99") && vazio(ds.fieldByName(QStringLiteral("DESCRICAO")).value()))
    erro("É necessário informar a Descrição. Por favor, verifique!");
}

void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::parcelasBeforePost(zorda::data::DataSet& ds) {
  // Same pattern as for components: message, then Abort, so each check can count on the ones
  // before it.
  auto erro = [](const char* texto) {
    MessageDlg(QString::fromUtf8(texto), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  };
  zorda::data::Field& vencimento = ds.fieldByName(QStringLiteral("DATA_VENCIMENTO"));
  if (vencimento.isNull())
    erro("É necessário informar a Data de Vencimento. Por favor, verifique!");
  const zorda::data::Field& valor = ds.fieldByName(QStringLiteral("VALOR_PARCELA"));
  if (valor.isNull())
    erro("É necessário informar o Valor Parcela. Por favor, verifique!");
  // Null was refused above, so this is a real number: 0.01 passes, 0 and negative values do not.
  if (valor.asFloat() <= 0)
    erro("O Valor Parcela deve ser maior que Zero. Por favor, verifique!");
  // The date is compared with the other instalments only when the row is new or its date was
  // altered; correcting just the value of an old instalment does not run into the order rule.
  const bool mudou = ds.state() == DataSetState::Insert || vencimento.value() != vencimento.oldValue();
  if (mudou && numero("ID_ROMANEIO_PAGAMENTO_FRETE") > 0) {
    // Counts the stored instalments of the same payment that fall due later, leaving out the row
    // being posted. With instalments due on days 10 and 20, a new one for day 15 is refused
    // because 20 is later, while day 20 or 25 gives a count of 0 and passes.
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO cc"
                                      " WHERE cc.id_romaneio_pagamento_frete = :id_romaneio_pagamento_frete"
                                      "   AND cc.id_romaneio_pagamento_prazo <> :id_romaneio_pagamento_prazo"
                                      "   AND cc.data_vencimento        > :data_vencimento"));
    q->paramByName(QStringLiteral("id_romaneio_pagamento_frete")).setAsFloat(numero("ID_ROMANEIO_PAGAMENTO_FRETE"));
    q->paramByName(QStringLiteral("id_romaneio_pagamento_prazo"))
        .setValue(ds.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_PRAZO")).value());
    q->paramByName(QStringLiteral("data_vencimento")).setValue(vencimento.value());
    q->open();
    if (q->field(0).asFloat() > 0)
      erro("A Data de Vencimento da Parcela precisa ser Maior que o Vencimento Anterior. Por favor, verifique!");
  }
}

// A detail refers to a stored payment: one being typed is saved first and stays in edit.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::gravaPagamentoAntesDeDetalhe() {
  // A payment that is not being edited has nothing to save, and its state is left alone.
  if (!editando())
    return;
  Grava();
  // Grava ends the edit, so it is started again and the user can go on typing after the detail is
  // closed.
  pagamento().edit();
}

// One operation of a sub-dialog (0 new, 1 change, 2 delete), then the detail list read again.
template <class Dialogo>
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::subDialogo(zorda::data::Query& detalhe, int operacao) {
  // The dialog is created for this one operation and works directly on the detail query passed in.
  auto* d = zorda::ui::create<Dialogo>(this, &detalhe);
  // Cleans up in a destructor so that it also happens when the operation ends in an exception,
  // such as an Abort from beforePost. The dialog is freed before abreDetalhes, as its data source
  // is attached to the query that is about to be closed and reopened.
  struct Libera {
    Dialogo* d;
    TF_Faturamento_Detalhe_RomaneioPagamentoFrete* f;
    ~Libera() {
      d->Free();
      f->abreDetalhes();
    }
  } libera{d, this};
  zorda::data::Query* q = &detalhe;
  if (operacao == 0)
    d->NovoRegistro(q);
  else if (operacao == 1)
    d->AlteraRegistro(q);
  else
    d->ExcluiRegistro(q);
}

// Only the two add buttons save the payment first; a row to be changed or deleted was already
// stored under its payment.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddCompPagClick(TComponent*) {
  gravaPagamentoAntesDeDetalhe();
  subDialogo<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(Q_ComponentesPagFrete, 0);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagFreteClick(TComponent*) {
  // The test is repeated here because the handler is also reached by a double click on the grid
  // and by the demo launcher, where there may be no row.
  if (B_ModPagFrete->isEnabled() && !Q_ComponentesPagFrete.isEmpty())
    subDialogo<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(Q_ComponentesPagFrete, 1);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagFreteClick(TComponent*) {
  // With no row there is nothing to delete, so no dialog is created.
  if (B_ExcluiPagFrete->isEnabled() && !Q_ComponentesPagFrete.isEmpty())
    subDialogo<TF_Faturamento_Detalhe_RomaneioCompPagFrete>(Q_ComponentesPagFrete, 2);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_AddInfoPrazoClick(TComponent*) {
  // The new instalment takes its parent key from the payment in onNewRecord, so the payment is
  // stored before the dialog starts the row.
  gravaPagamentoAntesDeDetalhe();
  subDialogo<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(Q_InformacoesPagPrazo, 0);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ModPagPrazoClick(TComponent*) {
  // Same guard as for components, for the double click on the instalments grid and for the
  // launcher.
  if (B_ModPagPrazo->isEnabled() && !Q_InformacoesPagPrazo.isEmpty())
    subDialogo<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(Q_InformacoesPagPrazo, 1);
}
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::B_ExcluiPagPrazoClick(TComponent*) {
  if (B_ExcluiPagPrazo->isEnabled() && !Q_InformacoesPagPrazo.isEmpty())
    subDialogo<TF_Faturamento_Detalhe_RomaneioInfoPagPrazo>(Q_InformacoesPagPrazo, 2);
}

// ---------------------------------------------------------------- close

QString TF_Faturamento_Detalhe_RomaneioPagamentoFrete::VerificaFechamento() {
  // Returns the message of the first rule broken, or an empty string when the payment may be
  // closed. The contract, type and advance come from the record in memory, while the totals are
  // read from the database, so only details already stored are counted.
  const double id = numero("ID_ROMANEIO_PAGAMENTO_FRETE");
  // Returns total and row count. SUM over no rows is null and is taken as 0; COUNT still returns
  // its row, so field 1 has a value.
  auto soma = [id](const char* sql) {
    auto q = novaQuery(QString::fromUtf8(sql));
    q->paramByName(QStringLiteral("id")).setAsFloat(id);
    q->open();
    return std::pair{q->field(0).isNull() ? 0.0 : q->field(0).asFloat(), q->field(1).asFloat()};
  };
  // Amounts compared as the decimals they are: a contract of 0.58 against components of 0.57 is a cent
  // apart, where double makes it 0.010000000000000009.
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  // The limit is one cent and is itself allowed: a difference of 0.01 in either direction passes,
  // 0.02 does not. With doubles, 0.58 against 0.57 would come out just above the limit and be
  // refused.
  const auto foraDoCentavo = [](const ora::Exact& diferenca) {
    return (diferenca.isNegative() ? -diferenca : diferenca) > ora::Exact::fromUnits(1, 2);
  };
  // A null contract counts as 0, so a payment with neither contract value nor components passes
  // the first check.
  const ora::Exact contrato = d(numero("VALOR_CONTRATO"));
  const auto [componentes, nComponentes] =
      soma("SELECT SUM(NVL(VALOR_COMPONENTE, 0)), COUNT(*) FROM ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :id");
  (void)nComponentes;
  // Applies to every payment type, before the rules for instalments.
  if (foraDoCentavo(contrato - d(componentes)))
    return QStringLiteral("O Valor Total dos Componentes deve ser igual ao Valor do Contrato. Por favor, verifique!");
  if (numero("TIPO_PAGAMENTO") == 1) {
    const auto [parcelas, nParcelas] =
        soma("SELECT SUM(NVL(VALOR_PARCELA, 0)), COUNT(*) FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :id");
    // The count needs its own test: with a contract of 1000, an advance of 1000 and no
    // instalments, the sum below would agree and the missing instalment would go unnoticed.
    if (nParcelas == 0)
      return QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário ter Pelo Menos uma Parcela. Por favor, verifique!");
    // For example, a contract of 1000 closes with two instalments of 300 and an advance of 400,
    // since 1000 - (600 + 400) is 0.
    if (foraDoCentavo(contrato - (d(parcelas) + d(numero("VALOR_ADIANTAMENTO")))))
      return QStringLiteral("Quando o Tipo Pagamento for a Prazo é Necessário que a Somatória do Valor Parcelas mais o Adiantamento"
                            " ser igual ao Valor do Contrato. Por favor, verifique!");
  }
  return QString();
}

// The check runs on each close of the form. When it fails, the record is put in edit so that the
// user can correct it, and caNone keeps the form open; the base class's closing steps are not
// reached.
void TF_Faturamento_Detalhe_RomaneioPagamentoFrete::FormClose(TComponent* Sender, TCloseAction& Action) {
  const QString erro = VerificaFechamento();
  if (!erro.isEmpty()) {
    MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (!editando())
      pagamento().edit();
    Action = TCloseAction::caNone;
    return;
  }
  TF_DetailGrid5::FormClose(Sender, Action);
}

namespace {

// For the demo launcher: the load's freight payment as the load editor's "B_ModPagFrete" opens it.
const ScreenRegistration registro(telaDoEditor(QStringLiteral("TF_Faturamento_Detalhe_RomaneioPagamentoFrete"),
                                               [](TF_Faturamento_Detalhe_Romaneio& e) { e.B_ModPagFrete->Click(); }));

}  // namespace

}  // namespace zorda::billing
