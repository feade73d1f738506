/*
 * Lists the entities filtered by role type, by active state and by a search on one column, and
 * opens the master editor on them. The role boxes and the radio group become the parameters tipo1
 * to tipo9 and ativa, with role keys read from Q_Tipo_Entidade, so abreTipos must run before the
 * list is filtered. Searching and sorting rewrite lines of the statement between or after its
 * marker lines, while filter clicks change parameters alone and keep both. The flag filtrando_
 * stops the boxes' click handlers from reopening the query while code sets them. The vehicle
 * registration enters through a method of its own that hands a driver's code back.
 */
#include "entities/master/U_Entidade2.h"

#include "entities/master/U_ConsultaPreCadastroEntidade.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/master/U_Entidade2_sql.h"
#include "entities/master/U_Pesquisa_Entidade2.h"
#include "framework/DataModule_Library.h"
#include "framework/globallib/Preferencias.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::Query;

LibraryGlobal<TF_Entidade2> F_Entidade2;

namespace {

// The filter slots: caption and the column of the role-type query, in the order of :tipo1 ... :tipo9.
const std::pair<const char*, const char*> kFiltros[] = {
    {"Assessor Pecuário", "Assessor"}, {"Cliente", "Cliente"},       {"Fornecedor", "Fornecedor"},
    {"Funcionário", "Funcionario"},    {"Pecuarista", "Pecuarista"}, {"Agente", "Representante"},
    {"Transportadora", "Transportadora"}, {"Cooperado", "Cooperado"}, {"Terceiro", "Terceiro"}};

// Also the list of names btnPesquisarClick accepts: the chosen column is pasted into the
// statement, so a name not found here is ignored.
const char* const kColunasPesquisa[] = {"codigo_entidade", "nome",     "fantasia",     "endereco",  "bairro",
                                        "cidade",          "cep",      "uf",           "e_mail",    "caixa_postal",
                                        "fone",            "fax",      "tipo_entidade", "cpf_cnpj", "rg_inscricao",
                                        "numero_rg",       "aprovacao", "data_validade", "observacao", "id_entidade",
                                        "codigo_antigo"};
// The first three become LIKE patterns in Predicado, the others are used as SQL operators.
const char* const kOperadores[] = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};

// Opens the master editor as the list's callers do and frees it afterwards, also on error.
struct Editor {
  TF_Entidade2_Detalhe* e;
  // The global points at this editor as long as the struct lives, for code that reaches the editor
  // through it.
  explicit Editor(TComponent* owner) : e(zorda::ui::create<TF_Entidade2_Detalhe>(owner)) { F_Entidade2_Detalhe = e; }
  // Clears the global only if no other editor has replaced it meanwhile, then frees the form.
  // Being a destructor, it also runs on early returns and exceptions.
  ~Editor() {
    if (F_Entidade2_Detalhe.get() == e)
      F_Entidade2_Detalhe = nullptr;
    e->Free();
  }
};

}  // namespace

TF_Entidade2::TF_Entidade2(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Entidade2")) {
  setCaption(QStringLiteral("Entidade"));
  resize(900, 600);
  qryEntidades.setConnection(&DataModule_Library->Database1);
  Q_Tipo_Entidade.setConnection(&DataModule_Library->Database1);
  qryEntidades.sql().setText(QString::fromUtf8(sql::kEntidades));
  Q_Tipo_Entidade.sql().setText(QString::fromUtf8(sql::kTipoEntidade));
  // Kept before a search or a sort changes lines, so that btnPesquisarClick can go back to it.
  sqlInicial_ = qryEntidades.sql().text();
  // A 0 means that the slot selects no role type. These are starting values; parametros puts in
  // the real keys before the list is opened.
  for (int i = 1; i <= 9; ++i) qryEntidades.paramByName(QStringLiteral("tipo%1").arg(i)).setValue(0);
  qryEntidades.paramByName(QStringLiteral("ativa")).setValue(1);
  MainTable = &qryEntidades;

  auto* layout = new QVBoxLayout(ClientArea);
  gbFiltro = new TGroupBox(this, ClientArea, QStringLiteral("gbFiltro"), QStringLiteral("Tipo de Entidade"));
  auto* filtro = new QHBoxLayout(gbFiltro);
  // One index ties three things together: filtros[i], kFiltros[i] and parameter tipo(i+1). Index 2
  // is Fornecedor and feeds tipo3, so moving an entry in kFiltros must go with the same move in
  // the query.
  for (size_t i = 0; i < filtros.size(); ++i) {
    filtros[i] = new TCheckBox(this, gbFiltro, QStringLiteral("cb") + QLatin1String(kFiltros[i].second),
                               QString::fromUtf8(kFiltros[i].first));
    filtros[i]->OnClick = [this](TComponent* s) { FiltroClick(s); };
    filtro->addWidget(filtros[i]);
  }
  cbTodas = new TCheckBox(this, gbFiltro, QStringLiteral("cbTodas"), QStringLiteral("Todas"));
  cbTodas->OnClick = [this](TComponent* s) { cbTodasClick(s); };
  filtro->addWidget(cbTodas);
  rgAtivas = new TRadioGroup(this, gbFiltro, QStringLiteral("rgAtivas"), QString());
  rgAtivas->setItems({QStringLiteral("Ativas"), QStringLiteral("Inativas")});
  rgAtivas->Columns = 2;
  rgAtivas->setItemIndex(0);
  rgAtivas->OnClick = [this](TComponent* s) { FiltroClick(s); };
  filtro->addWidget(rgAtivas);
  layout->addWidget(gbFiltro);

  auto* pesquisa = new QHBoxLayout;
  cbColuna = new TComboBox(this, ClientArea, QStringLiteral("cbColuna"));
  QStringList colunas;
  for (const char* c : kColunasPesquisa) colunas << QLatin1String(c);
  cbColuna->setItems(colunas);
  cbColuna->setItemIndex(int(colunas.indexOf(QStringLiteral("nome"))));
  cbOperador = new TComboBox(this, ClientArea, QStringLiteral("cbOperador"));
  QStringList operadores;
  for (const char* o : kOperadores) operadores << QLatin1String(o);
  cbOperador->setItems(operadores);
  cbOperador->setItemIndex(0);
  edtPesquisa = new TEdit(this, ClientArea, QStringLiteral("edtPesquisa"));
  // Enter starts the search, and clearing the key keeps it from reaching the edit. The button is
  // created further down, but the lambda reads the member when a key is pressed, by which time it
  // is set.
  edtPesquisa->OnKeyPress = [this](TComponent*, QChar& k) {
    if (k == QChar(13)) {
      k = QChar();
      btnPesquisar->Click();
    }
  };
  rgCaixa = new TRadioGroup(this, ClientArea, QStringLiteral("rgCaixa"), QString());
  rgCaixa->setItems({QStringLiteral("&Maiúsculas"), QStringLiteral("Mi&núsculas"), QStringLiteral("&Idêntico")});
  rgCaixa->Columns = 3;
  rgCaixa->setItemIndex(0);
  btnPesquisar = new TSpeedButton(this, ClientArea, QStringLiteral("btnPesquisar"), QStringLiteral("&Pesquisar"));
  btnPesquisar->OnClick = [this](TComponent* s) { btnPesquisarClick(s); };
  btnPreCadastros = new TSpeedButton(this, ClientArea, QStringLiteral("btnPreCadastros"), QStringLiteral("&Pré Cadastros"));
  btnPreCadastros->OnClick = [this](TComponent* s) { btnPreCadastrosClick(s); };
  btnPesquisa = new TSpeedButton(this, ClientArea, QStringLiteral("btnPesquisa"), QStringLiteral("Pes&quisa"));
  btnPesquisa->OnClick = [this](TComponent* s) { btnPesquisaClick(s); };
  btnPesquisa->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{cbColuna, cbOperador, edtPesquisa, rgCaixa, btnPesquisar, btnPreCadastros, btnPesquisa})
    pesquisa->addWidget(w);
  layout->addLayout(pesquisa);

  grdEntidades = new TDBGrid(this, ClientArea, QStringLiteral("grdEntidades"));
  grdEntidades->setDataSource(&dsEntidades);
  grdEntidades->setColumns({readOnlyColumn("CODIGO_ENTIDADE", "Entidade", 70), readOnlyColumn("NOME", "Razão Social", 260),
                            readOnlyColumn("FANTASIA", "Nome Fantasia", 180), readOnlyColumn("CPF_CNPJ", "CPF / CNPJ", 130),
                            readOnlyColumn("RG_INSCRICAO", "Inscrição Estadual", 120)});
  grdEntidades->OnTitleClick = [this](TComponent* s, int c) { OnCliqueTitulo(s, c); };
  // Goes through the button, so a double click does exactly what "Altera" does.
  grdEntidades->OnDblClick = [this](TComponent*) { B_Altera->Click(); };
  layout->addWidget(grdEntidades, 1);
  Grid = grdEntidades;

  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  B_Print->setCaption(QStringLiteral("&Imprime"));
  // Created with the list and released with it.
  F_Pesquisa_Entidade2 = zorda::ui::create<TF_Pesquisa_Entidade2>(this, this);
}

// Another list may have become the global one, so it is cleared only if it is this one.
TF_Entidade2::~TF_Entidade2() {
  if (F_Entidade2.get() == this)
    F_Entidade2 = nullptr;
}

// Runs the role-type query with a fixed code for each role. Its row supplies the keys that
// ChaveTipo returns and the Situacao_ columns that decide which boxes FormShow displays, so both
// depend on this call.
void TF_Entidade2::abreTipos() {
  const std::pair<const char*, int> codigos[] = {
      {"CODIGO_TIPO_CLIENTE", 1},     {"CODIGO_TIPO_REPRESENTANTE", 2}, {"CODIGO_TIPO_FORNECEDOR", 3},
      {"CODIGO_TIPO_FUNCIONARIO", 7}, {"CODIGO_TIPO_ASSESSOR", 6},      {"CODIGO_TIPO_TRANSPORTADORA", 4},
      {"CODIGO_TIPO_PECUARISTA", 5},  {"CODIGO_TIPO_COOPERADO", 9},     {"CODIGO_TIPO_TERCEIRO", 10}};
  Q_Tipo_Entidade.close();
  for (const auto& [p, c] : codigos) Q_Tipo_Entidade.paramByName(QLatin1String(p)).setValue(c);
  Q_Tipo_Entidade.open();
}

// Takes a slot from 0 to 8 and returns that role's key from the open role-type query, for slot 5
// the column Representante. A closed or empty query or a null key gives 0, the value that selects
// nothing.
double TF_Entidade2::ChaveTipo(int slot) const {
  if (!Q_Tipo_Entidade.isActive() || Q_Tipo_Entidade.isEmpty())
    return 0;
  const auto& f = Q_Tipo_Entidade.fieldByName(QLatin1String(kFiltros[slot].second));
  return f.isNull() ? 0 : f.asFloat();
}

// The order counts: the role types are opened before the boxes are shown or hidden, the boxes are
// reset to "Todas", and the list is opened once in that state. Only then are the user's stored
// choices read and the list opened again with them, so a failing preference still leaves a filled
// list.
void TF_Entidade2::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  alterandoCliente = false;
  isNovoCliente = false;
  {
    Query q(&DataModule_Library->Database1);
    q.sql().setText(QString::fromUtf8(sql::kPreCadastro));
    q.open();
    // Shown when the first field of the first row is 1; an empty result or a null hides the
    // button.
    btnPreCadastros->setVisible(!q.isEmpty() && !q.field(0).isNull() && q.field(0).asFloat() == 1);
    btnPreCadastros->setEnabled(btnPreCadastros->isVisible());
  }
  abreTipos();
  // Boxes of enabled role types only, packed from the left in the slots' order.
  int slot = 0;
  for (size_t i = 0; i < filtros.size(); ++i) {
    const auto& situacao = Q_Tipo_Entidade.fieldByName(QStringLiteral("Situacao_") + QLatin1String(kFiltros[i].second));
    const bool ativo = !situacao.isNull() && situacao.asFloat() != 0;
    filtros[i]->setVisible(ativo);
    // slot never runs ahead of i, so clearing here cannot wipe a mark set earlier. With just slots
    // 1 and 3 enabled, posicao[0] and posicao[1] end up true and the rest false.
    posicao[i] = false;
    if (ativo)
      posicao[size_t(slot++)] = true;
  }
  // Without the flag a changed box could start its click handler and reopen the list halfway
  // through the reset.
  filtrando_ = true;
  cbTodas->setChecked(true);
  for (TCheckBox* c : filtros) c->setChecked(false);
  filtrando_ = false;
  Atualiza_Grid();
  try {
    LePreferenciaUsuario(objectName(), gbFiltro);
  } catch (const std::exception&) {
    // A preference that cannot be read leaves the boxes as they are.
  }
  Atualiza_Grid();
}

void TF_Entidade2::FormDestroy(TComponent* Sender) {
  try {
    // A failure to store the boxes is swallowed so that the form can still close; the base class's
    // part runs afterwards in both cases.
    GravaPreferenciaUsuario(objectName(), gbFiltro);
  } catch (const std::exception&) {
  }
  TF_EntryGrid2::FormDestroy(Sender);
}

// Copies the boxes into the query's parameters. With Cliente and Agente ticked, tipo2 and tipo6
// get their keys and the other seven get 0; with "Todas" the nine slots get their keys. It leaves
// the search value alone.
void TF_Entidade2::parametros() {
  const bool todas = cbTodas->Checked();
  for (int i = 0; i < 9; ++i)
    qryEntidades.paramByName(QStringLiteral("tipo%1").arg(i + 1))
        .setValue(todas || filtros[size_t(i)]->Checked() ? ChaveTipo(i) : 0.0);
  qryEntidades.paramByName(QStringLiteral("ativa")).setValue(rgAtivas->ItemIndex() == 1 ? 0 : 1);
}

// Reopens the list for the boxes as they stand, keeping the statement and with it the current
// search and sort. The flag serves as a lock: setting cbTodas here may call cbTodasClick, which
// then returns at once.
void TF_Entidade2::Atualiza_Grid() {
  if (filtrando_)
    return;
  filtrando_ = true;
  try {
    qryEntidades.close();
    // "Todas" is derived, not chosen freely: it is ticked exactly when no role box is.
    const bool algum = std::any_of(filtros.begin(), filtros.end(), [](TCheckBox* c) { return c->Checked(); });
    cbTodas->setChecked(!algum);
    parametros();
    qryEntidades.open();
  } catch (...) {
    // If the open fails the flag must still be lowered, or later clicks on the filter would be
    // ignored.
    filtrando_ = false;
    throw;
  }
  filtrando_ = false;
}

void TF_Entidade2::FiltroClick(TComponent*) { Atualiza_Grid(); }

// Ticking "Todas" clears the role boxes first. Unticking it while no role box is ticked has no
// lasting effect, since Atualiza_Grid finds no role and ticks it again.
void TF_Entidade2::cbTodasClick(TComponent*) {
  if (filtrando_)
    return;
  if (cbTodas->Checked()) {
    filtrando_ = true;
    for (TCheckBox* c : filtros) c->setChecked(false);
    filtrando_ = false;
  }
  Atualiza_Grid();
}

// Gives two results: the comparison as text and, in valorPesquisa_, the value the caller must bind
// to :VALOR_PESQUISA. "Iniciado" with " ABC " returns LIKE :VALOR_PESQUISA and leaves ABC%; "<="
// returns <= :VALOR_PESQUISA and leaves ABC. An operator outside the list is treated as "=".
QString TF_Entidade2::Predicado(const QString& operador, const QString& valor) {
  const QString v = valor.trimmed();
  if (operador == QLatin1String("Contendo"))
    valorPesquisa_ = u'%' + v + u'%';
  else if (operador == QLatin1String("Iniciado"))
    valorPesquisa_ = v + u'%';
  else if (operador == QLatin1String("Finalizado"))
    valorPesquisa_ = u'%' + v;
  else {
    valorPesquisa_ = v;
    // Only the operators of the list reach the statement.
    for (const char* o : kOperadores)
      if (operador == QLatin1String(o))
        return operador + QStringLiteral(" :VALOR_PESQUISA");
    return QStringLiteral("= :VALOR_PESQUISA");
  }
  return QStringLiteral("LIKE :VALOR_PESQUISA");
}

// Rebuilds the statement from its first form, so the previous criterion and a sort chosen by a
// column title are both dropped. With no text, the list opens filtered by the boxes alone.
void TF_Entidade2::btnPesquisarClick(TComponent*) {
  HourglassCursor ampulheta;
  qryEntidades.close();
  qryEntidades.sql().setText(sqlInicial_);
  for (int i = 1; i <= 9; ++i) qryEntidades.paramByName(QStringLiteral("tipo%1").arg(i)).setValue(0);
  qryEntidades.paramByName(QStringLiteral("ativa")).setValue(1);
  {
    // Sets "Todas" as Atualiza_Grid does; the flag keeps its click handler from opening the query
    // before the statement is ready.
    filtrando_ = true;
    const bool algum = std::any_of(filtros.begin(), filtros.end(), [](TCheckBox* c) { return c->Checked(); });
    cbTodas->setChecked(!algum);
    filtrando_ = false;
  }
  parametros();
  const QString texto = edtPesquisa->Text();
  const QString coluna = cbColuna->Text();
  const bool colunaValida =
      std::any_of(std::begin(kColunasPesquisa), std::end(kColunasPesquisa), [&](const char* c) { return coluna == QLatin1String(c); });
  if (!texto.isEmpty() && colunaValida) {
    auto& linhas = qryEntidades.sql();
    const int inicio = linhas.indexOf(QString::fromUtf8(sql::kMarcadorWhere));
    const int fim = linhas.indexOf(QString::fromUtf8(sql::kMarcadorOrderBy));
    for (int i = fim - 1; i > inicio; --i) linhas.removeAt(i);
    // Converts the typed text and not the column, which is compared as stored: with "Maiúsculas",
    // "silva" finds names kept in upper case.
    const QString valor = rgCaixa->ItemIndex() == 0   ? texto.toUpper()
                          : rgCaixa->ItemIndex() == 1 ? texto.toLower()
                                                      : texto;
    // The line starts with AND because it continues the statement's WHERE. Predicado must run
    // before the next line, as it is what fills valorPesquisa_.
    linhas.insert(inicio + 1, QStringLiteral("AND ") + coluna + u' ' + Predicado(cbOperador->Text(), valor));
    qryEntidades.paramByName(QStringLiteral("VALOR_PESQUISA")).setValue(valorPesquisa_);
    // Set again because the statement changed after the first call.
    parametros();
  }
  qryEntidades.open();
}

// Sorts by the clicked column and keeps the current search. The lines from the order marker to the
// end are replaced by the marker itself, which the next click and the next search look for, and a
// new ORDER BY; clicking "Razão Social" gives ORDER BY "NOME".
void TF_Entidade2::OnCliqueTitulo(TComponent*, int Column) {
  const auto* info = grdEntidades->column(Column);
  if (!info)
    return;
  HourglassCursor ampulheta;
  // The search value is saved before the lines change and bound again before opening. Without a
  // search the statement has no such parameter and the value stays invalid, so nothing is bound.
  const QVariant valor = qryEntidades.params().find(QStringLiteral("VALOR_PESQUISA"))
                             ? qryEntidades.paramByName(QStringLiteral("VALOR_PESQUISA")).value()
                             : QVariant();
  qryEntidades.close();
  auto& linhas = qryEntidades.sql();
  const int marcador = linhas.indexOf(QString::fromUtf8(sql::kMarcadorOrderBy));
  while (marcador >= 0 && linhas.count() > marcador) linhas.removeAt(linhas.count() - 1);
  linhas.add(QString::fromUtf8(sql::kMarcadorOrderBy));
  linhas.add(QStringLiteral("ORDER BY \"") + info->FieldName + u'"');
  parametros();
  if (valor.isValid())
    qryEntidades.paramByName(QStringLiteral("VALOR_PESQUISA")).setValue(valor);
  qryEntidades.open();
}

void TF_Entidade2::B_NovoClick(TComponent*) {
  // The editor on a new entity; it closes only once a role form gave the entity a role.
  Editor ed(this);
  // Key 0 together with true asks for a new entity, and situacao "N" marks it; an existing one
  // goes with its key, false and "A".
  ed.e->PreparaDetalhe(0, true);
  isNovoCliente = true;
  ed.e->situacao = QStringLiteral("N");
  ed.e->ShowModal();
}

void TF_Entidade2::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (qryEntidades.isEmpty())
    return;
  // The list may be moved or reopened while the editor is up, so the user's row is remembered and
  // restored both after a normal close and after an error. The bookmark is tested first, because
  // the row may be gone by then.
  const auto marca = qryEntidades.bookmark();
  Editor ed(this);
  ed.e->PreparaDetalhe(qryEntidades.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat(), false);
  alterandoCliente = true;
  ed.e->situacao = QStringLiteral("A");
  try {
    ed.e->ShowModal();
  } catch (...) {
    if (qryEntidades.bookmarkValid(marca))
      qryEntidades.gotoBookmark(marca);
    throw;
  }
  if (qryEntidades.bookmarkValid(marca))
    qryEntidades.gotoBookmark(marca);
}

// Asks first, naming the entity and its key, and then deletes by key with a statement of its own.
// If the database refuses, a message is shown and the list stays as it is; otherwise the query is
// reopened with the same statement and parameters.
void TF_Entidade2::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (qryEntidades.isEmpty())
    return;
  const QString nome = qryEntidades.fieldByName(QStringLiteral("NOME")).asString();
  const QString id = qryEntidades.fieldByName(QStringLiteral("ID_ENTIDADE")).asString();
  if (MessageBox(QStringLiteral("Deseja excluir a entidade \"%1\" (código %2)?").arg(nome, id), QStringLiteral("Mensagem"),
                 MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QString::fromUtf8(sql::kExcluiEntidade));
  q.paramByName(QStringLiteral("OLD_ID_ENTIDADE")).setValue(qryEntidades.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  try {
    q.execSql();
  } catch (const zorda::data::DatabaseError& e) {
    // Dependent rows: the embedded engine's and Oracle's child-record error name it alike.
    const QString t = e.text();
    // A row that others still refer to gets a readable sentence with the entity's name; other
    // database errors show their own text.
    if (t.contains(QStringLiteral("Master has detail records")) || t.contains(QStringLiteral("ORA-02292")) ||
        t.contains(QStringLiteral("child record found"), Qt::CaseInsensitive))
      MessageBox(QStringLiteral("A entidade \"%1\" não pode ser excluída porque está relacionada a outras informações no sistema.")
                     .arg(nome),
                 QStringLiteral("Mensagem"), MB_OK | MB_ICONERROR);
    else
      MessageBox(t, QStringLiteral("Mensagem"), MB_OK | MB_ICONERROR);
    return;
  }
  qryEntidades.close();
  qryEntidades.open();
}

void TF_Entidade2::btnPreCadastrosClick(TComponent*) {
  if (!btnPreCadastros->isEnabled())
    return;
  auto* fila = zorda::ui::create<TF_ConsultaPreCadastroEntidade>(this);
  try {
    fila->ShowModal();
  } catch (...) {
    fila->Free();
    throw;
  }
  fila->Free();
  // Pre-registrations may have become entities while the queue was open, so the list is read
  // again.
  Atualiza_Grid();
}

void TF_Entidade2::btnPesquisaClick(TComponent*) { F_Pesquisa_Entidade2->Show(); }

// Lets the vehicle registration create or change a driver and writes the result into
// CODIGO_FUNCIONARIO of table. "INSERT" opens the editor on a new entity; another value edits the
// driver the row already names. The row is left in edit or insert, so posting it is up to the
// caller.
void TF_Entidade2::entidadeTerceiroPeloCadastroVeiculo(const QString& operacao, zorda::data::DataSet& table) {
  Editor ed(this);
  TF_Entidade2_Detalhe* e = ed.e;
  e->B_Novo->setEnabled(false);
  e->Novo1->Enabled = false;
  e->ativandoDaTelaVeiculos = true;
  e->codigoFuncionarioVeiculo = 0;
  e->Q_Parametro_Setup.close();
  // Every role code is zeroed and only the third party's set to 10, the code abreTipos uses for
  // that role, so the editor's setup query runs for it alone. The parameters must be set before
  // the query is reopened.
  for (int i = 0; i < e->Q_Parametro_Setup.paramCount(); ++i) e->Q_Parametro_Setup.params()[i].setValue(0);
  e->Q_Parametro_Setup.paramByName(QStringLiteral("CODIGO_TIPO_TERCEIRO")).setValue(10);
  e->Q_Parametro_Setup.open();
  double r = 0;
  if (operacao == QLatin1String("INSERT")) {
    // A new entity, closed only once the third party form has given it that role.
    e->PreparaDetalhe(0, true);
    e->situacao = QStringLiteral("N");
    e->Radio(PapelEntidade::Terceiro)->setChecked(true);
    e->ShowModal();
    // A new entity left without its role keeps nothing: what the master had not committed goes.
    if (DataModule_Library->Database1.inTransaction())
      DataModule_Library->Database1.rollback();
    // A code of 0 means that no driver came out of the editor, and the field is then cleared
    // instead of storing 0.
    if (e->codigoFuncionarioVeiculo != 0)
      r = e->codigoFuncionarioVeiculo;
    if (table.state() != zorda::data::DataSetState::Edit && table.state() != zorda::data::DataSetState::Insert)
      table.edit();
    if (r != 0)
      table.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(r);
    else
      table.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).clear();
    return;
  }

  // The list may be closed when the call comes from the vehicle screen, so an empty bookmark
  // stands in, and volta tests both the list and the bookmark before moving.
  const auto marca = qryEntidades.isActive() ? qryEntidades.bookmark() : zorda::data::Bookmark{};
  auto volta = [&] {
    if (qryEntidades.isActive() && qryEntidades.bookmarkValid(marca))
      qryEntidades.gotoBookmark(marca);
  };
  filtrando_ = true;
  // Slot 8 is Terceiro. The boxes are changed under the flag so that the list is opened once, by
  // Atualiza_Grid, after abreTipos has supplied the role's key.
  for (TCheckBox* c : filtros) c->setChecked(c == filtros[8]);
  filtrando_ = false;
  abreTipos();
  Atualiza_Grid();
  const auto& codigo = table.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO"));
  // With no code or no such driver in the list, a warning is shown and table is left untouched;
  // the editor already created is freed by ed.
  if (codigo.isNull() || !qryEntidades.locate(QStringLiteral("CODIGO_FUNCIONARIO"), codigo.value())) {
    MessageDlg(QStringLiteral("Motorista não Encontrado no Cadastro de Entidades!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    volta();
    return;
  }
  e->PreparaDetalhe(qryEntidades.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat(), false);
  e->situacao = QStringLiteral("A");
  // Starts from the driver's present code, so if the editor leaves it alone the same code is
  // written back.
  e->codigoFuncionarioVeiculo = qryEntidades.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).asFloat();
  e->Radio(PapelEntidade::Terceiro)->setChecked(true);
  e->ShowModal();
  volta();
  if (e->codigoFuncionarioVeiculo != 0)
    r = e->codigoFuncionarioVeiculo;
  if (table.state() != zorda::data::DataSetState::Edit && table.state() != zorda::data::DataSetState::Insert)
    table.edit();
  if (r != 0)
    table.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).setValue(r);
  else
    table.fieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).clear();
}

namespace {

// The list as a user opens it on the demo rows.
const ScreenRegistration registro({QStringLiteral("TF_Entidade2"), {}, {}, [](const QStringList&) {
                                     auto* lista = zorda::ui::create<TF_Entidade2>(TApplication::current());
                                     // The global points at the list while it is shown, for code
                                     // that reaches the list through it.
                                     F_Entidade2 = lista;
                                     showModalAndFree(lista);
                                     F_Entidade2 = nullptr;
                                   }});

}  // namespace

}  // namespace zorda::entities
