// The rights tab of the employee form, built from one table: each right's column, caption and
// sub-tab, in the order the tab shows them; and the rules that tie one right to another.
#include "entities/employee/U_Entidade2_Funcionario.h"
#include "entities/master/ControlesDados.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <QGridLayout>

namespace zorda::entities {

using zorda::data::DataSetState;

namespace {

// The literals in this file hold accented UTF-8 text, which QLatin1String would turn into wrong
// characters. Captions and sub-tab names therefore pass through here, while plain ASCII column
// names may use QLatin1String.
QString t(const char* s) { return QString::fromUtf8(s); }

// Each row gives the sub-tab, the column and the caption. The sub-tab must match an entry of kAbas
// exactly, accents included, because criaPermissoes looks it up by that text. The column is also
// the key for Permissao, and several columns are named again further down for grouping, click
// handlers and dependencies, so renaming one here means renaming it there as well.
const PermissaoFuncionario kPermissoes[] = {
    {"Vendas", "VISUALIZAR_REGIOES", "Visualizar todas as Regiões de venda"},
    {"Vendas", "LIBERAR_VENDA", "Permite Liberar Venda"},
    {"Vendas", "LIBERAR_DESCONTO", "Permite Liberar Desconto"},
    {"Vendas", "VISUALIZAR_PEDIDOS", "Permite Visualizar Pedidos de todas Regiões de Venda"},
    {"Vendas", "ALTERAR_PEDIDOS", "Permite Alterar os Pedidos enviados para a Expedição"},
    {"Vendas", "DESBLOQUEIO_TABELA_PRECO", "Permite Desbloquear Tabela Preço"},
    {"Vendas", "CANCELAR_PEDIDO", "Permite Cancelar Pedidos/Notas"},
    {"Vendas", "ALTERAR_REGIAO_VENDA", "Permite Alterar Região de Venda"},
    {"Vendas", "OBSERVACAO_SIGILOSA", "Permite ver Observação de Sigilo no Pedido"},
    {"Vendas", "PERMITE_VISUALIZAR_COMISSAO", "Permite Visualizar Comissão"},
    {"Vendas", "VISUALIZA_FRETE_PEDIDO", "Permite Visualizar Tipo Frete Pedido"},
    {"Vendas", "VISUALIZA_PERC_LIMITE_PEDIDO", "Permite Visualizar Percentual do Limite do Pedido"},
    {"Vendas", "ALTERA_PEDIDO_APROVADO", "Permite Alterar Pedido Aprovado"},
    {"Vendas", "PERMITE_DESATIVAR_VALIDACAO", "Permitir Desativar Validação da Ordem Venda"},
    {"Vendas", "VISUALIZA_PEDIDOS_USUARIO", "Visualizar Pedidos somente do Usuário"},
    {"Vendas", "LIBERA_PEDIDO_SEM_SINTEGRA", "Permitir Liberar Pedidos Sem Consulta de Sintegra"},
    {"Vendas", "PERMITE_INCLUIR_AGENTE", "Permite Alterar / Incluir Agentes de Vendas nos Clientes"},
    {"Vendas", "PERMITE_CLIENTE_DEV_ROMANEIO", "Permite incluir Cliente Inadimplente na montagem de Romaneio"},
    {"Vendas", "LIBERA_CARREGAMENTO_DIVERGENTE", "Permite Liberar Carregamento com Peso Divergente"},
    {"Vendas", "PERMITE_LIBERAR_CARGA_EXP", "Permite Liberar Carregamento com Carga Superior a Capacidade do Veículo"},
    {"Vendas", "PERMITE_PREC_FORA_FX_LIBERACAO", "Permite Liberar Preços Fora da Faixa de Liberação (Sujeito a Aprovação do Pedido)"},
    {"Vendas", "PERMITE_LIBERAR_PRECO_VENDA", "Permite Liberar Preço de Venda"},
    {"Vendas", "PERMITE_REABRIR_PEDIDO", "Permite Reabrir Pedido"},
    {"Vendas", "PERMITE_GERAR_ROM_TELA_PEDIDO", "Permite gerar Romaneio através das telas de Digitação de Pedido"},
    {"Vendas", "PERMITE_DESATIVAR_COTA", "Permite Desativar Cota de Faturamento"},
    {"Vendas", "VERIFICA_ESTOQUE", "Validar Disponibilidade de Estoque na Digitação do Pedido"},
    {"Financeiro", "VISUALIZAR_TITULO_PAGAR", "Visualizar Todos Títulos a Pagar"},
    {"Financeiro", "VISUALIZAR_TITULO_RECEBER", "Visualizar Todos Títulos a Receber"},
    {"Financeiro", "ALTERAR_TITULO", "Alterar Títulos"},
    {"Financeiro", "ALTERAR_PARAMETRO_FINANCEIRO", "Alterar Parâmetros Financeiros"},
    {"Financeiro", "APROVACAO_PAGAMENTO", "Permite aprovar Títulos a Pagar"},
    {"Financeiro", "LIBERA_TITULO_APROVACAO", "Cancelar Visto e Aprovação de Títulos a Pagar, Instruções e Movimentos Bancários"},
    {"Financeiro", "LIBERAR_BLOQUEIOS", "Permite Liberar Bloqueios"},
    {"Financeiro", "ALTERAR_MOVIMENTO_BANCARIO", "Permite Alterar Vencimento de Movimentação Bancária de Pagamentos"},
    {"Financeiro", "ALTERAR_DATA_BASE_LIQUIDACAO", "Permite Alterar Data Base na Liquidação de Títulos"},
    {"Financeiro", "ALTERAR_DISTRIBUICAO", "Permite Alterar Distribuição em Títulos Vistados e Aprovados"},
    {"Financeiro", "PERMITE_DESFAZER_REMESSA_BANC", "Permite Desfazer Remessa Bancária"},
    {"Financeiro", "PERMITE_EXCLUIR_INSTRUCOES", "Permite Excluir Instruções de Títulos a Receber"},
    {"Financeiro", "PERMITE_EXCLUIR_OCORRENCIA", "Permite Excluir Ocorrências de Títulos a Pagar"},
    {"Financeiro", "PERMITE_EXCLUIR_DISTRIB_FIN", "Permite Alterar / Excluir Distribuição Financeira de Títulos a Pagar"},
    {"Financeiro", "PERMITE_ALTERAR_CONTA_BANCARIO", "Permite Alterar Conta Contábil/Objeto Custo de Movimentação Bancária"},
    {"Financeiro", "CANCELAR_LIQUIDACAO", "Permite Cancelar Liquidação/Devolução Títulos e Cheques"},
    {"Financeiro", "AJUSTAR_LIMITE_CLIENTE", "Permite Alterar Parâmetros Crédito/Bloqueio"},
    {"Financeiro", "PERM_AJUSTAR_LIMITE_CONGELADO", "Permite Ajustar Limite de Crédito Congelado"},
    {"Financeiro", "PERMITE_BLOQ_MANUAL_CLIENTE", "Permite Bloquear/Desbloquear Clientes Manualmente"},
    {"Estoque", "LIBERAR_EXPEDICAO", "Liberar Expedição"},
    {"Estoque", "EXCLUIR_REQUISICAO", "Excluir Requisições Atendidas"},
    {"Estoque", "PERMITE_EXPEDICAO_MANUAL", "Permite Expedição Manual"},
    {"Estoque", "VISUALIZA_PESO_CONTA_CORRENTE", "Permite Visualizar o Peso do Conta Corrente Produto"},
    {"Estoque", "PERMITE_ALTERAR_CONTA_CORRENTE", "Permite Alteração no Conta Corrente Produto"},
    {"Estoque", "VISUALIZA_CRITERIO_EXPEDICAO", "Visualiza Critério Expedição"},
    {"Estoque", "ALTERAR_EMPENHO_SOLICIT_COMPRA", "Permite Alterar Empenho na Solicitação Compra"},
    {"Estoque", "PERMITE_PRORROGAR_ENTR_VENC", "Permite Prorrogar Entrega / Vencimento de Ordens de Compra já Aprovadas"},
    {"Estoque", "PERMITE_ALTERAR_REQUISICAO", "Permite Alterar Conta Contábil/Objeto Custo de Requisições Atendidas"},
    {"Estoque", "REQ_TODOS_PROD_ALMOXARIFADO", "Permite Requisitar Todos  os  Produtos de um Almoxarifado numa Única Operação"},
    {"Estoque", "PERMITE_ESTORNO_EXPEDICAO", "Permite Efetuar Estorno na Expedição"},
    {"Estoque", "PERMITE_REABRIR_REQ_PRODUTO", "Permite Reabrir Requisição de Produtos"},
    {"Estoque", "PERMITE_ESTORNO_FECH_EXPEDICAO", "Permitir Estornar Fechamento da Expedição"},
    {"Estoque", "CODBAR_MANUAL_EXPEDICAO", "Permite Código Barras Manual - Expedição"},
    {"Estoque", "CODBAR_MANUAL_DEV_FISICA", "Permite Código Barras Manual - Recepção Física de Devolução"},
    {"Estoque", "LIBERAR_REQUISICAO_BLOQUEADA", "Liberar requisições bloqueadas por erro de Leitura de Código de Barras na Saída de Materiais"},
    {"Produção", "IMPRIMIR_ETIQUETA_DESOSSA", "Imprimir Etiqueta Desossa"},
    {"Produção", "IMPRIMIR_ETIQUETA_MIUDOS", "Imprimir Etiqueta Miúdos"},
    {"Produção", "IMPRIMIR_ETIQUETA_TENDAL", "Imprimir Etiqueta Tendal"},
    {"Produção", "UTILIZA_PESO_PADRAO", "Utiliza Peso Padrão"},
    {"Produção", "ENCERRAR_ORDEM_PRODUCAO", "Permite Encerrrar Ordem Produção"},
    {"Produção", "PERMITE_ALTERAR_TARA_PRODUTO", "Permite Alterar Taras dos Produtos no Cadastro"},
    {"Produção", "PERMITE_PESAGEM_DESOSSA_MANUAL", "Permite Pesagem Desossa Manual"},
    {"Produção", "PESAGEM_DESOSSA_LEITOR", "Leitor/Balança"},
    {"Produção", "PESAGEM_DESOSSA_MANUAL", "Manual"},
    {"Produção", "IMPRIMIR_ETIQUETA_EMBUTIDOS", "Imprimir Etiqueta Embutidos"},
    {"Produção", "PERMITE_PESAGEM_QUARTEIO_MAN", "Permite Pesagem Quarteio Manual"},
    {"Produção", "IMPRIMIR_ETIQ_INDUSTRIALIZADO", "Imprimir Etiqueta Industrializados"},
    {"Produção", "PERMITIR_PESAGEM_DESOSSA_AUT", "Permitir Pesagem Desossa Automática"},
    {"Produção", "PERMITE_REIMPRESSAO_ETIQUETAS", "Permite Reimpressão de Etiquetas"},
    {"Produção", "PERMITE_IMP_ETQ_MAN_BRINCO", "Permite Imprimir Etiquetas no Consulta Rastreabilidade"},
    {"Produção", "PESAGEM_PRODUTO_MANUAL", "Permite Pesagem Produto Manual"},
    {"Produção", "PERMITE_ALTERAR_DATA_IMPRESSA", "Permite Alterar Data Impressão Etiqueta"},
    {"Produção", "PERMITE_ALTERAR_LOTE_IMP_EQTA", "Permite Alterar Lote Impressão Etiqueta"},
    {"Produção", "SOLICITA_SENHA_ALTERA_LOTE", "Solicita Senha na Alteração do Lote Impressão Etiqueta"},
    {"Produção", "PERMITE_IMPRESSAO_2_VIA", "Permite Impressão 2a via Etiquetas"},
    {"Produção", "PERMITE_MONTAR_PALLET_MISTO", "Permite Montar Pallet Misto"},
    {"Produção", "PERMITE_DIGIT_MANUAL_CRACHA", "Permite digitação manual de Crachá na Classificação Final Abate"},
    {"Produção", "PERMITE_ENDERECAMENTO_MANUAL", "Permite digitação manual da caixa na Tela de Endereçamento de Caixa"},
    {"Produção", "PERMITE_REORGANIZAR_SEQ_ABATE", "Permite Reorganizar / Desfazer Sequência de Abate na Consulta de Rastreabilidade"},
    {"Patrimônio", "VISUALIZA_BENS_PATRIMONIAIS", "Visualiza Bens"},
    {"Patrimônio", "VISUALIZA_BENS_EQUIPAMENTOS", "Visualiza Equipamentos"},
    {"Patrimônio", "VISUALIZA_BENS_VEICULOS", "Visualiza Veículos"},
    {"Folha Pagamento", "PERMITE_CANCELAR_CALCULO_RH", "Permite Cancelar Cálculos Folha Pagamento"},
    {"NFe", "PERMITE_ALTERAR_PARAMETROS_NFE", "Permite Alterar Parâmetros NFe"},
    {"NFe", "PERMITE_OPERACAO_EMISSOR_NFE", "Permite Operacões Emissor Nfe"},
    {"NFe", "MODO_EMISSAO_DOCUMENTO_EDOC", "Visualizar Documentos Antes de Imprimir"},
    {"NFe", "ALTERAR_NOTA_SAIDA", "Alterar Notas Saída"},
    {"NFe", "ALTERAR_VALOR_NOTA", "Alterar Valores de Notas"},
    {"CTe", "CTE_PERMITIR_FATURAR", "Permite Faturar CTe"},
    {"Matéria-Prima", "PERMISSAO_ORDEM_COMPRA_GADO", "Permite Visualizar Lote Abate na Ordem de Compra"},
    {"Matéria-Prima", "LIBERAR_ACERTO", "Liberar Acerto"},
    {"Matéria-Prima", "IMPRIMIR_PESAGEM_CARCACA", "Imprimir Pesagem de Carcaça"},
    {"Matéria-Prima", "PERMITE_LIBERAR_PES_CARCACA", "Permite Liberar Pesagem Carcaça"},
    {"Matéria-Prima", "VISUALIZA_RASTREABILIDADE", "Permite Consultar Dados da Rastreabilidade"},
    {"Matéria-Prima", "PERMITE_ALTERAR_PRECOS_LOTE", "Permite alterar Preços do Lote"},
    {"Matéria-Prima", "PERMITE_ACOMPANHAR_PESO_ABATE", "Permite Acompanhar peso Abate"},
    {"Matéria-Prima", "PERMITE_BLOQUEAR_PROPRIEDADE", "Permite Bloquear / Desbloquear Propriedade Rural"},
    {"Matéria-Prima", "ALTERAR_PROGRAMA_BONUS", "Permite Alterar Bônus Fidelidade/Qualidade"},
    {"Matéria-Prima", "PERMITE_PESOMANUAL_RECEBIMENTO", "Permite Pesagem Manual no Recebimento de Animais"},
    {"Matéria-Prima", "PERMITE_RECEPCIONAR_ESPECIE", "Permite Recepcionar Espécie não Negociada na Ordem de Compra"},
    {"Matéria-Prima", "ALTERAR_VALOR_NEGOCIADO", "Permite Alterar Preço e Prazo Negociado na Ordem de Compra de Animais"},
    {"Matéria-Prima", "CANCELAR_ORDEM_COMPRA_GADO", "Permite Cancelar Ordem Compra de Animais"},
    {"Matéria-Prima", "ALTERA_TAB_DESCONTO_GADO", "Permite alterar Tabela de Desconto Negociada na Compra de Animais"},
    {"Matéria-Prima", "PERMITE_BAIXA_CARCACA_MANUAL", "Permite dar Baixa Manualmente nas Carcaças que não Foram Pesadas no Quarteio"},
    {"Matéria-Prima", "PERMITE_DESFAZER_FRETE_GADO", "Permite Desfazer Fechamento de Frete de Compra de Matéria-Prima"},
    {"Matéria-Prima", "PERMITE_ALTERAR_KM_NEGOCIADO", "Permite Alterar KM Negociado no Fechamento de Frete"},
    {"Matéria-Prima", "PERMITE_DESATIVAR_PISTOLA_AUT", "Permite Desativar Pistola Serial para Tipificação de Carcaças"},
    {"Matéria-Prima", "PERMITE_ENCER_LOTE_ACOMP_ABATE", "Permite Encerrar Lote no acompanhamento da Pesagem Abate"},
    {"Matéria-Prima", "PERMITE_PESAGEM_FETO_MANUAL", "Permite Registrar ou Excluir Pesagem de Feto Manualmente"},
    {"Outros", "PESO_MANUAL", "Permite pesagem manual na Recepção de Produtos"},
    {"Outros", "OBRIGA_NUMERO_CAIXA_RECEPCAO", "Obrigatório digitação do número da caixa"},
    {"Outros", "ALTERAR_LANCAMENTO_CONTABIL", "Alterar Lançamentos Contábeis"},
    {"Outros", "IMPRIME_RECEPCAO_PRODUTO", "Imprime Recepção de Produtos"},
    {"Outros", "LIBERAR_REQUISICAO_EPI", "Requisitar Materiais que não atingiram a Durabilidade"},
    {"Outros", "ENCERRAR_ITEM_EXPEDICAO", "Permite Encerrar Item na Expedição Produtos"},
    {"Outros", "PERMITIR_PESAGEM_RECEPCAO_AUT", "Permitir Pesagem Automática na Recepção de Produtos"},
    {"Outros", "PERMITE_ESTORNAR_RECEPCAO", "Permite Estornar Pesagem/Leitura na Recepção de Produtos"},
    {"Outros", "PERMITE_EFETIVAR_PRE_CAD_ENTID", "Permite Efetivar Pré Cadastro de Entidade"},
    {"Outros", "PERMITE_AJUSTE_TOLERANCIA", "Permite efetuar ajustes no Fechamento da Recepção de Devolução para valores acima da tolerância"},
    {"Outros", "PERMITE_ENCERRAR_ROMANEIO_EXP", "Permite Encerrar Romaneio na Expedição Produtos"},
    {"Outros", "PERMITE_INF_QTDE_GANCHOS_ROMAN", "Permite Informar Quantidade de Ganchos no Romaneio"},
    {"Outros", "PERMITE_INF_QTDE_PALLET_ROMAN", "Permite Informar Quantidade de Pallet no Romaneio"},
    {"Outros", "PERMITE_BLOQUEAR_ENTIDADE", "Permite Inativar Entidade"},
    {"Outros", "PERMITE_DESBLOQUEAR_ENTIDADE", "Permite Ativar Entidade"},
    {"Outros", "PERMITE_DESFAZER_DEV_PEDIDO", "Permite Desfazer Devolução"},
    {"Outros", "PERMITE_FECHAMENTO_FRETE_VENDA", "Permite Fechamento Frete Vendas"},
    {"Outros", "PERMITE_ALTERAR_TABELA_PAUTA", "Permite Alterar Tabela de Pauta"},
    {"Outros", "ALTERAR_VALOR_DEV_NF_SAIDA", "Permitir Alterar Valores Devolução Notas Saída"},
    {"Outros", "PERMITE_ALTERAR_ROM_INTEGRADO", "Permite alterar Romaneio já Integrado"},
    {"Outros", "PERMITE_ALTERAR_DADOS_SEGURO", "Permite Editar Dados do Seguro no Cadastro de Transportadora"},};

// Gives the order of the sub-tabs and the names that the rows of kPermissoes refer to. A row
// naming a sub-tab absent from this list would get a null sheet and a null layout in
// criaPermissoes.
const char* const kAbas[] = {"Vendas", "Financeiro", "Estoque", "Produção", "Patrimônio", "Folha Pagamento",
                             "NFe", "CTe", "Matéria-Prima", "Outros"};

// A right that another one depends on: while the first is cleared the second is off and cleared;
// LimpaAoMarcar also clears the second when the first is ticked.
const DependenciaPermissao kDependencias[] = {
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO", true},
    {"PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO", true},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE", false},
    {"PERMITE_LIBERAR_PRECO_VENDA", "PERMITE_PREC_FORA_FX_LIBERACAO", false},
    {"AJUSTAR_LIMITE_CLIENTE", "PERM_AJUSTAR_LIMITE_CONGELADO", false},
};

}  // namespace

// The vector is filled from the table on the first call and lives until the program ends, so
// callers may keep the reference. It has the table's order, and a row added to the table appears
// here with no other change.
const std::vector<PermissaoFuncionario>& PermissoesFuncionario() {
  static const std::vector<PermissaoFuncionario> v(std::begin(kPermissoes), std::end(kPermissoes));
  return v;
}

// Same scheme as PermissoesFuncionario: one copy made on the first call, in table order, handed
// out by reference.
const std::vector<DependenciaPermissao>& DependenciasPermissao() {
  static const std::vector<DependenciaPermissao> v(std::begin(kDependencias), std::end(kDependencias));
  return v;
}

// Finds a right's box by column name and returns null for a column that has none. The map is
// filled by criaPermissoes, so before that call the answer is null for any column.
TDBCheckBox* TF_Entidade2_Funcionario::Permissao(const QString& coluna) const {
  const auto it = permissoes_.find(coluna);
  return it == permissoes_.end() ? nullptr : it->second;
}

// Builds the tab in a fixed order: the sub-tabs, then one box per row of kPermissoes with its
// extra controls, then the controls outside the table, then the member pointers, and last the
// click handlers. The later steps look boxes up through Permissao, so they can't move ahead of the
// loop that registers them.
void TF_Entidade2_Funcionario::criaPermissoes(QGridLayout* g) {
  pcPermissoes = new TPageControl(this, tsPermissoes, QStringLiteral("pcPermissoes"));
  g->addWidget(pcPermissoes, 0, 0);
  // Sheet and layout by sub-tab name, needed only while building. The sheets and layouts outlive
  // this map, because it holds plain pointers to them.
  std::map<QString, std::pair<TTabSheet*, QGridLayout*>> abas;
  int n = 0;
  for (const char* a : kAbas) {
    // The object name is numbered by position in kAbas: Vendas becomes TabSheet1 and Outros
    // TabSheet10. Inserting a sub-tab in the middle shifts the names of those after it.
    auto* aba = new TTabSheet(this, pcPermissoes, QStringLiteral("TabSheet%1").arg(++n), t(a));
    abas[t(a)] = {aba, new QGridLayout(aba)};
  }
  // The member's number is unrelated to the object name: Folha Pagamento is sixth in kAbas, so the
  // sheet held here is named TabSheet6.
  TabSheet9 = abas[t("Folha Pagamento")].first;
  tsVendas = abas[QStringLiteral("Vendas")].first;
  // Next free row of each layout. A layout seen for the first time starts at 0, so a group box's
  // inner layout counts its own rows apart from the sub-tab around it.
  std::map<QGridLayout*, int> linhas;
  // Puts a widget in column 0 of the next row and advances the counter: the first widget on a
  // layout goes to row 0, the second to row 1. Placing widgets through this counter keeps two of
  // them from sharing a cell.
  const auto poe = [&](QGridLayout* gl, QWidget* w) { gl->addWidget(w, linhas[gl]++, 0); };
  // Makes a radio group bound to a column of the employee query. The two lists pair up by
  // position, so they must have the same length and order: with Visto, Aprovação and V, A, the
  // second item stands for A. The group isn't placed on a layout here; the caller does that.
  const auto radio = [&](QWidget* pai, const char* nome, const char* titulo, const char* campo, QStringList itens,
                         QStringList valores) {
    auto* r = new TDBRadioGroup(this, pai, QLatin1String(nome), t(titulo));
    r->setItems(itens);
    r->Values = valores;
    r->setDataSource(&dsFuncionario);
    r->setDataField(QLatin1String(campo));
    return r;
  };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };
  for (const PermissaoFuncionario& p : kPermissoes) {
    // The reference reaches into the map, and operator[] would add an empty entry for an unknown
    // name, which is why the table's sub-tab names have to match kAbas.
    auto& [aba, gl] = abas[t(p.Aba)];
    const QString coluna = QLatin1String(p.Coluna);
    QWidget* pai = aba;
    QGridLayout* destino = gl;
    // These three rights share one group box. By default a box goes straight on its sub-tab; here
    // the parent and the layout are both switched to the group's, and they must change together.
    if (coluna == QLatin1String("AJUSTAR_LIMITE_CLIENTE") || coluna == QLatin1String("PERM_AJUSTAR_LIMITE_CONGELADO") ||
        coluna == QLatin1String("PERMITE_BLOQ_MANUAL_CLIENTE")) {
      // The group is created when the first of its rights comes up in the table, so that row
      // decides where the group stands. The test relies on the member being null before the tab is
      // built.
      if (!gbPerfilCliente) {
        gbPerfilCliente = new TGroupBox(this, aba, QStringLiteral("gbPerfilCliente"), QStringLiteral(" Perfil Cliente "));
        poe(gl, gbPerfilCliente);
        new QGridLayout(gbPerfilCliente);
      }
      pai = gbPerfilCliente;
      // The cast holds because the only layout given to this box is the QGridLayout created just
      // above.
      destino = static_cast<QGridLayout*>(gbPerfilCliente->layout());
    } else if (coluna == QLatin1String("PESAGEM_DESOSSA_LEITOR") || coluna == QLatin1String("PESAGEM_DESOSSA_MANUAL")) {
      // Same pattern for the two input forms of the manual deboning right. Having them in one box
      // lets regraDesossa show or hide both at once.
      if (!gbFormaEntrada) {
        gbFormaEntrada = new TGroupBox(this, aba, QStringLiteral("gbFormaEntrada"), QStringLiteral("Forma de Entrada"));
        poe(gl, gbFormaEntrada);
        new QGridLayout(gbFormaEntrada);
      }
      pai = gbFormaEntrada;
      destino = static_cast<QGridLayout*>(gbFormaEntrada->layout());
    }
    // The name is cb followed by the column, such as cbPESO_MANUAL. The Latin-1 buffer is a
    // temporary, so its pointer is valid only until this statement ends.
    auto* c = caixaDados(this, pai, ("cb" + coluna).toLatin1().constData(), &dsFuncionario, p.Coluna, t(p.Titulo));
    if (coluna == QLatin1String("MODO_EMISSAO_DOCUMENTO_EDOC")) {
      c->ValueChecked = QStringLiteral("V");
      c->ValueUnchecked = QStringLiteral("I");
    }
    // The stock check appears twice on the sales sub-tab; both boxes edit the one column.
    if (!permissoes_.count(coluna))
      permissoes_[coluna] = c;
    poe(destino, c);
    // The second box goes right under the first and needs a different object name. It isn't added
    // to permissoes_, so Permissao returns the first one.
    if (coluna == QLatin1String("VERIFICA_ESTOQUE"))
      poe(destino, caixaDados(this, pai, "cbVERIFICA_ESTOQUE2", &dsFuncionario, p.Coluna, t(p.Titulo)));
    // Handled inside the loop so that the label and the choices land directly below their tick
    // box. The stored values equal the item positions, 0 to 2, and regraComissao falls back on
    // item 2, Ambos; reordering the items would change that fallback.
    if (coluna == QLatin1String("PERMITE_VISUALIZAR_COMISSAO")) {
      lblAlterarComissao = rotulo(aba, "Alterar Comissão");
      poe(gl, lblAlterarComissao);
      rgModoComissao = radio(aba, "rgModoComissao", "", "MODO_ALTERACAO_COMISSAO",
                             {QStringLiteral("Para Cima"), QStringLiteral("Para Baixo"), QStringLiteral("Ambos")},
                             {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
      poe(gl, rgModoComissao);
    }
    // The mode controls follow their right in the same way. V is first in the list, and the click
    // handler picks item 0 when no mode has been set, so the order matters.
    if (coluna == QLatin1String("APROVACAO_PAGAMENTO")) {
      lblAprovacaoModo = rotulo(aba, "Modo");
      poe(gl, lblAprovacaoModo);
      rgAprovacaoModo = radio(aba, "rgAprovacaoModo", "", "APROVACAO_MODO", {QStringLiteral("Visto"), t("Aprovação")},
                              {QStringLiteral("V"), QStringLiteral("A")});
      poe(gl, rgAprovacaoModo);
    }
    // The stored letters aren't all initials: F belongs to Financeiro, so Fiscal is stored as I.
    if (coluna == QLatin1String("LIBERAR_BLOQUEIOS")) {
      lblLiberacaoModo = rotulo(aba, "Modo");
      poe(gl, lblLiberacaoModo);
      rgLiberacaoModo = radio(aba, "rgLiberacaoModo", "", "LIBERACAO_MODO",
                              {t("Contábil"), QStringLiteral("Estoque"), QStringLiteral("Financeiro"), QStringLiteral("Fiscal")},
                              {QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("I")});
      poe(gl, rgLiberacaoModo);
    }
  }
  {
    auto& [aba, gl] = abas[t("Vendas")];
    poe(gl, rotulo(aba, "Permitir Aprovar Pedidos"));
    const QStringList valores{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    // This group and the next edit the same column with the same stored values 0 to 3 and differ
    // only in their captions. A stored 2 reads as Comercial in this one and as the second approval
    // in the other, so the value list is shared to keep them in step.
    RB_Aprova_Pedido = radio(aba, "RB_Aprova_Pedido", "", "APROVACAO_PEDIDO",
                             {t("Não"), QStringLiteral("Financeiro"), QStringLiteral("Comercial"), QStringLiteral("Ambas")},
                             valores);
    RB_Aprova_Pedido_AGR = radio(aba, "RB_Aprova_Pedido_AGR", "", "APROVACAO_PEDIDO",
                                 {t("Não"), t("1º Aprovação"), t("2º Aprovação"), t("3º Aprovação")}, valores);
    poe(gl, RB_Aprova_Pedido);
    poe(gl, RB_Aprova_Pedido_AGR);
  }
  {
    auto& [aba, gl] = abas[QStringLiteral("Outros")];
    // A plain check box, not bound to a column, unlike those built from the table. Loading a
    // record doesn't tick it by itself, and clicking it doesn't start an edit, which is why its
    // click handler does so.
    cbPagamentoOrcamento = new TCheckBox(this, aba, QStringLiteral("cbPagamentoOrcamento"), t("Pagamento Orçamento"));
    // These three controls go in column 1 but draw on the same row counter. The table has 21
    // rights for this sub-tab, in rows 0 to 20, so they land in rows 21, 22 and 23.
    gl->addWidget(cbPagamentoOrcamento, linhas[gl]++, 1);
    lblAprovacaoOrcamento = rotulo(aba, "Modo");
    gl->addWidget(lblAprovacaoOrcamento, linhas[gl]++, 1);
    rgAprovacaoOrcamento = radio(aba, "rgAprovacaoOrcamento", "", "APROVACAO_ORCAMENTO",
                                 {QStringLiteral("Visto"), t("Aprovação")}, {QStringLiteral("V"), QStringLiteral("A")});
    gl->addWidget(rgAprovacaoOrcamento, linhas[gl]++, 1);
    // Hidden to match the box, which hasn't been ticked yet; its click handler and EntraPermissoes
    // set the visibility from then on.
    lblAprovacaoOrcamento->setVisible(false);
    rgAprovacaoOrcamento->setVisible(false);
  }
  if (auto* c = Permissao(QStringLiteral("PERMITE_ALTERAR_DADOS_SEGURO")))
    c->setToolTip(QStringLiteral("Este campo indica se o usuario tem permissão para editar dados do Seguro no cadastro da "
                                 "Transportadora"));
  if (auto* c = Permissao(QStringLiteral("VISUALIZA_BENS_PATRIMONIAIS")))
    c->setToolTip(t("Visualiza os Bens que não estão configurados como Equipamento ou Veículo"));

  // Shortcuts to boxes used by name elsewhere in the class. They are taken after the loop because
  // Permissao would return null before it, and the handlers below dereference some of them without
  // a test.
  cbAprovacaoPagamento = Permissao(QStringLiteral("APROVACAO_PAGAMENTO"));
  cbPermiteExcluirDistribFin = Permissao(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN"));
  cbAlterarDistribuicao = Permissao(QStringLiteral("ALTERAR_DISTRIBUICAO"));
  cbPesoManual = Permissao(QStringLiteral("PESO_MANUAL"));
  cbObrigaNumeroCaixa = Permissao(QStringLiteral("OBRIGA_NUMERO_CAIXA_RECEPCAO"));
  cbPermiteAlterarLote = Permissao(QStringLiteral("PERMITE_ALTERAR_LOTE_IMP_EQTA"));
  cbSolicitaSenhaLote = Permissao(QStringLiteral("SOLICITA_SENHA_ALTERA_LOTE"));
  cbRomaneioIntegrado = Permissao(QStringLiteral("PERMITE_ALTERAR_ROM_INTEGRADO"));

  // Clicks: the modes shown with their right, the dependent rights.
  const auto modo = [this](TDBCheckBox* c, TLabel* l, TDBRadioGroup* r, const char* campo) {
    // The pointers are captured by value, since the parameters of modo are gone by the time of the
    // click. Clearing the right only hides its mode; the column keeps its value.
    c->OnClick = [this, c, l, r, campo](TComponent*) {
      l->setVisible(c->Checked());
      r->setVisible(c->Checked());
      // N isn't among the group's values, so no item would be selected. When the right is ticked
      // during an edit, the first item is chosen instead: an APROVACAO_MODO of N becomes V, and a
      // LIBERACAO_MODO of N becomes C. A mode already chosen is left alone, and outside an edit
      // nothing is written.
      if (c->Checked() && editando() && qryFuncionario.fieldByName(QLatin1String(campo)).asString() == QLatin1String("N"))
        r->chooseItem(0);
    };
  };
  modo(cbAprovacaoPagamento, lblAprovacaoModo, rgAprovacaoModo, "APROVACAO_MODO");
  modo(Permissao(QStringLiteral("LIBERAR_BLOQUEIOS")), lblLiberacaoModo, rgLiberacaoModo, "LIBERACAO_MODO");
  // Permissao's result is used without a null test, so this column must stay in kPermissoes; the
  // same goes for the other names looked up this way.
  Permissao(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"))->OnClick = [this](TComponent*) { regraComissao(); };
  cbPagamentoOrcamento->OnClick = [this](TComponent*) {
    // Starts the edit by hand because the box isn't bound to the query. A closed query can't be
    // edited, so it is tested first, and an edit or insert already under way is left as it is.
    if (qryFuncionario.isActive() && !editando())
      qryFuncionario.edit();
    B_Grava->setEnabled(editando());
    lblAprovacaoOrcamento->setVisible(cbPagamentoOrcamento->Checked());
    rgAprovacaoOrcamento->setVisible(cbPagamentoOrcamento->Checked());
  };
  Permissao(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL"))->OnClick = [this](TComponent*) { regraDesossa(); };
  for (const DependenciaPermissao& d : kDependencias) {
    TDBCheckBox* mestre = Permissao(QLatin1String(d.Mestre));
    // Assigning OnClick replaces an earlier handler, so a column can be master of only one
    // dependency and can't also be one of the rights given a handler above. The five masters in
    // the table are distinct and have none. The dependency is captured by value, so the handler
    // carries its own copy.
    mestre->OnClick = [this, d](TComponent*) { aplicaDependencia(d, true); };
  }
}

// The dependent right follows its master; Limpa: the click's clearing (at show nothing is cleared).
void TF_Entidade2_Funcionario::aplicaDependencia(const DependenciaPermissao& d, bool limpa) {
  // Both columns of a dependency must be in kPermissoes, since neither box is tested for null
  // before use.
  TDBCheckBox* mestre = Permissao(QLatin1String(d.Mestre));
  TDBCheckBox* dependente = Permissao(QLatin1String(d.Dependente));
  dependente->setEnabled(mestre->Checked());
  // Clears on unticking, and also on ticking when LimpaAoMarcar is set. Ticking PESO_MANUAL
  // enables OBRIGA_NUMERO_CAIXA_RECEPCAO but sets it to 0, so it has to be ticked anew; ticking
  // PERMITE_ALTERAR_LOTE_IMP_EQTA leaves SOLICITA_SENHA_ALTERA_LOTE as it was. The value goes to
  // the field rather than the box, which is possible only while the record is being edited.
  if (limpa && (!mestre->Checked() || d.LimpaAoMarcar) && editando())
    qryFuncionario.fieldByName(QLatin1String(d.Dependente)).setValue(0);
}

// Shows the commission mode only with its right. Without the right, a record under edit is put
// back to item 2, stored as 2, so no hidden restriction to one direction remains. EntraPermissoes
// calls this too, so entering the tab during an edit can also write that value.
void TF_Entidade2_Funcionario::regraComissao() {
  const bool v = Permissao(QStringLiteral("PERMITE_VISUALIZAR_COMISSAO"))->Checked();
  lblAlterarComissao->setVisible(v);
  rgModoComissao->setVisible(v);
  if (!v && editando())
    rgModoComissao->chooseItem(2);
}

// Changes visibility only; the two rights inside the group keep their values while it is hidden.
void TF_Entidade2_Funcionario::regraDesossa() {
  gbFormaEntrada->setVisible(Permissao(QStringLiteral("PERMITE_PESAGEM_DESOSSA_MANUAL"))->Checked());
}

// Rewrites the caption of the integrated-manifest right according to the current company's export
// layout. It needs cbRomaneioIntegrado, so it must run after criaPermissoes.
void TF_Entidade2_Funcionario::AtualizaRotuloRomaneioIntegrado() {
  zorda::data::Query q;
  q.setConnection(&zorda::framework::DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT NVL(LAYOUT_EXPORTACAO_DADOS, 0) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"));
  q.paramByName(QStringLiteral("EMPRESA")).setValue(zorda::framework::RetornaEmpresa());
  q.open();
  // A company without a parameters row keeps the caption it has. A row with a null layout is a
  // different case: NVL turns it into 0 and the plain caption is set.
  if (q.isEmpty())
    return;
  static const char* const sufixos[] = {"", " no Roteirizador", " no Roteirizador Visilog", " no Pathfind"};
  const int layout = q.field(0).asInteger();
  // The caption is rebuilt from its full text, so repeated calls don't pile up suffixes. Layout 1
  // adds " no Roteirizador"; 0, negative numbers and those above 3 add nothing, and the range test
  // keeps the index inside the array. Another layout needs both a new suffix and a higher upper
  // bound.
  cbRomaneioIntegrado->setText(t("Permite alterar Romaneio já Integrado") +
                               t(layout >= 1 && layout <= 3 ? sufixos[layout] : ""));
}

// Entering the tab, and the show's rules.
void TF_Entidade2_Funcionario::EntraPermissoes() {
  // Visits start on the sales sub-tab, whichever one was open before.
  pcPermissoes->setActivePage(tsVendas);
  // Visibility is set directly from the boxes instead of through their click handlers, because
  // those may also choose a mode or start an edit. The boxes must already show the current record,
  // since Checked is what decides here.
  lblAprovacaoModo->setVisible(cbAprovacaoPagamento->Checked());
  rgAprovacaoModo->setVisible(cbAprovacaoPagamento->Checked());
  lblAprovacaoOrcamento->setVisible(cbPagamentoOrcamento->Checked());
  rgAprovacaoOrcamento->setVisible(cbPagamentoOrcamento->Checked());
  const bool liberar = Permissao(QStringLiteral("LIBERAR_BLOQUEIOS"))->Checked();
  lblLiberacaoModo->setVisible(liberar);
  rgLiberacaoModo->setVisible(liberar);
  // The commission rule is shared with the click, so unlike the lines above it may write to a
  // record under edit.
  regraComissao();
}

}  // namespace zorda::entities
