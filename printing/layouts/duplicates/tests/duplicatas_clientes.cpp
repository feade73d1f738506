// The five client duplicate layouts against forms written by hand: the exact bytes of the three
// text-file forms, Estribal's instalments, Halvisca's page (the producer's data, abatement or
// discount, the observation rows, marking on a confirmed set-up) and Tavrelli's page (the value
// through the title's index).

#include "duplicatastest.h"

#include "printing/layouts/duplicates/clientes.h"

#include "platform/ui/messages.h"

#include <QFile>

#include <QApplication>

using namespace zorda::billing;

namespace {

// The control bytes are written out again here, because the engine keeps its own constants
// private; a change of them there makes the byte comparison fail.
const QByteArray kEscSi("\x1b\x0f");
const QByteArray kEscDc2("\x1b\x12");
// 65 characters: it fits in the first 90-character slice of the text forms, but runs over into the
// second 43-character slice of the printer forms.
const QByteArray kMil("MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");

// A run of n blanks. Written as counts, the gaps of the expected forms can be compared with the
// blank runs of a member's recipes.
QByteArray b(int n) { return QByteArray(n, ' '); }

// Each line, the last included, gets its CR LF, as formularioTexto does it, so forms can be joined
// with a plus sign.
QByteArray junta(const QList<QByteArray>& l) {
  QByteArray out;
  for (const QByteArray& linha : l)
    out += linha + "\r\n";
  return out;
}

// Solvenna's form of title 10-1 (invoice 10, 1.234,56, due 03/04/2024, issued 04/03/2024).
QByteArray formularioSolvenna() {
  QList<QByteArray> l(36);
  l[0] = kEscSi;
  l[5] = b(90) + "04/03/2024";
  // The columns follow from the counts: the number takes 39 to 44, the value 62 to 69, the title
  // starts at 87 and the due date at 100.
  l[9] = b(38) + "000010" + b(17) + "1.234,56" + b(17) + "10-1" + b(9) + "03/04/2024";
  l[16] = b(47) + "Cliente Um Ltda";
  l[17] = b(47) + "RUA DAS FLORES 100";
  // \xc3 is the single Windows-1252 byte of the A with tilde. The escape ends there because the O
  // after it is not a hexadecimal digit.
  l[18] = b(47) + "S\xc3O PAULO" + b(54) + "SP";
  l[19] = b(47) + "S\xc3O PAULO   - SP" + b(43) + "01000-000";
  l[20] = b(47) + "RUA DAS FLORES 100";
  l[21] = b(47) + "12.345.678/0001-95" + b(43) + "110042490114";
  l[24] = b(47) + kMil;
  // The second and third slices are empty here, but the 47 blanks before them are still printed,
  // so these lines are not empty.
  l[25] = b(47);
  l[26] = b(47);
  return junta(l);
}

QByteArray formularioCrestiva() {
  QList<QByteArray> l(36);
  l[0] = kEscSi;
  l[7] = b(90) + "04/03/2024";
  l[10] = b(38) + "000010" + b(17) + "1.234,56" + b(17) + "10-1" + b(9) + "03/04/2024";
  l[15] = b(47) + "Cliente Um Ltda";
  l[16] = b(47) + "RUA DAS FLORES 100";
  l[17] = b(47) + "S\xc3O PAULO" + b(11) + "SP" + b(8) + "01000-000";
  l[18] = b(47) + "S\xc3O PAULO   - SP";
  l[19] = b(47) + "12.345.678/0001-95" + b(43) + "110042490114";
  l[21] = b(47) + kMil;
  l[22] = b(47);
  l[23] = b(47);
  return junta(l);
}

// Estribal's form: the title's city from the city table, an invoice's from the customer record.
QByteArray formularioEstribal(const QByteArray& nota, const QByteArray& valor, const QByteArray& titulo,
                              const QByteArray& vencimento, const QByteArray& cidade, const QByteArray& palavras) {
  // The parameters are what differs between a title's form and an instalment's form; the
  // customer's name, address and registration are the same for both.
  QList<QByteArray> l(36);
  l[0] = kEscSi;
  l[6] = b(98) + "04/03/2024";
  l[10] = b(35) + nota + b(17) + valor + b(17) + titulo + b(13) + vencimento;
  l[15] = b(39) + "Cliente Um Ltda";
  // The address is 18 characters long and is filled to 66, so 48 blanks follow it. With the fixed
  // run of 10 more, the district starts at column 116.
  l[16] = b(39) + "RUA DAS FLORES 100" + b(66 - 18) + b(10) + "CENTRO";
  // Here the city is trimmed and then filled to 62, so its stored trailing blanks do not move the
  // state, which starts at column 105.
  l[17] = b(39) + cidade.trimmed() + b(62 - cidade.trimmed().size()) + b(3) + "SP" + b(8) + "01000-000";
  // On this line the city keeps its trailing blanks, which is why the parameter is passed
  // untrimmed.
  l[18] = b(39) + cidade + " - SP";
  l[19] = b(39) + "12.345.678/0001-95" + b(44) + "110042490114";
  l[21] = b(39) + palavras;
  l[22] = b(39);
  l[23] = b(39);
  return junta(l);
}

// Reads the first page only, as texts in the order of placement, each with its line, column and
// type in front.
QStringList textosDaPagina(const zorda::printing::CapturedDocument& d) { return d.document.pages.at(0).placedTexts(); }

// Rebuilds the words, a blank and the 135 asterisks by hand and cuts them at 43 and 86, so the
// expected slices do not depend on ExtensoImpressora itself.
QStringList fatias(const QString& palavras, int linha, int coluna) {
  const QString t = palavras + u' ' + QString(135, u'*');
  return {QStringLiteral("%1,%2 [normal] ").arg(linha).arg(coluna) + t.mid(0, 43),
          QStringLiteral("%1,%2 [normal] ").arg(linha + 1).arg(coluna) + t.mid(43, 43),
          QStringLiteral("%1,%2 [normal] ").arg(linha + 2).arg(coluna) + t.mid(86, 43)};
}

}  // namespace

// Solvenna and Crestiva: the exact bytes at the port, the titles marked once the file left.
TEST_F(DuplicataTest, SolvennaECrestiva) {
  // 11 is the invoice's key and 10 its printed number: the selection below uses 11, the form shows
  // 000010.
  notaSaida(11, 10, 1234.56);
  TF_Nota_Faturada* l = lista();
  const struct {
    const char* nome;
    void (*layout)(dpl::FormaLista*);
    QByteArray formulario;
  } casos[] = {{"Solvenna", &dpl::ImprimeDuplicataSolvenna, formularioSolvenna()},
               {"Crestiva", &dpl::ImprimeDuplicataCrestiva, formularioCrestiva()}};
  int seq = 111;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The title marked by the previous case has to go, or it would be printed again and appear in
    // the states. The link rows are deleted before the titles they point to.
    exec(QStringLiteral("DELETE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"));
    exec(QStringLiteral("DELETE ZORDA_FIN.TITULO_RECEBER"));
    titulo(seq, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
    // Both layouts use the list's base statement, so it has to be set before the call; the engine
    // adds the key 0 restriction to it.
    l->sql_impressao_duplicata = l->Q_Impressao_Duplicata_MetodoC.sql().text();
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 11)"));
    c.layout(&F_Nota_Faturada);
    // The whole stream is compared, so an extra blank, a missing line end or a second trailer
    // fails the test.
    EXPECT_EQ(bytesDaPorta(), c.formulario + kEscDc2 + "\r\n");
    // The key differs per case, so the state read here can only belong to the title this case has
    // just printed.
    EXPECT_EQ(situacoesDuplicata(), QStringLiteral("%1:I").arg(seq));
    ++seq;
  }
}

// Estribal: a title's form and, for an invoice whose order carries no title, one form per
// instalment of the payment condition with the whole invoice total; nothing is marked.
TEST_F(DuplicataTest, EstribalParcelasDaNotaSemTitulo) {
  // The customer's city is written without the tilde while the city table has it, so the spelling
  // on a form shows where the city came from.
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET BAIRRO = 'CENTRO', CIDADE = 'SAO PAULO', UF = 'SP'"));
  // Counted from the issue on 04/03/2024, 30 days end on 03/04/2024 and 60 days on 03/05/2024, the
  // two due dates expected below.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (7, 1, 30)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (7, 2, 60)"));
  pedido(2, 100, QStringLiteral("F"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_CONDICAO_PAGAMENTO = 7 WHERE SEQUENCIAL_PEDIDO = 2"));
  notaSaida(11, 10, 1234.56);
  // Invoice 30 belongs to order 2, which gets no title, so its forms come from the payment
  // condition set above.
  notaSaida(13, 30, 900, 1, 2);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
  lista();
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 11)"));
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 13)"));
  dpl::ImprimeDuplicataEstribal(&F_Nota_Faturada);
  // One stream for three forms: the title's, then the two instalments, each with the full 900,00
  // and not a share of it. ESC DC2 comes once, after the last.
  const QByteArray esperado =
      formularioEstribal("000010", "1.234,56", "10-1", "03/04/2024", "S\xc3O PAULO  ", kMil) +
      formularioEstribal("000030", "900,00", "30", "03/04/2024", "SAO PAULO", "NOVECENTOS REAIS") +
      formularioEstribal("000030", "900,00", "30", "03/05/2024", "SAO PAULO", "NOVECENTOS REAIS") + kEscDc2 + "\r\n";
  EXPECT_EQ(bytesDaPorta(), esperado);
  // The form of title 111 has left, and its state is still 'G', as this layout marks nothing.
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:G"));
}

// Prepares one invoice with two titles that take different ways through the layout: 111 with the
// producer's data and the observation row, 112 with the abatement. A test picks its title by what
// it puts under key 2.
class HalviscaTest : public DuplicataTest {
 public:
  void SetUp() override {
    DuplicataTest::SetUp();
    // The billing address differs from the main one in street, city and postal code, so a mix-up
    // of the two shows in the expected texts.
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET CIDADE = 'SAO PAULO', UF = 'SP', ENDERECO_COBRANCA = 'AV COBRANCA',"
                        " NUMERO_COBRANCA = '50', CEP_COBRANCA = '02000-000', CIDADE_COBRANCA = 'SANTOS', UF_COBRANCA = 'SP',"
                        " BAIRRO_COBRANCA = 'PORTO'"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL) VALUES (9, 'VENDEDOR A')"));
    notaSaida(11, 10, 1234.56);
    titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1234.56);
    titulo(112, 11, QStringLiteral("10-2"), QStringLiteral("03/05/2024"), 100);
    // There is no WHERE: both titles get the discount and its date. When they are absent from the
    // page of 112, the abatement is the reason and not missing data.
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_REPRESENTANTE = 9, DESCONTO = 10,"
                        " DATA_DESCONTO = DATE '2024-03-20'"));
    // Title 111 came from a point-of-sale sale to a rural property; it has one observation row.
    exec(QStringLiteral("INSERT INTO ZORDA_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ENDERECO, CIDADE, CEP, UF,"
                        " INSCRICAO_PRODUTOR) VALUES (7, 'ESTRADA DO SITIO KM 3', 'ITAPETININGA', '18200-000', 'SP', '123.456.789')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL) VALUES (5, 7)"));
    // Only title 111 is linked to the sale, so 112 has to fall back on the customer's own address
    // and registration.
    exec(QStringLiteral("UPDATE ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER SET ID_VENDA_PDV = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 111"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER_OBSERVACAO (SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2,"
                        " OBSERVACAO3, OBSERVACAO4) VALUES (111, 'A', 'B', 'C', 2.5)"));
    // Title 112 has a value-changing instruction of 12,50 and its order an item with a contractual discount.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_COBRANCA (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO, CAMPO_MODIFICACAO,"
                        " TIPO_COMPLEMENTO) VALUES (3, 'ABATIMENTO', 'A', 'N')"));
    // The abatement is stored as text with a decimal comma, and the page shows it as 12,50.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_TITULO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO)"
                        " VALUES (112, 3, '12,50')"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO SET DESCONTO_CONTRATUAL = 2 WHERE SEQUENCIAL_PEDIDO = 1"));
    // The flag is cleared so that the first layout call asks the special-conditions question the
    // scripts wait for.
    lista()->VerificouCondEspeciais = false;
  }
  // Replaces whatever is under key 2. The numbers are title keys, unlike keys 0 and 1, which take
  // invoice keys in these tests; an empty list leaves nothing selected.
  void chave2(const QList<int>& titulos) {
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 2"));
    for (int t : titulos)
      exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (2, :n)"), {{QStringLiteral("n"), t}});
  }
};

// The producer's data in place of the customer's, the discount without abatement, the observation
// row; the title is marked on the confirmed set-up.
TEST_F(HalviscaTest, PaginaDoProdutor) {
  zorda::ui::ScriptedMessages script;
  script.expectInput(QString(), QStringLiteral("5,00%"));
  chave2({111});
  // One answer is enough because one title, and so one job, is selected.
  dialogos.setupAnswers = {true};
  dpl::ImprimeDuplicataHalvisca(&F_Nota_Faturada);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(captura.documents().size(), 1);
  // The list follows the order of placement, not the position on the page. The month appears
  // twice: in the date in words its cedilla letter is not upper-cased and shows as a small c,
  // while the month alone at 9/7 reads MARCO.
  QStringList esperado{QStringLiteral("7,56 [normal] 04 DE MARcO DE 2024"),
                       QStringLiteral("9,7 [normal] MARCO"),
                       QStringLiteral("9,22 [normal] 2024"),
                       QStringLiteral("11,29 [comp17] 10-1"),
                       QStringLiteral("11,38 [normal] R$"),
                       QStringLiteral("11,41 [normal]   1.234,56"),
                       QStringLiteral("11,53 [comp17] 10-1"),
                       QStringLiteral("11,62 [comp12] 03/04/2024"),
                       QStringLiteral("13,38 [normal] 10,00"),
                       QStringLiteral("13,60 [normal] 20/03/2024"),
                       QStringLiteral("14,38 [comp17] APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"),
                       QStringLiteral("15,39 [normal] Cliente Um Ltda"),
                       QStringLiteral("16,39 [normal] ESTRADA DO SITIO KM 3"),
                       QStringLiteral("17,39 [normal] ITAPETININGA"),
                       QStringLiteral("17,66 [comp17] 18200-000"),
                       QStringLiteral("17,77 [comp17] SP "),
                       QStringLiteral("18,39 [comp17] AV COBRANCA 50 - CEP.02000-000 - SANTOS-SP"),
                       QStringLiteral("19,39 [comp17] PORTO"),
                       QStringLiteral("20,39 [comp17] 12.345.678/0001-95"),
                       QStringLiteral("20,66 [comp17] 123.456.789")};
  // The 65 characters are split 43 and 22; the second line goes on with a blank and 20 asterisks,
  // and the third is asterisks only.
  esperado << fatias(QString::fromLatin1(kMil), 22, 38);
  esperado << QStringLiteral("31,29 [normal] 04") << QStringLiteral("32,29 [normal] DUPLICATA")
           << QStringLiteral("33,29 [normal] REPRESENTANTE.: 9 - VENDEDOR A") << QStringLiteral("13,2 [normal] A")
           << QStringLiteral("13,5 [normal] B") << QStringLiteral("13,13 [normal] C") << QStringLiteral("13,17 [normal]       2,50");
  EXPECT_EQ(textosDaPagina(captura.documents().at(0)), esperado);
  // Title 112 shares the invoice but is not under key 2, so it is neither printed nor marked.
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:I,112:G"));
}

// With an abatement: "R$ ", the abatement and the agreement text at 13/36, no discount; the
// customer's own address and registration. A cancelled set-up prints nothing and marks nothing.
TEST_F(HalviscaTest, AbatimentoESetupCancelado) {
  zorda::ui::ScriptedMessages script;
  // One question is scripted for two layout calls: the first call sets VerificouCondEspeciais, so
  // the second does not ask again.
  script.expectInput(QString(), QStringLiteral("5,00%"));
  chave2({112});
  const struct {
    bool confirma;
    int documentos;
    const char* situacoes;
  } casos[] = {{false, 0, "111:G,112:G"}, {true, 1, "111:G,112:I"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.confirma);
    // Emptied per case, so the count belongs to this run alone.
    captura.clear();
    dialogos.setupAnswers = {c.confirma};
    dpl::ImprimeDuplicataHalvisca(&F_Nota_Faturada);
    ASSERT_EQ(captura.documents().size(), c.documentos);
    EXPECT_EQ(situacoesDuplicata(), QString::fromLatin1(c.situacoes));
  }
  // Still holds the document of the last case, the confirmed one.
  const QStringList pagina = textosDaPagina(captura.documents().at(0));
  EXPECT_TRUE(pagina.contains(QStringLiteral("13,36 [comp17] R$ 12,50 REF. ACORDO COMERCIAL")));
  // 13/38 and 13/60 are the places of the discount and its date, which the title has but must not
  // show beside an abatement.
  for (const QString& t : pagina)
    EXPECT_FALSE(t.startsWith(QStringLiteral("13,38")) || t.startsWith(QStringLiteral("13,60"))) << t.toStdString();
  EXPECT_TRUE(pagina.contains(QStringLiteral("16,39 [normal] RUA DAS FLORES 100")));
  EXPECT_TRUE(pagina.contains(QStringLiteral("17,39 [normal] SAO PAULO")));
  EXPECT_TRUE(pagina.contains(QStringLiteral("20,66 [comp17] 110042490114")));
}

// From the list nothing is under key 2: nothing prints; a host that fills key 2 prints.
TEST_F(HalviscaTest, ListaSemChave2NadaImprime) {
  // With the flag already set no question is asked, so this test needs no script; the question
  // would otherwise come even for an empty selection.
  F_Nota_Faturada->VerificouCondEspeciais = true;
  chave2({});
  dpl::ImprimeDuplicataHalvisca(&F_Nota_Faturada);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:G,112:G"));
}

// Tavrelli: 100,00 with the title's index at 1,5 prints 150,00 in figures and words; a title without
// an index takes factor 1; the set-up right after opening, nothing marked.
TEST_F(DuplicataTest, TavrelliValorPeloIndice) {
  // The invoice total and the title value differ, so the cell at 12/5 (invoice) and the one at
  // 12/30 (converted title) cannot be confused.
  notaSaida(11, 10, 1234.56);
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 100);
  titulo(112, 11, QStringLiteral("10-2"), QStringLiteral("03/05/2024"), 100);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (5, 'DOLAR')"));
  // The quotation is dated three days before the issue of 04/03/2024, so the expected 150,00 also
  // depends on an earlier quotation being found.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (5, DATE '2024-03-01', 1.5)"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 111"));
  lista();
  // Key 1 this time, with the invoice's key; both titles of the invoice are selected through it.
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 11)"));
  // Two titles are two jobs, and the dialog runs once in each.
  dialogos.setupAnswers = {true, true};
  dpl::ImprimeDuplicataTavrelli(&F_Nota_Faturada);
  ASSERT_EQ(captura.documents().size(), 2);
  // Cells with empty text are placed as well, such as 20/27, and the state cell at 20/63 holds its
  // single added blank. Without a discount date the underscore stands at 14/50.
  QStringList esperado{QStringLiteral("7,39 [normal] 04 DE MARcO DE 2024"),
                       QStringLiteral("12,3 [normal] R$"),
                       QStringLiteral("12,5 [normal]   1.234,56"),
                       QStringLiteral("12,16 [normal] 10"),
                       QStringLiteral("12,28 [normal] R$"),
                       QStringLiteral("12,30 [normal]     150,00"),
                       QStringLiteral("12,41 [normal] 10-1"),
                       QStringLiteral("12,53 [comp12] 03/04/2024"),
                       QStringLiteral("14,28 [normal] 0,00"),
                       QStringLiteral("14,43 [comp12] _"),
                       QStringLiteral("14,50 [comp12] _"),
                       QStringLiteral("18,27 [normal] Cliente Um Ltda"),
                       QStringLiteral("19,27 [normal] RUA DAS FLORES 100"),
                       QStringLiteral("20,27 [normal] "),
                       QStringLiteral("20,63 [comp17]  "),
                       QStringLiteral("21,27 [normal] "),
                       QStringLiteral("21,63 [comp17] "),
                       QStringLiteral("22,27 [comp17] 12.345.678/0001-95"),
                       QStringLiteral("22,59 [comp17] 110042490114")};
  // The words follow the converted value: 23 characters, a blank and 19 asterisks make up the
  // first slice.
  esperado << fatias(QStringLiteral("CENTO E CINQUENTA REAIS"), 24, 28);
  // The daily interest has no value here and prints as 0,00, filled to width 5.
  esperado << QStringLiteral("30,27 [normal]  0,00") << QStringLiteral("32,23 [normal] 04") << QStringLiteral("32,29 [normal] 03")
           << QStringLiteral("32,35 [normal] 2024");
  EXPECT_EQ(textosDaPagina(captura.documents().at(0)), esperado);
  const QStringList segunda = textosDaPagina(captura.documents().at(1));
  // Title 112 has no index, so the factor query gives no row and the value stays at 100,00.
  EXPECT_TRUE(segunda.contains(QStringLiteral("12,30 [normal]     100,00")));
  EXPECT_TRUE(segunda.contains(fatias(QStringLiteral("CEM REAIS"), 24, 28).at(0)));
  // Both jobs were confirmed, and the titles are still at 'G'.
  EXPECT_EQ(situacoesDuplicata(), QStringLiteral("111:G,112:G"));
}

// The converted value is the title value times the index's six-place factor, cut once to the cent
// with halves away from zero; the factor is not cut to four places before the product.
TEST_F(DuplicataTest, TavrelliConvertidoPeloFatorComSeisCasas) {
  notaSaida(11, 10, 1234.56);
  // The value 1 is only a start; each case below sets its own.
  titulo(111, 11, QStringLiteral("10-1"), QStringLiteral("03/04/2024"), 1);
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (5, 'DOLAR')"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET CODIGO_INDICE = 5 WHERE SEQUENCIAL_TITULO_RECEBER = 111"));
  lista();
  exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 11)"));
  // 1000.10 times 1.000049 is 1000.1490049 and prints 1.000,15; a factor cut to four places would
  // leave 1.000,10. 0.57 times 2.5 is 1.425 and 1.13 times 1.5 is 1.695: both are exact half cents
  // and go up, to 1,43 and 1,70.
  const struct {
    const char* valor;
    const char* fator;
    const char* impresso;
    const char* extenso;
  } casos[] = {
      {"1000.10", "1.000049", "  1.000,15", "MIL REAIS E QUINZE CENTAVOS"},
      {"1000.10", "0.00005", "      0,05", "CINCO CENTAVOS"},
      {"4.35", "1.000115", "      4,35", "QUATRO REAIS E TRINTA E CINCO CENTAVOS"},
      {"0.57", "2.5", "      1,43", "UM REAL E QUARENTA E TRES CENTAVOS"},
      {"1.13", "1.5", "      1,70", "UM REAL E SETENTA CENTAVOS"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.fator);
    // Value and factor are kept as text and written into the statement as decimal literals, so the
    // test adds no binary rounding of its own on the way to the database.
    exec(QStringLiteral("UPDATE ZORDA_FIN.TITULO_RECEBER SET VALOR = %1 WHERE SEQUENCIAL_TITULO_RECEBER = 111").arg(QLatin1String(c.valor)));
    // The previous case's quotation has the same index and date, so it is removed and only the
    // current factor can be found.
    exec(QStringLiteral("DELETE FROM ZORDA_FIN.COTACAO_INDICE"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.COTACAO_INDICE (CODIGO_INDICE, DATA, VALOR) VALUES (5, DATE '2024-03-01', %1)")
             .arg(QLatin1String(c.fator)));
    captura.clear();
    dialogos.setupAnswers = {true};
    dpl::ImprimeDuplicataTavrelli(&F_Nota_Faturada);
    ASSERT_EQ(captura.documents().size(), 1);
    const QStringList pagina = textosDaPagina(captura.documents().at(0));
    // The expected figures include the leading blanks, so this checks the width of 10 as well as
    // the amount.
    EXPECT_TRUE(pagina.contains(QStringLiteral("12,30 [normal] ") + QLatin1String(c.impresso))) << pagina.join(u'\n').toStdString();
    // The words of each case are shorter than 43 characters, so the first slice holds them
    // completely.
    EXPECT_TRUE(pagina.contains(fatias(QLatin1String(c.extenso), 24, 28).at(0))) << pagina.join(u'\n').toStdString();
  }
}

int main(int argc, char** argv) {
  // Qt needs the application object before any widget exists, and it has to outlive the tests, so
  // it is created first and stays until main returns.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
