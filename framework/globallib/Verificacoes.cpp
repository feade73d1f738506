#include "framework/globallib/Verificacoes.h"

#include "framework/globallib/BaseDados_p.h"
#include "platform/ui/messages.h"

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
  auto q = detail::novaQuery(QStringLiteral(
      "SELECT 1\n"
      "  FROM ZORDA_MAT.INTEGRACAO_API IA\n"
      "  JOIN ZORDA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API\n"
      " WHERE UPPER(IR.NOME_RECURSO) = UPPER(:RECURSO)\n"
      "   AND UPPER(IA.NOME) LIKE '%' || UPPER(:API) || '%'\n"
      "   AND IA.URL IS NOT NULL"));
  q->paramByName(QStringLiteral("RECURSO")).setAsString(Recurso);
  q->paramByName(QStringLiteral("API")).setAsString(Api);
  q->open();
  return !q->isEmpty();
}

}  // namespace zorda::framework
