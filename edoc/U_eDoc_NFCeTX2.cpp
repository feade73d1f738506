// The TX2 text of a point-of-sale coupon sent as NFC-e (model 65) or as NF-e (model 55): header,
// totals, items, payment parts, printer and e-mail lines. The tags queries run on the point-of-sale
// connection; the category look-ups, the intermediary group and the technical notes' dates on
// "Data_Base".
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_NFCe_sql.h"

#include "framework/U_ZORDA.h"

namespace zorda::edoc {

namespace {

// Builds the middleware's text as a list of name=value lines, from INCLUIR to SALVAR. gerarTX2NFCe
// fixes the environment letter, runs the tag queries for one coupon and hands the list on to the
// item, payment and e-mail steps, which append to it in that order. The payment step also reads
// back the header lines already written and may take one out, so it has to run after them. It can
// refuse the coupon too: abortarCupom_ is then true and the list ends without its closing SALVAR.
std::unique_ptr<zorda::data::Query> queryPDV(const QString& sql) {
  auto q = std::make_unique<zorda::data::Query>(&conexaoPDV());
  q->sql().setText(sql);
  return q;
}

// First column of the first row on "Data_Base", null when none.
QVariant valorBase(const QString& sql, const QVariantHash& binds) {
  auto q = zorda::framework::novaQuery(sql);
  for (auto it = binds.cbegin(); it != binds.cend(); ++it)
    q->paramByName(it.key()).setValue(it.value());
  // The row is read before the query goes out of scope, and the value is returned as a QVariant of
  // its own. A missing row and a null column look the same to the caller.
  q->open();
  return q->isEmpty() || q->field(0).isNull() ? QVariant() : q->field(0).asVariant();
}

}  // namespace

void TF_eDoc::gerarTX2NFCe(TNFCe& nfce) {
  // Cleared at the start so that a refusal of an earlier coupon does not carry over to this one.
  abortarCupom_ = false;
  const double id = nfce.id_NFCe;
  QString textoAmbiente = lblAmbiente->Caption().trimmed();
  // The label on screen comes first, then the status text, then "P". One upper-case letter is
  // kept: "Produção" gives "P", "Homologação" gives "H".
  if (textoAmbiente.isEmpty())
    textoAmbiente = ambienteStatusNFCe();
  const QString ambiente = textoAmbiente.isEmpty() ? QStringLiteral("P") : textoAmbiente.left(1).toUpper();
  // Kept for adicionarPagamentosNFCe, so that the header and the payment queries work with the
  // same environment letter.
  ambienteCupom_ = ambiente;
  zorda::data::Query& par = parametrosPDV();
  const QString versaoNFCe = par.fieldByName(QStringLiteral("VERSAO_XML_NFCE")).asString();
  const QString versaoNFe = par.fieldByName(QStringLiteral("VERSAO_XML")).asString();
  const bool comoNFe = nfce.TipoEnvio != TTipoEnvioNFCe::teNFCE;
  const QString modelo = modeloDocumentoCupom(id);
  const QVariant empresa = empresaCupom(id);

  QStringList& l = nfce.NFCe;
  l.append(QStringLiteral("INCLUIR"));
  auto cst900p = queryPDV(sqlnfce::existeCST900());
  zorda::data::Query& cst900 = *cst900p;
  cst900.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
  cst900.open();
  // A non-null first column becomes 1 whatever its value, so the totals query receives a plain
  // flag.
  const int existeCST900 = cst900.field(0).isNull() ? 0 : 1;

  auto tagsp = queryPDV(sqlnfce::tagsNFCe());

  zorda::data::Query& tags = *tagsp;
  tags.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
  // Both layout versions are bound, whichever model is sent; PTIPO_ENVIO tells the query which of
  // the two documents it is writing.
  tags.paramByName(QStringLiteral("PVERSAO_XML")).setAsString(versaoNFCe);
  tags.paramByName(QStringLiteral("PVERSAO_XML_NFE")).setAsString(versaoNFe);
  tags.paramByName(QStringLiteral("PTIPO_ENVIO")).setAsString(comoNFe ? QStringLiteral("NFE") : QStringLiteral("NFCE"));
  tags.paramByName(QStringLiteral("AMBIENTE")).setAsString(ambiente);
  tags.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
  tags.paramByName(QStringLiteral("MODELO_DOC")).setAsString(modelo);
  tags.open();
  auto totaisp = queryPDV(sqlnfce::tagsNFCeSomaTotais());
  zorda::data::Query& totais = *totaisp;
  totais.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
  totais.paramByName(QStringLiteral("PVERSAO_XML_NFE")).setAsString(versaoNFe);
  totais.paramByName(QStringLiteral("PEXISTECST900")).setAsInteger(existeCST900);
  totais.open();
  // Header and totals go in before the items and payments: the payment step searches these lines
  // for INDINTERMED_B25C.
  adicionarTagsFD(l, tags);
  adicionarTagsFD(l, totais);
  adicionarItensNFCe(l, id, modelo, empresa);
  // An NFC-e gets payment parts in any layout, an NF-e when its layout is 4.00. An NF-e in 3.10
  // skips them and so cannot be refused here.
  if (!comoNFe || versaoNFe == u"4.00") {
    if (!adicionarPagamentosNFCe(l, id, modelo, empresa)) {
      abortarCupom_ = true;
      return;
    }
  }
  // The printer line needs three things together: an NFC-e, FORMA_IMPRESSAO equal to "E" and a
  // printer name that is not empty.
  if (!comoNFe && par.fieldByName(QStringLiteral("FORMA_IMPRESSAO")).asString() == u"E" &&
      !par.fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString().isEmpty())
    l.append(QStringLiteral("Impressora=") + par.fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString());
  adicionarEmailNFCe(l, id, nfce.TipoEnvio);
  l.append(QStringLiteral("SALVAR"));
  // These extra tags follow SALVAR, outside the document block, and depend on the NF-e layout
  // version alone, not on the model being sent.
  if (versaoNFe == u"3.10") {
    auto extrap = queryPDV(sqlnfce::tagsNFCeExtra());
    zorda::data::Query& extra = *extrap;
    extra.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id);
    extra.open();
    adicionarTagsFD(l, extra);
  }
}

void TF_eDoc::adicionarItensNFCe(QStringList& lista, double idCupom, const QString& modelo, const QVariant& empresa) {
  (void)modelo;
  (void)empresa;
  auto itensp = queryPDV(sqlnfce::tagsNFCeItem());
  zorda::data::Query& itens = *itensp;
  itens.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(idCupom);
  itens.open();
  // Each row becomes one closed block, so three items give three INCLUIRITEM and SALVARITEM pairs,
  // in the order the query returns them.
  for (itens.first(); !itens.eof(); itens.next()) {
    lista.append(QStringLiteral("INCLUIRITEM"));
    adicionarTagsFD(lista, itens);
    lista.append(QStringLiteral("SALVARITEM"));
  }
}

bool TF_eDoc::adicionarPagamentosNFCe(QStringList& lista, double idCupom, const QString& modelo, const QVariant& empresa) {
  // 1. The intermediary flag: the header already carries INDINTERMED_B25C=1.
  QString enviou = QStringLiteral("0");
  int linhaIntermed = -1;
  for (int i = 0; i < lista.size(); ++i) {
    // The name before "=" is compared without regard to case and the text after it exactly:
    // "INDINTERMED_B25C=1" sets enviou to "1", while "INDINTERMED_B25C=0" records the line's
    // position and leaves enviou at "0".
    if (lista.at(i).section(u'=', 0, 0).compare(QLatin1String("INDINTERMED_B25C"), Qt::CaseInsensitive) == 0) {
      linhaIntermed = i;
      if (lista.at(i).section(u'=', 1) == u"1")
        enviou = QStringLiteral("1");
      break;
    }
  }
  // 2. The category (on "Data_Base") and the environment letter.
  const QVariant categoria = valorBase(QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = :ID"),
                                        {{QStringLiteral("ID"), idCupom}});
  auto cat = zorda::framework::novaQuery(QStringLiteral(
      "SELECT CNPJ_INTERMEDIADOR, IDENTIFICACAO_PERFIL FROM ZORDA_PDV.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :C"));
  // A coupon without a category binds null here. An equality with null matches no row in SQL, so
  // the intermediary's CNPJ and the profile both stay null.
  cat->paramByName(QStringLiteral("C")).setValue(categoria);
  cat->open();
  const QVariant cnpjIntermed = cat->isEmpty() ? QVariant() : cat->fieldByName(QStringLiteral("CNPJ_INTERMEDIADOR")).asVariant();
  const QVariant perfil = cat->isEmpty() ? QVariant() : cat->fieldByName(QStringLiteral("IDENTIFICACAO_PERFIL")).asVariant();
  // The letter stored by gerarTX2NFCe is preferred; the label, the status text and finally "P"
  // stand in when it is empty.
  QString ambiente = ambienteCupom_;
  if (ambiente.isEmpty())
    ambiente = lblAmbiente->Caption().trimmed().left(1).toUpper();
  if (ambiente.isEmpty())
    ambiente = ambienteStatusNFCe().left(1).toUpper();
  if (ambiente.isEmpty())
    ambiente = QStringLiteral("P");
  // 3. The intermediary note's validity.
  const QString modeloNota = modelo.isEmpty() ? QStringLiteral("65") : modelo;
  const QVariant vigencia =
      valorBase(QStringLiteral("SELECT ZORDA_PDV.DATAVIGENCIANOTATECNICA('2020.006', :E, :M, '1', :A) FROM DUAL"),
                 {{QStringLiteral("E"), empresa}, {QStringLiteral("M"), modeloNota}, {QStringLiteral("A"), ambiente}});
  const QDateTime dataVigencia = vigencia.toDateTime();
  // The note counts as in force when its date is valid, later than midnight of 1 January 2021, and
  // already reached by the server's clock. A date of exactly 01/01/2021 00:00 does not count, nor
  // does a missing one.
  const bool emVigor = dataVigencia.isValid() && dataVigencia > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) &&
                       zorda::framework::RetornaDataServidor() >= dataVigencia;
  if (!emVigor) {
    // Removing the header line and resetting enviou belong together, because the payment and YB
    // queries must agree with the header. Index 0 holds INCLUIR, so a found tag has a position
    // above it.
    if (linhaIntermed > 0)
      lista.removeAt(linhaIntermed);
    enviou = QStringLiteral("0");
  }
  // 4. The payment rows.
  zorda::data::Query parte(&conexaoPDV());
  parte.sql().setText(sqlnfce::parteNFCe());
  parte.paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(idCupom);
  parte.paramByName(QStringLiteral("PVERSAO_XML")).setAsString(parametrosPDV().fieldByName(QStringLiteral("VERSAO_XML_NFCE")).asString());
  parte.paramByName(QStringLiteral("ENVIOU_B25C")).setAsString(enviou);
  parte.paramByName(QStringLiteral("CNPJ_INTERMED")).setValue(cnpjIntermed);
  parte.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
  parte.paramByName(QStringLiteral("MODELO_DOC")).setAsString(modelo);
  parte.paramByName(QStringLiteral("AMBIENTE")).setAsString(ambiente);
  parte.open();
  // 5. Payment codes 16 to 19 only from the note's validity on.
  if (!parte.isEmpty()) {
    const QString codigo = parte.fieldByName(QStringLiteral("TPAG_YA02")).asString();
    // Without a valid date nothing is refused here. The check comes before the first YA line is
    // appended, and false makes the caller set abortarCupom_.
    if ((codigo == u"16" || codigo == u"17" || codigo == u"18" || codigo == u"19") &&
        dataVigencia.isValid() && QDateTime::currentDateTime() < dataVigencia) {
      exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                    dataVigencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" para o ambiente de ") + ambiente +
                    QStringLiteral("."),
                clRed);
      return false;
    }
  }
  // 6. The intermediary group.
  auto yb = zorda::framework::novaQuery(sqlnfce::parteYB());
  yb->paramByName(QStringLiteral("ENVIOU_B25C")).setAsString(enviou);
  yb->paramByName(QStringLiteral("CNPJ_INTERMED")).setValue(cnpjIntermed);
  yb->paramByName(QStringLiteral("ID_PERFIL")).setValue(perfil);
  yb->open();
  // 7. One YA part per payment, then YB.
  for (parte.first(); !parte.eof(); parte.next()) {
    lista.append(QStringLiteral("INCLUIRPARTE=YA"));
    adicionarTagsFD(lista, parte);
    lista.append(QStringLiteral("SALVARPARTE=YA"));
  }
  // The YB group goes in when the header still says 1 and the query found an intermediary; after
  // the reset above it is left out.
  if (enviou == u"1" && !yb->isEmpty()) {
    lista.append(QStringLiteral("INCLUIRPARTE=YB"));
    adicionarTags(lista, *yb);
    lista.append(QStringLiteral("SALVARPARTE=YB"));
  }
  return true;
}

// Adds the recipient and the mail texts, worded for the model sent. A coupon with a blank address
// adds no line at all, so no mail is asked for.
void TF_eDoc::adicionarEmailNFCe(QStringList& lista, double idCupom, TTipoEnvioNFCe TipoEnvio) {
  auto qp = queryPDV(QStringLiteral("SELECT EMAIL FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = :ID"));
  zorda::data::Query& q = *qp;
  q.paramByName(QStringLiteral("ID")).setAsFloat(idCupom);
  q.open();
  const QString email = q.isEmpty() ? QString() : q.field(0).asString();
  if (email.trimmed().isEmpty())
    return;
  const bool nfe = TipoEnvio != TTipoEnvioNFCe::teNFCE;
  lista << QStringLiteral("EmailDestinatario=") + email
        << (nfe ? QStringLiteral("Assunto= Você recebeu uma NF-e!") : QStringLiteral("Assunto= Você recebeu uma NFC-e!"))
        << (nfe ? QStringLiteral("Texto=Segue em anexo o XML e o PDF da NF-e") : QStringLiteral("Texto=Segue em anexo o XML e o PDF da NFC-e"))
        << QStringLiteral("AnexaPDF=1");
}

}  // namespace zorda::edoc
