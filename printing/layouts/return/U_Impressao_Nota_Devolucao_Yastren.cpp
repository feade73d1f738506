// The Yastren design on the return frame: the Yastren form, its company-6 form and the Trevolda form
// as three position sets of one description.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Yastren.h"

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The three sets below fill this struct by position, so a field added, removed or moved here must
// be changed at the same place in each of them. Between neighbouring int fields the compiler would
// accept a shifted value without complaint.
struct PosicoesYastren {
  int colunas;
  Pos marca;
  int natureza, cfop;  // line 9 (Trevolda 14): natureza column, cfop column
  int l0;              // the header's first line (nature); the others follow at +3, +5, +7
  int razao, documento, endereco, bairro, cidade, uf;
  // Columns on the item row. A zero in `peso` or `aliquotaIpi` leaves that column out of the
  // product table; `valorIpi` follows `aliquotaIpi`.
  int codigo, descricao, peso, situacao, unidade, quantidade, unitario, total, aliquota, aliquotaIpi, valorIpi;
  const char* mascaraAliquota;
  int linhaBase, linhaAposQuebra;
  int cat, t1, t2;  // lines: authorisation text, totals rows
  int transp, tipoFrete, placa, enderecoCidadeLinha, carrierCol, cidade2, uf2, especie, yastren;
  // Whether the footer prints gross and net weight.
  bool pesos;
  Pos folha, numeroRodape;
};

const PosicoesYastren kYastren{96, {4, 123}, 2, 49, 9, 2, 104, 4, 90, 4, 95,
                               2, 12, 55, 75, 81, 87, 100, 120, 136, 0, 0, "#0.0", 19, 20,
                               36, 39, 41, 44, 98, 102, 46, 2, 82, 120, 20, 50, true, {56, 2}, {62, 144}};
// No weight column here; the IPI rate and value take columns 142 and 150 instead, and the ICMS
// mask has no decimal.
const PosicoesYastren kEmpresa6{96, {4, 108}, 5, 50, 9, 5, 105, 5, 90, 5, 96,
                                6, 22, 0, 67, 75, 82, 97, 112, 135, 142, 150, "#0", 19, 19,
                                37, 39, 41, 44, 100, 104, 46, 4, 84, 122, 21, 52, false, {56, 3}, {62, 142}};
const PosicoesYastren kTrevolda{166, {8, 102}, 2, 49, 14, 2, 104, 4, 79, 4, 95,
                                2, 12, 72, 88, 94, 99, 119, 145, 156, 0, 0, "#0.0", 24, 21,
                                39, 42, 44, 47, 98, 102, 49, 2, 82, 120, 20, 50, false, {52, 2}, {63, 144}};

// Aligned by Alinhamento::Pad in spite of the name, and on offset 0, the item row itself.
Celula direita(int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(0, coluna, nome, mascara, Alinhamento::Pad, largura);
}

Tabela cabecalho(const PosicoesYastren& p) {
  return {
      fixo(p.marca.linha, p.marca.coluna, QStringLiteral("XX")),
      comEstilo(campo(4, 144, "NUMERO_TEXTO"), TTipoFonte::expandido),
      comEstilo(campo(p.l0, p.natureza, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      campo(p.l0, p.cfop, "CODIGO_NATUREZA_OPERACAO"),
      campo(p.l0 + 3, p.razao, "RAZAO_SOCIAL_CLIENTE"),
      campo(p.l0 + 3, p.documento, "DOCUMENTO_CLIENTE"),
      campo(p.l0 + 3, 148, "DATA_EMISSAO"),
      campo(p.l0 + 5, p.endereco, "ENDERECO_CLIENTE"),
      campo(p.l0 + 5, p.bairro, "BAIRRO_CLIENTE"),
      campo(p.l0 + 5, 124, "CEP_CLIENTE"),
      campo(p.l0 + 5, 148, "DATA_ENTRADA"),
      campo(p.l0 + 7, p.cidade, "CIDADE_CLIENTE"),
      campo(p.l0 + 7, 66, "FONE_CLIENTE"),
      campo(p.l0 + 7, p.uf, "UF_CLIENTE"),
      campo(p.l0 + 7, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
  };
}

}  // namespace

// Builds a fresh description on each call; the print functions keep one each in a static. A
// transporte.porPagina above zero selects imprimeComTransporte, provided folhaUnica and continuo
// are left without a limit, since those are tested first.
LayoutDevolucao layoutYastren(MembroYastren membro) {
  const PosicoesYastren& p = membro == MembroYastren::Yastren    ? kYastren
                             : membro == MembroYastren::Empresa6 ? kEmpresa6
                                                                 : kTrevolda;
  LayoutDevolucao l;
  l.procedimento = membro == MembroYastren::Yastren    ? "ImprimeNotaDevolucaoYastren"
                   : membro == MembroYastren::Empresa6 ? "ImprimeNotaDevolucaoYastrenEmpresa6"
                                                       : "ImprimeNotaDevolucaoTrevolda";
  if (membro == MembroYastren::Yastren)
    l.marca = "/*PRG#6214*/";
  // Only the main form redirects. The company-6 form has no redirection of its own, so the call
  // cannot come back to it in a circle.
  if (membro == MembroYastren::Yastren)
    l.redirecoes = {{6, &ImprimeNotaDevolucaoYastrenEmpresa6}};
  // executa redirects before it opens the print dialog, so a company-6 return is confirmed once,
  // by the company-6 form.
  l.exigeCorrente = true;
  l.setup = false;
  l.linhas = 66;
  l.colunas = p.colunas;
  l.lpp = printing::TLinha::Seis;
  l.fonte = printing::TSize::S20cpp;
  // The company-6 form asks for the item text with the product's IPI, which its two extra columns
  // print.
  l.itens = membro == MembroYastren::Empresa6 ? FormaItens::ComObservacoesCorpoIpiDoProduto : FormaItens::ComObservacoesCorpo;
  // Numbers then come from series 6 when controla_formulario is 1; otherwise the number of the
  // incoming note is printed.
  l.numero.serie6 = membro == MembroYastren::Trevolda;
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::NotaEntradaNemIC, Momento::AposPaginas}};
  l.cabecalho = cabecalho(p);
  Transporte& t = l.transporte;
  // Used to count the sheets, not to break them: 30 rows make 3 sheets, filled with 14, 13 and 3
  // rows when a carried total opens the later ones.
  t.porPagina = 13;
  t.cheia = 14;  // more than 13 rows, 12 once a carried-in line was printed
  t.cheiaContinuada = 13;
  // The carried-in line needs a sum above zero; without it the sheet keeps the larger capacity.
  t.soPositivo = true;
  t.linhaAposQuebra = p.linhaAposQuebra;
  t.colunaTransporte = 10;
  t.colunaTransporteA = 28;
  t.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.mascaraDe = QStringLiteral("###,##0.00");
  t.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.mascaraA = QStringLiteral("##,###,##0.00");
  // Rows without a product code but with an observation print their text from column 2, one line
  // per piece.
  t.colunaLinhasObservacao = 2;
  l.linhaBase = p.linhaBase;
  l.produto = {direita(p.codigo, "CODIGO_PRODUTO", QStringLiteral("#######"), 7), campo(0, p.descricao, "DESCRICAO_PRODUTO", 40)};
  if (p.peso > 0)
    l.produto.push_back(direita(p.peso, "PESO", QStringLiteral("#,###,###.000"), 12));
  l.produto.push_back(campo(0, p.situacao, "CODIGO_SITUACAO_TRIBUTARIA"));
  l.produto.push_back(campo(0, p.unidade, "CODIGO_UNIDADE_MEDIDA", 3));
  l.produto.push_back(direita(p.quantidade, "QUANTIDADE", QStringLiteral("00#.###"), 7));
  l.produto.push_back(direita(p.unitario, "VALOR_UNITARIO", kValor, 10));
  l.produto.push_back(direita(p.total, "VALOR_TOTAL_PRODUTO", kValor, 10));
  l.produto.push_back(numero(0, p.aliquota, "ALIQUOTA_ICMS", QLatin1String(p.mascaraAliquota)));
  // Appended together, so a set gives both IPI columns or neither.
  if (p.aliquotaIpi > 0) {
    l.produto.push_back(numero(0, p.aliquotaIpi, "ALIQUOTA_IPI", QStringLiteral("#0")));
    l.produto.push_back(numero(0, p.valorIpi, "VALOR_IPI", kValor));
  }
  // For rows with neither product code nor observation; the discount appears only when it is
  // greater than zero.
  l.descricao = {campo(0, 12, "DESCRICAO_PRODUTO", 40),
                 numero(0, 120, "VALOR_DESCONTO", QStringLiteral("#,0.00;0"), Alinhamento::Pad, 10, Quando::MaiorQueZero)};
  const int linhaVolumes = p.enderecoCidadeLinha + 2;
  l.rodape = {
      numero(p.t1, 12, "BASE_ICMS", kValor), numero(p.t1, 44, "IMPOSTO_ICMS", kValor), fixo(p.t1, 80, QStringLiteral("0,00")),
      fixo(p.t1, 110, QStringLiteral("0,00")), numero(p.t1, 138, "TOTAL_PRODUTOS", kValor),
      fixo(p.t2, 12, QStringLiteral("0,00")), fixo(p.t2, 44, QStringLiteral("0,00")), numero(p.t2, 80, "DESPESAS_ACESSORIAS", kValor),
      numero(p.t2, 110, "VALOR_TOTAL_IPI", kValor), numero(p.t2, 138, "VALOR_TOTAL", kValor),
      campo(p.transp, p.carrierCol, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(p.transp, p.tipoFrete, "TIPO_FRETE"),
      comEstilo(campo(p.transp, p.placa, "PLACA_VEICULO"), TTipoFonte::comp12),
      campo(p.transp, 128, "CGC_TRANSPORTADORA"),
      campo(p.enderecoCidadeLinha, p.carrierCol, "ENDERECO_TRANSPORTADORA"),
      campo(p.enderecoCidadeLinha, p.cidade2, "CIDADE_TRANSPORTADORA"),
      campo(p.enderecoCidadeLinha, p.uf2, "UF_TRANSPORTADORA"),
      campo(p.enderecoCidadeLinha, 128, "INSCRICAO_ESTADUAL_TRANSP"),
      campo(linhaVolumes, 12, "QUANTIDADE_VOLUMES"),
      campo(linhaVolumes, p.especie, "ESPECIE_VOLUMES"),
      fixo(linhaVolumes, p.yastren, QStringLiteral("YASTREN")),
  };
  if (p.pesos) {
    l.rodape.push_back(numero(linhaVolumes, 96, "PESO_BRUTO", QStringLiteral("#,##0.000"), Alinhamento::Direita, 9));
    l.rodape.push_back(numero(linhaVolumes, 118, "PESO_LIQUIDO", QStringLiteral("#,##0.000"), Alinhamento::Direita, 9));
  }
  // The last sheet shows the page count on both sides, as in "Folha 03 / 03"; it is printed only
  // when the return takes more than one sheet.
  l.ultimaPagina = {calculo(p.folha.linha, p.folha.coluna, [](const Registro& r) {
    return QStringLiteral("Folha ") + r.texto(QStringLiteral("PAGINAS")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS"));
  })};
  l.continuada = {fixo(p.cat, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"))};
  // Puts stars at the columns where the footer prints its totals, so a continued sheet shows no
  // amounts.
  for (int linha : {p.t1, p.t2})
    for (int coluna : {12, 44, 80, 110, 138})
      l.continuada.push_back(fixo(linha, coluna, QStringLiteral("******")));
  // Moves the star columns 20, 116 and 142 to 22, 118 and 144.
  const int d = membro == MembroYastren::Empresa6 ? 2 : 0;  // the company-6 form's carrier columns
  const std::vector<std::tuple<int, int, int>> asteriscos = {
      {p.transp, p.carrierCol, 16}, {p.transp, p.tipoFrete, 2}, {p.transp, p.placa, 8}, {p.transp, 128, 8},
      {p.enderecoCidadeLinha, p.carrierCol, 16}, {p.enderecoCidadeLinha, p.cidade2, 16}, {p.enderecoCidadeLinha, p.uf2, 3},
      {p.enderecoCidadeLinha, 128, 9}, {linhaVolumes, 12, 3}, {linhaVolumes, 20 + d, 5}, {linhaVolumes, 116 + d, 7},
      {linhaVolumes, 142 + d, 7}};
  // The qualification is needed: the local vector has the same name and hides the function.
  for (const Celula& c : devolucao::asteriscos(asteriscos))
    l.continuada.push_back(c);
  // PAGINA is defined on the record just before this table prints, giving for instance "Folha 01 /
  // 03 - Continua...".
  l.continuada.push_back(calculo(p.folha.linha, p.folha.coluna, [](const Registro& r) {
    return QStringLiteral("Folha ") + r.texto(QStringLiteral("PAGINA")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS")) +
           QStringLiteral(" - Continua...");
  }));
  l.refL0 = 53;
  l.refL1 = 58;
  l.refColuna = 23;
  // The receipt number goes on each sheet, continued or last.
  l.canhoto = {comEstilo(campo(p.numeroRodape.linha, p.numeroRodape.coluna, "NUMERO_TEXTO"), TTipoFonte::expandido)};
  return l;
}

void ImprimeNotaDevolucaoYastren(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutYastren(MembroYastren::Yastren);
  executa(l, owner, impressora);
}

// Reached through the redirection of the main form; it runs executa from the start, with its own
// check, dialog and description.
void ImprimeNotaDevolucaoYastrenEmpresa6(ui::TComponent* owner, printing::TRDprint* impressora) {
  static const LayoutDevolucao l = layoutYastren(MembroYastren::Empresa6);
  executa(l, owner, impressora);
}

}  // namespace zorda::layouts::devolucao
