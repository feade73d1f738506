#pragma once
// The sanitary-certificate frame: one run shared by the certificate layouts, which the certificate
// print form calls with the address of its variable. A layout is data on it: its variants (first item
// line, item lines per page, item columns, page-block positions) and its traits. The form has opened
// the report rows and the printer; the layout prints item lines, the observation and the page block
// of every page and returns with the last page open.
//
// Styles: self-contained (the layout prints its page block below the item area), small (the form's
// block routine prints it from the totals and first-row values the layout stores in the form) and
// compact (the block printed at the lines after the full item area). Observation shapes: the bottom
// band ("x" filler lines, the observation on the last lines of the item area), memo slices after a
// closing asterisk line, "OBS: " lines padded with asterisks followed by filler lines, and the framed
// observation at the foot of every page. Item lines and page blocks are position tables of the block
// toolkit over the report row plus the values a block prints (named "@...", see certificado.cpp).

#include "framework/blocos/blocos.h"
#include "printing/zorda_layouts_export.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorda::ui {
class TComponent;
}

namespace zorda::layouts::certificado {

class TF_Rel_Nota_Avulsa_Certificado_Inspecao;

// The positions of the page block: each line with its columns in the order the fields print.
struct BlocoCertificado {
  int linhaNotas, notas, serie, peso, quantidade, graus;
  int linhaEmbarque, embarque, remetente;
  int linhaFixo, fixo, consignatario;
  int linhaSif, sif, embarcador;
  int linhaTransporte, transporte, destino;
  int linhaLacre, horaLacre, numeroLacre;
  int linhaVias, vias;
  int linhaData, lugar, dia, mes, ano;
};

struct VarianteCertificado {
  int primeiraLinha = 0;  // s
  int linhasPorPagina = 0;  // N: the item area is lines s to s + N - 1
  int colunaPeso = 0, colunaQuantidade = 0, colunaNatureza = 0;
  BlocoCertificado bloco{};
  // The item line (cells on the current line) and the page block; a variant written with the
  // columns and the block struct above gets them from those (tabelasDaFaixa).
  Tabela item, pagina;
  // Compact style: the line the block leaves the current line on, where the observation loop's
  // continuation mark goes.
  int linhaAposBloco = 0;
  int deslocamento = 0;  // added to the layout's mark, closing-line and observation columns
};

enum class Estilo {
  Autonomo,  // the layout prints its own page block
  Pequeno,   // the form's block routine prints it
  Compacto,  // ImprimeCabecalho after the full item area
};
enum class Observacao {
  FaixaInferior,  // the bottom band
  Fatias,         // the closing asterisk line, then up to three memo slices
  LinhasObs,      // "OBS: " lines padded with asterisks, then filler lines to the end of the area
  Moldura,        // asterisks, "Obs:" and the memo padded with "X" at the foot of every page
};
// Where the item loop's "CONTINUA..." goes: on the last item line printed, on the line after it, or
// on the current line (the line after the full item area).
enum class LinhaDaMarca { UltimoItem, AposUltimoItem, Corrente };
// Who the sender and the shipper of the block are.
enum class Remetente {
  DaLinha,          // REMETENTE of the current row; the shipper kept from the first row
  PlantaEmpresa3,   // REMETENTE equal to the plant name: company 3's legal name and the fixed shipper
};

struct LayoutCertificado {
  const char* procedimento = "";
  Estilo estilo = Estilo::Autonomo;
  Observacao observacao = Observacao::FaixaInferior;
  bool consultaComestivel = true;  // the edible query (no row: "Não há produtos para imprimir!")
  QString marca;  // tag comment of the edible query, right after SELECT
  VarianteCertificado comestivel, naoComestivel;
  // The variant and the column offset when CONFIG_ZORDA.calculo_faturamento is "METODO_C".
  bool variaPorMetodo = false;
  VarianteCertificado metodoC;
  QString textoFixo = QStringLiteral("GORVANT");  // the plant text of the block's third line
  QString lacreZero;  // printed at the seal-time place when the seal time is zero (empty: nothing)
  QString mascaraAno = QStringLiteral("yyyy");

  // Continuation mark of the item loop: line, column and font (comp17, else the page's font).
  LinhaDaMarca linhaMarca = LinhaDaMarca::UltimoItem;
  int colunaMarca = 124;
  bool marcaComp17 = true;
  bool marcaNasObservacoes = true;  // the observation loop's page break prints the mark too
  // Closing line: count of asterisks, column, font (normal, else the page's font).
  int asteriscos = 73, colunaAsteriscos = 9;
  bool asteriscosNormal = true;
  // Memo slices and observation lines: width, column, font (comp17, else the page's font).
  int largura = 126, colunaObs = 9;
  bool obsComp17 = true;
  // Small style: the form's page block routine.
  void (TF_Rel_Nota_Avulsa_Certificado_Inspecao::*rotinaDoFormulario)() = nullptr;
  Remetente remetente = Remetente::DaLinha;
  QString chavePlanta, padraoPlanta;      // setting and default of the plant name the sender rule compares
  QString chaveRazao, padraoRazao;        // setting and default of the fixed legal name
  QString chaveSif, padraoSif;            // setting and default of the fixed SIF text (compact)
  int corteConsignatario = 0;             // the kept consignee cut to n characters (0: whole)
  bool guardaDiversosNoInicio = false;    // Consignatario_Ini and Destino_Ini stored before the item loop
  // A page the layout sets itself (0: the form's): lines, columns, 10 cpp default font.
  int linhasProprias = 0, colunasProprias = 0;
  bool previa = false;                    // always through the preview
  bool novaPaginaPorNota = false;         // a new certificate page at each change of NOTAS

  // Traits the transit guides share with the certificates.
  // Bottom band: the width of an observation line and "x" row, and their column.
  int larguraFaixa = 120, colunaFaixa = 8;
  // The variant by the form's layout_comestivel (not 0: `comestivel`) instead of a query of its own.
  bool variaPorLayoutComestivel = false;
  // A line spacing and page length the layout sets on the open job on entry (0: the form's).
  int lppDoLayout = 0, linhasDoLayout = 0;
  // Memo slices: the lengths the memo must pass for slices 1, 2 and 3 (0: 1, W and 2W + 1).
  int limiarFatia[3] = {0, 0, 0};
  // "CONTINUA..." columns, before the layout's offset: at the end of the list (0: colunaMarca) and
  // before each memo slice (0: colunaMarca; -1: no mark).
  int colunaMarcaFimDaLista = 0;
  int colunaMarcaFatia[3] = {0, 0, 0};
  // "OBS: " lines: a full item area with a memo of at least one line closes its page first, with
  // the mark at colunaMarcaFimDaLista on the last item line.
  bool quebraAntesDasObs = false;
  // Small style: a page after a break hands zero totals to the form's routine (else the form keeps
  // the totals stored after the last item line).
  bool zeraTotaisDoFormulario = true;
  // Bottom band: the form's "DIVERSOS" decision taken after every item line (the guides leave it to
  // the report's own "DIVERSOS").
  bool verificaDiversos = true;
};

// Cells of the item lines and page blocks: a column of the report row or a block value ("@..."), in
// comp17, in normal or in the page's default font (Imp).
enum class Fonte { Comp17, Normal, Padrao };
ZORDA_LAYOUTS_EXPORT Celula cc(int linha, int coluna, const char* campo, Fonte fonte = Fonte::Comp17, int corte = 0);
// A number through its mask, right-aligned in `largura`.
ZORDA_LAYOUTS_EXPORT Celula cn(int linha, int coluna, const char* campo, const char* mascara, int largura,
                               Fonte fonte = Fonte::Comp17);
// The cell printed only when its text is not empty.
ZORDA_LAYOUTS_EXPORT Celula seNaoVazio(Celula c);
// The cell printed only when the block value `campo` is not 0.
ZORDA_LAYOUTS_EXPORT Celula seNaoZero(Celula c, const char* campo);
// The usual item line: description, weight (",0.000" in 15), quantity (",0.00" in 10), volume kind.
ZORDA_LAYOUTS_EXPORT Tabela itemPadrao(int descricao, int peso, int quantidade, int natureza);

// The item line and the page block of a variant written with columns and the block struct.
ZORDA_LAYOUTS_EXPORT void tabelasDaFaixa(VarianteCertificado& v);
// A layout setting with its default when the setting is absent.
ZORDA_LAYOUTS_EXPORT QString textoDoCliente(const QString& chave, const QString& padrao);

// One certificate: the layout's whole print on the form the address leads to.
ZORDA_LAYOUTS_EXPORT void executa(const LayoutCertificado& layout, ui::TComponent** formulario);

// The workstation's clock of the date line (tests pin it).
extern ZORDA_LAYOUTS_EXPORT std::function<QDateTime()> relogioLocal;

// The edible-query statement with the layout's tag.
ZORDA_LAYOUTS_EXPORT QString sqlComestivel(const QString& marca);

}  // namespace zorda::layouts::certificado
