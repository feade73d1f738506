#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The main plant's form: 86 x 160, the amount in words and five titles below it.
LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaGorvant";
  l.linhas = 86, l.colunas = 160;
  l.redirecoes = {{4, &ImprimeNotaAvulsaGorvantSorvalde}, {5, &ImprimeNotaAvulsaGorvantQuintaro}};
  l.cabecalho = junta({
      {
        fixo(6, 98, QStringLiteral("XX")),
        comEstilo(campo(4, 98, "NUMERO_TEXTO"), TTipoFonte::comp12),
        campo(12, 1, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(12, 52, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(16, {{1, "NOME_CLIENTE"}, {96, "CNPJ_CPF_CLIENTE"}, {140, "DATA_EMISSAO"}}),
      campos(19, {{1, "ENDERECO_CLIENTE"}, {83, "BAIRRO_CLIENTE"}, {112, "CEP_CLIENTE"}, {140, "DATA_SAIDA"}}),
      campos(21, {{1, "CIDADE_CLIENTE"}, {61, "FONE_CLIENTE"}, {89, "UF_CLIENTE"}, {140, "HORA_SAIDA"},
                  {96, "INSCRICAO_CLIENTE"}}),
  });
  l.extensoLinha = 25, l.extensoColuna = 14, l.titulosDoCursor = true;
  for (int i = 0; i < 5; ++i)
    l.titulos.vagas.push_back({i, {101, 123, 145}});
  l.titulos.celulas = {campo(0, 0, "numero_titulo"), campo(0, 0, "data_vencimento"),
                       numero(0, 0, "valor", kValor, Alinhamento::Direita, 10)};
  l.linhaAntesDosItens = 32;
  l.item = {
      numero(0, 1, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      numero(0, 60, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      campo(0, 70, "Codigo_Classificacao", 4),
      campo(0, 76, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 84, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 97, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 113, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
      numero(0, 135, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 149, "ICMS", QStringLiteral("#0.0")),
      numero(0, 155, "IPI", QStringLiteral("#0.0")),
  };
  l.colunaDescricao = 11, l.observacaoCorpo = {150, 2, 11, 0}, l.observacaoGrupo = {143, 3, 11, 0}, l.colunaFrete = 11;
  l.rodape = junta({
      valores(56, {{19, "BASE_ICMS"}, {50, "IMPOSTO_ICMS"}, {85, "BASE_ICMS_SUBSTITUICAO"},
                   {115, "VALOR_ICMS_SUBSTITUICAO"}, {145, "TOTAL_PRODUTOS"}}, kValor),
      {
        campo(59, 19, "FRETE_IMPRESSO"),
      },
      valores(59, {{50, nullptr}, {85, "DESPESAS_ACESSORIAS"}, {115, "VALOR_TOTAL_IPI"}, {145, "VALOR_TOTAL"}}, kValor),
      transportadora(63, {2, 95, 100, 126}, 65, {2, 90, 120, 126}),
      volumes(68, {11, 20, 120, 146}, QStringLiteral("###.00")),
  });
  l.produzidoLinha = 71, l.produzidoColuna = 2, l.semProduzidoEmpresa15 = true;
  l.linhaResumo = 71, l.colunasResumo = {81, 90, 103, 128, 145}, l.observacaoAdicional = {70, 2, 2, 0};
  l.classificacoes = {{77, 84}, {77, 100}, {77, 116}, {77, 132}, {78, 84}, {78, 100}, {78, 116}, {78, 132}};
  l.canhoto = {
      clienteDoCanhoto(86, 36),
      valorTotalDoCanhoto(86, 104, kValor),
  };
  return l;
}

}  // namespace

const LayoutAvulsa& layoutGorvant() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaGorvant(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvant(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
