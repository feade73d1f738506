/*
 * Lays out a one-area invoice page as data and lets executa print it. monta combines the header,
 * the item line, the carry-over settings for invoices that run past one page, the footer and the
 * stub into one LayoutAvulsa. layoutTrevolda builds it on first use and keeps it, and the print
 * function passes it on. Footer positions appear twice, once as fields and once as asterisks, and
 * the two sets must agree.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Trevolda.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// Only the district's column differs between the pages: monta passes 79 for the first page and 90
// for continuation pages.
Tabela cabecalho(int colunaBairro) {
  return {
      comEstilo(campo(4, 144, "NUMERO_TEXTO"), TTipoFonte::comp12),
      comEstilo(fixo(8, 102, QStringLiteral("XX")), TTipoFonte::comp12),
      campo(14, 2, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(14, 49, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      campo(17, 2, "NOME_CLIENTE"),
      campo(17, 104, "CNPJ_CPF_CLIENTE"),
      campo(17, 148, "DATA_EMISSAO"),
      campo(19, 4, "ENDERECO_CLIENTE"),
      campo(19, colunaBairro, "BAIRRO_CLIENTE"),
      campo(19, 124, "CEP_CLIENTE"),
      campo(19, 148, "DATA_SAIDA"),
      campo(21, 4, "CIDADE_CLIENTE"),
      campo(21, 66, "FONE_CLIENTE"),
      campo(21, 95, "UF_CLIENTE"),
      campo(21, 106, "INSCRICAO_CLIENTE"),
  };
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaTrevolda";
  l.linhas = 66, l.colunas = 166, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S20cpp;
  l.confirmacao = LayoutAvulsa::Confirmacao::DepoisDoCabecalho, l.setup = false, l.itensDaLinha = true;
  l.cabecalho = cabecalho(79);
  l.linhaAntesDosItens = 23;
  l.item = {
      numero(0, 2, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      numero(0, 72, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      campo(0, 83, "Codigo_Classificacao", 4),
      campo(0, 88, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 94, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 99, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 119, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
      numero(0, 145, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 156, "ICMS", QStringLiteral("#0.0")),
  };
  // Five slices of 40 hold 200 characters; from column 12 a slice ends at 51, well before the
  // weight at 72.
  l.colunaDescricao = 12, l.larguraDescricao = 40, l.quantasDescricao = 5, l.observacaoGrupo.coluna = 6;
  l.observacaoGrupo.larguras = {139, 159, 152};
  l.linhaObservacaoGrupo = 35;

  // A reference, so the settings land in l itself; a copy would be lost on return.
  Transporte& t = l.transporte;
  t.capacidade = 10;
  t.linhaAposQuebra = 24;
  t.cabecalho = cabecalho(90);
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaEntrada = 10;
  t.mascaraEntrada = kValor;
  const QString oito = QStringLiteral("********"), dezesseis(16, u'*');
  for (int linha : {42, 44})
    for (int coluna : {12, 44, 80, 110, 138})
      t.mascaras.push_back(fixo(linha, coluna, QStringLiteral("******")));
  // Carrier and volume places, in the same columns as transportadora and volumes in the footer
  // below.
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(47, 2, dezesseis), fixo(47, 98, QStringLiteral("**")), fixo(47, 102, oito), fixo(47, 128, oito),
                     fixo(49, 2, dezesseis), fixo(49, 82, dezesseis), fixo(49, 120, QStringLiteral("***")),
                     fixo(49, 128, QStringLiteral("*********")), fixo(51, 12, QStringLiteral("***")),
                     fixo(51, 20, QStringLiteral("*****")), fixo(51, 116, QStringLiteral("*******")),
                     fixo(51, 142, QStringLiteral("*******"))});
  // Same line, column and style as the number in the stub, so it stands in one place on continued
  // and last pages.
  t.numeroRodape = {comEstilo(campo(63, 144, "NUMERO_TEXTO"), TTipoFonte::expandido)};

  // Makes a reader for one of two slices of the body observation. The index is captured by value
  // because the returned lambda is kept in the layout and outlives this call. A text of up to 150
  // characters leaves the second slice empty, and value then yields an empty string instead of
  // failing.
  auto corpo = [](int de) {
    return [de](const Registro& r) { return Fatias(r.texto(QStringLiteral("OBSERVACOES_CORPO")), 150, 2).value(de); };
  };
  l.rodape = junta({
      valores(42, {{12, "BASE_ICMS"}, {44, "IMPOSTO_ICMS"}, {80, nullptr}, {110, nullptr},
                   {138, "TOTAL_PRODUTOS"}}, kValor),
      valores(44, {{12, "FRETE"}, {44, nullptr}, {80, "DESPESAS_ACESSORIAS"}, {110, "VALOR_TOTAL_IPI"},
                   {138, "VALOR_TOTAL"}}, kValor),
      {
        calculo(38, 2, corpo(0)),
        calculo(39, 2, corpo(1)),
      },
      transportadora(47, {2, 98, 102, 128}, 49, {2, 82, 120, 128}),
      volumes(51, {12, 20, 116, 142}, QStringLiteral("###.000")),
  });
  l.linhaResumo = 53, l.colunasResumo = {2, 11, 24, 49, 66};
  l.tituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  l.linhaAposResumo = 59, l.observacaoAdicional = {70, 7, 2, 0, 4, 57};
  for (int linha : {60, 61})
    for (int coluna : {2, 18, 34, 50})
      l.classificacoes.push_back({linha, coluna});
  l.canhoto = {
      clienteDoCanhoto(64, 30),
      valorTotalDoCanhoto(64, 95, kValor),
      comEstilo(campo(63, 144, "NUMERO_TEXTO"), TTipoFonte::expandido),
  };
  return l;
}

}  // namespace

const LayoutAvulsa& layoutTrevolda() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaTrevolda(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutTrevolda(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
