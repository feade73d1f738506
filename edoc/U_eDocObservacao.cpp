// TF_eDocObservacao: the remarks dialog of the e-document manager.

#include "edoc/U_eDocObservacao.h"

#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"

#include <QTextCursor>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

// Edits one remark text and writes it to all selected documents of the kind being edited. The memo
// shows the manager's Q_Observacoes through its data source; on saving, the TIPO of that query
// picks the manager's selection and the table, and gravar runs the updates. The manager is used
// from the constructor on, so it must exist and outlive the dialog.
TF_eDocObservacao* F_eDocObservacao = nullptr;

TF_eDocObservacao::TF_eDocObservacao(TComponent* owner, TF_eDoc* manager)
    : TF_DetailGrid5(owner, QStringLiteral("F_eDocObservacao")), manager_(manager) {
  setCaption(QString::fromUtf8("Observações"));
  B_Novo->setVisible(false);
  auto* layout = new QVBoxLayout(ClientArea);
  DBMemo1 = new TDBMemo(this, ClientArea, QStringLiteral("DBMemo1"));
  DBMemo1->setDataSource(&manager_->DS_Observacoes);
  DBMemo1->setDataField(QStringLiteral("OBSERVACOES"));
  layout->addWidget(DBMemo1);
  resize(520, 300);
}

void TF_eDocObservacao::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  zorda::data::Query& notas = manager_->selecionarNFe();
  notas.first();
  DBMemo1->setReadOnly(!notas.isEmpty() && notas.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("C"));
  // Puts the cursor after the existing text, so typing adds to the remark.
  DBMemo1->moveCursor(QTextCursor::End);
}

void TF_eDocObservacao::B_GravaClick(TComponent*) {
  gravaObservacoes();
  Close();
}

// TIPO "ne", "ct" and "mdf" have their own targets; any other value, an empty one included, falls
// to outgoing invoices. Inbound and outgoing invoices use the same NF-e selection and differ only
// in the table updated.
void TF_eDocObservacao::gravaObservacoes() {
  const QString tipo = manager_->Q_Observacoes.fieldByName(QStringLiteral("TIPO")).asString();
  if (tipo == QLatin1String("ne"))
    gravarObservacaoEntrada(manager_->selecionarNFe());
  else if (tipo == QLatin1String("ct"))
    gravarObservacaoCTe(manager_->selecionarCTe());
  else if (tipo == QLatin1String("mdf"))
    gravarObservacaoMDFe(manager_->selecionarMDFe());
  else
    gravarObservacaoSaida(manager_->selecionarNFe());
}

// Each of these four methods supplies the table, remark column and key column; the UPDATE must
// keep the parameter names OBSERVACOES and ID, which gravar fills.
void TF_eDocObservacao::gravarObservacaoSaida(zorda::data::Query& Q_Notas) {
  gravar(Q_Notas, QStringLiteral("NFe"),
         QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = :OBSERVACOES WHERE ID_NOTA_FISCAL = :ID"),
         QStringLiteral("ID_NOTA_FISCAL"));
}

void TF_eDocObservacao::gravarObservacaoEntrada(zorda::data::Query& Q_Notas) {
  gravar(Q_Notas, QStringLiteral("NFe"),
         QStringLiteral("UPDATE ZORDA_MAT.NOTA_ENTRADA SET OBSERVACOES_ADICIONAIS = :OBSERVACOES WHERE ID_NOTA_FISCAL = :ID"),
         QStringLiteral("ID_NOTA_FISCAL"));
}

void TF_eDocObservacao::gravarObservacaoCTe(zorda::data::Query& Q_Notas) {
  gravar(Q_Notas, QStringLiteral("CTe"),
         QStringLiteral("UPDATE ZORDA_FIS.CTE SET OBSERVACOES_GERAIS = :OBSERVACOES WHERE ID_CTE = :ID"),
         QStringLiteral("ID_CTE"));
}

void TF_eDocObservacao::gravarObservacaoMDFe(zorda::data::Query& Q_Notas) {
  gravar(Q_Notas, QStringLiteral("MDFe"),
         QStringLiteral("UPDATE ZORDA_FIS.MDFE SET INFORMACAO_COMPLEMENTAR = :OBSERVACOES WHERE ID_MDFE = :ID"),
         QStringLiteral("ID_MDFE"));
}

// Saves all rows or none: if the third of five updates fails, the first two are rolled back and
// the error is shown, not passed on.
void TF_eDocObservacao::gravar(zorda::data::Query& Q_Notas, const QString& documento, const QString& update,
                               const QString& chave) {
  // With one row there is no question. With several, "No" is the default button, so a hasty Enter
  // writes nothing.
  if (Q_Notas.recordCount() > 1 &&
      MessageBox(QString::fromUtf8("Atenção! Existe mais de uma %1 selecionada. Esta observação será aplicada em todas %1´s "
                                   "selecionadas.\rCofirma a operação?")
                     .arg(documento),
                 QString::fromUtf8("Atenção"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
    return;
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  // Taken once from the memo itself, so each row receives the same text.
  const QString texto = DBMemo1->Text();
  try {
    if (!db.inTransaction())
      db.startTransaction();
    zorda::data::Query q(&db);
    q.sql().setText(update);
    // The statement is set once; only its two parameters change from row to row.
    for (Q_Notas.first(); !Q_Notas.eof(); Q_Notas.next()) {
      q.paramByName(QStringLiteral("OBSERVACOES")).setAsMemo(texto);
      q.paramByName(QStringLiteral("ID")).setAsFloat(Q_Notas.fieldByName(chave).asFloat());
      q.execSql();
    }
    db.commit();
  } catch (const std::exception& e) {
    if (db.inTransaction())
      db.rollback();
    MessageDlg(QString::fromUtf8("Problemas ao gravar Observações!\r") + exceptionText(e), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
  }
}

}  // namespace zorda::edoc
