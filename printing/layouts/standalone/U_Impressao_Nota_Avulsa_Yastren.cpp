/*
 * Describes two closely related invoice pages through one builder and has executa print them.
 * monta reads a Pontos for the lines and columns that differ, and its empresa6 flag for
 * differences that are more than a position, such as the item table and the page capacity.
 * montaYastren adds the redirection that sends a company 6 selection to the second form. Each
 * description is built on first use and then kept; linhaDeVencimentos and linhaDeProduto are
 * called back with the invoice or item being printed.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Yastren.h"

#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <limits>

namespace zorda::layouts::avulsa {

namespace {

using namespace celulas;
using printing::TTipoFonte;
// This string and the next are namespace objects read by monta, so neither layout function should
// be called from a static initialiser in another file: the strings might not be constructed yet.
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kTituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");

// What sets the two forms apart (positions of the company-6 form in the second member).
struct Pontos {
  // Also chooses the set-up, the marker, the item table, the capacity and the due-dates section in
  // monta, not just positions.
  bool empresa6;
  int xx;
  int natureza, codigo;                          // line 9
  int nome, documento, emissao;                  // line 12
  int endereco, bairro, cep, saida;              // line 14
  int cidade, fone, uf, inscricao;               // line 16
  int corpo;                                     // body observation, lines 35 and 36
  // Used for the footer fields and for their asterisks alike, so one change here moves both.
  int transportadora[4], endereco2[4], volumes[4];  // lines 44, 46 and 48
  int linhaResumo, colunaTitulo, aposResumo, adicional, classificacao;
};

// Values are matched to the fields of Pontos by order alone. A field added in the middle shifts
// the integers after it without a compile error, so both tables must be edited with the struct.
const Pontos kYastren = {false, 106, 2, 49, 2, 104, 148, 4, 90, 124, 148, 4, 66, 95, 106, 2,
                         {2, 98, 102, 128}, {2, 82, 120, 128}, {12, 20, 116, 142}, 50, 2, 53, 2, 2};
const Pontos kEmpresa6 = {true, 108, 5, 50, 5, 105, 148, 5, 90, 124, 148, 5, 66, 96, 106, 4,
                          {4, 100, 104, 128}, {4, 84, 122, 128}, {12, 22, 118, 144}, 51, 3, 54, 3, 3};

// Due dates of the company-6 form: one row per distinct due date of the invoice's titles.
const char* kVencimentos =
    "SELECT tr.Data_Vencimento, max(ROWNUM) num\n"
    "  FROM ZORDA_MAT.nota_saida ns, zorda_fin.titulo_receber tr, zorda_fin.relacionamento_titulo_receber rtr\n"
    " WHERE ns.CODIGO_EMPRESA = :codigo_empresa\n"
    "   AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
    "   AND ns.SEQUENCIAL_NOTA_SAIDA(+) = rtr.SEQUENCIAL_NOTA_SAIDA\n"
    "   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber\n"
    " GROUP BY tr.Data_Vencimento";

// Runs as the layout's secaoPropria and takes both parameters from the current invoice record.
// When the query returns no row, the loop adds nothing and the caption prints alone.
void linhaDeVencimentos(ContextoAvulsa& c) {
  auto q = framework::novaQuery(QString::fromUtf8(kVencimentos));
  q->paramByName(QStringLiteral("sequencial_nota_saida")).setValue(c.nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->paramByName(QStringLiteral("codigo_empresa")).setValue(c.nota.valor(QStringLiteral("CODIGO_EMPRESA")));
  q->open();
  QString texto = QStringLiteral("Data Vencimento: ");
  q->first();
  if (!q->eof() && q->fieldByName(QStringLiteral("num")).asFloat() <= 1)
    texto += q->fieldByName(QStringLiteral("Data_Vencimento")).asString();
  else
    for (; !q->eof(); q->next())
      texto += QStringLiteral(" / ") + q->fieldByName(QStringLiteral("Data_Vencimento")).asString();
  // Cut to 60 characters, columns 5 to 64. The caption takes 17, leaving 43: with ten-character
  // dates, each preceded by its three-character separator, three fit whole.
  c.rd.Imp(56, 5, texto.left(60));
}

// A product line: a quantity, TIPO 'P' and a description of at most 200 characters.
bool linhaDeProduto(const Registro& r) {
  // The length is measured on the text without accents, taken as a single slice of unlimited
  // width. 200 characters still pass and 201 do not; a line that fails any of the three tests is
  // printed without values.
  return r.numero(QStringLiteral("QUANTIDADE")) != 0 && r.texto(QStringLiteral("TIPO")) == QLatin1String("P") &&
         Fatias(rotinas::RetiraAcentos(r.texto(QStringLiteral("DESCRICAO"))), std::numeric_limits<int>::max(), 1)
                 .value(0)
                 .size() <= 200;
}

LayoutAvulsa monta(const Pontos& p) {
  LayoutAvulsa l;
  l.procedimento = p.empresa6 ? "ImprimeNotaAvulsaYastrenEmpresa6" : "ImprimeNotaAvulsaYastren";
  l.linhas = 66, l.colunas = 166, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S20cpp;
  l.confirmacao = LayoutAvulsa::Confirmacao::DepoisDoCabecalho, l.setup = !p.empresa6;
  if (!p.empresa6)
    l.marca = QStringLiteral("/*PRG#6201*/");
  l.marcaNoBloco = LayoutAvulsa::MarcaNoBloco::Nenhuma;  // the post-print block goes untagged
  // The switches follow what each form reads: linhaDeProduto needs TIPO, while the company-6 item
  // table reads ALIQUOTA_IPI and VALOR_IPI.
  l.itensDaLinha = true, l.tipoDoItem = !p.empresa6, l.ipiDoItem = p.empresa6, l.regimeRicms = p.empresa6;
  l.cabecalho = {
      comEstilo(fixo(4, p.xx, QStringLiteral("XX")), TTipoFonte::comp12),
      comEstilo(campo(4, 144, "NUMERO_TEXTO"), TTipoFonte::comp12),
      campo(9, p.natureza, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(9, p.codigo, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      campo(12, p.nome, "NOME_CLIENTE"),
      campo(12, p.documento, "CNPJ_CPF_CLIENTE"),
      campo(12, p.emissao, "DATA_EMISSAO"),
      campo(14, p.endereco, "ENDERECO_CLIENTE"),
      campo(14, p.bairro, "BAIRRO_CLIENTE"),
      campo(14, p.cep, "CEP_CLIENTE"),
      campo(14, p.saida, "DATA_SAIDA"),
      campo(16, p.cidade, "CIDADE_CLIENTE"),
      campo(16, p.fone, "FONE_CLIENTE"),
      campo(16, p.uf, "UF_CLIENTE"),
      campo(16, p.inscricao, "INSCRICAO_CLIENTE"),
  };
  l.linhaAntesDosItens = 19;
  if (p.empresa6) {
    // One table for every line, with no comValores test. The description runs from column 22 to
    // 61, just short of the classification at 63.
    l.item = {
        numero(0, 6, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
        campo(0, 63, "Codigo_Classificacao", 4),
        campo(0, 67, "CODIGO_SITUACAO_TRIBUTARIA"),
        campo(0, 75, "CODIGO_UNIDADE_MEDIDA", 3),
        numero(0, 82, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
        numero(0, 97, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
        numero(0, 112, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
        numero(0, 135, "ICMS", QStringLiteral("#0")),
        numero(0, 142, "ALIQUOTA_IPI", QStringLiteral("#0")),
        numero(0, 150, "VALOR_IPI", kValor),
    };
    l.colunaDescricao = 22;
    l.larguraDescricao = 40;
    l.quantasDescricao = 5;
  } else {
    // Only the code is common to all lines; the rest sits in itemValores and depends on
    // linhaDeProduto.
    l.item = {numero(0, 2, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7)};
    l.comValores = linhaDeProduto;
    l.itemValores = {
        numero(0, 58, "PESO", QStringLiteral("#####.00"), Alinhamento::Pad, 6),
        campo(0, 70, "Codigo_Classificacao", 4),
        campo(0, 75, "CODIGO_SITUACAO_TRIBUTARIA"),
        campo(0, 81, "CODIGO_UNIDADE_MEDIDA", 3),
        numero(0, 87, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7),
        numero(0, 100, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
        numero(0, 120, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
        numero(0, 136, "ICMS", QStringLiteral("#0.0")),
        numero(0, 142, "IPI", QStringLiteral("#0.0")),
        numero(0, 150, "IPI_VALOR", kValor, Alinhamento::Pad, 8),
    };
    l.colunaDescricao = 12;
    l.larguraDescricao = 40;
    l.quantasDescricao = 10;
    // Without values the description may run from column 12 to 151, across the value columns that
    // start at 58. With values it is held to 40 characters and ends at 51.
    l.larguraSemValores = 140;
    l.quantasSemValores = 10;
  }
  l.observacaoGrupo.coluna = 6, l.observacaoGrupo.larguras = {139, 159, 152};
  l.linhaObservacaoGrupo = p.empresa6 ? 35 : 32, l.observacaoGrupoSegueAte = p.empresa6 ? 23 : 0;

  Transporte& t = l.transporte;
  t.capacidade = p.empresa6 ? 13 : 12;
  t.linhaAposQuebra = p.empresa6 ? 19 : 20;
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaEntrada = 10;
  t.mascaraEntrada = kValor;
  const QString seis = QStringLiteral("******"), oito = QStringLiteral("********"), dezesseis(16, u'*');
  for (int linha : {39, 41})
    for (int coluna : {12, 44, 80, 110, 138})
      t.mascaras.push_back(fixo(linha, coluna, seis));
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(44, p.transportadora[0], dezesseis), fixo(44, p.transportadora[1], QStringLiteral("**")),
                     fixo(44, p.transportadora[2], oito), fixo(44, p.transportadora[3], oito),
                     fixo(46, p.endereco2[0], dezesseis), fixo(46, p.endereco2[1], dezesseis),
                     fixo(46, p.endereco2[2], QStringLiteral("***")), fixo(46, p.endereco2[3], QStringLiteral("*********")),
                     fixo(48, p.volumes[0], QStringLiteral("***")), fixo(48, p.volumes[1], QStringLiteral("*****")),
                     fixo(48, p.volumes[2], QStringLiteral("*******")), fixo(48, p.volumes[3], QStringLiteral("*******"))});
  t.numeroRodape = {comEstilo(campo(62, 142, "NUMERO_TEXTO"), TTipoFonte::expandido)};

  // The index is captured by value, since the lambda is stored in the layout and called long after
  // monta has returned.
  auto corpo = [](int de) {
    return [de](const Registro& r) { return Fatias(r.texto(QStringLiteral("OBSERVACOES_CORPO")), 150, 2).value(de); };
  };
  l.rodape = junta({
      valores(39, {{12, "BASE_ICMS"}, {44, "IMPOSTO_ICMS"}, {80, nullptr}, {110, nullptr},
                   {138, "TOTAL_PRODUTOS"}}, kValor),
      valores(41, {{12, "FRETE"}, {44, nullptr}, {80, "DESPESAS_ACESSORIAS"}, {110, "VALOR_TOTAL_IPI"},
                   {138, "VALOR_TOTAL"}}, kValor),
      {
        calculo(35, p.corpo, corpo(0)),
        calculo(36, p.corpo, corpo(1)),
        campo(44, p.transportadora[0], "RAZAO_SOCIAL_TRANSPORTADORA"),
        campo(44, p.transportadora[1], "TIPO_FRETE"),
        comEstilo(campo(44, p.transportadora[2], "PLACA_VEICULO"), TTipoFonte::comp12),
        campo(44, p.transportadora[3], "CGC_TRANSPORTADORA"),
        campo(46, p.endereco2[0], "ENDERECO_TRANSPORTADORA"),
        campo(46, p.endereco2[1], "CIDADE_TRANSPORTADORA"),
        campo(46, p.endereco2[2], "UF_TRANSPORTADORA"),
        campo(46, p.endereco2[3], "INSCRICAO_ESTADUAL_TRANSP"),
        campo(48, p.volumes[0], "QUANTIDADE_VOLUMES"),
        campo(48, p.volumes[1], "ESPECIE_VOLUMES"),
        numero(48, p.volumes[2], "PESO_BRUTO", QStringLiteral("###.000")),
        numero(48, p.volumes[3], "PESO_LIQUIDO", QStringLiteral("###.000")),
      },
  });
  l.linhaResumo = p.linhaResumo, l.colunasResumo = {2, 11, 24, 49, 66}, l.tituloResumo = kTituloResumo;
  l.colunaTituloResumo = p.colunaTitulo;
  l.linhaAposResumo = p.aposResumo, l.observacaoAdicional = {70, 7, p.adicional, 0, 4, 57};
  // Only the first column of each line depends on the form; the other three are shared.
  for (int linha : {57, 58})
    for (int coluna : {p.classificacao, 18, 34, 50})
      l.classificacoes.push_back({linha, coluna});
  const int linhaCliente = p.empresa6 ? 62 : 61;
  l.canhoto = {
      clienteDoCanhoto(linhaCliente, p.empresa6 ? 31 : 30),
      valorTotalDoCanhoto(linhaCliente, p.empresa6 ? 96 : 95, kValor),
      comEstilo(campo(62, 142, "NUMERO_TEXTO"), TTipoFonte::expandido),
  };
  if (p.empresa6)
    l.secaoPropria = linhaDeVencimentos;
  return l;
}

// Local to this file and reached through the redirection below; layoutYastrenEmpresa6 is defined
// further down but already declared in the header.
void ImprimeNotaAvulsaYastrenEmpresa6(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutYastrenEmpresa6(), owner, impressora);
}

LayoutAvulsa montaYastren() {
  LayoutAvulsa l = monta(kYastren);
  // Set here and not in monta, so the company-6 description carries no redirection and a selection
  // handed to it is printed there instead of being handed over again.
  l.redirecoes = {{6, &ImprimeNotaAvulsaYastrenEmpresa6}};
  return l;
}

}  // namespace

const LayoutAvulsa& layoutYastren() {
  static const LayoutAvulsa l = montaYastren();
  return l;
}

// A static of its own, built only when the company-6 form is first needed.
const LayoutAvulsa& layoutYastrenEmpresa6() {
  static const LayoutAvulsa l = monta(kEmpresa6);
  return l;
}

void ImprimeNotaAvulsaYastren(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutYastren(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
