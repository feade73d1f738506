// The inbound invoice record: the defaults of a new invoice and its save rules, driven as the header
// editor and the XML imports post the list's query.
#include "framework/globallib/Documentos.h"
#include "inboundtest.h"

#include <QApplication>
#include <functional>
#include <tuple>

namespace {

using zorda::data::DataSetState;

class RegistroTest : public InboundTest {
 protected:
  void SetUp() override {
    InboundTest::SetUp();
    abreLista();
  }
  zorda::data::Field& f(const char* nome) { return q().fieldByName(QLatin1String(nome)); }
  // A new invoice that passes every rule: supplier 10 (as its exit fills it), category 1, model 01.
  void novaValida() {
    q().insert();
    f("CODIGO_FORNECEDOR").setAsFloat(10);
    f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Agropecuária Boa Vista Ltda"));
    f("CGC_FORNECEDOR").setAsString(QStringLiteral("44555666000181"));
    f("UF_CLIENTE_FORNECEDOR").setAsString(QStringLiteral("GO"));
    f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(1);
    f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(1);
    f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("01"));
    f("NOTA_ENTRADA").setAsFloat(500);
    f("SERIE").setAsString(QStringLiteral("1"));
    f("ESPECIE").setAsString(QStringLiteral("NF"));
    f("DATA_EMISSAO").setValue(QDateTime(QDate(2024, 3, 4), QTime()));
    f("TOTAL_PRODUTOS").setAsFloat(100);
    f("VALOR_TOTAL").setAsFloat(100);
  }
  // Posts the row; true when the post went through (the row is then written and committed).
  bool grava() {
    try {
      q().post();
    } catch (const EAbort&) {
      return false;
    }
    host.startTransaction();
    q().applyUpdates();
    host.commit();
    q().commitUpdates();
    return true;
  }
  void descarta() {
    if (q().state() != DataSetState::Browse)
      q().cancel();
  }

  // One save of a new valid invoice changed by `prepara`: the messages it shows, in order (the last
  // one answered No when it asks), whether it is written and what else to check.
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::vector<std::pair<TMsgDlgType, QString>> mensagens;
    bool grava;
    std::function<void()> confere = {};
  };
  // Runs the cases in order; `reinicia` puts back what a case may have changed; every invoice saved
  // but `guardada` is removed after its case.
  void rodaCasos(const std::vector<Caso>& casos, int guardada, const std::function<void()>& reinicia = {}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      editor()->ErroChaveAcessoSefaz = QStringLiteral("N");
      editor()->vNFE_Produtor_Rural = 0;
      setImportandoXML(false);
      if (reinicia)
        reinicia();
      novaValida();
      c.prepara();
      ScriptedMessages script;
      for (size_t i = 0; i < c.mensagens.size(); ++i)
        script.expectMessage(c.mensagens[i].first, c.mensagens[i].second,
                             c.mensagens[i].first == TMsgDlgType::mtConfirmation ? mrNo : mrOk);
      EXPECT_EQ(grava(), c.grava);
      EXPECT_EQ(script.verify(), QString());
      if (c.confere)
        c.confere();
      descarta();
      if (c.grava)
        exec(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA <> %1").arg(guardada));
    }
  }
  // The key of the invoice being saved.
  int chave() { return int(f("SEQUENCIAL_NOTA_ENTRADA").asFloat()); }
};

TEST_F(RegistroTest, NovaNotaRecebeOsPadroes) {
  q().insert();
  const QDate hoje = QDate::fromString(scalar(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL")), Qt::ISODate);
  EXPECT_EQ(f("SITUACAO").asString(), QStringLiteral("A"));
  EXPECT_EQ(f("DESCRICAO_SITUACAO").asString(), QStringLiteral("ABERTA"));
  EXPECT_EQ(f("ORIGEM").asString(), QStringLiteral("M"));
  EXPECT_EQ(f("TIPO_FRETE").asString(), QStringLiteral("C"));
  EXPECT_EQ(f("CODIGO_INDICE").asFloat(), 1);
  EXPECT_EQ(f("CONFERIDA").asString(), QStringLiteral("N"));
  EXPECT_EQ(f("TIPO_DOCUMENTOS_RELACIONADOS").asString(), QStringLiteral("NE"));
  for (const char* c : {"TOTAL_PRODUTOS", "VALOR_SERVICO", "VALOR_TOTAL", "SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS",
                        "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_RESSARCIMENTO", "IMPORTADA"})
    EXPECT_EQ(f(c).asFloat(), 0) << c;
  EXPECT_EQ(f("DATA_ENTRADA").asDateTime(), QDateTime(hoje, QTime()));
  EXPECT_EQ(f("CODIGO_EMPRESA").asFloat(), 1);
  EXPECT_EQ(f("RAZAO_SOCIAL_EMPRESA").asString(), QStringLiteral("Frigorífico Vale Verde"));
  EXPECT_GE(f("SEQUENCIAL_NOTA_ENTRADA").asFloat(), 1000);
  EXPECT_FALSE(f("SENHA").isNull());
  EXPECT_TRUE(f("SERIE").isNull());
  EXPECT_EQ(editor()->lblParceiro->text(), QStringLiteral("Fornecedor"));
  descarta();

  // A company of country 598 starts its invoices with series "A".
  exec("UPDATE ZORDA_FIS.PAIS SET CODIGO_PAIS = '598'");
  q().insert();
  EXPECT_EQ(f("SERIE").asString(), QStringLiteral("A"));
  descarta();
}

TEST_F(RegistroTest, RegrasDeGravacao) {
  nota(700, {QStringLiteral("ESPECIE='nf'"), QStringLiteral("NOTA_ENTRADA=600")});
  exec("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO) VALUES (5, 1, 'C')");
  exec("INSERT INTO ZORDA_FIS.MODELO_DOCUMENTO_EFD (ID_MODELO_DOCUMENTO_EFD, CODIGO, DESCRICAO, ELETRONICO) VALUES (67, '67',"
       " 'CT-e OS', 0)");
  exec("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME) VALUES ('MT', 'Mato Grosso')");
  categoria(3, "Inativa", {QStringLiteral("ATIVA=0")});
  categoria(4, "Restrita", {QStringLiteral("UTILIZA_PERMISSAO_USUARIO=1")});
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO) VALUES (12, 'Sem Entidade', '1', 'GO', 'A')");
  const QString api = QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção"
                                     " utilizar o cadastro de Manutenção Nota Entrada! ");
  const QString serieProdutor = QStringLiteral("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor,"
                                               " verifique configuração nos Parametros Comerciais, aba Faturamento!");
  const QString fornecedorInativo =
      QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  const QString duplicada = QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres"
                                           " em maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?");
  const QString negativo = QStringLiteral("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total"
                                          " dos Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da"
                                          " nota com valor Negativo!");
  // 55 key of the company's own CNPJ for invoice 500 series 1 of 2024-03 from GO.
  const QString chaveBoa = QStringLiteral("5224031122233300018155001000000500100000500");
  const auto comDigito = [](const QString& k43) {
    int soma = 0, peso = 2;
    for (int i = int(k43.size()) - 1; i >= 0; --i) {
      soma += (k43[i].unicode() - '0') * peso;
      peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return k43 + QString::number(resto < 2 ? 0 : 11 - resto);
  };
  const QString chave = comDigito(chaveBoa);
  const QString chaveOutroCnpj = comDigito(QStringLiteral("5224039999999900019955001000000500100000500"));
  const auto editorDe = [this] { return editor(); };
  const std::vector<Caso> casos = {
      {"valida", [] {}, {}, true},
      {"importada pela API", [&] { f("IMPORTACAO_NORVALIS_API").setAsFloat(3); }, {{TMsgDlgType::mtError, api}}, false},
      {"chave cancelada na SEFAZ",
       [&] {
         editorDe()->ErroChaveAcessoSefaz = QStringLiteral("CANCELADA");
         f("CHAVE_ACESSO_NFE").setAsString(QStringLiteral("123"));
       },
       {{TMsgDlgType::mtError, QStringLiteral("Não é permitido gravar essa Nota com a Chave de acesso 123 pois ela se encontra com a"
                                              " situação CANCELADA, na SEFAZ! Por favor,verifique! ")}},
       false},
      {"produtor série 919", [&] { editorDe()->vNFE_Produtor_Rural = 1; f("SERIE").setAsString(QStringLiteral("919")); },
       {{TMsgDlgType::mtError, serieProdutor}}, false},
      {"produtor série 970", [&] { editorDe()->vNFE_Produtor_Rural = 1; f("SERIE").setAsString(QStringLiteral("970")); },
       {{TMsgDlgType::mtError, serieProdutor}}, false},
      {"produtor série 920", [&] { editorDe()->vNFE_Produtor_Rural = 1; f("SERIE").setAsString(QStringLiteral("920")); }, {}, true},
      {"produtor série 969", [&] { editorDe()->vNFE_Produtor_Rural = 1; f("SERIE").setAsString(QStringLiteral("969")); }, {}, true},
      {"sem fornecedor", [&] { f("CODIGO_FORNECEDOR").clear(); },
       {{TMsgDlgType::mtError, QStringLiteral("Informe o Fornecedor para prosseguir com o cadastro da Nota de Entrada")}}, false},
      {"sem fornecedor importando", [&] { f("CODIGO_FORNECEDOR").clear(); setImportandoXML(true); },
       {{TMsgDlgType::mtError, QStringLiteral("Fornecedor inexistente ou inativo!")}}, false},
      {"quase duplicada: Não", [&] { f("NOTA_ENTRADA").setAsFloat(600); }, {{TMsgDlgType::mtConfirmation, duplicada}}, false},
      {"fornecedor inativo",
       [&] { f("CODIGO_FORNECEDOR").setAsFloat(11); f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Rações")); },
       {{TMsgDlgType::mtError, fornecedorInativo}}, false},
      {"fornecedor sem entidade",
       [&] { f("CODIGO_FORNECEDOR").setAsFloat(12); f("RAZAO_SOCIAL_FORNECEDOR").setAsString(QStringLiteral("Sem Entidade")); },
       {{TMsgDlgType::mtError, fornecedorInativo}}, false},
      {"sem modelo", [&] { f("CODIGO_MODELO_DOCUMENTO").clear(); },
       {{TMsgDlgType::mtError, QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! ")}}, false},
      {"categoria inativa", [&] { f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(3); },
       {{TMsgDlgType::mtError, QStringLiteral("Categoria informada não está ativa!")}}, false},
      {"eletrônica sem chave", [&] { f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(55); f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("55")); },
       {{TMsgDlgType::mtWarning, QStringLiteral("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!")}},
       false},
      {"eletrônica série com letra",
       [&] {
         f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(55);
         f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("55"));
         f("CHAVE_ACESSO_NFE").setAsString(chave);
         f("SERIE").setAsString(QStringLiteral("A1"));
       },
       {{TMsgDlgType::mtWarning, QStringLiteral("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!")}},
       false},
      {"eletrônica estado sem código",
       [&] {
         f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(55);
         f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("55"));
         f("CHAVE_ACESSO_NFE").setAsString(chave);
         f("UF_CLIENTE_FORNECEDOR").setAsString(QStringLiteral("MT"));
       },
       {{TMsgDlgType::mtWarning, QStringLiteral("É Necessário informar o Código do Orgão Sefaz para o Estado MT, Esse Código deve ser"
                                                " informado no Cadastro de estado!")}},
       false},
      {"eletrônica estado sem cadastro",
       [&] {
         f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(55);
         f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("55"));
         f("CHAVE_ACESSO_NFE").setAsString(chave);
         f("UF_CLIENTE_FORNECEDOR").setAsString(QStringLiteral("SP"));
       },
       {{TMsgDlgType::mtWarning, QStringLiteral("Estado (SP) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado,"
                                                " Por Favor Verifique o Cadastro!")}},
       false},
      {"eletrônica chave da própria empresa",
       [&] {
         f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(55);
         f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("55"));
         f("CHAVE_ACESSO_NFE").setAsString(chave);
       },
       {}, true},
      // With the editor hidden (the imports) the framed text shows and the save goes on.
      {"eletrônica chave divergente",
       [&] {
         f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(55);
         f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("55"));
         f("CHAVE_ACESSO_NFE").setAsString(chaveOutroCnpj);
       },
       {{TMsgDlgType::mtWarning,
         zorda::framework::ValidaChaveAcesso(chaveOutroCnpj, 52, QStringLiteral("44555666000181"), QDate(2024, 3, 4), 55, 1, 500,
                                             QStringLiteral("11222333000181"))}},
       true},
      {"modelo não eletrônico limpa a chave", [&] { f("CHAVE_ACESSO_NFE").setAsString(chave); }, {}, true,
       [&] { EXPECT_EQ(coluna(int(f("SEQUENCIAL_NOTA_ENTRADA").asFloat()), "CHAVE_ACESSO_NFE"), QString()); }},
      {"complemento de si mesma",
       [&] { f("NOTA_COMPLEMENTO").setAsFloat(500); f("SERIE_COMPLEMENTO").setAsString(QStringLiteral("1")); },
       {{TMsgDlgType::mtWarning, QStringLiteral("O N° da NF(500/1) não pode ser igual ao N° da NF Complementar(500/1)")}}, false},
      {"total -0,01", [&] { f("VALOR_TOTAL").setAsFloat(-0.01); }, {{TMsgDlgType::mtWarning, negativo}}, false},
      {"total 0", [&] { f("VALOR_TOTAL").setAsFloat(0); }, {}, true},
      {"NF-e cancelada", [&] { f("ID_NOTA_FISCAL").setAsFloat(5); }, {}, true,
       [&] { EXPECT_EQ(coluna(int(f("SEQUENCIAL_NOTA_ENTRADA").asFloat()), "SITUACAO"), QStringLiteral("C")); }},
      {"categoria sem permissão", [&] { f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(4); },
       {{TMsgDlgType::mtError, QStringLiteral("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!")}},
       false},
      {"modelo 67 sem município de origem",
       [&] { f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(67); f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("67")); },
       {{TMsgDlgType::mtError, QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município"
                                              " Origem. Por favor, verifique!")}},
       false},
      {"modelo 67 sem município de destino",
       [&] {
         f("ID_MODELO_DOCUMENTO_EFD").setAsFloat(67);
         f("CODIGO_MODELO_DOCUMENTO").setAsString(QStringLiteral("67"));
         f("ORIGEM_FRETE").setAsFloat(5208707);
       },
       {{TMsgDlgType::mtError, QStringLiteral("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município"
                                              " Destino. Por favor, verifique!")}},
       false},
  };
  rodaCasos(casos, 700);
}

// Purchase orders issued after the invoice, the account and cost object of the unified chart of
// accounts, a return's complement closed without its origin, cattle orders and the fiscal stamp.
TEST_F(RegistroTest, RegrasDeOrdensContasComplementoEGado) {
  categoria(5, "Compra com ordem", {QStringLiteral("VALIDAR_EMISSAO_ORDEM_COMPRA=1")});
  categoria(6, "Complemento de devolução", {QStringLiteral("DEVOLUCAO=1"), QStringLiteral("NOTA_COMPLEMENTO=1")});
  categoria(7, "Compra de gado", {QStringLiteral("EXIGE_ORDEM_COMPRA_ANIMAIS=1")});
  // The return that complements can refer to: number 300 series 2 of client 20.
  nota(800, {QStringLiteral("NOTA_ENTRADA=300"), QStringLiteral("SERIE='2'"), QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2"),
             QStringLiteral("CODIGO_CLIENTE=20"), QStringLiteral("CODIGO_FORNECEDOR=NULL")});
  // Accounts: 4101 with its cost objects 1 (active) and 2 (inactive) and a cost centre; 4102 without
  // objects or cost centre; 4103 of another company; 4104 of the head company of company 1; 4105
  // summing 4106; 4107 not financial.
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, ID_PAIS) VALUES (2, 'Outra', '1', 'GO', 1)");
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CGC, UF, ID_PAIS) VALUES (3, 'Matriz', '2', 'GO', 1)");
  exec("INSERT INTO ZORDA_FIS.FILIAL (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL) VALUES (3, 1)");
  for (const auto& [conta, empresa, centro, superior, financeira] :
       std::vector<std::tuple<int, int, int, int, int>>{{4101, 1, 1, 0, 1}, {4102, 1, 0, 0, 1}, {4103, 2, 0, 0, 1},
                                                        {4104, 3, 0, 0, 1}, {4105, 1, 0, 0, 1}, {4106, 1, 0, 4105, 1},
                                                        {4107, 1, 0, 0, 0}}) {
    exec(QStringLiteral("INSERT INTO ZORDA_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO, TIPO_EMPENHO_FINANCEIRO) VALUES (%1, 'C', 1, %2)")
             .arg(conta).arg(financeira));
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, CODIGO_EMPRESA, POSSUI_CENTRO_CUSTO,"
                        " CODIGO_CONTA_SUPERIOR) VALUES (%1, %1, %2, %3, %4)")
             .arg(conta).arg(empresa).arg(centro).arg(superior == 0 ? QStringLiteral("NULL") : QString::number(superior)));
  }
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (1, 'Abate', 1)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (2, 'Desossa', 0)");
  exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (3, 'Graxaria', 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (4101, 1)");
  exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO) VALUES (4101, 2)");
  // Stamps: 'T-1' of supplier 10 valid to 2025 and to 2024 (the earlier wins); 'T-2' of supplier 13,
  // which shares client 20's entity; 'T-3' of supplier 11.
  exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, SITUACAO, ID_ENTIDADE)"
       " VALUES (13, 'Mercado Central Fornecedor', '12345678000195', 'GO', 'A', 920)");
  exec("INSERT INTO ZORDA_FIS.CONTROLE_TIMBRADO (ID_CONTROLE_TIMBRADO, NUMERO_TIMBRADO, CODIGO_FORNECEDOR, DATA_VALIDADE)"
       " VALUES (1, 'T-1', 10, DATE '2025-12-31')");
  exec("INSERT INTO ZORDA_FIS.CONTROLE_TIMBRADO (ID_CONTROLE_TIMBRADO, NUMERO_TIMBRADO, CODIGO_FORNECEDOR, DATA_VALIDADE)"
       " VALUES (2, 'T-1', 10, DATE '2024-12-31')");
  exec("INSERT INTO ZORDA_FIS.CONTROLE_TIMBRADO (ID_CONTROLE_TIMBRADO, NUMERO_TIMBRADO, CODIGO_FORNECEDOR, DATA_VALIDADE)"
       " VALUES (3, 'T-2', 13, DATE '2026-06-30')");
  exec("INSERT INTO ZORDA_FIS.CONTROLE_TIMBRADO (ID_CONTROLE_TIMBRADO, NUMERO_TIMBRADO, CODIGO_FORNECEDOR, DATA_VALIDADE)"
       " VALUES (4, 'T-3', 11, DATE '2026-06-30')");
  exec("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_GADO (ID_ORDEM_COMPRA_GADO, VALOR_TOTAL) VALUES (61, 45000)");

  const QString ordemPosterior = QStringLiteral("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !");
  const QString objetoNaoPermitido = QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
  const QString contaInvalida = QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo"
                                               " Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ");
  const QString semOrigem = QStringLiteral("A categoria Informada (Complemento de devolução) é do tipo \"Nota de Complemento\" e"
                                           " necessita da NF de Origem. \rA NF informada (301-2) não existe.");
  const QString semGado = QStringLiteral("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!");
  const QString timbradoInvalido = QStringLiteral("Número Timbrado inválido ou não cadastrado! Por favor, verifique!");
  const auto ordem = [this](const char* emissao) {
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ORDEM_COMPRA_ENTREGUE (ID_ORDEM_COMPRA_ENTREGUE, SEQUENCIAL_NOTA_ENTRADA, DATA_EMISSAO)"
                        " VALUES (%1, %1, DATE '%2')")
             .arg(chave()).arg(QLatin1String(emissao)));
    f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(5);
  };
  const auto conta = [this](int empenho, int objeto) {
    editor()->plano_contas_unificado = 1;
    f("CODIGO_EMPENHO").setAsFloat(empenho);
    if (objeto)
      f("CODIGO_OBJETO_CUSTO").setAsFloat(objeto);
  };
  const auto objetoGravado = [this] { EXPECT_EQ(coluna(chave(), "CODIGO_OBJETO_CUSTO"), QString()); };
  // A complement of client 20's return 300/2 (or another number), open or being closed.
  const auto complemento = [this](int origem, const char* situacao) {
    editor()->HabilitaFornecedorOuCliente(1);
    f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(6);
    f("CODIGO_FORNECEDOR").clear();
    f("CODIGO_CLIENTE").setAsFloat(20);
    f("NOTA_COMPLEMENTO").setAsFloat(origem);
    f("SERIE_COMPLEMENTO").setAsString(QStringLiteral("2"));
    f("SITUACAO").setAsString(QLatin1String(situacao));
  };
  const auto gado = [this](bool vinculada) {
    f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(7);
    if (vinculada)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,"
                          " SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO) VALUES (%1, %1, 61)")
               .arg(chave()));
    zorda::data::Query& lista = editor()->qryOrdCompAnimais;
    lista.close();
    lista.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chave());
    lista.open();
  };
  const auto timbrado = [this](const char* numero) {
    exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
    f("NUMERO_TIMBRADO").setAsString(QLatin1String(numero));
  };
  const auto timbradoGravado = [this](const char* id) { EXPECT_EQ(coluna(chave(), "ID_CONTROLE_TIMBRADO"), QLatin1String(id)); };
  const std::vector<Caso> casos = {
      {"ordem emitida depois da nota", [&] { ordem("2024-03-05"); }, {{TMsgDlgType::mtError, ordemPosterior}}, false},
      {"ordem emitida no mesmo dia", [&] { ordem("2024-03-04"); }, {}, true},
      {"ordem posterior sem validar a emissão",
       [&] {
         ordem("2024-03-05");
         f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(1);
       },
       {}, true},
      {"objeto fora da tabela de rateio", [&] { conta(4101, 3); }, {{TMsgDlgType::mtError, objetoNaoPermitido}}, false},
      {"objeto inativo da tabela de rateio", [&] { conta(4101, 2); }, {{TMsgDlgType::mtError, objetoNaoPermitido}}, false},
      {"objeto ativo da tabela de rateio", [&] { conta(4101, 1); }, {}, true,
       [&] { EXPECT_EQ(coluna(chave(), "CODIGO_OBJETO_CUSTO"), QStringLiteral("1")); }},
      {"conta sem centro de custo limpa o objeto", [&] { conta(4102, 3); }, {}, true, objetoGravado},
      {"conta de outra empresa", [&] { conta(4103, 0); }, {{TMsgDlgType::mtError, contaInvalida}}, false},
      {"conta da matriz", [&] { conta(4104, 0); }, {}, true},
      {"conta sintética", [&] { conta(4105, 0); }, {{TMsgDlgType::mtError, contaInvalida}}, false},
      {"conta não financeira", [&] { conta(4107, 0); }, {{TMsgDlgType::mtError, contaInvalida}}, false},
      {"conta inexistente", [&] { conta(4199, 0); }, {{TMsgDlgType::mtError, contaInvalida}}, false},
      {"conta fora do plano unificado", [&] { conta(4199, 3); editor()->plano_contas_unificado = 0; }, {}, true},
      {"complemento fechado com a origem", [&] { complemento(300, "F"); }, {}, true},
      {"complemento fechado sem a origem", [&] { complemento(301, "F"); }, {{TMsgDlgType::mtWarning, semOrigem}}, false},
      {"complemento aberto sem a origem", [&] { complemento(301, "A"); }, {}, true},
      {"gado sem ordem", [&] { gado(false); }, {{TMsgDlgType::mtError, semGado}}, false},
      {"gado com ordem", [&] { gado(true); }, {}, true},
      {"gado sem ordem na gravação que a antecede",
       [&] {
         gado(false);
         editor()->valida_ordem_compra_animais = false;
       },
       {}, true},
      {"timbrado do fornecedor", [&] { timbrado("T-1"); }, {}, true, [&] { timbradoGravado("2"); }},
      {"timbrado do fornecedor do cliente",
       [&] {
         timbrado("T-2");
         f("CODIGO_CLIENTE").setAsFloat(20);
       },
       {}, true, [&] { timbradoGravado("3"); }},
      {"timbrado de outro fornecedor", [&] { timbrado("T-3"); }, {{TMsgDlgType::mtError, timbradoInvalido}}, false},
      {"timbrado fora do Paraguai", [&] { timbrado("T-3"); exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 55"); }, {},
       true, [&] { timbradoGravado(""); }},
  };
  rodaCasos(casos, 800, [this] {
    editor()->plano_contas_unificado = 0;
    editor()->valida_ordem_compra_animais = true;
    editor()->qryOrdCompAnimais.close();
    exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 55");
    exec("DELETE FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE");
  });
}

TEST_F(RegistroTest, QuaseDuplicadaGravaQuandoConfirmada) {
  nota(700, {QStringLiteral("ESPECIE='nf'"), QStringLiteral("NOTA_ENTRADA=500")});
  novaValida();
  ScriptedMessages script;
  script.expectMessage(TMsgDlgType::mtConfirmation,
                       QStringLiteral("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em"
                                      " maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?"),
                       mrYes);
  EXPECT_TRUE(grava());
  EXPECT_EQ(script.verify(), QString());
  EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 500")), QStringLiteral("2"));
}

TEST_F(RegistroTest, DevolucaoPropriaNumeradaDSSobOBloqueio) {
  nota(700, {QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA=2"), QStringLiteral("NOTA_ENTRADA=41"), QStringLiteral("CODIGO_CLIENTE=20"),
             QStringLiteral("CODIGO_FORNECEDOR=NULL"), QStringLiteral("ORIGEM='D'")});
  nota(701, {QStringLiteral("NOTA_ENTRADA=90")});  // an ordinary invoice does not count
  ScriptedMessages script;
  lista->utiliza_nfe = 1;
  lista->tipo_ambiente = 1;
  novaValida();
  // The return category's exit switches the partner field to the client.
  editor()->HabilitaFornecedorOuCliente(1);
  f("CODIGO_FORNECEDOR").clear();
  f("RAZAO_SOCIAL_FORNECEDOR").clear();
  f("CODIGO_CLIENTE").setAsFloat(20);
  f("RAZAO_SOCIAL_CLIENTE").setAsString(QStringLiteral("Mercado Central"));
  f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(2);
  f("NOTA_ENTRADA").clear();
  host.startTransaction();
  try {
    q().post();
  } catch (...) {
    host.rollback();
    for (const auto& m : script.messages) ADD_FAILURE() << m.text.toStdString();
    throw;
  }
  EXPECT_EQ(f("ORIGEM").asString(), QStringLiteral("D"));
  EXPECT_EQ(f("NOTA_ENTRADA").asFloat(), 42);
  // The numbering holds both tables until the save ends.
  zorda::data::Connection outra(QStringLiteral("OUTRA2"), QStringLiteral("outra2"));
  outra.setParams({QStringLiteral("SERVER NAME=") + path});
  outra.open();
  EXPECT_THROW(outra.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = SITUACAO")), std::exception);
  q().applyUpdates();
  host.commit();
  q().commitUpdates();
  EXPECT_NO_THROW(outra.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = SITUACAO")));
  EXPECT_EQ(committed(QStringLiteral("SELECT NOTA_ENTRADA || ORIGEM FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA NOT IN (700, 701)")),
            QStringLiteral("42D"));
  EXPECT_EQ(script.verify(), QString());
}

TEST_F(RegistroTest, BuscaNFOrigemSegueACadeiaEParaNoLaco) {
  // 801 complements 800; 802 complements 801; 803 and 804 complement each other.
  nota(800, {QStringLiteral("NOTA_ENTRADA=10")});
  nota(801, {QStringLiteral("NOTA_ENTRADA=11"), QStringLiteral("NOTA_COMPLEMENTO=10"), QStringLiteral("SERIE_COMPLEMENTO='1'")});
  nota(803, {QStringLiteral("NOTA_ENTRADA=13"), QStringLiteral("NOTA_COMPLEMENTO=14"), QStringLiteral("SERIE_COMPLEMENTO='1'")});
  nota(804, {QStringLiteral("NOTA_ENTRADA=14"), QStringLiteral("NOTA_COMPLEMENTO=13"), QStringLiteral("SERIE_COMPLEMENTO='1'")});
  const struct {
    double complemento;
    double esperada;
  } casos[] = {{0, 0}, {10, 800}, {11, 800}, {13, 804}, {14, 803}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.complemento);
    TRetornoNFOrigem nf;
    nf.codigo_empresa = 1;
    nf.sequencial_nota_entrada = 999;
    nf.cod_cli_for = 10;
    nf.Nota_Entrada = 99;
    nf.Serie = QStringLiteral("1");
    nf.Nota_Complemento = c.complemento;
    nf.Serie_Complemento = QStringLiteral("1");
    const TRetornoNFOrigem r = lista->BuscaNFOrigem(nf);
    EXPECT_EQ(r.sequencial_nota_entrada, c.esperada == 0 ? 999 : c.esperada);
  }
}

TEST_F(RegistroTest, EntidadeInativaOuAusentePorPapel) {
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (931, 31, 'Fretes Parados', 0)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, UF) VALUES (21, 'Sem Cadastro', 'Sem Cadastro',"
       " '1', 'GO')");
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) VALUES (30, 'Fretes Avulsos')");
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (31, 'Fretes Parados', 931)");
  exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME) VALUES (40, 'Comprador Avulso')");
  const QString transportadora = QStringLiteral("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de"
                                                " Entidades! ");
  const struct {
    const char* nome;
    const char* codigo;
    double valor;
    const char* campoNome;
    const char* textoNome;
    QString mensagem;
  } casos[] = {
      {"cliente sem entidade", "CODIGO_CLIENTE", 21, "RAZAO_SOCIAL_CLIENTE", "Sem Cadastro",
       QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
      {"transportadora sem entidade", "SEQUENCIAL_TRANSPORTADORA", 30, "RAZAO_SOCIAL", "Fretes Avulsos", transportadora},
      {"transportadora inativa", "SEQUENCIAL_TRANSPORTADORA", 31, "RAZAO_SOCIAL", "Fretes Parados", transportadora},
      {"solicitante sem entidade", "CODIGO_FUNCIONARIO", 40, "NOME", "Comprador Avulso",
       QStringLiteral("Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
      // Without the joined name the role is not tested.
      {"transportadora sem nome", "SEQUENCIAL_TRANSPORTADORA", 30, "RAZAO_SOCIAL", "", QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    novaValida();
    f(c.codigo).setAsFloat(c.valor);
    f(c.campoNome).setAsString(QString::fromUtf8(c.textoNome));
    ScriptedMessages script;
    if (!c.mensagem.isEmpty())
      script.expectMessage(TMsgDlgType::mtError, c.mensagem, mrOk);
    EXPECT_EQ(grava(), c.mensagem.isEmpty());
    EXPECT_EQ(script.verify(), QString());
    descarta();
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
  }
}

// The carrier a new invoice holds (a CT-e's issuer taken as its carrier) is written by the insert.
TEST_F(RegistroTest, NovaNotaGravaATransportadora) {
  exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (8, 'Fretes Boa Vista', 910)");
  novaValida();
  const double seq = f("SEQUENCIAL_NOTA_ENTRADA").asFloat();
  f("SEQUENCIAL_TRANSPORTADORA").setAsFloat(8);
  f("RAZAO_SOCIAL").setAsString(QStringLiteral("Fretes Boa Vista"));
  ASSERT_TRUE(grava());
  EXPECT_EQ(committed(QStringLiteral("SELECT SEQUENCIAL_TRANSPORTADORA FROM ZORDA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = %1")
                          .arg(seq, 0, 'f', 0)),
            QStringLiteral("8"));
}

// Saves of stored invoices: an imported invoice keeps its stored key whatever the record holds, and
// an invoice the editor holds as closed saves without a document model.
TEST_F(RegistroTest, AlteracaoDeNotasGravadas) {
  const QString chave = QStringLiteral("52240344555666000181550010000007101000007107");
  nota(710, {QStringLiteral("IMPORTADA=1"), QStringLiteral("CHAVE_ACESSO_NFE='%1'").arg(chave)});
  nota(711, {QStringLiteral("CHAVE_ACESSO_NFE='52240344555666000181550010000007111000007112'")});
  nota(720, {QStringLiteral("SITUACAO='F'")});
  nota(721);
  const struct {
    int seq;
    bool semModelo;
    bool grava;
    const char* chaveGravada;
  } casos[] = {{710, false, true, "importada"}, {711, false, true, ""}, {720, true, true, nullptr}, {721, true, false, nullptr}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.seq);
    posiciona(c.seq);
    preparaEditor();
    if (q().state() == DataSetState::Browse)
      q().edit();
    f("OBSERVACOES").setAsString(QStringLiteral("revista"));
    f("CHAVE_ACESSO_NFE").setAsString(QStringLiteral("52240399999999000191550010000007101000007107"));
    if (c.semModelo)
      f("CODIGO_MODELO_DOCUMENTO").clear();
    ScriptedMessages script;
    if (!c.grava)
      script.expectMessage(TMsgDlgType::mtError, QStringLiteral("É necessário informar o Modelo do Documento na Aba Dados! "), mrOk);
    EXPECT_EQ(grava(), c.grava);
    EXPECT_EQ(script.verify(), QString());
    descarta();
    EXPECT_EQ(coluna(c.seq, "OBSERVACOES"), c.grava ? QStringLiteral("revista") : QString());
    if (c.chaveGravada) {
      EXPECT_EQ(coluna(c.seq, "CHAVE_ACESSO_NFE"), *c.chaveGravada ? chave : QString());
    }
  }
}

// The reception and contract rules: a category that asks for the reception, the physical reception's
// date against the entry and emission dates, and the expense contract's instalment date.
TEST_F(RegistroTest, RecepcaoEContrato) {
  categoria(5, "Pede recepção", {QStringLiteral("SOLICITA_NUMERO_RECEPCAO=1")});
  categoria(6, "Recepção física", {QStringLiteral("POSSUI_RECEPCAO_FISICA=1")});
  // Reception 77 of invoice 500/1 of supplier 10 (entity code 10), received on 2024-03-10.
  exec("INSERT INTO ZORDA_VEN.RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO, CODIGO_EMPRESA, NUMERO_NOTA_ENTRADA, SERIE, TIPO_DOCUMENTO,"
       " ID_ENTIDADE, DATA_RECEPCAO) VALUES (77, 1, 500, '1', 'N', 910, DATE '2024-03-10')");
  const QString recepcao10 = QStringLiteral("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias!"
                                            " Recepção Física no. 77 feita na data: 10/03/2024! Deseja atualizar a Data Entrada da"
                                            " Nota? (S/N)");
  struct Caso {
    const char* nome;
    std::function<void()> prepara;
    std::vector<std::tuple<TMsgDlgType, QString, int>> mensagens;
    bool grava;
    const char* dataEntrada;  // stored DATA_ENTRADA, yyyy-MM-dd, when saved
  };
  const std::vector<Caso> casos = {
      {"pede recepção sem recepção", [&] { f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(5); },
       {{TMsgDlgType::mtError,
         QStringLiteral("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta nota.\rInforme"
                        " uma Recepção!"),
         mrOk}},
       false, nullptr},
      {"pede recepção com recepção",
       [&] { f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(5); f("ID_RECEPCAO_PRODUTO").setAsFloat(77); }, {}, true, nullptr},
      {"emissão depois da recepção",
       [&] {
         f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(6);
         f("DATA_EMISSAO").setValue(QDateTime(QDate(2024, 3, 11), QTime()));
       },
       {{TMsgDlgType::mtWarning,
         QStringLiteral("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está maior que a"
                        " Data da Recepção Física das mercadorias! Recepção Física no. 77 feita na data: 10/03/2024! Verifique!"),
         mrOk}},
       false, nullptr},
      {"entrada diferente: Não", [&] { f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(6); },
       {{TMsgDlgType::mtConfirmation, recepcao10, mrNo}}, false, nullptr},
      {"entrada diferente: Sim", [&] { f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(6); },
       {{TMsgDlgType::mtConfirmation, recepcao10, mrYes}}, true, "2024-03-10"},
      {"entrada igual à recepção",
       [&] {
         f("SEQUENCIAL_CATEGORIA_ENTRADA").setAsFloat(6);
         f("DATA_ENTRADA").setValue(QDateTime(QDate(2024, 3, 10), QTime()));
       },
       {}, true, "2024-03-10"},
      {"parcela do contrato antes da entrada",
       [&] {
         editor()->contrato_despesa = 1;
         f("ID_CONTRATO").setAsFloat(3);
         f("VENCIMENTO_PARCELA").setValue(f("DATA_ENTRADA").asDateTime().addDays(-1));
       },
       {{TMsgDlgType::mtError,
         QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do"
                        " contrato!"),
         mrOk}},
       false, nullptr},
      {"parcela do contrato no dia da entrada",
       [&] {
         editor()->contrato_despesa = 1;
         f("ID_CONTRATO").setAsFloat(3);
         f("VENCIMENTO_PARCELA").setValue(f("DATA_ENTRADA").asDateTime());
       },
       {}, true, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    editor()->contrato_despesa = 0;
    novaValida();
    c.prepara();
    const int seq = int(f("SEQUENCIAL_NOTA_ENTRADA").asFloat());
    ScriptedMessages script;
    for (const auto& [tipo, texto, resposta] : c.mensagens)
      script.expectMessage(tipo, texto, resposta);
    EXPECT_EQ(grava(), c.grava);
    EXPECT_EQ(script.verify(), QString());
    descarta();
    if (c.dataEntrada) {
      EXPECT_EQ(scalar(QStringLiteral("SELECT TO_CHAR(DATA_ENTRADA, 'YYYY-MM-DD') FROM ZORDA_MAT.NOTA_ENTRADA"
                                      " WHERE SEQUENCIAL_NOTA_ENTRADA = %1").arg(seq)),
                QLatin1String(c.dataEntrada));
    }
    exec("DELETE FROM ZORDA_MAT.NOTA_ENTRADA");
  }
  editor()->contrato_despesa = 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
