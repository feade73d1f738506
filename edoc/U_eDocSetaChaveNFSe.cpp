// TF_eDocSetaChaveNFSe: the key of an NFS-e typed by the user into the middleware's NFS-e store.

#include "edoc/U_eDocSetaChaveNFSe.h"

#include "framework/LibrarySettings.h"
#include "platform/ui/messages.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QSettings>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

// Lets a rejected NFS-e be completed by hand with the key the user read at the city hall. The
// constructor prepares a separate connection from environment or settings without opening it, and
// the caller puts the RPS number into the disabled edNFSe. Confirming validates the input, opens
// the connection when needed and updates the rejected row. The dialog is accepted only if a row
// changed.
TF_eDocSetaChaveNFSe* F_eDocSetaChaveNFSe = nullptr;

namespace {
// Looks in the environment first, then in the settings file, then takes the default. An empty
// value counts as not set at each step, so an empty variable cannot blank out a configured
// setting.
QString ajuste(const char* ambiente, const QString& chave, const QString& padrao) {
  QString v = qEnvironmentVariable(ambiente);
  if (v.isEmpty()) {
    const QString arquivo = zorda::framework::LibrarySettings::settingsFile();
    if (QFileInfo::exists(arquivo))
      v = QSettings(arquivo, QSettings::IniFormat).value(chave).toString();
  }
  return v.isEmpty() ? padrao : v;
}
}  // namespace

// Only fills in the parameters; opening is left to the caller. The user name has no default and
// stays empty when it is not configured.
void configurarConexaoEdocNFSe(zorda::data::Connection& conexao) {
  conexao.setDriverName(ajuste("ZORDA_EDOC_NFSE_DRIVER", QStringLiteral("edoc/nfse_driver"), QStringLiteral("ODBC")));
  conexao.setParam(QStringLiteral("SERVER NAME"),
                   ajuste("ZORDA_EDOC_NFSE_DSN", QStringLiteral("edoc/nfse_dsn"), QStringLiteral("EdocNFSe")));
  conexao.setParam(QStringLiteral("USER NAME"), ajuste("ZORDA_EDOC_NFSE_USUARIO", QStringLiteral("edoc/nfse_usuario"), QString()));
  // The password does not go through ajuste, because its fallback is the secret store of
  // LibrarySettings and not a plain settings value.
  QString senha = qEnvironmentVariable("ZORDA_EDOC_NFSE_SENHA");
  if (senha.isEmpty())
    senha = zorda::framework::LibrarySettings::secret(QStringLiteral("edoc/nfse_senha"));
  conexao.setParam(QStringLiteral("PASSWORD"), senha);
}

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(TComponent* owner)
    : TFilter(owner, QStringLiteral("F_eDocSetaChaveNFSe")), Database1(QStringLiteral("EdocNFSe")) {
  setCaption(QStringLiteral("Informe Chave NFSe"));
  auto* layout = new QVBoxLayout(ClientArea);
  auto* grade = new QGridLayout;
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("NFSe"));
  edNFSe = new TEdit(this, ClientArea, QStringLiteral("edNFSe"));
  // Read-only for the user: this number selects the row to update.
  edNFSe->setEnabled(false);
  Label2 = new TLabel(this, ClientArea, QStringLiteral("Label2"), QStringLiteral("Informe Chave Consultada na Prefeitura"));
  edChave = new TEdit(this, ClientArea, QStringLiteral("edChave"));
  // Upper-case input, as the city hall writes its keys.
  QObject::connect(edChave, &QLineEdit::textEdited, edChave, [this](const QString& t) {
    // Rewrites the text only when it changes, and restores the cursor because setText moves it to
    // the end. textEdited reports typing and not setText, so this does not call itself.
    if (t != t.toUpper()) {
      const int cursor = edChave->cursorPosition();
      edChave->setText(t.toUpper());
      edChave->setCursorPosition(cursor);
    }
  });
  grade->addWidget(Label1, 0, 0);
  grade->addWidget(edNFSe, 0, 1);
  grade->addWidget(Label2, 1, 0);
  grade->addWidget(edChave, 1, 1);
  layout->addLayout(grade);
  lblExplicacao = new TLabel(
      this, ClientArea, QStringLiteral("lblExplicacao"),
      QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por algum motivo a "
                     "prefeitura não retornou essa chave da nota que é composta por 8 letras separadas por um hifen, por "
                     "exemplo: ABCD-XYZW"));
  lblExplicacao->setWordWrap(true);
  lblExplicacao->setStyleSheet(QStringLiteral("color: red;"));
  layout->addWidget(lblExplicacao);
  configurarConexaoEdocNFSe(Database1);
}

// Each refusal returns before the base handler, which leaves the dialog open with the typed text
// for another try.
void TF_eDocSetaChaveNFSe::B_OKClick(TComponent* Sender) {
  const QString chave = edChave->Text().trimmed().toUpper();
  const QString nfse = edNFSe->Text().trimmed();
  // The length is measured after trimming and includes the hyphen: "ABCD-XYZW" counts 9 and
  // passes, "ABC-XYZ" counts 7 and is refused.
  if (chave.size() < 8 || nfse.isEmpty()) {
    ShowMessage(QStringLiteral("Informe a chave!"));
    return;
  }
  if (!Database1.isOpen())
    Database1.open();
  const QDate hoje = QDate::currentDate();
  // The row is found by its RPS number, and the same number is stored as nnota. The condition on
  // REJEITADA protects notes in any other state, and a second run finds nothing because the first
  // has set ENVIADA.
  const qint64 alteradas = Database1.execute(
      QStringLiteral("UPDATE \"TspdNFSe\" SET nprotocolo = :PROTOCOLO, dtautorizacao = :DATA, nnota = :NFSE,"
                     " codverificacao = :CODIGO, situacao = 'ENVIADA' WHERE nrps = :NFSE AND situacao = 'REJEITADA'"),
      {{QStringLiteral("PROTOCOLO"), chave + u'_' + hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00_1_2705101")},
       {QStringLiteral("DATA"), QDateTime(hoje, QTime(0, 0))},
       {QStringLiteral("NFSE"), nfse},
       {QStringLiteral("CODIGO"), QString()}});
  // Only a changed row lets the next resolve succeed: otherwise the user is told and may try again.
  if (alteradas <= 0) {
    MessageDlg(QStringLiteral("Nenhuma NFS-e rejeitada com o RPS ") + nfse + QStringLiteral(" foi encontrada no Manager e-Doc."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  ShowMessage(QStringLiteral("Ok, chave aplicada!"));
  TFilter::B_OKClick(Sender);
}

}  // namespace zorda::edoc
