// "Faturamento" sub-page "Nota Fiscal Eletrônica", page "Geral": the NF-e switches of the row, the
// one-way emitter question and the destination folder.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;

// Builds the electronic invoice pages in code and handles their events. montaNFe binds the
// controls to the DataSource it is given and configures two cached-update queries, which share one
// connection and list records for the company of the current row. Adding a record runs the same
// chain in both: append fires afterInsert for key and company, post fires beforePost for checks or
// lookups, and afterPost sends the cache to the database. The open helpers set the company
// parameter before reading. The general page's handlers assign to the row itself through linha(),
// which has to be in edit state first.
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
  // Grid rows 0 to 4 belong to the five edits above, so counting resumes at 5. radio and marca
  // share this counter by reference and advance it once per call: the radio groups land on rows 5
  // to 7, the check boxes on 8 to 13.
  int linha = 5;
  // The first item stores 1 and the second 2, so item index and stored value differ by one.
  // VerificaTipoNF compares the stored value with 1, cxDBRadioGroup4Click the index with 0, and
  // both mean the first item.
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

  // Contingency authorisations: each row added or removed is written at once.
  TabSheet22 = new TTabSheet(this, PageControl5, QStringLiteral("TabSheet22"), QStringLiteral("Autorização Pedido Contingência"));
  auto* lc = new QVBoxLayout(TabSheet22);
  GroupBox13 = new TGroupBox(this, TabSheet22, QStringLiteral("GroupBox13"));
  lc->addWidget(GroupBox13);
  auto* lb = new QHBoxLayout(GroupBox13);
  SpeedButton41 = botao(GroupBox13, QStringLiteral("SpeedButton41"), QStringLiteral("Ad&iciona"));
  SpeedButton39 = botao(GroupBox13, QStringLiteral("SpeedButton39"), QStringLiteral("Excl&ui"));
  lb->addWidget(SpeedButton41);
  lb->addWidget(SpeedButton39);
  lb->addStretch(1);
  SpeedButton41->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpeedButton41Click);
  SpeedButton39->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpeedButton39Click);
  DBGrid4 = new TDBGrid(this, TabSheet22, QStringLiteral("DBGrid4"));
  // Typed on the row being added (the grid is read-only otherwise).
  auto coluna = [](const char* campo, const char* titulo, int largura) {
    TColumn c;
    c.FieldName = QLatin1String(campo);
    c.Title = QString::fromUtf8(titulo);
    c.Width = largura;
    c.Editable = true;
    return c;
  };
  DBGrid4->setColumns({coluna("NUMERO_AUTORIZACAO", "Número Autorização", 140), coluna("DATA_INICIO", "Data Início", 90),
                       coluna("NUMERO_INICIAL", "Número Inicial", 90), coluna("NUMERO_FINAL", "Número Final", 90),
                       readOnlyColumn("DESCRICAO_VENCIDO", "Vencido", 60), readOnlyColumn("QUANTIDADE", "Quantidade", 80)});
  DBGrid4->ReadOnly = true;
  DBGrid4->setDataSource(&DS_NFE_Contingencia);
  lc->addWidget(DBGrid4, 1);
  // A null connection lets the page be built without Global_Library. The handlers that run their
  // own queries dereference it directly, so it must exist before a row is posted or deleted.
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Q_NFE_Contingencia.name = QStringLiteral("Q_NFE_Contingencia");
  Q_NFE_Contingencia.setConnection(conexao);
  Q_NFE_Contingencia.sql().setText(sql::kNFEContingencia);
  Q_NFE_Contingencia.paramByName(QStringLiteral("codigo_empresa")).setDataType(zorda::data::FieldType::Float);
  Q_NFE_Contingencia.setCachedUpdates(true);
  Q_NFE_Contingencia.setUpdateTableName(QStringLiteral("zorda_ven.parametros_nfe_contingencia"));
  // Runs after each open, so a list that is read again gets its flags and mask back.
  // DESCRICAO_VENCIDO is display text, and the empty flag set keeps it out of the generated
  // update.
  Q_NFE_Contingencia.afterOpen = [](zorda::data::DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_PARAM_NFE_CONTINGENCIA")});
    SetFlagField(d, {QStringLiteral("DESCRICAO_VENCIDO")}, zorda::data::ProviderFlags());
    d.fieldByName(QStringLiteral("DATA_INICIO")).setEditMask(QStringLiteral("99/99/9999"));
  };
  // Supplies what the user does not type. VENCIDO and its text are set as a pair, 0 with Não, so
  // the grid shows the right word before the list is read again.
  Q_NFE_Contingencia.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_PARAM_NFE_CONTINGENCIA")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PARAM_NFE_CONTINGENCIA")));
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
    d.fieldByName(QStringLiteral("VENCIDO")).setAsInteger(0);
    d.fieldByName(QStringLiteral("DESCRICAO_VENCIDO")).setAsString(QStringLiteral("Não"));
  };
  Q_NFE_Contingencia.beforePost = [this](zorda::data::DataSet& d) { Q_NFE_ContingenciaBeforePost(d); };
  // The post is written at once and the list read again, however the row was posted (the button,
  // the save, or leaving the row in the grid); the grid is read-only again.
  Q_NFE_Contingencia.afterPost = [this](zorda::data::DataSet& d) {
    // The order matters: applyUpdates sends the cached row, commitUpdates clears the cache, and
    // only then may abreContingencia close the query, since closing first would drop the unsent
    // row. If the write throws, the remaining lines are skipped and the grid stays editable.
    d.applyUpdates();
    d.commitUpdates();
    abreContingencia();
    DBGrid4->ReadOnly = true;
  };

  // XML download authorisations: entities chosen in the lookup, each written at once.
  TabSheet3 = new TTabSheet(this, PageControl5, QStringLiteral("TabSheet3"), QStringLiteral("Autorização Download XML"));
  auto* lx = new QVBoxLayout(TabSheet3);
  GroupBox1 = new TGroupBox(this, TabSheet3, QStringLiteral("GroupBox1"));
  lx->addWidget(GroupBox1);
  auto* bx = new QHBoxLayout(GroupBox1);
  btnAdicionaAutorizacaoDownloadXML = botao(GroupBox1, QStringLiteral("btnAdicionaAutorizacaoDownloadXML"), QStringLiteral("Ad&iciona"));
  btnExcluiAutorizacaoDownloadXML = botao(GroupBox1, QStringLiteral("btnExcluiAutorizacaoDownloadXML"), QStringLiteral("Excl&ui"));
  bx->addWidget(btnAdicionaAutorizacaoDownloadXML);
  bx->addWidget(btnExcluiAutorizacaoDownloadXML);
  bx->addStretch(1);
  btnAdicionaAutorizacaoDownloadXML->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAdicionaAutorizacaoDownloadXMLClick);
  btnExcluiAutorizacaoDownloadXML->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluiAutorizacaoDownloadXMLClick);
  cxGridDBTableView2 = new TcxGridDBTableView(this, TabSheet3, QStringLiteral("cxGridDBTableView2"));
  cxGridDBTableView2->ReadOnly = true;
  cxGridDBTableView2->setColumns({readOnlyColumn("CODIGO_ENTIDADE", "Código Entidade", 100), readOnlyColumn("NOME", "Razão Social", 260),
                                  readOnlyColumn("CPF_CNPJ", "CNPJ/CPF", 140)});
  cxGridDBTableView2->setDataSource(&DS_Autorizacao_Download_XML);
  lx->addWidget(cxGridDBTableView2, 1);
  Q_Autorizacao_Download_XML.name = QStringLiteral("Q_Autorizacao_Download_XML");
  Q_Autorizacao_Download_XML.setConnection(conexao);
  Q_Autorizacao_Download_XML.sql().setText(sql::kAutorizacaoDownloadXML);
  Q_Autorizacao_Download_XML.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(zorda::data::FieldType::Float);
  Q_Autorizacao_Download_XML.setCachedUpdates(true);
  Q_Autorizacao_Download_XML.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_AUTORIZA_XML"));
  // These four columns are copied from the entity in Q_Autorizacao_Download_XMLBeforePost, so the
  // empty flag set keeps them out of the update. ID_ENTIDADE keeps its own flags and carries the
  // link to the entity.
  Q_Autorizacao_Download_XML.afterOpen = [](zorda::data::DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_PARAMETROS_AUTORIZA_XML")});
    SetFlagField(d, {QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("CPF_CNPJ"), QStringLiteral("TIPO_ENTIDADE")},
                 zorda::data::ProviderFlags());
  };
  Q_Autorizacao_Download_XML.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
    d.fieldByName(QStringLiteral("ID_PARAMETROS_AUTORIZA_XML")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PARAMETROS_AUTORIZA_XML")));
  };
  Q_Autorizacao_Download_XML.beforePost = [this](zorda::data::DataSet& d) { Q_Autorizacao_Download_XMLBeforePost(d); };
  // Serves post and delete alike, so the delete button needs no write of its own. The list is not
  // read again as it is for the contingency rows, because beforePost has already filled the
  // displayed columns.
  auto aplica = [](zorda::data::DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };
  Q_Autorizacao_Download_XML.afterPost = aplica;
  Q_Autorizacao_Download_XML.afterDelete = aplica;
}

// The parameter takes effect at the next open, hence the close first. Unless this runs again when
// the row's company changes, the grid goes on listing the previous company.
void TF_ParametrosVendaDetalhe::abreAutorizacaoDownloadXML() {
  Q_Autorizacao_Download_XML.close();
  Q_Autorizacao_Download_XML.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  Q_Autorizacao_Download_XML.open();
}

// Completes the row from its ID_ENTIDADE just before it is stored. The values are copied by name,
// so the lookup query and the dataset must use the same four column names. An id that finds no
// entity clears them, and the post still goes ahead.
void TF_ParametrosVendaDetalhe::Q_Autorizacao_Download_XMLBeforePost(zorda::data::DataSet& d) {
  zorda::data::Query e(&Global_Library->DBXConnection);
  e.sql().setText(sql::kEntidadeAutorizacaoXML);
  e.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(d.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  e.open();
  for (const char* c : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ", "TIPO_ENTIDADE"}) {
    zorda::data::Field& f = d.fieldByName(QLatin1String(c));
    if (e.isEmpty())
      f.clear();
    else
      f.setValue(e.fieldByName(QLatin1String(c)).value());
  }
}

void TF_ParametrosVendaDetalhe::btnAdicionaAutorizacaoDownloadXMLClick(TComponent*) {
  const QVariant id = F_PesquisaGlobalXE->Open(sql::entidadesAutorizacaoXML(empresaTexto()), 4, 2, 1, pgWordSearch);
  if (id.isNull() || !id.isValid())
    return;
  if (!Q_Autorizacao_Download_XML.isActive())
    abreAutorizacaoDownloadXML();
  // append fires afterInsert, which sets company and key. ID_ENTIDADE must be assigned before
  // post, because beforePost looks the entity up by it; afterPost then sends the record to the
  // database.
  Q_Autorizacao_Download_XML.append();
  Q_Autorizacao_Download_XML.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(id);
  Q_Autorizacao_Download_XML.post();
}

void TF_ParametrosVendaDetalhe::btnExcluiAutorizacaoDownloadXMLClick(TComponent*) {
  if (!Q_Autorizacao_Download_XML.isActive() || Q_Autorizacao_Download_XML.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // afterDelete applies the cached delete, so nothing more is needed here.
  Q_Autorizacao_Download_XML.deleteRecord();
}

// Also called from the query's own afterPost, so the dataset is closed and reopened while that
// event is still running. Code placed there after this call sees the new result and not the posted
// row.
void TF_ParametrosVendaDetalhe::abreContingencia() {
  Q_NFE_Contingencia.close();
  Q_NFE_Contingencia.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaDaLinha());
  Q_NFE_Contingencia.open();
}

void TF_ParametrosVendaDetalhe::PostaContingencia() { Q_NFE_Contingencia.post(); }

// Stops at the first problem, testing the four typed fields in grid order and then the range. A
// refusal aborts the post, so the row stays in insert state with what was typed and can be posted
// again once corrected.
void TF_ParametrosVendaDetalhe::Q_NFE_ContingenciaBeforePost(zorda::data::DataSet& d) {
  auto nulo = [&](const char* c) { return d.fieldByName(QLatin1String(c)).isNull() || d.fieldByName(QLatin1String(c)).asString().isEmpty(); };
  // The checks below have no return of their own: they rely on abortSilently leaving by exception
  // to end the method.
  auto recusa = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  };
  if (nulo("NUMERO_AUTORIZACAO"))
    recusa(QStringLiteral("É necessário informar o Número de Autorização"));
  if (nulo("DATA_INICIO"))
    recusa(QStringLiteral("É necessário informar a Data Início"));
  if (nulo("NUMERO_INICIAL"))
    recusa(QStringLiteral("É necessário informar o Número Inicial"));
  if (nulo("NUMERO_FINAL"))
    recusa(QStringLiteral("É necessário informar o Número Final"));
  const double inicial = d.fieldByName(QStringLiteral("NUMERO_INICIAL")).asFloat();
  const double final_ = d.fieldByName(QStringLiteral("NUMERO_FINAL")).asFloat();
  // Equal numbers are refused too: 100 to 100 stops here, while 100 to 101 passes and gives a
  // quantity of 2.
  if (final_ <= inicial)
    recusa(QStringLiteral("O Número Inicial deve ser menor que o Número Final"));
  // Both ends count, hence the + 1: from 100 to 149 the result is 149 - 100 + 1 = 50. The grid
  // column is read-only, so the user cannot type a different figure.
  d.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(final_ - inicial + 1);
}

// One button does two jobs, depending on the dataset state. The first click unlocks the grid and
// starts a row; the second finds state Insert and posts it. A refused post keeps that state, so
// the next click tries again.
void TF_ParametrosVendaDetalhe::SpeedButton41Click(TComponent*) {
  if (Q_NFE_Contingencia.state() == DataSetState::Insert) {
    PostaContingencia();
    return;
  }
  DBGrid4->ReadOnly = false;
  Q_NFE_Contingencia.append();
  DBGrid4->setSelectedIndex(0);
}

void TF_ParametrosVendaDetalhe::SpeedButton39Click(TComponent*) {
  if (!Q_NFE_Contingencia.isActive() || Q_NFE_Contingencia.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The delete runs as a statement of its own, outside the cache, because this query has no
  // afterDelete that would apply a cached one. The list is read again afterwards to drop the row
  // from the grid.
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(sql::kExcluiNFEContingencia);
  q.paramByName(QStringLiteral("id_param_nfe_contingencia")).setValue(Q_NFE_Contingencia.fieldByName(QStringLiteral("ID_PARAM_NFE_CONTINGENCIA")).value());
  q.execSql();
  abreContingencia();
}

// The form printing option is available only with the NF-e switch on and the environment column at
// 1, production. With the switch on and environment 2, the box is disabled and a tick it shows is
// stored as 0.
void TF_ParametrosVendaDetalhe::VerificaTipoNF() {
  const bool producao = DBCheckBox47->Checked() && valorFaturamento("IDENTIFICACAO_AMBIENTE_NFE") == 1;
  CB_Imprime_NSServicoFormulario->setEnabled(producao);
  // Unchecked: a box that shows no tick already leaves the row untouched.
  zorda::data::Field& papel = linha().fieldByName(QStringLiteral("IMPRIME_NOTA_AVULSA_PAPEL"));
  // Tests for edit state instead of entering it, so merely displaying a row does not turn it into
  // a modified one.
  if (!producao && linhaEmEdicao() && CB_Imprime_NSServicoFormulario->Checked())
    papel.setAsString(QStringLiteral("0"));
}

void TF_ParametrosVendaDetalhe::DBCheckBox47Click(TComponent*) {
  GroupBox17->setEnabled(DBCheckBox47->Checked());
  VerificaTipoNF();
}

void TF_ParametrosVendaDetalhe::cxDBRadioGroup4Click(TComponent*) {
  // Only the first item leads to the question; the second item, or no selection, leaves at once.
  if (cxDBRadioGroup4->ItemIndex() != 0)
    return;
  const bool sim = MessageDlg(QStringLiteral("Uma vez escolhido Emissor Zorda, não será possível voltar para Emissor Sefaz.") + u'\r' +
                                  QStringLiteral("Deseja Continuar?"),
                              TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
  if (!linhaEmEdicao())
    linha().edit();
  // Written for both answers: the selection already stands on the first item, so a No has to put 2
  // back explicitly. After a Yes the group is also locked, and this control can no longer reverse
  // the choice.
  linha().fieldByName(QStringLiteral("TIPO_EMISSOR")).setAsInteger(sim ? 1 : 2);
  if (sim)
    cxDBRadioGroup4->setEnabled(false);
}

// coluna names the column that receives the path; inicial, when given, replaces the stored path as
// the starting folder. Cancelling returns before the row enters edit state, so it stays unchanged.
void TF_ParametrosVendaDetalhe::EscolhePasta(const QString& coluna, const QString& inicial) {
  FileDialogRequest pedido;
  pedido.directory = true;
  pedido.initialDir = inicial.isEmpty() ? linha().fieldByName(coluna).asString() : inicial;
  QStringList escolha;
  if (!MessageService::instance().fileDialog(pedido, escolha) || escolha.isEmpty())
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(coluna).setAsString(escolha.first());
}

void TF_ParametrosVendaDetalhe::SpeedButton35Click(TComponent*) { EscolhePasta(QStringLiteral("PASTA_DESTINO_NFE")); }

}  // namespace zorda::salesparams
