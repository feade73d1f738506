#pragma once
#include "../high/tela.h"
