/*
 * Describes four compact certificates as data and gives each an entry point that passes its
 * description and the form to the shared certificate run. Each description starts from the common
 * settings, then receives an item table and a page block for edible and for inedible goods. Three
 * layouts use one variant for both cases and share a block builder fed with line and column
 * numbers; the other writes out two blocks of its own. Descriptions are built on first use and
 * kept for later calls.
 */
#include "printing/layouts/certificate/U_Impressao_Certificado_Avulso_Compacto.h"

namespace zorda::layouts::certificado {

namespace {

// The compact item line: the quantity of the block is ",0.000" in 9 in every compact layout.
Tabela item(int descricao, int peso, int quantidade, int natureza) { return itemPadrao(descricao, peso, quantidade, natureza); }

// Keeps the mask and width of the total quantity in one place, so the blocks written out by hand
// and those from blocoCompleto agree.
Celula quantidade(int linha, int coluna) { return cn(linha, coluna, "@QUANTIDADE", ",0.000", 9); }
// The blocks all take the hour from here, which keeps @HORA paired with @HORA_NAO_ZERO.
Celula horaLacre(int linha, int coluna) { return seNaoZero(cc(linha, coluna, "@HORA"), "@HORA_NAO_ZERO"); }

VarianteCertificado variante(int s, int n, int linhaAposBloco, Tabela itens, Tabela bloco) {
  VarianteCertificado v;
  v.primeiraLinha = s;
  v.linhasPorPagina = n;
  v.linhaAposBloco = linhaAposBloco;
  v.item = std::move(itens);
  v.pagina = std::move(bloco);
  return v;
}

// Gives the settings the compact layouts start from. A layout that differs must assign its own
// values after this call, or they would be overwritten.
LayoutCertificado compacto(const char* procedimento, const char* marca) {
  LayoutCertificado l;
  l.procedimento = procedimento;
  l.estilo = Estilo::Compacto;
  l.observacao = Observacao::LinhasObs;
  l.consultaComestivel = true;
  l.marca = QString::fromLatin1(marca);
  l.mascaraAno = QStringLiteral("yy");
  l.colunaMarca = 125;
  l.largura = 132;
  l.colunaObs = 5;
  return l;
}

// Every field, at the lines the block's moves give (first line, +2 ..., as the table of each layout).
struct Linhas {
  // Filled by position in the calls: in {31, 34, 35, 36, 38, 39, 40, 44} the 31 is notas and the
  // 44 is data.
  int notas, embarque, marca, estabelecimento, transporte, lacre, vias, data;
};
// Also filled by position, with 19 numbers. A field added or moved here shifts the meaning of the
// numbers in each call, and since all are int the compiler would not object; numbers missing at
// the end become 0.
struct Colunas {
  int notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario, estabelecimento, embarcador,
      transporte, destino, hora, lacre, vias, dia, mes, ano;
};
Tabela blocoCompleto(const Linhas& l, const Colunas& c, const char* marca) {
  return {cc(l.notas, c.notas, "@NOTAS"),
          cc(l.notas, c.serie, "@SERIE"),
          cn(l.notas, c.peso, "@PESO", ",0.000", 15),
          quantidade(l.notas, c.quantidade),
          cc(l.notas, c.graus, "@GRAUS"),
          cc(l.embarque, c.embarque, "PONTO_EMBARQUE"),
          cc(l.embarque, c.remetente, "REMETENTE"),
          cc(l.marca, c.marca, marca),
          cc(l.marca, c.consignatario, "@CONSIGNATARIO"),
          cc(l.estabelecimento, c.estabelecimento, "@ESTABELECIMENTO"),
          cc(l.estabelecimento, c.embarcador, "EMBARCADOR"),
          cc(l.transporte, c.transporte, "@TRANSPORTE"),
          cc(l.transporte, c.destino, "DESTINO"),
          horaLacre(l.lacre, c.hora),
          cc(l.lacre, c.lacre, "@LACRE"),
          cc(l.vias, c.vias, "@VIAS"),
          cc(l.data, c.dia, "@DIA", Fonte::Normal),
          cc(l.data, c.mes, "@MES", Fonte::Normal),
          cc(l.data, c.ano, "@ANO", Fonte::Normal)};
}

}  // namespace

// Base column -1; edible: items from 15, ten a page, the numbers 4 further left; inedible: twelve
// from 12. The block starts on line 25 in both, the inedible one without shipping point, brand,
// establishment, transport, copies and city.
const LayoutCertificado& layoutCertificadoZentaro() {
  static const LayoutCertificado l = [] {
    LayoutCertificado z = compacto("ImprimeCertificadoSanitarioZentaro", "");
    z.chaveSif = QStringLiteral("zentaro_certificado_sif");
    z.padraoSif = QStringLiteral("S.I.F. 0000");
    const int base = -1;
    // The base is already added in the item columns: -1 + 5 = 4 for the description, then -1 - 4 +
    // 77 = 72, 92 and 109. The block writes 72, 92 and 109 as plain numbers, so a change of base
    // must be carried over to them to keep the totals under their columns.
    z.comestivel = variante(15, 10, 25, item(base + 5, base - 4 + 77, base - 4 + 97, base - 4 + 114),
                            {cc(25, 22, "@NOTAS"), cc(25, 55, "@SERIE"), cn(25, 72, "@PESO", ",0.000", 15), quantidade(25, 92),
                             cc(25, 109, "@GRAUS"), cc(27, 33, "PONTO_EMBARQUE"), cc(27, 89, "REMETENTE"),
                             cc(28, 33, "@MARCA_SIF"), cc(28, 89, "@CONSIGNATARIO"), cc(29, 33, "@ESTABELECIMENTO"),
                             cc(29, 89, "EMBARCADOR"), cc(30, 33, "@TRANSPORTE"), cc(30, 89, "DESTINO"), horaLacre(31, 33),
                             cc(31, 89, "@LACRE"), cc(33, 71, "@VIAS"), cc(35, 62, "@CIDADE_30"),
                             cc(35, 94, "@DIA", Fonte::Normal), cc(35, 107, "@MES", Fonte::Normal),
                             cc(35, 130, "@ANO", Fonte::Normal)});
    z.naoComestivel = variante(12, 12, 25, item(base + 5, base + 77, base + 97, base + 114),
                               {cc(25, 22, "@NOTAS"), cc(25, 55, "@SERIE"), cn(25, 76, "@PESO", ",0.000", 15),
                                quantidade(25, 96), cc(25, 113, "@GRAUS"), cc(27, 89, "REMETENTE"),
                                cc(28, 89, "@CONSIGNATARIO"), cc(29, 89, "EMBARCADOR"), cc(30, 89, "DESTINO"),
                                horaLacre(31, 33), cc(31, 89, "@LACRE"), cc(35, 75, "@DIA", Fonte::Normal),
                                cc(35, 103, "@MES", Fonte::Normal), cc(35, 121, "@ANO", Fonte::Normal)});
    // Assigned last because variante returns a fresh object, which would discard an offset set
    // earlier.
    z.comestivel.deslocamento = z.naoComestivel.deslocamento = base;
    return z;
  }();
  return l;
}

const LayoutCertificado& layoutCertificadoMerquila() {
  static const LayoutCertificado l = [] {
    LayoutCertificado m = compacto("ImprimeCertificadoSanitarioMerquila", "/*PRG#8938*/");
    // The SIF key and default are set in the layouts that print @MARCA_SIF; the two below print
    // MARCA and leave both unset.
    m.chaveSif = QStringLiteral("merquila_certificado_sif");
    m.padraoSif = QStringLiteral("S.I.F. 0000");
    m.comestivel = m.naoComestivel =
        variante(14, 16, 33, item(5, 76, 97, 110),
                 blocoCompleto({31, 34, 35, 36, 38, 39, 40, 44},
                               {22, 53, 76, 97, 110, 34, 90, 34, 90, 34, 90, 34, 90, 34, 90, 61, 76, 100, 120}, "@MARCA_SIF"));
    return m;
  }();
  return l;
}

const LayoutCertificado& layoutCertificadoMalvotta() {
  static const LayoutCertificado l = [] {
    LayoutCertificado m = compacto("ImprimeCertificadoSanitarioMalvotta", "/*PRG#8990*/");
    m.comestivel = m.naoComestivel =
        variante(14, 10, 25, item(5, 78, 95, 111),
                 blocoCompleto({24, 26, 27, 28, 29, 30, 31, 33},
                               {20, 54, 78, 95, 111, 25, 93, 24, 94, 28, 93, 25, 92, 29, 93, 61, 95, 105, 134}, "MARCA"));
    return m;
  }();
  return l;
}

// The consignee kept is cut to 34 characters; observation and filler lines are 130 wide at the
// description column.
const LayoutCertificado& layoutCertificadoOstravia() {
  static const LayoutCertificado l = [] {
    LayoutCertificado o = compacto("ImprimeCertificadoSanitarioOstravia", "/*PRG#8990*/");
    o.corteConsignatario = 34;
    // Replaces the 132 and, on the next line, the column 5 set by compacto; 7 is also the
    // description column of the item table.
    o.largura = 130;
    o.colunaObs = 7;
    o.comestivel = o.naoComestivel =
        variante(12, 11, 25, item(7, 75, 95, 120),
                 blocoCompleto({24, 26, 27, 28, 29, 30, 31, 34},
                               {25, 55, 75, 95, 120, 25, 87, 23, 89, 32, 88, 25, 84, 32, 87, 64, 87, 95, 132}, "MARCA"));
    return o;
  }();
  return l;
}

void ImprimeCertificadoSanitarioZentaro(ui::TComponent** f) { executa(layoutCertificadoZentaro(), f); }
void ImprimeCertificadoSanitarioMerquila(ui::TComponent** f) { executa(layoutCertificadoMerquila(), f); }
void ImprimeCertificadoSanitarioMalvotta(ui::TComponent** f) { executa(layoutCertificadoMalvotta(), f); }
void ImprimeCertificadoSanitarioOstravia(ui::TComponent** f) { executa(layoutCertificadoOstravia(), f); }

}  // namespace zorda::layouts::certificado
