// "&eDoc" of the billing screen: the ticked billed loads, with the loads grouped under them, go to
// the e-document manager under hand-over key 14.
#include "billing/screen/U_Faturamento.h"

#include "edoc/U_eDoc.h"
#include "framework/U_ZORDA.h"
#include "platform/data/connection.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

namespace zorda::billing {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;
using zorda::framework::novaQuery;

void TF_Faturamento::b_eDocClick(TComponent*) {
  if (ContaRomaneiosSelecionados() == 0) {
    MessageDlg(QStringLiteral("Selecione um romaneio para continuar."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  LimpaClausulaIn(14);
  for (int row = 0; row < cxGrid1DBTableView1->rowCount(); ++row) {
    if (cxGrid1DBTableView1->rowValue(row, QStringLiteral("SELECAO_EDOC")).toString() != QLatin1String("1"))
      continue;
    const QString tipo = cxGrid1DBTableView1->rowValue(row, QStringLiteral("TIPO_ROMANEIO")).toString();
    if (tipo != QLatin1String("F") && tipo != QLatin1String("I")) {
      MessageDlg(QStringLiteral("Para continuar todos os romaneios selecionados devem estar na situação \"Faturado\" ou \"Autorizado\"."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    InsereClausulaIn(14, cxGrid1DBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")));
  }
  // The child loads grouped under a ticked load go along, one level deep.
  {
    auto mestre = novaQuery(QStringLiteral(
        "SELECT R.SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO R"
        " WHERE R.SEQUENCIAL_ROMANEIO_MESTRE IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 14)"));
    mestre->open();
    QVariantList filhos;
    for (mestre->first(); !mestre->eof(); mestre->next())
      filhos << mestre->field(0).asFloat();
    for (const QVariant& f : filhos)
      InsereClausulaIn(14, f);
  }
  const double atual = Q_Romaneio.isActive() && !Q_Romaneio.isEmpty()
                           ? Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()
                           : 0;
  {
    // The manager is freed, its global cleared and the panel flag reset also when it raises.
    struct Fim {
      TF_Faturamento* f;
      ~Fim() {
        if (zorda::edoc::TF_eDoc* e = zorda::edoc::F_eDoc)
          e->Free();
        zorda::edoc::F_eDoc = nullptr;
        f->setExibindoNotasPaineis(0);
      }
    } fim{this};
    auto* gerenciador = zorda::ui::create<zorda::edoc::TF_eDoc>(this);
    zorda::edoc::F_eDoc = gerenciador;
    if (FparametroControleDataFaturamento == 1) {
      gerenciador->vParametroDataFaturamento = 1;
      gerenciador->vDataFaturamento =
          Q_Romaneio.connection()->settings()->dateToText(AdrockDateTimeEdit3_new->date().startOfDay());
      gerenciador->vCodigoEmpresa = int(CodigoEmpresaLista());
    }
    gerenciador->gerenciarRomaneio();
  }
  if (FparametroControleDataFaturamento == 1)
    AtualizaPainel();
  const double codigo = CodigoEmpresaLista();
  empresa = codigo == 0 ? zorda::framework::RetornaEmpresa().toDouble() : codigo;
  AtualizaListaRomaneios(atual);
}

namespace {

using zorda::ui::screenKeyNumber;
using zorda::ui::ScreenRegistration;

// The manager as billing staff reach it: the load ticked on the billing screen, then "&eDoc". The demo's
// loads 1004 (processing, typing), 1005 (authorised), 1008 (contingency), 1009 (denied, cancelled) and
// 1010 (FS-DA) carry NF-e in every situation; the demo's stub middleware answers its status.
const ScreenRegistration registro({QStringLiteral("TF_eDoc"), {QStringLiteral("SEQUENCIAL_ROMANEIO")}, {QStringLiteral("1005")},
                                   [](const QStringList& k) {
                                     sobreFaturamentoNoRomaneio(screenKeyNumber(k[0]), [](TF_Faturamento& f) {
                                       f.Q_Romaneio.edit();
                                       f.Q_Romaneio.fieldByName(QStringLiteral("SELECAO_EDOC")).setValue(1);
                                       f.Q_Romaneio.post();
                                       f.b_eDocClick(&f);
                                     });
                                   }});

}  // namespace

}  // namespace zorda::billing
