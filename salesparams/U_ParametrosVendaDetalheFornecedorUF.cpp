#include "salesparams/U_ParametrosVendaDetalheFornecedorUF.h"

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_FormsXE.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

namespace {
const QString kParametrosUF = QStringLiteral(
    "SELECT U.ID_PARAMETROS_FORNECEDOR_UF, U.CODIGO_EMPRESA, U.UF, U.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL\n"
    "  FROM ZORDA_VEN.PARAMETROS_FORNECEDOR_UF U\n"
    "  JOIN ZORDA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = U.CODIGO_FORNECEDOR\n"
    " WHERE U.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    " ORDER BY 1");
const QString kUF = QStringLiteral("select UF from zorda_mat.estado order by UF");
const QString kFornecedor = QStringLiteral("select uf, razao_social from zorda_mat.fornecedor where codigo_fornecedor = :codigo_fornecedor");
const QString kOutraUF = QStringLiteral(
    "SELECT 1 FROM ZORDA_VEN.PARAMETROS_FORNECEDOR_UF U\n"
    " WHERE U.UF = :UF AND U.CODIGO_EMPRESA = :CODIGO_EMPRESA AND U.ID_PARAMETROS_FORNECEDOR_UF <> :ID_PARAMETROS_FORNECEDOR_UF");
const QString kUFFornecedor = QStringLiteral("SELECT uf FROM ZORDA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
const QString kEntidadeFornecedor = QStringLiteral("SELECT ID_ENTIDADE FROM ZORDA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");

// The suppliers neither listed for the company nor of a state that already has one.
QString fornecedoresLivres(const QString& empresa) {
  return QStringLiteral(
             "SELECT F.CODIGO_FORNECEDOR \"Código\", F.UF, F.RAZAO_SOCIAL \"Razão Social\"\n"
             "  FROM ZORDA_MAT.FORNECEDOR F\n"
             "  JOIN ZORDA_VEN.V_ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
             " WHERE F.CODIGO_FORNECEDOR NOT IN (SELECT U.CODIGO_FORNECEDOR FROM ZORDA_VEN.PARAMETROS_FORNECEDOR_UF U WHERE U.CODIGO_EMPRESA = ") +
         empresa +
         QStringLiteral(
             ")\n"
             "   AND F.UF NOT IN (SELECT U.UF FROM ZORDA_VEN.PARAMETROS_FORNECEDOR_UF U WHERE U.CODIGO_EMPRESA = ") +
         empresa + QStringLiteral(")\n ORDER BY 1");
}

void aplica(zorda::data::DataSet& d) {
  d.applyUpdates();
  d.commitUpdates();
}
}  // namespace

TF_ParametrosVendaDetalheFornecedorUF::TF_ParametrosVendaDetalheFornecedorUF(TF_ParametrosVendaDetalhe* editor, const QString& name)
    : TF_Print_FormXE(editor, name), editor_(editor) {
  setCaption(QStringLiteral("Fornecedores por UF"));
  resize(560, 380);
  auto* l = new QVBoxLayout(ClientArea);
  Panel16 = new TPanel(this, ClientArea, QStringLiteral("Panel16"));
  auto* lb = new QHBoxLayout(Panel16);
  btnAdiciona = new TSpeedButton(this, Panel16, QStringLiteral("btnAdiciona"), QStringLiteral("Adiciona"));
  btnAdiciona->setHint(QStringLiteral("Adiciona Fornecedor de UF ainda não utilizada"));
  btnExcluir = new TSpeedButton(this, Panel16, QStringLiteral("btnExcluir"), QStringLiteral("Exclui"));
  btnExcluir->setHint(QStringLiteral("Exclui Fornecedor"));
  lb->addWidget(btnAdiciona);
  lb->addWidget(btnExcluir);
  lb->addStretch(1);
  l->addWidget(Panel16);
  cxGrid1DBTableView1 = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGrid1DBTableView1"));
  cxGrid1DBTableView1->ReadOnly = true;
  cxGrid1DBTableView1->setColumns({readOnlyColumn("UF", "UF", 40), readOnlyColumn("CODIGO_FORNECEDOR", "Código", 80),
                                   readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 300)});
  cxGrid1DBTableView1->setDataSource(&DS_parametros_uf);
  l->addWidget(cxGrid1DBTableView1, 1);
  btnAdiciona->OnClick = bindHandler<TF_ParametrosVendaDetalheFornecedorUF>(this, &TF_ParametrosVendaDetalheFornecedorUF::btnAdicionaClick);
  btnExcluir->OnClick = bindHandler<TF_ParametrosVendaDetalheFornecedorUF>(this, &TF_ParametrosVendaDetalheFornecedorUF::btnExcluirClick);

  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Q_UF.name = QStringLiteral("Q_UF");
  Q_UF.setConnection(conexao);
  Q_UF.sql().setText(kUF);
  Q_parametros_uf.name = QStringLiteral("Q_parametros_uf");
  Q_parametros_uf.setConnection(conexao);
  Q_parametros_uf.sql().setText(kParametrosUF);
  Q_parametros_uf.paramByName(QStringLiteral("CODIGO_EMPRESA")).setDataType(zorda::data::FieldType::Float);
  Q_parametros_uf.setCachedUpdates(true);
  Q_parametros_uf.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_FORNECEDOR_UF"));
  Q_parametros_uf.afterOpen = [](zorda::data::DataSet& d) {
    TCF_Global_FormXE::SetFlagKey(d, {QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")});
    TCF_Global_FormXE::SetFlagField(d, {QStringLiteral("RAZAO_SOCIAL")}, zorda::data::ProviderFlags());
  };
  Q_parametros_uf.afterInsert = [this](zorda::data::DataSet& d) {
    d.fieldByName(QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")).setAsFloat(ProximoSequencial(QStringLiteral("zorda_ven.seq_parametros_fornecedor_uf")));
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa());
  };
  Q_parametros_uf.beforePost = [this](zorda::data::DataSet& d) { Q_parametros_ufBeforePost(d); };
}

TF_ParametrosVendaDetalheFornecedorUF::~TF_ParametrosVendaDetalheFornecedorUF() {
  Q_parametros_uf.close();
  Q_UF.close();
}

double TF_ParametrosVendaDetalheFornecedorUF::empresa() const {
  TF_ParametrosVenda* lista = editor_ ? editor_->Lista() : nullptr;
  if (!lista || !lista->MainTable || !lista->MainTable->isActive())
    return 0;
  return lista->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

void TF_ParametrosVendaDetalheFornecedorUF::FormShow(TComponent* Sender) {
  TF_Print_FormXE::FormShow(Sender);
  B_Visualiza->setVisible(false);
  B_Imprime->setVisible(false);
  B_Envia->setVisible(false);
  // Sair alone, at the left edge.
  ToolBar1->addControl(B_Sair, 0);
  Q_UF.close();
  Q_UF.open();
  Q_parametros_uf.close();
  Q_parametros_uf.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa());
  Q_parametros_uf.open();
}

void TF_ParametrosVendaDetalheFornecedorUF::retornaUF(const QVariant& codigo) {
  zorda::data::Query q(Q_parametros_uf.connection());
  q.sql().setText(kFornecedor);
  q.paramByName(QStringLiteral("codigo_fornecedor")).setValue(codigo);
  q.open();
  if (q.isEmpty())
    return;
  Q_parametros_uf.fieldByName(QStringLiteral("UF")).setValue(q.fieldByName(QStringLiteral("UF")).value());
  Q_parametros_uf.fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).value());
}

void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufBeforePost(zorda::data::DataSet& d) {
  zorda::data::Query outra(Q_parametros_uf.connection());
  outra.sql().setText(kOutraUF);
  outra.paramByName(QStringLiteral("UF")).setValue(d.fieldByName(QStringLiteral("UF")).value());
  outra.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  outra.paramByName(QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")).setValue(d.fieldByName(QStringLiteral("ID_PARAMETROS_FORNECEDOR_UF")).value());
  outra.open();
  if (!outra.isEmpty()) {
    MessageDlg(QStringLiteral("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  zorda::data::Query uf(Q_parametros_uf.connection());
  uf.sql().setText(kUFFornecedor);
  uf.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(d.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  uf.open();
  if (uf.isEmpty())
    return;
  const QString daLinha = d.fieldByName(QStringLiteral("UF")).asString();
  const QString doFornecedor = uf.fieldByName(QStringLiteral("UF")).asString();
  if (daLinha != doFornecedor) {
    MessageDlg(QStringLiteral("UF escolhida ") + daLinha + QStringLiteral(" é diferente da UF ") + doFornecedor +
                   QStringLiteral(" do Fornecedor! Por Favor Verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVendaDetalheFornecedorUF::btnAdicionaClick(TComponent*) {
  const QVariant codigo =
      F_PesquisaGlobalXE->Open(fornecedoresLivres(QString::number(qint64(empresa()))), 1, 3, 3, pgWordSearch);
  if (codigo.isNull() || !codigo.isValid())
    return;
  zorda::data::Query ent(Q_parametros_uf.connection());
  ent.sql().setText(kEntidadeFornecedor);
  ent.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo);
  ent.open();
  if (EntidadeAtiva(ent.isEmpty() ? 0 : ent.fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat()) != 1) {
    MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  if (!Q_parametros_uf.isActive())
    FormShow(this);
  Q_parametros_uf.append();
  Q_parametros_uf.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(codigo);
  retornaUF(codigo);
  Q_parametros_uf.post();
  aplica(Q_parametros_uf);
}

void TF_ParametrosVendaDetalheFornecedorUF::btnExcluirClick(TComponent*) {
  if (!Q_parametros_uf.isActive() || Q_parametros_uf.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja Realmente excluir este fornecedor?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  Q_parametros_uf.deleteRecord();
  aplica(Q_parametros_uf);
}

}  // namespace zorda::salesparams
