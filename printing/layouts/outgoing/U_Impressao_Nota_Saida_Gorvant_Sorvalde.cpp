/*
 * Prints the plant design's invoice from tables of cells that are built once from a form's
 * positions. monta() turns a FormularioPlanta into a Planta, and membroDaPlanta() wraps that in an
 * engine member whose four hooks print the header, the titles, each item row and the footer. The
 * hooks share one read-only Planta and take everything that changes per invoice from the Execucao
 * they are given. Some cells read fields that no query supplies: item() and rodape() define these
 * on a copy of the record just before printing. Another plant reuses all of this by passing its
 * own positions to membroDaPlanta().
 */
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Sorvalde.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <memory>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");

// The toolkit's cell builders under the names these tables are written with.
using celulas::calculo;
using celulas::fixo;
Celula texto(int linha, int coluna, const char* campo, int corte = 0) { return celulas::campo(linha, coluna, campo, corte); }
Celula texto(PosicaoPlanta p, const char* campo, int corte = 0) { return celulas::campo(p.first, p.second, campo, corte); }
Celula valor(int linha, int coluna, const char* campo, const QString& mascara, Alinhamento a = Alinhamento::Nenhum,
             int largura = 0, Quando q = Quando::Sempre) {
  return celulas::numero(linha, coluna, campo, mascara, a, largura, q);
}
// Works on its own copy of the cell and sets the flag along with the style, so the two can't get
// out of step.
Celula estilo(Celula c, TTipoFonte e) {
  c.estilo = e;
  c.comEstilo = true;
  return c;
}
Celula com(Celula c, const char* prefixo) {
  c.prefixo = QString::fromUtf8(prefixo);
  return c;
}
Celula alinhada(Celula c, Alinhamento a, int largura) {
  c.alinha = a;
  c.largura = largura;
  return c;
}

// Person type "E" has neither a tax number nor a state registration to show; the header prints
// fixed texts in their place.
bool estrangeiro(const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); }
// A filled billing unit marks a line billed by unit. The product table uses this to decide whether
// the quantity or the net weight is shown, and in which column.
bool faturadoPorUnidade(const Registro& r) { return !r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).isEmpty(); }

// What one form of the design places: its tables, built once from its positions.
struct Planta {
  // A copy of the form, so the hooks can read positions at print time without depending on the
  // caller's object.
  FormularioPlanta F;
  Tabela cabecalho, produto, descricao, descontoSuframa, totais, resumo, canhoto, produtoCanhoto;
  Grade titulos;
};

Tabela cabecalhoDa(const FormularioPlanta& F) {
  Celula natureza = texto(F.natureza, "DESCRICAO_NATUREZA_OPERACAO", 40);
  if (F.naturezaComp17)
    natureza = estilo(natureza, TTipoFonte::comp17);
  return {
      fixo(F.xx.first, F.xx.second, QStringLiteral("XX")),
      estilo(texto(F.numero, "NUMERO_TEXTO"), TTipoFonte::expandido),
      natureza,
      calculo(F.cfop.first, F.cfop.second,
              [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      texto(F.cliente, "NOME_CLIENTE"),
      calculo(F.documento.first, F.documento.second,
              [](const Registro& r) {
                // The masked zeros are a fixed text, so a foreign customer's stored number never
                // reaches the mask function.
                return estrangeiro(r) ? QStringLiteral("00.000.000/0000-00")
                                      : MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      texto(F.emissao, "DATA_EMISSAO"),
      texto(F.endereco, "ENDERECO_CLIENTE"),
      texto(F.bairro, "BAIRRO_CLIENTE"),
      texto(F.cep, "CEP_CLIENTE"),
      texto(F.saida, "DATA_SAIDA"),
      texto(F.cidade, "CIDADE_CLIENTE"),
      texto(F.fone, "FONE_CLIENTE"),
      texto(F.uf, "UF_CLIENTE"),
      calculo(F.inscricao.first, F.inscricao.second,
              [](const Registro& r) {
                return estrangeiro(r) ? QStringLiteral("ISENTO") : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
      texto(F.hora, "HORA_SAIDA"),
  };
}

Tabela produtoDa(const FormularioPlanta& F) {
  Tabela x;
  x.push_back(valor(0, F.colunaCodigo, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7));
  x.push_back(texto(0, F.colunaDescricao, "DESCRICAO", 40));
  Celula quantidade = valor(0, F.colunaQuantidade, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7, Quando::NaoZero);
  if (F.quantidadeFaturadaNaQuantidade) {
    // The plain non-zero rule is swapped for a condition that also lets a zero through on lines
    // billed by unit. A quantity of 0 prints if the billing unit is filled and stays blank if it
    // is not.
    quantidade.quando = Quando::Sempre;
    quantidade.condicao = [](const Registro& r) { return faturadoPorUnidade(r) || r.numero(QStringLiteral("QUANTIDADE")) != 0; };
  }
  x.push_back(quantidade);
  // A column of 0 means the form has no classification column, and the cell is left out
  // altogether.
  if (F.colunaClassificacao > 0)
    x.push_back(texto(0, F.colunaClassificacao, "CODIGO_CLASSIFICACAO", 5));
  x.push_back(texto(0, F.colunaCst, "CODIGO_SITUACAO_TRIBUTARIA"));
  x.push_back(texto(0, F.colunaUnidade, "CODIGO_UNIDADE_MEDIDA", 3));
  if (F.quantidadeFaturadaNaQuantidade) {
    Celula peso = valor(0, F.colunaPeso, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 7);
    // In this variant the quantity has its own column, so the weight stays blank on lines billed
    // by unit.
    peso.condicao = [](const Registro& r) { return !faturadoPorUnidade(r); };
    x.push_back(peso);
  } else {
    // In this variant the weight column serves both cases: a line billed by unit shows its
    // quantity with three decimals, and another line shows its net weight with two. The mask has
    // to follow the field, which is why this is a computed cell.
    x.push_back(alinhada(calculo(0, F.colunaPeso,
                                 [](const Registro& r) {
                                   return faturadoPorUnidade(r)
                                              ? r.pelaMascara(QStringLiteral("QUANTIDADE"), QStringLiteral("00#.###"))
                                              : r.pelaMascara(QStringLiteral("PESO_LIQUIDO"), QStringLiteral("#####.00"));
                                 }),
                         Alinhamento::Pad, 7));
  }
  x.push_back(valor(0, F.colunaUnitario, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10));
  x.push_back(valor(0, F.colunaTotal, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10));
  Celula aliquota = valor(0, F.colunaAliquota, "ALIQUOTA_ICMS", QStringLiteral("#0.0"));
  // FLAG_SUFRAMA is not a column of the item query. item() defines it from the run's state, and
  // the ICMS rate is left out when it is true.
  aliquota.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("FLAG_SUFRAMA")).toBool(); };
  x.push_back(aliquota);
  return x;
}

Tabela totaisDa(const FormularioPlanta& F) {
  const auto& c = F.colunasTotais;
  const int l1 = F.linhaTotais1, l2 = F.linhaTotais2;
  // A form that does not print tax substitution still fills both boxes, with a fixed zero.
  Celula baseSt = F.totaisSubstituicao ? valor(l1, c[2], "BASE_ICMS_SUBSTITUICAO", kValor) : fixo(l1, c[2], QStringLiteral("0,00"));
  Celula icmsSt = F.totaisSubstituicao ? valor(l1, c[3], "IMPOSTO_ICMS_SUBSTITUICAO", kValor) : fixo(l1, c[3], QStringLiteral("0,00"));
  Celula placa = texto(F.linhaTransportadora, F.colunasTransportadora[2], "PLACA_VEICULO");
  if (F.placaComp12)
    placa = estilo(placa, TTipoFonte::comp12);
  Celula volumes = texto(F.linhaVolumes, F.colunasVolumes[0], "QUANTIDADE_VOLUMES");
  volumes.quando = Quando::NaoZero;
  const auto& t = F.colunasTransportadora;
  const auto& e = F.colunasEnderecoTransportadora;
  const auto& v = F.colunasVolumes;
  // A line of 0 means the form has no separate line for the field: the carrier's city, state and
  // registration then share the address line, and the weights share the volumes line. Quintaro
  // sets both, putting the city on 47 below the address on 46, and the weights on 49 below the
  // volumes on 48.
  const int cidade = F.linhaCidadeTransportadora > 0 ? F.linhaCidadeTransportadora : F.linhaEnderecoTransportadora;
  const int pesos = F.linhaPesos > 0 ? F.linhaPesos : F.linhaVolumes;
  return {
      valor(l1, c[0], "BASE_ICMS", kValor),
      valor(l1, c[1], "IMPOSTO_ICMS", kValor),
      baseSt,
      icmsSt,
      valor(l1, c[4], "TOTAL_PRODUTOS", kValor),
      texto(l2, c[0], "FRETE_IMPRESSO"),
      fixo(l2, c[1], QStringLiteral("0,00")),
      valor(l2, c[2], "DESPESAS_ACESSORIAS", kValor),
      valor(l2, c[3], "VALOR_TOTAL_IPI", kValor),
      valor(l2, c[4], "VALOR_TOTAL", kValor),
      texto(F.linhaTransportadora, t[0], "RAZAO_SOCIAL_TRANSPORTADORA"),
      texto(F.linhaTransportadora, t[1], "TIPO_FRETE"),
      placa,
      texto(F.linhaTransportadora, t[3], "CGC_TRANSPORTADORA"),
      texto(F.linhaEnderecoTransportadora, e[0], "ENDERECO_TRANSPORTADORA"),
      texto(cidade, e[1], "CIDADE_TRANSPORTADORA"),
      texto(cidade, e[2], "UF_TRANSPORTADORA"),
      texto(cidade, e[3], "INSCRICAO_ESTADUAL_TRANSP"),
      volumes,
      texto(F.linhaVolumes, v[1], "ESPECIE_VOLUMES"),
      texto(F.linhaVolumes, v[2], "MARCA"),
      valor(pesos, v[3], "PESO_BRUTO", QStringLiteral("###.00")),
      valor(pesos, v[4], "PESO_LIQUIDO", QStringLiteral("###.00")),
      com(texto(F.pedido, "NUMERO_PEDIDO"), "Pedido No. - "),
  };
}

Tabela resumoDa(const FormularioPlanta& F) {
  const auto& c = F.colunasResumo;
  return {
      alinhada(texto(0, c[0], "CODIGO_NATUREZA_OPERACAO"), Alinhamento::Direita, 7),
      valor(0, c[1], "BASE_CALCULO", QStringLiteral("#,###,##0.00"), Alinhamento::Direita, 12),
      alinhada(texto(0, c[2], "OBSERVACAO"), Alinhamento::Esquerda, F.larguraObservacaoResumo),
      valor(0, c[3], "IMPOSTO_DEBITADO", QStringLiteral("#,###,##0.00"), Alinhamento::Direita, 12),
      valor(0, c[4], "Aliquota", QStringLiteral("##0.00")),
  };
}

Tabela canhotoDa(const FormularioPlanta& F) {
  using C = FormularioPlanta::Canhoto;
  Tabela t;
  if (F.canhoto != C::ClienteETotal)
    t.push_back(texto(F.canhotoData, "DATA_EMISSAO"));
  // The caption and the name together fit the field, which ends before "Valor Total".
  t.push_back(calculo(F.canhotoCliente.first, F.canhotoCliente.second, [corte = F.corteCanhoto](const Registro& r) {
    // The cut is applied after the caption is joined on, and "Cliente: " takes 9 characters of it:
    // a cut of 40 would leave 31 for the name.
    return (QStringLiteral("Cliente: ") + r.texto(QStringLiteral("NOME_CLIENTE"))).left(corte);
  }));
  t.push_back(com(valor(F.canhotoTotal.first, F.canhotoTotal.second, "VALOR_TOTAL", kValor), "Valor Total: "));
  if (F.canhoto != C::ClienteETotal)
    t.push_back(estilo(texto(F.canhotoNumero, "NUMERO_TEXTO"), TTipoFonte::expandido));
  if (F.canhoto == C::Completo) {
    t.push_back(texto(70, 11, "NOME_CLIENTE", 52));
    t.push_back(calculo(70, 75, [](const Registro& r) {
      return (r.texto(QStringLiteral("SEQUENCIAL_ROMANEIO")) + u'/' + r.texto(QStringLiteral("NUMERO_TEXTO"))).left(52);
    }));
    t.push_back(texto(70, 114, "DATA_EMISSAO"));
  }
  return t;
}

// Builds each table once and returns them as const, since the same Planta serves every invoice
// printed through the member.
std::shared_ptr<const Planta> monta(const FormularioPlanta& F) {
  auto p = std::make_shared<Planta>();
  p->F = F;
  p->cabecalho = cabecalhoDa(F);
  // The cells sit at 0,0 because the grid gives their places. Each slot is a line and three
  // columns, in the order of these cells: Quintaro's {17, {12, 38, 57}} puts the number at column
  // 12, the due date at 38 and the amount at 57.
  p->titulos = {F.titulos,
                {texto(0, 0, "numero_titulo"), texto(0, 0, "data_vencimento"), valor(0, 0, "valor", kValor, Alinhamento::Direita, 10)}};
  p->produto = produtoDa(F);
  p->descricao = {texto(0, F.colunaTexto, "DESCRICAO", 50),
                  valor(0, F.colunaTotal, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10, Quando::MaiorQueZero)};
  p->descontoSuframa = {valor(0, F.colunaTotal, "DESCONTO_SUFRAMA", kValor, Alinhamento::Pad, 10, Quando::NaoZero)};
  p->totais = totaisDa(F);
  p->resumo = resumoDa(F);
  p->canhoto = canhotoDa(F);
  // Columns of the item list on the full stub. They are fixed here and do not come from the form,
  // so changing the form's item columns does not move them.
  p->produtoCanhoto = {
      valor(0, 9, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
      texto(0, 17, "DESCRICAO", 70),
      valor(0, 101, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 7),
      valor(0, 108, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
      valor(0, 122, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
  };
  return p;
}

QString comTag(const FormularioPlanta& F, const char* primeira, const char* resto) {
  return QString::fromUtf8(primeira) + u' ' + QString::fromUtf8(F.tag) + u' ' + QString::fromUtf8(resto);
}

// ---- hooks

void item(const Planta& p, Execucao& e, const Registro& linha, TipoLinha tipo) {
  switch (tipo) {
    case TipoLinha::Produto: {
      Registro r = linha;
      // The record received is const, so the flag goes on a copy. It must be defined before the
      // table prints, because the rate cell's condition reads it.
      r.define(QStringLiteral("FLAG_SUFRAMA"), e.suframa);
      imprimeTabela(e.rd, p.produto, r, e.linha);
      break;
    }
    case TipoLinha::Texto:
      e.imprimeTextoMultilinha(linha.texto(QStringLiteral("OBSERVACAO_CORPO")), e.m.colunaTextoMultilinha);
      // e.linha is read only after the text has been printed, so the discount goes on the line
      // where that call leaves the run.
      imprimeTabela(e.rd, p.descontoSuframa, linha, e.linha);
      break;
    case TipoLinha::Descricao: imprimeTabela(e.rd, p.descricao, linha, e.linha); break;
  }
}

// The amount in words (forms that print it), then the titles one per line from its last slice.
void titulos(const Planta& p, Execucao& e) {
  const FormularioPlanta& F = p.F;
  // Without a line for the amount in words, the titles go into the form's fixed grid and nothing
  // below applies.
  if (F.linhaExtenso <= 0) {
    imprimeGrade(e.rd, p.titulos, e.f.Q_Fatura);
    return;
  }
  const QStringList fatias = e.extenso(e.nota().numero(QStringLiteral("VALOR_TOTAL")), 80, 3, false);
  for (int i = 0; i < fatias.size(); ++i)
    e.rd.Imp(F.linhaExtenso + i, F.colunaExtenso, fatias.at(i));
  int linha = F.linhaExtenso + std::max<int>(0, int(fatias.size()) - 1);
  data::Query& q = e.f.Q_Fatura;
  const auto& c = F.colunasTitulosAposExtenso;
  int n = 0;
  // Stops at the end of the titles or at the form's limit, whichever comes first, so the list
  // can't run down into the item area.
  for (q.first(); !q.eof() && n < F.titulosAposExtenso; q.next(), ++n, ++linha) {
    e.rd.Imp(linha, c[0], q.fieldByName(QStringLiteral("numero_titulo")).asString());
    e.rd.Imp(linha, c[1], q.fieldByName(QStringLiteral("data_vencimento")).asString());
    e.rd.Imp(linha, c[2], rotinas::AlinhaDireita(zorda::layouts::ValorPelaMascara(q.fieldByName(QStringLiteral("valor")).value(), kValor), 10));
  }
}

// The producer line of the printed invoice's company.
void produtor(const FormularioPlanta& F, Execucao& e, const Registro& nota) {
  const QString sif = nota.texto(QStringLiteral("SIF"));
  // The whole line depends on the inspection number; without one nothing is printed.
  if (sif.isEmpty())
    return;
  const int empresa = int(nota.numero(QStringLiteral("CODIGO_EMPRESA")));
  // Companies 2 and 6 print a fixed name, and any other prints the name on its own record.
  const QString firma = empresa == 2   ? QStringLiteral("FRIGORIFICO Vessaria S/A")
                        : empresa == 6 ? QStringLiteral("IND. COM. ALIM. Caldanor LTDA")
                                       : nota.texto(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
  const QString linha = QStringLiteral("MERCADORIA PRODUZIDA POR ") + firma + QStringLiteral(" SIF ") + sif;
  if (!F.produtorEmFatias) {
    e.rd.Imp(F.produtor.first, F.produtor.second, linha);
    return;
  }
  // Forms with a narrow field print the sentence in slices, one below the other from the producer
  // position.
  const QStringList fatias = Fatias(linha, 48, 3);
  for (int i = 0; i < fatias.size(); ++i)
    e.rd.Imp(F.produtor.first + i, F.produtor.second, fatias.at(i));
}

void pautaFiscal(const FormularioPlanta& F, Execucao& e) {
  // The engine receives the text of the query that finds the price table, along with the
  // positions; the listing itself is done there.
  e.imprimePautaFiscal({.tabela = comTag(F, "SELECT", "tabela_pauta FROM ZORDA.CONFIG_ZORDA"),
                        .legenda = F.legendaPauta,
                        .cabeca = F.linhaCabecaPauta,
                        .ultima = F.ultimaLinhaPauta,
                        .colunaCodigo = F.colunaPautaCodigo,
                        .colunaPreco = F.colunaPautaPreco,
                        .passo = F.passoPauta});
}

void ncm(const FormularioPlanta& F, Execucao& e, const Registro& nota) {
  // DISTINCT matters here: several items of the invoice can share a classification, which should
  // take one slot only.
  data::Query* q = &e.consulta(comTag(
      F, "SELECT",
      "DISTINCT CF.Codigo_Classificacao as Codigo_Classificacao, CF.CODIGO_NCM as Classificacao_Fiscal\n"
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
  std::vector<std::pair<int, int>> vagas;
  for (int l : F.linhasNcm)
    for (int c : F.colunasNcm)
      vagas.emplace_back(l, c);
  imprimeLista(e.rd, vagas, entradas);
}

void motorista(const FormularioPlanta& F, Execucao& e, const Registro& nota) {
  data::Query* q = &e.consulta(comTag(F, "SELECT",
                                      "R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA, F.NOME as NOME_MOTORISTA\n"
                                      "  FROM ZORDA_VEN.ROMANEIO R, ZORDA_RH.FUNCIONARIO F\n"
                                      " WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO\n"
                                      "   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  q->open();
  // The join returns no row when the shipment has no matching driver, and then nothing is printed.
  // The cut includes the caption, which takes 11 characters.
  if (!q->eof())
    e.rd.Imp(F.motorista.first, F.motorista.second,
             (QStringLiteral("Motorista: ") + q->fieldByName(QStringLiteral("NOME_MOTORISTA")).asString()).left(F.corteMotorista));
}

void rodape(const Planta& p, Execucao& e) {
  const FormularioPlanta& F = p.F;
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  // Freight is shown as zero only when the parameter is 0 and the freight type is not 1. With
  // parameter 0 and type 2 it prints "0,00"; with type 1, or any other parameter value, it prints
  // the invoice's freight.
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  // Defined on the local copy before the totals table prints, since that table reads
  // FRETE_IMPRESSO as ready-made text.
  nota.define(QStringLiteral("FRETE_IMPRESSO"), freteZerado ? QStringLiteral("0,00")
                                                            : nota.pelaMascara(QStringLiteral("FRETE"), kValor));
  imprimeTabela(e.rd, p.totais, nota);

  produtor(F, e, nota);
  // A SUFRAMA invoice prints its registration instead of the ICMS summary and the price list.
  // Other invoices need the customer's state for those two, and the summary also needs
  // PERCENTUAL_BASE to be 0.
  if (e.suframa) {
    if (!nota.texto(QStringLiteral("SUFRAMA")).isEmpty())
      e.rd.Imp(F.suframa.first, F.suframa.second, QStringLiteral("CADASTRO SUFRAMA Nº ") + nota.texto(QStringLiteral("SUFRAMA")));
  } else if (!nota.texto(QStringLiteral("UF_CLIENTE")).isEmpty()) {
    if (f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat() == 0) {
      data::Query& q = f.Q_Resumo;
      // The query belongs to the form and may still hold another invoice's rows, so it is closed,
      // given this invoice's key and opened again.
      q.close();
      q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
      q.open();
      int linha = F.linhaResumo;
      for (q.first(); !q.eof(); q.next(), ++linha)
        imprimeTabela(e.rd, p.resumo, Registro(&q), linha);
    }
    pautaFiscal(F, e);
  }
  ncm(F, e, nota);
  motorista(F, e, nota);

  imprimeTabela(e.rd, p.canhoto, nota);
  if (F.canhoto != FormularioPlanta::Canhoto::Completo)
    return;
  int linha = 71;
  data::Query& itens = f.Q_Item_Nota;
  for (itens.first(); !itens.eof(); itens.next()) {
    ++linha;
    const Registro r(&itens);
    if (tipoDaLinha(r) == TipoLinha::Produto)
      imprimeTabela(e.rd, p.produtoCanhoto, r, linha);
  }
}

}  // namespace

// The struct's defaults are this plant's positions. Quintaro's form starts from them too, so
// changing a default moves every field that Quintaro does not override.
FormularioPlanta formularioSorvalde() { return FormularioPlanta{}; }

Membro membroDaPlanta(const FormularioPlanta& formulario) {
  // Each hook below captures this pointer by value, so the tables live as long as the member or
  // any copy of it. The reference F is used only while the member is being filled.
  const std::shared_ptr<const Planta> p = monta(formulario);
  const FormularioPlanta& F = p->F;
  Membro m;
  m.exportacao = F.exportacao;
  m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {F.linhas, F.colunas, printing::TLinha::Oito, printing::TSize::S20cpp, true};
  m.job = Job::PorNota;
  m.setup = Setup::Ignorado;
  m.selecao = Selecao::Chave0;
  m.numero = Numero::Reserva;
  m.seisDigitos = false;
  m.tagReserva = F.tagReserva;
  m.itens = FonteItens::Frig;
  m.limiteBranco = 19;
  m.limiteMaximo = 20;
  // colunaTexto serves the freight line, the description slices, the multi-line text and the
  // description rows, so changing it moves all four together.
  m.colunaFrete = F.colunaTexto;
  m.renumeraTitulos = true;
  m.posImpressao = PosImpressao::NotaCGuardada;
  m.redirecoes = F.redirecoes;
  m.linhaAntesDosItens = F.linhaAntesDosItens;
  m.larguraFatia = F.larguraFatia;
  m.colunaFatia = F.colunaTexto;
  m.colunaTextoMultilinha = F.colunaTexto;
  m.cabecalho = [p](Execucao& e) { imprimeTabela(e.rd, p->cabecalho, e.nota()); };
  m.titulos = [p](Execucao& e) { titulos(*p, e); };
  m.item = [p](Execucao& e, const Registro& r, TipoLinha t) { item(*p, e, r, t); };
  m.rodape = [p](Execucao& e) { rodape(*p, e); };
  return m;
}

// The member is built on first use and kept to the end of the program, so callers may hold on to
// the reference.
const Membro& membroGorvantSorvalde() {
  static const Membro m = membroDaPlanta(formularioSorvalde());
  return m;
}

void ImprimeNotaSaidaGorvantSorvalde(FormaLista* F_Nota_Faturada) { executa(membroGorvantSorvalde(), F_Nota_Faturada); }

}  // namespace zorda::layouts::saida
