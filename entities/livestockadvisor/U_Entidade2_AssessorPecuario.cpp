/*
 * Builds the livestock advisor's role form, which edits one entity's commission type and
 * commission closing type. A static initialiser registers its factory for the Assessor role. The
 * constructor then wires a cached query, its update statements, the bound controls and two code
 * lookups. Contrato, handed that query and its data source, carries the shared steps of creating,
 * showing, saving and closing, and the event handlers mostly pass control to it with GravaDados as
 * the save callback. The master's detail form supplies the entity name, so it should exist before
 * this form is constructed.
 */
#include "entities/livestockadvisor/U_Entidade2_AssessorPecuario.h"

#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_AssessorPecuario> F_Entidade2_AssessorPecuario;

namespace {

// The left joins keep the role row when either type is null or has no match, leaving its
// description empty. The :entidade parameter goes by the name the constructor passes to Contrato,
// so the two must change together.
const char* const kAssessor =
    "SELECT A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO, A.ID_TIPO_FECHAMENTO_COMISSAO,\n"
    "       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TF.DESCRICAO DESCRICAO_TIPO_FECHAMENTO\n"
    "  FROM ZORDA_PEC.ASSESSOR_PECUARIO A\n"
    "  LEFT JOIN ZORDA_PEC.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = A.ID_TIPO_COMISSAO\n"
    "  LEFT JOIN ZORDA_FIN.TIPO_FECHAMENTO_COMISSAO TF ON TF.ID_TIPO_FECHAMENTO_COMISSAO = A.ID_TIPO_FECHAMENTO_COMISSAO\n"
    " WHERE A.ID_ENTIDADE = :entidade";

// The quoted aliases carry accented letters, so these texts have to be read with fromUtf8;
// QLatin1String would garble them.
const char* const kPesquisaComissao =
    "SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_PEC.TIPO_COMISSAO";
const char* const kPesquisaFechamento =
    "SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM zorda_fin.tipo_fechamento_comissao";
const char* const kDescricaoComissao = "SELECT DESCRICAO FROM ZORDA_PEC.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :SEQUENCIAL";
const char* const kDescricaoFechamento =
    "SELECT DESCRICAO FROM zorda_fin.tipo_fechamento_comissao WHERE ID_TIPO_FECHAMENTO_COMISSAO = :SEQUENCIAL";

// Reads one description by code and gives an empty string when no row matches, so a caller can
// write the result straight into the field. The statement must name its parameter SEQUENCIAL and
// select the description first, as field(0) is what comes back.
QVariant descricao(const char* sql, const QVariant& codigo) {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(QString::fromUtf8(sql));
  q.paramByName(QStringLiteral("SEQUENCIAL")).setValue(codigo);
  q.open();
  return q.isEmpty() ? QVariant(QString()) : q.field(0).value();
}

// Runs during static initialisation for its side effect; the bool exists to give the lambda
// something to initialise. The constructor mentions it so that it counts as used.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Assessor,
                          [](TComponent* owner) -> TForm* {
                            // The factory publishes the new form in the global pointer as well as
                            // returning it; the destructor and FormDestroy take it back out.
                            auto* f = zorda::ui::create<TF_Entidade2_AssessorPecuario>(owner);
                            F_Entidade2_AssessorPecuario = f;
                            return f;
                          });
  return true;
}();

}  // namespace

TF_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_AssessorPecuario")),
      Contrato(*this, Q_AssessorPecuario, DS_Q_AssessorPecurario, PapelEntidade::Assessor, QStringLiteral("entidade")) {
  (void)registrado;
  setCaption(QString::fromUtf8("Entidade Assessor Pecuário"));
  resize(620, 200);
  Q_AssessorPecuario.setConnection(&DataModule_Library->Database1);
  Q_AssessorPecuario.sql().setText(QString::fromUtf8(kAssessor));
  // Edits stay in the cache until applied, and are then written through the three statements
  // below. The query joins description tables, so the statements name the columns of
  // ASSESSOR_PECUARIO alone, and a description set on the form changes the display without
  // reaching the database.
  Q_AssessorPecuario.setCachedUpdates(true);
  Q_AssessorPecuario.setUpdateObject(&UPD_Q_AssessorPecurario);
  UPD_Q_AssessorPecurario.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_PEC.ASSESSOR_PECUARIO (ID_ASSESSOR_PECUARIO, ID_ENTIDADE, ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO)"
      " VALUES (:ID_ASSESSOR_PECUARIO, :ID_ENTIDADE, :ID_TIPO_COMISSAO, :ID_TIPO_FECHAMENTO_COMISSAO)"));
  // The row is found by the key's old value, so the update still hits it if ID_ASSESSOR_PECUARIO
  // itself was changed. The delete does the same.
  UPD_Q_AssessorPecurario.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_PEC.ASSESSOR_PECUARIO SET ID_ASSESSOR_PECUARIO = :ID_ASSESSOR_PECUARIO, ID_ENTIDADE = :ID_ENTIDADE,"
      " ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO = :ID_TIPO_FECHAMENTO_COMISSAO"
      " WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO"));
  UPD_Q_AssessorPecurario.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_PEC.ASSESSOR_PECUARIO WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO"));
  // A new row draws its key from the sequence as soon as it is inserted, not at saving, and is
  // tied to the entity Contrato currently holds.
  Q_AssessorPecuario.afterInsert = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ASSESSOR_PECUARIO"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_ASSESSOR_PECUARIO")));
    ds.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(Contrato.IdEntidade());
  };

  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, zorda::data::DataSource* ds, const char* campo, bool leitura) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    // Display fields refuse the focus as well as typing, so Tab passes from one code edit to the
    // next.
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  lblAssessor = new TLabel(this, ClientArea, QStringLiteral("lblAssessor"), QString::fromUtf8("Assessor Pecuário"));
  // Without the master's detail form the edit gets no data source and is simply left unbound.
  txtEntidade = edit("txtEntidade", F_Entidade2_Detalhe ? &F_Entidade2_Detalhe->dsEntidade : nullptr, "DESCRICAO_ENTIDADE",
                     true);
  g->addWidget(lblAssessor, 0, 0);
  g->addWidget(txtEntidade, 0, 1, 1, 3);
  edtTipoComissao = edit("edtTipoComissao", &DS_Q_AssessorPecurario, "ID_TIPO_COMISSAO", false);
  sbPesquisaComissao = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaComissao"), QStringLiteral("..."));
  txtTipoComissao = edit("txtTipoComissao", &DS_Q_AssessorPecurario, "DESCRICAO_TIPO_COMISSAO", true);
  g->addWidget(new TLabel(this, ClientArea, QString(), QString::fromUtf8("Tipo Comissão")), 1, 0);
  g->addWidget(edtTipoComissao, 1, 1);
  g->addWidget(sbPesquisaComissao, 1, 2);
  g->addWidget(txtTipoComissao, 1, 3);
  edtTipoFechamento = edit("edtTipoFechamento", &DS_Q_AssessorPecurario, "ID_TIPO_FECHAMENTO_COMISSAO", false);
  SpeedButton1 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton1"), QStringLiteral("..."));
  txtTipoFechamento = edit("txtTipoFechamento", &DS_Q_AssessorPecurario, "DESCRICAO_TIPO_FECHAMENTO", true);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Tipo Fechamento")), 2, 0);
  g->addWidget(edtTipoFechamento, 2, 1);
  g->addWidget(SpeedButton1, 2, 2);
  g->addWidget(txtTipoFechamento, 2, 3);
  FirstTabField = edtTipoComissao;

  // One row of the table below: the edit and button of a lookup, its code and description columns,
  // the statement of the search dialog and the one that reads a description by code.
  struct Linha {
    TDBEdit* edit;
    TSpeedButton* botao;
    const char *coluna, *descricao, *pesquisa, *leitura;
  };
  for (const Linha& l : {Linha{edtTipoComissao, sbPesquisaComissao, "ID_TIPO_COMISSAO", "DESCRICAO_TIPO_COMISSAO",
                               kPesquisaComissao, kDescricaoComissao},
                         Linha{edtTipoFechamento, SpeedButton1, "ID_TIPO_FECHAMENTO_COMISSAO", "DESCRICAO_TIPO_FECHAMENTO",
                               kPesquisaFechamento, kDescricaoFechamento}}) {
    // The lambda below keeps a pointer to this element. That holds because campos_ is a std::list,
    // whose elements stay in place as more are added; a vector could move them.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &Q_AssessorPecuario;
    c.CampoCodigo = QLatin1String(l.coluna);
    c.CampoDescricao = QLatin1String(l.descricao);
    c.Edit = l.edit;
    c.Botao = l.botao;
    c.Sql = QString::fromUtf8(l.pesquisa);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa2;
    c.DefaultOperator = 1;
    c.Resultado = &Result;
    const char* leitura = l.leitura;
    TCampoCodigo* self = &c;
    // Refreshes the description after the code changes. With a code of 7, the reading statement
    // runs with SEQUENCIAL = 7 and its text goes into the description column; with a null code no
    // query runs and the description is blanked, so no old text stays beside an empty code.
    c.Saida = [this, self, leitura] {
      SQL = self->Sql;
      const auto& codigo = Q_AssessorPecuario.fieldByName(self->CampoCodigo);
      const QVariant d = codigo.isNull() ? QVariant(QString()) : descricao(leitura, codigo.value());
      TCampoCodigo::Escreve(Q_AssessorPecuario, self->CampoDescricao, d);
    };
    // Called last, when the columns, controls, statement and exit handler are all in place.
    c.Liga();
  }
}

TF_Entidade2_AssessorPecuario::~TF_Entidade2_AssessorPecuario() {
  // Another instance may have taken over the global since, so it is cleared only when it still
  // points here.
  if (F_Entidade2_AssessorPecuario == this)
    F_Entidade2_AssessorPecuario = nullptr;
}

// Finds a lookup by its code column, such as ID_TIPO_COMISSAO, matching case exactly; null for an
// unknown column. The pointer belongs to campos_ and lives as long as the form.
TCampoCodigo* TF_Entidade2_AssessorPecuario::CampoCodigo(const QString& coluna) {
  for (TCampoCodigo& c : campos_)
    if (c.CampoCodigo == coluna)
      return &c;
  return nullptr;
}

void TF_Entidade2_AssessorPecuario::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  Contrato.Cria();
}

void TF_Entidade2_AssessorPecuario::FormShow(TComponent*) {
  TCampoCodigo::Foca(edtTipoComissao);
  // A row already in insert must stay so, or it would lose its new-row state; in other states the
  // query is put in edit before Contrato shows.
  if (Q_AssessorPecuario.state() != DataSetState::Edit && Q_AssessorPecuario.state() != DataSetState::Insert)
    Q_AssessorPecuario.edit();
  Contrato.Mostra();
}

bool TF_Entidade2_AssessorPecuario::GravaDados() {
  // An unsaved new row takes the entity id again, so it is stored under the id Contrato holds at
  // saving time, even if that differs from the one at insertion.
  if (Q_AssessorPecuario.state() == DataSetState::Insert)
    TCampoCodigo::Escreve(Q_AssessorPecuario, QStringLiteral("ID_ENTIDADE"), Contrato.IdEntidade());
  return Contrato.GravaPapel();
}

void TF_Entidade2_AssessorPecuario::FormCloseQuery(TComponent*, bool& CanClose) {
  // Contrato decides through CanClose and is given GravaDados, so saving on close takes the same
  // path as B_GravaClick.
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
}

void TF_Entidade2_AssessorPecuario::FormDestroy(TComponent*) { F_Entidade2_AssessorPecuario = nullptr; }

void TF_Entidade2_AssessorPecuario::B_GravaClick(TComponent*) {
  Contrato.Grava([this] { return GravaDados(); });
}

// Nothing is saved or undone here; the question about saving belongs to FormCloseQuery.
void TF_Entidade2_AssessorPecuario::B_SairClick(TComponent*) { setModalResult(mrCancel); }

// Deliberately empty override: the New button adds no second row from this form.
void TF_Entidade2_AssessorPecuario::B_NovoClick(TComponent*) {}

}  // namespace zorda::entities
