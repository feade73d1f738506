#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Brivatta.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/globallib/Documentos.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using namespace celulas;
const QString kValor = QStringLiteral("###,###,##0.00");
constexpr int kLinhasDaFolha = 17;

QString formata(double v, const QString& mascara) { return printing::formatNumber(v, mascara); }

// The header; a continued sheet prints the emission date two columns further and no seal line.
Tabela cabecalhoDaFolha(bool continuacao) {
  return {
      comEstilo(fixo(3, 103, QStringLiteral("XX")), TTipoFonte::comp12),
      comEstilo(campo(3, 144, "NUMERO_TEXTO"), TTipoFonte::expandido),
      comEstilo(campo(8, 1, "DESCRICAO_NATUREZA_OPERACAO", 40), TTipoFonte::comp17),
      calculo(8, 56, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).trimmed()); }),
      campo(11, 1, "NOME_CLIENTE"),
      calculo(11, 104,
              [](const Registro& r) {
                return DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      campo(11, continuacao ? 148 : 146, "DATA_EMISSAO"),
      campo(13, 1, "ENDERECO_CLIENTE"),
      campo(13, 80, "BAIRRO_CLIENTE"),
      campo(13, 124, "CEP_CLIENTE"),
      campo(13, 146, "DATA_SAIDA"),
      campo(15, 1, "CIDADE_CLIENTE"),
      campo(15, 66, "FONE_CLIENTE"),
      campo(15, 97, "UF_CLIENTE"),
      calculo(15, 106,
              [](const Registro& r) {
                return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E") ? QStringLiteral("ISENTO")
                                                                                    : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
  };
}

const Tabela& produto() {
  static const Tabela t = [] {
    Celula peso = numero(0, 91, "PESO_LIQUIDO", QStringLiteral("#,###,###.000"), Alinhamento::Pad, 12);
    peso.condicao = [](const Registro& r) { return r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG"); };
    Celula quantidade = numero(0, 94, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7, Quando::NaoZero);
    quantidade.condicao = [](const Registro& r) { return r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) != QLatin1String("KG"); };
    return Tabela{
        numero(0, 2, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
        calculo(0, 14,
                [](const Registro& r) {
                  QString d = r.texto(QStringLiteral("DESCRICAO")).left(40);
                  if (r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA")) == QLatin1String("KG"))
                    d += QStringLiteral(" - ") + formata(r.numero(QStringLiteral("QUANTIDADE")), QStringLiteral("00#.###"));
                  return d;
                }),
        campo(0, 70, "CODIGO_CLASSIFICACAO", 4),
        campo(0, 77, "CODIGO_SITUACAO_TRIBUTARIA"),
        campo(0, 85, "CODIGO_UNIDADE_MEDIDA", 3),
        peso,
        quantidade,
        numero(0, 106, "VALOR_UNITARIO", QStringLiteral("###,###,##0.0000"), Alinhamento::Pad, 10),
        numero(0, 126, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
        numero(0, 140, "ALIQUOTA_ICMS", QStringLiteral("#0.0")),
    };
  }();
  return t;
}

const Tabela& descricao() {
  static const Tabela t = {campo(0, 14, "DESCRICAO", 40), numero(0, 126, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10, Quando::MaiorQueZero)};
  return t;
}

const QString kAutorizacao = QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");

// The bottom line of every sheet.
void linhaDoCliente(Execucao& e, const Registro& nota) {
  e.rd.Imp(63, 40, (QStringLiteral("Cliente: ") + nota.texto(QStringLiteral("NOME_CLIENTE"))).left(60));
  e.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + formata(nota.numero(QStringLiteral("VALOR_TOTAL")), kValor));
  e.rd.ImpF(63, 144, e.numeroTexto(), TTipoFonte::expandido);
}

// The foot of a continued sheet: asterisks over the value fields, its sheet mark.
void folhaContinuada(Execucao& e) {
  static const Tabela t = [] {
    const QString a6 = QStringLiteral("******"), a16 = QStringLiteral("****************");
    return Tabela{
        fixo(39, 12, kAutorizacao),
        fixo(42, 12, a6), fixo(42, 44, a6), fixo(42, 80, a6), fixo(42, 110, a6), fixo(42, 138, a6),
        fixo(44, 12, a6), fixo(44, 44, a6), fixo(44, 80, a6), fixo(44, 110, a6), fixo(44, 138, a6),
        fixo(47, 2, a16), fixo(47, 94, QStringLiteral("**")), fixo(47, 102, QStringLiteral("********")),
        fixo(47, 128, QStringLiteral("********")),
        fixo(49, 2, a16), fixo(49, 82, a16), fixo(49, 120, QStringLiteral("***")), fixo(49, 128, QStringLiteral("*********")),
        fixo(51, 5, QStringLiteral("***")), fixo(51, 20, QStringLiteral("*****")), fixo(51, 116, QStringLiteral("*******")),
        fixo(51, 142, QStringLiteral("*******")),
    };
  }();
  const Registro nota = e.nota();
  imprimeTabela(e.rd, t, nota);
  e.rd.Imp(59, 2,
           QStringLiteral("Folha ") + formata(e.folha, QStringLiteral("00")) + QStringLiteral(" / ") +
               formata(e.folhas, QStringLiteral("00")) + QStringLiteral(" - Continua..."));
  linhaDoCliente(e, nota);
}

void cabecalho(Execucao& e) {
  static const Tabela primeira = cabecalhoDaFolha(false), continuacao = cabecalhoDaFolha(true);
  const Registro nota = e.nota();
  imprimeTabela(e.rd, e.folha > 1 ? continuacao : primeira, nota);
  if (e.folha > 1)
    return;
  // The seal line by the parameters of the invoice's company.
  data::Query& p = e.f.Q_Parametros;
  p.close();
  p.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(nota.valor(QStringLiteral("CODIGO_EMPRESA")));
  p.open();
  if (p.fieldByName(QStringLiteral("utiliza_selo_fiscal")).asFloat() == 1)
    e.rd.Imp(16, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + nota.texto(QStringLiteral("SELO_FISCAL")));
}

void item(Execucao& e, const Registro& r, TipoLinha tipo) {
  imprimeTabela(e.rd, tipo == TipoLinha::Produto ? produto() : descricao(), r, e.linha);
}

// The fiscal observations from line 37 (only when the products' total is not the ICMS base), then
// the authorisation line of an invoice of several sheets.
void observacoes(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  const Registro nota = e.nota();
  e.linha = 37;
  data::Query& q = f.Q_Observacao;
  q.close();
  const QString texto = f.Q_Observacao_MetodoC.sql().text();
  if (q.sql().text() != texto)
    q.sql().setText(texto);
  q.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  if (nota.numero(QStringLiteral("TOTAL_PRODUTOS")) != nota.numero(QStringLiteral("BASE_ICMS")))
    for (q.first(); !q.eof(); q.next())
      for (const QString& fatia : Fatias(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), 152, 3))
        e.rd.Imp(e.linha++, 1, fatia);
  if (e.folhas > 1)
    e.rd.Imp(39, 12, kAutorizacao);
}

// The carrier's tax id: as stored when it is "."; in the CNPJ mask for a company, the CPF mask for
// a person (a text without digits stops the run), as stored otherwise.
QString documentoTransportadora(const Registro& nota) {
  QString cgc = nota.texto(QStringLiteral("CGC_TRANSPORTADORA"));
  const QString tipo = nota.texto(QStringLiteral("TIPO_PESSOA_TRANSP"));
  if (cgc == QLatin1String("."))
    return cgc;
  if (tipo == QLatin1String("J"))
    return framework::FormataCNPJ(cgc);
  if (tipo == QLatin1String("F"))
    return framework::FormataCPF(cgc);
  return cgc;
}

const Tabela& totais() {
  static const Tabela t = [] {
    Celula volumes = campo(51, 5, "QUANTIDADE_VOLUMES");
    volumes.quando = Quando::NaoZero;
    return junta({
        valores(42, {{12, "BASE_ICMS"}, {44, "IMPOSTO_ICMS"}, {80, nullptr}, {110, nullptr},
                     {138, "TOTAL_PRODUTOS"}}, kValor),
        {
          campo(44, 12, "FRETE_IMPRESSO"),
        },
        valores(44, {{44, nullptr}, {80, "DESPESAS_ACESSORIAS"}, {110, "VALOR_TOTAL_IPI"},
                     {138, "VALOR_TOTAL"}}, kValor),
        {
          campo(47, 1, "RAZAO_SOCIAL_TRANSPORTADORA"),
          campo(47, 94, "TIPO_FRETE"),
          comEstilo(campo(47, 102, "PLACA_VEICULO"), TTipoFonte::comp12),
          calculo(47, 128, documentoTransportadora),
        },
        campos(49, {{1, "ENDERECO_TRANSPORTADORA"}, {82, "CIDADE_TRANSPORTADORA"}, {120, "UF_TRANSPORTADORA"},
                    {128, "INSCRICAO_ESTADUAL_TRANSP"}}),
        {
          volumes,
          campo(51, 20, "ESPECIE_VOLUMES"),
          campo(51, 54, "MARCA"),
          numero(51, 116, "PESO_BRUTO", QStringLiteral("###.00")),
          numero(51, 142, "PESO_LIQUIDO", QStringLiteral("###.00")),
          comPrefixo(campo(52, 30, "NUMERO_PEDIDO"), QStringLiteral("Pedido No. - ")),
        },
    });
  }();
  return t;
}

// A foreign client's closing block: the export contract and up to five 79-character lines of the
// order's note, from line 54.
void exportacao(Execucao& e, const Registro& nota) {
  e.linha = 54;
  data::Query& c = e.consulta(QStringLiteral("SELECT /*PRG#7592*/ ZORDA_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO \n"
                                             "  FROM ZORDA_MAT.NOTA_SAIDA N\n"
                                             " WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"));
  c.paramByName(QStringLiteral("seq_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  c.open();
  e.rd.Imp(52, 60, c.eof() ? QString() : c.fieldByName(QStringLiteral("NUMERO_CONTRATO")).asString());
  data::Query& o = e.consulta(QStringLiteral(" select /*PRG#7592*/ REPLACE(observacao_nota,CHR(13),'') observacao from zorda_ven.pedido \n"
                                             "  where sequencial_pedido = :sequencial "));
  o.paramByName(QStringLiteral("sequencial")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_PEDIDO")));
  o.open();
  if (!o.eof()) {
    const QString texto = framework::TextoEmLinha(rotinas::RetiraAcentos(o.fieldByName(QStringLiteral("observacao")).asString()));
    e.rd.Imp(e.linha, 1, texto.left(79));
    for (int i = 1; i < 5 && texto.size() > 79 * i; ++i)
      e.rd.Imp(++e.linha, 1, texto.mid(79 * i, 79));
  }
  e.linha = 58;
}

// The ICMS summary from line 54.
void resumo(Execucao& e, const Registro& nota) {
  e.rd.Imp(54, 1, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
  e.linha = 54;
  data::Query& q = e.f.Q_Resumo;
  q.close();
  q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  for (q.first(); !q.eof(); q.next()) {
    ++e.linha;
    e.rd.Imp(e.linha, 1, rotinas::AlinhaDireita(q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).asString(), 7));
    e.rd.Imp(e.linha, 10, rotinas::AlinhaDireita(formata(q.fieldByName(QStringLiteral("BASE_CALCULO")).asFloat(), QStringLiteral("#,###,##0.00")), 12));
    e.rd.Imp(e.linha, 23, rotinas::AlinhaEsquerda(q.fieldByName(QStringLiteral("OBSERVACAO")).asString(), 22));
    e.rd.Imp(e.linha, 48, rotinas::AlinhaDireita(formata(q.fieldByName(QStringLiteral("IMPOSTO_DEBITADO")).asFloat(), QStringLiteral("#,###,##0.00")), 12));
    e.rd.Imp(e.linha, 65, formata(q.fieldByName(QStringLiteral("Aliquota")).asFloat(), QStringLiteral("##0.00")));
  }
}

// The invoice's NCM codes on the line after the closing block: four a line, two lines at most.
void classificacoes(Execucao& e) {
  ++e.linha;
  const int l = e.linha;
  imprimeLista(e.rd, {{l, 1}, {l, 18}, {l, 34}, {l, 50}, {l + 1, 1}, {l + 1, 18}, {l + 1, 34}, {l + 1, 50}},
               e.classificacoesFiscais(QStringLiteral("/*PRG#7592*/")));
}

void rodape(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  nota.define(QStringLiteral("FRETE_IMPRESSO"), freteZerado ? QStringLiteral("0,00") : formata(nota.numero(QStringLiteral("FRETE")), kValor));
  imprimeTabela(e.rd, totais(), nota);
  if (nota.texto(QStringLiteral("UF_CLIENTE")).isEmpty())
    exportacao(e, nota);
  else if (f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat() == 0)
    resumo(e, nota);
  if (e.folhas > 1)
    e.rd.Imp(e.linha, 2,
             QStringLiteral("Folha ") + formata(e.folhas, QStringLiteral("00")) + QStringLiteral(" / ") + formata(e.folhas, QStringLiteral("00")));
  classificacoes(e);
  linhaDoCliente(e, nota);
}

// The member's post-print block: printed, its series by the company's numbering control, the
// order's print date. The number, the titles and the company's sequence stay as they are.
void posImpressao(Execucao& e) {
  const Registro nota = e.nota();
  data::Query& p = e.consulta(QStringLiteral("select /*PRG#7592*/ controla_numeracao_nota, serie from zorda_ven.parametros \n"
                                             " where codigo_empresa = :empresa "));
  p.paramByName(QStringLiteral("empresa")).setValue(nota.valor(QStringLiteral("CODIGO_EMPRESA")));
  p.open();
  const bool controla = !p.eof() && p.fieldByName(QStringLiteral("controla_numeracao_nota")).asFloat() != 0;
  const QString serie = controla ? p.fieldByName(QStringLiteral("serie")).asString() : QStringLiteral("1");
  data::Query& b = e.consulta(QStringLiteral(" BEGIN \n"
                                             " UPDATE /*PRG#7592*/ ZORDA_MAT.NOTA_SAIDA \n"
                                             "    SET SITUACAO = 'I', \n"
                                             "        SERIE    = :serie  \n"
                                             "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; \n"
                                             " UPDATE /*PRG#7592*/ ZORDA_VEN.PEDIDO \n"
                                             "    SET DATA_IMPRESSAO_NOTA = SYSDATE \n"
                                             "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; \n"
                                             " END; "));
  b.paramByName(QStringLiteral("serie")).setAsString(serie);
  b.paramByName(QStringLiteral("sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  b.paramByName(QStringLiteral("sequencial_pedido")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_PEDIDO")));
  b.execSql();
}

Membro descreve() {
  Membro m;
  m.exportacao = "ex_impressao_nota_saida_brivatta", m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {66, 160, printing::TLinha::Seis, printing::TSize::S20cpp, true}, m.job = Job::PorNota;
  m.setup = Setup::Ausente, m.botaoInativoNoPreview = false, m.dialogo = true, m.selecao = Selecao::Chave0;
  m.numero = Numero::Nenhum, m.itens = FonteItens::Frig, m.posImpressao = PosImpressao::Propria;
  m.observacoesFiscais = false;
  m.linhaAntesDosItens = 18, m.colunaTextoMultilinha = 1;
  Transporte& t = m.transporte;
  t.capacidade = kLinhasDaFolha;
  t.antesDeCadaLinha = true;
  t.textoATransportar = QStringLiteral("A TRANSPORTAR....    ");
  t.textoDeTransporte = QStringLiteral("DE TRANSPORTE .....  ");
  t.colunaTexto = 28;
  t.colunaDeTransporte = 10;
  t.asteriscos = folhaContinuada;
  m.cabecalho = cabecalho, m.item = item, m.depoisDasObservacoes = observacoes, m.rodape = rodape;
  m.posImpressaoPropria = posImpressao;
  return m;
}

}  // namespace

void ImprimeNotaSaidaBrivatta(FormaLista* F_Nota_Faturada) {
  static const Membro m = descreve();
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
