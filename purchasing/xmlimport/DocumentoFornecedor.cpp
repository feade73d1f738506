#include "purchasing/xmlimport/DocumentoFornecedor.h"

#include "framework/LibrarySettings.h"
#include "platform/net/charset.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QXmlStreamReader>

namespace zorda::purchasing::xmlimport {

namespace {

const QString kNamespaceNFe = QStringLiteral("http://www.portalfiscal.inf.br/nfe");
const QString kNamespaceCTe = QStringLiteral("http://www.portalfiscal.inf.br/cte");

[[noreturn]] void recusa(const QString& origem, const QString& causa) {
  throw ErroDocumentoFornecedor(QStringLiteral("Arquivo XML %1: %2").arg(origem, causa));
}

// The encoding named by the XML declaration; empty when there is no declaration or it names none.
QByteArray codificacaoDeclarada(const QByteArray& bytes) {
  if (!bytes.startsWith("<?xml")) return {};
  const qsizetype fim = bytes.indexOf("?>");
  if (fim < 0) return {};
  static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
  const auto m = re.match(QString::fromLatin1(bytes.left(fim)));
  return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// Offset of the first byte that is not well-formed UTF-8 (overlong forms, surrogates and code points
// above U+10FFFF included), -1 when every byte is.
qsizetype primeiroByteUtf8Invalido(const QByteArray& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const qsizetype n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra = 0;
    unsigned min = 0;
    unsigned cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1, min = 0x80, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2, min = 0x800, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3, min = 0x10000, cp = c & 0x07;
    } else {
      return i;
    }
    if (i + extra >= n) return i;  // cut short at the end
    for (int k = 1; k <= extra; ++k) {
      const unsigned char d = p[i + k];
      if ((d & 0xC0) != 0x80) return i;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return i;
    i += extra + 1;
  }
  return -1;
}

QString decodifica(const QByteArray& original, const QString& origem) {
  QByteArray bytes = original;
  bool bom = false;
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes = bytes.mid(3);
    bom = true;
  }
  const QByteArray declarada = codificacaoDeclarada(bytes);
  net::Charset charset = net::Charset::Utf8;
  if (!declarada.isEmpty() && !net::charsetFromName(declarada, &charset))
    recusa(origem, QStringLiteral("codificação \"%1\" não suportada.").arg(QString::fromLatin1(declarada)));
  if (bom && charset != net::Charset::Utf8)
    recusa(origem, QStringLiteral("marca de UTF-8 em documento declarado como \"%1\".").arg(QString::fromLatin1(declarada)));
  const QString nome = declarada.isEmpty() ? QStringLiteral("UTF-8") : QString::fromLatin1(declarada);
  switch (charset) {
    case net::Charset::Utf8: {
      const qsizetype invalido = primeiroByteUtf8Invalido(bytes);
      if (invalido >= 0)
        recusa(origem, QStringLiteral("byte inválido em %1 na posição %2.").arg(nome).arg(invalido + (bom ? 3 : 0)));
      return QString::fromUtf8(bytes);
    }
    case net::Charset::Windows1252:
      for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = uchar(bytes.at(i));
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D)
          recusa(origem, QStringLiteral("byte inválido em %1 na posição %2.").arg(nome).arg(i));
      }
      return net::decodeText(bytes, charset);
    case net::Charset::Latin1:
      break;
  }
  return net::decodeText(bytes, charset);
}

// One linear pass before any tree is built: refuses a DTD (so no entity is ever declared, expanded or
// fetched), nesting past the limit and text that is not well-formed.
void examina(const QString& texto, const QString& origem, int profundidadeMaxima) {
  QXmlStreamReader leitor(texto);
  int profundidade = 0;
  while (!leitor.atEnd()) {
    const auto token = leitor.readNext();
    if (token == QXmlStreamReader::DTD)
      recusa(origem, QStringLiteral("declaração DOCTYPE (DTD) não é aceita em documentos de fornecedor."));
    if (token == QXmlStreamReader::StartElement && ++profundidade > profundidadeMaxima)
      recusa(origem, QStringLiteral("elementos aninhados em mais de %1 níveis (linha %2).")
                         .arg(profundidadeMaxima)
                         .arg(leitor.lineNumber()));
    if (token == QXmlStreamReader::EndElement) --profundidade;
  }
  if (leitor.hasError()) {
    const QString causa = leitor.error() == QXmlStreamReader::PrematureEndOfDocumentError
                              ? QStringLiteral("documento incompleto")
                              : leitor.errorString();
    recusa(origem, QStringLiteral("XML inválido (linha %1, coluna %2): %3.")
                       .arg(leitor.lineNumber())
                       .arg(leitor.columnNumber())
                       .arg(causa));
  }
}

struct Esperado {
  QString raiz;
  QString documento;
  QString informacoes;
  QString prefixoId;
  QString namespaceUri;
  QString descricao;
};

Esperado esperadoDe(TipoDocumento tipo) {
  if (tipo == TipoDocumento::NFe)
    return {QStringLiteral("nfeProc"), QStringLiteral("NFe"), QStringLiteral("infNFe"), QStringLiteral("NFe"),
            kNamespaceNFe, QStringLiteral("NF-e")};
  return {QStringLiteral("cteProc"), QStringLiteral("CTe"), QStringLiteral("infCte"), QStringLiteral("CTe"), kNamespaceCTe,
          QStringLiteral("CT-e")};
}

}  // namespace

QString nomeTipoDocumento(TipoDocumento tipo) {
  return tipo == TipoDocumento::NFe ? QStringLiteral("NFE") : QStringLiteral("CTE");
}

LimitesDocumentoFornecedor LimitesDocumentoFornecedor::configurados() {
  LimitesDocumentoFornecedor limites;
  QString mb = qEnvironmentVariable("ZORDA_XML_TAMANHO_MAXIMO_MB");
  if (mb.isEmpty()) {
    const QString arquivo = framework::LibrarySettings::settingsFile();
    if (QFileInfo::exists(arquivo))
      mb = QSettings(arquivo, QSettings::IniFormat).value(QStringLiteral("xmlimport/tamanho_maximo_mb")).toString();
  }
  bool ok = false;
  const qint64 valor = mb.trimmed().toLongLong(&ok);
  if (ok && valor > 0) limites.tamanhoMaximo = valor * 1024 * 1024;
  return limites;
}

net::XmlNode DocumentoFornecedor::informacoes() const {
  const Esperado e = esperadoDe(tipo);
  return xml.node(e.raiz + QLatin1Char('/') + e.documento + QLatin1Char('/') + e.informacoes);
}

DocumentoFornecedor lerDocumentoFornecedor(const QByteArray& bytes, TipoDocumento esperado, const QString& origem) {
  return lerDocumentoFornecedor(bytes, esperado, origem, LimitesDocumentoFornecedor::configurados());
}

DocumentoFornecedor lerDocumentoFornecedor(const QByteArray& bytes, TipoDocumento esperado, const QString& origem,
                                           const LimitesDocumentoFornecedor& limites) {
  if (bytes.size() > limites.tamanhoMaximo)
    recusa(origem, QStringLiteral("tamanho de %1 bytes acima do limite de %2 bytes.").arg(bytes.size()).arg(limites.tamanhoMaximo));
  if (bytes.trimmed().isEmpty()) recusa(origem, QStringLiteral("arquivo vazio."));

  DocumentoFornecedor doc;
  doc.tipo = esperado;
  doc.texto = decodifica(bytes, origem);
  examina(doc.texto, origem, limites.profundidadeMaxima);
  try {
    doc.xml = net::XmlDocument::parse(doc.texto);
  } catch (const net::XmlError& e) {
    recusa(origem, e.message());
  }

  const Esperado e = esperadoDe(esperado);
  const net::XmlNode raiz = doc.xml.root();
  if (raiz.name() != e.raiz)
    recusa(origem, QStringLiteral("não é %1: elemento raiz %2, esperado %3.").arg(e.descricao, raiz.name(), e.raiz));
  if (raiz.namespaceUri() != e.namespaceUri)
    recusa(origem, QStringLiteral("não é %1: namespace \"%2\" do elemento %3, esperado \"%4\".")
                       .arg(e.descricao, raiz.namespaceUri(), e.raiz, e.namespaceUri));
  const net::XmlNode inf = doc.informacoes();
  if (inf.isNull())
    recusa(origem, QStringLiteral("%1 sem o grupo %2/%3.").arg(e.descricao, e.documento, e.informacoes));
  const QString id = inf.attribute(QStringLiteral("Id"));
  static const QRegularExpression formato(QStringLiteral("^(NFe|CTe)(\\d{44})$"));
  const auto m = formato.match(id);
  if (id.isEmpty())
    recusa(origem, QStringLiteral("%1 sem chave de acesso (atributo Id de %2).").arg(e.descricao, e.informacoes));
  if (!m.hasMatch() || m.captured(1) != e.prefixoId)
    recusa(origem, QStringLiteral("chave de acesso \"%1\" inválida em %2 (esperado %3 seguido de 44 dígitos).")
                       .arg(id.left(60), e.informacoes, e.prefixoId));
  doc.chave = m.captured(2);
  doc.versao = inf.attribute(QStringLiteral("versao"));
  return doc;
}

DocumentoFornecedor lerArquivoDocumentoFornecedor(const QString& caminho, TipoDocumento esperado,
                                                  const LimitesDocumentoFornecedor& limites) {
  const QString nome = QFileInfo(caminho).fileName();
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::ReadOnly)) recusa(nome, QStringLiteral("não foi possível ler (%1).").arg(arquivo.errorString()));
  if (arquivo.size() > limites.tamanhoMaximo)
    recusa(nome, QStringLiteral("tamanho de %1 bytes acima do limite de %2 bytes.").arg(arquivo.size()).arg(limites.tamanhoMaximo));
  // Reads one byte past the limit, so a file that grew after the size check is still refused.
  return lerDocumentoFornecedor(arquivo.read(limites.tamanhoMaximo + 1), esperado, nome, limites);
}

}  // namespace zorda::purchasing::xmlimport
