// The billing screen's " MDFe " tab: the loads whose invoices are all authorised, with their cargo
// manifest when there is one; "&Gerar MDFe" opens the manifest of one load through ZORDA_FIS.PKG_MDFE.
// The ticks live only on the screen.

#include "billing/screen/U_Faturamento.h"

#include "edoc/U_eDoc.h"
#include "billing/screen/U_Faturamento_Expedicao_sql.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/ui/messages.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::novaQuery;

namespace {

// Works on a copy because palette() returns a const reference. The WindowText role is the one
// corDe reads back, so it must be among those set here.
void corDoTexto(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::ButtonText, c);
  w->setPalette(p);
}

// The check boxes act as the colour legend of the grid. Reading the colour from the box, rather
// than repeating constants, keeps the rows and the legend in step.
QColor corDe(const TCheckBox* cb) { return cb->palette().color(QPalette::WindowText); }

}  // namespace

// Builds the tab and wires its handlers but loads nothing: the list statement is only assigned
// here, and pesquisaMDFe binds and opens it. It has to run before the tab's other methods, since
// they use the widgets created here without checking them.
void TF_Faturamento::buildMDFeLayout() {
  Q_MDFe.name = QStringLiteral("Q_MDFe");
  Q_MDFe.sql().setText(sql::listaMdfe());
  Q_MDFe.setCachedUpdates(true);  // the ticks are never applied

  auto* tab = new QVBoxLayout(tbsMDFe);
  auto* filtros = new QHBoxLayout;
  tab->addLayout(filtros);
  auto* per = new QVBoxLayout;
  per->addWidget(new TLabel(this, tbsMDFe, QStringLiteral("lblPeriodoMDFe"), QStringLiteral("Período")));
  comboPeriodoMDfe = new TComboBox(this, tbsMDFe, QStringLiteral("comboPeriodoMDfe"));
  // These texts are also keys. pesquisaMDFe and comboPeriodoMDfeCloseUp compare against "Periodo
  // Personalizado" literally, without an accent, and the other texts are passed to periodo().
  // Changing a caption here means changing it there too.
  comboPeriodoMDfe->setItems({QStringLiteral("Hoje"), QStringLiteral("Ontem"), QStringLiteral("Esta Semana"),
                              QStringLiteral("Semana Passada"), QStringLiteral("Este Mês"), QStringLiteral("Mês Passado"),
                              QStringLiteral("Periodo Personalizado")});
  comboPeriodoMDfe->setItemIndex(0);
  // Connected after the initial index is set, so that first choice cannot reach the handler, which
  // uses pnDataMDFe before it has been created.
  comboPeriodoMDfe->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::comboPeriodoMDfeCloseUp);
  per->addWidget(comboPeriodoMDfe);
  filtros->addLayout(per);
  pnDataMDFe = new TPanel(this, tbsMDFe, QStringLiteral("pnDataMDFe"));
  auto* datas = new QHBoxLayout(pnDataMDFe);
  DataIniMDFe = new TcxDateEdit(this, pnDataMDFe, QStringLiteral("DataIniMDFe"));
  DataFimMDFe = new TcxDateEdit(this, pnDataMDFe, QStringLiteral("DataFimMDFe"));
  datas->addWidget(DataIniMDFe);
  datas->addWidget(new TLabel(this, pnDataMDFe, QStringLiteral("lblAMDFe"), QStringLiteral("a")));
  datas->addWidget(DataFimMDFe);
  for (TcxDateEdit* d : {DataIniMDFe, DataFimMDFe}) {
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
  }
  // Shown only for the custom period. While hidden, its date editors still hold the range that
  // pesquisaMDFe writes into them and binds.
  pnDataMDFe->setVisible(false);
  filtros->addWidget(pnDataMDFe);
  auto* situacao = new TGroupBox(this, tbsMDFe, QStringLiteral("gbSituacaoMDFe"), QStringLiteral("Situação"));
  auto* sit = new QHBoxLayout(situacao);
  // Holds the address of the form's member pointer, so the loop below can create a box and store
  // it in the right member.
  struct Caixa {
    TCheckBox** caixa;
    const char* nome;
    const char* texto;
    QColor cor;
  };
  // The array order is the order on screen. The first two colours come from the application
  // palette and follow the theme; the rest are fixed. The addresses are taken before the boxes
  // exist, which is fine because the loop assigns through them before reading.
  const Caixa caixas[] = {
      {&cbMDFeAbertos, "cbMDFeAbertos", "Abertos", QGuiApplication::palette().color(QPalette::WindowText)},
      {&cbMDFeEmitidos, "cbMDFeEmitidos", "Emitidos", QGuiApplication::palette().color(QPalette::Highlight)},
      {&cbMDFeDenegados, "cbMDFeDenegados", "Denegados", QColor(128, 128, 128)},
      {&cbMDFeEncerrados, "cbMDFeEncerrados", "Encerrados", QColor(0, 128, 0)},
      {&cbSemMDFe, "cbSemMDFe", "Sem MDFe", QColor(255, 0, 0)},
      {&cbMDFeCancelados, "cbMDFeCancelados", "Cancelados", QColor(255, 146, 36)},
  };
  for (const Caixa& c : caixas) {
    *c.caixa = new TCheckBox(this, situacao, QString::fromLatin1(c.nome), QString::fromUtf8(c.texto));
    // Must be set for every box, as grdMDFeDBTableView1CustomDrawCell takes its row colours from
    // here.
    corDoTexto(*c.caixa, c.cor);
    (*c.caixa)->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_executaClick);
    sit->addWidget(*c.caixa);
  }
  // Starts the filter on loads without a manifest, the only ones btnGerarMDFeClick accepts.
  cbSemMDFe->setChecked(true);
  filtros->addWidget(situacao);
  filtros->addStretch();
  btnGerarMDFe = new TButton(this, tbsMDFe, QStringLiteral("btnGerarMDFe"), QStringLiteral("&Gerar MDFe"));
  b_eDocMDFe = new TButton(this, tbsMDFe, QStringLiteral("b_eDocMDFe"), QStringLiteral("e&Doc"));
  b_eDocMDFe->setHint(QStringLiteral("Abrir gerenciador eDoc"));
  btnGerarMDFe->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::btnGerarMDFeClick);
  b_eDocMDFe->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::b_eDocMDFeClick);
  filtros->addWidget(btnGerarMDFe);
  filtros->addWidget(b_eDocMDFe);

  grdMDFeDBTableView1 = new TcxGridDBTableView(this, tbsMDFe, QStringLiteral("grdMDFeDBTableView1"));
  const auto col = readOnlyColumn;
  TColumn tick = col("SELECAO", " ", 24);
  tick.Name = QStringLiteral("DBTVSelecao");
  tick.CheckBox = true;
  // The one column opened for editing; its field SELECAO is what romaneiosMDFeMarcados and
  // b_eDocMDFeClick test.
  tick.ReadOnly = false;
  TColumn chave = col("ID_MDFE", "Chave", 60);
  chave.Name = QStringLiteral("DBTVChave");
  // Hidden but needed: b_eDocMDFeClick hands this value over, and the cell drawing uses it to
  // recognise a load without a manifest.
  chave.Visible = false;
  TColumn situacaoOculta = col("SITUACAO_MDFE", "SITUACAO_MDFE", 40);
  // Carries the situation code for the cell drawing; users see SITUACAO_DESCRICAO instead.
  situacaoOculta.Visible = false;
  TColumn valor = col("TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Total", 90);
  // The part after the semicolon formats negative values, so -1234.5 is shown in parentheses with
  // two decimals.
  valor.DisplayFormat = QStringLiteral(",0.00;(,0.00)");
  TColumn peso = col("TOTAL_PESO_BRUTO_CARGA", "Peso Total", 90);
  peso.DisplayFormat = QStringLiteral(",0.000");
  grdMDFeDBTableView1->setColumns({tick, col("SEQUENCIAL_ROMANEIO", "Romaneio", 70), col("DATA_ROMANEIO", "Data", 80),
                                   col("OBS_ROMANEIO", "Observações", 180), col("CODIGO_TRANSPORTADORA", "Transportadora", 95),
                                   col("NOME_TRANSPORTADORA", "Razão Social", 200), col("PLACA_VEICULO", "Placa", 75),
                                   col("SITUACAO_DESCRICAO", "Situação MDFe", 95), chave,
                                   col("MODELO_CODIGO_DOCUMENTO", "Mod.", 40), col("ESPECIE", "Esp.", 40),
                                   col("NUMERO_MDFE", "Documento", 75), col("SERIE", "Série", 40),
                                   col("DESC_FORMA_EMISSAO", "Modo", 85), col("DATA_EMISSAO", "Emissão", 80),
                                   col("EMITENTE_RAZAO_SOCIAL", "Emitente", 200), valor, peso, situacaoOculta});
  grdMDFeDBTableView1->setDataSource(&DS_MDFe);
  grdMDFeDBTableView1->OnCustomDrawCell =
      bindHandler<TF_Faturamento>(this, &TF_Faturamento::grdMDFeDBTableView1CustomDrawCell);
  tab->addWidget(grdMDFeDBTableView1, 1);
  auto* sel = new QHBoxLayout;
  SpeedButton11 = new TSpeedButton(this, tbsMDFe, QStringLiteral("SpeedButton11"), QStringLiteral("Selecionar Todos"));
  SpeedButton11->setHint(QStringLiteral("Selecionar Todos"));
  SpeedButton10 = new TSpeedButton(this, tbsMDFe, QStringLiteral("SpeedButton10"), QStringLiteral("Desmarcar Todos"));
  SpeedButton10->setHint(QStringLiteral("Desmarcar Todos"));
  SpeedButton9 = new TSpeedButton(this, tbsMDFe, QStringLiteral("SpeedButton9"), QStringLiteral("Inverter Seleção"));
  SpeedButton11->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::SpeedButton11Click);
  SpeedButton10->OnClick = bindHandler<TF_Faturamento>(this, &TF_Faturamento::SpeedButton10Click);
  // The three selection buttons end in selecionaLinhas with the same grid, query, key and tick
  // field; only the Selecao mode differs.
  SpeedButton9->OnClick = [this](TComponent*) {
    selecionaLinhas(grdMDFeDBTableView1, Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"),
                    Selecao::Inverte);
  };
  for (TSpeedButton* b : {SpeedButton11, SpeedButton10, SpeedButton9})
    sel->addWidget(b);
  sel->addStretch();
  tab->addLayout(sel);
}

// Settles the date range, binds it with the company and the situation boxes, and reopens the list.
// For a preset period the computed dates are written into the editors, so both branches are read
// from the same place afterwards, and a later switch to the custom period starts from the last
// range.
void TF_Faturamento::pesquisaMDFe() {
  const QString nome = comboPeriodoMDfe->Text();
  if (nome == QLatin1String("Periodo Personalizado")) {
    QString aviso;
    // Validity is tested first because comparing with an invalid date says nothing useful. Equal
    // dates pass, giving a range of one day.
    if (!DataIniMDFe->date().isValid() || !DataFimMDFe->date().isValid())
      aviso = QStringLiteral("Data Inicial e Data Final não podem ser nulas !");
    else if (DataFimMDFe->date() < DataIniMDFe->date())
      aviso = QStringLiteral("Data inicial não pode ser maior que a final !");
    if (!aviso.isEmpty()) {
      MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      DataIniMDFe->setFocus();
      // The list is emptied before leaving, so rows of the previous search do not stay beside a
      // rejected period. Abort raises, so the binding below is not reached.
      Q_MDFe.close();
      Abort();
    }
  } else {
    // Preset periods count from the database server's date, so a wrong clock on the workstation
    // does not shift them.
    const auto [ini, fim] = periodo(nome, zorda::framework::RetornaDataServidor().date());
    DataIniMDFe->setDate(ini);
    DataFimMDFe->setDate(fim);
  }
  Q_MDFe.close();
  // Both limits are bound as midnight of their day. For 01/03 to 05/03 the upper bind is 05/03
  // 00:00, so how the hours of the last day count is decided by the statement, not here.
  Q_MDFe.paramByName(QStringLiteral("DATA_INICIAL")).setAsDateTime(DataIniMDFe->date().startOfDay());
  Q_MDFe.paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(DataFimMDFe->date().startOfDay());
  Q_MDFe.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
  // Pairs each situation bind with its box. Every bind is set to 1 or 0 on each search, so no
  // value remains from the previous one; the names must match the binds in listaMdfe.
  const std::pair<const char*, TCheckBox*> chaves[] = {{"SEM_MDFE", cbSemMDFe},          {"ABERTO", cbMDFeAbertos},
                                                       {"EMITIDO", cbMDFeEmitidos},      {"DENEGADO", cbMDFeDenegados},
                                                       {"CANCELADO", cbMDFeCancelados},  {"ENCERRADO", cbMDFeEncerrados}};
  for (const auto& [param, caixa] : chaves)
    Q_MDFe.paramByName(QString::fromLatin1(param)).setAsInteger(caixa->Checked() ? 1 : 0);
  Q_MDFe.open();
}

// Choosing the custom period only reveals the dates, since the user still has to enter them and
// start the search. Any other choice searches at once.
void TF_Faturamento::comboPeriodoMDfeCloseUp(TComponent*) {
  if (comboPeriodoMDfe->Text() == QLatin1String("Periodo Personalizado")) {
    pnDataMDFe->setVisible(true);
    DataIniMDFe->setFocus();
  } else {
    pnDataMDFe->setVisible(false);
    b_executaClick(this);
  }
}

// Reads the grid rows rather than stepping through Q_MDFe, so the query's current record does not
// move. The tick is compared as text, and an unticked or null value is left out.
QStringList TF_Faturamento::romaneiosMDFeMarcados() const {
  QStringList out;
  for (int row = 0; row < grdMDFeDBTableView1->rowCount(); ++row)
    if (grdMDFeDBTableView1->rowValue(row, QStringLiteral("SELECAO")).toString() == QLatin1String("1"))
      out << grdMDFeDBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toString();
  return out;
}

// Opens a manifest for exactly one ticked load. The checks run from cheap to costly: the number of
// ticks, the load's own fields, then a query on the carrier; nothing is written until all have
// passed.
void TF_Faturamento::btnGerarMDFeClick(TComponent*) {
  const QStringList marcados = romaneiosMDFeMarcados();
  if (marcados.isEmpty()) {
    MessageDlg(QStringLiteral("Não foi selecionado um Romaneio para gerar o MDFe."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (marcados.size() > 1) {
    MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar o MDFe."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  // The tick does not make a row current, so the query is positioned on the load before its fields
  // are read below. If the load is no longer in the list, the method ends without a message.
  if (!Q_MDFe.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), marcados.front()))
    return;
  // A manifest key on the row means the load already has a manifest, whatever its situation, so a
  // second one is refused.
  if (!Q_MDFe.fieldByName(QStringLiteral("ID_MDFE")).isNull()) {
    MessageDlg(QStringLiteral("Para gerar o MDFe o Romaneio deve estar com a situação \"Sem MDFe\"."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  // With the flag at 0 the manifest is issued in the company's name, which needs a carrier
  // registered under the company's tax number. A zero in the first column of the query means there
  // is none. With another value this check is skipped.
  if (Q_MDFe.fieldByName(QStringLiteral("GERAR_CONHECIMENTO_TRANSPORTE")).asInteger() == 0) {
    auto q = novaQuery(sql::transportadoraDaEmpresa());
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresaLista());
    q->open();
    if (q->field(0).asInteger() == 0) {
      MessageDlg(QStringLiteral("Não é possível gerar o MDFe porque a transportadora \"") +
                     Q_MDFe.fieldByName(QStringLiteral("CODIGO_TRANSPORTADORA")).asString() + QStringLiteral(" - ") +
                     Q_MDFe.fieldByName(QStringLiteral("NOME_TRANSPORTADORA")).asString() +
                     QStringLiteral("\" está configurada para gerar o MDFe em nome da Empresa do Romaneio e não foi encontrada"
                                    " uma transportadora com o mesmo CNPJ cadastrado."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
  }
  // The load comes from the located record. If the package raises, neither the completion message
  // nor the refresh below runs.
  auto q = novaQuery(sql::faturarMdfeRomaneio());
  q->paramByName(QStringLiteral("seq_romaneio")).setValue(Q_MDFe.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  q->execSql();
  MessageDlg(QStringLiteral("Operação concluída."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  // Searches again so the load's new situation is applied; with only "Sem MDFe" ticked, a load
  // that now has a manifest leaves the list.
  b_executaClick(this);
}

// The ticked loads' manifests go to the e-document manager under hand-over key 16.
void TF_Faturamento::b_eDocMDFeClick(TComponent*) {
  if (romaneiosMDFeMarcados().isEmpty()) {
    MessageDlg(QStringLiteral("Selecione um romaneio para continuar!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // Entries left under this key by an earlier hand-over would otherwise reach the manager together
  // with the current ones.
  zorda::framework::LimpaClausulaIn(16);
  for (int row = 0; row < grdMDFeDBTableView1->rowCount(); ++row) {
    if (grdMDFeDBTableView1->rowValue(row, QStringLiteral("SELECAO")).toString() != QLatin1String("1"))
      continue;
    const QString id = grdMDFeDBTableView1->rowValue(row, QStringLiteral("ID_MDFE")).toString().trimmed();
    // One ticked load without a manifest stops the whole hand-over before the manager opens. Keys
    // inserted for earlier rows are cleared at the start of the next attempt.
    if (id.isEmpty()) {
      MessageDlg(QStringLiteral("Para continuar todos os romaneios selecionados devem estar com situação diferente de"
                                " \"Sem MDFe\"."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
    zorda::framework::InsereClausulaIn(16, id.toDouble());
  }
  {
    // The manager is freed and its global cleared also when it raises.
    struct Fim {
      // Frees through the global rather than the local pointer, so if the global has already been
      // cleared nothing is freed twice.
      ~Fim() {
        if (zorda::edoc::TF_eDoc* e = zorda::edoc::F_eDoc)
          e->Free();
        zorda::edoc::F_eDoc = nullptr;
      }
    } fim;
    auto* gerenciador = zorda::ui::create<zorda::edoc::TF_eDoc>(this);
    // Needed before gerenciarMDFe runs, because Fim finds the manager to free only through this
    // global.
    zorda::edoc::F_eDoc = gerenciador;
    gerenciador->gerenciarMDFe();
  }
  // Runs after the inner block has closed, when the manager is already gone. Q_MDFe is not
  // reopened by this handler.
  setExibindoNotasPaineis(0);
  if (FparametroControleDataFaturamento == 1)
    AtualizaPainel();
}

void TF_Faturamento::SpeedButton11Click(TComponent*) {
  selecionaLinhas(grdMDFeDBTableView1, Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"),
                  Selecao::Seleciona);
}

void TF_Faturamento::SpeedButton10Click(TComponent*) {
  selecionaLinhas(grdMDFeDBTableView1, Q_MDFe, QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("SELECAO"),
                  Selecao::Desmarca);
}

// Colours the text of a row by its manifest. The missing key is tested before the situation code,
// so such a row takes the "Sem MDFe" colour whatever the code says. Codes 'D' and 'P' share the
// colour of the open box; 'C' gives the orange of the cancelled box; an unlisted code is drawn in
// black.
void TF_Faturamento::grdMDFeDBTableView1CustomDrawCell(TComponent*, TGridCell& Cell) {
  // Selection wins over the situation: the early return keeps white on dark blue readable instead
  // of mixing in a legend colour.
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    Cell.Background = QColor(10, 36, 106);
    return;
  }
  const QString situacao = Cell.Value(QStringLiteral("SITUACAO_MDFE")).toString();
  if (Cell.Value(QStringLiteral("ID_MDFE")).toString().trimmed().isEmpty())
    Cell.TextColor = corDe(cbSemMDFe);
  else if (situacao == QLatin1String("D") || situacao == QLatin1String("P"))
    Cell.TextColor = corDe(cbMDFeAbertos);
  else if (situacao == QLatin1String("A"))
    Cell.TextColor = corDe(cbMDFeEmitidos);
  else if (situacao == QLatin1String("G"))
    Cell.TextColor = corDe(cbMDFeDenegados);
  else if (situacao == QLatin1String("C"))
    Cell.TextColor = corDe(cbMDFeCancelados);
  else if (situacao == QLatin1String("E"))
    Cell.TextColor = corDe(cbMDFeEncerrados);
  else
    Cell.TextColor = Qt::black;
}

}  // namespace zorda::billing
