#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Folvasta.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tessik.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaFolvasta";
  l.linhas = 100, l.colunas = 165, l.redirecoes = {{3, &ImprimeNotaAvulsaTessik}};
  l.semTransportadora = QStringLiteral(" "), l.baseZeroSemImposto = true, l.itensDaLinha = true;
  l.cabecalho = junta({
      {
        comEstilo(campo(7, 106, "NUMERO_TEXTO"), TTipoFonte::comp12),
        campo(13, 12, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(13, 58, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(17, {{12, "NOME_CLIENTE"}, {110, "CNPJ_CPF_CLIENTE"}, {149, "DATA_EMISSAO"}}),
      {
        campo(19, 149, "DATA_SAIDA"),
      },
      campos(20, {{12, "ENDERECO_CLIENTE"}, {86, "BAIRRO_CLIENTE"}, {120, "CEP_CLIENTE"}}),
      campos(22, {{12, "CIDADE_CLIENTE"}, {66, "FONE_CLIENTE"}, {97, "UF_CLIENTE"}, {104, "INSCRICAO_CLIENTE"}}),
  });
  // Four titles side by side: number on 27, due date on 29, value on 30.
  for (int c : {59, 85, 113, 139})
    l.titulos.vagas.push_back({27, {c, c, c}});
  l.titulos.celulas = {
      [] {
        Celula c = campo(0, 0, "numero_titulo");
        c.alinha = Alinhamento::Direita;
        c.largura = 20;
        return c;
      }(),
      [] {
        Celula c = campo(2, 0, "data_vencimento");
        c.alinha = Alinhamento::Direita;
        c.largura = 20;
        return c;
      }(),
      numero(3, 0, "valor", kValor, Alinhamento::Direita, 20),
  };
  l.linhaAntesDosItens = 33;
  l.item = {
      numero(0, 11, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      numero(0, 79, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      campo(0, 91, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 99, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 109, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
      numero(0, 124, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
      numero(0, 145, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 157, "ICMS", QStringLiteral("#0.0")),
  };
  l.colunaDescricao = 20, l.larguraDescricao = 45, l.observacaoCorpo = {133, 2, 20, 0};
  l.observacaoGrupo = {133, 3, 20, 0}, l.limiteItens = 20;
  l.rodape = junta({
      valores(60, {{23, "BASE_ICMS"}, {52, "IMPOSTO_ICMS"}, {83, nullptr}, {111, nullptr},
                   {141, "TOTAL_PRODUTOS"}}, kValor),
      {
        campo(63, 23, "FRETE_IMPRESSO"),
      },
      valores(63, {{52, nullptr}, {83, "DESPESAS_ACESSORIAS"}, {111, "VALOR_TOTAL_IPI"}, {141, "VALOR_TOTAL"}}, kValor),
      transportadora(67, {12, 99, 104, 133}, 70, {12, 87, 127, 133}),
      volumes(72, {15, 45, 120, 141}, QStringLiteral("###.000")),
  });
  l.observacaoAdicional = {70, 6, 12, 0};
  l.linhaObservacaoAdicional = 79;
  return l;
}

}  // namespace

const LayoutAvulsa& layoutFolvasta() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaFolvasta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutFolvasta(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
