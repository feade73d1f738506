#pragma once
// The entity registry's own free routines: the e-mail syntax check, the state-registration check,
// the active flag of an export layout, and the document and phone checks the master record runs
// before a save. The database routines open their own query on the library's "Data_Base" and so
// run inside the caller's transaction.

#include "entities/zorda_entities_export.h"

#include <QString>

namespace zorda::data {
class DataSet;
}

namespace zorda::entities {

// Every character a digit, an unaccented letter, "_", "-" or "."; an empty text passes.
ZORDA_ENTITIES_EXPORT bool EmailCaracteresValidos(const QString& Texto);
// An empty or blank text is valid (no address is a valid answer).
ZORDA_ENTITIES_EXPORT bool ValidaEmail(const QString& Texto);
// 1 when the registration is invalid for the state, 0 when valid; exactly "ISENTO" is 0. Dots,
// dashes, slashes and blanks are ignored; an unknown state is invalid.
ZORDA_ENTITIES_EXPORT int ValidaInscricaoEstadual(const QString& Inscricao, const QString& UF);
// The named database role is granted directly to the connected user (a role received only through
// another role does not count).
ZORDA_ENTITIES_EXPORT bool UsuarioPossuiRole(const QString& Role);
// Loads an image file into a blob field as JPEG (a ".BMP" file is converted, any other file is kept
// byte for byte), only while the dataset is being edited or inserted. A file that cannot be read as
// that image raises an error and leaves the field as it was.
ZORDA_ENTITIES_EXPORT void CarregaImagemBlob(zorda::data::DataSet& Tabela, const QString& Campo, const QString& Arquivo);
// ZORDA_VEN.LAYOUT_EXP.ATIVO of the layout, 0 when there is no such layout.
ZORDA_ENTITIES_EXPORT double LayoutExportacaoAtivo(double IdLayout);

// The standard two check digits of a CPF (eleven digits as entered, punctuation ignored).
ZORDA_ENTITIES_EXPORT bool CPFDigitosValidos(const QString& Cpf);
// Eleven times the same digit ("00000000000" ... "99999999999").
ZORDA_ENTITIES_EXPORT bool CPFDigitoRepetido(const QString& Cpf);

// The phone checks of the master record: the message a phone text deserves, empty when it passes.
// Tipo 'T' telephone, 'F' FAX, 'C' mobile; Modo 0 for the edits, 1 for the phone list's number
// (where the repeated-digit test runs only with telemarketing).
ZORDA_ENTITIES_EXPORT QString MensagemTelefone(int Modo, const QString& Texto, QChar Tipo, bool UtilizaTelemarketing);

}  // namespace zorda::entities
