#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "sales/returns/limitecredito/U_Solicita_Alteracao_Limite_Credito.h"

#include <QGridLayout>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::ui;
using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_Solicita_Alteracao_Limite_Credito_Detalhe> F_Solicita_Alteracao_Limite_Credito_Detalhe;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

QString dinheiro(double v) { return zorda::printing::formatNumber(v, QStringLiteral("#,###,###,##0.00")); }

constexpr const char* kSituacao =
    "SELECT ZORDA_FIN.PKG_CLIENTE.LIMITE_CREDITO(C.CODIGO_CLIENTE) LIMITE,\n"
    "       ZORDA_FIN.PKG_CLIENTE.VALOR_DEBITO(C.CODIGO_CLIENTE) DEBITO,\n"
    "       ZORDA_FIN.PKG_CLIENTE.PEDIDOS_PENDENTES(C.CODIGO_CLIENTE, 0, 0) PENDENTES,\n"
    "       NVL(C.LIMITE_PEDIDO, 0) LIMITE_PEDIDO, C.CGC_MATRIZ,\n"
    "       NVL((SELECT MAX(M.LIMITE_PEDIDO) FROM ZORDA_FIN.CLIENTE M WHERE M.CGC = C.CGC_MATRIZ), 0) LIMITE_PEDIDO_REDE,\n"
    "       S.DESCRICAO SITUACAO\n"
    "  FROM ZORDA_FIN.CLIENTE C\n"
    "  LEFT JOIN ZORDA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE\n"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE";

}  // namespace

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe")) {
  setCaption(u("Detalhes Solicitação de Limite de Crédito"));
  resize(760, 560);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  auto rotulo = [&](const char* nome, const char* texto = "") { return new TLabel(this, ClientArea, QLatin1String(nome), u(texto)); };
  edtCodigoCliente = new TDBEdit(this, ClientArea, QStringLiteral("edtCodigoCliente"));
  edtCodigoCliente->setDataField(QStringLiteral("CODIGO_CLIENTE"));
  btnCliente = new TSpeedButton(this, ClientArea, QStringLiteral("btnCliente"), QStringLiteral("..."));
  g->addWidget(rotulo("lbCliente", "Cliente"), 0, 0);
  g->addWidget(edtCodigoCliente, 0, 1);
  g->addWidget(btnCliente, 0, 2);
  lblDocumento = rotulo("lblDocumento", "CNPJ ");
  edtDocumento = new TMaskEdit(this, ClientArea, QStringLiteral("edtDocumento"));
  edtDocumento->setReadOnly(true);
  g->addWidget(lblDocumento, 1, 0);
  g->addWidget(edtDocumento, 1, 1, 1, 2);
  lblRazaoSocial = rotulo("lblRazaoSocial", "Razão Social ");
  txtRazaoSocial = rotulo("txtRazaoSocial");
  txtFantasia = rotulo("txtFantasia");
  g->addWidget(lblRazaoSocial, 2, 0);
  g->addWidget(txtRazaoSocial, 2, 1, 1, 2);
  g->addWidget(rotulo("lbFantasia", "Fantasia"), 3, 0);
  g->addWidget(txtFantasia, 3, 1, 1, 2);
  edtValorSolicitado = new TDBEdit(this, ClientArea, QStringLiteral("edtValorSolicitado"));
  edtValorSolicitado->setDataField(QStringLiteral("VALOR_SOLICITADO"));
  g->addWidget(rotulo("lbLimite", "Limite Solicitado"), 4, 0);
  g->addWidget(edtValorSolicitado, 4, 1);
  memMotivo = new TDBMemo(this, ClientArea, QStringLiteral("memMotivo"));
  memMotivo->setDataField(QStringLiteral("MOTIVO"));
  // The reason holds at most 128 characters, however it is typed or pasted.
  QObject::connect(memMotivo, &QPlainTextEdit::textChanged, memMotivo, [this] {
    const QString texto = memMotivo->toPlainText();
    if (texto.size() <= 128)
      return;
    memMotivo->setPlainText(texto.left(128));
    memMotivo->moveCursor(QTextCursor::End);
  });
  g->addWidget(rotulo("lbMotivo", "Motivo"), 5, 0);
  g->addWidget(memMotivo, 5, 1, 1, 2);
  layout->addLayout(g);

  gbSolicitacao = new TGroupBox(this, ClientArea, QStringLiteral("gbSolicitacao"), u("Esta Solicitação"));
  auto* gs = new QGridLayout(gbSolicitacao);
  auto linha = [&](QGridLayout* lay, QWidget* pai, int r, const char* rot, const char* nome) {
    lay->addWidget(new TLabel(this, pai, QStringLiteral("lb_") + QLatin1String(nome), u(rot)), r, 0);
    auto* t = new TLabel(this, pai, QLatin1String(nome));
    lay->addWidget(t, r, 1);
    return t;
  };
  txtSituacao = linha(gs, gbSolicitacao, 0, "Situação", "txtSituacao");
  txtSolicitadoPor = linha(gs, gbSolicitacao, 1, "Solicitado Por", "txtSolicitadoPor");
  txtAprovadoPor = linha(gs, gbSolicitacao, 2, "Aprovado Por", "txtAprovadoPor");
  txtOrigem = linha(gs, gbSolicitacao, 3, "Origem", "txtOrigem");
  layout->addWidget(gbSolicitacao);

  gbSituacaoCliente = new TGroupBox(this, ClientArea, QStringLiteral("gbSituacaoCliente"), u("Situação do Cliente"));
  auto* gc = new QGridLayout(gbSituacaoCliente);
  gc->addWidget(new TLabel(this, gbSituacaoCliente, QStringLiteral("lblColunaCliente"), QStringLiteral("Cliente")), 0, 1);
  lblColunaRede = new TLabel(this, gbSituacaoCliente, QStringLiteral("lblColunaRede"), QStringLiteral("Rede"));
  gc->addWidget(lblColunaRede, 0, 2);
  int r = 1;
  auto situacao = [&](const char* rot, const char* nome) {
    gc->addWidget(new TLabel(this, gbSituacaoCliente, QStringLiteral("lb_") + QLatin1String(nome), u(rot)), r, 0);
    LinhaSituacao l{new TLabel(this, gbSituacaoCliente, QLatin1String(nome) + QStringLiteral("Cliente")),
                    new TLabel(this, gbSituacaoCliente, QLatin1String(nome) + QStringLiteral("Rede"))};
    gc->addWidget(l.cliente, r, 1);
    gc->addWidget(l.rede, r, 2);
    ++r;
    return l;
  };
  linhaLimite = situacao("Limite Crédito", "txtLimite");
  linhaTolerancia = situacao("Tolerância Categ.", "txtTolerancia");
  linhaDebito = situacao("Débito", "txtDebito");
  linhaPendentes = situacao("Pedidos Pendentes", "txtPendentes");
  linhaSaldo = situacao("Saldo", "txtSaldo");
  linhaLimitePedido = situacao("Limite p/ Pedido", "txtLimitePedido");
  txtSituacaoCliente = new TLabel(this, gbSituacaoCliente, QStringLiteral("txtSituacaoCliente"));
  gc->addWidget(txtSituacaoCliente, r, 0, 1, 3);
  layout->addWidget(gbSituacaoCliente);
  layout->addStretch();
  FirstTabField = edtCodigoCliente;

  edtCodigoCliente->OnExit = bindHandler<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(
      this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::edtCodigoClienteExit);
  edtCodigoCliente->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers) {
    if (k == VK_F3 && btnCliente->isEnabled())
      btnClienteClick(s);
  };
  btnCliente->OnClick =
      bindHandler<TF_Solicita_Alteracao_Limite_Credito_Detalhe>(this, &TF_Solicita_Alteracao_Limite_Credito_Detalhe::btnClienteClick);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::ajustaDocumento(const QString& tipoPessoa) {
  if (tipoPessoa == QLatin1String("F")) {
    lblDocumento->setCaption(QStringLiteral("CPF "));
    lblRazaoSocial->setCaption(QStringLiteral("Nome "));
    edtDocumento->setEditMask(QStringLiteral("999.999.999-99;0;_"));
  } else if (tipoPessoa == QLatin1String("J")) {
    lblDocumento->setCaption(QStringLiteral("CNPJ "));
    lblRazaoSocial->setCaption(u("Razão Social "));
    edtDocumento->setEditMask(QStringLiteral("99.999.999/9999-99;0;_"));
  }
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::carregaSituacaoCliente(double cliente) {
  auto q = novaQuery(QString::fromUtf8(kSituacao));
  q->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(cliente);
  q->open();
  auto n = [&](const char* c) { return q->isEmpty() ? 0.0 : q->fieldByName(QLatin1String(c)).asFloat(); };
  const double limite = n("LIMITE"), tolerancia = 0, debito = n("DEBITO"), pendentes = n("PENDENTES");
  const auto d = [](double v) { return ora::Exact::fromNumber(v); };
  const double saldo = (d(limite) + d(tolerancia) - d(debito) - d(pendentes)).toDouble();
  const std::pair<LinhaSituacao*, double> valores[] = {
      {&linhaLimite, limite}, {&linhaTolerancia, tolerancia}, {&linhaDebito, debito}, {&linhaPendentes, pendentes}, {&linhaSaldo, saldo}};
  for (const auto& [l, v] : valores) {
    l->cliente->setCaption(dinheiro(v));
    l->rede->setCaption(dinheiro(v));
  }
  linhaLimitePedido.cliente->setCaption(dinheiro(n("LIMITE_PEDIDO")));
  linhaLimitePedido.rede->setCaption(dinheiro(n("LIMITE_PEDIDO_REDE")));
  txtSituacaoCliente->setCaption(q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("SITUACAO")).asString());
  const bool rede = !q->isEmpty() && !q->fieldByName(QStringLiteral("CGC_MATRIZ")).asString().trimmed().isEmpty();
  lblColunaRede->setVisible(rede);
  for (LinhaSituacao* l : {&linhaLimite, &linhaTolerancia, &linhaDebito, &linhaPendentes, &linhaSaldo, &linhaLimitePedido})
    l->rede->setVisible(rede);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  zorda::data::Query& t = *MainTable;
  for (TDBEdit* e : {edtCodigoCliente, edtValorSolicitado})
    e->setDataSource(F_Solicita_Alteracao_Limite_Credito ? &F_Solicita_Alteracao_Limite_Credito->DS_MainTable : nullptr);
  memMotivo->setDataSource(F_Solicita_Alteracao_Limite_Credito ? &F_Solicita_Alteracao_Limite_Credito->DS_MainTable : nullptr);
  if (dadosCliente_) {
    t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(dadosCliente_->first);
    t.fieldByName(QStringLiteral("ORIGEM")).setAsString(dadosCliente_->second);
    edtCodigoClienteExit(edtCodigoCliente);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, edtCodigoCliente, btnCliente})
      w->setEnabled(false);
    Novo1->Enabled = false;
  }
  ajustaDocumento(t.fieldByName(QStringLiteral("TIPO_PESSOA")).asString());
  if (t.state() == DataSetState::Edit) {
    gbSituacaoCliente->setFocus();
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigoCliente, btnCliente, B_Novo})
      w->setEnabled(false);
    Novo1->Enabled = false;
    if (t.fieldByName(QStringLiteral("SITUACAO")).asString() == QLatin1String("A"))
      for (QWidget* w : std::initializer_list<QWidget*>{edtValorSolicitado, memMotivo, B_Grava})
        w->setEnabled(false);
  }
  carregaSituacaoCliente(t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
  const QString situacao = t.fieldByName(QStringLiteral("INFO_SITUACAO")).asString();
  txtSituacao->setCaption(situacao);
  QPalette p = txtSituacao->palette();
  p.setColor(QPalette::WindowText, situacao == QLatin1String("Pendente") ? QColor(Qt::red) : QColor(0, 0, 128));
  txtSituacao->setPalette(p);
  txtSolicitadoPor->setCaption(t.fieldByName(QStringLiteral("USUARIO")).asString() + QStringLiteral(" ") +
                               t.fieldByName(QStringLiteral("DATA_SITUACAO")).displayText());
  txtAprovadoPor->setCaption(t.fieldByName(QStringLiteral("USUARIO_APROVACAO")).asString());
  txtOrigem->setCaption(t.fieldByName(QStringLiteral("ORIGEM_SOLICITACAO")).asString());
  if (edtCodigoCliente->isEnabled() && edtCodigoCliente->isVisible())
    edtCodigoCliente->setFocus();
  if (t.state() == DataSetState::Browse)
    edtCodigoClienteExit(edtCodigoCliente);
  t.fieldByName(QStringLiteral("VALOR_SOLICITADO")).setDisplayFormat(QStringLiteral("###,###,##0.00"));
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
  for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, edtCodigoCliente, btnCliente, edtValorSolicitado, memMotivo, B_Grava})
    w->setEnabled(true);
  Novo1->Enabled = true;
  dadosCliente_.reset();
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::edtCodigoClienteExit(TComponent*) {
  zorda::data::Query& t = *MainTable;
  auto cliente = novaQuery(QStringLiteral(
      "SELECT CGC, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"));
  cliente->paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
  cliente->open();
  if (t.state() == DataSetState::Browse)
    t.edit();
  for (const char* c : {"CGC", "RAZAO_SOCIAL", "NOME_FANTAZIA"})
    t.fieldByName(QLatin1String(c)).setValue(cliente->isEmpty() ? QVariant() : cliente->fieldByName(QLatin1String(c)).value());
  edtDocumento->setText(t.fieldByName(QStringLiteral("CGC")).asString());
  txtRazaoSocial->setCaption(t.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString());
  txtFantasia->setCaption(t.fieldByName(QStringLiteral("NOME_FANTAZIA")).asString());
  ajustaDocumento(cliente->isEmpty() ? QString() : cliente->fieldByName(QStringLiteral("TIPO_PESSOA")).asString());
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::btnClienteClick(TComponent*) {
  const QVariant r = PesquisaClienteSolicitacao();
  if (r.isNull() || !r.isValid())
    return;
  zorda::data::Query& t = *MainTable;
  if (t.state() == DataSetState::Browse)
    t.edit();
  t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(r);
  edtCodigoClienteExit(edtCodigoCliente);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(double ACodigoCliente, const QString& AOrigem) {
  if (!F_Solicita_Alteracao_Limite_Credito)
    throw Error(u("A lista \"Solicitação de Limite de Crédito\" (TF_Solicita_Alteracao_Limite_Credito) não foi criada."));
  zorda::data::Query* q = F_Solicita_Alteracao_Limite_Credito->MainTable;
  q->close();
  F_Solicita_Alteracao_Limite_Credito->abreLista();
  dadosCliente_ = std::make_pair(ACodigoCliente, AOrigem);
  NovoRegistro(q);
}

}  // namespace zorda::sales::returns
