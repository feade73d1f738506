// The Pandrosa return form as a description on the return frame.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Pandrosae.h"

#include "framework/globallib/TextosGlobais.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,##0.000");

Celula direita(int linha, int coluna, const char* nome, const QString& mascara, int largura) {
  return numero(linha, coluna, nome, mascara, Alinhamento::Direita, largura);
}
QString observacao(const Registro& r, int fatia) {
  return framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO"))).mid(80 * fatia, 80);
}
// The time in the text of DATA_ENTRADA: the eight characters after the date and its blank.
QString horaDaEntrada(const Registro& r) { return r.texto(QStringLiteral("DATA_ENTRADA")).mid(11, 8); }

// The header of both forms; the continuation's postal code 5-3 and the entry's own time.
Tabela cabecalho(bool continuacao) {
  Tabela t = {
      fixo(2, 109, QStringLiteral("X")),
      campo(3, 124, "NUMERO_SEIS"),
      campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO", 25),
      campo(7, 47, "CODIGO_NATUREZA_OPERACAO"),
      campo(10, 2, "RAZAO_SOCIAL_CLIENTE"),
      campo(10, 90, "DOCUMENTO_CLIENTE"),
      campo(10, 125, "DATA_EMISSAO"),
      campo(12, 2, "ENDERECO_CLIENTE"),
      campo(12, 65, "BAIRRO_CLIENTE"),
      campo(12, 125, "DATA_ENTRADA", 10),
      campo(14, 2, "CIDADE_CLIENTE"),
      campo(14, 84, "UF_CLIENTE"),
      campo(14, 90, "INSCRICAO_ESTADUAL_CLIENTE"),
  };
  if (continuacao) {
    t.push_back(calculo(12, 104, [](const Registro& r) {
      const QString cep = r.texto(QStringLiteral("CEP_CLIENTE"));
      return cep.left(5) + u'-' + cep.mid(5, 3);
    }));
    t.push_back(calculo(14, 126, horaDaEntrada));
  } else {
    t.push_back(campo(12, 104, "CEP_CLIENTE"));
    t.push_back(campo(14, 126, "HORA_ENTRADA"));
  }
  return t;
}

LayoutDevolucao pandrosa() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoPandrosa";
  l.setup = false;
  l.linhas = 66;
  l.colunas = 140;
  l.lpp = printing::TLinha::Seis;
  l.fonte = printing::TSize::S12cpp;
  l.consulta.semCobrancaNemVolumes = true;
  l.consulta.semValidadeSuframa = true;
  l.consulta.clienteSemEntidade = true;
  l.consulta.horaEntrada = true;
  l.consulta.ordem = " ORDER BY NE.NOTA_ENTRADA";
  // the line total by the billing type of the returned invoice's line
  l.itens = FormaItens::PorCodigoComClassificacao;
  l.volumesDasNotas = true;
  // controla_formulario 0: the inbound invoice's number; otherwise (null too) 0; never recorded
  l.numero = NumeroFormulario{.porControle = true, .zeroSemControle = true};
  l.fechamentos = {Fechamento{Bloco::MarcaDevolucao, Condicao::NotaEntradaNaoC, Momento::AposPaginas}};
  l.cabecalho = cabecalho(false);
  l.linhaBase = 20;
  l.produto = {
      alinhada(campo(0, 1, "CODIGO_PRODUTO"), Alinhamento::Direita, 8),
      campo(0, 10, "DESCRICAO_PRODUTO", 50),
      campo(0, 62, "CODIGO_CLASSIFICACAO"),
      campo(0, 67, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 74, "CODIGO_UNIDADE_MEDIDA"),
      direita(0, 84, "QUANTIDADE", QStringLiteral("##0.000#"), 10),
      direita(0, 95, "VALOR_UNITARIO", kValor, 10),
      direita(0, 115, "VALOR_TOTAL_PRODUTO", kValor, 11),
      alinhada(calculo(0, 132, percentualIcms),
               Alinhamento::Direita, 5),
  };
  l.unidades = Unidades{.limite = 17,
                        .porForma = 18,
                        .minimoLinhas = 17,
                        .colunaDe = 10,
                        .colunaA = 28,
                        .deTransporte = QStringLiteral("DE TRANSPORTE .....  "),
                        .aTransportar = QStringLiteral("A TRANSPORTAR....    "),
                        .mascaraDe = kValor,
                        .mascaraA = QStringLiteral("##,###,##0.00"),
                        .colunaObservacaoItem = 15,
                        .larguraObservacaoItem = 80,
                        .cabecalhoContinuada = cabecalho(true)};
  l.continuada = asteriscos({{42, 14, 6}, {42, 40, 6}, {42, 63, 6}, {42, 93, 6}, {42, 123, 6},
                             {44, 14, 6}, {44, 40, 6}, {44, 63, 6}, {44, 93, 6}, {44, 123, 6},
                             {47, 6, 16}, {47, 82, 3}, {47, 87, 8}, {47, 102, 3}, {47, 114, 8},
                             {49, 6, 16}, {49, 65, 16}, {49, 102, 3}, {49, 114, 9},
                             {51, 6, 3}, {51, 28, 5}, {51, 103, 7}, {51, 127, 7}});
  l.continuada.push_back(campo(63, 124, "NUMERO_SEIS"));
  l.rodape = junta({
      {
        calculo(36, 30, [](const Registro& r) { return observacao(r, 0); }),
        calculo(37, 30, [](const Registro& r) { return observacao(r, 1); }),
        calculo(38, 30, [](const Registro& r) { return observacao(r, 2); }),
        direita(42, 10, "BASE_ICMS", kValor, 15),
        direita(42, 35, "IMPOSTO_ICMS", kValor, 15),
        fixo(42, 72, QStringLiteral("0,00")),
        fixo(42, 99, QStringLiteral("0,00")),
        direita(42, 114, "TOTAL_PRODUTOS", kValor, 21),
        direita(44, 10, "FRETE", kValor, 15),
        fixo(44, 72, QStringLiteral("0,00")),
        direita(44, 91, "VALOR_TOTAL_IPI", kValor, 15),
        direita(44, 114, "VALOR_TOTAL", kValor, 21),
      },
      transportadora(47, {2, 81, 85, 107}, 49, {2, 64, 101, 107}, false),
      volumes(51, {4, 21, 103, 126}, kPeso, Alinhamento::Direita, 9, "VOLUMES"),
  });
  l.refL0 = 53;
  l.refL1 = 58;
  l.refColuna = 23;
  l.fim = {campo(62, 124, "NUMERO_SEIS")};
  return l;
}

}  // namespace

const LayoutDevolucao& layoutPandrosa() {
  static const LayoutDevolucao l = pandrosa();
  return l;
}

void ImprimeNotaDevolucaoPandrosa(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutPandrosa(), owner, impressora);
}

}  // namespace zorda::layouts::devolucao
