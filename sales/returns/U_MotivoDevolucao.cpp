/*
 * Lists the sales return reasons, active or inactive as the radio group says, and passes new,
 * change and delete on to the detail editor. One cached-update query feeds the grid; the editor is
 * created on the same data source and receives that query through MainTable, so FormCreate has to
 * run before the buttons are used. Without an editor the three actions do not reach a record. The
 * registration at the end makes the screen available by its class name and opens it modally.
 */
#include "sales/returns/U_MotivoDevolucao.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "sales/returns/U_MotivoDevolucaoDetalhe.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSet;

LibraryGlobal<TF_MotivoDevolucao> F_MotivoDevolucao;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// ATIVO is compared with one value at a time, so a reason whose ATIVO is null appears in neither
// list. The two DECODE columns exist only as text for the grid and are not written back.
constexpr const char* kMotivos =
    "SELECT /*PRG#5134*/ M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.QUEBRA_PESO, M.CONFIRMAR_MOTIVO,\n"
    "       M.ID_SETOR_OCORRENCIA_DEVOLUCAO, M.ATIVO, M.GERA_ENTRADA_ESTOQUE, M.EFETUA_ABATIMENTO_TITULO,\n"
    "       M.CODIGO_BAIXA_DEVOLUCAO, M.DEDUZIR_COTA_VENDA, M.GERA_DEBITO_COMISSAO_AGENTE,\n"
    "       M.INSTRUCAO_COBRANCA_COM_ENVIO, M.INSTRUCAO_COBRANCA_SEM_ENVIO,\n"
    "       DECODE(M.QUEBRA_PESO, 0, 'Não', 'Sim') DESCRICAO_QUEBRA_PESO,\n"
    "       DECODE(M.CONFIRMAR_MOTIVO, 0, 'Não', 'Sim') DESCRICAO_CONFIRMAR\n"
    "  FROM ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA M\n"
    " WHERE M.ATIVO = :ATIVO\n"
    "/* Clausula ORDER BY */\n"
    " ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA";

// Null and 0 give "Não"; other values give "Sim".
QString simNao(const zorda::data::Field& f) { return !f.isNull() && f.asInteger() != 0 ? texto("Sim") : texto("Não"); }

}  // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_MotivoDevolucao")) {
  F_MotivoDevolucao = this;
  setCaption(texto("Motivo Devolução"));
  resize(640, 460);
  auto* layout = new QVBoxLayout(ClientArea);
  rdgAtivos = new TRadioGroup(this, ClientArea, QStringLiteral("rdgAtivos"));
  rdgAtivos->Columns = 2;
  rdgAtivos->setItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
  // Index 0 is "Ativo". It is chosen before OnClick is assigned, so the handler cannot run and
  // open the query while it still has no SQL.
  rdgAtivos->setItemIndex(0);
  rdgAtivos->OnClick = [this](TComponent* s) { rdgAtivosClick(s); };
  layout->addWidget(rdgAtivos);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setDataSource(&DS_MotivoDevolucao);
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({{QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), texto("Código"), 70},
                       {QStringLiteral("DESCRICAO"), texto("Descrição"), 300},
                       {QStringLiteral("DESCRICAO_QUEBRA_PESO"), texto("Quebra de Peso"), 100},
                       {QStringLiteral("DESCRICAO_CONFIRMAR"), texto("Confirmar Motivo"), 110}});
  // Goes through the button's own Click, so a double click takes the same path as pressing it.
  DBGrid1->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  DBGrid1->OnTitleClick = [](TComponent* s, int c) { OrdenaPorColuna(static_cast<TCustomDBGrid*>(s), c); };
  layout->addWidget(DBGrid1);

  Q_MotivoDevolucao.setConnection(&DataModule_Library->Database1);
  // Posted rows stay in memory until the updates are applied, and the three statements of
  // UpdateSQL1 then write them.
  Q_MotivoDevolucao.setCachedUpdates(true);
  Q_MotivoDevolucao.sql().setText(QString::fromUtf8(kMotivos));
  // Writes just five of the columns that kMotivos reads. The others, such as GERA_ENTRADA_ESTOQUE
  // or CODIGO_BAIXA_DEVOLUCAO, keep their stored values, and the insert below leaves them to the
  // table's defaults. The row is found by the OLD_ value of its code.
  UpdateSQL1.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA SET DESCRICAO = :DESCRICAO, QUEBRA_PESO = :QUEBRA_PESO,"
      " CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO"
      " WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
  UpdateSQL1.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO, QUEBRA_PESO, CONFIRMAR_MOTIVO,"
      " ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO) VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,"
      " :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)"));
  UpdateSQL1.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_VEN.MOTIVO_DEVOLUCAO_VENDA WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
  Q_MotivoDevolucao.setUpdateObject(&UpdateSQL1);
  // The code is fetched as soon as the row is inserted, before the user has typed anything. The
  // two description fields are filled by hand because the select's DECODE does not run for a row
  // that exists only in memory; their texts must agree with the 0 and 1 set beside them.
  Q_MotivoDevolucao.afterInsert = [](DataSet& d) {
    d.fieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA")).setValue(ProximoSequencial(QStringLiteral("Zorda_Ven.Sq_Motivo_Devolucao_Venda")));
    d.fieldByName(QStringLiteral("QUEBRA_PESO")).setValue(0);
    d.fieldByName(QStringLiteral("CONFIRMAR_MOTIVO")).setValue(1);
    d.fieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).setValue(texto("Sim"));
    d.fieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).setValue(texto("Não"));
    d.fieldByName(QStringLiteral("ATIVO")).setValue(1);
  };
  // Rebuilds the display texts from the flags on each post, so the grid is right without reopening
  // the query: changing QUEBRA_PESO from 0 to 1 turns its column from "Não" to "Sim".
  Q_MotivoDevolucao.beforePost = [](DataSet& d) {
    d.fieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).setValue(simNao(d.fieldByName(QStringLiteral("QUEBRA_PESO"))));
    d.fieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).setValue(simNao(d.fieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))));
  };
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  B_Print->setEnabled(true);
}

TF_MotivoDevolucao::~TF_MotivoDevolucao() {
  destroyComponents();
  // The editor was created with this form as its owner, so its global must not outlive the form.
  F_MotivoDevolucaoDetalhe = nullptr;
  if (F_MotivoDevolucao == this)
    F_MotivoDevolucao = nullptr;
}

void TF_MotivoDevolucao::FormCreate(TComponent* Sender) {
  TF_EntryGrid2::FormCreate(Sender);
  // The new, change and delete handlers hand this pointer to the editor, so it is set before the
  // editor is created.
  MainTable = &Q_MotivoDevolucao;
  try {
    F_MotivoDevolucaoDetalhe = zorda::ui::create<TF_MotivoDevolucaoDetalhe>(this, &DS_MotivoDevolucao);
  } catch (const std::exception&) {
    // The list stays usable for reading without its editor.
  }
}

void TF_MotivoDevolucao::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  Reabre();
}

// Runs the select again for the chosen state. Only index 1 ("Inativo") asks for ATIVO = 0; index
// 0, or no selection at all, asks for 1. The parameter is set between close and open because it
// takes effect when the query is opened.
void TF_MotivoDevolucao::Reabre() {
  Q_MotivoDevolucao.close();
  Q_MotivoDevolucao.paramByName(QStringLiteral("ATIVO")).setValue(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
  Q_MotivoDevolucao.open();
}

void TF_MotivoDevolucao::rdgAtivosClick(TComponent*) {
  Reabre();
  if (DBGrid1->isVisible())
    DBGrid1->setFocus();
}

void TF_MotivoDevolucao::B_NovoClick(TComponent*) {
  if (!F_MotivoDevolucaoDetalhe)
    return;  // no editor: the list only reads
  zorda::data::Query* q = MainTable;
  F_MotivoDevolucaoDetalhe->NovoRegistro(q);
}

void TF_MotivoDevolucao::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  // The inherited handler has already run by now. With an empty list there is no current row to
  // edit, so the editor is not called; deleting follows the same order and the same test.
  if (Q_MotivoDevolucao.isEmpty() || !F_MotivoDevolucaoDetalhe)
    return;
  zorda::data::Query* q = MainTable;
  F_MotivoDevolucaoDetalhe->AlteraRegistro(q);
}

void TF_MotivoDevolucao::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (Q_MotivoDevolucao.isEmpty() || !F_MotivoDevolucaoDetalhe)
    return;
  zorda::data::Query* q = MainTable;
  F_MotivoDevolucaoDetalhe->ExcluiRegistro(q);
}

void TF_MotivoDevolucao::B_PrintClick(TComponent* Sender) {
  // Set before the inherited handler runs, so that it finds this form's grid there.
  Grid = DBGrid1;
  TF_EntryGrid2::B_PrintClick(Sender);
}

namespace {

// A static object, so the screen is registered when the library is loaded. The lambda runs only
// when the screen is requested; it creates a new form each time and gives it up to
// showModalAndFree, so f must not be used after that call.
const ScreenRegistration registro({QStringLiteral("TF_MotivoDevolucao"), {}, {}, [](const QStringList&) {
                                     auto* f = zorda::ui::create<TF_MotivoDevolucao>(TApplication::current());
                                     showModalAndFree(f);
                                   }});

}  // namespace

}  // namespace zorda::sales::returns
