/*
 * Offers a client's open receivable titles with a tick box and records the ticked ones as
 * compensation entries of an invoice. Client, currency and company have to be on the query before
 * abre, which binds the invoice key and opens it. Ticks live in the SELECIONADO field of the
 * loaded rows, where the three buttons change them through marca and B_OKClick reads them back.
 * The chosen keys then pass through the CLAUSULA_IN table to a single INSERT. InseriuCompensacao
 * and the modal result carry the outcome to whoever opened the form.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Titulos_Compensacao.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

TF_Nota_Entrada_Detalhe_Titulos_Compensacao::TF_Nota_Entrada_Detalhe_Titulos_Compensacao(TComponent* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Titulos_Compensacao")) {
  setCaption(QStringLiteral("Adicionar Títulos a Receber"));
  resize(900, 420);
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_OK->setToolTip(QStringLiteral("Adiciona à Compensação"));
  ToolBar1->addControl(B_OK);
  B_Sair->setCaption(QStringLiteral("&Cancela"));
  auto* l = new QVBoxLayout(ClientArea);
  grdTitulos = new TcxGridDBTableView(this, ClientArea, QStringLiteral("grdTitulos"));
  // The tick column starts from the read-only helper like the others, so its flags have to be
  // reversed for the user to be able to change it.
  TColumn tick = readOnlyColumn("SELECIONADO", "", 24);
  tick.ReadOnly = false;
  tick.CheckBox = true;
  tick.Editable = true;
  std::vector<TColumn> colunas{tick,
                               readOnlyColumn("CODIGO_EMPRESA", "Empresa", 60),
                               readOnlyColumn("CODIGO_EMPRESA_LOCAL", "Empresa Local", 80),
                               readOnlyColumn("ESPECIE", "Espécie", 60),
                               readOnlyColumn("SEQUENCIAL_TITULO_RECEBER", "Chave", 70),
                               readOnlyColumn("NUMERO_TITULO", "Título", 90),
                               readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
                               readOnlyColumn("DATA_VENCIMENTO", "Vencimento", 80),
                               readOnlyColumn("FAVORECIDO", "Favorecido", 200),
                               readOnlyColumn("CIFRA", "Moeda", 50),
                               readOnlyColumn("VALOR_ABERTO", "Valor", 90)};
  // This relies on VALOR_ABERTO being the last column; one added after it would take the format
  // instead.
  colunas.back().DisplayFormat = QStringLiteral("###,###,##0.00");
  grdTitulos->setColumns(colunas);
  grdTitulos->setFooterSummaries({{QStringLiteral("VALOR_ABERTO"), TSummaryKind::skSum, QStringLiteral("###,###,##0.00")}});
  grdTitulos->setDataSource(&DS_Titulo_Compensacao);
  l->addWidget(grdTitulos, 1);
  auto* b = new QHBoxLayout();
  btnDesmarcarTodos = new TSpeedButton(this, ClientArea, QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnSelecionarTodos = new TSpeedButton(this, ClientArea, QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
  btnInverterSelecao = new TSpeedButton(this, ClientArea, QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter Seleção"));
  for (TSpeedButton* x : {btnDesmarcarTodos, btnSelecionarTodos, btnInverterSelecao})
    b->addWidget(x);
  b->addStretch();
  l->addLayout(b);
  Q_Titulo_Compensacao.setConnection(&zorda::framework::DataModule_Library->Database1);
  // SELECIONADO is a constant 0 in the SELECT, not a table column. Cached updates let edit and
  // post change it in memory, without an attempt to write the tick to the database.
  Q_Titulo_Compensacao.setCachedUpdates(true);
  // A null or zero MOEDA or CODIGO_EMPRESA switches that filter off, while CODIGO_CLIENTE is
  // compared directly, so a null client gives no rows. The NOT EXISTS leaves out titles already
  // recorded for this same invoice, which keeps a second visit from offering them again. Settled
  // titles and those with nothing open are dropped too. FAVORECIDO takes the client name and falls
  // back to the EMPENHO description.
  Q_Titulo_Compensacao.sql().setText(QStringLiteral(R"(SELECT /*PRG #1754*/ 0 SELECIONADO, R.SEQUENCIAL_TITULO_RECEBER, R.CODIGO_EMPRESA,
  R.CODIGO_EMPRESA_LOCAL, E.CODIGO_ESPECIE ESPECIE, R.NUMERO_TITULO, R.DATA_EMISSAO, R.DATA_VENCIMENTO,
  SUBSTR(NVL(C.NOME, EM.DESCRICAO), 1, 40) FAVORECIDO, I.CIFRA,
  ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO
FROM ZORDA_FIN.TITULO_RECEBER R
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = R.CODIGO_CLIENTE
  LEFT JOIN ZORDA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = R.CODIGO_EMPENHO
  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = R.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ZORDA_FIN.INDICE I ON I.CODIGO_INDICE = R.CODIGO_INDICE
WHERE R.DATA_BAIXA IS NULL AND R.CODIGO_CLIENTE = :CODIGO_CLIENTE
  AND (NVL(:MOEDA, 0) = 0 OR R.CODIGO_INDICE = :MOEDA)
  AND (NVL(:CODIGO_EMPRESA, 0) = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)
  AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO X WHERE X.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
                  AND X.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER)
  AND ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER) > 0
ORDER BY R.DATA_VENCIMENTO, R.SEQUENCIAL_TITULO_RECEBER)"));
  B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
  // The argument is the mode of marca: 0 clears, 1 ticks and 2 inverts.
  btnDesmarcarTodos->OnClick = [this](TComponent*) { marca(0); };
  btnSelecionarTodos->OnClick = [this](TComponent*) { marca(1); };
  btnInverterSelecao->OnClick = [this](TComponent*) { marca(2); };
}

// Reopening reads SELECIONADO as 0 again, so earlier ticks are lost.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::abre() {
  Q_Titulo_Compensacao.close();
  Q_Titulo_Compensacao.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(vSequencialNotaEntrada);
  Q_Titulo_Compensacao.open();
}

void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::FormShow(TComponent* Sender) {
  TF_Single_Form::FormShow(Sender);
  // Cleared at each showing so that a true left by an earlier confirmation is not read as the
  // result of this one.
  InseriuCompensacao = false;
}

// Ticks of 1, 0, 1 become 0, 1, 0 in mode 2; in mode 1 just the middle row is edited. A closed or
// empty query returns at once, as there is no row to move to.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::marca(int modo) {
  zorda::data::Query& q = Q_Titulo_Compensacao;
  if (!q.isActive() || q.isEmpty())
    return;
  // The walk moves the same cursor the grid shows, so the current row is remembered and restored
  // on both the normal and the exception path. The form is disabled meanwhile, and has to be
  // enabled again on both paths or it would stay locked.
  const int atual = q.recNo();
  setEnabled(false);
  try {
    for (q.first(); !q.eof(); q.next()) {
      const int valor = q.fieldByName(QStringLiteral("SELECIONADO")).asInteger();
      // When inverting, a value other than 1 counts as not ticked and becomes 1.
      const int novo = modo == 2 ? (valor == 1 ? 0 : 1) : modo;
      if (novo != valor) {
        q.edit();
        q.fieldByName(QStringLiteral("SELECIONADO")).setAsInteger(novo);
        q.post();
      }
    }
  } catch (...) {
    setEnabled(true);
    q.setRecNo(atual);
    throw;
  }
  setEnabled(true);
  q.setRecNo(atual);
}

// The keys are gathered in full before anything is written, so an empty choice aborts with the
// database untouched and the form still open.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_OKClick(TComponent*) {
  zorda::data::Query& q = Q_Titulo_Compensacao;
  QList<double> escolhidos;
  if (q.isActive())
    for (q.first(); !q.eof(); q.next())
      if (q.fieldByName(QStringLiteral("SELECIONADO")).asString() == QLatin1String("1"))
        escolhidos << q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
  if (escolhidos.isEmpty()) {
    MessageDlg(QStringLiteral("Não há Títulos selecionados!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  // The number 3 names the key list and must match CHAVE = 3 in the INSERT below. The list is
  // cleared first, since keys left from an earlier use would otherwise be inserted as well.
  zorda::framework::LimpaClausulaIn(3);
  for (double r : escolhidos)
    zorda::framework::InsereClausulaIn(3, r);
  // In the statement below, the sort by due date sits in an inner SELECT because Oracle does not
  // accept NEXTVAL in a query block that has its own ORDER BY. The sequence numbers are thus drawn
  // over rows already sorted.
  InseriuCompensacao = true;
  // Stored at once, outside the add: a later failure of the add keeps them for the next add to fill.
  consulta::executa(R"(INSERT /*PRG #1754*/ INTO ZORDA_MAT.NOTA_ENTRADA_COMPENSACAO (ID_NOTA_ENTRADA_COMPENSACAO, SEQUENCIAL_NOTA_ENTRADA,
  SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_TITULO_PAGAR)
SELECT ZORDA_MAT.SQ_NOTA_ENTRADA_COMPENSACAO.NEXTVAL, :NOTA, X.SEQUENCIAL_TITULO_RECEBER, NULL FROM (
  SELECT R.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER R
  WHERE R.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = 3)
  ORDER BY R.DATA_VENCIMENTO) X)",
                    {{"NOTA", vSequencialNotaEntrada}});
  // Reached only when the INSERT did not throw, so mrOk means the entries were written.
  setModalResult(mrOk);
}

// Leaving by this button reports that nothing was inserted, whatever the flag held before.
void TF_Nota_Entrada_Detalhe_Titulos_Compensacao::B_SairClick(TComponent* Sender) {
  TF_Single_Form::B_SairClick(Sender);
  InseriuCompensacao = false;
}

}  // namespace zorda::purchasing::inbound
