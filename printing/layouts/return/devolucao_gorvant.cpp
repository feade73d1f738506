// The one-page template: the description written once from a member's positions, and the five
// members' positions side by side.

#include "printing/layouts/return/devolucao_gorvant.h"

namespace zorda::layouts::devolucao {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPeso = QStringLiteral("#,###,###.000");
const QString kPesoVolumes = QStringLiteral("#,##0.000");

void poe(Tabela& t, Pos p, Celula c) {
  if (p.linha <= 0)
    return;
  c.linha = p.linha;
  c.coluna = p.coluna;
  t.push_back(std::move(c));
}
void poeNaLinha(Tabela& t, int coluna, Celula c) {
  if (coluna <= 0)
    return;
  c.linha = 0;
  c.coluna = coluna;
  t.push_back(std::move(c));
}
Celula direita(const char* nome, const QString& mascara, int largura) {
  return numero(0, 0, nome, mascara, Alinhamento::Pad, largura);
}
Celula valor(const char* nome) { return numero(0, 0, nome, kValor); }

}  // namespace

LayoutDevolucao layoutFolhaUnica(const ColunasFolhaUnica& c) {
  LayoutDevolucao l;
  l.procedimento = c.procedimento;
  l.marca = c.etiqueta;
  l.linhas = c.linhas;
  l.colunas = c.colunas;
  l.lpp = c.lpp;
  l.fonte = printing::TSize::S20cpp;
  l.gerenciador = c.gerenciador;
  l.itens = FormaItens::ComDescontos;
  l.consulta.observacaoDaNotaEntrada = true;
  l.consulta.horaEntrada = c.horaETipoNota;
  l.consulta.tipoNota = c.horaETipoNota;
  l.consulta.substituicao = c.substituicao;
  l.consulta.semValidadeSuframa = c.semValidadeSuframa;
  l.fechamentos = {Fechamento{Bloco::Completo, Condicao::DevolucaoNemIC, Momento::AposPaginas}};

  Tabela& h = l.cabecalho;
  poe(h, c.marca, fixo(0, 0, QStringLiteral("XX")));
  poe(h, c.numero, comEstilo(campo(0, 0, "NUMERO_TEXTO"), TTipoFonte::expandido));
  poe(h, c.natureza, c.naturezaComp17 ? comEstilo(campo(0, 0, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17)
                                      : campo(0, 0, "DESCRICAO_NATUREZA_OPERACAO", 40));
  poe(h, c.cfop, campo(0, 0, "CODIGO_NATUREZA_OPERACAO"));
  poe(h, c.razao, campo(0, 0, "RAZAO_SOCIAL_CLIENTE"));
  poe(h, c.documento, campo(0, 0, "DOCUMENTO_CLIENTE"));
  poe(h, c.emissao, campo(0, 0, "DATA_EMISSAO"));
  poe(h, c.endereco, campo(0, 0, "ENDERECO_CLIENTE"));
  poe(h, c.bairro, campo(0, 0, "BAIRRO_CLIENTE"));
  poe(h, c.cep, campo(0, 0, "CEP_CLIENTE"));
  poe(h, c.entrada, campo(0, 0, "DATA_ENTRADA"));
  poe(h, c.cidade, campo(0, 0, "CIDADE_CLIENTE"));
  poe(h, c.fone, campo(0, 0, "FONE_CLIENTE"));
  poe(h, c.uf, campo(0, 0, "UF_CLIENTE"));
  poe(h, c.inscricao, campo(0, 0, "INSCRICAO_ESTADUAL_CLIENTE"));
  if (c.horaETipoNota)
    poe(h, c.hora, campo(0, 0, "HORA_ENTRADA"));

  l.linhaBase = c.primeiraLinhaItens - 1;
  Tabela& p = l.produto;
  poeNaLinha(p, c.codigo, c.codigoCinco ? direita("CODIGO_PRODUTO", QStringLiteral("#####"), 5)
                                        : direita("CODIGO_PRODUTO", QStringLiteral("#######"), 7));
  poeNaLinha(p, c.descricao, campo(0, 0, "DESCRICAO_PRODUTO", 40));
  poeNaLinha(p, c.quantidade, direita("QUANTIDADE", QStringLiteral("00#.###"), 7));
  poeNaLinha(p, c.classificacao, campo(0, 0, "CLASSIFICACAO_FISCAL", 5));
  poeNaLinha(p, c.situacao, campo(0, 0, "CODIGO_SITUACAO_TRIBUTARIA"));
  poeNaLinha(p, c.unidade, campo(0, 0, "CODIGO_UNIDADE_MEDIDA", 3));
  poeNaLinha(p, c.peso, direita("PESO", kPeso, 7));
  poeNaLinha(p, c.unitario, direita("VALOR_UNITARIO", kValor, 10));
  poeNaLinha(p, c.total, direita("VALOR_TOTAL_PRODUTO", kValor, 10));
  poeNaLinha(p, c.aliquota, numero(0, 0, "ALIQUOTA_ICMS", QStringLiteral("#0.0")));
  poeNaLinha(l.descricao, c.descontoDescricao, campo(0, 0, "DESCRICAO_PRODUTO", 40));
  poeNaLinha(l.descricao, c.descontoValor,
             numero(0, 0, "VALOR_DESCONTO", QStringLiteral("#,0.00;0"), Alinhamento::Pad, 10, Quando::MaiorQueZero));

  l.folhaUnica.limite = c.limite;
  l.folhaUnica.colunaObservacaoItem = c.observacaoItem;
  l.folhaUnica.larguraFatia = c.larguraFatia;
  l.folhaUnica.colunaFatia = c.colunaFatia;

  Tabela& r = l.rodape;
  const auto t1 = [&](int coluna, Celula cel) { poe(r, {c.linhaTotais1, coluna}, std::move(cel)); };
  const auto t2 = [&](int coluna, Celula cel) { poe(r, {c.linhaTotais2, coluna}, std::move(cel)); };
  t1(c.base, valor("BASE_ICMS"));
  t1(c.icms, valor("IMPOSTO_ICMS"));
  t1(c.baseSt, c.substituicao ? valor("BASE_ICMS_SUBSTITUICAO") : fixo(0, 0, QStringLiteral("0,00")));
  t1(c.icmsSt, c.substituicao ? valor("IMPOSTO_ICMS_SUBSTITUICAO") : fixo(0, 0, QStringLiteral("0,00")));
  t1(c.produtos, valor("TOTAL_PRODUTOS"));
  t2(c.frete, valor("FRETE"));
  t2(c.seguro, fixo(0, 0, QStringLiteral("0,00")));
  t2(c.despesas, valor("DESPESAS_ACESSORIAS"));
  t2(c.ipi, valor("VALOR_TOTAL_IPI"));
  t2(c.totalNota, valor("VALOR_TOTAL"));
  poe(r, c.transportadora, campo(0, 0, "RAZAO_SOCIAL_TRANSPORTADORA"));
  poe(r, c.tipoFrete, campo(0, 0, "TIPO_FRETE"));
  poe(r, c.placa, comEstilo(campo(0, 0, "PLACA_VEICULO"), TTipoFonte::comp12));
  poe(r, c.cgcTransportadora, campo(0, 0, "CGC_TRANSPORTADORA"));
  poe(r, c.enderecoTransportadora, campo(0, 0, "ENDERECO_TRANSPORTADORA"));
  poe(r, c.cidadeTransportadora, campo(0, 0, "CIDADE_TRANSPORTADORA"));
  poe(r, c.ufTransportadora, campo(0, 0, "UF_TRANSPORTADORA"));
  poe(r, c.inscricaoTransportadora, campo(0, 0, "INSCRICAO_ESTADUAL_TRANSP"));
  poe(r, c.volumes, campo(0, 0, "QUANTIDADE_VOLUMES"));
  poe(r, c.especie, campo(0, 0, "ESPECIE_VOLUMES"));
  poe(r, c.pesoBruto, numero(0, 0, "PESO_BRUTO", kPesoVolumes, Alinhamento::Direita, 9));
  poe(r, c.pesoLiquido, numero(0, 0, "PESO_LIQUIDO", kPesoVolumes, Alinhamento::Direita, 9));

  l.refL0 = c.referenciaDe;
  l.refL1 = c.referenciaAte > 0 ? c.referenciaAte + 1 : 0;
  l.refColuna = c.referenciaColuna;
  poe(l.fim, c.numeroNovamente, comEstilo(campo(0, 0, "NUMERO_TEXTO"), TTipoFonte::expandido));
  if (c.listaInferior > 0) {
    l.folhaUnica.linhaListaInferior = c.listaInferior;
    Tabela& li = l.folhaUnica.listaInferior;
    poeNaLinha(li, 9, direita("CODIGO_PRODUTO", QStringLiteral("#######"), 7));
    poeNaLinha(li, 17, campo(0, 0, "DESCRICAO_PRODUTO", 40));
    poeNaLinha(li, 101, direita("PESO", kPeso, 7));
    poeNaLinha(li, 108, direita("VALOR_UNITARIO", kValor, 10));
    poeNaLinha(li, 122, direita("VALOR_TOTAL_PRODUTO", kValor, 10));
  }
  return l;
}

// The five members' positions, column by column as the forms give them.

const ColunasFolhaUnica& colunasGorvantSorvalde() {
  static const ColunasFolhaUnica c = [] {
    ColunasFolhaUnica c;
    c.procedimento = "ImprimeNotaDevolucaoGorvantSorvalde";
    c.linhas = 96, c.colunas = 150, c.lpp = printing::TLinha::Oito;
    c.horaETipoNota = true, c.substituicao = true;
    c.marca = {3, 100}, c.numero = {3, 120}, c.natureza = {8, 5}, c.cfop = {8, 48};
    c.razao = {11, 5}, c.documento = {11, 92}, c.emissao = {11, 123};
    c.endereco = {13, 5}, c.bairro = {13, 81}, c.cep = {13, 104}, c.entrada = {13, 123};
    c.cidade = {15, 5}, c.fone = {15, 61}, c.uf = {15, 83}, c.inscricao = {15, 92}, c.hora = {15, 123};
    c.codigo = 6, c.descricao = 16, c.quantidade = 68, c.situacao = 78, c.unidade = 82, c.peso = 91;
    c.unitario = 104, c.total = 122, c.aliquota = 134;
    c.descontoDescricao = 16, c.descontoValor = 122, c.observacaoItem = 16;
    c.primeiraLinhaItens = 22, c.limite = 20, c.larguraFatia = 122, c.colunaFatia = 16;
    c.linhaTotais1 = 43, c.linhaTotais2 = 45;
    c.base = 21, c.icms = 46, c.baseSt = 75, c.icmsSt = 101, c.produtos = 126;
    c.frete = 21, c.seguro = 46, c.despesas = 75, c.ipi = 101, c.totalNota = 126;
    c.transportadora = {48, 5}, c.tipoFrete = {48, 89}, c.placa = {48, 92}, c.cgcTransportadora = {48, 120};
    c.enderecoTransportadora = {50, 5}, c.cidadeTransportadora = {50, 74}, c.ufTransportadora = {50, 102};
    c.inscricaoTransportadora = {50, 120};
    c.volumes = {52, 11}, c.especie = {52, 32}, c.pesoBruto = {52, 100}, c.pesoLiquido = {52, 120};
    c.referenciaDe = 55, c.referenciaAte = 60, c.referenciaColuna = 5;
    c.numeroNovamente = {66, 118};
    c.listaInferior = 71;
    return c;
  }();
  return c;
}

const ColunasFolhaUnica& colunasGorvantQuintaro() {
  static const ColunasFolhaUnica c = [] {
    ColunasFolhaUnica c;
    c.procedimento = "ImprimeNotaDevolucaoGorvantQuintaro";
    c.etiqueta = "/*PRG#7920*/";
    c.linhas = 96, c.colunas = 150, c.lpp = printing::TLinha::Oito;
    c.horaETipoNota = true;
    c.marca = {2, 85}, c.numero = {2, 120}, c.natureza = {7, 5}, c.cfop = {7, 47};
    c.razao = {10, 5}, c.documento = {11, 88}, c.emissao = {11, 123};
    c.endereco = {12, 5}, c.bairro = {13, 81}, c.cep = {13, 103}, c.entrada = {13, 123};
    c.cidade = {14, 5}, c.fone = {15, 61}, c.uf = {15, 81}, c.inscricao = {15, 92}, c.hora = {15, 123};
    c.codigo = 6, c.descricao = 16, c.quantidade = 72, c.situacao = 83, c.unidade = 87, c.peso = 91;
    c.unitario = 100, c.total = 118, c.aliquota = 133;
    c.descontoDescricao = 16, c.descontoValor = 122, c.observacaoItem = 16;
    c.primeiraLinhaItens = 21, c.limite = 20, c.larguraFatia = 122, c.colunaFatia = 16;
    c.linhaTotais1 = 39, c.linhaTotais2 = 41;
    c.base = 21, c.icms = 46, c.baseSt = 75, c.icmsSt = 101, c.produtos = 126;
    c.frete = 21, c.seguro = 46, c.despesas = 75, c.ipi = 101, c.totalNota = 126;
    c.transportadora = {44, 5}, c.tipoFrete = {45, 89}, c.placa = {45, 91}, c.cgcTransportadora = {45, 120};
    c.enderecoTransportadora = {46, 5}, c.cidadeTransportadora = {47, 74}, c.ufTransportadora = {47, 102};
    c.inscricaoTransportadora = {47, 120};
    c.volumes = {48, 11}, c.especie = {48, 32}, c.pesoBruto = {49, 100}, c.pesoLiquido = {49, 120};
    c.referenciaDe = 51, c.referenciaAte = 60, c.referenciaColuna = 5;
    c.numeroNovamente = {66, 118};
    return c;
  }();
  return c;
}

const ColunasFolhaUnica& colunasQuorvel() {
  static const ColunasFolhaUnica c = [] {
    ColunasFolhaUnica c;
    c.procedimento = "ImprimeNotaDevolucaoQuorvel";
    c.linhas = 66, c.colunas = 160, c.lpp = printing::TLinha::Seis, c.gerenciador = true;
    c.marca = {4, 96}, c.numero = {4, 128}, c.natureza = {9, 1}, c.naturezaComp17 = true, c.cfop = {9, 52};
    c.razao = {12, 1}, c.documento = {12, 96}, c.emissao = {12, 138};
    c.endereco = {14, 1}, c.bairro = {14, 83}, c.cep = {14, 111}, c.entrada = {14, 138};
    c.cidade = {16, 1}, c.fone = {16, 68}, c.uf = {16, 89}, c.inscricao = {16, 96};
    c.codigo = 1, c.codigoCinco = true, c.descricao = 9, c.classificacao = 76, c.situacao = 84, c.unidade = 93;
    c.peso = 97, c.unitario = 108, c.total = 127, c.aliquota = 145;
    c.descontoDescricao = 11, c.descontoValor = 135, c.observacaoItem = 8;
    c.primeiraLinhaItens = 22, c.limite = 13, c.larguraFatia = 141, c.colunaFatia = 11;
    c.linhaTotais1 = 41, c.linhaTotais2 = 43;
    c.base = 19, c.icms = 50, c.baseSt = 85, c.icmsSt = 115, c.produtos = 140;
    c.frete = 19, c.seguro = 54, c.despesas = 85, c.ipi = 115, c.totalNota = 140;
    c.transportadora = {46, 2}, c.tipoFrete = {46, 73}, c.placa = {46, 79}, c.cgcTransportadora = {46, 105};
    c.enderecoTransportadora = {48, 2}, c.cidadeTransportadora = {48, 70}, c.ufTransportadora = {48, 97};
    c.inscricaoTransportadora = {48, 105};
    c.volumes = {50, 11}, c.especie = {50, 20}, c.pesoBruto = {50, 105}, c.pesoLiquido = {50, 138};
    return c;
  }();
  return c;
}

const ColunasFolhaUnica& colunasGorvant() {
  static const ColunasFolhaUnica c = [] {
    ColunasFolhaUnica c;
    c.procedimento = "ImprimeNotaDevolucaoGorvant";
    c.linhas = 86, c.colunas = 160, c.lpp = printing::TLinha::Oito;
    c.horaETipoNota = true, c.substituicao = true;
    c.marca = {6, 116}, c.numero = {4, 117}, c.natureza = {12, 1}, c.naturezaComp17 = true, c.cfop = {12, 51};
    c.razao = {16, 1}, c.documento = {16, 96}, c.emissao = {16, 140};
    c.endereco = {19, 1}, c.bairro = {19, 83}, c.cep = {19, 112}, c.entrada = {19, 140};
    c.cidade = {21, 1}, c.fone = {21, 61}, c.uf = {21, 89}, c.inscricao = {21, 96}, c.hora = {21, 140};
    c.codigo = 1, c.descricao = 11, c.quantidade = 60, c.classificacao = 69, c.situacao = 76, c.unidade = 84;
    c.peso = 97, c.unitario = 113, c.total = 135, c.aliquota = 148;
    c.descontoDescricao = 11, c.descontoValor = 135, c.observacaoItem = 8;
    c.primeiraLinhaItens = 33, c.limite = 20, c.larguraFatia = 141, c.colunaFatia = 11;
    c.linhaTotais1 = 56, c.linhaTotais2 = 59;
    c.base = 19, c.icms = 50, c.baseSt = 85, c.icmsSt = 115, c.produtos = 145;
    c.frete = 19, c.seguro = 54, c.despesas = 85, c.ipi = 115, c.totalNota = 145;
    c.transportadora = {63, 2}, c.tipoFrete = {63, 95}, c.placa = {63, 100}, c.cgcTransportadora = {63, 126};
    c.enderecoTransportadora = {65, 2}, c.cidadeTransportadora = {65, 90}, c.ufTransportadora = {65, 120};
    c.inscricaoTransportadora = {65, 126};
    c.volumes = {68, 11}, c.especie = {68, 20}, c.pesoBruto = {68, 120}, c.pesoLiquido = {68, 146};
    c.referenciaDe = 72, c.referenciaAte = 78, c.referenciaColuna = 2;
    return c;
  }();
  return c;
}

const ColunasFolhaUnica& colunasCalvetto() {
  static const ColunasFolhaUnica c = [] {
    ColunasFolhaUnica c;
    c.procedimento = "ImprimeNotaDevolucaoCalvetto";
    c.linhas = 86, c.colunas = 160, c.lpp = printing::TLinha::Oito;
    c.numero = {6, 113}, c.natureza = {14, 12}, c.cfop = {14, 56};
    c.razao = {18, 12}, c.documento = {18, 101}, c.emissao = {18, 140};
    c.endereco = {20, 12}, c.bairro = {20, 83}, c.cep = {20, 112}, c.entrada = {20, 140};
    c.cidade = {23, 12}, c.fone = {23, 65}, c.uf = {23, 91}, c.inscricao = {23, 98};
    c.codigo = 12, c.descricao = 22, c.quantidade = 73, c.situacao = 85, c.unidade = 91, c.peso = 96;
    c.unitario = 109, c.total = 133, c.aliquota = 147;
    c.descontoDescricao = 22, c.descontoValor = 133, c.observacaoItem = 8;
    c.primeiraLinhaItens = 29, c.limite = 20, c.larguraFatia = 133, c.colunaFatia = 22;
    c.linhaTotais1 = 57, c.linhaTotais2 = 59;
    c.base = 23, c.icms = 52, c.baseSt = 83, c.icmsSt = 111, c.produtos = 141;
    c.frete = 23, c.seguro = 52, c.despesas = 83, c.ipi = 111, c.totalNota = 141;
    c.transportadora = {63, 12}, c.tipoFrete = {63, 93}, c.placa = {63, 100}, c.cgcTransportadora = {63, 126};
    c.enderecoTransportadora = {65, 12}, c.cidadeTransportadora = {65, 85}, c.ufTransportadora = {65, 118};
    c.inscricaoTransportadora = {65, 124};
    c.volumes = {68, 15}, c.especie = {68, 38}, c.pesoBruto = {68, 120}, c.pesoLiquido = {68, 141};
    c.referenciaDe = 72, c.referenciaAte = 78, c.referenciaColuna = 12;
    return c;
  }();
  return c;
}

// Vilqueto: 86 x 160 at 8 lines an inch, the inbound invoice's number, no mark and no number at the
// foot; its freight slot prints the inbound invoice's FRETE.
const ColunasFolhaUnica& colunasVilqueto() {
  static const ColunasFolhaUnica c = [] {
    ColunasFolhaUnica c;
    c.procedimento = "ImprimeNotaDevolucaoVilqueto";
    c.linhas = 86, c.colunas = 160, c.lpp = printing::TLinha::Oito;
    c.semValidadeSuframa = true;
    c.numero = {1, 127}, c.natureza = {11, 12}, c.cfop = {11, 59};
    c.razao = {15, 12}, c.documento = {15, 114}, c.emissao = {15, 149};
    c.endereco = {17, 12}, c.bairro = {17, 89}, c.cep = {17, 121}, c.entrada = {17, 149};
    c.cidade = {20, 12}, c.fone = {20, 66}, c.uf = {20, 98}, c.inscricao = {20, 106};
    c.codigo = 11, c.descricao = 21, c.quantidade = 79, c.situacao = 91, c.unidade = 99, c.peso = 109;
    c.unitario = 124, c.total = 145, c.aliquota = 157;
    c.descontoDescricao = 20, c.descontoValor = 133, c.observacaoItem = 8;
    c.primeiraLinhaItens = 26, c.limite = 20, c.larguraFatia = 133, c.colunaFatia = 22;
    c.linhaTotais1 = 58, c.linhaTotais2 = 61;
    c.base = 23, c.icms = 52, c.baseSt = 83, c.icmsSt = 111, c.produtos = 141;
    c.frete = 23, c.seguro = 52, c.despesas = 83, c.ipi = 111, c.totalNota = 141;
    c.transportadora = {65, 12}, c.tipoFrete = {65, 102}, c.placa = {65, 107}, c.cgcTransportadora = {65, 133};
    c.enderecoTransportadora = {67, 12}, c.cidadeTransportadora = {67, 87}, c.ufTransportadora = {67, 128};
    c.inscricaoTransportadora = {67, 133};
    c.volumes = {70, 15}, c.especie = {70, 28}, c.pesoBruto = {70, 120}, c.pesoLiquido = {70, 141};
    c.referenciaDe = 74, c.referenciaAte = 85, c.referenciaColuna = 12;
    return c;
  }();
  return c;
}

}  // namespace zorda::layouts::devolucao
