/*
 * Builds the printing of an outgoing invoice from a FormularioYastren, which holds the positions,
 * masks and switches of one form. membroDoFormularioYastren turns that description into a Membro
 * whose callbacks print the head, the items, the observations and the foot, and executa receives
 * it with the list form. The callbacks share the Execucao: its current line, sheet counters,
 * printer, series and the datasets of the list form. leSerie has to run before registra, because
 * the series it keeps is the one registra stores. The foot splits in rodape between the domestic
 * blocks and the export block.
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Yastren.h"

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
#include "platform/ui/messages.h"

#include <memory>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kResumo = QStringLiteral("#,###,##0.00");
// Compared for exact equality with the item's DESCRICAO, so the dots and both blanks before the
// last dot are part of the match; a seal line that carries a number differs and is still printed.
const QString kSeloSemNumero = QStringLiteral("NUMERO DO LACRE..........:  .");

// Sets the form's tag between the two halves of a statement, so shared SQL carries the tag of the
// form that runs it. The halves must bring their own blanks, since none are added around the tag.
QString tagado(const FormularioYastren& F, const char* antes, const char* depois) {
  return QString::fromUtf8(antes) + QString::fromUtf8(F.tag) + QString::fromUtf8(depois);
}
// A column's amount through a mask, from its decimal.
QString valor(const data::Field& v, const QString& mascara = kValor) { return ValorPelaMascara(v.value(), mascara); }
// A value computed on the decimals, rounded once to the cents.
QString valor(const ora::Exact& v, const QString& mascara) { return CentavosExatos(v, mascara); }
// Only the exact value E counts. This test governs the state registration in the head; the choice
// of the export block in rodape goes by an empty UF_CLIENTE instead.
bool estrangeiro(const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); }

// Builds the head's cells from the form's positions. The computed cells capture nothing and work
// only on the record they are handed, so one table serves every invoice.
Tabela cabecalho(const FormularioYastren& F) {
  Tabela t{
      comEstilo(campo(F.numero.first, F.numero.second, "NUMERO_TEXTO"), TTipoFonte::expandido),
      fixo(F.marcaXX.first, F.marcaXX.second, QStringLiteral("XX")),
      comEstilo(campo(F.natureza.first, F.natureza.second, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      calculo(F.cfop.first, F.cfop.second,
              [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).trimmed()); }),
      campo(F.linhaCliente, F.colunasCliente[0], "NOME_CLIENTE"),
      calculo(F.linhaCliente, F.colunasCliente[1],
              [](const Registro& r) {
                return DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      campo(F.linhaCliente, F.colunasCliente[2], "DATA_EMISSAO"),
      campo(F.linhaEndereco, F.colunasEndereco[0], "ENDERECO_CLIENTE"),
      campo(F.linhaEndereco, F.colunasEndereco[1], "BAIRRO_CLIENTE"),
      campo(F.linhaEndereco, F.colunasEndereco[2], "CEP_CLIENTE"),
      campo(F.linhaEndereco, F.colunasEndereco[3], "DATA_SAIDA"),
      campo(F.linhaCidade, F.colunasCidade[0], "CIDADE_CLIENTE"),
      campo(F.linhaCidade, F.colunasCidade[1], "FONE_CLIENTE"),
      campo(F.linhaCidade, F.colunasCidade[2], "UF_CLIENTE"),
      calculo(F.linhaCidade, F.colunasCidade[3],
              [](const Registro& r) {
                // A foreign client gets the fixed word whatever the registration column holds.
                return estrangeiro(r) ? QStringLiteral("ISENTO") : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
  };
  return t;
}

// Builds the cells of a product row. Their line is 0 because the real one is only known while
// printing: imprimeTabela receives the current line along with the table. Columns that a form
// lacks are left out of the table here, so the item callback needs no test for them.
Tabela produto(const FormularioYastren& F) {
  Tabela t{numero(0, F.colCodigo, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
           campo(0, F.colDescricao, "DESCRICAO", 40)};
  // A weight column of 0 means the form has no such column, as in the company-6 form.
  if (F.colPeso > 0)
    t.push_back(numero(0, F.colPeso, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 7));
  t.push_back(campo(0, F.colClassificacao, "CODIGO_CLASSIFICACAO", 4));
  t.push_back(campo(0, F.colSituacao, "CODIGO_SITUACAO_TRIBUTARIA"));
  t.push_back(campo(0, F.colUnidade, "CODIGO_UNIDADE_MEDIDA", 3));
  // Quando::NaoZero keeps a zero quantity off the paper, while the unit price and the total of the
  // same row carry no such condition.
  t.push_back(numero(0, F.colQuantidade, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7, Quando::NaoZero));
  t.push_back(numero(0, F.colUnitario, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10));
  t.push_back(numero(0, F.colTotal, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10));
  t.push_back(numero(0, F.colAliquota, "ALIQUOTA_ICMS", QString::fromUtf8(F.mascaraAliquota)));
  // The rate's column alone switches both IPI cells, so a form that sets colAliquotaIpi must set
  // colValorIpi too.
  if (F.colAliquotaIpi > 0) {
    t.push_back(numero(0, F.colAliquotaIpi, "ALIQUOTA_IPI", QStringLiteral("#0")));
    t.push_back(numero(0, F.colValorIpi, "VALOR_IPI", kValor));
  }
  return t;
}

// The positions are the same for every form, so a single static table is enough. The total carries
// a greater-than-zero condition, which leaves a description row without an amount blank in that
// column.
const Tabela& descricao() {
  static const Tabela t{campo(0, 12, "DESCRICAO", 40),
                        numero(0, 120, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10, Quando::MaiorQueZero)};
  return t;
}

// ImprimeFatias of the form: the joined text's slices, each printed one on its own line.
void imprimeFatias(Execucao& e, const FormularioYastren& F, const QString& texto) {
  // The text is joined into one line first, so the slices count over continuous text and not over
  // the breaks typed by the user.
  const QString junto = framework::TextoEmLinha(texto);
  for (const FormularioYastren::Fatia& s : F.fatias) {
    // mid gives an empty string when the start lies past the end, and an empty slice takes no
    // line. With slices of 143, a text of 200 characters prints 143 and then 57 and moves the line
    // by two; the third slice is skipped.
    const QString fatia = junto.mid(s.inicio, s.tamanho);
    if (fatia.isEmpty())
      continue;
    e.rd.Imp(e.linha, s.coluna, fatia);
    ++e.linha;
  }
}

// The value fields of a continued sheet.
void asteriscos(Execucao& e, const FormularioYastren& F) {
  const QString a6 = QStringLiteral("******"), a16 = QStringLiteral("****************");
  // A first coordinate of 0 switches this notice off, since sheet lines count from 1.
  if (F.cat.first > 0)
    e.rd.Imp(F.cat.first, F.cat.second, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
  // These are the same five columns that totais uses for the amounts, so moving a total there
  // means moving it here as well.
  for (int linha : {F.linhaTotais1, F.linhaTotais2})
    for (int coluna : {12, 44, 80, 110, 138})
      e.rd.Imp(linha, coluna, a6);
  // The stars have their own carrier columns; totais takes colunasTransp1C for the real data, so a
  // form may place the two differently. Both vectors need at least four entries.
  const std::vector<int>& t1 = F.colunasTransp1;
  e.rd.Imp(F.linhaTransp1, t1[0], a16);
  e.rd.Imp(F.linhaTransp1, t1[1], QStringLiteral("**"));
  e.rd.Imp(F.linhaTransp1, t1[2], QStringLiteral("********"));
  e.rd.Imp(F.linhaTransp1, t1[3], QStringLiteral("********"));
  const std::vector<int>& t2 = F.colunasTransp2;
  e.rd.Imp(F.linhaTransp2, t2[0], a16);
  e.rd.Imp(F.linhaTransp2, t2[1], a16);
  e.rd.Imp(F.linhaTransp2, t2[2], QStringLiteral("***"));
  e.rd.Imp(F.linhaTransp2, t2[3], QStringLiteral("*********"));
  const std::vector<int>& v = F.colunasVolumes;
  e.rd.Imp(F.linhaVolumes, v[0], QStringLiteral("***"));
  e.rd.Imp(F.linhaVolumes, v[1], QStringLiteral("*****"));
  // Index 2 is passed over: it is the column of the brand, which stays blank on a continued sheet.
  e.rd.Imp(F.linhaVolumes, v[3], QStringLiteral("*******"));
  e.rd.Imp(F.linhaVolumes, v[4], QStringLiteral("*******"));
}

// The foot of every sheet: client, total, delivery place and the number again.
void peDaFolha(Execucao& e, const FormularioYastren& F, bool ultima) {
  // Runs for continued sheets through the Transporte callback with ultima false, and for the last
  // one from rodape with ultima true. The flag changes only the label of the total, and only on
  // forms with totalNaUltima; the amount is the invoice's total on every sheet.
  const Registro n = e.nota();
  // The cut counts the label too: with corteCliente at 50, the nine characters of the label leave
  // 41 for the name.
  e.rd.Imp(F.cliente.first, F.cliente.second, (QStringLiteral("Cliente: ") + n.texto(QStringLiteral("NOME_CLIENTE"))).left(F.corteCliente));
  const QString rotulo = ultima && F.totalNaUltima ? QStringLiteral("Total: ") : QStringLiteral("Valor Total: ");
  e.rd.Imp(F.valorTotal.first, F.valorTotal.second, rotulo + n.pelaMascara(QStringLiteral("VALOR_TOTAL"), kValor));
  const QString local = n.texto(QStringLiteral("FILIAL_LOCAL_ENTREGA"));
  // The test is for null on the raw column, so an empty label never stands alone for an invoice
  // without a delivery place. The 70 characters include the 18 of the label, which leaves 52 for
  // the place.
  if (!n.valor(QStringLiteral("FILIAL_LOCAL_ENTREGA")).isNull())
    e.rd.Imp(F.localEntrega.first, F.localEntrega.second,
             rotinas::RetiraAcentos((QStringLiteral("Local de Entrega: ") + local).left(70)));
  e.rd.ImpF(F.numeroPe.first, F.numeroPe.second, e.numeroTexto(), TTipoFonte::expandido);
}

// The series of the invoice's company, read before anything of it is placed.
void leSerie(Execucao& e, const FormularioYastren& F) {
  // Looks up the parameters of the company on the current invoice, and keeps the series in the
  // Execucao, where registra picks it up after printing.
  data::Query& q = e.consulta(tagado(F, "select ", " controla_numeracao_nota, serie from zorda_ven.parametros \n"
                                                   " where codigo_empresa = :empresa "));
  const QVariant empresa = e.f.Q_Imprime_Nota.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  q.paramByName(QStringLiteral("empresa")).setValue(empresa);
  q.open();
  // A missing row and a null series are treated alike: the user is told which company lacks it,
  // and Abort ends the run before anything is printed for this invoice.
  if (q.eof() || q.fieldByName(QStringLiteral("serie")).isNull()) {
    ui::MessageDlg(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa ") +
                       QString::number(empresa.toLongLong()) + u'.',
                   ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }
  e.serie = q.fieldByName(QStringLiteral("serie")).asString();
  q.close();
}

// Marks the invoice printed with the company's series and dates the order (committed with the invoice).
void registra(Execucao& e, const FormularioYastren& F) {
  // Both updates travel in one PL/SQL block and so run with a single execSql; if the second raises
  // an error, the first is undone with it. The tag is repeated because each UPDATE is a statement
  // of its own to the database.
  data::Query& q = e.consulta(tagado(F, " BEGIN \n UPDATE ", " ZORDA_MAT.NOTA_SAIDA \n    SET SITUACAO = 'I', \n"
                                                         "        SERIE    = :serie  \n"
                                                         "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n") +
                              tagado(F, " UPDATE ", " ZORDA_VEN.PEDIDO \n    SET DATA_IMPRESSAO_NOTA = SYSDATE \n"
                                                    "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; \n END; "));
  data::DataSet& n = e.f.Q_Imprime_Nota;
  q.paramByName(QStringLiteral("serie")).setAsString(e.serie);
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
  // An invoice without an order gives a null here, which equals no row, so the order update then
  // changes nothing and the invoice is still marked.
  q.paramByName(QStringLiteral("sequencial_pedido")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  q.execSql();
}

// The company-6 form's observations: the ICMS group notes that apply to the client's RICMS regime.
QString sqlObservacoesDoRegime(bool clienteDaNota) {
  // The text is cut to 150 characters before DISTINCT applies, so notes that differ only beyond
  // that point come out once. A note flagged 1 for the regime applies only to a client flagged 1,
  // and a note flagged 0 applies to every client. The parameter chooses whose state and regime
  // count: the client of the invoice or the client of the order.
  return QStringLiteral(
             "SELECT /*PRG#6811*/ DISTINCT REPLACE(SUBSTR(ITEM_GRUPO_ICMS.OBSERVACAO,1,150),CHR(13),'') OBSERVACAO\n"
             "  FROM ZORDA_VEN.ITEM_GRUPO_ICMS, ZORDA_MAT.ESTADO, ZORDA_VEN.ITEM_SAIDA_PRODUTO, ZORDA_MAT.NOTA_SAIDA,\n"
             "       ZORDA_VEN.PEDIDO, ZORDA_FIN.CLIENTE, ZORDA_VEN.PRODUTO\n"
             " WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
             "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
             "   AND PRODUTO.SEQUENCIAL_PRODUTO = ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO\n"
             "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS\n"
             "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
             "   AND ESTADO.UF = CLIENTE.UF\n"
             "   AND ITEM_GRUPO_ICMS.DESTINO = ESTADO.CODIGO_REGIAO_UF\n") +
         (clienteDaNota ? QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n")
                        : QStringLiteral("   AND CLIENTE.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE\n")) +
         QStringLiteral("   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
                        "   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND (CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))\n"
                        "            OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))\n"
                        "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
}

void observacoesDoRegime(Execucao& e, const FormularioYastren& F) {
  TF_Nota_Faturada& f = e.f;
  // Both counts must be zero for the invoice's own client to decide; as soon as either query
  // counts something, the client of the order is used.
  const bool semZudozira = f.Q_VerificaZudozira.fieldByName(QStringLiteral("quantidade")).asFloat() <= 0 &&
                           f.Q_VerificaDistribuicao.fieldByName(QStringLiteral("Quantidade")).asFloat() <= 0;
  // The list form's own query is reused with another statement. It is closed before the text
  // changes, and the parameter is set only after the new text is in place, because the parameter
  // belongs to that text.
  data::Query& q = f.Q_Observacao;
  q.close();
  q.sql().clear();
  q.sql().setText(sqlObservacoesDoRegime(semZudozira));
  q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(f.Q_Imprime_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
  q.open();
  // The line is set once, before the loop, so several notes stack downwards from linhaObservacoes
  // instead of overwriting each other.
  e.linha = F.linhaObservacoes;
  for (q.first(); !q.eof(); q.next())
    imprimeFatias(e, F, q.fieldByName(QStringLiteral("OBSERVACAO")).asString());
}

// The NCM line after the items.
void linhaNcm(Execucao& e, const QStringList& entradas) {
  // Keeps what follows the first hyphen, so A-0202.30.00 becomes 0202.30.00. Without a hyphen
  // indexOf gives -1, the start becomes 0 and the whole entry is kept.
  QStringList ncms;
  for (const QString& x : entradas)
    ncms << x.mid(x.indexOf(u'-') + 1);
  // Moves down first, so the codes never land on the line that was printed last.
  ++e.linha;
  e.rd.Imp(e.linha, 2, QStringLiteral("NCM: ") + ncms.join(QStringLiteral(" / ")));
}

// The order's body remark; a failing statement or print is passed over.
void observacaoDoCorpo(Execucao& e, const FormularioYastren& F) {
  try {
    // The width is written into the SQL by arg before tagado sees the text. The pointer from
    // constData stays valid because the temporary bytes live until the end of this full
    // expression, and tagado copies them into its result.
    data::Query& q = e.consulta(tagado(F, "SELECT ", QStringLiteral(" SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,%1) OBSERVACAO\n"
                                                                    "  FROM ZORDA_VEN.PEDIDO, ZORDA_MAT.NOTA_SAIDA\n"
                                                                    " WHERE PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
                                                                    "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida")
                                                         .arg(F.larguraObservacaoCorpo)
                                                         .toUtf8()
                                                         .constData()));
    q.paramByName(QStringLiteral("Sequencial_Nota_Saida")).setValue(e.f.Q_Imprime_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
    q.open();
    if (q.eof())
      return;
    // Reached only when a row came back; without one the current line stays where the observations
    // left it.
    e.linha = F.linhaObservacaoCorpo;
    for (q.first(); !q.eof(); q.next())
      imprimeFatias(e, F, q.fieldByName(QStringLiteral("OBSERVACAO")).asString());
  } catch (const ui::EAbort&) {
    // This clause stands before the general one so that an abort still ends the run, while other
    // standard exceptions cost only the remark and the rest of the sheet is printed.
    throw;
  } catch (const std::exception&) {
  }
}

// Totals, carrier and volumes of the last sheet.
void totais(Execucao& e, const FormularioYastren& F) {
  // Fills on the last sheet the fields that asteriscos covers with stars on the continued ones,
  // and adds the brand and the order number. Everything goes to fixed positions, so the current
  // line is neither used nor moved.
  const Registro n = e.nota();
  TF_Nota_Faturada& f = e.f;
  if (!n.valor(QStringLiteral("OBSERVACOES")).isNull())
    e.rd.Imp(F.observacoesNota.first, F.observacoesNota.second, n.texto(QStringLiteral("OBSERVACOES")));
  const int l1 = F.linhaTotais1, l2 = F.linhaTotais2;
  e.rd.Imp(l1, 12, n.pelaMascara(QStringLiteral("BASE_ICMS"), kValor));
  e.rd.Imp(l1, 44, n.pelaMascara(QStringLiteral("IMPOSTO_ICMS"), kValor));
  e.rd.Imp(l1, 80, QStringLiteral("0,00"));
  e.rd.Imp(l1, 110, QStringLiteral("0,00"));
  e.rd.Imp(l1, 138, n.pelaMascara(QStringLiteral("TOTAL_PRODUTOS"), kValor));
  // Freight is shown as zero only when both conditions hold: the company does not print it and the
  // freight type is not 1. With the parameter at 0 and type 1, the amount still prints. The
  // invoice total is printed unchanged in either case.
  const bool semFrete = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                        f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  e.rd.Imp(l2, 12, semFrete ? QStringLiteral("0,00") : n.pelaMascara(QStringLiteral("FRETE"), kValor));
  e.rd.Imp(l2, 44, QStringLiteral("0,00"));
  e.rd.Imp(l2, 80, n.pelaMascara(QStringLiteral("DESPESAS_ACESSORIAS"), kValor));
  e.rd.Imp(l2, 110, n.pelaMascara(QStringLiteral("VALOR_TOTAL_IPI"), kValor));
  e.rd.Imp(l2, 138, n.pelaMascara(QStringLiteral("VALOR_TOTAL"), kValor));
  const std::vector<int>& t1 = F.colunasTransp1C;
  e.rd.Imp(F.linhaTransp1, t1[0], n.texto(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")));
  e.rd.Imp(F.linhaTransp1, t1[1], n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.ImpF(F.linhaTransp1, t1[2], n.texto(QStringLiteral("PLACA_VEICULO")), TTipoFonte::comp12);
  e.rd.Imp(F.linhaTransp1, t1[3], n.texto(QStringLiteral("CGC_TRANSPORTADORA")));
  const std::vector<int>& t2 = F.colunasTransp2;
  e.rd.Imp(F.linhaTransp2, t2[0], n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(F.linhaTransp2, t2[1], n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(F.linhaTransp2, t2[2], n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  e.rd.Imp(F.linhaTransp2, t2[3], n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")));
  const std::vector<int>& v = F.colunasVolumes;
  // Zero volumes leave the field blank instead of printing a 0.
  if (n.numero(QStringLiteral("QUANTIDADE_VOLUMES")) != 0)
    e.rd.Imp(F.linhaVolumes, v[0], n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  e.rd.Imp(F.linhaVolumes, v[1], n.texto(QStringLiteral("ESPECIE_VOLUMES")));
  const QString especie = n.texto(QStringLiteral("ESPECIE"));
  const double categoria = n.numero(QStringLiteral("CATEGORIA_PEDIDO_NOTA"));
  // Any one of the four values is enough to keep the brand off the form: species NS or NA, or
  // category 99 or 150.
  if (especie != QLatin1String("NS") && especie != QLatin1String("NA") && categoria != 99 && categoria != 150)
    e.rd.Imp(F.linhaVolumes, v[2], n.texto(QStringLiteral("MARCA")));
  e.rd.Imp(F.linhaVolumes, v[3], n.pelaMascara(QStringLiteral("PESO_BRUTO"), QStringLiteral("###.00")));
  e.rd.Imp(F.linhaVolumes, v[4], n.pelaMascara(QStringLiteral("PESO_LIQUIDO"), QStringLiteral("###.00")));
  e.rd.Imp(F.pedido.first, F.pedido.second, QStringLiteral("Pedido No. - ") + n.texto(QStringLiteral("NUMERO_PEDIDO")));
}

// The ICMS summary by operation nature (when the company prints no base percentage).
void resumo(Execucao& e, const FormularioYastren& F) {
  // Leaves early, without touching the current line, when the company has a base percentage.
  // Otherwise the line ends on the last summary row, and pauta reads that to find its own start.
  TF_Nota_Faturada& f = e.f;
  if (f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat() != 0)
    return;
  e.rd.Imp(F.tituloResumo.first, F.tituloResumo.second,
           QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
  // Rows follow directly below the title: with the title on 53, the first nature prints on 54 and
  // the second on 55.
  e.linha = F.tituloResumo.first;
  data::Query& q = f.Q_Resumo;
  q.close();
  q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(f.Q_Imprime_Nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
  q.open();
  for (q.first(); !q.eof(); q.next()) {
    ++e.linha;
    e.rd.Imp(e.linha, 2, rotinas::AlinhaDireita(q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), 7));
    e.rd.Imp(e.linha, 11, rotinas::AlinhaDireita(valor(q.fieldByName(QStringLiteral("BASE_CALCULO")), kResumo), 12));
    e.rd.Imp(e.linha, 24, rotinas::AlinhaEsquerda(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), 22));
    e.rd.Imp(e.linha, 49, rotinas::AlinhaDireita(valor(q.fieldByName(QStringLiteral("IMPOSTO_DEBITADO")), kResumo), 12));
    e.rd.Imp(e.linha, 66, valor(q.fieldByName(QStringLiteral("Aliquota")), QStringLiteral("##0.00")));
  }
}

// The fiscal price-list block: the ICMS on the difference to the reference price of each product
// sold below it.
void pauta(Execucao& e, const FormularioYastren& F) {
  // Walks the invoice's items a second time, after they were printed, and prints a row for each
  // one whose list price exceeds the unit price while there is room. It needs Q_Item_Nota still
  // open.
  TF_Nota_Faturada& f = e.f;
  // Steps one line down when the summary ended exactly on the base line. With the title on 53 and
  // the base at 55, two summary rows end on 55, so the heading goes to 56.
  const int b = e.linha == F.basePauta ? F.basePauta + 1 : F.basePauta;
  e.linha = b;
  // An invoice of several sheets gives up one line of the block.
  const int limite = e.folhas <= 1 ? F.limitePauta : F.limitePauta - 1;
  data::Query& config = e.consulta(tagado(F, "SELECT ", " C.tabela_pauta  \n  FROM zorda.config_zorda C"));
  config.open();
  // The price table to compare with is one configured value for the whole installation, so it is
  // read once before the loop.
  const QVariant tabela = config.fieldByName(QStringLiteral("tabela_pauta")).value();
  config.close();
  data::Query& itens = f.Q_Item_Nota;
  const QVariant pedido = f.Q_Imprime_Nota.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
  for (itens.first(); !itens.eof(); itens.next()) {
    const QVariant produtoSeq = itens.fieldByName(QStringLiteral("Sequencial_Produto")).value();
    // Both lookups depend on the product, so they are closed, given new parameters and opened
    // again for each item.
    f.Q_VerificaReducao.close();
    f.Q_VerificaReducao.paramByName(QStringLiteral("Sequencial_Produto")).setValue(produtoSeq);
    f.Q_VerificaReducao.paramByName(QStringLiteral("Sequencial_Pedido")).setValue(pedido);
    f.Q_VerificaReducao.open();
    f.Q_VerificaPauta.close();
    f.Q_VerificaPauta.paramByName(QStringLiteral("Sequencial_Produto")).setValue(produtoSeq);
    f.Q_VerificaPauta.paramByName(QStringLiteral("Sequencial_Tabela_Preco")).setValue(tabela);
    f.Q_VerificaPauta.open();
    // A product that is not in the price table has nothing to be compared with.
    if (f.Q_VerificaPauta.eof())
      continue;
    const ora::Exact preco = DecimalDoValor(f.Q_VerificaPauta.fieldByName(QStringLiteral("PRECO")).value());
    // The price must be strictly above the unit price, and the limit is tested before the line
    // moves. With the heading on 55 and a limit of 60, the rows take 56 to 60, so five products
    // fit and later ones are dropped.
    if (!(preco > DecimalDoValor(itens.fieldByName(QStringLiteral("VALOR_UNITARIO")).value())) || e.linha >= limite)
      continue;
    ++e.linha;
    // The list's price times the net weight against the item's total, on the decimals the columns hold.
    const ora::Exact centesimo = ora::Exact::fromUnits(1, 2);
    const ora::Exact referencia = DecimalDoValor(itens.fieldByName(QStringLiteral("PESO_LIQUIDO")).value()) * preco;
    ora::Exact r, a;
    if (!f.Q_VerificaReducao.eof() && !f.Q_VerificaReducao.fieldByName(QStringLiteral("reducao")).isNull() &&
        !f.Q_VerificaReducao.fieldByName(QStringLiteral("aliquota")).isNull()) {
      // Turns the percentages into fractions, 18 into 0.18. Both columns must be filled for either
      // to be used.
      r = DecimalDoValor(f.Q_VerificaReducao.fieldByName(QStringLiteral("reducao")).value()) * centesimo;
      a = DecimalDoValor(f.Q_VerificaReducao.fieldByName(QStringLiteral("aliquota")).value()) * centesimo;
    }
    const ora::Exact diferenca = referencia - DecimalDoValor(itens.fieldByName(QStringLiteral("TOTAL_ITEM")).value());
    // For example, 100 kg at a list price of 12.00 give 1200.00; against an item total of 1000.00
    // the difference is 200.00. A reduction of 10 percent leaves a base of 180.00, and a rate of
    // 18 percent gives 32.40 of ICMS. The ICMS comes from the unrounded base; rounding happens
    // only when the two amounts are turned into text.
    const ora::Exact base = diferenca - diferenca * r;
    const ora::Exact icms = base * a;
    // The heading is printed together with the first row, so an invoice with no product below the
    // list shows no empty block.
    if (e.linha == b + 1)
      e.rd.Imp(b, 2, QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
    e.rd.Imp(e.linha, 16, rotinas::AlinhaDireita(itens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(), 7));
    e.rd.Imp(e.linha, 28, rotinas::AlinhaDireita(valor(base, kResumo), 12));
    e.rd.Imp(e.linha, 35, rotinas::AlinhaDireita(valor(icms, kResumo), 12));
  }
}

// The due dates of the invoice's titles on one line (company-6 form).
void vencimentos(Execucao& e) {
  // The titles are reached through the relation table, and grouping by due date folds the titles
  // that share one into a single entry.
  data::Query& q = e.consulta(QStringLiteral(
      "SELECT /*PRG#6811*/ tr.Data_Vencimento, max(ROWNUM) num                            \n"
      "  FROM ZORDA_MAT.nota_saida ns,                                       \n"
      "       zorda_fin.titulo_receber tr,                                   \n"
      "       zorda_fin.relacionamento_titulo_receber rtr                    \n"
      " WHERE ns.sequencial_nota_saida = :sequencial_nota_saida\n"
      "   AND ns.codigo_empresa = :codigo_empresa\n"
      "   AND rtr.sequencial_nota_saida = ns.sequencial_nota_saida\n"
      "   AND tr.sequencial_titulo_receber = rtr.sequencial_titulo_receber\n"
      "   GROUP BY tr.Data_Vencimento                                        "));
  data::DataSet& n = e.f.Q_Imprime_Nota;
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
  q.paramByName(QStringLiteral("codigo_empresa")).setValue(n.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  q.open();
  QString texto = QStringLiteral("Data Vencimento: ");
  q.first();
  if (q.eof() || q.fieldByName(QStringLiteral("num")).asFloat() <= 1) {
    if (!q.eof())
      texto += q.fieldByName(QStringLiteral("Data_Vencimento")).asString();
  } else {
    for (; !q.eof(); q.next())
      texto += QStringLiteral(" / ") + q.fieldByName(QStringLiteral("Data_Vencimento")).asString();
  }
  q.close();
  // A fixed line, independent of where the caller stands; the foot goes on from here. The 60
  // characters include the 17 of the label, so a long list of dates is cut.
  e.linha = 56;
  e.rd.Imp(56, 5, texto.left(60));
}

// The export block of a foreign client: contract, the order's invoice remark, exchange rate.
void exportacao(Execucao& e, const FormularioYastren& F) {
  data::DataSet& n = e.f.Q_Imprime_Nota;
  // Base line of the block. The remark's slices are placed relative to it without moving it, while
  // the contract and the exchange rate have positions of their own.
  e.linha = F.linhaExportacao;
  data::Query& c = e.consulta(tagado(F, "SELECT ", " ZORDA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO \n"
                                                   "  FROM ZORDA_MAT.NOTA_SAIDA N\n WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"));
  c.paramByName(QStringLiteral("seq_nota_saida")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value());
  c.open();
  e.rd.Imp(F.contrato.first, F.contrato.second, c.eof() ? QString() : c.fieldByName(QStringLiteral("Numero_Contrato")).asString());
  c.close();
  data::Query& o = e.consulta(tagado(F, " select ", " REPLACE(observacao_nota,CHR(13),'') observacao from zorda_ven.pedido \n"
                                                    "  where sequencial_pedido = :sequencial "));
  o.paramByName(QStringLiteral("sequencial")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  o.open();
  if (!o.eof()) {
    const QString obs = o.fieldByName(QStringLiteral("observacao")).asString();
    // Cuts the remark into pieces of 73 and stops printing where the text ends: 100 characters
    // give one line of 73 and one of 27. With two slices, whatever lies beyond 146 characters is
    // dropped.
    for (int i = 0; i < F.fatiasObservacaoNota; ++i)
      if (obs.size() > 73 * i)
        e.rd.Imp(e.linha + i, 2, obs.mid(73 * i, 73));
  }
  o.close();
  data::Query& x = e.consulta(tagado(F, "SELECT ", " 'COTACAO ' || m.descricao || ' R$' desc_cotacao, C.valor_taxa_cambio valor_cotacao\n"
                                                   "  FROM zorda_ven.container_produto CP, zorda_ven.invoice I, zorda_ven.container C,\n"
                                                   "       zorda_ven.ordem_venda O, zorda_fin.indice m\n"
                                                   " WHERE CP.id_container = C.id_container\n"
                                                   "   AND I.id_invoice = C.id_invoice\n"
                                                   "   AND I.id_ordem_venda = O.id_ordem_venda\n"
                                                   "   AND O.codigo_moeda = m.codigo_indice\n"
                                                   "   AND C.sequencial_pedido   = :sequencial_pedido"));
  x.paramByName(QStringLiteral("sequencial_pedido")).setValue(n.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value());
  x.open();
  // Without a container linked to the order there is no rate, and the line stays blank.
  if (!x.eof())
    e.rd.Imp(F.cotacao.first, F.cotacao.second,
             x.fieldByName(QStringLiteral("desc_cotacao")).asString() +
                 valor(x.fieldByName(QStringLiteral("valor_cotacao")), QStringLiteral("###,###,##0.000")));
  x.close();
  // Set outright, so the sheet mark and the grid do not depend on how long the remark was.
  e.linha = F.linhaDepoisDaExportacao;
}

// Prints the foot of the last sheet in a fixed order. The totals come first, then either the
// summary with its following block or the export block, then the sheet mark, the grid of
// classifications and the client line. The blocks pass the current line on to each other, so their
// order matters.
void rodape(Execucao& e, const FormularioYastren& F, const QStringList& classificacoes) {
  totais(e, F);
  const Registro n = e.nota();
  // An empty state marks the export case; such an invoice gets neither summary nor price-list
  // block.
  if (!n.texto(QStringLiteral("UF_CLIENTE")).isEmpty()) {
    resumo(e, F);
    // All three must hold: the form allows it, the species is NS and the category is 99. The
    // configured texts then take the place of the price-list block.
    const bool textoDoCliente = F.textoDoCliente && n.texto(QStringLiteral("ESPECIE")) == QLatin1String("NS") &&
                                n.numero(QStringLiteral("CATEGORIA_PEDIDO_NOTA")) == 99;
    if (textoDoCliente) {
      for (int i = 1; i <= 3; ++i) {
        // The line moves even when a text is empty, so the third text keeps its place if the
        // second is not configured.
        ++e.linha;
        const QString texto = framework::LibrarySettings::layoutSetting(QStringLiteral("trevolda_texto_%1").arg(i));
        if (!texto.isEmpty())
          e.rd.Imp(e.linha, 2, texto);
      }
    } else {
      pauta(e, F);
    }
    // Brings the line to a fixed place whatever the length of the blocks above; vencimentos may
    // then move it again.
    e.linha = F.linhaDepoisDaPauta;
    if (F.vencimentos)
      vencimentos(e);
  } else {
    exportacao(e, F);
  }
  // Only an invoice of several sheets is marked. A form without a line of its own for the mark
  // gets it on the current line.
  if (e.folhas > 1)
    e.rd.Imp(F.marcaUltima.first > 0 ? F.marcaUltima.first : e.linha, F.marcaUltima.second, marcaDaFolha(e.folhas, e.folhas, true));
  if (!F.gradeNaLinha)
    ++e.linha;
  // The slots are listed row by row, the current line from left to right and then the next one.
  // Four columns give eight slots for the classifications.
  std::vector<std::pair<int, int>> vagas;
  for (int l : {e.linha, e.linha + 1})
    for (int c : F.colunasGrade)
      vagas.emplace_back(l, c);
  imprimeLista(e.rd, vagas, classificacoes);
  peDaFolha(e, F, true);
}

}  // namespace

// The defaults of the structure are this form's own layout, so changing a default also changes
// every other form that does not override it.
FormularioYastren formularioYastren() { return {}; }

// Starts from the same defaults and overrides what differs. A first coordinate of 0 switches a
// field off, here the seal and both CAT notices; a weight column of 0 removes that column, and the
// IPI column above 0 adds rate and value.
FormularioYastren formularioYastrenEmpresa6() {
  FormularioYastren F;
  F.exportacao = "", F.tag = "/*PRG#6811*/", F.colunas = 166, F.spooler = true, F.porta = false, F.dialogo = true;
  F.marcaXX = {4, 108}, F.natureza = {9, 5}, F.cfop = {9, 50}, F.colunasCliente = {5, 105, 148};
  F.colunasEndereco = {5, 90, 124, 148}, F.colunasCidade = {5, 66, 96, 106}, F.selo = {0, 0};
  F.capacidade = 15, F.colCodigo = 6, F.colDescricao = 22, F.colPeso = 0, F.colClassificacao = 63, F.colSituacao = 67;
  F.colUnidade = 75, F.colQuantidade = 82, F.colUnitario = 97, F.colTotal = 112, F.colAliquota = 135;
  F.mascaraAliquota = "#0", F.colAliquotaIpi = 142, F.colValorIpi = 150, F.colunaTexto = 3;
  // The slices need not be alike: the second is five characters shorter and the third prints from
  // column 6, yet they join without a gap, at 150 and 295.
  F.ignoraLacreSemNumero = true, F.fatias = {{0, 150, 3}, {150, 145, 3}, {295, 150, 6}};
  F.linhaObservacoes = 36;
  F.linhaObservacaoCorpo = 37, F.larguraObservacaoCorpo = 140, F.observacoesSoComBaseDiferente = false;
  F.observacoesDoRegime = true, F.cat = {0, 0}, F.catUltima = {0, 0}, F.colunasTransp1 = {4, 100, 104, 128};
  F.colunasTransp1C = {4, 100, 104, 128}, F.colunasTransp2 = {4, 84, 122, 128};
  F.colunasVolumes = {12, 22, 52, 118, 144}, F.marcaFolha = {56, 3}, F.cliente = {61, 31}, F.valorTotal = {61, 96};
  F.localEntrega = {62, 31}, F.numeroPe = {62, 142}, F.pedido = {50, 30}, F.tituloResumo = {51, 3};
  F.vencimentos = true;
  F.linhaExportacao = 51, F.contrato = {50, 60}, F.fatiasObservacaoNota = 2, F.cotacao = {53, 2};
  F.linhaDepoisDaExportacao = 56, F.marcaUltima = {56, 45}, F.colunasGrade = {3, 18, 34, 50};
  return F;
}

// Translates the form into the settings and callbacks of a Membro. The callbacks hold copies of F,
// never references, because the Membro is kept in a static while the form passed in is a
// temporary.
Membro membroDoFormularioYastren(const FormularioYastren& F) {
  Membro m;
  m.exportacao = F.exportacao, m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {66, F.colunas, printing::TLinha::Seis, printing::TSize::S20cpp, F.spooler}, m.job = Job::PorNota;
  m.setup = F.setup ? Setup::Ignorado : Setup::Ausente, m.botaoInativoNoPreview = false, m.dialogo = F.dialogo;
  m.portaPorTipo = F.porta, m.numero = Numero::Nenhum, m.itens = FonteItens::Frig;
  m.posImpressao = PosImpressao::Propria, m.registraReimpressao = true;
  // front needs at least one slice, so a form must never leave fatias empty. Only the first slice
  // gives the width and column here; the others count only in imprimeFatias.
  m.linhaAntesDosItens = F.linhaAntesDosItens, m.larguraFatia = F.fatias.front().tamanho;
  m.colunaFatia = F.fatias.front().coluna, m.observacoesFiscais = !F.observacoesDoRegime;

  Transporte& t = m.transporte;
  t.capacidade = F.capacidade;
  t.depoisDaLinha = true;
  t.entradaSoPositiva = true;
  t.totalDeTodasAsLinhas = true;
  t.quebraAposUltimaLinha = false;
  t.folhaDoisDigitos = true;
  t.textoATransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.textoDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.mascaraATransportar = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.colunaDeTransporte = 10;
  t.linhaFolha = F.marcaFolha.first;
  t.colunaFolha = F.marcaFolha.second;
  // Set only on request, so on other forms the seal line without a number is treated like any
  // other row.
  if (F.ignoraLacreSemNumero)
    t.linhaIgnorada = [](const Registro& r) { return r.texto(QStringLiteral("DESCRICAO")) == kSeloSemNumero; };
  t.asteriscos = [F](Execucao& e) { asteriscos(e, F); };
  t.peDaFolha = [F](Execucao& e) { peDaFolha(e, F, false); };

  // The tables are built once here and copied into the callbacks, so their cells are not made
  // again for each invoice or row.
  const Tabela cab = cabecalho(F), prod = produto(F);
  m.antesDaNota = [F](Execucao& e) { leSerie(e, F); };
  m.cabecalho = [F, cab](Execucao& e) {
    const Registro n = e.nota();
    imprimeTabela(e.rd, cab, n);
    // The seal goes on the first sheet only, and needs both a position in the form and the
    // company's parameter at 1.
    if (e.folha == 1 && F.selo.first > 0 &&
        e.f.Q_Parametros.fieldByName(QStringLiteral("utiliza_selo_fiscal")).asFloat() == 1)
      e.rd.Imp(F.selo.first, F.selo.second, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + n.texto(QStringLiteral("SELO_FISCAL")));
  };
  m.item = [F, prod](Execucao& e, const Registro& r, TipoLinha tipo) {
    // Product and description rows are tables placed on the current line; free text is handed to
    // the Execucao, which prints it over several lines from the form's text column.
    switch (tipo) {
      case TipoLinha::Produto: imprimeTabela(e.rd, prod, r, e.linha); break;
      case TipoLinha::Descricao: imprimeTabela(e.rd, descricao(), r, e.linha); break;
      case TipoLinha::Texto: e.imprimeTextoMultilinha(r.texto(QStringLiteral("OBSERVACAO_CORPO")), F.colunaTexto); break;
    }
  };
  // The NCM codes are read once per invoice, for the line after the items and the grid.
  auto classificacoes = std::make_shared<QStringList>();
  const QString tag = QString::fromUtf8(F.tag);
  m.titulos = [classificacoes, tag](Execucao& e) { *classificacoes = e.classificacoesFiscais(tag); };
  m.antesDasObservacoes = [F, classificacoes](Execucao& e) {
    linhaNcm(e, *classificacoes);
    e.linha = F.linhaObservacoes;
    const Registro n = e.nota();
    // True at once unless the form asks for the condition; then only when the product total
    // differs from the ICMS base, that is, when part of the sale is not taxed in full.
    return !F.observacoesSoComBaseDiferente || n.numero(QStringLiteral("TOTAL_PRODUTOS")) != n.numero(QStringLiteral("BASE_ICMS"));
  };
  m.depoisDasObservacoes = [F, classificacoes](Execucao& e) {
    // The regime notes come before the body remark, which sets its own line when it has something
    // to print.
    if (F.observacoesDoRegime) {
      linhaNcm(e, *classificacoes);
      observacoesDoRegime(e, F);
    }
    observacaoDoCorpo(e, F);
    if (e.folhas > 1 && F.catUltima.first > 0)
      e.rd.Imp(F.catUltima.first, F.catUltima.second, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
  };
  m.rodape = [F, classificacoes](Execucao& e) { rodape(e, F, *classificacoes); };
  m.posImpressaoPropria = [F](Execucao& e) { registra(e, F); };
  return m;
}

// The Membro is made on the first call and kept for the life of the program, so the form's
// positions are fixed from then on.
void ImprimeNotaSaidaYastrenEmpresa6(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioYastren(formularioYastrenEmpresa6());
  executa(m, F_Nota_Faturada);
}

void ImprimeNotaSaidaYastren(FormaLista* F_Nota_Faturada) {
  // Built inside a lambda so the redirection can be added before the Membro becomes const. Key 6
  // leads to the function above, which brings its own Membro and geometry.
  static const Membro m = [] {
    Membro y = membroDoFormularioYastren(formularioYastren());
    y.redirecoes = {{6, ImprimeNotaSaidaYastrenEmpresa6}};
    return y;
  }();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
