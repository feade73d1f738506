#include "printing/layouts/standalone/U_Impressao_Nota_Avulsa_Dravonne.h"

#include "printing/layouts/standalone/dravonne.h"

#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"

namespace zorda::layouts::avulsa {

namespace {

// The lines of the invoice alone, with their own unit (no product, no classification).
const char* kItens = R"(SELECT CODIGO_PRODUTO, DESCRICAO, DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE) QUANTIDADE, PESO,
       DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,VALOR_UNITARIO) VALOR_UNITARIO, VALOR_TOTAL, INSS, IRRF, IPI, ICMS,
       CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA
  FROM ZORDA_MAT.ITEM_NOTA_SERVICO
 WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA
 ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO)";

// The client's state registration as the database formats it.
QString inscricaoFormatada(const Registro& r) {
  auto q = framework::novaQuery(
      QStringLiteral("Select zorda.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL"));
  q->paramByName(QStringLiteral("inscricao")).setAsString(r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")));
  q->paramByName(QStringLiteral("tipo_pessoa")).setAsString(r.texto(QStringLiteral("TIPO_PESSOA")));
  q->paramByName(QStringLiteral("uf")).setAsString(r.texto(QStringLiteral("UF_CLIENTE")));
  q->open();
  return q->fieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")).asString();
}

// Slice `i` of `largura` characters of a text joined into one line.
QString fatia(const Registro& r, const char* campo, int i, int largura) {
  return framework::TextoEmLinha(r.texto(QString::fromUtf8(campo))).mid(qsizetype(i) * largura, largura);
}

}  // namespace

namespace dravonne {

using namespace celulas;
using printing::TTipoFonte;

LayoutAvulsa monta(const Pontos& p) {
  const QString kValor = QStringLiteral("###,###,##0.00");
  // The fonts of the form: Dravonne's [normal] and [comp12], the others' default font.
  auto normal = [&](Celula c) { return p.fontes ? comEstilo(std::move(c), TTipoFonte::normal) : c; };
  auto comp12 = [&](Celula c) { return p.fontes ? comEstilo(std::move(c), TTipoFonte::comp12) : c; };
  auto naoNulo = [](const char* campo) {
    return [c = QString::fromUtf8(campo)](const Registro& r) { return !r.valor(c).isNull(); };
  };

  LayoutAvulsa l;
  l.procedimento = p.procedimento;
  l.linhas = 66;
  l.colunas = p.colunas;
  l.lpp.reset();
  l.fonte = printing::TSize::S12cpp;
  l.confirmacao = LayoutAvulsa::Confirmacao::Primeiro;
  l.setup = false;
  l.abreAntesDoCabecalho = true;
  l.numeracao.sorteada = true;
  l.numeracao.pulaSeisZeros = p.seisDigitos;
  l.semTransportadora = QStringLiteral("O PROPRIO");
  l.colunasOmitidas = {QStringLiteral("HORA_SAIDA"), QStringLiteral("BASE_ICMS_SUBSTITUICAO"),
                       QStringLiteral("VALOR_ICMS_SUBSTITUICAO")};
  l.semEmpresa = true;
  l.trocasNoCabecalho = {{QStringLiteral("ENTIDADE.CODIGO_ENTIDADE || ' - ' || ENTIDADE.NOME NOME_CLIENTE"),
                          QStringLiteral("ENTIDADE.NOME NOME_CLIENTE")}};
  for (const auto& t : p.trocasNoCabecalho)
    l.trocasNoCabecalho.push_back(t);
  l.itensProprios = {kItens, "SEQ_NOTA"};

  // The form number: Dravonne's last six digits in the default font, its shorter numbers "000000" in
  // [normal]; the others "000000" whole.
  auto numeroCelulas = [&](std::pair<int, int> onde) {
    Tabela t;
    if (p.seisDigitos) {
      Celula longo = calculo(onde.first, onde.second, [](const Registro& r) {
        return textoDoNumero(r.numero(QStringLiteral("NUMERO")), true);
      });
      longo.condicao = [](const Registro& r) { return QString::number(qint64(r.numero(QStringLiteral("NUMERO")))).size() > 6; };
      Celula curto = comEstilo(campo(onde.first, onde.second, "NUMERO_TEXTO"), TTipoFonte::normal);
      curto.condicao = [](const Registro& r) { return QString::number(qint64(r.numero(QStringLiteral("NUMERO")))).size() <= 6; };
      t.push_back(std::move(longo));
      t.push_back(std::move(curto));
    } else {
      t.push_back(campo(onde.first, onde.second, "NUMERO_TEXTO"));
    }
    return t;
  };

  l.cabecalho = {normal(fixo(p.marca.first, p.marca.second, QStringLiteral("XX")))};
  for (Celula& c : numeroCelulas(p.numero))
    l.cabecalho.push_back(std::move(c));
  const bool comCodigo = p.naturezaComCodigo;
  const int corte = p.corteNatureza;
  l.cabecalho.push_back(normal(calculo(p.linhaNatureza, 2, [comCodigo, corte](const Registro& r) {
    const QString d = r.texto(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"));
    return (comCodigo ? r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")) + u'-' + d : d).left(corte);
  })));
  l.cabecalho.insert(
      l.cabecalho.end(),
      {normal(campo(p.linhaNatureza, p.colunaCodigoNatureza, "CODIGO_NATUREZA_OPERACAO")),
       normal(campo(p.linhaNome, 2, "NOME_CLIENTE")),
       normal(calculo(p.linhaNome, 62,
                      [](const Registro& r) {
                        return MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
                      })),
       normal(campo(p.linhaNome, p.colunaEmissao, "DATA_EMISSAO")),
       normal(campo(p.linhaEndereco, 2, "ENDERECO_CLIENTE")),
       normal(campo(p.linhaEndereco, p.colunaBairro, "BAIRRO_CLIENTE")),
       normal(campo(p.linhaEndereco, 73, "CEP_CLIENTE")),
       normal(campo(p.linhaEndereco, p.colunaEmissao, "DATA_SAIDA")),
       normal(campo(p.linhaCidade, 2, "CIDADE_CLIENTE")),
       normal(campo(p.linhaCidade, p.colunaFone, "FONE_CLIENTE")),
       normal(campo(p.linhaCidade, p.colunaUf, "UF_CLIENTE")),
       normal(calculo(p.linhaCidade, 62, inscricaoFormatada))});
  if (p.hora)
    l.cabecalho.push_back(calculo(14, 86, [](const Registro&) {
      return framework::RetornaDataServidor().toString(QStringLiteral("hh:mm:ss")).left(5);
    }));

  l.linhaAntesDosItens = p.primeiraLinhaItem - 1;
  Celula codigo = comp12(numero(0, 1, "CODIGO_PRODUTO", QStringLiteral("#####"), Alinhamento::Pad, 5));
  codigo.condicao = naoNulo("CODIGO_PRODUTO");
  l.item = {
      std::move(codigo),
      comp12(campo(0, p.colunaSituacao, "CODIGO_SITUACAO_TRIBUTARIA")),
      comp12(campo(0, p.colunaUnidade, "CODIGO_UNIDADE_MEDIDA", 3)),
      comp12(numero(0, p.colunaQuantidade, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7)),
      comp12(numero(0, p.colunaPeso, "PESO", p.mascaraPeso, Alinhamento::Pad, 6)),
      comp12(numero(0, 72, "VALOR_UNITARIO", QStringLiteral("###,##0.00"), Alinhamento::Pad, 8)),
      comp12(numero(0, 83, "VALOR_TOTAL", kValor, Alinhamento::Pad, 10)),
      comp12(numero(0, 94, "ICMS", QStringLiteral("#0"))),
  };
  l.colunaDescricao = 7;
  l.larguraDescricao = 40;
  l.quantasDescricao = 5;
  if (p.fontes)
    l.estiloDescricao = TTipoFonte::comp12;

  Transporte& t = l.transporte;
  t.capacidade = p.capacidade;
  t.quebraAposUltimo = true;
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 28;
  t.textoSaida = QStringLiteral("A TRANSPORTAR....    ");
  t.textoEntrada = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaEntrada = 10;
  t.mascaraEntrada = kValor;
  const QString seis = QStringLiteral("******"), oito = QStringLiteral("********"), dezesseis(16, u'*');
  for (int linha : {p.linhasTotais.first, p.linhasTotais.second})
    for (int coluna : p.colunasTotais)
      t.mascaras.push_back(fixo(linha, coluna, seis));
  const auto& c1 = p.colunasTransportadora1;
  const auto& c2 = p.colunasTransportadora2;
  const int lt = p.linhaTransportadora;
  t.mascaras.insert(t.mascaras.end(),
                    {fixo(lt, c1[0], dezesseis), fixo(lt, c1[1], QStringLiteral("**")), fixo(lt, c1[2], oito), fixo(lt, c1[3], oito),
                     fixo(lt + 2, c2[0], dezesseis), fixo(lt + 2, c2[1], dezesseis), fixo(lt + 2, c2[2], QStringLiteral("***")),
                     fixo(lt + 2, c2[3], QStringLiteral("*********")), fixo(p.linhaVolumes, 10, QStringLiteral("***")),
                     fixo(p.linhaVolumes, 20, QStringLiteral("*****")), fixo(p.linhaVolumes, 67, QStringLiteral("*******")),
                     fixo(p.linhaVolumes, 84, QStringLiteral("*******"))});
  t.numeroRodape = numeroCelulas(p.numeroRodape);

  // The last form: body observation (fixed lines), totals, carrier, volumes, additional observation,
  // the number at the foot.
  for (int i = 0; i < 4; ++i)
    l.rodape.push_back(calculo(p.linhaObservacaoCorpo + i, 7, [i](const Registro& r) { return fatia(r, "OBSERVACOES_CORPO", i, 90); }));
  const auto& ct = p.colunasTotais;
  const int t1 = p.linhasTotais.first, t2 = p.linhasTotais.second;
  l.rodape.insert(
      l.rodape.end(),
      {normal(numero(t1, ct[0], "BASE_ICMS", kValor)), normal(numero(t1, ct[1], "IMPOSTO_ICMS", kValor)),
       normal(fixo(t1, ct[2], QStringLiteral("0,00"))), normal(fixo(t1, ct[3], QStringLiteral("0,00"))),
       normal(numero(t1, ct[4], "TOTAL_PRODUTOS", kValor)), normal(numero(t2, ct[0], "FRETE", kValor)),
       normal(fixo(t2, ct[1], QStringLiteral("0,00"))), normal(numero(t2, ct[2], "DESPESAS_ACESSORIAS", kValor)),
       normal(numero(t2, ct[3], "VALOR_TOTAL_IPI", kValor)), normal(numero(t2, ct[4], "VALOR_TOTAL", kValor)),
       normal(campo(lt, c1[0], "RAZAO_SOCIAL_TRANSPORTADORA")), normal(campo(lt, c1[1], "TIPO_FRETE")),
       normal(campo(lt, c1[2], "PLACA_VEICULO")), normal(campo(lt, c1[3], "CGC_TRANSPORTADORA")),
       normal(campo(lt + 2, c2[0], "ENDERECO_TRANSPORTADORA")),
       normal(campo(lt + 2, c2[1], "CIDADE_TRANSPORTADORA", p.corteCidadeTransportadora)),
       normal(campo(lt + 2, c2[2], "UF_TRANSPORTADORA")), normal(campo(lt + 2, c2[3], "INSCRICAO_ESTADUAL_TRANSP")),
       normal(campo(p.linhaVolumes, 10, "QUANTIDADE_VOLUMES")), normal(campo(p.linhaVolumes, 20, "ESPECIE_VOLUMES")),
       normal(numero(p.linhaVolumes, 67, "PESO_BRUTO", QStringLiteral("###.000"))),
       normal(numero(p.linhaVolumes, 84, "PESO_LIQUIDO", QStringLiteral("###.000")))});
  for (int i = 0; i < 4; ++i)
    l.rodape.push_back(comp12(calculo(p.linhaObservacaoAdicional + i, p.colunaObservacaoAdicional,
                                      [i](const Registro& r) { return fatia(r, "OBSERVACOES_ADICIONAIS", i, 42); })));
  for (Celula& c : numeroCelulas(p.numeroRodape))
    l.rodape.push_back(std::move(c));
  return l;
}

}  // namespace dravonne

namespace {

LayoutAvulsa montaDravonne() {
  dravonne::Pontos p;
  p.procedimento = "ImprimeNotaAvulsaDravonne", p.colunas = 96, p.fontes = true, p.seisDigitos = true;
  p.marca = {3, 60}, p.numero = {3, 86}, p.numeroRodape = {61, 86};
  p.linhaNatureza = 8, p.naturezaComCodigo = true, p.corteNatureza = 25, p.colunaCodigoNatureza = 30;
  p.linhaNome = 11, p.colunaEmissao = 85;
  p.linhaEndereco = 13, p.colunaBairro = 53;
  p.linhaCidade = 15, p.colunaFone = 38, p.colunaUf = 57;
  p.capacidade = 14;
  p.primeiraLinhaItem = 19;
  p.linhasTotais = {41, 43}, p.colunasTotais = {8, 24, 50, 70, 82};
  p.linhaTransportadora = 46, p.colunasTransportadora1 = {2, 56, 59, 75}, p.colunasTransportadora2 = {2, 48, 71, 75};
  p.corteCidadeTransportadora = 18;
  p.linhaVolumes = 50;
  return dravonne::monta(p);
}

}  // namespace

const LayoutAvulsa& layoutDravonne() {
  return descrito<LayoutAvulsa, montaDravonne>();
}

void ImprimeNotaAvulsaDravonne(ui::TComponent* owner, printing::TRDprint* impressora) {
  executa(layoutDravonne(), owner, impressora);
}

}  // namespace zorda::layouts::avulsa
