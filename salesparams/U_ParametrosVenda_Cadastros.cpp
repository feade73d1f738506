// Save steps 24 to 41 of the parameter row: the accounts of the unified chart, the price-table
// numbers, warehouses, movement types, label layouts, expense types and the entities the row points
// to must exist, be active and be of the right kind; the ids behind the codes the editor shows are
// filled and values a switched-off option leaves without meaning are cleared.

#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVenda_passos.h"
#include "salesparams/U_ParametrosVenda_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QWidget>

namespace zorda::salesparams {

using zorda::data::Field;
using passos::numero;
using passos::preenchido;
using passos::recusa;

namespace {

// Gives back a reference into the dataset row, so clear, setValue and setAsInteger on the result
// change the row being saved. Steps that only read bind it to a const Field&.
zorda::data::Field& campoDe(zorda::data::Query& row, const char* nome) { return row.fieldByName(QLatin1String(nome)); }

// A query of one step with one parameter: whether it has a row.
bool temLinha(const QStringList& texto, const QString& parametro, const QVariant& valor) {
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(texto);
  // The parameter name has to match the placeholder inside the SQL text given by the caller, so
  // the two are changed together.
  q.paramByName(parametro).setValue(valor);
  q.open();
  return !q.isEmpty();
}

// Shared by steps 36 and 37. Step 37 uses only the credit text and brings its own wording for a
// code that is not found.
const QString kDespesaInvalida = QStringLiteral("Tipo Despesa inválido ou não cadastrado.");
const QString kDespesaNaoCredito = QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.");

// Result of looking up an expense type by the code the user types. The values are copies, so they
// stay usable after the query that read them is gone.
struct TipoDespesa {
  // Tells "no such code" apart from a row whose columns are null; the callers choose their message
  // by it.
  bool existe = false;
  // The id the steps write into the parameter row; the code itself only serves to find it.
  QVariant sequencial;
  QVariant descricao;
  // Steps 36 and 37 accept only "C"; another letter, or an empty text, is refused as not being a
  // credit type.
  QString tipo;
};

// Reads only the first row the query returns. Without a row, the default result goes back with
// existe false and the other members empty.
TipoDespesa tipoDespesa(const QVariant& codigo) {
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kTipoDespesa);
  q.paramByName(QStringLiteral("CODIGO_DESPESA")).setValue(codigo);
  q.open();
  TipoDespesa t;
  if (q.isEmpty())
    return t;
  t.existe = true;
  t.sequencial = q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value();
  t.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).value();
  t.tipo = q.fieldByName(QStringLiteral("TIPO_DESPESA")).asString();
  return t;
}

}  // namespace

// Applies only when the editor holds 1 in plano_contas_unificado; otherwise none of these columns
// is checked here. The checks run one after another and the first refusal ends the save, so their
// order decides which message the user sees when several values are wrong.
void TF_ParametrosVenda::passo24PlanoContasUnificado() {
  TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe;
  if (editor->plano_contas_unificado != 1)
    return;
  zorda::data::Query& row = *MainTable;
  // Must run before the reads of Q_ContaContabil below: that query belongs to the editor and is
  // looked at right after this call has been given the ICMS account.
  editor->verifica_conta_contabil(campoDe(row, "EMPENHO_ICMS").value());
  zorda::data::Query& conta = editor->Q_ContaContabil;
  // Only an account with 1 or more here has its cost object checked. The account code then comes
  // from the editor's query and the cost object from the parameter row, and the pair must be found
  // by kObjetoCustoDaConta.
  if (numero(conta.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))) >= 1) {
    zorda::data::Query q(&DBXConnection());
    q.sql().setLines(sql::kObjetoCustoDaConta);
    q.paramByName(QStringLiteral("codigo_conta_contabil")).setValue(conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    q.paramByName(QStringLiteral("codigo_objeto_custo")).setValue(campoDe(row, "OBJETO_CUSTO_ICMS").value());
    q.open();
    if (q.isEmpty())
      recusa(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "));
  }
  // An account column left empty passes; a filled one must be found by kEmpenhoFinanceiro. The
  // message is a parameter because each account is reported in its own words.
  const auto empenho = [&](const char* coluna, const QString& mensagem) {
    const Field& f = campoDe(row, coluna);
    if (preenchido(f) && !temLinha(sql::kEmpenhoFinanceiro, QStringLiteral("CODIGO_EMPENHO"), f.value()))
      recusa(mensagem);
  };
  // Like empenho, but a row alone is not enough: a category is refused both when the query finds
  // nothing and when it finds a row with ATIVA equal to 0. The isEmpty test comes first so that
  // ATIVA is read only from an existing row.
  const auto categoria = [&](const char* coluna, const QString& mensagem) {
    const Field& f = campoDe(row, coluna);
    if (!preenchido(f))
      return;
    zorda::data::Query q(&DBXConnection());
    q.sql().setLines(sql::kCategoriaEntradaAtiva);
    q.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).setValue(f.value());
    q.open();
    if (q.isEmpty() || numero(q.fieldByName(QStringLiteral("ATIVA"))) == 0)
      recusa(mensagem);
  };
  empenho("EMPENHO_ICMS", QStringLiteral("Conta Contábil ICMS inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
                                         "Plano de Contas! "));
  categoria("CATEGORIA_FRETE_VENDA", QStringLiteral("Categoria de Entrada de venda não está ativa! "));
  categoria("CATEGORIA_FRETE_TRANSFERENCIA", QStringLiteral("Categoria de Entrada de transferência não está ativa! "));
  categoria("CATEGORIA_ENTRADA", QStringLiteral("Categoria de Entrada não está ativa! "));
  empenho("EMPENHO_FRETE", QStringLiteral("Conta Contábil Frete inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                                          "de Plano de Contas! "));
  // One text for both receivable columns checked below.
  const QString receber = QStringLiteral("Conta Contábil para o Titulo a Receber de Frete inválida ou não visível no Módulo Financeiro! É "
                                         "necessário configurá-la no cadastro de Plano de Contas! ");
  empenho("EMPENHO_RECEBER_DE_FRETE", receber);
  empenho("EMPENHO_RECEBER_FE_FRETE", receber);
}

// Hands the editor two things from the row, whether the decentralised table option equals 1 and
// the company number. A true answer means an inconsistency and stops the save; this step shows no
// message itself.
void TF_ParametrosVenda::passo25NumeroTabelaPreco() {
  if (F_ParametrosVendaDetalhe->ExisteInconsistenciaNumeroTabela(numero(campoDe(*MainTable, "TABELA_PRECO_DESCENTRALIZADA")) == 1,
                                                                 numero(campoDe(*MainTable, "CODIGO_EMPRESA"))))
    zorda::data::abortSilently();
}

void TF_ParametrosVenda::passo26RemessaArmazenagem() {
  if (numero(campoDe(*MainTable, "UTILIZA_REMESSA_ARMAZENAGEM")) == 1 && campoDe(*MainTable, "TIPO_MOV_ARMAZENAGEM").isNull())
    recusa(QStringLiteral("A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! "));
}

// With the option at anything but 1 both columns may stay null. With it at 1 the warehouse is
// tested first, so when both are missing the user is asked for the warehouse and, on the next
// save, for the movement type.
void TF_ParametrosVenda::passo27EstoqueImportacaoNota() {
  if (numero(campoDe(*MainTable, "GERA_ESTOQUE_IMPORTACAO_NOTA")) != 1)
    return;
  if (campoDe(*MainTable, "ALMOXARIFADO_ESTOQUE_NOTA").isNull())
    recusa(QStringLiteral("É necessário informar o Almoxarifado corretamente na \"Aba Importação Nota Saída\" ! "));
  if (campoDe(*MainTable, "TIPO_MOVIMENTACAO_IMPORTACAO").isNull())
    recusa(QStringLiteral("É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! "));
}

// Turns null or an empty text into 0 and keeps every other value, so later readers find a number:
// null becomes 0, while 5 stays 5.
void TF_ParametrosVenda::passo28LimiteQuebraPeso() {
  Field& f = campoDe(*MainTable, "LIMITE_QUEBRA_PESO");
  if (f.isNull() || f.asString().isEmpty())
    f.setAsInteger(0);
}

// Translates the species code shown in the editor into the id column. The id is rewritten on each
// save, so it follows a changed code.
void TF_ParametrosVenda::passo29EspecieComissaoCancelamento() {
  const Field& codigo = campoDe(*MainTable, "CODIGO_ESPECIE_CREDITO");
  Field& especie = campoDe(*MainTable, "ESPECIE_COMISSAO_CANCELAMENTO");
  if (codigo.isNull()) {
    // Without a code the old id must go too; otherwise the row would keep pointing to a species
    // the user has removed.
    especie.clear();
    return;
  }
  // The empty fourth argument is the place for an extra condition, which steps 31 and 39 do use;
  // here the code alone selects the species.
  const QVariant id = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_COMISSAO"), QStringLiteral("SEQUENCIAL_ESPECIE_COMISSAO"),
                                   QStringLiteral("CODIGO_ESPECIE"), QString(), codigo.value());
  // A code no commission species has stops the save with its own message (not a conversion error).
  if (id.isNull() || id.toString().isEmpty())
    recusa(QStringLiteral("Espécie de comissão \"%1\" não cadastrada! Verifique a espécie de estorno do conta corrente agente.")
               .arg(codigo.asString()));
  especie.setAsFloat(id.toDouble());
}

// Relies on step 29 having run first: it tests the id that step fills or clears, not the code. A
// filled payable occurrence with no code therefore arrives here with a null id and is refused.
void TF_ParametrosVenda::passo30OcorrenciaPagarCancelamento() {
  if (preenchido(campoDe(*MainTable, "OCORRENCIA_PAGAR_CANCELAMENTO")) && campoDe(*MainTable, "ESPECIE_COMISSAO_CANCELAMENTO").isNull())
    recusa(QStringLiteral("Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com titulo a pagar! "));
}

namespace {
// Finds the entity id behind an issuer code by joining entity and carrier, so a code matches only
// if its entity is also a carrier with GERAR_CONHECIMENTO_TRANSPORTE = 1. Steps 31 and 41 share it
// and so agree on what counts as an issuer.
QVariant entidadeEmitente(const QVariant& codigo) {
  return RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE E, ZORDA_VEN.TRANSPORTADORA TR"), QStringLiteral("E.ID_ENTIDADE"),
                      QStringLiteral("E.CODIGO_ENTIDADE"),
                      QStringLiteral("E.ID_ENTIDADE = TR.ID_ENTIDADE AND TR.GERAR_CONHECIMENTO_TRANSPORTE = 1"), codigo);
}
}  // namespace

void TF_ParametrosVenda::passo31EmitenteConhecimento() {
  const Field& codigo = campoDe(*MainTable, "CODIGO_EMITENTE");
  if (!preenchido(codigo))
    return;
  const QVariant id = entidadeEmitente(codigo.value());
  // Null and an empty text both mean that no issuer was found, so both are tested before the id is
  // used.
  if (id.isNull() || id.toString().isEmpty()) {
    TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe;
    // The message and the move of focus are left out when the cursor is already in the issuer
    // edit. The abort below stands outside this test, so the save stops in both cases.
    if (!editor->TemFoco(QStringLiteral("edtEmitente"))) {
      MessageDlg(QStringLiteral("ATENÇÃO! Emitente não localizado, por favor verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      editor->Foca(QStringLiteral("edtEmitente"));
    }
    zorda::data::abortSilently();
  }
  campoDe(*MainTable, "EMITENTE_ID_ENTIDADE").setValue(id);
}

// Stops the save at the first filled label layout for which LayoutExportacaoAtivo returns 0. The
// user is told which layout it is and taken to its control, unless the focus is already there.
void TF_ParametrosVenda::passo32LayoutsEtiqueta() {
  TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe;
  const QString recepcao = QStringLiteral(") da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! ");
  // One layout to check: the row's column, the name of the control that edits it, and the two
  // halves of the message that go around the layout's text.
  struct Layout {
    const char* coluna;
    const char* controle;
    QString prefixo;
    QString sufixo;
  };
  // Checked in this order, so an inactive Testeira layout is reported before a Tendal one. The
  // first two have an edit of their own, while the third is a row of the expedition grid.
  const Layout layouts[] = {
      {"ID_LAYOUT_TESTEIRA_RECEPCAO", "dbLayoutTesteira", QStringLiteral("O \"Layout Testeira\" ("), recepcao},
      {"ID_LAYOUT_TENDAL_RECEPCAO", "dbLayoutTendal", QStringLiteral("O \"Layout Tendal\" ("), recepcao},
      {"LAYOUT_ETQ_CLIENTE_EXPEDICAO", "cxDBVerticalGrid1", QStringLiteral("O \"Layout Etiqueta\" ("),
       QStringLiteral(") da aba \"Expedição\" encontra-se inativo! Por favor, verifique! ")},
  };
  for (const Layout& l : layouts) {
    const Field& f = campoDe(*MainTable, l.coluna);
    if (!preenchido(f) || LayoutExportacaoAtivo(numero(f)) != 0)
      continue;
    const QString controle = QLatin1String(l.controle);
    const QString linhaGrade = TF_ParametrosVendaDetalhe::LinhaExpedicao(QLatin1String(l.coluna));
    // The grid is one control holding many rows, so its name alone does not say which column is
    // meant; message text and focus are handled per row below.
    const bool grade = controle == QLatin1String("cxDBVerticalGrid1");
    // The grid: no message while it has the focus or already stands on the row.
    const bool focado = grade ? (editor->TemFoco(controle) || (editor->cxDBVerticalGrid1 && editor->cxDBVerticalGrid1->FocusedRow() == linhaGrade))
                              : editor->TemFoco(controle);
    if (!focado) {
      // The edit's text; for the grid the column's value.
      MessageDlg(l.prefixo + (grade ? f.asString() : editor->TextoDe(controle, f.asString())) + l.sufixo, TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      // Focusing the grid as a whole would not show the user which value is wrong, so the row
      // belonging to the column is selected instead.
      if (grade)
        editor->FocaLinhaExpedicao(QLatin1String(l.coluna));
      else
        editor->Foca(controle);
    }
    // Outside the focus test on purpose of the flow: with the focus already on dbLayoutTendal and
    // its layout inactive, no message appears but the save still stops.
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVenda::passo33PesagemPallet() {
  if (numero(campoDe(*MainTable, "ATIVAR_PESO_PALLET_EXPEDICAO")) == 1 && campoDe(*MainTable, "ID_ETIQUETA_PESAGEM_PALLET").isNull())
    recusa(QStringLiteral("Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo \"Layout "
                          "Etiqueta Pesagem Pallet\"."),
           TMsgDlgType::mtWarning);
}

// The step only asks whether the query finds the code. The conditions named in the message, an
// entry movement that leaves the average cost alone, are not tested here, so a change to them
// belongs in kTipoMovEstornoEstoque.
void TF_ParametrosVenda::passo34TipoMovEstornoEstoque() {
  const Field& f = campoDe(*MainTable, "TIPO_MOV_ESTOQUE_CANCELAMENTO");
  if (preenchido(f) && !temLinha(sql::kTipoMovEstornoEstoque, QStringLiteral("CODIGO_TIPO_MOVIMENTACAO"), f.value()))
    recusa(QStringLiteral("Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não incida no "
                          "Custo Médio. "));
}

// Zero days is allowed and only a negative number is refused: -1 stops the save, 0 and 30 pass.
// With the option off the number is not looked at.
void TF_ParametrosVenda::passo35CanhotoPendente() {
  if (numero(campoDe(*MainTable, "IMPRIME_CANHOTO_PENDENTE_FAT")) == 1 && numero(campoDe(*MainTable, "CANHOTO_PENDENTE_DIAS")) < 0)
    recusa(QStringLiteral("ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."));
}

// The unloading expense is optional, so an empty code ends the step. A filled code must be a
// credit type, and its id is then looked up again and stored.
void TF_ParametrosVenda::passo36DespesaDescarga() {
  const Field& codigo = campoDe(*MainTable, "CODIGO_DESPESA_DESCARGA");
  if (!preenchido(codigo))
    return;
  const TipoDespesa t = tipoDespesa(codigo.value());
  // Both failures share the same clean-up and differ only in the message: an unknown code gets the
  // "not registered" text, an existing type other than "C" the "credit only" text.
  if (!t.existe || t.tipo != QLatin1String("C")) {
    MessageDlg(t.existe ? kDespesaNaoCredito : kDespesaInvalida, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Description and id are emptied before the abort so that neither describes a refused code.
    // The code itself stays for the user to correct.
    campoDe(*MainTable, "DESCRICAO_DESPESA_DESCARGA").clear();
    campoDe(*MainTable, "SEQUENCIAL_TIPO_DESPESA_DESCAR").clear();
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("edtDespesaDescarga"));
    zorda::data::abortSilently();
  }
  campoDe(*MainTable, "SEQUENCIAL_TIPO_DESPESA_DESCAR").setValue(t.sequencial);
}

void TF_ParametrosVenda::passo37DespesaTaxaEntrega() {
  // Unlike step 36, the expense here hangs on an option: any value but 1 clears the stored id, and
  // 1 makes the code mandatory.
  if (numero(campoDe(*MainTable, "TAXA_ENTREGA_SETOR")) != 1) {
    campoDe(*MainTable, "DESPESA_TAXA_ENTREGA").clear();
    return;
  }
  const Field& codigo = campoDe(*MainTable, "CODIGO_DESPESA_TAXA_ENTREGA");
  if (codigo.isNull()) {
    MessageDlg(QStringLiteral("ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique."), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("edtDespesaTaxaEntrega"));
    zorda::data::abortSilently();
  }
  const TipoDespesa t = tipoDespesa(codigo.value());
  // The same rule as in step 36, applied to the delivery fee columns; the id in
  // DESPESA_TAXA_ENTREGA is cleared along with the description.
  if (!t.existe || t.tipo != QLatin1String("C")) {
    MessageDlg(t.existe ? kDespesaNaoCredito : QStringLiteral("Tipo Despesa Taxa Entrega inválido ou não cadastrado."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    campoDe(*MainTable, "DESCRICAO_DESPESA_TAXA_ENTREGA").clear();
    campoDe(*MainTable, "DESPESA_TAXA_ENTREGA").clear();
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("edtDespesaTaxaEntrega"));
    zorda::data::abortSilently();
  }
  campoDe(*MainTable, "DESPESA_TAXA_ENTREGA").setValue(t.sequencial);
}

void TF_ParametrosVenda::passo38FreteRealizado() {
  if (numero(campoDe(*MainTable, "VALIDAR_FRETE_PREV_REALIZADO")) != 1)
    return;
  TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe;
  // Refuses a column that is empty after trimming, so a value of blanks counts as missing. The
  // article comes as a parameter because "a Categoria" and "o Tipo" differ in Portuguese, and the
  // label's text is placed between it and the closing request.
  const auto exige = [&](const char* coluna, const QString& artigo, const char* rotulo, const QString& texto, const char* controle) {
    if (!campoDe(*MainTable, coluna).asString().trimmed().isEmpty())
      return;
    MessageDlg(artigo + editor->TextoDe(QLatin1String(rotulo), texto) + QStringLiteral(". Por favor verifique."), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    editor->Foca(QLatin1String(controle));
    zorda::data::abortSilently();
  };
  exige("CATEGORIA_ENTRADA_FRETE", QStringLiteral("ATENÇÃO! É obrigatório informar a "), "Lbl_CategoriaEntrada",
        QStringLiteral("Categoria de Entrada"), "Edt_CategoriaEntradaFrete");
  exige("TIPO_DESPESA_COMPLEMENTO", QStringLiteral("ATENÇÃO! É obrigatório informar o "), "Lbl_TipoDespesaComplemento",
        QStringLiteral("Tipo Despesa Complemento"), "Edit_TipoDespesaComplemento");
}

// With the option at 1 a default warehouse is required, and it must be one of the row's own
// company.
void TF_ParametrosVenda::passo39AlmoxarifadoRecepcao() {
  if (numero(campoDe(*MainTable, "UTILIZA_ALMOX_PADRAO_RECEPCAO")) != 1)
    return;
  const Field& almoxarifado = campoDe(*MainTable, "ALMOXARIFADO_PADRAO_RECEPCAO");
  // Zero counts as not informed, not only an empty field.
  if (numero(almoxarifado) == 0)
    recusa(QStringLiteral("É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"), TMsgDlgType::mtWarning);
  // The company goes into the condition as text; asInteger makes sure only a whole number is
  // inserted. Company 3 gives "CODIGO_EMPRESA = 3".
  const QString condicao = QStringLiteral("CODIGO_EMPRESA = ") + QString::number(campoDe(*MainTable, "CODIGO_EMPRESA").asInteger());
  const QVariant nome =
      RetornaValor(QStringLiteral("ZORDA_MAT.V_ALMOXARIFADO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_ALMOXARIFADO"), condicao, almoxarifado.value());
  // The name serves only as proof that the view has this warehouse under this company; it is not
  // stored.
  if (nome.isNull())
    recusa(QStringLiteral("Almoxarifado Informado na Recepção não Pertence a esta Empresa!"), TMsgDlgType::mtWarning);
}

void TF_ParametrosVenda::passo40DescontoPorCliente() {
  if (campoDe(*MainTable, "CONDICAO_DESCONTO").asString() != QLatin1String("C"))
    return;
  // Here a row found is the reason to refuse, the reverse of steps 24 and 34: the query looks for
  // customers registered more than once in the company's discounts.
  if (temLinha(sql::kClienteRepetidoDesconto, QStringLiteral("CODIGO_EMPRESA"), campoDe(*MainTable, "CODIGO_EMPRESA").value()))
    recusa(QStringLiteral("Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição existem clientes "
                          "cadastrados mais de uma vez! Verifique!"));
}

// Takes each filled reference to the id of its entity and refuses the save when that entity is
// inactive. To cover a further column, add an entry to the table; the loop needs no change.
void TF_ParametrosVenda::passo41EntidadesAtivas() {
  struct Entidade {
    const char* coluna;
    const char* tabela;  // nullptr: the carrier issuing freight bills of step 31
    // The column of tabela compared with the row's value; null together with tabela, since the
    // issuer lookup has its own key.
    const char* chave;
    // Plain characters with accents in UTF-8, which is why the loop converts it with fromUtf8 and
    // not with QLatin1String as it does the ASCII names.
    const char* mensagem;
  };
  const Entidade entidades[] = {
      {"SEQUENCIAL_TRANSPORTADORA", "ZORDA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
       "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {"TRANSPORTADORA_TRANSFERENCIA", "ZORDA_VEN.TRANSPORTADORA", "SEQUENCIAL_TRANSPORTADORA",
       "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
      {"FORNECEDOR_TITULO_FRETE", "ZORDA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
       "Atenção! Esse Fornecedor Nota/Título encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"FORNECEDOR_IMPORT_FRETE", "ZORDA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
       "Atenção! Esse Fornecedor para Importação encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_AGENTE_RECEBER_FRETE", "ZORDA_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE",
       "Atenção! Esse Agente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"CODIGO_EMITENTE", nullptr, nullptr,
       "Atenção! Esse Emitente (Guia Frete) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"FORNECEDOR_ICMS", "ZORDA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
       "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
      {"FORNECEDOR_FRETE", "ZORDA_MAT.FORNECEDOR", "CODIGO_FORNECEDOR",
       "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
  };
  for (const Entidade& e : entidades) {
    const Field& f = campoDe(*MainTable, e.coluna);
    // A stored "0" is treated like an empty reference and skipped, so it is never looked up as a
    // code.
    if (!preenchido(f) || f.asString() == QLatin1String("0"))
      continue;
    // For FORNECEDOR_FRETE = 57 this reads ID_ENTIDADE from ZORDA_MAT.FORNECEDOR where
    // CODIGO_FORNECEDOR is 57, and the activity check below works on that id, not on 57. The entry
    // without a table goes through the issuer lookup instead.
    const QVariant id = e.tabela ? RetornaValor(QLatin1String(e.tabela), QStringLiteral("ID_ENTIDADE"), QLatin1String(e.chave), QString(), f.value())
                                 : entidadeEmitente(f.value());
    if (EntidadeAtiva(Fn_ValorNumerico(id)) == 0)
      recusa(QString::fromUtf8(e.mensagem));
  }
}

}  // namespace zorda::salesparams
