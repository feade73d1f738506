#include "salesparams/C_FormsXE.h"

#include "framework/C_Global_Form7.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"

#include <QPlainTextEdit>

namespace zorda::salesparams {

using zorda::data::DataSet;
using zorda::data::Query;

// ---- root -----------------------------------------------------------------------------------------

TCF_Global_FormXE::TCF_Global_FormXE(TComponent* owner, const QString& name) : TForm(owner, name) {
  build(this);
  setBorderStyle(TBorderStyle::bsSingle);
  setPosition(TPosition::poScreenCenter);
  setCaption(QStringLiteral("<Inserir um Título>"));
  KeyPreview = true;
}

void TCF_Global_FormXE::FormKeyPress(TComponent*, QChar& Key) { framework::enterRule(*this, Key, false); }

void TCF_Global_FormXE::SetFlagField(DataSet& DataSet, const QStringList& Fields, zorda::data::ProviderFlags Flags) {
  framework::TCF_Global_Form7::SetFlagField(DataSet, Fields, Flags);
}

void TCF_Global_FormXE::SetFlagKey(DataSet& DataSet, const QStringList& Keys) {
  framework::TCF_Global_Form7::SetFlagKey(DataSet, Keys);
}

// ---- list base ------------------------------------------------------------------------------------

TCF_EntryGridXE::TCF_EntryGridXE(TComponent* owner, const QString& name)
    : TCF_Global_FormXE(owner, name), mainTable_(std::make_unique<Query>()) {
  auto botao = [&](const char* n, const char* caption, const char* hint) {
    auto* b = new TToolButton(this, ToolBar1, QLatin1String(n), QString::fromUtf8(caption));
    b->setHint(QString::fromUtf8(hint));
    ToolBar1->addControl(b);
    return b;
  };
  auto divisor = [&](const char* n) {
    auto* d = new TToolButton(this, ToolBar1, QLatin1String(n), QString(), TToolButton::Style::tbsDivider);
    ToolBar1->addControl(d);
    return d;
  };
  btnNovo = botao("btnNovo", "&Novo", "Cria um novo registro");
  btnAltera = botao("btnAltera", "&Altera", "Altera o registro corrente");
  btnExclui = botao("btnExclui", "&Exclui", "Exclui o registro corrente");
  ToolButton1 = divisor("ToolButton1");
  btnLocaliza = botao("btnLocaliza", "&Localiza", "Localiza um registro");
  btnPesquisa = botao("btnPesquisa", "&Pesquisa", "Localiza um registro");
  btnPesquisa->setVisible(false);
  btnFiltro = botao("btnFiltro", "&Filtro", "Filtra os dados");
  btnImprime = botao("btnImprime", "&Imprime", "Imprime relatório de conferência");
  ToolButton2 = divisor("ToolButton2");
  btnSair = botao("btnSair", "&Sair", "Fechar a janela");

  Main_PopupMenu = new TPopupMenu(this, QStringLiteral("Main_PopupMenu"));
  auto item = [&](const char* n, const char* caption, TShortCut sc) {
    return new TMenuItem(this, Main_PopupMenu, QLatin1String(n), QString::fromUtf8(caption), sc);
  };
  Novo1 = item("Novo1", "&Novo", ShortCut(VK_INSERT));
  Altera1 = item("Altera1", "&Altera", ShortCut(VK_RETURN, Qt::AltModifier));
  Exclui1 = item("Exclui1", "&Exclui", ShortCut(VK_DELETE, Qt::ControlModifier));
  Localizar = item("Localizar", "Localizar", ShortCut(VK_F9));
  LimparFiltro = item("LimparFiltro", "Limpar Filtro", ShortCut(VK_F10));
  Imprime1 = item("Imprime1", "&Imprime", ShortCut('P', Qt::ControlModifier));
  Sair1 = item("Sair1", "&Sair", ShortCut(VK_F4, Qt::ControlModifier));
  PopupMenu = Main_PopupMenu;

  MainTable = mainTable_.get();
  MainTable->name = QStringLiteral("MainTable");
  if (Global_Library)
    MainTable->setConnection(&Global_Library->DBXConnection);
  MainTable->setCachedUpdates(true);
  MainTable->afterOpen = [this](DataSet& ds) { MainTableAfterOpen(ds); };
  MainTable->afterPost = [this](DataSet& ds) { MainTableAfterPost(ds); };
  MainTable->afterDelete = [this](DataSet& ds) { MainTableAfterDelete(ds); };
  dsMainTable.setDataSet(MainTable);

  btnSair->OnClick = bindHandler<TCF_EntryGridXE>(this, &TCF_EntryGridXE::btnSairClick);
}

TCF_EntryGridXE::~TCF_EntryGridXE() {
  destroyComponents();
  MainTable->close();
}

void TCF_EntryGridXE::FormCreate(TComponent*) {
  Localizar->Visible = false;
  LimparFiltro->Visible = false;
}

void TCF_EntryGridXE::MainTableAfterOpen(DataSet&) { Ativa_Desativa_Botoes(); }
void TCF_EntryGridXE::MainTableAfterPost(DataSet&) { Ativa_Desativa_Botoes(); }
void TCF_EntryGridXE::MainTableAfterDelete(DataSet&) { Ativa_Desativa_Botoes(); }

void TCF_EntryGridXE::Ativa_Desativa_Botoes() {
  btnNovo->setEnabled(true);
  const bool linhas = MainTable->isActive() && !MainTable->isEmpty();
  // A hidden button keeps its state.
  for (TToolButton* b : {btnAltera, btnExclui, btnImprime}) {
    if (!b->isHidden())
      b->setEnabled(linhas);
  }
  Novo1->Enabled = btnNovo->isEnabled();
  Altera1->Enabled = btnAltera->isEnabled();
  Exclui1->Enabled = btnExclui->isEnabled();
  Imprime1->Enabled = btnImprime->isEnabled();
}

void TCF_EntryGridXE::btnSairClick(TComponent*) { Close(); }

// ---- record editor --------------------------------------------------------------------------------

TCF_DetailGridXE::TCF_DetailGridXE(TComponent* owner, const QString& name) : framework::TDetailGridBase(owner, name, 3) {
  setCaption(QStringLiteral("<Inserir um Título>"));
}

void TCF_DetailGridXE::ExcluiRegistro(Query*& MTable, bool Pergunta, int Resposta) { excluiRegistro(MTable, Pergunta, Resposta); }

void OrdenaPorCampo(zorda::data::SqlLines& Sql, const QString& Campo) {
  static const QString marcaOrdem = QStringLiteral("/* Clausula ORDER BY */");
  int ultima = -1;
  for (int i = Sql.count() - 1; i >= 0; --i) {
    if (Sql.at(i).contains(marcaOrdem)) {
      ultima = i;
      break;
    }
  }
  if (ultima >= 0) {
    while (Sql.count() > ultima)
      Sql.removeAt(Sql.count() - 1);
  } else {
    Sql.add(QStringLiteral("/* Clausula WHERE */"));
  }
  QString nome = Campo;
  nome.replace(u'"', QStringLiteral("\"\""));
  Sql.add(marcaOrdem);
  Sql.add(QStringLiteral("ORDER BY \"") + nome + u'"');
}

void TCF_DetailGridXE::CliqueTitulo(TCustomDBGrid* Grid, int Column) {
  auto* q = Grid ? dynamic_cast<Query*>(Grid->dataSet()) : nullptr;
  const TColumn* coluna = Grid ? Grid->column(Column) : nullptr;
  if (!q || !coluna)
    return;
  HourglassCursor ampulheta;
  q->close();
  OrdenaPorCampo(q->sql(), coluna->FieldName);
  q->open();
}

void TCF_DetailGridXE::FormKeyPress(TComponent*, QChar& Key) {
  if (Key != QChar(13))
    return;
  QWidget* ativo = ActiveControl();
  if (auto* grid = dynamic_cast<TCustomDBGrid*>(ativo)) {
    if (QLatin1String(grid->className()) == QLatin1String("TDBGrid")) {
      const int ultima = grid->columnCount() - 1;
      grid->setSelectedIndex(grid->SelectedIndex() < ultima ? grid->SelectedIndex() + 1 : 0);
    }
    return;  // a DevExpress grid keeps its Enter
  }
  if (qobject_cast<QPlainTextEdit*>(ativo))
    return;
  Key = QChar(0);
  SelectNext(ativo, true);
}

// ---- dialog base ----------------------------------------------------------------------------------

TCF_Single_FormXE::TCF_Single_FormXE(TComponent* owner, const QString& name) : TCF_Global_FormXE(owner, name) {
  setCaption(QStringLiteral("<coloque um título aqui>"));
  B_Sair = new TToolButton(this, ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  B_Sair->setHint(QStringLiteral("Fechar a janela"));
  ToolBar1->addControl(B_Sair);
  Main_PopupMenu = new TPopupMenu(this, QStringLiteral("Main_PopupMenu"));
  Localizar = new TMenuItem(this, Main_PopupMenu, QStringLiteral("Localizar"), QStringLiteral("Localizar"), ShortCut(VK_F9));
  LimparFiltro = new TMenuItem(this, Main_PopupMenu, QStringLiteral("LimparFiltro"), QStringLiteral("Limpar Filtro"),
                               ShortCut(VK_F10));
  Sair1 = new TMenuItem(this, Main_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                        ShortCut(VK_F4, Qt::ControlModifier));
  PopupMenu = Main_PopupMenu;
  B_Sair->OnClick = bindHandler<TCF_Single_FormXE>(this, &TCF_Single_FormXE::B_SairClick);
  Sair1->OnClick = bindHandler<TCF_Single_FormXE>(this, &TCF_Single_FormXE::Sair1Click);
}

void TCF_Single_FormXE::FormCreate(TComponent*) {
  Localizar->Visible = false;
  LimparFiltro->Visible = false;
}

void TCF_Single_FormXE::B_SairClick(TComponent*) { Close(); }
void TCF_Single_FormXE::Sair1Click(TComponent*) { B_Sair->Click(); }

}  // namespace zorda::salesparams
