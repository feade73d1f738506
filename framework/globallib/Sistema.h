#pragma once
// Files, folders, outside programs and the PDF merge, in their form on this platform:
//   - opening and printing a file go to the desktop (printing layer's DesktopLauncher);
//   - a program runs as a child process, started without a shell, and is waited for while the
//     interface keeps processing events (there is no elevation here);
//   - the PDF merge is built into the printing layer: DLLCarregavel answers for the PDF-merge
//     libraries, RegistraDLLsPDF succeeds, RegistraDLL and CaminhoRegsvr32 have nothing to do;
//   - folders come from the standard locations.

#include "framework/globallib/zorda_globallib_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zorda::framework {

// False when the file does not exist; errors of the desktop launcher propagate.
ZORDA_GLOBALLIB_EXPORT bool AbreArquivo(const QString& Arquivo);
ZORDA_GLOBALLIB_EXPORT bool ImprimeArquivo(const QString& Arquivo);
// Parameters are split as a command line (quotes group); false when the program does not start.
ZORDA_GLOBALLIB_EXPORT bool ExecutaEAguarda(const QString& Programa, const QString& Parametros);

// No registration exists on this platform: nothing happens, no message is shown.
ZORDA_GLOBALLIB_EXPORT void RegistraDLL(const QString& Programa, const QString& Dll, bool Registrar, bool MostraMensagem);
// Empty text: there is no registration program.
ZORDA_GLOBALLIB_EXPORT QString CaminhoRegsvr32();
// The PDF merge is part of the printing layer: always succeeds.
ZORDA_GLOBALLIB_EXPORT void RegistraDLLsPDF(bool MostraMensagem);
// True for the PDF-merge libraries ("PDFSplitMerge.DLL", "pdfkit.dll", any folder, any case), whose
// capability is built in; false for any other library.
ZORDA_GLOBALLIB_EXPORT bool DLLCarregavel(const QString& Dll);

ZORDA_GLOBALLIB_EXPORT QString DiretorioSistema();     // "/usr/bin"
ZORDA_GLOBALLIB_EXPORT QString DiretorioTemporario();  // the temporary folder, ending with "/"
ZORDA_GLOBALLIB_EXPORT QString PastaDadosComuns();     // the writable shared data location
// The original's shell folder ids (CSIDL values) that have a standard location here; empty text
// for any other id.
ZORDA_GLOBALLIB_EXPORT QString PastaEspecial(int Id);
// A folder of this process that only its user can read (created on first use, kept for the
// process's lifetime), for files handed to viewers and temporary INI texts.
ZORDA_GLOBALLIB_EXPORT QString PastaTemporariaPrivada();

// A file kept in the database, opened for the user: only the name part of its stored name is used
// (folders, ".." and characters a file name may not hold are dropped; a name left empty becomes
// "arquivo" with the stored extension), written into PastaTemporariaPrivada() readable and writable
// by the user alone, never executable, and handed to the desktop's "open". Nothing is ever run.
// Returns the path written; throws ErroRotina when it cannot be written.
ZORDA_GLOBALLIB_EXPORT QString NomeArquivoGuardado(const QString& NomeGuardado);
ZORDA_GLOBALLIB_EXPORT QString AbreArquivoGuardado(const QString& NomeGuardado, const QByteArray& Conteudo);

// Merges the files in list order into the file Nome (file name only; any folder part is dropped) of
// the private temporary folder and returns its full path. Merge errors propagate.
ZORDA_GLOBALLIB_EXPORT QString JuntaPDFs(const QStringList& Arquivos, const QString& Nome);

// The one place where a print right would be checked: there is no rights store, so every action of
// every form is allowed and the print forms stay usable.
ZORDA_GLOBALLIB_EXPORT bool TemPermissao(const QString& Acao, const QString& NomeForm);

}  // namespace zorda::framework
