// ZORDA_PEC.PKG_FRETE_CTRC, the own road freight bills (CTRC) as the freight screens call it, and
// ZORDA_MAT.GERAR_NUMERO_CTE. Every call of the package is kept in ZORDA_PEC.FRETE_CTRC_CHAMADA with
// its arguments as text ("|" between them). None commits: the callers' anonymous blocks do.
// - GERAR_FRETE(sequencial_romaneio, id_entidade_remetente, id_preco_frete, id_natureza_carga,
//   quem_paga, observacao, sequencial_transportadora, considerar_peso, valor_frete, peso_nota,
//   tipo_frete): one pending bill per outgoing invoice of the load under hand-over key 1 of
//   ZORDA.CLAUSULA_IN that has none yet, numbered on from the company's highest bill. The addressee
//   is the invoice's customer, collection the sender's city (else the company's), delivery the
//   customer's; the weight to charge is split by the invoices' item weights (the whole when they
//   weigh nothing) and the value is weight / 1000 × value per tonne, to the cent, the last bill taking
//   what the others leave of the whole weight's value so that the bills add up to it. ORA-20001 without
//   sender, cargo nature or an invoice under key 1; ORA-20002 for an invoice not of the load.
// - GERA_NOTA(id_frete_ctrc, objeto_custo_pagar, observacao, vencimento_pagar, objeto_custo_receber,
//   especie_cobranca_receber, vencimento_receber, observacao_receber, empenho_receber, empenho_pagar):
//   the bill's outgoing invoice (species and series of the company's freight parameters, the bill's
//   number and total) and, with a payable account other than 0, a payable title to the freight title
//   supplier; with a collection kind other than 0, a receivable title to the payer's customer. An
//   account other than 0 that ZORDA_GER.EMPENHO does not know is ORA-20003 and nothing is written.
//   A bill that already has its invoice is ORA-20004.
// - DESFAZER_NOTA(id_frete_ctrc): removes the bill's invoice and titles (nothing for a bill without).
// - CANCELA_FRETE(id_frete_ctrc): SITUACAO 'C'; ORA-20001 for an unknown bill.
// - ZORDA_MAT.GERAR_NUMERO_CTE(codigo_empresa): the company's next CT-e number, one more than both the
//   last number drawn and its highest bill, never given twice.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/exact.h"
#include "platform/engine/oraerror.h"

#include <QStringList>

#include <vector>

namespace zorda::database::standins {

namespace {

using Binds = QHash<QString, ora::Value>;

QString texto(const ora::Value& v) { return v.isNull() ? QString() : v.debugText(); }

void registra(ora::CallContext& c, const QString& rotina, const ora::Value& id, int nArgs) {
  QStringList args;
  for (int i = 0; i < nArgs; ++i)
    args << texto(c.arg(i));
  c.session.execute(QStringLiteral("INSERT INTO ZORDA_PEC.FRETE_CTRC_CHAMADA (ID_FRETE_CTRC_CHAMADA, ROTINA, ID_FRETE_CTRC, ARGUMENTOS)"
                                   " VALUES (:ID, :R, :F, :A)"),
                    {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_PEC"),
                                                                                  QStringLiteral("SQ_FRETE_CTRC_CHAMADA")))},
                     {QStringLiteral("R"), ora::Value::text(rotina)},
                     {QStringLiteral("F"), id},
                     {QStringLiteral("A"), ora::Value::text(args.join(QLatin1Char('|')))}});
}

void gerarFrete(ora::CallContext& c) {
  const ora::Value romaneio = c.arg(0), remetente = c.arg(1), natureza = c.arg(3);
  if (remetente.isNull() || remetente.asInteger() == 0)
    throw ora::OraError(20001, QStringLiteral("Remetente do frete não informado."));
  if (natureza.isNull() || natureza.asInteger() == 0)
    throw ora::OraError(20001, QStringLiteral("Natureza da carga não informada."));
  auto notas = c.session.prepare(QStringLiteral(
      "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.CODIGO_EMPRESA, N.NOTA_SAIDA, N.SERIE, N.DATA_EMISSAO, N.VALOR_TOTAL,"
      "       NVL(N.SEQUENCIAL_ROMANEIO, -1), CL.ID_ENTIDADE, CL.ID_CIDADE,"
      "       (SELECT NVL(SUM(I.PESO), 0) FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
      "  FROM ZORDA_MAT.NOTA_SAIDA N LEFT JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1)"
      "   AND NOT EXISTS (SELECT 1 FROM ZORDA_PEC.FRETE_CTRC F WHERE F.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)"
      " ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA"));
  notas->execute();
  struct Nota {
    ora::Value seq, empresa, numero, serie, emissao, total, romaneio, destinatario, cidadeEntrega, peso;
  };
  std::vector<Nota> lista;
  while (notas->next())
    lista.push_back({notas->value(0), notas->value(1), notas->value(2), notas->value(3), notas->value(4), notas->value(5),
                     notas->value(6), notas->value(7), notas->value(8), notas->value(9)});
  notas->reset();
  if (lista.empty())
    throw ora::OraError(20001, QStringLiteral("Nenhuma nota fiscal sem frete selecionada."));
  ora::Exact pesoTotal;
  for (const Nota& n : lista) {
    if (n.romaneio.asInteger() != romaneio.asInteger())
      throw ora::OraError(20002, QStringLiteral("A nota fiscal %1 não pertence ao romaneio %2.").arg(texto(n.numero), texto(romaneio)));
    pesoTotal += ora::Exact::fromValue(n.peso);
  }
  registra(c, QStringLiteral("GERAR_FRETE"), ora::Value(), 11);
  const ora::Exact considerar = ora::Exact::fromValue(c.arg(7)), valorTonelada = ora::Exact::fromValue(c.arg(8));
  const ora::Exact mil = ora::Exact::fromInteger(1000);
  const ora::Value cidadeColeta = queryValue(c.session,
                                             QStringLiteral("SELECT MAX(ID_CIDADE) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = :E"),
                                             {{QStringLiteral("E"), remetente}});
  // Each bill is its weight at the value per tonne, to the cent; the last takes what the others leave
  // of the whole weight's value, so the bills add up to it (halves of a cent would otherwise go astray).
  const ora::Exact total = (considerar * valorTonelada).dividedBy(mil, 2, ora::Rounding::HalfUp);
  ora::Exact lancado;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const Nota& n = lista[i];
    // The bill's share of the weight to charge, to the gram.
    const ora::Exact pesoFrete = pesoTotal > ora::Exact()
                                     ? (considerar * ora::Exact::fromValue(n.peso)).dividedBy(pesoTotal, 3, ora::Rounding::HalfUp)
                                     : considerar.dividedBy(ora::Exact::fromInteger(qint64(lista.size())), 3, ora::Rounding::HalfUp);
    const ora::Exact valor =
        i + 1 < lista.size() ? (pesoFrete * valorTonelada).dividedBy(mil, 2, ora::Rounding::HalfUp) : total - lancado;
    lancado += valor;
    ora::Value coleta = cidadeColeta;
    if (coleta.isNull())
      coleta = queryValue(c.session,
                          QStringLiteral("SELECT MIN(C.ID_CIDADE) FROM ZORDA_FIN.CIDADE C, ZORDA_FIS.EMPRESA E"
                                         " WHERE E.CODIGO_EMPRESA = :E AND UPPER(C.DESCRICAO) = UPPER(E.CIDADE) AND C.UF = E.UF"),
                          {{QStringLiteral("E"), n.empresa}});
    const ora::Value numero = queryValue(
        c.session, QStringLiteral("SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM ZORDA_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = :E"),
        {{QStringLiteral("E"), n.empresa}});
    const ora::Value id =
        ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_PEC"), QStringLiteral("SQ_FRETE_CTRC")));
    c.session.execute(
        QStringLiteral(
            "INSERT INTO ZORDA_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, SEQUENCIAL_NOTA_SAIDA, NUMERO_CTRC, SERIE, DATA_EMISSAO,"
            " DATA_RETORNO, SITUACAO, LIBERADO, SITUACAO_CTE, QUEMPAGA, TIPO_PRECO, TIPO_VIAGEM, TIPO_SERVICO, TIPO_FRETE,"
            " TIPO_CONHECIMENTO, ID_ENTIDADE_REMETENTE, PROPRIEDADE_RURAL_REMETENTE, ID_ENTIDADE_DESTINATARIO,"
            " PROPRIEDADE_RURAL_DESTINATARIO, TRANSPORTADORA, PESO_FRETE, ID_PRECO_FRETE, VALOR_SUBTOTAL, VALOR_SEC_CAT,"
            " VALOR_DESPESAS, VALOR_PEDAGIO, VALOR_OUTROS, BASE_CALCULO, ALIQUOTA, VALOR_ICMS, VALOR_TOTAL, ID_CIDADE_COLETA,"
            " ID_CIDADE_ENTREGA, OBSERVACAO, ID_NATUREZA_CARGA, PESO_FATURA, TOTAL_FATURA, NOTA_SAIDA_TRANSPORTADA,"
            " SERIE_NF_TRANSPORTADA, EMISSAO_NF_TRANSPORTADA, TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA, NOTA_PROPRIA,"
            " CODIGO_FRETE, NOTAS_MANIFESTO)"
            " VALUES (:ID, :EMP, :SEQ, :NUM, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 'P', 0, 'D', :QP, :TP, 'I', 0, 'P', 'N', :REM, 0,"
            " :DEST, 0, :TRANSP, :PESO, :PRECO, :VAL, 0, 0, 0, 0, :VAL, 0, 0, :VAL, :COLETA, :ENTREGA, UPPER(:OBS), :NAT, :PESONF,"
            " :TOTNF, :NUMNF, :SERNF, :EMINF, :TOTNF, '55', 1, 0, :NOTAS)"),
        {{QStringLiteral("ID"), id},
         {QStringLiteral("EMP"), n.empresa},
         {QStringLiteral("SEQ"), n.seq},
         {QStringLiteral("NUM"), numero},
         {QStringLiteral("QP"), c.arg(4)},
         {QStringLiteral("TP"), c.arg(10)},
         {QStringLiteral("REM"), remetente},
         {QStringLiteral("DEST"), n.destinatario},
         {QStringLiteral("TRANSP"), c.arg(6)},
         {QStringLiteral("PESO"), pesoFrete.toValue()},
         {QStringLiteral("PRECO"), c.arg(2).isNull() || c.arg(2).asInteger() == 0 ? ora::Value() : c.arg(2)},
         {QStringLiteral("VAL"), valor.toValue()},
         {QStringLiteral("COLETA"), coleta},
         {QStringLiteral("ENTREGA"), n.cidadeEntrega},
         {QStringLiteral("OBS"), c.arg(5)},
         {QStringLiteral("NAT"), natureza},
         {QStringLiteral("PESONF"), n.peso},
         {QStringLiteral("TOTNF"), n.total},
         {QStringLiteral("NUMNF"), n.numero},
         {QStringLiteral("SERNF"), n.serie},
         {QStringLiteral("EMINF"), n.emissao},
         {QStringLiteral("NOTAS"), ora::Value::text(texto(n.numero))}});
  }
}

void verificaConta(ora::CallContext& c, const ora::Value& conta) {
  if (conta.isNull() || conta.asInteger() == 0)
    return;
  if (queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_GER.EMPENHO WHERE CODIGO_EMPENHO = :C"),
                 {{QStringLiteral("C"), conta}})
          .asInteger() == 0)
    throw ora::OraError(20003, QStringLiteral("Conta contábil %1 não cadastrada.").arg(texto(conta)));
}

ora::Value zeroNulo(const ora::Value& v) { return v.isNull() || v.asDouble() == 0 ? ora::Value() : v; }

void geraNota(ora::CallContext& c) {
  const ora::Value id = c.arg(0);
  auto frete = c.session.prepare(QStringLiteral(
      "SELECT F.CODIGO_EMPRESA, F.NUMERO_CTRC, NVL(F.VALOR_TOTAL, 0), F.SEQUENCIAL_NOTA_FRETE,"
      "       DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO), P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE,"
      "       P.FORNECEDOR_TITULO_FRETE"
      "  FROM ZORDA_PEC.FRETE_CTRC F LEFT JOIN ZORDA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = F.CODIGO_EMPRESA"
      " WHERE F.ID_FRETE_CTRC = :ID"));
  frete->bind(QStringLiteral("ID"), id);
  frete->execute();
  if (!frete->next())
    throw ora::OraError(20001, QStringLiteral("Frete %1 não encontrado.").arg(texto(id)));
  const ora::Value empresa = frete->value(0), numero = frete->value(1), total = frete->value(2), notaAnterior = frete->value(3),
                   pagador = frete->value(4), especie = frete->value(5), serie = frete->value(6), fornecedor = frete->value(7);
  frete->reset();
  if (!notaAnterior.isNull())
    throw ora::OraError(20004, QStringLiteral("O frete %1 já possui nota fiscal.").arg(texto(numero)));
  const ora::Value empenhoReceber = c.arg(8), empenhoPagar = c.arg(9);
  verificaConta(c, empenhoPagar);
  verificaConta(c, empenhoReceber);
  registra(c, QStringLiteral("GERA_NOTA"), id, 10);
  const ora::Value nota = ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_MAT"), QStringLiteral("SQ_NOTA_SAIDA")));
  const ora::Value cliente = queryValue(c.session, QStringLiteral("SELECT MIN(CODIGO_CLIENTE) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = :E"),
                                        {{QStringLiteral("E"), pagador}});
  c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, ESPECIE, SERIE,"
                                   " DATA_EMISSAO, DATA_SAIDA, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, CODIGO_CLIENTE)"
                                   " VALUES (:S, :N, :E, :ESP, :SER, TRUNC(SYSDATE), TRUNC(SYSDATE), :T, :T, 'I', :C)"),
                    {{QStringLiteral("S"), nota},
                     {QStringLiteral("N"), numero},
                     {QStringLiteral("E"), empresa},
                     {QStringLiteral("ESP"), especie},
                     {QStringLiteral("SER"), serie},
                     {QStringLiteral("T"), total},
                     {QStringLiteral("C"), cliente}});
  c.session.execute(QStringLiteral("UPDATE ZORDA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_FRETE = :S WHERE ID_FRETE_CTRC = :ID"),
                    {{QStringLiteral("S"), nota}, {QStringLiteral("ID"), id}});
  const ora::Value documento = ora::Value::text(QStringLiteral("CTRC ") + texto(numero));
  if (!empenhoPagar.isNull() && empenhoPagar.asInteger() != 0)
    c.session.execute(
        QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_FORNECEDOR,"
                       " DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DOCUMENTO, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO)"
                       " VALUES (:ID, :E, :N, :F, TRUNC(SYSDATE), TRUNC(:V), :T, :D, :EMP, :OC)"),
        {{QStringLiteral("ID"), ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_FIN"), QStringLiteral("SQ_TITULO_PAGAR")))},
         {QStringLiteral("E"), empresa},
         {QStringLiteral("N"), documento},
         {QStringLiteral("F"), fornecedor},
         {QStringLiteral("V"), c.arg(3)},
         {QStringLiteral("T"), total},
         {QStringLiteral("D"), documento},
         {QStringLiteral("EMP"), empenhoPagar},
         {QStringLiteral("OC"), zeroNulo(c.arg(1))}});
  if (!c.arg(5).isNull() && texto(c.arg(5)).trimmed() != QLatin1String("0") && !texto(c.arg(5)).trimmed().isEmpty())
    c.session.execute(
        QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPENHO,"
                       " CODIGO_CLIENTE, CODIGO_EMPRESA, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR, NUMERO_TITULO,"
                       " ORIGEM, ID_ESPECIE_COBRANCA, OBSERVACAO, CODIGO_OBJETO_CUSTO)"
                       " VALUES (:ID, :S, :EMP, :C, :E, TRUNC(SYSDATE), TRUNC(:V), TRUNC(:V), :T, :N, 'F', :ESP, :OBS, :OC)"),
        {{QStringLiteral("ID"),
          ora::Value::integer(c.session.nextval(QStringLiteral("ZORDA_FIN"), QStringLiteral("SQ_TITULO_RECEBER")))},
         {QStringLiteral("S"), nota},
         {QStringLiteral("EMP"), zeroNulo(empenhoReceber)},
         {QStringLiteral("C"), cliente},
         {QStringLiteral("E"), empresa},
         {QStringLiteral("V"), c.arg(6)},
         {QStringLiteral("T"), total},
         {QStringLiteral("N"), documento},
         {QStringLiteral("ESP"), c.arg(5)},
         {QStringLiteral("OBS"), c.arg(7)},
         {QStringLiteral("OC"), zeroNulo(c.arg(4))}});
}

void desfazerNota(ora::CallContext& c) {
  const ora::Value id = c.arg(0);
  if (queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"), {{QStringLiteral("ID"), id}})
          .asInteger() == 0)
    throw ora::OraError(20001, QStringLiteral("Frete %1 não encontrado.").arg(texto(id)));
  registra(c, QStringLiteral("DESFAZER_NOTA"), id, 1);
  const ora::Value nota = queryValue(c.session, QStringLiteral("SELECT SEQUENCIAL_NOTA_FRETE FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"),
                                     {{QStringLiteral("ID"), id}});
  if (nota.isNull())
    return;
  const ora::Value documento = queryValue(c.session,
                                          QStringLiteral("SELECT 'CTRC ' || NUMERO_CTRC FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"),
                                          {{QStringLiteral("ID"), id}});
  const ora::Value empresa = queryValue(c.session, QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"),
                                        {{QStringLiteral("ID"), id}});
  c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :S"), {{QStringLiteral("S"), nota}});
  c.session.execute(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_PAGAR WHERE DOCUMENTO = :D AND CODIGO_EMPRESA = :E"),
                    {{QStringLiteral("D"), documento}, {QStringLiteral("E"), empresa}});
  c.session.execute(QStringLiteral("DELETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S"), {{QStringLiteral("S"), nota}});
  c.session.execute(QStringLiteral("UPDATE ZORDA_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_FRETE = NULL WHERE ID_FRETE_CTRC = :ID"),
                    {{QStringLiteral("ID"), id}});
}

void cancelaFrete(ora::CallContext& c) {
  const ora::Value id = c.arg(0);
  if (queryValue(c.session, QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"), {{QStringLiteral("ID"), id}})
          .asInteger() == 0)
    throw ora::OraError(20001, QStringLiteral("Frete %1 não encontrado.").arg(texto(id)));
  registra(c, QStringLiteral("CANCELA_FRETE"), id, 1);
  c.session.execute(QStringLiteral("UPDATE ZORDA_PEC.FRETE_CTRC SET SITUACAO = 'C' WHERE ID_FRETE_CTRC = :ID"), {{QStringLiteral("ID"), id}});
}

}  // namespace

void registerZordaPecPkgFreteCtrc(ora::Registry& registry) {
  const auto num = [](const char* n) { return in(QLatin1String(n), ora::OraType::number()); };
  const auto txt = [](const char* n) { return in(QLatin1String(n), ora::OraType::varchar2(4000)); };
  const auto dat = [](const char* n) { return in(QLatin1String(n), ora::OraType::date()); };
  registry.add(procedure(QStringLiteral("ZORDA_PEC.PKG_FRETE_CTRC.GERAR_FRETE"),
                         {num("P_SEQUENCIAL_ROMANEIO"), num("P_ID_ENTIDADE_REMETENTE"), num("P_ID_PRECO_FRETE"),
                          num("P_ID_NATUREZA_CARGA"), num("P_QUEM_PAGA"), txt("P_OBSERVACAO"), num("P_SEQUENCIAL_TRANSPORTADORA"),
                          num("P_CONSIDERAR_PESO"), num("P_VALOR_FRETE"), num("P_PESO_NOTA"), num("P_TIPO_FRETE")},
                         gerarFrete));
  registry.add(procedure(QStringLiteral("ZORDA_PEC.PKG_FRETE_CTRC.GERA_NOTA"),
                         {num("P_ID_FRETE_CTRC"), num("P_OBJETO_CUSTO_PAGAR"), txt("P_OBSERVACAO"), dat("P_VENCIMENTO_PAGAR"),
                          num("P_OBJETO_CUSTO_RECEBER"), txt("P_ESPECIE_COBRANCA_RECEBER"), dat("P_VENCIMENTO_RECEBER"),
                          txt("P_OBSERVACAO_RECEBER"), num("P_EMPENHO_RECEBER"), num("P_EMPENHO_PAGAR")},
                         geraNota));
  registry.add(procedure(QStringLiteral("ZORDA_PEC.PKG_FRETE_CTRC.DESFAZER_NOTA"), {num("P_ID_FRETE_CTRC")}, desfazerNota));
  registry.add(procedure(QStringLiteral("ZORDA_PEC.PKG_FRETE_CTRC.CANCELA_FRETE"), {num("P_ID_FRETE_CTRC")}, cancelaFrete));
  registry.add(function(QStringLiteral("ZORDA_MAT.GERAR_NUMERO_CTE"), {num("P_CODIGO_EMPRESA")}, ora::OraType::number(10),
                        [](ora::CallContext& c) {
                          const Binds b = {{QStringLiteral("E"), c.arg(0)}};
                          const qint64 ultimo =
                              queryValue(c.session, QStringLiteral("SELECT NVL(MAX(ULTIMO_NUMERO), 0) FROM ZORDA_MAT.NUMERO_CTE_EMPRESA"
                                                                   " WHERE CODIGO_EMPRESA = :E"),
                                         b)
                                  .asInteger();
                          const qint64 maior = queryValue(c.session,
                                                          QStringLiteral("SELECT NVL(MAX(NUMERO_CTRC), 0) FROM ZORDA_PEC.FRETE_CTRC"
                                                                         " WHERE CODIGO_EMPRESA = :E"),
                                                          b)
                                                   .asInteger();
                          const qint64 proximo = std::max(ultimo, maior) + 1;
                          c.session.execute(QStringLiteral("DELETE FROM ZORDA_MAT.NUMERO_CTE_EMPRESA WHERE CODIGO_EMPRESA = :E"), b);
                          c.session.execute(QStringLiteral("INSERT INTO ZORDA_MAT.NUMERO_CTE_EMPRESA (CODIGO_EMPRESA, ULTIMO_NUMERO)"
                                                           " VALUES (:E, :N)"),
                                            {{QStringLiteral("E"), c.arg(0)}, {QStringLiteral("N"), ora::Value::integer(proximo)}});
                          c.result = ora::Value::integer(proximo);
                        }));
}

}  // namespace zorda::database::standins
