#include "edoc/testing/stubmanageredoc.h"
#include "edoc/testing/ValidacaoChaveAcesso.h"

#include "edoc/testing/ValidacaoTotaisNFe.h"

#include <QRegularExpression>

#include <QUrlQuery>

namespace zorda::edoc::testing {

namespace {
const QString kBase = QStringLiteral("/ManagerAPIWeb/");
QString raw(const RecordedRequest& r) { return QString::fromUtf8(QByteArray::fromPercentEncoding(r.rawQuery)); }

// What the authority refuses of a document before anything else is looked at; nothing when it
// takes the document. The one place the stub's authority checks are called from.
std::optional<StubManagerEdoc::Resposta> recusaDaAutoridade(DocumentoFiscal tipo, const QString& chave,
                                                            const QHash<QString, QString>& campos) {
  if (const auto r = validarChaveAcesso(tipo, chave, campos))
    return StubManagerEdoc::Resposta{StubManagerEdoc::Desfecho::Rejeitada, r->motivo, r->codigo};
  return std::nullopt;
}

// The "name=value" lines of one document; the first line of a name holds.
QHash<QString, QString> camposDoDocumento(const QStringList& linhas) {
  QHash<QString, QString> campos;
  for (const QString& l : linhas) {
    const int igual = int(l.indexOf(u'='));
    if (igual > 0 && !campos.contains(l.left(igual)))
      campos.insert(l.left(igual), l.mid(igual + 1));
  }
  return campos;
}

}  // namespace

StubManagerEdoc::StubManagerEdoc(quint16 port) : server_(nullptr, port) {
  for (const char* tipo : {"nfe", "cte", "mdfe", "nfse", "nfce"})
    for (const char* op : {"modo", "status", "consulta", "envia", "cancela", "resolve", "descarta", "inutiliza", "email",
                           "imprime", "xml", "conscad", "encerra"}) {
      const QString path = kBase + QString::fromLatin1(tipo) + u'/' + QString::fromLatin1(op);
      server_.setHandler(path, [this, path](const RecordedRequest& r) { return responder(path, r); });
    }
  // The print manager of the points of sale: accepted.
  server_.setHandler(kBase + QStringLiteral("printmanager"), [this](const RecordedRequest&) {
    return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Impressão agendada"));
  });
  {
    const QString path = kBase + QStringLiteral("nfse/exportaxml");
    server_.setHandler(path, [this, path](const RecordedRequest& r) {
      if (falhas_.contains(path))
        return falhas_.value(path);
      QString numero;
      for (const auto& campo : camposForm(r))
        if (campo.first == QLatin1String("NInicial"))
          numero = campo.second;
      return texto(enderecoXmlNFSe(numero));
    });
  }
  server_.setHandler(QStringLiteral("/arquivos/nfse.xml"), [this](const RecordedRequest& r) {
    const QString numero = QUrlQuery(QString::fromUtf8(r.rawQuery)).queryItemValue(QStringLiteral("numero"));
    const QByteArray corpo = xmlNFSe.value(numero, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse><Numero>" +
                                                       numero.toUtf8() + "</Numero></CompNfse>");
    return StubAnswer::text(200, corpo, "application/xml");
  });
  server_.setHandler(QStringLiteral("/arquivos/danfe.pdf"), [this](const RecordedRequest& r) {
    const QString chave = QUrlQuery(QString::fromUtf8(r.rawQuery)).queryItemValue(QStringLiteral("chave"));
    if (downloadPorChave.contains(chave))
      return downloadPorChave.value(chave);
    return StubAnswer::text(200, pdfDocumento(chave), "application/pdf");
  });
}

QString StubManagerEdoc::enderecoPdf(const QString& chave) const {
  return QStringLiteral("http://127.0.0.1:%1/arquivos/danfe.pdf?chave=%2").arg(port()).arg(chave);
}

QString StubManagerEdoc::enderecoXmlNFSe(const QString& numero) const {
  return QStringLiteral("http://127.0.0.1:%1/arquivos/nfse.xml?numero=%2").arg(port()).arg(numero);
}

QByteArray StubManagerEdoc::pdfMinimo() {
  const QList<QByteArray> objetos{
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R /Resources << >> >>",
      "<< /Length 0 >>\nstream\n\nendstream"};
  QByteArray pdf = "%PDF-1.4\n";
  QList<int> posicoes;
  for (int i = 0; i < objetos.size(); ++i) {
    posicoes << int(pdf.size());
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const int xref = int(pdf.size());
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (int p : posicoes)
    pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

namespace {
// A PDF of pages whose content streams are given, on A4, with Helvetica and Helvetica-Bold in the
// Windows Latin encoding (what the middleware's renderer's standard fonts read).
QByteArray pdfDePaginas(const QList<QByteArray>& conteudos) {
  QList<QByteArray> objetos;
  objetos << "<< /Type /Catalog /Pages 2 0 R >>";
  QByteArray kids;
  for (int i = 0; i < conteudos.size(); ++i)
    kids += QByteArray::number(5 + 2 * i) + " 0 R ";
  objetos << "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(conteudos.size()) + " >>";
  objetos << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>";
  objetos << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>";
  for (int i = 0; i < conteudos.size(); ++i) {
    objetos << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents " + QByteArray::number(6 + 2 * i) +
                   " 0 R /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> >>";
    objetos << "<< /Length " + QByteArray::number(conteudos[i].size()) + " >>\nstream\n" + conteudos[i] + "\nendstream";
  }
  QByteArray pdf = "%PDF-1.4\n";
  QList<int> posicoes;
  for (int i = 0; i < objetos.size(); ++i) {
    posicoes << int(pdf.size());
    pdf += QByteArray::number(i + 1) + " 0 obj\n" + objetos[i] + "\nendobj\n";
  }
  const int xref = int(pdf.size());
  pdf += "xref\n0 " + QByteArray::number(objetos.size() + 1) + "\n0000000000 65535 f \n";
  for (int p : posicoes)
    pdf += QByteArray::number(p).rightJustified(10, '0') + " 00000 n \n";
  pdf += "trailer\n<< /Size " + QByteArray::number(objetos.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return pdf;
}

// A text of a content stream: Latin-1 (the Windows encoding's letters), with its delimiters escaped.
QByteArray textoPdf(const QString& t) {
  QByteArray out;
  for (const QChar c : t) {
    const char16_t u = c.unicode();
    const char b = u < 256 ? char(u) : '?';
    if (b == '(' || b == ')' || b == '\\')
      out += '\\';
    out += b;
  }
  return out;
}

class Pagina {
 public:
  void texto(double x, double y, double tamanho, const QString& t, bool negrito = false) {
    conteudo_ += "BT /" + QByteArray(negrito ? "F2 " : "F1 ") + QByteArray::number(tamanho) + " Tf " + QByteArray::number(x) + ' ' +
                 QByteArray::number(y) + " Td (" + textoPdf(t) + ") Tj ET\n";
  }
  void caixa(double x, double y, double largura, double altura) {
    conteudo_ += QByteArray::number(x) + ' ' + QByteArray::number(y) + ' ' + QByteArray::number(largura) + ' ' +
                 QByteArray::number(altura) + " re S\n";
  }
  // A labelled box: the label small on top, the value below it.
  void campo(double x, double y, double largura, const QString& rotulo, const QString& valor) {
    caixa(x, y, largura, 24);
    texto(x + 3, y + 16, 6, rotulo);
    texto(x + 3, y + 5, 9, valor);
  }
  QByteArray conteudo() const { return conteudo_; }

 private:
  QByteArray conteudo_ = "0.5 w\n";
};

QString cnpjFormatado(const QString& c) {
  if (c.size() != 14)
    return c;
  return c.left(2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' + c.mid(12);
}

// "1234.5" as "1.234,50".
QString valorFormatado(const QString& v, int casas) {
  if (v.isEmpty())
    return v;
  QString inteira = v.section(u'.', 0, 0), fracao = v.section(u'.', 1, 1);
  fracao = fracao.leftJustified(casas, u'0').left(casas);
  const bool negativo = inteira.startsWith(u'-');
  if (negativo)
    inteira.remove(0, 1);
  for (int i = int(inteira.size()) - 3; i > 0; i -= 3)
    inteira.insert(i, u'.');
  return (negativo ? QStringLiteral("-") : QString()) + inteira + u',' + fracao;
}
}  // namespace

QByteArray StubManagerEdoc::pdfDocumento(const QString& chave) const {
  const QString modelo = chave.size() == 44 ? chave.mid(20, 2) : QString();
  const QString titulo = modelo == QLatin1String("57")   ? QStringLiteral("DACTE")
                         : modelo == QLatin1String("58") ? QStringLiteral("DAMDFE")
                         : modelo == QLatin1String("65") ? QStringLiteral("DANFE NFC-e")
                                                         : QStringLiteral("DANFE");
  const QString descricao = modelo == QLatin1String("57")   ? QStringLiteral("Documento Auxiliar do Conhecimento de Transporte Eletrônico")
                            : modelo == QLatin1String("58") ? QStringLiteral("Documento Auxiliar do Manifesto Eletrônico de Documentos Fiscais")
                                                            : QStringLiteral("Documento Auxiliar da Nota Fiscal Eletrônica");
  // What the TX2 of the NF-e said: the first value of each header field, the items in order.
  QHash<QString, QString> cab;
  QList<QHash<QString, QString>> itens;
  bool emItem = false;
  for (const QString& l : tx2PorChave.value(chave)) {
    if (l == QLatin1String("INCLUIRITEM")) {
      itens.append(QHash<QString, QString>());
      emItem = true;
      continue;
    }
    if (l == QLatin1String("SALVARITEM")) {
      emItem = false;
      continue;
    }
    const int igual = int(l.indexOf(u'='));
    if (igual <= 0)
      continue;
    QHash<QString, QString>& alvo = emItem ? itens.last() : cab;
    if (!alvo.contains(l.left(igual)))
      alvo.insert(l.left(igual), l.mid(igual + 1));
  }
  const QHash<QString, QString> doc = documentos.value(chave);
  QString chaveAgrupada;
  for (int i = 0; i < chave.size(); i += 4)
    chaveAgrupada += (i ? QStringLiteral(" ") : QString()) + chave.mid(i, 4);
  // The number as the DANFE prints it ("000.000.071"), the series in its three digits.
  const QString numero = chave.size() == 44 ? chave.mid(25, 3) + u'.' + chave.mid(28, 3) + u'.' + chave.mid(31, 3) : chave;
  const QString serie = chave.size() == 44 ? chave.mid(22, 3) : QString();

  Pagina p;
  p.caixa(20, 20, 555, 802);
  p.caixa(20, 722, 555, 100);
  p.texto(30, 795, 9, cab.value(QStringLiteral("xNome_C03"), QStringLiteral("Emitente")), true);
  p.texto(30, 780, 8, QStringLiteral("CNPJ ") + cnpjFormatado(chave.mid(6, 14)));
  p.texto(250, 795, 16, titulo, true);
  p.texto(250, 780, 7, descricao);
  p.texto(250, 765, 9, QStringLiteral("Nº ") + numero, true);
  p.texto(400, 765, 9, QStringLiteral("SÉRIE ") + serie, true);
  p.texto(250, 750, 7, QStringLiteral("CHAVE DE ACESSO"));
  p.texto(250, 738, 9, chaveAgrupada);
  p.campo(20, 698, 555, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"),
          doc.value(QStringLiteral("nprotenvio")) + u' ' + doc.value(QStringLiteral("dtAutorizacao")));
  p.texto(24, 686, 8, QStringLiteral("DESTINATÁRIO / REMETENTE"), true);
  const QString dest = cab.value(QStringLiteral("CNPJ_E02"), cab.value(QStringLiteral("CPF_E03")));
  p.campo(20, 658, 380, QStringLiteral("NOME / RAZÃO SOCIAL"), cab.value(QStringLiteral("xNome_E04")));
  p.campo(400, 658, 175, QStringLiteral("CNPJ / CPF"), cnpjFormatado(dest));
  p.campo(20, 634, 555, QStringLiteral("DATA DA EMISSÃO"),
          cab.value(QStringLiteral("dhEmi_B09"), cab.value(QStringLiteral("dEmi_B09"))).left(10));
  p.texto(24, 622, 8, QStringLiteral("DADOS DOS PRODUTOS / SERVIÇOS"), true);
  double y = 606;
  p.texto(24, y, 7, QStringLiteral("CÓDIGO"), true);
  p.texto(90, y, 7, QStringLiteral("DESCRIÇÃO"), true);
  p.texto(330, y, 7, QStringLiteral("UN"), true);
  p.texto(370, y, 7, QStringLiteral("QUANT."), true);
  p.texto(440, y, 7, QStringLiteral("V. UNIT."), true);
  p.texto(510, y, 7, QStringLiteral("V. TOTAL"), true);
  for (const auto& item : itens) {
    y -= 12;
    if (y < 60)
      break;
    p.texto(24, y, 7, item.value(QStringLiteral("cProd_I02")));
    p.texto(90, y, 7, item.value(QStringLiteral("xProd_I04")).left(48));
    p.texto(330, y, 7, item.value(QStringLiteral("uCom_I09")));
    p.texto(370, y, 7, valorFormatado(item.value(QStringLiteral("qCom_I10")), 4));
    p.texto(440, y, 7, valorFormatado(item.value(QStringLiteral("vUnCom_I10a")), 4));
    p.texto(510, y, 7, valorFormatado(item.value(QStringLiteral("vProd_I11")), 2));
  }
  p.campo(400, 30, 175, QStringLiteral("VALOR TOTAL DA NOTA"), valorFormatado(cab.value(QStringLiteral("vNF_W16")), 2));
  return pdfDePaginas({p.conteudo()});
}

StubAnswer StubManagerEdoc::imprime(const QString& path, const RecordedRequest& r) {
  // PDF mode: "url=1" (NF-e, NFS-e, CT-e), "Url=1" on MDF-e; printer mode otherwise. NFS-e without
  // a key are named by their RPS number.
  const bool mdfe = path.contains(QLatin1String("/mdfe/"));
  QString chave, rps;
  bool pdf = false;
  for (const auto& item : r.queryItems()) {
    if (item.first.compare(QLatin1String("ChaveNota"), Qt::CaseInsensitive) == 0)
      chave = item.second;
    else if (item.first == QLatin1String("NumRPS"))
      rps = item.second;
    else if ((item.first == QLatin1String("url") || (mdfe && item.first == QLatin1String("Url"))) && item.second == QLatin1String("1"))
      pdf = true;
  }
  if (chave.isEmpty())
    chave = rps;
  if (excecaoImpressaoPorChave.contains(chave))
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManImpressao") + delimitador +
                 excecaoImpressaoPorChave.value(chave));
  if (pdf)
    return texto(enderecoPdf(chave));
  return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Documento enviado para a impressora"));
}

StubAnswer StubManagerEdoc::texto(const QString& t) const {
  StubAnswer a = StubAnswer::text(200, t.toUtf8());
  if (!setCookie.isEmpty())
    a.headers.append({"Set-Cookie", setCookie + "; Path=/"});
  return a;
}

void StubManagerEdoc::falharComExcecao(const QString& path, const QString& nome, const QString& mensagem) {
  falhas_[path] = StubAnswer::text(200, (QStringLiteral("EXCEPTION") + delimitador + nome + delimitador + mensagem).toUtf8());
}
void StubManagerEdoc::falharComStatus(const QString& path, int status) {
  falhas_[path] = StubAnswer::text(status, "Falha interna do Manager");
}
void StubManagerEdoc::desligarNoMeio(const QString& path) {
  falhas_[path] = StubAnswer::truncated("ModoOperacao=Normal\r\nNumeroAutomatico=1\r\n", 10);
}
void StubManagerEdoc::desligarSemResposta(const QString& path) { falhas_[path] = StubAnswer::hangUp(); }
void StubManagerEdoc::resetarSemResposta(const QString& path) { falhas_[path] = StubAnswer::reset(); }
void StubManagerEdoc::responderDevagar(const QString& path, int delayMs) {
  StubAnswer a = StubAnswer::text(200, "ModoOperacao=Normal\r\n");
  a.delayMs = delayMs;
  falhas_[path] = a;
}
void StubManagerEdoc::responderCom(const QString& path, const QString& t) { falhas_[path] = texto(t); }
void StubManagerEdoc::responderComBytes(const QString& path, const QByteArray& corpo, const QByteArray& tipo) {
  falhas_[path] = StubAnswer::text(200, corpo, tipo);
}
void StubManagerEdoc::normalizar(const QString& path) { falhas_.remove(path); }

QString StubManagerEdoc::textoStatus() const {
  if (!statusTexto.isEmpty())
    return statusTexto;
  return QStringLiteral("[Status]\r\nAMBIENTE=%1|\r\nMODOATUAL=%2|\r\nSCAN=%3|\r\nNORMAL=%4|\r\n[Estatística]\r\nEnviadas=0\r\n")
      .arg(ambiente == QLatin1String("1") ? QStringLiteral("Produção") : QStringLiteral("Homologação"), modo, statusScan,
           statusNormal);
}

QString StubManagerEdoc::textoStatusMDFe() const {
  if (!statusTexto.isEmpty())
    return statusTexto;
  return QStringLiteral("[Status]\r\nAMBIENTE=%1|\r\nMODOATUAL=%2|\r\nNORMAL=%3|\r\n[Estatística]\r\nEnviadas=0\r\n")
      .arg(ambiente == QLatin1String("1") ? QStringLiteral("Produção") : QStringLiteral("Homologação"),
           modoMDFe == QLatin1String("NORMAL") ? QStringLiteral("Normal") : QStringLiteral("Contingência"), statusNormal);
}

QString StubManagerEdoc::textoStatusCTe() const {
  if (!statusTexto.isEmpty())
    return statusTexto;
  return QStringLiteral("[Status]\r\nAMBIENTE=%1|\r\nMODOATUAL=%2|\r\nSCAN=%3|\r\nNORMAL=%4|\r\n[Estatística]\r\nEnviadas=0\r\n")
      .arg(ambiente == QLatin1String("1") ? QStringLiteral("Produção") : QStringLiteral("Homologação"), modoCTe, statusScan,
           statusNormal);
}

StubAnswer StubManagerEdoc::responder(const QString& path, const RecordedRequest& r) {
  if (const auto acao = duranteRequisicao.constFind(path); acao != duranteRequisicao.constEnd())
    acao.value()();
  if (falhas_.contains(path))
    return falhas_.value(path);
  const QString op = path.section(u'/', 3);
  const bool cte = path.contains(QLatin1String("/cte/"));
  if (path.contains(QLatin1String("/mdfe/"))) {
    if (op == QLatin1String("status"))
      return texto(textoStatusMDFe());
    if (op == QLatin1String("envia"))
      return enviaMDFe(r);
    if (op == QLatin1String("resolve"))
      return resolveMDFe(r);
    if (op == QLatin1String("descarta"))
      return descartaMDFe(r);
    if (op == QLatin1String("encerra"))
      return encerraMDFe(r);
    if (op == QLatin1String("cancela"))
      return cancelaEvento(r, true);
  }
  if (path.contains(QLatin1String("/nfse/"))) {
    if (op == QLatin1String("envia"))
      return enviaNFSe(r);
    if (op == QLatin1String("consulta"))
      return consultaNFSe(r);
    if (op == QLatin1String("resolve"))
      return resolveNFSe(r);
    if (op == QLatin1String("descarta"))
      return descartaNFSe(r);
    if (op == QLatin1String("email"))
      return emailNFSe(r);
  }
  if (op == QLatin1String("modo"))
    return modoNFe(r, cte);
  if (op == QLatin1String("status"))
    return texto(cte ? textoStatusCTe() : textoStatus());
  if (op == QLatin1String("consulta"))
    return consulta(r);
  if (op == QLatin1String("conscad"))
    return conscad(r);
  if (op == QLatin1String("envia"))
    return cte ? enviaCTe(r) : envia(r);
  if (op == QLatin1String("imprime"))
    return imprime(path, r);
  if (op == QLatin1String("cancela") && (path.contains(QLatin1String("/nfe/")) || path.contains(QLatin1String("/nfce/"))))
    return cancela(r);
  if (op == QLatin1String("cancela") && cte)
    return cancelaEvento(r, false);
  if (op == QLatin1String("inutiliza"))
    return texto(protocoloInutilizacao + QStringLiteral("|102|Inutilizacao de numero homologado,Faixa de numeracao inutilizada"));
  if (op == QLatin1String("xml")) {
    // NF-e and MDF-e name the key alone ("ChaveNota="); CT-e among group and CNPJ ("chavenota=").
    QString chave = raw(r).section(u'=', 1);
    for (const auto& item : r.queryItems())
      if (item.first.compare(QLatin1String("ChaveNota"), Qt::CaseInsensitive) == 0)
        chave = item.second;
    if (!documentos.contains(chave))
      return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") +
                   delimitador + QStringLiteral("Nota não encontrada: ") + chave);
    return texto(documentos.value(chave).value(QStringLiteral("xml")));
  }
  return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Recebido"));
}

QList<QPair<QString, QString>> StubManagerEdoc::camposForm(const RecordedRequest& r) {
  QList<QPair<QString, QString>> campos;
  for (const QByteArray& par : r.body.split('&')) {
    const int igual = int(par.indexOf('='));
    const auto decodifica = [](QByteArray v) { return QString::fromUtf8(QByteArray::fromPercentEncoding(v.replace('+', ' '))); };
    if (igual < 0)
      campos.append({decodifica(par), QString()});
    else
      campos.append({decodifica(par.left(igual)), decodifica(par.mid(igual + 1))});
  }
  return campos;
}

StubAnswer StubManagerEdoc::cancela(const RecordedRequest& r) {
  QString chave;
  for (const auto& [nome, valor] : camposForm(r))
    if (nome.compare(QLatin1String("ChaveNota"), Qt::CaseInsensitive) == 0)
      chave = valor;
  if (!documentos.contains(chave))
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") + delimitador +
                 QStringLiteral("Nota não encontrada: ") + chave);
  auto& d = documentos[chave];
  const QString protocolo = QStringLiteral("9") + chave.right(14);
  if (!cancelamentoSemEfeito.contains(chave) && d.value(QStringLiteral("situacao")) == QLatin1String("AUTORIZADA")) {
    d[QStringLiteral("situacao")] = QStringLiteral("CANCELADA");
    d[QStringLiteral("cstat")] = QStringLiteral("135");
    d[QStringLiteral("motivo")] = QStringLiteral("Evento registrado e vinculado a NF-e");
    d[QStringLiteral("dtCancelamento")] = dataCancelamento;
    d[QStringLiteral("nprotcanc")] = protocolo;
    d[QStringLiteral("xmlcancdestinatario")] = QStringLiteral("<?xml ?>\n<procCancNFe versao=\"1.00\"><chNFe>") + chave +
                                               QStringLiteral("</chNFe><nProt>") + protocolo +
                                               QStringLiteral("</nProt></procCancNFe>\r\nrodape");
  }
  return texto(protocolo + delimitador + QStringLiteral("135") + delimitador +
               QStringLiteral("Evento registrado e vinculado a NF-e"));
}

QString StubManagerEdoc::chaveForm(const RecordedRequest& r) const {
  QString chave;
  for (const auto& [nome, valor] : camposForm(r))
    if (nome.compare(QLatin1String("ChaveNota"), Qt::CaseInsensitive) == 0)
      chave = valor;
  return chave;
}

QString StubManagerEdoc::naoEncontrado(const QString& tipo, const QString& chave) const {
  return QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdMan%1HandleNotFoundException").arg(tipo) + delimitador +
         tipo + QStringLiteral(" não encontrado: ") + chave;
}

StubAnswer StubManagerEdoc::cancelaEvento(const RecordedRequest& r, bool mdfe) {
  const QString chave = chaveForm(r);
  if (!documentos.contains(chave))
    return texto(naoEncontrado(mdfe ? QStringLiteral("MDFe") : QStringLiteral("CTe"), chave));
  const QString codigo = (mdfe ? codigoCancelamentoMDFe : codigoCancelamentoCTe).value(chave, QStringLiteral("135"));
  const QString protocolo = QStringLiteral("9") + chave.right(14);
  auto& d = documentos[chave];
  const bool aceito = codigo == QLatin1String("135") || (!mdfe && codigo == QLatin1String("101"));
  const QString evento = mdfe ? QStringLiteral("Evento registrado e vinculado a MDF-e") : QStringLiteral("Evento registrado e vinculado a CT-e");
  if (aceito && d.value(QStringLiteral("situacao")) == QLatin1String("AUTORIZADA")) {
    d[QStringLiteral("situacao")] = QStringLiteral("CANCELADA");
    d[QStringLiteral("cstat")] = codigo;
    d[QStringLiteral("motivo")] = evento;
    d[QStringLiteral("dtCancelamento")] = dataCancelamento;
    d[QStringLiteral("nprotcanc")] = protocolo;
    if (mdfe)
      d[QStringLiteral("xmlcancdestinatario")] = QStringLiteral("<![CDATA[<procCancMDFe versao=\"3.00\"><chMDFe>") + chave +
                                                 QStringLiteral("</chMDFe><nProt>") + protocolo +
                                                 QStringLiteral("</nProt></procCancMDFe>]]>");
    else
      d[QStringLiteral("xmlctecancelamento")] = QStringLiteral("<![CDATA[<procEventoCTe versao=\"4.00\"><chCTe>") + chave +
                                                QStringLiteral("</chCTe><nProt>") + protocolo +
                                                QStringLiteral("</nProt></procEventoCTe>]]>");
  }
  QString rejeicao = QStringLiteral("Rejeicao: Prazo de cancelamento superior ao previsto na Legislacao");
  if (mdfe && codigo == QLatin1String("217"))
    rejeicao = QStringLiteral("Rejeicao: MDF-e nao consta na base de dados da SEFAZ");
  return texto(protocolo + delimitador + codigo + delimitador + (aceito ? evento : rejeicao));
}

StubAnswer StubManagerEdoc::modoNFe(const RecordedRequest& r, bool cte) {
  const QString q = raw(r);
  const QString tipo = r.path.section(u'/', 2, 2);
  if (q.startsWith(QLatin1String("GETVENCIMENTOCERTIFICADO"), Qt::CaseInsensitive))
    return texto(vencimentoCertificado);
  if (q.startsWith(QLatin1String("getconfig"), Qt::CaseInsensitive))
    return texto(QStringLiteral("ModoOperacao=%1\r\nNumeroAutomatico=%3\r\nAmbiente=%2\r\n")
                     .arg(cte ? modoCTe : modo, ambiente, numeroAutomatico));
  if (q.startsWith(QLatin1String("ImprimirUnidadeTributada="), Qt::CaseInsensitive)) {
    imprimirUnidadeTributada = q.section(u'=', 1);
    return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Modo de impressão alterado"));
  }
  if (tipo == QLatin1String("mdfe") && q.startsWith(QLatin1String("Modo="), Qt::CaseInsensitive)) {
    // The manifests know only the normal mode and the contingency.
    const QString novo = q.mid(5);
    if (novo != QLatin1String("NORMAL") && novo != QLatin1String("CONTINGENCIA"))
      return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManModoInvalidoException") +
                   delimitador + QStringLiteral("Modo inválido: ") + novo);
    modoMDFe = novo;
    return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Modo alterado para ") + novo);
  }
  if (q.startsWith(QLatin1String("Modo="), Qt::CaseInsensitive)) {
    const QString novo = q.mid(5);
    static const QStringList validos{QStringLiteral("Normal"), QStringLiteral("FSDA"), QStringLiteral("SVCAN"),
                                     QStringLiteral("SVCRS"), QStringLiteral("SVCSP"), QStringLiteral("EPEC")};
    if (!validos.contains(novo, Qt::CaseInsensitive))
      return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManModoInvalidoException") +
                   delimitador + QStringLiteral("Modo inválido: ") + novo);
    (cte ? modoCTe : modo) = novo;
    return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Modo alterado para ") + novo);
  }
  return texto(QString());
}

StubAnswer StubManagerEdoc::consulta(const RecordedRequest& r) {
  QStringList campos;
  QString filtro;
  for (const auto& item : r.queryItems()) {
    if (item.first.compare(QLatin1String("Campos"), Qt::CaseInsensitive) == 0)
      campos = item.second.split(u',');
    else if (item.first.compare(QLatin1String("Filtro"), Qt::CaseInsensitive) == 0)
      filtro = item.second;
  }
  QStringList linhas;
  // "chave=KEY", also followed by "+and+situacao=AUTORIZADA" (the point of sale's XML request).
  const QString chave = filtro.startsWith(QLatin1String("chave=")) ? filtro.mid(6).section(QRegularExpression(QStringLiteral("[ +]")), 0, 0)
                                                                  : QString();
  const QString lote = filtro.startsWith(QLatin1String("lote=")) ? filtro.mid(5) : QString();
  for (auto it = documentos.cbegin(); it != documentos.cend(); ++it) {
    if (!chave.isEmpty() && it.key() != chave)
      continue;
    if (!lote.isEmpty() && it.value().value(QStringLiteral("lote")) != lote)
      continue;
    QStringList valores;
    for (const QString& c : campos)
      valores << (c == QLatin1String("chave") ? it.key() : it.value().value(c));
    linhas << valores.join(delimitador);
  }
  if (linhas.isEmpty() && !chave.isEmpty())
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFeHandleNotFoundException") +
                 delimitador + QStringLiteral("Nota não encontrada: ") + chave);
  return texto(linhas.join(QStringLiteral("\r\n")));
}

StubAnswer StubManagerEdoc::conscad(const RecordedRequest& r) {
  QString consultado = r.queryValue(QStringLiteral("CNPJConsCad"));
  consultado.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  if (registroCompleto.contains(consultado))
    return texto(QStringLiteral("<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência</xMotivo>"
                                "<CNPJ>%1</CNPJ><infCad>%2</infCad></infCons></retConsCad>")
                     .arg(consultado, registroCompleto.value(consultado)));
  const QString cnpj = QString::fromUtf8(r.header("cnpj"));
  const int cStat = cadastro.value(cnpj, 259);
  QString inf;
  const int n = cStat == 112 ? 2 : cStat == 111 ? 1 : 0;
  for (int i = 0; i < n; ++i)
    inf += QStringLiteral("<infCad><IE>%1</IE><CNPJ>%2</CNPJ><UF>SP</UF><cSit>1</cSit><xNome>Contribuinte %3</xNome></infCad>")
               .arg(100000000 + i)
               .arg(cnpj)
               .arg(i + 1);
  return texto(QStringLiteral("<retConsCad><infCons><cStat>%1</cStat><xMotivo>%2</xMotivo><CNPJ>%3</CNPJ>%4</infCons></retConsCad>")
                   .arg(cStat)
                   .arg(cStat == 259 ? QStringLiteral("Rejeição: CNPJ da consulta não cadastrado como contribuinte na UF")
                                     : QStringLiteral("Consulta cadastro com uma ocorrência"),
                        cnpj, inf));
}

void StubManagerEdoc::preencherDesfecho(QHash<QString, QString>& doc, const Resposta& resposta, const QString& chave,
                                        int protocolo, const QString& especie) {
  const QString agora = QStringLiteral("18/12/2026 10:00:00");
  const bool cte = especie == QLatin1String("cte");
  const bool mdfe = especie == QLatin1String("mdfe");
  const QString xml =
      cte    ? QStringLiteral("<cteProc versao=\"4.00\"><CTe><infCte Id=\"CTe%1\"/></CTe></cteProc>").arg(chave)
      : mdfe ? QStringLiteral("<mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe%1\"/></MDFe></mdfeProc>").arg(chave)
             : QStringLiteral("<nfeProc versao=\"4.00\"><NFe><infNFe Id=\"NFe%1\"/></NFe></nfeProc>").arg(chave);
  const QString tipo = cte ? QStringLiteral("CT-e") : mdfe ? QStringLiteral("MDF-e") : QStringLiteral("NF-e");
  switch (resposta.desfecho) {
    case Desfecho::Autorizada:
      doc.insert(QStringLiteral("nprotenvio"), QStringLiteral("1352600000%1").arg(protocolo, 5, 10, QLatin1Char('0')));
      doc.insert(QStringLiteral("cstat"), QStringLiteral("100"));
      doc.insert(QStringLiteral("xmotivo"), QStringLiteral("Autorizado o uso d") + (cte || mdfe ? QStringLiteral("o ") : QStringLiteral("a ")) + tipo);
      doc.insert(QStringLiteral("situacao"), QStringLiteral("AUTORIZADA"));
      doc.insert(QStringLiteral("dtAutorizacao"), agora);
      if (!mdfe)
        doc.insert(cte ? QStringLiteral("xmlcteautorizado") : QStringLiteral("xmldestinatario"),
                   QStringLiteral("<![CDATA[") + xml + QStringLiteral("]]>"));
      doc.insert(QStringLiteral("xml"), xml);
      break;
    case Desfecho::Rejeitada:
      doc.insert(QStringLiteral("cstat"), resposta.codigo.isEmpty() ? QStringLiteral("539") : resposta.codigo);
      doc.insert(QStringLiteral("xmotivo"), resposta.motivo.isEmpty()
                                                ? QStringLiteral("Rejeicao: Duplicidade de ") + tipo +
                                                      QStringLiteral(", com diferenca na Chave de Acesso")
                                                : resposta.motivo);
      doc.insert(QStringLiteral("situacao"), QStringLiteral("REJEITADA"));
      break;
    case Desfecho::Denegada:
      doc.insert(QStringLiteral("cstat"), QStringLiteral("302"));
      doc.insert(QStringLiteral("xmotivo"), QStringLiteral("Uso Denegado: Irregularidade fiscal do destinatario"));
      doc.insert(QStringLiteral("situacao"), QStringLiteral("DENEGADA"));
      break;
    case Desfecho::Cancelada:
      doc.insert(QStringLiteral("nprotcanc"), QStringLiteral("135260000099999"));
      doc.insert(QStringLiteral("cstat"), QStringLiteral("101"));
      doc.insert(QStringLiteral("xmotivo"), QStringLiteral("Cancelamento de ") + tipo + QStringLiteral(" homologado"));
      doc.insert(QStringLiteral("situacao"), QStringLiteral("CANCELADA"));
      doc.insert(QStringLiteral("dtCancelamento"), agora);
      break;
    case Desfecho::LoteEmProcessamento:
      doc.insert(QStringLiteral("cstat"), QStringLiteral("105"));
      doc.insert(QStringLiteral("xmotivo"), QStringLiteral("Lote em processamento"));
      doc.insert(QStringLiteral("situacao"), QStringLiteral("ENVIADA"));
      break;
    case Desfecho::Duplicidade:
      doc.insert(QStringLiteral("cstat"), QStringLiteral("204"));
      doc.insert(QStringLiteral("xmotivo"), QStringLiteral("Rejeicao: Duplicidade de ") + tipo);
      doc.insert(QStringLiteral("situacao"), QStringLiteral("REJEITADA"));
      break;
    case Desfecho::FsdaRegistrada:
      doc.insert(QStringLiteral("cstat"), QStringLiteral("999"));
      doc.insert(QStringLiteral("xmotivo"), tipo + QStringLiteral(" registrada em contingencia FS-DA"));
      doc.insert(QStringLiteral("situacao"), QStringLiteral("REGISTRADA"));
      break;
    case Desfecho::EpecRecebido:
      doc.insert(QStringLiteral("cstat"), QStringLiteral("124"));
      doc.insert(QStringLiteral("xmotivo"), QStringLiteral("EPEC RECEBIDO pelo Sistema de Registro de Eventos"));
      doc.insert(QStringLiteral("situacao"), QStringLiteral("RECEBIDA"));
      break;
  }
  // The consult by key names the reason "motivo".
  doc.insert(QStringLiteral("motivo"), doc.value(QStringLiteral("xmotivo")));
}

// A CT-e text as the middleware takes it: the batch header ("incluirenviCTe" … "salvarenviCTe") or
// nothing, then "Formato=tx2", then CT-e from "incluirCTe" to their "emaildestinatario=" line with
// every group closed. Anything else is refused whole with an EXCEPTION answer.
StubAnswer StubManagerEdoc::enviaCTe(const RecordedRequest& r) {
  const auto excecao = [this](const QString& m) {
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManCTeTx2Exception") + delimitador + m);
  };
  QString arquivo;
  bool temArquivo = false;
  for (const auto& [nome, valor] : camposForm(r))
    if (nome == QLatin1String("arquivo")) {
      arquivo = valor;
      temArquivo = true;
    }
  if (!temArquivo)
    return excecao(QStringLiteral("Parâmetro arquivo não informado"));
  QStringList linhas = arquivo.split(QStringLiteral("\r\n"));
  if (!linhas.isEmpty() && linhas.last().isEmpty())
    linhas.removeLast();
  QString lote;
  if (!linhas.isEmpty() && linhas.first() == QLatin1String("incluirenviCTe")) {
    if (linhas.size() < 4 || !linhas.at(1).startsWith(QLatin1String("idLote=")) ||
        !linhas.at(2).startsWith(QLatin1String("versao=")) || linhas.at(3) != QLatin1String("salvarenviCTe"))
      return excecao(QStringLiteral("Cabeçalho de lote inválido"));
    lote = linhas.at(1).mid(7);
    linhas = linhas.mid(4);
  }
  if (linhas.isEmpty() || linhas.first() != QLatin1String("Formato=tx2"))
    return excecao(QStringLiteral("Formato deve abrir o arquivo"));
  linhas.removeFirst();
  QList<QStringList> docs;
  QStringList atual, pilha;
  for (const QString& l : linhas) {
    if (l == QLatin1String("incluirCTe")) {
      if (!atual.isEmpty())
        return excecao(QStringLiteral("CTe sem emaildestinatario"));
      atual = {l};
      pilha = {QStringLiteral("CTe")};
      continue;
    }
    if (atual.isEmpty())
      return excecao(QStringLiteral("Linha fora de CTe: ") + l);
    atual << l;
    if (l.startsWith(QLatin1String("emaildestinatario="))) {
      if (!pilha.isEmpty())
        return excecao(QStringLiteral("Grupo não fechado: ") + pilha.last());
      docs << atual;
      atual.clear();
    } else if (l.startsWith(QLatin1String("incluir")) && !l.contains(u'=')) {
      pilha << l.mid(7);
    } else if (l.startsWith(QLatin1String("salvar")) && !l.contains(u'=')) {
      if (pilha.isEmpty() || pilha.last() != l.mid(6))
        return excecao(QStringLiteral("Fechamento sem abertura: ") + l);
      pilha.removeLast();
    } else if (!l.contains(u'=')) {
      return excecao(QStringLiteral("Linha inválida: ") + l);
    }
  }
  if (!atual.isEmpty())
    return excecao(QStringLiteral("CTe sem emaildestinatario"));
  if (docs.isEmpty())
    return excecao(QStringLiteral("Arquivo sem CTe"));
  int protocolo = 0;
  for (const QStringList& d : docs) {
    const QHash<QString, QString> campos = camposDoDocumento(d);
    const QString chave = campos.value(QStringLiteral("id_3")).mid(3);
    if (chave.size() != 44)
      return excecao(QStringLiteral("id_3 sem chave de acesso"));
    QHash<QString, QString> doc;
    doc.insert(QStringLiteral("lote"), lote);
    doc.insert(QStringLiteral("nct"), campos.value(QStringLiteral("nCT_12")));
    doc.insert(QStringLiteral("numero"), campos.value(QStringLiteral("nCT_12")));
    doc.insert(QStringLiteral("serie"), campos.value(QStringLiteral("serie_11")));
    const QString email = campos.value(QStringLiteral("emaildestinatario"));
    doc.insert(QStringLiteral("envemail"), email.isEmpty() ? QStringLiteral("Não") : QStringLiteral("Sim"));
    doc.insert(QStringLiteral("emailtomador"), email);
    preencherDesfecho(doc, recusaDaAutoridade(DocumentoFiscal::CTe, chave, campos).value_or(respostaPorChave.value(chave)), chave,
                      ++protocolo, QStringLiteral("cte"));
    documentos.insert(chave, doc);
    documentosRecebidos << d;
  }
  return texto(QStringLiteral("OK") + delimitador + (lote.isEmpty() ? QStringLiteral("CTe recebido")
                                                                    : QStringLiteral("Lote ") + lote + QStringLiteral(" recebido")));
}

// A batch as the middleware takes it: "arquivo" holds the URL-encoded TX2 text; "NumLote" and
// "Formato" come first, then documents from "INCLUIR" to "SALVAR" whose parts, items and billing
// blocks are balanced. Anything else is refused whole with an EXCEPTION answer.
StubAnswer StubManagerEdoc::envia(const RecordedRequest& r) {
  const auto excecao = [this](const QString& m) {
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFeTx2Exception") + delimitador + m);
  };
  QString arquivo;
  bool temArquivo = false;
  for (const QByteArray& par : r.body.split('&')) {
    if (par.startsWith("arquivo=")) {
      // Decoded as servers decode forms: "+" is a blank.
      QByteArray valor = par.mid(8);
      valor.replace('+', ' ');
      arquivo = QString::fromUtf8(QByteArray::fromPercentEncoding(valor));
      temArquivo = true;
    }
  }
  if (!temArquivo)
    return excecao(QStringLiteral("Parâmetro arquivo não informado"));
  if (arquivo == QLatin1String("Documento=dfe")) {
    if (sincronismoDfe.isEmpty())
      return texto(QStringLiteral("137") + delimitador + QStringLiteral("Nenhum documento localizado para o destinatário"));
    const QString resposta = sincronismoDfe.size() > 1 ? sincronismoDfe.takeFirst() : sincronismoDfe.first();
    return texto(resposta);
  }
  QStringList linhas = arquivo.split(QStringLiteral("\r\n"));
  if (!linhas.isEmpty() && linhas.last().isEmpty())
    linhas.removeLast();
  QString lote;
  bool formato = false;
  while (!linhas.isEmpty() && (linhas.first().startsWith(QLatin1String("NumLote=")) ||
                               linhas.first() == QLatin1String("Formato=tx2"))) {
    if (linhas.first().startsWith(QLatin1String("NumLote=")))
      lote = linhas.first().mid(8);
    else
      formato = true;
    linhas.removeFirst();
  }
  if (lote.isEmpty() || !formato)
    return excecao(QStringLiteral("NumLote e Formato devem abrir o lote"));
  QList<QStringList> docs;
  QStringList atual, pilha;
  bool aberto = false;
  for (const QString& l : linhas) {
    if (l == QLatin1String("INCLUIR")) {
      if (aberto)
        return excecao(QStringLiteral("INCLUIR dentro de outro documento"));
      aberto = true;
      atual = {l};
      continue;
    }
    if (!aberto) {
      // After the last document a coupon may carry its change ("VALORTROCO=") and "ignorarmodo=true".
      if (!docs.isEmpty() && (l == QLatin1String("ignorarmodo=true") || l.startsWith(QLatin1String("VALORTROCO=")))) {
        docs.last() << l;
        continue;
      }
      return excecao(QStringLiteral("Linha fora de documento: ") + l);
    }
    atual << l;
    if (l == QLatin1String("SALVAR")) {
      if (!pilha.isEmpty())
        return excecao(QStringLiteral("Parte não fechada: ") + pilha.last());
      docs << atual;
      aberto = false;
    } else if (l.startsWith(QLatin1String("INCLUIRPARTE="))) {
      pilha << l.mid(13);
    } else if (l == QLatin1String("INCLUIRITEM") || l == QLatin1String("INCLUIRCOBRANCA")) {
      pilha << l.mid(7);
    } else if (l.startsWith(QLatin1String("SALVARPARTE=")) || l == QLatin1String("SALVARITEM") ||
               l == QLatin1String("SALVARCOBRANCA")) {
      const QString nome = l.startsWith(QLatin1String("SALVARPARTE=")) ? l.mid(12) : l.mid(6);
      if (pilha.isEmpty() || pilha.last() != nome)
        return excecao(QStringLiteral("Fechamento sem abertura: ") + l);
      pilha.removeLast();
    } else if (!l.contains(u'=') && l != QLatin1String("ignorarmodo=true")) {
      return excecao(QStringLiteral("Linha inválida: ") + l);
    }
  }
  if (aberto)
    return excecao(QStringLiteral("Documento sem SALVAR"));
  if (docs.isEmpty())
    return excecao(QStringLiteral("Lote sem documentos"));

  int protocolo = 0;
  for (const QStringList& d : docs) {
    const QHash<QString, QString> campos = camposDoDocumento(d);
    // "NFe", "NFE" or "NFCE" before the key.
    QString chave = campos.value(QStringLiteral("ID_A03"));
    for (const char* prefixo : {"NFCE", "NFE", "NFe"})
      if (chave.startsWith(QLatin1String(prefixo))) {
        chave.remove(0, qsizetype(qstrlen(prefixo)));
        break;
      }
    if (chave.size() != 44)
      return excecao(QStringLiteral("ID_A03 sem chave de acesso"));
    const QString destinatario = campos.value(QStringLiteral("CNPJ_E02"), campos.value(QStringLiteral("CPF_E03")));
    Resposta resposta = recusaDaAutoridade(DocumentoFiscal::NFe, chave, campos)
                            .value_or(respostaPorChave.contains(chave) ? respostaPorChave.value(chave)
                                                                       : respostaPorDestinatario.value(destinatario));
    if (!respostaPorChave.contains(chave) && respostaUmaVez.remove(destinatario))
      respostaPorDestinatario.remove(destinatario);
    // What the tax authority refuses of the note's values comes before any authorisation.
    if (resposta.desfecho == Desfecho::Autorizada)
      if (const auto rejeicao = validarTotaisNFe(d))
        resposta = {Desfecho::Rejeitada, rejeicao->motivo, QString::number(rejeicao->codigo)};
    QHash<QString, QString> doc;
    doc.insert(QStringLiteral("lote"), lote);
    doc.insert(QStringLiteral("nnf"), campos.value(QStringLiteral("nNF_B08"), campos.value(QStringLiteral("NNF_B08"))));
    doc.insert(QStringLiteral("serie"), campos.value(QStringLiteral("serie_B07"), campos.value(QStringLiteral("SERIE_B07"))));
    doc.insert(QStringLiteral("envemail"), campos.contains(QStringLiteral("EmailDestinatario")) ? QStringLiteral("Sim")
                                                                                               : QStringLiteral("Não"));
    doc.insert(QStringLiteral("email"), campos.value(QStringLiteral("EmailDestinatario")));
    preencherDesfecho(doc, resposta, chave, ++protocolo, QStringLiteral("nfe"));
    documentos.insert(chave, doc);
    tx2PorChave.insert(chave, d);
    documentosRecebidos << d;
  }
  return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Lote ") + lote + QStringLiteral(" recebido"));
}

// An MDF-e batch as the middleware takes it: "Formato=tx2", then manifests each from
// "incluirenviMDFe" with every group closed (names compared without regard to case), each with
// "idLote=" and "MDFe" + its key in id_3. Anything else is refused whole with an EXCEPTION answer.
StubAnswer StubManagerEdoc::enviaMDFe(const RecordedRequest& r) {
  const auto excecao = [this](const QString& m) {
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManMDFeTx2Exception") + delimitador + m);
  };
  QString arquivo;
  bool temArquivo = false;
  for (const auto& [nome, valor] : camposForm(r))
    if (nome == QLatin1String("arquivo")) {
      arquivo = valor;
      temArquivo = true;
    }
  if (!temArquivo)
    return excecao(QStringLiteral("Parâmetro arquivo não informado"));
  QStringList linhas = arquivo.split(QStringLiteral("\r\n"));
  if (!linhas.isEmpty() && linhas.last().isEmpty())
    linhas.removeLast();
  if (linhas.isEmpty() || linhas.first() != QLatin1String("Formato=tx2"))
    return excecao(QStringLiteral("Formato deve abrir o arquivo"));
  linhas.removeFirst();
  QList<QStringList> docs;
  QStringList pilha;
  for (const QString& l : linhas) {
    if (l == QLatin1String("incluirenviMDFe")) {
      if (!pilha.isEmpty())
        return excecao(QStringLiteral("Grupo não fechado: ") + pilha.last());
      docs.append(QStringList{});
    }
    if (docs.isEmpty())
      return excecao(QStringLiteral("Linha fora de MDFe: ") + l);
    docs.last() << l;
    if (l.contains(u'='))
      continue;
    if (l.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive)) {
      pilha << l.mid(7).toLower();
    } else if (l.startsWith(QLatin1String("salvar"), Qt::CaseInsensitive)) {
      if (pilha.isEmpty() || pilha.last() != l.mid(6).toLower())
        return excecao(QStringLiteral("Fechamento sem abertura: ") + l);
      pilha.removeLast();
    } else {
      return excecao(QStringLiteral("Linha inválida: ") + l);
    }
  }
  if (!pilha.isEmpty())
    return excecao(QStringLiteral("Grupo não fechado: ") + pilha.last());
  if (docs.isEmpty())
    return excecao(QStringLiteral("Arquivo sem MDFe"));
  const bool contingencia = modoMDFe != QLatin1String("NORMAL");
  QStringList resposta;
  int protocolo = 0;
  for (const QStringList& d : docs) {
    const QHash<QString, QString> campos = camposDoDocumento(d);
    const QString id = campos.value(QStringLiteral("id_3"));
    const QString chave = id.mid(4);
    if (!id.startsWith(QLatin1String("MDFe")) || chave.size() != 44)
      return excecao(QStringLiteral("id_3 sem chave de acesso"));
    if (!campos.contains(QStringLiteral("idLote")))
      return excecao(QStringLiteral("MDFe sem idLote"));
    QHash<QString, QString> doc;
    doc.insert(QStringLiteral("lote"), campos.value(QStringLiteral("idLote")));
    doc.insert(QStringLiteral("nmdf"), campos.value(QStringLiteral("nMDF_10")));
    doc.insert(QStringLiteral("serie"), campos.value(QStringLiteral("serie_9")));
    const std::optional<Resposta> recusa = recusaDaAutoridade(DocumentoFiscal::MDFe, chave, campos);
    Resposta desfecho = respostaPorChave.value(chave);
    if (recusa)
      desfecho = *recusa;
    else if (contingencia)
      desfecho = {Desfecho::FsdaRegistrada, QString()};
    preencherDesfecho(doc, desfecho, chave, ++protocolo, QStringLiteral("mdfe"));
    if (contingencia && !recusa) {
      doc[QStringLiteral("xmotivo")] = QStringLiteral("MDF-e REGISTRADA em contingência");
      doc[QStringLiteral("motivo")] = doc.value(QStringLiteral("xmotivo"));
      resposta << chave + delimitador + QStringLiteral("999") + delimitador + QStringLiteral("MDFe REGISTRADA em Contingência");
    } else {
      resposta << doc.value(QStringLiteral("nprotenvio")) + delimitador + chave + delimitador + doc.value(QStringLiteral("cstat")) +
                      delimitador + doc.value(QStringLiteral("xmotivo"));
    }
    documentos.insert(chave, doc);
    documentosRecebidos << d;
  }
  return texto(resposta.join(QStringLiteral("\r\n")));
}

// What was left in processing or registered in contingency is authorised.
StubAnswer StubManagerEdoc::resolveMDFe(const RecordedRequest& r) {
  const QString chave = chaveForm(r);
  if (!documentos.contains(chave))
    return texto(naoEncontrado(QStringLiteral("MDFe"), chave));
  auto& d = documentos[chave];
  const QString situacao = d.value(QStringLiteral("situacao"));
  if (situacao == QLatin1String("ENVIADA") || situacao == QLatin1String("REGISTRADA"))
    preencherDesfecho(d, {}, chave, 90, QStringLiteral("mdfe"));
  return texto(QStringLiteral("OK") + delimitador + QStringLiteral("MDFe resolvido"));
}

StubAnswer StubManagerEdoc::descartaMDFe(const RecordedRequest& r) {
  const QString chave = chaveForm(r);
  if (!documentos.remove(chave))
    return texto(naoEncontrado(QStringLiteral("MDFe"), chave));
  return texto(QStringLiteral("OK") + delimitador + QStringLiteral("MDFe descartado"));
}

StubAnswer StubManagerEdoc::encerraMDFe(const RecordedRequest& r) {
  const QString chave = chaveForm(r);
  if (!documentos.contains(chave))
    return texto(naoEncontrado(QStringLiteral("MDFe"), chave));
  auto& d = documentos[chave];
  if (d.value(QStringLiteral("situacao")) != QLatin1String("AUTORIZADA"))
    return texto(delimitador + QStringLiteral("631") + delimitador + QStringLiteral("Rejeicao: MDF-e nao autorizado"));
  const QString protocolo = QStringLiteral("8") + chave.right(14);
  if (!encerramentoSemEfeito.contains(chave)) {
    d[QStringLiteral("situacao")] = QStringLiteral("ENCERRADA");
    d[QStringLiteral("cstat")] = QStringLiteral("135");
    d[QStringLiteral("motivo")] = QStringLiteral("Evento registrado e vinculado a MDF-e");
    d[QStringLiteral("dtencerramento")] = dataEncerramento;
    d[QStringLiteral("nprotenc")] = protocolo;
  }
  return texto(protocolo + delimitador + QStringLiteral("135") + delimitador + QStringLiteral("Evento registrado e vinculado a MDF-e"));
}

// ---------------------------------------------------------------- NFS-e

namespace {
// The CNPJ of the request's ManagerAPIWeb cookie.
QString cnpjCookie(const RecordedRequest& r) {
  static const QRegularExpression cnpj(QStringLiteral("cnpj=([0-9]+)"));
  return cnpj.match(QString::fromUtf8(r.header("Cookie"))).captured(1);
}
// A POST whose body is one form-encoded text of "name=value" lines.
QHash<QString, QString> camposTexto(const RecordedRequest& r) {
  QByteArray corpo = r.body;
  corpo.replace('+', ' ');
  QHash<QString, QString> campos;
  for (const QString& l : QString::fromUtf8(QByteArray::fromPercentEncoding(corpo)).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    const int igual = int(l.indexOf(u'='));
    if (igual > 0 && !campos.contains(l.left(igual)))
      campos.insert(l.left(igual), l.mid(igual + 1));
  }
  return campos;
}
QString campoForm(const RecordedRequest& r, const QString& nome) {
  for (const auto& [n, v] : StubManagerEdoc::camposForm(r))
    if (n.compare(nome, Qt::CaseInsensitive) == 0)
      return v;
  return QString();
}
}  // namespace

const StubManagerEdoc::NFSe* StubManagerEdoc::nfsePorHandle(const QString& handle) const {
  for (const NFSe& n : nfses)
    if (n.handle == handle)
      return &n;
  return nullptr;
}

StubAnswer StubManagerEdoc::enviaNFSe(const RecordedRequest& r) {
  const QString arquivo = campoForm(r, QStringLiteral("arquivo"));
  lotesNFSe << arquivo;
  const QStringList linhas = arquivo.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")), Qt::SkipEmptyParts);
  const QString erro = QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFSeLoteInvalidoException") +
                       delimitador + QStringLiteral("Lote de NFSe inválido");
  if (linhas.isEmpty() || linhas.first() != QLatin1String("formato=tx2"))
    return texto(erro);
  QList<QStringList> rps;
  bool aberto = false;
  for (const QString& l : linhas) {
    if (l == QLatin1String("INCLUIRRPS")) {
      if (aberto)
        return texto(erro);
      aberto = true;
      rps.append(QStringList());
    } else if (l == QLatin1String("SALVARRPS")) {
      if (!aberto)
        return texto(erro);
      aberto = false;
    } else if (aberto) {
      rps.last() << l;
    }
  }
  if (aberto || rps.isEmpty())
    return texto(erro);
  const QString cnpj = cnpjCookie(r);
  QStringList resposta;
  for (const QStringList& campos : rps) {
    const QHash<QString, QString> c = camposDoDocumento(campos);
    const QString numero = c.value(QStringLiteral("NUMERORPS"), c.value(QStringLiteral("NUMERORT")));
    const QString serie = c.value(QStringLiteral("SERIERPS"), c.value(QStringLiteral("CODIGOSERIERT")));
    const QString id = c.value(QStringLiteral("IDINTEGRACAO"));
    bool existe = false;
    for (const NFSe& n : nfses)
      existe = existe || (n.cnpj == cnpj && n.nrps == numero && n.serie == serie);
    if (existe) {
      resposta << QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFSeJaExisteException") + delimitador +
                      QStringLiteral("RPS já existente no Manager e-Doc: rps(%1) série(%2)").arg(numero, serie);
      continue;
    }
    NFSe n;
    n.handle = QString::number(proximoHandleNFSe_++);
    n.cnpj = cnpj;
    n.idintegracao = id;
    n.nrps = numero;
    n.serie = serie;
    const DesfechoNFSe d = desfechoNFSe.value(id, {QStringLiteral("AUTORIZADA"), QString()});
    n.situacao = d.situacao;
    n.motivo = d.motivo.isEmpty() ? (d.situacao == QLatin1String("AUTORIZADA") ? QStringLiteral("NFSe autorizada") : d.situacao)
                                  : d.motivo;
    if (n.situacao == QLatin1String("AUTORIZADA")) {
      n.nprotocolo = QStringLiteral("NFS%1").arg(n.handle);
      n.dtAutorizacao = QStringLiteral("18/12/2026 10:00:00");
    }
    n.envemail = QStringLiteral("0");
    nfses << n;
    resposta << QStringList{n.handle, id, numero, serie, QStringLiteral("ENVIADA")}.join(delimitador);
  }
  return texto(resposta.join(QStringLiteral("\r\n")));
}

StubAnswer StubManagerEdoc::consultaNFSe(const RecordedRequest& r) {
  QStringList campos;
  QString filtro;
  int limite = 0;
  for (const auto& item : r.queryItems()) {
    if (item.first.compare(QLatin1String("Campos"), Qt::CaseInsensitive) == 0)
      campos = item.second.split(u',');
    else if (item.first.compare(QLatin1String("Filtro"), Qt::CaseInsensitive) == 0)
      filtro = item.second;
    else if (item.first.compare(QLatin1String("limite"), Qt::CaseInsensitive) == 0)
      limite = item.second.toInt();
  }
  QList<QPair<QString, QString>> condicoes;
  for (const QString& parte : filtro.split(QRegularExpression(QStringLiteral("\\s+and\\s+"), QRegularExpression::CaseInsensitiveOption))) {
    const int igual = int(parte.indexOf(u'='));
    if (igual <= 0)
      return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManFiltroInvalidoException") + delimitador +
                   QStringLiteral("Filtro inválido: ") + filtro);
    condicoes.append({parte.left(igual).trimmed().toLower(), parte.mid(igual + 1).trimmed()});
  }
  QStringList linhas;
  for (const NFSe& n : nfses) {
    const QHash<QString, QString> valores{{QStringLiteral("handle"), n.handle},       {QStringLiteral("cnpj"), n.cnpj},
                                          {QStringLiteral("idintegracao"), n.idintegracao}, {QStringLiteral("nrps"), n.nrps},
                                          {QStringLiteral("serie"), n.serie},         {QStringLiteral("situacao"), n.situacao},
                                          {QStringLiteral("nprotocolo"), n.nprotocolo}, {QStringLiteral("motivo"), n.motivo},
                                          {QStringLiteral("envemail"), n.envemail},   {QStringLiteral("email"), n.email},
                                          {QStringLiteral("dtcancelamento"), n.dtCancelamento},
                                          {QStringLiteral("dtautorizacao"), n.dtAutorizacao},
                                          {QStringLiteral("nprotcanc"), n.nprotcanc}};
    bool ok = true;
    for (const auto& [nome, valor] : condicoes)
      ok = ok && valores.value(nome) == valor;
    if (!ok)
      continue;
    QStringList saida;
    for (const QString& c : campos)
      saida << valores.value(c.toLower());
    linhas << saida.join(delimitador);
    if (limite > 0 && linhas.size() >= limite)
      break;
  }
  if (linhas.isEmpty())
    return texto(QStringLiteral("Nenhum registro encontrado"));
  return texto(linhas.join(QStringLiteral("\r\n")));
}

StubAnswer StubManagerEdoc::resolveNFSe(const RecordedRequest& r) {
  const QString handle = campoForm(r, QStringLiteral("Handle"));
  resolvidasNFSe << handle;
  for (NFSe& n : nfses)
    if (n.handle == handle) {
      if (n.situacao == QLatin1String("PENDENTE")) {
        n.situacao = QStringLiteral("AUTORIZADA");
        n.motivo = QStringLiteral("NFSe autorizada");
        n.nprotocolo = QStringLiteral("NFS%1").arg(n.handle);
        n.dtAutorizacao = QStringLiteral("18/12/2026 10:05:00");
      }
      return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Resolvida"));
    }
  return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFSeHandleNotFoundException") + delimitador +
               QStringLiteral("Handle não encontrado: ") + handle);
}

StubAnswer StubManagerEdoc::descartaNFSe(const RecordedRequest& r) {
  const QString handle = campoForm(r, QStringLiteral("handle"));
  descartadasNFSe << handle;
  for (int i = 0; i < nfses.size(); ++i)
    if (nfses[i].handle == handle) {
      nfses.removeAt(i);
      return texto(QStringLiteral("OK") + delimitador + QStringLiteral("Descartada"));
    }
  return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFSeHandleNotFoundException") + delimitador +
               QStringLiteral("Handle não encontrado: ") + handle);
}

StubAnswer StubManagerEdoc::emailNFSe(const RecordedRequest& r) {
  const QHash<QString, QString> campos = camposTexto(r);
  emailsNFSe << campos;
  if (!nfsePorHandle(campos.value(QStringLiteral("Handle"))))
    return texto(QStringLiteral("EXCEPTION") + delimitador + QStringLiteral("EspdManNFSeHandleNotFoundException") + delimitador +
                 QStringLiteral("Handle não encontrado: ") + campos.value(QStringLiteral("Handle")));
  return texto(QStringLiteral("OK,E-mail enviado para ") + campos.value(QStringLiteral("EmailTomador")));
}

}  // namespace zorda::edoc::testing
