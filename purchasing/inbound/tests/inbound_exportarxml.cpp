// "Exportar XML em pasta local": the stored XML of the ticked inbound invoices written under the
// company's base folder, by CNPJ digits and month of entry, never overwriting a file.
#include "inboundtest.h"

#include "purchasing/inbound/U_Nota_Entrada_ExportarXml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString chave(int n) { return QStringLiteral("5224034455566600010755001%1").arg(n, 19, 10, QLatin1Char('0')); }

const QString kSucesso = QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?");

class ExportarXmlTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    ASSERT_TRUE(pasta.isValid());
    base = pasta.path() + QStringLiteral("/xml");
    host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.PARAMETRO_LIVROS (CODIGO_EMPRESA, CAMINHO_BASE) VALUES (1, :C)"),
                 {{QStringLiteral("C"), base}});
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, ID_PAIS) VALUES (2, 'Filial Norte', '99.888.777/0001-00',"
         " 'GO', 1)");
  }
  // An invoice of the company entered on the day, with its key and, unless told, one stored XML.
  void notaComXml(int seq, const QString& k, const char* entrada, int empresa = 1, int xmls = 1) {
    nota(seq, {QStringLiteral("CHAVE_ACESSO_NFE='%1'").arg(k), QStringLiteral("DATA_ENTRADA=DATE '%1'").arg(QLatin1String(entrada)),
               QStringLiteral("CODIGO_EMPRESA=%1").arg(empresa)});
    for (int i = 0; i < xmls; ++i)
      host.execute(QStringLiteral("INSERT INTO ZORDA_FIS.MDE_XMLNFE (CHAVE, ARQUIVO_XML) VALUES (:C, :X)"),
                   {{QStringLiteral("C"), k}, {QStringLiteral("X"), xml(seq)}});
  }
  static QString xml(int seq) { return QStringLiteral("<nfeProc versao=\"4.00\"><NFe><nNF>%1</nNF><xNome>Ração São João</xNome></NFe></nfeProc>").arg(seq); }
  QString arquivo(const char* mes, const QString& k) {
    return base + QStringLiteral("/11222333000181/") + QLatin1String(mes) + QStringLiteral("/NF") + k + QStringLiteral(".xml");
  }
  static QString conteudo(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<ausente>");
  }
  // The dialog as the queue page's button opens it, handed to `act`.
  void exporta(const std::function<void(TF_Nota_Entrada_ExportarXml&)>& act) {
    if (!lista)
      abreLista();
    lista->pgPrincipal->setActivePage(lista->tsImportacaoXML);
    ScriptedMessages s;
    s.expectModal(QStringLiteral("TF_Nota_Entrada_ExportarXml"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Entrada_ExportarXml&>(f);
      act(d);
      d.B_Sair->Click();
    });
    lista->btnExportarXml->Click();
    EXPECT_EQ(s.verify(), QString());
  }
  static void periodo(TF_Nota_Entrada_ExportarXml& d, QDate de, QDate ate) {
    d.DataInicial->setDate(de);
    d.DataFinal->setDate(ate);
  }
  static QStringList listadas(TF_Nota_Entrada_ExportarXml& d) {
    QStringList out;
    for (int r = 0; r < d.view_NotaEntrada->rowCount(); ++r)
      out << d.view_NotaEntrada->rowValue(r, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).toString();
    return out;
  }
  static QStringList marcas(TF_Nota_Entrada_ExportarXml& d) {
    QStringList out;
    for (int r = 0; r < d.view_NotaEntrada->rowCount(); ++r) out << d.view_NotaEntrada->rowValue(r, QStringLiteral("Check")).toString();
    return out;
  }
  // "&Exportar" answered Yes, expecting the final message.
  void confirma(TF_Nota_Entrada_ExportarXml& d) {
    ScriptedMessages s;
    s.expectMessage(kSucesso, mrYes);
    s.expectMessage(QStringLiteral("Arquivos exportados com sucesso no caminho \"") + base + QStringLiteral("\"!"));
    d.B_Grava->Click();
    EXPECT_EQ(s.verify(), QString());
  }

  QTemporaryDir pasta;
  QString base;
};

TEST_F(ExportarXmlTest, PastasPorMesSemSobrescreverEMarcasLimpas) {
  notaComXml(1, chave(1), "2024-03-10");
  notaComXml(2, chave(2), "2024-04-05");
  exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportar XML"));
    EXPECT_EQ(d.B_Grava->Caption(), QStringLiteral("&Exportar"));
    EXPECT_FALSE(d.B_Novo->isVisible());
    EXPECT_TRUE(listadas(d).isEmpty());  // opened on today's entries
    periodo(d, QDate(2024, 3, 1), QDate(2024, 4, 30));
    EXPECT_EQ(d.lblCaminhoBase->text(), base);
    ASSERT_EQ(listadas(d), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    d.btnSelecionarTodos->Click();
    confirma(d);
    EXPECT_EQ(conteudo(arquivo("2024-03", chave(1))), xml(1));
    EXPECT_EQ(conteudo(arquivo("2024-04", chave(2))), xml(2));
    EXPECT_EQ(marcas(d), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    // A second run leaves the files the first wrote as they are now.
    QFile f(arquivo("2024-03", chave(1)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("editado");
    f.close();
    d.btnInverterSelecao->Click();
    EXPECT_EQ(marcas(d), (QStringList{QStringLiteral("1"), QStringLiteral("1")}));
    confirma(d);
    EXPECT_EQ(conteudo(arquivo("2024-03", chave(1))), QStringLiteral("editado"));
    EXPECT_EQ(conteudo(arquivo("2024-04", chave(2))), xml(2));
  });
}

TEST_F(ExportarXmlTest, RecusasSemMarcaSemPastaENao) {
  notaComXml(1, chave(1), "2024-03-10");
  notaComXml(3, chave(3), "2024-03-11", 2);
  exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    periodo(d, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(listadas(d), QStringList{QStringLiteral("1")});
    {
      ScriptedMessages s;
      s.expectMessage(QStringLiteral("Não há notas fiscais selecionadas."));
      d.B_Grava->Click();
      EXPECT_EQ(s.verify(), QString());
    }
    d.btnSelecionarTodos->Click();
    {
      ScriptedMessages s;
      s.expectMessage(kSucesso, mrNo);
      d.B_Grava->Click();
      EXPECT_EQ(s.verify(), QString());
    }
    EXPECT_FALSE(QFile::exists(arquivo("2024-03", chave(1))));
    // "<Todas>": every allowed company listed, and no base folder to export to.
    d.cbEmpresa->setItemIndex(int(d.cbEmpresa->Items().indexOf(QStringLiteral("<Todas>"))));
    EXPECT_EQ(d.codigoEmpresa(), 0);
    EXPECT_EQ(d.lblCaminhoBase->text(), QString());
    EXPECT_EQ(listadas(d), (QStringList{QStringLiteral("1"), QStringLiteral("3")}));
    d.btnSelecionarTodos->Click();
    {
      ScriptedMessages s;
      s.expectMessage(QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."));
      d.B_Grava->Click();
      EXPECT_EQ(s.verify(), QString());
    }
    EXPECT_FALSE(QDir(base).exists());
    // A date change brings the list's company back.
    d.DataFinal->setDate(QDate(2024, 3, 30));
    EXPECT_EQ(d.codigoEmpresa(), 1);
    EXPECT_EQ(d.lblCaminhoBase->text(), base);
    EXPECT_EQ(listadas(d), QStringList{QStringLiteral("1")});
  });
}

TEST_F(ExportarXmlTest, SoNotasComXmlUmaLinhaPorXml) {
  notaComXml(1, chave(1), "2024-03-10", 1, 0);
  notaComXml(2, chave(2), "2024-03-11", 1, 2);
  notaComXml(4, chave(4), "2024-03-12");
  exec("INSERT INTO ZORDA_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA) VALUES (1, 4)");
  exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    periodo(d, QDate(2024, 3, 1), QDate(2024, 3, 31));
    EXPECT_EQ(listadas(d), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
  });
}

TEST_F(ExportarXmlTest, PastaDoCnpjPelosDigitosEChaveInvalidaPara) {
  exec("UPDATE ZORDA_FIS.EMPRESA SET CGC = '48.291.357/0001-00' WHERE CODIGO_EMPRESA = 1");
  notaComXml(1, chave(1), "2024-03-10");
  notaComXml(2, QStringLiteral("../../fora"), "2024-03-11");
  notaComXml(3, chave(3), "2024-03-12");
  exporta([&](TF_Nota_Entrada_ExportarXml& d) {
    periodo(d, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_EQ(listadas(d).size(), 3);
    d.btnSelecionarTodos->Click();
    ScriptedMessages s;
    s.expectMessage(kSucesso, mrYes);
    try {
      d.B_Grava->Click();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Chave de acesso inválida para exportação: ../../fora"));
    }
    EXPECT_EQ(s.verify(), QString());
    EXPECT_EQ(conteudo(base + QStringLiteral("/48291357000100/2024-03/NF") + chave(1) + QStringLiteral(".xml")), xml(1));
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("/48291357000100/2024-03/NF") + chave(3) + QStringLiteral(".xml")));
    EXPECT_EQ(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{QStringLiteral("48291357000100")});
  });
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
