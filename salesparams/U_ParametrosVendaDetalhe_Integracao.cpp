// "Integração": the page of the company's links to outside platforms. Sub-page "Multi CTe": the
// freight-bill platform the CT-e of the loads are imported from as inbound invoices (its API row,
// the branch code on the platform, the categories of normal and complementary CT-e, and the account
// and cost object of their financial distribution). Everything is off and cleared while the
// integration is off.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"
#include "platform/ui/dbgrid.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {
// Active, shown to finance, of the connection's company or a company it is a branch of, a leaf.
QString condicaoContaMultiCte() {
  const QString e = QString::number(RetornaEmpresa().toDouble(), 'f', 0);
  return QStringLiteral("ATIVA = 1 AND VISIVEL_FINANCEIRO = 1 AND (CODIGO_EMPRESA = ") + e +
         QStringLiteral(" OR CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = ") + e +
         QStringLiteral(")) AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0");
}

const QString kApisMultiCte = QStringLiteral(
    "SELECT IA.ID_INTEGRACAO_API \"Código\",        IA.NOME \"Descrição\"   FROM ZORDA_MAT.INTEGRACAO_API IA ");
// Active inbound-invoice categories open to every user or listing the connected one.
const QString kCategoriasCte = QStringLiteral(
    "SELECT C.DESCRICAO \"Descrição\", C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\" FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C "
    "WHERE C.ATIVA = 1 AND (C.UTILIZA_PERMISSAO_USUARIO = 0 OR EXISTS (SELECT 1 FROM ZORDA_MAT.CATEGORIA_ENTRADA_USUARIO U "
    "WHERE U.SEQUENCIAL_CATEGORIA_ENTRADA = C.SEQUENCIAL_CATEGORIA_ENTRADA AND U.USUARIO = USER)) ORDER BY C.DESCRICAO");
const QString kObjetosCusto =
    QStringLiteral("SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.Ativo = 1 ");

bool valorVazio(const QVariant& v) { return v.isNull() || !v.isValid(); }
}  // namespace

void TF_ParametrosVendaDetalhe::montaAbaIntegracao(DataSource* ds) {
  auto* layout = new QVBoxLayout(tabRoteirizacao);
  pgIntegracao = new TPageControl(this, tabRoteirizacao, QStringLiteral("pgIntegracao"));
  layout->addWidget(pgIntegracao, 1);
  montaRoteirizacao(ds);
  montaSafeTraceJCOM(ds);
  montaMultiCTe(ds);
  montaPreCadastro(ds);
}

void TF_ParametrosVendaDetalhe::montaMultiCTe(DataSource* ds) {
  tabMultiCTe = new TTabSheet(this, pgIntegracao, QStringLiteral("tabMultiCTe"), QStringLiteral("Multi CTe"));
  new QVBoxLayout(tabMultiCTe);
  ckbAtivarIntegracaoMultiCTe = caixa(tabMultiCTe, QStringLiteral("ckbAtivarIntegracaoMultiCTe"), QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE"),
                                      QString::fromUtf8("Ativar Integração Multi CTe"), ds);
  ckbAtivarIntegracaoMultiCTe->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::ckbAtivarIntegracaoMultiCTeClick);
  ckbAtivarIntegracaoMultiCTe->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::ckbAtivarIntegracaoMultiCTeClick);
  codigoComNome(tabMultiCTe, "API", "edtAPIIntegracaoMultiCTe", "ID_INTEGRACAO_API_MULTI_CTE", "btnAPIIntegracaoMultiCTe",
                "DESC_INTEGRACAO_API_MULTI_CTE", ds, edtAPIIntegracaoMultiCTe, btnAPIIntegracaoMultiCTe);
  {
    QHBoxLayout* l = fila(tabMultiCTe);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8("Código Filial")));
    edtCodigoFilialIntegracaoMultiCTe =
        edita(w, QStringLiteral("edtCodigoFilialIntegracaoMultiCTe"), QStringLiteral("CODIGO_FILIAL_INTEG_MULTI_CTE"), ds);
    l->addStretch(1);
  }
  codigoComNome(tabMultiCTe, "Categoria CTe", "dbeCategoriaCTe", "MULTICTE_CATEGORIA", "btnCategoriaCTe", "DESCR_CATEGORIA_CTE", ds, dbeCategoriaCTe,
                btnCategoriaCTe);
  codigoComNome(tabMultiCTe, "Categoria CTe Complementar", "dbeCategoriaCTeComplementar", "MULTICTE_COMP_CATEGORIA", "btnCategoriaCTeComplementar",
                "DESCR_CATEGORIA_CTE_COMPL", ds, dbeCategoriaCTeComplementar, btnCategoriaCTeComplementar);
  grpDistribuicaoFinanceiraMultiCte =
      new TGroupBox(this, tabMultiCTe, QStringLiteral("grpDistribuicaoFinanceiraMultiCte"), QString::fromUtf8("Distribuição Financeira "));
  new QVBoxLayout(grpDistribuicaoFinanceiraMultiCte);
  tabMultiCTe->layout()->addWidget(grpDistribuicaoFinanceiraMultiCte);
  codigoComNome(grpDistribuicaoFinanceiraMultiCte, "Conta Contábil", "dbeContaContabilMultiCteDistribuicaoFinanceira", "MULTICTE_CONTA_CONTABIL",
                "sbContaContabilMultiCteDistribuicaoFinanceira", "DESCR_CONTA_CONTABIL_MC", ds, dbeContaContabilMultiCteDistribuicaoFinanceira,
                sbContaContabilMultiCteDistribuicaoFinanceira);
  codigoComNome(grpDistribuicaoFinanceiraMultiCte, "Objeto Custo", "dbeObjetoCustoMultiCteDistribuicaoFinanceira", "MULTICTE_OBJETO_CUSTO",
                "sbObjetoCustoMultiCteDistribuicaoFinanceira", "DESCR_OBJETO_CUSTO_MC", ds, dbeObjetoCustoMultiCteDistribuicaoFinanceira,
                sbObjetoCustoMultiCteDistribuicaoFinanceira);
  fecha(tabMultiCTe);

  using H = TF_ParametrosVendaDetalhe;
  btnAPIIntegracaoMultiCTe->OnClick = bindHandler<H>(this, &H::btnAPIIntegracaoMultiCTeClick);
  edtAPIIntegracaoMultiCTe->OnExit = bindHandler<H>(this, &H::edtAPIIntegracaoMultiCTeExit);
  btnCategoriaCTe->OnClick = bindHandler<H>(this, &H::btnCategoriaCTeClick);
  dbeCategoriaCTe->OnExit = bindHandler<H>(this, &H::dbeCategoriaCTeExit);
  btnCategoriaCTeComplementar->OnClick = bindHandler<H>(this, &H::btnCategoriaCTeComplementarClick);
  dbeCategoriaCTeComplementar->OnExit = bindHandler<H>(this, &H::dbeCategoriaCTeComplementarExit);
  sbContaContabilMultiCteDistribuicaoFinanceira->OnClick = bindHandler<H>(this, &H::sbContaContabilMultiCteDistribuicaoFinanceiraClick);
  dbeContaContabilMultiCteDistribuicaoFinanceira->OnExit = bindHandler<H>(this, &H::dbeContaContabilMultiCteDistribuicaoFinanceiraExit);
  sbObjetoCustoMultiCteDistribuicaoFinanceira->OnClick = bindHandler<H>(this, &H::sbObjetoCustoMultiCteDistribuicaoFinanceiraClick);
  dbeObjetoCustoMultiCteDistribuicaoFinanceira->OnExit = bindHandler<H>(this, &H::dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit);
  // F3 in the API and the two category edits.
  for (auto [e, b] : {std::pair{edtAPIIntegracaoMultiCTe, btnAPIIntegracaoMultiCTe}, std::pair{dbeCategoriaCTe, btnCategoriaCTe},
                      std::pair{dbeCategoriaCTeComplementar, btnCategoriaCTeComplementar}}) {
    TSpeedButton* botao = b;
    e->OnKeyDown = [botao](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3)
        botao->Click();
    };
  }
}

void TF_ParametrosVendaDetalhe::HabilitaIntegracaoMultiCTe(bool Ativo) {
  for (QWidget* w : std::initializer_list<QWidget*>{
           edtAPIIntegracaoMultiCTe, btnAPIIntegracaoMultiCTe, edtCodigoFilialIntegracaoMultiCTe, dbeCategoriaCTe, btnCategoriaCTe,
           dbeCategoriaCTeComplementar, btnCategoriaCTeComplementar, dbeContaContabilMultiCteDistribuicaoFinanceira,
           sbContaContabilMultiCteDistribuicaoFinanceira, dbeObjetoCustoMultiCteDistribuicaoFinanceira, sbObjetoCustoMultiCteDistribuicaoFinanceira})
    w->setEnabled(Ativo);
  if (Ativo)
    return;
  zorda::data::Query& row = linha();
  if (!row.isActive() || !linhaEmEdicao())
    return;
  for (const char* c : {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE", "DESCR_CATEGORIA_CTE_COMPL",
                        "DESCR_CATEGORIA_CTE", "MULTICTE_CATEGORIA", "MULTICTE_COMP_CATEGORIA", "MULTICTE_CONTA_CONTABIL", "MULTICTE_OBJETO_CUSTO",
                        "DESCR_CONTA_CONTABIL_MC", "DESCR_OBJETO_CUSTO_MC"})
    row.fieldByName(QLatin1String(c)).clear();
}

void TF_ParametrosVendaDetalhe::ckbAtivarIntegracaoMultiCTeClick(TComponent*) {
  if (!exibindo_)
    return;
  try {
    HabilitaIntegracaoMultiCTe(ckbAtivarIntegracaoMultiCTe->Checked());
  } catch (...) {
    HabilitaIntegracaoMultiCTe(true);
  }
}

// A lookup button: the row goes into edit, the edit takes the focus, the choice is written and the
// edit's exit runs on it.
void TF_ParametrosVendaDetalhe::pesquisaMultiCte(TDBEdit* edit, const QString& consulta, int resultado, int operador) {
  if (!linhaEmEdicao())
    linha().edit();
  if (edit->isEnabled() && edit->isVisible())
    edit->setFocus();
  const QVariant escolha = F_PesquisaGlobalXE->Open(consulta, resultado, 2, operador, pgWordSearch);
  if (valorVazio(escolha))
    return;
  linha().fieldByName(edit->DataField()).setAsFloat(escolha.toDouble());
  if (edit->OnExit)
    edit->OnExit(edit);
}

void TF_ParametrosVendaDetalhe::btnAPIIntegracaoMultiCTeClick(TComponent*) {
  if (btnAPIIntegracaoMultiCTe->isEnabled())
    pesquisaMultiCte(edtAPIIntegracaoMultiCTe, kApisMultiCte, 1, 3);
}

void TF_ParametrosVendaDetalhe::edtAPIIntegracaoMultiCTeExit(TComponent*) {
  if (!linhaEmEdicao())
    return;
  edtAPIIntegracaoMultiCTe->UpdateRecord();
  zorda::data::Query& row = linha();
  zorda::data::Field& id = row.fieldByName(QStringLiteral("ID_INTEGRACAO_API_MULTI_CTE"));
  zorda::data::Field& nome = row.fieldByName(QStringLiteral("DESC_INTEGRACAO_API_MULTI_CTE"));
  if (id.isNull() || id.asFloat() == 0) {
    nome.clear();
    return;
  }
  const QVariant d = RetornaValor(QStringLiteral("ZORDA_MAT.INTEGRACAO_API"), QStringLiteral("NOME"), QStringLiteral("ID_INTEGRACAO_API"), QString(),
                                  id.value());
  if (valorVazio(d)) {
    MessageDlg(QString::fromUtf8("ATENÇÃO! API Integração não localizad. Por favor verifique."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    nome.clear();
    return;
  }
  nome.setAsString(d.toString());
}

void TF_ParametrosVendaDetalhe::btnCategoriaCTeClick(TComponent*) { pesquisaMultiCte(dbeCategoriaCTe, kCategoriasCte, 2, 1); }

void TF_ParametrosVendaDetalhe::btnCategoriaCTeComplementarClick(TComponent*) {
  pesquisaMultiCte(dbeCategoriaCTeComplementar, kCategoriasCte, 2, 1);
}

// Any category, active or not, is accepted by its code.
void TF_ParametrosVendaDetalhe::categoriaMultiCteExit(TDBEdit* edit, const char* descricao, const QString& mensagem) {
  if (!linhaEmEdicao())
    return;
  edit->UpdateRecord();
  zorda::data::Field& d = linha().fieldByName(QLatin1String(descricao));
  const QString texto = edit->Text().trimmed();
  if (texto.isEmpty()) {
    d.clear();
    return;
  }
  const QVariant v = RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), texto);
  if (valorVazio(v)) {
    MessageDlg(mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (edit->isEnabled() && edit->isVisible())
      edit->setFocus();
    d.clear();
    zorda::data::abortSilently();
  }
  d.setAsString(v.toString());
}

void TF_ParametrosVendaDetalhe::dbeCategoriaCTeExit(TComponent*) {
  categoriaMultiCteExit(dbeCategoriaCTe, "DESCR_CATEGORIA_CTE", QString::fromUtf8("Categoria CTe não encontrada, por favor, verifique"));
}

void TF_ParametrosVendaDetalhe::dbeCategoriaCTeComplementarExit(TComponent*) {
  categoriaMultiCteExit(dbeCategoriaCTeComplementar, "DESCR_CATEGORIA_CTE_COMPL",
                        QString::fromUtf8("Categoria CTe Complementar não encontrada, por favor, verifique"));
}

void TF_ParametrosVendaDetalhe::sbContaContabilMultiCteDistribuicaoFinanceiraClick(TComponent*) {
  pesquisaMultiCte(dbeContaContabilMultiCteDistribuicaoFinanceira,
                   QStringLiteral("SELECT DESCRICAO \"Descrição\", CONTA \"Conta\" FROM ZORDA_FIS.CONTA_CONTABIL WHERE ") + condicaoContaMultiCte(), 2, 1);
}

void TF_ParametrosVendaDetalhe::dbeContaContabilMultiCteDistribuicaoFinanceiraExit(TComponent*) {
  if (!linhaEmEdicao())
    return;
  TDBEdit* edit = dbeContaContabilMultiCteDistribuicaoFinanceira;
  edit->UpdateRecord();
  zorda::data::Field& d = linha().fieldByName(QStringLiteral("DESCR_CONTA_CONTABIL_MC"));
  const QString texto = edit->Text().trimmed();
  if (texto.isEmpty()) {
    d.clear();
    return;
  }
  const QVariant v = RetornaValor(QStringLiteral("ZORDA_FIS.CONTA_CONTABIL"), QStringLiteral("Descricao"), QStringLiteral("CONTA"),
                                  condicaoContaMultiCte(), texto);
  if (valorVazio(v)) {
    MessageDlg(QString::fromUtf8("Conta Contábil não encontrada, por favor, verifique"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (edit->isEnabled() && edit->isVisible())
      edit->setFocus();
    d.clear();
    zorda::data::abortSilently();
  }
  d.setAsString(v.toString());
}

QString TF_ParametrosVendaDetalhe::restricaoObjetoMultiCte() {
  zorda::data::Query c(&Global_Library->DBXConnection);
  c.sql().setLines(sql::contaFundeinfra(RetornaEmpresa().toDouble(), true));
  c.paramByName(QStringLiteral("CONTA")).setValue(linha().fieldByName(QStringLiteral("MULTICTE_CONTA_CONTABIL")).value());
  c.open();
  if (c.isEmpty() || c.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() != 1)
    return QString();
  const double codigoConta = c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asFloat();
  zorda::data::Query ligados(&Global_Library->DBXConnection);
  ligados.sql().setText(QStringLiteral("SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_CONTA_CONTABIL = :c"));
  ligados.paramByName(QStringLiteral("c")).setAsFloat(codigoConta);
  ligados.open();
  if (ligados.isEmpty())
    return QString();
  // The account's own code, read from the database as a number.
  return QStringLiteral("   AND EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO "
                        "AND CO.CODIGO_CONTA_CONTABIL = ") +
         QString::number(codigoConta, 'f', 0) + QStringLiteral(") ");
}

void TF_ParametrosVendaDetalhe::sbObjetoCustoMultiCteDistribuicaoFinanceiraClick(TComponent*) {
  zorda::data::Field& conta = linha().fieldByName(QStringLiteral("MULTICTE_CONTA_CONTABIL"));
  if (conta.isNull() || conta.asString().trimmed().isEmpty()) {
    MessageDlg(QString::fromUtf8("Informe o campo \"Conta Contábil\"."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  }
  if (!linhaEmEdicao())
    linha().edit();
  QString consulta = kObjetosCusto;
  if (plano_contas_unificado == 1)
    consulta += restricaoObjetoMultiCte();
  // The choice came from the account's own objects: its exit does not check it against the account again.
  vValidaObjetoCustoDaContaContabil = false;
  struct Volta {
    bool& v;
    ~Volta() { v = true; }
  } volta{vValidaObjetoCustoDaContaContabil};
  pesquisaMultiCte(dbeObjetoCustoMultiCteDistribuicaoFinanceira, consulta, 2, 1);
}

void TF_ParametrosVendaDetalhe::dbeObjetoCustoMultiCteDistribuicaoFinanceiraExit(TComponent*) {
  if (!linhaEmEdicao())
    return;
  TDBEdit* edit = dbeObjetoCustoMultiCteDistribuicaoFinanceira;
  edit->UpdateRecord();
  zorda::data::Query& row = linha();
  zorda::data::Field& d = row.fieldByName(QStringLiteral("DESCR_OBJETO_CUSTO_MC"));
  if (edit->Text().trimmed().isEmpty()) {
    d.clear();
    return;
  }
  QStringList candidato = {
      QStringLiteral("SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE "
                     "O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO and  O.Ativo = 1 ")};
  if (plano_contas_unificado == 1 && vValidaObjetoCustoDaContaContabil)
    if (const QString restricao = restricaoObjetoMultiCte(); !restricao.isEmpty())
      candidato << restricao;
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setLines(candidato);
  q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(row.fieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO")).value());
  q.open();
  if (q.isEmpty()) {
    MessageDlg(QStringLiteral("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    if (edit->isEnabled() && edit->isVisible())
      edit->setFocus();
    d.clear();
    row.fieldByName(QStringLiteral("MULTICTE_OBJETO_CUSTO")).clear();
    zorda::data::abortSilently();
  }
  d.setAsString(q.field(0).asString());
}


// ---- Safe Trace and JCOM

void TF_ParametrosVendaDetalhe::montaSafeTraceJCOM(DataSource* ds) {
  TabSheet32 = new TTabSheet(this, pgIntegracao, QStringLiteral("TabSheet32"), QString::fromUtf8("Safe Trace - Garantia Procedência"));
  new QVBoxLayout(TabSheet32);
  ckbRealizaIntegracaoSafeTrace = caixa(TabSheet32, QStringLiteral("ckbRealizaIntegracaoSafeTrace"), QStringLiteral("INTEGRA_SAFE_TRACE"),
                                        QString::fromUtf8("Realiza Integração Safe Trace"), ds);
  ckbRealizaIntegracaoSafeTrace->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::ckbRealizaIntegracaoSafeTraceClick);
  auto* ws = new TGroupBox(this, TabSheet32, QStringLiteral("grpWebServiceSafeTrace"), QStringLiteral("Web Service"));
  new QVBoxLayout(ws);
  TabSheet32->layout()->addWidget(ws);
  auto texto = [&](QWidget* pai, const char* rotulo, const char* nomeEdit, const char* coluna) {
    QHBoxLayout* l = fila(pai);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(rotulo)));
    TDBEdit* e = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    l->setStretchFactor(e, 1);
    return e;
  };
  edtHostSafeTrace = texto(ws, "Host", "edtHostSafeTrace", "HOST_SAFE_TRACE");
  edtUrlSafeTrace = texto(ws, "URL", "edtUrlSafeTrace", "URL_SAFE_TRACE");
  edtUsuarioSafeTrace = texto(ws, "Usuário", "edtUsuarioSafeTrace", "USUARIO_SAFE_TRACE");
  edtSenhaSafeTrace = texto(ws, "Senha", "edtSenhaSafeTrace", "SENHA_SAFE_TRACE");
  // Typed characters show as "*"; the text is never shown.
  edtSenhaSafeTrace->setEchoMode(QLineEdit::Password);
  edtSenhaSafeTrace->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  auto* falha = new TGroupBox(this, TabSheet32, QStringLiteral("grpNotificacaoSafeTrace"),
                              QString::fromUtf8("Notificação em caso de falha de envio/estrutura"));
  new QVBoxLayout(falha);
  TabSheet32->layout()->addWidget(falha);
  edtDestinatarioSafeTrace = texto(falha, "Destinatário", "edtDestinatarioSafeTrace", "DESTINATARIO_SAFE_TRACE");
  codigoComNome(falha, "Auto Texto", "edtAutoTextoSafeTrace", "ID_AUTO_TEXTO_SAFE_TRACE", "btnAutoTextoSafeTrace", "DESC_AUTO_TEXTO_SAFE_TRACE", ds,
                edtAutoTextoSafeTrace, btnAutoTextoSafeTrace);
  auto* clientes = new TGroupBox(this, TabSheet32, QStringLiteral("grpClientesSafeTrace"), QString::fromUtf8("Clientes Ativos na Integração"));
  new QVBoxLayout(clientes);
  TabSheet32->layout()->addWidget(clientes);
  {
    QHBoxLayout* l = fila(clientes);
    btnIncluirClienteSafeTrace = botao(l->parentWidget(), QStringLiteral("btnIncluirClienteSafeTrace"), QStringLiteral("+"));
    btnIncluirClienteSafeTrace->setToolTip(QStringLiteral("Incluir Clientes Integração Safe Trace"));
    btnExcluirClienteSafeTrace = botao(l->parentWidget(), QStringLiteral("btnExcluirClienteSafeTrace"), QStringLiteral("-"));
    btnExcluirClienteSafeTrace->setToolTip(QStringLiteral("Excluir Cliente Integração Safe Trace"));
    l->addStretch(1);
  }
  cxGridClientesSafeTrace = new TcxGridDBTableView(this, clientes, QStringLiteral("cxGridClientesSafeTrace"));
  cxGridClientesSafeTrace->setColumns({readOnlyColumn("CODIGO_CLIENTE", "Código", 80), readOnlyColumn("CGC", "CNPJ", 140),
                                       readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 280)});
  cxGridClientesSafeTrace->setDataSource(&DS_ClientesSafeTrace);
  clientes->layout()->addWidget(cxGridClientesSafeTrace);
  fecha(TabSheet32);
  using H = TF_ParametrosVendaDetalhe;
  btnIncluirClienteSafeTrace->OnClick = bindHandler<H>(this, &H::btnIncluirClienteSafeTraceClick);
  btnExcluirClienteSafeTrace->OnClick = bindHandler<H>(this, &H::btnExcluirClienteSafeTraceClick);
  btnAutoTextoSafeTrace->OnClick = bindHandler<H>(this, &H::btnAutoTextoSafeTraceClick);
  edtAutoTextoSafeTrace->OnExit = bindHandler<H>(this, &H::edtAutoTextoSafeTraceExit);
  edtAutoTextoSafeTrace->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3)
      btnAutoTextoSafeTrace->Click();
  };

  tbsJCOM = new TTabSheet(this, pgIntegracao, QStringLiteral("tbsJCOM"), QStringLiteral("JCOM"));
  new QVBoxLayout(tbsJCOM);
  cbxAtualizaStatus = caixa(tbsJCOM, QStringLiteral("cbxAtualizaStatus"), QStringLiteral("ATUALIZA_STATUS_PEDIDO_JCOM"),
                            QString::fromUtf8("Atualiza Status no Faturamento, Cancelamento e Aprovação dos Pedidos"), ds);
  cbxAgrupaPedido = caixa(tbsJCOM, QStringLiteral("cbxAgrupaPedido"), QStringLiteral("AGRUPA_PEDIDOS"),
                          QStringLiteral("Agrupa Pedido de Mesmo Cliente e Data de Entrega"), ds);
  rgIntegracaoClienteJCOM = grupo(tbsJCOM, QStringLiteral("rgIntegracaoClienteJCOM"), QStringLiteral("INTEGRACAO_CLIENTE_JCOM"),
                                  QString::fromUtf8("Integração Cliente"),
                                  {QStringLiteral("Integrar direto na Entidade"), QString::fromUtf8("Gerar Pré-Cadastro de Cliente")},
                                  {QStringLiteral("E"), QStringLiteral("P")}, ds);
  fecha(tbsJCOM);
}

void TF_ParametrosVendaDetalhe::HabilitaIntegracaoSafeTrace(bool Ativo) {
  for (TDBEdit* e : {edtHostSafeTrace, edtUrlSafeTrace, edtUsuarioSafeTrace, edtSenhaSafeTrace, edtDestinatarioSafeTrace, edtAutoTextoSafeTrace}) {
    e->setReadOnly(!Ativo);
    corDeEdicao(e, Ativo);
    // Read-only, not disabled: corDeEdicao greys; the edit still shows its value.
    e->setEnabled(true);
  }
  for (TSpeedButton* b : {btnAutoTextoSafeTrace, btnIncluirClienteSafeTrace, btnExcluirClienteSafeTrace})
    b->setEnabled(Ativo);
  Q_ClientesSafeTrace.close();
  if (Ativo) {
    Q_ClientesSafeTrace.setConnection(&Global_Library->DBXConnection);
    Q_ClientesSafeTrace.open();
  }
}

void TF_ParametrosVendaDetalhe::ckbRealizaIntegracaoSafeTraceClick(TComponent*) {
  if (!F_ParametrosVendaDetalhe.get())
    return;
  HabilitaIntegracaoSafeTrace(ckbRealizaIntegracaoSafeTrace->Checked());
}

void TF_ParametrosVendaDetalhe::AtualizaClienteSafeTrace(int Ativo, double CodigoCliente) {
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setLines({QStringLiteral("BEGIN"),
                    QStringLiteral("  UPDATE ZORDA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE;"),
                    QStringLiteral("  COMMIT;"), QStringLiteral("END;")});
  q.paramByName(QStringLiteral("ATIVO_SAFE_TRACE")).setAsInteger(Ativo);
  q.paramByName(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(CodigoCliente);
  q.execSql();
}

void TF_ParametrosVendaDetalhe::btnIncluirClienteSafeTraceClick(TComponent*) {
  if (!btnIncluirClienteSafeTrace->isEnabled())
    return;
  const QVariant escolha = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT C.CODIGO_CLIENTE \"Código\", C.CGC \"CNPJ\", C.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIN.CLIENTE C "
                     "WHERE C.ATIVO_SAFE_TRACE = 0 ORDER BY C.RAZAO_SOCIAL"),
      1, 3, 2, pgWordSearch);
  if (valorVazio(escolha))
    return;
  AtualizaClienteSafeTrace(1, escolha.toDouble());
  reabre(Q_ClientesSafeTrace);
}

void TF_ParametrosVendaDetalhe::btnExcluirClienteSafeTraceClick(TComponent*) {
  if (!btnExcluirClienteSafeTrace->isEnabled())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir o Cliente selecionado?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  if (!Q_ClientesSafeTrace.isActive() || Q_ClientesSafeTrace.isEmpty())
    return;
  AtualizaClienteSafeTrace(0, Q_ClientesSafeTrace.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
  reabre(Q_ClientesSafeTrace);
}

void TF_ParametrosVendaDetalhe::btnAutoTextoSafeTraceClick(TComponent*) {
  if (!btnAutoTextoSafeTrace->isEnabled())
    return;
  if (edtAutoTextoSafeTrace->isEnabled() && edtAutoTextoSafeTrace->isVisible())
    edtAutoTextoSafeTrace->setFocus();
  const QVariant escolha = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT A.ID_AUTO_TEXTO \"Código\", A.NOME \"Descrição\", A.ASSUNTO \"Assunto\" FROM ZORDA.AUTO_TEXTO A "
                     "WHERE A.ID_PROCESSO_NOTIFICACAO = 7 ORDER BY A.ID_AUTO_TEXTO"),
      1, 2, 2, pgWordSearch);
  if (valorVazio(escolha))
    return;
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE")).setAsFloat(escolha.toDouble());
  edtAutoTextoSafeTraceExit(edtAutoTextoSafeTrace);
}

void TF_ParametrosVendaDetalhe::edtAutoTextoSafeTraceExit(TComponent*) {
  zorda::data::Query& row = linha();
  if (!row.isActive())
    return;
  if (linhaEmEdicao())
    edtAutoTextoSafeTrace->UpdateRecord();
  zorda::data::Field& id = row.fieldByName(QStringLiteral("ID_AUTO_TEXTO_SAFE_TRACE"));
  zorda::data::Field& d = row.fieldByName(QStringLiteral("DESC_AUTO_TEXTO_SAFE_TRACE"));
  auto escreve = [&](const QVariant& v) {
    if (!linhaEmEdicao() && d.value() == v)
      return;
    if (!linhaEmEdicao())
      row.edit();
    v.isNull() ? d.clear() : d.setAsString(v.toString());
  };
  if (id.isNull() || id.asFloat() == 0) {
    escreve(QVariant());
    return;
  }
  const QVariant nome = RetornaValor(QStringLiteral("ZORDA.AUTO_TEXTO"), QStringLiteral("NOME"), QStringLiteral("ID_AUTO_TEXTO"),
                                     QStringLiteral("ID_PROCESSO_NOTIFICACAO = 7"), id.value());
  if (valorVazio(nome)) {
    escreve(QVariant());
    MessageDlg(QString::fromUtf8("ATENÇÃO! Auto Texto não localizado. Por favor verifique."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (edtAutoTextoSafeTrace->isEnabled() && edtAutoTextoSafeTrace->isVisible())
      edtAutoTextoSafeTrace->setFocus();
    zorda::data::abortSilently();
  }
  escreve(nome);
}

}  // namespace zorda::salesparams
