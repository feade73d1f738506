#include "framework/C_PesquisaGlobal.h"

#include <QHeaderView>

#include "framework/BrowseSupport.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::framework {

LibraryGlobal<TF_PesquisaGlobal> F_PesquisaGlobal;
LibraryGlobal<TF_PesquisaGlobal2> F_PesquisaGlobal2;
LibraryGlobal<TF_PesquisaGlobal5> F_PesquisaGlobal5;
LibraryGlobal<TF_PesquisaGlobal5Report> F_PesquisaGlobal5Report;

using zorda::data::Query;

// ------------------------------------------------------------------ OrdenaGridPorColuna

void OrdenaGridPorColuna(TCustomDBGrid* Grid, int Column) {
  Query* q = queryDaGrade(Grid);
  const QString campo = campoDaColuna(Grid, Column);
  if (!q || campo.isEmpty())
    return;
  HourglassCursor cursor;
  const QString t = q->sql().text();
  // The statement's own WHERE and ORDER BY, not those of a sub-query, a string or a name.
  const PartesSql partes = separaWhereOrderBy(t);
  const std::vector<ParametroGuardado> params = guardaParametros(*q);
  const QString f = aspas(campo);
  const QString direcao = t.contains(QStringLiteral(" order by ") + f + QStringLiteral(" ASC /* ORDER ASC */"))
                              ? QStringLiteral(" DESC /* ORDER DESC */")
                              : QStringLiteral(" ASC /* ORDER ASC */");
  QString novo = partes.head;
  if (partes.hasWhere && !partes.condition.trimmed().isEmpty())
    novo += QStringLiteral(" where ") + partes.condition.trimmed();
  novo += QStringLiteral(" order by ") + f + direcao;
  q->close();
  q->sql().setLines({novo});
  restauraPorNome(*q, params);
  try {
    q->open();
  } catch (const std::exception&) {
    MessageDlg(QStringLiteral("Erro no filtro!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    q->close();
    q->sql().setText(t);
    restauraPorNome(*q, params);
    q->open();
  }
}

// ------------------------------------------------------------------ TF_PesquisaGlobal

TF_PesquisaGlobal::TF_PesquisaGlobal(TComponent* owner) : TForm(owner, QStringLiteral("F_PesquisaGlobal")) {
  build(this);
  setCaption(QStringLiteral("Pesquisa "));
  setPosition(TPosition::poScreenCenter);
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_Cancela = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Tabela = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
  B_Tabela->setVisible(false);
  for (QWidget* w : std::initializer_list<QWidget*>{B_OK, B_Cancela, B_Tabela})
    ToolBar1->addControl(w);
  auto* layout = new QVBoxLayout(ClientArea);
  Panel1 = new TPanel(this, ClientArea, QStringLiteral("Panel1"));
  auto* panel = new QHBoxLayout(Panel1);
  Word_Search = new TEdit(this, Panel1, QStringLiteral("Word_Search"));
  Label1 = new TLabel(this, Panel1, QStringLiteral("Label1"), QStringLiteral("Modo de Pesquisa:"));
  RadioButton1 = new TRadioButton(this, Panel1, QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"));
  RadioButton2 = new TRadioButton(this, Panel1, QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"));
  RadioButton3 = new TRadioButton(this, Panel1, QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"));
  RadioButton1->setChecked(true);
  B_Pesquisa = new TSpeedButton(this, Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
  for (QWidget* w : std::initializer_list<QWidget*>{Word_Search, Label1, RadioButton1, RadioButton2, RadioButton3, B_Pesquisa})
    panel->addWidget(w);
  layout->addWidget(Panel1);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DataSource1);
  layout->addWidget(DBGrid1, 1);
  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Pesquisar1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("Pesquisar"), ShortCut(VK_F3));
  OK1 = new TMenuItem(this, PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), ShortCut(VK_RETURN));
  Cancela1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), ShortCut(VK_ESCAPE));
  DBGrid1->PopupMenu = PopupMenu1;
  PopupMenu2 = new TPopupMenu(this, QStringLiteral("PopupMenu2"));
  PesquisarEnter1 = new TMenuItem(this, PopupMenu2, QStringLiteral("PesquisarEnter1"), QStringLiteral("Pesquisar"), ShortCut(VK_RETURN));
  Word_Search->PopupMenu = PopupMenu2;

  B_OK->OnClick = [this](TComponent*) { setModalResult(mrOk); };
  B_Cancela->OnClick = [this](TComponent*) { setModalResult(mrCancel); };
  B_Pesquisa->OnClick = bindHandler<TF_PesquisaGlobal>(this, &TF_PesquisaGlobal::B_PesquisaClick);
  Pesquisar1->OnClick = [this](TComponent*) { B_Pesquisa->Click(); };
  PesquisarEnter1->OnClick = [this](TComponent*) {
    B_Pesquisa->Click();
    if (DBGrid1->isVisible())
      DBGrid1->setFocus();
  };
  OK1->OnClick = [this](TComponent*) { B_OK->Click(); };
  Cancela1->OnClick = [this](TComponent*) { B_Cancela->Click(); };
  DBGrid1->OnDblClick = [this](TComponent*) { B_OK->Click(); };
  DBGrid1->OnTitleClick = [this](TComponent*, int c) { OrdenaGridPorColuna(DBGrid1, c); };
}

TF_PesquisaGlobal::~TF_PesquisaGlobal() { destroyComponents(); }

void TF_PesquisaGlobal::defineParametro() {
  QString v = Word_Search->Text().toUpper().trimmed();
  if (RadioButton1->Checked())
    v = QLatin1Char('%') + v + QLatin1Char('%');
  else if (RadioButton2->Checked())
    v += QLatin1Char('%');
  else if (RadioButton3->Checked())
    v = QLatin1Char('%') + v;
  if (zorda::data::Param* p = Query.params().find(QStringLiteral("WordSearch")))
    p->setAsString(v);
}

void TF_PesquisaGlobal::FormShow(TComponent*) {
  Pesquisar1->Enabled = WordSearch;
  Word_Search->setText(QString());
  Panel1->setVisible(WordSearch);
  if (WordSearch) {
    Word_Search->setFocus();
    defineParametro();
  }
  Query.close();
  Query.open();
}

void TF_PesquisaGlobal::B_PesquisaClick(TComponent*) {
  Query.close();
  defineParametro();
  Query.open();
}

QVariant TF_PesquisaGlobal::Open() {
  if (DataModule_Library && Query.connection() != &DataModule_Library->Database1)
    Query.setConnection(&DataModule_Library->Database1);
  QVariant result;
  try {
    if (ShowModal() == mrOk && Query.isActive() && !Query.isEmpty()) {
      Results.clear();
      for (zorda::data::Field* f : Query.fields())
        Results << f->value();
      if (ResultField >= 1 && ResultField <= Query.fieldCount())
        result = Query.field(ResultField - 1).value();
    }
  } catch (...) {
    Query.close();
    throw;
  }
  Query.close();
  return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const {
  return index >= 1 && index <= Results.size() ? Results.at(index - 1) : QVariant();
}

// ------------------------------------------------------------------ TF_PesquisaGlobal2

TF_PesquisaGlobal2::TF_PesquisaGlobal2(TComponent* owner)
    : TPesquisaBase(owner, QStringLiteral("F_PesquisaGlobal2"),
                    {QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                     QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")},
                    false) {}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style) {
  abreEmbrulhado(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(")"));
  Query.open();
  aplicaEstilo(Style, DefaultField, DefaultOperator);
  return resultadoDoModal(ResultField);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, const ValoresPesquisa& Valores, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style) {
  abreEmbrulhado(SQL, QStringLiteral("SELECT * FROM ("), QStringLiteral(")"));
  for (const auto& [nome, valor] : Valores)
    Query.paramByName(nome).setValue(valor);
  Query.open();
  aplicaEstilo(Style, DefaultField, DefaultOperator);
  return resultadoDoModal(ResultField);
}

void TF_PesquisaGlobal2::FormShow(TComponent*) {
  if (Word_Search->isVisible() && Word_Search->isEnabled())
    Word_Search->setFocus();
}

// ------------------------------------------------------------------ TF_PesquisaGlobal5

TF_PesquisaGlobal5::TF_PesquisaGlobal5(TComponent* owner)
    : TPesquisaBase(owner, QStringLiteral("F_PesquisaGlobal5"),
                    {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
                     QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")},
                    true) {
  Query.afterOpen = [this](zorda::data::DataSet&) { escondeRowid(); };
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                                  const QString& OrderField) {
  return abreSegundaSerie(SQL, nullptr, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const ValoresPesquisa& Valores, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
  return abreSegundaSerie(SQL, nullptr, ResultField, DefaultField, DefaultOperator, Style, OrderField, Valores);
}

void TF_PesquisaGlobal5::FormShow(TComponent*) { focoSegundaSerie(); }

void TF_PesquisaGlobal5::depoisDaPesquisa() { fechaComLinhaUnica(); }

// ------------------------------------------------------------------ TF_PesquisaGlobal5Report

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(TComponent* owner)
    : TPesquisaBase(owner, QStringLiteral("F_PesquisaGlobal5Report"),
                    {QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"), QStringLiteral("="),
                     QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")},
                    true) {
  rebuildAtSearch_ = true;
  pnlAtivo = new TPanel(this, Panel1, QStringLiteral("pnlAtivo"));
  auto* ativo = new QHBoxLayout(pnlAtivo);
  chkAtivos = new TCheckBox(this, pnlAtivo, QStringLiteral("chkAtivos"), QStringLiteral("Ativos"));
  chkInativos = new TCheckBox(this, pnlAtivo, QStringLiteral("chkInativos"), QStringLiteral("Inativos"));
  chkAtivos->setChecked(true);
  ativo->addWidget(chkAtivos);
  ativo->addWidget(chkInativos);
  Panel1->layout()->addWidget(pnlAtivo);
  pnlMultiplasSelecao = new TPanel(this, ClientArea, QStringLiteral("pnlMultiplasSelecao"));
  auto* multi = new QHBoxLayout(pnlMultiplasSelecao);
  b_SelecionarTodos = new TSpeedButton(this, pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), QStringLiteral("Selecionar Todos"));
  b_SelecionarTodos->setHint(QStringLiteral("Selecionar Todos"));
  b_DesmarcarTodos = new TSpeedButton(this, pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  b_DesmarcarTodos->setHint(QStringLiteral("Desmarcar Todos"));
  b_InverterSelecao = new TSpeedButton(this, pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), QStringLiteral("Inverter Seleção"));
  b_InverterSelecao->setHint(QStringLiteral("Inverter Seleção"));
  for (QWidget* w : std::initializer_list<QWidget*>{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
    multi->addWidget(w);
  ClientArea->layout()->addWidget(pnlMultiplasSelecao);
  b_SelecionarTodos->OnClick = bindHandler<TF_PesquisaGlobal5Report>(this, &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
  b_DesmarcarTodos->OnClick = bindHandler<TF_PesquisaGlobal5Report>(this, &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
  b_InverterSelecao->OnClick = bindHandler<TF_PesquisaGlobal5Report>(this, &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);
  // The rows carry the user's ticks and the active-rows condition: a title sorts them in memory,
  // ascending then descending, without reading them again.
  DBGrid1->OnTitleClick = [this](TComponent*, int coluna) {
    DBGrid1->sortBy(coluna, DBGrid1->sortOrder(coluna) == TSortOrder::soAscending ? TSortOrder::soDescending
                                                                                  : TSortOrder::soAscending);
  };
  auto denovo = [this](TComponent*) { Pesquisa(); };
  chkAtivos->OnClick = denovo;
  chkInativos->OnClick = denovo;
  DBGrid1->OnDblClick = [this](TComponent*) {
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query.isActive() && !Query.isEmpty()) {
      Query.edit();
      Query.field(0).setAsString(QStringLiteral("1"));
      Query.post();
    }
    B_OK->Click();
  };
  // White on dark blue when selected; otherwise black, or red for an inactive row while the
  // active boxes are shown.
  DBGrid1->OnDrawColumnCell = [this](TComponent*, TGridCell& cell) {
    if (cell.Selected) {
      cell.TextColor = Qt::white;
      cell.Background = QColor(10, 36, 106);
    } else if (!pnlAtivo->isHidden() && !parametrosPesquisa.nomeCampoAtivo.isEmpty() &&
               cell.Value(parametrosPesquisa.nomeCampoAtivo).toString() != QLatin1String("1")) {
      cell.TextColor = Qt::red;
    } else {
      cell.TextColor = Qt::black;
    }
  };
  // Only the selection column changes, in memory.
  UpdateVazio.modifySql().setText(QStringLiteral("/* seleção em memória */"));
  UpdateVazio.insertSql().setText(QStringLiteral("/* seleção em memória */"));
  UpdateVazio.deleteSql().setText(QStringLiteral("/* seleção em memória */"));
  Query.setCachedUpdates(true);
  Query.setUpdateObject(&UpdateVazio);
}

QString TF_PesquisaGlobal5Report::linhaExtra() const {
  if (pnlAtivo->isHidden() || parametrosPesquisa.nomeCampoAtivo.isEmpty())
    return QString();
  if (chkAtivos->Checked() && !chkInativos->Checked())
    return QStringLiteral(" AND ") + parametrosPesquisa.nomeCampoAtivo + QStringLiteral(" = 1 ");
  if (chkInativos->Checked() && !chkAtivos->Checked())
    return QStringLiteral(" AND ") + parametrosPesquisa.nomeCampoAtivo + QStringLiteral(" = 0 ");
  return QStringLiteral("");
}

void TF_PesquisaGlobal5Report::Pesquisa() {
  if (!pnlAtivo->isHidden() && !chkAtivos->Checked() && !chkInativos->Checked()) {
    MessageDlg(QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  TPesquisaBase::Pesquisa();
}

void TF_PesquisaGlobal5Report::depoisDaPesquisa() {
  if (Query.recordCount() == 1)
    B_OK->Click();
  else if (Query.recordCount() > 1)
    Query.first();
}

void TF_PesquisaGlobal5Report::FormShow(TComponent*) {
  Word_Search->setFocus();
  Word_Search->SelectAll();
  // Ticking the boxes here is not a click of the user: one search follows.
  auto a = chkAtivos->OnClick, i = chkInativos->OnClick;
  chkAtivos->OnClick = nullptr;
  chkInativos->OnClick = nullptr;
  chkAtivos->setChecked(true);
  chkInativos->setChecked(false);
  chkAtivos->OnClick = a;
  chkInativos->OnClick = i;
  Pesquisa();
}

void TF_PesquisaGlobal5Report::marca(int modo) {
  if (!Query.isActive() || Query.isEmpty())
    return;
  const int atual = Query.recNo();
  Query.first();
  while (!Query.eof()) {
    zorda::data::Field& sel = Query.field(0);
    const QString novo = modo == 1 ? QStringLiteral("1")
                         : modo == 0 ? QStringLiteral("0")
                                     : (sel.asString() == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1"));
    Query.edit();
    sel.setAsString(novo);
    Query.post();
    Query.next();
  }
  Query.setRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(TComponent*) { marca(1); }
void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(TComponent*) { marca(0); }
void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(TComponent*) { marca(-1); }

std::unique_ptr<QStringList> TF_PesquisaGlobal5Report::Open() {
  TParametrosPesquisa& p = parametrosPesquisa;
  std::unique_ptr<QStringList> lista;
  try {
    const bool multi = p.utilizaMultiplasSelecao;
    pnlMultiplasSelecao->setVisible(multi);
    if (p.nomeCampoAtivo.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO")))
      p.nomeCampoAtivo = QStringLiteral("ATIVO");
    pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
    abreEmbrulhado(p.Sql, QStringLiteral("SELECT T.*  FROM ("), QStringLiteral(") T "));
    Query.open();
    aplicaEstilo(pgWordSearch, p.DefaultField.toInt(), p.DefaultOperator.toInt());
    // Grid columns: 0 the selection flag, 1 to 9 the data, 10 the hidden active flag.
    QStringList nomes = nomesDosCampos(Query);
    std::vector<TColumn> colunas(11);
    colunas[0].FieldName = multi && !nomes.isEmpty() ? nomes.first() : QString();
    colunas[0].Title = QStringLiteral(" ");
    colunas[0].Visible = multi;
    for (int i = multi ? 1 : 0; i < nomes.size(); ++i) {
      const int c = multi ? i : i + 1;
      if (c >= 1 && c <= 9)
        colunas[size_t(c)].FieldName = nomes.at(i);
    }
    colunas[10].FieldName = p.nomeCampoAtivo;
    colunas[10].Visible = false;
    QStringList listados = nomes;
    listados.erase(std::remove_if(listados.begin(), listados.end(),
                                  [&](const QString& s) {
                                    return s.toUpper() == p.nomeCampoAtivo.toUpper() ||
                                           (multi && s.toUpper() == QLatin1String("SEL"));
                                  }),
                   listados.end());
    for (int c = 1; c <= 9; ++c)
      if (colunas[size_t(c)].FieldName.isEmpty() ||
          colunas[size_t(c)].FieldName.compare(p.nomeCampoAtivo, Qt::CaseInsensitive) == 0)
        colunas[size_t(c)].Visible = false;
    DBGrid1->setColumns(colunas);
    // More than three listed columns take their best widths; fewer share the grid's width.
    if (listados.size() > 3) {
      DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
      DBGrid1->resizeColumnsToContents();
      DBGrid1->horizontalHeader()->setStretchLastSection(true);  // the last listed column fills what is left
    } else {
      DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    ComboBox1->setItems(listados);
    ComboBox1->setItemIndex(p.DefaultField.toInt() - 1);
    ComboBox2->setItemIndex(p.DefaultOperator.toInt() - 1);
    if (ShowModal() == mrOk && Query.isActive() && !Query.isEmpty()) {
      lista = std::make_unique<QStringList>();
      const int rf = p.ResultField.toInt();
      if (!multi) {
        if (rf - 1 >= 0 && rf - 1 < Query.fieldCount())
          *lista << Query.field(rf - 1).asString();
      } else if (rf >= 0 && rf < Query.fieldCount()) {
        if (Query.recordCount() == 1) {
          *lista << Query.field(rf).asString();
        } else {
          Query.first();
          while (!Query.eof()) {
            if (Query.field(0).asString() == QLatin1String("1"))
              *lista << Query.field(rf).asString();
            Query.next();
          }
        }
      }
    }
  } catch (...) {
    // The dialog keeps its errors to itself.
    lista.reset();
  }
  p = TParametrosPesquisa();
  try {
    Query.cancelUpdates();
    Query.close();
  } catch (...) {
  }
  return lista;
}

namespace {

// The lookups as a screen opens them, over the example client registry of the demo.
const QString kClientes = QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE FROM ZORDA.EXEMPLO_CLIENTE");

const ScreenRegistration registro({QStringLiteral("TF_PesquisaGlobal"), {}, {}, [](const QStringList&) {
                                     F_PesquisaGlobal->Query.sql().setText(kClientes + QStringLiteral(" WHERE UPPER(NOME) LIKE :wordsearch"));
                                     F_PesquisaGlobal->ResultField = 2;
                                     F_PesquisaGlobal->WordSearch = true;
                                     F_PesquisaGlobal->Open();
                                   }});
const ScreenRegistration registro2({QStringLiteral("TF_PesquisaGlobal2"), {}, {}, [](const QStringList&) {
                                      F_PesquisaGlobal2->Open(kClientes, 1, 2, 1, pgWordSearch);
                                    }});
const ScreenRegistration registro5({QStringLiteral("TF_PesquisaGlobal5"), {}, {}, [](const QStringList&) {
                                      F_PesquisaGlobal5->Open(kClientes, 1, 2, 3, pgWordSearch);
                                    }});
const ScreenRegistration registro5Report({QStringLiteral("TF_PesquisaGlobal5Report"), {}, {},
                                          [](const QStringList&) {
                                            TParametrosPesquisa& p = F_PesquisaGlobal5Report->parametrosPesquisa;
                                            p.Sql = QStringLiteral("SELECT '0' SEL, ID_CLIENTE, NOME, ATIVO FROM ZORDA.EXEMPLO_CLIENTE");
                                            p.ResultField = 1;
                                            p.utilizaMultiplasSelecao = true;
                                            F_PesquisaGlobal5Report->Open();
                                          }});

}  // namespace


}  // namespace zorda::framework
