// The visible side of the order list: the search bar and its search, the situation boxes, the grid of
// orders with their items, the selection marks and the commands that open the editor.
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/ValorPesquisa.h"
#include "framework/globallib/BlocoSQL.h"
#include "framework/globallib/ExportacaoGrid.h"
#include "framework/globallib/Preferencias.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

namespace zorda::sales::orders {

using namespace zorda::framework;
using namespace zorda::ui;
using zorda::data::DataSet;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

enum Campo { cNumeroPedido, cCategoria, cRomaneio, cCliente, cCnpj, cEquipe, cRegiao };

QString somenteNumeros(const QString& s) {
  QString out;
  for (QChar c : s)
    if (c >= u'0' && c <= u'9')
      out += c;
  return out;
}

bool cancelado(const DataSet& m) {
  return m.fieldByName(QStringLiteral("SITUACAO")).asString() == QStringLiteral("C") ||
         m.fieldByName(QStringLiteral("SITUACAO_PEDIDO")).asString() == QStringLiteral("CA") ||
         m.fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QStringLiteral("CANCELADO");
}

TColumn coluna(const char* campo, const char* titulo, const char* banda, const char* formato = nullptr) {
  TColumn c;
  c.FieldName = QLatin1String(campo);
  c.Title = texto(titulo);
  c.Band = texto(banda);
  c.ReadOnly = true;
  if (formato)
    c.DisplayFormat = QLatin1String(formato);
  return c;
}

TF_PesquisaGlobal5& pesquisa() {
  if (!F_PesquisaGlobal5.get())
    throw Error(QStringLiteral("Pesquisa indisponível"));
  return *F_PesquisaGlobal5;
}

// SELECIONA of each listed order set to the value beside it, with the selection flag up so that the
// row events know the change is the list's; then back to the order that was current.
void gravaSelecao(DataSet& t, bool& vSelecao, const std::vector<std::pair<QVariant, int>>& pedidos, const QVariant& atual) {
  t.disableControls();
  try {
    for (const auto& [p, v] : pedidos) {
      if (!t.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), p))
        continue;
      vSelecao = true;
      t.edit();
      t.fieldByName(QStringLiteral("SELECIONA")).setValue(v);
      vSelecao = true;
      t.post();
    }
  } catch (...) {
    vSelecao = false;
    t.enableControls();
    throw;
  }
  vSelecao = false;
  t.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), atual);
  t.enableControls();
}

}  // namespace

void TF_DigitacaoPedido::configuraGrade() {
  const char* peso = ",0.000;(,0.000)";
  const char* valor = ",0.00;(,0.00)";
  std::vector<TColumn> c = {
      coluna("CODIGO_EMPRESA", "Emp.", ""),
      coluna("NUMERO_PEDIDO", "Nº Pedido", ""),
      coluna("SITUACAO_PED", "Situação", ""),
      coluna("SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", "Pedido"),
      coluna("SEQUENCIAL_ROMANEIO", "Romaneio", "Pedido"),
      coluna("DATA_ENTREGA", "Data Entrega", "Pedido", "dd/mm/yyyy"),
      coluna("CODIGO_CLIENTE", "Cliente", "Pedido"),
      coluna("NOME_CLIENTE", "Nome", "Pedido"),
      coluna("PESO", "Peso Total", "Pedido", peso),
      coluna("TOTAL_DESCONTOS", "Desconto", "Pedido", valor),
      coluna("VALOR_TOTAL_GRID", "Valor Total", "Pedido", valor),
      coluna("CODIGO_REPRESENTANTE", "Agente Vendas", "Condições Comerciais"),
      coluna("NOME_FANTASIA_REPRESENTANTE", "Nome", "Condições Comerciais"),
      coluna("DESCRICAO_TABELA_PRECO", "Tabela de Preço", "Condições Comerciais"),
      coluna("DESCRICAO_CONDICAO_PAGAMENTO", "Condição Pagamento", "Condições Comerciais"),
      coluna("DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", "Condições Comerciais"),
      coluna("TIPO_PESSOA", "Tipo Pessoa", "Cliente"),
      coluna("CGC_CLIENTE", "CNPJ/CPF", "Cliente"),
      coluna("CLIENTE_CEP", "CEP", "Cliente"),
      coluna("CLIENTE_CIDADE", "Cidade", "Cliente"),
      coluna("CLIENTE_UF", "UF", "Cliente"),
      coluna("REGIAO_VENDA", "Região de Venda", "Cliente"),
      coluna("MODELO_NF", "Modelo", "Faturamento"),
      coluna("ESPECIE", "Espécie", "Faturamento"),
      coluna("NR_NF", "Nota Fiscal", "Faturamento"),
      coluna("SERIE", "Série", "Faturamento"),
      coluna("DATA_FATURAMENTO", "Data", "Faturamento", "dd/mm/yyyy"),
      coluna("SITUACAO_NF", "Situação", "Faturamento"),
      coluna("USUARIO_CRIACAO", "Usuário", "Criação"),
      coluna("DATA_CRIACAO_TRATADA", "Data", "Criação", "dd/mm/yyyy hh:mm"),
      coluna("USUARIO_ALTERACAO", "Usuário", "Alteração"),
      coluna("DATA_ALTERACAO", "Data", "Alteração", "dd/mm/yyyy hh:mm"),
      coluna("USUARIO_CANCELAMENTO", "Usuário", "Cancelamento"),
      coluna("DATA_CANCELAMENTO", "Data", "Cancelamento"),
  };
  TColumn marca = coluna("SELECIONA", "Imprime", "");
  marca.ReadOnly = false;
  marca.CheckBox = true;
  c.push_back(marca);
  view_Pedido->setColumns(std::move(c));
  view_Pedido->OddRowColor = QColor(0xF4, 0xF4, 0xF4);
  view_Pedido->ShowFooter = true;
  view_Pedido->setFooterSummaries({
      {QStringLiteral("NUMERO_PEDIDO"), TSummaryKind::skCount, QStringLiteral(",0"),
       [](QString& t) { t = t == QStringLiteral("0") || t.isEmpty() ? QString() : t + QStringLiteral(" Pedidos"); }},
      {QStringLiteral("PESO"), TSummaryKind::skSum, QStringLiteral(",0.000")},
      {QStringLiteral("TOTAL_DESCONTOS"), TSummaryKind::skSum, QStringLiteral(",0.00")},
      {QStringLiteral("VALOR_TOTAL_GRID"), TSummaryKind::skSum, QStringLiteral(",0.00")},
  });
  // Every cell of an order in its situation's colour; the selected row white on dark blue.
  view_Pedido->OnCustomDrawCell = [](TComponent*, TGridCell& cell) {
    if (cell.Selected) {
      cell.TextColor = Qt::white;
      cell.Background = QColor(0x0A, 0x24, 0x6A);
      return;
    }
    const QColor cor = corSituacaoPedido(cell.Value(QStringLiteral("SITUACAO_PED")).toString());
    if (cor.isValid())
      cell.TextColor = cor;
  };
  // The items of the listed orders nested under their order (view_ItemPedido): one query for every
  // listed order, no expand button for an order without items.
  auto item = [&](const char* campo, const char* titulo, int largura, const char* formato = nullptr) {
    TColumn c = coluna(campo, titulo, "", formato);
    c.Width = largura;
    return c;
  };
  TGridDetail itens;
  itens.DataSource = &DS_ItemPedido;
  itens.MasterKeyFields = {QStringLiteral("SEQUENCIAL_PEDIDO")};
  itens.DetailKeyFields = {QStringLiteral("SEQUENCIAL_PEDIDO")};
  itens.Columns = {item("CODIGO_PRODUTO", "Produto", 70),         item("NOME", "Descrição", 240),
                   item("QUANTIDADE", "Quantidade", 90, peso),    item("PESO_LIQUIDO", "Peso", 90, peso),
                   item("TIPO_UNIDADE", "Und.", 45),              item("VALOR_UNITARIO", "Unitário", 90, valor),
                   item("VALOR_TOTAL", "Total", 100, valor),      item("QUANTIDADE_ORIGINAL", "Qtde Original", 90, peso)};
  itens.FooterSummaries = {
      {QStringLiteral("VALOR_TOTAL"), TSummaryKind::skSum, QStringLiteral(",0.00")},
      {QStringLiteral("QUANTIDADE"), TSummaryKind::skSum, QStringLiteral(",0.000")},
      {QStringLiteral("PESO_LIQUIDO"), TSummaryKind::skSum, QStringLiteral(",0.000")},
      {QStringLiteral("QUANTIDADE_ORIGINAL"), TSummaryKind::skSum, QStringLiteral(",0.000")},
  };
  view_Pedido->setDetail(std::move(itens));
}

void TF_DigitacaoPedido::conectaComandos() {
  B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  Novo1->OnClick = [this](TComponent* s) { B_NovoClick(s); };
  Altera1->OnClick = [this](TComponent* s) {
    if (B_Altera->isEnabled())
      B_AlteraClick(s);
  };
  view_Pedido->OnDblClick = [this](TComponent* s) {
    if (MainTable->isActive() && !MainTable->isEmpty())
      B_AlteraClick(s);
  };
  ComboCampo->OnClick = [this](TComponent*) { ComboCampoCloseUp(); };
  ComboEmpresa->OnClick = [this](TComponent*) { ComboEmpresaCloseUp(); };
  ComboPeriodo->OnClick = [this](TComponent*) { ComboPeriodoCloseUp(); };
  ComboEmpresa->OnChange = [this](TComponent*) {
    const int i = ComboEmpresa->ItemIndex();
    if (Q_Empresa.isActive() && i >= 0 && i < Q_Empresa.recordCount())
      Q_Empresa.setRecNo(i + 1);
  };
  // Upper case, typed or set.
  QObject::connect(Word_Search, &QLineEdit::textChanged, [this](const QString& t) {
    if (t != t.toUpper()) {
      const int pos = Word_Search->cursorPosition();
      Word_Search->setText(t.toUpper());
      Word_Search->setCursorPosition(pos);
    }
  });
  QObject::connect(Word_Search, &QLineEdit::textEdited, [this](const QString&) {
    const int campo = ComboCampo->ItemIndex();
    habilitaFiltrosPeriodo(!((campo == cNumeroPedido || campo == cRomaneio) && !Word_Search->text().trimmed().isEmpty()));
  });
  Word_Search->OnEnter = [this](TComponent*) {
    if (ComboCampo->ItemIndex() == cEquipe || ComboCampo->ItemIndex() == cRegiao)
      BuscaPermissaoUsuario();
  };
  Word_Search->OnExit = [this](TComponent*) { Word_SearchExit(); };
  Word_Search->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) { Word_SearchKeyDown(key); };
  B_PesqCliente->OnClick = [this](TComponent*) { pesquisaCliente(); };
  B_PesqEquipeVendas->OnClick = [this](TComponent*) { pesquisaEquipeVendas(); };
  B_PesqRegiaoVenda->OnClick = [this](TComponent*) { pesquisaRegiaoVenda(); };
  cb_somente_aguardando_liberacao->OnClick = [this](TComponent*) {
    if (!ajustandoSituacoes_ && isVisible())
      B_LocalizaClick(cb_somente_aguardando_liberacao);
  };
  btnSelecionarTodos->OnClick = [this](TComponent*) { marcaSelecaoPedidos(1); };
  btnDesmarcarTodos->OnClick = [this](TComponent*) { marcaSelecaoPedidos(0); };
  btnInverterSelecao->OnClick = [this](TComponent*) { inverteSelecaoPedidos(); };
  btnExpandir->OnClick = [this](TComponent*) { expandeItens(true); };
  btnRetrair->OnClick = [this](TComponent*) { expandeItens(false); };
  btnExportarExcel->OnClick = [this](TComponent*) {
    if (!MainTableOriginal.isEmpty())
      ExportaGrid(*view_Pedido);
  };
  cxButton1->OnClick = [this](TComponent*) { salvaPreferenciaSituacoes(); };
  B_Cancela->OnClick = [this](TComponent* s) { B_CancelaClick(s); };
  B_MoverPedido->OnClick = [this](TComponent* s) { B_MoverPedidoClick(s); };
  B_Carregamento->OnClick = [this](TComponent* s) { B_CarregamentoClick(s); };
  B_Pesquisa_Principal->OnClick = [this](TComponent* s) { B_Pesquisa_PrincipalClick(s); };
  Localiza1->OnClick = [this](TComponent* s) { B_LocalizaClick(s); };
  Estoque1->OnClick = [this](TComponent* s) { B_Pesquisa_PrincipalClick(s); };
  MainTable->afterScroll = [this](DataSet&) { MainTableFocoMudou(); };
  MainTable->beforePost = [this, antes = MainTable->beforePost](DataSet& ds) {
    // A tick of "Imprime" posts at once without the order's validation.
    if (vSelecao)
      return;
    if (antes)
      antes(ds);
  };
}

QString TF_DigitacaoPedido::RegVenda() const {
  const QString t = Word_Search->text().trimmed();
  return ComboCampo->ItemIndex() == cRegiao && !t.isEmpty() ? t : QStringLiteral("0");
}

QString TF_DigitacaoPedido::EqpVenda() const {
  return ComboCampo->ItemIndex() == cEquipe ? Word_Search->text().trimmed() : QStringLiteral("0");
}

std::pair<QDate, QDate> TF_DigitacaoPedido::periodoPesquisa(int periodo, const QDate& hoje, const QDate& data, const QDate& dataFinal) {
  const QDate segunda = hoje.addDays(1 - hoje.dayOfWeek());
  const QDate primeiro(hoje.year(), hoje.month(), 1);
  switch (periodo) {
    case 0:
      return {hoje, hoje};
    case 1:
      return {hoje.addDays(-1), hoje.addDays(-1)};
    case 2:
      return {segunda, hoje};
    case 3:
      return {segunda.addDays(-7), segunda.addDays(-1)};
    case 4:
      return {primeiro, hoje};
    case 5:
      return {primeiro.addMonths(-1), primeiro.addDays(-1)};
    default:
      return {data, dataFinal};
  }
}

QString TF_DigitacaoPedido::filtroSituacoes() const {
  // The order of the list's condition, not the boxes'.
  const std::pair<TCheckBox*, const char*> ordem[] = {{cbIncompletos, "Incompleto"}, {cbPendentes, "Pendente"},
                                                      {cbExpedidos, "Expedido"},     {cbEmExpedicao, "Em Expedição"},
                                                      {cbAprovados, "Aprovado"},     {cbCancelados, "Cancelado"},
                                                      {cbFaturados, "Faturado"},     {cbReprovados, "Reprovado"}};
  QStringList marcadas;
  for (const auto& [caixa, situacao] : ordem)
    if (caixa->isChecked())
      marcadas << QLatin1Char('\'') + texto(situacao) + QLatin1Char('\'');
  if (marcadas.isEmpty() || marcadas.size() == 8)
    return QString();
  return QStringLiteral(" AND (SITUACAO_PED IN ( ") + marcadas.join(QStringLiteral(", ")) + QStringLiteral(" ) ) ");
}

QString TF_DigitacaoPedido::filtroValor(QString& marcador, QString& valor) const {
  const int campo = ComboCampo->ItemIndex();
  valor = Word_Search->text().trimmed();
  if (campo == cEquipe)
    valor = somenteNumeros(valor);
  if (Word_Search->text().trimmed().isEmpty())
    return QString();
  static const char* const colunas[] = {"PEDIDO.NUMERO_PEDIDO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ROMANEIO.SEQUENCIAL_ROMANEIO",
                                        "CODIGO_CLIENTE",       "CGC_CLIENTE",                 "CODIGO_EQUIPE_VENDA",
                                        "SEQUENCIAL_REGIAO_VENDA"};
  if (campo < 0 || campo > cRegiao)
    return QString();
  marcador = campo == cNumeroPedido ? QStringLiteral("/*FILTRO_PEDIDO*/")
             : campo == cRomaneio   ? QStringLiteral("/*FILTRO_ROMANEIO*/")
                                    : QStringLiteral("/*FILTRO*/");
  // The operator comes from the fixed list; the value is always bound.
  static const char* const operadores[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};
  const int op = std::clamp(ComboOperador->ItemIndex(), 0, 8);
  valor = comCuringas(ComboOperador->Items().value(op), valor);
  QString col = QLatin1String(colunas[campo]);
  // The load's column is ROM.SEQUENCIAL_ROMANEIO inside the branches of the statement.
  if (campo == cRomaneio)
    col = QStringLiteral("PEDIDO.SEQUENCIAL_ROMANEIO");
  return QStringLiteral(" AND ") + col + QLatin1Char(' ') + QLatin1String(operadores[op]) + QStringLiteral(" :VALOR_PESQUISA ");
}

void TF_DigitacaoPedido::B_LocalizaClick(TComponent* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->close();
  MainTable->sql().setText(MainTableOriginal);
  QString marcador, valor;
  const QString condicao = filtroValor(marcador, valor);
  if (!condicao.isEmpty())
    SubstituiSQL(*MainTable, marcador, condicao);
  const int campo = ComboCampo->ItemIndex();
  const bool semPeriodo = (campo == cNumeroPedido || campo == cRomaneio) && !Word_Search->text().trimmed().isEmpty();
  const QDate hoje = RetornaDataServidor().date();
  const auto [inicio, fim] = periodoPesquisa(ComboPeriodo->ItemIndex(), hoje, Data->Date(), DataFinal->Date());
  if (!semPeriodo) {
    SubstituiSQL(*MainTable, QStringLiteral("/*FILTRO_DATA*/"),
                 QStringLiteral(" AND  DECODE(:TIPO_DATA, 0, TRUNC(PEDIDO.DATA_EMISSAO), TRUNC(PEDIDO.DATA_FATURAMENTO)) BETWEEN"
                                " TRUNC(:DATA) AND TRUNC(:DATA_FINAL)"));
    MainTable->paramByName(QStringLiteral("TIPO_DATA")).setAsInteger(std::max(0, ComboTipoData->ItemIndex()));
    const QString situacoes = filtroSituacoes();
    if (!situacoes.isEmpty())
      SubstituiSQL(*MainTable, QStringLiteral("/*FILTRO_SITUACAO*/"), situacoes);
  }
  MainTable->paramByName(QStringLiteral("DATA")).setAsDateTime(inicio.startOfDay());
  MainTable->paramByName(QStringLiteral("DATA_FINAL")).setAsDateTime(fim.startOfDay());
  if (!condicao.isEmpty()) {
    // Number columns compare with the typed number; LIKE and the tax number with the text.
    const bool numero = campo != cCnpj && campo != cEquipe && ComboOperador->ItemIndex() >= 3;
    zorda::data::Param& p = MainTable->paramByName(QStringLiteral("VALOR_PESQUISA"));
    p.clear();
    p.setDataType(zorda::data::FieldType::Unknown);
    atribuiValorPesquisa(p,
                         numero ? TipoValorPesquisa::Numero : TipoValorPesquisa::Texto, valor, *DataModule_Library->Database1.settings());
  }
  MainTable->paramByName(QStringLiteral("SOMENTE_AGUARDANDO_LIBERACAO"))
      .setAsInteger(pnl_aguardando_liberacao_preco->isVisible() && cb_somente_aguardando_liberacao->isEnabled() &&
                            cb_somente_aguardando_liberacao->isChecked()
                        ? 1
                        : 0);
  BuscaPermissaoUsuario();
  MainTable->paramByName(QStringLiteral("CONSULTA")).setAsInteger(origem == QStringLiteral("CO") ? 1 : 0);
  MainTable->paramByName(QStringLiteral("REGIAO_VENDA")).setAsInteger(0);
  MainTable->paramByName(QStringLiteral("CODIGO_EQUIPE_VENDA")).setAsInteger(0);
  MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  MainTable->open();
  MainTable->first();
  if (MainTable->isEmpty() || cancelado(*MainTable))
    B_Cancela->setEnabled(false);
  else
    habilitaCancelaPelaPermissao();
}

void TF_DigitacaoPedido::habilitaCancelaPelaPermissao() {
  B_Cancela->setEnabled(!Q_VerificaPermissao.isEmpty() &&
                        Q_VerificaPermissao.fieldByName(QStringLiteral("CANCELAR_PEDIDO")).asInteger() == 1);
}

void TF_DigitacaoPedido::BuscaPermissaoUsuario() {
  Q_VerificaPermissao.close();
  Q_VerificaPermissao.paramByName(QStringLiteral("USUARIO")).setValue(RetornaUsuario());
  Q_VerificaPermissao.open();
}

void TF_DigitacaoPedido::habilitaFiltrosPeriodo(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{ComboTipoData, ComboPeriodo, Data, DataFinal, cb_somente_aguardando_liberacao,
                                                    gbSituacoes, cbTodasSituacoes, cbIncompletos, cbPendentes, cbAprovados,
                                                    cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
    w->setEnabled(on);
}

void TF_DigitacaoPedido::ComboCampoCloseUp() {
  Word_Search->setText(QString());
  lbCliente->setText(QString());
  lbEquipeVendas->setText(QString());
  lbRegiaoVenda->setText(QString());
  const int campo = ComboCampo->ItemIndex();
  pnPesqCliente->setVisible(campo == cCliente);
  pnPesqEquipeVendas->setVisible(campo == cEquipe);
  pnPesqRegiaoVenda->setVisible(campo == cRegiao);
  habilitaFiltrosPeriodo(true);
  ComboOperador->setItemIndex(3);
  if (Word_Search->isVisible())
    Word_Search->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedido::Word_SearchExit() {
  const QString t = Word_Search->text().trimmed();
  switch (ComboCampo->ItemIndex()) {
    case cCliente: {
      if (t.isEmpty()) {
        lbCliente->setText(QString());
        break;
      }
      const bool razao = !Q_Empresa.isEmpty() && Q_Empresa.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QStringLiteral("R");
      lbCliente->setText(RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), razao ? QStringLiteral("RAZAO_SOCIAL") : QStringLiteral("NOME_FANTAZIA"),
                                      QStringLiteral("CODIGO_CLIENTE"), QString(), t)
                             .toString());
      break;
    }
    case cEquipe: {
      auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ EQP.DESCRICAO FROM ZORDA_VEN.EQUIPE_VENDA EQP, ZORDA_VEN.EQUIPE_VENDA_USUARIO U"
                                        " WHERE U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND U.USERNAME = USER"
                                        " AND EQP.CODIGO_EQUIPE_VENDA = :CODIGO"));
      q->paramByName(QStringLiteral("CODIGO")).setValue(t);
      q->open();
      lbEquipeVendas->setText(q->isEmpty() ? QString() : q->field(0).asString());
      break;
    }
    case cRegiao: {
      // Every region only for an employee whose VISUALIZAR_PEDIDOS says so; without a row, his own.
      if (!Q_VerificaPermissao.isActive())
        BuscaPermissaoUsuario();
      const bool todas = !Q_VerificaPermissao.isEmpty() &&
                         Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger() != 0;
      if (todas) {
        lbRegiaoVenda->setText(RetornaValor(QStringLiteral("ZORDA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                                            QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QString(), t)
                                   .toString());
      } else if (!t.isEmpty()) {
        auto q = novaQuery(QStringLiteral("SELECT /*PRG# 0263*/ RV.NOME FROM ZORDA_FIN.REGIAO_VENDA RV, ZORDA_FIN.REGIAO_USUARIO RU"
                                          " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER"
                                          " AND RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO"));
        q->paramByName(QStringLiteral("REGIAO")).setValue(RegVenda());
        q->open();
        lbRegiaoVenda->setText(q->isEmpty() ? QString() : q->field(0).asString());
      } else {
        lbRegiaoVenda->setText(QString());
      }
      break;
    }
    default:
      break;
  }
}

void TF_DigitacaoPedido::Word_SearchKeyDown(int& key) {
  if ((key != VK_RETURN && key != VK_TAB) || Word_Search->text().trimmed().isEmpty())
    return;
  Word_SearchExit();
  B_LocalizaClick(Word_Search);
  if (!ChamadaTelaDetalhe && ComboCampo->ItemIndex() == cNumeroPedido && ComboOperador->ItemIndex() == 3 &&
      MainTable->recordCount() == 1)
    B_AlteraClick(Word_Search);
}

void TF_DigitacaoPedido::pesquisaCliente() {
  const bool razao = !Q_Empresa.isEmpty() && Q_Empresa.fieldByName(QStringLiteral("TIPO_NOME_CLIENTE")).asString() == QStringLiteral("R");
  const QString s = razao ? texto("SELECT DISTINCT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIN.CLIENTE C")
                          : texto("SELECT DISTINCT C.CODIGO_CLIENTE \"Código\", C.NOME_FANTAZIA \"Nome Fantasia\" FROM ZORDA_FIN.CLIENTE C");
  const QVariant r = pesquisa().Open(s, 1, 2, 1, pgWordSearch);
  if (!r.isValid() || r.isNull())
    return;
  Word_Search->setText(r.toString());
  Word_SearchExit();
}

void TF_DigitacaoPedido::pesquisaEquipeVendas() {
  const QVariant r = pesquisa().Open(texto("SELECT DISTINCT /*PRG# 0263*/ EQP.CODIGO_EQUIPE_VENDA \"Código\", EQP.DESCRICAO \"Descrição\""
                                           " FROM ZORDA_VEN.EQUIPE_VENDA EQP, ZORDA_VEN.EQUIPE_VENDA_USUARIO EQP_U"
                                           " WHERE EQP_U.ID_EQUIPE_VENDA = EQP.ID_EQUIPE_VENDA AND EQP_U.USERNAME = USER"
                                           " ORDER BY EQP.DESCRICAO"),
                                     1, 2, 1, pgWordSearch);
  if (!r.isValid() || r.isNull())
    return;
  Word_Search->setText(r.toString());
  Word_SearchExit();
}

void TF_DigitacaoPedido::pesquisaRegiaoVenda() {
  BuscaPermissaoUsuario();
  const bool todas = !Q_VerificaPermissao.isEmpty() && Q_VerificaPermissao.fieldByName(QStringLiteral("VISUALIZAR_PEDIDOS")).asInteger() != 0;
  const QString regioes = todas ? QStringLiteral(" SELECT RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME FROM ZORDA_FIN.REGIAO_VENDA RV")
                                : QStringLiteral(" SELECT RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME FROM ZORDA_FIN.REGIAO_VENDA RV, ZORDA_FIN.REGIAO_USUARIO RU"
                                                 " WHERE RU.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA AND RU.USUARIO = USER");
  const QVariant r = pesquisa().Open(texto("SELECT 0 \"Código\", '< Todas >' \"Nome\" FROM DUAL UNION ALL") + regioes, 1, 2, 1, pgWordSearch);
  if (!r.isValid() || r.isNull())
    return;
  Word_Search->setText(r.toString());
  Word_SearchExit();
}

void TF_DigitacaoPedido::ComboEmpresaCloseUp() {
  B_LocalizaClick(ComboEmpresa);
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaSelecionada());
  Q_Parametros.open();
}

void TF_DigitacaoPedido::ComboPeriodoCloseUp() {
  const bool personalizado = ComboPeriodo->ItemIndex() == 6;
  pnData->setVisible(personalizado);
  if (personalizado && Data->isVisible())
    Data->setFocus(Qt::OtherFocusReason);
}

void TF_DigitacaoPedido::situacaoClick(TCheckBox* box) {
  if (ajustandoSituacoes_)
    return;
  ajustandoSituacoes_ = true;
  if (!box->isChecked())
    cbTodasSituacoes->setChecked(false);
  bool todas = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
    todas = todas && c->isChecked();
  if (todas)
    cbTodasSituacoes->setChecked(true);
  ajustandoSituacoes_ = false;
}

void TF_DigitacaoPedido::TodasSituacoesClick() {
  if (ajustandoSituacoes_)
    return;
  ajustandoSituacoes_ = true;
  for (TCheckBox* c : {cbIncompletos, cbPendentes, cbAprovados, cbEmExpedicao, cbFaturados, cbCancelados, cbReprovados, cbExpedidos})
    c->setChecked(cbTodasSituacoes->isChecked());
  ajustandoSituacoes_ = false;
}

void TF_DigitacaoPedido::MainTableFocoMudou() {
  // Walks of the dataset by code (loading the items, the selection marks) are no focus change.
  if (MainTable->controlsDisabled() || MainTable->isEmpty())
    return;
  BuscaPermissaoUsuario();
  const zorda::data::Field& romaneio = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
  B_Carregamento->setEnabled(romaneio.isNull() || MainTable->fieldByName(QStringLiteral("ROM_EXPEDIDO")).asInteger() == 0);
  if (cancelado(*MainTable)) {
    B_Cancela->setEnabled(false);
    B_Carregamento->setEnabled(false);
  } else {
    habilitaCancelaPelaPermissao();
  }
  B_Altera->setEnabled(MainTable->fieldByName(QStringLiteral("ID_CONTRATO")).isNull());
  Altera1->Enabled = B_Altera->isEnabled();
}

void TF_DigitacaoPedido::marcaSelecaoPedidos(int valor) {
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  const QVariant atual = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  std::vector<QVariant> pedidos;
  for (int r = 0; r < view_Pedido->rowCount(); ++r)
    if (view_Pedido->rowValue(r, QStringLiteral("SELECIONA")).toInt() != valor)
      pedidos.push_back(view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")));
  std::vector<std::pair<QVariant, int>> marcados;
  for (const QVariant& p : pedidos)
    marcados.push_back({p, valor});
  gravaSelecao(*MainTable, vSelecao, marcados, atual);
}

void TF_DigitacaoPedido::inverteSelecaoPedidos() {
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  const QVariant atual = MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  std::vector<std::pair<QVariant, int>> pedidos;
  for (int r = 0; r < view_Pedido->rowCount(); ++r)
    pedidos.push_back({view_Pedido->rowValue(r, QStringLiteral("SEQUENCIAL_PEDIDO")),
                       view_Pedido->rowValue(r, QStringLiteral("SELECIONA")).toInt() != 1 ? 1 : 0});
  gravaSelecao(*MainTable, vSelecao, pedidos, atual);
}

void TF_DigitacaoPedido::expandeItens(bool expandir) {
  if (expandir)
    view_Pedido->FullExpand();
  else
    view_Pedido->FullCollapse();
}

void TF_DigitacaoPedido::salvaPreferenciaSituacoes() {
  if (MessageDlg(texto("Deseja salvar as personalização de filtros da tela?"), TMsgDlgType::mtConfirmation,
                 {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes)
    GravaPreferenciaUsuario(Name(), gbSituacoes);
}

namespace {

// The category's approval flag: 'S', or 1 as this database stores it.
bool necessitaAprovacaoDe(const DataSet& m) {
  const QString v = m.fieldByName(QStringLiteral("CATG_NECESSITA_APROVACAO")).asString();
  return v == QStringLiteral("S") || v == QStringLiteral("1");
}

}  // namespace

void TF_DigitacaoPedido::abreEditor(bool novoPedido) {
  const auto necessitaAprovacao = [this] { return necessitaAprovacaoDe(*MainTable); };
  auto* editor = zorda::ui::create<TF_DigitacaoPedidoDetalhe>(this);
  F_DigitacaoPedidoDetalhe = editor;
  struct Libera {
    TF_DigitacaoPedidoDetalhe* e;
    ~Libera() {
      F_DigitacaoPedidoDetalhe = nullptr;
      e->Free();
    }
  } libera{editor};
  editor->realiza_consulta = 1;
  editor->btnHabilitaPedido->setEnabled(false);
  zorda::data::Query* m = MainTable;
  if (novoPedido) {
    novo = true;
    altera = false;
    editor->NovoRegistro(m);
  } else if (origem != QStringLiteral("CA")) {
    editor->AlteraRegistro(m);
  } else {
    const bool expedido = MainTable->fieldByName(QStringLiteral("CONDICAO_PEDIDO")).asString() == QStringLiteral("EXPEDIDO") ||
                          MainTable->fieldByName(QStringLiteral("MODO_EMBARQUE")).asFloat() > 0;
    const auto permite = [this](const char* coluna) {
      return !Q_VerificaPermissao.isEmpty() && Q_VerificaPermissao.fieldByName(QLatin1String(coluna)).asInteger() == 1;
    };
    bool permitido = true;
    if (expedido) {
      if (!permite("ALTERAR_PEDIDOS")) {
        MessageDlg(texto("ATENÇÃO! Usuário sem permissão para alterar pedido Expedido! Verifique as permissões do funcionário!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        permitido = false;
      }
    } else if (necessitaAprovacao() &&
               MainTable->fieldByName(QStringLiteral("SITUACAO")).asString() == QStringLiteral("A") &&
               MainTable->fieldByName(QStringLiteral("SITUACAO_PED")).asString() == QStringLiteral("Aprovado") &&
               !permite("ALTERA_PEDIDO_APROVADO")) {
      MessageDlg(texto("ATENÇÃO! Usuário sem permissão para alterar pedido Aprovado! Verifique as permissões do funcionário!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      permitido = false;
    }
    if (!permitido) {
      B_Altera->setEnabled(false);
      Altera1->Enabled = false;
    } else {
      altera = true;
      novo = false;
      editor->AlteraRegistro(m);
    }
  }
  const bool recusado = !B_Altera->isEnabled() && !novoPedido;
  const QVariant pedido = MainTable->isActive() && !MainTable->isEmpty()
                              ? MainTable->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value()
                              : QVariant();
  ChamadaTelaDetalhe = true;
  try {
    B_LocalizaClick(this);
  } catch (...) {
    ChamadaTelaDetalhe = false;
    throw;
  }
  ChamadaTelaDetalhe = false;
  if (pedido.isValid())
    MainTable->locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido);
  if (recusado) {
    // A refused alteration keeps the button off until the focus moves to another order.
    B_Altera->setEnabled(false);
    Altera1->Enabled = false;
  }
}

void TF_DigitacaoPedido::B_NovoClick(TComponent*) { abreEditor(true); }

void TF_DigitacaoPedido::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid5::B_AlteraClick(Sender);
  if (!MainTable->isActive() || MainTable->isEmpty())
    return;
  auto f = [this](const char* c) { return MainTable->fieldByName(QLatin1String(c)).asString(); };
  Log = texto("(Alteração): Pedido: ") + f("NUMERO_PEDIDO") + texto(" - Usuário: ") + RetornaUsuario() + QStringLiteral("; Data: ") +
        RetornaDataServidor().date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("; Cliente: ") + f("CODIGO_CLIENTE") +
        QStringLiteral("-") + f("NOME_FANTASIA_CLIENTE") + QStringLiteral("; Agente: ") + f("CODIGO_REPRESENTANTE") + QStringLiteral("-") +
        f("NOME_FANTASIA_REPRESENTANTE") + QStringLiteral("; Valor: ") + f("VALOR_TOTAL") + QStringLiteral("; Cond Pagto: ") +
        f("CODIGO_CONDICAO_PAGAMENTO") + QStringLiteral("-") + f("DESCRICAO_CONDICAO_PAGAMENTO") + QStringLiteral("; Peso: ") + f("PESO") +
        QStringLiteral("; Qtde Itens: ") + f("QUANTIA_ITENS") + QStringLiteral("; Categoria Pedido: ") + f("SEQUENCIAL_CATEGORIA_PEDIDO");
  BuscaPermissaoUsuario();
  abreEditor(false);
}

}  // namespace zorda::sales::orders

namespace zorda::sales::orders {
namespace {

// The list as the host shows it: empty at show, the first search fills it; its commands open the
// editor and the dialogs.
const ScreenRegistration registroLista({QStringLiteral("TF_DigitacaoPedido"), {}, {}, [](const QStringList&) {
                                          auto* lista = zorda::ui::create<TF_DigitacaoPedido>(TApplication::current());
                                          F_DigitacaoPedido = lista;
                                          struct Limpa {
                                            ~Limpa() { F_DigitacaoPedido = nullptr; }
                                          } limpa;
                                          showModalAndFree(lista);
                                        }});

}  // namespace
}  // namespace zorda::sales::orders
