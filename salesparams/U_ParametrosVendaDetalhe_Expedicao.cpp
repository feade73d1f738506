// "Expedição" tab: the dispatch settings grid cxDBVerticalGrid1 with its categories, the sub-level
// rows that follow their parent option, the tendal exceptions row and the workstation rows.

#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalheEstacoesTrabalhoExpedicao.h"
#include "salesparams/U_ParametrosVendaDetalheExcecoes.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;
using zorda::data::Field;
using Ed = TVerticalGridEditor;

namespace {

// Prefix of the names of all rows bound to a column; LinhaExpedicao and the builders below must
// both use it, or the calls that show, lock or focus a row would miss it.
const QString kGrade = QStringLiteral("cxDBVerticalGrid1");
// Held at file level and not in the form, so all open editors share one text; the last call of
// carregaExcecoesExpedicao decides what they show.
QString textoExcecoesExpedicao;

// A whole number read from a value; a text that is not one counts as 0.
int inteiro(const QVariant& v) {
  bool ok = false;
  // The text is read as a decimal number and then cut to a whole one: "1" gives 1, "2.7" gives 2,
  // and "S" or an empty text gives 0.
  const double d = v.toString().trimmed().toDouble(&ok);
  return ok ? int(d) : 0;
}

// The sub-levels of the grid: parent column, sub-level columns, the columns a change clears.
struct SubNivel {
  const char* pai;
  QStringList filhos;
  QStringList limpa;
};

const std::vector<SubNivel>& subNiveis() {
  // The order matters: HabilitaDesabilitaSubNiveisExpedicao leaves out the last entry, so new ones
  // belong before it. The columns to clear are always among the sub-levels of the same entry. An
  // empty list, as for LIMITE_DIAS_ENTREGA, means the value survives while its parent is off.
  static const std::vector<SubNivel> tabela = {
      {"TRAVA_DATA_VALIDADE_EXPEDICAO", {QStringLiteral("LIMITE_DIAS_ENTREGA")}, {}},
      {"UTILIZA_REMESSA_ARMAZENAGEM", {QStringLiteral("DIRETORIO_ARQUIVO_ARMAZENAGEM"), QStringLiteral("TIPO_MOV_DEV_ARMAZEM")},
       {QStringLiteral("DIRETORIO_ARQUIVO_ARMAZENAGEM")}},
      {"UTILIZA_AREA_SEPARACAO", {QStringLiteral("ID_CAMARA_SEPARACAO")}, {QStringLiteral("ID_CAMARA_SEPARACAO")}},
      {"UTILIZA_ETIQUETA_VEICULO", {QStringLiteral("ID_LAYOUT_ETQ_CAMINHAO")}, {QStringLiteral("ID_LAYOUT_ETQ_CAMINHAO")}},
      {"TIPO_TAMANHO_CARRINHO", {QStringLiteral("QUANTIDADE_ITENS_CARRINHO")}, {QStringLiteral("QUANTIDADE_ITENS_CARRINHO")}},
      {"TIPO_TAMANHO_ETIQUETA_LOTE", {QStringLiteral("QUANTIDADE_ITENS_ETQ_LOTE")}, {QStringLiteral("QUANTIDADE_ITENS_ETQ_LOTE")}},
      {"ATIVAR_PESO_PALLET_EXPEDICAO", {QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET")}, {QStringLiteral("ID_ETIQUETA_PESAGEM_PALLET")}},
  };
  return tabela;
}

}  // namespace

// Returns the shared text itself, so a caller can change it. Nothing repaints the grid in that
// case; carregaExcecoesExpedicao does both.
QString& TF_ParametrosVendaDetalhe::TextoExcecoesExpedicao() { return textoExcecoesExpedicao; }

// TIPO_EXPEDICAO becomes cxDBVerticalGrid1TIPO_EXPEDICAO. The rows whose names start with VG_ have
// no column and no prefix, so they are addressed directly.
QString TF_ParametrosVendaDetalhe::LinhaExpedicao(const QString& coluna) { return kGrade + coluna; }

// Reads a switch as a number. A column missing from the row, a null and a text that is not a
// number all give 0, so a caller cannot tell them from a switch that is off.
int TF_ParametrosVendaDetalhe::valorExpedicao(const char* coluna) const {
  const Field* f = linha().findField(QLatin1String(coluna));
  return f && !f->isNull() ? inteiro(f->value()) : 0;
}

// Builds the grid from a list of row descriptions: the lookup queries first, then small helpers
// that each add one kind of row, then the rows in display order, and at the end the whole list
// goes to the grid. The queries are prepared but not opened.
void TF_ParametrosVendaDetalhe::montaAbaExpedicao(DataSource* ds) {
  auto* layout = new QVBoxLayout(TabSheetExp);
  cxDBVerticalGrid1 = new TcxDBVerticalGrid(this, TabSheetExp, kGrade);
  cxDBVerticalGrid1->OptionsDataEditing = true;
  layout->addWidget(cxDBVerticalGrid1, 1);
  pnlBottom = new TPanel(this, TabSheetExp, QStringLiteral("pnlBottom"));
  auto* botoes = new QHBoxLayout(pnlBottom);
  b_Expandir = new TSpeedButton(this, pnlBottom, QStringLiteral("b_Expandir"), QStringLiteral("+"));
  b_Expandir->setHint(QStringLiteral("Expandir Ítens"));
  b_Retrair = new TSpeedButton(this, pnlBottom, QStringLiteral("b_Retrair"), QStringLiteral("-"));
  b_Retrair->setHint(QStringLiteral("Retrair Ítens"));
  botoes->addWidget(b_Expandir);
  botoes->addWidget(b_Retrair);
  botoes->addStretch(1);
  layout->addWidget(pnlBottom);
  b_Expandir->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_ExpandirClick);
  b_Retrair->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::b_RetrairClick);

  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  // The two label lookups share one SQL text but have a query each, so opening or moving one does
  // not affect the other.
  for (auto [q, nome, texto] : {std::tuple{&Q_LayoutEtiqueta, "Q_LayoutEtiqueta", &sql::kLayoutEtiqueta},
                                std::tuple{&Q_LayoutEtiquetaClienteOsso, "Q_LayoutEtiquetaClienteOsso", &sql::kLayoutEtiqueta},
                                std::tuple{&Q_LayoutEtiquetaPesagemPallet, "Q_LayoutEtiquetaPesagemPallet", &sql::kLayoutEtiquetaPesagemPallet},
                                std::tuple{&Q_Layout, "Q_Layout", &sql::kLayoutNovo}, std::tuple{&Q_Camaras, "Q_Camaras", &sql::kCamaras},
                                std::tuple{&Q_AutoTexto, "Q_AutoTexto", &sql::kAutoTextoExpedicao},
                                std::tuple{&Q_TipoMovimentacao, "Q_TipoMovimentacao", &sql::kTipoMovimentacaoEntrada},
                                std::tuple{&Q_ExcecoesExpedicao, "Q_ExcecoesExpedicao", &sql::kExcecoesExpedicao}}) {
    q->name = QLatin1String(nome);
    q->setConnection(conexao);
    q->sql().setText(*texto);
  }

  using Handler = void (TF_ParametrosVendaDetalhe::*)(TComponent*);
  std::vector<TVerticalGridRow> linhas;
  // A category row; nivel 1 and 2 nest it inside the category above.
  auto categoria = [&](const char* nome, const char* titulo, bool aberta = true, int nivel = 0) {
    TVerticalGridRow r;
    r.IsCategory = true;
    r.Name = kGrade + QLatin1String(nome);
    r.Caption = QString::fromUtf8(titulo);
    r.Expanded = aberta;
    // Nesting comes from the level and the order of the rows together: "Controle Logística" at 0,
    // "E-mail" at 1 and "Divergência de Tara" at 2 form one branch because they are added one
    // after the other.
    r.Level = nivel;
    linhas.push_back(r);
  };
  // The returned reference points into the vector and is valid only until the next row is added,
  // since growth may move the elements. Each use below finishes with its row in the same statement
  // or block.
  auto linhaDe = [&](const char* coluna, Ed ed, const char* titulo) -> TVerticalGridRow& {
    TVerticalGridRow r;
    r.FieldName = QLatin1String(coluna);
    r.Name = kGrade + QLatin1String(coluna);
    r.Caption = QString::fromUtf8(titulo);
    r.Editor = ed;
    r.HeaderStyle = QStringLiteral("cxStyle34");
    r.ContentStyle = QStringLiteral("cxStyle2");
    linhas.push_back(r);
    return linhas.back();
  };
  auto radio = [&](const char* coluna, const char* titulo, std::initializer_list<std::pair<const char*, const char*>> itens) -> TVerticalGridRow& {
    TVerticalGridRow& r = linhaDe(coluna, Ed::Radio, titulo);
    // Value and caption are added in pairs, so both lists keep the same length and order: the
    // stored "L" of TIPO_EXPEDICAO shows as "Leitor".
    for (const auto& [valor, legenda] : itens) {
      r.Values << QString::fromUtf8(valor);
      r.Items << QString::fromUtf8(legenda);
    }
    return r;
  };
  auto chave = [&](const char* coluna, const char* titulo) -> TVerticalGridRow& { return linhaDe(coluna, Ed::Toggle, titulo); };
  auto moeda = [&](const char* coluna, const char* titulo, const char* formato) -> TVerticalGridRow& {
    TVerticalGridRow& r = linhaDe(coluna, Ed::Currency, titulo);
    r.DisplayFormat = QLatin1String(formato);
    return r;
  };
  auto lista = [&](const char* coluna, const char* titulo, DataSource* fonte) -> TVerticalGridRow& {
    TVerticalGridRow& r = linhaDe(coluna, Ed::Lookup, titulo);
    r.ListSource = fonte;
    // Each query used as a list must therefore return columns with exactly these two names, Código
    // and Descrição.
    r.KeyField = QStringLiteral("Código");
    r.ListFields = {QStringLiteral("Descrição"), QStringLiteral("Código")};
    return r;
  };
  // Adapts a method of the form to the grid's callback and runs it through dispatchEvent, as the
  // other row events do.
  auto ao = [this](Handler h) { return [this, h](TcxDBVerticalGrid* g) { dispatchEvent(g, [&] { (this->*h)(g); }); }; };
  // A parent option: its sub-levels follow the new value, cleared when they become disabled.
  auto pai = [this](const char* coluna) {
    // The callback keeps the bare pointer to the column name, so the argument must outlive the
    // grid; the string literals passed below do.
    return [this, coluna](TcxDBVerticalGrid* g) {
      dispatchEvent(g, [&] {
        // The new value must be in the row first, because subNivelExpedicao reads it from there
        // and would otherwise follow the old one.
        g->PostEditValue();
        for (const SubNivel& s : subNiveis())
          if (qstrcmp(s.pai, coluna) == 0)
            subNivelExpedicao(QLatin1String(coluna), s.filhos, s.limpa);
      });
    };
  };
  auto sub = [](TVerticalGridRow& r) { r.Level = 1; };
  // Rows whose value reaches the row as soon as it changes, with nothing else to do.
  auto posta = [](TVerticalGridRow& r) -> TVerticalGridRow& {
    // Without this the edited value would wait in the in-place editor, and code reading the row
    // would still see the previous one.
    r.OnEditValueChanged = [](TcxDBVerticalGrid* g) { dispatchEvent(g, [&] { g->PostEditValue(); }); };
    return r;
  };

  categoria("CategoryRow1", "Tipo Expedição");
  radio("TIPO_EXPEDICAO", "Tipo Expedição", {{"L", "Leitor"}, {"B", "Balança"}}).OnEditValueChanged = [this](TcxDBVerticalGrid* g) {
    dispatchEvent(g, [&] {
      // Only with the scale the traceability label is offered; the reader clears it.
      const bool leitor = linha().fieldByName(QStringLiteral("TIPO_EXPEDICAO")).asString() == QLatin1String("L");
      // The row is hidden only for "L"; any other type, an empty one included, shows it.
      g->setRowVisible(LinhaExpedicao(QStringLiteral("UTILIZA_ETIQUETA_RAST")), !leitor);
      if (leitor)
        linha().fieldByName(QStringLiteral("UTILIZA_ETIQUETA_RAST")).setAsInteger(0);
    });
  };
  {
    TVerticalGridRow& r = chave("UTILIZA_ETIQUETA_RAST", "Utiliza Etiqueta Rastreabilidade");
    r.Level = 1;
    r.OnEditValueChanged = [this](TcxDBVerticalGrid* g) {
      dispatchEvent(g, [&] {
        const bool usa = valorExpedicao("UTILIZA_ETIQUETA_RAST") == 1;
        // A second link of the same chain: the check of the product's sex needs the traceability
        // label, so without the label its row is hidden and its value set to 0.
        g->setRowVisible(LinhaExpedicao(QStringLiteral("VALIDAR_SEXO_PRODUTO_EXPEDICAO")), usa);
        if (!usa)
          linha().fieldByName(QStringLiteral("VALIDAR_SEXO_PRODUTO_EXPEDICAO")).setAsInteger(0);
      });
    };
  }
  // The scale and the closing decide whether labels print by themselves: only with "Líder" not.
  auto etiquetaAutomatica = [this](TcxDBVerticalGrid* g) {
    dispatchEvent(g, [&] {
      g->PostEditValue();
      // Although two options share this handler, the result depends on the scale alone: "T" or an
      // empty type gives 1, "L" gives 0. A change of either option therefore overwrites what the
      // user chose by hand in the automatic printing row.
      linha().fieldByName(QStringLiteral("IMPRESSAO_ETIQUETA_AUTOMATICO"))
          .setAsInteger(linha().fieldByName(QStringLiteral("TIPO_BALANCA_EXPEDICAO")).asString() != QLatin1String("L") ? 1 : 0);
    });
  };
  categoria("CategoryRow2", "Tipo Balança");
  radio("TIPO_BALANCA_EXPEDICAO", "Tipo Balança", {{"L", "Líder"}, {"T", "Toledo"}}).OnEditValueChanged = etiquetaAutomatica;
  categoria("CategoryRow3", "Execução Fechamento");
  radio("FECHAMENTO_EXPEDICAO", "Execução Fechamento", {{"E", "Expedição"}, {"F", "Faturamento"}}).OnEditValueChanged = etiquetaAutomatica;
  chave("UTILIZA_CONTROLE_CSN", "Utiliza Controle de Certificado");
  categoria("CategoryRow4", "Outros", false);
  chave("IMPRESSAO_ETIQUETA_AUTOMATICO", "Imprime Etiqueta Automático");
  chave("EXIBE_OPCAO_NAO_ACEITA_ENCERRA", "Exibe Opção \"Não Aceita o Produto e Encerra\", nas Mensagens de Peso fora do limite");
  chave("IMPRIME_PESO_BRUTO_ROMANEIO", "Imprime o Peso Bruto no Romaneio de Expedição");
  chave("SOLICITA_PLACA_EXPEDICAO", "Solicita Placa do Caminhão na Expedição");
  chave("TRAVA_DATA_VALIDADE_EXPEDICAO", "Bloqueia Expedição de Produtos com Data Validade inferior ao prazo de entrega").OnEditValueChanged =
      pai("TRAVA_DATA_VALIDADE_EXPEDICAO");
  // The limit is posted as soon as it changes, and it is kept when the block above is turned off;
  // it merely becomes read-only.
  sub(posta(linhaDe("LIMITE_DIAS_ENTREGA", Ed::Spin, "A partir de quantos dias:  ")));
  chave("EXPEDE_PRODUTO_TERCEIRO", "Expede Produto de Terceiro");
  chave("UTILIZA_DATA_PRODUCAO_RECEPCAO", "Validar Data Produção");
  chave("DESAB_ESTABILIZACAO_PESAGEM", "Desabilitar Estabilização Balança na Pesagem  Manual");
  chave("IMPRIMIR_DATA_ABATE_ETIQUETA", "Imprimir Data de Abate na Expedição");
  chave("VALIDAR_SEXO_PRODUTO_EXPEDICAO", "Validar Sexo do Produto com Etiqueta da Rastreabilidade");
  chave("SOLICITA_DATA_ABATE", "Informar Data Abate na Expedição por Balança");
  chave("MANTER_MARCADO_F4_EXPEDICAO", "Manter Marcado \"F4 - Leitura Etiqueta\" na Expedição após cada Pesagem");
  chave("EXIBE_PROD_EXPEDICAO", "Imprimir os Itens da Composição no Relatório de Conferência Expedição");
  chave("EXIBE_PROD_PAI_COMPOSICAO", "Imprimir itens \"Pai\" da composição no Mapa Entrega/Comprovante Entrega");
  chave("REVALIDAR_VALOR_PEDIDO_MIN_EXP", "Revalidar Valor Pedido Mínimo no Encerramento da Expedição");
  chave("EXPEDICAO_MANUAL_SIMPLIFICADA", "Ativar o processo simplificado de expedição manual no faturamento");
  categoria("CategoryRow5", "Peso");
  // The three percentages are posted at each change, unlike the other currency rows of the grid,
  // which have no change event.
  posta(moeda("PESO_MINIMO_EXPEDICAO", "Mínimo (%)", ",0.00"));
  posta(moeda("PESO_MAXIMO_EXPEDICAO", "Máximo (%)", ",0.00"));
  posta(moeda("PESO_LIMITE_EXPEDICAO", "Limite (%)", ",0.00"));
  categoria("CategoryRow6", "Imprimir Etiqueta de Identificação do Cliente a cada caixa Expedida");
  radio("IMPRIME_ETQ_CLIENTE_EXPEDICAO", "Forma de Impressão",
        {{"N", "Não Imprime"}, {"P", "Conforme Cadastro do Produto"}, {"U", "Conforme Opção do Usuário (Manual)"}});
  lista("LAYOUT_ETQ_CLIENTE_EXPEDICAO", "Layout Etiqueta", &DS_LayoutEtiqueta);
  chave("UTILIZA_LAYOUT_CARNE_OSSO_EXP", "Utiliza Layout Específico para Carne com Osso");
  lista("LAYOUT_CLIENTE_CARNE_OSSO", "Layout Etiqueta", &DS_LayoutEtiquetaClienteOsso);
  categoria("CategoryRowControleLogistica", "Controle Logística");
  categoria("CategoryRowEmailLogistica", "E-mail", false, 1);
  categoria("CategoryRow7", "Divergência de Tara", false, 2);
  // Both e-mail groups choose from the same list of texts but store the choice in columns of their
  // own.
  lista("ID_AUTO_TEXTO_TARA_LOGISTICA", "Auto Texto", &DS_AutoTexto);
  linhaDe("EMAIL_DEST_TARA_LOGISTICA", Ed::Text, "Destinatário");
  categoria("CategoryRow8", "Capacidade Excedida", false, 2);
  lista("ID_AUTO_TEXTO_EXPED_LOGISTICA", "Auto Texto", &DS_AutoTexto);
  linhaDe("EMAIL_DEST_EXPED_LOGISTICA", Ed::Text, "Destinatário");
  categoria("CategoryRow9", "Controle FIFO/ FEFO");
  moeda("DIAS_ALERTA_PEPS", "Quantidade dias Alerta", "");
  moeda("DIAS_BLOQUEIO_PEPS", "Quantidade dias Bloqueio", "");
  chave("INCLUIR_DEVOLUCAO_PEPS", "Considerar caixas de devoluções no controle");
  categoria("CategoryRow10", "Controle de Entrega de Pallet's");
  chave("ATIVAR_CONTROLE_PALLET", "Ativar");
  categoria("CategoryRow11", "Armazenagem Terceiros", false);
  lista("TIPO_MOV_ARMAZENAGEM", "Mov. Entrada Estoque Armazem", &DS_TipoMovimentacao);
  chave("UTILIZA_REMESSA_ARMAZENAGEM", "Remessa Armazenagem Central Logística").OnEditValueChanged = pai("UTILIZA_REMESSA_ARMAZENAGEM");
  sub(linhaDe("DIRETORIO_ARQUIVO_ARMAZENAGEM", Ed::Text, "Diretório Padrão Troca Arquivos"));
  // This movement follows the switch above but is not among the columns it clears, so turning the
  // switch off and on again brings back the former choice; the directory has to be typed again.
  sub(lista("TIPO_MOV_DEV_ARMAZEM", "Mov. Devolução Estoque Armazenagem", &DS_TipoMovimentacao));
  categoria("CategoryRowControleBalancao", "Controle Balanção");
  categoria("CategoryRow12", "Balanção X Carregamento", true, 1);
  moeda("PESO_MINIMO_BALANCAO", "Limite Peso Menor (Kg)", ",0.000;-,0.000");
  moeda("PESO_MAXIMO_BALANCAO", "Limite Peso Maior (Kg)", ",0.000;-,0.000");
  moeda("TARA_MAXIMA_BALANCAO", "Limite Tara Maior (Kg)", ",0.000;-,0.000");
  moeda("TARA_MINIMA_BALANCAO", "Limite Tara Menor (Kg)", ",0.000;-,0.000");
  moeda("PESO_MEDIO_PALLET", "Peso Médio Pallet (Kg)", ",0.000;-,0.000");
  moeda("PESO_MEDIO_GANCHO", "Peso Médio Gancho (Kg)", ",0.000;-,0.000");
  categoria("CategoryRow13", "Diversos", true, 1);
  moeda("PERCENTUAL_TOLERANCIA_TARA", "Tolerância Tara (%)", ",0.00");
  moeda("PERCENTUAL_TOLERANCIA_CARGA", "Tolerância Carga sobre Capacidade (%)", ",0.00");
  chave("PERMITE_PESAGEM_MULT_ROMANEIO", "Permite Selecionar a Pesagem em mais de um Romaneio");
  categoria("CategoryRow14", "Expedição Pallet de Caixaria");
  chave("ATIVAR_PESO_PALLET_EXPEDICAO", "Ativar pesagem de Pallet's antes da Expedição").OnEditValueChanged = pai("ATIVAR_PESO_PALLET_EXPEDICAO");
  // Its parent is the last entry of subNiveis, so this row keeps the state it was built with when
  // a record is loaded, and is adjusted once the switch changes.
  sub(lista("ID_ETIQUETA_PESAGEM_PALLET", "Layout Etiqueta Pesagem Pallet", &DS_LayoutEtiquetaPesagemPallet));
  categoria("CategoryRow15", "Expedição Tendal", false);
  chave("CONFIRMA_PESO_EXPEDICAO_TENDAL", "Utilizar Confirmação de Peso na Expedição de Tendal").OnEditValueChanged = [this](TcxDBVerticalGrid* g) {
    // Only the value 1 opens the exceptions. The button's own handler tests the same value again,
    // so both places must agree on it.
    dispatchEvent(g, [&] { g->setRowButtonEnabled(QStringLiteral("VG_EXCECOES"), valorExpedicao("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1); });
  };
  {
    // This row has no field behind it. Its text comes from the shared string at each paint, so
    // after the string changes the grid must be told to repaint.
    TVerticalGridRow r;
    r.Name = QStringLiteral("VG_EXCECOES");
    r.Caption = QStringLiteral("Exceções");
    r.Editor = Ed::ButtonEdit;
    r.ReadOnly = true;
    r.Hint = QStringLiteral("Incluir exeções");
    r.OnGetDisplayText = [] { return textoExcecoesExpedicao; };
    r.OnButtonClick = ao(&TF_ParametrosVendaDetalhe::cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick);
    linhas.push_back(r);
  }
  categoria("CategoryRowSeparacao", "Separação", false);
  categoria("CategoryRow16", "Ordem Separação", true, 1);
  chave("UTILIZA_AREA_SEPARACAO", "Utiliza Área de Separação").OnEditValueChanged = pai("UTILIZA_AREA_SEPARACAO");
  sub(lista("ID_CAMARA_SEPARACAO", "Câmara", &DS_Camaras));
  chave("DIVIDIR_PROCESSO_SEPARACAO", "Dividir Processo de Separação (Peso Fixo e Variável)");
  chave("DIVIDIR_SEPARACAO_POR_GRUPO", "Dividir processo por Grupo de Separação");
  lista("ID_LAYOUT_ETQ_CARRINHO", "Layout Etiqueta Carrinho", &DS_Layout);
  lista("ID_LAYOUT_ETQ_CLIENTE", "Layout Etiqueta Cliente", &DS_Layout);
  // "0" and "1" also serve as off and on for the quantity below: "1" makes it editable, while "0"
  // locks and clears it.
  radio("TIPO_TAMANHO_ETIQUETA_LOTE", "Tamanho Carrinho (Peso Fixo)", {{"0", "Único"}, {"1", "A Cada"}}).OnEditValueChanged =
      pai("TIPO_TAMANHO_ETIQUETA_LOTE");
  sub(linhaDe("QUANTIDADE_ITENS_ETQ_LOTE", Ed::Spin, "Quantidade (Ítens)"));
  radio("SEPARACAO_PRODUTOS_POR_LOTE", "Separação de Produtos por Lote",
        {{"0", "Somente codbar EAN"}, {"1", "Codbar EAN ou Manual"}, {"2", "Somente Manual"}});
  // Same scheme as the fixed-weight cart above, with a quantity column of its own.
  radio("TIPO_TAMANHO_CARRINHO", "Tamanho Carrinho (Peso Variável)", {{"0", "Único"}, {"1", "A Cada"}}).OnEditValueChanged =
      pai("TIPO_TAMANHO_CARRINHO");
  sub(linhaDe("QUANTIDADE_ITENS_CARRINHO", Ed::Spin, "Quantidade (Ítens)"));
  categoria("CategoryRow17", "Embarque");
  chave("UTILIZA_ETIQUETA_VEICULO", "Utiliza etiqueta de Identificação do Veículo").OnEditValueChanged = pai("UTILIZA_ETIQUETA_VEICULO");
  sub(lista("ID_LAYOUT_ETQ_CAMINHAO", "Layout Etiqueta", &DS_Layout));
  radio("FORMA_CONFERENCIA_EMBARQUE", "Forma Conferência", {{"0", "Contagem"}, {"1", "Leitura de Etiquetas"}});
  categoria("CategoryRow18", "Permissão por Estação de Trabalho", false);
  chave("PERMISSAO_ESTACAO_EXPEDICAO", "Utiliza Permissão por Estação de Trabalho").OnEditValueChanged = [this](TcxDBVerticalGrid* g) {
    dispatchEvent(g, [&] {
      const bool permite = valorExpedicao("PERMISSAO_ESTACAO_EXPEDICAO") == 1;
      // One permission governs both workstation rows, so they are enabled and disabled together.
      g->setRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CAIXARIA"), permite);
      g->setRowButtonEnabled(QStringLiteral("VG_ESTACOES_TRABALHO_CARNE_OSSO"), permite);
    });
  };
  // Two rows that differ in name, caption, click handler and text. The column is used here just to
  // choose which of the two stored lists the row shows.
  for (auto [nome, titulo, clique, coluna] :
       {std::tuple{"VG_ESTACOES_TRABALHO_CAIXARIA", "Estações de Trabalho Caixaria",
                   &TF_ParametrosVendaDetalhe::VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick, "PERMITE_CAIXARIA"},
        std::tuple{"VG_ESTACOES_TRABALHO_CARNE_OSSO", "Estações de Trabalho Carne com Osso",
                   &TF_ParametrosVendaDetalhe::VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick, "PERMITE_CARNE_COM_OSSO"}}) {
    TVerticalGridRow r;
    r.Name = QLatin1String(nome);
    r.Caption = QString::fromUtf8(titulo);
    r.Editor = Ed::ButtonEdit;
    r.ReadOnly = true;
    r.Hint = QStringLiteral("Incluir Estações de Trabalho");
    // The lists are read at show and after the dialog closes, not at each paint.
    QString* texto = qstrcmp(coluna, "PERMITE_CAIXARIA") == 0 ? &estacoesCaixaria_ : &estacoesCarneOsso_;
    // The pointer leads to a member of the form, so the row shows the new list after
    // carregaEstacoes without being rebuilt. It is valid as long as the form exists.
    r.OnGetDisplayText = [texto] { return *texto; };
    r.OnButtonClick = ao(clique);
    linhas.push_back(r);
  }
  // The list is handed over whole and is empty afterwards, so every row has to be added before
  // this point. The data source follows, when the rows it feeds are already there.
  cxDBVerticalGrid1->setRows(std::move(linhas));
  if (ds)
    cxDBVerticalGrid1->setDataSource(ds);
}

// Editing, read-only state and content style are changed together, so a locked row also looks
// locked. The header style is the same in both cases.
void TF_ParametrosVendaDetalhe::estiloLinhaExpedicao(const QString& coluna, bool editavel) {
  const QString nome = LinhaExpedicao(coluna);
  cxDBVerticalGrid1->setRowEditing(nome, editavel);
  cxDBVerticalGrid1->setRowReadOnly(nome, !editavel);
  cxDBVerticalGrid1->setRowStyles(nome, QStringLiteral("cxStyle34"), editavel ? QStringLiteral("cxStyle2") : QStringLiteral("cxStyle3"));
}

// Applies a change of a parent option to its sub-levels. When TIPO_TAMANHO_CARRINHO goes from "1"
// to "0", QUANTIDADE_ITENS_CARRINHO turns read-only and is emptied, so no quantity remains for an
// option that is off.
void TF_ParametrosVendaDetalhe::subNivelExpedicao(const QString& pai, const QStringList& filhos, const QStringList& limpa) {
  // The value as the in-place editor holds it (a text that is not a number counts as 0).
  const int valor = inteiro(linha().fieldByName(pai).value());
  for (const QString& f : filhos)
    estiloLinhaExpedicao(f, valor != 0);
  // Fields can be cleared only while the row is being edited; outside edit just the look of the
  // rows changes.
  if (valor == 0 && linhaEmEdicao())
    for (const QString& f : limpa)
      linha().fieldByName(f).clear();
}

// Sets the rows after a record is loaded. It does not go through subNivelExpedicao because that
// one also clears values, and merely showing a record must not change it.
void TF_ParametrosVendaDetalhe::HabilitaDesabilitaSubNiveisExpedicao() {
  // The first six sub-levels from the stored values, nothing cleared; the pallet label only follows
  // its switch's change.
  for (std::size_t i = 0; i + 1 < subNiveis().size(); ++i) {
    const SubNivel& s = subNiveis()[i];
    for (const QString& f : s.filhos)
      estiloLinhaExpedicao(f, valorExpedicao(s.pai) != 0);
  }
  // The tendal button has no entry in the table of sub-levels, so it is set separately, by the
  // same test as in its switch's change event.
  cxDBVerticalGrid1->setRowButtonEnabled(QStringLiteral("VG_EXCECOES"), valorExpedicao("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1);
}

void TF_ParametrosVendaDetalhe::b_ExpandirClick(TComponent*) { cxDBVerticalGrid1->FullExpand(); }

void TF_ParametrosVendaDetalhe::b_RetrairClick(TComponent*) { cxDBVerticalGrid1->FullCollapse(); }

// Takes the user to one setting. The page and the grid are brought up first, then the row is
// focused; the argument is the column name, without the grid's prefix.
void TF_ParametrosVendaDetalhe::FocaLinhaExpedicao(const QString& coluna) {
  Foca(kGrade, TabSheetExp);
  cxDBVerticalGrid1->focusRow(LinhaExpedicao(coluna));
}

// Reads the exceptions of the company into the shared text and closes the query at once, as only
// one value is needed. No row gives an empty text.
void TF_ParametrosVendaDetalhe::carregaExcecoesExpedicao() {
  Q_ExcecoesExpedicao.close();
  Q_ExcecoesExpedicao.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(valorExpedicao("CODIGO_EMPRESA"));
  Q_ExcecoesExpedicao.open();
  textoExcecoesExpedicao = Q_ExcecoesExpedicao.isEmpty() ? QString() : Q_ExcecoesExpedicao.fieldByName(QStringLiteral("EXCECOES")).asString();
  Q_ExcecoesExpedicao.close();
  // The text is not bound to a field, so the grid would not notice the change without this.
  cxDBVerticalGrid1->viewport()->update();
}

// Opens the exceptions dialog for the company, but only with the weight confirmation on, and reads
// the text again when the dialog closes, whatever the user did in it.
void TF_ParametrosVendaDetalhe::cxDBVerticalGrid1DBEditorRow9EditPropertiesButtonClick(TComponent*) {
  if (valorExpedicao("CONFIRMA_PESO_EXPEDICAO_TENDAL") != 1)
    return;
  auto* dialogo = new TF_ParametrosVendaDetalheExcecoes(this);
  dialogo->afterConstruction();
  try {
    dialogo->abre(valorExpedicao("CODIGO_EMPRESA"));
    dialogo->ShowModal();
  } catch (...) {
    // The dialog is freed on both paths: here before the error goes on to the caller, and below
    // after a normal close.
    dialogo->Free();
    throw;
  }
  dialogo->Free();
  carregaExcecoesExpedicao();
}

// Shared by both workstation buttons: 1 opens the dialog for boxes, 0 for meat with bone.
// Afterwards both lists are read again, whichever of them was opened.
void TF_ParametrosVendaDetalhe::abreEstacoes(int caixaria) {
  // The workstation rows belong to the company's row: it is saved first.
  if (linhaEmEdicao()) {
    Grava();
    Altera();
  }
  auto* dialogo = new TF_ParametrosVendaDetalheEstacoesTrabalhoExpedicao(this);
  // Set before afterConstruction, so the value is already in place for whatever the dialog
  // prepares there.
  dialogo->v_caixaria = caixaria;
  dialogo->afterConstruction();
  try {
    dialogo->ShowModal();
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
  carregaEstacoes();
}

void TF_ParametrosVendaDetalhe::VG_ESTACOES_TRABALHO_CAIXARIAEditPropertiesButtonClick(TComponent*) { abreEstacoes(1); }

void TF_ParametrosVendaDetalhe::VG_ESTACOES_TRABALHO_CARNE_OSSOEditPropertiesButtonClick(TComponent*) { abreEstacoes(0); }

// Returns the names of the workstations allowed by the given column as one text, such as "A;B", or
// an empty text when there are none.
QString TF_ParametrosVendaDetalhe::listaEstacoes(double empresa, const char* coluna) {
  zorda::data::Query q(&Global_Library->DBXConnection);
  // A column name cannot be a bound parameter, so it goes into the SQL text itself; both callers
  // pass a fixed name. The company is bound as usual.
  q.sql().setText(sql::estacoesPermitidas(QLatin1String(coluna)));
  q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
  q.open();
  QStringList nomes;
  for (q.first(); !q.eof(); q.next())
    nomes << q.field(0).asString();
  return nomes.join(u';');
}

// Refreshes the two stored lists and repaints, because the rows merely return these strings when
// drawn. It must run after each change of row, or the grid would show the workstations of the
// previous company.
void TF_ParametrosVendaDetalhe::carregaEstacoes() {
  const double empresa = valorExpedicao("CODIGO_EMPRESA");
  estacoesCaixaria_ = ListaEstacoesCaixaria(empresa);
  estacoesCarneOsso_ = ListaEstacoesCarneOsso(empresa);
  cxDBVerticalGrid1->viewport()->update();
}

// This name and the one below must match the columns that tell the two kinds of workstation apart
// in the query.
QString TF_ParametrosVendaDetalhe::ListaEstacoesCaixaria(double empresa) { return listaEstacoes(empresa, "PERMITE_CAIXARIA"); }

QString TF_ParametrosVendaDetalhe::ListaEstacoesCarneOsso(double empresa) { return listaEstacoes(empresa, "PERMITE_CARNE_COM_OSSO"); }

}  // namespace zorda::salesparams
