#include "billing/loadeditor/U_Faturamento_Detalhe_RomaneioValePedagio.h"

#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QFormLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;

TF_Faturamento_Detalhe_RomaneioValePedagio::TF_Faturamento_Detalhe_RomaneioValePedagio(TComponent* owner, zorda::data::Query* vales)
    : TF_DetailGrid5(owner, QStringLiteral("F_Faturamento_Detalhe_RomaneioValePedagio")),
      DS_CteValePedagio(vales),
      Q_ViewTipo(&DataModule_Library->Database1),
      Q_ViewCombinacaoVeicular(&DataModule_Library->Database1),
      DS_ViewTipo(&Q_ViewTipo),
      DS_ViewCombinacaoVeicular(&Q_ViewCombinacaoVeicular) {
  setCaption(QStringLiteral("Detalhes CT-e Vale Pedagio"));
  MainTable = vales;
  Q_ViewTipo.sql().setText(QStringLiteral("SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ZORDA_FIS.V_TIPO_VALE_PEDAGIO"
                                          " ORDER BY CODIGO"));
  Q_ViewCombinacaoVeicular.sql().setText(QStringLiteral(
      "SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ZORDA_FIS.V_COMBINACAO_VEICULAR ORDER BY CODIGO"));
  auto* f = new QFormLayout(ClientArea);
  // The four edits are upper case: what is typed is stored in upper case.
  auto edit = [&](const char* nome, const char* campo, const char* rotulo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&DS_CteValePedagio);
    e->setDataField(QLatin1String(campo));
    e->CharCase = TEditCharCase::ecUpperCase;
    f->addRow(QString::fromUtf8(rotulo), e);
    return e;
  };
  edtCnpjFornecedor = edit("edtCnpjFornecedor", "FORNECEDOR_CNPJ", "CNPJ Fornecedor");
  edtNumComprovante = edit("edtNumComprovante", "NUM_COMPROVANTE", "Número Comprovante");
  edtCnpjResponsavel = edit("edtCnpjResponsavel", "RESPONSAVEL_CNPJ", "CNPJ Responsável Pagamento");
  edtValor = edit("edtValor", "VALOR", "Valor Vale Pedágio");
  auto lista = [&](const char* nome, const char* campo, zorda::data::DataSource* ds, const char* rotulo) {
    auto* c = new TDBLookupComboBox(this, ClientArea, QLatin1String(nome));
    c->setListSource(ds);
    c->KeyField = QStringLiteral("CODIGO");
    c->ListField = QStringLiteral("DESCRICAO");
    c->setDataSource(&DS_CteValePedagio);
    c->setDataField(QLatin1String(campo));
    f->addRow(QString::fromUtf8(rotulo), c);
    return c;
  };
  cmbTipo = lista("cmbTipo", "TIPO", &DS_ViewTipo, "Tipo");
  cmbCombinacaoVeicular = lista("cmbCombinacaoVeicular", "COMBINACAO_VEICULAR", &DS_ViewCombinacaoVeicular, "Combinação Veicular");
  FirstTabField = edtCnpjFornecedor;
}

void TF_Faturamento_Detalhe_RomaneioValePedagio::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  for (auto* q : {&Q_ViewTipo, &Q_ViewCombinacaoVeicular}) {
    q->close();
    q->open();
  }
  cmbTipo->refreshList();
  cmbCombinacaoVeicular->refreshList();
}

namespace {

// For the demo launcher: the load's toll voucher as "Altera o Vale Pedagio" of the load editor opens it.
const ScreenRegistration registro(telaDoEditor(QStringLiteral("TF_Faturamento_Detalhe_RomaneioValePedagio"),
                                               [](TF_Faturamento_Detalhe_Romaneio& e) { e.btnAlterarValePedagio->Click(); }));

}  // namespace

}  // namespace zorda::billing
