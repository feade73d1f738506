#pragma once
// The sanitary-certificate frame: one run shared by the certificate layouts, which the certificate
// print form calls with the address of its variable. A layout is data on it: its variants (first item
// line, item lines per page, item columns, page-block positions) and its traits. The form has opened
// the report rows and the printer; the layout prints item lines, the observation and the page block
// of every page and returns with the last page open.
//
// Built so far: the self-contained style with its page block below the item area, and the bottom band
// (the observation on the last lines of the item area, "x" filler lines above it).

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
};

enum class Estilo { Autonomo };        // the layout prints its own page block
enum class Observacao { FaixaInferior };  // the bottom band

struct LayoutCertificado {
  const char* procedimento = "";
  Estilo estilo = Estilo::Autonomo;
  Observacao observacao = Observacao::FaixaInferior;
  QString marca;  // tag comment of the edible query, right after SELECT
  VarianteCertificado comestivel, naoComestivel;
  QString textoFixo = QStringLiteral("GORVANT");  // the plant text of the block's third line
  QString lacreZero;  // printed at the seal-time place when the seal time is zero (empty: nothing)
  QString mascaraAno = QStringLiteral("yyyy");
};

// One certificate: the layout's whole print on the form the address leads to.
ZORDA_LAYOUTS_EXPORT void executa(const LayoutCertificado& layout, ui::TComponent** formulario);

// The workstation's clock of the date line (tests pin it).
extern ZORDA_LAYOUTS_EXPORT std::function<QDateTime()> relogioLocal;

// The edible-query statement with the layout's tag.
ZORDA_LAYOUTS_EXPORT QString sqlComestivel(const QString& marca);

}  // namespace zorda::layouts::certificado
