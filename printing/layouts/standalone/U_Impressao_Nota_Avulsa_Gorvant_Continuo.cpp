#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"
#include "printing/layouts/standalone/gorvant_continuo.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace gorvant_continuo {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kAsteriscos = QStringLiteral("********");

}  // namespace

Tabela asteriscos(const Riscos& impostos, const Riscos& frete, const Riscos& transportadora1,
                  const Riscos& transportadora2, const Riscos& volumes) {
  Tabela t;
  const auto linha = [&t](const Riscos& r, int marcada, const QString& marca) {
    for (int i = 0; i < int(r.colunas.size()); ++i)
      t.push_back(fixo(r.linha, r.colunas[i], i == marcada ? marca : kAsteriscos));
  };
  linha(impostos, -1, QString());
  linha(frete, -1, QString());
  linha(transportadora1, 1, QStringLiteral("*"));
  linha(transportadora2, 2, QStringLiteral("**"));
  linha(volumes, -1, QString());
  return t;
}

LayoutAvulsa monta(const Pontos& p) {
  LayoutAvulsa l;
  l.procedimento = p.procedimento;
  l.linhas = 88;
  l.colunas = 165;
  l.lpp = printing::TLinha::Oito;
  l.fonte = printing::TSize::S20cpp;
  l.gerenciador = true;
  l.redirecoes = {{4, &ImprimeNotaAvulsaGorvantSorvalde}, {5, &ImprimeNotaAvulsaGorvantQuintaro}};
  Celula natureza = campo(p.natureza.first, p.natureza.second, "DESCRICAO_NATUREZA_OPERACAO", 40);
  if (p.naturezaComp20)
    natureza = comEstilo(natureza, TTipoFonte::comp20);
  l.cabecalho = {
      fixo(p.marca.first, p.marca.second, QStringLiteral("XX")),
      comEstilo(campo(p.numero.first, p.numero.second, "NUMERO_TEXTO"), TTipoFonte::comp12),
      comEstilo(campo(p.canhotoNumero.first, p.canhotoNumero.second, "NUMERO_TEXTO"), TTipoFonte::comp12),
      natureza,
      calculo(p.operacao.first, p.operacao.second,
              [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      campo(p.cliente1, 3, "NOME_CLIENTE"),
      campo(p.cliente1, 104, "CNPJ_CPF_CLIENTE"),
      campo(p.cliente1, 150, "DATA_EMISSAO"),
      campo(p.cliente2, 3, "ENDERECO_CLIENTE"),
      campo(p.cliente2, 90, "BAIRRO_CLIENTE"),
      campo(p.cliente2, 119, "CEP_CLIENTE"),
      campo(p.cliente2, 150, "DATA_SAIDA"),
      campo(p.cliente3, 3, "CIDADE_CLIENTE"),
      campo(p.cliente3, 66, "FONE_CLIENTE"),
      campo(p.cliente3, 95, "UF_CLIENTE"),
      campo(p.cliente3, 103, "INSCRICAO_CLIENTE"),
      campo(p.cliente3, 150, "HORA_SAIDA"),
  };
  if (p.extensoLinha > 0) {
    l.extensoLinha = p.extensoLinha;
    l.extensoColuna = 17;
    l.extensoFatias = kTodasAsFatias;
  }
  for (int i = 0; i < p.titulos; ++i)
    l.titulos.vagas.push_back({p.primeiroTitulo + i, p.colunasTitulos});
  l.titulos.celulas = {campo(0, 0, "numero_titulo"), campo(0, 0, "data_vencimento"),
                       numero(0, 0, "valor", kValor, Alinhamento::Direita, 10)};

  l.linhaAntesDosItens = p.reinicio;
  const auto& c = p.colunasItem;
  l.item = {
      numero(0, c[0], "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 8),
      numero(0, c[2], "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Direita, 8),
      campo(0, c[3], "Codigo_Classificacao", 5),
      campo(0, c[4], "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, c[5], "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, c[6], "PESO", QStringLiteral("#####.00"), Alinhamento::Direita, 10),
      numero(0, c[7], "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Direita, 10),
      numero(0, c[8], "VALOR_TOTAL", kValor, Alinhamento::Direita, 10),
      numero(0, c[9], "ICMS", QStringLiteral("#0.0")),
  };
  if (c[10] > 0)
    l.item.push_back(numero(0, c[10], "IPI", QStringLiteral("#0.0")));
  l.colunaDescricao = c[1];
  l.larguraDescricao = 45;
  l.quantasDescricao = kTodasAsFatias;
  l.observacaoCorpo = {150, kTodasAsFatias, 7, 0};
  l.observacaoGrupo = {145, kTodasAsFatias, p.colunaGrupo, 0};
  l.colunaFrete = p.colunaFrete;
  l.transporte.limite = p.limite;
  l.transporte.mascara = QStringLiteral("##,###,##0.00");
  l.transporte.textoSaida = QStringLiteral("A TRANSPORTAR....           ");
  l.transporte.textoEntrada = QStringLiteral("DE TRANSPORTE....           ");
  l.transporte.colunaTexto = 10;
  l.transporte.mascaras = p.inutiliza;

  const auto& ci = p.colunasImpostos;
  const auto& cf = p.colunasFrete;
  const auto& t1 = p.colunasTransportadora1;
  const auto& t2 = p.colunasTransportadora2;
  const auto& v = p.colunasVolumes;
  l.rodape = {
      numero(p.linhaImpostos, ci[0], "BASE_ICMS", kValor),
      numero(p.linhaImpostos, ci[1], "IMPOSTO_ICMS", kValor),
      numero(p.linhaImpostos, ci[2], "BASE_ICMS_SUBSTITUICAO", kValor),
      numero(p.linhaImpostos, ci[3], "VALOR_ICMS_SUBSTITUICAO", kValor),
      numero(p.linhaImpostos, ci[4], "TOTAL_PRODUTOS", kValor),
      campo(p.linhaFrete, cf[0], "FRETE_IMPRESSO"),
      fixo(p.linhaFrete, cf[1], QStringLiteral("0,00")),
      numero(p.linhaFrete, cf[2], "DESPESAS_ACESSORIAS", kValor),
      numero(p.linhaFrete, cf[3], "VALOR_TOTAL_IPI", kValor),
      numero(p.linhaFrete, cf[4], "VALOR_TOTAL", kValor),
      campo(p.linhaTransportadora1, t1[0], "RAZAO_SOCIAL_TRANSPORTADORA"),
      campo(p.linhaTransportadora1, t1[1], "TIPO_FRETE"),
      comEstilo(campo(p.linhaTransportadora1, t1[2], "PLACA_VEICULO"), TTipoFonte::comp12),
      campo(p.linhaTransportadora1, t1[3], "CGC_TRANSPORTADORA"),
      campo(p.linhaTransportadora2, t2[0], "ENDERECO_TRANSPORTADORA"),
      campo(p.linhaTransportadora2, t2[1], "CIDADE_TRANSPORTADORA"),
      campo(p.linhaTransportadora2, t2[2], "UF_TRANSPORTADORA"),
      campo(p.linhaTransportadora2, t2[3], "INSCRICAO_ESTADUAL_TRANSP"),
      campo(p.linhaVolumes, v[0], "QUANTIDADE_VOLUMES"),
      campo(p.linhaVolumes, v[1], "ESPECIE_VOLUMES"),
      numero(p.linhaVolumes, v[2], "PESO_BRUTO", QStringLiteral("###.00"), Alinhamento::Direita, 10),
      numero(p.linhaVolumes, v[3], "PESO_LIQUIDO", QStringLiteral("###.00"), Alinhamento::Direita, 10),
  };
  l.produzidoLinha = p.linhaProduzido;
  l.produzidoColuna = 3;
  l.semProduzidoEmpresa15 = true;
  l.linhaResumo = p.linhaResumo;
  l.colunasResumo = p.colunasResumo;
  l.observacaoAdicional = {70, 2, 3, 0};
  l.linhaObservacaoAdicional = p.linhaObservacao;
  l.resumoAntesDaObservacao = false;
  l.linhaClassificacoes = p.linhaClassificacoes;
  l.colunasClassificacoes = p.colunasClassificacoes;
  l.canhoto = {
      clienteDoCanhoto(p.linhaCanhoto, p.colunaCliente),
      valorTotalDoCanhoto(p.linhaCanhoto, p.colunaValor, kValor),
  };
  return l;
}

Pontos continuo() {
  Pontos p;
  p.procedimento = "ImprimeNotaAvulsaGorvantContinuo", p.marca = {3, 103}, p.numero = {4, 149};
  p.canhotoNumero = {85, 149}, p.natureza = {10, 3}, p.operacao = {10, 55}, p.cliente1 = 13, p.cliente2 = 15;
  p.cliente3 = 17, p.extensoLinha = 20;
  p.primeiroTitulo = 21, p.titulos = 4, p.colunasTitulos = {107, 130, 149};
  p.reinicio = 27, p.limite = 25;
  p.colunasItem = {2, 14, 61, 71, 79, 89, 100, 120, 140, 153, 157}, p.colunaGrupo = 14, p.colunaFrete = 11;
  p.linhaImpostos = 57, p.colunasImpostos = {19, 50, 85, 115, 145};
  p.linhaFrete = 59, p.colunasFrete = {19, 50, 85, 115, 145};
  p.linhaTransportadora1 = 63, p.colunasTransportadora1 = {3, 99, 107, 133};
  p.linhaTransportadora2 = 65, p.colunasTransportadora2 = {3, 96, 127, 130};
  p.linhaVolumes = 67, p.colunasVolumes = {11, 23, 125, 149};
  p.inutiliza = asteriscos({57, {19, 50, 85, 115, 145}}, {59, {19, 50, 85, 115, 145}},
                          {63, {3, 99, 107, 133}}, {65, {3, 96, 126, 133}}, {67, {5, 23, 128, 151}});
  p.linhaProduzido = 71;
  p.linhaObservacao = 72;
  p.linhaResumo = 71, p.colunasResumo = {87, 93, 110, 125, 143};
  p.linhaClassificacoes = 76, p.colunasClassificacoes = {88, 104, 120, 136};
  p.linhaCanhoto = 85, p.colunaCliente = 40, p.colunaValor = 108;
  return p;
}

}  // namespace gorvant_continuo

const LayoutAvulsa& layoutGorvantContinuo() {
  static const LayoutAvulsa l = gorvant_continuo::monta(gorvant_continuo::continuo());
  return l;
}

void ImprimeNotaAvulsaGorvantContinuo(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantContinuo(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
