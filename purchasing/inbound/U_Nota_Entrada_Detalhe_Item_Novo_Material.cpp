// The item editor's code line: the material lookup and the supplier's own code, the direct
// application, the warehouse lookup, the storage-remittance invoice, the reception warehouse check
// and the fuel family of the material.
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo.h"

namespace zorda::purchasing::inbound {

using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;
using namespace zorda::framework;

namespace {

// Backgrounds that cbTipoAplicacaoClick gives DBMemo1: grey while the memo is disabled, white
// while it can be edited.
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kBranco = QStringLiteral("background-color: white");

// The remittance invoices of the supplier's own entity holding a product of the material.
constexpr const char* kNotasRemessa = R"(SELECT /*PRG #1757*/ DISTINCT NS.NOTA_SAIDA "Nota Saída", NS.DATA_SAIDA "Data Saída"
FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN ZORDA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP ON ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
  AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL
ORDER BY NS.DATA_SAIDA)";
// Turns a remittance invoice number into its SEQUENCIAL_NOTA_SAIDA. The joins and filters repeat
// those of kNotasRemessa, so a number picked from that list is also found here; a filter changed
// in one has to change in the other. MAX picks the highest sequential when a number occurs more
// than once: number 500 on sequentials 81 and 94 gives 94.
constexpr const char* kNotaRemessa = R"(SELECT /*PRG #1757*/ MAX(NS.SEQUENCIAL_NOTA_SAIDA)
FROM ZORDA_MAT.NOTA_SAIDA NS
  JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
  JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN ZORDA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN ZORDA_VEN.ITEM_SAIDA_PRODUTO ISP ON ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
  JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
WHERE NS.SITUACAO = 'I' AND CP.REMESSA_ARMAZENAGEM = 1 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
  AND P.CODIGO_MATERIAL = :CODIGO_MATERIAL AND NS.NOTA_SAIDA = :NOTA_SAIDA)";

}  // namespace

// Reads from the current row of the header form's MainTable, which holds the note itself, while
// this form's own MainTable holds the item. cabecalho_ must be set before this or anything built
// on it is called.
Field& TF_Nota_Entrada_Detalhe_Item_Novo::campoLista(const char* nome) const {
  return cabecalho_->MainTable->fieldByName(QLatin1String(nome));
}

QVariant TF_Nota_Entrada_Detalhe_Item_Novo::empresaNota() const { return campoLista("CODIGO_EMPRESA").value(); }

// Stays a QVariant so that a note without a supplier can be told from supplier 0;
// b_fornecedorClick tests for both.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::fornecedorNota() const { return campoLista("CODIGO_FORNECEDOR").value(); }

double TF_Nota_Entrada_Detalhe_Item_Novo::paisEmpresa() const {
  // The note form's configuration query is used when that form exists and the query is open with a
  // row. Otherwise the value comes from RetornaConfig, so the item editor also works without that
  // form.
  if (TF_Nota_Entrada_Novo* l = F_Nota_Entrada_Novo; l && l->Q_ConfigZorda.isActive() && !l->Q_ConfigZorda.isEmpty())
    return l->Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat();
  return RetornaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toDouble();
}

// Tells whether cost object rows exist for the item's note, material and warehouse. These three
// values are read from the item as it stands now, so changing the material or the warehouse
// changes which rows are found. The DELETE in cbTipoAplicacaoClick uses the same key.
bool TF_Nota_Entrada_Detalhe_Item_Novo::possuiDistribuicao() const {
  return !abre(R"(SELECT /*PRG #1757*/ 1 FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO)",
               {{"NOTA", campo("SEQUENCIAL_NOTA_ENTRADA")}, {"MATERIAL", campo("CODIGO_MATERIAL")}, {"ALMOXARIFADO", campo("CODIGO_ALMOXARIFADO")}})
              ->isEmpty();
}

// Copies the material's IVA settings into the item and then locks the matching controls. The query
// demands all five columns, so a material with four of them filled counts as having none: the user
// gets the message and the item keeps its values.
void TF_Nota_Entrada_Detalhe_Item_Novo::dadosIva() {
  auto q = abre(R"(SELECT /*PRG #1757*/ IVA_CODIGO_CFOP, IVA_RUBRO, IVA_INCISO, IVA_CAIXA, IVA_ALIQUOTA FROM ZORDA_MAT.MATERIAL
WHERE CODIGO_MATERIAL = :CODIGO AND IVA_CODIGO_CFOP IS NOT NULL AND IVA_RUBRO IS NOT NULL AND IVA_INCISO IS NOT NULL
  AND IVA_CAIXA IS NOT NULL AND IVA_ALIQUOTA IS NOT NULL)",
                {{"CODIGO", campo("CODIGO_MATERIAL")}});
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("ATENÇÃO! \rO Produto informado ") + MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).asString() +
                   QStringLiteral(" - ") + MainTable->fieldByName(QStringLiteral("NOME_MATERIAL")).asString() +
                   QStringLiteral("\r não possui Parametros IVA cadastrado para o mesmo! Por favor, verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
    return;
  }
  poe("CODIGO_NATUREZA_OPERACAO", q->fieldByName(QStringLiteral("IVA_CODIGO_CFOP")).asFloat());
  MainTable->fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(q->fieldByName(QStringLiteral("IVA_RUBRO")).value());
  // These two columns are looked up with findField because the item's dataset may lack them; a
  // missing one is skipped.
  for (const char* c : {"IVA_INCISO", "IVA_CAIXA"})
    if (Field* f = MainTable->findField(QLatin1String(c))) f->setValue(q->fieldByName(QLatin1String(c)).value());
  poe("ICMS", q->fieldByName(QStringLiteral("IVA_ALIQUOTA")).asFloat());
  // Values set from code do not pass through the edits, so their exit handlers are run by hand,
  // after the fields are filled, to do the work that normally follows typing.
  DBEdit18Exit(DBEdit18);
  DBEditRubroExit(DBEditRubro);
  // The CFOP and the rubro are the material's.
  for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditInciso, DBEditCasilla, DBEditBaseIVA,
                                                    DBEditAliquotaIVA, DBEditImpostoIVA})
    w->setEnabled(false);
}

// Lets the user pick a material in the shared search form, then hands over to DBEdit1Exit as if
// the code had been typed. Nothing is written when the choice is empty, the item is not being
// edited or the material field is read-only.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick(TComponent*) {
  if (!b_fornecedor->isEnabled()) return;
  if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
  const QVariant fornecedor = fornecedorNota();
  // The supplier variant needs both the configuration switch at 1 and a real supplier on the note.
  // A null or zero supplier falls back to the plain material list.
  const bool porFornecedor = RetornaConfig(QStringLiteral("utiliza_material_fornecedor")).toInt() == 1 && !fornecedor.isNull() &&
                             fornecedor.toDouble() != 0;
  // This column is shared by both SELECTs, and CorGridPesquisa depends on its alias and on the
  // text 'Bloqueado'. Rename either one and blocked materials lose their red colour.
  const QString situacao = QStringLiteral("DECODE(M.SITUACAO, 'D', 'Desbloqueado', 'B', 'Bloqueado') \"Situação\"");
  QString sql;
  ValoresPesquisa valores;
  if (porFornecedor) {
    // The NVL keeps materials that have no supplier link at all, since the outer join leaves MF
    // null and the note's supplier takes its place. With supplier 12 on the note, an unlinked
    // material passes, a link to 12 passes and a link to 7 is dropped.
    sql = QStringLiteral(R"(SELECT /*PRG #1757*/ M.NOME "Nome", M.CODIGO_MATERIAL "Código", MF.CODIGO_MATERIAL_FORNECEDOR "Código Fornecedor",
  P.CODIGO_PRODUTO "Código Produto", )") +
          situacao + QStringLiteral(R"(
FROM ZORDA_MAT.MATERIAL M
  LEFT JOIN ZORDA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
  LEFT JOIN ZORDA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
WHERE NVL(MF.CODIGO_FORNECEDOR, :FORNECEDOR) = :FORNECEDOR)");
    valores.emplace_back(QStringLiteral("FORNECEDOR"), fornecedor);
  } else {
    // The empty condition WHERE 1 = 1 gives this variant a WHERE clause too, so the AND EXISTS
    // below can be appended to either text.
    sql = QStringLiteral(R"(SELECT /*PRG #1757*/ M.NOME "Nome", M.CODIGO_MATERIAL "Código", P.CODIGO_PRODUTO "Código Produto", )") + situacao +
          QStringLiteral(R"(
FROM ZORDA_MAT.MATERIAL M LEFT JOIN ZORDA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
WHERE 1 = 1)");
  }
  // When the note's category asks for an occurrence report, the list is narrowed to materials
  // whose product appears in a return report item. A closed or empty category query, a missing
  // column or a null leaves the list unrestricted.
  const Field* boletim = Q_Categoria.isActive() && !Q_Categoria.isEmpty() ? Q_Categoria.findField(QStringLiteral("SOLICITAR_BOLETIM_OCORRENCIA")) : nullptr;
  if (boletim && !boletim->isNull() && boletim->asFloat() == 1)
    sql += QStringLiteral(R"(
  AND EXISTS (SELECT /*PRG #1757*/ 1 FROM ZORDA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI JOIN ZORDA_VEN.PRODUTO PB
              ON PB.SEQUENCIAL_PRODUTO = BI.SEQUENCIAL_PRODUTO WHERE PB.CODIGO_MATERIAL = M.CODIGO_MATERIAL))");
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p) return;
  // The search form is shared, so its drawing handler is borrowed for this one search and put back
  // on both the normal and the exception path. The lambda holds this form's pointer; left in
  // place, it would be called for other searches and could outlive this form.
  const TDrawCellEvent antes = p->DBGrid1->OnDrawColumnCell;
  p->DBGrid1->OnDrawColumnCell = [this](TComponent* s, TGridCell& c) { CorGridPesquisa(s, c); };
  QVariant escolhido;
  try {
    // The material code is the second column in both SELECTs, which is the column wanted back
    // here. Keep that order when adding columns.
    escolhido = p->Open(sql, valores, 2, 1, 1, pgWordSearch);
  } catch (...) {
    p->DBGrid1->OnDrawColumnCell = antes;
    throw;
  }
  p->DBGrid1->OnDrawColumnCell = antes;
  if (escolhido.isNull() || !escolhido.isValid() || !editando()) return;
  Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
  if (codigo.readOnly()) return;
  codigo.setValue(escolhido);
  DBEdit1Exit(DBEdit1);
}

// Colours the rows of the material search. The selected cell of a focused grid is handled first
// and stays white even for a blocked material, so the text remains readable on the highlight;
// without focus, a selected blocked row is red like the others.
void TF_Nota_Entrada_Detalhe_Item_Novo::CorGridPesquisa(TComponent* Sender, TGridCell& Cell) {
  auto* grade = dynamic_cast<QWidget*>(Sender);
  if (Cell.Selected && grade && grade->hasFocus()) {
    Cell.TextColor = Qt::white;
    return;
  }
  if (Cell.Value(QStringLiteral("Situação")).toString() == QLatin1String("Bloqueado"))
    Cell.TextColor = Qt::red;
}

// Finds the material from the code the supplier uses for it, then fills in the units, the unit
// list and, on a new item, the warehouse. An empty text or an item not being edited ends it at
// once.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit(TComponent*) {
  const QString texto = Edit1->text();
  if (texto.isEmpty() || !editando()) return;
  // The supplier's code is matched together with the note's supplier, because two suppliers may
  // use the same code for different materials.
  auto m = abre(R"(SELECT /*PRG #1757*/ M.NOME, M.CODIGO_MATERIAL FROM ZORDA_MAT.MATERIAL M
  JOIN ZORDA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
WHERE MF.CODIGO_FORNECEDOR = :FORNECEDOR AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO)",
                {{"FORNECEDOR", fornecedorNota()}, {"CODIGO", texto}});
  Field& codigo = MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL"));
  // Writes a column if the dataset has it and otherwise does nothing, so the same handler serves
  // datasets without the descriptive columns.
  const auto poeTexto = [this](const char* c, const QVariant& v) {
    if (Field* f = MainTable->findField(QLatin1String(c))) f->setValue(v);
  };
  if (!m->isEmpty()) {
    if (!codigo.readOnly()) {
      poeTexto("NOME_MATERIAL", m->fieldByName(QStringLiteral("NOME")).value());
      codigo.setValue(m->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value());
    }
    poeTexto("CODIGO_MATERIAL_FORNECEDOR", texto);
    // isVisibleTo(this) asks whether the edit would show once the form does, so the answer is
    // right even while the form itself is still hidden. Focus goes to DBEdit13 when DBEdit19 is
    // hidden.
    QWidget* proximo = DBEdit19->isVisibleTo(this) ? static_cast<QWidget*>(DBEdit19) : DBEdit13;
    if (proximo->isEnabled()) proximo->setFocus();
  } else {
    MessageDlg(QStringLiteral("Código Material Fornecedor não Cadastrado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit1->isEnabled() && DBEdit1->isVisible()) DBEdit1->setFocus();
  }
  // Each of these is best effort: a material without a unit or purchase unit keeps what it has.
  try {
    // The steps sit in separate try blocks so that a failure in one does not stop the next. Within
    // this block the description depends on the unit just read.
    const QVariant unidade = RetornaValor(QStringLiteral("ZORDA_MAT.MATERIAL"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                                          QStringLiteral("CODIGO_MATERIAL"), QString(), codigo.value());
    poeTexto("UNIDADE_ENTRADA", unidade);
    poeTexto("DESC_UNIDADE_ENTRADA", RetornaValor(QStringLiteral("ZORDA_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                                                  QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QString(), unidade));
  } catch (const std::exception&) {
  }
  try {
    poeTexto("CODIGO_MATERIAL_FORNECEDOR", texto);
  } catch (const std::exception&) {
  }
  try {
    Field& unidade = MainTable->fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // A unit already present on the item is kept; the database function is asked only when the
    // field is null.
    if (unidade.isNull()) {
      auto u = abre("SELECT ZORDA_MAT.F_UNIDADE_COMPRA(:NOTA, :MATERIAL) FROM DUAL",
                    {{"NOTA", campo("SEQUENCIAL_NOTA_ENTRADA")}, {"MATERIAL", codigo.value()}});
      unidade.setValue(u->field(0).value());
    }
  } catch (const std::exception&) {
  }
  // The unit query depends on the material, so it is closed, given the new code and reopened
  // before the combo box rebuilds its list. Refreshing the combo first would show the units of the
  // previous material.
  Q_Unidade.close();
  Q_Unidade.paramByName(QStringLiteral("material")).setAsInteger(int(campo("CODIGO_MATERIAL")));
  Q_Unidade.open();
  DBLookupComboBox1->refreshList();
  // The warehouse is proposed during insertion only. An existing item keeps the warehouse it was
  // saved with, even if the material's default has changed since.
  if (MainTable->state() == DataSetState::Insert && campo("CODIGO_MATERIAL") != 0) {
    auto a = abre("SELECT /*PRG #1757*/ NVL(CODIGO_ALMOXARIFADO, 0) FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO",
                  {{"CODIGO", codigo.value()}});
    if (a->isEmpty()) {
      MessageDlg(QStringLiteral("Este material não possui almoxarifado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
    poe("CODIGO_ALMOXARIFADO", a->field(0).asFloat());
  }
}

// True when an order delivered by this note has an approved line for the material. Both order
// number and year are joined, as the number alone does not identify an order.
// VerificaAplicacaoDireta then leaves the direct application option as it is.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ExisteOrdemCompraAprovada(double material, double nota) {
  return !abre(R"(SELECT /*PRG #1757*/ 1 FROM ZORDA_MAT.V_ORDEM_COMPRA_ENTREGUE O
  JOIN ZORDA_MAT.ITEM_COMPRA I ON I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA
WHERE I.CODIGO_MATERIAL = :MATERIAL AND O.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.APROVADO = 1)",
               {{"MATERIAL", material}, {"NOTA", nota}})
              ->isEmpty();
}

// Applies the material's type to the direct application option. A product (P) may not have it: the
// box is unchecked, the field set to 0 and the action aborted. For a material (M) without an
// approved order, a flag of 1 sets the field and locks the box, and any other value unlocks it.
// Other types pass through unchanged.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaAplicacaoDireta() {
  if (!MainTable || !MainTable->isActive()) return;
  auto m = abre("SELECT /*PRG #1757*/ NVL(APLICACAO_DIRETA, 0), TIPO_MATERIAL FROM ZORDA_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO",
                {{"CODIGO", campo("CODIGO_MATERIAL")}});
  if (m->isEmpty()) return;
  const QString tipo = m->field(1).asString();
  if (tipo == QLatin1String("P") && cbTipoAplicacao->isChecked()) {
    MessageDlg(QStringLiteral("ATENÇÃO! Não é possível selecionar a opção Aplicação Direta pois se trata de um produto e Aplicação Direta "
                              "somente é permitido para Material e Serviço. Por favor verifique."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    cbTipoAplicacao->setChecked(false);
    if (editando()) poe("APLICACAO_DIRETA", 0);
    Abort();
  }
  if (tipo == QLatin1String("M") && editando() && !ExisteOrdemCompraAprovada(campo("CODIGO_MATERIAL"), campo("SEQUENCIAL_NOTA_ENTRADA"))) {
    if (m->field(0).asFloat() == 1) {
      poe("APLICACAO_DIRETA", 1);
      cbTipoAplicacao->setEnabled(false);
    } else {
      cbTipoAplicacao->setEnabled(true);
    }
  }
}

// Reacts to the direct application box by showing or hiding the distribution tab and, when the
// option is off, deleting the item's distributions.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbTipoAplicacaoClick(TComponent*) {
  if (!MainTable || !MainTable->isActive()) return;
  // An existing item that already has distributions may not lose the option, so the box and the
  // field are put back to 1 before the message. A new item is let through, and its distributions
  // are removed further down.
  if (possuiDistribuicao() && isVisible() && !Novo) {
    cbTipoAplicacao->setChecked(true);
    if (editando()) poe("APLICACAO_DIRETA", 1);
    MessageDlg(QStringLiteral("Não é possível desabilitar esta opção, pois existe uma ou mais distribuições financeiras relacionadas !"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // The box can also change while the form is hidden, for instance when a record is loaded.
  // Stopping here keeps such a change from reaching the DELETE below.
  if (!isVisible()) return;
  // Runs before the tab is decided because it can uncheck the box or abort. For a product with the
  // box checked, the tab is therefore not opened.
  VerificaAplicacaoDireta();
  // A category that requires cost objects per item shows the tab whatever the box says, and in
  // that case the distributions are not deleted.
  const Field* objeto = Q_Categoria.isActive() && !Q_Categoria.isEmpty() ? Q_Categoria.findField(QStringLiteral("OBJETO_CUSTO_ITEM_NOTA_ENTRADA")) : nullptr;
  const bool porCategoria = objeto && !objeto->isNull() && objeto->asFloat() != 0;
  if (porCategoria) {
    PageControl1->setPageVisible(TabSheet2, true);
  } else if (cbTipoAplicacao->isChecked()) {
    PageControl1->setPageVisible(TabSheet2, true);
    DBMemo1->setEnabled(true);
    DBMemo1->setStyleSheet(kBranco);
  } else {
    PageControl1->setPageVisible(TabSheet2, false);
    DBMemo1->setEnabled(false);
    DBMemo1->setStyleSheet(kMenu);
    // The block commits the shared session, as the distribution's own deletions do.
    consulta::executa(R"(BEGIN /*PRG #1757*/
  DELETE FROM ZORDA_MAT.OBJETO_CUSTO_ITEM_ENTRADA
   WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA AND CODIGO_MATERIAL = :MATERIAL AND CODIGO_ALMOXARIFADO = :ALMOXARIFADO;
  COMMIT;
END;)",
                      {{"NOTA", campo("SEQUENCIAL_NOTA_ENTRADA")}, {"MATERIAL", campo("CODIGO_MATERIAL")},
                       {"ALMOXARIFADO", campo("CODIGO_ALMOXARIFADO")}});
  }
  AjustaForm();
}

// Offers the warehouses of the note's company in which the material has an active stock record,
// then runs DBEdit11Exit as if the code had been typed. An item without a material code has no
// stock rows to match, so the material has to be chosen first.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_almoxarifadoClick(TComponent*) {
  if (!b_almoxarifado->isEnabled()) return;
  if (DBEdit11->isEnabled() && DBEdit11->isVisible()) DBEdit11->setFocus();
  TF_PesquisaGlobal* p = F_PesquisaGlobal;
  if (!p) return;
  p->Query.close();
  // This search form takes its SQL through its Query member, so the text is set before the
  // parameters that it defines. ResultField 2 is the code column of this SELECT.
  p->Query.sql().setText(QStringLiteral(R"(SELECT /*PRG #1757*/ A.NOME "Nome", A.CODIGO_ALMOXARIFADO "Código"
FROM ZORDA_MAT.V_ALMOXARIFADO A JOIN ZORDA_MAT.ESTOQUE E ON E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO
WHERE A.CODIGO_EMPRESA = :empresa AND E.ATIVO = 1 AND E.CODIGO_MATERIAL = :codigo_material)"));
  p->Query.paramByName(QStringLiteral("empresa")).setValue(empresaNota());
  p->Query.paramByName(QStringLiteral("codigo_material")).setAsFloat(campo("CODIGO_MATERIAL"));
  p->ResultField = 2;
  p->WordSearch = false;
  const QVariant escolhido = p->Open();
  if (escolhido.isNull() || !escolhido.isValid() || !editando()) return;
  MainTable->fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(escolhido);
  DBEdit11Exit(DBEdit11);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PosicionaPainelNotaRemessa() {
  // The row lays the panels out one after the other; a hidden one leaves no gap.
  pnlNotaSaida->setVisible(cabecalho_->vRealizaApontamentoRetornoNotaRemessa == 1);
}

// The list returns the invoice number, not its sequential. The number goes into NOTA_REMESSA and
// edtNotaRemessaExit resolves it, so a picked number and a typed one follow the same path.
void TF_Nota_Entrada_Detalhe_Item_Novo::btnNotaRemessaClick(TComponent*) {
  if (!btnNotaRemessa->isEnabled()) return;
  if (edtNotaRemessa->isEnabled() && edtNotaRemessa->isVisible()) edtNotaRemessa->setFocus();
  TF_PesquisaGlobal2* p = F_PesquisaGlobal2;
  if (!p) return;
  // fromUtf8 is needed because the SQL is a plain char literal with accented column titles.
  const QVariant escolhida = p->Open(QString::fromUtf8(kNotasRemessa),
                                     {{QStringLiteral("CODIGO_FORNECEDOR"), fornecedorNota()},
                                      {QStringLiteral("CODIGO_MATERIAL"), campo("CODIGO_MATERIAL")}},
                                     1, 1, 1, pgWordSearch);
  if (escolhida.isNull() || !escolhida.isValid() || !editando()) return;
  MainTable->fieldByName(QStringLiteral("NOTA_REMESSA")).setValue(escolhida);
  edtNotaRemessaExit(edtNotaRemessa);
}

// Keeps SEQUENCIAL_NOTA_SAIDA in step with the number in NOTA_REMESSA. An emptied or blank number
// clears the link without any message.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtNotaRemessaExit(TComponent*) {
  if (!editando()) return;
  Field& sequencial = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  const QString numero = MainTable->fieldByName(QStringLiteral("NOTA_REMESSA")).asString().trimmed();
  if (numero.isEmpty()) {
    sequencial.clear();
    return;
  }
  auto q = abre(kNotaRemessa, {{"CODIGO_FORNECEDOR", fornecedorNota()}, {"CODIGO_MATERIAL", campo("CODIGO_MATERIAL")}, {"NOTA_SAIDA", numero}});
  // An aggregate without GROUP BY returns one row even when nothing matches, so "not found" shows
  // up as a null value and not as an empty result.
  if (q->field(0).isNull()) {
    MessageDlg(QStringLiteral("Atenção! Nota Remessa não localizada. Por favor verifique."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    // Cleared before the abort, so that the item does not stay linked to the invoice of the
    // previous number.
    sequencial.clear();
    Abort();
  }
  sequencial.setValue(q->field(0).value());
}

// Compares the item's warehouse with the reception warehouse that the query returns for this
// company, supplier, note number and series. The query is closed first so that it runs again with
// the current note's values.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ValidaNotaAlmoxarifado() {
  Q_ValidaNotaAlmoxarifado.close();
  Q_ValidaNotaAlmoxarifado.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaNota());
  Q_ValidaNotaAlmoxarifado.paramByName(QStringLiteral("ENTIDADE")).setValue(fornecedorNota());
  Q_ValidaNotaAlmoxarifado.paramByName(QStringLiteral("NOTA_ENTRADA")).setAsString(campoLista("NOTA_ENTRADA").asString());
  Q_ValidaNotaAlmoxarifado.paramByName(QStringLiteral("SERIE")).setAsString(campoLista("SERIE").asString());
  Q_ValidaNotaAlmoxarifado.open();
  const zorda::data::Query& q = Q_ValidaNotaAlmoxarifado;
  // The check passes without a material, without a reception row, with equal warehouses or when
  // the row is for another material. If the row has material 10 in warehouse 3, an item with
  // material 10 in warehouse 5 is refused, while material 11 in warehouse 5 passes.
  if (MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).isNull() || q.isEmpty() ||
      campo("CODIGO_ALMOXARIFADO") == q.fieldByName(QStringLiteral("ALMOXARIFADO_RECEPCAO")).asFloat() ||
      campo("CODIGO_MATERIAL") != q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).asFloat())
    return true;
  // The seven texts go through a single arg call, which replaces all markers in one pass. Chained
  // calls could mistake a percent sign and digit inside a warehouse name for a marker.
  MessageDlg(QStringLiteral("O Almoxarifado: %1 - %2 está Divergente do Almoxarifado %3 - %4 Informado nos Itens da Nota: %5 Série: %6 "
                            "Emitida Dia: %7 Por Favor, Verifique o Almoxarifado!")
                 .arg(DBEdit11->text(), DBText3->text(), q.fieldByName(QStringLiteral("ALMOXARIFADO_RECEPCAO")).asString(),
                      q.fieldByName(QStringLiteral("NOME_ALMOXARIFADO")).asString(), q.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString(),
                      q.fieldByName(QStringLiteral("SERIE")).asString(),
                      q.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Abort();
  return false;
}

// A material counts as fuel when both its group and its family equal those set in the fleet
// parameters of the note's company. A null on either side never matches in SQL, so a company
// without these parameters has no fuel materials.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel() {
  return !abre(R"(SELECT /*PRG #1757 */ 1 FROM ZORDA_MAT.MATERIAL M
  JOIN ZORDA_FRO.PARAMETRO_EMPRESA P ON P.CODIGO_GRUPO_COMBUSTIVEL = M.CODIGO_GRUPO AND P.CODIGO_FAMILIA_COMBUSTIVEL = M.CODIGO_FAMILIA
WHERE M.CODIGO_MATERIAL = :MATERIAL AND P.CODIGO_EMPRESA = :EMPRESA)",
               {{"MATERIAL", campo("CODIGO_MATERIAL")}, {"EMPRESA", empresaNota()}})
              ->isEmpty();
}

}  // namespace zorda::purchasing::inbound
