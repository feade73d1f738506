#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Crestiva.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kBloco = QStringLiteral("#,###,##0.00");

QString valor(double v, const QString& mascara = kValor) { return printing::formatNumber(v, mascara); }
QString bloco(double v, const QString& mascara = kBloco, int largura = 12) { return rotinas::AlinhaDireita(valor(v, mascara), largura); }
// A product of the freight by its rates, kept whole and rounded once to the cents.
QString bloco(const ora::Exact& v, const QString& mascara = kBloco, int largura = 12) {
  return rotinas::AlinhaDireita(CentavosExatos(v, mascara), largura);
}
ora::Exact exato(double v) { return ora::Exact::fromNumber(v); }
const ora::Exact kCentesimo = ora::Exact::fromUnits(1, 2);
bool comIpi(TF_Nota_Faturada& f) { return f.Q_Parametros.fieldByName(QStringLiteral("IMPRIME_IPI_NOTA")).asFloat() == 1; }
QString ramo(const Registro& n) { return framework::RetornaRamoAtividade(n.numero(QStringLiteral("CODIGO_EMPRESA"))); }

void cabecalho(Execucao& e) {
  const Registro n = e.nota();
  const double tipoNota = e.f.Q_Parametros.fieldByName(QStringLiteral("imprime_tipo_nota")).asFloat();
  if (tipoNota == 1 || tipoNota == 3)
    e.rd.Imp(8, 105, QStringLiteral("XX"));
  static const Tabela t = junta({
      {
          comEstilo(campo(7, 148, "NUMERO_TEXTO"), TTipoFonte::expandido),
          comEstilo(campo(14, 5, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
          campo(14, 48, "CODIGO_NATUREZA_OPERACAO"),
          campo(17, 5, "NOME_CLIENTE"),
          calculo(17, 115,
                  [](const Registro& r) {
                    return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")),
                                          r.texto(QStringLiteral("TIPO_PESSOA")));
                  }),
          campo(17, 150, "DATA_EMISSAO"),
      },
      campos(19, {{5, "ENDERECO_CLIENTE"}, {85, "BAIRRO_CLIENTE"}, {128, "CEP_CLIENTE"}, {150, "DATA_SAIDA"}}),
      campos(21, {{5, "CIDADE_CLIENTE"}, {70, "FONE_CLIENTE"}, {98, "UF_CLIENTE"}}),
      {
          calculo(21, 120,
                  [](const Registro& r) {
                    return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("J")
                               ? r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"))
                               : QStringLiteral("ISENTO");
                  }),
          fixo(26, 65, QStringLiteral("NCM")),
      },
  });
  imprimeTabela(e.rd, t, n);
  if (e.f.Q_Parametros.fieldByName(QStringLiteral("utiliza_selo_fiscal")).asFloat() == 1)
    e.rd.Imp(24, 9, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + n.texto(QStringLiteral("SELO_FISCAL")));
}

void item(Execucao& e, const Registro& r, TipoLinha) {
  const bool ipi = comIpi(e.f);
  const int l = e.linha;
  e.rd.Imp(l, 5, PreencheEsquerda(valor(r.numero(QStringLiteral("CODIGO_PRODUTO")), QStringLiteral("#######")), 7));
  e.rd.Imp(l, 15, r.texto(QStringLiteral("DESCRICAO")).left(40));
  e.rd.Imp(l, 60, PreencheEsquerda(r.texto(QStringLiteral("CODIGO_NCM")), 8));
  e.rd.Imp(l, ipi ? 70 : 77, PreencheEsquerda(valor(r.numero(QStringLiteral("PESO_LIQUIDO")), QStringLiteral("#,###,###.000")), 12));
  e.rd.Imp(l, ipi ? 86 : 92, r.texto(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")));
  e.rd.Imp(l, ipi ? 92 : 97, r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3));
  e.rd.Imp(l, ipi ? 95 : 105, PreencheEsquerda(valor(r.numero(QStringLiteral("QUANTIDADE")), QStringLiteral("00#.###")), 7));
  e.rd.Imp(l, ipi ? 103 : 121, PreencheEsquerda(valor(r.numero(QStringLiteral("VALOR_UNITARIO"))), 10));
  e.rd.Imp(l, ipi ? 127 : 147, PreencheEsquerda(valor(r.numero(QStringLiteral("TOTAL_ITEM"))), 10));
  e.rd.Imp(l, ipi ? 142 : 159, valor(r.numero(QStringLiteral("ALIQUOTA_ICMS")), QStringLiteral("##0.00")));
  if (ipi) {
    e.rd.Imp(l, 148, valor(r.numero(QStringLiteral("ALIQUOTA_IPI")), QStringLiteral("##0.00")));
    e.rd.Imp(l, 154, rotinas::AlinhaDireita(valor(r.numero(QStringLiteral("VALOR_IPI")), QStringLiteral("##0.00")), 8));
  }
}

// The discount block (ten rows: on 35 as below ten) and the body observation; the list's fiscal
// observations follow it in slices of 139.
bool antesDasObservacoes(Execucao& e) {
  const Registro n = e.nota();
  const ora::Exact desconto = n.decimal(QStringLiteral("DESCONTO_PROMOCIONAL"));
  if (desconto > ora::Exact()) {
    // The subtotal's decimal: the discount is its exact percentage, rounded once to the cents.
    const ora::Exact produtos =
        e.f.Q_Item_Nota.isEmpty() ? ora::Exact() : DecimalDoValor(e.f.Q_Item_Nota.fieldByName(QStringLiteral("TOTAL_PRODUTOS")).value());
    int l = e.contagem <= 10 ? 35 : e.contagem <= 12 ? 36 : 37;
    e.rd.Imp(l, 121, QStringLiteral("SUBTOTAL.........: "));
    e.rd.Imp(l++, 147, PreencheEsquerda(data::formatDecimal(produtos, kValor), 10));
    e.rd.Imp(l, 121, QStringLiteral("DESCONTO (") + data::formatDecimal(desconto, QStringLiteral("##0.00")) + QStringLiteral("%) :"));
    e.rd.Imp(l++, 147, PreencheEsquerda(CentavosExatos(desconto * produtos * kCentesimo, kValor), 10));
    e.rd.Imp(l++, 147, QStringLiteral("................. "));
    e.rd.Imp(l, 121, QStringLiteral("VALOR TOTAL......: "));
    e.rd.Imp(l, 147, PreencheEsquerda(valor(n.numero(QStringLiteral("VALOR_TOTAL"))), 10));
  }
  e.linha = e.contagem <= 12 ? 39 : 41;
  if (!n.valor(QStringLiteral("OBSERVACOES_CORPO")).isNull())
    for (const QString& fatia : Fatias(n.texto(QStringLiteral("OBSERVACOES_CORPO")), 150, 3))
      e.rd.Imp(e.linha++, 9, fatia);
  return true;
}

// The stored freight code of the invoice being printed.
QString tipoFreteDaNota(Execucao& e) {
  data::Query& q = e.consulta(QStringLiteral("SELECT TIPO_FRETE FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :s"));
  q.paramByName(QStringLiteral("s")).setValue(e.nota().valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  const QString tipo = q.eof() ? QString() : q.fieldByName(QStringLiteral("TIPO_FRETE")).asString();
  q.close();
  return tipo;
}

void dadosAdicionais(Execucao& e, const Registro& n) {
  TF_Nota_Faturada& f = e.f;
  const double percentual = f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat();
  const bool imprimeFrete = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 1;
  const double frete = n.numero(QStringLiteral("FRETE"));
  const double aliquotaFrete = f.Q_Frete.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).asFloat();
  const ora::Exact icmsFrete = exato(aliquotaFrete) * exato(frete) * kCentesimo;
  if (percentual > 0 && imprimeFrete) {
    e.linha = 57;
    e.rd.Imp(e.linha++, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
    e.rd.Imp(e.linha++, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + bloco(frete));
    if (f.Q_PesquisaEmpresa.fieldByName(QStringLiteral("uf_empresa")).asString() !=
        f.Q_PesquisaEmpresa.fieldByName(QStringLiteral("uf_nota")).asString()) {
      const ora::Exact base = exato(percentual) * exato(frete) * kCentesimo;
      e.rd.Imp(e.linha++, 10, QStringLiteral("BASE DE CALCULO    R$        ") + bloco(base));
      e.rd.Imp(e.linha++, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + bloco(base * exato(aliquotaFrete) * kCentesimo));
    }
    // The responsibility follows the freight of the invoice printed.
    e.rd.Imp(e.linha++, 10, tipoFreteDaNota(e) == QLatin1String("F") ? QStringLiteral(" ")
                                                                      : QStringLiteral("RESPONSAVEL PELO ICMS - SAVENTI VEZARU. RO ZUZO. Z EZERIDUVO LTDA"));
    return;
  }
  if (percentual != 0)
    return;
  e.linha = 57;
  e.rd.Imp(e.linha++, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
  const bool serosa = n.numero(QStringLiteral("CATEGORIA_SEROSA")) == 1;
  const bool semFrete = !imprimeFrete && !serosa;
  const bool comoGravado = semFrete || (serosa && n.numero(QStringLiteral("CALCULA_ICMS_SOBRE_FRETE")) == 0);
  data::Query& q = f.Q_Resumo;
  q.close();
  q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(n.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  for (q.first(); !q.eof(); q.next(), ++e.linha) {
    const double base = q.fieldByName(QStringLiteral("BASE_CALCULO")).asFloat();
    const double imposto = q.fieldByName(QStringLiteral("IMPOSTO_DEBITADO")).asFloat();
    e.rd.Imp(e.linha, 10, rotinas::AlinhaDireita(q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), 7));
    e.rd.Imp(e.linha, 19, bloco(comoGravado ? exato(base) : exato(base) - exato(frete)));
    e.rd.Imp(e.linha, 32, rotinas::AlinhaEsquerda(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), 22));
    e.rd.Imp(e.linha, 57, bloco(comoGravado ? exato(imposto) : exato(imposto) - icmsFrete));
    e.rd.Imp(e.linha, 74, valor(q.fieldByName(QStringLiteral("ALIQUOTA")).asFloat(), QStringLiteral("##0.00")));
  }
  if (semFrete)
    return;
  e.rd.Imp(e.linha, 10, QStringLiteral("Base Cálculo FRETE:"));
  e.rd.Imp(e.linha, 30, bloco(frete, QStringLiteral("##,##0.00"), 9));
  e.rd.Imp(e.linha, 42, QStringLiteral("Valor ICMS Frete:"));
  e.rd.Imp(e.linha, 58, bloco(icmsFrete, QStringLiteral("##,##0.00"), 9));
  e.rd.Imp(e.linha, 67, QStringLiteral(" Aliq:"));
  e.rd.Imp(e.linha, 74, valor(aliquotaFrete, QStringLiteral("##0.00")));
  ++e.linha;
}

void rodape(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  const Registro n = e.nota();
  const QVariant nota = n.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
  f.Q_PesoNota.close();
  f.Q_PesoNota.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(nota);
  f.Q_PesoNota.open();
  f.Q_PesquisaEmpresa.close();
  f.Q_PesquisaEmpresa.paramByName(QStringLiteral("codigo_empresa")).setValue(n.valor(QStringLiteral("CODIGO_EMPRESA")));
  f.Q_PesquisaEmpresa.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota);
  f.Q_PesquisaEmpresa.open();
  const bool ipi = comIpi(f);
  const bool soap = ramo(n) == QLatin1String("SOAP");
  if (!n.valor(QStringLiteral("OBSERVACOES")).isNull())
    e.rd.Imp(43, 45, n.texto(QStringLiteral("OBSERVACOES")));
  const bool substituicao = n.numero(QStringLiteral("BASE_ICMS_SUBSTITUICAO")) > 0 && !soap;
  e.rd.Imp(45, 26, substituicao ? QStringLiteral("0,00") : valor(n.numero(QStringLiteral("BASE_ICMS"))));
  e.rd.Imp(45, 60, !substituicao && n.numero(QStringLiteral("DESTACA_ICMS")) == 1 ? valor(n.numero(QStringLiteral("IMPOSTO_ICMS")))
                                                                                 : QStringLiteral("0,00"));
  e.rd.Imp(45, 85, valor(n.numero(QStringLiteral("BASE_ICMS_SUBSTITUICAO"))));
  e.rd.Imp(45, ipi ? 116 : 120, valor(n.numero(QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO"))));
  e.rd.Imp(45, 148, valor(n.numero(QStringLiteral("TOTAL_PRODUTOS"))));
  e.rd.Imp(47, 26, n.numero(QStringLiteral("CATEGORIA_SEROSA")) == 1 ? valor(n.numero(QStringLiteral("FRETE"))) : QStringLiteral("0,00"));
  e.rd.Imp(47, 60, QStringLiteral("0,00"));
  e.rd.Imp(47, 85, valor(n.numero(QStringLiteral("DESPESAS_ACESSORIAS"))));
  e.rd.Imp(47, ipi ? 116 : 120, valor(n.numero(QStringLiteral("VALOR_TOTAL_IPI"))));
  e.rd.Imp(47, 148, valor(n.numero(QStringLiteral("VALOR_TOTAL"))));
  e.rd.Imp(50, 9, n.texto(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")));
  e.rd.Imp(50, 94, n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.ImpF(50, 103, n.texto(QStringLiteral("PLACA_VEICULO")), TTipoFonte::comp12);
  e.rd.Imp(50, 138, n.texto(QStringLiteral("CGC_TRANSPORTADORA")));
  e.rd.Imp(52, 9, n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(52, 79, n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(52, 124, n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  e.rd.Imp(52, 138, n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")));
  e.rd.Imp(54, 20, n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  const QString especie = n.texto(QStringLiteral("ESPECIE_VOLUMES"));
  e.rd.Imp(54, 34, especie.trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : especie);
  e.rd.Imp(54, 130, valor(n.numero(QStringLiteral("PESO_BRUTO")), QStringLiteral("###.000")));
  const double peso = f.Q_PesoNota.fieldByName(QStringLiteral("peso_liquido")).asFloat();
  e.rd.Imp(54, 152, valor(peso > 0 ? peso : n.numero(QStringLiteral("PESO_LIQUIDO")), QStringLiteral("###.000")));

  dadosAdicionais(e, n);
  data::Query& b = e.consulta(QStringLiteral(
      "SELECT *\n  FROM(SELECT SUM(base_calculo) base_calculo,\n              SUM(t.imposto_debitado) imposto_debitado\n"
      "         FROM zorda_mat.nota_saida n,\n              zorda_fis.tributacao_saida t\n"
      "        WHERE n.sequencial_nota_saida = t.sequencial_nota_saida\n          AND t.tipo_imposto   = 1\n"
      "          AND n.codigo_empresa        = 6\n          AND n.sequencial_nota_saida = :sequencial_nota_saida\n"
      ")WHERE imposto_debitado > 0"));
  b.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota);
  b.open();
  if (!b.eof())
    e.rd.Imp(e.linha++, 10, QStringLiteral("BASE ICMS(R$ ") + valor(b.fieldByName(QStringLiteral("base_calculo")).asFloat(), QStringLiteral("##,###,##0.00")) +
                                QStringLiteral(")"));
  b.close();
  if (soap) {
    e.rd.Imp(e.linha++, 10, QStringLiteral("O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS"));
    e.rd.Imp(e.linha++, 10, QStringLiteral("COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278"));
    e.rd.Imp(e.linha++, 10, QStringLiteral("DO RICMS."));
  }
  e.rd.Imp(e.linha++, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
  e.rd.Imp(e.linha, 10, QStringLiteral("Pedido No. - ") + n.texto(QStringLiteral("NUMERO_PEDIDO")));
  e.rd.Imp(e.linha, 33, QStringLiteral(" - ") + n.texto(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")));
  e.rd.Imp(e.linha, 38, QStringLiteral(" - ") + n.texto(QStringLiteral("DATA_PEDIDO")));
  if (n.numero(QStringLiteral("CODIGO_EMPRESA")) == 60)
    e.rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + n.texto(QStringLiteral("NUMERO_PEDIDO")));
  e.rd.ImpF(68, 107, e.numeroTexto(), TTipoFonte::expandido);
}

}  // namespace

Membro membroCrestiva() {
  Membro m;
  m.exportacao = "ex_impressao_nota_saida_crestiva", m.impressora = &TF_Nota_Faturada::RDprint;
  m.job = Job::PorExecucao, m.setup = Setup::Ausente, m.botaoInativoNoPreview = false, m.dialogo = true;
  m.numero = Numero::Reserva, m.itens = FonteItens::MetodoC, m.posImpressao = PosImpressao::NotaCGuardada;
  m.linhaAntesDosItens = 27, m.larguraFatia = 139, m.colunaFatia = 9, m.cabecalho = cabecalho, m.item = item;
  m.antesDasObservacoes = antesDasObservacoes, m.rodape = rodape;
  return m;
}

void ImprimeNotaSaidaCrestiva(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroCrestiva();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
