/*
 * Runs the agent screen: one row of ZORDA_FIN.REPRESENTANTE with its link lists, commission
 * payment split and customers. A static table describes the lists, and the constructor turns it
 * into queries, grids and buttons; FormCreate attaches the editors and FormShow loads the data for
 * the agent's code. The detail rows hang on that code, so preparaAcao and salvaParaEditor save the
 * agent row through GravaDados where needed before a list row is written. Closing goes through
 * Contrato first and then through the checks on split, region and grouping. mostrando_,
 * tipoAceito_ and tipoComissaoAnterior carry what FormShow found to the later handlers.
 */
#include "entities/salesagent/U_Entidade2_Representante.h"

#include "entities/master/ControlesDados.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "entities/salesagent/U_CriterioPagamentoComissao.h"
#include "entities/salesagent/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/salesagent/U_Entidade2_Representante_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>
#include <array>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;

// The split editor reads this global in its constructor, so it must be set before any editor is
// created. The registered factory and FormCreate set it; the destructor and FormDestroy clear it.
LibraryGlobal<TF_Entidade2_Representante> F_Entidade2_Representante;

namespace {

// Captions and SQL aliases carry accented letters, so they are read as UTF-8. Passing them through
// QLatin1String would turn the é of "Crédito" into two characters; that class is kept for plain
// ASCII names.
QString t(const char* s) { return QString::fromUtf8(s); }

// The columns the save writes; the rest of the query is shown only.
const char* const kGravadas[] = {
    "ID_ENTIDADE", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE",
    "CEP", "UF", "E_MAIL", "FONE", "FAX", "CAIXA_POSTAL", "TIPO_PESSOA", "CGC_CPF", "INSCRICAO_ESTADUAL_RG",
    "FONE_CELULAR", "TIPO_AGENTE", "ID_TIPO_COMISSAO", "ID_TIPO_FECHAMENTO_COMISSAO", "RECEBE_COMISSAO_EQUIPE",
    "ID_TIPO_COMISSAO_EQUIPE", "BASE_COMISSAO_SUPERVISOR", "DATA_ALTERACAO_TIPO_COMISSAO",
    "USUARIO_ALTERA_TIPO_COMISSAO", "BLOQUEIO_AUTOMATICO", "VERIFICA_LIMITE_CREDITO", "VENDA_PADRAO", "VENDA_BALCAO",
    "VENDA_TELEFONE", "VENDA_VISITA", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "COMISSAO",
    "COMISSAO_AVISTA", "COMISSAO_OUTROS", "PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO", "CODIGO_FUNCIONARIO",
    "PERCENTUAL_LIMITE_PEDIDO", "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "SENHA_POCKET",
    "ABATIMENTO_AUTOMATICO_TIT", "ACESSAR_COBRANCA", "PARTICIPA_CAMPANHA_VENDA", "CODIGO_GERENTE"};

// The optional types, account and cost object come by LEFT JOIN, so an agent that lacks them is
// still returned. The aliases keep the joined descriptions apart from the columns of R.*. An empty
// result means the entity has no agent row yet, which FormShow and the list actions test with
// isEmpty.
const char* const kRepresentante =
    "SELECT R.*, TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TE.DESCRICAO DESCRICAO_TIPO_COMISSAO_EQUIPE, TE.COMPOSICAO,\n"
    "       TF.DESCRICAO DESC_TIPO_FECHAMENTO_COMISSAO, CC.CONTA NUMERO_CONTA, CC.DESCRICAO DESCRICAO_CONTA,\n"
    "       OC.DESCRICAO DESCRICAO_OBJ_CUSTO\n"
    "  FROM ZORDA_FIN.REPRESENTANTE R\n"
    "  LEFT JOIN ZORDA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO\n"
    "  LEFT JOIN ZORDA_FIN.TIPO_COMISSAO TE ON TE.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO_EQUIPE\n"
    "  LEFT JOIN ZORDA_FIN.TIPO_FECHAMENTO_COMISSAO TF ON TF.ID_TIPO_FECHAMENTO_COMISSAO = R.ID_TIPO_FECHAMENTO_COMISSAO\n"
    "  LEFT JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = R.CODIGO_CONTA_CONTABIL\n"
    "  LEFT JOIN ZORDA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = R.CODIGO_OBJETO_CUSTO\n"
    " WHERE R.ID_ENTIDADE = :ID_ENTIDADE";

// Shown as an extra column when the team commission type is looked up. It tells the user
// beforehand which types the save will take: antesDeGravar accepts only COMPOSICAO 'S', displayed
// here as 'Padrão'.
const char* const kMetodo =
    "CASE COMPOSICAO WHEN 'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço' WHEN 'R' THEN 'Repasse' ELSE 'Margem' END";

// Reads one column of the first row and returns a null variant both when there is no row and when
// the column is null. The "SELECT 1" checks rely on this: a null result means that no row matched.
// Callers that must tell a missing row from an empty column open their own query instead, as the
// team commission exit does.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params, int coluna = 0) {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [n, v] : params)
    q.paramByName(QLatin1String(n)).setValue(v);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(coluna).value();
}

// Null counts as 0, so an empty key and a key of 0 compare as equal. The comparison of commission
// types in antesDeGravar and the tests for a team type depend on that.
double numero(const zorda::data::Field& f) { return f.isNull() ? 0 : f.asFloat(); }

// The order must match the captions given to rgTipoAgente, because mudaTipoAgente turns the
// radio's index into a letter through this list. Index 1, "Supervisor", is S and index 3,
// "Representante", is R, the one FormShow preselects for a new agent.
const QStringList kTiposAgente = {QStringLiteral("G"), QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("R"),
                                  QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("M"),
                                  QStringLiteral("O"), QStringLiteral("A")};

// The link lists: tab, link table, key and its sequence, query, grid columns, "Adicionar Todas",
// the lookup add, how rows are edited and what an editor's save writes, the new row's values.
using TEdicao = TListaAgente::TEdicao;
// Purely static data: criaListas copies it into a TListaAgente once, and afterwards the form works
// on that copy. A list is changed or added here, with no new method needed as long as it fits one
// of the TEdicao ways.
struct DefinicaoLista {
  // nome is more than a caption: Lista and several comparisons find a list by this exact text,
  // accents included, so renaming one means changing those places too. tabela and chave also go
  // straight into the generated SQL.
  const char *nome, *tabela, *chave, *sequencia, *consulta;
  std::vector<std::array<const char*, 2>> colunas;  // field, caption
  const char* confirmaTodas = nullptr;
  const char* insereTodas = nullptr;
  const char* pesquisa = nullptr;
  const char* insereUm = nullptr;
  // Position of the lookup column handed to insereUm as :V, counted from 1. "Tabelas de Preço"
  // lists description, number and key, so 3 passes the key; "Condições de Pagamento" stays at 1
  // and passes the code.
  int resultado = 1;
  TEdicao edicao = TEdicao::Pesquisa;
  // Filling this switches on cached updates and the generated INSERT, UPDATE and DELETE in
  // criaListas. It stays empty for lists fed by the lookup, whose rows are written by direct
  // statements.
  std::vector<const char*> gravadas = {};                   // what an editor's save writes
  std::vector<std::pair<const char*, int>> padroes = {};    // a new row's values besides key and agent
  const char* perguntaExclui = "Deseja excluir registro?";
  // criaListas knows two parents: "Equipe Vendas" puts the list in that tab, and any other text
  // puts it in the preferences tab.
  const char* pai = nullptr;  // the tab it lives on (none: a tab of its own)
  std::vector<const char*> formatos = {};                   // ",0.00;-,0.00"
  std::vector<const char*> datas = {};                      // dates shown without their time
  bool ordena = true;         // title click sorts
  // The menu entries click the list's own add and delete buttons and hang on its grid, so this may
  // be set only for a list that has all three.
  bool menu = false;          // pop-up "Adiciona", "Exclui"
};

// Every link row not yet linked to the agent :C (a NOT EXISTS over the link table).
#define NAO_LIGADO(LINK, COL, MASTER) \
  " WHERE NOT EXISTS (SELECT 1 FROM " LINK " X WHERE X.CODIGO_REPRESENTANTE = :C AND X." COL " = " MASTER ")"

// The order here is the order in which the lists' own tabs appear. Every consulta must take :C,
// the agent's code, which AbreLista binds; the regions also take :S, the sector, bound by
// AbreRegioes. In the "Adicionar Todas" statements :C stands both in the selected values and in
// the NOT EXISTS, so running one twice adds only what is still missing.
const DefinicaoLista kListas[] = {
    {.nome = "Categoria Pedido",
     .tabela = "ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE",
     .chave = "ID_CATEGORIA_PEDIDO_REPRESENT",
     .sequencia = "ZORDA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT",
     .consulta = "SELECT CPR.ID_CATEGORIA_PEDIDO_REPRESENT, CPR.CODIGO_REPRESENTANTE, CPR.SEQUENCIAL_CATEGORIA_PEDIDO, CPR.\"DEFAULT\","
                 " CP.DESCRICAO, CASE WHEN CPR.\"DEFAULT\" = 1 THEN 'Sim' END DESCRICAO_DEFAULT"
                 " FROM ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CPR"
                 " LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = CPR.SEQUENCIAL_CATEGORIA_PEDIDO"
                 " WHERE CPR.CODIGO_REPRESENTANTE = :C ORDER BY CPR.SEQUENCIAL_CATEGORIA_PEDIDO",
     .colunas = {{{"SEQUENCIAL_CATEGORIA_PEDIDO", "Código"}, {"DESCRICAO", "Nome"}, {"DESCRICAO_DEFAULT", "Padrão"}}},
     .confirmaTodas = "Confirma a inclusão de todas as categorias?",
     .insereTodas = "INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"
                    " (ID_CATEGORIA_PEDIDO_REPRESENT, CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\")"
                    " SELECT ZORDA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT.NEXTVAL, :C, CP.SEQUENCIAL_CATEGORIA_PEDIDO, NULL"
                    " FROM ZORDA_VEN.CATEGORIA_PEDIDO CP"
                    NAO_LIGADO("ZORDA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE", "SEQUENCIAL_CATEGORIA_PEDIDO", "CP.SEQUENCIAL_CATEGORIA_PEDIDO"),
     .edicao = TEdicao::EditorFramework,
     .gravadas = {"ID_CATEGORIA_PEDIDO_REPRESENT", "CODIGO_REPRESENTANTE", "SEQUENCIAL_CATEGORIA_PEDIDO", "DEFAULT"},
     .padroes = {{"DEFAULT", 0}}},
    {.nome = "Linhas",
     .tabela = "ZORDA_VEN.LINHA_REPRESENTANTE",
     .chave = "SEQUENCIAL_LINHA_REPRESENTANTE",
     .sequencia = "ZORDA_VEN.SQ_LINHA_REPRESENTANTE",
     .consulta = "SELECT LR.SEQUENCIAL_LINHA_REPRESENTANTE, LR.CODIGO_REPRESENTANTE, LR.SEQUENCIAL_LINHA, LR.DESCONTO, LR.ACRESCIMO,"
                 " LR.PRINCIPAL, CASE WHEN LR.PRINCIPAL = 1 THEN 'Sim' ELSE 'Não' END DESCRICAO_PRINCIPAL, L.CODIGO_LINHA,"
                 " L.DESCRICAO DESCRICAO_LINHA, NVL((SELECT MAX(V.VALOR) FROM ZORDA_VEN.VERBA_LINHA V"
                 " WHERE V.CODIGO_REPRESENTANTE = LR.CODIGO_REPRESENTANTE AND V.SEQUENCIAL_LINHA = LR.SEQUENCIAL_LINHA), 0) VERBA_ATUAL"
                 " FROM ZORDA_VEN.LINHA_REPRESENTANTE LR JOIN ZORDA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = LR.SEQUENCIAL_LINHA"
                 " WHERE LR.CODIGO_REPRESENTANTE = :C ORDER BY L.DESCRICAO",
     .colunas = {{{"DESCRICAO_PRINCIPAL", "Principal"}, {"CODIGO_LINHA", "Código"}, {"DESCRICAO_LINHA", "Descrição"},
                  {"ACRESCIMO", "Acréscimo"}, {"DESCONTO", "Desconto"}, {"VERBA_ATUAL", "Verba Atual"}}},
     .confirmaTodas = "Confirma a inclusão de todas as linhas?",
     .insereTodas = "INSERT INTO ZORDA_VEN.LINHA_REPRESENTANTE"
                    " (SEQUENCIAL_LINHA_REPRESENTANTE, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA, DESCONTO, ACRESCIMO, PRINCIPAL)"
                    " SELECT ZORDA_VEN.SQ_LINHA_REPRESENTANTE.NEXTVAL, :C, L.SEQUENCIAL_LINHA, 0, 0, NULL FROM ZORDA_VEN.LINHA L"
                    NAO_LIGADO("ZORDA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA", "L.SEQUENCIAL_LINHA"),
     .edicao = TEdicao::Editor,
     .gravadas = {"SEQUENCIAL_LINHA_REPRESENTANTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_LINHA", "DESCONTO", "ACRESCIMO",
                  "PRINCIPAL"},
     .padroes = {{"PRINCIPAL", 0}, {"DESCONTO", 0}, {"ACRESCIMO", 0}},
     .formatos = {"VERBA_ATUAL", "DESCONTO", "ACRESCIMO"}},
    {.nome = "Tabelas de Preço",
     .tabela = "ZORDA_VEN.TABELA_PRECO_REPRESENTANTE",
     .chave = "ID_TABELA_PRECO_REPRESENTANTE",
     .sequencia = "ZORDA_VEN.SQ_TABELA_PRECO_REPRESENTANTE",
     .consulta = "SELECT TR.ID_TABELA_PRECO_REPRESENTANTE, TR.CODIGO_REPRESENTANTE, TR.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA,"
                 " T.DESCRICAO, T.TIPO_PRECO FROM ZORDA_VEN.TABELA_PRECO_REPRESENTANTE TR"
                 " JOIN ZORDA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
                 " WHERE TR.CODIGO_REPRESENTANTE = :C ORDER BY T.NUMERO_TABELA",
     .colunas = {{{"NUMERO_TABELA", "Número"}, {"DESCRICAO", "Descrição"}, {"TIPO_PRECO", "Preço"}}},
     .confirmaTodas = "Confirma a inclusão de todas as tabelas de preço?",
     .insereTodas = "INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (ID_TABELA_PRECO_REPRESENTANTE, CODIGO_REPRESENTANTE,"
                    " SEQUENCIAL_TABELA_PRECO) SELECT ZORDA_VEN.SQ_TABELA_PRECO_REPRESENTANTE.NEXTVAL, :C, T.SEQUENCIAL_TABELA_PRECO"
                    " FROM ZORDA_VEN.TABELA_PRECO T"
                    NAO_LIGADO("ZORDA_VEN.TABELA_PRECO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO", "T.SEQUENCIAL_TABELA_PRECO"),
     // CANCELADO <> 1 leaves an empty CANCELADO out too.
     .pesquisa = "SELECT T.DESCRICAO \"DESCRIÇÃO\", T.NUMERO_TABELA \"NÚMERO TABELA\", T.SEQUENCIAL_TABELA_PRECO \"SEQUENCIAL\""
                 " FROM ZORDA_VEN.TABELA_PRECO T WHERE T.CANCELADO <> 1 AND NOT EXISTS (SELECT 1 FROM"
                 " ZORDA_VEN.TABELA_PRECO_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = :C"
                 " AND X.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO)",
     .insereUm = "INSERT INTO ZORDA_VEN.TABELA_PRECO_REPRESENTANTE (ID_TABELA_PRECO_REPRESENTANTE, CODIGO_REPRESENTANTE,"
                 " SEQUENCIAL_TABELA_PRECO) VALUES (:ID, :C, :V)",
     .resultado = 3},
    {.nome = "Condições de Pagamento",
     .tabela = "ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES",
     .chave = "ID_CONDICAO_PAGAMENTO_REPRES",
     .sequencia = "ZORDA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES",
     // Counted over the outer join: a condition without instalment rows shows 1.
     .consulta = "SELECT CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CONDICAO_PAGAMENTO,"
                 " C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, COUNT(*) QTDE_PARCELAS FROM ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES CR"
                 " JOIN ZORDA_VEN.CONDICAO_PAGAMENTO C ON C.SEQUENCIAL_CONDICAO_PAGAMENTO = CR.SEQUENCIAL_CONDICAO_PAGAMENTO"
                 " LEFT JOIN ZORDA_VEN.PARCELA_CONDICAO P ON P.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO"
                 " WHERE CR.CODIGO_REPRESENTANTE = :C GROUP BY CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.CODIGO_REPRESENTANTE,"
                 " CR.SEQUENCIAL_CONDICAO_PAGAMENTO, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO ORDER BY C.CODIGO_CONDICAO_PAGAMENTO",
     .colunas = {{{"CODIGO_CONDICAO_PAGAMENTO", "Código"}, {"DESCRICAO", "Descrição"}, {"QTDE_PARCELAS", "Qtde. Parcelas"}}},
     .confirmaTodas = "Confirma a inclusão de todas as condições de pagamento?",
     .insereTodas = "INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES (ID_CONDICAO_PAGAMENTO_REPRES, SEQUENCIAL_CONDICAO_PAGAMENTO,"
                    " CODIGO_REPRESENTANTE) SELECT ZORDA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES.NEXTVAL, C.SEQUENCIAL_CONDICAO_PAGAMENTO, :C"
                    " FROM ZORDA_VEN.CONDICAO_PAGAMENTO C"
                    NAO_LIGADO("ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES", "SEQUENCIAL_CONDICAO_PAGAMENTO", "C.SEQUENCIAL_CONDICAO_PAGAMENTO"),
     .pesquisa = "SELECT C.CODIGO_CONDICAO_PAGAMENTO \"Código\", C.DESCRICAO \"Descrição\" FROM ZORDA_VEN.CONDICAO_PAGAMENTO C"
                 NAO_LIGADO("ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES", "SEQUENCIAL_CONDICAO_PAGAMENTO", "C.SEQUENCIAL_CONDICAO_PAGAMENTO"),
     // The condition is chosen by its code; its key is read from it.
     .insereUm = "INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO_REPRES (ID_CONDICAO_PAGAMENTO_REPRES, SEQUENCIAL_CONDICAO_PAGAMENTO,"
                 " CODIGO_REPRESENTANTE) SELECT :ID, MIN(C.SEQUENCIAL_CONDICAO_PAGAMENTO), :C FROM ZORDA_VEN.CONDICAO_PAGAMENTO C"
                 " WHERE C.CODIGO_CONDICAO_PAGAMENTO = :V"},
    // The regions of the sector chosen in the sectors grid. The embedded engine writes no view: the
    // statements name the view's table.
    {.nome = "Regiões de Venda",
     .tabela = "ZORDA_FIN.REGIAO_REPRESENTANTE",
     .chave = "SEQUENCIAL_REGIAO_REPRESENTANT",
     .sequencia = "ZORDA_FIN.SQ_REGIAO_REPRESENTANTE",
     .consulta = "SELECT V.SEQUENCIAL_REGIAO_REPRESENTANT, V.SEQUENCIAL_REGIAO_VENDA, V.CODIGO_REPRESENTANTE,"
                 " V.SEQUENCIAL_SETOR_VENDA, V.NOME_REGIAO, V.NOME_SETOR FROM ZORDA_VEN.V_REGIAO_REPRESENTANTE V"
                 " WHERE V.CODIGO_REPRESENTANTE = :C AND V.SEQUENCIAL_SETOR_VENDA = :S ORDER BY V.SEQUENCIAL_REGIAO_VENDA",
     .colunas = {{{"SEQUENCIAL_REGIAO_VENDA", "Região"}, {"NOME_REGIAO", "Descrição"}}},
     .confirmaTodas = "Confirma a inclusão de todas as regiões de venda?",
     .insereTodas = "INSERT INTO ZORDA_FIN.REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, SEQUENCIAL_REGIAO_VENDA,"
                    " CODIGO_REPRESENTANTE) SELECT ZORDA_FIN.SQ_REGIAO_REPRESENTANTE.NEXTVAL, RV.SEQUENCIAL_REGIAO_VENDA, :C"
                    " FROM ZORDA_FIN.REGIAO_VENDA RV"
                    NAO_LIGADO("ZORDA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_VENDA", "RV.SEQUENCIAL_REGIAO_VENDA"),
     .edicao = TEdicao::Editor,
     .gravadas = {"SEQUENCIAL_REGIAO_REPRESENTANT", "SEQUENCIAL_REGIAO_VENDA", "CODIGO_REPRESENTANTE"},
     .ordena = false},
    {.nome = "Espécie Pagamento",
     .tabela = "ZORDA_FIN.ESPECIE_COBRANCA_REPRES",
     .chave = "ID_ESPECIE_COBRANCA_REPRES",
     .sequencia = "ZORDA_FIN.SQ_ESPECIE_COBRANCA_REPRES",
     .consulta = "SELECT ER.ID_ESPECIE_COBRANCA_REPRES, ER.CODIGO_REPRESENTANTE, ER.ID_ESPECIE_COBRANCA, ER.PEDIDO_MINIMO, E.DESCRICAO,"
                 " CASE E.TIPO WHEN 'CO' THEN 'COBRANÇA' WHEN 'CA' THEN 'CARTEIRA' WHEN 'CH' THEN 'CHEQUE PRÉ' ELSE 'A VISTA' END"
                 " DESCRICAO_TIPO FROM ZORDA_FIN.ESPECIE_COBRANCA_REPRES ER"
                 " JOIN ZORDA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = ER.ID_ESPECIE_COBRANCA"
                 " WHERE ER.CODIGO_REPRESENTANTE = :C ORDER BY ER.ID_ESPECIE_COBRANCA",
     .colunas = {{{"ID_ESPECIE_COBRANCA", "Código"}, {"DESCRICAO", "Descrição"}, {"DESCRICAO_TIPO", "Tipo"},
                  {"PEDIDO_MINIMO", "Pedido Mínimo"}}},
     .confirmaTodas = "Confirma a inclusão de todas as espécies de pagamento?",
     .insereTodas = "INSERT INTO ZORDA_FIN.ESPECIE_COBRANCA_REPRES (ID_ESPECIE_COBRANCA_REPRES, CODIGO_REPRESENTANTE,"
                    " ID_ESPECIE_COBRANCA, PEDIDO_MINIMO) SELECT ZORDA_FIN.SQ_ESPECIE_COBRANCA_REPRES.NEXTVAL, :C,"
                    " E.ID_ESPECIE_COBRANCA, 1 FROM ZORDA_FIN.ESPECIE_COBRANCA E"
                    NAO_LIGADO("ZORDA_FIN.ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA", "E.ID_ESPECIE_COBRANCA"),
     .edicao = TEdicao::Editor,
     .gravadas = {"ID_ESPECIE_COBRANCA_REPRES", "CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA", "PEDIDO_MINIMO"},
     .formatos = {"PEDIDO_MINIMO"}},
    {.nome = "Cotas",
     .tabela = "ZORDA_VEN.COTA_VENDA_REPRESENTANTE",
     .chave = "ID_COTA_VENDA_REPRESENTANTE",
     .sequencia = "ZORDA_VEN.SQ_COTA_VENDA_REPRESENTANTE",
     .consulta = "SELECT CR.ID_COTA_VENDA_REPRESENTANTE, CR.ID_COTA_VENDA, CR.CODIGO_REPRESENTANTE, C.CODIGO_COTA, C.DESCRICAO,"
                 " CASE WHEN C.ESPECIE = 'QT' THEN 'Quantidade Vendida' ELSE 'Valor Vendido' END DESCRICAO_ESPECIE,"
                 " CASE WHEN C.VOLUME_GERAL = 0 THEN 'Não' ELSE 'Sim' END DESCRICAO_VOLUME_GERAL"
                 " FROM ZORDA_VEN.COTA_VENDA_REPRESENTANTE CR JOIN ZORDA_VEN.COTA_VENDA C ON C.ID_COTA_VENDA = CR.ID_COTA_VENDA"
                 " WHERE CR.CODIGO_REPRESENTANTE = :C ORDER BY C.CODIGO_COTA",
     .colunas = {{{"CODIGO_COTA", "Código"}, {"DESCRICAO", "Descrição"}, {"DESCRICAO_ESPECIE", "Espécie"},
                  {"DESCRICAO_VOLUME_GERAL", "Volume Geral de Vendas"}}},
     .confirmaTodas = "Confirma a inclusão de todas as cotas?",
     .insereTodas = "INSERT INTO ZORDA_VEN.COTA_VENDA_REPRESENTANTE (ID_COTA_VENDA_REPRESENTANTE, ID_COTA_VENDA, CODIGO_REPRESENTANTE)"
                    " SELECT ZORDA_VEN.SQ_COTA_VENDA_REPRESENTANTE.NEXTVAL, C.ID_COTA_VENDA, :C FROM ZORDA_VEN.COTA_VENDA C"
                    NAO_LIGADO("ZORDA_VEN.COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA", "C.ID_COTA_VENDA"),
     .pesquisa = "SELECT C.CODIGO_COTA \"Código\", C.DESCRICAO \"Descrição\", C.ID_COTA_VENDA \"Sequencial\" FROM ZORDA_VEN.COTA_VENDA C"
                 NAO_LIGADO("ZORDA_VEN.COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA", "C.ID_COTA_VENDA"),
     .insereUm = "INSERT INTO ZORDA_VEN.COTA_VENDA_REPRESENTANTE (ID_COTA_VENDA_REPRESENTANTE, ID_COTA_VENDA, CODIGO_REPRESENTANTE)"
                 " VALUES (:ID, :V, :C)",
     .resultado = 3,
     .menu = true},
    // The lookup offers every agent not in the team yet, the agent itself included.
    {.nome = "Equipe Vendas",
     .tabela = "ZORDA_FIN.AGENTE_VENDEDOR",
     .chave = "ID_AGENTE_VENDEDOR",
     .sequencia = "ZORDA_FIN.SQ_AGENTE_VENDEDOR",
     .consulta = "SELECT AV.ID_AGENTE_VENDEDOR, AV.CODIGO_REPRESENTANTE, AV.CODIGO_VENDEDOR, R.NOME_FANTASIA"
                 " FROM ZORDA_FIN.AGENTE_VENDEDOR AV LEFT JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = AV.CODIGO_VENDEDOR"
                 " WHERE AV.CODIGO_REPRESENTANTE = :C ORDER BY AV.CODIGO_VENDEDOR",
     .colunas = {{{"CODIGO_VENDEDOR", "Código"}, {"NOME_FANTASIA", "Vendedor"}}},
     .pesquisa = "SELECT R.NOME_FANTASIA \"Fantasia\", R.CODIGO_REPRESENTANTE \"Código\", R.CGC_CPF \"CPF/CNPJ\""
                 " FROM ZORDA_FIN.REPRESENTANTE R"
                 NAO_LIGADO("ZORDA_FIN.AGENTE_VENDEDOR", "CODIGO_VENDEDOR", "R.CODIGO_REPRESENTANTE"),
     .insereUm = "INSERT INTO ZORDA_FIN.AGENTE_VENDEDOR (ID_AGENTE_VENDEDOR, CODIGO_REPRESENTANTE, CODIGO_VENDEDOR) VALUES (:ID, :C, :V)",
     .resultado = 2,
     .perguntaExclui = "Deseja excluir este registro?",
     .pai = "Equipe Vendas"},
    {.nome = "Suplente",
     .tabela = "ZORDA_FIN.SUPLENTE",
     .chave = "ID_SUPLENTE",
     .sequencia = "ZORDA_FIN.SQ_SUPLENTE",
     .consulta = "SELECT S.ID_SUPLENTE, S.CODIGO_REPRESENTANTE, S.CODIGO_SUPLENTE, S.DATA_INICIAL, S.DATA_FINAL, R.RAZAO_SOCIAL,"
                 " R.FONE, R.FONE_CELULAR, R.E_MAIL FROM ZORDA_FIN.SUPLENTE S"
                 " LEFT JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = S.CODIGO_SUPLENTE"
                 " WHERE S.CODIGO_REPRESENTANTE = :C ORDER BY S.ID_SUPLENTE",
     .colunas = {{{"CODIGO_SUPLENTE", "Código"}, {"RAZAO_SOCIAL", "Suplente"}, {"DATA_INICIAL", "Data Inicial"},
                  {"DATA_FINAL", "Data Final"}, {"FONE", "Telefone"}, {"FONE_CELULAR", "Celular"}, {"E_MAIL", "E-Mail"}}},
     .edicao = TEdicao::EditorFramework,
     .gravadas = {"ID_SUPLENTE", "CODIGO_REPRESENTANTE", "CODIGO_SUPLENTE", "DATA_INICIAL", "DATA_FINAL"},
     .datas = {"DATA_INICIAL", "DATA_FINAL"},
     .ordena = false},
    {.nome = "Numeração dos Pedidos",
     .tabela = "ZORDA_VEN.PEDIDO_CONTROLE_NUMERO",
     .chave = "ID_PEDIDO_CONTROLE_NUMERO",
     .sequencia = "ZORDA_VEN.SQ_PEDIDO_CONTROLE_NUMERO",
     .consulta = "SELECT ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE, SEQUENCIAL_GRUPO, VALOR_LIMITE, ULTIMO_PEDIDO"
                 " FROM ZORDA_VEN.PEDIDO_CONTROLE_NUMERO WHERE CODIGO_REPRESENTANTE = :C ORDER BY ID_PEDIDO_CONTROLE_NUMERO",
     .colunas = {},
     .edicao = TEdicao::NoLugar,
     .gravadas = {"ID_PEDIDO_CONTROLE_NUMERO", "CODIGO_REPRESENTANTE", "SEQUENCIAL_GRUPO", "VALOR_LIMITE", "ULTIMO_PEDIDO"},
     .pai = "Preferências",
     .formatos = {"VALOR_LIMITE"},
     .ordena = false},
};
#undef NAO_LIGADO

// The agent's shares with the total of their company, summed by the database; shares whose species,
// payee or company is missing are neither listed nor counted.
const char* const kCriterio =
    "SELECT C.ID_CRITERIO_PAGAMENTO_COMISSAO, C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA, C.SEQUENCIAL_ESPECIE_TITULO,"
    " C.ID_ENTIDADE, C.PERCENTUAL_PAGAMENTO, ET.CODIGO_ESPECIE, ET.DESCRICAO, EN.CODIGO_ENTIDADE, EN.NOME, E.RAZAO_SOCIAL EMPRESA,"
    " ROUND(SUM(C.PERCENTUAL_PAGAMENTO) OVER (PARTITION BY C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA), 2) PERCENTUAL_TOTAL"
    " FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO C"
    " JOIN ZORDA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO"
    " JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE"
    " JOIN ZORDA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = C.ID_ENTIDADE"
    " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    " WHERE C.CODIGO_REPRESENTANTE = :C ORDER BY C.CODIGO_EMPRESA, EN.NOME";

std::vector<TColumn> colunasClientes(const QString& documento) {
  // The tick column is the only one not built with readOnlyColumn, so it is the one the user can
  // change in the customer grid.
  TColumn marca;
  marca.FieldName = QStringLiteral("SELECAO");
  marca.Title = QStringLiteral(" ");
  marca.CheckBox = true;
  marca.Width = 24;
  std::vector<TColumn> c = {marca, readOnlyColumn("CODIGO_CLIENTE", "Código", 70), readOnlyColumn("CGC", "CNPJ", 120),
                            readOnlyColumn("CIDADE", "Cidade", 120), readOnlyColumn("NOME_FANTAZIA", "Fantasia", 160),
                            readOnlyColumn("FONE", "Telefone", 100), readOnlyColumn("E_MAIL", "E-Mail", 140),
                            readOnlyColumn("ENDERECO", "Endereço", 160), readOnlyColumn("BAIRRO", "Bairro", 100),
                            readOnlyColumn("CEP", "CEP", 80)};
  // Index 2 is the CGC column, after the tick and the customer code. A column inserted before it
  // would receive the document caption instead, so this index must move with the list.
  c[2].Title = documento;
  return c;
}

// Evaluated during static initialization, so the role has its form factory before any screen is
// asked for. The factory also sets the global, which means the form can be reached through it
// before FormCreate runs.
const bool registrado = [] {
  RegistraFormularioPapel(PapelEntidade::Representante, [](TComponent* owner) -> TForm* {
    auto* f = zorda::ui::create<TF_Entidade2_Representante>(owner);
    F_Entidade2_Representante = f;
    return f;
  });
  return true;
}();

// As "&Detalhe" opens it, on the demo's supervisor.
const ScreenRegistration registro({QStringLiteral("TF_Entidade2_Representante"),
                                   {QStringLiteral("ID_ENTIDADE")},
                                   {QStringLiteral("8660")},
                                   [](const QStringList& k) { AbrePapelPeloDetalhe(PapelEntidade::Representante, k[0]); }});

}  // namespace

// The order of the steps matters. The three fixed tabs and their grid layouts come first because
// criaListas adds boxes to two of them, and the code fields come last because they need the edits
// and buttons already built. Nothing is loaded here; the data arrives with FormShow.
TF_Entidade2_Representante::TF_Entidade2_Representante(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Representante")),
      Contrato(*this, Q_Representante, DS_Representante, PapelEntidade::Representante) {
  (void)registrado;
  setCaption(QStringLiteral("Agente"));
  resize(820, 560);
  Q_Representante.setConnection(&DataModule_Library->Database1);
  Q_Representante.sql().setText(QString::fromUtf8(kRepresentante));
  // The row comes from a select with several joins, so the statements that write it are supplied
  // separately by the update object. With cached updates a post stays in memory until it is
  // applied.
  Q_Representante.setCachedUpdates(true);
  Q_Representante.setUpdateObject(&UPD_Representante);
  {
    // One pass over kGravadas fills the three parts of the SQL. For UF they receive "UF", ":UF"
    // and "UF = :UF". A column added to that list is therefore inserted and updated without
    // touching this code, but it must also be present in the query.
    QStringList cols, vals, sets;
    for (const char* c : kGravadas) {
      cols << QLatin1String(c);
      vals << u':' + QLatin1String(c);
      sets << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    UPD_Representante.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (%1) VALUES (%2)")
                                              .arg(cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
    // The row is found by the value ID_ENTIDADE had when it was read, as the same column is also
    // in the SET list and could carry a new value.
    UPD_Representante.modifySql().setText(QStringLiteral("UPDATE ZORDA_FIN.REPRESENTANTE SET %1 WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE")
                                              .arg(sets.join(QStringLiteral(", "))));
    UPD_Representante.deleteSql().setText(
        QStringLiteral("DELETE FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));
  }
  // Defaults of a new agent, set as soon as the row is inserted so that the bound controls show
  // them. TIPO_AGENTE 'R' and VENDA_PADRAO 'BA' are the same choices FormShow makes on the radios
  // while no row exists; change them together.
  Q_Representante.afterInsert = [](DataSet& ds) {
    const auto poe = [&ds](const char* c, const QVariant& v) { ds.fieldByName(QLatin1String(c)).setValue(v); };
    poe("TIPO_AGENTE", QStringLiteral("R"));
    for (const char* c : {"COMISSAO", "COMISSAO_AVISTA", "COMISSAO_OUTROS", "PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO"})
      poe(c, 0);
    poe("TIPO_PESSOA", QStringLiteral("F"));
    for (const char* c : {"VENDA_BALCAO", "VENDA_TELEFONE", "VENDA_VISITA", "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO",
                          "DESCONTO_ESPECIAL", "RECEBE_COMISSAO_EQUIPE", "ABATIMENTO_AUTOMATICO_TIT", "ACESSAR_COBRANCA",
                          "PARTICIPA_CAMPANHA_VENDA"})
      poe(c, 0);
    poe("VENDA_PADRAO", QStringLiteral("BA"));
    poe("BLOQUEIO_AUTOMATICO", 1);
    poe("VERIFICA_LIMITE_CREDITO", 1);
    poe("PERCENTUAL_LIMITE_PEDIDO", 20);
    poe("BASE_COMISSAO_SUPERVISOR", QStringLiteral("C"));
  };
  // Every post of the agent row passes through these checks, whichever button started it. A
  // refusal ends in Abort, which GravaDados turns into false.
  Q_Representante.beforePost = [this](DataSet& ds) { antesDeGravar(ds); };

  // ---- the screen
  auto* raiz = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 1);
  tsComissoes = new TTabSheet(this, PageControl1, QStringLiteral("tsComissoes"), t("Comissões"));
  tsPreferencias = new TTabSheet(this, PageControl1, QStringLiteral("tsPreferencias"), t("Preferências"));
  tsEquipeVendas = new TTabSheet(this, PageControl1, QStringLiteral("tsEquipeVendas"), t("Equipe Vendas"));
  auto* gc = new QGridLayout(tsComissoes);
  auto* gp = new QGridLayout(tsPreferencias);
  auto* ge = new QGridLayout(tsEquipeVendas);
  // This and the next three helpers capture by reference and are used only while the constructor
  // runs. None of them may be stored in an event handler.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura) {
    return editDados(this, pai, nome, &DS_Representante, campo, leitura);
  };
  const auto caixa = [&](QWidget* pai, const char* nome, const char* campo, const char* titulo) {
    return caixaDados(this, pai, nome, &DS_Representante, campo, t(titulo));
  };
  const auto botao = [&](QWidget* pai, const char* nome) {
    return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("..."));
  };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };

  rgTipoAgente = new TDBRadioGroup(this, tsComissoes, QStringLiteral("rgTipoAgente"), t("Tipo do Agente"));
  rgTipoAgente->setItems({t("Gerente"), t("Supervisor"), t("Vendedor"), t("Representante"), t("Filial"), t("Suplente"),
                          t("Promotor"), t("Demonstrador"), t("Operador de Telemarketing"), t("Atendente")});
  // Values runs parallel to the captions: choosing caption i writes Values[i] to TIPO_AGENTE. A
  // caption added without its letter in kTiposAgente would shift or lose the stored kind.
  rgTipoAgente->Values = kTiposAgente;
  rgTipoAgente->setDataSource(&DS_Representante);
  rgTipoAgente->setDataField(QStringLiteral("TIPO_AGENTE"));
  rgTipoAgente->OnClick = [this](TComponent*) { mudaTipoAgente(); };
  gc->addWidget(rgTipoAgente, 0, 0, 6, 1);
  edtTipoComissao = edit(tsComissoes, "edtTipoComissao", "ID_TIPO_COMISSAO", false);
  sbTipoComissao = botao(tsComissoes, "sbTipoComissao");
  txtTipoComissao = edit(tsComissoes, "txtTipoComissao", "DESCRICAO_TIPO_COMISSAO", true);
  gc->addWidget(rotulo(tsComissoes, "Tipo Comissão"), 0, 1);
  gc->addWidget(edtTipoComissao, 0, 2);
  gc->addWidget(sbTipoComissao, 0, 3);
  gc->addWidget(txtTipoComissao, 0, 4);
  edtTipoFechamento = edit(tsComissoes, "edtTipoFechamento", "ID_TIPO_FECHAMENTO_COMISSAO", false);
  sbTipoFechamento = botao(tsComissoes, "sbTipoFechamento");
  txtTipoFechamento = edit(tsComissoes, "txtTipoFechamento", "DESC_TIPO_FECHAMENTO_COMISSAO", true);
  gc->addWidget(rotulo(tsComissoes, "Tipo Fechamento Comissão"), 1, 1);
  gc->addWidget(edtTipoFechamento, 1, 2);
  gc->addWidget(sbTipoFechamento, 1, 3);
  gc->addWidget(txtTipoFechamento, 1, 4);
  gbComposicao = new TGroupBox(this, tsComissoes, QStringLiteral("gbComposicao"), t("Composição"));
  // These four labels stay blank until mostraTipoComissao fills them with the percentages of the
  // chosen type. They are not bound to the row, so each change of type has to call that method.
  lblFixa = rotulo(gbComposicao, "");
  lblVariavel = rotulo(gbComposicao, "");
  auto* gco = new QHBoxLayout(gbComposicao);
  gco->addWidget(lblFixa);
  gco->addWidget(lblVariavel);
  gbFormaPagamento = new TGroupBox(this, tsComissoes, QStringLiteral("gbFormaPagamento"), t("Forma de Pagamento"));
  lblFaturamento = rotulo(gbFormaPagamento, "");
  lblLiquidacao = rotulo(gbFormaPagamento, "");
  auto* gfp = new QHBoxLayout(gbFormaPagamento);
  gfp->addWidget(lblFaturamento);
  gfp->addWidget(lblLiquidacao);
  gc->addWidget(gbComposicao, 2, 1, 1, 2);
  gc->addWidget(gbFormaPagamento, 2, 3, 1, 3);

  gbComissaoEquipe = new TGroupBox(this, tsComissoes, QStringLiteral("gbComissaoEquipe"));
  auto* gq = new QGridLayout(gbComissaoEquipe);
  cbRecebeComissaoEquipe = caixa(gbComissaoEquipe, "cbRecebeComissaoEquipe", "RECEBE_COMISSAO_EQUIPE",
                                 "Recebe Comissão por Equipe");
  // Unticking does more than grey out the fields: AtualizaComissaoEquipe(0) also empties a team
  // type already chosen while the row is being edited. Otherwise antesDeGravar would refuse the
  // save for a type without its tick.
  cbRecebeComissaoEquipe->OnClick = [this](TComponent*) { AtualizaComissaoEquipe(cbRecebeComissaoEquipe->Checked() ? 1 : 0); };
  edtTipoComissaoEquipe = edit(gbComissaoEquipe, "edtTipoComissaoEquipe", "ID_TIPO_COMISSAO_EQUIPE", false);
  sbTipoComissaoEquipe = botao(gbComissaoEquipe, "sbTipoComissaoEquipe");
  txtTipoComissaoEquipe = edit(gbComissaoEquipe, "txtTipoComissaoEquipe", "DESCRICAO_TIPO_COMISSAO_EQUIPE", true);
  rgBaseCalculo = new TDBRadioGroup(this, gbComissaoEquipe, QStringLiteral("rgBaseCalculo"), t("Base para o Cálculo"));
  rgBaseCalculo->setItems({t("Valor Comissão Equipe"), t("Valor Liquidação Equipe")});
  rgBaseCalculo->Values = {QStringLiteral("C"), QStringLiteral("L")};
  rgBaseCalculo->setDataSource(&DS_Representante);
  rgBaseCalculo->setDataField(QStringLiteral("BASE_COMISSAO_SUPERVISOR"));
  pnlCobreBase = new TPanel(this, gbComissaoEquipe, QStringLiteral("pnlCobreBase"));
  gq->addWidget(cbRecebeComissaoEquipe, 0, 0, 1, 4);
  gq->addWidget(rotulo(gbComissaoEquipe, "Tipo Comissão"), 1, 0);
  gq->addWidget(edtTipoComissaoEquipe, 1, 1);
  gq->addWidget(sbTipoComissaoEquipe, 1, 2);
  gq->addWidget(txtTipoComissaoEquipe, 1, 3);
  gq->addWidget(rgBaseCalculo, 2, 0, 1, 4);
  // Placed in the same grid cells as rgBaseCalculo. As it was created later it lies on top, so
  // showing the panel hides the calculation base and hiding it brings the choice back;
  // mudaTipoAgente decides which.
  gq->addWidget(pnlCobreBase, 2, 0, 1, 4);
  gc->addWidget(gbComissaoEquipe, 3, 1, 1, 5);
  auto* log = new TGroupBox(this, tsComissoes, QStringLiteral("gbLogTipoComissao"), t("Log Tipo Comissão"));
  auto* gl = new QGridLayout(log);
  edtDataAlteracao = edit(log, "edtDataAlteracao", "DATA_ALTERACAO_TIPO_COMISSAO", true);
  edtUsuarioAlteracao = edit(log, "edtUsuarioAlteracao", "USUARIO_ALTERA_TIPO_COMISSAO", true);
  gl->addWidget(rotulo(log, "Data Alteração"), 0, 0);
  gl->addWidget(edtDataAlteracao, 0, 1);
  gl->addWidget(rotulo(log, "Usuário Alteração"), 0, 2);
  gl->addWidget(edtUsuarioAlteracao, 0, 3);
  gc->addWidget(log, 4, 1, 1, 5);
  // The type's ranges, read only here.
  gbComissaoVariavel = new TGroupBox(this, tsComissoes, QStringLiteral("gbComissaoVariavel"), t("Critério para Comissão Variável"));
  Q_ComissaoVariavel.setConnection(&DataModule_Library->Database1);
  // :ID is left unbound here. mostraTipoComissao closes the query, binds the current commission
  // type and opens it again each time the type changes.
  Q_ComissaoVariavel.sql().setText(QStringLiteral(
      "SELECT TIPO, DESCRICAO, FAIXA_INICIAL, FAIXA_FINAL, PREMIO FROM ZORDA_FIN.TIPO_COMISSAO_VARIAVEL"
      " WHERE ID_TIPO_COMISSAO = :ID ORDER BY FAIXA_INICIAL, ID_TIPO_COMISSAO_VARIAVEL"));
  dbgComissaoVariavel = new TDBGrid(this, gbComissaoVariavel, QStringLiteral("dbgComissaoVariavel"));
  dbgComissaoVariavel->setColumns({readOnlyColumn("TIPO", "Tipo", 80), readOnlyColumn("DESCRICAO", "Descrição", 200),
                                   readOnlyColumn("FAIXA_INICIAL", "De %", 70), readOnlyColumn("FAIXA_FINAL", "Até %", 70),
                                   readOnlyColumn("PREMIO", "Prêmio %", 70)});
  dbgComissaoVariavel->setDataSource(&DS_ComissaoVariavel);
  dbgComissaoVariavel->ReadOnly = true;
  (new QVBoxLayout(gbComissaoVariavel))->addWidget(dbgComissaoVariavel);
  gc->addWidget(gbComissaoVariavel, 5, 1, 1, 5);

  // Preferences of the row.
  cbBloqueioAutomatico = caixa(tsPreferencias, "cbBloqueioAutomatico", "BLOQUEIO_AUTOMATICO", "Bloqueio automático para os Clientes");
  cbVerificaLimite = caixa(tsPreferencias, "cbVerificaLimite", "VERIFICA_LIMITE_CREDITO", "Verifica Limite de Crédito");
  auto* atendimento = new TGroupBox(this, tsPreferencias, QStringLiteral("gbAtendimento"), t("Atendimento"));
  auto* ga = new QGridLayout(atendimento);
  rgVendaPadrao = new TDBRadioGroup(this, atendimento, QStringLiteral("rgVendaPadrao"), t("Padrão"));
  // The captions are empty because the three buttons stand beside the "Balcão", "Telefone" and
  // "Visita" check boxes. The order of Values, BA, TE, VI, must therefore follow the order of
  // those boxes.
  rgVendaPadrao->setItems({QString(), QString(), QString()});
  rgVendaPadrao->Values = {QStringLiteral("BA"), QStringLiteral("TE"), QStringLiteral("VI")};
  rgVendaPadrao->setDataSource(&DS_Representante);
  rgVendaPadrao->setDataField(QStringLiteral("VENDA_PADRAO"));
  cbBalcao = caixa(atendimento, "cbBalcao", "VENDA_BALCAO", "Balcão");
  cbTelefone = caixa(atendimento, "cbTelefone", "VENDA_TELEFONE", "Telefone");
  cbVisita = caixa(atendimento, "cbVisita", "VENDA_VISITA", "Visita");
  ga->addWidget(rotulo(atendimento, "Permitido"), 0, 0);
  ga->addWidget(cbBalcao, 1, 0);
  ga->addWidget(cbTelefone, 2, 0);
  ga->addWidget(cbVisita, 3, 0);
  ga->addWidget(rgVendaPadrao, 0, 1, 4, 1);
  auto* descontos = new TGroupBox(this, tsPreferencias, QStringLiteral("gbDescontos"), t("Descontos no Pedido"));
  cbPromocional = caixa(descontos, "cbPromocional", "DESCONTO_PROMOCIONAL", "Promocional");
  (new QVBoxLayout(descontos))->addWidget(cbPromocional);
  gbAcrescimoMaximo = new TGroupBox(this, tsPreferencias, QStringLiteral("gbAcrescimoMaximo"), t("Acréscimo Máx. Pedido"));
  auto* gm = new QGridLayout(gbAcrescimoMaximo);
  edtPercentualLimite = edit(gbAcrescimoMaximo, "edtPercentualLimite", "PERCENTUAL_LIMITE_PEDIDO", false);
  gm->addWidget(rotulo(gbAcrescimoMaximo, "% Máx. Item"), 0, 0);
  gm->addWidget(edtPercentualLimite, 0, 1);
  // Bound to the account number, a column that comes from the join and is not in kGravadas. What
  // is stored is CODIGO_CONTA_CONTABIL, which antesDeGravar looks up from this number.
  edtContaContabil = edit(tsPreferencias, "edtContaContabil", "NUMERO_CONTA", false);
  sbContaContabil = botao(tsPreferencias, "sbContaContabil");
  txtContaContabil = edit(tsPreferencias, "txtContaContabil", "DESCRICAO_CONTA", true);
  edtObjetoCusto = edit(tsPreferencias, "edtObjetoCusto", "CODIGO_OBJETO_CUSTO", false);
  sbObjetoCusto = botao(tsPreferencias, "sbObjetoCusto");
  txtObjetoCusto = edit(tsPreferencias, "txtObjetoCusto", "DESCRICAO_OBJ_CUSTO", true);
  auto* pocket = new TGroupBox(this, tsPreferencias, QStringLiteral("gbPocket"), t("Pocket"));
  edtSenhaPocket = edit(pocket, "edtSenhaPocket", "SENHA_POCKET", false);
  edtSenhaPocket->setEchoMode(QLineEdit::Password);
  auto* gk = new QGridLayout(pocket);
  gk->addWidget(rotulo(pocket, "Senha Pocket"), 0, 0);
  gk->addWidget(edtSenhaPocket, 0, 1);
  auto* financeiro = new TGroupBox(this, tsPreferencias, QStringLiteral("gbFinanceiro"), t("Financeiro"));
  cbAbatimento = caixa(financeiro, "cbAbatimento", "ABATIMENTO_AUTOMATICO_TIT", "Abatimento Automático");
  (new QVBoxLayout(financeiro))->addWidget(cbAbatimento);
  rgCobranca = new TDBRadioGroup(this, tsPreferencias, QStringLiteral("rgCobranca"), t("Cobrança"));
  rgCobranca->setItems({t("Permitir"), t("Não permitir")});
  rgCobranca->Values = {QStringLiteral("1"), QStringLiteral("0")};
  rgCobranca->setDataSource(&DS_Representante);
  rgCobranca->setDataField(QStringLiteral("ACESSAR_COBRANCA"));
  cbParticipaCampanha = caixa(tsPreferencias, "cbParticipaCampanha", "PARTICIPA_CAMPANHA_VENDA", "Participa Campanha Venda");
  // Not bound to the agent row: the grouping lives in ZORDA_VEN.AGRUPAMENTO_AGENTE. FormShow reads
  // it into the radio, and a click writes it at once through escolheAgrupamento.
  rgAgrupamento = new TRadioGroup(this, tsPreferencias, QStringLiteral("rgAgrupamento"), t("Tipo de Agente"));
  rgAgrupamento->setItems({t("Atacado"), t("Varejo")});
  rgAgrupamento->OnClick = [this](TComponent*) {
    // FormShow sets this radio while the flag is up. Without the test, a click event raised by
    // that would save the agent and write a grouping merely because the form was opened.
    if (!mostrando_)
      escolheAgrupamento();
  };
  gp->addWidget(cbBloqueioAutomatico, 0, 0, 1, 2);
  gp->addWidget(cbVerificaLimite, 1, 0, 1, 2);
  gp->addWidget(atendimento, 2, 0, 1, 2);
  gp->addWidget(descontos, 3, 0);
  gp->addWidget(gbAcrescimoMaximo, 3, 1);
  gp->addWidget(rotulo(tsPreferencias, "Conta Contábil"), 4, 0);
  gp->addWidget(edtContaContabil, 4, 1);
  gp->addWidget(sbContaContabil, 4, 2);
  gp->addWidget(txtContaContabil, 4, 3);
  gp->addWidget(rotulo(tsPreferencias, "Objeto de Custo"), 5, 0);
  gp->addWidget(edtObjetoCusto, 5, 1);
  gp->addWidget(sbObjetoCusto, 5, 2);
  gp->addWidget(txtObjetoCusto, 5, 3);
  gp->addWidget(pocket, 6, 0);
  gp->addWidget(financeiro, 6, 1);
  gp->addWidget(rgCobranca, 7, 0);
  gp->addWidget(cbParticipaCampanha, 7, 1);
  gp->addWidget(rgAgrupamento, 8, 0, 1, 2);

  edtGerente = edit(tsEquipeVendas, "edtGerente", "CODIGO_GERENTE", false);
  sbGerente = botao(tsEquipeVendas, "sbGerente");
  lblNomeGerente = new TLabel(this, tsEquipeVendas, QStringLiteral("lblNomeGerente"));
  ge->addWidget(rotulo(tsEquipeVendas, "Gerente"), 0, 0);
  ge->addWidget(edtGerente, 0, 1);
  ge->addWidget(sbGerente, 0, 2);
  ge->addWidget(lblNomeGerente, 0, 3);
  FirstTabField = edtTipoComissao;
  criaListas();
  criaClientes();

  // aplicaEstado(true) enables or disables every control of the form at once, so it must come
  // first. The other two calls then switch the customer buttons and the order-number button back
  // to what their own rules allow.
  PageControl1->OnChange = [this](TComponent*) {
    aplicaEstado(true);
    botoesClientes(true);
    botaoNumeracao();
  };

  // ---- the code fields: lookup (second series), F3, and the exit only while the row is edited
  struct Linha {
    // One entry per code field. A null pesquisa stands for the commission type lookup with the
    // method column, which the loop below builds.
    TDBEdit* edit;
    TSpeedButton* botao;
    const char *coluna, *pesquisa;
    std::function<void()> saida;
  };
  // The exits that write to the row ask this first, so merely passing through a field while the
  // row is only being shown changes nothing.
  const auto editando = [this] {
    return Q_Representante.state() == DataSetState::Edit || Q_Representante.state() == DataSetState::Insert;
  };
  // A missing value is passed on as an empty text, so an unknown code leaves a blank description
  // and not the one of the previous code.
  const auto escreve = [this](const char* c, const QVariant& v) {
    TCampoCodigo::Escreve(Q_Representante, QLatin1String(c), v.isNull() ? QVariant(QString()) : v);
  };
  const QString metodo = QString::fromUtf8(kMetodo);
  // The exits are kept after this constructor ends, so they copy editando and escreve by value and
  // take only the form itself by pointer. The array is local; its entries are copied into campos_
  // below.
  const Linha linhas[] = {
      {edtTipoComissao, sbTipoComissao, "ID_TIPO_COMISSAO",
       "SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_COMISSAO",
       [=, this] {
         // A blank type is left alone here. An unknown one is reported and the focus goes back,
         // with the description and percentages still those shown before. Only a type that was
         // found updates the description and the four percentage labels.
         const auto& f = Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO"));
         if (!editando() || f.isNull() || f.asString().trimmed().isEmpty())
           return;
         const QVariant d = valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"),
                                  {{"ID", f.value()}});
         if (d.isNull()) {
           MessageDlg(t("Tipo de Comissão não Cadastrado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
           TCampoCodigo::Foca(edtTipoComissao);
           return;
         }
         escreve("DESCRICAO_TIPO_COMISSAO", d);
         mostraTipoComissao();
       }},
      {edtTipoFechamento, sbTipoFechamento, "ID_TIPO_FECHAMENTO_COMISSAO",
       "SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_FECHAMENTO_COMISSAO",
       [=, this] {
         const auto& f = Q_Representante.fieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"));
         if (!editando() || f.isNull() || f.asString().trimmed().isEmpty())
           return;
         // No message for an unknown closing type: valor returns null and escreve blanks the
         // description.
         escreve("DESC_TIPO_FECHAMENTO_COMISSAO",
                 valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIN.TIPO_FECHAMENTO_COMISSAO"
                                      " WHERE ID_TIPO_FECHAMENTO_COMISSAO = :ID"),
                       {{"ID", f.value()}}));
       }},
      {edtTipoComissaoEquipe, sbTipoComissaoEquipe, "ID_TIPO_COMISSAO_EQUIPE",
       nullptr,
       [=, this] {
         if (!editando())
           return;
         const auto& f = Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"));
         // Unlike the main commission type, a blank team type also blanks its description, since
         // the team commission is optional.
         if (f.isNull() || f.asString().trimmed().isEmpty()) {
           escreve("DESCRICAO_TIPO_COMISSAO_EQUIPE", QVariant());
           return;
         }
         // Reads two columns, so it opens its own query instead of using valor. An empty result
         // can then be reported as an unknown type, and a type with an empty description is still
         // accepted.
         zorda::data::Query q(&DataModule_Library->Database1);
         q.sql().setText(QStringLiteral("SELECT DESCRICAO, COMPOSICAO FROM ZORDA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"));
         q.paramByName(QStringLiteral("ID")).setValue(f.value());
         q.open();
         if (q.isEmpty()) {
           MessageDlg(t("Tipo de Comissão não Cadastrado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
           TCampoCodigo::Foca(edtTipoComissaoEquipe);
           return;
         }
         escreve("DESCRICAO_TIPO_COMISSAO_EQUIPE", q.field(0).value());
         escreve("COMPOSICAO", q.field(1).value());
       }},
      {edtContaContabil, sbContaContabil, "NUMERO_CONTA",
       "SELECT DISTINCT CONTA \"Conta\", CLASSIFICACAO \"Classificação\", DESCRICAO \"Descrição\" FROM ZORDA_FIS.CONTA_CONTABIL"
       " WHERE ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0 AND ATIVA = 1 ORDER BY CLASSIFICACAO",
       [=, this] {
         if (!editando())
           return;
         const auto& f = Q_Representante.fieldByName(QStringLiteral("NUMERO_CONTA"));
         // Only active accounts give a description, so an inactive number simply shows blank at
         // this point. The refusal with its reason comes at save time, in antesDeGravar.
         escreve("DESCRICAO_CONTA", f.isNull() ? QVariant()
                                               : valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_FIS.CONTA_CONTABIL"
                                                                      " WHERE CONTA = :CONTA AND ATIVA = 1"),
                                                       {{"CONTA", f.value()}}));
       }},
      {edtObjetoCusto, sbObjetoCusto, "CODIGO_OBJETO_CUSTO",
       "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_GER.OBJETO_CUSTO ORDER BY CODIGO_OBJETO_CUSTO",
       [=, this] {
         if (!editando())
           return;
         const auto& f = Q_Representante.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
         escreve("DESCRICAO_OBJ_CUSTO",
                 f.isNull() ? QVariant()
                            : valor(QStringLiteral("SELECT DESCRICAO FROM ZORDA_GER.OBJETO_CUSTO WHERE CODIGO_OBJETO_CUSTO = :C"),
                                    {{"C", f.value()}}));
       }},
      {edtGerente, sbGerente, "CODIGO_GERENTE",
       "SELECT CODIGO_REPRESENTANTE \"Código\", RAZAO_SOCIAL \"Razão Social\", NOME_FANTASIA \"Nome Fantasia\""
       " FROM ZORDA_FIN.REPRESENTANTE WHERE TIPO_AGENTE IN ('S', 'G') ORDER BY RAZAO_SOCIAL",
       [this] {
         // Writes to a label only, never to the row, so it needs no editing state. That is why
         // FormShow can call this exit directly to show the manager's name. An agent that is
         // neither 'S' nor 'G' gives no name.
         const auto& f = Q_Representante.fieldByName(QStringLiteral("CODIGO_GERENTE"));
         lblNomeGerente->setText(
             f.isNull() || f.asString().trimmed().isEmpty()
                 ? QString()
                 : valor(QStringLiteral("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.REPRESENTANTE"
                                        " WHERE CODIGO_REPRESENTANTE = :C AND TIPO_AGENTE IN ('S', 'G')"),
                         {{"C", f.value()}})
                       .toString());
       }},
  };
  for (const Linha& l : linhas) {
    TCampoCodigo& c = campos_.emplace_back();
    c.DataSet = &Q_Representante;
    c.CampoCodigo = QLatin1String(l.coluna);
    c.Edit = l.edit;
    c.Botao = l.botao;
    // The team type has no text of its own: here the CASE expression of kMetodo takes the place of
    // %1 and becomes the "Método Apuração" column of the lookup.
    c.Sql = l.pesquisa ? QString::fromUtf8(l.pesquisa)
                       : QStringLiteral("SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\", %1 \"Método Apuração\""
                                        " FROM ZORDA_FIN.TIPO_COMISSAO")
                             .arg(metodo);
    c.Dialogo = TCampoCodigo::TDialogo::Pesquisa2;
    c.DefaultOperator = 1;
    c.Resultado = &Result;
    c.Saida = l.saida;
    c.Liga();
  }
}

// Clears the global only while it still points to this form, so destroying an older instance
// cannot wipe the reference to a newer one.
TF_Entidade2_Representante::~TF_Entidade2_Representante() {
  if (F_Entidade2_Representante == this)
    F_Entidade2_Representante = nullptr;
}

// Finds a code field by the column it edits and returns null when there is none, so callers have
// to test the result. The pointer refers to the entry inside campos_ and is not to be freed.
TCampoCodigo* TF_Entidade2_Representante::CampoCodigo(const QString& coluna) {
  for (TCampoCodigo& c : campos_)
    if (c.CampoCodigo == coluna)
      return &c;
  return nullptr;
}

// The base class goes first. By this point the constructor has filled Listas, which the editor
// assignments below look up by name.
void TF_Entidade2_Representante::FormCreate(TComponent* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  PageControl1->setActivePage(tsComissoes);
  Contrato.Cria();
  // The list editors live as long as the form and reach their lists through its global.
  F_Entidade2_Representante = this;
  // The five lists edited through a form receive it here; the others use the lookup or are edited
  // in place. The results of Lista are used without a test, so each name must be spelled exactly
  // as in kListas. A list left without its editor is ignored by editaNaLista.
  Lista(t("Regiões de Venda"))->Editor = zorda::ui::create<TF_Entidade2_Representante_Detalhe_Regiao>(this);
  Lista(QStringLiteral("Linhas"))->Editor = zorda::ui::create<TF_Entidade2_Representante_Detalhe_Linha>(this);
  Lista(t("Espécie Pagamento"))->Editor = zorda::ui::create<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>(this);
  Lista(QStringLiteral("Categoria Pedido"))->Editor = zorda::ui::create<TF_Entidade2_RepresentanteCateg>(this);
  Lista(QStringLiteral("Suplente"))->Editor = zorda::ui::create<TF_Entidade2_Representante_Detalhe_Suplente>(this);
}

// Serves the three split buttons and the grid's double click, and tells them apart by Sender. It
// saves the agent row if it is being edited, runs the split editor on Q_Criterio, then frees the
// editor and reopens the list.
void TF_Entidade2_Representante::AcaoCriterio(TComponent* Sender) {
  // The cast gives null for the grid, which is why the grid has its own test below. Both are
  // needed because a disabled control must not act, whatever raised the event.
  if (auto* b = dynamic_cast<TSpeedButton*>(Sender); b && !b->isEnabled())
    return;
  if (Sender == dbgCriterio && !dbgCriterio->isEnabled())
    return;
  // A split row refers to the agent by code, so pending changes are stored first. GravaDados has
  // already shown its reason when it returns false. The row is then put back in edit so the user
  // can go on.
  if (Contrato.Editando()) {
    if (!GravaDados())
      return;
    Q_Representante.edit();
  }
  // Without a code there is no agent to attach the share to, for example when no agent row exists
  // yet.
  if (Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).isNull())
    return;
  // A new editor is made for each action. Its constructor installs the supplier check on
  // Q_Criterio, so it must exist before any of the calls below posts a row.
  F_CriterioPagamentoComissao = zorda::ui::create<TF_CriterioPagamentoComissao>(this);
  // Shared by the normal and the failing path. Freeing the editor removes its check from
  // Q_Criterio, and reopening the list makes the database sum PERCENTUAL_TOTAL again, the figure
  // verificacoesDeFechamento reads on closing.
  const auto libera = [this] {
    if (F_CriterioPagamentoComissao) {
      F_CriterioPagamentoComissao->Free();
      F_CriterioPagamentoComissao = nullptr;
    }
    AbreCriterio();
  };
  zorda::data::Query* q = &Q_Criterio;
  try {
    // Adding works on an empty list; deleting and modifying need a row and otherwise do nothing.
    // Any sender that is neither the add nor the delete button, so also the grid's double click,
    // opens the current row for change.
    if (Sender == sbAdicionaCriterio)
      F_CriterioPagamentoComissao->NovoRegistro(q);
    else if (!Q_Criterio.isEmpty() && Sender == sbExcluiCriterio)
      F_CriterioPagamentoComissao->ExcluiRegistro(q);
    else if (!Q_Criterio.isEmpty())
      F_CriterioPagamentoComissao->AlteraRegistro(q);
  } catch (...) {
    // The editor is freed and the list reopened before the error goes on, so a failed save leaves
    // neither a stray form nor an unsaved row on screen.
    libera();
    throw;
  }
  libera();
}

// Refreshes everything on screen that depends on the commission type: the four percentages and the
// grid of variable ranges. Called by FormShow and by the exit of the type field once a type was
// found. It only reads.
void TF_Entidade2_Representante::mostraTipoComissao() {
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT COMISSAO_FIXA, COMISSAO_VARIAVEL, FATURAMENTO, LIQUIDACAO FROM ZORDA_FIN.TIPO_COMISSAO"
                                 " WHERE ID_TIPO_COMISSAO = :ID"));
  // An agent without a type binds 0. When no type has that key the query is empty, and pct then
  // leaves each label with its caption alone.
  q.paramByName(QStringLiteral("ID")).setValue(numero(Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO"))));
  q.open();
  // The comma operator first sets the display format and then reads the formatted text, so a value
  // of 5 appears with two decimals after its caption. No row and a null percentage both give a
  // blank figure.
  const auto pct = [&](int i, const char* rotulo) {
    return t(rotulo) + QStringLiteral(" ") +
           (q.isEmpty() || q.field(i).isNull() ? QString() : (q.field(i).setDisplayFormat(QStringLiteral("##0.00")), q.field(i).displayText()));
  };
  lblFixa->setText(pct(0, "Fixa %"));
  lblVariavel->setText(pct(1, "Variável %"));
  lblFaturamento->setText(pct(2, "Faturamento %"));
  lblLiquidacao->setText(pct(3, "Liquidação %"));
  Q_ComissaoVariavel.close();
  Q_ComissaoVariavel.paramByName(QStringLiteral("ID")).setValue(numero(Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO"))));
  Q_ComissaoVariavel.open();
  for (const char* c : {"FAIXA_INICIAL", "FAIXA_FINAL", "PREMIO"})
    Q_ComissaoVariavel.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral("##0.00"));
}

// Loads the form for the agent row already in Q_Representante. What is read first steers what
// follows: the accepted kind comes before mudaTipoAgente, and the lists and customers come before
// the button rules that look at whether they are empty.
void TF_Entidade2_Representante::FormShow(TComponent*) {
  // Kept up until the end of this method, so that setting rgAgrupamento is not taken for a choice
  // by the user.
  mostrando_ = true;
  const QVariant codigo = Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  mostraTipoComissao();
  // The company's line of business decides which tabs make sense: the sales team appears for AGRI
  // only and the quotas for OUTR only. AbreListas applies the same OUTR rule, so the hidden quota
  // list is not opened either.
  const QString ramo = RetornaRamoAtividade(RetornaEmpresa().toDouble());
  tsEquipeVendas->setTabVisible(ramo == u"AGRI");
  Lista(QStringLiteral("Cotas"))->Aba->setTabVisible(ramo == u"OUTR");
  const QVariant agrupamento =
      valor(QStringLiteral("SELECT TIPO_AGRUPAMENTO FROM ZORDA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :C"),
            {{"C", codigo}});
  // An agent without a stored grouping shows index 0, "Atacado", although nothing is in the table.
  // verificacoesDeFechamento asks the database for that reason and does not trust the radio.
  rgAgrupamento->setItemIndex(agrupamento.isNull() ? 0 : agrupamento.toInt());
  Excluiu_Regiao_Representante = false;
  // With no agent row the bound radios have nothing to show, so the defaults of afterInsert are
  // preselected: index 3 is "Representante" and index 0 is the BA value.
  if (Q_Representante.isEmpty()) {
    rgTipoAgente->setItemIndex(3);
    rgVendaPadrao->setItemIndex(0);
  }
  // Shown only to a user whose employee row has this flag at 1. No employee row or a null flag
  // converts to 0, and the box stays hidden.
  gbAcrescimoMaximo->setVisible(
      valor(QStringLiteral("SELECT VISUALIZA_PERC_LIMITE_PEDIDO FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = :U"),
            {{"U", RetornaUsuario()}})
          .toInt() == 1);
  // The manager's name is not a column of the query, so the field's exit is run once by hand to
  // fill the label.
  if (TCampoCodigo* g = CampoCodigo(QStringLiteral("CODIGO_GERENTE")))
    g->Saida();
  // Starting point for the change log: antesDeGravar stamps date and user when the type being
  // saved differs from this number. No type counts as 0, so giving an agent its first type is
  // logged as well.
  tipoComissaoAnterior = numero(Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO")));
  // Must be set before mudaTipoAgente runs, because a refused change puts the radio back to this
  // letter.
  tipoAceito_ = Q_Representante.isEmpty() ? QStringLiteral("R")
                                          : Q_Representante.fieldByName(QStringLiteral("TIPO_AGENTE")).asString();
  mudaTipoAgente();
  AbreListas();
  AbreClientes();
  // The columns are set a second time because the caption of the document column depends on the
  // kind of person in the entity form, which is only known once the form is shown.
  dbgClientes->setColumns(colunasClientes(TituloDocumento()));
  // The general state goes first, since it may switch controls that the next three calls then
  // correct by their own rules: the customer buttons, the order-number button and the team
  // commission fields.
  aplicaEstado(false);
  botoesClientes(false);
  botaoNumeracao();
  AtualizaComissaoEquipe(int(numero(Q_Representante.fieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")))));
  mostrando_ = false;
}

// Turns each entry of kListas into a working list: its query, the statements that write it, its
// tab or box, the grid or edit fields and the buttons. The payment split has no entry there and is
// built by hand at the end.
void TF_Entidade2_Representante::criaListas() {
  for (const DefinicaoLista& d : kListas) {
    // The handlers created below keep a pointer to this entry, so the entries must keep their
    // addresses while later ones are appended and for as long as the form lives.
    TListaAgente& l = Listas.emplace_back();
    l.Nome = t(d.nome);
    l.Tabela = QLatin1String(d.tabela);
    l.Chave = QLatin1String(d.chave);
    l.Sequencia = QLatin1String(d.sequencia);
    l.ConfirmaTodas = d.confirmaTodas ? t(d.confirmaTodas) : QString();
    l.InsereTodas = d.insereTodas ? t(d.insereTodas) : QString();
    l.Pesquisa = d.pesquisa ? t(d.pesquisa) : QString();
    l.InsereUm = d.insereUm ? t(d.insereUm) : QString();
    l.PerguntaExclui = t(d.perguntaExclui);
    l.Edicao = d.edicao;
    l.ResultadoPesquisa = d.resultado;
    l.Q.setConnection(&DataModule_Library->Database1);
    l.Q.sql().setText(t(d.consulta));
    QStringList formatos;
    for (const char* f : d.formatos)
      formatos << QLatin1String(f);
    QStringList datas;
    for (const char* f : d.datas)
      datas << QLatin1String(f);
    // Set on every open and not just once. The names are copied into the handler because the table
    // entry is not what it works from later. With ",0.00;-,0.00" the value 1234.5 shows a
    // thousands separator and two decimals, and negatives get a minus sign.
    l.Q.afterOpen = [formatos, datas](DataSet& ds) {
      for (const QString& f : formatos)
        ds.fieldByName(f).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
      for (const QString& f : datas)
        ds.fieldByName(f).setDisplayFormat(QStringLiteral("dd/mm/yyyy"));
    };
    if (!d.gravadas.empty()) {
      // Rows edited through an editor or in place: kept in the cache until their save.
      const auto nome = [](const char* c) {
        // DEFAULT is a reserved word in SQL, so as a column name it must be quoted. The parameter
        // keeps its plain form, which gives "DEFAULT" = :DEFAULT for the order categories.
        return QLatin1String(c) == QLatin1String("DEFAULT") ? QStringLiteral("\"DEFAULT\"") : QString::fromLatin1(c);
      };
      QStringList cols, vals, sets;
      for (const char* c : d.gravadas) {
        cols << nome(c);
        vals << u':' + QLatin1String(c);
        // The key identifies the row and is left out of the SET list. For "Suplente" the update
        // sets four columns and ends in WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE.
        if (QLatin1String(c) != l.Chave)
          sets << nome(c) + QStringLiteral(" = :") + QLatin1String(c);
      }
      l.Upd.insertSql().setText(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(l.Tabela, cols.join(QStringLiteral(", ")), vals.join(QStringLiteral(", "))));
      l.Upd.modifySql().setText(
          QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3").arg(l.Tabela, sets.join(QStringLiteral(", ")), l.Chave));
      l.Upd.deleteSql().setText(QStringLiteral("DELETE FROM %1 WHERE %2 = :OLD_%2").arg(l.Tabela, l.Chave));
      l.Q.setCachedUpdates(true);
      l.Q.setUpdateObject(&l.Upd);
      std::vector<std::pair<QString, int>> padroes;
      for (const auto& [c, v] : d.padroes)
        padroes.emplace_back(QLatin1String(c), v);
      TListaAgente* lp = &l;
      // Gives a new row its key from the sequence and ties it to the agent. The agent's code is
      // read when the insert happens, not when the list is built, so the agent row must already
      // have its code; the actions check that beforehand.
      l.Q.afterInsert = [this, lp, padroes](DataSet& ds) {
        ds.fieldByName(lp->Chave).setValue(ProximoSequencial(lp->Sequencia));
        ds.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))
            .setValue(Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
        for (const auto& [c, v] : padroes)
          ds.fieldByName(c).setValue(v);
      };
    }
    // The part of the table name after the schema serves as suffix of the component names:
    // ZORDA_VEN.LINHA_REPRESENTANTE gives tsLINHA_REPRESENTANTE, dbgLINHA_REPRESENTANTE and so on.
    // Two lists over the same table would therefore collide.
    const QString base = QString(l.Tabela).section(u'.', 1);
    TListaAgente* lp = &l;
    QWidget* pai = nullptr;
    QBoxLayout* v = nullptr;
    // From here on, pai and v hide the difference between a list with its own tab and one in a box
    // on a fixed tab; the grid and the buttons are built the same way for both.
    if (!d.pai) {
      l.Aba = new TTabSheet(this, PageControl1, QStringLiteral("ts") + base, l.Nome);
      pai = l.Aba;
      v = new QVBoxLayout(l.Aba);
    } else {
      l.Aba = QLatin1String(d.pai) == QLatin1String("Equipe Vendas") ? tsEquipeVendas : tsPreferencias;
      // The cast holds because the constructor gave both fixed tabs a QGridLayout. Changing their
      // layout type would break this line without an error from the compiler.
      auto* g = static_cast<QGridLayout*>(l.Aba->layout());
      auto* caixa = new TGroupBox(this, l.Aba, QStringLiteral("gb") + base, l.Nome);
      // rowCount puts the box below everything already in the tab, and the box spans all columns
      // in use, at least two.
      g->addWidget(caixa, g->rowCount(), 0, 1, std::max(2, g->columnCount()));
      pai = caixa;
      v = new QVBoxLayout(caixa);
    }
    if (l.Nome == t("Regiões de Venda")) {
      // The sectors reached through the agent's keyed region links; moving among them shows their regions.
      Q_Setores.setConnection(&DataModule_Library->Database1);
      Q_Setores.sql().setText(QStringLiteral(
          "SELECT DISTINCT V.SEQUENCIAL_SETOR_VENDA, V.NOME_SETOR FROM ZORDA_VEN.V_REGIAO_REPRESENTANTE V"
          " WHERE V.CODIGO_REPRESENTANTE = :C AND V.SEQUENCIAL_REGIAO_REPRESENTANT > 0 ORDER BY V.SEQUENCIAL_SETOR_VENDA"));
      // Links the two grids by hand: each move in the sectors reloads the regions with the new
      // sector as :S.
      Q_Setores.afterScroll = [this](DataSet&) { AbreRegioes(); };
      dbgSetores = new TDBGrid(this, pai, QStringLiteral("dbgSetores"));
      dbgSetores->setColumns({readOnlyColumn("SEQUENCIAL_SETOR_VENDA", "Setor", 70), readOnlyColumn("NOME_SETOR", "Descrição", 200)});
      dbgSetores->setDataSource(&DS_Setores);
      dbgSetores->ReadOnly = true;
      v->addWidget(new TLabel(this, pai, QString(), QStringLiteral("Setores")));
      v->addWidget(dbgSetores, 1);
      v->addWidget(new TLabel(this, pai, QString(), t("Regiões")));
    }
    if (l.Edicao == TEdicao::NoLugar) {
      // One row at a time, edited in place; each post written at once.
      auto* painel = new QGridLayout;
      v->addLayout(painel);
      // Makes one labelled field bound to the list's own row. Only "Numeração dos Pedidos" is
      // edited this way, so the three members below belong to that list alone.
      const auto campo = [&](const char* nome, const char* coluna, const char* titulo, int linha) {
        auto* e = new TDBEdit(this, pai, QLatin1String(nome));
        e->setDataSource(&l.DS);
        e->setDataField(QLatin1String(coluna));
        painel->addWidget(new TLabel(this, pai, QString(), t(titulo)), linha, 0);
        painel->addWidget(e, linha, 1);
        return e;
      };
      edtLote = campo("edtLote", "SEQUENCIAL_GRUPO", "Lote", 0);
      edtLimite = campo("edtLimite", "VALOR_LIMITE", "Limite", 1);
      edtUltimoPedido = campo("edtUltimoPedido", "ULTIMO_PEDIDO", "Último Pedido", 2);
      // The cache is written to the database and then cleared right after the post, because this
      // list has no editor form that would do it. The agent then has its one number row, so adding
      // is switched off.
      l.Q.afterPost = [this, lp](DataSet&) {
        lp->Q.applyUpdates();
        lp->Q.commitUpdates();
        lp->sbAdiciona->setEnabled(false);
      };
    } else {
      l.Grade = new TDBGrid(this, pai, QStringLiteral("dbg") + base);
      std::vector<TColumn> colunas;
      for (const auto& [campo, titulo] : d.colunas)
        colunas.push_back(readOnlyColumn(campo, titulo, 120));
      l.Grade->setColumns(colunas);
      l.Grade->setDataSource(&l.DS);
      l.Grade->ReadOnly = true;
      if (d.ordena)
        l.Grade->OnTitleClick = [](TComponent* s, int c) { OrdenaGridPorColuna(static_cast<TCustomDBGrid*>(s), c); };
      v->addWidget(l.Grade, 1);
    }
    auto* barra = new QHBoxLayout;
    v->addLayout(barra);
    // The button appears only when there is something to add with: a lookup query, an editor or
    // the fields in place.
    if (!l.Pesquisa.isEmpty() || l.Edicao != TEdicao::Pesquisa) {
      l.sbAdiciona = new TSpeedButton(this, pai, QStringLiteral("sbAdiciona") + base, QStringLiteral("&Adiciona"));
      l.sbAdiciona->OnClick = [this, lp](TComponent*) { Adiciona(*lp); };
      barra->addWidget(l.sbAdiciona);
    }
    // The regions list has no "Modifica"; the lines, species, categories and substitutes do.
    if ((l.Edicao == TEdicao::Editor || l.Edicao == TEdicao::EditorFramework) && l.Nome != t("Regiões de Venda")) {
      l.sbModifica = new TSpeedButton(this, pai, QStringLiteral("sbModifica") + base, QStringLiteral("&Modifica"));
      l.sbModifica->OnClick = [this, lp](TComponent*) { Modifica(*lp); };
      barra->addWidget(l.sbModifica);
      l.Grade->OnDblClick = [this, lp](TComponent*) { Modifica(*lp); };
    }
    l.sbExclui = new TSpeedButton(this, pai, QStringLiteral("sbExclui") + base, QStringLiteral("&Exclui"));
    l.sbExclui->OnClick = [this, lp](TComponent*) { Exclui(*lp); };
    barra->addWidget(l.sbExclui);
    if (!l.ConfirmaTodas.isEmpty()) {
      l.sbAdicionaTodas = new TSpeedButton(this, pai, QStringLiteral("sbAdicionaTodas") + base, QStringLiteral("Adicionar Todas"));
      l.sbAdicionaTodas->OnClick = [this, lp](TComponent*) { adicionaTodas(*lp); };
      barra->addWidget(l.sbAdicionaTodas);
    }
    if (d.menu) {
      l.Menu = new TPopupMenu(this, QStringLiteral("pm") + base);
      auto* a = new TMenuItem(this, l.Menu, QStringLiteral("miAdiciona") + base, QStringLiteral("Adiciona"));
      // Goes through the button and does not call the action itself, so the menu obeys the same
      // enabled state as the button.
      a->OnClick = [lp](TComponent*) { lp->sbAdiciona->Click(); };
      auto* e = new TMenuItem(this, l.Menu, QStringLiteral("miExclui") + base, QStringLiteral("Exclui"));
      e->OnClick = [lp](TComponent*) { lp->sbExclui->Click(); };
      l.Grade->PopupMenu = l.Menu;
    }
    barra->addStretch(1);
  }
  // The payment split.
  Q_Criterio.setConnection(&DataModule_Library->Database1);
  // The query gives each row the sum of its company's shares. Two shares of 60 and 40 for one
  // company both carry 100 in PERCENTUAL_TOTAL.
  Q_Criterio.sql().setText(QString::fromUtf8(kCriterio));
  tsCriterio = new TTabSheet(this, PageControl1, QStringLiteral("tsCriterio"), t("Critério para Pagamento Comissão"));
  auto* v = new QVBoxLayout(tsCriterio);
  dbgCriterio = new TDBGrid(this, tsCriterio, QStringLiteral("dbgCriterio"));
  dbgCriterio->setColumns({readOnlyColumn("CODIGO_EMPRESA", "Empresa", 70), readOnlyColumn("CODIGO_ESPECIE", "Código Espécie", 100),
                           readOnlyColumn("PERCENTUAL_PAGAMENTO", "% Pagamento", 90),
                           readOnlyColumn("CODIGO_ENTIDADE", "Código Entidade", 100), readOnlyColumn("NOME", "Razão Social", 220)});
  dbgCriterio->setDataSource(&DS_Criterio);
  dbgCriterio->ReadOnly = true;
  // Passes the grid itself as sender, which AcaoCriterio treats as a request to modify the current
  // row.
  dbgCriterio->OnDblClick = [this](TComponent* s) { AcaoCriterio(s); };
  v->addWidget(dbgCriterio, 1);
  // Written out by hand because the row holds many joined columns. Only the six columns of the
  // table are stored; species, payee and company names are for display. The update leaves the
  // agent's code untouched, so a share cannot move to another agent.
  UPD_Criterio.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE, CODIGO_EMPRESA,"
      " SEQUENCIAL_ESPECIE_TITULO, ID_ENTIDADE, PERCENTUAL_PAGAMENTO) VALUES (:ID_CRITERIO_PAGAMENTO_COMISSAO,"
      " :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA, :SEQUENCIAL_ESPECIE_TITULO, :ID_ENTIDADE, :PERCENTUAL_PAGAMENTO)"));
  UPD_Criterio.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO SET CODIGO_EMPRESA = :CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO ="
      " :SEQUENCIAL_ESPECIE_TITULO, ID_ENTIDADE = :ID_ENTIDADE, PERCENTUAL_PAGAMENTO = :PERCENTUAL_PAGAMENTO"
      " WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO"));
  UPD_Criterio.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO"));
  Q_Criterio.setCachedUpdates(true);
  Q_Criterio.setUpdateObject(&UPD_Criterio);
  // The same two values as for the lists: a key from the sequence and the agent's code. The user
  // fills in the rest in the split editor.
  Q_Criterio.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_CRITERIO_PAGAMENTO_COMISSAO"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO")));
    ds.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))
        .setValue(Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  };
  auto* barra = new QHBoxLayout;
  v->addLayout(barra);
  const auto botaoCriterio = [&](const char* nome, const char* titulo) {
    auto* b = new TSpeedButton(this, tsCriterio, QLatin1String(nome), QLatin1String(titulo));
    b->OnClick = [this](TComponent* s) { AcaoCriterio(s); };
    barra->addWidget(b);
    return b;
  };
  sbAdicionaCriterio = botaoCriterio("sbAdicionaCriterio", "&Adiciona");
  sbModificaCriterio = botaoCriterio("sbModificaCriterio", "&Modifica");
  sbExcluiCriterio = botaoCriterio("sbExcluiCriterio", "&Exclui");
  barra->addWidget(new TLabel(this, tsCriterio, QString(), t("Percentual Total")));
  txtPercentualTotal = new TDBText(this, tsCriterio, QStringLiteral("txtPercentualTotal"));
  // Follows the cursor: it shows the total of the company of the current row, not of the whole
  // list.
  txtPercentualTotal->setDataSource(&DS_Criterio);
  txtPercentualTotal->setDataField(QStringLiteral("PERCENTUAL_TOTAL"));
  barra->addWidget(txtPercentualTotal);
  barra->addStretch(1);
}

// Builds the customers tab and the blocking history. Only the history query gets its SQL here;
// that of the customers depends on the "Ativo" or "Excluído" choice and is put together in
// AbreClientes.
void TF_Entidade2_Representante::criaClientes() {
  Q_Clientes.setConnection(&DataModule_Library->Database1);
  Q_HistBloqueio.setConnection(&DataModule_Library->Database1);
  Q_HistBloqueio.sql().setText(QStringLiteral(
      "SELECT ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, CASE TIPO WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END TIPO, USUARIO"
      " FROM ZORDA_FIN.HIST_BLOQUEIO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :C ORDER BY DATA"));
  tsClientes = new TTabSheet(this, PageControl1, QStringLiteral("tsClientes"), t("Clientes"));
  auto* v = new QVBoxLayout(tsClientes);
  auto* topo = new QHBoxLayout;
  v->addLayout(topo);
  rgSituacaoCliente = new TRadioGroup(this, tsClientes, QStringLiteral("rgSituacaoCliente"));
  rgSituacaoCliente->setItems({t("Ativo"), t("Excluído")});
  rgSituacaoCliente->setItemIndex(0);
  // The two choices are two different queries, so the list is read again, which also drops all
  // ticks. The buttons are then set from the new choice and the new rows.
  rgSituacaoCliente->OnClick = [this](TComponent*) {
    AbreClientes();
    botoesClientes(false);
  };
  topo->addWidget(rgSituacaoCliente);
  const auto botao = [&](const char* nome, const char* titulo, const char* dica) {
    auto* b = new TSpeedButton(this, tsClientes, QLatin1String(nome), t(titulo));
    if (dica)
      b->setHint(t(dica));
    topo->addWidget(b);
    return b;
  };
  sbAdicionaCliente = botao("sbAdicionaCliente", "&Adiciona", nullptr);
  sbExcluiCliente = botao("sbExcluiCliente", "&Exclui", nullptr);
  sbAtivaCliente = botao("sbAtivaCliente", "A&tiva", nullptr);
  sbSelecionaTodos = botao("sbSelecionaTodos", "", "Selecionar Todos");
  sbDesmarcaTodos = botao("sbDesmarcaTodos", "", "Desmarcar Todos");
  sbInverteSelecao = botao("sbInverteSelecao", "", "Inverter Seleção");
  auto* legenda = new TGroupBox(this, tsClientes, QStringLiteral("gbLegenda"), t("Legenda"));
  auto* vermelho = new TLabel(this, legenda, QStringLiteral("lblNaoAtualizado"), t("Não Atualizado"));
  vermelho->setStyleSheet(QStringLiteral("color: red"));
  (new QHBoxLayout(legenda))->addWidget(vermelho);
  topo->addWidget(legenda);
  topo->addStretch(1);
  sbAdicionaCliente->OnClick = [this](TComponent*) { adicionaClientes(); };
  sbExcluiCliente->OnClick = [this](TComponent*) { mudaClientes(false); };
  sbAtivaCliente->OnClick = [this](TComponent*) { mudaClientes(true); };
  // Every row the grid shows: ticked, cleared or turned over.
  const auto caminha = [this](int como) {
    if (!Q_Clientes.isActive())
      return;
    dbgClientes->forEachRow([this, como] {
      zorda::data::Field& sel = Q_Clientes.fieldByName(QStringLiteral("SELECAO"));
      // Each row needs its own edit and post. These posts reach only the cache, as cached updates
      // are on for this query.
      Q_Clientes.edit();
      sel.setValue(como == 2 ? (sel.asInteger() == 1 ? 0 : 1) : como);
      Q_Clientes.post();
    });
  };
  sbSelecionaTodos->OnClick = [caminha](TComponent*) { caminha(1); };
  sbDesmarcaTodos->OnClick = [caminha](TComponent*) { caminha(0); };
  sbInverteSelecao->OnClick = [caminha](TComponent*) { caminha(2); };
  dbgClientes = new TDBGrid(this, tsClientes, QStringLiteral("dbgClientes"));
  // "CNPJ" is provisional: FormShow sets the columns again with the caption that fits the entity.
  dbgClientes->setColumns(colunasClientes(QStringLiteral("CNPJ")));
  dbgClientes->setDataSource(&DS_Clientes);
  // The ticks stay in memory: the links are written by "Exclui" and "Ativa" only.
  Q_Clientes.setCachedUpdates(true);
  // Links other parts of the system flag as not updated are drawn red ("Legenda": "Não Atualizado").
  dbgClientes->OnDrawColumnCell = [](TComponent*, TGridCell& cell) {
    if (cell.Value(QStringLiteral("ATUALIZADO")).toString() == u"1")
      cell.TextColor = QColor(Qt::red);
  };
  pmClientes = new TPopupMenu(this, QStringLiteral("pmClientes"));
  auto* miAdiciona = new TMenuItem(this, pmClientes, QStringLiteral("miAdicionaCliente"), QStringLiteral("Adiciona"));
  miAdiciona->OnClick = [this](TComponent*) { sbAdicionaCliente->Click(); };
  auto* miExclui = new TMenuItem(this, pmClientes, QStringLiteral("miExcluiCliente"), QStringLiteral("Exclui"));
  miExclui->OnClick = [this](TComponent*) { sbExcluiCliente->Click(); };
  dbgClientes->PopupMenu = pmClientes;
  v->addWidget(dbgClientes, 1);
  tsHistBloqueio = new TTabSheet(this, PageControl1, QStringLiteral("tsHistBloqueio"), t("Histórico Bloqueio"));
  dbgHistBloqueio = new TDBGrid(this, tsHistBloqueio, QStringLiteral("dbgHistBloqueio"));
  dbgHistBloqueio->setColumns({readOnlyColumn("DATA", "Data", 120), readOnlyColumn("MOTIVO", "Motivo", 260),
                               readOnlyColumn("TIPO", "Tipo", 100), readOnlyColumn("USUARIO", "Usuário", 100)});
  dbgHistBloqueio->setDataSource(&DS_HistBloqueio);
  dbgHistBloqueio->ReadOnly = true;
  (new QVBoxLayout(tsHistBloqueio))->addWidget(dbgHistBloqueio);
}

// The customer document's caption, from the agent's own entity: legal person "CNPJ", natural person
// "CPF" (or the configured names outside Brazil), any other kind "NºDocumento".
QString TF_Entidade2_Representante::TituloDocumento() const {
  // Read from the entity form as it stands on screen, so a kind of person chosen there but not yet
  // saved already counts. That form must exist whenever this is called.
  const auto& m = *F_Entidade2_Detalhe;
  const bool brasil = m.Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 55;
  const auto cfg = [&](const char* c) { return m.Q_ConfigZorda.fieldByName(QLatin1String(c)).asString(); };
  switch (m.rgTipoPessoa->ItemIndex()) {
    case 0:
      // A configured name is used only when it is not empty; otherwise the Brazilian term stays,
      // even outside Brazil. The next case works the same way.
      return !brasil && !cfg("NOMENCLATURA_REGISTRO_EXTERIOR").isEmpty() ? cfg("NOMENCLATURA_REGISTRO_EXTERIOR") : QStringLiteral("CNPJ");
    case 1:
      return !brasil && !cfg("EXTERIOR_NOMENCLATURA_FISICA").isEmpty() ? cfg("EXTERIOR_NOMENCLATURA_FISICA") : QStringLiteral("CPF");
    default:
      return t("NºDocumento");
  }
}

// Builds the customer query for the chosen situation and runs it together with the blocking
// history. It is called after each change to the links, so the grid shows what the database holds.
// SELECAO is a constant 0, so every call starts without ticks.
void TF_Entidade2_Representante::AbreClientes() {
  const bool excluidos = rgSituacaoCliente->ItemIndex() == 1;
  Q_Clientes.close();
  Q_Clientes.sql().setText(
      QStringLiteral("SELECT 0 SELECAO, L.ID_CLIENTE_REPRESENTANTE, L.CODIGO_CLIENTE, L.CODIGO_REPRESENTANTE, L.DATA_EXCLUSAO, L.USUARIO_EXCLUSAO,"
                     " L.ATUALIZADO, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.FONE, C.E_MAIL, C.ENDERECO, C.BAIRRO, C.CEP,%1"
                     " CI.DESCRICAO CIDADE FROM ZORDA_FIN.CLIENTE_REPRESENTANTE L"
                     " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE"
                     " JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.ID_CIDADE"
                     " WHERE L.CODIGO_REPRESENTANTE = NVL(:C, 0) AND L.DATA_EXCLUSAO IS %2 NULL ORDER BY CI.DESCRICAO, C.RAZAO_SOCIAL")
          .arg(excluidos ? QStringLiteral(" C.NUMERO,") : QString(), excluidos ? QStringLiteral("NOT") : QString()));
  Q_Clientes.paramByName(QStringLiteral("C")).setValue(Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  Q_Clientes.open();
  Q_HistBloqueio.close();
  // The history does not depend on the radio, but it is bound to the same agent and refreshed here
  // along with the customers.
  Q_HistBloqueio.paramByName(QStringLiteral("C")).setValue(Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  Q_HistBloqueio.open();
}

// "Ativo": add and exclude; "Excluído": activate, while the view has rows (from the radio alone
// when another tab was chosen).
void TF_Entidade2_Representante::botoesClientes(bool pelaAba) {
  // For an inactive entity the buttons stay as the general state left them; enabling them here
  // would undo the lock.
  if (!Contrato.EntidadeAtiva())
    return;
  const bool excluidos = rgSituacaoCliente->ItemIndex() == 1;
  sbAdicionaCliente->setEnabled(!excluidos);
  sbExcluiCliente->setEnabled(!excluidos);
  // With "Excluído" chosen and an empty list, the button is off after a reload but on after a
  // change of tab, where pelaAba is true and the rows are not looked at.
  sbAtivaCliente->setEnabled(excluidos && (pelaAba || !Q_Clientes.isEmpty()));
}

// Saves the agent row if needed, then lets the user pick customers in a dialog of its own. The
// permission is asked before anything is saved, so a refused user changes nothing.
void TF_Entidade2_Representante::adicionaClientes() {
  if (!sbAdicionaCliente->isEnabled() || !F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente())
    return;
  if (Contrato.Editando() && !GravaDados())
    return;
  // Brings the row back to editing after the save, or opens it when it was only shown. Without a
  // row there is nothing to edit, hence the isEmpty test.
  if (!Contrato.Editando() && !Q_Representante.isEmpty())
    Q_Representante.edit();
  F_Entidade2_Representante_Adiciona_Cliente = zorda::ui::create<TF_Entidade2_Representante_Adiciona_Cliente>(this);
  try {
    // Whether the dialog ends normally or with an error, it is freed, its global reset and the
    // grid read again, so links already added become visible in both cases.
    F_Entidade2_Representante_Adiciona_Cliente->ShowModal();
  } catch (...) {
    F_Entidade2_Representante_Adiciona_Cliente->Free();
    F_Entidade2_Representante_Adiciona_Cliente = nullptr;
    AbreClientes();
    throw;
  }
  F_Entidade2_Representante_Adiciona_Cliente->Free();
  F_Entidade2_Representante_Adiciona_Cliente = nullptr;
  AbreClientes();
  botoesClientes(false);
}

// "Exclui" marks the selected links excluded (server date, database user); "Ativa" clears the mark.
// Each link is written as it is reached.
void TF_Entidade2_Representante::mudaClientes(bool ativa) {
  // The same method serves both directions: ativa picks the button to check, the question and the
  // statement.
  TSpeedButton* b = ativa ? sbAtivaCliente : sbExcluiCliente;
  if (!b->isEnabled() || !F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente())
    return;
  if (MessageDlg(ativa ? t("Todos os clientes selecionados serão ativados novamente. Confirma?")
                       : t("Todos os clientes selecionados serão excluídos. Confirma?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // The ticked codes are collected before the first update. The result does not depend on the
  // cursor after that, and the reload at the end may throw the ticks away.
  const QStringList escolhidos = [this] {
    QStringList out;
    for (Q_Clientes.first(); !Q_Clientes.eof(); Q_Clientes.next())
      if (Q_Clientes.fieldByName(QStringLiteral("SELECAO")).asInteger() == 1)
        out << Q_Clientes.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asString();
    return out;
  }();
  const QVariant agente = Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  try {
    for (const QString& c : escolhidos) {
      // One statement per customer, with the agent's code in the condition, so links of the same
      // customer to other agents stay as they are. With nothing ticked the loop does not run and
      // the list is only read again.
      zorda::data::Query q(&DataModule_Library->Database1);
      q.sql().setText(ativa ? QStringLiteral("UPDATE ZORDA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, USUARIO_EXCLUSAO = NULL"
                                             " WHERE CODIGO_CLIENTE = :K AND CODIGO_REPRESENTANTE = :C")
                            : QStringLiteral("UPDATE ZORDA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = SYSDATE, USUARIO_EXCLUSAO = USER"
                                             " WHERE CODIGO_CLIENTE = :K AND CODIGO_REPRESENTANTE = :C"));
      q.paramByName(QStringLiteral("K")).setValue(c);
      q.paramByName(QStringLiteral("C")).setValue(agente);
      q.execSql();
    }
  } catch (...) {
    // Links changed before the error may already differ from the grid, so it is read again before
    // the error goes on.
    AbreClientes();
    throw;
  }
  // Excluding ends on the active customers. Activating keeps the excluded view, where the
  // activated ones are now gone.
  if (!ativa)
    rgSituacaoCliente->setItemIndex(0);
  AbreClientes();
  botoesClientes(false);
}

// Finds a list by its caption, which must match kListas letter for letter, and returns null for an
// unknown name. The pointer stays the property of the form.
TListaAgente* TF_Entidade2_Representante::Lista(const QString& Nome) {
  for (TListaAgente& l : Listas)
    if (l.Nome == Nome)
      return &l;
  return nullptr;
}

namespace {
// The agent's code as the lists bind it: 0 while the row has none.
QVariant codigoAgente(const zorda::data::Query& q) {
  const QVariant c = q.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  return c.isNull() ? QVariant(0) : c;
}
}  // namespace

// Reloads one list for the current agent. It is the common last step of the actions on lists, so
// what a statement wrote outside the data set becomes visible.
void TF_Entidade2_Representante::AbreLista(TListaAgente& l) {
  const QVariant codigo = codigoAgente(Q_Representante);
  if (l.Nome == t("Regiões de Venda")) {
    Q_Setores.close();
    Q_Setores.paramByName(QStringLiteral("C")).setValue(codigo);
    Q_Setores.open();
    // Moving in the sectors already reloads the regions, but the explicit call does not depend on
    // that event, so the regions are also refreshed when the agent has no sector at all.
    AbreRegioes();
    return;
  }
  l.Q.close();
  l.Q.paramByName(QStringLiteral("C")).setValue(codigo);
  l.Q.open();
  // Whether adding is allowed depends on the number of rows, so the button is set again after
  // every reload of the number row.
  if (l.Edicao == TEdicao::NoLugar)
    botaoNumeracao();
}

// The order-number block takes one row: "Adiciona" only while the agent has none.
void TF_Entidade2_Representante::botaoNumeracao() {
  TListaAgente* l = Lista(t("Numeração dos Pedidos"));
  // A closed query counts as not ready, and the button stays off. For an inactive entity nothing
  // is changed, as the general state rules there.
  if (l && l->sbAdiciona && Contrato.EntidadeAtiva())
    l->sbAdiciona->setEnabled(l->Q.isActive() && l->Q.isEmpty());
}

void TF_Entidade2_Representante::AbreRegioes() {
  TListaAgente* l = Lista(t("Regiões de Venda"));
  if (!l)
    return;
  l->Q.close();
  l->Q.paramByName(QStringLiteral("C")).setValue(codigoAgente(Q_Representante));
  // Without any sector the filter becomes 0, so the query still has a value for :S and can be
  // opened.
  l->Q.paramByName(QStringLiteral("S")).setValue(Q_Setores.isEmpty() ? QVariant(0)
                                                                      : Q_Setores.fieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).value());
  l->Q.open();
}

void TF_Entidade2_Representante::AbreListas() {
  // The quotas are left closed outside the OUTR business, where FormShow hides their tab as well.
  // All other lists are opened, hidden tab or not.
  for (TListaAgente& l : Listas)
    if (l.Nome != t("Cotas") || RetornaRamoAtividade(RetornaEmpresa().toDouble()) == u"OUTR")
      AbreLista(l);
  AbreCriterio();
}

// Also called after every action on the split, so that the totals come fresh from the database and
// are not those from before the change.
void TF_Entidade2_Representante::AbreCriterio() {
  Q_Criterio.close();
  Q_Criterio.paramByName(QStringLiteral("C")).setValue(codigoAgente(Q_Representante));
  Q_Criterio.open();
  for (const char* c : {"PERCENTUAL_PAGAMENTO", "PERCENTUAL_TOTAL"})
    Q_Criterio.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",#,##,0.00"));
}

// What every list button does first: acts only while enabled; the agent row is saved when it is
// edited or inserted and then put in edit.
bool TF_Entidade2_Representante::preparaAcao(TSpeedButton* botao) {
  if (!botao || !botao->isEnabled())
    return false;
  // A detail row written before its agent could point to an agent that is not in the table yet, so
  // the save comes first.
  if (Contrato.Editando() && !GravaDados())
    return false;
  if (!Contrato.Editando() && !Q_Representante.isEmpty())
    Q_Representante.edit();
  // Guards the case where there was no agent row to save or edit: the code is null and no detail
  // may be written.
  return !Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).isNull();
}

// The editors' own first steps: the order categories save an edited agent row and leave it so;
// the substitutes save only an agent row being inserted (and put it in edit), and only on "Adiciona".
bool TF_Entidade2_Representante::salvaParaEditor(TListaAgente& l, bool novo) {
  if (l.Nome == u"Categoria Pedido") {
    if (Contrato.Editando() && !GravaDados())
      return false;
  } else if (l.Nome == u"Suplente") {
    // Only a new agent has to be stored before its substitute. When an existing agent is being
    // edited, its changes stay pending while the editor works.
    if (novo && Q_Representante.state() == DataSetState::Insert) {
      if (!GravaDados())
        return false;
      Q_Representante.edit();
    }
  } else {
    return true;
  }
  return !Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).isNull();
}

// Opens the list's editor for a new row or for the current one. Adding and modifying share the
// checks, the reload and the error path; only the button and the editor call differ.
void TF_Entidade2_Representante::editaNaLista(TListaAgente& l, bool novo) {
  TSpeedButton* b = novo ? l.sbAdiciona : l.sbModifica;
  if (!b || !b->isEnabled())
    return;
  // The enabled state was already checked above because salvaParaEditor does not look at the
  // button. Lists with the plain editor take the common route through preparaAcao.
  if (l.Edicao == TEdicao::EditorFramework ? !salvaParaEditor(l, novo) : !preparaAcao(b))
    return;
  // Comes after the save, so "Modifica" on an empty list stores the agent's pending changes and
  // then does nothing more.
  if (!novo && l.Q.isEmpty())
    return;
  if (!l.Editor)
    return;
  zorda::data::Query* q = &l.Q;
  // The lines are reopened by the action, the regions with their sectors; the species by their
  // editor's close; the categories and the substitutes show the saved row as it is.
  const auto depois = [this, &l] {
    if (l.Nome == u"Linhas" || l.Nome == t("Regiões de Venda"))
      AbreLista(l);
  };
  try {
    if (novo)
      l.Editor->NovoRegistro(q);
    else
      l.Editor->AlteraRegistro(q);
  } catch (...) {
    // The reload runs on the error path too, so that these lists do not keep showing values the
    // database did not take.
    depois();
    throw;
  }
  depois();
}

// Chooses the way of adding by the list's Edicao: the lookup inserts directly, the in-place list
// opens an empty row in its fields, and the rest go through their editor.
void TF_Entidade2_Representante::Adiciona(TListaAgente& l) {
  if (l.Edicao == TEdicao::Pesquisa)
    adicionaPelaPesquisa(l);
  else if (l.Edicao == TEdicao::NoLugar) {
    if (!preparaAcao(l.sbAdiciona))
      return;
    // afterInsert supplies key and agent, and the focus moves to the first field. Nothing is
    // stored until the user posts the row; then afterPost writes it.
    l.Q.insert();
    TCampoCodigo::Foca(edtLote);
  } else
    editaNaLista(l, true);
}

void TF_Entidade2_Representante::Modifica(TListaAgente& l) { editaNaLista(l, false); }

void TF_Entidade2_Representante::Exclui(TListaAgente& l) { excluiDaLista(l); }

// Adds one link by choosing from a lookup that offers only what the agent does not have yet. The
// list's own insert statement then receives the new key as :ID, the agent as :C and the chosen
// value as :V.
void TF_Entidade2_Representante::adicionaPelaPesquisa(TListaAgente& l) {
  if (!preparaAcao(l.sbAdiciona))
    return;
  const QVariant codigo = Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  // The column number decides what comes back: 3 for "Tabelas de Preço" gives the key itself,
  // while the payment conditions return their code and find the key inside the insert. An empty
  // answer means nothing was chosen, and no sequence number is used up.
  const QVariant v = F_PesquisaGlobal2->Open(l.Pesquisa, {{QStringLiteral("C"), codigo}}, l.ResultadoPesquisa, 1, 1, pgWordSearch);
  if (v.isNull() || v.toString().isEmpty())
    return;
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(l.InsereUm);
  q.paramByName(QStringLiteral("ID")).setValue(ProximoSequencial(l.Sequencia));
  q.paramByName(QStringLiteral("C")).setValue(codigo);
  q.paramByName(QStringLiteral("V")).setValue(v);
  q.execSql();
  AbreLista(l);
}

// Deletes the current row in one of two ways: lists with a framework editor leave question and
// deletion to it, while the others are asked about here and deleted by a direct statement.
void TF_Entidade2_Representante::excluiDaLista(TListaAgente& l) {
  if (!l.sbExclui || !l.sbExclui->isEnabled())
    return;
  if (l.Edicao == TEdicao::EditorFramework) {
    // The framework editor's delete, with its own question; the agent row is left as it is.
    if (l.Q.isEmpty()) {
      // Only the order categories say that there is nothing to delete; an empty substitute list
      // returns without a word.
      if (l.Nome == u"Categoria Pedido")
        MessageBox(t("Não existe nenhum registro para ser excluído!"), t(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
      return;
    }
    zorda::data::Query* q = &l.Q;
    // The editor is held by a general type, so the cast is needed to reach ExcluiRegistro. An
    // editor of neither kind, or none at all, deletes nothing.
    if (auto* e5 = dynamic_cast<TF_DetailGrid5*>(l.Editor))
      e5->ExcluiRegistro(q);
    else if (auto* e2 = dynamic_cast<TF_DetailGrid2*>(l.Editor))
      e2->ExcluiRegistro(q);
    return;
  }
  // preparaAcao runs before the test for an empty list, so the agent's pending changes are stored
  // even when no row is there to delete.
  if (!preparaAcao(l.sbExclui) || l.Q.isEmpty())
    return;
  if (MessageDlg(l.PerguntaExclui, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::Query q(&DataModule_Library->Database1);
  // Table and key names come from kListas and the value is bound as a parameter. For the quotas
  // this reads DELETE FROM ZORDA_VEN.COTA_VENDA_REPRESENTANTE WHERE ID_COTA_VENDA_REPRESENTANTE =
  // :K.
  q.sql().setText(QStringLiteral("DELETE FROM %1 WHERE %2 = :K").arg(l.Tabela, l.Chave));
  q.paramByName(QStringLiteral("K")).setValue(l.Q.fieldByName(l.Chave).value());
  q.execSql();
  // Remembered until the form is shown again: verificacoesDeFechamento then no longer insists on a
  // sector when the form closes.
  if (l.Nome == t("Regiões de Venda"))
    Excluiu_Regiao_Representante = true;
  AbreLista(l);
}

// Links the agent to everything still missing with a single INSERT ... SELECT. The database draws
// one sequence number per row, so no row passes through the form. The question comes after the
// agent was saved; answering no does not undo that save.
void TF_Entidade2_Representante::adicionaTodas(TListaAgente& l) {
  if (!preparaAcao(l.sbAdicionaTodas))
    return;
  if (MessageDlg(l.ConfirmaTodas, TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  zorda::data::Query q(&DataModule_Library->Database1);
  q.sql().setText(l.InsereTodas);
  q.paramByName(QStringLiteral("C")).setValue(Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value());
  q.execSql();
  AbreLista(l);
}

// Two ways in: on showing the form the whole state is left to Contrato, while on a change of tab
// only the enabling of the controls is repeated.
void TF_Entidade2_Representante::aplicaEstado(bool trocaAba) {
  if (!trocaAba) {
    Contrato.Mostra();
    return;
  }
  if (Contrato.EntidadeAtiva()) {
    HabilitaControles(this, true);
  } else {
    HabilitaControles(this, false);
    // The previous line switches off every control, the exit button included; without this the
    // user of an inactive entity would have no button to leave with.
    B_Sair->setEnabled(true);
  }
  // Switching everything on would also open the team commission fields, so they are set again from
  // the row's own tick.
  AtualizaComissaoEquipe(int(numero(Q_Representante.fieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")))));
}

// Opens or closes the team commission fields. It is called with the tick itself on a click and
// with the stored value on showing and on a change of tab.
void TF_Entidade2_Representante::AtualizaComissaoEquipe(int Recebe) {
  const bool liga = Recebe == 1 && Contrato.EntidadeAtiva();
  edtTipoComissaoEquipe->setEnabled(liga);
  sbTipoComissaoEquipe->setEnabled(liga);
  rgBaseCalculo->setEnabled(liga);
  // Emptying is limited to a row being edited that really has a team type. Merely showing an agent
  // without team commission thus never touches the row.
  if (Recebe == 0 && Contrato.Editando() &&
      numero(Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"))) != 0) {
    Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).clear();
    Q_Representante.fieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).clear();
  }
}

// Reacts to a change of the agent's kind. Team commission exists only for managers and
// supervisors, so the group is shown for G and S and hidden for the rest, unless team data still
// filled in forbids the change.
void TF_Entidade2_Representante::mudaTipoAgente() {
  const int i = rgTipoAgente->ItemIndex();
  // No selection, index -1, gives an empty letter. It then goes the way of the kinds without team
  // commission but is not remembered as accepted.
  const QString tipo = i >= 0 && i < kTiposAgente.size() ? kTiposAgente[i] : QString();
  if (tipo == u"G" || tipo == u"S") {
    gbComissaoEquipe->setVisible(true);
    // The panel covers the calculation base when the configuration has variable commission
    // switched off, the value "0".
    pnlCobreBase->setVisible(RetornaConfig(QStringLiteral("UTILIZA_COMISSAO_VARIAVEL")).toString() == u"0");
    tipoAceito_ = tipo;
    return;
  }
  const char* recusa = nullptr;
  // Hiding the group would let the next save clear the team data, so the user must remove it
  // first. From S with the tick set to "Vendedor", index 2, the message appears and the radio
  // returns to index 1.
  if (numero(Q_Representante.fieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE"))) == 1)
    recusa = "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver marcado. !";
  else if (numero(Q_Representante.fieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"))) != 0)
    recusa = "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo \"Recebe Comissão por "
             "Equipe\" for informado. !";
  if (recusa) {
    MessageDlg(t(recusa), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The radio goes back; its field takes the kind shown.
    rgTipoAgente->setItemIndex(int(kTiposAgente.indexOf(tipoAceito_)));
    return;
  }
  // Hiding has a consequence at save time: antesDeGravar takes a hidden group to mean no team
  // commission and clears its columns.
  gbComissaoEquipe->setVisible(false);
  if (!tipo.isEmpty())
    tipoAceito_ = tipo;
}

// Shows the reason, moves the focus if the field can take it, and ends in Abort, which throws.
// Code after a call to this method does not run, so the checks need no return of their own.
void TF_Entidade2_Representante::recusa(const QString& texto, TMsgDlgType tipo, QWidget* foco) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  if (foco && foco->isEnabled() && foco->isVisible())
    foco->setFocus();
  Abort();
}

// Last checks before the agent row is posted. Values set in here travel with the same post, so
// derived columns are filled at this point and not afterwards. The first refusal ends the save, so
// the user sees one message at a time.
void TF_Entidade2_Representante::antesDeGravar(DataSet& ds) {
  auto& recebe = ds.fieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE"));
  auto& equipe = ds.fieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"));
  // 1 and 2. The team commission.
  if (!gbComissaoEquipe->isHidden()) {
    if (numero(recebe) == 1) {
      if (equipe.asString().trimmed().isEmpty())
        recusa(t("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!"), TMsgDlgType::mtWarning);
      // The method is read from the database and not from the COMPOSICAO column of the row, which
      // is only as fresh as the last load or field exit. A type that no longer exists gives an
      // empty text and is refused as well.
      const QVariant composicao = valor(
          QStringLiteral("SELECT COMPOSICAO FROM ZORDA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"), {{"ID", equipe.value()}});
      if (composicao.toString() != u"S")
        recusa(t("O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo Comissão que"
                 " seja do Tipo Método Apuração Padrão."),
               TMsgDlgType::mtWarning);
    }
  } else {
    // For kinds without team commission the three columns are reset, so nothing stale is stored
    // and the next check passes.
    recebe.setValue(0);
    equipe.clear();
    ds.fieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).clear();
  }
  // The reverse case: a team type without the tick. After the branch above this can only come from
  // a visible group.
  if (numero(equipe) != 0 && numero(recebe) != 1)
    recusa(t("É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for informado!"),
           TMsgDlgType::mtWarning);
  // 3. The manager.
  const auto& gerente = ds.fieldByName(QStringLiteral("CODIGO_GERENTE"));
  // A blank manager is allowed. A filled one must be an existing agent of kind S or G; an unknown
  // code and a wrong kind lead to the same message, and the focus goes to the field.
  if (!gerente.isNull() && !gerente.asString().trimmed().isEmpty() &&
      valor(QStringLiteral("SELECT 1 FROM ZORDA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :C AND TIPO_AGENTE IN ('S', 'G')"),
            {{"C", gerente.value()}})
          .isNull())
    recusa(t("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""), TMsgDlgType::mtWarning, edtGerente);
  // 4. The account: typed by its number, stored by its key.
  const auto& conta = ds.fieldByName(QStringLiteral("NUMERO_CONTA"));
  if (conta.isNull() || conta.asString().trimmed().isEmpty()) {
    // Removing the number must also remove the stored key, or the agent would keep the old
    // account.
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).clear();
  } else {
    zorda::data::Query q(&DataModule_Library->Database1);
    q.sql().setText(QStringLiteral("SELECT CODIGO_CONTA_CONTABIL, ATIVA, ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)"
                                   " FROM ZORDA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"));
    q.paramByName(QStringLiteral("CONTA")).setValue(conta.value());
    q.open();
    if (q.isEmpty())
      recusa(t("Conta Contábil não cadastrada!"), TMsgDlgType::mtError, edtContaContabil);
    // A null ATIVA passes; only an explicit 0 means switched off. The following check then refuses
    // an account that has others below it.
    if (!q.field(1).isNull() && q.field(1).asFloat() == 0)
      recusa(t("Conta Contábil informada está desativada!"), TMsgDlgType::mtError, edtContaContabil);
    if (q.field(2).asFloat() > 0)
      recusa(t("A conta contábil não é do último nível !"), TMsgDlgType::mtError);
    // From here the key follows the number typed. It is set only after every check on the account
    // has passed.
    ds.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).setValue(q.field(0).value());
  }
  // 5. Who changed the commission type, and when.
  if (numero(ds.fieldByName(QStringLiteral("ID_TIPO_COMISSAO"))) != tipoComissaoAnterior) {
    ds.fieldByName(QStringLiteral("DATA_ALTERACAO_TIPO_COMISSAO")).setValue(RetornaDataServidor());
    ds.fieldByName(QStringLiteral("USUARIO_ALTERA_TIPO_COMISSAO")).setValue(RetornaUsuario());
  }
}

// Stores the agent row and returns whether that worked. On false the user has already been told
// why, so callers simply stop; unexpected errors come out as exceptions. Most buttons of this form
// reach the database through here first.
bool TF_Entidade2_Representante::GravaDados() {
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // 1. The agent's code is the entity's; a code another agent holds is refused before anything is written.
  // A stored agent keeps the code it has: its lists and the rest of the system hang on it.
  const QVariant codigoEntidade = m.fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value();
  // Asks who holds the entity's code now. The answer decides among three cases: nobody, this same
  // entity, or another one.
  zorda::data::Query dono(&DataModule_Library->Database1);
  dono.sql().setText(QStringLiteral("SELECT ID_ENTIDADE, RAZAO_SOCIAL FROM ZORDA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :C"));
  dono.paramByName(QStringLiteral("C")).setValue(codigoEntidade);
  dono.open();
  auto& codigo = Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
  // The code is free: the row is put in edit if it is not yet, and takes the code only if it has
  // none, so a stored code is not replaced.
  if (dono.isEmpty()) {
    if (Q_Representante.state() != DataSetState::Edit && Q_Representante.state() != DataSetState::Insert)
      Q_Representante.edit();
    if (codigo.isNull())
      codigo.setValue(codigoEntidade);
  } else if (codigo.isNull() && dono.field(0).asFloat() != Contrato.IdEntidade()) {
    // Reached only for a row without a code whose intended code belongs to a different entity. The
    // message names the holder, and nothing has been changed in the row up to here.
    MessageDlg(QStringLiteral("O código %1 já pertence ao Agente \"%2\"; o Agente não foi gravado.")
                   .arg(codigoEntidade.toString(), dono.field(1).asString()),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  // 2 to 6. The master data copied, the row applied, the link added when missing.
  F_Entidade2_Detalhe->PegaDadosEntidade(entidade_);
  // Pairs each agent column with the member of TEntidade that feeds it, so the agent's copy of
  // name, address and documents follows the entity form. A new shared column needs its line here
  // and also a place in kGravadas.
  const std::vector<ColunaMestre> colunas = {
      {QStringLiteral("TIPO_PESSOA"), &TEntidade::TipoPessoa},  {QStringLiteral("CGC_CPF"), &TEntidade::CGC},
      {QStringLiteral("INSCRICAO_ESTADUAL_RG"), &TEntidade::IE}, {QStringLiteral("RAZAO_SOCIAL"), &TEntidade::Nome},
      {QStringLiteral("NOME_FANTASIA"), &TEntidade::Fantasia},  {QStringLiteral("CEP"), &TEntidade::CEP},
      {QStringLiteral("ENDERECO"), &TEntidade::Endereco},       {QStringLiteral("NUMERO"), &TEntidade::Numero},
      {QStringLiteral("BAIRRO"), &TEntidade::Bairro},           {QStringLiteral("CIDADE"), &TEntidade::Cidade},
      {QStringLiteral("UF"), &TEntidade::UF},                   {QStringLiteral("CAIXA_POSTAL"), &TEntidade::CaixaPostal},
      {QStringLiteral("E_MAIL"), &TEntidade::EMail},            {QStringLiteral("FONE"), &TEntidade::Fone},
      {QStringLiteral("FAX"), &TEntidade::FAX},                 {QStringLiteral("FONE_CELULAR"), &TEntidade::Celular},
      {QStringLiteral("ID_ENTIDADE"), &TEntidade::ID}};
  try {
    return GravaPapelEntidade(Q_Representante, entidade_, colunas, Contrato.ChaveTipo());
  } catch (...) {
    // Abort raises a silent exception, which recusa uses after its message. It becomes a plain
    // false here; anything else is a real error and goes on to the caller.
    if (isSilentAbort(std::current_exception()))
      return false;  // a before-save check said why
    throw;
  }
}

// Decides whether the form may close, after Contrato has agreed. Each failed rule shows one
// message and returns false.
bool TF_Entidade2_Representante::verificacoesDeFechamento() {
  const QVariant codigo = Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  // 1. Every company's payment split totals 100, as the database summed it when the list was last
  // opened; the form stays on the first row that fails.
  for (Q_Criterio.first(); !Q_Criterio.eof(); Q_Criterio.next()) {
    const double total = Q_Criterio.fieldByName(QStringLiteral("PERCENTUAL_TOTAL")).asFloat();
    if (total > 100) {
      MessageDlg(t("O Percentual Pagamento não pode ser maior que 100%"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return false;
    }
    if (total < 100) {
      MessageDlg(t("O Percentual Pagamento não pode ser menor que 100%"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      return false;
    }
  }
  // 2. What the company requires, only while "Grava" is on.
  if (!B_Grava->isEnabled())
    return true;
  zorda::data::Query p(&DataModule_Library->Database1);
  p.sql().setText(QStringLiteral("SELECT REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :E"));
  p.paramByName(QStringLiteral("E")).setValue(RetornaEmpresa());
  p.open();
  // A company without a parameter row requires neither region nor grouping.
  if (p.isEmpty())
    return true;
  // The sectors stand for the regions, because Q_Setores lists only sectors reached through a
  // region link of this agent. The demand is dropped once a region was deleted since the form was
  // shown.
  if (p.field(0).asFloat() == 1 && !Excluiu_Regiao_Representante && Q_Setores.isEmpty()) {
    MessageDlg(t("É necessário o Agente possuir um Setor/Região de Venda!!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  // Looks in the table because the radio shows "Atacado" even when no grouping was ever stored;
  // the user has to click a choice to create the row.
  if (p.field(1).asFloat() == 1 &&
      valor(QStringLiteral("SELECT 1 FROM ZORDA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :C"), {{"C", codigo}})
          .isNull()) {
    MessageDlg(t("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

// Writes the chosen grouping at once instead of waiting for the form's save. The agent row is
// stored first if it is being edited, since the grouping refers to the agent's code.
void TF_Entidade2_Representante::escolheAgrupamento() {
  if (Contrato.Editando() && !GravaDados())
    return;
  if (!Contrato.Editando())
    Q_Representante.edit();
  const int tipo = rgAgrupamento->ItemIndex();
  // Without a selection the index is -1, and nothing is written.
  if (tipo != 0 && tipo != 1)
    return;
  const QVariant codigo = Q_Representante.fieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).value();
  auto& db = DataModule_Library->Database1;
  zorda::data::Query u(&db);
  u.sql().setText(QStringLiteral("UPDATE ZORDA_VEN.AGRUPAMENTO_AGENTE SET TIPO_AGRUPAMENTO = :T WHERE CODIGO_REPRESENTANTE = :C"));
  u.paramByName(QStringLiteral("T")).setValue(tipo);
  u.paramByName(QStringLiteral("C")).setValue(codigo);
  u.execSql();
  // Update first, insert only when no row was hit: an agent's first choice creates the row with a
  // new key, and later choices change it in place.
  if (u.rowsAffected() == 0) {
    zorda::data::Query i(&db);
    i.sql().setText(QStringLiteral("INSERT INTO ZORDA_VEN.AGRUPAMENTO_AGENTE (ID_AGRUPAMENTO_AGENTE, CODIGO_REPRESENTANTE, TIPO_AGRUPAMENTO)"
                                   " VALUES (:ID, :C, :T)"));
    i.paramByName(QStringLiteral("ID")).setValue(ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_AGRUPAMENTO_AGENTE")));
    i.paramByName(QStringLiteral("C")).setValue(codigo);
    i.paramByName(QStringLiteral("T")).setValue(tipo);
    i.execSql();
  }
  // A commit applies to the whole connection, so an agent row just saved through GravaDados in the
  // same transaction becomes permanent along with the grouping.
  if (db.inTransaction())
    db.commit();
}

void TF_Entidade2_Representante::FormCloseQuery(TComponent*, bool& CanClose) {
  // Contrato gets the save as a function and may set CanClose to false. The form's own checks run
  // only if closing is still allowed, so they see the data after any save made here.
  Contrato.FechaConsulta(CanClose, [this] { return GravaDados(); });
  if (CanClose)
    CanClose = verificacoesDeFechamento();
}

void TF_Entidade2_Representante::FormDestroy(TComponent*) { F_Entidade2_Representante = nullptr; }

void TF_Entidade2_Representante::B_GravaClick(TComponent*) {
  if (B_Grava->isEnabled())
    Contrato.Grava([this] { return GravaDados(); });
}

void TF_Entidade2_Representante::B_SairClick(TComponent*) { setModalResult(mrCancel); }

void TF_Entidade2_Representante::B_NovoClick(TComponent*) {}

}  // namespace zorda::entities
