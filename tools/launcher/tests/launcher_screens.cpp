// zorda-screen on a demo database of its own: `--list` names every screen the libraries register, with
// the demo rows they open on, and every registered screen opens off screen and leaves its picture.

#include "database/database.h"
#include "database/demofile.h"
#include "framework/tests/librarytest.h"
#include "framework/tests/testpart.h"
#include "platform/data/connectionregistry.h"
#include "platform/engine/engine.h"
#include "platform/ui/screenregistry.h"
#include "../chooser.h"
#include "../screenreading.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/engine/tests/buildfolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>
#include <QVBoxLayout>
#include <QTableWidget>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <dlfcn.h>
#include <memory>
#include <gtest/gtest.h>

namespace {

using zorda::ui::ScreenEntry;
using zorda::ui::ScreenRegistry;

// The screens of billing/, framework/ and purchasing/inbound/ that no entry of the host opens, and the
// billing screen.
const QStringList kScreens = {
    QStringLiteral("TF_Faturamento"),
    QStringLiteral("TF_Faturamento_Consulta_Pedidos"),
    QStringLiteral("TF_Faturamento_Agrupar_Romaneios"),
    QStringLiteral("TF_Faturamento_Detalhe"),
    QStringLiteral("TF_DistribuicaoZudozira"),
    QStringLiteral("TF_Faturamento_Detalhe_Romaneio"),
    QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Frete"),
    QStringLiteral("TF_Faturamento_Detalhe_RomaneioValePedagio"),
    QStringLiteral("TF_Faturamento_Detalhe_RomaneioPagamentoFrete"),
    QStringLiteral("TF_Faturamento_Detalhe_RomaneioCompPagFrete"),
    QStringLiteral("TF_Faturamento_Detalhe_RomaneioInfoPagPrazo"),
    QStringLiteral("TF_ControlePallet"),
    QStringLiteral("TF_Faturamento_Detalhe_Romaneio_Remessa"),
    QStringLiteral("TF_FaturamentoRemessaFormacaoLote"),
    QStringLiteral("TF_DistribuicaoZudoziraPeso"),
    QStringLiteral("TF_FaturamentoAntecipadoContainer"),
    QStringLiteral("TF_Nota_Fiscal_Cancela"),
    QStringLiteral("TF_AtualizaObservacaoNota"),
    QStringLiteral("TF_Nota_Faturada_Volumes"),
    QStringLiteral("TF_Receituarios"),
    QStringLiteral("TF_Nota_Faturada_CTRC"),
    QStringLiteral("TF_Faturamento_Nota_Saida"),
    QStringLiteral("TF_Faturamento_Nota_Saida_Item"),
    QStringLiteral("TF_Gera_Nota_Saida"),
    QStringLiteral("TF_Faturamento_Impressao_Parametros"),
    QStringLiteral("TF_DocumentosInconsistentes"),
    QStringLiteral("TF_VerificaPeso"),
    QStringLiteral("TF_Verifica_Senha"),
    QStringLiteral("TF_PesagemJustificativaDivergenciaCarregamento"),
    QStringLiteral("TF_MensagemNossoNumero"),
    QStringLiteral("TF_PesquisaGlobal"),
    QStringLiteral("TF_PesquisaGlobal2"),
    QStringLiteral("TF_PesquisaGlobal5"),
    QStringLiteral("TF_PesquisaGlobal5Report"),
    QStringLiteral("TF_FiltroGlobal"),
    QStringLiteral("TF_FiltroGlobal2"),
    QStringLiteral("TF_Erro"),
    QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"),
    QStringLiteral("TF_RelatorioExportar"),
    QStringLiteral("TF_CEP"),
    QStringLiteral("TF_Login_Confirmacao"),
    QStringLiteral("TF_ExpedicaoLogin"),
    QStringLiteral("TF_SEFAZ"),
    QStringLiteral("TF_eDoc"),
    QStringLiteral("TF_Nota_Entrada_Novo"),
    QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"),
    QStringLiteral("TF_Nota_Entrada_Detalhe_Item_Novo"),
    QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"),
    QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos"),
    QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"),
    QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"),
    QStringLiteral("TF_Dados_XML_Novo"),
    QStringLiteral("TF_Titulo_Pagar"),
    QStringLiteral("TF_Titulo_Pagar_Detalhe"),
    QStringLiteral("TF_Titulo_Pagar_Detalhe_Custo"),
    QStringLiteral("TF_Banco"),
    QStringLiteral("TF_DevolucaoMercadoriaAssistente"),
    QStringLiteral("TF_ExportacaoProdutosExpedidos"),
    QStringLiteral("TF_LiberacaoPreco"),
    QStringLiteral("TF_LiberacaoPrecoDetalhe"),
    QStringLiteral("TF_MotivoSintegra"),
    QStringLiteral("TF_MultiCTe"),
    QStringLiteral("TF_IntegracaoMonitoramentoViagens"),
    QStringLiteral("TF_Rel_Nota_Avulsa_Certificado_Inspecao"),
    QStringLiteral("TF_Nota_Entrada_Impressao"),
    QStringLiteral("TF_Rel_Nota_Entrada_Unica"),
    QStringLiteral("TF_Relatorio_Recibo_Nota"),
    QStringLiteral("TF_Entidade2"),
    QStringLiteral("TF_Entidade2_Detalhe"),
    QStringLiteral("TF_Entidade2_Cliente"),
    QStringLiteral("TF_Entidade2_Representante"),
    QStringLiteral("TF_Pesquisa_Entidade2"),
    QStringLiteral("TF_Historico_Entidade"),
    QStringLiteral("TF_CepCadastro"),
    QStringLiteral("TF_ConsultaPreCadastroEntidade"),
    QStringLiteral("TF_Entidade2_ClienteCateg"),
    QStringLiteral("TF_Entidade2ClienteContaCategoria"),
    QStringLiteral("TF_Entidade2_Cliente_Informacao"),
    QStringLiteral("TF_PropriedadeRuralDetalhe"),
};

struct Outcome {
  int exitCode = -1;
  QString out, err;
};

Outcome launcher(const QStringList& args) {
  QProcess p;
  p.setProgram(zorda::testing::besideThisProgram(QStringLiteral(ZORDA_SCREEN_EXECUTABLE)));
  p.setArguments(args);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  p.setProcessEnvironment(env);
  p.start();
  Outcome r;
  if (!p.waitForStarted() || !p.waitForFinished(120000))
    return r;
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

class Launcher : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    ASSERT_TRUE(dir->isValid());
    database = dir->filePath(QStringLiteral("demo.db"));
    createTestDatabase(database, true);
    // The demo's peers, as scripts/run-demo.sh starts them: the e-document middleware stub on a free
    // port, which the demo row then names.
    stub = new QProcess;
    stub->start(zorda::testing::besideThisProgram(QStringLiteral(ZORDA_EDOC_STUB_EXECUTABLE)), {QStringLiteral("--port"), QStringLiteral("0")});
    ASSERT_TRUE(stub->waitForStarted());
    QByteArray announced;
    while (!announced.contains('\n') && stub->waitForReadyRead(10000))
      announced += stub->readAllStandardOutput();
    ASSERT_TRUE(announced.startsWith("port ")) << announced.toStdString();
    const int port = announced.mid(5).trimmed().toInt();
    {
      auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(database);
      db->connectOwner()->execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET EDOC_PORTA = %1").arg(port));
    }
    // The registry as the libraries fill it when loaded, read in this process.
    for (const char* name : {"PatchFaturamento", "PatchTransporte", "PatchVendas"}) {
      const QString lib =
          zorda::testing::besideThisProgram(QStringLiteral("lib") + QLatin1String(name) + QStringLiteral(".so"));
      void* handle = dlopen(lib.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
      ASSERT_NE(handle, nullptr) << dlerror();
      handles.push_back(handle);
    }
    registered = new std::vector<ScreenEntry>(ScreenRegistry::instance().entries());
  }
  // The entries' texts and routines live in the libraries: they stay loaded while the entries are read.
  static void TearDownTestSuite() {
    if (stub) {
      stub->kill();
      stub->waitForFinished();
    }
    delete stub;
    delete registered;
    for (auto it = handles.rbegin(); it != handles.rend(); ++it) {
      reinterpret_cast<void (*)()>(dlsym(*it, "LibExit"))();
      dlclose(*it);
    }
    handles.clear();
    delete dir;
  }

  static inline QTemporaryDir* dir = nullptr;
  static inline QString database;
  static inline QProcess* stub = nullptr;
  static inline std::vector<ScreenEntry>* registered = nullptr;
  static inline std::vector<void*> handles;
};

TEST_F(Launcher, ListNamesEveryRegisteredScreenWithItsDemoRow) {
  QStringList names;
  for (const ScreenEntry& e : *registered)
    names << e.name;
  for (const QString& screen : kScreens)
    EXPECT_TRUE(names.contains(screen)) << screen.toStdString() << " is not registered";

  const Outcome list = launcher({QStringLiteral("--list")});
  ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
  const QStringList lines = list.out.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), qsizetype(registered->size())) << list.out.toStdString();
  for (const ScreenEntry& e : *registered) {
    QString expected = e.name;
    for (qsizetype i = 0; i < e.keyNames.size(); ++i)
      expected += u' ' + e.keyNames[i] + u'=' + e.demoKeys.value(i);
    // A screen of the demo's main tasks says, after its row, what to try.
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
      return l.startsWith(e.name + u' ') &&
             l.section(QStringLiteral("  | experimente: "), 0, 0).simplified() ==
                 (e.keyNames.isEmpty() ? e.name + QStringLiteral(" -") : expected);
    });
    EXPECT_NE(line, lines.end()) << expected.toStdString() << " not in:\n" << list.out.toStdString();
  }
  for (const char* tela : {"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "TF_Nota_Entrada_Novo", "TF_DigitacaoPedido",
                           "TF_Recebimento_Titulo", "TF_Titulo_Receber_Novo_Detalhe"}) {
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(QLatin1String(tela) + u' '); });
    ASSERT_NE(line, lines.end()) << tela;
    EXPECT_TRUE(line->contains(QStringLiteral("  | experimente: "))) << line->toStdString();
  }
  EXPECT_TRUE(list.out.contains(QStringLiteral("Critério Cliente, cliente 9051 (Pantanal Carnes), Tipo Baixa 80 (dinheiro), um título, Baixar")));
  // The buttons to press, named as they show: "Localiza", not the caption's "&Localiza".
  EXPECT_TRUE(list.out.contains(QStringLiteral("experimente: Localiza lista os pedidos do dia; Altera no pedido 30001"))) << list.out.toStdString();
  EXPECT_FALSE(list.out.contains(u'&')) << list.out.toStdString();
  // The received documents keep their XML's dates: the list names the period that shows them.
  EXPECT_TRUE(list.out.contains(QStringLiteral("Período Emissão de 14/12/2026 a 15/12/2026")));
}

// The host's "Telas" menu: every registered screen once, under the subsystem of its unit, by its
// window's title.
TEST_F(Launcher, MenuGroupsEveryScreenBySubsystem) {
  const Outcome menu = launcher({QStringLiteral("--menu")});
  ASSERT_EQ(menu.exitCode, 0) << menu.err.toStdString();
  QHash<QString, QString> grupo;
  for (const QString& line : menu.out.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList parts = line.split(u'\t');
    ASSERT_EQ(parts.size(), 3) << line.toStdString();
    EXPECT_FALSE(grupo.contains(parts[1])) << parts[1].toStdString() << " twice";
    grupo.insert(parts[1], parts[0]);
  }
  EXPECT_EQ(grupo.size(), qsizetype(registered->size()));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_Faturamento")), QStringLiteral("Faturamento"));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_eDoc")), QStringLiteral("Faturamento")) << "registered where billing opens it";
  EXPECT_EQ(grupo.value(QStringLiteral("TF_Nota_Entrada_Novo")), QStringLiteral("Notas Fiscais de Entrada"));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_DigitacaoPedidoDetalhe")), QStringLiteral("Pedidos de Venda"));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_Titulo_Pagar_Detalhe")), QStringLiteral("Contas a Pagar"));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_Titulo_Pagar")), QStringLiteral("Contas a Pagar")) << "the payables list";
  EXPECT_EQ(grupo.value(QStringLiteral("TF_Entidade2")), QStringLiteral("Cadastro de Entidades (PatchTransporte)"));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_ParametrosVendaDetalhe")), QStringLiteral("Parâmetros de Vendas (PatchVendas)"));
  EXPECT_EQ(grupo.value(QStringLiteral("TF_Erro")), QStringLiteral("Geral"));
  EXPECT_TRUE(menu.out.contains(QStringLiteral("Contas a Receber e Boletos\tTF_Titulo_Receber_Novo\tTítulos a Receber\n")))
      << menu.out.toStdString();
  EXPECT_TRUE(menu.out.contains(QStringLiteral("Contas a Pagar\tTF_Titulo_Pagar\tTítulo a Pagar\n"))) << menu.out.toStdString();
}

// The demo file with the files beside it, byte for byte.
QByteArray demoFileBytes(const QString& database) {
  QByteArray all;
  for (const char* parte : {"", ".aux", ".seq", ".audit", ".demo"}) {
    QFile f(database + QLatin1String(parte));
    if (f.open(QIODevice::ReadOnly))
      all += f.readAll();
  }
  return all;
}

// A picture changes nothing: the open order on a load closes itself when its editor closes, on a copy.
TEST_F(Launcher, AScreenshotLeavesTheDatabaseFileAsItWas) {
  auto bytes = [] { return demoFileBytes(database); };
  const QByteArray before = bytes();
  ASSERT_FALSE(before.isEmpty());
  const QString shot = dir->filePath(QStringLiteral("pedido.png"));
  const Outcome r = launcher({QStringLiteral("--database"), database, QStringLiteral("--screenshot"), shot,
                              QStringLiteral("TF_DigitacaoPedidoDetalhe"), QStringLiteral("30001")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_FALSE(QImage(shot).isNull());
  EXPECT_TRUE(bytes() == before) << "the demo file changed";
}

// The demo's own run of a picture while another program holds the e-document port its file names (the
// suite's stub): the demo's stub takes another port, and the file still reads as it did.
TEST_F(Launcher, ADemoPictureWithAPeersPortTakenLeavesTheFileAsItWas) {
  const QByteArray before = demoFileBytes(database);
  ASSERT_FALSE(before.isEmpty());
  const QString shot = dir->filePath(QStringLiteral("demo-erro.png"));
  QProcess p;
  p.setProgram(QStringLiteral("bash"));
  p.setArguments({zorda::testing::sourceFolder() + QStringLiteral("/scripts/demo-session.sh"), QStringLiteral("screen"),
                  QStringLiteral("--screenshot"), shot, QStringLiteral("TF_Erro")});
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ZORDA_DEMO_DB"), database);
  env.insert(QStringLiteral("ZORDA_DEMO_BIN"), zorda::testing::thisProgramsFolder());
  p.setProcessEnvironment(env);
  p.start();
  ASSERT_TRUE(p.waitForStarted());
  ASSERT_TRUE(p.waitForFinished(120000));
  const QString err = QString::fromUtf8(p.readAllStandardError());
  EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
  EXPECT_FALSE(QImage(shot).isNull()) << err.toStdString();
  EXPECT_TRUE(demoFileBytes(database) == before) << "the demo file changed";
}

// The demo's usage names its own commands before the host's options, and touches no file.
TEST_F(Launcher, TheDemosHelpNamesItsCommands) {
  const QString nenhum = dir->filePath(QStringLiteral("nenhum/demo.db"));
  QProcess p;
  p.setProgram(QStringLiteral("bash"));
  p.setArguments({zorda::testing::sourceFolder() + QStringLiteral("/scripts/demo-session.sh"), QStringLiteral("--help")});
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("ZORDA_DEMO_DB"), nenhum);
  env.insert(QStringLiteral("ZORDA_DEMO_BIN"), zorda::testing::thisProgramsFolder());
  p.setProcessEnvironment(env);
  p.start();
  ASSERT_TRUE(p.waitForStarted());
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  for (const char* linha : {"usage: scripts/run-demo.sh [HOST OPTIONS]", "scripts/run-demo.sh screen --list",
                            "scripts/run-demo.sh screen NAME [KEY...] [--screenshot FILE]", "scripts/run-demo.sh zsql [ARGS]",
                            "usage: zorda-host "})
    EXPECT_TRUE(out.contains(QString::fromLatin1(linha))) << linha << "\n" << out.toStdString();
  EXPECT_FALSE(QFileInfo::exists(QFileInfo(nenhum).absolutePath())) << "no database made for a help";
}

// Every registered screen on its demo row: a clean exit and a picture. The walk runs in parts side
// by side (tools/launcher/CMakeLists.txt), each part a share of the screens.
TEST_F(Launcher, EveryRegisteredScreenOpensOnItsDemoRow) {
  ASSERT_FALSE(registered->empty());
  const ZordaTestPart part = zordaTestPart();
  // Shared out by name, so that every part sees the same order whatever the registry's.
  std::vector<const ScreenEntry*> byName;
  for (const ScreenEntry& e : *registered) byName.push_back(&e);
  std::stable_sort(byName.begin(), byName.end(), [](const ScreenEntry* a, const ScreenEntry* b) { return a->name < b->name; });
  for (size_t i = 0; i < byName.size(); ++i) {
    if (!part.has(qsizetype(i)))
      continue;
    const ScreenEntry& e = *byName[i];
    SCOPED_TRACE(e.name.toStdString());
    const QString shot = dir->filePath(e.name + QStringLiteral(".png"));
    const Outcome r = launcher({QStringLiteral("--database"), database, QStringLiteral("--screenshot"), shot, e.name});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_GT(QFileInfo(shot).size(), 0);
    EXPECT_FALSE(QImage(shot).isNull());
  }
}

// The walk a user makes on a 1280 x 800 screen: every registered screen opens inside the screen, and
// the title editors whose fields are taller than it open as tall as the screen (their fields scroll)
// instead of at the small size a scroll area asks for.
TEST_F(Launcher, EveryScreenFitsA1280x800Screen) {
  ASSERT_FALSE(registered->empty());
  const QString config = dir->filePath(QStringLiteral("tela-1280x800.json"));
  {
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens":[{"name":"Tela","x":0,"y":0,"width":1280,"height":800,"logicalDpi":96}]})");
  }
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
  // Five at a time, each on its own copy of the database (a screen may write to the file it opens).
  QHash<QString, QSize> tamanhos;
  QHash<QString, QString> titulos;
  QHash<QString, QStringList> relatos;  // what each screen's run reports of its window (screenreading.h)
  // The walk runs in parts side by side, as the walk above: each part a share of the screens by name,
  // the checks of a named screen made by the part that opened it.
  const ZordaTestPart part = zordaTestPart();
  std::vector<ScreenEntry> todas = *registered;
  std::stable_sort(todas.begin(), todas.end(), [](const ScreenEntry& a, const ScreenEntry& b) { return a.name < b.name; });
  std::vector<ScreenEntry> fila;
  QSet<QString> minhas;
  for (size_t i = 0; i < todas.size(); ++i)
    if (part.has(qsizetype(i))) {
      fila.push_back(todas[i]);
      minhas.insert(todas[i].name);
    }
  while (!fila.empty()) {
    std::vector<std::pair<QString, std::unique_ptr<QProcess>>> lote;
    for (int i = 0; i < 5 && !fila.empty(); ++i) {
      const QString nome = fila.back().name;
      fila.pop_back();
      const QString copia = dir->filePath(QStringLiteral("walk-") + nome);
      QDir().mkpath(copia);
      for (const QString& arquivo : QDir(dir->path()).entryList({QStringLiteral("demo.db*")}, QDir::Files))
        QFile::copy(dir->filePath(arquivo), copia + u'/' + arquivo);
      auto p = std::make_unique<QProcess>();
      p->setProgram(zorda::testing::besideThisProgram(QStringLiteral(ZORDA_SCREEN_EXECUTABLE)));
      p->setArguments({QStringLiteral("--database"), copia + QStringLiteral("/demo.db"), QStringLiteral("--screenshot"),
                       copia + QStringLiteral("/tela.png"), QStringLiteral("--inspect"), nome});
      p->setProcessEnvironment(env);
      p->start();
      lote.emplace_back(nome, std::move(p));
    }
    for (auto& [nome, p] : lote) {
      EXPECT_TRUE(p->waitForFinished(120000)) << nome.toStdString();
      tamanhos.insert(nome, QImage(dir->filePath(QStringLiteral("walk-") + nome + QStringLiteral("/tela.png"))).size());
      for (const QString& linha : QString::fromUtf8(p->readAllStandardError()).split(u'\n')) {
        if (linha.startsWith(QLatin1String("zorda-screen: caption: ")) && !titulos.contains(nome))
          titulos.insert(nome, linha.mid(23).trimmed());
        else if (linha.startsWith(QLatin1String("zorda-screen: ")))
          relatos[nome] << linha.mid(14);
      }
    }
  }
  // The host's menu names each screen by the title its window shows (less the row a title names;
  // the receipt's window is the login asked before it).
  const Outcome menu = launcher({QStringLiteral("--menu")});
  ASSERT_EQ(menu.exitCode, 0) << menu.err.toStdString();
  for (const QString& linha : menu.out.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList partes = linha.split(u'\t');
    ASSERT_EQ(partes.size(), 3);
    if (partes[1] == QLatin1String("TF_Relatorio_Recibo_Nota") || !titulos.contains(partes[1]))
      continue;
    QString titulo = partes[2];
    titulo.remove(QStringLiteral(" (") + partes[1] + u')');
    EXPECT_TRUE(titulos.value(partes[1]).startsWith(titulo))
        << partes[1].toStdString() << ": menu \"" << partes[2].toStdString() << "\", window \"" << titulos.value(partes[1]).toStdString() << '"';
  }
  for (auto it = tamanhos.cbegin(); it != tamanhos.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    EXPECT_TRUE(it.value().isValid()) << "no picture";
    EXPECT_LE(it.value().width(), 1280);
    EXPECT_LE(it.value().height(), 800);
  }
  // What the user reads: the whole window inside the screen, no money without its mask, no title or
  // masked value cut by its column, no caption whose "&" reads wrong (an accelerator mark shown, or a
  // meant "&" lost), no button without text or icon, no control squeezed below its height.
  for (auto it = relatos.cbegin(); it != relatos.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    bool janela = false;
    for (const QString& linha : it.value()) {
      if (linha.startsWith(QLatin1String("window: "))) {
        janela = true;
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral(R"(^window: (\d+)x(\d+)\+(-?\d+)\+(-?\d+) )")).match(linha);
        ASSERT_TRUE(m.hasMatch()) << linha.toStdString();
        EXPECT_GE(m.captured(3).toInt(), 0) << linha.toStdString();
        EXPECT_GE(m.captured(4).toInt(), 0) << linha.toStdString();
        EXPECT_LE(m.captured(3).toInt() + m.captured(1).toInt(), 1280) << linha.toStdString();
        EXPECT_LE(m.captured(4).toInt() + m.captured(2).toInt(), 800) << linha.toStdString();
      }
      // Every button says what it does, by its text or its icon.
      for (const char* falha : {"unmasked: ", "code as money: ", "cut: ", "ampersand: ", "blank: ", "squeezed: "})
        EXPECT_FALSE(linha.startsWith(QLatin1String(falha))) << linha.toStdString();
    }
    EXPECT_TRUE(janela) << "no window reported";
  }
  // The billing screen's button row and grid fit across the screen: nothing scrolls sideways.
  if (minhas.contains(QStringLiteral("TF_Faturamento"))) {
    EXPECT_FALSE(relatos.value(QStringLiteral("TF_Faturamento")).contains(QStringLiteral("scrolls: horizontal vertical")) ||
               relatos.value(QStringLiteral("TF_Faturamento")).contains(QStringLiteral("scrolls: horizontal ")))
      << relatos.value(QStringLiteral("TF_Faturamento")).join(u'\n').toStdString();
  }
  // The fields a user met without their masks or with an "&", as they show now.
  const struct {
    const char* tela;
    const char* linha;  // a line the screen's run reports, as it reads
  } vistos[] = {
      // payables: the title's value and its updated value, the list's columns, a modality's value
      {"TF_Titulo_Pagar_Detalhe", "text: DBEdit7\t1.850,00"},
      {"TF_Titulo_Pagar_Detalhe", "text: DBTextValorAtualizado\t1.850,00"},
      {"TF_Titulo_Pagar_Detalhe_Modalidade", "text: DBEdit1\t500,00"},
      // the supplier-XML queue of the inbound list
      {"TF_Nota_Entrada_Novo", "column: view_ImportaXML\tValor Total\t76\t76\t380,00"},
      // the settlement screen's labels read without their accelerator marks
      {"TF_Recebimento_Titulo", "text: lblLocal\tLocal"},
      {"TF_Recebimento_Titulo", "text: lblEmpresa\tEmpresa"},
      {"TF_Recebimento_Titulo", "text: lblDataBase\tData Base"},
      {"TF_Recebimento_Titulo", "text: lblCriterio\tCritério"},
      {"TF_Recebimento_Titulo", "text: lblTipoBaixa\tTipo Baixa"},
      {"TF_Faturamento_Nota_Saida", "text: (sem nome)\tObservação Corpo"},
      // the load panel's caption stands as the system writes it
      {"TF_MultiCTe", "text: lblDBTextSituacaoCarga\tSitação Carga"},
      // the receivable title editor's codes with their names beside them
      {"TF_Titulo_Receber_Novo_Detalhe", "text: DBText_RAZAO_SOCIAL_EMPRESA_ORIGEM\tFrigorífico Vale do Capim Ltda"},
      {"TF_Titulo_Receber_Novo_Detalhe", "text: DBText_RAZAO_SOCIAL_EMPRESA\tFRIGORÍFICO VALE DO CAPIM LTDA"},
  };
  for (const auto& v : vistos) {
    if (minhas.contains(QString::fromLatin1(v.tela))) {
      EXPECT_TRUE(relatos.value(QString::fromLatin1(v.tela)).contains(QString::fromUtf8(v.linha)))
        << v.tela << ": no \"" << v.linha << "\" in\n"
        << relatos.value(QString::fromLatin1(v.tela)).join(u'\n').toStdString();
    }
  }
  // The order editor, designed shorter than its controls need, grows to the screen's height.
  for (const char* editor : {"TF_Titulo_Receber_Novo_Detalhe", "TF_Titulo_Pagar_Detalhe", "TF_Titulo_Pagar_Detalhe_Modalidade",
                             "TF_DigitacaoPedidoDetalhe"}) {
    if (minhas.contains(QString::fromLatin1(editor))) {
      EXPECT_GE(tamanhos.value(QString::fromLatin1(editor)).height(), 760)
        << editor << " " << tamanhos.value(QString::fromLatin1(editor)).width() << "x"
        << tamanhos.value(QString::fromLatin1(editor)).height();
    }
  }
  // The payable editor's fields are as wide as the screen: it opens across it.
  if (minhas.contains(QStringLiteral("TF_Titulo_Pagar_Detalhe"))) {
    EXPECT_GE(tamanhos.value(QStringLiteral("TF_Titulo_Pagar_Detalhe")).width(), 1200);
  }
}

// The walk reads every caption as Qt draws it: an "&" read as an accelerator where Qt reads one (a
// button, a box, a tab, a group's title, a label with a buddy, a menu), as it is elsewhere (the window's
// title, a grid's titles, a plain label, a list's entries). Each caption whose "&" reads wrong is named.
TEST(LauncherWalk, EveryCaptionIsReadAsQtDrawsIt) {
  int argc = 1;
  char nome[] = "launcher_screens";
  char* argv[] = {nome, nullptr};
  std::unique_ptr<QApplication> qapp;
  if (!QCoreApplication::instance())
    qapp = std::make_unique<QApplication>(argc, argv);
  zorda::ui::TApplication app(QStringLiteral("Lib"));
  zorda::ui::TForm janela(&app, QStringLiteral("F_Legendas"));
  janela.setCaption(QStringLiteral("Faturamento && Cobrança"));
  auto* raiz = new QVBoxLayout(&janela);
  auto* abas = new QTabWidget(&janela);
  abas->addTab(new QWidget, QStringLiteral("E&xportação"));
  raiz->addWidget(abas);
  raiz->addWidget(new QPushButton(QStringLiteral("&Grava"), &janela));
  auto* perdido = new QPushButton(QStringLiteral("Carga & Descarga"), &janela);
  perdido->setObjectName(QStringLiteral("B_Carga"));
  raiz->addWidget(perdido);
  auto* caixa = new QCheckBox(QStringLiteral("Perdas && Danos"), &janela);
  raiz->addWidget(caixa);
  auto* grupo = new QGroupBox(QStringLiteral("&Observação"), &janela);
  raiz->addWidget(grupo);
  auto* grade = new QTableWidget(1, 2, &janela);
  grade->setObjectName(QStringLiteral("cxGrid1"));
  grade->setHorizontalHeaderLabels({QStringLiteral("Da&ta"), QStringLiteral("Carga & Descarga")});
  raiz->addWidget(grade);
  auto* rotulo = new QLabel(QStringLiteral("&Local"), &janela);
  rotulo->setObjectName(QStringLiteral("lblLocal"));
  raiz->addWidget(rotulo);
  // A rich label shows its document's text: "&amp;" is one "&", a "&&" stays two.
  auto* rico = new QLabel(QStringLiteral("<b>Peso &amp; Medida</b>"), &janela);
  rico->setObjectName(QStringLiteral("lblRico"));
  raiz->addWidget(rico);
  auto* ricoDobrado = new QLabel(QStringLiteral("<b>Frete &amp;&amp; Seguro</b>"), &janela);
  ricoDobrado->setObjectName(QStringLiteral("lblRicoDobrado"));
  raiz->addWidget(ricoDobrado);
  auto* menu = new zorda::ui::TPopupMenu(&janela, QStringLiteral("PopupMenu1"));
  new zorda::ui::TMenuItem(&janela, menu, QStringLiteral("Sair1"), QStringLiteral("&Sair"));
  janela.resize(600, 500);
  janela.show();
  QApplication::processEvents();
  QString lido;
  QTextStream out(&lido);
  zorda::launcher::describeScreen(janela, out);
  QStringList faltas, mostra;
  for (const QString& linha : lido.split(u'\n'))
    if (linha.startsWith(QLatin1String("zorda-screen: ampersand: ")))
      faltas << linha.mid(25);
    else if (linha.startsWith(QLatin1String("zorda-screen: shows: ")))
      mostra << linha.mid(21);
  EXPECT_EQ(faltas, (QStringList{QStringLiteral("(janela)\tFaturamento && Cobrança"), QStringLiteral("B_Carga\tCarga & Descarga"),
                                 QStringLiteral("cxGrid1/título 0\tDa&ta"), QStringLiteral("lblLocal\t&Local"),
                                 QStringLiteral("lblRicoDobrado\tFrete && Seguro")}));
  for (const char* visto : {"Exportação", "\tGrava", "\tPerdas & Danos", "\tObservação", "cxGrid1/título 1\tCarga & Descarga",
                            "PopupMenu1/Sair1\tSair", "lblRico\tPeso & Medida"})
    EXPECT_TRUE(std::any_of(mostra.begin(), mostra.end(), [&](const QString& m) { return m.contains(QString::fromUtf8(visto)); }))
        << visto << " not in\n" << mostra.join(u'\n').toStdString();
  janela.hide();
}

// Numeric options are checked as the host checks them, before anything opens.
TEST(LauncherCommandLine, WrongNumbersAreRefused) {
  const struct {
    QStringList args;
    QString message;
  } cases[] = {
      {{QStringLiteral("--company"), QStringLiteral("abc"), QStringLiteral("--list")},
       QStringLiteral("zorda-screen: --company takes a company code, a whole number (0 for all): abc\n")},
      {{QStringLiteral("--company"), QStringLiteral("-1"), QStringLiteral("--list")},
       QStringLiteral("zorda-screen: --company takes a company code, a whole number (0 for all): -1\n")},
      {{QStringLiteral("--language"), QStringLiteral("4"), QStringLiteral("--list")},
       QStringLiteral("zorda-screen: --language takes 1, 2 or 3: 4\n")},
      {{QStringLiteral("--list"), QStringLiteral("--language")}, QStringLiteral("zorda-screen: --language needs a value\n")},
  };
  for (const auto& c : cases) {
    const Outcome r = launcher(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("usage: zorda-screen "))) << r.err.toStdString();
  }
}

// KEY arguments select another row; one the screen cannot open on is a failure, not a picture.
TEST_F(Launcher, KeysSelectTheRowAndAWrongOneFails) {
  const struct {
    QStringList keys;
    int exitCode;
    const char* error;
  } cases[] = {
      {{QStringLiteral("1002")}, 0, ""},
      {{QStringLiteral("4711")}, 1, "Load 4711 is not in the billing list"},
      {{QStringLiteral("abc")}, 1, "Key \"abc\" is not a number"},
      {{QStringLiteral("1002"), QStringLiteral("1")}, 2, "TF_Faturamento takes at most 1 keys (SEQUENCIAL_ROMANEIO)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys.join(u' ').toStdString());
    const QString shot = dir->filePath(QStringLiteral("keys.png"));
    QFile::remove(shot);
    const Outcome r = launcher(QStringList{QStringLiteral("--database"), database, QStringLiteral("--screenshot"), shot,
                                       QStringLiteral("TF_Faturamento")} +
                           c.keys);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.error))) << r.err.toStdString();
  }
  const Outcome unknown = launcher({QStringLiteral("--database"), database, QStringLiteral("TF_Inexistente")});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.contains(QStringLiteral("no screen TF_Inexistente"))) << unknown.err.toStdString();
}

// The host's menu opens a screen with --choose: an editor that has a list opens through its list;
// every other screen that opens on a row has a lookup whose rows on the demo plant hold its demo row,
// or takes its keys typed (several keys no lookup knows). The lookup's dialog starts on the demo row
// and hands over the row the user selects.
TEST_F(Launcher, AnEditorOpensThroughItsListOrOnTheRowTheUserPicks) {
  zorda::data::Connection banco(QStringLiteral("ESCOLHA"), QStringLiteral("escolha"));
  banco.setParams({QStringLiteral("SERVER NAME=") + database});
  banco.open();
  banco.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
  QStringList sem;
  for (const ScreenEntry& e : *registered) {
    if (e.keyNames.isEmpty() || zorda::launcher::isList(e.name))
      continue;
    const QString lista = zorda::launcher::listOf(e.name);
    if (!lista.isEmpty()) {
      EXPECT_NE(ScreenRegistry::instance().find(lista), nullptr) << e.name.toStdString();
      continue;
    }
    const zorda::launcher::Lookup lookup = zorda::launcher::lookupOf(e.keyNames);
    if (lookup.sql.isEmpty()) {
      sem << e.name;
      continue;
    }
    bool achou = false;
    for (const QStringList& linha : zorda::launcher::lookupRows(banco, lookup, QStringLiteral("1")))
      achou = achou || linha.mid(0, e.keyNames.size()) == e.demoKeys;
    EXPECT_TRUE(achou) << e.name.toStdString() << " " << e.demoKeys.join(u',').toStdString();
  }
  // Only screens of several keys, or of a key that is no row (a message, a panel, a list of notes), are typed.
  for (const QString& nome : sem) {
    const ScreenEntry* e = ScreenRegistry::instance().find(nome);
    EXPECT_TRUE(e->keyNames.size() > 1 || e->keyNames == QStringList{QStringLiteral("MENSAGEM")} ||
                e->keyNames == QStringList{QStringLiteral("PAINEL")} || e->keyNames == QStringList{QStringLiteral("ID_NOTA_FISCAL")})
        << nome.toStdString();
  }

  // The dialog, off screen in this process.
  int argc = 1;
  char nome[] = "launcher_screens";
  char* argv[] = {nome, nullptr};
  std::unique_ptr<QApplication> qapp;
  if (!QCoreApplication::instance())
    qapp = std::make_unique<QApplication>(argc, argv);
  const zorda::launcher::Lookup cargas = zorda::launcher::lookupOf({QStringLiteral("SEQUENCIAL_ROMANEIO")});
  const QList<QStringList> linhas = zorda::launcher::lookupRows(banco, cargas, QStringLiteral("1"));
  zorda::launcher::RowDialog dialogo(QStringLiteral("Detalhes Romaneio"), cargas, linhas, 1, {QStringLiteral("1401")});
  EXPECT_EQ(dialogo.keys(), QStringList{QStringLiteral("1401")});
  EXPECT_EQ(dialogo.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Romaneio"));
  int outra = -1;
  for (int r = 0; r < linhas.size() && outra < 0; ++r)
    if (linhas[r].first() == QLatin1String("1021"))
      outra = r;
  ASSERT_GE(outra, 0);
  dialogo.table()->selectRow(outra);
  dialogo.okButton()->click();
  EXPECT_EQ(dialogo.result(), int(QDialog::Accepted));
  EXPECT_EQ(dialogo.keys(), QStringList{QStringLiteral("1021")});

  // From the menu, the payable editor opens its list, and the inbound editor the inbound list, which
  // asks for no row.
  for (const auto& [tela, lista] : {std::pair{"TF_Titulo_Pagar_Detalhe", "Título a Pagar"}, std::pair{"TF_Nota_Entrada_Detalhe_Novo", "Notas Entrada"}}) {
    const QString shot = dir->filePath(QStringLiteral("escolha.png"));
    const Outcome r = launcher({QStringLiteral("--database"), database, QStringLiteral("--screenshot"), shot, QStringLiteral("--choose"),
                                QLatin1String(tela)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("zorda-screen: caption: ") + QString::fromUtf8(lista))) << r.err.toStdString();
  }
}

// The lookups of the menu show money in its mask, as the lists do: the demo's receivable 55101 of
// 3.012,50, payable 700001 of 1.850,00 and the payment modality 9222 of 1,74.
TEST_F(Launcher, TheLookupsShowMoneyInItsMask) {
  zorda::data::Connection banco(QStringLiteral("VALORES"), QStringLiteral("valores"));
  banco.setParams({QStringLiteral("SERVER NAME=") + database});
  banco.open();
  const auto valor = [&](const char* chave, const char* linha, int coluna) {
    for (const QStringList& l : zorda::launcher::lookupRows(banco, zorda::launcher::lookupOf({QLatin1String(chave)}), QStringLiteral("1")))
      if (l.first() == QLatin1String(linha))
        return l.value(coluna);
    return QStringLiteral("(sem a linha)");
  };
  EXPECT_EQ(valor("SEQUENCIAL_TITULO_RECEBER", "55101", 3), QStringLiteral("3.012,50"));
  EXPECT_EQ(valor("SEQUENCIAL_TITULO_PAGAR", "700001", 3), QStringLiteral("1.850,00"));
  EXPECT_EQ(valor("ID_TITULO_PAGAR_MODALIDADE", "9222", 4), QStringLiteral("1,74"));
}

// The hand-over as the host makes it: committed with DBSync, so nothing of it is left for anyone once
// the screen ran, and the exit has no transaction to undo.
TEST_F(Launcher, TheHandOverLeavesNoRowsAndTheExitIsClean) {
  const QString shot = dir->filePath(QStringLiteral("handover.png"));
  const Outcome r = launcher({QStringLiteral("--database"), database, QStringLiteral("--screenshot"), shot,
                              QStringLiteral("TF_Faturamento")});
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains(QStringLiteral("transação"))) << r.err.toStdString();
  EXPECT_EQ(committedValue(database, QStringLiteral("SELECT COUNT(*) FROM ZORDA.ZORDA_SESSION")), QStringLiteral("0"));
}

// The demo file is checked as the host checks it: an older demo holding a table of the user's is
// neither used nor made again.
TEST_F(Launcher, AnOlderDemoWithAUserTableIsRefusedAsByTheHost) {
  const QString path = dir->filePath(QStringLiteral("antiga.db"));
  {
    // As createDemoDatabase leaves a new file, from the demo template.
    createTestDatabase(path, true);
    auto db = ora::Database::open(path, false);
    zorda::database::stampDemoDatabase(*db, {});
    db->connectOwner()->execute(QStringLiteral("CREATE TABLE ZORDA.MINHAS_NOTAS (ID NUMBER)"));
  }
  QFile stamp(zorda::database::demoStampPath(path));
  ASSERT_TRUE(stamp.open(QIODevice::ReadWrite));
  const QByteArray text = stamp.readAll().replace("schema=", "schema=0");
  ASSERT_TRUE(stamp.resize(0) && stamp.seek(0) && stamp.write(text) == text.size());
  stamp.close();
  const Outcome r = launcher({QStringLiteral("--database"), path, QStringLiteral("TF_Faturamento")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.err.contains(QStringLiteral("O banco de demonstração %1 não foi recriado: o esquema mudou; tabelas que a"
                                            " demonstração não criou: ZORDA.MINHAS_NOTAS.\n")
                                 .arg(path)))
      << r.err.toStdString();
}

}  // namespace
