// Billing a load into outgoing invoices (ZORDA_VEN.PKG_NOTA_SAIDA). Everything runs in the caller's
// transaction; nothing here commits, and a refusal is an application error that undoes the call.
//
// - FATURAMENTO(seq_romaneio [, data]): every order of the load in situation 'A' with an item whose
//   QUANTIDADE_FATURAR > 0 becomes one invoice of the load: ZORDA_MAT.NOTA_SAIDA (SITUACAO 'G',
//   ORIGEM 'A', species 'NFE' series '1', number the company's next one of that series, DATA_SAIDA and
//   DATA_EMISSAO the date without its time or today), its items in ZORDA_VEN.ITEM_SAIDA_PRODUTO, its
//   NF-e (ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE: SITUACAO 'D' typing, FORMA_EMISSAO 1, its items and
//   access key, its taxes, the invoice's total then holding the taxes added to the goods) and, when it
//   has a value, one receivable title "<order number>-1" of that total due 30 days later with the
//   order's collection species and that species' bank and account, related to the invoice and the order in
//   ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER; the order becomes 'F'. Orders in any other situation
//   are left alone. On a butcher load (an order whose agent is its client's own
//   entity with a commission type of COMPOSICAO 'R', or DISTRIBUIR 'C') of a company whose
//   DISTRIBUICAO_ZUDOZIRA is neither 'A' nor 'M' the orders only become 'F': the manual outgoing
//   invoice cuts them into invoices. Refusals: ORA-20001 for an unknown or cancelled load; ORA-20002 for a load
//   without anything to bill. A child load with nothing of its own to bill, and a master load whose
//   child loads hold the orders, pass without error: the billing of a master calls this for the
//   master and for each child load.
// - FATURAMENTO_ANTECIPADO(seq_romaneio, seq_nota_saida): ties the load to an invoice issued before
//   (early container billing): the invoice must be authorised, or typed in contingency, must not be
//   tied yet and must belong to a client of the load's orders; the load's billable orders of that
//   client become 'F' and the invoice records the first of them in SEQUENCIAL_PEDIDO_FATURADO.
//   Refusals ORA-20001 (load), ORA-20003 (invoice), ORA-20002 (no order of that client to bill).
// - GERA_NOTA_ZUDOZIRA(seq_romaneio, data): the butcher split. Each distribution with items of an
//   order of the load (ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA / _ITEM) becomes an invoice of that order for
//   the distribution's client, with its items, its NF-e row, a receivable title "<order
//   number>-<n>" of the client and a payable title "ZD<order number>-<n>" owed to the order's client
//   (the butcher), both related to the invoice and the order (n counts the distributions of the
//   load). Refusals ORA-20001 (load), ORA-20004 (no distribution with items).
// - DESFAZER_FATURAMENTO(seq_romaneio [, seq_pedido]): undoes the billing of the load's invoices that
//   are not printed (SITUACAO 'G'), of the given order only when one is given: each goes with its
//   items (the batches tied to them freed: DISTRIBUIDO 0, no item), its NF-e and the NF-e's items,
//   the receivable and payable titles related to it (with their relations), and the discounts and tax
//   lines (ZORDA_MAT.NOTA_SAIDA_DESCONTO, ZORDA_FIS.TRIBUTACAO_SAIDA) an edit of it added. An invoice issued
//   before and tied by FATURAMENTO_ANTECIPADO loses the tie (SEQUENCIAL_PEDIDO_FATURADO) and the
//   client's orders it billed go back to 'A'. For the whole load, printed, cancelled and denied
//   invoices stay; for one order, such an invoice of the load is refused (ORA-20006) before anything
//   else is undone. An order of the load left without any invoice goes back to 'A'.
//   Refusal ORA-20001 (load).
// - TRIBUTACAO(seq_nota_saida): the invoice's ICMS lines (ZORDA_FIS.TRIBUTACAO_SAIDA, tax type 1,
//   taxation type 1) written again, one per nature of operation and rate of its items: base = the
//   items' values (weight items by PESO, unit items by QUANTIDADE, less their discount), tax = base x
//   rate / 100. An unknown invoice (none generated yet) has nothing to tax.
// - GERA_TITULO(seq_nota_saida, agente, especie, condicao): the invoice's receivable titles, one per
//   instalment of the payment condition (one due at once without instalments), numbered
//   "<invoice number>-<n>", the value split in equal parts with the rest on the last, of the agent and
//   collection species, tied to the invoice and its order; the condition is kept on the invoice.
//   Refusal ORA-20001 for an unknown invoice, ORA-20005 for an invoice that has titles already.
// - CALCULA_PESO_B(seq_nota_saida): weights of the unit method: each unit item's PESO = QUANTIDADE x
//   the product's PESO_LIQUIDO, then the invoice's PESO_LIQUIDO (the items' weights) and PESO_BRUTO
//   (plus the products' packaging, PESO_BRUTO - PESO_LIQUIDO per unit).
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"
#include "platform/engine/oraerror.h"

#include <vector>

namespace zorda::database::standins {

namespace {

using Binds = QHash<QString, ora::Value>;
using Rows = std::vector<std::vector<ora::Value>>;

Rows rows(ora::Session& s, const QString& sql, const Binds& binds) {
  auto st = s.prepare(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it) st->bind(it.key(), it.value());
  st->execute();
  Rows out;
  const int n = static_cast<int>(st->columns().size());
  while (st->next()) {
    std::vector<ora::Value> row;
    for (int i = 0; i < n; ++i) row.push_back(st->value(i));
    out.push_back(std::move(row));
  }
  return out;
}

ora::Value num(qint64 v) { return ora::Value::integer(v); }

// Due date of the titles: 30 days after the billing date.
ora::Value vencimento(const ora::Value& dia) {
  return ora::Value::date(ora::fromQDateTime(ora::toQDateTime(dia.asDate()).addDays(30)));
}

// The billing date: the given one without its time, or the server's day.
ora::Value diaFaturamento(ora::Session& s, const ora::Value& data) {
  if (data.isNull()) return queryValue(s, QStringLiteral("SELECT TRUNC(SYSDATE) FROM DUAL"));
  int y, m, d, h, mi, sec, us = 0;
  ora::splitDateTime(data.asDate(), y, m, d, h, mi, sec, us);
  return ora::Value::date(ora::makeDateTime(y, m, d));
}

struct Romaneio {
  ora::Value empresa;
  ora::Value mestre;
};

Romaneio romaneio(ora::Session& s, const ora::Value& seq) {
  const Rows r = rows(s,
                      QStringLiteral("SELECT CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MESTRE, NVL(SITUACAO, 'X')"
                                     " FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :R"),
                      {{QStringLiteral("R"), seq}});
  const QString numero = seq.isNull() ? QString() : seq.debugText();
  if (r.empty()) throw ora::OraError(20001, QStringLiteral("Romaneio %1 não encontrado.").arg(numero));
  if (r[0][2].asText() == QLatin1String("C"))
    throw ora::OraError(20001, QStringLiteral("Romaneio %1 está cancelado.").arg(numero));
  return {r[0][0], r[0][1]};
}

const QString kPedidoFaturavel = QStringLiteral(
    "P.SITUACAO = 'A' AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_PEDIDO IP"
    " WHERE IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO AND IP.QUANTIDADE_FATURAR > 0)");

// Header of a new invoice; returns SEQUENCIAL_NOTA_SAIDA. Its NF-e comes once its items and totals
// are in (gerarNFe).
qint64 criaNota(ora::Session& s, const ora::Value& empresa, const ora::Value& romaneio, const ora::Value& pedido,
                const ora::Value& cliente, const ora::Value& data) {
  const qint64 seqNota = s.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_NOTA_SAIDA"));
  // Invoice numbers run without gaps per company and series, so they are not drawn from a sequence.
  const ora::Value numero = queryValue(
      s,
      QStringLiteral("SELECT NVL(MAX(NOTA_SAIDA), 0) + 1 FROM ZORDA_MAT.NOTA_SAIDA"
                     " WHERE CODIGO_EMPRESA = :E AND ESPECIE = 'NFE' AND SERIE = '1'"),
      {{QStringLiteral("E"), empresa}});
  const Binds b = {{QStringLiteral("SEQ"), num(seqNota)},
                   {QStringLiteral("NUM"), numero},       {QStringLiteral("E"), empresa},
                   {QStringLiteral("R"), romaneio},       {QStringLiteral("P"), pedido},
                   {QStringLiteral("C"), cliente},        {QStringLiteral("D"), data}};
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                " ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, SEQUENCIAL_ROMANEIO,"
                " CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_CATEGORIA_PEDIDO, OBSERVACOES, ORIGEM)"
                " SELECT :SEQ, :NUM, P.SEQUENCIAL_PEDIDO, :E, 'NFE', '1', :D, :D, 0, 0, 'G', :R, :C,"
                " R.SEQUENCIAL_TRANSPORTADORA, P.SEQUENCIAL_CATEGORIA_PEDIDO, P.OBSERVACAO_NOTA, 'A'"
                " FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ROMANEIO R"
                " WHERE P.SEQUENCIAL_PEDIDO = :P AND R.SEQUENCIAL_ROMANEIO = :R"),
            b);
  return seqNota;
}

void criaItem(ora::Session& s, qint64 seqNota, const ora::Value& itemPedido, const ora::Value& produto,
              const ora::Value& quantidade, const ora::Value& preco) {
  // The quantity billed is the weight the item carries (kilograms of meat and by-products): a weight
  // item ('P').
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                " SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"
                " TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_TOTAL)"
                " SELECT :ID, :N, :IP, :SP, (SELECT PR.CODIGO_PRODUTO FROM ZORDA_VEN.PRODUTO PR WHERE PR.SEQUENCIAL_PRODUTO = :SP),"
                " :Q, :PU, 'P', 0, :Q, ROUND(NVL(:Q, 0) * NVL(:PU, 0), 2) FROM DUAL"),
            {{QStringLiteral("ID"), num(s.nextval(QStringLiteral("ZORDA_VEN"), QStringLiteral("SQ_ITEM_SAIDA_PRODUTO")))},
             {QStringLiteral("N"), num(seqNota)},
             {QStringLiteral("IP"), itemPedido},
             {QStringLiteral("SP"), produto},
             {QStringLiteral("Q"), quantidade},
             {QStringLiteral("PU"), preco}});
}

// Totals of the invoice from its items; returns VALOR_TOTAL.
ora::Value totaliza(ora::Session& s, qint64 seqNota) {
  const Binds b = {{QStringLiteral("N"), num(seqNota)}};
  s.execute(QStringLiteral(
                "UPDATE ZORDA_MAT.NOTA_SAIDA SET TOTAL_PRODUTOS = (SELECT NVL(SUM(I.VALOR_TOTAL), 0)"
                " FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N),"
                " PESO_LIQUIDO = (SELECT SUM(I.PESO) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"
                " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N) WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
            b);
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET VALOR_TOTAL = TOTAL_PRODUTOS WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
            b);
  return queryValue(s, QStringLiteral("SELECT VALOR_TOTAL FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                    b);
}

void criaTituloReceber(ora::Session& s, const ora::Value& empresa, qint64 seqNota, const ora::Value& pedido,
                       const ora::Value& cliente, const ora::Value& especie, const QString& numero,
                       const ora::Value& valor, const ora::Value& data) {
  const qint64 seq = s.nextval(QStringLiteral("ZORDA_FIN"), QStringLiteral("SQ_TITULO_RECEBER"));
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,"
                " CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, DATA_EMISSAO,"
                " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, VALOR_ICMSST_ANTECIPADO)"
                " SELECT :T, :E, :NUM, :C, :ESP,"
                " (SELECT EC.CODIGO_BANCO FROM ZORDA_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = :ESP),"
                " (SELECT EC.SEQUENCIAL_CONTA_CORRENTE FROM ZORDA_FIN.ESPECIE_COBRANCA EC"
                " WHERE EC.ID_ESPECIE_COBRANCA = :ESP), :D, :VENC, :VENC, :V, 0 FROM DUAL"),
            {{QStringLiteral("T"), num(seq)},
             {QStringLiteral("E"), empresa},
             {QStringLiteral("NUM"), ora::Value::text(numero)},
             {QStringLiteral("C"), cliente},
             {QStringLiteral("ESP"), especie},
             {QStringLiteral("D"), data},
             {QStringLiteral("VENC"), vencimento(data)},
             {QStringLiteral("V"), valor}});
  s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                           " SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :P, :N)"),
            {{QStringLiteral("T"), num(seq)}, {QStringLiteral("P"), pedido}, {QStringLiteral("N"), num(seqNota)}});
}

// The invoice's NF-e, written by the NF-e package from the invoice as it stands; returns the invoice's
// total afterwards, which the taxes added to the goods (ICMS-ST, FCP-ST, IPI) are part of: the amount
// the client is billed.
ora::Value gerarNFe(ora::Session& s, qint64 seqNota) {
  s.execute(QStringLiteral("BEGIN ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(:N); END;"), {{QStringLiteral("N"), num(seqNota)}});
  return queryValue(s, QStringLiteral("SELECT VALOR_TOTAL FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                    {{QStringLiteral("N"), num(seqNota)}});
}

bool temValor(const ora::Value& v) { return ora::Exact::fromValue(v) > ora::Exact(); }

void faturamento(ora::CallContext& c, const ora::Value& data) {
  ora::Session& s = c.session;
  const ora::Value seqRomaneio = c.arg(0);
  const Romaneio rom = romaneio(s, seqRomaneio);
  const ora::Value dia = diaFaturamento(s, data);
  const Binds r = {{QStringLiteral("R"), seqRomaneio}};
  const Rows pedidos = rows(s,
                            QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO, P.CODIGO_CLIENTE, P.ID_ESPECIE_COBRANCA,"
                                           " NVL(P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO P"
                                           " WHERE P.SEQUENCIAL_ROMANEIO = :R AND ") +
                                kPedidoFaturavel + QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO"),
                            r);
  // A butcher load of a company that splits by hand: its orders are billed by the manual outgoing
  // invoice, which invoices what this leaves; here they only become billed.
  const Rows divisao = rows(s,
                            QStringLiteral("SELECT NVL(PA.DISTRIBUICAO_ZUDOZIRA, 'X'),"
                                           " (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO PZ"
                                           " JOIN ZORDA_FIN.REPRESENTANTE RZ ON RZ.CODIGO_REPRESENTANTE = PZ.CODIGO_REPRESENTANTE"
                                           " JOIN ZORDA_FIN.TIPO_COMISSAO TZ ON TZ.ID_TIPO_COMISSAO = RZ.ID_TIPO_COMISSAO"
                                           " JOIN ZORDA_FIN.CLIENTE CZ ON CZ.CODIGO_CLIENTE = PZ.CODIGO_CLIENTE"
                                           " WHERE PZ.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND RZ.ID_ENTIDADE = CZ.ID_ENTIDADE"
                                           " AND TZ.COMPOSICAO = 'R'), NVL(R.DISTRIBUIR, 'X')"
                                           " FROM ZORDA_VEN.ROMANEIO R LEFT JOIN ZORDA_VEN.PARAMETROS PA"
                                           " ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA WHERE R.SEQUENCIAL_ROMANEIO = :R"),
                            r);
  if (!divisao.empty() && !pedidos.empty()) {
    const QString modo = divisao[0][0].asText();
    if (modo != QLatin1String("A") && modo != QLatin1String("M") &&
        (divisao[0][1].asDouble() > 0 || divisao[0][2].asText() == QLatin1String("C"))) {
      for (const auto& p : pedidos)
        s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P"),
                  {{QStringLiteral("P"), p[0]}});
      return;
    }
  }
  if (pedidos.empty()) {
    if (!rom.mestre.isNull()) return;
    const ora::Value filhos = queryValue(
        s,
        QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.ROMANEIO RF"
                       " WHERE RF.SEQUENCIAL_ROMANEIO_MESTRE = :R AND P.SEQUENCIAL_ROMANEIO = RF.SEQUENCIAL_ROMANEIO"
                       " AND (P.SITUACAO = 'F' OR (") +
            kPedidoFaturavel + QStringLiteral("))"),
        r);
    if (filhos.asInteger() > 0) return;
    throw ora::OraError(20002, QStringLiteral("Romaneio %1 não possui pedidos aprovados com itens a faturar.")
                                   .arg(seqRomaneio.debugText()));
  }
  for (const auto& p : pedidos) {
    const qint64 seqNota = criaNota(s, rom.empresa, seqRomaneio, p[0], p[1], dia);
    const Rows itens = rows(s,
                            QStringLiteral("SELECT SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE_FATURAR,"
                                           " VALOR_UNITARIO FROM ZORDA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :P"
                                           " AND QUANTIDADE_FATURAR > 0 ORDER BY SEQUENCIAL_ITEM_PEDIDO"),
                            {{QStringLiteral("P"), p[0]}});
    for (const auto& i : itens) criaItem(s, seqNota, i[0], i[1], i[2], i[3]);
    totaliza(s, seqNota);
    const ora::Value valor = gerarNFe(s, seqNota);
    if (temValor(valor))
      criaTituloReceber(s, rom.empresa, seqNota, p[0], p[1], p[2], p[3].debugText() + QStringLiteral("-1"), valor,
                        dia);
    s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P"),
              {{QStringLiteral("P"), p[0]}});
  }
}

void faturamentoAntecipado(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value seqRomaneio = c.arg(0);
  romaneio(s, seqRomaneio);
  const Binds b = {{QStringLiteral("R"), seqRomaneio}, {QStringLiteral("N"), c.arg(1)}};
  const ora::Value cliente = queryValue(
      s,
      QStringLiteral("SELECT NS.CODIGO_CLIENTE FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL NF"
                     " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :N AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
                     " AND (NF.SITUACAO = 'A' OR (NF.SITUACAO = 'D' AND NF.FORMA_EMISSAO <> 1))"
                     " AND NS.SEQUENCIAL_PEDIDO_FATURADO IS NULL"
                     " AND NS.CODIGO_CLIENTE IN (SELECT P.CODIGO_CLIENTE FROM ZORDA_VEN.PEDIDO P"
                     " WHERE P.SEQUENCIAL_ROMANEIO = :R)"),
      b);
  if (cliente.isNull())
    throw ora::OraError(20003, QStringLiteral("Nota fiscal antecipada não pode ser vinculada ao romaneio %1.")
                                   .arg(seqRomaneio.debugText()));
  const Rows pedidos = rows(s,
                            QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO FROM ZORDA_VEN.PEDIDO P"
                                           " WHERE P.SEQUENCIAL_ROMANEIO = :R AND P.CODIGO_CLIENTE = :C AND ") +
                                kPedidoFaturavel + QStringLiteral(" ORDER BY P.SEQUENCIAL_PEDIDO"),
                            {{QStringLiteral("R"), seqRomaneio}, {QStringLiteral("C"), cliente}});
  if (pedidos.empty())
    throw ora::OraError(20002, QStringLiteral("Romaneio %1 não possui pedidos aprovados do cliente da nota a faturar.")
                                   .arg(seqRomaneio.debugText()));
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = :P"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
            {{QStringLiteral("P"), pedidos.front()[0]}, {QStringLiteral("N"), c.arg(1)}});
  for (const auto& p : pedidos)
    s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SITUACAO = 'F' WHERE SEQUENCIAL_PEDIDO = :P"),
              {{QStringLiteral("P"), p[0]}});
}

void geraNotaZudozira(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value seqRomaneio = c.arg(0);
  const Romaneio rom = romaneio(s, seqRomaneio);
  const ora::Value dia = diaFaturamento(s, c.arg(1));
  const Rows distribuicoes = rows(
      s,
      QStringLiteral("SELECT D.ID_DISTRIBUICAO_ZUDOZIRA, D.SEQUENCIAL_PEDIDO, D.CODIGO_CLIENTE,"
                     " NVL(D.ID_ESPECIE_COBRANCA, P.ID_ESPECIE_COBRANCA), NVL(P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO),"
                     " P.CODIGO_CLIENTE FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA D, ZORDA_VEN.PEDIDO P"
                     " WHERE P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :R"
                     " AND EXISTS (SELECT 1 FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM DI"
                     " WHERE DI.ID_DISTRIBUICAO_ZUDOZIRA = D.ID_DISTRIBUICAO_ZUDOZIRA)"
                     " ORDER BY D.SEQUENCIAL_PEDIDO, D.ID_DISTRIBUICAO_ZUDOZIRA"),
      {{QStringLiteral("R"), seqRomaneio}});
  if (distribuicoes.empty())
    throw ora::OraError(20004, QStringLiteral("Romaneio %1 não possui distribuição para gerar as notas.")
                                   .arg(seqRomaneio.debugText()));
  int parcela = 0;
  for (const auto& d : distribuicoes) {
    ++parcela;
    const qint64 seqNota = criaNota(s, rom.empresa, seqRomaneio, d[1], d[2], dia);
    const Rows itens = rows(s,
                            QStringLiteral("SELECT SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO"
                                           " FROM ZORDA_VEN.DISTRIBUICAO_ZUDOZIRA_ITEM WHERE ID_DISTRIBUICAO_ZUDOZIRA = :D"
                                           " ORDER BY ID_DISTRIBUICAO_ZUDOZIRA_ITEM"),
                            {{QStringLiteral("D"), d[0]}});
    for (const auto& i : itens) criaItem(s, seqNota, ora::Value(), i[0], i[1], i[2]);
    // The butcher is owed the goods; the client pays the invoice, taxes added.
    const ora::Value valor = totaliza(s, seqNota);
    const ora::Value total = gerarNFe(s, seqNota);
    if (!temValor(valor)) continue;
    const QString sufixo = QStringLiteral("-%1").arg(parcela);
    criaTituloReceber(s, rom.empresa, seqNota, d[1], d[2], d[3], d[4].debugText() + sufixo, total, dia);
    const qint64 seqPagar = s.nextval(QStringLiteral("ZORDA_FIN"), QStringLiteral("SQ_TITULO_PAGAR"));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA,"
                             " NUMERO_TITULO, CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR)"
                             " VALUES (:T, :E, :NUM, :F, :D, :VENC, :V)"),
              {{QStringLiteral("T"), num(seqPagar)},
               {QStringLiteral("E"), rom.empresa},
               {QStringLiteral("NUM"), ora::Value::text(QStringLiteral("ZD") + d[4].debugText() + sufixo)},
               {QStringLiteral("F"), d[5]},
               {QStringLiteral("D"), dia},
               {QStringLiteral("VENC"), vencimento(dia)},
               {QStringLiteral("V"), valor}});
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR,"
                             " SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :P, :N)"),
              {{QStringLiteral("T"), num(seqPagar)}, {QStringLiteral("P"), d[1]}, {QStringLiteral("N"), num(seqNota)}});
  }
}

void desfazerFaturamento(ora::CallContext& c, const ora::Value& pedido) {
  ora::Session& s = c.session;
  const ora::Value seqRomaneio = c.arg(0);
  romaneio(s, seqRomaneio);
  const Binds rp = {{QStringLiteral("R"), seqRomaneio}, {QStringLiteral("P"), pedido}};
  // Invoices issued before and tied to the load's orders by the early billing: the tie goes and the
  // client's orders it billed go back to 'A'; the invoice itself stays.
  const Rows antecipadas = rows(s,
                                QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.CODIGO_CLIENTE FROM ZORDA_MAT.NOTA_SAIDA NS"
                                               " WHERE NS.SEQUENCIAL_PEDIDO_FATURADO IN (SELECT P.SEQUENCIAL_PEDIDO"
                                               " FROM ZORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO = :R)"
                                               " AND (:P IS NULL OR NS.SEQUENCIAL_PEDIDO = :P OR NS.SEQUENCIAL_PEDIDO_FATURADO = :P)"
                                               " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"),
                                rp);
  // For one order, an invoice of the load that is not in 'G' (printed, sent, cancelled) and was not
  // tied by the early billing cannot be taken back: the call is refused rather than passed over.
  if (!pedido.isNull()) {
    const Rows emitidas = rows(s,
                               QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA NS"
                                              " WHERE NS.SEQUENCIAL_ROMANEIO = :R AND NS.SEQUENCIAL_PEDIDO = :P"
                                              " AND NVL(NS.SITUACAO, ' ') <> 'G' ORDER BY NS.NOTA_SAIDA"),
                               rp);
    for (const auto& e : emitidas) {
      bool desvinculada = false;
      for (const auto& a : antecipadas)
        desvinculada = desvinculada || a[0].asDouble() == e[0].asDouble();
      if (!desvinculada)
        throw ora::OraError(20006, QStringLiteral("Nota %1 do romaneio %2 já foi emitida: o faturamento não pode ser desfeito.")
                                       .arg(e[1].isNull() ? QString() : e[1].debugText(), seqRomaneio.debugText()));
    }
  }
  for (const auto& n : antecipadas) {
    s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO_FATURADO = NULL WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
              {{QStringLiteral("N"), n[0]}});
    s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO P SET P.SITUACAO = 'A' WHERE P.SEQUENCIAL_ROMANEIO = :R"
                             " AND P.CODIGO_CLIENTE = :C AND P.SITUACAO = 'F'"
                             " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                             " OR NS.SEQUENCIAL_PEDIDO_FATURADO = P.SEQUENCIAL_PEDIDO)"),
              {{QStringLiteral("R"), seqRomaneio}, {QStringLiteral("C"), n[1]}});
  }
  const Rows notas = rows(s,
                          QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL FROM ZORDA_MAT.NOTA_SAIDA"
                                         " WHERE SEQUENCIAL_ROMANEIO = :R AND SITUACAO = 'G'"
                                         " AND (:P IS NULL OR SEQUENCIAL_PEDIDO = :P) ORDER BY SEQUENCIAL_NOTA_SAIDA"),
                          {{QStringLiteral("R"), seqRomaneio}, {QStringLiteral("P"), pedido}});
  for (const auto& n : notas) {
    const Binds b = {{QStringLiteral("N"), n[0]}};
    s.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_PEDIDO_LOTE SET DISTRIBUIDO = 0, ID_ITEM_SAIDA_PRODUTO = NULL"
                             " WHERE ID_ITEM_SAIDA_PRODUTO IN (SELECT I.ID_ITEM_SAIDA_PRODUTO"
                             " FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N)"),
              b);
    s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO IN"
                             " (SELECT I.ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"
                             " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N)"),
              b);
    s.execute(QStringLiteral("DELETE FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = :N"), b);
    // The relations go first (they reference the titles), then the titles they tied to the invoice.
    for (const char* tipo : {"RECEBER", "PAGAR"}) {
      const QString t = QLatin1String(tipo);
      const Rows titulos = rows(s,
                                QStringLiteral("SELECT SEQUENCIAL_TITULO_%1 FROM ZORDA_FIN.RELACIONAMENTO_TITULO_%1"
                                               " WHERE SEQUENCIAL_NOTA_SAIDA = :N").arg(t),
                                b);
      s.execute(QStringLiteral("DELETE FROM ZORDA_FIN.RELACIONAMENTO_TITULO_%1 WHERE SEQUENCIAL_NOTA_SAIDA = :N").arg(t), b);
      for (const auto& titulo : titulos)
        s.execute(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_%1 WHERE SEQUENCIAL_TITULO_%1 = :T").arg(t),
                  {{QStringLiteral("T"), titulo[0]}});
    }
    // What the invoice editor may have added after billing: discounts and the tax lines written again.
    s.execute(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA_DESCONTO WHERE SEQUENCIAL_NOTA_SAIDA = :N"), b);
    s.execute(QStringLiteral("DELETE FROM ZORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), b);
    s.execute(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"), b);
    if (!n[1].isNull()) {
      const Binds nf = {{QStringLiteral("NF"), n[1]}};
      s.execute(QStringLiteral("DELETE FROM ZORDA_NFE.ITEM_NOTA WHERE ID_NOTA_FISCAL = :NF"), nf);
      s.execute(QStringLiteral("DELETE FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NF"), nf);
    }
  }
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO P SET P.SITUACAO = 'A' WHERE P.SEQUENCIAL_ROMANEIO = :R"
                           " AND P.SITUACAO = 'F' AND (:P IS NULL OR P.SEQUENCIAL_PEDIDO = :P)"
                           " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA NS"
                           " WHERE NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)"),
            {{QStringLiteral("R"), seqRomaneio}, {QStringLiteral("P"), pedido}});
}

// The invoice's key, company, order, client, number and emission day; ORA-20001 when it is unknown.
std::vector<ora::Value> notaSaida(ora::Session& s, const ora::Value& seq) {
  const Rows r = rows(s,
                      QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,"
                                     " NOTA_SAIDA, NVL(DATA_EMISSAO, TRUNC(SYSDATE)), NVL(VALOR_TOTAL, 0)"
                                     " FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                      {{QStringLiteral("N"), seq}});
  if (r.empty())
    throw ora::OraError(20001, QStringLiteral("Nota de saída %1 não encontrada.").arg(seq.isNull() ? QString() : seq.debugText()));
  return r[0];
}

void tributacao(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("N"), c.arg(0)}};
  s.execute(QStringLiteral("DELETE FROM ZORDA_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N"
                           " AND TIPO_IMPOSTO = 1 AND TIPO_TRIBUTACAO = 1"),
            b);
  const Rows grupos = rows(s,
                           QStringLiteral("SELECT I.CODIGO_NATUREZA_OPERACAO, NVL(I.ALIQUOTA_ICMS, 0),"
                                          " ROUND(SUM(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', NVL(I.QUANTIDADE, 0),"
                                          " NVL(I.PESO, NVL(I.QUANTIDADE, 0))) * NVL(I.VALOR_UNITARIO, 0)"
                                          " * (1 - NVL(I.DESCONTO, 0) / 100)), 2)"
                                          " FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = :N"
                                          " GROUP BY I.CODIGO_NATUREZA_OPERACAO, NVL(I.ALIQUOTA_ICMS, 0)"
                                          " ORDER BY 1, 2"),
                           b);
  for (const auto& g : grupos) {
    const qint64 contador =
        queryValue(s, QStringLiteral("SELECT NVL(MAX(CONTADOR), 0) + 1 FROM ZORDA_FIS.TRIBUTACAO_SAIDA"
                                     " WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                   b)
            .asInteger();
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO,"
                             " TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)"
                             " VALUES (:N, :C, 1, 1, :NAT, :B, :A, ROUND(:B * :A / 100, 2))"),
              {{QStringLiteral("N"), b.value(QStringLiteral("N"))},
               {QStringLiteral("C"), num(contador)},
               {QStringLiteral("NAT"), g[0]},
               {QStringLiteral("A"), g[1]},
               {QStringLiteral("B"), g[2]}});
  }
}

void geraTitulo(ora::CallContext& c) {
  ora::Session& s = c.session;
  const std::vector<ora::Value> nota = notaSaida(s, c.arg(0));
  const Binds b = {{QStringLiteral("N"), nota[0]}};
  if (queryValue(s, QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER"
                                   " WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
                 b)
          .asInteger() > 0)
    throw ora::OraError(20005, QStringLiteral("A nota já possui títulos."));
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET SEQUENCIAL_CONDICAO_PAGAMENTO = :C"
                           " WHERE SEQUENCIAL_NOTA_SAIDA = :N"),
            {{QStringLiteral("N"), nota[0]}, {QStringLiteral("C"), c.arg(3)}});
  Rows dias = rows(s,
                   QStringLiteral("SELECT NVL(QUANTIDADE_DIAS, 0) FROM ZORDA_VEN.PARCELA_CONDICAO"
                                  " WHERE SEQUENCIAL_CONDICAO_PAGAMENTO = :C ORDER BY PARCELA"),
                   {{QStringLiteral("C"), c.arg(3)}});
  if (dias.empty())
    dias.push_back({num(0)});
  // Equal parts cut to the cent, the last taking what they leave of the total.
  const ora::Exact total = ora::Exact::fromValue(nota[6]).round(2);
  const ora::Exact parte = total.dividedBy(ora::Exact::fromInteger(qint64(dias.size())), 2, ora::Rounding::Truncate);
  const QString numero = nota[4].isNull() ? nota[0].debugText() : nota[4].debugText();
  for (size_t i = 0; i < dias.size(); ++i) {
    const ora::Exact valor = i + 1 == dias.size() ? total - parte * ora::Exact::fromInteger(qint64(dias.size() - 1)) : parte;
    const qint64 seq = s.nextval(QStringLiteral("ZORDA_FIN"), QStringLiteral("SQ_TITULO_RECEBER"));
    const ora::Value venc = ora::Value::date(
        ora::fromQDateTime(ora::toQDateTime(nota[5].asDate()).addDays(int(dias[i][0].asInteger()))));
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA,"
                             " NUMERO_TITULO, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, CODIGO_REPRESENTANTE, DATA_EMISSAO,"
                             " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR)"
                             " VALUES (:T, :E, :NUM, :CLI, :ESP, :AG, :D, :V, :V, :VAL)"),
              {{QStringLiteral("T"), num(seq)},
               {QStringLiteral("E"), nota[1]},
               {QStringLiteral("NUM"), ora::Value::text(numero + u'-' + QString::number(i + 1))},
               {QStringLiteral("CLI"), nota[3]},
               {QStringLiteral("ESP"), c.arg(2)},
               {QStringLiteral("AG"), c.arg(1)},
               {QStringLiteral("D"), nota[5]},
               {QStringLiteral("V"), venc},
               {QStringLiteral("VAL"), valor.toValue()}});
    s.execute(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,"
                             " SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA) VALUES (:T, :P, :N)"),
              {{QStringLiteral("T"), num(seq)}, {QStringLiteral("P"), nota[2]}, {QStringLiteral("N"), nota[0]}});
  }
}

void calculaPesoB(ora::CallContext& c) {
  ora::Session& s = c.session;
  const Binds b = {{QStringLiteral("N"), notaSaida(s, c.arg(0))[0]}};
  s.execute(QStringLiteral("UPDATE ZORDA_VEN.ITEM_SAIDA_PRODUTO I SET I.PESO = NVL(I.QUANTIDADE, 0) * NVL((SELECT"
                           " P.PESO_LIQUIDO FROM ZORDA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO), 0)"
                           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :N AND I.TIPO_UNIDADE_MEDIDA = 'U'"),
            b);
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA NS SET"
                           " NS.PESO_LIQUIDO = (SELECT NVL(SUM(I.PESO), 0) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"
                           " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA),"
                           " NS.PESO_BRUTO = (SELECT NVL(SUM(NVL(I.PESO, 0) + NVL(I.QUANTIDADE, 0)"
                           " * GREATEST(NVL(P.PESO_BRUTO, 0) - NVL(P.PESO_LIQUIDO, 0), 0)), 0)"
                           " FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I LEFT JOIN ZORDA_VEN.PRODUTO P"
                           " ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                           " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"
                           " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :N"),
            b);
}

}  // namespace

void registerZordaVenPkgNotaSaida(ora::Registry& registry) {
  const ora::RoutineParam romaneio = in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number());
  const ora::RoutineParam data = in(QStringLiteral("P_DATA_FATURAMENTO"), ora::OraType::date());
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), {romaneio},
                         [](ora::CallContext& c) { faturamento(c, ora::Value()); }));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO"), {romaneio, data},
                         [](ora::CallContext& c) { faturamento(c, c.arg(1)); }));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO"),
                         {romaneio, in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())},
                         faturamentoAntecipado));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.GERA_NOTA_ZUDOZIRA"), {romaneio, data},
                         geraNotaZudozira));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO"), {romaneio},
                         [](ora::CallContext& c) { desfazerFaturamento(c, ora::Value()); }));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO"),
                         {romaneio, in(QStringLiteral("P_SEQUENCIAL_PEDIDO"), ora::OraType::number())},
                         [](ora::CallContext& c) { desfazerFaturamento(c, c.arg(1)); }));
  const ora::RoutineParam nota = in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number());
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.TRIBUTACAO"), {nota}, tributacao));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.GERA_TITULO"),
                         {nota, in(QStringLiteral("P_CODIGO_REPRESENTANTE"), ora::OraType::number()),
                          in(QStringLiteral("P_ID_ESPECIE_COBRANCA"), ora::OraType::number()),
                          in(QStringLiteral("P_SEQUENCIAL_CONDICAO_PAGAMENTO"), ora::OraType::number())},
                         geraTitulo));
  registry.add(procedure(QStringLiteral("ZORDA_VEN.PKG_NOTA_SAIDA.CALCULA_PESO_B"), {nota}, calculaPesoB));
}

}  // namespace zorda::database::standins
