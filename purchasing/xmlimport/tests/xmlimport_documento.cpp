// The reader of supplier documents over the hand-written fixtures: the valid NF-e 4.00 and CT-e 3.00 /
// 4.00 read with their kind, version and key; every hostile file refused with its message; the tax
// groups and XML decimals read as the layouts write them.
#include "purchasing/xmlimport/LeituraImpostos.h"
#include "purchasing/xmlimport/tests/xmlimporttest.h"

#include <QTemporaryDir>

namespace {

// One accepted document. The kind is both handed to the reader and implied by the result, because
// a file read as the wrong kind is refused rather than returned.
struct Valido {
  const char* arquivo;
  TipoDocumento tipo;
  const char* versao;
  // The bare 44 digits: the prefix that the Id attribute carries, such as NFe, is not part of the
  // key the reader returns.
  const char* chave;
};

TEST(DocumentoFornecedor, ReadsTheValidFixturesWithKindVersionAndKey) {
  const Valido casos[] = {
      {"nfe400_insumos.xml", TipoDocumento::NFe, "4.00", "52261258147036000182550010000123451482135774"},
      {"cte300_frete.xml", TipoDocumento::CTe, "3.00", "52261233669912000100570010000007711305712485"},
      {"cte400_frete.xml", TipoDocumento::CTe, "4.00", "52261233669912000100570010000007721305712490"},
      {"cte400_isento.xml", TipoDocumento::CTe, "4.00", "52261233669912000100570010000007731305712501"},
  };
  for (const Valido& c : casos) {
    // The assertions are shared by the cases, so the trace tells which file a failure belongs to.
    SCOPED_TRACE(c.arquivo);
    const DocumentoFornecedor doc = leFixture(QString::fromLatin1(c.arquivo), c.tipo);
    EXPECT_EQ(doc.versao, QLatin1String(c.versao));
    EXPECT_EQ(doc.chave, QLatin1String(c.chave));
    EXPECT_FALSE(doc.informacoes().isNull());
    // The text kept with the document still begins with the XML declaration; it is the document as
    // a whole, not just its information group.
    EXPECT_TRUE(doc.texto.startsWith(QLatin1String("<?xml")));
  }
}

struct Hostil {
  const char* arquivo;
  TipoDocumento tipo;
  // The full text the user gets, with file name, position and reason. It holds accents, hence
  // fromUtf8 at the comparison, while the file names are plain ASCII.
  const char* mensagem;
};

TEST(DocumentoFornecedor, RefusesEveryHostileFileWithItsMessage) {
  // Two rows are valid fixtures asked for as the other kind: cte300_frete.xml reads as a CT-e in
  // the test above and is refused here because its root is cteProc. Line, column and byte
  // positions in the messages depend on the fixtures' exact bytes, so editing a fixture moves
  // them.
  const Hostil casos[] = {
      {"hostil_entidade_externa.xml", TipoDocumento::NFe,
       "Arquivo XML hostil_entidade_externa.xml: declaração DOCTYPE (DTD) não é aceita em documentos de fornecedor."},
      {"hostil_entidades_aninhadas.xml", TipoDocumento::NFe,
       "Arquivo XML hostil_entidades_aninhadas.xml: declaração DOCTYPE (DTD) não é aceita em documentos de fornecedor."},
      {"hostil_truncado.xml", TipoDocumento::NFe,
       "Arquivo XML hostil_truncado.xml: XML inválido (linha 31, coluna 103): documento incompleto."},
      {"hostil_raiz_errada.xml", TipoDocumento::NFe,
       "Arquivo XML hostil_raiz_errada.xml: não é NF-e: elemento raiz retConsSitNFe, esperado nfeProc."},
      {"cte300_frete.xml", TipoDocumento::NFe, "Arquivo XML cte300_frete.xml: não é NF-e: elemento raiz cteProc, esperado nfeProc."},
      {"nfe400_insumos.xml", TipoDocumento::CTe,
       "Arquivo XML nfe400_insumos.xml: não é CT-e: elemento raiz nfeProc, esperado cteProc."},
      {"hostil_latin1_em_utf8.xml", TipoDocumento::NFe, "Arquivo XML hostil_latin1_em_utf8.xml: byte inválido em UTF-8 na posição 323."},
  };
  for (const Hostil& c : casos) {
    SCOPED_TRACE(c.arquivo);
    try {
      leFixture(QString::fromLatin1(c.arquivo), c.tipo);
      // Reached when the reader throws nothing; without it an accepted file would pass the test
      // unnoticed. An exception of another type is not caught below and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const ErroDocumentoFornecedor& e) {
      EXPECT_EQ(e.text(), QString::fromUtf8(c.mensagem));
    }
  }
}

// Documents built in the test for the checks no fixture file needs to show.
TEST(DocumentoFornecedor, RefusesNamespaceKeyEncodingAndDepthFaults) {
  // The first four variants are this valid invoice with one thing changed, so the message can come
  // from that change alone. QByteArray::replace does nothing when its text is not found: if the
  // fixture's spelling changes, a variant stays valid and the case ends as "accepted".
  const QByteArray nfe = fixture(QStringLiteral("nfe400_insumos.xml"));
  QByteArray semNamespace = nfe;
  semNamespace.replace(" xmlns=\"http://www.portalfiscal.inf.br/nfe\"", "");
  QByteArray semId = nfe;
  semId.replace("Id=\"NFe52261258147036000182550010000123451482135774\" ", "");
  QByteArray idCurto = nfe;
  // Drops one 7 near the end of the key. The search text stops before the last digit, so the final
  // 4 stays in place and the key becomes ...13574, 43 digits instead of 44.
  idCurto.replace("Id=\"NFe5226125814703600018255001000012345148213577", "Id=\"NFe522612581470360001825500100001234514821357");
  QByteArray utf16 = nfe;
  // Only the declaration changes, the bytes do not: the refusal rests on the encoding the document
  // declares.
  utf16.replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
  QByteArray profundo = "<?xml version=\"1.0\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\">";
  // With nfeProc this makes 71 open levels against the 64 allowed. None is closed, so the depth
  // has to be reported before the reader complains of an incomplete document. It is all one line,
  // hence "linha 1" in the message.
  for (int i = 0; i < 70; ++i) profundo += "<a>";
  const struct {
    QByteArray bytes;
    const char* mensagem;
  } casos[] = {
      {semNamespace, "Arquivo XML nota.xml: não é NF-e: namespace \"\" do elemento nfeProc, esperado \"http://www.portalfiscal.inf.br/nfe\"."},
      {semId, "Arquivo XML nota.xml: NF-e sem chave de acesso (atributo Id de infNFe)."},
      {idCurto,
       "Arquivo XML nota.xml: chave de acesso \"NFe5226125814703600018255001000012345148213574\" inválida em infNFe (esperado NFe "
       "seguido de 44 dígitos)."},
      {utf16, "Arquivo XML nota.xml: codificação \"UTF-16\" não suportada."},
      {profundo, "Arquivo XML nota.xml: elementos aninhados em mais de 64 níveis (linha 1)."},
      {"  \n", "Arquivo XML nota.xml: arquivo vazio."},
  };
  // These documents have no file of their own, so the expected message serves as the trace. The
  // last case shows that blanks and a line break alone count as an empty file.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.mensagem);
    try {
      // The name given here is used for the messages; no file called nota.xml is opened.
      lerDocumentoFornecedor(c.bytes, TipoDocumento::NFe, QStringLiteral("nota.xml"), LimitesDocumentoFornecedor{});
      ADD_FAILURE() << "accepted";
    } catch (const ErroDocumentoFornecedor& e) {
      EXPECT_EQ(e.text(), QString::fromUtf8(c.mensagem));
    }
  }
}

TEST(DocumentoFornecedor, RefusesAFileOverTheLimitBeforeReadingIt) {
  QTemporaryDir dir;
  const QString caminho = dir.filePath(QStringLiteral("grande.xml"));
  QFile f(caminho);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  QByteArray nfe = fixture(QStringLiteral("nfe400_insumos.xml"));
  // With n the fixture's size, the limit is n + 10 and the 20 characters inserted next bring the
  // file to n + 20, ten bytes too many. They go inside a text element so that the document stays
  // well formed.
  const qsizetype limite = nfe.size() + 10;
  nfe.replace("<infAdic><infCpl>", "<infAdic><infCpl>" + QByteArray(20, 'x'));
  f.write(nfe);
  // Closing flushes the buffered bytes. The reader opens the file by its path, and before this it
  // could find a shorter file than nfe.size().
  f.close();
  LimitesDocumentoFornecedor limites;
  limites.tamanhoMaximo = limite;
  try {
    lerArquivoDocumentoFornecedor(caminho, TipoDocumento::NFe, limites);
    ADD_FAILURE() << "accepted";
  } catch (const ErroDocumentoFornecedor& e) {
    // The message names the file without its directory, which changes from run to run.
    EXPECT_EQ(e.text(), QStringLiteral("Arquivo XML grande.xml: tamanho de %1 bytes acima do limite de %2 bytes.")
                            .arg(nfe.size())
                            .arg(limite));
  }
  // The limit is inclusive: a file of exactly that size is read. This also shows that the padded
  // document is valid, so its size was the sole reason for the refusal above.
  limites.tamanhoMaximo = nfe.size();
  EXPECT_EQ(lerArquivoDocumentoFornecedor(caminho, TipoDocumento::NFe, limites).versao, QStringLiteral("4.00"));
}

TEST(DocumentoFornecedor, TakesTheSizeLimitFromTheSettings) {
  // Limits built directly carry the default of 20 MiB; the environment is consulted through
  // configurados().
  EXPECT_EQ(LimitesDocumentoFornecedor{}.tamanhoMaximo, 20LL * 1024 * 1024);
  // The setting counts in units of 1024 x 1024 bytes, so 3 becomes 3145728.
  qputenv("ZORDA_XML_TAMANHO_MAXIMO_MB", "3");
  EXPECT_EQ(LimitesDocumentoFornecedor::configurados().tamanhoMaximo, 3LL * 1024 * 1024);
  // The environment belongs to the process, so a value left here would reach tests that run later.
  // The check above is an EXPECT, which lets this line run even when it fails.
  qunsetenv("ZORDA_XML_TAMANHO_MAXIMO_MB");
}

TEST(DocumentoFornecedor, ReadsLatin1WhenTheDocumentDeclaresIt) {
  QByteArray bytes = fixture(QStringLiteral("hostil_latin1_em_utf8.xml"));
  // The same bytes are refused as UTF-8 in the hostile cases, at position 323. Declared as
  // ISO-8859-1, where one byte is one character, they give the accented name.
  bytes.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
  const DocumentoFornecedor doc = lerDocumentoFornecedor(bytes, TipoDocumento::NFe, QStringLiteral("nota.xml"), {});
  EXPECT_EQ(doc.informacoes().text(QStringLiteral("emit/xNome")), QStringLiteral("Distribuidora São João Ltda"));
}

// The NF-e fixture's six items through the tax readers: situation key, ICMS values, IPI, PIS, COFINS.
TEST(LeituraImpostos, ReadsTheTaxGroupsOfEachNFeItem) {
  const DocumentoFornecedor doc = leFixture(QStringLiteral("nfe400_insumos.xml"), TipoDocumento::NFe);
  const QList<zorda::net::XmlNode> itens = doc.informacoes().children(QStringLiteral("det"));
  // Fatal on purpose: the loop indexes the table of six rows by item, and a seventh item would
  // read past its end.
  ASSERT_EQ(itens.size(), 6);
  // One row per item, in document order. Values are compared as the text the XML writes, so
  // "17.00" is not "17", and an empty string stands for a value the readers found none for.
  const struct {
    // The origin digit followed by the two-digit CST, so three digits, against the two of the CT-e
    // rows further down.
    const char* situacao;
    const char* aliquota;
    const char* base;
    const char* valor;
    // The percentage taken off the base. Third item: 200.00 less 41.18% is 117.64, and 17% of that
    // gives the 20.00 of ICMS.
    const char* reducao;
    const char* baseST;
    // Second item: 17% of the substitution base 560.00 is 95.20, less the 68.00 of the item's own
    // ICMS leaves 27.20.
    const char* valorST;
    // Joined with slashes, so missing parts keep their place: "53///" is a situation without
    // amounts, "///" an item with no IPI data read.
    const char* ipi;  // CST/pIPI/vBC/vIPI
    const char* pis;  // CST/pPIS/vBC/vPIS
    const char* cofins;
  } esperado[] = {
      {"000", "17.00", "500.00", "85.00", "", "", "", "50/5.00/500.00/25.00", "01/1.65/500.00/8.25", "01/7.60/500.00/38.00"},
      {"010", "17.00", "400.00", "68.00", "", "560.00", "27.20", "53///", "06///", "06///"},
      {"020", "17.00", "117.64", "20.00", "41.18", "", "", "51///", "01/1.65/200.00/3.30", "01/7.60/200.00/15.20"},
      {"060", "", "", "", "", "", "", "///", "04///", "04///"},
      {"000", "17.00", "100.00", "17.00", "", "", "", "///", "07///", "07///"},
      {"060", "", "", "", "", "", "", "///", "04///", "04///"},
  };
  for (int i = 0; i < itens.size(); ++i) {
    // Counted from 1, as the items are in the invoice.
    SCOPED_TRACE(i + 1);
    const ImpostoIcms icms = LeIcmsItemNFe(itens[i]);
    const auto& e = esperado[i];
    EXPECT_EQ(icms.Situacao, QLatin1String(e.situacao));
    EXPECT_EQ(icms.AliquotaICMS, QLatin1String(e.aliquota));
    EXPECT_EQ(icms.BaseICMS, QLatin1String(e.base));
    EXPECT_EQ(icms.ValorICMS, QLatin1String(e.valor));
    EXPECT_EQ(icms.AliquotaICMSReducao, QLatin1String(e.reducao));
    EXPECT_EQ(icms.BaseICMSST, QLatin1String(e.baseST));
    EXPECT_EQ(icms.ValorICMSST, QLatin1String(e.valorST));
    const ImpostoIpi ipi = LeIpiItemNFe(itens[i]);
    EXPECT_EQ(QStringList({ipi.Cst, ipi.AliquotaIPI, ipi.BaseIPI, ipi.ValorIPI}).join(QLatin1Char('/')), QLatin1String(e.ipi));
    const ImpostoPisCofins pis = LePisItemNFe(itens[i]);
    EXPECT_EQ(QStringList({pis.Cst, pis.Aliquota, pis.Base, pis.Valor}).join(QLatin1Char('/')), QLatin1String(e.pis));
    const ImpostoPisCofins cofins = LeCofinsItemNFe(itens[i]);
    EXPECT_EQ(QStringList({cofins.Cst, cofins.Aliquota, cofins.Base, cofins.Valor}).join(QLatin1Char('/')), QLatin1String(e.cofins));
  }
}

// A supplier of the Simples Nacional (CRT 1) keys its items' ICMS by the CSOSN alone; the withheld
// substitution of a CSOSN 500 reads as its base and value.
TEST(LeituraImpostos, ReadsTheCsosnOfASimplesNacionalSupplier) {
  const DocumentoFornecedor doc = leFixture(QStringLiteral("nfe400_simples.xml"), TipoDocumento::NFe);
  EXPECT_EQ(doc.informacoes().text(QStringLiteral("emit/CRT")), QStringLiteral("1"));
  const QList<zorda::net::XmlNode> itens = doc.informacoes().children(QStringLiteral("det"));
  ASSERT_EQ(itens.size(), 2);
  QStringList lidos;
  for (const zorda::net::XmlNode& item : itens) {
    const ImpostoIcms icms = LeIcmsItemNFe(item);
    // Seven values in a fixed order. An empty one still leaves its slash, so "102//////" is a code
    // followed by six empty values.
    lidos << QStringList({icms.Situacao, icms.AliquotaICMS, icms.BaseICMS, icms.ValorICMS, icms.AliquotaICMSReducao,
                          icms.BaseICMSST, icms.ValorICMSST})
                 .join(QLatin1Char('/'));
  }
  EXPECT_EQ(lidos, QStringList({QStringLiteral("102//////"), QStringLiteral("500//200.00///34.00/")}));
}

TEST(LeituraImpostos, ReadsTheIcmsOfEachCTe) {
  const struct {
    const char* arquivo;
    // The whole joined result, not just the situation. The exempt CT-e gives "0" for rate, base
    // and value, where the NF-e items under 060 give empty strings.
    const char* situacao;  // CST/pICMS/vBC/vICMS/pRedBC/vBC/vCred
  } casos[] = {
      {"cte300_frete.xml", "00/12.00/350.00/42.00///"},
      {"cte400_frete.xml", "90/12.00/200.00/24.00/20.00/200.00/0.00"},
      {"cte400_isento.xml", "40/0/0/0///"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    const ImpostoIcms icms = LeIcmsCTe(leFixture(QString::fromLatin1(c.arquivo), TipoDocumento::CTe).informacoes());
    // The fifth place is AliquotaICMSST: the 20.00 of cte400_frete.xml is expected there, not in
    // AliquotaICMSReducao, which the NF-e rows use.
    EXPECT_EQ(QStringList({icms.Situacao, icms.AliquotaICMS, icms.BaseICMS, icms.ValorICMS, icms.AliquotaICMSST, icms.BaseICMSST,
                           icms.ValorICMSST})
                  .join(QLatin1Char('/')),
              QLatin1String(c.situacao));
  }
}

TEST(LeituraImpostos, ReadsXmlDecimalsWhateverTheWorkstationSeparator) {
  const struct {
    const char* texto;
    // No value means the text is no XML decimal, which keeps it apart from a true zero. Comma
    // forms such as "1,5" and "1.234,56" are rejected instead of being guessed at.
    std::optional<double> valor;
  } casos[] = {
      {"1234", 1234.0}, {"1234.5", 1234.5}, {"1752.20", 1752.2}, {"0.0001", 0.0001}, {"-3.25", -3.25},
      {"", std::nullopt}, {"1,5", std::nullopt}, {"1.234,56", std::nullopt}, {"abc", std::nullopt},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValorXml(QString::fromLatin1(c.texto)), c.valor);
  }
  const DocumentoFornecedor doc = leFixture(QStringLiteral("nfe400_insumos.xml"), TipoDocumento::NFe);
  // The form with a second argument returns a plain number, falling back to that argument. With 0
  // as the fallback, a wrong path or an unreadable total cannot pass for 1752.2.
  EXPECT_EQ(ValorXml(doc.informacoes().text(QStringLiteral("total/ICMSTot/vNF")), 0), 1752.2);
}

// An amount of the XML as a screen shows money; what is no decimal stays as it came.
TEST(LeituraImpostos, XmlAmountsShowAsMoney) {
  // Shown with two decimals, a dot between thousands and a comma before the cents: 1234567.891
  // loses its third decimal and 0.005 rounds up to 0,01. An empty text stays empty and does not
  // become 0,00.
  const struct {
    const char* texto;
    const char* mostrado;
  } casos[] = {
      {"1752.2", "1.752,20"}, {"1234567.891", "1.234.567,89"}, {"0.005", "0,01"}, {"-3.5", "-3,50"}, {"219.50", "219,50"},
      {"", ""}, {"1,5", "1,5"}, {"abc", "abc"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(ValorXmlMoeda(QString::fromLatin1(c.texto)), QString::fromUtf8(c.mostrado));
  }
}

}  // namespace
