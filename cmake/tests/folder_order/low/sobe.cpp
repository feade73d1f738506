#include "low/base.h"
  #  include "high/tela.h"  // up: the check refuses it

int base() { return 0; }
