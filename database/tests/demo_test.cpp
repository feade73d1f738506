#include "database/database.h"
#include "database/demofile.h"
#include "database/docnumbers.h"
#include "database/standins/standins.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "database/tests/testdb.h"
#include "platform/engine/engine.h"

#include <QFile>
#include <QTemporaryDir>

using zorda::database::testing::SchemaTest;

namespace {

TEST(DocNumbers, CheckDigits) {
  struct Case {
    const char* text;
    bool cnpj;
    bool cpf;
  };
  const Case cases[] = {
      {"12.345.678/0001-95", true, false}, {"12345678000195", true, false}, {"12.345.678/0001-90", false, false},
      {"11.222.333/0001-81", true, false}, {"318.274.659-64", false, true}, {"31827465964", false, true},
      {"318.274.659-65", false, false},    {"", false, false},             {"123", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(zorda::database::isValidCnpj(QLatin1String(c.text)), c.cnpj) << c.text;
    EXPECT_EQ(zorda::database::isValidCpf(QLatin1String(c.text)), c.cpf) << c.text;
  }
  EXPECT_EQ(zorda::database::formatCnpj(QStringLiteral("12345678000195")), u"12.345.678/0001-95");
  EXPECT_EQ(zorda::database::formatCpf(QStringLiteral("31827465964")), u"318.274.659-64");
}

using DemoTest = SchemaTest;

TEST_F(DemoTest, LoadsWithValidDocumentNumbers) {
  zorda::database::loadDemoData(*owner_);
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT COUNT(*) FROM ZORDA.CONFIG_ZORDA")), u"1");
  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT LISTAGG(RAMO_ATIVIDADE, ',') WITHIN GROUP (ORDER BY CODIGO_EMPRESA)"
                                           " FROM ZORDA_FIS.EMPRESA")),
            u"FRIG,SOAP,AGRI,FRIG,FRIG,FRIG,FRIG,AGRI,FRIG,FRIG,FRIG");
  EXPECT_EQ(scalar(*owner_, QStringLiteral("select UPPER(min(name)) NAME from ZORDA.parameters")),
            u"FRIGORÍFICO VALE DO CAPIM");

  int companies = 0;
  auto st = owner_->prepare(QStringLiteral("SELECT CGC, ZORDA_MAT.CNPJ(CGC) FROM ZORDA_FIS.EMPRESA"));
  st->execute();
  while (st->next()) {
    ++companies;
    const QString cgc = st->value(0).asText();
    EXPECT_TRUE(zorda::database::isValidCnpj(cgc)) << cgc.toStdString();
    EXPECT_EQ(st->value(1).asText(), cgc);
  }
  EXPECT_EQ(companies, 11);

  int people = 0;
  st = owner_->prepare(QStringLiteral("SELECT CPF FROM ZORDA_RH.FUNCIONARIO"));
  st->execute();
  while (st->next()) {
    ++people;
    EXPECT_TRUE(zorda::database::isValidCpf(st->value(0).asText())) << st->value(0).asText().toStdString();
  }
  EXPECT_GE(people, 5);

  // Every NF-e key of the demo is a valid access key: 44 digits, its emission-type digit the note's
  // emission form, its last digit the check digit of the 43 before it.
  int chaves = 0;
  st = owner_->prepare(QStringLiteral("SELECT CHAVE_ACESSO, FORMA_EMISSAO FROM ZORDA_NFE.NOTA_FISCAL"
                                      " WHERE CHAVE_ACESSO IS NOT NULL AND MODELO = '55'"));
  st->execute();
  while (st->next()) {
    ++chaves;
    const QString chave = st->value(0).asText();
    SCOPED_TRACE(chave.toStdString());
    ASSERT_EQ(chave.size(), 44);
    EXPECT_EQ(chave.at(34), QChar(u'0' + int(st->value(1).asInteger())));
    EXPECT_EQ(chave.at(43), zorda::rotinas::DigitoChaveAcesso(chave.left(43)));
  }
  EXPECT_GE(chaves, 8);

  EXPECT_EQ(scalar(*owner_, QStringLiteral("SELECT R.NOME_RECURSO FROM ZORDA_MAT.INTEGRACAO_RECURSO R,"
                                           " ZORDA_MAT.INTEGRACAO_API A WHERE A.ID_INTEGRACAO_API = R.ID_INTEGRACAO_API"
                                           " AND A.NOME = 'NorvalisWebhooks'")),
            u"Reclassificacao");
}


// The stamp of a demo file takes in the stand-ins' row triggers, which the DDL makes with the tables:
// a file stamped before they were (a stamp without their fingerprint, or with another one) is not
// this build's demo, so the tools make it again instead of using a file without them.
TEST(DemoStamp, RowTriggersAreInTheSchema) {
  zorda::database::registerStandins();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  {
    auto db = ora::Database::open(path, false);
    zorda::database::stampDemoDatabase(*db, {});
  }
  EXPECT_TRUE(zorda::database::checkDemoDatabase(path).current());
  const QString settled = QStringLiteral("ZORDA_FIN.RECEBIMENTO_FATURA");
  EXPECT_NE(zorda::database::currentDemoStamp({settled}).triggers, zorda::database::currentDemoStamp({}).triggers);

  QFile stamp(zorda::database::demoStampPath(path));
  ASSERT_TRUE(stamp.open(QIODevice::ReadOnly));
  const QByteArray text = stamp.readAll();
  stamp.close();
  QByteArray older;
  for (const QByteArray& line : text.split('\n'))
    if (!line.startsWith("triggers=") && !line.isEmpty())
      older += line + '\n';
  ASSERT_NE(older, text);
  ASSERT_TRUE(stamp.open(QIODevice::WriteOnly | QIODevice::Truncate));
  stamp.write(older);
  stamp.close();
  const auto check = zorda::database::checkDemoDatabase(path);
  EXPECT_FALSE(check.current());
  EXPECT_EQ(check.description(), QStringLiteral("o esquema mudou"));
}

}  // namespace
