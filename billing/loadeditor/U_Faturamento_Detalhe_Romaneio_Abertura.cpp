// "F&echamento" and "Fre&te" of the billing screen: the load editor opened on the load row.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"
#include "billing/screen/U_Faturamento.h"

#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

namespace zorda::billing {

using zorda::framework::novaQuery;

namespace {

// Items with something weighed, expedited or to bill, of the load and of its child loads.
const char* const kItensComQuantidade = R"(SELECT COUNT(*)
  FROM ZORDA_VEN.ITEM_PEDIDO ip, ZORDA_VEN.PEDIDO pe, ZORDA_VEN.ROMANEIO ro
 WHERE pe.sequencial_pedido = ip.sequencial_pedido
   AND ro.sequencial_romaneio = pe.sequencial_romaneio
   AND nvl(ro.sequencial_romaneio_mestre,ro.sequencial_romaneio) = :sequencial_romaneio
   AND (ip.quantidade_peso > 0 OR ip.quantidade_expedido > 0 OR ip.quantidade_faturar > 0))";

}  // namespace

// Creates the editor, publishes it in the global F_Faturamento_Detalhe_Romaneio and runs it on
// fat.Q_Romaneio. No load number is passed, so the caller must already have that dataset on the
// right row. With a callback the editor goes through AlteraRegistroSemMostrar and the callback
// receives it; an empty std::function takes the AlteraRegistro path.
void abreEditorNoRomaneio(TF_Faturamento& fat, const std::function<void(TF_Faturamento_Detalhe_Romaneio&)>& aberto) {
  F_Faturamento_Detalhe_Romaneio = zorda::ui::create<TF_Faturamento_Detalhe_Romaneio>(TApplication::current());
  TF_Faturamento_Detalhe_Romaneio* editor = F_Faturamento_Detalhe_Romaneio;
  // Runs on normal return and on an exception alike. The global is cleared before Free, so code
  // reached during the destruction does not find a dying editor through it; that is why the struct
  // keeps its own pointer.
  struct Libera {
    TF_Faturamento_Detalhe_Romaneio* editor;
    ~Libera() {
      F_Faturamento_Detalhe_Romaneio = nullptr;
      editor->Free();
    }
  } libera{editor};
  zorda::data::Query* tabela = &fat.Q_Romaneio;
  if (aberto)
    editor->AlteraRegistroSemMostrar(tabela, [&] { aberto(*editor); });
  else
    editor->AlteraRegistro(tabela);
}

// Counts under the master load: if 10 is the master of 11 and 12, asking for 10 covers the items
// of all three, while asking for 11 does not find 11's own items, because their nvl gives 10.
// COUNT(*) returns one row even when nothing matches, so field(0) can be read without an isEmpty
// test.
bool TF_Faturamento::itensComQuantidade(double romaneio) {
  auto q = novaQuery(QString::fromUtf8(kItensComQuantidade));
  q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio);
  q->open();
  return q->field(0).asFloat() > 0;
}

// Closes the single load ticked in the grid. The checks that refuse come before frete,
// grava_romaneio and Timer1 are touched, so a refusal leaves the state of the screen as it was.
void TF_Faturamento::b_fechamentoClick(TComponent*) {
  const int marcados = ContaRomaneiosSelecionados();
  if (marcados == 0) {
    MessageDlg(QStringLiteral("Não foi selecionado um romaneio para realizar o Fechamento."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  if (marcados > 1) {
    MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para realizar o Fechamento ."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  QVariant romaneio;
  QString local;
  int modalidade = 0;
  // The ticked row need not be the current row of the dataset, so the load is looked for in the
  // grid. The count above has left one candidate, and the loop stops there.
  for (int row = 0; row < cxGrid1DBTableView1->rowCount(); ++row) {
    if (cxGrid1DBTableView1->rowValue(row, QStringLiteral("SELECAO_EDOC")).toString() != QLatin1String("1"))
      continue;
    romaneio = cxGrid1DBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO"));
    local = cxGrid1DBTableView1->rowValue(row, QStringLiteral("LOCAL_EXPEDICAO")).toString();
    bool inteiro = false;
    modalidade = cxGrid1DBTableView1->rowValue(row, QStringLiteral("CODIGO_MODALIDADE_FRETE")).toString().toInt(&inteiro);
    // Text that is not an integer, an empty one included, becomes modality 0 and so follows the
    // rule of modality 0 for freight below.
    if (!inteiro)
      modalidade = 0;
    break;
  }
  // The editor works on the current row of Q_Romaneio, so the cursor has to move to the ticked
  // load first. If the dataset no longer holds it, the handler ends without a message.
  if (!Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio))
    return;
  if (RomaneioOrdemTransferenciaAbate(romaneio.toDouble()))
    return;
  if (forma_faturamento == QLatin1String("R") && local == QLatin1String("L")) {
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ITEM_PEDIDO ip, ZORDA_VEN.PEDIDO p"
                                      " WHERE p.sequencial_pedido = ip.sequencial_pedido AND p.sequencial_romaneio = :r"
                                      "   AND ip.expedido = 0 AND ip.modo_embarque = 'L'"));
    q->paramByName(QStringLiteral("r")).setValue(romaneio);
    q->open();
    // One item is enough to refuse. The count covers the orders of this load itself, without the
    // step to child loads that itensComQuantidade takes.
    if (q->field(0).asFloat() > 0) {
      MessageDlg(QStringLiteral("Existem itens com leitor que ainda não foram encerrados na expedição. Por favor, verifique! "),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return;
    }
  }
  // Freight is entered on closing when the company closes freight on billing: always for modality 0,
  // for modality 3 when some order charges it to the customer.
  frete = false;
  if (Q_Parametros.isActive() && !Q_Parametros.isEmpty() && parametro(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1) {
    if (modalidade == 0)
      frete = true;
    else if (modalidade == 3)
      frete = cobrarFreteCliente(romaneio.toDouble());
  }
  Timer1->setEnabled(false);
  if (frete)
    grava_romaneio = false;
  // Sets the timer again on return and on exception, from the company parameter and not from its
  // earlier state. As a local declared before the editor call, it acts after the list has been
  // refreshed.
  struct Relogio {
    TF_Faturamento* f;
    ~Relogio() { f->Timer1->setEnabled(f->parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1); }
  } relogio{this};
  const double numero = romaneio.toDouble();
  try {
    abreEditorNoRomaneio(*this);
  } catch (...) {
    // A failed closing may still have changed the load, so the list is refreshed before the
    // exception goes on.
    AtualizaListaRomaneios(numero);
    throw;
  }
  AtualizaListaRomaneios(numero);
  if (itensComQuantidade(numero))
    AtualizaBotoesRomaneio();
}

// Opens the editor for freight on the current row of Q_Romaneio, with no regard to the ticks in
// the grid. frete is true just while the editor runs: Fim puts it back to false even after an
// exception.
void TF_Faturamento::b_freteClick(TComponent*) {
  if (!Q_Romaneio.isActive() || Q_Romaneio.isEmpty())
    return;
  frete = true;
  grava_romaneio = false;
  Timer1->setEnabled(false);
  struct Fim {
    TF_Faturamento* f;
    ~Fim() {
      f->Timer1->setEnabled(f->parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) == 1);
      f->frete = false;
    }
  } fim{this};
  // Read before the editor runs, so the count below does not depend on where the cursor stands
  // afterwards.
  const double numero = Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
  abreEditorNoRomaneio(*this);
  // The result works both ways here: with nothing counted, the button and the menu item are both
  // disabled.
  const bool habilita = itensComQuantidade(numero);
  b_faturar->setEnabled(habilita);
  Faturar1->Enabled = habilita;
}

}  // namespace zorda::billing
