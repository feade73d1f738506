/*
 * Edits one dependant of an employee in a modal dialog, with one joined query feeding every
 * control through a shared data source. A caller first runs PreparaDetalhe or
 * PreparaDetalheAltera, which open the row and put it in insert or edit mode, and then shows the
 * form. User edits pass through the data-change handler, which keeps the save button and the
 * child-only dates in step with the row. Before each post the typed codes are turned into the ids
 * that the table stores. Saving, from the save or new button or on closing, goes through
 * GravaDependente, which writes the row and then refreshes the list of the owning form.
 */
#include "entities/employee/U_Entidade2_Funcionario_Dependente.h"

#include "entities/employee/FuncionarioComum.h"
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/master/ControlesDados.h"
#include "entities/thirdparty/U_Entidade2_Terceiro.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QPalette>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_Funcionario_Dependente> F_Entidade2_Funcionario_Dependente;

namespace {

// Captions with accents need the UTF-8 conversion; QLatin1String would garble them, so it is kept
// for plain ASCII names such as columns.
QString t(const char* s) { return QString::fromUtf8(s); }

// The columns written to DEPENDENTE. The insert and update statements are both built from this
// list, so a new stored column must be added here as well as shown in an edit. The joined
// descriptions and codes stay out because they belong to other tables.
const char* const kColunas[] = {"ID_DEPENDENTE", "CODIGO_FUNCIONARIO", "ID_NACIONALIDADE", "ID_ESTADO_CIVIL", "NOME", "CPF",
                                "DATA_NASCIMENTO", "LOCAL_NASCIMENTO", "UF", "GRAU_PARENTESCO", "SEXO", "CARTORIO",
                                "NUMERO_REGISTRO", "NUMERO_LIVRO", "NUMERO_FOLHA", "DATA_ENTREGA_CERTIDAO",
                                "DEPENDE_SALARIO_FAMILIA", "DEPENDE_IMPOSTO_RENDA", "DEPENDE_PLANO_SAUDE",
                                "DATA_FREQUENCIA_ESCOLAR", "DATA_ULTIMA_VACINACAO"};

using funcionario::pinta;

}  // namespace

TF_Entidade2_Funcionario_Dependente::TF_Entidade2_Funcionario_Dependente(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Funcionario_Dependente")) {
  setCaption(QStringLiteral("Detalhes do Dependente"));
  resize(620, 420);
  qryDependente.setConnection(&DataModule_Library->Database1);
  // The joins are equalities, as the dependants list's: a dependant needs its nationality, civil state and state.
  qryDependente.sql().setText(QStringLiteral(
      "SELECT /*PRG #7576*/ D.*, E.NOME NOME_ESTADO, N.CODIGO_NACIONALIDADE, N.DESCRICAO DESCRICAO_NACIONALIDADE,"
      " C.CODIGO_ESTADO_CIVIL, C.DESCRICAO DESCRICAO_ESTADO_CIVIL"
      " FROM ZORDA_RH.DEPENDENTE D, ZORDA_MAT.ESTADO E, ZORDA_RH.NACIONALIDADE N, ZORDA_RH.ESTADO_CIVIL C"
      " WHERE N.ID_NACIONALIDADE = D.ID_NACIONALIDADE AND C.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL AND E.UF = D.UF"
      " AND D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND D.ID_DEPENDENTE = :ID_DEPENDENTE"));
  // With cached updates a post stays in memory, and the statements of updDependente write it when
  // the updates are applied.
  qryDependente.setCachedUpdates(true);
  qryDependente.setUpdateObject(&updDependente);
  {
    // Builds the three statements from kColunas. For NOME the pieces are "NOME", ":NOME" and "NOME
    // = :NOME"; the key gets no SET piece, so an update never changes it.
    QStringList cols, params, sets;
    for (const char* c : kColunas) {
      cols << QLatin1String(c);
      params << u':' + QLatin1String(c);
      if (QByteArray(c) != "ID_DEPENDENTE")
        sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    updDependente.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_RH.DEPENDENTE (%1) VALUES (%2)")
                                          .arg(cols.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
    // The OLD_ parameter carries the key as it was loaded, which finds the row whatever the edited
    // values are.
    updDependente.modifySql().setText(QStringLiteral("UPDATE ZORDA_RH.DEPENDENTE SET %1 WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE")
                                          .arg(sets.join(QStringLiteral(", "))));
    updDependente.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_RH.DEPENDENTE WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE"));
  }
  // Defaults of a new row. funcionario_ must already hold the employee, so abre has to run before
  // any insert. The id is drawn from the sequence at once, not on saving, so an abandoned insert
  // leaves a gap in the numbers.
  qryDependente.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(funcionario_);
    ds.fieldByName(QStringLiteral("ID_DEPENDENTE")).setValue(ProximoSequencial(QStringLiteral("zorda_rh.sq_dependente")));
    ds.fieldByName(QStringLiteral("GRAU_PARENTESCO")).setValue(1);
    for (const char* c : {"DEPENDE_SALARIO_FAMILIA", "DEPENDE_IMPOSTO_RENDA", "DEPENDE_PLANO_SAUDE"})
      ds.fieldByName(QLatin1String(c)).setValue(0);
    ds.fieldByName(QStringLiteral("SEXO")).setValue(QStringLiteral("F"));
    RegraParentesco();
  };
  // The user edits codes while the table keeps ids, so each id is looked up from its code here. A
  // null code gives a null id. UF needs no lookup, since the typed value is itself the stored
  // column.
  qryDependente.beforePost = [](DataSet& ds) {
    const auto id = [&ds](const char* destino, const char* tabela, const char* chave, const char* codigo) {
      const auto& c = ds.fieldByName(QLatin1String(codigo));
      ds.fieldByName(QLatin1String(destino))
          .setValue(c.isNull() ? QVariant()
                               : RetornaValor(QLatin1String(tabela), QLatin1String(destino), QLatin1String(chave), QString(),
                                              c.value()));
    };
    id("ID_NACIONALIDADE", "ZORDA_RH.nacionalidade", "codigo_nacionalidade", "CODIGO_NACIONALIDADE");
    id("ID_ESTADO_CIVIL", "ZORDA_RH.estado_civil", "codigo_estado_civil", "CODIGO_ESTADO_CIVIL");
  };
  // The handler already on the data source is kept and called first, so this one adds to it
  // instead of replacing it.
  auto anterior = dsDependente.onDataChange;
  dsDependente.onDataChange = [this, anterior](zorda::data::DataSource& ds, zorda::data::Field* f) {
    if (anterior)
      anterior(ds, f);
    B_Grava->setEnabled(editando());
    // A click on "Grau Parentesco" changes the column.
    if (f && f->fieldName() == QLatin1String("GRAU_PARENTESCO"))
      RegraParentesco();
  };

  auto* g = new QGridLayout(ClientArea);
  int l = 0;
  // Both helpers capture by reference: linha places a caption and up to three widgets on grid row
  // l and then advances l, so the order of the calls is the order on screen.
  const auto edit = [&](const char* nome, const char* campo, bool leitura = false) {
    return editDados(this, ClientArea, nome, &dsDependente, campo, leitura);
  };
  const auto linha = [&](const char* rotulo, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    g->addWidget(new TLabel(this, ClientArea, QString(), t(rotulo)), l, 0);
    g->addWidget(a, l, 1);
    if (b)
      g->addWidget(b, l, 2);
    if (c)
      g->addWidget(c, l, 3);
    ++l;
  };
  linha("Código", edit("dbeCodigo", "ID_DEPENDENTE", true));
  dbeNome = edit("dbeNome", "NOME");
  dbeNome->CharCase = TEditCharCase::ecUpperCase;
  linha("Nome", dbeNome);
  dbeCpf = edit("dbeCpf", "CPF");
  linha("CPF", dbeCpf);
  linha("Nascimento", edit("dbeNascimento", "DATA_NASCIMENTO"));
  linha("Local Nascimento", edit("dbeLocalNascimento", "LOCAL_NASCIMENTO"));
  // One row per code field with a lookup. Edit points to the form's member, so the loop below can
  // store the edit it creates there.
  struct Consulta {
    TDBEdit** Edit;
    const char* Nome;
    const char* Codigo;
    const char* Descricao;
    const char* Sql;
    const char* Tabela;
    const char* Coluna;
    const char* Chave;
    const char* Rotulo;
  };
  const Consulta consultas[] = {
      {&dbeNacionalidade, "dbeNacionalidade", "CODIGO_NACIONALIDADE", "DESCRICAO_NACIONALIDADE",
       "SELECT DESCRICAO \"Descrição\", CODIGO_NACIONALIDADE \"Código\" FROM ZORDA_RH.nacionalidade",
       "ZORDA_RH.nacionalidade", "Descricao", "codigo_nacionalidade", "Nacionalidade"},
      {&dbeEstadoCivil, "dbeEstadoCivil", "CODIGO_ESTADO_CIVIL", "DESCRICAO_ESTADO_CIVIL",
       "SELECT DESCRICAO \"Descrição\", CODIGO_ESTADO_CIVIL \"Código\" FROM ZORDA_RH.estado_civil", "ZORDA_RH.estado_civil",
       "Descricao", "codigo_estado_civil", "Estado Civil"},
      {&dbeUf, "dbeUf", "UF", "NOME_ESTADO", "SELECT UF \"UF\", NOME \"Nome\" FROM ZORDA_MAT.estado", "ZORDA_MAT.estado", "nome",
       "uf", "UF"},
  };
  for (const Consulta& c : consultas) {
    *c.Edit = edit(c.Nome, c.Codigo);
    auto* b = new TSpeedButton(this, ClientArea, QLatin1String(c.Nome) + QStringLiteral("Botao"), QStringLiteral("..."));
    linha(c.Rotulo, *c.Edit, b, edit((QByteArray(c.Nome) + "Descricao").constData(), c.Descricao, true));
    // The descriptor is kept in the member campos_, so it outlives this constructor. Its fields
    // are filled before Liga is called.
    TCampoCodigo& cc = campos_.emplace_back();
    cc.DataSet = &qryDependente;
    cc.CampoCodigo = QLatin1String(c.Codigo);
    cc.CampoDescricao = QLatin1String(c.Descricao);
    cc.Edit = *c.Edit;
    cc.Botao = b;
    cc.Sql = QString::fromUtf8(c.Sql);
    // Positions, counted from 1, of the code and the description in the lookup's SELECT. The UF
    // query lists the code first (1 and 2), the other two list the description first (2 and 1);
    // changing a SELECT's column order means changing these as well.
    cc.ResultField = QByteArray(c.Codigo) == "UF" ? 1 : 2;
    cc.DefaultField = QByteArray(c.Codigo) == "UF" ? 2 : 1;
    cc.Tabela = QLatin1String(c.Tabela);
    cc.ColunaDescricao = QLatin1String(c.Coluna);
    cc.ColunaChave = QLatin1String(c.Chave);
    cc.Liga();
  }
  rgGrauParentesco = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgGrauParentesco"), QStringLiteral("Grau Parentesco"));
  rgGrauParentesco->setItems({QStringLiteral("Filho(a)"), QStringLiteral("Pais"), t("Irmã(o)"), QStringLiteral("Conjuge"),
                              t("Avós"), QStringLiteral("Neto(a)"), QStringLiteral("Sobrinho(a)"), QStringLiteral("Sogro(a)"),
                              QStringLiteral("Outros")});
  // Values pair with the items by position: "Conjuge" is fourth and stores 4. RegraParentesco
  // depends on "Filho(a)" being 1, so reordering one list alone would change the meaning of stored
  // rows.
  rgGrauParentesco->Values = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                              QStringLiteral("9")};
  rgGrauParentesco->setDataSource(&dsDependente);
  rgGrauParentesco->setDataField(QStringLiteral("GRAU_PARENTESCO"));
  g->addWidget(rgGrauParentesco, l++, 0, 1, 4);
  rgSexo = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgSexo"), QStringLiteral("Sexo"));
  rgSexo->setItems({QStringLiteral("Feminino"), QStringLiteral("Masculino")});
  rgSexo->Values = {QStringLiteral("F"), QStringLiteral("M")};
  rgSexo->setDataSource(&dsDependente);
  rgSexo->setDataField(QStringLiteral("SEXO"));
  g->addWidget(rgSexo, l++, 0, 1, 4);
  // The birth certificate, each column under its own caption.
  linha("Cartório", edit("dbeCartorio", "CARTORIO"));
  linha("Número Registro", edit("dbeNumeroRegistro", "NUMERO_REGISTRO"));
  linha("Número Livro", edit("dbeNumeroLivro", "NUMERO_LIVRO"));
  linha("Número Folha", edit("dbeNumeroFolha", "NUMERO_FOLHA"));
  linha("Entrega Certidão", edit("dbeEntregaCertidao", "DATA_ENTREGA_CERTIDAO"));
  int c = 0;
  // The three check boxes share one grid row, in columns 0 to 2; l moves on only after the loop.
  for (const auto& [col, titulo] : std::initializer_list<std::pair<const char*, const char*>>{
           {"DEPENDE_SALARIO_FAMILIA", "Depende Salário Família"},
           {"DEPENDE_IMPOSTO_RENDA", "Depende Imposto Renda"},
           {"DEPENDE_PLANO_SAUDE", "Depende Plano Saúde"}})
    g->addWidget(caixaDados(this, ClientArea, (QByteArray("cb") + col).constData(), &dsDependente, col, t(titulo)), l, c++);
  ++l;
  dbeFrequenciaEscolar = edit("dbeFrequenciaEscolar", "DATA_FREQUENCIA_ESCOLAR");
  dbeUltimaVacinacao = edit("dbeUltimaVacinacao", "DATA_ULTIMA_VACINACAO");
  linha("Atestado Frequência Escolar em", dbeFrequenciaEscolar);
  linha("Última Vacinação", dbeUltimaVacinacao);
  // Every text typed into the editor is kept in upper case.
  for (TDBEdit* e : findChildren<TDBEdit*>()) e->CharCase = TEditCharCase::ecUpperCase;
  // Typing starts at the name because the code edit above it is read-only and filled by the
  // sequence.
  FirstTabField = dbeNome;
}

TF_Entidade2_Funcionario_Dependente::~TF_Entidade2_Funcionario_Dependente() {
  // The global is cleared only if it still points to this instance, so destroying one form does
  // not drop the reference to another.
  if (F_Entidade2_Funcionario_Dependente == this)
    F_Entidade2_Funcionario_Dependente = nullptr;
}

bool TF_Entidade2_Funcionario_Dependente::editando() const { return funcionario::EditandoDetalhe(qryDependente); }

void TF_Entidade2_Funcionario_Dependente::abre(double CFunc, double CDependente) {
  // Kept for afterInsert and for B_NovoClick, which starts another dependant of the same employee.
  funcionario_ = CFunc;
  qryDependente.close();
  qryDependente.paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(CFunc);
  qryDependente.paramByName(QStringLiteral("ID_DEPENDENTE")).setValue(CDependente);
  qryDependente.open();
  // The mask comes from the configuration and is set after each open, on the field of the dataset
  // just opened.
  qryDependente.fieldByName(QStringLiteral("CPF")).setEditMask(RetornaConfig(QStringLiteral("mascara_cpf")).toString());
}

// Opens first and inserts second, since the insert takes its employee from abre. For a new row
// CSeq only has to match no dependant; B_NovoClick passes -1. Without Insere the row is opened for
// viewing only.
void TF_Entidade2_Funcionario_Dependente::PreparaDetalhe(double CFunc, double CSeq, bool Insere) {
  abre(CFunc, CSeq);
  if (Insere)
    qryDependente.insert();
}

// An id that finds no row leaves the form out of edit mode. That includes a dependant dropped by
// the joins, for instance one with a null UF. The last parameter is ignored.
void TF_Entidade2_Funcionario_Dependente::PreparaDetalheAltera(double CFunc, double CDependente, bool Edita, double) {
  abre(CFunc, CDependente);
  if (Edita && !qryDependente.isEmpty())
    qryDependente.edit();
}

// School attendance and vaccination dates apply only to parentage 1. With 4, or with null, both
// edits are disabled and greyed.
void TF_Entidade2_Funcionario_Dependente::RegraParentesco() {
  const auto& grau = qryDependente.fieldByName(QStringLiteral("GRAU_PARENTESCO"));
  const bool filho = !grau.isNull() && grau.asInteger() == 1;
  for (TDBEdit* e : {dbeFrequenciaEscolar, dbeUltimaVacinacao}) {
    e->setEnabled(filho);
    pinta(e, filho ? QPalette::Base : QPalette::Button);
  }
  // The dates are cleared only while editing, so viewing a row never alters it. Going from 1 to 2
  // and back to 1 does not bring them back. Clearing them cannot re-enter this method, because the
  // change handler reacts to GRAU_PARENTESCO alone.
  if (!filho && editando()) {
    qryDependente.fieldByName(QStringLiteral("DATA_FREQUENCIA_ESCOLAR")).clear();
    qryDependente.fieldByName(QStringLiteral("DATA_ULTIMA_VACINACAO")).clear();
  }
}

void TF_Entidade2_Funcionario_Dependente::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  // The change handler applies the rule only when the parentage column itself changes, so a row
  // that was merely opened gets its enabled state here.
  RegraParentesco();
  B_Grava->setEnabled(editando());
}

bool TF_Entidade2_Funcionario_Dependente::GravaDependente() {
  // Read before the row is applied, so the list can be repositioned on it whatever state the
  // dataset is left in.
  const double id = qryDependente.fieldByName(QStringLiteral("ID_DEPENDENTE")).asFloat();
  funcionario::AplicaDetalhe(qryDependente);
  // Entidade tells which form owns the dependant: "Funcionario" refreshes the employee's list, any
  // other value the third party's. If that form does not exist, the row is still saved and no list
  // is refreshed.
  if (Entidade == QLatin1String("Funcionario")) {
    if (F_Entidade2_Funcionario)
      F_Entidade2_Funcionario->AtualizaGridDependente(id);
  } else if (F_Entidade2_Terceiro) {
    F_Entidade2_Terceiro->AtualizaGridDependente(id);
  }
  return true;
}

void TF_Entidade2_Funcionario_Dependente::B_GravaClick(TComponent*) {
  // GravaDependente has no false result, so a failure can only come out as an exception; the modal
  // result is then not set and the dialog stays open.
  if (GravaDependente())
    setModalResult(mrOk);
}

void TF_Entidade2_Funcionario_Dependente::B_NovoClick(TComponent*) {
  // A pending row is saved before the new one begins; if that save throws, the new row is not
  // started and the typed data remains.
  if (editando())
    GravaDependente();
  PreparaDetalhe(funcionario_, -1, true);
}

// Saves nothing itself; a row still being edited is left to FormCloseQuery.
void TF_Entidade2_Funcionario_Dependente::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TF_Entidade2_Funcionario_Dependente::FormCloseQuery(TComponent*, bool& CanClose) {
  // Passing GravaDependente as the save step means that a save made on closing refreshes the
  // owner's list too.
  funcionario::PerguntaGravaDetalhe(qryDependente, CanClose, [this] { return GravaDependente(); });
}

void TF_Entidade2_Funcionario_Dependente::FormDestroy(TComponent*) {
  qryDependente.close();
  F_Entidade2_Funcionario_Dependente = nullptr;
}

}  // namespace zorda::entities
