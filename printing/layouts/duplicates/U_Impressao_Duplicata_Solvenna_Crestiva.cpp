// Solvenna's and Crestiva's duplicates: text-file forms over the list's base statement.

#include "printing/layouts/duplicates/clientes.h"

namespace zorda::layouts::duplicatas {

namespace {

// Settings common to both customers. No statement is set because the selection is the list's base
// one, so the field names in the line tables must be columns of that statement. The line table is
// left for the caller to fill.
Membro membroBase(const char* exportacao, const char* arquivo) {
  Membro m;
  m.exportacao = exportacao;
  m.caminho = Caminho::ArquivoTexto;
  m.selecao = Selecao::Base;
  m.recurso = true;
  m.recursoGuardaSql = true;
  m.marca = true;
  m.arquivo = QString::fromLatin1(arquivo);
  return m;
}

// invoice number, value, title number, due date after their blank runs
LinhaTexto linhaValores(int linha, int antes, int antesVencimento) {
  // The two runs of 17 are fixed here, so changing them moves both customers' forms. With 38 and 9
  // the line is 38 blanks, the invoice number, 17 blanks, the value, 17 blanks, the title number,
  // 9 blanks and the due date.
  return {linha,
          {brancos(antes), campo(QStringLiteral("nota_saida"), Formato::Nota), brancos(17),
           campo(QStringLiteral("valor"), Formato::Valor), brancos(17), campo(QStringLiteral("numero_titulo")),
           brancos(antesVencimento), campo(QStringLiteral("data_vencimento"), Formato::Data)}};
}

// For a line with a single field: 47 blanks put its first character in column 48.
LinhaTexto linhaCampo(int linha, int antes, const char* nome) { return {linha, {brancos(antes), campo(QLatin1String(nome))}}; }

}  // namespace

const Membro& membroSolvenna() {
  static const Membro m = [] {
    Membro m = membroBase("ex_impressao_duplicata_solvenna", "Dup.txt");
    m.linhas = {
        {6, {brancos(90), campo(QStringLiteral("data_emissao"), Formato::Data)}},
        linhaValores(10, 38, 9),
        linhaCampo(17, 47, "razao_social"),
        linhaCampo(18, 47, "endereco"),
        {19, {brancos(47), campo(QStringLiteral("descricao"), Formato::Aparado), brancos(54), campo(QStringLiteral("uf"))}},
        {20,
         {brancos(47), campo(QStringLiteral("descricao")), fixo(QStringLiteral(" - ")), campo(QStringLiteral("uf")), brancos(43),
          campo(QStringLiteral("cep"))}},
        linhaCampo(21, 47, "endereco"),
        {22, {brancos(47), campo(QStringLiteral("cgc")), brancos(43), campo(QStringLiteral("inscricao_estadual"))}},
        {25, {brancos(47), fatia(1)}},
        {26, {brancos(47), fatia(2)}},
        {27, {brancos(47), fatia(3)}},
    };
    return m;
  }();
  return m;
}

const Membro& membroCrestiva() {
  static const Membro m = [] {
    // The escaped backslash gives a file at the root of drive C, while Solvenna's name has no
    // folder.
    Membro m = membroBase("ex_impressao_duplicata_crestiva", "C:\\Dup.txt");
    m.linhas = {
        {8, {brancos(90), campo(QStringLiteral("data_emissao"), Formato::Data)}},
        linhaValores(11, 38, 9),
        linhaCampo(16, 47, "razao_social"),
        linhaCampo(17, 47, "endereco"),
        {18,
         {brancos(47), campo(QStringLiteral("descricao"), Formato::Aparado), brancos(11), campo(QStringLiteral("uf")), brancos(8),
          campo(QStringLiteral("cep"))}},
        {19, {brancos(47), campo(QStringLiteral("descricao")), fixo(QStringLiteral(" - ")), campo(QStringLiteral("uf"))}},
        {20, {brancos(47), campo(QStringLiteral("cgc")), brancos(43), campo(QStringLiteral("inscricao_estadual"))}},
        {22, {brancos(47), fatia(1)}},
        {23, {brancos(47), fatia(2)}},
        {24, {brancos(47), fatia(3)}},
    };
    return m;
  }();
  return m;
}

void ImprimeDuplicataSolvenna(FormaLista* F_Nota_Faturada) { executa(membroSolvenna(), F_Nota_Faturada); }
void ImprimeDuplicataCrestiva(FormaLista* F_Nota_Faturada) { executa(membroCrestiva(), F_Nota_Faturada); }

}  // namespace zorda::layouts::duplicatas
