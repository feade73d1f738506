#include "framework/globallib/Verificacoes.h"

#include "framework/globallib/BaseDados_p.h"
#include "platform/ui/messages.h"
#include "platform/ui/component.h"

namespace zorda::framework {

bool CNPJValido(const QString& CNPJ) {
  auto q = detail::novaQuery(QStringLiteral("select /*PRG#4370*/ zorda_mat.cnpj(:cnpj) valido from dual"));
  q->paramByName(QStringLiteral("cnpj")).setAsString(CNPJ);
  q->open();
  return q->fieldByName(QStringLiteral("valido")).asString() != QLatin1String("N") &&
         CNPJ != QLatin1String("99.999.999/9999-99");
}

bool CategoriaPedidoAtiva(double Categoria) {
  if (Categoria == 0)
    return true;
  auto q = detail::novaQuery(QStringLiteral(" Select Ativa \n"
                                            "   from zorda_ven.categoria_pedido \n"
                                            "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"));
  q->paramByName(QStringLiteral("sequencial_categoria_pedido")).setAsFloat(Categoria);
  q->open();
  if (q->isEmpty()) {
    ui::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    return false;
  }
  if (q->field(0).asInteger() == 0 && !q->field(0).isNull()) {
    ui::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                   ui::MB_OK | ui::MB_ICONERROR);
    return false;
  }
  return true;
}

bool RecursoIntegracaoHabilitado(const QString& Api, const QString& Recurso) {
  // Asked at every save of some editors: the statement stays prepared on the library's connection
  // between calls (made again for another connection, or when its own went), and is read anew each time.
  thread_local std::unique_ptr<zorda::data::Query> mantida;
  zorda::data::Connection& banco = detail::baseDados();
  if (!mantida || mantida->connection() != &banco)
    mantida = detail::novaQuery(QStringLiteral(
        "SELECT 1\n"
        "  FROM ZORDA_MAT.INTEGRACAO_API IA\n"
        "  JOIN ZORDA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API\n"
        " WHERE UPPER(IR.NOME_RECURSO) = UPPER(:RECURSO)\n"
        "   AND UPPER(IA.NOME) LIKE '%' || UPPER(:API) || '%'\n"
        "   AND IA.URL IS NOT NULL"));
  zorda::data::Query& q = *mantida;
  q.close();
  try {
    q.paramByName(QStringLiteral("RECURSO")).setAsString(Recurso);
    q.paramByName(QStringLiteral("API")).setAsString(Api);
    q.open();
    const bool habilitado = !q.isEmpty();
    q.close();
    return habilitado;
  } catch (...) {
    q.close();
    throw;
  }
}

}  // namespace zorda::framework

namespace zorda::framework {

namespace {

const QString kQuebra = QStringLiteral("\n");

// The weighing may serve another load only inside this load's family: a child of this load, or this
// load's master, carrying the same weighing.
QString outroRomaneioDaPesagem(double IdPesagem, double SequencialRomaneio) {
  auto q = detail::novaQuery(QStringLiteral(
      "SELECT R.SEQUENCIAL_ROMANEIO\n"
      "  FROM ZORDA_VEN.ROMANEIO R\n"
      " WHERE R.ID_PESAGEM = :ID_PESAGEM\n"
      "   AND R.SEQUENCIAL_ROMANEIO <> :SEQUENCIAL_ROMANEIO\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ROMANEIO F\n"
      "                    WHERE F.ID_PESAGEM = :ID_PESAGEM\n"
      "                      AND F.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO)\n"
      "   AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.ROMANEIO L, ZORDA_VEN.ROMANEIO M\n"
      "                    WHERE L.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
      "                      AND M.SEQUENCIAL_ROMANEIO = L.SEQUENCIAL_ROMANEIO_MESTRE\n"
      "                      AND M.ID_PESAGEM = :ID_PESAGEM)\n"
      " ORDER BY R.SEQUENCIAL_ROMANEIO"));
  q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(IdPesagem);
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(SequencialRomaneio);
  q->open();
  return q->isEmpty() ? QString() : q->field(0).asString();
}

}  // namespace

QString ValidaPesagemRomaneio(double IdPesagem, double SequencialRomaneio) {
  auto existe = detail::novaQuery(QStringLiteral("SELECT 1 FROM ZORDA_PEC.PESAGEM WHERE ID_PESAGEM = :ID_PESAGEM"));
  existe->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(IdPesagem);
  existe->open();
  if (existe->isEmpty())
    return QStringLiteral("A Pesagem informada não está cadastrada!") + kQuebra;

  auto p = detail::novaQuery(QStringLiteral(
      "SELECT NVL(P.TARA,0) TARA, NVL(P.CANCELADO,0) CANCELADO, NVL(CP.CONFERE_FATURAMENTO,0) CONFERE_FATURAMENTO,\n"
      "       NVL(PA.DESABILITAR_PESAGEM_BALANCAO,0) DESABILITAR_PESAGEM_BALANCAO,\n"
      "       NVL(PA.PERMITE_PESAGEM_MULT_ROMANEIO,0) PERMITE_PESAGEM_MULT_ROMANEIO\n"
      "  FROM ZORDA_PEC.PESAGEM P\n"
      "  LEFT JOIN ZORDA_PEC.CATEGORIA_PESAGEM CP ON CP.ID_CATEGORIA_PESAGEM = P.ID_CATEGORIA_PESAGEM\n"
      "  LEFT JOIN ZORDA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
      " WHERE P.ID_PESAGEM = :ID_PESAGEM\n"
      "   AND P.DATA_CRIACAO BETWEEN trunc(SYSDATE) - 3 AND trunc(SYSDATE)"));
  p->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(IdPesagem);
  p->open();
  if (p->isEmpty())
    return QStringLiteral("A Pesagem informada foi criada a mais de 3 dias e não pode ser utilizada! Efetue uma nova pesagem!") +
           kQuebra;

  // A flag left empty (or a category or company without its row) reads 0: the check it switches is made.
  auto igualZero = [&p](const char* coluna) { return p->fieldByName(QLatin1String(coluna)).asFloat() == 0; };

  QString mensagens;
  if (p->fieldByName(QStringLiteral("CANCELADO")).asFloat() == 1)
    mensagens += QStringLiteral("Esta Pesagem está cancelada!") + kQuebra;
  if (igualZero("PERMITE_PESAGEM_MULT_ROMANEIO")) {
    const QString outro = outroRomaneioDaPesagem(IdPesagem, SequencialRomaneio);
    if (!outro.isEmpty())
      return mensagens + QStringLiteral("A Pesagem informada já está relacionada ao Romaneio: ") + outro +
             QStringLiteral(". Verifique!") + kQuebra;
  }
  if (p->fieldByName(QStringLiteral("TARA")).asFloat() == 0)
    mensagens += QStringLiteral("Esta Pesagem não possui a tara informada!") + kQuebra;
  if (igualZero("CONFERE_FATURAMENTO") && igualZero("DESABILITAR_PESAGEM_BALANCAO"))
    mensagens += QStringLiteral(
        "A categoria desta Pesagem não está configurada para estar disponível no Fechamento de Expedição! Verifique!");
  return mensagens;
}

void PermiteFaturarCTe() {
  auto q = detail::novaQuery(QStringLiteral(
      "select nvl(cte_permitir_faturar,1) cte_permitir_faturar\n"
      "  from zorda_rh.funcionario\n"
      " where username = TRIM(User)"));
  q->open();
  if (!q->isEmpty() && q->field(0).asFloat() != 0)
    return;
  ui::MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                                "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                 ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
  ui::Abort();
}

}  // namespace zorda::framework
