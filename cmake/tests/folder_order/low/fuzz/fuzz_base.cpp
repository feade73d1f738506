#include "high/tela.h"
