// The registry's free routines: e-mail syntax, state registrations, the export layout's flag, the
// CPF digits and the phone checks.

#include "entities/master/U_Entidade_Rotinas.h"
#include "framework/tests/librarytest.h"
#include "platform/data/memtable.h"
#include "platform/ui/component.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace zorda::entities;

// Pins ValidaEmail over a table of addresses. Empty and blank text both count as valid, so a
// caller that requires an e-mail has to check for presence separately.
TEST(ValidaEmail, Casos) {
  struct Caso {
    const char* email;
    bool valido;
  };
  // The domain rule has two independent limits: at least five characters in all and at least two
  // after the dot. "a.bc" fails only on length and "abc.d" only on the dot, so dropping either
  // limit breaks one of these rows.
  const Caso casos[] = {
      {"", true},
      {"   ", true},
      {"ana@a.com", true},        // five-character domain, three after the dot
      {"ana@ab.c", false},         // four-character domain
      {"ana@a.bc", false},         // four characters, two of them after the dot
      {"ana@abc.d", false},        // five characters, one after the dot
      {"ana@abc.de", true},        // five characters, two after the dot
      {"ana@empresa.com ", false}, // trailing space
      {"ana+x@empresa.com", false},
      {"ana@emp@resa.com", false},
      {"anaempresa.com", false},
      {"@empresa.com", false},
      {"ana@empresacom", false},
      {"j_silva-2.x@frigo.com.br", true},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(ValidaEmail(QString::fromUtf8(c.email)), c.valido) << c.email;
}

// A null string passes, because there is no character to refuse. An accented letter or a space
// inside the text is enough to fail.
TEST(EmailCaracteresValidos, AcentosEEspacos) {
  EXPECT_TRUE(EmailCaracteresValidos(QString()));
  EXPECT_FALSE(EmailCaracteresValidos(QStringLiteral("joão")));
  EXPECT_FALSE(EmailCaracteresValidos(QStringLiteral("jo ao")));
}

// A published valid registration of each state; the same with its last digit changed is invalid.
TEST(ValidaInscricaoEstadual, CadaEstado) {
  struct Caso {
    const char* uf;
    const char* ie;
  };
  // The numbers keep their dots, dashes and slashes, so the routine has to cope with punctuation.
  // BA and RN appear twice because each is accepted in two lengths: eight or nine digits for BA,
  // nine or ten for RN.
  const Caso casos[] = {
      {"AC", "01.004.823/001-12"}, {"AL", "240000048"},      {"AP", "030123459"},
      {"AM", "999999990"},         {"BA", "123456-63"},      {"BA", "1000003-06"},
      {"CE", "06000001-5"},        {"DF", "07300001001-09"}, {"ES", "999999990"},
      {"GO", "10.987.654-7"},      {"MA", "120000385"},      {"MT", "0013000001-9"},
      {"MS", "283115947"},         {"MG", "062.307.904/0081"}, {"PA", "15-999999-5"},
      {"PB", "06000001-5"},        {"PR", "123.45678-50"},   {"PE", "0321418-40"},
      {"PI", "012345679"},         {"RJ", "99.999.99-3"},    {"RN", "20.040.040-1"},
      {"RN", "20.0.040.040-0"},    {"RS", "224/3658792"},    {"RO", "0000000062521-3"},
      {"RR", "24006628-1"},        {"SC", "251.040.852"},    {"SP", "110.042.490.114"},
      {"SE", "27123456-3"},     {"TO", "29010227836"},
  };
  for (const Caso& c : casos) {
    const QString ie = QString::fromUtf8(c.ie);
    const QString uf = QString::fromUtf8(c.uf);
    // The result is an error code, not a boolean: 0 means valid and 1 invalid. Testing it as a
    // truth value would invert the answer.
    EXPECT_EQ(ValidaInscricaoEstadual(ie, uf), 0) << c.uf << " " << c.ie;
    QString errada = ie;
    const QChar ultimo = errada.back();
    // Adds one to the last digit modulo 10, so 9 wraps to 0 ("030123459" becomes "030123450").
    // Length and punctuation stay the same, leaving the check digit as the only reason for
    // refusal. A new row must therefore end in a check digit.
    errada.back() = QChar(u'0' + (ultimo.digitValue() + 1) % 10);
    EXPECT_EQ(ValidaInscricaoEstadual(errada, uf), 1) << c.uf << " " << errada.toStdString();
  }
}

TEST(ValidaInscricaoEstadual, IsentoSoEmMaiusculas) {
  EXPECT_EQ(ValidaInscricaoEstadual(QStringLiteral("ISENTO"), QStringLiteral("GO")), 0);
  EXPECT_EQ(ValidaInscricaoEstadual(QStringLiteral("isento"), QStringLiteral("GO")), 1);
  // This number is valid for SP in the table above, so the refusal comes from the unknown state
  // alone.
  EXPECT_EQ(ValidaInscricaoEstadual(QStringLiteral("110.042.490.114"), QStringLiteral("XX")), 1);
}

// A rural producer of São Paulo carries its check digit before the last three digits.
TEST(ValidaInscricaoEstadual, ProdutorRuralSaoPaulo) {
  // The two numbers differ only in the digit after the dot, 3 against 4, so the refusal of the
  // second rests on that digit. The suffix 002 is not the check digit here.
  EXPECT_EQ(ValidaInscricaoEstadual(QStringLiteral("P-01100424.3/002"), QStringLiteral("SP")), 0);
  EXPECT_EQ(ValidaInscricaoEstadual(QStringLiteral("P-01100424.4/002"), QStringLiteral("SP")), 1);
}

// For 529982247 the weights 10 down to 2 give 295, and 2950 mod 11 is 2. With that 2 appended, the
// weights 11 down to 2 give 347, and 3470 mod 11 is 5, hence the ending 25.
TEST(CPF, DigitosERepetidos) {
  EXPECT_TRUE(CPFDigitosValidos(QStringLiteral("529.982.247-25")));
  EXPECT_FALSE(CPFDigitosValidos(QStringLiteral("529.982.247-24")));
  // Ten digits instead of eleven: a short number returns false.
  EXPECT_FALSE(CPFDigitosValidos(QStringLiteral("5299822472")));
  // Repeated digits pass the digit test: the master record refuses them separately.
  EXPECT_TRUE(CPFDigitosValidos(QStringLiteral("111.111.111-11")));
  EXPECT_TRUE(CPFDigitoRepetido(QStringLiteral("111.111.111-11")));
  EXPECT_FALSE(CPFDigitoRepetido(QStringLiteral("529.982.247-25")));
}

TEST(MensagemTelefone, Casos) {
  struct Caso {
    int modo;
    const char* texto;
    char tipo;
    bool telemarketing;
    const char* mensagem;
  };
  // The length check comes first, and seven digits fail it in both modes. "111111119" has nine
  // digits, so it reaches the second check, which mode 1 applies only when telemarketing is true.
  // The type selects the wording, though the length message for 'C' still says Telefone.
  const Caso casos[] = {
      {0, "3621000", 'T', false, "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
      {0, "3621000", 'F', false, "Campo FAX, obrigatório ter no mínimo 8 dígitos!"},
      {1, "3621000", 'C', false, "Campo Telefone, obrigatório ter no mínimo 8 dígitos!"},
      {0, "111111119", 'T', false, "Número de Telefone Inválido!"},
      {0, "111111119", 'C', false, "Número de Celular Inválido!"},
      {1, "111111119", 'T', false, ""},
      {1, "111111119", 'T', true, "Número de Telefone Inválido!"},
      {0, "(64) 3621-0000", 'T', false, ""},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(MensagemTelefone(c.modo, QString::fromUtf8(c.texto), QLatin1Char(c.tipo), c.telemarketing),
              QString::fromUtf8(c.mensagem))
        << c.texto;
}

// Gives the tests below the database connection and query helper they inherit; the role and image
// tests share it too.
class LayoutTest : public LibraryTest {};

TEST_F(LayoutTest, AtivoOuZeroSemLinha) {
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'PDV', 1)"));
  host.execute(QStringLiteral("INSERT INTO ZORDA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (2, 'Antigo', 0)"));
  EXPECT_EQ(LayoutExportacaoAtivo(1), 1);
  EXPECT_EQ(LayoutExportacaoAtivo(2), 0);
  // No row has this id. The result equals that of an inactive layout, so a caller cannot tell the
  // two apart.
  EXPECT_EQ(LayoutExportacaoAtivo(99), 0);
}

// A database role granted directly to the connected user; one received through another role does
// not count, and the role names no password column.
TEST_F(LayoutTest, UsuarioPossuiRoleDiretamente) {
  host.execute(QStringLiteral("CREATE ROLE ZORDA_ADMIN"));
  host.execute(QStringLiteral("CREATE ROLE ZORDA_CONSULTA"));
  host.execute(QStringLiteral("CREATE ROLE ZORDA_GRUPO"));
  // The account name is read from the session, so the grants reach whichever user the tests
  // connect as.
  const QString usuario = scalar(QStringLiteral("SELECT USER FROM DUAL"));
  host.execute(QStringLiteral("GRANT ZORDA_ADMIN TO ") + usuario);
  host.execute(QStringLiteral("GRANT ZORDA_GRUPO TO ") + usuario);
  // Builds the indirect path: the user holds ZORDA_GRUPO, which in turn holds ZORDA_CONSULTA.
  host.execute(QStringLiteral("GRANT ZORDA_CONSULTA TO ZORDA_GRUPO"));
  EXPECT_TRUE(UsuarioPossuiRole(QStringLiteral("ZORDA_ADMIN")));
  EXPECT_FALSE(UsuarioPossuiRole(QStringLiteral("ZORDA_CONSULTA"))) << "only through another role";
  EXPECT_FALSE(UsuarioPossuiRole(QStringLiteral("ZORDA_INEXISTENTE")));
  // Oracle stores unquoted names in upper case and the comparison is case-sensitive, so the
  // lower-case spelling finds nothing.
  EXPECT_FALSE(UsuarioPossuiRole(QStringLiteral("zorda_admin"))) << "the name as the dictionary keeps it";
  zorda::data::Query q(&host);
  q.sql().setText(QStringLiteral("SELECT * FROM sys.user$"));
  q.open();
  // SELECT * returns every column, so adding one to this table makes the count fail.
  EXPECT_EQ(q.fieldCount(), 2);
}

TEST_F(LayoutTest, CarregaImagemBlobConverteBitmap) {
  QTemporaryDir pasta;
  const QString bmp = pasta.filePath(QStringLiteral("foto.bmp"));
  // Width and height differ so that the size check after decoding would notice them swapped.
  QImage imagem(8, 6, QImage::Format_RGB32);
  imagem.fill(Qt::red);
  ASSERT_TRUE(imagem.save(bmp, "BMP"));
  zorda::data::MemTable t;
  t.addField(zorda::data::FieldType::Blob, QStringLiteral("FOTO"));
  t.open();
  t.append();
  // Posting ends the insertion and leaves one record with an empty photo in browse state, which
  // the first load needs.
  t.post();
  // In browse state nothing is loaded.
  CarregaImagemBlob(t, QStringLiteral("FOTO"), bmp);
  EXPECT_TRUE(t.fieldByName(QStringLiteral("FOTO")).isNull());
  // The record stays in edit state from here to the end, so the later loads act on the same
  // unposted photo.
  t.edit();
  CarregaImagemBlob(t, QStringLiteral("FOTO"), bmp);
  const QByteArray jpeg = t.fieldByName(QStringLiteral("FOTO")).asBytes();
  ASSERT_GT(jpeg.size(), 4);
  // FF D8 is the marker that opens every JPEG stream; a BMP copied unchanged would start with
  // "BM".
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8")) << "stored as JPEG";
  QImage lida;
  ASSERT_TRUE(lida.loadFromData(jpeg, "JPEG"));
  EXPECT_EQ(lida.size(), QSize(8, 6));

  // A JPEG file is kept as it is.
  const QString jpg = pasta.filePath(QStringLiteral("foto.jpg"));
  ASSERT_TRUE(imagem.save(jpg, "JPEG"));
  QFile arquivo(jpg);
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  const QByteArray original = arquivo.readAll();
  CarregaImagemBlob(t, QStringLiteral("FOTO"), jpg);
  // The comparison is byte for byte, so decoding and saving the JPEG again would be caught even if
  // the picture looked the same.
  EXPECT_EQ(t.fieldByName(QStringLiteral("FOTO")).asBytes(), original);

  // A file that is no image, or none at all, raises and leaves the photo in place.
  const QString texto = pasta.filePath(QStringLiteral("notas.jpg"));
  QFile notas(texto);
  ASSERT_TRUE(notas.open(QIODevice::WriteOnly));
  notas.write("não é uma imagem");
  // Closing flushes the text to disk before the routine opens the file by name.
  notas.close();
  // The name ends in .jpg but the content is text, so the extension alone must not get a file
  // stored as it is.
  EXPECT_THROW(CarregaImagemBlob(t, QStringLiteral("FOTO"), texto), zorda::ui::Error);
  EXPECT_THROW(CarregaImagemBlob(t, QStringLiteral("FOTO"), pasta.filePath(QStringLiteral("falta.bmp"))), zorda::ui::Error);
  // Checked after both failures: the photo must still hold the bytes of the last successful load.
  EXPECT_EQ(t.fieldByName(QStringLiteral("FOTO")).asBytes(), original);
}
