// The DravonneNorte return form as a description on the return frame.

#include "printing/layouts/return/U_Impressao_Nota_Devolucao_DravonneNorte.h"

#include <limits>

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
// Describes a return form whose number is drawn from a sequence while printing, and passes that
// description to the shared executa routine. The builder fills the number rule, closing block,
// header, item row and footer. The drawn number is printed at the top and again near the foot
// through the same NUMERO_SIMPLES field. This mask is built at program start and read when the
// layout is first requested, so the layout should not be requested from another file's static
// initialiser.
const QString kValor = QStringLiteral("###,###,##0.00");

LayoutDevolucao dravonneNorte() {
  LayoutDevolucao l;
  l.procedimento = "ImprimeNotaDevolucaoDravonneNorte";
  l.dialogo = false, l.exigeCorrente = true, l.setup = false;
  l.linhas = 66, l.colunas = 166, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S20cpp;
  l.itens = FormaItens::Simples;
  l.consulta.volumesZero = true;
  // a number is drawn only for a return that will be recorded; lock, drawing and closing block in
  // one transaction
  l.numero = NumeroFormulario{.porControle = true, .sorteia = true, .novo = Condicao::NotaEntradaNemIC,
                              .transacaoAteFechamento = true};
  // Uses the same condition as the number rule above. Keep the two equal, or a number could be
  // drawn for a return that is not recorded, or a return recorded without a new one.
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::NotaEntradaNemIC, Momento::AposPaginas}};
  l.cabecalho = junta({
      {
        fixo(2, 101, QStringLiteral("XX")),
        comEstilo(campo(2, 145, "NUMERO_SIMPLES"), TTipoFonte::expandido),
        comEstilo(campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
        campo(7, 51, "CODIGO_NATUREZA_OPERACAO"),
      },
      campos(10, {{2, "RAZAO_SOCIAL_CLIENTE"}, {110, "DOCUMENTO_CLIENTE"}, {145, "DATA_EMISSAO"}}),
      campos(12, {{2, "ENDERECO_CLIENTE"}, {90, "BAIRRO_CLIENTE"}, {123, "CEP_CLIENTE"}, {145, "DATA_ENTRADA"}}),
      campos(14, {{2, "CIDADE_CLIENTE"}, {64, "FONE_CLIENTE"}, {94, "UF_CLIENTE"},
                  {110, "INSCRICAO_ESTADUAL_CLIENTE"}}),
  });
  l.linhaBase = 21;
  // Weight and quantity have separate columns, 105 and 97, with no condition on the unit of
  // measure attached here.
  l.produto = {
      preenchido(0, 2, "CODIGO_PRODUTO", QStringLiteral("#######"), 7),
      campo(0, 11, "DESCRICAO_PRODUTO", 53),
      campo(0, 86, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 91, "CODIGO_UNIDADE_MEDIDA", 3),
      preenchido(0, 97, "QUANTIDADE", QStringLiteral("00#.###"), 7),
      preenchido(0, 105, "PESO", QStringLiteral("#,###,###.000"), 12),
      preenchido(0, 117, "VALOR_UNITARIO", kValor, 10),
      preenchido(0, 138, "VALOR_TOTAL_PRODUTO", kValor, 10),
      numero(0, 157, "ALIQUOTA_ICMS", QStringLiteral("#0.0")),
  };
  l.folhaUnica.limite = std::numeric_limits<int>::max();  // no limit: the rows go on down the page
  // resumoIcms is handed l.folhaUnica, so the limit is filled in before this call.
  l.fim = {resumoIcms(l.folhaUnica, 52, 4), comEstilo(campo(61, 142, "NUMERO_SIMPLES"), TTipoFonte::expandido)};
  // Both rows of totals use columns 12, 44, 80, 110 and 138. A nullptr entry keeps its column in
  // the list without naming a field.
  l.rodape = junta({
      observacaoEmDuasLinhas(36, 11),
      valores(40, {{12, "BASE_ICMS"}, {44, "IMPOSTO_ICMS"}, {80, nullptr}, {110, nullptr},
                   {138, "TOTAL_PRODUTOS"}}, kValor),
      valores(42, {{12, "FRETE"}, {44, nullptr}, {80, "DESPESAS_ACESSORIAS"}, {110, "VALOR_TOTAL_IPI"},
                   {138, "VALOR_TOTAL"}}, kValor),
      transportadora(45, {4, 94, 103, 128}, 47, {4, 82, 120, 128}),
      volumes(49, {15, 34, 116, 142}, QStringLiteral("###.000")),
  });
  return l;
}

}  // namespace

// The builder is passed as a template argument, so it must remain a function known at compile
// time.
const LayoutDevolucao& layoutDravonneNorte() {
  return descrito<LayoutDevolucao, dravonneNorte>();
}

void ImprimeNotaDevolucaoDravonneNorte(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutDravonneNorte(), owner, impressora);
}

}  // namespace zorda::layouts::devolucao
