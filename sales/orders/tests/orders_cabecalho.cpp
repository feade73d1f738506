// The order header's fields: a new order typed from its client fills region, category, table,
// condition, species, freight and place and opens the item entry once; the client exit's refusals
// by representative and region; the proposals of category, condition and species; the delivery
// place and date, the client's order number, the remittance client and the return invoice; the
// lookups with their values bound.
#include "framework/C_PesquisaGlobal.h"
#include "sales/orders/tests/orderstest.h"

#include <QApplication>
#include <functional>

using zorda::data::DataSetState;

namespace {

class Cabecalho : public OrdersTest {
 protected:
  void SetUp() override {
    OrdersTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    // A client whose entity code (7001) is not its client code (951); an entity numbered 951 without
    // a postal code catches a check that takes one code for the other.
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, CEP) VALUES (20, 7001, 'Mercado Sete Ltda',"
         " 'Mercado Sete', '78000-000')");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (21, 951, 'Homônimo sem CEP')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA,"
         " CEP, ENDERECO, NUMERO, BAIRRO, CIDADE, CODIGO_MODALIDADE_FRETE) VALUES (951, 'Mercado Sete', 20, 'MT', 1, 1, '78000-000',"
         " 'Rua das Flores', '10', 'Centro', 'Cuiabá', 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (951, 1)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (951, 1)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (951, 1)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (2, 'Carteira', 'CA')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (3, 'Cheque', 'CH')");
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_REGIAO_VENDA = 1 WHERE CODIGO_CLIENTE = 900");
    for (const char* m : {"0, 'Por conta do emitente'", "1, 'Por conta do destinatário'", "2, 'Por conta de terceiros'",
                          "3, 'Próprio por conta do remetente'", "4, 'Próprio por conta do destinatário'", "9, 'Sem frete'"})
      exec(QStringLiteral("INSERT INTO ZORDA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES (%1)").arg(QString::fromUtf8(m)));
    exec("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00'");
  }
  void TearDown() override {
    if (auto* p = zorda::framework::F_PesquisaGlobal5.get()) {
      zorda::framework::F_PesquisaGlobal5 = nullptr;
      p->Free();
    }
    OrdersTest::TearDown();
  }
  // A new order in the editor, as the list's "&Novo" opens it; the item entry's clicks counted.
  void novoPedido() {
    if (!lista) {
      criaLista();
      abreLista();
    }
    detalhe = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(&app);
    F_DigitacaoPedidoDetalhe = detalhe;
    detalhe->MainTable = lista->MainTable;
    lista->MainTable->append();
    detalhe->FormShow(detalhe);
    detalhe->B_Adiciona->OnClick = [this](TComponent*) { ++itens; };
  }
  void fecha() {
    if (lista->MainTable->state() != DataSetState::Browse)
      lista->MainTable->cancel();
    detalhe->Free();
    detalhe = nullptr;
    F_DigitacaoPedidoDetalhe = nullptr;
    lista->Free();
    lista = nullptr;
  }
  zorda::data::Field& F(const char* nome) { return lista->MainTable->fieldByName(QString::fromLatin1(nome)); }
  QString S(const char* nome) { return F(nome).asString(); }
  void agente(int entidade = 501) {
    F("CODIGO_ENTIDADE_REPRESENTANTE").setValue(entidade);
    detalhe->DBEdit1Exit(nullptr);
  }
  void cliente(int entidade = 7001) {
    detalhe->DBEdit4Enter(nullptr);
    F("CODIGO_ENTIDADE_CLIENTE").setValue(entidade);
    detalhe->DBEdit4Exit(nullptr);
  }
  // The exit's silent refusal after its message.
  template <class Fn>
  void recusado(Fn&& fn) {
    try {
      fn();
      ADD_FAILURE() << "not refused";
    } catch (...) {
      EXPECT_TRUE(isSilentAbort(std::current_exception()));
    }
  }
  int itens = 0;
};

}  // namespace

TEST_F(Cabecalho, NovoPedidoDoClientePreencheOCabecalhoAbreOsItensEGravaOLocal) {
  novoPedido();
  agente();
  EXPECT_TRUE(detalhe->Agente_OK);
  EXPECT_EQ(S("CODIGO_REPRESENTANTE"), QStringLiteral("1"));
  EXPECT_EQ(S("NOME_FANTASIA_REPRESENTANTE"), QStringLiteral("Agente"));
  cliente();
  EXPECT_EQ(S("CODIGO_CLIENTE"), QStringLiteral("951"));
  EXPECT_EQ(S("NOME_CLIENTE"), QStringLiteral("Mercado Sete"));
  EXPECT_EQ(S("SEQUENCIAL_REGIAO_VENDA") + S("REGIAO_VENDA"), QStringLiteral("1Norte"));
  EXPECT_EQ(S("SEQUENCIAL_CATEGORIA_PEDIDO") + S("DESCRICAO_CATEGORIA"), QStringLiteral("1Venda"));
  EXPECT_EQ(S("NUMERO_TABELA") + S("DESCRICAO_TABELA_PRECO"), QStringLiteral("11Tabela"));
  EXPECT_FALSE(detalhe->DBEdit5->isEnabled());  // the client's only table is locked
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::cor(detalhe->DBEdit5), QStringLiteral("clMenu"));
  EXPECT_EQ(S("CODIGO_CONDICAO_PAGAMENTO") + S("DESCRICAO_CONDICAO_PAGAMENTO"), QStringLiteral("3030 dias"));
  EXPECT_EQ(S("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("1"));
  EXPECT_FALSE(detalhe->DBEdit6->isEnabled());
  EXPECT_EQ(S("ID_ESPECIE_COBRANCA") + S("DESCRICAO_ESPECIE_COBRANCA"), QStringLiteral("1Boleto"));
  EXPECT_EQ(S("DESCR_VALOR_MIN_PARCELA"), QString::fromUtf8("Não há"));
  EXPECT_EQ(S("CODIGO_MODALIDADE_FRETE"), QStringLiteral("1"));  // the client's own modality
  EXPECT_FALSE(detalhe->chkCobrarFrete->isEnabled());
  EXPECT_TRUE(detalhe->check_enderecoprincipal->Checked());
  EXPECT_EQ(detalhe->txtEnderecoCliente->Caption(), QString::fromUtf8("Endereço: Rua das Flores, 10"));
  EXPECT_EQ(detalhe->txtCidadeCliente->Caption(), QString::fromUtf8("Cidade: Cuiabá"));
  EXPECT_EQ(detalhe->Label20->Caption(), QStringLiteral("Limite p/ Pedido"));
  EXPECT_EQ(itens, 1);  // the item entry opens once, when the header is complete
  detalhe->Grava();
  EXPECT_EQ(committed("SELECT CODIGO_CLIENTE || '/' || SEQUENCIAL_CATEGORIA_PEDIDO || '/' || SEQUENCIAL_TABELA_PRECO || '/' ||"
                      " SEQUENCIAL_CONDICAO_PAGAMENTO || '/' || ID_ESPECIE_COBRANCA || '/' || NVL(SEQUENCIAL_LOCAL_ENTREGA, 0)"
                      " FROM ZORDA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 951"),
            QStringLiteral("951/1/1/1/1/0"));
}

// The first missing piece decides where the focus goes (the field of the flag tested before it).
TEST_F(Cabecalho, SemSecaoOFocoVaiAoCampoDoCliente) {
  exec("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL (ID_SECAO_COMERCIAL, DESCRICAO) VALUES (5, 'Açougue')");
  exec("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (5, 951, 3)");
  novoPedido();
  detalhe->Show();
  QApplication::setActiveWindow(detalhe);
  agente();
  cliente();
  EXPECT_FALSE(detalhe->Panel_Secao->isHidden());
  EXPECT_FALSE(detalhe->Secao_OK);
  EXPECT_EQ(itens, 0);
  EXPECT_EQ(detalhe->focusWidget(), detalhe->DBEdit4);
  // The section typed brings its price table; one not linked to the client changes nothing.
  F("ID_SECAO_COMERCIAL").setValue(6);
  detalhe->DBEdit9Exit(nullptr);
  EXPECT_TRUE(F("DESCRICAO_SECAO_COMERCIAL").isNull());
  EXPECT_FALSE(detalhe->Secao_OK);
  F("ID_SECAO_COMERCIAL").setValue(5);
  detalhe->DBEdit9Exit(nullptr);
  EXPECT_EQ(S("DESCRICAO_SECAO_COMERCIAL") + "/" + S("NUMERO_TABELA") + "/" + S("DESCRICAO_TABELA_PRECO"),
            QString::fromUtf8("Açougue/13/Sem variação"));
  EXPECT_TRUE(detalhe->Secao_OK);
}

TEST_F(Cabecalho, ClienteContraRepresentanteERegiao) {
  exec("INSERT INTO ZORDA_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (7, 'Oeste')");
  exec("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (7, 1)");
  exec("INSERT INTO ZORDA_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES (7, USER)");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (951, 2)");
  pedido(1, {"SEQUENCIAL_REGIAO_VENDA=7"});
  const QString regiao = QString::fromUtf8("Este Cliente não é deste Representante ou o Cliente não pertence a Região de Venda informada!");
  struct Caso {
    const char* nome;
    const char* filtro;
    int agente;         // entity of the representative
    int novoCliente;    // 0: the client unchanged (another column changed)
    const char* mensagem;
    const char* regiaoDepois;
  };
  const Caso casos[] = {
      // Region 7 and the same client: the client's region (1) is not 7.
      {"RegiaoDoPedidoClienteIgual", "R", 501, 0, "regiao", "7"},
      // Another client: every region of the representative (1 and 7) through key 2; the client's region wins.
      {"RegiaoDoPedidoClienteNovo", "R", 501, 7001, nullptr, "1"},
      // A representative without region writes a single 0 under key 2: no client of region 1 passes.
      {"RepresentanteSemRegiao", "R", 502, 7001, "regiao", nullptr},
      {"ModoEquipeClienteDeOutroRepresentante", "E", 501, 900, nullptr, nullptr},
  };
  exec("DELETE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 900");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (900, 1)");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = '%1'").arg(QLatin1String(c.filtro)));
    const int rep = c.agente == 501 ? 1 : 2;
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = %1").arg(rep));
    if (QLatin1String(c.filtro) == QLatin1String("E")) {
      exec("DELETE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = 900");
      exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE) VALUES (900, 2)");
    }
    criaLista();
    abreLista(1);
    abreEditor();
    ScriptedMessages msgs;
    const bool recusa = c.mensagem || QLatin1String(c.filtro) == QLatin1String("E");
    if (c.mensagem)
      msgs.expectMessage(TMsgDlgType::mtWarning, regiao);
    else if (QLatin1String(c.filtro) == QLatin1String("E"))
      msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Este Cliente não é deste Representante!"));
    detalhe->DBEdit4Enter(nullptr);
    if (c.novoCliente)
      F("CODIGO_ENTIDADE_CLIENTE").setValue(c.novoCliente);
    F("OBSERVACAO").setValue(QStringLiteral("mudou"));
    if (recusa)
      recusado([&] { detalhe->DBEdit4Exit(nullptr); });
    else
      detalhe->DBEdit4Exit(nullptr);
    EXPECT_EQ(msgs.verify(), QString());
    if (c.mensagem)
      EXPECT_TRUE(F("CODIGO_ENTIDADE_CLIENTE").isNull());  // cleared by the region refusal
    if (QLatin1String(c.filtro) == QLatin1String("E"))
      EXPECT_EQ(S("CODIGO_ENTIDADE_CLIENTE"), QStringLiteral("900"));  // the typed code stays
    if (c.regiaoDepois)
      EXPECT_EQ(S("SEQUENCIAL_REGIAO_VENDA"), QLatin1String(c.regiaoDepois));
    if (QLatin1String(c.nome) == QLatin1String("RepresentanteSemRegiao"))
      EXPECT_EQ(scalar("SELECT COUNT(*) || ':' || MAX(NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2"), QStringLiteral("1:0"));
    fecha();
  }
}

TEST_F(Cabecalho, CategoriaPropostaPeloFiltro) {
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (2, 'Bonificação')");
  exec("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (3, 'Troca')");
  struct Caso {
    const char* nome;
    int filtro;
    std::vector<const char*> vinculos;
    const char* categoria;  // "" none proposed
  };
  const Caso casos[] = {
      {"UmaDoClienteSemPadrao", 1, {"CLI 2 0"}, "2"},
      {"DuasPrimeiraPadrao", 1, {"CLI 3 1", "CLI 2 0"}, "3"},
      {"DuasSemPadrao", 1, {"CLI 3 0", "CLI 2 0"}, ""},
      {"UniaoRepresentantePrimeiro", 2, {"REP 1 1", "CLI 3 1"}, "1"},
      {"UniaoClientePrimeiro", 3, {"REP 1 1", "CLI 3 1"}, "3"},
      {"FiltroForaDe0a3", 5, {"CLI 2 1"}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    exec("DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE");
    exec("DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE");
    for (const char* v : c.vinculos) {
      const QStringList p = QString::fromLatin1(v).split(u' ');
      if (p[0] == QLatin1String("CLI"))
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE, \"DEFAULT\")"
                            " VALUES (%1, 951, %2)").arg(p[1], p[2]));
      else
        exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE,"
                            " \"DEFAULT\") VALUES (%1, 1, %2)").arg(p[1], p[2]));
    }
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = %1").arg(c.filtro));
    novoPedido();
    agente();
    cliente();
    EXPECT_EQ(S("SEQUENCIAL_CATEGORIA_PEDIDO"), QLatin1String(c.categoria));
    EXPECT_EQ(detalhe->Categoria_OK, *c.categoria != 0);
    if (c.filtro == 5) {
      // Outside 0 to 3 the exit refuses any category, as the save does.
      ScriptedMessages msgs;
      msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Categoria não localizada! Verifique se a Categoria pertence a este Cliente"
                                                                    " ou Representante, ou se está ativa!"));
      F("SEQUENCIAL_CATEGORIA_PEDIDO").setValue(2);
      recusado([&] { detalhe->DBEdit3Exit(nullptr); });
      EXPECT_EQ(msgs.verify(), QString());
    }
    fecha();
  }
}

TEST_F(Cabecalho, PropostasDeCondicaoEEspecie) {
  exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, '60', '60 dias')");
  exec("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (2, 1, 60)");
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    const char* condicao;
    bool condicaoTravada;
    const char* especie;
    bool especieHabilitada;
  };
  const Caso casos[] = {
      {"CondicaoUnicaTravada", {}, "30", false, "1", false},
      {"CondicaoPrincipalProposta",
       {"INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE, PRINCIPAL) VALUES (2, 1, 1)"},
       "60", true, "1", false},
      {"DuasEspeciesComPadrao",
       {"DELETE FROM ZORDA_FIN.CONDICAO_SITUACAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = 2", "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO) VALUES (951, 2, 1)"}, "30", false, "2",
       true},
      {"DuasEspeciesSemPadraoUmaDoRepresentante",
       {"DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = 951",
        "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (951, 2)",
        "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (951, 3)"},
       "30", false, "1", true},
      // The table's pricing: a table of type 'CA' without the condition offers none.
      {"TabelaPorCondicaoSemACondicao", {"UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA' WHERE SEQUENCIAL_TABELA_PRECO = 1"}, "", true,
       "1", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* p : c.preparo)
      exec(p);
    novoPedido();
    agente();
    cliente();
    EXPECT_EQ(S("CODIGO_CONDICAO_PAGAMENTO"), QLatin1String(c.condicao));
    EXPECT_EQ(detalhe->DBEdit6->isEnabled(), c.condicaoTravada);
    EXPECT_EQ(detalhe->CondicaoPagamento_OK, !c.condicaoTravada);
    EXPECT_EQ(S("ID_ESPECIE_COBRANCA"), QLatin1String(c.especie));
    EXPECT_EQ(detalhe->DBEdit11->isEnabled(), c.especieHabilitada);
    fecha();
  }
}

// busca_especie_cobranca_venda 1 and a client without species: the species of its last billed order
// of the category and company, else the company's default; the field locked. The client's code, not
// its entity's, finds them.
TEST_F(Cabecalho, EspecieDoUltimoPedidoFaturadoOuPadraoDaEmpresa) {
  exec("DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE CODIGO_CLIENTE = 951");
  exec("UPDATE ZORDA_VEN.PARAMETROS SET BUSCA_ESPECIE_COBRANCA_VENDA = 1, ID_ESPECIE_COBRANCA_PADRAO = 2");
  pedido(50, {"CODIGO_CLIENTE=951", "SITUACAO='F'", "ID_ESPECIE_COBRANCA=3", "DATA_CRIACAO=SYSDATE - 2"});
  pedido(51, {"CODIGO_CLIENTE=951", "SITUACAO='F'", "ID_ESPECIE_COBRANCA=1", "DATA_CRIACAO=SYSDATE - 9"});
  for (const char* esperado : {"3", "2"}) {
    SCOPED_TRACE(esperado);
    novoPedido();
    agente();
    cliente();
    EXPECT_EQ(S("ID_ESPECIE_COBRANCA"), QLatin1String(esperado));
    EXPECT_TRUE(detalhe->DBEdit11->ReadOnly());
    EXPECT_FALSE(detalhe->B_EspeciePagamento->isEnabled());
    // The species lookup does nothing with the switch on.
    detalhe->B_EspeciePagamentoClick(nullptr);
    fecha();
    exec("DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO IN (50, 51)");
  }
}

TEST_F(Cabecalho, ClienteInativoRecusadoDepoisDasPropostas) {
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 20");
  novoPedido();
  agente();
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtError,
                     QString::fromUtf8("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
  recusado([&] { cliente(); });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(S("CODIGO_CLIENTE") + "/" + S("SEQUENCIAL_CATEGORIA_PEDIDO") + "/" + S("NUMERO_TABELA"), QStringLiteral("951/1/11"));
}

TEST_F(Cabecalho, ClienteEsvaziadoLimpaSoOCliente) {
  novoPedido();
  agente();
  cliente();
  F("CODIGO_ENTIDADE_CLIENTE").clear();
  detalhe->DBEdit4Exit(nullptr);
  EXPECT_TRUE(F("CODIGO_CLIENTE").isNull());
  EXPECT_TRUE(F("NOME_CLIENTE").isNull());
  EXPECT_EQ(detalhe->vUf_Cliente, QString());
  EXPECT_EQ(S("NUMERO_TABELA"), QStringLiteral("11"));
}

// The lookups bind what they name: a team code with a quote is a value, never part of the statement.
TEST_F(Cabecalho, PesquisasComValoresLigados) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'A''1', 'Equipe A')");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, USER)");
  exec("INSERT INTO ZORDA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 1)");
  novoPedido();
  F("CODIGO_EQUIPE_VENDA").setValue(QStringLiteral("A'1"));
  detalhe->dbEquipeVendaExit(nullptr);
  EXPECT_EQ(S("DESCRICAO_EQUIPE_VENDA") + "/" + S("ID_EQUIPE_VENDA"), QStringLiteral("Equipe A/1"));
  EXPECT_EQ(detalhe->RetornaEquipeVendaRepresentante(1), QStringLiteral("A'1"));
  ScriptedMessages msgs;
  QString texto;
  int linhas = 0;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    texto = zorda::framework::F_PesquisaGlobal5->Query.sql().text();
    linhas = zorda::framework::F_PesquisaGlobal5->Query.recordCount();
    zorda::framework::F_PesquisaGlobal5->B_OK->Click();
  });
  detalhe->b_representanteClick(nullptr);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(texto.contains(QStringLiteral(":CODIGO_EQUIPE_VENDA"))) << texto.toStdString();
  EXPECT_FALSE(texto.contains(QStringLiteral("A'1")));
  EXPECT_EQ(linhas, 1);
  EXPECT_EQ(S("CODIGO_ENTIDADE_REPRESENTANTE") + "/" + S("CODIGO_REPRESENTANTE"), QStringLiteral("501/1"));
}

TEST_F(Cabecalho, LocalDeEntregaCaixasERotulos) {
  exec("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF)"
       " VALUES (31, 951, 'Av. do Porto', '200', 'Distrito', 'Várzea Grande', '78110-000', 'MT')");
  novoPedido();
  agente();
  cliente();
  // "Outro" and the place chosen in the lookup: the labels at once.
  detalhe->check_enderecoprincipal->setChecked(false);
  EXPECT_TRUE(detalhe->check_outro->Checked());
  EXPECT_TRUE(detalhe->B_Local_Entrega->isEnabled());
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) { zorda::framework::F_PesquisaGlobal5->B_OK->Click(); });
  detalhe->B_Local_EntregaClick(nullptr);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(S("SEQUENCIAL_LOCAL_ENTREGA"), QStringLiteral("31"));
  EXPECT_EQ(detalhe->lb_bairro_local_entrega->Caption() + "|" + detalhe->lb_cidade_local_entrega->Caption() + "|" +
                detalhe->lb_cep_local_entrega->Caption() + "|" + detalhe->lb_uf_local_entrega->Caption(),
            QString::fromUtf8("Bairro: Distrito|Cidade: Várzea Grande|Cep: 78110-000|UF: MT"));
  EXPECT_EQ(detalhe->Q_LocalEntrega.fieldByName(QStringLiteral("DESCRICAO_LOCAL_ENTREGA")).asString(),
            QString::fromUtf8("Av. do Porto, 200 - Distrito - Várzea Grande/MT"));
  detalhe->Grava();
  EXPECT_EQ(committed("SELECT SEQUENCIAL_LOCAL_ENTREGA FROM ZORDA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 951"), QStringLiteral("31"));
  lista->MainTable->edit();
  // Unticking "Outro" empties the place and ticks "Endereço Principal", which disables "Outro" and the button.
  detalhe->check_outro->setChecked(false);
  EXPECT_TRUE(detalhe->check_enderecoprincipal->Checked());
  EXPECT_FALSE(detalhe->check_outro->isEnabled());
  EXPECT_FALSE(detalhe->B_Local_Entrega->isEnabled());
  EXPECT_TRUE(F("SEQUENCIAL_LOCAL_ENTREGA").isNull());
  EXPECT_EQ(detalhe->lb_cidade_local_entrega->Caption(), QString());
  detalhe->Grava();
  EXPECT_EQ(committed("SELECT NVL(SEQUENCIAL_LOCAL_ENTREGA, 0) FROM ZORDA_VEN.PEDIDO WHERE CODIGO_CLIENTE = 951"), QStringLiteral("0"));
}

TEST_F(Cabecalho, DataEntregaLimpaEAbreOsItensAoSair) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3");  // the delivery date is required
  exec("INSERT INTO ZORDA_VEN.SECAO_COMERCIAL_CLIENTE (ID_SECAO_COMERCIAL, CODIGO_CLIENTE) VALUES (5, 951)");
  novoPedido();
  agente();
  cliente();
  EXPECT_EQ(itens, 0);
  EXPECT_FALSE(detalhe->DataEntrega_OK);
  // With a section the table and the condition are typed.
  F("NUMERO_TABELA").setValue(11);
  detalhe->DBEdit5Exit(nullptr);
  F("CODIGO_CONDICAO_PAGAMENTO").setValue(QStringLiteral("30"));
  detalhe->DBEdit6Exit(nullptr);
  EXPECT_TRUE(detalhe->TabelaPreco_OK && detalhe->CondicaoPagamento_OK);
  EXPECT_EQ(itens, 0);
  // Unticked: the date is cleared and the edit greyed; entering it while unticked clears it again.
  detalhe->CheckBox1->setChecked(true);
  EXPECT_TRUE(detalhe->edtDataEntrega->isEnabled());
  F("DATA_ENTREGA").setValue(QDateTime(hoje.addDays(2), QTime(0, 0)));
  detalhe->CheckBox1->setChecked(false);
  EXPECT_TRUE(F("DATA_ENTREGA").isNull());
  EXPECT_FALSE(detalhe->edtDataEntrega->isEnabled());
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::cor(detalhe->edtDataEntrega), QStringLiteral("clMenu"));
  F("DATA_ENTREGA").setValue(QDateTime(hoje.addDays(2), QTime(0, 0)));
  detalhe->edtDataEntregaEnter(nullptr);
  EXPECT_TRUE(F("DATA_ENTREGA").isNull());
  // The date as the last piece opens the item entry, although the client's section was not chosen.
  detalhe->CheckBox1->setChecked(true);
  F("DATA_ENTREGA").setValue(QDateTime(hoje.addDays(2), QTime(0, 0)));
  detalhe->edtDataEntregaExit(nullptr);
  EXPECT_TRUE(detalhe->DataEntrega_OK);
  EXPECT_FALSE(detalhe->Secao_OK);
  EXPECT_EQ(itens, 1);
}

TEST_F(Cabecalho, PedidoDoClienteGravadoComoDigitado) {
  pedido(60);
  pedido(61, {"SEQUENCIAL_PEDIDO_ORIGEM=60"});
  criaLista();
  abreLista(61);
  abreEditor();
  EXPECT_FALSE(detalhe->DBEdit12->ReadOnly());
  F("PEDIDO_CLIENTE").setValue(QStringLiteral("AB-12/3"));
  detalhe->DBEdit12Exit(nullptr);
  EXPECT_EQ(committed("SELECT PEDIDO_CLIENTE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 61"), QStringLiteral("AB-12/3"));
}

TEST_F(Cabecalho, ClienteRemessaENotaDevolucao) {
  exec("INSERT INTO ZORDA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, SOLICITAR_BOLETIM_OCORRENCIA) VALUES (1, 'Dev', 1)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (81, 1, 4455, '1', 951, 'A', 1)");
  exec("INSERT INTO ZORDA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE, CODIGO_CLIENTE, SITUACAO,"
       " SEQUENCIAL_CATEGORIA_ENTRADA) VALUES (82, 1, 4456, '1', 900, 'A', 1)");
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  // A remittance client not linked to the order's representative: message, the field emptied, no abort.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (960, 'Sem agente', 21, 1)");
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Cliente não Encontrado"));
  F("CODIGO_CLIENTE_REMESSA").setValue(960);
  detalhe->DBEdit15Exit(nullptr);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(F("CODIGO_CLIENTE_REMESSA").isNull());
  EXPECT_TRUE(detalhe->tabRemessaContaOrdemPanelSituacaoSEFAZ->isHidden());
  // The return invoice of another client is refused; the client's own one fills its text.
  msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Atenção! Nota de Devolução não está aberta ou não pertence ao cliente "
                                                             "informado neste pedido! Por favor Verifique!"));
  F("NOTA_DEVOLUCAO").setValue(81);
  recusado([&] { detalhe->DBNotaDevolucaoExit(nullptr); });
  EXPECT_FALSE(detalhe->NotaDevolucao_Ok);
  F("NOTA_DEVOLUCAO").setValue(82);
  detalhe->DBNotaDevolucaoExit(nullptr);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(detalhe->NotaDevolucao_Ok);
  EXPECT_EQ(S("DESC_ENTRADA_DEV") + "/" + S("NRO_NOTA_DEV"), QString::fromUtf8("Nota: 4456 Série: 1/4456"));
}

TEST_F(Cabecalho, FreteModalidadesPorVersaoEBloqueio) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET CODIGO_MODALIDADE_FRETE = NULL WHERE CODIGO_CLIENTE = 951");
  struct Caso {
    const char* versao;
    const char* modalidades;
  };
  const Caso casos[] = {{"3.10", "1,0,2,9"}, {"4.00", "1,0,2,3,4,9"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao);
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_XML_NFE = '%1'").arg(QLatin1String(c.versao)));
    novoPedido();
    agente();
    cliente();
    EXPECT_EQ(detalhe->dblkModalidadeFrete->Items().size(), QString::fromLatin1(c.modalidades).split(u',').size());
    QStringList codigos;
    auto& q = detalhe->Q_ModalidadePadrao;
    for (q.first(); !q.eof(); q.next())
      codigos << q.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).asString();
    EXPECT_EQ(codigos.join(u','), QLatin1String(c.modalidades));  // the company's default (1) first
    EXPECT_EQ(S("CODIGO_MODALIDADE_FRETE"), QStringLiteral("1"));
    fecha();
  }
  // Modality 1 unticks, disables and zeroes; 3 keeps the box usable.
  novoPedido();
  agente();
  cliente();
  F("CODIGO_MODALIDADE_FRETE").setValue(3);
  detalhe->dblkModalidadeFreteCloseUp(nullptr);
  EXPECT_TRUE(detalhe->chkCobrarFrete->isEnabled());
  F("COBRAR_FRETE_VENDA").setValue(1);
  detalhe->cxDBCheckBox1PropertiesChange(nullptr);
  EXPECT_FALSE(detalhe->edtValorFrete->ReadOnly());
  F("VALOR_FRETE").setValue(150.0);
  F("CODIGO_MODALIDADE_FRETE").setValue(1);
  detalhe->dblkModalidadeFreteCloseUp(nullptr);
  EXPECT_FALSE(detalhe->chkCobrarFrete->isEnabled());
  EXPECT_EQ(S("COBRAR_FRETE_VENDA"), QStringLiteral("0"));
  EXPECT_EQ(F("VALOR_FRETE").asFloat(), 0.0);
  EXPECT_TRUE(detalhe->edtValorFrete->ReadOnly());
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::cor(detalhe->edtValorFrete), QStringLiteral("clBtnFace"));
}

// The exits' refusals, each with its message and a silent abort.
TEST_F(Cabecalho, RecusasDasSaidas) {
  exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (3, '90', '90 dias')");
  exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (4, '45', '45 dias')");
  exec("INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE) VALUES (4, 1)");
  exec("INSERT INTO ZORDA_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, DESCRICAO, TIPO_PRECO) VALUES (4, 14, 'Bloqueada', 'UN')");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO) VALUES (951, 4)");
  exec("INSERT INTO ZORDA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO) VALUES (1, 4, SYSDATE, 'B')");
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CONDICAO (ID_ESPECIE_COBRANCA, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (3, 2)");
  exec("UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 3");
  exec("INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 2)");
  struct Caso {
    const char* nome;
    std::function<void()> acao;
    TMsgDlgType tipo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"TabelaBloqueada", [this] { F("NUMERO_TABELA").setValue(14); detalhe->DBEdit5Exit(nullptr); }, TMsgDlgType::mtWarning,
       "Não é possível realizar esta operação com uma Tabela Bloqueada!"},
      // The client has tables of its own: one of the representative's alone is refused.
      {"TabelaSoDoRepresentante", [this] { F("NUMERO_TABELA").setValue(12); detalhe->DBEdit5Exit(nullptr); },
       TMsgDlgType::mtWarning, "Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"},
      {"CondicaoDeOutraSituacao", [this] { F("CODIGO_CONDICAO_PAGAMENTO").setValue(QStringLiteral("90")); detalhe->DBEdit6Exit(nullptr); },
       TMsgDlgType::mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
      {"CondicaoSemParcelas", [this] { F("CODIGO_CONDICAO_PAGAMENTO").setValue(QStringLiteral("45")); detalhe->DBEdit6Exit(nullptr); },
       TMsgDlgType::mtError, "Esta Condição de Pagamento não é autorizada para este Cliente!"},
      {"EspecieNaoPermitidaNaCondicao", [this] { F("SEQUENCIAL_CONDICAO_PAGAMENTO").setValue(1); F("ID_ESPECIE_COBRANCA").setValue(3); detalhe->DBEdit11Exit(nullptr); },
       TMsgDlgType::mtWarning, "Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"},
      {"EspecieDeOutroRepresentante", [this] { F("ID_ESPECIE_COBRANCA").setValue(2); detalhe->DBEdit11Exit(nullptr); },
       TMsgDlgType::mtWarning, "Essa Espécie Cobrança não é deste Representante!"},
      {"AgenteInativo", [this] { F("CODIGO_ENTIDADE_REPRESENTANTE").setValue(502); detalhe->DBEdit1Exit(nullptr); },
       TMsgDlgType::mtError, "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"LocalSemCliente", [this] { F("CODIGO_CLIENTE").clear(); detalhe->B_Local_EntregaClick(nullptr); },
       TMsgDlgType::mtWarning, "É necessário informar o Cliente!"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    novoPedido();
    agente();
    cliente();
    detalhe->especie_pagamento_cliente = 0;
    ScriptedMessages msgs;
    msgs.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
    recusado([&] { c.acao(); });
    EXPECT_EQ(msgs.verify(), QString());
    fecha();
  }
}

// The species check when an existing order is activated: the order's client code finds its species;
// an empty client or species text is not checked.
TEST_F(Cabecalho, EspecieConferidaNaAtivacao) {
  pedido(70, {"CODIGO_CLIENTE=951", "ID_ESPECIE_COBRANCA=2"});
  criaLista();
  abreLista(70);
  abreEditor();
  ScriptedMessages msgs;
  msgs.expectMessage(TMsgDlgType::mtError, QString::fromUtf8("Essa Espécie Cobrança não é autorizada para este Cliente!"));
  recusado([&] { detalhe->FormActivate(detalhe); });
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_TRUE(detalhe->DBEdit11->isEnabled());
  exec("INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES (951, 2)");
  detalhe->FormActivate(detalhe);  // allowed now
  F("ID_ESPECIE_COBRANCA").clear();
  detalhe->FormActivate(detalhe);  // nothing to check
  EXPECT_EQ(msgs.verify(), QString());
  // The condition can change only while the order has no item rows.
  detalhe->HabilitaCondicaoPagamento();
  EXPECT_TRUE(detalhe->DBEdit6->isEnabled());
  item(1, 70);
  detalhe->HabilitaCondicaoPagamento();
  EXPECT_FALSE(detalhe->DBEdit6->isEnabled());
  EXPECT_EQ(TF_DigitacaoPedidoDetalhe::cor(detalhe->DBEdit6), QStringLiteral("clMenu"));
}

// The remittance-client lookup answers the client code (951), which its exit reads.
TEST_F(Cabecalho, PesquisaDoClienteRemessaDevolveOCodigoDoCliente) {
  pedido(1);
  criaLista();
  abreLista(1);
  abreEditor();
  ScriptedMessages msgs;
  msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
    auto& q = zorda::framework::F_PesquisaGlobal5->Query;
    EXPECT_TRUE(q.locate(QString::fromUtf8("Fantasia"), QStringLiteral("Mercado Sete")));
    zorda::framework::F_PesquisaGlobal5->B_OK->Click();
  });
  detalhe->SpeedButton4Click(nullptr);
  EXPECT_EQ(msgs.verify(), QString());
  EXPECT_EQ(S("CODIGO_CLIENTE_REMESSA") + "/" + S("RAZAO_CLIENTE_REMESSA"), QStringLiteral("951/Mercado Sete Ltda"));
}

// In country 5860 the table typed shows its description with the index's and hands the index to the
// item queries; elsewhere the description stays the table's and the index is left as it was.
TEST_F(Cabecalho, TabelaComIndiceNoPais5860) {
  exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO) VALUES (2, 'Dólar')");
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET CODIGO_EMPRESA = 1, CODIGO_INDICE = 2 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  struct Caso {
    const char* pais;
    const char* descricao;
    double indice;
  };
  const Caso casos[] = {{"5860", "Tabela - Dólar", 2}, {"55", "Tabela", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pais);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = %1").arg(QLatin1String(c.pais)));
    novoPedido();
    agente();
    cliente();
    F("NUMERO_TABELA").setValue(QStringLiteral("11"));
    detalhe->DBEdit5Exit(nullptr);
    EXPECT_EQ(S("DESCRICAO_TABELA_PRECO"), QString::fromUtf8(c.descricao));
    EXPECT_EQ(detalhe->CodigoIndiceTabela, c.indice);
    EXPECT_TRUE(detalhe->TabelaPreco_OK);
    fecha();
  }
}

// A single condition of the client's situation is locked when the table allows it: a table of type
// 'UN' allows every condition, 'CA' the conditions it lists, 'CO' those of its item prices; a second
// condition of the situation leaves the field open with the main one proposed.
TEST_F(Cabecalho, CondicaoUnicaTravadaPeloTipoDaTabela) {
  exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO) VALUES (2, '60', '60 dias')");
  exec("INSERT INTO ZORDA_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, PARCELA, QUANTIDADE_DIAS) VALUES (2, 1, 60)");
  struct Caso {
    const char* nome;
    std::vector<const char*> preparo;
    const char* condicao;
    bool travada;
  };
  const Caso casos[] = {
      {"TabelaUN", {}, "30", true},
      {"TabelaCAComACondicao",
       {"UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA' WHERE SEQUENCIAL_TABELA_PRECO = 1",
        "INSERT INTO ZORDA_VEN.TABELA_PRECO_CONDICAO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1)"},
       "30", true},
      {"TabelaCOComPrecoNaCondicao",
       {"DELETE FROM ZORDA_VEN.TABELA_PRECO_CONDICAO", "UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CO' WHERE SEQUENCIAL_TABELA_PRECO = 1",
        "INSERT INTO ZORDA_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (1, 1, 10, 1)"},
       "30", true},
      {"TabelaUNDuasCondicoes",
       {"DELETE FROM ZORDA_VEN.ITEM_PRECO", "UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'UN' WHERE SEQUENCIAL_TABELA_PRECO = 1",
        "INSERT INTO ZORDA_FIN.CONDICAO_SITUACAO (SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_SITUACAO_CLIENTE, PRINCIPAL) VALUES (2, 1, 1)"},
       "60", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* p : c.preparo)
      exec(p);
    novoPedido();
    agente();
    cliente();
    EXPECT_EQ(S("CODIGO_CONDICAO_PAGAMENTO"), QLatin1String(c.condicao));
    EXPECT_EQ(detalhe->DBEdit6->isEnabled(), !c.travada);
    EXPECT_EQ(detalhe->B_CondicaoPagamento->isEnabled(), !c.travada);
    EXPECT_EQ(TF_DigitacaoPedidoDetalhe::cor(detalhe->DBEdit6), c.travada ? QStringLiteral("clMenu") : QStringLiteral("clWindow"));
    EXPECT_EQ(detalhe->CondicaoPagamento_OK, c.travada);
    fecha();
  }
}

// The client lookup: outside region mode only the representative's current clients; in region
// mode a representative without region on the order lists the clients of its regions (key 2), and
// the choice runs the client exit, which fills the order from the client.
TEST_F(Cabecalho, PesquisaDoCliente) {
  exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, DATA_EXCLUSAO) VALUES (900, 2, SYSDATE)");
  struct Caso {
    const char* filtro;
    int agente;
    const char* clientes;  // the list's codes, by fantasy name
  };
  const Caso casos[] = {{"V", 501, "900,7001"}, {"V", 502, ""}, {"R", 501, "900,7001"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(QLatin1String(c.filtro)).arg(c.agente).toStdString());
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = '%1'").arg(QLatin1String(c.filtro)));
    novoPedido();
    agente(c.agente);
    ScriptedMessages msgs;
    QStringList codigos;
    QString sql;
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&](TForm&) {
      auto& q = zorda::framework::F_PesquisaGlobal5->Query;
      sql = q.sql().text();
      for (q.first(); !q.eof(); q.next())
        codigos << q.fieldByName(QString::fromUtf8("Código")).asString();
      if (q.locate(QString::fromUtf8("Código"), 7001))
        zorda::framework::F_PesquisaGlobal5->B_OK->Click();
      else
        zorda::framework::F_PesquisaGlobal5->B_Cancela->Click();
    });
    detalhe->B_ClienteClick(nullptr);
    EXPECT_EQ(msgs.verify(), QString());
    EXPECT_EQ(codigos.join(u','), QLatin1String(c.clientes));
    EXPECT_TRUE(sql.contains(QStringLiteral("CR.CODIGO_REPRESENTANTE = :REPRESENTANTE"))) << sql.toStdString();
    if (*c.clientes) {
      EXPECT_EQ(S("CODIGO_ENTIDADE_CLIENTE") + "/" + S("CODIGO_CLIENTE") + "/" + S("NOME_CLIENTE"), QStringLiteral("7001/951/Mercado Sete"));
      EXPECT_EQ(S("SEQUENCIAL_REGIAO_VENDA") + S("REGIAO_VENDA"), QStringLiteral("1Norte"));
    } else {
      EXPECT_TRUE(F("CODIGO_ENTIDADE_CLIENTE").isNull());
    }
    if (QLatin1String(c.filtro) == QLatin1String("R")) {
      // The client exit ran: the order's defaults from the client.
      EXPECT_EQ(S("NUMERO_TABELA"), QStringLiteral("11"));
      EXPECT_EQ(scalar(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO) FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2")),
                QStringLiteral("1"));
    }
    fecha();
  }
}

// The proposal offers the tables not cancelled (CANCELADO <> 1): a table whose flag is empty is
// not offered, so the client's other table is proposed and locked.
TEST_F(Cabecalho, TabelaSemIndicacaoDeCancelamentoNaoProposta) {
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET CANCELADO = NULL WHERE SEQUENCIAL_TABELA_PRECO = 2");
  exec("UPDATE ZORDA_VEN.TABELA_PRECO SET CANCELADO = 0 WHERE SEQUENCIAL_TABELA_PRECO = 1");
  exec("INSERT INTO ZORDA_FIN.CLIENTE_TABELA_PRECO (CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (951, 2, 1)");
  novoPedido();
  agente();
  cliente();
  EXPECT_EQ(S("NUMERO_TABELA") + S("DESCRICAO_TABELA_PRECO"), QStringLiteral("11Tabela"));
  EXPECT_FALSE(detalhe->DBEdit5->isEnabled());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
