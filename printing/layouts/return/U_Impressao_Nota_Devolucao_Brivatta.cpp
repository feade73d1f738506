// The Brivatta return form as a description on the return frame.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Brivatta.h"

#include "framework/globallib/Documentos.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/printing/displayformat.h"

namespace zorda::layouts::devolucao {

// Builds the description of one return form as data and hands it to the shared executa routine,
// which gets the owner and printer unchanged. The description is built once, on first use, and
// then shared by later calls. Most cells name a column and a mask, while the lambdas compute their
// text from the Registro they are given, so they hold no state of a particular return. The carrier
// id formatter stands apart from the builder and is reached through one footer cell. Footer,
// continuation stars and item area share one line grid, so moving a cell in one list usually means
// moving its partner.
QString documentoDaTransportadoraBrivatta(const QString& cgc, const QString& tipo) {
  const bool temDigito = std::any_of(cgc.begin(), cgc.end(), [](QChar c) { return c.isDigit(); });
  if (cgc == QLatin1String(".") || !temDigito)
    return cgc;  // FormataCNPJ / FormataCPF cannot read an id without digits: printed as stored
  QString texto = cgc;
  if (tipo == QLatin1String("J"))
    return framework::FormataCNPJ(texto);
  if (tipo == QLatin1String("F"))
    return framework::FormataCPF(texto);
  return cgc;
}

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

Celula valor(int linha, int coluna, const char* nome) { return numero(linha, coluna, nome, kValor); }
bool kg(const Registro& r) { return r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG"); }
// Takes the cell by value and returns the copy with its condition set, replacing any condition it
// carried. The flag is captured by value because the lambda outlives this call.
Celula seKg(Celula c, bool quando) {
  c.condicao = [quando](const Registro& r) { return kg(r) == quando; };
  return c;
}
// Built twice, for the first form and for the continued ones; the issue date's column is the one
// thing that differs, 146 against 148.
Tabela cabecalho(int colunaEmissao) {
  return {
      fixo(3, 119, QStringLiteral("XX")),
      comEstilo(campo(3, 144, "NUMERO_TEXTO"), TTipoFonte::expandido),
      comEstilo(campo(8, 1, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      campo(8, 56, "CODIGO_NATUREZA_OPERACAO"),
      campo(11, 1, "RAZAO_SOCIAL_CLIENTE"),
      campo(11, 104, "DOCUMENTO_CLIENTE"),
      campo(11, colunaEmissao, "DATA_EMISSAO"),
      campo(13, 1, "ENDERECO_CLIENTE"),
      campo(13, 80, "BAIRRO_CLIENTE"),
      campo(13, 124, "CEP_CLIENTE"),
      campo(13, 146, "DATA_ENTRADA"),
      campo(15, 1, "CIDADE_CLIENTE"),
      campo(15, 66, "FONE_CLIENTE"),
      campo(15, 97, "UF_CLIENTE"),
      campo(15, 106, "INSCRICAO_ESTADUAL_CLIENTE"),
  };
}

LayoutDevolucao brivatta() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoBrivatta";
  l.marca = "/*PRG#7595*/";
  l.exigeCorrente = true;
  l.setup = false;
  l.linhas = 66;
  l.colunas = 96;
  l.lpp = printing::TLinha::Seis;
  l.fonte = printing::TSize::S20cpp;
  l.itens = FormaItens::ComDescontos;
  l.consulta.tipoPessoaTransportadora = true;
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::NotaEntradaNemIC, Momento::AposPaginas}};
  l.cabecalho = cabecalho(146);
  Transporte& t = l.transporte;
  t.cabecalhoContinuada = cabecalho(148);
  t.porPagina = 17;
  t.cheia = 17;
  t.cheiaContinuada = 16;
  t.antesDaLinha = true;
  t.soPositivo = true;
  t.colunaTransporte = 10;  // the carried-in line; the carried-out line goes to column 28
  t.deTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.mascaraDe = QStringLiteral("###,##0.00");
  t.colunaTransporteA = 28;
  t.aTransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.mascaraA = QStringLiteral("##,###,##0.00");
  l.linhaBase = 18;
  l.produto = {
      preenchido(0, 2, "CODIGO_PRODUTO", QStringLiteral("#######"), 7),
      calculo(0, 14,
              [](const Registro& r) {
                // The cut to 40 characters comes before the suffix is added, so a long description
                // cannot push the quantity out of a KG row.
                const QString d = r.texto(QStringLiteral("DESCRICAO_PRODUTO")).left(40);
                return kg(r) ? d + QStringLiteral(" - ") +
                                   r.pelaMascara(QStringLiteral("QUANTIDADE"), QStringLiteral("00#.###"))
                             : d;
              }),
      preenchido(0, 55, "PESO", QStringLiteral("#,###,###.000"), 12),
      campo(0, 77, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 85, "CODIGO_UNIDADE_MEDIDA", 3),
      seKg(preenchido(0, 91, "PESO", QStringLiteral("#,###,###.000"), 12), true),
      seKg(numero(0, 94, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7, Quando::NaoZero), false),
      preenchido(0, 106, "VALOR_UNITARIO", kValor, 10),
      preenchido(0, 126, "VALOR_TOTAL_PRODUTO", kValor, 10),
      numero(0, 140, "ALIQUOTA_ICMS", QStringLiteral("#0.0")),
  };
  // The discount shares column 126 with the product total, so both amounts line up, and it is left
  // out unless it is greater than zero.
  l.descricao = {
      campo(0, 14, "DESCRICAO_PRODUTO", 40),
      numero(0, 126, "VALOR_DESCONTO", QStringLiteral("#,0.00;0"), Alinhamento::Pad, 10, Quando::MaiorQueZero),
  };
  const auto fatia = [](int linha, int de) {
    return calculo(linha, 1, [de](const Registro& r) {
      return framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO"))).mid(de, 152);
    });
  };
  l.rodape = {
      fatia(37, 0), fatia(38, 152), fatia(39, 304),
      valor(42, 12, "BASE_ICMS"), valor(42, 44, "IMPOSTO_ICMS"), fixo(42, 80, QStringLiteral("0,00")),
      fixo(42, 110, QStringLiteral("0,00")), valor(42, 138, "TOTAL_PRODUTOS"),
      valor(44, 12, "FRETE"), fixo(44, 44, QStringLiteral("0,00")), valor(44, 80, "DESPESAS_ACESSORIAS"),
      valor(44, 110, "VALOR_TOTAL_IPI"), valor(44, 138, "VALOR_TOTAL"),
      campo(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(47, 94, "TIPO_FRETE"),
      comEstilo(campo(47, 102, "PLACA_VEICULO"), TTipoFonte::comp12),
      calculo(47, 128,
              [](const Registro& r) {
                // A type that is neither J nor F, an empty one included, leaves the id as stored.
                return documentoDaTransportadoraBrivatta(r.texto(QStringLiteral("CGC_TRANSPORTADORA")),
                                                         r.texto(QStringLiteral("TIPO_PESSOA_TRANSP")));
              }),
      campo(49, 1, "ENDERECO_TRANSPORTADORA"),
      campo(49, 82, "CIDADE_TRANSPORTADORA"),
      campo(49, 120, "UF_TRANSPORTADORA"),
      campo(49, 128, "INSCRICAO_ESTADUAL_TRANSP"),
      campo(51, 5, "QUANTIDADE_VOLUMES"),
      campo(51, 20, "ESPECIE_VOLUMES"),
      numero(51, 116, "PESO_BRUTO", QStringLiteral("###.00")),
      numero(51, 142, "PESO_LIQUIDO", QStringLiteral("###.00")),
  };
  // The last form's own number equals the page count, so PAGINAS serves for both: the third of
  // three reads "Folha 3 / 3".
  l.ultimaPagina = {calculo(59, 2, [](const Registro& r) {
    return QStringLiteral("Folha ") + r.texto(QStringLiteral("PAGINAS")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS"));
  })};
  // Each entry starts with the line and column of a rodape cell, from the totals down to the
  // volumes; the entries at column 2 answer cells at column 1. A footer cell that moves needs its
  // entry moved too.
  l.continuada = asteriscos({{42, 12, 6}, {42, 44, 6}, {42, 80, 6}, {42, 110, 6}, {42, 138, 6},
                             {44, 12, 6}, {44, 44, 6}, {44, 80, 6}, {44, 110, 6}, {44, 138, 6},
                             {47, 2, 16}, {47, 94, 2}, {47, 102, 8}, {47, 128, 8},
                             {49, 2, 16}, {49, 82, 16}, {49, 120, 3}, {49, 128, 9},
                             {51, 5, 3}, {51, 20, 5}, {51, 116, 7}, {51, 142, 7}});
  l.continuada.insert(l.continuada.begin(),
                      fixo(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")));
  // Here the current page comes from PAGINA, so the first of three forms reads "Folha 1 / 3 -
  // Continua...".
  l.continuada.push_back(calculo(59, 2, [](const Registro& r) {
    return QStringLiteral("Folha ") + r.texto(QStringLiteral("PAGINA")) + QStringLiteral(" / ") + r.texto(QStringLiteral("PAGINAS")) +
           QStringLiteral(" - Continua...");
  }));
  l.refL0 = 54;
  l.refL1 = 59;
  l.refColuna = 23;
  // The limit of 60 applies after the 9-character prefix, leaving 51 characters for the customer
  // name. The text then ends at column 99, ahead of the total at 105.
  l.canhoto = {
      calculo(63, 40, [](const Registro& r) { return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))).left(60); }),
      comPrefixo(valor(63, 105, "VALOR_TOTAL"), QStringLiteral("Valor Total: ")),
      comEstilo(campo(63, 144, "NUMERO_TEXTO"), TTipoFonte::expandido),
  };
  return l;
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid.
const LayoutDevolucao& layoutBrivatta() {
  static const LayoutDevolucao l = brivatta();
  return l;
}

void ImprimeNotaDevolucaoBrivatta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutBrivatta(), owner, impressora);
}

}  // namespace zorda::layouts::devolucao
