#include <high/tela.h>

int angulo() { return 0; }
