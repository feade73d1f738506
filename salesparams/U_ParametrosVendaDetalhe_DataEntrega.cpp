// The parameter editor's Data Entrega sub-tab (Pedido tab): the delivery-date rules of the company,
// a general week and exception tables per sales region, product line or delivery window, and the
// users exempt from the rule. Everything here is written at once, outside the row's save.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/RotinasXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::DataSource;

// Creates the controls bound to ds, then sets up the five queries and their events, then binds the
// click handlers. No query is opened here: the tab list and the week table are read later by
// CarregaAbasDataEntrega and the methods it calls, once linha() has a row to give the company.
void TF_ParametrosVendaDetalhe::montaDataEntrega(DataSource* ds) {
  QWidget* pai = tabDataEntrega;
  {
    QHBoxLayout* l = fila(pai);
    QWidget* w = l->parentWidget();
    ckbValidarDataEntregaPedido = caixa(w, QStringLiteral("ckbValidarDataEntregaPedido"), QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO"),
                                        QStringLiteral("Ativar"), ds);
    // The letter stored here, R, L or J, decides which of three key columns an exception fills.
    // The handlers below read it from the row before they query, insert or delete, and take any
    // value other than R and J, an empty one included, as the product line.
    rdgTipoValidacaoData = grupo(w, QStringLiteral("rdgTipoValidacaoData"), QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA"),
                                 QStringLiteral("Forma de Exceção"),
                                 {QStringLiteral("Região de Venda"), QStringLiteral("Linha de Produto"), QStringLiteral("Janela Entrega")},
                                 {QStringLiteral("R"), QStringLiteral("L"), QStringLiteral("J")}, ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Dias Máximo Entrega")));
    dbMaximoDiasEntrega = edita(w, QStringLiteral("dbMaximoDiasEntrega"), QStringLiteral("DIAS_MAXIMO_ENTREGA"), ds);
    rgMaximoDiasEntrega = grupo(w, QStringLiteral("rgMaximoDiasEntrega"), QStringLiteral("TIPO_DIAS_MAXIMO_ENTREGA"), QString(),
                                {QStringLiteral("Dias Corridos"), QStringLiteral("Dias Úteis")}, {QStringLiteral("C"), QStringLiteral("U")}, ds);
    l->addStretch(1);
  }
  pgDataEntrega = new TPageControl(this, pai, QStringLiteral("pgDataEntrega"));
  pai->layout()->addWidget(pgDataEntrega);
  tabHorarios = new TTabSheet(this, pgDataEntrega, QStringLiteral("tabHorarios"), QStringLiteral("Horários"));
  tabExcecoes = new TTabSheet(this, pgDataEntrega, QStringLiteral("tabExcecoes"), QStringLiteral("Exceções"));
  auto* horarios = new QVBoxLayout(tabHorarios);
  {
    QHBoxLayout* l = fila(tabHorarios);
    btnAdicionarExcecaoRegiaoVenda = botao(l->parentWidget(), QStringLiteral("btnAdicionarExcecaoRegiaoVenda"), QStringLiteral("A&diciona Exceções"));
    btnExcluirExcecaoRegiaoVenda = botao(l->parentWidget(), QStringLiteral("btnExcluirExcecaoRegiaoVenda"), QStringLiteral("E&xclui Exceção"));
    l->addStretch(1);
  }
  // The tabs carry no pages of their own: they are a strip above one single grid, and a change of
  // tab re-reads that grid with the key of the chosen tab.
  tabControlDataEntrega = new TTabControl(this, tabHorarios, QStringLiteral("tabControlDataEntrega"));
  tabControlDataEntrega->setDrawBase(false);
  horarios->addWidget(tabControlDataEntrega);
  cxGridDataEntregaPedido = new TcxGridDBTableView(this, tabHorarios, QStringLiteral("cxGridDataEntregaPedido"));
  // The user types just the hour and the days up to it. The two "Após" columns are read-only
  // because beforePost derives them from these values at each post.
  TColumn ate{QStringLiteral("DESC_ATE_HORARIO"), QStringLiteral("Até Horário"), 90};
  ate.Editable = true;
  TColumn diasAte{QStringLiteral("ATE_NUMERO_DIAS"), QStringLiteral("Data Entrega Maior ou  Igual Data Emissão mais 'n' dias"), 200};
  diasAte.Editable = true;
  cxGridDataEntregaPedido->setColumns({readOnlyColumn("DESCRICAO_SEMANA", "Dia Semana", 120), ate, diasAte,
                                       readOnlyColumn("DESC_APOS_HORARIO", "Após Horário", 90),
                                       readOnlyColumn("APOS_NUMERO_DIAS", "Data Entrega Maior ou Igual Data Emissão mais 'n' dias", 200)});
  cxGridDataEntregaPedido->setDataSource(&DS_TabelaHorariosDataEntrega);
  horarios->addWidget(cxGridDataEntregaPedido, 1);
  auto* excecoes = new QVBoxLayout(tabExcecoes);
  {
    QHBoxLayout* l = fila(tabExcecoes);
    SpeedButton45 = botao(l->parentWidget(), QStringLiteral("SpeedButton45"), QStringLiteral("Inclui Exceção"));
    SpeedButton46 = botao(l->parentWidget(), QStringLiteral("SpeedButton46"), QStringLiteral("Exclui Exceção"));
    l->addStretch(1);
  }
  cxGridUsuarioDataEntrega = new TcxGridDBTableView(this, tabExcecoes, QStringLiteral("cxGridUsuarioDataEntrega"));
  cxGridUsuarioDataEntrega->ReadOnly = true;
  cxGridUsuarioDataEntrega->setColumns({readOnlyColumn("USUARIO", "Usuário", 200)});
  cxGridUsuarioDataEntrega->setDataSource(&DS_ExcecoesUsuarioDataEntrega);
  excecoes->addWidget(cxGridUsuarioDataEntrega, 1);

  // Without Global_Library the queries get a null connection, so the controls can still be built.
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  // The tuples must all have the same type for the braces to form one list, so an added query has
  // to follow the same order: query, name, address of the SQL text.
  for (auto [q, nomeQ, texto] : {std::tuple{&Q_DescricaoAbaDataEntrega, "Q_DescricaoAbaDataEntrega", &sql::kDescricaoAbaDataEntrega},
                                 std::tuple{&Q_TabelaHorariosDataEntrega, "Q_TabelaHorariosDataEntrega", &sql::kTabelaHorariosDataEntrega},
                                 std::tuple{&Q_InserirDataEntregaGeral, "Q_InserirDataEntregaGeral", &sql::kInserirDataEntregaGeral},
                                 std::tuple{&Q_InserirExcecaoDataEntrega, "Q_InserirExcecaoDataEntrega", &sql::kInserirExcecaoDataEntrega},
                                 std::tuple{&Q_ExcecoesUsuarioDataEntrega, "Q_ExcecoesUsuarioDataEntrega", &sql::kExcecoesUsuarioDataEntrega}}) {
    q->name = QLatin1String(nomeQ);
    q->setConnection(conexao);
    q->sql().setText(*texto);
  }
  // Edits go through the update cache to the table named here. The cache never gathers several
  // rows, since afterPost sends each one as soon as it is posted.
  Q_TabelaHorariosDataEntrega.setCachedUpdates(true);
  Q_TabelaHorariosDataEntrega.setUpdateTableName(QStringLiteral("ZORDA_VEN.PARAMETROS_DT_ENTREGA_PED"));
  Q_TabelaHorariosDataEntrega.afterOpen = [](DataSet& d) {
    SetFlagKey(d, {QStringLiteral("ID_PARAMETROS_DT_ENTREGA_PED")});
    // These three are texts for display. With empty provider flags they stay out of the generated
    // update; the hours reach the table through ATE_HORARIO and APOS_HORARIO, which beforePost
    // fills.
    SetFlagField(d, {QStringLiteral("DESC_ATE_HORARIO"), QStringLiteral("DESC_APOS_HORARIO"), QStringLiteral("DESCRICAO_SEMANA")},
                 zorda::data::ProviderFlags());
    d.fieldByName(QStringLiteral("DESC_ATE_HORARIO")).setEditMask(QStringLiteral("!90:00;1;_"));
  };
  // Completes the row from the two typed values before it is posted, so that the "until" and
  // "after" halves of a day always share one hour and the second half allows one day more.
  Q_TabelaHorariosDataEntrega.beforePost = [](DataSet& d) {
    // The hour as typed, blanks read as zeros; an hour out of range is refused.
    const std::optional<QString> hora = HoraNormalizada(d.fieldByName(QStringLiteral("DESC_ATE_HORARIO")).asString());
    if (!hora) {
      MessageDlg(kMensagemHoraInvalida, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // This has to leave the handler: hora is empty here and is dereferenced just below. The
      // abort also stops the post, so the refused row is not written.
      zorda::data::abortSilently();
    }
    // The same fraction goes to both hour columns, and the normalized text replaces what was
    // typed, which keeps the grid and the stored numbers in step.
    const double fracao = HoraParaFracaoDia(*hora);
    d.fieldByName(QStringLiteral("DESC_ATE_HORARIO")).setAsString(*hora);
    d.fieldByName(QStringLiteral("ATE_HORARIO")).setAsFloat(fracao);
    d.fieldByName(QStringLiteral("DESC_APOS_HORARIO")).setAsString(*hora);
    d.fieldByName(QStringLiteral("APOS_HORARIO")).setAsFloat(fracao);
    const zorda::data::Field& dias = d.fieldByName(QStringLiteral("ATE_NUMERO_DIAS"));
    // An order after the hour needs one day more than an order up to it: 2 days until the hour
    // give 3 after it, and an empty number of days counts as 0 and gives 1.
    d.fieldByName(QStringLiteral("APOS_NUMERO_DIAS")).setAsFloat((dias.isNull() ? 0 : dias.asFloat()) + 1);
  };
  Q_TabelaHorariosDataEntrega.afterPost = [](DataSet& d) {
    // applyUpdates writes the posted row and commitUpdates then drops it from the cache. Without
    // the second call the same change would still be pending at the next post.
    d.applyUpdates();
    d.commitUpdates();
  };
  Q_ExcecoesUsuarioDataEntrega.setCachedUpdates(true);
  Q_ExcecoesUsuarioDataEntrega.setUpdateTableName(QStringLiteral("ZORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA"));
  // The company is taken from the current row at each open, so whoever opens this query does not
  // need to set the parameter, and a reopen after a change of row reads the right users.
  Q_ExcecoesUsuarioDataEntrega.beforeOpen = [this](DataSet&) {
    Q_ExcecoesUsuarioDataEntrega.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };
  Q_ExcecoesUsuarioDataEntrega.afterOpen = [](DataSet& d) { SetFlagKey(d, {QStringLiteral("ID_USUARIO_EXCECAO_DT_ENTREGA")}); };
  Q_ExcecoesUsuarioDataEntrega.afterInsert = [this](DataSet& d) {
    // A new exemption gets its key from the sequence and its company from the row as soon as it is
    // inserted; the code that adds the user does not have to supply either.
    d.fieldByName(QStringLiteral("ID_USUARIO_EXCECAO_DT_ENTREGA")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA")));
    d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  };

  // The rule's value change, only while the editor is showing (not as the row's value loads).
  ckbValidarDataEntregaPedido->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::cxDBCheckBox1PropertiesEditValueChanged);
  tabControlDataEntrega->OnChange = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::tabControlDataEntregaChange);
  btnAdicionarExcecaoRegiaoVenda->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAdicionarExcecaoRegiaoVendaClick);
  btnExcluirExcecaoRegiaoVenda->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluirExcecaoRegiaoVendaClick);
  SpeedButton45->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpeedButton45Click);
  SpeedButton46->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::SpeedButton46Click);
}

// The kind of exception can be changed only while exactly one tab exists, the general one. With
// exceptions present, another letter would make tabControlDataEntregaChange look up their keys in
// the wrong column. With no tab at all the choice is locked as well.
void TF_ParametrosVendaDetalhe::habilitaTipoValidacaoData() { rdgTipoValidacaoData->setEnabled(tabControlDataEntrega->count() == 1); }

// Brings the sub-tab in line with the rule stored in the row. It reads the field and not the
// checkbox, so the new value must already be in the row when this is called.
void TF_ParametrosVendaDetalhe::CarregaAbasDataEntrega() {
  const zorda::data::Field& regra = linha().fieldByName(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO"));
  // Only the value 1 turns the rule on; null and any other number count as off.
  const bool ativa = !regra.isNull() && regra.asFloat() == 1;
  btnAdicionarExcecaoRegiaoVenda->setEnabled(ativa);
  btnExcluirExcecaoRegiaoVenda->setEnabled(ativa);
  tabControlDataEntrega->setEnabled(ativa);
  // With the rule off both queries stay closed, and other methods rely on that: isActive() on the
  // week table tells them whether there is anything to delete. The tabs themselves are not removed
  // here.
  if (!ativa) {
    Q_TabelaHorariosDataEntrega.close();
    Q_DescricaoAbaDataEntrega.close();
    return;
  }
  // Sequence 0 stands for the general week, so a fresh load starts on it.
  SelecionaAbaDataEntrega(0);
}

// Rebuilds the tabs from the database and selects the one whose SEQUENCIAL is given. If the list
// holds INDICE 0, 1, 2 with SEQUENCIAL 0, 15, 27, a call with 27 selects tab 2. A key that is not
// found leaves tab 0 selected, which suits the callers that pass 0 after a load or a delete.
void TF_ParametrosVendaDetalhe::SelecionaAbaDataEntrega(double sequencial) {
  Q_DescricaoAbaDataEntrega.close();
  Q_DescricaoAbaDataEntrega.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  Q_DescricaoAbaDataEntrega.open();
  tabControlDataEntrega->clearTabs();
  int selecionada = 0;
  for (Q_DescricaoAbaDataEntrega.first(); !Q_DescricaoAbaDataEntrega.eof(); Q_DescricaoAbaDataEntrega.next()) {
    // INDICE must equal the position of the tab, counted from 0, because the change handler finds
    // the row again by comparing INDICE with TabIndex().
    const int indice = Q_DescricaoAbaDataEntrega.fieldByName(QStringLiteral("INDICE")).asInteger();
    tabControlDataEntrega->insertTab(indice, Q_DescricaoAbaDataEntrega.fieldByName(QStringLiteral("DESCRICAO")).asString());
    if (Q_DescricaoAbaDataEntrega.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat() == sequencial)
      selecionada = indice;
  }
  tabControlDataEntrega->setTabIndex(selecionada);
  // The handler is called directly so that the grid is read even when the index set above is the
  // one already selected and no change is signalled.
  tabControlDataEntregaChange(tabControlDataEntrega);
  tabControlDataEntrega->update();
}

// Re-reads the week table for the selected tab. The key comes from the tab list and goes into one
// of three parameters, the other two being 0; on the general tab all three are 0.
void TF_ParametrosVendaDetalhe::tabControlDataEntregaChange(TComponent*) {
  double sequencial = 0;
  // A closed list, or a tab with no row in it, leaves sequencial at 0, which means the general
  // week.
  if (Q_DescricaoAbaDataEntrega.isActive() &&
      Q_DescricaoAbaDataEntrega.locate(QStringLiteral("INDICE"), tabControlDataEntrega->TabIndex()))
    sequencial = Q_DescricaoAbaDataEntrega.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
  const QString tipo = linha().fieldByName(QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA")).asString();
  Q_TabelaHorariosDataEntrega.close();
  Q_TabelaHorariosDataEntrega.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  Q_TabelaHorariosDataEntrega.paramByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setAsFloat(tipo == QLatin1String("R") ? sequencial : 0);
  Q_TabelaHorariosDataEntrega.paramByName(QStringLiteral("ID_JANELA_ENTREGA")).setAsFloat(tipo == QLatin1String("J") ? sequencial : 0);
  Q_TabelaHorariosDataEntrega.paramByName(QStringLiteral("SEQUENCIAL_LINHA"))
      .setAsFloat(tipo != QLatin1String("R") && tipo != QLatin1String("J") ? sequencial : 0);
  Q_TabelaHorariosDataEntrega.open();
  btnAdicionarExcecaoRegiaoVenda->setEnabled(true);
  // The general week has key 0 and cannot be removed as an exception; it goes away only with the
  // whole rule.
  btnExcluirExcecaoRegiaoVenda->setEnabled(sequencial > 0);
}

// Turning the rule on creates the general week and shows it; turning it off deletes the company's
// whole setup after a confirmation. Both statements run at once, so cancelling the row's edit
// later does not undo them.
void TF_ParametrosVendaDetalhe::cxDBCheckBox1PropertiesEditValueChanged(TComponent*) {
  if (!exibindo_)
    return;
  zorda::data::Query& row = linha();
  if (ckbValidarDataEntregaPedido->isChecked()) {
    Q_InserirDataEntregaGeral.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
    // The week must exist before the tabs are loaded, as the load reads what this statement has
    // just inserted.
    Q_InserirDataEntregaGeral.execSql();
    CarregaAbasDataEntrega();
  } else if (Q_TabelaHorariosDataEntrega.isActive() && !Q_TabelaHorariosDataEntrega.isEmpty()) {
    // The question is asked only when rows are loaded. With the table closed or empty there is
    // nothing to lose, and the last branch just refreshes the controls.
    if (MessageDlg(QStringLiteral("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
      zorda::data::Query apaga(&Global_Library->DBXConnection);
      apaga.sql().setText(sql::kExcluiDataEntrega);
      // The company is the one parameter, so the statement covers the general week and every
      // exception together.
      apaga.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
      apaga.execSql();
      CarregaAbasDataEntrega();
      // The load above returns early with the rule off and leaves the old tabs standing, so they
      // are removed here.
      tabControlDataEntrega->clearTabs();
    } else {
      // Only the rule goes back on: the row's other pending edits stay, a new row stays new.
      if (!linhaEmEdicao())
        row.edit();
      row.fieldByName(QStringLiteral("VALIDAR_DATA_ENTREGA_PEDIDO")).setAsInteger(1);
    }
  } else {
    CarregaAbasDataEntrega();
  }
  // Each branch may have changed the number of tabs, on which the lock of the exception type
  // depends.
  habilitaTipoValidacaoData();
}

// Adds one exception: the user picks a region, window or product line, its key is inserted for the
// company, and the tabs are rebuilt with the new one selected.
void TF_ParametrosVendaDetalhe::btnAdicionarExcecaoRegiaoVendaClick(TComponent*) {
  zorda::data::Query& row = linha();
  if (linhaEmEdicao()) {
    // The post puts the pending edits through the row's checks before anything is inserted; if it
    // fails, the exception leaves this method and no picker opens. The row then returns to edit,
    // so the user can go on typing.
    row.post();
    row.edit();
  }
  if (!btnAdicionarExcecaoRegiaoVenda->isEnabled())
    return;
  const QString tipo = row.fieldByName(QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA")).asString();
  const QString empresa = empresaTexto();
  // Each type has its own picker query. The one for regions comes as a list of lines and has to be
  // joined into one text.
  const QString consulta = tipo == QLatin1String("R")   ? sql::regioesSemDataEntrega(empresa).join(u'\n')
                           : tipo == QLatin1String("J") ? sql::janelasSemDataEntrega(empresa)
                                                        : sql::linhasSemDataEntrega(empresa);
  const QVariant escolhido = F_PesquisaGlobalXE->Open(consulta, 1, 2, 2, pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  double chave = escolhido.toDouble();
  // The picker returns the code of a product line, while exceptions are keyed by its sequence. If
  // code 12 belongs to SEQUENCIAL_LINHA 340, chave becomes 340. Regions and windows are used as
  // picked.
  if (tipo != QLatin1String("R") && tipo != QLatin1String("J"))
    chave = RetornaValor(QStringLiteral("ZORDA_VEN.LINHA"), QStringLiteral("SEQUENCIAL_LINHA"), QStringLiteral("CODIGO_LINHA"), QString(), escolhido)
                .toDouble();
  Q_InserirExcecaoDataEntrega.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  // Same split as in tabControlDataEntregaChange: one key filled, the others 0. The two must
  // change together, or a new exception would not be found under its own tab.
  Q_InserirExcecaoDataEntrega.paramByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).setAsFloat(tipo == QLatin1String("R") ? chave : 0);
  Q_InserirExcecaoDataEntrega.paramByName(QStringLiteral("ID_JANELA_ENTREGA")).setAsFloat(tipo == QLatin1String("J") ? chave : 0);
  Q_InserirExcecaoDataEntrega.paramByName(QStringLiteral("SEQUENCIAL_LINHA"))
      .setAsFloat(tipo != QLatin1String("R") && tipo != QLatin1String("J") ? chave : 0);
  Q_InserirExcecaoDataEntrega.execSql();
  SelecionaAbaDataEntrega(chave);
  habilitaTipoValidacaoData();
}

// Deletes the exception of the selected tab. The question names the kind from the radio's caption
// and the exception from the tab's text; with nothing selected in either, that part stays blank.
void TF_ParametrosVendaDetalhe::btnExcluirExcecaoRegiaoVendaClick(TComponent*) {
  const QString tipo = linha().fieldByName(QStringLiteral("TIPO_VALIDACAO_DATA_ENTREGA")).asString();
  const int item = rdgTipoValidacaoData->ItemIndex();
  const QString forma = item >= 0 ? rdgTipoValidacaoData->Items().value(item) : QString();
  const int aba = tabControlDataEntrega->TabIndex();
  const QString descricao = aba >= 0 ? tabControlDataEntrega->tabText(aba) : QString();
  if (MessageDlg(QStringLiteral("Deseja excluir a Exceção por ") + forma + QStringLiteral(" (") + descricao + QStringLiteral(")?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Tab 0 is the general week and -1 means no tab, so neither is deleted here. The loaded rows are
  // needed too, since the key is read from them.
  if (aba <= 0 || !Q_TabelaHorariosDataEntrega.isActive() || Q_TabelaHorariosDataEntrega.isEmpty())
    return;
  // The column chosen here names both the parameter and the field it is read from, so it must
  // match the statement picked below for the same type.
  const char* coluna = tipo == QLatin1String("R") ? "SEQUENCIAL_REGIAO_VENDA" : tipo == QLatin1String("J") ? "ID_JANELA_ENTREGA" : "SEQUENCIAL_LINHA";
  zorda::data::Query apaga(&Global_Library->DBXConnection);
  apaga.sql().setText(tipo == QLatin1String("R")   ? sql::kExcluiDataEntregaRegiao
                      : tipo == QLatin1String("J") ? sql::kExcluiDataEntregaJanela
                                                   : sql::kExcluiDataEntregaLinha);
  apaga.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
  // Any loaded row will do as the source: all of them were read with the same key.
  apaga.paramByName(QLatin1String(coluna)).setValue(Q_TabelaHorariosDataEntrega.fieldByName(QLatin1String(coluna)).value());
  apaga.execSql();
  // The deleted tab no longer exists, so the list is rebuilt on the general week. If that is the
  // only tab left, the next call unlocks the exception type.
  SelecionaAbaDataEntrega(0);
  habilitaTipoValidacaoData();
}

void TF_ParametrosVendaDetalhe::SpeedButton45Click(TComponent*) {
  // The query text is built at each click, so it carries the company of the current row.
  adicionaUsuario(Q_ExcecoesUsuarioDataEntrega, sql::usuariosSemExcecaoDataEntrega(empresaTexto()));
}

void TF_ParametrosVendaDetalhe::SpeedButton46Click(TComponent*) {
  if (!Q_ExcecoesUsuarioDataEntrega.isActive() || Q_ExcecoesUsuarioDataEntrega.isEmpty())
    return;
  if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // With cached updates the delete stays in memory until applyUpdates sends it; commitUpdates then
  // empties the cache.
  Q_ExcecoesUsuarioDataEntrega.deleteRecord();
  Q_ExcecoesUsuarioDataEntrega.applyUpdates();
  Q_ExcecoesUsuarioDataEntrega.commitUpdates();
}

}  // namespace zorda::salesparams
