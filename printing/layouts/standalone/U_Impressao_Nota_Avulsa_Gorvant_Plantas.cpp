// The plant forms of Gorvant (96 x 150): one base table, the Sorvalde form's, and the Quintaro form
// as that table with its own positions; the Sorvalde bottom section is the only code of its own.

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"

#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/dataset.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <map>

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kUnitario = QStringLiteral("###,###,##0.0000");

// The cut comes after the label is joined: "Cliente: " takes 9 of the 52 characters, which leaves
// 43 for the name.
QString cliente52(const Registro& r) {
  return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("NOME_CLIENTE"))).left(52);
}

// The Sorvalde form.
LayoutAvulsa base() {
  LayoutAvulsa l;
  l.linhas = 96, l.colunas = 150;
  l.cabecalho = junta({
      {
        fixo(3, 87, QStringLiteral("XX")),
        comEstilo(campo(3, 120, "NUMERO_TEXTO"), TTipoFonte::comp12),
        campo(8, 5, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(8, 48, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(11, {{5, "NOME_CLIENTE"}, {92, "CNPJ_CPF_CLIENTE"}, {123, "DATA_EMISSAO"}}),
      campos(13, {{5, "ENDERECO_CLIENTE"}, {81, "BAIRRO_CLIENTE"}, {104, "CEP_CLIENTE"}, {123, "DATA_SAIDA"}}),
      campos(15, {{5, "CIDADE_CLIENTE"}, {61, "FONE_CLIENTE"}, {83, "UF_CLIENTE"}, {123, "HORA_SAIDA"},
                  {92, "INSCRICAO_CLIENTE"}}),
  });
  l.titulos.vagas = {{17, {12, 38, 57}}, {17, {79, 104, 123}}, {18, {12, 38, 57}}, {18, {79, 104, 123}}, {19, {79, 104, 123}}};
  l.titulos.celulas = {campo(0, 0, "numero_titulo"), campo(0, 0, "data_vencimento"),
                       numero(0, 0, "valor", kValor, Alinhamento::Direita, 10)};
  l.linhaAntesDosItens = 21;
  l.item = {
      numero(0, 6, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      numero(0, 68, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      campo(0, 78, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 82, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 91, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 104, "VALOR_UNITARIO", kUnitario, Alinhamento::Pad, 12),
      numero(0, 122, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 134, "ICMS", QStringLiteral("#0.0")),
  };
  l.colunaDescricao = 16, l.observacaoCorpo = {122, 2, 16, 0}, l.observacaoGrupo = {122, 3, 16, 11}, l.colunaFrete = 16;
  l.rodape = junta({
      valores(43, {{21, "BASE_ICMS"}, {46, "IMPOSTO_ICMS"}, {75, "BASE_ICMS_SUBSTITUICAO"},
                   {101, "IMPOSTO_ICMS_SUBSTITUICAO"}, {126, "TOTAL_PRODUTOS"}}, kValor),
      {
        campo(45, 21, "FRETE_IMPRESSO"),
      },
      valores(45, {{46, nullptr}, {75, "DESPESAS_ACESSORIAS"}, {101, "VALOR_TOTAL_IPI"}, {126, "VALOR_TOTAL"}}, kValor),
      transportadora(48, {5, 89, 92, 120}, 50, {5, 74, 102, 120}),
      volumes(52, {11, 32, 100, 120}, QStringLiteral("###.00")),
  });
  l.produzidoLinha = 55, l.produzidoColuna = 5, l.produzidoFatiado = Fatiado{48, 3, 5, 0};
  l.observacaoAdicional = {48, 6, 5, 0};
  l.linhaResumo = 54, l.colunasResumo = {54, 63, 76, 95, 111};
  // Pairs of line and column, four to a line: 62 first, then 63.
  l.classificacoes = {{62, 54}, {62, 70}, {62, 86}, {62, 102}, {63, 54}, {63, 70}, {63, 86}, {63, 102}};
  l.canhoto = {
      campo(66, 20, "DATA_EMISSAO"),
      calculo(66, 36, cliente52),
      valorTotalDoCanhoto(66, 90, kValor),
      comEstilo(campo(66, 118, "NUMERO_TEXTO"), TTipoFonte::comp12),
  };
  return l;
}

// The Sorvalde bottom section: the client, the number and the date again, then every item once more.
void secaoSorvalde(ContextoAvulsa& c) {
  static const Tabela cabecalho = {campo(70, 11, "NOME_CLIENTE", 52), campo(70, 75, "NUMERO_TEXTO"),
                                   campo(70, 114, "DATA_EMISSAO")};
  static const Tabela item = {
      numero(0, 9, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      calculo(0, 17,
              [](const Registro& r) {
                // Accents go first, then the text is brought to one line, and the cut to 50 comes
                // last, so it counts the characters that are really printed.
                return framework::TextoEmLinha(rotinas::RetiraAcentos(r.texto(QStringLiteral("DESCRICAO")))).left(50);
              }),
      numero(0, 101, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 108, "VALOR_UNITARIO", kUnitario, Alinhamento::Pad, 12),
      numero(0, 122, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
  };
  imprimeTabela(c.rd, cabecalho, c.nota);
  int linha = 71;
  // The items are read a second time, hence the rewind with first(). The dataset is left at its
  // end, so a later reader has to rewind it again.
  for (c.itens.first(); !c.itens.eof(); c.itens.next())
    imprimeTabela(c.rd, item, Registro(&c.itens), ++linha);
}

using Posicao = std::pair<int, int>;

// The table with some cells moved: (line, column) of the base form -> the other form's.
void move(Tabela& t, const std::map<Posicao, Posicao>& para) {
  // Each cell is looked up once, by the position it had on entry, so a target that equals another
  // entry's source is not moved twice within one call. Cells without an entry stay put, and an
  // entry that matches no cell does nothing, which makes a changed column in base() easy to miss.
  for (Celula& c : t) {
    auto it = para.find({c.linha, c.coluna});
    if (it != para.end()) {
      c.linha = it->second.first;
      c.coluna = it->second.second;
    }
  }
}
// Takes every cell now on the line, including those an earlier call put there, so the order of
// successive calls matters.
void moveLinha(Tabela& t, int de, int para) {
  for (Celula& c : t)
    if (c.linha == de)
      c.linha = para;
}

LayoutAvulsa sorvalde() {
  LayoutAvulsa l = base();
  l.procedimento = "ImprimeNotaAvulsaGorvantSorvalde", l.nomeSubstituicaoImposto = true;
  // Only this form sets the hook; quintaro() starts from its own copy of the base and leaves it
  // unset.
  l.secaoPropria = &secaoSorvalde;
  return l;
}

// The Quintaro form: the base table at its own positions, four title slots, every statement tagged.
LayoutAvulsa quintaro() {
  LayoutAvulsa l = base();
  l.procedimento = "ImprimeNotaAvulsaGorvantQuintaro", l.marca = QStringLiteral("/*PRG#7919*/");
  // The keys are positions in base(), so a cell moved there needs its key changed here. Cells not
  // listed keep the base place, such as the phone at 15, 61.
  move(l.cabecalho, {{{3, 87}, {2, 85}}, {{3, 120}, {2, 120}}, {{8, 5}, {7, 5}}, {{8, 48}, {7, 47}}, {{11, 5}, {10, 5}},
                     {{11, 92}, {11, 88}}, {{13, 5}, {12, 5}}, {{13, 104}, {13, 103}}, {{15, 5}, {14, 5}},
                     {{15, 83}, {15, 81}}});
  l.titulos.vagas.pop_back();
  l.linhaAntesDosItens = 20;
  move(l.item, {{{0, 68}, {0, 72}}, {{0, 78}, {0, 83}}, {{0, 82}, {0, 87}}, {{0, 104}, {0, 100}}, {{0, 122}, {0, 118}},
                {{0, 134}, {0, 133}}});
  moveLinha(l.rodape, 43, 39);
  moveLinha(l.rodape, 45, 41);
  // Only the field name changes; the cell keeps its column, 101, and the line it was just moved
  // to, 39.
  for (Celula& c : l.rodape)
    if (c.campo == QLatin1String("IMPOSTO_ICMS_SUBSTITUICAO"))
      c.campo = QStringLiteral("VALOR_ICMS_SUBSTITUICAO");
  move(l.rodape, {{{48, 89}, {45, 89}}, {{48, 92}, {45, 91}}, {{48, 120}, {45, 120}}, {{50, 5}, {46, 5}},
                  {{52, 100}, {49, 100}}, {{52, 120}, {49, 120}}});
  moveLinha(l.rodape, 48, 44);
  moveLinha(l.rodape, 50, 47);
  moveLinha(l.rodape, 52, 48);
  l.produzidoLinha = 51;
  l.linhaResumo = 51;
  // The first of each pair is the line: 62 becomes 59 and 63 becomes 60, with the columns
  // unchanged.
  for (auto& p : l.classificacoes)
    p.first -= 3;
  moveLinha(l.canhoto, 66, 64);
  return l;
}

}  // namespace

const LayoutAvulsa& layoutGorvantSorvalde() {
  // Built once, on the first call; later calls return the same object.
  static const LayoutAvulsa l = sorvalde();
  return l;
}
const LayoutAvulsa& layoutGorvantQuintaro() {
  static const LayoutAvulsa l = quintaro();
  return l;
}

void ImprimeNotaAvulsaGorvantSorvalde(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantSorvalde(), owner, impressora);
}
void ImprimeNotaAvulsaGorvantQuintaro(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantQuintaro(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
