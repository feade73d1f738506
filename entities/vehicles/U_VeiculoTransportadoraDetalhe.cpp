/*
 * Builds and runs the editor window for one third-party vehicle, a set of tabs whose edits are
 * bound straight to the list form's MainTable, so what is typed here lands in that table's current
 * row. Code fields are checked on leaving the edit, and each check writes the matching description
 * back into the same row. Photos, linked vehicles and the two histories sit in queries owned by
 * this window and opened for the vehicle code MainTable holds at that moment. Photo and link
 * changes go to the database at once, separately from the vehicle's own save, so a new vehicle has
 * to be saved before its first photo or link. Showing the form reloads the choice lists and the
 * vehicle's data, while the composition history waits until its tab or its period is used.
 */
#include "entities/vehicles/U_VeiculoTransportadoraDetalhe.h"

#include "entities/master/U_Entidade_Rotinas.h"
#include "entities/vehicles/U_VeiculoTransportadora.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/dataerror.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::data::Query;

LibraryGlobal<TF_VeiculoTransportadoraDetalhe> F_VeiculoTransportadoraDetalhe;

namespace {

// Decodes a literal as UTF-8, which the accented Portuguese captions and messages need.
QString texto(const char* s) { return QString::fromUtf8(s); }

// The choice list statements share the column names CODIGO_TIPO and DESCRICAO because the combo
// builder in the constructor sets those two as key and list field for each of them.
const char* const kTipoRodado = "SELECT CODIGO_TIPO, DESCRICAO FROM ZORDA_FIS.V_CTE_TIPO_RODADO ORDER BY CODIGO_TIPO";
const char* const kTipoCarroceria = "SELECT CODIGO_TIPO, DESCRICAO FROM ZORDA_FIS.V_CTE_TIPO_CARROCERIA ORDER BY CODIGO_TIPO";
// The code is turned into a number so that the sort is numeric, with 2 before 10, where text would
// put 10 first. A code that is not numeric would make the whole statement fail.
const char* const kTipoFabricante =
    "SELECT TO_NUMBER(TF.CODIGO_TIPO) AS CODIGO_TIPO, TF.DESCRICAO FROM ZORDA_FRO.V_TIPO_FABRICANTE TF ORDER BY 1";
// A fixed list with no table behind it: the codes 1 to 3 are what ID_TIPO_COMUNICACAO stores, so
// renumbering them would change the meaning of saved vehicles.
const char* const kTipoComunicacao =
    "SELECT 1 CODIGO_TIPO, 'Celular' DESCRICAO FROM DUAL UNION ALL SELECT 2, 'Satelital' FROM DUAL"
    " UNION ALL SELECT 3, 'Híbrido' FROM DUAL";

// The inner join drops a link whose vehicle no longer exists. The last two columns are for display
// only and come from the linked vehicle, so the insert and update statements in the constructor
// leave them out, and btnIncluiEquipamentoClick fills them by hand on a new row.
const char* const kEquipamento =
    "SELECT EV.*,\n"
    "       SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) DESC_EQUIPAMENTO_VINCULADO,\n"
    "       E.NUMERO_PLACA PLACA_EQUIPAMENTO_VINCULADO\n"
    "  FROM ZORDA_FRO.EQUIPAMENTO_VINCULADO EV, ZORDA_FRO.EQUIPAMENTO E\n"
    " WHERE EV.CODIGO_EQUIPAMENTO_VINCULADO = E.CODIGO_EQUIPAMENTO\n"
    "   AND EV.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO\n"
    " ORDER BY EV.ID_EQUIPAMENTO_VINCULADO";

// Vehicles in no composition at all, not the current one, not a fixed asset.
const char* const kPesquisaVinculo =
    "SELECT E.CODIGO_EQUIPAMENTO \"Código\",\n"
    "       SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\",\n"
    "       E.NUMERO_PLACA \"Placa\"\n"
    "  FROM ZORDA_FRO.EQUIPAMENTO E\n"
    " WHERE E.ID_BEM IS NULL\n"
    "   AND E.CODIGO_EQUIPAMENTO <> %1\n"
    "   AND NOT EXISTS (SELECT 1 FROM ZORDA_FRO.EQUIPAMENTO_VINCULADO V\n"
    "                    WHERE V.CODIGO_EQUIPAMENTO = E.CODIGO_EQUIPAMENTO\n"
    "                       OR V.CODIGO_EQUIPAMENTO_VINCULADO = E.CODIGO_EQUIPAMENTO)\n"
    " ORDER BY E.CODIGO_EQUIPAMENTO";

// Parameter CODIGO_EQUIPAMENTO is set by reabreFotos before each open, and the sort by key shows
// the photos in the order their keys were drawn.
const char* const kFoto =
    "SELECT ID_EQUIPAMENTO_FOTO, FOTO, DESCRICAO, CODIGO_EQUIPAMENTO\n"
    "  FROM ZORDA_FRO.EQUIPAMENTO_FOTO\n"
    " WHERE CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO\n"
    " ORDER BY ID_EQUIPAMENTO_FOTO";

const char* const kHistoricoConjunto =
    "SELECT EH.ID_EQUIPAMENTO_HISTORICO, EH.CODIGO_EQUIPAMENTO, EH.CODIGO_EQUIPAMENTO_CONJUNTO, EH.DATA, EH.USUARIO,\n"
    "       F.CODIGO_FUNCIONARIO CODIGO_MOTORISTA, EH.ID_CATEGORIA_META, EH.ORIGEM,\n"
    "       SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(EH.CODIGO_EQUIPAMENTO_CONJUNTO), 1, 100) DESCRICAO_EQUIPAMENTO,\n"
    "       F.NOME NOME_MOTORISTA, CM.DESCRICAO DESCRICAO_META, EH.OBSERVACAO,\n"
    "       DECODE(EH.OPERACAO, 'I', 'Inserido', 'E', 'Excluído', 'Alterado') OPERACAO\n"
    "  FROM ZORDA_FRO.EQUIPAMENTO_HISTORICO EH\n"
    "  LEFT JOIN ZORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = EH.CODIGO_EQUIPAMENTO_CONJUNTO\n"
    "  LEFT JOIN ZORDA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = EH.ID_ENTIDADE_MOTORISTA\n"
    "  LEFT JOIN ZORDA_FIS.CATEGORIA_META CM ON CM.ID_CATEGORIA_META = EH.ID_CATEGORIA_META\n"
    " WHERE EH.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO\n"
    "   AND EH.DATA BETWEEN :DATA_INICIAL AND CAST(:DATA_FINAL AS DATE) + 0.99999\n"
    " ORDER BY EH.DATA DESC, EH.ID_EQUIPAMENTO_HISTORICO DESC";

// Only D reads as Desbloqueado; any other SITUACAO, null included, reads as Bloqueado. The newest
// entry comes first because the key sorts downwards.
const char* const kHistoricoBloqueio =
    "SELECT ID_HISTORICO_BLOQUEIO_TRANSP, CODIGO_EQUIPAMENTO, ID_ENTIDADE, DATA_HISTORICO_BLOQUEIO, DATA_CRIACAO,\n"
    "       USUARIO_CRIACAO, SITUACAO, MOTIVO, DECODE(SITUACAO, 'D', 'Desbloqueado', 'Bloqueado') DESCRICAO_SITUACAO\n"
    "  FROM ZORDA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE\n"
    " WHERE CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO\n"
    " ORDER BY ID_HISTORICO_BLOQUEIO_TRANSP DESC";

// The two type columns may be null, and edtDenominacaoExit treats null as leaving that type to the
// user.
const char* const kDenominacao =
    "SELECT CODIGO_DENOMINACAO,  \n"
    "       DESCRICAO, \n"
    "       TIPO_RODADO, \n"
    "       TIPO_CARROCERIA \n"
    "  FROM ZORDA_FRO.DENOMINACAO \n"
    " WHERE CODIGO_DENOMINACAO = :CODIGO_DENOMINACAO ";

// The active employees who hold the third-party role (code 10).
const char* const kMotoristas =
    "SELECT F.CODIGO_FUNCIONARIO \"Código\", E.NOME \"Nome\"\n"
    "  FROM ZORDA_VEN.V_ENTIDADE E, ZORDA_RH.V_FUNCIONARIO_ATIVO F, ZORDA_VEN.RELACIONAMENTO_ENTIDADE R,\n"
    "       ZORDA_VEN.TIPO_ENTIDADE T\n"
    " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND R.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND R.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE\n"
    "   AND T.CODIGO_TIPO_ENTIDADE = 10";
// Uses the same joins and role filter as the search list above, so a code picked there is also
// accepted when typed. Keep both in step: a condition added to one alone would offer drivers the
// check refuses. The mixed-case alias "Nome" is the field name edtMotoristaExit reads.
const char* const kMotorista =
    "SELECT E.NOME \"Nome\", E.ID_ENTIDADE\n"
    "  FROM ZORDA_VEN.V_ENTIDADE E, ZORDA_RH.V_FUNCIONARIO_ATIVO F, ZORDA_VEN.RELACIONAMENTO_ENTIDADE R,\n"
    "       ZORDA_VEN.TIPO_ENTIDADE T\n"
    " WHERE F.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND R.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "   AND R.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE\n"
    "   AND T.CODIGO_TIPO_ENTIDADE = 10\n"
    "   AND F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO";
// USERNAME is raised to upper case here, so the caller has to pass USUARIO in upper case too or no
// row will match.
const char* const kPermissaoTerceiro =
    "SELECT ISE.PERMISSAO_CADASTRO\n"
    "  FROM ZORDA_VEN.TIPO_ENTIDADE TE, ZORDA_VEN.ITEM_SETUP_ENTIDADE ISE\n"
    " WHERE TE.ID_TIPO_ENTIDADE = ISE.ID_TIPO_ENTIDADE\n"
    "   AND TE.CODIGO_TIPO_ENTIDADE = 10\n"
    "   AND ISE.ID_SETUP_ENTIDADE IN (SELECT SE.ID_SETUP_ENTIDADE FROM ZORDA_VEN.SETUP_ENTIDADE SE\n"
    "                                  WHERE UPPER(SE.USERNAME) = :USUARIO)";

const char* const kCategorias =
    "SELECT ID_CATEGORIA_META \"Código\", DESCRICAO \"Descrição\", TO_CHAR(VALOR_META, 'fm999G999G999D00') \"Valor Meta\"\n"
    "  FROM ZORDA_FIS.CATEGORIA_META\n"
    " ORDER BY ID_CATEGORIA_META";
const char* const kCategoria =
    "SELECT DESCRICAO \n"
    "  FROM ZORDA_FIS.CATEGORIA_META \n"
    " WHERE ID_CATEGORIA_META = :ID_CATEGORIA_META ";

const char* const kFiltroFoto = "JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg;|TeeChart (JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmap (*.bmp)|*.bmp";

// The code lookups of the editor: code column, edit, lookup statement, table, description read,
// description column, message when not found.
struct Pesquisa {
  // Serves twice: as the code field of MainTable and as the key column of the lookup table, so
  // both must bear the same name.
  const char* coluna;
  const char* sql;
  const char* tabela;
  // Column of the lookup table that holds the text, for example NOME in ZORDA_MAT.MATERIAL.
  const char* colunaDescricao;
  // Field of MainTable that receives that text, for example NOME_MATERIAL.
  const char* campoDescricao;
  const char* mensagem;
};
// The order matters: the constructor pairs entry i with entry i of its arrays of edits and
// buttons. Entry 2, CODIGO_DENOMINACAO, belongs with edtDenominacao, for instance. A row added,
// removed or moved here needs the same change in both arrays, otherwise an edit is checked against
// another table or the loop reads past their end.
const Pesquisa kPesquisas[] = {
    {"CODIGO_OBJETO_CUSTO",
     "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_GER.OBJETO_CUSTO ORDER BY CODIGO_OBJETO_CUSTO",
     "ZORDA_GER.OBJETO_CUSTO", "DESCRICAO", "DESCRICAO_OBJETO_CUSTO", "Objeto de Custo inválido ou não cadastrado."},
    {"CODIGO_GRUPO", "SELECT CODIGO_GRUPO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FRO.GRUPO ORDER BY CODIGO_GRUPO",
     "ZORDA_FRO.GRUPO", "DESCRICAO", "DESCRICAO_GRUPO", "Grupo inválido ou não cadastrado."},
    {"CODIGO_DENOMINACAO",
     "SELECT CODIGO_DENOMINACAO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FRO.DENOMINACAO ORDER BY CODIGO_DENOMINACAO",
     "ZORDA_FRO.DENOMINACAO", "DESCRICAO", "DESCRICAO_DENOMINACAO", "Denominação inválida ou não cadastrada."},
    {"CODIGO_MARCA", "SELECT CODIGO_MARCA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FRO.MARCA ORDER BY CODIGO_MARCA",
     "ZORDA_FRO.MARCA", "DESCRICAO", "DESCRICAO_MARCA", "Marca inválida ou não cadastrada."},
    {"CODIGO_MODELO", "SELECT CODIGO_MODELO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FRO.MODELO ORDER BY CODIGO_MODELO",
     "ZORDA_FRO.MODELO", "DESCRICAO", "DESCRICAO_MODELO", "Modelo inválido ou não cadastrado."},
    {"CODIGO_TIPO", "SELECT CODIGO_TIPO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FRO.TIPO_FROTA ORDER BY CODIGO_TIPO",
     "ZORDA_FRO.TIPO_FROTA", "DESCRICAO", "DESCRICAO_TIPO", "Tipo inválido ou não cadastrado."},
    {"CODIGO_COR", "SELECT CODIGO_COR \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FRO.COR ORDER BY CODIGO_COR",
     "ZORDA_FRO.COR", "DESCRICAO", "DESCRICAO_COR", "Cor inválida ou não cadastrada."},
    {"CODIGO_PROPRIETARIO",
     "SELECT P.CODIGO_PROPRIETARIO \"Código\", P.DESCRICAO \"Descrição\" FROM ZORDA_FRO.PROPRIETARIO P, ZORDA_VEN.V_ENTIDADE E"
     " WHERE P.CNPJ_CPF = E.CPF_CNPJ ORDER BY P.CODIGO_PROPRIETARIO",
     "ZORDA_FRO.PROPRIETARIO", "DESCRICAO", "DESCRICAO_PROPRIETARIO", "Proprietário inválido ou não cadastrado."},
    {"CODIGO_MATERIAL",
     "SELECT CODIGO_MATERIAL \"Código\", NOME \"Descrição\" FROM ZORDA_MAT.MATERIAL WHERE TIPO_PRODUTO = 'C' ORDER BY NOME",
     "ZORDA_MAT.MATERIAL", "NOME", "NOME_MATERIAL", "Tipo Combustível inválido ou não cadastrado."},
};

// A code of 0 counts as not filled in, as do null and blanks, so " 0 " is empty. The test is on
// the text, so "00" is a filled value.
bool vazioOuZero(const Field& f) {
  const QString t = f.asString().trimmed();
  return f.isNull() || t.isEmpty() || t == QLatin1String("0");
}

// Shows the message, puts the focus back on the given edit and then leaves through the silent
// abort, so the caller gets no control back. Whatever has to be undone in the row must therefore
// be done before the call.
[[noreturn]] void recusa(const QString& mensagem, QWidget* foco, TMsgDlgType tipo = TMsgDlgType::mtWarning) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  TCampoCodigo::Foca(foco);
  zorda::data::abortSilently();
}

TColumn coluna(const char* campo, const char* titulo, int largura) { return readOnlyColumn(campo, titulo, largura); }

// Runs f when the scope ends, however it ends; an error of f is dropped, so that the scope's own goes on.
template <typename F>
struct AoFim {
  F f;
  // The catch is needed because a destructor that lets an exception out ends the program, and this
  // one may run while another exception is already on its way.
  ~AoFim() {
    try {
      f();
    } catch (...) {
    }
  }
};
// Lets AoFim be written with a bare lambda, whose type cannot be named: the compiler takes F from
// the initializer.
template <typename F>
AoFim(F) -> AoFim<F>;

}  // namespace

// Applies the cached changes of one query straight away and keeps cache and database in step. It
// opens a transaction only when none is running; inside someone else's transaction the commit or
// rollback is left to the one who started it. On failure the cached change is dropped and the
// error goes on to the caller, so the same bad row is not sent again with the next change.
void GravaImediatamente(Query& q) {
  zorda::data::Connection* db = q.connection();
  // Remembered before starting, because afterwards inTransaction is true in both cases and no
  // longer tells whose transaction it is.
  const bool propria = !db->inTransaction();
  if (propria)
    db->startTransaction();
  try {
    q.applyUpdates();
    if (propria)
      db->commit();
  } catch (...) {
    // A failed commit may already have ended the transaction, so it is rolled back only when still
    // open.
    if (propria && db->inTransaction())
      db->rollback();
    q.cancelUpdates();
    throw;
  }
  // Reached only after everything was applied, and committed if the transaction was begun here; it
  // marks the cached changes as done.
  q.commitUpdates();
}

// Creates the controls in code, tab by tab, then the lookup binders and handlers. The binders copy
// the control pointers, so they have to come after the controls. The list form must be alive with
// its MainTable before this runs and must outlive the editor, as its data source and table are
// used throughout.
TF_VeiculoTransportadoraDetalhe::TF_VeiculoTransportadoraDetalhe(TComponent* owner, TF_VeiculoTransportadora* lista)
    : TF_DetailGrid5(owner, QStringLiteral("F_VeiculoTransportadoraDetalhe")), lista_(lista) {
  setCaption(texto("Detalhes Cadastro de Veículo de Terceiros"));
  resize(980, 640);
  zorda::data::DataSource* ds = &lista_->DS_MainTable;
  using H = TF_VeiculoTransportadoraDetalhe;

  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool somenteLeitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    // Read-only fields are also taken out of the focus order, so Tab goes from one editable field
    // to the next.
    if (somenteLeitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };
  const auto rotulo = [&](QWidget* pai, const char* texto_) {
    return new TLabel(this, pai, QString(), QString::fromUtf8(texto_));
  };
  // A code lookup row of a grid layout: caption, code edit, button, description.
  const auto linhaPesquisa = [&](QGridLayout* g, int linha, QWidget* pai, const char* titulo, TDBEdit*& e, TSpeedButton*& b,
                                 TDBEdit*& d, const char* nomeEdit, const char* nomeBotao, const char* nomeDesc,
                                 const char* campo, const char* campoDesc) {
    // The parameters e, b and d are references to the form's member pointers, which are filled
    // here; the binder arrays at the end of the constructor read those members.
    e = edit(pai, nomeEdit, campo);
    e->setFixedWidth(80);
    b = botao(pai, nomeBotao);
    d = edit(pai, nomeDesc, campoDesc, true);
    g->addWidget(rotulo(pai, titulo), linha, 0);
    g->addWidget(e, linha, 1);
    g->addWidget(b, linha, 2);
    g->addWidget(d, linha, 3);
  };

  auto* layout = new QVBoxLayout(ClientArea);
  auto* cabecalho = new TPanel(this, ClientArea, QStringLiteral("pnlCabecalho"));
  auto* gc = new QGridLayout(cabecalho);
  txtCodigo = edit(cabecalho, "txtCodigo", "CODIGO_EQUIPAMENTO", true);
  txtCodigo->setFixedWidth(80);
  gc->addWidget(rotulo(cabecalho, "Código"), 0, 0);
  gc->addWidget(txtCodigo, 0, 1);
  linhaPesquisa(gc, 1, cabecalho, "Objeto Custo", edtObjetoCusto, btnObjetoCusto, txtObjetoCusto, "edtObjetoCusto",
                "btnObjetoCusto", "txtObjetoCusto", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJETO_CUSTO");
  linhaPesquisa(gc, 2, cabecalho, "Grupo", edtGrupo, btnGrupo, txtGrupo, "edtGrupo", "btnGrupo", "txtGrupo", "CODIGO_GRUPO",
                "DESCRICAO_GRUPO");
  linhaPesquisa(gc, 3, cabecalho, "Denominação", edtDenominacao, btnDenominacao, txtDenominacao, "edtDenominacao",
                "btnDenominacao", "txtDenominacao", "CODIGO_DENOMINACAO", "DESCRICAO_DENOMINACAO");
  linhaPesquisa(gc, 4, cabecalho, "Marca", edtMarca, btnMarca, txtMarca, "edtMarca", "btnMarca", "txtMarca", "CODIGO_MARCA",
                "DESCRICAO_MARCA");
  linhaPesquisa(gc, 5, cabecalho, "Modelo", edtModelo, btnModelo, txtModelo, "edtModelo", "btnModelo", "txtModelo",
                "CODIGO_MODELO", "DESCRICAO_MODELO");
  linhaPesquisa(gc, 6, cabecalho, "Tipo", edtTipo, btnTipo, txtTipo, "edtTipo", "btnTipo", "txtTipo", "CODIGO_TIPO",
                "DESCRICAO_TIPO");
  layout->addWidget(cabecalho);

  pgcVeiculos = new TPageControl(this, ClientArea, QStringLiteral("pgcVeiculos"));
  tbsCaracteristicas = new TTabSheet(this, pgcVeiculos, QStringLiteral("tbsCaracteristicas"), texto("Características"));
  tbsDadosTecnicos = new TTabSheet(this, pgcVeiculos, QStringLiteral("tbsDadosTecnicos"), texto("Dados Técnicos"));
  TabFoto = new TTabSheet(this, pgcVeiculos, QStringLiteral("TabFoto"), QStringLiteral("Fotos"));
  tbsEquipamento = new TTabSheet(this, pgcVeiculos, QStringLiteral("tbsEquipamento"), QStringLiteral("Conjunto"));
  tabBloqueio = new TTabSheet(this, pgcVeiculos, QStringLiteral("tabBloqueio"), texto("Histórico Bloqueio"));
  layout->addWidget(pgcVeiculos, 1);

  // Choice lists.
  const auto lista_q = [&](std::unique_ptr<Query>& dono, const char* sql) {
    // The unique_ptr slot in consultas_ owns the query, while the named members only point at it.
    // Without the library data module the query is made with no connection, which allows
    // construction but not opening.
    dono = std::make_unique<Query>(DataModule_Library ? &DataModule_Library->Database1 : nullptr);
    dono->sql().setText(QString::fromUtf8(sql));
    return dono.get();
  };
  // Each query takes its own slot of consultas_. Two queries on one slot would destroy the first
  // and leave its member pointer dangling.
  qryTipoRodado = lista_q(consultas_[0], kTipoRodado);
  qryTipoCarroceria = lista_q(consultas_[1], kTipoCarroceria);
  qryTipoFabricante = lista_q(consultas_[2], kTipoFabricante);
  qryTipoComunicacao = lista_q(consultas_[3], kTipoComunicacao);
  qryEquipamento = lista_q(consultas_[4], kEquipamento);
  Q_Foto = lista_q(consultas_[5], kFoto);
  Q_HistoricoConjunto = lista_q(consultas_[6], kHistoricoConjunto);
  Q_Historico = lista_q(consultas_[7], kHistoricoBloqueio);
  dsTipoRodado.setDataSet(qryTipoRodado);
  dsTipoCarroceria.setDataSet(qryTipoCarroceria);
  dsTipoFabricante.setDataSet(qryTipoFabricante);
  dsTipoComunicacao.setDataSet(qryTipoComunicacao);
  dsEquipamento.setDataSet(qryEquipamento);
  dsFoto.setDataSet(Q_Foto);
  dsHistoricoConjunto.setDataSet(Q_HistoricoConjunto);
  dsHistorico.setDataSet(Q_Historico);

  // The select joins two tables, so the statements that write it are given by hand. Changes wait
  // in the cache until GravaImmediatamente applies them; unlike the photos, this query has no
  // handlers that do so, and each place that changes it makes the call itself.
  qryEquipamento->setCachedUpdates(true);
  qryEquipamento->setUpdateObject(&updEquipamento_);
  updEquipamento_.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FRO.EQUIPAMENTO_VINCULADO (ID_EQUIPAMENTO_VINCULADO, CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_VINCULADO)"
      " VALUES (:ID_EQUIPAMENTO_VINCULADO, :CODIGO_EQUIPAMENTO, :CODIGO_EQUIPAMENTO_VINCULADO)"));
  // The OLD_ parameter carries the key as it was read, so the row is found even if the key itself
  // was changed.
  updEquipamento_.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FRO.EQUIPAMENTO_VINCULADO SET ID_EQUIPAMENTO_VINCULADO = :ID_EQUIPAMENTO_VINCULADO,"
      " CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO, CODIGO_EQUIPAMENTO_VINCULADO = :CODIGO_EQUIPAMENTO_VINCULADO"
      " WHERE ID_EQUIPAMENTO_VINCULADO = :OLD_ID_EQUIPAMENTO_VINCULADO"));
  updEquipamento_.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FRO.EQUIPAMENTO_VINCULADO WHERE ID_EQUIPAMENTO_VINCULADO = :OLD_ID_EQUIPAMENTO_VINCULADO"));

  Q_Foto->setCachedUpdates(true);
  Q_Foto->setUpdateObject(&updFoto_);
  updFoto_.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FRO.EQUIPAMENTO_FOTO (ID_EQUIPAMENTO_FOTO, FOTO, DESCRICAO, CODIGO_EQUIPAMENTO)"
      " VALUES (:ID_EQUIPAMENTO_FOTO, :FOTO, :DESCRICAO, :CODIGO_EQUIPAMENTO)"));
  updFoto_.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FRO.EQUIPAMENTO_FOTO SET FOTO = :FOTO, DESCRICAO = :DESCRICAO, CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO"
      " WHERE ID_EQUIPAMENTO_FOTO = :OLD_ID_EQUIPAMENTO_FOTO"));
  updFoto_.deleteSql().setText(
      QStringLiteral("DELETE FROM ZORDA_FRO.EQUIPAMENTO_FOTO WHERE ID_EQUIPAMENTO_FOTO = :OLD_ID_EQUIPAMENTO_FOTO"));
  // Gives each new photo its vehicle and its key, so btnFotoClick only has to supply name and
  // picture. The vehicle code is read at insert time and must therefore already exist, which is
  // why btnFotoClick saves a new vehicle first.
  Q_Foto->afterInsert = [this](DataSet& q) {
    q.fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(veiculoAtual());
    q.fieldByName(QStringLiteral("ID_EQUIPAMENTO_FOTO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_FRO.SQ_EQUIPAMENTO_FOTO")));
  };
  // Posting or deleting a photo writes it to the database at once, so leaving the editor without
  // saving does not bring a deleted photo back. An error in the write comes out of post or
  // deleteRecord to whoever called it.
  Q_Foto->afterPost = [this](DataSet&) { GravaImediatamente(*Q_Foto); };
  Q_Foto->afterDelete = [this](DataSet&) { GravaImediatamente(*Q_Foto); };
  // The parameters are taken afresh at each open, so a close followed by an open is enough to
  // follow a new vehicle or period. The date edits are created further down; that works because
  // nothing opens this query during construction.
  Q_HistoricoConjunto->beforeOpen = [this](DataSet&) {
    Q_HistoricoConjunto->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(veiculoAtual());
    Q_HistoricoConjunto->paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(edtPeriodoInicial->Date(), QTime(0, 0)));
    Q_HistoricoConjunto->paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(edtPeriodoFinal->Date(), QTime(0, 0)));
  };

  // Características.
  {
    auto* g = new QGridLayout(tbsCaracteristicas);
    linhaPesquisa(g, 0, tbsCaracteristicas, "Cor", edtCor, btnCor, txtCor, "edtCor", "btnCor", "txtCor", "CODIGO_COR",
                  "DESCRICAO_COR");
    linhaPesquisa(g, 1, tbsCaracteristicas, "Proprietário", edtProprietario, btnProprietario, txtProprietario,
                  "edtProprietario", "btnProprietario", "txtProprietario", "CODIGO_PROPRIETARIO", "DESCRICAO_PROPRIETARIO");
    // The last argument is the source of the choices and hides the constructor's lista inside this
    // lambda; the chosen code itself is written through ds into MainTable.
    const auto combo = [&](const char* nome, const char* campo, zorda::data::DataSource* lista) {
      auto* c = new TDBLookupComboBox(this, tbsCaracteristicas, QLatin1String(nome));
      c->setDataSource(ds);
      c->setDataField(QLatin1String(campo));
      c->KeyField = QStringLiteral("CODIGO_TIPO");
      c->ListField = QStringLiteral("DESCRICAO");
      c->setListSource(lista);
      return c;
    };
    cbxTipoRodado = combo("cbxTipoRodado", "TIPO_RODADO", &dsTipoRodado);
    cbxTipoCarroceria = combo("cbxTipoCarroceria", "TIPO_CARROCERIA", &dsTipoCarroceria);
    cbxTipoFabricante = combo("cbxTipoFabricante", "ID_FABRICANTE", &dsTipoFabricante);
    cbxTipoComunicacao = combo("cbxTipoComunicacao", "ID_TIPO_COMUNICACAO", &dsTipoComunicacao);
    edtAnoModelo = edit(tbsCaracteristicas, "edtAnoModelo", "ANO_MODELO");
    edtTara = edit(tbsCaracteristicas, "edtTara", "TARA_KG");
    edtCapacidadeKg = edit(tbsCaracteristicas, "edtCapacidadeKg", "CAPACIDADE_CARGA");
    edtCapacidadeKg->setMaxLength(6);
    edtCapacidadeM3 = edit(tbsCaracteristicas, "edtCapacidadeM3", "CAPACIDADE_M3");
    edtNumPatrimonio = edit(tbsCaracteristicas, "edtNumPatrimonio", "NUMERO_PATRIMONIO");
    edtPlaca = edit(tbsCaracteristicas, "edtPlaca", "NUMERO_PLACA");
    edtCidade = edit(tbsCaracteristicas, "edtCidade", "CIDADE_PLACA");
    edtUf = edit(tbsCaracteristicas, "edtUf", "UF_PLACA");
    edtRenavam = edit(tbsCaracteristicas, "edtRenavam", "RENAVAM");
    edtChassis = edit(tbsCaracteristicas, "edtChassis", "NUMERO_CHASSIS");
    edtNumMotor = edit(tbsCaracteristicas, "edtNumMotor", "NUMERO_MOTOR");
    edtSerie = edit(tbsCaracteristicas, "edtSerie", "NUMERO_SERIE");
    DbEditCarimboRecepcao = edit(tbsCaracteristicas, "DbEditCarimboRecepcao", "CARIMBO_RECEPCAO");
    dbRastreador = edit(tbsCaracteristicas, "dbRastreador", "RASTREADOR");
    const struct {
      const char* titulo;
      QWidget* w;
    } campos[] = {
        {"Tipo Rodado", cbxTipoRodado},       {"Tipo Carroceria", cbxTipoCarroceria},
        {"Ano / Modelo", edtAnoModelo},       {"Tara (kg)", edtTara},
        {"Capacidade (kg)", edtCapacidadeKg}, {"Capacidade M³", edtCapacidadeM3},
        {"Nº Patrimônio", edtNumPatrimonio},  {"Placa", edtPlaca},
        {"Cidade", edtCidade},                {"UF", edtUf},
        {"RENAVAM", edtRenavam},              {"Chassis", edtChassis},
        {"Nº Motor", edtNumMotor},            {"Nº Série", edtSerie},
        {"Carimbo Recepção", DbEditCarimboRecepcao}, {"Rastreador", dbRastreador},
        {"Fabricante", cbxTipoFabricante},    {"Tipo Comunicação", cbxTipoComunicacao},
    };
    int linha = 2;
    for (const auto& c : campos) {
      // The fields fill two columns of pairs, left then right, below the two lookup rows. The
      // sixth entry, Capacidade M³, has linha 7, so it goes to column 4 and row 2 + 5 / 2 = 4.
      const int col = (linha - 2) % 2 == 0 ? 0 : 4;
      const int l = 2 + (linha - 2) / 2;
      g->addWidget(rotulo(tbsCaracteristicas, c.titulo), l, col + (col ? 0 : 0));
      // A left-hand field spans three columns to line up with code, button and description of the
      // lookup rows above; a right-hand one takes a single column.
      g->addWidget(c.w, l, col + 1, 1, col ? 1 : 3);
      ++linha;
    }
    auto* grupo = new TGroupBox(this, tbsCaracteristicas, QStringLiteral("gbRntrc"), QStringLiteral("RNTRC"));
    auto* gr = new QHBoxLayout(grupo);
    edtRntrc = edit(grupo, "edtRntrc", "RNTRC");
    edtRntrc->setMaxLength(14);
    txtRntrcValidade = edit(grupo, "txtRntrcValidade", "RNTRC_DATA_VALIDADE", true);
    txtRntrcSituacao = edit(grupo, "txtRntrcSituacao", "RNTRC_SITUACAO", true);
    gr->addWidget(edtRntrc);
    gr->addWidget(rotulo(grupo, "Validade"));
    gr->addWidget(txtRntrcValidade);
    gr->addWidget(rotulo(grupo, "Situação"));
    gr->addWidget(txtRntrcSituacao);
    // The row follows from the number of fields: 18 entries give 2 + 19 / 2 = 11, just below the
    // last pair in row 10. A new entry in campos moves the group down by itself.
    g->addWidget(grupo, 2 + int(std::size(campos) + 1) / 2, 0, 1, 6);
    g->setRowStretch(3 + int(std::size(campos) + 1) / 2, 1);
  }

  // Dados Técnicos.
  {
    auto* g = new QGridLayout(tbsDadosTecnicos);
    linhaPesquisa(g, 0, tbsDadosTecnicos, "Tipo Combustível", edtTipoCombustivel, btnTipoCombustivel, txtTipoCombustivel,
                  "edtTipoCombustivel", "btnTipoCombustivel", "txtTipoCombustivel", "CODIGO_MATERIAL", "NOME_MATERIAL");
    edtMediaConsumo = edit(tbsDadosTecnicos, "edtMediaConsumo", "MEDIA_CONSUMO");
    edtPercDieselLub = edit(tbsDadosTecnicos, "edtPercDieselLub", "PERCENTUAL_REMONTA");
    edtCapacidadeTanque = edit(tbsDadosTecnicos, "edtCapacidadeTanque", "CAPACIDADE_TANQUE");
    edtVidaUtil = edit(tbsDadosTecnicos, "edtVidaUtil", "VIDA_UTIL");
    g->addWidget(rotulo(tbsDadosTecnicos, "Média Consumo"), 1, 0);
    g->addWidget(edtMediaConsumo, 1, 1);
    g->addWidget(rotulo(tbsDadosTecnicos, "Perc. Diesel X Lubrif."), 2, 0);
    g->addWidget(edtPercDieselLub, 2, 1);
    g->addWidget(rotulo(tbsDadosTecnicos, "Capacidade Tanque"), 3, 0);
    g->addWidget(edtCapacidadeTanque, 3, 1);
    g->addWidget(rotulo(tbsDadosTecnicos, "Vida Útil Acumulada"), 4, 0);
    g->addWidget(edtVidaUtil, 4, 1);
    rgOdometroHorimetro = new TDBRadioGroup(this, tbsDadosTecnicos, QStringLiteral("rgOdometroHorimetro"));
    rgOdometroHorimetro->setItems({QStringLiteral("Odometro"), QStringLiteral("Horimetro"), texto("Não Possui")});
    // Paired by position with the captions set just before: choosing Horimetro stores H. Both
    // lists must keep the same length and order.
    rgOdometroHorimetro->Values = {QStringLiteral("O"), QStringLiteral("H"), QStringLiteral("N")};
    rgOdometroHorimetro->setDataSource(ds);
    rgOdometroHorimetro->setDataField(QStringLiteral("ODOMETRO_HORIMETRO"));
    g->addWidget(rgOdometroHorimetro, 5, 0, 1, 4);
    g->setRowStretch(6, 1);
  }

  // Fotos.
  {
    auto* v = new QVBoxLayout(TabFoto);
    auto* barra = new QHBoxLayout;
    btnFoto = new TSpeedButton(this, TabFoto, QStringLiteral("btnFoto"), QStringLiteral("Adicionar Foto"));
    btnExcluirFoto = new TSpeedButton(this, TabFoto, QStringLiteral("btnExcluirFoto"), QStringLiteral("Excluir Foto"));
    barra->addWidget(btnFoto);
    barra->addWidget(btnExcluirFoto);
    barra->addStretch();
    v->addLayout(barra);
    ctrlFotos = new TPaineisFoto(TabFoto, QStringLiteral("ctrlFotos"), &dsFoto, QStringLiteral("FOTO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("ID_EQUIPAMENTO_FOTO"));
    ctrlFotos->setMinimumSize(560, 300);
    v->addWidget(ctrlFotos, 1);
  }

  // Conjunto.
  {
    auto* v = new QVBoxLayout(tbsEquipamento);
    PageControl1 = new TPageControl(this, tbsEquipamento, QStringLiteral("PageControl1"));
    tbsAtual = new TTabSheet(this, PageControl1, QStringLiteral("tbsAtual"), QStringLiteral("Atual"));
    tbsHistorico = new TTabSheet(this, PageControl1, QStringLiteral("tbsHistorico"), texto("Histórico"));
    v->addWidget(PageControl1);

    auto* a = new QVBoxLayout(tbsAtual);
    auto* gm = new QGridLayout;
    edtMotorista = edit(tbsAtual, "edtMotorista", "CODIGO_FUNCIONARIO");
    edtMotorista->setFixedWidth(80);
    btnPesquisaMotorista = botao(tbsAtual, "btnPesquisaMotorista");
    txtMotorista = edit(tbsAtual, "txtMotorista", "NOME_MOTORISTA", true);
    btnAdicionarMotorista = new TButton(this, tbsAtual, QStringLiteral("btnAdicionarMotorista"), QStringLiteral("Adicionar Motorista"));
    btnModificaMotorista = new TButton(this, tbsAtual, QStringLiteral("btnModificaMotorista"), QStringLiteral("Alterar Motorista"));
    gm->addWidget(rotulo(tbsAtual, "Motorista"), 0, 0);
    gm->addWidget(edtMotorista, 0, 1);
    gm->addWidget(btnPesquisaMotorista, 0, 2);
    gm->addWidget(txtMotorista, 0, 3);
    gm->addWidget(btnAdicionarMotorista, 0, 4);
    gm->addWidget(btnModificaMotorista, 0, 5);
    edtCategoriaMetaBonus = edit(tbsAtual, "edtCategoriaMetaBonus", "ID_CATEGORIA_META");
    edtCategoriaMetaBonus->setFixedWidth(80);
    btnCategoriaMetaBonus = botao(tbsAtual, "btnCategoriaMetaBonus");
    txtCategoriaMetaBonus = edit(tbsAtual, "txtCategoriaMetaBonus", "DESCRICAO_CATEGORIA_META", true);
    gm->addWidget(rotulo(tbsAtual, "Categoria Meta Bônus"), 1, 0);
    gm->addWidget(edtCategoriaMetaBonus, 1, 1);
    gm->addWidget(btnCategoriaMetaBonus, 1, 2);
    gm->addWidget(txtCategoriaMetaBonus, 1, 3);
    a->addLayout(gm);
    auto* barra = new QHBoxLayout;
    btnIncluiEquipamento = new TButton(this, tbsAtual, QStringLiteral("btnIncluiEquipamento"), QStringLiteral("Inclui Equipamento"));
    btnExcluiEquipamento = new TButton(this, tbsAtual, QStringLiteral("btnExcluiEquipamento"), QStringLiteral("Exclui Equipamento"));
    btnAdicionarVeiculos = new TButton(this, tbsAtual, QStringLiteral("btnAdicionarVeiculos"),
                                       texto("Adicionar um Equipamento não Cadastrado no Sistema"));
    btnAlteraVeiculo = new TButton(this, tbsAtual, QStringLiteral("btnAlteraVeiculo"), QStringLiteral("Alterar Equipamento Selecionada"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluiEquipamento, btnExcluiEquipamento, btnAdicionarVeiculos, btnAlteraVeiculo})
      barra->addWidget(w);
    barra->addStretch();
    a->addLayout(barra);
    grdEquipVinculado = new TcxGridDBTableView(this, tbsAtual, QStringLiteral("grdEquipVinculado"));
    grdEquipVinculado->setColumns({coluna("ID_EQUIPAMENTO_VINCULADO", "Chave", 60),
                                   coluna("CODIGO_EQUIPAMENTO_VINCULADO", "Cod. Equipamento", 110),
                                   coluna("DESC_EQUIPAMENTO_VINCULADO", "Descrição", 260),
                                   coluna("PLACA_EQUIPAMENTO_VINCULADO", "Placa", 90)});
    grdEquipVinculado->setDataSource(&dsEquipamento);
    configuraGrade(grdEquipVinculado);
    a->addWidget(grdEquipVinculado, 1);

    auto* hv = new QVBoxLayout(tbsHistorico);
    auto* periodo = new QHBoxLayout;
    edtPeriodoInicial = new TcxDateEdit(this, tbsHistorico, QStringLiteral("edtPeriodoInicial"));
    edtPeriodoFinal = new TcxDateEdit(this, tbsHistorico, QStringLiteral("edtPeriodoFinal"));
    periodo->addWidget(rotulo(tbsHistorico, "Período"));
    periodo->addWidget(edtPeriodoInicial);
    periodo->addWidget(rotulo(tbsHistorico, "a"));
    periodo->addWidget(edtPeriodoFinal);
    periodo->addStretch();
    hv->addLayout(periodo);
    grdHistoricoConjunto = new TcxGridDBTableView(this, tbsHistorico, QStringLiteral("grdHistoricoConjunto"));
    TColumn origem = coluna("ORIGEM", "Origem Alteração", 120);
    // The origin is fetched and has its column, but stays hidden in the grid.
    origem.Visible = false;
    grdHistoricoConjunto->setColumns({coluna("DATA", "Data", 120), coluna("OPERACAO", "Operação", 80),
                                      coluna("CODIGO_MOTORISTA", "Código", 60), coluna("NOME_MOTORISTA", "Nome Motorista", 180),
                                      coluna("ID_CATEGORIA_META", "Categoria Meta", 90),
                                      coluna("DESCRICAO_META", "Descrição Categoria Meta", 160),
                                      coluna("CODIGO_EQUIPAMENTO_CONJUNTO", "Código Equipamento", 110),
                                      coluna("DESCRICAO_EQUIPAMENTO", "Descrição", 200), coluna("USUARIO", "Usuário Alteração", 110),
                                      origem, coluna("OBSERVACAO", "Observação", 220)});
    grdHistoricoConjunto->setDataSource(&dsHistoricoConjunto);
    configuraGrade(grdHistoricoConjunto);
    hv->addWidget(grdHistoricoConjunto, 1);
  }

  // Histórico Bloqueio.
  {
    auto* v = new QVBoxLayout(tabBloqueio);
    auto* h = new QHBoxLayout;
    txtSituacaoAtual = new TDBText(this, tabBloqueio, QStringLiteral("txtSituacaoAtual"));
    txtSituacaoAtual->setDataSource(ds);
    // The current situation comes from the vehicle's row in MainTable, not from the first line of
    // the history grid below it.
    txtSituacaoAtual->setDataField(QStringLiteral("DESCRICAO_BLOQUEIO"));
    h->addWidget(rotulo(tabBloqueio, "Situação Atual"));
    h->addWidget(txtSituacaoAtual);
    h->addStretch();
    v->addLayout(h);
    grdHistorico = new TcxGridDBTableView(this, tabBloqueio, QStringLiteral("grdHistorico"));
    grdHistorico->setColumns({coluna("ID_HISTORICO_BLOQUEIO_TRANSP", "Chave Histórico", 100),
                              coluna("DATA_HISTORICO_BLOQUEIO", "Data Histórico", 120), coluna("DATA_CRIACAO", "Data Criação", 120),
                              coluna("USUARIO_CRIACAO", "Usuário Criação", 110), coluna("DESCRICAO_SITUACAO", "Situação", 100),
                              coluna("MOTIVO", "Motivo", 300)});
    grdHistorico->setDataSource(&dsHistorico);
    configuraGrade(grdHistorico);
    v->addWidget(grdHistorico, 1);
  }

  // The code lookups, one binder each.
  TDBEdit* edits[] = {edtObjetoCusto, edtGrupo, edtDenominacao, edtMarca, edtModelo, edtTipo, edtCor, edtProprietario, edtTipoCombustivel};
  // Same order as edits and kPesquisas, one button for each entry.
  TSpeedButton* botoes[] = {btnObjetoCusto, btnGrupo, btnDenominacao, btnMarca, btnModelo, btnTipo, btnCor, btnProprietario, btnTipoCombustivel};
  for (size_t i = 0; i < std::size(kPesquisas); ++i) {
    const Pesquisa& p = kPesquisas[i];
    // The reference, and later motorista_ and categoria_, point into campos_ while more entries
    // are still added, so campos_ has to be a container whose elements stay in place when it
    // grows.
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &tabela();
    c.CampoCodigo = QLatin1String(p.coluna);
    c.CampoDescricao = QLatin1String(p.campoDescricao);
    c.Edit = edits[i];
    c.Botao = botoes[i];
    // Statement and message contain accented text and need UTF-8; the table and column names are
    // plain ASCII.
    c.Sql = QString::fromUtf8(p.sql);
    c.Tabela = QLatin1String(p.tabela);
    c.ColunaDescricao = QLatin1String(p.colunaDescricao);
    c.ColunaChave = QLatin1String(p.coluna);
    c.Mensagem = QString::fromUtf8(p.mensagem);
    // The denomination needs more than a description, because it can also fix the wheel and body
    // types, so its own exit routine is set for it.
    if (edits[i] == edtDenominacao)
      c.Saida = [this] { edtDenominacaoExit(edtDenominacao); };
    c.Liga();
  }
  {
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &tabela();
    c.CampoCodigo = QStringLiteral("CODIGO_FUNCIONARIO");
    c.CampoDescricao = QStringLiteral("NOME_MOTORISTA");
    c.Edit = edtMotorista;
    c.Botao = btnPesquisaMotorista;
    c.Sql = QString::fromUtf8(kMotoristas);
    // This binder gets no table, key column or message: the check of a driver spans several tables
    // and is done wholly in edtMotoristaExit. The category binder below follows the same pattern.
    c.Saida = [this] { edtMotoristaExit(edtMotorista); };
    motorista_ = &c;
    motorista_->Liga();
  }
  {
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &tabela();
    c.CampoCodigo = QStringLiteral("ID_CATEGORIA_META");
    c.CampoDescricao = QStringLiteral("DESCRICAO_CATEGORIA_META");
    c.Edit = edtCategoriaMetaBonus;
    c.Botao = btnCategoriaMetaBonus;
    c.Sql = QString::fromUtf8(kCategorias);
    c.Saida = [this] { edtCategoriaMetaBonusExit(edtCategoriaMetaBonus); };
    categoria_ = &c;
    categoria_->Liga();
  }

  pgcVeiculos->OnChange = bindHandler<H>(this, &H::pgcVeiculosChange);
  PageControl1->OnChange = bindHandler<H>(this, &H::PageControl1Change);
  btnIncluiEquipamento->OnClick = bindHandler<H>(this, &H::btnIncluiEquipamentoClick);
  btnExcluiEquipamento->OnClick = bindHandler<H>(this, &H::btnExcluiEquipamentoClick);
  btnAdicionarVeiculos->OnClick = bindHandler<H>(this, &H::btnAdicionarVeiculosClick);
  btnAlteraVeiculo->OnClick = bindHandler<H>(this, &H::btnAlteraVeiculoClick);
  btnAdicionarMotorista->OnClick = bindHandler<H>(this, &H::btnAdicionarMotoristaClick);
  btnModificaMotorista->OnClick = bindHandler<H>(this, &H::btnModificaMotoristaClick);
  btnFoto->OnClick = bindHandler<H>(this, &H::btnFotoClick);
  btnExcluirFoto->OnClick = bindHandler<H>(this, &H::btnExcluirFotoClick);
  ctrlFotos->OnDblClick = [this] { dispatchEvent(this, [this] { imgFotoDblClick(this); }); };
  edtPeriodoInicial->OnExit = bindHandler<H>(this, &H::edtPeriodoInicialExit);
  edtPeriodoFinal->OnExit = bindHandler<H>(this, &H::edtPeriodoFinalExit);
  // The context menu of the composition grid and of both history grids.
  Adiciona1->OnClick = [this](TComponent* s) { btnIncluiEquipamentoClick(s); };
  Exclui1->OnClick = [this](TComponent* s) { btnExcluiEquipamentoClick(s); };
  // The menu entries call the composition buttons' handlers, so they act on the linked vehicles
  // even when the menu is opened over a history grid.
  for (TcxGridDBTableView* g : {grdEquipVinculado, grdHistoricoConjunto, grdHistorico}) g->PopupMenu = PopupMenu2;
  FirstTabField = edtObjetoCusto;
}

// The order counts. The controls go first, while the sources they show still exist; then the
// sources let go of the queries; then the handlers, which capture this form, are removed so that
// closing a query cannot call into a half-destroyed object. Only then are the queries freed.
TF_VeiculoTransportadoraDetalhe::~TF_VeiculoTransportadoraDetalhe() {
  destroyComponents();
  for (zorda::data::DataSource* d : {&dsTipoRodado, &dsTipoCarroceria, &dsTipoFabricante, &dsTipoComunicacao, &dsEquipamento,
                                     &dsFoto, &dsHistoricoConjunto, &dsHistorico})
    d->setDataSet(nullptr);
  for (auto& q : consultas_)
    if (q) {
      q->afterInsert = nullptr;
      q->afterPost = nullptr;
      q->afterDelete = nullptr;
      q->beforeOpen = nullptr;
      q.reset();
    }
}

// Rows of these grids change only through the buttons and menu, where the limits and the immediate
// write are applied, so typing in the cells is turned off.
void TF_VeiculoTransportadoraDetalhe::configuraGrade(TcxGridDBTableView* grade) { grade->ReadOnly = true; }

// The table belongs to the list form. A second editor made for a linked vehicle works on the same
// one, so its current row can change between two calls.
DataSet& TF_VeiculoTransportadoraDetalhe::tabela() const { return *lista_->MainTable; }

// Gives 0 while MainTable is closed; the queries that take this value then open for code 0 instead
// of failing.
double TF_VeiculoTransportadoraDetalhe::veiculoAtual() const {
  return tabela().isActive() ? tabela().fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asFloat() : 0;
}

// Finds the binder of a MainTable code column, driver and bonus category included, ignoring letter
// case. Gives null for a column without a lookup, so the caller has to test the result.
TCampoCodigo* TF_VeiculoTransportadoraDetalhe::CampoCodigo(const QString& coluna) {
  for (auto& c : campos_)
    if (c.CampoCodigo.compare(coluna, Qt::CaseInsensitive) == 0)
      return &c;
  return nullptr;
}

void TF_VeiculoTransportadoraDetalhe::FormCreate(TComponent* Sender) {
  // The base runs first, so the field set afterwards is the one that stays.
  TF_DetailGrid5::FormCreate(Sender);
  FirstTabField = edtObjetoCusto;
}

// Loads everything that depends on the vehicle now current in MainTable, so the list has to be on
// the right row, or in insert, before the editor is shown.
void TF_VeiculoTransportadoraDetalhe::FormShow(TComponent* Sender) {
  FirstTabField = edtObjetoCusto;
  pgcVeiculos->setActivePage(tbsCaracteristicas);
  TF_DetailGrid5::FormShow(Sender);
  // Closed and opened again at each showing, so that entries added to these tables meanwhile
  // appear; the combos are refreshed only after all four are open.
  for (Query* q : {qryTipoRodado, qryTipoCarroceria, qryTipoFabricante, qryTipoComunicacao}) {
    q->close();
    q->open();
  }
  for (TDBLookupComboBox* c : {cbxTipoRodado, cbxTipoCarroceria, cbxTipoFabricante, cbxTipoComunicacao}) c->refreshList();
  reabreVinculados();
  reabreFotos();
  Q_Historico->close();
  Q_Historico->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(veiculoAtual());
  Q_Historico->open();
  // Run as if the user had left the field, so the type combos are locked or free according to this
  // vehicle's denomination and not the one shown before.
  edtDenominacaoExit(edtDenominacao);
  // The default period is the last 180 days by the server's date, not the workstation's: on 30
  // June of a common year it starts on 1 January.
  const QDate hoje = RetornaDataServidor().date();
  edtPeriodoInicial->setDate(hoje.addDays(-180));
  edtPeriodoFinal->setDate(hoje);
  // Drops the rows of the vehicle shown before; the history is read again when its tab is opened.
  Q_HistoricoConjunto->close();
}

// Puts the grid on the current vehicle and refreshes the display columns from the database.
// btnIncluiEquipamentoClick compares the parameter left here with the current vehicle to see
// whether the rows on screen are its own.
void TF_VeiculoTransportadoraDetalhe::reabreVinculados() {
  qryEquipamento->close();
  qryEquipamento->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(veiculoAtual());
  qryEquipamento->open();
}

void TF_VeiculoTransportadoraDetalhe::reabreFotos() {
  Q_Foto->close();
  Q_Foto->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(veiculoAtual());
  Q_Foto->open();
}

// Sets no parameters itself, since the beforeOpen handler does that.
void TF_VeiculoTransportadoraDetalhe::reabreHistoricoConjunto() {
  Q_HistoricoConjunto->close();
  Q_HistoricoConjunto->open();
}

void TF_VeiculoTransportadoraDetalhe::pgcVeiculosChange(TComponent*) {
  // Entering the composition tab returns to the current composition, so the history is read only
  // when asked for.
  if (pgcVeiculos->ActivePage() == tbsEquipamento)
    PageControl1->setActivePage(tbsAtual);
}

// Refuses the save until there is at least one photo, then hands over to the base. The photos
// looked at are those of the editor made with the list, so in a second editor for a linked vehicle
// the main vehicle's photos decide. gravaSeNovo calls Grava directly and not this handler, which
// is how a new vehicle can be stored before its first photo is added.
void TF_VeiculoTransportadoraDetalhe::B_GravaClick(TComponent* Sender) {
  TF_VeiculoTransportadoraDetalhe* principal = lista_->Editor();
  Query* fotos = principal ? principal->Q_Foto : Q_Foto;
  if (!fotos->isActive() || fotos->isEmpty()) {
    MessageDlg(texto("É Necessário Informar uma Foto!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_VeiculoTransportadoraDetalhe::edtDenominacaoExit(TComponent*) {
  // Moves what is still only typed in the edit into the field; without it the checks below would
  // read the previous code.
  edtDenominacao->UpdateRecord();
  DataSet& t = tabela();
  if (!t.isActive())
    return;
  // Writes only when null state or text differs. FormShow also comes through here, and merely
  // looking at a vehicle whose values already agree should not change the row.
  const auto escreveSeMuda = [&t](const char* campo, const QVariant& v) {
    const Field& f = t.fieldByName(QLatin1String(campo));
    if (f.isNull() != v.isNull() || (!f.isNull() && f.asString() != v.toString()))
      TCampoCodigo::Escreve(t, QLatin1String(campo), v);
  };
  const Field& codigo = t.fieldByName(QStringLiteral("CODIGO_DENOMINACAO"));
  // With no denomination nothing is imposed: the description goes, both combos are opened, and the
  // types already chosen stay.
  if (codigo.isNull() || codigo.asString().trimmed().isEmpty()) {
    escreveSeMuda("DESCRICAO_DENOMINACAO", QVariant());
    cbxTipoRodado->setEnabled(true);
    cbxTipoCarroceria->setEnabled(true);
    return;
  }
  auto q = novaQuery(QString::fromUtf8(kDenominacao));
  q->paramByName(QStringLiteral("CODIGO_DENOMINACAO")).setValue(codigo.value());
  q->open();
  // An unknown code clears the description and returns without aborting, so FormShow can still
  // finish setting up the form. The combos keep the state they had.
  if (q->isEmpty()) {
    MessageDlg(texto("Denominação inválida ou não cadastrada."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    escreveSeMuda("DESCRICAO_DENOMINACAO", QVariant());
    TCampoCodigo::Foca(edtDenominacao);
    return;
  }
  escreveSeMuda("DESCRICAO_DENOMINACAO", q->fieldByName(QStringLiteral("DESCRICAO")).value());
  const struct {
    const char* campo;
    TDBLookupComboBox* combo;
  } tipos[] = {{"TIPO_RODADO", cbxTipoRodado}, {"TIPO_CARROCERIA", cbxTipoCarroceria}};
  // Each type is handled alone. If the denomination gives TIPO_RODADO 01 and a null
  // TIPO_CARROCERIA, 01 is written and the wheel combo locked, while the body combo stays open
  // with the value the user chose.
  for (const auto& tp : tipos) {
    const Field& f = q->fieldByName(QLatin1String(tp.campo));
    const bool imposto = !f.isNull() && !f.asString().isEmpty();
    if (imposto)
      escreveSeMuda(tp.campo, f.value());
    tp.combo->setEnabled(!imposto);
  }
}

// ---- composition

void TF_VeiculoTransportadoraDetalhe::gravaSeNovo() {
  // Photos and links refer to the vehicle's code, so its row has to be stored before they are.
  // Does nothing for a vehicle that already exists. If the save is refused, the error leaves here
  // and the calling handler stops before adding anything.
  if (tabela().state() != DataSetState::Insert)
    return;
  Grava();
  // Puts the row back in edit after the save, so the user can go on typing and save the rest
  // later.
  tabela().edit();
}

// Posts pending changes so that they are not still open when MainTable moves to the linked
// vehicle. The post runs the list's save rules, so it can be refused; with nothing being edited it
// does nothing.
void TF_VeiculoTransportadoraDetalhe::postaSeEditando() {
  if (tabela().state() == DataSetState::Insert || tabela().state() == DataSetState::Edit)
    tabela().post();
}

// Links a vehicle that is already registered, chosen from a search that leaves out vehicles in any
// composition. With two links a third may be added; with three the request is refused before
// anything is saved. A new vehicle is saved before the search opens, so it stays saved even if the
// search is cancelled.
void TF_VeiculoTransportadoraDetalhe::btnIncluiEquipamentoClick(TComponent*) {
  if (qryEquipamento->isActive() && qryEquipamento->recordCount() >= 3) {
    MessageDlg(texto("Não é possível vincular mais de 3 Composições!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  gravaSeNovo();
  // Read after gravaSeNovo, so that it is the code of the stored vehicle.
  const double atual = veiculoAtual();
  // The code goes into the statement as text, and the fixed format without decimals matters: by
  // default Qt would write 1234567 as 1.23457e+06.
  const QVariant escolhido = F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaVinculo).arg(QString::number(atual, 'f', 0)),
                                                     1, 2, 3, pgWordSearch);
  if (!escolhido.isValid() || escolhido.isNull())
    return;
  const double vinculado = escolhido.toDouble();
  // The search already leaves this vehicle out; the test still keeps a vehicle from being linked
  // to itself.
  if (vinculado == atual)
    return;
  // The link belongs to the vehicle on screen: the composition shown must be that vehicle's.
  if (qryEquipamento->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).value().toDouble() != atual)
    reabreVinculados();
  qryEquipamento->append();
  qryEquipamento->fieldByName(QStringLiteral("ID_EQUIPAMENTO_VINCULADO"))
      .setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_FRO.SQ_EQUIPAMENTO_VINCULADO")));
  qryEquipamento->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(atual);
  qryEquipamento->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO_VINCULADO")).setAsFloat(vinculado);
  // The new row did not come from the join, so its description and plate are fetched here for the
  // grid to show at once.
  auto q = novaQuery(QStringLiteral("SELECT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(E.CODIGO_EQUIPAMENTO), 1, 30) DESCRICAO,"
                                    " E.NUMERO_PLACA FROM ZORDA_FRO.EQUIPAMENTO E WHERE E.CODIGO_EQUIPAMENTO = :CODIGO"));
  q->paramByName(QStringLiteral("CODIGO")).setAsFloat(vinculado);
  q->open();
  qryEquipamento->fieldByName(QStringLiteral("DESC_EQUIPAMENTO_VINCULADO")).setValue(q->field(0).value());
  qryEquipamento->fieldByName(QStringLiteral("PLACA_EQUIPAMENTO_VINCULADO")).setValue(q->field(1).value());
  // The post only places the row in the cache; the next call writes it. If that fails, the row is
  // dropped from the cache and the error goes on.
  qryEquipamento->post();
  GravaImediatamente(*qryEquipamento);
}

// Takes out the link under the grid's cursor after a confirmation. Only the link row is deleted
// and the vehicle itself stays registered. The deletion is written at once and does not wait for
// the vehicle's save.
void TF_VeiculoTransportadoraDetalhe::btnExcluiEquipamentoClick(TComponent*) {
  if (!qryEquipamento->isActive() || qryEquipamento->isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  qryEquipamento->deleteRecord();
  GravaImediatamente(*qryEquipamento);
}

void TF_VeiculoTransportadoraDetalhe::btnAdicionarVeiculosClick(TComponent*) {
  if (qryEquipamento->isActive() && qryEquipamento->recordCount() >= 3) {
    MessageDlg(texto("Não é possível vincular mais de 3 Composições!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // A new vehicle is saved before its first link: posted only, it would go with the second editor's
  // cancel, and this editor would go on with another row.
  if (tabela().state() == DataSetState::Insert)
    gravaSeNovo();
  else
    postaSeEditando();
  // Has to be a named variable: it then lives until the handler ends and reopens the links after a
  // normal return, a cancel or an error. By that time MainTable is back on the vehicle being
  // edited, so its links are the ones read.
  AoFim reabre{[this] { reabreVinculados(); }};
  lista_->veiculoTransportadora(QStringLiteral("INSERT"), qryEquipamento);
}

// Edits the vehicle selected in the composition. The number of links does not change, so the limit
// of three is not tested. Pending changes are posted first, as the second editor works on the same
// MainTable.
void TF_VeiculoTransportadoraDetalhe::btnAlteraVeiculoClick(TComponent*) {
  if (!qryEquipamento->isActive() || qryEquipamento->isEmpty())
    return;
  postaSeEditando();
  AoFim reabre{[this] { reabreVinculados(); }};
  lista_->veiculoTransportadora(QStringLiteral("ALTERAR"), qryEquipamento);
}

// ---- driver

void TF_VeiculoTransportadoraDetalhe::btnPesquisaMotoristaClick(TComponent*) { motorista_->BotaoClick(); }

// Code, entity and name are cleared together, so the row never keeps part of a driver. Fields
// already null are left alone, which avoids changing the row for nothing.
void TF_VeiculoTransportadoraDetalhe::limpaMotorista() {
  DataSet& t = tabela();
  for (const char* c : {"NOME_MOTORISTA", "ID_ENTIDADE_MOTORISTA", "CODIGO_FUNCIONARIO"})
    if (!t.fieldByName(QLatin1String(c)).isNull())
      TCampoCodigo::Escreve(t, QLatin1String(c), QVariant());
}

// Checks the typed driver in turn: known as an active third-party employee, allowed for this wheel
// type, and active as an entity. Each refusal clears the driver before calling recusa, because
// recusa does not return. A driver who passes gets name and entity written beside the code.
void TF_VeiculoTransportadoraDetalhe::edtMotoristaExit(TComponent*) {
  edtMotorista->UpdateRecord();
  DataSet& t = tabela();
  if (!t.isActive())
    return;
  const Field& codigo = t.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
  if (vazioOuZero(codigo)) {
    limpaMotorista();
    return;
  }
  auto q = novaQuery(QString::fromUtf8(kMotorista));
  q->paramByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(codigo.value());
  q->open();
  if (q->isEmpty()) {
    limpaMotorista();
    recusa(texto("Motorista não Cadastrado no Sistema, ou não configurado como Terceiro, Verifique o Cadastro de Entidade!"), edtMotorista);
  }
  // Depends on the wheel type in the row at this moment, which the denomination may have set; type
  // 00 takes no driver.
  if (t.fieldByName(QStringLiteral("TIPO_RODADO")).asString() == QLatin1String("00")) {
    limpaMotorista();
    recusa(texto("Não é Permitido informar um Motorista para um Veículo do tipo \"Não Aplicável\"!"), edtMotorista);
  }
  const double entidade = q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  if (EntidadeAtiva(entidade) == 0) {
    // An inactive driver never stays on the vehicle.
    limpaMotorista();
    recusa(texto("Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), edtMotorista,
           TMsgDlgType::mtError);
  }
  const QVariant nome = q->fieldByName(QStringLiteral("Nome")).value();
  if (t.fieldByName(QStringLiteral("NOME_MOTORISTA")).value() != nome)
    TCampoCodigo::Escreve(t, QStringLiteral("NOME_MOTORISTA"), nome);
  // The null test makes sure a missing entity is written whatever number a null field reads as.
  if (t.fieldByName(QStringLiteral("ID_ENTIDADE_MOTORISTA")).asFloat() != entidade || t.fieldByName(QStringLiteral("ID_ENTIDADE_MOTORISTA")).isNull())
    TCampoCodigo::Escreve(t, QStringLiteral("ID_ENTIDADE_MOTORISTA"), entidade);
}

// Stops the calling handler when the user has no setup row for the third-party role, or has one
// with permission 0. It has to run before the entity list is opened.
void TF_VeiculoTransportadoraDetalhe::verificaPermissaoMotorista() {
  auto q = novaQuery(QString::fromUtf8(kPermissaoTerceiro));
  q->paramByName(QStringLiteral("USUARIO")).setAsString(RetornaUsuario().toUpper());
  q->open();
  if (q->isEmpty() || q->field(0).asFloat() == 0) {
    MessageDlg(texto("Usuário sem Permissão para o Cadastro de Entidades!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
}

void TF_VeiculoTransportadoraDetalhe::btnAdicionarMotoristaClick(TComponent*) {
  verificaPermissaoMotorista();
  lista_->MotoristaPeloCadastroEntidades(QStringLiteral("INSERT"));
  // A driver coming from the entity list goes through the same checks as one typed by hand. With
  // no code in the row there is nothing to check.
  if (!vazioOuZero(tabela().fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))))
    edtMotoristaExit(edtMotorista);
}

void TF_VeiculoTransportadoraDetalhe::btnModificaMotoristaClick(TComponent*) {
  verificaPermissaoMotorista();
  lista_->MotoristaPeloCadastroEntidades(QStringLiteral("ALTERAR"));
  // The altered driver is checked again, since the change may have made the entity inactive or
  // taken its role away, and the new name is copied into the row.
  if (!vazioOuZero(tabela().fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))))
    edtMotoristaExit(edtMotorista);
}

// ---- bonus category

void TF_VeiculoTransportadoraDetalhe::btnCategoriaMetaBonusClick(TComponent*) {
  if (btnCategoriaMetaBonus->isEnabled())
    categoria_->BotaoClick();
}

// Fills in the category's description when the edit is left. Unlike the driver check, an unknown
// code stays in the field for the user to correct; only the description is cleared before the
// refusal.
void TF_VeiculoTransportadoraDetalhe::edtCategoriaMetaBonusExit(TComponent*) {
  edtCategoriaMetaBonus->UpdateRecord();
  DataSet& t = tabela();
  if (!t.isActive())
    return;
  const Field& codigo = t.fieldByName(QStringLiteral("ID_CATEGORIA_META"));
  // Compares null state and value before writing, so leaving the field unchanged does not alter
  // the row.
  const auto descricao = [&t](const QVariant& v) {
    const Field& f = t.fieldByName(QStringLiteral("DESCRICAO_CATEGORIA_META"));
    if (f.isNull() != v.isNull() || f.value() != v)
      TCampoCodigo::Escreve(t, QStringLiteral("DESCRICAO_CATEGORIA_META"), v);
  };
  if (vazioOuZero(codigo)) {
    descricao(QVariant());
    return;
  }
  auto q = novaQuery(QString::fromUtf8(kCategoria));
  q->paramByName(QStringLiteral("ID_CATEGORIA_META")).setValue(codigo.value());
  q->open();
  if (q->isEmpty()) {
    descricao(QVariant());
    recusa(texto("Categoria Meta Bônus não localizado. Por favor verifique!"), edtCategoriaMetaBonus);
  }
  descricao(q->field(0).value());
}

// ---- photos

void TF_VeiculoTransportadoraDetalhe::btnFotoClick(TComponent*) {
  // The photo needs a stored vehicle to refer to. This comes before the file dialog, so a
  // cancelled dialog still leaves the new vehicle saved and in edit.
  gravaSeNovo();
  FileDialogRequest pedido;
  pedido.filter = QString::fromUtf8(kFiltroFoto);
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos))
    return;
  // Only the first file is used when the dialog returns several.
  const QString arquivo = escolhidos.isEmpty() ? QString() : escolhidos.first();
  if (arquivo.trimmed().isEmpty()) {
    MessageDlg(QStringLiteral(" Arquivo inválido! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  try {
    // A file of the user's choice: only a regular file of a sensible size is read, and only as a picture.
    const QFileInfo info(arquivo);
    // Errors raised inside this block do not reach the user with their own text: the catch below
    // turns each into the one message about loading the file.
    if (!info.isFile() || info.size() <= 0 || info.size() > kTamanhoMaximoFoto)
      throw zorda::ui::Error(QStringLiteral("Arquivo de foto inválido."));
    // Compared in lower case, so FOTO.JPG passes and foto.png does not; only the part after the
    // last dot counts.
    const QString ext = info.suffix().toLower();
    if (ext != QLatin1String("jpg") && ext != QLatin1String("jpeg") && ext != QLatin1String("bmp"))
      throw zorda::ui::Error(QStringLiteral("Arquivo de foto inválido."));
    Q_Foto->append();
    // The name without its folder; imgFotoDblClick uses it again as the file name when the photo
    // is opened.
    Q_Foto->fieldByName(QStringLiteral("DESCRICAO")).setAsString(info.fileName());
    CarregaImagemBlob(*Q_Foto, QStringLiteral("FOTO"), arquivo);
    // Runs the afterPost handler, so the photo is in the database when this returns, and a failed
    // write ends up in the catch.
    Q_Foto->post();
  } catch (...) {
    // Only a row still being entered is cancelled. An error before the append leaves none, and
    // GravaImediatamente drops a row whose write failed.
    if (Q_Foto->state() == DataSetState::Insert || Q_Foto->state() == DataSetState::Edit)
      Q_Foto->cancel();
    MessageDlg(QStringLiteral("Erro ao Carregar Arquivo!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
  // Done after success and failure alike: the panels then show what is really stored, and for a
  // vehicle just saved the query gets its new code in place of the one set when the form was
  // shown.
  reabreFotos();
}

// Deletes the current photo without asking; the afterDelete handler writes the deletion at once.
void TF_VeiculoTransportadoraDetalhe::btnExcluirFotoClick(TComponent*) {
  if (Q_Foto->isActive() && !Q_Foto->isEmpty())
    Q_Foto->deleteRecord();
}

// Opens the stored picture from its bytes under the name saved in DESCRICAO, and keeps the result
// in ArquivoFotoAberto. Does nothing without a photo or with an empty picture.
void TF_VeiculoTransportadoraDetalhe::imgFotoDblClick(TComponent*) {
  if (!Q_Foto->isActive() || Q_Foto->isEmpty())
    return;
  const QByteArray foto = Q_Foto->fieldByName(QStringLiteral("FOTO")).asBytes();
  if (foto.isEmpty())
    return;
  ArquivoFotoAberto = AbreArquivoGuardado(Q_Foto->fieldByName(QStringLiteral("DESCRICAO")).asString(), foto);
}

// ---- composition history

void TF_VeiculoTransportadoraDetalhe::PageControl1Change(TComponent*) {
  // The history is read each time its tab is opened, so it includes links changed in this session.
  if (PageControl1->ActivePage() == tbsHistorico)
    reabreHistoricoConjunto();
}

// Reloads only when both dates are valid, as both go into the query. A start later than the end is
// not refused and simply finds no rows.
void TF_VeiculoTransportadoraDetalhe::edtPeriodoInicialExit(TComponent*) {
  if (edtPeriodoInicial->Date().isValid() && edtPeriodoFinal->Date().isValid())
    reabreHistoricoConjunto();
}

// Either end of the period calls for the same test and reload.
void TF_VeiculoTransportadoraDetalhe::edtPeriodoFinalExit(TComponent* Sender) { edtPeriodoInicialExit(Sender); }

}  // namespace zorda::entities
