/*
 * Prints an outgoing invoice at fixed positions on a 66-line form, from a query of its own,
 * through a Membro handed to executa. The callbacks read fields by the aliases of sqlNotaTavrelli,
 * so the query and the cells change together. Sheets break by weight: pesoDaLinha says how many
 * lines a row counts and item prints that many for a product, so those two must agree. A sheet
 * that carries on ends with asteriscos, the last one with rodape, and both print the order number
 * and registration. registra then marks the invoice and writes the printed number to the account
 * entries.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Tavrelli.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
constexpr int kLinhasPorFolha = 15;
// Shared by pesoDaLinha and item: the length up to which an observation fits on one line. With two
// different limits the lines counted would drift away from the lines printed.
constexpr int kObservacaoCurta = 55;

QString valor(double v, const QString& mascara = kValor) { return printing::formatNumber(v, mascara); }
// A sum kept on the decimals (the carry-forward) through the same mask.
QString valor(const ora::Exact& v, const QString& mascara = kValor) { return data::formatDecimal(v, mascara); }
QString direita(double v, int largura, const QString& mascara = kValor) { return rotinas::AlinhaDireita(valor(v, mascara), largura); }
// A product of the decimals, rounded once to the cents.
QString direita(const ora::Exact& v, int largura) { return rotinas::AlinhaDireita(CentavosExatos(v, kValor), largura); }

// The client's registration text of line 40 (an installation setting, empty by default).
QString inscricao() { return framework::LibrarySettings::layoutSetting(QStringLiteral("tavrelli_inscricao")); }

void cabecalho(Execucao& e) {
  // Built on the first call from single cells and whole rows of fields joined in one table. The
  // lambdas take the record as an argument and capture nothing, so the table serves later sheets
  // and invoices as well.
  static const Tabela t = junta({
      {
          fixo(2, 63, QStringLiteral("XX")),
          campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO"),
          campo(7, 34, "CODIGO_NATUREZA_OPERACAO"),
          campo(10, 2, "RAZAO_SOCIAL_CLIENTE"),
          calculo(10, 64,
                  [](const Registro& r) {
                    // The query has already stripped the document to its digits. Only kind J is
                    // passed as true; any other kind, an empty one included, counts as not J.
                    return documentoPorPosicao(r.texto(QStringLiteral("CGC_CLIENTE")),
                                               r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("J"));
                  }),
          campo(10, 87, "DATA_EMISSAO"),
      },
      campos(12, {{2, "ENDERECO_CLIENTE"}, {48, "BAIRRO_CLIENTE"}, {73, "CEP_CLIENTE"}}),
      {
          calculo(12, 87, [](const Registro& r) { return r.texto(QStringLiteral("DATA_SAIDA")).left(10); }),
      },
      campos(14, {{2, "CIDADE_CLIENTE"}, {60, "UF_CLIENTE"}, {64, "INSCRICAO_ESTADUAL_CLIENTE"}}),
  });
  imprimeTabela(e.rd, t, e.nota());
}

// The factor of the instalments: the index of the order's titles at the emission date; 1 for the
// real, for titles without an index and for an index without a value at that date.
double fatorDoIndice(Execucao& e) {
  // Only the first row is read, so a single factor serves all the instalments of the invoice, even
  // if the order has several titles.
  data::Query& q = e.consulta(QStringLiteral(
      "SELECT /*PRG #6467*/ zorda_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,\n"
      "       i.descricao\n"
      "  FROM zorda_fin.titulo_receber t,\n"
      "       zorda_mat.nota_saida n,\n"
      "       zorda_ven.pedido p,\n"
      "       zorda_fin.indice i,\n"
      "       zorda_fin.relacionamento_titulo_receber r\n"
      " WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber\n"
      "   AND r.sequencial_pedido         = p.sequencial_pedido\n"
      "   AND p.sequencial_pedido         = n.sequencial_pedido\n"
      "   AND i.codigo_indice             = t.codigo_indice\n"
      "   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"));
  const Registro n = e.nota();
  q.paramByName(QStringLiteral("p_sequencial_nota_saida")).setValue(n.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  // The date is bound from the dataset as a date and time, not from the record's text, so it does
  // not depend on a display format.
  q.paramByName(QStringLiteral("p_data_base")).setAsDateTime(e.f.Q_Imprime_Nota.fieldByName(QStringLiteral("DATA_EMISSAO")).asDateTime());
  q.open();
  // The factor stays 1 unless a row exists, its index is not the real in any mix of capitals, and
  // its value is not null.
  double fator = 1;
  if (!q.eof() && q.fieldByName(QStringLiteral("descricao")).asString().toUpper() != QLatin1String("REAL")) {
    const data::Field& v = q.fieldByName(QStringLiteral("valor_indice"));
    if (!v.isNull())
      fator = v.asFloat();
  }
  q.close();
  return fator;
}

// The first four titles, two by two: 1 and 2 at the left of lines 17 and 18, 3 and 4 at the right.
void titulos(Execucao& e) {
  data::Query& q = e.f.Q_TituloNota;
  // The query is closed, bound and opened again because a new parameter takes effect only on
  // opening; left open, it would still hold the titles of the invoice before.
  q.close();
  q.paramByName(QStringLiteral("Sequencial_Nota_Saida")).setValue(e.nota().valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  // Asked once before the loop, since it runs a query of its own and is the same for the four
  // titles.
  const double fator = fatorDoIndice(e);
  int i = 0;
  for (q.first(); !q.eof() && i < 4; q.next(), ++i) {
    const int linha = 17 + i % 2;
    const bool direito = i >= 2;
    e.rd.Imp(linha, direito ? 50 : 2, q.fieldByName(QStringLiteral("numero_titulo")).asString());
    e.rd.Imp(linha, direito ? 65 : 17, q.fieldByName(QStringLiteral("vencimento")).asString());
    // The product is formed on decimals, so the cents are rounded once and not on a binary
    // fraction: an instalment of 100.00 with a factor of 5.25 prints 525.00.
    e.rd.Imp(linha, direito ? 78 : 31, direita(ora::Exact::fromNumber(q.fieldByName(QStringLiteral("valor_parcela")).asFloat()) * ora::Exact::fromNumber(fator),
                                                        direito ? 21 : 15));
  }
  q.close();
}

QString observacaoDoProduto(const Registro& r) { return r.texto(QStringLiteral("OBSERVACAO_PRODUTO")); }

// The rows a row counts: one, and one or two more for its product observation.
int pesoDaLinha(const Registro& r, TipoLinha) {
  // An observation of 55 characters makes the row count 2, one of 56 makes it 3. The kind of row
  // is ignored, so a row that item does not print still counts at least one.
  const QString obs = observacaoDoProduto(r);
  if (obs.isEmpty())
    return 1;
  return obs.size() <= kObservacaoCurta ? 2 : 3;
}

void item(Execucao& e, const Registro& r, TipoLinha tipo) {
  if (tipo != TipoLinha::Produto) {
    --e.linha;  // counted on the sheet, printed nowhere
    return;
  }
  // Kept in a local because e.linha moves on for the observation; the cells of the row belong on
  // its first line.
  const int l = e.linha;
  e.rd.Imp(l, 2, r.texto(QStringLiteral("CODIGO_PRODUTO")));
  // 25 characters, the slash and 20 more make at most 46, printed in the narrow font to fit
  // between columns 8 and 48.
  const QString nome = r.texto(QStringLiteral("NOME_PRODUTO")).left(25) + u'/' + r.texto(QStringLiteral("NOME_LINHA")).left(20);
  e.rd.ImpF(l, 8, nome.left(50), TTipoFonte::comp17);
  e.rd.Imp(l, 48, r.texto(QStringLiteral("codigo_situacao_tributaria")));
  e.rd.Imp(l, 52, r.texto(QStringLiteral("codigo_unidade_medida")));
  e.rd.Imp(l, 55, direita(r.numero(QStringLiteral("QUANTIDADE")), 6, QStringLiteral(",0.00")));
  e.rd.Imp(l, 65, direita(r.numero(QStringLiteral("VALOR_UNITARIO")), 12, QStringLiteral("#,##0.000000")));
  e.rd.Imp(l, 79, direita(r.numero(QStringLiteral("VALOR_TOTAL_PRODUTO")), 14, QStringLiteral("##,###,##0.00#")));
  // Tells a missing rate from a zero one: the # places show no digit for zero, so a null rate
  // prints without a figure, while a stored zero prints its 0.
  const bool nula = r.valor(QStringLiteral("ALIQUOTA_ICMS")).isNull();
  e.rd.Imp(l, 92, direita(r.numero(QStringLiteral("ALIQUOTA_ICMS")), 5, nula ? QStringLiteral("##%") : QStringLiteral("0%")));
  const QString obs = observacaoDoProduto(r);
  if (obs.isEmpty())
    return;
  // e.linha is moved by each extra line and left on the last one used, so the next row does not
  // print over the observation. This matches the 2 or 3 of pesoDaLinha.
  ++e.linha;
  e.rd.ImpF(e.linha, 7, obs.left(kObservacaoCurta), TTipoFonte::comp17);
  // The rest goes on one more line of up to 120 characters: an observation of 130 is split into 55
  // and 75. What lies beyond 175 characters is not printed.
  if (obs.size() > kObservacaoCurta) {
    ++e.linha;
    e.rd.ImpF(e.linha, 7, obs.mid(kObservacaoCurta, 120), TTipoFonte::comp17);
  }
}

// The carried lines: the carry-in on the row's line, the carry-out one line below the next.
void linhaDeTransporte(Execucao& e, bool entrada) {
  // Both branches leave e.linha and the total as they are; the line the carry-in takes is allowed
  // for by the continuation start set in membroTavrelli.
  if (entrada) {
    e.rd.Imp(e.linha, 1, QStringLiteral("DE TRANSPORTE .....  ") + valor(e.acumulado));
    return;
  }
  e.rd.Imp(e.linha + 1, 28, QStringLiteral("A TRANSPORTAR....    ") + valor(e.acumulado, QStringLiteral("##,###,##0.00")));
}

// Called by asteriscos and by rodape, so carried sheets and the last one show the same two lines.
void pedidoEInscricao(Execucao& e) {
  e.rd.Imp(39, 8, QStringLiteral("Nr. Pedido: ") + e.nota().texto(QStringLiteral("NUMERO_PEDIDO")));
  e.rd.Imp(40, 78, inscricao());
}

// Fills with stars the cells for totals, carrier and volumes that rodape writes on the last sheet.
// The two share most of their positions, so a cell moved in one has its counterpart in the other.
void asteriscos(Execucao& e) {
  const QString a6 = QStringLiteral("******"), a16 = QStringLiteral("****************");
  for (int linha : {42, 44})
    for (int coluna : {8, 24, 50, 70, 82})
      e.rd.Imp(linha, coluna, a6);
  e.rd.Imp(47, 4, a16);
  e.rd.Imp(47, 58, QStringLiteral("**"));
  e.rd.Imp(47, 60, QStringLiteral("********"));
  e.rd.Imp(47, 75, QStringLiteral("***"));
  e.rd.Imp(49, 4, a16);
  e.rd.Imp(49, 48, a16);
  e.rd.Imp(49, 71, QStringLiteral("***"));
  e.rd.Imp(49, 75, QStringLiteral("*********"));
  e.rd.Imp(51, 10, QStringLiteral("***"));
  e.rd.Imp(51, 20, QStringLiteral("*****"));
  e.rd.Imp(51, 72, QStringLiteral("*******"));
  e.rd.Imp(51, 85, QStringLiteral("*******"));
  pedidoEInscricao(e);
}

// Q_Obs_Tavre's rows from line 34, one a line, however many.
void observacoes(Execucao& e) {
  data::Query& q = e.f.Q_Obs_Tavre;
  q.close();
  q.paramByName(QStringLiteral("seq_nota")).setValue(e.nota().valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  // Counts in a local, so the rows printed here do not move e.linha. It starts one short because
  // it is raised before each print.
  int linha = 33;
  for (q.first(); !q.eof(); q.next())
    e.rd.Imp(++linha, 2, framework::TextoEmLinha(q.fieldByName(QStringLiteral("Observacao")).asString()));
  q.close();
}

void rodape(Execucao& e) {
  observacoes(e);
  const Registro n = e.nota();
  pedidoEInscricao(e);
  e.rd.Imp(42, 3, valor(n.numero(QStringLiteral("BASE_ICMS"))));
  e.rd.Imp(42, 22, valor(n.numero(QStringLiteral("IMPOSTO_ICMS"))));
  e.rd.Imp(42, 50, QStringLiteral("0,00"));
  e.rd.Imp(42, 70, QStringLiteral("0,00"));
  e.rd.Imp(42, 82, valor(n.numero(QStringLiteral("TOTAL_PRODUTOS"))));
  e.rd.Imp(44, 3, valor(n.numero(QStringLiteral("FRETE"))));
  for (int coluna : {22, 50, 70})
    e.rd.Imp(44, coluna, QStringLiteral("0,00"));
  e.rd.Imp(44, 82, valor(n.numero(QStringLiteral("VALOR_TOTAL"))));
  // The field name is the alias exactly as sqlNotaTavrelli spells it; it holds the carrier and the
  // driver joined by a dash.
  e.rd.ImpF(47, 4, n.texto(QStringLiteral("TRANSPORTATORA_E_MOTORISTA")), TTipoFonte::comp17);
  e.rd.Imp(47, 58, n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.Imp(47, 60, n.texto(QStringLiteral("PLACA_VEICULO")));
  e.rd.Imp(47, 75, documentoDaTransportadora(e, n, QStringLiteral("/*PRG #6467*/")));
  e.rd.Imp(49, 4, n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(49, 48, n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(49, 71, n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  e.rd.Imp(49, 75, n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")));
  e.rd.Imp(51, 10, n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  e.rd.Imp(51, 20, n.texto(QStringLiteral("ESPECIE_VOLUMES")));
  e.rd.Imp(51, 72, direita(n.numero(QStringLiteral("PESO_BRUTO")), 9, QStringLiteral("#,##0.000")));
  e.rd.Imp(51, 85, direita(n.numero(QStringLiteral("PESO_LIQUIDO")), 9, QStringLiteral("#,##0.000")));
  e.rd.Imp(54, 10, framework::TextoEmLinha(n.texto(QStringLiteral("OBSERVACAO_NOTA"))));
  const QStringList declaracao =
      declaracaoTavrelli(framework::LibrarySettings::layoutSetting(QStringLiteral("tavrelli_ponto_devolucao")));
  for (int i = 0; i < declaracao.size(); ++i)
    e.rd.ImpF(53 + i, 2, declaracao.at(i), TTipoFonte::comp17);
}

// After the page: the invoice printed (series "U" with the operator's numbers) and the current-account
// entries of the order's lots stamped with the number.
void registra(Execucao& e) {
  // Decides the series: with the operator's numbers it becomes "U", otherwise the update leaves
  // SERIE as it is.
  const bool operador = e.f.controla_formulario != 0;
  // One PL/SQL block, so an unhandled error in the second update also undoes the first. The inner
  // query goes from the invoice to its order, the order's items, their lots and the account
  // entries of those lots; an order without lots simply updates no entry. The invoice key appears
  // twice in the block and is bound once by name.
  data::Query& q = e.consulta(
      QStringLiteral("BEGIN\n"
                     "  UPDATE /*PRG #6467*/ ZORDA_MAT.NOTA_SAIDA \n") +
      (operador ? QStringLiteral("     SET SITUACAO = 'I' ,\n         SERIE = 'U' \n") : QStringLiteral("     SET SITUACAO = 'I' \n")) +
      QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;\n"
                     "  UPDATE zorda_ven.conta_corrente_produto c\n"
                     "     SET c.documento = :nota_saida\n"
                     "   WHERE c.seq_conta_corrente IN (SELECT l.sequencial_conta_corrente\n"
                     "                                    FROM zorda_ven.item_pedido_lote l, \n"
                     "                                         zorda_ven.item_pedido i,\n"
                     "                                         zorda_mat.nota_saida n\n"
                     "                                   WHERE i.sequencial_item_pedido = l.sequencial_item_pedido\n"
                     "                                     AND n.sequencial_pedido = i.sequencial_pedido\n"
                     "                                     AND n.sequencial_nota_saida = :sequencial_nota_saida);\n"
                     "END;"));
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(e.nota().valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  // The number is the one of this run, e.numero, and not the NOTA_SAIDA read with the record,
  // which may differ when the number was drawn or typed for this printing.
  q.paramByName(QStringLiteral("nota_saida")).setAsFloat(e.numero);
  q.execSql();
}

}  // namespace

// Both functions below cut this text at fixed positions, so one character more or less shifts each
// later line break. The fixed part is 270 characters long: the return point starts halfway along
// the fifth line of 60 and has 130 characters before the cut at 400.
QString textoDeclaracaoTavrelli(const QString& pontoDeDevolucao) {
  return QStringLiteral("Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar ") +
         QStringLiteral("os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor.") +
         QStringLiteral("Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:") + pontoDeDevolucao;
}

QStringList declaracaoTavrelli(const QString& pontoDeDevolucao) {
  const QString texto = textoDeclaracaoTavrelli(pontoDeDevolucao);
  QStringList linhas;
  // Six slices of 60 and one of 40 cover 400 characters. A shorter text still gives seven entries,
  // since mid past the end returns an empty string. The accents go after the cut, so the breaks
  // are counted on the full text and match those of the one-text variant.
  for (int i = 0; i < 6; ++i)
    linhas << rotinas::RetiraAcentos(texto.mid(i * 60, 60));
  linhas << rotinas::RetiraAcentos(texto.mid(360, 40));
  return linhas;
}

// Uses the same cuts as declaracaoTavrelli but keeps the accents and ends each line with CR LF.
// The space is added after the line break, so it opens lines two to seven rather than closing the
// line before.
QString declaracaoTavrelliEmUmTexto(const QString& pontoDeDevolucao) {
  const QString texto = textoDeclaracaoTavrelli(pontoDeDevolucao);
  QString out;
  for (int i = 0; i < 7; ++i) {
    out += texto.mid(i * 60, i < 6 ? 60 : 40) + QStringLiteral("\r\n");
    if (i < 6)
      out += u' ';
  }
  return out;
}

// With a rural property on the invoice, address, registration, phone, city and state come from the
// property, otherwise from the client; DECODE serves for this because in Oracle it treats null as
// equal to null. A missing carrier reads 'O PROPRIO', and the driver's name on the ROMANEIO row
// goes before the employee's.
QString sqlNotaTavrelli() {
  // The statement ends inside its WHERE clause and names no invoice, which leaves room for the
  // selection on alias N. Property, carrier, employee and cities are outer joined and may be
  // missing. The ROMANEIO row is not: an order without one, or without an item of type GE or EX
  // for this invoice, returns no row.
  return QStringLiteral(
      "SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SITUACAO,\n"
      "       N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL,\n"
      "       N.OBSERVACOES, N.DESCONTO, N.FRETE, N.DESPESAS_ACESSORIAS,\n"
      "       N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS, N.QUANTIDADE_VOLUMES,\n"
      "       N.ESPECIE_VOLUMES, N.MARCA, N.PESO_BRUTO, N.PESO_LIQUIDO,\n"
      "       P.CODIGO_EMPRESA, P.SEQUENCIAL_PEDIDO, P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL, P.NUMERO_PEDIDO,\n"
      "       DECODE(N.TIPO_FRETE, 'C','1','2') TIPO_FRETE,\n"
      "       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, REGEXP_REPLACE(C.CGC, '[^0-9]', '') CGC_CLIENTE, C.TIPO_PESSOA, C.SUFRAMA,\n"
      "       NVL(C.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.ENDERECO ||' '|| C.NUMERO,PR.NOME||'-'||PR.ENDERECO) ENDERECO_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.BAIRRO,' ') BAIRRO_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.INSCRICAO_ESTADUAL,PR.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.FONE,PR.FONE) FONE_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,CC.DESCRICAO,CP.DESCRICAO) CIDADE_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CEP,PR.CEP) CEP_CLIENTE,\n"
      "       DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.UF,CP.UF) UF_CLIENTE,\n"
      "       T.SEQUENCIAL_TRANSPORTADORA, T.ENDERECO || ' ' || T.NUMERO ENDERECO_TRANSPORTADORA,\n"
      "       T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,\n"
      "       REGEXP_REPLACE(T.CGC, '[^0-9]', '') CGC_TRANSPORTADORA, T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
      "       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       NVL(R.NOME_MOTORISTA, F.NOME) NOME_MOTORISTA,\n"
      "       NVL(T.RAZAO_SOCIAL, 'O PROPRIO') || ' - ' || NVL(R.NOME_MOTORISTA, F.NOME) TRANSPORTATORA_E_MOTORISTA,\n"
      "       R.PLACA_VEICULO,\n"
      "       ZORDA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
      "       ZORDA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
      "       ZORDA_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
      "       ZORDA_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
      "       ZORDA_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
      "       ZORDA_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
      "  FROM ZORDA_MAT.NOTA_SAIDA N,\n"
      "       ZORDA_FIN.CLIENTE C,\n"
      "       ZORDA_AGR.PROPRIEDADE_RURAL PR,\n"
      "       ZORDA_VEN.TRANSPORTADORA T,\n"
      "       ZORDA_VEN.PEDIDO P,\n"
      "       ZORDA_VEN.ROMANEIO R,\n"
      "       ZORDA_RH.FUNCIONARIO F,\n"
      "       ZORDA_FIN.CIDADE CC,\n"
      "       ZORDA_FIN.CIDADE CP\n"
      " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
      "   AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
      "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_ROMANEIO I\n"
      "                WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO\n"
      "                  AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "                  AND I.TIPO_ITEM IN ('GE','EX') )\n"
      "   AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO\n"
      "   AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL\n"
      "   AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA\n"
      "   AND CC.ID_CIDADE (+) = C.ID_CIDADE\n"
      "   AND CP.ID_CIDADE (+) = PR.ID_CIDADE");
}

Membro membroTavrelli() {
  Membro m;
  m.geometria.linhas = 66, m.geometria.colunas = 80, m.geometria.fonte = printing::TSize::S12cpp;
  m.exportacao = "ex_impressao_nota_saida_tavrelli", m.impressora = &TF_Nota_Faturada::RDprint3;
  m.job = Job::PorExecucao, m.setup = Setup::Testado;
  m.botaoInativoNoPreview = true;  // a preview only shows the page: it records nothing and prints nothing
  // The alias must be the one sqlNotaTavrelli gives to NOTA_SAIDA, or the added selection would
  // refer to an unknown table.
  m.selecao = Selecao::ClausulaIn, m.sqlProprio = sqlNotaTavrelli(), m.aliasDaNota = QStringLiteral("N");
  m.numero = Numero::SorteioNaPrimeiraOuOperador;
  m.seisDigitos = true;  // a drawn number whose last six digits are zero is passed over
  m.tagReserva = QStringLiteral("/*PRG #6467*/"), m.blocoDoSorteio = PosImpressao::NotaSemGuarda;
  // With reprints recorded too, registra has to bear running again on an invoice already marked;
  // it does, because both updates set plain values and add nothing up.
  m.itens = FonteItens::ItemPedido, m.posImpressao = PosImpressao::Propria, m.registraReimpressao = true;
  m.maisUmComControleAcimaDeUm = true, m.observacoesFiscais = false;
  m.linhaAntesDosItens = 20;

  Transporte& t = m.transporte;
  t.capacidade = kLinhasPorFolha + 1;  // a sheet breaks once its rows exceed 15 (14 after a carry-in)
  t.limiteDaNota = kLinhasPorFolha;
  // Rows count by pesoDaLinha and not one each. Thirteen plain rows and one with an observation of
  // 60 characters make 13 + 3 = 16, over 15, so the sheet closes after that row.
  t.contaPeloPeso = true;
  t.depoisDaLinha = true;
  t.entradaSoPositiva = true;
  t.quebraAposUltimaLinha = false;
  // One line lower than the start of the first sheet, which leaves the line above the rows to the
  // carry-in.
  t.linhaAntesDosItensNaContinuacao = 21;
  // The field item prints as the row's total, so the carried sum adds up the figures visible on
  // the sheet. A change of the total column in item has to be made here too.
  t.campoTotal = QStringLiteral("VALOR_TOTAL_PRODUTO");
  t.pesoDaLinha = pesoDaLinha;
  t.linhaDeTransporte = linhaDeTransporte;
  t.asteriscos = asteriscos;

  m.cabecalho = cabecalho, m.titulos = titulos, m.item = item, m.rodape = rodape, m.posImpressaoPropria = registra;
  return m;
}

void ImprimeNotaSaidaTavrelli(FormaLista* F_Nota_Faturada) {
  // Built once, the SQL text included, and reused by later calls; values that belong to one
  // invoice must stay in Execucao.
  static const Membro m = membroTavrelli();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
