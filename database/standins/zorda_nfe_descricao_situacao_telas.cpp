// ZORDA_NFE.DESCRICAO_SITUACAO_TELAS(situacao IN OUT, cor_label OUT): the caption and font colour of a
// situation box of the inbound screens. In: 'D' open, 'V' warnings, 'I' divergent, 'C' cancelled,
// 'R' denied, 'F' closed, 'O' awaiting analysis, 'L' analysed; out: "* Abertas" clWindowText,
// "* Advertências" clOlive, "* Divergentes" clRed, "* Canceladas" clGray, "* Denegadas" clMaroon,
// "* Fechadas" clBlue, "* Ag. Análise" clPurple, "* Analisado" clGreen. Another code comes back as it
// is, in clWindowText.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"

namespace zorda::database::standins {

void registerZordaNfeDescricaoSituacaoTelas(ora::Registry& registry) {
  ora::RoutineParam situacao = in(QStringLiteral("SITUACAO"), ora::OraType::varchar2(100));
  situacao.mode = ora::ParamMode::InOut;
  ora::RoutineParam cor = in(QStringLiteral("COR_LABEL"), ora::OraType::varchar2(30));
  cor.mode = ora::ParamMode::Out;
  registry.add(procedure(QStringLiteral("ZORDA_NFE.DESCRICAO_SITUACAO_TELAS"), {situacao, cor}, [](ora::CallContext& c) {
    static const struct {
      const char* codigo;
      const char* texto;
      const char* cor;
    } tabela[] = {{"D", "* Abertas", "clWindowText"}, {"V", "* Advertências", "clOlive"}, {"I", "* Divergentes", "clRed"},
                  {"C", "* Canceladas", "clGray"},    {"R", "* Denegadas", "clMaroon"},   {"F", "* Fechadas", "clBlue"},
                  {"O", "* Ag. Análise", "clPurple"}, {"L", "* Analisado", "clGreen"}};
    const QString codigo = c.arg(0).isNull() ? QString() : c.arg(0).asText();
    for (const auto& t : tabela)
      if (codigo == QLatin1String(t.codigo)) {
        c.setOut(0, ora::Value::text(QString::fromUtf8(t.texto)));
        c.setOut(1, ora::Value::text(QString::fromLatin1(t.cor)));
        return;
      }
    c.setOut(1, ora::Value::text(QStringLiteral("clWindowText")));
  }));
}

}  // namespace zorda::database::standins
