// The load editor's lookups of the header: carrier and vehicle (second-series dialog), driver, the two
// deliverers and the delivery sector (first-series dialog with word search). A chosen value goes into
// the load row and the field's exit runs; F3 in a field presses its button.
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "framework/C_PesquisaGlobal.h"

namespace zorda::billing {

using zorda::data::DataSetState;

namespace {

// The code is the second column, the one pesquisa() takes as its result. The :wordsearch text is
// compared with the name in upper case, and an employee whose ID_ENTIDADE has no row in V_ENTIDADE
// is not offered.
QString pesquisaFuncionario() {
  return QStringLiteral("SELECT f.NOME \"Nome\", f.CODIGO_FUNCIONARIO \"Código\""
                        "  FROM ZORDA_RH.FUNCIONARIO f, ZORDA_VEN.V_ENTIDADE e"
                        " WHERE e.ID_ENTIDADE = f.ID_ENTIDADE AND UPPER(f.NOME) LIKE :wordsearch ORDER BY f.NOME");
}

}  // namespace

// Common path of the six header lookups. Each query passed here has its code in column 2, so a new
// lookup must keep that column order; one for the first-series dialog must also contain the
// :wordsearch parameter.
void TF_Faturamento_Detalhe_Romaneio::pesquisa(TDBEdit* edit, const QString& sql, bool segundaSerie) {
  QVariant escolhido;
  if (segundaSerie) {
    escolhido = zorda::framework::F_PesquisaGlobal5->Open(sql, 2, 1, 3, zorda::framework::pgWordSearch);
  } else {
    auto& p = *zorda::framework::F_PesquisaGlobal;
    // The dialog object is global and serves one lookup after another, so the query left from the
    // previous one is closed before its text changes.
    p.Query.close();
    p.Query.sql().setText(sql);
    p.ResultField = 2;
    p.WordSearch = true;
    escolhido = p.Open();
  }
  // A dialog closed without a choice ends here, before edit(), so the load row keeps both its
  // values and its state.
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  // Only a browsing row needs edit(); one already being edited or inserted keeps its pending
  // changes.
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  // The value has to be in the field before the exit runs, because the exit works on what the
  // field holds.
  edit->Field()->setValue(escolhido);
  if (edit->OnExit)
    edit->OnExit(edit);
}

void TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick(TComponent*) {
  pesquisa(DBEdit2,
           QStringLiteral("SELECT t.RAZAO_SOCIAL \"Razão Social\", t.SEQUENCIAL_TRANSPORTADORA \"Código\", t.CGC \"CNPJ/CPF\""
                          "  FROM ZORDA_VEN.TRANSPORTADORA t, ZORDA_VEN.V_ENTIDADE e WHERE e.ID_ENTIDADE = t.ID_ENTIDADE"),
           true);
}

// The left joins keep a vehicle that has no parameter row or no driver. DISTINCT drops only rows
// equal in every column, so a vehicle with two drivers appears twice under the same code.
void TF_Faturamento_Detalhe_Romaneio::b_veiculoClick(TComponent*) {
  pesquisa(DBEdit7,
           QStringLiteral("SELECT DISTINCT SUBSTR(ZORDA_FRO.DESCRICAO_EQUIPAMENTO(e.CODIGO_EQUIPAMENTO), 1, 30) \"Descrição\","
                          " e.CODIGO_EQUIPAMENTO \"Código\", REPLACE(e.NUMERO_PLACA, '-', ' ') \"Placa\", f.NOME \"Motorista\","
                          " DECODE(e.CONDICAO_EQUIPAMENTO, 'P', 'Próprio', 'Terceiro') \"Transporte\""
                          "  FROM ZORDA_FRO.EQUIPAMENTO e"
                          "  LEFT JOIN ZORDA_VEN.PARAMETRO_EQUIPAMENTO p ON p.CODIGO_EQUIPAMENTO = e.CODIGO_EQUIPAMENTO"
                          "  LEFT JOIN ZORDA_RH.FUNCIONARIO f ON f.CODIGO_FUNCIONARIO = p.CODIGO_MOTORISTA"
                          " WHERE e.ATIVO_INATIVO = 'A'"),
           true);
}

void TF_Faturamento_Detalhe_Romaneio::b_motoristaClick(TComponent*) { pesquisa(DBEdit8, pesquisaFuncionario(), false); }
void TF_Faturamento_Detalhe_Romaneio::b_entregadorClick(TComponent*) { pesquisa(DBEdit9, pesquisaFuncionario(), false); }
void TF_Faturamento_Detalhe_Romaneio::b_entregador2Click(TComponent*) { pesquisa(DBE_Entregador2, pesquisaFuncionario(), false); }

void TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick(TComponent*) {
  pesquisa(DBEdit15,
           QStringLiteral("SELECT s.DESCRICAO \"Descrição\", s.CODIGO_SETOR_ENTREGA \"Código\" FROM ZORDA_VEN.SETOR_ENTREGA s"
                          " WHERE UPPER(s.DESCRICAO) LIKE :wordsearch ORDER BY s.DESCRICAO"),
           false);
}

// The buttons of the header's lookups, and F3 in their fields.
void TF_Faturamento_Detalhe_Romaneio::ligaPesquisas() {
  const std::pair<TDBEdit*, TSpeedButton*> pares[] = {{DBEdit2, b_transportadora}, {DBEdit7, b_veiculo},
                                                      {DBEdit8, b_motorista},      {DBEdit9, b_entregador},
                                                      {DBE_Entregador2, b_entregador2}, {DBEdit15, b_setor_entrega}};
  for (const auto& [edit, botao] : pares) {
    botao->setEnabled(true);
    // A plain copy of the pointer, because a C++17 lambda may not capture a structured binding.
    TSpeedButton* b = botao;
    edit->OnKeyDown = [b](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3) {
        // Zeroing the key marks F3 as handled, so it goes no further once the dialog has been
        // shown.
        key = 0;
        // Going through the button looks its OnClick up at the time of the key press, which is why
        // the handlers can be assigned after this loop.
        b->Click();
      }
    };
  }
  b_transportadora->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_transportadoraClick);
  b_veiculo->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_veiculoClick);
  b_motorista->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_motoristaClick);
  b_entregador->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_entregadorClick);
  b_entregador2->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_entregador2Click);
  b_setor_entrega->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::b_setor_entregaClick);
}

}  // namespace zorda::billing
