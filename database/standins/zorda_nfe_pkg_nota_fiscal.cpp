// ZORDA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL(p_sequencial_romaneio, p_codigo_empresa): writes
// the digitable lines of the boletos of each invoice of the load and its child loads (company given)
// into the invoice's NF-e (ZORDA_NFE.NOTA_FISCAL.LINHA_DIGITAVEL), one line per receivable title
// related to the invoice, by due date, separated by " / ". An invoice without any digitable line keeps
// what its NF-e had. No commit: billing commits right after the call in its own block.
// ZORDA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA(p_sequencial_nota): the digitable lines stored on the
// NF-e of that invoice (NOTA_FISCAL.SEQUENCIAL_NOTA), NULL when none.
// ZORDA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO(p_id_nota, p_forma_emissao, p_justificativa): stores the
// note's emission mode and contingency reason; a stored 44-digit access key takes the mode as its 35th
// digit and a new check digit (modulus 11, weights 2 to 9 from the right, 10 and 11 giving 0). No commit.
// ZORDA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE(p_id_nota): the note becomes denied ('G'). No commit.
// ZORDA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE(p_id_nota_fiscal, p_reimprime_nota, p_justificativa,
// p_data_cancelamento, p_motivo_cancelamento, p_id_recepcao_fisica, p_sequencia_pedido_destino): the
// database side of a cancellation: an NF-e keeps its situation (the caller sets 'C' once the
// middleware has cancelled it); an invoice of a company registered without NF-e (its
// ZORDA_VEN.PARAMETROS.UTILIZA_NFE not 1), printed on a pre-printed form, is cancelled here: 'C', or back to 'D' to be printed again
// when the reprint flag is 1 (the spoiled form). The note records the justification, the cancellation date (text
// "DD/MM/YYYY HH24:MI:SS" or a date; null: now) and the cancelling user, and keeps one row of
// ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO per call. ORA-20001 for an unknown note.
// No commit.
// ZORDA_MAT.COMPOSICAO_VIRTUAL(p_codigo_material): 1 when the material is a virtual composition (it
// has components in ZORDA_MAT.MATERIAL_COMPOSICAO_VIRTUAL), else 0.
// ZORDA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA(p_id_nota): the carrier rule of a send. A note
// that names a carrier (SEQUENCIAL_TRANSPORTADORA) needs that carrier registered with a CNPJ
// (ZORDA_VEN.TRANSPORTADORA.CGC): otherwise ORA-20120 "Transportadora <code> sem CNPJ cadastrado!
// Verifique o cadastro da transportadora da nota." A note without carrier passes.
// ZORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL: the substitution variables of the DANFE's
// additional-information template, rows (CAMPO, SIGNIFICADO); the final-consumer block among them.
#include "database/standins/standins.h"
#include "framework/rotinas/ChaveAcesso.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QStringList>

namespace zorda::database::standins {


void registerZordaNfePkgNotaFiscal(ora::Registry& registry) {
  registry.add(function(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA"),
                        {in(QStringLiteral("P_SEQUENCIAL_NOTA"), ora::OraType::number())}, ora::OraType::varchar2(4000),
                        [](ora::CallContext& c) {
                          if (c.arg(0).isNull()) return;
                          c.result = queryValue(c.session,
                                                QStringLiteral("SELECT MAX(LINHA_DIGITAVEL) FROM ZORDA_NFE.NOTA_FISCAL"
                                                               " WHERE SEQUENCIAL_NOTA = :S"),
                                                {{QStringLiteral("S"), c.arg(0)}});
                        }));
  registry.add(procedure(
      QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.ATUALIZA_LINHA_DIGITAVEL"),
      {in(QStringLiteral("P_SEQUENCIAL_ROMANEIO"), ora::OraType::number()),
       in(QStringLiteral("P_CODIGO_EMPRESA"), ora::OraType::number())},
      [](ora::CallContext& c) {
        auto notas = c.session.prepare(QStringLiteral(
            "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.ID_NOTA_FISCAL FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ROMANEIO R"
            " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND NS.ID_NOTA_FISCAL IS NOT NULL"
            " AND NS.CODIGO_EMPRESA = :E"
            " AND (R.SEQUENCIAL_ROMANEIO = :R OR R.SEQUENCIAL_ROMANEIO_MESTRE = :R)"
            " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"));
        notas->bind(QStringLiteral("R"), c.arg(0));
        notas->bind(QStringLiteral("E"), c.arg(1));
        notas->execute();
        std::vector<std::pair<ora::Value, ora::Value>> lista;
        while (notas->next()) lista.emplace_back(notas->value(0), notas->value(1));
        for (const auto& [nota, nfe] : lista) {
          auto linhas = c.session.prepare(QStringLiteral(
              "SELECT T.LINHA_DIGITAVEL_BOLETO FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
              " WHERE RT.SEQUENCIAL_NOTA_SAIDA = :N AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
              " AND T.LINHA_DIGITAVEL_BOLETO IS NOT NULL ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"));
          linhas->bind(QStringLiteral("N"), nota);
          linhas->execute();
          QStringList texto;
          while (linhas->next()) texto << linhas->value(0).debugText();
          if (texto.isEmpty()) continue;
          c.session.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET LINHA_DIGITAVEL = :L WHERE ID_NOTA_FISCAL = :ID"),
                            {{QStringLiteral("L"), ora::Value::text(texto.join(QStringLiteral(" / ")))},
                             {QStringLiteral("ID"), nfe}});
        }
      }));

  registry.add(procedure(
      QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.SETARFORMAEMISSAO"),
      {in(QStringLiteral("P_ID_NOTA"), ora::OraType::number()), in(QStringLiteral("P_FORMA_EMISSAO"), ora::OraType::number()),
       in(QStringLiteral("P_JUSTIFICATIVA"), ora::OraType::varchar2(256))},
      [](ora::CallContext& c) {
        const ora::Value chave = queryValue(c.session,
                                            QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                                            {{QStringLiteral("ID"), c.arg(0)}});
        // The key carries the emission form (its 35th digit) and its check digit follows it; a key
        // that is no valid key, or a form that is none, leaves the key as it is.
        const qint64 forma = c.arg(1).isNull() ? 1 : c.arg(1).asInteger();
        const QString nova = rotinas::ChaveNaFormaEmissao(chave.isNull() ? QString() : chave.asText(),
                                                          forma >= 1 && forma <= 9 ? int(forma) : 0);
        const ora::Value novaChave = nova.isEmpty() ? chave : ora::Value::text(nova);
        c.session.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET FORMA_EMISSAO = :F, JUSTIFICATIVA_CONTINGENCIA = :J,"
                                         " CHAVE_ACESSO = :K WHERE ID_NOTA_FISCAL = :ID"),
                          {{QStringLiteral("F"), c.arg(1)}, {QStringLiteral("J"), c.arg(2)},
                           {QStringLiteral("K"), novaChave}, {QStringLiteral("ID"), c.arg(0)}});
      }));
  registry.add(function(QStringLiteral("ZORDA_MAT.COMPOSICAO_VIRTUAL"),
                        {in(QStringLiteral("P_CODIGO_MATERIAL"), ora::OraType::number())}, ora::OraType::number(),
                        [](ora::CallContext& c) {
                          const ora::Value n = queryValue(c.session,
                                                          QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.MATERIAL_COMPOSICAO_VIRTUAL"
                                                                         " WHERE CODIGO_MATERIAL = :M"),
                                                          {{QStringLiteral("M"), c.arg(0)}});
                          c.result = ora::Value::integer(!n.isNull() && n.asInteger() > 0 ? 1 : 0);
                        }));
  registry.add(procedure(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.DENEGAR_NFE_FACADE"),
                         {in(QStringLiteral("P_ID_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
                           c.session.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET SITUACAO = 'G'"
                                                            " WHERE ID_NOTA_FISCAL = :ID"),
                                             {{QStringLiteral("ID"), c.arg(0)}});
                         }));

  registry.add(procedure(
      QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE"),
      {in(QStringLiteral("P_ID_NOTA_FISCAL"), ora::OraType::number()), in(QStringLiteral("P_REIMPRIME_NOTA"), ora::OraType::number()),
       in(QStringLiteral("P_JUSTIFICATIVA"), ora::OraType::varchar2(256)),
       in(QStringLiteral("P_DATA_CANCELAMENTO"), ora::OraType::varchar2(30)),
       in(QStringLiteral("P_MOTIVO_CANCELAMENTO"), ora::OraType::varchar2(1)),
       in(QStringLiteral("P_ID_RECEPCAO_FISICA"), ora::OraType::number()),
       in(QStringLiteral("P_SEQUENCIA_PEDIDO_DESTINO"), ora::OraType::number())},
      [](ora::CallContext& c) {
        const qint64 n = c.session.execute(
            QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET JUSTIFICATIVA_CANCELAMENTO = :J,"
                           " DATA_CANCELAMENTO = NVL(TO_DATE(:D, 'DD/MM/YYYY HH24:MI:SS'), SYSDATE), USUARIO_CANCELAMENTO = USER"
                           " WHERE ID_NOTA_FISCAL = :ID"),
            {{QStringLiteral("J"), c.arg(2)}, {QStringLiteral("D"), c.arg(3)}, {QStringLiteral("ID"), c.arg(0)}});
        if (n == 0)
          throw ora::OraError(20001, QStringLiteral("Nota fiscal %1 não encontrada.").arg(c.arg(0).debugText()));
        c.session.execute(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL N SET SITUACAO = CASE WHEN :R = 1 THEN 'D' ELSE 'C' END"
                                         " WHERE N.ID_NOTA_FISCAL = :ID AND EXISTS (SELECT 1 FROM ZORDA_VEN.PARAMETROS P"
                                         " WHERE P.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NVL(P.UTILIZA_NFE, 0) <> 1)"),
                          {{QStringLiteral("ID"), c.arg(0)}, {QStringLiteral("R"), c.arg(1)}});
        c.session.execute(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL_CANCELAMENTO (ID_NOTA_FISCAL, REIMPRIME_NOTA,"
                                         " MOTIVO_CANCELAMENTO, ID_RECEPCAO_FISICA, SEQUENCIAL_PEDIDO_DESTINO, DATA_CANCELAMENTO,"
                                         " USUARIO_CANCELAMENTO) SELECT :ID, :R, :M, :RF, :PD, DATA_CANCELAMENTO, USER"
                                         " FROM ZORDA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID"),
                          {{QStringLiteral("ID"), c.arg(0)}, {QStringLiteral("R"), c.arg(1)}, {QStringLiteral("M"), c.arg(4)},
                           {QStringLiteral("RF"), c.arg(5)}, {QStringLiteral("PD"), c.arg(6)}});
      }));
  registry.add(procedure(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA"),
                         {in(QStringLiteral("P_ID_NOTA"), ora::OraType::number())}, [](ora::CallContext& c) {
                           const ora::Value falta = queryValue(
                               c.session,
                               QStringLiteral("SELECT N.SEQUENCIAL_TRANSPORTADORA FROM ZORDA_NFE.NOTA_FISCAL N"
                                              " WHERE N.ID_NOTA_FISCAL = :ID AND N.SEQUENCIAL_TRANSPORTADORA IS NOT NULL"
                                              "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.TRANSPORTADORA T"
                                              "                    WHERE T.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA"
                                              "                      AND ZORDA.SO_NUMERO(T.CGC) IS NOT NULL)"),
                               {{QStringLiteral("ID"), c.arg(0)}});
                           if (!falta.isNull())
                             throw ora::OraError(20120, QStringLiteral("Transportadora %1 sem CNPJ cadastrado! Verifique o cadastro"
                                                                       " da transportadora da nota.")
                                                            .arg(falta.debugText()));
                         }));
  {
    ora::Routine r = function(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL"), {}, ora::OraType::number(),
                              [](ora::CallContext& c) {
                                const char* variaveis[][2] = {
                                    {"<numero_pedido>", "Número do pedido de venda"},
                                    {"<sequencial_romaneio>", "Número do romaneio"},
                                    {"<razao_social_transportadora>", "Razão social da transportadora"},
                                    {"<trecho_observacoes_consumidor_final>", "Trecho exibido somente para consumidor final"},
                                };
                                for (auto& v : variaveis)
                                  c.rows.push_back({ora::Value::text(QString::fromUtf8(v[0])), ora::Value::text(QString::fromUtf8(v[1]))});
                              });
    r.isRowFunction = true;
    r.rowColumns = {ora::ColumnInfo{QStringLiteral("CAMPO"), ora::OraType::varchar2(100)},
                    ora::ColumnInfo{QStringLiteral("SIGNIFICADO"), ora::OraType::varchar2(200)}};
    registry.add(r);
  }
}

}  // namespace zorda::database::standins
