/*
 * Describes one invoice form as data and hands it to executa, which prints the selected invoices.
 * Unlike a form that builds on shared statements, it brings its own SQL for the invoices, their
 * items and their titles, and the cells read the columns by the aliases given there. The same
 * header function makes the first page and the carry-forward pages, with a different cut of one
 * text. A hook updates the invoice's status in the database. The description is built once and
 * shared, so the changing values, such as the clock time, are read inside lambdas when a cell is
 * evaluated.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Pandrosa.h"

#include "framework/U_ZORDA.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"

#include <QTime>

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
// Money mask: grouped thousands, at least one digit before the decimal sign and two after it, so
// that zero still shows its digits.
const QString kValor = QStringLiteral("###,###,##0.00");

// The invoices are those whose numbers stand in ZORDA.CLAUSULA_IN under CHAVE 0, so that table
// must be filled before this runs. The outer joins keep an invoice that has no carrier or whose
// client has no type; one without a client or an order category drops out. A client of UF 'EX'
// gets blank CGC, state registration, CEP and UF. TIPO_FRETE becomes '1' for 'C' and '2' for
// everything else, null included.
const char* sqlNotas() {
  return R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,
       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.FRETE, NOTA_SAIDA.OBSERVACOES_CORPO,
       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.VALOR_IPI, NOTA_SAIDA.PLACA_VEICULO, DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,
       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,
       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.TIPO_PESSOA,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) CGC_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,
       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, '', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,
       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,
       ZORDA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       ZORDA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS
  FROM ZORDA_MAT.NOTA_SAIDA NOTA_SAIDA, ZORDA_FIN.CLIENTE CLIENTE, ZORDA_VEN.TRANSPORTADORA TRANSPORTADORA,
       ZORDA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, ZORDA_FIN.TIPO_CLIENTE TIPO_CLIENTE
 WHERE NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+)
   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE
   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0))";
}

// The item rows and, after them (null product code), the ICMS-group observations of the invoice. The
// observation rows' classification is a plain NULL: the classification code is text, and a numeric
// null there would fail the union.
const char* sqlItens() {
  // Both branches must list the same columns in the same order, because a union pairs them by
  // position. Oracle sorts nulls last in ascending order, and this is what moves the observation
  // rows behind the items with a product code; an item without a code falls in that same last
  // group. DISTINCT prints a text shared by several items once, while UNION ALL keeps identical
  // item rows apart. The amounts of an observation row are 0, so it adds nothing to a sum over the
  // rows.
  return " SELECT V.* FROM ( "
         "SELECT NULL OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,\n"
         "       I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS,\n"
         "       I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI, I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, C.CODIGO_CLASSIFICACAO,\n"
         "       I.CODIGO_PRODUTO\n"
         "  FROM ZORDA_MAT.ITEM_NOTA_SERVICO I, ZORDA_VEN.PRODUTO P, ZORDA_FIS.CLASSIFICACAO_FISCAL C\n"
         "  WHERE I.SEQUENCIAL_NOTA_SAIDA  = :sequencial_nota \n"
         "    AND I.CODIGO_PRODUTO = P.CODIGO_PRODUTO (+) \n"
         "    AND P.ID_CLASSIFICACAO_FISCAL = C.ID_CLASSIFICACAO_FISCAL (+) \n"
         " UNION ALL "
         "SELECT DISTINCT(ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, 0 ID_ITEM_SAIDA_PRODUTO, NULL CODIGO_SITUACAO_TRIBUTARIA,\n"
         "       NULL CODIGO_UNIDADE_MEDIDA, 0 QUANTIDADE, 0 VALOR_UNITARIO, NULL NOME_PRODUTO, 0 ALIQUOTA_ICMS,\n"
         "       0 ALIQUOTA_IPI, 0 VALOR_IPI, 0 VALOR_TOTAL_PRODUTO, NULL CODIGO_CLASSIFICACAO,\n"
         "       NULL CODIGO_PRODUTO\n"
         "  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS, ZORDA_VEN.PRODUTO P, ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIN.CLIENTE C,\n"
         "       ZORDA_MAT.ESTADO E, ZORDA_VEN.ITEM_GRUPO_ICMS ITEM_GRUPO_ICMS\n"
         " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
         "   AND N.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
         "   AND P.CODIGO_PRODUTO = NS.CODIGO_PRODUTO\n"
         "   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
         "   AND E.UF = C.UF\n"
         "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS\n"
         "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO\n"
         "   AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA = NS.CODIGO_SITUACAO_TRIBUTARIA\n"
         "   AND ITEM_GRUPO_ICMS.DESTINO = E.CODIGO_REGIAO_UF\n"
         "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
         "   ) V "
         " ORDER BY V.CODIGO_PRODUTO ";
}

// The titles by their due date (the text printed is the database's text of it).
const char* sqlTitulos() {
  // The due date comes twice: as text for printing and as a date for sorting, since text such as
  // 02/03 would sort ahead of 15/02. The value 'O' in the configuration selects the original due
  // date for both, so they must change together. CONFIG_ZORDA is joined without a condition and
  // must therefore hold exactly one row: a second would repeat each title, and an empty table
  // would return none.
  return "SELECT V.* FROM ("
         "SELECT T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,\n"
         "       decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) VENCIMENTO,\n"
         "       decode(C.impressao_vencimento_fat, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO\n"
         "  FROM ZORDA_MAT.NOTA_SAIDA N, ZORDA_FIN.TITULO_RECEBER T, ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R,\n"
         "       ZORDA.CONFIG_ZORDA C\n"
         " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
         " AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
         " AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
         " ) V"
         " ORDER BY V.DATA_VENCIMENTO";
}

// The invoice number as the form prints it: its plain text, the last six characters when longer.
QString numeroImpresso(const Registro& r) {
  // The mask "0" gives the digits without grouping, so the cut below counts digits and not
  // separators: 1234567 prints as 234567, while 123 stays 123 without leading zeros.
  const QString t = r.pelaMascara(QStringLiteral("NUMERO"), QStringLiteral("0"));
  return t.size() > 6 ? t.right(6) : t;
}

// The caller sets how many characters of the operation description fit: 25 on the first page and
// 30 on carry-forward pages. Either cut, starting in column 2, ends before the operation code in
// column 47. The time cell reads this machine's clock whenever it is evaluated, so the pages of
// one invoice can show different times.
Tabela cabecalho(int corteNatureza) {
  return {
      fixo(2, 90, QStringLiteral("X")),
      calculo(3, 124, numeroImpresso),
      campo(7, 2, "DESCRICAO_NATUREZA_OPERACAO", corteNatureza),
      campo(7, 47, "CODIGO_NATUREZA_OPERACAO"),
      campo(10, 2, "RAZAO_SOCIAL_CLIENTE"),
      calculo(10, 90,
              [](const Registro& r) {
                // For a client of UF 'EX' the query returns no CGC, so an empty text is what
                // reaches the mask function.
                return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      campo(10, 125, "DATA_EMISSAO"),
      campo(12, 2, "ENDERECO_CLIENTE"),
      campo(12, 65, "BAIRRO_CLIENTE"),
      campo(12, 104, "CEP_CLIENTE"),
      campo(12, 125, "DATA_SAIDA", 10),
      campo(14, 2, "CIDADE_CLIENTE"),
      campo(14, 84, "UF_CLIENTE"),
      campo(14, 90, "INSCRICAO_ESTADUAL_CLIENTE"),
      calculo(14, 126, [](const Registro&) { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); }),
  };
}

// Marks the printed invoice: SITUACAO 'I', and SERIE 'U' under the form control; every time, also
// on a reprint; no COMMIT (the change stays in the host's transaction).
void marca(const Registro& nota) {
  // Only a configured value that converts to 0 turns the form control off. A null setting counts
  // as on, and a text that is not a number converts to 0 and so counts as off.
  const QVariant controle = framework::RetornaConfig(QStringLiteral("controla_formulario"));
  const bool formulario = controle.isNull() || controle.toDouble() != 0;
  auto q = framework::novaQuery(formulario ? QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA "
                                                            "   SET SITUACAO = 'I' ,"
                                                            "       SERIE = 'U' "
                                                            " WHERE SEQUENCIAL_NOTA_SAIDA = :1 ")
                                           : QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA "
                                                            "   SET SITUACAO = 'I' "
                                                            " WHERE SEQUENCIAL_NOTA_SAIDA = :1 "));
  // The parameter is really named "1", after the :1 in both statements; it is bound by name, not
  // by position.
  q->paramByName(QStringLiteral("1")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->execSql();
}

// Puts the whole description together; nothing is queried or printed here. The SQL runs later,
// when executa works through the layout.
LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaPandrosa";
  l.linhas = 66, l.colunas = 140, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S17cpp, l.setup = false;
  // The items statement goes with the name of the parameter that receives the invoice, and the
  // titles statement below does the same. A parameter renamed in the SQL must be renamed here too,
  // and NOME_PRODUTO must stay an alias of the items statement.
  l.cabecalhoProprio = {sqlNotas(), ""}, l.itensProprios = {sqlItens(), "sequencial_nota"};
  l.titulosProprios = {sqlTitulos(), "SEQUENCIAL_NOTA_SAIDA"}, l.campoDescricao = QStringLiteral("NOME_PRODUTO");
  l.cabecalho = cabecalho(25);

  TitulosPorLinha titulos;
  titulos.linha = 17;
  titulos.colunas = {{2, 24, 44}, {70, 89, 108}};
  titulos.largura = 21;
  l.titulosPorLinha = titulos;

  l.linhaAntesDosItens = 20;
  l.item = junta({
      {
          numero(0, 1, "CODIGO_PRODUTO", QString(), Alinhamento::Direita, 8),
      },
      campos(0, {{62, "CODIGO_CLASSIFICACAO"}, {67, "CODIGO_SITUACAO_TRIBUTARIA"}, {74, "CODIGO_UNIDADE_MEDIDA"}}),
      {
          numero(0, 84, "QUANTIDADE", QStringLiteral(",0.00"), Alinhamento::Direita, 6),
          numero(0, 95, "VALOR_UNITARIO", QStringLiteral("#,##0.00####"), Alinhamento::Direita, 12),
          numero(0, 115, "VALOR_TOTAL_PRODUTO", kValor, Alinhamento::Direita, 14),
          // A null rate prints its mask without digits: the percent sign alone.
          alinhada(calculo(0, 132,
                           [](const Registro& r) {
                             const QVariant v = r.valor(QStringLiteral("ALIQUOTA_ICMS"));
                             return v.isNull() ? QStringLiteral("%")
                                               : printing::formatNumber(v.toDouble(), QStringLiteral("0%"));
                           }),
                   Alinhamento::Direita, 5),
      },
  });
  // Four pieces of 50 give a description room for 200 characters. Starting in column 10, a piece
  // ends in column 59, clear of the classification in 62.
  l.colunaDescricao = 10, l.larguraDescricao = 50, l.quantasDescricao = 4;
  // OBSERVACAO is null on the item rows and filled on the rows of the second branch of sqlItens,
  // so this setting concerns the ICMS-group rows alone.
  l.observacaoDaLinha.campo = QStringLiteral("OBSERVACAO"), l.observacaoDaLinha.coluna = 7;
  l.observacaoDaLinha.larguras = {55, 100}, l.observacaoDaLinha.estilo = printing::TTipoFonte::comp17;

  // Settings for an invoice that needs more than one page. The carried amount adds up
  // VALOR_TOTAL_PRODUTO, where observation rows hold 0: they take up lines without changing the
  // total.
  Transporte& t = l.transporte;
  t.capacidade = 14;
  t.coluna = QStringLiteral("VALOR_TOTAL_PRODUTO");
  t.linhasAteSaida = 2;
  t.linhaAposQuebra = 19;
  t.cabecalho = cabecalho(30);
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaEntrada = 10;
  t.mascaraEntrada = kValor;
  const QString seis(6, u'*'), tres(3, u'*'), oito(8, u'*'), dezesseis(16, u'*');
  for (int linha : {42, 44})
    for (int coluna : {14, 40, 63, 93, 123})
      t.mascaras.push_back(fixo(linha, coluna, seis));
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(47, 6, dezesseis), fixo(47, 82, tres), fixo(47, 87, oito), fixo(47, 102, tres), fixo(47, 114, oito),
                     fixo(49, 6, dezesseis), fixo(49, 65, dezesseis), fixo(49, 102, tres), fixo(49, 114, QString(9, u'*')),
                     fixo(51, 6, tres), fixo(51, 28, QString(5, u'*')), fixo(51, 103, QString(7, u'*')),
                     fixo(51, 127, QString(7, u'*'))});
  // The number stands at 63, 124 here and in the footer, so each kind of page shows it in the same
  // place.
  t.numeroRodape = {calculo(63, 124, numeroImpresso)};

  // Makes the function for one line of the body observation. The index is captured by value
  // because the cell runs long after corpo has returned, when a reference to the parameter would
  // dangle. value() gives an empty text for a piece that does not exist, so a short observation
  // leaves the later lines blank; four pieces of 90 have room for 360 characters.
  auto corpo = [](int de) {
    return [de](const Registro& r) { return Fatias(r.texto(QStringLiteral("OBSERVACOES_CORPO")), 90, 4).value(de); };
  };
  const QString peso = QStringLiteral("#,##0.000");
  l.rodape = junta({
      {
        calculo(36, 7, corpo(0)),
        calculo(37, 7, corpo(1)),
        calculo(38, 7, corpo(2)),
        calculo(39, 7, corpo(3)),
        numero(42, 10, "BASE_ICMS", kValor, Alinhamento::Direita, 15),
        numero(42, 35, "IMPOSTO_ICMS", kValor, Alinhamento::Direita, 15),
        fixo(42, 72, QStringLiteral("0,00")),
        fixo(42, 99, QStringLiteral("0,00")),
        numero(42, 114, "TOTAL_PRODUTOS", kValor, Alinhamento::Direita, 21),
        numero(44, 10, "FRETE", kValor, Alinhamento::Direita, 15),
        fixo(44, 72, QStringLiteral("0,00")),
        numero(44, 91, "VALOR_IPI", kValor, Alinhamento::Direita, 12),
        numero(44, 114, "VALOR_TOTAL", kValor, Alinhamento::Direita, 21),
      },
      campos(47, {{2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {81, "TIPO_FRETE"}, {85, "PLACA_VEICULO"},
                  {107, "CGC_TRANSPORTADORA"}}),
      campos(49, {{2, "ENDERECO_TRANSPORTADORA"}, {64, "CIDADE_TRANSPORTADORA"}, {101, "UF_TRANSPORTADORA"},
                  {107, "INSCRICAO_ESTADUAL_TRANSP"}}),
      {
        campo(51, 4, "QUANTIDADE_VOLUMES"),
        campo(51, 21, "ESPECIE_VOLUMES"),
        numero(51, 103, "PESO_BRUTO", peso, Alinhamento::Direita, 9),
        numero(51, 126, "PESO_LIQUIDO", peso, Alinhamento::Direita, 9),
        calculo(63, 124, numeroImpresso),
      },
  });
  // Hands the database update to executa as a hook, so this form's mark is made by marca and not
  // by code in the entry point.
  l.marcaImpressa = marca;
  return l;
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid. Every caller gets the same object.
const LayoutAvulsa& layoutPandrosa() {
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaPandrosa(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutPandrosa(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
