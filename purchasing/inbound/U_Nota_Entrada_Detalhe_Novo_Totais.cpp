// The header's totals kept from its items: the invoice total of the value fields, the items' ICMS-ST,
// freight and import-tax sums, the weights, the credited ICMS of a transfer, the re-apportionment
// when the products, discount or expenses change (with its rounding remainder put on the largest
// item and its cost line), the item's cost-distribution comparison and the unit-cost pass of an
// imported invoice.
#include "framework/U_ZORDA.h"
#include "framework/globallib/RateioItemEntrada.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/CustoUnitarioItemEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"

#include <vector>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using consulta::executa;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

double num(const Field& f) { return f.isNull() ? 0 : f.asFloat(); }

zorda::data::Currency dinheiro(const Field& f) { return f.isNull() ? zorda::data::Currency() : f.asCurrency(); }

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total(TComponent*) {
  if (v_nf_importacao_cat108)
    return;
  try {
    if (!editando())
      MainTable->edit();
    // Added on the decimals the columns hold, so the total is the cents of its parts.
    const zorda::data::Currency total = dinheiro(campoNota("TOTAL_PRODUTOS")) - dinheiro(campoNota("DESCONTOS")) +
                                        dinheiro(campoNota("FRETE")) + dinheiro(campoNota("DESPESAS_ACESSORIAS")) +
                                        dinheiro(campoNota("VALOR_IPI")) + dinheiro(campoNota("SUBSTITUICAO_ICMS")) +
                                        dinheiro(campoNota("VALOR_SERVICO"));
    campoNota("VALOR_TOTAL").setAsCurrency(total);
  } catch (const std::exception&) {
    // A total that cannot be computed is zero, without a message.
    try {
      campoNota("VALOR_TOTAL").setAsFloat(0);
    } catch (const std::exception&) {
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota() {
  auto s = abre(sql::kSomasDosItens, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  if (!editando())
    MainTable->edit();
  // The database's sums come back with the binary noise of its additions; the header takes their decimals.
  campoNota("SUBSTITUICAO_ICMS").setAsCurrency(s->field(0).asCurrency());
  campoNota("FRETE").setAsCurrency(s->field(1).asCurrency());
  campoNota("VALOR_IMPOSTO_IMPORTACAO").setAsCurrency(s->field(2).asCurrency());
  Grava();
  if (!editando())
    MainTable->edit();
}

void TF_Nota_Entrada_Detalhe_Novo::PesoNota() {
  auto q = abre(sql::kPesosDosItens, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  // The statement's products carry the noise of NUMBER arithmetic: each is read at a NUMBER's digits,
  // then summed on the decimals.
  ora::Exact liquido, bruto;
  for (q->first(); !q->eof(); q->next()) {
    const ora::Exact l = ora::Exact::fromComputed(num(q->fieldByName(QStringLiteral("LIQUIDO"))));
    liquido += l;
    bruto += l + ora::Exact::fromComputed(num(q->fieldByName(QStringLiteral("TARA"))));
  }
  campoNota("PESO_LIQUIDO").setAsFloat(liquido.toDouble());
  campoNota("PESO_BRUTO").setAsFloat(bruto.toDouble());
}

double TF_Nota_Entrada_Detalhe_Novo::ValorNotaTransferenciaICMS(double nota) {
  if (nota <= 0)
    return 0;
  return abre(sql::kIcmsCreditado, {{"SEQUENCIAL_NOTA_ENTRADA", nota}})->field(0).asFloat();
}

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens() {
  // 1.
  if (new_despesas_acessorias > 0 && new_total_produtos == 0 && num(campoNota("VALOR_SERVICO")) == 0) {
    MessageDlg(QStringLiteral("Para informar despesas acessórias o campo Valor Produtos deve ser maior que zero!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    if (podeFocar(DBEdtTotalProdutos))
      DBEdtTotalProdutos->setFocus();
    Abort();
  }
  // 2.
  if (new_total_produtos == old_total_produtos && new_despesas_acessorias == old_despesas_acessorias && new_descontos == old_descontos)
    return;
  if (old_despesas_acessorias <= 0 && new_despesas_acessorias <= 0 && old_descontos <= 0 && new_descontos <= 0)
    return;
  // 3.
  auto m = abre(sql::kTributacaoManual, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  if (m->field(0).asFloat() == 0)
    return;
  // 4.
  if (m->field(1).asFloat() == 1 &&
      MessageDlg(QStringLiteral("Existem tributações que foram alteradas manualmente, devido a essa alteração as tributações serão"
                                " reprocessadas e as alterações manuais serão perdidas, deseja continuar?"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes) {
    campoNota("TOTAL_PRODUTOS").setAsFloat(old_total_produtos);
    campoNota("DESCONTOS").setAsFloat(old_descontos);
    campoNota("DESPESAS_ACESSORIAS").setAsFloat(old_despesas_acessorias);
    new_total_produtos = old_total_produtos;
    new_descontos = old_descontos;
    new_despesas_acessorias = old_despesas_acessorias;
    return;
  }
  // 5.
  ReprocessaTributacaoItens();
}

namespace {

// The taxation type the item's last recomputation stored; an item stored before it had one takes its
// ICMS situation's, so that a taxed item keeps its ICMS.
int tipoTributacao(const zorda::data::Query& item) {
  const Field* tipo = item.findField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
  if (tipo && !tipo->isNull())
    return static_cast<int>(tipo->asFloat());
  auto s = abre("SELECT CODIGO_TIPO_TRIBUTACAO FROM ZORDA_FIS.SITUACAO_TRIBUTARIA WHERE CODIGO_SITUACAO_TRIBUTARIA = :CST",
                {{"CST", item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).value()}});
  return s->isEmpty() || s->field(0).isNull() ? 0 : static_cast<int>(s->field(0).asFloat());
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::ReprocessaTributacaoItens() {
  const double nota = num(campoNota("SEQUENCIAL_NOTA_ENTRADA"));
  // 1. Each item by itself; every block commits on its own.
  reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", nota);
  const double descontoItens = abre(sql::kDescontoDosItens, {{"sequencial_nota_entrada", nota}})->field(0).asFloat();
  const double desconto = descontoItens == 0 ? num(campoNota("DESCONTOS")) : 0;
  const double totalNota = (ora::Exact::fromNumber(num(campoNota("TOTAL_PRODUTOS"))) + ora::Exact::fromNumber(num(campoNota("VALOR_SERVICO")))).toDouble();
  const double despesasNota = num(campoNota("DESPESAS_ACESSORIAS"));
  struct Item {
    double chave, despesas, desconto, aliquota, reducao, base, valorIcms, ipi, mercadoria, frete;
    int tipo, semDesconto;
  };
  std::vector<Item> itens;
  zorda::data::Query& q = Q_Item_Entrada;
  const auto c = [&q](const char* nome) { return num(q.fieldByName(QLatin1String(nome))); };
  for (q.first(); !q.eof(); q.next())
    itens.push_back({c("SEQUENCIAL_ITEM_ENTRADA"), c("DESPESAS_ACESSORIAS"), c("DESCONTO_NOTA"), c("ICMS"), c("REDUCAO_ICMS"),
                     c("BASE_CALCULO_ICMS"), c("VALOR_ICMS_NFE"), c("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? c("VALOR_IPI") : 0,
                     c("VALOR_MERCADORIA"), c("VALOR_FRETE"), tipoTributacao(q), static_cast<int>(c("NAO_CONSIDERA_DESCONTO"))});
  for (const Item& i : itens) {
    double aliquota = i.aliquota, reducao = i.reducao, base = i.base, valor = i.valorIcms;
    double novoDesconto = 0, novaDespesa = i.despesas;
    zorda::framework::RateiaDescontoDespesaItem(aliquota, reducao, base, desconto, i.mercadoria, totalNota, despesasNota, i.frete, i.ipi,
                                                i.tipo, 0, novoDesconto, novaDespesa, valor, 1, 1, nota, i.chave, i.semDesconto, 0, 0,
                                                QVariant(0), 0, 0);
    executa(sql::kAtualizaItemRateio, {{"DESPESAS_ACESSORIAS", novaDespesa},
                                       {"ICMS", aliquota},
                                       {"REDUCAO_ICMS", reducao},
                                       {"BASE_CALCULO_ICMS", base},
                                       {"VALOR_ICMS_NFE", valor},
                                       {"DESCONTO_NOTA", novoDesconto},
                                       {"SEQUENCIAL_ITEM_ENTRADA", i.chave}});
    executa(sql::kAtualizaDistribuicaoFinanc, {{"SEQUENCIAL_ITEM_ENTRADA", i.chave},
                                               {"OLD_DESCONTO_NOTA", i.desconto},
                                               {"OLD_DESPESAS_ACESSORIAS", i.despesas},
                                               {"NEW_DESCONTO_NOTA", novoDesconto},
                                               {"NEW_DESPESAS_ACESSORIAS", novaDespesa}});
  }
  // 2. The remainder of the discount actually shared: with discounts on the items none is, and the
  // invoice's whole discount would otherwise land on the largest item.
  AjustaArredondamentoRateio(desconto, despesasNota, nota);
  // 3.
  reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", nota);
  b_gera_tributacao->Click();
  // 4.
  old_total_produtos = new_total_produtos;
  old_descontos = new_descontos;
  old_despesas_acessorias = new_despesas_acessorias;
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaArredondamentoRateio(double desconto, double despesas, double nota) {
  // 1, 2.
  auto r = abre(sql::kItemDoArredondamento, {{"SEQUENCIAL_NOTA_ENTRADA", nota}, {"DESCONTO", desconto}, {"DESPESAS", despesas}});
  QVariant ajustado;
  if (!r->isEmpty()) {
    const double dd = r->fieldByName(QStringLiteral("DIFERENCA_DESCONTO")).asFloat();
    const double de = r->fieldByName(QStringLiteral("DIFERENCA_DESPESAS_ACESSORIAS")).asFloat();
    if (dd != 0 || de != 0) {
      ajustado = r->fieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).value();
      executa(sql::kAjustaItemArredondamento, {{"DIFERENCA_DESCONTO", dd}, {"DIFERENCA_DESPESAS", de}, {"SEQUENCIAL_ITEM_ENTRADA", ajustado}});
    }
  }
  // 3.
  if (ajustado.isValid()) {
    auto c = abre(sql::kDiferencaCustoItem, {{"SEQUENCIAL_ITEM_ENTRADA", ajustado}});
    if (!c->isEmpty() && c->fieldByName(QStringLiteral("DIFERENCA")).asFloat() != 0)
      executa(sql::kAjustaCustoArredondamento, {{"DIFERENCA", c->fieldByName(QStringLiteral("DIFERENCA")).asFloat()},
                                                {"ID_OBJETO_CUSTO_ITEM_ENTRADA", c->fieldByName(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA")).value()}});
  }
  // 4. The header's discount and products as they stand in the record (a change not saved yet
  // counts).
  const double descontos = num(campoNota("DESCONTOS"));
  if (descontos <= 0)
    return;
  auto itens = abre("SELECT SEQUENCIAL_ITEM_ENTRADA FROM ZORDA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                    {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  for (itens->first(); !itens->eof(); itens->next())
    executa(sql::kValorUnitarioComDesconto, {{"DESCONTOS", descontos},
                                             {"TOTAL_PRODUTOS", num(campoNota("TOTAL_PRODUTOS"))},
                                             {"SEQUENCIAL_ITEM_ENTRADA", itens->field(0).value()}});
}

bool TF_Nota_Entrada_Detalhe_Novo::ItemRateioDivergente() {
  zorda::data::Query& i = Q_Item_Entrada;
  const auto item = [&i](const char* c) { return ora::Exact::fromNumber(num(i.fieldByName(QLatin1String(c)))); };
  const auto daNota = [this](const char* c) { return ora::Exact::fromNumber(num(campoNota(c))); };
  // 1. On the decimals the columns hold.
  ora::Exact v = item("VALOR_TOTAL");
  if (daNota("DESCONTOS") > ora::Exact() && daNota("TOTAL_PRODUTOS") + daNota("VALOR_SERVICO") > ora::Exact())
    v -= item("DESCONTO_NOTA");
  v += item("VALOR_FRETE") + item("DESPESAS_ACESSORIAS");
  // 2.
  const QString formato = QStringLiteral("##,###,###,##0.00");
  const QString esquerda = !item("VALOR_TOTAL").isZero() ? zorda::data::formatDecimal(v, formato) : QString();
  const double distribuido = abre(sql::kCustoDistribuidoItem, {{"SEQUENCIAL_NOTA_ENTRADA", i.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()},
                                                               {"CODIGO_MATERIAL", i.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()},
                                                               {"CODIGO_ALMOXARIFADO", i.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).value()}})
                                 ->field(0)
                                 .asFloat();
  // 3.
  return esquerda != zorda::data::formatDecimal(ora::Exact::fromNumber(distribuido), formato);
}

double TF_Nota_Entrada_Detalhe_Novo::valorUnitarioItemAtual(bool semClasse) {
  NotaDoItem nota;
  nota.sequencial = num(campoNota("SEQUENCIAL_NOTA_ENTRADA"));
  nota.empresa = num(campoNota("CODIGO_EMPRESA"));
  nota.codigoFornecedor = num(campoNota("CODIGO_FORNECEDOR"));
  nota.codigoCliente = num(campoNota("CODIGO_CLIENTE"));
  nota.totalProdutos = num(campoNota("TOTAL_PRODUTOS"));
  nota.descontos = num(campoNota("DESCONTOS"));
  nota.despesasAcessorias = num(campoNota("DESPESAS_ACESSORIAS"));
  nota.frete = num(campoNota("FRETE"));
  zorda::data::Query& i = Q_Item_Entrada;
  const ValorDaLinha linha = [&i](const char* c) {
    const Field* f = i.findField(QLatin1String(c));
    return f && !f->isNull() ? f->asFloat() : 0.0;
  };
  return ValorUnitarioItem(nota, num(i.fieldByName(QStringLiteral("CODIGO_MATERIAL"))), linha, semClasse);
}

std::vector<QVariant> TF_Nota_Entrada_Detalhe_Novo::retratoDoCusto() {
  std::vector<QVariant> r;
  // The item's use is left out: the check's first step gives an item without one its default ("C")
  // before it reaches the cost, and the cost does not read it.
  const Field* uso = Q_Item_Entrada.findField(QStringLiteral("UTILIZACAO"));
  for (const Field* f : Q_Item_Entrada.fields())
    if (f != uso)
      r.push_back(f->value());
  if (MainTable)
    for (const Field* f : MainTable->fields())
      r.push_back(f->value());
  r.emplace_back(custoUnitarioSemClasse);
  r.emplace_back(solicita_boletim_ocorrencia);
  // The computation goes through the item editor only while it is bound to these rows.
  TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo;
  r.emplace_back(e && e->MainTable == &Q_Item_Entrada);
  return r;
}

void TF_Nota_Entrada_Detalhe_Novo::recalculaValorUnitarioItem() {
  // The item editor's own computation when it works on this row set: it also refreshes the
  // item's differential rate, which the cost includes.
  TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo;
  if (e && e->MainTable == &Q_Item_Entrada) {
    if (custoUnitarioSemClasse)
      AtualizaCustoUnitarioItemEntrada(*e, nullptr);
    else
      e->Valor_Unitario(nullptr);
  } else {
    Q_Item_Entrada.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsFloat(valorUnitarioItemAtual(custoUnitarioSemClasse));
  }
}

namespace {

// A situation counts as creditable when it is taxed, or when it is not registered.
bool tributada(const zorda::data::Query& q) {
  return q.isEmpty() || q.fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat() == 1;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::atualizaDadosCustoMedioUnitario() {
  zorda::data::Query& i = Q_Item_Entrada;
  // The item grid and the item's controls are not redrawn for the reopening nor item by item: they
  // show the rows once, at the end.
  i.disableControls();
  struct Fala {
    zorda::data::Query& i;
    ~Fala() { i.enableControls(); }
  } fala{i};
  i.close();
  i.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(chaveNota());
  i.open();
  if (i.isEmpty())
    return;
  // The first row decides: IPI, then ICMS, then PIS/COFINS.
  bool creditavel = tributada(*abre(sql::kSituacaoIpi, {{"CODIGO", i.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).value()}}));
  if (!creditavel) {
    auto icms = abre(sql::kSituacaoIcms, {{"CODIGO", i.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).value()}});
    creditavel = tributada(*icms);
    if (!creditavel && icms->fieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA")).asFloat() != 1) {
      auto pis = abre(sql::kSituacaoPisCofins, {{"CODIGO", i.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).value()}});
      creditavel = pis->isEmpty() || (pis->fieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).asFloat() == 1 &&
                                      pis->fieldByName(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO")).asFloat() != 1);
    }
  }
  if (!creditavel)
    return;
  // The rows just read are the invoice's: nothing wrote them since.
  solicita_boletim_ocorrencia = 0;
  // The first item's post settles the header (its freight follows the items'); the later posts
  // leave the totals and the tax lines to one refresh after the last item, or after the item that
  // failed, so that what was written is still reflected.
  totaisItensPendentes = false;
  const int feitos = totaisItensFeitos;
  // Each row's cost is the item editor's, on this row set.
  if (F_Nota_Entrada_Detalhe_Item_Novo)
    F_Nota_Entrada_Detalhe_Item_Novo->MainTable = &i;
  const auto conclui = [this, &i] {
    adiaTotaisItens = false;
    if (totaisItensPendentes)
      atualizaTotaisItens();
  };
  try {
    for (i.first(); !i.eof(); i.next()) {
      i.edit();
      recalculaValorUnitarioItem();
      custoDoPasse = retratoDoCusto();
      i.post();
      custoDoPasse.clear();
      adiaTotaisItens = totaisItensFeitos > feitos;
    }
  } catch (...) {
    custoDoPasse.clear();
    if (i.state() != DataSetState::Browse)
      i.cancel();
    conclui();
    throw;
  }
  conclui();
}

}  // namespace zorda::purchasing::inbound
