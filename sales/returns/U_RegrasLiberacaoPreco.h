#pragma once
// The rules of a price release, shared by the release screens: which payment conditions a client may
// have with a price table, the table price a release departs from, and whether a discount lies
// within the releasing user's authority ranges (per range, or grouped by range type).

#include "platform/data/connection.h"

#include <QList>
#include <QString>
#include <optional>

namespace zorda::sales::returns {

// One authority range of the user (ZORDA_VEN.FAIXA_LIBERACAO_PRECO): TIPO_FAIXA "V" bounds an amount of
// money per unit, any other type a percentage; both bounds inclusive.
struct FaixaLiberacao {
  double minimo = 0;
  double maximo = 0;
  QString tipo;
};

// The discount of a released price against the previous one; both 0 unless the previous is higher.
struct MedidasDesconto {
  double percentual = 0;  // rounded to 2 decimals
  double valor = 0;       // rounded to 2 decimals
};
MedidasDesconto medidasDesconto(double anterior, double liberado);

enum class Alcada { Recusada, DentroDasFaixas, ForaDasFaixas };
struct DecisaoAlcada {
  Alcada alcada = Alcada::Recusada;
  QString mensagem;  // the refusal's text
};

// Per-range form: the ranges ordered by their minimum; the first containing its measure accepts.
DecisaoAlcada verificaAlcada(const QList<FaixaLiberacao>& faixas, bool permiteForaFaixa, double anterior, double liberado);
// Grouped form: one group per type (lowest minimum, highest maximum), ordered by minimum; the last decides.
DecisaoAlcada verificaAlcadaAgrupada(const QList<FaixaLiberacao>& faixas, bool permiteForaFaixa, double anterior, double liberado);

// The connected user's ranges, ordered by PERCENTUAL_MINIMO.
QList<FaixaLiberacao> faixasDoUsuario(zorda::data::Connection& c);
// PERMITE_PREC_FORA_FX_LIBERACAO of the connected user's employee row, read afresh.
bool permiteForaDasFaixas(zorda::data::Connection& c);

struct CondicaoPermitida {
  double sequencial = 0;
  QString codigo, descricao;
  bool principal = false;  // the client's situation marks it PRINCIPAL
};
// The statement of the allowed conditions (values :CLIENTE and :TABELA), for a lookup over them.
QString sqlCondicoesPermitidas();
// The payment conditions client `cliente` may have with table `tabela`.
QList<CondicaoPermitida> condicoesPermitidas(zorda::data::Connection& c, double cliente, double tabela);
bool condicaoPermitida(zorda::data::Connection& c, double cliente, double tabela, double condicao);

struct PrecoTabela {
  std::optional<double> preco;  // null terms make the price null
  double precoCusto = 0;
  QVariant vendaLiberada;
};
// The price of product `produto` in table `tabela` for condition `condicao` and quantity `quantidade`
// (0 when the table is not priced by bands); nothing when the table has no row for the product.
std::optional<PrecoTabela> precoTabela(zorda::data::Connection& c, double tabela, double produto, double condicao, double quantidade);

}  // namespace zorda::sales::returns
