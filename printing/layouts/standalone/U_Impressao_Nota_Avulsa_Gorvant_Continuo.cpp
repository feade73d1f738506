#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant_Continuo.h"

#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Gorvant.h"

#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kAsteriscos = QStringLiteral("********");

// Where the three forms differ; the rest of the form is one.
struct Pontos {
  const char* procedimento;
  std::pair<int, int> marca, numero, canhotoNumero, natureza, operacao;
  bool naturezaComp20 = false;
  int cliente1 = 0, cliente2 = 0, cliente3 = 0;
  int extensoLinha = 0;  // 0: no amount in words
  int primeiroTitulo = 0, titulos = 0;
  std::vector<int> colunasTitulos;
  int reinicio = 0, limite = 0;
  std::vector<int> colunasItem;  // code, description, quantity, class, tax situation, unit, weight, price, value, ICMS, IPI (0: none)
  int colunaGrupo = 0;
  int colunaFrete = 0;
  int linhaImpostos = 0;
  std::vector<int> colunasImpostos;
  int linhaFrete = 0;
  std::vector<int> colunasFrete;
  int linhaTransportadora1 = 0;
  std::vector<int> colunasTransportadora1;  // name, freight type, plate, tax id
  int linhaTransportadora2 = 0;
  std::vector<int> colunasTransportadora2;  // address, city, state, state registration
  int linhaVolumes = 0;
  std::vector<int> colunasVolumes;  // quantity, species, gross, net
  Tabela inutiliza;
  int linhaProduzido = 0;
  int linhaObservacao = 0;
  int linhaResumo = 0;
  std::vector<int> colunasResumo;
  int linhaClassificacoes = 0;
  std::vector<int> colunasClassificacoes;
  int linhaCanhoto = 0, colunaCliente = 0, colunaValor = 0;
};

// Asterisks at each (line, column), the mark given or eight.
Tabela asteriscos(std::initializer_list<std::tuple<int, int, const char*>> marcas) {
  Tabela t;
  for (const auto& [linha, coluna, marca] : marcas)
    t.push_back(fixo(linha, coluna, marca ? QString::fromLatin1(marca) : kAsteriscos));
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
      calculo(p.linhaCanhoto, p.colunaCliente,
              [](const Registro& r) { return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("NOME_CLIENTE"))).left(60); }),
      calculo(p.linhaCanhoto, p.colunaValor,
              [](const Registro& r) {
                return QStringLiteral("Valor Total: ") + printing::formatNumber(r.numero(QStringLiteral("VALOR_TOTAL")), kValor);
              }),
  };
  return l;
}

Pontos continuo() {
  Pontos p;
  p.procedimento = "ImprimeNotaAvulsaGorvantContinuo";
  p.marca = {3, 103};
  p.numero = {4, 149};
  p.canhotoNumero = {85, 149};
  p.natureza = {10, 3};
  p.operacao = {10, 55};
  p.cliente1 = 13;
  p.cliente2 = 15;
  p.cliente3 = 17;
  p.extensoLinha = 20;
  p.primeiroTitulo = 21;
  p.titulos = 4;
  p.colunasTitulos = {107, 130, 149};
  p.reinicio = 27;
  p.limite = 25;
  p.colunasItem = {2, 14, 61, 71, 79, 89, 100, 120, 140, 153, 157};
  p.colunaGrupo = 14;
  p.colunaFrete = 11;
  p.linhaImpostos = 57;
  p.colunasImpostos = {19, 50, 85, 115, 145};
  p.linhaFrete = 59;
  p.colunasFrete = {19, 50, 85, 115, 145};
  p.linhaTransportadora1 = 63;
  p.colunasTransportadora1 = {3, 99, 107, 133};
  p.linhaTransportadora2 = 65;
  p.colunasTransportadora2 = {3, 96, 127, 130};
  p.linhaVolumes = 67;
  p.colunasVolumes = {11, 23, 125, 149};
  p.inutiliza = asteriscos({{57, 19, nullptr}, {57, 50, nullptr}, {57, 85, nullptr}, {57, 115, nullptr}, {57, 145, nullptr},
                            {59, 19, nullptr}, {59, 50, nullptr}, {59, 85, nullptr}, {59, 115, nullptr}, {59, 145, nullptr},
                            {63, 3, nullptr}, {63, 99, "*"}, {63, 107, nullptr}, {63, 133, nullptr},
                            {65, 3, nullptr}, {65, 96, nullptr}, {65, 126, "**"}, {65, 133, nullptr},
                            {67, 5, nullptr}, {67, 23, nullptr}, {67, 128, nullptr}, {67, 151, nullptr}});
  p.linhaProduzido = 71;
  p.linhaObservacao = 72;
  p.linhaResumo = 71;
  p.colunasResumo = {87, 93, 110, 125, 143};
  p.linhaClassificacoes = 76;
  p.colunasClassificacoes = {88, 104, 120, 136};
  p.linhaCanhoto = 85;
  p.colunaCliente = 40;
  p.colunaValor = 108;
  return p;
}

Pontos pentrova() {
  Pontos p = continuo();
  p.procedimento = "ImprimeNotaAvulsaGorvantPentrova";
  p.marca = {3, 104};
  p.numero = {1, 147};
  p.canhotoNumero = {81, 147};
  p.natureza = {9, 2};
  p.naturezaComp20 = true;
  p.operacao = {9, 48};
  p.cliente1 = 13;
  p.cliente2 = 16;
  p.cliente3 = 19;
  p.extensoLinha = 0;
  p.primeiroTitulo = 22;
  p.titulos = 4;
  p.colunasTitulos = {22, 34, 63};
  p.reinicio = 27;
  p.limite = 24;
  p.colunasItem = {1, 10, 53, 64, 70, 75, 79, 88, 110, 132, 136};
  p.colunaGrupo = 10;
  p.colunaFrete = 0;
  p.linhaImpostos = 53;
  p.colunasImpostos = {18, 45, 80, 110, 145};
  p.linhaFrete = 56;
  p.colunasFrete = {19, 45, 80, 110, 145};
  p.linhaTransportadora1 = 60;
  p.colunasTransportadora1 = {3, 92, 98, 133};
  p.linhaTransportadora2 = 62;
  p.colunasTransportadora2 = {3, 80, 119, 133};
  p.linhaVolumes = 65;
  p.colunasVolumes = {11, 23, 117, 145};
  p.inutiliza = asteriscos({{53, 18, nullptr}, {53, 45, nullptr}, {53, 80, nullptr}, {53, 110, nullptr}, {53, 145, nullptr},
                            {56, 19, nullptr}, {56, 45, nullptr}, {56, 80, nullptr}, {56, 110, nullptr}, {56, 145, nullptr},
                            {60, 2, nullptr}, {60, 92, "*"}, {60, 98, nullptr}, {60, 133, nullptr},
                            {62, 3, nullptr}, {62, 80, nullptr}, {62, 119, "**"}, {62, 133, nullptr},
                            {65, 5, nullptr}, {65, 23, nullptr}, {65, 117, nullptr}, {65, 145, nullptr}});
  p.linhaProduzido = 68;
  p.linhaObservacao = 70;
  p.linhaResumo = 70;
  p.colunasResumo = {3, 10, 26, 44, 60};
  p.linhaClassificacoes = 73;
  p.colunasClassificacoes = {3};
  p.linhaCanhoto = 84;
  p.colunaCliente = 2;
  p.colunaValor = 68;
  return p;
}

Pontos belvosta() {
  Pontos p = continuo();
  p.procedimento = "ImprimeNotaAvulsaGorvantBelvosta";
  p.marca = {2, 102};
  p.numero = {3, 147};
  p.canhotoNumero = {83, 147};
  p.natureza = {9, 3};
  p.operacao = {9, 55};
  p.cliente1 = 12;
  p.cliente2 = 14;
  p.cliente3 = 16;
  p.extensoLinha = 19;
  p.primeiroTitulo = 19;
  p.titulos = 6;
  p.reinicio = 26;
  p.limite = 25;
  p.colunasItem[10] = 0;  // no IPI column
  p.linhaImpostos = 52;
  p.linhaFrete = 54;
  p.linhaTransportadora1 = 58;
  p.linhaTransportadora2 = 60;
  p.linhaVolumes = 62;
  p.inutiliza = asteriscos({{52, 19, nullptr}, {52, 50, nullptr}, {52, 85, nullptr}, {52, 115, nullptr}, {52, 145, nullptr},
                            {54, 19, nullptr}, {54, 50, nullptr}, {54, 85, nullptr}, {54, 115, nullptr}, {54, 145, nullptr},
                            {58, 3, nullptr}, {58, 99, "*"}, {58, 107, nullptr}, {58, 133, nullptr},
                            {60, 3, nullptr}, {60, 96, nullptr}, {60, 126, "**"}, {60, 133, nullptr},
                            {62, 11, nullptr}, {62, 23, nullptr}, {62, 125, nullptr}, {62, 149, nullptr}});
  p.linhaProduzido = 64;
  p.linhaObservacao = 66;
  p.linhaResumo = 68;
  p.colunasResumo = {3, 12, 26, 46, 65};
  p.linhaClassificacoes = 71;
  p.colunasClassificacoes = {3};
  p.linhaCanhoto = 84;
  p.colunaCliente = 40;
  p.colunaValor = 108;
  return p;
}

}  // namespace

const LayoutAvulsa& layoutGorvantContinuo() {
  static const LayoutAvulsa l = monta(continuo());
  return l;
}

const LayoutAvulsa& layoutGorvantPentrova() {
  static const LayoutAvulsa l = monta(pentrova());
  return l;
}

const LayoutAvulsa& layoutGorvantBelvosta() {
  static const LayoutAvulsa l = [] {
    LayoutAvulsa b = monta(belvosta());
    b.produtores = {{9, QStringLiteral("Ombrela. IND. COM. ALIM. LTDA.")}};
    b.rodape.push_back(campo(69, 108, "NUMERO_TEXTO"));
    return b;
  }();
  return l;
}

void ImprimeNotaAvulsaGorvantContinuo(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantContinuo(), owner, impressora);
}

void ImprimeNotaAvulsaGorvantPentrova(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantPentrova(), owner, impressora);
}

void ImprimeNotaAvulsaGorvantBelvosta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutGorvantBelvosta(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
