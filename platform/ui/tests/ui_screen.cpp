// The kit as a user meets it on a small screen: buttons as wide as their captions, forms kept inside
// the screen, dates typed into the mask, and Qt's own texts in Portuguese.
//
// The program runs on an off-screen display of 1024 x 600 pixels (set in main).

#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/data/memtable.h"
#include "platform/ui/language.h"
#include "platform/ui/menus.h"
#include "platform/ui/scripted.h"
#include "platform/ui/tests/offscreendisplay.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zorda::ui;
using zorda::data::DataSource;
using zorda::data::MemTable;

namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 600;

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// ---------------------------------------------------------------- buttons

TEST(Botoes, UmBotaoDaBarraEhTaoLargoQuantoSeuTexto) {
  TForm f(nullptr, QStringLiteral("F_Botoes"));
  auto* barra = new TToolBar(&f, &f, QStringLiteral("ToolBar1"));
  (new QVBoxLayout(&f))->addWidget(barra);
  barra->ButtonWidth = 67;
  auto* sair = new TSpeedButton(&f, barra, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  auto* fechar = new TSpeedButton(&f, barra, QStringLiteral("btnEncerrar"), QStringLiteral("&Fechar Romaneio"));
  auto* pallet = new TSpeedButton(&f, barra, QStringLiteral("btnControlePallet"), QStringLiteral("&Controle Pallet"));
  for (QWidget* b : {static_cast<QWidget*>(sair), static_cast<QWidget*>(fechar), static_cast<QWidget*>(pallet)})
    barra->addControl(b);
  f.resize(900, 80);
  f.show();
  barra->layout()->activate();
  const QFontMetrics fm(fechar->font());
  EXPECT_EQ(sair->width(), 67) << "a short caption keeps the designed width";
  EXPECT_GT(fechar->width(), fm.horizontalAdvance(QStringLiteral("Fechar Romaneio")));
  EXPECT_GT(pallet->width(), fm.horizontalAdvance(QStringLiteral("Controle Pallet")));
  // Side by side, never over each other.
  EXPECT_LE(fechar->geometry().right(), pallet->geometry().left());
  // A caption changed later widens its button too.
  sair->setCaption(QStringLiteral("&Reabrir Romaneio"));
  QApplication::processEvents();
  barra->layout()->activate();
  EXPECT_GT(sair->width(), fm.horizontalAdvance(QStringLiteral("Reabrir Romaneio")));
}

TEST(Botoes, UmaLarguraDadaDepoisValeParaOsBotoesQueJaEstaoNaBarra) {
  // A descendant widens its bar after the base form put "Sair" on it.
  TForm f(nullptr, QStringLiteral("F_Botoes"));
  auto* barra = new TToolBar(&f, &f, QStringLiteral("ToolBar1"));
  (new QVBoxLayout(&f))->addWidget(barra);
  barra->ButtonWidth = 67;
  auto* sair = new TSpeedButton(&f, barra, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  barra->addControl(sair);
  barra->ButtonWidth = 105;
  barra->ButtonHeight = 30;
  auto* nota = new TSpeedButton(&f, barra, QStringLiteral("B_Nota"), QStringLiteral("&Nota"));
  barra->addControl(nota);
  f.resize(600, 80);
  f.show();
  barra->layout()->activate();
  EXPECT_EQ(sair->width(), 105);
  EXPECT_EQ(sair->height(), 30);
  EXPECT_EQ(nota->width(), 105);
  EXPECT_EQ(int(barra->ButtonWidth), 105);
}

// ---------------------------------------------------------------- forms on a small screen

struct Janela {
  QRect frame;
  QSize size;
  bool scrolls = false;
};

Janela abre(TForm& f) {
  Janela j;
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&j](TForm& form) {
    j.frame = form.frameGeometry();
    j.size = form.size();
    j.scrolls = form.findChild<QScrollArea*>() != nullptr;
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
  return j;
}

TEST(Telas, UmaJanelaQueCabeGuardaSeuTamanho) {
  TForm f(nullptr, QStringLiteral("F_Pequena"));
  f.setPosition(TPosition::poScreenCenter);
  f.resize(400, 300);
  const Janela j = abre(f);
  EXPECT_EQ(j.size, QSize(400, 300));
  EXPECT_TRUE(available().contains(j.frame)) << j.frame.x() << "," << j.frame.y();
  EXPECT_FALSE(j.scrolls);
}

TEST(Telas, UmaJanelaMaiorQueATelaCabeNela) {
  // The inbound list's 1667 pixels and the entity detail's 1113 on this screen.
  TForm larga(nullptr, QStringLiteral("F_Larga"));
  larga.setPosition(TPosition::poScreenCenter);
  larga.resize(1667, 500);
  auto* fechar = new TButton(&larga, &larga, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  fechar->move(1580, 10);
  Janela j = abre(larga);
  EXPECT_TRUE(available().contains(j.frame)) << j.frame.width() << "x" << j.frame.height();

  TForm alta(nullptr, QStringLiteral("F_Alta"));
  alta.resize(700, 1113);
  alta.move(50, 40);
  j = abre(alta);
  EXPECT_TRUE(available().contains(j.frame)) << j.frame.y() << " " << j.frame.height();
}

TEST(Telas, UmaJanelaDeTamanhoFixoMaiorQueATelaRola) {
  // A single-border form designed 700 x 1113: inside the screen, and its last button reachable.
  TForm f(nullptr, QStringLiteral("F_Fixa"));
  f.setFixedSize(700, 1113);
  auto* grava = new TButton(&f, &f, QStringLiteral("B_Grava"), QStringLiteral("&Grava"));
  grava->move(20, 1060);
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&](TForm& form) {
    EXPECT_TRUE(available().contains(form.frameGeometry())) << form.frameGeometry().height();
    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr) << "the client area scrolls";
    EXPECT_GE(area->widget()->height(), 1113) << "the controls keep their places";
    EXPECT_EQ(grava->parentForm(), &form);
    EXPECT_EQ(grava->geometry().topLeft(), QPoint(20, 1060));
    area->ensureWidgetVisible(grava);
    EXPECT_TRUE(area->viewport()->rect().contains(grava->mapTo(area->viewport(), QPoint(1, 1))));
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
}

TEST(Telas, ControlesQueNaoCabemRolamDentroDaJanela) {
  TForm f(nullptr, QStringLiteral("F_Controles"));
  auto* raiz = new QVBoxLayout(&f);
  auto* painel = new TPanel(&f, &f, QStringLiteral("Panel1"));
  painel->setMinimumSize(1500, 1100);
  raiz->addWidget(painel);
  auto* sair = new TButton(&f, &f, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  raiz->addWidget(sair);
  const Janela j = abre(f);
  EXPECT_TRUE(available().contains(j.frame)) << j.frame.width() << "x" << j.frame.height();
  EXPECT_TRUE(j.scrolls);
  EXPECT_GE(painel->width(), 1500);
  EXPECT_GE(sair->y(), painel->geometry().bottom()) << "the layout still places them";
  // The controls are still the form's, and still shown.
  EXPECT_EQ(sair->parentForm(), &f);
  EXPECT_EQ(f.findChild<TPanel*>(QStringLiteral("Panel1")), painel);
}

TEST(Telas, ControlesQueCrescemAoMostrarAJanelaContinuamVisiveis) {
  // The show handler makes the controls taller than the screen: they scroll, and stay shown.
  TForm f(nullptr, QStringLiteral("F_Cresce"));
  auto* raiz = new QVBoxLayout(&f);
  auto* painel = new TPanel(&f, &f, QStringLiteral("Panel1"));
  raiz->addWidget(painel);
  f.OnShow = [painel](TComponent*) { painel->setMinimumSize(600, 1500); };
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&](TForm& form) {
    EXPECT_NE(form.findChild<QScrollArea*>(), nullptr);
    EXPECT_TRUE(painel->isVisibleTo(&form));
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
}

TEST(Telas, ABarraDeFerramentasFicaSobreOQueRola) {
  TForm f(nullptr, QStringLiteral("F_ComBarra"));
  auto* raiz = new QVBoxLayout(&f);
  auto* barra = new TPanel(&f, &f, QStringLiteral("Panel_ToolBar"));
  barra->setFixedHeight(37);
  auto* cliente = new QWidget(&f);
  auto* dentro = new QVBoxLayout(cliente);
  auto* painel = new TPanel(&f, cliente, QStringLiteral("Panel1"));
  painel->setMinimumSize(1400, 900);
  dentro->addWidget(painel);
  raiz->addWidget(barra);
  raiz->addWidget(cliente, 1);
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&](TForm& form) {
    QApplication::processEvents();
    EXPECT_TRUE(available().contains(form.frameGeometry()));
    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(barra->parentWidget(), &form) << "the tool bar does not scroll";
    EXPECT_EQ(barra->y(), 0);
    // The client area keeps its layout: it fills at least its controls' size.
    EXPECT_GE(cliente->width(), 1400) << cliente->width() << "x" << cliente->height();
    EXPECT_GE(cliente->height(), 900);
    EXPECT_TRUE(cliente->isVisible());
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
}

TEST(Telas, UmaJanelaQueRolaAbreComOTamanhoDosSeusControles) {
  // The title editors: a tool bar over a column of fields taller than the screen. The window opens as
  // wide as its fields (not at the little size a scroll area asks for) and as tall as the screen lets it.
  TForm f(nullptr, QStringLiteral("F_Editor"));
  auto* raiz = new QVBoxLayout(&f);
  auto* barra = new TPanel(&f, &f, QStringLiteral("Panel_ToolBar"));
  barra->setFixedHeight(37);
  raiz->addWidget(barra);
  auto* campos = new QWidget(&f);
  auto* coluna = new QVBoxLayout(campos);
  QList<TEdit*> edits;
  for (int i = 0; i < 30; ++i) {
    auto* e = new TEdit(&f, campos, QStringLiteral("Edit%1").arg(i));
    e->setMinimumWidth(760);
    coluna->addWidget(e);
    edits << e;
  }
  raiz->addWidget(campos, 1);
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&](TForm& form) {
    QApplication::processEvents();
    const QRect janela = form.frameGeometry();
    EXPECT_TRUE(available().contains(janela)) << janela.width() << "x" << janela.height();
    auto* area = form.findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr) << "taller than the screen: it scrolls";
    // Every field whole across, no horizontal bar; the height is the screen's.
    EXPECT_GE(area->viewport()->width(), 760) << form.width();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(janela.height(), available().height() - 40) << janela.height();
    EXPECT_EQ(barra->parentWidget(), &form);
    area->ensureWidgetVisible(edits.last());
    EXPECT_TRUE(area->viewport()->rect().contains(edits.last()->mapTo(area->viewport(), QPoint(1, 1))));
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
}

TEST(Telas, UmaLinhaDeCamposNaoEhEspremidaQuandoAJanelaRola) {
  // An editor's header: a row of fields in a panel whose height the screen sets to its fields' height
  // (less than the row's layout needs with its margins), over fields taller than the screen. The
  // window scrolls; the row keeps the height it needs, and its fields read and take a click.
  TForm f(nullptr, QStringLiteral("F_Cabecalho"));
  auto* raiz = new QVBoxLayout(&f);
  auto* barra = new TPanel(&f, &f, QStringLiteral("Panel_ToolBar"));
  barra->setFixedHeight(37);
  raiz->addWidget(barra);
  auto* cliente = new QWidget(&f);
  auto* coluna = new QVBoxLayout(cliente);
  auto* cabecalho = new TPanel(&f, cliente, QStringLiteral("Panel_Cabecalho"));
  auto* linha = new QHBoxLayout(cabecalho);
  QList<TEdit*> campos;
  for (const char* nome : {"DBEdit1", "DBEdit4", "DBEdit3"}) {
    auto* e = new TEdit(&f, cabecalho, QLatin1String(nome));
    e->setText(QStringLiteral("9001"));
    linha->addWidget(e);
    campos << e;
  }
  cabecalho->setMinimumHeight(campos.first()->sizeHint().height());
  coluna->addWidget(cabecalho);
  auto* resto = new TPanel(&f, cliente, QStringLiteral("Panel_Resto"));
  resto->setMinimumSize(600, 900);
  coluna->addWidget(resto);
  raiz->addWidget(cliente, 1);
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&](TForm& form) {
    QApplication::processEvents();
    EXPECT_TRUE(available().contains(form.frameGeometry()));
    ASSERT_NE(form.findChild<QScrollArea*>(), nullptr) << "taller than the screen: it scrolls";
    EXPECT_GE(cabecalho->height(), linha->totalMinimumSize().height());
    for (TEdit* e : campos) {
      EXPECT_GE(e->height(), e->sizeHint().height()) << e->objectName().toStdString();
      EXPECT_EQ(form.childAt(e->mapTo(&form, e->rect().center())), e) << e->objectName().toStdString();
    }
    QTest::mouseClick(campos[1], Qt::LeftButton, {}, campos[1]->rect().center());
    EXPECT_TRUE(campos[1]->hasFocus());
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
}

TEST(Telas, UmPainelDeAlturaDadaNaoCortaSeusControles) {
  // The billing screen's top panel: the original's 130 pixels, given as a fixed height, to a column of
  // a label, a date, a row of buttons and two lines, which here need more with their layout's margins.
  // Set before the form shows or while it is open, the panel takes what they need; 0 still folds it.
  TForm f(nullptr, QStringLiteral("F_Topo"));
  auto* raiz = new QVBoxLayout(&f);
  auto* topo = new TPanel(&f, &f, QStringLiteral("pnlTopo"));
  auto* coluna = new QGridLayout(topo);
  coluna->addWidget(new TLabel(&f, topo, QStringLiteral("Label3"), QStringLiteral("Data Faturamento")), 0, 0);
  coluna->addWidget(new TEdit(&f, topo, QStringLiteral("edtData")), 1, 0);
  QList<TButton*> botoes;
  for (const char* nome : {"btn_abrir", "btn_Fechar", "btnAtualizar"}) {
    botoes << new TButton(&f, topo, QLatin1String(nome), QLatin1String(nome));
    coluna->addWidget(botoes.last(), 2, int(botoes.size()) - 1);
  }
  coluna->addWidget(new TLabel(&f, topo, QStringLiteral("Label4"), QStringLiteral("Abertura:")), 3, 0);
  coluna->addWidget(new TLabel(&f, topo, QStringLiteral("Label5"), QStringLiteral("Fechamento:")), 4, 0);
  raiz->addWidget(topo);
  auto* dobra = new TPanel(&f, &f, QStringLiteral("pnlDobra"));
  (new QVBoxLayout(dobra))->addWidget(new TButton(&f, dobra, QStringLiteral("B_Dobra"), QStringLiteral("Dobra")));
  raiz->addWidget(dobra);
  raiz->addStretch();
  topo->setFixedHeight(130);
  dobra->setFixedHeight(0);
  f.OnShow = [topo](TComponent*) { topo->setFixedHeight(100); };
  ScriptedMessages script;
  script.expectModal(f.objectName(), [&](TForm& form) {
    QApplication::processEvents();
    EXPECT_GE(topo->height(), coluna->totalMinimumSize().height());
    EXPECT_EQ(topo->minimumHeight(), topo->maximumHeight()) << "still of a fixed height";
    for (TButton* b : botoes)
      EXPECT_GE(b->height(), b->minimumSizeHint().height()) << b->objectName().toStdString();
    // Set again while it shows.
    topo->setFixedHeight(68);
    QApplication::processEvents();
    EXPECT_GE(topo->height(), coluna->totalMinimumSize().height());
    EXPECT_EQ(dobra->height(), 0);
    form.setModalResult(mrOk);
  });
  f.ShowModal();
  EXPECT_EQ(script.verify(), QString());
}

// ---------------------------------------------------------------- typed dates

struct Digitacao {
  const char* teclas;
  QDate data;           // the edit's date after leaving it
  const char* mensagem;  // or the message shown
};

class DatasDigitadas : public ::testing::TestWithParam<Digitacao> {};

TEST_P(DatasDigitadas, ComoNaMascaraDoOriginal) {
  const Digitacao& caso = GetParam();
  TForm f(nullptr, QStringLiteral("F_Datas"));
  auto* layout = new QVBoxLayout(&f);
  auto* data = new TcxDateEdit(&f, &f, QStringLiteral("cxDataInicial"));
  auto* proximo = new TEdit(&f, &f, QStringLiteral("Edit1"));
  layout->addWidget(data);
  layout->addWidget(proximo);
  const QDate antes(2026, 1, 5);
  data->setDate(antes);
  int saidas = 0;
  QDate lidaNaSaida;
  data->OnExit = [&](TComponent*) {
    ++saidas;
    lidaNaSaida = data->Date();
  };
  f.show();
  QApplication::setActiveWindow(&f);
  data->setFocus();
  ScriptedMessages script;
  if (*caso.mensagem)
    script.expectMessage(TMsgDlgType::mtError, QString::fromUtf8(caso.mensagem));
  QTest::keyClicks(data, QString::fromLatin1(caso.teclas));
  QTest::keyClick(data, Qt::Key_Tab);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(data->Date(), caso.data.isValid() ? caso.data : antes);
  if (!*caso.mensagem) {
    EXPECT_TRUE(proximo->hasFocus()) << "Tab leaves the field";
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(lidaNaSaida, caso.data) << "the exit handler reads the typed date";
  } else {
    EXPECT_TRUE(data->hasFocus()) << "a refused date keeps the focus";
    EXPECT_EQ(saidas, 0) << "a refused date ends the exit";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kit, DatasDigitadas,
    ::testing::Values(Digitacao{"19122026", QDate(2026, 12, 19), ""}, Digitacao{"19/12/2026", QDate(2026, 12, 19), ""},
                      Digitacao{"1/2/2026", QDate(2026, 2, 1), ""},
                      Digitacao{"1912", QDate(), "'19/12/____' não é uma data válida"},
                      Digitacao{"31022026", QDate(), "'31/02/2026' não é uma data válida"},
                      Digitacao{"19/12/26", QDate(), "'19/12/26__' não é uma data válida"},
                      Digitacao{"01011700", QDate(), "'01/01/1700' não é uma data válida"}));

// A form with a date edit, the next field and a button that does what leaving the field is for.
struct FormularioDeData {
  TForm f{nullptr, QStringLiteral("F_Datas")};
  TcxDateEdit* data = new TcxDateEdit(&f, &f, QStringLiteral("cxDataInicial"));
  TEdit* proximo = new TEdit(&f, &f, QStringLiteral("Edit1"));
  TButton* imprime = new TButton(&f, &f, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"));
  TSpeedButton* pesquisa = new TSpeedButton(&f, &f, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisa"));
  int saidas = 0;
  QStringList acoes;  // each action with the date it read
  FormularioDeData() {
    auto* layout = new QVBoxLayout(&f);
    for (QWidget* w : std::initializer_list<QWidget*>{data, proximo, imprime, pesquisa})
      layout->addWidget(w);
    data->setDate(QDate(2026, 1, 5));
    data->OnExit = [this](TComponent*) { ++saidas; };
    imprime->OnClick = [this](TComponent*) { acoes << QStringLiteral("imprime ") + data->Date().toString(Qt::ISODate); };
    // As the screens' search buttons: the active control is left first, then the search runs.
    pesquisa->OnClick = [this](TComponent*) {
      if (!leaveControl(f.ActiveControl()))
        Abort();
      acoes << QStringLiteral("pesquisa ") + data->Date().toString(Qt::ISODate);
    };
    f.show();
    QApplication::setActiveWindow(&f);
    data->setFocus();
  }
};

TEST(DatasDigitadas, UmaDataRecusadaNaoDeixaOBotaoAgir) {
  const QString mensagem = QStringLiteral("'19/12/____' não é uma data válida");
  FormularioDeData t;
  {
    // A click on a button that takes the focus: the message, and no print.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, mensagem);
    QTest::keyClicks(t.data, QStringLiteral("1912"));
    QTest::mouseClick(t.imprime, Qt::LeftButton);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(t.acoes, QStringList());
  EXPECT_TRUE(t.data->hasFocus());
  EXPECT_EQ(t.saidas, 0);
  EXPECT_EQ(t.data->findChild<QLineEdit*>()->text(), QStringLiteral("19/12/____")) << "the text stays to be put right";
  {
    // A tool bar button that leaves the active control before it searches.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, mensagem);
    QTest::mouseClick(t.pesquisa, Qt::LeftButton);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(t.acoes, QStringList());
  EXPECT_EQ(t.saidas, 0);
  {
    // Enter neither leaves the field.
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, mensagem);
    QTest::keyClick(t.data, Qt::Key_Return);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(t.data->hasFocus());
  EXPECT_EQ(t.data->Date(), QDate(2026, 1, 5));
  // The date put right: both buttons act on it, and the field was left once for each.
  QTest::keyClicks(t.data, QStringLiteral("2026"));
  QTest::mouseClick(t.pesquisa, Qt::LeftButton);
  t.data->setFocus();
  QTest::keyClicks(t.data, QStringLiteral("20122026"));
  QTest::mouseClick(t.imprime, Qt::LeftButton);
  EXPECT_EQ(t.acoes, (QStringList{QStringLiteral("pesquisa 2026-12-19"), QStringLiteral("imprime 2026-12-20")}));
  EXPECT_EQ(t.saidas, 2);
  // The refusal is not remembered: the next click on the button is an ordinary one.
  QTest::mouseClick(t.imprime, Qt::LeftButton);
  EXPECT_EQ(t.acoes.size(), 3);
}

TEST(DatasDigitadas, UmaDataRecusadaNaoDeixaACaixaNemAGradeAgir) {
  // Any control clicked to leave the field: a box is not ticked, the grid does not move to its row.
  MemTable mt;
  mt.addField(zorda::data::FieldType::Integer, QStringLiteral("PEDIDO"));
  mt.createDataSet();
  mt.appendRecord({5011});
  mt.appendRecord({5012});
  mt.first();
  DataSource ds(&mt);
  FormularioDeData t;
  auto* marca = new TCheckBox(&t.f, &t.f, QStringLiteral("CheckBox1"), QStringLiteral("Somente abertos"));
  auto* grade = new TDBGrid(&t.f, &t.f, QStringLiteral("DBGrid1"));
  grade->setDataSource(&ds);
  t.f.layout()->addWidget(marca);
  t.f.layout()->addWidget(grade);
  t.f.resize(500, 500);
  QApplication::processEvents();
  t.data->setFocus();
  const QString mensagem = QStringLiteral("'19/12/____' não é uma data válida");
  QTest::keyClicks(t.data, QStringLiteral("1912"));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, mensagem);
    QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_FALSE(marca->isChecked());
  EXPECT_TRUE(t.data->hasFocus());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtError, mensagem);
    const QRect linha = grade->visualRect(grade->model()->index(1, 0));
    ASSERT_TRUE(linha.isValid());
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, linha.center());
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(mt.fieldByName(QStringLiteral("PEDIDO")).asInteger(), 5011) << "the grid stays on its row";
  EXPECT_TRUE(t.data->hasFocus());
  EXPECT_EQ(t.saidas, 0);
  // The date put right: the box ticks at the next click.
  QTest::keyClicks(t.data, QStringLiteral("2026"));
  QTest::mouseClick(marca, Qt::LeftButton, {}, QPoint(8, marca->height() / 2));
  EXPECT_TRUE(marca->isChecked());
  EXPECT_EQ(t.saidas, 1);
}

TEST(Foco, OutraJanelaNaoSaiNemEntraDeNovoNoControle) {
  // A box raised over the form and closed again: the control stayed the form's active one, so it
  // is neither left nor entered again; moving to another control is.
  TForm f(nullptr, QStringLiteral("F_Foco"));
  auto* layout = new QVBoxLayout(&f);
  auto* cliente = new TEdit(&f, &f, QStringLiteral("Edit_Cliente"));
  auto* pedido = new TEdit(&f, &f, QStringLiteral("Edit_Pedido"));
  layout->addWidget(cliente);
  layout->addWidget(pedido);
  QStringList eventos;
  cliente->OnEnter = [&](TComponent*) { eventos << QStringLiteral("entra"); };
  cliente->OnExit = [&](TComponent*) { eventos << QStringLiteral("sai"); };
  f.show();
  QApplication::setActiveWindow(&f);
  cliente->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(eventos, QStringList{QStringLiteral("entra")});
  {
    TForm aviso(nullptr, QStringLiteral("F_Aviso"));
    aviso.show();
    QApplication::setActiveWindow(&aviso);
    QApplication::processEvents();
  }
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  EXPECT_TRUE(cliente->hasFocus());
  EXPECT_EQ(eventos, QStringList{QStringLiteral("entra")}) << "the same control, still active on its form";
  QTest::keyClick(cliente, Qt::Key_Tab);
  EXPECT_TRUE(pedido->hasFocus());
  QTest::keyClick(pedido, Qt::Key_Backtab);
  EXPECT_EQ(eventos, (QStringList{QStringLiteral("entra"), QStringLiteral("sai"), QStringLiteral("entra")}));
  // Closed while another window was in front and shown again: entered anew.
  {
    TForm aviso(nullptr, QStringLiteral("F_Aviso"));
    aviso.show();
    QApplication::setActiveWindow(&aviso);
    f.hide();
    QApplication::processEvents();
  }
  eventos.clear();
  f.show();
  QApplication::setActiveWindow(&f);
  QApplication::processEvents();
  EXPECT_TRUE(cliente->hasFocus());
  EXPECT_EQ(eventos, QStringList{QStringLiteral("entra")});
}

TEST(DatasDigitadas, OutraJanelaOuOCalendarioNaoTomamADigitacao) {
  FormularioDeData t;
  QTest::keyClicks(t.data, QStringLiteral("1912"));
  {
    // A box raised over the form, the calendar opening: no message, the typing goes on.
    ScriptedMessages script;
    TForm outra(nullptr, QStringLiteral("F_Aviso"));
    outra.show();
    QApplication::setActiveWindow(&outra);
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(t.data, &popup);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(t.data->Typing.typing());
    EXPECT_EQ(t.saidas, 0);
  }
  QApplication::setActiveWindow(&t.f);
  t.data->setFocus();
  QTest::keyClicks(t.data, QStringLiteral("2026"));
  QTest::keyClick(t.data, Qt::Key_Tab);
  EXPECT_EQ(t.data->Date(), QDate(2026, 12, 19));
  EXPECT_TRUE(t.proximo->hasFocus());
  EXPECT_EQ(t.saidas, 1);
}

TEST(DatasDigitadas, EscQueFechaAJanelaDescartaADigitacao) {
  // Esc is the form's "Sair" shortcut; closing asks whether to save, and saving leaves the field.
  FormularioDeData t;
  auto* menu = new TPopupMenu(&t.f, QStringLiteral("PopupMenu1"));
  auto* sair = new TMenuItem(&t.f, menu, QStringLiteral("Sair1"), QStringLiteral("&Sair"), TShortCut{VK_ESCAPE, {}});
  sair->OnClick = [&](TComponent*) { t.f.Close(); };
  t.f.PopupMenu = menu;
  QDate gravada;
  t.f.OnCloseQuery = [&](TComponent*, bool&) {
    if (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes &&
        leaveControl(t.f.ActiveControl()))
      gravada = t.data->Date();
  };
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrYes);
  QTest::keyClicks(t.data, QStringLiteral("1912"));
  QTest::keyClick(t.data, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(script.verify(), QString()) << "no date message, before or after the form closed";
  EXPECT_FALSE(t.f.isVisible());
  EXPECT_EQ(gravada, QDate(2026, 1, 5)) << "the half-typed date is not saved";
  EXPECT_FALSE(t.data->Typing.typing());
  EXPECT_EQ(t.data->findChild<QLineEdit*>()->text(), QStringLiteral("05/01/2026"));
}

TEST(DatasDigitadas, UmaDataAntesDaPrimeiraDoCampoEhRecusada) {
  // A data-aware edit's first date stands for "no date": typing it, or an earlier one, is no date.
  MemTable mt;
  mt.addField(zorda::data::FieldType::Date, QStringLiteral("DATA"));
  mt.createDataSet();
  mt.appendRecord({QDateTime(QDate(2026, 1, 5), QTime(0, 0))});
  mt.first();
  DataSource ds(&mt);
  TForm f(nullptr, QStringLiteral("F_Datas"));
  auto* layout = new QVBoxLayout(&f);
  auto* data = new TcxDBDateEdit(&f, &f, QStringLiteral("cxDBDateEdit1"));
  data->setDataSource(&ds);
  data->setDataField(QStringLiteral("DATA"));
  auto* proximo = new TEdit(&f, &f, QStringLiteral("Edit1"));
  layout->addWidget(data);
  layout->addWidget(proximo);
  f.show();
  QApplication::setActiveWindow(&f);
  for (const char* teclas : {"14091752", "13091752", "01011000"}) {
    data->setFocus();
    ScriptedMessages script;
    const QString mostrada = DateTyping::maskText(QString::fromLatin1(teclas));
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("'%1' não é uma data válida").arg(mostrada));
    QTest::keyClicks(data, QString::fromLatin1(teclas));
    QTest::keyClick(data, Qt::Key_Tab);
    EXPECT_EQ(script.verify(), QString()) << teclas;
    EXPECT_TRUE(data->hasFocus()) << teclas;
    EXPECT_EQ(mt.fieldByName(QStringLiteral("DATA")).asDateTime().date(), QDate(2026, 1, 5)) << teclas;
    QTest::keyClick(data, Qt::Key_Escape);  // the date back, for the next case
  }
  // The day after is a date.
  QTest::keyClicks(data, QStringLiteral("15091752"));
  QTest::keyClick(data, Qt::Key_Tab);
  EXPECT_EQ(mt.fieldByName(QStringLiteral("DATA")).asDateTime().date(), QDate(1752, 9, 15));
}

TEST(DatasDigitadas, OsDigitosPreenchemAMascara) {
  EXPECT_EQ(DateTyping::maskText(QStringLiteral("1912")), QStringLiteral("19/12/____"));
  EXPECT_EQ(DateTyping::maskText(QStringLiteral("1/")), QStringLiteral("01/__/____"));
  EXPECT_EQ(DateTyping::maskText(QStringLiteral("191220261")), QStringLiteral("19/12/2026"));
  EXPECT_EQ(DateTyping::parse(QStringLiteral("29022028")), QDate(2028, 2, 29));
  EXPECT_FALSE(DateTyping::parse(QStringLiteral("29022027")).isValid());
  EXPECT_FALSE(DateTyping::parse(QString()).isValid());
}

TEST(DatasDigitadas, BackspaceEscEUmCampoQueSeEsvazia) {
  TForm f(nullptr, QStringLiteral("F_Datas"));
  auto* data = new TDateTimePicker(&f, &f, QStringLiteral("DateTimePicker1"));
  data->setDate(QDate(2026, 3, 4));
  f.show();
  QApplication::setActiveWindow(&f);
  data->setFocus();
  QTest::keyClicks(data, QStringLiteral("1913"));
  QTest::keyClick(data, Qt::Key_Backspace);
  QTest::keyClicks(data, QStringLiteral("22026"));
  EXPECT_TRUE(data->Typing.commit());
  EXPECT_EQ(data->Date(), QDate(2026, 12, 19));
  QTest::keyClicks(data, QStringLiteral("01"));
  QTest::keyClick(data, Qt::Key_Escape);
  EXPECT_FALSE(data->Typing.typing());
  EXPECT_EQ(data->Date(), QDate(2026, 12, 19));
  EXPECT_EQ(data->findChild<QLineEdit*>()->text(), QStringLiteral("19/12/2026"));
  // An emptied mask leaves the date as it was (this edit has no empty date).
  QTest::keyClicks(data, QStringLiteral("1"));
  QTest::keyClick(data, Qt::Key_Backspace);
  EXPECT_TRUE(data->Typing.commit());
  EXPECT_EQ(data->Date(), QDate(2026, 12, 19));
}

// ---------------------------------------------------------------- Qt's own texts

TEST(Traducao, OsBotoesPadraoDoQtFalamPortugues) {
  ASSERT_TRUE(installQtTranslations(Portuguese)) << "Qt's Portuguese (Brazil) translation is not installed";
  QDialogButtonBox caixa(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  EXPECT_EQ(caixa.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
  EXPECT_EQ(QLocale().name(), QStringLiteral("pt_BR"));
  EXPECT_EQ(QLocale().monthName(12), QStringLiteral("dezembro"));
  // English: Qt's own texts.
  ASSERT_TRUE(installQtTranslations(English));
  QDialogButtonBox ingles(QDialogButtonBox::Cancel);
  EXPECT_EQ(ingles.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  ASSERT_TRUE(installQtTranslations(Portuguese));
}

}  // namespace

// A small screen of its own.
int main(int argc, char** argv) { return runOnOffscreenDisplay(kScreenWidth, kScreenHeight, argc, argv); }
