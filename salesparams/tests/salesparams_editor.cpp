// The parameter editor over the list's MainTable: the defaults of a new row, the show sequence, the
// save button's checks, the save steps 1 to 23 (exact message and box, nothing written on a
// rejection, the writes of a passing row), "Novo", closing and the agent-type permission rows.

#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheAgente.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

// Drives the real list form and its modal editor against the test database and compares boxes,
// dataset state and stored rows. Boxes and modals are queued in a ScriptedMessages before the
// click that raises them, because that click does not return until the modal has ended; the queued
// lambda runs while the editor is shown. Edits go through the list's MainTable, which both forms
// share, so q() and campo() see what the editor sees. An empty script.verify() at the end means
// that the dialogs came as queued.
class Editor : public SalesParamsTest {
 protected:
  // The base set-up runs first because the insert needs its database. ClientName is set before a
  // form exists, since the editor is expected to report it as nomeTerminal. Type 7 is the one that
  // completa() later puts in CODIGO_BAIXA_CANCELAMENTO_NOTA.
  void SetUp() override {
    SalesParamsTest::SetUp();
    qputenv("ClientName", "BALANCA01");
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_BAIXA (CODIGO_TIPO_BAIXA, DESCRICAO) VALUES (7, 'Baixa')"));
  }
  // The form goes before the base tears down, while the database its queries use is still there. A
  // test that never reached abre() has no form, hence the test for null. The environment variable
  // is cleared so that it does not carry over into later tests of the process.
  void TearDown() override {
    if (form)
      form->Free();
    qunsetenv("ClientName");
    SalesParamsTest::TearDown();
  }
  // Sets the global F_ParametrosVenda as well as the member before the form is shown. The fixture
  // keeps the pointer and frees the form in TearDown, so a test must not free it or call abre()
  // twice.
  TF_ParametrosVenda* abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
    return form;
  }
  zorda::data::Query& q() { return *form->MainTable; }
  TF_ParametrosVendaDetalhe* editor() { return F_ParametrosVendaDetalhe.get(); }
  zorda::data::Field& campo(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  // Null comes back as the text "<null>", so an expectation can tell it from an empty string.
  QString valor(const char* nome) { return campo(nome).isNull() ? QStringLiteral("<null>") : campo(nome).asString(); }
  // A click as the user makes it: an error goes to the application's handler (its box), an abort is silent.
  static void clica(TSpeedButton* b) { dispatchEvent(b, [b] { b->Click(); }); }
  // Opens the editor on company `empresa` with "Altera" and runs act while it is shown.
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    // A failed ASSERT here leaves this helper but not the calling test: no modal is queued, act
    // does not run and the test goes on after the call.
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    // act is captured by reference and lives only as long as the call to altera, so the editor has
    // to open within the click below. Queueing after the click would be too late, as the modal
    // would already be running.
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*editor()); });
    form->btnAltera->Click();
  }
  // Reads the row from the database and not from the dataset, which may still hold edits. colunas
  // is any SQL expression, so several columns can be joined into one text. It must not contain a
  // place marker such as %1, because the second arg() would fill it in.
  QString linhaGravada(int empresa, const QString& colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %2").arg(colunas).arg(empresa));
  }
  // Null until abre() has run; q(), altera() and the click helpers' callers need it set.
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

// Company 1 exists in EMPRESA but has no row in PARAMETROS, so "Novo" starts from nothing.
// Defaults, page and focus are read inside the modal, and the count of 0 at the end shows that
// opening, a refused save and a close answered No leave no row.
TEST_F(Editor, NewRowGetsTheDefaultsWithoutTouchingTheDatabaseAndShowsOnTheConnectionsCompany) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Um')"));
  abre();
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
    TF_ParametrosVendaDetalhe& e = *editor();
    EXPECT_EQ(e.windowTitle(), QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
    EXPECT_EQ(q().state(), DataSetState::Insert);
    struct Caso {
      const char* coluna;
      const char* esperado;
    };
    // Values are compared as the text that asString gives, so fractions carry a decimal comma
    // ("0,25") and null reads "<null>". Columns listed as "<null>" are checked on purpose: the new
    // row must leave them unset.
    const Caso casos[] = {
        {"CODIGO_EMPRESA", "1"},  // the selector preset to the connection's company
        {"PESO_MINIMO_EXPEDICAO", "60"}, {"PESO_MAXIMO_EXPEDICAO", "40"}, {"PESO_LIMITE_EXPEDICAO", "100"},
        {"VALIDAR_DUPLICIDADE_PEDIDO", "4"}, {"CASA_DECIMAL_QUANTIDADE_NFE", "4"}, {"CASA_DECIMAL_PESO_NFE", "2"},
        {"FILTRO_CATEGORIA_PEDIDO", "2"}, {"IDENTIFICACAO_AMBIENTE_NFE", "1"}, {"IDENTIFICACAO_AMBIENTE_CTE", "2"},
        {"RETENCAO_ICMS_FRETE_ALIQUOTA", "<null>"}, {"RETENCAO_ICMS_FRETE_CFOP", "<null>"}, {"TIPO_MONITORAMENTO", "DRI"},
        {"ESPECIE_NOTA_FRETE", "CTRC"}, {"SERIE_NOTA_FRETE", "U"}, {"HORA_NOTIFICACAO_LEMBRETE_TIT", "0,25"},
        {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", "0,25"}, {"SERIE_NFE_ENT_PRODUTOR_RURAL", "1"}, {"CODIGO_BAIXA_CANCELAMENTO_NOTA", "<null>"},
        {"CODIGO_INSTRUCAO_CANCELAMENTO", "<null>"}, {"IMPRIME_ETQ_CLIENTE_EXPEDICAO", "N"}, {"TABELA_PRECO_DESCENTRALIZADA", "1"},
        {"VALIDAR_PRODUCAO_EXPEDICAO", "1"}, {"CONDICAO_DESCONTO", "D"},
        // the Fundeinfra payable of a new row (show step)
        {"PREFIXO_DOCUMENTO_FUNDEINFRA", "FUNDEINFRA / "}, {"DIAS_VENCIMENTO_FUNDEINFRA", "20"},
        {"VENCIMENTO_PROX_MES_FUNDEINFRA", "1"}, {"RECOLHIMENTO_FUNDEINFRA", "A"},
    };
    for (const Caso& c : casos)
      EXPECT_EQ(valor(c.coluna), QString::fromUtf8(c.esperado)) << c.coluna;
    // The company can be chosen only while the row is new; the test of existing rows expects the
    // same selector disabled. The text shows the code padded to two digits in front of the name.
    EXPECT_TRUE(e.DBLookupComboBox1->isEnabled());
    EXPECT_EQ(e.DBLookupComboBox1->Text(), QStringLiteral("( 01) Frigorífico Um"));
    EXPECT_EQ(e.ActiveControl(), e.DBLookupComboBox1);
    EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheet2);
    EXPECT_EQ(e.permite_enderecar_camara, 0);
    EXPECT_TRUE(e.vValidaObjetoCustoDaContaContabil);
    QStringList abas;
    for (int i = 0; i < e.PageControl1->PageCount(); ++i)
      abas << e.PageControl1->tabText(i);
    // Captions are compared as an ordered list, so moving, adding or renaming a page fails here
    // even if its contents are the same.
    EXPECT_EQ(abas, (QStringList{QStringLiteral("Parâmetros Gerais"), QStringLiteral("Estoque"), QStringLiteral("Pedido"),
                                 QStringLiteral("Faturamento"), QStringLiteral("Frete"), QStringLiteral("Expedição"),
                                 QStringLiteral("Recepção de Produtos"), QStringLiteral("ICMS"), QStringLiteral("Crédito e Cobrança"),
                                 QStringLiteral("Certificado Inspeção Sanitária"), QStringLiteral("Devolução Nota de Saída"),
                                 QStringLiteral("Integração")}));
    // The new row's producer series "1" is refused until its tabs exist.
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"));
    // The hour is filled so that the check for an empty hour cannot be what refuses this save.
    // What is left to refuse it is the default producer series "1", which lies outside 920 to 969.
    campo("DESC_HR_EXECUCAO_MAC").setAsString(QStringLiteral("06:00"));
    clica(e.B_Grava);
    // A refused save leaves the row in Insert, so the user can correct it and try again.
    EXPECT_EQ(q().state(), DataSetState::Insert);
    // No click follows this line: the box belongs to the close that comes after the lambda, when
    // the row is still unsaved. The answer No drops it.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  // The whole lambda above runs inside this call, so the checks below see the state after the
  // editor has closed.
  form->btnNovo->Click();
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PARAMETROS")), QStringLiteral("0"));
}

// The two scale rows are crossed so that both parts of the lookup matter. Company 1 has a row only
// for station OUTRA, and station BALANCA01 has a row only for company 2. A lookup by station
// alone, or by company alone, would give company 1 the value 1 instead of 0.
TEST_F(Editor, ExistingRowKeepsItsCompanyAndReadsTheWorkstationsScaleRow) {
  empresaValida(1);
  empresaValida(2);
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, PERMITE_ENDERECAR_CAMARA) VALUES ('BALANCA01', 2, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_PCP.PARAMETRO_BALANCA (ESTACAO, CODIGO_EMPRESA, PERMITE_ENDERECAR_CAMARA) VALUES ('OUTRA', 1, 1)"));
  abre();
  ScriptedMessages script;
  for (int empresa : {1, 2}) {
    altera(empresa, script, [&](TF_ParametrosVendaDetalhe& e) {
      EXPECT_FALSE(e.DBLookupComboBox1->isEnabled());
      // With the company selector disabled, the focus has to start on another control.
      EXPECT_EQ(e.ActiveControl(), e.DBEdit4);
      EXPECT_EQ(e.Label4->text(), QStringLiteral("Limite Troca"));
      EXPECT_EQ(e.nomeTerminal, QStringLiteral("BALANCA01"));
      EXPECT_EQ(e.permite_enderecar_camara, empresa == 2 ? 1 : 0);
      // The Fundeinfra defaults belong to new rows; opening a stored row must leave its nulls as
      // they are.
      EXPECT_EQ(valor("PREFIXO_DOCUMENTO_FUNDEINFRA"), QStringLiteral("<null>"));
      // No box is queued for this close. If opening the editor had changed a field, the question
      // about unsaved data would appear and the script would report it.
      clica(e.B_Sair);
    });
  }
  EXPECT_EQ(script.verify(), QString());
}

// Runs a table of column values through the save button, reopening the editor for every case.
// Refused cases are discarded, so the next one starts from the stored row again. The passing case
// has to stay last, because it changes that row and the final check reads it.
TEST_F(Editor, SaveButtonChecks) {
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (80, 'Logística')"));
  // Account 3101 with a cost centre, 3102 without, 3109 synthetic (it has a child) and so not found.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
                      " VALUES (1, 'Fretes', 3101, 1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
                      " VALUES (2, 'Impostos', 3102, 1, 0)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
                      " VALUES (9, 'Grupo', 3109, 1, 1)"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, CODIGO_CONTA_SUPERIOR)"
                      " VALUES (10, 'Filha', 3110, 1, 9)"));
  // Gives the passing case an existing integration for its ID_INTEGRACAO_API_MULTI_CTE=7.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME) VALUES (7, 'MULTICTE')"));
  empresaValida(1);
  abre();
  const QString categorias = QStringLiteral(
      "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria CTe\" e \"Categoria CTe "
      "Complementar\".");
  const QString fundeinfraConta = QStringLiteral(
      "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar o campo \"Conta Contábil\".");
  const QString fundeinfraObjeto = QStringLiteral(
      "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento -> Fundeinfra\".");
  const QString multiConta = QStringLiteral("Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta Contábil\".");
  const QString multiObjeto = QStringLiteral(
      "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Integração -> Multi CTe\".");
  // The comparison is exact, including the space and carriage return in the middle of the text.
  const QString layout = QStringLiteral(
      "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida\" \r"
      "foi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da etiqueta. Por favor verifique!");
  const QString camara = QStringLiteral("Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\".");
  const QString pallet = QStringLiteral(
      "Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo \"Layout Etiqueta Pesagem "
      "Pallet\".");
  struct Caso {
    QStringList colunas;  // COLUMN=value, "" for null
    QString mensagem;     // "" when the save goes through
    // Name of the edit that must take the focus; null skips the check. Just two names are told
    // apart below: anything other than "dbeCategoriaCTe" is compared with the complementary
    // category's edit.
    const char* foco = nullptr;
    // True when the refusal must also bring the Expedição page to the front.
    bool expedicao = false;
  };
  // Cases fill just enough to reach the check they aim at. For Multi CTe, categories 0 and 0 count
  // as empty and focus the first edit; 5 and null focus the second; 5 and 6 get through to the
  // account check; adding account 3101, which has a cost centre, leads to the cost object message.
  // For Fundeinfra, a cost object of null and one of 0 are refused alike.
  const Caso casos[] = {
      {{QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("MULTICTE_CATEGORIA=0"), QStringLiteral("MULTICTE_COMP_CATEGORIA=0")},
       categorias, "dbeCategoriaCTe"},
      {{QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("MULTICTE_CATEGORIA=5"), QStringLiteral("MULTICTE_COMP_CATEGORIA=")},
       categorias, "dbeCategoriaCTeComplementar"},
      {{QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=0")}, fundeinfraConta},
      {{QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=3101"), QStringLiteral("OBJETO_CUSTO_FUNDEINFRA=")},
       fundeinfraObjeto},
      {{QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=3101"), QStringLiteral("OBJETO_CUSTO_FUNDEINFRA=0")},
       fundeinfraObjeto},
      {{QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("MULTICTE_CATEGORIA=5"), QStringLiteral("MULTICTE_COMP_CATEGORIA=6"),
        QStringLiteral("MULTICTE_CONTA_CONTABIL=")},
       multiConta},
      {{QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("MULTICTE_CATEGORIA=5"), QStringLiteral("MULTICTE_COMP_CATEGORIA=6"),
        QStringLiteral("MULTICTE_CONTA_CONTABIL=3101")},
       multiObjeto},
      {{QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO=P")}, layout, nullptr, true},
      {{QStringLiteral("IMPRIME_ETQ_CLIENTE_EXPEDICAO=U")}, layout, nullptr, true},
      {{QStringLiteral("UTILIZA_AREA_SEPARACAO=1")}, camara, nullptr, true},
      {{QStringLiteral("ATIVAR_PESO_PALLET_EXPEDICAO=1")}, pallet, nullptr, true},
      // Passing: an account without cost centre (centre 0), one the query does not find, a complete
      // Multi CT-e, label layout "N".
      {{QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=3102"),
        QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("MULTICTE_CATEGORIA=5"), QStringLiteral("MULTICTE_COMP_CATEGORIA=6"),
        QStringLiteral("MULTICTE_CONTA_CONTABIL=3109"), QStringLiteral("EMPRESA_LOCAL_FUNDEINFRA=1"), QStringLiteral("ESPECIE_FUNDEINFRA=1"),
        QStringLiteral("FORNECEDOR_FUNDEINFRA=1"), QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE=1"), QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE=7")},
       QString()},
  };
  ScriptedMessages script;
  for (const Caso& c : casos) {
    altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
      // The Multi CTe category edits of the Integração tab, for the focus of the first check.
      TDBEdit* categoria = e.dbeCategoriaCTe;
      TDBEdit* complementar = e.dbeCategoriaCTeComplementar;
      // The text is cut at the first equals sign and the rest is the value, so
      // "MULTICTE_COMP_CATEGORIA=" gives an empty value and clears the field to null, while
      // "MULTICTE_CATEGORIA=0" stores a real zero.
      for (const QString& cv : c.colunas) {
        const QString nome = cv.section(u'=', 0, 0), v = cv.section(u'=', 1);
        v.isEmpty() ? q().fieldByName(nome).clear() : q().fieldByName(nome).setAsString(v);
      }
      // As ticking "Ativar Integração Multi CTe" does: its edits take input.
      if (q().fieldByName(QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE")).asString() == QLatin1String("1"))
        e.HabilitaIntegracaoMultiCTe(true);
      // The warning is queued before the click. After it the editor must still be open and the row
      // still in Edit, which shows that the save stopped before posting.
      if (!c.mensagem.isEmpty()) {
        script.expectMessage(TMsgDlgType::mtWarning, c.mensagem);
        clica(e.B_Grava);
        EXPECT_TRUE(e.isModalRunning()) << c.mensagem.toStdString() << script.verify().toStdString();
        EXPECT_EQ(q().state(), DataSetState::Edit);
        if (c.foco) {
          EXPECT_EQ(e.ActiveControl(), QLatin1String(c.foco) == QLatin1String("dbeCategoriaCTe") ? categoria : complementar);
        }
        if (c.expedicao) {
          EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheetExp);
        }
        // The label layout rule guards the close as well as the save, so these two cases (P and U)
        // cannot leave through the usual question. Another page is selected first; otherwise
        // finding the Expedição page in front would prove nothing about the close.
        if (c.expedicao && c.mensagem == layout) {
          // The close is refused too, on the Expedição page.
          e.PageControl1->setActivePage(e.TabSheet2);
          script.expectMessage(TMsgDlgType::mtWarning, layout);
          clica(e.B_Sair);
          EXPECT_TRUE(e.isModalRunning());
          EXPECT_EQ(e.PageControl1->ActivePage(), e.TabSheetExp);
          // Takes the value back to "N" and cancels the edit, so the close after the lambda meets
          // neither the layout warning nor unsaved data. That is why this branch queues no
          // confirmation box.
          campo("IMPRIME_ETQ_CLIENTE_EXPEDICAO").setAsString(QStringLiteral("N"));
          q().cancel();
        } else {
          // Raised by the close after the lambda; No discards the case's values before the next
          // case opens the row.
          script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
        }
      } else {
        clica(e.B_Grava);
      }
    });
    // Stops at the first failing case, because a box left in the queue would be matched against
    // the next case and give misleading failures.
    ASSERT_EQ(script.verify(), QString()) << c.colunas.join(u',').toStdString();
  }
  // The passing case reached the database with account 3109: an account that the query does not
  // find asks for no cost object.
  EXPECT_EQ(linhaGravada(1, QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA || '|' || MULTICTE_CONTA_CONTABIL")), QStringLiteral("1|3109"));
}

// The row is valid except for its null hour, and the limit is changed from 1 to 3 so that there is
// something to write. The stored 1 at the end shows that the refusal and the No answer kept the 3
// out.
TEST_F(Editor, EmptyLargestAccumulationHourIsAlwaysRefused) {
  empresaValida(1, {QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO=NULL"), QStringLiteral("PERCENTUAL_LIMITE_TROCA=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("PERCENTUAL_LIMITE_TROCA").setAsFloat(3);
    script.expectMessage(QStringLiteral("informe uma hora"));
    clica(e.B_Grava);
    // The expectation above gives only the text, so the kind of box is checked separately.
    EXPECT_EQ(script.messages.last().kind, MessageRequest::Kind::ShowMessage);
    EXPECT_TRUE(e.isModalRunning());
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhaGravada(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("1"));
}

// Runs all refusals in one editor session, unlike the save button test. The row stays in Edit
// throughout, so every case has to put its own columns back before the next one begins.
TEST_F(Editor, SaveStepsOneToTwentyThreeRefuseWithTheirMessageAndWriteNothing) {
  // Category 10 is active with OPERACAO 'V', 11 is inactive with 'R' and 12 is active with 'R'.
  // The cases need this mix: 11 fails for being inactive, and 10 is acceptable as a freight
  // category but not as the transfer category.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (10, 'Venda', 1, 'V')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (11, 'Parada', 0, 'R')"));
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES (12, 'Transfere', 1, 'R')"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (80, 'Logística')"));
  exec(QStringLiteral("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Vendas')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO)"
                      " VALUES (1, 'ICMS-ST', 2201, 1, 1)"));
  // Links account 1 to cost object 80 and not to 81, which is what separates the stored, permitted
  // object from the refused one.
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (1, 80)"));
  // Company 1 reads its ICMS-ST account (CONTA 2201) with cost object 80; category 11 was deactivated
  // after it was stored.
  empresaValida(1, {QStringLiteral("CATEGORIA_FRETE_SAIDA=11"), QStringLiteral("CATEGORIA_TRANSFERENCIA=12"),
                    QStringLiteral("CONTA_CONTABIL_ICMSST_ANT=1"), QStringLiteral("OBJETO_CUSTO_ICMSST_ANT=80"),
                    QStringLiteral("EMPRESA_LOCAL_ICMSST_ANT=1"), QStringLiteral("ESPECIE_TITULO_ICMSST_ANT=1")});
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'DM', 'Duplicata')"));
  abre();
  const QString grupo = QStringLiteral(
      "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os demais também "
      "deverão conter valores! ");
  const QString danfe = QStringLiteral(
      "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\nA variável "
      "<inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável <final_trecho_consumidor_final> ");
  const QString serieEnt = QStringLiteral("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
  const QString serieSai = QStringLiteral("Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!");
  const QString dias = QStringLiteral("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0");
  // One set of edits on the valid row, with the box it must raise and the state of the account
  // query it needs.
  struct Caso {
    QStringList colunas;  // COLUMN=value, nothing after = null
    QString mensagem;     // "" passes the steps
    // Type expected for the box. It is not read for the two category messages, which are matched
    // by text alone.
    TMsgDlgType tipo = TMsgDlgType::mtError;
    // Goes into plano_contas_unificado. With OBJETO_CUSTO_ICMSST_ANT cleared, 0 leads to the
    // message for the whole group, while 1 with the account open leads to the one for the cost
    // object.
    int plano = 0;
    // Opens the ICMS-ST account query on CONTA 2201 before the save, for the cases about the cost
    // object.
    bool abreConta = false;
  };
  // Limits are tested from just outside: 919 and 970 for the series, 0, null and -1 for the days.
  // The accepted ends, 920, 969 and 1 day, are in the test of the passing row. For the inactivity
  // block, one of two fields is filled and the message names the other. In the last case category
  // 10 is active, but its OPERACAO is 'V' where the stored 12 has 'R'.
  const Caso casos[] = {
      {{QStringLiteral("LIMITA_DATA_ROMANEIO=1"), QStringLiteral("DIAS_DATA_ROMANEIO=0")}, dias},
      {{QStringLiteral("LIMITA_DATA_ROMANEIO=1"), QStringLiteral("DIAS_DATA_ROMANEIO=")}, dias},
      {{QStringLiteral("LIMITA_DATA_ROMANEIO=1"), QStringLiteral("DIAS_DATA_ROMANEIO=-1")}, dias},
      {{QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL=919")}, serieEnt},
      {{QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL=970")}, serieEnt},
      {{QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL=1")}, serieSai},
      {{QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE=1"), QStringLiteral("ULTIMA_COMPRA_REALIZADA=30")},
       QStringLiteral("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente")},
      {{QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE=1"), QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO=30")},
       QStringLiteral("Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio Cliente")},
      {{QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA=")},
       QStringLiteral("É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!")},
      {{QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO=")},
       QStringLiteral("É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!")},
      {{QStringLiteral("DADOS_ADICIONAIS_DANFE=<final_trecho_consumidor_final> x <inicio_trecho_consumidor_final>")}, danfe,
       TMsgDlgType::mtWarning},
      {{QStringLiteral("DADOS_ADICIONAIS_DANFE=<inicio_trecho_consumidor_final> sem fim")}, danfe, TMsgDlgType::mtWarning},
      // A changed category is tested (11 is inactive, 99 unknown); an unchanged one is not.
      {{QStringLiteral("CATEGORIA_FRETE_SAIDA=10"), QStringLiteral("CATEGORIA_TRANSFERENCIA=11")},
       QStringLiteral("Atenção! Esta categoria está desativada!"), TMsgDlgType::mtWarning},
      {{QStringLiteral("CATEGORIA_FRETE_SAIDA=99")}, QStringLiteral("Categoria não cadastrada!"), TMsgDlgType::mtWarning},
      {{QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO=1")},
       QStringLiteral("Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!")},
      {{QStringLiteral("EMPRESA_LOCAL_ICMSST_ANT="), QStringLiteral("CODIGO_ESPECIE_ANT=")}, grupo},
      {{QStringLiteral("CODIGO_ESPECIE_ANT=")}, grupo},
      {{QStringLiteral("OBJETO_CUSTO_ICMSST_ANT=")}, grupo, TMsgDlgType::mtError, 0},
      {{QStringLiteral("OBJETO_CUSTO_ICMSST_ANT=")},
       QStringLiteral("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado! "),
       TMsgDlgType::mtError, 1, true},
      {{QStringLiteral("OBJETO_CUSTO_ICMSST_ANT=81")},
       QStringLiteral("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não permitido para esta Conta "
                      "Contábil! Verificar Tabela de Rateio! "),
       TMsgDlgType::mtError, 1, true},
      {{QStringLiteral("CATEGORIA_TRANSFERENCIA=10")}, QStringLiteral("Categoria de Saída de Transferência inválida! ")},
  };
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      // Keeps the values from before the case. A column may appear once per case: a second entry
      // would overwrite the saved original with the edited value, and the case would leak into the
      // next one.
      QHash<QString, QVariant> antes;
      for (const QString& cv : c.colunas) {
        const QString nome = cv.section(u'=', 0, 0), v = cv.section(u'=', 1);
        antes.insert(nome, q().fieldByName(nome).value());
        v.isEmpty() ? q().fieldByName(nome).clear() : q().fieldByName(nome).setAsString(v);
      }
      e.plano_contas_unificado = c.plano;
      // Closed for every case, so an account opened by an earlier one does not influence the
      // checks of the next.
      e.Q_ContaContabilAnt.close();
      if (c.abreConta) {
        // The query takes the account number, CONTA 2201, and not the key 1 that the parameter row
        // stores in CONTA_CONTABIL_ICMSST_ANT.
        e.Q_ContaContabilAnt.paramByName(QStringLiteral("conta")).setAsFloat(2201);
        e.Q_ContaContabilAnt.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(1);
        e.Q_ContaContabilAnt.open();
      }
      // The category routine shows its own box.
      if (c.mensagem.startsWith(QStringLiteral("Atenção! Esta")) || c.mensagem.startsWith(QStringLiteral("Categoria não")))
        script.expectMessage(c.mensagem);
      else
        script.expectMessage(c.tipo, c.mensagem);
      clica(e.B_Grava);
      EXPECT_TRUE(e.isModalRunning()) << c.mensagem.toStdString();
      EXPECT_EQ(q().state(), DataSetState::Edit);
      // A refusal must not leave a transaction open, or the next save would start inside it.
      EXPECT_FALSE(db().inTransaction());
      // Values are written back one by one instead of cancelling, because a cancel would end the
      // edit that the following cases rely on.
      for (auto it = antes.begin(); it != antes.end(); ++it)
        q().fieldByName(it.key()).setValue(it.value());
    }
    // Read while the editor is still open: '-' stands for the null outgoing series and 11 is the
    // stored freight category, together "-11". Had the case with series 1 or category 10 been
    // written, the text would differ.
    EXPECT_EQ(linhaGravada(1, QStringLiteral("NVL(SERIE_NFE_SAI_PRODUTOR_RURAL, '-') || NVL(CATEGORIA_FRETE_SAIDA, 0)")), QStringLiteral("-11"));
    e.plano_contas_unificado = 0;
    e.Q_ContaContabilAnt.close();
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
}

// Starts from a row whose stored values contradict what the save should leave, then types codes
// where the table keeps ids. The two reads at the end compare the columns that the save derives.
TEST_F(Editor, PassingRowGetsTheWritesOfTheStepsAndIsSavedInOneTransaction) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (1, 'BLQ', 'B')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (3, 'INA', 'I')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (4, 'DM', 'D')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (5, 'NP', 'N')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FRO.CATEGORIA_VIAGEM (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES (6, 'LOC', 'Local')"));
  // Permission row under ID_PARAMETRO 1, to go with the VISUALIZAR_TIPO_AGENTE of 1 expected
  // below.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.PERMISSAO_TIPO_AGENTE (ID_PERMISSAO_TIPO_AGENTE, ID_PARAMETRO, USUARIO) VALUES (1, 1, 'ANA')"));
  // These overrides are SQL literals, hence NULL, the quoted '920' and the decimal point, unlike
  // the plain text used in the case tables. Series 920 and 969 are the two ends of the permitted
  // range, and 1 is the smallest permitted number of days.
  empresaValida(1, {QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO=0.5"), QStringLiteral("HORA_BLOQUEIO_INATIVIDADE=NULL"),
                    QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO=1"), QStringLiteral("HORA_BLOQUEIO_INADIMPLENCIA=0.25"),
                    QStringLiteral("SITUACAO_CLIENTE_AUTO_BLOQUEIO=1"),
                    QStringLiteral("SITUACAO_CLIENTE_INATIVO=3"), QStringLiteral("UTILIZA_NUMERO_LOTE_RECEPCAO=0"),
                    QStringLiteral("OBRIGA_NUMERO_LOTE_RECEPCAO=1"), QStringLiteral("UTILIZA_DATA_VALIDADE_RECEPCAO=1"),
                    QStringLiteral("OBRIGA_DATA_VALIDADE_RECEPCAO=1"), QStringLiteral("ESPECIE_TITULO_ICMS=4"),
                    QStringLiteral("ESPECIE_TITULO_MEIA_NOTA=5"), QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL='920'"),
                    QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL='969'"), QStringLiteral("LIMITA_DATA_ROMANEIO=1"),
                    QStringLiteral("DIAS_DATA_ROMANEIO=1")});
  // Renamed after the parameter row was created, so the name read after the save has to come from
  // the company table as it is now.
  exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Frigorífico Novo Nome' WHERE CODIGO_EMPRESA = 1"));
  empresaValida(2);  // "Empresa 2" comes first in the selector's list
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    campo("CODIGO_SITUACAO").setAsString(QStringLiteral("INA"));  // the code the tab shows
    campo("CODIGO_SITUACAO_INATIVO").clear();                     // cleared code clears its id
    campo("CODIGO_ESPECIE").setAsString(QStringLiteral("NP"));
    campo("CODIGO_ESPECIE_MEIA_NOTA").setAsString(QStringLiteral("XX"));  // unknown: null
    campo("CODIGO_CATEGORIA_VIAGEM").setAsString(QStringLiteral("LOC"));
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
    // Must be company 1's current name. Taking the first entry of the list instead of the edited
    // company would give "Empresa 2".
    EXPECT_EQ(valor("RAZAO_SOCIAL"), QStringLiteral("Frigorífico Novo Nome"));
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(db().inTransaction());
  // The null inactivity hour becomes 0. The lot number is not in use (UTILIZA 0), so its stored
  // obligation of 1 drops to 0, while the expiry date is in use and keeps its 1: together "01".
  // The hour 0.5 reads ".5" because Oracle's number to text conversion omits the leading zero.
  EXPECT_EQ(linhaGravada(1, QStringLiteral("HR_EXECUCAO_MAIOR_ACUMULO || '|' || HORA_BLOQUEIO_INATIVIDADE || '|' || ROTINA_BLOQUEIO_INADIMPLENCIA || '|' || "
                                           "VALIDA_LINHA_PROD_PEDIDO_WEB || '|' || OBRIGA_NUMERO_LOTE_RECEPCAO || OBRIGA_DATA_VALIDADE_RECEPCAO")),
            QStringLiteral(".5|0|ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA|0|01"));
  // Code INA turns the automatic block from 1 into 3, and the cleared inactive code turns 3 into
  // null, shown as '-'. NP turns the ICMS title type from 4 into 5, the unknown XX turns 5 into
  // null, and LOC gives travel category 6.
  EXPECT_EQ(linhaGravada(1, QStringLiteral("SITUACAO_CLIENTE_AUTO_BLOQUEIO || '|' || NVL(TO_CHAR(SITUACAO_CLIENTE_INATIVO), '-') || '|' || "
                                           "VISUALIZAR_TIPO_AGENTE || '|' || ESPECIE_TITULO_ICMS || '|' || NVL(TO_CHAR(ESPECIE_TITULO_MEIA_NOTA), '-') "
                                           "|| '|' || ID_CATEGORIA_VIAGEM")),
            QStringLiteral("3|-|1|5|-|6"));
}

TEST_F(Editor, NewRowIsInsertedOnceAndNovoWhoseSaveFailsStartsNoRow) {
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Um')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Dois')"));
  abre();
  // Fills what the defaults leave unfit for saving: both series inside 920 to 969, the write-off
  // type 7 inserted by SetUp, the instruction and the hour. It works on the current row, so it has
  // to be called again after "Novo" starts another one.
  auto completa = [&] {
    campo("SERIE_NFE_ENT_PRODUTOR_RURAL").setAsString(QStringLiteral("920"));
    campo("SERIE_NFE_SAI_PRODUTOR_RURAL").setAsString(QStringLiteral("920"));
    campo("CODIGO_BAIXA_CANCELAMENTO_NOTA").setAsInteger(7);
    campo("CODIGO_INSTRUCAO_CANCELAMENTO").setAsInteger(2);
    campo("DESC_HR_EXECUCAO_MAC").setAsString(QStringLiteral("06:00"));
  };
  ScriptedMessages script;
  script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) {
    TF_ParametrosVendaDetalhe& e = *editor();
    // "Novo" saves the current row first: refused, so no second row starts.
    script.expectMessage(TMsgDlgType::mtError,
                         QStringLiteral("É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"));
    // The series are corrected first so that the refusal comes from the next gap, the write-off
    // type. DESC_HR_EXECUCAO_MAC has not been set yet at this point.
    campo("SERIE_NFE_ENT_PRODUTOR_RURAL").setAsString(QStringLiteral("920"));
    campo("SERIE_NFE_SAI_PRODUTOR_RURAL").setAsString(QStringLiteral("920"));
    clica(e.B_Novo);
    // Insert on company 1 means that the unsaved row is still the current one and was not replaced
    // by a fresh one.
    EXPECT_EQ(q().state(), DataSetState::Insert);
    EXPECT_EQ(valor("CODIGO_EMPRESA"), QStringLiteral("1"));
    completa();
    clica(e.B_Novo);  // company 1 saved, a new row with every default
    EXPECT_EQ(q().state(), DataSetState::Insert);
    EXPECT_EQ(valor("PESO_MINIMO_EXPEDICAO"), QStringLiteral("60"));
    EXPECT_EQ(valor("RECOLHIMENTO_FUNDEINFRA"), QStringLiteral("A"));
    // Chooses the company as a user would: the key is set and the selector's close-up handler is
    // then called by hand. The second row needs company 2, since company 1 has just been saved.
    e.DBLookupComboBox1->setKeyValue(2);
    e.DBLookupComboBox1CloseUp(e.DBLookupComboBox1);
    completa();
    clica(e.B_Grava);
  });
  form->btnNovo->Click();
  EXPECT_EQ(script.verify(), QString());
  // Lists company and weight for every stored row, so a row inserted twice would show as a
  // repeated "1:60".
  EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(CODIGO_EMPRESA || ':' || PESO_MINIMO_EXPEDICAO, ',') WITHIN GROUP (ORDER BY CODIGO_EMPRESA) "
                                  "FROM ZORDA_VEN.PARAMETROS")),
            QStringLiteral("1:60,2:60"));
  EXPECT_EQ(q().recordCount(), 2);  // the list was read again
}

TEST_F(Editor, SaveWritesTheObservationAfterTheRow) {
  empresaValida(1, {QStringLiteral("OBSERVACAO='antes'"), QStringLiteral("PERCENTUAL_LIMITE_TROCA=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The observation has its own query on the list form, separate from MainTable, although both
    // end up in the same PARAMETROS row.
    zorda::data::Query& obs = form->Q_ObservacaoBloqueioDevolucao;
    ASSERT_TRUE(obs.isActive());
    obs.edit();
    obs.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("depois"));
    campo("PERCENTUAL_LIMITE_TROCA").setAsFloat(5);
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
    // Saving also closes the observation query, so its edit does not stay pending behind the list.
    EXPECT_FALSE(obs.isActive());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_FALSE(db().inTransaction());
  // Both changes must be there: "depois" from the observation query and 5 from the main row. If
  // either write put back the values it had read earlier, one of them would be lost.
  EXPECT_EQ(linhaGravada(1, QStringLiteral("OBSERVACAO || '|' || PERCENTUAL_LIMITE_TROCA")), QStringLiteral("depois|5"));
}

// Same edits as in the test of the saved observation, left through the close button. The question
// must cover both datasets: No has to drop the observation as well as the row, leaving "antes|1".
TEST_F(Editor, CloseAnsweredNoDiscardsTheRowAndTheObservation) {
  empresaValida(1, {QStringLiteral("OBSERVACAO='antes'"), QStringLiteral("PERCENTUAL_LIMITE_TROCA=1")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    zorda::data::Query& obs = form->Q_ObservacaoBloqueioDevolucao;
    ASSERT_TRUE(obs.isActive());
    obs.edit();
    obs.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("depois"));
    campo("PERCENTUAL_LIMITE_TROCA").setAsFloat(5);
    // Queued before the click, because the close button itself raises the question here.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
    clica(e.B_Sair);
    EXPECT_FALSE(obs.isActive());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linhaGravada(1, QStringLiteral("OBSERVACAO || '|' || PERCENTUAL_LIMITE_TROCA")), QStringLiteral("antes|1"));
}

TEST_F(Editor, AgentPermissionRows) {
  empresaValida(3);
  abre();
  ScriptedMessages script;
  altera(3, script, [&](TF_ParametrosVendaDetalhe& e) {
    zorda::data::Query& agentes = e.Q_Permissao_Agente;
    EXPECT_TRUE(agentes.isEmpty());
    // Appending fills the defaults: the parameter id comes from the edited company (3) and the
    // profile flags start at 0. A row without that id would not belong to these parameters.
    agentes.append();
    EXPECT_EQ(agentes.fieldByName(QStringLiteral("ID_PARAMETRO")).asString(), QStringLiteral("3"));
    EXPECT_EQ(agentes.fieldByName(QStringLiteral("GERENTE")).asString(), QStringLiteral("0"));
    agentes.fieldByName(QStringLiteral("USUARIO")).setAsString(QStringLiteral("ANA"));
    agentes.fieldByName(QStringLiteral("VENDEDOR")).setAsInteger(1);
    agentes.post();
    // The descriptions follow the flags of the same row: VENDEDOR 1 reads "Sim" and GERENTE, left
    // at its default 0, reads "Não".
    EXPECT_EQ(agentes.fieldByName(QStringLiteral("DESCRICAO_VENDEDOR")).asString(), QStringLiteral("Sim"));
    EXPECT_EQ(agentes.fieldByName(QStringLiteral("DESCRICAO_GERENTE")).asString(), QStringLiteral("Não"));
    // The rows are kept as cached updates: the first call sends them to the database and the
    // second clears the cache, so they no longer count as pending.
    agentes.applyUpdates();
    agentes.commitUpdates();
    EXPECT_EQ(e.F_ParametrosVendaDetalheAgente->windowTitle(), QStringLiteral("Detalhes Permissões Agentes"));
    EXPECT_EQ(e.F_ParametrosVendaDetalheAgente->DBCheckBox3->text(), QStringLiteral("Vendedor"));
    // The detail form's box follows the current permission row, so the VENDEDOR set above shows as
    // ticked.
    EXPECT_TRUE(e.F_ParametrosVendaDetalheAgente->DBCheckBox3->isChecked());
    clica(e.B_Grava);
  });
  EXPECT_EQ(script.verify(), QString());
  // User, VENDEDOR and GERENTE joined: "ANA", 1 and 0.
  EXPECT_EQ(scalar(QStringLiteral("SELECT USUARIO || VENDEDOR || GERENTE FROM ZORDA_VEN.PERMISSAO_TIPO_AGENTE")), QStringLiteral("ANA10"));
  EXPECT_EQ(linhaGravada(3, QStringLiteral("VISUALIZAR_TIPO_AGENTE")), QStringLiteral("1"));
}

TEST_F(Editor, DemoCompaniesSaveThroughTheFirstSteps) {
  // Swaps the fixture's database for one created with the demo data, and connects again before the
  // list opens, so that the form reads the demo rows.
  path = dir.filePath(QStringLiteral("demo.db"));
  zorda::database::createDatabaseFromTemplate(path, true);
  conecta(QStringLiteral("1"));
  abre();
  // The codes are collected first because altera() moves the same dataset and a save reads it
  // again; looping over the dataset directly would lose its place.
  QList<int> empresas;
  for (q().first(); !q().eof(); q().next())
    empresas << q().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger();
  ASSERT_GE(empresas.size(), 3);  // every demo company with sales parameters
  bool marcas = false;
  ScriptedMessages script;
  for (int empresa : empresas) {
    altera(empresa, script, [&](TF_ParametrosVendaDetalhe& e) {
      // Remembers whether some row carries the consumer marker. Without one, the saves would pass
      // without exercising the check on the order of the markers, and the test would say less than
      // it seems to.
      marcas = marcas || campo("DADOS_ADICIONAIS_DANFE").asString().contains(QStringLiteral("<final_trecho_consumidor_final>"));
      // Nothing is edited and no box is queued, so the demo row must satisfy the checks as stored.
      clica(e.B_Grava);
      EXPECT_FALSE(e.isModalRunning()) << empresa;
    });
    EXPECT_EQ(script.verify(), QString()) << empresa;
  }
  EXPECT_TRUE(marcas);
  EXPECT_EQ(scalarDaBiblioteca(QStringLiteral("SELECT ROTINA_BLOQUEIO_INADIMPLENCIA FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1")),
            QStringLiteral("ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
}

int main(int argc, char** argv) {
  // Widgets need a QApplication, so it is created before the tests run and outlives them. It also
  // takes Qt's own options out of argc and argv before GoogleTest reads the rest.
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
