// What follows an authorisation: the selection check of the document buttons, the remittance type
// of the boletos, the boletos generated and e-mailed right after a send, and the certificates. The
// boleto form "Detalhe Nota Faturada" and the certificate form are other libraries' screens: they
// plug into the seams below; until one is installed, its step is refused by name.
#include "edoc/U_eDoc.h"
#include "edoc/U_ImprimeDocumento.h"
#include "edoc/U_eDocImpressaoDocumentos.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/HomologacaoBoleto.h"
#include "platform/data/datasetrowsource.h"
#include "platform/ui/messages.h"

#include <map>

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

FormularioBoletoEDoc::~FormularioBoletoEDoc() = default;
// Empty until a form is installed, so it has to be tested before each call: calling an empty
// std::function throws. Each call yields a form owned by the caller.
std::function<std::unique_ptr<FormularioBoletoEDoc>()> fabricaFormularioBoleto;
std::function<void()> formularioCertificado;

// The map is a local static, built at the first call, so a layout may register itself during
// static initialisation of another file without depending on the order. Keys must be upper case,
// because btnDocumentosClick() upper-cases the configured name before it searches.
std::map<QString, std::function<void(LibraryGlobal<TF_eDoc>*)>>& exportacoesDuplicataEDoc() {
  static std::map<QString, std::function<void(LibraryGlobal<TF_eDoc>*)>> familia;
  return familia;
}

// Switches the print buttons used in place of habilitarBotoes() when the company works without
// NF-e. btnFormulario also needs the load page to be active. habilitarCasoException overrides the
// first argument for two buttons only: with (false, true) they are enabled while btnIntegral and
// btnFormulario stay off.
void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException) {
  for (TButton* b : {btnIntegral, btnDocumentosSemNFe, btnComprovanteSemNFe})
    b->setEnabled(habilitar);
  btnFormulario->setEnabled(habilitar && PageControl1->ActivePage() == TabSheetRomaneio);
  if (habilitarCasoException) {
    btnDocumentosSemNFe->setEnabled(true);
    btnComprovanteSemNFe->setEnabled(true);
  }
}

// Previews the commitment term for the loads of the selected invoices. The document number comes
// from the parameters of the company on the list's current row, and a missing number stops the
// action before the selection is even read.
void TF_eDoc::btnTermoCompromissoClick(TComponent* /*Sender*/) {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT VP.ID_DOCUMENTO_TERMO_COMPROMISSO FROM ZORDA_VEN.PARAMETROS VP, ZORDA_FIS.EMPRESA E"
      " WHERE E.CODIGO_EMPRESA = VP.CODIGO_EMPRESA AND VP.CODIGO_EMPRESA = :EMPRESA"));
  zorda::data::Query* lista = listaAtual();
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(lista ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0);
  q->open();
  // A company without a parameter row and one whose document is null end in the same warning.
  if (q->isEmpty() || q->field(0).isNull()) {
    MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais "
                              "aba Faturamento. Verifique!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // The returned query is not needed here: the call is made for the selection it leaves under key
  // 1, which the next query reads, so the two must stay in this order.
  selecionarNFe();
  // DISTINCT because several invoices usually share a load and the term is wanted once per load.
  // Invoices outside a load drop out; when nothing remains the method ends without a message.
  auto cargas = zorda::framework::novaQuery(QStringLiteral(
      "SELECT DISTINCT SEQUENCIAL_ROMANEIO FROM ZORDA_MAT.NOTA_SAIDA"
      " WHERE ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 1) AND SEQUENCIAL_ROMANEIO IS NOT NULL"
      " ORDER BY SEQUENCIAL_ROMANEIO"));
  cargas->open();
  QStringList romaneios;
  for (cargas->first(); !cargas->eof(); cargas->next())
    romaneios << cargas->field(0).asString();
  if (romaneios.isEmpty())
    return;
  const double documento = q->field(0).asFloat();
  TF_ImprimeDocumento* tela = zorda::ui::create<TF_ImprimeDocumento>(TApplication::current());
  // Frees the screen on return and also when the printing throws.
  struct Libera {
    TF_ImprimeDocumento* t;
    ~Libera() { t->Free(); }
  } libera{tela};
  zorda::data::Params parametros;
  // All loads travel in one text parameter, one per line: loads 101 and 102 become "101\r\n102".
  // That is why its type is String although the values are numbers.
  parametros.createParam(QStringLiteral("SEQUENCIAL_ROMANEIO"), zorda::data::FieldType::String).setAsString(romaneios.join(QStringLiteral("\r\n")));
  tela->ImprimeDocumentoSemTela(documento, parametros, tela->B_Visualiza);
}

namespace {
// The two texts go into a single arg() call, which replaces both markers in one pass, so a "%"
// sequence inside the first text is not taken for a marker.
QString textoIndisponivel(const QString& operacao, const QString& falta) {
  return QStringLiteral("A operação \"%1\" do Gerenciador e-Doc ainda não está disponível: %2 não está instalada.")
      .arg(operacao, falta);
}
const QString kFormularioBoleto = QStringLiteral("a tela \"Detalhe Nota Faturada\" (TF_eDocImpressaoBoleto)");

// The invoices of key 7 with the kind of document their payment takes: DUPLICATA "S" when the
// collection species of the order, else of the invoice, is of type "CA" (a trade duplicate), else
// boletos.
const char* const kSqlDocumentosFinanceiros =
    "SELECT NS.CODIGO_EMPRESA, R.DISTRIBUIR,"
    "       (SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.REPRESENTANTE REP, ZORDA_FIN.TIPO_COMISSAO TC, ZORDA_FIN.CLIENTE C"
    "         WHERE P.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
    "           AND TC.ID_TIPO_COMISSAO = REP.ID_TIPO_COMISSAO AND TC.COMPOSICAO = 'R'"
    "           AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND REP.ID_ENTIDADE = C.ID_ENTIDADE) AS ZUDOZIRA,"
    "       NS.SEQUENCIAL_ROMANEIO,"
    "       CASE WHEN NVL((SELECT EC.TIPO FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.ESPECIE_COBRANCA EC"
    "                       WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA),"
    "                     (SELECT EC.TIPO FROM ZORDA_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA))"
    "                 = 'CA' THEN 'S' ELSE 'N' END AS DUPLICATA,"
    "       NS.SEQUENCIAL_NOTA_SAIDA"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 7)"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC";
}  // namespace

// The trade-duplicate queries (invoices under key 8) the duplicate layouts read through
// sql_impressao_duplicata.
const char* const kSqlImpressaoDuplicata =
    "-- Q_Impressao_Duplicata\n"
    "SELECT T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, NS.NOTA_SAIDA, C.NOME AS NOME_CLIENTE, C.CGC"
    "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZORDA_MAT.NOTA_SAIDA NS,"
    "       ZORDA_FIN.ESPECIE_COBRANCA EC, ZORDA_FIN.CLIENTE C"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
    "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CA' AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 8)"
    " ORDER BY NS.NOTA_SAIDA, T.NUMERO_TITULO";
// For invoices billed without reading any receivable title: number and due date are made up from
// the invoice, so invoice 4512 gives title "4512-1", due on its issue date. The column names match
// those of the other three queries, since a layout reads whichever text was chosen by the same
// names.
const char* const kSqlDuplicataZudozira =
    "-- Q_Duplicata_Zudozira\n"
    "SELECT NS.NOTA_SAIDA || '-1' AS NUMERO_TITULO, NS.DATA_EMISSAO, NS.DATA_EMISSAO AS DATA_VENCIMENTO, NS.VALOR_TOTAL AS VALOR,"
    "       NS.NOTA_SAIDA, C.NOME AS NOME_CLIENTE, C.CGC"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C"
    " WHERE C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 8)"
    " ORDER BY NS.NOTA_SAIDA";
// Differs from the standard query in two points: the client is the title's and not the invoice's,
// and titles of every collection species are taken, not just those of type "CA".
const char* const kSqlImpressaoDuplicataMetodoC =
    "-- Q_Impressao_Duplicata_MetodoC\n"
    "SELECT T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO, T.VALOR, NS.NOTA_SAIDA, C.NOME AS NOME_CLIENTE, C.CGC"
    "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.CLIENTE C"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
    "   AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
    "   AND NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 8)"
    " ORDER BY NS.NOTA_SAIDA, T.NUMERO_TITULO";
// Also makes the title up from the invoice, but the due date adds the days of the order's payment
// terms: issued on 10 March with DIAS_PARCELA 30, it falls due on 9 April. The outer joins keep an
// invoice without order or terms, which is then due on its issue date.
const char* const kSqlDuplicataSemTitulo =
    "-- Q_DuplicataSemTitulo\n"
    "SELECT NS.NOTA_SAIDA || '-1' AS NUMERO_TITULO, NS.DATA_EMISSAO, NS.DATA_EMISSAO + NVL(CP.DIAS_PARCELA, 0) AS DATA_VENCIMENTO,"
    "       NS.VALOR_TOTAL AS VALOR, NS.NOTA_SAIDA, C.NOME AS NOME_CLIENTE, C.CGC"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    "  LEFT JOIN ZORDA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 8)"
    " ORDER BY NS.NOTA_SAIDA";

// Key 7 must hold the invoice ids before this call; an empty key gives an empty result. The rows
// come by descending SEQUENCIAL_NOTA_SAIDA, which matters to escolherSqlDuplicata(), as it decides
// by the first one.
std::unique_ptr<zorda::data::Query> TF_eDoc::abrirDocumentosFinanceiros() {
  auto docs = zorda::framework::novaQuery(QString::fromLatin1(kSqlDocumentosFinanceiros));
  docs->open();
  return docs;
}

// Picks the SQL the duplicate layouts will run. One text serves the whole selection and is decided
// by the first row, the invoice with the highest SEQUENCIAL_NOTA_SAIDA. With no row the text of
// the previous run stays in place. The cursor is left on the first row, so callers must rewind
// before they walk the rows.
void TF_eDoc::escolherSqlDuplicata(zorda::data::Query& docs) {
  docs.first();
  if (docs.isEmpty())
    return;
  const QString ramo = zorda::framework::RetornaRamoAtividade(docs.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  // Only the two business lines named here have special duplicates; every other company takes the
  // standard query.
  if (ramo != QLatin1String("FRIG") && ramo != QLatin1String("SOAP")) {
    sql_impressao_duplicata = QString::fromLatin1(kSqlImpressaoDuplicata);
    return;
  }
  // ZUDOZIRA counts the load's orders whose agent is the same entity as the client and has a
  // commission of composition 'R'. One such order, or a load with DISTRIBUIR "C", is enough to
  // print without titles.
  if (docs.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
      docs.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == QLatin1String("C")) {
    sql_impressao_duplicata = QString::fromLatin1(kSqlDuplicataZudozira);
    return;
  }
  // A load with an order of an agent of commission type 3 has duplicates without title.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.REPRESENTANTE REP WHERE P.SEQUENCIAL_ROMANEIO = :R"
      " AND REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND REP.ID_TIPO_COMISSAO = 3"));
  q->paramByName(QStringLiteral("R")).setAsFloat(docs.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
  q->open();
  sql_impressao_duplicata =
      QString::fromLatin1(q->field(0).asFloat() > 0 ? kSqlDuplicataSemTitulo : kSqlImpressaoDuplicataMetodoC);
}

// Stops unless every row is authorised or was issued in contingency. SITUACAO "A" passes; "D" and
// "P" pass only with a FORMA_EMISSAO other than 1. So "D" with form 1 is refused and "D" with form
// 5 accepted. All rows are walked before the warning, so that it names every refused document at
// once.
void TF_eDoc::verificaSelecaoAutorizada(zorda::data::Query& q) {
  QStringList recusadas;
  bool linhas = false;
  for (q.first(); !q.eof(); q.next()) {
    linhas = true;
    const QString s = q.fieldByName(QStringLiteral("SITUACAO")).asString();
    const bool contingencia = (s == QLatin1String("D") || s == QLatin1String("P")) &&
                              q.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() != 1;
    if (s != QLatin1String("A") && !contingencia)
      recusadas << q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString();
  }
  if (!recusadas.isEmpty()) {
    MessageDlg(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ") + recusadas.join(u',') +
                   QStringLiteral(" pois somente é permitido a impressão de Documentos de notas fiscais Autorizadas ou "
                                  "Emitidas em Contingência! "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // An empty selection refuses nothing above, so it needs a test of its own.
  if (!linhas) {
    MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
}

// Closes before opening because the rows depend on what the BeforeOpen handlers supply: an already
// open query would keep the rows of the previous list. The load tab takes precedence, and with
// neither tab visible nothing is opened.
void TF_eDoc::abrirNotasPlugBoleto() {
  if (TabSheetRomaneio->TabVisible()) {
    Q_NotasPlugBoleto.close();
    Q_NotasPlugBoleto.open();
  } else if (TabSheetNFe->TabVisible()) {
    Q_NotaSaidaPlugBoleto.close();
    Q_NotaSaidaPlugBoleto.open();
  }
}

void TF_eDoc::Q_NotasPlugBoletoBeforeOpen(zorda::data::DataSet& /*DataSet*/) {
  // Every load of the list, selected or not.
  LimpaClausulaIn(13);
  if (Q_Romaneio.isActive())
    for (Q_Romaneio.first(); !Q_Romaneio.eof(); Q_Romaneio.next())
      InsereClausulaIn(13, Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
}

// Unlike the load variant, this one takes a single invoice, that of the list's current row. A
// closed or empty list binds 0.
void TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen(zorda::data::DataSet& /*DataSet*/) {
  Q_NotaSaidaPlugBoleto.paramByName(QStringLiteral("ID_NOTA_FISCAL"))
      .setAsFloat(Q_NFe.isActive() && !Q_NFe.isEmpty() ? Q_NFe.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat() : 0);
}

// Puts the saved text back before opening. Visi() appends an ORDER BY to the text, so opening
// twice without this step would leave two of them in the statement.
void TF_eDoc::restaurarSQLPlugBoleto() {
  Q_ParametrosPlugBoleto.close();
  Q_ParametrosPlugBoleto.sql().setText(FSQLPlugBoleto);
  Q_ParametrosPlugBoleto.open();
}

// Shapes the title query for the visible tab. On the load tab key 9 gets the invoices and block
// CRITERIO-01 is switched on; on the invoice tab key 10 gets the titles and CRITERIO-00 is used.
// The source query must be open by then: if it is closed the key stays empty.
void TF_eDoc::Visi(zorda::data::DataSet& /*DataSet*/) {
  const QStringList blocos{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
  if (TabSheetRomaneio->TabVisible()) {
    LimpaClausulaIn(9);
    if (Q_NotasPlugBoleto.isActive())
      for (Q_NotasPlugBoleto.first(); !Q_NotasPlugBoleto.eof(); Q_NotasPlugBoleto.next())
        InsereClausulaIn(9, Q_NotasPlugBoleto.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
    // Both blocks are switched off before one is switched on, so exactly one criterion is left
    // active whatever the text held before.
    zorda::framework::AtivaBlocoSQL(Q_ParametrosPlugBoleto, blocos, false);
    zorda::framework::AtivaBlocoSQL(Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-01")}, true);
  } else if (TabSheetNFe->TabVisible()) {
    LimpaClausulaIn(10);
    if (Q_NotaSaidaPlugBoleto.isActive())
      for (Q_NotaSaidaPlugBoleto.first(); !Q_NotaSaidaPlugBoleto.eof(); Q_NotaSaidaPlugBoleto.next())
        InsereClausulaIn(10, Q_NotaSaidaPlugBoleto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    zorda::framework::AtivaBlocoSQL(Q_ParametrosPlugBoleto, blocos, false);
    zorda::framework::AtivaBlocoSQL(Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-00")}, true);
  }
  // The ordering line goes onto the text each time: the text is put back before every opening.
  Q_ParametrosPlugBoleto.sql().setText(Q_ParametrosPlugBoleto.sql().text() +
                                       QStringLiteral("\n ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER "));
  // The parameters are set last, once the text has its final form.
  Q_ParametrosPlugBoleto.paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(0);
  Q_ParametrosPlugBoleto.paramByName(QStringLiteral("DATA_BASE")).setAsDate(QDate::currentDate());
}

QString TF_eDoc::tipoRemessaBoleto() {
  // The remittance type of the account of the first title of the PlugBoleto title query; "SM"
  // when it has none or there is no title. The keys the queries filled are cleared again.
  QString tipo;
  // The order counts: abrirNotasPlugBoleto() opens the queries whose rows Visi() copies into the
  // keys, and only then is the title query opened. Callers must fill key 9 after this method and
  // not before, because it is cleared here on every path.
  try {
    abrirNotasPlugBoleto();
    restaurarSQLPlugBoleto();
    if (!Q_ParametrosPlugBoleto.isEmpty()) {
      auto q = zorda::framework::novaQuery(
          QStringLiteral("SELECT TIPO_REMESSA FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C"));
      Q_ParametrosPlugBoleto.first();
      q->paramByName(QStringLiteral("C")).setValue(Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).asVariant());
      q->open();
      // Trimmed, so a type made of blanks counts as none and ends up as "SM".
      tipo = q->isEmpty() ? QString() : q->field(0).asString().trimmed();
    }
  } catch (...) {
    // The keys are emptied on failure too, otherwise a later query on key 9 would pick up invoices
    // of this attempt.
    for (int chave : {9, 10, 13})
      LimpaClausulaIn(chave);
    throw;
  }
  for (int chave : {9, 10, 13})
    LimpaClausulaIn(chave);
  Q_ParametrosPlugBoleto.close();
  Q_NotasPlugBoleto.close();
  Q_NotaSaidaPlugBoleto.close();
  return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// Looks for titles still open among the invoices of key 9, which the caller must have filled. It
// answers true when none is open, and therefore also when the invoices have no title at all.
bool TF_eDoc::titulosBaixados() {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL"
      " AND RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 9)"));
  q->open();
  return q->field(0).asFloat() == 0;
}

// Key 7 must be filled before the call. For the account, a title without correspondent account but
// with account 12 uses 12 even if its bank's default is 30. The join to the account is an inner
// one, so a title for which none of the three is known takes no part in the check.
bool TF_eDoc::verificarHomologacaoBoletos() {
  // The titles of the invoices of key 7 by species, account (the correspondent account, else the
  // title's, else its bank's default one) and Supplier Pay authorisation; each group without such an
  // authorisation must be homologated.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA || '-' || CC.DIGITO AS CONTA,"
      "       T.SUPPLIER_CODIGO_AUTORIZACAO"
      "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZORDA_MAT.NOTA_SAIDA NS,"
      "       ZORDA_FIN.BANCO B, ZORDA_FIN.CONTA_CORRENTE CC"
      " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      "   AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 7)"
      "   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO"
      "   AND CC.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQ_CONTA_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))"
      " GROUP BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA || '-' || CC.DIGITO,"
      "          T.SUPPLIER_CODIGO_AUTORIZACAO"));
  q->open();
  // No title means nothing to generate; false makes both callers skip the boletos.
  if (q->isEmpty())
    return false;
  // A group with a Supplier Pay authorisation passes without being asked about. The first group
  // that is not homologated settles the answer for the whole selection.
  for (q->first(); !q->eof(); q->next())
    if (q->fieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).isNull() &&
        !zorda::framework::BoletoHomologado(q->fieldByName(QStringLiteral("CONTA")).asString(), true,
                                            q->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat(),
                                            q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat()))
      return false;
  return true;
}

// Runs after a send, so a failure is written to the log and not thrown: the documents have already
// gone out. Remittance types "PM" and "PA" go to gerarBoletosPlugBoleto(), "SM" to the boleto
// form, and any other type produces nothing.
void TF_eDoc::gerenciarBoletosAposEnvio(zorda::data::Query& selecao) {
  try {
    // Reopened so that the rows show the state after the send; the authorised ones are picked by
    // SITUACAO further on.
    selecao.close();
    selecao.open();
    const QString tipo = tipoRemessaBoleto();
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
      gerarBoletosPlugBoleto();
      return;
    }
    if (tipo != QLatin1String("SM"))
      return;
    selecao.first();
    // The first row decides for all: if it already has a LINHA_DIGITAVEL the run is a resend,
    // otherwise a first send.
    const bool reenviar = !selecao.isEmpty() && !selecao.fieldByName(QStringLiteral("LINHA_DIGITAVEL")).asString().trimmed().isEmpty();
    gerarBoletosNotasAutorizadas(selecao, reenviar ? TOperacaoBoleto::opReenviar : TOperacaoBoleto::opEnviar);
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
}

// Generates and sends the boletos of the authorised invoices in the selection, reporting to the
// log alone. Key 7 carries the invoices to the document and homologation queries, key 9 the ones
// that take a boleto. Every way out from here on has to clear both keys, hence the call to limpa()
// before each return.
void TF_eDoc::gerarBoletosNotasAutorizadas(zorda::data::Query& selecao, TOperacaoBoleto operacao) {
  try {
    // Has to come before key 9 is filled, since tipoRemessaBoleto() empties that key. For the same
    // reason the loop below can add to key 9 without clearing it.
    const QString remessa = tipoRemessaBoleto();
    LimpaClausulaIn(7);
    // A selection may mix states after a send; rejected or pending invoices get no boleto.
    for (selecao.first(); !selecao.eof(); selecao.next())
      if (selecao.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"))
        InsereClausulaIn(7, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    auto docs = abrirDocumentosFinanceiros();
    int boletos = 0;
    QStringList empresas;
    QVariant empresa;
    for (docs->first(); !docs->eof(); docs->next()) {
      empresa = docs->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asVariant();
      // Invoices paid by trade duplicate are left out of key 9 and do not count as boletos.
      if (docs->fieldByName(QStringLiteral("DUPLICATA")).asString() == QLatin1String("S"))
        continue;
      InsereClausulaIn(9, docs->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
      ++boletos;
      if (!empresas.contains(empresa.toString()))
        empresas << empresa.toString();
    }
    const auto limpa = [] {
      LimpaClausulaIn(7);
      LimpaClausulaIn(9);
    };
    // Tested again although gerenciarBoletosAposEnvio() has already done so, because this method
    // works out the remittance type itself and does not rely on its caller.
    if (boletos == 0 || remessa != QLatin1String("SM")) {
      limpa();
      return;
    }
    // One boleto run is composed with one company's parameters and payee.
    if (empresas.size() > 1) {
      exibirLog(QStringLiteral("Atenção! Boletos de notas de empresas diferentes (") + empresas.join(QStringLiteral(", ")) +
                    QStringLiteral(") não podem ser gerados juntos. Gere os boletos de cada empresa separadamente."),
                clRed);
      limpa();
      return;
    }
    if (!fabricaFormularioBoleto) {
      exibirLog(textoIndisponivel(QStringLiteral("Envia"), kFormularioBoleto), clRed);
      limpa();
      return;
    }
    std::unique_ptr<FormularioBoletoEDoc> boleto = fabricaFormularioBoleto();
    boleto->Empresa = empresa.toInt();
    // Keeps the automatic run from sending a boleto that is already there. The documents button
    // sets this to false.
    boleto->EnviaBoletoApenasSeNaoExistir = true;
    exibirLog(QString(), clBlack);
    try {
      // A false answer ends the run with no further line in the log.
      if (verificarHomologacaoBoletos()) {
        exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), clBlack);
        if (boleto->GerenciarGeracaoBoleto(operacao, true, false))
          exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), clGreen);
        else
          exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), clRed);
      }
    } catch (...) {
      // The outer handler cannot reach limpa(), which is local to its try block, so the keys are
      // cleared here before the error goes on to be logged.
      limpa();
      throw;
    }
    limpa();
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
}

// Opens the certificate form once for each selected invoice, one after the other. The form gets no
// argument; the selection stands on the invoice in question during each call.
void TF_eDoc::BtnCertificadosClick(TComponent* /*Sender*/) {
  zorda::data::Query& sel = selecionarNFe();
  verificaSelecaoAutorizada(sel);
  // indisponivel() must not return here, because the loop below would then call an empty function.
  if (!formularioCertificado)
    indisponivel(QStringLiteral("Certificados"),
                 QStringLiteral("a tela \"Parâmetros de Impressão do Certificado / Guia\" (TF_Rel_Nota_Avulsa_Certificado_Inspecao)"));
  for (sel.first(); !sel.eof(); sel.next())
    formularioCertificado();
}

namespace {
// The return voucher of the invoice: bulletins of goods returned for credit ('C') whose inbound
// invoice (not yet used as voucher) is the note's.
const char* const kSqlVoucher =
    "SELECT B.ID_BOLETIM_OCORRENCIA_DEV, NE.NOTA_ENTRADA AS NUMERO_NOTA_ENTRADA, NE.SERIE AS SERIE_NOTA_ENTRADA,"
    "       NS.NOTA_SAIDA AS NUMERO_NOTA_SAIDA, NS.SERIE AS SERIE_NOTA_SAIDA, NE.VALOR_TOTAL, NE.SEQUENCIAL_NOTA_ENTRADA"
    "  FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV B, ZORDA_MAT.NOTA_ENTRADA NE, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_NFE.NOTA_FISCAL N"
    " WHERE N.ID_NOTA_FISCAL = :ID_NOTAFISCAL AND NE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA"
    "   AND B.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND B.OPCAO_DEVOLUCAO = 'C'"
    "   AND NVL(NE.VOUCHER_UTILIZADO, 0) = 0 AND NS.SEQUENCIAL_NOTA_SAIDA (+) = B.SEQUENCIAL_NOTA_SAIDA";

// Invoices of the clients of the loads under key 14 whose receipt stub has not come back within
// the company's days: on loads (with the order's sales agent) and outside them.
const char* const kSqlRelatorio =
    "SELECT * FROM ("
    "SELECT ZORDA.SO_NUMERO(C.CGC) AS CNPJ_CLIENTE, NVL(C.RAZAO_SOCIAL, C.NOME) AS RAZAO_SOCIAL_CLIENTE, NS.NOTA_SAIDA, NS.SERIE,"
    "       NS.DATA_EMISSAO, NS.VALOR_TOTAL, R.PLACA_VEICULO, R.SEQUENCIAL_ROMANEIO, NS.SITUACAO, N.CHAVE_ACESSO AS CODBARRA,"
    "       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, P.CODIGO_REPRESENTANTE, REP.NOME_FANTASIA AS RAZAO_SOCIAL, USER AS USUARIO"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
    "  JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
    "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  JOIN ZORDA_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    "  LEFT JOIN ZORDA_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"
    " WHERE NVL(NS.SITUACAO, ' ') <> 'C' AND VP.IMPRIME_CANHOTO_PENDENTE_FAT = 1"
    "   AND SYSDATE - NS.DATA_SAIDA >= NVL(VP.CANHOTO_PENDENTE_DIAS, 0)"
    "   AND P.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS)"
    "   AND NS.CODIGO_CLIENTE IN (SELECT X.CODIGO_CLIENTE FROM ZORDA_MAT.NOTA_SAIDA X"
    "                              WHERE X.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14))"
    "   AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA_CANHOTO K WHERE K.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "                      AND K.NUMERO_CANHOTO IS NOT NULL)"
    " UNION ALL "
    "SELECT ZORDA.SO_NUMERO(C.CGC), NVL(C.RAZAO_SOCIAL, C.NOME), NS.NOTA_SAIDA, NS.SERIE, NS.DATA_EMISSAO, NS.VALOR_TOTAL,"
    "       R.PLACA_VEICULO, NS.SEQUENCIAL_ROMANEIO, NS.SITUACAO, N.CHAVE_ACESSO, E.RAZAO_SOCIAL, NULL, NULL, USER"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS"
    "  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    "  JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  JOIN ZORDA_VEN.PARAMETROS VP ON VP.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    "  LEFT JOIN ZORDA_NFE.NOTA_FISCAL N ON N.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"
    " WHERE NVL(NS.ORIGEM, ' ') <> 'A' AND NVL(NS.SITUACAO, ' ') <> 'C' AND VP.IMPRIME_CANHOTO_PENDENTE_FAT = 1"
    "   AND SYSDATE - NS.DATA_SAIDA >= NVL(VP.CANHOTO_PENDENTE_DIAS, 0)"
    "   AND NS.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS)"
    "   AND NS.CODIGO_CLIENTE IN (SELECT X.CODIGO_CLIENTE FROM ZORDA_MAT.NOTA_SAIDA X"
    "                              WHERE X.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14))"
    "   AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_SAIDA_CANHOTO K WHERE K.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"
    "                      AND K.NUMERO_CANHOTO IS NOT NULL)"
    ") ORDER BY RAZAO_SOCIAL_CLIENTE, DATA_EMISSAO, NOTA_SAIDA";

using zorda::printing::ReportItem;

// Font sizes are in points, while the positions and sizes of the report items are in millimetres.
QFont fonte(int pontos, bool negrito = false) {
  QFont f(QStringLiteral("Arial"), pontos);
  f.setBold(negrito);
  return f;
}
// Takes the item by value and returns it, so that it can be wrapped around the factory calls and
// the result added to a band in one expression.
ReportItem comFonte(ReportItem i, const QFont& f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
  i.font = f;
  i.alignment = a;
  return i;
}

// The company logo, loaded into the report's image once per screen; a failure leaves it empty.
void logoUmaVez(zorda::printing::ReportBand& banda, const QString& imagem, bool& carregado) {
  ReportItem* logo = banda.item(imagem);
  if (!logo || !logo->visible || carregado)
    return;
  // Set before the attempt, so a logo that cannot be loaded is not tried again at every page
  // header.
  carregado = true;
  try {
    logo->image = zorda::framework::CarregaLogotipo();
  } catch (const std::exception&) {
  }
}
}  // namespace

// Builds the two queries and the two reports on the first call; ppVoucher serves as the mark that
// this has been done. Each report holds a bare pointer to its row source, and the source refers to
// its query, so queries and sources are kept as members and must outlive the reports. The field
// names given to the items are column names of the two SQL texts above: renaming a column there
// means renaming it here.
void TF_eDoc::montarRelatoriosDocumentos() {
  if (ppVoucher)
    return;
  QVoucher = zorda::framework::novaQuery(QString::fromLatin1(kSqlVoucher));
  Q_Relatorio = zorda::framework::novaQuery(QString::fromLatin1(kSqlRelatorio));
  fonteVoucher_ = std::make_unique<zorda::data::DataSetRowSource>(*QVoucher);
  fonteRelatorio_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_Relatorio);

  // The return voucher: one framed card in the page header of a 127 x 297 mm page.
  ppVoucher = std::make_shared<zorda::printing::Report>();
  ppVoucher->title = QStringLiteral("Voucher");
  ppVoucher->setCustomPaper(127, 297);
  ppVoucher->data = fonteVoucher_.get();
  // The whole card sits in the page header and there is no detail band, so the header must be high
  // enough for the frame: 27.3 of its 30 mm.
  auto& h = ppVoucher->pageHeader;
  h.height = 30;
  h.add(ReportItem::box(QStringLiteral("ppShape1"), QRectF(0, 0, 110.6, 27.3)));
  h.add(ReportItem::picture(QStringLiteral("ppImage7"), QRectF(1, 1, 30.7, 14), QImage()));
  // The shaded bar is added before the amount that lies on it.
  ReportItem barra = ReportItem::box(QStringLiteral("ppShapeValor"), QRectF(60, 1, 49.6, 8), 0);
  barra.fill = QColor(QRgb(0xDADEDA));  // 14342874 as the report colour
  h.add(barra);
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextValor"), QRectF(61, 1, 47.6, 8), QStringLiteral("VALOR_TOTAL"),
                                       QStringLiteral("R$ #,0.00")),
                 fonte(11, true), Qt::AlignRight | Qt::AlignVCenter));
  const QFont oito = fonte(8);
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelVoucher"), QRectF(33, 1, 26, 4), QStringLiteral("Número Voucher:")), oito));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextVoucher"), QRectF(33, 5, 26, 4), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")), oito));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelEntrada"), QRectF(33, 11, 30, 4), QStringLiteral("Número Nota Entrada:")), oito));
  // The number of the inbound invoice; the "Cupom" fields further down show the outbound one. That
  // one is outer-joined, so those fields stay blank when the bulletin has no outbound invoice.
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEntrada"), QRectF(63, 11, 15, 4), QStringLiteral("NUMERO_NOTA_ENTRADA")), oito));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelSerieEntrada"), QRectF(33, 15, 10, 4), QStringLiteral("Série:")), oito));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextSerieEntrada"), QRectF(43, 15, 10, 4), QStringLiteral("SERIE_NOTA_ENTRADA")), oito));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelCupom"), QRectF(80, 11, 12, 4), QStringLiteral("Cupom:")), oito));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextCupom"), QRectF(92, 11, 17, 4), QStringLiteral("NUMERO_NOTA_SAIDA")), oito));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelSerieCupom"), QRectF(80, 15, 10, 4), QStringLiteral("Série:")), oito));
  h.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextSerieCupom"), QRectF(90, 15, 10, 4), QStringLiteral("SERIE_NOTA_SAIDA")), oito));
  h.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(1, 20, 30, 6), QStringLiteral("VOUCHER")), fonte(11, true)));
  // The image is filled in when the header prints, not while the report is being built, so the
  // logo is loaded only if a voucher is shown. Each report has its own flag because each has its
  // own image item.
  h.beforePrint = [this](zorda::printing::ReportBand& b) { logoUmaVez(b, QStringLiteral("ppImage7"), logoVoucher_); };

  // The pending delivery receipts: A4, one group per client, one block per invoice.
  ppRelatorio = std::make_shared<zorda::printing::Report>();
  ppRelatorio->title = QStringLiteral("Relação de Canhotos");
  ppRelatorio->data = fonteRelatorio_.get();
  auto& c = ppRelatorio->pageHeader;
  c.height = 20;
  c.add(ReportItem::picture(QStringLiteral("ppImage3"), QRectF(0, 0, 40, 16), QImage()));
  c.add(comFonte(ReportItem::label(QStringLiteral("ppLabelTitulo"), QRectF(110, 4, 87, 8), QStringLiteral("Relação de Canhotos")),
                 fonte(14, true), Qt::AlignRight | Qt::AlignVCenter));
  c.add(ReportItem::line(QStringLiteral("ppLineCabecalho"), QRectF(0, 18, 197, 0)));
  c.beforePrint = [this](zorda::printing::ReportBand& b) { logoUmaVez(b, QStringLiteral("ppImage3"), logoRelatorio_); };
  zorda::printing::ReportGroup cliente;
  cliente.name = QStringLiteral("ppGroupCliente");
  // Grouping works on consecutive rows, so it relies on the query sorting by RAZAO_SOCIAL_CLIENTE
  // first; with another order the header of one client would appear several times.
  cliente.field = QStringLiteral("RAZAO_SOCIAL_CLIENTE");
  cliente.header.height = 8;
  cliente.header.add(ReportItem::box(QStringLiteral("ppShapeCliente"), QRectF(0, 1, 197, 6)));
  cliente.header.add(comFonte(ReportItem::label(QStringLiteral("ppLabelCliente"), QRectF(2, 1, 16, 6), QStringLiteral("Cliente:")), fonte(9, true)));
  cliente.header.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextCliente"), QRectF(18, 1, 177, 6), QStringLiteral("RAZAO_SOCIAL_CLIENTE")), fonte(9)));
  // The group is copied into the list, so its header has to be complete at this point.
  ppRelatorio->groups << cliente;
  auto& d = ppRelatorio->detail;
  // The boxes of the stub end at 40 mm (25 + 15 and 17 + 23), which leaves 2 mm between one
  // invoice and the next.
  d.height = 42;
  const QFont rotulo = fonte(9, true), valor = fonte(9), seis = fonte(6), oitoN = fonte(8, true), dezN = fonte(10, true);
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelNota"), QRectF(2, 1, 20, 5), QStringLiteral("Nota Saída:")), rotulo));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextNota"), QRectF(22, 1, 25, 5), QStringLiteral("NOTA_SAIDA")), valor));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelEmissao"), QRectF(50, 1, 16, 5), QStringLiteral("Emissão:")), rotulo));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEmissao"), QRectF(66, 1, 25, 5), QStringLiteral("DATA_EMISSAO"),
                                       QStringLiteral("dd/mm/yyyy")),
                 valor));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelCNPJ"), QRectF(95, 1, 12, 5), QStringLiteral("CNPJ:")), rotulo));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextCNPJ"), QRectF(107, 1, 40, 5), QStringLiteral("CNPJ_CLIENTE")), valor));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelAgente"), QRectF(2, 6, 15, 5), QStringLiteral("Agente:")), rotulo));
  // RAZAO_SOCIAL is the alias the query gives to the agent's trade name, not the client's name.
  // Invoices from the second half of the UNION have null there and print no agent.
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextAgente"), QRectF(17, 6, 75, 5), QStringLiteral("RAZAO_SOCIAL")), valor));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelValor"), QRectF(95, 6, 22, 5), QStringLiteral("Valor Total:")), rotulo));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextValor"), QRectF(117, 6, 30, 5), QStringLiteral("VALOR_TOTAL"),
                                       QStringLiteral("#,0.00;-#,0.00")),
                 valor));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelRomaneio"), QRectF(2, 11, 18, 5), QStringLiteral("Romaneio:")), oitoN));
  // Load and plate come from outer joins in the second half of the query, so either may be blank
  // for an invoice outside a load.
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextRomaneio"), QRectF(20, 11, 25, 5), QStringLiteral("SEQUENCIAL_ROMANEIO")), oitoN));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelPlaca"), QRectF(50, 11, 12, 5), QStringLiteral("Placa")), oitoN));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextPlaca"), QRectF(62, 11, 25, 5), QStringLiteral("PLACA_VEICULO")), oitoN));
  // The receipt stub.
  d.add(ReportItem::box(QStringLiteral("ppShapeEmpresa"), QRectF(2, 17, 160, 8)));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextEmpresa"), QRectF(3, 17, 158, 4), QStringLiteral("RAZAO_SOCIAL_EMPRESA")), seis));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextClienteCanhoto"), QRectF(3, 21, 158, 4), QStringLiteral("RAZAO_SOCIAL_CLIENTE")),
                 fonte(5)));
  // The boxes are laid edge to edge: the date box runs from 2 to 42, the signature box from 42 to
  // 162 and the NF-e box from 162 to 197, the full width of the header line. Changing one width
  // means moving its neighbours.
  d.add(ReportItem::box(QStringLiteral("ppShapeData"), QRectF(2, 25, 40, 15)));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelData"), QRectF(3, 25, 38, 4), QStringLiteral("DATA DE RECEBIMENTO")), seis));
  d.add(ReportItem::box(QStringLiteral("ppShapeAssinatura"), QRectF(42, 25, 120, 15)));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelAssinatura"), QRectF(43, 25, 118, 4),
                                   QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR")),
                 seis));
  // The access key of the electronic invoice, placed inside the signature box. It is null when the
  // invoice has no electronic record, because that join is an outer one.
  d.add(ReportItem::barcode(QStringLiteral("ppDBBarCode1"), QRectF(45, 30, 114, 9), zorda::printing::BarcodeType::Code128,
                            QStringLiteral("CODBARRA")));
  d.add(ReportItem::box(QStringLiteral("ppShapeNFe"), QRectF(162, 17, 35, 23)));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelNFe"), QRectF(163, 18, 33, 6), QStringLiteral("NF-e")), dezN, Qt::AlignCenter));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelNumero"), QRectF(163, 25, 8, 6), QStringLiteral("Nº")), dezN));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextNumero"), QRectF(171, 25, 25, 6), QStringLiteral("NOTA_SAIDA")), dezN));
  d.add(comFonte(ReportItem::label(QStringLiteral("ppLabelSerie"), QRectF(163, 32, 15, 6), QStringLiteral("SÉRIE :")), dezN));
  d.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextSerie"), QRectF(178, 32, 18, 6), QStringLiteral("SERIE")), dezN));
  auto& r = ppRelatorio->pageFooter;
  r.height = 8;
  const QFont oito8 = fonte(8);
  r.add(ReportItem::line(QStringLiteral("ppLineRodape"), QRectF(0, 0.5, 197, 0)));
  r.add(comFonte(ReportItem::label(QStringLiteral("ppLabelRodape"), QRectF(0, 1, 60, 5), QStringLiteral("Gerenciador e-Doc")), oito8));
  // The database session's user, which the query supplies as USER, not a name taken from the
  // screen.
  r.add(comFonte(ReportItem::dataField(QStringLiteral("ppDBTextUsuario"), QRectF(60, 1, 40, 5), QStringLiteral("USUARIO")), oito8));
  r.add(comFonte(ReportItem::system(QStringLiteral("ppSystemData"), QRectF(100, 1, 50, 5), zorda::printing::SystemField::DateTime,
                                    QStringLiteral("dd/mm/yyyy hh:nn")),
                 oito8));
  r.add(comFonte(ReportItem::system(QStringLiteral("ppSystemPagina"), QRectF(160, 1, 37, 5), zorda::printing::SystemField::PageNofM,
                                    QStringLiteral("%1/%2")),
                 oito8, Qt::AlignRight | Qt::AlignVCenter));
}

// Prints what goes with the selected documents. The remittance type splits the work first, then
// the page: CTe, trip and MDFe pages open the companion document screen, while the others print
// duplicates, boletos, the return voucher, the pending receipts and the pallet voucher, in that
// order. The buttons are disabled for the duration, and the error handlers enable them again.
void TF_eDoc::btnDocumentosClick(TComponent* /*Sender*/) {
  // Called before any key is filled, because it clears key 9 on its way out.
  const QString tipo = tipoRemessaBoleto();
  if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
    gerarBoletosPlugBoleto();
    return;
  }
  if (tipo != QLatin1String("SM"))
    return;
  const auto limpa = [] {
    LimpaClausulaIn(7);
    LimpaClausulaIn(8);
    LimpaClausulaIn(9);
  };
  // Read once and kept, so that the set of buttons switched off at the start is also the one
  // switched on at the end.
  const bool semNFe = paisEmpresa() == 5860;
  const auto botoes = [&](bool habilitar) {
    if (semNFe)
      habilitaControlesImpressao(habilitar, false);
    else
      habilitarBotoes(habilitar, false);
  };
  botoes(false);
  if (TabSheetCTe->TabVisible() || PageControl1->ActivePage() == TabSheetViagem || PageControl1->ActivePage() == TabSheetMDFe) {
    try {
      LimpaClausulaIn(16);
      try {
        // A failure while reading the selection is swallowed: the companion screen still opens,
        // with whatever ids had reached key 16 by then.
        zorda::data::Query& sel = selecionarCTe();
        for (sel.first(); !sel.eof(); sel.next())
          InsereClausulaIn(16, sel.fieldByName(QStringLiteral("ID_CTE")).asFloat());
      } catch (const std::exception&) {
      }
      {
        TF_eDocImpressaoDocumentos* companheiros = zorda::ui::create<TF_eDocImpressaoDocumentos>(this);
        // The screen is freed at the end of this inner block, before geraNotaEntradaCartaFrete()
        // starts, and also when ShowModal() throws.
        struct Libera {
          TF_eDocImpressaoDocumentos* f;
          ~Libera() { f->Free(); }
        } libera{companheiros};
        companheiros->ShowModal();
      }
      geraNotaEntradaCartaFrete();
    } catch (...) {
      botoes(true);
      throw;
    }
    botoes(true);
    return;
  }
  // Declared outside the try because the pallet voucher at the end needs it after the keys have
  // been cleared.
  double idAtual = 0;
  try {
    montarRelatoriosDocumentos();
    LimpaClausulaIn(7);
    zorda::data::Query& sel = selecionarNFe();
    for (sel.first(); !sel.eof(); sel.next())
      InsereClausulaIn(7, sel.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    // Reads key 7, so the selection has to be in place first. The SQL for the duplicates is chosen
    // now because the layouts below run it against key 8.
    auto docs = abrirDocumentosFinanceiros();
    escolherSqlDuplicata(*docs);
    LimpaClausulaIn(8);
    LimpaClausulaIn(9);
    bool duplicatas = false, boletos = false;
    QStringList empresas;
    // Splits the invoices by means of payment. Of three invoices with DUPLICATA S, N, N, one goes
    // under key 8 and two under key 9, and both flags become true. Companies are collected for the
    // boletos only, since the one-company rule does not touch duplicates.
    for (docs->first(); !docs->eof(); docs->next()) {
      const QString empresa = docs->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString();
      if (docs->fieldByName(QStringLiteral("DUPLICATA")).asString() == QLatin1String("S")) {
        InsereClausulaIn(8, docs->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
        duplicatas = true;
      } else {
        InsereClausulaIn(9, docs->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
        boletos = true;
        if (!empresas.contains(empresa))
          empresas << empresa;
      }
    }
    if (duplicatas) {
      // Trimmed and upper-cased, so the setting may be typed in any case. An empty setting means
      // duplicates are not printed, without a message.
      const QString layout = zorda::framework::RetornaConfig(QStringLiteral("imprime_duplicata")).toString().trimmed().toUpper();
      static const QStringList exportacoes{QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_SOLVENNA"),
                                           QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_HALVISCA"),
                                           QStringLiteral("EX_IMPRESSAO_DUPLICATA_SOLVENNA")};
      if (layout == QLatin1String("PADRAO")) {
        if (!fabricaFormularioBoleto)
          MessageBox(textoIndisponivel(QStringLiteral("Documentos"), kFormularioBoleto), Caption(), MB_OK | MB_ICONERROR);
        else
          fabricaFormularioBoleto()->visualizarDuplicatas();
      } else if (exportacoes.contains(layout)) {
        // Looked up by its exact name in the duplicate family, which receives the manager's instance.
        const auto& familia = exportacoesDuplicataEDoc();
        // The name can be on the accepted list and still have no function registered, so both the
        // entry and the function in it are tested.
        const auto entrada = familia.find(layout);
        if (entrada == familia.end() || !entrada->second)
          MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!\nMotivo: a biblioteca não tem o "
                                    "layout \"") + layout + QStringLiteral("\" para esta impressão."),
                     TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        else
          entrada->second(&F_eDoc);
      } else if (!layout.isEmpty()) {
        MessageDlg(QStringLiteral("Layout de Duplicata (") + layout +
                       QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do sistema."),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        // An unknown layout ends the whole action, boletos and vouchers included, whereas a layout
        // that is accepted but not installed only shows its message and lets the rest go on.
        Abort();
      }
    }
    zorda::data::Query& selecao = selecionarNFe();
    verificaSelecaoAutorizada(selecao);
    if (boletos) {
      // The tests run from the general to the particular, and the first that applies ends the
      // chain: more than one company, no title left open, then homologation. titulosBaixados()
      // reads key 9 and verificarHomologacaoBoletos() key 7, so neither may be cleared before this
      // point.
      if (empresas.size() > 1)
        MessageDlg(QStringLiteral("Atenção! Boletos de notas de empresas diferentes (") + empresas.join(QStringLiteral(", ")) +
                       QStringLiteral(") não podem ser gerados juntos. Gere os boletos de cada empresa separadamente."),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      else if (titulosBaixados())
        MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no "
                                  "programa de Títulos a Receber."),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      else if (verificarHomologacaoBoletos()) {
        if (!fabricaFormularioBoleto) {
          MessageBox(textoIndisponivel(QStringLiteral("Documentos"), kFormularioBoleto), Caption(), MB_OK | MB_ICONERROR);
        } else {
          std::unique_ptr<FormularioBoletoEDoc> boleto = fabricaFormularioBoleto();
          boleto->Empresa = empresas.isEmpty() ? 0 : empresas.first().toInt();
          // Here the user asked for the documents, so boletos that already exist are included, and
          // the form is told to show them and not to send them.
          boleto->EnviaBoletoApenasSeNaoExistir = false;
          boleto->GerenciarGeracaoBoleto(TOperacaoBoleto::opVisualizar, true, false);
        }
      }
    }
    idAtual = selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
    // Closed first so that the new invoice id takes effect on the open; an invoice without a
    // pending voucher shows nothing.
    QVoucher->close();
    QVoucher->paramByName(QStringLiteral("ID_NOTAFISCAL")).setAsFloat(idAtual);
    QVoucher->open();
    if (!QVoucher->isEmpty())
      ppVoucher->preview();
    limpa();
  } catch (...) {
    // This also handles the stops made by Abort() in the checks above: keys emptied, buttons back
    // on, and the exception passed on.
    limpa();
    botoes(true);
    throw;
  }
  // The pending receipts; a failure here is ignored.
  try {
    // Reopened at each click, because receipts may have come back since the last one. From here on
    // the keys 7, 8 and 9 are already empty.
    Q_Relatorio->close();
    Q_Relatorio->open();
    if (!Q_Relatorio->isEmpty())
      ppRelatorio->preview();
  } catch (const std::exception&) {
  }
  // The pallet voucher of the selection's current note; a failure here is ignored too.
  exibirValePallet(idAtual);
  botoes(true);
}

}  // namespace zorda::edoc
