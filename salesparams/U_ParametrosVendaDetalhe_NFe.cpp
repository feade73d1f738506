// "Faturamento" sub-page "Nota Fiscal Eletrônica", page "Geral": the NF-e switches of the row, the
// one-way emitter question and the destination folder.

#include "platform/ui/messages.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

void TF_ParametrosVendaDetalhe::montaNFe(DataSource* ds) {
  TabSheet20 = new TTabSheet(this, PageControl4, QStringLiteral("TabSheet20"), QStringLiteral("Nota Fiscal Eletrônica"));
  auto* l = new QVBoxLayout(TabSheet20);
  PageControl5 = new TPageControl(this, TabSheet20, QStringLiteral("PageControl5"));
  l->addWidget(PageControl5);
  TabSheet21 = new TTabSheet(this, PageControl5, QStringLiteral("TabSheet21"), QStringLiteral("Geral"));
  new QVBoxLayout(TabSheet21);
  DBCheckBox47 = caixa(TabSheet21, QStringLiteral("DBCheckBox47"), QStringLiteral("UTILIZA_NFE"), QStringLiteral("Nota Fiscal Eletrônica"), ds);
  GroupBox17 = new TGroupBox(this, TabSheet21, QStringLiteral("GroupBox17"));
  TabSheet21->layout()->addWidget(GroupBox17);
  auto* g = new QGridLayout(GroupBox17);
  auto campo = [&](int linha, const char* rotulo, const char* nomeEdit, const char* coluna) {
    g->addWidget(new TLabel(this, GroupBox17, QString(), QString::fromUtf8(rotulo)), linha, 0);
    TDBEdit* e = edita(GroupBox17, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    g->addWidget(e, linha, 1);
    return e;
  };
  DBEdit69 = campo(0, "Destino", "DBEdit69", "PASTA_DESTINO_NFE");
  SpeedButton35 = botao(GroupBox17, QStringLiteral("SpeedButton35"));
  g->addWidget(SpeedButton35, 0, 2);
  SpeedButton35->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpeedButton35Click);
  DBEdit68 = campo(1, "Versão XML", "DBEdit68", "VERSAO_XML_NFE");
  DBEdit70 = campo(2, "Versão proc.", "DBEdit70", "VERSAO_PROCESSO_EMISSAO_NFE");
  DBEdit72 = campo(3, "IP", "DBEdit72", "IP_NFE");
  DBEdit73 = campo(4, "Porta", "DBEdit73", "PORTA_NFE");
  DBEdit73->setMaxLength(6);
  int linha = 5;
  auto radio = [&](const char* nome, const char* coluna, const char* titulo, const QStringList& itens) {
    TDBRadioGroup* r = grupo(GroupBox17, QLatin1String(nome), QLatin1String(coluna), QString::fromUtf8(titulo), itens,
                             {QStringLiteral("1"), QStringLiteral("2")}, ds);
    g->addWidget(r, linha++, 0, 1, 3);
    return r;
  };
  cxDBRadioGroup1 = radio("cxDBRadioGroup1", "IDENTIFICACAO_AMBIENTE_NFE", "Identificação Ambiente",
                          {QStringLiteral("1 - Produção"), QStringLiteral("2 - Homologação")});
  cxDBRadioGroup2 = radio("cxDBRadioGroup2", "FORMATO_IMPRESSAO_DANFE", "Formato DANFE", {QStringLiteral("1 - Retrato"), QStringLiteral("2 - Paisagem")});
  cxDBRadioGroup4 = radio("cxDBRadioGroup4", "TIPO_EMISSOR", "Emissor", {QStringLiteral("1 - Zorda"), QStringLiteral("2 - Sefaz")});
  cxDBRadioGroup4->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::cxDBRadioGroup4Click);
  auto marca = [&](const char* nome, const char* coluna, const char* titulo) {
    TDBCheckBox* c = caixa(GroupBox17, QLatin1String(nome), QLatin1String(coluna), QString::fromUtf8(titulo), ds);
    g->addWidget(c, linha++, 0, 1, 3);
    return c;
  };
  DBCheckBox54 = marca("DBCheckBox54", "IMPRIME_DANFE_CONFERENCIA", "Imprime DANFE Conferência");
  CB_Imprime_NSServicoFormulario = marca("CB_Imprime_NSServicoFormulario", "IMPRIME_NOTA_AVULSA_PAPEL", "Imprimir Nota Saída Serviço em Formulário");
  CB_IMPRIMIR_TARJA_NFE_CANCELADA = marca("CB_IMPRIMIR_TARJA_NFE_CANCELADA", "NFE_TARJA_CANCELADA", "Imprimir Tarja de NFe Cancelada");
  CB_IMPRIMIR_DODUMENTO_PDF = marca("CB_IMPRIMIR_DODUMENTO_PDF", "IMPRIME_DOCUMENTO_PDF", "Imprimir NFe - Formato PDF");
  CB_IMPRIMIR_DODUMENTO_PDF->setToolTip(QStringLiteral("Será gerado um arquivo PDF e impresso na impressora padrão"));
  DBCheckBox12 = marca("DBCheckBox12", "NAO_ENVIAR_TRANSP_OP_INTERMUN", "Não enviar grupo Transporte nas operações Intermunicipais");
  DBCheckBox2 = marca("DBCheckBox2", "PERMITE_CONTIGENCIA_FSDA", "Permite utilizar contingência FSDA");
  DBCheckBox47->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBCheckBox47Click);
  DBCheckBox12->OnClick = DBCheckBox47->OnClick;
  fecha(TabSheet21);
}

void TF_ParametrosVendaDetalhe::VerificaTipoNF() {
  const bool producao = DBCheckBox47->Checked() && valorFaturamento("IDENTIFICACAO_AMBIENTE_NFE") == 1;
  CB_Imprime_NSServicoFormulario->setEnabled(producao);
  // Unchecked: a box that shows no tick already leaves the row untouched.
  zorda::data::Field& papel = linha().fieldByName(QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL"));
  if (!producao && linhaEmEdicao() && CB_Imprime_NSServicoFormulario->Checked())
    papel.setAsString(QStringLiteral("0"));
}

void TF_ParametrosVendaDetalhe::DBCheckBox47Click(TComponent*) {
  GroupBox17->setEnabled(DBCheckBox47->Checked());
  VerificaTipoNF();
}

void TF_ParametrosVendaDetalhe::cxDBRadioGroup4Click(TComponent*) {
  if (cxDBRadioGroup4->ItemIndex() != 0)
    return;
  const bool sim = MessageDlg(QStringLiteral("Uma vez escolhido Emissor Zorda, não será possível voltar para Emissor Sefaz.") + u'\r' +
                                  QStringLiteral("Deseja Continuar?"),
                              TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("TIPO_EMISSOR")).setAsInteger(sim ? 1 : 2);
  if (sim)
    cxDBRadioGroup4->setEnabled(false);
}

void TF_ParametrosVendaDetalhe::EscolhePasta(const QString& coluna) {
  FileDialogRequest pedido;
  pedido.directory = true;
  pedido.initialDir = linha().fieldByName(coluna).asString();
  QStringList escolha;
  if (!MessageService::instance().fileDialog(pedido, escolha) || escolha.isEmpty())
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(coluna).setAsString(escolha.first());
}

void TF_ParametrosVendaDetalhe::SpeedButton35Click(TComponent*) { EscolhePasta(QStringLiteral("PASTA_DESTINO_NFE")); }

}  // namespace zorda::salesparams
