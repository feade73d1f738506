// "I&tens" of the header editor: the checks and derived values of every item row posted into
// Q_Item_Entrada (whichever screen posts it), the defaults of a new row, the follow-ups of a complete
// row, the deletion of ticked rows, select all / none, the warehouse and cost-distribution checks and
// the import-declaration checks of an import category.
//
// The item editor's steps that belong to its tabs (CIAP instalments and assets, the batch total, the
// situations recomputed together) are the editor's own members, called from here.
#include "framework/U_ZORDA.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"
#include "platform/ui/stylesheet.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/ItemEntradaDesconto.h"
#include "purchasing/inbound/NotaEntradaGlobais.h"
#include "purchasing/inbound/TributacaoItemEntrada.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo_sql.h"
#include "purchasing/inbound/ValidaTributacaoItemEntrada.h"

#include <vector>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using consulta::executa;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;

namespace {

// Thrown instead of the specific message while a CT-e batch runs, so no dialog stops the batch;
// the detail of the failed check is not carried in it.
const QString kLote = QStringLiteral("Multi CTe importado com inconsistências.");

// A missing column and a null both read as 0. The checks rely on this: a test such as `<= 0` or
// `== 0` refuses a field left null as well as a typed zero.
double num(const Field* f) { return f && !f->isNull() ? f->asFloat() : 0.0; }
bool nulo(const Field* f) { return !f || f->isNull(); }
// Wider than nulo: a text of blanks only counts as empty too.
bool vazio(const Field* f) { return !f || f->isNull() || f->asString().trimmed().isEmpty(); }

// A refusal of the row checks: during an unattended CT-e batch the batch's error, else the message
// and a silent abort.
[[noreturn]] void recusaLote(const QString& mensagem, TMsgDlgType tipo = TMsgDlgType::mtError) {
  if (ImportacaoMultiCTe())
    throw zorda::ui::Error(kLote);
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Unlike recusaLote it does not look at ImportacaoMultiCTe, so the message is shown in every case.
// Neither function returns, so the code after a call may take the refused condition as ruled out.
[[noreturn]] void recusaItem(const QString& mensagem, TMsgDlgType tipo = TMsgDlgType::mtError) {
  MessageDlg(mensagem, tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// Up to 15 significant digits without padding: a code held as 1234.0 prints as 1234. The decimal
// mark is a point whatever the locale, which matters because BeforePostItemEntrada also builds a
// lookup filter with this text.
QString curto(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// Gives a null pointer when the item query has no such column. Optional columns are therefore
// tested before use, while the lines that dereference the result directly require the column to be
// in the query.
Field* TF_Nota_Entrada_Detalhe_Novo::campoItem(const char* nome) { return Q_Item_Entrada.findField(QLatin1String(nome)); }

// Reads one numeric column of the invoice's category. During a post the first call keeps the
// opened row in categoriaDoPost and the later ones reuse it, so the many checks of one row cost
// one query; outside a post each call queries anew.
double TF_Nota_Entrada_Detalhe_Novo::categoriaItem(const char* coluna) {
  consulta::Lida lida;
  zorda::data::Query* c = categoriaDoPost.get();
  if (!c) {
    lida = abre(sql::kCategoriaDoItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
    c = lida.get();
    // Ownership passes from the local holder to the member, and `c` keeps pointing at the same
    // query. Without the release the query would be destroyed on return and the next call would
    // have to open it again.
    if (lendoCategoriaDoPost)
      categoriaDoPost.reset(lida.release());
  }
  // A category that is not found reads as 0 in each column, which turns off the checks that ask
  // for the value 1.
  if (c->isEmpty())
    return 0;
  const Field* f = c->findField(QLatin1String(coluna));
  return num(f);
}

// Runs the numbered steps in order on the row about to be stored, and refuses it by an exception
// (Abort or an error), which keeps it from being posted. Several steps write fields that later
// ones read, so the order matters: the cost is recomputed before its sign is tested, and
// BeforePostItemEntrada settles the ST values before step 20 adds them up.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost(DataSet&) {
  categoriaDoPost.reset();
  lendoCategoriaDoPost = true;
  // The destructor runs on the early returns, on Abort and on errors alike. The kept category row
  // therefore never outlives its post, and a category changed on the header is read afresh for the
  // next row.
  struct Fim {
    TF_Nota_Entrada_Detalhe_Novo& f;
    ~Fim() {
      f.lendoCategoriaDoPost = false;
      f.categoriaDoPost.reset();
    }
  } fim{*this};
  // 1.
  if (vazio(campoItem("UTILIZACAO")))
    campoItem("UTILIZACAO")->setAsString(QStringLiteral("C"));
  // 2. Only the tick changed, a tick is being written, or no material.
  const Field* tick = campoItem("SELECIONADO");
  // Holds for edits only: a row being inserted goes through the checks even when it is already
  // ticked.
  if (tick && !tick->isNull() && Q_Item_Entrada.state() == DataSetState::Edit && tick->value() != tick->oldValue())
    return;
  // vSelecao is raised by marcaTodos while it ticks or unticks the whole list. A row without a
  // material leaves here with nothing but its UTILIZACAO default filled in.
  if (vSelecao || nulo(campoItem("CODIGO_MATERIAL")))
    return;
  // Reads the field at the moment of each call, not once at the start, so the later steps see the
  // values that the earlier ones have written into the row.
  const auto v = [this](const char* c) { return num(campoItem(c)); };
  // 3.
  if (v("QUANTIDADE_UND") <= 0 && (Estoque != 0 || obriga_ordem_compra != 0 || contrato_despesa != 0) &&
      categoriaItem("NOTA_COMPLEMENTO") == 0 && categoriaItem("NOTA_TRANSFERENCIA_ICMS") == 0) {
    // The user corrects the purchase quantity (or the unit) on the item editor.
    if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo;
        e && e->isVisible() && e->DBEdit13->isEnabled() && e->DBEdit13->isVisible())
      e->DBEdit13->setFocus();
    // The focus is moved before this call because recusaLote does not return.
    recusaLote(QStringLiteral("Quantidade de estoque deve ser maior que ZERO!\rVerifique a quantidade de compra ou o fator de "
                              "conversão(Cadastro do Material) da unidade de medida informada!"));
  }
  // 4. The fiscal rules of a Brazilian partner.
  if (campoNota("CODIGO_PAIS").asString().trimmed() == QLatin1String("55")) {
    const double cfop = v("CODIGO_NATUREZA_OPERACAO");
    // The CFOP check is left out during a CT-e batch, whereas the percentage limits and the
    // validators below also apply to it.
    if (!ImportacaoMultiCTe() && !ValidaCfopEntrada(cfop))
      Abort();
    // Together with the next test this accepts 0 to 100 with both ends included; a null percentage
    // reads as 0 and passes.
    if (v("ICMS_DIFERIDO") > 100)
      recusaLote(QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!"),
                 TMsgDlgType::mtWarning);
    if (v("ICMS_DIFERIDO") < 0)
      recusaLote(QStringLiteral("Atenção! O Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!"),
                 TMsgDlgType::mtWarning);
    const auto texto = [this](const char* c) {
      const Field* f = campoItem(c);
      return f ? f->asString() : QString();
    };
    // The chain stops at the first validator that answers false, so the ones after it are not
    // called for that attempt.
    if (!ValidaBaseCreditoPisCofinsCfop(campoItem("DESCRICAO_BASE_CREDITO"), cfop, texto("CODIGO_BASE_CREDITO")) ||
        !ValidaTipoCreditoPisCofinsCfop(campoItem("DESCRICAO_TIPO_CREDITO"), cfop, texto("CODIGO_TIPO_CREDITO")) ||
        !ValidaSituacaoTributariaIcms(texto("CODIGO_SITUACAO_TRIBUTARIA"), true, edtItemICMS, NFE_transferenciaICMS, edtItemValorICMS, nullptr,
                                      campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").asString(), 0) ||
        !ValidaSituacaoTributariaIpi(texto("SITUACAO_TRIBUTARIA_IPI"), true, edtItemIPI, edtItemValorIPI, nullptr) ||
        !ValidaSituacaoTributariaPisCofins(texto("SITUACAO_TRIBUTARIA_PIS"), true, edtItemPIS, edtItemValorPIS, edtItemCOFINS,
                                           edtItemValorCOFINS, nullptr, nullptr) ||
        !ValidaPisCofinsPessoaFisica(texto("SITUACAO_TRIBUTARIA_PIS"), num(&campoNota("CODIGO_FORNECEDOR"))))
      Abort();
  }
  // 5. The CIAP instalments, then the item's assets.
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->MainTable == &Q_Item_Entrada) {
    // The instalments are checked before any asset is touched: a wrong sum aborts here, ahead of
    // the update (edited row) or the generation (new row) of the assets. The test on MainTable
    // keeps an editor that is working on another dataset out of this.
    if (!e->validaSomaParcelaCIAPBem())
      Abort();
    if (Q_Item_Entrada.state() == DataSetState::Edit)
      e->atualizaDadosBemPatrimonio();
    else if (Q_Item_Entrada.state() == DataSetState::Insert)
      e->GerarBem();
  }
  // 6.
  if (!nulo(campoItem("UF_DESEMBARACO")) && campoItem("UF_DESEMBARACO")->asString() == QLatin1String("EX")) {
    // recusaLote is not used here because the interactive path has something to do between the
    // message and the abort: it opens the clearance field in the editor.
    if (ImportacaoMultiCTe())
      throw zorda::ui::Error(kLote);
    MessageDlg(QStringLiteral("UF do desembaraço deve ser diferente de EX!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The item editor, when it is on this row, opens the clearance state.
    if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->MainTable == &Q_Item_Entrada && e->isVisible())
      e->MostraCampoImportacao(QStringLiteral("UF_DESEMBARACO"));
    Abort();
  }
  // 7. The unit cost recomputed, the situations checked together by the item editor (no value asked for).
  // The unit-cost pass's row, unchanged since the pass computed its cost, already holds this result.
  const bool custoDoPasseValido = !custoDoPasse.empty() && custoDoPasse == retratoDoCusto();
  // Cleared after the comparison whatever its result, so a cost computed by the pass serves one
  // post at most. An empty value never counts as valid, and the cost is then computed in full.
  custoDoPasse.clear();
  if (custoDoPasseValido) {
    // What the computation would leave besides the row: the editor's before and after are the same.
    if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->MainTable == &Q_Item_Entrada)
      e->Custo_medio_unit_old = e->Custo_medio_unit_new;
  } else {
    // Must come before step 11, which refuses a negative VALOR_UNITARIO.
    recalculaValorUnitarioItem();
  }
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->MainTable == &Q_Item_Entrada) {
    const auto cst = [this](const char* c) {
      const Field* f = campoItem(c);
      return f && !f->isNull() ? f->asString().trimmed() : QString();
    };
    e->verifica_situacao(cst("CODIGO_SITUACAO_TRIBUTARIA"), cst("SITUACAO_TRIBUTARIA_IPI"), cst("SITUACAO_TRIBUTARIA_PIS"), false, false,
                         false, false, false, false, false, false, false, false, false);
  }
  // 8.
  if (categoriaItem("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") == 1 || v("APLICACAO_DIRETA") == 1)
    if (!Verifica_RateioItem())
      Abort();
  // 9. The aggregate asset by its code.
  if (Field* agregado = campoItem("CODIGO_AGREGADO")) {
    // A removed code takes the description and the id with it, so the row does not keep the asset
    // it pointed to before.
    if (agregado->isNull()) {
      if (Field* d = campoItem("DESC_AGREGADO")) d->setAsString(QString());
      if (Field* id = campoItem("ID_AGREGADO")) id->clear();
    } else {
      auto bem = abre(sql::kBemPorCodigo, {{"CODIGO_BEM", agregado->value()}});
      if (!bem->isEmpty()) {
        if (Field* d = campoItem("DESC_AGREGADO")) d->setValue(bem->fieldByName(QStringLiteral("DESCRICAO")).value());
        if (Field* id = campoItem("ID_AGREGADO")) id->setValue(bem->fieldByName(QStringLiteral("ID_BEM")).value());
      }
    }
  }
  // 10.
  if (categoriaItem("IMPORTACAO") == 1)
    validaDadosImportacao();
  // 11.
  if (v("VALOR_UNITARIO") < 0)
    recusaLote(QStringLiteral("O Custo Médio Unitário não pode ficar negativo!  Por favor, verifique se o o valor de desconto do item "
                              "não está maior que o Total de Produtos/Serviços!"),
               TMsgDlgType::mtWarning);
  // 12.
  BeforePostItemEntrada();
  // 13. The return report's reason.
  quebraPeso = 0;
  // quebraPeso has just been reset so that the reason of the previously posted row cannot decide
  // step 16 for this one. It stays 0 when no return report is asked for.
  if (solicita_boletim_ocorrencia == 1) {
    auto motivo = abre(sql::kMotivoDevolucaoItem, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()},
                                                   {"CODIGO_MATERIAL", campoItem("CODIGO_MATERIAL")->value()}});
    if (motivo->isEmpty())
      recusaLote(QStringLiteral("O Material deverá pertencer ao Boletim de Ocorrência selecionado! "));
    // A value other than 0 lifts the box quantity requirement in step 16.
    quebraPeso = static_cast<int>(num(&motivo->fieldByName(QStringLiteral("QUEBRA_PESO"))));
  }
  // 14. CIAP values.
  if (v("GERAR_CIAP_BEM") != 1) {
    campoItem("VALOR_ORIGINAL_CIAP_BEM")->setAsFloat(0);
  } else if (categoriaItem("CONTROLE_PATRIMONIAL") == 1) {
    // Opened again although the category may already be kept, because categoriaItem hands out
    // numbers only and this column holds a text.
    auto op = abre(sql::kCategoriaDoItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
    // Just the first letter decides. A letter other than A, R or T, or no category row, leaves the
    // original value as it was typed.
    const QString operacao = op->isEmpty() ? QString() : op->fieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL")).asString().left(1);
    if (operacao == QLatin1String("A") || operacao == QLatin1String("R")) {
      // For these two operations the original value is not the user's to choose: it is overwritten
      // with the base on each post.
      campoItem("VALOR_ORIGINAL_CIAP_BEM")->setValue(campoItem("VALOR_BASE_CIAP_BEM")->value());
    } else if (operacao == QLatin1String("T")) {
      if (v("VALOR_ORIGINAL_CIAP_BEM") == 0)
        recusaLote(QStringLiteral("Por Favor Informe o Valor Original do CIAP!"));
      // With 36 instalments and a base of 1000, an original value of 1000 is refused and 1500 is
      // accepted. With 48 instalments or more the two values are not compared.
      if (v("NUMERO_PARCELA_CIAP_BEM") < 48 && v("VALOR_BASE_CIAP_BEM") >= v("VALOR_ORIGINAL_CIAP_BEM")) {
        // Zeroed before the refusal, so posting again without typing a new value is stopped by the
        // test for 0 above.
        campoItem("VALOR_ORIGINAL_CIAP_BEM")->setAsFloat(0);
        recusaLote(QStringLiteral("O Valor Original do CIAP tem que ser maior que o Valor Base do Ciap, pois a Quantidade de Parcelas é "
                                  "menor que 48. Por Favor Verifique!"));
      }
    }
  }
  // 15. The book observation needs the supplier's ICMS.
  if (v("IMPRIME_OBS_LIVROS") == 1 &&
      (nulo(campoItem("IMPRIME_OBS_CST_ICMS_NOTA")) || nulo(campoItem("IMPRIME_OBS_ALIQUOTA_ICMS")) ||
       nulo(campoItem("IMPRIME_OBS_ALIQUOTA_REDUCAO")) || nulo(campoItem("IMPRIME_OBS_BASE_CALCULO_ICMS")) ||
       nulo(campoItem("IMPRIME_OBS_VALOR_ICMS"))))
    recusaItem(QStringLiteral("Após marcar a opção \"Imprime na OBS. dos Livros\" é obrigatório preencher os campos referente ao ICMS da "
                              "nota do fornecedor!"));
  // 16. Boxes or pieces.
  if (quebraPeso == 0 && utilizaQuantidadeCaixa == 1) {
    // The box quantity is required by default. When vInformarQtdeAuxMovEstoque is 1 it is required
    // only if the query finds a row for this invoice.
    bool aplica = true;
    if (vInformarQtdeAuxMovEstoque == 1)
      aplica = !abre(sql::kItemPedidoBOEmbarqueL, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}})->isEmpty();
    if (aplica && v("QUANTIDADE_CAIXA") <= 0)
      recusaItem(solicita_boletim_ocorrencia == 1
                     ? QStringLiteral("Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da Devolução "
                                      "informado neste Item do B.O. não estiver configurado como Quebra de Peso! ")
                     : QStringLiteral("A quantidade de \"Quantidade Caixas / Peças\" deve ser maior que zero!"));
  }
  // 17.
  const QString almoxarifado =
      ValidaAlmoxarifado(v("CODIGO_ALMOXARIFADO"), num(&campoNota("CODIGO_EMPRESA")), v("CODIGO_MATERIAL"));
  // ValidaAlmoxarifado has already told the user why, so a silent abort is enough. Otherwise its
  // result is the warehouse name, which is copied into the row for display.
  if (almoxarifado.isEmpty())
    Abort();
  if (Field* nome = campoItem("NOME_ALMOXARIFADO"))
    nome->setAsString(almoxarifado);
  // 18.
  if ((v("IMPORT_TIPO_INTERMEDIADOR") == 2 || v("IMPORT_TIPO_INTERMEDIADOR") == 3) && nulo(campoItem("IMPORT_ID_ENTIDADE_INTER")))
    recusaItem(QStringLiteral("Campo Intermediador não informado.(Aba Importação / Intermediador) \rPor favor, verifique!"),
               TMsgDlgType::mtWarning);
  // 19. The storage-remittance invoice.
  if (vRealizaApontamentoRetornoNotaRemessa == 1) {
    // A null reads as 0 here, so both a missing and a zero remittance invoice are refused.
    if (v("SEQUENCIAL_NOTA_SAIDA") == 0)
      recusaItem(QStringLiteral("Operação não permitida! A Categoria Nota Entrada está configurada para Realizar apontamento de Retorno "
                                "por Nota de Remessa, portanto, torna-se obrigatório o preenchimento da Nota Remessa!"));
  } else if (!nulo(campoItem("SEQUENCIAL_NOTA_SAIDA"))) {
    // A category without this control must not keep the link, for instance one filled in before
    // the category was changed.
    campoItem("SEQUENCIAL_NOTA_SAIDA")->clear();
  }
  // 20. The ST operation code follows a changed CFOP.
  {
    const Field* cfop = campoItem("CODIGO_NATUREZA_OPERACAO");
    const Field* st = campoItem("OPERACAO_ST_DIEF");
    // Null and 0 compare as equal, so a CFOP that goes from null to 0 is not a change.
    const auto zero = [](const QVariant& x) { return x.isNull() || !x.isValid() ? 0.0 : x.toDouble(); };
    const bool novo = Q_Item_Entrada.state() == DataSetState::Insert;
    // A new row has no earlier CFOP to compare with, so any CFOP other than 0 counts as changed.
    // On an edited row, going from 1102 to 1403 counts, and saving 1102 again does not.
    const bool cfopMudou = novo ? zero(cfop->value()) != 0 : zero(cfop->value()) != zero(cfop->oldValue());
    // A code the user altered in this same edit is kept: it is derived from the CFOP only when the
    // user left it alone. On a new row this is always false, so the derived code replaces whatever
    // the row holds.
    const bool stMudou = st && !novo && st->value() != st->oldValue();
    if (st && cfopMudou && !stMudou)
      campoItem("OPERACAO_ST_DIEF")->setValue(RetornaOperacaoSTDief(QStringLiteral("'DE','FE'"),
                                                                    v("CODIGO_NATUREZA_OPERACAO"),
                                                                    v("VALOR_ICMS_ST") + v("VALOR_ICMS_ST_RETIDO")));
  }
  // 21. The ICMS situation.
  if (!vazio(campoItem("CODIGO_SITUACAO_TRIBUTARIA"))) {
    auto s = abre(sql::kSituacaoIcmsReducao, {{"CODIGO", campoItem("CODIGO_SITUACAO_TRIBUTARIA")->value()}});
    // An unknown code is refused before its first column is read below.
    if (s->isEmpty())
      recusaLote(QStringLiteral("Código Situação Tributária ICMS inválido!"));
    // The first column says whether the situation reduces the base. If it does, a reduction rate
    // of 0 or null is refused; a situation without reduction accepts any rate.
    if (num(&s->field(0)) > 0 && v("REDUCAO_ICMS") == 0)
      recusaLote(QStringLiteral("Atenção! Para CST de ICMS que utilize Redução da Base de Cálculo, é necessário informar a Aliquota de "
                                "Redução."));
  }
  // 22. Double-base DIFAL.
  if (campoItem("FORMA_CALCULO_DIFAL") && campoItem("FORMA_CALCULO_DIFAL")->asString() == QLatin1String("D") &&
      v("DIFERENCIAL_ALIQUOTA") > 0 && v("ALIQUOTA_ICMS_INTERNO") <= 0)
    recusaLote(QStringLiteral("Atenção! Para Forma de Base Calculo Dupla é necessário Informar a Aliquota Interna referente ao Diferencial "
                              "de Alíquota."));
}

// Second half of the row checks, called from step 12 of Q_Item_EntradaBeforePost while the
// category row is still kept. It fills derived fields and refuses inconsistent ones; as it runs
// before the row is stored, what it writes is saved by the same post.
void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada() {
  const auto v = [this](const char* c) { return num(campoItem(c)); };
  // 1. The quantity in the stock unit.
  {
    auto q = abre(sql::kQuantidadeConvertida, {{"CODIGO_MATERIAL", campoItem("CODIGO_MATERIAL")->value()},
                                               {"QUANTIDADE", campoItem("QUANTIDADE_UND")->value()},
                                               {"UNIDADE", campoItem("UNIDADE_ENTRADA")->value()}});
    const double convertida = num(&q->field(0));
    // A conversion that gives 0 or null falls back to the quantity held in the row: with
    // QUANTIDADE_CONVERSAO at 120 and no converted value, QUANTIDADE becomes 120.
    campoItem("QUANTIDADE")->setAsFloat(convertida > 0 ? convertida : v("QUANTIDADE_CONVERSAO"));
  }
  // 2. A changed item of a batch material keeps its batches' total, unless a batch is being added.
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo;
      e && e->MainTable == &Q_Item_Entrada && Q_Item_Entrada.state() == DataSetState::Edit && !e->ClickAdiciona &&
      campoItem("UTILIZA_LOTE_VALIDADE") && campoItem("UTILIZA_LOTE_VALIDADE")->asString() == QLatin1String("S")) {
    e->AbreLotes();
    // An unattended CT-e batch posts on (its items carry no batches of their own).
    if (!ImportacaoMultiCTe() && num(&e->Q_TotalLote.fieldByName(QStringLiteral("QUANTIDADE"))) != v("QUANTIDADE_UND")) {
      MessageDlg(QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      // The row was in edit when this block was entered. If it has since gone back to browsing, it
      // is put in edit again so that the user can correct the quantity after the abort.
      if (Q_Item_Entrada.state() == DataSetState::Browse) Q_Item_Entrada.edit();
      Abort();
    }
  }
  // 3. Asset ids by their codes.
  if (!nulo(campoItem("CODIGO_MARCA_BEM")))
    campoItem("ID_MARCA_BEM")->setValue(
        RetornaValor(QStringLiteral("ZORDA_FIS.MARCA_BEM"), QStringLiteral("ID_MARCA_BEM"), QStringLiteral("CODIGO_MARCA_BEM"),
                     QString(), campoItem("CODIGO_MARCA_BEM")->asString()));
  // Must follow the brand: the filter uses the ID_MARCA_BEM written just above. For a brand id of
  // 7 the model is looked up by its code with the condition "ID_MARCA_BEM = 7", so equal model
  // codes of different brands are kept apart.
  if (!nulo(campoItem("CODIGO_MODELO_BEM")))
    campoItem("ID_MODELO_BEM")->setValue(RetornaValor(
        QStringLiteral("ZORDA_FIS.MODELO_BEM"), QStringLiteral("ID_MODELO_BEM"), QStringLiteral("CODIGO_MODELO_BEM"),
        QStringLiteral("ID_MARCA_BEM = ") + curto(v("ID_MARCA_BEM")), campoItem("CODIGO_MODELO_BEM")->asString()));
  // 4. Asset control.
  if (categoriaItem("CONTROLE_PATRIMONIAL") == 1) {
    if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->DBEdit29 && e->MainTable == &Q_Item_Entrada) {
      // Once the row has an asset code, its field and button are locked and the field turns grey;
      // without a code they are open again.
      const bool semBem = nulo(campoItem("CODIGO_BEM"));
      e->DBEdit29->setEnabled(semBem);
      zorda::ui::setStyleSheetIfChanged(e->DBEdit29, semBem ? QStringLiteral("background-color: white") : QStringLiteral("background-color: #f0f0f0"));
      e->SpeedButton8->setEnabled(semBem);
    }
    // Whether the asset depreciates is taken from its category on each post and replaces the value
    // the row had.
    if (!nulo(campoItem("ID_CATEGORIA_BEM")) && campoItem("CALCULAR_DEPRECIACAO"))
      campoItem("CALCULAR_DEPRECIACAO")->setValue(RetornaValor(QStringLiteral("ZORDA_FIS.CATEGORIA"), QStringLiteral("CALCULAR_DEPRECIACAO"),
                                                               QStringLiteral("ID_CATEGORIA"), QString(),
                                                               campoItem("ID_CATEGORIA_BEM")->asString()));
    if (v("GERAR_CIAP_BEM") == 0)
      campoItem("VALOR_BASE_CIAP_BEM")->setAsFloat(0);
  }
  // 5. ICMS-ST, unless the category reimburses ST.
  if (categoriaItem("RESSARCIMENTO_ST") == 0) {
    auto s = abre(sql::kSituacaoIcmsReducao, {{"CODIGO", campoItem("CODIGO_SITUACAO_TRIBUTARIA")->value()}});
    // A situation that is not found counts as one without tax substitution and takes the else
    // branch.
    const bool substituicao = !s->isEmpty() && num(&s->fieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA"))) == 1;
    if (substituicao) {
      // The three values are required together, and a null is refused like a 0.
      if (v("BASE_CALCULO_ICMS_ST") == 0) recusaItem(QStringLiteral("Informe Base Calculo ICMS ST "));
      if (v("ALIQUOTA_ICMS_ST") == 0) recusaItem(QStringLiteral("Informe Aliquota ICMS ST "));
      if (v("VALOR_ICMS_ST") == 0) recusaItem(QStringLiteral("Informe Valor ICMS ST "));
      // With credited ST the format, base and rates of the withheld ST are emptied, so leftovers
      // from another tax situation do not stay in the row.
      campoItem("FORMATO_ICMS_ST_RETIDO")->clear();
      for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
        campoItem(c)->setAsFloat(0);
    } else {
      // The mirror case: base and rates of the credited ST are zeroed, but VALOR_ICMS_ST is kept
      // for now, because the tests below need it to tell whether a format is required.
      for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
        campoItem(c)->setAsFloat(0);
      const Field* formatoCampo = campoItem("FORMATO_ICMS_ST_RETIDO");
      // A null format reads as 0, that is, as not informed.
      const double formato = num(formatoCampo);
      // Has to precede the next test. With format 2 an amount of 50 is dropped to 0 and passes on,
      // while with no format the same 50 survives and is refused for lacking one.
      if (formato == 2 || nulo(campoItem("VALOR_ICMS_ST")))
        campoItem("VALOR_ICMS_ST")->setAsFloat(0);
      if (v("VALOR_ICMS_ST") > 0 && formato != 1 && formato != 2)
        recusaItem(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o valor de ICMS ST, é Obrigatório Informar "
                                  "o Formato!"));
      if (formato == 2 && (v("BASE_CALCULO_ICMS_ST_RETIDO") == 0 || v("ALIQUOTA_ICMS_ST_RETIDO") == 0))
        recusaItem(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e Formato ICMS/ST Apurado no Momento da Entrada no "
                                  "Estabecimento, é Obrigatório Informar Base de Calculo, Aliquota e Valor!"));
      // Both formats need the withheld amount; format 2 has already been checked for its base and
      // rate as well.
      if ((formato == 1 || formato == 2) && v("VALOR_ICMS_ST_RETIDO") == 0)
        recusaItem(QStringLiteral("Quando ICMS ST Sem Aproveitamento de Crédito e for informado o Formato, é Obrigatório Informar o valor "
                                  "de ICMS ST!"));
    }
  }
  // 6. PIS/COFINS copies; the creditable rates by the CFOP's rate and the material's presumed credit,
  // 0 when the contribution is not credited.
  campoItem("SITUACAO_TRIBUTARIA_COFINS")->setValue(campoItem("SITUACAO_TRIBUTARIA_PIS")->value());
  // The rate as a percentage of its decimal fraction: 0.0165 is 1.65, where double made it 1.6500000000000001.
  const auto percentual = [this](int tipo) { return (ora::Exact::fromNumber(BuscaAliquotaPisCofins(Q_Item_Entrada, tipo)) * ora::Exact::fromInteger(100)).toDouble(); };
  // The rate is looked up only for a credited contribution; any other value of the flag stores 0,
  // also over a rate that was there before.
  campoItem("ALIQUOTA_PIS")->setAsFloat(v("CREDITA_PIS") == 1 ? percentual(3) : 0);
  campoItem("ALIQUOTA_COFINS")->setAsFloat(v("CREDITA_COFINS") == 1 ? percentual(4) : 0);
  // COFINS shares the base of PIS unless the row has a highlighted ICMS amount; in that case the
  // COFINS base keeps its own value.
  if (v("VALOR_ICMS_DESTACADO_NFE") == 0)
    campoItem("BASE_CALCULO_COFINS")->setValue(campoItem("BASE_CALCULO_PIS")->value());
}

// Goes through a table of required columns and stops at the first one missing, so the order of the
// table is the order in which the user is asked for them. It aborts the post and is called for
// import categories only.
void TF_Nota_Entrada_Detalhe_Novo::validaDadosImportacao() {
  struct Regra {
    const char* coluna;
    bool zeroConta;  // 0 also refused
    bool textoVazio;  // an empty text refused
    const char* mensagem;
  };
  // Null is refused in each row of the table; the two flags add to that. Customs expenses and IOF
  // accept 0, which is what a new row starts with, so in practice they only fail when emptied. The
  // import tax base refuses that same starting 0 and has to be typed. TIPO_DI also accepts 0, the
  // default that Q_Item_EntradaAfterInsert gives under an import category.
  static const Regra regras[] = {
      {"TIPO_DI", false, false, "Para nota de importação é necessário informar o Tipo DI!"},
      {"NUMERO_DI", false, true, "Para nota de importação é necessário informar o Número DI!"},
      {"DATA_REGISTRO_DI", false, true, "Para nota de importação é necessário informar a Data Registro DI!"},
      {"ID_ENTIDADE_EXPORTADOR", false, true, "Código do exportador incorreto ou não informado!"},
      {"UF_DESEMBARACO", false, true, "Para nota de importação é necessário informar a UF Desembaraço!"},
      {"LOCAL_DESEMBARACO", false, true, "Para nota de importação é necessário informar o Local Desembaraço!"},
      {"DATA_DESEMBARACO", false, true, "Para nota de importação é necessário informar a Data Desembaraco!"},
      {"BASE_CALCULO_IMPORTACAO", true, false,
       "Para nota de importação é necessário informar a base de Cálculo do Imposto de Importação!"},
      {"DESPESAS_ADUANEIRAS", false, false, "Para nota de importação é necessário informar o valor de despesas aduaneiras!"},
      {"IOF", false, false, "Para nota de importação é necessário informar o imposto sobre operações financeiras (IOF)!"},
  };
  for (const Regra& r : regras) {
    const Field* f = campoItem(r.coluna);
    const bool falta = nulo(f) || (r.textoVazio && f->asString().trimmed().isEmpty()) || (r.zeroConta && f->asFloat() == 0);
    if (!falta)
      continue;
    MessageDlg(QString::fromUtf8(r.mensagem), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The item editor, when it is on this row, points the user to the missing field.
    if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->MainTable == &Q_Item_Entrada && e->isVisible())
      e->MostraCampoImportacao(QLatin1String(r.coluna));
    Abort();
  }
}

// Returns the warehouse name, or an empty text after showing the reason of a refusal. The caller
// only has to abort on empty.
QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa, double codigo_material) {
  auto q = abre(sql::kValidaAlmoxarifado,
                {{"CODIGO_ALMOXARIFADO", codigo_almoxarifado}, {"CODIGO_EMPRESA", codigo_empresa}, {"CODIGO_MATERIAL", codigo_material}});
  // One query covers both conditions, company and material, so the message names the two possible
  // causes without telling which applies.
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("ATENÇÃO: O almoxarifado ") + curto(codigo_almoxarifado) + QStringLiteral(" não pertence a empresa ") +
                   curto(codigo_empresa) + QStringLiteral(", ou não pertence ao material ") + curto(codigo_material) +
                   QStringLiteral("! Por favor, verifique! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return {};
  }
  // The warehouse does belong to the company and the material here, but is switched off, which
  // deserves its own message.
  if (q->fieldByName(QStringLiteral("ATIVO")).asFloat() == 0) {
    MessageDlg(QStringLiteral("Operação não permitida! Almoxarifado ") + curto(codigo_almoxarifado) +
                   QStringLiteral(" desativado para o Material ") + curto(codigo_material) +
                   QStringLiteral("! Verifique o cadastro de Materiais!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return {};
  }
  return q->fieldByName(QStringLiteral("NOME")).asString();
}

// Compares the cost distribution stored for the item with the item's value and quantity. A
// difference in value is only warned about and still gives true; false, which makes the post
// abort, is kept for a service order quantity that does not match.
bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem() {
  const auto v = [this](const char* c) { return num(campoItem(c)); };
  const QString formato = QStringLiteral("##,###,###,##0.00");
  auto linhas = abre(sql::kRateioDoItem, {{"SEQUENCIAL_NOTA_ENTRADA", campoItem("SEQUENCIAL_NOTA_ENTRADA")->value()},
                                          {"CODIGO_MATERIAL", campoItem("CODIGO_MATERIAL")->value()},
                                          {"CODIGO_ALMOXARIFADO", campoItem("CODIGO_ALMOXARIFADO")->value()}});
  // The query gives one row of totals: the amount distributed, the quantity on service orders and
  // the number of lines. The count is needed to tell no distribution from one that adds up to 0.
  const double distribuido = num(&linhas->field(0));
  const double quantidadeOS = num(&linhas->field(1));
  const bool temLinhas = num(&linhas->field(2)) > 0;
  // 1.
  if (v("VALOR_MERCADORIA") == 0) {
    // An item without value has nothing to distribute, so existing lines are worth a warning;
    // either way the remaining comparisons are skipped.
    if (temLinhas)
      MessageDlg(QStringLiteral("O total do rateio custo ( ") + zorda::printing::formatNumber(distribuido, formato) +
                     QStringLiteral(" ) não confere com o \nvalor da nota ( 0,00 ) !"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return true;
  }
  // 2.
  // On the decimals the columns hold.
  const auto x = [&v](const char* c) { return ora::Exact::fromNumber(v(c)); };
  const auto daNota = [this](const char* c) { return ora::Exact::fromNumber(num(&campoNota(c))); };
  // Worked example: total 1000, invoice discount share 50, freight 30, other expenses 20, withheld
  // ST 10 and no VALOR_ICMS_ST give 1000 - 50 + 30 + 20 + 10 = 1010, the amount the distribution
  // has to reach.
  ora::Exact valor = x("VALOR_TOTAL");
  // The share of the discount is taken off only when the invoice has a discount and its products
  // plus services are above 0.
  if (!(daNota("DESCONTOS") <= ora::Exact() || daNota("TOTAL_PRODUTOS") + daNota("VALOR_SERVICO") <= ora::Exact()))
    valor -= x("DESCONTO_NOTA");
  valor += x("VALOR_FRETE") + x("DESPESAS_ACESSORIAS");
  // The withheld ST is added only when the row has no VALOR_ICMS_ST.
  if (v("VALOR_ICMS_ST") <= 0) valor += x("VALOR_ICMS_ST_RETIDO");
  // The two amounts are compared as texts in the same two-decimal format, so a remainder that the
  // format rounds away does not raise the warning.
  const QString item = v("VALOR_TOTAL") != 0 ? zorda::data::formatDecimal(valor, formato) : QString();
  // 3.
  const QString rateio = zorda::printing::formatNumber(distribuido, formato);
  // 4. An item value that does not match is warned but posts.
  if (item != rateio) {
    MessageDlg(QStringLiteral("O total do rateio custo ( ") + rateio + QStringLiteral(" ) não confere com o \nvalor da nota ( ") + item +
                   QStringLiteral(" ) !"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return true;
  }
  // 5.
  if (v("QUANTIDADE_CONVERSAO") == quantidadeOS || categoriaItem("EXIGE_OS_MNT_APLICACAO_DIRETA") != 1 ||
      campoNota("SITUACAO").asString().left(1) == QLatin1String("F"))
    return true;
  // Reached when the values agree, the category demands service orders and the invoice situation
  // does not begin with F. An item of 10 with 8 on service orders is refused here.
  MessageDlg(QStringLiteral("A quantidade ( ") + curto(quantidadeOS) +
                 QStringLiteral(" ) da ordem de serviço na distribuição não confere com a \nquantidade do item ( ") +
                 curto(v("QUANTIDADE_CONVERSAO")) + QStringLiteral(" ) ! Por Favor verifique!"),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  return false;
}

// Fills the defaults of a new row before the user sees it. Writing 0 instead of leaving null
// matters later, because some checks, such as those of the import data, refuse a null but accept a
// 0.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(DataSet&) {
  // A new row must not pass as a tick being written, or Q_Item_EntradaBeforePost would skip its
  // checks.
  vSelecao = false;
  const QVariant nota = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  // Opened directly because the stored values are wanted as they are, nulls included, which
  // categoriaItem would turn into 0.
  auto cat = abre(sql::kCategoriaDoItem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}});
  // Columns that the item query does not have are passed over, so the lists below may name more
  // than the query brings.
  const auto poe = [this](const char* c, const QVariant& x) {
    if (Field* f = campoItem(c)) f->setValue(x);
  };
  // Without a category the item credits ICMS and does not credit IPI.
  poe("CREDITA_ICMS", cat->isEmpty() ? QVariant(1) : cat->fieldByName(QStringLiteral("CREDITA_ICMS")).value());
  poe("CREDITA_IPI", cat->isEmpty() ? QVariant(0) : cat->fieldByName(QStringLiteral("CREDITA_IPI")).value());
  poe("SEQUENCIAL_NOTA_ENTRADA", nota);
  poe("SEQUENCIAL_ITEM_ENTRADA", ProximoSequencial(QStringLiteral("zorda_mat.sq_item_entrada")));
  static const char* const zeros[] = {
      "CREDITA_PIS", "CREDITA_COFINS", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA",
      "APLICACAO_DIRETA", "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA",
      "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM", "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST",
      "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS", "TRIBUTACAO_ALTERADA_MANUAL", "ALIQUOTA_PERCENTUAL_PIS",
      "ALIQUOTA_PERCENTUAL_COFINS", "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
      "BASE_CALCULO_COFINS", "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
      "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_LIVROS",
      "IMPORT_VALOR_ADICIONAL_RENOV", "NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
      "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1", "LIBERA_RETENCAO_PRINCIPAL",
      "LIBERA_RETENCAO_ADICIONAL", "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO",
      "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1", "VALOR_ICMS_DESTACADO_NFE", "ALIQUOTA_ESTADO_ORIGEM",
      "VALOR_DIFERENCIAL_ALIQUOTA", "PREV_POSSUI_CONTRIBUICAO"};
  for (const char* c : zeros)
    poe(c, 0);
  for (const char* c : {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"})
    poe(c, 1);
  poe("CREDITA_DIFERENCIAL_ALIQUOTA", cat->isEmpty() ? QVariant() : cat->fieldByName(QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA")).value());
  const bool brasil = campoNota("CODIGO_PAIS").asString().trimmed() == QLatin1String("55");
  const double pais = codigoPaisEmpresa();
  // Read together with the last test of this method: the IPI situation starts as 003 for a foreign
  // partner, and also for any partner when the company's country is 5860. Only a Brazilian partner
  // of another company starts without one.
  if (!brasil && pais != 5860)
    poe("SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
  if (!cat->isEmpty() && num(&cat->fieldByName(QStringLiteral("IMPORTACAO"))) == 1)
    poe("TIPO_DI", 0);
  // The invoice's last stored item gives its CFOP and ICMS situation.
  auto ultimo = abre(sql::kUltimoItemDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
  // On the first item of an invoice there is nothing to copy, and a null in the last item is not
  // copied either, so the fields stay as they are.
  if (!ultimo->isEmpty()) {
    if (!ultimo->field(0).isNull())
      poe("CODIGO_NATUREZA_OPERACAO", ultimo->field(0).value());
    if (!ultimo->field(1).isNull())
      poe("CODIGO_SITUACAO_TRIBUTARIA", ultimo->field(1).value());
  }
  // Both contributions start with the same situation. On posting, COFINS is copied from PIS again,
  // so changing PIS is enough.
  poe("SITUACAO_TRIBUTARIA_PIS", QStringLiteral("70"));
  poe("SITUACAO_TRIBUTARIA_COFINS", QStringLiteral("70"));
  if (pais == 5860)
    poe("SITUACAO_TRIBUTARIA_IPI", QStringLiteral("003"));
}

// Gives an older row the default that a new one gets for a foreign partner. Only a null is filled,
// so a situation already chosen is respected.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit(DataSet&) {
  if (campoNota("CODIGO_PAIS").asString().trimmed() != QLatin1String("55") && codigoPaisEmpresa() != 5860 &&
      nulo(campoItem("SITUACAO_TRIBUTARIA_IPI")))
    campoItem("SITUACAO_TRIBUTARIA_IPI")->setAsString(QStringLiteral("003"));
}

// Once a complete row is posted, sends it to the database and refreshes what depends on it. The
// updates must be applied first, because the tax lines are rebuilt by statements that receive only
// the invoice number and do not see rows still held in memory.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost(DataSet&) {
  const Field* tick = campoItem("SELECIONADO");
  if (tick && tick->value() != tick->oldValue() && Q_Item_Entrada.state() != DataSetState::Insert)
    return;
  // A row without material, unit value or merchandise value is not complete yet: it is neither
  // applied here nor taken into the totals.
  if (vSelecao || nulo(campoItem("CODIGO_MATERIAL")) || num(campoItem("VALOR_UNITARIO_ITEM")) <= 0 ||
      num(campoItem("VALOR_MERCADORIA")) <= 0)
    return;
  // 1.
  Q_Item_Entrada.applyUpdates();
  Q_Item_Entrada.commitUpdates();
  // While the totals are put off, the row itself is already saved and only a mark is left. Whoever
  // set adiaTotaisItens has to call atualizaTotaisItens at the end, which also clears the mark.
  if (adiaTotaisItens) {
    totaisItensPendentes = true;
    return;
  }
  atualizaTotaisItens();
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaTotaisItens() {
  // The header's controls and the list's grid show the new totals once, when the routine has
  // written them all, not at every field, save and edit of the header. The item rows are not
  // changed here (their post told their controls already): quieting them would only make every
  // item control load its field once more at the end.
  DataSet* calado = MainTable && MainTable != &Q_Item_Entrada ? MainTable : nullptr;
  if (calado)
    calado->disableControls();
  // The destructor turns the controls on again even when one of the steps throws; otherwise the
  // header would stay frozen on screen.
  struct Fala {
    DataSet* calado;
    ~Fala() {
      if (calado)
        calado->enableControls();
    }
  } fala{calado};
  totaisItensPendentes = false;
  ++totaisItensFeitos;
  // 2. Item discounts make the invoice's.
  if (DBEdtDescontos && !DBEdtDescontos->isEnabled())
    configurarCampoDesconto(*this, 0, zorda::data::Currency(), QStringLiteral("S"));
  // 3.
  AtualizaValorNota();
  Valor_Total(nullptr);
  // 4. Bought by grid, a posted item keeps its material.
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo) {
    // With purchase by grid the material field becomes read-only and the supplier button is
    // disabled; without it both are released again.
    const bool grade = RetornaConfig(QStringLiteral("compra_grade")).toInt() == 1;
    e->DBEdit1->setReadOnly(grade);
    e->b_fornecedor->setEnabled(!grade);
  }
  // 5. An entry date before the system's cost start stays as it is.
  {
    const QVariant inicio = RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    const Field& entrada = campoNota("DATA_ENTRADA");
    // The date is locked only when both dates exist and the start is later. An entry on the very
    // start date stays editable.
    DBDataEntrada->setEnabled(!(inicio.isValid() && !inicio.isNull() && !entrada.isNull() && inicio.toDateTime() > entrada.asDateTime()));
  }
  // 6. The automatic tax lines rebuilt.
  executa(sql::kApagaTributacaoAutomatica, {{"SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  // The automatic lines have just been deleted for the whole invoice; generating them without that
  // would add a second set at each posted item.
  executa(sql::kGeraTributacaoItem, {{"sequencial_nota", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}});
  // 7.
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && e->MainTable == &Q_Item_Entrada)
    e->AbreSeriePlaca();
  // Repeated because the tax lines were rebuilt after the first call.
  AtualizaValorNota();
}

// Asks its questions first and removes the dependent records afterwards, so an answer other than
// Yes aborts while nothing has been deleted.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeDelete(DataSet&) {
  vSelecao = false;
  const QVariant item = campoItem("SEQUENCIAL_ITEM_ENTRADA")->value();
  // The question is put only when the query finds printed labels; without them the condition ends
  // at the first half and the deletion goes on.
  if (!abre(sql::kLoteEtiquetaImpressa, {{"SEQUENCIAL_ITEM_ENTRADA", item}})->isEmpty() &&
      MessageDlg(QStringLiteral("Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a exclusão as etiquetas deverão "
                                "ser substituídas!Deseja continuar?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    Abort();
  // The adjustment is searched by invoice and material, not by the item's own key as in the label
  // check.
  if (!abre(sql::kAjusteRecepcao, {{"SEQUENCIAL_NOTA_ENTRADA", campoItem("SEQUENCIAL_NOTA_ENTRADA")->value()},
                                   {"CODIGO_MATERIAL", campoItem("CODIGO_MATERIAL")->value()}})
           ->isEmpty() &&
      MessageDlg(QStringLiteral("Atenção! Este item possui ajuste de recepção física, e caso seja excluído o ajuste será excluído também. "
                                "Deseja Continuar?"),
                 TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    Abort();
  // The dependent records go while the item still exists, since this runs before the row itself is
  // removed.
  for (const char* bloco : {sql::kApagaAdicaoItem, sql::kApagaBemItem, sql::kApagaLocalizacaoBemItem})
    executa(bloco, {{"SEQUENCIAL_ITEM_ENTRADA", item}});
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo)
    e->excluirCiapItem(item.toDouble());
  if (DBEdtDescontos && !DBEdtDescontos->isEnabled()) {
    const Field* d = campoItem("VALOR_DESCONTO_ITEM");
    // The header's discount field being disabled means the item discounts make it up, so the
    // item's share is passed as a negative amount: a stored discount of 25.00 goes in as -25.00.
    // The old value is used because an amount typed but not saved is not part of the header yet.
    configurarCampoDesconto(*this, 0, -zorda::data::Currency::fromVariant(d->oldValue()), QStringLiteral("S"));
  }
}

// Counts the ticked rows in a first pass and deletes in a second, because the rule for imported
// invoices depends on the totals and must be settled before the first row goes.
void TF_Nota_Entrada_Detalhe_Novo::excluiItensSelecionados() {
  zorda::data::Query& i = Q_Item_Entrada;
  if (!i.isActive() || i.isEmpty())
    return;
  int marcados = 0, linhas = 0;
  for (i.first(); !i.eof(); i.next()) {
    ++linhas;
    if (num(campoItem("SELECIONADO")) == 1) ++marcados;
  }
  // An invoice imported by XML goes whole or not at all: 3 ticked rows of 5 are refused. As this
  // precedes the test for no selection, an imported invoice with nothing ticked gets this message.
  if (num(&campoNota("IMPORTADA")) == 1 && marcados != linhas)
    recusaItem(QStringLiteral("Atenção! \r\nSelecione Todos os itens para realizar a exclusão.\r\nNão é permitido excluir itens individuais "
                              "quando a Nota Fiscal for importada por XML"),
               TMsgDlgType::mtWarning);
  if (marcados == 0) {
    MessageDlg(QStringLiteral("Não há ítens selecionados!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja excluir todos os registros selecionados?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  i.first();
  while (!i.eof()) {
    if (num(campoItem("SELECIONADO")) == 1) {
      // After a deletion the cursor already stands on the following row, which is why next() is
      // called only in the else branch; calling it here too would jump over a row.
      i.deleteRecord();
      // Each deletion is written at once. If the confirmation for a later row is declined, its
      // abort leaves this loop and the rows before it stay deleted.
      i.applyUpdates();
      i.commitUpdates();
    } else {
      i.next();
    }
  }
  // The DIFAL payables of the deleted items' tax lines go with them.
  ExcluiTitulosDifal(campoNota("CODIGO_EMPRESA").asFloat(), campoNota("SEQUENCIAL_NOTA_ENTRADA").asFloat());
}

// Writes the tick into every row by an ordinary edit and post. vSelecao makes the post and scroll
// handlers return early meanwhile, so ticking a long list neither validates the rows nor
// recomputes the totals.
void TF_Nota_Entrada_Detalhe_Novo::marcaTodos(int valor) {
  zorda::data::Query& i = Q_Item_Entrada;
  if (!i.isActive())
    return;
  const int atual = i.recNo();
  vSelecao = true;
  try {
    for (i.first(); !i.eof(); i.next()) {
      i.edit();
      campoItem("SELECIONADO")->setAsFloat(valor);
      i.post();
    }
  } catch (...) {
    // Without this reset an error halfway would leave the flag up, and later posts would go
    // through unchecked.
    vSelecao = false;
    throw;
  }
  // The user's row is restored before the flag is lowered, so this move does not set off the work
  // of the scroll handler either.
  i.setRecNo(atual);
  vSelecao = false;
}

void TF_Nota_Entrada_Detalhe_Novo::b_MarcarTodosClick(TComponent*) { marcaTodos(1); }
void TF_Nota_Entrada_Detalhe_Novo::b_DesmarcarTodosClick(TComponent*) { marcaTodos(0); }


void TF_Nota_Entrada_Detalhe_Novo::b_AdicionaItemClick(TComponent*) {
  if (!b_AdicionaItem->isEnabled() || !F_Nota_Entrada_Detalhe_Item_Novo)
    return;
  if (!editando())
    MainTable->edit();
  // The header is saved before an item is added, and put back into edit right after, so the item
  // editor always opens over a saved header that can still be changed.
  Grava();
  MainTable->edit();
  zorda::data::Query* itens = &Q_Item_Entrada;
  // Set before NovoRegistro because the post handlers compare this pointer with the address of
  // Q_Item_Entrada to decide whether the editor takes part in the checks.
  F_Nota_Entrada_Detalhe_Item_Novo->MainTable = itens;
  F_Nota_Entrada_Detalhe_Item_Novo->NovoRegistro(itens);
  habilitaDesabilitaCampos();
  // Reloads the invoice's items once the editor's work is done, so the list shows the stored rows.
  reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
}

void TF_Nota_Entrada_Detalhe_Novo::b_ModificaItemClick(TComponent*) {
  if (!b_ModificaItem->isEnabled() || !F_Nota_Entrada_Detalhe_Item_Novo)
    return;
  // Nothing to modify: ends silently, without a message.
  if (!Q_Item_Entrada.isActive() || Q_Item_Entrada.isEmpty())
    Abort();
  setImportandoXML(false);
  TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo;
  e->DBEdit11->setEnabled(true);
  e->b_almoxarifado->setEnabled(true);
  e->b_fornecedor->setEnabled(false);
  // An existing item keeps its material; the supplier button is disabled for the same operation,
  // while the warehouse stays open to change.
  Q_Item_Entrada.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setReadOnly(true);
  zorda::data::Query* itens = &Q_Item_Entrada;
  e->MainTable = itens;
  e->AlteraRegistro(itens);
  reabre(Q_Item_Entrada, "SEQUENCIAL_NOTA_ENTRADA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
}

// Moves the list to the first item that matches what is being typed. Index 0 of the combo searches
// by code and the other choices by name.
void TF_Nota_Entrada_Detalhe_Novo::edtPesquisaItemChange(TComponent*) {
  const QString texto = edtPesquisaItem->text();
  if (texto.isEmpty() || !Q_Item_Entrada.isActive())
    return;
  const QVariant nota = campoNota("SEQUENCIAL_NOTA_ENTRADA").value();
  const zorda::data::LocateOptions opcoes = zorda::data::LocateOption::CaseInsensitive | zorda::data::LocateOption::PartialKey;
  if (cbPesquisaItem->ItemIndex() == 0) {
    bool numero = false;
    const double codigo = texto.toDouble(&numero);
    if (!numero) {
      // A text that is not a number cannot be a code, so the box is emptied. Should this raise the
      // change event again, the test for an empty text ends it at once.
      edtPesquisaItem->setText(QString());
      return;
    }
    Q_Item_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;CODIGO_MATERIAL"), QVariantList{nota, codigo}, opcoes);
  } else {
    // The invoice is part of the key, and the partial match lets the beginning of a name find its
    // item regardless of case.
    Q_Item_Entrada.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA;NOME_MATERIAL"), QVariantList{nota, texto}, opcoes);
  }
}

// Gathers the items whose cost distribution does not match and aborts if there are any, so the
// caller cannot go on to the payables. It walks the item list and leaves it on the first row.
void TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem() {
  // MAX without grouping always returns one row and NVL turns a missing category into 0, so the
  // field can be read without testing for an empty result.
  const bool porCategoria = abre("SELECT /*PRG #1754*/ NVL(MAX(OBJETO_CUSTO_ITEM_NOTA_ENTRADA), 0) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"
                                 " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
                                 {{"CATEGORIA", campoNota("SEQUENCIAL_CATEGORIA_ENTRADA").value()}})
                                ->field(0)
                                .asFloat() == 1;
  QStringList divergentes;
  // When the category requires a distribution each item is examined; otherwise only those of
  // direct application are.
  for (Q_Item_Entrada.first(); !Q_Item_Entrada.eof(); Q_Item_Entrada.next())
    if ((porCategoria || num(campoItem("APLICACAO_DIRETA")) == 1) && ItemRateioDivergente())
      divergentes << campoItem("CODIGO_MATERIAL")->asString();
  Q_Item_Entrada.first();
  if (divergentes.isEmpty())
    return;
  MessageDlg(QStringLiteral("Existem os itens (") + divergentes.join(QLatin1Char(',')) +
                 QStringLiteral(") com divergência de rateio de custo. Necessário ajustar antes de adicionar os títulos a pagar!"),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Abort();
}

// True when a stored item's product is marked for composition, or is unmarked (0 or null) but has
// composition lines. It reads the item table, so rows not yet saved do not count.
bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos() {
  return !abre(R"(SELECT /*PRG #1754*/ 1 FROM ZORDA_MAT.ITEM_ENTRADA I JOIN ZORDA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = I.CODIGO_MATERIAL
WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA
  AND (NVL(P.ROMANEIO_COMPOSICAO, 0) = 1
       OR (NVL(P.ROMANEIO_COMPOSICAO, 0) = 0 AND EXISTS (SELECT 1 FROM ZORDA_VEN.COMPOSICAO C WHERE C.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO))))",
               {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}})
              ->isEmpty();
}

bool TF_Nota_Entrada_Detalhe_Novo::possuiComposicaoMovimentada(double sequencial_nota_entrada) {
  return abre(sql::kItemComposto, {{"SEQUENCIAL_NOTA_ENTRADA", sequencial_nota_entrada}})->field(0).asFloat() > 0;
}

// Shows the order history button only when the current item's material appears in one of the
// purchase orders delivered on this invoice. It is called at each change of row, because the
// answer depends on the item.
void TF_Nota_Entrada_Detalhe_Novo::VerificaHistoricoOC() {
  if (!b_HistoricoOC || !Q_Ordem_Compra_Entregue.isActive() || Q_Ordem_Compra_Entregue.isEmpty() || !Q_Item_Entrada.isActive() ||
      Q_Item_Entrada.isEmpty()) {
    // The button itself may be missing, hence the second test; if it exists, it is hidden when
    // there are no orders or no items to look at.
    if (b_HistoricoOC) b_HistoricoOC->setVisible(false);
    return;
  }
  b_HistoricoOC->setVisible(!abre(R"(SELECT /*PRG #1754*/ 1 FROM ZORDA_MAT.ORDEM_COMPRA_ENTREGUE E
  JOIN ZORDA_MAT.ITEM_COMPRA I ON I.NUMERO_ORDEM_COMPRA = E.NUMERO_ORDEM_COMPRA AND I.ANO_ORDEM_COMPRA = E.ANO_ORDEM_COMPRA
WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_MATERIAL = :MATERIAL)",
                                  {{"NOTA", campoNota("SEQUENCIAL_NOTA_ENTRADA").value()}, {"MATERIAL", campoItem("CODIGO_MATERIAL")->value()}})
                                 ->isEmpty());
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterScroll(DataSet&) {
  // Spares a query per row while marcaTodos runs through the list.
  if (vSelecao)
    return;
  if (TF_Nota_Entrada_Detalhe_Item_Novo* e = F_Nota_Entrada_Detalhe_Item_Novo; e && campoItem("CODIGO_MATERIAL_FORNECEDOR"))
    e->Edit1->setText(campoItem("CODIGO_MATERIAL_FORNECEDOR")->asString());
  VerificaHistoricoOC();
}

void TF_Nota_Entrada_Detalhe_Novo::atualizaLinhasOrdemCompra() {
  // The order lines' grid shows the reopened rows once, not the closing and then the opening.
  Q_LinhasOrdemCompraItem.disableControls();
  // Pairs with the disabling above on each way out, including the early return and an error while
  // opening.
  struct Fala {
    zorda::data::Query& q;
    ~Fala() { q.enableControls(); }
  } fala{Q_LinhasOrdemCompraItem};
  // Closed before the test, so an invoice without items shows an empty grid and not the lines of
  // the previous one.
  Q_LinhasOrdemCompraItem.close();
  if (!Q_Item_Entrada.isActive() || Q_Item_Entrada.isEmpty())
    return;
  Q_LinhasOrdemCompraItem.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(campoNota("SEQUENCIAL_NOTA_ENTRADA").value());
  Q_LinhasOrdemCompraItem.open();
}

}  // namespace zorda::purchasing::inbound
