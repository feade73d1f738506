// Control walkers, toolbar alignment, field visibility, deferral field and grid export.
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/ExportacaoGrid.h"
#include "platform/data/datasource.h"
#include "platform/data/memtable.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/scripted.h"
#include "testbase.h"

#include "framework/rotinas/ErroRotina.h"

#include <QApplication>
#include <QLayout>
#include <QFile>
#include <QTemporaryDir>

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSource;
using zorda::data::FieldType;
using zorda::data::MemTable;

namespace {

QColor fundo(QWidget* w) { return w->palette().color(QPalette::Base); }

class Tela : public ::testing::Test {
 protected:
  void SetUp() override { form = create<TForm>(&app); }
  void TearDown() override { form->Free(); }
  TApplication app{QStringLiteral("Lib")};
  TForm* form = nullptr;
};

}  // namespace

TEST_F(Tela, AlinhaBotoesByTag) {
  // The case of the routine's description: visible buttons tagged 2, 0, 1 of widths 70, 65, 80.
  auto* barra = new TToolBar(form, form, QStringLiteral("ToolBar1"));
  barra->resize(600, 30);
  struct { const char* nome; int tag; int largura; bool visivel; } botoes[] = {
      {"B_Sair", 2, 70, true}, {"B_Novo", 0, 65, true}, {"B_Grava", 1, 80, true},
      {"B_Oculto", 3, 90, false}, {"B_SemLugar", 9, 50, true}};
  std::map<QString, TSpeedButton*> b;
  for (const auto& d : botoes) {
    auto* sb = new TSpeedButton(form, barra, QLatin1String(d.nome), QLatin1String(d.nome));
    barra->addControl(sb);
    sb->setFixedWidth(d.largura);
    sb->Tag = d.tag;
    sb->setVisible(d.visivel);
    b[QLatin1String(d.nome)] = sb;
  }
  AlinhaBotoes(barra);
  EXPECT_EQ(b["B_Novo"]->x(), 0);
  EXPECT_EQ(b["B_Grava"]->x(), 65);
  EXPECT_EQ(b["B_Sair"]->x(), 145);
  // The tool bar's own layout agrees once it runs (the hidden button takes no room).
  barra->layout()->activate();
  EXPECT_EQ(b["B_Novo"]->x(), 0);
  EXPECT_EQ(b["B_Grava"]->x(), 65);
  EXPECT_EQ(b["B_Sair"]->x(), 145);
  EXPECT_EQ(barra->controls().indexOf(b["B_Sair"]), 2);

  // On a panel the buttons are placed where they are.
  auto* painel = new TPanel(form, form, QStringLiteral("Panel1"));
  auto* p1 = new TButton(form, painel, QStringLiteral("P1"));
  auto* p0 = new TButton(form, painel, QStringLiteral("P0"));
  p1->setGeometry(10, 4, 75, 25);
  p0->setGeometry(300, 4, 40, 25);
  p1->Tag = 1;
  AlinhaBotoes(painel);
  EXPECT_EQ(p0->pos(), QPoint(0, 4));
  EXPECT_EQ(p1->pos(), QPoint(40, 4));
}

TEST_F(Tela, HabilitaControlesTagRestoresExactly) {
  auto* painel = new TPanel(form, form, QStringLiteral("Panel1"));
  auto* ativo = new TButton(form, painel, QStringLiteral("B_Ativo"));
  auto* inativo = new TButton(form, painel, QStringLiteral("B_Inativo"));
  inativo->setEnabled(false);
  inativo->Tag = 3;
  auto* grupo = new TGroupBox(form, painel, QStringLiteral("GroupBox1"));
  auto* marca = new TCheckBox(form, grupo, QStringLiteral("CheckBox1"));
  auto* rotulo = new TLabel(form, grupo, QStringLiteral("Label1"), QStringLiteral("Nome"));
  auto* edit = new TEdit(form, grupo, QStringLiteral("Edit1"));
  auto* paginas = new TPageControl(form, painel, QStringLiteral("PageControl1"));
  auto* aba = new TTabSheet(form, paginas, QStringLiteral("TabSheet1"), QStringLiteral("Dados"));
  auto* naAba = new TSpeedButton(form, aba, QStringLiteral("SpeedButton1"));
  auto* naAbaInativo = new TRadioGroup(form, aba, QStringLiteral("RadioGroup1"));
  naAbaInativo->setEnabled(false);

  HabilitaControlesTag(painel, false, 7);
  for (QWidget* w : std::initializer_list<QWidget*>{ativo, inativo, marca, naAba, naAbaInativo})
    EXPECT_FALSE(w->testAttribute(Qt::WA_Disabled) == false) << w->objectName().toStdString();
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_FALSE(rotulo->testAttribute(Qt::WA_Disabled));  // labels are not in the walk
  EXPECT_EQ(ativo->Tag, 7);
  EXPECT_EQ(inativo->Tag, 3);
  EXPECT_EQ(naAbaInativo->Tag, 0);

  HabilitaControlesTag(painel, true, 7);
  EXPECT_TRUE(ativo->isEnabled());
  EXPECT_FALSE(inativo->isEnabled());
  EXPECT_TRUE(marca->isEnabled());
  EXPECT_TRUE(naAba->isEnabled());
  EXPECT_FALSE(naAbaInativo->isEnabled());
  EXPECT_FALSE(edit->ReadOnly());

  // Another tag restores nothing.
  HabilitaControlesTag(painel, false, 7);
  HabilitaControlesTag(painel, true, 8);
  EXPECT_FALSE(ativo->isEnabled());
  EXPECT_TRUE(edit->ReadOnly());

  HabilitaControles(painel, true);
  EXPECT_TRUE(ativo->isEnabled());
  EXPECT_TRUE(inativo->isEnabled());
  EXPECT_FALSE(edit->ReadOnly());
  HabilitaControles(painel, false);
  EXPECT_FALSE(naAbaInativo->isEnabled());
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_TRUE(edit->ReadOnly());
}

TEST_F(Tela, CamposEdicaoByExactClass) {
  auto* painel = new TPanel(form, form, QStringLiteral("Panel1"));
  auto* edit = new TEdit(form, painel, QStringLiteral("Edit1"));
  auto* memo = new TMemo(form, painel, QStringLiteral("Memo1"));
  auto* mascara = new TMaskEdit(form, painel, QStringLiteral("MaskEdit1"));  // a text edit, not one of the kinds
  auto* data = new TcxDateEdit(form, painel, QStringLiteral("cxDateEdit1"));
  auto* seletor = new TDateTimePicker(form, painel, QStringLiteral("DateTimePicker1"));
  auto* botao = new TBitBtn(form, painel, QStringLiteral("BitBtn1"));
  auto* grupo = new TGroupBox(form, painel, QStringLiteral("GroupBox1"));  // one control: not walked into
  auto* sozinho = new TEdit(form, grupo, QStringLiteral("Edit2"));

  HabilitaCamposEdicao(painel, 0);
  for (QWidget* w : std::initializer_list<QWidget*>{edit, memo, data}) {
    EXPECT_EQ(fundo(w), CorCampoBloqueado()) << w->objectName().toStdString();
    EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus) << w->objectName().toStdString();
  }
  EXPECT_TRUE(edit->ReadOnly());
  EXPECT_TRUE(memo->ReadOnly());
  EXPECT_TRUE(data->isReadOnly());
  EXPECT_FALSE(mascara->isReadOnly());
  EXPECT_FALSE(seletor->isReadOnly());
  EXPECT_FALSE(botao->isEnabled());
  EXPECT_FALSE(sozinho->ReadOnly());

  edit->setEnabled(false);
  HabilitaCamposEdicao(painel, 1);
  EXPECT_TRUE(edit->isEnabled());
  EXPECT_FALSE(edit->ReadOnly());
  EXPECT_TRUE(edit->focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(fundo(edit), QColor(Qt::white));
  EXPECT_TRUE(botao->isEnabled());

  HabilitaCampo(sozinho, false);
  EXPECT_TRUE(sozinho->ReadOnly());
  HabilitaCampo(sozinho, true);
  EXPECT_FALSE(sozinho->ReadOnly());
}

TEST_F(Tela, MostraCampoOpensItsTabs) {
  auto* paginas = new TPageControl(form, form, QStringLiteral("PageControl1"));
  new TTabSheet(form, paginas, QStringLiteral("TabSheet1"), QStringLiteral("Geral"));
  auto* aba2 = new TTabSheet(form, paginas, QStringLiteral("TabSheet2"), QStringLiteral("Frete"));
  auto* internas = new TPageControl(form, aba2, QStringLiteral("PageControl2"));
  new TTabSheet(form, internas, QStringLiteral("TabSheet3"), QStringLiteral("Valores"));
  auto* aba4 = new TTabSheet(form, internas, QStringLiteral("TabSheet4"), QStringLiteral("Pedágio"));
  auto* edit = new TEdit(form, aba4, QStringLiteral("Edit1"));
  form->show();
  QApplication::setActiveWindow(form);
  ASSERT_EQ(paginas->ActivePageIndex(), 0);
  MostraCampo(edit);
  EXPECT_EQ(paginas->ActivePage(), aba2);
  EXPECT_EQ(internas->ActivePage(), aba4);
  EXPECT_EQ(form->focusWidget(), edit);
  form->hide();
}

TEST_F(Tela, ExportaGridAsksAndChecksTheExtension) {
  QTemporaryDir pasta;
  MemTable t;
  t.addField(FieldType::String, QStringLiteral("NOME"), 20);
  t.addField(FieldType::Float, QStringLiteral("VALOR"));
  t.open();
  for (auto [nome, valor] : {std::pair{"Beta", 2.5}, std::pair{"Alfa", 10.0}}) {
    t.append();
    t.fieldByName(QStringLiteral("NOME")).setAsString(QLatin1String(nome));
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(valor);
    t.post();
  }
  DataSource ds(&t);
  auto* grade = new TcxGridDBTableView(form, form, QStringLiteral("cxGrid1DBTableView1"));
  grade->setDataSource(&ds);

  const QString xlsx = pasta.filePath(QStringLiteral("grade.xlsx"));
  ScriptedMessages roteiro;
  roteiro.expectFile(std::nullopt)                                        // cancelled: nothing
      .expectFile(QStringList{xlsx}).expectMessage(QStringLiteral("Exportação do grid concluída."))
      .expectFile(QStringList{xlsx}).expectMessage(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mrNo)
      .expectFile(QStringList{pasta.filePath(QStringLiteral("grade.csv"))});
  ExportaGrid(*grade);
  EXPECT_FALSE(QFile::exists(xlsx));
  ExportaGrid(*grade);
  EXPECT_TRUE(QFile::exists(xlsx));
  ExportaGrid(*grade);  // the user keeps the existing file
  try {
    ExportaGrid(*grade);
    ADD_FAILURE() << "no error for .csv";
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Extensão de arquivo não suportada!"));
  }
  EXPECT_EQ(roteiro.verify(), QString());
  ASSERT_GE(roteiro.messages.size(), 1);
}

TEST_F(Tela, ExportaGridAsksAboutTheFileReallyWritten) {
  QTemporaryDir pasta;
  MemTable t;
  t.addField(FieldType::String, QStringLiteral("NOME"), 20);
  t.open();
  t.append();
  t.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("Alfa"));
  t.post();
  DataSource ds(&t);
  auto* grade = new TcxGridDBTableView(form, form, QStringLiteral("cxGrid1DBTableView1"));
  grade->setDataSource(&ds);
  const auto conteudo = [](const QString& nome) {
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const auto grava = [](const QString& nome, const QByteArray& dados) {
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
  };

  // Only "grade.xls" exists: choosing it writes "grade.xlsx", which replaces nothing, so no question.
  const QString xls = pasta.filePath(QStringLiteral("grade.xls"));
  const QString xlsx = pasta.filePath(QStringLiteral("grade.xlsx"));
  grava(xls, "antigo");
  ScriptedMessages roteiro;
  roteiro.expectFile(QStringList{xls}).expectMessage(QStringLiteral("Exportação do grid concluída."));
  ExportaGrid(*grade);
  EXPECT_EQ(conteudo(xls), QByteArray("antigo"));
  EXPECT_TRUE(conteudo(xlsx).startsWith("PK"));

  // "grade.xlsx" exists: choosing "grade.xls" asks, and "No" keeps it.
  grava(xlsx, "marcador");
  roteiro.expectFile(QStringList{xls}).expectMessage(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mrNo);
  ExportaGrid(*grade);
  EXPECT_EQ(conteudo(xlsx), QByteArray("marcador"));
  roteiro.expectFile(QStringList{xls})
      .expectMessage(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"), mrYes)
      .expectMessage(QStringLiteral("Exportação do grid concluída."));
  ExportaGrid(*grade);
  EXPECT_TRUE(conteudo(xlsx).startsWith("PK"));
  EXPECT_EQ(conteudo(xls), QByteArray("antigo"));
  EXPECT_EQ(roteiro.verify(), QString());
}

class Diferimento : public zorda::globallib::testing::BaseTest {};

TEST_F(Diferimento, LooksUpTheTaxSituation) {
  TApplication app{QStringLiteral("Lib")};
  TForm* form = create<TForm>(&app);
  sql(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO) VALUES ('051', 1)"));
  sql(QStringLiteral("INSERT INTO ZORDA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO) VALUES ('000', 0)"));
  MemTable t;
  t.addField(FieldType::Float, QStringLiteral("VALOR_DIFERIDO"));
  t.open();
  t.append();
  t.fieldByName(QStringLiteral("VALOR_DIFERIDO")).setAsFloat(12.5);
  DataSource ds(&t);
  auto* campo = new TDBEdit(form, form, QStringLiteral("DBEdit1"));
  campo->setDataSource(&ds);
  campo->setDataField(QStringLiteral("VALOR_DIFERIDO"));

  HabilitaDiferimento(QStringLiteral("051"), campo, -1);
  EXPECT_TRUE(campo->isEnabled());
  EXPECT_EQ(fundo(campo), QColor(Qt::white));
  EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR_DIFERIDO")).asFloat(), 12.5);

  HabilitaDiferimento(QStringLiteral("000"), campo, -1);
  EXPECT_FALSE(campo->isEnabled());
  EXPECT_EQ(fundo(campo), CorCampoBloqueado());
  EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR_DIFERIDO")).asFloat(), 0);

  HabilitaDiferimento(QString(), campo, -1);  // no code: no look-up, and -1 is not 1
  EXPECT_FALSE(campo->isEnabled());
  HabilitaDiferimento(QStringLiteral("000"), campo, 1);  // a known flag is not looked up
  EXPECT_TRUE(campo->isEnabled());

  try {
    HabilitaDiferimento(QStringLiteral("999"), campo, -1);
    ADD_FAILURE() << "no error for an unknown code";
  } catch (const zorda::rotinas::ErroRotina& e) {
    EXPECT_EQ(e.text(), QStringLiteral("'' não é um valor inteiro válido"));
  }
  form->Free();
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
