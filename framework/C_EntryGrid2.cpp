/*
 * Runs the first series' browse screen: it shows a query in a grid and lets the user filter, sort
 * and print it according to their rights. Showing the form saves the query's starting SQL, and
 * both the filter and the single-row refresh build on that text, so they need the form to have
 * been shown. Filtering and sorting replace the query's text, give its parameters back and reopen
 * it. The last criteria, sort and hidden condition stay in the form, so the next filter dialog
 * starts from them. Menu items act by clicking their buttons.
 */
#include "framework/C_EntryGrid2.h"

#include "framework/BrowseSupport.h"
#include "framework/C_FiltroGlobal.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/LogAuditoria.h"

#include <QCoreApplication>

namespace zorda::framework {

using zorda::data::Query;

namespace {

// The sort of the first series on Q by the field F: with toggle, the direction follows the ORDER
// markers of the last sort; without, always ascending.
void ordenaPrimeiraSerie(Query& q, const QString& campo, bool alterna, TForm* form) {
  HourglassCursor cursor;
  const QString f = aspas(campo);
  QString texto = q.sql().text();
  // The first marker is taken here, where the second series' sort takes the last one.
  const int p = int(texto.indexOf(kMarcadorOrderBy));
  QString direcao;
  // The direction is read back from the statement itself. A first click on NOME finds no ascending
  // mark and sorts ASC, the second finds it and sorts DESC, the third finds the DESC text and
  // returns to ASC; another column starts at ASC. The text searched for must stay identical to
  // what the ORDER BY line below writes, or the toggle stops working.
  if (alterna)
    direcao = texto.contains(QStringLiteral("ORDER BY ") + f + QStringLiteral(" ASC /* ORDER ASC */"))
                  ? QStringLiteral(" DESC /* ORDER DESC */")
                  : QStringLiteral(" ASC /* ORDER ASC */");
  const std::vector<ParametroGuardado> params = guardaParametros(q);
  q.close();
  // Without a marker the statement is wrapped, so that a sort of its own ends up inside the
  // parentheses: SELECT A FROM T becomes SELECT * FROM (SELECT A FROM T) X. With one, the marker
  // and everything after it are cut and written anew.
  if (p > 0)
    q.sql().setText(texto.left(p));
  else
    q.sql().setText(QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X"));
  q.sql().add(kMarcadorOrderBy);
  q.sql().add(QStringLiteral("ORDER BY ") + f + direcao);
  restauraPorNome(q, params);
  q.open();
  // Sorting another query of the form leaves the remembered order alone. The name is stored
  // without direction but with its quotes, and filtra reads "NOME" back as the single entry NOME.
  if (auto* browse = dynamic_cast<TF_EntryGrid2*>(form); browse && browse->MainTableFiltro == &q)
    browse->ULTIMO_ORDER_BY_Filtro = f;
}

}  // namespace

void OrdenaPorColuna(TCustomDBGrid* Grid, int Column) {
  Query* q = queryDaGrade(Grid);
  const QString campo = campoDaColuna(Grid, Column);
  if (!q || campo.isEmpty())
    return;
  // Passing the grid's form lets a browse form remember this sort as it does its own title clicks.
  ordenaPrimeiraSerie(*q, campo, false, Grid->parentForm());
}

TF_EntryGrid2::TF_EntryGrid2(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  // The form sees key presses before the focused control does, which the Enter rule in
  // FormKeyPress relies on.
  KeyPreview = true;
  setPosition(TPosition::poScreenCenter);
  ToolBar1->ButtonWidth = 67;
  auto botao = [&](const char* n, const char* caption, const char* hint) {
    auto* b = new TSpeedButton(this, ToolBar1, QLatin1String(n), QString::fromUtf8(caption));
    b->setHint(QString::fromUtf8(hint));
    ToolBar1->addControl(b);
    return b;
  };
  B_Novo = botao("B_Novo", "&Novo", "Cria um novo registro");
  B_Altera = botao("B_Altera", "&Altera", "Altera o registro corrente");
  B_Exclui = botao("B_Exclui", "&Exclui", "Exclui o registro corrente");
  B_Filtro = botao("B_Filtro", "&Filtro", "Filtra os dados");
  B_Print = botao("B_Print", "&Imprime", "Imprime relatório de conferência");
  // Printing starts disabled; a screen that offers a listing enables the button.
  B_Print->setEnabled(false);
  B_Sair = botao("B_Sair", "&Sair", "Fechar a tela");

  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Novo1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), ShortCut(VK_INSERT));
  Altera1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"), ShortCut(VK_RETURN, Qt::AltModifier));
  Exclui1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
  Filtro1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), ShortCut('F', Qt::ControlModifier));
  Imprime1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), ShortCut('P', Qt::ControlModifier));
  Sair1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ShortCut(VK_F4, Qt::AltModifier));
  Permisses1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Permisses1"), QStringLiteral("Permissões"));
  PopupMenu = PopupMenu1;

  B_Altera->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::B_AlteraClick);
  B_Exclui->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::B_ExcluiClick);
  B_Filtro->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::B_FiltroClick);
  B_Print->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::B_PrintClick);
  B_Sair->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::B_SairClick);
  Novo1->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::Novo1Click);
  Altera1->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::Altera1Click);
  Exclui1->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::Exclui1Click);
  Filtro1->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::Filtro1Click);
  Imprime1->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::Imprime1Click);
  Sair1->OnClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::Sair1Click);
}

void TF_EntryGrid2::FormCreate(TComponent*) { MarcaEntryGridCriado(); }

void TF_EntryGrid2::FormShow(TComponent*) {
  // A screen may name another query for the filter to act on; otherwise the main one is used.
  if (!MainTableFiltro)
    MainTableFiltro = MainTable;
  // Taken before any filter or sort of this form has touched the text, since later rewrites work
  // from this copy.
  if (MainTableFiltro)
    SQL_INICIAL_Filtro = MainTableFiltro->sql().text();
  // Pending events, repaints among them, are handled before the rights are read.
  QCoreApplication::processEvents();
  const Permissoes p = LePermissoes();
  NO_Insert = p.NO_Insert;
  NO_Update = p.NO_Update;
  NO_Delete = p.NO_Delete;
  B_Novo->setEnabled(!NO_Insert);
  B_Exclui->setEnabled(!NO_Delete);
  // Without update rights the row is still shown: the editor opens read-only.
  B_Altera->setCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
  // The menu items copy the buttons' state, so these lines must come after the buttons are set.
  Novo1->Enabled = B_Novo->isEnabled();
  Altera1->Enabled = B_Altera->isEnabled();
  Exclui1->Enabled = B_Exclui->isEnabled();
  if (MainTable)
    MainTable->open();
}

void TF_EntryGrid2::FormDestroy(TComponent*) {
  if (MainTable)
    MainTable->close();
}

// Enter moves the focus on from any control, grids and memos included, unlike regraEnter with its
// exceptions.
void TF_EntryGrid2::FormKeyPress(TComponent*, QChar& Key) {
  if (Key != QChar(13))
    return;
  Key = QChar(0);
  SelectNext(ActiveControl(), true);
}

void TF_EntryGrid2::B_AlteraClick(TComponent*) {}
void TF_EntryGrid2::B_ExcluiClick(TComponent*) {}
void TF_EntryGrid2::B_SairClick(TComponent*) { Close(); }
// The last hidden condition is passed along, so filtering by hand does not drop what AplicaFiltro
// imposed.
void TF_EntryGrid2::B_FiltroClick(TComponent*) { filtra(false, ULTIMA_CONDICAO_EXTRA); }
void TF_EntryGrid2::AplicaFiltro(const QString& Condicao) { filtra(true, Condicao); }

// Serves the visible filter and the hidden one (oculto). The hidden one also stores its condition
// for later filters, once it has led to a different statement.
void TF_EntryGrid2::filtra(bool oculto, const QString& condicao) {
  Query* alvo = MainTableFiltro ? MainTableFiltro : MainTable;
  if (!alvo)
    return;
  const QString anterior = alvo->sql().text();
  TApplication* app = TApplication::current();
  F_FiltroGlobal = zorda::ui::create<TF_FiltroGlobal>(app);
  TF_FiltroGlobal* dlg = F_FiltroGlobal;
  QString novo, criterio, ordem;
  std::vector<TF_FiltroGlobal::ParameterValue> parametros;
  try {
    // The dialog gets the starting statement with the last criteria and sort, not the text now in
    // the query, which may already be filtered.
    dlg->SQL_MAINTABLE = SQL_INICIAL_Filtro;
    dlg->MemoWhere->setText(ULTIMO_CRITERIO_Filtro);
    dlg->CONDICAO_EXTRA = condicao;
    dlg->ListFieldOrderSelect->setItems(fromCommaText(ULTIMO_ORDER_BY_Filtro));
    novo = dlg->Filtro(alvo, oculto);
    // The results are copied into locals because the dialog that holds them is freed before they
    // are used.
    parametros = dlg->ParametersValues;
    dlg->ParametersValues.clear();
    dlg->ParametersCount = 0;
    criterio = dlg->MemoWhere->Text();
    ordem = commaText(dlg->ListFieldOrderSelect->Items());
  } catch (...) {
    // The dialog is freed on the failing path too, and the exception goes on to the caller with
    // the query still unchanged.
    dlg->Free();
    throw;
  }
  dlg->Free();
  if (novo.toLower() == anterior.toLower())
    return;
  ULTIMO_CRITERIO_Filtro = criterio;
  ULTIMO_ORDER_BY_Filtro = ordem;
  if (oculto)
    ULTIMA_CONDICAO_EXTRA = condicao;
  HourglassCursor cursor;
  alvo->close();
  alvo->sql().setText(novo);
  for (const auto& p : parametros) {
    // Values are matched by name against the new statement's parameters, and a name it does not
    // have is skipped.
    if (zorda::data::Param* q = alvo->params().find(p.name)) {
      q->setDataType(zorda::data::FieldType(p.dataType));
      q->setValue(p.value);
    }
  }
  alvo->open();
}

void TF_EntryGrid2::B_PrintClick(TComponent*) {
  const QString titulo = QStringLiteral("Listagem ") + Caption();
  TApplication* app = TApplication::current();
  // A plain grid is preferred, then the table view, then the banded view. With none of them set,
  // the click does nothing.
  if (Grid) {
    F_Listagem = new TF_Listagem(app);
    TF_Listagem* l = F_Listagem;
    try {
      l->CriaRelatorio(Grid);
      l->QRLabel1().text = titulo;
      l->Preview();
    } catch (...) {
      l->Free();
      throw;
    }
    l->Free();
  } else if (cxGridTV || cxGridBandTV) {
    F_Listagem5 = new TF_Listagem5(app);
    TF_Listagem5* l = F_Listagem5;
    try {
      if (cxGridTV)
        l->CriaRelatorio(cxGridTV);
      else
        l->CriaRelatorio(cxGridBandTV);
      l->QRLabel1().text = titulo;
      l->Preview();
    } catch (...) {
      l->Free();
      throw;
    }
    l->Free();
  }
}

// Going through the buttons means a handler replaced by a descendant serves the menu as well.
void TF_EntryGrid2::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_EntryGrid2::Altera1Click(TComponent*) { B_Altera->Click(); }
void TF_EntryGrid2::Exclui1Click(TComponent*) { B_Exclui->Click(); }
void TF_EntryGrid2::Filtro1Click(TComponent*) { B_Filtro->Click(); }
void TF_EntryGrid2::Imprime1Click(TComponent*) { B_Print->Click(); }
void TF_EntryGrid2::Sair1Click(TComponent*) { B_Sair->Click(); }

void TF_EntryGrid2::OnCliqueTitulo(TComponent* Sender, int Column) {
  auto* grid = dynamic_cast<TCustomDBGrid*>(Sender);
  Query* q = queryDaGrade(grid);
  const QString campo = campoDaColuna(grid, Column);
  if (!q || campo.isEmpty())
    return;
  // Title clicks alternate the direction, while OrdenaPorColuna keeps to ascending.
  ordenaPrimeiraSerie(*q, campo, true, this);
}

// Rereads the current row from the database by its unique key and puts the values into MainTable
// without reopening it, so the other rows stay as they are.
void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica) {
  if (!MainTable)
    return;
  auto handler = MainTable->onUpdateRecord;
  auto q = novaQuery();
  try {
    q->sql().add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"));
    q->sql().add(QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica"));
    zorda::data::Params& ps = q->params();
    // The starting statement's binds come first and the key last. With two binds, parameters 0 and
    // 1 take MainTable's values by position and parameter 2 takes the current row's key, so
    // MainTable must still hold those binds in the same order.
    for (int i = 0; i < ps.count(); ++i) {
      zorda::data::Param& p = ps[i];
      if (p.name().compare(QLatin1String("pChaveUnica"), Qt::CaseInsensitive) == 0) {
        const zorda::data::Field& chave = MainTable->fieldByName(pChaveUnica);
        p.setDataType(chave.dataType());
        p.setValue(chave.value());
      } else if (i < MainTable->paramCount()) {
        p.setDataType(MainTable->params()[i].dataType());
        p.setValue(MainTable->params()[i].value());
      }
    }
    q->open();
    // A row that is gone, or that the starting statement no longer selects, leaves MainTable
    // untouched.
    if (!q->isEmpty()) {
      // The row takes the database's values through the cache without anything being written.
      MainTable->onUpdateRecord = [](zorda::data::DataSet&, zorda::data::UpdateKind, zorda::data::UpdateAction& a) {
        a = zorda::data::UpdateAction::Applied;
      };
      MainTable->edit();
      // Values are copied by position, so both statements must list their columns in the same
      // order; the shorter list sets the limit.
      for (int i = 0; i < MainTable->fieldCount() && i < q->fieldCount(); ++i)
        MainTable->field(i).setValue(q->field(i).value());
      // The order matters: post puts the row in the cache, applyUpdates passes it to the handler
      // that reports success, and commitUpdates then clears the pending change.
      MainTable->post();
      MainTable->applyUpdates();
      MainTable->commitUpdates();
    }
  } catch (...) {
    MainTable->onUpdateRecord = handler;
    throw;
  }
  MainTable->onUpdateRecord = handler;
}

}  // namespace zorda::framework
