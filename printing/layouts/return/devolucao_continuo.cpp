// The continuous return forms: the description written once, the Pentrova and Belvosta positions
// side by side.

#include "printing/layouts/return/devolucao_continuo.h"

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
// Mask shared by the unit price, the item total and the amounts in the footer; quantities, weights
// and the carried total each have their own.
const QString kValor = QStringLiteral("###,###,##0.00");

// One plant's positions, read by layoutContinuo. Both sets below are filled by position, not by
// name, so the order of these fields is part of the data: inserting or moving an int shifts the
// values after it, and because the neighbours are ints too the compiler may accept it. Add a field
// here and in both sets together.
struct PosicoesContinuo {
  // A Pos left as {} means the form has no such cell. layoutContinuo tests this for numero3; the
  // other points go into the tables unchecked, so they must be filled in.
  Pos marca, numero1, numero2, numero3;
  Pos natureza, cfop;
  TTipoFonte fonteNatureza;
  int linhaCliente, linhaEndereco, linhaCidade;
  int fone, uf;
  int base;  // the current line after the header block
  // In both sets base + limite is 51 (27 + 24 and 26 + 25), just above the first totals line, 53
  // or 52. Recheck that sum when moving any of the three.
  int limite;
  int codigo, descricao, quantidade, classificacao, situacao, unidade, peso, unitario, total, aliquota;
  int descontoDescricao, colunaFatia;
  int totais1;
  // The five columns pair by index with campos1 in layoutContinuo, as colunas2 does with campos2,
  // so the order is that of the field names there.
  std::array<int, 5> colunas1;
  int totais2;
  std::array<int, 5> colunas2;
  Pos transportadora, tipoFrete, placa, cgc, endereco, cidade, ufTransp, inscricao, volumes, especie, bruto, liquido;
  int referencias;
  // Line, column and a third number for each footer slot, handed to asteriscos() to build the
  // continuada table. They repeat the totals and carrier positions by hand, so moving a footer
  // cell means moving its entry here as well.
  std::vector<std::tuple<int, int, int>> asteriscos;
};

// The third number {} is numero3, so this plant gets no closing number. Its carrier entry in the
// last list starts at column 2, one before the name itself at column 3.
const PosicoesContinuo kPentrova{
    {3, 112}, {1, 147}, {81, 147}, {}, {9, 2}, {9, 48}, TTipoFonte::comp20, 13, 16, 19, 66, 95, 27, 24,
    1, 10, 53, 64, 70, 75, 79, 88, 110, 132, 10, 10,
    53, {18, 45, 80, 110, 145}, 56, {19, 45, 80, 110, 145},
    {60, 3}, {60, 92}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119}, {62, 133}, {65, 11}, {65, 23}, {65, 117}, {65, 145},
    68,
    {{53, 18, 8}, {53, 45, 8}, {53, 80, 8}, {53, 110, 8}, {53, 145, 8}, {56, 19, 8}, {56, 45, 8}, {56, 80, 8},
     {56, 110, 8}, {56, 145, 8}, {60, 2, 8}, {60, 92, 1}, {60, 98, 8}, {60, 133, 8}, {62, 3, 8}, {62, 80, 8},
     {62, 119, 2}, {62, 133, 8}, {65, 5, 8}, {65, 23, 8}, {65, 117, 8}, {65, 145, 8}}};

const PosicoesContinuo kBelvosta{
    {2, 115}, {3, 147}, {83, 147}, {69, 108}, {9, 3}, {9, 55}, TTipoFonte::comp17, 12, 14, 16, 64, 93, 26, 25,
    2, 14, 61, 71, 79, 89, 100, 120, 140, 153, 14, 11,
    52, {19, 50, 85, 115, 145}, 54, {19, 50, 85, 115, 145},
    {58, 3}, {58, 99}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 126}, {60, 133}, {62, 11}, {62, 23}, {62, 125}, {62, 149},
    64,
    {{52, 19, 8}, {52, 50, 8}, {52, 85, 8}, {52, 115, 8}, {52, 145, 8}, {54, 19, 8}, {54, 50, 8}, {54, 85, 8},
     {54, 115, 8}, {54, 145, 8}, {58, 3, 8}, {58, 99, 1}, {58, 107, 8}, {58, 133, 8}, {60, 3, 8}, {60, 96, 8},
     {60, 126, 2}, {60, 133, 8}, {62, 11, 5}, {62, 23, 5}, {62, 125, 8}, {62, 149, 8}}};

// Gives a ready cell its place. The callers build cells at 0, 0 and the position replaces both
// values, so whatever line and column the cell came with are lost.
Celula em(Pos p, Celula c) {
  c.linha = p.linha;
  c.coluna = p.coluna;
  return c;
}
// For item columns: the line stays 0 because an item's line depends on its place in the list,
// which the layout does not know.
Celula direita(int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(0, coluna, nome, mascara, Alinhamento::Direita, largura);
}

}  // namespace

// Builds the whole description from one position set. The flag picks the set and the procedure
// name; everything else is common, so a literal column below, such as 104 or 150, moves on both
// forms at once. Header, item, discount, footer and continuation cells go into separate tables of
// the returned value.
LayoutDevolucao layoutContinuo(bool belvosta) {
  const PosicoesContinuo& p = belvosta ? kBelvosta : kPentrova;
  LayoutDevolucao l;
  l.procedimento = belvosta ? "ImprimeNotaDevolucaoGorvantBelvosta" : "ImprimeNotaDevolucaoGorvantPentrova";
  l.marca = "/*PRG #7956*/";
  l.redirecoes = {{4, &ImprimeNotaDevolucaoGorvantSorvalde}, {5, &ImprimeNotaDevolucaoGorvantQuintaro}};
  l.linhas = 88;
  l.colunas = 165;
  l.lpp = printing::TLinha::Oito;
  l.fonte = printing::TSize::S20cpp;
  l.itens = FormaItens::Contados;
  l.consulta.observacaoDaNotaEntrada = true;
  l.consulta.horaEntrada = true;
  l.consulta.tipoNota = true;
  l.consulta.substituicao = true;
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::DevolucaoNemIC, Momento::AposPaginas}};
  // From here on this local name hides celulas::numero, which is why the numeric cells further
  // down are written with the namespace. The lambda sets the invoice number in expanded type.
  const auto numero = [](Pos q) { return em(q, comEstilo(campo(0, 0, "NUMERO_TEXTO"), TTipoFonte::expandido)); };
  l.cabecalho = {
      em(p.marca, fixo(0, 0, QStringLiteral("XX"))),
      numero(p.numero1),
      numero(p.numero2),
      em(p.natureza, comEstilo(campo(0, 0, "DESCRICAO_NATUREZA_OPERACAO", 40), p.fonteNatureza)),
      em(p.cfop, campo(0, 0, "CODIGO_NATUREZA_OPERACAO")),
      campo(p.linhaCliente, 3, "RAZAO_SOCIAL_CLIENTE"),
      campo(p.linhaCliente, 104, "DOCUMENTO_CLIENTE"),
      campo(p.linhaCliente, 150, "DATA_EMISSAO"),
      campo(p.linhaEndereco, 3, "ENDERECO_CLIENTE"),
      campo(p.linhaEndereco, 90, "BAIRRO_CLIENTE"),
      campo(p.linhaEndereco, 119, "CEP_CLIENTE"),
      campo(p.linhaEndereco, 150, "DATA_ENTRADA"),
      campo(p.linhaCidade, 3, "CIDADE_CLIENTE"),
      campo(p.linhaCidade, p.fone, "FONE_CLIENTE"),
      campo(p.linhaCidade, p.uf, "UF_CLIENTE"),
      campo(p.linhaCidade, 103, "INSCRICAO_ESTADUAL_CLIENTE"),
      campo(p.linhaCidade, 150, "HORA_ENTRADA"),
  };
  // Pentrova leaves numero3 empty, so its line is 0 and fim stays empty. Unlike the two numbers in
  // the header, this one is in the normal type.
  if (p.numero3.linha > 0)
    l.fim = {em(p.numero3, campo(0, 0, "NUMERO_TEXTO"))};
  l.linhaBase = p.base;
  l.continuo.limite = p.limite;
  l.continuo.colunaTransporte = 10;
  // The trailing blanks belong to the text: they keep this caption and the next one equally long.
  l.continuo.aTransportar = QStringLiteral("A TRANSPORTAR....           ");
  l.continuo.deTransporte = QStringLiteral("DE TRANSPORTE....           ");
  l.continuo.mascara = QStringLiteral("##,###,##0.00");
  l.continuo.larguraFatia = 141;
  l.continuo.colunaFatia = p.colunaFatia;
  l.produto = {
      direita(p.codigo, "CODIGO_PRODUTO", QStringLiteral("#######"), 7),
      campo(0, p.descricao, "DESCRICAO_PRODUTO", 40),
      direita(p.quantidade, "QUANTIDADE", QStringLiteral("00#.###"), 8),
      campo(0, p.classificacao, "CLASSIFICACAO_FISCAL", 5),
      campo(0, p.situacao, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, p.unidade, "CODIGO_UNIDADE_MEDIDA", 3),
      direita(p.peso, "PESO", QStringLiteral("#,###,###.000"), 10),
      direita(p.unitario, "VALOR_UNITARIO", kValor, 10),
      direita(p.total, "VALOR_TOTAL_PRODUTO", kValor, 10),
      celulas::numero(0, p.aliquota, "ALIQUOTA_ICMS", QStringLiteral("#0.0")),
  };
  // Cells for the discount line under an item. The amount is conditional on being above zero and
  // stands at column 135 on both forms, while the text follows the plant's own column.
  l.descricao = {
      campo(0, p.descontoDescricao, "DESCRICAO_PRODUTO", 40),
      celulas::numero(0, 135, "VALOR_DESCONTO", QStringLiteral("#,0.00;0"), Alinhamento::Pad, 10, Quando::MaiorQueZero),
  };
  const char* campos1[] = {"BASE_ICMS", "IMPOSTO_ICMS", "BASE_ICMS_SUBSTITUICAO", "IMPOSTO_ICMS_SUBSTITUICAO", "TOTAL_PRODUTOS"};
  // The null entry marks the slot with no field behind it; the loop tests for it and puts a
  // constant 0,00 there.
  const char* campos2[] = {"FRETE", nullptr, "DESPESAS_ACESSORIAS", "VALOR_TOTAL_IPI", "VALOR_TOTAL"};
  // Each turn adds one cell to each totals line. For Pentrova, i = 1 gives IMPOSTO_ICMS at 53, 45
  // and then the constant at 56, 45.
  for (int i = 0; i < 5; ++i) {
    l.rodape.push_back(celulas::numero(p.totais1, p.colunas1[i], campos1[i], kValor));
    l.rodape.push_back(campos2[i] ? celulas::numero(p.totais2, p.colunas2[i], campos2[i], kValor)
                                  : fixo(p.totais2, p.colunas2[i], QStringLiteral("0,00")));
  }
  for (Celula c : {em(p.transportadora, campo(0, 0, "RAZAO_SOCIAL_TRANSPORTADORA")), em(p.tipoFrete, campo(0, 0, "TIPO_FRETE")),
                   em(p.placa, comEstilo(campo(0, 0, "PLACA_VEICULO"), TTipoFonte::comp12)),
                   em(p.cgc, campo(0, 0, "CGC_TRANSPORTADORA")), em(p.endereco, campo(0, 0, "ENDERECO_TRANSPORTADORA")),
                   em(p.cidade, campo(0, 0, "CIDADE_TRANSPORTADORA")), em(p.ufTransp, campo(0, 0, "UF_TRANSPORTADORA")),
                   em(p.inscricao, campo(0, 0, "INSCRICAO_ESTADUAL_TRANSP")), em(p.volumes, campo(0, 0, "QUANTIDADE_VOLUMES")),
                   em(p.especie, campo(0, 0, "ESPECIE_VOLUMES")),
                   em(p.bruto, celulas::numero(0, 0, "PESO_BRUTO", QStringLiteral("#,##0.000"), Alinhamento::Direita, 9)),
                   em(p.liquido, celulas::numero(0, 0, "PESO_LIQUIDO", QStringLiteral("#,##0.000"), Alinhamento::Direita, 9))})
    l.rodape.push_back(c);
  l.continuada = asteriscos(p.asteriscos);
  l.refL0 = p.referencias;
  l.refL1 = 78;
  l.refColuna = 3;
  return l;
}

}  // namespace zorda::layouts::devolucao
