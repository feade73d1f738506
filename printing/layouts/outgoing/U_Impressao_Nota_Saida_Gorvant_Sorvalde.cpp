#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"

#include "billing/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The toolkit's cell builders under the names these tables are written with.
using celulas::calculo;
using celulas::fixo;
Celula texto(int linha, int coluna, const char* campo, int corte = 0) {
  return celulas::campo(linha, coluna, campo, corte);
}
Celula valor(int linha, int coluna, const char* campo, const QString& mascara, Alinhamento a = Alinhamento::Nenhum,
             int largura = 0, Quando q = Quando::Sempre) {
  return celulas::numero(linha, coluna, campo, mascara, a, largura, q);
}
Celula expandido(Celula c) {
  c.estilo = TTipoFonte::expandido;
  c.comEstilo = true;
  return c;
}
Celula com(Celula c, const char* prefixo) {
  c.prefixo = QString::fromUtf8(prefixo);
  return c;
}

bool estrangeiro(const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); }

// Table A: the header.
const Tabela& cabecalho() {
  static const Tabela t = {
      fixo(3, 87, QStringLiteral("XX")),
      expandido(texto(3, 120, "NUMERO_TEXTO")),
      texto(8, 5, "DESCRICAO_NATUREZA_OPERACAO", 40),
      calculo(8, 48, [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      texto(11, 5, "NOME_CLIENTE"),
      calculo(11, 92,
              [](const Registro& r) {
                return estrangeiro(r) ? QStringLiteral("00.000.000/0000-00")
                                      : MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      texto(11, 123, "DATA_EMISSAO"),
      texto(13, 5, "ENDERECO_CLIENTE"),
      texto(13, 81, "BAIRRO_CLIENTE"),
      texto(13, 104, "CEP_CLIENTE"),
      texto(13, 123, "DATA_SAIDA"),
      texto(15, 5, "CIDADE_CLIENTE"),
      texto(15, 61, "FONE_CLIENTE"),
      texto(15, 83, "UF_CLIENTE"),
      calculo(15, 92,
              [](const Registro& r) {
                return estrangeiro(r) ? QStringLiteral("ISENTO") : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
      texto(15, 123, "HORA_SAIDA"),
  };
  return t;
}

// Table B: five title slots; the fifth takes the right-hand columns of line 19.
const Grade& titulos() {
  static const Grade g = {
      {{17, {12, 38, 57}}, {17, {79, 104, 123}}, {18, {12, 38, 57}}, {18, {79, 104, 123}}, {19, {79, 104, 123}}},
      {texto(0, 0, "numero_titulo"), texto(0, 0, "data_vencimento"), valor(0, 0, "valor", kValor, Alinhamento::Direita, 10)},
  };
  return g;
}

// Table C: the item rows by kind.
const Tabela& produto() {
  static const Tabela t = [] {
    Tabela x = {
        valor(0, 6, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
        texto(0, 16, "DESCRICAO", 40),
        valor(0, 68, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7, Quando::NaoZero),
        texto(0, 78, "CODIGO_SITUACAO_TRIBUTARIA"),
        texto(0, 82, "CODIGO_UNIDADE_MEDIDA", 3),
        calculo(0, 91,
                [](const Registro& r) {
                  return r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).isEmpty()
                             ? printing::formatNumber(r.numero(QStringLiteral("PESO_LIQUIDO")), QStringLiteral("#####.00"))
                             : printing::formatNumber(r.numero(QStringLiteral("QUANTIDADE")), QStringLiteral("00#.###"));
                }),
        valor(0, 104, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
        valor(0, 122, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
        valor(0, 134, "ALIQUOTA_ICMS", QStringLiteral("#0.0")),
    };
    x[5].alinha = Alinhamento::Pad;
    x[5].largura = 7;
    x[8].condicao = [](const Registro& r) { return !r.valor(QStringLiteral("FLAG_SUFRAMA")).toBool(); };
    return x;
  }();
  return t;
}
const Tabela& descricao() {
  static const Tabela t = {
      texto(0, 16, "DESCRICAO", 50),
      valor(0, 122, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10, Quando::MaiorQueZero),
  };
  return t;
}
const Tabela& descontoSuframa() {
  static const Tabela t = {valor(0, 122, "DESCONTO_SUFRAMA", kValor, Alinhamento::Pad, 10, Quando::NaoZero)};
  return t;
}

// Table D: totals, carrier, volumes and order number.
const Tabela& totais() {
  static const Tabela t = {
      valor(43, 21, "BASE_ICMS", kValor),
      valor(43, 46, "IMPOSTO_ICMS", kValor),
      fixo(43, 75, QStringLiteral("0,00")),
      fixo(43, 101, QStringLiteral("0,00")),
      valor(43, 126, "TOTAL_PRODUTOS", kValor),
      texto(45, 21, "FRETE_IMPRESSO"),
      fixo(45, 46, QStringLiteral("0,00")),
      valor(45, 75, "DESPESAS_ACESSORIAS", kValor),
      valor(45, 101, "VALOR_TOTAL_IPI", kValor),
      valor(45, 126, "VALOR_TOTAL", kValor),
      texto(48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"),
      texto(48, 89, "TIPO_FRETE"),
      texto(48, 92, "PLACA_VEICULO"),
      texto(48, 120, "CGC_TRANSPORTADORA"),
      texto(50, 5, "ENDERECO_TRANSPORTADORA"),
      texto(50, 74, "CIDADE_TRANSPORTADORA"),
      texto(50, 102, "UF_TRANSPORTADORA"),
      texto(50, 120, "INSCRICAO_ESTADUAL_TRANSP"),
      [] {
        Celula c = texto(52, 11, "QUANTIDADE_VOLUMES");
        c.quando = Quando::NaoZero;
        return c;
      }(),
      texto(52, 32, "ESPECIE_VOLUMES"),
      texto(52, 52, "MARCA"),
      valor(52, 100, "PESO_BRUTO", QStringLiteral("###.00")),
      valor(52, 120, "PESO_LIQUIDO", QStringLiteral("###.00")),
      com(texto(54, 30, "NUMERO_PEDIDO"), "Pedido No. - "),
  };
  return t;
}

// The ICMS summary row (table E).
const Tabela& resumo() {
  static const Tabela t = {
      [] {
        Celula c = texto(0, 54, "CODIGO_NATUREZA_OPERACAO");
        c.alinha = Alinhamento::Direita;
        c.largura = 7;
        return c;
      }(),
      valor(0, 63, "BASE_CALCULO", QStringLiteral("#,###,##0.00"), Alinhamento::Direita, 12),
      [] {
        Celula c = texto(0, 76, "OBSERVACAO");
        c.alinha = Alinhamento::Esquerda;
        c.largura = 18;
        return c;
      }(),
      valor(0, 95, "IMPOSTO_DEBITADO", QStringLiteral("#,###,##0.00"), Alinhamento::Direita, 12),
      valor(0, 111, "Aliquota", QStringLiteral("##0.00")),
  };
  return t;
}

// Table F: the receipt stub.
const Tabela& canhoto() {
  static const Tabela t = {
      texto(66, 20, "DATA_EMISSAO"),
      // The caption and the name together fit the field, which ends before "Valor Total".
      calculo(66, 36, [](const Registro& r) { return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("NOME_CLIENTE"))).left(52); }),
      com(valor(66, 90, "VALOR_TOTAL", kValor), "Valor Total: "),
      expandido(texto(66, 118, "NUMERO_TEXTO")),
      texto(70, 11, "NOME_CLIENTE", 52),
      calculo(70, 75,
              [](const Registro& r) {
                return (r.texto(QStringLiteral("SEQUENCIAL_ROMANEIO")) + u'/' + r.texto(QStringLiteral("NUMERO_TEXTO"))).left(52);
              }),
      texto(70, 114, "DATA_EMISSAO"),
  };
  return t;
}
const Tabela& produtoCanhoto() {
  static const Tabela t = {
      valor(0, 9, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
      texto(0, 17, "DESCRICAO", 70),
      valor(0, 101, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 7),
      valor(0, 108, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
      valor(0, 122, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
  };
  return t;
}

// ---- hooks

void item(Execucao& e, const Registro& linha, TipoLinha tipo) {
  switch (tipo) {
    case TipoLinha::Produto: {
      Registro r = linha;
      r.define(QStringLiteral("FLAG_SUFRAMA"), e.suframa);
      imprimeTabela(e.rd, produto(), r, e.linha);
      break;
    }
    case TipoLinha::Texto:
      e.imprimeTextoMultilinha(linha.texto(QStringLiteral("OBSERVACAO_CORPO")), e.m.colunaTextoMultilinha);
      imprimeTabela(e.rd, descontoSuframa(), linha, e.linha);
      break;
    case TipoLinha::Descricao: imprimeTabela(e.rd, descricao(), linha, e.linha); break;
  }
}

// The producer line of the printed invoice's company.
void produtor(Execucao& e, const Registro& nota) {
  const QString sif = nota.texto(QStringLiteral("SIF"));
  if (sif.isEmpty())
    return;
  const int empresa = int(nota.numero(QStringLiteral("CODIGO_EMPRESA")));
  const QString firma = empresa == 2   ? QStringLiteral("FRIGORIFICO Vessaria S/A")
                        : empresa == 6 ? QStringLiteral("IND. COM. ALIM. Caldanor LTDA")
                                       : nota.texto(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
  const QStringList fatias =
      Fatias(QStringLiteral("MERCADORIA PRODUZIDA POR ") + firma + QStringLiteral(" SIF ") + sif, 48, 3);
  for (int i = 0; i < fatias.size(); ++i)
    e.rd.Imp(55 + i, 5, fatias.at(i));
}

void pautaFiscal(Execucao& e) {
  data::Query* tabela = &e.consulta(QStringLiteral("SELECT /*PRG#7889*/ tabela_pauta FROM ZORDA.CONFIG_ZORDA"));
  tabela->open();
  const QVariant tabelaPauta = tabela->eof() ? QVariant() : tabela->fieldByName(QStringLiteral("tabela_pauta")).value();
  int entradas = 0, linha = 57, colunaCodigo = 5, colunaPreco = 14;
  bool legenda = false;
  data::Query& itens = e.f.Q_Item_Nota;
  data::Query& pauta = e.f.Q_VerificaPauta;
  // The item columns, found once: the items stay open over the loop.
  const data::Field& produto = itens.fieldByName(QStringLiteral("Sequencial_Produto"));
  const data::Field& unitario = itens.fieldByName(QStringLiteral("VALOR_UNITARIO"));
  const data::Field& codigo = itens.fieldByName(QStringLiteral("CODIGO_PRODUTO"));
  for (itens.first(); !itens.eof(); itens.next()) {
    pauta.close();
    pauta.paramByName(QStringLiteral("Sequencial_Produto")).setValue(produto.value());
    pauta.paramByName(QStringLiteral("Sequencial_Tabela_Preco")).setValue(tabelaPauta);
    pauta.open();
    if (pauta.eof())
      continue;
    const double preco = pauta.fieldByName(QStringLiteral("PRECO")).asFloat();
    if (!(preco > unitario.asFloat()))
      continue;
    ++entradas;
    if (linha < 61 && entradas <= 12) {
      const bool doInicio = linha == 57;
      ++linha;
      if (doInicio) {
        if (!legenda)
          e.rd.Imp(56, 5, QStringLiteral("Pauta Fiscal:"));
        legenda = true;
        e.rd.Imp(57, colunaCodigo, QStringLiteral("Produto   Valor Pauta"));
      }
      e.rd.Imp(linha, colunaCodigo, rotinas::AlinhaDireita(codigo.asString(), 7));
      e.rd.Imp(linha, colunaPreco, rotinas::AlinhaDireita(printing::formatNumber(preco, QStringLiteral("#,###,##0.00")), 12));
      if (linha + 1 > 61) {
        linha = 57;
        colunaCodigo += 27;
        colunaPreco += 27;
      }
    }
  }
}

void ncm(Execucao& e, const Registro& nota) {
  data::Query* q = &e.consulta(QStringLiteral(
      "SELECT /*PRG#7889*/ DISTINCT CF.Codigo_Classificacao as Codigo_Classificacao, CF.CODIGO_NCM as Classificacao_Fiscal\n"
      "  FROM ZORDA_FIS.CLASSIFICACAO_FISCAL CF, ZORDA_VEN.PRODUTO P, ZORDA_VEN.ITEM_SAIDA_PRODUTO NS\n"
      " WHERE CF.Id_Classificacao_Fiscal = P.Id_Classificacao_Fiscal\n"
      "   AND P.Sequencial_Produto = NS.Sequencial_Produto\n"
      "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"));
  q->paramByName(QStringLiteral("SEQ_NOTA")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q->open();
  QStringList entradas;
  for (q->first(); !q->eof(); q->next())
    entradas << q->fieldByName(QStringLiteral("Codigo_Classificacao")).asString() + u'-' +
                    q->fieldByName(QStringLiteral("Classificacao_Fiscal")).asString();
  imprimeLista(e.rd, {{62, 54}, {62, 70}, {62, 86}, {62, 102}, {63, 54}, {63, 70}, {63, 86}, {63, 102}}, entradas);
}

void motorista(Execucao& e, const Registro& nota) {
  data::Query* q = &e.consulta(QStringLiteral("SELECT /*PRG#7889*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA, F.NOME as NOME_MOTORISTA\n"
                                   "  FROM ZORDA_VEN.ROMANEIO R, ZORDA_RH.FUNCIONARIO F\n"
                                   " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO\n"
                                   "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  q->open();
  if (!q->eof())
    e.rd.Imp(63, 5, (QStringLiteral("Motorista: ") + q->fieldByName(QStringLiteral("NOME_MOTORISTA")).asString()).left(100));
}

void rodape(Execucao& e) {
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  nota.define(QStringLiteral("FRETE_IMPRESSO"), freteZerado ? QStringLiteral("0,00")
                                                            : printing::formatNumber(nota.numero(QStringLiteral("FRETE")), kValor));
  imprimeTabela(e.rd, totais(), nota);

  produtor(e, nota);
  if (e.suframa) {
    if (!nota.texto(QStringLiteral("SUFRAMA")).isEmpty())
      e.rd.Imp(55, 5, QStringLiteral("CADASTRO SUFRAMA Nº ") + nota.texto(QStringLiteral("SUFRAMA")));
  } else if (!nota.texto(QStringLiteral("UF_CLIENTE")).isEmpty()) {
    if (f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat() == 0) {
      data::Query& q = f.Q_Resumo;
      q.close();
      q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
      q.open();
      int linha = 55;
      for (q.first(); !q.eof(); q.next(), ++linha)
        imprimeTabela(e.rd, resumo(), Registro(&q), linha);
    }
    pautaFiscal(e);
  }
  ncm(e, nota);
  motorista(e, nota);

  imprimeTabela(e.rd, canhoto(), nota);
  int linha = 71;
  data::Query& itens = f.Q_Item_Nota;
  for (itens.first(); !itens.eof(); itens.next()) {
    ++linha;
    const Registro r(&itens);
    if (tipoDaLinha(r) == TipoLinha::Produto)
      imprimeTabela(e.rd, produtoCanhoto(), r, linha);
  }
}

Membro descreve() {
  Membro m;
  m.exportacao = "ex_impressao_nota_saida_gorvant_sorvalde";
  m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {96, 150, printing::TLinha::Oito, printing::TSize::S20cpp, true};
  m.job = Job::PorNota;
  m.setup = Setup::Ignorado;
  m.selecao = Selecao::Chave0;
  m.numero = Numero::Reserva;
  m.seisDigitos = false;
  m.itens = FonteItens::Frig;
  m.limiteBranco = 19;
  m.limiteMaximo = 20;
  m.colunaFrete = 16;
  m.renumeraTitulos = true;
  m.posImpressao = PosImpressao::NotaCGuardada;
  m.linhaAntesDosItens = 21;
  m.larguraFatia = 122;
  m.colunaFatia = 16;
  m.colunaTextoMultilinha = 16;
  m.cabecalho = [](Execucao& e) { imprimeTabela(e.rd, cabecalho(), e.nota()); };
  m.titulos = [](Execucao& e) { imprimeGrade(e.rd, titulos(), e.f.Q_Fatura); };
  m.item = item;
  m.rodape = rodape;
  return m;
}

}  // namespace

const Membro& membroGorvantSorvalde() {
  static const Membro m = descreve();
  return m;
}

void ImprimeNotaSaidaGorvantSorvalde(FormaLista* F_Nota_Faturada) { executa(membroGorvantSorvalde(), F_Nota_Faturada); }

}  // namespace zorda::layouts::saida
