// zorda-pdv: a point-of-sale program on the demo plant, as the point-of-sale side calls the manager.
//
//   zorda-pdv --database FILE
//
// It connects PatchVendas' connection holder from a connection text (as DBSyncXE hands it), installs
// that connection as the manager's point-of-sale connection, creates the manager unseen, prepares it
// for point of sale 1 of company 1, and runs the demo coupons in typing: the NFC-e is sent and then
// cancelled, the coupon as NF-e is sent, the CF-e goes through the SAT. It prints the tape and the
// coupons' rows (situation, key, protocol). The middleware and the SAT are the demo's stubs.
#include "database/database.h"
#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "platform/data/connection.h"
#include "platform/data/query.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/ui/component.h"
#include "platform/ui/scripted.h"
#include "salesparams/U_Global_Library.h"

#include <QApplication>
#include <QTextStream>

namespace {

QTextStream out(stdout);

void imprimeFita(zorda::ui::TRichEdit& fita) {
  for (const QString& l : fita.Lines())
    out << "  | " << QString(l).replace(u'\r', u' ') << '\n';
  out.flush();
  fita.Clear();
}

void imprimeCupons(zorda::data::Connection& c) {
  zorda::data::Query q(&c);
  q.sql().setText(QStringLiteral("SELECT ID_CUPOM, TIPO_NOTA, SITUACAO, CHAVE_ACESSO, NUMERO_PROTOCOLO, CANCELAMENTO_PROTOCOLO"
                                 "  FROM ZORDA_PDV.CUPOM ORDER BY ID_CUPOM"));
  q.open();
  out << "ID_CUPOM TIPO SITUACAO CHAVE_ACESSO                                 PROTOCOLO       CANCELAMENTO\n";
  for (q.first(); !q.eof(); q.next())
    out << q.field(0).asString().leftJustified(8) << ' ' << q.field(1).asString().leftJustified(4) << ' '
        << q.field(2).asString().leftJustified(8) << ' ' << q.field(3).asString().leftJustified(44) << ' '
        << q.field(4).asString().leftJustified(15) << ' ' << q.field(5).asString() << '\n';
  out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qapp(argc, argv);
  const QStringList args = qapp.arguments();
  const qsizetype i = args.indexOf(QStringLiteral("--database"));
  if (i < 0 || i + 1 >= args.size()) {
    QTextStream(stderr) << "usage: zorda-pdv --database FILE\n";
    return 2;
  }
  const QString banco = args.at(i + 1);
  using namespace zorda::edoc;
  try {
    zorda::database::registerStandins();
    // The host's connection, handed to the library as "Data_Base".
    zorda::data::Connection host(QStringLiteral("HOST"), QStringLiteral("host"));
    host.setParams({QStringLiteral("SERVER NAME=") + banco});
    host.open();
    host.execute(QStringLiteral("BEGIN ZORDA.SET_NLS_PARAMETERS; END;"));
    host.execute(QStringLiteral("BEGIN ZORDA.PKG_ZORDA.SET_EMPRESA(1); END;"));
    zorda::ui::TApplication app(QStringLiteral("PatchVendas"));
    zorda::ui::TApplication::Scope scope(&app);
    auto* dm = new zorda::framework::TDataModule_Library(&app);
    zorda::framework::DataModule_Library = dm;
    dm->Database1.adopt(host.handle());
    // The point of sale's own connection: the holder connects from the connection text.
    auto* holder = new zorda::salesparams::TGlobal_Library(&app);
    zorda::salesparams::Global_Library = holder;
    holder->Conecta(zorda::salesparams::ParametrosConexao::ler(QStringLiteral("SERVER NAME=") + banco +
                                                                QStringLiteral("\r\nDEFAULT COMPANY=1")));
    setConexaoPDV(&holder->DBXConnection);
    zorda::ui::ScriptedMessages mensagens;  // the manager stays unseen: its boxes are printed
    TF_eDoc* form = zorda::ui::create<TF_eDoc>(&app);
    F_eDoc = form;
    zorda::ui::TRichEdit& fita = *new zorda::ui::TRichEdit(form, nullptr, QStringLiteral("mmFita"));  // owned by the form
    zorda::printing::RecordingLauncher abertos;  // the PDFs the shell would open or print are named
    form->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
    TFormaEmissao normal;
    normal.descricao = QStringLiteral("Normal");

    out << "== NFC-e 9001\n";
    out << (form->EnviarNFCe(9001, &fita, normal, TTipoEnvioNFCe::teNFCE) ? "enviada\n" : "não autorizada\n");
    imprimeFita(fita);
    out << "== cancelamento da NFC-e 9001\n";
    zorda::data::Query chave(&holder->DBXConnection);
    chave.sql().setText(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_PDV.CUPOM WHERE ID_CUPOM = 9001"));
    chave.open();
    try {
      form->CancelarNFCe(9001, chave.field(0).asString(), QStringLiteral("Desistência do cliente no caixa"), &fita,
                         QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE);
    } catch (const std::exception&) {
    }
    imprimeFita(fita);
    out << "== cupom 9002 como NF-e\n";
    out << (form->EnviarNFCe(9002, &fita, normal, TTipoEnvioNFCe::TeNFE) ? "enviada\n" : "não autorizada\n");
    imprimeFita(fita);
    out << "== CF-e SAT 9003\n";
    const TRetornoManager cfe = form->EnviarCFeSAT(9003, &fita, normal, TTipoEnvioNFCe::TeCFE);
    out << "situação " << cfe.situacao << ": " << cfe.descricaoRetorno << '\n';
    imprimeFita(fita);
    for (const auto& a : abertos.requests)
      out << "arquivo (" << a.verb << "): " << a.fileName << '\n';
    for (const auto& m : mensagens.messages)
      out << "mensagem: " << m.text << '\n';
    imprimeCupons(holder->DBXConnection);
    setConexaoPDV(nullptr);
    form->Free();
    return 0;
  } catch (const std::exception& e) {
    QTextStream(stderr) << "zorda-pdv: " << zorda::ui::exceptionText(e) << '\n';
    return 1;
  }
}
