// The stub middleware's authority refuses an access key as the tax authority does: a key that is not
// 44 digits, one that fails its check digit, and one that is not made of the document's own fields
// (each field in turn), for NF-e, CT-e and MDF-e.
#include "edoc/testing/ValidacaoChaveAcesso.h"
#include "framework/rotinas/ChaveAcesso.h"

#include <gtest/gtest.h>

using zorda::edoc::testing::DocumentoFiscal;
using zorda::edoc::testing::validarChaveAcesso;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// One document of each kind, its TX2 fields as the manager writes them, with the key they make.
struct Documento {
  DocumentoFiscal tipo;
  const char* nome;
  QHash<QString, QString> campos;
  QString chave;
  QString codigoComposicao, motivoComposicao;
};

QString chaveDe(const char* cUF, const QDate& d, const char* cnpj, int mod, int serie, int numero, int tpEmis, const char* codigo) {
  return zorda::rotinas::MontaChaveAcesso({QString::fromLatin1(cUF), d, QString::fromLatin1(cnpj), mod, serie, numero, tpEmis,
                                           QString::fromLatin1(codigo)});
}

QList<Documento> documentos() {
  const QDate dia(2026, 12, 18);
  const QString nfe = chaveDe("35", dia, "11222333000181", 55, 1, 20, 1, "12345678");
  const QString cte = chaveDe("51", dia, "48291357000100", 57, 1, 501, 1, "95011");
  const QString mdfe = chaveDe("51", dia, "11222333000181", 58, 1, 3501, 1, "3501");
  const QString rejNFe = QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos correspondentes");
  const QString rejOutros = QStringLiteral("Rejeição: Erro na composição do Campo ID");
  return {
      {DocumentoFiscal::NFe, "NF-e",
       {{"cUF_B02", "35"}, {"cNF_B03", "12345678"}, {"mod_B06", "55"}, {"serie_B07", "1"}, {"nNF_B08", "20"},
        {"dhEmi_B09", "2026-12-18T10:00:00-03:00"}, {"tpEmis_B22", "1"}, {"cDV_B23", nfe.right(1)}, {"CNPJ_C02", "11222333000181"}},
       nfe, "502", rejNFe},
      // The coupon writes its names in capitals; a CPF issuer is padded to 14.
      {DocumentoFiscal::NFe, "NFC-e",
       {{"CUF_B02", "35"}, {"CNF_B03", "7"}, {"MOD_B06", "65"}, {"SERIE_B07", "1"}, {"NNF_B08", "2"},
        {"DHEMI_B09", "2026-12-18T10:00:00-03:00"}, {"TPEMIS_B22", "1"},
        {"CDV_B23", chaveDe("35", dia, "11222333000181", 65, 1, 2, 1, "7").right(1)}, {"CNPJ_C02", "11222333000181"}},
       chaveDe("35", dia, "11222333000181", 65, 1, 2, 1, "7"), "502", rejNFe},
      {DocumentoFiscal::CTe, "CT-e",
       {{"cUF_5", "51"}, {"cCT_6", "00095011"}, {"mod_10", "57"}, {"serie_11", "1"}, {"nCT_12", "501"},
        {"dhEmi_13", "2026-12-18T08:00:00-04:00"}, {"tpEmis_15", "1"}, {"cDV_16", cte.right(1)}, {"cnpj_95", "48291357000100"}},
       cte, "227", rejOutros},
      {DocumentoFiscal::MDFe, "MDF-e",
       {{"cUF_5", "51"}, {"mod_8", "58"}, {"serie_9", "1"}, {"nMDF_10", "3501"}, {"cMDF_11", "00003501"}, {"cDV_12", mdfe.right(1)},
        {"dhEmi_14", "2026-12-18T08:00:00-04:00"}, {"tpEmis_15", "1"}, {"CNPJ_26", "11222333000181"}},
       mdfe, "227", rejOutros},
  };
}

TEST(EdocStubChave, AKeyMadeOfTheDocumentsFieldsIsTaken) {
  for (const Documento& d : documentos()) {
    SCOPED_TRACE(d.nome);
    ASSERT_EQ(d.chave.size(), 44);
    EXPECT_FALSE(validarChaveAcesso(d.tipo, d.chave, d.campos).has_value());
  }
}

TEST(EdocStubChave, AKeyThatIsNot44DigitsFailsTheSchema) {
  for (const Documento& d : documentos())
    for (const QString& chave : {d.chave.left(43), d.chave + u'0', d.chave.left(43) + u'X', QString()}) {
      SCOPED_TRACE(std::string(d.nome) + ' ' + chave.toStdString());
      const auto r = validarChaveAcesso(d.tipo, chave, d.campos);
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->codigo, QStringLiteral("215"));
      EXPECT_EQ(r->motivo, QStringLiteral("Rejeição: Falha no schema XML"));
    }
}

TEST(EdocStubChave, AKeyThatFailsItsCheckDigitIsRefused) {
  for (Documento d : documentos()) {
    SCOPED_TRACE(d.nome);
    // Every other last digit, and the text's cDV with it, so only the digit rule can refuse.
    const QChar certo = d.chave.at(43);
    for (char c = '0'; c <= '9'; ++c) {
      if (QChar::fromLatin1(c) == certo)
        continue;
      QString chave = d.chave;
      chave[43] = QChar::fromLatin1(c);
      for (auto it = d.campos.begin(); it != d.campos.end(); ++it)
        if (it.key().startsWith(QLatin1String("cDV"), Qt::CaseInsensitive))
          it.value() = QString(QChar::fromLatin1(c));
      const auto r = validarChaveAcesso(d.tipo, chave, d.campos);
      ASSERT_TRUE(r.has_value()) << c;
      EXPECT_EQ(r->codigo, QStringLiteral("253"));
      EXPECT_EQ(r->motivo, QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida"));
    }
  }
}

// Each field of the key changed in the text alone: the key no longer is their concatenation.
TEST(EdocStubChave, AKeyThatDisagreesWithAFieldOfTheTextIsRefused) {
  struct Mudanca {
    const char* campo;  // the field's name as the NF-e, CT-e and MDF-e write it
    const char* nfe;
    const char* cte;
    const char* mdfe;
    const char* valor;
  } mudancas[] = {
      {"cUF", "cUF_B02", "cUF_5", "cUF_5", "52"},
      {"AAMM", "dhEmi_B09", "dhEmi_13", "dhEmi_14", "2027-01-02T10:00:00-03:00"},
      {"CNPJ", "CNPJ_C02", "cnpj_95", "CNPJ_26", "12345678000195"},
      {"mod", "mod_B06", "mod_10", "mod_8", "56"},
      {"serie", "serie_B07", "serie_11", "serie_9", "2"},
      {"number", "nNF_B08", "nCT_12", "nMDF_10", "21"},
      {"tpEmis", "tpEmis_B22", "tpEmis_15", "tpEmis_15", "2"},
      {"code", "cNF_B03", "cCT_6", "cMDF_11", "87654321"},
      {"cDV", "cDV_B23", "cDV_16", "cDV_12", "x"},
      {"issue date not a date", "dhEmi_B09", "dhEmi_13", "dhEmi_14", "18/12/2026"},
  };
  for (const Documento& d : documentos()) {
    for (const Mudanca& m : mudancas) {
      SCOPED_TRACE(std::string(d.nome) + ": " + m.campo);
      QHash<QString, QString> campos = d.campos;
      QString nome = QString::fromLatin1(d.tipo == DocumentoFiscal::NFe ? m.nfe : d.tipo == DocumentoFiscal::CTe ? m.cte : m.mdfe);
      for (auto it = campos.begin(); it != campos.end(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
          nome = it.key();
      ASSERT_TRUE(campos.contains(nome));
      QString valor = QString::fromLatin1(m.valor);
      if (valor == QLatin1String("x"))
        valor = QString::number((d.chave.right(1).toInt() + 1) % 10);
      campos[nome] = valor;
      const auto r = validarChaveAcesso(d.tipo, d.chave, campos);
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->codigo, d.codigoComposicao);
      EXPECT_EQ(r->motivo, d.motivoComposicao);
    }
  }
}

}  // namespace

namespace {

// A text without one of the fields its key is made of is not a document of the layout.
TEST(EdocStubChave, ATextWithoutAFieldOfItsKeyFailsTheSchema) {
  for (const Documento& d : documentos()) {
    const QStringList nomes = d.campos.keys();
    for (const QString& nome : nomes) {
      SCOPED_TRACE(std::string(d.nome) + ": " + nome.toStdString());
      QHash<QString, QString> campos = d.campos;
      campos.remove(nome);
      const auto r = validarChaveAcesso(d.tipo, d.chave, campos);
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->codigo, QStringLiteral("215"));
      EXPECT_EQ(r->motivo, QStringLiteral("Rejeição: Falha no schema XML"));
    }
  }
}

}  // namespace
