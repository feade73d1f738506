// The one-page template: the description written once from a member's positions, and the five
// members' positions side by side, a field a line.

#include "printing/layouts/return/devolucao_gorvant.h"

#include <array>

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
// Used for the item prices and, through valor(), for the totals.
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,###,###.000");
// Volume weights in the footer use this shorter mask; the item weights use kPeso.
const QString kPesoVolumes = QStringLiteral("#,##0.000");

// Adds a cell at a fixed point of the form, or nothing when the member has no such point. The line
// alone decides: Pos{} is dropped, but a point with a line and column 0 would still be added at
// column 0.
void poe(Tabela& t, Pos p, Celula c) {
  if (p.linha <= 0)
    return;
  c.linha = p.linha;
  c.coluna = p.coluna;
  t.push_back(std::move(c));
}
// The counterpart for item rows, where the column decides and the line is set to 0. Quorvel's
// quantity column is 0, so its item table simply has no quantity cell.
void poeNaLinha(Tabela& t, int coluna, Celula c) {
  if (coluna <= 0)
    return;
  c.linha = 0;
  c.coluna = coluna;
  t.push_back(std::move(c));
}
// Builds the cell with Alinhamento::Pad, whereas the function of the same name in
// devolucao_continuo.cpp passes Alinhamento::Direita and takes the column. The position here comes
// later, from poeNaLinha.
Celula direita(const char* nome, const QString& mascara, int largura) {
  return numero(0, 0, nome, mascara, Alinhamento::Pad, largura);
}
// Passes no alignment or width, so the defaults of numero() apply.
Celula valor(const char* nome) { return numero(0, 0, nome, kValor); }

}  // namespace

// Turns one member's record into a complete description. Switches in the record set both the query
// options and the cells, so that a cell is not placed for data the query was not asked for;
// positions left at zero drop their cells in poe and poeNaLinha. The member differences therefore
// belong in pontos(), not in branches here.
LayoutDevolucao layoutFolhaUnica(const ColunasFolhaUnica& c) {
  LayoutDevolucao l;
  l.procedimento = c.procedimento;
  l.marca = c.etiqueta;
  l.linhas = c.linhas;
  l.colunas = c.colunas;
  l.lpp = c.lpp;
  l.fonte = printing::TSize::S20cpp;
  l.gerenciador = c.gerenciador;
  l.itens = FormaItens::ComDescontos;
  l.consulta.observacaoDaNotaEntrada = true;
  // One switch drives two query options and also the HORA_ENTRADA cell below; keep the three
  // together.
  l.consulta.horaEntrada = c.horaETipoNota;
  l.consulta.tipoNota = c.horaETipoNota;
  // The same flag chooses between real fields and constants for the two substitution totals in the
  // footer.
  l.consulta.substituicao = c.substituicao;
  l.consulta.semValidadeSuframa = c.semValidadeSuframa;
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::DevolucaoNemIC, Momento::AposPaginas}};

  // A reference into l, like p and r below: the cells go straight into the description that is
  // returned.
  Tabela& h = l.cabecalho;
  poe(h, c.marca, fixo(0, 0, QStringLiteral("XX")));
  poe(h, c.numero, comEstilo(campo(0, 0, "NUMERO_TEXTO"), TTipoFonte::expandido));
  // The two branches differ in the type alone; the field and its 40 are the same.
  poe(h, c.natureza, c.naturezaComp17 ? comEstilo(campo(0, 0, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17)
                                      : campo(0, 0, "DESCRICAO_NATUREZA_OPERACAO", 40));
  poe(h, c.cfop, campo(0, 0, "CODIGO_NATUREZA_OPERACAO"));
  poe(h, c.razao, campo(0, 0, "RAZAO_SOCIAL_CLIENTE"));
  poe(h, c.documento, campo(0, 0, "DOCUMENTO_CLIENTE"));
  poe(h, c.emissao, campo(0, 0, "DATA_EMISSAO"));
  poe(h, c.endereco, campo(0, 0, "ENDERECO_CLIENTE"));
  poe(h, c.bairro, campo(0, 0, "BAIRRO_CLIENTE"));
  poe(h, c.cep, campo(0, 0, "CEP_CLIENTE"));
  poe(h, c.entrada, campo(0, 0, "DATA_ENTRADA"));
  poe(h, c.cidade, campo(0, 0, "CIDADE_CLIENTE"));
  poe(h, c.fone, campo(0, 0, "FONE_CLIENTE"));
  poe(h, c.uf, campo(0, 0, "UF_CLIENTE"));
  poe(h, c.inscricao, campo(0, 0, "INSCRICAO_ESTADUAL_CLIENTE"));
  // The switch counts as well as the position: a member with a point for the hour but with
  // horaETipoNota off still gets no cell.
  if (c.horaETipoNota)
    poe(h, c.hora, campo(0, 0, "HORA_ENTRADA"));

  // The record holds the line of the first item, the layout the line just before it: Sorvalde's 22
  // becomes 21. The continuous forms give this base directly, so do not subtract there.
  l.linhaBase = c.primeiraLinhaItens - 1;
  Tabela& p = l.produto;
  // Mask and width change together. Quorvel is the member with the five-digit code, and its
  // description starts at column 9, eight columns after the code.
  poeNaLinha(p, c.codigo, c.codigoCinco ? direita("CODIGO_PRODUTO", QStringLiteral("#####"), 5)
                                        : direita("CODIGO_PRODUTO", QStringLiteral("#######"), 7));
  poeNaLinha(p, c.descricao, campo(0, 0, "DESCRICAO_PRODUTO", 40));
  poeNaLinha(p, c.quantidade, direita("QUANTIDADE", QStringLiteral("00#.###"), 7));
  poeNaLinha(p, c.classificacao, campo(0, 0, "CLASSIFICACAO_FISCAL", 5));
  poeNaLinha(p, c.situacao, campo(0, 0, "CODIGO_SITUACAO_TRIBUTARIA"));
  poeNaLinha(p, c.unidade, campo(0, 0, "CODIGO_UNIDADE_MEDIDA", 3));
  poeNaLinha(p, c.peso, direita("PESO", kPeso, 7));
  poeNaLinha(p, c.unitario, direita("VALOR_UNITARIO", kValor, 10));
  poeNaLinha(p, c.total, direita("VALOR_TOTAL_PRODUTO", kValor, 10));
  poeNaLinha(p, c.aliquota, numero(0, 0, "ALIQUOTA_ICMS", QStringLiteral("#0.0")));
  // The discount line is a table of its own, with its own columns: for Quorvel the text starts at
  // 11, not at 9 as the item description does.
  poeNaLinha(l.descricao, c.descontoDescricao, campo(0, 0, "DESCRICAO_PRODUTO", 40));
  poeNaLinha(l.descricao, c.descontoValor,
             numero(0, 0, "VALOR_DESCONTO", QStringLiteral("#,0.00;0"), Alinhamento::Pad, 10, Quando::MaiorQueZero));

  l.folhaUnica.limite = c.limite;
  l.folhaUnica.colunaObservacaoItem = c.observacaoItem;
  l.folhaUnica.larguraFatia = c.larguraFatia;
  l.folhaUnica.colunaFatia = c.colunaFatia;

  Tabela& r = l.rodape;
  // t1 and t2 fix the line of each totals row, so the calls give a column alone. A totals line of
  // 0 would drop the whole row, because poe tests the line.
  const auto t1 = [&](int coluna, Celula cel) { poe(r, {c.linhaTotais1, coluna}, std::move(cel)); };
  const auto t2 = [&](int coluna, Celula cel) { poe(r, {c.linhaTotais2, coluna}, std::move(cel)); };
  t1(c.base, valor("BASE_ICMS"));
  t1(c.icms, valor("IMPOSTO_ICMS"));
  // Without substitution the query is not asked for these amounts, so the boxes get a constant
  // instead of a field. Quintaro prints 0,00 at 39, 75 and at 39, 101, while Sorvalde prints the
  // two values at 43, 75 and 43, 101.
  t1(c.baseSt, c.substituicao ? valor("BASE_ICMS_SUBSTITUICAO") : fixo(0, 0, QStringLiteral("0,00")));
  t1(c.icmsSt, c.substituicao ? valor("IMPOSTO_ICMS_SUBSTITUICAO") : fixo(0, 0, QStringLiteral("0,00")));
  t1(c.produtos, valor("TOTAL_PRODUTOS"));
  t2(c.frete, valor("FRETE"));
  // No field stands behind this slot; the constant is the same for every member.
  t2(c.seguro, fixo(0, 0, QStringLiteral("0,00")));
  t2(c.despesas, valor("DESPESAS_ACESSORIAS"));
  t2(c.ipi, valor("VALOR_TOTAL_IPI"));
  t2(c.totalNota, valor("VALOR_TOTAL"));
  poe(r, c.transportadora, campo(0, 0, "RAZAO_SOCIAL_TRANSPORTADORA"));
  poe(r, c.tipoFrete, campo(0, 0, "TIPO_FRETE"));
  poe(r, c.placa, comEstilo(campo(0, 0, "PLACA_VEICULO"), TTipoFonte::comp12));
  poe(r, c.cgcTransportadora, campo(0, 0, "CGC_TRANSPORTADORA"));
  poe(r, c.enderecoTransportadora, campo(0, 0, "ENDERECO_TRANSPORTADORA"));
  poe(r, c.cidadeTransportadora, campo(0, 0, "CIDADE_TRANSPORTADORA"));
  poe(r, c.ufTransportadora, campo(0, 0, "UF_TRANSPORTADORA"));
  poe(r, c.inscricaoTransportadora, campo(0, 0, "INSCRICAO_ESTADUAL_TRANSP"));
  poe(r, c.volumes, campo(0, 0, "QUANTIDADE_VOLUMES"));
  poe(r, c.especie, campo(0, 0, "ESPECIE_VOLUMES"));
  // These two call numero() directly, since direita() would give them Alinhamento::Pad.
  poe(r, c.pesoBruto, numero(0, 0, "PESO_BRUTO", kPesoVolumes, Alinhamento::Direita, 9));
  poe(r, c.pesoLiquido, numero(0, 0, "PESO_LIQUIDO", kPesoVolumes, Alinhamento::Direita, 9));

  l.refL0 = c.referenciaDe;
  // The record names the last line of the block, the layout the line after it: Sorvalde's 55 to 60
  // is stored as 55 and 61. Zero must stay zero, otherwise a member without the block, such as
  // Quorvel, would get 0 and 1, a range of one line.
  l.refL1 = c.referenciaAte > 0 ? c.referenciaAte + 1 : 0;
  l.refColuna = c.referenciaColuna;
  // Goes to the fim table and not to the header. Sorvalde and Quintaro have the point, at 66, 118;
  // for the others poe drops it.
  poe(l.fim, c.numeroNovamente, comEstilo(campo(0, 0, "NUMERO_TEXTO"), TTipoFonte::expandido));
  if (c.listaInferior > 0) {
    l.folhaUnica.linhaListaInferior = c.listaInferior;
    Tabela& li = l.folhaUnica.listaInferior;
    poeNaLinha(li, 9, direita("CODIGO_PRODUTO", QStringLiteral("#######"), 7));
    poeNaLinha(li, 17, campo(0, 0, "DESCRICAO_PRODUTO", 40));
    poeNaLinha(li, 101, direita("PESO", kPeso, 7));
    poeNaLinha(li, 108, direita("VALOR_UNITARIO", kValor, 10));
    poeNaLinha(li, 122, direita("VALOR_TOTAL_PRODUTO", kValor, 10));
  }
  return l;
}

namespace {

// The six members' points, a field a line, in the order of the forms: GorvantSorvalde, GorvantQuintaro,
// Quorvel, Gorvant, Calvetto, Vilqueto; a member without the field keeps its default (0, Pos{}: not
// printed). Vilqueto: 86 x 160 at 8 lines an inch, the inbound invoice's number, no mark and no number
// at the foot; its freight slot prints the inbound invoice's FRETE.
const std::array<ColunasFolhaUnica, 6>& pontos() {
  // Built once, on the first call, and kept until the program ends, so the references returned by
  // the functions below stay valid. The array inside the lambda has the same name but is a
  // separate local, copied or moved out at the end.
  static const std::array<ColunasFolhaUnica, 6> f = [] {
    using C = ColunasFolhaUnica;
    // Declared without an initializer, so a field that gets no row below has just the default
    // written in its own declaration.
    std::array<C, 6> f;
    // Writes one field of the members in turn: the first value goes to f[0], the second to f[1],
    // and so on, the comma fold keeping that order. Nothing checks the count. A value left out in
    // the middle shifts the later ones to the wrong member, so an absent field needs its 0 or
    // Pos{}, and a seventh value would write past the array. Inside this lambda the name hides the
    // poe that fills tables.
    const auto poe = [&f](auto campo, const auto&... valores) {
      std::size_t i = 0;
      ((f[i++].*campo = valores), ...);
    };
    poe(&C::procedimento, "ImprimeNotaDevolucaoGorvantSorvalde", "ImprimeNotaDevolucaoGorvantQuintaro",
        "ImprimeNotaDevolucaoQuorvel", "ImprimeNotaDevolucaoGorvant", "ImprimeNotaDevolucaoCalvetto",
        "ImprimeNotaDevolucaoVilqueto");
    poe(&C::etiqueta, "", "/*PRG#7920*/", "", "", "", "");
    poe(&C::linhas, 96, 96, 66, 86, 86, 86);
    poe(&C::colunas, 150, 150, 160, 160, 160, 160);
    poe(&C::lpp, printing::TLinha::Oito, printing::TLinha::Oito, printing::TLinha::Seis,
        printing::TLinha::Oito, printing::TLinha::Oito, printing::TLinha::Oito);
    poe(&C::gerenciador, false, false, true, false, false, false);
    // A member set to true here needs a point in the hora row too; the two rows agree for all six.
    poe(&C::horaETipoNota, true, true, false, true, false, false);
    poe(&C::substituicao, true, false, false, true, false, false);
    poe(&C::semValidadeSuframa, false, false, false, false, false, true);
    poe(&C::marca, Pos{3, 100}, Pos{2, 85}, Pos{4, 96}, Pos{6, 116}, Pos{}, Pos{});
    poe(&C::numero, Pos{3, 120}, Pos{2, 120}, Pos{4, 128}, Pos{4, 117}, Pos{6, 113}, Pos{1, 127});
    poe(&C::natureza, Pos{8, 5}, Pos{7, 5}, Pos{9, 1}, Pos{12, 1}, Pos{14, 12}, Pos{11, 12});
    poe(&C::naturezaComp17, false, false, true, true, false, false);
    poe(&C::cfop, Pos{8, 48}, Pos{7, 47}, Pos{9, 52}, Pos{12, 51}, Pos{14, 56}, Pos{11, 59});
    // Do not assume one line across a band of the form. On Quintaro the fields at the left edge
    // sit a line higher than their neighbours: the name is on 10 and the document on 11, the
    // address on 12 and the district on 13, the city on 14 and the telephone on 15.
    poe(&C::razao, Pos{11, 5}, Pos{10, 5}, Pos{12, 1}, Pos{16, 1}, Pos{18, 12}, Pos{15, 12});
    poe(&C::documento, Pos{11, 92}, Pos{11, 88}, Pos{12, 96}, Pos{16, 96}, Pos{18, 101}, Pos{15, 114});
    poe(&C::emissao, Pos{11, 123}, Pos{11, 123}, Pos{12, 138}, Pos{16, 140}, Pos{18, 140}, Pos{15, 149});
    poe(&C::endereco, Pos{13, 5}, Pos{12, 5}, Pos{14, 1}, Pos{19, 1}, Pos{20, 12}, Pos{17, 12});
    poe(&C::bairro, Pos{13, 81}, Pos{13, 81}, Pos{14, 83}, Pos{19, 83}, Pos{20, 83}, Pos{17, 89});
    poe(&C::cep, Pos{13, 104}, Pos{13, 103}, Pos{14, 111}, Pos{19, 112}, Pos{20, 112}, Pos{17, 121});
    poe(&C::entrada, Pos{13, 123}, Pos{13, 123}, Pos{14, 138}, Pos{19, 140}, Pos{20, 140}, Pos{17, 149});
    poe(&C::cidade, Pos{15, 5}, Pos{14, 5}, Pos{16, 1}, Pos{21, 1}, Pos{23, 12}, Pos{20, 12});
    poe(&C::fone, Pos{15, 61}, Pos{15, 61}, Pos{16, 68}, Pos{21, 61}, Pos{23, 65}, Pos{20, 66});
    poe(&C::uf, Pos{15, 83}, Pos{15, 81}, Pos{16, 89}, Pos{21, 89}, Pos{23, 91}, Pos{20, 98});
    poe(&C::inscricao, Pos{15, 92}, Pos{15, 92}, Pos{16, 96}, Pos{21, 96}, Pos{23, 98}, Pos{20, 106});
    poe(&C::hora, Pos{15, 123}, Pos{15, 123}, Pos{}, Pos{21, 140}, Pos{}, Pos{});
    poe(&C::codigo, 6, 6, 1, 1, 12, 11);
    poe(&C::codigoCinco, false, false, true, false, false, false);
    poe(&C::descricao, 16, 16, 9, 11, 22, 21);
    // The 0 for Quorvel removes the column; the next row does the same for the classification of
    // four members.
    poe(&C::quantidade, 68, 72, 0, 60, 73, 79);
    poe(&C::classificacao, 0, 0, 76, 69, 0, 0);
    poe(&C::situacao, 78, 83, 84, 76, 85, 91);
    poe(&C::unidade, 82, 87, 93, 84, 91, 99);
    poe(&C::peso, 91, 91, 97, 97, 96, 109);
    poe(&C::unitario, 104, 100, 108, 113, 109, 124);
    poe(&C::total, 122, 118, 127, 135, 133, 145);
    poe(&C::aliquota, 134, 133, 145, 148, 147, 157);
    poe(&C::descontoDescricao, 16, 16, 11, 11, 22, 20);
    poe(&C::descontoValor, 122, 122, 135, 135, 133, 133);
    poe(&C::observacaoItem, 16, 16, 8, 8, 8, 8);
    // The real line of the first item; layoutFolhaUnica takes one off.
    poe(&C::primeiraLinhaItens, 22, 21, 22, 33, 29, 26);
    poe(&C::limite, 20, 20, 13, 20, 20, 20);
    poe(&C::larguraFatia, 122, 122, 141, 141, 133, 133);
    poe(&C::colunaFatia, 16, 16, 11, 11, 22, 22);
    // One line for all five boxes of the first totals row; the columns follow below, from base to
    // produtos, and the second row works the same way from frete to totalNota.
    poe(&C::linhaTotais1, 43, 39, 41, 56, 57, 58);
    poe(&C::linhaTotais2, 45, 41, 43, 59, 59, 61);
    poe(&C::base, 21, 21, 19, 19, 23, 23);
    poe(&C::icms, 46, 46, 50, 50, 52, 52);
    poe(&C::baseSt, 75, 75, 85, 85, 83, 83);
    poe(&C::icmsSt, 101, 101, 115, 115, 111, 111);
    poe(&C::produtos, 126, 126, 140, 145, 141, 141);
    poe(&C::frete, 21, 21, 19, 19, 23, 23);
    poe(&C::seguro, 46, 46, 54, 54, 52, 52);
    poe(&C::despesas, 75, 75, 85, 85, 83, 83);
    poe(&C::ipi, 101, 101, 115, 115, 111, 111);
    poe(&C::totalNota, 126, 126, 140, 145, 141, 141);
    // The left-edge offset on Quintaro returns here: carrier name on 44 and freight type on 45,
    // address on 46 and city on 47, volumes on 48 and weights on 49.
    poe(&C::transportadora, Pos{48, 5}, Pos{44, 5}, Pos{46, 2}, Pos{63, 2}, Pos{63, 12}, Pos{65, 12});
    poe(&C::tipoFrete, Pos{48, 89}, Pos{45, 89}, Pos{46, 73}, Pos{63, 95}, Pos{63, 93}, Pos{65, 102});
    poe(&C::placa, Pos{48, 92}, Pos{45, 91}, Pos{46, 79}, Pos{63, 100}, Pos{63, 100}, Pos{65, 107});
    poe(&C::cgcTransportadora, Pos{48, 120}, Pos{45, 120}, Pos{46, 105}, Pos{63, 126}, Pos{63, 126}, Pos{65, 133});
    poe(&C::enderecoTransportadora, Pos{50, 5}, Pos{46, 5}, Pos{48, 2}, Pos{65, 2}, Pos{65, 12}, Pos{67, 12});
    poe(&C::cidadeTransportadora, Pos{50, 74}, Pos{47, 74}, Pos{48, 70}, Pos{65, 90}, Pos{65, 85}, Pos{67, 87});
    poe(&C::ufTransportadora, Pos{50, 102}, Pos{47, 102}, Pos{48, 97}, Pos{65, 120}, Pos{65, 118}, Pos{67, 128});
    poe(&C::inscricaoTransportadora, Pos{50, 120}, Pos{47, 120}, Pos{48, 105},
        Pos{65, 126}, Pos{65, 124}, Pos{67, 133});
    poe(&C::volumes, Pos{52, 11}, Pos{48, 11}, Pos{50, 11}, Pos{68, 11}, Pos{68, 15}, Pos{70, 15});
    poe(&C::especie, Pos{52, 32}, Pos{48, 32}, Pos{50, 20}, Pos{68, 20}, Pos{68, 38}, Pos{70, 28});
    poe(&C::pesoBruto, Pos{52, 100}, Pos{49, 100}, Pos{50, 105}, Pos{68, 120}, Pos{68, 120}, Pos{70, 120});
    poe(&C::pesoLiquido, Pos{52, 120}, Pos{49, 120}, Pos{50, 138}, Pos{68, 146}, Pos{68, 141}, Pos{70, 141});
    // First and last line, both included. The zeros for Quorvel in these three rows belong
    // together and mean that it has no reference block.
    poe(&C::referenciaDe, 55, 51, 0, 72, 72, 74);
    poe(&C::referenciaAte, 60, 60, 0, 78, 78, 85);
    poe(&C::referenciaColuna, 5, 5, 0, 2, 12, 12);
    poe(&C::numeroNovamente, Pos{66, 118}, Pos{66, 118}, Pos{}, Pos{}, Pos{}, Pos{});
    poe(&C::listaInferior, 71, 0, 0, 0, 0, 0);
    return f;
  }();
  return f;
}

}  // namespace

// The index is the member's place in every row of pontos(), and nothing but this number ties the
// two together: reordering the rows' values means changing these functions as well.
const ColunasFolhaUnica& colunasGorvantSorvalde() {
  return pontos()[0];
}

const ColunasFolhaUnica& colunasGorvantQuintaro() {
  return pontos()[1];
}

const ColunasFolhaUnica& colunasQuorvel() {
  return pontos()[2];
}

const ColunasFolhaUnica& colunasGorvant() {
  return pontos()[3];
}

const ColunasFolhaUnica& colunasCalvetto() {
  return pontos()[4];
}

// The last index of the array. A further member needs a larger array size, both in the return type
// and inside pontos(), a value at the end of each row and its own function here.
const ColunasFolhaUnica& colunasVilqueto() {
  return pontos()[5];
}

}  // namespace zorda::layouts::devolucao
