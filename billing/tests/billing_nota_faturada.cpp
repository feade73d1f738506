// The billed-invoice list "Notas Faturadas": its print buttons, the print dispatch they go through
// and the entry contracts of the layouts, with test layouts exported by this program.

#include "billingtest.h"

#include "billing/invoices/U_AtualizaObservacaoNota.h"
#include "billing/invoices/U_Faturamento_Mensagem.h"
#include "billing/invoices/U_Nota_Faturada_CTRC.h"
#include "billing/invoices/U_Nota_Faturada_Volumes.h"
#include "billing/invoices/U_Nota_Fiscal_Cancela.h"
#include "billing/invoices/U_Numero_Nota.h"
#include "billing/invoices/U_nota_faturada.h"
#include "framework/DataModule_Library.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/printing/matrixoutput.h"
#include "platform/printing/printdialogs.h"
#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_GerarFrete.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QLayout>
#include <dlfcn.h>

using namespace zorda::framework;

namespace {

TApplication* g_app = nullptr;

// What a test layout saw when it was called.
struct Chamada {
  const void* argumento = nullptr;
  QString chave0, chave1, clausula_in;
  double numero_nota_inicial = 0;
};
std::vector<Chamada> g_chamadas;
std::function<void()> g_acao;  // what the layout does after recording the call

QString chave(int k) {
  auto q = novaQuery(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) L FROM ZORDA.CLAUSULA_IN"
                                    " WHERE CHAVE = :K"));
  q->paramByName(QStringLiteral("K")).setAsInteger(k);
  q->open();
  return q->fieldByName(QStringLiteral("L")).asString();
}

void registra(const void* argumento, TF_Nota_Faturada* lista) {
  g_chamadas.push_back({argumento, chave(0), chave(1), lista ? lista->clausula_in : QString(),
                        lista ? lista->numero_nota_inicial : 0});
  if (g_acao)
    g_acao();
}

void layoutNota(LibraryGlobal<TF_Nota_Faturada>* lista) { registra(lista, lista->get()); }
void layoutDuplicata(LibraryGlobal<TF_Nota_Faturada>* lista) { registra(lista, lista->get()); }
void layoutBoleto(zorda::data::Query* titulos, zorda::printing::TRDprint*) { registra(titulos, nullptr); }
void layoutAvulsa(TComponent* owner, zorda::printing::TRDprint*) { registra(owner, nullptr); }
void layoutDevolucao(TComponent* owner, zorda::printing::TRDprint*) { registra(owner, nullptr); }

}  // namespace

ZORDA_PRINT_EXPORT(g_app, NotaSaida, ex_impressao_nota_saida_teste, layoutNota)
ZORDA_PRINT_EXPORT(g_app, Duplicata, ex_impressao_duplicata_teste, layoutDuplicata)
ZORDA_PRINT_EXPORT2(g_app, NotaAvulsa, ex_impressao_nota_avulsa_teste, layoutAvulsa)
ZORDA_PRINT_EXPORT2(g_app, NotaDevolucao, ex_impressao_nota_devolucao_teste, layoutDevolucao)

namespace {

const QString kFalhaNota = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");
const QString kFalhaDuplicata = QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!");
const QString kSelecioneNotas = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");

class NotaFaturadaTest : public BillingTest {
 protected:
  void SetUp() override {
    BillingTest::SetUp();
    g_app = &app;
    g_chamadas.clear();
    g_acao = nullptr;
    setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                             {entradaImpressao<PrintFamily::NotaSaida>("ex_impressao_nota_saida_teste", &layoutNota),
                              entradaImpressao<PrintFamily::Duplicata>("ex_impressao_duplicata_teste", &layoutDuplicata),
                              entradaImpressao<PrintFamily::NotaAvulsa>("ex_impressao_nota_avulsa_teste", &layoutAvulsa),
                              entradaImpressao<PrintFamily::NotaDevolucao>("ex_impressao_nota_devolucao_teste",
                                                                          &layoutDevolucao)}});
    exec(QStringLiteral("INSERT INTO ZORDA.CONFIG_ZORDA (FORMA_FATURAMENTO, CONTROLA_FORMULARIO, IMPRIME_NOTA_SAIDA,"
                        " IMPRIME_DUPLICATA) VALUES ('R', 0, 'ex_impressao_nota_saida_teste', 'ex_impressao_duplicata_teste')"));
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) SELECT 1, 'Faturista', USER"
                        " FROM DUAL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 0"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (55, '55', 'Brasil')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 55"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET SERIE = '1', ESPECIE = 'NF'"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (1, 'Duplicata', 'CA')"));
    romaneio(100, 1, hoje);
    pedido(1, 100, QStringLiteral("F"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 1"));
  }
  void TearDown() override {
    liberaNotaFaturada(&app);
    setLibraryExports(&app, {});
    g_acao = nullptr;
    BillingTest::TearDown();
  }

  // An invoice of load 100 for order `ped` of company `emp`.
  void notaFaturada(int seq, int numero, const QString& situacao, int emp = 1, int ped = 1, double valor = 100) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SITUACAO, ORIGEM, CODIGO_CLIENTE, SEQUENCIAL_CATEGORIA_PEDIDO,"
                        " ESPECIE, SERIE, VALOR_TOTAL) VALUES (:s, :n, :p, 100, :e, :x, 'A', 1, 1, 'NF', '1', :v)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("n"), numero}, {QStringLiteral("p"), ped}, {QStringLiteral("e"), emp},
          {QStringLiteral("x"), situacao}, {QStringLiteral("v"), valor}});
  }
  // A receivable title of an order and its invoice.
  void titulo(int seq, int ped, int nota, double valor) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                        " VALOR) VALUES (:s, 1, :s, :v)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("v"), valor}});
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (:s, :p, :n)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("p"), ped}, {QStringLiteral("n"), nota}});
  }

  // The list as the billing screen shows it, on load 100.
  TF_Nota_Faturada* lista() {
    abre();
    F_Faturamento = form;  // as the library's entry holds it
    situacoes(true, true, true, true);
    EXPECT_TRUE(form->Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), 100));
    TF_Nota_Faturada* l = F_Nota_Faturada;
    l->Show();
    return l;
  }
  // Selects the rows of these invoices and makes `atual` the current one.
  void seleciona(TF_Nota_Faturada* l, const QList<int>& notas, int atual) {
    l->DBGrid1->ClearSelection();
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      if (notas.contains(l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt()))
        l->DBGrid1->selectRow(row);
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), atual));
  }
  // "invoice:situation as the list shows it" of every row.
  QStringList situacoesDaLista(TF_Nota_Faturada* l) {
    QStringList out;
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      out << l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toString() + u':' +
                 l->DBGrid1->rowValue(row, QStringLiteral("DESCRICAO_SITUACAO")).toString();
    return out;
  }
  void config(const QString& coluna, const QVariant& valor) {
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET %1 = :v").arg(coluna), {{QStringLiteral("v"), valor}});
  }
};

// ---------------------------------------------------------------- the dispatch step

TEST_F(NotaFaturadaTest, DispatchFindsOnlyTheExactNameOfTheFamily) {
  notaFaturada(101, 11, QStringLiteral("G"));
  lista();
  const struct {
    QVariant nome;  // CONFIG_ZORDA.IMPRIME_NOTA_SAIDA
    bool chamado;
    const char* motivo;  // the reason the failure gives on its second line
  } cases[] = {
      {QStringLiteral("  ex_impressao_nota_saida_teste  "), true, nullptr},  // configuration columns are trimmed
      {QStringLiteral("EX_IMPRESSAO_NOTA_SAIDA_TESTE"), false,               // the case counts
       "a biblioteca não tem o layout \"EX_IMPRESSAO_NOTA_SAIDA_TESTE\" para esta impressão"},
      {QVariant(), false, "nenhum layout de impressão está configurado em ZORDA.CONFIG_ZORDA.IMPRIME_NOTA_SAIDA"},
      {QStringLiteral("ex_impressao_duplicata_teste"), false,  // another family's export
       "a biblioteca não tem o layout \"ex_impressao_duplicata_teste\" para esta impressão"},
      {QStringLiteral("ex_impressao_nota_saida_inexistente"), false,
       "a biblioteca não tem o layout \"ex_impressao_nota_saida_inexistente\" para esta impressão"},
  };
  for (const auto& c : cases) {
    config(QStringLiteral("IMPRIME_NOTA_SAIDA"), c.nome);
    g_chamadas.clear();
    ScriptedMessages script;
    if (!c.chamado)
      script.expectMessage(TMsgDlgType::mtError, kFalhaNota + QStringLiteral("\nMotivo: ") + QString::fromUtf8(c.motivo) + u'.');
    ExecutaImpressao<PrintFamily::NotaSaida>(OrigemNomeLayout::configuracao(QStringLiteral("imprime_nota_saida")),
                                             FalhaImpressao::erro(kFalhaNota), &F_Nota_Faturada);
    EXPECT_EQ(script.verify(), QString()) << c.nome.toString().toStdString();
    ASSERT_EQ(g_chamadas.size(), c.chamado ? 1u : 0u) << c.nome.toString().toStdString();
    if (c.chamado) {
      EXPECT_EQ(g_chamadas[0].argumento, &F_Nota_Faturada);
    }
  }
}

TEST_F(NotaFaturadaTest, TheBankColumnIsUsedUntrimmedAndFailsWithTheBoletoWarning) {
  setLibraryExports(&app, {dlopen(nullptr, RTLD_NOW),
                           {entradaImpressao<PrintFamily::BoletosBanco>("ex_impressao_nota_saida_teste",
                                                                        reinterpret_cast<TImpressaoBoleto*>(&layoutBoleto))}});
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, PROCEDURE_IMPRIME_BOLETO) VALUES (341, :p)"),
       {{QStringLiteral("p"), QStringLiteral(" ex_impressao_nota_saida_teste ")}});
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.BANCO (CODIGO_BANCO, PROCEDURE_IMPRIME_BOLETO) VALUES (1, :p)"),
       {{QStringLiteral("p"), QStringLiteral("ex_impressao_nota_saida_teste")}});
  zorda::data::Query titulos;
  zorda::printing::TRDprint impressora;
  const auto falha = FalhaImpressao::avisoBoleto(QStringLiteral("Não foi possível executar a impressão de boletos do banco"));
  {
    ScriptedMessages script;
    // The name as the bank column holds it, blanks and all.
    script.expectMessage(QStringLiteral("Não foi possível executar a impressão de boletos do banco\nMotivo: a biblioteca não "
                                        "tem o layout \" ex_impressao_nota_saida_teste \" para esta impressão."));
    ExecutaImpressao<PrintFamily::BoletosBanco>(OrigemNomeLayout::banco(341), falha, &titulos, &impressora);
    EXPECT_EQ(script.verify(), QString());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0].caption, QStringLiteral("Erro na impressão"));
    EXPECT_EQ(script.messages[0].boxFlags & MB_ICONWARNING, MB_ICONWARNING);
    EXPECT_TRUE(g_chamadas.empty());
  }
  ExecutaImpressao<PrintFamily::BoletosBanco>(OrigemNomeLayout::banco(1), falha, &titulos, &impressora);
  ASSERT_EQ(g_chamadas.size(), 1u);
  EXPECT_EQ(g_chamadas[0].argumento, &titulos);
}

TEST_F(NotaFaturadaTest, LayoutFailuresPassThroughTheDispatchAndDropTheOpenJobs) {
  notaFaturada(101, 11, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  zorda::printing::MatrixCapture capturadas;
  // A database error reaches the caller with its own text, not the failure text.
  g_acao = [] { throw zorda::data::DataError(QStringLiteral("ORA-00942: table or view does not exist")); };
  {
    ScriptedMessages script;
    try {
      ExecutaImpressao<PrintFamily::NotaSaida>(OrigemNomeLayout::configuracao(QStringLiteral("imprime_nota_saida")),
                                               FalhaImpressao::erro(kFalhaNota), &F_Nota_Faturada);
      ADD_FAILURE() << "the error was swallowed";
    } catch (const zorda::data::DataError& e) {
      EXPECT_EQ(exceptionText(e), QStringLiteral("ORA-00942: table or view does not exist"));
    }
    EXPECT_EQ(script.verify(), QString());
  }
  // A layout that placed text and then fails prints nothing.
  g_acao = [l] {
    l->RDprint.Abrir();
    l->RDprint.Imp(1, 1, QStringLiteral("NOTA 11"));
    throw Error(QStringLiteral("Falha no layout"));
  };
  EXPECT_THROW(ExecutaImpressao<PrintFamily::NotaSaida>(OrigemNomeLayout::configuracao(QStringLiteral("imprime_nota_saida")),
                                                        FalhaImpressao::erro(kFalhaNota), &F_Nota_Faturada),
               Error);
  EXPECT_FALSE(l->RDprint.isOpen());
  l->RDprint.Fechar();
  EXPECT_TRUE(capturadas.documents().isEmpty());
}

TEST_F(NotaFaturadaTest, ANullArgumentIsAnErrorNamingTheExport) {
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ex_impressao_nota_saida_teste: argumento não informado."));
  ex_impressao_nota_saida_teste(nullptr);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(g_chamadas.empty());
}

// ---------------------------------------------------------------- the host's screen (contracts 4 to 6)

namespace {
class TelaDoHost : public TForm {
 public:
  explicit TelaDoHost(TComponent* owner, bool comDialogo) : TForm(owner, QStringLiteral("F_Nota_Avulsa")) {
    if (comDialogo)
      new TPrintDialog(this, QStringLiteral("PrintDialog1"));
    new TDataSetDaTela(this, QStringLiteral("Q_NotaSaida"), &Q_NotaSaida);
    setProperty("id_propriedade", 77.0);
  }
  const char* className() const override { return "TF_Nota_Avulsa"; }
  zorda::data::Query Q_NotaSaida;
};
}  // namespace

TEST_F(NotaFaturadaTest, HostCalledLayoutsFindTheHostsScreenForTheCallOnly) {
  auto* tela = zorda::ui::create<TelaDoHost>(&app, true);
  zorda::printing::TRDprint impressora;
  TComponent* corrente = nullptr;
  double propriedade = 0;
  zorda::data::DataSet* notas = nullptr;
  g_acao = [&] {
    corrente = F_Nota_Avulsa_Corrente.get() ? F_Nota_Avulsa_Corrente.get() : F_Devolucao_Corrente.get();
    PrintDialogDaTela(corrente);
    propriedade = IdPropriedadeDaTela(corrente);
    notas = &DataSetDaTela(corrente, QStringLiteral("Q_NotaSaida"));
  };
  // The host hands its screen as a component.
  TComponent* owner = tela;
  ex_impressao_nota_devolucao_teste(owner, &impressora);
  EXPECT_EQ(corrente, tela);
  EXPECT_EQ(propriedade, 77);
  EXPECT_EQ(notas, &tela->Q_NotaSaida);
  EXPECT_EQ(F_Devolucao_Corrente.get(), nullptr);
  ex_impressao_nota_avulsa_teste(owner, &impressora);
  EXPECT_EQ(corrente, tela);
  EXPECT_EQ(F_Nota_Avulsa_Corrente.get(), nullptr);
  tela->Free();

  // A screen without the print dialog: the error names the member.
  auto* semDialogo = zorda::ui::create<TelaDoHost>(&app, false);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("PrintDialog1 não encontrado em F_Nota_Avulsa"));
  ex_impressao_nota_devolucao_teste(static_cast<TComponent*>(semDialogo), &impressora);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(F_Devolucao_Corrente.get(), nullptr);
  semDialogo->Free();
}

// ---------------------------------------------------------------- "&Nota Fiscal"

// The list's bar is 105 wide per button, "Sair" (put there by the base form) included.
TEST_F(NotaFaturadaTest, EveryButtonOfTheBarIsAsWideAsTheList) {
  notaFaturada(101, 11, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  QApplication::processEvents();
  l->ToolBar1->layout()->activate();
  EXPECT_EQ(l->B_Sair->width(), 105);
  EXPECT_EQ(l->b_imprime_nota->width(), 105);
}

TEST_F(NotaFaturadaTest, TheCurrentRowMustBeSelected) {
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  InsereClausulaIn(0, 555.0);
  for (const QList<int>& selecao : {QList<int>{}, QList<int>{102}}) {
    seleciona(l, selecao, 101);
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, kSelecioneNotas);
    EXPECT_THROW(l->b_imprime_notaClick(l), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_TRUE(g_chamadas.empty());
  EXPECT_EQ(chave(0), u"555");
}

TEST_F(NotaFaturadaTest, PrintsTheSelectionWithoutCancelledOrDeniedInvoicesAndRefreshes) {
  pedido(2, 100, QStringLiteral("F"));
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("I"));
  notaFaturada(103, 13, QStringLiteral("C"));
  notaFaturada(104, 14, QStringLiteral("R"));
  notaFaturada(201, 21, QStringLiteral("G"), 3, 2);  // "AGRI"
  notaFaturada(202, 22, QStringLiteral("G"), 3, 2);
  TF_Nota_Faturada* l = lista();
  // The layout prints: the invoices it was handed become "Impressa".
  g_acao = [] { novaQuery(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 101"))->execSql(); };
  seleciona(l, {101, 102, 103, 104, 201, 202}, 101);
  ScriptedMessages script;
  l->b_imprime_notaClick(l);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_EQ(g_chamadas.size(), 1u);
  EXPECT_EQ(g_chamadas[0].argumento, &F_Nota_Faturada);
  EXPECT_EQ(g_chamadas[0].chave0, u"101,102");
  EXPECT_EQ(g_chamadas[0].clausula_in, u"201,202");
  EXPECT_EQ(situacoesDaLista(l), (QStringList{QStringLiteral("101:Impressa"), QStringLiteral("102:Impressa"), QStringLiteral("103:Cancelada"),
                                               QStringLiteral("104:Denegada"), QStringLiteral("201:Gerada"), QStringLiteral("202:Gerada")}));
}

TEST_F(NotaFaturadaTest, AnAbortingLayoutLeavesTheListUnrefreshed) {
  notaFaturada(101, 11, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  g_acao = [] {
    novaQuery(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 101"))->execSql();
    Abort();
  };
  seleciona(l, {101}, 101);
  ScriptedMessages script;
  l->b_imprime_nota->click();  // as the user clicks: the handler's errors go to the application
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_chamadas.size(), 1u);
  EXPECT_EQ(situacoesDaLista(l), QStringList{QStringLiteral("101:Gerada")});
}

TEST_F(NotaFaturadaTest, ADatabaseErrorOfTheLayoutReachesTheErrorForm) {
  notaFaturada(101, 11, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  g_acao = [] { throw zorda::data::DataError(QStringLiteral("ORA-00942: table or view does not exist")); };
  seleciona(l, {101}, 101);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, QStringLiteral("ORA-00942: table or view does not exist"));
  l->b_imprime_nota->click();
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(NotaFaturadaTest, WithoutALayoutConfiguredTheFailureTextShowsAndTheListIsRefreshed) {
  notaFaturada(101, 11, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  config(QStringLiteral("IMPRIME_NOTA_SAIDA"), QVariant());
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I'"));  // printed meanwhile elsewhere
  seleciona(l, {101}, 101);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError, kFalhaNota + QStringLiteral("\nMotivo: nenhum layout de impressão está "
                                                                        "configurado em ZORDA.CONFIG_ZORDA.IMPRIME_NOTA_SAIDA."));
  l->b_imprime_notaClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(situacoesDaLista(l), QStringList{QStringLiteral("101:Impressa")});
}

// The form-number dialog: what the user types, which button closes it, and the questions after it.
TEST_F(NotaFaturadaTest, TheFirstFormNumber) {
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("I"));
  config(QStringLiteral("CONTROLA_FORMULARIO"), 1);
  TF_Nota_Faturada* l = lista();
  const QString pergunta = QStringLiteral("A última Nota de Saída impressa foi a 13\nConfirma a Impressão da Nota de número: 20?");
  const QString existe = QStringLiteral(" Já existe uma Nota impressa com este mesmo número!");
  const struct {
    const char* nome;
    QString digitado;
    bool ok;
    std::function<void(ScriptedMessages&)> depois;
    bool imprime;
    double numero;
  } cases[] = {
      {"proposed, OK", QStringLiteral("13"), true, [](ScriptedMessages&) {}, true, 13},
      {"not a number", QString(), true,
       [](ScriptedMessages& s) { s.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Número Inválido!")); }, false, 0},
      {"another, answered No", QStringLiteral("20"), true,
       [&](ScriptedMessages& s) { s.expectMessage(TMsgDlgType::mtInformation, pergunta, mrNo); }, false, 0},
      {"another, answered Yes", QStringLiteral("20"), true,
       [&](ScriptedMessages& s) { s.expectMessage(TMsgDlgType::mtInformation, pergunta, mrYes); }, true, 20},
      {"an existing number", QStringLiteral("12"), true,
       [&](ScriptedMessages& s) {
         s.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("A última Nota de Saída impressa foi a 13\nConfirma a Impressão da Nota de número: 12?"),
                         mrYes);
         s.expectMessage(TMsgDlgType::mtError, existe);
       },
       false, 0},
      {"cancelled: the checks still run", QStringLiteral("20"), false,
       [&](ScriptedMessages& s) { s.expectMessage(TMsgDlgType::mtInformation, pergunta, mrYes); }, false, 0},
  };
  for (const auto& c : cases) {
    g_chamadas.clear();
    seleciona(l, {101}, 101);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Numero_Nota"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Numero_Nota&>(f);
      EXPECT_EQ(d.CurrencyEdit1->Value(), 13) << c.nome;
      d.CurrencyEdit1->setText(c.digitado);
      (c.ok ? d.B_OK : d.B_Cancela)->Click();
    });
    c.depois(script);
    try {
      l->b_imprime_notaClick(l);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString()) << c.nome;
    ASSERT_EQ(g_chamadas.size(), c.imprime ? 1u : 0u) << c.nome;
    if (c.imprime) {
      EXPECT_EQ(g_chamadas[0].numero_nota_inicial, c.numero) << c.nome;
    }
  }
  // A negative setting prints nothing and asks nothing.
  config(QStringLiteral("CONTROLA_FORMULARIO"), -1);
  l->Hide();
  l->Show();
  g_chamadas.clear();
  seleciona(l, {101}, 101);
  ScriptedMessages script;
  l->b_imprime_notaClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_TRUE(g_chamadas.empty());
}

TEST_F(NotaFaturadaTest, AnOrderWhoseTitlesDifferFromItsInvoices) {
  notaFaturada(101, 11, QStringLiteral("G"), 1, 1, 150);
  titulo(1, 1, 101, 120.5);
  TF_Nota_Faturada* l = lista();
  const struct {
    int travar;  // PARAMETROS.TRAVAR_FAT_VALOR_DIVERGENTE
    bool sim;    // the user answers "&Sim"
    QString linha2;
  } cases[] = {
      {0, false, QStringLiteral("com o valor do Título (R$ 120,5)! Deseja continuar?")},
      {0, true, QStringLiteral("com o valor do Título (R$ 120,5)! Deseja continuar?")},
      {1, false, QStringLiteral("com o valor do Título (R$ 120,5)!")},
  };
  for (const auto& c : cases) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET TRAVAR_FAT_VALOR_DIVERGENTE = :t"), {{QStringLiteral("t"), c.travar}});
    l->Hide();
    l->Show();
    g_chamadas.clear();
    seleciona(l, {101}, 101);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Faturamento_Mensagem"), [&](TForm& f) {
      auto& m = dynamic_cast<TF_Faturamento_Mensagem&>(f);
      EXPECT_EQ(m.Label1->Caption(), QStringLiteral("O Valor do Pedido 1 (R$ 150,00) não confere "));
      EXPECT_EQ(m.Label2->Caption(), c.linha2);
      EXPECT_EQ(m.BitBtn3->isHidden(), c.travar == 1);
      EXPECT_EQ(m.BitBtn2->Caption(), c.travar == 1 ? QStringLiteral("&Sair") : QStringLiteral("&Não"));
      EXPECT_EQ(m.BitBtn2->x(), c.travar == 1 ? 240 : 320);
      (c.sim ? m.BitBtn3 : m.BitBtn2)->Click();
    });
    try {
      l->b_imprime_notaClick(l);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(g_chamadas.size(), c.sim ? 1u : 0u);
  }
}

TEST_F(NotaFaturadaTest, UnderNfeInProductionTheGeneratorRunsAndNoLayoutIsCalled) {
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(201, 21, QStringLiteral("G"), 3);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1"));
  TF_Nota_Faturada* l = lista();
  seleciona(l, {101, 201}, 101);
  {
    // The company writes no file (no emitter type): the generator only takes the selection.
    ScriptedMessages script;
    l->b_imprime_notaClick(l);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(chave(1), u"101,201");
  EXPECT_TRUE(g_chamadas.empty());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation,
                         QStringLiteral("A impressão de boletos ainda não está disponível: a tela \"Detalhe Nota Faturada\" "
                                        "(TF_Nota_Faturada_Detalhe_Impressao) não está instalada."));
    EXPECT_THROW(l->b_imprime_boletoClick(l), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
}

// More than 200 invoices for the NF-e file are refused before anything is generated.
TEST_F(NotaFaturadaTest, MoreThanTwoHundredNfeInvoicesAreRefused) {
  for (int i = 0; i < 201; ++i)
    notaFaturada(1000 + i, 5000 + i, QStringLiteral("G"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2"));
  TF_Nota_Faturada* l = lista();
  QList<int> todas;
  for (int i = 0; i < 201; ++i)
    todas << 1000 + i;
  seleciona(l, todas, 1000);
  LimpaClausulaIn(1);
  InsereClausulaIn(1, 7.0);
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Selecione no máximo 200 notas para gerar o arquivo NF-e."));
  EXPECT_THROW(l->b_imprime_notaClick(l), EAbort);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(chave(1), u"7");
  EXPECT_TRUE(g_chamadas.empty());
}

// Number-controlled forms with NF-e neither off nor in test take their first number from the NF-e
// numbering (ZORDA_MAT.GERAR_NUMERO_NFE 'NS'); the number is not checked against printed invoices.
TEST_F(NotaFaturadaTest, UnderNfeTheFirstFormNumberIsTheNfeNumberingsProposal) {
  notaFaturada(101, 11, QStringLiteral("G"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1"));
  config(QStringLiteral("CONTROLA_FORMULARIO"), 1);
  TF_Nota_Faturada* l = lista();
  seleciona(l, {101}, 101);
  const QString proposta = scalar(QStringLiteral("SELECT ZORDA_MAT.GERAR_NUMERO_NFE(1, 'NS') FROM DUAL"));
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Numero_Nota"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Numero_Nota&>(f);
    EXPECT_EQ(QString::number(d.CurrencyEdit1->Value()), proposta);
    d.CurrencyEdit1->setText(QStringLiteral("77"));
    d.B_OK->Click();
  });
  l->b_imprime_notaClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(l->numero_nota_inicial, 77);
  EXPECT_TRUE(g_chamadas.empty());
}

// In test the NF-e text file comes first (here it lists the invoice it cannot write: the company
// has no registered postal code), then the client layout prints; in production an invoice without
// fiscal validity goes to the document report instead of the file, and no layout prints.
TEST_F(NotaFaturadaTest, TheNfeFileThenTheLayoutInTestAndTheDocumentReportInProduction) {
  QTemporaryDir pasta;
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("G"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CATEGORIA_PEDIDO = 2 WHERE SEQUENCIAL_NOTA_SAIDA = 102"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 2, TIPO_EMISSOR = 2,"
                      " PASTA_DESTINO_NFE = :p WHERE CODIGO_EMPRESA = 1"),
       {{QStringLiteral("p"), pasta.path()}});
  TF_Nota_Faturada* l = lista();
  {
    seleciona(l, {101}, 101);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_NFe_Msg"), [](TForm& f) { f.Close(); });
    l->b_imprime_notaClick(l);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(g_chamadas.size(), 1u);
    EXPECT_EQ(chave(1), u"101");
  }
  g_chamadas.clear();
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET IDENTIFICACAO_AMBIENTE_NFE = 1"));
  l->Hide();
  l->Show();
  {
    seleciona(l, {102}, 102);
    zorda::printing::ScriptedPrintDialogs dialogos;
    ScriptedMessages script;
    l->b_imprime_notaClick(l);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_TRUE(g_chamadas.empty());
    EXPECT_EQ(dialogos.reportPreviews.size(), 1);
    EXPECT_EQ(chave(1), QString());
  }
  EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------- "&Duplicata"

TEST_F(NotaFaturadaTest, Duplicates) {
  pedido(2, 100, QStringLiteral("F"));
  notaFaturada(101, 11, QStringLiteral("C"));
  notaFaturada(102, 12, QStringLiteral("G"), 3, 2);  // "AGRI"
  notaFaturada(103, 13, QStringLiteral("G"), 3, 2);
  TF_Nota_Faturada* l = lista();
  {
    l->DBGrid1->ClearSelection();
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"));
    EXPECT_THROW(l->b_imprime_duplicataClick(l), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  // Situations are not tested; the current row need not be selected.
  seleciona(l, {101, 102, 103}, 101);
  l->VerificouCondEspeciais = true;
  l->b_imprime_duplicataClick(l);
  ASSERT_EQ(g_chamadas.size(), 1u);
  EXPECT_EQ(g_chamadas[0].argumento, &F_Nota_Faturada);
  EXPECT_EQ(g_chamadas[0].chave1, u"101,102,103");
  EXPECT_EQ(g_chamadas[0].chave0, u"101");
  EXPECT_EQ(g_chamadas[0].clausula_in, u"102,103");
  EXPECT_FALSE(l->VerificouCondEspeciais);

  // "PADRAO" names no export of the list: the failure text, and why on its second line.
  config(QStringLiteral("IMPRIME_DUPLICATA"), QStringLiteral("PADRAO"));
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtError,
                       kFalhaDuplicata + QStringLiteral("\nMotivo: a biblioteca não tem o layout \"PADRAO\" para esta impressão."));
  l->b_imprime_duplicataClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(g_chamadas.size(), 1u);
}

TEST_F(NotaFaturadaTest, TheListShowsTheLoadsInvoicesAndTheRulesOfPrinting) {
  notaFaturada(101, 11, QStringLiteral("G"), 1, 1, 100);
  notaFaturada(102, 12, QStringLiteral("I"), 1, 1, 50);
  notaFaturada(103, 13, QStringLiteral("C"), 1, 1, 70);
  notaFaturada(104, 14, QStringLiteral("R"), 1, 1, 80);
  TF_Nota_Faturada* l = lista();
  EXPECT_EQ(l->Caption(), QStringLiteral("Notas Faturadas  -  Romaneio: 100"));
  EXPECT_EQ(l->lbl_quantidade->Caption(), u"4");
  EXPECT_EQ(l->lbl_valor->Caption(), u"150,00");
  EXPECT_EQ(l->sql_impressao, l->Q_Imprime_Nota.sql().text());
  const struct {
    int nota;
    bool botao, menu;
    QColor cor;
  } cases[] = {{101, true, true, Qt::darkGreen},
               {102, true, true, Qt::black},
               {103, false, false, Qt::gray},
               {104, false, false, QColor(0x1D, 0x9E, 0xA5)}};  // the colour value 10853917 (blue, green, red bytes)
  l->DBGrid1->ClearSelection();
  for (const auto& c : cases) {
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.nota));
    EXPECT_EQ(l->b_imprime_nota->isEnabled(), c.botao) << c.nota;
    EXPECT_EQ(l->NotaFiscal2->Enabled, c.menu) << c.nota;
    const int row = l->DBGrid1->rowOfRecNo(l->Q_Nota_Fiscal.recNo());
    const int outra = row == 0 ? 1 : 0;  // a row that is not the current one
    const int notaOutra = l->DBGrid1->rowValue(outra, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt();
    for (const auto& o : cases)
      if (o.nota == notaOutra) {
        EXPECT_EQ(l->DBGrid1->cellStyle(outra, 0).TextColor, o.cor) << o.nota;
      }
    l->DBGrid1->selectRow(outra);
    EXPECT_EQ(l->DBGrid1->cellStyle(outra, 0).TextColor, QColor(Qt::white)) << notaOutra;
    l->DBGrid1->ClearSelection();
  }
  // Every row not selected in the colour of its situation.
  for (int row = 0; row < l->DBGrid1->rowCount(); ++row) {
    const int nota = l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt();
    for (const auto& c : cases)
      if (c.nota == nota) {
        EXPECT_EQ(l->DBGrid1->cellStyle(row, 0).TextColor, c.cor) << nota;
      }
  }
  // A user without a ZORDA_RH.FUNCIONARIO row sees no invoice, and an empty list prints nothing.
  exec(QStringLiteral("DELETE ZORDA_RH.FUNCIONARIO"));
  l->Hide();
  l->Show();
  EXPECT_EQ(l->DBGrid1->rowCount(), 0);
  EXPECT_FALSE(l->b_imprime_nota->isEnabled());
}

// ---------------------------------------------------------------- releasing, undoing, cancelling

class NotaFaturadaAcoesTest : public NotaFaturadaTest {
 protected:
  QString valor(const QString& sql) {
    auto q = novaQuery(sql);
    q->open();
    return q->isEmpty() ? QString() : q->field(0).asString();
  }
  // "number:situation" of the load's invoices by key.
  QString notas() {
    return valor(QStringLiteral("SELECT LISTAGG(NOTA_SAIDA || ':' || SITUACAO, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_NOTA_SAIDA)"
                                " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = 100"));
  }
  QString pedido1() {
    return valor(QStringLiteral("SELECT SITUACAO || ':' || REIMPRIMIR_NOTA FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"));
  }
  // An item of the invoice carrying one distributed batch of order item 1.
  void itemComLote(int nota, int item) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                        " SEQUENCIAL_ITEM_PEDIDO, QUANTIDADE, PESO) VALUES (:i, :n, 1, 10, 10)"),
         {{QStringLiteral("i"), item}, {QStringLiteral("n"), nota}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, PESO,"
                        " DISTRIBUIDO, ID_ITEM_SAIDA_PRODUTO) VALUES (:i, 1, 10, 1, :i)"),
         {{QStringLiteral("i"), item}});
  }
  // "DISTRIBUIDO:item" of the batches.
  QString lotes() {
    return valor(QStringLiteral("SELECT LISTAGG(DISTRIBUIDO || ':' || ID_ITEM_SAIDA_PRODUTO, ',') WITHIN GROUP"
                                " (ORDER BY ID_ITEM_PEDIDO_LOTE) FROM ZORDA_VEN.ITEM_PEDIDO_LOTE"));
  }
};

TEST_F(NotaFaturadaAcoesTest, LiberarNotasRenumbersTheSelectedPrintedInvoicesForANewPrint) {
  config(QStringLiteral("CONTROLA_FORMULARIO"), 1);
  notaFaturada(101, 12, QStringLiteral("I"));
  notaFaturada(102, 13, QStringLiteral("I"));
  notaFaturada(103, 14, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  EXPECT_TRUE(l->b_libera_notas->isVisible());
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 103));
  EXPECT_FALSE(l->b_libera_notas->isEnabled());
  const QString pergunta = QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? ");
  seleciona(l, {101}, 101);
  EXPECT_TRUE(l->b_libera_notas->isEnabled());
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrNo);
    l->b_libera_notasClick(l);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(notas(), u"12:I,13:I,14:G");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, pergunta, mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processo concluído com sucesso!"));
  l->b_libera_notasClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(notas(), u"1012:G,13:I,14:G");
  EXPECT_EQ(l->Q_Nota_Fiscal.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), u"Gerada");
  // The current row must be one of the selection.
  seleciona(l, {102}, 103);
  ScriptedMessages recusa;
  recusa.expectMessage(TMsgDlgType::mtInformation, kSelecioneNotas);
  EXPECT_THROW(l->b_libera_notasClick(l), EAbort);
  EXPECT_EQ(recusa.verify(), QString());
}

TEST_F(NotaFaturadaAcoesTest, LiberarNotasShowsOnlyForMeatPackersNumberingTheirForms) {
  const struct {
    int empresa;
    int controla;
    int nfe, ambiente, emissor;
    bool visivel;
  } cases[] = {{1, 1, 0, 0, 0, true},  {2, 1, 1, 2, 1, true},  {1, 0, 0, 0, 0, false},
               {3, 1, 0, 0, 0, false}, {1, 1, 1, 1, 1, false}, {1, 1, 1, 1, 2, true}};
  for (const auto& c : cases) {
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    notaFaturada(101, 12, QStringLiteral("I"), c.empresa);
    config(QStringLiteral("CONTROLA_FORMULARIO"), c.controla);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = :n, IDENTIFICACAO_AMBIENTE_NFE = :a, TIPO_EMISSOR = :e"),
         {{QStringLiteral("n"), c.nfe}, {QStringLiteral("a"), c.ambiente}, {QStringLiteral("e"), c.emissor}});
    TF_Nota_Faturada* l = form ? F_Nota_Faturada.get() : lista();
    l->Hide();
    l->Show();
    EXPECT_EQ(l->b_libera_notas->isVisible(), c.visivel) << c.empresa << ' ' << c.controla << ' ' << c.emissor;
  }
}

TEST_F(NotaFaturadaAcoesTest, DesfazerIsEnabledOnlyOnTheHighestUnprintedInvoice) {
  pedido(2, 100, QStringLiteral("F"));
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("I"));
  notaFaturada(103, 13, QStringLiteral("G"), 1, 2);
  config(QStringLiteral("FORMA_FATURAMENTO"), QStringLiteral("P"));
  TF_Nota_Faturada* l = lista();
  EXPECT_TRUE(l->b_desfazer->isVisible());
  for (const auto& [nota, habilitado] : {std::pair{101, false}, {102, false}, {103, true}}) {
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
    EXPECT_EQ(l->b_desfazer->isEnabled(), habilitado) << nota;
  }
  // The highest invoice printed: no row may undo.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE SEQUENCIAL_NOTA_SAIDA = 103"));
  l->Ativa_Query(100);
  for (int nota : {101, 102, 103}) {
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
    EXPECT_FALSE(l->b_desfazer->isEnabled()) << nota;
  }
  config(QStringLiteral("FORMA_FATURAMENTO"), QStringLiteral("R"));
  l->Hide();
  l->Show();
  EXPECT_FALSE(l->b_desfazer->isVisible());
}

TEST_F(NotaFaturadaAcoesTest, DesfazerUndoesTheBillingOfTheRowsOrderAndCommits) {
  pedido(2, 100, QStringLiteral("F"));
  notaFaturada(101, 11, QStringLiteral("I"));
  notaFaturada(102, 12, QStringLiteral("G"), 1, 2);
  titulo(7, 2, 102, 100);
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, PESO)"
                      " VALUES (9, 102, 5)"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO_LOTE (ID_ITEM_PEDIDO_LOTE, SEQUENCIAL_ITEM_PEDIDO, DISTRIBUIDO,"
                      " ID_ITEM_SAIDA_PRODUTO) VALUES (9, 2, 1, 9)"));
  TF_Nota_Faturada* l = lista();
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 102));
  {
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer faturamento?"), mrNo);
    EXPECT_THROW(l->b_desfazerClick(l), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(notas(), u"11:I,12:G");
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer faturamento?"), mrYes);
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Processamento Concluído!"));
  l->b_desfazerClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(zorda::framework::DataModule_Library->Database1.inTransaction());
  EXPECT_EQ(notas(), u"11:I");
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || ':' || SITUACAO, ',') WITHIN GROUP (ORDER BY 1)"
                                 " FROM ZORDA_VEN.PEDIDO")),
            u"1:F,2:A");
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER")), u"0");
  EXPECT_EQ(lotes(), u"0:");
  EXPECT_EQ(l->DBGrid1->rowCount(), 1);
  EXPECT_EQ(l->lbl_quantidade->Caption(), u"1");
}

TEST_F(NotaFaturadaAcoesTest, APackageRefusalOfDesfazerRollsBackAndReachesTheCaller) {
  notaFaturada(101, 11, QStringLiteral("G"));
  TF_Nota_Faturada* l = lista();
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SITUACAO = 'C'"));  // the package refuses a cancelled load
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Deseja desfazer faturamento?"), mrYes);
  try {
    l->b_desfazerClick(l);
    ADD_FAILURE() << "no error";
  } catch (const zorda::data::DataError& e) {
    EXPECT_TRUE(e.text().startsWith(u"ORA-20001")) << e.text().toStdString();
  }
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(zorda::framework::DataModule_Library->Database1.inTransaction());
  EXPECT_EQ(notas(), u"11:G");
}

TEST_F(NotaFaturadaAcoesTest, CancelaByPathDistributionAndReprintBox) {
  empresa(4, QStringLiteral("OUTR"));
  const struct {
    const char* nome;
    int empresa;
    bool distribuida, reimprimir, irmaDenegada;
    const char* notas;   // the load's invoices afterwards
    const char* pedido;  // order 1's situation and REIMPRIMIR_NOTA
    const char* lotes;   // the batch afterwards
  } cases[] = {
      {"package, plain load", 1, false, false, false, "12:C", "C:0", "1:501"},
      {"package, distributed load", 2, true, false, false, "12:C", "C:0", "0:"},
      {"package, distributed, reprint", 1, true, true, false, "12:C,13:G", "F:", "1:501"},
      {"package, another invoice denied", 3, false, false, true, "12:C,15:R", "F:", "1:501"},
      {"ordinary, plain load, reprint", 4, false, true, false, "12:C", "C:1", "1:501"},
      {"ordinary, distributed load", 4, true, false, false, "12:C", "C:0", "1:501"},
      {"ordinary, plain load, another invoice denied", 4, false, false, true, "12:C,15:R", "C:0", "1:501"},
  };
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 1"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nome);
    for (const char* t : {"ZORDA_VEN.ITEM_PEDIDO_LOTE", "ZORDA_VEN.ITEM_SAIDA_PRODUTO", "ZORDA_MAT.NOTA_SAIDA"})
      exec(QStringLiteral("DELETE %1").arg(QLatin1String(t)));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F', REIMPRIMIR_NOTA = NULL"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET DISTRIBUIR = :d"),
         {{QStringLiteral("d"), c.distribuida ? QStringLiteral("C") : QString()}});
    notaFaturada(101, 12, QStringLiteral("I"), c.empresa);
    if (c.irmaDenegada)
      notaFaturada(102, 15, QStringLiteral("R"), c.empresa);
    itemComLote(101, 501);
    if (form) {
      form->Free();
      form = nullptr;
    }
    TF_Nota_Faturada* l = lista();
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
    EXPECT_TRUE(l->b_cancela->isEnabled());
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Fiscal_Cancela"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Fiscal_Cancela&>(f);
      EXPECT_TRUE(d.CheckBox1->isEnabled());
      d.Edit1->setText(QStringLiteral("Erro de digitação"));
      d.CheckBox1->setChecked(c.reimprimir);
      d.B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma o cancelamento da Nota de Saida!"), mrYes);
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Cancelamento Concluído!"));
    l->b_cancelaClick(l);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(notas(), QLatin1String(c.notas));
    EXPECT_EQ(pedido1(), QLatin1String(c.pedido));
    EXPECT_EQ(lotes(), QLatin1String(c.lotes));
    EXPECT_EQ(valor(QStringLiteral("SELECT OBSERVACOES_LIVROS_FISCAIS FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101")),
              u"Erro de digitação");
    EXPECT_FALSE(zorda::framework::DataModule_Library->Database1.inTransaction());
    // The list reopened on the cancelled invoice.
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
    EXPECT_EQ(l->Q_Nota_Fiscal.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(), u"Cancelada");
    EXPECT_FALSE(l->b_cancela->isEnabled());
    l->Hide();
  }
}

TEST_F(NotaFaturadaAcoesTest, CancelaNoWritesNothingAndTheReprintBoxFollowsSituationAndMethod) {
  exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = 1"));
  notaFaturada(101, 12, QStringLiteral("I"));
  notaFaturada(102, 13, QStringLiteral("G"));
  itemComLote(101, 501);
  TF_Nota_Faturada* l = lista();
  const struct {
    int nota;
    const char* metodo;
    bool caixa;
  } cases[] = {{101, "METODO_A", true}, {101, "METODO_B", false}, {101, "METODO_H", false}, {102, "METODO_A", false}};
  for (const auto& c : cases) {
    config(QStringLiteral("CALCULO_FATURAMENTO"), QLatin1String(c.metodo));
    ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.nota));
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_Nota_Fiscal_Cancela"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_Nota_Fiscal_Cancela&>(f);
      EXPECT_EQ(d.CheckBox1->isEnabled(), c.caixa) << c.nota << ' ' << c.metodo;
      d.Edit1->setText(QStringLiteral("Motivo"));
      d.B_OK->Click();
    });
    script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Confirma o cancelamento da Nota de Saida!"), mrNo);
    l->b_cancelaClick(l);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(notas(), u"12:I,13:G");
  EXPECT_EQ(pedido1(), u"F:");
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(OBSERVACOES_LIVROS_FISCAIS) FROM ZORDA_MAT.NOTA_SAIDA")), u"0");
  EXPECT_EQ(lotes(), u"1:501");
  // Under NF-e in production with the system's own emitter the emitter cancels.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_NFE = 1, IDENTIFICACAO_AMBIENTE_NFE = 1, TIPO_EMISSOR = 1"));
  l->Hide();
  l->Show();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Zorda."));
  EXPECT_THROW(l->b_cancelaClick(l), EAbort);
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(NotaFaturadaAcoesTest, CancelaIsEnabledOnPrintedInvoicesForUsersWhoMayCancel) {
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("I"));
  notaFaturada(103, 13, QStringLiteral("C"));
  for (int pode : {0, 1}) {
    exec(QStringLiteral("UPDATE ZORDA_RH.FUNCIONARIO SET CANCELAR_PEDIDO = :c"), {{QStringLiteral("c"), pode}});
    TF_Nota_Faturada* l = form ? F_Nota_Faturada.get() : lista();
    l->Hide();
    l->Show();
    for (const auto& [nota, cancela, obs] : {std::tuple{101, false, true}, {102, pode == 1, false}, {103, false, false}}) {
      ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
      EXPECT_EQ(l->b_cancela->isEnabled(), cancela) << nota << ' ' << pode;
      EXPECT_EQ(l->b_altera_obs->isEnabled(), obs) << nota;
    }
  }
}

TEST_F(NotaFaturadaAcoesTest, AlterarObsChangesOnlyTheSelectedGeneratedInvoices) {
  const struct {
    bool acrescentar;
    const char* esperado;
  } cases[] = {{false, "101:novo,102:novo,103:impressa,104:fora"}, {true, "101:antiga novo,102: novo,103:impressa,104:fora"}};
  for (const auto& c : cases) {
    exec(QStringLiteral("DELETE ZORDA_MAT.NOTA_SAIDA"));
    notaFaturada(101, 11, QStringLiteral("G"));
    notaFaturada(102, 12, QStringLiteral("G"));
    notaFaturada(103, 13, QStringLiteral("I"));
    notaFaturada(104, 14, QStringLiteral("G"));
    exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = DECODE(SEQUENCIAL_NOTA_SAIDA, 101, 'antiga',"
                        " 103, 'impressa', 104, 'fora')"));
    TF_Nota_Faturada* l = form ? F_Nota_Faturada.get() : lista();
    l->Hide();
    l->Show();
    seleciona(l, {101, 102, 103}, 101);
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_AtualizaObservacaoNota"), [&](TForm& f) {
      auto& d = dynamic_cast<TF_AtualizaObservacaoNota&>(f);
      EXPECT_EQ(d.Memo1->Text(), u"antiga");  // the current row's observation
      d.Memo1->setText(QStringLiteral("novo"));
      d.AdrockRadioButton2->setChecked(c.acrescentar);
      d.AdrockRadioButton1->setChecked(!c.acrescentar);
      d.B_OK->Click();
    });
    l->b_altera_obsClick(l);
    EXPECT_EQ(script.verify(), QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || OBSERVACOES_CORPO, ',') WITHIN GROUP"
                                   " (ORDER BY SEQUENCIAL_NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
              QLatin1String(c.esperado));
  }
}

TEST_F(NotaFaturadaAcoesTest, TheSealAndDateColumnsTakeTypingOnUnprintedInvoicesWithFiscalSeal) {
  notaFaturada(101, 11, QStringLiteral("G"));
  notaFaturada(102, 12, QStringLiteral("I"));
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SELO_FISCAL = '1234567 8' WHERE SEQUENCIAL_NOTA_SAIDA = 102"));
  auto coluna = [](TF_Nota_Faturada* l, const char* campo) { return l->DBGrid1->columnOfField(QLatin1String(campo)); };
  auto linha = [](TF_Nota_Faturada* l, int nota) {
    for (int row = 0; row < l->DBGrid1->rowCount(); ++row)
      if (l->DBGrid1->rowValue(row, QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).toInt() == nota)
        return row;
    return -1;
  };
  TF_Nota_Faturada* l = lista();
  // Without the fiscal seal nothing takes typing.
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  EXPECT_FALSE(l->DBGrid1->setCellText(linha(l, 101), coluna(l, "DATA_SAIDA"), QStringLiteral("05/03/2024")));

  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET UTILIZA_SELO_FISCAL = 1"));
  l->Hide();
  l->Show();
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  ScriptedMessages script;
  EXPECT_TRUE(l->DBGrid1->setCellText(linha(l, 101), coluna(l, "DATA_SAIDA"), QStringLiteral("05/03/2024")));
  // The seal number through its mask: seven digits, a blank, the check digit.
  EXPECT_TRUE(l->DBGrid1->setCellText(linha(l, 101), coluna(l, "SELO_FISCAL_NUMERO"), QStringLiteral("76543210")));
  EXPECT_THROW(l->DBGrid1->setCellText(linha(l, 101), coluna(l, "SELO_FISCAL_NUMERO"), QStringLiteral("7654321")), Error);
  l->Q_Nota_Fiscal.cancel();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT TO_CHAR(DATA_SAIDA, 'DD/MM/YYYY') || ' ' || SELO_FISCAL_NUMERO FROM ZORDA_MAT.NOTA_SAIDA"
                                 " WHERE SEQUENCIAL_NOTA_SAIDA = 101")),
            u"05/03/2024 7654321 0");
  // A printed row does not.
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 102));
  EXPECT_FALSE(l->DBGrid1->setCellText(linha(l, 102), coluna(l, "DATA_SAIDA"), QStringLiteral("05/03/2024")));
  // A seal printed on another invoice is refused.
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  ScriptedMessages recusa;
  recusa.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "));
  l->Q_Nota_Fiscal.edit();
  l->Q_Nota_Fiscal.fieldByName(QStringLiteral("SELO_FISCAL")).setAsString(QStringLiteral("1234567 8"));
  EXPECT_THROW(l->Q_Nota_Fiscal.post(), EAbort);
  EXPECT_EQ(recusa.verify(), QString());
  l->Q_Nota_Fiscal.cancel();
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(SELO_FISCAL) FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101")), u"0");
  // The check reads the typed number and digit: a seal printed as number and digit apart is refused too.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SELO_FISCAL = NULL, SELO_FISCAL_NUMERO = '1111111',"
                      " SELO_FISCAL_DIGITO = '2' WHERE SEQUENCIAL_NOTA_SAIDA = 102"));
  recusa.expectMessage(TMsgDlgType::mtInformation,
                       QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! Informe o número correto! "));
  EXPECT_THROW(l->DBGrid1->setCellText(linha(l, 101), coluna(l, "SELO_FISCAL_NUMERO"), QStringLiteral("11111112")), EAbort);
  EXPECT_EQ(recusa.verify(), QString());
  l->Q_Nota_Fiscal.cancel();
  EXPECT_EQ(valor(QStringLiteral("SELECT SELO_FISCAL_NUMERO FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 101")),
            u"7654321 0");
}

TEST_F(NotaFaturadaAcoesTest, AlterarVolumesWritesEachTypedCountForCompaniesOfOtherLines) {
  empresa(4, QStringLiteral("OUTR"));
  notaFaturada(101, 11, QStringLiteral("G"), 4);
  notaFaturada(102, 12, QStringLiteral("I"), 4);
  TF_Nota_Faturada* l = lista();
  EXPECT_TRUE(l->b_altera_volume->isVisible());
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Faturada_Volumes"), [&](TForm& f) {
    auto& v = dynamic_cast<TF_Nota_Faturada_Volumes&>(f);
    EXPECT_EQ(v.Caption(), u"Alterar Volumes Nota Fiscal Saída");
    EXPECT_FALSE(v.B_Novo->isVisible());
    ASSERT_EQ(v.DBGrid1->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
      EXPECT_FALSE(v.DBGrid1->setCellText(row, 1, QStringLiteral("99")));  // the number is not typed over
      EXPECT_TRUE(v.DBGrid1->setCellText(row, 3, QString::number(25 + row)));
    }
    v.B_Grava->Click();
    v.B_Sair->Click();
  });
  l->b_altera_volumeClick(l);
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(NOTA_SAIDA || ':' || QUANTIDADE_VOLUMES, ',') WITHIN GROUP"
                                 " (ORDER BY NOTA_SAIDA) FROM ZORDA_MAT.NOTA_SAIDA")),
            u"11:25,12:26");
  // Meat packers do not change volumes here.
  exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 1"));
  l->Hide();
  l->Show();
  EXPECT_FALSE(l->b_altera_volume->isVisible());
}

TEST_F(NotaFaturadaAcoesTest, TheFreightBillButtonGeneratesTheBillsAndReopensThem) {
  notaFaturada(101, 11, QStringLiteral("I"));
  notaFaturada(102, 12, QStringLiteral("C"));
  TF_Nota_Faturada* l = lista();
  EXPECT_FALSE(l->b_Exportacao_Frete->isVisible());
  config(QStringLiteral("EXPORTACAO_FRETE"), 1);
  // What the bills need: the company's own entity as sender, the customer's entity and cities.
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET CGC = '11.111.111/0001-91', CIDADE = 'Marilia', UF = 'SP' WHERE CODIGO_EMPRESA = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (10, 'Marilia', 'SP')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF) VALUES (20, 'Londrina', 'PR')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE) VALUES (601, 'Emitente',"
                      " '11.111.111/0001-91', 'J')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, TIPO_ENTIDADE) VALUES (602, 'Cliente Um', 'J')"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = 602, ID_CIDADE = 20 WHERE CODIGO_CLIENTE = 1"));
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.NATUREZA_CARGA (ID_NATUREZA_CARGA, DESCRICAO) VALUES (1, 'CARNE BOVINA')"));
  l->Hide();
  l->Show();
  EXPECT_TRUE(l->b_Exportacao_Frete->isVisible());
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
  EXPECT_EQ(l->b_Exportacao_Frete->Caption(), u"Gerar CTRC");
  {
    l->DBGrid1->ClearSelection();
    ScriptedMessages script;
    script.expectMessage(TMsgDlgType::mtInformation, kSelecioneNotas);
    EXPECT_THROW(l->b_Exportacao_FreteClick(l), EAbort);
    EXPECT_EQ(script.verify(), QString());
  }
  seleciona(l, {101}, 101);
  {
    ScriptedMessages script;
    script.expectModal(QStringLiteral("TF_GerarFrete"), [&](TForm& f) {
      auto& d = dynamic_cast<zorda::transport::integrations::TF_GerarFrete&>(f);
      EXPECT_EQ(d.carga().sequencialRomaneio, 100);
      ASSERT_EQ(d.carga().notas.size(), 1u);
      EXPECT_EQ(d.carga().notas[0].sequencialNotaSaida, 101);
      EXPECT_EQ(d.carga().notas[0].sequencialPedido, 1);
      EXPECT_DOUBLE_EQ(d.NumEdit1->Value(), 601);
      d.NumEdit3->setValue(1);
      d.Edit1->setText(QStringLiteral("0"));
      script.expectModal(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& lf) {
        auto& fl = dynamic_cast<zorda::transport::integrations::TF_Fretes_CTRC&>(lf);
        EXPECT_EQ(fl.DBGrid1->rowCount(), 1);
        EXPECT_EQ(fl.DBGrid1->rowText(0, 3), u"Cliente Um");
        fl.setModalResult(mrCancel);
      });
      d.SpeedButton1->Click();
    });
    l->b_Exportacao_FreteClick(l);
    EXPECT_EQ(script.verify(), QString());
  }
  EXPECT_EQ(valor(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_NOTA_SAIDA || ':' || SITUACAO, ',') WITHIN GROUP (ORDER BY 1)"
                                 " FROM ZORDA_PEC.FRETE_CTRC")),
            u"101:P");
  // Every invoice with its freight bill: "CTRC" offers the options, "Editar CTRC" the load's bills.
  EXPECT_EQ(l->b_Exportacao_Frete->Caption(), u"CTRC");
  exec(QStringLiteral("INSERT INTO ZORDA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, DATA_EMISSAO, SITUACAO,"
                      " ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, ID_NATUREZA_CARGA, ID_CIDADE_COLETA, ID_CIDADE_ENTREGA)"
                      " VALUES (90, 1, 77, TRUNC(SYSDATE), 'I', 601, 602, 1, 10, 20)"));
  seleciona(l, {101}, 101);
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_Nota_Faturada_CTRC"), [&](TForm& f) {
    auto& d = dynamic_cast<TF_Nota_Faturada_CTRC&>(f);
    EXPECT_EQ(d.Caption(), u"Opções");
    EXPECT_EQ(d.cxRadioGroup1->ItemIndex(), 0);
    script.expectModal(QStringLiteral("TF_Fretes_CTRC"), [&](TForm& lf) {
      auto& fl = dynamic_cast<zorda::transport::integrations::TF_Fretes_CTRC&>(lf);
      EXPECT_TRUE(fl.editar_frete);
      EXPECT_TRUE(fl.CheckBox_Impressos->Checked());
      EXPECT_TRUE(fl.CheckBox_Cancelados->Checked());
      // Only the load's bills: the bill of no invoice is left out.
      ASSERT_EQ(fl.DBGrid1->rowCount(), 1);
      EXPECT_EQ(fl.DBGrid1->rowText(0, 7), u"100");
      fl.setModalResult(mrCancel);
    });
    d.SpeedButton2->Click();
  });
  l->b_Exportacao_FreteClick(l);
  EXPECT_EQ(script.verify(), QString());
  ASSERT_TRUE(l->Q_Nota_Fiscal.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 102));
  EXPECT_FALSE(l->b_Exportacao_Frete->isEnabled());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
