#pragma once
// Trevolda prints on the Yastren form design (U_Impressao_Nota_Saida_Yastren.h) with its own
// positions, the spooler and the set-up dialog, 13 item rows a sheet and the client's three lines.

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Yastren.h"
