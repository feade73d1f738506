/*
 * Builds two sibling forms from one table of cells. Linhas carries the lines and the few columns
 * in which they differ; monta turns it into a LayoutAvulsa, and layoutCalvetto and layoutVilqueto
 * each keep their own result. Anything written as a literal in monta therefore changes both forms,
 * while a change to one form belongs in its Linhas values.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Calvetto.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tessik.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// Where the two forms place their blocks.
struct Linhas {
  // Filled by position in the two layout functions, a name followed by nineteen integers. A field
  // added or moved in the middle shifts the later values without a type error, so both lists must
  // change together.
  const char* procedimento;
  int numero, colunaNumero, saidaXX;  // saidaXX 0: no exit mark
  int natureza, cliente, dataSaida, endereco, cidade, titulos, antesDosItens, totais, transportadora;
  int colunaTipoFrete, colunaPlaca, enderecoTransportadora, volumes, adicional, resumo, classificacoes;
};

// A text cell aligned to the right within largura, for title fields that have no numeric mask.
Celula direita(int linha, int coluna, const char* nome, int largura) {
  Celula c = campo(linha, coluna, nome);
  c.alinha = Alinhamento::Direita;
  c.largura = largura;
  return c;
}

LayoutAvulsa monta(const Linhas& n) {
  LayoutAvulsa l;
  l.procedimento = n.procedimento;
  // Set in the shared builder, so the hand-over for company 3 applies to Vilqueto's form as well.
  l.linhas = 100, l.colunas = 165, l.redirecoes = {{3, &ImprimeNotaAvulsaTessik}}, l.itensDaLinha = true;
  l.cabecalho = {
      comEstilo(campo(n.numero, n.colunaNumero, "NUMERO_TEXTO"), TTipoFonte::comp12),
      campo(n.natureza, 12, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(n.natureza, 58, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      campo(n.cliente, 12, "NOME_CLIENTE"),
      campo(n.cliente, 110, "CNPJ_CPF_CLIENTE"),
      campo(n.cliente, 149, "DATA_EMISSAO"),
      campo(n.dataSaida, 149, "DATA_SAIDA"),
      campo(n.endereco, 12, "ENDERECO_CLIENTE"),
      campo(n.endereco, 86, "BAIRRO_CLIENTE"),
      campo(n.endereco, 120, "CEP_CLIENTE"),
      campo(n.cidade, 12, "CIDADE_CLIENTE"),
      campo(n.cidade, 66, "FONE_CLIENTE"),
      campo(n.cidade, 97, "UF_CLIENTE"),
      campo(n.cidade, 104, "INSCRICAO_CLIENTE"),
  };
  if (n.saidaXX > 0)
    l.cabecalho.push_back(fixo(n.saidaXX, 108, QStringLiteral("XX")));
  // Four title slots side by side. Cells 20 wide starting at 59, 85, 113 and 139 end at 78, 104,
  // 132 and 158, so neighbours do not touch.
  for (int c : {59, 85, 113, 139})
    l.titulos.vagas.push_back({n.titulos, {c, c, c}});
  // The rows 0, 2 and 3 count from the slot's line: with titles at 26, the number is on 26, the
  // due date on 28 and the value on 29. The three cells match the three columns given to each
  // slot.
  l.titulos.celulas = {direita(0, 0, "numero_titulo", 20), direita(2, 0, "data_vencimento", 20),
                       numero(3, 0, "valor", kValor, Alinhamento::Direita, 20)};
  l.linhaAntesDosItens = n.antesDosItens;
  l.item = {
      numero(0, 11, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      numero(0, 79, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      campo(0, 91, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 99, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 109, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 124, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
      numero(0, 145, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 157, "ICMS", QStringLiteral("#0.0")),
  };
  l.colunaDescricao = 20, l.larguraDescricao = 45, l.observacaoCorpo = {133, 2, 20, 0};
  l.observacaoGrupo = {133, 3, 20, 0}, l.limiteItens = 20;
  // Short names for the footer's base lines. The second row of totals is t + 3, so it follows the
  // first when that moves.
  const int t = n.totais, c = n.transportadora, e = n.enderecoTransportadora, v = n.volumes;
  l.rodape = {
      numero(t, 23, "BASE_ICMS", kValor),
      numero(t, 52, "IMPOSTO_ICMS", kValor),
      fixo(t, 83, QStringLiteral("0,00")),
      fixo(t, 111, QStringLiteral("0,00")),
      numero(t, 141, "TOTAL_PRODUTOS", kValor),
      campo(t + 3, 23, "FRETE_IMPRESSO"),
      fixo(t + 3, 52, QStringLiteral("0,00")),
      numero(t + 3, 83, "DESPESAS_ACESSORIAS", kValor),
      numero(t + 3, 111, "VALOR_TOTAL_IPI", kValor),
      numero(t + 3, 141, "VALOR_TOTAL", kValor),
      campo(c, 12, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(c, n.colunaTipoFrete, "TIPO_FRETE"),
      comEstilo(campo(c, n.colunaPlaca, "PLACA_VEICULO"), TTipoFonte::comp12),
      campo(c, 133, "CGC_TRANSPORTADORA"),
      campo(e, 12, "ENDERECO_TRANSPORTADORA"),
      campo(e, 87, "CIDADE_TRANSPORTADORA"),
      campo(e, 127, "UF_TRANSPORTADORA"),
      campo(e, 133, "INSCRICAO_ESTADUAL_TRANSP"),
      campo(v, 15, "QUANTIDADE_VOLUMES"),
      campo(v, 28, "ESPECIE_VOLUMES"),
      numero(v, 120, "PESO_BRUTO", QStringLiteral("###.000")),
      numero(v, 141, "PESO_LIQUIDO", QStringLiteral("###.000")),
  };
  // The tax breakdown: its header when it has rows, the rows below it, beside the additional
  // observation (which ends at column 81).
  l.linhaResumo = n.resumo;
  l.tituloResumo = QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota");
  // The breakdown starts at column 97 because the observation beside it takes columns 12 to 81.
  l.colunaTituloResumo = 97, l.colunasResumo = {98, 104, 117, 135, 152}, l.observacaoAdicional = {70, 6, 12, 0};
  l.linhaObservacaoAdicional = n.adicional;
  // Eight places, filled across the first line before the second.
  for (int linha : {n.classificacoes, n.classificacoes + 1})
    for (int coluna : {91, 107, 123, 139})
      l.classificacoes.push_back({linha, coluna});
  return l;
}

}  // namespace

const LayoutAvulsa& layoutCalvetto() {
  static const LayoutAvulsa l =
      monta({"ImprimeNotaAvulsaCalvetto", 4, 106, 6, 14, 18, 20, 21, 23, 26, 34, 61, 68, 99, 104, 71, 73, 79, 78, 85});
  return l;
}

const LayoutAvulsa& layoutVilqueto() {
  static const LayoutAvulsa l =
      monta({"ImprimeNotaAvulsaVilqueto", 1, 127, 0, 11, 15, 18, 18, 20, 23, 31, 58, 65, 102, 107, 67, 70, 76, 75, 82});
  return l;
}

void ImprimeNotaAvulsaCalvetto(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutCalvetto(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
