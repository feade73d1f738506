#pragma once
#include "low/base.h"
#include "QtCore/qstring.h"

int tela();
