/*
 * Describes three invoice forms as data and prints each through executa: the main one and those of
 * companies 3 and 7, to which the main layout redirects. A common base sets page, numbering and
 * carry rules, then each builder adds its header statement, items, masks and footer as tables of
 * cells over the invoice's row. What a table cannot express is left to callbacks that query or
 * print directly. Company 7's callback adds two fields to the row that its footer reads later, so
 * it has to run before the footer. Each layout is built once and kept.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Tavrelli.h"

#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Tavrelli.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <QTime>
#include <array>

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
// Shared by the totals, the titles, the item totals and the carried amount, so a change here
// alters the printed width in boxes of all three forms.
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kMarca = QStringLiteral("/*PRG #6418*/");

// The items with the product's observation, its material's lot flag and its line; company 3's form
// reads the line's kind too, its goods before its services.
QString sqlItens(bool comTipo) {
  // A unit code of '0' zeroes the quantity and the unit value but leaves VALOR_TOTAL as stored.
  // The outer joins keep an item whose product, material or line is absent; its observation and
  // lot flag then come back null. Both placeholders are filled together: without the kind they
  // become empty, and the order is the item sequence alone.
  return QStringLiteral(
             "SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,\n"
             "       DECODE(NS.CODIGO_UNIDADE_MEDIDA, '0', 0, NS.QUANTIDADE) QUANTIDADE, NS.PESO,\n"
             "       (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,\n"
             "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,%1\n"
             "       P.OBSERVACAO, M.UTILIZA_LOTE_VALIDADE, L.DESCRICAO NOME_LINHA\n"
             "  FROM ZORDA_MAT.ITEM_NOTA_SERVICO NS, ZORDA_VEN.PRODUTO P, ZORDA_MAT.V_MATERIAL M, ZORDA_VEN.LINHA L\n"
             " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
             "   AND P.Codigo_Produto (+) = NS.Codigo_Produto\n"
             "   AND P.Codigo_Material = M.Codigo_Material (+)\n"
             "   AND P.SEQUENCIAL_LINHA_PRODUTO = L.SEQUENCIAL_LINHA (+)\n"
             " ORDER BY %2NS.SEQUENCIAL_ITEM_NOTA_SERVICO")
      .arg(comTipo ? QStringLiteral(" NS.TIPO,") : QString(), comTipo ? QStringLiteral("NS.TIPO, ") : QString());
}

// Every title of the invoice by its current due date (read after the number renumbered them).
const char* kTitulos = R"(SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZORDA_FIN.TITULO_RECEBER T
 WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
   AND R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO)";

// The client's state registration as the database formats it (the main form's statement carries
// its program tag).
QString inscricaoFormatada(const Registro& r, const QString& marca) {
  // The mark, when given, goes right after Select, with a space to keep it apart from the function
  // call. Each call runs its own query on DUAL, which returns a single row.
  auto q = framework::novaQuery(QStringLiteral("Select ") + (marca.isEmpty() ? QString() : marca + u' ') +
                                QStringLiteral("zorda.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
  q->paramByName(QStringLiteral("inscricao")).setAsString(r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
  q->paramByName(QStringLiteral("tipo_pessoa")).setAsString(r.texto(QStringLiteral("TIPO_PESSOA")));
  q->paramByName(QStringLiteral("uf")).setAsString(r.texto(QStringLiteral("UF_CLIENTE")));
  q->open();
  return q->fieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).asString();
}

// Fixes the mark as empty so that the function takes the row alone, the shape in which
// clienteDasEmpresas hands it to calculo.
QString inscricaoSemMarca(const Registro& r) {
  return inscricaoFormatada(r, QString());
}

// Reads the clock of the machine running the program, not the database's, at the moment the cell
// is computed. The row is unused and is there only to fit calculo.
QString horaLocal(const Registro&) {
  return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

QString cnpjCpf(const Registro& r) {
  return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
}

// A text column of the row without accents, cut to `corte` (0: whole).
Celula limpo(int linha, int coluna, const char* nome, int corte = 0) {
  // Name and cut are captured by value because the cell outlives this call inside a static layout.
  // Accents go first, so the cut counts the characters that will print.
  return calculo(linha, coluna, [c = QString::fromUtf8(nome), corte](const Registro& r) {
    const QString t = rotinas::RetiraAcentos(r.texto(c));
    return corte > 0 ? t.left(corte) : t;
  });
}

// "<code>-<description>" cut to 25, as the continuation pages print the nature of the operation.
Celula naturezaComCodigo(int linha) {
  // The cut applies to the joined text, so a longer code leaves less of the description: "5102-"
  // takes 5 characters and leaves 20.
  return calculo(linha, 1, [](const Registro& r) {
    return (r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")) + u'-' + r.texto(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))).left(25);
  });
}

// Slice `i` of `largura` characters of a text joined into one line (without accents when asked).
Celula fatia(int linha, int coluna, const char* nome, int i, int largura, bool semAcentos) {
  // Slices are measured on the joined text before accents are removed. With a width of 90, slice 2
  // covers characters 180 to 269; a slice beginning past the end is empty, so short texts need no
  // check here.
  return calculo(linha, coluna, [c = QString::fromUtf8(nome), i, largura, semAcentos](const Registro& r) {
    const QString t = framework::TextoEmLinha(r.texto(c)).mid(qsizetype(i) * largura, largura);
    return semAcentos ? rotinas::RetiraAcentos(t) : t;
  });
}

QString numeroDoRodape(const Registro& r) {
  return numeroCorrido(r.numero(QStringLiteral("NUMERO")));
}

// The header statement of the three forms: the entity's name alone, the rural property of the
// agricultural schema (its address without number, its own state registration), the entity joined
// outer; company 3's also reads the ISS of its lines.
std::vector<std::pair<QString, QString>> trocasDoCabecalho(bool nomeDaPropriedade, bool comIss) {
  // Each pair is a piece of the header statement and the text that replaces it, so the first text
  // has to keep the statement's exact spelling, line breaks included. The main form asks for the
  // property's name before the address, the company forms for the address alone. The added (+)
  // keeps a client without an entity in that join.
  std::vector<std::pair<QString, QString>> t = {
      {QStringLiteral("ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE"), QStringLiteral("ENTIDADE.NOME NOME_CLIENTE")},
      {QStringLiteral("PROPRIEDADE_RURAL.ENDERECO || ' ' || PROPRIEDADE_RURAL.NUMERO"),
       nomeDaPropriedade ? QStringLiteral("PROPRIEDADE_RURAL.NOME || '-' || PROPRIEDADE_RURAL.ENDERECO")
                         : QStringLiteral("PROPRIEDADE_RURAL.ENDERECO")},
      {QStringLiteral("PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR"), QStringLiteral("PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL")},
      {QStringLiteral("ZORDA_PEC.PROPRIEDADE_RURAL PROPRIEDADE_RURAL"), QStringLiteral("ZORDA_AGR.PROPRIEDADE_RURAL PROPRIEDADE_RURAL")},
      {QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE\n"),
       QStringLiteral("   AND CLIENTE.ID_ENTIDADE = ENTIDADE.ID_ENTIDADE (+)\n")},
  };
  // The replacement repeats the column it replaces and adds VALOR_ISS after it, which company 3's
  // footer prints. A line of 200.00 at 5 percent adds 200 * (5 / 100) = 10.00 to the sum.
  if (comIss)
    t.push_back({QStringLiteral("ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"),
                 QStringLiteral("ZORDA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
                                "       (SELECT SUM(I.VALOR_TOTAL * (I.ISS / 100)) FROM ZORDA_MAT.ITEM_NOTA_SERVICO I\n"
                                "         WHERE I.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS,\n")});
  return t;
}

// What the three forms share: page, drawn number recorded before the form, header statement, items
// with the product's observation under them, the carry.
LayoutAvulsa base(const char* procedimento, bool empresaPropria) {
  // The flag separates the company forms from the main one: they set the numbering's `sempre`,
  // take a vertical offset of -1 and print the product's observation without accents. The builders
  // override some of these values afterwards, so a change here reaches only the forms that don't.
  LayoutAvulsa l;
  l.procedimento = procedimento;
  l.linhas = 66;
  l.colunas = 166;
  l.lpp.reset();
  l.fonte = printing::TSize::S12cpp;
  l.setup = true;  // a refused set-up is the silent abort
  l.abreAntesDoCabecalho = true;
  l.numeracao.sorteada = true;
  l.numeracao.pulaSeisZeros = true;
  l.numeracao.gravaAntes = true;
  l.numeracao.sempre = empresaPropria;
  l.deslocamentoVertical = empresaPropria ? -1 : 0;
  l.semEmpresa = true;
  l.semTransportadora = QStringLiteral("O PROPRIO");
  l.observacaoDaLinha.campo = QStringLiteral("OBSERVACAO");
  l.observacaoDaLinha.larguras = {55, 100};
  l.observacaoDaLinha.estilo = TTipoFonte::comp17;
  l.observacaoDaLinha.aposItem = true;
  l.observacaoDaLinha.semAcentos = empresaPropria;
  l.larguraDescricao = 36;
  l.quantasDescricao = 5;

  // A reference into the layout being built, so these settings land in `l` itself; a copy would be
  // lost at the return.
  Transporte& t = l.transporte;
  t.quebraAposUltimo = true;
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoSaida = QStringLiteral("A TRANSPORTAR....    ");
  t.textoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  t.colunaEntrada = 1;
  t.mascaraEntrada = kValor;
  return l;
}

// The item line of the main form and company 3's.
Tabela itemDe166() {
  // The condition leaves the code's box empty on an item without a product code, which would
  // otherwise go through the numeric mask.
  Celula codigo = numero(0, 1, "CODIGO_PRODUTO", QStringLiteral("#####"), Alinhamento::Pad, 5);
  codigo.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("CODIGO_PRODUTO")).isNull(); };
  return {
      std::move(codigo),
      campo(0, 48, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 52, "CODIGO_UNIDADE_MEDIDA", 3),
      numero(0, 53, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 65, "VALOR_UNITARIO", QStringLiteral("###,##0.0000"), Alinhamento::Pad, 8),
      numero(0, 79, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 94, "ICMS", QStringLiteral("#0")),
  };
}

// The titles of the main form and company 3's: four, two to a column pair.
void titulosDe166(LayoutAvulsa& l) {
  // The second text names the bind variable that receives the invoice's sequence; it has to match
  // the one written in kTitulos.
  l.titulosProprios = {kTitulos, "SEQUENCIAL_NOTA_SAIDA"};
  l.titulos.vagas = {{17, {2, 17, 31}}, {18, {2, 17, 31}}, {17, {50, 65, 78}}, {18, {50, 65, 78}}};
  l.titulos.celulas = {campo(0, 0, "NUMERO_TITULO"), campo(0, 0, "DATA_VENCIMENTO"),
                       numero(0, 0, "VALOR", kValor, Alinhamento::Pad, 15)};
}

// The masks of a page that carries on, on the main form and company 3's.
Tabela mascarasDe166() {
  // The positions repeat those of the totals, carrier and volume cells in the main form's footer,
  // so that asterisks fill the boxes whose amounts come only on the last page. Moving a footer
  // cell means moving its mask too.
  Tabela m;
  for (int linha : {42, 44})
    for (int coluna : {8, 24, 50, 70, 82})
      m.push_back(fixo(linha, coluna, QStringLiteral("******")));
  const QString dezesseis(16, u'*'), tres = QStringLiteral("***"), sete(7, u'*');
  m.insert(m.end(), {fixo(47, 4, dezesseis), fixo(47, 58, tres), fixo(47, 60, QString(8, u'*')), fixo(47, 75, tres),
                     fixo(49, 4, dezesseis), fixo(49, 48, dezesseis), fixo(49, 71, tres), fixo(49, 75, QString(9, u'*')),
                     fixo(51, 10, tres), fixo(51, 20, QStringLiteral("*****")), fixo(51, 72, sete), fixo(51, 85, sete)});
  return m;
}

// The continuation header of the main form and company 3's: the mark, the number, the nature with
// its code, the client's lines without the state registration (and without the time).
Tabela continuacaoDe166(bool semAcentos, int colunaDatas) {
  // Chooses once between the cleaned and the plain cell for the name, address, district and city.
  // Capturing by reference is enough, as the lambda is used only while this table is being built.
  auto texto = [&](int linha, int coluna, const char* nome) { return semAcentos ? limpo(linha, coluna, nome) : campo(linha, coluna, nome); };
  return {
      fixo(2, 63, QStringLiteral("XX")),
      campo(2, 86, "NUMERO_TEXTO"),
      naturezaComCodigo(7),
      campo(7, 33, "CODIGO_NATUREZA_OPERACAO"),
      texto(10, 2, "NOME_CLIENTE"),
      calculo(10, 63, cnpjCpf),
      campo(10, colunaDatas, "DATA_EMISSAO"),
      texto(12, 2, "ENDERECO_CLIENTE"),
      texto(12, 48, "BAIRRO_CLIENTE"),
      campo(12, 73, "CEP_CLIENTE"),
      campo(12, colunaDatas, "DATA_SAIDA"),
      texto(14, 2, "CIDADE_CLIENTE"),
      campo(14, 45, "FONE_CLIENTE"),
      campo(14, 59, "UF_CLIENTE"),
  };
}

// Whether one of the invoice's products carries an observation and a lot-controlled material.
bool comLote(data::DataSet& itens) {
  // Both conditions must hold on the same item. The loop moves the shared item cursor and leaves
  // it on the match, or at the end when there is none, so code reading items afterwards has to
  // position it again.
  for (itens.first(); !itens.eof(); itens.next())
    if (!itens.fieldByName(QStringLiteral("OBSERVACAO")).isNull() &&
        itens.fieldByName(QStringLiteral("UTILIZA_LOTE_VALIDADE")).asString() == QLatin1String("S"))
      return true;
  return false;
}

// The additional observations: up to `inteira` characters whole in the default font, longer ones
// in four slices of 42 in [comp12], one a line from `linha`.
void observacaoAdicional(printing::TRDprint& rd, const Registro& nota, int linha, int coluna, int inteira, bool semAcentos) {
  if (nota.valor(QStringLiteral("OBSERVACOES_ADICIONAIS")).isNull())
    return;
  // The text is joined and, if asked, cleaned before it is measured, so the limit applies to what
  // really prints.
  QString texto = framework::TextoEmLinha(nota.texto(QStringLiteral("OBSERVACOES_ADICIONAIS")));
  if (semAcentos)
    texto = rotinas::RetiraAcentos(texto);
  if (texto.size() <= inteira) {
    rd.Imp(linha, coluna, texto);
    return;
  }
  // A text of 100 characters prints as 42, 42 and 16 on three lines. The second condition avoids
  // empty slices; four slices hold 168 characters, and what follows them is not printed.
  for (int i = 0; i < 4 && i * 42 < texto.size(); ++i)
    rd.ImpF(linha + i, coluna, texto.mid(i * 42, 42), TTipoFonte::comp12);
}

// Line 54 of the main form: the packaging declaration in one ImpF when a lot-controlled product has
// an observation, else the additional observations.
void linha54(ContextoAvulsa& c) {
  if (comLote(c.itens)) {
    c.rd.ImpF(54, 2,
              saida::declaracaoTavrelliEmUmTexto(framework::LibrarySettings::layoutSetting(QStringLiteral("tavrelli_ponto_devolucao"))),
              TTipoFonte::comp17);
    return;
  }
  observacaoAdicional(c.rd, c.nota, 54, 1, 42, false);
}

// The only one of the three builders that uses the program tag: on the layout, on the numbering
// and on the state registration's query.
LayoutAvulsa montaTavrelli() {
  LayoutAvulsa l = base("ImprimeNotaAvulsaTavrelli", false);
  l.marca = kMarca;
  l.numeracao.marca = kMarca;
  l.numeracao.marcaSemSorteio = true;
  // Pairs a company number with the entry point of its own form. Neither company layout sets
  // redirections, so a redirected print goes no further.
  l.redirecoes = {{3, ImprimeNotaAvulsaTavrelliEmpresa3}, {7, ImprimeNotaAvulsaTavrelliEmpresa7}};
  l.trocasNoCabecalho = trocasDoCabecalho(true, false);
  // The layout keeps only the pointer from constData, so the bytes must live as long as the layout
  // does. A local array that is not static would leave it dangling after the return.
  static const QByteArray itens = sqlItens(false).toUtf8();
  l.itensProprios = {itens.constData(), "SEQ_NOTA"};
  l.cabecalho = junta({
      {
        fixo(2, 63, QStringLiteral("XX")),
        campo(7, 1, "DESCRICAO_NATUREZA_OPERACAO", 25),
        campo(7, 33, "CODIGO_NATUREZA_OPERACAO"),
        campo(10, 2, "NOME_CLIENTE"),
        calculo(10, 63, cnpjCpf),
        campo(10, 86, "DATA_EMISSAO"),
      },
      campos(12, {{2, "ENDERECO_CLIENTE"}, {48, "BAIRRO_CLIENTE"}, {73, "CEP_CLIENTE"}, {86, "DATA_SAIDA"}}),
      campos(14, {{2, "CIDADE_CLIENTE"}, {45, "FONE_CLIENTE"}, {59, "UF_CLIENTE"}}),
      {
        calculo(14, 63, [](const Registro& r) { return inscricaoFormatada(r, kMarca); }),
      },
  });
  titulosDe166(l);
  l.linhaAntesDosItens = 21;
  l.item = itemDe166();
  // A description 36 wide from column 7 ends at 42, clear of the tax situation at 48.
  l.colunaDescricao = 7;
  l.observacaoDaLinha.coluna = 7;

  Transporte& t = l.transporte;
  t.capacidade = 13;
  t.cabecalho = continuacaoDe166(false, 86);
  t.mascaras = mascarasDe166();
  t.numeroRodape = {calculo(63, 5, numeroDoRodape)};

  for (int i = 0; i < 4; ++i)
    l.rodape.push_back(fatia(36 + i, 7, "OBSERVACOES_CORPO", i, 90, false));
  // The slices already in the footer are passed back in as the first table, otherwise the
  // assignment would discard them. A nullptr entry marks a box that no field feeds, where company
  // 3's form prints a fixed 0,00.
  l.rodape = junta({
      l.rodape,
      valores(42, {{8, "BASE_ICMS"}, {24, "IMPOSTO_ICMS"}, {50, nullptr}, {70, nullptr},
                   {82, "TOTAL_PRODUTOS"}}, kValor),
      valores(44, {{8, "FRETE"}, {24, nullptr}, {50, "DESPESAS_ACESSORIAS"}, {70, "VALOR_TOTAL_IPI"},
                   {82, "VALOR_TOTAL"}}, kValor),
      transportadora(47, {4, 58, 60, 75}, 49, {4, 48, 71, 75}, false),
      volumes(51, {10, 20, 72, 85}, QStringLiteral("###.000")),
  });
  l.secaoPropria = linha54;
  return l;
}

// Company 3's withheld taxes from line 54: the law's title when there are any, one a line from 55.
void retencoes(ContextoAvulsa& c) {
  // Types 1, 2 and 11 are left out. The rate is part of the grouping, so one tax charged at two
  // rates gives two lines, each with its own sum.
  auto q = framework::novaQuery(QStringLiteral(
      "SELECT I.DESCRICAO, T.ALIQUOTA, SUM(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO\n"
      "  FROM ZORDA_FIS.TRIBUTACAO_SAIDA T, ZORDA_FIS.TIPO_IMPOSTO I\n"
      " WHERE T.TIPO_IMPOSTO = I.CODIGO_TIPO_IMPOSTO\n"
      "   AND T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
      "   AND I.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 11)\n"
      " GROUP BY I.DESCRICAO, T.ALIQUOTA"));
  q->paramByName(QStringLiteral("SEQUENCIAL_NOTA")).setValue(c.nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->open();
  // Tested before the loop moves the cursor, so the title appears only when at least one tax
  // follows it.
  if (!q->eof())
    c.rd.Imp(54, 2, QStringLiteral("RETENCAO CONFORME LEI 10833/2003"));
  int linha = 55;
  for (; !q->eof(); q->next(), ++linha) {
    // A new record is taken from the query's current row on each pass, which gives the tax's
    // columns the same mask handling as the invoice's.
    const Registro r(q.get());
    c.rd.Imp(linha, 2, r.texto(QStringLiteral("DESCRICAO")));
    c.rd.Imp(linha, 14, r.pelaMascara(QStringLiteral("ALIQUOTA"), QStringLiteral("##0.00%")));
    // The masked amount is padded to 10 characters, so that amounts of different lengths end in
    // the same column.
    c.rd.Imp(linha, 22, PreencheEsquerda(r.pelaMascara(QStringLiteral("IMPOSTO_DEBITADO"), kValor), 10));
  }
  q->close();
}

// The client lines of the company forms from `linha`, every second line: name, address, district and
// city cleaned, the tax id, the registration without the mark and the time of printing computed.
Tabela clienteDasEmpresas(int linha, const std::array<int, 3>& c1, const std::array<int, 4>& c2,
                          const std::array<int, 5>& c3) {
  // Company 3 starts at 10 and prints on 10, 12 and 14; company 7 starts at 12 and prints on 12,
  // 14 and 16. The arrays follow the order of the cells, the last one being city, phone, state,
  // registration and time. A column left out of a braced list would still compile and become 0.
  return {
      limpo(linha, c1[0], "NOME_CLIENTE"),
      calculo(linha, c1[1], cnpjCpf),
      campo(linha, c1[2], "DATA_EMISSAO"),
      limpo(linha + 2, c2[0], "ENDERECO_CLIENTE"),
      limpo(linha + 2, c2[1], "BAIRRO_CLIENTE"),
      campo(linha + 2, c2[2], "CEP_CLIENTE"),
      campo(linha + 2, c2[3], "DATA_SAIDA"),
      limpo(linha + 4, c3[0], "CIDADE_CLIENTE"),
      campo(linha + 4, c3[1], "FONE_CLIENTE"),
      campo(linha + 4, c3[2], "UF_CLIENTE"),
      calculo(linha + 4, c3[3], inscricaoSemMarca),
      calculo(linha + 4, c3[4], horaLocal),
  };
}

// Differs from the main form in splitting goods from services: the item statement also reads TIPO
// and sorts by it first, and the services get a block of their own below the goods.
LayoutAvulsa montaEmpresa3() {
  LayoutAvulsa l = base("ImprimeNotaAvulsaTavrelliEmpresa3", true);
  l.trocasNoCabecalho = trocasDoCabecalho(false, true);
  static const QByteArray itens = sqlItens(true).toUtf8();
  l.itensProprios = {itens.constData(), "SEQ_NOTA"};
  l.cabecalho = junta({
      {fixo(2, 63, QStringLiteral("XX")), limpo(7, 1, "DESCRICAO_NATUREZA_OPERACAO", 25),
       campo(7, 33, "CODIGO_NATUREZA_OPERACAO")},
      clienteDasEmpresas(10, {2, 63, 85}, {2, 48, 73, 85}, {2, 45, 59, 63, 85}),
  });
  titulosDe166(l);
  l.linhaAntesDosItens = 21;
  l.item = itemDe166();
  l.colunaDescricao = 7;
  l.observacaoDaLinha.coluna = 7;
  BlocoServicos& s = l.servicos;
  s.campoTipo = QStringLiteral("TIPO");
  s.linha = 34;
  s.ultimaLinha = 38;
  s.linhaAposQuebra = 35;
  s.coluna = 2;
  s.larguraInteira = 68;
  s.larguras = {68, 68, 200};

  Transporte& t = l.transporte;
  t.capacidade = 8;
  t.cabecalho = continuacaoDe166(true, 85);
  t.mascaras = mascarasDe166();
  t.mascaras.push_back(fixo(36, 82, QStringLiteral("*****")));
  t.mascaras.push_back(fixo(38, 82, QStringLiteral("*****")));
  t.numeroRodape = {calculo(63, 5, numeroDoRodape)};

  for (int i = 0; i < 4; ++i)
    l.rodape.push_back(fatia(30 + i, 7, "OBSERVACOES_CORPO", i, 90, true));
  // Appended after the four observation slices. The carrier's cells are written out one by one
  // because its name, address and city go through `limpo`, while the tax id, plate and
  // registration print as stored.
  l.rodape.insert(l.rodape.end(),
                  {numero(37, 82, "VALOR_ISS", kValor), numero(39, 82, "TOTAL_ITENS_SERVICOS", kValor),
                   numero(42, 8, "BASE_ICMS", kValor), numero(42, 24, "IMPOSTO_ICMS", kValor), fixo(42, 50, QStringLiteral("0,00")),
                   fixo(42, 70, QStringLiteral("0,00")), numero(42, 82, "TOTAL_ITENS_PRODUTOS", kValor),
                   numero(44, 8, "FRETE", kValor), fixo(44, 24, QStringLiteral("0,00")), numero(44, 50, "DESPESAS_ACESSORIAS", kValor),
                   numero(44, 70, "VALOR_TOTAL_IPI", kValor), numero(44, 82, "TOTAL_PRODUTOS", kValor),
                   limpo(47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"), campo(47, 58, "TIPO_FRETE"), campo(47, 60, "PLACA_VEICULO"),
                   campo(47, 75, "CGC_TRANSPORTADORA"), limpo(49, 4, "ENDERECO_TRANSPORTADORA"), limpo(49, 48, "CIDADE_TRANSPORTADORA"),
                   campo(49, 71, "UF_TRANSPORTADORA"), campo(49, 75, "INSCRICAO_ESTADUAL_TRANSP"), campo(51, 10, "QUANTIDADE_VOLUMES"),
                   campo(51, 20, "ESPECIE_VOLUMES"), numero(51, 72, "PESO_BRUTO", QStringLiteral("###.000")),
                   numero(51, 85, "PESO_LIQUIDO", QStringLiteral("###.000"))});
  // Withheld taxes take the lines from 54 on, where the main form prints its declaration or the
  // additional observations; this form prints neither of those.
  l.secaoPropria = retencoes;
  return l;
}

// Company 7's totals of tax type 11 (none: 0), on the invoice's row.
void impostoTipo11(Registro& nota) {
  auto q = framework::novaQuery(QStringLiteral(
      "SELECT TS.BASE_CALCULO, TS.IMPOSTO_DEBITADO\n"
      "  FROM ZORDA_FIS.TRIBUTACAO_SAIDA TS\n"
      " WHERE TS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
      "   AND TS.TIPO_IMPOSTO = 11"));
  q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.numero(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->open();
  nota.define(QStringLiteral("BASE_CALCULO_11"), q->eof() ? 0.0 : q->fieldByName(QStringLiteral("BASE_CALCULO")).asFloat());
  nota.define(QStringLiteral("IMPOSTO_DEBITADO_11"), q->eof() ? 0.0 : q->fieldByName(QStringLiteral("IMPOSTO_DEBITADO")).asFloat());
}

// Line 53 of company 7's form: the additional observations unless a lot-controlled product has an
// observation (then nothing).
void linha53(ContextoAvulsa& c) {
  // The shorter limit of 41 belongs to a text starting at column 2. One of 42 characters therefore
  // goes to the small font, as a single slice.
  if (!comLote(c.itens))
    observacaoAdicional(c.rd, c.nota, 53, 2, 41, true);
}

// Has a page geometry of its own, so it shares neither the item line nor the masks of the other
// two. It also sets no titles, no continuation header and no footer number.
LayoutAvulsa montaEmpresa7() {
  LayoutAvulsa l = base("ImprimeNotaAvulsaTavrelliEmpresa7", true);
  l.trocasNoCabecalho = trocasDoCabecalho(false, false);
  static const QByteArray itens = sqlItens(false).toUtf8();
  l.itensProprios = {itens.constData(), "SEQ_NOTA"};
  // Has to run before the footer prints, since BASE_CALCULO_11 and IMPOSTO_DEBITADO_11 come from
  // this step and not from the header statement.
  l.preparaNota = impostoTipo11;
  l.cabecalho = junta({
      {limpo(9, 2, "DESCRICAO_NATUREZA_OPERACAO", 25), campo(9, 30, "CODIGO_NATUREZA_OPERACAO")},
      clienteDasEmpresas(12, {2, 62, 85}, {2, 53, 71, 85}, {2, 39, 58, 63, 86}),
  });
  l.linhaAntesDosItens = 18;
  l.item = {
      numero(0, 57, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
      numero(0, 69, "VALOR_UNITARIO", QStringLiteral("###,##0.0000"), Alinhamento::Pad, 8),
      numero(0, 81, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
  };
  l.colunaDescricao = 14;
  // Replaces the 36 set in base: 40 characters from column 14 end at 53, short of the quantity at
  // 57.
  l.larguraDescricao = 40;
  l.observacaoDaLinha.coluna = 5;

  Transporte& t = l.transporte;
  t.capacidade = 19;
  // Replaces base's column 1, so the amount carried in starts at the same column 28 as the text
  // carried out.
  t.colunaEntrada = 28;
  const QString dez(10, u'*');
  t.mascaras = {fixo(44, 2, dez),           fixo(44, 19, dez),          fixo(44, 72, QString(19, u'*')),
                fixo(47, 2, QString(40, u'*')), fixo(47, 56, QStringLiteral("*")), fixo(47, 59, dez),
                fixo(47, 76, QString(12, u'*')), fixo(49, 2, QString(40, u'*')), fixo(49, 50, QString(21, u'*')),
                fixo(49, 73, QStringLiteral("**")), fixo(49, 76, QString(13, u'*')), fixo(51, 2, QString(7, u'*')),
                fixo(51, 12, QString(7, u'*')), fixo(51, 70, dez),          fixo(51, 85, dez)};

  for (int i = 0; i < 4; ++i)
    l.rodape.push_back(fatia(39 + i, 5, "OBSERVACOES_CORPO", i, 90, true));
  l.rodape.insert(l.rodape.end(),
                  {numero(44, 6, "BASE_CALCULO_11", kValor), numero(44, 21, "IMPOSTO_DEBITADO_11", kValor),
                   numero(44, 75, "VALOR_TOTAL", kValor), limpo(47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"), campo(47, 56, "TIPO_FRETE"),
                   campo(47, 59, "PLACA_VEICULO"), campo(47, 77, "CGC_TRANSPORTADORA"), limpo(49, 2, "ENDERECO_TRANSPORTADORA"),
                   limpo(49, 50, "CIDADE_TRANSPORTADORA"), campo(49, 73, "UF_TRANSPORTADORA"),
                   campo(49, 77, "INSCRICAO_ESTADUAL_TRANSP"), campo(51, 6, "QUANTIDADE_VOLUMES"), campo(51, 15, "ESPECIE_VOLUMES"),
                   numero(51, 71, "PESO_BRUTO", QStringLiteral("###.000")), numero(51, 86, "PESO_LIQUIDO", QStringLiteral("###.000"))});
  l.secaoPropria = linha53;
  return l;
}

}  // namespace

// The static local is built on the first call and lives until the program ends, so callers may
// keep the reference. Its initialization is thread-safe, and later calls return the same object.
const LayoutAvulsa& layoutTavrelli() {
  static const LayoutAvulsa l = montaTavrelli();
  return l;
}

const LayoutAvulsa& layoutTavrelliEmpresa3() {
  static const LayoutAvulsa l = montaEmpresa3();
  return l;
}

const LayoutAvulsa& layoutTavrelliEmpresa7() {
  static const LayoutAvulsa l = montaEmpresa7();
  return l;
}

// The starting point for this invoice; the layout it passes on carries the redirections for
// companies 3 and 7.
void ImprimeNotaAvulsaTavrelli(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutTavrelli(), owner, impressora);
}

// Can be called directly, and is also the target the main layout stores for company 3, so its
// signature has to stay the same as the others'.
void ImprimeNotaAvulsaTavrelliEmpresa3(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutTavrelliEmpresa3(), owner, impressora);
}

void ImprimeNotaAvulsaTavrelliEmpresa7(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutTavrelliEmpresa7(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
