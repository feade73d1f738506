// Tavrelli's duplicates on the list's RDPrintDup: the list's Q_Impressao_Duplicata_Tavrelli (the
// titles of the invoices under key 1), the value converted by the title's index.

#include "printing/layouts/duplicates/clientes.h"
#include "platform/data/currency.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"

#include <cmath>

namespace zorda::layouts::duplicatas {

namespace {

using printing::TTipoFonte;

// The factor of the title's index at the invoice's issue date; no row (no index, or index 1):
// factor 1, as the boleto titles statement takes it.
const char* const kSqlFator =
    "SELECT ZORDA_FIN.VALOR_INDICE(tr.codigo_indice, nf.data_emissao) FATOR\n"
    "  FROM zorda_fin.titulo_receber tr, zorda_fin.relacionamento_titulo_receber rt, zorda_ven.pedido p,\n"
    "       zorda_mat.nota_saida nf, zorda_fin.indice i\n"
    " WHERE tr.sequencial_titulo_receber = :t\n"
    "   AND rt.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
    "   AND p.sequencial_pedido = rt.sequencial_pedido\n"
    "   AND nf.sequencial_pedido = p.sequencial_pedido\n"
    "   AND i.codigo_indice = tr.codigo_indice\n"
    "   AND tr.codigo_indice <> 1";

// A column the fallback's rows (invoices standing for titles) do not have reads `alternativa`.
QVariant opcional(const Registro& r, const char* campo, const char* alternativa = nullptr) {
  // The column is looked up before it is read, so a fallback row that lacks it falls through to
  // the alternative, or to an invalid value when none is given.
  const data::DataSet* ds = r.dataSet();
  if (ds && ds->findField(QLatin1String(campo)))
    return r.valor(QLatin1String(campo));
  // The alternative is read without a lookup of its own, so it has to be a column that the
  // designed query's rows and the fallback's rows both have.
  return alternativa ? r.valor(QLatin1String(alternativa)) : QVariant();
}

// Built on celula with an empty field name, so the style flag is set by the same rule as for the
// other cells; the text itself sits in fixo.
Celula fixoEm(int l, int c, const QString& texto, printing::TTiposFonte estilo = TTipoFonte::normal) {
  Celula x = celula(l, c, QString(), estilo);
  x.fixo = texto;
  return x;
}

// Padded on the left to the width, so the decimals of one column line up: 150 at width 10 becomes
// four blanks and "150,00", and 1234.56 becomes two blanks and "1.234,56".
QString direita(double v, int largura) {
  return rotinas::AlinhaDireita(printing::formatNumber(v, QStringLiteral(",0.00")), largura);
}

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

Tabela campos() {
  // The discount date and its placeholder share position 14/50. Their conditions are exact
  // opposites, so one of the two is placed for a row; a change to one condition needs the same
  // change in the other.
  Celula dataDesconto = calculada(14, 50, [](const Registro& r) {
    const QDate d = DataDaLinha(r, QStringLiteral("data_desconto"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
  });
  dataDesconto.condicao = [](const Registro& r) { return DataDaLinha(r, QStringLiteral("data_desconto")).isValid(); };
  Celula semDataDesconto = fixoEm(14, 50, QStringLiteral("_"), TTipoFonte::comp12);
  semDataDesconto.condicao = [](const Registro& r) { return !DataDaLinha(r, QStringLiteral("data_desconto")).isValid(); };
  // The cells are placed in this order, and the page test compares the placed texts as an ordered
  // list, so moving a cell here changes the expected page as well.
  return {
      calculada(7, 39, [](const Registro& r) { return DataPorExtenso(DataDaLinha(r, QStringLiteral("data_emissao"))); }),
      fixoEm(12, 3, QStringLiteral("R$")),
      calculada(12, 5, [](const Registro& r) { return direita(opcional(r, "valor_nota_saida", "valor").toDouble(), 10); }),
      celula(12, 16, QStringLiteral("nota_saida")),
      fixoEm(12, 28, QStringLiteral("R$")),
      calculada(12, 30, [](const Registro& r) { return direita(r.numero(QStringLiteral("VALOR_CONVERTIDO")), 10); }),
      celula(12, 41, QStringLiteral("numero_titulo")),
      calculada(12, 53, [](const Registro& r) {
        // Both dates come through DataDaLinha, which drops the time of day, so an invoice issued
        // and due on the same day compares equal whatever times are stored.
        return VencimentoOuApresentacao(DataDaLinha(r, QStringLiteral("data_vencimento")), DataDaLinha(r, QStringLiteral("data_emissao")));
      }, TTipoFonte::comp12),
      calculada(14, 28, [](const Registro& r) { return r.pelaMascara(QStringLiteral("desconto"), QStringLiteral(",0.00")); }),
      fixoEm(14, 43, QStringLiteral("_"), TTipoFonte::comp12),
      dataDesconto,
      semDataDesconto,
      celula(18, 27, QStringLiteral("razao_social")),
      calculada(19, 27, [](const Registro& r) { return texto(opcional(r, "endereco_cobranca", "endereco")); }),
      calculada(20, 27, [](const Registro& r) { return texto(opcional(r, "praca_pagamento")); }),
      calculada(20, 63, [](const Registro& r) { return texto(opcional(r, "uf_cobranca")) + u' '; }, TTipoFonte::comp17),
      calculada(21, 27, [](const Registro& r) { return texto(opcional(r, "praca_pagamento")); }),
      calculada(21, 63, [](const Registro& r) { return texto(opcional(r, "cep_cobranca")); }, TTipoFonte::comp17),
      calculada(22, 27, [](const Registro& r) {
        // A null or absent tipo_pessoa reads as empty text, which is not "J", so the CPF mask is
        // taken. A cgc without a single digit ends in a conversion error, not in an empty cell.
        return CnpjCpfDuplicata(r.texto(QStringLiteral("cgc")), texto(opcional(r, "tipo_pessoa")));
      }, TTipoFonte::comp17),
      celula(22, 59, QStringLiteral("inscricao_estadual"), TTipoFonte::comp17),
      celula(24, 28, QStringLiteral("FATIA1")),
      celula(25, 28, QStringLiteral("FATIA2")),
      celula(26, 28, QStringLiteral("FATIA3")),
      calculada(30, 27, [](const Registro& r) { return direita(opcional(r, "mora_diaria").toDouble(), 5); }),
      calculada(32, 23, [](const Registro& r) { return DataDaLinha(r, QStringLiteral("data_emissao")).toString(QStringLiteral("dd")); }),
      calculada(32, 29, [](const Registro& r) { return DataDaLinha(r, QStringLiteral("data_emissao")).toString(QStringLiteral("MM")); }),
      calculada(32, 35, [](const Registro& r) { return DataDaLinha(r, QStringLiteral("data_emissao")).toString(QStringLiteral("yyyy")); }),
  };
}

// The title value times its index factor, before the job opens.
void antesDoJob(Execucao& e) {
  // executaImpressora calls this before it asks for the amount in words and before it places the
  // cells. Both read VALOR_CONVERTIDO, so it has to be defined for every row, also when no factor
  // applies.
  Registro& r = e.registro;
  // The factor with all six places the quotation keeps: the product is cut once, to the cent.
  ora::Exact fator = ora::Exact::fromInteger(1);
  // Rows of the fallback stand for invoices and have no title key; the query is skipped for them
  // and the factor stays 1.
  const QVariant titulo = opcional(r, "sequencial_titulo_receber");
  if (!titulo.isNull()) {
    auto q = framework::novaQuery(QString::fromLatin1(kSqlFator));
    q->paramByName(QStringLiteral("t")).setValue(titulo);
    q->open();
    // Two cases keep factor 1: no row, since the statement leaves out index 1 and the join leaves
    // out a title without index, and a row whose VALOR_INDICE is null.
    if (!q->isEmpty() && !q->fieldByName(QStringLiteral("FATOR")).isNull())
      fator = ora::Exact::fromNumber(q->fieldByName(QStringLiteral("FATOR")).asFloat());
  }
  // The product is formed in exact decimals because a half cent decides the rounding: 1.13 times
  // 1.5 is 1.695 and has to give 1.70, while a product of doubles can land just below the half and
  // give 1.69.
  const ora::Exact valor = ora::Exact::fromNumber(opcional(r, "valor_duplicata", "valor").toDouble());
  // To the cent, halves away from zero, as the value mask prints it.
  r.define(QStringLiteral("VALOR_CONVERTIDO"),
           zorda::data::Currency::fromExact(valor * fator, zorda::data::Currency::Rounding::HalfUp, 2).toDouble());
}

}  // namespace

// The member is built once, on the first call, and lives until the program ends, so the engine and
// the tests can hold the reference.
const Membro& membroTavrelli() {
  static const Membro m = [] {
    Membro m;
    m.exportacao = "ex_impressao_duplicata_tavrelli";
    m.caminho = Caminho::Impressora;
    m.selecao = Selecao::Desenho;
    m.consulta = &TF_Nota_Faturada::Q_Impressao_Duplicata_Tavrelli;
    // This switch is what lets rows without a title reach campos and antesDoJob; the lookups
    // through opcional exist for them.
    m.recurso = true;
    m.marca = false;
    // Each row is a job of its own, so the dialog appears once per row, not once per request.
    m.setup = SetupDuplicata::AposAbrir;
    m.campos = campos();
    m.antesDoJob = antesDoJob;
    // Figures and words both come from VALOR_CONVERTIDO. Without this hook the words would follow
    // the row's valor: a title of 100,00 at factor 1,5 would show 150,00 in figures and one
    // hundred in words.
    m.valorPorExtenso = [](const Registro& r) { return r.numero(QStringLiteral("VALOR_CONVERTIDO")); };
    return m;
  }();
  return m;
}

void ImprimeDuplicataTavrelli(FormaLista* F_Nota_Faturada) { executa(membroTavrelli(), F_Nota_Faturada); }

}  // namespace zorda::layouts::duplicatas
