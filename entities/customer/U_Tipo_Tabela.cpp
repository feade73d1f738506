/*
 * Registers and builds a modal list of the price-table types and the dialog that edits one of
 * them. Both work on a single cached query: the list owns the query, its update statements and the
 * data source, and the dialog binds its controls to that same source, so it edits the list's
 * current row. Toolbar, menu and double click all end in Edita, which creates the dialog, hands it
 * the query and frees it. The display texts of the flags come from the SELECT when the list is
 * read and from beforePost after a local edit.
 */
#include "entities/customer/U_Tipo_Tabela.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;

LibraryGlobal<TF_Tipo_Tabela> F_Tipo_Tabela;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }
enum { kNovo, kAltera, kExclui };

// The flags a type is written with, with the display text each shows as.
const std::pair<const char*, const char*> kTextos[] = {{"NECESSITA_APROVACAO", "CONFIRMAR"}, {"NECESSITA_PERMISSAO", "PERMISSAO"},
                                                       {"PERMITIR_ALTERAR_PRECO", "ALTERACAO"}, {"TABELA_CUSTO", "CUSTO"},
                                                       {"TABELA_VENDA", "VENDA"}};

// Builds one column of the SELECT. For TABELA_CUSTO and CUSTO it gives CASE WHEN
// NVL(T.TABELA_CUSTO, 0) = 0 THEN 'Não' ELSE 'Sim' END CUSTO, so a null flag reads "Não" just as 0
// does, and any other value reads "Sim".
QString simNao(const char* coluna, const char* alias) {
  return QStringLiteral("CASE WHEN NVL(T.%1, 0) = 0 THEN 'Não' ELSE 'Sim' END %2").arg(QLatin1String(coluna), QLatin1String(alias));
}

// The form is freed on both ways out: after ShowModal returns, or before an exception from it goes
// on up. F_Tipo_Tabela is set before the form shows, and the form's destructor clears it.
const ScreenRegistration registro({QStringLiteral("TF_Tipo_Tabela"), {}, {}, [](const QStringList&) {
                                     auto* f = zorda::ui::create<TF_Tipo_Tabela>(TApplication::current());
                                     F_Tipo_Tabela = f;
                                     try {
                                       f->ShowModal();
                                     } catch (...) {
                                       f->Free();
                                       throw;
                                     }
                                     f->Free();
                                   }});

}  // namespace

// `fonte` must outlive the dialog, because every control here keeps reading and writing through
// it. Edita passes the list's own DS_Tipo_Tabela, which does.
TF_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(TComponent* owner, zorda::data::DataSource* fonte)
    : TF_DetailGrid2(owner, QStringLiteral("F_Tipo_Tabela_Detalhe")) {
  setCaption(QStringLiteral("Detalhes Tipo Tabela"));
  resize(520, 260);
  auto* g = new QGridLayout(ClientArea);
  DBEdit1 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit1"));
  DBEdit1->setDataSource(fonte);
  DBEdit1->setDataField(QStringLiteral("DESCRICAO"));
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Descrição")), 0, 0);
  g->addWidget(DBEdit1, 0, 1);
  // Makes one check box on grid row `l`, across both columns. ValueChecked and ValueUnchecked tie
  // it to the stored 1 and 0, the same values afterInsert writes, so a new row starts with its
  // boxes in a definite state.
  const auto marca = [&](const char* nome, const char* campo, const char* texto, int l) {
    auto* c = new TDBCheckBox(this, ClientArea, QLatin1String(nome), t(texto));
    c->setDataSource(fonte);
    c->setDataField(QLatin1String(campo));
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    g->addWidget(c, l, 0, 1, 2);
    return c;
  };
  chkNecessitaAprovacao = marca("chkNecessitaAprovacao", "NECESSITA_APROVACAO", "Necessita Aprovação", 1);
  chkPermitirAlterarPreco = marca("chkPermitirAlterarPreco", "PERMITIR_ALTERAR_PRECO",
                                  "Desabilitar Visualização do Preço de Tabela na Digitação do Pedido", 2);
  chkTabelaCusto = marca("chkTabelaCusto", "TABELA_CUSTO", "Tabela Custo", 3);
  chkTabelaVenda = marca("chkTabelaVenda", "TABELA_VENDA", "Tabela Venda", 4);
  chkCampanhaVenda = marca("chkCampanhaVenda", "CAMPANHA_VENDA", "Campanha Venda", 5);
  // Row 6 holds no control; it takes the spare height so that the rows above stay together at the
  // top.
  g->setRowStretch(6, 1);
  FirstTabField = DBEdit1;
}

TF_Tipo_Tabela_Detalhe::~TF_Tipo_Tabela_Detalhe() = default;

void TF_Tipo_Tabela_Detalhe::FormShow(TComponent* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
}

TF_Tipo_Tabela::TF_Tipo_Tabela(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Tipo_Tabela")) {
  (void)registro;
  setCaption(QStringLiteral("Tipos Tabela"));
  resize(760, 420);
  QStringList textos;
  // Each pair of kTextos becomes one more column of the SELECT. A flag added there also needs a
  // matching place in the grid to be seen, while beforePost picks it up by itself.
  for (const auto& [coluna, alias] : kTextos)
    textos << simNao(coluna, alias);
  Q_Tipo_Tabela.setConnection(&DataModule_Library->Database1);
  // The LEFT JOIN keeps types without an approval level in the list. T.* brings the raw flags the
  // check boxes edit, and %1 adds their display texts beside them under other names.
  Q_Tipo_Tabela.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ T.*, A.DESCRICAO DESCRICAO_TIPO_ALCADA, %1"
                                             " FROM ZORDA_VEN.TIPO_TABELA T LEFT JOIN ZORDA_GER.TIPO_ALCADA A"
                                             " ON A.ID_TIPO_ALCADA = T.ID_TIPO_ALCADA ORDER BY T.ID_TIPO_TABELA")
                                  .arg(textos.join(QStringLiteral(", "))));
  // With cached updates a post changes only the rows in memory; the statements of upd_Tipo_Tabela
  // run when the updates are applied. They are needed because the SELECT joins two tables and has
  // computed columns, while only TIPO_TABELA is written.
  Q_Tipo_Tabela.setCachedUpdates(true);
  Q_Tipo_Tabela.setUpdateObject(&upd_Tipo_Tabela);
  // These are the columns written back. The joined description and the display texts are left out
  // because they are not columns of TIPO_TABELA. The loop below splits on a comma and one space,
  // so the separators must stay exactly that, also where the literal is broken in two.
  const QString colunas = QStringLiteral(
      "ID_TIPO_TABELA, DESCRICAO, NECESSITA_APROVACAO, NECESSITA_PERMISSAO, ID_TIPO_ALCADA, PERMITIR_ALTERAR_PRECO, TABELA_CUSTO,"
      " TABELA_VENDA, CAMPANHA_VENDA");
  QStringList valores, sets;
  for (const QString& c : colunas.split(QStringLiteral(", "))) {
    // For DESCRICAO this adds ":DESCRICAO" to the values and "DESCRICAO = :DESCRICAO" to the
    // assignments, so each parameter bears the name of its field.
    valores << u':' + c;
    sets << c + QStringLiteral(" = :") + c;
  }
  upd_Tipo_Tabela.insertSql().setText(
      QStringLiteral("INSERT /*PRG#4358*/ INTO ZORDA_VEN.TIPO_TABELA (%1) VALUES (%2)").arg(colunas, valores.join(QStringLiteral(", "))));
  // The key is among the assigned columns too, so the row is found by its OLD_ value, the one it
  // had before the edit.
  upd_Tipo_Tabela.modifySql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_VEN.TIPO_TABELA SET %1 WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA")
                                          .arg(sets.join(QStringLiteral(", "))));
  upd_Tipo_Tabela.deleteSql().setText(
      QStringLiteral("DELETE /*PRG#4358*/ FROM ZORDA_VEN.TIPO_TABELA WHERE ID_TIPO_TABELA = :OLD_ID_TIPO_TABELA"));
  // The key is drawn from the sequence as soon as the row is inserted, so a new type that is then
  // cancelled leaves a gap in the numbers.
  Q_Tipo_Tabela.afterInsert = [](DataSet& ds) {
    const auto poe = [&](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
    poe("ID_TIPO_TABELA", ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_TIPO_TABELA")));
    poe("NECESSITA_APROVACAO", 0);
    poe("NECESSITA_PERMISSAO", 0);
    poe("PERMITIR_ALTERAR_PRECO", 1);
    poe("TABELA_CUSTO", 0);
    poe("TABELA_VENDA", 1);
    poe("CAMPANHA_VENDA", 0);
  };
  // The database computes the texts only when the query is read. Writing them again here lets the
  // grid show an edited flag at once: TABELA_CUSTO changed from 0 to 1 turns CUSTO from "Não" to
  // "Sim" without a new read.
  Q_Tipo_Tabela.beforePost = [](DataSet& ds) {
    for (const auto& [coluna, alias] : kTextos)
      ds.fieldByName(QLatin1String(alias))
          .setValue(ds.fieldByName(QLatin1String(coluna)).asFloat() != 0 ? QStringLiteral("Sim") : t("Não"));
  };
  MainTable = &Q_Tipo_Tabela;
  auto* layout = new QVBoxLayout(ClientArea);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_Tipo_Tabela);
  DBGrid1->ReadOnly = true;
  TColumn permissao = readOnlyColumn("PERMISSAO", "Necessita Permissão", 110);
  // The column stays in the grid's set but hidden.
  permissao.Visible = false;
  DBGrid1->setColumns({readOnlyColumn("ID_TIPO_TABELA", "Código", 70), readOnlyColumn("DESCRICAO", "Descrição", 240),
                       readOnlyColumn("CONFIRMAR", "Necessita Aprovação", 110), permissao,
                       readOnlyColumn("ALTERACAO", "Permite Alterar Preço", 120), readOnlyColumn("CUSTO", "Tabela Custo", 90),
                       readOnlyColumn("VENDA", "Tabela Venda", 90)});
  DBGrid1->OnDblClick = [this](TComponent*) { Edita(kAltera); };
  DBGrid1->OnTitleClick = [this](TComponent* s, int c) { OnCliqueTitulo(s, c); };
  layout->addWidget(DBGrid1);
  Grid = DBGrid1;
  B_Novo->OnClick = [this](TComponent*) { Edita(kNovo); };
  Novo1->OnClick = [this](TComponent*) { Edita(kNovo); };
}

TF_Tipo_Tabela::~TF_Tipo_Tabela() {
  // The child components go first: the grid points at DS_Tipo_Tabela, a member that is destroyed
  // before the base class destructor would get to them.
  destroyComponents();
  // The global is cleared only when it still names this form, so a newer instance keeps its own
  // entry.
  if (F_Tipo_Tabela == this)
    F_Tipo_Tabela = nullptr;
}

void TF_Tipo_Tabela::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  // Closing first forces a fresh read each time the form is shown, even when the query was already
  // open.
  Q_Tipo_Tabela.close();
  Q_Tipo_Tabela.open();
}

void TF_Tipo_Tabela::B_AlteraClick(TComponent*) { Edita(kAltera); }
void TF_Tipo_Tabela::B_ExcluiClick(TComponent*) { Edita(kExclui); }

void TF_Tipo_Tabela::Edita(int Acao) {
  // Change and delete need a current row; a new one can start from an empty list.
  if (Acao != kNovo && (!Q_Tipo_Tabela.isActive() || Q_Tipo_Tabela.isEmpty()))
    return;
  Detalhe = zorda::ui::create<TF_Tipo_Tabela_Detalhe>(this, &DS_Tipo_Tabela);
  // Frees the dialog when Edita ends, also by an exception. `d` is a reference to the Detalhe
  // member, so resetting it leaves no pointer to the freed dialog in the form.
  struct Libera {
    TF_Tipo_Tabela_Detalhe*& d;
    ~Libera() {
      d->Free();
      d = nullptr;
    }
  } libera{Detalhe};
  zorda::data::Query* q = &Q_Tipo_Tabela;
  // Every action other than kNovo and kAltera ends in the delete branch, so a new action needs a
  // branch of its own before it.
  if (Acao == kNovo)
    Detalhe->NovoRegistro(q);
  else if (Acao == kAltera)
    Detalhe->AlteraRegistro(q);
  else
    Detalhe->ExcluiRegistro(q);
}

}  // namespace zorda::entities
