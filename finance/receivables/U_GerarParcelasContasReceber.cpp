/*
 * Asks for a number of instalments and copies the stored title that many times, giving each copy
 * its own key, number and due date. The caller fills the public fields with the title's data
 * before B_OKClick runs; the handler first has gravaTitulo store pending edits, then cuts the
 * title number with divideNumeroTitulo and counts on from its instalment part. Each round draws a
 * key, checks for a duplicate and copies the row inside the database. The outcome goes back to the
 * caller through v_new_sequencial and v_numero_titulo.
 */
#include "finance/receivables/U_GerarParcelasContasReceber.h"

#include "framework/U_ZORDA.h"
#include "platform/data/query.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_GerarParcelasContasReceber> F_GerarParcelasContasReceber;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The columns copied from the current title into each instalment.
const char* const kColunas =
    "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, SEQUENCIAL_ESPECIE_TITULO,"
    " CODIGO_TIPO_BAIXA, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, SEQUENCIAL_BORDERO, DATA_EMISSAO, VALOR,"
    " MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, DATA_BAIXA, VALOR_RECEBIDO, ORIGEM, JUSTIFICATIVA, USUARIO_BAIXA, COMISSAO,"
    " TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA, NUMERO_TITULO_BANCO, DATA_COMISSAO, ABATIMENTO, DESPESAS,"
    " NUMERO_COBRANCA, NUMERO_RECNO_DATAFLEX, CODIGO_REPRESENTANTE_BAIXA, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO,"
    " SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA,"
    " ID_CONTRATO, ID_ESPECIE_COBRANCA, CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO";

}  // namespace

PartesNumeroTitulo divideNumeroTitulo(const QString& numero, const QString& separador) {
  QString n = numero;
  // Both marks are first brought to "-" and then to the separator, so mixed numbers split alike:
  // with ".", "1234/2-A" becomes "1234.2.A" and gives "1234", "2" and "A". An empty separator
  // means "-".
  n.replace(QLatin1Char('/'), QLatin1Char('-'));
  const QString sep = separador.isEmpty() ? QStringLiteral("-") : separador;
  n.replace(QStringLiteral("-"), sep);
  PartesNumeroTitulo p;
  const int primeiro = n.indexOf(sep);
  if (primeiro < 0) {
    p.parcela = n.trimmed();
  } else {
    p.prefixo = n.left(primeiro);
    const int segundo = n.indexOf(sep, primeiro + sep.size());
    if (segundo < 0) {
      p.parcela = n.mid(primeiro + sep.size()).trimmed();
    } else {
      p.parcela = n.mid(primeiro + sep.size(), segundo - primeiro - sep.size()).trimmed();
      // Whatever follows the second separator stays whole, further separators included: "10-2-A-B"
      // leaves "A-B" here.
      p.sufixo = n.mid(segundo + sep.size());
    }
  }
  // An empty middle part, as in "1234-", counts as instalment 1, so the first copy gets number 2.
  if (p.parcela.isEmpty())
    p.parcela = QStringLiteral("1");
  return p;
}

TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_GerarParcelasContasReceber")) {
  setCaption(QStringLiteral("Gerar Parcelas Contas Receber"));
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->setToolTip(QStringLiteral("Grava e fecha a tela"));
  ToolBar1->addControl(B_OK);
  B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
  auto* g = new QGridLayout(ClientArea);
  Edit1 = new TEdit(this, ClientArea, QStringLiteral("Edit1"));
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Parcelas")), 0, 0);
  g->addWidget(Edit1, 0, 1);
  AdrockRadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("AdrockRadioGroup1"));
  AdrockRadioGroup1->setItems({QStringLiteral("Fixo"), texto("Projeção Dias")});
  g->addWidget(AdrockRadioGroup1, 1, 0, 1, 2);
  Edit2 = new TEdit(this, ClientArea, QStringLiteral("Edit2"));
  Edit2->setText(QStringLiteral("30"));
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("Label2"), QStringLiteral("Prazo")), 2, 0);
  g->addWidget(Edit2, 2, 1);
  Label3 = new TLabel(this, ClientArea, QStringLiteral("Label3"), QStringLiteral("--"));
  g->addWidget(Label3, 3, 1);
  Label4 = new TLabel(this, ClientArea, QStringLiteral("Label4"), QStringLiteral("Valor Parcela"));
  Label7 = new TLabel(this, ClientArea, QStringLiteral("Label7"), QStringLiteral("--"));
  g->addWidget(Label4, 4, 0);
  g->addWidget(Label7, 4, 1);
  AdrockRadioGroup1->OnClick = [this](TComponent*) { AdrockRadioGroup1Click(); };
  Edit1->OnExit = [this](TComponent*) { Edit1Exit(); };
}

TF_GerarParcelasContasReceber::~TF_GerarParcelasContasReceber() {
  // The global is cleared only when it points to this form; destroying another instance must not
  // drop the one in use.
  if (F_GerarParcelasContasReceber == this)
    F_GerarParcelasContasReceber = nullptr;
  // Called here while the members of this class still exist; they are destroyed only after this
  // body ends, and the control handlers capture this form.
  destroyComponents();
}

void TF_GerarParcelasContasReceber::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Each showing starts at 0, so a form closed without a run does not hand the caller the key of
  // an earlier one.
  v_new_sequencial = 0;
  // No click has happened yet when the form appears, so the handler is called directly to match
  // the visible fields to the selected option.
  AdrockRadioGroup1Click();
}

void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click() {
  const bool fixo = AdrockRadioGroup1->ItemIndex() == 0;
  Label3->setVisible(fixo);
  Edit2->setVisible(!fixo);
}

void TF_GerarParcelasContasReceber::Edit1Exit() {
  // Only warns and puts the focus back; it does not block anything, which is why B_OKClick tests
  // the same field again.
  if (Edit1->text().trimmed().isEmpty()) {
    MessageDlg(texto("Digite a quantidade de parcelas !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (Edit1->isVisible())
      Edit1->setFocus();
    return;
  }
  Label4->show();
  Label7->show();
}

void TF_GerarParcelasContasReceber::B_OKClick(TComponent*) {
  const QString quantidade = Edit1->text().trimmed();
  if (quantidade.isEmpty()) {
    MessageDlg(texto("Digite a quantidade de parcelas !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (Edit1->isVisible())
      Edit1->setFocus();
    return;
  }
  bool ok = false;
  const int n = quantidade.toInt(&ok);
  if (!ok)
    throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(quantidade).toStdString());
  const bool projecao = AdrockRadioGroup1->ItemIndex() == 1;
  if (MessageDlg(texto("Confirma a criação das parcelas?"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The copy below selects the title from the table by its key, so edits still pending in the
  // editor have to be stored before it. An exception here ends the run before any instalment
  // exists.
  if (gravaTitulo)
    gravaTitulo();
  int prazo = 0;
  if (projecao) {
    prazo = Edit2->text().trimmed().toInt(&ok);
    if (!ok)
      throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(Edit2->text()).toStdString());
  }
  QDate vencimento = vencimentoOriginal;
  const QString separador = RetornaValor(QStringLiteral("ZORDA_FIN.PARAMETROS"), QStringLiteral("SEPARADOR_SUFIXO_PARCELA"),
                                         QStringLiteral("CODIGO_EMPRESA"), QString(), empresa)
                                .toString();
  const PartesNumeroTitulo partes = divideNumeroTitulo(numeroTitulo, separador);
  bool inteiro = false;
  // Numbering goes on after the current instalment: "1234-1" with three copies gives 2, 3 and 4. A
  // part that is not a whole number starts the series at 1.
  int c = partes.parcela.toInt(&inteiro) + 1;
  if (!inteiro)
    c = 1;
  // The key of the last instalment this run created (0: none yet).
  double criada = 0;
  for (int i = 1; i <= n; ++i) {
    // The term is added to the previous due date, not to the original: with 30 days, a title due
    // on 10 January gives 9 February, then 30 days after that. In fixed mode every copy keeps the
    // original date.
    if (projecao)
      vencimento = vencimento.addDays(prazo);
    v_new_sequencial = ProximoSequencial(QStringLiteral("zorda_fin.sq_titulo_receber"));
    // The first copy uses the number computed above the loop; only later ones advance it.
    if (i > 1)
      ++c;
    v_numero_titulo = FormataNumeroTitulo(partes.prefixo, QString(), QString(), empresa, c);
    auto dup = novaQuery(QStringLiteral("select count(1) contador from zorda_fin.titulo_receber T where T.numero_titulo = :numero"
                                        " and T.codigo_empresa = :empresa and T.sequencial_especie_titulo = :especie"
                                        " and T.data_emissao = :data_emissao and T.codigo_cliente = :cliente"));
    dup->paramByName(QStringLiteral("numero")).setValue(v_numero_titulo);
    dup->paramByName(QStringLiteral("empresa")).setValue(empresa);
    dup->paramByName(QStringLiteral("especie")).setValue(especie);
    // A null QTime makes Qt use midnight, so the comparison is made with the bare date.
    dup->paramByName(QStringLiteral("data_emissao")).setValue(QDateTime(emissao, QTime()));
    dup->paramByName(QStringLiteral("cliente")).setValue(cliente);
    dup->open();
    if (dup->field(0).asInteger() > 0) {
      MessageDlg(texto("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, data emissão, espécie e empresa!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // The key drawn for this number made no title: the caller shows the last one that exists.
      v_new_sequencial = criada;
      // Ends the whole run, not just this round; the copies made in earlier rounds stay.
      return;
    }
    InsereClausulaIn(33, v_new_sequencial);
    // kColunas appears in both the insert list and the select, which keeps targets and sources in
    // the same order. The key, both due dates and the number come from parameters; any other
    // column left out of kColunas takes its table default instead of the original's value.
    auto copia = novaQuery(QStringLiteral("BEGIN insert into ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, DATA_VENCIMENTO_ORIGINAL,"
                                          " DATA_VENCIMENTO, NUMERO_TITULO, ") +
                           QLatin1String(kColunas) +
                           QStringLiteral(") SELECT :NOVO, :DATA_VENCIMENTO, :DATA_VENCIMENTO, :NUMERO, ") + QLatin1String(kColunas) +
                           QStringLiteral(" FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :ATUAL;") +
                           (devolucao ? QStringLiteral(" END;") : QStringLiteral(" COMMIT; END;")));
    copia->paramByName(QStringLiteral("NOVO")).setValue(v_new_sequencial);
    copia->paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(vencimento, QTime()));
    copia->paramByName(QStringLiteral("NUMERO")).setValue(v_numero_titulo);
    copia->paramByName(QStringLiteral("ATUAL")).setValue(chave);
    try {
      copia->execSql();
    } catch (...) {
      // A failed copy reports 0 even if earlier rounds succeeded, unlike the duplicate case, which
      // reports the last key created.
      v_new_sequencial = 0;
      throw;
    }
    // Recorded only after the insert has succeeded, so a duplicate found in a later round falls
    // back to a title that really exists.
    criada = v_new_sequencial;
  }
  MessageDlg(texto("Parcelas geradas com sucesso !"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  if (Edit1->isVisible())
    Edit1->setFocus();
}

}  // namespace zorda::finance::receivables
