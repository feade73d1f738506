// The save steps of the accounts, registries and entities and of the integrations, billing and
// receiving rules: one table of rows, each with its exact message and box, nothing written; the
// writes of a passing row; the traceability flag of the clients cleared only by the last company.

#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/tests/salesparamstest.h"

using namespace zorda::salesparams;
using namespace zorda::ui;
using zorda::data::DataSetState;

namespace {

// Fixture for the save rules. SetUp fills the registries that the rules look up, with matching and
// deliberately unsuitable records; the tests then point a company's row at one or the other by id
// or code. When changing a record here, look for its id in the tests' tables.
class Passos : public SalesParamsTest {
 protected:
  void SetUp() override {
    SalesParamsTest::SetUp();
    // The statements run in the listed order, so cost objects and accounts are there before the
    // rows linking them, and entities before their carriers. Pairs differ in the one property a
    // rule looks at: expense DC is marked C and DD is marked D, sector 1 is active and sector 2 is
    // not, blocking reason 1 has type L and reason 2 has type B.
    for (const char* sql : {
             // Accounts: commitment 300 on account 1 (cost centre, one cost object: 80), 302 on account
             // 2 (two objects), 301 not visible to finance.
             "INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (80, 'Logística')",
             "INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (81, 'Vendas')",
             "INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (82, 'Frota')",
             "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (1, 'ICMS', 2101, 1, 1)",
             "INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO) VALUES (2, 'Frete', 2102, 1, 1)",
             "INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (1, 80)",
             "INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (2, 80)",
             "INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (2, 81)",
             "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (300, 'ICMS', 1, 1, 1)",
             "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (301, 'Oculto', 1, 0, 1)",
             "INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO, ID_CONTA_CONTABIL) VALUES (302, 'Frete', 1, 1, 2)",
             "INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, ATIVA) VALUES (5, 'Parada', 0)",
             "INSERT INTO ZORDA_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (1, 'DC', 'Descarga', 'C')",
             "INSERT INTO ZORDA_FRO.TIPO_DESPESA (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (2, 'DD', 'Multa', 'D')",
             "INSERT INTO ZORDA_FIN.ESPECIE_COMISSAO (SEQUENCIAL_ESPECIE_COMISSAO, NOME, CODIGO_ESPECIE) VALUES (4, 'Estorno', 'EC')",
             // Entity 700 a carrier without freight bills, 701 an inactive carrier.
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (700, 700, 'Transporte Sem CTe', 1)",
             "INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (701, 701, 'Transporte Parado', 0)",
             "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (1, 700, 0)",
             "INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (2, 701, 1)",
             "INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO) VALUES (1, 'VAR', 'Varejo')",
             "INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO) VALUES (2, 'ATA', 'Atacado')",
             "INSERT INTO ZORDA_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (1, 'S1', 'Expedição', 1)",
             "INSERT INTO ZORDA_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (2, 'S2', 'Desossa', 0)",
             "INSERT INTO ZORDA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES (1, 'M1', 'Liberação', 'L', 1)",
             "INSERT INTO ZORDA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES (2, 'M2', 'Avaria', 'B', 1)",
         })
      exec(QString::fromUtf8(sql));
  }
  void TearDown() override {
    // A test that stops before abre() leaves the pointer null. The form is freed ahead of the base
    // fixture, which takes down what the form was opened on.
    if (form)
      form->Free();
    SalesParamsTest::TearDown();
  }
  void abre() {
    form = zorda::ui::create<TF_ParametrosVenda>(&app);
    F_ParametrosVenda = form;
    form->Show();
  }
  zorda::data::Query& q() { return *form->MainTable; }
  // Gives the live field of the current row, not its text, so a write through it changes the edit
  // in progress. The caller must already be on the right company, which altera() sees to.
  zorda::data::Field& campo(const QString& nome) { return q().fieldByName(nome); }
  // The click is passed through dispatchEvent instead of calling Click() straight away, and the
  // tests go on after a refusal by looking at the scripted message and the editor's state. The
  // button is captured by value, so the function doesn't depend on this parameter staying alive.
  static void clica(TSpeedButton* b) { dispatchEvent(b, [b] { b->Click(); }); }
  // Opens the editor on one company and runs act while the dialog is up. The callback is queued
  // first because the click below does not return until the dialog has closed; for the same reason
  // the captured references are still valid when act runs.
  void altera(int empresa, ScriptedMessages& script, const std::function<void(TF_ParametrosVendaDetalhe&)>& act) {
    // In a helper, a failed assertion leaves just the helper. The calling test goes on without its
    // act having run, and its later checks then fail as well or compare the unchanged row.
    ASSERT_TRUE(q().locate(QStringLiteral("CODIGO_EMPRESA"), empresa));
    script.expectModal(QStringLiteral("TF_ParametrosVendaDetalhe"), [&](TForm&) { act(*F_ParametrosVendaDetalhe.get()); });
    form->btnAltera->Click();
  }
  // Reads the table itself and not the list's query, so an edit that has not been saved does not
  // show. The first argument is put into the statement as it is and may be a whole expression
  // joining several columns; it must not contain a percent sign followed by a number, which the
  // second arg() would replace.
  QString linha(int empresa, const QString& colunas) {
    return scalar(QStringLiteral("SELECT %1 FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = %2").arg(colunas).arg(empresa));
  }
  TF_ParametrosVenda* form = nullptr;
};

}  // namespace

TEST_F(Passos, EachRuleRefusesWithItsMessageAndWritesNothing) {
  // Values given to the fixture are written as SQL, so texts carry quotes here. The strings in the
  // table below go into fields and are plain text without them. The rest of this row is valid,
  // which lets each case break one rule at a time.
  empresaValida(1, {QStringLiteral("PERCENTUAL_LIMITE_TROCA=1"), QStringLiteral("OBSERVACAO='Bloqueio por devolução'")});
  abre();
  // The answer for a code that no expense type has, such as ZZ.
  const QString despesa = QStringLiteral("Tipo Despesa inválido ou não cadastrado.");
  // DD does exist, but it is marked D, so it gets past the lookup and is refused for its kind. The
  // unloading expense and the toll expense share this text.
  const QString credito = QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");
  const QString aba = QStringLiteral(" para a aba Recepção de Produtos- > Devolução Entrada Física.");
  // Turns on the rules about the sector and the blocking reason. Its three rows go one step
  // further each time: no sector, then the inactive sector 2, then the active sector 1 with reason
  // 1, which is refused because its type is L. Ids and codes are set together so that both name
  // the same record.
  const QString bloqueio = QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO=1");
  // Worked out at run time, so the date lies after the current day whenever the test runs, which
  // is what the rule on the invoicing control date refuses.
  const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("dd/MM/yyyy"));
  using K = TMsgDlgType;
  // The defaults describe the commonest case, an error box without the unified chart, so a row
  // spells out just where it differs.
  struct Caso {
    QStringList colunas;  // COLUMN=value; nothing after "=" for null
    QString mensagem;
    // Not compared when informacao is set, because a plain box is expected by its text alone.
    K tipo = K::mtError;
    // Copied into the editor before the save. With 0 the commitments and entry categories are not
    // checked, so the rows about them set 1.
    int plano = 0;
    bool informacao = false;  // a plain ShowMessage box
  };
  // Commitment 302 is on account 2, which allows objects 80 and 81, so object 82 is refused.
  // Commitment 301 exists but is hidden from finance, and 999 does not exist; both get the same
  // kind of message. Where one switch requires several fields, the first row leaves out one field
  // and the next fills it and leaves out another, so the rules are met in turn. Times are
  // fractions of a day: 0.75 is 18:00 and 0.3333333333 is 08:00, giving a start after the end, and
  // then two equal times.
  const Caso casos[] = {
      // Unified chart: commitments and entry categories are checked only with it.
      {{QStringLiteral("EMPENHO_ICMS=302"), QStringLiteral("OBJETO_CUSTO_ICMS=82")},
       QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), K::mtError, 1},
      {{QStringLiteral("EMPENHO_ICMS=301")},
       QStringLiteral("Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
       K::mtError, 1},
      {{QStringLiteral("CATEGORIA_FRETE_VENDA=5")}, QStringLiteral("Categoria de Entrada de venda não está ativa! "), K::mtError, 1},
      {{QStringLiteral("CATEGORIA_FRETE_TRANSFERENCIA=99")}, QStringLiteral("Categoria de Entrada de transferência não está ativa! "), K::mtError, 1},
      {{QStringLiteral("CATEGORIA_ENTRADA=5")}, QStringLiteral("Categoria de Entrada não está ativa! "), K::mtError, 1},
      {{QStringLiteral("EMPENHO_FRETE=999")},
       QStringLiteral("Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
       K::mtError, 1},
      {{QStringLiteral("EMPENHO_RECEBER_FE_FRETE=301")},
       QStringLiteral("Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no "
                      "cadastro de Plano de Contas! "),
       K::mtError, 1},
      {{QStringLiteral("UTILIZA_REMESSA_ARMAZENAGEM=1"), QStringLiteral("TIPO_MOV_ARMAZENAGEM=")},
       QStringLiteral("A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! ")},
      {{QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA=1"), QStringLiteral("ALMOXARIFADO_ESTOQUE_NOTA=")},
       QStringLiteral("É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! ")},
      {{QStringLiteral("GERA_ESTOQUE_IMPORTACAO_NOTA=1"), QStringLiteral("ALMOXARIFADO_ESTOQUE_NOTA=11"), QStringLiteral("TIPO_MOVIMENTACAO_IMPORTACAO=")},
       QStringLiteral("É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! ")},
      // An unknown commission species is named (not a conversion error).
      {{QStringLiteral("CODIGO_ESPECIE_CREDITO=XX")},
       QStringLiteral("Espécie de comissão \"XX\" não cadastrada! Verifique a espécie de estorno do conta corrente agente.")},
      {{QStringLiteral("OCORRENCIA_PAGAR_CANCELAMENTO=3"), QStringLiteral("CODIGO_ESPECIE_CREDITO=")},
       QStringLiteral("Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com titulo a pagar! ")},
      {{QStringLiteral("CODIGO_EMITENTE=700")}, QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"), K::mtWarning},
      {{QStringLiteral("ID_LAYOUT_TESTEIRA_RECEPCAO=4")},
       QStringLiteral("O \"Layout Testeira\" (4) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! "), K::mtWarning},
      {{QStringLiteral("LAYOUT_ETQ_CLIENTE_EXPEDICAO=6")},
       QStringLiteral("O \"Layout Etiqueta\" (6) da aba \"Expedição\" encontra-se inativo! Por favor, verifique! "), K::mtWarning},
      {{QStringLiteral("TIPO_MOV_ESTOQUE_CANCELAMENTO=8")},
       QStringLiteral("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não incida no Custo Médio. ")},
      {{QStringLiteral("IMPRIME_CANHOTO_PENDENTE_FAT=1"), QStringLiteral("CANHOTO_PENDENTE_DIAS=-1")},
       QStringLiteral("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique.")},
      {{QStringLiteral("CODIGO_DESPESA_DESCARGA=ZZ")}, despesa, K::mtWarning},
      {{QStringLiteral("CODIGO_DESPESA_DESCARGA=DD")}, credito, K::mtWarning},
      {{QStringLiteral("TAXA_ENTREGA_SETOR=1"), QStringLiteral("CODIGO_DESPESA_TAXA_ENTREGA=")},
       QStringLiteral("ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique.")},
      {{QStringLiteral("TAXA_ENTREGA_SETOR=1"), QStringLiteral("CODIGO_DESPESA_TAXA_ENTREGA=ZZ")},
       QStringLiteral("Tipo Despesa Taxa Entrega inválido ou não cadastrado."), K::mtWarning},
      {{QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO=1"), QStringLiteral("CATEGORIA_ENTRADA_FRETE=")},
       QStringLiteral("ATENÇÃO! É obrigatório informar a Categoria de Entrada. Por favor verifique.")},
      {{QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO=1"), QStringLiteral("CATEGORIA_ENTRADA_FRETE=2"), QStringLiteral("TIPO_DESPESA_COMPLEMENTO=")},
       QStringLiteral("ATENÇÃO! É obrigatório informar o Tipo Despesa Complemento. Por favor verifique.")},
      {{QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO=1"), QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO=0")},
       QStringLiteral("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"), K::mtWarning},
      {{QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO=1"), QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO=77")},
       QStringLiteral("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"), K::mtWarning},
      // A carrier code no carrier has counts as inactive.
      {{QStringLiteral("SEQUENCIAL_TRANSPORTADORA=99")},
       QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ")},
      {{QStringLiteral("TRANSPORTADORA_TRANSFERENCIA=2")},
       QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. Verificar o Cadastro "
                      "de Entidades! ")},
      {{QStringLiteral("INTEGRA_SAFE_TRACE=1")},
       QStringLiteral("Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário preencher todos os campos referênte a "
                      "Integração e adicionar os clientes que ativos na integração. "),
       K::mtWarning},
      {{QStringLiteral("BUSCA_ESPECIE_COBRANCA_VENDA=1"), QStringLiteral("ID_ESPECIE_COBRANCA_PADRAO=")},
       QStringLiteral("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é necessário preencher o "
                      "campo Espécie Cobrança Padrão. "),
       K::mtWarning},
      {{QStringLiteral("LAYOUT_EXPORTACAO_DADOS=3"), QStringLiteral("CODIGO_DESPESA_PEDAGIO=DD")}, credito, K::mtWarning},
      {{QStringLiteral("COTA_FATURAMENTO_ATE=1"), QStringLiteral("COTA_QUANTIDADE_DIAS=0")},
       QStringLiteral("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."), K::mtWarning},
      {{QStringLiteral("HORA_SAIDA_FATURAMENTO=1")},
       QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""), K::mtWarning},
      {{QStringLiteral("OBRIG_INF_ADIC_PRE_CADASTRO=1")},
       QStringLiteral("Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da aba integração pré "
                      "cadastro devem ser preenchidos!! ")},
      {{QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA=1"), QStringLiteral("CONTA_CONTABIL_FUNDEINFRA=9999"), QStringLiteral("ESPECIE_FUNDEINFRA=")},
       QStringLiteral("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a Pagar devem ser "
                      "preenchidos!! "),
       K::mtWarning},
      {{QStringLiteral("CODIGO_TIPO_CADASTRO=NAO")}, QStringLiteral("Tipo Cadastro não encontrado!"), K::mtInformation, 0, true},
      {{QStringLiteral("ATIVA_HORARIO_PEDIDOS=1"), QStringLiteral("HORA_INICIAL="), QStringLiteral("HORA_FINAL=0.75")},
       QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor verifique!")},
      {{QStringLiteral("ATIVA_HORARIO_PEDIDOS=1"), QStringLiteral("HORA_INICIAL=0.75"), QStringLiteral("HORA_FINAL=0.3333333333")},
       QStringLiteral("Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique.")},
      {{QStringLiteral("ATIVA_HORARIO_PEDIDOS=1"), QStringLiteral("HORA_INICIAL=0.3333333333"), QStringLiteral("HORA_FINAL=0.3333333333")},
       QStringLiteral("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!")},
      {{QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO=1"), QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO=")},
       QStringLiteral("Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço Pedido, por favor verifique!")},
      {{QStringLiteral("UTILIZA_NOTIFICACAO_LIB_PRECO=1"), QStringLiteral("ID_AUTO_TEXTO_LIBERACAO_PRECO=44")},
       QStringLiteral("Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."), K::mtWarning},
      {{QStringLiteral("REALIZA_RECEPCAO_AUTO=1"), QStringLiteral("CODIGO_DESTINO=")},
       QStringLiteral("O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está marcado. Informe o "
                      "destino recepção!"),
       K::mtWarning},
      {{QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO=1"), QStringLiteral("DATA_INICIO_CONTROLE_FAT=")},
       QStringLiteral("Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data Faturamento, Verifique!")},
      {{QStringLiteral("ATIVAR_CONTROLE_DT_FATURAMENTO=1"), QStringLiteral("DATA_INICIO_CONTROLE_FAT=") + amanha},
       QStringLiteral("A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!")},
      {{QStringLiteral("ID_AUTO_TEXTO_LOGISTICA=55")},
       QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."), K::mtWarning},
      {{QStringLiteral("ID_AUTO_TEXTO_LOGISTICA=56")},
       QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."), K::mtWarning},
      {{bloqueio, QStringLiteral("ID_SETOR_INDUSTRIA=")}, QStringLiteral("Atenção! Não foi informado o Setor Responsável") + aba},
      {{bloqueio, QStringLiteral("ID_SETOR_INDUSTRIA=2"), QStringLiteral("CODIGO_SETOR=S2"), QStringLiteral("ID_MOTIVO_BLOQUEIO=2")},
       QStringLiteral("Setor Responsável Desossa inativo no sistema."), K::mtWarning},
      {{bloqueio, QStringLiteral("ID_SETOR_INDUSTRIA=1"), QStringLiteral("CODIGO_SETOR=S1"), QStringLiteral("ID_MOTIVO_BLOQUEIO=1"),
        QStringLiteral("CODIGO_MOTIVO_BLOQUEIO=M1")},
       QStringLiteral("Motivo Bloqueio Liberação não é do tipo de Bloqueio."), K::mtWarning},
      {{QStringLiteral("CONTA_CORRENTE_FLEX_UTILIZA=1"), QStringLiteral("CONTA_CORRENTE_FLEX_INICIO=")},
       QStringLiteral("Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"), K::mtWarning},
      {{QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE=1"), QStringLiteral("MULTICTE_CATEGORIA=5"), QStringLiteral("MULTICTE_COMP_CATEGORIA=6"),
        QStringLiteral("MULTICTE_CONTA_CONTABIL=9999"), QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE=1"), QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE=")},
       QStringLiteral("Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique"), K::mtWarning},
  };
  // Text 56 is registered under a reminder process, so it is found and refused for its type. Text
  // 55 is not inserted here, and its row expects the message for an unregistered text.
  exec(QStringLiteral("INSERT INTO ZORDA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO, DESCRICAO) VALUES (1, 'Lembrete')"));
  exec(QStringLiteral("INSERT INTO ZORDA.AUTO_TEXTO (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (56, 'Lembrete', 1)"));
  ScriptedMessages script;
  // All the rows run in a single editor session. That works because every refusal leaves the
  // dialog open and the row in edit, ready for the next case.
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    for (const Caso& c : casos) {
      // Keeps the values a case is about to overwrite, so that the next one starts from the valid
      // row again and fails on its own rule. A case must name a column once: a second entry would
      // store the already changed value as the old one.
      QHash<QString, QVariant> antes;
      for (const QString& cv : c.colunas) {
        // Splits at the first equals sign, and whatever follows belongs to the value.
        // "HORA_INICIAL=0.75" gives the name HORA_INICIAL and the text 0.75; "HORA_INICIAL=" gives
        // an empty text, which the next steps turn into null.
        const QString nome = cv.section(u'=', 0, 0), v = cv.section(u'=', 1);
        antes.insert(nome, campo(nome).value());
        // An empty value clears the field, as the rules about missing data are to be met with a
        // null and not with an empty text.
        v.isEmpty() ? campo(nome).clear() : campo(nome).setAsString(v);
      }
      e.plano_contas_unificado = c.plano;
      // The expectation has to be in place before the click. A plain box has no dialog type to
      // compare, hence the form with the text alone.
      if (c.informacao)
        script.expectMessage(c.mensagem);
      else
        script.expectMessage(c.tipo, c.mensagem);
      clica(e.B_Grava);
      // The signs of a refusal: the dialog still runs, the row can still be corrected, and no
      // transaction was left open behind the message.
      EXPECT_TRUE(e.isModalRunning()) << c.mensagem.toStdString();
      EXPECT_EQ(q().state(), DataSetState::Edit);
      EXPECT_FALSE(db().inTransaction());
      // Expecting a message by its text alone says nothing about the box, and the list tests use
      // that form for a confirmation too. The kind is therefore checked separately on the last
      // message shown.
      if (c.informacao) {
        EXPECT_EQ(script.messages.last().kind, MessageRequest::Kind::ShowMessage);
      }
      // Puts back the raw values, nulls included. The hash has no fixed order, which does no harm
      // because each column is restored on its own.
      for (auto it = antes.begin(); it != antes.end(); ++it)
        campo(it.key()).setValue(it.value());
    }
    // Back to the value most cases use, so the setting of the last row that needed the chart can't
    // affect how the editor closes.
    e.plano_contas_unificado = 0;
    // Nothing is clicked after this; the question comes as the dialog closes once the callback has
    // ended. The row still counts as changed although its values were put back, and No discards
    // the edit.
    script.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Dados alterados. Deseja gravar o registro?"), mrNo);
  });
  EXPECT_EQ(script.verify(), QString());
  // Read from the table after all the refused saves and the final No: the stored row still has the
  // value it was set up with.
  EXPECT_EQ(linha(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("1"));
}

TEST_F(Passos, APassingRowGetsItsIdsAndClearings) {
  // Without the unified chart an inactive commitment and an inactive entry category pass.
  empresaValida(1, {QStringLiteral("EMPENHO_ICMS=301"), QStringLiteral("CATEGORIA_ENTRADA=5"), QStringLiteral("TAXA_ENTREGA_SETOR=0"),
                    QStringLiteral("DESPESA_TAXA_ENTREGA=1"), QStringLiteral("LAYOUT_EXPORTACAO_DADOS=2"), QStringLiteral("ID_TIPO_DESPESA_PEDAGIO=1"),
                    QStringLiteral("ID_TIPO_CADASTRO=1"), QStringLiteral("LIMITE_QUEBRA_PESO=NULL")});
  abre();
  ScriptedMessages script;
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The user types codes and the save turns them into ids: DC becomes expense type 1 and EC
    // commission species 4, both seen in the stored row below.
    campo(QStringLiteral("CODIGO_DESPESA_DESCARGA")).setAsString(QStringLiteral("DC"));
    campo(QStringLiteral("CODIGO_ESPECIE_CREDITO")).setAsString(QStringLiteral("EC"));
    // A registration type the user is not linked to: the warning, the old type kept, the save goes on.
    campo(QStringLiteral("CODIGO_TIPO_CADASTRO")).setAsString(QStringLiteral("ATA"));
    script.expectMessage(TMsgDlgType::mtWarning, QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"));
    clica(e.B_Grava);
    // A closed editor is the sign that the save went through, since a refusal would have kept it
    // running. The warning about the registration type was therefore no refusal.
    EXPECT_FALSE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  // Read piece by piece, 1 and 4 are the ids found for DC and EC. The two dashes are the delivery
  // fee expense, dropped because the fee by sector is off, and the toll expense, dropped with
  // export layout 2; both held 1 before. The next 1 is the registration type that was kept, and
  // the null weight loss limit was saved as 0.
  EXPECT_EQ(linha(1, QStringLiteral("SEQUENCIAL_TIPO_DESPESA_DESCAR || '|' || ESPECIE_COMISSAO_CANCELAMENTO || '|' || NVL(TO_CHAR(DESPESA_TAXA_ENTREGA), '-') "
                                    "|| '|' || NVL(TO_CHAR(ID_TIPO_DESPESA_PEDAGIO), '-') || '|' || ID_TIPO_CADASTRO || '|' || LIMITE_QUEBRA_PESO")),
            QStringLiteral("1|4|-|-|1|0"));

  // Linked to the type: it changes.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (2, USER)"));
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // The code has to be typed again, because the first save kept type 1. No warning is scripted
    // this time, and the stored type becomes 2.
    campo(QStringLiteral("CODIGO_TIPO_CADASTRO")).setAsString(QStringLiteral("ATA"));
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
  });
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(linha(1, QStringLiteral("ID_TIPO_CADASTRO")), QStringLiteral("2"));
}

TEST_F(Passos, SafeTraceOffClearsTheClientsOnlyInTheLastCompany) {
  // The one client with the flag on. It lets the rule that asks for active clients pass, and it is
  // the record whose flag is watched below.
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ATIVO_SAFE_TRACE) VALUES (10, 'A', 'A', 1)"));
  // The complete set the rule asks for when the integration is on. In the table of refusals the
  // switch is set without these fields, and the save is turned down.
  const QStringList ligado = {QStringLiteral("INTEGRA_SAFE_TRACE=1"), QStringLiteral("HOST_SAFE_TRACE='h'"), QStringLiteral("URL_SAFE_TRACE='u'"),
                              QStringLiteral("USUARIO_SAFE_TRACE='s'"), QStringLiteral("SENHA_SAFE_TRACE='p'"),
                              QStringLiteral("DESTINATARIO_SAFE_TRACE='d'"), QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE=7")};
  empresaValida(1, ligado);
  empresaValida(2, ligado);
  abre();
  ScriptedMessages script;
  // Still on with its fields and a client: passes.
  altera(1, script, [&](TF_ParametrosVendaDetalhe& e) {
    // No message is scripted, so this save has to go through without a box even though nothing in
    // the row was changed.
    clica(e.B_Grava);
    EXPECT_FALSE(e.isModalRunning());
  });
  // The order carries the test. After company 1 is switched off, company 2 still uses the
  // integration and the client's flag stays 1; once company 2 is off too, no company is left and
  // the flag becomes 0.
  for (int empresa : {1, 2}) {
    altera(empresa, script, [&](TF_ParametrosVendaDetalhe& e) {
      // The switch is the one thing changed here. Host, user and the other fields are left filled
      // in, so their clearing must come from the save.
      campo(QStringLiteral("INTEGRA_SAFE_TRACE")).setAsInteger(0);
      clica(e.B_Grava);
      EXPECT_FALSE(e.isModalRunning());
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT ATIVO_SAFE_TRACE FROM ZORDA_FIN.CLIENTE")), empresa == 1 ? QStringLiteral("1") : QStringLiteral("0"))
        << empresa;
  }
  EXPECT_EQ(script.verify(), QString());
  // Each dash stands for a null: the host 'h' and the text id 7 were emptied in company 1 by the
  // save that switched the integration off.
  EXPECT_EQ(linha(1, QStringLiteral("NVL(HOST_SAFE_TRACE, '-') || NVL(TO_CHAR(ID_AUTO_TEXTO_SAFE_TRACE), '-')")), QStringLiteral("--"));
}

// With a main of its own, this file makes a test program separate from salesparams_lista.cpp; the
// two can't be linked together.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
