// "Faturamento" sub-page "Frete": the freight rules of billing (default NF-e modality, where the
// modality comes from, freight closing, the interstate ICMS retention on freight) and the registry
// of NF-e freight modalities, shared by every company and written at once.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheModalidadeFrete.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {
// TO_CHAR makes the key text and DESC_MODALIDADE is the label shown in the combo: a row with code
// 1 reads "1 - " plus its description, cut at 120 characters. The six codes are the same set that
// Q_ModalidadeFreteBeforePost accepts, so a code added in one place has to be added in the other.
const QString kModalidadePadrao = QStringLiteral(
    "SELECT TO_CHAR(CODIGO_MODALIDADE_FRETE) CODIGO_MODALIDADE_FRETE,\n"
    "       SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO,1,120) DESC_MODALIDADE\n"
    "  FROM ZORDA_FIS.MODALIDADE_FRETE_NFE\n"
    " WHERE CODIGO_MODALIDADE_FRETE IN (0,1,2,3,4,9)");
// M.* keeps the real columns for editing, and DECODE adds a readable transport type for the grid:
// 'P' gives "Próprio", 'T' gives "Terceiro", 'X' gives "-", and any other value gives null.
// TO_NUMBER sorts the codes by value rather than as text.
const QString kModalidadeFrete = QStringLiteral(
    "SELECT M.*,\n"
    "       DECODE(M.TIPO_TRANSPORTE, 'P', 'Próprio', 'T', 'Terceiro', 'X', '-') TIPO_TRANSPORTE_DESC\n"
    "  FROM ZORDA_FIS.MODALIDADE_FRETE_NFE M\n"
    " ORDER BY TO_NUMBER(M.CODIGO_MODALIDADE_FRETE) ASC");
// The search behind the CFOP button. The code is the first column, and btnCFOPICMSFreteClick asks
// for column 1 as the result, so the column order must stay as it is.
const QString kCFOPs = QStringLiteral(
    "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\"   FROM ZORDA_MAT.NATUREZA_OPERACAO  WHERE OPERACAO = 'S'  "
    "ORDER BY NOME ");
// Looks up one code when the CFOP edit is left. It has the same OPERACAO = 'S' filter as the
// search list, so a typed code is held to the same rule as a picked one.
const QString kCFOP = QStringLiteral(
    "SELECT /*PRG# 4489*/ TIPO_NATUREZA, UPPER(NOME) NOME FROM ZORDA_MAT.NATUREZA_OPERACAO\n"
    " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO AND OPERACAO = 'S'");

// Read-only state and background change together, so the user sees which edits accept typing. The
// edit stays enabled; only its palette copy is altered and set back.
void leituraComCor(TDBEdit* e, bool leitura, const QColor& cor) {
  e->setReadOnly(leitura);
  QPalette p = e->palette();
  p.setColor(QPalette::Base, cor);
  e->setPalette(p);
}
}  // namespace

// Builds the two inner pages, "Geral" bound to the parameter row through ds and "Modalidade" bound
// to its own query, and then configures both modality queries. Nothing is opened here; the queries
// only get their connection, text and events.
void TF_ParametrosVendaDetalhe::montaFreteFaturamento(DataSource* ds) {
  tbFrete = new TTabSheet(this, PageControl4, QStringLiteral("tbFrete"), QStringLiteral("Frete"));
  auto* l = new QVBoxLayout(tbFrete);
  PageControl9 = new TPageControl(this, tbFrete, QStringLiteral("PageControl9"));
  l->addWidget(PageControl9);
  tbFreteGeral = new TTabSheet(this, PageControl9, QStringLiteral("tbFreteGeral"), QStringLiteral("Geral"));
  new QVBoxLayout(tbFreteGeral);
  {
    // The block limits f and w to this row, so the CFOP row further down can use the same names.
    QHBoxLayout* f = fila(tbFreteGeral);
    QWidget* w = f->parentWidget();
    f->addWidget(new TLabel(this, w, QString(), QStringLiteral("Modalidade de Frete Padrão")));
    // The combo lists DESC_MODALIDADE from the modality query but stores the matching
    // CODIGO_MODALIDADE_FRETE in FRETE_PADRAO: choosing the line that starts with "9 - " stores 9.
    dblkModalidadeFrete = new TDBLookupComboBox(this, w, QStringLiteral("dblkModalidadeFrete"));
    dblkModalidadeFrete->KeyField = QStringLiteral("CODIGO_MODALIDADE_FRETE");
    dblkModalidadeFrete->ListField = QStringLiteral("DESC_MODALIDADE");
    dblkModalidadeFrete->setListSource(&DS_ModalidadePadrao);
    dblkModalidadeFrete->setDataField(QStringLiteral("FRETE_PADRAO"));
    // With a null ds the combo still gets its list source but is not tied to a parameter row.
    if (ds)
      dblkModalidadeFrete->setDataSource(ds);
    f->addWidget(dblkModalidadeFrete, 1);
  }
  // Captions and stored values pair up by position: "Romaneio" stores 0 and "Pedido" stores 1.
  // Reordering one list without the other would change the meaning of rows already saved.
  cxDBRAtribuirModFrete = grupo(tbFreteGeral, QStringLiteral("cxDBRAtribuirModFrete"), QStringLiteral("ATRIBUIR_MOD_FRETE"),
                                QStringLiteral("Atribuir Modalidade Frete"), {QStringLiteral("Romaneio"), QStringLiteral("Pedido")},
                                {QStringLiteral("0"), QStringLiteral("1")}, ds);
  DBCheckBox37 = caixa(tbFreteGeral, QStringLiteral("DBCheckBox37"), QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO"),
                       QStringLiteral("Realizar Fechamento de Frete no Faturamento"), ds);
  DBCheckBox17 = caixa(tbFreteGeral, QStringLiteral("DBCheckBox17"), QStringLiteral("UTILIZA_FRETE_PEDIDO"),
                       QStringLiteral("Informar valor Frete no Pedido (Aplicável somente para Modalidade igual 0 e 3)"), ds);
  DBCheckBox17->setToolTip(QStringLiteral(
      "Neste caso o Frete será destacado na Nota Fiscal e só será solicitado para os casos em que o Frete é cobrado do cliente."));
  DBCheckBox6 = caixa(tbFreteGeral, QStringLiteral("DBCheckBox6"), QStringLiteral("EXIBE_VALOR_FRETE_NFE"),
                      QStringLiteral("Imprimir Valor Frete nas Observações Adicionais da NFe"), ds);
  DBCheckBox51 = caixa(tbFreteGeral, QStringLiteral("DBCheckBox51"), QStringLiteral("VALIDAR_TIPO_FRETE_ROMANEIO"),
                       QStringLiteral("Validar Modalidade Frete ao montar Romaneio"), ds);
  // A checked box records that freight is left out of the IPI base, as the column and caption say,
  // which is the opposite of what the control's name suggests.
  chkSomaFreteBaseIPI = caixa(tbFreteGeral, QStringLiteral("chkSomaFreteBaseIPI"), QStringLiteral("DESCONSIDERA_FRETE_BASE_IPI"),
                              QStringLiteral("Desconsiderar o Valor do Frete na Base de Cálculo do IPI"), ds);
  // Of the controls in this group, DBCheckBox37Click enables or disables the automatic calculation
  // and the ICMS retention, since both depend on freight closing being on.
  grpbxFreteFaturamento = new TGroupBox(this, tbFreteGeral, QStringLiteral("grpbxFreteFaturamento"));
  tbFreteGeral->layout()->addWidget(grpbxFreteFaturamento);
  new QVBoxLayout(grpbxFreteFaturamento);
  DBCheckBox52 = caixa(grpbxFreteFaturamento, QStringLiteral("DBCheckBox52"), QStringLiteral("CALCULA_FRETE_AUTOMATICO"),
                       QStringLiteral("Calcular valor Frete Automáticamente conforme Tabela de Preço Frete"), ds);
  chkRetencaoICMSFrete = caixa(grpbxFreteFaturamento, QStringLiteral("chkRetencaoICMSFrete"), QStringLiteral("RETENCAO_ICMS_FRETE"),
                               QStringLiteral("Gerar Retenção ICMS Frete sobre operações Interestaduais"), ds);
  {
    QHBoxLayout* f = fila(grpbxFreteFaturamento);
    QWidget* w = f->parentWidget();
    f->addWidget(new TLabel(this, w, QString(), QStringLiteral("Aliquota")));
    edtAliquotaICMSFrete = edita(w, QStringLiteral("edtAliquotaICMSFrete"), QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"), ds);
    f->addWidget(new TLabel(this, w, QString(), QStringLiteral("%")));
    f->addWidget(new TLabel(this, w, QString(), QStringLiteral("CFOP")));
    edtCFOPICMSFrete = edita(w, QStringLiteral("edtCFOPICMSFrete"), QStringLiteral("RETENCAO_ICMS_FRETE_CFOP"), ds);
    btnCFOPICMSFrete = botao(w, QStringLiteral("btnCFOPICMSFrete"));
    // Shows the name of the chosen CFOP. The text comes from a column of the row that
    // edtCFOPICMSFreteExit fills after a successful lookup, not from a query of its own.
    auto* t = nome(w, QStringLiteral("RETENCAO_ICMS_FRETE_CFOP_DESC"), ds);
    t->setName(QStringLiteral("DBText45"));
    f->addStretch(1);
  }
  DBCheckBox55 = caixa(grpbxFreteFaturamento, QStringLiteral("DBCheckBox55"), QStringLiteral("IMPRIME_ICMS_FRETE_NOTA"),
                       QStringLiteral("Imprime ICMS Frete nas Observações da Nota"), ds);
  fecha(tbFreteGeral);
  // The handlers are attached once the whole page exists, because they reach across controls:
  // DBCheckBox37Click, for one, touches two check boxes and both retention edits.
  DBCheckBox37->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBCheckBox37Click);
  chkRetencaoICMSFrete->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::chkRetencaoICMSFreteClick);
  btnCFOPICMSFrete->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnCFOPICMSFreteClick);
  edtCFOPICMSFrete->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::edtCFOPICMSFreteExit);
  // F3 goes through the button's click, so keyboard and mouse share one search and one check.
  edtCFOPICMSFrete->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3)
      btnCFOPICMSFrete->Click();
  };
  dblkModalidadeFrete->OnCloseUp = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::dblkModalidadeFreteCloseUp);

  tabFreteModalidade = new TTabSheet(this, PageControl9, QStringLiteral("tabFreteModalidade"), QStringLiteral("Modalidade"));
  auto* lm = new QVBoxLayout(tabFreteModalidade);
  Panel3 = new TPanel(this, tabFreteModalidade, QStringLiteral("Panel3"));
  auto* lb = new QHBoxLayout(Panel3);
  btnNovaModalidadeFrete = botao(Panel3, QStringLiteral("btnNovaModalidadeFrete"), QStringLiteral("Novo"));
  btnNovaModalidadeFrete->setHint(QStringLiteral("Inclui Matéria-Prima"));
  btnExcluirModalidadeFrete = botao(Panel3, QStringLiteral("btnExcluirModalidadeFrete"), QStringLiteral("Exclui"));
  btnExcluirModalidadeFrete->setHint(QStringLiteral("Exclui Matéria-Prima"));
  lb->addWidget(btnNovaModalidadeFrete);
  lb->addWidget(btnExcluirModalidadeFrete);
  lb->addStretch(1);
  lm->addWidget(Panel3);
  cxGridModalidadeFrete = new TcxGridDBTableView(this, tabFreteModalidade, QStringLiteral("cxGridModalidadeFrete"));
  // The grid only displays. Rows are added and deleted through the dialog opened by the two
  // buttons above it.
  cxGridModalidadeFrete->ReadOnly = true;
  cxGridModalidadeFrete->setColumns({readOnlyColumn("CODIGO_MODALIDADE_FRETE", "Código", 60), readOnlyColumn("DESCRICAO", "Descrição", 260),
                                     readOnlyColumn("TIPO_TRANSPORTE_DESC", "Tipo Transporte", 100)});
  cxGridModalidadeFrete->setDataSource(&DS_ModalidadeFrete);
  lm->addWidget(cxGridModalidadeFrete, 1);
  btnNovaModalidadeFrete->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnNovaModalidadeFreteClick);
  btnExcluirModalidadeFrete->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluirModalidadeFreteClick);

  // The form can be built without the global library; the queries then get a null connection
  // instead of the pointer being dereferenced.
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Q_ModalidadePadrao.name = QStringLiteral("Q_ModalidadePadrao");
  Q_ModalidadePadrao.setConnection(conexao);
  Q_ModalidadePadrao.sql().setText(kModalidadePadrao);
  Q_ModalidadeFrete.name = QStringLiteral("Q_ModalidadeFrete");
  Q_ModalidadeFrete.setConnection(conexao);
  Q_ModalidadeFrete.sql().setText(kModalidadeFrete);
  // Changes are held in the cache until applied, which the afterPost and afterDelete handlers
  // below do right after each post or delete. Saving the parameter row plays no part in it.
  Q_ModalidadeFrete.setCachedUpdates(true);
  Q_ModalidadeFrete.setUpdateTableName(QStringLiteral("ZORDA_FIS.MODALIDADE_FRETE_NFE"));
  // The flags are set on every open, so they are in place again after the close and reopen in
  // btnNovaModalidadeFreteClick. The code is marked as the key, and TIPO_TRANSPORTE_DESC gets an
  // empty flag set because DECODE computes it and the table has no such column to write.
  Q_ModalidadeFrete.afterOpen = [](zorda::data::DataSet& d) {
    SetFlagKey(d, {QStringLiteral("CODIGO_MODALIDADE_FRETE")});
    SetFlagField(d, {QStringLiteral("TIPO_TRANSPORTE_DESC")}, zorda::data::ProviderFlags());
  };
  Q_ModalidadeFrete.beforePost = [this](zorda::data::DataSet& d) { Q_ModalidadeFreteBeforePost(d); };
  // The order matters: the cached change is sent first and the cache is committed afterwards. If
  // applyUpdates throws, commitUpdates is not reached.
  auto aplica = [](zorda::data::DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };
  Q_ModalidadeFrete.afterPost = aplica;
  Q_ModalidadeFrete.afterDelete = aplica;
}

// Turning freight closing on only unlocks the two dependent switches. Turning it off also resets
// what they control, but only when the row is already being edited, so merely showing a row does
// not put it into edit.
void TF_ParametrosVendaDetalhe::DBCheckBox37Click(TComponent*) {
  if (DBCheckBox37->Checked()) {
    DBCheckBox52->setEnabled(true);
    chkRetencaoICMSFrete->setEnabled(true);
    return;
  }
  if (linhaEmEdicao()) {
    // Only what differs is written (an empty switch counts as off): a row already without freight
    // closing stays unchanged, so showing it leaves nothing to save.
    zorda::data::Query& row = linha();
    // Example: with CALCULA_FRETE_AUTOMATICO at 1 and RETENCAO_ICMS_FRETE null, the first is set
    // to 0 and the second is left null.
    for (const char* c : {"CALCULA_FRETE_AUTOMATICO", "RETENCAO_ICMS_FRETE"}) {
      zorda::data::Field& f = row.fieldByName(QLatin1String(c));
      if (!f.isNull() && f.asString() != QLatin1String("0"))
        f.setAsInteger(0);
    }
    // The rate and the CFOP go back to null, not to 0 as the switches do, and a column that is
    // already null is not touched.
    for (const char* c : {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP"})
      if (!row.fieldByName(QLatin1String(c)).isNull())
        row.fieldByName(QLatin1String(c)).clear();
  }
  DBCheckBox52->setEnabled(false);
  chkRetencaoICMSFrete->setEnabled(false);
  // Runs last so that the two retention edits follow the state of the retention box after the
  // columns above have been reset.
  habilitaRetencaoICMSFrete();
}

// Brings the rate and CFOP edits in line with the retention box: white and editable when it is
// checked, grey and read-only when it is not. It changes no data, and does nothing unless the row
// is being edited.
void TF_ParametrosVendaDetalhe::habilitaRetencaoICMSFrete() {
  if (!linhaEmEdicao())
    return;
  const bool marcado = chkRetencaoICMSFrete->Checked();
  const QColor cor = marcado ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0);
  leituraComCor(edtAliquotaICMSFrete, !marcado, cor);
  leituraComCor(edtCFOPICMSFrete, !marcado, cor);
}

// Turning the retention on starts the rate at 0; turning it off clears the rate, the CFOP and the
// CFOP name, so no leftover values stay behind a switch that is off. Outside editing the click is
// ignored.
void TF_ParametrosVendaDetalhe::chkRetencaoICMSFreteClick(TComponent*) {
  if (!linhaEmEdicao())
    return;
  habilitaRetencaoICMSFrete();
  zorda::data::Query& row = linha();
  if (chkRetencaoICMSFrete->Checked()) {
    row.fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA")).setAsFloat(0);
  } else {
    for (const char* c : {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP", "RETENCAO_ICMS_FRETE_CFOP_DESC"})
      row.fieldByName(QLatin1String(c)).clear();
  }
}

void TF_ParametrosVendaDetalhe::btnCFOPICMSFreteClick(TComponent*) {
  const QVariant cfop = F_PesquisaGlobalXE->Open(kCFOPs, 1, 2, 1, pgWordSearch);
  // A search that returns nothing leaves the row as it was.
  if (cfop.isNull() || !cfop.isValid())
    return;
  // The row must be in edit before the write, and also for the exit step called below, which
  // returns early otherwise and would leave the CFOP name unfilled.
  if (!linhaEmEdicao())
    linha().edit();
  linha().fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP")).setValue(cfop);
  edtCFOPICMSFreteExit(edtCFOPICMSFrete);
}

// Checks the CFOP against the outgoing operations and fills its name. It runs both when the user
// leaves the edit and after a choice in the search, so both ways in end with the same validation.
void TF_ParametrosVendaDetalhe::edtCFOPICMSFreteExit(TComponent*) {
  // Moves the typed text into the field first, because the tests below read the field and not the
  // edit.
  edtCFOPICMSFrete->UpdateRecord();
  zorda::data::Query& row = linha();
  zorda::data::Field& cfop = row.fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP"));
  if (!linhaEmEdicao() || cfop.isNull() || cfop.asString().isEmpty())
    return;
  bool numero = false;
  // Text that is not a number is looked up as -1, so it takes the same not-found path as an
  // unknown code: "5102" is searched as 5102, "51A" as -1.
  const double codigo = edtCFOPICMSFrete->Text().trimmed().toDouble(&numero);
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(kCFOP);
  q.paramByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setAsFloat(numero ? codigo : -1);
  q.open();
  // An unknown code is removed together with its name, so the two columns never disagree here.
  // Focus goes back only if the edit can take it, and the abort has to leave the method, since the
  // line after this block reads a row that was not found.
  if (q.isEmpty()) {
    MessageDlg(QStringLiteral("Natureza de Operação de Saída informada não foi encontrada!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    row.fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP_DESC")).clear();
    cfop.clear();
    if (edtCFOPICMSFrete->isEnabled() && edtCFOPICMSFrete->isVisible())
      edtCFOPICMSFrete->setFocus();
    zorda::data::abortSilently();
  }
  row.fieldByName(QStringLiteral("RETENCAO_ICMS_FRETE_CFOP_DESC")).setValue(q.fieldByName(QStringLiteral("NOME")).value());
}

// Checks a modality before it enters the cache. Blank fields are tested first, so each gets its
// own message, and the permitted codes last: an empty code stops at the first test, while "5" gets
// through to the list and is refused there.
void TF_ParametrosVendaDetalhe::Q_ModalidadeFreteBeforePost(zorda::data::DataSet& d) {
  auto texto = [&](const char* c) { return d.fieldByName(QLatin1String(c)).asString().trimmed(); };
  // Relies on the abort to leave beforePost, which both stops the post and keeps the later checks
  // from showing further messages.
  auto recusa = [](const QString& m) {
    MessageDlg(m, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    zorda::data::abortSilently();
  };
  if (texto("CODIGO_MODALIDADE_FRETE").isEmpty())
    recusa(QStringLiteral("Atenção! É necessário informar a Código da Modalidade do Frete."));
  if (texto("DESCRICAO").isEmpty())
    recusa(QStringLiteral("Atenção! É necessário informar a Descrição da Modalidade do Frete."));
  if (texto("TIPO_TRANSPORTE").isEmpty())
    recusa(QStringLiteral("Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete."));
  static const QStringList validos = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("9")};
  if (!validos.contains(texto("CODIGO_MODALIDADE_FRETE")))
    recusa(QStringLiteral("Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9"));
}

void TF_ParametrosVendaDetalhe::btnNovaModalidadeFreteClick(TComponent*) {
  auto* dialogo = zorda::ui::create<TF_ParametrosVendaDetalheModalidadeFrete>(this);
  // Rereads the list after the dialog closes, on success and on failure alike, so the grid shows
  // what the table holds and not a half-entered record.
  auto reabreModalidades = [this] {
    Q_ModalidadeFrete.close();
    Q_ModalidadeFrete.open();
  };
  // The dialog is released on both paths, and the rethrow lets the caller still see the error.
  try {
    zorda::data::Query* q = &Q_ModalidadeFrete;
    dialogo->NovoRegistro(q);
  } catch (...) {
    dialogo->Release();
    reabreModalidades();
    throw;
  }
  dialogo->Release();
  reabreModalidades();
}

void TF_ParametrosVendaDetalhe::btnExcluirModalidadeFreteClick(TComponent*) {
  // The active test comes first, so a closed query is never asked whether it is empty. Without a
  // current row there is nothing to delete and no dialog is created.
  if (!Q_ModalidadeFrete.isActive() || Q_ModalidadeFrete.isEmpty())
    return;
  // The dialog works on the same query as the grid, so a deletion there triggers afterDelete and
  // reaches the database at once. Unlike the insert, the list is not reopened afterwards.
  auto* dialogo = zorda::ui::create<TF_ParametrosVendaDetalheModalidadeFrete>(this);
  try {
    zorda::data::Query* q = &Q_ModalidadeFrete;
    dialogo->ExcluiRegistro(q, true, 0);
  } catch (...) {
    dialogo->Release();
    throw;
  }
  dialogo->Release();
}

// Choosing the default modality runs the routing-layout rule of the Integração tab.
void TF_ParametrosVendaDetalhe::dblkModalidadeFreteCloseUp(TComponent* Sender) { cbxLayoutIntegracaoCloseUp(Sender); }

}  // namespace zorda::salesparams
