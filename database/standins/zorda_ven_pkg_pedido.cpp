// The order package ZORDA_VEN.PKG_PEDIDO, the part the order editor's close, reopen and credit panel
// call. Everything runs in the caller's transaction; nothing here commits (the callers' blocks do).
//
// - VALIDAR_PEDIDO(seq_pedido) -> text: NULL when the order may be closed, else the reason, by the
//   order's data only: "Pedido <n> não encontrado." for an unknown key; "Pedido <n> está cancelado."
//   (SITUACAO 'C'); "Pedido <n> já foi faturado." (SITUACAO 'F'); "Pedido <n> não possui itens." when
//   no item is left outside ROTULO 'CANCELADO'; "Pedido <n>: o produto <código> está sem quantidade
//   ou sem preço." for the first such item (quantity or unit price null or not above 0). <n> is the
//   order's NUMERO_PEDIDO (its key when that is null).
// - GERA_PEDIDO_DISTRIBUICAO_REDE(seq_pedido): nothing for an order with DISTRIBUICAO_REDE other than
//   1, nor while its category needs approval (NECESSITA_APROVACAO = 1) and the order is not approved
//   (SITUACAO other than 'A'): it stays pending for the approval. Otherwise one child order per store
//   position n (1..50) of the ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE rows of its items that names a store
//   (the CODIGO_CLIENTE_n of its first row, by key, that has one): the header copied with that client,
//   a key and number from ZORDA_VEN.SQ_PEDIDO, SEQUENCIAL_PEDIDO_ORIGEM = the order, DISTRIBUICAO_REDE 0,
//   FECHADO 1, SITUACAO 'A'; one item per distribution row naming that store in position n, with its
//   QUANTIDADE_n (null 0) and the item's product, unit and price. Then the distributing order is cancelled
//   (SITUACAO 'C', DATA_CANCELAMENTO today). An order without distribution rows is cancelled with no
//   child.
// - DESFAZ_PEDIDO_DISTRIB_REDE(seq_pedido): deletes the child orders (SEQUENCIAL_PEDIDO_ORIGEM = the
//   order) with their items. A child already billed (SITUACAO 'F') or on a load refuses with
//   ORA-20001 "Pedido <n> da distribuição já foi faturado ou está em romaneio." and nothing is undone.
// - VENCIMENTO_TITULOS(data_entrega, seq_condicao, empresa) -> text: the due dates of the condition's
//   instalments (ZORDA_VEN.PARCELA_CONDICAO, QUANTIDADE_DIAS after the delivery date, today without one) as
//   "DD/MM/YYYY" in instalment order, separated by " - "; NULL for a condition without instalments.
// - ATUALIZA_PERC_PRE_AUTORIZACAO(seq_pedido): the order's PERC_PRE_AUTORIZACAO takes its collection
//   species' PREC_ACRESC_PRE_AUTORIZADO (0 when the species has none).
// - BUSCA_VALOR_PRE_AUTORIZACAO(seq_pedido) -> number: the amount a card pre-authorises: the value of
//   the items outside ROTULO 'CANCELADO' (QUANTIDADE x VALOR_UNITARIO) plus PERC_PRE_AUTORIZACAO per
//   cent, rounded to cents; NULL for an unknown order.
// - INSERIR_NOTIFICACAO_LINK_PGTO(seq_pedido): queues one e-mail (ZORDA.NOTIFICACAO, TIPO 'E', not
//   sent, TABELA 'PEDIDO', CHAVE the order's key) to the client's address carrying the order's
//   URL_LINK; an order without link queues nothing.
// - CANCELAR_NOTA_SAIDA(seq_pedido, seq_nota_saida, reimprimir_nota): the order's invoice becomes 'C'.
//   With reimprimir_nota 1 a copy of it in 'G' (a new key, the next number of its company, series and
//   species, no NF-e yet) takes over its items and its title relations, so the batches stay tied to
//   the items and the copy is printed again. An invoice that is not the order's, or is cancelled
//   already, refuses with ORA-20001 "Nota de saída <key> não pode ser cancelada." and nothing changes.
// - ADIANTA_ORDEM_CARREGAMENTO(seq_romaneio, seq_pedido) / RETARDA_ORDEM_CARREGAMENTO: the load's
//   orders are numbered 1..n in their loading order (ORDEM_CARREGAMENTO, then key) and the order
//   changes places with the one before it, respectively after it; the first stays first, the last
//   last. An order that is not on the load refuses with ORA-20001 "Pedido <n> não está no romaneio <r>.".
// - MOVER_PEDIDO_EMPRESA(seq_pedido, empresa_destino): a copy of the order and its items in the target
//   company with a key from ZORDA_VEN.SQ_PEDIDO (the order's number the same key), FECHADO 0, SITUACAO
//   'A', no load, SEQUENCIAL_PEDIDO_ORIGEM empty; the original is cancelled (SITUACAO 'C',
//   DATA_CANCELAMENTO now). ORA-20001 for an unknown order ("Pedido <key> não encontrado."), an
//   order on a load ("Pedido <n> está no romaneio <r>."), an open one ("Pedido <n> está aberto.") or a
//   cancelled one ("Pedido <n> está cancelado.").
// - CANCELAR(seq_pedido, data, seq_motivo): SITUACAO 'C', DATA_CANCELAMENTO the date given,
//   SEQUENCIAL_MOTIVO_CANCELAMENTO the reason, USUARIO_CANCELAMENTO the user. ORA-20001 for an unknown
//   order ("Pedido <key> não encontrado.") and for one with an outgoing invoice not cancelled
//   ("Pedido <n> possui nota de saída não cancelada.").
// - COMISSAO(seq_pedido, seq_produto, seq_tabela_preco) -> number: the percentage of
//   ZORDA_VEN.COMISSAO_LINHA_REPRESENTANTE for the order's representative and the product's line, the
//   row of that table first, else the line's row without table; NULL when none configures it.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QStringList>
#include <vector>

namespace zorda::database::standins {

namespace {

using Binds = QHash<QString, ora::Value>;

std::vector<std::vector<ora::Value>> linhas(ora::Session& s, const QString& sql, const Binds& binds) {
  auto st = s.prepare(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it) st->bind(it.key(), it.value());
  st->execute();
  std::vector<std::vector<ora::Value>> out;
  const int n = static_cast<int>(st->columns().size());
  while (st->next()) {
    std::vector<ora::Value> row;
    for (int i = 0; i < n; ++i) row.push_back(st->value(i));
    out.push_back(std::move(row));
  }
  return out;
}

QString texto(const ora::Value& v) { return v.isNull() ? QString() : v.debugText(); }

void validarPedido(ora::CallContext& c) {
  const Binds b = {{QStringLiteral("P"), c.arg(0)}};
  const auto p = linhas(c.session,
                        QStringLiteral("SELECT NVL(NUMERO_PEDIDO, SEQUENCIAL_PEDIDO), NVL(SITUACAO, 'E')"
                                       " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                        b);
  if (p.empty()) {
    c.result = ora::Value::text(QStringLiteral("Pedido %1 não encontrado.").arg(texto(c.arg(0))));
    return;
  }
  const QString numero = texto(p[0][0]);
  const QString situacao = p[0][1].asText();
  if (situacao == QLatin1String("C")) {
    c.result = ora::Value::text(QStringLiteral("Pedido %1 está cancelado.").arg(numero));
    return;
  }
  if (situacao == QLatin1String("F")) {
    c.result = ora::Value::text(QStringLiteral("Pedido %1 já foi faturado.").arg(numero));
    return;
  }
  const auto itens = linhas(c.session,
                            QStringLiteral("SELECT NVL(I.CODIGO_PRODUTO, PR.CODIGO_PRODUTO),"
                                           " CASE WHEN NVL(I.QUANTIDADE, 0) <= 0 OR NVL(I.VALOR_UNITARIO, 0) <= 0 THEN 1 ELSE 0 END"
                                           " FROM ZORDA_VEN.ITEM_PEDIDO I LEFT JOIN ZORDA_VEN.PRODUTO PR"
                                           " ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                           " WHERE I.SEQUENCIAL_PEDIDO = :P AND NVL(I.ROTULO, 'X') <> 'CANCELADO'"
                                           " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"),
                            b);
  if (itens.empty()) {
    c.result = ora::Value::text(QStringLiteral("Pedido %1 não possui itens.").arg(numero));
    return;
  }
  for (const auto& i : itens)
    if (i[1].asInteger() == 1) {
      c.result = ora::Value::text(
          QStringLiteral("Pedido %1: o produto %2 está sem quantidade ou sem preço.").arg(numero, texto(i[0])));
      return;
    }
  c.result = ora::Value::null();
}

void geraDistribuicao(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("P"), c.arg(0)}};
  const auto p = linhas(s,
                        QStringLiteral("SELECT NVL(P.DISTRIBUICAO_REDE, 0), NVL(CAT.NECESSITA_APROVACAO, 0), NVL(P.SITUACAO, 'E')"
                                       " FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CAT"
                                       " ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"
                                       " WHERE P.SEQUENCIAL_PEDIDO = :P"),
                        b);
  if (p.empty() || p[0][0].asInteger() != 1)
    return;
  if (p[0][1].asInteger() == 1 && p[0][2].asText() != QLatin1String("A"))
    return;
  for (int n = 1; n <= 50; ++n) {
    const QString coluna = QStringLiteral("D.CODIGO_CLIENTE_%1").arg(n);
    const auto lojas = linhas(s,
                              QStringLiteral("SELECT %1 FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
                                             " JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
                                             " WHERE I.SEQUENCIAL_PEDIDO = :P AND %1 IS NOT NULL ORDER BY D.ID_PEDIDO_DISTRIBUICAO_REDE")
                                  .arg(coluna),
                              b);
    if (lojas.empty())
      continue;
    const auto& loja = lojas.front();
    const qint64 filho = s.nextval(QStringLiteral("ZORDA_VEN"), QStringLiteral("SQ_PEDIDO"));
    const Binds bf = {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("F"), ora::Value::integer(filho)},
                      {QStringLiteral("C"), loja[0]}};
    s.execute(QStringLiteral(
                  "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                  " CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO,"
                  " ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO, DATA_ENTREGA, DATA_CRIACAO, TIPO_FRETE,"
                  " CODIGO_MODALIDADE_FRETE, ID_EQUIPE_VENDA, SITUACAO_SINTEGRA, USUARIO_DIGITACAO, MERCADO,"
                  " SEQUENCIAL_PEDIDO_ORIGEM, DISTRIBUICAO_REDE, FECHADO, SITUACAO)"
                  " SELECT :F, :F, CODIGO_EMPRESA, :C, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,"
                  " SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA,"
                  " DATA_EMISSAO, DATA_ENTREGA, SYSDATE, TIPO_FRETE, CODIGO_MODALIDADE_FRETE, ID_EQUIPE_VENDA,"
                  " SITUACAO_SINTEGRA, USUARIO_DIGITACAO, MERCADO, SEQUENCIAL_PEDIDO, 0, 1, 'A'"
                  " FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
              bf);
    const auto itens = linhas(s,
                              QStringLiteral("SELECT I.SEQUENCIAL_ITEM_PEDIDO, NVL(D.QUANTIDADE_%1, 0) FROM ZORDA_VEN.PEDIDO_DISTRIBUICAO_REDE D"
                                             " JOIN ZORDA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = D.SEQUENCIAL_ITEM_PEDIDO"
                                             " WHERE I.SEQUENCIAL_PEDIDO = :P AND D.CODIGO_CLIENTE_%1 = :C"
                                             " ORDER BY D.ID_PEDIDO_DISTRIBUICAO_REDE")
                                  .arg(n),
                              {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("C"), loja[0]}});
    for (const auto& i : itens) {
      const qint64 item = s.nextval(QStringLiteral("ZORDA_VEN"), QStringLiteral("SQ_ITEM_PEDIDO"));
      s.execute(QStringLiteral(
                    "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO,"
                    " SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, SEQUENCIAL_TABELA_PRECO)"
                    " SELECT :N, :F, CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, :Q, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
                    " SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :I"),
                {{QStringLiteral("N"), ora::Value::integer(item)}, {QStringLiteral("F"), ora::Value::integer(filho)},
                 {QStringLiteral("Q"), i[1]}, {QStringLiteral("I"), i[0]}});
    }
  }
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = TRUNC(SYSDATE)"
                           " WHERE SEQUENCIAL_PEDIDO = :P"),
            b);
}

void desfazDistribuicao(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("P"), c.arg(0)}};
  const ora::Value preso = queryValue(s,
                                      QStringLiteral("SELECT MIN(NVL(NUMERO_PEDIDO, SEQUENCIAL_PEDIDO)) FROM ZORDA_VEN.PEDIDO"
                                                     " WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P"
                                                     " AND (NVL(SITUACAO, 'E') = 'F' OR SEQUENCIAL_ROMANEIO IS NOT NULL)"),
                                      b);
  if (!preso.isNull())
    throw ora::OraError(20001, QStringLiteral("Pedido %1 da distribuição já foi faturado ou está em romaneio.").arg(texto(preso)));
  s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO IN"
                           " (SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P)"),
            b);
  s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO_ORIGEM = :P"), b);
}

void vencimentoTitulos(ora::CallContext& c) {
  const auto datas = linhas(c.session,
                            QStringLiteral("SELECT TO_CHAR(TRUNC(NVL(:D, SYSDATE)) + NVL(QUANTIDADE_DIAS, 0), 'DD/MM/YYYY')"
                                           " FROM ZORDA_VEN.PARCELA_CONDICAO WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :C"
                                           " ORDER BY PARCELA"),
                            {{QStringLiteral("D"), c.arg(0)}, {QStringLiteral("C"), c.arg(1)}});
  QStringList out;
  for (const auto& d : datas) out << d[0].asText();
  c.result = out.isEmpty() ? ora::Value::null() : ora::Value::text(out.join(QStringLiteral(" - ")));
}

void atualizaPercPreAutorizacao(ora::CallContext& c) {
  c.session.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO P SET PERC_PRE_AUTORIZACAO = NVL((SELECT E.PREC_ACRESC_PRE_AUTORIZADO"
                                   " FROM ZORDA_FIN.ESPECIE_COBRANCA E WHERE E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0)"
                                   " WHERE P.SEQUENCIAL_PEDIDO = :P"),
                    {{QStringLiteral("P"), c.arg(0)}});
}

void buscaValorPreAutorizacao(ora::CallContext& c) {
  const auto v = linhas(c.session,
                        QStringLiteral("SELECT ROUND(NVL((SELECT SUM(NVL(I.QUANTIDADE, 0) * NVL(I.VALOR_UNITARIO, 0))"
                                       " FROM ZORDA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                                       " AND NVL(I.ROTULO, ' ') <> 'CANCELADO'), 0) * (1 + NVL(P.PERC_PRE_AUTORIZACAO, 0) / 100), 2)"
                                       " FROM ZORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :P"),
                        {{QStringLiteral("P"), c.arg(0)}});
  c.result = v.empty() ? ora::Value::null() : v[0][0];
}

void inserirNotificacaoLinkPgto(ora::CallContext& c) {
  c.session.execute(
      QStringLiteral("INSERT INTO ZORDA.NOTIFICACAO (ID_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, DESTINATARIO, ASSUNTO,"
                     " MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"
                     " SELECT ZORDA.SQ_NOTIFICACAO.NEXTVAL, SYSDATE, USER, 'E', C.E_MAIL,"
                     " 'Link de pagamento do pedido ' || NVL(P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO),"
                     " 'Pague o pedido ' || NVL(P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO) || ' em ' || P.URL_LINK, 0, 'PEDIDO',"
                     " TO_CHAR(P.SEQUENCIAL_PEDIDO), P.CODIGO_EMPRESA"
                     " FROM ZORDA_VEN.PEDIDO P LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                     " WHERE P.SEQUENCIAL_PEDIDO = :P AND P.URL_LINK IS NOT NULL"),
      {{QStringLiteral("P"), c.arg(0)}});
}

void cancelarNotaSaida(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("N"), c.arg(1)}};
  const auto nota = linhas(s,
                           QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA"
                                          " WHERE SEQUENCIAL_NOTA_SAIDA = :N AND SEQUENCIAL_PEDIDO = :P"
                                          " AND NVL(SITUACAO, 'G') <> 'C'"),
                           b);
  if (nota.empty())
    throw ora::OraError(20001, QStringLiteral("Nota de saída %1 não pode ser cancelada.").arg(texto(c.arg(1))));
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SITUACAO = 'C' WHERE SEQUENCIAL_NOTA_SAIDA = :N"), b);
  if (c.arg(2).isNull() || c.arg(2).asDouble() != 1)
    return;
  const qint64 copia = s.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_NOTA_SAIDA"));
  const Binds n = {{QStringLiteral("N"), c.arg(1)}, {QStringLiteral("C"), ora::Value::integer(copia)}};
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                " ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES,"
                " ESPECIE_VOLUMES, MARCA, SITUACAO, SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE,"
                " SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE, ALIQUOTA_FRETE, OBSERVACOES, OBSERVACOES_CORPO,"
                " SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ORIGEM)"
                " SELECT :C, (SELECT NVL(MAX(X.NOTA_SAIDA), 0) + 1 FROM ZORDA_MAT.NOTA_SAIDA X"
                " WHERE X.CODIGO_EMPRESA = NS.CODIGO_EMPRESA AND X.SERIE = NS.SERIE AND X.ESPECIE = NS.ESPECIE),"
                " SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS,"
                " VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, 'G', SEQUENCIAL_ROMANEIO, PESO_LIQUIDO,"
                " PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE, ALIQUOTA_FRETE, OBSERVACOES,"
                " OBSERVACOES_CORPO, SEQUENCIAL_CATEGORIA_PEDIDO, SEQUENCIAL_CONDICAO_PAGAMENTO, ORIGEM"
                " FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :N"),
            n);
  for (const char* tabela : {"ZORDA_VEN.ITEM_SAIDA_PRODUTO", "ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER",
                             "ZORDA_FIN.RELACIONAMENTO_TITULO_PAGAR"})
    s.execute(QStringLiteral("UPDATE %1 SET SEQUENCIAL_NOTA_SAIDA = :C WHERE SEQUENCIAL_NOTA_SAIDA = :N")
                  .arg(QLatin1String(tabela)),
              n);
}

// One place earlier (passo -1) or later (+1) in the load's loading order.
void moveOrdem(ora::CallContext& c, int passo) {
  ora::Session& s = c.session;
  const auto pedidos = linhas(s,
                              QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :R"
                                             " ORDER BY NVL(ORDEM_CARREGAMENTO, 0), SEQUENCIAL_PEDIDO"),
                              {{QStringLiteral("R"), c.arg(0)}});
  int atual = -1;
  for (int i = 0; i < int(pedidos.size()); ++i)
    if (!c.arg(1).isNull() && pedidos[i][0].asDouble() == c.arg(1).asDouble())
      atual = i;
  if (atual < 0)
    throw ora::OraError(20001, QStringLiteral("Pedido %1 não está no romaneio %2.").arg(texto(c.arg(1)), texto(c.arg(0))));
  std::vector<ora::Value> ordem;
  for (const auto& p : pedidos) ordem.push_back(p[0]);
  const int outro = atual + passo;
  if (outro >= 0 && outro < int(ordem.size()))
    std::swap(ordem[atual], ordem[outro]);
  for (int i = 0; i < int(ordem.size()); ++i)
    s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ORDEM_CARREGAMENTO = :O WHERE SEQUENCIAL_PEDIDO = :P"),
              {{QStringLiteral("O"), ora::Value::integer(i + 1)}, {QStringLiteral("P"), ordem[i]}});
}

void moverPedidoEmpresa(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("P"), c.arg(0)}};
  const auto p = linhas(s,
                        QStringLiteral("SELECT NVL(NUMERO_PEDIDO, SEQUENCIAL_PEDIDO), SEQUENCIAL_ROMANEIO, NVL(FECHADO, 0),"
                                       " NVL(SITUACAO, 'E') FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
                        b);
  if (p.empty())
    throw ora::OraError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(texto(c.arg(0))));
  const QString numero = texto(p[0][0]);
  if (!p[0][1].isNull())
    throw ora::OraError(20001, QStringLiteral("Pedido %1 está no romaneio %2.").arg(numero, texto(p[0][1])));
  if (p[0][3].asText() == QLatin1String("C"))
    throw ora::OraError(20001, QStringLiteral("Pedido %1 está cancelado.").arg(numero));
  if (p[0][2].asInteger() == 0)
    throw ora::OraError(20001, QStringLiteral("Pedido %1 está aberto.").arg(numero));
  const qint64 novo = s.nextval(QStringLiteral("ZORDA_VEN"), QStringLiteral("SQ_PEDIDO"));
  const Binds bn = {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("N"), ora::Value::integer(novo)}, {QStringLiteral("E"), c.arg(1)}};
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,"
                " SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA,"
                " SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO, DATA_ENTREGA, DATA_CRIACAO, TIPO_FRETE, CODIGO_MODALIDADE_FRETE,"
                " ID_EQUIPE_VENDA, USUARIO_DIGITACAO, MERCADO, SEQUENCIAL_LOCAL_ENTREGA, PEDIDO_CLIENTE, OBSERVACAO,"
                " OBSERVACAO_NOTA, FECHADO, SITUACAO)"
                " SELECT :N, :N, :E, CODIGO_CLIENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO,"
                " SEQUENCIAL_CATEGORIA_PEDIDO, ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, DATA_EMISSAO, DATA_ENTREGA, SYSDATE,"
                " TIPO_FRETE, CODIGO_MODALIDADE_FRETE, ID_EQUIPE_VENDA, USUARIO_DIGITACAO, MERCADO, SEQUENCIAL_LOCAL_ENTREGA,"
                " PEDIDO_CLIENTE, OBSERVACAO, OBSERVACAO_NOTA, 0, 'A' FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"),
            bn);
  for (const auto& i : linhas(s, QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                                                " ORDER BY SEQUENCIAL_ITEM_PEDIDO"),
                              b))
    s.execute(QStringLiteral(
                  "INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_PRODUTO, SEQUENCIAL_PRODUTO,"
                  " QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, SEQUENCIAL_TABELA_PRECO)"
                  " SELECT :I, :N, CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA,"
                  " SEQUENCIAL_TABELA_PRECO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_ITEM_PEDIDO = :O"),
              {{QStringLiteral("I"), ora::Value::integer(s.nextval(QStringLiteral("ZORDA_VEN"), QStringLiteral("SQ_ITEM_PEDIDO")))},
               {QStringLiteral("N"), ora::Value::integer(novo)},
               {QStringLiteral("O"), i[0]}});
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE WHERE SEQUENCIAL_PEDIDO = :P"), b);
}

void cancelar(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("P"), c.arg(0)}};
  const auto p = linhas(s, QStringLiteral("SELECT NVL(NUMERO_PEDIDO, SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"), b);
  if (p.empty())
    throw ora::OraError(20001, QStringLiteral("Pedido %1 não encontrado.").arg(texto(c.arg(0))));
  if (!linhas(s, QStringLiteral("SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P AND NVL(SITUACAO, 'G') <> 'C'"), b).empty())
    throw ora::OraError(20001, QStringLiteral("Pedido %1 possui nota de saída não cancelada.").arg(texto(p[0][0])));
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'C', DATA_CANCELAMENTO = :D, SEQUENCIAL_MOTIVO_CANCELAMENTO = :M,"
                           " USUARIO_CANCELAMENTO = USER WHERE SEQUENCIAL_PEDIDO = :P"),
            {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("D"), c.arg(1)}, {QStringLiteral("M"), c.arg(2)}});
}

void comissao(ora::CallContext& c) {
  const auto v = linhas(c.session,
                        QStringLiteral("SELECT C.PERCENTUAL FROM ZORDA_VEN.COMISSAO_LINHA_REPRESENTANTE C, ZORDA_VEN.PEDIDO P,"
                                       " ZORDA_VEN.PRODUTO PR WHERE P.SEQUENCIAL_PEDIDO = :P AND PR.SEQUENCIAL_PRODUTO = :PR"
                                       " AND C.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
                                       " AND C.SEQUENCIAL_LINHA_PRODUTO = PR.SEQUENCIAL_LINHA_PRODUTO"
                                       " AND (C.SEQUENCIAL_TABELA_PRECO = :T OR C.SEQUENCIAL_TABELA_PRECO IS NULL)"
                                       " ORDER BY CASE WHEN C.SEQUENCIAL_TABELA_PRECO IS NULL THEN 1 ELSE 0 END"),
                        {{QStringLiteral("P"), c.arg(0)}, {QStringLiteral("PR"), c.arg(1)}, {QStringLiteral("T"), c.arg(2)}});
  c.result = v.empty() ? ora::Value::null() : v[0][0];
}

}  // namespace

void registerZordaVenPkgPedido(ora::Registry& registry) {
  const QString pkg = QStringLiteral("ZORDA_VEN.PKG_PEDIDO.");
  registry.add(function(pkg + QStringLiteral("VALIDAR_PEDIDO"), {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())},
                        ora::OraType::varchar2(250), validarPedido));
  registry.add(procedure(pkg + QStringLiteral("GERA_PEDIDO_DISTRIBUICAO_REDE"),
                         {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())}, geraDistribuicao));
  registry.add(procedure(pkg + QStringLiteral("DESFAZ_PEDIDO_DISTRIB_REDE"),
                         {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())}, desfazDistribuicao));
  registry.add(function(pkg + QStringLiteral("VENCIMENTO_TITULOS"),
                        {in(QStringLiteral("P_DATA_ENTREGA"), ora::OraType::date()),
                         in(QStringLiteral("P_SEQUENCIAL_CONDICAO_PAGAMENTO"), ora::OraType::number()),
                         in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())},
                        ora::OraType::varchar2(4000), vencimentoTitulos));
  registry.add(procedure(pkg + QStringLiteral("ATUALIZA_PERC_PRE_AUTORIZACAO"),
                         {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())}, atualizaPercPreAutorizacao));
  registry.add(function(pkg + QStringLiteral("BUSCA_VALOR_PRE_AUTORIZACAO"),
                        {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())}, ora::OraType::number(),
                        buscaValorPreAutorizacao));
  registry.add(procedure(pkg + QStringLiteral("INSERIR_NOTIFICACAO_LINK_PGTO"),
                         {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())}, inserirNotificacaoLinkPgto));
  registry.add(procedure(pkg + QStringLiteral("CANCELAR_NOTA_SAIDA"),
                         {in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number()),
                          in(QStringLiteral("P_REIMPRIMIR_NOTA"), ora::OraType::number())},
                         cancelarNotaSaida));
  const auto numero = [](const char* n) { return in(QString::fromLatin1(n), ora::OraType::number()); };
  registry.add(procedure(pkg + QStringLiteral("ADIANTA_ORDEM_CARREGAMENTO"), {numero("P_SEQUENCIAL_ROMANEIO"), numero("P_SEQUENCIAL_PEDIDO")},
                         [](ora::CallContext& c) { moveOrdem(c, -1); }));
  registry.add(procedure(pkg + QStringLiteral("RETARDA_ORDEM_CARREGAMENTO"), {numero("P_SEQUENCIAL_ROMANEIO"), numero("P_SEQUENCIAL_PEDIDO")},
                         [](ora::CallContext& c) { moveOrdem(c, 1); }));
  registry.add(procedure(pkg + QStringLiteral("MOVER_PEDIDO_EMPRESA"), {numero("P_SEQUENCIAL_PEDIDO"), numero("P_CODIGO_EMPRESA_DESTINO")},
                         moverPedidoEmpresa));
  registry.add(procedure(pkg + QStringLiteral("CANCELAR"),
                         {numero("P_SEQUENCIAL_PEDIDO"), in(QStringLiteral("P_DATA"), ora::OraType::date()), numero("P_SEQUENCIAL_MOTIVO")},
                         cancelar));
  registry.add(function(pkg + QStringLiteral("COMISSAO"), {numero("P_SEQUENCIAL_PEDIDO"), numero("P_SEQUENCIAL_PRODUTO"),
                                                          numero("P_SEQUENCIAL_TABELA_PRECO")},
                        ora::OraType::number(), comissao));
}

}  // namespace zorda::database::standins
