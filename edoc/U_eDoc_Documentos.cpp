// What follows an authorisation: the selection check of the document buttons, the remittance type
// of the boletos, the boletos generated and e-mailed right after a send, and the certificates. The
// boleto form "Detalhe Nota Faturada" and the certificate form are other libraries' screens: they
// plug into the seams below; until one is installed, its step is refused by name.
#include "edoc/U_eDoc.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/HomologacaoBoleto.h"
#include "platform/ui/messages.h"

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

FormularioBoletoEDoc::~FormularioBoletoEDoc() = default;
std::function<std::unique_ptr<FormularioBoletoEDoc>()> fabricaFormularioBoleto;
std::function<void()> formularioCertificado;

namespace {
QString textoIndisponivel(const QString& operacao, const QString& falta) {
  return QStringLiteral("A operação \"%1\" do Gerenciador e-Doc ainda não está disponível: %2 não está instalada.")
      .arg(operacao, falta);
}
const QString kFormularioBoleto = QStringLiteral("a tela \"Detalhe Nota Faturada\" (TF_eDocImpressaoBoleto)");

// The invoices of key 7 with the kind of document their payment takes: DUPLICATA "S" when the
// collection species of the order, else of the invoice, is of type "CA" (a trade duplicate), else
// boletos.
const char* const kSqlDocumentosFinanceiros =
    "SELECT NS.CODIGO_EMPRESA, R.DISTRIBUIR, NS.SEQUENCIAL_ROMANEIO,"
    "       CASE WHEN NVL((SELECT EC.TIPO FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.ESPECIE_COBRANCA EC"
    "                       WHERE P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA),"
    "                     (SELECT EC.TIPO FROM ZORDA_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA))"
    "                 = 'CA' THEN 'S' ELSE 'N' END AS DUPLICATA,"
    "       NS.SEQUENCIAL_NOTA_SAIDA"
    "  FROM ZORDA_MAT.NOTA_SAIDA NS LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
    " WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 7)"
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC";
}  // namespace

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
  if (!linhas) {
    MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
}

QString TF_eDoc::tipoRemessaBoleto() {
  // The first open title of collection type "CO" of the invoices in view (every load of the load
  // list, with their child loads, on the load tab; the current note on the NF-e tab): its account's
  // remittance type, "SM" without one.
  QStringList ids;
  QString notas;
  if (TabSheetRomaneio->TabVisible() && Q_Romaneio.isActive()) {
    for (Q_Romaneio.first(); !Q_Romaneio.eof(); Q_Romaneio.next())
      ids << QString::number(qint64(Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()));
    notas = QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.ROMANEIO R"
                           " WHERE R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
                           " AND NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) IN (%1)");
  } else if (TabSheetNFe->TabVisible() && Q_NFe.isActive() && !Q_NFe.isEmpty()) {
    ids << QString::number(qint64(Q_NFe.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat()));
    notas = QStringLiteral("SELECT NS.SEQUENCIAL_NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL IN (%1)");
  }
  if (ids.isEmpty())
    return QStringLiteral("SM");
  notas = notas.arg(ids.join(QStringLiteral(", ")));
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT CC.TIPO_REMESSA FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,"
                     " ZORDA_FIN.ESPECIE_COBRANCA EC, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_FIN.BANCO B, ZORDA_FIN.CONTA_CORRENTE CC"
                     " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
                     " AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO' AND T.DATA_BAIXA IS NULL"
                     " AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO"
                     " AND CC.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE)"
                     " AND RT.SEQUENCIAL_NOTA_SAIDA IN (") +
      notas + QStringLiteral(") ORDER BY NS.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER"));
  q->open();
  const QString tipo = q->isEmpty() ? QString() : q->field(0).asString().trimmed();
  return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

bool TF_eDoc::titulosBaixados() {
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
      " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND T.DATA_BAIXA IS NULL"
      " AND RT.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 9)"));
  q->open();
  return q->field(0).asFloat() == 0;
}

bool TF_eDoc::verificarHomologacaoBoletos() {
  // The titles of the invoices of key 7 by species and account (the correspondent account, else the
  // title's, else its bank's default one); each group must be homologated.
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "SELECT T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA || '-' || CC.DIGITO AS CONTA"
      "  FROM ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT, ZORDA_MAT.NOTA_SAIDA NS,"
      "       ZORDA_FIN.BANCO B, ZORDA_FIN.CONTA_CORRENTE CC"
      " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"
      "   AND NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 7)"
      "   AND B.CODIGO_BANCO (+) = T.CODIGO_BANCO"
      "   AND CC.SEQUENCIAL_CONTA_CORRENTE = NVL(T.SEQ_CONTA_CORRENTE_CORRESPONDENTE, NVL(T.SEQUENCIAL_CONTA_CORRENTE, B.SEQUENCIAL_CONTA_CORRENTE))"
      " GROUP BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA || '-' || CC.DIGITO"));
  q->open();
  if (q->isEmpty())
    return false;
  for (q->first(); !q->eof(); q->next())
    if (!zorda::framework::BoletoHomologado(q->fieldByName(QStringLiteral("CONTA")).asString(), true,
                                            q->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat(),
                                            q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat()))
      return false;
  return true;
}

void TF_eDoc::gerenciarBoletosAposEnvio(zorda::data::Query& selecao) {
  try {
    selecao.close();
    selecao.open();
    const QString tipo = tipoRemessaBoleto();
    if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA")) {
      exibirLog(textoIndisponivel(QStringLiteral("Envia"), QStringLiteral("a rotina do PlugBoleto (gerarBoletosPlugBoleto)")), clRed);
      return;
    }
    if (tipo != QLatin1String("SM"))
      return;
    selecao.first();
    const bool reenviar = !selecao.isEmpty() && !selecao.fieldByName(QStringLiteral("LINHA_DIGITAVEL")).asString().trimmed().isEmpty();
    gerarBoletosNotasAutorizadas(selecao, reenviar ? TOperacaoBoleto::opReenviar : TOperacaoBoleto::opEnviar);
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
}

void TF_eDoc::gerarBoletosNotasAutorizadas(zorda::data::Query& selecao, TOperacaoBoleto operacao) {
  try {
    LimpaClausulaIn(7);
    for (selecao.first(); !selecao.eof(); selecao.next())
      if (selecao.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"))
        InsereClausulaIn(7, selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
    auto docs = zorda::framework::novaQuery(QString::fromLatin1(kSqlDocumentosFinanceiros));
    docs->open();
    int boletos = 0;
    QStringList empresas;
    QVariant empresa;
    for (docs->first(); !docs->eof(); docs->next()) {
      empresa = docs->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asVariant();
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
    if (boletos == 0 || tipoRemessaBoleto() != QLatin1String("SM")) {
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
    boleto->EnviaBoletoApenasSeNaoExistir = true;
    exibirLog(QString(), clBlack);
    try {
      if (verificarHomologacaoBoletos()) {
        exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), clBlack);
        if (boleto->GerenciarGeracaoBoleto(operacao, true, false))
          exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), clGreen);
        else
          exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), clRed);
      }
    } catch (...) {
      limpa();
      throw;
    }
    limpa();
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
}

void TF_eDoc::BtnCertificadosClick(TComponent* /*Sender*/) {
  zorda::data::Query& sel = selecionarNFe();
  verificaSelecaoAutorizada(sel);
  if (!formularioCertificado)
    indisponivel(QStringLiteral("Certificados"),
                 QStringLiteral("a tela \"Parâmetros de Impressão do Certificado / Guia\" (TF_Rel_Nota_Avulsa_Certificado_Inspecao)"));
  for (sel.first(); !sel.eof(); sel.next())
    formularioCertificado();
}

}  // namespace zorda::edoc
