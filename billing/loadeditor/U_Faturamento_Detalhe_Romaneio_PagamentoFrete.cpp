// The load editor's "Transporte" pages "Vale Pedágio" and "Pagamento Frete": the load's toll
// vouchers and electronic freight payments, each edited in its own dialog and written when that
// dialog saves, apart from the load header's save. A payment record passes nine checks before it is
// written; deleting it removes its components and instalments in the deletion's transaction.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioPagamentoFrete.h"
#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioValePedagio.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// Text made only of blanks counts as missing too: "  " gives true, just as null does.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

const QString kAspas = QStringLiteral("\"");

// One operation of a record dialog on the query, the dialog freed afterwards also when it fails. With
// `aberto` a change is set up unseen and `aberto` runs on the dialog instead (the demo launcher's).
template <class Dialogo>
void executa(TComponent* dono, zorda::data::Query& q, int operacao, const std::function<void(Dialogo&)>& aberto = {}) {
  auto* d = zorda::ui::create<Dialogo>(dono, &q);
  struct Libera {
    Dialogo* d;
    ~Libera() { d->Free(); }
  } libera{d};
  zorda::data::Query* tabela = &q;
  // A callback takes precedence over operacao. Without one, 0 inserts, 1 changes and any other
  // value deletes, so a new operation code needs its own branch before the last else.
  if (aberto)
    d->AlteraRegistroSemMostrar(tabela, [&] { aberto(*d); });
  else if (operacao == 0)
    d->NovoRegistro(tabela);
  else if (operacao == 1)
    d->AlteraRegistro(tabela);
  else
    d->ExcluiRegistro(tabela);
}

}  // namespace

// Sets up both queries with their update statements and events, then builds the two pages and
// wires the buttons. It must finish before either query is opened: the SQL and its parameter come
// from here, and the payment query's afterOpen uses buttons that are created only further down.
void TF_Faturamento_Detalhe_Romaneio::buildPagamentoFrete() {
  // ---- toll vouchers
  Q_CteValePedagio.setConnection(&DataModule_Library->Database1);
  DS_CteValePedagio.setDataSet(&Q_CteValePedagio);
  Q_CteValePedagio.sql().setText(QStringLiteral("SELECT * FROM ZORDA_FIS.ROMANEIO_VALE_PEDAGIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
                                                " ORDER BY ID_ROMANEIO_VALE_PEDAGIO"));
  Upd_CteValePedagio.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIS.ROMANEIO_VALE_PEDAGIO (ID_ROMANEIO_VALE_PEDAGIO, SEQUENCIAL_ROMANEIO, FORNECEDOR_CNPJ, NUM_COMPROVANTE,"
      " RESPONSAVEL_CNPJ, VALOR, TIPO, COMBINACAO_VEICULAR) VALUES (:ID_ROMANEIO_VALE_PEDAGIO, :SEQUENCIAL_ROMANEIO, :FORNECEDOR_CNPJ,"
      " :NUM_COMPROVANTE, :RESPONSAVEL_CNPJ, :VALOR, :TIPO, :COMBINACAO_VEICULAR)"));
  // SEQUENCIAL_ROMANEIO is not among the changed columns, so a change cannot move a voucher to
  // another load. The OLD_ parameter finds the row by the key it was read with.
  Upd_CteValePedagio.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIS.ROMANEIO_VALE_PEDAGIO SET FORNECEDOR_CNPJ = :FORNECEDOR_CNPJ, NUM_COMPROVANTE = :NUM_COMPROVANTE,"
      " RESPONSAVEL_CNPJ = :RESPONSAVEL_CNPJ, VALOR = :VALOR, TIPO = :TIPO, COMBINACAO_VEICULAR = :COMBINACAO_VEICULAR"
      " WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO"));
  Upd_CteValePedagio.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIS.ROMANEIO_VALE_PEDAGIO WHERE ID_ROMANEIO_VALE_PEDAGIO = :OLD_ID_ROMANEIO_VALE_PEDAGIO"));
  Q_CteValePedagio.setUpdateObject(&Upd_CteValePedagio);
  // With cached updates a post stays in memory until the updates are applied; the insert, modify
  // and delete statements above then do the writing.
  Q_CteValePedagio.setCachedUpdates(true);
  // The load's key ties the new row to the load, so the query's filter finds it again after a
  // reopen. The voucher's own key is drawn when the record is started, not when it is saved, so a
  // cancelled insert uses up a number.
  Q_CteValePedagio.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(numero("SEQUENCIAL_ROMANEIO"));
    ds.fieldByName(QStringLiteral("ID_ROMANEIO_VALE_PEDAGIO"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_ROMANEIO_VALE_PEDAGIO")));
  };
  // Stops at the first null column with the same message for whichever it is; Abort raises an
  // exception, so the post does not go on and the message appears once. The test is for null only:
  // a VALOR of 0 passes.
  Q_CteValePedagio.beforePost = [](zorda::data::DataSet& ds) {
    for (const char* c : {"FORNECEDOR_CNPJ", "NUM_COMPROVANTE", "RESPONSAVEL_CNPJ", "VALOR"})
      if (ds.fieldByName(QLatin1String(c)).isNull()) {
        MessageDlg(QStringLiteral("Todos os campos são de preenchimento obrigatório"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
  };
  Q_CteValePedagio.afterOpen = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("FORNECEDOR_CNPJ")).setEditMask(MASK_CNPJ);
    ds.fieldByName(QStringLiteral("RESPONSAVEL_CNPJ")).setEditMask(MASK_CNPJ);
    ds.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral("#,0.00"));
  };

  // ---- freight payments
  Q_PagamentoFrete.setConnection(&DataModule_Library->Database1);
  DS_PagamentoFrete.setDataSet(&Q_PagamentoFrete);
  // The outer joins (+) keep a payment in the list when it has no matching responsible entity or
  // bank. DECODE turns type 0 or 1 into text and gives null for other values. FANTASIA, NOME_BANCO
  // and DESC_PAGAMENTO serve display only: the insert and update statements below leave them out,
  // and a column added for storing must be added to the select and to both of those.
  Q_PagamentoFrete.sql().setText(QStringLiteral(
      "SELECT PF.ID_ROMANEIO_PAGAMENTO_FRETE, PF.SEQUENCIAL_ROMANEIO, PF.ID_RESPONSAVEL_PAGAMENTO, E.FANTASIA, PF.TIPO_PAGAMENTO,"
      " DECODE(PF.TIPO_PAGAMENTO, 0, 'Pagamento a Vista', 1, 'Pagamento a Prazo') DESC_PAGAMENTO, PF.VALOR_TOTAL_FRETE,"
      " PF.CNPJ_EPEF, PF.CODIGO_BANCO, B.NOME NOME_BANCO, PF.AGENCIA, PF.DIGITO_AGENCIA, PF.CHAVE_PIX,"
      " NVL(PF.VALOR_CONTRATO, 0) VALOR_CONTRATO, NVL(PF.VALOR_ADIANTAMENTO, 0) VALOR_ADIANTAMENTO,"
      " NVL(PF.TRANSPORTE_ALTO_DESEMPENHO, 0) TRANSPORTE_ALTO_DESEMPENHO,"
      " NVL(PF.PERMITE_ANTECIPAR_ADIANTAMENTO, 0) PERMITE_ANTECIPAR_ADIANTAMENTO, NVL(PF.ANTECIPACAO_PARCELA, 0) ANTECIPACAO_PARCELA"
      " FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_FRETE PF, ZORDA_VEN.ROMANEIO R, ZORDA_VEN.ENTIDADE E, ZORDA_FIN.BANCO B"
      " WHERE R.SEQUENCIAL_ROMANEIO = PF.SEQUENCIAL_ROMANEIO AND E.ID_ENTIDADE(+) = PF.ID_RESPONSAVEL_PAGAMENTO"
      " AND B.CODIGO_BANCO(+) = PF.CODIGO_BANCO AND PF.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " ORDER BY PF.ID_ROMANEIO_PAGAMENTO_FRETE"));
  // The amounts and flags wrapped in NVL are stored as 0 when null, matching what the select
  // returns for them.
  Upd_PagamentoFrete.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIS.ROMANEIO_PAGAMENTO_FRETE (ID_ROMANEIO_PAGAMENTO_FRETE, SEQUENCIAL_ROMANEIO, ID_RESPONSAVEL_PAGAMENTO,"
      " TIPO_PAGAMENTO, VALOR_TOTAL_FRETE, CNPJ_EPEF, CODIGO_BANCO, AGENCIA, DIGITO_AGENCIA, CHAVE_PIX, VALOR_CONTRATO,"
      " VALOR_ADIANTAMENTO, TRANSPORTE_ALTO_DESEMPENHO, PERMITE_ANTECIPAR_ADIANTAMENTO, ANTECIPACAO_PARCELA) VALUES"
      " (:ID_ROMANEIO_PAGAMENTO_FRETE, :SEQUENCIAL_ROMANEIO, :ID_RESPONSAVEL_PAGAMENTO, :TIPO_PAGAMENTO, :VALOR_TOTAL_FRETE,"
      " :CNPJ_EPEF, :CODIGO_BANCO, :AGENCIA, :DIGITO_AGENCIA, :CHAVE_PIX, NVL(:VALOR_CONTRATO, 0), NVL(:VALOR_ADIANTAMENTO, 0),"
      " NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0), NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0), NVL(:ANTECIPACAO_PARCELA, 0))"));
  Upd_PagamentoFrete.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIS.ROMANEIO_PAGAMENTO_FRETE SET ID_RESPONSAVEL_PAGAMENTO = :ID_RESPONSAVEL_PAGAMENTO,"
      " TIPO_PAGAMENTO = :TIPO_PAGAMENTO, VALOR_TOTAL_FRETE = :VALOR_TOTAL_FRETE, CNPJ_EPEF = :CNPJ_EPEF,"
      " CODIGO_BANCO = :CODIGO_BANCO, AGENCIA = :AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA, CHAVE_PIX = :CHAVE_PIX,"
      " VALOR_CONTRATO = NVL(:VALOR_CONTRATO, 0), VALOR_ADIANTAMENTO = NVL(:VALOR_ADIANTAMENTO, 0),"
      " TRANSPORTE_ALTO_DESEMPENHO = NVL(:TRANSPORTE_ALTO_DESEMPENHO, 0),"
      " PERMITE_ANTECIPAR_ADIANTAMENTO = NVL(:PERMITE_ANTECIPAR_ADIANTAMENTO, 0), ANTECIPACAO_PARCELA = NVL(:ANTECIPACAO_PARCELA, 0)"
      " WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE"));
  Upd_PagamentoFrete.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIS.ROMANEIO_PAGAMENTO_FRETE WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :OLD_ID_ROMANEIO_PAGAMENTO_FRETE"));
  Q_PagamentoFrete.setUpdateObject(&Upd_PagamentoFrete);
  Q_PagamentoFrete.setCachedUpdates(true);
  Q_PagamentoFrete.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_FIS.SQ_ROMANEIO_PAGAMENTO_FRETE")));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(numero("SEQUENCIAL_ROMANEIO"));
    // VALOR_CONTRATO starts at 0 rather than null, so a user who leaves it untouched is stopped by
    // the greater-than-zero check in Q_PagamentoFreteBeforePost, not by the null check before it.
    for (const char* c : {"VALOR_CONTRATO", "VALOR_ADIANTAMENTO", "TRANSPORTE_ALTO_DESEMPENHO", "PERMITE_ANTECIPAR_ADIANTAMENTO",
                          "ANTECIPACAO_PARCELA"})
      ds.fieldByName(QLatin1String(c)).setValue(0);
  };
  Q_PagamentoFrete.beforePost = [this](zorda::data::DataSet& ds) { Q_PagamentoFreteBeforePost(ds); };
  // The id is read here while the payment is still the current record; the dependent rows are
  // deleted by that id before the payment itself goes.
  Q_PagamentoFrete.beforeDelete = [this](zorda::data::DataSet& ds) {
    ExcluiDependentesPagamentoFrete(ds.fieldByName(QStringLiteral("ID_ROMANEIO_PAGAMENTO_FRETE")).asFloat());
  };
  Q_PagamentoFrete.afterOpen = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("CNPJ_EPEF")).setEditMask(MASK_CNPJ);
    for (const char* c : {"VALOR_TOTAL_FRETE", "VALOR_CONTRATO", "VALOR_ADIANTAMENTO"})
      ds.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
    // Change and delete are available only when the load has payments. Since this runs on each
    // open, reopening the query after a dialog also brings the buttons up to date. The payment
    // handlers rely on this state and do not test for an empty query themselves.
    B_ModPagFrete->setEnabled(!ds.isEmpty());
    B_ExcluiPagFrete->setEnabled(!ds.isEmpty());
  };

  // ---- the pages
  auto pagina = [this](const char* nome, const char* texto, std::initializer_list<std::pair<const char*, const char*>> botoes,
                       std::vector<TSpeedButton*>& criados, TcxGridDBTableView*& grade, const char* nomeGrade,
                       zorda::data::DataSource* ds) {
    // Makes one page, a row of buttons above a grid. The grid is handed back through grade and the
    // buttons are appended to criados in the order of botoes, which the callers below use to pick
    // them by index.
    auto* aba = new TTabSheet(this, pgcTransporte, QLatin1String(nome), QString::fromUtf8(texto));
    auto* v = new QVBoxLayout(aba);
    auto* barra = new QHBoxLayout;
    for (const auto& [n, dica] : botoes) {
      auto* b = new TSpeedButton(this, aba, QLatin1String(n), QString());
      b->setHint(QString::fromUtf8(dica));
      barra->addWidget(b);
      criados.push_back(b);
    }
    // The stretch takes the spare width, keeping the buttons together at the left.
    barra->addStretch();
    v->addLayout(barra);
    grade = new TcxGridDBTableView(this, aba, QLatin1String(nomeGrade));
    grade->setDataSource(ds);
    v->addWidget(grade);
    return aba;
  };
  // One vector for each page, so that the indexes start at 0 on both.
  std::vector<TSpeedButton*> vale, pagto;
  tbsValePedagio = pagina("tbsValePedagio", "Vale Pedágio",
                          {{"btnInserirValePedagio", "Inclui Vale Pedagio"}, {"btnAlterarValePedagio", "Altera o Vale Pedagio"},
                           {"btnExcluirValePedagio", "Exclui o Vale Pedagio"}},
                          vale, grdValePedagio, "grdValePedagio", &DS_CteValePedagio);
  // The indexes follow the order of the list passed to pagina; reordering that list without these
  // lines would give a button the wrong handler.
  btnInserirValePedagio = vale[0];
  btnAlterarValePedagio = vale[1];
  btnExcluirValePedagio = vale[2];
  grdValePedagio->setColumns({readOnlyColumn("FORNECEDOR_CNPJ", "CNPJ Fornecedor", 150),
                              readOnlyColumn("NUM_COMPROVANTE", "Número Comprovante", 150),
                              readOnlyColumn("RESPONSAVEL_CNPJ", "CNPJ Responsável pelo Pagamento", 200),
                              readOnlyColumn("VALOR", "Valor Vale Pedágio", 120)});
  // The footer adds up VALOR over the listed vouchers: 100.00 and 50.50 show 150.50 in total.
  grdValePedagio->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral("#,0.00")}});
  tbsPagamentoFrete = pagina("tbsPagamentoFrete", "Pagamento Frete", {{"B_AddPagFrete", ""}, {"B_ModPagFrete", ""}, {"B_ExcluiPagFrete", ""}},
                             pagto, grdPagamentoFrete, "grdPagamentoFrete", &DS_PagamentoFrete);
  B_AddPagFrete = pagto[0];
  B_ModPagFrete = pagto[1];
  B_ExcluiPagFrete = pagto[2];
  // pagina creates the buttons with an empty caption, so the texts for both pages are set here.
  for (auto [b, t] : {std::pair{btnInserirValePedagio, "Inclui"}, std::pair{btnAlterarValePedagio, "Altera"},
                      std::pair{btnExcluirValePedagio, "Exclui"}, std::pair{B_AddPagFrete, "Inclui"}, std::pair{B_ModPagFrete, "Altera"},
                      std::pair{B_ExcluiPagFrete, "Exclui"}})
    b->setText(QString::fromLatin1(t));
  grdPagamentoFrete->setColumns({readOnlyColumn("FANTASIA", "Responsável Pagamento", 220),
                                 readOnlyColumn("DESC_PAGAMENTO", "Tipo Pagamento", 150),
                                 readOnlyColumn("VALOR_TOTAL_FRETE", "Valor Frete", 120)});
  btnInserirValePedagio->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick);
  btnAlterarValePedagio->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick);
  btnExcluirValePedagio->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick);
  // A double click goes through the button, so it takes the same handler and the same enabled
  // check as a click.
  grdValePedagio->OnDblClick = [this](TComponent*) { btnAlterarValePedagio->Click(); };
  B_AddPagFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick);
  B_ModPagFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick);
  B_ExcluiPagFrete->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick);
  grdPagamentoFrete->OnDblClick = [this](TComponent*) { B_ModPagFrete->Click(); };
}

// The parameter is set between close and open so that the rows are read afresh for the current
// load. The reopened query stands on its first row, not on the one that was selected before.
void TF_Faturamento_Detalhe_Romaneio::AbreValePedagio() {
  Q_CteValePedagio.close();
  Q_CteValePedagio.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_CteValePedagio.open();
}

// Works like AbreValePedagio; opening also sets the change and delete buttons through afterOpen.
void TF_Faturamento_Detalhe_Romaneio::AbrePagamentoFrete() {
  Q_PagamentoFrete.close();
  Q_PagamentoFrete.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_PagamentoFrete.open();
}

// ---------------------------------------------------------------- toll vouchers

void TF_Faturamento_Detalhe_Romaneio::btnInserirValePedagioClick(TComponent*) {
  if (!btnInserirValePedagio->isEnabled())
    return;
  // A voucher is written apart from the load and carries the load's key, so a load still being
  // edited or inserted goes through gravaEEdita first. If that throws, neither the dialog nor the
  // reopening below is reached.
  if (romaneio().state() == DataSetState::Edit || romaneio().state() == DataSetState::Insert)
    gravaEEdita();
  // Reopens the vouchers on leaving the method, also when the dialog ends with an exception.
  // executa has freed its dialog by then, so the query is not closed under a live dialog.
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() { e->AbreValePedagio(); }
  } reabre{this};
  executa<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, Q_CteValePedagio, 0);
}

void TF_Faturamento_Detalhe_Romaneio::btnAlterarValePedagioClick(TComponent*) {
  // Opening the voucher query does not switch its buttons, unlike the payment query, so the empty
  // case has to be caught here.
  if (!btnAlterarValePedagio->isEnabled() || Q_CteValePedagio.isEmpty())
    return;
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() { e->AbreValePedagio(); }
  } reabre{this};
  executa<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, Q_CteValePedagio, 1);
}

// Operation 2 leads to ExcluiRegistro. As in the change handler, the empty test comes first,
// because there must be a current voucher to delete.
void TF_Faturamento_Detalhe_Romaneio::btnExcluirValePedagioClick(TComponent*) {
  if (!btnExcluirValePedagio->isEnabled() || Q_CteValePedagio.isEmpty())
    return;
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() { e->AbreValePedagio(); }
  } reabre{this};
  executa<TF_Faturamento_Detalhe_RomaneioValePedagio>(this, Q_CteValePedagio, 2);
}

// ---------------------------------------------------------------- freight payments

void TF_Faturamento_Detalhe_Romaneio::B_AddPagFreteClick(TComponent*) {
  if (!B_AddPagFrete->isEnabled())
    return;
  // Same order as for vouchers: the pending load goes first, because the new payment takes its key
  // from the load.
  if (romaneio().state() == DataSetState::Edit || romaneio().state() == DataSetState::Insert)
    gravaEEdita();
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() { e->AbrePagamentoFrete(); }
  } reabre{this};
  executa<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete, 0);
}

void TF_Faturamento_Detalhe_Romaneio::B_ModPagFreteClick(TComponent*) {
  // The enabled test also covers a load without payments, since afterOpen disables this button
  // when the query is empty.
  if (!B_ModPagFrete->isEnabled())
    return;
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() { e->AbrePagamentoFrete(); }
  } reabre{this};
  executa<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete, 1);
}

// Neither tests the button nor reopens the query, so the caller needs Q_PagamentoFrete open on the
// payment wanted. The dialog is freed before this returns, so aberto must not keep the reference
// it receives. An empty aberto would fall back to the ordinary change dialog.
void TF_Faturamento_Detalhe_Romaneio::alteraPagamentoFreteSemMostrar(
    const std::function<void(TF_Faturamento_Detalhe_RomaneioPagamentoFrete&)>& aberto) {
  executa<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete, 1, aberto);
}

// The dependent rows are not handled here: deleting the record fires the query's beforeDelete,
// which calls ExcluiDependentesPagamentoFrete.
void TF_Faturamento_Detalhe_Romaneio::B_ExcluiPagFreteClick(TComponent*) {
  if (!B_ExcluiPagFrete->isEnabled())
    return;
  struct Reabre {
    TF_Faturamento_Detalhe_Romaneio* e;
    ~Reabre() { e->AbrePagamentoFrete(); }
  } reabre{this};
  executa<TF_Faturamento_Detalhe_RomaneioPagamentoFrete>(this, Q_PagamentoFrete, 2);
}

void TF_Faturamento_Detalhe_Romaneio::ExcluiDependentesPagamentoFrete(double IdPagamentoFrete) {
  // A table name cannot be a bound parameter, so it is put into the text from this fixed list,
  // while the id is bound. Another table that refers to a payment by ID_ROMANEIO_PAGAMENTO_FRETE
  // can be added to the list.
  for (const char* tabela : {"ZORDA_FIS.ROM_COMPONENTES_PAG_FRETE", "ZORDA_FIS.ROMANEIO_PAGAMENTO_PRAZO"}) {
    auto q = novaQuery(QStringLiteral("DELETE FROM %1 WHERE ID_ROMANEIO_PAGAMENTO_FRETE = :id").arg(QLatin1String(tabela)));
    q->paramByName(QStringLiteral("id")).setAsFloat(IdPagamentoFrete);
    q->execSql();
  }
}

// The payment record's checks, in order; the first failure aborts the post.
void TF_Faturamento_Detalhe_Romaneio::Q_PagamentoFreteBeforePost(zorda::data::DataSet& ds) {
  auto v = [&ds](const char* c) { return ds.fieldByName(QLatin1String(c)).value(); };
  // Abort leaves by exception, which is why no check below needs a return after calling erro. Each
  // later check can count on the earlier ones having passed.
  auto erro = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  };
  if (v("ID_RESPONSAVEL_PAGAMENTO").isNull())
    erro(QStringLiteral("É necessário informar o Responsável Pagamento. Por favor, verifique!"));
  // Only null is refused: type 0, payment in cash, is a valid choice and passes.
  if (v("TIPO_PAGAMENTO").isNull())
    erro(QStringLiteral("É necessário informar o Tipo do Pagamento. Por favor, verifique!"));
  if (v("VALOR_TOTAL_FRETE").isNull())
    erro(QStringLiteral("É necessário informar o Valor Total do Frete. Por favor, verifique!"));
  // These flags treat blanks as missing, while the checks that call isNull directly look for null
  // only; the two tests are not interchangeable.
  const bool semBanco = vazio(v("CODIGO_BANCO"));
  const bool semAgencia = vazio(v("AGENCIA"));
  const bool semCnpj = vazio(v("CNPJ_EPEF"));
  const bool semPix = vazio(v("CHAVE_PIX"));
  // A payment is identified either by bank and agency or by CNPJ and PIX key. With bank, agency
  // and CNPJ all null, this asks for the CNPJ.
  if (semBanco && semAgencia && v("CNPJ_EPEF").isNull())
    erro(QStringLiteral("É necessário informar o CNPJ da IPEF. Por favor, verifique!"));
  // Refuses the two ways together, but only when bank and agency are both filled: a bank without
  // an agency beside a CNPJ gets past this check.
  if (!semBanco && !semAgencia && !semCnpj)
    erro(QStringLiteral("Atenção! O Campo ") + kAspas + QStringLiteral("CNPJ da IPEF") + kAspas +
         QStringLiteral(" só deverá ser informado quando os campo ") + kAspas + QStringLiteral("Banco") + kAspas + QStringLiteral(" e ") +
         kAspas + QStringLiteral("Agencia") + kAspas + QStringLiteral(" não forem informados. "));
  // Without a PIX key and without a CNPJ, bank and agency are both required. With bank 1 and
  // nothing else, the CNPJ check above passes because a bank is given, the bank test passes, and
  // the agency test stops the post.
  if (semPix) {
    if (v("CODIGO_BANCO").isNull() && semCnpj)
      erro(QStringLiteral("É obrigatório informar o Código do Banco. Por favor, verifique!"));
    if ((v("AGENCIA").isNull() || v("AGENCIA").toString().isEmpty()) && semCnpj)
      erro(QStringLiteral("É obrigatório informar a Agência. Por favor, verifique!"));
  }
  // A CNPJ makes the two tests above pass, so a CNPJ without a PIX key is caught only here.
  if (!semCnpj && semPix)
    erro(QStringLiteral("Atenção! Quando o campo ") + kAspas + QStringLiteral("CNPJ da IPEF") + kAspas +
         QStringLiteral(" for informado é necessário informar o campo ") + kAspas + QStringLiteral("Chave PIX") + kAspas +
         QStringLiteral("."));
  // A payment by bank and agency has no CNPJ and skips the validation.
  if (!semCnpj && !zorda::framework::CNPJValido(v("CNPJ_EPEF").toString()))
    erro(QStringLiteral("CNPJ Inválido. Por favor, verifique!"));
  // Tested before the comparison below because a null converts to 0 and would otherwise get the
  // other message.
  if (v("VALOR_CONTRATO").isNull())
    erro(QStringLiteral("É necessário informar o Valor Contrato. Por favor, verifique!"));
  // Zero and negative contracts are refused; 0.01 passes.
  if (v("VALOR_CONTRATO").toDouble() <= 0)
    erro(QStringLiteral("É necessário que o Valor Contrato seja Maior que Zero. Por favor, verifique!"));
}

}  // namespace zorda::billing
