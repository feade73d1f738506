/*
 * Assembles the description of an invoice page with separate goods and services areas and passes
 * it to executa for printing. monta fills one LayoutAvulsa with cells placed by line and column,
 * the two item queries, the asterisks for pages that continue and the closing footer. layoutTessik
 * keeps the result and the print function hands it on with the owner and printer. Most of it is
 * data applied later to a record; iss instead runs its own queries and draws straight on the page.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tessik.h"

#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The goods of the invoice, with the line's own unit.
const char* kProdutos = R"(SELECT 'I' TIPO, P.CODIGO_PRODUTO, NS.DESCRICAO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,
       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS, NS.IRRF,
       NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       CF.Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS, ZORDA_VEN.PRODUTO P, ZORDA_FIS.CLASSIFICACAO_FISCAL CF
 WHERE NS.Codigo_Produto = P.Codigo_Produto (+)
   AND P.Id_Classificacao_Fiscal = CF.Id_Classificacao_Fiscal (+)
   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'P'
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";

const char* kServicos = R"(SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,
       NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE,
       DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO),1),0,TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9')) CODIGO_NATUREZA_OPERACAO,
       NS.PESO, DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.VALOR_UNITARIO) VALOR_UNITARIO, NS.VALOR_TOTAL, NS.INSS,
       NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,
       0 Codigo_Classificacao, '' Classificacao_Fiscal
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS
 WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
   AND NS.TIPO = 'S'
 ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO)";

Celula direita(int linha, int coluna, const char* nome, int largura) {
  Celula c = campo(linha, coluna, nome);
  c.alinha = Alinhamento::Direita;
  c.largura = largura;
  return c;
}

Celula repete(int linha, int coluna, int vezes) {
  return fixo(linha, coluna, rotinas::ReplicaCaractere(u'*', vezes));
}

// monta calls this twice, for the first page and for continuation pages, and gets a separate table
// each time; a cell moved here moves on both.
Tabela cabecalho() {
  return junta({
      {
        comEstilo(campo(5, 100, "NUMERO_TEXTO"), TTipoFonte::expandido),
        fixo(7, 102, QStringLiteral("XX")),
        campo(12, 12, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(12, 58, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(15, {{12, "NOME_CLIENTE"}, {110, "CNPJ_CPF_CLIENTE"}, {144, "DATA_EMISSAO"}}),
      campos(17, {{12, "ENDERECO_CLIENTE"}, {86, "BAIRRO_CLIENTE"}, {120, "CEP_CLIENTE"}, {144, "DATA_SAIDA"}}),
      campos(19, {{12, "CIDADE_CLIENTE"}, {80, "FONE_CLIENTE"}, {97, "UF_CLIENTE"}, {104, "INSCRICAO_CLIENTE"}}),
  });
}

// The ISS of an invoice with services: the rate and the services' total, and the tax debited.
void iss(ContextoAvulsa& c) {
  // Must stay the same test as comServicos in monta: an invoice without services gets neither the
  // asterisks nor these three figures.
  if (c.nota.numero(QStringLiteral("TEM_SERVICOS")) == 0)
    return;
  const QVariant seq = c.nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  // An aggregate without GROUP BY returns one row even when nothing matches, so the fields are
  // read without an eof check. MAX gives a single rate for the page: items at 2 and 5 show 5.0.
  auto totais = framework::novaQuery(QStringLiteral(
      "SELECT SUM(I.valor_total) valor_total_servico,       MAX(I.iss) aliquota_iss                  FROM "
      "ZORDA_MAT.ITEM_NOTA_SERVICO I           WHERE I.sequencial_nota_saida = :Sequencial     AND tipo = 'S'        "
      "                   "));
  totais->paramByName(QStringLiteral("Sequencial")).setValue(seq.toDouble());
  totais->open();
  c.rd.Imp(56, 144, PreencheEsquerda(zorda::layouts::ValorPelaMascara(totais->fieldByName(QStringLiteral("aliquota_iss")).value(),
                                                            QStringLiteral("#0.0")), 10));
  c.rd.Imp(62, 144, PreencheEsquerda(zorda::layouts::ValorPelaMascara(totais->fieldByName(QStringLiteral("valor_total_servico")).value(), kValor), 10));
  // The tax is the debit recorded for the invoice, not the rate times the total printed above. NVL
  // counts a null debit as zero.
  auto valor = framework::novaQuery(QStringLiteral(
      "SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS\n"
      "  FROM ZORDA_FIS.TRIBUTACAO_SAIDA\n"
      " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      "   AND TIPO_IMPOSTO = 11"));
  valor->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(seq.toDouble());
  valor->open();
  c.rd.Imp(59, 144, PreencheEsquerda(zorda::layouts::ValorPelaMascara(valor->fieldByName(QStringLiteral("Valor_ISS")).value(), kValor), 10));
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaTessik";
  // 100 lines at 8 to the inch make 12.5 inches of page, so the line count and lpp have to change
  // together.
  l.linhas = 100, l.colunas = 165, l.lpp = printing::TLinha::Oito, l.fonte = printing::TSize::S20cpp, l.preview = true;
  l.setup = false, l.confirmacao = LayoutAvulsa::Confirmacao::DepoisDoCabecalho, l.semEmpresa = true;
  l.colunasOmitidas = {QStringLiteral("HORA_SAIDA"), QStringLiteral("BASE_ICMS_SUBSTITUICAO"),
                       QStringLiteral("VALOR_ICMS_SUBSTITUICAO")};
  // The second text repeats the first and appends VENDA_ORGAO_PUBLICO, so the description column
  // stays. The first has to match the header query to the letter, trailing comma included.
  l.trocasNoCabecalho = {{QStringLiteral("CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
                          QStringLiteral("CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")}};
  l.cabecalho = cabecalho();
  for (int c : {59, 85, 113, 139})
    l.titulos.vagas.push_back({26, {c, c, c}});
  l.titulos.celulas = {direita(0, 0, "numero_titulo", 20), direita(2, 0, "data_vencimento", 20),
                       numero(3, 0, "valor", kValor, Alinhamento::Direita, 20)};

  DuasAreas& d = l.duasAreas;
  d.produtos = kProdutos;
  d.servicos = kServicos;
  d.linhaProdutos = 30;
  d.linhaProdutosAposQuebra = 26;
  d.capacidadeProdutos = 10;
  // Four slices of 45 hold 180 characters. From column 16 a slice ends at 60, clear of the
  // quantity at 64. The estimate below repeats the 45 and the 4 and has to follow a change here,
  // or the room reckoned for an item would differ from the lines it takes.
  d.fatiasProduto = {45, 45, 45, 45};
  d.colunaDescricaoProduto = 16;
  d.larguraEstimativa = 45;
  d.maximoEstimativa = 4;
  Celula codigo = numero(0, 7, "CODIGO_PRODUTO", QStringLiteral("#####"), Alinhamento::Pad, 7);
  // The product is outer-joined, so an item without a matching product has a null code; this cell
  // is then left out and the rest of the line still prints.
  codigo.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("CODIGO_PRODUTO")).isNull(); };
  d.produto = {
      codigo,
      numero(0, 64, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      campo(0, 73, "CODIGO_CLASSIFICACAO", 4),
      campo(0, 78, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 84, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 91, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 104, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 9),
      numero(0, 125, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 139, "ICMS", QStringLiteral("#0")),
      numero(0, 144, "IPI", QStringLiteral("#0.0")),
  };
  d.linhaServicos = 52;
  d.linhaServicosAposQuebra = 52;
  d.passos = 5;
  d.larguraServico = 80;
  d.colunaServico = 20;
  d.servico = {
      numero(0, 8, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 108, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 9),
      numero(0, 125, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
  };
  d.colunaIrrf = 8;
  d.estiloIrrf = TTipoFonte::comp12;
  d.comAliquota = true;
  // The fields the last page fills, voided on every page before it; never the service lines.
  auto comServicos = [](const Registro& r) { return r.numero(QStringLiteral("TEM_SERVICOS")) != 0; };
  // The places iss fills: rate on 56, tax on 59, services total on 62.
  for (int linha : {56, 59, 62}) {
    Celula c = fixo(linha, 144, QStringLiteral("******"));
    c.condicao = comServicos;
    d.mascaras.push_back(c);
  }
  // The same ten places as the footer's two value rows, including the three that name no column; a
  // footer field that moves must take its asterisks along.
  for (int linha : {66, 68})
    for (int coluna : {23, 52, 83, 111, 141})
      d.mascaras.push_back(repete(linha, coluna, 10));
  for (const Celula& c : {repete(71, 12, 20), repete(71, 93, 2), repete(71, 98, 10), repete(71, 130, 10), repete(73, 12, 20),
                          repete(73, 87, 20), repete(73, 114, 2), repete(73, 133, 10), repete(75, 15, 2), repete(75, 30, 10),
                          repete(75, 116, 10), repete(75, 141, 10)})
    d.mascaras.push_back(c);
  d.numeroRodape = {comEstilo(campo(69, 71, "NUMERO_TEXTO"), TTipoFonte::expandido)};
  d.cabecalhoContinuacao = cabecalho();
  // Appended to the continuation table only, so the first page shows no time here. The lambda asks
  // the server whenever the cell is evaluated, which gives the time of printing although the
  // description is built once.
  d.cabecalhoContinuacao.push_back(
      calculo(19, 114, [](const Registro&) { return framework::RetornaDataServidor().toString(QStringLiteral("HH:mm:ss")); }));

  l.observacaoCorpo = {133, 2, 16, 0}, l.observacaoGrupo = {133, 3, 16, 0}, l.limiteItens = 20;
  l.rodape = junta({
      valores(66, {{23, "BASE_ICMS"}, {52, "IMPOSTO_ICMS"}, {83, nullptr}, {111, nullptr},
                   {141, "TOTAL_PRODUTOS"}}, kValor),
      {
        campo(68, 23, "FRETE_IMPRESSO"),
      },
      valores(68, {{52, nullptr}, {83, "DESPESAS_ACESSORIAS"}, {111, "VALOR_TOTAL_IPI"}, {141, "VALOR_TOTAL"}}, kValor),
      campos(71, {{12, "RAZAO_SOCIAL_TRANSPORTADORA"}, {93, "TIPO_FRETE"}, {98, "PLACA_VEICULO"},
                  {130, "CGC_TRANSPORTADORA"}}),
      campos(73, {{12, "ENDERECO_TRANSPORTADORA"}, {87, "CIDADE_TRANSPORTADORA"}, {114, "UF_TRANSPORTADORA"},
                  {133, "INSCRICAO_ESTADUAL_TRANSP"}}),
      volumes(75, {15, 30, 116, 141}, QStringLiteral("###.000")),
  });
  // The tax summary: its caption once on line 79 when it has rows, the rows from line 80.
  l.linhaResumo = 79, l.tituloResumo = QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  l.colunaTituloResumo = 92, l.colunasResumo = {93, 97, 111, 129, 146}, l.observacaoAdicional = {70, 6, 12, 0};
  l.linhaObservacaoAdicional = 78;
  for (int linha : {85, 86})
    for (int coluna : {91, 107, 123, 139})
      l.classificacoes.push_back({linha, coluna});
  l.secaoPropria = iss;
  return l;
}

}  // namespace

// Built on the first call and shared afterwards; the local static is initialised once even under
// concurrent calls, and the reference stays valid until the program ends.
const LayoutAvulsa& layoutTessik() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaTessik(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutTessik(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
