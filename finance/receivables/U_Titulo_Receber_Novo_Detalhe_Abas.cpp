// The title editor's tabs that only show what surrounds the title: the receipt history over its five
// sources, the bordero ("Negociação"), the conversions the title takes part in, its credit-bureau
// notices ("Serasa/PEFIN": the titles of its items and their boletos), the commissions with
// the titles they were handed on to, and the cancelled settlements; the page control's tab change and
// the rule that enables the boleto buttons.
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

namespace {

// Decodes the bytes of the literal as UTF-8. Captions with accents, such as "Negociação", and the
// query texts depend on this file being compiled with UTF-8 as its execution character set.
QString texto(const char* s) { return QString::fromUtf8(s); }

// An exchange quotient keeps the 38 significant digits of a NUMBER quotient until its sum is shown.
constexpr int kCasasDoQuociente = ora::Exact::kMaxScale;

// The receipts of a title, bank movements, cheques, invoice settlements, those awaiting approval and
// the settled title without any of them, in one list by date and bank.
const char* const kSqlBaixa = R"SQL(SELECT * FROM (
SELECT R.DATA, NVL(M.DATA, R.DATA) DATA_LIQUIDACAO, R.CODIGO_TIPO_BAIXA TIPO_BAIXA, TB.DESCRICAO DESCRICAO_BAIXA,
       M.CODIGO_ESPECIE_MOVIMENTO ESPECIE, NVL(M.DOCUMENTO, '0') DOCUMENTO, NVL(AG.CODIGO_BANCO, 0) BANCO,
       AG.NUMERO_AGENCIA AGENCIA, NVL(CC.NUMERO_CONTA, '0') CONTA, 'Aprovação' SITUACAO,
       ZORDA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO) ID_TRANSACAO_LIQUIDACAO,
       MR.CIFRA, R.VALOR_BRUTO VALOR, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,
       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO, R.DATA_CRIACAO,
       NULL NUMERO_COMPROVANTE_RETENCAO, NULL DATA_PAGAMENTO, ' ' NUMERO_FATURA, ' ' OBSERVACAO,
       'Receber' DESCRICAO_ORIGEM_LANCAMENTO
  FROM ZORDA_FIN.RECEBIMENTO_TITULO R
  LEFT JOIN ZORDA_FIN.MOVIMENTO_BANCARIO M ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO
  LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ZORDA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN ZORDA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN ZORDA_FIN.INDICE MR ON MR.CODIGO_INDICE = R.MOEDA_RECEBIMENTO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
UNION ALL
SELECT R.DATA, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'PRE', CH.NUMERO_CHEQUE, NVL(CH.CODIGO_BANCO, 0),
       CH.CODIGO_AGENCIA, NVL(CH.NUMERO_CONTA, '0'), 'Aprovação',
       (SELECT MAX(TT.ID_TRANSACAO_LIQUIDACAO) FROM ZORDA_FIN.TRANSACAO_BAIXAS_EFETUADAS E
          JOIN ZORDA_FIN.TRANSACAO_TIPO_BAIXA TT ON TT.ID_TRANSACAO_TIPO_BAIXA = E.ID_TRANSACAO_TIPO_BAIXA
         WHERE E.SEQUENCIAL_CHEQUE_PRE = CH.SEQUENCIAL_CHEQUE_PRE),
       MR.CIFRA, R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0),
       R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO, R.DATA_CRIACAO, NULL, NULL, ' ', ' ', 'Receber'
  FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE R
  LEFT JOIN ZORDA_FIN.LINK_RECEBIMENTO_CHEQUE L ON L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE
  LEFT JOIN ZORDA_FIN.CHEQUE_PRE CH ON CH.SEQUENCIAL_CHEQUE_PRE = L.SEQUENCIAL_CHEQUE_PRE
  LEFT JOIN ZORDA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
  LEFT JOIN ZORDA_FIN.INDICE MR ON MR.CODIGO_INDICE = R.MOEDA_RECEBIMENTO
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
UNION ALL
SELECT R.DATA, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, 0, NULL, '0', 'Aprovação',
       ZORDA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),
       CASE WHEN T.CODIGO_INDICE IN (CZ.MOEDA_ESTRANGEIRA2, CZ.MOEDA_ESTRANGEIRA1) THEN MT.CIFRA ELSE MN.CIFRA END,
       R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0),
       R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO, R.DATA_CRIACAO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO,
       NVL(R.NUMERO_FATURA, ' '), NVL(SUBSTR(R.OBSERVACAO, 1, 240), ' '),
       CASE WHEN R.ORIGEM_LANCAMENTO IS NULL OR R.ORIGEM_LANCAMENTO = 'LTR' THEN 'Receber' ELSE 'Pagar' END
  FROM ZORDA_FIN.RECEBIMENTO_FATURA R
  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
  CROSS JOIN ZORDA.CONFIG_ZORDA CZ
  LEFT JOIN ZORDA_FIN.INDICE MT ON MT.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN ZORDA_FIN.INDICE MN ON MN.CODIGO_INDICE = CZ.MOEDA_NACIONAL
  LEFT JOIN ZORDA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE
UNION ALL
SELECT R.DATA, NULL, R.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'FAT', T.NUMERO_TITULO, 0, NULL, '0', 'Aguardando Aprovação',
       ZORDA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(R.SEQUENCIAL_TITULO_RECEBER, TB.TIPO),
       CASE WHEN T.CODIGO_INDICE IN (CZ.MOEDA_ESTRANGEIRA2, CZ.MOEDA_ESTRANGEIRA1) THEN MT.CIFRA ELSE MN.CIFRA END,
       R.VALOR_BRUTO, NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0), NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0),
       R.VALOR_LIQUIDO, R.VALOR_COTACAO, R.USUARIO, R.DATA_CRIACAO, R.NUMERO_COMPROVANTE_RETENCAO, R.DATA_PAGAMENTO,
       NVL(R.NUMERO_FATURA, ' '), NVL(SUBSTR(R.OBSERVACAO, 1, 240), ' '), 'Receber'
  FROM ZORDA_GER.RECEBIMENTO_FATURA_WF R
  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
  CROSS JOIN ZORDA.CONFIG_ZORDA CZ
  LEFT JOIN ZORDA_FIN.INDICE MT ON MT.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN ZORDA_FIN.INDICE MN ON MN.CODIGO_INDICE = CZ.MOEDA_NACIONAL
  LEFT JOIN ZORDA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND R.SITUACAO = 'P'
UNION ALL
SELECT T.DATA_BAIXA, NULL, T.CODIGO_TIPO_BAIXA, TB.DESCRICAO, 'BAI', T.NUMERO_TITULO, 0, NULL, '0', 'Aprovação',
       ZORDA_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO(T.SEQUENCIAL_TITULO_RECEBER, TB.TIPO), MT.CIFRA, T.VALOR, 0, 0,
       T.VALOR_RECEBIDO, 0, T.USUARIO_BAIXA, NULL, NULL, NULL, ' ', ' ', 'Receber'
  FROM ZORDA_FIN.TITULO_RECEBER T
  LEFT JOIN ZORDA_FIN.INDICE MT ON MT.CODIGO_INDICE = T.CODIGO_INDICE
  LEFT JOIN ZORDA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = T.CODIGO_TIPO_BAIXA
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND T.DATA_BAIXA IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.RECEBIMENTO_TITULO F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
   AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE F WHERE F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)
) ORDER BY DATA, BANCO)SQL";

// The bordero of the title with its current portfolio; no portfolio, no row.
const char* const kSqlBordero = R"SQL(SELECT B.SEQUENCIAL_BORDERO, B.DATA, B.CODIGO_EMPRESA_COLIGADA, B.CODIGO_BANCO, B.CODIGO_FACTORING,
       ZORDA_FIN.CARTEIRA_ATUAL(T.SEQUENCIAL_TITULO_RECEBER) || ' ' || CA.DESCRICAO CARTEIRA,
       (SELECT COUNT(*) FROM ZORDA_FIN.TITULO_RECEBER Q WHERE Q.SEQUENCIAL_BORDERO = B.SEQUENCIAL_BORDERO) QUANTIDADE_TITULOS,
       CASE WHEN B.CODIGO_FACTORING IS NULL THEN NULL ELSE B.CODIGO_FACTORING || ' ' || FA.RAZAO_SOCIAL END FACTORING,
       B.TAXA, B.CUSTO_REGISTRO,
       CASE WHEN B.CODIGO_BANCO IS NULL THEN NULL ELSE B.CODIGO_BANCO || ' ' || BA.NOME END BANCO,
       CASE WHEN AG.SEQUENCIAL_AGENCIA IS NULL THEN NULL ELSE 'Agência: ' || AG.NUMERO_AGENCIA || ' ' || CC.NOME END CONTA,
       CASE WHEN B.ID_PRODUTO_FINANCEIRO IS NULL THEN NULL ELSE B.ID_PRODUTO_FINANCEIRO || ' - ' || PF.DESCRICAO END PRODUTO_FINANCEIRO,
       NVL(B.VALOR_BRUTO, 0) VALOR_BRUTO, NVL(B.VALOR_JUROS, 0) VALOR_JUROS, NVL(B.VALOR_TARIFA, 0) VALOR_TARIFA,
       NVL(B.RECOMPRA, 0) RECOMPRA, NVL(B.OUTRAS_TAXAS, 0) OUTRAS_TAXAS, NVL(B.VALOR_LIQUIDO, 0) VALOR_LIQUIDO,
       0 VALOR_TAXA_BANCO
  FROM ZORDA_FIN.TITULO_RECEBER T
  JOIN ZORDA_FIN.BORDERO B ON B.SEQUENCIAL_BORDERO = T.SEQUENCIAL_BORDERO
  JOIN ZORDA_FIN.CARTEIRA CA ON CA.CODIGO_CARTEIRA = ZORDA_FIN.CARTEIRA_ATUAL(T.SEQUENCIAL_TITULO_RECEBER)
  LEFT JOIN ZORDA_FIN.BANCO BA ON BA.CODIGO_BANCO = B.CODIGO_BANCO
  LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ZORDA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN ZORDA_FIN.PRODUTO_FINANCEIRO PF ON PF.ID_PRODUTO_FINANCEIRO = B.ID_PRODUTO_FINANCEIRO
  LEFT JOIN ZORDA_FIN.FACTORING FA ON FA.CODIGO_FACTORING = B.CODIGO_FACTORING
 WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE)SQL";

// The origin items of the conversions handed under key 50.
const char* const kSqlConversaoOrigem = R"SQL(SELECT T.CODIGO_EMPRESA, I.SEQUENCIAL_TITULO_ORIGEM, IX.DESCRICAO DESCRICAO_INDICE, IX.MASCARA,
       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER I
  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM
  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ZORDA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE I.SEQUENCIAL_CONVERSAO IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 50)
 ORDER BY T.CODIGO_EMPRESA, I.SEQUENCIAL_TITULO_ORIGEM)SQL";

// Takes one conversion number, while the origin query reads a whole list of them from CLAUSULA_IN.
// A null number yields no row, because "= NULL" is never true in SQL. The index description and
// mask are reached through the base table, so a destination without an index still appears, with
// both columns null.
const char* const kSqlConversaoDestino = R"SQL(SELECT V.CODIGO_EMPRESA_LOCAL, V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER,
       IX.DESCRICAO DESCRICAO_INDICE, IX.MASCARA, V.CODIGO_ESPECIE, V.NUMERO_TITULO, V.DATA_VENCIMENTO, V.VALOR
  FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER I
  JOIN ZORDA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_DESTINO
  LEFT JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ZORDA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO
 ORDER BY V.CODIGO_EMPRESA, V.SEQUENCIAL_TITULO_RECEBER)SQL";

// The conversions of the title: those where it is an origin item, and those with an item that
// has it as destination.
const char* const kSqlConversoes = R"SQL(SELECT SEQUENCIAL_CONVERSAO FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = :CHAVE
UNION
SELECT SEQUENCIAL_CONVERSAO FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_DESTINO = :CHAVE
ORDER BY 1)SQL";

// The titles of the credit-bureau items this title belongs to.
const char* const kSqlOrigemSerasa = R"SQL(SELECT DISTINCT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER, IX.DESCRICAO DESCRICAO_INDICE,
       E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D
  JOIN ZORDA_FIN.SERASA_PEFIN_ITEM I ON I.ID_SERASA_PEFIN_ITEM = D.ID_SERASA_PEFIN_ITEM AND I.INDICADOR_TIPO_COMUNICADO = 'B'
  JOIN ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO O ON O.ID_SERASA_PEFIN_ITEM = I.ID_SERASA_PEFIN_ITEM
  JOIN ZORDA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = O.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ZORDA_FIN.INDICE IX ON IX.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE D.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_RECEBER)SQL";

// The boleto items of the credit-bureau notices of the title, with their remittance's closing.
const char* const kSqlBoletoSerasa = R"SQL(SELECT I.ID_SERASA_PEFIN_ITEM, I.CODIGO_EMPRESA, I.NUMERO_TITULO, I.NUMERO_TITULO_BANCO, I.DATA_EMISSAO,
       I.DATA_VENCIMENTO, I.VALOR_BOLETO, I.DATA_BASE, I.SEQUENCIAL_TITULO_RECEBER, P.DATA_FECHAMENTO, P.USUARIO_FECHAMENTO,
       P.NUMERO_REMESSA
  FROM ZORDA_FIN.SERASA_PEFIN_ITEM I
  JOIN ZORDA_FIN.SERASA_PEFIN_ITEM_DOCUMENTO D ON D.ID_SERASA_PEFIN_ITEM = I.ID_SERASA_PEFIN_ITEM
  LEFT JOIN ZORDA_FIN.SERASA_PEFIN P ON P.ID_SERASA_PEFIN = I.ID_SERASA_PEFIN
 WHERE D.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND I.INDICADOR_TIPO_COMUNICADO = 'B'
 ORDER BY I.ID_SERASA_PEFIN_ITEM)SQL";

// The quoted aliases become the field names of the result, accents, spaces and abbreviations
// included. criaAbas repeats the same strings as field names and as column titles, so an alias
// changed here must be changed there, character for character. A commission whose representative
// is not registered still appears, with an empty name.
const char* const kSqlComissao = R"SQL(SELECT C.ID_CONTA_CORRENTE_AGENTE "Conta Corrente Agente", C.CODIGO_EMPRESA "Empresa",
       C.DATA_CRIACAO "Criação", C.DATA_LIBERACAO "Liberação", C.STATUS "Status", C.CODIGO_REPRESENTANTE "Agente",
       R.RAZAO_SOCIAL "Razão Social", C.ESPECIE_COMISSAO "Cód. Especie Comissão",
       C.DESCRICAO_ESPECIE_COMISSAO "Descrição Espec. Comissão", C.DOCUMENTO "Documento", C.VALOR_BASE "Valor Base",
       C.ALIQUOTA "Aliquota", C.VALOR_COMISSAO "Comissão", C.TIPO_COMISSAO "Tipo Comissão",
       C.DESCRICAO_TIPO_COMISSAO "Descrição Tipo Comissão", C.OPERACAO "Operação", C.NUMERO_PEDIDO "Pedido",
       C.CODIGO_INSTRUCAO "Cód. Instrução", C.DESCRICAO_INSTRUCAO "Descrição Instrução", C.TITULO_PAGAR "Titulo Pagar",
       C.EMISSAO_TITULO_PAGAR "Emissão Titulo Pagar", C.VENCIMENTO_TITULO_PAGAR "Vencimento Titulo Pagar"
  FROM ZORDA_FIN.V_TITULO_CONTA_CORRENTE_AGENTE C
  LEFT JOIN ZORDA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE
 WHERE C.SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY C.ID_CONTA_CORRENTE_AGENTE)SQL";

// The titles a commission went on to: the destinations of the conversions in which the title is an
// origin item of a settlement type that hands the commission on.
const char* const kSqlComissaoTransferida = R"SQL(SELECT DISTINCT V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER
  FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER O
  JOIN ZORDA_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = O.TIPO_BAIXA AND TB.GERAR_ESTORNO_COMISSAO = 2
  JOIN ZORDA_FIN.ITEM_CONVERSAO_RECEBER D ON D.SEQUENCIAL_CONVERSAO = O.SEQUENCIAL_CONVERSAO
  JOIN ZORDA_FIN.V_TITULO_RECEBER V ON V.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_DESTINO
 WHERE O.SEQUENCIAL_TITULO_ORIGEM = :CHAVE AND D.SEQUENCIAL_TITULO_DESTINO <> :CHAVE
 ORDER BY V.SEQUENCIAL_TITULO_RECEBER)SQL";

// One row per cancelled settlement, the oldest first. NUMERO_TITULO is selected for a grid column
// that criaAbas hides.
const char* const kSqlCancelamento = R"SQL(SELECT NUMERO_TITULO, DATA_CANCELAMENTO, USUARIO, DATA_BAIXA, VALOR
  FROM ZORDA_FIN.V_CANCELAMENTO_TIT_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE
 ORDER BY DATA_CANCELAMENTO)SQL";

// Describes one grid column: campo must match a column name or alias of the query behind the grid,
// titulo is the heading and largura the width. Being built on readOnlyColumn, it suits the tabs
// here, which show data and do not edit it.
TColumn coluna(const char* campo, const char* titulo, int largura, const char* formato = nullptr) {
  TColumn c = readOnlyColumn(campo, titulo, largura);
  // Without a mask, DisplayFormat stays as readOnlyColumn left it, which is how dates, codes and
  // texts are declared. Amounts pass a mask with two decimals.
  if (formato)
    c.DisplayFormat = QString::fromUtf8(formato);
  return c;
}

}  // namespace

// Builds the tabs with their grids, labels and query texts, but opens no query: the abre...
// methods and PageControl1Change do that once a title is at hand. PageControl1 and tsLucrosPerdas
// must exist beforehand. It is meant to run once per form, since each run creates a new set of
// sheets and controls and overwrites the fields that point to the previous ones.
void TF_Titulo_Receber_Novo_Detalhe::criaAbas() {
  // Without the data module the connection is null instead of the address of a member of a null
  // object, so the controls can still be constructed.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  // Shared recipe for the grids: named, bound to its data source and read-only as a whole. The
  // columns come in by value and are moved on, so a caller may pass a braced list or give up a
  // vector it no longer needs.
  auto grade = [this](QWidget* pai, const char* nome, zorda::data::DataSource* ds, std::vector<TColumn> colunas) {
    auto* g = new TDBGrid(this, pai, QString::fromUtf8(nome));
    g->setDataSource(ds);
    g->setColumns(std::move(colunas));
    g->ReadOnly = true;
    return g;
  };
  // Gives a query its connection and text. The parameters named in the text get their values
  // later, immediately before each opening, because they depend on the title being shown.
  auto consultaDe = [db](zorda::data::Query& q, const char* sql) {
    q.setConnection(db);
    q.sql().setText(QString::fromUtf8(sql));
  };

  tsHistorico = new TTabSheet(this, PageControl1, QStringLiteral("tsHistorico"), texto("Histórico Recebimento"));
  // The fifth branch of this query serves a settled title that has no receipt in the three
  // settlement tables. Without its NOT EXISTS tests, an ordinary receipt would be listed a second
  // time as 'BAI'. Receipts without a bank carry 0 as bank, so within one date they sort ahead of
  // those with one. A cheque receipt gives one row for each cheque linked to it.
  consultaDe(Q_Baixa, kSqlBaixa);
  // The field names are the column aliases of the first SELECT, since a UNION takes its names from
  // there and the other branches match by position. A new column must therefore be added at the
  // same place in all five branches.
  DBGrid_Baixa = grade(tsHistorico, "DBGrid_Baixa", &DS_Baixa,
                       {coluna("DATA", "Recebimento", 110), coluna("DATA_LIQUIDACAO", "Crédito Conta", 110),
                        coluna("TIPO_BAIXA", "Tipo Baixa", 60), coluna("DESCRICAO_BAIXA", "Descrição", 180),
                        coluna("ESPECIE", "Espécie", 40), coluna("DOCUMENTO", "Documento", 100), coluna("BANCO", "Banco", 50),
                        coluna("AGENCIA", "Agência", 60), coluna("CONTA", "Conta", 70), coluna("SITUACAO", "Situação", 120),
                        coluna("ID_TRANSACAO_LIQUIDACAO", "Código Transação", 80), coluna("CIFRA", "Moeda", 40),
                        coluna("VALOR", "Valor", 90, "##,###,##0.00"), coluna("ACRESCIMOS", "Acréscimos", 80, "##,###,##0.00"),
                        coluna("DESCONTOS", "Descontos", 80, "##,###,##0.00"),
                        coluna("VALOR_LIQUIDO", "Valor Líquido", 90, "##,###,##0.00"),
                        coluna("VALOR_COTACAO", "Cotação", 80, "##,###,##0.00"), coluna("USUARIO", "Usuário", 120),
                        coluna("DATA_CRIACAO", "Data Criação", 110), coluna("NUMERO_COMPROVANTE_RETENCAO", "Comprov. Retenção", 120),
                        coluna("DATA_PAGAMENTO", "Data Pagto", 110), coluna("NUMERO_FATURA", "Fatura", 100),
                        coluna("OBSERVACAO", "Observação", 240), coluna("DESCRICAO_ORIGEM_LANCAMENTO", "Origem", 60)});
  {
    // The grid goes on top and the three summary panels side by side below it: national currency,
    // foreign currency and quotation. abreResumo calculates the settled sums and AjustaResumo
    // writes the captions.
    auto* lay = new QVBoxLayout(tsHistorico);
    lay->addWidget(DBGrid_Baixa);
    auto* resumoLay = new QHBoxLayout;
    auto rotulo = [this](QWidget* pai, const char* nome, const char* legenda) {
      return new TLabel(this, pai, QString::fromUtf8(nome), texto(legenda));
    };
    pnlMoedaNacional = new TPanel(this, tsHistorico, QStringLiteral("pnlMoedaNacional"));
    auto* n = new QGridLayout(pnlMoedaNacional);
    lblMoedaNacional = rotulo(pnlMoedaNacional, "lblMoedaNacional", "Moeda Nacional");
    // The heading takes row 0 across both columns, which is why the counter for the figure rows
    // starts at 1.
    n->addWidget(lblMoedaNacional, 0, 0, 1, 2);
    int linha = 1;
    // Adds one row of legend and value. Both pointers are taken by reference, so the new labels
    // land directly in the form's fields for AjustaResumo to use. The row counter is also captured
    // by reference and advances with the second widget, keeping the pair on the same line.
    auto linhaN = [&](TLabel*& legenda, const char* nome, const char* texto_, TLabel*& valor, const char* nomeValor) {
      legenda = rotulo(pnlMoedaNacional, nome, texto_);
      valor = rotulo(pnlMoedaNacional, nomeValor, "");
      n->addWidget(legenda, linha, 0);
      n->addWidget(valor, linha++, 1);
    };
    // linhaN needs somewhere to store the legend. These two keep their fixed wording, so local
    // pointers are enough; the labels themselves stay on the panel after the pointers go out of
    // scope.
    TLabel* lblOriginal = nullptr;
    TLabel* lblAtualizado = nullptr;
    linhaN(lblOriginal, "lblOriginal", "Original", lblValorOriginal, "lblValorOriginal");
    linhaN(lblLiquidado, "lblLiquidado", "Liquidado", lblValorLiquidadoN, "lblValorLiquidadoN");
    // This row and the next start with the plain word "Liquidado". AjustaResumo adds the currency
    // symbol to each, or hides the legend together with its value when there is no such currency
    // to show.
    linhaN(lblLiquidadoE1, "lblLiquidadoE1", "Liquidado", lblValorLiquidadoE1, "lblValorLiquidadoE1");
    linhaN(lblLiquidadoE2, "lblLiquidadoE2", "Liquidado", lblValorLiquidadoE2, "lblValorLiquidadoE2");
    linhaN(lblEmAberto, "lblEmAberto", "Em Aberto", lblValorEmAberto, "lblValorEmAberto");
    linhaN(lblAtualizado, "lblAtualizado", "Atualizado", lblValorAtualizado, "lblValorAtualizado");
    resumoLay->addWidget(pnlMoedaNacional);
    // The labels of this panel have no legends beside them, so a figure is recognised by its
    // position alone: currency symbol, original value, settled, open, updated. Changing the order
    // changes what the user believes each number to be.
    pnlMoedaEstrangeira = new TPanel(this, tsHistorico, QStringLiteral("pnlMoedaEstrangeira"));
    auto* e = new QVBoxLayout(pnlMoedaEstrangeira);
    lblCifraEstrangeira = rotulo(pnlMoedaEstrangeira, "lblCifraEstrangeira", "");
    lblValorEstrangeiro = rotulo(pnlMoedaEstrangeira, "lblValorEstrangeiro", "");
    lblLiquidadoEstrangeiro = rotulo(pnlMoedaEstrangeira, "lblLiquidadoEstrangeiro", "");
    lblAbertoEstrangeiro = rotulo(pnlMoedaEstrangeira, "lblAbertoEstrangeiro", "");
    lblAtualizadoEstrangeiro = rotulo(pnlMoedaEstrangeira, "lblAtualizadoEstrangeiro", "");
    for (TLabel* l : {lblCifraEstrangeira, lblValorEstrangeiro, lblLiquidadoEstrangeiro, lblAbertoEstrangeiro, lblAtualizadoEstrangeiro})
      e->addWidget(l);
    resumoLay->addWidget(pnlMoedaEstrangeira);
    // Holds two unlabelled figures, COTACAO_HOJE above VALOR_CAMBIO. AjustaResumo shows this panel
    // under the same condition as the foreign currency panel.
    pnlCotacao = new TPanel(this, tsHistorico, QStringLiteral("pnlCotacao"));
    auto* c = new QVBoxLayout(pnlCotacao);
    c->addWidget(rotulo(pnlCotacao, "lblCotacao", "Cotação"));
    lblCotacaoHoje = rotulo(pnlCotacao, "lblCotacaoHoje", "");
    lblValorCambio = rotulo(pnlCotacao, "lblValorCambio", "");
    c->addWidget(lblCotacaoHoje);
    c->addWidget(lblValorCambio);
    resumoLay->addWidget(pnlCotacao);
    lay->addLayout(resumoLay);
  }

  // abreNegociacao hides this tab for a title whose bordero query returns nothing, so its controls
  // need no special state for the empty case.
  tsNegociacao = new TTabSheet(this, PageControl1, QStringLiteral("tsNegociacao"), texto("Negociação"));
  consultaDe(Q_Bordero, kSqlBordero);
  {
    auto* lay = new QGridLayout(tsNegociacao);
    int linha = 0;
    // Puts a caption in column 0 and a data-bound text in column 1 of the same row, then advances
    // the row. The bound texts follow DS_Bordero by themselves, so opening Q_Bordero is enough to
    // fill them. The caption's object name is the text's name with "lbl" in front.
    auto campoBordero = [&](const char* nome, const char* rotulo, const char* campo) {
      lay->addWidget(new TLabel(this, tsNegociacao, QStringLiteral("lbl") + QString::fromUtf8(nome), texto(rotulo)), linha, 0);
      auto* t = new TDBText(this, tsNegociacao, QString::fromUtf8(nome));
      t->setDataSource(&DS_Bordero);
      t->setDataField(QString::fromUtf8(campo));
      lay->addWidget(t, linha++, 1);
      return t;
    };
    DBTextBordero = campoBordero("DBTextBordero", "Borderô", "SEQUENCIAL_BORDERO");
    DBTextBorderoData = campoBordero("DBTextBorderoData", "Data ", "DATA");
    DBTextCarteira = campoBordero("DBTextCarteira", "Carteira ", "CARTEIRA");
    DBTextQuantidadeTitulos = campoBordero("DBTextQuantidadeTitulos", "Quantidade Títulos ", "QUANTIDADE_TITULOS");
    DBTextFactoring = campoBordero("DBTextFactoring", "Factoring ", "FACTORING");
    DBTextTaxa = campoBordero("DBTextTaxa", "Taxa ", "TAXA");
    DBTextCustoRegistro = campoBordero("DBTextCustoRegistro", "Custo Registro ", "CUSTO_REGISTRO");
    DBTextBancoBordero = campoBordero("DBTextBancoBordero", "Banco ", "BANCO");
    DBTextContaBordero = campoBordero("DBTextContaBordero", "Conta Corrente ", "CONTA");
    DBTextProdutoFinanceiro = campoBordero("DBTextProdutoFinanceiro", "Produto Financeiro ", "PRODUTO_FINANCEIRO");
    DBTextValorBruto = campoBordero("DBTextValorBruto", "Valor Bruto ", "VALOR_BRUTO");
    DBTextJuros = campoBordero("DBTextJuros", "Juros ", "VALOR_JUROS");
    DBTextTarifa = campoBordero("DBTextTarifa", "Tarifa ", "VALOR_TARIFA");
    DBTextRecompra = campoBordero("DBTextRecompra", "Recompra ", "RECOMPRA");
    DBTextOutrasTaxas = campoBordero("DBTextOutrasTaxas", "Outras Taxas ", "OUTRAS_TAXAS");
    DBTextValorLiquido = campoBordero("DBTextValorLiquido", "Valor Líquido ", "VALOR_LIQUIDO");
    DBTextTaxaBanco = campoBordero("DBTextTaxaBanco", "Taxa ", "VALOR_TAXA_BANCO");
    rbBanco = new TRadioButton(this, tsNegociacao, QStringLiteral("rbBanco"), QStringLiteral("Banco"));
    rbFactoring = new TRadioButton(this, tsNegociacao, QStringLiteral("rbFactoring"), QStringLiteral("Factoring"));
    // Qt makes radio buttons under one parent exclusive by default, and a checked one then cannot
    // be cleared by setChecked(false). A bordero with an affiliated company needs both of them
    // off, so exclusivity is removed. They are disabled because they report the kind of bordero
    // and are not a choice for the user.
    for (TRadioButton* r : {rbBanco, rbFactoring}) {
      r->setAutoExclusive(false);
      r->setEnabled(false);
    }
    lay->addWidget(rbBanco, linha, 0);
    lay->addWidget(rbFactoring, linha++, 1);
    cbRetornadoCarteira =
        new TCheckBox(this, tsNegociacao, QStringLiteral("cbRetornadoCarteira"), texto("Título retornado para a Carteira de Cobrança"));
    // Display only: the tick repeats the title's RETORNADO_CARTEIRA_COBRANC and is set from code,
    // when the bordero is opened and again when this tab is entered.
    cbRetornadoCarteira->setEnabled(false);
    lay->addWidget(cbRetornadoCarteira, linha++, 0, 1, 2);
  }

  // Both conversion queries stay closed until the user enters this tab, because the origin query
  // depends on the number list that PageControl1Change prepares.
  tsConversao = new TTabSheet(this, PageControl1, QStringLiteral("tsConversao"), texto("Conversão"));
  consultaDe(Q_ConversaoOrigem, kSqlConversaoOrigem);
  consultaDe(Q_ConversaoDestino, kSqlConversaoDestino);
  {
    auto* lay = new QVBoxLayout(tsConversao);
    lay->addWidget(new TLabel(this, tsConversao, QStringLiteral("lblConversaoOrigem"), QStringLiteral("Origem")));
    // May show items of several conversions together, as the origin query covers every conversion
    // that the title takes part in.
    DBGrid_ConversaoOrigem = grade(tsConversao, "DBGrid_ConversaoOrigem", &DS_ConversaoOrigem,
                                   {coluna("CODIGO_EMPRESA", "Empresa", 50), coluna("SEQUENCIAL_TITULO_ORIGEM", "Chave", 70),
                                    coluna("DESCRICAO_INDICE", "Índice", 90), coluna("CODIGO_ESPECIE", "Espécie", 50),
                                    coluna("NUMERO_TITULO", "Número Título", 100), coluna("DATA_VENCIMENTO", "Vencimento", 80),
                                    coluna("VALOR", "Valor", 90, ",0.00")});
    // The footer names the field to be totalled, so it has to follow any renaming of the VALOR
    // column. It uses the same mask as the column above it.
    DBGrid_ConversaoOrigem->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
    lay->addWidget(DBGrid_ConversaoOrigem);
    lay->addWidget(new TLabel(this, tsConversao, QStringLiteral("lblConversaoDestino"), QStringLiteral("Destino")));
    // Shows the results of one conversion only, the last in the title's list, unlike the origin
    // grid above. It has one more column, the local company, which comes from the view that the
    // destination query reads.
    DBGrid_ConversaoDestino = grade(tsConversao, "DBGrid_ConversaoDestino", &DS_ConversaoDestino,
                                    {coluna("CODIGO_EMPRESA_LOCAL", "Local", 50), coluna("CODIGO_EMPRESA", "Empresa", 50),
                                     coluna("SEQUENCIAL_TITULO_RECEBER", "Chave", 70), coluna("DESCRICAO_INDICE", "Índice", 90),
                                     coluna("CODIGO_ESPECIE", "Espécie", 50), coluna("NUMERO_TITULO", "Número Título", 100),
                                     coluna("DATA_VENCIMENTO", "Vencimento", 80), coluna("VALOR", "Valor", 90, ",0.00")});
    DBGrid_ConversaoDestino->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
    lay->addWidget(DBGrid_ConversaoDestino);
  }

  // Filled on entering the tab. Both queries consider the notice items of type 'B' alone, so a
  // title with notices of other types finds the two grids empty.
  tsSerasa = new TTabSheet(this, PageControl1, QStringLiteral("tsSerasa"), QStringLiteral("Serasa/PEFIN"));
  consultaDe(Q_OrigemSerasa, kSqlOrigemSerasa);
  consultaDe(Q_BoletoSerasa, kSqlBoletoSerasa);
  {
    auto* lay = new QVBoxLayout(tsSerasa);
    lay->addWidget(new TLabel(this, tsSerasa, QStringLiteral("lblOrigemSerasa"), QStringLiteral("Origem")));
    // The query goes from this title to its notice items and back to all the documents of those
    // items. The list therefore contains the title itself and the others noticed with it. DISTINCT
    // keeps a title that shares two items with this one from appearing, and being totalled, twice.
    DBGrid_OrigemSerasa = grade(tsSerasa, "DBGrid_OrigemSerasa", &DS_OrigemSerasa,
                                {coluna("CODIGO_EMPRESA", "Empresa", 50), coluna("SEQUENCIAL_TITULO_RECEBER", "Chave", 70),
                                 coluna("DESCRICAO_INDICE", "Índice", 90), coluna("CODIGO_ESPECIE", "Espécie", 50),
                                 coluna("NUMERO_TITULO", "Número Título", 100), coluna("DATA_VENCIMENTO", "Vencimento", 80),
                                 coluna("VALOR", "Valor", 90, ",0.00")});
    DBGrid_OrigemSerasa->setFooterSummaries({{QStringLiteral("VALOR"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
    lay->addWidget(DBGrid_OrigemSerasa);
    lay->addWidget(new TLabel(this, tsSerasa, QStringLiteral("lblBoletoSerasa"), QStringLiteral("Boleto Destino")));
    DBGrid_BoletoSerasa = grade(tsSerasa, "DBGrid_BoletoSerasa", &DS_BoletoSerasa,
                                {coluna("CODIGO_EMPRESA", "Empresa", 50), coluna("NUMERO_TITULO", "Número Título", 100),
                                 coluna("NUMERO_TITULO_BANCO", "Número Título Banco", 110), coluna("DATA_EMISSAO", "Emissão", 80),
                                 coluna("DATA_VENCIMENTO", "Vencimento", 80), coluna("VALOR_BOLETO", "Valor", 90, ",0.00")});
    // The amount here is VALOR_BOLETO, not VALOR as in the grids of titles, and the column and the
    // footer must both use that name.
    DBGrid_BoletoSerasa->setFooterSummaries({{QStringLiteral("VALOR_BOLETO"), TSummaryKind::skSum, QStringLiteral(",0.00")}});
    lay->addWidget(DBGrid_BoletoSerasa);
  }

  tsComissao = new TTabSheet(this, PageControl1, QStringLiteral("tsComissao"), texto("Comissão"));
  consultaDe(Q_Comissao, kSqlComissao);
  // A separate query feeds the panel below the grid. It is opened when the tab is entered, whereas
  // the grid's own query is opened by abreComissoes.
  consultaDe(Q_ComissaoTransferida, kSqlComissaoTransferida);
  {
    auto* lay = new QVBoxLayout(tsComissao);
    std::vector<TColumn> colunas;
    // Each string serves as field name and as heading, which works because the query's aliases are
    // written as the user should read them. qstrcmp compares the contents; comparing the pointers
    // would depend on how the compiler stores equal literals. "Valor Base" and "Comissão" alone
    // get the two-decimal mask, so "Aliquota" keeps its own decimals.
    for (const char* c : {"Conta Corrente Agente", "Empresa", "Criação", "Liberação", "Status", "Agente", "Razão Social",
                          "Cód. Especie Comissão", "Descrição Espec. Comissão", "Documento", "Valor Base", "Aliquota", "Comissão",
                          "Tipo Comissão", "Descrição Tipo Comissão", "Operação", "Pedido", "Cód. Instrução", "Descrição Instrução",
                          "Titulo Pagar", "Emissão Titulo Pagar", "Vencimento Titulo Pagar"})
      colunas.push_back(coluna(c, c, 90, (qstrcmp(c, "Valor Base") == 0 || qstrcmp(c, "Comissão") == 0) ? ",0.00" : nullptr));
    DBGrid_Comissao = grade(tsComissao, "DBGrid_Comissao", &DS_Comissao, std::move(colunas));
    lay->addWidget(DBGrid_Comissao);
    // PageControl1Change shows or collapses this panel through its maximum height, without
    // touching its visibility.
    pnlComissaoTransferida = new TPanel(this, tsComissao, QStringLiteral("pnlComissaoTransferida"));
    auto* p = new QVBoxLayout(pnlComissaoTransferida);
    p->addWidget(new TLabel(this, pnlComissaoTransferida, QStringLiteral("lblTituloComissaoTransferida"),
                            texto("Comissão transferida para o(s) Título(s)")));
    // A single label carries the whole list of destination titles, one per line, and is rewritten
    // each time the tab is entered.
    lblComissaoTransferida = new TLabel(this, pnlComissaoTransferida, QStringLiteral("lblComissaoTransferida"), QString());
    p->addWidget(lblComissaoTransferida);
    lay->addWidget(pnlComissaoTransferida);
  }

  tsCancelamento = new TTabSheet(this, PageControl1, QStringLiteral("tsCancelamento"), texto("Hist. Cancelamento Baixa"));
  consultaDe(Q_Cancelamento, kSqlCancelamento);
  {
    std::vector<TColumn> colunas = {coluna("NUMERO_TITULO", "Título", 90), coluna("DATA_CANCELAMENTO", "Cancelamento", 110),
                                    coluna("USUARIO", "Usuário", 120), coluna("DATA_BAIXA", "Baixa", 110),
                                    coluna("VALOR", "Valor", 90, ",0.00")};
    // The title number would repeat the same value down the grid, since the query is restricted to
    // one title. The column is addressed by position, so a column inserted ahead of it would be
    // the one hidden.
    colunas[0].Visible = false;
    DBGrid_Cancelamento = grade(tsCancelamento, "DBGrid_Cancelamento", &DS_Cancelamento, std::move(colunas));
    (new QVBoxLayout(tsCancelamento))->addWidget(DBGrid_Cancelamento);
  }
  // "Lucros e Perdas" stays the last tab.
  PageControl1->removeTab(PageControl1->indexOf(tsLucrosPerdas));
  // Removing a tab in Qt detaches the page without destroying it, so the same sheet can be
  // appended again. The tab's text is lost with the old tab and has to be supplied anew.
  PageControl1->addTab(tsLucrosPerdas, tsLucrosPerdas->Caption());
  // Connected after everything is built: adding and removing tabs can change the active page, and
  // the handler uses pnlComissaoTransferida and the sheets created above.
  PageControl1->OnChange = bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, &TF_Titulo_Receber_Novo_Detalhe::PageControl1Change);
}

// Loads the receipt grid for the current title. The five branches share the one parameter, and
// closing first makes the query run again with the new key instead of keeping the previous title's
// rows. A null key matches nothing and leaves the grid empty.
void TF_Titulo_Receber_Novo_Detalhe::abreHistorico() {
  Q_Baixa.close();
  Q_Baixa.paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
  Q_Baixa.open();
}

// Loads the title's bordero and derives from it whether the tab exists and which kind of bordero
// is marked. It has to run again for each title, because the tab's visibility is carried over from
// the last one.
void TF_Titulo_Receber_Novo_Detalhe::abreNegociacao() {
  Q_Bordero.close();
  Q_Bordero.paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
  Q_Bordero.open();
  // The data-bound texts have no mask of their own, unlike grid columns, so the mask is put on the
  // fields. This comes after the opening, when the fields of the result are there to be found.
  for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA", "OUTRAS_TAXAS", "VALOR_LIQUIDO",
                        "VALOR_TAXA_BANCO"})
    Q_Bordero.fieldByName(QString::fromUtf8(c)).setDisplayFormat(QStringLiteral("##,###,##0.00"));
  // Empty means either no bordero or no current portfolio, as both are inner joins. The flag also
  // guards the tests below, so no column is examined when there is no row.
  const bool temBordero = !Q_Bordero.isEmpty();
  PageControl1->setPageVisible(tsNegociacao, temBordero);
  // The kinds are tested in a fixed order: affiliated company, then bank, then factoring. With no
  // affiliate, bank 1 and factoring 7, only "Banco" is marked; with an affiliate filled in as
  // well, neither is.
  const bool coligada = temBordero && !Q_Bordero.fieldByName(QStringLiteral("CODIGO_EMPRESA_COLIGADA")).isNull();
  const bool banco = temBordero && !coligada && !Q_Bordero.fieldByName(QStringLiteral("CODIGO_BANCO")).isNull();
  rbBanco->setChecked(banco);
  rbFactoring->setChecked(temBordero && !coligada && !banco && !Q_Bordero.fieldByName(QStringLiteral("CODIGO_FACTORING")).isNull());
  // This comes from the title, not from the bordero, so it is set even when the query found no
  // row.
  cbRetornadoCarteira->setChecked(campo("RETORNADO_CARTEIRA_COBRANC").asInteger() == 1);
}

// Opens the commissions and the cancelled settlements in one pass, which is possible because each
// query has CHAVE as its single parameter. The titles that a commission was handed on to wait
// until the commission tab is entered.
void TF_Titulo_Receber_Novo_Detalhe::abreComissoes() {
  for (zorda::data::Query* q : {&Q_Comissao, &Q_Cancelamento}) {
    q->close();
    q->paramByName(QStringLiteral("CHAVE")).setValue(campo("CHAVE").value());
    q->open();
  }
}

// Calculates the settled amounts of the title by currency and leaves them in resumo. AjustaResumo
// displays them and PageControl1Change uses them to decide on the quotation, so this has to run
// before either. It first finds which currencies matter, then adds up bank movements, cheques and
// invoice settlements, and at the end chooses which foreign sums to publish.
void TF_Titulo_Receber_Novo_Detalhe::abreResumo() {
  // Starts from a blank summary, so that neither the early return below nor an unset second
  // currency leaves figures of the previously shown title.
  resumo = ResumoRecebimento{};
  const QVariant chave = campo("CHAVE").value();
  auto cfg = consulta(QStringLiteral("SELECT NVL(CONTA_MOEDA_INTERNACIONAL, 0), MOEDA_NACIONAL, NVL(MOEDA_ESTRANGEIRA1, 0),"
                                     " NVL(MOEDA_ESTRANGEIRA2, 0) FROM ZORDA.CONFIG_ZORDA"),
                      {});
  // Without the configuration row there is no national or foreign currency to classify by, and the
  // summary stays blank.
  if (cfg->isEmpty())
    return;
  resumo.contaMoedaInternacional = cfg->field(0).asInteger();
  const QVariant nacional = cfg->field(1).value();
  // A foreign currency that is not configured becomes code 0. A null code can also turn into 0
  // when converted to a number, which is why the currency sums below test for null before they
  // compare codes.
  const int e1 = cfg->field(2).asInteger(), e2 = cfg->field(3).asInteger();
  // The first two receipts by bank movement in a currency other than the national one.
  auto moedas = consulta(QStringLiteral("SELECT MOEDA_RECEBIMENTO FROM ZORDA_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"
                                        " AND MOEDA_RECEBIMENTO <> :NACIONAL ORDER BY SEQUENCIAL_MOVIMENTO_BANCARIO"),
                         {{"CHAVE", chave}, {"NACIONAL", nacional}});
  moedas->first();
  // With one such receipt the second currency remains null, and with none both do. A null currency
  // switches off its sum below and its line in AjustaResumo.
  if (!moedas->eof()) {
    resumo.moedaInternacional1 = moedas->field(0).value();
    moedas->next();
    if (!moedas->eof())
      resumo.moedaInternacional2 = moedas->field(0).value();
  }
  const int n = nacional.toInt();
  const QVariant indiceTitulo = campo("CODIGO_INDICE").value();
  const int t = indiceTitulo.toInt();
  // Foreign here means one of the two configured foreign currencies. A title in some third
  // currency does not count, and its invoice settlements are handled by the conversion rules
  // further down.
  const bool tituloEstrangeiro = t == e1 || t == e2;
  // A title without an index is treated like one of index 1: its invoice settlements enter
  // liquidoDolar without conversion.
  const bool tituloMoeda1 = indiceTitulo.isNull() || t == 1;
  // Summed on the decimals the values hold; the figures go to the panel as the NUMBERs of the sums.
  ora::Exact liquidoN, liquidoDolar, somaE1, somaE2, somaI1, somaI2;
  // Bank movements and cheques.
  for (const char* tabela : {"ZORDA_FIN.RECEBIMENTO_TITULO", "ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE"}) {
    // The two tables are read by the same loop, but they differ in what a missing or unknown
    // currency means, hence this flag.
    const bool cheque = qstrcmp(tabela, "ZORDA_FIN.RECEBIMENTO_TITULO_CHEQUE") == 0;
    // A table name cannot be a bind variable, so it is inserted in the text. It comes from the two
    // literals in the loop above, while the key is still bound as a parameter.
    auto r = consulta(QStringLiteral("SELECT MOEDA_RECEBIMENTO, NVL(VALOR_LIQUIDO, 0) FROM %1 WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")
                          .arg(QString::fromUtf8(tabela)),
                      {{"CHAVE", chave}});
    for (r->first(); !r->eof(); r->next()) {
      // Kept apart from the code so that a receipt without a currency never matches a foreign
      // currency that is configured as 0.
      const bool semMoeda = r->field(0).isNull();
      const int m = r->field(0).asInteger();
      const ora::Exact v = ora::Exact::fromNumber(r->field(1).asFloat());
      // A bank movement is national only when it states the national currency. A cheque is
      // national unless it states one of the two configured foreign ones. With national 1 and
      // foreign 2 and 3, a cheque in currency 4 or without currency is counted here, while a bank
      // movement in 4 is not.
      const bool emN = cheque ? (semMoeda || (m != e1 && m != e2)) : (!semMoeda && m == n);
      if (emN) {
        liquidoN += v;
        liquidoDolar += v;
      }
      // One receipt may enter a sum by configured currency and also a sum by received currency. It
      // is not counted twice in the result, since the end of the method publishes one of the two
      // for each line.
      if (!semMoeda && m == e1)
        somaE1 += v;
      if (!semMoeda && m == e2)
        somaE2 += v;
      // Cheques stay out because the two received currencies were looked up among the bank
      // movement receipts alone.
      if (!cheque && !semMoeda && !resumo.moedaInternacional1.isNull() && m == resumo.moedaInternacional1.toInt())
        somaI1 += v;
      if (!cheque && !semMoeda && !resumo.moedaInternacional2.isNull() && m == resumo.moedaInternacional2.toInt())
        somaI2 += v;
    }
  }
  // Invoice settlements, with or without exchange-contract movements.
  auto f = consulta(QStringLiteral("SELECT NVL(F.VALOR_LIQUIDO, 0), F.VALOR_COTACAO,"
                                   " (SELECT COUNT(*) FROM ZORDA_FIN.MOVIMENTO_CONTRATO_CAMBIO M"
                                   "   WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA),"
                                   " (SELECT NVL(SUM(ROUND(M.VALOR * M.TAXA_CONVERSAO, 2)), 0) FROM ZORDA_FIN.MOVIMENTO_CONTRATO_CAMBIO M"
                                   "   WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA),"
                                   " (SELECT NVL(SUM(M.VALOR), 0) FROM ZORDA_FIN.MOVIMENTO_CONTRATO_CAMBIO M"
                                   "   WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = F.SEQUENCIAL_RECEBIMENTO_FATURA)"
                                   " FROM ZORDA_FIN.RECEBIMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
                    {{"CHAVE", chave}});
  // The columns are read by position: net value, rate, number of contract movements, their value
  // converted with each movement rounded to cents, and their unconverted value. Rounding comes
  // before the sum: two movements of 10.00 at 5.1286 give 51.29 + 51.29 = 102.58, where rounding
  // the total would give 102.57.
  for (f->first(); !f->eof(); f->next()) {
    const ora::Exact liquido = ora::Exact::fromNumber(f->field(0).asFloat());
    // Decided by the count, because the sums are 0 both when there is no movement and when the
    // movements cancel out.
    const bool contrato = f->field(2).asInteger() > 0;
    // With contract movements, a title outside the national currency contributes their converted
    // value. Otherwise the net value is taken as it stands, unless the title is in a configured
    // foreign currency; that one adds nothing here and is found in the sum of its own currency.
    if (contrato && !indiceTitulo.isNull() && t != n)
      liquidoN += ora::Exact::fromNumber(f->field(3).asFloat());
    else if (!tituloEstrangeiro)
      liquidoN += liquido;
    // The net value goes to the title's own currency whether or not contract movements exist. A
    // contract settlement of such a title therefore appears both here and, converted, in the
    // national sum.
    if (!indiceTitulo.isNull() && t == e1)
      somaE1 += liquido;
    if (!indiceTitulo.isNull() && t == e2)
      somaE2 += liquido;
    // Titles in a configured foreign currency are left out. For the others the first rule that
    // fits applies: index 1 or none takes the net value, a contract takes the value of its
    // movements, and the rest divide by the rate of the settlement. A net value of 1000.00 at a
    // rate of 5.00 adds 200.00. A zero rate adds nothing, which also avoids a division by zero.
    if (!tituloEstrangeiro) {
      if (tituloMoeda1)
        liquidoDolar += liquido;
      else if (contrato)
        liquidoDolar += ora::Exact::fromNumber(f->field(4).asFloat());
      else if (const ora::Exact cotacao = ora::Exact::fromNumber(f->field(1).asFloat()); !cotacao.isZero())
        // The value in the title's currency at the settlement's rate: the decimal quotient to 38
        // significant digits, as a NUMBER quotient, until the sum is shown.
        liquidoDolar += liquido.dividedBy(cotacao, kCasasDoQuociente, ora::Rounding::HalfUp);
    }
  }
  resumo.liquidoN = liquidoN;
  resumo.liquidoDolar = liquidoDolar;
  // When the setting is 0, the sums by configured currency win and the received currency fills in
  // only for a sum of zero: somaE1 of 0 with somaI1 of 250.00 publishes 250.00. The fallback looks
  // at the sum, so receipts that cancel out also trigger it. For other settings the received
  // currencies are used directly.
  if (resumo.contaMoedaInternacional == 0) {
    resumo.liquidoE1 = !somaE1.isZero() ? somaE1 : somaI1;
    resumo.liquidoE2 = !somaE2.isZero() ? somaE2 : somaI2;
  } else {
    resumo.liquidoE1 = somaI1;
    resumo.liquidoE2 = somaI2;
  }
}

// Writes the summary panels from resumo and from fields of the current title, and decides which
// currency lines and panels are visible. It calculates no sums, so abreResumo must have run for
// the same title; otherwise the settled figures belong to the one before.
void TF_Titulo_Receber_Novo_Detalhe::AjustaResumo() {
  // Every figure from its decimal, halves away from zero as the mask rounds.
  auto valor = [](const ora::Exact& v) { return zorda::data::formatDecimal(v, QStringLiteral(",0.00")); };
  // A null field counts as exact zero, so its label shows a formatted zero and not a blank.
  auto decimal = [this](const char* nome) {
    const zorda::data::Field& f = campo(nome);
    return f.isNull() ? ora::Exact() : ora::Exact::fromNumber(f.asFloat());
  };
  // Finds the symbol of an index. A null index gives an empty text without a lookup, and the code
  // below relies on that emptiness to recognise a currency that is absent.
  auto cifra = [](const QVariant& indice) {
    return indice.isNull() ? QString()
                           : RetornaValor(QStringLiteral("ZORDA_FIN.INDICE"), QStringLiteral("CIFRA"), QStringLiteral("CODIGO_INDICE"), QString(),
                                          indice.toString())
                                 .toString();
  };
  const QString nacional = cifra(RetornaConfig(QStringLiteral("MOEDA_NACIONAL")));
  const QString estrangeira1 = cifra(RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1")));
  const QString estrangeira2 = cifra(RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA2")));
  const QString internacional1 = cifra(resumo.moedaInternacional1);
  const QString internacional2 = cifra(resumo.moedaInternacional2);
  lblMoedaNacional->setCaption(texto("Moeda Nacional") + QStringLiteral(" (") + nacional + QStringLiteral(") "));
  lblCifraEstrangeira->setCaption(campo("CIFRA").asString());
  // Broader than the test in abreResumo: whatever differs from the national currency opens the
  // foreign panels, even when it is neither of the two configured foreign ones. Both codes are
  // compared as text.
  const bool estrangeiro = campo("CODIGO_INDICE").asString() != RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString();
  pnlMoedaEstrangeira->setVisible(estrangeiro);
  pnlCotacao->setVisible(estrangeiro);
  auto liquidado = [](const QString& c) { return QStringLiteral("Liquidado (") + c + QStringLiteral(") "); };
  // Considers the currencies of bank movement receipts alone, as found by abreResumo. A title paid
  // by a foreign cheque still counts here as having none.
  const bool semRecebidaEstrangeira = resumo.moedaInternacional1.isNull() && resumo.moedaInternacional2.isNull();
  bool linha1 = false, linha2 = false;
  // This branch is empty on purpose: with no first foreign currency configured, no international
  // account and none received, both lines keep their initial false and only the national settled
  // amount is shown.
  if (estrangeira1.isEmpty() && resumo.contaMoedaInternacional == 0 && semRecebidaEstrangeira) {
  } else if (resumo.contaMoedaInternacional != 1 && semRecebidaEstrangeira) {
    // Nothing foreign came in by bank movement, so the lines are labelled with the configured
    // currencies and shown even when their sums are zero.
    linha1 = linha2 = true;
    lblLiquidadoE1->setCaption(liquidado(estrangeira1));
    lblLiquidadoE2->setCaption(liquidado(estrangeira2));
  } else {
    // Here a line exists only for a currency that was received. With the setting at 1 and no
    // foreign receipt, both symbols are empty and both lines disappear.
    linha1 = !internacional1.isEmpty();
    linha2 = !internacional2.isEmpty();
    lblLiquidadoE1->setCaption(liquidado(internacional1));
    lblLiquidadoE2->setCaption(liquidado(internacional2));
  }
  // Legend and value are switched together, and in both directions, because a line hidden for one
  // title may be needed for the next.
  for (auto [l, v, sim] : std::initializer_list<std::tuple<TLabel*, TLabel*, bool>>{{lblLiquidadoE1, lblValorLiquidadoE1, linha1},
                                                                                      {lblLiquidadoE2, lblValorLiquidadoE2, linha2}}) {
    l->setVisible(sim);
    v->setVisible(sim);
  }
  // The values are written whether or not their labels are visible. Original, open and updated
  // amounts come from the title's fields; the settled ones come from resumo.
  lblValorOriginal->setCaption(valor(decimal("VALOR_CONVERTIDO")));
  lblValorLiquidadoN->setCaption(valor(resumo.liquidoN));
  lblValorLiquidadoE1->setCaption(valor(resumo.liquidoE1));
  lblValorLiquidadoE2->setCaption(valor(resumo.liquidoE2));
  lblValorEmAberto->setCaption(valor(decimal("VALOR_ABERTO")));
  lblValorAtualizado->setCaption(valor(decimal("VALOR_ATUALIZADO")));
  lblValorEstrangeiro->setCaption(valor(decimal("VALOR_TOTAL_CONVERTIDO")));
  lblAtualizadoEstrangeiro->setCaption(valor(decimal("VALOR_ATUALIZADO_DOLAR")));
  lblLiquidadoEstrangeiro->setCaption(valor(resumo.liquidoDolar));
  lblAbertoEstrangeiro->setCaption(valor(decimal("VALOR_ABERTO_DOLAR")));
  lblCotacaoHoje->setCaption(valor(decimal("COTACAO_HOJE")));
  lblValorCambio->setCaption(valor(decimal("VALOR_CAMBIO")));
}

// Returns the exchange value first and the quotation second. The parameter HOJE receives the issue
// date, so both start from the index of that day. If that index is 0, the quotation takes
// yesterday's by the database clock: 0 at issue and 5.10 yesterday give 5.10. A null index does
// not trigger this, as NULL = 0 is not true.
std::pair<QVariant, QVariant> TF_Titulo_Receber_Novo_Detalhe::cotacao() {
  // An invoice title keeps the exchange value it was billed at, as the list computes it; any other
  // title, and one billed without it, takes the index of its issue day.
  auto q = consulta(QStringLiteral(
                        "SELECT CASE WHEN :ORIGEM = 'F' AND :VALOR_CAMBIO_FATURAMENTO IS NOT NULL THEN :VALOR_CAMBIO_FATURAMENTO"
                        "            ELSE ZORDA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END VALOR_CAMBIO,"
                        "       CASE WHEN ZORDA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) = 0"
                        "            THEN ZORDA_FIN.VALOR_INDICE(:CODIGO_INDICE, TRUNC(SYSDATE) - 1)"
                        "            ELSE ZORDA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE) END COTACAO_HOJE FROM DUAL"),
                    {{"ORIGEM", campo("ORIGEM").value()},  // the origin radio group is bound to ORIGEM
                     {"VALOR_CAMBIO_FATURAMENTO", campo("VALOR_CAMBIO_FATURAMENTO").value()},
                     {"CODIGO_INDICE", campo("CODIGO_INDICE").value()},
                     {"HOJE", campo("DATA_EMISSAO").value()}});
  // A SELECT from DUAL returns exactly one row, so the fields are read without a test for an empty
  // result. Their order must follow the select list.
  return {q->field(0).value(), q->field(1).value()};
}

// Decides for the boleto tab whether its buttons may be used. The rules run from the cheapest to
// the dearest and the first that applies ends the method, so the lookup in ESPECIE_COBRANCA
// happens only when the title's own fields and the configuration have not settled the matter.
bool TF_Titulo_Receber_Novo_Detalhe::botoesBoletoHabilitados() {
  if (campo("ORIGEM").asString() == u"F")
    return true;
  // A title that did not come from invoicing needs a kind of charge. This stands ahead of the next
  // rule, so METODO_A does not enable a title without one.
  if (campo("ID_ESPECIE_COBRANCA").isNull())
    return false;
  // Without an outgoing invoice, METODO_A accepts the title whatever the type of its charge. The
  // configuration is read only when the invoice is missing.
  if (campo("SEQUENCIAL_NOTA_SAIDA").isNull() && RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == u"METODO_A")
    return true;
  // For what is left, the type registered for the kind of charge decides, and it must be exactly
  // "CO".
  return RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"), QStringLiteral("ID_ESPECIE_COBRANCA"), QString(),
                      campo("ID_ESPECIE_COBRANCA").asString())
             .toString() == u"CO";
}

// Loads the tabs that are filled on demand and then applies the locks common to all. Its queries
// run again each time their tab is entered, so returning to a tab shows the current state of the
// database. The history, bordero, commission and cancellation grids are not reloaded here.
void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change(TComponent*) {
  // Collapsed on every change; the commission branch opens it again only when there are titles to
  // list, so the panel takes up no space otherwise.
  pnlComissaoTransferida->setMaximumHeight(0);
  TTabSheet* aba = PageControl1->ActivePage();
  const QVariant chave = campo("CHAVE").value();
  if (aba == tsConversao) {
    QVariant ultima;
    // The origin query takes whatever numbers stand under key 50, so the list has to be emptied
    // before this title's conversions go in. Otherwise those of a title seen earlier would be
    // listed too.
    LimpaClausulaIn(50);
    auto conversoes = consulta(QString::fromUtf8(kSqlConversoes), {{"CHAVE", chave}});
    // The numbers come in ascending order and without repetition, so ultima ends as the highest.
    // For conversions 12, 15 and 31, the origin grid lists the items of all three and the
    // destination grid those of 31.
    for (conversoes->first(); !conversoes->eof(); conversoes->next()) {
      ultima = conversoes->field(0).value();
      InsereClausulaIn(50, ultima);
    }
    // The text and parameters of this query never change, only the number list it reads. Closing
    // and opening is what makes it see the new list, and that has to follow the loop.
    Q_ConversaoOrigem.close();
    Q_ConversaoOrigem.open();
    Q_ConversaoDestino.close();
    // For a title without conversions ultima is still null, which matches no row and empties the
    // grid of the previous title's destinations.
    Q_ConversaoDestino.paramByName(QStringLiteral("SEQUENCIAL_CONVERSAO")).setValue(ultima);
    Q_ConversaoDestino.open();
  } else if (aba == tsSerasa) {
    for (zorda::data::Query* q : {&Q_OrigemSerasa, &Q_BoletoSerasa}) {
      q->close();
      q->paramByName(QStringLiteral("CHAVE")).setValue(chave);
      q->open();
    }
    // The button depends on the boleto items, not on the origin titles, and is set on each visit
    // because the answer changes with the title.
    btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa.isEmpty());
  } else if (aba == tsComissao) {
    Q_ComissaoTransferida.close();
    Q_ComissaoTransferida.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    Q_ComissaoTransferida.open();
    if (!Q_ComissaoTransferida.isEmpty()) {
      // QWIDGETSIZE_MAX is Qt's default maximum size, so setting it removes the limit of 0 and
      // lets the layout size the panel again.
      pnlComissaoTransferida->setMaximumHeight(QWIDGETSIZE_MAX);
      QString linhas;
      // Builds one line per title from its number and key, such as "1234, chave 987", each ended
      // by a carriage return. The fields are read by position, in the order of the select list.
      for (Q_ComissaoTransferida.first(); !Q_ComissaoTransferida.eof(); Q_ComissaoTransferida.next())
        linhas += Q_ComissaoTransferida.field(0).asString() + QStringLiteral(", chave ") + Q_ComissaoTransferida.field(1).asString() +
                  QChar(13);
      lblComissaoTransferida->setCaption(linhas);
    } else {
      // Clears the text so that titles listed for another commission do not remain in the
      // collapsed panel.
      lblComissaoTransferida->setCaption(QString());
    }
  } else if (aba == tsComentario) {
    abreComentarios();
  } else if (aba == tsBoleto) {
    // Evaluated once for the five buttons, as the rule may need lookups and its result is the same
    // for all of them.
    const bool boleto = botoesBoletoHabilitados();
    for (TSpeedButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
      b->setEnabled(boleto);
  } else if (aba == tsNegociacao) {
    // The tab's other contents were set when abreNegociacao opened the bordero. The tick is read
    // again because it comes from a field of the title.
    cbRetornadoCarteira->setChecked(campo("RETORNADO_CARTEIRA_COBRANC").asInteger() == 1);
  }
  // These two run after the branches, so that what they decide about controls is not undone by the
  // enabling done for the tab.
  travasInstrucao();
  RestringeBotoesBoleto();
  // A title received in full shows no quotation of the day.
  const auto positivo = [](const ora::Exact& v) { return !v.isZero() && !v.isNegative(); };
  // An open value of zero is not enough: some receipt must have left a positive sum, so a title
  // that is zero for another reason keeps its quotation. With 0.00 open and 200.00 settled in
  // liquidoE1, COTACAO_HOJE becomes 0. The sums are those of the last abreResumo.
  if (campo("VALOR_ABERTO").asCurrency().isZero() &&
      (positivo(resumo.liquidoN) || positivo(resumo.liquidoE2) || positivo(resumo.liquidoE1)))
    campo("COTACAO_HOJE").setValue(0);
}

}  // namespace zorda::finance::receivables
