#include "printing/layouts/outgoing/U_Impressao_Nota_Saida_Calvetto.h"

#include "billing/invoices/U_nota_faturada.h"
#include "framework/U_ZORDA.h"
#include "framework/rotinas/Rotinas.h"
#include "platform/data/currency.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/printing/rdprint.h"

#include <QRegularExpression>
#include <memory>

namespace zorda::layouts::saida {

namespace {

using printing::TTipoFonte;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kPauta = QStringLiteral("#,###,##0.00");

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
Celula comEstilo(Celula c, TTipoFonte estilo) {
  c.estilo = estilo;
  c.comEstilo = true;
  return c;
}
Celula alinhada(Celula c, Alinhamento a, int largura) {
  c.alinha = a;
  c.largura = largura;
  return c;
}
Celula se(Celula c, Quando q) {
  c.quando = q;
  return c;
}

bool estrangeiro(const Registro& r) { return r.texto(QStringLiteral("TIPO_PESSOA")) == QLatin1String("E"); }

QString documentoCliente(const Registro& r) {
  return estrangeiro(r) ? QStringLiteral("00.000.000/0000-00")
                        : MascaraCnpjCpf(r.texto(QStringLiteral("CGC_CLIENTE")), r.texto(QStringLiteral("TIPO_PESSOA")));
}

// The form number, header and customer.
Tabela cabecalho(const FormularioCalvetto& F) {
  Tabela t;
  t.push_back(comEstilo(texto(F.numero.first, F.numero.second, "NUMERO_TEXTO"), TTipoFonte::expandido));
  if (F.marcaXX)
    t.push_back(fixo(6, 108, QStringLiteral("XX")));
  t.push_back(texto(F.linhaNatureza, 12, "DESCRICAO_NATUREZA_OPERACAO", 40));
  t.push_back(calculo(F.linhaNatureza, 58,
                      [](const Registro& r) { return TextoCfop(r.texto(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))); }));
  t.push_back(texto(F.linhaCliente, 12, "NOME_CLIENTE"));
  t.push_back(calculo(F.linhaCliente, 110, documentoCliente));
  t.push_back(texto(F.linhaCliente, 149, "DATA_EMISSAO"));
  t.push_back(texto(F.linhaSaida, 149, "DATA_SAIDA"));
  t.push_back(texto(F.linhaEndereco, 12, "ENDERECO_CLIENTE"));
  t.push_back(texto(F.linhaEndereco, 86, "BAIRRO_CLIENTE"));
  t.push_back(texto(F.linhaEndereco, 120, "CEP_CLIENTE"));
  t.push_back(texto(F.linhaCidade, 12, "CIDADE_CLIENTE"));
  t.push_back(texto(F.linhaCidade, 66, "FONE_CLIENTE"));
  t.push_back(texto(F.linhaCidade, 97, "UF_CLIENTE"));
  t.push_back(calculo(F.linhaCidade, 104, [](const Registro& r) {
    return estrangeiro(r) ? QStringLiteral("ISENTO") : r.texto(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"));
  }));
  return t;
}

// Four titles side by side; the fifth and later are read and not printed.
Grade titulos(const FormularioCalvetto& F) {
  Grade g;
  for (int coluna : {59, 85, 113, 139})
    g.vagas.push_back({F.linhaTitulos, {coluna, coluna, coluna}});
  g.celulas = {alinhada(texto(0, 0, "numero_titulo"), Alinhamento::Direita, 20),
               alinhada(texto(F.vencimentoAbaixo, 0, "data_vencimento"), Alinhamento::Direita, 20),
               valor(F.valorAbaixo, 0, "valor", kValor, Alinhamento::Direita, 20)};
  return g;
}

Tabela produto(const FormularioCalvetto& F) {
  Celula aliquota = valor(0, F.colunaAliquota, "ALIQUOTA_ICMS", QStringLiteral("#0.0"));
  aliquota.condicao = [](const Registro& r) { return !r.valor(QStringLiteral("FLAG_SUFRAMA")).toBool(); };
  return {
      valor(0, F.colunaCodigo, "CODIGO_PRODUTO", QStringLiteral("#######"), Alinhamento::Pad, 7),
      texto(0, 20, "DESCRICAO", 45),
      valor(0, 79, "QUANTIDADE", QStringLiteral("00#.###"), Alinhamento::Pad, 7, Quando::NaoZero),
      texto(0, 91, "CODIGO_SITUACAO_TRIBUTARIA"),
      texto(0, F.colunaUnidade, "CODIGO_UNIDADE_MEDIDA", 3),
      valor(0, 109, "PESO_LIQUIDO", QStringLiteral("#####.00"), Alinhamento::Pad, 7),
      valor(0, F.colunaUnitario, "VALOR_UNITARIO", kValor, Alinhamento::Pad, 10),
      valor(0, F.colunaTotal, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10),
      aliquota,
  };
}

// A text row without body text: its description (a "." prints nothing) and its amount.
const Tabela& descricao() {
  static const Tabela t = [] {
    Celula d = texto(0, 20, "DESCRICAO", 40);
    d.condicao = [](const Registro& r) { return r.texto(QStringLiteral("DESCRICAO")) != QLatin1String("."); };
    return Tabela{d, valor(0, 145, "TOTAL_ITEM", kValor, Alinhamento::Pad, 10, Quando::MaiorQueZero)};
  }();
  return t;
}
const Tabela& descontoSuframa() {
  static const Tabela t = {valor(0, 145, "DESCONTO_SUFRAMA", kValor, Alinhamento::Pad, 10, Quando::NaoZero)};
  return t;
}

// Totals, carrier (or driver), volumes and the order number.
Tabela totais(const FormularioCalvetto& F) {
  const int l1 = F.linhaTotais1, l2 = F.linhaTotais2;
  Tabela t = {valor(l1, 23, "BASE_ICMS", kValor), valor(l1, 52, "IMPOSTO_ICMS", kValor)};
  if (F.totaisSubstituicao) {
    t.push_back(valor(l1, 83, "BASE_ICMS_SUBSTITUICAO", kValor));
    t.push_back(valor(l1, 111, "IMPOSTO_ICMS_SUBSTITUICAO", kValor));
  } else {
    t.push_back(fixo(l1, 83, QStringLiteral("0,00")));
    t.push_back(fixo(l1, 111, QStringLiteral("0,00")));
  }
  t.push_back(valor(l1, 141, "TOTAL_PRODUTOS", kValor));
  t.push_back(texto(l2, 23, "FRETE_IMPRESSO"));
  t.push_back(fixo(l2, 52, QStringLiteral("0,00")));
  t.push_back(valor(l2, 83, "DESPESAS_ACESSORIAS", kValor));
  t.push_back(valor(l2, 111, "VALOR_TOTAL_IPI", kValor));
  t.push_back(valor(l2, 141, "VALOR_TOTAL", kValor));

  const int lt = F.linhaTransportadora;
  if (!F.motorista) {
    t.push_back(texto(lt, 12, "RAZAO_SOCIAL_TRANSPORTADORA"));
    t.push_back(texto(lt, F.colunaTipoFrete, "TIPO_FRETE"));
    t.push_back(comEstilo(texto(lt, F.colunaPlaca, "PLACA_VEICULO"), TTipoFonte::comp12));
    t.push_back(texto(lt, 133, "CGC_TRANSPORTADORA"));
    const int le = F.linhaEnderecoTransportadora;
    t.push_back(texto(le, 12, "ENDERECO_TRANSPORTADORA"));
    t.push_back(texto(le, 87, "CIDADE_TRANSPORTADORA"));
    t.push_back(texto(le, 127, "UF_TRANSPORTADORA"));
    t.push_back(texto(le, 133, "INSCRICAO_ESTADUAL_TRANSP"));
  } else {
    t.push_back(texto(lt, F.colunaTipoFrete, "TIPO_FRETE"));
    t.push_back(comEstilo(texto(lt, F.colunaPlaca, "PLACA_VEICULO"), TTipoFonte::comp12));
  }

  const int lv = F.linhaVolumes;
  t.push_back(se(texto(lv, 15, "QUANTIDADE_VOLUMES"), Quando::NaoZero));
  t.push_back(texto(lv, F.colunaEspecie, "ESPECIE_VOLUMES"));
  if (F.marca)
    t.push_back(texto(lv, 59, "MARCA"));
  t.push_back(valor(lv, F.colunaBruto, "PESO_BRUTO", QStringLiteral("###.00")));
  t.push_back(valor(lv, F.colunaLiquido, "PESO_LIQUIDO", QStringLiteral("###.00")));
  Celula pedido = texto(F.pedido.first, F.pedido.second, "NUMERO_PEDIDO");
  pedido.prefixo = QStringLiteral("Pedido No. - ");
  t.push_back(pedido);
  return t;
}

const Tabela& linhaDoResumo() {
  static const Tabela t = {
      alinhada(texto(0, 98, "CODIGO_NATUREZA_OPERACAO"), Alinhamento::Direita, 7),
      valor(0, 104, "BASE_CALCULO", kPauta, Alinhamento::Direita, 12),
      alinhada(texto(0, 117, "OBSERVACAO"), Alinhamento::Esquerda, 22),
      valor(0, 135, "IMPOSTO_DEBITADO", kPauta, Alinhamento::Direita, 12),
      valor(0, 152, "Aliquota", QStringLiteral("##0.00")),
  };
  return t;
}

void resumo(Execucao& e, const FormularioCalvetto& F, const Registro& nota) {
  data::Query& q = e.f.Q_Resumo;
  q.close();
  q.paramByName(QStringLiteral("Sequencial_nota_saida")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")));
  q.open();
  if (q.eof())
    return;
  e.rd.Imp(F.linhaResumo, 97, QStringLiteral("Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"));
  int linha = F.linhaResumo;
  for (q.first(); !q.eof(); q.next())
    imprimeTabela(e.rd, linhaDoResumo(), Registro(&q), ++linha);
}

// The fiscal price list: the items whose price-table price is above their unit price, down the
// lines of the list and then in a second column 24 to the right, each column under its heading;
// at most as many entries as the two columns hold, further ones read and not printed.
void pautaFiscal(Execucao& e, const FormularioCalvetto& F) {
  data::Query* tabela = &e.consulta(QStringLiteral("SELECT ") + QLatin1String(F.tagSql) +
                                     QStringLiteral(" C.tabela_pauta    FROM zorda.config_zorda C"));
  tabela->open();
  const QVariant tabelaPauta = tabela->eof() ? QVariant() : tabela->fieldByName(QStringLiteral("tabela_pauta")).value();
  const int primeira = F.linhaPauta + 2;
  const int porColuna = F.ultimaLinhaPauta - primeira + 1;
  const int maximo = 2 * porColuna;
  int entradas = 0;
  data::Query& itens = e.f.Q_Item_Nota;
  data::Query& pauta = e.f.Q_VerificaPauta;
  for (itens.first(); !itens.eof(); itens.next()) {
    pauta.close();
    pauta.paramByName(QStringLiteral("Sequencial_Produto")).setValue(itens.fieldByName(QStringLiteral("Sequencial_Produto")).value());
    pauta.paramByName(QStringLiteral("Sequencial_Tabela_Preco")).setValue(tabelaPauta);
    pauta.open();
    if (pauta.eof())
      continue;
    // Both prices on their decimals, as the database holds them.
    const ora::Exact preco = DecimalDoValor(pauta.fieldByName(QStringLiteral("PRECO")).value());
    if (!(preco > DecimalDoValor(itens.fieldByName(QStringLiteral("VALOR_UNITARIO")).value())))
      continue;
    if (entradas >= maximo) {
      ++entradas;
      continue;
    }
    const int coluna = 12 + 24 * (entradas / porColuna);
    const int linha = primeira + entradas % porColuna;
    if (entradas == 0)
      e.rd.Imp(F.linhaPauta, 12, QStringLiteral("Pauta Fiscal:"));
    if (entradas % porColuna == 0)
      e.rd.Imp(F.linhaPauta + 1, coluna, QStringLiteral("Produto   Valor Pauta"));
    e.rd.Imp(linha, coluna, rotinas::AlinhaDireita(itens.fieldByName(QStringLiteral("CODIGO_PRODUTO")).asString(), 7));
    e.rd.Imp(linha, coluna + 9, rotinas::AlinhaDireita(data::formatDecimal(preco, kPauta), 12));
    ++entradas;
  }
}

void classificacoes(Execucao& e, const FormularioCalvetto& F, const Registro&) {
  const QStringList entradas = e.classificacoesFiscais(QLatin1String(F.tagSql));
  const int l = F.linhaClassificacoes;
  imprimeLista(e.rd, {{l, 97}, {l, 113}, {l, 129}, {l, 145}, {l + 1, 97}, {l + 1, 113}, {l + 1, 129}, {l + 1, 145}}, entradas);
}

// The load's driver in place of the carrier: name and the CNPJ or CPF of the driver's entity.
void motorista(Execucao& e, const FormularioCalvetto& F, const Registro& nota) {
  data::Query* q = &e.consulta(QStringLiteral(" SELECT ") + QLatin1String(F.tagSql) +
                                QStringLiteral(" R.SEQUENCIAL_ROMANEIO, \n"
                                               "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE \n"
                                               "   FROM ZORDA_VEN.ROMANEIO R, \n"
                                               "        ZORDA_RH.FUNCIONARIO F,\n"
                                               "        ZORDA_VEN.ENTIDADE E\n"
                                               "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO \n"
                                               "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO \n"
                                               "    AND F.ID_ENTIDADE  = E.ID_ENTIDADE "));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setValue(nota.valor(QStringLiteral("SEQUENCIAL_ROMANEIO")));
  q->open();
  if (q->eof())
    return;
  QString digitos = q->fieldByName(QStringLiteral("CPF_CNPJ")).asString();
  digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
  const QString tipo = q->fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == QLatin1String("J") ? QStringLiteral("J")
                                                                                                          : QStringLiteral("F");
  e.rd.Imp(F.linhaTransportadora, 12, q->fieldByName(QStringLiteral("NOME_MOTORISTA")).asString());
  e.rd.Imp(F.linhaTransportadora, 133, MascaraCnpjCpf(digitos, tipo));
}

void item(Execucao& e, const Registro& linha, TipoLinha tipo, const Tabela& produtos) {
  switch (tipo) {
    case TipoLinha::Produto: {
      Registro r = linha;
      r.define(QStringLiteral("FLAG_SUFRAMA"), e.suframa);
      imprimeTabela(e.rd, produtos, r, e.linha);
      break;
    }
    case TipoLinha::Texto:
      e.imprimeTextoMultilinha(linha.texto(QStringLiteral("OBSERVACAO_CORPO")), e.m.colunaTextoMultilinha);
      imprimeTabela(e.rd, descontoSuframa(), linha, e.linha);
      break;
    case TipoLinha::Descricao: imprimeTabela(e.rd, descricao(), linha, e.linha); break;
  }
}

void rodape(Execucao& e, const FormularioCalvetto& F, const Tabela& tabelaTotais) {
  TF_Nota_Faturada& f = e.f;
  Registro nota = e.nota();
  const bool freteZerado = f.Q_Parametros.fieldByName(QStringLiteral("imprime_frete_nota")).asFloat() == 0 &&
                           f.Q_Frete.fieldByName(QStringLiteral("tipo_frete")).asFloat() != 1;
  nota.define(QStringLiteral("FRETE_IMPRESSO"),
              freteZerado ? QStringLiteral("0,00") : nota.pelaMascara(QStringLiteral("FRETE"), kValor));
  if (F.motorista)
    motorista(e, F, nota);
  imprimeTabela(e.rd, tabelaTotais, nota);

  if (e.suframa) {
    if (!nota.texto(QStringLiteral("SUFRAMA")).isEmpty())
      e.rd.Imp(F.suframa.first, F.suframa.second, QStringLiteral("CADASTRO SUFRAMA Nº ") + nota.texto(QStringLiteral("SUFRAMA")));
  } else if (!nota.texto(QStringLiteral("UF_CLIENTE")).isEmpty()) {
    if (F.resumo && f.Q_Parametros.fieldByName(QStringLiteral("PERCENTUAL_BASE")).asFloat() == 0)
      resumo(e, F, nota);
    pautaFiscal(e, F);
  }
  if (F.classificacoes)
    classificacoes(e, F, nota);
}

}  // namespace

FormularioCalvetto formularioCalvetto() { return {}; }

Membro membroDoFormularioCalvetto(const FormularioCalvetto& F) {
  Membro m;
  m.exportacao = F.exportacao;
  m.impressora = &TF_Nota_Faturada::RDprint;
  m.geometria = {100, 165, printing::TLinha::Oito, printing::TSize::S20cpp, true};
  m.job = Job::PorNota;
  m.setup = Setup::Ignorado;
  m.botaoInativoNoPreview = true;
  m.selecao = Selecao::Chave0;
  m.numero = Numero::Reserva;
  m.seisDigitos = false;
  m.itens = FonteItens::Frig;
  m.limiteBranco = 0;
  m.limiteMaximo = 20;
  m.colunaFrete = 0;
  m.renumeraTitulos = true;
  m.posImpressao = PosImpressao::NotaCGuardada;
  m.linhaAntesDosItens = F.linhaAntesDosItens;
  m.larguraFatia = 133;
  m.colunaFatia = 20;
  m.quantasFatias = 3;
  m.colunaTextoMultilinha = 20;

  auto cab = std::make_shared<const Tabela>(cabecalho(F));
  auto tit = std::make_shared<const Grade>(titulos(F));
  auto prod = std::make_shared<const Tabela>(produto(F));
  auto tot = std::make_shared<const Tabela>(totais(F));
  m.cabecalho = [cab](Execucao& e) { imprimeTabela(e.rd, *cab, e.nota()); };
  m.titulos = [tit](Execucao& e) { imprimeGrade(e.rd, *tit, e.f.Q_Fatura); };
  m.item = [prod](Execucao& e, const Registro& r, TipoLinha t) { item(e, r, t, *prod); };
  m.rodape = [F, tot](Execucao& e) { rodape(e, F, *tot); };
  return m;
}

void ImprimeNotaSaidaCalvetto(FormaLista* F_Nota_Faturada) {
  static const Membro m = membroDoFormularioCalvetto(formularioCalvetto());
  executa(m, F_Nota_Faturada);
}

}  // namespace zorda::layouts::saida
