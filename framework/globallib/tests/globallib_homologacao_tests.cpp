// Boleto homologation, weighing and CT-e permission checks against the schema.
#include "framework/globallib/HomologacaoBoleto.h"
#include "framework/globallib/Verificacoes.h"
#include "platform/ui/component.h"
#include "platform/ui/scripted.h"
#include "testbase.h"

using namespace zorda::framework;
using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kNaoTransmitida = QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !");

QString naoHomologada(const QString& conta, const QString& especie) {
  return QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
         QStringLiteral(", espécie de cobrança ") + especie +
         QStringLiteral("  e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!");
}

}  // namespace

class Homologacao : public zorda::globallib::testing::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    // Accounts 10 (own), 20 (correspondent), 30 (the bank's default); species 7 homologated on 10 and 30.
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, DIGITO) VALUES (10, '1234', '5')"));
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, DIGITO) VALUES (20, '777', 'X')"));
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, NUMERO_CONTA, DIGITO) VALUES (30, '9000', '1')"));
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, NOME, SEQUENCIAL_CONTA_CORRENTE) VALUES (1, 'Banco', 30)"));
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE, HOMOLOGADO) VALUES (7, 10, 0)"));
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.HOMOLOGACAO_BOLETO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONTA_CORRENTE) VALUES (7, 30)"));
  }

  void titulo(int id, int especie, const QString& conta, const QString& correspondente, int nota = 0) {
    sql(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, ID_ESPECIE_COBRANCA, CODIGO_BANCO, "
                       "SEQUENCIAL_CONTA_CORRENTE, SEQ_CONTA_CORRESPONDENTE) VALUES (%1, %2, 1, %3, %4)")
            .arg(id).arg(especie).arg(conta, correspondente));
    if (nota)
      sql(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
                         "VALUES (%1, %2)").arg(id).arg(nota));
  }

  void nota(int id, const QString& situacaoNfe, const QString& formaEmissao) {
    sql(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, FORMA_EMISSAO) VALUES (%1, %2, %3)")
            .arg(id).arg(situacaoNfe, formaEmissao));
    sql(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL) VALUES (%1, %1)").arg(id));
  }
};

TEST_F(Homologacao, BoletoHomologadoLooksOnlyForTheRow) {
  ScriptedMessages mensagens;
  mensagens.expectMessage(naoHomologada(QStringLiteral("1234-5"), QStringLiteral("00012")));
  EXPECT_TRUE(BoletoHomologado(QStringLiteral("1234-5"), true, 10, 7));  // HOMOLOGADO 0 still counts
  EXPECT_FALSE(BoletoHomologado(QStringLiteral("1234-5"), false, 10, 12));
  EXPECT_FALSE(BoletoHomologado(QStringLiteral("1234-5"), true, 10, 12));
  EXPECT_EQ(mensagens.verify(), QString());
  ASSERT_EQ(mensagens.messages.size(), 1);
  EXPECT_EQ(mensagens.messages[0].caption, kAdvertencia);
  EXPECT_EQ(mensagens.messages[0].boxFlags & 0xF0, int(zorda::ui::MB_ICONWARNING));
}

TEST_F(Homologacao, TitleAccountAndNfe) {
  nota(100, QStringLiteral("'A'"), QStringLiteral("1"));     // authorised
  nota(101, QStringLiteral("'P'"), QStringLiteral("1"));     // normal emission not yet authorised
  nota(102, QStringLiteral("'P'"), QStringLiteral("2"));     // contingency
  nota(103, QStringLiteral("NULL"), QStringLiteral("NULL"));
  titulo(1, 7, QStringLiteral("10"), QStringLiteral("NULL"), 100);  // own account
  titulo(2, 7, QStringLiteral("NULL"), QStringLiteral("NULL"));     // bank's default account, no invoice
  titulo(3, 7, QStringLiteral("10"), QStringLiteral("20"));         // correspondent account wins
  titulo(4, 7, QStringLiteral("10"), QStringLiteral("NULL"), 101);
  titulo(5, 7, QStringLiteral("10"), QStringLiteral("NULL"), 102);
  titulo(6, 7, QStringLiteral("10"), QStringLiteral("NULL"), 103);

  ScriptedMessages mensagens;
  mensagens.expectMessage(naoHomologada(QStringLiteral("777-X"), QStringLiteral("00007"))).expectMessage(kNaoTransmitida);
  EXPECT_TRUE(ValidaHomologacaoBoletoTitulo(1));
  EXPECT_TRUE(ValidaHomologacaoBoletoTitulo(2));
  EXPECT_FALSE(ValidaHomologacaoBoletoTitulo(3));
  EXPECT_FALSE(ValidaHomologacaoBoletoTitulo(4));
  EXPECT_TRUE(ValidaHomologacaoBoletoTitulo(5));
  EXPECT_TRUE(ValidaHomologacaoBoletoTitulo(6));  // no emission form: not a normal emission
  EXPECT_FALSE(ValidaHomologacaoBoletoTitulo(99));
  EXPECT_EQ(mensagens.verify(), QString());
  ASSERT_EQ(mensagens.messages.size(), 2);
  EXPECT_EQ(mensagens.messages[1].caption, kAdvertencia);
}

TEST_F(Homologacao, InvoiceChecksEveryGroupOnce) {
  nota(200, QStringLiteral("'A'"), QStringLiteral("1"));
  nota(201, QStringLiteral("'A'"), QStringLiteral("1"));
  // Invoice 200: two titles of one group (one check) and one title of an unhomologated species.
  titulo(11, 7, QStringLiteral("10"), QStringLiteral("NULL"), 200);
  titulo(12, 7, QStringLiteral("10"), QStringLiteral("NULL"), 200);
  titulo(13, 8, QStringLiteral("10"), QStringLiteral("NULL"), 200);
  titulo(14, 9, QStringLiteral("NULL"), QStringLiteral("20"), 200);
  // Invoice 201: its titles are all homologated.
  titulo(15, 7, QStringLiteral("NULL"), QStringLiteral("NULL"), 201);
  titulo(16, 7, QStringLiteral("10"), QStringLiteral("NULL"), 201);

  ScriptedMessages mensagens;
  mensagens.expectMessage(naoHomologada(QStringLiteral("1234-5"), QStringLiteral("00008")))
      .expectMessage(naoHomologada(QStringLiteral("777-X"), QStringLiteral("00009")));
  EXPECT_FALSE(ValidaHomologacaoBoletoNotas(200));
  EXPECT_TRUE(ValidaHomologacaoBoletoNotas(201));
  EXPECT_TRUE(ValidaHomologacaoBoletoNotas(999));  // no titles
  EXPECT_EQ(mensagens.verify(), QString());
}

class Pesagem : public zorda::globallib::testing::BaseTest {
 protected:
  void SetUp() override {
    BaseTest::SetUp();
    sql(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorifico')"));
    sql(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, DESABILITAR_PESAGEM_BALANCAO, PERMITE_PESAGEM_MULT_ROMANEIO) VALUES (1, 0, 0)"));
    sql(QStringLiteral("INSERT INTO ZORDA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, CONFERE_FATURAMENTO) VALUES (1, 1)"));
    sql(QStringLiteral("INSERT INTO ZORDA_PEC.CATEGORIA_PESAGEM (ID_CATEGORIA_PESAGEM, CONFERE_FATURAMENTO) VALUES (2, 0)"));
  }
  void pesagem(int id, const QString& criacao, const QString& tara = QStringLiteral("1500"), int cancelado = 0,
               int categoria = 1) {
    sql(QStringLiteral("INSERT INTO ZORDA_PEC.PESAGEM (ID_PESAGEM, CODIGO_EMPRESA, ID_CATEGORIA_PESAGEM, TARA, CANCELADO, DATA_CRIACAO) "
                       "VALUES (%1, 1, %2, %3, %4, %5)")
            .arg(id).arg(categoria).arg(tara).arg(cancelado).arg(criacao));
  }
  void romaneio(int id, const QString& pesagem, const QString& mestre = QStringLiteral("NULL")) {
    sql(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_PESAGEM, SEQUENCIAL_ROMANEIO_MESTRE) "
                       "VALUES (%1, 1, %2, %3)").arg(id).arg(pesagem, mestre));
  }
};

TEST_F(Pesagem, MessagesAndDateWindow) {
  const QString hoje = QStringLiteral("TRUNC(SYSDATE)");
  pesagem(1, QStringLiteral("TRUNC(SYSDATE) - 3"));               // exactly three days ago: inside
  pesagem(2, QStringLiteral("TRUNC(SYSDATE) - 4"));               // four days ago
  pesagem(3, QStringLiteral("TRUNC(SYSDATE) + 1/24"));            // after today's midnight: outside
  pesagem(4, hoje, QStringLiteral("NULL"), 1);                    // cancelled, no tare
  pesagem(5, hoje, QStringLiteral("0"), 0, 2);                    // no tare, category off the closing
  pesagem(6, hoje, QStringLiteral("1500"), 1, 2);

  const QString semTara = QStringLiteral("Esta Pesagem não possui a tara informada!\n");
  const QString cancelada = QStringLiteral("Esta Pesagem está cancelada!\n");
  const QString categoria = QStringLiteral(
      "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!");
  const QString antiga =
      QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!\n");
  struct Caso { int pesagem; QString esperado; } casos[] = {
      {1, QString()},
      {2, antiga},
      {3, antiga},
      {4, cancelada + semTara},
      {5, semTara + categoria},
      {6, cancelada + categoria},
      {9, QStringLiteral("A Pesagem informada não está cadastrada!\n")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ValidaPesagemRomaneio(c.pesagem, 50), c.esperado) << "pesagem " << c.pesagem;

  // The company lets the category pass the closing.
  sql(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET DESABILITAR_PESAGEM_BALANCAO = 1"));
  EXPECT_EQ(ValidaPesagemRomaneio(5, 50), semTara);
}

TEST_F(Pesagem, SharedWithAnotherLoad) {
  pesagem(1, QStringLiteral("TRUNC(SYSDATE)"), QStringLiteral("0"), 1);
  romaneio(70, QStringLiteral("1"));          // unrelated load already holding the weighing
  romaneio(80, QStringLiteral("NULL"));       // master of 81
  romaneio(81, QStringLiteral("NULL"), QStringLiteral("80"));
  const QString outro = QStringLiteral("Esta Pesagem está cancelada!\n"
                                       "A Pesagem informada já está relacionada ao Romaneio: 70. Verifique!\n");
  EXPECT_EQ(ValidaPesagemRomaneio(1, 50), outro);  // stops before the tare check
  EXPECT_EQ(ValidaPesagemRomaneio(1, 70), QStringLiteral("Esta Pesagem está cancelada!\nEsta Pesagem não possui a tara informada!\n"));

  // Shared inside the family: a child of the load, or the load's master, carries it.
  sql(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_PESAGEM = 1 WHERE SEQUENCIAL_ROMANEIO = 81"));
  EXPECT_EQ(ValidaPesagemRomaneio(1, 80).indexOf(QStringLiteral("relacionada")), -1);
  sql(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_PESAGEM = CASE SEQUENCIAL_ROMANEIO WHEN 80 THEN 1 END "
                     "WHERE SEQUENCIAL_ROMANEIO IN (80, 81)"));
  EXPECT_EQ(ValidaPesagemRomaneio(1, 81).indexOf(QStringLiteral("relacionada")), -1);

  // The company allows one weighing on several loads.
  sql(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERMITE_PESAGEM_MULT_ROMANEIO = 1"));
  EXPECT_EQ(ValidaPesagemRomaneio(1, 50).indexOf(QStringLiteral("relacionada")), -1);
}

// An empty flag reads 0: the shared-weighing and the closing checks both run.
TEST_F(Pesagem, EmptyFlagsCountAsZero) {
  sql(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET PERMITE_PESAGEM_MULT_ROMANEIO = NULL, DESABILITAR_PESAGEM_BALANCAO = NULL"));
  sql(QStringLiteral("UPDATE ZORDA_PEC.CATEGORIA_PESAGEM SET CONFERE_FATURAMENTO = NULL"));
  pesagem(1, QStringLiteral("TRUNC(SYSDATE)"));
  romaneio(70, QStringLiteral("1"));
  EXPECT_EQ(ValidaPesagemRomaneio(1, 50),
            QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: 70. Verifique!\n"));
  const QString categoria = QStringLiteral(
      "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!");
  EXPECT_EQ(ValidaPesagemRomaneio(1, 70), categoria);
}

class Cte : public zorda::globallib::testing::BaseTest {};

TEST_F(Cte, WarnsAndAbortsUnlessAllowed) {
  const QString aviso = QStringLiteral(
      "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba \"Permissões\" sub-aba \"CTe\". "
      "Por Favor Verifique!");
  const char* casos[] = {"NULL", "1", "0", nullptr};  // nullptr: the user has no employee row
  for (const char* valor : casos) {
    sql(QStringLiteral("DELETE FROM ZORDA_RH.FUNCIONARIO"));
    if (valor)
      sql(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CTE_PERMITIR_FATURAR) "
                         "VALUES (1, 'Operador', 'ZORDA', %1)").arg(QLatin1String(valor)));
    const bool permitido = valor && QLatin1String(valor) != QLatin1String("0");
    ScriptedMessages mensagens;
    if (permitido) {
      EXPECT_NO_THROW(PermiteFaturarCTe()) << valor;
    } else {
      mensagens.expectMessage(TMsgDlgType::mtWarning, aviso);
      EXPECT_THROW(PermiteFaturarCTe(), zorda::ui::EAbort) << (valor ? valor : "no row");
    }
    EXPECT_EQ(mensagens.verify(), QString());
  }
}
