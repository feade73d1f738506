// The trade-duplicate family: selection forms, the text file and its port, the printer path, the
// amount in words, marking, special conditions and the CNPJ/CPF masks, on members declared as data.

#include "duplicatastest.h"

#include "framework/globallib/Sistema.h"
#include "framework/rotinas/ErroRotina.h"
#include "platform/printing/printerror.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>
#include <QFileInfo>
#include <optional>

using namespace zorda::billing;

namespace {

const QByteArray kEscSi("\x1b\x0f");
const QByteArray kEscDc2("\x1b\x12");

QByteArray brancos(int n) { return QByteArray(n, ' '); }

// One form of the text-file member as its lines say, in Windows-1252.
QByteArray formulario(const QByteArray& emissao, const QByteArray& nota, const QByteArray& valor, const QByteArray& titulo,
                      const QByteArray& vencimento, const QByteArray& fatia1, const QByteArray& fatia2 = {}) {
  QList<QByteArray> l(36);
  l[0] = kEscSi;
  l[2] = brancos(90) + emissao;
  l[4] = brancos(38) + nota + brancos(17) + valor + brancos(17) + titulo + brancos(9) + vencimento;
  l[7] = brancos(47) + "Cliente Um Ltda";
  l[8] = brancos(47) + "RUA DAS FLORES 100  " + brancos(2) + "01000-000";
  l[9] = brancos(47) + "S\xc3O PAULO" + brancos(11) + "SP";
  l[10] = brancos(47) + "S\xc3O PAULO   - SP";
  l[11] = brancos(47) + "12.345.678/0001-95" + brancos(43) + "110042490114";
  l[13] = brancos(47) + fatia1;
  l[14] = brancos(47) + fatia2;
  l[15] = brancos(47);
  QByteArray out;
  for (const QByteArray& linha : l)
    out += linha + "\r\n";
  return out;
}

QStringList textosDaPagina(const zorda::printing::CapturedDocument& d) { return d.document.pages.at(0).placedTexts(); }

}  // namespace

// Form 1 over key 0 by invoice number; form 1 empty on a load with commission-type-3 agents falls
// back to the invoices without titles (and keeps that statement); form 3; form 4 over key 1.
TEST_F(DuplicataTest, FormasDeSelecao) {
  notaSaida(12, 20, 750);
  notaSaida(11, 10, 1234.56);
  titulo(121, 12, QStringLiteral("20-1"), QStringLiteral("04/03/2024"), 750);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  // Order 2 carries no title; its payment condition has two instalments; its agent has commission type 3.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS)"
                      " VALUES (7, 1, 30)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS)"
                      " VALUES (7, 2, 60)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_TIPO_COMISSAO) VALUES (9, 'A', 3)"));
  pedido(2, 100, QStringLiteral("F"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 7, CODIGO_REPRESENTANTE = 9 WHERE SEQUENCIAL_PEDIDO = 2"));
  notaSaida(13, 30, 900, 1, 2);

  TF_Nota_Faturada* l = lista();
  const QString semTitulo = l->Q_DuplicataSemTitulo.sql().text();

  // The titles and due dates of the forms that reached the port.
  auto formas = [&]() {
    QStringList out;
    const QList<QByteArray> linhas = bytesDaPorta().split('\n');
    for (int i = 4; i < linhas.size(); i += 36) {
      const QStringList campos = QString::fromLatin1(linhas.at(i)).simplified().split(u' ');
      out << campos.mid(campos.size() - 2).join(u' ');
    }
    return out;
  };
  struct Caso {
    const char* nome;
    dpl::Selecao selecao;
    QString sql;  // form 3: the member's statement; form 4: the designed statement of the query
    QList<int> chave0, chave1;
    QStringList esperado;
  };
  const QString proprio = QStringLiteral(
      "SELECT tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo, tr.data_vencimento, tr.valor, nf.nota_saida"
      "  FROM zorda_mat.nota_saida nf, zorda_fin.relacionamento_titulo_receber rt, zorda_fin.titulo_receber tr"
      " WHERE rt.sequencial_nota_saida = nf.sequencial_nota_saida AND tr.sequencial_titulo_receber = rt.sequencial_titulo_receber"
      "   AND nf.sequencial_nota_saida IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = %1)"
      " ORDER BY tr.numero_titulo DESC");
  const Caso casos[] = {
      {"forma 1", dpl::Selecao::Base, {}, {12, 11}, {}, {QStringLiteral("10-1 03/04/2024"), QStringLiteral("20-1 04/03/2024")}},
      {"forma 1 vazia: recurso", dpl::Selecao::Base, {}, {13}, {},
       {QStringLiteral("30 03/04/2024"), QStringLiteral("30 03/05/2024")}},
      {"forma 3", dpl::Selecao::Propria, proprio.arg(0), {11, 12}, {}, {QStringLiteral("20-1 04/03/2024"), QStringLiteral("10-1 03/04/2024")}},
      {"forma 4", dpl::Selecao::Desenho, proprio.arg(1), {}, {11}, {QStringLiteral("10-1 03/04/2024")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    l->sql_impressao_duplicata = l->Q_Impressao_Duplicata_MetodoC.sql().text();
    dpl::Membro m = membroArquivo();
    m.selecao = c.selecao;
    m.marca = false;
    m.linhas = {membroArquivo().linhas.at(1)};  // the line of the title and its due date
    if (c.selecao == dpl::Selecao::Propria)
      m.sqlProprio = c.sql;
    if (c.selecao == dpl::Selecao::Desenho) {
      m.consulta = &TF_Nota_Faturada::Q_Titulo_Observacao;
      l->Q_Titulo_Observacao.close();
      l->Q_Titulo_Observacao.sql().setText(c.sql);
    }
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 1"));
    for (int n : c.chave1)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :n)"), {{QStringLiteral("n"), n}});
    imprime(m, c.chave0);
    EXPECT_EQ(formas(), c.esperado);
  }
  // The fallback's statement stays in the list's field until the list sets it again.
  l->sql_impressao_duplicata = l->Q_Impressao_Duplicata_MetodoC.sql().text();
  imprime(membroArquivo(), {13});
  EXPECT_EQ(l->sql_impressao_duplicata, semTitulo);
  EXPECT_EQ(formas().size(), 2);
  // Its rows stand for no title: they printed without a title key and nothing was marked.
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:G,121:G"));
}

// Each base statement the list may choose, over the same invoice: the titles with the invoice's or
// the title's customer, one duplicate per invoice numbered "-1" due on the issue date without
// instalments, and no invoice without titles.
TEST_F(DuplicataTest, EstatutosBaseDaLista) {
  notaSaida(11, 10, 1234.56);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  TF_Nota_Faturada* l = lista();
  const struct {
    const char* nome;
    zorda::data::Query TF_Nota_Faturada::*consulta;
    QByteArray linha;
  } casos[] = {
      {"Q_Impressao_Duplicata", &TF_Nota_Faturada::Q_Impressao_Duplicata, "000010 1.234,56 10-1 03/04/2024"},
      {"Q_Impressao_Duplicata_MetodoC", &TF_Nota_Faturada::Q_Impressao_Duplicata_MetodoC, "000010 1.234,56 10-1 03/04/2024"},
      {"Q_Duplicata_Zudozira", &TF_Nota_Faturada::Q_Duplicata_Zudozira, "000010 1.234,56 10-1 04/03/2024"},
      {"Q_DuplicataSemTitulo", &TF_Nota_Faturada::Q_DuplicataSemTitulo, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    l->sql_impressao_duplicata = (l->*c.consulta).sql().text();
    dpl::Membro m = membroArquivo();
    m.recurso = false;
    m.marca = false;
    imprime(m, {11});
    const QList<QByteArray> linhas = bytesDaPorta().split('\n');
    EXPECT_EQ(linhas.size() > 4 ? linhas.at(4).simplified() : QByteArray(), c.linha);
  }
}

// Two titles in one request: the exact bytes in the private file and at the port; the title in 'G'
// is marked, the one in 'I' prints again and stays; the boleto title is not a duplicate.
TEST_F(DuplicataTest, ArquivoTextoDeDoisTitulos) {
  notaSaida(12, 20, 750);
  notaSaida(11, 10, 1234.56);
  titulo(121, 12, QStringLiteral("20-1"), QStringLiteral("04/03/2024"), 750, QStringLiteral("I"));
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  titulo(112, 11, QStringLiteral("10-2"), QStringLiteral("03/05/2024"), 10, QStringLiteral("G"), 2);
  TF_Nota_Faturada* l = lista();
  l->sql_impressao_duplicata = l->Q_Impressao_Duplicata_MetodoC.sql().text();
  imprime(membroArquivo(), {11, 12});

  const QByteArray esperado =
      formulario("04/03/2024", "000010", "1.234,56", "10-1", "03/04/2024", "MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS") +
      formulario("04/03/2024", "000020", "750,00", "20-1", "04/03/2024", "SETECENTOS E CINQUENTA REAIS") + kEscDc2 + "\r\n";
  QFile arquivo(l->F.fileName());
  ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
  EXPECT_EQ(arquivo.readAll(), esperado);
  EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("Dup.txt"));
  EXPECT_EQ(QFileInfo(arquivo).absolutePath() + u'/', zorda::framework::PastaTemporariaPrivada());
  EXPECT_EQ(bytesDaPorta(), esperado);
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,112:G,121:I"));
  EXPECT_EQ(l->texto1, QStringLiteral("setecentos e cinquenta reais"));
}

// An empty request still writes the file with its ESC DC2 line and sends it; an unconfigured port
// or a device that refuses the bytes is an error naming the port, and no title is marked.
TEST_F(DuplicataTest, ArquivoVazioEPortaSemConfiguracao) {
  notaSaida(11, 10, 1234.56);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  TF_Nota_Faturada* l = lista();
  l->sql_impressao_duplicata = l->Q_Impressao_Duplicata_MetodoC.sql().text();
  imprime(membroArquivo(), {});
  EXPECT_EQ(bytesDaPorta(), kEscDc2 + "\r\n");

  qputenv("ZORDA_PORTA_PRN", "");
  const struct {
    const char* destino;
    const char* erro;
  } casos[] = {
      {"", "Porta de impressão não configurada nesta estação: PRN"},
      {"/dev/full", "Não foi possível imprimir na porta PRN (/dev/full)."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.destino);
    zorda::printing::PrinterPorts::setTarget(QStringLiteral("PRN"), QString::fromLatin1(c.destino));
    try {
      imprime(membroArquivo(), {11});
      ADD_FAILURE() << "the request ended without the port";
    } catch (const zorda::printing::PrintError& e) {
      EXPECT_EQ(e.message(), QString::fromUtf8(c.erro));
    }
    EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:G"));
  }
}

// The amount in words as the two paths slice and print it.
TEST_F(DuplicataTest, ValorPorExtenso) {
  TF_Nota_Faturada* l = lista();
  // Text file: 90/90/90, a to z upper-cased, accents kept; words past the 270th character dropped.
  EXPECT_EQ(dpl::ExtensoArquivo(*l, 3), (QStringList{QStringLiteral("TRêS REAIS"), QString(), QString()}));
  l->Extenso1.MoedaPlural = QStringLiteral("reais") + QString(300, u'x');
  const QStringList longo = dpl::ExtensoArquivo(*l, 2);
  EXPECT_GT(l->extenso.size(), 270);
  EXPECT_EQ(longo.join(QString()), l->extenso.left(270).toUpper());
  EXPECT_EQ(longo.at(0).size(), 90);
  EXPECT_EQ(longo.at(2).size(), 90);
  l->Extenso1.MoedaPlural = QStringLiteral("reais");

  // Printer: the words, one blank and asterisks up to the 129th character, 43/43/43, accents removed.
  const QStringList curto = dpl::ExtensoImpressora(*l, 1);
  EXPECT_EQ(curto, (QStringList{QStringLiteral("UM REAL ") + QString(35, u'*'), QString(43, u'*'), QString(43, u'*')}));
  EXPECT_EQ(dpl::ExtensoImpressora(*l, 3).at(0), QStringLiteral("TRES REAIS ") + QString(32, u'*'));
  EXPECT_EQ(l->texto1, QStringLiteral("três reais ") + QString(32, u'*'));
}

// One job per title on RDPrintDup with the member's positions; the set-up cancelled drops the job
// and leaves the title 'G'; the special-conditions question is asked once.
TEST_F(DuplicataTest, CaminhoDaImpressora) {
  notaSaida(11, 10, 1234.56);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  titulo(112, 11, QStringLiteral("10-2"), QStringLiteral("04/03/2024"), 3);
  lista();
  zorda::ui::ScriptedMessages script;
  script.expectInput(QString(), QStringLiteral("5,00%"));
  zorda::billing::F_Nota_Faturada->VerificouCondEspeciais = false;
  dialogos.setupAnswers = {true, false};
  imprime(membroImpressora(), {11});
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  const QString palavras = QStringLiteral("MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS ") + QString(135, u'*');
  // The month is upper-cased a to z only ("MARçO"); the matrix printer prints accented letters plain.
  EXPECT_EQ(textosDaPagina(captura.documents().at(0)),
            (QStringList{QStringLiteral("7,56 [normal] 04 DE MARcO DE 2024"), QStringLiteral("11,29 [comp17] 10-1"),
                         QStringLiteral("11,41 [normal]   1.234,56"), QStringLiteral("11,62 [comp12] 03/04/2024"),
                         QStringLiteral("14,38 [comp17] APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"),
                         QStringLiteral("15,39 [normal] Cliente Um Ltda"), QStringLiteral("20,39 [comp17] 12.345.678/0001-95"),
                         QStringLiteral("22,38 [normal] ") + palavras.mid(0, 43), QStringLiteral("23,38 [normal] ") + palavras.mid(43, 43),
                         QStringLiteral("24,38 [normal] ") + palavras.mid(86, 43)}));
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,112:G"));

  // Again before the flag is reset: no question, the same line; the second title prints "C/Apresen.".
  captura.clear();
  dialogos.setupAnswers = {true, true};
  imprime(membroImpressora(), {11});
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 2);
  EXPECT_TRUE(textosDaPagina(captura.documents().at(1)).contains(QStringLiteral("11,62 [comp12] C/Apresen.")));
  EXPECT_TRUE(textosDaPagina(captura.documents().at(1))
                  .contains(QStringLiteral("14,38 [comp17] APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES")));
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,112:I"));
}

// A customer whose CGC has no digit stops the run at its form with the conversion error; the forms
// before it are printed and marked, its own job is dropped.
TEST_F(DuplicataTest, CgcSemDigitosParaNoFormulario) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, TIPO_PESSOA) VALUES (2, 'Isento', 'ISENTO', 'F')"));
  notaSaida(11, 10, 1234.56);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  titulo(112, 11, QStringLiteral("10-2"), QStringLiteral("03/05/2024"), 100);
  titulo(113, 11, QStringLiteral("10-3"), QStringLiteral("03/06/2024"), 100);
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_CLIENTE = 2 WHERE SEQUENCIAL_TITULO_RECEBER = 112"));
  lista()->VerificouCondEspeciais = true;
  try {
    imprime(membroImpressora(), {11});
    ADD_FAILURE() << "the run went past the form without a CPF";
  } catch (const zorda::rotinas::ErroRotina& e) {
    EXPECT_EQ(e.text(), QStringLiteral("'' não é um valor inteiro válido"));
  }
  zorda::printing::TRDprint::abandonOpenJobs();  // as the dispatch does when a layout fails
  ASSERT_EQ(captura.documents().size(), 1);
  EXPECT_TRUE(textosDaPagina(captura.documents().at(0)).contains(QStringLiteral("11,29 [comp17] 10-1")));
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,112:G,113:G"));
}

// The question's answers: as typed into the line, empty, cancelled (the pre-filled text).
TEST_F(DuplicataTest, CondicoesEspeciais) {
  TF_Nota_Faturada* l = lista();
  const struct {
    std::optional<QString> resposta;
    QString linha;
  } casos[] = {
      {QStringLiteral("5,00%"), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES")},
      {QStringLiteral(" 2% "), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE  2%  AO MES")},
      {QStringLiteral("   "), QString()},
      {std::nullopt, QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES")},
  };
  for (const auto& c : casos) {
    zorda::ui::ScriptedMessages script;
    script.expectInput(QString(), c.resposta);
    l->CondEspeciais = QStringLiteral("anterior");
    l->VerificouCondEspeciais = false;
    dpl::PerguntaCondicoesEspeciais(*l);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(l->CondEspeciais, c.linha);
    EXPECT_TRUE(l->VerificouCondEspeciais);
    dpl::PerguntaCondicoesEspeciais(*l);  // asked already: nothing shown, the line kept
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(l->CondEspeciais, c.linha);
  }
}

TEST(DuplicataRotinas, MascarasCnpjCpf) {
  const struct {
    const char* cgc;
    const char* tipo;
    const char* esperado;
  } casos[] = {
      {"12.345.678/0001-95", "J", "12.345.678/0001-95"},
      {"345678000106", "J", "00.345.678/0001-06"},
      {"123.456.789-09", "F", "123.456.789-09"},
      {"123.456.789-09", "", "123.456.789-09"},
      {"4567890", "F", "000.045.678-90"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(dpl::CnpjCpfDuplicata(QLatin1String(c.cgc), QLatin1String(c.tipo)), QLatin1String(c.esperado)) << c.cgc;
  EXPECT_THROW(dpl::CnpjCpfDuplicata(QStringLiteral("ISENTO"), QStringLiteral("J")), zorda::rotinas::ErroRotina);
  EXPECT_THROW(dpl::FormataCPFDuplicata(QString()), zorda::rotinas::ErroRotina);
  EXPECT_EQ(dpl::PreencheDireita(QStringLiteral("ABC"), 5), QStringLiteral("ABC  "));
  EXPECT_EQ(dpl::PreencheDireita(QStringLiteral("ABCDEF"), 4), QStringLiteral("ABCD"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
