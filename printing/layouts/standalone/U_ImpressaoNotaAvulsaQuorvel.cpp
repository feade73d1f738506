/*
 * Describes a single-sheet form as data and leaves the printing to the shared executa routine.
 * monta fills one LayoutAvulsa with header, titles, items and footer; layoutQuorvel keeps the
 * result, and ImprimeNotaAvulsaQuorvel passes it on with the owner and the printer. Cells name a
 * query column and a position, so a renamed column or a moved block is changed in monta alone.
 */
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaQuorvel.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// BrancosEsquerda to the width.
Celula alinhado(Celula c, int largura) {
  // The cell arrives by value, so this changes a copy; it gives a plain text cell the padding that
  // numero takes as arguments.
  c.alinha = Alinhamento::Pad;
  c.largura = largura;
  return c;
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaQuorvel";
  l.linhas = 66, l.colunas = 160, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S20cpp;
  l.gerenciador = true;  // through the spooler; the preview stays as the host set it
  // No cell below names these columns; the two substitution boxes of the totals, at 85 and 115,
  // carry nullptr instead of a name.
  l.colunasOmitidas = {QStringLiteral("HORA_SAIDA"), QStringLiteral("BASE_ICMS_SUBSTITUICAO"),
                       QStringLiteral("VALOR_ICMS_SUBSTITUICAO")};
  l.itensDaLinha = true;  // the line's own unit: '0' zeroes the unit price
  l.cabecalho = junta({
      {
        fixo(4, 96, QStringLiteral("XX")),
        comEstilo(campo(4, 128, "NUMERO_TEXTO"), TTipoFonte::comp12),
        campo(9, 1, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(9, 52, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(12, {{1, "NOME_CLIENTE"}, {96, "CNPJ_CPF_CLIENTE"}, {138, "DATA_EMISSAO"}}),
      campos(14, {{1, "ENDERECO_CLIENTE"}, {83, "BAIRRO_CLIENTE"}, {111, "CEP_CLIENTE"}, {138, "DATA_SAIDA"}}),
      campos(16, {{1, "CIDADE_CLIENTE"}, {68, "FONE_CLIENTE"}, {89, "UF_CLIENTE"}, {96, "INSCRICAO_CLIENTE"}}),
  });
  // From line 18 to 21, the line before the items: later titles are not printed.
  l.titulosCorridos = TitulosCorridos{18, 146, 10, 21};
  l.linhaAntesDosItens = 21;
  // Item cells have row 0 because the item's line is known only while printing.
  l.item = {
      alinhado(campo(0, 1, "CODIGO_PRODUTO"), 5),
      campo(0, 76, "Codigo_Classificacao", 4),
      campo(0, 84, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 93, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 97, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 108, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
      numero(0, 127, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 145, "ICMS", QStringLiteral("#0.0")),
  };
  l.colunaDescricao = 9;
  l.larguraDescricao = 0;  // whole, on the item's one line
  l.observacaoCorpo = {150, 2, 9, 0}, l.observacaoGrupo = {143, 3, 9, 0}, l.colunaFrete = 11;
  l.linhaLivreAbaixoDe = 12, l.limiteItens = 13;
  l.rodape = junta({
      valores(41, {{19, "BASE_ICMS"}, {50, "IMPOSTO_ICMS"}, {85, nullptr}, {115, nullptr},
                   {140, "TOTAL_PRODUTOS"}}, kValor),
      {
        campo(43, 19, "FRETE_IMPRESSO"),
      },
      valores(43, {{50, nullptr}, {85, "DESPESAS_ACESSORIAS"}, {115, "VALOR_TOTAL_IPI"}, {140, "VALOR_TOTAL"}}, kValor),
      transportadora(46, {2, 73, 79, 105}, 48, {2, 70, 97, 105}),
      volumes(50, {11, 20, 105, 138}, QStringLiteral("###.000")),
  });
  return l;
}

}  // namespace

const LayoutAvulsa& layoutQuorvel() {
  // Built on the first call and shared by later ones, so it must hold nothing that depends on a
  // particular invoice.
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaQuorvel(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutQuorvel(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
