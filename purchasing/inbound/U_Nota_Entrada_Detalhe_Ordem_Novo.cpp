/*
 * Links an inbound invoice to a purchase order and brings that order's items and totals into the
 * invoice. The order number is typed or picked in btnOrdemClick; both ways end in DBEdtOrdemExit,
 * which checks it and stores the order's year and number in the link. Saving with B_GravaClick or
 * B_NovoClick then runs the generation block for that key, reopens the header's item list and lets
 * atualizaDados rewrite the header's totals. The link record, the item list and the invoice belong
 * to the header form, so the order of these steps decides what each one reads.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>

namespace zorda::purchasing::inbound {

using zorda::data::DataSetState;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Ordem_Novo> F_Nota_Entrada_Detalhe_Ordem_Novo;

namespace {

// An order open for delivery: sent, approved, not closed by hand, with an approved item still to
// receive.
constexpr const char* kAberta = R"(O.ENVIADA = 1 AND O.APROVADO = 'S' AND O.DATA_BAIXA IS NULL
  AND EXISTS (SELECT 1 FROM ZORDA_MAT.ITEM_COMPRA IC WHERE IC.ANO_ORDEM_COMPRA = O.ANO AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO
               AND IC.APROVADO = 1 AND NVL(IC.QUANTIDADE_RECEBIDA, 0) < NVL(IC.QUANTIDADE, 0)))";

// The block commits by itself after the procedure, so on success the work is already permanent
// when the call returns, together with anything else pending in the session that ran it.
constexpr const char* kGeraItensOrdem =
    "BEGIN\n zorda_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota, :ano, :ordem);\n  COMMIT; \nEND;";

// The product of value and rate as the NUMBER the query returns, every digit of it, shown to the cent
// half away from zero (1.13 at 0.5 is 0.565: 0,57, where its binary form showed 0,56).
QString dinheiro(double v) {
  return zorda::data::formatDecimal(ora::Exact::fromNumber(v), QStringLiteral("#,##0.00"));
}

}  // namespace

// Matches FO when it is the key itself, shares the key's head office, is that head office, or has
// the key as its own head office. Take a branch with CGC 20 under head office 10: the key is 10,
// so supplier 10 and the suppliers with CGC_MATRIZ 10 match. If supplier 10 has no head office,
// matriz is null and its two comparisons match nothing. MAX keeps each subquery to one row, and an
// unknown supplier gives a null key that matches nobody.
QString TF_Nota_Entrada_Detalhe_Ordem_Novo::familiaFornecedor() {
  // The family's key: the invoice supplier's head office CNPJ, else its own.
  const QString chave = QStringLiteral(
      "(SELECT NVL(MAX(S.CGC_MATRIZ), MAX(S.CGC)) FROM ZORDA_MAT.FORNECEDOR S WHERE S.CODIGO_FORNECEDOR = :FORNECEDOR)");
  const QString matriz = QStringLiteral("(SELECT MAX(M.CGC_MATRIZ) FROM ZORDA_MAT.FORNECEDOR M WHERE M.CGC = ") + chave + QLatin1Char(')');
  return QStringLiteral("(FO.CGC = ") + chave + QStringLiteral(" OR FO.CGC_MATRIZ = ") + matriz + QStringLiteral(" OR FO.CGC = ") + matriz +
         QStringLiteral(" OR FO.CGC_MATRIZ = ") + chave + QLatin1Char(')');
}

// A null or zero index value becomes 1, so the order's value passes through unchanged instead of
// turning null or zero. An order of 100.00 at an index value of 5.20 gives 520.00; with no index
// value it stays 100.00.
QString TF_Nota_Entrada_Detalhe_Ordem_Novo::fatorIndice() {
  return QStringLiteral("NVL(NULLIF(ZORDA_FIN.VALOR_INDICE(O.CODIGO_INDICE, :EMISSAO), 0), 1)");
}

// The header pointer is used at once and kept without ownership, so it must not be null and must
// outlive this form.
TF_Nota_Entrada_Detalhe_Ordem_Novo::TF_Nota_Entrada_Detalhe_Ordem_Novo(TComponent* owner, TF_Nota_Entrada_Detalhe_Novo* cabecalho)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Ordem_Novo")), cabecalho_(cabecalho) {
  setCaption(QStringLiteral("Detalhes Ordem Compra"));
  resize(520, 200);
  // The field is bound to the header's own query, so what is typed here changes the same record
  // the header holds, not a copy.
  DS_Ordem.setDataSet(&cabecalho_->Q_Ordem_Compra_Entregue);
  auto* g = new QGridLayout(ClientArea);
  g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblOrdem"), QStringLiteral("Ordem Compra")), 0, 0);
  DBEdtOrdem = new TDBEdit(this, ClientArea, QStringLiteral("DBEdtOrdem"));
  DBEdtOrdem->setDataSource(&DS_Ordem);
  DBEdtOrdem->setDataField(QStringLiteral("NUMERO_ORDEM"));
  g->addWidget(DBEdtOrdem, 0, 1);
  btnOrdem = new TSpeedButton(this, ClientArea, QStringLiteral("btnOrdem"), QStringLiteral("..."));
  g->addWidget(btnOrdem, 0, 2);
  // The value label spans two columns, the width of the order field and its button in row 0.
  const auto rotulo = [this, g](const char* nome, const char* titulo, int linha) {
    g->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblTitulo") + QLatin1String(nome), QString::fromUtf8(titulo)), linha, 0);
    auto* l = new TLabel(this, ClientArea, QStringLiteral("lbl") + QLatin1String(nome));
    g->addWidget(l, linha, 1, 1, 2);
    return l;
  };
  lblData = rotulo("Data", "Data", 1);
  lblProcesso = rotulo("Processo", "Processo Compra", 2);
  lblValor = rotulo("Valor", "Valor", 3);
  FirstTabField = DBEdtOrdem;
  // The events go through lambdas to virtual methods, so an override in a derived form is the one
  // that runs.
  btnOrdem->OnClick = [this](TComponent* s) { btnOrdemClick(s); };
  DBEdtOrdem->OnExit = [this](TComponent* s) { DBEdtOrdemExit(s); };
  // F3 opens the lookup at any time.
  DBEdtOrdem->OnKeyDown = [this](TComponent*, int& tecla, Qt::KeyboardModifiers) {
    if (tecla == 114)
      btnOrdemClick(btnOrdem);
  };
  SaiOrdem1 = new TMenuItem(this, PopupMenu1, QStringLiteral("SaiOrdem1"), QStringLiteral("Sai Ordem"), ShortCut(VK_RETURN));
  SaiOrdem1->Visible = false;
  SaiOrdem1->OnClick = [this](TComponent* s) { DBEdtOrdemExit(s); };
}

// Clears captions only. These three labels are not bound to data, so the link record is not
// touched.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::limpaRotulos() {
  for (TLabel* l : {lblData, lblProcesso, lblValor})
    l->clear();
}

// The labels would otherwise still show the order of the previous opening. For an existing link
// they stay blank until DBEdtOrdemExit looks the order up.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::FormShow(TComponent* Sender) {
  limpaRotulos();
  TF_DetailGrid2::FormShow(Sender);
}

// Offers the open orders of the supplier family in the shared search window and hands the chosen
// one to DBEdtOrdemExit, the same check a typed number gets.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::btnOrdemClick(TComponent*) {
  zorda::framework::TF_PesquisaGlobal* p = zorda::framework::F_PesquisaGlobal;
  if (!p || !MainTable)
    return;
  zorda::data::DataSet& nota = *cabecalho_->MainTable;
  const QString fator = fatorIndice();
  // The inner quotes belong to the value, since it is pasted into TO_CHAR as an SQL literal. G and
  // D follow the session's numeric characters, and the mask holds up to twelve integer digits.
  const QString mascara = QStringLiteral("'999G999G999G999D99'");
  p->Query.close();
  // The pending value counts approved items still to receive: 10 ordered, 4 received at 2.50
  // leaves 15.00 before the index factor. The delay in days is held at zero for a future or
  // missing delivery date. The last condition leaves an order out while a linked invoice has a
  // status other than 'F', with a null status read as 'A'.
  p->Query.sql().setText(
      QStringLiteral("SELECT /*PRG #1754*/ SUBSTR(O.ANO || '/' || O.NUMERO, 1, 12) \"Ordem Compra\", O.NUMERO_ORDEM \"Documento\","
                     " O.DATA_EMISSAO \"Data\", O.ID_INTEGRACAO \"Cód. NIMBI\","
                     " CASE WHEN O.NUMERO_PROCESSO IS NULL THEN NULL ELSE SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END"
                     " \"Processo Compra\", O.PREVISAO_ENTREGA \"Previsão Entrega\","
                     " GREATEST(NVL(TRUNC(SYSDATE) - TRUNC(O.PREVISAO_ENTREGA), 0), 0) \"Atraso\","
                     " TO_CHAR(NVL(O.VALOR_TOTAL, 0) * ") +
      fator + QStringLiteral(", ") + mascara +
      QStringLiteral(") \"Valor\","
                     " TO_CHAR((SELECT NVL(SUM((NVL(IC.QUANTIDADE, 0) - NVL(IC.QUANTIDADE_RECEBIDA, 0)) * NVL(IC.VALOR_UNITARIO, 0)), 0)"
                     "            FROM ZORDA_MAT.ITEM_COMPRA IC WHERE IC.ANO_ORDEM_COMPRA = O.ANO AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO"
                     "             AND IC.APROVADO = 1 AND NVL(IC.QUANTIDADE_RECEBIDA, 0) < NVL(IC.QUANTIDADE, 0)) * ") +
      fator + QStringLiteral(", ") + mascara +
      QStringLiteral(") \"Vr.Pendente\", IX.DESCRICAO \"Índice\", TO_CHAR(NVL(O.VALOR_TOTAL, 0), ") + mascara +
      QStringLiteral(") \"Valor Índice\","
                     " SUBSTR(NVL((SELECT MAX(CP.DESCRICAO) FROM ZORDA_MAT.COTACAO_COMPRA CC"
                     "   JOIN ZORDA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA"
                     "   JOIN ZORDA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.CODIGO_CONDICAO_PAGAMENTO = CF.CODIGO_CONDICAO_PAGAMENTO"
                     "  WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO"
                     "    AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR),"
                     "  ZORDA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO, O.ANO)), 1, 40) \"Prazo Pagamento\""
                     " FROM ZORDA_MAT.ORDEM_COMPRA O LEFT JOIN ZORDA_FIN.INDICE IX ON IX.CODIGO_INDICE = O.CODIGO_INDICE"
                     " WHERE ") +
      QLatin1String(kAberta) +
      QStringLiteral(" AND O.CODIGO_EMPRESA = :EMPRESA"
                     " AND EXISTS (SELECT 1 FROM ZORDA_MAT.FORNECEDOR FO WHERE FO.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND ") +
      familiaFornecedor() +
      QStringLiteral(")"
                     " AND NOT EXISTS (SELECT 1 FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E"
                     "   JOIN ZORDA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = E.SEQUENCIAL_NOTA_ENTRADA"
                     "  WHERE E.ANO_ORDEM_COMPRA = O.ANO AND E.NUMERO_ORDEM_COMPRA = O.NUMERO AND NVL(N.SITUACAO, 'A') <> 'F')"
                     " ORDER BY O.ANO, O.NUMERO"));
  // The company, supplier and emission date come from the invoice as it stands in the header,
  // including values not yet saved. The emission date feeds both uses of the index factor.
  p->Query.paramByName(QStringLiteral("EMPRESA")).setValue(nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  p->Query.paramByName(QStringLiteral("FORNECEDOR")).setValue(nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value());
  p->Query.paramByName(QStringLiteral("EMISSAO")).setValue(nota.fieldByName(QStringLiteral("DATA_EMISSAO")).value());
  // Returns the second column, the order's document number, because that is what NUMERO_ORDEM and
  // the lookup in DBEdtOrdemExit work with, not the year and number of the first column.
  p->ResultField = 2;
  p->WordSearch = false;
  p->resize(750, p->height());
  const QVariant v = p->Open();
  if (!consulta::escolhido(v))
    return;
  // The record has to be in edit or insert before the field is written. It also makes
  // DBEdtOrdemExit see an editing state, without which it would show the order but not store its
  // key.
  if (MainTable->state() != DataSetState::Edit && MainTable->state() != DataSetState::Insert)
    MainTable->edit();
  MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).setValue(v);
  // DBEdtOrdemExit reads the text of the control and not the field, so the choice is put there too
  // before the call.
  DBEdtOrdem->setText(v.toString());
  DBEdtOrdemExit(DBEdtOrdem);
}

// Looks up the order in the field, shows its date, process and value, and stores its key in the
// link. Outside edit and insert it only refreshes the labels.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::DBEdtOrdemExit(TComponent*) {
  if (!MainTable || !MainTable->isActive())
    return;
  zorda::data::Field& ordem = MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM"));
  const QString texto = DBEdtOrdem->Text().trimmed();
  const bool editando = MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert;
  // The trimmed text is written to the field, so the test in B_GravaClick sees the number without
  // surrounding blanks.
  if (!texto.isEmpty() && editando)
    ordem.setAsString(texto);
  zorda::data::DataSet& nota = *cabecalho_->MainTable;
  // The typed order is looked up without the company and whoever else holds it.
  auto q = consulta::abre(
      (QStringLiteral("SELECT /*PRG #1754*/ O.ANO, O.NUMERO, O.DATA_EMISSAO, O.ANO_PROCESSO, O.NUMERO_PROCESSO,"
                      " NVL(O.VALOR_TOTAL, 0) * ") +
       fatorIndice() +
       QStringLiteral(" VALOR FROM ZORDA_MAT.ORDEM_COMPRA O WHERE TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO) AND ") + QLatin1String(kAberta) +
       QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_MAT.FORNECEDOR FO WHERE FO.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR AND ") +
       familiaFornecedor() + QStringLiteral(") ORDER BY O.ANO, O.NUMERO"))
          .toUtf8()
          .constData(),
      {{"NUMERO", texto},
       {"FORNECEDOR", nota.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value()},
       {"EMISSAO", nota.fieldByName(QStringLiteral("DATA_EMISSAO")).value()}});
  // A blank text and an order that is unknown, not open or outside the supplier family all get the
  // same message. The field is emptied only while editing, since a record being browsed can't be
  // written.
  if (texto.isEmpty() || q->isEmpty()) {
    limpaRotulos();
    MessageDlg(QStringLiteral("Ordem de Compra não cadastrada ou já baixada!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (editando)
      consulta::limpa(ordem);
    return;
  }
  // If several open orders share the document number, the first by year and number is used:
  // 2022/40 comes before 2023/7.
  lblData->setCaption(q->fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
  // Without a process number the label stays blank, where joining the parts would show a lone year
  // and slash.
  lblProcesso->setCaption(q->fieldByName(QStringLiteral("NUMERO_PROCESSO")).isNull()
                              ? QString()
                              : q->fieldByName(QStringLiteral("ANO_PROCESSO")).asString() + QLatin1Char('/') +
                                    q->fieldByName(QStringLiteral("NUMERO_PROCESSO")).asString());
  lblValor->setCaption(dinheiro(q->fieldByName(QStringLiteral("VALOR")).asFloat()));
  if (editando) {
    // Year and number are the order's real key; the generation block takes these two, not the
    // document number.
    MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).setValue(q->fieldByName(QStringLiteral("ANO")).value());
    MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).setValue(q->fieldByName(QStringLiteral("NUMERO")).value());
  }
}

// Starts a transaction if none is open and ends whichever one is open, also one the caller had
// started: commit on success, rollback on failure. The error goes on to the caller, so the steps
// after the call don't run. The state is asked again before each end, so a transaction already
// finished is not ended twice.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::geraItens(const QVariant& nota, const QVariant& ano, const QVariant& numero) {
  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  if (!db->inTransaction())
    db->startTransaction();
  try {
    consulta::executa(kGeraItensOrdem, {{"sequencial_nota", nota}, {"ano", ano}, {"ordem", numero}});
  } catch (...) {
    if (db->inTransaction())
      db->rollback();
    throw;
  }
  if (db->inTransaction())
    db->commit();
}

// Does its work only when the header's flag is 1 and its items tab is visible; otherwise it
// returns with nothing changed.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::GeraItemEntrada() {
  if (cabecalho_->GERAR_ITEM_ENTRADA != 1 || !cabecalho_->TS_Itens->TabVisible())
    return;
  // The link is saved first because atualizaDados reads the linked orders from the database, where
  // an unsaved link would not be counted.
  Grava();
  zorda::data::DataSet& nota = *cabecalho_->MainTable;
  const QVariant chave = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
  geraItens(chave, MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value(),
            MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value());
  // The open list doesn't hold the lines just generated, so it is closed and read again for this
  // invoice.
  cabecalho_->Q_Item_Entrada.close();
  cabecalho_->Q_Item_Entrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(chave);
  cabecalho_->Q_Item_Entrada.open();
  atualizaDados();
}

// Refuses a blank order number and leaves the window open for another try. An error during saving
// or generation also leaves it open, because Close is not reached.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_GravaClick(TComponent*) {
  limpaRotulos();
  if (MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM")).asString().trimmed().isEmpty()) {
    MessageDlg(QStringLiteral("Ordem de Compra inválida!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  GeraItemEntrada();
  Close();
}

// Saves the link, generates its items and leaves the form on a new empty link, so several orders
// can be entered in a row.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::B_NovoClick(TComponent* Sender) {
  // Copied before the base call, because after it the table stands on the new record and these
  // fields no longer hold the saved link's key.
  const QVariant nota = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
  const QVariant ano = MainTable->fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).value();
  const QVariant numero = MainTable->fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).value();
  // The base "Novo": the link saved (a refused save stops here) and a new one started.
  TF_DetailGrid2::B_NovoClick(Sender);
  geraItens(nota, ano, numero);
  // The new empty link is dropped while the list is read again, and started once more after it.
  MainTable->cancel();
  MainTable->close();
  MainTable->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
  MainTable->open();
  cabecalho_->Q_Item_Entrada.close();
  cabecalho_->Q_Item_Entrada.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
  cabecalho_->Q_Item_Entrada.open();
  // Runs after the saved link is in the database and before the new one starts, so the totals
  // cover the stored orders. The insert comes last, since closing and reopening the list would
  // drop it.
  atualizaDados();
  MainTable->insert();
  limpaRotulos();
}

// Computes the invoice's totals afresh from all its linked orders instead of adding to what is
// there, so running it twice gives the same result. With no linked order the three totals become
// zero.
void TF_Nota_Entrada_Detalhe_Ordem_Novo::atualizaDados() {
  zorda::data::DataSet& nota = *cabecalho_->MainTable;
  // The discount counts only if the company's parameter is 1. An item without a material counts as
  // a product; a service needs a material of type 'S'. Orders with 100 in products and 20 in
  // services, and with 50 in products, give 150 and 20.
  auto q = consulta::abre(R"(SELECT /*PRG #1754*/ O.ANO, O.NUMERO,
  CASE WHEN NVL(PM.CONSIDERA_DESC_OC_NE, 0) = 1 THEN NVL(O.VALOR_DESCONTOS, 0) ELSE 0 END DESCONTO,
  NVL(O.IPI, 0) IPI, NVL(O.VALOR_ACRESCIMOS, 0) ACRESCIMO,
  NVL((SELECT SUM(NVL(IC.VALOR_TOTAL, 0)) FROM ZORDA_MAT.ITEM_COMPRA IC LEFT JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL
        WHERE IC.ANO_ORDEM_COMPRA = O.ANO AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO AND NVL(M.TIPO_MATERIAL, 'M') <> 'S'), 0) PRODUTOS,
  NVL((SELECT SUM(NVL(IC.VALOR_TOTAL, 0)) FROM ZORDA_MAT.ITEM_COMPRA IC JOIN ZORDA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL
        WHERE IC.ANO_ORDEM_COMPRA = O.ANO AND IC.NUMERO_ORDEM_COMPRA = O.NUMERO AND M.TIPO_MATERIAL = 'S'), 0) SERVICOS
FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN ZORDA_MAT.ORDEM_COMPRA O ON O.ANO = E.ANO_ORDEM_COMPRA AND O.NUMERO = E.NUMERO_ORDEM_COMPRA
  LEFT JOIN ZORDA_MAT.PARAMETRO_MATERIAIS PM ON PM.CODIGO_EMPRESA = O.CODIGO_EMPRESA
WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA
ORDER BY E.ID_ORDEM_COMPRA_ENTREGUE)",
                          {{"NOTA", nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
  // The orders' sums on the decimals.
  using zorda::data::Currency;
  Currency desconto, ipi, acrescimo, produtos, servicos;
  for (q->first(); !q->eof(); q->next()) {
    desconto += q->fieldByName(QStringLiteral("DESCONTO")).asCurrency();
    ipi += q->fieldByName(QStringLiteral("IPI")).asCurrency();
    acrescimo += q->fieldByName(QStringLiteral("ACRESCIMO")).asCurrency();
    produtos += q->fieldByName(QStringLiteral("PRODUTOS")).asCurrency();
    servicos += q->fieldByName(QStringLiteral("SERVICOS")).asCurrency();
  }
  // The invoice is put in edit if needed, and this method does not post it, so the new totals wait
  // for the header's own save.
  if (nota.state() != DataSetState::Edit && nota.state() != DataSetState::Insert)
    nota.edit();
  nota.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).setAsCurrency(produtos);
  nota.fieldByName(QStringLiteral("VALOR_SERVICO")).setAsCurrency(servicos);
  nota.fieldByName(QStringLiteral("VALOR_IPI")).setAsCurrency(ipi);
  // The fields' exits below judge the expenses against the product total just taken.
  cabecalho_->new_total_produtos = produtos.toDouble();
  // The discount is written if it is above zero and there are products, or whenever there are
  // services. With products 150, services 0 and discount 0 the invoice keeps the discount it had;
  // with services 20 and discount 0 it is overwritten with zero. The header's exit handler runs
  // after the write, as if the user had left the field.
  if ((desconto > Currency() && produtos > Currency()) || servicos > Currency()) {
    nota.fieldByName(QStringLiteral("DESCONTOS")).setAsCurrency(desconto);
    cabecalho_->DBEdtDescontosExit(cabecalho_->DBEdtDescontos);
  }
  // The same rule for the additions, applied after the discount is settled.
  if ((acrescimo > Currency() && produtos > Currency()) || servicos > Currency()) {
    nota.fieldByName(QStringLiteral("DESPESAS_ACESSORIAS")).setAsCurrency(acrescimo);
    cabecalho_->DBEdtDespesasExit(cabecalho_->DBEdtDespesas);
  }
}

}  // namespace zorda::purchasing::inbound
