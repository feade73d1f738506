/*
 * Runs a browse window around one query. The constructor builds the toolbar, the popup menu and
 * the query hooks; FormShow reads the user's rights and opens the query; the hooks then recompute
 * which buttons are usable after an open, a post or a delete. Menu items click their toolbar
 * buttons, so both routes end in the same handler. Filtering hands the query to a dialog and keeps
 * its criteria for the next run, while title clicks build an ORDER BY clause for it. The rights
 * must be loaded before the query opens, because opening already triggers the button update.
 */
#include "framework/C_EntryGrid5.h"

#include "framework/BrowseSupport.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/DataModule_Library.h"
#include "framework/U_Listagem5.h"
#include "framework/globallib/LogAuditoria.h"

#include <QCoreApplication>

namespace zorda::framework {

using zorda::data::Query;

// mainTable_ owns the query and MainTable is a plain pointer to it, so a descendant must neither
// delete it nor use it after the form is gone.
TF_EntryGrid5::TF_EntryGrid5(TComponent* owner, const QString& name)
    : TForm(owner, name), mainTable_(std::make_unique<Query>()) {
  build(this);
  setPosition(TPosition::poScreenCenter);
  Template_Panel1 = Panel_ToolBar;
  ToolBar1->ButtonWidth = 65;
  // Adds each button to ToolBar1 as soon as it is created, so the calls below also fix the order
  // of the toolbar. A null hint leaves the button without one.
  auto botao = [&](const char* n, const char* caption, const char* hint) {
    auto* b = new TSpeedButton(this, ToolBar1, QLatin1String(n), QString::fromUtf8(caption));
    if (hint)
      b->setHint(QString::fromUtf8(hint));
    b->setGlyphAbove(true);
    ToolBar1->addControl(b);
    return b;
  };
  B_Novo = botao("B_Novo", "&Novo", nullptr);
  B_Altera = botao("B_Altera", "&Altera", nullptr);
  B_Exclui = botao("B_Exclui", "&Exclui", nullptr);
  B_Localiza = botao("B_Localiza", "&Localiza", "Localiza um registro");
  B_Pesquisa_Principal = botao("B_Pesquisa_Principal", "&Pesquisa", nullptr);
  // Hidden until a descendant shows it. Neither this button nor B_Novo gets a click handler here;
  // the descendant has to bind them.
  B_Pesquisa_Principal->setVisible(false);
  B_Filtro = botao("B_Filtro", "&Filtro", nullptr);
  B_Print = botao("B_Print", "&Imprime", nullptr);
  B_Sair = botao("B_Sair", "&Sair", "Fechar a janela");

  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Novo1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Novo1"), QStringLiteral("&Novo"), ShortCut(VK_INSERT));
  Altera1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Altera1"), QStringLiteral("&Altera"), ShortCut(VK_RETURN, Qt::AltModifier));
  Exclui1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), ShortCut(VK_DELETE, Qt::ControlModifier));
  Filtro1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), ShortCut('F', Qt::ControlModifier));
  Imprime1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), ShortCut('P', Qt::ControlModifier));
  Sair1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ShortCut(VK_F4, Qt::AltModifier));
  PopupMenu = PopupMenu1;

  siLang_F_EntryGrid5.add(QStringLiteral("IDS_0"), {QStringLiteral("Listagem "), QStringLiteral("Listado"), QStringLiteral("Report")});

  MainTable = mainTable_.get();
  MainTable->name = QStringLiteral("MainTable");
  // The library data module may not exist yet at this point; FormShow then sets the connection.
  if (DataModule_Library)
    MainTable->setConnection(&DataModule_Library->Database1);
  MainTable->setCachedUpdates(true);
  MainTable->setUpdateObject(&UPD_MainTable);
  // The hooks call virtual methods, so a descendant's override runs. An override that skips the
  // inherited method must refresh the buttons itself.
  MainTable->afterOpen = [this](zorda::data::DataSet& ds) { MainTableAfterOpen(ds); };
  MainTable->afterPost = [this](zorda::data::DataSet& ds) { MainTableAfterPost(ds); };
  MainTable->afterDelete = [this](zorda::data::DataSet& ds) { MainTableAfterDelete(ds); };
  DS_MainTable.setDataSet(MainTable);
  defineCamposCriterio(Q_Criterio_Filtro2);

  B_Altera->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::B_AlteraClick);
  B_Exclui->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::B_ExcluiClick);
  B_Filtro->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::B_FiltroClick);
  B_Print->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::B_PrintClick);
  B_Sair->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::B_SairClick);
  B_Localiza->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::B_LocalizaClick);
  Novo1->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::Novo1Click);
  Altera1->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::Altera1Click);
  Exclui1->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::Exclui1Click);
  Filtro1->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::Filtro1Click);
  Imprime1->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::Imprime1Click);
  Sair1->OnClick = bindHandler<TF_EntryGrid5>(this, &TF_EntryGrid5::Sair1Click);
}

TF_EntryGrid5::~TF_EntryGrid5() {
  // Controls bound to the data source go before the query.
  destroyComponents();
  // mainTable_ is destroyed only after this body ends, when the descendant's part of the object is
  // already gone. Clearing the hooks keeps a late event of the query from calling into the form.
  MainTable->afterOpen = nullptr;
  MainTable->afterPost = nullptr;
  MainTable->afterDelete = nullptr;
}

QString TF_EntryGrid5::traducao(const QString& id) const {
  return siLang_F_EntryGrid5.text(id, application()->language().ActiveLanguage());
}

void TF_EntryGrid5::FormCreate(TComponent*) { MarcaEntryGridCriado(); }

void TF_EntryGrid5::FormShow(TComponent*) {
  if (!MainTable->connection() && DataModule_Library)
    MainTable->setConnection(&DataModule_Library->Database1);
  // Created only when inactive, so criteria that are still held are not reset.
  if (!Q_Criterio_Filtro2.isActive())
    Q_Criterio_Filtro2.createDataSet();
  QCoreApplication::processEvents();
  // Read before the open below, whose afterOpen hook already uses these flags to set the buttons.
  const Permissoes p = LePermissoes();
  NO_Insert = p.NO_Insert;
  NO_Update = p.NO_Update;
  NO_Delete = p.NO_Delete;
  MainTable->open();
  // Also sets the buttons when the query was already open and the open had nothing to do.
  Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormDestroy(TComponent*) { MainTable->close(); }

// The kept criteria last only until the form closes; the next FormShow starts with a new criteria
// table.
void TF_EntryGrid5::FormClose(TComponent*, TCloseAction&) { Q_Criterio_Filtro2.close(); }

void TF_EntryGrid5::FormKeyPress(TComponent*, QChar& Key) { regraEnter(*this, Key, true, false); }

// Recomputes the buttons from the rights and the presence of rows, then copies the result to the
// menu items so that their shortcuts follow the buttons. With an open but empty query and no
// restrictions, B_Novo is enabled while B_Altera, B_Exclui and B_Print are disabled.
void TF_EntryGrid5::Ativa_Desativa_Botoes() {
  B_Novo->setEnabled(!NO_Insert);
  // The query is tested for being active first, so a closed one counts as having no rows.
  const bool linhas = MainTable->isActive() && !MainTable->isEmpty();
  // A hidden button keeps its state.
  if (!B_Altera->isHidden())
    B_Altera->setEnabled(linhas);
  if (!B_Exclui->isHidden())
    B_Exclui->setEnabled(linhas && !NO_Delete);
  if (!B_Print->isHidden())
    B_Print->setEnabled(linhas);
  Novo1->Enabled = B_Novo->isEnabled();
  Altera1->Enabled = B_Altera->isEnabled();
  Exclui1->Enabled = B_Exclui->isEnabled();
  Imprime1->Enabled = B_Print->isEnabled();
}

void TF_EntryGrid5::MainTableAfterOpen(zorda::data::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(zorda::data::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(zorda::data::DataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::B_AlteraClick(TComponent*) {}
void TF_EntryGrid5::B_ExcluiClick(TComponent*) {}
void TF_EntryGrid5::B_SairClick(TComponent*) { Close(); }
void TF_EntryGrid5::B_LocalizaClick(TComponent*) { semControleAtivo(*this); }

// Lends the kept criteria to a dialog that works on MainTable. F_FiltroGlobal2 is set only while
// this method runs and is null again on both ways out.
void TF_EntryGrid5::B_FiltroClick(TComponent*) {
  F_FiltroGlobal2 = zorda::ui::create<TF_FiltroGlobal2>(this);
  try {
    if (!Q_Criterio_Filtro2.isActive())
      Q_Criterio_Filtro2.createDataSet();
    copiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
    F_FiltroGlobal2->Filtro(MainTable);
    // The criteria are copied back only after OK, so a cancelled dialog leaves the previous ones
    // in place.
    if (F_FiltroGlobal2->OK)
      copiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
  } catch (...) {
    F_FiltroGlobal2->Free();
    F_FiltroGlobal2 = nullptr;
    throw;
  }
  F_FiltroGlobal2->Free();
  F_FiltroGlobal2 = nullptr;
}

// Prints the first view that is set, in the order Grid, cxGridTV, cxGridBandTV, and does nothing
// when the descendant has set none of them.
void TF_EntryGrid5::B_PrintClick(TComponent*) {
  if (!Grid && !cxGridTV && !cxGridBandTV)
    return;
  F_Listagem5 = new TF_Listagem5(TApplication::current());
  // The local pointer makes sure that the form created here is the one freed, even if F_Listagem5
  // is reassigned during the preview.
  TF_Listagem5* l = F_Listagem5;
  try {
    if (Grid)
      l->CriaRelatorio(Grid);
    else if (cxGridTV)
      l->CriaRelatorio(cxGridTV);
    else
      l->CriaRelatorio(cxGridBandTV);
    l->QRLabel1().text = traducao(QStringLiteral("IDS_0")) + Caption();
    l->Preview();
  } catch (...) {
    l->Free();
    throw;
  }
  l->Free();
}

// Menu handlers go through the button's Click and not its handler method, so a handler that a
// descendant binds to the button serves the menu too.
void TF_EntryGrid5::Novo1Click(TComponent*) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(TComponent*) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(TComponent*) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(TComponent*) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(TComponent*) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(TComponent*) { B_Sair->Click(); }

// Sorts without a direction keyword, which SQL takes as ascending. It neither reads nor updates
// the directions kept in ordemDasVistas_.
void TF_EntryGrid5::CliqueTitulo(TComponent* Sender, int Column) {
  auto* grid = dynamic_cast<TCustomDBGrid*>(Sender);
  Query* q = queryDaGrade(grid);
  const QString campo = campoDaColuna(grid, Column);
  if (!q || campo.isEmpty())
    return;
  ordenaSegundaSerie(*q, QStringLiteral("ORDER BY ") + aspas(campo));
}

void TF_EntryGrid5::CliqueTituloCxGrid(const QString& pGrid, int) {
  auto* grid = dynamic_cast<TCustomDBGrid*>(FindComponent(pGrid));
  Query* q = queryDaGrade(grid);
  if (!q)
    return;
  // The column comes from the grid's focused column; the int parameter is unused.
  const int coluna = grid->SelectedIndex();
  const QString campo = campoDaColuna(grid, coluna);
  if (campo.isEmpty())
    return;
  // A view not sorted before yields column -1, which matches no real column, so its first sort is
  // ascending. Clicking column 2 three times gives ASC, DESC, ASC; moving on to column 4 starts at
  // ASC again.
  const QPair<int, bool> atual = ordemDasVistas_.value(grid, {-1, false});
  const bool crescente = atual.first == coluna && atual.second;
  ordenaSegundaSerie(*q, QStringLiteral("ORDER BY ") + aspas(campo) + (crescente ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
  // Stored after the sort, so if sorting throws, the remembered direction stays as it was.
  ordemDasVistas_[grid] = {coluna, !crescente};
}

}  // namespace zorda::framework
