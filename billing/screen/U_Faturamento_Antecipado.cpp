// The billing screen's early container billing and its dashboard's document lists.

#include "billing/screen/U_DocumentosInconsistentes.h"
#include "billing/screen/U_Faturamento.h"
#include "billing/screen/U_FaturamentoAntecipadoContainer.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/BlocoSQL.h"
#include "platform/ui/messages.h"

namespace zorda::billing {

// The invoice key is read from the dialog after ShowModal returns, so the dialog is released only
// at the very end, on the normal and on the error path alike.
void TF_Faturamento::faturamentoAntecipado() {
  auto* dialogo = zorda::ui::create<TF_FaturamentoAntecipadoContainer>(this);
  try {
    if (dialogo->ShowModal() == mrOk) {
      // The dialog can be confirmed without a choice and then holds 0, so the refusal happens
      // here.
      if (dialogo->SequencialNotaFiscalAntecipada <= 0) {
        MessageDlg(QStringLiteral("ATENÇÃO! Nota Fiscal Antecipada não informada. O Faturamento será abortado."),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      } else {
        // Its own block, outside any transaction of the screen; a refusal comes back as an error.
        auto bloco = zorda::framework::novaQuery();
        bloco->sql().setLines({QStringLiteral("BEGIN"),
                               QStringLiteral(" ZORDA_VEN.PKG_NOTA_SAIDA.FATURAMENTO_ANTECIPADO(:SEQUENCIAL_ROMANEIO, :NOTA_ANTECIPADA); "),
                               QStringLiteral("END;")});
        bloco->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setAsFloat(Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat());
        bloco->paramByName(QStringLiteral("NOTA_ANTECIPADA")).setAsFloat(dialogo->SequencialNotaFiscalAntecipada);
        bloco->execSql();
      }
      // Reloaded after any confirmation that raised no error, even one without an invoice; a
      // cancelled dialog leaves the list untouched.
      Q_Romaneio.close();
      Q_Romaneio.open();
    }
  } catch (...) {
    dialogo->Release();
    throw;
  }
  dialogo->Release();
}

void TF_Faturamento::ExibeDocumentosPainel(const QString& codigo) {
  auto* lista = zorda::ui::create<TF_DocumentosInconsistentes>(nullptr);
  try {
    auto& q = lista->Q_DocumentosInconsistentes;
    // Order matters: the blocks are switched off first, then those of the requested panel are
    // switched on; the other way round would switch the panel's blocks off again.
    zorda::framework::AtivaBlocoSQL(q, TF_DocumentosInconsistentes::blocos(), false);
    zorda::framework::AtivaBlocoSQL(q, TF_DocumentosInconsistentes::blocosDoPainel(codigo), true);
    // Looked up with find because the date parameter may be absent from the statement, whereas the
    // company parameter is expected in every case.
    if (zorda::data::Param* p = q.params().find(QStringLiteral("DATA_FATURAMENTO")))
      p->setAsDateTime(AdrockDateTimeEdit3_new->date().startOfDay());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
    q.open();
    if (q.isEmpty()) {
      MessageDlg(QStringLiteral("Sem dados para exibir!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      // Abort leaves by an exception, so ShowModal is not reached and the catch block frees the
      // list.
      Abort();
    }
    lista->ShowModal();
  } catch (...) {
    lista->Free();
    throw;
  }
  lista->Free();
}

}  // namespace zorda::billing
