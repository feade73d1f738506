/*
 * Prints an outgoing invoice at fixed line and column positions by handing executa a Membro, a set
 * of settings plus callbacks for header, titles, rows, carried lines and footer. The callbacks
 * share one Execucao: they write through e.rd, read the invoice with e.nota() and take the current
 * line, sheet and carried sum from e. Order matters near the foot: linhaIcms sets e.linha to 60,
 * observacoes moves it down, and rodape lists the fiscal classifications from wherever it ends.
 * That list is filled by the titles callback, which therefore has to run before the footer.
 * registraRusdanne is the step that writes to the database.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Rusdanne.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Documentos.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <QRegularExpression>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kCat = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

// The argument picks the overload: fields read as double come here, while e.acumulado takes the
// Exact one, so the carried sum is not turned into a double just to be printed.
QString valor(double v, const QString& mascara = kValor) { return printing::formatNumber(v, mascara); }
// A sum kept on the decimals (the carry-forward) through the same mask.
QString valor(const ora::Exact& v, const QString& mascara = kValor) { return data::formatDecimal(v, mascara); }
QString direita(double v, int largura, const QString& mascara = kValor) { return rotinas::AlinhaDireita(valor(v, mascara), largura); }
bool estrangeiro(const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); }
// The width is fixed at ten characters, which an amount such as 999,999.99 fills completely; a
// wider cell needs its own call with another width.
QString direitaPad(const Registro& n, const char* campo) { return PreencheEsquerda(valor(n.numero(QLatin1String(campo))), 10); }
// Hands over the field as a QVariant, so a key is bound to a query parameter without passing
// through text. Q_Imprime_Nota must stand on the invoice being printed when this is called.
QVariant daNota(TF_Nota_Faturada& f, const char* campo) { return f.Q_Imprime_Nota.fieldByName(QLatin1String(campo)).value(); }

// The header of every sheet; the server time and the fiscal-stamp line on the first only.
void cabecalho(Execucao& e) {
  // The table is built on the first call and reused for later sheets and invoices. That works
  // because its lambdas capture nothing and get the record as an argument; capturing e or n in one
  // would tie the table to the first invoice printed.
  const Registro n = e.nota();
  static const Tabela t{
      fixo(6, 52, QStringLiteral("XX")),
      comEstilo(campo(6, 70, "NUMERO_TEXTO"), TTipoFonte::expandido),
      comEstilo(campo(11, 2, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      comEstilo(calculo(11, 28, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).trimmed()); }),
                TTipoFonte::comp20),
      comEstilo(campo(14, 2, "NOME_CLIENTE", 94), TTipoFonte::comp17),
      calculo(14, 53,
              [](const Registro& r) {
                return DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      campo(14, 73, "DATA_EMISSAO"),
      comEstilo(campo(16, 2, "ENDERECO_CLIENTE", 77), TTipoFonte::comp17),
      comEstilo(campo(16, 49, "BAIRRO_CLIENTE", 23), TTipoFonte::comp17),
      campo(16, 62, "CEP_CLIENTE"),
      campo(16, 73, "DATA_SAIDA"),
      campo(18, 2, "CIDADE_CLIENTE"),
      comEstilo(campo(18, 38, "FONE_CLIENTE"), TTipoFonte::comp17),
      campo(18, 49, "UF_CLIENTE"),
      calculo(18, 53,
              [](const Registro& r) {
                // A foreign client, kind E, gets the word in place of whatever state registration
                // is stored.
                return estrangeiro(r) ? QStringLiteral("ISENTO") : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
  };
  imprimeTabela(e.rd, t, n);
  if (e.folha > 1)
    return;
  e.rd.Imp(18, 74, framework::RetornaDataServidor().toString(QStringLiteral("HH:mm:ss")));
  if (e.f.Q_Parametros.fieldByName(QStringLiteral("utiliza_selo_fiscal")).asFloat() == 1)
    e.rd.Imp(19, 14, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + n.texto(QStringLiteral("SELO_FISCAL")));
}

// The titles from line 21, three a line.
void titulos(Execucao& e) {
  data::Query& q = e.f.Q_Fatura;
  int i = 0;
  for (q.first(); !q.eof(); q.next(), ++i) {
    const int linha = 21 + i / 3, k = i % 3;
    e.rd.Imp(linha, 8 + 26 * k, q.fieldByName(QStringLiteral("data_vencimento")).asString());
    e.rd.Imp(linha, 19 + 26 * k, direita(q.fieldByName(QStringLiteral("valor")).asFloat(), 10));
  }
}

// Writes on e.linha and leaves it unchanged, so one row takes one line and moving on is up to the
// caller. A cell that needed a second line would also change what a row costs against the sheet's
// capacity.
void item(Execucao& e, const Registro& r, TipoLinha tipo) {
  const int l = e.linha;
  switch (tipo) {
    case TipoLinha::Produto: {
      // For products sold in KG the quantity column at 45 shows the net weight, and the quantity
      // itself goes behind the description. The description is then cut to 20 characters instead
      // of 27 to give it room.
      const bool kg = r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG");
      const QString descricao = r.texto(QStringLiteral("DESCRICAO"));
      e.rd.ImpF(l, 2, PreencheEsquerda(valor(r.numero(QStringLiteral("CODIGO_PRODUTO")), QStringLiteral("#####")), 5), TTipoFonte::comp12);
      e.rd.ImpF(l, 8,
                kg ? descricao.left(20) + QStringLiteral(" - ") + valor(r.numero(QStringLiteral("QUANTIDADE")), QStringLiteral("00#.###"))
                   : descricao.left(27),
                TTipoFonte::comp12);
      e.rd.ImpF(l, 31, r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).left(25), TTipoFonte::comp12);
      e.rd.ImpF(l, 36, r.texto(QStringLiteral("CODIGO_CLASSIFICACAO")).left(4), TTipoFonte::comp12);
      e.rd.ImpF(l, 40, r.texto(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")), TTipoFonte::comp12);
      e.rd.ImpF(l, 44, r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).left(3), TTipoFonte::comp12);
      e.rd.ImpF(l, 45,
                PreencheEsquerda(valor(r.numero(kg ? QStringLiteral("PESO_LIQUIDO") : QStringLiteral("QUANTIDADE")), QStringLiteral("##,###.000")), 12),
                TTipoFonte::comp12);
      e.rd.ImpF(l, 55, PreencheEsquerda(valor(r.numero(QStringLiteral("VALOR_UNITARIO"))), 9), TTipoFonte::comp12);
      e.rd.ImpF(l, 65, PreencheEsquerda(valor(r.numero(QStringLiteral("TOTAL_ITEM"))), 10), TTipoFonte::comp12);
      // With e.suframa set the rate cell stays blank; the other cells of the row print the same
      // either way.
      if (!e.suframa)
        e.rd.ImpF(l, 76, PreencheEsquerda(valor(r.numero(QStringLiteral("ALIQUOTA_ICMS")), QStringLiteral("#0")), 2), TTipoFonte::comp12);
      break;
    }
    case TipoLinha::Texto:
      e.rd.ImpF(l, 2, framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACAO_CORPO"))), TTipoFonte::comp17);
      // A discount other than zero goes in column 65, where product rows have their totals, so it
      // reads as part of the same column.
      if (r.numero(QStringLiteral("DESCONTO_SUFRAMA")) != 0)
        e.rd.ImpF(l, 65, PreencheEsquerda(valor(r.numero(QStringLiteral("DESCONTO_SUFRAMA"))), 10), TTipoFonte::comp12);
      break;
    case TipoLinha::Descricao: {
      // The seal number only on the load's first invoice; elsewhere its line stays empty.
      const Registro n = e.nota();
      if (r.numero(QStringLiteral("TIPO")) == 3 &&
          n.numero(QStringLiteral("ORDEM_CARREGAMENTO")) != n.numero(QStringLiteral("MENOR_ORDEM_CARREGAMENTO")))
        break;
      e.rd.ImpF(l, 8, r.texto(QStringLiteral("DESCRICAO")).left(40), TTipoFonte::comp12);
      // The amount of a description row prints only above zero; a row that is just text leaves the
      // column empty.
      if (r.numero(QStringLiteral("TOTAL_ITEM")) > 0)
        e.rd.ImpF(l, 65, PreencheEsquerda(valor(r.numero(QStringLiteral("TOTAL_ITEM"))), 10), TTipoFonte::comp12);
      break;
    }
  }
}

}  // namespace

// Prints the running total in e.acumulado and changes neither it nor e.linha. It sits outside the
// unnamed namespace because the header declares it for the other form that uses this sequence. The
// carry-out amount is one character narrower and starts one column further right, so the right
// edge stays about level with the carry-in.
void linhaDeTransporteRusdanne(Execucao& e, bool entrada) {
  const QString pontos = rotinas::ReplicaCaractere(u'.', 43);
  if (entrada) {
    e.rd.ImpF(e.linha, 8, QStringLiteral("DE TRANSPORTE") + pontos, TTipoFonte::comp12);
    e.rd.ImpF(e.linha, 65, PreencheEsquerda(valor(e.acumulado), 10), TTipoFonte::comp12);
  } else {
    e.rd.ImpF(e.linha, 8, QStringLiteral("A TRANSPORTAR") + pontos, TTipoFonte::comp12);
    e.rd.ImpF(e.linha, 66, PreencheEsquerda(valor(e.acumulado, QStringLiteral("##,###,##0.00")), 9), TTipoFonte::comp12);
  }
}

namespace {

// The receipt stub at the foot of every sheet.
void canhoto(Execucao& e) {
  // Installed as the foot of carried sheets and also called at the end of rodape, so the closing
  // sheet gets its stub too. The amount is the invoice's total and not the sheet's, hence the same
  // figure on each stub.
  const Registro n = e.nota();
  e.rd.ImpF(69, 24, n.texto(QStringLiteral("NOME_CLIENTE")).left(60), TTipoFonte::comp17);
  e.rd.Imp(69, 57, PreencheEsquerda(valor(n.numero(QStringLiteral("VALOR_TOTAL")), QStringLiteral("#0.00")), 10));
  e.rd.ImpF(69, 71, e.numeroTexto(), TTipoFonte::expandido);
}

// Covers with stars the totals, carrier and volume cells that rodape fills on the closing sheet,
// so that a sheet which carries on shows no amounts there. If a cell moves in rodape, its stars
// have to move here as well.
void asteriscos(Execucao& e) {
  auto a = [](int n) { return rotinas::ReplicaCaractere(u'*', n); };
  // A later sheet's carried-out line holds 37: the authorisation text goes one line down.
  e.rd.ImpF(e.linha == 37 ? 38 : 37, 8, kCat, TTipoFonte::comp12);
  for (int linha : {47, 49})
    for (int coluna : {2, 20, 36, 50, 67})
      e.rd.Imp(linha, coluna, a(10));
  // Each entry is line, column and number of stars: {52, 2, 20} puts twenty of them where rodape
  // prints the carrier's name.
  const struct { int linha, coluna, n; } marcas[] = {{52, 2, 20}, {52, 53, 10}, {52, 63, 2}, {52, 67, 10}, {54, 2, 20},
                                              {54, 44, 20}, {54, 63, 2}, {54, 67, 10}, {56, 2, 2}};
  for (const auto& m : marcas)
    e.rd.Imp(m.linha, m.coluna, a(m.n));
  for (int coluna : {15, 33, 44, 57, 71})
    e.rd.Imp(56, coluna, a(10));
}

// The ICMS line on 59: the ICMS waived of a public-body sale, or the reduced-base groups.
void linhaIcms(Execucao& e) {
  const QVariant nota = daNota(e.f, "SEQUENCIAL_NOTA_SAIDA");
  if (e.nota().numero(QStringLiteral("VENDA_ORGAO_PUBLICO")) != 0) {
    // Each item is rounded to the cents twice, after the reduction and after the rate, and only
    // then summed. A base of 100.00 with a 30% reduction and an 18% rate gives 100.00 - 30.00 =
    // 70.00, then 12.60. The rates come from the ICMS group of the product, for the order's
    // category and the region of the client's state.
    data::Query& q = e.consulta(QStringLiteral(
        " SELECT SUM(V.VALOR_ICMS) VALOR_ICMS\n"
        "   FROM (SELECT ROUND(((IP.BASE_CALCULO_ICMS - ROUND((IP.BASE_CALCULO_ICMS * (IG.ALIQUOTA_REDUCAO/100)),2)) * (IG.ALIQUOTA_ICMS / 100 )),2) VALOR_ICMS\n"
        "           FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO IP, ZORDA_VEN.PRODUTO P, ZORDA_MAT.NOTA_SAIDA NS, ZORDA_VEN.PEDIDO PD,\n"
        "                ZORDA_FIN.CLIENTE C, ZORDA_MAT.ESTADO E, ZORDA_VEN.ITEM_GRUPO_ICMS IG\n"
        "          WHERE IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "            AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "            AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "            AND C.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
        "            AND E.UF = C.UF\n"
        "            AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "            AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "            AND IG.DESTINO = E.CODIGO_REGIAO_UF\n"
        "            AND IG.ALIQUOTA_ICMS                     > 0\n"
        "            AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) V"));
    q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota);
    q.open();
    const double icms = q.fieldByName(QStringLiteral("VALOR_ICMS")).asFloat();
    q.close();
    if (icms > 0)
      e.rd.ImpF(59, 2, QStringLiteral("Valor do ICMS descontado R$ ") + valor(icms, QStringLiteral("#,###,##0.00")), TTipoFonte::comp12);
  } else {
    // The join to the items repeats each tax row once per matching item, so DISTINCT has to come
    // before the SUM. A base of 100.00 at 18% on an invoice with three matching items comes out
    // three times and is brought back to 100.00; without it the line would show 300.00.
    data::Query& q = e.consulta(QStringLiteral(
        " SELECT V.ALIQUOTA,\n"
        "        'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO,\n"
        "        SUM(V.BASE_CALCULO) BASE_CALCULO\n"
        "   FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO\n"
        "           FROM ZORDA_FIS.TRIBUTACAO_SAIDA T, ZORDA_VEN.ITEM_SAIDA_PRODUTO IP, ZORDA_VEN.PRODUTO P, ZORDA_MAT.NOTA_SAIDA NS,\n"
        "                ZORDA_VEN.PEDIDO PD, ZORDA_FIN.CLIENTE C, ZORDA_MAT.ESTADO E, ZORDA_VEN.ITEM_GRUPO_ICMS\n"
        "          WHERE T.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "            AND TRIM(T.OBSERVACOES) IS NOT NULL\n"
        "            AND T.ALIQUOTA > 0\n"
        "            AND IP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "            AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
        "            AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
        "            AND C.CODIGO_CLIENTE = PD.CODIGO_CLIENTE\n"
        "            AND E.UF = C.UF\n"
        "            AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = PD.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "            AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
        "            AND ITEM_GRUPO_ICMS.DESTINO = E.CODIGO_REGIAO_UF\n"
        "            AND ITEM_GRUPO_ICMS.ALIQUOTA_REDUCAO   > 0\n"
        "            AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) V\n"
        "  GROUP BY V.ALIQUOTA"));
    q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota);
    q.open();
    bool primeiro = true;
    for (q.first(); !q.eof(); q.next()) {
      // The first group starts at column 2 and the next at 27, each with its base 13 columns after
      // the label, at 15 and 40.
      const int coluna = primeiro ? 2 : 27;
      e.rd.ImpF(59, coluna, q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), TTipoFonte::comp17);
      e.rd.ImpF(59, coluna + 13, PreencheEsquerda(valor(q.fieldByName(QStringLiteral("BASE_CALCULO")).asFloat()), 10), TTipoFonte::comp17);
      primeiro = false;
    }
    q.close();
  }
  e.linha = 60;
}

// The fiscal observations of the items' ICMS groups, in slices of 70 (only when the products total
// differs from the ICMS base).
void observacoes(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  data::Query& q = f.Q_Observacao;
  q.close();
  // The statement comes from another query component, Q_Observacao_MetodoC, so an edit to the text
  // of Q_Observacao itself would be overwritten here. The query is closed before its text or
  // parameter changes, and the text is replaced only if it differs.
  const QString texto = f.Q_Observacao_MetodoC.sql().text();
  if (q.sql().text() != texto)
    q.sql().setText(texto);
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(daNota(f, "SEQUENCIAL_NOTA_SAIDA"));
  q.open();
  const Registro n = e.nota();
  // When both amounts are equal nothing prints and e.linha stays at 60. Nothing in this method
  // closes the query afterwards; the close at the top of the next call does.
  if (n.numero(QStringLiteral("TOTAL_PRODUTOS")) == n.numero(QStringLiteral("BASE_ICMS")))
    return;
  for (q.first(); !q.eof(); q.next())
    for (const QString& fatia : Fatias(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), 70, 3)) {
      // After the last slice e.linha stands on the first free line, which rodape uses for the
      // classifications.
      e.rd.ImpF(e.linha, 2, fatia, TTipoFonte::comp17);
      ++e.linha;
    }
}

}  // namespace

QString documentoTransportadora(const Registro& n) {
  QString cgc = n.texto(QStringLiteral("CGC_TRANSPORTADORA"));
  static const QRegularExpression digito(QStringLiteral("[0-9]"));
  // Text without a digit, such as a word in place of the number, leaves before the kind is looked
  // at, so it is never pushed into a CNPJ or CPF format.
  if (cgc == QLatin1String(".") || !cgc.contains(digito))
    return cgc;
  const QString tipo = n.texto(QStringLiteral("TIPO_PESSOA_TRANSP"));
  if (tipo == QLatin1String("J"))
    return framework::FormataCNPJ(cgc);
  if (tipo == QLatin1String("F"))
    return framework::FormataCPF(cgc);
  // A kind other than J or F, the empty one included, gets the number back as stored.
  return cgc;
}

namespace {

// Fills the closing sheet. All cells have fixed positions except the classifications, which follow
// e.linha and so need linhaIcms and observacoes to have run before.
void rodape(Execucao& e, const QStringList& classificacoes) {
  TF_Nota_Faturada& f = e.f;
  const Registro n = e.nota();
  e.rd.Imp(47, 3, direitaPad(n, "BASE_ICMS"));
  e.rd.Imp(47, 20, direitaPad(n, "IMPOSTO_ICMS"));
  e.rd.Imp(47, 70, direitaPad(n, "TOTAL_PRODUTOS"));
  // The freight is hidden only when both conditions hold: the parameter is 0 and the freight type
  // is not 1. The cell then shows a printed zero instead of staying blank.
  const bool semFrete = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                        f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  e.rd.Imp(49, 3, semFrete ? PreencheEsquerda(QStringLiteral("0,00"), 10) : direitaPad(n, "FRETE"));
  e.rd.Imp(49, 36, direitaPad(n, "DESPESAS_ACESSORIAS"));
  e.rd.Imp(49, 50, direitaPad(n, "VALOR_TOTAL_IPI"));
  e.rd.Imp(49, 70, direitaPad(n, "VALOR_TOTAL"));
  e.rd.Imp(52, 2, n.texto(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")));
  e.rd.Imp(52, 50, n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.ImpF(52, 53, n.texto(QStringLiteral("PLACA_VEICULO")), TTipoFonte::comp12);
  e.rd.Imp(52, 65, documentoTransportadora(n));
  e.rd.Imp(54, 2, n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(54, 44, n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(54, 63, n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  const QString ie = n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP"));
  // A registration stored as "0" counts as none and leaves the cell empty.
  if (!ie.isEmpty() && ie != QLatin1String("0"))
    e.rd.Imp(54, 66, ie);
  e.rd.Imp(56, 6, n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  e.rd.Imp(56, 19, n.texto(QStringLiteral("ESPECIE_VOLUMES")));
  e.rd.Imp(56, 33, n.texto(QStringLiteral("MARCA")));
  // The gross weight prints for foreign clients only, while the net weight below has no such
  // condition.
  if (estrangeiro(n))
    e.rd.Imp(56, 56, PreencheEsquerda(valor(n.numero(QStringLiteral("PESO_BRUTO")), QStringLiteral("###.00")), 10));
  e.rd.Imp(56, 70, PreencheEsquerda(valor(n.numero(QStringLiteral("PESO_LIQUIDO")), QStringLiteral("###.00")), 10));
  e.rd.ImpF(57, 13,
            QStringLiteral("Vendedor: ") + n.texto(QStringLiteral("NOME_FANTASIA_REPRESENTANTE")).left(30) +
                n.texto(QStringLiteral("FONE_REPRESENTANTE")),
            TTipoFonte::comp17);
  e.rd.ImpF(58, 7, n.texto(QStringLiteral("NUMERO_PEDIDO")), TTipoFonte::comp17);
  e.rd.ImpF(58, 28, n.texto(QStringLiteral("CODIGO_REPRESENTANTE")), TTipoFonte::comp17);
  e.rd.Imp(58, 35, QStringLiteral("Seq.") + valor(n.numero(QStringLiteral("ORDEM_CARREGAMENTO")), QStringLiteral("000")));
  // The footer belongs to the last sheet, so the total number of sheets serves as the current
  // number too.
  if (e.folhas > 1)
    e.rd.Imp(65, 13, marcaDaFolha(e.folhas, e.folhas, true));
  // With several sheets the list moves down one line. It goes four to a line and stops after
  // eight: the sixth has i = 5 and lands on the second line at column 18.
  int linha = e.linha + (e.folhas > 1 ? 1 : 0);
  for (int i = 0; i < classificacoes.size() && i < 8; ++i)
    e.rd.ImpF(linha + i / 4, 2 + 16 * (i % 4), classificacoes.at(i), TTipoFonte::comp17);
  canhoto(e);
}

}  // namespace

// Does not look at the invoice's present status, so whether it may run is the caller's decision.
void registraRusdanne(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  data::Query& s = e.consulta(QStringLiteral("select controla_numeracao_nota, serie from zorda_ven.parametros \n"
                                             " where codigo_empresa = :empresa "));
  s.paramByName(QStringLiteral("empresa")).setValue(daNota(f, "CODIGO_EMPRESA"));
  s.open();
  // A company without a parameter row is treated like one without numbering control, and both get
  // series "1".
  const bool controla = !s.eof() && s.fieldByName(QStringLiteral("controla_numeracao_nota")).asInteger() != 0;
  const QString serie = controla ? s.fieldByName(QStringLiteral("serie")).asString() : QStringLiteral("1");
  s.close();
  // Both updates travel in one PL/SQL block, so an unhandled error in the second also undoes the
  // first and the invoice is not left marked alone.
  data::Query& q = e.consulta(QStringLiteral(" BEGIN \n UPDATE ZORDA_MAT.NOTA_SAIDA \n    SET SITUACAO = 'I', \n"
                                             "        SERIE    = :serie  \n"
                                             "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n"
                                             " UPDATE ZORDA_VEN.PEDIDO \n    SET DATA_IMPRESSAO_NOTA = SYSDATE \n"
                                             "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; \n END; "));
  q.paramByName(QStringLiteral("serie")).setAsString(serie);
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(daNota(f, "SEQUENCIAL_NOTA_SAIDA"));
  q.paramByName(QStringLiteral("sequencial_pedido")).setValue(daNota(f, "SEQUENCIAL_PEDIDO"));
  q.execSql();
}

// Returns a fresh Membro by value, so each form changes its own copy. Geometry, item source,
// capacity and the page callbacks are not set here; membroRusdanne shows which ones a form has to
// add.
Membro sequenciaRusdanne() {
  Membro m;
  m.impressora = &TF_Nota_Faturada::RDprint, m.previewPorPadrao = true;
  m.registraNoPreview = true;  // the preview is the way these forms print
  m.job = Job::PorNota, m.setup = Setup::Ignorado, m.botaoInativoNoPreview = false, m.numero = Numero::Nenhum;
  m.posImpressao = PosImpressao::Propria, m.observacoesFiscais = false;
  // A reference into m, so what is set through t is part of the returned value.
  Transporte& t = m.transporte;
  t.depoisDaLinha = true;
  t.entradaSoPositiva = true;
  t.totalDeTodasAsLinhas = true;
  t.transporteOcupaLinha = false;
  t.quebraAposUltimaLinha = false;
  t.folhaDoisDigitos = true;
  t.linhaDeTransporte = linhaDeTransporteRusdanne;
  m.posImpressaoPropria = registraRusdanne;
  return m;
}

Membro membroRusdanne() {
  Membro m = sequenciaRusdanne();
  m.exportacao = "ex_impressao_nota_saida_rusdanne";
  m.geometria = {72, 83, printing::TLinha::Seis, printing::TSize::S10cpp, true}, m.portaPorTipo = true;
  m.itens = FonteItens::Rusdanne;
  m.linhaAntesDosItens = 24;

  Transporte& t = m.transporte;
  t.capacidade = 11;
  // The same line and column that rodape uses for the mark of the last sheet; move them together.
  t.linhaFolha = 65;
  t.colunaFolha = 13;
  t.asteriscos = asteriscos;
  t.peDaFolha = canhoto;

  // Titles and footer lambdas hold the same list, which lives as long as the Membro and thus
  // across jobs. It is overwritten for each invoice when the titles run; a footer printed without
  // that step would show the codes of the invoice before.
  auto classificacoes = std::make_shared<QStringList>();
  m.cabecalho = cabecalho;
  m.titulos = [classificacoes](Execucao& e) {
    *classificacoes = e.classificacoesFiscais(QStringLiteral("/*PRG#6197*/"));
    titulos(e);
  };
  m.item = item;
  // linhaIcms goes first because it sets the line observacoes starts on. The authorisation text is
  // added here for the closing sheet of a longer invoice, since asteriscos writes it only on
  // carried sheets; a single-sheet invoice has none.
  m.depoisDasObservacoes = [](Execucao& e) {
    linhaIcms(e);
    observacoes(e);
    if (e.folhas > 1)
      e.rd.Imp(37, 8, kCat);
  };
  m.rodape = [classificacoes](Execucao& e) { rodape(e, *classificacoes); };
  return m;
}

void ImprimeNotaSaidaRusdanne(FormaLista* F_Nota_Faturada) {
  // Built once and kept for later calls, so what changes from one invoice to the next belongs in
  // Execucao and not in the Membro.
  static const Membro m = membroRusdanne();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
