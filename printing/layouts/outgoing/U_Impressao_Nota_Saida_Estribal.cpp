/*
 * Prints the Estribal outgoing invoice through callbacks handed to the shared print engine, with
 * positions written directly in the code. The header and item rows go through static tables, while
 * the footer prints value by value because much of it depends on parameters and extra queries. The
 * body observation advances the engine's line counter, and the engine's fiscal observations
 * continue from there. The footer ends with an ICMS block whose form depends on PERCENTUAL_BASE
 * and on whether freight is printed. Tax products are kept exact and rounded when turned into
 * text.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Estribal.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
// This mask is 12 characters long, the width bloco pads to, so amounts up to 9,999,999.99 keep
// their right edges aligned in the ICMS block.
const QString kBloco = QStringLiteral("#,###,##0.00");

QString valor(double v, const QString& mascara = kValor) { return printing::formatNumber(v, mascara); }
QString bloco(double v) { return rotinas::AlinhaDireita(valor(v, kBloco), 12); }
// A product of the freight by its rates, kept whole and rounded once to the cents.
QString bloco(const ora::Exact& v) { return rotinas::AlinhaDireita(CentavosExatos(v, kBloco), 12); }
ora::Exact exato(double v) { return ora::Exact::fromNumber(v); }
// One unit at scale 2, that is 0.01: multiplying by it turns a percentage into a fraction without
// leaving exact arithmetic.
const ora::Exact kCentesimo = ora::Exact::fromUnits(1, 2);

// Prints the client and date fields from a table, then the state registration and the seal line,
// which need a query result and a parameter. Q_Parametros has to be open already, as it is read
// here without being reopened.
void cabecalho(Execucao& e) {
  const Registro n = e.nota();
  // Static because the cells hold positions and field names, not values; the invoice's data enters
  // when the table is printed.
  static const Tabela t = junta({
      {
          fixo(2, 61, QStringLiteral("XX")),
          campo(2, 88, "NUMERO_TEXTO"),
          campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO", 28),
          campo(7, 31, "CODIGO_NATUREZA_OPERACAO"),
          campo(10, 2, "NOME_ENTIDADE_CLIENTE"),
          calculo(10, 62,
                  [](const Registro& r) {
                    return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")),
                                          r.texto(QStringLiteral("TIPO_PESSOA")));
                  }),
          campo(10, 86, "DATA_EMISSAO"),
      },
      campos(12, {{2, "ENDERECO_CLIENTE"}, {53, "BAIRRO_CLIENTE"}, {73, "CEP_CLIENTE"}, {86, "DATA_SAIDA"}}),
      campos(14, {{2, "CIDADE_CLIENTE"}, {37, "FONE_CLIENTE"}, {57, "UF_CLIENTE"}}),
  });
  imprimeTabela(e.rd, t, n);
  // The registration is formatted by the database from the raw number, person type and state, and
  // is printed straight from the result instead of through the table.
  data::Query& q = e.consulta(QStringLiteral(
      "Select zorda.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
  q.paramByName(QStringLiteral("inscricao")).setAsString(n.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
  q.paramByName(QStringLiteral("tipo_pessoa")).setAsString(n.texto(QStringLiteral("TIPO_PESSOA")));
  q.paramByName(QStringLiteral("uf")).setAsString(n.texto(QStringLiteral("UF_CLIENTE")));
  q.open();
  e.rd.Imp(14, 62, q.fieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).asString());
  q.close();
  if (e.f.Q_Parametros.fieldByName(QStringLiteral("utiliza_selo_fiscal")).asFloat() == 1)
    e.rd.Imp(15, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + n.texto(QStringLiteral("SELO_FISCAL")));
}

const Tabela& produto() {
  static const Tabela t{
      numero(0, 1, "CODIGO_PRODUTO", QStringLiteral("#####"), Alinhamento::Pad, 5),
      campo(0, 7, "DESCRICAO", 40),
      campo(0, 51, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 55, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 57, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 65, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 72, "VALOR_UNITARIO", QStringLiteral("###,##0.00"), Alinhamento::Pad, 8),
      numero(0, 83, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
      numero(0, 94, "ALIQUOTA_ICMS", QStringLiteral("#0")),
  };
  return t;
}

// The observations start below the items by their count (ten rows: on 34 as below ten); the body
// observation first, wrapped at 61 columns (no break inside quotes); the list's fiscal observations
// follow it.
bool corpo(Execucao& e) {
  // Sets the engine's own counter, not a local one: ten rows give 34, eleven or twelve 35,
  // thirteen 36. Each wrapped line below advances it, so two lines from 34 leave 36 for what
  // follows; with no body observation it stays at the starting line.
  e.linha = e.contagem <= 10 ? 34 : e.contagem <= 12 ? 35 : 36;
  const Registro n = e.nota();
  if (!n.valor(QStringLiteral("OBSERVACOES_CORPO")).isNull())
    for (const QString& l : QuebraEmPalavras(framework::TextoEmLinha(n.texto(QStringLiteral("OBSERVACOES_CORPO"))), 61, true))
      e.rd.Imp(e.linha++, 11, l);
  return true;
}

// Prints one of three outcomes by percentualBase. Above zero it is the transport-service block,
// and then only if freight is printed; below zero nothing; at zero the summary by nature of
// operation, with the freight's share taken out when freight is printed.
void icms(Execucao& e, const Registro& n, double percentualBase, bool imprimeFrete) {
  TF_Nota_Faturada& f = e.f;
  const double frete = n.numero(QStringLiteral("FRETE"));
  const double aliquotaFrete = f.Q_Frete.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).asFloat();
  // Kept unrounded, since it is both subtracted from the summary rows and printed by itself. A
  // freight of 1000 at a rate of 12 gives 120.
  const ora::Exact icmsFrete = exato(aliquotaFrete) * exato(frete) * kCentesimo;
  if (percentualBase > 0) {
    if (!imprimeFrete)
      return;
    // With a percentage of 80 and a freight of 1000 the base is 800; at a rate of 12 the ICMS to
    // be retained is 96. The second product uses the exact base, not its rounded print, so
    // rounding happens once.
    const ora::Exact base = exato(percentualBase) * exato(frete) * kCentesimo;
    e.rd.Imp(52, 2, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    e.rd.Imp(53, 5, QStringLiteral("VALOR DA PRESTACAO R$        ") + bloco(frete));
    e.rd.Imp(54, 5, QStringLiteral("BASE DE CALCULO    R$        ") + bloco(base));
    e.rd.Imp(55, 5, QStringLiteral("ICMS A SER RETIDO  R$        ") + bloco(exato(aliquotaFrete) * base * kCentesimo));
    return;
  }
  if (percentualBase < 0)
    return;
  e.rd.Imp(52, 2, QStringLiteral("Nat Op Base Calc ICMS  Valor do ICMS Aliq"));
  data::Query& q = f.Q_Resumo;
  // Closed and reopened so that the summary belongs to this invoice and not to the one printed
  // before it.
  q.close();
  q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(n.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  int linha = 53;
  // Each summary row takes one line from 53 on, and linha is left on the first free line for the
  // freight totals.
  for (q.first(); !q.eof(); q.next(), ++linha) {
    e.rd.Imp(linha, 2, rotinas::AlinhaDireita(q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), 7));
    const double base = q.fieldByName(QStringLiteral("BASE_CALCULO")).asFloat();
    const double imposto = q.fieldByName(QStringLiteral("IMPOSTO_DEBITADO")).asFloat();
    const QString aliquota = valor(q.fieldByName(QStringLiteral("Aliquota")).asFloat(), QStringLiteral("##0.00"));
    // Without freight the columns follow the heading as base, tax and rate; with freight an
    // observation of 22 characters is set between base and tax, which moves the tax and the rate
    // to the right.
    if (!imprimeFrete) {
      e.rd.Imp(linha, 10, bloco(base));
      e.rd.Imp(linha, 25, bloco(imposto));
      e.rd.Imp(linha, 39, aliquota);
    } else {
      // The freight is taken out of the base here and its ICMS out of the tax below, on every row
      // of the summary: a base of 5000 with a freight of 1000 prints 4000, and a tax of 600 with a
      // freight ICMS of 120 prints 480.
      e.rd.Imp(linha, 11, bloco(exato(base) - exato(frete)));
      e.rd.Imp(linha, 24, rotinas::AlinhaEsquerda(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), 22));
      e.rd.Imp(linha, 49, bloco(exato(imposto) - icmsFrete));
      e.rd.Imp(linha, 66, aliquota);
    }
  }
  if (imprimeFrete) {
    e.rd.Imp(linha, 2, QStringLiteral("Base de Cálculo do Frete: "));
    e.rd.Imp(linha, 31, bloco(frete));
    e.rd.Imp(linha, 57, QStringLiteral("ICMS Frete: "));
    e.rd.Imp(linha, 66, bloco(icmsFrete));
  }
}

// Prints the form from the totals down to the stub. It expects Q_Parametros and Q_Frete to be open
// and Q_Item_Nota to be where the item run left it; the weight query it opens itself.
void rodape(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  const Registro n = e.nota();
  const double percentualBase = f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat();
  const bool imprimeFrete = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 1;
  // Reopened for this invoice's sequence number before the weight is read further down.
  f.Q_PesoNota.close();
  f.Q_PesoNota.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(n.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  f.Q_PesoNota.open();
  if (!n.valor(QStringLiteral("OBSERVACOES")).isNull())
    e.rd.Imp(38, 40, n.texto(QStringLiteral("OBSERVACOES")));
  e.rd.Imp(40, 14, valor(n.numero(QStringLiteral("BASE_ICMS"))));
  e.rd.Imp(40, 30, valor(n.numero(QStringLiteral("IMPOSTO_ICMS"))));
  e.rd.Imp(40, 55, QStringLiteral("0,00"));
  e.rd.Imp(40, 70, QStringLiteral("0,00"));
  e.rd.Imp(40, 82, valor(n.numero(QStringLiteral("TOTAL_PRODUTOS"))));
  // The freight is replaced by "0,00" only when the parameter is 0 and the freight type is not 1.
  // A type 1 freight is therefore printed even with the parameter at 0, although imprimeFrete is
  // false and the ICMS block then leaves it out.
  const bool semFrete = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                        f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  e.rd.Imp(42, 14, semFrete ? QStringLiteral("0,00") : valor(n.numero(QStringLiteral("FRETE"))));
  e.rd.Imp(42, 30, QStringLiteral("0,00"));
  e.rd.Imp(42, 55, valor(n.numero(QStringLiteral("DESPESAS_ACESSORIAS"))));
  e.rd.Imp(42, 70, valor(n.numero(QStringLiteral("VALOR_TOTAL_IPI"))));
  e.rd.Imp(42, 82, valor(n.numero(QStringLiteral("VALOR_TOTAL"))));
  e.rd.Imp(45, 2, n.texto(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")));
  e.rd.Imp(45, 57, n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.Imp(45, 59, n.texto(QStringLiteral("PLACA_VEICULO")));
  e.rd.Imp(45, 75, n.texto(QStringLiteral("CGC_TRANSPORTADORA")));
  e.rd.Imp(47, 2, n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(47, 48, n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(47, 70, n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  e.rd.Imp(47, 75, n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")));
  e.rd.Imp(49, 10, n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  // Looks at the quantity of the current item row alone: 1 keeps the invoice's species, 2 prints
  // "DIVERSOS". The empty check comes first so that no field is read without a row.
  const bool varios = !f.Q_Item_Nota.isEmpty() && f.Q_Item_Nota.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 1;
  e.rd.Imp(49, 20, varios ? QStringLiteral("DIVERSOS") : n.texto(QStringLiteral("ESPECIE_VOLUMES")));
  e.rd.Imp(49, 67, valor(n.numero(QStringLiteral("PESO_BRUTO")), QStringLiteral("###.000")));
  e.rd.Imp(49, 84, valor(f.Q_PesoNota.fieldByName(QStringLiteral("PESO_LIQUIDO")).asFloat(), QStringLiteral("###.000")));
  e.rd.Imp(51, 20, QStringLiteral("Pedido No. - ") + n.texto(QStringLiteral("NUMERO_PEDIDO")));
  icms(e, n, percentualBase, imprimeFrete);
  e.rd.Imp(61, 86, e.numeroTexto());
  e.rd.Imp(63, 20, n.texto(QStringLiteral("NOME_CLIENTE")));
  e.rd.Imp(63, 75, QStringLiteral("R$ ") + valor(n.numero(QStringLiteral("VALOR_TOTAL"))));
}

}  // namespace

// Describes the run to the engine: form size, number drawing, item source and the callbacks above.
// Fields not assigned here keep the defaults of Membro.
Membro membroEstribal() {
  Membro m;
  m.exportacao = "ex_impressao_nota_saida_estribalense", m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria.linhas = 66, m.geometria.colunas = 166, m.geometria.fonte = printing::TSize::S12cpp;
  m.job = Job::PorExecucao, m.setup = Setup::Ausente, m.botaoInativoNoPreview = false, m.dialogo = true;
  m.numero = Numero::Reserva, m.itens = FonteItens::MetodoCOuInalterada;
  m.metodosDoItemC = {QStringLiteral("METODO_J")}, m.posImpressao = PosImpressao::NotaSemGuarda;
  // Width 61 and column 11 repeat those of corpo, so the body observation and the fiscal ones read
  // as one column; change them together.
  m.linhaAntesDosItens = 22, m.observacoesQuebradas.largura = 61, m.observacoesQuebradas.coluna = 11;
  m.observacoesQuebradas.aspas = true;  // quoted text is not broken
  m.observacoesQuebradas.ultimaLinha = 1 << 20;  // the form has no second sheet: they run on downwards
  m.cabecalho = cabecalho;
  m.item = [](Execucao& e, const Registro& r, TipoLinha) { imprimeTabela(e.rd, produto(), r, e.linha); };
  // corpo has to run before the observations because it sets the line they start from; after them
  // it would place them wrongly.
  m.antesDasObservacoes = corpo, m.rodape = rodape;
  return m;
}

// The member is created on the first call and kept for later runs, which is possible because it
// holds no data of any invoice.
void ImprimeNotaSaidaEstribal(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroEstribal();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
