#pragma once
// The refusal of a sequence that gave no number, shared by the routines that draw from sequences.

#include "framework/zorda_framework_export.h"

#include <QString>
#include <exception>

namespace zorda::framework {

// "Sequence <name> não existe!" when the database does not know the sequence (or the name is none),
// else the sequence named with the database's cause (a disk or lock error of its file).
ZORDA_FRAMEWORK_EXPORT QString falhaSequencia(const QString& nome, const std::exception& e);

}  // namespace zorda::framework
