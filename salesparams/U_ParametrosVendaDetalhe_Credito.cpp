// Crédito e Cobrança: the sub-pages "Bloqueio / Desbloqueio Cliente" (punctuality, default and
// inactivity blocking, unblocking, other controls), "Maior Acúmulo (CISP) / Maior Exposição Cliente"
// and "Lembrete Vencimento". Each daily job shows its number, last and next run and an hour edit;
// the save creates, moves or drops the jobs.

#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheReprocessar.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

// Builds the credit and collection page and keeps its controls in step with the company row.
// montaAbaCredito creates the sub-pages, binds the controls to columns, declares the code lookups
// and connects the handlers. Check boxes then drive small enabling handlers, which reach this
// function through habilita. The lists of collection users, credit permissions and approval bands
// use queries of their own and are changed by their own buttons and menus. The row comes from
// Lista()->MainTable, so handlers that need it first check that the list exists and the table is
// active.
void corDeEdicao(QWidget* w, bool habilitado);

namespace {
// Default routine that edtRotinaInadimplenciaEnter writes when the routine column is empty.
const QString kRotinaPadrao = QStringLiteral("ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
// Shared by the four client situation lookups. The quoted aliases become the result's column
// names, and the table and columns must agree with those set on each lookup after declaraCampo.
const QString kSituacoes = QStringLiteral("SELECT codigo_situacao \"Código\", descricao \"Descrição\"  FROM zorda_fin.situacao_cliente");
}  // namespace

// The " Serviço " group of a job: its number, last and next run, and the hour edit.
TMaskEdit* TF_ParametrosVendaDetalhe::grupoServico(QWidget* pai, const QString& nomeHora, const char* numero, const char* ultima,
                                                   const char* proxima, const char* hora, const char* texto, zorda::data::DataSource* ds) {
  // Builds the box and returns just the hour edit, because the other three values are display only
  // and the caller has no need to reach them.
  auto* servico = new TGroupBox(this, pai, QString(), QStringLiteral(" Serviço "));
  // The box joins the parent's layout only when there is one. A parent without a layout still owns
  // the box, but nothing positions it, so callers create the layout first.
  if (pai->layout())
    pai->layout()->addWidget(servico);
  auto* g = new QGridLayout(servico);
  // The order of these captions is the column order of the grid: caption i sits in row 0, column
  // i, and its value in row 1 of the same column. "Horário Execução" is index 3, which is where
  // the hour edit goes.
  const char* const rotulos[] = {"ID Job", "Última Execução", "Próxima Execução", "Horário Execução"};
  for (int i = 0; i < 4; ++i)
    g->addWidget(new TLabel(this, servico, QString(), QString::fromUtf8(rotulos[i])), 0, i);
  g->addWidget(nome(servico, QLatin1String(numero), ds), 1, 0);
  g->addWidget(nome(servico, QLatin1String(ultima), ds), 1, 1);
  g->addWidget(nome(servico, QLatin1String(proxima), ds), 1, 2);
  auto* edit = new TMaskEdit(this, servico, nomeHora);
  // The hour edit is declared with two columns, one for the hour and one for its text, instead of
  // being bound through the data source like the fields beside it.
  declaraHora(edit, QLatin1String(hora), QLatin1String(texto));
  g->addWidget(edit, 1, 3);
  return edit;
}

// Order matters throughout this method. A group gets its layout before its controls, lookups are
// declared after the edits and buttons they point to exist, and the enabling handlers are attached
// last because they touch controls created all over the page.
void TF_ParametrosVendaDetalhe::montaAbaCredito(zorda::data::DataSource* ds) {
  auto* aba = new QVBoxLayout(TabSheet9);
  PageControl12 = new TPageControl(this, TabSheet9, QStringLiteral("PageControl12"));
  aba->addWidget(PageControl12);
  // Gives each sheet a vertical layout at once. The later calls to layout()->addWidget on the
  // sheets, and the check in grupoServico, depend on it. Capturing by reference is fine because
  // the lambda is used only inside this method.
  auto pagina = [&](const char* nomePagina, const char* titulo) {
    auto* p = new TTabSheet(this, PageControl12, QLatin1String(nomePagina), QString::fromUtf8(titulo));
    new QVBoxLayout(p);
    return p;
  };
  TabSheet29 = pagina("TabSheet29", "Bloqueio / Desbloqueio Cliente");
  tbsMaiorAcumulo = pagina("tbsMaiorAcumulo", "Maior Acúmulo (CISP) / Maior Exposição Cliente");
  tbsAnaliseCredito = pagina("tbsAnaliseCredito", "Análise Crédito");
  TabSheet30 = pagina("TabSheet30", "Acompanhamento de Cobrança");
  TabSheet31 = pagina("TabSheet31", "Lembrete Vencimento");

  // Punctuality.
  chkAtivarControlePontualidade = caixa(TabSheet29, QStringLiteral("chkAtivarControlePontualidade"), QStringLiteral("ATIVA_POLITICA_PONTUALIDADE"),
                                        QStringLiteral("Ativar Controle de Política Pontualidade  "), ds);
  // Placed directly on the sheet, unlike the two blocking jobs, whose service boxes sit inside
  // their own groups.
  edtHoraPontualidade = grupoServico(TabSheet29, QStringLiteral("edtHoraPontualidade"), "NUMERO_JOB_PONTUALIDADE", "DESC_ULTIMA_EXEC_PONTUALIDADE",
                                     "DESC_PROXIMA_EXEC_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE", "DESC_HR_EXECUCAO_PONTUALIDADE", ds);

  // Blocking for default.
  GroupBox29 = new TGroupBox(this, TabSheet29, QStringLiteral("GroupBox29"), QString());
  TabSheet29->layout()->addWidget(GroupBox29);
  // Must come before the boxes and the service group below: grupoServico skips the layout step
  // when its parent has none.
  new QVBoxLayout(GroupBox29);
  chkAtivarBloqueioPorInadimplencia = caixa(GroupBox29, QStringLiteral("chkAtivarBloqueioPorInadimplencia"), QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO"),
                                            QStringLiteral("Ativar Bloqueio por Inadimplência"), ds);
  dbChkBloqueioEmRede = caixa(GroupBox29, QStringLiteral("dbChkBloqueioEmRede"), QStringLiteral("BLOQUEIO_REDE"), QStringLiteral("Bloqueio em Rede de Lojas"), ds);
  chkExecutaBloqueioDiasUteis = caixa(GroupBox29, QStringLiteral("chkExecutaBloqueioDiasUteis"), QStringLiteral("EXECUTA_BLOQUEIO_DIAS_UTEIS"),
                                      QStringLiteral("Executa Bloqueio Somente em Dias Úteis"), ds);
  {
    QHBoxLayout* l = fila(GroupBox29);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Motivo Bloqueio")));
    DBEdit103 = edita(w, QStringLiteral("DBEdit103"), QStringLiteral("MOTIVO_AUTO_BLOQUEIO"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Rotina")));
    edtRotinaInadimplencia = edita(w, QStringLiteral("edtRotinaInadimplencia"), QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"), ds);
    // Typed routine names are forced to upper case, which matches the spelling of kRotinaPadrao.
    edtRotinaInadimplencia->CharCase = TEditCharCase::ecUpperCase;
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Dias Atraso ")));
    DBEdit101 = edita(w, QStringLiteral("DBEdit101"), QStringLiteral("LIMITE_ATRASO_BLOQUEIO"), ds);
  }
  {
    QHBoxLayout* l = fila(GroupBox29);
    QWidget* w = l->parentWidget();
    // This box depends on two things: the default blocking switch, which enables it, and its own
    // state, which decides whether the situation edit beside it can be used.
    chkAlterarSituacaoInadimplencia = caixa(w, QStringLiteral("chkAlterarSituacaoInadimplencia"), QStringLiteral("ALTERAR_SITUACAO_BLOQUEIO_AUT"),
                                            QStringLiteral("Alterar para"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Situação do Cliente")));
    DBEdit3 = edita(w, QStringLiteral("DBEdit3"), QStringLiteral("CODIGO_SITUACAO"), ds);
    B_Situacao = botao(w, QStringLiteral("B_Situacao"));
    l->addWidget(nome(w, QStringLiteral("DESCRICAO_SITUACAO"), ds), 1);
  }
  edtHoraInadimplencia = grupoServico(GroupBox29, QStringLiteral("edtHoraInadimplencia"), "NUMERO_JOB_INADIMPLENCIA", "DESC_ULTIMA_EXEC_INADIMPLE",
                                      "DESC_PROXIMA_EXEC_INADIMPLE", "HORA_BLOQUEIO_INADIMPLENCIA", "DESC_HR_EXECUCAO_INADIMPLE", ds);

  // Blocking for inactivity.
  GroupBox34 = new TGroupBox(this, TabSheet29, QStringLiteral("GroupBox34"), QString());
  TabSheet29->layout()->addWidget(GroupBox34);
  new QVBoxLayout(GroupBox34);
  chkAtivarBloqueioInatividade = caixa(GroupBox34, QStringLiteral("chkAtivarBloqueioInatividade"), QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE"),
                                       QStringLiteral("Ativar Bloqueio por Inatividade"), ds);
  {
    QHBoxLayout* l = fila(GroupBox34);
    QWidget* w = l->parentWidget();
    // Same pairing as in the default blocking group: the inactivity switch enables this box, and
    // the box in turn enables DBEdit56 and its search button.
    chkAlterarSituacaoInatividade = caixa(w, QStringLiteral("chkAlterarSituacaoInatividade"), QStringLiteral("ALTERAR_SITUACAO_BLOQUEIO_INA"),
                                          QStringLiteral("Alterar para"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Situação do Cliente")));
    DBEdit56 = edita(w, QStringLiteral("DBEdit56"), QStringLiteral("CODIGO_SITUACAO_INATIVO"), ds);
    btnSituacaoInativo = botao(w, QStringLiteral("btnSituacaoInativo"));
    l->addWidget(nome(w, QStringLiteral("DESCRICAO_SITUACAO_INATIVO"), ds), 1);
  }
  {
    QHBoxLayout* l = fila(GroupBox34);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Ultima Compra realizada a mais de")));
    // The two limits on this row use different units, as their captions show: months since the
    // last purchase here, days since the unblocking in the next edit.
    edtUltimaCompraRealizada = edita(w, QStringLiteral("edtUltimaCompraRealizada"), QStringLiteral("ULTIMA_COMPRA_REALIZADA"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Mêses")));
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Desbloqueado a mais de")));
    edtQtdDiasDesbloqueado = edita(w, QStringLiteral("edtQtdDiasDesbloqueado"), QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Dias")));
  }
  edtHoraInatividade = grupoServico(GroupBox34, QStringLiteral("edtHoraInatividade"), "NUMERO_JOB_INATIVIDADE", "DESC_ULTIMA_EXEC_INATIVIDADE",
                                    "DESC_PROXIMA_EXEC_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE", "DESC_HR_EXECUCAO_INATIVIDADE", ds);

  // Unblocking.
  GroupBoxDesbloqueio = new TGroupBox(this, TabSheet29, QStringLiteral("GroupBox"), QString());
  TabSheet29->layout()->addWidget(GroupBoxDesbloqueio);
  new QVBoxLayout(GroupBoxDesbloqueio);
  chkDesbloqueioPorInadimplencia = caixa(GroupBoxDesbloqueio, QStringLiteral("chkDesbloqueioPorInadimplencia"), QStringLiteral("PROCESSA_AUTO_DESBLOQUEIO"),
                                         QStringLiteral("Ativar Desbloqueio por Inadimplência"), ds);
  DBCheckBox10 = caixa(GroupBoxDesbloqueio, QStringLiteral("DBCheckBox10"), QStringLiteral("DESBLOQUEIO_REDE"), QStringLiteral("Desbloqueio em Rede de Lojas"), ds);
  // Visible only while DBCheckBox10 is checked; DBCheckBox10Click sets this.
  DBChkValidarExistenciaTitulosVencidos = caixa(GroupBoxDesbloqueio, QStringLiteral("DBChkValidarExistenciaTitulosVencidos"),
                                                QStringLiteral("VALIDAR_EXISTENCIA_TITULOS_VEN"), QStringLiteral("Validar Existência Títulos Vencidos"), ds);
  {
    QHBoxLayout* l = fila(GroupBoxDesbloqueio);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Motivo Desbloqueio")));
    DBEdit7 = edita(w, QStringLiteral("DBEdit7"), QStringLiteral("MOTIVO_AUTO_DESBLOQUEIO"), ds);
    chkAlterarSituacaoDesbloqueio = caixa(w, QStringLiteral("chkAlterarSituacaoDesbloqueio"), QStringLiteral("ALTERAR_SITUACAO_DESBLOQUEIO"),
                                          QStringLiteral("Alterar para"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Situação Cliente")));
    DBEdit8 = edita(w, QStringLiteral("DBEdit8"), QStringLiteral("CODIGO_SITUACAO_DESBLOQUEIO"), ds);
    SpeedButton2 = botao(w, QStringLiteral("SpeedButton2"));
    l->addWidget(nome(w, QStringLiteral("DESCRICAO_SITUACAO_DESBLOQUEIO"), ds), 1);
  }
  // Other controls.
  {
    auto* outros = new TGroupBox(this, TabSheet29, QString(), QStringLiteral(" Outros Controles "));
    TabSheet29->layout()->addWidget(outros);
    new QVBoxLayout(outros);
    QHBoxLayout* l = fila(outros);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Situação Cliente Pré Cadastrado")));
    DBEdit83 = edita(w, QStringLiteral("DBEdit83"), QStringLiteral("COD_SIT_CLI_PRECAD"), ds);
    btn_sitcliprecad = botao(w, QStringLiteral("btn_sitcliprecad"));
    l->addWidget(nome(w, QStringLiteral("DESC_SIT_CLI_PRECAD"), ds), 1);
    // The returned pointer is not kept, since no rule in the page depends on this box. Its value
    // still reaches the row through the column binding.
    caixa(outros, QStringLiteral("DBCheckBox4"), QStringLiteral("BLOQUEIO_CLIENTE_ALTERA"), QStringLiteral("Bloquear Cliente na Alteração"), ds);
  }
  fecha(TabSheet29);
  // Ties a code edit to its search button and to the column that shows the description, so the
  // four situation lookups can be declared by one loop.
  struct Situacao {
    TDBEdit* edit;
    TSpeedButton* botao;
    const char* descricao;
  };
  // The entries copy the pointers as they are at this point, so the loop has to stay after the
  // creation of all four edits and buttons. A new situation field on this page needs one more
  // entry here.
  for (const Situacao& s : {Situacao{DBEdit3, B_Situacao, "DESCRICAO_SITUACAO"}, Situacao{DBEdit56, btnSituacaoInativo, "DESCRICAO_SITUACAO_INATIVO"},
                            Situacao{DBEdit8, SpeedButton2, "DESCRICAO_SITUACAO_DESBLOQUEIO"},
                            Situacao{DBEdit83, btn_sitcliprecad, "DESC_SIT_CLI_PRECAD"}}) {
    // Keep this a reference: the settings below are made on the object declaraCampo returns, and a
    // local copy would lose them.
    TCampoCodigoXE& c = declaraCampo(s.edit, s.botao, QLatin1String(s.descricao), kSituacoes, 2, 1);
    c.Tabela = QStringLiteral("zorda_fin.situacao_cliente");
    c.ColunaDescricao = QStringLiteral("descricao");
    c.ColunaChave = QStringLiteral("codigo_situacao");
  }

  // Largest accumulation and exposure.
  chkAtivarAcumulo = caixa(tbsMaiorAcumulo, QStringLiteral("chkAtivarAcumulo"), QStringLiteral("PROCESSA_MAIOR_ACUMULO"),
                           QStringLiteral("Ativar Processamento do Maior Acúmulo (CISP)"), ds);
  edtHrExec = grupoServico(tbsMaiorAcumulo, QStringLiteral("edtHrExec"), "NUMERO_JOB_MAIOR_ACUMULO", "DESC_ULTIMA_EXEC_MAC", "DESC_PROXIMA_EXEC_MAC",
                           "HR_EXECUCAO_MAIOR_ACUMULO", "DESC_HR_EXECUCAO_MAC", ds);
  btn_Empresas = botao(tbsMaiorAcumulo, QStringLiteral("btn_Empresas"), QStringLiteral("Empresas"));
  // The company buttons of both processes carry the same hint because they open the same dialog.
  btn_Empresas->setHint(QStringLiteral("Incluir Empresas que participam do Crédito/Cobrança"));
  btn_Reprocessar = botao(tbsMaiorAcumulo, QStringLiteral("btn_Reprocessar"), QStringLiteral("Reprocessar"));
  btn_Reprocessar->setHint(QStringLiteral("Reprocessar Maior Acúmulo"));
  chkAtivarAcumuloMEC = caixa(tbsMaiorAcumulo, QStringLiteral("chkAtivarAcumuloMEC"), QStringLiteral("PROCESSA_MAIOR_EXPOSICAO"),
                              QStringLiteral("Ativar Processamento do Maior Exposição Cliente"), ds);
  edtHrExecMEC = grupoServico(tbsMaiorAcumulo, QStringLiteral("edtHrExecMEC"), "NUMERO_JOB_MAIOR_EXPOSICAO", "DESC_ULTIMA_EXEC_MEC",
                              "DESC_PROXIMA_EXEC_MEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC", ds);
  btn_EmpresasMEC = botao(tbsMaiorAcumulo, QStringLiteral("btn_EmpresasMEC"), QStringLiteral("Empresas"));
  btn_EmpresasMEC->setHint(QStringLiteral("Incluir Empresas que participam do Crédito/Cobrança"));
  btn_Empresas->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_EmpresasClick);
  // Shares the handler assigned on the line above, so the two lines must keep this order.
  btn_EmpresasMEC->OnClick = btn_Empresas->OnClick;
  btn_ReprocessarMEC = botao(tbsMaiorAcumulo, QStringLiteral("btn_ReprocessarMEC"), QStringLiteral("Reprocessar"));
  btn_ReprocessarMEC->setHint(QStringLiteral("Reprocessar Maior Exposição Cliente"));
  btn_Reprocessar->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_ReprocessarClick);
  btn_ReprocessarMEC->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_ReprocessarMECClick);
  fecha(tbsMaiorAcumulo);

  // Credit analysis: the switch, the three approval settings, the users, the bands with their users
  // and the copy to the branches.
  chkAtivarControleAnaliseCredito = caixa(tbsAnaliseCredito, QStringLiteral("chkAtivarControleAnaliseCredito"),
                                          QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO"), QStringLiteral("Ativar Controle de Análise de Crédito"), ds);
  // Captions and stored values are parallel lists: position 0 is "Utiliza" and stores "1",
  // position 1 is "Não Utiliza" and stores "0". Index and value are therefore reversed, which
  // RG_AlcadaParaAprovacaoClick takes into account.
  RG_AlcadaParaAprovacao = grupo(tbsAnaliseCredito, QStringLiteral("RG_AlcadaParaAprovacao"), QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA"),
                                 QStringLiteral("Alçadas para Aprovação"), {QStringLiteral("Utiliza"), QStringLiteral("Não Utiliza")},
                                 {QStringLiteral("1"), QStringLiteral("0")}, ds);
  // Shared by the two manual unblocking groups. Here position and stored value agree, so
  // "Necessita Aprovação" is index 2 and stores "2". Reordering the captions without the values
  // would change the meaning of rows already saved.
  const QStringList desbloqueio = {QStringLiteral("Não Aprovar"), QStringLiteral("Somente Vistar"), QStringLiteral("Necessita Aprovação")};
  const QStringList valores = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
  RG_DesbloqueioManualInadimplentes = grupo(tbsAnaliseCredito, QStringLiteral("RG_DesbloqueioManualInadimplentes"),
                                            QStringLiteral("APROVAR_DESBLOQ_INADIMPLENTE"), QStringLiteral("Desbloqueio Manual Inadimplentes"),
                                            desbloqueio, valores, ds);
  RG_DesbloqueioManualInativos = grupo(tbsAnaliseCredito, QStringLiteral("RG_DesbloqueioManualInativos"), QStringLiteral("APROVAR_DESBLOQUEIO_INATIVOS"),
                                       QStringLiteral("Desbloqueio Manual Inativos"), desbloqueio, valores, ds);
  {
    auto* limites = new TGroupBox(this, tbsAnaliseCredito, QString(), QStringLiteral("Limites de Crédito"));
    tbsAnaliseCredito->layout()->addWidget(limites);
    new QVBoxLayout(limites);
    QHBoxLayout* l = fila(limites);
    btnAdicionaAnaliseCredito = botao(l->parentWidget(), QStringLiteral("btnAdicionaAnaliseCredito"), QStringLiteral("Adiciona"));
    btnExcluiAnaliseCredito = botao(l->parentWidget(), QStringLiteral("btnExcluiAnaliseCredito"), QStringLiteral("Exclui"));
    l->addStretch(1);
    gridAnaliseCredito = new TcxGridDBTableView(this, limites, QStringLiteral("gridAnaliseCredito"));
    limites->layout()->addWidget(gridAnaliseCredito);
    gridAnaliseCredito->setDataSource(&DS_AnaliseCredito);
    // Needs the grid created just above. The approve column starts visible, and
    // ExibeAlcadasAprovacao rebuilds the columns once the approval setting is known.
    colunasAnaliseCredito(true);
    btnAdicionaAnaliseCredito->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAdicionaAnaliseCreditoClick);
    btnExcluiAnaliseCredito->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::EvExcluirAnaliseCredityoClick);
  }
  Pn_AlcadaParaAprovacao = new TGroupBox(this, tbsAnaliseCredito, QStringLiteral("Pn_AlcadaParaAprovacao"), QStringLiteral("Alçadas Para Aprovação"));
  tbsAnaliseCredito->layout()->addWidget(Pn_AlcadaParaAprovacao);
  {
    auto* l = new QHBoxLayout(Pn_AlcadaParaAprovacao);
    // Bands on the left, their authorised users on the right. Each grid has its own data source,
    // so a change to one column set does not affect the other.
    Grid_Alcadas = new TcxGridDBTableView(this, Pn_AlcadaParaAprovacao, QStringLiteral("Grid_Alcadas"));
    TColumn inicial{QStringLiteral("VALOR_INICIAL"), QStringLiteral("Valor Inicial"), 110};
    inicial.Editable = true;
    inicial.DisplayFormat = QStringLiteral("##,###,##0.00");
    inicial.Band = QStringLiteral("Alçada");
    // Copied after the width, editing, format and band were set, so both limits share them and
    // only the field and title differ. A setting added to inicial below this line would not reach
    // the final value.
    TColumn final_ = inicial;
    final_.FieldName = QStringLiteral("VALOR_FINAL");
    final_.Title = QStringLiteral("Valor Final");
    // The key is shown but cannot be edited; it shares the band heading with the two limits.
    TColumn id = readOnlyColumn("ID_ALCADA_LIMITE_CREDITO", "ID", 50);
    id.Band = QStringLiteral("Alçada");
    Grid_Alcadas->setColumns({id, inicial, final_});
    Grid_Alcadas->setDataSource(&DS_Alcada_Limite_Credito);
    Grid_UsuarioAutorizados = new TcxGridDBTableView(this, Pn_AlcadaParaAprovacao, QStringLiteral("Grid_UsuarioAutorizados"));
    TColumn usuario{QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 140};
    usuario.Editable = true;
    usuario.Band = QStringLiteral("Usuários Autorizados");
    TColumn operacao{QStringLiteral("OPERACAO"), QStringLiteral("Operação"), 60};
    operacao.Editable = true;
    // Puts a button in the user cell; its click is handled below by IncluiUsuarioAlcada.
    usuario.CellButton = true;
    operacao.Items = {QStringLiteral("Aprovação"), QStringLiteral("Visto")};
    // Taken from the user column so that both columns carry the same band text even if the heading
    // is changed.
    operacao.Band = usuario.Band;
    Grid_UsuarioAutorizados->setColumns({usuario, operacao});
    Grid_UsuarioAutorizados->setDataSource(&DS_Alcada_Limite_Credito_Usuario);
    l->addWidget(Grid_Alcadas);
    l->addWidget(Grid_UsuarioAutorizados);
    // The operation shows its description from QR_TipoOperacao.
    Grid_UsuarioAutorizados->OnGetCellText = [this](TComponent*, const TGridCell& c, QString& texto) {
      // Replaces only the text on display; the stored value stays as it is. The lookup uses the
      // cell's raw value, not the text already formatted. An empty cell stays empty, and a cell
      // with no field is left alone.
      if (c.Field && c.Field->fieldName().compare(QLatin1String("OPERACAO"), Qt::CaseInsensitive) == 0 && !texto.isEmpty())
        texto = DescricaoTipoOperacao(c.Value(QStringLiteral("OPERACAO")).toString());
    };
    Grid_UsuarioAutorizados->OnCellButtonClick = [this](TComponent*, int) { IncluiUsuarioAlcada(); };

    // Like the menu helper of the certificate tab, but the menu is a parameter because two popup
    // menus are filled here. The handler may be null, in which case the entry gets no OnClick.
    auto item = [this](TPopupMenu* menu, const char* nome, const char* titulo, TShortCut atalho,
                       void (TF_ParametrosVendaDetalhe::*h)(TComponent*)) {
      auto* i = new TMenuItem(this, menu, QLatin1String(nome), QString::fromUtf8(titulo), atalho);
      if (h)
        i->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, h);
      return i;
    };
    PopupMenu5 = new TPopupMenu(this, QStringLiteral("PopupMenu5"));
    // The same keys serve both menus. Which entry answers is meant to depend on the grid, as each
    // grid gets its own popup menu.
    MenuItem4 = item(PopupMenu5, "MenuItem4", "Ad&iciona", ShortCut(VK_INSERT), &TF_ParametrosVendaDetalhe::MenuItem4Click);
    MenuItem5 = item(PopupMenu5, "MenuItem5", "Modi&fica", ShortCut(VK_RETURN), &TF_ParametrosVendaDetalhe::MenuItem5Click);
    MenuItem6 = item(PopupMenu5, "MenuItem6", "Excl&ui", ShortCut(VK_DELETE, Qt::ControlModifier), &TF_ParametrosVendaDetalhe::MenuItem6Click);
    Grid_Alcadas->PopupMenu = PopupMenu5;
    PopupMenu6 = new TPopupMenu(this, QStringLiteral("PopupMenu6"));
    MenuItem7 = item(PopupMenu6, "MenuItem7", "Ad&iciona", ShortCut(VK_INSERT), &TF_ParametrosVendaDetalhe::MenuItem7Click);
    MenuItem8 = item(PopupMenu6, "MenuItem8", "Modi&fica", ShortCut(VK_RETURN), nullptr);
    // This entry has no handler and stays hidden; users of a band are only added or removed
    // through the menu.
    MenuItem8->Visible = false;
    MenuItem9 = item(PopupMenu6, "MenuItem9", "Excl&ui", ShortCut(VK_DELETE, Qt::ControlModifier), &TF_ParametrosVendaDetalhe::MenuItem9Click);
    Grid_UsuarioAutorizados->PopupMenu = PopupMenu6;
  }
  // Hidden until ExibeAlcadasAprovacao is called with 1, either by a click on the group or when
  // the credit analysis page is activated.
  Pn_AlcadaParaAprovacao->setVisible(false);
  RG_AlcadaParaAprovacao->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::RG_AlcadaParaAprovacaoClick);
  chkAtivarControleAnaliseCredito->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::chkAtivarControleAnaliseClick);
  // Loads the page's state when the user reaches it. Qt also emits currentChanged while tabs are
  // being removed, so both Destroying checks come first and keep the handler away from a form that
  // is being torn down. PageControl12 is the context object, so the connection ends with it.
  QObject::connect(PageControl12, &QTabWidget::currentChanged, PageControl12, [this](int) {
    if (!Destroying() && !PageControl12->Destroying() && PageControl12->ActivePage() == tbsAnaliseCredito)
      dispatchEvent(PageControl12, [this] { EvAtivaAnaliseCreditoChange(PageControl12); });
  });
  SpB_CopiarRegrasAnaliseCredito = botao(tbsAnaliseCredito, QStringLiteral("SpB_CopiarRegrasAnaliseCredito"), QStringLiteral("Copiar Regras"));
  SpB_CopiarRegrasAnaliseCredito->setHint(
      QStringLiteral("Copia as configurações de Análise de Crédito para todas as Empresas do Grupo Matriz/Filial"));
  SpB_CopiarRegrasAnaliseCredito->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpB_CopiarRegrasAnaliseCreditoClick);
  fecha(tbsAnaliseCredito);

  // Collection follow-up: who may delete the comments.
  caixa(TabSheet30, QStringLiteral("DBPermiteExcluir"), QStringLiteral("BO_PERMITE_USUARIO_EXCLUIR"),
        QStringLiteral("Permitir exclusão pelo usuário que criou"), ds);
  DBPermiteOutroExcluir = caixa(TabSheet30, QStringLiteral("DBPermiteOutroExcluir"), QStringLiteral("BO_PERMITE_OUTROS_EXCLUIR"),
                                QStringLiteral("Permitir que outros usuários excluam comentários"), ds);
  {
    QHBoxLayout* l = fila(TabSheet30);
    btn_Add_Usuario = botao(l->parentWidget(), QStringLiteral("btn_Add_Usuario"), QStringLiteral("+"));
    btn_Add_Usuario->setHint(QStringLiteral("Inclui Usuário"));
    btn_Del_Usuario = botao(l->parentWidget(), QStringLiteral("btn_Del_Usuario"), QStringLiteral("-"));
    btn_Del_Usuario->setHint(QStringLiteral("Exclui Usuário"));
    l->addStretch(1);
  }
  DBGrid1 = new TcxGridDBTableView(this, TabSheet30, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({readOnlyColumn("USUARIO", "Usuário", 200)});
  // The list comes from its own query, filtered by company, and not from the data source that
  // serves the check boxes above.
  DBGrid1->setDataSource(&DS_ParametroUsuarioCobranca);
  TabSheet30->layout()->addWidget(DBGrid1);
  btn_Add_Usuario->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_Add_UsuarioClick);
  btn_Del_Usuario->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btn_Del_UsuarioClick);
  QParametroUsuarioCobranca.name = QStringLiteral("QParametroUsuarioCobranca");
  QParametroUsuarioCobranca.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  // The company is a parameter, so abreUsuariosCobranca can reload the list for another row
  // without changing the text.
  QParametroUsuarioCobranca.sql().setText(
      QStringLiteral("SELECT * FROM ZORDA_VEN.PARAMETROS_USUARIO_COBRANCA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
  QParametroUsuarioCobranca.setCachedUpdates(true);
  QParametroUsuarioCobranca.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_USUARIO_COBRANCA"));
  // The key flag is set again after each open, since the add and delete handlers may reopen the
  // query.
  QParametroUsuarioCobranca.afterOpen = [](zorda::data::DataSet& d) { SetFlagKey(d, {QStringLiteral("ID_PARAMETROS_USUARIO_COBRANCA")}); };
  // Each posted row is sent to the database at once, although cached updates are on.
  // btn_Add_UsuarioClick relies on this and stops after post. A deletion does not pass through
  // here, so btn_Del_UsuarioClick makes the same two calls itself.
  QParametroUsuarioCobranca.afterPost = [](zorda::data::DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };

  // Due-date reminder.
  chkJob = caixa(TabSheet31, QStringLiteral("chkJob"), QStringLiteral("NOTIFICAR_TITULO_VENCENDO"),
                 QStringLiteral("Notificar Automaticamente Clientes com Títulos Vencendo no Dia"), ds);
  {
    QHBoxLayout* l = fila(TabSheet31);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Horário Notificaçao")));
    edtHoraLembreteTitulo = new TMaskEdit(this, w, QStringLiteral("edtHoraLembreteTitulo"));
    // Only the hour is offered for the reminder: it does not use grupoServico, so no job number or
    // run times appear on this page.
    declaraHora(edtHoraLembreteTitulo, QStringLiteral("HORA_NOTIFICACAO_LEMBRETE_TIT"), QStringLiteral("DESC_HORA_NOTIF_LEMBRETE_TIT"));
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Auto Texto")));
    edtAutoTextoLembrete = edita(w, QStringLiteral("edtAutoTextoLembrete"), QStringLiteral("ID_AUTO_TEXTO"), ds);
    btnAutoTextoLembrete = botao(w, QStringLiteral("btnAutoTextoLembrete"));
    l->addWidget(nome(w, QStringLiteral("DESC_AUTO_TEXTO_TITULO"), ds), 1);
  }
  fecha(TabSheet31);
  {
    // The list offers only texts of notification process 1. It has a third column, the subject,
    // which the situation lists do not have.
    TCampoCodigoXE& c = declaraCampo(edtAutoTextoLembrete, btnAutoTextoLembrete, QStringLiteral("DESC_AUTO_TEXTO_TITULO"),
                                     QStringLiteral("SELECT ID_AUTO_TEXTO \"Código\", NOME \"Descrição\", ASSUNTO \"Assunto\" FROM ZORDA.AUTO_TEXTO "
                                                    "WHERE ID_PROCESSO_NOTIFICACAO = 1 ORDER BY ID_AUTO_TEXTO"),
                                     2, 1);
    c.Tabela = QStringLiteral("ZORDA.AUTO_TEXTO");
    c.ColunaDescricao = QStringLiteral("NOME");
    c.ColunaChave = QStringLiteral("ID_AUTO_TEXTO");
    // Repeats the filter of the SELECT above, so the list and the lookup's own condition accept
    // the same texts. Change both together.
    c.Condicao = QStringLiteral("ID_PROCESSO_NOTIFICACAO = 1");
    // This lookup has its own message and two extra settings; the situation lookups leave these
    // members untouched.
    c.Mensagem = QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
    c.LimpaCodigoRecusado = false;
    c.ZeroVazio = true;
  }

  // The enabling rules follow the boxes, when clicked and when their column loads.
  auto segue = [this](TDBCheckBox* c, void (TF_ParametrosVendaDetalhe::*h)(TComponent*)) {
    // toggled fires only when the state changes, whether by a click or by a loaded value. The
    // direct call after it is therefore needed to give the controls a correct start before the
    // first change.
    QObject::connect(c, &QCheckBox::toggled, c, [this, c, h](bool) { (this->*h)(c); });
    (this->*h)(c);
  };
  segue(chkAtivarControlePontualidade, &TF_ParametrosVendaDetalhe::chkAtivarControlePontualidadeClick);
  // The main switch goes before its "Alterar para" box. Its handler turns the situation edit off,
  // and the next one turns it on again when the box is checked and enabled. Reversed, the edit
  // would start disabled even with both boxes checked. The inactivity and unblocking pairs follow
  // the same order.
  segue(chkAtivarBloqueioPorInadimplencia, &TF_ParametrosVendaDetalhe::chkAtivarBloqueioInadimplenciaClick);
  segue(chkAlterarSituacaoInadimplencia, &TF_ParametrosVendaDetalhe::chkAlteraSituacaoInadimplenciaClick);
  segue(chkAtivarBloqueioInatividade, &TF_ParametrosVendaDetalhe::chkAtivarBloqueioInatividadeClick);
  segue(chkAlterarSituacaoInatividade, &TF_ParametrosVendaDetalhe::chkAlterarSituacaoInatividadeClick);
  segue(chkDesbloqueioPorInadimplencia, &TF_ParametrosVendaDetalhe::chkDesbloqueioIndadimplenciaClick);
  segue(chkAlterarSituacaoDesbloqueio, &TF_ParametrosVendaDetalhe::chkAlterarSituacaoDesbloqueioClick);
  segue(DBCheckBox10, &TF_ParametrosVendaDetalhe::DBCheckBox10Click);
  segue(dbChkBloqueioEmRede, &TF_ParametrosVendaDetalhe::DBCheckBox10Click);
  segue(chkAtivarAcumulo, &TF_ParametrosVendaDetalhe::chkAtivarAcumuloClick);
  segue(chkAtivarAcumuloMEC, &TF_ParametrosVendaDetalhe::chkAtivarAcumuloMECClick);
  segue(chkJob, &TF_ParametrosVendaDetalhe::chkJobClick);
  segue(DBPermiteOutroExcluir, &TF_ParametrosVendaDetalhe::DBPermiteOutroExcluirClick);
  // The user's click also gives an empty routine its default (loading a row writes nothing).
  chkAtivarBloqueioPorInadimplencia->OnClick = [this](TComponent*) {
    if (edtRotinaInadimplencia->text().isEmpty())
      edtRotinaInadimplenciaEnter(edtRotinaInadimplencia);
  };
  // Entering the empty edit also fills in the default, so the user sees a routine name to keep or
  // replace.
  edtRotinaInadimplencia->OnEnter = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::edtRotinaInadimplenciaEnter);
}

namespace {
// Takes a list of QWidget pointers so that edits, boxes and buttons can be switched together in
// one call, each through corDeEdicao.
void habilita(std::initializer_list<QWidget*> controles, bool sim) {
  for (QWidget* w : controles)
    corDeEdicao(w, sim);
}
}  // namespace

// The job's hour is the only control that depends on the punctuality switch.
void TF_ParametrosVendaDetalhe::chkAtivarControlePontualidadeClick(TComponent*) {
  habilita({edtHoraPontualidade}, chkAtivarControlePontualidade->isChecked());
}

// Controls that depend directly on the default blocking switch follow its state. The situation
// edit and its button are handled apart, because they also depend on a second box.
void TF_ParametrosVendaDetalhe::chkAtivarBloqueioInadimplenciaClick(TComponent*) {
  const bool sim = chkAtivarBloqueioPorInadimplencia->isChecked();
  habilita({dbChkBloqueioEmRede, DBEdit103, DBEdit101, edtHoraInadimplencia, chkAlterarSituacaoInadimplencia, chkExecutaBloqueioDiasUteis,
            edtRotinaInadimplencia},
           sim);
  // Turning the switch on does not by itself open the situation edit; that is left to
  // chkAlteraSituacaoInadimplenciaClick.
  if (sim)
    habilita({DBEdit3, B_Situacao}, false);
}

void TF_ParametrosVendaDetalhe::chkAlteraSituacaoInadimplenciaClick(TComponent*) {
  // Checked alone is not enough: a box can keep its mark while the main switch has disabled it.
  // With the mark set but the box disabled, the edit and its button stay off.
  habilita({DBEdit3, B_Situacao}, chkAlterarSituacaoInadimplencia->isChecked() && chkAlterarSituacaoInadimplencia->isEnabled());
}

// Switches the inactivity settings as a block, including the months and days limits that decide
// which clients are concerned.
void TF_ParametrosVendaDetalhe::chkAtivarBloqueioInatividadeClick(TComponent*) {
  const bool sim = chkAtivarBloqueioInatividade->isChecked();
  habilita({chkAlterarSituacaoInatividade, edtHoraInatividade, edtUltimaCompraRealizada, edtQtdDiasDesbloqueado}, sim);
  // Off in both cases; chkAlterarSituacaoInatividadeClick opens them when its own box allows it.
  habilita({DBEdit56, btnSituacaoInativo}, false);
}

void TF_ParametrosVendaDetalhe::chkAlterarSituacaoInatividadeClick(TComponent*) {
  // Same double condition as in default blocking: the box must be both checked and enabled.
  habilita({DBEdit56, btnSituacaoInativo}, chkAlterarSituacaoInatividade->isChecked() && chkAlterarSituacaoInatividade->isEnabled());
}

// Works like the inactivity switch: its direct dependents follow the state, and the new situation
// is closed until its own box opens it.
void TF_ParametrosVendaDetalhe::chkDesbloqueioIndadimplenciaClick(TComponent*) {
  const bool sim = chkDesbloqueioPorInadimplencia->isChecked();
  habilita({DBCheckBox10, DBEdit7, chkAlterarSituacaoDesbloqueio}, sim);
  habilita({DBEdit8, SpeedButton2}, false);
}

void TF_ParametrosVendaDetalhe::chkAlterarSituacaoDesbloqueioClick(TComponent*) {
  // The edit and its search button always change together, so a code cannot be picked from the
  // list while typing it is disabled.
  habilita({DBEdit8, SpeedButton2}, chkAlterarSituacaoDesbloqueio->isChecked() && chkAlterarSituacaoDesbloqueio->isEnabled());
}

// Hides the option instead of disabling it. Hiding does not change the value held in its column.
void TF_ParametrosVendaDetalhe::DBCheckBox10Click(TComponent*) { DBChkValidarExistenciaTitulosVencidos->setVisible(DBCheckBox10->isChecked()); }

// Offers the default routine without ever replacing one already entered. It is reached both from
// the user's click on the blocking switch and from entering the edit, so it must be harmless when
// called repeatedly: after the first call the text is no longer empty and the next one returns.
void TF_ParametrosVendaDetalhe::edtRotinaInadimplenciaEnter(TComponent*) {
  zorda::data::Query* row = Lista() ? Lista()->MainTable : nullptr;
  if (!edtRotinaInadimplencia->text().isEmpty() || !row || !row->isActive())
    return;
  // A field can be written only while the row is being edited or inserted. A row already in either
  // state is left as it is, so changes in progress are kept.
  if (row->state() != zorda::data::DataSetState::Edit && row->state() != zorda::data::DataSetState::Insert)
    row->edit();
  // Written to the column and not to the edit, so the value belongs to the row and is saved with
  // it.
  row->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).setAsString(kRotinaPadrao);
}

// The reprocess and company buttons are usable only while the process itself is active.
void TF_ParametrosVendaDetalhe::chkAtivarAcumuloClick(TComponent*) { habilita({edtHrExec, btn_Reprocessar, btn_Empresas}, chkAtivarAcumulo->isChecked()); }

// Same rule for the exposure process, with its own hour and buttons; the two processes can be
// active independently.
void TF_ParametrosVendaDetalhe::chkAtivarAcumuloMECClick(TComponent*) {
  habilita({edtHrExecMEC, btn_ReprocessarMEC, btn_EmpresasMEC}, chkAtivarAcumuloMEC->isChecked());
}

namespace {
// Shared by both reprocess buttons: exposicao is false for the largest accumulation and true for
// the largest exposure. The dialog is released on the normal path and on an exception, which is
// then passed on to the caller.
void mostraReprocessamento(TComponent* dono, bool exposicao) {
  // The flag goes in at construction, so the dialog knows its process before it is shown.
  auto* dialogo = zorda::ui::create<TF_ParametrosVendaDetalheReprocessar>(dono, exposicao);
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Release();
    throw;
  }
  dialogo->Release();
}
}  // namespace

void TF_ParametrosVendaDetalhe::btn_EmpresasClick(TComponent*) {
  auto* dialogo = zorda::ui::create<TF_ParametrosVendaDetalheParticipaCreditoCobranca>(this);
  try {
    // Opened inside the try block, so a failing query releases the dialog as well. It must be open
    // before ShowModal, which returns only when the user closes the dialog.
    dialogo->Q_EmpresaFilial.open();
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Release();
    throw;
  }
  dialogo->Release();
}

void TF_ParametrosVendaDetalhe::btn_ReprocessarClick(TComponent*) { mostraReprocessamento(this, false); }

void TF_ParametrosVendaDetalhe::btn_ReprocessarMECClick(TComponent*) { mostraReprocessamento(this, true); }

// Only the buttons follow the box. The user list stays visible, and its rows are kept when the
// permission is turned off.
void TF_ParametrosVendaDetalhe::DBPermiteOutroExcluirClick(TComponent*) {
  btn_Add_Usuario->setEnabled(DBPermiteOutroExcluir->isChecked());
  btn_Del_Usuario->setEnabled(DBPermiteOutroExcluir->isChecked());
}

// Reloads the list for the company of the current row. The query is closed first so that the new
// parameter value is used.
void TF_ParametrosVendaDetalhe::abreUsuariosCobranca() {
  QParametroUsuarioCobranca.close();
  QParametroUsuarioCobranca.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  QParametroUsuarioCobranca.open();
}

// Lets the user pick a database account and stores it at once as a collection user of this
// company.
void TF_ParametrosVendaDetalhe::btn_Add_UsuarioClick(TComponent*) {
  // Only open accounts are listed, so locked or expired ones do not appear. DBA_USERS is an Oracle
  // dictionary view that ordinary accounts cannot read without a granted privilege, so the
  // connected user needs one for this search to work.
  const QVariant usuario = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT USERNAME \"Usuário\" FROM DBA_USERS U WHERE U.ACCOUNT_STATUS = 'OPEN' AND U.DEFAULT_TABLESPACE = 'USERS' "), 1, 1, 2,
      pgWordSearch, QString());
  // Leaving the search without a choice gives no value; nothing is opened or added in that case.
  if (usuario.isNull() || !usuario.isValid())
    return;
  // append needs an open dataset, and the list may not have been loaded yet for this row.
  if (!QParametroUsuarioCobranca.isActive())
    abreUsuariosCobranca();
  QParametroUsuarioCobranca.append();
  // The key is taken from the sequence before post, because post sends the row to the database
  // immediately through afterPost.
  QParametroUsuarioCobranca.fieldByName(QStringLiteral("ID_PARAMETROS_USUARIO_COBRANCA"))
      .setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PARAMETROS_USUARIO_COBRANCA")));
  QParametroUsuarioCobranca.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  QParametroUsuarioCobranca.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  QParametroUsuarioCobranca.post();
}

// Removes the selected collection user after a confirmation. With the list closed or empty there
// is nothing to remove, and the question is not asked.
void TF_ParametrosVendaDetalhe::btn_Del_UsuarioClick(TComponent*) {
  if (!QParametroUsuarioCobranca.isActive() || QParametroUsuarioCobranca.isEmpty())
    return;
  // Any answer other than Yes, including closing the dialog, keeps the record.
  if (MessageDlg(QStringLiteral("Você tem certeza que deseja excluir o registro?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The deletion is first held in the cache; applyUpdates sends it and commitUpdates then clears
  // the cache. The reload that follows shows what the table really holds.
  QParametroUsuarioCobranca.deleteRecord();
  QParametroUsuarioCobranca.applyUpdates();
  QParametroUsuarioCobranca.commitUpdates();
  abreUsuariosCobranca();
}

// Rebuilds the whole column set, because the visibility of the approve column is passed in with
// the definitions. Request and approval are shown as check boxes; the user name is read only.
void TF_ParametrosVendaDetalhe::colunasAnaliseCredito(bool aprovarVisivel) {
  TColumn solicitar{QStringLiteral("SOLICITAR_CREDITO"), QStringLiteral("Solicitar"), 70};
  solicitar.CheckBox = true;
  TColumn aprovar{QStringLiteral("APROVAR_CREDITO"), QStringLiteral("Aprovar"), 70};
  aprovar.CheckBox = true;
  aprovar.Name = QStringLiteral("colAprovarCredito");
  // Hidden while approval bands are in use, since the approvers are then the users listed for each
  // band.
  aprovar.Visible = aprovarVisivel;
  gridAnaliseCredito->setColumns({readOnlyColumn("USUARIO", "Usuário", 200), solicitar, aprovar});
}

// Switches the credit analysis controls as a group, including the copy button. The main check box
// is not in the list, or it could not be turned on again.
void TF_ParametrosVendaDetalhe::habilitaAnaliseCredito(bool sim) {
  for (QWidget* w : std::initializer_list<QWidget*>{btnAdicionaAnaliseCredito, btnExcluiAnaliseCredito, gridAnaliseCredito, RG_AlcadaParaAprovacao,
                                                    RG_DesbloqueioManualInadimplentes, RG_DesbloqueioManualInativos, Grid_Alcadas,
                                                    Grid_UsuarioAutorizados, SpB_CopiarRegrasAnaliseCredito})
    w->setEnabled(sim);
}

// Chooses between two ways of approving. With 1, the bands panel appears and the approve column is
// hidden; with any other value the panel is hidden and approval goes back to the user grid.
void TF_ParametrosVendaDetalhe::ExibeAlcadasAprovacao(int Exibe) {
  Pn_AlcadaParaAprovacao->setVisible(Exibe == 1);
  colunasAnaliseCredito(Exibe != 1);
  // Closed in both cases: in the first it forces a fresh read, in the second no band rows stay
  // loaded behind the hidden panel.
  Qr_Alcada_Limite_Credito.close();
  if (Exibe == 1)
    Qr_Alcada_Limite_Credito.open();
}

void TF_ParametrosVendaDetalhe::chkAtivarControleAnaliseClick(TComponent*) { habilitaAnaliseCredito(chkAtivarControleAnaliseCredito->isChecked()); }

// Turns the position into the stored setting: index 0, "Utiliza", gives 1; index 1 gives 0, and so
// does -1 when nothing is selected.
void TF_ParametrosVendaDetalhe::RG_AlcadaParaAprovacaoClick(TComponent*) { ExibeAlcadasAprovacao(RG_AlcadaParaAprovacao->ItemIndex() == 0 ? 1 : 0); }

// Sets the page from the row's columns and not from the controls, so the display matches the data
// each time the page is activated. Without an open row the page is left as it was.
void TF_ParametrosVendaDetalhe::EvAtivaAnaliseCreditoChange(TComponent*) {
  zorda::data::Query* row = Lista() ? Lista()->MainTable : nullptr;
  if (!row || !row->isActive())
    return;
  // Only the exact text "1" enables the page; any other content disables it.
  habilitaAnaliseCredito(row->fieldByName(QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO")).asString() == QLatin1String("1"));
  // Passes the stored value directly, with no index conversion: 1 means the bands are in use, as
  // in the value list of the radio group.
  ExibeAlcadasAprovacao(row->fieldByName(QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA")).asInteger());
}

// Adds a user to the credit permissions of this company, with both permissions off until they are
// ticked in the grid.
void TF_ParametrosVendaDetalhe::btnAdicionaAnaliseCreditoClick(TComponent*) {
  // The cast to an integer matters because the text is joined into the SQL. QString::number on a
  // double uses six significant digits, so 1234567 would become 1.23457e+06; as an integer it
  // stays 1234567.
  const QString empresa = QString::number(static_cast<qint64>(empresaDaLinha()));
  // Offers accounts that belong to an employee and have no permission row yet for this company.
  const QVariant usuario = F_PesquisaGlobalXE->Open(
      QStringLiteral("SELECT U.USERNAME \"Usuário\" FROM ALL_USERS U, ZORDA_RH.FUNCIONARIO F WHERE F.USERNAME = U.USERNAME"
                     " AND NOT EXISTS (SELECT 1 FROM ZORDA_VEN.PERMISSAO_ANALISE_CREDITO P WHERE P.USUARIO = U.USERNAME AND P.CODIGO_EMPRESA = ") +
          empresa + QStringLiteral(")"),
      1, 1, 1, pgWordSearch, QString());
  if (usuario.isNull() || !usuario.isValid())
    return;
  // The search looks at the table, so it cannot know of a user present in the dataset but not yet
  // stored there. This pass over the loaded rows catches that case, ignoring case. On a match the
  // cursor stays on the existing row and nothing is added.
  for (Q_AnaliseCredito.first(); !Q_AnaliseCredito.eof(); Q_AnaliseCredito.next())
    if (Q_AnaliseCredito.fieldByName(QStringLiteral("USUARIO")).asString().compare(usuario.toString(), Qt::CaseInsensitive) == 0) {
      MessageDlg(QStringLiteral("Usuário Já Selecionado, Selecione Outro!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
  Q_AnaliseCredito.append();
  Q_AnaliseCredito.fieldByName(QStringLiteral("ID_PERMISSAO_CREDITO")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_PERMISSAO_ANALISE_CREDITO")));
  Q_AnaliseCredito.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  // Both flags start as an explicit 0 instead of null, so the new user can neither request nor
  // approve until someone ticks a box.
  Q_AnaliseCredito.fieldByName(QStringLiteral("SOLICITAR_CREDITO")).setAsInteger(0);
  Q_AnaliseCredito.fieldByName(QStringLiteral("APROVAR_CREDITO")).setAsInteger(0);
  Q_AnaliseCredito.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  Q_AnaliseCredito.post();
}

// Deletes the selected permission through the form's general delete routine, which works on the
// query it is given.
void TF_ParametrosVendaDetalhe::EvExcluirAnaliseCredityoClick(TComponent*) {
  if (!Q_AnaliseCredito.isActive() || Q_AnaliseCredito.isEmpty())
    return;
  // MainTable is remembered because the call below can leave it pointing at the permissions query.
  // If it were not put back, later actions of the form would work on the wrong table.
  zorda::data::Query* proprio = MainTable;
  zorda::data::Query* usuarios = &Q_AnaliseCredito;
  try {
    ExcluiRegistro(usuarios, true, 0);
  } catch (...) {
    // Restored here too, so a failed deletion leaves the form on its own table before the
    // exception goes on.
    MainTable = proprio;
    throw;
  }
  MainTable = proprio;
}

// The hour, the text code and its search button are usable only while the automatic reminder is
// switched on.
void TF_ParametrosVendaDetalhe::chkJobClick(TComponent*) {
  habilita({edtHoraLembreteTitulo, edtAutoTextoLembrete, btnAutoTextoLembrete}, chkJob->isChecked());
}

}  // namespace zorda::salesparams
