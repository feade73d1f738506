/*
 * Creates further instalments of the payable title on which F_Titulo_Pagar stands, by copying its
 * row in SQL under a new key, number and due date. The dialog gathers the count, the way due dates
 * advance and the origin; B_OKClick checks them, has an open edit saved and then inserts in a
 * loop. The free functions work out the numbers and month steps, and copiaCustos copies the cost
 * lines so that they add up to the instalment. Each instalment has its own commit, so a run that
 * stops halfway keeps those already made. Both title forms must exist, as the title is read
 * through them.
 */
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "platform/data/currency.h"

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/ErroRotina.h"
#include "platform/data/connection.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace zorda::finance::payables {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

LibraryGlobal<TF_GerarParcelasContasPagar> F_GerarParcelasContasPagar;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// A null dataset counts as not being edited.
bool editando(const DataSet* ds) { return ds && (ds->state() == DataSetState::Insert || ds->state() == DataSetState::Edit); }

// A whole number as the platform converts it; anything else raises the conversion error.
int inteiro(const QString& s) {
  // Blanks around the number are accepted: " 3 " gives 3, while "2,5" or an empty text raises the
  // error, with the text as typed.
  bool ok = false;
  const int n = s.trimmed().toInt(&ok);
  if (!ok)
    zorda::rotinas::erroConversaoInteiro(s);
  return n;
}

// The columns an instalment takes unchanged from the title.
const char* const kCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,"
    " ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO,"
    " SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE,"
    " CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR,"
    " TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

}  // namespace

// Cuts a title number at its first two separators, where "/" and "-" count alike. The search runs
// on a copy with the slashes turned into dashes; one character replaces one, so the positions also
// hold in `numero`. "123-2/5" gives prefix "123", instalment "2" and suffix "5"; a number without
// a separator is all instalment.
NumeroParcela divideNumeroTitulo(const QString& numero) {
  QString n = numero;
  n.replace(u'/', u'-');
  const qsizetype p1 = n.indexOf(u'-');
  const qsizetype p2 = p1 < 0 ? -1 : n.indexOf(u'-', p1 + 1);
  NumeroParcela r;
  if (p1 < 0) {
    r.parcela = numero;
  } else {
    r.prefixo = numero.left(p1);
    if (p2 < 0) {
      r.parcela = numero.mid(p1 + 1);
    } else {
      r.parcela = numero.mid(p1 + 1, p2 - p1 - 1);
      // The suffix keeps further separators: "A-1-2/3" gives "2/3". The flag tells an empty suffix
      // from none, so "12-1/" keeps its slash in the numbers that follow.
      r.sufixo = numero.mid(p2 + 1);
      r.temSufixo = true;
    }
  }
  r.parcela = r.parcela.trimmed();
  // "12-" has an empty instalment part and counts as number 1, so the next one is "12-2".
  if (r.parcela.isEmpty())
    r.parcela = QStringLiteral("1");
  return r;
}

// Counts on from the title's own instalment number: "123-2/5" with a quantity of 2 gives "123-3/5"
// and "123-4/5". The separators are written anew, so "123/2-5" also leads to "123-3/5". Leading
// zeros are lost: "123-02" is followed by "123-3".
QStringList proximosNumeros(const QString& numero, int quantidade) {
  const NumeroParcela d = divideNumeroTitulo(numero);
  bool ok = false;
  const qlonglong atual = d.parcela.toLongLong(&ok);
  // An instalment part that is not a number restarts the count, so "123-A" is followed by "123-1".
  qlonglong n = ok ? atual + 1 : 1;
  QStringList out;
  for (int i = 0; i < quantidade; ++i, ++n)
    out << d.prefixo + u'-' + QString::number(n) + (d.temSufixo ? QStringLiteral("/") + d.sufixo : QString());
  return out;
}

// Moves from the first of the month, so that the step itself cannot change the day, and then fits
// the day to the new month. A base on the last day of its month stays on the last day: 28 February
// 2025 plus one month is 31 March. Other days are kept or cut: 30 January 2025 gives 28 February
// after one month and 30 March after two.
QDate adicionaMeses(const QDate& base, int meses) {
  const QDate primeiro = QDate(base.year(), base.month(), 1).addMonths(meses);
  const int ultimo = primeiro.daysInMonth();
  const int dia = base.day() == base.daysInMonth() ? ultimo : std::min(base.day(), ultimo);
  return QDate(primeiro.year(), primeiro.month(), dia);
}

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_GerarParcelasContasPagar")) {
  setCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->setToolTip(QStringLiteral("Grava e fecha a tela"));
  ToolBar1->addControl(B_OK, 0);
  auto rotulo = [this](QWidget* pai, const char* nome, const char* t) { return new TLabel(this, pai, QString::fromLatin1(nome), texto(t)); };
  auto* layout = new QVBoxLayout(ClientArea);
  auto* g = new QGridLayout;
  Edit1 = new TEdit(this, ClientArea, QStringLiteral("Edit1"));
  Label7 = rotulo(ClientArea, "Label7", "");
  g->addWidget(rotulo(ClientArea, "lblParcelas", "Parcelas"), 0, 0);
  g->addWidget(Edit1, 0, 1);
  g->addWidget(rotulo(ClientArea, "lblValorParcela", "Valor Parcela"), 0, 2);
  g->addWidget(Label7, 0, 3);
  Label5 = rotulo(ClientArea, "Label5", "Valor Contrato");
  Label6 = rotulo(ClientArea, "Label6", "");
  Label8 = rotulo(ClientArea, "Label8", "Contrato");
  DBText1 = rotulo(ClientArea, "DBText1", "");
  g->addWidget(Label5, 1, 0);
  g->addWidget(Label6, 1, 1);
  g->addWidget(Label8, 1, 2);
  g->addWidget(DBText1, 1, 3);
  layout->addLayout(g);
  AdrockRadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("AdrockRadioGroup1"), QStringLiteral("Vencimento"));
  // The item order is the mode number that AdrockRadioGroup1Click and B_OKClick test: 0 fixed
  // date, 1 fixed day, 2 a number of days.
  AdrockRadioGroup1->setItems({QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), texto("Projeção Dias")});
  layout->addWidget(AdrockRadioGroup1);
  auto* modo = new QHBoxLayout;
  lblData = rotulo(ClientArea, "lblData", "Data");
  cxDateEdit1 = new TcxDateEdit(this, ClientArea, QStringLiteral("cxDateEdit1"));
  lblDiaFixo = rotulo(ClientArea, "lblDiaFixo", "Dia");
  edtDiaFixo = new TEdit(this, ClientArea, QStringLiteral("edtDiaFixo"));
  edtDiaFixo->setValidator(new QIntValidator(1, 31, edtDiaFixo));
  lblDias = rotulo(ClientArea, "lblDias", "Dias");
  Edit2 = new TEdit(this, ClientArea, QStringLiteral("Edit2"));
  Edit2->setText(QStringLiteral("30"));
  for (QWidget* w : std::initializer_list<QWidget*>{lblData, cxDateEdit1, lblDiaFixo, edtDiaFixo, lblDias, Edit2})
    modo->addWidget(w);
  layout->addLayout(modo);
  cxRadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("cxRadioGroup1"), QStringLiteral("Origem"));
  // Index 1, the forecast, is what cxRadioGroup1Click and B_OKClick test for.
  cxRadioGroup1->setItems({QStringLiteral("Manter  Origem"), texto("Previsão")});
  layout->addWidget(cxRadioGroup1);
  Panel2 = new TPanel(this, ClientArea, QStringLiteral("Panel2"));
  auto* p2 = new QHBoxLayout(Panel2);
  EditEmpresaLocal = new TEdit(this, Panel2, QStringLiteral("EditEmpresaLocal"));
  B_Local = new TSpeedButton(this, Panel2, QStringLiteral("B_Local"), QStringLiteral("..."));
  lblRazaoLocal = rotulo(Panel2, "lblRazaoLocal", "");
  cxDateEdit2 = new TcxDateEdit(this, Panel2, QStringLiteral("cxDateEdit2"));
  // Its least date stands for an empty field.
  cxDateEdit2->setMinimumDate(QDate(1899, 12, 30));
  // Qt shows this text in place of the minimum date. It is a blank because an empty string would
  // turn the feature off and show the date.
  cxDateEdit2->setSpecialValueText(QStringLiteral(" "));
  p2->addWidget(rotulo(Panel2, "lblLocal", "Local"));
  for (QWidget* w : std::initializer_list<QWidget*>{EditEmpresaLocal, B_Local, lblRazaoLocal})
    p2->addWidget(w);
  p2->addWidget(rotulo(Panel2, "lblEmissao", "Emissão"));
  p2->addWidget(cxDateEdit2);
  layout->addWidget(Panel2);

  B_OK->OnClick = bindHandler<TF_GerarParcelasContasPagar>(this, &TF_GerarParcelasContasPagar::B_OKClick);
  AdrockRadioGroup1->OnClick = bindHandler<TF_GerarParcelasContasPagar>(this, &TF_GerarParcelasContasPagar::AdrockRadioGroup1Click);
  cxRadioGroup1->OnClick = bindHandler<TF_GerarParcelasContasPagar>(this, &TF_GerarParcelasContasPagar::cxRadioGroup1Click);
  B_Local->OnClick = bindHandler<TF_GerarParcelasContasPagar>(this, &TF_GerarParcelasContasPagar::B_LocalClick);
  EditEmpresaLocal->OnExit = bindHandler<TF_GerarParcelasContasPagar>(this, &TF_GerarParcelasContasPagar::EditEmpresaLocalExit);
  EditEmpresaLocal->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    // The button's state is tested so that F3 does not get round a disabled button; zeroing the
    // key marks it as used.
    if (key == VK_F3 && B_Local->isEnabled()) {
      key = 0;
      B_Local->Click();
    }
  };
  Edit1->OnExit = bindHandler<TF_GerarParcelasContasPagar>(this, &TF_GerarParcelasContasPagar::Edit1Exit);
  AdrockRadioGroup1->setItemIndex(2);
  // Called directly, so the right fields show whether or not setting the index raises the click.
  AdrockRadioGroup1Click(AdrockRadioGroup1);
  Panel2->setVisible(false);
}

// The owned components go while this class's members still exist, since their handlers point back
// into it.
TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() { destroyComponents(); }

void TF_GerarParcelasContasPagar::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // "####": a whole number, nothing for 0.
  bool ok = false;
  // A decimal comma is read as a point and the result rounded: "2,6" becomes "3" and "0,4" becomes
  // empty. Text that is not a number stays as it is, for B_OKClick to refuse.
  const double n = Edit1->Text().trimmed().replace(u',', u'.').toDouble(&ok);
  if (ok)
    Edit1->setText(std::llround(n) == 0 ? QString() : QString::number(std::llround(n)));
  // 0 stands for no instalment created; a failed insert puts it back to 0 too.
  v_new_sequencial = 0;
  cxRadioGroup1->setItemIndex(0);
  Panel2->setVisible(false);
  // The due date mode is kept from the last showing, so its handler runs again; in fixed date mode
  // that loads the date of the current title.
  AdrockRadioGroup1Click(AdrockRadioGroup1);
}

void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TComponent*) {
  const int modo = AdrockRadioGroup1->ItemIndex();
  for (QWidget* w : std::initializer_list<QWidget*>{lblData, cxDateEdit1})
    w->setVisible(modo == 0);
  for (QWidget* w : std::initializer_list<QWidget*>{lblDiaFixo, edtDiaFixo})
    w->setVisible(modo == 1);
  for (QWidget* w : std::initializer_list<QWidget*>{lblDias, Edit2})
    w->setVisible(modo == 2);
  // Choosing the fixed date starts from the title's original due date and replaces what the date
  // field held. Without an open detail table the field is left alone.
  if (modo == 0 && F_Titulo_Pagar_Detalhe && F_Titulo_Pagar_Detalhe->MainTable && F_Titulo_Pagar_Detalhe->MainTable->isActive())
    cxDateEdit1->setDate(F_Titulo_Pagar_Detalhe->MainTable->fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDateTime().date());
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TComponent*) {
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  Panel2->setVisible(previsao);
  // With the origin kept, the panel is just hidden; B_OKClick then does not read its values.
  if (!previsao || !F_Titulo_Pagar)
    return;
  DataSet& t = F_Titulo_Pagar->Q_TituloPagar;
  EditEmpresaLocal->setText(t.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asString());
  lblRazaoLocal->setCaption(t.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).asString());
  const QDate emissao = t.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date();
  // A title without an emission date must show as empty, so it gets the minimum date, which
  // B_OKClick refuses as not filled in.
  cxDateEdit2->setDate(emissao.isValid() ? emissao : cxDateEdit2->minimumDate());
}

void TF_GerarParcelasContasPagar::B_LocalClick(TComponent*) {
  const QVariant codigo = F_PesquisaGlobal2->Open(sqlEmpresasPermitidas(), 1, 2, 1, pgWordSearch);
  // A cancelled search leaves the company as it was.
  if (codigo.isNull())
    return;
  EditEmpresaLocal->setText(codigo.toString());
  // Setting the text does not move the focus, so the exit handler is called to refresh the company
  // name.
  EditEmpresaLocalExit(EditEmpresaLocal);
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TComponent*) {
  // An empty company is not reported here; B_OKClick does that, and only for a forecast.
  if (EditEmpresaLocal->Text().trimmed().isEmpty())
    return;
  lblRazaoLocal->setCaption(
      RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), QString(),
                   EditEmpresaLocal->Text().trimmed())
          .toString());
}

void TF_GerarParcelasContasPagar::Edit1Exit(TComponent*) {
  if (Edit1->Text().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // The focus is moved only while the form is visible, as a hidden one cannot take it; B_OKClick
    // does the same.
    if (isVisible())
      Edit1->setFocus();
    return;
  }
  Label7->setVisible(true);
}

// Copies the cost lines of title `atual` to title `novo` so that they add up to `valor`. It opens
// no transaction of its own and relies on the one that B_OKClick has begun.
void TF_GerarParcelasContasPagar::copiaCustos(double atual, double novo, double valor) {
  auto existe = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NOVO"));
  existe->paramByName(QStringLiteral("NOVO")).setValue(novo);
  existe->open();
  // If the new title already has cost lines, they stay as they are and none are added, so costs
  // are not doubled.
  if (existe->field(0).asInteger() > 0)
    return;
  // In key order, so the difference lands on the newest line.
  auto linhas = novaQuery(QStringLiteral(
      "SELECT CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR FROM ZORDA_FIN.CUSTO_TITULO_PAGAR"
      " WHERE SEQUENCIAL_TITULO_PAGAR = :ATUAL ORDER BY ID_CUSTO_TITULO_PAGAR"));
  linhas->paramByName(QStringLiteral("ATUAL")).setValue(atual);
  linhas->open();
  struct Linha {
    QVariant objeto, empenho, origem, historico;
    zorda::data::Currency valor;
  };
  std::vector<Linha> ls;
  // The lines are not shared out in proportion. With lines of 60 and 40 and an instalment of
  // 99.50, the sum is 100, the difference -0.50, and the last line becomes 39.50 while the first
  // stays 60.
  zorda::data::Currency soma;
  for (linhas->first(); !linhas->eof(); linhas->next()) {
    ls.push_back({linhas->field(0).value(), linhas->field(1).value(), linhas->field(2).value(), linhas->field(3).value(),
                  linhas->field(4).asCurrency()});
    soma += ls.back().valor;
  }
  // A title without cost lines has nothing to copy, and the last element used next needs a list
  // that is not empty.
  if (ls.empty())
    return;
  // The last line absorbs the difference, to the ten-thousandth.
  ls.back().valor += zorda::data::Currency::fromNumber(valor) - soma;
  auto ins = novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO,"
      " ORIGEM, ID_HISTORICO, VALOR) VALUES (ZORDA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :NOVO, :OBJETO, :EMPENHO, :ORIGEM, :HISTORICO, :VALOR)"));
  // One statement serves all lines, so each parameter is set again on each pass; one left out
  // could carry over the previous line's value.
  for (const Linha& l : ls) {
    ins->paramByName(QStringLiteral("NOVO")).setValue(novo);
    ins->paramByName(QStringLiteral("OBJETO")).setValue(l.objeto);
    ins->paramByName(QStringLiteral("EMPENHO")).setValue(l.empenho);
    ins->paramByName(QStringLiteral("ORIGEM")).setValue(l.origem);
    ins->paramByName(QStringLiteral("HISTORICO")).setValue(l.historico);
    // Passed as currency and not as a double, so the four decimals arrive as computed.
    ins->paramByName(QStringLiteral("VALOR")).setAsCurrency(l.valor);
    ins->execSql();
  }
}

// Checks and the question come first, then the save of an open edit, then one pass per instalment.
// A return inside the loop skips the closing message but does not undo earlier passes.
void TF_GerarParcelasContasPagar::B_OKClick(TComponent*) {
  TF_Titulo_Pagar_Detalhe* editor = F_Titulo_Pagar_Detalhe.get();
  TF_Titulo_Pagar* lista = F_Titulo_Pagar.get();
  if (!editor || !lista)
    return;
  // 1.
  if (Edit1->Text().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (isVisible())
      Edit1->setFocus();
    return;
  }
  // Converted before the question is asked, so a count that is not a whole number stops here with
  // nothing saved.
  const int quantidade = inteiro(Edit1->Text());
  // 2.
  if (MessageDlg(texto("Confirma a criação das parcelas?"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
    if (isVisible())
      Edit1->setFocus();
    return;
  }
  // The insert copies the title from the database and not from this dataset. An open edit is
  // therefore saved first, or the instalments would take the old column values.
  DataSet& t = lista->Q_TituloPagar;
  auto campo = [&t](const char* nome) -> zorda::data::Field& { return t.fieldByName(QString::fromLatin1(nome)); };
  // 3.
  if (editor->AtivaOuDesativa && campo("DATA_BAIXA").isNull() && editando(&t))
    editor->Grava();
  // 4.
  const QDate base = cxDateEdit1->Date();
  const bool previsao = cxRadioGroup1->ItemIndex() == 1;
  // The title may itself be a forecast, so "P" can come from either side. The invoice step below
  // tests this value and not `previsao`, to leave out both cases.
  const QString origem = previsao ? QStringLiteral("P") : campo("ORIGEM").asString();
  // Each instalment takes the title's whole value; it is not divided by the count. The invoice
  // step may change it for the last one.
  double valor = campo("VALOR").asFloat();
  const double atual = campo("SEQUENCIAL_TITULO_PAGAR").asFloat();
  const int modo = AdrockRadioGroup1->ItemIndex();
  // The days are converted in their own mode only, so text left in the hidden field raises no
  // error in the others.
  const int intervalo = modo == 2 ? inteiro(Edit2->Text()) : 0;
  const QStringList numeros = proximosNumeros(campo("NUMERO_TITULO").asString(), quantidade);
  // In the days mode the date carries over from pass to pass: from 10 January 2025 with 30 days
  // come 9 February and 11 March. In the month mode each date counts from `base`, so 30 January
  // gives 28 February and then 30 March; going on from 28 February would give 31 March.
  QDate vencimento = base;
  zorda::data::Connection& db = DataModule_Library->Database1;
  // 5.
  for (int i = 1; i <= quantidade; ++i) {
    // 5.1
    if (modo == 2)
      vencimento = vencimento.addDays(intervalo);
    else if (modo == 1)
      vencimento = adicionaMeses(base, i);
    else
      vencimento = base;
    // 5.2
    editor->Verifica_Rateio();
    // 5.3
    if (previsao) {
      // The forecast fields do not change during the loop, so an empty one stops the first pass,
      // before a key is taken or a row inserted.
      if (EditEmpresaLocal->Text().trimmed().isEmpty()) {
        MessageDlg(texto("É necessário informar a Empresa Local!  "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        return;
      }
      if (!cxDateEdit2->Date().isValid() || cxDateEdit2->Date() == cxDateEdit2->minimumDate()) {
        MessageDlg(texto("É necessário informar data de Emissão!  "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        return;
      }
    }
    // 5.4
    v_new_sequencial = ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_TITULO_PAGAR"));
    // 5.5 The last instalment takes what the inbound invoice still lacks.
    if (origem != u"P" && i == quantidade && !campo("SEQUENCIAL_NOTA_ENTRADA").isNull()) {
      // Run on the last pass, so the sum holds the original title and the instalments committed
      // just before, which carry the same invoice key. With an invoice of 1000 and a title of 300,
      // three instalments come to 300, 300 and the remaining 100.
      auto resto = novaQuery(QStringLiteral(
          "SELECT NVL(N.VALOR_TOTAL, 0) - (SELECT NVL(SUM(NVL(T.VALOR, 0)), 0) FROM ZORDA_FIN.TITULO_PAGAR T"
          " WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA) FROM ZORDA_MAT.NOTA_ENTRADA N"
          " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
      resto->paramByName(QStringLiteral("NOTA")).setValue(campo("SEQUENCIAL_NOTA_ENTRADA").value());
      resto->open();
      // When nothing is left, or the titles already exceed the invoice, the last instalment keeps
      // the title's value.
      if (!resto->isEmpty() && resto->field(0).asCurrency() > zorda::data::Currency()) {
        valor = resto->field(0).asCurrency().toDouble();
        Label7->setCaption(formataValor(resto->field(0).asCurrency()));
      }
    }
    // 5.6
    v_numero_titulo = numeros[i - 1];
    // 5.7
    {
      // A number may repeat under another company, species or supplier, but not when all four
      // agree. The test comes before the insert, on each pass, so instalments from earlier passes
      // stay when a later number is taken.
      auto dup = novaQuery(QStringLiteral(
          "SELECT COUNT(*) FROM ZORDA_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA"
          " AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND CODIGO_FORNECEDOR = :FORNECEDOR"));
      dup->paramByName(QStringLiteral("NUMERO")).setValue(v_numero_titulo);
      dup->paramByName(QStringLiteral("EMPRESA")).setValue(campo("CODIGO_EMPRESA").value());
      dup->paramByName(QStringLiteral("ESPECIE")).setValue(campo("SEQUENCIAL_ESPECIE_TITULO").value());
      dup->paramByName(QStringLiteral("FORNECEDOR")).setValue(campo("CODIGO_FORNECEDOR").value());
      dup->open();
      if (dup->field(0).asInteger() > 0) {
        MessageDlg(texto("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        return;
      }
    }
    // 5.8-5.10 Each instalment is committed by itself, with its cost lines in the same transaction: a
    // run stopped between them keeps no instalment whose costs do not add up to its value.
    try {
      // If a transaction is already open, the instalment joins it, and the commit below ends that
      // one as well.
      if (!db.inTransaction())
        db.startTransaction();
      // %1 puts the same list in the target columns and in the select, so their order cannot
      // differ. A column added to kCopiadas is copied with no other change, but must not be one
      // already named here.
      auto ins = novaQuery(QStringLiteral(
                               "INSERT INTO ZORDA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,"
                               " DATA_VENCIMENTO, VALOR, NUMERO_TITULO, ORIGEM, CODIGO_USUARIO, USUARIO_CRIACAO, CODIGO_EMPRESA_LOCAL, %1)"
                               " SELECT :NOVO, NVL(:EMISSAO, DATA_EMISSAO), :VENCIMENTO, :VENCIMENTO, :VALOR, :NUMERO, :ORIGEM, :UID, USER,"
                               " NVL(:LOCAL, CODIGO_EMPRESA_LOCAL), %1 FROM ZORDA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :ATUAL")
                               .arg(QLatin1String(kCopiadas)));
      ins->paramByName(QStringLiteral("NOVO")).setValue(v_new_sequencial);
      // The dialog's emission and company only when "Previsão" filled them: a forecast title kept as it
      // is keeps its own.
      ins->paramByName(QStringLiteral("EMISSAO")).setValue(previsao ? QVariant(QDateTime(cxDateEdit2->Date(), QTime(0, 0))) : QVariant());
      // Bound once by name but used twice: the original and the current due date of a new
      // instalment start equal.
      ins->paramByName(QStringLiteral("VENCIMENTO")).setValue(QDateTime(vencimento, QTime(0, 0)));
      ins->paramByName(QStringLiteral("VALOR")).setValue(valor);
      ins->paramByName(QStringLiteral("NUMERO")).setValue(v_numero_titulo);
      ins->paramByName(QStringLiteral("ORIGEM")).setValue(origem);
      ins->paramByName(QStringLiteral("LOCAL")).setValue(previsao ? QVariant(EditEmpresaLocal->Text().trimmed().toDouble()) : QVariant());
      ins->paramByName(QStringLiteral("UID")).setValue(RetornaUid());
      ins->paramByName(QStringLiteral("ATUAL")).setValue(atual);
      ins->execSql();
      // Comes after the invoice step, so the costs are fitted to the value really inserted, the
      // remainder of the last instalment included.
      copiaCustos(atual, v_new_sequencial, valor);
      db.commit();
    } catch (...) {
      if (db.inTransaction())
        db.rollback();
      // The key belongs to a row that was rolled back, so it must not be left for a reader of this
      // member. The error then goes on to the caller and ends the loop.
      v_new_sequencial = 0;
      throw;
    }
  }
  // 6.
  MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  if (isVisible())
    Edit1->setFocus();
}

}  // namespace zorda::finance::payables
