/*
 * Prints the selected freight bills at fixed form positions, one page per bill, and a paged
 * manifest report for the current bill. For a bill, the row is wrapped in a record, derived values
 * are added to it, a shared table of cells is printed from it, and the remarks follow as slices of
 * one long text. The derived values must be in place before the table is printed, because many
 * cells look them up by name. The report runs its own query on a second print object and marks the
 * bill's manifests after closing it. Both routines are reached through function pointers installed
 * at the end.
 */
#include "printing/layouts/freight/U_Impressao_CTRC.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"
#include "platform/ui/messages.h"
#include "transport/integrations/U_Fretes_CTRC.h"

#include <QDate>

namespace zorda::layouts::frete {

using namespace celulas;
using printing::TLinha;
using printing::TTipoFonte;
using transport::integrations::TF_Fretes_CTRC;

namespace {

const printing::TTiposFonte c17 = TTipoFonte::comp17;
const printing::TTiposFonte c20 = TTipoFonte::comp20;
const printing::TTiposFonte c12 = TTipoFonte::comp12;

// A value made of blanks counts as empty too.
bool vazio(const Registro& r, const char* campo) { return r.texto(QLatin1String(campo)).trimmed().isEmpty(); }

// The cell in a compressed font.
Celula em(Celula c, printing::TTiposFonte fonte) { return comEstilo(std::move(c), fonte); }

// Works on its own copy of the cell and replaces any condition the cell already had, so two
// conditions have to be joined in one function.
Celula quando(Celula c, std::function<bool(const Registro&)> condicao) {
  c.condicao = std::move(condicao);
  return c;
}

// The name and mask are held as QLatin1String, which does not copy the characters, so callers must
// pass literals or other text that outlives the table. Trimming makes the first digit start at the
// given column.
Celula valorAparado(int linha, int coluna, const char* nome, const char* mascara) {
  return calculo(linha, coluna, [campo = QLatin1String(nome), m = QLatin1String(mascara)](const Registro& r) {
    return r.pelaMascara(campo, m).trimmed();
  });
}

// A rate of zero leaves the base, rate and tax cells unprinted together.
bool comAliquota(const Registro& r) { return r.numero(QStringLiteral("ALIQUOTA")) > 0; }

// The property's own CNPJ wins and the entity's document stands in when it is null. The left joins
// keep the property when its postal code, city or entity is not found.
const char* const kPropriedade =
    "SELECT P.DESCRICAO, CI.DESCRICAO CIDADE, CI.UF, NVL(P.CNPJ, E.CPF_CNPJ) CPF_CNPJ, P.INSCRICAO_PRODUTOR"
    " FROM ZORDA_PEC.PROPRIEDADE_RURAL P LEFT JOIN ZORDA_FIN.CEP C ON C.CEP = P.CEP"
    " LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE"
    " WHERE P.ID_PROPRIEDADE_RURAL = :ID";

// Left empty in all its fields when the property has no row.
struct Propriedade {
  QString nome, cidade, uf, documento, inscricao;
};

// Fields are read by position, so the order of the SELECT list and the order of the struct members
// must change together.
Propriedade propriedade(double id) {
  auto q = framework::novaQuery(QLatin1String(kPropriedade));
  q->paramByName(QStringLiteral("ID")).setAsFloat(id);
  q->open();
  if (q->isEmpty())
    return {};
  return {q->field(0).asString(), q->field(1).asString(), q->field(2).asString(), q->field(3).asString(), q->field(4).asString()};
}

// The values of the bill's row the form prints other than as they are stored.
void defineValores(Registro& r, TF_Fretes_CTRC& lista) {
  // The names defined here are the ones the cell table asks for; renaming one means renaming it
  // there as well.
  r.define(QStringLiteral("CIDADE_EMPRESA_LISTA"), lista.cidadeEmpresa());
  // Day, month and year are cut from fixed positions: 04/03/2024 gives 04, 03 and 2024. A null
  // date gives an empty text, and the three parts are then empty too.
  const QString data = r.valor(QStringLiteral("DATA_EMISSAO")).toDateTime().toString(QStringLiteral("dd/MM/yyyy"));
  r.define(QStringLiteral("DIA_EMISSAO"), data.mid(0, 2));
  r.define(QStringLiteral("MES_EMISSAO"), data.mid(3, 2));
  r.define(QStringLiteral("ANO_EMISSAO"), data.mid(6, 4));
  const auto t = [&](const char* c) { return r.texto(QLatin1String(c)); };
  // For a rural sender all five values come from the property, with its name in the address
  // position. A value missing there stays blank and does not fall back to the sender's register.
  if (r.numero(QStringLiteral("PROPRIEDADE_RURAL_REMETENTE")) == 1) {
    const Propriedade p = propriedade(r.numero(QStringLiteral("ID_PROPRIEDADE_REMETENTE")));
    r.define(QStringLiteral("REM_ENDERECO"), p.nome);
    r.define(QStringLiteral("REM_CIDADE"), p.cidade);
    r.define(QStringLiteral("REM_UF"), p.uf);
    r.define(QStringLiteral("REM_DOCUMENTO"), p.documento);
    r.define(QStringLiteral("REM_INSCRICAO"), p.inscricao);
  } else {
    r.define(QStringLiteral("REM_ENDERECO"), t("END_REMETENTE"));
    r.define(QStringLiteral("REM_CIDADE"), t("CID_REMETENTE"));
    r.define(QStringLiteral("REM_UF"), t("UF_REMETENTE"));
    r.define(QStringLiteral("REM_DOCUMENTO"), t("CPF_CNPJ_REMETENTE"));
    r.define(QStringLiteral("REM_INSCRICAO"), t("RG_INSC_REMETENTE"));
  }
  const bool rural = r.numero(QStringLiteral("PROPRIEDADE_RURAL_DESTINATARIO")) == 1;
  // The lookup runs only for a rural recipient; otherwise the empty struct is not read.
  const Propriedade p = rural ? propriedade(r.numero(QStringLiteral("ID_PROPRIEDADE_DESTINATARIO"))) : Propriedade();
  // Text stored on the bill itself comes first, for address, city and state separately. With a
  // city on the bill but no address, the city is the bill's and the address comes from the
  // property or the register. A stored value is returned untrimmed.
  const auto ou = [&](const char* gravado, const QString& senao) { return t(gravado).trimmed().isEmpty() ? senao : t(gravado); };
  r.define(QStringLiteral("DEST_ENDERECO"), ou("ENDERECO_DESTINATARIO", rural ? p.nome : t("END_DESTIN")));
  r.define(QStringLiteral("DEST_CIDADE"), ou("CIDADE_DESTINATARIO", rural ? p.cidade : t("CID_DESTIN")));
  r.define(QStringLiteral("DEST_UF"), ou("UF_DESTINATARIO", rural ? p.uf : t("UF_DESTIN")));
  // Document and registration have no override on the bill, so the rural flag alone decides.
  r.define(QStringLiteral("DEST_DOCUMENTO"), rural ? p.documento : t("CPF_CNPJ_DESTINATARIO"));
  r.define(QStringLiteral("DEST_INSCRICAO"), rural ? p.inscricao : t("RG_INSC_DESTINATARIO"));
}

// Line breaks become blanks over as many positions as the trimmed text is long.
QString semQuebras(const QString& texto) {
  QString s = texto;
  const int ate = std::min<int>(int(texto.trimmed().size()), int(s.size()));
  for (int i = 0; i < ate; ++i)
    if (s.at(i) == QLatin1Char('\r') || s.at(i) == QLatin1Char('\n'))
      s[i] = QLatin1Char(' ');
  return s;
}

}  // namespace

// Built once and shared by all bills: the cells hold positions, names and functions, and a bill's
// values arrive with the record at printing time.
const Tabela& TabelaCTRC() {
  static const Tabela t = [] {
    Tabela c;
    c.push_back(numero(3, 77, "NUMERO_CTRC", QStringLiteral("000000")));
    c.push_back(campo(6, 79, "CODIGO_FRETE"));
    c.push_back(campo(7, 57, "CIDADE_EMPRESA_LISTA"));
    c.push_back(campo(7, 74, "DIA_EMISSAO"));
    c.push_back(campo(7, 78, "MES_EMISSAO"));
    c.push_back(campo(7, 81, "ANO_EMISSAO"));
    c.push_back(campo(9, 13, "NOME_REMETENTE"));
    c.push_back(campo(10, 13, "REM_ENDERECO"));
    c.push_back(campo(11, 13, "REM_CIDADE"));
    c.push_back(campo(11, 65, "REM_UF"));
    c.push_back(campo(12, 13, "REM_DOCUMENTO"));
    c.push_back(campo(12, 61, "REM_INSCRICAO"));
    c.push_back(campo(14, 13, "NOME_DESTINATARIO"));
    c.push_back(campo(15, 13, "DEST_ENDERECO"));
    c.push_back(campo(16, 13, "DEST_CIDADE"));
    c.push_back(campo(16, 65, "DEST_UF"));
    c.push_back(campo(17, 13, "DEST_DOCUMENTO"));
    c.push_back(campo(17, 61, "DEST_INSCRICAO"));
    c.push_back(em(campo(19, 8, "NOME_CONSIGNATARIO", 48), c17));
    c.push_back(em(campo(20, 8, "ENDERECO_CONSIGNATARIO", 48), c17));
    // The cut comes after joining, so a long city pushes the state out: a city of 46 characters
    // leaves room for just the blank and the dash.
    c.push_back(em(calculo(21, 8,
                           [](const Registro& r) {
                             return (r.texto(QStringLiteral("CIDADE_CONSIGNATARIO")) + QStringLiteral(" - ") +
                                     r.texto(QStringLiteral("UF_CONSIGNATARIO")))
                                 .left(48);
                           }),
                   c17));
    // This condition and the next are opposites, so exactly one of the two positions gets the X:
    // column 15 for zero, column 26 for any other value.
    c.push_back(quando(fixo(22, 15, QStringLiteral("X")), [](const Registro& r) { return r.numero(QStringLiteral("QUEMPAGA")) == 0; }));
    c.push_back(quando(fixo(22, 26, QStringLiteral("X")), [](const Registro& r) { return r.numero(QStringLiteral("QUEMPAGA")) != 0; }));
    // Either part may be missing. The registration label brings its own leading blank, which
    // separates it from the CNPJ; the condition drops the cell when both are blank.
    c.push_back(em(quando(calculo(23, 18,
                                  [](const Registro& r) {
                                    QString s;
                                    if (!vazio(r, "CPF_CNPJ_CONSIGNATARIO"))
                                      s += QStringLiteral("CNPJ:") + r.texto(QStringLiteral("CPF_CNPJ_CONSIGNATARIO"));
                                    if (!vazio(r, "RG_INSC_CONSIGNATARIO"))
                                      s += QStringLiteral(" I.E.:") + r.texto(QStringLiteral("RG_INSC_CONSIGNATARIO"));
                                    return s;
                                  }),
                          [](const Registro& r) { return !vazio(r, "CPF_CNPJ_CONSIGNATARIO") || !vazio(r, "RG_INSC_CONSIGNATARIO"); }),
                   c17));
    c.push_back(numero(23, 77, "NUMERO_CTRC", QStringLiteral("000000")));
    c.push_back(campo(27, 5, "DESCRICAO_NATUREZA"));
    c.push_back(numero(27, 20, "QTDE_VOLUMES", QStringLiteral("0")));
    c.push_back(campo(27, 29, "ESPECIE"));
    c.push_back(numero(27, 47, "PESO_FATURA", QStringLiteral("0.00")));
    c.push_back(campo(27, 57, "M3_LITROS"));
    c.push_back(numero(27, 62, "NOTA_SAIDA_TRANSPORTADA", QStringLiteral("000000")));
    c.push_back(terminaNaColuna(numero(27, 83, "TOTAL_FATURA", QStringLiteral("0.00"))));
    c.push_back(campo(31, 5, "MARCA_VEICULO"));
    c.push_back(campo(31, 25, "PLACA"));
    c.push_back(terminaNaColuna(campo(31, 55, "CIDADE_PLACA")));
    c.push_back(terminaNaColuna(campo(31, 79, "UF_PLACA")));
    c.push_back(em(valorAparado(35, 5, "PESO_FRETE", "0.00"), c17));
    c.push_back(valorAparado(35, 16, "VALOR_SUBTOTAL", "0.00"));
    // The four amounts from here start three columns apart, which leaves little room even in the
    // compressed font; a wider mask would run into its neighbour.
    c.push_back(em(valorAparado(35, 26, "VALOR_SEC_CAT", "0.00"), c17));
    c.push_back(em(valorAparado(35, 29, "VALOR_DESPESAS", "0.00"), c17));
    c.push_back(em(valorAparado(35, 32, "VALOR_PEDAGIO", "0.00"), c17));
    c.push_back(em(valorAparado(35, 35, "VALOR_OUTROS", "0.00"), c17));
    c.push_back(valorAparado(35, 44, "VALOR_TOTAL", "0.00"));
    // These three share one condition so that a base or tax amount does not appear without its
    // rate.
    c.push_back(quando(valorAparado(35, 59, "BASE_CALCULO", "0.00"), comAliquota));
    c.push_back(quando(valorAparado(35, 68, "ALIQUOTA", "0.0"), comAliquota));
    c.push_back(quando(valorAparado(35, 79, "VALOR_ICMS", "0.00"), comAliquota));
    c.push_back(campo(38, 6, "CIDADE_COLETA"));
    c.push_back(campo(38, 46, "CIDADE_ENTREGA"));
    return c;
  }();
  return t;
}

// Joins the remarks and the labelled insurance data into one text for LinhasObservacaoCTRC to
// slice. Parts with no content are left out together with their labels.
QString TextoObservacaoCTRC(const Registro& r) {
  QString texto = semQuebras(r.texto(QStringLiteral("OBSERVACAO")));
  // The labels carry the blanks around them, so parts can be appended in any number without a
  // separator.
  const auto junta = [&](const char* rotulo, const char* campo) {
    const QString v = r.texto(QLatin1String(campo));
    if (!v.trimmed().isEmpty())
      texto += QLatin1String(rotulo) + semQuebras(v);
  };
  junta(" RNTRC ", "NUMERO_RNTRC");
  junta(" SEGURADORA ", "SEGURADORA");
  junta(" APOLICE ", "NUMERO_APOLICE");
  junta(" AVERBACAO ", "AVERBACAO");
  // The party responsible for the insurance is mentioned only when an insurer is given.
  if (!r.texto(QStringLiteral("SEGURADORA")).trimmed().isEmpty()) {
    static const char* const responsavel[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "EMITENTE CTE",
                                              "TOMADOR DO SERVICO"};
    texto += QStringLiteral(" RESPONSAVEL SEGURO ");
    const QVariant v = r.valor(QStringLiteral("RESPONSAVEL_SEGURO"));
    bool ok = false;
    // A null or non-numeric code leaves ok false, and with the range check the array is read at 0
    // to 5 only. Code 3 gives DESTINATARIO; a code outside the range adds no name after the label.
    const int i = v.isNull() ? -1 : v.toInt(&ok);
    if (ok && i >= 0 && i <= 5)
      texto += QLatin1String(responsavel[i]);
  }
  // Trimming last also removes the blank in front of the first label when there are no remarks: "
  // RNTRC 123" becomes "RNTRC 123".
  return framework::TextoEmLinha(texto).trimmed();
}

// Gives seven slices whatever the length, 54 characters and then six of 56, so text beyond 390
// characters is dropped. A text of 100 characters gives 54, 46 and five empty slices. The first
// slice is two shorter because it is printed two columns further right.
QStringList LinhasObservacaoCTRC(const QString& texto) {
  QStringList linhas{texto.mid(0, 54)};
  for (int k = 0; k < 6; ++k)
    linhas << texto.mid(54 + 56 * k, 56);
  return linhas;
}

void ImprimeFretesCTRC(TF_Fretes_CTRC& lista) {
  printing::TRDprint& rd = lista.RDprint1;
  // Kept so that the spacing changed for the remarks can be put back on every page.
  const TLinha propria = rd.TamanhoQteLPP;
  rd.Abrir();
  // Shared by the normal and the failing path, so the document is closed and the list filtered
  // again either way.
  const auto termina = [&] {
    rd.Fechar();
    lista.FiltrarTipo();
  };
  try {
    bool primeiro = true;
    lista.DBGrid1->forEachSelected([&] {
      // The break comes before every bill except the first, so none follows the last one.
      if (!primeiro)
        rd.Novapagina();
      primeiro = false;
      // The record reads from the list's query, so it is made anew inside the callback for the row
      // being visited.
      Registro r(&lista.Q_Fretes);
      defineValores(r, lista);
      imprimeTabela(rd, TabelaCTRC(), r);
      const QStringList obs = LinhasObservacaoCTRC(TextoObservacaoCTRC(r));
      rd.EspacamentoAPartirDaLinha(40, TLinha::Oito);
      // Empty slices are skipped, but a slice's line depends on its index, so the others keep
      // their place.
      for (int i = 0; i < obs.size(); ++i)
        if (!obs.at(i).isEmpty())
          rd.ImpF(40 + i, i == 0 ? 59 : 57, obs.at(i), c20);
      rd.EspacamentoAPartirDaLinha(47, propria);
      // The bill is already printed in the database.
      rd.commitDocument();
    });
  } catch (...) {
    // A second failure while closing is swallowed so that the rethrow below delivers the first
    // one.
    try {
      termina();
    } catch (...) {
    }
    throw;
  }
  // Stands outside the try, so an error raised while closing does not run the closing steps twice.
  termina();
}

namespace {

// One row per manifest item, with the items of a manifest kept together. The joins are inner, so
// an item appears only when its invoice, company and customer are all found.
const char* const kConferencia =
    "SELECT F.NUMERO_CTRC, 'U' SERIE_CONHECIMENTO, NS.NOTA_SAIDA, NS.SERIE, NS.VALOR_TOTAL, F.PLACA, M.NUMERO_MANIFESTO,"
    " M.ID_MANIFESTO_CARGA, C.NOME CLIENTE, E.RAZAO_SOCIAL EMPRESA, M.OBSERVACAO, E.CIDADE CIDADE_EMPRESA"
    " FROM ZORDA_PEC.MANIFESTO_CARGA M JOIN ZORDA_PEC.ITEM_MANIFESTO_CARGA I ON I.ID_MANIFESTO_CARGA = M.ID_MANIFESTO_CARGA"
    " JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
    " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
    " JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
    " JOIN ZORDA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC"
    " WHERE M.ID_FRETE_CTRC = :ID_FRETE_CTRC ORDER BY M.NUMERO_MANIFESTO, I.ID_ITEM_MANIFESTO_CARGA";

}  // namespace

// Works on the row the list is on, not on the selected rows, and covers all manifests of that
// bill.
void ImprimeConferenciaManifesto(TF_Fretes_CTRC& lista) {
  printing::TRDprint& rd = lista.RDprint;
  // Read once at the start, so the update at the end marks the bill that was printed.
  const double idFrete = lista.Q_Fretes.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat();
  // The date is taken once, so headers and footers agree even if midnight passes while printing.
  const QDate hoje = QDate::currentDate();
  const QString dia = hoje.toString(QStringLiteral("dd")), ano = hoje.toString(QStringLiteral("yyyy"));
  const QString mes = rotinas::NomeMes(hoje.month()).toUpper();
  auto itens = framework::novaQuery(QLatin1String(kConferencia));
  itens->paramByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(idFrete);
  rd.Abrir();
  try {
    // Opened inside the try, so a failing query still closes the document opened above.
    itens->open();
    // Reads whatever row the query is on at the moment of the call: the header shows the item
    // about to be printed, the footer the last one reached.
    const auto t = [&](const char* c) { return itens->fieldByName(QLatin1String(c)).asString(); };
    const auto cabecalho = [&] {
      rd.Imp(0, 1, QStringLiteral(" "));
      rd.ImpF(1, 1, QStringLiteral(" "), c12);
      rd.ImpF(3, 60, QStringLiteral("PLACA:"), c17);
      rd.ImpF(3, 68, t("PLACA"), c17);
      rd.ImpF(4, 123, t("CIDADE_EMPRESA"), c17);
      rd.ImpF(4, 151, zorda::layouts::ValorPelaMascara(itens->fieldByName(QStringLiteral("NUMERO_MANIFESTO")).value(), QStringLiteral("000000")),
              c12);
      rd.ImpF(5, 122, dia, c17);
      rd.ImpF(5, 125, QStringLiteral("DE"), c17);
      rd.ImpF(5, 128, mes, c17);
      rd.ImpF(5, 141, QStringLiteral("DE"), c17);
      rd.ImpF(5, 144, ano, c17);
    };
    const auto rodape = [&] {
      rd.ImpF(45, 2, t("OBSERVACAO"), c17);
      rd.ImpF(45, 114, lista.cidadeEmpresa(), c17);
      rd.ImpF(45, 131, QStringLiteral(" / "), c17);
      rd.ImpF(45, 134, dia, c17);
      rd.ImpF(45, 137, QStringLiteral("DE"), c17);
      rd.ImpF(45, 140, mes, c17);
      rd.ImpF(45, 150, QStringLiteral("DE"), c17);
      rd.ImpF(45, 153, ano, c17);
    };
    // Without items neither header nor footer is printed, yet the document is still opened and
    // closed and the update still runs.
    if (!itens->isEmpty()) {
      int linha = 9;
      bool semCabecalho = true;
      for (itens->first(); !itens->eof(); itens->next()) {
        // The header waits for an item because it takes the plate, city and manifest number from
        // that row.
        if (semCabecalho)
          cabecalho();
        semCabecalho = false;
        rd.ImpF(linha, 2, t("NUMERO_CTRC"), c17);
        rd.ImpF(linha, 17, t("SERIE_CONHECIMENTO"), c17);
        rd.ImpF(linha, 25, t("NOTA_SAIDA"), c17);
        rd.ImpF(linha, 39, t("SERIE"), c17);
        rd.ImpD(linha, 58, zorda::layouts::ValorPelaMascara(itens->fieldByName(QStringLiteral("VALOR_TOTAL")).value(), QStringLiteral("0.00")), c17);
        rd.ImpF(linha, 65, t("EMPRESA"), c17);
        rd.ImpF(linha, 115, t("CLIENTE"), c17);
        if (++linha > 41) {
          // The page is full: its footer, and the header again before the next item.
          rodape();
          rd.Novapagina();
          linha = 9;
          semCabecalho = true;
        }
      }
      // The loop ends past the items, so the query is put back on the last one for the footer's
      // remarks.
      itens->last();
      rodape();
    }
  } catch (...) {
    // Closing may fail as well; that error is dropped so the caller gets the original one. The
    // rethrow also skips the update, leaving the manifests as they were.
    try {
      rd.Fechar();
    } catch (...) {
    }
    throw;
  }
  rd.Fechar();
  // Printed: the bill's manifests are marked once the report went out.
  auto marca = framework::novaQuery(
      QStringLiteral("BEGIN UPDATE ZORDA_PEC.MANIFESTO_CARGA SET SITUACAO = 'I' WHERE ID_FRETE_CTRC = :ID_FRETE_CTRC; COMMIT; END;"));
  marca->paramByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(idFrete);
  // The block commits by itself, which also commits anything else pending in the same session.
  // Every manifest of the bill is set to I, whatever its state was.
  marca->execSql();
}

// Writes to the shared structure of the freight module; passing false sets both pointers back to
// null.
void InstalaImpressaoFretes(bool instala) {
  auto& impressao = transport::integrations::impressaoFretes();
  impressao.layoutFrete = instala ? &ImprimeFretesCTRC : nullptr;
  impressao.conferenciaManifesto = instala ? &ImprimeConferenciaManifesto : nullptr;
}

}  // namespace zorda::layouts::frete
