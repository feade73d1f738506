/*
 * Describes the Halvisca form as data rather than drawing it: monta fills one LayoutAvulsa with
 * the header and item statements, the positioned cells, the carry settings and the foot, and
 * ImprimeNotaAvulsaHalvisca hands it to the shared executa. The cells hold field names or small
 * functions of a Registro, so the values are looked up from a record and not when the layout is
 * built. The header cells come in two versions, one for the first form and one for the forms that
 * follow a carry. The novo flag switches the procedure name, the item statement and the item
 * columns together. The finished layout is a static object shared by every call.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Halvisca.h"

#include "printing/layouts/standalone/halvisca.h"

#include "framework/LibrarySettings.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
// Mask shared by the item totals, the brought-forward sum and the amounts at the foot, so they all
// show two decimals.
const QString kValor = QStringLiteral("###,###,##0.00");

// The rural property of the host's current standalone invoice.
const char* sqlPropriedade() {
  // A missing district, city or state comes back as a dot, and a missing state registration falls
  // back on the producer's. The address, postal code and cnpj stay null when they are null; for
  // the cnpj this matters, because its absence is tested separately when the values are bound.
  return R"(SELECT endereco, NVL(bairro, '.') bairro, NVL(inscricao_estadual, inscricao_produtor) inscricao_produtor,
       NVL(cidade, '.') cidade, cep, NVL(uf, '.') uf, cnpj
  FROM ZORDA_COOP.PROPRIEDADE_RURAL
 WHERE ID_PROPRIEDADE_RURAL = :id_propriedade)";
}

// One row per selected invoice, whatever its origin, the address group from the client or, when
// :tem_propriedade is 1, from the property's values bound as parameters.
const char* sqlNotas() {
  // The selection is read from ZORDA.CLAUSULA_IN under key 0, so those rows must be in place
  // before the statement opens. The outer joins keep invoices without a carrier or client type,
  // while the order category is an inner join and has to exist. For a client of state 'EX' the
  // document and phone are blank even when a property supplies the address; the postal code, state
  // and registration are blank only without one. A freight type other than 'C', null included,
  // prints as 2.
  return R"(SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.ESPECIE,
       NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL,
       NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,
       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,
       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.VALOR_IPI,
       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,
       NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.PLACA_VEICULO,
       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.TIPO_PESSOA,
       DECODE(:tem_propriedade, 1, :endereco, CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_CLIENTE,
       DECODE(:tem_propriedade, 1, :bairro, CLIENTE.BAIRRO) BAIRRO_CLIENTE,
       DECODE(:tem_propriedade, 1, :inscricao_produtor, DECODE(CLIENTE.UF, 'EX', '', CLIENTE.INSCRICAO_ESTADUAL))
         INSCRICAO_ESTADUAL_CLIENTE,
       DECODE(:tem_propriedade, 1, :cidade, CLIENTE.CIDADE) CIDADE_CLIENTE,
       DECODE(:tem_propriedade, 1, :cep, DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CEP)) CEP_CLIENTE,
       DECODE(:tem_propriedade, 1, :uf, DECODE(CLIENTE.UF, 'EX', '', CLIENTE.UF)) UF_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', '', DECODE(:tem_cnpj, 1, :cnpj, CLIENTE.CGC)) CGC_CLIENTE,
       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.FONE) FONE_CLIENTE,
       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,
       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,
       DECODE(NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA, NULL, '', TRANSPORTADORA.RAZAO_SOCIAL) RAZAO_SOCIAL_TRANSPORTADORA,
       TRANSPORTADORA.ENDERECO || ' ' || TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,
       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,
       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,
       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA,
       CATEGORIA_PEDIDO.DESCRICAO DESCRICAO_CATEGORIA,
       ZORDA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,
       ZORDA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,
       ZORDA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,
       ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,
       ZORDA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,
       ZORDA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,
       ZORDA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI
  FROM ZORDA_MAT.NOTA_SAIDA NOTA_SAIDA, ZORDA_FIN.CLIENTE CLIENTE, ZORDA_VEN.TRANSPORTADORA TRANSPORTADORA,
       ZORDA_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO, ZORDA_FIN.TIPO_CLIENTE TIPO_CLIENTE
 WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE
   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+)
   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)
   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0))";
}

// The property's values into the header statement (none: the client's own address).
void parametrosDaPropriedade(data::Query& cab) {
  // The property is looked up from the current host form, not from an invoice, so one address
  // serves every invoice of the selection. All the parameters are bound whether or not a row is
  // found, since the header statement names them all.
  auto prop = framework::novaQuery(QString::fromUtf8(sqlPropriedade()));
  prop->paramByName(QStringLiteral("id_propriedade")).setValue(framework::IdPropriedadeDaTela(framework::F_Nota_Avulsa_Corrente.get()));
  prop->open();
  // Taken once, before any field is read: without a row, valor returns empty texts and never
  // touches the query.
  const bool tem = !prop->eof();
  auto valor = [&](const char* campo) {
    return tem ? prop->fieldByName(QLatin1String(campo)).asString() : QString();
  };
  cab.paramByName(QStringLiteral("tem_propriedade")).setValue(tem ? 1 : 0);
  // Each name serves twice, as a column of sqlPropriedade and as a parameter of sqlNotas, so a
  // rename has to be made in both statements.
  for (const char* campo : {"endereco", "bairro", "inscricao_produtor", "cidade", "cep", "uf"})
    cab.paramByName(QLatin1String(campo)).setAsString(valor(campo));
  const QString cnpj = valor("cnpj");
  // The document has a flag of its own. A property found without a cnpj gives tem_propriedade 1
  // and tem_cnpj 0, which prints the property's address together with the client's CGC.
  cab.paramByName(QStringLiteral("tem_cnpj")).setValue(cnpj.isEmpty() ? 0 : 1);
  cab.paramByName(QStringLiteral("cnpj")).setAsString(cnpj);
}

// The invoice's lines, then its ICMS-group observations (ID_ITEM_SAIDA_PRODUTO 0, every other
// column 0 or null).
QString sqlItens(bool novo) {
  // The two tax columns are added to both halves of the union, real values in the first and zeros
  // in the second, because UNION ALL needs the same columns in the same order on each side.
  const QString ipi = novo ? QStringLiteral(" NS.IPI ALIQUOTA_IPI, NS.IPI_VALOR VALOR_IPI,") : QString();
  const QString ipiZero = novo ? QStringLiteral(" 0 ALIQUOTA_IPI, 0 VALOR_IPI,") : QString();
  // DISTINCT prints an observation once even when several items share the tax group it comes from,
  // and blank observations are filtered out. The outer SELECT allows the CASE in ORDER BY, which
  // Oracle does not accept directly on a union. It sorts identifier 0 last: items 7 and 9 with one
  // observation come out as 7, 9, 0.
  return QStringLiteral(
             "SELECT V.* FROM (\n"
             "SELECT NULL OBSERVACAO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, NS.CODIGO_SITUACAO_TRIBUTARIA,\n"
             "       NS.CODIGO_UNIDADE_MEDIDA, NS.QUANTIDADE, NS.VALOR_UNITARIO, NS.DESCRICAO NOME_PRODUTO, NS.ICMS ALIQUOTA_ICMS,%1\n"
             "       NS.VALOR_TOTAL VALOR_TOTAL_PRODUTO, NS.CODIGO_PRODUTO\n"
             "  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS\n"
             " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota\n"
             "UNION ALL\n"
             "SELECT DISTINCT ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACAO, 0 ID_ITEM_SAIDA_PRODUTO, NULL CODIGO_SITUACAO_TRIBUTARIA,\n"
             "       NULL CODIGO_UNIDADE_MEDIDA, 0 QUANTIDADE, 0 VALOR_UNITARIO, NULL NOME_PRODUTO, 0 ALIQUOTA_ICMS,%2\n"
             "       0 VALOR_TOTAL_PRODUTO, NULL CODIGO_PRODUTO\n"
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
             "   AND TO_CHAR(ITEM_GRUPO_ICMS.DESTINO) = TO_CHAR(E.CODIGO_REGIAO_UF)\n"
             "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL\n"
             ") V\n"
             " ORDER BY CASE WHEN V.ID_ITEM_SAIDA_PRODUTO = 0 THEN 1 ELSE 0 END, V.ID_ITEM_SAIDA_PRODUTO")
      .arg(ipi, ipiZero);
}

// The first title of the invoice, with the form number in front of the part after its "-".
QString linhaDoTitulo(const Registro& nota) {
  // Runs its own query each time the cell is evaluated. Ordering by due date makes the first row
  // the earliest title, and only that row is read.
  auto q = framework::novaQuery(QStringLiteral(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR\n"
      "  FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_FIN.TITULO_RECEBER T\n"
      " WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
      "   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
      " ORDER BY T.DATA_VENCIMENTO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->open();
  // An invoice without titles gives an empty text, so not even the caption is printed.
  if (q->eof())
    return {};
  const QString titulo = q->fieldByName(QStringLiteral("NUMERO_TITULO")).asString();
  // Only the first dash counts. With form number 1234, title "987-A" prints as "1234-A", and title
  // "987", having no dash, is kept whole as "1234-987".
  const qsizetype traco = titulo.indexOf(u'-');
  return QStringLiteral("Titulo : ") + nota.pelaMascara(QStringLiteral("NUMERO"), QStringLiteral("0")) + u'-' +
         (traco < 0 ? titulo : titulo.mid(traco + 1)) + QStringLiteral("  VENC : ") +
         q->fieldByName(QStringLiteral("DATA_VENCIMENTO")).asString() + QStringLiteral(" Valor : ") +
         q->fieldByName(QStringLiteral("VALOR")).asString();
}

// Used at the top and at the foot, on carried forms too, so the number has the same format
// wherever it appears.
QString numeroImpresso(const Registro& r) {
  return numeroCorrido(r.numero(QStringLiteral("NUMERO")));
}

// The record is ignored; the text comes from the layout setting, which is read when the cell is
// evaluated, so a changed setting does not require rebuilding the static layout.
QString postoFiscal(const Registro&) {
  return QStringLiteral("CODIGO DO POSTO FISCAL: ") + framework::LibrarySettings::layoutSetting(QStringLiteral("halvisca_posto_fiscal"));
}

// A rate: the mask's digits when there is a value ("0%"), the percent sign alone for a null.
Celula taxa(int coluna, const char* nome, int largura) {
  // The lambda keeps its own QString of the name, as it outlives this call.
  return alinhada(calculo(0, coluna,
                          [c = QString::fromUtf8(nome)](const Registro& r) {
                            const QVariant v = r.valor(c);
                            return v.isNull() ? QStringLiteral("%") : printing::formatNumber(v.toDouble(), QStringLiteral("0%"));
                          }),
                  Alinhamento::Direita, largura);
}

// With continuacao set, the cells are for a form that follows a carry: the postal code is split
// here and the title line is left out.
Tabela cabecalho(bool continuacao) {
  // The departure moment is spread over two rows of column 126. Row 15 takes the text from its
  // eleventh character on, so "05/03/2024 14:30" puts the date on row 13 and " 14:30" on row 15.
  // This relies on the date text being ten characters long.
  Tabela t = junta({
      {
          fixo(3, 104, QStringLiteral("X")),
          calculo(3, 130, numeroImpresso),
          campo(8, 24, "DESCRICAO_NATUREZA_OPERACAO", 25),
          campo(8, 50, "CODIGO_NATUREZA_OPERACAO"),
          calculo(11, 24,
                  [](const Registro& r) {
                    // Code and name share one cell, so the name follows a code of any length
                    // directly, as in "123- NAME".
                    return r.texto(QStringLiteral("CODIGO_CLIENTE")) + QStringLiteral("- ") +
                           r.texto(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
                  }),
          campo(11, 101, "CGC_CLIENTE"),
          campo(11, 126, "DATA_EMISSAO"),
          campo(13, 24, "ENDERECO_CLIENTE"),
          campo(13, 81, "BAIRRO_CLIENTE"),
          continuacao ? calculo(13, 109,
                                [](const Registro& r) {
                                  // Expects the eight digits without punctuation: "80010000"
                                  // becomes "80010-000".
                                  const QString cep = r.texto(QStringLiteral("CEP_CLIENTE"));
                                  return cep.mid(0, 5) + u'-' + cep.mid(5, 3);
                                })
                      : campo(13, 109, "CEP_CLIENTE"),
          campo(13, 126, "DATA_SAIDA", 10),
      },
      campos(15,
             {{24, "CIDADE_CLIENTE"}, {75, "FONE_CLIENTE"}, {92, "UF_CLIENTE"}, {102, "INSCRICAO_ESTADUAL_CLIENTE"}}),
      {
          calculo(15, 126, [](const Registro& r) { return r.texto(QStringLiteral("DATA_SAIDA")).mid(10, 20); }),
      },
  });
  // Kept off the carried forms, which also saves running the title query again for each of them.
  if (!continuacao)
    t.push_back(calculo(16, 45, linhaDoTitulo));
  return t;
}

}  // namespace

namespace halvisca {

// Everything that depends on novo must change together: the extra tax cells read fields that only
// the matching item statement returns.
LayoutAvulsa monta(bool novo) {
  LayoutAvulsa l;
  l.procedimento = novo ? "ImprimeNotaAvulsaHalviscaNovo" : "ImprimeNotaAvulsaHalvisca";
  // 68 lines at 8 per inch make a form 8.5 inches long.
  l.linhas = 68, l.colunas = 80, l.lpp = printing::TLinha::Oito, l.fonte = printing::TSize::S17cpp, l.setup = false;
  l.numeracao.sorteada = true, l.numeracao.pulaSeisZeros = true, l.numeracao.gravaAntes = true;
  // These two belong together, since sqlNotas has parameters that only parametrosDaPropriedade
  // fills.
  l.cabecalhoProprio = {sqlNotas(), ""}, l.parametrosCabecalho = parametrosDaPropriedade;
  // The layout stores a bare pointer into this text, so the bytes are static; a temporary would
  // leave the pointer dangling once monta returns.
  static const QByteArray itens[2] = {sqlItens(false).toUtf8(), sqlItens(true).toUtf8()};
  l.itensProprios = {itens[novo ? 1 : 0].constData(), "sequencial_nota"};
  l.campoDescricao = QStringLiteral("NOME_PRODUTO"), l.cabecalho = cabecalho(false);

  l.linhaAntesDosItens = 18;
  // The newer form moves the columns to the left to make room for the two IPI cells: the total
  // goes from column 120 to 111 and the ICMS rate from 133 to 123.
  l.item = {
      numero(0, 24, "CODIGO_PRODUTO", QString(), Alinhamento::Direita, 7),
      campo(0, novo ? 80 : 89, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, novo ? 88 : 93, "CODIGO_UNIDADE_MEDIDA"),
      numero(0, novo ? 88 : 95, "QUANTIDADE", QStringLiteral(",0.00"), Alinhamento::Direita, 10),
      numero(0, novo ? 96 : 105, "VALOR_UNITARIO", QStringLiteral("#,##0.00####"), Alinhamento::Direita, 12),
      numero(0, novo ? 111 : 120, "VALOR_TOTAL_PRODUTO", kValor, Alinhamento::Direita, 11),
      taxa(novo ? 123 : 133, "ALIQUOTA_ICMS", novo ? 3 : 5),
  };
  if (novo) {
    l.item.push_back(taxa(127, "ALIQUOTA_IPI", 3));
    l.item.push_back(numero(0, 129, "VALOR_IPI", QStringLiteral("###,##0.00"), Alinhamento::Direita, 9));
  }
  // The description begins after the product code, which fills columns 24 to 30, and its 40
  // characters end at column 72, before the tax situation at 80 or 89.
  l.colunaDescricao = 33, l.larguraDescricao = 40, l.quantasDescricao = 5;
  // Only the rows of the second half of the item statement have this field filled; item rows carry
  // a null there.
  l.observacaoDaLinha.campo = QStringLiteral("OBSERVACAO"), l.observacaoDaLinha.coluna = 24;
  l.observacaoDaLinha.larguras = {55, 100}, l.observacaoDaLinha.estilo = printing::TTipoFonte::comp17;

  Transporte& t = l.transporte;
  // The item area has to end above row 35, where the first line of the body observations is
  // printed, so check that row before raising the capacity.
  t.capacidade = 14;
  t.quebraAposUltimo = true;
  // Observation rows have 0 in this column and so leave the carried sum unchanged.
  t.coluna = QStringLiteral("VALOR_TOTAL_PRODUTO");
  t.linhasAteSaida = 2;
  t.linhaAposQuebra = 17;
  t.cabecalho = cabecalho(true);
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 32;
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.mascaraEntrada = kValor;
  const QString seis(6, u'*'), dezesseis(16, u'*'), sete(7, u'*');
  // A carried form has no totals yet, so asterisks go on the rows where the last form prints its
  // amounts.
  for (int coluna : {24, 52, 72, 94, 115})
    t.mascaras.push_back(fixo(41, coluna, seis));
  for (int coluna : {24, 52, 94, 115})
    t.mascaras.push_back(fixo(43, coluna, seis));
  // The word on row 50 and the fiscal post on row 53 are not masked: they repeat the cells of the
  // foot at the same positions, so a change in one place needs the other.
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(46, 24, dezesseis), fixo(46, 95, QStringLiteral("***")), fixo(46, 114, QString(8, u'*')),
                     fixo(48, 24, dezesseis), fixo(48, 81, sete), fixo(48, 114, QString(9, u'*')),
                     fixo(50, 30, QStringLiteral("***")), fixo(50, 46, QString(5, u'*')), fixo(50, 83, sete), fixo(50, 102, sete),
                     fixo(50, 119, sete), fixo(50, 64, QStringLiteral("DIVERSAS")), calculo(53, 78, postoFiscal)});
  t.numeroRodape = {calculo(64, 124, numeroImpresso)};

  // Slice i of the observation text after TextoEmLinha, 80 characters wide: corpo(1) starts at
  // character 80. The four slices used below cover 320 characters and the rest is not printed; a
  // slice past the end is empty. The index is captured by value because the cell outlives the
  // loop-free call that made it.
  auto corpo = [](int i) {
    return [i](const Registro& r) { return framework::TextoEmLinha(r.texto(QStringLiteral("OBSERVACOES_CORPO"))).mid(i * 80, 80); };
  };
  const QString peso = QStringLiteral("#,##0.000");
  // Both totals start at column 105 with a width of 21, so they end in the same column one above
  // the other. The IPI amount is the one stored on the invoice, not the VALOR_TOTAL_IPI computed
  // by the statement, and the "0,00" on row 43 is fixed text with no field behind it.
  l.rodape = junta({
      {
        calculo(35, 33, corpo(0)),
        calculo(36, 33, corpo(1)),
        calculo(37, 33, corpo(2)),
        calculo(38, 33, corpo(3)),
        numero(41, 24, "BASE_ICMS", kValor, Alinhamento::Direita, 15),
        numero(41, 41, "IMPOSTO_ICMS", kValor, Alinhamento::Direita, 15),
        numero(41, 72, "BASE_ICMS_SUBSTITUICAO", kValor, Alinhamento::Direita, 15),
        numero(41, 102, "IMPOSTO_ICMS_SUBSTITUICAO", kValor, Alinhamento::Direita, 15),
        numero(41, 105, "TOTAL_PRODUTOS", kValor, Alinhamento::Direita, 21),
        numero(43, 24, "FRETE", kValor, Alinhamento::Direita, 15),
        fixo(43, 52, QStringLiteral("0,00")),
        numero(43, 94, "VALOR_IPI", kValor, Alinhamento::Direita, 12),
        numero(43, 105, "VALOR_TOTAL", kValor, Alinhamento::Direita, 21),
      },
      campos(46, {{24, "RAZAO_SOCIAL_TRANSPORTADORA"}, {91, "TIPO_FRETE"}, {95, "PLACA_VEICULO"},
                  {109, "UF_TRANSPORTADORA"}, {114, "CGC_TRANSPORTADORA"}}),
      campos(48, {{24, "ENDERECO_TRANSPORTADORA"}, {81, "CIDADE_TRANSPORTADORA"}, {114, "INSCRICAO_ESTADUAL_TRANSP"}}),
      {
        campo(50, 30, "QUANTIDADE_VOLUMES"),
        campo(50, 46, "ESPECIE_VOLUMES"),
        fixo(50, 64, QStringLiteral("DIVERSAS")),
        numero(50, 102, "PESO_BRUTO", peso, Alinhamento::Direita, 9),
        numero(50, 119, "PESO_LIQUIDO", peso, Alinhamento::Direita, 9),
        calculo(53, 78, postoFiscal),
        calculo(64, 124, numeroImpresso),
      },
  });
  return l;
}

}  // namespace halvisca

// Built at the first call and kept for the life of the program, so the reference stays valid and
// callers share one unchangeable object.
const LayoutAvulsa& layoutHalvisca() {
  static const LayoutAvulsa l = halvisca::monta(false);
  return l;
}

void ImprimeNotaAvulsaHalvisca(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutHalvisca(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
