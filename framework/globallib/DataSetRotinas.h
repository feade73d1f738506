#pragma once
// Routines on a screen's dataset: unsaved changes and a refresh that keeps the position.

#include "framework/globallib/zorda_globallib_export.h"

namespace zorda::data {
class DataSet;
}

namespace zorda::framework {

// False for no dataset, a closed one or one without rows (a row being inserted counts). Otherwise true
// as soon as one field shows a change: a blob field whose content differs from what was read; in edit,
// a non-blob field whose new value differs from its old one as text (null reads as empty text, letter
// case counts); in insert, a non-blob field that is not null.
ZORDA_GLOBALLIB_EXPORT bool RegistroAlterado(const zorda::data::DataSet* Query);

// Closes and reopens the dataset and goes back to the row it was on when that row is still there.
ZORDA_GLOBALLIB_EXPORT void AtualizaMantendoPosicao(zorda::data::DataSet& Query);

}  // namespace zorda::framework
