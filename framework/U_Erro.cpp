/*
 * Turns an exception into what the user sees. Translate takes the raw text and chooses between two
 * paths: text with the accounting marker goes to ProcessaContabilizacao, which records the
 * inconsistencies, lists them and clears them again, while other text is translated by the
 * database and shown in this window. The raw text stays in sMensagemTecnica, where the copy
 * command of the memo's popup menu finds it. The constructor builds the window in code and binds
 * the button and menu handlers.
 */
#include "framework/U_Erro.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

namespace zorda::framework {

LibraryGlobal<TF_Erro> F_Erro;

TF_Erro::TF_Erro(TComponent* owner) : TForm(owner, QStringLiteral("F_Erro")) {
  setCaption(QStringLiteral("Mensagem"));
  setBorderStyle(TBorderStyle::bsNone);
  setPosition(TPosition::poScreenCenter);
  setFixedSize(479, 208);
  setStyleSheet(QStringLiteral("TF_Erro { background: white; }"));
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  Image1 = new TImage(this, this, QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 479, 208);
  Image2 = new TImage(this, this, QStringLiteral("Image2"));
  Image2->setGeometry(16, 12, 32, 32);
  Memo1 = new TMemo(this, this, QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setGeometry(60, 12, 405, 150);
  SpeedButton1 = new TSpeedButton(this, this, QStringLiteral("SpeedButton1"), QStringLiteral("&OK"));
  SpeedButton1->setCursor(Qt::PointingHandCursor);
  SpeedButton1->setGeometry(380, 170, 85, 28);
  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Copiarinformaestcnicas1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"),
                                          QStringLiteral("Copiar informações técnicas"));
  Fechar1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Fechar1"), QStringLiteral("Fechar"), ShortCut(VK_RETURN));
  Memo1->PopupMenu = PopupMenu1;
  // The memo must report the request as a signal for the form's own menu to open; the point
  // arrives in memo coordinates, hence the mapping to the screen.
  Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(Memo1, &QWidget::customContextMenuRequested,
                   [this](const QPoint& at) { PopupMenu1->Popup(Memo1->mapToGlobal(at)); });
  PopupMenu = PopupMenu1;  // Enter closes the window wherever the focus is
  SpeedButton1->OnClick = bindHandler<TF_Erro>(this, &TF_Erro::SpeedButton1Click);
  Copiarinformaestcnicas1->OnClick = bindHandler<TF_Erro>(this, &TF_Erro::Copiarinformaestcnicas1Click);
  Fechar1->OnClick = bindHandler<TF_Erro>(this, &TF_Erro::SpeedButton1Click);
}

void TF_Erro::Translate(TComponent*, const std::exception& E) {
  const QString texto = exceptionText(E);
  // This case leaves before the memo and the technical text are touched, so both keep what an
  // earlier error put there.
  if (texto.contains(QLatin1String("CTB_ONLINE"))) {
    ProcessaContabilizacao();
    return;
  }
  sMensagemTecnica = texto;
  QString mensagem;
  try {
    auto q = novaQuery(QStringLiteral("select zorda.pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // Bound as a parameter, so quotes in the error text cannot break the statement.
    q->paramByName(QStringLiteral("1")).setAsString(texto);
    q->open();
    mensagem = q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("MENSAGEM")).asString();
  } catch (const std::exception& failure) {
    // Without the translation the user still sees the error itself; why it was not translated
    // joins the technical information.
    mensagem = texto;
    sMensagemTecnica = texto + QStringLiteral("\r\n\r\n") + exceptionText(failure);
  }
  Memo1->setText(mensagem);
  ShowModal();
}

// Runs three steps on the database: record, list, clear. The window opens only when the query
// returns rows, but the clearing follows either way, and also when listing throws, so that the
// rows of this error do not appear under the next one.
void TF_Erro::ProcessaContabilizacao() {
  auto q = novaQuery(QStringLiteral("BEGIN ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia; END;"));
  q->execSql();
  try {
    F_ProcessarContabilizacaoInconsistencia = zorda::ui::create<TF_ProcessarContabilizacaoInconsistencia>(application());
    auto& f = *F_ProcessarContabilizacaoInconsistencia;
    // Closing first makes open run the query anew, after the rows were recorded.
    f.Q_Inconsistencia.close();
    f.Q_Inconsistencia.open();
    if (!f.Q_Inconsistencia.isEmpty())
      f.ShowModal();
  } catch (...) {
    if (TF_ProcessarContabilizacaoInconsistencia* f = F_ProcessarContabilizacaoInconsistencia)
      f->Free();
    q->sql().setText(QStringLiteral(
        "BEGIN ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia; "
        "DELETE FROM ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO; END;"));
    q->execSql();
    // Rethrown after the cleanup, so the caller still learns of the failure.
    throw;
  }
  if (TF_ProcessarContabilizacaoInconsistencia* f = F_ProcessarContabilizacaoInconsistencia)
    f->Free();
  q->sql().setText(QStringLiteral(
      "BEGIN ZORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia; "
      "DELETE FROM ZORDA_FIS.INCONSISTENCIA_CONTABILIZACAO; END;"));
  q->execSql();
}

// A modal result ends ShowModal; the button and the Fechar item, with its Enter shortcut, both
// arrive here.
void TF_Erro::SpeedButton1Click(TComponent*) { setModalResult(mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(TComponent*) {
  Clipboard::setAsText(QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(), QString(),
                                   QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica}
                           .join(QStringLiteral("\r\n")));
}

namespace {

// As the library's exception handler shows an error; MENSAGEM is the raw text it is given.
const ScreenRegistration registro({QStringLiteral("TF_Erro"), {QStringLiteral("MENSAGEM")},
                                   {QStringLiteral("ORA-00001: unique constraint (ZORDA_VEN.PK_PEDIDO) violated")},
                                   [](const QStringList& k) { F_Erro->Translate(nullptr, Error(k[0])); }});

}  // namespace


}  // namespace zorda::framework
