#include "high/tela.h"
#include "low/base.h"

int tela() { return base(); }
