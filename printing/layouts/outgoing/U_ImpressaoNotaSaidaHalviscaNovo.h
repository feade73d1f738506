#pragma once
// Halvisca's newer form: the Halvisca design with the IPI columns (see U_Impressao_Nota_Saida_Halvisca.h).

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Halvisca.h"
