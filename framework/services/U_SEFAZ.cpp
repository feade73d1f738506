/*
 * Asks a state tax registry about a taxpayer through an e-document middleware and lets the user
 * choose which address to keep. The modal dialog's "Prosseguir" runs the consultation, which takes
 * an answer from the database cache or over HTTP, parses its XML into XMLCadastro and reduces it
 * to a result code. When the registration has a CEP, the CEP form looks up a second address, and
 * "Confirmar" copies that one over the first if chosen. The codes are 0 for an enabled
 * registration, 1 for one that is not, 3 for a CEP not found, 9 for a failure, and -1 for no
 * registration or nothing consulted. XMLCadastro and _Resultado are reset by Inicializa before
 * each consultation, so nothing of an earlier taxpayer stays in them.
 */
#include "framework/services/U_SEFAZ.h"

#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "framework/services/ServiceSettings.h"
#include "platform/net/httpclient.h"
#include "platform/net/neterror.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace zorda::framework::services {

LibraryGlobal<TF_SEFAZ> F_SEFAZ;

namespace {
// The 26 states and the Federal District. The chosen text goes unchanged into the request and into
// the cache key.
const QStringList kUFs = {QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"),
                          QStringLiteral("BA"), QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"),
                          QStringLiteral("GO"), QStringLiteral("MA"), QStringLiteral("MG"), QStringLiteral("MS"),
                          QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"), QStringLiteral("PE"),
                          QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
                          QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"),
                          QStringLiteral("SE"), QStringLiteral("SP"), QStringLiteral("TO")};
// The form opens without this strip, 330 - 150 = 180 high, and grows back to 330 when there is an
// address to confirm.
constexpr int kPanelHeight = 150;
constexpr int kFullHeight = 330;
// Compared with QString::size(), so it counts UTF-16 units and not bytes. A longer answer is still
// used, but not stored, and the next consultation asks the middleware again.
constexpr int kCacheLimit = 4000;

// The statuses with which the registry answers about the taxpayer itself: one or several
// registrations, or none for the CNPJ (259) or the CPF (264).
bool respostaDoCadastro(const QString& stat) {
  // A missing status is an empty string and matches none of these, so an answer without cStat is
  // not cached.
  return stat == QLatin1String("111") || stat == QLatin1String("112") || stat == QLatin1String("259") ||
         stat == QLatin1String("264");
}

// A failure of the middleware that is reported, never raised, to the caller (MotivoRetorno).
struct ConsultaFalhou {
  // Becomes MotivoRetorno as it stands. The struct does not derive from std::exception, so
  // whatever throws it must run inside the try of fetchAnswer, which has a handler of its own for
  // it; the handler in ConsultaCNPJ would let it pass.
  QString text;
};
}  // namespace

// Both marks are needed because the search is case-sensitive: the capitals of "EXCEPTION" do not
// occur in "EspdManNFeException".
bool erroDoMiddleware(const QString& body) {
  return TF_SEFAZ::FindString(QStringLiteral("EXCEPTION"), body) || TF_SEFAZ::FindString(QStringLiteral("EspdManNFeException"), body);
}

// Undoes form encoding. The plus signs must go first: "RUA+A%2BB" becomes "RUA A%2BB" and then
// "RUA A+B". In the other order the decoded plus would turn into a space as well.
QString decodeValue(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('+'), QLatin1Char(' '));
  return QUrl::fromPercentEncoding(t.toUtf8());
}

TF_SEFAZ::TF_SEFAZ(TComponent* owner) : TForm(owner, QStringLiteral("F_SEFAZ")) {
  setCaption(QStringLiteral("Consulta Cadastro"));
  setPosition(TPosition::poScreenCenter);
  resize(520, kFullHeight);
  // FormShow and cxButton1Click compute the small and the full height from this value, so it must
  // stay the height with Panel1 included.
  v_Height = kFullHeight;
  auto* lUF = new TLabel(this, this, QStringLiteral("LUF"), QStringLiteral("UF"));
  lUF->setGeometry(12, 12, 40, 18);
  cmbUF = new TComboBox(this, this, QStringLiteral("cmbUF"));
  cmbUF->setItems(kUFs);
  cmbUF->setGeometry(12, 32, 70, 24);
  cmbUF->OnKeyPress = [](TComponent*, QChar& key) { key = QChar(); };  // only the list selects
  LTipoDocumento = new TLabel(this, this, QStringLiteral("LTipoDocumento"), QStringLiteral("CNPJ"));
  LTipoDocumento->setGeometry(96, 12, 120, 18);
  edDocumento = new TEdit(this, this, QStringLiteral("edDocumento"));
  edDocumento->setReadOnly(true);
  edDocumento->setGeometry(96, 32, 200, 24);
  cxButton1 = new TButton(this, this, QStringLiteral("cxButton1"), QStringLiteral("&Prosseguir"));
  cxButton1->setGeometry(310, 30, 100, 28);
  LProgresso = new TLabel(this, this, QStringLiteral("LProgresso"),
                          QStringLiteral("Selecione a UF do cadastro que deseja consultar e clique em \"Prosseguir\"."));
  LProgresso->setStyleSheet(QStringLiteral("color: blue;"));
  LProgresso->setWordWrap(true);
  LProgresso->setGeometry(12, 66, 496, 100);
  Panel1 = new TPanel(this, this, QStringLiteral("Panel1"));
  // The top edge, 330 - 150 = 180, is the bottom edge of the form as FormShow shrinks it, so the
  // panel appears just below the first part when the form grows.
  Panel1->setGeometry(0, kFullHeight - kPanelHeight, 520, kPanelHeight);
  L_nome = new TLabel(this, Panel1, QStringLiteral("L_nome"));
  L_nome->setGeometry(12, 6, 496, 18);
  R_endereco1 = new TRadioButton(this, Panel1, QStringLiteral("R_endereco1"));
  R_endereco1->setGeometry(12, 30, 496, 20);
  R_endereco1->setChecked(true);
  R_endereco2 = new TRadioButton(this, Panel1, QStringLiteral("R_endereco2"));
  R_endereco2->setGeometry(12, 54, 496, 20);
  L_cep = new TLabel(this, Panel1, QStringLiteral("L_cep"));
  L_cep->setGeometry(12, 80, 200, 18);
  b_confirmar = new TButton(this, Panel1, QStringLiteral("b_confirmar"), QStringLiteral("C&onfirmar"));
  b_confirmar->setGeometry(400, 108, 100, 28);
  Panel1->hide();
  cxButton1->OnClick = bindHandler<TF_SEFAZ>(this, &TF_SEFAZ::cxButton1Click);
  b_confirmar->OnClick = bindHandler<TF_SEFAZ>(this, &TF_SEFAZ::b_confirmarClick);
  // Created with the application as owner and not this form, which is why FormDestroy frees it
  // explicitly.
  _F_CEP = zorda::ui::create<TF_CEP>(application());
}

void TF_SEFAZ::FormDestroy(TComponent*) {
  if (_F_CEP)
    _F_CEP->Free();
  // Cleared so that a second call finds nothing to free.
  _F_CEP = nullptr;
}

// Must run before an answer is stored, since it empties the whole of XMLCadastro. The company code
// is not used.
void TF_SEFAZ::Inicializa(double) {
  XMLCadastro = TXMLCadastro{};
  _Resultado = -1;
}

QString TF_SEFAZ::NomeDocumento() const {
  switch (_TipoDocumento) {
    case TTipoDocumentoConsulta::tdCNPJ: return QStringLiteral("CNPJ");
    case TTipoDocumentoConsulta::tdIE: return QStringLiteral("IE");
    case TTipoDocumentoConsulta::tdCPF: return QStringLiteral("CPF");
  }
  // Reached only by a value outside the enumeration, as each case above returns.
  return QString();
}

bool TF_SEFAZ::FindString(const QString& sSubString, const QString& sString) {
  return sString.contains(sSubString, Qt::CaseSensitive);
}

// Returns the text between the first opening tag and the closing tag that follows it, inner markup
// included, so it also cuts out whole blocks such as infCad. For "CNPJ" in "<CNPJ>12</CNPJ>" the
// content starts at 6 and the closing tag at 8, which gives "12". An opening tag with attributes
// does not match. A missing tag and an empty one both give an empty string.
QString TF_SEFAZ::GetValueTag(const QString& sTag, const QString& sXML) {
  const QString open = QLatin1Char('<') + sTag + QLatin1Char('>');
  const QString close = QStringLiteral("</") + sTag + QLatin1Char('>');
  const int start = sXML.indexOf(open);
  if (start < 0)
    return QString();
  const int from = start + open.size();
  const int end = sXML.indexOf(close, from);
  if (end < 0)
    return QString();
  return sXML.mid(from, end - from);
}

void TF_SEFAZ::progress(const QString& text) {
  LProgresso->setCaption(text);
  LProgresso->repaint();
  // Lets the window redraw during the blocking work. User input is held back until later,
  // otherwise a second click on "Prosseguir" could start a consultation inside the running one.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Prefers the city name in the block and falls back on the municipality code when the name is
// missing, empty or "-". A code without a row in CIDADE for that state gives an empty city.
QString TF_SEFAZ::cityOf(const QString& block, const QString& uf) {
  QString city;
  if (FindString(QStringLiteral("<xMun>"), block))
    city = decodeValue(GetValueTag(QStringLiteral("xMun"), block));
  if ((city.isEmpty() || city == QLatin1String("-")) && FindString(QStringLiteral("<cMun>"), block)) {
    auto q = novaQuery(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :CMUN AND UF = :UF"));
    q->paramByName(QStringLiteral("CMUN")).setAsString(GetValueTag(QStringLiteral("cMun"), block));
    q->paramByName(QStringLiteral("UF")).setAsString(uf);
    q->open();
    city = q->isEmpty() ? QString() : q->field(0).asString();
  }
  return city;
}

// Fills out from one infCad block. Names and address texts are decoded, while codes and numbers
// are taken as they are. XML, SituacaoRetorno and MotivoRetorno are not touched, because they
// belong to the whole answer.
void TF_SEFAZ::readBlock(const QString& block, TXMLCadastro& out, bool address) {
  out.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), block);
  out.Nome = decodeValue(GetValueTag(QStringLiteral("xNome"), block));
  out.Fantasia = decodeValue(GetValueTag(QStringLiteral("xFant"), block));
  out.CNPJ = GetValueTag(QStringLiteral("CNPJ"), block);
  out.IE = GetValueTag(QStringLiteral("IE"), block);
  out.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), block);
  out.CNAE = GetValueTag(QStringLiteral("CNAE"), block);
  out.UF = GetValueTag(QStringLiteral("UF"), block);
  // Without an address the address fields of out keep the values they had.
  if (!address)
    return;
  out.Endereco = decodeValue(GetValueTag(QStringLiteral("xLgr"), block));
  // The complement is joined to the street: "RUA A" and "SALA 2" give "RUA A, SALA 2".
  if (FindString(QStringLiteral("<xCpl>"), block))
    out.Endereco += QStringLiteral(", ") + decodeValue(GetValueTag(QStringLiteral("xCpl"), block));
  out.Numero = GetValueTag(QStringLiteral("nro"), block);
  out.Bairro = decodeValue(GetValueTag(QStringLiteral("xBairro"), block));
  // Depends on out.UF, which has to be read before this call.
  out.Cidade = cityOf(block, out.UF);
  out.CEP = GetValueTag(QStringLiteral("CEP"), block);
}

// Stores the raw body first, so it is kept even when a middleware error ends the parsing with
// ConsultaFalhou. A registry rejection is no error here: it has no registration to read and is
// told by its cStat.
void TF_SEFAZ::parseAnswer(const QString& body, TXMLCadastro& out) {
  out.XML = body;
  if (erroDoMiddleware(body)) {
    QString motivo = body;
    // The longer word has to come first. Removal ignores case, so taking out "EXCEPTION" first
    // would leave "EspdManNFe" in the message. "EXCEPTION|timeout;" ends as "timeout".
    for (const char* word : {"EspdManNFeException", "EXCEPTION", "|", ";"})
      motivo.remove(QString::fromLatin1(word), Qt::CaseInsensitive);
    out.SituacaoCadastro.clear();
    out.SituacaoRetorno.clear();
    out.MotivoRetorno = motivo;
    throw ConsultaFalhou{motivo};
  }
  // Only the first registration is read here. For status 112 ConsultaCNPJ goes through all the
  // blocks again from the stored XML.
  const QString infCad = GetValueTag(QStringLiteral("infCad"), body);
  readBlock(infCad, out, true);
  out.CEP = zorda::rotinas::SoNumeros(out.CEP);
  out.SituacaoRetorno = GetValueTag(QStringLiteral("cStat"), body);
  out.MotivoRetorno = GetValueTag(QStringLiteral("xMotivo"), body);
}

// Gets the answer for one CNPJ and state, from the cache or the middleware. Failures of the
// request, the parsing and the cache write come back as failed with the reason in MotivoRetorno;
// the two reads before the try throw to the caller.
TF_SEFAZ::Fetch TF_SEFAZ::fetchAnswer(const QString& CNPJ, const QString& UF) {
  Fetch f;
  // Database failures of these two reads reach ConsultaCNPJ.
  auto par = novaQuery(QStringLiteral(
      "SELECT E.CGC, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA "
      "FROM ZORDA_FIS.EMPRESA E, ZORDA_NFE.PARAMETROS P "
      "WHERE E.CODIGO_EMPRESA = ZORDA.PKG_ZORDA.GET_EMPRESA AND P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"));
  // The company is chosen inside the SQL by GET_EMPRESA, so this method needs no company
  // parameter.
  par->open();
  if (par->isEmpty()) {
    f.answer.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
    f.failed = true;
    return f;
  }
  const QString cgc = par->fieldByName(QStringLiteral("CGC")).asString();
  const QString host = par->fieldByName(QStringLiteral("EDOC_HOST")).asString().trimmed();
  const QString porta = par->fieldByName(QStringLiteral("EDOC_PORTA")).asString().trimmed();
  const QString grupo = par->fieldByName(QStringLiteral("EDOC_GRUPO")).asString();
  const QString usuario = par->fieldByName(QStringLiteral("EDOC_USUARIO")).asString();
  const QString senha = par->fieldByName(QStringLiteral("EDOC_SENHA")).asString();

  QString body;
  auto cache = novaQuery(QStringLiteral(
      "select xml from ZORDA.CACHE_CADASTRO where cnpj = :pCNPJ and uf = :pUF and data >= (sysdate - 1)"));
  cache->paramByName(QStringLiteral("pCNPJ")).setAsString(CNPJ);
  cache->paramByName(QStringLiteral("pUF")).setAsString(UF);
  cache->open();
  // Rows up to one day old qualify, but one without a cStat is passed over. If none is usable,
  // body stays empty and the middleware is asked.
  for (; !cache->eof(); cache->next()) {
    const QString cached = cache->field(0).asString();
    if (!GetValueTag(QStringLiteral("cStat"), cached).isEmpty()) {
      body = cached;
      break;
    }
  }

  try {
    if (body.isEmpty()) {
      const QString base = host.startsWith(QLatin1String("http"))
                               ? host + QLatin1Char(':') + porta
                               : QStringLiteral("http://") + host + QLatin1Char(':') + porta;
      const QUrl url(base + QStringLiteral("/ManagerAPIWeb/nfe/conscad"));
      // Bad settings are caught before anything is sent. The message shows only scheme, host and
      // port, never the user or password.
      if (!url.isValid() || url.host().isEmpty() ||
          (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw ConsultaFalhou{QStringLiteral("Endereço do eDoc inválido: %1").arg(base)};
      zorda::net::HttpRequest request("GET", url);
      request.addQueryItem(QStringLiteral("grupo"), grupo);
      request.addQueryItem(QStringLiteral("cnpj"), cgc);
      request.addQueryItem(QStringLiteral("CNPJConsCad"), CNPJ);
      request.addQueryItem(QStringLiteral("UF"), UF);
      request.setHeader("encode", "true");
      request.setHeader("cnpj", cgc.toUtf8());
      request.setHeader("grupo", grupo.toUtf8());
      request.setBasicAuth(usuario, senha);
      // This service has a read timeout of its own, apart from the other HTTP calls.
      zorda::net::HttpClient http(ServiceSettings::http(ServiceSettings::conscadReadTimeoutMs()));
      const zorda::net::HttpResponse response = http.send(request);
      if (!response.isSuccess())
        throw ConsultaFalhou{QStringLiteral("HTTP/1.1 %1 %2").arg(response.status).arg(QString::fromLatin1(response.reasonPhrase))};
      body = response.text();
      // Only the registry's answers about the taxpayer are kept: a middleware error or a service
      // stopped for a while would otherwise stand for the whole day.
      if (body.size() <= kCacheLimit && respostaDoCadastro(GetValueTag(QStringLiteral("cStat"), body)) &&
          !erroDoMiddleware(body)) {
        // One block purges old rows, drops the earlier answer for the same key and inserts the new
        // one, so the key does not pile up rows. With trunc, a write on Thursday at 15:00 purges
        // what is dated up to Tuesday 00:00. The insert names no data column, so the table has to
        // fill it for the lookup above to find the row.
        auto write = novaQuery(QStringLiteral(
            "BEGIN\n"
            "  delete ZORDA.CACHE_CADASTRO where data <= trunc(sysdate-2);\n"
            "  delete ZORDA.CACHE_CADASTRO where cnpj = :pCNPJ and uf= :pUF;\n"
            "  insert into ZORDA.CACHE_CADASTRO(cnpj, uf, xml) values (:pCNPJ, :pUF, :pXML);\n"
            "END;"));
        write->paramByName(QStringLiteral("pCNPJ")).setAsString(CNPJ);
        write->paramByName(QStringLiteral("pUF")).setAsString(UF);
        write->paramByName(QStringLiteral("pXML")).setAsString(body);
        write->execSql();
      }
    }
    // Cached and fresh bodies take the same path from here.
    parseAnswer(body, f.answer);
  } catch (const ConsultaFalhou& e) {
    // The statuses are emptied so that a failed answer cannot be taken for a registry reply. The
    // XML, if parsing had begun, stays.
    f.answer.SituacaoCadastro.clear();
    f.answer.SituacaoRetorno.clear();
    f.answer.MotivoRetorno = e.text;
    f.failed = true;
  } catch (const std::exception& e) {
    f.answer.SituacaoCadastro.clear();
    f.answer.SituacaoRetorno.clear();
    f.answer.MotivoRetorno = exceptionText(e);
    f.failed = true;
  }
  return f;
}

// Shows XMLCadastro as it stands, so the callers format the CEP first.
void TF_SEFAZ::showAddress() {
  L_nome->setCaption(XMLCadastro.Nome);
  R_endereco1->setText(XMLCadastro.Endereco + QLatin1Char(' ') + XMLCadastro.Numero + QLatin1Char(' ') +
                       XMLCadastro.Bairro + QLatin1Char(' ') + XMLCadastro.Cidade + QLatin1Char('-') + XMLCadastro.UF);
  L_cep->setCaption(XMLCadastro.CEP);
}

// Returns 0 when the registration's situation is "1", 1 for another situation, -1 when the
// registry knows no registration, and 9 when nothing usable was learned. It writes XMLCadastro but
// leaves it to the caller to store the code in _Resultado.
int TF_SEFAZ::ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF) {
  progress(QStringLiteral("Incializando variáveis de ambiente"));
  Inicializa(CodigoEmpresa);
  _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
  _Documento = CNPJ;
  progress(QStringLiteral("Manager eDoc Consultando Sefaz"));
  Fetch f;
  try {
    f = fetchAnswer(CNPJ, UF);
  } catch (const std::exception& e) {
    // Takes the database failures that fetchAnswer lets through. The reason goes to MotivoRetorno
    // and the user sees only a general message.
    XMLCadastro.SituacaoRetorno.clear();
    XMLCadastro.MotivoRetorno = exceptionText(e);
    ShowMessage(QStringLiteral("Conexão com eDoc falhou"));
    return 9;
  }
  // Only the answer's own fields are copied for now. The taxpayer's data follows once the status
  // shows that there is a registration.
  XMLCadastro.XML = f.answer.XML;
  XMLCadastro.SituacaoRetorno = f.answer.SituacaoRetorno;
  XMLCadastro.MotivoRetorno = f.answer.MotivoRetorno;
  progress(QStringLiteral("Analisando retorno"));
  progress(QStringLiteral("Retorno: ") + XMLCadastro.SituacaoRetorno + QStringLiteral(" - ") + XMLCadastro.MotivoRetorno);
  if (f.failed)
    return 9;

  const QString& stat = XMLCadastro.SituacaoRetorno;
  if (stat == QLatin1String("111")) {
    XMLCadastro = f.answer;
    // parseAnswer reduced the CEP to digits; this puts it into the form that is shown and looked
    // up.
    XMLCadastro.CEP = insereTracoCep(XMLCadastro.CEP);
    showAddress();
    return XMLCadastro.SituacaoCadastro == QLatin1String("1") ? 0 : 1;
  }
  if (stat == QLatin1String("112")) {
    // The state registration number already on file for this CNPJ, in digits, tells which of
    // several registrations is the client's own. It is empty for a client not yet registered.
    auto q = novaQuery(QStringLiteral("SELECT ZORDA.SO_NUMERO(INSCRICAO_ESTADUAL) FROM ZORDA_FIN.CLIENTE "
                                      "WHERE ZORDA.SO_NUMERO(CGC) = ZORDA.SO_NUMERO(:CNPJ)"));
    q->paramByName(QStringLiteral("CNPJ")).setAsString(CNPJ);
    q->open();
    const QString ieCliente = q->isEmpty() ? QString() : q->field(0).asString();
    const QString xml = XMLCadastro.XML;
    const QString open = QStringLiteral("<infCad>"), close = QStringLiteral("</infCad>");
    // Marks that no complete block has been seen; it never leaves this method.
    int result = -2;
    // Stops at the first registration that is enabled or is the client's own, and XMLCadastro then
    // holds that one. Situations 0, 1, 0 with no match on file stop at the second and return 0. If
    // no block qualifies, the last one read stays and the result is 1.
    for (int at = xml.indexOf(open); at >= 0; at = xml.indexOf(open, at + open.size())) {
      const int end = xml.indexOf(close, at);
      // An unclosed block ends the scan, and the result of the blocks before it stands.
      if (end < 0)
        break;
      const QString block = xml.mid(at + open.size(), end - at - open.size());
      const bool address = FindString(QStringLiteral("<ender>"), block);
      readBlock(block, XMLCadastro, address);
      // The CEP is formatted only when this block has just supplied one; otherwise a value already
      // formatted would go through again.
      if (address) {
        XMLCadastro.CEP = insereTracoCep(XMLCadastro.CEP);
        showAddress();
      }
      const bool enabled = XMLCadastro.SituacaoCadastro == QLatin1String("1");
      result = enabled ? 0 : 1;
      // The test for an empty number matters: a block without an IE would otherwise equal an empty
      // number on file and end the search too early.
      if (enabled || (!ieCliente.isEmpty() && zorda::rotinas::SoNumeros(XMLCadastro.IE) == ieCliente))
        break;
    }
    // An answer with several registrations and none in it cannot tell the client's situation.
    return result == -2 ? 9 : result;
  }
  // Only the registry's "not registered as a taxpayer in the state" rejections (259 for a CNPJ, 264
  // for a CPF) say the client has no registration. Any other status (a service stopped, 108 and 109,
  // a refused request, a missing status) means nothing was consulted: such a client must not pass as
  // exempt.
  if (stat == QLatin1String("259") || stat == QLatin1String("264"))
    return -1;
  return 9;
}

void TF_SEFAZ::FormShow(TComponent*) {
  // The caption and the number come from _TipoDocumento and _Documento, so they must be set before
  // the form is shown.
  LTipoDocumento->setCaption(NomeDocumento());
  edDocumento->setText(_Documento);
  Panel1->hide();
  resize(width(), v_Height - kPanelHeight);
}

int TF_SEFAZ::ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ) {
  _CodigoEmpresa = CodigoEmpresa;
  _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
  _Documento = CNPJ;
  // Closed before the first "Prosseguir": nothing was consulted, never "registered and enabled".
  _Resultado = -1;
  // The outcome is the code left by the last "Prosseguir"; the modal result is not passed on.
  ShowModal();
  return _Resultado;
}

// Consults, then adds the CEP check to the result and decides between showing the address panel
// and offering another try. A registration without a CEP skips the check and keeps its 0 or 1.
void TF_SEFAZ::cxButton1Click(TComponent*) {
  _Resultado = ConsultaCNPJ(_CodigoEmpresa, _Documento, cmbUF->Text());
  if (_Resultado == 0 || _Resultado == 1) {
    progress(QStringLiteral("Validando CEP..."));
    // Without a CEP there is no address of the service to offer: the second choice stays off, so
    // "Confirmar" can never copy an empty or an earlier consultation's address into the record.
    R_endereco2->setEnabled(!XMLCadastro.CEP.isEmpty());
    // Clears the address text of an earlier consultation in the same dialog.
    R_endereco2->setText(QString());
    R_endereco1->setChecked(true);
    if (!XMLCadastro.CEP.isEmpty()) {
      // -1 means that the CEP is unknown and 0 that it was found; other codes count as a
      // communication failure. The address found stays in _F_CEP->Dados, where b_confirmarClick
      // reads it.
      switch (_F_CEP->Consulta(XMLCadastro.CEP)) {
        case -1:
          progress(QStringLiteral("CEP não encontrado!"));
          R_endereco2->setText(QStringLiteral("CEP não encontrado!"));
          R_endereco2->setEnabled(false);
          R_endereco1->setChecked(true);
          // Replaces the 0 or 1, so from here the registration's situation can be read only in
          // XMLCadastro.SituacaoCadastro. The panel still opens, with the registry's address as
          // the only choice.
          _Resultado = 3;
          break;
        case 0: {
          progress(QStringLiteral("Escolha o endereço e clique em \"Confirmar\"."));
          const TDadosCEP& d = _F_CEP->Dados;
          R_endereco2->setText(d.Endereco + QLatin1Char(' ') + d.Bairro + QLatin1Char(' ') + d.Municipio +
                               QLatin1Char('-') + d.UF);
          // The registration's own situation stays: a found CEP does not make a disabled client enabled.
          break;
        }
        default:
          progress(QStringLiteral("Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e "
                                  "tente consultar novamente."));
          // Discards the successful registry result as well, so the user is asked about a new
          // consultation.
          _Resultado = 9;
          break;
      }
    }
  }
  // With 3 the registry's address is still valid, so it can be confirmed like the others.
  if (_Resultado == 0 || _Resultado == 1 || _Resultado == 3) {
    resize(width(), v_Height);
    Panel1->show();
    b_confirmar->setEnabled(true);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja efetuar nova consulta?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgButtons() | TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
    // The dialog stays open with the same document, so another state can be tried.
    cmbUF->setFocus();
    return;
  }
  setModalResult(mrCancel);
}

void TF_SEFAZ::b_confirmarClick(TComponent*) {
  // The registry's address is already in XMLCadastro, so only the second choice has anything to
  // copy.
  if (R_endereco2->Checked() && R_endereco2->isEnabled()) {
    const TDadosCEP& d = _F_CEP->Dados;
    XMLCadastro.Endereco = d.Endereco;
    XMLCadastro.Bairro = d.Bairro;
    XMLCadastro.Cidade = d.Municipio;
    XMLCadastro.UF = d.UF;
    // The number belonged to the registry's street and would be wrong beside another one. The CEP
    // stays, since it is the one the new address was looked up with.
    XMLCadastro.Numero.clear();
  }
  setModalResult(mrOk);
}


namespace {

// As a client registration asks for a new CNPJ: a demo client's, the session's company consulting.
// "Prosseguir" asks the e-document middleware, which the demo does not run.
const ScreenRegistration registro({QStringLiteral("TF_SEFAZ"), {QStringLiteral("CODIGO_CLIENTE")}, {QStringLiteral("9001")},
                                   [](const QStringList& k) {
                                     auto q = novaQuery(QStringLiteral("SELECT CGC FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CLIENTE"));
                                     q->paramByName(QStringLiteral("CLIENTE")).setAsFloat(screenKeyNumber(k[0]));
                                     q->open();
                                     // Checked before the form is created, so nothing has to be
                                     // freed on this path.
                                     if (q->isEmpty())
                                       throw Error(QStringLiteral("No client %1").arg(k[0]));
                                     const QString cgc = q->field(0).asString();
                                     F_SEFAZ = zorda::ui::create<TF_SEFAZ>(TApplication::current());
                                     TF_SEFAZ* f = F_SEFAZ;
                                     try {
                                       f->ConsultaNovoCNPJ(RetornaEmpresa().toDouble(), cgc);
                                     } catch (...) {
                                       // The form is freed on both ways out, and the error still
                                       // reaches whoever opened the screen.
                                       f->Free();
                                       throw;
                                     }
                                     f->Free();
                                   }});

}  // namespace

}  // namespace zorda::framework::services
