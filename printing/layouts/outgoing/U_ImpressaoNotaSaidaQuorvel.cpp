#include "printing/layouts/outgoing/U_ImpressaoNotaSaidaQuorvel.h"

#include "billing/invoices/U_nota_faturada.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");

const Tabela& cabecalho() {
  static const Tabela t = junta({
      {
          fixo(4, 96, QStringLiteral("XX")),
          comEstilo(campo(4, 128, "NUMERO_TEXTO"), TTipoFonte::expandido),
          comEstilo(campo(9, 1, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
          calculo(9, 52,
                  [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
          campo(12, 1, "NOME_CLIENTE"),
          calculo(12, 96,
                  [](const Registro& r) {
                    return DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")),
                                              r.texto(QStringLiteral("TIPO_PESSOA")));
                  }),
          campo(12, 138, "DATA_EMISSAO"),
      },
      campos(14, {{1, "ENDERECO_CLIENTE"}, {83, "BAIRRO_CLIENTE"}, {111, "CEP_CLIENTE"}, {138, "DATA_SAIDA"}}),
      campos(16, {{1, "CIDADE_CLIENTE"}, {68, "FONE_CLIENTE"}, {90, "UF_CLIENTE"}}),
      {
          calculo(16, 96,
                  [](const Registro& r) {
                    return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E")
                               ? QStringLiteral("ISENTO")
                               : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
                  }),
      },
  });
  return t;
}

const Tabela& produto() {
  static const Tabela t = [] {
    Celula aliquota = numero(0, 145, "ALIQUOTA_ICMS", QStringLiteral("#0.0"));
    aliquota.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("FLAG_SUFRAMA")).toBool(); };
    return Tabela{
        numero(0, 1, "CODIGO_PRODUTO", QStringLiteral("#####"), Alinhamento::Pad, 5),
        campo(0, 9, "DESCRICAO", 40),
        campo(0, 76, "CODIGO_CLASSIFICACAO", 5),
        campo(0, 84, "CODIGO_SITUACAO_TRIBUTARIA"),
        campo(0, 93, "CODIGO_UNIDADE_MEDIDA", 3),
        numero(0, 97, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 7),
        numero(0, 108, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
        numero(0, 127, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
        aliquota,
    };
  }();
  return t;
}
const Tabela& descricao() {
  static const Tabela t = {campo(0, 9, "DESCRICAO", 40),
                           numero(0, 135, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10, Quando::MaiorQueZero)};
  return t;
}
const Tabela& descontoSuframa() {
  static const Tabela t = {numero(0, 135, "DESCONTO_SUFRAMA", kValor, Alinhamento::Pad, 10, Quando::NaoZero)};
  return t;
}

const Tabela& rodape() {
  static const Tabela t = [] {
    Celula volumes = campo(50, 11, "QUANTIDADE_VOLUMES");
    volumes.quando = Quando::NaoZero;
    return junta({
        valores(41, {{19, "BASE_ICMS"}, {50, "IMPOSTO_ICMS"}, {85, nullptr}, {115, nullptr},
                     {140, "TOTAL_PRODUTOS"}}, kValor),
        {
          campo(43, 19, "FRETE_IMPRESSO"),
        },
        valores(43, {{50, nullptr}, {85, "DESPESAS_ACESSORIAS"}, {115, "VALOR_TOTAL_IPI"},
                     {140, "VALOR_TOTAL"}}, kValor),
        transportadora(46, {2, 73, 79, 105}, 48, {2, 70, 97, 105}),
        {
          volumes,
          campo(50, 20, "ESPECIE_VOLUMES"),
          campo(50, 51, "MARCA"),
          numero(50, 105, "PESO_BRUTO", QStringLiteral("###.00")),
          numero(50, 138, "PESO_LIQUIDO", QStringLiteral("###.00")),
          comPrefixo(campo(51, 23, "NUMERO_PEDIDO"), QStringLiteral("Pedido No. - ")),
        },
    });
  }();
  return t;
}

// The titles along line 18: a title that would pass column 146 goes on at column 1 of the next line.
void titulos(Execucao& e) { imprimeTitulosCorridos(e.rd, e.f.Q_Fatura, 18, 146, 10, 0, kValor); }

void item(Execucao& e, const Registro& linha, TipoLinha tipo) {
  switch (tipo) {
    case TipoLinha::Produto: {
      Registro r = linha;
      r.define(QStringLiteral("FLAG_SUFRAMA"), e.suframa);
      imprimeTabela(e.rd, produto(), r, e.linha);
      break;
    }
    case TipoLinha::Texto:
      e.imprimeTextoMultilinha(linha.texto(QStringLiteral("OBSERVACAO_CORPO")), e.m.colunaTextoMultilinha);
      imprimeTabela(e.rd, descontoSuframa(), linha, e.linha);
      break;
    case TipoLinha::Descricao: imprimeTabela(e.rd, descricao(), linha, e.linha); break;
  }
}

void totais(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  nota.define(QStringLiteral("FRETE_IMPRESSO"),
              freteZerado ? QStringLiteral("0,00") : nota.pelaMascara(QStringLiteral("FRETE"), kValor));
  imprimeTabela(e.rd, rodape(), nota);
}

Membro descreve() {
  Membro m;
  m.exportacao = "ex_ImpressaoNotaSaidaQuorvel", m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {66, 160, printing::TLinha::Seis, printing::TSize::S20cpp, true}, m.job = Job::PorNota;
  m.setup = Setup::Ignorado, m.selecao = Selecao::Chave0, m.numero = Numero::Reserva, m.itens = FonteItens::Frig;
  m.limiteBranco = 12, m.limiteMaximo = 13, m.colunaFrete = 11, m.renumeraTitulos = true;
  m.posImpressao = PosImpressao::NotaCGuardada;
  m.linhaAntesDosItens = 21, m.larguraFatia = 143, m.colunaFatia = 11, m.colunaTextoMultilinha = 11;
  m.cabecalho = [](Execucao& e) { imprimeTabela(e.rd, cabecalho(), e.nota()); }, m.titulos = titulos, m.item = item;
  m.rodape = totais;
  return m;
}

}  // namespace

void ImprimeNotaSaidaQuorvel(FormaLista* F_Nota_Faturada) {
  static const Membro m = descreve();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
