#pragma once
// The fiscal codes of an inbound item checked (ICMS, IPI and PIS/COFINS situations, the entry CFOP,
// the PIS/COFINS credit type and base allowed for the CFOP, a natural person's PIS/COFINS) and the
// item editor's tax edits given their look by them. The item editor calls them while the user types
// (interactive mode); the header's item check calls them before an item is posted (validation mode).
// Each shows its own message; a missing box skips the box part.

#include "platform/ui/dbcontrols.h"

#include <QString>

namespace zorda::purchasing::inbound {

using zorda::ui::TDBCheckBox;
using zorda::ui::TDBEdit;

// The value edit typed by hand while its release box is ticked (light yellow), else read-only.
bool HabilitaValorLiberado(TDBEdit* valor, TDBCheckBox* liberado);
// The same, the box usable only while base and rate are above 0.
bool HabilitaValorLiberadoBaseAliquota(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado);
bool ValidaSituacaoTributariaIcms(const QString& situacao, bool validacao, TDBEdit* aliquota, double transferenciaIcms, TDBEdit* valor,
                                  TDBCheckBox* liberado, const QString& categoria, double regimeEspecial);
bool ValidaSituacaoTributariaIpi(const QString& situacao, bool validacao, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado);
bool ValidaSituacaoTributariaPisCofins(const QString& situacao, bool validacao, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                                       TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TDBCheckBox* liberadoPis,
                                       TDBCheckBox* liberadoCofins);
bool ValidaCfopEntrada(double cfop);
// `descricao`: the field showing the credit's description.
bool ValidaTipoCreditoPisCofinsCfop(zorda::data::Field* descricao, double cfop, const QString& tipoCredito);
bool ValidaBaseCreditoPisCofinsCfop(zorda::data::Field* descricao, double cfop, const QString& baseCredito);
bool ValidaPisCofinsPessoaFisica(const QString& situacao, double fornecedor);

}  // namespace zorda::purchasing::inbound
