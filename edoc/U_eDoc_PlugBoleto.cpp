// The PlugBoleto hand-over: when the company's default account sends its boletos through the boleto
// registration service ("PM", "PA"), the titles of the invoices in view get a bank number where the
// first has none, are registered with the service and have their boletos produced and printed. The
// service's routines belong to the receivables library, which installs them when it loads.
#include "edoc/U_eDoc.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <QGuiApplication>
#include <QThread>

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

TPlugBoletoEDoc plugBoletoEDoc;

void TF_eDoc::Q_Obs_BancosBeforeOpen(zorda::data::DataSet& /*DataSet*/) {
  const bool titulo = Q_ParametrosPlugBoleto.isActive() && !Q_ParametrosPlugBoleto.isEmpty();
  Q_Obs_Bancos.paramByName(QStringLiteral("BANCO"))
      .setAsFloat(titulo ? Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("CODIGO_BANCO")).asFloat() : 0);
  Q_Obs_Bancos.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
      .setAsFloat(titulo ? Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).asFloat() : 0);
}

void TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen(zorda::data::DataSet& /*DataSet*/) {
  LimpaClausulaIn(12);
  if (Q_ParametrosPlugBoleto.isActive())
    for (Q_ParametrosPlugBoleto.first(); !Q_ParametrosPlugBoleto.eof(); Q_ParametrosPlugBoleto.next())
      InsereClausulaIn(12, Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
}

void TF_eDoc::gerarNossoNumero(double titulo) {
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  try {
    if (!db.inTransaction())
      db.startTransaction();
    auto q = zorda::framework::novaQuery(QStringLiteral(
        "BEGIN ZORDA_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO(p_sequencial_titulo_receber => :p_sequencial_titulo_receber); END;"));
    q->paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(titulo);
    q->execSql();
    if (db.inTransaction())
      db.commit();
  } catch (const std::exception&) {
    // This title keeps its number as it was; the next one is tried.
    if (db.inTransaction())
      db.rollback();
  }
}

void TF_eDoc::imprimirBoletosPlugBoleto() {
  Q_SolicitaPlugBoleto.close();
  Q_SolicitaPlugBoleto.open();
  if (Q_SolicitaPlugBoleto.isEmpty())
    return;
  plugBoletoEDoc.gerarPdf(Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"), QString(), QStringLiteral("E-DOC"));
  plugBoletoEDoc.imprimirLote(Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
}

void TF_eDoc::fecharConsultasPlugBoleto() {
  for (zorda::data::Query* q : {&Q_SolicitaPlugBoleto, &Q_ParametrosPlugBoleto, &Q_NotasPlugBoleto, &Q_NotaSaidaPlugBoleto, &Q_Obs_Bancos})
    q->close();
}

void TF_eDoc::gerarBoletosPlugBoleto() {
  if (!plugBoletoEDoc.incluir || !plugBoletoEDoc.gerarPdf || !plugBoletoEDoc.imprimirLote)
    indisponivel(QStringLiteral("PlugBoleto"), QStringLiteral("a rotina de registro de boletos (IncluirBoletosPlugBoleto)"));
  abrirNotasPlugBoleto();
  restaurarSQLPlugBoleto();
  Q_ParametrosPlugBoleto.first();
  const QString nossoNumero = Q_ParametrosPlugBoleto.isEmpty()
                                  ? QString()
                                  : Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).asString().trimmed();
  if (!Q_ParametrosPlugBoleto.isEmpty() && (nossoNumero.isEmpty() || nossoNumero == QLatin1String("."))) {
    QList<double> titulos;
    for (Q_ParametrosPlugBoleto.first(); !Q_ParametrosPlugBoleto.eof(); Q_ParametrosPlugBoleto.next())
      titulos << Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    for (double t : titulos)
      gerarNossoNumero(t);
    restaurarSQLPlugBoleto();
  }
  RichProgresso->addLine(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), clBlack, false);
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    Q_ParametrosPlugBoleto.first();
    plugBoletoEDoc.incluir(Q_ParametrosPlugBoleto, &Q_Obs_Bancos, RichProgresso);
  } catch (...) {
    QGuiApplication::restoreOverrideCursor();
    throw;
  }
  QThread::msleep(150);
  QGuiApplication::restoreOverrideCursor();
  imprimirBoletosPlugBoleto();
  for (int chave : {9, 10, 12, 13})
    LimpaClausulaIn(chave);
  fecharConsultasPlugBoleto();
}

}  // namespace zorda::edoc
