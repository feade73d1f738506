/*
 * Lists logged changes to the registry tables, filtered by table and by a range of days. The
 * constructor builds the SQL once, turns the inherited entry screen into a read-only one, and
 * fills both the edits and the query parameters with today's date and every table, without opening
 * the query itself. After that B_PesquisaClick drives the screen: it checks the dates, binds the
 * filters and reopens the query behind the grid. The registration at the end reaches the history
 * through a temporary master editor, which it always cleans up.
 */
#include "entities/master/U_Historico_Entidade.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;

LibraryGlobal<TF_Historico_Entidade> F_Historico_Entidade;

namespace {

// The same text stands as a literal inside the SQL's DECODE, so both must change together or the
// choice of all tables finds nothing.
const QString kTodas = QStringLiteral("<<TODAS>>");
// The edit's text has to keep its slashes, because dataDe parses it as dd/MM/yyyy.
const QString kMascaraData = QStringLiteral("!99/99/9999;1;_");

QString sqlHistorico() {
  QStringList nomes;
  // These names come from the fixed list, so they are quoted straight into the SQL; the user's
  // choice travels as the parameter NOME_TABELA.
  for (const QString& t : TF_Historico_Entidade::Tabelas()) nomes << u'\'' + t + u'\'';
  // The joins are inner: a log row shows only when its key equals, as text, the code of a customer
  // that has an entity. TRUNC drops the time, so a change at 17:30 on the final day still falls
  // inside the range. When the table parameter is '<<TODAS>>', DECODE compares the column with
  // itself and lets every listed table through.
  return QStringLiteral(
             "SELECT LOG.DATA_ALTERACAO, LOG.USUARIO, LOG.NOME_TABELA, E.CODIGO_ENTIDADE, LOG.NOME_CAMPO,"
             " LOG.VALOR_ANTERIOR, LOG.VALOR_ATUAL"
             " FROM ZORDA.PARAMETRO_LOG LOG, ZORDA_FIN.CLIENTE C, ZORDA_VEN.ENTIDADE E"
             " WHERE LOG.CHAVE_TABELA = TO_CHAR(C.CODIGO_CLIENTE) AND C.ID_ENTIDADE = E.ID_ENTIDADE"
             " AND LOG.NOME_TABELA IN (%1)"
             " AND TRUNC(LOG.DATA_ALTERACAO) BETWEEN :DATA_ALTERACAO_INICIAL AND :DATA_ALTERACAO_FINAL"
             " AND LOG.NOME_TABELA = DECODE(:NOME_TABELA, '<<TODAS>>', LOG.NOME_TABELA, :NOME_TABELA)"
             " ORDER BY LOG.DATA_ALTERACAO DESC")
      .arg(nomes.join(QStringLiteral(", ")));
}

// The date of an edit; invalid while only the blank mask (or no real date) shows.
QDate dataDe(const TMaskEdit* e) { return QDate::fromString(e->Text().trimmed(), QStringLiteral("dd/MM/yyyy")); }

}  // namespace

const QStringList& TF_Historico_Entidade::Tabelas() {
  // Built on the first call and kept, so the returned reference stays valid. The list feeds both
  // the SQL's IN clause and the combo box; a table added here appears in both.
  static const QStringList t = {
      QStringLiteral("ZORDA_PEC.PECUARISTA"),         QStringLiteral("ZORDA_PEC.ASSESSOR_PECUARIO"),
      QStringLiteral("ZORDA_FIN.REPRESENTANTE"),      QStringLiteral("ZORDA_COOP.COOPERADO"),
      QStringLiteral("ZORDA_VEN.TRANSPORTADORA"),     QStringLiteral("ZORDA_VEN.ENTIDADE"),
      QStringLiteral("ZORDA_RH.FUNCIONARIO"),         QStringLiteral("ZORDA_FIN.CLIENTE"),
      QStringLiteral("ZORDA_MAT.FORNECEDOR"),         QStringLiteral("ZORDA_VEN.TRANSPORTADORA_SEGURO"),
      QStringLiteral("ZORDA_FIN.INSTRUCAO_CLIENTE"),  QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE"),
      QStringLiteral("ZORDA_VEN.LINHA_CLIENTE"),      QStringLiteral("ZORDA_FIN.CLIENTE_ETIQUETA"),
      QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE"), QStringLiteral("ZORDA_FIN.CLIENTE_TABELA_PRECO"),
      QStringLiteral("ZORDA_VEN.CNAE_CLIENTE")};
  return t;
}

TF_Historico_Entidade::TF_Historico_Entidade(TComponent* owner) : TF_EntryGrid5(owner, QStringLiteral("F_Historico_Entidade")) {
  setCaption(QStringLiteral("Histórico de alterações Efetuadas..."));
  resize(900, 520);
  MainTable->sql().setText(sqlHistorico());
  // Buttons and menu items are separate controls, so each editing command is hidden in both
  // places.
  for (TSpeedButton* b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Filtro, B_Print}) b->setVisible(false);
  for (TMenuItem* m : {Novo1, Altera1, Exclui1, Filtro1, Imprime1}) m->Visible = false;
  B_Pesquisa_Principal->setVisible(true);
  B_Pesquisa_Principal->setHint(QStringLiteral("Pesquisar"));
  B_Pesquisa_Principal->OnClick = [this](TComponent* s) { B_PesquisaClick(s); };

  auto* layout = new QVBoxLayout(ClientArea);
  auto* filtro = new QHBoxLayout;
  filtro->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblTabela"), QStringLiteral("Tabela")));
  cbTabela = new TComboBox(this, ClientArea, QStringLiteral("cbTabela"));
  // The item texts are bound to the query as they stand, so they must remain the exact names held
  // in the log. The entry for all tables comes first and is the initial choice.
  cbTabela->setItems(QStringList{kTodas} + Tabelas());
  cbTabela->setItemIndex(0);
  filtro->addWidget(cbTabela, 1);
  filtro->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDataInicial"), QStringLiteral("Data Inicial")));
  edtDataInicial = new TMaskEdit(this, ClientArea, QStringLiteral("edtDataInicial"));
  edtDataInicial->setEditMask(kMascaraData);
  filtro->addWidget(edtDataInicial);
  filtro->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDataFinal"), QStringLiteral("Data Final")));
  edtDataFinal = new TMaskEdit(this, ClientArea, QStringLiteral("edtDataFinal"));
  edtDataFinal->setEditMask(kMascaraData);
  // Leaving the final date searches at once, so an incomplete date brings up the message on exit
  // as well as on the button.
  edtDataFinal->OnExit = [this](TComponent* s) { B_PesquisaClick(s); };
  filtro->addWidget(edtDataFinal);
  layout->addLayout(filtro);
  grdHistorico = new TDBGrid(this, ClientArea, QStringLiteral("grdHistorico"));
  grdHistorico->setDataSource(&DS_MainTable);
  // The log is for reading only; the grid must not put the query into edit.
  grdHistorico->ReadOnly = true;
  grdHistorico->setColumns({{QStringLiteral("DATA_ALTERACAO"), QStringLiteral("Data"), 120},
                            {QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 90},
                            {QStringLiteral("NOME_TABELA"), QStringLiteral("Tabela"), 180},
                            {QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Código Entidade"), 90},
                            {QStringLiteral("NOME_CAMPO"), QStringLiteral("Campo"), 140},
                            {QStringLiteral("VALOR_ANTERIOR"), QStringLiteral("Valor Anterior"), 140},
                            {QStringLiteral("VALOR_ATUAL"), QStringLiteral("Valor Novo"), 140}});
  layout->addWidget(grdHistorico, 1);
  Grid = grdHistorico;

  // Creation: both dates are the server's day, every table.
  const QString hoje = RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
  // Setting the texts does not touch the query, hence the separate parameter values below. With
  // them in place the query can be opened before the first search.
  edtDataInicial->setText(hoje);
  edtDataFinal->setText(hoje);
  // Midnight matches the truncated log date; a later time here would exclude the whole first day.
  MainTable->paramByName(QStringLiteral("DATA_ALTERACAO_INICIAL")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  MainTable->paramByName(QStringLiteral("DATA_ALTERACAO_FINAL")).setValue(QDateTime(RetornaDataServidor().date(), QTime(0, 0)));
  MainTable->paramByName(QStringLiteral("NOME_TABELA")).setValue(kTodas);
}

void TF_Historico_Entidade::FormShow(TComponent* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  // Comes after the inherited show so that the cursor ends up on the first date.
  edtDataInicial->setFocus();
}

void TF_Historico_Entidade::B_PesquisaClick(TComponent*) {
  const QDate inicial = dataDe(edtDataInicial);
  const QDate final_ = dataDe(edtDataFinal);
  // A half-filled mask and an impossible day such as 31/02/2024 both give an invalid date.
  // Returning before the close leaves the previous result on screen.
  if (!inicial.isValid() || !final_.isValid()) {
    MessageDlg(QStringLiteral("Informe uma data inicial e final."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // Equal dates are accepted and mean a single day.
  if (final_ < inicial) {
    MessageDlg(QStringLiteral("A data inicial não pode ser maior que a data final."), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    return;
  }
  // Closed first so that open runs the query again with the new values.
  MainTable->close();
  MainTable->paramByName(QStringLiteral("DATA_ALTERACAO_INICIAL")).setValue(QDateTime(inicial, QTime(0, 0)));
  MainTable->paramByName(QStringLiteral("DATA_ALTERACAO_FINAL")).setValue(QDateTime(final_, QTime(0, 0)));
  MainTable->paramByName(QStringLiteral("NOME_TABELA")).setValue(cbTabela->Text());
  MainTable->open();
  // Runs after the open so that the buttons follow the new result.
  Ativa_Desativa_Botoes();
}

namespace {

// The history as the master editor's "&Histórico" shows it, the editor open on an entity (the demo's
// customer by default).
const ScreenRegistration registro({QStringLiteral("TF_Historico_Entidade"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8501")},
                                   [](const QStringList& k) {
                                     auto* e = zorda::ui::create<TF_Entidade2_Detalhe>(TApplication::current());
                                     F_Entidade2_Detalhe = e;
                                     // Cleanup shared by the normal and the failing path. Pending
                                     // work is rolled back while the editor still exists, and the
                                     // global pointer is cleared before the editor is freed, so it
                                     // is not left pointing at a released form.
                                     auto fim = [e] {
                                       if (DataModule_Library->Database1.inTransaction())
                                         DataModule_Library->Database1.rollback();
                                       // The global may name another editor by now; only this
                                       // one's entry is cleared.
                                       if (F_Entidade2_Detalhe.get() == e)
                                         F_Entidade2_Detalhe = nullptr;
                                       e->Free();
                                     };
                                     try {
                                       e->PreparaDetalhe(screenKeyNumber(k[0]), false);
                                       e->situacao = QStringLiteral("A");
                                       e->B_Historico->Click();
                                     } catch (...) {
                                       // The editor is released before the exception goes on to
                                       // the caller; without this call an error in the preparation
                                       // or the click would leave it and its transaction open.
                                       fim();
                                       throw;
                                     }
                                     fim();
                                   }});

}  // namespace

}  // namespace zorda::entities
