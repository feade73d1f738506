#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Continuo.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/globallib/TextosGlobais.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"
#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Gorvant_Quintaro.h"

#include <memory>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
using celulas::calculo;
using celulas::fixo;
const QString kValor = QStringLiteral("###,###,##0.00");

Celula texto(PosicaoContinuo p, const char* campo, int corte = 0) { return celulas::campo(p.first, p.second, campo, corte); }
Celula texto(int linha, int coluna, const char* campo, int corte = 0) { return celulas::campo(linha, coluna, campo, corte); }
Celula valor(int linha, int coluna, const char* campo, const QString& mascara, Alinhamento a = Alinhamento::Nenhum,
             int largura = 0, Quando q = Quando::Sempre) {
  return celulas::numero(linha, coluna, campo, mascara, a, largura, q);
}
Celula estilo(Celula c, TTipoFonte e) {
  c.estilo = e;
  c.comEstilo = true;
  return c;
}
bool faturadoPorUnidade(const Registro& r) { return !r.texto(QStringLiteral("CODIGO_UNIDADE_MEDIDA_FATURAM")).isEmpty(); }
QString direita(const QString& t, int largura) { return rotinas::AlinhaDireita(t, largura); }
QString formata(double v, const char* mascara) { return printing::formatNumber(v, QString::fromLatin1(mascara)); }

struct Continuo {
  FormularioContinuo F;
  Tabela cabecalho, produto, descricao, descontoSuframa, totais, resumo, anulacoes;
};

Tabela cabecalhoDo(const FormularioContinuo& F) {
  return {
      fixo(F.xx.first, F.xx.second, QStringLiteral("XX")),
      estilo(texto(F.numero, "NUMERO_TEXTO"), TTipoFonte::expandido),
      estilo(texto(F.numeroCanhoto, "NUMERO_TEXTO"), TTipoFonte::expandido),
      estilo(texto(F.natureza, "DESCRICAO_NATUREZA_OPERACAO", 40), F.estiloNatureza),
      calculo(F.cfop.first, F.cfop.second,
              [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }),
      texto(F.cliente, "NOME_CLIENTE"),
      calculo(F.documento.first, F.documento.second,
              [](const Registro& r) {
                return DocumentoDoCliente(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
              }),
      texto(F.emissao, "DATA_EMISSAO"),
      texto(F.saida, "DATA_SAIDA"),
      texto(F.endereco, "ENDERECO_CLIENTE"),
      texto(F.bairro, "BAIRRO_CLIENTE"),
      texto(F.cep, "CEP_CLIENTE"),
      texto(F.cidade, "CIDADE_CLIENTE"),
      texto(F.fone, "FONE_CLIENTE"),
      texto(F.uf, "UF_CLIENTE"),
      texto(F.hora, "HORA_SAIDA"),
      calculo(F.inscricao.first, F.inscricao.second,
              [](const Registro& r) {
                return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E") ? QStringLiteral("ISENTO")
                                                                                    : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
              }),
  };
}

Tabela produtoDo(const FormularioContinuo& F) {
  Celula aliquota = valor(0, F.colunaAliquota, "ALIQUOTA_ICMS", QStringLiteral("#0.0"));
  aliquota.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("FLAG_SUFRAMA")).toBool(); };
  return {
      valor(0, F.colunaCodigo, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
      texto(0, F.colunaDescricao, "DESCRICAO", 40),
      valor(0, F.colunaQuantidade, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Direita, 8, Quando::NaoZero),
      texto(0, F.colunaClassificacao, "CODIGO_CLASSIFICACAO", 5),
      texto(0, F.colunaCst, "CODIGO_SITUACAO_TRIBUTARIA"),
      texto(0, F.colunaUnidade, "CODIGO_UNIDADE_MEDIDA", 3),
      calculo(0, F.colunaPeso,
              [](const Registro& r) {
                return faturadoPorUnidade(r) ? direita(formata(r.numero(QStringLiteral("QUANTIDADE")), "00#.###"), 8)
                                             : direita(formata(r.numero(QStringLiteral("PESO_LIQUIDO")), "#####.00"), 10);
              }),
      valor(0, F.colunaUnitario, "VALOR_UNITARIO", kValor, Alinhamento::Direita, 10),
      valor(0, F.colunaTotal, "TOTAL_ITEM", kValor, Alinhamento::Direita, 10),
      aliquota,
  };
}

Tabela totaisDo(const FormularioContinuo& F) {
  const auto& a = F.colunasTotais1;
  const auto& b = F.colunasTotais2;
  const auto& t = F.colunasTransportadora;
  const auto& e = F.colunasEnderecoTransportadora;
  const auto& v = F.colunasVolumes;
  const int l1 = F.linhaTotais1, l2 = F.linhaTotais2, lt = F.linhaTransportadora, le = F.linhaEnderecoTransportadora,
            lv = F.linhaVolumes;
  Celula volumes = texto(lv, v[0], "QUANTIDADE_VOLUMES");
  volumes.quando = Quando::NaoZero;
  return {
      valor(l1, a[0], "BASE_ICMS", kValor),
      valor(l1, a[1], "IMPOSTO_ICMS", kValor),
      valor(l1, a[2], "BASE_ICMS_SUBSTITUICAO", kValor),
      valor(l1, a[3], "IMPOSTO_ICMS_SUBSTITUICAO", kValor),
      valor(l1, a[4], "TOTAL_PRODUTOS", kValor),
      texto(l2, b[0], "FRETE_IMPRESSO"),
      fixo(l2, b[1], QStringLiteral("0,00")),
      valor(l2, b[2], "DESPESAS_ACESSORIAS", kValor),
      valor(l2, b[3], "VALOR_TOTAL_IPI", kValor),
      valor(l2, b[4], "VALOR_TOTAL", kValor),
      texto(lt, t[0], "RAZAO_SOCIAL_TRANSPORTADORA"),
      texto(lt, t[1], "TIPO_FRETE"),
      estilo(texto(lt, t[2], "PLACA_VEICULO"), TTipoFonte::comp12),
      texto(lt, t[3], "CGC_TRANSPORTADORA"),
      texto(le, e[0], "ENDERECO_TRANSPORTADORA"),
      texto(le, e[1], "CIDADE_TRANSPORTADORA"),
      texto(le, e[2], "UF_TRANSPORTADORA"),
      texto(le, e[3], "INSCRICAO_ESTADUAL_TRANSP"),
      volumes,
      texto(lv, v[1], "ESPECIE_VOLUMES"),
      texto(lv, v[2], "MARCA"),
      valor(lv, v[3], "PESO_BRUTO", QStringLiteral("###.00"), Alinhamento::Direita, 10),
      valor(lv, v[4], "PESO_LIQUIDO", QStringLiteral("###.00"), Alinhamento::Direita, 10),
      celulas::comPrefixo(texto(F.pedido, "NUMERO_PEDIDO"), QStringLiteral("Pedido No. - ")),
  };
}

Tabela resumoDo(const FormularioContinuo& F) {
  const auto& c = F.colunasResumo;
  Celula natureza = texto(0, c[0], "CODIGO_NATUREZA_OPERACAO");
  natureza.alinha = Alinhamento::Direita;
  natureza.largura = 7;
  Celula observacao = texto(0, c[2], "OBSERVACAO");
  observacao.alinha = Alinhamento::Esquerda;
  observacao.largura = 22;
  return {
      natureza,
      valor(0, c[1], "BASE_CALCULO", QStringLiteral("#,###,##0.00"), Alinhamento::Direita, 12),
      observacao,
      valor(0, c[3], "IMPOSTO_DEBITADO", QStringLiteral("#,###,##0.00"), Alinhamento::Direita, 12),
      valor(0, c[4], "Aliquota", QStringLiteral("##0.00")),
  };
}

std::shared_ptr<const Continuo> monta(const FormularioContinuo& F) {
  auto c = std::make_shared<Continuo>();
  c->F = F;
  c->cabecalho = cabecalhoDo(F);
  c->produto = produtoDo(F);
  c->descricao = {texto(0, F.colunaDescricao, "DESCRICAO", 50),
                  valor(0, F.colunaValorTexto, "TOTAL_ITEM", kValor, Alinhamento::Direita, 10, Quando::MaiorQueZero)};
  c->descontoSuframa = {valor(0, F.colunaValorTexto, "DESCONTO_SUFRAMA", kValor, Alinhamento::Direita, 10, Quando::NaoZero)};
  c->totais = totaisDo(F);
  c->resumo = resumoDo(F);
  for (const auto& a : F.anulacoes)
    c->anulacoes.push_back(fixo(a.linha, a.coluna, QString::fromLatin1(a.texto)));
  return c;
}

// ---- hooks

// The amount in words and the titles (first page only).
void titulos(const Continuo& c, Execucao& e) {
  const FormularioContinuo& F = c.F;
  if (F.linhaAntesDoExtenso > 0) {
    int linha = F.linhaAntesDoExtenso;
    for (const QString& fatia : e.extenso(e.nota().numero(QStringLiteral("VALOR_TOTAL")), 80, 0, true))
      e.rd.Imp(++linha, 17, fatia);
  }
  data::Query& q = e.f.Q_Fatura;
  const data::Field& numero = q.fieldByName(QStringLiteral("numero_titulo"));
  const data::Field& vencimento = q.fieldByName(QStringLiteral("data_vencimento"));
  const data::Field& valorTitulo = q.fieldByName(QStringLiteral("valor"));
  auto imprime = [&](int linha, int c1, int c2, int c3) {
    e.rd.Imp(linha, c1, numero.asString());
    e.rd.Imp(linha, c2, vencimento.asString());
    e.rd.Imp(linha, c3, direita(zorda::layouts::ValorPelaMascara(valorTitulo.value(), kValor), 10));
  };
  if (F.titulosEmDuasColunas) {
    // Titles 1 to 4 on the left from line 22, 5 to 9 on the right from line 22 again.
    int linha = 22, n = 0;
    for (q.first(); !q.eof() && linha <= 26; q.next(), ++linha, ++n) {
      if (n == 4)
        linha = 22;
      if (n < 4)
        imprime(linha, 22, 34, 50);
      else
        imprime(linha, 60, 75, 85);
    }
    return;
  }
  int linha = F.linhaAntesDosTitulos;
  for (q.first(); !q.eof() && linha <= 23; q.next())
    imprime(++linha, F.colunasTitulos[0], F.colunasTitulos[1], F.colunasTitulos[2]);
}

void item(const Continuo& c, Execucao& e, const Registro& linha, TipoLinha tipo) {
  switch (tipo) {
    case TipoLinha::Produto: {
      Registro r = linha;
      r.define(QStringLiteral("FLAG_SUFRAMA"), e.suframa);
      imprimeTabela(e.rd, c.produto, r, e.linha);
      break;
    }
    case TipoLinha::Texto:
      e.imprimeTextoMultilinha(linha.texto(QStringLiteral("OBSERVACAO_CORPO")), 11);
      imprimeTabela(e.rd, c.descontoSuframa, linha, e.linha);
      break;
    case TipoLinha::Descricao: imprimeTabela(e.rd, c.descricao, linha, e.linha); break;
  }
}

// The freight line: an item-area line when the invoice carries freight.
void frete(const Continuo& c, Execucao& e) {
  const FormularioContinuo& F = c.F;
  if (F.frete == FormularioContinuo::Frete::Nenhum)
    return;
  abreFrete(e.f);
  const Registro nota = e.nota();
  const double valorFrete = nota.numero(QStringLiteral("FRETE"));
  if (!(valorFrete > 0))
    return;
  e.proximaLinha();
  QString uf;
  if (F.frete == FormularioContinuo::Frete::PorEstado) {
    // The state of the company that issues the invoice.
    data::Query& q = e.consulta(QStringLiteral(" SELECT /*PRG#6197*/ e.uf\n   FROM zorda_fis.empresa e\n  WHERE e.codigo_empresa = :empresa"));
    q.paramByName(QStringLiteral("empresa")).setValue(nota.valor(QStringLiteral("CODIGO_EMPRESA")));
    q.open();
    uf = q.eof() ? QString() : q.fieldByName(QStringLiteral("uf")).asString();
  }
  if (uf != QLatin1String("MS")) {
    e.rd.Imp(e.linha, 11,
             QStringLiteral("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ") + formata(valorFrete, "#,###,##0.00"));
    return;
  }
  // The freight's ICMS: the exact product of the freight and its rate, rounded once to the cents.
  const ora::Exact aliquota = DecimalDoValor(e.f.Q_Frete.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).value());
  e.rd.Imp(e.linha, 11, QStringLiteral("Base Cálculo FRETE:"));
  e.rd.Imp(e.linha, 30, direita(formata(valorFrete, "#,###,##0.00"), 9));
  e.rd.Imp(e.linha, 42, QStringLiteral("Valor ICMS Frete:"));
  e.rd.Imp(e.linha, 58, direita(CentavosExatos(nota.decimal(QStringLiteral("FRETE")) * aliquota * ora::Exact::fromUnits(1, 2),
                                                QStringLiteral("##,##0.00")), 9));
  e.rd.Imp(e.linha, 67, QStringLiteral(" Aliq:"));
  e.rd.Imp(e.linha, 74, data::formatDecimal(aliquota, QStringLiteral("##0.00")));
}

void pautaFiscal(Execucao& e) {
  e.imprimePautaFiscal({.tabela = QStringLiteral("SELECT /*PRG#7780*/ C.tabela_pauta  \n  FROM zorda.config_zorda C"),
                        .legenda = {72, 3}, .cabeca = 73, .ultima = 77, .colunaCodigo = 3, .colunaPreco = 11});
}

void ncm(const FormularioContinuo& F, Execucao& e, const Registro&) {
  int linha = F.linhaNcm, coluna = F.colunaNcm;
  for (const QString& codigo : e.classificacoesFiscais(QStringLiteral("/*PRG#7780*/"))) {
    if (F.ncmUmPorLinha) {
      e.rd.Imp(linha++, coluna, codigo);
      continue;
    }
    if (coluna > F.colunaNcm + 48) {
      ++linha;
      coluna = F.colunaNcm;
    }
    e.rd.Imp(linha, coluna, codigo);
    coluna += 16;
  }
}

void motorista(const FormularioContinuo& F, Execucao& e, const Registro& nota) {
  data::Query& q = e.consulta(QStringLiteral(" SELECT /*PRG#7780*/ R.SEQUENCIAL_ROMANEIO, \n"
                                             "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA \n"
                                             "   FROM ZORDA_VEN.ROMANEIO R, \n"
                                             "        ZORDA_RH.FUNCIONARIO F\n"
                                             "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO \n"
                                             "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO "));
  q.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  q.open();
  if (!q.eof())
    e.rd.Imp(F.motorista.first, F.motorista.second,
             (QStringLiteral("Motorista: ") + q.fieldByName(QStringLiteral("NOME_MOTORISTA")).asString()).left(80));
}

void rodape(const Continuo& c, Execucao& e) {
  const FormularioContinuo& F = c.F;
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  nota.define(QStringLiteral("FRETE_IMPRESSO"),
              freteZerado ? QStringLiteral("0,00") : nota.pelaMascara(QStringLiteral("FRETE"), kValor));
  imprimeTabela(e.rd, c.totais, nota);

  // The producer line of the printed invoice's company.
  const QString sif = nota.texto(QStringLiteral("SIF"));
  if (!sif.isEmpty()) {
    const int empresa = int(nota.numero(QStringLiteral("CODIGO_EMPRESA")));
    const QString firma = empresa == 2                            ? QStringLiteral("FRIGORIFICO Vessaria S/A")
                          : empresa == 6                          ? QStringLiteral("IND. COM. ALIM. Caldanor LTDA")
                          : empresa == 9 && F.produtorOmbrela     ? QStringLiteral("Ombrela IND. COM. ALIM. LTDA.")
                                                                  : nota.texto(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    e.rd.Imp(F.produtor.first, F.produtor.second, QStringLiteral("MERCADORIA PRODUZIDA POR ") + firma + QStringLiteral(" SIF ") + sif);
  }
  if (e.suframa) {
    if (!nota.texto(QStringLiteral("SUFRAMA")).isEmpty())
      e.rd.Imp(F.suframa.first, F.suframa.second, QStringLiteral("CADASTRO SUFRAMA Nº ") + nota.texto(QStringLiteral("SUFRAMA")));
  } else if (!nota.texto(QStringLiteral("UF_CLIENTE")).isEmpty()) {
    if (f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat() == 0) {
      data::Query& q = f.Q_Resumo;
      q.close();
      q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
      q.open();
      int linha = F.linhaAntesDoResumo;
      for (q.first(); !q.eof(); q.next())
        imprimeTabela(e.rd, c.resumo, Registro(&q), ++linha);
    }
    if (F.pauta)
      pautaFiscal(e);
  }
  ncm(F, e, nota);
  motorista(F, e, nota);
  e.rd.Imp(F.canhotoCliente.first, F.canhotoCliente.second,
           (QStringLiteral("Cliente: ") + nota.texto(QStringLiteral("NOME_CLIENTE"))).left(60));
  e.rd.Imp(F.canhotoTotal.first, F.canhotoTotal.second,
           QStringLiteral("Valor Total: ") + nota.pelaMascara(QStringLiteral("VALOR_TOTAL"), kValor));
  if (F.numeroRodape.first > 0)
    e.rd.Imp(F.numeroRodape.first, F.numeroRodape.second, e.numeroTexto());
}

}  // namespace

FormularioContinuo formularioContinuo() {
  FormularioContinuo F;
  F.anulacoes = {
      {57, 19, "********"}, {57, 50, "********"}, {57, 85, "********"}, {57, 115, "********"}, {57, 145, "********"},
      {59, 19, "********"}, {59, 50, "********"}, {59, 85, "********"}, {59, 115, "********"}, {59, 145, "********"},
      {63, 2, "********"},  {63, 99, "*"},        {63, 107, "********"}, {63, 133, "********"},
      {65, 2, "********"},  {65, 96, "********"}, {65, 126, "**"},       {65, 133, "********"},
      {67, 5, "********"},  {67, 23, "********"}, {67, 128, "********"}, {67, 151, "********"},
  };
  return F;
}

Membro membroDoFormularioContinuo(const FormularioContinuo& formulario) {
  const std::shared_ptr<const Continuo> c = monta(formulario);
  const FormularioContinuo& F = c->F;
  Membro m;
  m.exportacao = F.exportacao;
  m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {88, 165, printing::TLinha::Oito, printing::TSize::S20cpp, true};
  m.job = Job::PorNota;
  m.setup = Setup::Ignorado;
  m.selecao = Selecao::Chave0;
  m.numero = Numero::Reserva;
  m.itens = FonteItens::Frig;
  m.renumeraTitulos = true;
  m.posImpressao = PosImpressao::NotaCGuardada;
  m.redirecoes = {{4, &ImprimeNotaSaidaGorvantSorvalde}, {5, &ImprimeNotaSaidaGorvantQuintaro}};
  m.linhaAntesDosItens = F.linhaCabecalho;
  m.larguraFatia = 143;
  m.colunaFatia = F.colunaFatia;
  m.fatiasSemLimite = true;
  m.linhaAntesDasObservacoes = F.linhaAntesDasObservacoes;
  m.colunaTextoMultilinha = 11;
  Transporte& t = m.transporte;
  t.linhaALinha = true;
  t.capacidade = F.capacidade;
  t.textoATransportar = QStringLiteral("A TRANSPORTAR....           ");
  t.textoDeTransporte = QStringLiteral("DE TRANSPORTE....           ");
  t.mascara = QStringLiteral("##,###,##0.00");
  t.colunaTexto = 10;
  t.asteriscos = [c](Execucao& e) { imprimeTabela(e.rd, c->anulacoes, e.nota()); };
  m.cabecalho = [c](Execucao& e) { imprimeTabela(e.rd, c->cabecalho, e.nota()); };
  m.titulos = [c](Execucao& e) { titulos(*c, e); };
  m.item = [c](Execucao& e, const Registro& r, TipoLinha tipo) { item(*c, e, r, tipo); };
  m.depoisDasObservacoes = [c](Execucao& e) { frete(*c, e); };
  m.rodape = [c](Execucao& e) { rodape(*c, e); };
  return m;
}

void ImprimeNotaSaidaGorvantContinuo(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioContinuo(formularioContinuo());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
