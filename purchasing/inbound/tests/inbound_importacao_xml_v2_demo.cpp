// The demo's NF-e 3.10 imported through the XML source dialog of the real inbound invoice list, opened
// as the inbound invoice screen: its items credit ICMS and PIS/COFINS, so the save's unit-cost pass
// recomputes their cost through the list's header and item editors, the list is narrowed to the
// connection's company, and the header's close-and-check closes the invoice.
#include "edoc/testing/stubmanageredoc.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DetailGridBase.h"
#include "framework/NumEdit.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/scripted.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"
#include "purchasing/xmlimport/U_Dados_XML_Novo.h"

#include <QApplication>
#include <QDir>
#include <QSettings>

using namespace zorda::purchasing::inbound;
using namespace zorda::ui;

namespace {

namespace xml = zorda::purchasing::xmlimport;

class DemoImportacaoXmlV2Test : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void SetUp() override {
    LibraryTest::SetUp();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("preferencias")));
    const QDir pasta(qEnvironmentVariable("ZORDA_SOURCE_DIR") + QStringLiteral("/database/demo/xml/middleware"));
    for (const QFileInfo& f : pasta.entryInfoList({QStringLiteral("*.xml")}, QDir::Files)) {
      QFile arquivo(f.filePath());
      ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
      stub.documentos[f.completeBaseName()][QStringLiteral("xml")] = QString::fromUtf8(arquivo.readAll());
    }
    host.execute(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET XML_PORTA = %1 WHERE CODIGO_EMPRESA = 1").arg(stub.port()));
    stub.delimitador = QStringLiteral(",");
  }
  void TearDown() override {
    if (lista)
      lista->Free();
    F_Nota_Entrada_Novo = nullptr;
    LibraryTest::TearDown();
  }
  zorda::edoc::testing::StubManagerEdoc stub;
  TF_Nota_Entrada_Novo* lista = nullptr;
};

}  // namespace

TEST_F(DemoImportacaoXmlV2Test, AnImportWithACreditedTaxClosesTheInvoice) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->telaChamadaNotaEntrada = true;
  lista->Show();
  xml::TF_Dados_XML_Novo* dialogo = xml::F_Dados_XML_Novo;
  ASSERT_NE(dialogo, nullptr);
  ScriptedMessages msgs;
  QString mostrada;
  msgs.expectModal(QStringLiteral("TF_Dados_XML_Novo"), [&](TForm& f) {
    auto& d = dynamic_cast<xml::TF_Dados_XML_Novo&>(f);
    msgs.expectModal(QStringLiteral("TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"), [&](TForm& g) {
      const auto controle = [&g](const char* nome) { return g.FindComponent(QLatin1String(nome)); };
      // Entered on its emission day, before the category's automatic tax rules start.
      auto* data = dynamic_cast<TcxDateEdit*>(controle("edt_Data"));
      auto* categoria = dynamic_cast<zorda::framework::TNumEdit*>(controle("edt_CategoriaEntrada"));
      auto* ordem = dynamic_cast<TSpeedButton*>(controle("B_OrdemCompra"));
      auto* grade = dynamic_cast<TcxGridDBBandedTableView*>(controle("cxGrid1DBBandedTableView1"));
      auto* grava = dynamic_cast<zorda::framework::TDetailGridBase&>(g).B_Grava;
      ASSERT_TRUE(data && categoria && ordem && grade && grava);
      data->setDate(QDate(2026, 11, 24));
      data->OnChange(data);
      categoria->setText(QStringLiteral("10"));
      categoria->OnExit(categoria);
      msgs.expectModal(QStringLiteral("TF_PesquisaGlobal"), [&](TForm& p) {
        auto& pesquisa = dynamic_cast<zorda::framework::TF_PesquisaGlobal&>(p);
        ASSERT_TRUE(pesquisa.Query.locate(pesquisa.Query.field(0).fieldName(), QStringLiteral("2026/5081")));
        pesquisa.B_OK->Click();
      });
      ordem->click();
      // The detergent comes without IPI: its situation typed in the grid.
      for (int r = 0; r < grade->rowCount(); ++r)
        if (grade->rowValue(r, QStringLiteral("ProdutoPara")).toString() == QLatin1String("9612"))
          grade->setCellText(r, grade->columnOfField(QStringLiteral("IpiPara")), QStringLiteral("049"));
      msgs.expectMessage(QStringLiteral("Documento 5678 - Dados Importados com sucesso."));
      // The new invoice in the header editor, through the list's change action.
      msgs.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Novo"), [&](TForm& e) {
        auto& editor = dynamic_cast<TF_Nota_Entrada_Detalhe_Novo&>(e);
        mostrada = editor.MainTable->fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() + QLatin1Char('|') +
                   editor.MainTable->fieldByName(QStringLiteral("SITUACAO")).asString();
        // The user closes and checks it.
        editor.b_conferir_nota->Click();
        editor.Close();
      });
      grava->click();
    });
    d.edt_ChaveAcesso->setText(QStringLiteral("52261158147036000182550020000056781200567892"));
    d.B_Importa->click();
  });
  dialogo->ImportaXML(dialogo, 1);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(mostrada, QStringLiteral("5678|A"));
  const QString nota = scalar("SELECT MAX(SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA"
                              " WHERE CHAVE_ACESSO_NFE = '52261158147036000182550020000056781200567892'");
  ASSERT_FALSE(nota.isEmpty());
  EXPECT_EQ(scalar(QStringLiteral("SELECT SITUACAO FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") + nota), QStringLiteral("F"));
  // The unit cost of each item is what it costs less the credited taxes, in the stock unit: the
  // detergent (420.00 - ICMS 71.40 - PIS 6.93 - COFINS 31.92) / 12.
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_MATERIAL || ':' || CREDITA_ICMS || CREDITA_PIS || ':' || VALOR_UNITARIO, ' ')"
                                  " WITHIN GROUP (ORDER BY CODIGO_MATERIAL) FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = ") +
                   nota),
            QStringLiteral("9610:11:,67055 9612:11:25,8125"));
  // The list shows the connection's company and "<Todas>" only.
  EXPECT_EQ(lista->Combo_Empresa->Items(), QStringList({QStringLiteral("( 01) Frigorífico Vale do Capim Ltda"), QStringLiteral("<Todas>")}));
}

// The refresh runs inside the import's save: it leaves the save's transaction open (the supplies
// switch's block, which commits on its own, is not run again), so what the save wrote can still be
// undone. A list not opened as the inbound invoice screen is left as it is.
TEST_F(DemoImportacaoXmlV2Test, TheListsRefreshLeavesTheSavesTransactionOpen) {
  F_Nota_Entrada_Novo = lista = zorda::ui::create<TF_Nota_Entrada_Novo>(&app);
  lista->Show();
  const QStringList todas = lista->Combo_Empresa->Items();
  ASSERT_GT(todas.size(), 2);
  const QString antes = scalar("SELECT COUNT(*) FROM ZORDA_MAT.DIVERGENCIA_XML");
  auto& banco = host;
  for (const bool tela : {false, true}) {
    SCOPED_TRACE(tela);
    lista->telaChamadaNotaEntrada = tela;
    banco.startTransaction();
    host.execute("INSERT INTO ZORDA_MAT.DIVERGENCIA_XML (ID_DIVERGENCIA_XML, CODIGO_EMPRESA, DATA_IMPORTACAO, USUARIO, CODIGO_RETORNO,"
                 " CHAVE_NFE) VALUES (5299, 1, SYSDATE, 'ZORDA', '5081', 'X')");
    lista->listaEmpresaAtualNotaImportada();
    EXPECT_TRUE(banco.inTransaction());
    banco.rollback();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.DIVERGENCIA_XML"), antes);
    EXPECT_EQ(lista->Combo_Empresa->Items(),
              tela ? QStringList({QStringLiteral("( 01) Frigorífico Vale do Capim Ltda"), QStringLiteral("<Todas>")}) : todas);
  }
  EXPECT_TRUE(lista->Q_Nota_Entrada.isActive());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
