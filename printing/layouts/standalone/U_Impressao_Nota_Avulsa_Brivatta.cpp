/*
 * Describes a form whose items may run over several pages, and formats the carrier's tax id for
 * its footer. monta puts header, items, carry-over settings, footer, tax summary and stub into one
 * LayoutAvulsa, which layoutBrivatta builds once and ImprimeNotaAvulsaBrivatta hands to executa.
 * Conditions and computed cells are small functions over a Registro, so choices that depend on the
 * data are made while printing and not while the description is built.
 */
#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Brivatta.h"

#include "framework/globallib/Documentos.h"
#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

QString documentoTransportadoraAvulsa(const QString& cgc, const QString& tipoEntidade) {
  if (cgc == QLatin1String("."))
    return cgc;
  // Digits alone are counted, so punctuation already stored in the id does not push it over the
  // limit. Fourteen digits with type 'J' take the CNPJ mask; the same fourteen with type 'F'
  // exceed 11 and come back as stored.
  int digitos = 0;
  for (QChar c : cgc)
    digitos += c.isDigit() ? 1 : 0;
  QString texto = cgc;
  if (tipoEntidade == QLatin1String("J") && digitos > 0 && digitos <= 14)
    return framework::FormataCNPJ(texto);
  if (tipoEntidade == QLatin1String("F") && digitos > 0 && digitos <= 11)
    return framework::FormataCPF(texto);
  return cgc;
}

namespace {

using namespace celulas;
using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The match is exact: a unit spelt in any other way, "Kg" included, is treated as not being
// kilograms.
bool emKg(const Registro& r) { return r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG"); }

// Gives a cell one of two conditions that cannot both hold. With kg true it is for KG lines; with
// kg false it is for lines in another unit whose quantity is not zero, so a zero quantity leaves
// the place blank.
Celula seKg(Celula c, bool kg) {
  if (kg)
    c.condicao = emKg;
  else
    c.condicao = [](const Registro& r) { return !emKg(r) && r.numero(QStringLiteral("QUANTIDADE")) != 0; };
  return c;
}

LayoutAvulsa monta() {
  LayoutAvulsa l;
  l.procedimento = "ImprimeNotaAvulsaBrivatta";
  l.linhas = 66, l.colunas = 160, l.lpp = printing::TLinha::Seis, l.fonte = printing::TSize::S20cpp;
  l.confirmacao = LayoutAvulsa::Confirmacao::DepoisDoCabecalho, l.marca = QStringLiteral("/*PRG#7593*/");
  l.marcaNoBloco = LayoutAvulsa::MarcaNoBloco::AposPrimeiroUpdate;
  l.colunasOmitidas = {QStringLiteral("HORA_SAIDA"), QStringLiteral("BASE_ICMS_SUBSTITUICAO"),
                       QStringLiteral("VALOR_ICMS_SUBSTITUICAO")};
  l.tipoPessoaTransportadora = true, l.semEmpresa = true, l.observacaoNasLinhas = true;
  l.cabecalho = junta({
      {
        comEstilo(fixo(3, 103, QStringLiteral("XX")), TTipoFonte::comp12),
        comEstilo(campo(3, 144, "NUMERO_TEXTO"), TTipoFonte::comp12),
        campo(8, 1, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(8, 56, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      },
      campos(11, {{1, "NOME_CLIENTE"}, {104, "CNPJ_CPF_CLIENTE"}, {146, "DATA_EMISSAO"}}),
      campos(13, {{1, "ENDERECO_CLIENTE"}, {80, "BAIRRO_CLIENTE"}, {124, "CEP_CLIENTE"}, {146, "DATA_SAIDA"}}),
      campos(15, {{1, "CIDADE_CLIENTE"}, {66, "FONE_CLIENTE"}, {97, "UF_CLIENTE"}, {106, "INSCRICAO_CLIENTE"}}),
  });
  l.linhaAntesDosItens = 18;
  // A KG line shows its quantity at column 58 and its weight at 91; another unit shows its
  // quantity at 94. The weight covers columns 91 to 102 and would collide with the quantity at 94
  // if the seKg conditions ever overlapped.
  l.item = {
      numero(0, 2, "CODIGO_PRODUTO", QString(), Alinhamento::Pad, 7),
      seKg(numero(0, 58, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7), true),
      campo(0, 70, "Codigo_Classificacao", 4),
      campo(0, 77, "CODIGO_SITUACAO_TRIBUTARIA"),
      campo(0, 85, "CODIGO_UNIDADE_MEDIDA", 3),
      seKg(numero(0, 91, "PESO", QStringLiteral("#,###,###.000"), Alinhamento::Pad, 12), true),
      seKg(numero(0, 94, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7), false),
      numero(0, 106, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
      numero(0, 126, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10),
      numero(0, 140, "ICMS", QStringLiteral("#0.0")),
      numero(0, 146, "IPI", QStringLiteral("#0.0")),
      numero(0, 150, "IPI_VALOR", kValor, Alinhamento::Pad, 8),
  };
  // Slices of 40 from column 14 end at column 53, before the quantity at 58; five of them hold 200
  // characters.
  l.colunaDescricao = 14, l.larguraDescricao = 40, l.quantasDescricao = 5, l.observacaoGrupo = {152, 3, 1, 0};
  l.linhaObservacaoGrupo = 37;

  // A reference, so the settings land in the layout itself; a copy would be lost when monta
  // returns.
  Transporte& t = l.transporte;
  t.antesDaLinha = true;
  t.capacidade = 17;
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaEntrada = 10;
  t.mascaraEntrada = kValor;
  const QString seis = QStringLiteral("******"), oito = QStringLiteral("********"), dezesseis(16, u'*');
  // Ten masks on the same lines and columns as the two rows of totals in the footer below. Move a
  // total and its asterisks must move with it.
  for (int linha : {42, 44})
    for (int coluna : {12, 44, 80, 110, 138})
      t.mascaras.push_back(fixo(linha, coluna, seis));
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(47, 2, dezesseis), fixo(47, 94, QStringLiteral("**")), fixo(47, 102, oito), fixo(47, 128, oito),
                     fixo(49, 2, dezesseis), fixo(49, 82, dezesseis), fixo(49, 120, QStringLiteral("***")),
                     fixo(49, 128, QStringLiteral("*********")), fixo(51, 5, QStringLiteral("***")),
                     fixo(51, 20, QStringLiteral("*****")), fixo(51, 116, QStringLiteral("*******")),
                     fixo(51, 142, QStringLiteral("*******"))});

  l.rodape = junta({
      valores(42, {{12, "BASE_ICMS"}, {44, "IMPOSTO_ICMS"}, {80, nullptr}, {110, nullptr},
                   {138, "TOTAL_PRODUTOS"}}, kValor),
      valores(44, {{12, "FRETE"}, {44, nullptr}, {80, "DESPESAS_ACESSORIAS"}, {110, "VALOR_TOTAL_IPI"},
                   {138, "VALOR_TOTAL"}}, kValor),
      {
        campo(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"),
        campo(47, 94, "TIPO_FRETE"),
        comEstilo(campo(47, 102, "PLACA_VEICULO"), TTipoFonte::comp12),
        calculo(47, 128,
                [](const Registro& r) {
                  // The person type decides the mask, so both columns have to be on the invoice's
                  // row.
                  return documentoTransportadoraAvulsa(r.texto(QStringLiteral("CGC_TRANSPORTADORA")),
                                                       r.texto(QStringLiteral("TIPO_PESSOA_TRANSP")));
                }),
      },
      campos(49, {{1, "ENDERECO_TRANSPORTADORA"}, {82, "CIDADE_TRANSPORTADORA"}, {120, "UF_TRANSPORTADORA"},
                  {128, "INSCRICAO_ESTADUAL_TRANSP"}}),
      volumes(51, {5, 20, 116, 142}, QStringLiteral("###.000")),
  });
  l.linhaResumo = 54, l.colunasResumo = {2, 11, 24, 49, 66};
  l.tituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  l.observacaoAdicional = {79, 5, 1, 0, 4, 59};  // the fifth slice only above line 59
  l.observacaoAdicional.semAcentos = true;
  l.classificacoes = {{59, 1}, {59, 18}, {59, 34}, {59, 50}, {60, 1}, {60, 18}, {60, 34}, {60, 50}};
  // The name is cut at 60 characters, columns 40 to 99, to keep it off the total at 105.
  l.canhoto = {
      campo(63, 40, "NOME_CLIENTE", 60),
      valorTotalDoCanhoto(63, 105, kValor),
      comEstilo(campo(63, 144, "NUMERO_TEXTO"), TTipoFonte::expandido),
  };
  l.canhotoEmCadaPagina = true;
  return l;
}

}  // namespace

const LayoutAvulsa& layoutBrivatta() {
  // One shared instance for the whole run; whatever varies by invoice belongs in a cell's
  // condition or calculation.
  static const LayoutAvulsa l = monta();
  return l;
}

void ImprimeNotaAvulsaBrivatta(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutBrivatta(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
