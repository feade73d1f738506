// The header's "Anexos": adding stores the invoice first and the file's bytes with the row; a change of
// the description keeps the bytes; the two required fields; title attachments are listed (duplicates
// kept) but neither changed nor deleted; opening writes the stored file under the last part of its
// name, in the private folder, not executable, and hands it to the desktop.
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "inboundtest.h"
#include "platform/printing/desktoplauncher.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using zorda::data::DataSetState;

class AnexosTest : public InboundTest {
 protected:
  TF_Nota_Entrada_Detalhe_Novo* abre(int seq) {
    nota(seq);
    abreLista();
    posiciona(seq);
    q().edit();
    preparaEditor();
    return editor();
  }
  QString arquivo(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = dir.path() + QLatin1Char('/') + nome;
    QFile f(caminho);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
    return caminho;
  }
  QByteArray bytes(int id) {
    auto b = zorda::framework::novaQuery(QStringLiteral("SELECT ARQUIVO FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = %1").arg(id));
    b->open();
    return b->isEmpty() ? QByteArray() : b->field(0).asBytes();
  }
  TF_Nota_Entrada_Detalhe_Anexos_Novo& dialogo() { return *F_Nota_Entrada_Detalhe_Anexos_Novo; }
  QTemporaryDir dir;
};

TEST_F(AnexosTest, AdicionaGravaANotaEOsBytes) {
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1500);
  q().fieldByName(QStringLiteral("OBSERVACOES")).setAsString(QStringLiteral("antes do anexo"));
  const QString pdf = arquivo(QStringLiteral("boleto.pdf"), QByteArray("%PDF-1.4 conteudo"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm&) {
    // Neither file nor description: each refused in turn, the row stays in the dialog.
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
    EXPECT_THROW(dialogo().B_Grava->Click(), EAbort);
    script.expectFile(QStringList{pdf});
    dialogo().B_Anexo->Click();
    EXPECT_EQ(dialogo().arquivoAnexado, pdf);
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
    EXPECT_THROW(dialogo().B_Grava->Click(), EAbort);
    // Blanks are a description.
    dialogo().MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("  "));
    dialogo().B_Grava->Click();
  });
  ASSERT_TRUE(d->B_AdicionaAnexos->isEnabled());
  d->B_AdicionaAnexos->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(coluna(1500, "OBSERVACOES"), QStringLiteral("antes do anexo"));
  const QString id = scalar("SELECT ID_NOTA_ENTRADA_ANEXOS FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1500");
  ASSERT_FALSE(id.isEmpty());
  EXPECT_EQ(scalar("SELECT NOME_ARQUIVO || '|' || DESCRICAO || '|' FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1500"),
            QStringLiteral("boleto.pdf|  |"));
  EXPECT_EQ(bytes(id.toInt()), QByteArray("%PDF-1.4 conteudo"));
  EXPECT_TRUE(dialogo().arquivoAnexado.isEmpty());

  // A new description alone keeps the stored bytes; a file picked and then left is forgotten.
  d->Q_NotaEntradaAnexos.close();
  d->Q_NotaEntradaAnexos.open();
  ScriptedMessages script2;
  script2.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm&) {
    EXPECT_TRUE(dialogo().arquivoAnexado.isEmpty());
    dialogo().MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Boleto de março"));
    dialogo().B_Grava->Click();
  });
  ASSERT_TRUE(d->B_ModificaAnexos->isEnabled());
  d->B_ModificaAnexos->Click();
  EXPECT_EQ(script2.verify(), QString());
  EXPECT_EQ(scalar("SELECT DESCRICAO FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1500"), QStringLiteral("Boleto de março"));
  EXPECT_EQ(bytes(id.toInt()), QByteArray("%PDF-1.4 conteudo"));

  // Delete asks and removes the row.
  ScriptedMessages script3;
  script3.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja excluir registro?"), mrYes);
  d->B_ExcluiAnexos->Click();
  EXPECT_EQ(script3.verify(), QString());
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1500"), QStringLiteral("0"));
  q().cancel();
}

// A file that can no longer be read when the row is saved stores neither the row nor its bytes; the
// dialog stays on the row, and a readable file picked then stores both.
TEST_F(AnexosTest, ArquivoIlegivelNaoGuardaALinha) {
  TF_Nota_Entrada_Detalhe_Novo* d = abre(1502);
  const QString sumido = arquivo(QStringLiteral("sumido.pdf"), QByteArray("x"));
  const QString bom = arquivo(QStringLiteral("bom.pdf"), QByteArray("%PDF bom"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Entrada_Detalhe_Anexos_Novo"), [&](TForm&) {
    script.expectFile(QStringList{sumido});
    dialogo().B_Anexo->Click();
    dialogo().MainTable->fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Comprovante"));
    ASSERT_TRUE(QFile::remove(sumido));
    EXPECT_ANY_THROW(dialogo().B_Grava->Click());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1502"), QStringLiteral("0"));
    script.expectFile(QStringList{bom});
    dialogo().B_Anexo->Click();
    dialogo().B_Grava->Click();
  });
  d->B_AdicionaAnexos->Click();
  EXPECT_EQ(script.verify(), QString());
  const QString id = scalar("SELECT ID_NOTA_ENTRADA_ANEXOS FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1502");
  ASSERT_FALSE(id.isEmpty());
  EXPECT_EQ(scalar("SELECT NOME_ARQUIVO || '|' || DESCRICAO FROM ZORDA_MAT.NOTA_ENTRADA_ANEXOS WHERE SEQUENCIAL_NOTA_ENTRADA = 1502"),
            QStringLiteral("bom.pdf|Comprovante"));
  EXPECT_EQ(bytes(id.toInt()), QByteArray("%PDF bom"));
  q().cancel();
}

// A title's attachment reached by the instalments and by a settlement is listed twice; on a "T" row
// modify and delete are off; opening a stored "../../x.sh" writes "x.sh" in the private folder, not
// executable, and asks the desktop to open it.
TEST_F(AnexosTest, AnexosDeTituloEAbertura) {
  nota(1501);
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, VALOR) VALUES (700, 'T-700', 100)");
  exec("INSERT INTO ZORDA_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO) VALUES (1501, 700, 100)");
  exec("INSERT INTO ZORDA_PEC.ACERTO (ID_ACERTO) VALUES (710)");
  exec("INSERT INTO ZORDA_PEC.ACERTO_NOTA_FISCAL (ID_ACERTO, ID_NOTA_FISCAL, SEQUENCIAL_NOTA_ENTRADA) VALUES (710, 1, 1501)");
  exec("INSERT INTO ZORDA_PEC.ACERTO_FORMA_PAGAMENTO (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, SEQUENCIAL_TITULO_PAGAR) VALUES (711, 710, 700)");
  exec("INSERT INTO ZORDA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO, ARQUIVO)"
       " VALUES (720, 700, 'Roteiro', '../../x.sh', NULL)");
  {
    auto u = zorda::framework::novaQuery(QStringLiteral("UPDATE ZORDA_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :A WHERE ID_TITULO_PAGAR_ANEXOS = 720"));
    u->paramByName(QStringLiteral("A")).setAsBlob(QByteArray("#!/bin/sh\necho oi\n"));
    u->execSql();
  }
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ANEXOS (ID_NOTA_ENTRADA_ANEXOS, SEQUENCIAL_NOTA_ENTRADA, DESCRICAO, NOME_ARQUIVO)"
       " VALUES (730, 1501, 'Própria', 'nota.txt')");
  abreLista();
  posiciona(1501);
  q().edit();
  preparaEditor();
  TF_Nota_Entrada_Detalhe_Novo* d = editor();
  zorda::data::Query& a = d->Q_NotaEntradaAnexos;
  QStringList origens;
  for (a.first(); !a.eof(); a.next()) origens << a.fieldByName(QStringLiteral("ORIGEM")).asString();
  origens.sort();
  EXPECT_EQ(origens, (QStringList{QStringLiteral("Nota Entrada"), QStringLiteral("Título - T-700"), QStringLiteral("Título - T-700")}));
  ASSERT_TRUE(a.locate(QStringLiteral("TIPO"), QStringLiteral("T")));
  d->habilitaAnexos({QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("R")});
  EXPECT_FALSE(d->B_ModificaAnexos->isEnabled());
  EXPECT_FALSE(d->B_ExcluiAnexos->isEnabled());
  EXPECT_TRUE(d->B_AdicionaAnexos->isEnabled());
  zorda::printing::RecordingLauncher launcher;
  const QString caminho = d->abreAnexo();
  EXPECT_EQ(caminho, zorda::framework::PastaTemporariaPrivada() + QStringLiteral("x.sh"));
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("#!/bin/sh\necho oi\n"));
  EXPECT_FALSE(QFileInfo(caminho).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther));
  EXPECT_FALSE(QFileInfo(caminho).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup));
  ASSERT_EQ(launcher.requests.size(), 1);
  EXPECT_EQ(launcher.requests[0].verb, QStringLiteral("open"));
  EXPECT_EQ(launcher.requests[0].fileName, caminho);
  ASSERT_TRUE(a.locate(QStringLiteral("TIPO"), QStringLiteral("N")));
  d->habilitaAnexos({QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("R")});
  EXPECT_TRUE(d->B_ModificaAnexos->isEnabled());
  q().cancel();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
