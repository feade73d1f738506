// The customer form's single settings outside the lists: the delivery sector, registration type,
// table type, billing type and billing export file lookups, the delivery window's search, the
// ICMS-ST advance and PIS/COFINS benefit boxes, the fixed due days and their key filter, the
// point-of-sale flag's guard and the attachments button of "Dados pessoais".

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;

namespace {

// Reads the literal as UTF-8. Captions with accents, such as "Descrição" or "Benefício", must come
// through here or QStringLiteral; QLatin1String would turn each accented letter into two
// characters, so it is kept for plain ASCII names, fields and tables.
QString t(const char* s) { return QString::fromUtf8(s); }

// The row and the column where a widget sits in its grid (-1 when it is not there).
std::pair<int, int> posicao(QGridLayout* g, QWidget* w) {
  // Only widgets placed directly in this grid are found: an item holding a nested layout has a
  // null widget() and never matches.
  for (int i = 0; i < g->count(); ++i)
    if (g->itemAt(i)->widget() == w) {
      int r, c, rs, cs;
      g->getItemPosition(i, &r, &c, &rs, &cs);
      return {r, c};
    }
  return {-1, -1};
}

}  // namespace

// Works at once on "Dados pessoais", whose grid must already hold the sector, registration type
// and window edits. Controls of the other tabs are made in blocks given to addContents, which may
// run after this method has returned. The lookups are therefore filled in here, but those on
// "Preferências" get their edits and buttons later, through ligaControles.
void TF_Entidade2_Cliente::criaConfiguracoes() {
  // The deferred blocks copy these helpers, so they may use the form and their own arguments but
  // no local variable of this method, which could be gone by then. With leitura true the edit only
  // shows a value: it is read-only and skipped by the Tab key.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&dsCliente);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };
  const auto marca = [&](QWidget* pai, const char* nome, const char* campo, const char* texto) {
    auto* c = new TDBCheckBox(this, pai, QLatin1String(nome), t(texto));
    // The values first: a box made on a row already read shows it at once.
    c->ValueChecked = QStringLiteral("1");
    c->ValueUnchecked = QStringLiteral("0");
    c->setDataSource(&dsCliente);
    c->setDataField(QLatin1String(campo));
    return c;
  };

  // ---- "Dados pessoais": the buttons beside the sector, the registration type and the window
  {
    // The cast is unchecked, so the tab's layout has to be a QGridLayout.
    auto* g = static_cast<QGridLayout*>(tsDadosPessoais->layout());
    b_Setor = botao(tsDadosPessoais, "b_Setor");
    txtSetorEntrega = edit(tsDadosPessoais, "txtSetorEntrega", "DESCRICAO_SETOR_ENTREGA", true);
    // The row is looked up rather than fixed, so the button and description follow the edit if
    // rows are added above it. With the edit in row 4, they land in cells (4, 2) and (4, 3).
    const int setor = posicao(g, edtSetorEntrega).first;
    g->addWidget(b_Setor, setor, 2);
    g->addWidget(txtSetorEntrega, setor, 3);
    b_tipo_cadastro = botao(tsDadosPessoais, "b_tipo_cadastro");
    const int tipo = posicao(g, edtTipoCadastro).first;
    // This description is already in the grid. It leaves its cell before being placed again in
    // column 3, as column 2 now belongs to the button.
    g->removeWidget(txtTipoCadastro);
    g->addWidget(b_tipo_cadastro, tipo, 2);
    g->addWidget(txtTipoCadastro, tipo, 3);
    b_JanelaEntrega = botao(tsDadosPessoais, "b_JanelaEntrega");
    g->addWidget(b_JanelaEntrega, posicao(g, edtJanelaEntrega).first, 2);
    SpeedButton20 = new TSpeedButton(this, tsDadosPessoais, QStringLiteral("SpeedButton20"), QStringLiteral("&Anexar Arquivo"));
    // rowCount() is one past the last row in use, so the button gets a new row at the bottom,
    // across two columns.
    g->addWidget(SpeedButton20, g->rowCount(), 0, 1, 2);
    SpeedButton20->OnClick = [this](TComponent* s) { btnAnexosClick(s); };
  }
  // ---- "Preferências": table type, billing type and billing export file
  tsPreferencias->addContents([=, this] {
    auto* g = static_cast<QGridLayout*>(tsPreferencias->layout());
    // First free row, read once; campo raises it after placing its fourth widget. If the grid has
    // 6 rows, the three lookups take rows 6, 7 and 8.
    int l = g->rowCount();
    // The three auto& parameters are the form's own members, assigned here so that ligaControles
    // can be given them afterwards. The by-reference capture is sound because campo is called only
    // inside this block, while l still exists.
    const auto campo = [&](const char* rotulo, auto& e, auto& b, auto& d, const char* nomeEdit,
                           const char* nomeBotao, const char* nomeDesc, const char* coluna, const char* descricao) {
      e = edit(tsPreferencias, nomeEdit, coluna);
      b = botao(tsPreferencias, nomeBotao);
      d = edit(tsPreferencias, nomeDesc, descricao, true);
      g->addWidget(new TLabel(this, tsPreferencias, QString(), t(rotulo)), l, 0);
      g->addWidget(e, l, 1);
      g->addWidget(b, l, 2);
      g->addWidget(d, l++, 3);
    };
    campo("Tipo Tabela", DBETIPOTAB, b_tipo_tabela, txtTipoTabela, "DBETIPOTAB", "b_tipo_tabela", "txtTipoTabela", "ID_TIPO_TABELA",
          "DESCRICAO_TIPO_TABELA");
    campo("Tipo Faturamento", dbeTipoFaturamento, b_TipoFaturamento, txtTipoFaturamento, "dbeTipoFaturamento", "b_TipoFaturamento",
          "txtTipoFaturamento", "ID_TIPO_FATURAMENTO", "DESCRICAO_TIPO_FATURAMENTO");
    campo("Arquivo Exportar Faturamento", edtArquivoExportarFaturamento, btnArquivoExportarFaturamento, txtArquivoExportarFaturamento,
          "edtArquivoExportarFaturamento", "btnArquivoExportarFaturamento", "txtArquivoExportarFaturamento", "ID_ARQUIVO_FATURAMENTO",
          "DESCRICAO_ARQUIVO_FATURAMENTO");
  });
  // ---- "Suframa": the PIS/COFINS benefit and its rates
  tabSuframa->addContents([=, this] {
    // The layout is created here and installed on the tab by its constructor, so the tab must not
    // have one yet. "Preferências" differs: its block extends an existing grid.
    auto* g = new QGridLayout(tabSuframa);
    DBCheckBox7 = marca(tabSuframa, "DBCheckBox7", "BENEFICIO_PIS_COFINS", "Benefício PIS / COFINS ");
    DBCheckBox8 = marca(tabSuframa, "DBCheckBox8", "OBS_PIS_COFINS_BENEFICIO", "Exibir observações corpo nota");
    edtAliquotaPis = edit(tabSuframa, "edtAliquotaPis", "ALIQUOTA_PIS");
    edtAliquotaCofins = edit(tabSuframa, "edtAliquotaCofins", "ALIQUOTA_COFINS");
    g->addWidget(DBCheckBox7, 0, 0, 1, 2);
    g->addWidget(DBCheckBox8, 1, 0, 1, 2);
    g->addWidget(new TLabel(this, tabSuframa, QString(), QStringLiteral("Alíquota PIS")), 2, 0);
    g->addWidget(edtAliquotaPis, 2, 1);
    g->addWidget(new TLabel(this, tabSuframa, QString(), QStringLiteral("Alíquota COFINS")), 3, 0);
    g->addWidget(edtAliquotaCofins, 3, 1);
    // The empty row 4 takes the spare height and keeps rows 0 to 3 together at the top.
    g->setRowStretch(4, 1);
    // Both boxes share one handler because the rates depend on the pair: either box ticked is
    // enough to keep them.
    DBCheckBox7->OnClick = [this](TComponent*) { BeneficioPisCofinsClick(); };
    DBCheckBox8->OnClick = [this](TComponent*) { BeneficioPisCofinsClick(); };
  });

  // ---- the lookups
  const auto liga = [&](TCampoCodigo& c, TDBEdit* e, TSpeedButton* b, const char* codigo, const char* descricao) {
    c.DataSet = &qryCliente;
    c.Edit = e;
    c.Botao = b;
    c.CampoCodigo = QLatin1String(codigo);
    c.CampoDescricao = QLatin1String(descricao);
  };
  // The exits describe a code only while the row is edited.
  const auto descreve = [this](const char* codigo, const char* descricao, const char* tabela, const char* coluna, const char* chave) {
    // The closure keeps the bare pointers, not copies of the text, so descreve must be given
    // string literals or other strings that live as long as the form.
    return [=, this] {
      if (!editando())
        return;
      // The key comes from the dataset field, not from the edit's text. With a null code no lookup
      // is run.
      const auto& c = qryCliente.fieldByName(QLatin1String(codigo));
      if (c.isNull())
        return;
      qryCliente.fieldByName(QLatin1String(descricao))
          .setValue(RetornaValor(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), QString(), c.value()));
    };
  };
  liga(cSetor, edtSetorEntrega, b_Setor, "CODIGO_SETOR_ENTREGA", "DESCRICAO_SETOR_ENTREGA");
  cSetor.Sql = t("SELECT /*PRG#4358*/ Descricao \"Descrição\", Codigo_Setor_Entrega \"Código\" FROM ZORDA_VEN.Setor_Entrega");
  // Position, counted from 1, of the code column in the SELECT list: here the description is first
  // and the code second. Reordering the columns means changing this number too.
  cSetor.ResultField = 2;
  cSetor.DefaultField = 1;
  cSetor.DefaultOperator = 1;
  cSetor.Saida = descreve("CODIGO_SETOR_ENTREGA", "DESCRICAO_SETOR_ENTREGA", "ZORDA_VEN.SETOR_ENTREGA", "Descricao", "Codigo_Setor_Entrega");
  cSetor.Liga();

  // Only the registration types the user may give, the user bound.
  liga(cTipoCadastro, edtTipoCadastro, b_tipo_cadastro, "CODIGO_TIPO_CADASTRO", "DESCRICAO_TIPO_CADASTRO");
  cTipoCadastro.Sql = t("SELECT /*PRG#4358*/ DISTINCT T.Descricao \"Descrição\", T.Codigo \"Código\" FROM ZORDA_FIN.TIPO_CADASTRO T"
                        " WHERE EXISTS (SELECT 1 FROM ZORDA_FIN.TIPO_CADASTRO_USUARIO U WHERE U.ID_TIPO_CADASTRO = T.ID_TIPO_CADASTRO"
                        " AND U.USUARIO = :USUARIO) ORDER BY T.Codigo");
  cTipoCadastro.ResultField = 2;
  cTipoCadastro.DefaultField = 1;
  cTipoCadastro.DefaultOperator = 1;
  cTipoCadastro.F3SempreAbre = true;
  // The SQL has a :USUARIO parameter, so this lookup supplies its own way of opening the search.
  // RetornaUsuario() is called at each opening, not when the form is set up.
  cTipoCadastro.AbrePesquisa = [](const QString& sql, int resultado, int coluna, int operador) {
    return F_PesquisaGlobal5->Open(sql, {{QStringLiteral("USUARIO"), RetornaUsuario()}}, resultado, coluna, operador, pgWordSearch);
  };
  cTipoCadastro.Saida = descreve("CODIGO_TIPO_CADASTRO", "DESCRICAO_TIPO_CADASTRO", "ZORDA_FIN.TIPO_CADASTRO", "Descricao", "Codigo");
  cTipoCadastro.Liga();

  // No controls yet: they are made with the "Preferências" contents, so Liga() is left to
  // ligaControles for this lookup and the next two.
  liga(cTipoTabela, nullptr, nullptr, "ID_TIPO_TABELA", "DESCRICAO_TIPO_TABELA");
  cTipoTabela.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
  cTipoTabela.WordSearch = true;
  cTipoTabela.ResultField = 2;
  // The :wordsearch placeholder goes with WordSearch = true; the SQL and the flag have to change
  // together.
  cTipoTabela.Sql = t("SELECT /*PRG#4358*/ Descricao \"Descrição\", Id_Tipo_Tabela \"Código\" FROM ZORDA_VEN.Tipo_Tabela"
                      " WHERE Descricao like :wordsearch");
  cTipoTabela.Saida = descreve("ID_TIPO_TABELA", "DESCRICAO_TIPO_TABELA", "ZORDA_VEN.Tipo_Tabela", "Descricao", "ID_TIPO_TABELA");

  liga(cTipoFaturamento, nullptr, nullptr, "ID_TIPO_FATURAMENTO", "DESCRICAO_TIPO_FATURAMENTO");
  cTipoFaturamento.Dialogo = TCampoCodigo::TDialogo::Pesquisa;
  cTipoFaturamento.WordSearch = true;
  cTipoFaturamento.ResultField = 2;
  cTipoFaturamento.F3SempreAbre = true;
  cTipoFaturamento.Sql = t("SELECT /*PRG#4358*/ Descricao \"Descrição\", Id_Tipo_Faturamento \"Código\" FROM ZORDA_VEN.Tipo_Faturamento"
                           " WHERE Descricao like :wordsearch");
  cTipoFaturamento.Saida =
      descreve("ID_TIPO_FATURAMENTO", "DESCRICAO_TIPO_FATURAMENTO", "ZORDA_VEN.Tipo_Faturamento", "Descricao", "Id_Tipo_Faturamento");

  liga(cArquivoFaturamento, nullptr, nullptr, "ID_ARQUIVO_FATURAMENTO",
       "DESCRICAO_ARQUIVO_FATURAMENTO");
  cArquivoFaturamento.Sql = t("SELECT /*PRG#4358*/ AF.ID_ARQUIVO_FATURAMENTO \"Código\", AF.DESCRICAO \"Descrição\""
                              " FROM ZORDA_VEN.ARQUIVO_FATURAMENTO AF ORDER BY AF.DESCRICAO ASC");
  // The code is the first column of this SELECT, unlike in the other lookups, hence 1 and not 2.
  cArquivoFaturamento.ResultField = 1;
  cArquivoFaturamento.DefaultField = 1;
  cArquivoFaturamento.DefaultOperator = 2;
  cArquivoFaturamento.F3SempreAbre = true;
  // Has its own exit instead of descreve because a blank edit must also clear the description. The
  // edit's text decides whether there is a code, while the key for the lookup is taken from the
  // field.
  cArquivoFaturamento.Saida = [this] {
    if (!editando())
      return;
    auto& descricao = qryCliente.fieldByName(QStringLiteral("DESCRICAO_ARQUIVO_FATURAMENTO"));
    if (edtArquivoExportarFaturamento->text().trimmed().isEmpty()) {
      descricao.clear();
      return;
    }
    descricao.setValue(RetornaValor(QStringLiteral("ZORDA_VEN.ARQUIVO_FATURAMENTO"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("ID_ARQUIVO_FATURAMENTO"), QString(),
                                    qryCliente.fieldByName(QStringLiteral("ID_ARQUIVO_FATURAMENTO")).value())
                           .toString());
  };
  // Their edits and buttons are bound when "Preferências" builds them.
  tsPreferencias->addContents([this] {
    // These members are assigned by the earlier "Preferências" block, so this one must be
    // registered after it. It captures only the form, so the pointers are read when it runs, not
    // when it is registered.
    ligaControles(cTipoTabela, DBETIPOTAB, b_tipo_tabela);
    ligaControles(cTipoFaturamento, dbeTipoFaturamento, b_TipoFaturamento);
    ligaControles(cArquivoFaturamento, edtArquivoExportarFaturamento, btnArquivoExportarFaturamento);
  });

  // The delivery window: only active windows offered; the exit describes it.
  liga(cJanelaEntrega, edtJanelaEntrega, b_JanelaEntrega, "ID_JANELA_ENTREGA", "DESCRICAO_JANELA_ENTREGA");
  // NVL makes a window whose ATIVO is null count as inactive, so it is left out like one holding
  // 0.
  cJanelaEntrega.Sql = t("SELECT /*PRG#4358*/ Descricao \"Descrição\", ID_JANELA_ENTREGA \"Código\" FROM ZORDA_VEN.JANELA_ENTREGA"
                         " WHERE NVL(ATIVO, 0) = 1");
  cJanelaEntrega.ResultField = 2;
  cJanelaEntrega.DefaultField = 1;
  cJanelaEntrega.DefaultOperator = 1;
  cJanelaEntrega.Saida = [this] { dbeJanelaEntregaExit(); };
  cJanelaEntrega.Liga();

  // ---- the check boxes and the allowed days
  tsPreferencias->addContents(
      [this] { cbCalculaICMSSTAntecipado->OnClick = [this](TComponent*) { DBCkB_Calcula_Icmsst_AntecipadoClick(); }; });
  tbDiasFixos->addContents([this] {
    cbDiasFixos->OnClick = [this](TComponent*) { chkDiasFixosClick(); };
    edtDiasVencimento->OnKeyPress = [](TComponent*, QChar& Key) { FiltraDiasPermitidos(Key); };
  });
  // Switching the point-of-sale export is refused once the customer was integrated.
  tabECF->addContents([this] {
    // permiteDesabilitarECF() is asked only when the flag is now 1, that is, when the click would
    // switch it off. With 0 in the field the first test is already true and the edit goes ahead.
    cbExportarParaModuloPDV->OnEditing = [this] {
      return qryCliente.fieldByName(QStringLiteral("EXPORTAR_MODULO_PDV")).asFloat() != 1 || permiteDesabilitarECF();
    };
  });
  menusDasListas();
}

// Each block captures the form rather than the grids and buttons, so those pointers are read when
// the tab's contents are built. They must exist by then, which requires the lists' own blocks to
// have been registered earlier.
void TF_Entidade2_Cliente::menusDasListas() {
  // The brace lists below fill this by position, so the order of the fields matters.
  struct Item {
    const char* Caption;
    TShortCut Atalho;
    TSpeedButton* Botao;
  };
  // The popup items only click their list's buttons, and only enabled ones.
  const auto menu = [this](TCustomDBGrid* grid, std::initializer_list<Item> itens) {
    auto* m = new TPopupMenu(this, grid->objectName() + QStringLiteral("Popup"));
    int n = 0;
    for (const Item& i : itens) {
      // Names derive from the grid's and a running number: a grid named DBGrid14 gets
      // DBGrid14Popup with DBGrid14Item1 and DBGrid14Item2.
      auto* item = new TMenuItem(this, m, grid->objectName() + QStringLiteral("Item%1").arg(++n), t(i.Caption), i.Atalho);
      // The click needs its own copy of the pointer, since the item list is gone once the menu is
      // built. The enabled state is tested at each click, so the menu follows the button as it
      // changes.
      TSpeedButton* b = i.Botao;
      item->OnClick = [b](TComponent*) {
        if (b->isEnabled())
          b->Click();
      };
    }
    grid->PopupMenu = m;
  };
  const TShortCut insere = ShortCut(VK_INSERT), exclui = ShortCut(VK_DELETE, Qt::ControlModifier);
  // Each menu is made when its list's tab builds the list's controls.
  TabSheet2->addContents(
      [=, this] { menu(DBGrid_Etiqueta, {{"Adiciona", insere, B_AdicionaEtiqueta}, {"Exclui", exclui, B_ExcluiEtiqueta}}); });
  TabSheet3->addContents(
      [=, this] { menu(DBGrid14, {{"Adiciona", insere, B_AdicionaCategoria}, {"Exclui", exclui, B_ExcluiCategoria}}); });
  TbsContabilidade->addContents(
      [=, this] { menu(DBGrid18, {{"Adiciona", insere, SpeedButton23}, {"Excluir", exclui, Sb_ExcluiContaCategoria}}); });
  Linhas->addContents([=, this] {
    menu(DBGrid_Linha, {{"Adiciona", insere, B_Adiciona_linha}, {"Modifica", ShortCut(VK_RETURN), b_modifica_linha},
                        {"Exclui", exclui, B_Exclui_Linha}});
  });
  // Modify is Alt+Enter in this grid, while the grid of "Linhas" uses plain Enter.
  tabCND->addContents([=, this] {
    menu(grdCND, {{"&Adiciona", insere, btnIncluirCND}, {"&Modifica", ShortCut(VK_RETURN, Qt::AltModifier), btnAlterarCND},
                  {"&Exclui", exclui, btnExcluiCND}});
  });
}

// Completes a lookup that was set up with null controls. Both are assigned before Liga(), which is
// the step that puts the lookup to work.
void TF_Entidade2_Cliente::ligaControles(TCampoCodigo& Campo, TDBEdit* Edit, TSpeedButton* Botao) {
  Campo.Edit = Edit;
  Campo.Botao = Botao;
  Campo.Liga();
}

void TF_Entidade2_Cliente::FiltraDiasPermitidos(QChar& Key) {
  // Backspace (8), Enter (13), the comma between days and the digits pass. Key is a reference, so
  // blanking it drops the keystroke: "5,10" can be typed, but a semicolon or a space becomes a
  // null character.
  if (Key == QChar(8) || Key == QChar(13) || Key == u',' || (Key >= u'0' && Key <= u'9'))
    return;
  Key = QChar();
}

void TF_Entidade2_Cliente::DBCkB_Calcula_Icmsst_AntecipadoClick() {
  const bool marcado = cbCalculaICMSSTAntecipado->Checked();
  RdG_MotivoAntecipacaoICMSST->setEnabled(marcado);
  auto& motivo = qryCliente.fieldByName(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO"));
  // Unticking resets a filled reason to 0. A blank one is left alone, so the row is not put into
  // edit just for that.
  if (!marcado && !motivo.asString().trimmed().isEmpty()) {
    if (!editando())
      qryCliente.edit();
    motivo.setValue(0);
  }
}

void TF_Entidade2_Cliente::BeneficioPisCofinsClick() {
  // While another page is active nothing happens: no rate is cleared, the row is not put into
  // edit, and the two rate edits keep their state.
  if (PageControl1->ActivePage() != tabSuframa)
    return;
  // One ticked box is enough: with the first off and the second on, the rates stay and can be
  // edited. Only with both off are they cleared to null, not to 0, and their edits disabled.
  const bool algum = DBCheckBox7->Checked() || DBCheckBox8->Checked();
  if (!algum) {
    if (!editando())
      qryCliente.edit();
    qryCliente.fieldByName(QStringLiteral("ALIQUOTA_PIS")).clear();
    qryCliente.fieldByName(QStringLiteral("ALIQUOTA_COFINS")).clear();
  }
  edtAliquotaPis->setEnabled(algum);
  edtAliquotaCofins->setEnabled(algum);
}

void TF_Entidade2_Cliente::chkDiasFixosClick() {
  // The controls used below do not exist until the tab is built. Until then the call is queued to
  // run again after building, and it reads the box's state at that time, not now.
  if (tbDiasFixos->contentsPending())
    return tbDiasFixos->whenBuilt([this] { chkDiasFixosClick(); });
  const bool marcado = cbDiasFixos->Checked();
  rdgTipoMes->setEnabled(marcado);
  // Runs whether the box is ticked or not, and has to come before the block below: in the reverse
  // order the mode could enable the day edits again.
  rdgTipoMesClick();
  // The group off leaves every day control off, whatever the mode says.
  if (!marcado) {
    edtDiasVencimento->setEnabled(false);
    edtDiasSemana->setEnabled(false);
  }
}

}  // namespace zorda::entities
