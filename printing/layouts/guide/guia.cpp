#include "printing/layouts/guide/guia.h"

namespace zorda::layouts::guia {

using certificado::cc;
using certificado::cn;
using certificado::Fonte;

Tabela blocoPaginaInteira(const BlocoCertificado& b, const char* serie, const char* estabelecimento, const char* sif) {
  Celula graus = cc(b.linhaNotas, b.graus, "@GRAUS");
  graus.condicao = [](const Registro& r) { return r.texto(QStringLiteral("@GRAU1")) != QLatin1String("0"); };
  return {cc(b.linhaNotas, b.notas, "NOTAS"),
          cc(b.linhaNotas, b.serie, serie),
          cn(b.linhaNotas, b.peso, "@PESO", ",0.000", 15),
          cn(b.linhaNotas, b.quantidade, "@QUANTIDADE", ",0.00", 10),
          graus,
          cc(b.linhaEmbarque, b.embarque, "PONTO_EMBARQUE"),
          cc(b.linhaEmbarque, b.remetente, "REMETENTE"),
          cc(b.linhaFixo, b.fixo, estabelecimento),
          cc(b.linhaFixo, b.consignatario, "@CONSIGNATARIO"),
          cc(b.linhaSif, b.sif, sif),
          cc(b.linhaSif, b.embarcador, "@EMBARCADOR"),
          cc(b.linhaTransporte, b.transporte, "@TRANSPORTE_ROD"),
          cc(b.linhaTransporte, b.destino, "DESTINO"),
          certificado::seNaoVazio(cc(b.linhaLacre, b.horaLacre, "@HORA_GORVANT")),
          cc(b.linhaLacre, b.numeroLacre, "@LACRE"),
          cc(b.linhaVias, b.vias, "@VIAS"),
          cc(b.linhaData, b.lugar, "@LUGAR"),
          cc(b.linhaData, b.dia, "@DIA"),
          cc(b.linhaData, b.mes, "@MES"),
          cc(b.linhaData, b.ano, "@ANO")};
}

VarianteCertificado paginaInteira(int primeira, int linhas, Tabela item, Tabela bloco) {
  VarianteCertificado v;
  v.primeiraLinha = primeira;
  v.linhasPorPagina = linhas;
  v.item = std::move(item);
  v.pagina = std::move(bloco);
  return v;
}

LayoutCertificado guiaPaginaInteira(const char* procedimento, int largura, int coluna) {
  LayoutCertificado l;
  l.procedimento = procedimento;
  l.estilo = certificado::Estilo::Autonomo;
  l.observacao = certificado::Observacao::FaixaInferior;
  l.consultaComestivel = true;
  l.larguraFaixa = largura;
  l.colunaFaixa = coluna;
  l.verificaDiversos = false;
  return l;
}

Tabela blocoCompacto(const BlocoCompacto& b, const char* marca) {
  Tabela t;
  auto poe = [&](const PosicaoCompacta& p, Celula c) {
    if (p.linha > 0)
      t.push_back(std::move(c));
  };
  poe(b.notas, cc(b.notas.linha, b.notas.coluna, "NOTAS"));
  poe(b.serie, cc(b.serie.linha, b.serie.coluna, "@SERIE"));
  poe(b.peso, cn(b.peso.linha, b.peso.coluna, "@TOTAL_PESO_FORM", ",0.000", 15));
  poe(b.quantidade, cn(b.quantidade.linha, b.quantidade.coluna, "@TOTAL_QTDE_FORM", ",0.00", 10));
  poe(b.graus, cc(b.graus.linha, b.graus.coluna, "@GRAUS"));
  poe(b.embarque, cc(b.embarque.linha, b.embarque.coluna, "PONTO_EMBARQUE"));
  poe(b.remetente, cc(b.remetente.linha, b.remetente.coluna, "REMETENTE"));
  poe(b.marca, cc(b.marca.linha, b.marca.coluna, marca));
  poe(b.consignatario, cc(b.consignatario.linha, b.consignatario.coluna, "@CONSIGNATARIO_INI_DIVERSOS"));
  poe(b.estabelecimento, cc(b.estabelecimento.linha, b.estabelecimento.coluna, "@ESTABELECIMENTO"));
  poe(b.embarcador, cc(b.embarcador.linha, b.embarcador.coluna, "EMBARCADOR"));
  poe(b.transporte, cc(b.transporte.linha, b.transporte.coluna, "@TRANSPORTE"));
  poe(b.destino, cc(b.destino.linha, b.destino.coluna, "@DESTINO_DIVERSOS"));
  poe(b.hora, certificado::seNaoZero(cc(b.hora.linha, b.hora.coluna, "@HORA"), "@HORA_NAO_ZERO"));
  poe(b.lacre, cc(b.lacre.linha, b.lacre.coluna, "@LACRE"));
  poe(b.vias, cc(b.vias.linha, b.vias.coluna, "@VIAS"));
  poe(b.cidade, cc(b.cidade.linha, b.cidade.coluna, "@CIDADE_24", Fonte::Normal));
  poe(b.dia, cc(b.dia.linha, b.dia.coluna, "@DIA", Fonte::Normal));
  poe(b.mes, cc(b.mes.linha, b.mes.coluna, "@MES", Fonte::Normal));
  poe(b.ano, cc(b.ano.linha, b.ano.coluna, "@ANO", Fonte::Normal));
  return t;
}

VarianteCertificado compacta(int primeira, int capacidade, int deslocamento, Tabela item, Tabela bloco) {
  VarianteCertificado v = paginaInteira(primeira, capacidade, std::move(item), std::move(bloco));
  v.deslocamento = deslocamento;
  return v;
}

LayoutCertificado guiaCompacta(const char* procedimento, int largura, int coluna, int marcaLaco, int marcaFim) {
  LayoutCertificado l;
  l.procedimento = procedimento;
  l.estilo = certificado::Estilo::Compacto;
  l.observacao = certificado::Observacao::LinhasObs;
  l.consultaComestivel = false;
  l.mascaraAno = QStringLiteral("yy");
  l.linhaMarca = certificado::LinhaDaMarca::UltimoItem;
  l.colunaMarca = marcaLaco;
  l.colunaMarcaFimDaLista = marcaFim;
  l.quebraAntesDasObs = true;
  l.marcaNasObservacoes = false;
  l.largura = largura;
  l.colunaObs = coluna;
  return l;
}

Tabela itemDeslocado(int d, int descricao, int peso, int quantidade, int natureza) {
  return certificado::itemPadrao(d + descricao, d + peso, d + quantidade, d + natureza);
}

}  // namespace zorda::layouts::guia
