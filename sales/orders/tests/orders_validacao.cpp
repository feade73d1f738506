// The checks an order header passes when the editor saves it: each refusal with its exact message
// and kind, nothing written, the record still in edit with the corrections made before the refusal;
// the steps an edit of the delivery date alone skips; the reserved number undone with a failed save.
#include "sales/orders/tests/orderstest.h"

#include <QApplication>

namespace {

struct CasoValidacao {
  const char* nome;
  std::vector<const char*> preparo;  // statements before the list opens
  QStringList edicao;                // "FIELD=value" written into the record before the save
  const char* mensagem;              // nullptr: the save passes
  TMsgDlgType tipo;
  bool antesDoFrete = false;         // refused before the freight type is corrected
};

std::ostream& operator<<(std::ostream& os, const CasoValidacao& c) { return os << c.nome; }

const char* kGrupoIcms[] = {
    "INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('MT', 'Mato Grosso', 3)",
    "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (2, 'Bonificação')",
    "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_REPRESENTANTE) VALUES (2, 1)",
    "INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (1, 'G1')",
    "INSERT INTO ZORDA_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, CODIGO_GRUPO_ICMS) VALUES (2, 'G2')",
    "UPDATE ZORDA_VEN.PRODUTO SET SEQUENCIAL_GRUPO_ICMS = 1",
    "INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_LIQUIDO, SEQUENCIAL_GRUPO_ICMS)"
    " VALUES (2, 102, 'Picanha Especial Premium Maturada', 1, 2)",
    "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"
    " TIPO_UNIDADE_MEDIDA) VALUES (2, 1, 2, 1, 5, 'P')",
    "INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS, SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO)"
    " VALUES (1, 1, 2, 3)",
};

const CasoValidacao kCasos[] = {
    {"CategoriaInativa", {"INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (2, 'Velha', 0)"},
     {"SEQUENCIAL_CATEGORIA_PEDIDO=2"}, "Atenção! Esta categoria está desativada!", TMsgDlgType::mtError, true},
    {"CategoriaDesconhecida", {}, {"SEQUENCIAL_CATEGORIA_PEDIDO=99"}, "Categoria não cadastrada!", TMsgDlgType::mtWarning, true},
    {"ItemSemGrupoIcms", std::vector<const char*>(std::begin(kGrupoIcms), std::end(kGrupoIcms)), {"SEQUENCIAL_CATEGORIA_PEDIDO=2"},
     "Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 2 e destino 3\n"
     "Grupo ICMS: G2\nProdutos: \n102 Picanha Especial Pre",
     TMsgDlgType::mtWarning},
    {"CepDaEntidade", {"UPDATE ZORDA_VEN.ENTIDADE SET CEP = NULL WHERE ID_ENTIDADE = 2"}, {},
     "Verifique o cadastro de entidade!\nCEP da entidade do cliente não informado!", TMsgDlgType::mtWarning},
    {"CidadeDoCepDoCliente",
     {"INSERT INTO ZORDA_FIN.CEP (CEP) VALUES ('78999-999')", "UPDATE ZORDA_FIN.CLIENTE SET CEP = '78999-999' WHERE CODIGO_CLIENTE = 900"},
     {}, "Verifique o cadastro de CEP!\nCidade não informada para o CEP do cliente!\nCEP: 78999-999", TMsgDlgType::mtWarning},
    {"IbgeDaCidade", {"UPDATE ZORDA_FIN.CIDADE SET CODIGO_MUNICIPIO_IBGE = NULL"}, {},
     "Verifique o cadastro de cidade!\nCódigo do município no IBGE não informado!\nCidade: 1 - Cuiabá", TMsgDlgType::mtWarning},
    {"ClienteSemRegiao", {}, {"SEQUENCIAL_REGIAO_VENDA=0"},
     " Este cliente não tem uma região de venda cadastrada.\n Cadastre uma região para o cliente ou informe uma região \n"
     " na tela de seleção de pedidos.",
     TMsgDlgType::mtInformation},
    {"RegiaoDeOutroUsuario",
     {"UPDATE ZORDA_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 0"},
     {"SEQUENCIAL_REGIAO_VENDA=2"}, "Região de Venda não permitida para o usuário! ", TMsgDlgType::mtError},
    {"EquipeObrigatoria", {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'"}, {},
     "Atenção! É Obrigatório informar a Equipe de Venda. Por favor verifique.", TMsgDlgType::mtInformation},
    {"RepresentanteForaDaEquipe",
     {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'",
      "INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'EQ1', 'Equipe Norte')",
      "INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, USER)"},
     {"CODIGO_EQUIPE_VENDA=EQ1"}, "Este representante não existe ou não está relacionado\ncom a Equipe de Venda informada !",
     TMsgDlgType::mtWarning},
    {"EquipeDoUsuarioComORepresentante",
     {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_DIGITACAO_PEDIDO = 'E'",
      "INSERT INTO ZORDA_VEN.EQUIPE_VENDA (ID_EQUIPE_VENDA, CODIGO_EQUIPE_VENDA, DESCRICAO) VALUES (1, 'EQ1', 'Equipe Norte')",
      "INSERT INTO ZORDA_VEN.EQUIPE_VENDA_USUARIO (ID_EQUIPE_VENDA, USERNAME) VALUES (1, USER)",
      "INSERT INTO ZORDA_VEN.EQUIPE_VENDA_MEMBRO (ID_EQUIPE_VENDA, CODIGO_REPRESENTANTE) VALUES (1, 1)"},
     {"CODIGO_EQUIPE_VENDA=EQ1"}, nullptr, TMsgDlgType::mtInformation},
    {"ClienteBloqueado",
     {"INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, SYSDATE - 2, 'L', 900)",
      "INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (2, SYSDATE - 1, 'B', 900)"},
     {}, "Não é possível realizar esta operação com um Cliente Bloqueado!", TMsgDlgType::mtError},
    // A card order skips the block but not the client's agent.
    {"CartaoIgnoraBloqueioNaoOAgente",
     {"UPDATE ZORDA_FIN.ESPECIE_COBRANCA SET TIPO = 'CT'",
      "INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE) VALUES (1, SYSDATE, 'B', 900)",
      "DELETE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE"},
     {}, "Esse Cliente não é deste Representante!", TMsgDlgType::mtError},
    {"RemessaNegativadaNaSefaz",
     {"INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, UF) VALUES (901, 'Remessa', 2, 'MT')",
      "INSERT INTO ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, TIPO, CODIGO_CLIENTE, TIPO_MOTIVO)"
      " VALUES (1, SYSDATE, 'B', 901, 7)"},
     {"CODIGO_CLIENTE_REMESSA=901"},
     "Não é possível gravar o Pedido porque o Cliente da Nota de Remessa está \"NEGATIVADO - INATIVO NA SEFAZ\"!", TMsgDlgType::mtError},
    {"TabelaBloqueada",
     {"INSERT INTO ZORDA_VEN.OCORRENCIA_TABELA_PRECO (ID_OCORRENCIA_TABELA_PRECO, SEQUENCIAL_TABELA_PRECO, DATA, SITUACAO)"
      " VALUES (1, 1, SYSDATE, 'B')"},
     {}, "Não é possível realizar esta operação com uma Tabela Bloqueada!", TMsgDlgType::mtError},
    // The table button is open only while the order has no items.
    {"TabelaDeOutroRepresentante", {"DELETE FROM ZORDA_VEN.ITEM_PEDIDO", "DELETE FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE"}, {},
     "Essa Tabela de Preço não pertence a este Representante!", TMsgDlgType::mtWarning},
    {"CondicaoDaSituacao", {"DELETE FROM ZORDA_FIN.CONDICAO_SITUACAO"}, {},
     "Esta Condição de Pagamento não é autorizada para este Cliente!", TMsgDlgType::mtError},
    {"CondicaoDaTabela", {"UPDATE ZORDA_VEN.TABELA_PRECO SET TIPO_PRECO = 'CA'"}, {},
     "Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", TMsgDlgType::mtWarning},
    {"EspecieDoRepresentante", {"DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE", "DELETE FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES"}, {},
     "Essa Espécie Cobrança não é desse Representante ou não permitida para a Condição de Pagamento!", TMsgDlgType::mtError},
    {"CategoriaDoAgente", {"DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"}, {},
     "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!", TMsgDlgType::mtInformation},
    {"CategoriaDoCliente", {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 1"}, {},
     "Categoria de Pedido inválida para o Cliente ou não permitida para a empresa do  Pedido!", TMsgDlgType::mtInformation},
    {"CategoriaSoDoClienteNoModo2",
     {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 2", "DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
      "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE) VALUES (1, 900)"},
     {}, nullptr, TMsgDlgType::mtInformation},
    {"CategoriaNoModo3SemVinculo",
     {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 3", "DELETE FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"}, {},
     "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!", TMsgDlgType::mtInformation},
    {"CategoriaDeOutraEmpresa",
     {"UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET PERMISSAO_EMPRESA = 1",
      "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_EMPRESA (SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_EMPRESA) VALUES (1, 2)"},
     {}, "Categoria de Pedido inválida para o Agente ou não permitida para a empresa do  Pedido!", TMsgDlgType::mtInformation},
    {"FiltroDeCategoriaForaDaFaixa", {"UPDATE ZORDA_VEN.PARAMETROS SET FILTRO_CATEGORIA_PEDIDO = 7"}, {},
     "Categoria de Pedido inválida para o Agente/Cliente! ou não permitida para a empresa do  Pedido!", TMsgDlgType::mtInformation},
    {"SuframaVencido",
     {"UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1",
      "UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '2001', DATA_VALIDADE_SUFRAMA = TO_DATE('07/03/2024 18:00', 'DD/MM/YYYY HH24:MI')"},
     {}, "A data de validade SUFRAMA deste cliente venceu dia 07/03/2024!\nAtualize o cadastro do Cliente ou escolha outra Categoria de "
         "Pedido que não valide clientes suframa.",
     TMsgDlgType::mtError},
    {"SuframaDoDia",
     {"UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET VALIDA_SUFRAMA = 1",
      "UPDATE ZORDA_FIN.CLIENTE SET SUFRAMA = '2001', DATA_VALIDADE_SUFRAMA = TO_DATE('08/03/2024', 'DD/MM/YYYY')"},
     {}, nullptr, TMsgDlgType::mtError},
    {"PedidoAgrupado",
     {"UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_PEDIDO_PLATAFORMA = 1", "UPDATE ZORDA_VEN.PEDIDO SET PEDIDO_PLATAFORMA = 1",
      "INSERT INTO ZORDA_VEN.DISTRIBUICAO_PEDIDO (ID_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO) VALUES (1, 50)",
      "INSERT INTO ZORDA_VEN.ITEM_DISTRIBUICAO_PEDIDO (ID_ITEM_DISTRIBUICAO_PEDIDO, SEQUENCIAL_PEDIDO, ID_DISTRIBUICAO_PEDIDO)"
      " VALUES (1, 1, 1)",
      "INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, SEQUENCIAL_NOTA) VALUES (7, 'A', 7)",
      "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SITUACAO) VALUES (7, 50, 7, 'I')"},
     {}, "Alteração não permitida! O Pedido já foi agrupado pelo programa de Agrupamento de Pedidos!", TMsgDlgType::mtError},
    {"FaturadoETransmitido",
     {"UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F'",
      "INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO, SEQUENCIAL_NOTA) VALUES (1, 'A', 1)",
      "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, ID_NOTA_FISCAL, SITUACAO) VALUES (1, 1, 1, 'I')"},
     {"SITUACAO='A'"}, "Alteração não permitida! O Pedido já foi faturado e a Nota Fiscal transmitida!", TMsgDlgType::mtError},
    {"DataEntregaNoLayout3", {"UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 3"}, {},
     "É necessário informar a data de entrega!", TMsgDlgType::mtInformation},
    {"SemDataEntregaNoLayout4", {"UPDATE ZORDA_VEN.PARAMETROS SET LAYOUT_EXPORTACAO_DADOS = 4"}, {}, nullptr, TMsgDlgType::mtInformation},
    {"ClienteInativo", {"UPDATE ZORDA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2"}, {},
     "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", TMsgDlgType::mtError},
    {"FreteCobradoNaModalidade1", {}, {"COBRAR_FRETE_VENDA=1"},
     "Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! ", TMsgDlgType::mtError},
};

}  // namespace

class OrdersValidacao : public OrdersTest, public ::testing::WithParamInterface<CasoValidacao> {};

TEST_P(OrdersValidacao, RecusaComAMensagemSemGravar) {
  const CasoValidacao& c = GetParam();
  pedido(1, {"CODIGO_MODALIDADE_FRETE=1"});
  item(1, 1);
  for (const char* s : c.preparo)
    exec(QString::fromUtf8(s));
  criaLista();
  abreLista(1);
  abreEditor();
  auto* m = lista->MainTable;
  m->fieldByName(QStringLiteral("PEDIDO_CLIENTE")).setValue(QStringLiteral("PC-9"));
  for (const QString& e : c.edicao) {
    const int eq = int(e.indexOf(u'='));
    QString v = e.mid(eq + 1);
    if (v.startsWith(u'\''))
      v = v.mid(1, v.size() - 2);
    m->fieldByName(e.left(eq)).setValue(v);
  }
  ScriptedMessages msgs;
  if (c.mensagem) {
    msgs.expectMessage(c.tipo, QString::fromUtf8(c.mensagem));
    EXPECT_ANY_THROW(detalhe->Grava());
    EXPECT_EQ(m->state(), zorda::data::DataSetState::Edit);
    EXPECT_EQ(committed("SELECT PEDIDO_CLIENTE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"), QString());
    if (!c.antesDoFrete) {  // the freight type corrected before the refusal stays in the record
      EXPECT_EQ(m->fieldByName(QStringLiteral("TIPO_FRETE")).asString(), QStringLiteral("F"));
      EXPECT_EQ(committed("SELECT TIPO_FRETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"), QString());
    }
  } else {
    detalhe->Grava();
    EXPECT_EQ(committed("SELECT PEDIDO_CLIENTE || '|' || TIPO_FRETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
              QStringLiteral("PC-9|F"));
  }
  EXPECT_EQ(msgs.verify(), QString());
  if (m->state() != zorda::data::DataSetState::Browse)
    m->cancel();
}

INSTANTIATE_TEST_SUITE_P(Passos, OrdersValidacao, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<CasoValidacao>& i) { return std::string(i.param.nome); });

// Only the delivery date changed: the category, ICMS, consistency, credit, invoice, registry and
// agreement steps are skipped; the per-order limit is asked, and the duplicate delivery when enabled.
TEST_F(OrdersTest, SoADataDeEntregaPulaOsPassosDeMudanca) {
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET ATIVA = 0, BLOQUEIO_POR_LIMITE = 1");         // 1 and 28 would refuse
  exec("UPDATE ZORDA_FIN.CLIENTE SET BLOQUEIO_LIMITE = 1, LIMITE_PEDIDO = 500, TIPO_PESSOA = 'J', CGC = '44555666000181'");
  exec("INSERT INTO ZORDA_VEN.CONDICAO_DESCONTO (ID_CONDICAO_DESCONTO, DESCONTO_FINANCEIRO) VALUES (1, 2)");  // 41 would fill
  pedido(1, {"SITUACAO_SINTEGRA='H'"});
  item(1, 1, {"QUANTIDADE=100", "VALOR_UNITARIO=6"});  // 600: over the per-order limit of 500
  pedido(2, {"DATA_ENTREGA=TO_DATE('12/03/2024', 'DD/MM/YYYY')", "SITUACAO='E'"});
  criaLista();
  abreLista(1);
  abreEditor();
  auto* m = lista->MainTable;
  m->fieldByName(QStringLiteral("DATA_ENTREGA")).setValue(QDateTime(QDate(2024, 3, 12), QTime(0, 0)));
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Valor do Pedido Ultrapassou o limite por pedido do Cliente !"));
    EXPECT_ANY_THROW(detalhe->Grava());
    EXPECT_EQ(msgs.verify(), QString());
    ASSERT_EQ(msgs.messages.size(), 1);
    EXPECT_EQ(msgs.messages[0].caption, QString::fromUtf8(".:: Advertência ::."));
  }
  exec("UPDATE ZORDA_FIN.CLIENTE SET LIMITE_PEDIDO = -1");
  detalhe->AtualizaSituacaoCliente();
  exec("UPDATE ZORDA_VEN.PARAMETROS SET VALIDAR_DUPLICIDADE_PEDIDO = 1");
  lista->Q_Parametros.close();
  lista->Q_Parametros.open();
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       QString::fromUtf8("Esse cliente já possui pedido para a entrega no dia 12/03/2024. Este pedido foi digitado em "
                                         "08/03/2024! Deseja continuar?"),
                       mrNo);
    EXPECT_ANY_THROW(detalhe->Grava());
    EXPECT_EQ(msgs.verify(), QString());
  }
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtConfirmation,
                       QString::fromUtf8("Esse cliente já possui pedido para a entrega no dia 12/03/2024. Este pedido foi digitado em "
                                         "08/03/2024! Deseja continuar?"),
                       mrYes);
    detalhe->Grava();
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(committed("SELECT TO_CHAR(DATA_ENTREGA, 'DD/MM/YYYY') || '|' || SITUACAO_SINTEGRA || '|' ||"
                      " NVL(TO_CHAR(CONDICAO_DESCONTO_VALOR), 'nulo') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 1"),
            QStringLiteral("12/03/2024|H|nulo"));
  EXPECT_EQ(committed("SELECT COUNT(*) FROM ZORDA_FIN.OCORRENCIA_CLIENTE"), QStringLiteral("0"));
}

// The reserved number written by the save is undone with it when a later check refuses; a number
// held by another order is refused with that order's reason.
TEST_F(OrdersTest, NumeroReservadoDesfeitoComAGravacaoRecusada) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET CODIGO_PAIS_EMPRESA = 5860");
  exec("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET UTILIZA_NUMERACAO_NF_RESERVADA = 1");
  exec("INSERT INTO ZORDA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, CODIGO_EMPRESA,"
       " SEQUENCIAL_PEDIDO) VALUES (900, '1', 55, 55, 'Numeração Reservada para o Pedido 2', 1, 2)");
  pedido(1, {"CODIGO_MODALIDADE_FRETE=1"});
  criaLista();
  abreLista(1);
  abreEditor();
  ASSERT_FALSE(detalhe->pnlNumeroReservado->isHidden());
  auto* m = lista->MainTable;
  const QString reservas = QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INUTILIZACAO_NFE WHERE SEQUENCIAL_PEDIDO = 1");
  m->fieldByName(QStringLiteral("SERIE_RESERVADO_NOTA")).setValue(QStringLiteral("1"));
  m->fieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA")).setValue(55);
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtWarning, QString::fromUtf8("Numeração de Nota Fiscal Reservada não permitida! Numeração Reservada "
                                                                 "para o Pedido 2! Verifique!"));
    EXPECT_ANY_THROW(detalhe->Grava());
    EXPECT_EQ(msgs.verify(), QString());
  }
  m->fieldByName(QStringLiteral("NUMERO_RESERVADO_NOTA")).setValue(56);
  m->fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).setValue(1);  // the last step refuses
  {
    ScriptedMessages msgs;
    msgs.expectMessage(TMsgDlgType::mtError,
                       QString::fromUtf8("Atenção! Só é permitido cobrar frete do cliente caso a modalidade for ZERO ou TRÊS! "));
    EXPECT_ANY_THROW(detalhe->Grava());
    EXPECT_EQ(msgs.verify(), QString());
  }
  EXPECT_EQ(scalar(reservas), QStringLiteral("0"));
  m->fieldByName(QStringLiteral("COBRAR_FRETE_VENDA")).setValue(0);
  detalhe->Grava();
  EXPECT_EQ(committed(reservas), QStringLiteral("1"));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
