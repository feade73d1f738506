#pragma once
// The other and withheld taxes of an inbound invoice checked before a line is saved (the tax-type
// registry per country, entry operations and entry category, the withholding code allowed per type,
// the base against the invoice total), and the standard observation of a CFOP, tax type and
// treatment. The header editor's " Outros Impostos " row set and its tax-line editors call them.

#include "platform/ui/messages.h"

#include <QString>
#include <QVariant>

namespace zorda::purchasing::inbound {

// What the check reads of the line, the invoice and the editor.
struct OutroImposto {
  double tipoImposto = 0;
  QVariant codigoPais;  // the country code of the invoice's company (text or number)
  bool frete = false;  // EH_FRETE other than 0
  double categoria = 0;
  QVariant codigoRetencao;  // the typed withholding code, null when none
  bool painelRetencaoVisivel = false;
  double baseCalculo = 0;
  double valorTotalNota = 0;
};

// The outcome: an empty message lets the line be saved with `destacado` (-1: leave it) and the
// withholding id (null: cleared); otherwise the message, its kind and the field to focus.
struct VerificacaoOutroImposto {
  enum class Campo { Nenhum, Tipo, Retencao, Base };
  QString mensagem;
  zorda::ui::TMsgDlgType tipo = zorda::ui::TMsgDlgType::mtWarning;
  Campo foco = Campo::Nenhum;
  int destacado = -1;
  QVariant idRetencao;
};

VerificacaoOutroImposto VerificaOutroImposto(const OutroImposto& linha);

// The tax type valid for the country, entry operations and the category (codes 1–4, 8 and, off a
// freight invoice, 11 excluded for a company of country 55).
bool TipoImpostoValido(double tipoImposto, const QVariant& codigoPais, bool frete, double categoria);

// The first OBSERVACAO of ZORDA_MAT.OBSERVACAO_IMPOSTO for the CFOP, type and treatment of the
// company or of every company; empty when there is none.
QString Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao, double Codigo_empresa);

// A number as "#.00########" prints it: two to ten decimals, no leading zero before the point.
QString FormataBaseOutroImposto(double valor);

}  // namespace zorda::purchasing::inbound
