// The outgoing-invoice engine with small descriptors: the number drawing and its lock, previews,
// operator numbers, reprints, the set-up, the port by billing type, the print dialog, the redirect
// and the selection by `clausula_in`.

#include "layoutstest.h"

#include "printing/layouts/outgoing/motor.h"
#include "platform/printing/printerports.h"
#include "platform/printing/printerror.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"

#include <QApplication>

using namespace zorda::layouts::saida;
using zorda::billing::TF_Nota_Faturada;
using zorda::printing::TLinha;
using zorda::printing::TSize;

namespace {

// A member that prints only its number at (1, 1), on RDprint4, with the Sorvalde traits.
Membro pequeno() {
  Membro m;
  m.exportacao = "ex_teste";
  m.impressora = &TF_Nota_Faturada::RDprint4;
  m.geometria = {10, 40, TLinha::Seis, TSize::S10cpp, true};
  m.numero = Numero::Reserva;
  m.renumeraTitulos = true;
  m.posImpressao = PosImpressao::NotaCGuardada;
  m.cabecalho = [](Execucao& e) { e.rd.Imp(1, 1, e.numeroTexto()); };
  return m;
}

int g_redirecionadas = 0;
void irma(FormaLista*) { ++g_redirecionadas; }

class Motor : public SaidaTest {
 protected:
  bool roda(const Membro& m, const QList<int>& notas) {
    return imprime([&m](FormaLista* f) { executa(m, f); }, notas);
  }
  // The number printed on each captured document.
  QStringList numeros() {
    QStringList out;
    for (const auto& d : captura.documents())
      for (const auto& p : d.document.pages)
        out << (p.texts.isEmpty() ? QString() : p.texts.first().text);
    return out;
  }
  QString notas() {
    return committed(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO || ':' || NOTA_SAIDA, ',')"
                                    " WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA"));
  }
  QString sequencia() {
    return committed(QStringLiteral("SELECT SEQUENCIA_NOTA FROM ZORDA_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1"));
  }
  QString titulos() {
    return committed(QStringLiteral("SELECT LISTAGG(NUMERO_TITULO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_TITULO_RECEBER)"
                                    " FROM ZORDA_FIN.TITULO_RECEBER"));
  }
  void apagaNotas() {
    exec(QStringLiteral("DELETE ZORDA_FIS.TRIBUTACAO_SAIDA"));
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
  }
  void tresNotas() {
    for (int n : {10, 11, 12}) {
      notaSaida(n, n);
      titulo(n * 10, n, QStringLiteral("1-%1").arg(n), QStringLiteral("03/04/2024"), 100);
    }
  }
};

}  // namespace

TEST_F(Motor, NumerosConsecutivosGravadosNotaANota) {
  tresNotas();
  ASSERT_TRUE(roda(pequeno(), {10, 11, 12}));
  EXPECT_EQ(numeros(), (QStringList{"005000", "005001", "005002"}));
  EXPECT_EQ(notas(), QStringLiteral("10:I:5000,11:I:5001,12:I:5002"));
  EXPECT_EQ(titulos(), QStringLiteral("5000-10,5001-11,5002-12"));
  EXPECT_EQ(sequencia(), QStringLiteral("5002"));
}

TEST_F(Motor, PreviewMostraOMesmoNumeroENadaGrava) {
  tresNotas();
  lista()->RDprint4.OpcoesPreview.Preview = true;
  ASSERT_TRUE(roda(pequeno(), {10, 11}));
  EXPECT_EQ(numeros(), (QStringList{"005000", "005000"}));
  EXPECT_EQ(dialogos.matrixPreviewButtons,
            (QList<zorda::printing::TStatBut>{zorda::printing::TStatBut::Inativo, zorda::printing::TStatBut::Inativo}));
  EXPECT_EQ(notas(), QStringLiteral("10:G:10,11:G:11,12:G:12"));
  EXPECT_EQ(titulos(), QStringLiteral("1-10,1-11,1-12"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
}

TEST_F(Motor, NumerosDoOperadorComControleDeFormulario) {
  tresNotas();
  auto* l = lista();
  l->controla_formulario = 1;
  l->numero_nota_inicial = 500;
  ASSERT_TRUE(roda(pequeno(), {10, 11, 12}));
  EXPECT_EQ(numeros(), (QStringList{"000500", "000501", "000502"}));
  EXPECT_EQ(notas(), QStringLiteral("10:I:500,11:I:501,12:I:502"));
  EXPECT_EQ(l->numero_nota_inicial, 503);
}

TEST_F(Motor, ReimpressaoUsaONumeroGuardadoESemSortear) {
  notaSaida(10, 777, QStringLiteral("I"));
  titulo(100, 10, QStringLiteral("777-1"), QStringLiteral("03/04/2024"), 100);
  auto* l = lista();
  l->numero_nota_inicial = 42;
  ASSERT_TRUE(roda(pequeno(), {10}));
  EXPECT_EQ(numeros(), QStringList{"000777"});
  EXPECT_EQ(notas(), QStringLiteral("10:I:777"));
  EXPECT_EQ(titulos(), QStringLiteral("777-1"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
  EXPECT_EQ(l->numero_nota_inicial, 42);
}

// With the operator's numbers a reprint keeps its stored number and does not take the operator's
// next one: the invoices after it go on from the operator's number.
TEST_F(Motor, ReimpressaoNoMeioDosNumerosDoOperador) {
  notaSaida(10, 10);
  notaSaida(11, 5, QStringLiteral("I"));  // first in the order of the stored numbers
  notaSaida(12, 12);
  auto* l = lista();
  l->controla_formulario = 1;
  l->numero_nota_inicial = 500;
  ASSERT_TRUE(roda(pequeno(), {10, 11, 12}));
  EXPECT_EQ(numeros(), (QStringList{"000005", "000500", "000501"}));
  EXPECT_EQ(notas(), QStringLiteral("10:I:500,11:I:5,12:I:501"));
  EXPECT_EQ(l->numero_nota_inicial, 502);
}

// Reserve-and-record with the operator's numbers records nothing and keeps the operator's number.
TEST_F(Motor, ReservaEGravacaoComNumerosDoOperadorNaoGrava) {
  notaSaida(10, 10);
  auto* l = lista();
  l->controla_formulario = 1;
  l->numero_nota_inicial = 500;
  Membro m = pequeno();
  m.numero = Numero::ReservaEGrava;
  m.posImpressao = PosImpressao::NotaSemGuarda;
  m.renumeraTitulos = false;
  ASSERT_TRUE(roda(m, {10}));
  EXPECT_EQ(numeros(), QStringList{"000500"});
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
  EXPECT_EQ(sequencia(), QStringLiteral("4999"));
  EXPECT_EQ(l->numero_nota_inicial, 500);
}

// One job for the run and no post-print block: a failure on the second invoice leaves the first
// one's page to go out.
TEST_F(Motor, JobDaCorridaSemBlocoGuardaAsNotasCompletas) {
  notaSaida(10, 10);
  notaSaida(11, 11);
  Membro m = pequeno();
  m.job = Job::PorExecucao;
  m.numero = Numero::Nenhum;
  m.renumeraTitulos = false;
  m.posImpressao = PosImpressao::Nenhuma;
  m.rodape = [](Execucao& e) {
    if (e.numero == 11)
      throw zorda::ui::Error(QStringLiteral("falha do bloco"));
  };
  EXPECT_THROW(roda(m, {10, 11}), zorda::ui::Error);
  EXPECT_EQ(numeros(), QStringList{"000010"});
  EXPECT_EQ(notas(), QStringLiteral("10:G:10,11:G:11"));
}

TEST_F(Motor, SemSequenciaDaEmpresaParaAntesDeImprimir) {
  notaSaida(10, 10);
  exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA"));
  lista();
  try {
    roda(pequeno(), {10});
    FAIL() << "no error";
  } catch (const zorda::ui::Error& e) {
    EXPECT_EQ(e.text(), QStringLiteral("Não existe sequência de notas de saída para a empresa 1."));
  }
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
}

TEST_F(Motor, RegraDosSeisDigitos) {
  struct Caso {
    int sequencia;
    const char* impresso;
    const char* gravado;
  };
  for (const Caso& c : {Caso{999999, "000001", "1000001"}, Caso{999998, "999999", "999999"}}) {
    SCOPED_TRACE(c.sequencia);
    apagaNotas();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(c.sequencia));
    notaSaida(10, 10);
    captura.clear();
    Membro m = pequeno();
    m.seisDigitos = true;
    ASSERT_TRUE(roda(m, {10}));
    EXPECT_EQ(numeros(), QStringList{QLatin1String(c.impresso)});
    EXPECT_EQ(notas(), QStringLiteral("10:I:") + QLatin1String(c.gravado));
  }
}

TEST_F(Motor, ReservaEGravacaoComBlocoQueFalhaNadaGrava) {
  notaSaida(10, 10);
  notaSaida(11, 11);
  Membro m = pequeno();
  m.numero = Numero::ReservaEGrava;
  m.posImpressao = PosImpressao::NotaSemGuarda;
  ASSERT_TRUE(roda(m, {10}));
  EXPECT_EQ(numeros(), QStringList{"005000"});
  EXPECT_EQ(notas(), QStringLiteral("10:I:5000,11:G:11"));

  // A block of the page failing after the record: the record is undone, nothing printed.
  captura.clear();
  m.rodape = [](Execucao&) { throw zorda::ui::Error(QStringLiteral("falha do bloco")); };
  EXPECT_THROW(roda(m, {11}), zorda::ui::Error);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(), QStringLiteral("10:I:5000,11:G:11"));
  EXPECT_EQ(sequencia(), QStringLiteral("5000"));
}

TEST_F(Motor, OutraEstacaoNaoSorteiaEnquantoOLockEstaPreso) {
  notaSaida(10, 10);
  // The other connection here is of this same thread: it waits for a holder that cannot commit
  // meanwhile, so only for a short limit.
  auto db = zorda::data::ConnectionRegistry::instance().engineDatabase(path);
  const int espera = db->lockWaitMs();
  db->setLockWaitMs(50);
  Membro m = pequeno();
  QString recusa;
  m.cabecalho = [&](Execucao& e) {
    e.rd.Imp(1, 1, e.numeroTexto());
    zorda::data::Connection outra(QStringLiteral("OUTRA"), QStringLiteral("outra"));
    outra.setParams({QStringLiteral("SERVER NAME=") + path});
    outra.open();
    try {
      outra.execute(QStringLiteral("BEGIN LOCK TABLE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA IN EXCLUSIVE MODE; END;"));
    } catch (const std::exception& x) {
      recusa = QString::fromUtf8(x.what());
    }
  };
  const bool impresso = roda(m, {10});
  db->setLockWaitMs(espera);
  ASSERT_TRUE(impresso);
  EXPECT_TRUE(recusa.contains(QStringLiteral("ORA-00054"))) << recusa.toStdString();
  // Once the invoice is recorded the next drawing gets the next number.
  notaSaida(11, 11);
  captura.clear();
  ASSERT_TRUE(roda(pequeno(), {11}));
  EXPECT_EQ(numeros(), QStringList{"005001"});
}

TEST_F(Motor, SetupCanceladoNaSegundaNotaTerminaSemGravarEla) {
  tresNotas();
  dialogos.setupAnswers = {true, false};
  EXPECT_FALSE(roda(pequeno(), {10, 11, 12}));
  EXPECT_EQ(numeros(), QStringList{"005000"});
  EXPECT_EQ(notas(), QStringLiteral("10:I:5000,11:G:11,12:G:12"));
  EXPECT_EQ(sequencia(), QStringLiteral("5000"));
}

TEST_F(Motor, PortaPeloTipoDeFaturamento) {
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (99, 'NS')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (150, 'NA')"));
  for (const char* t : {"(3, 'Comum', 'LPT3')", "(4, 'NS', 'LPT4')", "(5, 'NA', 'LPT5')"})
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO, PORTA_IMPRESSORA) VALUES ") +
         QLatin1String(t));
  struct Caso {
    const char* especie;
    int categoria;
    const char* porta;
  };
  Membro m = pequeno();
  m.portaPorTipo = true;
  m.geometria.spooler = false;
  // A port this workstation does not know stops the invoice before anything is printed or recorded.
  notaSaida(10, 10);
  EXPECT_THROW(roda(m, {10}), zorda::printing::PrintError);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
  for (const char* porta : {"LPT3", "LPT4", "LPT5"})
    zorda::printing::PrinterPorts::setTarget(QLatin1String(porta), dir.filePath(QLatin1String(porta)));
  for (const Caso& c : {Caso{"NF", 1, "port:LPT3"}, Caso{"NS", 99, "port:LPT4"}, Caso{"NA", 150, "port:LPT5"},
                        Caso{"NS", 1, "port:LPT3"}}) {
    SCOPED_TRACE(c.porta);
    apagaNotas();
    notaSaida(10, 10);
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ESPECIE = '%1', SEQUENCIAL_CATEGORIA_PEDIDO = %2")
             .arg(QLatin1String(c.especie))
             .arg(c.categoria));
    captura.clear();
    ASSERT_TRUE(roda(m, {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    EXPECT_EQ(captura.documents().at(0).destination.toString(), QLatin1String(c.porta));
  }
  // No port for the billing type: the warning, and the run stops before anything of the invoice.
  exec(QStringLiteral("DELETE ZORDA_VEN.TIPO_FATURAMENTO WHERE ID_TIPO_FATURAMENTO = 3"));
  apagaNotas();
  notaSaida(10, 10);
  captura.clear();
  zorda::ui::ScriptedMessages script;
  script.expectMessage(zorda::ui::TMsgDlgType::mtWarning,
                       QString::fromUtf8("Não há cadastro de porta para impressão para o tipo de faturamento."));
  EXPECT_FALSE(roda(m, {10}));
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
}

TEST_F(Motor, DialogoDeImpressaoCanceladoNaoFazNada) {
  notaSaida(10, 10);
  Membro m = pequeno();
  m.dialogo = true;
  dialogos.printerDialogAnswers = {false};
  ASSERT_TRUE(roda(m, {10}));
  EXPECT_EQ(dialogos.printerDialogCalls, 1);
  EXPECT_TRUE(captura.documents().isEmpty());
  EXPECT_EQ(notas(), QStringLiteral("10:G:10"));
}

TEST_F(Motor, RedirecaoPelaEmpresaDasNotas) {
  notaSaida(10, 10);
  auto* l = lista();
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10));
  Membro m = pequeno();
  m.redirecoes = {{2, &irma}};
  g_redirecionadas = 0;
  ASSERT_TRUE(roda(m, {10}));  // company 1: printed here
  EXPECT_EQ(g_redirecionadas, 0);
  EXPECT_EQ(numeros(), QStringList{"005000"});
  m.redirecoes = {{1, &irma}};
  captura.clear();
  EXPECT_FALSE(roda(m, {10}));  // the sibling prints, then a silent abort: the list is not refreshed
  EXPECT_EQ(g_redirecionadas, 1);
  EXPECT_TRUE(captura.documents().isEmpty());
}

TEST_F(Motor, ClausulaInSoComNumeros) {
  notaSaida(10, 10);
  notaSaida(11, 11);
  auto* l = lista();
  Membro m = pequeno();
  m.selecao = Selecao::ClausulaIn;
  l->clausula_in = QStringLiteral("10) OR (1=1");
  EXPECT_THROW(roda(m, {}), zorda::ui::Error);
  l->clausula_in.clear();
  ASSERT_TRUE(roda(m, {}));
  EXPECT_TRUE(captura.documents().isEmpty());
  l->clausula_in = QStringLiteral("11");
  ASSERT_TRUE(roda(m, {}));
  EXPECT_EQ(numeros(), QStringList{"005000"});
  EXPECT_EQ(notas(), QStringLiteral("10:G:10,11:I:5000"));
}

TEST_F(Motor, TextoMultilinhaEFatiasContamLinhas) {
  notaSaida(10, 10);
  auto* l = lista();
  Membro m = pequeno();
  m.larguraFatia = 5;
  m.colunaFatia = 3;
  struct Visto {
    int linha, contagem;
  };
  std::vector<Visto> vistos;
  m.rodape = [&](Execucao& e) {
    e.linha = 2;
    e.contagem = 0;
    e.imprimeTextoMultilinha(QStringLiteral("um\rdois\rtres"), 4);  // two carriage returns: three lines
    vistos.push_back({e.linha, e.contagem});
    ++e.linha;
    e.imprimeTextoMultilinha(QStringLiteral("a\r\nb"), 4);  // CR LF: two lines, no return printed
    vistos.push_back({e.linha, e.contagem});
    ++e.linha;
    e.imprimeObservacaoFatiada(QStringLiteral("abcdefghijklmnopq"));  // three slices of 5, the rest dropped
    vistos.push_back({e.linha, e.contagem});
  };
  Q_UNUSED(l);
  ASSERT_TRUE(roda(m, {10}));
  ASSERT_EQ(vistos.size(), 3u);
  EXPECT_EQ(vistos[0].linha, 4);
  EXPECT_EQ(vistos[0].contagem, 2);
  EXPECT_EQ(vistos[1].linha, 6);
  EXPECT_EQ(vistos[2].linha, 10);
  EXPECT_EQ(vistos[2].contagem, 6);
  const QStringList textos = captura.documents().at(0).document.pages.at(0).placedTexts();
  EXPECT_EQ(textos.mid(1), (QStringList{"2,4 [normal] um", "3,4 [normal] dois", "4,4 [normal] tres", "5,4 [normal] a",
                                        "6,4 [normal] b", "7,3 [normal] abcde", "8,3 [normal] fghij", "9,3 [normal] klmno"}));
}

namespace {

// Six item rows of 1,00 on invoice 10, on sheets of three rows.
Membro comTransporte(bool ocupa) {
  Membro m = pequeno();
  m.linhaAntesDosItens = 2;
  m.item = [](Execucao& e, const zorda::layouts::Registro& r, TipoLinha) { e.rd.Imp(e.linha, 1, r.texto(QStringLiteral("CODIGO_PRODUTO"))); };
  Transporte& t = m.transporte;
  t.capacidade = 3;
  t.transporteOcupaLinha = ocupa;
  t.textoATransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.textoDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.linhaATransportar = 8;
  t.colunaTexto = 1;
  t.colunaValor = 25;
  t.linhaFolha = 9;
  t.colunaFolha = 1;
  t.asteriscos = [](Execucao& e) { e.rd.Imp(7, 25, QStringLiteral("**********")); };
  return m;
}

}  // namespace

TEST_F(Motor, TransporteEntreFolhasComESemAVagaDoTransporte) {
  struct Caso {
    bool ocupa;
    QList<QStringList> paginas;
  };
  const QStringList primeira = {"1,1 [normal] 005000", "3,1 [normal] 1001", "4,1 [normal] 1002", "5,1 [normal] 1003",
                                "8,1 [normal] A TRANSPORTAR....    ", "8,25 [normal] 3,00", "7,25 [normal] **********"};
  const Caso casos[] = {
      // the carried total takes a row: 3 + 2 + 1 rows on three sheets
      {true,
       {primeira + QStringList{"9,1 [normal] Folha 1 / 3 - Continua..."},
        {"1,1 [normal] 005000", "3,1 [normal] DE TRANSPORTE .....  ", "3,25 [normal] 3,00", "4,1 [normal] 1004",
         "5,1 [normal] 1005", "8,1 [normal] A TRANSPORTAR....    ", "8,25 [normal] 5,00", "7,25 [normal] **********",
         "9,1 [normal] Folha 2 / 3 - Continua..."},
        {"1,1 [normal] 005000", "3,1 [normal] DE TRANSPORTE .....  ", "3,25 [normal] 5,00", "4,1 [normal] 1006",
         "9,1 [normal] Folha 3 / 3"}}},
      // every sheet holds three rows: two sheets
      {false,
       {primeira + QStringList{"9,1 [normal] Folha 1 / 2 - Continua..."},
        {"1,1 [normal] 005000", "3,1 [normal] DE TRANSPORTE .....  ", "3,25 [normal] 3,00", "4,1 [normal] 1004",
         "5,1 [normal] 1005", "6,1 [normal] 1006", "9,1 [normal] Folha 2 / 2"}}},
  };
  notaSaida(10, 10);
  for (int i = 0; i < 6; ++i) {
    produto(1101 + i, 1001 + i, QStringLiteral("PRODUTO %1").arg(i));
    item(10, 1101 + i, 1, 1, 1);
  }
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ocupa);
    captura.clear();
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'G'"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 4999"));
    ASSERT_TRUE(roda(comTransporte(c.ocupa), {10}));
    ASSERT_EQ(captura.documents().size(), 1);
    const auto& paginas = captura.documents().at(0).document.pages;
    ASSERT_EQ(paginas.size(), c.paginas.size());
    for (int p = 0; p < paginas.size(); ++p)
      EXPECT_EQ(paginas.at(p).placedTexts(), c.paginas.at(p)) << "folha " << p + 1;
    EXPECT_EQ(notas(), QStringLiteral("10:I:5000"));
  }
}

TEST(Transporte, FolhasContadasComoAsLinhasSeDistribuem) {
  Transporte t;
  t.capacidade = 3;
  struct Caso {
    bool ocupa;
    std::vector<double> totais;
    int folhas;
  };
  const Caso casos[] = {
      {true, {}, 1},
      {true, {1, 1, 1}, 1},
      {true, {1, 1, 1, 1}, 2},
      {true, {1, 1, 1, 1, 1, 1}, 3},
      {false, {1, 1, 1, 1, 1, 1}, 2},
      {true, {0, 0, 0, 1, 1, 1}, 2},  // nothing carried yet: no carry-in line on the second sheet
      {true, {1, 1, 1, 1, 1, 1, 1}, 3},
  };
  for (const Caso& c : casos) {
    t.transporteOcupaLinha = c.ocupa;
    EXPECT_EQ(folhasDaNota(t, c.totais), c.folhas) << c.ocupa << " " << c.totais.size();
  }
  EXPECT_EQ(marcaDaFolha(1, 2), QStringLiteral("Folha 1 / 2 - Continua..."));
  EXPECT_EQ(marcaDaFolha(2, 2), QStringLiteral("Folha 2 / 2"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
