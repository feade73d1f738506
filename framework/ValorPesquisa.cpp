#include "framework/ValorPesquisa.h"

#include "platform/data/dataerror.h"

#include <optional>

namespace zorda::framework {

QString comCuringas(const QString& operador, const QString& valor) {
  if (operador == QLatin1String("Contendo"))
    return QLatin1Char('%') + valor + QLatin1Char('%');
  if (operador == QLatin1String("Iniciado"))
    return valor + QLatin1Char('%');
  if (operador == QLatin1String("Finalizado"))
    return QLatin1Char('%') + valor;
  return valor;
}

void atribuiValorPesquisa(zorda::data::Param& p, TipoValorPesquisa tipo, const QString& valor,
                          const zorda::data::FormatSettings& fs) {
  switch (tipo) {
    case TipoValorPesquisa::Texto:
      p.setValue(valor);
      return;
    case TipoValorPesquisa::Numero:
    case TipoValorPesquisa::NumeroOuZero: {
      const std::optional<double> n = fs.textToFloat(valor);
      if (!n && tipo == TipoValorPesquisa::Numero)
        throw zorda::data::DataError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(valor));
      p.setValue(n ? *n : 0.0);
      return;
    }
    case TipoValorPesquisa::Data: {
      const std::optional<QDateTime> d = fs.textToDateTime(valor);
      if (!d)
        throw zorda::data::DataError(QStringLiteral("'%1' não é uma data válida").arg(valor));
      p.setValue(*d);
      return;
    }
  }
}

}  // namespace zorda::framework
