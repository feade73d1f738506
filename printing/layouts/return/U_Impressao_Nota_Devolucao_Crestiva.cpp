// The Crestiva return form as a description on the return frame.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_Crestiva.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

LayoutDevolucao crestiva() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoCrestiva";
  l.dialogo = true, l.preview = true, l.setup = false;
  l.linhas = 72, l.colunas = 170, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S20cpp;
  // the line total by the billing type of the returned invoice's line, never by the product's unit
  l.itens = FormaItens::Simples;
  l.consulta.volumesZero = true, l.consulta.semValidadeSuframa = true, l.consulta.substituicao = true;
  l.consulta.entidadeExterna = true, l.consulta.numeroGravado = true;
  // lock, drawing and closing block in one transaction; a return already recorded prints its number
  // and writes nothing; no sequence row: refused
  l.numero = NumeroFormulario{.porControle = true, .sorteia = true, .novo = Condicao::NotaEntradaNaoI,
                              .transacaoAteFechamento = true, .exigeSequencia = true, .reimprimeGravado = true};
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::NotaEntradaNaoI, Momento::AposPaginas}};
  l.cabecalho = junta({
      {
        comEstilo(campo(7, 144, "NUMERO_SIMPLES"), TTipoFonte::expandido),
        fixo(8, 119, QStringLiteral("XX")),
        campo(14, 8, "DESCRICAO_NATUREZA_OPERACAO", 40),
        campo(14, 52, "CODIGO_NATUREZA_OPERACAO"),
      },
      campos(17, {{9, "RAZAO_SOCIAL_CLIENTE"}, {115, "DOCUMENTO_CLIENTE"}, {150, "DATA_EMISSAO"}}),
      campos(19, {{9, "ENDERECO_CLIENTE"}, {89, "BAIRRO_CLIENTE"}, {128, "CEP_CLIENTE"}, {150, "DATA_ENTRADA"}}),
      campos(21, {{9, "CIDADE_CLIENTE"}, {70, "FONE_CLIENTE"}, {98, "UF_CLIENTE"},
                  {120, "INSCRICAO_ESTADUAL_CLIENTE"}}),
  });
  l.linhaBase = 27;
  l.produto = {
      campo(0, 18, "DESCRICAO_PRODUTO", 53),
      preenchido(0, 70, "PESO", QStringLiteral("#,###,###.000"), 12),
      campo(0, 91, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 97, "CODIGO_UNIDADE_MEDIDA", 3),
      preenchido(0, 100, "QUANTIDADE", QStringLiteral("00#.###"), 7),
      preenchido(0, 108, "VALOR_UNITARIO", kValor, 10),
      preenchido(0, 135, "VALOR_TOTAL_PRODUTO", kValor, 10),
      numero(0, 156, "ALIQUOTA_ICMS", QStringLiteral("##0.00")),
  };
  // the form's item area holds 13 rows (28 to 40): a longer return is refused, never printed over
  // the observation and the totals
  l.folhaUnica.limite = 13;
  l.folhaUnica.limiteAposReverter = true;
  l.rodape = junta({
      observacaoEmDuasLinhas(41, 9),
      valores(45, {{26, "BASE_ICMS"}, {60, "IMPOSTO_ICMS"}, {90, "BASE_ICMS_SUBSTITUICAO"},
                   {120, "IMPOSTO_ICMS_SUBSTITUICAO"},
                   {148, "TOTAL_PRODUTOS"}}, kValor),
      valores(47, {{26, "FRETE"}, {60, nullptr}, {90, "DESPESAS_ACESSORIAS"}, {120, "VALOR_TOTAL_IPI"},
                   {148, "VALOR_TOTAL"}}, kValor),
      transportadora(50, {9, 92, 103, 138}, 52, {9, 79, 122, 138}),
      volumes(54, {20, 34, 130, 152}, QStringLiteral("###.000")),
  });
  l.fim = {resumoIcms(l.folhaUnica, 57, 10), comEstilo(campo(68, 107, "NUMERO_SIMPLES"), TTipoFonte::expandido)};
  return l;
}

}  // namespace

const LayoutDevolucao& layoutCrestiva() {
  return descrito<LayoutDevolucao, crestiva>();
}

void ImprimeNotaDevolucaoCrestiva(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutCrestiva(), owner, impressora);
}

}  // namespace zorda::layouts::devolucao
