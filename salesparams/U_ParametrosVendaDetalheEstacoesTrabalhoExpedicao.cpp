/*
 * Lists, adds and deletes the workstations of one company in one of two modes, chosen by
 * v_caixaria. FormShow sets the caption for the mode and opens the query through abre(), which
 * turns mode and company into parameters. Adding searches for a workstation, posts a row with the
 * flag of the current mode and reopens the list; deleting removes the current row. The company is
 * read from the editor's list each time it is needed.
 */
#include "salesparams/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"

#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(TF_ParametrosVendaDetalhe* editor,
                                                                                                       const QString& name)
    : TCF_DetailGridXE(editor, name), editor_(editor) {
  setCaption(QStringLiteral("Estações de Trabalho - Expedição"));
  resize(520, 360);
  auto* l = new QVBoxLayout(ClientArea);
  auto* botoes = new QHBoxLayout();
  btnAdicionarProduto = new TSpeedButton(this, ClientArea, QStringLiteral("btnAdicionarProduto"), QStringLiteral("Adicionar"));
  btnExcluirProduto = new TSpeedButton(this, ClientArea, QStringLiteral("btnExcluirProduto"), QStringLiteral("Excluir"));
  botoes->addWidget(btnAdicionarProduto);
  botoes->addWidget(btnExcluirProduto);
  botoes->addStretch(1);
  l->addLayout(botoes);
  cxGridDBTableView1 = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridDBTableView1"));
  cxGridDBTableView1->ReadOnly = true;
  cxGridDBTableView1->setColumns({readOnlyColumn("ESTACAO", "Nome Computador", 180), readOnlyColumn("NOME_ALIAS", "Estação de Trabalho", 240)});
  cxGridDBTableView1->setDataSource(&DS_ParametrosEstacao);
  l->addWidget(cxGridDBTableView1, 1);
  btnAdicionarProduto->OnClick = bindHandler<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(
      this, &TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnAdicionarProdutoClick);
  btnExcluirProduto->OnClick = bindHandler<TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao>(
      this, &TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnExcluirProdutoClick);

  Q_ParametrosEstacao.name = QStringLiteral("Q_ParametrosEstacao");
  Q_ParametrosEstacao.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  Q_ParametrosEstacao.sql().setText(sql::kParametrosEstacao);
  // These are the five parameters that abre() fills with setAsFloat, so a parameter added to the
  // query has to be handled in both places.
  for (const char* p : {"codigo_empresa", "filtra_carne_osso", "permite_carne_com_osso", "filtra_caixaria", "permite_caixaria"})
    Q_ParametrosEstacao.paramByName(QLatin1String(p)).setDataType(zorda::data::FieldType::Float);
  Q_ParametrosEstacao.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_ESTACAO_EXPEDICAO"));
  // Set after each open, when the fields exist. The two grid columns get empty provider flags,
  // which keeps these display values out of the statements written to the update table.
  Q_ParametrosEstacao.afterOpen = [](zorda::data::DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_PARAMETRO_ESTACAO_EXPEDICAO")});
    SetFlagField(d, {QStringLiteral("ESTACAO"), QStringLiteral("NOME_ALIAS")}, zorda::data::ProviderFlags());
  };
  Q_ParametrosEstacao.afterInsert = [this](zorda::data::DataSet& d) { Q_ParametrosEstacaoAfterInsert(d); };
}

TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::~TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao() { Q_ParametrosEstacao.close(); }

// Follows the current row of the editor's list. Without an editor, a list or an open MainTable it
// yields 0, and that 0 is then used as the company code by the callers.
double TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::empresa() const {
  TF_ParametrosVenda* lista = editor_ ? editor_->Lista() : nullptr;
  if (!lista || !lista->MainTable || !lista->MainTable->isActive())
    return 0;
  return lista->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// Closes first so that the new parameter values take effect on open. With v_caixaria at 1 both
// caixaria parameters are 1 and both carne parameters 0; any other value swaps the pairs.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::abre() {
  Q_ParametrosEstacao.close();
  Q_ParametrosEstacao.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa());
  Q_ParametrosEstacao.paramByName(QStringLiteral("filtra_caixaria")).setAsFloat(v_caixaria == 1 ? 1 : 0);
  Q_ParametrosEstacao.paramByName(QStringLiteral("permite_caixaria")).setAsFloat(v_caixaria == 1 ? 1 : 0);
  Q_ParametrosEstacao.paramByName(QStringLiteral("filtra_carne_osso")).setAsFloat(v_caixaria == 1 ? 0 : 1);
  Q_ParametrosEstacao.paramByName(QStringLiteral("permite_carne_com_osso")).setAsFloat(v_caixaria == 1 ? 0 : 1);
  Q_ParametrosEstacao.open();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::FormShow(TComponent* Sender) {
  // The base call comes first, so the hidden buttons and the caption set below are the last word.
  TCF_DetailGridXE::FormShow(Sender);
  B_Novo->setVisible(false);
  B_Grava->setVisible(false);
  setCaption(v_caixaria == 1 ? QStringLiteral("Estações de Trabalho Permitidas - Caixaria")
                             : QStringLiteral("Estações de Trabalho Permitidas - Carne com Osso"));
  abre();
}

// Fired by append(), so company and key are in place before btnAdicionarProdutoClick fills the
// remaining fields.
void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::Q_ParametrosEstacaoAfterInsert(zorda::data::DataSet& d) {
  d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa());
  d.fieldByName(QStringLiteral("ID_PARAMETRO_ESTACAO_EXPEDICAO"))
      .setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_parametro_estacao_expedicao")));
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnAdicionarProdutoClick(TComponent*) {
  // The column name serves twice: it goes into the search for workstations and later names the
  // flag to switch on.
  const QString coluna = v_caixaria == 1 ? QStringLiteral("PERMITE_CAIXARIA") : QStringLiteral("PERMITE_CARNE_COM_OSSO");
  // The cast to qint64 makes the company code plain digits in the SQL: 1234567 stays "1234567",
  // while QString::number on the double would give "1.23457e+06".
  const QVariant id = F_PesquisaGlobalXE->Open(sql::estacoesLivres(QString::number(qint64(empresa())), coluna), 3, 2, 1, pgWordSearch);
  if (id.isNull() || !id.isValid())
    return;
  // append() needs an open dataset.
  if (!Q_ParametrosEstacao.isActive())
    abre();
  Q_ParametrosEstacao.append();
  Q_ParametrosEstacao.fieldByName(QStringLiteral("ID_PARAMETRO_BALANCA")).setValue(id);
  // Both flags start at 0 and then the one for the mode is raised, so exactly one ends as 1. With
  // v_caixaria at 0, coluna is PERMITE_CARNE_COM_OSSO and PERMITE_CAIXARIA stays 0.
  Q_ParametrosEstacao.fieldByName(QStringLiteral("PERMITE_CAIXARIA")).setAsInteger(0);
  Q_ParametrosEstacao.fieldByName(QStringLiteral("PERMITE_CARNE_COM_OSSO")).setAsInteger(0);
  Q_ParametrosEstacao.fieldByName(coluna).setAsInteger(1);
  Q_ParametrosEstacao.post();
  // The new row got an id but no ESTACAO or NOME_ALIAS; reading the list again brings in the names
  // shown by the grid.
  abre();
}

void TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao::btnExcluirProdutoClick(TComponent*) {
  // A closed or empty query has no current row to delete.
  if (!Q_ParametrosEstacao.isActive() || Q_ParametrosEstacao.isEmpty())
    return;
  Q_ParametrosEstacao.deleteRecord();
}

}  // namespace zorda::salesparams
