// The screen kit: owners, events as properties, the exception path of each library, the scripted
// message service, modal forms driven by a script, shortcuts, languages and library globals.

#include "platform/data/dataerror.h"
#include "platform/printing/printerror.h"
#include "platform/ui/controls.h"
#include "platform/ui/language.h"
#include "platform/ui/menus.h"
#include "platform/ui/scripted.h"
#include "platform/ui/stylesheet.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QProxyStyle>
#include <QStyleFactory>
#include <memory>
#include <new>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace zorda::ui;

namespace {

int g_destroyed = 0;

class TF_Exemplo : public TForm {
 public:
  explicit TF_Exemplo(TComponent* owner) : TForm(owner, QStringLiteral("F_Exemplo")) {
    setCaption(QStringLiteral("Exemplo"));
    B_Ok = new TButton(this, this, QStringLiteral("B_Ok"), QStringLiteral("&OK"));
    B_Sair = new TSpeedButton(this, this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    Edit1 = new TEdit(this, this, QStringLiteral("Edit1"));
    PopupMenu3 = new TPopupMenu(this, QStringLiteral("PopupMenu3"));
    Sair1 = new TMenuItem(this, PopupMenu3, QStringLiteral("Sair1"), QStringLiteral("&Sair"), ShortCut(VK_ESCAPE));
    PopupMenu = PopupMenu3;
    B_Ok->OnClick = bindHandler(this, &TF_Exemplo::B_OkClick);
    B_Sair->OnClick = bindHandler(this, &TF_Exemplo::B_SairClick);
    Sair1->OnClick = [this](TComponent*) { B_Sair->Click(); };
  }
  ~TF_Exemplo() override { ++g_destroyed; }
  const char* className() const override { return "TF_Exemplo"; }

  virtual void B_OkClick(TComponent*) {
    if (Edit1->Text().isEmpty())
      throw Error(QStringLiteral("Informe o valor!"));
    setModalResult(mrOk);
  }
  virtual void B_SairClick(TComponent*) { Close(); }
  void FormCreate(TComponent*) override { created = true; }
  void FormShow(TComponent*) override { ++shows; }

  TButton* B_Ok;
  TSpeedButton* B_Sair;
  TEdit* Edit1;
  TPopupMenu* PopupMenu3;
  TMenuItem* Sair1;
  bool created = false;
  int shows = 0;
};

// A descendant replaces a handler and calls the inherited one.
class TF_ExemploFilho : public TF_Exemplo {
 public:
  using TF_Exemplo::TF_Exemplo;
  void B_SairClick(TComponent* s) override {
    ++sairs;
    TF_Exemplo::B_SairClick(s);
  }
  int sairs = 0;
};

}  // namespace

// A label's "&" marks its accelerator: "&Local" is drawn as Qt draws a mnemonic, not with the "&",
// whether or not the label has a control to focus; "&&" is one "&".
TEST(UiKit, ALabelShowsItsAcceleratorWithoutTheAmpersand) {
  TApplication app(QStringLiteral("Lib"));
  QWidget janela;
  auto picture = [](QLabel& l) {
    l.resize(120, 20);
    return l.grab().toImage();
  };
  TLabel local(&app, &janela, QStringLiteral("lblLocal"), QStringLiteral("&Local"));
  QLabel campo(&janela);
  QLabel comBuddy(QStringLiteral("&Local"), &janela);
  comBuddy.setBuddy(&campo);  // Qt reads the mnemonic of a label with a buddy
  QLabel literal(&janela);
  literal.setTextFormat(Qt::PlainText);
  literal.setText(QStringLiteral("&Local"));
  EXPECT_EQ(local.Caption(), QStringLiteral("&Local"));
  EXPECT_EQ(local.shownText(), QStringLiteral("Local"));
  EXPECT_EQ(picture(local), picture(comBuddy));
  EXPECT_NE(picture(local), picture(literal));

  TLabel e(&app, &janela, QStringLiteral("lblE"), QStringLiteral("Perdas && Danos"));
  EXPECT_EQ(e.shownText(), QStringLiteral("Perdas & Danos"));
  e.setShowAccelChar(false);
  EXPECT_EQ(e.shownText(), QStringLiteral("Perdas && Danos"));
  EXPECT_EQ(withoutAccelerators(QStringLiteral("Da&ta Base")), QStringLiteral("Data Base"));
}

TEST(UiKit, OwnerFreesWhatItOwnsAndAFreedComponentLeavesItsOwner) {
  g_destroyed = 0;
  auto* app = new TApplication(QStringLiteral("Lib"));
  auto* a = create<TF_Exemplo>(app);
  auto* b = create<TF_Exemplo>(app);
  EXPECT_TRUE(a->created);
  EXPECT_EQ(app->ComponentCount(), 2);
  b->Free();
  EXPECT_EQ(app->ComponentCount(), 1);
  EXPECT_EQ(a->FindComponent(QStringLiteral("b_sair")), a->B_Sair);
  EXPECT_STREQ(a->FindComponent(QStringLiteral("Sair1"))->className(), "TMenuItem");
  delete app;
  EXPECT_EQ(g_destroyed, 2);
}

TEST(UiKit, EventsAreReplaceableWrappableAndRestorable) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_ExemploFilho>(&app);
  ScriptedMessages script;
  f->Show();
  // Default binding reaches the descendant's override.
  f->B_Sair->Click();
  EXPECT_EQ(f->sairs, 1);
  EXPECT_FALSE(f->isVisible());
  // Wrap: run something before the saved handler, then restore it.
  QStringList trace;
  const TNotifyEvent saved = f->B_Sair->OnClick;
  f->B_Sair->OnClick = [&, saved](TComponent* s) {
    trace << QStringLiteral("antes");
    saved(s);
  };
  f->B_Sair->Click();
  EXPECT_EQ(trace, QStringList{QStringLiteral("antes")});
  EXPECT_EQ(f->sairs, 2);
  f->B_Sair->OnClick = saved;
  f->B_Sair->Click();
  EXPECT_EQ(trace.size(), 1);
  EXPECT_EQ(f->sairs, 3);
  // Detached show handler: showing runs nothing.
  f->OnShow = nullptr;
  const int shows = f->shows;
  f->Show();
  EXPECT_EQ(f->shows, shows);
  EXPECT_EQ(script.verify(), QString());
}

TEST(UiKit, EscapeRunsTheMenuShortcutAndSoTheDescendantsExit) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_ExemploFilho>(&app);
  f->Show();
  EXPECT_TRUE(f->processKey(f->Edit1, Qt::Key_Escape, Qt::NoModifier, QString()));
  EXPECT_EQ(f->sairs, 1);
  EXPECT_FALSE(f->isVisible());
  // A disabled item's shortcut does nothing.
  f->Show();
  f->Sair1->Enabled = false;
  EXPECT_FALSE(f->processKey(f->Edit1, Qt::Key_Escape, Qt::NoModifier, QString()));
  EXPECT_EQ(f->sairs, 1);
}

TEST(UiKit, PageControlReportsOnlyTheUsersChoiceOfATab) {
  auto* form = new TForm(nullptr, QStringLiteral("F_Paginas"));
  auto& pages = *new TPageControl(form, form, QStringLiteral("pgc"));
  auto& a = *new TTabSheet(form, &pages, QStringLiteral("tbsA"), QStringLiteral("A"));
  auto& b = *new TTabSheet(form, &pages, QStringLiteral("tbsB"), QStringLiteral("B"));
  auto& c = *new TTabSheet(form, &pages, QStringLiteral("tbsC"), QStringLiteral("C"));
  QStringList changes;
  bool allow = true;
  pages.OnChange = [&](TComponent*) { changes << pages.ActivePage()->Name(); };
  pages.OnChanging = [&](TComponent*, bool& ok) { ok = allow; };
  form->Show();
  pages.setActivePage(&b);  // by code
  a.setTabVisible(false);
  b.setTabVisible(false);   // hiding the active page moves on, still by code
  EXPECT_EQ(pages.ActivePage(), &c);
  EXPECT_TRUE(changes.isEmpty());
  a.setTabVisible(true);
  QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(0).center());
  EXPECT_EQ(changes, QStringList{QStringLiteral("tbsA")});
  allow = false;  // OnChanging refuses: the page stays
  QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(2).center());
  EXPECT_EQ(pages.ActivePage(), &a);
  EXPECT_EQ(changes, QStringList{QStringLiteral("tbsA")});
  form->Free();
}

// A page control and Qt's own tab widget side by side in one form, given the same tabs: `iguais`
// compares what their bars show.
struct DuasBarras {
  TForm* form = new TForm(nullptr, QStringLiteral("F_Abas"));
  QVBoxLayout* raiz = new QVBoxLayout(form);
  TPageControl& pages = *new TPageControl(form, form, QStringLiteral("pgc"));
  QTabWidget& qt = *new QTabWidget(form);
  DuasBarras() {
    raiz->addWidget(&pages);
    raiz->addWidget(&qt);
  }
  ~DuasBarras() { form->Free(); }
  TTabSheet* adiciona(const QString& titulo) {
    qt.addTab(new QWidget, titulo);
    return new TTabSheet(form, &pages, QStringLiteral("tbs%1").arg(pages.count()), titulo);
  }
  static int setas(QTabBar* b) {
    int n = 0;
    for (auto* t : b->findChildren<QToolButton*>())
      n += t->isVisible();
    return n;
  }
  void iguais(const char* passo) const {
    ASSERT_EQ(pages.tabBar()->count(), qt.tabBar()->count()) << passo;
    EXPECT_EQ(pages.currentIndex(), qt.currentIndex()) << passo;
    for (int i = 0; i < qt.count(); ++i)
      EXPECT_EQ(pages.tabBar()->tabRect(i), qt.tabBar()->tabRect(i)) << passo << " tab " << i;
    EXPECT_EQ(pages.tabBar()->sizeHint(), qt.tabBar()->sizeHint()) << passo;
    EXPECT_EQ(pages.tabBar()->minimumSizeHint(), qt.tabBar()->minimumSizeHint()) << passo;
    EXPECT_EQ(pages.sizeHint(), qt.sizeHint()) << passo;
    EXPECT_EQ(pages.minimumSizeHint(), qt.minimumSizeHint()) << passo;
    EXPECT_EQ(setas(pages.tabBar()), setas(qt.tabBar())) << passo;
  }
};

// Sheets added before the page control shows, and one added while it shows: each tab takes the
// place and size Qt's own tab bar gives the same captions.
TEST(UiKit, PageControlTabsAreLaidOutAsQtsOwnBar) {
  const QStringList titulos{QStringLiteral("Dados pessoais"), QStringLiteral("Endereços"), QStringLiteral("&Crédito"),
                            QStringLiteral("Preferências"), QStringLiteral("CND"), QStringLiteral("Informações Comerciais")};
  DuasBarras d;
  for (int i = 0; i < titulos.size() - 1; ++i)
    d.adiciona(titulos[i]);
  d.form->Show();
  d.iguais("shown");
  d.adiciona(titulos.last());
  d.iguais("added while shown");
}

// The tab sizes a bar keeps follow what a caption's size is made of: the same captions in a second
// form's bar, in a larger font, another style, a shape on the side and the document mode; each time
// the tabs take the places Qt's own bar gives them.
TEST(UiKit, PageControlTabsFollowTheFontStyleAndShapeAsQtsOwnBar) {
  const QStringList titulos{QStringLiteral("Dados pessoais"), QStringLiteral("Endereços"), QStringLiteral("&Crédito"),
                            QStringLiteral("Preferências"), QStringLiteral("Informações Comerciais")};
  {
    DuasBarras primeira;
    for (const QString& t : titulos)
      primeira.adiciona(t);
    primeira.form->Show();
    primeira.iguais("first form");
  }
  DuasBarras d;
  for (const QString& t : titulos)
    d.adiciona(t);
  d.form->Show();
  d.iguais("second form");
  QFont grande = d.pages.font();
  grande.setPointSize(grande.pointSize() * 2);
  d.pages.setFont(grande);
  d.qt.setFont(grande);
  d.iguais("larger font");
  std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_TRUE(windows);
  d.pages.tabBar()->setStyle(windows.get());
  d.qt.tabBar()->setStyle(windows.get());
  d.iguais("another style");
  d.pages.setTabPosition(QTabWidget::West);
  d.qt.setTabPosition(QTabWidget::West);
  d.iguais("tabs on the side");
  d.pages.setTabPosition(QTabWidget::North);
  d.qt.setTabPosition(QTabWidget::North);
  d.pages.setDocumentMode(true);
  d.qt.setDocumentMode(true);
  d.iguais("document mode");
  d.pages.tabBar()->setStyle(nullptr);
  d.qt.tabBar()->setStyle(nullptr);
}

// A style sheet over the form that sizes the tabs (padding of every tab, of the first and of the
// chosen one), changed while the form is open and given to a second form: the tabs take the places
// Qt's own bar gives them under the same sheet.
TEST(UiKit, PageControlTabsFollowAStyleSheetAsQtsOwnBar) {
  const QStringList titulos{QStringLiteral("Dados pessoais"), QStringLiteral("Endereços"), QStringLiteral("&Crédito"),
                            QStringLiteral("Preferências")};
  const QString largas = QStringLiteral("QTabBar::tab { padding: 2px 30px; } QTabBar::tab:first { padding-left: 60px; }");
  const QString estreitas = QStringLiteral("QTabBar::tab { padding: 2px 4px; } QTabBar::tab:selected { padding: 2px 12px; }");
  {
    DuasBarras d;
    for (const QString& t : titulos)
      d.adiciona(t);
    d.form->setStyleSheet(largas);
    d.form->Show();
    d.iguais("wide tabs");
    d.form->setStyleSheet(estreitas);
    d.iguais("narrow tabs");
    d.pages.setCurrentIndex(2);
    d.qt.setCurrentIndex(2);
    d.iguais("another tab chosen");
  }
  DuasBarras d;
  for (auto it = titulos.rbegin(); it != titulos.rend(); ++it)
    d.adiciona(*it);
  d.form->setStyleSheet(largas);
  d.form->Show();
  d.iguais("second form, the captions in another order");
}

namespace {
// A style whose tabs are wider by a margin of its own.
class AbasLargas : public QProxyStyle {
 public:
  explicit AbasLargas(int margem) : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), margem_(margem) {}
  QSize sizeFromContents(ContentsType tipo, const QStyleOption* opcao, const QSize& tamanho,
                         const QWidget* w) const override {
    QSize s = QProxyStyle::sizeFromContents(tipo, opcao, tamanho, w);
    return tipo == CT_TabBarTab ? s + QSize(margem_, 0) : s;
  }

 private:
  int margem_;
};
}  // namespace

// One style freed and another made in its place (the allocator hands a freed address out again),
// each given to the bars of a new form: the tabs take the places Qt's own bar gives them in the style
// of the moment.
TEST(UiKit, PageControlTabsFollowAStyleMadeWhereAFreedOneWas) {
  const QStringList titulos{QStringLiteral("Dados pessoais"), QStringLiteral("Endereços"), QStringLiteral("&Crédito")};
  alignas(AbasLargas) unsigned char lugar[sizeof(AbasLargas)];
  for (int margem : {4, 40, 12}) {
    auto* estilo = new (lugar) AbasLargas(margem);
    {
      DuasBarras d;
      for (const QString& t : titulos)
        d.adiciona(t);
      d.pages.tabBar()->setStyle(estilo);
      d.qt.tabBar()->setStyle(estilo);
      d.form->Show();
      d.iguais(QByteArray::number(margem).constData());
    }
    estilo->~AbasLargas();
  }
}

// Many sheets in a narrow page control (scroll buttons), tabs hidden and a page chosen before it
// shows, sheets added while it shows (also after the user scrolled the bar), a caption changed and
// Ctrl+Tab: the bar keeps the places, the scroll and the current tab Qt's own bar keeps.
TEST(UiKit, PageControlScrollsHidesRenamesAndStepsAsQtsOwnBar) {
  DuasBarras d;
  auto& pages = d.pages;
  auto& qt = d.qt;
  std::vector<TTabSheet*> folhas;
  const auto titulo = [](int i) { return QStringLiteral("Aba número %1").arg(i); };
  for (int i = 0; i < 30; ++i)
    folhas.push_back(d.adiciona(titulo(i)));
  // Before the form shows: two tabs hidden and a page far right chosen.
  for (int i : {5, 6}) {
    folhas[i]->setTabVisible(false);
    qt.setTabVisible(i, false);
  }
  pages.setActivePage(folhas[20]);
  qt.setCurrentIndex(20);
  d.form->resize(320, 240);
  d.form->Show();
  d.iguais("shown");
  ASSERT_EQ(DuasBarras::setas(qt.tabBar()), 2) << "the bar scrolls";
  pages.setActivePage(folhas[25]);
  qt.setCurrentIndex(25);
  d.iguais("far right current");
  folhas.push_back(d.adiciona(titulo(30)));
  d.iguais("added while shown");
  // The user scrolls the bar away from the current tab; a sheet added then.
  for (auto* b : {pages.tabBar(), qt.tabBar()})
    for (auto* t : b->findChildren<QToolButton*>())
      if (t->objectName() == QLatin1String("ScrollLeftButton"))
        for (int i = 0; i < 6; ++i)
          t->click();
  d.iguais("scrolled by the user");
  folhas.push_back(d.adiciona(titulo(31)));
  d.iguais("added after a scroll");
  for (int i : {3, 4, 26}) {
    folhas[i]->setTabVisible(false);
    qt.setTabVisible(i, false);
  }
  d.iguais("hidden");
  folhas[2]->setCaption(QStringLiteral("Um título bem mais comprido que os outros"));
  qt.setTabText(2, QStringLiteral("Um título bem mais comprido que os outros"));
  d.iguais("renamed");
  for (int i = 0; i < 3; ++i) {
    QTest::keyClick(&pages, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&qt, Qt::Key_Tab, Qt::ControlModifier);
  }
  d.iguais("ctrl+tab");
}

TEST(UiKit, ScriptedModalAndMessagesInOrder) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_Exemplo>(&app);
  ScriptedMessages script;
  int result = -1;
  script.expectModal(QStringLiteral("TF_Exemplo"), [&](TForm& form) {
    auto& e = static_cast<TF_Exemplo&>(form);
    EXPECT_EQ(e.shows, 1);
    script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Informe o valor!"));
    e.B_Ok->click();
    EXPECT_TRUE(e.isVisible());
    e.Edit1->setText(QStringLiteral("12"));
    e.B_Ok->click();
    EXPECT_FALSE(e.isVisible());
  });
  result = f->ShowModal();
  EXPECT_EQ(result, mrOk);
  EXPECT_EQ(script.verify(), QString());
}

TEST(UiKit, UnexpectedMessagesAndFormsAreFailures) {
  ScriptedMessages script;
  ShowMessage(QStringLiteral("Olá"));
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TF_Exemplo>(&app);
  EXPECT_EQ(f->ShowModal(), mrCancel);
  script.expectMessage(QStringLiteral("Outro texto"));
  EXPECT_EQ(MessageDlg(QStringLiteral("Texto"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo), mrCancel);
  const QString report = script.verify();
  EXPECT_TRUE(report.contains(QStringLiteral("unexpected message \"Olá\""))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("unexpected modal form TF_Exemplo"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral("\"Texto\" shown where message \"Outro texto\""))) << report.toStdString();
}

TEST(UiKit, MessageKindsButtonsAndAnswers) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Confirma?"), mrNo)
      .expectMessage(QStringLiteral("Caixa"), IDYES)
      .expectInput(QStringLiteral("Valor:"), QStringLiteral("42"))
      .expectInput(QStringLiteral("Valor:"), std::nullopt);
  EXPECT_EQ(MessageDlg(QStringLiteral("Confirma?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo), mrNo);
  EXPECT_EQ(MessageBox(QStringLiteral("Caixa"), QStringLiteral("Atenção"), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDYES);
  EXPECT_EQ(InputBox(QStringLiteral("Título"), QStringLiteral("Valor:"), QStringLiteral("1")), QStringLiteral("42"));
  EXPECT_EQ(InputBox(QStringLiteral("Título"), QStringLiteral("Valor:"), QStringLiteral("1")), QStringLiteral("1"));
  ASSERT_EQ(script.messages.size(), 2);
  const MessageRequest& box = script.messages[1];
  EXPECT_EQ(box.caption, QStringLiteral("Atenção"));
  EXPECT_EQ(box.type, TMsgDlgType::mtConfirmation);
  EXPECT_EQ(box.buttons, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
  EXPECT_EQ(box.defaultButton, mrNo);
  EXPECT_EQ(script.verify(), QString());
}

TEST(UiKit, EachLibraryHasItsOwnExceptionHandlerAndSilentAbortsShowNothing) {
  TApplication libA(QStringLiteral("A")), libB(QStringLiteral("B"));
  QStringList seenA;
  libA.OnException = [&](TComponent*, const std::exception& e) { seenA << exceptionText(e); };
  auto* fa = create<TF_Exemplo>(&libA);
  auto* fb = create<TF_Exemplo>(&libB);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Informe o valor!"));
  fa->B_Ok->click();  // A's handler
  fb->B_Ok->click();  // B has none: the default error message
  EXPECT_EQ(seenA, QStringList{QStringLiteral("Informe o valor!")});
  // Silent aborts of every layer: nothing anywhere.
  for (auto thrower : std::vector<std::function<void()>>{
           [] { Abort(); }, [] { zorda::data::abortSilently(); }, [] { throw zorda::printing::PrintCancelled(); }}) {
    fb->B_Ok->OnClick = [thrower](TComponent*) { thrower(); };
    fb->B_Ok->click();
    fa->B_Ok->OnClick = [thrower](TComponent*) { thrower(); };
    fa->B_Ok->click();
  }
  EXPECT_EQ(seenA.size(), 1);
  // A direct call is not routed: the caller gets the error.
  fa->B_Ok->OnClick = bindHandler(static_cast<TF_Exemplo*>(fa), &TF_Exemplo::B_OkClick);
  EXPECT_THROW(fa->B_Ok->Click(), Error);
  EXPECT_EQ(script.verify(), QString());
}

TEST(UiKit, AFailingHandlerStillShowsTheFirstError) {
  TApplication lib(QStringLiteral("A"));
  lib.OnException = [](TComponent*, const std::exception&) { throw Error(QStringLiteral("banco fora do ar")); };
  auto* f = create<TF_Exemplo>(&lib);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("Informe o valor!"));
  f->B_Ok->click();
  EXPECT_EQ(script.verify(), QString());
}

namespace {
LibraryGlobal<TF_Exemplo> F_Exemplo;
}

TEST(UiKit, LibraryGlobalsBelongToEachLibraryAndEmptyWhenFreed) {
  TApplication libA(QStringLiteral("A")), libB(QStringLiteral("B"));
  TF_Exemplo* a = nullptr;
  {
    TApplication::Scope s(&libA);
    F_Exemplo = a = create<TF_Exemplo>(&libA);
    EXPECT_EQ(F_Exemplo.get(), a);
  }
  {
    TApplication::Scope s(&libB);
    EXPECT_EQ(F_Exemplo.get(), nullptr);
    F_Exemplo = create<TF_Exemplo>(&libB);
    EXPECT_NE(F_Exemplo.get(), a);
  }
  a->Free();
  TApplication::Scope s(&libA);
  EXPECT_EQ(F_Exemplo.get(), nullptr);
  EXPECT_THROW(F_Exemplo->Show(), Error);
}

namespace {
LibraryGlobal<TF_Exemplo> F_Exemplo2;
}

// A form in two globals empties both when freed; a global given another form keeps it when the form
// it held before is freed; a form in no global is freed without touching any.
TEST(UiKit, AFreedFormEmptiesEveryGlobalThatStillHoldsIt) {
  TApplication lib(QStringLiteral("A"));
  TApplication::Scope s(&lib);
  auto* a = create<TF_Exemplo>(&lib);
  auto* b = create<TF_Exemplo>(&lib);
  auto* c = create<TF_Exemplo>(&lib);
  F_Exemplo = a;
  F_Exemplo2 = a;
  F_Exemplo2 = b;
  a->Free();
  EXPECT_EQ(F_Exemplo.get(), nullptr);
  EXPECT_EQ(F_Exemplo2.get(), b);
  c->Free();
  EXPECT_EQ(F_Exemplo2.get(), b);
  F_Exemplo = b;
  b->Free();
  EXPECT_EQ(F_Exemplo.get(), nullptr);
  EXPECT_EQ(F_Exemplo2.get(), nullptr);
}

// Two forms open, each seeing keys first: a key typed in a control reaches the form of its window
// once and not the other; once one form is freed, the other still sees its keys.
TEST(UiKit, AKeyReachesTheFormOfItsControlOnly) {
  TApplication lib(QStringLiteral("A"));
  TApplication::Scope s(&lib);
  auto* um = create<TForm>(&lib);
  auto* dois = create<TForm>(&lib);
  QStringList vistas;
  for (TForm* f : {um, dois}) {
    f->KeyPreview = true;
    f->OnKeyDown = [&vistas, f, um](TComponent*, int& Key, Qt::KeyboardModifiers) {
      vistas << QStringLiteral("%1:%2").arg(f == um ? 1 : 2).arg(Key);
    };
  }
  auto* e1 = new TEdit(um, um, QStringLiteral("Edit1"));
  auto* e2 = new TEdit(dois, dois, QStringLiteral("Edit2"));
  um->Show();
  dois->Show();
  QTest::keyClick(e2, Qt::Key_A);
  EXPECT_EQ(vistas, QStringList{QStringLiteral("2:65")});
  vistas.clear();
  QTest::keyClick(e1, Qt::Key_B);
  EXPECT_EQ(vistas, QStringList{QStringLiteral("1:66")});
  vistas.clear();
  um->Free();
  QTest::keyClick(e2, Qt::Key_C);
  EXPECT_EQ(vistas, QStringList{QStringLiteral("2:67")});
  dois->Free();
}

TEST(UiKit, LanguageTablesFollowTheLibrarysDispatcher) {
  TApplication libA(QStringLiteral("A")), libB(QStringLiteral("B"));
  const LanguageTable table{{QStringLiteral("Excluir"), {QStringLiteral("Confirma a exclusão?"), QStringLiteral("¿Confirma la exclusión?"), QStringLiteral("")}}};
  libA.language().setActiveLanguage(Spanish);
  libB.language().setActiveLanguage(English);
  EXPECT_EQ(table.text(QStringLiteral("Excluir"), libA.language().ActiveLanguage()), QStringLiteral("¿Confirma la exclusión?"));
  // No English text: Portuguese.
  EXPECT_EQ(table.text(QStringLiteral("Excluir"), libB.language().ActiveLanguage()), QStringLiteral("Confirma a exclusão?"));
  libB.language().setActiveLanguage(7);
  EXPECT_EQ(libB.language().ActiveLanguage(), int(Portuguese));
}

TEST(UiKit, HourglassIsRestoredOnError) {
  EXPECT_EQ(HourglassCursor::depth(), 0);
  try {
    HourglassCursor busy;
    EXPECT_EQ(HourglassCursor::depth(), 1);
    throw Error(QStringLiteral("x"));
  } catch (const Error&) {
  }
  EXPECT_EQ(HourglassCursor::depth(), 0);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(UiKit, ControlsKeepTheirKindsAndCaptions) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TForm>(&app);
  auto* cx = new TcxDateEdit(f, f, QStringLiteral("cxDateEdit1"));
  auto* dt = new TDateTimePicker(f, f, QStringLiteral("DateTimePicker1"));
  auto* rg = new TRadioGroup(f, f, QStringLiteral("RadioGroup1"), QStringLiteral("Situação"));
  EXPECT_STREQ(cx->className(), "TcxDateEdit");
  EXPECT_STREQ(dt->className(), "TDateTimePicker");
  int clicks = 0;
  rg->OnClick = [&](TComponent*) { ++clicks; };
  rg->setItems({QStringLiteral("Aberto"), QStringLiteral("Fechado")});
  EXPECT_EQ(rg->ItemIndex(), -1);
  rg->setItemIndex(1);
  EXPECT_EQ(rg->ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  rg->setItemIndex(-1);
  EXPECT_EQ(rg->ItemIndex(), -1);
  auto* b = new TSpeedButton(f, f, QStringLiteral("B_Novo"), QStringLiteral("&Novo"));
  EXPECT_EQ(b->Caption(), QStringLiteral("&Novo"));
  TTimer t(nullptr, QStringLiteral("Timer1"), 60000);
  int ticks = 0;
  t.OnTimer = [&](TComponent*) { ++ticks; };
  t.tick();
  EXPECT_EQ(ticks, 1);
}

TEST(UiKit, RichLogLinesKeepTheirLookAndComboEntriesTheirMark) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TForm>(&app);
  auto* log = new TRichEdit(f, f, QStringLiteral("RichEdit1"));
  EXPECT_TRUE(log->Lines().isEmpty());
  log->addLine(QStringLiteral("passo"), Qt::black, false);
  log->addLine(QString(), Qt::black, false);
  log->addLine(QStringLiteral("falhou"), Qt::red, true);
  EXPECT_EQ(log->Lines(), (QStringList{QStringLiteral("passo"), QString(), QStringLiteral("falhou")}));
  EXPECT_EQ(log->lineColor(2), QColor(Qt::red));
  EXPECT_TRUE(log->lineBold(2));
  EXPECT_FALSE(log->lineBold(0));
  log->Clear();
  EXPECT_TRUE(log->Lines().isEmpty());
  log->addLine(QStringLiteral("de novo"), Qt::black, false);
  EXPECT_EQ(log->Lines(), QStringList{QStringLiteral("de novo")});

  auto* combo = new TComboBox(f, f, QStringLiteral("ComboBox1"));
  combo->setItems({QStringLiteral("Normal"), QStringLiteral("FS-DA")});
  combo->setItemDisabledMark(1, true);
  EXPECT_TRUE(combo->ItemDisabledMark(1));
  EXPECT_FALSE(combo->ItemDisabledMark(0));
  EXPECT_EQ(combo->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
  combo->setItemDisabledMark(1, false);
  EXPECT_FALSE(combo->ItemDisabledMark(1));
}

// A sheet given to the widget by another path (a screen's own setStyleSheet, or none) is what the
// helper compares with: its own sheet comes back, colours and all.
TEST(UiKit, AStyleSheetChangedByAnotherPathIsReplacedByTheOneAsked) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TForm>(&app);
  auto* e = new TEdit(f, f, QStringLiteral("Edit1"));
  f->Show();
  const QString menu = QStringLiteral("background-color: #f0f0f0");
  const QString amarelo = QStringLiteral("background-color: rgb(255, 255, 174); color: black;");
  setStyleSheetIfChanged(e, menu);
  e->setStyleSheet(amarelo);
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 174));
  setStyleSheetIfChanged(e, menu);
  EXPECT_EQ(e->styleSheet(), menu);
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xf0, 0xf0, 0xf0));
  e->setStyleSheet(QString());
  setStyleSheetIfChanged(e, menu);
  EXPECT_EQ(e->styleSheet(), menu);
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xf0, 0xf0, 0xf0));
  setStyleSheetIfChanged(e, QString());
  EXPECT_EQ(e->styleSheet(), QString());
  EXPECT_NE(e->palette().color(QPalette::Base), QColor(0xf0, 0xf0, 0xf0));
  f->Free();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

// A sheet is applied when it differs from the widget's (its colours shown), and setting the same one
// again keeps the widget as it is.
TEST(UiKit, AStyleSheetIsAppliedWhenItDiffersFromTheWidgets) {
  TApplication app(QStringLiteral("Lib"));
  auto* f = create<TForm>(&app);
  auto* e = new TEdit(f, f, QStringLiteral("Edit1"));
  f->Show();
  const QString menu = QStringLiteral("background-color: #f0f0f0");
  setStyleSheetIfChanged(e, menu);
  EXPECT_EQ(e->styleSheet(), menu);
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xf0, 0xf0, 0xf0));
  setStyleSheetIfChanged(e, menu);
  EXPECT_EQ(e->styleSheet(), menu);
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xf0, 0xf0, 0xf0));
  setStyleSheetIfChanged(e, QStringLiteral("background-color: white"));
  EXPECT_EQ(e->styleSheet(), QStringLiteral("background-color: white"));
  EXPECT_EQ(e->palette().color(QPalette::Base), QColor(Qt::white));
  setStyleSheetIfChanged(nullptr, menu);  // no widget: nothing to do
  f->Free();
}
