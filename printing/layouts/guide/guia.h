#pragma once
// The transit guides: fourteen plant layouts, each its tables on the sanitary-document frame of the
// certificates (certificado.h), which the certificate and guide print form calls by the configured
// export name with the address of its variable. Full-page guides print their own block below the
// bottom band; product-line guides leave it to the form's totals routine (or a nested table of their
// own); compact guides print their block at fixed lines after the full product area.

#include "printing/layouts/certificate/certificado.h"

namespace zorda::layouts::guia {

using certificado::BlocoCertificado;
using certificado::LayoutCertificado;
using certificado::VarianteCertificado;

// The full-page block: the fields of the bottom-band guides at the block's lines and columns, the
// series, establishment and inspection-number values by name ("@SERIE" or "@SERIE_1_3", "@FIXO" or
// "MARCA", "@SIF_GORVANT" or "@SIF_RELATORIO").
ZORDA_LAYOUTS_EXPORT Tabela blocoPaginaInteira(const BlocoCertificado& b, const char* serie, const char* estabelecimento,
                                               const char* sif);
// A full-page variant: product area from `primeira`, `linhas` lines, its product line and block.
ZORDA_LAYOUTS_EXPORT VarianteCertificado paginaInteira(int primeira, int linhas, Tabela item, Tabela bloco);
// A full-page guide: the bottom band of `largura` characters at `coluna`, its own edible query.
ZORDA_LAYOUTS_EXPORT LayoutCertificado guiaPaginaInteira(const char* procedimento, int largura, int coluna);

// The compact block, line and column of each value (0, 0: not printed).
struct PosicaoCompacta {
  int linha = 0, coluna = 0;
};
struct BlocoCompacto {
  PosicaoCompacta notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario, estabelecimento,
      embarcador, transporte, destino, hora, lacre, vias, cidade, dia, mes, ano;
};
// `marca`: the brand line's value ("MARCA" or "@MARCA_SIF").
ZORDA_LAYOUTS_EXPORT Tabela blocoCompacto(const BlocoCompacto& b, const char* marca);
ZORDA_LAYOUTS_EXPORT VarianteCertificado compacta(int primeira, int capacidade, int deslocamento, Tabela item, Tabela bloco);
// A compact guide: "OBS: " lines of `largura` at `coluna` padded and filled with "*", the marks at
// `marcaLaco` in the product run and `marcaFim` at the end of the list.
ZORDA_LAYOUTS_EXPORT LayoutCertificado guiaCompacta(const char* procedimento, int largura, int coluna, int marcaLaco, int marcaFim);

// The product line moved by the layout's column offset.
ZORDA_LAYOUTS_EXPORT Tabela itemDeslocado(int deslocamento, int descricao, int peso, int quantidade, int natureza);

}  // namespace zorda::layouts::guia
