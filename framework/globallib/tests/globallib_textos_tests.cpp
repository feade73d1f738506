// Access-key check, CNPJ/CPF formats, small text routines, the text cipher and the system routines.
#include "framework/globallib/Criptografia.h"
#include "framework/globallib/Documentos.h"
#include "framework/globallib/Sistema.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/printing/desktoplauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zorda::framework;
using zorda::rotinas::ErroRotina;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

template <typename F>
QString erro(F&& f) {
  try {
    f();
  } catch (const ErroRotina& e) {
    return e.text();
  }
  return QStringLiteral("<nenhum erro>");
}

// Synthetic keys: state 35, March 2024, model 55, number 1234, check digit by the NF-e rule.
const QString kChave = QStringLiteral("35240312300000000196550010000012341123456785");
const QString kChaveSerie890 = QStringLiteral("35240398700000000107558900000012341123456787");
const QString kChaveCPF = QStringLiteral("35240300012345678909550010000012341123456785");
const QDate kData(2024, 3, 15);
const QString kCabecalho = QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n");
const QString kRodape = QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");

}  // namespace

TEST(GlobalLibChaveAcesso, Messages) {
  const QString cnpj = QStringLiteral("12300000000196");
  struct Caso { QString chave; int estado; QString cnpj; QDate data; int modelo, serie, numero; QString cnpj2; QString esperado; };
  const Caso casos[] = {
      {kChave.left(43), 35, cnpj, kData, 55, 1, 1234, {}, QStringLiteral("Chave de Acesso deve possuir 44 dígitos\n")},
      {kChave.left(43) + QLatin1Char('1'), 35, cnpj, kData, 55, 1, 1234, {}, QStringLiteral("Chave de Acesso Inválida!\n")},
      {kChave, 0, QString(), QDate(), 0, 0, 0, {}, QString()},
      {kChave, 35, cnpj, kData, 55, 1, 1234, {}, QString()},
      {kChave, 41, cnpj, QDate(2023, 4, 1), 65, 2, 99, {},
       kCabecalho + QStringLiteral("   Estado inválido\n   Mês Inválido\n   Ano Inválido\n   Modelo inválido\n"
                                   "   Série inválida\n   Número inválido\n") + kRodape},
      // The CNPJ is compared only against a second number, and padded with zeros to 14 digits.
      {kChave, 35, QStringLiteral("99"), kData, 55, 1, 1234, {}, QString()},
      {kChave, 35, QStringLiteral("99"), kData, 55, 1, 1234, QStringLiteral("88"),
       kCabecalho + QStringLiteral("   CNPJ/CPF inválido\n") + kRodape},
      {kChave, 35, QStringLiteral("99"), kData, 55, 1, 1234, QStringLiteral("12300000000196"), QString()},
      {kChaveCPF, 35, QStringLiteral("12345678909"), kData, 55, 1, 1234, QStringLiteral("88"), QString()},
      // Series 890-899: the authority's own CNPJ is in the key.
      {kChaveSerie890, 35, cnpj, kData, 55, 890, 1234, QStringLiteral("88"), QString()},
  };
  for (const auto& c : casos)
    EXPECT_EQ(ValidaChaveAcesso(c.chave, c.estado, c.cnpj, c.data, c.modelo, c.serie, c.numero, c.cnpj2), c.esperado)
        << c.chave.toStdString();
  QString comLetra = kChave;
  comLetra[10] = QLatin1Char('A');
  EXPECT_EQ(erro([&] { ValidaChaveAcesso(comLetra, 35, {}, kData, 55, 1, 1234, {}); }),
            QStringLiteral("'A' não é um valor inteiro válido"));
}

TEST(GlobalLibDocumentos, CnpjAndCpfFormats) {
  struct Caso { const char* de; const char* cnpj; const char* cpf; } casos[] = {
      {"12345678000195", "12.345.678/0001-95", nullptr},
      {"12.345.678/0001-95", "12.345.678/0001-95", nullptr},
      {"345678000195", "00.345.678/0001-95", nullptr},
      {"12345678909", "00.012.345/6789-09", "123.456.789-09"},
      {"123.456.789-09", nullptr, "123.456.789-09"},
      {"45678909", nullptr, "000.456.789-09"},
  };
  for (const auto& c : casos) {
    if (c.cnpj) {
      QString t = QString::fromLatin1(c.de);
      EXPECT_EQ(FormataCNPJ(t), QString::fromLatin1(c.cnpj));
      EXPECT_EQ(t, QString::fromLatin1(c.cnpj));  // written back
    }
    if (c.cpf) {
      QString t = QString::fromLatin1(c.de);
      EXPECT_EQ(FormataCPF(t), QString::fromLatin1(c.cpf));
      EXPECT_EQ(t, QString::fromLatin1(c.cpf));
    }
  }
  QString vazio = QStringLiteral("--");
  EXPECT_EQ(erro([&] { FormataCNPJ(vazio); }), QStringLiteral("'' não é um valor inteiro válido"));
  EXPECT_EQ(vazio, QStringLiteral("--"));
  QString longo = QStringLiteral("123456789012345");
  EXPECT_EQ(erro([&] { FormataCNPJ(longo); }), QStringLiteral("'123456789012345' possui mais de 14 dígitos"));
}

TEST(GlobalLibTextos, SmallRoutines) {
  EXPECT_EQ(NomeArquivoValido(QStringLiteral("NF 12/2024: a*b?\"<c>|d\\e")), QStringLiteral("NF 12-2024- a-b---c--d-e"));
  EXPECT_EQ(RetiraSeparadores(QString::fromUtf8("Ação! a:b<c>d?Ç")), QStringLiteral("Aão abcd"));
  EXPECT_EQ(TextoEmLinha(QStringLiteral("  um \r\ndois\n\n tres \n")), QStringLiteral("um dois  tres"));
  EXPECT_EQ(SeparaTexto(QStringLiteral("a;b,\r\nc;;d"), QStringLiteral(";,")),
            (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QString(), QStringLiteral("d")}));
  EXPECT_EQ(SeparaTexto(QStringLiteral("ab\ncd"), QStringLiteral(";")), QStringList{QStringLiteral("abcd")});
  EXPECT_TRUE(SeparaTexto(QString(), QStringLiteral(";")).isEmpty());
  EXPECT_EQ(MesExtenso(3), QString::fromUtf8("Março"));
  EXPECT_EQ(MesExtenso(13), QString());
  EXPECT_EQ(IIf(true, 1, 2).toInt(), 1);
  EXPECT_EQ(IIf(false, 1, 2).toInt(), 2);
}

TEST(GlobalLibCriptografia, RoundTripAndRefusals) {
  definirChaveCriptografia(QStringLiteral("Chave-De-Teste-Com-47-Caracteres-0123456789!@#"));
  definirFonteAleatoriaCriptografia([] { return 0xA5; });

  const QString cifrado = CriptografaTexto(QStringLiteral("E"), QStringLiteral("senha"), QStringLiteral("K"));
  EXPECT_EQ(cifrado.size(), 2 + 2 * 5);
  EXPECT_TRUE(cifrado.startsWith(QStringLiteral("A5")));
  EXPECT_EQ(cifrado, cifrado.toUpper());
  // First step by hand: ((0xA5 + 's') mod 255) xor 'K' = (165 + 115) mod 255 = 25, 25 xor 75 = 82 = 0x52.
  EXPECT_EQ(cifrado.mid(2, 2), QStringLiteral("52"));
  EXPECT_EQ(CriptografaTexto(QStringLiteral("D"), cifrado, QStringLiteral("K")), QStringLiteral("senha"));
  EXPECT_NE(CriptografaTexto(QStringLiteral("D"), cifrado, QStringLiteral("L")), QStringLiteral("senha"));

  // Every carried code, with every start value, round-trips.
  QString todos;
  for (int c = 1; c <= 254; ++c)
    todos += QChar(c);
  for (int s : {0, 1, 127, 254, 255}) {
    definirFonteAleatoriaCriptografia([s] { return s; });
    const QString e = CriptografaTexto(QStringLiteral("E"), todos, QString::fromUtf8("chave ç"));
    EXPECT_EQ(CriptografaTexto(QStringLiteral("D"), e, QString::fromUtf8("chave ç")), todos) << s;
  }
  EXPECT_EQ(CriptografaTexto(QStringLiteral("e"), QStringLiteral("x"), QString()), QString());
  EXPECT_EQ(CriptografaTexto(QStringLiteral("E"), QString(), QString()).size(), 2);

  EXPECT_EQ(erro([] { CriptografaTexto(QStringLiteral("E"), QString::fromUtf8("€"), QString()); }),
            QString::fromUtf8("O texto contém o caractere '€', que não pode ser criptografado."));
  EXPECT_EQ(erro([] { CriptografaTexto(QStringLiteral("E"), QString(QChar(255)), QString()); }),
            QString::fromUtf8("O texto contém o caractere 'ÿ', que não pode ser criptografado."));
  EXPECT_EQ(erro([] { CriptografaTexto(QStringLiteral("E"), QStringLiteral("a"), QString::fromUtf8("€")); }),
            QStringLiteral("A chave de criptografia contém caracteres não suportados."));
  EXPECT_EQ(erro([] { CriptografaTexto(QStringLiteral("D"), QStringLiteral("A5Z1"), QString()); }),
            QStringLiteral("'Z1' não é um valor hexadecimal válido"));
  EXPECT_EQ(erro([] { CriptografaTexto(QStringLiteral("D"), QStringLiteral("A51"), QString()); }),
            QStringLiteral("Texto criptografado inválido."));

  definirChaveCriptografia(QString());
  EXPECT_EQ(erro([] { CriptografaTexto(QStringLiteral("E"), QStringLiteral("a"), QStringLiteral("k")); }),
            QStringLiteral("Chave de criptografia não configurada."));
  definirFonteAleatoriaCriptografia(nullptr);
}

TEST(GlobalLibSistema, FilesProgramsAndPdfCapability) {
  zorda::printing::RecordingLauncher gravador;
  QTemporaryDir dir;
  const QString arquivo = dir.filePath(QStringLiteral("a.txt"));
  EXPECT_FALSE(AbreArquivo(arquivo));
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_TRUE(AbreArquivo(arquivo));
  EXPECT_TRUE(ImprimeArquivo(arquivo));
  ASSERT_EQ(gravador.requests.size(), 2);
  EXPECT_EQ(gravador.requests[0].verb, QStringLiteral("open"));
  EXPECT_EQ(gravador.requests[1].verb, QStringLiteral("print"));
  EXPECT_EQ(gravador.requests[1].fileName, arquivo);

  const QString marca = dir.filePath(QStringLiteral("feito"));
  EXPECT_TRUE(ExecutaEAguarda(QStringLiteral("/bin/sh"), QStringLiteral("-c \"touch '") + marca + QStringLiteral("'\"")));
  EXPECT_TRUE(QFileInfo::exists(marca));  // waited for the end
  EXPECT_FALSE(ExecutaEAguarda(dir.filePath(QStringLiteral("nao-existe")), QString()));

  EXPECT_TRUE(DLLCarregavel(QStringLiteral("C:\\ProgramData\\Norvalis\\PDFSplitMerge.DLL")));
  EXPECT_TRUE(DLLCarregavel(QStringLiteral("pdfkit.DLL")));
  EXPECT_FALSE(DLLCarregavel(QStringLiteral("outra.dll")));
  EXPECT_NO_THROW(RegistraDLLsPDF(true));
  EXPECT_EQ(CaminhoRegsvr32(), QString());
  EXPECT_TRUE(DiretorioTemporario().endsWith(QLatin1Char('/')));
  EXPECT_EQ(PastaEspecial(0x7777), QString());
  EXPECT_EQ(PastaEspecial(0x0023), PastaDadosComuns());

  const QString privada = PastaTemporariaPrivada();
  EXPECT_EQ(QFileInfo(privada).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
  EXPECT_TRUE(TemPermissao(QStringLiteral("print"), QStringLiteral("F_Qualquer")));
}

TEST(GlobalLibSistema, JuntaPdfsWritesIntoThePrivateFolder) {
  // Two one-page PDFs written by Qt's PDF writer would need Gui; the merge itself is the printing
  // layer's and tested there. Here: the target's place and name, and a merge error reaching the caller.
  QTemporaryDir dir;
  EXPECT_ANY_THROW(JuntaPDFs({dir.filePath(QStringLiteral("falta.pdf"))}, QStringLiteral("../fora/NORVALISPlugBoleto.pdf")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("../fora/NORVALISPlugBoleto.pdf"))));
}
