#pragma once
// The trade-duplicate layout family: one run shared by every client duplicate layout. A member is
// data (`Membro`): how it selects its titles, which of the two printing paths it takes and what
// it places there, and whether it marks its titles printed. One form per row of the selection.
//
// Text-file path: every form is a fixed number of lines, the first ESC SI; a line is a recipe of
// blank runs and fields joined with nothing between them, so a field's column follows from what
// precedes it. The file (the member's file name, in the process's private folder, overwritten per
// request) ends with the line ESC DC2, lines end with CR LF, text in Windows-1252. Its bytes go
// raw, synchronously, to the port this workstation maps for "PRN"; an unconfigured port or a
// device that refuses is an error naming the port.
//
// Printer path: one job per row on the list's RDPrintDup, with the geometry the component holds;
// the member's positions are placed, and the set-up dialog runs right after opening (its answer
// ignored) or after the fields (a cancel drops the job).
//
// Marking: a title moves from 'G' to 'I' only once its form has left: after the port accepted the
// file, after its job was closed with the set-up confirmed. Rows without a title key print and are
// not marked. No commit of its own: the update runs in the host's connection.

#include "framework/blocos/blocos.h"
#include "printing/layouts/duplicates/zorda_duplicatas_export.h"

#include "platform/ui/component.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zorda::billing {
class TF_Nota_Faturada;
}
namespace zorda::data {
class Query;
}

namespace zorda::layouts::duplicatas {

using billing::TF_Nota_Faturada;
using FormaLista = ui::LibraryGlobal<TF_Nota_Faturada>;

// How a member selects its rows.
enum class Selecao {
  Base,     // the list's sql_impressao_duplicata over the invoices under key 0, by invoice number
  Propria,  // the member's own statement, set into the list's Q_Impressao_Duplicata
  Desenho,  // a duplicate query of the list reopened as designed
};

enum class Caminho { ArquivoTexto, Impressora };

// Where the printer path shows the set-up dialog.
enum class SetupDuplicata {
  AposAbrir,   // right after opening the job; the answer is ignored
  AposCampos,  // after the fields; a cancel drops the job and the title is not marked
};

// ---- text-file forms

enum class Formato {
  Texto,    // as stored
  Aparado,  // trimmed
  Data,     // "dd/mm/yyyy"
  Nota,     // "000000"
  Valor,    // "###,###,##0.00"
};

// One piece of a line: a run of blanks, a fixed text or a field of the row.
struct Peca {
  int brancos = 0;
  QString fixo;
  QString campo;
  Formato formato = Formato::Texto;
  int preencheDireita = 0;  // > 0: PreencheDireita(trimmed value, n)
};
ZORDA_DUPLICATAS_EXPORT Peca brancos(int n);
ZORDA_DUPLICATAS_EXPORT Peca fixo(const QString& texto);
ZORDA_DUPLICATAS_EXPORT Peca campo(const QString& nome, Formato formato = Formato::Texto);
ZORDA_DUPLICATAS_EXPORT Peca preencheDireita(const QString& nome, int largura);
// Slice n (1 to 3) of the amount in words, as the text-file forms print it.
ZORDA_DUPLICATAS_EXPORT Peca fatia(int n);

struct LinhaTexto {
  int linha;  // 2 to the form's line count (line 1 is ESC SI)
  std::vector<Peca> pecas;
};

struct Execucao;

struct Membro {
  const char* exportacao = "";
  Caminho caminho = Caminho::ArquivoTexto;
  Selecao selecao = Selecao::Base;
  QString sqlProprio;                                // Selecao::Propria
  data::Query TF_Nota_Faturada::*consulta = nullptr;  // Selecao::Desenho
  // An empty selection on a load whose orders have sales agents of commission type 3 falls back
  // to the list's Q_DuplicataSemTitulo (stored first into sql_impressao_duplicata when asked).
  bool recurso = false;
  bool recursoGuardaSql = false;
  bool marca = false;
  // The special-conditions question, once per request, before the selection.
  bool condicoesEspeciais = false;

  // Text-file path.
  QString arquivo;  // the member's file name; only its name part is used
  int linhasPorFormulario = 36;
  std::vector<LinhaTexto> linhas;

  // Printer path.
  SetupDuplicata setup = SetupDuplicata::AposCampos;
  Tabela campos;
  std::function<void(Execucao&)> antesDoJob;  // what the row needs from other tables
  std::function<void(Execucao&)> blocos;      // placed after the fields (rows of other queries)
  // The value put into words; the row's valor when not given.
  std::function<double(const Registro&)> valorPorExtenso;
};

// What the hooks see of the row being laid out. The row's values for the cells: its columns plus
// FATIA1 to FATIA3 (the amount in words as printed) and CONDESPECIAIS.
struct Execucao {
  TF_Nota_Faturada& f;
  const Membro& m;
  Registro registro;
};

// One call of a member: every row of its selection.
ZORDA_DUPLICATAS_EXPORT void executa(const Membro& m, FormaLista* F_Nota_Faturada);

// ---- routines of the family

// The digits read as a number, 14 digits zero-filled, "99.999.999/9999-99"; no digit: conversion error.
ZORDA_DUPLICATAS_EXPORT QString FormataCNPJDuplicata(const QString& texto);
// The same with 11 digits as "999.999.999-99".
ZORDA_DUPLICATAS_EXPORT QString FormataCPFDuplicata(const QString& texto);
// The text followed by blanks up to the width, cut to the width when longer.
ZORDA_DUPLICATAS_EXPORT QString PreencheDireita(const QString& texto, int largura);
// CNPJ mask when the person type is "J", else CPF.
ZORDA_DUPLICATAS_EXPORT QString CnpjCpfDuplicata(const QString& cgc, const QString& tipoPessoa);
// Letters a to z upper-cased, every other character as it is.
ZORDA_DUPLICATAS_EXPORT QString MaiusculasAZ(const QString& texto);
// "04 DE MARCO DE 2024": day, " DE ", the month's name upper-cased (a to z), " DE ", year.
ZORDA_DUPLICATAS_EXPORT QString DataPorExtenso(const QDate& data);
// The due date, or "C/Apresen." when it equals the issue date.
ZORDA_DUPLICATAS_EXPORT QString VencimentoOuApresentacao(const QDate& vencimento, const QDate& emissao);

// The amount in words into the list's extenso and texto1 to texto3; returns the three slices as
// printed. Text-file members: slices of 90 characters, a to z upper-cased. Printer members: the
// words, one blank and 135 asterisks, trimmed, in slices of 43, accents removed and upper-cased.
ZORDA_DUPLICATAS_EXPORT QStringList ExtensoArquivo(TF_Nota_Faturada& f, double valor);
ZORDA_DUPLICATAS_EXPORT QStringList ExtensoImpressora(TF_Nota_Faturada& f, double valor);

// The special-conditions question of a request ("Condições Especiais", pre-filled "5,00%"), asked
// only while VerificouCondEspeciais is false.
ZORDA_DUPLICATAS_EXPORT void PerguntaCondicoesEspeciais(TF_Nota_Faturada& f);

// The title marked printed: 'G' becomes 'I', any other state stays.
ZORDA_DUPLICATAS_EXPORT void MarcaImpressa(const QVariant& sequencialTituloReceber);

// Cells of the printer forms: a column of the row, or a text the member computes from it, at (line,
// column) in a type (normal: the component's default).
ZORDA_DUPLICATAS_EXPORT Celula celula(int linha, int coluna, const QString& campo,
                                      printing::TTiposFonte estilo = printing::TTipoFonte::normal);
ZORDA_DUPLICATAS_EXPORT Celula calculada(int linha, int coluna, std::function<QString(const Registro&)> texto,
                                         printing::TTiposFonte estilo = printing::TTipoFonte::normal);
// A date column of the row (invalid when null).
ZORDA_DUPLICATAS_EXPORT QDate DataDaLinha(const Registro& r, const QString& campo);

// The port the text files go to.
inline constexpr const char* kPortaDuplicata = "PRN";

}  // namespace zorda::layouts::duplicatas
