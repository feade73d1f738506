// Halvisca's duplicates on the list's RDPrintDup: the receivable titles under key 2.

#include "printing/layouts/duplicates/clientes.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::duplicatas {

namespace {

using printing::TTipoFonte;

// The open titles under key 2 with their customer, sales agent, bank, collection species and the
// related invoice, by title key.
const char* const kSqlHalvisca =
    "SELECT /*PRG#4492*/ tr.sequencial_titulo_receber,\n"
    "       tr.data_emissao,\n"
    "       tr.numero_titulo,\n"
    "       DECODE(cz.impressao_vencimento_fat, 'O', tr.data_vencimento_original, tr.data_vencimento) data_vencimento,\n"
    "       tr.desconto,\n"
    "       tr.data_desconto,\n"
    "       tr.valor,\n"
    "       nf.sequencial_nota_saida,\n"
    "       nf.nota_saida,\n"
    "       c.razao_social,\n"
    "       c.endereco || ' ' || c.numero endereco,\n"
    "       c.cep,\n"
    "       c.cgc,\n"
    "       c.inscricao_estadual,\n"
    "       c.cidade descricao,\n"
    "       c.uf,\n"
    "       ec.descricao especie,\n"
    "       c.tipo_pessoa,\n"
    "       TRIM(c.endereco_cobranca\n"
    "            || NVL2(c.numero_cobranca, ' ' || c.numero_cobranca, '')\n"
    "            || NVL2(c.cep_cobranca, ' - CEP.' || c.cep_cobranca, '')\n"
    "            || NVL2(c.cidade_cobranca, ' - ' || c.cidade_cobranca, '')\n"
    "            || NVL2(c.uf_cobranca, '-' || c.uf_cobranca, '')) praca_pagamento,\n"
    "       NVL(c.bairro_cobranca, NVL(c.bairro, ' - ')) bairro_cobranca,\n"
    "       NVL2(r.codigo_representante, r.codigo_representante || ' - ' || r.razao_social, '') representante,\n"
    "       NVL2(b.codigo_banco, b.codigo_banco || ' - ' || b.nome, '') banco,\n"
    "       NVL((SELECT SUM(TO_NUMBER(REPLACE(REPLACE(it.complemento, ' ', ''), '.', ',')))\n"
    "              FROM zorda_fin.instrucao_titulo it, zorda_fin.instrucao_cobranca ic\n"
    "             WHERE it.sequencial_titulo_receber = tr.sequencial_titulo_receber\n"
    "               AND ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca\n"
    "               AND ic.campo_modificacao = 'A'\n"
    "               AND ic.tipo_complemento = 'N'), 0) abatimento,\n"
    "       TO_CHAR(nf.data_saida, 'DD') dia_saida\n"
    "  FROM zorda_fin.titulo_receber tr,\n"
    "       zorda_fin.cliente c,\n"
    "       zorda_fin.representante r,\n"
    "       zorda_fin.banco b,\n"
    "       zorda_fin.especie_cobranca ec,\n"
    "       zorda.config_zorda cz,\n"
    "       zorda_mat.nota_saida nf\n"
    " WHERE c.codigo_cliente = tr.codigo_cliente\n"
    "   AND r.codigo_representante (+) = tr.codigo_representante\n"
    "   AND b.codigo_banco (+) = tr.codigo_banco\n"
    "   AND ec.id_especie_cobranca (+) = tr.id_especie_cobranca\n"
    "   AND nf.sequencial_nota_saida (+) = (SELECT MIN(rt.sequencial_nota_saida)\n"
    "                                         FROM zorda_fin.relacionamento_titulo_receber rt\n"
    "                                        WHERE rt.sequencial_titulo_receber = tr.sequencial_titulo_receber)\n"
    "   AND tr.data_baixa IS NULL\n"
    "   AND tr.sequencial_titulo_receber IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 2)\n"
    " ORDER BY tr.sequencial_titulo_receber";

// Read by observacoes for one title at a time. A title without observation rows gives an empty
// result, and the loop there prints nothing.
const char* const kSqlObservacao =
    "SELECT /*PRG#4492*/ observacao1, observacao2, observacao3, observacao4\n"
    "  FROM zorda_fin.titulo_receber_observacao\n"
    " WHERE sequencial_titulo_receber = :sequencial_titulo_receber";

// A collection instruction that changes the value, on a title whose orders carry a contractual discount.
const char* const kSqlAcordo =
    "SELECT COUNT(*) QTDE\n"
    "  FROM zorda_fin.instrucao_titulo it, zorda_fin.instrucao_cobranca ic\n"
    " WHERE it.sequencial_titulo_receber = :t\n"
    "   AND ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca\n"
    "   AND ic.campo_modificacao = 'A'\n"
    "   AND EXISTS (SELECT 1 FROM zorda_fin.relacionamento_titulo_receber rt, zorda_ven.item_pedido ip\n"
    "                WHERE rt.sequencial_titulo_receber = it.sequencial_titulo_receber\n"
    "                  AND ip.sequencial_pedido = rt.sequencial_pedido\n"
    "                  AND ip.desconto_contratual > 0)";

// The rural property of the point-of-sale sale the title came from.
const char* const kSqlProdutor =
    "SELECT pr.inscricao_produtor, pr.endereco, pr.cidade, pr.cep, pr.uf\n"
    "  FROM zorda_fin.relacionamento_titulo_receber rt, zorda_fin.venda_pdv v, zorda_coop.propriedade_rural pr\n"
    " WHERE rt.sequencial_titulo_receber = :t\n"
    "   AND v.id_venda_pdv = rt.id_venda_pdv\n"
    "   AND pr.id_propriedade_rural = v.id_propriedade_rural";

QString valor2(double v) { return printing::formatNumber(v, QStringLiteral(",0.00")); }

// Builds the table once, without a row at hand: the cells hold line, column and field name, and
// the lambdas run later with the row being printed. ACORDO and the P_ names are not columns of
// kSqlHalvisca; antesDoJob defines them, so it has to run for a title before these cells are read.
Tabela campos() {
  // The value is right-aligned in 10 places from column 41 and so ends in column 50, clear of the
  // title number at 53. An amount of eight characters such as 1.234,50 gets two blanks in front.
  Celula valor = celula(11, 41, QStringLiteral("valor"));
  valor.mascara = QStringLiteral(",0.00");
  valor.alinha = Alinhamento::Direita;
  valor.largura = 10;
  // The statement turns a missing sum into 0, so a title without such an instruction reads as no
  // rebate. The lambda is captured by value below because the cells outlive this function; a
  // reference to it would dangle.
  auto abatimento = [](const Registro& r) { return r.numero(QStringLiteral("abatimento")); };
  auto semAbatimentoComDesconto = [abatimento](const Registro& r) {
    return abatimento(r) <= 0 && r.numero(QStringLiteral("desconto")) > 0;
  };
  Celula linhaAbatimento = calculada(13, 36, [abatimento](const Registro& r) {
    return QStringLiteral("R$ ") + valor2(abatimento(r)) + u' ' + r.texto(QStringLiteral("ACORDO"));
  }, TTipoFonte::comp17);
  linhaAbatimento.condicao = [abatimento](const Registro& r) { return abatimento(r) > 0; };
  Celula desconto = calculada(13, 38, [](const Registro& r) { return valor2(r.numero(QStringLiteral("desconto"))); });
  desconto.condicao = semAbatimentoComDesconto;
  // The date has the same condition as the discount amount, so it does not appear beside a rebate.
  // A date that is not valid gives empty text and leaves the amount alone on the line.
  Celula dataDesconto = calculada(13, 60, [](const Registro& r) {
    const QDate d = DataDaLinha(r, QStringLiteral("data_desconto"));
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
  });
  dataDesconto.condicao = semAbatimentoComDesconto;
  // The day is null when the title has no related invoice, as the invoice is outer-joined, or when
  // the invoice has no exit date. The condition then drops the cell.
  Celula diaSaida = celula(31, 29, QStringLiteral("dia_saida"));
  diaSaida.condicao = [](const Registro& r) { return !r.texto(QStringLiteral("dia_saida")).isEmpty(); };
  // The cuts keep long text inside its box. The payment place is joined in the statement, where a
  // missing part takes its separator with it: a street and a city without postal code give "RUA A
  // 10 - LAGES". The cut of 52 on the agent line counts the 16 characters of the label, which
  // leaves 36 for the code and name.
  return {
      calculada(7, 56, [](const Registro& r) { return DataPorExtenso(DataDaLinha(r, QStringLiteral("data_emissao"))); }),
      calculada(9, 7, [](const Registro& r) { return rotinas::NomeMes(DataDaLinha(r, QStringLiteral("data_emissao")).month()).toUpper(); }),
      calculada(9, 22, [](const Registro& r) { return QString::number(DataDaLinha(r, QStringLiteral("data_emissao")).year()); }),
      celula(11, 29, QStringLiteral("numero_titulo"), TTipoFonte::comp17),
      [] { Celula c = celula(11, 38, QString()); c.fixo = QStringLiteral("R$"); return c; }(),
      valor,
      celula(11, 53, QStringLiteral("numero_titulo"), TTipoFonte::comp17),
      calculada(11, 62, [](const Registro& r) {
        return VencimentoOuApresentacao(DataDaLinha(r, QStringLiteral("data_vencimento")), DataDaLinha(r, QStringLiteral("data_emissao")));
      }, TTipoFonte::comp12),
      linhaAbatimento,
      desconto,
      dataDesconto,
      celula(14, 38, QStringLiteral("CONDESPECIAIS"), TTipoFonte::comp17),
      celula(15, 39, QStringLiteral("razao_social")),
      celula(16, 39, QStringLiteral("P_ENDERECO")),
      celula(17, 39, QStringLiteral("P_CIDADE")),
      celula(17, 66, QStringLiteral("P_CEP"), TTipoFonte::comp17),
      calculada(17, 77, [](const Registro& r) { return r.texto(QStringLiteral("P_UF")) + u' '; }, TTipoFonte::comp17),
      calculada(18, 39, [](const Registro& r) { return r.texto(QStringLiteral("praca_pagamento")).left(70); }, TTipoFonte::comp17),
      calculada(19, 39, [](const Registro& r) { return r.texto(QStringLiteral("bairro_cobranca")).left(50); }, TTipoFonte::comp17),
      calculada(20, 39, [](const Registro& r) {
        return CnpjCpfDuplicata(r.texto(QStringLiteral("cgc")), r.texto(QStringLiteral("tipo_pessoa")));
      }, TTipoFonte::comp17),
      celula(20, 66, QStringLiteral("P_INSCRICAO"), TTipoFonte::comp17),
      celula(22, 38, QStringLiteral("FATIA1")),
      celula(23, 38, QStringLiteral("FATIA2")),
      celula(24, 38, QStringLiteral("FATIA3")),
      diaSaida,
      celula(32, 29, QStringLiteral("especie")),
      calculada(33, 29, [](const Registro& r) { return (QStringLiteral("REPRESENTANTE.: ") + r.texto(QStringLiteral("representante"))).left(52); }),
  };
}

// Agreement text and the producer's data in place of the customer's, field by field.
void antesDoJob(Execucao& e) {
  // A reference to the row itself: what is defined on it here is what the cells of campos read
  // afterwards.
  Registro& r = e.registro;
  const QVariant titulo = r.valor(QStringLiteral("sequencial_titulo_receber"));
  auto acordo = framework::novaQuery(QString::fromLatin1(kSqlAcordo));
  acordo->paramByName(QStringLiteral("t")).setValue(titulo);
  acordo->open();
  // A COUNT without GROUP BY returns exactly one row, so no empty check is needed. The text is
  // seen only inside the rebate cell: kSqlAcordo does not test the instruction's complement type
  // while the rebate sum takes only 'N', so a title can have the text set, a rebate of 0, and
  // nothing printed.
  r.define(QStringLiteral("ACORDO"),
           acordo->fieldByName(QStringLiteral("QTDE")).asFloat() > 0 ? QStringLiteral("REF. ACORDO COMERCIAL") : QString());

  // The customer's values are the starting point and stay wherever the producer query has nothing
  // to offer. The city comes from "descricao", the alias the statement gives to the customer's
  // city.
  QString endereco = r.texto(QStringLiteral("endereco")), cidade = r.texto(QStringLiteral("descricao")),
          cep = r.texto(QStringLiteral("cep")), uf = r.texto(QStringLiteral("uf")),
          inscricao = r.texto(QStringLiteral("inscricao_estadual"));
  auto produtor = framework::novaQuery(QString::fromLatin1(kSqlProdutor));
  produtor->paramByName(QStringLiteral("t")).setValue(titulo);
  produtor->open();
  // A title that did not come from a point-of-sale sale with a rural property returns no row and
  // keeps the customer's data whole. Otherwise only the first row is read.
  if (!produtor->isEmpty()) {
    // A null or blank column leaves the target as it was, so a property with a city but no postal
    // code prints its own city with the customer's code. Trimming serves the test only; the value
    // is stored as read.
    auto troca = [&](QString& alvo, const char* coluna) {
      const QString v = produtor->fieldByName(QLatin1String(coluna)).asString();
      if (!v.trimmed().isEmpty())
        alvo = v;
    };
    troca(inscricao, "INSCRICAO_PRODUTOR");
    troca(endereco, "ENDERECO");
    troca(cidade, "CIDADE");
    troca(cep, "CEP");
    troca(uf, "UF");
  }
  r.define(QStringLiteral("P_ENDERECO"), endereco);
  r.define(QStringLiteral("P_CIDADE"), cidade);
  r.define(QStringLiteral("P_CEP"), cep);
  r.define(QStringLiteral("P_UF"), uf);
  r.define(QStringLiteral("P_INSCRICAO"), inscricao);
}

// The title's observation rows from line 13 down.
void observacoes(Execucao& e) {
  // This query belongs to the form and may still be open from the title before, so it is closed
  // before its text changes. It is left open at its end when the function returns.
  data::Query& q = e.f.Q_Titulo_Observacao;
  q.close();
  q.sql().setText(QString::fromLatin1(kSqlObservacao));
  // Bound after setText because the parameter is looked up by name in the statement just set.
  q.paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(e.registro.valor(QStringLiteral("sequencial_titulo_receber")));
  q.open();
  printing::TRDprint& rd = e.f.RDPrintDup;
  int linha = 13;
  for (q.first(); !q.eof(); q.next(), ++linha) {
    rd.Imp(linha, 2, q.fieldByName(QStringLiteral("OBSERVACAO1")).asString());
    rd.Imp(linha, 5, q.fieldByName(QStringLiteral("OBSERVACAO2")).asString());
    rd.Imp(linha, 13, q.fieldByName(QStringLiteral("OBSERVACAO3")).asString());
    // Right-aligned in 10 places from column 17, so the amounts end in column 26 and line up below
    // each other. The mask has no thousands grouping, unlike valor2.
    rd.Imp(linha, 17, rotinas::AlinhaDireita(zorda::layouts::ValorPelaMascara(q.fieldByName(QStringLiteral("OBSERVACAO4")).value(),
                                                                    QStringLiteral("0.00")), 10));
  }
}

}  // namespace

// Built on the first call and then shared as a constant, so per-title data must go on the row and
// not in here. The parts depend on each other: the table reads names that come from kSqlHalvisca
// and from antesDoJob, and observacoes takes its key from sequencial_titulo_receber on the same
// row.
const Membro& membroHalvisca() {
  static const Membro m = [] {
    Membro m;
    m.exportacao = "ex_impressao_duplicata_halvisca";
    m.caminho = Caminho::Impressora;
    m.selecao = Selecao::Propria;
    m.sqlProprio = QString::fromLatin1(kSqlHalvisca);
    m.marca = true;
    m.condicoesEspeciais = true;
    m.setup = SetupDuplicata::AposCampos;
    // Called once, inside the static's initialisation; the cells are reused for later titles, with
    // their conditions evaluated against the row handed to them.
    m.campos = campos();
    m.antesDoJob = antesDoJob;
    m.blocos = observacoes;
    return m;
  }();
  return m;
}

// Only joins the shared description to the list form; changes to the printed result belong in the
// table or in the two functions the description names.
void ImprimeDuplicataHalvisca(FormaLista* F_Nota_Faturada) { executa(membroHalvisca(), F_Nota_Faturada); }

}  // namespace zorda::layouts::duplicatas
