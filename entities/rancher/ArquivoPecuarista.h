#pragma once
// The files of a rancher's lists opened for the user: a signature card kept in the database, written
// into the sub-folder "NORVALIS" of the private temporary folder, and the result file of a document
// checked by the rural-monitoring service, fetched from the address the service left in the document
// row. Both are written under their cleaned base name (NomeArquivoGuardado), readable by the user
// alone and never executable, and handed to the desktop's "open"; nothing is ever run. Only http and
// https addresses are fetched (TLS verified, the HTTP client's time-outs and size limit); a refused
// address or a failed download opens nothing.

#include "entities/zorda_entities_export.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <stdexcept>

namespace zorda::entities {

class ZORDA_ENTITIES_EXPORT ErroArquivoRetorno : public std::runtime_error {
 public:
  explicit ErroArquivoRetorno(const QString& mensagem);
  const QString& mensagem() const { return mensagem_; }

 private:
  QString mensagem_;
};

// The address to fetch: an absolute http or https address with a host; an empty QUrl otherwise.
ZORDA_ENTITIES_EXPORT QUrl EnderecoArquivoRetorno(const QString& Endereco);
// Downloads the result file and opens it; returns the path written. Throws ErroArquivoRetorno with
// the text to show.
ZORDA_ENTITIES_EXPORT QString BaixaArquivoRetorno(const QString& Endereco, const QString& NomeArquivo);
// Writes a signature card and opens it; returns the path written. Throws on a write failure.
ZORDA_ENTITIES_EXPORT QString AbreCartaoAssinatura(const QString& Nome, const QByteArray& Conteudo);

}  // namespace zorda::entities
