#pragma once
// The one reader of supplier documents (NF-e and CT-e, every layout generation, the interactive import
// and the queue). A supplier's file is outside input: it is checked before anything else reads it, and
// each refusal is one ErroDocumentoFornecedor naming the cause and the file or key, raised before the
// caller writes anything.
//
// Checks, in order: size (LimitesDocumentoFornecedor::tamanhoMaximo), encoding (the declared one, UTF-8
// when none is declared; a byte invalid in it is an error, never replaced), no DTD (a document declaring
// one is refused, so no entity is ever expanded or fetched), nesting depth, well-formedness, the root
// element and its namespace (nfeProc or cteProc of the portal's namespaces) and the access key in the Id
// of infNFe / infCte.

#include "platform/net/xmldocument.h"
#include "platform/ui/component.h"
#include "purchasing/xmlimport/zorda_xmlimport_export.h"

#include <QByteArray>
#include <QString>

namespace zorda::purchasing::xmlimport {

enum class TipoDocumento { NFe, CTe };

// "NFE" or "CTE", as the drivers name the kind.
ZORDA_XMLIMPORT_EXPORT QString nomeTipoDocumento(TipoDocumento tipo);

class ZORDA_XMLIMPORT_EXPORT ErroDocumentoFornecedor : public ui::Error {
 public:
  using ui::Error::Error;
};

struct ZORDA_XMLIMPORT_EXPORT LimitesDocumentoFornecedor {
  qint64 tamanhoMaximo = 20LL * 1024 * 1024;
  // Supplier documents nest about a dozen levels; anything far deeper is not one of them.
  int profundidadeMaxima = 64;

  // The deployment's limits: the size in megabytes from ZORDA_XML_TAMANHO_MAXIMO_MB, else the key
  // "xmlimport/tamanho_maximo_mb" of the library's settings file, else 20.
  static LimitesDocumentoFornecedor configurados();
};

struct ZORDA_XMLIMPORT_EXPORT DocumentoFornecedor {
  TipoDocumento tipo = TipoDocumento::NFe;
  QString versao;  // versao of infNFe / infCte ("4.00", "3.00"...)
  QString chave;   // the 44 digits of the access key
  QString texto;   // the document as decoded text, kept whole for storage
  net::XmlDocument xml;

  // infNFe or infCte.
  net::XmlNode informacoes() const;
};

// Reads bytes from a file or the middleware. origem names the file (or the key asked for) in the
// messages.
ZORDA_XMLIMPORT_EXPORT DocumentoFornecedor lerDocumentoFornecedor(const QByteArray& bytes, TipoDocumento esperado,
                                                                  const QString& origem,
                                                                  const LimitesDocumentoFornecedor& limites);
ZORDA_XMLIMPORT_EXPORT DocumentoFornecedor lerDocumentoFornecedor(const QByteArray& bytes, TipoDocumento esperado,
                                                                  const QString& origem);
// The same for a file on disk; a file that cannot be read is refused the same way, and one over the
// limit is refused before it is read.
ZORDA_XMLIMPORT_EXPORT DocumentoFornecedor lerArquivoDocumentoFornecedor(const QString& caminho, TipoDocumento esperado,
                                                                         const LimitesDocumentoFornecedor& limites);

}  // namespace zorda::purchasing::xmlimport
