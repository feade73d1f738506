/*
 * Lists hired vehicles, narrows the list by vehicle and owner, and checks each record before it is
 * posted. Adding, changing and deleting are handed to a separate editor form created in
 * FormCreate, which works on the list's own MainTable. Its posts come back to the handlers here,
 * which fill the defaults, validate the fields and abort a bad record. A linked vehicle opens a
 * second editor on that same MainTable, so the first vehicle's position and values are remembered
 * before and put back afterwards.
 */
#include "entities/vehicles/U_VeiculoTransportadora.h"

#include "entities/master/U_Entidade2.h"
#include "entities/vehicles/U_VeiculoTransportadoraDetalhe.h"
#include "entities/vehicles/U_VeiculoTransportadora_sql.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ExportacaoGrid.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_VeiculoTransportadora> F_VeiculoTransportadora;

namespace {

const QString kTodos = QStringLiteral("<Todos>");
const QString kProprietarioInativo = QStringLiteral(
    "Atenção! Esse Proprietário encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

// Shows the message and stops the action silently.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo = TMsgDlgType::mtWarning) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Blanks are not trimmed: a text made only of spaces counts as filled, and so does a numeric 0.
bool vazio(const Field& f) { return f.isNull() || f.asString().isEmpty(); }

// Inserted, or edited with the column changed.
bool novoOuAlterado(const DataSet& ds, const Field& f) {
  // An insert has no earlier value to compare with, so it counts as changed even when the field is
  // null.
  if (ds.state() == DataSetState::Insert)
    return true;
  // Null is compared before the text, so going from null to a value, or back, is a change. With
  // both filled the texts decide: "ABC1234" to "ABC1235" is a change, the same text typed again is
  // not.
  const QVariant antes = f.oldValue();
  if (f.isNull() != (antes.isNull() || !antes.isValid()))
    return true;
  return !f.isNull() && f.asString() != antes.toString();
}

// Puts the prefix before each name of sql::kColunas and joins them. For columns A and B, the
// prefix ":" and the separator ", " give ":A, :B".
QString listaColunas(const QString& prefixo, const QString& separador) {
  QStringList itens;
  for (const char* c : sql::kColunas) itens << prefixo + QLatin1String(c);
  return itens.join(separador);
}

}  // namespace

TF_VeiculoTransportadora::TF_VeiculoTransportadora(TComponent* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_VeiculoTransportadora")) {
  setCaption(QStringLiteral("Cadastro de Veículo de Terceiros"));
  resize(1220, 600);  // room for every column of the grid
  auto* layout = new QVBoxLayout(ClientArea);
  pnlFiltro = new TPanel(this, ClientArea, QStringLiteral("pnlFiltro"));
  auto* filtro = new QHBoxLayout(pnlFiltro);
  lblVeiculo = new TLabel(this, pnlFiltro, QStringLiteral("lblVeiculo"), QStringLiteral("Veículo"));
  edtPlaca = new TNumEdit(this, pnlFiltro, QStringLiteral("edtPlaca"));
  btnVeiculo = new TSpeedButton(this, pnlFiltro, QStringLiteral("btnVeiculo"), QStringLiteral("..."));
  lblPlaca = new TLabel(this, pnlFiltro, QStringLiteral("lblPlaca"), kTodos);
  lblTituloProprietario = new TLabel(this, pnlFiltro, QStringLiteral("lblTituloProprietario"), QStringLiteral("Proprietário"));
  edtProprietario = new TNumEdit(this, pnlFiltro, QStringLiteral("edtProprietario"));
  btnProprietario = new TSpeedButton(this, pnlFiltro, QStringLiteral("btnProprietario"), QStringLiteral("..."));
  lblProprietario = new TLabel(this, pnlFiltro, QStringLiteral("lblProprietario"), kTodos);
  btnExportaExcel = new TSpeedButton(this, pnlFiltro, QStringLiteral("btnExportaExcel"), QStringLiteral("Excel"));
  btnExportaExcel->setHint(QStringLiteral("Exportar Dados para o Excel"));
  for (TNumEdit* e : {edtPlaca, edtProprietario}) {
    e->setDecimals(0);
    e->setShowSeparator(true);
    e->setValue(0);
    e->setFixedWidth(90);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{lblVeiculo, edtPlaca, btnVeiculo, lblPlaca, lblTituloProprietario,
                                                    edtProprietario, btnProprietario, lblProprietario})
    filtro->addWidget(w);
  filtro->addStretch();
  filtro->addWidget(btnExportaExcel);
  layout->addWidget(pnlFiltro);

  grdCadVeiculoDBTableView1 = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdCadVeiculoDBTableView1"));
  grdCadVeiculoDBTableView1->ReadOnly = true;
  grdCadVeiculoDBTableView1->setColumns({
      readOnlyColumn("CODIGO_EQUIPAMENTO", "Código", 60),
      readOnlyColumn("NUMERO_PLACA", "Placa", 80),
      readOnlyColumn("DESCRICAO_OBJETO_CUSTO", "Objeto Custo", 170),
      readOnlyColumn("DESCRICAO_GRUPO", "Grupo", 130),
      readOnlyColumn("DESCRICAO_DENOMINACAO", "Denominação", 160),
      readOnlyColumn("DESCRICAO_MARCA", "Marca", 100),
      readOnlyColumn("DESCRICAO_MODELO", "Modelo", 130),
      readOnlyColumn("DESCRICAO_TIPO", "Tipo Frota", 90),
      readOnlyColumn("DESCRICAO_PROPRIETARIO", "Proprietário", 190),
      readOnlyColumn("DESCRICAO_COR", "Cor", 70),
  });
  grdCadVeiculoDBTableView1->setDataSource(&DS_MainTable);
  layout->addWidget(grdCadVeiculoDBTableView1, 1);
  cxGridTV = grdCadVeiculoDBTableView1;

  // Filter and print are not offered on this list.
  B_Filtro->setVisible(false);
  B_Print->setVisible(false);
  Filtro1->Visible = false;
  Imprime1->Visible = false;

  MainTable->sql().setText(QLatin1String(sql::kMainTable));
  // The SET list comes from sql::kColunas, so a column added there is also written here and must
  // exist both in the table and in the query. The row is found by the OLD_ value of its key, so
  // the match does not depend on the key value being written.
  UPD_MainTable.modifySql().setText(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET ") +
                                    [] {
                                      QStringList itens;
                                      for (const char* c : sql::kColunas)
                                        itens << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
                                      return itens.join(QStringLiteral(", "));
                                    }() +
                                    QStringLiteral(" WHERE CODIGO_EQUIPAMENTO = :OLD_CODIGO_EQUIPAMENTO"));
  // Names and parameters come from the same list in the same order, so each value falls under its
  // own column.
  UPD_MainTable.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (") +
                                    listaColunas(QString(), QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                    listaColunas(QStringLiteral(":"), QStringLiteral(", ")) + QStringLiteral(")"));
  UPD_MainTable.deleteSql().setText(QLatin1String(sql::kExclui));
  // Both handlers capture this, which is why the destructor clears them.
  MainTable->afterInsert = [this](DataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->beforePost = [this](DataSet& ds) { MainTableBeforePost(ds); };

  B_Novo->OnClick = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::B_NovoClick);
  grdCadVeiculoDBTableView1->OnDblClick =
      bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::grdCadVeiculoDBTableView1DblClick);
  btnVeiculo->OnClick = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::btnVeiculoClick);
  edtPlaca->OnExit = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::edtPlacaExit);
  edtPlaca->OnKeyDown = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::edtPlacaKeyDown);
  btnProprietario->OnClick = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::btnProprietarioClick);
  edtProprietario->OnExit = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::edtProprietarioExit);
  edtProprietario->OnKeyDown =
      bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::edtProprietarioKeyDown);
  btnExportaExcel->OnClick = bindHandler<TF_VeiculoTransportadora>(this, &TF_VeiculoTransportadora::btnExportaExcelClick);
}

TF_VeiculoTransportadora::~TF_VeiculoTransportadora() {
  // The components go first, while MainTable can still call the handlers; these are dropped before
  // the members they use disappear.
  destroyComponents();
  MainTable->afterInsert = nullptr;
  MainTable->beforePost = nullptr;
}

void TF_VeiculoTransportadora::FormCreate(TComponent* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // The buttons use editor_ without testing it, so it has to exist before the first click. The
  // global points at the same object and does not own a second one.
  editor_ = zorda::ui::create<TF_VeiculoTransportadoraDetalhe>(this, this);
  F_VeiculoTransportadoraDetalhe = editor_;
  // Until the first Localiza both filters are 0: the list shows every vehicle.
  MainTable->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(0);
  MainTable->paramByName(QStringLiteral("CODIGO_PROPRIETARIO")).setAsFloat(0);
}

void TF_VeiculoTransportadora::FormShow(TComponent* Sender) { TF_EntryGrid5::FormShow(Sender); }

void TF_VeiculoTransportadora::FormDestroy(TComponent* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  if (editor_) {
    // The global is cleared only if it still points at this editor, so another form's editor
    // registered there meanwhile is left alone.
    if (F_VeiculoTransportadoraDetalhe.get() == editor_)
      F_VeiculoTransportadoraDetalhe = nullptr;
    editor_->Free();
    editor_ = nullptr;
  }
}

void TF_VeiculoTransportadora::B_NovoClick(TComponent*) {
  editor_->NovoRegistro(MainTable);
  // Searches again once the editor returns, whether or not the new vehicle was saved, so the list
  // is read afresh with the current filters.
  B_Localiza->Click();
}

void TF_VeiculoTransportadora::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  // With a closed or empty list there is no current row to edit, and the editor is not opened.
  if (MainTable->isActive() && !MainTable->isEmpty())
    editor_->AlteraRegistro(MainTable);
}

void TF_VeiculoTransportadora::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid5::B_ExcluiClick(Sender);
  // The links are checked before the editor is called; a refusal has already shown its message, so
  // nothing more happens here.
  if (PodeExcluirVeiculo())
    editor_->ExcluiRegistro(MainTable, true);
}

// Opens a second editor for a vehicle linked to the one being edited. INSERT creates a vehicle and
// adds the link to Query; any other operation edits the vehicle of Query's current row. Both
// editors share MainTable's cursor and pending changes, hence the saving and restoring around the
// call.
void TF_VeiculoTransportadora::veiculoTransportadora(const QString& Operacao, zorda::data::Query* Query) {
  const QString chave = QStringLiteral("CODIGO_EQUIPAMENTO");
  // Remembered by key, because the second editor moves the cursor and may add rows.
  const QVariant lembrado = MainTable->fieldByName(chave).value();
  // The vehicle's posted but unsaved values: leaving the second editor without saving drops every
  // pending change of the shared query, and the first editor must get them back.
  QList<QPair<QString, QVariant>> valores;
  for (zorda::data::Field* f : MainTable->fields())
    valores.append({f->fieldName(), f->value()});
  // Returns to the first vehicle and reopens it for editing. A pending insert or edit is cancelled
  // first, so that moving the cursor does not try to post it and run the checks on an unfinished
  // record.
  const auto volta = [&] {
    if (MainTable->state() == DataSetState::Insert || MainTable->state() == DataSetState::Edit)
      MainTable->cancel();
    const bool achou = MainTable->locate(chave, lembrado);
    MainTable->edit();
    if (!achou)
      return;
    for (const auto& [nome, valor] : valores) {
      zorda::data::Field& f = MainTable->fieldByName(nome);
      // Writes only what differs, with null compared first, so fields that kept their value are
      // not touched and their change handlers have no reason to run.
      if (f.isNull() != valor.isNull() || (!valor.isNull() && f.value() != valor))
        f.setValue(valor);
    }
  };
  QVariant vinculado;
  if (Operacao != QLatin1String("INSERT")) {
    // The linked vehicle must be a row of the list: with a narrower filter the second editor would
    // open on the vehicle being edited.
    vinculado = Query->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO_VINCULADO")).value();
    // This locate is only a test; the cursor goes back to the first vehicle below. On failure
    // volta is called by hand, since the guard that normally runs it does not exist yet and recusa
    // leaves by an exception.
    if (!MainTable->locate(chave, vinculado)) {
      volta();
      recusa(QStringLiteral("O veículo vinculado %1 não está entre os veículos da lista. Limpe os filtros (Veículo e"
                            " Proprietário), clique em Localiza e tente novamente.")
                 .arg(vinculado.toString()));
    }
    MainTable->locate(chave, lembrado);
  }
  auto* segundo = zorda::ui::create<TF_VeiculoTransportadoraDetalhe>(editor_, this);
  // The second editor handles one vehicle only: new records, photos and further linked vehicles
  // are switched off, which keeps the nesting to two levels.
  segundo->B_Novo->setEnabled(false);
  segundo->Novo1->Enabled = false;
  segundo->pgcVeiculos->setPageVisible(segundo->TabFoto, false);
  segundo->btnAdicionarVeiculos->setEnabled(false);
  segundo->btnAlteraVeiculo->setEnabled(false);
  // From here until the guard runs, this is the editor in use, and the checks made during a post
  // concern its fields rather than those of the first editor.
  editorAtual_ = segundo;
  // Cleans up on every way out, including an Abort raised inside the second editor. The order
  // matters: the pointer is cleared before the editor is freed, and the first vehicle is restored
  // after the second editor is gone.
  struct Libera {
    TF_VeiculoTransportadora* lista;
    TF_VeiculoTransportadoraDetalhe* editor;
    std::function<void()> volta;
    ~Libera() {
      lista->editorAtual_ = nullptr;
      editor->Free();
      // Destructors are noexcept by default, so an exception leaving this one would end the
      // program. An error while restoring is therefore dropped here.
      try {
        volta();
      } catch (...) {
      }
    }
  } libera{this, segundo, volta};
  if (Operacao == QLatin1String("INSERT")) {
    // Cleared before the editor opens and set by MainTableAfterPost, so a true value afterwards
    // means that a record was posted in between. If the user leaves without saving, no link is
    // made.
    GravarComposicao = false;
    segundo->NovoRegistro(MainTable);
    if (GravarComposicao) {
      const double novo = MainTable->fieldByName(chave).asFloat();
      // Guards against linking a vehicle to itself when the cursor ends on the first vehicle. If
      // vehicle 120 is being edited and 135 is created, the new link row holds 120 as the vehicle
      // and 135 as the linked one.
      if (novo != lembrado.toDouble()) {
        Query->append();
        Query->fieldByName(QStringLiteral("ID_EQUIPAMENTO_VINCULADO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_FRO.SQ_EQUIPAMENTO_VINCULADO")));
        Query->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setValue(lembrado);
        Query->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO_VINCULADO")).setAsFloat(novo);
        Query->post();
        GravaImediatamente(*Query);
      }
    }
  } else {
    // The cursor was put back on the first vehicle after the test above, so it is moved again just
    // before the editor reads the current row.
    MainTable->locate(chave, vinculado);
    segundo->AlteraRegistro(MainTable);
  }
}

// Shows the message, moves the focus to the named edit of the editor in use, and aborts. The focus
// must be set before Abort, which does not return. Without an editor, or with a null name, only
// the message and the abort remain. The edit is found by object name, so renaming a control in the
// editor means changing the names used here too.
void TF_VeiculoTransportadora::recusaCampo(const QString& mensagem, const char* edit, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  if (TF_VeiculoTransportadoraDetalhe* e = EditorAtual())
    if (edit)
      TCampoCodigo::Foca(e->findChild<QWidget*>(QLatin1String(edit)));
  Abort();
}

// Goes through the button, so a double click follows the same path as changing a record with
// B_Altera.
void TF_VeiculoTransportadora::grdCadVeiculoDBTableView1DblClick(TComponent*) { B_Altera->Click(); }

void TF_VeiculoTransportadora::B_LocalizaClick(TComponent* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  // Closed before the parameters change and opened again, so that the new filter values take
  // effect. A 0 in either edit means no restriction by that filter.
  MainTable->close();
  MainTable->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(edtPlaca->Value());
  MainTable->paramByName(QStringLiteral("CODIGO_PROPRIETARIO")).setAsFloat(edtProprietario->Value());
  MainTable->open();
}

bool TF_VeiculoTransportadora::PodeExcluirVeiculo() {
  auto q = novaQuery(QLatin1String(sql::kVinculados));
  q->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setValue(MainTable->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).value());
  q->open();
  // One linked row is enough to refuse: the user has to remove the links before the vehicle can
  // go.
  if (q->fieldByName(QStringLiteral("QTDE")).asFloat() > 0) {
    MessageDlg(QStringLiteral("Este Veículo possui equipamentos vinculados, faça a exclusão dos vínculos e tente novamente!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// ---- filters

void TF_VeiculoTransportadora::btnVeiculoClick(TComponent*) {
  edtPlaca->setFocus();
  const QVariant codigo = F_PesquisaGlobal5->Open(QLatin1String(sql::kPesquisaVeiculo), 1, 2, 3, pgWordSearch);
  // A search that returns no code leaves the present filter and its label as they were.
  if (codigo.isValid() && !codigo.isNull()) {
    edtPlaca->setValue(codigo.toDouble());
    // Called directly so that the label is updated at once; the focus is still in the edit, whose
    // own exit event comes later.
    edtPlacaExit(edtPlaca);
  }
}

void TF_VeiculoTransportadora::edtPlacaExit(TComponent*) {
  // 0 stands for every vehicle, so no lookup is made and no error shown.
  if (edtPlaca->Value() == 0) {
    lblPlaca->setCaption(kTodos);
    return;
  }
  auto q = novaQuery(QLatin1String(sql::kDescricaoVeiculo));
  q->paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(edtPlaca->Value());
  q->open();
  // The empty test comes first, so the field is read only when there is a row. A vehicle found
  // with a null description is treated like one not found.
  if (q->isEmpty() || q->field(0).isNull()) {
    MessageDlg(QStringLiteral("Veículo inválido ou não Cadastrado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    lblPlaca->setCaption(kTodos);
  } else {
    lblPlaca->setCaption(q->field(0).asString());
  }
}

void TF_VeiculoTransportadora::edtPlacaKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3)
    btnVeiculo->Click();
}

void TF_VeiculoTransportadora::btnProprietarioClick(TComponent*) {
  edtProprietario->setFocus();
  const QVariant codigo = F_PesquisaGlobal5->Open(QLatin1String(sql::kPesquisaProprietario), 1, 2, 3, pgWordSearch);
  if (codigo.isValid() && !codigo.isNull()) {
    edtProprietario->setValue(codigo.toDouble());
    edtProprietarioExit(edtProprietario);
  }
}

void TF_VeiculoTransportadora::edtProprietarioExit(TComponent*) {
  const double codigo = edtProprietario->Value();
  if (codigo == 0) {
    lblProprietario->setCaption(kTodos);
    return;
  }
  // Looks the owner up by code; a missing row and a null description end in the same message.
  const QVariant descricao = RetornaValor(QStringLiteral("ZORDA_FRO.PROPRIETARIO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_PROPRIETARIO"), QString(), codigo);
  if (!descricao.isValid() || descricao.isNull()) {
    MessageDlg(QStringLiteral("Proprietário inválido ou não cadastrado."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    lblProprietario->setCaption(kTodos);
    return;
  }
  // Set before the activity check, so the name of an inactive owner is already on screen when the
  // refusal appears.
  lblProprietario->setCaption(descricao.toString());
  auto q = novaQuery(QLatin1String(sql::kEntidadeProprietario));
  q->paramByName(QStringLiteral("CODIGO_PROPRIETARIO")).setAsFloat(codigo);
  q->open();
  // An owner without an entity gives 0, which skips the activity check. Otherwise an entity
  // reported as 0 by EntidadeAtiva is refused, and the exception also ends a btnProprietarioClick
  // that called this.
  const double entidade = q->isEmpty() ? 0 : q->field(0).asFloat();
  if (entidade != 0 && EntidadeAtiva(entidade) == 0)
    recusa(kProprietarioInativo, TMsgDlgType::mtError);
}

void TF_VeiculoTransportadora::edtProprietarioKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_F3)
    btnProprietario->Click();
}

void TF_VeiculoTransportadora::btnExportaExcelClick(TComponent*) {
  if (MainTable->isActive() && !MainTable->isEmpty())
    ExportaGrid(*grdCadVeiculoDBTableView1);
}

// ---- MainTable

void TF_VeiculoTransportadora::MainTableAfterInsert(DataSet& ds) {
  // The code is taken when the insert starts, not when it is posted, so the editor and the
  // patrimony number can use it straight away.
  const double codigo = ProximoSequencial(QStringLiteral("ZORDA_FRO.SQ_EQUIPAMENTO"));
  ds.fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(codigo);
  ds.fieldByName(QStringLiteral("ODOMETRO_HORIMETRO")).setAsString(QStringLiteral("O"));
  ds.fieldByName(QStringLiteral("CONDICAO_EQUIPAMENTO")).setAsString(QStringLiteral("T"));
  ds.fieldByName(QStringLiteral("ATIVO_INATIVO")).setAsString(QStringLiteral("A"));
  ds.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("L"));
  ds.fieldByName(QStringLiteral("TIPO_LOGISTICA")).setAsString(QStringLiteral("O"));
  // The 'f' format with no decimals writes the code in full: 1500000 stays "1500000", where the
  // default format would give "1.5e+06". The user may replace this proposal, but the post refuses
  // a blank one.
  ds.fieldByName(QStringLiteral("NUMERO_PATRIMONIO")).setAsString(QString::number(codigo, 'f', 0));
}

void TF_VeiculoTransportadora::MainTableAfterOpen(DataSet& ds) {
  TF_EntryGrid5::MainTableAfterOpen(ds);
  // The formats belong to the fields, so they are set once the query is open. They show three
  // decimals and at least one whole digit.
  ds.fieldByName(QStringLiteral("TARA_KG")).setDisplayFormat(QStringLiteral("##,###,##0.000"));
  ds.fieldByName(QStringLiteral("CAPACIDADE_CARGA")).setDisplayFormat(QStringLiteral("##,###,##0.000"));
}

void TF_VeiculoTransportadora::MainTableAfterPost(DataSet& ds) {
  TF_EntryGrid5::MainTableAfterPost(ds);
  // Set by every successful post on MainTable; veiculoTransportadora clears it beforehand and
  // reads it to learn whether its second editor saved.
  GravarComposicao = true;
}

// Checks the record in a fixed order and stops at the first failure. Each refusal raises an
// exception, so the post does not happen and later checks do not run. Some steps also write to the
// row, such as the denomination's description, so this is more than a test.
void TF_VeiculoTransportadora::MainTableBeforePost(DataSet& ds) {
  const auto campo = [&ds](const char* nome) -> Field& { return ds.fieldByName(QLatin1String(nome)); };
  // The order here is the order in which missing fields are reported, one per attempt. The third
  // column is the object name of the edit that gets the focus.
  const struct {
    const char* coluna;
    const char* mensagem;
    const char* edit;
  } obrigatorios[] = {
      {"CODIGO_OBJETO_CUSTO", "Atenção! O campo Objeto Custo deve ser preenchido!", "edtObjetoCusto"},
      {"CODIGO_GRUPO", "Atenção! O campo Grupo deve ser preenchido!", "edtGrupo"},
      {"CODIGO_DENOMINACAO", "Atenção! O campo Denominação deve ser preenchido!", "edtDenominacao"},
      {"CODIGO_MARCA", "Atenção! O campo Marca deve ser preenchido!", "edtMarca"},
      {"CODIGO_MODELO", "Atenção! O campo Modelo deve ser preenchido!", "edtModelo"},
      {"CODIGO_TIPO", "Atenção! O campo Tipo deve ser preenchido!", "edtTipo"},
      {"CODIGO_COR", "Atenção! O campo Cor da aba Características deve ser preenchido!", "edtCor"},
      {"CODIGO_PROPRIETARIO", "Atenção! O campo Proprietário da aba Características deve ser preenchido!", "edtProprietario"},
  };
  for (const auto& o : obrigatorios)
    if (campo(o.coluna).isNull())
      recusaCampo(QString::fromUtf8(o.mensagem), o.edit);

  // The owner's data, only when the owner is a person who is an active employee.
  {
    auto q = novaQuery(QLatin1String(sql::kDadosProprietario));
    q->paramByName(QStringLiteral("CODIGO_PROPRIETARIO")).setValue(campo("CODIGO_PROPRIETARIO").value());
    q->open();
    // No row means that these demands do not apply to this owner, and the activity check inside
    // the block is skipped as well.
    if (!q->isEmpty()) {
      const struct {
        const char* coluna;
        const char* mensagem;
      } dados[] = {
          {"NOME_MAE", "Atenção! O Proprietário não Possui o Nome da Mãe Cadastrado, Verifique no Cadastro de Entidade!"},
          {"NUMERO_PIS", "Atenção! O Proprietário não Possui o Número do PIS Cadastrado, Verifique no Cadastro de Entidade!"},
          {"DATA_NASCIMENTO",
           "Atenção! O Proprietário não Possui a Data de Nascimento Cadastrado, Verifique no Cadastro de Entidade!"},
          {"FONE", "Atenção! O Proprietário não Possui o Telefone Cadastrado, Verifique no Cadastro de Entidade!"},
      };
      for (const auto& d : dados)
        if (vazio(q->fieldByName(QLatin1String(d.coluna))))
          recusa(QString::fromUtf8(d.mensagem));
      const double entidade = q->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
      if (entidade != 0 && EntidadeAtiva(entidade) == 0)
        recusa(kProprietarioInativo, TMsgDlgType::mtError);
    }
  }

  if (campo("CODIGO_MATERIAL").isNull())
    recusaCampo(QStringLiteral("Atenção! O campo Tipo Combustível da aba Dados Técnicos deve ser preenchido!"), "edtTipoCombustivel");
  // Trimmed, unlike the test used for the CT-e fields, so a number made only of spaces is refused
  // here.
  if (campo("NUMERO_PATRIMONIO").asString().trimmed().isEmpty())
    recusaCampo(QStringLiteral("Atenção! O campo Nº Patrimônio da aba Características deve ser preenchido!"), "edtNumPatrimonio");
  // Only null is refused; a capacity of 0 passes.
  if (campo("CAPACIDADE_M3").isNull())
    recusaCampo(QStringLiteral("Atenção! O campo Capacidade M³ da aba Características deve ser preenchido!"), "edtCapacidadeM3");

  // The data a CT-e carries, when the company asks for it (no parameter row counts as 0).
  {
    auto q = novaQuery(QLatin1String(sql::kObrigatorioCte));
    q->paramByName(QStringLiteral("codigo_empresa")).setValue(RetornaEmpresa());
    q->open();
    // The extra fields are demanded only when the parameter is exactly 1; any other value leaves
    // them optional.
    if (!q->isEmpty() && q->field(0).asFloat() == 1) {
      const struct {
        const char* coluna;
        const char* titulo;
        const char* edit;
      } cte[] = {{"ANO_MODELO", "Ano / Modelo", "edtAnoModelo"}, {"RENAVAM", "RENAVAM", "edtRenavam"},
                 {"NUMERO_CHASSIS", "Chassis", "edtChassis"},     {"RNTRC", "RNTRC", "edtRntrc"},
                 {"CIDADE_PLACA", "Cidade", "edtCidade"},         {"UF_PLACA", "UF", "edtUf"}};
      for (const auto& c : cte)
        if (vazio(campo(c.coluna)))
          recusaCampo(QStringLiteral("Atenção! O campo ") + QString::fromUtf8(c.titulo) +
                 QStringLiteral(" da aba Características deve ser preenchido quando o parâmetro \"Valida Campos"
                                " Obrigatórios do Veículo\" estiver marcado no cadastro de Parâmetros de Vendas, aba"
                                " Frete, sub-aba CT-e !"),
                      c.edit);
    }
  }

  // Plate, reception stamp and denomination are looked up only when new or changed.
  if (novoOuAlterado(ds, campo("NUMERO_PLACA"))) {
    auto q = novaQuery(QLatin1String(sql::kPlaca));
    q->paramByName(QStringLiteral("numero_placa")).setAsString(campo("NUMERO_PLACA").asString());
    q->open();
    // Any row found refuses the post. This goes through recusa, so the focus stays where it was.
    if (!q->isEmpty())
      recusa(QStringLiteral("Atenção! Placa já Cadastrada no Sistema!"));
  }
  if (novoOuAlterado(ds, campo("CARIMBO_RECEPCAO"))) {
    auto q = novaQuery(QLatin1String(sql::kCarimbo));
    q->paramByName(QStringLiteral("CARIMBO_RECEPCAO")).setAsString(campo("CARIMBO_RECEPCAO").asString());
    q->open();
    // The plate of the first row found is added to the message, so the user can tell which vehicle
    // already holds the stamp.
    if (!q->isEmpty())
      recusa(QStringLiteral("Atenção! Carimbo Recepção já Cadastrado no Veículo Placa: ") +
             q->fieldByName(QStringLiteral("NUMERO_PLACA")).asString() + QStringLiteral("!"));
  }
  if (novoOuAlterado(ds, campo("CODIGO_DENOMINACAO"))) {
    auto q = novaQuery(QLatin1String(sql::kDenominacao));
    q->paramByName(QStringLiteral("CODIGO_DENOMINACAO")).setValue(campo("CODIGO_DENOMINACAO").value());
    q->open();
    if (q->isEmpty()) {
      // Cleared before refusing, so the description of the previous denomination does not stay
      // beside a code that does not exist.
      campo("DESCRICAO_DENOMINACAO").clear();
      recusa(QStringLiteral("Denominação inválida ou não cadastrada."));
    }
    campo("DESCRICAO_DENOMINACAO").setValue(q->fieldByName(QStringLiteral("DESCRICAO")).value());
    // Copied only when the denomination has a value; otherwise whatever the vehicle already holds
    // is kept. Since this runs only for a new or changed denomination, later edits to these two
    // fields are not overwritten by each post.
    for (const char* tipo : {"TIPO_RODADO", "TIPO_CARROCERIA"})
      if (!vazio(q->fieldByName(QLatin1String(tipo))))
        campo(tipo).setValue(q->fieldByName(QLatin1String(tipo)).value());
  }

  // The driver is optional: 0 means none and skips the check.
  const double motorista = campo("ID_ENTIDADE_MOTORISTA").asFloat();
  if (motorista != 0 && EntidadeAtiva(motorista) == 0)
    recusa(QStringLiteral("Atenção! Esse Motorista encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
           TMsgDlgType::mtError);
}

void TF_VeiculoTransportadora::MotoristaPeloCadastroEntidades(const QString& Operacao) {
  // Only INSERT may start without a driver; any other operation needs one on the current vehicle
  // and is refused before the entity form is created.
  if (Operacao != QLatin1String("INSERT")) {
    const Field& motorista = MainTable->fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
    if (motorista.isNull() || motorista.asFloat() == 0)
      recusa(QStringLiteral("É Necessário Informar um Motorista!"));
  }
  auto* lista = zorda::ui::create<TF_Entidade2>(this);
  F_Entidade2 = lista;
  // Runs even if the entity form raises an exception. The global is cleared before the form is
  // freed, so it does not point at a destroyed object.
  struct Libera {
    TF_Entidade2* l;
    ~Libera() {
      F_Entidade2 = nullptr;
      l->Free();
    }
  } libera{lista};
  lista->entidadeTerceiroPeloCadastroVeiculo(Operacao, *MainTable);
}

}  // namespace zorda::entities
