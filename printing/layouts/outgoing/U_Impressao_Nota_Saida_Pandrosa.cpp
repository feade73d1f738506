#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Pandrosa.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <QTime>

namespace zorda::layouts::saida {

namespace {

using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");

QString valor(double v, const QString& mascara = kValor) { return printing::formatNumber(v, mascara); }
// The width makes the given column the left edge, so amounts of different length end together:
// width 21 at column 114 ends at 134.
QString direita(double v, int largura, const QString& mascara = kValor) { return rotinas::AlinhaDireita(valor(v, mascara), largura); }

// The number is printed outside the table because it comes from the run, not from a column of the
// row.
void cabecalho(Execucao& e) {
  const Registro n = e.nota();
  e.rd.Imp(2, 90, QStringLiteral("XX"));
  e.rd.Imp(3, 124, e.numeroTexto());
  // junta joins the single cells and the campos groups into one table. It is built on the first
  // call only, which works because its lambdas use nothing but the row they receive.
  static const Tabela t = junta({
      {
          campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO"),
          campo(7, 47, "CODIGO_NATUREZA_OPERACAO"),
          campo(10, 2, "RAZAO_SOCIAL_CLIENTE"),
          calculo(10, 90,
                  [](const Registro& r) {
                    // The statement has already reduced the document to digits, so the punctuation
                    // is put in here. Any person type other than "J" takes the non-company form.
                    return documentoPorPosicao(r.texto(QStringLiteral("CGC_CLIENTE")),
                                               r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("J"));
                  }),
          campo(10, 125, "DATA_EMISSAO"),
      },
      campos(12, {{2, "ENDERECO_CLIENTE"}, {65, "BAIRRO_CLIENTE"}, {104, "CEP_CLIENTE"}}),
      {
          calculo(12, 125, [](const Registro& r) { return r.texto(QStringLiteral("DATA_SAIDA")).left(10); }),
      },
      campos(14, {{2, "CIDADE_CLIENTE"}, {84, "UF_CLIENTE"}, {90, "INSCRICAO_ESTADUAL_CLIENTE"}}),
  });
  imprimeTabela(e.rd, t, n);
  // Clock of the machine that prints, read when the header is printed; it is not the departure
  // time of the invoice.
  e.rd.Imp(14, 126, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

// The titles from line 17, two a line, no limit.
void titulos(Execucao& e) {
  data::Query& q = e.f.Q_TituloNota;
  // Closed before the parameter changes, so that the open below runs the query again and does not
  // go on with the titles of the previous invoice.
  q.close();
  q.paramByName(QStringLiteral("Sequencial_Nota_Saida")).setValue(e.nota().valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  int i = 0;
  for (q.first(); !q.eof(); q.next(), ++i) {
    const int linha = 17 + i / 2;
    const bool direito = i % 2 == 1;
    e.rd.Imp(linha, direito ? 66 : 2, q.fieldByName(QStringLiteral("numero_titulo")).asString());
    e.rd.Imp(linha, direito ? 88 : 24, q.fieldByName(QStringLiteral("vencimento")).asString());
    e.rd.Imp(linha, direito ? 108 : 44, direita(q.fieldByName(QStringLiteral("valor_parcela")).asFloat(), 21));
  }
  q.close();
}

// Handles product and text rows. A row of type Descricao matches neither test and prints nothing.
void item(Execucao& e, const Registro& r, TipoLinha tipo) {
  const int l = e.linha;
  if (tipo == TipoLinha::Produto) {
    e.rd.Imp(l, 1, rotinas::AlinhaDireita(r.texto(QStringLiteral("CODIGO_PRODUTO")), 8));
    e.rd.Imp(l, 10, r.texto(QStringLiteral("NOME_PRODUTO")).left(50));
    e.rd.Imp(l, 62, r.texto(QStringLiteral("classificacao_fiscal")));
    e.rd.Imp(l, 67, r.texto(QStringLiteral("codigo_situacao_tributaria")));
    e.rd.Imp(l, 74, r.texto(QStringLiteral("codigo_unidade_medida")));
    e.rd.Imp(l, 84, direita(r.numero(QStringLiteral("QUANTIDADE")), 6, QStringLiteral(",0.00")));
    e.rd.Imp(l, 95, direita(r.numero(QStringLiteral("VALOR_UNITARIO")), 12, QStringLiteral("#,##0.00####")));
    e.rd.Imp(l, 119, direita(r.numero(QStringLiteral("VALOR_TOTAL_PRODUTO")), 14, QStringLiteral("##,###,##0.00#")));
    // A null rate goes through "##%": the sign without a digit.
    const bool nula = r.valor(QStringLiteral("ALIQUOTA_ICMS")).isNull();
    e.rd.Imp(l, 132, direita(r.numero(QStringLiteral("ALIQUOTA_ICMS")), 5, nula ? QStringLiteral("##%") : QStringLiteral("0%")));
    return;
  }
  if (tipo == TipoLinha::Texto) {
    // The row's own line stays empty; the text goes on the next one.
    ++e.linha;
    e.rd.Imp(e.linha, 15, framework::TextoEmLinha(r.texto(QStringLiteral("Observacao"))));
  }
}

void asteriscos(Execucao& e) {
  for (int linha : {42, 44})
    for (int coluna : {14, 40, 63, 93, 123})
      e.rd.Imp(linha, coluna, QStringLiteral("******"));
  const QString a16 = QStringLiteral("****************");
  e.rd.Imp(47, 6, a16);
  e.rd.Imp(47, 82, QStringLiteral("***"));
  e.rd.Imp(47, 87, QStringLiteral("********"));
  e.rd.Imp(47, 102, QStringLiteral("***"));
  e.rd.Imp(47, 114, QStringLiteral("********"));
  e.rd.Imp(49, 6, a16);
  e.rd.Imp(49, 65, a16);
  e.rd.Imp(49, 102, QStringLiteral("***"));
  e.rd.Imp(49, 114, QStringLiteral("*********"));
  e.rd.Imp(51, 6, QStringLiteral("***"));
  e.rd.Imp(51, 28, QStringLiteral("*****"));
  e.rd.Imp(51, 103, QStringLiteral("*******"));
  e.rd.Imp(51, 127, QStringLiteral("*******"));
  // The stub's number is real on each sheet, also on those whose totals are masked.
  e.rd.Imp(63, 124, e.numeroTexto());
}

// Foot of the last sheet, the only place where totals, carrier and volumes are printed.
void rodape(Execucao& e) {
  const Registro n = e.nota();
  e.rd.Imp(42, 10, direita(n.numero(QStringLiteral("BASE_ICMS")), 15));
  e.rd.Imp(42, 35, direita(n.numero(QStringLiteral("IMPOSTO_ICMS")), 15));
  // Fixed text, as are the zeros at (42, 99) and (44, 72): no column of the statement feeds these
  // slots. A real amount there would first need a column in sqlNotaPandrosa.
  e.rd.Imp(42, 72, QStringLiteral("0,00"));
  e.rd.Imp(42, 99, QStringLiteral("0,00"));
  e.rd.Imp(42, 114, direita(n.numero(QStringLiteral("TOTAL_PRODUTOS")), 21));
  e.rd.Imp(44, 10, direita(n.numero(QStringLiteral("FRETE")), 15));
  e.rd.Imp(44, 72, QStringLiteral("0,00"));
  e.rd.Imp(44, 91, direita(n.numero(QStringLiteral("VALOR_TOTAL_IPI")), 12));
  e.rd.Imp(44, 114, direita(n.numero(QStringLiteral("VALOR_TOTAL")), 21));
  // Not empty when the order has no carrier: the statement supplies 'O PROPRIO' for a missing
  // name, while the other carrier fields are then null.
  e.rd.Imp(47, 2, n.texto(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA")));
  e.rd.Imp(47, 81, n.texto(QStringLiteral("TIPO_FRETE")));
  e.rd.Imp(47, 85, n.texto(QStringLiteral("PLACA_VEICULO")));
  e.rd.Imp(47, 107, documentoDaTransportadora(e, n, QString()));
  e.rd.Imp(49, 2, n.texto(QStringLiteral("ENDERECO_TRANSPORTADORA")));
  e.rd.Imp(49, 64, n.texto(QStringLiteral("CIDADE_TRANSPORTADORA")));
  e.rd.Imp(49, 101, n.texto(QStringLiteral("UF_TRANSPORTADORA")));
  e.rd.Imp(49, 107, n.texto(QStringLiteral("INSCRICAO_ESTADUAL_TRANSP")));
  e.rd.Imp(51, 4, n.texto(QStringLiteral("QUANTIDADE_VOLUMES")));
  e.rd.Imp(51, 21, n.texto(QStringLiteral("ESPECIE_VOLUMES")));
  e.rd.Imp(51, 103, direita(n.numero(QStringLiteral("PESO_BRUTO")), 9, QStringLiteral("#,##0.000")));
  e.rd.Imp(51, 126, direita(n.numero(QStringLiteral("PESO_LIQUIDO")), 9, QStringLiteral("#,##0.000")));
  // This is the order's note, from PEDIDO, and not the OBSERVACOES of the invoice, which the
  // statement also selects.
  e.rd.Imp(54, 10, framework::TextoEmLinha(n.texto(QStringLiteral("OBSERVACAO_NOTA"))));
  e.rd.Imp(63, 124, e.numeroTexto());
}

// One UPDATE marks the invoice printed (series "U" with the operator's numbers).
void registra(Execucao& e) {
  // Any value of controla_formulario other than 0 counts as numbering by the operator and adds the
  // series to the update. With 0 the series already stored is left alone.
  const bool operador = e.f.controla_formulario != 0;
  data::Query& q = e.consulta(operador ? QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' ,\n       SERIE = 'U' \n"
                                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")
                                       : QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA \n   SET SITUACAO = 'I' \n WHERE SEQUENCIAL_NOTA_SAIDA = :1 "));
  // The bind variable is literally named "1", so it is addressed by that name and not by position.
  // The key comes from the current invoice, which limits the update to that one row.
  q.paramByName(QStringLiteral("1")).setValue(e.nota().valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.execSql();
}

}  // namespace

// Uses Oracle's own syntax, with (+) for outer joins. City and carrier are optional, but client,
// order and load are not: an invoice whose order has no load is not returned. EXISTS only asks
// whether a load item of type GE or EX belongs to the invoice, so several such items do not repeat
// the invoice row, as a join would. The text ends inside the WHERE, which allows the selection of
// invoices to be added with AND.
QString sqlNotaPandrosa() {
  // In the column list, the DECODE gives '1' for a freight type of 'C' and '2' for anything else,
  // null included. Documents are stripped to digits because the printing functions add the
  // punctuation. Tax bases, amounts and the nature of operation come from database functions
  // called with the invoice's key, once for each returned invoice.
  return QStringLiteral(
      "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.CODIGO_EMPRESA,\n"
      "       NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,\n"
      "       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,\n"
      "       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,\n"
      "       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
      "       NOTA_SAIDA.SEQUENCIAL_PEDIDO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,\n"
      "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,\n"
      "       CLIENTE.BAIRRO BAIRRO_CLIENTE, REGEXP_REPLACE(CLIENTE.CGC, '[^0-9]', '') CGC_CLIENTE,\n"
      "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE, CIDADE.DESCRICAO CIDADE_CLIENTE,\n"
      "       CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.UF UF_CLIENTE, CLIENTE.SUFRAMA,\n"
      "       NVL(CLIENTE.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA,\n"
      "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.UF UF_TRANSPORTADORA, REGEXP_REPLACE(TRANSPORTADORA.CGC, '[^0-9]', '') CGC_TRANSPORTADORA,\n"
      "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
      "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
      "       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL, ROMANEIO.PLACA_VEICULO,\n"
      "       ZORDA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
      "       ZORDA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
      "       ZORDA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,\n"
      "       ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
      "       ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
      "       ZORDA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI\n"
      "  FROM ZORDA_MAT.NOTA_SAIDA,\n       ZORDA_FIN.CLIENTE,\n       ZORDA_VEN.TRANSPORTADORA,\n       ZORDA_VEN.PEDIDO,\n"
      "       ZORDA_VEN.ROMANEIO,\n       ZORDA_FIN.CIDADE\n"
      " WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
      "   AND PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
      "   AND CIDADE.ID_CIDADE (+) = CLIENTE.ID_CIDADE\n"
      "   AND EXISTS (SELECT 1 FROM ZORDA_VEN.ITEM_ROMANEIO\n"
      "                WHERE ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO\n"
      "                  AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
      "                  AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE','EX') )\n"
      "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA\n"
      "   AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO");
}

// Collects the form's settings and hooks. PosImpressao::Propria goes together with
// posImpressaoPropria at the end: the first selects a step of the form's own and the second
// supplies it.
Membro membroPandrosa() {
  Membro m;
  m.exportacao = "ex_impressao_nota_saida_pandrosa", m.impressora = &TF_Nota_Faturada::RDprint2;
  // Only lines, columns and font are set; the remaining geometry members keep their defaults.
  m.geometria.linhas = 66, m.geometria.colunas = 80, m.geometria.fonte = printing::TSize::S17cpp;
  m.job = Job::PorExecucao, m.setup = Setup::Testado, m.botaoInativoNoPreview = false, m.selecao = Selecao::ClausulaIn;
  m.sqlProprio = sqlNotaPandrosa(), m.numero = Numero::GuardadoOuOperador, m.numeroSimples = true;
  m.itens = FonteItens::ItemPedido, m.posImpressao = PosImpressao::Propria, m.registraReimpressao = true;
  m.maisUmComControleAcimaDeUm = true, m.observacoesFiscais = false;
  m.linhaAntesDosItens = 20;

  Transporte& t = m.transporte;
  t.capacidade = 18;
  t.limiteDaNota = 17;
  t.depoisDaLinha = true;
  t.entradaSoPositiva = true;
  // Must name a column of the item row. It is the same one that item() prints as the product's
  // total, so the carried amount agrees with the printed rows.
  t.campoTotal = QStringLiteral("VALOR_TOTAL_PRODUTO");
  t.textoATransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.textoDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.mascaraATransportar = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.colunaDeTransporte = 10;
  // Sixteen products and one text make 16 + 2 = 18 and fill the sheet. item() moves e.linha for
  // the second line of a text but leaves the count alone, so the weight is given only here.
  t.pesoDaLinha = [](const Registro&, TipoLinha tipo) { return tipo == TipoLinha::Texto ? 2 : 1; };
  t.asteriscos = asteriscos;

  m.cabecalho = cabecalho, m.titulos = titulos, m.item = item, m.rodape = rodape, m.posImpressaoPropria = registra;
  return m;
}

void ImprimeNotaSaidaPandrosa(FormaLista* F_Nota_Faturada) {
  // Created on the first run and reused; the statement text is built only that once.
  static const Membro m = membroPandrosa();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
