// The homologation check of runs from the title screens on the demo's Bradesco account 2371 (species
// 237): no row, in homologation (the key refreshed, a history row, the warning), homologated (each
// changed parameter a divergence, the boleto neither produced nor stored, the report previewed), the
// field count changed, and two workstations checking at once.
#include "finance/receivables/U_HomologacaoBoleto.h"
#include "finance/receivables/tests/receivablestest.h"
#include "framework/globallib/Criptografia.h"
#include "framework/globallib/Sistema.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/printing/printdialogs.h"

namespace {

class HomologacaoTest : public ReceivablesTest {
 protected:
  void SetUp() override {
    ReceivablesTest::SetUp();
    zorda::framework::definirChaveCriptografia(QStringLiteral("chave-dos-testes"));
    notaComTitulos(9901, {1500, 300});
    exec(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET ID_HOMOLOGACAO_BOLETO = 7, HOMOLOGADO = 0"
                        " WHERE ID_ESPECIE_COBRANCA = 237 AND SEQUENCIAL_CONTA_CORRENTE = 2371"));
  }
  void TearDown() override {
    zorda::framework::definirChaveCriptografia(QString());
    ReceivablesTest::TearDown();
  }
  // A run of the title screens over the titles; the error it raised, empty: none.
  QString gera(const QList<int>& titulos, bool lote = false, bool* divergencia = nullptr) {
    zorda::framework::LimpaClausulaIn(10);
    for (int t : titulos) zorda::framework::InsereClausulaIn(10, t);
    auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(&app);
    struct Libera {
      TF_eDocImpressaoBoleto* f;
      ~Libera() { f->Free(); }
    } libera{f};
    f->Faturamento = 1;
    f->ImpressaoBoletoPelaTelaTituloReceber = true;
    f->ImpressaoEmLote = lote;
    QString erro;
    try {
      f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2026, 12, 18), QString(), true, false, false);
    } catch (const zorda::ui::Error& e) {
      erro = e.text();
    }
    if (divergencia) *divergencia = f->VDivergenciaHomologacao;
    return erro;
  }
  QString chaveGuardada() {
    return zorda::framework::CriptografaTexto(
        QStringLiteral("D"),
        scalar(QStringLiteral("SELECT CHAVE_BOLETO FROM ZORDA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 2371")), QString());
  }
  void guardaChave(const QString& chave) {
    zorda::data::Query u(&host);
    u.sql().setText(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :C WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    u.paramByName(QStringLiteral("C")).setAsMemo(zorda::framework::CriptografaTexto(QStringLiteral("E"), chave, QString()));
    u.execSql();
  }
  QString divergencias() {
    return scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER || ':' || CAMPO_ALTERADO || ':' || VALOR_ANTIGO || ':' || VALOR_NOVO, ',')"
                                 " WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO)"
                                 " FROM ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO"));
  }
  QString guardados() {
    return scalar(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_TITULO_RECEBER, ',') WITHIN GROUP (ORDER BY ID_TITULO_RECEBER_BOLETO)"
                                 " FROM ZORDA_FIN.TITULO_RECEBER_BOLETO"));
  }
  QString historico() {
    return scalar(QStringLiteral("SELECT LISTAGG(TIPO || ':' || SEQUENCIAL_TITULO_RECEBER || ':' || ID_ESPECIE_COBRANCA || ':'"
                                 " || SEQUENCIAL_CONTA_CORRENTE, ',') WITHIN GROUP (ORDER BY ID_HISTORICO_HOMOLOGACAO)"
                                 " FROM ZORDA_FIN.HISTORICO_HOMOLOGACAO"));
  }
};

const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
const QString kChaveInvalida =
    QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");

// Without a homologation row nothing is checked: no divergence, no update, no message.
TEST_F(HomologacaoTest, SemLinhaNadaAcontece) {
  exec(QStringLiteral("DELETE FROM ZORDA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  ScriptedMessages script;
  EXPECT_EQ(gera({99011}), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(guardados(), u"99011");
  EXPECT_EQ(divergencias(), QString());
  EXPECT_EQ(historico(), QString());
}

// In homologation every render rewrites the key (58 fields, version 1, the user and the date), adds a
// history row "B" and warns; the boleto is stored.
TEST_F(HomologacaoTest, EmHomologacaoRenovaAChave) {
  ScriptedMessages script;
  script.expectMessage(kEmHomologacao).expectMessage(kEmHomologacao);
  EXPECT_EQ(gera({99011, 99012}), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(guardados(), u"99011,99012");
  EXPECT_EQ(historico(), u"B:99011:237:2371,B:99012:237:2371");
  const QStringList campos = zorda::framework::SeparaTexto(chaveGuardada(), QStringLiteral("|"));
  ASSERT_EQ(campos.size(), 58);
  EXPECT_EQ(campos.at(24), u"2371");  // the account's key
  EXPECT_EQ(scalar(QStringLiteral("SELECT VERSAO_CHAVE_BOLETO || ':' || HOMOLOGADO || ':' || USUARIO_CHAVE_BOLETO || ':'"
                                  " || CASE WHEN DATA_CHAVE_BOLETO IS NOT NULL THEN 'data' END"
                                  " FROM ZORDA_FIN.HOMOLOGACAO_BOLETO WHERE SEQUENCIAL_CONTA_CORRENTE = 2371")),
            QStringLiteral("1:0:") + zorda::framework::RetornaUsuario() + QStringLiteral(":data"));
  EXPECT_EQ(divergencias(), QString());
}

// Homologated and unchanged: no divergence, no message, the boleto stored. The account's payee name
// changed: one row "Nome Cedente" with the old and the new name; the boleto is neither produced nor
// stored, the divergence flag is set, the report previewed first and the run refused.
TEST_F(HomologacaoTest, HomologadoComparaCampoACampo) {
  {
    ScriptedMessages script;
    script.expectMessage(kEmHomologacao);
    EXPECT_EQ(gera({99011}), QString());
  }
  exec(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  const QString nome = scalar(QStringLiteral("SELECT NOME_CEDENTE FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  {
    ScriptedMessages script;
    EXPECT_EQ(gera({99012}), QString());
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(guardados(), u"99011,99012");
  EXPECT_EQ(divergencias(), QString());

  exec(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NOME_CEDENTE = 'Frigorifico Novo Nome' WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  bool divergencia = false;
  const QString pasta = zorda::framework::PastaTemporariaPrivada();
  const int pdfsAntes = QDir(pasta).entryList({QStringLiteral("Tit*.pdf")}).size();
  EXPECT_EQ(gera({99011}, false, &divergencia), kChaveInvalida);
  EXPECT_TRUE(divergencia);
  EXPECT_EQ(QDir(pasta).entryList({QStringLiteral("Tit*.pdf")}).size(), pdfsAntes);
  EXPECT_EQ(guardados(), u"99011,99012");
  EXPECT_EQ(divergencias(), QStringLiteral("99011:Nome Cedente:") + nome + QStringLiteral(":Frigorifico Novo Nome"));
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  const QStringList textos = dialogos.reportPreviews.at(0)->pages.at(0).texts();
  EXPECT_TRUE(textos.contains(QStringLiteral("Divergências Homologação Boleto")));
  EXPECT_TRUE(textos.contains(QStringLiteral("Nome Cedente")));
  EXPECT_TRUE(textos.contains(nome));
  EXPECT_TRUE(textos.contains(QStringLiteral("Frigorifico Novo Nome")));
  EXPECT_TRUE(textos.contains(QStringLiteral("NORVALIS Software")));
  // The footer's captions stand apart from the user and the print date they introduce.
  const int usuario = textos.indexOf(QStringLiteral("Usuário:"));
  ASSERT_GE(usuario, 0);
  EXPECT_EQ(textos.value(usuario + 1), zorda::framework::RetornaUsuario());
  const int emissao = textos.indexOf(QStringLiteral("Emissão:"));
  ASSERT_GE(emissao, 0);
  EXPECT_TRUE(QDateTime::fromString(textos.value(emissao + 1), QStringLiteral("dd/MM/yyyy hh:mm")).isValid())
      << textos.value(emissao + 1).toStdString();

  // In a batch the list prints the report at the end: the run previews nothing.
  EXPECT_EQ(gera({99012}, true), kChaveInvalida);
  EXPECT_EQ(dialogos.reportPreviews.size(), 1);
  EXPECT_TRUE(ExisteDivergenciaHomologacao());
}

// Parameters written with the typographic characters of Windows-1252 (a dash, a curly apostrophe, the
// euro sign) go into the key as their Windows-1252 codes: the render in homologation stores them, and
// once homologated the same parameters compare equal.
TEST_F(HomologacaoTest, CaracteresDoWindows1252NaChave) {
  const QString nome = QStringLiteral("Frigorífico Vale do Capim \u2013 Filial D\u2019Oeste \u20AC");
  {
    zorda::data::Query u(&host);
    u.sql().setText(QStringLiteral("UPDATE ZORDA_FIN.CONTA_CORRENTE SET NOME_CEDENTE = :N WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
    u.paramByName(QStringLiteral("N")).setAsString(nome);
    u.execSql();
  }
  {
    ScriptedMessages script;
    script.expectMessage(kEmHomologacao);
    EXPECT_EQ(gera({99011}), QString());
    EXPECT_EQ(script.verify(), QString());
  }
  // Deciphered, the stored key holds the name's Windows-1252 codes, one character per code.
  EXPECT_EQ(zorda::framework::SeparaTexto(chaveGuardada(), QStringLiteral("|")).value(11).toLatin1(),
            QByteArray("Frigor\xED" "fico Vale do Capim \x96 Filial D\x92Oeste \x80"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  ScriptedMessages script;
  EXPECT_EQ(gera({99012}), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(divergencias(), QString());
  EXPECT_EQ(guardados(), u"99011,99012");
}

// A stored key with one field fewer: the single count row 56 / 57 and the error box; a pair whose
// stored key is empty differs in its count too.
TEST_F(HomologacaoTest, QuantidadeDeCamposAlterada) {
  {
    ScriptedMessages script;
    script.expectMessage(kEmHomologacao);
    EXPECT_EQ(gera({99011}), QString());
  }
  QStringList campos = zorda::framework::SeparaTexto(chaveGuardada(), QStringLiteral("|"));
  campos.removeLast();
  guardaChave(campos.join(u'|'));
  exec(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  ScriptedMessages script;
  script.expectMessage(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"));
  zorda::printing::ScriptedPrintDialogs dialogos;
  EXPECT_EQ(gera({99012}), kChaveInvalida);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(divergencias(), QStringLiteral("99012:ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE:56:57"));
  EXPECT_EQ(script.messages.at(0).caption, QStringLiteral(".:: Erro ::."));
}

// Two workstations at once: a divergence another one recorded for its title stays, and neither this
// run's check nor its report reads it.
TEST_F(HomologacaoTest, DuasEstacoesAoMesmoTempo) {
  {
    ScriptedMessages script;
    script.expectMessage(kEmHomologacao);
    EXPECT_EQ(gera({99011}), QString());
  }
  exec(QStringLiteral("UPDATE ZORDA_FIN.HOMOLOGACAO_BOLETO SET HOMOLOGADO = 1 WHERE SEQUENCIAL_CONTA_CORRENTE = 2371"));
  {
    zorda::data::Connection outra{QStringLiteral("OUTRA"), QStringLiteral("outra")};
    outra.setParams({QStringLiteral("SERVER NAME=") + path});
    outra.open();
    outra.execute(QStringLiteral("INSERT INTO ZORDA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
                                 " SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) VALUES (2371, 237, 55555, 'Carteira', '9', '6')"));
    outra.execute(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (61, 55555)"));
    if (outra.inTransaction()) outra.commit();
  }
  ScriptedMessages script;
  zorda::printing::ScriptedPrintDialogs dialogos;
  EXPECT_EQ(gera({99012}), QString());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(ExisteDivergenciaHomologacao());
  EXPECT_EQ(divergencias(), u"55555:Carteira:9:6");
  EXPECT_EQ(guardados(), u"99011,99012");
  TF_Rel_DivergenciaHomologacao* rel = zorda::ui::create<TF_Rel_DivergenciaHomologacao>(&app);
  rel->Pr_ImprimeDivergenciaHomologacao();
  rel->Free();
  ASSERT_EQ(dialogos.reportPreviews.size(), 1);
  for (const auto& pagina : dialogos.reportPreviews.at(0)->pages) EXPECT_FALSE(pagina.texts().contains(QStringLiteral("Carteira")));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
