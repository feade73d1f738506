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
  l.linhas = 86;
  l.colunas = 160;
  l.redirecoes = {{4, &ImprimeNotaAvulsaGorvantSorvalde}, {5, &ImprimeNotaAvulsaGorvantQuintaro}};
  l.cabecalho = {
      fixo(6, 98, QStringLiteral("XX")),
      comEstilo(campo(4, 98, "NUMERO_TEXTO"), TTipoFonte::comp12),
      campo(12, 1, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(12, 52, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      campo(16, 1, "NOME_CLIENTE"),
      campo(16, 96, "CNPJ_CPF_CLIENTE"),
      campo(16, 140, "DATA_EMISSAO"),
      campo(19, 1, "ENDERECO_CLIENTE"),
      campo(19, 83, "BAIRRO_CLIENTE"),
      campo(19, 112, "CEP_CLIENTE"),
      campo(19, 140, "DATA_SAIDA"),
      campo(21, 1, "CIDADE_CLIENTE"),
      campo(21, 61, "FONE_CLIENTE"),
      campo(21, 89, "UF_CLIENTE"),
      campo(21, 140, "HORA_SAIDA"),
      campo(21, 96, "INSCRICAO_CLIENTE"),
  };
  l.extensoLinha = 25;
  l.extensoColuna = 14;
  l.titulosDoCursor = true;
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
  l.colunaDescricao = 11;
  l.observacaoCorpo = {150, 2, 11, 0};
  l.observacaoGrupo = {143, 3, 11, 0};
  l.colunaFrete = 11;
  l.rodape = {
      numero(56, 19, "BASE_ICMS", kValor),
      numero(56, 50, "IMPOSTO_ICMS", kValor),
      numero(56, 85, "BASE_ICMS_SUBSTITUICAO", kValor),
      numero(56, 115, "VALOR_ICMS_SUBSTITUICAO", kValor),
      numero(56, 145, "TOTAL_PRODUTOS", kValor),
      campo(59, 19, "FRETE_IMPRESSO"),
      fixo(59, 50, QStringLiteral("0,00")),
      numero(59, 85, "DESPESAS_ACESSORIAS", kValor),
      numero(59, 115, "VALOR_TOTAL_IPI", kValor),
      numero(59, 145, "VALOR_TOTAL", kValor),
      campo(63, 2, "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(63, 95, "TIPO_FRETE"),
      comEstilo(campo(63, 100, "PLACA_VEICULO"), TTipoFonte::comp12),
      campo(63, 126, "CGC_TRANSPORTADORA"),
      campo(65, 2, "ENDERECO_TRANSPORTADORA"),
      campo(65, 90, "CIDADE_TRANSPORTADORA"),
      campo(65, 120, "UF_TRANSPORTADORA"),
      campo(65, 126, "INSCRICAO_ESTADUAL_TRANSP"),
      campo(68, 11, "QUANTIDADE_VOLUMES"),
      campo(68, 20, "ESPECIE_VOLUMES"),
      numero(68, 120, "PESO_BRUTO", QStringLiteral("###.00")),
      numero(68, 146, "PESO_LIQUIDO", QStringLiteral("###.00")),
  };
  l.produzidoLinha = 71;
  l.produzidoColuna = 2;
  l.semProduzidoEmpresa15 = true;
  l.linhaResumo = 71;
  l.colunasResumo = {81, 90, 103, 128, 145};
  l.observacaoAdicional = {70, 2, 2, 0};
  l.classificacoes = {{77, 84}, {77, 100}, {77, 116}, {77, 132}, {78, 84}, {78, 100}, {78, 116}, {78, 132}};
  l.canhoto = {
      calculo(86, 36,
              [](const Registro& r) { return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("NOME_CLIENTE"))).left(60); }),
      calculo(86, 104,
              [](const Registro& r) {
                return QStringLiteral("Valor Total: ") + printing::formatNumber(r.numero(QStringLiteral("VALOR_TOTAL")), kValor);
              }),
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
