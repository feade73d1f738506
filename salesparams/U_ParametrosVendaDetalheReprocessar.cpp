#include "salesparams/U_ParametrosVendaDetalheReprocessar.h"

#include "platform/data/dataerror.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>

namespace zorda::salesparams {

QDate DataInicialMaiorAcumulo(const QDate& Hoje) {
  switch (Hoje.dayOfWeek()) {
    case Qt::Sunday:
      return Hoje.addDays(-3);
    case Qt::Monday:
    case Qt::Tuesday:
      return Hoje.addDays(-4);
    default:
      return Hoje.addDays(-2);
  }
}

TF_ParametrosVendaDetalheReprocessar::TF_ParametrosVendaDetalheReprocessar(TComponent* owner, bool exposicao)
    : TCF_Single_FormXE(owner, exposicao ? QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorExposicao")
                                         : QStringLiteral("F_ParametrosVendaDetalheReprocessarMaiorAcumulo")),
      exposicao_(exposicao) {
  setCaption(exposicao ? QStringLiteral("Reprocessar Maior Exposição Cliente") : QStringLiteral("Reprocessar Maior Acúmulo"));
  B_OK = new TToolButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&Reprocessar"));
  ToolBar1->addControl(B_OK);
  auto* g = new QGridLayout(ClientArea);
  if (exposicao) {
    g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Data Base")), 0, 0);
    edtDataBase = new TcxDateEdit(this, ClientArea, QStringLiteral("edtDataBase"));
    g->addWidget(edtDataBase, 0, 1);
  } else {
    g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Período")), 0, 0);
    edtDataInicial = new TcxDateEdit(this, ClientArea, QStringLiteral("edtDataInicial"));
    g->addWidget(edtDataInicial, 0, 1);
    g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("até")), 0, 2);
    edtDataFinal = new TcxDateEdit(this, ClientArea, QStringLiteral("edtDataFinal"));
    g->addWidget(edtDataFinal, 0, 3);
  }
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Cliente")), 1, 0);
  edtClienteMac = new TEdit(this, ClientArea, QStringLiteral("edtClienteMac"));
  edtClienteMac->setText(QStringLiteral("0"));
  g->addWidget(edtClienteMac, 1, 1);
  btn_ClienteMac = new TSpeedButton(this, ClientArea, QStringLiteral("btn_ClienteMac"));
  btn_ClienteMac->setText(QStringLiteral("..."));
  g->addWidget(btn_ClienteMac, 1, 2);
  lblClienteMac = new TLabel(this, ClientArea, QStringLiteral("lblClienteMac"), QStringLiteral("<Todos>"));
  g->addWidget(lblClienteMac, 1, 3);
  pnlReprocesso = new TPanel(this, ClientArea, QStringLiteral("pnlReprocesso"));
  pnlReprocesso->setCaption(QStringLiteral("Reprocessando, aguarde..."));
  pnlReprocesso->setVisible(false);
  g->addWidget(pnlReprocesso, 2, 0, 1, 4);

  B_OK->OnClick = bindHandler<TF_ParametrosVendaDetalheReprocessar>(this, &TF_ParametrosVendaDetalheReprocessar::B_OKClick);
  btn_ClienteMac->OnClick = bindHandler<TF_ParametrosVendaDetalheReprocessar>(this, &TF_ParametrosVendaDetalheReprocessar::btn_ClienteMacClick);
  edtClienteMac->OnExit = bindHandler<TF_ParametrosVendaDetalheReprocessar>(this, &TF_ParametrosVendaDetalheReprocessar::edtClienteMacExit);
}

void TF_ParametrosVendaDetalheReprocessar::FormShow(TComponent* Sender) {
  TCF_Single_FormXE::FormShow(Sender);
  const QDate hoje = RetornaDataServidor().date();
  if (exposicao_) {
    edtDataBase->setDate(hoje);
  } else {
    edtDataInicial->setDate(DataInicialMaiorAcumulo(hoje));
    edtDataFinal->setDate(DataInicialMaiorAcumulo(hoje));
  }
}

qint64 TF_ParametrosVendaDetalheReprocessar::Cliente() const {
  bool ok = false;
  const qint64 v = edtClienteMac->text().trimmed().toLongLong(&ok);
  return ok ? v : 0;
}

void TF_ParametrosVendaDetalheReprocessar::btn_ClienteMacClick(TComponent*) {
  edtClienteMac->setFocus();
  const QVariant escolhido = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT CODIGO_CLIENTE \"Código\", RAZAO_SOCIAL \"Razão Social\", NOME_FANTAZIA \"Fantasia\" FROM ZORDA_FIN.CLIENTE ORDER BY CODIGO_CLIENTE"),
      1, 2, 3, framework::pgWordSearch, QString());
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  edtClienteMac->setText(escolhido.toString());
  edtClienteMacExit(edtClienteMac);
}

void TF_ParametrosVendaDetalheReprocessar::edtClienteMacExit(TComponent*) {
  const qint64 cliente = Cliente();
  edtClienteMac->setText(QString::number(cliente));
  if (cliente == 0) {
    lblClienteMac->setCaption(QStringLiteral("<Todos>"));
    return;
  }
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("NOME_FANTAZIA"), QStringLiteral("CODIGO_CLIENTE"), QString(),
                                     QVariant(cliente));
  lblClienteMac->setCaption(nome.isNull() ? QString() : nome.toString());
}

void TF_ParametrosVendaDetalheReprocessar::B_OKClick(TComponent*) {
  if (QWidget* ativo = ActiveControl(); ativo == edtClienteMac)
    edtClienteMacExit(edtClienteMac);
  const QDate hoje = QDate::currentDate();
  if (exposicao_ ? edtDataBase->Date() > hoje : (edtDataInicial->Date() >= hoje || edtDataFinal->Date() >= hoje)) {
    MessageDlg(exposicao_ ? QStringLiteral("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.")
                          : QStringLiteral("Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro período e "
                                           "repita a operação!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  pnlReprocesso->setVisible(true);
  pnlReprocesso->repaint();
  zorda::data::Query q(&DBXConnection());
  if (exposicao_) {
    q.sql().setLines({QStringLiteral(" BEGIN ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);"),
                      QStringLiteral("  COMMIT; end;")});
    q.paramByName(QStringLiteral("DATA_BASE")).setAsDateTime(QDateTime(edtDataBase->Date(), QTime(0, 0)));
  } else {
    q.sql().setLines({QStringLiteral(" BEGIN ZORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, :DATA_FIM);"),
                      QStringLiteral("  COMMIT; end;")});
    q.paramByName(QStringLiteral("DATA_INICIO")).setAsDateTime(QDateTime(edtDataInicial->Date(), QTime(0, 0)));
    q.paramByName(QStringLiteral("DATA_FIM")).setAsDateTime(QDateTime(edtDataFinal->Date(), QTime(0, 0)));
  }
  q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(static_cast<double>(Cliente()));
  try {
    q.execSql();
  } catch (...) {
    pnlReprocesso->setVisible(false);
    throw;
  }
  pnlReprocesso->setVisible(false);
  MessageDlg(QStringLiteral("Reprocessamento concluído com sucesso!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
}

}  // namespace zorda::salesparams

namespace zorda::salesparams {

TF_ParametrosVendaDetalheParticipaCreditoCobranca::TF_ParametrosVendaDetalheParticipaCreditoCobranca(TComponent* owner)
    : TCF_Single_FormXE(owner, QStringLiteral("F_ParametrosVendaDetalheParticipaCreditoCobranca")) {
  setCaption(QStringLiteral("Participa Crédito e Cobrança"));
  Q_EmpresaFilial.setConnection(&DBXConnection());
  Q_EmpresaFilial.sql().setText(QStringLiteral(
      "SELECT E.CODIGO_EMPRESA \"Codigo\", E.RAZAO_SOCIAL \"Razão_Social\", E.NOME_FANTASIA \"Nome Fantasia\", E.CGC \"CGC\",\n"
      "       E.PARTICIPA_CREDITO_COBRANCA\n"
      "  FROM ZORDA_FIS.EMPRESA E\n"
      " WHERE NOT EXISTS (SELECT 1 FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = E.CODIGO_EMPRESA)\n"
      " ORDER BY E.CODIGO_EMPRESA"));
  // The query itself is never written: a tick runs its own UPDATE.
  Q_EmpresaFilial.setCachedUpdates(true);
  Q_EmpresaFilial.beforePost = [this](zorda::data::DataSet& d) { columnIncluirPropertiesEditValueChanged(d); };
  Q_EmpresaFilial.afterPost = [](zorda::data::DataSet& d) { d.commitUpdates(); };
  gridEmpresaFilial = new TcxGridDBTableView(this, ClientArea, QStringLiteral("gridEmpresaFilial"));
  TColumn incluir;
  incluir.FieldName = QStringLiteral("PARTICIPA_CREDITO_COBRANCA");
  incluir.Title = QStringLiteral("Incluir");
  incluir.CheckBox = true;
  incluir.Name = QStringLiteral("columnIncluir");
  gridEmpresaFilial->setColumns({readOnlyColumn("Codigo", "Filial", 60), readOnlyColumn("Razão_Social", "Razão_Social", 260),
                                 readOnlyColumn("CGC", "CGC", 130), incluir});
  gridEmpresaFilial->setDataSource(&DS_EmpresaFilial);
  auto* l = new QGridLayout(ClientArea);
  l->addWidget(gridEmpresaFilial, 0, 0);
}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::columnIncluirPropertiesEditValueChanged(zorda::data::DataSet& d) {
  const QVariant antigo = d.fieldByName(QStringLiteral("PARTICIPA_CREDITO_COBRANCA")).oldValue();
  const int novo = (!antigo.isNull() && antigo.toDouble() != 0) ? 0 : 1;
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines({QStringLiteral("UPDATE ZORDA_FIS.EMPRESA "), QStringLiteral(" SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA"),
                    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
  q.paramByName(QStringLiteral("PARTICIPA_CREDITO_COBRANCA")).setAsInteger(novo);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(d.fieldByName(QStringLiteral("Codigo")).value());
  q.execSql();
}

}  // namespace zorda::salesparams
