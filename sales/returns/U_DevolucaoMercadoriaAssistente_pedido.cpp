// The re-billing order record of the goods-return wizard: Q_Pedido with its update statements, the
// defaults of a new order (its number from the company's order sequence, the numbering occurrence)
// and the checks a header passes before it is posted.
#include "sales/returns/U_DevolucaoMercadoriaAssistente.h"
#include "sales/returns/U_DevolucaoMercadoriaAssistente_sql.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"

#include <QDate>

namespace zorda::sales::returns {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// First column of the first row of a statement with named values (Null without a row).
QVariant primeiro(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  auto q = novaQuery(sql);
  for (const auto& [nome, valor] : valores)
    q->paramByName(QLatin1String(nome)).setValue(valor);
  q->open();
  return q->isEmpty() ? QVariant() : q->field(0).value();
}

bool existe(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores) {
  return !primeiro(sql, valores).isNull();
}

[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  zorda::data::abortSilently();
}

}  // namespace

void TF_DevolucaoMercadoriaAssistente::preparaPedido() {
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Pedido.setConnection(db);
  Q_Pedido.setCachedUpdates(true);
  Q_Pedido.sql().setText(sql::pedido());
  UPD_Pedido.modifySql().setText(QString::fromUtf8(sql::updPedidoAltera));
  UPD_Pedido.insertSql().setText(QString::fromUtf8(sql::updPedidoInsere));
  UPD_Pedido.deleteSql().setText(QString::fromUtf8(sql::updPedidoExclui));
  Q_Pedido.setUpdateObject(&UPD_Pedido);
  I_OcorrenciaPedido.setConnection(db);
  I_OcorrenciaPedido.sql().setText(QString::fromUtf8(sql::ocorrenciaPedido));
  Q_Pedido.afterOpen = [this](DataSet&) { Q_PedidoAfterOpen(); };
  Q_Pedido.afterInsert = [this](DataSet&) { Q_PedidoAfterInsert(); };
  Q_Pedido.beforePost = [this](DataSet&) { Q_PedidoBeforePost(); };
}

void TF_DevolucaoMercadoriaAssistente::abrePedido(double sequencialPedido) {
  Q_Pedido.close();
  Q_Pedido.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(sequencialPedido);
  Q_Pedido.open();
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterOpen() {
  Q_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral(",0.00"));
  Q_Pedido.fieldByName(QStringLiteral("TOTAL_PESO")).setDisplayFormat(QStringLiteral(",0.0"));
  Q_Pedido.fieldByName(QStringLiteral("VALOR_TOTAL_GERAL")).setDisplayFormat(QStringLiteral(",0.00"));
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert() {
  const double empresa = devolucao_->empresa_devolucao;
  // The company's own order sequence, else the system's.
  QString sequencia = RetornaValor(QStringLiteral("zorda_ven.parametros"), QStringLiteral("sq_pedido"), QStringLiteral("codigo_empresa"),
                                   QString(), empresa)
                          .toString()
                          .trimmed();
  if (sequencia.isEmpty())
    sequencia = QStringLiteral("Zorda_Ven.SQ_Pedido");
  pedido = ProximoSequencial(sequencia);
  auto campo = [this](const char* nome) -> zorda::data::Field& { return Q_Pedido.fieldByName(QLatin1String(nome)); };
  campo("SEQUENCIAL_PEDIDO").setValue(pedido);
  campo("CODIGO_EMPRESA").setValue(empresa);
  campo("USUARIO_DIGITACAO").setValue(RetornaUsuario());
  campo("MERCADO").setValue(QStringLiteral("I"));
  campo("SITUACAO").setValue(QStringLiteral("A"));
  campo("DATA_CHEGADA").setValue(QDate::currentDate());
  campo("DATA_EMISSAO").setValue(QDate::currentDate());
  campo("PERCENTUAL_FATURAMENTO").setValue(QStringLiteral("0"));
  campo("PERCENTUAL_RECEBIMENTO").setValue(QStringLiteral("0"));
  campo("NUMERO_PEDIDO").setValue(QString::number(pedido, 'f', 0));
  campo("ORDEM_CARREGAMENTO").setValue(0);
  v_controla_numeracao_pedido = RetornaConfig(QStringLiteral("controla_numeracao_pedido")).toDouble();
  if (v_controla_numeracao_pedido == 1) {
    // Written at once, before the order row itself is stored.
    I_OcorrenciaPedido.paramByName(QStringLiteral("id_ocorrencia_pedido")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_OCORRENCIA_PEDIDO")));
    I_OcorrenciaPedido.paramByName(QStringLiteral("sequencial_pedido")).setValue(pedido);
    I_OcorrenciaPedido.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa);
    I_OcorrenciaPedido.paramByName(QStringLiteral("usuario_ult_alt_pedido")).setValue(RetornaUsuario());
    I_OcorrenciaPedido.execSql();
  }
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost() {
  auto campo = [this](const char* nome) -> zorda::data::Field& { return Q_Pedido.fieldByName(QLatin1String(nome)); };
  const EditorPedidoDevolucao semEditor;
  const EditorPedidoDevolucao& editor = editorPedido ? *editorPedido : semEditor;
  const QVariant cliente = campo("CODIGO_CLIENTE").value();
  const QVariant representante = campo("CODIGO_REPRESENTANTE").value();
  const QVariant empresa = campo("CODIGO_EMPRESA").value();

  // 1. The agent's default way of selling.
  campo("FORMA_PEDIDO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                              QStringLiteral("CODIGO_REPRESENTANTE"), QString(), representante)
                                     .toString());
  // 2. Another order of the customer today, only for a new order.
  if (Q_Pedido.state() == DataSetState::Insert) {
    const QDate hoje = RetornaDataServidor().date();
    if (existe(QStringLiteral("SELECT 1 FROM ZORDA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :CLIENTE AND TRUNC(DATA_EMISSAO) = :HOJE"),
               {{"CLIENTE", cliente}, {"HOJE", hoje}}) &&
        MessageDlg(texto("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"), TMsgDlgType::mtConfirmation,
                   TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      zorda::data::abortSilently();
  }
  // 3. Blocked customer: the latest blocking history row.
  if (primeiro(QStringLiteral("SELECT TIPO FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE AND DATA ="
                              " (SELECT MAX(DATA) FROM ZORDA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE)"),
               {{"CLIENTE", cliente}})
          .toString() == u"B")
    recusa(texto("Não é possível realizar esta operação com um Cliente Bloqueado!"), TMsgDlgType::mtError);
  // 4. The customer belongs to the agent.
  if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :REP"),
              {{"CLIENTE", cliente}, {"REP", representante}}))
    recusa(texto("Esse Cliente não é desse Representante!"), TMsgDlgType::mtError);
  // 5. Sales region, else the customer's.
  zorda::data::Field& regiao = campo("SEQUENCIAL_REGIAO_VENDA");
  if (regiao.isNull() || regiao.asFloat() == 0) {
    regiao.setValue(RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QStringLiteral("CODIGO_CLIENTE"),
                                 QString(), cliente));
    if (regiao.isNull())
      recusa(texto(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região para o cliente ou informe uma região \r"
                   " na tela de seleção de pedidos."),
             TMsgDlgType::mtInformation);
  }
  // 6. Sales team.
  const QString usuario = QStringLiteral("O usuário \"") + RetornaUsuario() + QLatin1Char('"');
  auto focaEquipe = [&editor] {
    try {
      if (editor.focaEquipeVenda)
        editor.focaEquipeVenda();
    } catch (const std::exception&) {
    }
  };
  if (editor.vFiltro_digitacao_pedido != u"E") {
    campo("ID_EQUIPE_VENDA").setValue(QVariant());
  } else if (zorda::data::Field& codigo = campo("CODIGO_EQUIPE_VENDA"); !codigo.isNull() && codigo.asFloat() != 0) {
    auto q = novaQuery(QStringLiteral("SELECT E.ID_EQUIPE_VENDA, E.DESCRICAO FROM ZORDA_VEN.EQUIPE_VENDA E"
                                      " JOIN ZORDA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                                      " WHERE U.USERNAME = USER AND E.CODIGO_EQUIPE_VENDA = :CODIGO"));
    q->paramByName(QStringLiteral("CODIGO")).setValue(codigo.value());
    q->open();
    if (q->isEmpty()) {
      MessageDlg(usuario + texto(" não possui permissão de cadastro de pedidos\rna Equipe de Venda informada ou a equipe de venda não existe."
                                 "\r\rInforme uma Equipe de Venda válida!"),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      focaEquipe();
      zorda::data::abortSilently();
    }
    campo("ID_EQUIPE_VENDA").setValue(q->field(0).value());
    campo("DESCRICAO_EQUIPE_VENDA").setValue(q->field(1).value());
  } else {
    auto q = novaQuery(QStringLiteral("SELECT DISTINCT E.CODIGO_EQUIPE_VENDA, E.ID_EQUIPE_VENDA, E.DESCRICAO FROM ZORDA_VEN.EQUIPE_VENDA E"
                                      " JOIN ZORDA_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"
                                      " WHERE U.USERNAME = USER"));
    q->open();
    if (q->isEmpty())
      recusa(usuario + texto(" não possui permissão de cadastro de pedidos\rem nenhuma Equipe de Venda. Complemente o cadastro de Equipe de"
                             " Vendas por usuários."),
             TMsgDlgType::mtInformation);
    if (q->recordCount() > 1) {
      MessageDlg(usuario + texto(" possui permissão de cadastro de pedidos \rem várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      focaEquipe();
      zorda::data::abortSilently();
    }
    campo("ID_EQUIPE_VENDA").setValue(q->field(1).value());
    campo("CODIGO_EQUIPE_VENDA").setValue(q->field(0).value());
    campo("DESCRICAO_EQUIPE_VENDA").setValue(q->field(2).value());
  }
  // 7. Category, by the company's filter.
  {
    const QVariant filtro = RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                         QStringLiteral("CODIGO_EMPRESA"), QString(), empresa);
    const QString permitida = QStringLiteral(
        "SELECT /*PRG# 0263*/ C.SEQUENCIAL_CATEGORIA_PEDIDO FROM ZORDA_VEN.CATEGORIA_PEDIDO C"
        " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"
        "   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_EMPRESA CE"
        "        WHERE CE.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND CE.CODIGO_EMPRESA = :EMPRESA)))");
    const QString doAgente = QStringLiteral(
        "EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND CR.CODIGO_REPRESENTANTE = :REP)");
    const QString doCliente = QStringLiteral(
        "EXISTS (SELECT 1 FROM ZORDA_VEN.CATEGORIA_PEDIDO_CLIENTE CC WHERE CC.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
        " AND CC.CODIGO_CLIENTE = :CLIENTE)");
    QString sqlCategoria, mensagem;
    if (!filtro.isNull()) {
      switch (filtro.toInt()) {
        case 0:
          sqlCategoria = permitida + QStringLiteral(" AND ") + doAgente;
          mensagem = texto("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
          break;
        case 1:
          sqlCategoria = permitida + QStringLiteral(" AND ") + doCliente;
          mensagem = texto("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
          break;
        case 2:
        case 3:
          sqlCategoria = permitida + QStringLiteral(" AND (") + doAgente + QStringLiteral(" OR ") + doCliente + QStringLiteral(")");
          mensagem = texto("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
          break;
        default:
          break;  // no category rule for other values
      }
    }
    if (!sqlCategoria.isEmpty()) {
      auto q = novaQuery(sqlCategoria);
      q->paramByName(QStringLiteral("CATEGORIA")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO").value());
      q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
      if (sqlCategoria.contains(QStringLiteral(":REP")))
        q->paramByName(QStringLiteral("REP")).setValue(representante);
      if (sqlCategoria.contains(QStringLiteral(":CLIENTE")))
        q->paramByName(QStringLiteral("CLIENTE")).setValue(cliente);
      q->open();
      if (q->isEmpty())
        recusa(mensagem, TMsgDlgType::mtInformation);
    }
  }
  // 8. Price table by its number (within the company when tables belong to one).
  {
    const bool descentralizada = RetornaValor(QStringLiteral("ZORDA_VEN.PARAMETROS"), QStringLiteral("tabela_preco_descentralizada"),
                                              QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                     .toInt() == 1;
    const QString porEmpresa = descentralizada ? QStringLiteral(" AND CODIGO_EMPRESA = :EMPRESA") : QString();
    auto q = novaQuery(QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = :NUMERO") + porEmpresa);
    q->paramByName(QStringLiteral("NUMERO")).setValue(campo("NUMERO_TABELA").value());
    if (descentralizada)
      q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q->open();
    campo("SEQUENCIAL_TABELA_PRECO").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
    if (!editor.tabelaPrecoHabilitada || editor.tabelaPrecoHabilitada()) {
      auto r = novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE TR JOIN ZORDA_VEN.TABELA_PRECO T"
                                        " ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
                                        " WHERE TR.SEQUENCIAL_TABELA_PRECO = :TABELA AND TR.CODIGO_REPRESENTANTE = :REP") +
                         (descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :EMPRESA") : QString()));
      r->paramByName(QStringLiteral("TABELA")).setValue(campo("SEQUENCIAL_TABELA_PRECO").value());
      r->paramByName(QStringLiteral("REP")).setValue(representante);
      if (descentralizada)
        r->paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
      r->open();
      if (r->isEmpty())
        recusa(texto("Essa Tabela de Preço não pertence a este Representante!"), TMsgDlgType::mtError);
    }
  }
  // 9. Payment condition allowed by the customer's situation.
  campo("SEQUENCIAL_CONDICAO_PAGAMENTO")
      .setValue(primeiro(QStringLiteral("SELECT SEQUENCIAL_CONDICAO_PAGAMENTO FROM ZORDA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO"),
                         {{"CODIGO", campo("CODIGO_CONDICAO_PAGAMENTO").value()}}));
  if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_FIN.CONDICAO_SITUACAO CS JOIN ZORDA_FIN.CLIENTE C"
                             " ON C.SEQUENCIAL_SITUACAO_CLIENTE = CS.SEQUENCIAL_SITUACAO_CLIENTE"
                             " WHERE C.CODIGO_CLIENTE = :CLIENTE AND CS.SEQUENCIAL_CONDICAO_PAGAMENTO = :CONDICAO"),
              {{"CLIENTE", cliente}, {"CONDICAO", campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value()}}))
    recusa(texto("Esta Condição de Pagamento não é autorizada para este Cliente!"), TMsgDlgType::mtError);
  // 10. Collection species of the customer, or of the agent.
  if (editor.especie_pagamento_cliente != 0) {
    if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_CLIENTE = :CLIENTE"),
                {{"ESPECIE", campo("ID_ESPECIE_COBRANCA").value()}, {"CLIENTE", cliente}}))
      recusa(texto("Essa Espécie de Pagamento não é autorizada para este Cliente!"), TMsgDlgType::mtError);
  } else if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :ESPECIE AND CODIGO_REPRESENTANTE = :REP"),
                     {{"ESPECIE", campo("ID_ESPECIE_COBRANCA").value()}, {"REP", representante}})) {
    recusa(texto("Essa Espécie de Pagamento não é desse Representante!"), TMsgDlgType::mtError);
  }
  // 11. Under the region filter, the agent belongs to the order's region (one of the user's when he
  // may not see every order).
  if (editor.vFiltro_digitacao_pedido == u"R") {
    const QString doUsuario = editor.visualizar_pedidos == 0 ? QStringLiteral(" AND RU.USUARIO = USER") : QString();
    if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR JOIN ZORDA_FIN.REPRESENTANTE R"
                               " ON R.CODIGO_REPRESENTANTE = RR.CODIGO_REPRESENTANTE JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                               " WHERE E.CODIGO_ENTIDADE = :ENTIDADE AND RR.SEQUENCIAL_REGIAO_VENDA = :REGIAO"
                               " AND EXISTS (SELECT 1 FROM ZORDA_FIN.REGIAO_USUARIO RU WHERE RU.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA") +
                    doUsuario + QStringLiteral(")"),
                {{"ENTIDADE", campo("CODIGO_ENTIDADE_REPRESENTANTE").value()}, {"REGIAO", regiao.value()}}))
      recusa(texto("Este não é um agente válido! "), TMsgDlgType::mtInformation);
  }
  // 12. The customer entity belongs to the agent.
  if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_FIN.CLIENTE_REPRESENTANTE CR JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
                             " JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
                             " WHERE E.CODIGO_ENTIDADE = :ENTIDADE AND CR.CODIGO_REPRESENTANTE = :REP"),
              {{"ENTIDADE", campo("CODIGO_ENTIDADE_CLIENTE").value()}, {"REP", representante}}))
    recusa(texto("Este Cliente não pertence ao Agente informado! "), TMsgDlgType::mtInformation);
  // 13. The hand-over of the order to the re-billing load.
  InsereClausulaIn(0, campo("SEQUENCIAL_PEDIDO").asFloat());
  // 14. Commercial section of the customer.
  zorda::data::Field& secao = campo("ID_SECAO_COMERCIAL");
  if (!secao.isNull() && existe(QStringLiteral("SELECT 1 FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"), {{"CLIENTE", cliente}})) {
    if (!existe(QStringLiteral("SELECT 1 FROM ZORDA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE AND ID_SECAO_COMERCIAL = :SECAO"),
                {{"CLIENTE", cliente}, {"SECAO", secao.value()}}))
      recusa(texto("Seção inválida para o cliente informado !"), TMsgDlgType::mtError);
  } else {
    secao.setValue(QVariant());
  }
}

}  // namespace zorda::sales::returns
