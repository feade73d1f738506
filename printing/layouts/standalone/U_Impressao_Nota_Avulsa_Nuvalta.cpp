/*
 * Builds the description of one invoice form as data: tables of cells placed by line and column,
 * SQL texts and a few hooks. The entry point passes that description to executa, which does the
 * printing for the given owner and printer component. The description is built on first use and
 * then shared by later prints, so whatever varies by invoice or by moment has to be read inside a
 * cell's lambda or a hook. One hook adds the goods total to the invoice record for the footer to
 * read, and another prints the additional observation by itself.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Nuvalta.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Rusdanne.h"
#include "printing/layouts/standalone/duas_areas_sql.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <limits>

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// One empty row after the goods for each ICMS-group observation of the invoice.
const char* kLinhasDeObservacao = R"(
UNION ALL
SELECT NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, OBS.OBSERVACOES_CORPO
  FROM (SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACOES_CORPO
          FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS, ZORDA_VEN.PRODUTO P, ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIN.CLIENTE C,
               ZORDA_MAT.ESTADO E, ZORDA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS
         WHERE NS.SEQUENCIAL_NOTA_SAIDA = :seq_nota
           AND N.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
           AND P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO
           AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
           AND E.UF = C.UF
           AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS
           AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
           AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = NS.CODIGO_SITUACAO_TRIBUTARIA
           AND ITEM_GRUPO_ICMS.DESTINO = E.CODIGO_REGIAO_UF
           AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL) OBS)";

Celula pad(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(linha, coluna, nome, mascara, Alinhamento::Pad, largura);
}

// Serves both as the first page's header and as the base of the continuation header, so a cell
// moved here moves on both.
Tabela cabecalho() {
  return junta({
      {
        fixo(4, 110, QStringLiteral("XX")),
        campo(4, 155, "NUMERO_TEXTO"),
        campo(11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(11, 62, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(15, {{2, "NOME_CLIENTE"}, {110, "CNPJ_CPF_CLIENTE"}, {151, "DATA_EMISSAO"}}),
      campos(17, {{2, "ENDERECO_CLIENTE"}, {90, "BAIRRO_CLIENTE"}, {130, "CEP_CLIENTE"}, {151, "DATA_SAIDA"}}),
      campos(20, {{2, "CIDADE_CLIENTE"}, {75, "FONE_CLIENTE"}, {103, "UF_CLIENTE"}, {115, "INSCRICAO_CLIENTE"}}),
  });
}

Tabela canhoto() {
  return {campo(90, 80, "NOME_FANTAZIA"), campo(90, 132, "PLACA_VEICULO"), campo(90, 151, "NUMERO_TEXTO")};
}

// Runs as the preparaNota hook and stores the goods total in the invoice record under
// VALOR_TOTAL_PRODUTO. The footer cell at 60, 145 reads that name, so the two spellings must stay
// equal.
void totalProdutos(Registro& nota) {
  auto q = framework::novaQuery(QString::fromUtf8(sql::totalProdutos()));
  q->paramByName(QStringLiteral("Sequencial")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->open();
  nota.define(QStringLiteral("VALOR_TOTAL_PRODUTO"), q->fieldByName(QStringLiteral("valor_total_produto")).asFloat());
}

// The additional observation: 60 characters on 82, the next 60 on 83.
void adicional(ContextoAvulsa& c) {
  if (c.nota.valor(QStringLiteral("OBSERVACOES_ADICIONAIS")).isNull())
    return;
  const QString texto = framework::TextoEmLinha(c.nota.texto(QStringLiteral("OBSERVACOES_ADICIONAIS")));
  c.rd.Imp(82, 26, texto.left(60));
  if (texto.size() > 60)
    c.rd.Imp(83, 26, texto.mid(60, 60));
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaNuvalta";
  l.linhas = 96, l.colunas = 175, l.lpp = printing::TLinha::Oito, l.fonte = printing::TSize::S20cpp;
  l.gerenciador = true, l.preview = true, l.setup = true, l.confirmacao = LayoutAvulsa::Confirmacao::DepoisDoCabecalho;
  l.botaoImprimir = LayoutAvulsa::BotaoImprimir::Ativo, l.gravaSoSemPreview = true;
  l.trocasNoCabecalho = {{QStringLiteral("CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,"),
                          QStringLiteral("CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO,")}};
  l.cabecalho = cabecalho();
  TitulosPorLinha t;
  t.linha = 25;
  t.colunas = {{52, 90}, {120, 149}};
  t.valorAntes = true;
  t.largura = 10;
  t.campoVencimento = QStringLiteral("data_vencimento");
  t.campoValor = QStringLiteral("valor");
  l.titulosPorLinha = t, l.preparaNota = totalProdutos;

  DuasAreas& d = l.duasAreas;
  // The two texts fill the two places of the shared statement: an extra column at the end of the
  // goods rows, and the UNION ALL branch after them. They belong together, since a union needs the
  // same number of columns on both sides and the branch supplies OBSERVACOES_CORPO as its last
  // one. The array is static because constData() points into it and the layout outlives this call.
  static const QByteArray produtos =
      QString::fromUtf8(sql::produtosDuasAreas()).arg(QStringLiteral(", NULL OBSERVACOES_CORPO"), QString::fromUtf8(kLinhasDeObservacao)).toUtf8();
  d.produtos = produtos.constData();
  d.servicos = sql::servicosDuasAreas();
  d.linhaProdutos = d.linhaProdutosAposQuebra = 31;
  // The first slice is 27 wide and the six after it 32, so a description has room for 27 + 6 x 32
  // = 219 characters.
  d.fatiasProduto = {27, 32, 32, 32, 32, 32, 32};
  d.colunaDescricaoProduto = 11;
  d.larguraEstimativa = 27;
  Celula codigo = pad(0, 1, "CODIGO_PRODUTO", QStringLiteral("#####"), 5);
  // A row whose product code is null prints no code, instead of sending a null through the numeric
  // mask.
  codigo.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("CODIGO_PRODUTO")).isNull(); };
  d.produto = {
      codigo,
      pad(0, 69, "PESO", QStringLiteral("##,###.000"), 12),
      campo(0, 87, "CODIGO_CLASSIFICACAO", 4),
      campo(0, 93, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 100, "CODIGO_UNIDADE_MEDIDA", 3),
      pad(0, 103, "QUANTIDADE", QStringLiteral("00#.###"), 7),
      pad(0, 122, "VALOR_UNITARIO", kValor, 9),
      pad(0, 145, "VALOR_TOTAL", kValor, 10),
      numero(0, 160, "ICMS", QStringLiteral("#0")),
  };
  d.linhaServicos = d.linhaServicosAposQuebra = 45;
  d.passos = 5;
  d.larguraServico = 27;
  d.colunaServico = 8;
  d.estiloServico = TTipoFonte::comp12;
  d.colunaIrrf = 8;
  d.estiloIrrf = TTipoFonte::comp12;
  auto repete = [](int linha, int coluna, int vezes) { return fixo(linha, coluna, rotinas::ReplicaCaractere(u'*', vezes)); };
  // Two lines by five columns give ten runs of ten asterisks, on the same lines where the footer
  // has its totals.
  for (int linha : {60, 63})
    for (int coluna : {3, 40, 77, 115, 145})
      d.mascaras.push_back(repete(linha, coluna, 10));
  for (const Celula& c : {repete(67, 3, 20), repete(67, 89, 2), repete(67, 105, 10), repete(67, 124, 2), repete(67, 135, 10),
                          repete(69, 3, 20), repete(69, 75, 20), repete(69, 124, 2), repete(69, 135, 10), repete(72, 3, 2),
                          repete(72, 30, 10), repete(72, 45, 10), repete(72, 75, 10), repete(72, 105, 10), repete(72, 150, 10)})
    d.mascaras.push_back(c);
  d.numeroRodape = canhoto();
  d.cabecalhoContinuacao = cabecalho();
  // Only continuation pages get this cell. The server time is read when the cell is evaluated; a
  // value taken here would stay frozen for the life of the process, since the layout is built
  // once.
  d.cabecalhoContinuacao.push_back(
      calculo(20, 152, [](const Registro&) { return framework::RetornaDataServidor().toString(QStringLiteral("HH:mm:ss")); }));

  // The observations after the goods, each a line of the goods area (a full area turns the page).
  l.observacoesNaAreaDeProdutos = true, l.marcaGrupo = QStringLiteral("/*PRG#7962*/");
  l.observacaoCorpo = {150, kTodasAsFatias, 1, 0}, l.observacaoGrupo = {145, kTodasAsFatias, 1, 0};
  // The highest int takes the item limit out of play, so paging rests on the goods and services
  // areas alone.
  l.limiteItens = std::numeric_limits<int>::max();
  l.rodape = junta({
      {
          pad(60, 3, "BASE_ICMS", kValor, 10),
          pad(60, 40, "IMPOSTO_ICMS", kValor, 10),
          pad(60, 145, "VALOR_TOTAL_PRODUTO", kValor, 10),
          pad(63, 3, "FRETE", kValor, 10),
          pad(63, 60, "DESPESAS_ACESSORIAS", kValor, 10),
          pad(63, 110, "VALOR_TOTAL_IPI", kValor, 10),
          pad(63, 145, "VALOR_TOTAL", kValor, 10),
      },
      campos(67, {{2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {89, "TIPO_FRETE"}, {105, "PLACA_VEICULO"}}),
      {
          calculo(
              67, 135,
              [](const Registro& r) { return cnpjDaTransportadora(r.texto(QStringLiteral("CGC_TRANSPORTADORA"))); }),
      },
      campos(69, {{2, "ENDERECO_TRANSPORTADORA"},
                  {75, "CIDADE_TRANSPORTADORA"},
                  {124, "UF_TRANSPORTADORA"},
                  {135, "INSCRICAO_ESTADUAL_TRANSP"}}),
      campos(72, {{6, "QUANTIDADE_VOLUMES"}, {30, "ESPECIE_VOLUMES"}, {50, "MARCA"}}),
      {
          pad(72, 90, "PESO_BRUTO", QStringLiteral("###.00"), 10),
          pad(72, 150, "PESO_LIQUIDO", QStringLiteral("###.00"), 10),
      },
  });
  l.canhoto = canhoto(), l.secaoPropria = adicional;
  return l;
}

}  // namespace

// The static local is built on the first call and kept until the program ends, so the reference
// stays valid and later calls cost nothing.
const LayoutAvulsa& layoutNuvalta() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaNuvalta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutNuvalta(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
