// "Faturamento" sub-pages "Dados Adicionais Danfe" (the template of the DANFE's additional data, its
// substitution variables and its history) and "Volume por Produto" (the products whose quantity
// becomes the invoice's volume count, a flag of the product registry written at once).

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTextCursor>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {
// The CAMPO value picked from this list is what gets inserted into the memo, except for the one
// variable that kConsumidorFinal names.
const QString kVariaveis = QStringLiteral(
    "SELECT CAMPO \"Campo\", SIGNIFICADO \"Significado\" FROM TABLE(ZORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL)");
// One statement serves two uses. With sequencial_produto 0 the decode compares the key with
// itself, so it filters nothing out; any other value narrows the result to that product. So (0, 1)
// lists every flagged product, while (57, 0) returns product 57 only if its flag is 0. A row whose
// flag is null matches neither 0 nor 1.
const QString kVolumeProduto = QStringLiteral(
    "select /*PRG#4512*/ p.sequencial_produto, p.codigo_produto, p.descricao, p.assume_volume_nota\n"
    "  from zorda_ven.produto p\n"
    " where sequencial_produto = decode(:sequencial_produto, 0, sequencial_produto, :sequencial_produto)\n"
    "   and p.assume_volume_nota = :assume_volume_nota\n"
    " order by p.descricao");
// Offers only products whose flag is 0, the same condition under which btnAdicionaVolumeClick
// reads the chosen row again.
const QString kProdutosSemVolume = QStringLiteral(
    "select /*PRG#4512*/ sequencial_produto \"Produto\", codigo_produto \"Código\", descricao \"Descrição\" from zorda_ven.produto "
    "where assume_volume_nota = 0");
// Compared for exact equality with the picked CAMPO text, so it has to match, character for
// character, what the package returns.
const QString kConsumidorFinal = QStringLiteral("<trecho_observacoes_consumidor_final>");
const QString kMarcasConsumidorFinal = QStringLiteral("<inicio_trecho_consumidor_final> <final_trecho_consumidor_final>");
// Has to stay identical to the second half of kMarcasConsumidorFinal: it is searched for in the
// text after insertion, and a missing mark would give -1, which is no valid caret position.
const QString kFimConsumidorFinal = QStringLiteral("<final_trecho_consumidor_final>");
}  // namespace

// Builds both pages and wires their events. PageControl4 must already exist, as it is the parent
// of both tabs. No product is read here: Q_VolumeProduto is only configured, and abreVolumeProduto
// opens it later.
void TF_ParametrosVendaDetalhe::montaDanfe(DataSource* ds) {
  tsDadosAdicionaisDanfe = new TTabSheet(this, PageControl4, QStringLiteral("tsDadosAdicionaisDanfe"), QStringLiteral("Dados Adicionais Danfe"));
  auto* l = new QVBoxLayout(tsDadosAdicionaisDanfe);
  auto* grupo = new TGroupBox(this, tsDadosAdicionaisDanfe, QString(), QStringLiteral("Dados Adicionais Danfe"));
  l->addWidget(grupo, 1);
  auto* lg = new QHBoxLayout(grupo);
  mmDados = new TDBMemo(this, grupo, QStringLiteral("mmDados"));
  mmDados->setDataField(QStringLiteral("DADOS_ADICIONAIS_DANFE"));
  // ds may be null, in which case the memo keeps its field name but is bound to no data source.
  if (ds)
    mmDados->setDataSource(ds);
  mmDados->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  lg->addWidget(mmDados, 1);
  Panel8 = new TPanel(this, grupo, QStringLiteral("Panel8"));
  auto* lp = new QVBoxLayout(Panel8);
  bAdicionaVariavelDados = botao(Panel8, QStringLiteral("bAdicionaVariavelDados"), QStringLiteral("+"));
  bAdicionaVariavelDados->setHint(QStringLiteral("Campos de Substituição   F3 "));
  b_modificaDanfe = botao(Panel8, QStringLiteral("b_modificaDanfe"), QStringLiteral("H"));
  b_modificaDanfe->setHint(QStringLiteral("Histórico"));
  lp->addWidget(bAdicionaVariavelDados);
  lp->addWidget(b_modificaDanfe);
  lp->addStretch(1);
  lg->addWidget(Panel8);
  Panel2 = new TPanel(this, tsDadosAdicionaisDanfe, QStringLiteral("Panel2"));
  l->addWidget(Panel2);
  new QVBoxLayout(Panel2);
  DBCheckBox76 = caixa(Panel2, QStringLiteral("DBCheckBox76"), QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE"),
                       QStringLiteral("Incluir Linha Digitável do Boleto (Disponível para Boletos Norvalis)"), ds);
  DBCheckBox71 = caixa(Panel2, QStringLiteral("DBCheckBox71"), QStringLiteral("NAO_IMPRIMIR_INF_COMP_IMPOSTOS"),
                       QStringLiteral("Não incluir resumo de impostos nas informações complementares (ICMS,PIS/COFINS)"), ds);
  // F3 in the memo goes through this button's Click, so key and mouse end up in the same handler.
  bAdicionaVariavelDados->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::bAdicionaVariavelDadosClick);
  b_modificaDanfe->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_modificaDanfeClick);
  mmDados->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3)
      bAdicionaVariavelDados->Click();
  };
  // The save stores the memo's text.
  // The list outlives this editor: once the memo is gone it reads the row again.
  if (TF_ParametrosVenda* lista = Lista())
    lista->TextoDadosDanfe = [lista, memo = QPointer<TDBMemo>(mmDados)] {
      // QPointer turns null by itself when the memo is destroyed, where a plain pointer would
      // dangle. The list can be captured as a plain pointer because the function is stored in that
      // same object.
      if (memo)
        return memo->Text();
      return lista->MainTable->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
    };

  tsVolumeProduto = new TTabSheet(this, PageControl4, QStringLiteral("tsVolumeProduto"), QStringLiteral("Volume por Produto"));
  auto* lv = new QVBoxLayout(tsVolumeProduto);
  lv->addWidget(new TLabel(this, tsVolumeProduto, QString(),
                           QStringLiteral("Inclua aqui os produtos que devem assumir a quantidade de volume da Nota Fiscal")));
  auto* fb = new QWidget(tsVolumeProduto);
  auto* lb = new QHBoxLayout(fb);
  btnAdicionaVolume = botao(fb, QStringLiteral("btnAdicionaVolume"), QStringLiteral("Ad&iciona"));
  btnExcluirVolume = botao(fb, QStringLiteral("btnExcluirVolume"), QStringLiteral("Excl&ui"));
  lb->addWidget(btnAdicionaVolume);
  lb->addWidget(btnExcluirVolume);
  lb->addStretch(1);
  lv->addWidget(fb);
  cxGridDBTableView1 = new TcxGridDBTableView(this, tsVolumeProduto, QStringLiteral("cxGridDBTableView1"));
  // The grid itself takes no edits; the flag changes only through the two buttons above it.
  cxGridDBTableView1->ReadOnly = true;
  cxGridDBTableView1->setColumns({readOnlyColumn("CODIGO_PRODUTO", "Código", 80), readOnlyColumn("DESCRICAO", "Descrição", 300)});
  cxGridDBTableView1->setDataSource(&DS_VolumeProduto);
  lv->addWidget(cxGridDBTableView1, 1);
  btnAdicionaVolume->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAdicionaVolumeClick);
  btnExcluirVolume->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnExcluirVolumeClick);
  Q_VolumeProduto.name = QStringLiteral("Q_VolumeProduto");
  // Without the global library the query is left with no connection, but the page is still built.
  Q_VolumeProduto.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  Q_VolumeProduto.sql().setText(kVolumeProduto);
  Q_VolumeProduto.paramByName(QStringLiteral("sequencial_produto")).setDataType(zorda::data::FieldType::Float);
  Q_VolumeProduto.paramByName(QStringLiteral("assume_volume_nota")).setDataType(zorda::data::FieldType::Float);
  // With cached updates a post stays in memory until it is applied, which the afterPost handler
  // below does for each post.
  Q_VolumeProduto.setCachedUpdates(true);
  Q_VolumeProduto.setUpdateTableName(QStringLiteral("zorda_ven.produto"));
  // Set on each open, when the fields exist. The key identifies the row to update, and code and
  // description get empty flags to keep them out of the write, leaving the volume flag as the
  // column that changes.
  Q_VolumeProduto.afterOpen = [](zorda::data::DataSet& d) {
    SetFlagKey(d, {QStringLiteral("SEQUENCIAL_PRODUTO")});
    SetFlagField(d, {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO")}, zorda::data::ProviderFlags());
  };
  // Applying comes first because it sends the pending change; commitUpdates then clears the cache,
  // so the same change is not sent again at the next post.
  Q_VolumeProduto.afterPost = [](zorda::data::DataSet& d) {
    d.applyUpdates();
    d.commitUpdates();
  };
}

// Lets the user pick a variable and puts it into the template at the caret. The text is rebuilt as
// a whole string, so the caret has to be restored by hand afterwards.
void TF_ParametrosVendaDetalhe::bAdicionaVariavelDadosClick(TComponent*) {
  if (mmDados->isEnabled() && mmDados->isVisible())
    mmDados->setFocus();
  const QVariant escolha = F_PesquisaGlobalXE->Open(kVariaveis, 1, 2, 1, pgWordSearch);
  // A null, invalid or empty result counts as nothing chosen, and the memo keeps its text.
  if (escolha.isNull() || !escolha.isValid() || escolha.toString().isEmpty())
    return;
  const bool consumidor = escolha.toString() == kConsumidorFinal;
  const QString inserido = consumidor ? kMarcasConsumidorFinal : escolha.toString();
  // The chosen text takes the selection's place (or goes in at the caret).
  QTextCursor c = mmDados->textCursor();
  // Read before setText, which resets the cursor. With no selection, start and end are equal and
  // the replace removes nothing; with a selection from 5 to 8, three characters give way to the
  // inserted text.
  const int inicio = c.selectionStart();
  QString texto = mmDados->Text();
  texto.replace(inicio, c.selectionEnd() - inicio, inserido);
  mmDados->setText(texto);
  if (mmDados->Text() != texto)
    return;  // the row could not be edited
  // With a start of 5 and ten inserted characters the caret lands at 15, right after the new text.
  int caret = inicio + int(inserido.size());
  if (consumidor)
    caret = int(texto.indexOf(kFimConsumidorFinal));
  // textCursor returns a copy, so moving it has no effect on the memo until setTextCursor hands it
  // back.
  QTextCursor novo = mmDados->textCursor();
  novo.setPosition(caret);
  mmDados->setTextCursor(novo);
  mmDados->UpdateRecord();
}

// Shows the template's history for the current company.
void TF_ParametrosVendaDetalhe::b_modificaDanfeClick(TComponent*) {
  auto* dialogo = dynamic_cast<TF_ParametrosVendaDetalheHistoricoDadosAdicionais*>(F_ParametrosVendaDetalheHistoricoDadosAdicionais);
  // The cast gives null both when the dialog does not exist and when the pointer holds another
  // type of form; either way the click does nothing.
  if (!dialogo)
    return;
  // Closed first so that the open below runs again with the current company, not the result of an
  // earlier click.
  dialogo->Q_historico.close();
  dialogo->Q_historico.paramByName(QStringLiteral("EMPRESA")).setAsString(empresaTexto());
  dialogo->Q_historico.open();
  dialogo->ShowModal();
}

// Single entry point for running Q_VolumeProduto, used both for the grid's list and for fetching
// one product to change. It closes the query first because new parameter values take effect only
// on a fresh open.
void TF_ParametrosVendaDetalhe::abreVolumeProduto(double produto, int assume) {
  Q_VolumeProduto.close();
  Q_VolumeProduto.paramByName(QStringLiteral("sequencial_produto")).setAsFloat(produto);
  Q_VolumeProduto.paramByName(QStringLiteral("assume_volume_nota")).setAsFloat(assume);
  Q_VolumeProduto.open();
}

// Reloads the list of flagged products, but only while their page is the active one, so other
// pages cost no query. The null test covers calls made before montaDanfe has created the tab.
void TF_ParametrosVendaDetalhe::AtualizaVolumeProduto() {
  if (tsVolumeProduto && PageControl4->ActivePage() == tsVolumeProduto)
    abreVolumeProduto(0, 1);
}

// Sets the flag on one product. It borrows the grid's own query to load that single row, so the
// list has to be reloaded at the end.
void TF_ParametrosVendaDetalhe::btnAdicionaVolumeClick(TComponent*) {
  const QVariant produto = F_PesquisaGlobalXE->Open(kProdutosSemVolume, 1, 1, 2, pgWordSearch);
  if (produto.isNull() || !produto.isValid())
    return;
  abreVolumeProduto(produto.toDouble(), 0);
  // The result is empty if the product's flag stopped being 0 between the pick and this read, for
  // instance through another session; then nothing is written.
  if (!Q_VolumeProduto.isEmpty()) {
    Q_VolumeProduto.edit();
    Q_VolumeProduto.fieldByName(QStringLiteral("ASSUME_VOLUME_NOTA")).setAsInteger(1);
    Q_VolumeProduto.post();
  }
  // Runs even when nothing was written, since the query now holds the single-product result
  // instead of the list.
  AtualizaVolumeProduto();
}

// Takes the grid's current product off the list by clearing its flag; the product row itself is
// not deleted.
void TF_ParametrosVendaDetalhe::btnExcluirVolumeClick(TComponent*) {
  if (!Q_VolumeProduto.isActive() || Q_VolumeProduto.isEmpty())
    return;
  // Any answer other than Yes, including closing the box, leaves the flag as it is.
  if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  Q_VolumeProduto.edit();
  Q_VolumeProduto.fieldByName(QStringLiteral("ASSUME_VOLUME_NOTA")).setAsInteger(0);
  Q_VolumeProduto.post();
  // The product now has flag 0, so it no longer matches the list's filter of 1 and drops out on
  // reload.
  AtualizaVolumeProduto();
}

}  // namespace zorda::salesparams
