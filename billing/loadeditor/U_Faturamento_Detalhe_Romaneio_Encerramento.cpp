// The load editor's documents and closing: the national sanitary certificates (tab "Certificado
// Sanitário Nacional"), the carrier's CT-e order (lookup and exit), the pallet count through
// TF_ControlePallet, "&Fechar Romaneio" / "&Reabrir Romaneio" (btnEncerrarClick) and the lock a sealed
// load puts on the editor (BloqueiaPorLacre). Certificates are written as each row is posted; closing
// and reopening write each item and the load row at once, one after another, without one enclosing
// transaction: an error half-way leaves what was already written.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "platform/engine/exact.h"
#include "platform/data/currency.h"

#include "billing/loadeditor/U_ControlePallet.h"
#include "billing/loadeditor/U_FaturamentoRemessaFormacaoLote.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/messages.h"

#include <QItemSelectionModel>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;
using zorda::framework::novaQuery;

namespace {

// The two captions double as the button's state: btnEncerrarClick closes the load when the text
// equals kFechar and reopens it otherwise. Changing the caption elsewhere would change what the
// click does.
const QString kFechar = QStringLiteral("&Fechar Romaneio");
const QString kReabrir = QStringLiteral("&Reabrir Romaneio");
constexpr int kTagLacre = 99;

// Does not return: Abort leaves by an exception, so the caller's remaining steps are skipped and
// code after a refusal can rely on the condition having passed.
[[noreturn]] void recusa(const QString& mensagem, TMsgDlgType tipo) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Blanks alone count as empty, while a zero does not.
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// A number in the general format: no thousands separator, the workstation's decimal separator.
QString geral(double v) {
  // Up to 15 significant digits without trailing zeros: 12.50 gives "12.5", or "12,5" where the
  // separator is a comma.
  QString s = QString::number(v, 'g', 15);
  return s.replace(QLatin1Char('.'), zorda::framework::LibrarySettings::decimalSeparator());
}

// A null reads as 0, so an item with no CANCELADO value counts as not cancelled and one with no
// weight is refused like a zero weight.
double campoNumero(zorda::data::DataSet& ds, const char* nome) {
  const zorda::data::Field& f = ds.fieldByName(QLatin1String(nome));
  return f.isNull() ? 0.0 : f.asFloat();
}

}  // namespace

// Wires the certificate tab, the other tabs' builders and the closing controls. The tabs, buttons
// and popup menu it uses must already exist.
void TF_Faturamento_Detalhe_Romaneio::buildEncerramento() {
  // ---- certificates
  Q_Certificado.setConnection(&DataModule_Library->Database1);
  DS_Certificado.setDataSet(&Q_Certificado);
  Q_Certificado.sql().setText(QStringLiteral("SELECT * FROM ZORDA_VEN.ROMANEIO_CERTIFICADO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
                                             " ORDER BY ID_ROMANEIO_CERTIFICADO"));
  Upd_Certificado.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_VEN.ROMANEIO_CERTIFICADO (ID_ROMANEIO_CERTIFICADO, SEQUENCIAL_ROMANEIO, CERTIFICADO_SANITARIO_NACIONAL)"
      " VALUES (:ID_ROMANEIO_CERTIFICADO, :SEQUENCIAL_ROMANEIO, :CERTIFICADO_SANITARIO_NACIONAL)"));
  // The OLD_ parameters carry the key as it was read, so the statement finds the row whatever the
  // edit did to its fields.
  Upd_Certificado.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_VEN.ROMANEIO_CERTIFICADO SET CERTIFICADO_SANITARIO_NACIONAL = :CERTIFICADO_SANITARIO_NACIONAL"
      " WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO"));
  Upd_Certificado.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_VEN.ROMANEIO_CERTIFICADO WHERE ID_ROMANEIO_CERTIFICADO = :OLD_ID_ROMANEIO_CERTIFICADO"
      " AND SEQUENCIAL_ROMANEIO = :OLD_SEQUENCIAL_ROMANEIO"));
  Q_Certificado.setUpdateObject(&Upd_Certificado);  // each post and delete written at once
  // The key is drawn from the sequence when the row opens, not when it is posted, so an empty row
  // dropped later leaves a gap in the numbers. The load number is filled here because the grid
  // shows only the certificate column.
  Q_Certificado.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ROMANEIO_CERTIFICADO"))
        .setValue(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_ROMANEIO_CERTIFICADO")));
    ds.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(numero("SEQUENCIAL_ROMANEIO"));
  };
  // A row without a number is dropped instead of written, without a word.
  Q_Certificado.beforePost = [](zorda::data::DataSet& ds) {
    if (ds.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).isNull())
      ds.cancel();
  };

  auto* csn = new QVBoxLayout(TabSheet3);
  auto* barra = new QHBoxLayout;
  btn_Adiciona = new TSpeedButton(this, TabSheet3, QStringLiteral("btn_Adiciona"), QStringLiteral("Adiciona"));
  btn_excluir = new TSpeedButton(this, TabSheet3, QStringLiteral("btn_excluir"), QStringLiteral("Exclui"));
  barra->addWidget(btn_Adiciona);
  barra->addWidget(btn_excluir);
  barra->addStretch();
  csn->addLayout(barra);
  DBGrid2 = new TDBGrid(this, TabSheet3, QStringLiteral("DBGrid2"));
  DBGrid2->setDataSource(&DS_Certificado);
  {
    TColumn c{QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL"), QStringLiteral("CSN"), 300};
    c.Editable = true;
    DBGrid2->setColumns({c});
  }
  csn->addWidget(DBGrid2);
  btn_Adiciona->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick);
  btn_excluir->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btn_excluirClick);
  // The detail popup menu on the certificates adds and deletes as the buttons do; a row is changed by typing into it.
  DBGrid2->PopupMenu = PopupMenu2;
  Adiciona1->OnClick = [this](TComponent*) { btn_Adiciona->Click(); };
  Modifica1->Enabled = false;
  Exclui1->OnClick = [this](TComponent*) { btn_excluir->Click(); };
  // Stands in for a column-exit event: moving between rows of the same column does nothing. An
  // invalid new index has column -1, so losing the current cell counts as leaving the column,
  // while the first cell entered, which has no valid predecessor, does not.
  QObject::connect(DBGrid2->selectionModel(), &QItemSelectionModel::currentChanged, DBGrid2,
                   [this](const QModelIndex& atual, const QModelIndex& anterior) {
                     if (anterior.isValid() && atual.column() != anterior.column())
                       DBGrid2ColExit(DBGrid2);
                   });

  // Each of these builds a tab of its own; buildRemessaFormacaoLote is further down.
  buildPagamentoFrete();
  buildArmazem();
  buildRemessaFormacaoLote();

  // ---- closing, CT-e order, pallets
  btnEncerrar->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick);
  btnControlePallet->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnControlePalletClick);
  btnPesquisaPedidoCTe->setEnabled(true);
  btnPesquisaPedidoCTe->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick);
  edtPedidoCTe->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit);
  edtPedidoCTe->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == VK_F3) {
      // The key is consumed, so that the edit does not handle F3 as well once the lookup has run.
      key = 0;
      btnPesquisaPedidoCTe->Click();
    }
  };
}

// The show steps of the closing state: the load's certificates, the pallet button, "&Fechar Romaneio" while the load is not billed, and the lock of a sealed load.
void TF_Faturamento_Detalhe_Romaneio::mostraEncerramento() {
  // Closed first so that the new load number takes effect when the query opens.
  Q_Certificado.close();
  Q_Certificado.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_Certificado.open();
  AbreValePedagio();
  AbrePagamentoFrete();
  btnControlePallet->setVisible(numero("ATIVAR_CONTROLE_PALLET") == 1);
  // Disabled once the load has its billing date, which rules out both closing and reopening from
  // here.
  btnEncerrar->setEnabled(campo("DATA_FATURAMENTO").isNull());
  // Goes by the seal stored in the load row and sets the button's caption. The item editing is
  // settled after it because it follows the button's state.
  BloqueiaPorLacre(campo("NUMERO_LACRE").asString());
  EdicaoItensPorEncerramento();
}

// ---------------------------------------------------------------- certificates

// The grid is put on its first column before the row is appended: moving its cursor afterwards would
// leave the new empty row, which drops it.
void TF_Faturamento_Detalhe_Romaneio::btn_AdicionaClick(TComponent*) {
  DBGrid2->setSelectedIndex(0);
  // A grid on a hidden tab is not given the focus.
  if (DBGrid2->isVisible())
    DBGrid2->setFocus();
  Q_Certificado.append();
}

void TF_Faturamento_Detalhe_Romaneio::btn_excluirClick(TComponent*) {
  // A delete is written to the database at once and asks no question, so only the empty list is
  // caught here.
  if (Q_Certificado.isEmpty()) {
    MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
    return;
  }
  Q_Certificado.deleteRecord();
}

// Leaving a column: a typed number is written and the next empty row opens.
void TF_Faturamento_Detalhe_Romaneio::DBGrid2ColExit(TComponent*) {
  // Posts the row if it has a number, which brings the query back to browse, and then opens the
  // next one. A new row still empty stays in insert and gets no second row after it.
  const DataSetState estado = Q_Certificado.state();
  if ((estado == DataSetState::Edit || estado == DataSetState::Insert) &&
      !Q_Certificado.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).isNull())
    Q_Certificado.post();
  if (Q_Certificado.state() != DataSetState::Insert)
    Q_Certificado.append();
}

// The save handles a certificate row still being typed.
void TF_Faturamento_Detalhe_Romaneio::gravaCertificadoPendente() {
  // Unlike DBGrid2ColExit this opens no further row, so the save goes on without a certificate
  // left in edit.
  const DataSetState estado = Q_Certificado.state();
  if (estado == DataSetState::Edit || estado == DataSetState::Insert) {
    if (Q_Certificado.fieldByName(QStringLiteral("CERTIFICADO_SANITARIO_NACIONAL")).isNull())
      Q_Certificado.cancel();
    else
      Q_Certificado.post();
  }
}

// ---------------------------------------------------------------- export links

void TF_Faturamento_Detalhe_Romaneio::buildRemessaFormacaoLote() {
  // Lists the invoices linked to the load's order items for export, with what each invoice still
  // offers. QUANTIDADE_ENVIADA is the invoice's quantity of the material less what other order
  // items took from it; the row's own share is not deducted. With 100 on the invoice, 30 taken by
  // others and 20 by this row, it shows 70 beside the 20.
  Q_ItemPedidoExportacao.setConnection(&DataModule_Library->Database1);
  DS_ItemPedidoExportacao.setDataSet(&Q_ItemPedidoExportacao);
  Q_ItemPedidoExportacao.sql().setText(QStringLiteral(R"(SELECT PD.SEQUENCIAL_PEDIDO, CLP.RAZAO_SOCIAL CLIENTE_PEDIDO, NS.NOTA_SAIDA, NS.SERIE,
       NS.DATA_EMISSAO, CL.RAZAO_SOCIAL CLIENTE_NFE, PR.CODIGO_PRODUTO, PR.DESCRICAO DESCRICAO_PRODUTO,
       (SELECT SUM(INF.QUANTIDADE) FROM ZORDA_NFE.ITEM_NOTA INF
         WHERE INF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND INF.CODIGO_MATERIAL = PR.CODIGO_MATERIAL)
         - NVL((SELECT SUM(O.QUANTIDADE_EXPORTADA) FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO O
                 WHERE O.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND O.CODIGO_MATERIAL = I.CODIGO_MATERIAL
                   AND O.SEQUENCIAL_ITEM_PEDIDO <> I.SEQUENCIAL_ITEM_PEDIDO), 0) QUANTIDADE_ENVIADA,
       I.QUANTIDADE_EXPORTADA,
       PD.NUMERO_PEDIDO || ' - ' || CLP.RAZAO_SOCIAL QUEBRA_1_PEDIDO,
       'Formação Lote ' || ' - ' || NS.NOTA_SAIDA || ' - Série: ' || NS.SERIE || ' - Emissão: ' || NS.DATA_EMISSAO
         || ' -  Cliente:' || CL.RAZAO_SOCIAL GRUPO_2_NOTA,
       I.ID_ITEM_PEDIDO_EXPORTACAO
  FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO I
  JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO
  JOIN ZORDA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  LEFT JOIN ZORDA_FIN.CLIENTE CLP ON CLP.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
  LEFT JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
 ORDER BY QUEBRA_1_PEDIDO, GRUPO_2_NOTA, PR.CODIGO_PRODUTO)"));
  // Only a delete statement is given: the rows are inserted through the dialog that
  // btnInserirRemessaFormacaoLoteClick opens, and the grid's columns are read-only.
  Upd_ItemPedidoExportacao.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_VEN.ITEM_PEDIDO_EXPORTACAO WHERE ID_ITEM_PEDIDO_EXPORTACAO = :OLD_ID_ITEM_PEDIDO_EXPORTACAO"));
  Q_ItemPedidoExportacao.setUpdateObject(&Upd_ItemPedidoExportacao);  // a deletion is written at once
  auto* v = new QVBoxLayout(TabRemessaFormacaoLote);
  auto* barra = new QHBoxLayout;
  btnInserirRemessaFormacaoLote = new TSpeedButton(this, TabRemessaFormacaoLote, QStringLiteral("btnInserirRemessaFormacaoLote"),
                                                   QStringLiteral("Inclui"));
  btnInserirRemessaFormacaoLote->setHint(QStringLiteral("Inclui Remessa Formação Lote"));
  btnExcluirRemessaFormacaoLote = new TSpeedButton(this, TabRemessaFormacaoLote, QStringLiteral("btnExcluirRemessaFormacaoLote"),
                                                   QStringLiteral("Exclui"));
  btnExcluirRemessaFormacaoLote->setHint(QStringLiteral("Exclui Remessa Formação Lote"));
  barra->addWidget(btnInserirRemessaFormacaoLote);
  barra->addWidget(btnExcluirRemessaFormacaoLote);
  barra->addStretch();
  v->addLayout(barra);
  // Grouped by order ("Pedido:") and then by shipment ("NFe"), every group expanded.
  grdRemessaFormacaoLote = new TcxGridDBTableView(this, TabRemessaFormacaoLote, QStringLiteral("grdRemessaFormacaoLote"));
  grdRemessaFormacaoLote->setDataSource(&DS_ItemPedidoExportacao);
  // The last argument of groupColumn is the nesting level: the order is 0 and the invoice 1. The
  // statement sorts by the same two columns first, so rows of a group come together.
  grdRemessaFormacaoLote->setColumns({groupColumn("QUEBRA_1_PEDIDO", "Pedido:", 0), groupColumn("GRUPO_2_NOTA", "NFe", 1),
                                      readOnlyColumn("CODIGO_PRODUTO", "Produto", 70), readOnlyColumn("DESCRICAO_PRODUTO", "Descrição", 220),
                                      readOnlyColumn("QUANTIDADE_ENVIADA", "Qtde Lote", 90),
                                      readOnlyColumn("QUANTIDADE_EXPORTADA", "Quantidade Exportado", 120)});
  v->addWidget(grdRemessaFormacaoLote);
  btnInserirRemessaFormacaoLote->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick);
  btnExcluirRemessaFormacaoLote->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick);
}

// Reads the links of the current load again and expands the groups, which a reload would not do by
// itself.
void TF_Faturamento_Detalhe_Romaneio::AbreRemessaFormacaoLote() {
  Q_ItemPedidoExportacao.close();
  Q_ItemPedidoExportacao.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  Q_ItemPedidoExportacao.open();
  grdRemessaFormacaoLote->FullExpand();
}

void TF_Faturamento_Detalhe_Romaneio::ConfiguraRemessaFormacaoLote() {
  // Closed before the test, so a load that does not need the tab keeps no rows of an earlier one
  // behind it.
  Q_ItemPedidoExportacao.close();
  auto q = novaQuery(QStringLiteral("SELECT MAX(NVL(CP.VENDA_EXPORTACAO_LOTE, 0)) FROM ZORDA_VEN.PEDIDO P, ZORDA_VEN.CATEGORIA_PEDIDO CP"
                                    " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO AND P.SEQUENCIAL_ROMANEIO = :r"));
  q->paramByName(QStringLiteral("r")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  q->open();
  // One order whose category has the flag is enough: 0, 0 and 1 give a maximum of 1 and show the
  // tab. A load without orders gives null, which hides it.
  const bool lote = !q->field(0).isNull() && q->field(0).asFloat() == 1;
  PageControl1->setPageVisible(TabRemessaFormacaoLote, lote);
  if (lote)
    AbreRemessaFormacaoLote();
}

void TF_Faturamento_Detalhe_Romaneio::btnInserirRemessaFormacaoLoteClick(TComponent*) {
  auto* d = zorda::ui::create<TF_FaturamentoRemessaFormacaoLote>(this);
  // Runs as the handler is left, after the dialog closes or throws: it frees the dialog and then
  // reads the list again, so links added there appear at once.
  struct Libera {
    TF_Faturamento_Detalhe_Romaneio* e;
    TF_FaturamentoRemessaFormacaoLote* d;
    ~Libera() {
      d->Free();
      e->AbreRemessaFormacaoLote();
    }
  } libera{this, d};
  // Has to be set before ShowModal, as the dialog gets the load it works on from this field.
  d->FSequencialRomaneio = numero("SEQUENCIAL_ROMANEIO");
  d->ShowModal();
}

void TF_Faturamento_Detalhe_Romaneio::btnExcluirRemessaFormacaoLoteClick(TComponent*) {
  // An empty list is passed over in silence.
  if (Q_ItemPedidoExportacao.isEmpty())
    return;
  // Confirmed first because the update object writes the deletion straight to the database.
  if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes)
    Q_ItemPedidoExportacao.deleteRecord();
  grdRemessaFormacaoLote->FullExpand();
}

// ---------------------------------------------------------------- CT-e order

void TF_Faturamento_Detalhe_Romaneio::ExibePedidoCTe(bool exibe) {
  lblPedidoCTe->setVisible(exibe);
  edtPedidoCTe->setVisible(exibe);
  btnPesquisaPedidoCTe->setVisible(exibe);
}

void TF_Faturamento_Detalhe_Romaneio::btnPesquisaPedidoCTeClick(TComponent*) {
  // With the focus in the edit, leaving it afterwards runs edtPedidoCTeExit, which checks the
  // order just chosen.
  if (edtPedidoCTe->isVisible() && edtPedidoCTe->isEnabled())
    edtPedidoCTe->setFocus();
  // Offers only orders in situation P or A, of the load's company, issued by the entity of the
  // load's carrier and with a balance above zero. The two numbers are cut to whole integers before
  // they go into the text, so no decimal separator can reach the statement.
  const QString sql = QStringLiteral(
      "SELECT * FROM (SELECT CP.ID_CTE_PEDIDO \"Pedido\", CP.DATA_EMISSAO \"Data Emissao\", E.NOME \"Emitente\","
      " ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) \"Saldo Pedido\""
      " FROM ZORDA_FIS.CTE_PEDIDO CP, ZORDA_VEN.ENTIDADE E"
      " WHERE E.ID_ENTIDADE = CP.ID_REMETENTE AND CP.SITUACAO IN ('P', 'A') AND CP.CODIGO_EMPRESA = %1"
      " AND CP.ID_ENTIDADE_EMITENTE = (SELECT T.ID_ENTIDADE FROM ZORDA_VEN.TRANSPORTADORA T WHERE T.SEQUENCIAL_TRANSPORTADORA = %2)"
      " AND ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) > 0 ORDER BY CP.ID_CTE_PEDIDO)")
                          .arg(qint64(numero("CODIGO_EMPRESA")))
                          .arg(qint64(numero("SEQUENCIAL_TRANSPORTADORA")));
  const QVariant escolhido = zorda::framework::F_PesquisaGlobal5->Open(sql, 1, 2, 1, zorda::framework::pgWordSearch);
  // A field can be set only in edit or insert; a row already in one of these is left in it.
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  // Leaving the lookup without a choice clears the order already on the load instead of keeping
  // it.
  if (escolhido.isNull() || !escolhido.isValid())
    campo("ID_CTE_PEDIDO").clear();
  else
    campo("ID_CTE_PEDIDO").setValue(escolhido);
}

// Checks a typed or looked-up order as the edit is left. An empty order is accepted.
void TF_Faturamento_Detalhe_Romaneio::edtPedidoCTeExit(TComponent*) {
  if (vazio(campo("ID_CTE_PEDIDO").value()))
    return;
  // The outer join keeps an order whose issuer is no carrier, so it is refused for its carrier and
  // not reported as missing. Several carriers may share one entity, hence the sort: with carriers
  // 12 and 15 on the entity and 15 on the load, the row of 15 comes first, and only the first row
  // is tested.
  auto q = novaQuery(QStringLiteral(
      "SELECT CP.SITUACAO, T.SEQUENCIAL_TRANSPORTADORA, ZORDA_FIS.PKG_CTE_PEDIDO.SALDO_PEDIDO_CTE(CP.ID_CTE_PEDIDO) SALDO"
      " FROM ZORDA_FIS.CTE_PEDIDO CP, ZORDA_VEN.TRANSPORTADORA T"
      " WHERE T.ID_ENTIDADE(+) = CP.ID_ENTIDADE_EMITENTE AND CP.ID_CTE_PEDIDO = :ID_CTE_PEDIDO"
      " ORDER BY DECODE(T.SEQUENCIAL_TRANSPORTADORA, :SEQUENCIAL_TRANSPORTADORA, 0, 1)"));
  q->paramByName(QStringLiteral("ID_CTE_PEDIDO")).setAsFloat(numero("ID_CTE_PEDIDO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(numero("SEQUENCIAL_TRANSPORTADORA"));
  q->open();
  // Puts the focus back in the edit before the message, so the user returns to the value to
  // correct. It ends in recusa and does not come back either.
  auto falha = [this](const QString& texto, TMsgDlgType tipo) {
    if (edtPedidoCTe->isVisible() && edtPedidoCTe->isEnabled())
      edtPedidoCTe->setFocus();
    recusa(texto, tipo);
  };
  // The order of the checks matters: the later ones read the first row and rely on this one having
  // refused an empty result.
  if (q->isEmpty())
    falha(QStringLiteral("Atenção! Pedido CT-e não cadastrado."), TMsgDlgType::mtInformation);
  if (q->field(1).asFloat() != numero("SEQUENCIAL_TRANSPORTADORA"))
    falha(QStringLiteral("Atenção! O emitente do Pedido CT-e é diferente da transportadora informada."), TMsgDlgType::mtConfirmation);
  const QString situacao = q->field(0).asString();
  if (situacao == QLatin1String("F"))
    falha(QStringLiteral("Atenção! O Pedido CT-e informado já está Fechado."), TMsgDlgType::mtConfirmation);
  if (situacao == QLatin1String("C"))
    falha(QStringLiteral("Atenção! O Pedido CT-e informado foi Cancelado."), TMsgDlgType::mtConfirmation);
  // A balance the package returns as null is refused like one of zero.
  if (q->field(2).isNull() || q->field(2).asFloat() <= 0)
    falha(QStringLiteral("Atenção! O Saldo do Pedido CT-e deve ser maior que zero."), TMsgDlgType::mtInformation);
}

// ---------------------------------------------------------------- pallets

void TF_Faturamento_Detalhe_Romaneio::prc_atualizaQtde(TComponent*, int qtde) {
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  campo("QUANTIDADE_PALLET").setValue(qtde);
}

void TF_Faturamento_Detalhe_Romaneio::btnControlePalletClick(TComponent*) {
  // The dialog is created at the first click and kept for later ones, owned by the editor.
  if (!F_ControlePallet_)
    F_ControlePallet_ = zorda::ui::create<TF_ControlePallet>(this);
  F_ControlePallet_->vAtualizaQtde = [this](TComponent* s, int q) { prc_atualizaQtde(s, q); };
  // The kept dialog may still hold another load's orders, so its query is closed and opened for
  // this one before each show.
  F_ControlePallet_->q_pedidos.close();
  F_ControlePallet_->q_pedidos.paramByName(QStringLiteral("p_romaneio")).setAsInteger(int(numero("SEQUENCIAL_ROMANEIO")));
  F_ControlePallet_->q_pedidos.open();
  F_ControlePallet_->ShowModal();
}

// ---------------------------------------------------------------- lock

void TF_Faturamento_Detalhe_Romaneio::BloqueiaPorLacre(const QString& lacre) {
  const bool lacrado = !lacre.trimmed().isEmpty();
  // The list may hold tabs that were not created, hence the null test in the loop.
  for (QWidget* w : std::initializer_list<QWidget*>{TBS_dados_gerais, TabSheet2, TabSheet3, TabFreteAutomatico, TabExpedicaoArmazem,
                                                    TabPedidoArmazenagem, TabInconsistencias, TabRemessaFormacaoLote, TBS_frete})
    if (w)
      zorda::framework::HabilitaControlesTag(w, !lacrado, kTagLacre);
  // This caption decides what the next click on the button does.
  btnEncerrar->setText(lacrado ? kReabrir : kFechar);
  b_FecharFrete->setEnabled(!lacrado);
  btnControlePallet->setEnabled(!lacrado);
}

// ---------------------------------------------------------------- closing and reopening

void TF_Faturamento_Detalhe_Romaneio::btnEncerrarClick(TComponent*) {
  TF_Faturamento& fat = faturamento();
  // Set before the closing runs, because its freight check applies only while this flag is on.
  fat.grava_romaneio = true;
  if (btnEncerrar->text() != kFechar)
    reabreRomaneio();
  else
    fechaRomaneio();
  // Done or answered No: the lock follows the load's seal and the items the button's state. A refused
  // check leaves before this, so a seal typed for a closing that failed does not lock the editor.
  BloqueiaPorLacre(campo("NUMERO_LACRE").asString());
  EdicaoItensPorEncerramento();
}

// Undoes a closing: clears the release and the seal on the load row, resets the items, then saves
// the load. Nothing is changed until the question is answered and the billing check has passed.
void TF_Faturamento_Detalhe_Romaneio::reabreRomaneio() {
  if (MessageDlg(QStringLiteral("Deseja reabrir o romaneio? "), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // Asked of the database and not of the rows on screen; a single billed order is enough to
  // refuse.
  auto faturado = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_ROMANEIO = :r AND DATA_FATURAMENTO IS NOT NULL"));
  faturado->paramByName(QStringLiteral("r")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
  faturado->open();
  if (faturado->field(0).asFloat() > 0)
    recusa(QStringLiteral("Atenção romaneio já faturado! Não é permitido desfazer o encerramento!"), TMsgDlgType::mtError);
  // The clears below need the load row in edit or insert.
  if (romaneio().state() != DataSetState::Edit && romaneio().state() != DataSetState::Insert)
    romaneio().edit();
  // Emptying the seal is what makes BloqueiaPorLacre unlock the editor and put the closing caption
  // back once this returns.
  for (const char* c : {"DATA_LIBERACAO_FATURAMENTO", "USUARIO_LIBERACAO_FATURAMENTO", "NUMERO_LACRE"})
    campo(c).clear();
  auto& itens = Q_Item_Pedido;
  // An item still being edited is written before the cursor moves to the first row.
  if (itens.state() == DataSetState::Edit)
    itens.post();
  for (itens.first(); !itens.eof(); itens.next()) {
    itens.edit();
    // For a cancelled item shipped in mode "B", takes back the label and the zero quantity that
    // fechaRomaneio wrote: an item of 40 closed with quantity 0 gets its 40 again from
    // QUANTIDADE_ORIGINAL.
    if (campoNumero(itens, "CANCELADO") == 1 && itens.fieldByName(QStringLiteral("MODO_EMBARQUE")).asString() == QLatin1String("B")) {
      itens.fieldByName(QStringLiteral("ROTULO")).clear();
      itens.fieldByName(QStringLiteral("QUANTIDADE")).setValue(itens.fieldByName(QStringLiteral("QUANTIDADE_ORIGINAL")).value());
    }
    // Every item, cancelled or not, goes back to not expedited.
    itens.fieldByName(QStringLiteral("EXPEDIDO")).setValue(0);
    itens.post();
  }
  // The load row is saved last, after all the items have been reset.
  gravaEEdita();
}

// Closes the load in eight steps: the checks of seal, trip data, freight and items come first,
// then the release is written and the bulk items are marked. A failed check leaves by recusa, so
// the release is not reached unless all of them passed.
void TF_Faturamento_Detalhe_Romaneio::fechaRomaneio() {
  TF_Faturamento& fat = faturamento();
  // Answering No returns normally, so btnEncerrarClick still sets the lock and the item editing
  // afterwards. Moving the focus off the seal's edit, just below, matters because a data-bound
  // edit hands its text to the field when it loses the focus.
  if (MessageDlg(QStringLiteral("Deseja fechar o Romaneio? "), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // 1. A seal still in its edit reaches the load row.
  if (DBEdit6->hasFocus() && DBEditHorarioLacre->isVisible() && DBEditHorarioLacre->isEnabled())
    DBEditHorarioLacre->setFocus();
  // 2.
  if (vazio(campo("NUMERO_LACRE").value()))
    recusa(QStringLiteral("Atenção! É necessário informar o número do lacre!"), TMsgDlgType::mtError);
  // 3.
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
      Q_Parametros.fieldByName(QStringLiteral("layout_integracao")).asString() == QLatin1String("T") &&
      !vazio(campo("POLYLINE_ROTEIRIZADOR").value())) {
    // These two checks apply only with integration layout "T" and a route stored on the load. They
    // look at the text shown in the edits, so a carrier or driver that shows as blank is refused.
    if (DBEdit2->Text().trimmed().isEmpty())
      recusa(QStringLiteral("Atenção! É Necessário selecionar a Transportadora para a utilização do Monitoramento de Viagens"
                            " Trafegus!"),
             TMsgDlgType::mtWarning);
    if (DBEdit8->Text().trimmed().isEmpty())
      recusa(QStringLiteral("Atenção! É Necessário selecionar o Motorista para a utilização do Monitoramento de Viagens Trafegus!"),
             TMsgDlgType::mtWarning);
  }
  // 4. Whether the freight must be closed first: modality 0 always, modality 3 when some order of the
  // load charges its freight to the client.
  vCodigoModalidadeFrete = int(numero("CODIGO_MODALIDADE_FRETE"));
  // The result is kept in the billing form, where the next step reads it. With the parameter at 1,
  // modality 0 gives true without a query, modality 3 asks cobrarFreteCliente, and modality 1
  // gives false. With the parameter off or no parameter row it is false for all of them.
  fat.frete = fat.Q_Parametros.isActive() && !fat.Q_Parametros.isEmpty() &&
              fat.Q_Parametros.fieldByName(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")).asFloat() == 1 &&
              (vCodigoModalidadeFrete == 0 ||
               (vCodigoModalidadeFrete == 3 && fat.cobrarFreteCliente(numero("SEQUENCIAL_ROMANEIO"))));
  HabilitaBotoesFrete();
  // 5.
  if (fat.grava_romaneio && fat.frete && campo("DATA_FECHAMENTO_FRETE").isNull())
    recusa(QStringLiteral("Atenção! É Necessário fazer o Encerramento do Frete, caso informado o número do lacre!"),
           TMsgDlgType::mtWarning);
  // 6. The items: weight and quantity, the quantity against the net weight, the missing ones.
  const bool consistePeso = fat.Q_Parametros.isActive() && !fat.Q_Parametros.isEmpty() &&
                            fat.Q_Parametros.fieldByName(QStringLiteral("CONSISTE_EXPED_PESO_LIQUIDO")).asFloat() == 1;
  auto& itens = Q_Item_Pedido;
  // A row still in edit is posted first, so the loop reads the values as written.
  if (itens.state() == DataSetState::Edit)
    itens.post();
  // Goes through every item and stops at the first that fails, naming its product in the message.
  for (itens.first(); !itens.eof(); itens.next()) {
    const bool cancelado = campoNumero(itens, "CANCELADO") == 1;
    const QString produto = itens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString() + QStringLiteral(" - ") +
                            itens.fieldByName(QStringLiteral("DESCRICAO")).asString();
    const double peso = campoNumero(itens, "QUANTIDADE_PESO");
    const double quantidade = campoNumero(itens, "QUANTIDADE_EXPEDIDO");
    // Cancelled items may have no weight or quantity; the others need both.
    if (peso == 0 && !cancelado)
      recusa(QStringLiteral("Atenção! Informe o Peso para o Produto ") + produto, TMsgDlgType::mtError);
    if (quantidade == 0 && !cancelado)
      recusa(QStringLiteral("Atenção! Informe a Quantidade para o Produto ") + produto, TMsgDlgType::mtError);
    if (consistePeso) {
      const double liquido = campoNumero(itens, "PESO_LIQUIDO");
      // Refused before the division below, which needs a net weight other than zero.
      if (liquido == 0)
        recusa(QStringLiteral("Atenção! Informe o Peso Líquido para o Produto ") + produto, TMsgDlgType::mtError);
      // On the decimals the fields hold: the weight over the net weight to 12 places.
      const ora::Exact prevista =
          ora::Exact::fromNumber(peso).dividedBy(ora::Exact::fromNumber(liquido), 12, ora::Rounding::HalfEven);
      // The shipped quantity may differ from weight over net weight by up to one, inclusive. A
      // weight of 100 with a net weight of 8 expects 12.5: a quantity of 13 is 0.5 away and
      // passes, 14 is 1.5 away and is refused.
      const ora::Exact diferenca = ora::Exact::fromNumber(quantidade) - prevista;
      // The message shows the expected quantity as a whole number, raised by 0.4999 before
      // rounding so that a fraction goes up: 12.5 becomes 12.9999 and shows 13, while an exact 12
      // becomes 12.4999 and stays 12.
      if ((diferenca.isNegative() ? -diferenca : diferenca) > ora::Exact::fromInteger(1))
        recusa(QStringLiteral("Atenção! Quantidade x Peso divergente. Pedido: ") +
                   itens.fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString() + QStringLiteral(", Produto ") + produto +
                   QStringLiteral(". Quantidade Prevista ") +
                   geral((prevista + ora::Exact::fromUnits(4999, 4)).rounded(0, ora::Rounding::HalfEven).toDouble()) +
                   QStringLiteral(" quantidade informada ") +
                   geral(zorda::data::Currency::fromNumber(quantidade, zorda::data::Currency::Rounding::HalfEven, 2).toDouble()),
               TMsgDlgType::mtError);
    }
    // A cancelled item is closed with label, zero quantity and the expedited mark, so it no longer
    // counts as waiting for shipment.
    if (cancelado) {
      itens.edit();
      itens.fieldByName(QStringLiteral("ROTULO")).setValue(QStringLiteral("CANCELADO"));
      itens.fieldByName(QStringLiteral("EXPEDIDO")).setValue(1);
      itens.fieldByName(QStringLiteral("QUANTIDADE")).setValue(0);
      itens.post();
    }
  }
  // 7. The release for billing, through the load checks.
  if (romaneio().state() != DataSetState::Edit && romaneio().state() != DataSetState::Insert)
    romaneio().edit();
  // Written only after the whole item loop has passed. These two fields and the seal are the ones
  // reabreRomaneio clears.
  campo("DATA_LIBERACAO_FATURAMENTO").setValue(zorda::framework::RetornaDataServidor());
  campo("USUARIO_LIBERACAO_FATURAMENTO").setValue(zorda::framework::RetornaUsuario());
  // Saved before the bulk items are marked, so a save that throws leaves them as not expedited.
  gravaEEdita();
  // 8. The bulk items shipped become expedited.
  for (itens.first(); !itens.eof(); itens.next()) {
    // Cancelled items are left out because the check loop has already marked them as expedited.
    // Items of another shipping mode keep the EXPEDIDO value they have.
    if (campoNumero(itens, "QUANTIDADE_EXPEDIDO") > 0 &&
        itens.fieldByName(QStringLiteral("MODO_EMBARQUE")).asString() == QLatin1String("B") && campoNumero(itens, "CANCELADO") == 0) {
      itens.edit();
      itens.fieldByName(QStringLiteral("EXPEDIDO")).setValue(1);
      itens.post();
    }
  }
}

}  // namespace zorda::billing
