/*
 * Describes one standalone-invoice form as data and leaves the printing to executa(). monta()
 * fills a LayoutAvulsa with the page size, header, instalments, item columns, page carry-over,
 * footer and stub, placing cells by line and column on a grid of 88 by 165.
 * layoutKelvascosPirovane() builds it once and shares it as a constant, so a print call has
 * nothing of its own to set up.
 */
#include "printing/layouts/standalone/U_ImpressaoNotaAvulsaKelvascosPirovane.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kAsteriscos = QStringLiteral("********");

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaKelvascosPirovane";
  l.linhas = 88, l.colunas = 165, l.lpp = printing::TLinha::Oito, l.fonte = printing::TSize::S20cpp;
  l.gerenciador = true, l.marca = QStringLiteral("/*PRG#7962*/");
  l.cabecalho = junta({
      {
        fixo(3, 107, QStringLiteral("XX")),
        comEstilo(campo(3, 147, "NUMERO_TEXTO"), TTipoFonte::negrito | TTipoFonte::comp12),
        campo(9, 1, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(9, 62, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(12, {{1, "NOME_CLIENTE"}, {112, "CNPJ_CPF_CLIENTE"}, {142, "DATA_EMISSAO"}}),
      campos(14, {{1, "ENDERECO_CLIENTE"}, {83, "BAIRRO_CLIENTE"}, {120, "CEP_CLIENTE"}, {142, "DATA_SAIDA"}}),
      campos(16, {{1, "CIDADE_CLIENTE"}, {72, "FONE_CLIENTE"}, {101, "UF_CLIENTE"}, {107, "INSCRICAO_CLIENTE"},
                  {142, "HORA_SAIDA"}}),
      {
        comEstilo(campo(83, 147, "NUMERO_TEXTO"), TTipoFonte::comp12),
      },
  });
  l.extensoLinha = 19, l.extensoColuna = 17, l.extensoFatias = kTodasAsFatias;
  for (int i = 0; i < 7; ++i)
    l.titulos.vagas.push_back({18 + i, {107, 130, 149}});
  l.titulos.celulas = {campo(0, 0, "numero_titulo"), campo(0, 0, "data_vencimento"),
                       numero(0, 0, "valor", kValor, Alinhamento::Direita, 10)};
  l.linhaAntesDosItens = 23;
  l.item = {
      numero(0, 1, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 8),
      campo(0, 66, "Codigo_Classificacao", 5),
      campo(0, 73, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 79, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 85, "QUANTIDADE", QStringLiteral("000#.###"), Alinhamento::Direita, 8),
      numero(0, 104, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Direita, 10),
      numero(0, 136, "VALOR_TOTAL", kValor, Alinhamento::Direita, 10),
      numero(0, 150, "ICMS", QStringLiteral("#0.0")),
      numero(0, 157, "IPI", QStringLiteral("#0.0")),
  };
  // The description is not among the item cells. Its 45 characters from column 10 end at column
  // 54, clear of the classification at 66.
  l.colunaDescricao = 10, l.larguraDescricao = 45, l.quantasDescricao = kTodasAsFatias;
  l.observacaoCorpo = {150, kTodasAsFatias, 7, 0}, l.observacaoGrupo = {145, kTodasAsFatias, 11, 0}, l.colunaFrete = 11;
  l.transporte.limite = 32, l.transporte.mascara = QStringLiteral("##,###,##0.00");
  l.transporte.textoSaida = QStringLiteral("A TRANSPORTAR....           ");
  l.transporte.textoEntrada = QStringLiteral("DE TRANSPORTE....           "), l.transporte.colunaTexto = 10;
  for (int linha : {59, 61})
    for (int coluna : {17, 50, 82, 115, 150})
      l.transporte.mascaras.push_back(fixo(linha, coluna, kAsteriscos));
  // Columns 101 and 129 get shorter marks because eight asterisks would run into the neighbouring
  // fields at 107 and 135.
  l.transporte.mascaras.insert(l.transporte.mascaras.end(),
                               {fixo(64, 3, kAsteriscos), fixo(64, 107, kAsteriscos), fixo(64, 135, kAsteriscos),
                                fixo(64, 101, QStringLiteral("*")), fixo(66, 3, kAsteriscos), fixo(66, 76, kAsteriscos),
                                fixo(66, 135, kAsteriscos), fixo(66, 129, QStringLiteral("**")), fixo(68, 5, kAsteriscos),
                                fixo(68, 27, kAsteriscos), fixo(68, 125, kAsteriscos), fixo(68, 150, kAsteriscos)});
  l.rodape = junta({
      valores(59, {{17, "BASE_ICMS"}, {50, "IMPOSTO_ICMS"}, {82, "BASE_ICMS_SUBSTITUICAO"},
                   {115, "VALOR_ICMS_SUBSTITUICAO"}, {150, "TOTAL_PRODUTOS"}}, kValor),
      {
        campo(61, 17, "FRETE_IMPRESSO"),
      },
      valores(61, {{50, nullptr}, {82, "DESPESAS_ACESSORIAS"}, {115, "VALOR_TOTAL_IPI"}, {150, "VALOR_TOTAL"}}, kValor),
      transportadora(64, {3, 101, 107, 135}, 66, {3, 76, 129, 135}),
      volumes(68, {5, 27, 123, 150}, QStringLiteral("###.00"), Alinhamento::Direita, 10),
  });
  l.produzidoLinha = 71, l.produzidoColuna = 3, l.produzidoSempre = true, l.observacaoAdicional = {70, 2, 3, 0};
  l.linhaObservacaoAdicional = 72;
  l.canhoto = {
      clienteDoCanhoto(83, 35),
      valorTotalDoCanhoto(83, 100, kValor),
  };
  return l;
}

}  // namespace

const LayoutAvulsa& layoutKelvascosPirovane() {
  // Built on the first call, as monta() reads the constants kValor and kAsteriscos; the reference
  // returned stays valid until the program ends.
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaKelvascosPirovane(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutKelvascosPirovane(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
