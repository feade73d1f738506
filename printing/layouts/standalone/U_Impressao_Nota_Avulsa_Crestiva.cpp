/*
 * Describes a form that needs more than the shared tables offer: its own item query, company
 * switches, and a hand-written foot. parametros puts the switches on the invoice's row, where the
 * conditions of header and footer cells, the choice of item table and rodapeProprio read them.
 * monta ties these functions to the LayoutAvulsa that layoutCrestiva builds once and executa
 * prints. The switches must therefore be defined before anything that tests them is printed.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Crestiva.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
// An SQL comment placed inside the statements; it has no effect on the rows they return.
const QString kMarca = QStringLiteral("/*PRG# 4453*/");

// The invoice's lines alone (no product, no classification).
const char* kItens = R"(SELECT TO_CHAR(CODIGO_PRODUTO, '9999999') CODIGO_PRODUTO, DESCRICAO,
       DECODE(CODIGO_UNIDADE_MEDIDA, '0', 0, QUANTIDADE) QUANTIDADE,
       DECODE(CODIGO_UNIDADE_MEDIDA, '0', 0, VALOR_UNITARIO) VALOR_UNITARIO, PESO, VALOR_TOTAL, INSS, IRRF, IPI, ICMS,
       CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, IPI_VALOR
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// The company's switches and business line, on the invoice's row (a company without parameters
// reads them as 0).
void parametros(Registro& nota) {
  // The switches go onto the invoice's own record because cell conditions receive a Registro and
  // nothing else.
  const double empresa = nota.numero(QStringLiteral("CODIGO_EMPRESA"));
  auto q = framework::novaQuery(QStringLiteral(" SELECT ") + kMarca +
                                QStringLiteral(" IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA, PERCENTUAL_BASE, IMPRIME_FRETE_NOTA"
                                               "  FROM ZORDA_VEN.PARAMETROS   WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
  q->open();
  // With no parameters row, all four become 0: no exit mark, the item table without IPI, and the
  // ICMS breakdown in place of the freight statement.
  for (const char* c : {"IMPRIME_TIPO_NOTA", "IMPRIME_IPI_NOTA", "PERCENTUAL_BASE", "IMPRIME_FRETE_NOTA"})
    nota.define(QLatin1String(c), q->eof() ? 0.0 : q->fieldByName(QLatin1String(c)).asFloat());
  // Read later by the footer's ICMS cells, which compare it with "SOAP".
  nota.define(QStringLiteral("RAMO_EMPRESA"), framework::RetornaRamoAtividade(empresa));
}

bool comIpi(const Registro& r) {
  // The one test for the IPI variant. The item table and the footer columns both depend on it, so
  // the two stay in step.
  return r.numero(QStringLiteral("IMPRIME_IPI_NOTA")) == 1;
}

Tabela cabecalho() {
  Celula tipo = fixo(8, 105, QStringLiteral("XX"));
  // Types 1 and 3 print the mark; any other value, including the 0 of a company without
  // parameters, leaves the place empty.
  tipo.condicao = [](const Registro& r) {
    const double t = r.numero(QStringLiteral("IMPRIME_TIPO_NOTA"));
    return t == 1 || t == 3;
  };
  return {
      comEstilo(campo(7, 148, "NUMERO_TEXTO"), TTipoFonte::expandido),
      std::move(tipo),
      comEstilo(campo(14, 5, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      campo(14, 48, "CODIGO_NATUREZA_OPERACAO"),
      campo(17, 5, "NOME_CLIENTE"),
      calculo(17, 115,
              [](const Registro& r) {
                // The mask is chosen by the person type while printing, from the unformatted id on
                // the row.
                return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      campo(17, 150, "DATA_EMISSAO"),
      campo(19, 5, "ENDERECO_CLIENTE"),
      campo(19, 85, "BAIRRO_CLIENTE"),
      campo(19, 128, "CEP_CLIENTE"),
      campo(19, 150, "DATA_SAIDA"),
      campo(21, 5, "CIDADE_CLIENTE"),
      campo(21, 70, "FONE_CLIENTE"),
      campo(21, 98, "UF_CLIENTE"),
      calculo(21, 120,
              [](const Registro& r) {
                // "ISENTO" needs both conditions: a person ('F') and no rural property. A person
                // with a rural property, like a company, gets the registration that is stored. The
                // property column reaches this row through the replacement in monta.
                return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("F") &&
                               r.valor(QStringLiteral("ID_PROPRIEDADE_RURAL")).isNull()
                           ? QStringLiteral("ISENTO")
                           : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
  };
}

QString dinheiro(double v) {
  // A fixed width of 12 lines amounts up under one another: 1234.5 takes eight characters under
  // the mask, so four blanks go in front.
  return rotinas::AlinhaDireita(printing::formatNumber(v, QStringLiteral("#,###,##0.00")), 12);
}
// A product of the freight by its rates, kept whole and rounded once to the cents.
QString dinheiro(const ora::Exact& v) { return rotinas::AlinhaDireita(CentavosExatos(v, QStringLiteral("#,###,##0.00")), 12); }

// The foot below the carrier: the freight ICMS statement or the ICMS breakdown, the additional
// observation, the company-6 ICMS line, the receipt request, the number and company 60's order.
void rodapeProprio(ContextoAvulsa& c) {
  printing::TRDprint& rd = c.rd;
  const Registro& nota = c.nota;
  const double seq = nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  const double base = nota.numero(QStringLiteral("PERCENTUAL_BASE"));
  if (base > 0 && nota.numero(QStringLiteral("IMPRIME_FRETE_NOTA")) == 1) {
    const double frete = nota.numero(QStringLiteral("FRETE"));
    const ora::Exact centesimo = ora::Exact::fromUnits(1, 2);
    // The base stays unrounded for the tax below. Freight 100.05 with base 50 gives 50.025, and a
    // rate of 50 then gives 25.0125, printed as 25,01; starting from a base already rounded to
    // 50.03 would give 25.015 instead.
    const ora::Exact calculo = ora::Exact::fromNumber(frete) * ora::Exact::fromNumber(base) * centesimo;
    rd.Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    rd.Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + dinheiro(frete));
    rd.Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + dinheiro(calculo));
    rd.Imp(60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") +
                       dinheiro(calculo * ora::Exact::fromNumber(nota.numero(QStringLiteral("ALIQUOTA_FRETE"))) * centesimo));
    // The end of this line is configuration text, read from the layout settings at each printing.
    rd.Imp(61, 10, QStringLiteral("RESPONSAVEL PELO ICMS - SAVENTI") +
                       framework::LibrarySettings::layoutSetting(QStringLiteral("crestiva_responsavel_icms")));
  } else {
    rd.Imp(57, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
    // DISTINCT works on the selected values, after the operation code is truncated and the remark
    // cut to 20 characters, so rows that agree on all of them are printed once.
    auto q = framework::novaQuery(QStringLiteral(
        "SELECT DISTINCT ") + kMarca + QStringLiteral(
        " TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO,\n"
        "       SUBSTR(OBSERVACOES,1,20) OBSERVACAO\n"
        "  FROM ZORDA_FIS.TRIBUTACAO_SAIDA\n"
        " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        "   AND TIPO_IMPOSTO = 1\n"
        "   AND TIPO_TRIBUTACAO = 1"));
    q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(seq);
    q->open();
    // One line for each row, directly below the heading. This counter belongs to the branch; the
    // one used for the rest of the foot starts separately at 61.
    int linha = 58;
    for (; !q->eof(); q->next(), ++linha) {
      // Made again for each row, after the query has advanced.
      const Registro r(q.get());
      // The widths keep the columns apart: the code fills 10 to 16, the base 19 to 30, the remark
      // 32 to 53 and the tax 57 to 68, with the rate from 74.
      rd.Imp(linha, 10, rotinas::AlinhaDireita(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")), 7));
      rd.Imp(linha, 19, dinheiro(r.numero(QStringLiteral("BASE_CALCULO"))));
      rd.Imp(linha, 32, rotinas::AlinhaEsquerda(r.texto(QStringLiteral("OBSERVACAO")), 22));
      rd.Imp(linha, 57, dinheiro(r.numero(QStringLiteral("IMPOSTO_DEBITADO"))));
      rd.Imp(linha, 74, r.pelaMascara(QStringLiteral("ALIQUOTA"), QStringLiteral("##0.00")));
    }
  }
  // The additional observation from line 61, in slices of 80; the cursor follows the last one.
  int linha = 61;
  const QString adicional = framework::TextoEmLinha(nota.texto(QStringLiteral("OBSERVACOES_ADICIONAIS")));
  if (!nota.valor(QStringLiteral("OBSERVACOES_ADICIONAIS")).isNull()) {
    for (int i = 0; i < 4 && i * 80 < adicional.size(); ++i) {
      linha = 61 + i;
      rd.Imp(linha, 1, adicional.mid(i * 80, 80));
    }
  }
  // A SUM without GROUP BY returns a row even when nothing matches, with null totals. The outer
  // condition removes that row, so for a company other than 6, or with no positive tax, the query
  // is simply empty.
  auto icms = framework::novaQuery(QStringLiteral(
      "SELECT * FROM (SELECT SUM(T.BASE_CALCULO) BASE_CALCULO, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO\n"
      "  FROM ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIS.TRIBUTACAO_SAIDA T\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND T.TIPO_IMPOSTO = 1\n"
      "   AND N.CODIGO_EMPRESA = 6\n"
      "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) X\n"
      " WHERE X.IMPOSTO_DEBITADO > 0"));
  icms->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(seq);
  icms->open();
  if (!icms->eof()) {
    // The cursor moves only when the line is printed, so no gap is left before the receipt
    // request.
    ++linha;
    rd.Imp(linha, 10, QStringLiteral("BASE ICMS(R$ ") +
                          zorda::layouts::ValorPelaMascara(icms->fieldByName(QStringLiteral("BASE_CALCULO")).value(),
                                                 QStringLiteral("##,###,##0.00")) +
                          u')');
  }
  // Moves past whatever was printed last, be it the observation or the ICMS line.
  ++linha;
  rd.Imp(linha, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
  // At a fixed place, independent of the cursor; the carry-over settings in monta put the number
  // at the same line and column, and the two must agree.
  rd.ImpF(68, 107, nota.texto(QStringLiteral("NUMERO_TEXTO")), TTipoFonte::expandido);
  if (nota.numero(QStringLiteral("CODIGO_EMPRESA")) == 60)
    rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + nota.texto(QStringLiteral("SEQUENCIAL_PEDIDO")));
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaCrestiva", l.geometriaDoHost = true, l.preview = true;
  l.confirmacao = LayoutAvulsa::Confirmacao::Primeiro, l.setup = false, l.numeracao.sorteada = true;
  l.numeracao.marca = kMarca, l.marca = kMarca, l.nomeSubstituicaoImposto = true;
  l.semTransportadora = QStringLiteral("O PROPRIO");
  // Each pair is a piece of the header query and its replacement, so the first text has to match
  // that query to the letter, blanks and line break included. The first pair adds the freight rate
  // that rodapeProprio uses and the rural property that the header tests. The second turns the
  // join into an outer one, so a client without a matching ENTIDADE row is not dropped by it.
  l.trocasNoCabecalho = {
      {QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO,\n"),
       QStringLiteral("       NOTA_SAIDA.PLACA_VEICULO, NOTA_SAIDA.ALIQUOTA_FRETE, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,\n")},
      {QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE\n"),
       QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE(+)\n")},
  };
  // The second value is the bind name in kItens without its colon and must change with it. kItens
  // already zeroes quantity and unit price for unit '0'.
  l.itensProprios = {kItens, "SEQ_NOTA"}, l.preparaNota = parametros, l.cabecalho = cabecalho();

  l.linhaAntesDosItens = 27;
  const auto codigo = numero(0, 5, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7);
  const QString peso = QStringLiteral("#,###,###.000");
  // The variant with IPI: its columns sit further left than those of l.item to make room for the
  // IPI rate at 148 and its value at 154.
  l.itemAlternativo = {
      codigo,
      numero(0, 70, "PESO", peso, Alinhamento::Pad, 12),
      campo(0, 86, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 92, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 95, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 103, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
      numero(0, 127, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 142, "ICMS", QStringLiteral("##0.00")),
      numero(0, 148, "IPI", QStringLiteral("##0.00")),
      numero(0, 154, "IPI_VALOR", QStringLiteral("##0.00"), Alinhamento::Direita, 8),
  };
  // Chooses between the two item tables while printing, since one description serves companies
  // with and without IPI.
  l.comItemAlternativo = comIpi;
  l.item = {
      codigo,
      numero(0, 77, "PESO", peso, Alinhamento::Pad, 12),
      campo(0, 92, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 97, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 105, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 121, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
      numero(0, 147, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 159, "ICMS", QStringLiteral("##0.00")),
  };
  // Slices of 53 from column 15 end at 67, before the weight, which starts at 70 in one table and
  // 77 in the other.
  l.colunaDescricao = 15, l.larguraDescricao = 53, l.quantasDescricao = 4;

  Transporte& t = l.transporte;
  t.capacidade = 14;
  t.quebraAposUltimo = true;
  t.linhaAposQuebra = 26;
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaEntrada = 10;
  t.mascaraEntrada = kValor;
  const QString seis(6, u'*'), oito(8, u'*'), dezesseis(16, u'*'), sete(7, u'*');
  // Both rows of totals get asterisks at these five columns, close to the footer's own; keep them
  // in line when a total is moved.
  for (int linha : {45, 47})
    for (int coluna : {26, 60, 90, 120, 148})
      t.mascaras.push_back(fixo(linha, coluna, seis));
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(50, 9, dezesseis), fixo(50, 94, QStringLiteral("**")), fixo(50, 103, oito), fixo(50, 138, oito),
                     fixo(52, 9, dezesseis), fixo(52, 79, dezesseis), fixo(52, 122, QStringLiteral("***")),
                     fixo(52, 138, QString(9, u'*')), fixo(54, 20, QStringLiteral("***")), fixo(54, 34, QString(5, u'*')),
                     fixo(54, 130, sete), fixo(54, 152, sete)});
  t.numeroRodape = {comEstilo(campo(68, 107, "NUMERO_TEXTO"), TTipoFonte::expandido)};

  auto observacao = [](int linha) {
    return calculo(linha, 9, [linha](const Registro& r) {
      const QString o = framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACOES_CORPO")));
      if (o.size() <= 120)
        return linha == 41 ? o : QString();
      return linha == 41 ? o.left(150) : o.mid(150, 300);
    });
  };
  // ICMS base and value, or "0,00" under a substitution base unless the company is of the SOAP line.
  auto icms = [](int coluna, const char* campo) {
    // The column name is copied into the function, which stays in the layout long after monta has
    // returned.
    return calculo(45, coluna, [c = QString::fromUtf8(campo)](const Registro& r) {
      // With a substitution base of 0 the real amount is printed; with 500 it is printed for
      // "SOAP" and replaced by "0,00" for any other business line.
      const bool proprio = r.numero(QStringLiteral("BASE_ICMS_SUBSTITUICAO")) <= 0 ||
                           r.texto(QStringLiteral("RAMO_EMPRESA")) == QLatin1String("SOAP");
      return proprio ? r.pelaMascara(c, QStringLiteral("###,###,##0.00")) : QStringLiteral("0,00");
    });
  };
  // Returns the same amount twice, at column 116 for companies with IPI and at 120 for the others.
  // The conditions are opposites, so exactly one of the pair applies.
  auto ipi = [](int linha, const char* campo) {
    Celula com = numero(linha, 116, campo, QStringLiteral("###,###,##0.00"));
    Celula sem = numero(linha, 120, campo, QStringLiteral("###,###,##0.00"));
    com.condicao = comIpi;
    sem.condicao = [](const Registro& r) { return !comIpi(r); };
    return std::pair{com, sem};
  };
  // Both halves of each pair must go into the footer below; with one left out, the amount would be
  // missing for one group of companies.
  const auto [st1, st2] = ipi(45, "IMPOSTO_ICMS_SUBSTITUICAO");
  const auto [ipi1, ipi2] = ipi(47, "VALOR_TOTAL_IPI");
  l.rodape = junta({
      {
        observacao(41),
        observacao(42),
        icms(26, "BASE_ICMS"),
        icms(60, "IMPOSTO_ICMS"),
        numero(45, 85, "BASE_ICMS_SUBSTITUICAO", kValor),
        st1,
        st2,
        numero(45, 148, "TOTAL_PRODUTOS", kValor),
      },
      valores(47, {{26, "FRETE"}, {60, nullptr}, {85, "DESPESAS_ACESSORIAS"}}, kValor),
      {
        ipi1,
        ipi2,
        numero(47, 148, "VALOR_TOTAL", kValor),
      },
      transportadora(50, {9, 94, 103, 138}, 52, {9, 79, 122, 138}),
      volumes(54, {20, 34, 130, 152}, QStringLiteral("###.000")),
  });
  l.secaoPropria = rodapeProprio;
  return l;
}

}  // namespace

const LayoutAvulsa& layoutCrestiva() {
  // Built once for all companies, which is why company differences are expressed as conditions and
  // not as branches in monta.
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaCrestiva(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutCrestiva(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
