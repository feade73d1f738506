#pragma once
// The block toolkit of the print layouts: what a layout places on a matrix page is data (position
// tables of cells, repeating groups) run by the routines here, never hand-written per layout.
//
// A cell reads one column of a row (or a fixed text, or a value computed by the layout), formats it
// (mask, cut, prefix, pad/right/left alignment) and places it at (line, column) in a font style when
// its condition holds. Amounts that are NULL print as zero in their mask; texts that are NULL print
// as empty. Nothing is clipped: a text is cut only where its cell says so.

#include "platform/printing/matrixdocument.h"
#include "framework/blocos/zorda_blocos_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <atomic>
#include <initializer_list>
#include <functional>
#include <utility>
#include <vector>

namespace zorda::data {
class Connection;
class DataSet;
class Field;
}
namespace zorda::printing {
class TRDprint;
}
namespace ora {
class Exact;
}

namespace zorda::layouts {

// ---- text routines shared by every layout

// text preceded by (width - length) blanks; a text that is not shorter comes back unchanged.
ZORDA_BLOCOS_EXPORT QString PreencheEsquerda(const QString& texto, int largura);
// The lines of the text joined into one (TextoEmLinha), cut into up to `quantas` slices of `largura`
// characters (from 1, W + 1, 2W + 1 ...); empty slices are left out. `kTodasAsFatias`: as many slices
// as the text needs.
constexpr int kTodasAsFatias = -1;
ZORDA_BLOCOS_EXPORT QStringList Fatias(const QString& texto, int largura, int quantas);
// A text that may hold line breaks, as the layouts print it: accents replaced (RetiraAcentos), cut
// at each carriage return, line feeds dropped. One piece when there is no carriage return.
ZORDA_BLOCOS_EXPORT QStringList LinhasDoTexto(const QString& texto);
// The text wrapped at `largura` columns at blanks and tabs: each line is the longest start that fits
// and ends before a blank or tab, which is dropped; a word longer than the width stays whole on its
// own line. An empty text gives no line. With `aspas`, no blank or tab between a quote (' or ") and
// the same quote closing it is a break: the quoted run goes whole to a line.
ZORDA_BLOCOS_EXPORT QStringList QuebraEmPalavras(const QString& texto, int largura, bool aspas = false);
// "99.999.999/9999-99" of 14 digits for TIPO_PESSOA 'J', else "999.999.999-99" of 11 digits.
ZORDA_BLOCOS_EXPORT QString MascaraCnpjCpf(const QString& digitos, const QString& tipoPessoa);
// The client's tax id as the invoice forms print it: MascaraCnpjCpf, "00.000.000/0000-00" for a
// foreign client (TIPO_PESSOA 'E').
ZORDA_BLOCOS_EXPORT QString DocumentoDoCliente(const QString& cgc, const QString& tipoPessoa);
// The operation code as the forms print it: first character, ".", characters 2 to 16 (5101 -> 5.101).
ZORDA_BLOCOS_EXPORT QString TextoCfop(const QString& codigo);
// The six-digit number rule: a number longer than six digits whose last six are "000000" moves on
// by one. NumeroSeisDigitos gives the number as printed (its last six digits).
ZORDA_BLOCOS_EXPORT double RegraSeisDigitos(double numero);
ZORDA_BLOCOS_EXPORT QString NumeroSeisDigitos(double numero);
// An amount computed on the decimals (a product of rates, a difference), rounded once to the cents
// half away from zero and shown with a mask of two decimals ("#,###,##0.00"): 0,045 prints "0,05".
ZORDA_BLOCOS_EXPORT QString CentavosExatos(const ora::Exact& valor, const QString& mascara);
// The decimal a value of a row or a field holds: a NUMBER's decimal (never its binary form), an
// integer, a text read as a number ("." or ","); NULL and a text that is no number read 0.
ZORDA_BLOCOS_EXPORT ora::Exact DecimalDoValor(const QVariant& valor);
// That decimal through a number mask, halves away from zero on the decimal's own digits (1,005 with
// "0.00" is "1,01", 0,1249999999999999 is "0,12"). A NaN prints nothing, as before.
ZORDA_BLOCOS_EXPORT QString ValorPelaMascara(const QVariant& valor, const QString& mascara);

// The transaction of one printed document: it holds the sequence lock from the drawing of its number
// to the commit of its record. `inicia` starts one unless the connection has one open (then the
// holder's commit or rollback ends it); whatever ends the document unrecorded rolls it back, also the
// destructor on the way out of an exception.
class ZORDA_BLOCOS_EXPORT TransacaoDoDocumento {
 public:
  explicit TransacaoDoDocumento(data::Connection* c) : c_(c) {}
  ~TransacaoDoDocumento();
  TransacaoDoDocumento(const TransacaoDoDocumento&) = delete;
  TransacaoDoDocumento& operator=(const TransacaoDoDocumento&) = delete;
  void inicia();
  bool aberta() const { return aberta_; }
  void confirma();
  void desfaz();

 private:
  data::Connection* c_;
  bool minha_ = false;
  bool aberta_ = false;
};

// ---- cells and position tables

// Where a column was found among the fields of the data set it was last read from. A cell keeps it,
// so that reading its column of every row takes no search by name: the index holds for the set of
// fields it was found in (`DataSet::fieldsStamp`), and the column is searched again when the cell
// reads another data set or the fields changed. Index and stamp are kept as one word, so a table
// shared by two threads never pairs one's index with the other's stamp.
class ZORDA_BLOCOS_EXPORT PosicaoDoCampo {
 public:
  PosicaoDoCampo() = default;
  // A copy starts with nothing kept: the read trusts the index without its name, and a copied cell
  // may be renamed (a layout derived from another's tables) before it is read.
  PosicaoDoCampo(const PosicaoDoCampo&) {}
  PosicaoDoCampo& operator=(const PosicaoDoCampo&) {
    palavra_.store(0, std::memory_order_relaxed);
    return *this;
  }
  // The index kept for the fields of that stamp, or -1.
  int indice(quint64 carimbo) const {
    const quint64 p = palavra();
    return p != 0 && (p >> kBitsDoIndice) == (carimbo & kCarimbos) ? int(p & kIndices) : -1;
  }
  void lembra(quint64 carimbo, int indice) const {
    if (indice >= 0 && quint64(indice) < kIndices)
      palavra_.store(((carimbo & kCarimbos) << kBitsDoIndice) | quint64(indice), std::memory_order_relaxed);
  }

 private:
  static constexpr int kBitsDoIndice = 20;  // a data set of up to a million fields
  static constexpr quint64 kIndices = (quint64(1) << kBitsDoIndice) - 1;
  static constexpr quint64 kCarimbos = (quint64(1) << (64 - kBitsDoIndice)) - 1;
  quint64 palavra() const { return palavra_.load(std::memory_order_relaxed); }
  mutable std::atomic<quint64> palavra_{0};  // 0: nothing kept (stamps start at 1)
};

// What a cell prints of a row: the row's columns, plus values the layout computes per invoice.
class ZORDA_BLOCOS_EXPORT Registro {
 public:
  explicit Registro(const data::DataSet* dataSet = nullptr) : ds_(dataSet) {}
  // A column of the row (the layout's own values first); a column the row lacks raises its error.
  // `posicao`: where the caller found the column before (a cell's own), updated when it moved.
  QVariant valor(const QString& campo, const PosicaoDoCampo* posicao = nullptr) const;
  QString texto(const QString& campo, const PosicaoDoCampo* posicao = nullptr) const;
  double numero(const QString& campo, const PosicaoDoCampo* posicao = nullptr) const;  // NULL reads 0
  // The column's decimal (DecimalDoValor) and that decimal through a mask (ValorPelaMascara): what
  // the amount cells print, never read through the binary form of the number.
  ora::Exact decimal(const QString& campo, const PosicaoDoCampo* posicao = nullptr) const;
  QString pelaMascara(const QString& campo, const QString& mascara, const PosicaoDoCampo* posicao = nullptr) const;
  // Whether `texto` of the column is empty, without writing a number as text to find out.
  bool vazio(const QString& campo, const PosicaoDoCampo* posicao = nullptr) const;
  void define(const QString& nome, const QVariant& v);
  const data::DataSet* dataSet() const { return ds_; }

 private:
  // The layout's own value of that name (without regard to case), or null.
  const QVariant* extra(const QString& campo) const;
  // The column's value as the row holds it (the layout's own first); null when there is no row.
  QVariant bruto(const QString& campo, const PosicaoDoCampo* posicao) const;
  // The row's field of that name (the data set is set).
  const data::Field& campoDaLinha(const QString& campo, const PosicaoDoCampo* posicao) const;

  const data::DataSet* ds_;
  std::vector<std::pair<QString, QVariant>> extras_;  // a handful per row at most
};

enum class Alinhamento {
  Nenhum,
  Pad,       // blanks in front up to the width, nothing cut, nothing trimmed (RetRec, PreencheEsquerda)
  Direita,   // AlinhaDireita: blanks in front of the trimmed text
  Esquerda,  // AlinhaEsquerda: the trimmed text followed by blanks
};

enum class Quando {
  Sempre,
  NaoZero,      // the number is not 0
  MaiorQueZero, // the number is greater than 0
  NaoVazio,     // the text is not empty
};

struct Celula {
  int linha = 0;        // 0 in repeating groups: the group's current line
  int coluna = 0;
  QString campo;        // the column printed; empty: `fixo` (or `calcula`)
  PosicaoDoCampo posicao;  // where `campo` was found last
  QString fixo;         // a fixed text
  QString mascara;      // number mask ("###,###,##0.00"); empty: the value as text
  int corte = 0;        // cut to n characters (0: whole)
  QString prefixo;      // printed before the value (after the cut)
  Alinhamento alinha = Alinhamento::Nenhum;
  int largura = 0;
  printing::TTiposFonte estilo = printing::TTipoFonte::normal;
  bool comEstilo = false;  // ImpF (with the style) rather than Imp
  bool terminaNaColuna = false;  // ImpD: the text ends on the column
  Quando quando = Quando::Sempre;
  std::function<bool(const Registro&)> condicao;   // a further condition of the layout
  std::function<QString(const Registro&)> calcula; // a value computed by the layout
};
using Tabela = std::vector<Celula>;

// The text a cell prints for the row.
ZORDA_BLOCOS_EXPORT QString textoDaCelula(const Celula& c, const Registro& r);
// Whether the cell prints for the row.
ZORDA_BLOCOS_EXPORT bool celulaImprime(const Celula& c, const Registro& r);

// Places the cells of a table; a cell with line 0 goes on `linhaCorrente`.
ZORDA_BLOCOS_EXPORT void imprimeTabela(printing::TRDprint& rd, const Tabela& tabela, const Registro& r, int linhaCorrente = 0);

// A grid of repeated slots (titles): the n-th row prints at the n-th slot's line and columns; rows
// beyond the slots are read and ignored.
struct Vaga {
  int linha;
  std::vector<int> colunas;  // one per cell of the group
};
struct Grade {
  std::vector<Vaga> vagas;
  Tabela celulas;  // the column of each cell is the slot's; its line is the slot's plus the cell's own
};
ZORDA_BLOCOS_EXPORT void imprimeGrade(printing::TRDprint& rd, const Grade& grade, data::DataSet& linhas);

// A list laid out in columns (NCM lists, price lists): entry n at slot n; entries beyond the slots are
// dropped.
// Titles flowing along a line (Quorvel's forms): "number  due date  value" one after the other from
// column 1 of `linha`, `passo` blanks between them; a title that would pass column `limite` opens the
// next line. Titles that would start below `ultimaLinha` (0: no end) are read and not printed.
ZORDA_BLOCOS_EXPORT void imprimeTitulosCorridos(printing::TRDprint& rd, data::DataSet& titulos, int linha, int limite,
                                                int passo, int ultimaLinha, const QString& mascara);

ZORDA_BLOCOS_EXPORT void imprimeLista(printing::TRDprint& rd, const std::vector<std::pair<int, int>>& posicoes, const QStringList& entradas);
// A list without end: entry n on line `linha` + n / k at the column n % k of the k `colunas`.
ZORDA_BLOCOS_EXPORT void imprimeListaCorrida(printing::TRDprint& rd, int linha, const std::vector<int>& colunas,
                                             const QStringList& entradas);

// Places a text at (line, column) in the component's font or in a style.
ZORDA_BLOCOS_EXPORT void imprime(printing::TRDprint& rd, int linha, int coluna, const QString& texto, printing::TTiposFonte estilo = {},
             bool comEstilo = false);

// The layout `monta` describes, built once on first use (the description a member's entry prints by).
template <class Layout, Layout (*monta)()>
const Layout& descrito() {
  static const Layout l = monta();
  return l;
}

// ---- building cells: what every position table is written with

namespace celulas {
// A column of the row, cut to `corte` characters (0: whole).
ZORDA_BLOCOS_EXPORT Celula campo(int linha, int coluna, const char* nome, int corte = 0);
// A fixed text.
ZORDA_BLOCOS_EXPORT Celula fixo(int linha, int coluna, const QString& texto);
// A number of the row through its mask, aligned to `largura`.
ZORDA_BLOCOS_EXPORT Celula numero(int linha, int coluna, const char* nome, const QString& mascara, Alinhamento a = Alinhamento::Nenhum,
              int largura = 0, Quando q = Quando::Sempre);
// A value the layout computes from the row.
ZORDA_BLOCOS_EXPORT Celula calculo(int linha, int coluna, std::function<QString(const Registro&)> f);
// The cell printed through ImpF in a style.
ZORDA_BLOCOS_EXPORT Celula comEstilo(Celula c, printing::TTiposFonte estilo);
// The cell with a text in front of its value.
ZORDA_BLOCOS_EXPORT Celula comPrefixo(Celula c, const QString& prefixo);
// The cell aligned to `largura` (AlinhaDireita, AlinhaEsquerda or the pad).
ZORDA_BLOCOS_EXPORT Celula alinhada(Celula c, Alinhamento a, int largura);
// The cell printed through ImpD: its text ends on the cell's column.
ZORDA_BLOCOS_EXPORT Celula terminaNaColuna(Celula c);

// The stub of the invoice forms: "Cliente: " and the client's NOME_CLIENTE, the two cut to 60
// characters; "Valor Total: " and VALOR_TOTAL through `mascara`.
ZORDA_BLOCOS_EXPORT Celula clienteDoCanhoto(int linha, int coluna);
ZORDA_BLOCOS_EXPORT Celula valorTotalDoCanhoto(int linha, int coluna, const QString& mascara);
// The parts of a table one after the other, in their order.
ZORDA_BLOCOS_EXPORT Tabela junta(std::initializer_list<Tabela> partes);
// A line of the form's plain fields: each column of the row at its column, as stored.
ZORDA_BLOCOS_EXPORT Tabela campos(int linha, std::initializer_list<std::pair<int, const char*>> vagas);
// A line of amounts (the totals of the invoice forms): each slot's column of the row through
// `mascara` at the slot's column; a slot that names no column (nullptr) prints the form's fixed "0,00".
ZORDA_BLOCOS_EXPORT Tabela valores(int linha, std::initializer_list<std::pair<int, const char*>> vagas,
                                   const QString& mascara);
// The carrier block of the invoice forms: name, freight type, plate (ImpF in comp12, or plain) and tax
// id (CGC_TRANSPORTADORA as stored) on `linha`; address, city, state and registration on `linhaEndereco`.
ZORDA_BLOCOS_EXPORT Tabela transportadora(int linha, const std::array<int, 4>& colunas, int linhaEndereco,
                                          const std::array<int, 4>& colunasEndereco, bool placaComp12 = true);
// The volumes line: count (the column `quantidade`) and kind as stored, gross and net weight through
// `mascaraPeso` (aligned as `a` to `largura`).
ZORDA_BLOCOS_EXPORT Tabela volumes(int linha, const std::array<int, 4>& colunas, const QString& mascaraPeso,
                                   Alinhamento a = Alinhamento::Nenhum, int largura = 0,
                                   const char* quantidade = "QUANTIDADE_VOLUMES");
}  // namespace celulas

}  // namespace zorda::layouts
