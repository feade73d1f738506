#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::ui;
using namespace zorda::framework;
using zorda::data::DataSet;

LibraryGlobal<TF_Solicita_Alteracao_Limite_Credito> F_Solicita_Alteracao_Limite_Credito;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The requests of the period (from the first day's midnight up to and including the midnight after
// the last) and of one customer, or of all with 0.
constexpr const char* kLista =
    "SELECT LS.ID_LIMITE_SOLICITACAO, LS.CODIGO_CLIENTE, LS.DATA, LS.USUARIO, LS.VALOR_SOLICITADO, LS.MOTIVO, LS.SITUACAO,\n"
    "       LS.ORIGEM, LS.DATA_SITUACAO, LS.VALOR_ANTERIOR, LS.VALOR_APROVADO, LS.VALOR_RECOMENDADO, LS.OBSERVACAO,\n"
    "       LS.SEQUENCIAL_SITUACAO_CLIENTE, LS.SITUACAO_APROVADA, LS.DATA_APROVACAO, LS.USUARIO_APROVACAO,\n"
    "       C.TIPO_PESSOA, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA,\n"
    "       DECODE(LS.SITUACAO, 'P', 'Pendente', 'E', 'Em Avaliação', 'A', 'Aprovada', 'C', 'Recusada') INFO_SITUACAO,\n"
    "       DECODE(LS.ORIGEM, 'MA', 'Manual', 'TE', 'Telemarketing', 'EN', 'Entidade Novo', 'ES', 'Entidade Solicitação',\n"
    "              'PD', 'Pedido Desktop', 'PW', 'Pedido Web', 'FC', 'Perfil Cliente') ORIGEM_SOLICITACAO\n"
    "  FROM ZORDA_FIN.LIMITE_SOLICITACAO LS\n"
    "  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = LS.CODIGO_CLIENTE\n"
    " WHERE (:CODIGO_CLIENTE = 0 OR LS.CODIGO_CLIENTE = :CODIGO_CLIENTE)\n"
    "   AND LS.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL\n"
    " ORDER BY LS.DATA";

constexpr const char* kInsere =
    "INSERT INTO ZORDA_FIN.LIMITE_SOLICITACAO (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, MOTIVO, VALOR_SOLICITADO,\n"
    "  SITUACAO, ORIGEM)\n"
    "VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, :DATA, :USUARIO, :MOTIVO, :VALOR_SOLICITADO, :SITUACAO, :ORIGEM)";
constexpr const char* kAltera =
    "UPDATE ZORDA_FIN.LIMITE_SOLICITACAO SET MOTIVO = :MOTIVO, VALOR_SOLICITADO = :VALOR_SOLICITADO\n"
    " WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO";
constexpr const char* kExclui = "DELETE FROM ZORDA_FIN.LIMITE_SOLICITACAO WHERE ID_LIMITE_SOLICITACAO = :OLD_ID_LIMITE_SOLICITACAO";

constexpr const char* kPermissao =
    "SELECT NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO, NVL(A.SOLICITAR_CREDITO, 0) SOLICITAR_CREDITO\n"
    "  FROM ZORDA_VEN.PARAMETROS P\n"
    "  JOIN ZORDA_VEN.PERMISSAO_ANALISE_CREDITO A ON A.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND TRIM(A.USUARIO) = TRIM(USER)\n"
    " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA";

constexpr const char* kPesquisaClientes =
    "SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ\" FROM ZORDA_FIN.CLIENTE C";

}  // namespace

QVariant PesquisaClienteSolicitacao() {
  return F_PesquisaGlobal5->Open(QString::fromUtf8(kPesquisaClientes), 1, 2, 3, pgWordSearch, u("Razão Social"));
}

TF_Solicita_Alteracao_Limite_Credito::TF_Solicita_Alteracao_Limite_Credito(TComponent* owner)
    : TF_EntryGrid5(owner, QStringLiteral("F_Solicita_Alteracao_Limite_Credito")) {
  setCaption(u("Solicitação de Limite de Crédito"));
  resize(1000, 560);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* filtro = new QHBoxLayout;
  filtro->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbPeriodo"), u("Período")));
  dtInicial = new TcxDateEdit(this, ClientArea, QStringLiteral("dtInicial"));
  dtFinal = new TcxDateEdit(this, ClientArea, QStringLiteral("dtFinal"));
  for (TcxDateEdit* d : {dtInicial, dtFinal}) {
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDate(QDate::currentDate());
    filtro->addWidget(d);
  }
  filtro->addWidget(new TLabel(this, ClientArea, QStringLiteral("lbCliente"), u("Cliente")));
  edtCliente = new TNumEdit(this, ClientArea, QStringLiteral("edtCliente"));
  edtCliente->setDecimals(0);
  edtCliente->setValue(0);
  btnCliente = new TSpeedButton(this, ClientArea, QStringLiteral("btnCliente"), QStringLiteral("..."));
  lblCliente = new TLabel(this, ClientArea, QStringLiteral("lblCliente"), u("< Todos >"));
  btnLocaliza = new TSpeedButton(this, ClientArea, QStringLiteral("btnLocaliza"), u("&Localiza"));
  filtro->addWidget(edtCliente);
  filtro->addWidget(btnCliente);
  filtro->addWidget(lblCliente, 1);
  filtro->addWidget(btnLocaliza);
  layout->addLayout(filtro);
  Localiza1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Localiza1"), u("&Localiza"), ShortCut(VK_F9));

  cxGridDBBandedTableView1 = new TcxGridDBBandedTableView(this, ClientArea, QStringLiteral("cxGridDBBandedTableView1"));
  cxGridDBBandedTableView1->ReadOnly = true;
  auto coluna = [](const char* campo, const char* titulo, int largura, const char* banda, const char* formato = "") {
    TColumn c = readOnlyColumn(campo, titulo, largura);
    c.Band = QString::fromUtf8(banda);
    c.DisplayFormat = QString::fromUtf8(formato);
    return c;
  };
  cxGridDBBandedTableView1->setColumns({
      coluna("ID_LIMITE_SOLICITACAO", "ID", 60, "Solicitação"),
      coluna("ORIGEM_SOLICITACAO", "Origem", 110, "Solicitação"),
      coluna("CODIGO_CLIENTE", "Código Cliente", 80, "Solicitação"),
      coluna("RAZAO_SOCIAL", "Razão Social", 200, "Solicitação"),
      coluna("DATA", "Data", 120, "Solicitação"),
      coluna("USUARIO", "Usuário", 90, "Solicitação"),
      coluna("MOTIVO", "Motivo", 200, "Solicitação"),
      coluna("VALOR_SOLICITADO", "Valor", 90, "Solicitação", "###,###,##0.00"),
      coluna("VALOR_APROVADO", "Valor", 90, "Aprovação", "###,###,##0.00"),
      coluna("DATA_APROVACAO", "Data", 120, "Aprovação"),
      coluna("USUARIO_APROVACAO", "Usuário", 90, "Aprovação"),
      coluna("INFO_SITUACAO", "Situação", 100, "Aprovação"),
  });
  cxGridDBBandedTableView1->setDataSource(&DS_MainTable);
  cxGridBandTV = cxGridDBBandedTableView1;
  // A pending request in red; the selected row white on dark blue.
  cxGridDBBandedTableView1->OnCustomDrawCell = [](TComponent*, TGridCell& cell) {
    if (cell.Selected) {
      cell.TextColor = QColor(Qt::white);
      cell.Background = QColor(0x0A, 0x24, 0x6A);  // 6956042 as the system stores colours (BGR)
    } else if (cell.Value(QStringLiteral("INFO_SITUACAO")).toString() == QLatin1String("Pendente")) {
      cell.TextColor = QColor(Qt::red);
    }
  };
  layout->addWidget(cxGridDBBandedTableView1, 1);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  Q_Permissao.setConnection(db);
  Q_Permissao.sql().setText(QString::fromUtf8(kPermissao));
  MainTable->sql().setText(QString::fromUtf8(kLista));
  UPD_MainTable.insertSql().setText(QString::fromUtf8(kInsere));
  UPD_MainTable.modifySql().setText(QString::fromUtf8(kAltera));
  UPD_MainTable.deleteSql().setText(QString::fromUtf8(kExclui));
  MainTable->afterInsert = [](DataSet& d) {
    d.fieldByName(QStringLiteral("ID_LIMITE_SOLICITACAO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_LIMITE_SOLICITACAO")));
    d.fieldByName(QStringLiteral("DATA")).setAsDateTime(RetornaDataServidor());
    d.fieldByName(QStringLiteral("USUARIO")).setAsString(RetornaUsuario());
    d.fieldByName(QStringLiteral("SITUACAO")).setAsString(QStringLiteral("P"));
    d.fieldByName(QStringLiteral("INFO_SITUACAO")).setAsString(QStringLiteral("Pendente"));
    d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("MA"));
  };

  B_Novo->OnClick = bindHandler<TF_Solicita_Alteracao_Limite_Credito>(this, &TF_Solicita_Alteracao_Limite_Credito::B_NovoClick);
  Novo1->OnClick = bindHandler<TF_Solicita_Alteracao_Limite_Credito>(this, &TF_Solicita_Alteracao_Limite_Credito::B_NovoClick);
  cxGridDBBandedTableView1->OnDblClick = [this](TComponent* s) { B_AlteraClick(s); };
  btnLocaliza->OnClick = bindHandler<TF_Solicita_Alteracao_Limite_Credito>(this, &TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick);
  Localiza1->OnClick = bindHandler<TF_Solicita_Alteracao_Limite_Credito>(this, &TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick);
  edtCliente->OnExit = bindHandler<TF_Solicita_Alteracao_Limite_Credito>(this, &TF_Solicita_Alteracao_Limite_Credito::edtClienteExit);
  edtCliente->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3)
      btnClienteClick(s);
  };
  btnCliente->OnClick = bindHandler<TF_Solicita_Alteracao_Limite_Credito>(this, &TF_Solicita_Alteracao_Limite_Credito::btnClienteClick);
}

TF_Solicita_Alteracao_Limite_Credito::~TF_Solicita_Alteracao_Limite_Credito() {
  destroyComponents();
  MainTable->afterInsert = nullptr;
  if (F_Solicita_Alteracao_Limite_Credito.get() == this)
    F_Solicita_Alteracao_Limite_Credito = nullptr;
}

void TF_Solicita_Alteracao_Limite_Credito::FormCreate(TComponent* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  if (!F_Solicita_Alteracao_Limite_Credito_Detalhe)
    F_Solicita_Alteracao_Limite_Credito_Detalhe = zorda::ui::create<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(TApplication::current());
}

void TF_Solicita_Alteracao_Limite_Credito::abreLista() {
  MainTable->close();
  MainTable->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(edtCliente->Value());
  MainTable->paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(QDateTime(dtInicial->Date(), QTime(0, 0)));
  MainTable->paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(QDateTime(dtFinal->Date().addDays(1), QTime(0, 0)));
  MainTable->open();
}

QString TF_Solicita_Alteracao_Limite_Credito::recusaPermissao() {
  Q_Permissao.close();
  Q_Permissao.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
  Q_Permissao.open();
  const bool ativo = !Q_Permissao.isEmpty() && Q_Permissao.field(0).asFloat() != 0;
  const bool solicita = !Q_Permissao.isEmpty() && Q_Permissao.field(1).asFloat() != 0;
  if (ativo && solicita)
    return QString();
  if (ativo)
    return u("Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em Parâmetros de Vendas, "
             "abas Crédito e Cobrança, Análise de Crédito.");
  return u("Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de Crédito\" "
           "estiver marcado. Por favor, verifique!");
}

void TF_Solicita_Alteracao_Limite_Credito::FormShow(TComponent* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  abreLista();
  const QString recusa = recusaPermissao();
  if (!recusa.isEmpty()) {
    MessageDlg(recusa, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // Closed once the show has finished.
    QTimer::singleShot(0, this, [this] { Close(); });
  }
}

void TF_Solicita_Alteracao_Limite_Credito::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_EntryGrid5::FormClose(Sender, Action);
  MainTable->close();
}

void TF_Solicita_Alteracao_Limite_Credito::atualizaNomeCliente() {
  const double c = edtCliente->Value();
  if (c == 0) {
    lblCliente->setCaption(u("< Todos >"));
    return;
  }
  lblCliente->setCaption(
      RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(), c).toString());
}

void TF_Solicita_Alteracao_Limite_Credito::B_LocalizaClick(TComponent*) {
  if (QWidget* w = focusWidget())
    w->clearFocus();  // a value being typed is taken
  abreLista();
  atualizaNomeCliente();
}

void TF_Solicita_Alteracao_Limite_Credito::edtClienteExit(TComponent*) {
  const double c = edtCliente->Value();
  if (c == 0) {
    lblCliente->setCaption(u("< Todos >"));
    return;
  }
  const QVariant nome =
      RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"), QString(), c);
  const QVariant existe =
      RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("CODIGO_CLIENTE"), QString(), c);
  if (existe.isNull()) {
    MessageDlg(u("Cliente não Cadastrado no Sistema!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    edtCliente->setText(QString());
    if (edtCliente->isVisible())
      edtCliente->setFocus();
    return;
  }
  lblCliente->setCaption(nome.toString());
}

void TF_Solicita_Alteracao_Limite_Credito::btnClienteClick(TComponent*) {
  const QVariant r = PesquisaClienteSolicitacao();
  if (r.isNull() || !r.isValid())
    return;
  edtCliente->setValue(r.toDouble());
  edtClienteExit(edtCliente);
}

void TF_Solicita_Alteracao_Limite_Credito::B_NovoClick(TComponent*) {
  F_Solicita_Alteracao_Limite_Credito_Detalhe->NovoRegistro(MainTable);
  B_LocalizaClick(B_Localiza);
}

void TF_Solicita_Alteracao_Limite_Credito::B_AlteraClick(TComponent*) {
  if (MainTable->isActive() && !MainTable->isEmpty())
    F_Solicita_Alteracao_Limite_Credito_Detalhe->AlteraRegistro(MainTable);
}

void TF_Solicita_Alteracao_Limite_Credito::B_ExcluiClick(TComponent*) {
  if (MainTable->isActive() && !MainTable->isEmpty())
    F_Solicita_Alteracao_Limite_Credito_Detalhe->ExcluiRegistro(MainTable, true);
}

namespace {

const ScreenRegistration registro({QStringLiteral("TF_Solicita_Alteracao_Limite_Credito"),
                                   {},
                                   {},
                                   [](const QStringList&) {
                                     auto* lista = zorda::ui::create<TF_Solicita_Alteracao_Limite_Credito>(TApplication::current());
                                     F_Solicita_Alteracao_Limite_Credito = lista;
                                     struct Libera {
                                       TF_Solicita_Alteracao_Limite_Credito* l;
                                       ~Libera() { l->Free(); }
                                     } libera{lista};
                                     lista->ShowModal();
                                   }});

}  // namespace

}  // namespace zorda::sales::returns
