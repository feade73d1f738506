// "Frete": how the company's road freight bills (CTRC) and electronic freight bills (CT-e) become
// payables, inbound invoices, receivables and outgoing invoices, the CT-e emission settings, and the
// freight operation natures. The code fields are one table: the lookup list, its first operator and
// column, and where the description is read.

#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {

// As in the lists that follow, the code is the first column and the text the second. The accented
// captions are UTF-8 bytes, so the table loop converts the query with fromUtf8 before declaring
// the field.
const char* const kEmpenhos =
    "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\" FROM ZORDA_GER.EMPENHO E WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 "
    "ORDER BY E.DESCRICAO";
const char* const kEmpresas = "SELECT E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\" FROM ZORDA_FIS.EMPRESA E ORDER BY E.CODIGO_EMPRESA";
const char* const kCategoriasEntrada =
    "SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", C.DESCRICAO \"Categoria\" FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C WHERE C.ATIVA = 1 "
    "ORDER BY C.DESCRICAO";
// Leaves out suppliers whose ID_ENTIDADE has no row in V_ENTIDADE. Whether the entity is active is
// not part of the list; that is tested by the Verifica closure set up in montaFreteCtrc.
const char* const kFornecedores =
    "SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Fornecedor\" FROM ZORDA_MAT.FORNECEDOR F "
    "WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.V_ENTIDADE V WHERE V.ID_ENTIDADE = F.ID_ENTIDADE) ORDER BY F.RAZAO_SOCIAL";
const char* const kIndices = "SELECT I.CODIGO_INDICE \"Código\", I.DESCRICAO \"Descrição\" FROM ZORDA_FIN.INDICE I ORDER BY I.CODIGO_INDICE";
const char* const kObjetosCusto =
    "SELECT O.CODIGO_OBJETO_CUSTO \"Código\", O.DESCRICAO \"Descrição\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 ORDER BY O.DESCRICAO";
const char* const kEspeciesCobranca =
    "SELECT E.ID_ESPECIE_COBRANCA \"Código\", E.DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA E ORDER BY E.ID_ESPECIE_COBRANCA";
// Follows the same pattern as the supplier list: the representative must have an entity in
// V_ENTIDADE, and its activity is checked later by Verifica.
const char* const kAgentes =
    "SELECT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Descrição\" FROM ZORDA_FIN.REPRESENTANTE R "
    "WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.V_ENTIDADE V WHERE V.ID_ENTIDADE = R.ID_ENTIDADE) ORDER BY R.RAZAO_SOCIAL";
const char* const kEspeciesTitulo =
    "SELECT E.SEQUENCIAL_ESPECIE_TITULO \"Código\", E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Espécie\" FROM ZORDA_FIN.ESPECIE_TITULO E "
    "ORDER BY E.SEQUENCIAL_ESPECIE_TITULO";
// The restriction to active categories is repeated as the condicao of the DBEdit58 row, so a typed
// code meets the same rule as a picked one.
const char* const kCategoriasPedido =
    "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Categoria\" FROM ZORDA_VEN.CATEGORIA_PEDIDO C WHERE C.ATIVA = 1 "
    "ORDER BY C.DESCRICAO";
// Offers only carriers flagged with GERAR_CONHECIMENTO_TRANSPORTE = 1. The Emitente row of kCampos
// repeats this join and flag for typed codes, so a change to one belongs in the other as well.
const char* const kEmitentes =
    "SELECT V.CODIGO_ENTIDADE \"Código\", V.NOME \"Razão Social\", V.CPF_CNPJ \"CNPJ\", V.FANTASIA \"Nome Fantasia\" "
    "FROM ZORDA_VEN.V_ENTIDADE V, ZORDA_VEN.TRANSPORTADORA TR WHERE V.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1 "
    "ORDER BY V.NOME";
// Sorted by descending code, so the highest instruction codes appear first.
const char* const kInstrucoes =
    "SELECT I.CODIGO_INSTRUCAO_COBRANCA \"Código\", I.DESCRICAO \"Descrição\" FROM ZORDA_FIN.INSTRUCAO_COBRANCA I "
    "WHERE I.TIPO_COMPLEMENTO = 'D' AND I.CAMPO_MODIFICACAO = 'D' AND I.ATUALIZA_TITULO = 1 ORDER BY I.CODIGO_INSTRUCAO_COBRANCA DESC";
const char* const kNaturezas =
    "SELECT N.CODIGO_NATUREZA_OPERACAO \"Código\", N.NOME \"Natureza Operação\" FROM ZORDA_MAT.NATUREZA_OPERACAO N ORDER BY N.NOME";

// The entity behind a supplier or an agent must be active.
enum class Entidade { Nenhuma, Fornecedor, Agente, Emitente };

// One row describes one code field completely: where it is placed, what it is bound to, which list
// it opens and how its description is read. The strings are literals, so the pointers stay valid
// for the whole run and the table needs no ownership.
struct CampoFrete {
  int pagina;  // index into the containers of montaFreteCtrc
  const char* rotulo;
  // Also the key by which montaFreteCtrc recognises special rows and later finds the commitment
  // edits. Renaming an edit here means changing those comparisons and the rotuloDe calls too.
  const char* edit;
  const char* coluna;
  const char* botao;
  // The two local-company rows are recognised by this column name, not by their edit.
  const char* descricao;
  const char* lista;
  int operador;
  // May name more than one table with aliases, as the Emitente row does. In that case
  // colunaDescricao, chave and condicao must carry the alias, as in "E.NOME" and
  // "E.CODIGO_ENTIDADE".
  const char* tabela;
  const char* colunaDescricao;
  const char* chave;
  // Extra filter for reading the description; nullptr means the field's own Condicao is left as
  // declaraCampo set it.
  const char* condicao;
  // Selects the table through which the code is turned into an entity id. Nenhuma means that no
  // activity check is attached.
  Entidade entidade;
  // Required whenever entidade is not Nenhuma. The check reports success with an empty string, so
  // a row without this text would let an inactive entity pass unnoticed.
  const char* inativa;
};

// Containers: 0 Títulos a Pagar, 1 Notas de Entrada, 2 Título a Receber, 3 Notas de Saída, 4 CT-e,
// 5 Natureza Operação - CTRC, 6 Natureza Operação - Nota de Entrada.
const CampoFrete kCampos[] = {
    {0, "Empenho/ Conta Contábil", "DBEdit31", "EMPENHO_FRETE", "SpeedButton17", "DESC_EMPENHO_FRETE", kEmpenhos, 2, "ZORDA_GER.EMPENHO",
     "DESCRICAO", "CODIGO_EMPENHO", nullptr, Entidade::Nenhuma, nullptr},
    {0, "Código Empresa Local", "DBEdit35", "CODIGO_EMPRESA_LOCAL", "SpeedButton20", "EMPRESA_LOCAL", kEmpresas, 2, "ZORDA_FIS.EMPRESA",
     "RAZAO_SOCIAL", "CODIGO_EMPRESA", nullptr, Entidade::Nenhuma, nullptr},
    {1, "Categoria Venda", "DBEdit29", "CATEGORIA_FRETE_VENDA", "SpeedButton15", "DESC_CATEGORIA_FRETE_VENDA", kCategoriasEntrada, 2,
     "ZORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", nullptr, Entidade::Nenhuma, nullptr},
    {1, "Categoria Transferência", "DBEdit30", "CATEGORIA_FRETE_TRANSFERENCIA", "SpeedButton16", "DESC_CATEGORIA_FRETE_TRANSF",
     kCategoriasEntrada, 2, "ZORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA", nullptr, Entidade::Nenhuma, nullptr},
    {1, "Fornecedor do Frete", "DBEdit32", "FORNECEDOR_FRETE", "SpeedButton18", "DESC_FORNECEDOR_FRETE", kFornecedores, 2,
     "ZORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", nullptr, Entidade::Fornecedor,
     "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {1, "Fornecedor Nota/Titulo", "DBEdit33", "FORNECEDOR_TITULO_FRETE", "SpeedButton19", "DESC_FORNECEDOR_TITULO_FRETE", kFornecedores, 2,
     "ZORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", nullptr, Entidade::Fornecedor,
     "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {1, "Fornecedor para Importação", "DBEdit53", "FORNECEDOR_IMPORT_FRETE", "SpeedButton26", "DESC_FORNECEDOR_IMPORT_FRETE", kFornecedores, 2,
     "ZORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", nullptr, Entidade::Fornecedor,
     "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {2, "Código Empresa Local", "DBEdit71", "CODIGO_EMPRESA_LOCAL_RECEBER", "SpeedButton36", "EMPRESA_LOCAL_RECEBER", kEmpresas, 2,
     "ZORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", nullptr, Entidade::Nenhuma, nullptr},
    {2, "Moeda", "DBEdit59", "CODIGO_INDICE_TITULO_FRETE", "SpeedButton29", "DESC_INDICE_TITULO_FRETE", kIndices, 1, "ZORDA_FIN.INDICE",
     "DESCRICAO", "CODIGO_INDICE", nullptr, Entidade::Nenhuma, nullptr},
    {2, "Empenho Dentro do Estado", "DBEdit60", "EMPENHO_RECEBER_DE_FRETE", "SpeedButton30", "DESC_EMPENHO_REC_DE_FRETE", kEmpenhos, 1,
     "ZORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", nullptr, Entidade::Nenhuma, nullptr},
    {2, "Empenho Fora do Estado", "DBEdit61", "EMPENHO_RECEBER_FE_FRETE", "SpeedButton31", "DESC_EMPENHO_REC_FE_FRETE", kEmpenhos, 1,
     "ZORDA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", nullptr, Entidade::Nenhuma, nullptr},
    {2, "Objeto de Custo", "DBEdit62", "OBJETO_CUSTO_RECEBER_FRETE", "SpeedButton32", "DESC_OBJETO_CUSTO_REC_FRETE", kObjetosCusto, 1,
     "ZORDA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", nullptr, Entidade::Nenhuma, nullptr},
    {2, "Espécie Cobrança", "DBEdit63", "ESPECIE_COBRANCA_FRETE", "SpeedButton33", "DESC_ESPECIE_COBRANCA_FRETE", kEspeciesCobranca, 1,
     "ZORDA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", nullptr, Entidade::Nenhuma, nullptr},
    {2, "Agente", "DBEdit64", "CODIGO_AGENTE_RECEBER_FRETE", "SpeedButton34", "NOME_AGENTE_RECEBER_FRETE", kAgentes, 1, "ZORDA_FIN.REPRESENTANTE",
     "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", nullptr, Entidade::Agente,
     "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {2, "Espécie Título", "DBEdit89", "SEQUENCIAL_ESPECIE_TIT_FRETE", "SpeedButton38", "DESC_ESPECIE_COB_TIT_FRETE", kEspeciesTitulo, 1,
     "ZORDA_FIN.ESPECIE_TITULO", "DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO", nullptr, Entidade::Nenhuma, nullptr},
    {3, "Categoria Saída", "DBEdit58", "CATEGORIA_FRETE_SAIDA", "SpeedButton28", "DESC_CATEGORIA_FRETE_SAIDA", kCategoriasPedido, 2,
     "ZORDA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1", Entidade::Nenhuma, nullptr},
    {4, "Emitente", "edtEmitente", "CODIGO_EMITENTE", "btnEmitente", "RAZAO_EMITENTE", kEmitentes, 3,
     "ZORDA_VEN.ENTIDADE E, ZORDA_VEN.TRANSPORTADORA TR", "E.NOME", "E.CODIGO_ENTIDADE",
     "E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1", Entidade::Emitente,
     "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    {4, "Inst. de Cobrança", "edtInstCobranca", "CODIGO_INSTRUCAO_COBRANCA", "btnInstCobranca", "DESC_INSTRUCAO_COBRANCA", kInstrucoes, 3,
     "ZORDA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA", "CAMPO_MODIFICACAO = 'D'", Entidade::Nenhuma, nullptr},
    {5, "Dentro do Estado", "DBEdit21", "CFOP_FRETE_DE", "SpeedButton12", "DESC_NATUREZA_DE", kNaturezas, 1, "ZORDA_MAT.natureza_operacao",
     "nome", "codigo_natureza_operacao", nullptr, Entidade::Nenhuma, nullptr},
    {5, "Fora do Estado", "DBEdit22", "CFOP_FRETE_FE", "SpeedButton10", "DESC_NATUREZA_FE", kNaturezas, 1, "ZORDA_MAT.natureza_operacao", "nome",
     "codigo_natureza_operacao", nullptr, Entidade::Nenhuma, nullptr},
    {6, "Dentro do Estado", "DBEdit24", "CFOP_NOTA_FRETE_DE", "SpeedButton13", "DESC_NATUREZA_DE_N", kNaturezas, 1,
     "ZORDA_MAT.natureza_operacao", "nome", "codigo_natureza_operacao", nullptr, Entidade::Nenhuma, nullptr},
    {6, "Fora do Estado", "DBEdit25", "CFOP_NOTA_FRETE_FE", "SpeedButton14", "DESC_NATUREZA_FE_N", kNaturezas, 1, "ZORDA_MAT.natureza_operacao",
     "nome", "codigo_natureza_operacao", nullptr, Entidade::Nenhuma, nullptr},
};

// Written to the description column when the local company code is blank, so the user sees what a
// blank code means.
const QString kMesmaEmpresa = QStringLiteral("A Empresa Local será a mesma do título");

}  // namespace

// Creates the pages and group boxes first, then the plain fields, then one code field per row of
// kCampos, and finally the captions and handlers that need those fields. PageControl10 must have
// been created by the caller.
void TF_ParametrosVendaDetalhe::montaFreteCtrc(DataSource* ds) {
  // The first pages of the Frete page control, before "Fechamento Frete de Venda".
  tabFreteCtrc = new TTabSheet(this, PageControl10, QStringLiteral("tabFreteCtrc"), QStringLiteral("Frete CTRC"));
  tabNaturezaCtrc = new TTabSheet(this, PageControl10, QStringLiteral("tabNaturezaCtrc"), QString::fromUtf8("Natureza Operação - CTRC"));
  tabNaturezaNotaEntrada =
      new TTabSheet(this, PageControl10, QStringLiteral("tabNaturezaNotaEntrada"), QString::fromUtf8("Natureza Operação - Nota de Entrada"));
  // The layouts have to come before any content: quadro and the addWidget calls below go through
  // layout(), which is null on a widget that has none.
  for (TTabSheet* t : {tabFreteCtrc, tabNaturezaCtrc, tabNaturezaNotaEntrada})
    new QVBoxLayout(t);
  auto* grupoCtrc = new TGroupBox(this, tabFreteCtrc, QStringLiteral("GroupBoxFreteCtrc"), QStringLiteral("Frete CTRC"));
  new QVBoxLayout(grupoCtrc);
  tabFreteCtrc->layout()->addWidget(grupoCtrc);
  pgFreteCtrc = new TPageControl(this, grupoCtrc, QStringLiteral("pgFreteCtrc"));
  grupoCtrc->layout()->addWidget(pgFreteCtrc);
  TabSheet11 = new TTabSheet(this, pgFreteCtrc, QStringLiteral("TabSheet11"), QStringLiteral("Entradas - CTRC"));
  tabSaidasCtrc = new TTabSheet(this, pgFreteCtrc, QStringLiteral("tabSaidasCtrc"), QString::fromUtf8("Saídas - CTRC"));
  tabObservacaoCtrc = new TTabSheet(this, pgFreteCtrc, QStringLiteral("tabObservacaoCtrc"), QString::fromUtf8("Observação"));
  tabCte = new TTabSheet(this, pgFreteCtrc, QStringLiteral("tabCte"), QStringLiteral("CT-e"));
  for (TTabSheet* t : {TabSheet11, tabSaidasCtrc, tabObservacaoCtrc, tabCte})
    new QVBoxLayout(t);
  // Adds a titled box with its own vertical layout to the end of the parent's layout. The order of
  // the calls is therefore the order on the screen, and the parent must already have a layout.
  auto quadro = [&](QWidget* pai, const char* nome, const char* titulo) {
    auto* g = new TGroupBox(this, pai, QLatin1String(nome), QString::fromUtf8(titulo));
    new QVBoxLayout(g);
    pai->layout()->addWidget(g);
    return g;
  };
  TGroupBox* pagar = quadro(TabSheet11, "GroupBoxTitulosPagarCtrc", "Títulos a Pagar");
  TGroupBox* entrada = quadro(TabSheet11, "GroupBoxNotasEntradaCtrc", "Notas de Entrada");
  TGroupBox* receber = quadro(tabSaidasCtrc, "GroupBoxTituloReceberCtrc", "Título a Receber");
  TGroupBox* saida = quadro(tabSaidasCtrc, "GroupBoxNotasSaidaCtrc", "Notas de Saída");
  DBCheckBox56 = caixa(tabFreteCtrc, QStringLiteral("DBCheckBox56"), QStringLiteral("CONTROLA_CTRC_EMPRESA"),
                       QStringLiteral("Controle de CTRC por Empresa"), ds);
  fecha(tabFreteCtrc);

  // Makes a row with a caption and a bound edit for free text, with no lookup and no description.
  // The widget that owns the row is taken from the layout returned by fila, so both controls
  // become its children. The stretch takes up the remaining width.
  auto texto = [&](QWidget* pai, const char* rotulo, const char* nomeEdit, const char* coluna) {
    QHBoxLayout* l = fila(pai);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(rotulo)));
    TDBEdit* e = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    l->addStretch(1);
    return e;
  };
  texto(entrada, "Espécie", "DBEdit26", "ESPECIE_NOTA_FRETE");
  texto(entrada, "Série", "DBEdit27", "SERIE_NOTA_FRETE");
  texto(entrada, "Observação", "DBEdit28", "OBSERVACAO_NOTA_FRETE");
  caixa(receber, QStringLiteral("DBCheckBox41"), QStringLiteral("GERAR_RECEBER_FRETE_TERCEIRO"), QStringLiteral("Gerar Título Receber de Terceiros"), ds);
  caixa(saida, QStringLiteral("CKB_ICMSPagoTomador"), QStringLiteral("ICMS_PAGO_TOMADOR"), QString::fromUtf8("ICMS pago pelo tomador do serviço"), ds);
  caixa(saida, QStringLiteral("DBCheckBox24"), QStringLiteral("CREDITA_ICMS_FRETE"), QStringLiteral("Credita ICMS"), ds);
  {
    auto* obs = edita(tabObservacaoCtrc, QStringLiteral("DBEdit74"), QStringLiteral("OBSERVACAO_CTRC"), ds);
    // The cast holds because the loop above gave this tab a QVBoxLayout; another layout class
    // there would make it invalid.
    static_cast<QVBoxLayout*>(tabObservacaoCtrc->layout())->addWidget(obs);
  }
  DBCheckBox57 =
      caixa(tabCte, QStringLiteral("DBCheckBox57"), QStringLiteral("UTILIZA_CTE"), QString::fromUtf8("Conhecimento de Transporte Eletrônico"), ds);
  caixa(tabCte, QStringLiteral("DBCheccValidaMotorista"), QStringLiteral("obrigatorio_motorista_cte"),
        QString::fromUtf8("Valida Campos Obrigatórios do Motorista"), ds);
  caixa(tabCte, QStringLiteral("DBCheckBox75"), QStringLiteral("obrigatorio_veiculo_cte"), QString::fromUtf8("Valida Campos Obrigatórios do Veículo"),
        ds);
  // Holds the emission settings that are switched by DBCheckBox57. Controls that must follow that
  // box belong in here, not directly on tabCte.
  GroupBox25 = quadro(tabCte, "GroupBox25", "");
  texto(GroupBox25, "Versão Processo", "DBEdit77", "VERSAO_PROCESSO_CTE");
  texto(GroupBox25, "Versão XML", "DBEdit76", "VERSAO_LAYOUT_CTE");
  texto(GroupBox25, "Modelo", "DBEdit80", "MODELO_CTE");
  // Captions and stored values are paired by position: choosing the second caption stores "2" in
  // IDENTIFICACAO_AMBIENTE_CTE. Both lists must keep the same length and order.
  grupo(GroupBox25, QStringLiteral("rgIdentificacaoAmbienteCte"), QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE"), QString::fromUtf8("Identificação Ambiente"),
        {QString::fromUtf8("1 - Produção"), QString::fromUtf8("2 - Homologação")}, {QStringLiteral("1"), QStringLiteral("2")}, ds);
  caixa(GroupBox25, QStringLiteral("DBCheckBox58"), QStringLiteral("IMPRIME_DACTE_CONFERENCIA"), QString::fromUtf8("Imprime DACTE de Conferência"), ds);
  TGroupBox* serie = quadro(tabCte, "GroupBoxSerieCte", "Série Frete CT-e");
  texto(serie, "Série", "DBEdit84", "SERIE_CTE");

  // The code fields.
  QWidget* conteiners[] = {pagar, entrada, receber, saida, tabCte, tabNaturezaCtrc, tabNaturezaNotaEntrada};
  for (const CampoFrete& c : kCampos) {
    TDBEdit* edit = nullptr;
    TSpeedButton* b = nullptr;
    // Fills edit and b by reference; they start as null for every row and are used right
    // afterwards to declare the field.
    codigoComNome(conteiners[c.pagina], c.rotulo, c.edit, c.coluna, c.botao, c.descricao, ds, edit, b);
    // Returns a reference to the field's settings, and the statements below change that object in
    // place. Binding it to a plain value would configure a copy.
    TCampoCodigoXE& campo = declaraCampo(edit, b, QLatin1String(c.descricao), QString::fromUtf8(c.lista), 2, c.operador);
    campo.Tabela = QLatin1String(c.tabela);
    campo.ColunaDescricao = QLatin1String(c.colunaDescricao);
    campo.ColunaChave = QLatin1String(c.chave);
    if (c.condicao)
      campo.Condicao = QLatin1String(c.condicao);
    // Rows tied to a supplier, agent or issuer get a check that turns the code into an entity id
    // and asks whether that entity is active.
    if (c.entidade != Entidade::Nenhuma) {
      const QString inativa = QString::fromUtf8(c.inativa);
      const Entidade tipo = c.entidade;
      // The message and the kind are captured by value because the check runs long after this loop
      // iteration has ended. It returns an empty string to accept the code, or the text to show to
      // refuse it.
      campo.Verifica = [inativa, tipo](const QVariant& codigo) {
        QVariant entidade;
        switch (tipo) {
          // The supplier code is not the entity id, so it is translated first. Supplier 120 with
          // ID_ENTIDADE 45, for example, leads to EntidadeAtiva(45), and a result of 0 returns the
          // inactive message.
          case Entidade::Fornecedor:
            entidade = RetornaValor(QStringLiteral("ZORDA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR"),
                                    QString(), codigo);
            break;
          case Entidade::Agente:
            // Agent 0 stands for none: not tested.
            if (codigo.toDouble() == 0)
              return QString();
            entidade = RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("ID_ENTIDADE"),
                                    QStringLiteral("CODIGO_REPRESENTANTE"), QString(), codigo);
            break;
          // Reached for Emitente alone, since Nenhuma never gets this closure. A new kind added to
          // the enum would end up here too and be looked up as an entity code unless it gets its
          // own case.
          default:
            entidade = RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"), QString(),
                                    codigo);
            break;
        }
        // When no entity id was found, the empty QVariant converts to 0, and it is
        // EntidadeAtiva(0) that decides.
        return EntidadeAtiva(entidade.toDouble()) == 0 ? inativa : QString();
      };
    }
    // Wrapping the literal in a string_view compares the text. Comparing two const char pointers
    // directly would compare addresses. The branches keep the members that other methods use and
    // set the exceptions to the usual behaviour.
    if (c.edit == std::string_view("edtEmitente")) {
      edtEmitente = edit;
      btnEmitente = b;
      // Not a CT-e carrier: warned, the name cleared, the code kept for correction, the exit goes on.
      campo.Mensagem = QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!");
      campo.LimpaCodigoRecusado = false;
      campo.InterrompeRecusa = false;
      campo.F3SempreAbre = false;
    } else if (c.edit == std::string_view("edtInstCobranca")) {
      edtInstCobranca = edit;
      btnInstCobranca = b;
      // Typed letters are turned into capitals, so the code is looked up in upper case.
      edit->CharCase = TEditCharCase::ecUpperCase;
      campo.Mensagem = QString::fromUtf8("Instrução de Cobrança inválida ou não cadastrada.");
      // As with the issuer, a refused code is neither wiped nor does it stop the exit.
      campo.LimpaCodigoRecusado = false;
      campo.InterrompeRecusa = false;
    } else if (c.edit == std::string_view("DBEdit58")) {
      // Needs no special behaviour; only the pointer to the edit is kept.
      DBEdit58 = edit;
    } else if (c.descricao == std::string_view("EMPRESA_LOCAL") || c.descricao == std::string_view("EMPRESA_LOCAL_RECEBER")) {
      // No local company: the title's own company.
      const QString coluna = QLatin1String(c.coluna), descricao = QLatin1String(c.descricao);
      // The closure keeps this pointer and reads the table and column names through it at exit
      // time. The object returned by declaraCampo must therefore stay at the same address for as
      // long as the form is in use, even while further fields are declared.
      TCampoCodigoXE* p = &campo;
      // Names are copied into the closure because c is a loop variable, while linha() is fetched
      // anew on each run. Nothing is written when the dataset is closed.
      campo.Saida = [this, p, coluna, descricao] {
        zorda::data::Query& row = linha();
        if (!row.isActive())
          return;
        const zorda::data::Field& f = row.fieldByName(coluna);
        // Null, empty and blank codes all count as no company: a code of two spaces is trimmed to
        // nothing and gives kMesmaEmpresa. Code 3 gives the RAZAO_SOCIAL of company 3. Both
        // branches are wrapped as QVariant so that the conditional has one type.
        const QVariant d = f.isNull() || f.asString().trimmed().isEmpty()
                               ? QVariant(kMesmaEmpresa)
                               : RetornaValor(p->Tabela, p->ColunaDescricao, p->ColunaChave, QString(), f.value());
        // A code without a match passes an empty QVariant, so the description does not keep the
        // name of an earlier company.
        TCampoCodigoXE::Escreve(row, descricao, d.isNull() || !d.isValid() ? QVariant() : d);
      };
    }
  }
  // The captions that follow the chart of accounts: the label before each commitment edit.
  auto rotuloDe = [this](const char* edit) -> TLabel* {
    // Finds the edit by its component name and returns the first label among the children of the
    // same row. This works only after the kCampos loop has created the edits, and it expects the
    // caption to be the first label in the row.
    auto* e = dynamic_cast<QWidget*>(FindComponent(QLatin1String(edit))->widget());
    for (QObject* o : e->parentWidget()->children())
      if (auto* l = dynamic_cast<TLabel*>(o))
        return l;
    return nullptr;
  };
  Label35 = rotuloDe("DBEdit31");
  Label65 = rotuloDe("DBEdit60");
  Label66 = rotuloDe("DBEdit61");
  // The labels get fixed names here, so they can also be found by name and not only through the
  // members.
  Label35->setName(QStringLiteral("Label35"));
  Label65->setName(QStringLiteral("Label65"));
  Label66->setName(QStringLiteral("Label66"));
  // Closing waits until the code fields are in place, because the kCampos loop still adds rows to
  // these pages.
  fecha(tabNaturezaCtrc);
  fecha(tabNaturezaNotaEntrada);
  fecha(tabCte);
  // Closes the four group boxes only. The three tabs in the same array were closed just above, and
  // the condition keeps them from being closed twice.
  for (QWidget* g : conteiners)
    if (g != tabCte && g != tabNaturezaCtrc && g != tabNaturezaNotaEntrada)
      fecha(g);
  // Runs on a click of the box; it does not set the state of GroupBox25 while the page is being
  // built.
  DBCheckBox57->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::DBCheckBox57Click);
}

// Disabling a group box in Qt disables its children as well, so one call covers the version,
// model, environment and DACTE controls. The driver and vehicle checks, the series box and the two
// code fields sit outside it and are not affected.
void TF_ParametrosVendaDetalhe::DBCheckBox57Click(TComponent*) { GroupBox25->setEnabled(DBCheckBox57->Checked()); }

}  // namespace zorda::salesparams
