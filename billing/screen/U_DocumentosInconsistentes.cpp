/*
 * Shows a company's outgoing invoices with the state of their electronic documents, and makes the
 * billing dashboard's counters clickable. One SQL text carries its optional conditions as named
 * blocks, and a panel code is translated into the names of the blocks that apply to it. A click
 * runs from the event filter to the billing screen's ExibeDocumentosPainel with that code, and the
 * registration at the end takes the same path. In the other direction, the dialog's button hands
 * the loads of the listed invoices to the billing screen through IN list 99, refreshes that screen
 * and closes.
 */
#include "billing/screen/U_DocumentosInconsistentes.h"

#include "billing/screen/U_Faturamento.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/screenregistry.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::framework::DataModule_Library;

namespace {

// The company's outgoing invoices of the billing run with their NF-e; the named blocks narrow them
// down. Over the whole result: the invoices, the authorised ones and the loads' date range.
const char* const kDocumentos = R"(SELECT TMP.* FROM (
SELECT NVL(MNF.CODIGO, MCP.CODIGO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, N.SEQUENCIAL_ROMANEIO,
       SUBSTR(ZORDA_NFE.DESCRICAO_SITUACAO(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(ZORDA_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,
       DECODE(NVL(PED.REENTREGA, 0), 1, 'Sim', 'Não') REENTREGA,
       ENT.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NF.NOME_DEST, NF.DATA_EMISSAO,
       COUNT(*) OVER () NOTAS_FISCAIS,
       SUM(CASE WHEN N.SITUACAO IN ('C', 'R', 'I')
                  OR (N.SITUACAO = 'G' AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) <> 0) THEN 1 ELSE 0 END) OVER () NOTAS_IMPRESSAS,
       MIN(TRUNC(R.DATA)) OVER () MENOR_DATA,
       MAX(TRUNC(R.DATA)) OVER () MAIOR_DATA
  FROM ZORDA_MAT.NOTA_SAIDA N
  JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
  LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO
  LEFT JOIN ZORDA_VEN.PEDIDO PED ON PED.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
  LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = PED.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD MNF ON MNF.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN ZORDA_FIS.MODELO_DOCUMENTO_EFD MCP ON MCP.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN ZORDA_VEN.ENTIDADE ENT ON ENT.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
 WHERE N.ORIGEM = 'A'
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
   /*CRITERIO-DATA-SAIDA(I)*/ AND N.DATA_SAIDA = :DATA_FATURAMENTO /*CRITERIO-DATA-SAIDA(F)*/
   /*CRITERIO-EMISSAO-NORMAL(I)*/ AND NF.FORMA_EMISSAO = 1 /*CRITERIO-EMISSAO-NORMAL(F)*/
   /*CRITERIO-FATURADO(I)*/ AND PED.SITUACAO = 'F' /*CRITERIO-FATURADO(F)*/
   /*CRITERIO-AUTORIZADO(I)*/ AND NF.SITUACAO = 'A' /*CRITERIO-AUTORIZADO(F)*/
   /*CRITERIO-DIGITACAO(I)*/ AND NF.SITUACAO = 'D' /*CRITERIO-DIGITACAO(F)*/
   /*CRITERIO-PROCESSAMENTO(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-PROCESSAMENTO(F)*/
   /*CRITERIO-CONTINGENCIA(I)*/ AND NF.SITUACAO = 'P' /*CRITERIO-CONTINGENCIA(F)*/
   /*CRITERIO-EMISSAO-CONTINGENCIA(I)*/ AND NF.FORMA_EMISSAO IN (2, 3, 4, 5) /*CRITERIO-EMISSAO-CONTINGENCIA(F)*/
   /*CRITERIO-CONTINGENCIA-ANTERIORES(I)*/ AND N.DATA_SAIDA < :DATA_FATURAMENTO /*CRITERIO-CONTINGENCIA-ANTERIORES(F)*/
   /*CRITERIO-DENEGADO(I)*/ AND NF.SITUACAO = 'G' /*CRITERIO-DENEGADO(F)*/
   /*CRITERIO-CANCELADA(I)*/ AND NF.SITUACAO = 'C' /*CRITERIO-CANCELADA(F)*/
) TMP
 WHERE 1 = 1
   /*CRITERIO-FATURADO-02(I)*/ AND TMP.NOTAS_IMPRESSAS < TMP.NOTAS_FISCAIS /*CRITERIO-FATURADO-02(F)*/
 ORDER BY TMP.NUMERO_DOCUMENTO)";

// Clicks on a dashboard panel or its count.
class CliquePainel : public QObject {
 public:
  // The parent is the widget being watched, so Qt frees the filter together with it and no caller
  // has to keep the pointer.
  CliquePainel(TF_Faturamento* tela, QString codigo, QObject* parent)
      : QObject(parent), tela_(tela), codigo_(std::move(codigo)) {}

 protected:
  // Acts on the release of the left button only; every other event returns false and reaches the
  // widget as usual. Returning true consumes the release, so a click on a counter does not travel
  // on to the panel around it, whose own filter would handle the same click again.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton)
      return false;
    dispatchEvent(tela_, [this] { tela_->ExibeDocumentosPainel(codigo_); });
    return true;
  }

 private:
  TF_Faturamento* tela_;
  QString codigo_;
};

}  // namespace

// DataModule_Library must already exist, since the query takes its database from it here. The
// constructor only sets up the SQL text and the grid; it does not open the query, because the
// blocks and parameters depend on the panel chosen.
TF_DocumentosInconsistentes::TF_DocumentosInconsistentes(TComponent* owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_DocumentosInconsistentes")),
      Q_DocumentosInconsistentes(&DataModule_Library->Database1),
      DS_DocumentosInconsistentes(&Q_DocumentosInconsistentes) {
  setCaption(QStringLiteral("Documentos Inconsistentes"));
  B_Localiza->setCaption(QStringLiteral("Exibir Notas"));
  B_Localiza->setHint(QStringLiteral("Exibir as notas inconsistentes na tela principal"));
  b_detalhe->setVisible(false);
  b_imprime->setVisible(false);

  Q_DocumentosInconsistentes.name = QStringLiteral("Q_DocumentosInconsistentes");
  // The text is read as UTF-8 because it contains accented literals such as 'Não', which would
  // otherwise reach the database garbled.
  Q_DocumentosInconsistentes.sql().setText(QString::fromUtf8(kDocumentos));

  auto* layout = new QVBoxLayout(ClientArea);
  cxGridDocumentosDBTableView1 = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridDocumentosDBTableView1"));
  const auto col = readOnlyColumn;
  // The first argument of each column has to match an alias of the SQL. The window values
  // NOTAS_FISCAIS, NOTAS_IMPRESSAS, MENOR_DATA and MAIOR_DATA have no column, as they repeat the
  // same figure on each row.
  cxGridDocumentosDBTableView1->setColumns(
      {col("MODELO", "Mod", 40), col("ESPECIE", "Esp", 45), col("SERIE", "Série", 45),
       col("NUMERO_DOCUMENTO", "Documento", 80), col("SEQUENCIAL_ROMANEIO", "Romaneio", 70),
       col("SITUACAO_NOTA", "Situação", 130), col("MODO", "Modo", 130), col("REENTREGA", "Reentrega", 70),
       col("CODIGO_ENTIDADE_DEST", "Destinatário", 85), col("NOME_DEST", "Razão Social", 240),
       col("DATA_EMISSAO", "Emissão", 80)});
  cxGridDocumentosDBTableView1->ReadOnly = true;
  cxGridDocumentosDBTableView1->setDataSource(&DS_DocumentosInconsistentes);
  layout->addWidget(cxGridDocumentosDBTableView1);
  resize(1000, 480);
}

// Names of the blocks that kDocumentos contains, each matching a pair of (I) and (F) markers
// there, so a block added to or renamed in the SQL must be changed here too. CRITERIO-FATURADO-02
// stands outside the inner select because it compares window counts: with 5 invoices of which 4
// count as printed all 5 rows stay, with 5 of 5 none do.
const QStringList& TF_DocumentosInconsistentes::blocos() {
  static const QStringList todos = {
      QStringLiteral("CRITERIO-DATA-SAIDA"),        QStringLiteral("CRITERIO-EMISSAO-NORMAL"),
      QStringLiteral("CRITERIO-FATURADO"),          QStringLiteral("CRITERIO-AUTORIZADO"),
      QStringLiteral("CRITERIO-DIGITACAO"),         QStringLiteral("CRITERIO-PROCESSAMENTO"),
      QStringLiteral("CRITERIO-CONTINGENCIA"),      QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"),
      QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES"), QStringLiteral("CRITERIO-DENEGADO"),
      QStringLiteral("CRITERIO-CANCELADA"),         QStringLiteral("CRITERIO-FATURADO-02")};
  return todos;
}

// Blocks to apply for a panel code; an unknown code gives an empty list, which the screen
// registration uses to reject it. For example, "A" gives the day, normal emission and authorised
// blocks, so DATA_SAIDA = the billing date, FORMA_EMISSAO = 1 and SITUACAO = 'A' must all hold.
QStringList TF_DocumentosInconsistentes::blocosDoPainel(const QString& codigo) {
  const QString dia = QStringLiteral("CRITERIO-DATA-SAIDA");
  const QString normal = QStringLiteral("CRITERIO-EMISSAO-NORMAL");
  // Shared by "CO" and "COA". These must not be combined with the normal emission block:
  // FORMA_EMISSAO = 1 and FORMA_EMISSAO IN (2, 3, 4, 5) exclude each other and the list would be
  // empty.
  const QStringList contingencia = {QStringLiteral("CRITERIO-CONTINGENCIA"), QStringLiteral("CRITERIO-EMISSAO-CONTINGENCIA"),
                                    QStringLiteral("CRITERIO-PROCESSAMENTO")};
  if (codigo == QLatin1String("F"))
    return {dia, normal};
  if (codigo == QLatin1String("A"))
    return {dia, normal, QStringLiteral("CRITERIO-AUTORIZADO")};
  if (codigo == QLatin1String("DI"))
    return {dia, normal, QStringLiteral("CRITERIO-DIGITACAO")};
  if (codigo == QLatin1String("P"))
    return {dia, normal, QStringLiteral("CRITERIO-PROCESSAMENTO")};
  if (codigo == QLatin1String("CO"))
    return QStringList{dia} + contingencia;
  // The earlier-days block replaces the day block instead of joining it, since DATA_SAIDA cannot
  // be both equal to the billing date and before it.
  if (codigo == QLatin1String("COA"))
    return QStringList{QStringLiteral("CRITERIO-CONTINGENCIA-ANTERIORES")} + contingencia;
  if (codigo == QLatin1String("D"))
    return {dia, normal, QStringLiteral("CRITERIO-DENEGADO")};
  if (codigo == QLatin1String("C"))
    return {dia, normal, QStringLiteral("CRITERIO-CANCELADA")};
  return {};
}

void TF_DocumentosInconsistentes::B_LocalizaClick(TComponent* Sender) {
  TF_Consult_Form5::B_LocalizaClick(Sender);
  auto& q = Q_DocumentosInconsistentes;
  // Cleared before the query is looked at, so a closed or empty list does not leave the loads of
  // an earlier use behind.
  zorda::framework::LimpaClausulaIn(99);
  QDate menor, maior;
  if (q.isActive() && !q.isEmpty()) {
    // The loop moves the cursor over the whole result. The record number is kept to put the user
    // back on the same row, and the controls are detached so the grid does not follow each step.
    const int rec = q.recNo();
    q.disableControls();
    for (q.first(); !q.eof(); q.next())
      zorda::framework::InsereClausulaIn(99, q.fieldValue(QStringLiteral("SEQUENCIAL_ROMANEIO")));
    q.setRecNo(rec);
    q.enableControls();
    // Both dates are window values over the whole result, so the current row is enough to read
    // them. They are null when no listed invoice has a dated load; the date then stays invalid and
    // the matching field of the billing screen is left as it was.
    menor = q.fieldByName(QStringLiteral("MENOR_DATA")).asDateTime().date();
    maior = q.fieldByName(QStringLiteral("MAIOR_DATA")).asDateTime().date();
  }
  // Without an open billing screen the transfer is skipped and the dialog just closes.
  TF_Faturamento* tela = F_Faturamento.get();
  if (tela) {
    // Each tick refreshes the list on its own.
    for (TCheckBox* cb : {tela->cbPendentes, tela->cbAptosFaturar, tela->cbFaturados, tela->cbAutorizados})
      cb->setChecked(true);
    // Set after the ticks, so the refreshes they cause come before it, and ahead of
    // b_executaClick, so that refresh runs with it. It is set once more afterwards, so the value
    // is 1 whatever the refresh did to it.
    tela->setExibindoNotasPaineis(1);
    tela->b_executaClick(tela);
    tela->setExibindoNotasPaineis(1);
    // The list is not refreshed again for these dates.
    if (menor.isValid())
      tela->DataInicial->setDate(menor);
    if (maior.isValid())
      tela->DataFinal->setDate(maior);
  }
  Close();
}

// Needs the counters already created and placed in their panels, because the parent is looked up
// here. The codes are those that blocosDoPainel knows.
void ligaPaineisDocumentos(TF_Faturamento* tela) {
  const std::pair<TLabel*, const char*> paineis[] = {
      {tela->DBTXT_Faturadas, "F"},    {tela->DBTXT_Autorizadas, "A"},  {tela->DBTXT_Digitacao, "DI"},
      {tela->DBTXT_Processamento, "P"}, {tela->DBTXT_Contingencia, "CO"}, {tela->DBTXT_Anteriores, "COA"},
      {tela->DBTXT_Denegadas, "D"},    {tela->DBTXT_Canceladas, "C"}};
  for (const auto& [contador, codigo] : paineis) {
    const QString c = QString::fromLatin1(codigo);
    contador->installEventFilter(new CliquePainel(tela, c, contador));
    contador->setCursor(Qt::PointingHandCursor);
    // The surrounding panel reacts as well, giving a larger area to click. A counter placed
    // directly on pnlDashBoard gets no such extension, otherwise a click on any free spot of the
    // dashboard would open that one counter's documents.
    if (QWidget* painel = contador->parentWidget(); painel && painel != tela->pnlDashBoard) {
      painel->installEventFilter(new CliquePainel(tela, c, painel));
      painel->setCursor(Qt::PointingHandCursor);
    }
  }
}

namespace {

// As a dashboard panel of the billing screen opens it (F, A, DI, P, CO, COA, D, C).
const ScreenRegistration registro({QStringLiteral("TF_DocumentosInconsistentes"),
                                   {QStringLiteral("PAINEL")}, {QStringLiteral("F")},
                                   [](const QStringList& k) {
                                     // The code is checked before the billing screen is involved,
                                     // so a wrong one ends in a clear error instead of a list
                                     // without its conditions.
                                     if (TF_DocumentosInconsistentes::blocosDoPainel(k[0]).isEmpty())
                                       throw Error(QStringLiteral("No dashboard panel \"%1\"").arg(k[0]));
                                     // The callback holds k by reference, so it has to run before
                                     // this lambda returns.
                                     sobreFaturamentoNoRomaneio(0, [&k](TF_Faturamento& f) { f.ExibeDocumentosPainel(k[0]); });
                                   }});

}  // namespace


}  // namespace zorda::billing
