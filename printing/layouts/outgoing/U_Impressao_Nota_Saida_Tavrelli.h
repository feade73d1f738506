#pragma once
// The Tavrelli form: after the set-up dialog, one job for the invoices of the list's key text (the
// companies outside FRIG and SOAP) loaded as goods; without form control the number is drawn under
// the sequence lock and recorded by Q_Atualiza_Nota at once (a reprint keeps its stored number), with
// form control the operator's number goes on; the number is not printed but stamps the current-account
// entries of the order's lots after the page; the instalments converted by the titles' index; the
// rows of Q_Item_Pedido counted with their product observations (15 lines on a sheet); the rural
// property as the receiver's address; Q_Obs_Tavre's observations and the packaging declaration.

#include "printing/layouts/outgoing/motor.h"
#include "printing/zorda_layouts_export.h"

namespace zorda::layouts::saida {

ZORDA_LAYOUTS_EXPORT QString sqlNotaTavrelli();
ZORDA_LAYOUTS_EXPORT Membro membroTavrelli();
// The packaging declaration's whole text, ending with the installation's return point.
ZORDA_LAYOUTS_EXPORT QString textoDeclaracaoTavrelli(const QString& pontoDeDevolucao);
// The packaging declaration with the installation's return point, cut into the form's seven lines.
ZORDA_LAYOUTS_EXPORT QStringList declaracaoTavrelli(const QString& pontoDeDevolucao);
// The same declaration as one text for one ImpF: seven pieces (six of 60, one of 40), each closed by
// CR LF and all but the last followed by a blank.
ZORDA_LAYOUTS_EXPORT QString declaracaoTavrelliEmUmTexto(const QString& pontoDeDevolucao);
ZORDA_LAYOUTS_EXPORT void ImprimeNotaSaidaTavrelli(FormaLista* F_Nota_Faturada);

}  // namespace zorda::layouts::saida
