// Save steps 44 and 50 to 64 of the parameter row: the traceability integration, the default
// collection kind, the toll expense of the data export, the billing quota and exit hour, client
// pre-registration, the Fundeinfra contribution, the registration type with its permission per user,
// order-entry hours, price-release notification, automatic stock return, billing date control, the
// freight-closing e-mail text, the label block on returns, the flexible current account and Multi CT-e.

#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVenda_passos.h"
#include "salesparams/U_ParametrosVenda_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QDate>

namespace zorda::salesparams {

using zorda::data::Field;
using passos::numero;
using passos::preenchido;
using passos::recusa;

namespace {

zorda::data::Field& campoDe(zorda::data::Query& row, const char* nome) { return row.fieldByName(QLatin1String(nome)); }
QString aparado(const Field& f) { return f.isNull() ? QString() : f.asString().trimmed(); }

// Shows a refusal, focuses the control (its tab first) and stops the post.
[[noreturn]] void recusaFocando(const QString& texto, TMsgDlgType tipo, const QString& controle) {
  MessageDlg(texto, tipo, TMsgDlgBtn::mbOK);
  F_ParametrosVendaDetalhe->Foca(controle);
  zorda::data::abortSilently();
}

}  // namespace

void TF_ParametrosVenda::passo44SafeTrace() {
  zorda::data::Query& row = *MainTable;
  const char* const textos[] = {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE"};
  if (numero(campoDe(row, "INTEGRA_SAFE_TRACE")) != 0) {
    bool completo = numero(campoDe(row, "ID_AUTO_TEXTO_SAFE_TRACE")) > 0;
    for (const char* c : textos)
      completo = completo && !campoDe(row, c).asString().isEmpty();
    zorda::data::Query& clientes = F_ParametrosVendaDetalhe->Q_ClientesSafeTrace;
    if (completo && !clientes.isActive())
      clientes.open();
    if (!completo || clientes.isEmpty())
      recusa(QStringLiteral("Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário preencher todos os campos "
                            "referênte a Integração e adicionar os clientes que ativos na integração. "),
             TMsgDlgType::mtWarning);
    return;
  }
  for (const char* c : textos)
    campoDe(row, c).clear();
  campoDe(row, "ID_AUTO_TEXTO_SAFE_TRACE").clear();
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kDesligaClientesSafeTrace);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(numero(campoDe(row, "CODIGO_EMPRESA")));
  q.execSql();
}

void TF_ParametrosVenda::passo50EspecieCobrancaPadrao() {
  if (numero(campoDe(*MainTable, "BUSCA_ESPECIE_COBRANCA_VENDA")) == 0) {
    campoDe(*MainTable, "ID_ESPECIE_COBRANCA_PADRAO").clear();
    return;
  }
  if (campoDe(*MainTable, "ID_ESPECIE_COBRANCA_PADRAO").asString().isEmpty())
    recusa(QStringLiteral("Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é necessário "
                          "preencher o campo Espécie Cobrança Padrão. "),
           TMsgDlgType::mtWarning);
}

void TF_ParametrosVenda::passo51DespesaPedagio() {
  zorda::data::Query& row = *MainTable;
  if (numero(campoDe(row, "LAYOUT_EXPORTACAO_DADOS")) != 3) {
    for (const char* c : {"DESCRICAO_DESPESA_PEDAGIO", "ID_TIPO_DESPESA_PEDAGIO", "CODIGO_DESPESA_PEDAGIO"})
      campoDe(row, c).clear();
    return;
  }
  const Field& codigo = campoDe(row, "CODIGO_DESPESA_PEDAGIO");
  if (!preenchido(codigo))
    return;
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kTipoDespesa);
  q.paramByName(QStringLiteral("CODIGO_DESPESA")).setValue(codigo.value());
  q.open();
  if (q.isEmpty() || q.fieldByName(QStringLiteral("TIPO_DESPESA")).asString() != QLatin1String("C")) {
    MessageDlg(q.isEmpty() ? QStringLiteral("Tipo Despesa inválido ou não cadastrado.")
                           : QStringLiteral("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    campoDe(row, "DESCRICAO_DESPESA_PEDAGIO").clear();
    campoDe(row, "ID_TIPO_DESPESA_PEDAGIO").clear();
    zorda::data::abortSilently();
  }
  campoDe(row, "DESCRICAO_DESPESA_PEDAGIO").setValue(q.fieldByName(QStringLiteral("DESCRICAO")).value());
  campoDe(row, "ID_TIPO_DESPESA_PEDAGIO").setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value());
}

void TF_ParametrosVenda::passo52CotaFaturamento() {
  if (numero(campoDe(*MainTable, "COTA_FATURAMENTO_ATE")) != 1)
    return;
  const QString dias = aparado(campoDe(*MainTable, "COTA_QUANTIDADE_DIAS"));
  bool ok = false;
  const double valor = dias.toDouble(&ok);
  if (dias.isEmpty() || !ok || valor <= 0) {
    MessageDlg(QStringLiteral("ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    F_ParametrosVendaDetalhe->MostraPagina(3);
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("DBVerticalGrid_Faturamento"));
    F_ParametrosVendaDetalhe->DBVerticalGrid_Faturamento->focusRow(QStringLiteral("DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS"));
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVenda::passo53HoraSaidaFaturamento() {
  if (numero(campoDe(*MainTable, "HORA_SAIDA_FATURAMENTO")) == 1 && !Fn_CalculoFaturamentoMetodoM()) {
    MessageDlg(QStringLiteral("Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\""),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    F_ParametrosVendaDetalhe->MostraPagina(3);
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("DBVerticalGrid_Faturamento"));
    F_ParametrosVendaDetalhe->DBVerticalGrid_Faturamento->focusRow(QStringLiteral("DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO"));
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVenda::passo54PreCadastro() {
  if (numero(campoDe(*MainTable, "OBRIG_INF_ADIC_PRE_CADASTRO")) != 1)
    return;
  for (const char* c : {"CODIGO_TIPO_CLIENTE", "ID_CLIENTE_TAMANHO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_NIVEIS", "ID_CLIENTE_FUNCIONARIOS",
                        "ID_PUBLICO_VENDAS", "ID_TIPO_ATENDIMENTO"})
    if (!preenchido(campoDe(*MainTable, c)))
      recusa(QStringLiteral("Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da aba integração "
                            "pré cadastro devem ser preenchidos!! "));
}

void TF_ParametrosVenda::passo55Fundeinfra() {
  if (numero(campoDe(*MainTable, "GERAR_CONTRIBUICAO_FUNDEINFRA")) != 1)
    return;
  for (const char* c : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA"})
    if (!preenchido(campoDe(*MainTable, c)))
      recusa(QStringLiteral("Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a Pagar devem ser "
                            "preenchidos!! "),
             TMsgDlgType::mtWarning);
}

void TF_ParametrosVenda::passo56TipoCadastro() {
  zorda::data::Query& row = *MainTable;
  const QString texto = F_ParametrosVendaDetalhe->TextoDe(QStringLiteral("DBEdittipocadastro"), campoDe(row, "CODIGO_TIPO_CADASTRO").asString());
  Field& tipo = campoDe(row, "ID_TIPO_CADASTRO");
  if (texto.trimmed().isEmpty()) {
    tipo.clear();
    return;
  }
  const QVariant id = RetornaValor(QStringLiteral("ZORDA_FIN.TIPO_CADASTRO"), QStringLiteral("ID_TIPO_CADASTRO"), QStringLiteral("CODIGO"), QString(), texto);
  if (id.isNull() || id.toString().isEmpty()) {
    ShowMessage(QStringLiteral("Tipo Cadastro não encontrado!"));
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("DBEdittipocadastro"));
    zorda::data::abortSilently();
  }
  if (!tipo.isNull() && tipo.asFloat() == id.toDouble())
    return;
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kTipoCadastroDoUsuario);
  q.paramByName(QStringLiteral("Codigo")).setAsString(texto);
  q.paramByName(QStringLiteral("Usuario")).setAsString(RetornaUsuario());
  q.open();
  // Without the permission the type stays as it was and the save goes on.
  if (q.isEmpty() || q.fieldByName(QStringLiteral("CODIGO")).asString() != texto)
    MessageDlg(QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  else
    tipo.setValue(id);
}

void TF_ParametrosVenda::passo57HorarioPedidos() {
  if (numero(campoDe(*MainTable, "ATIVA_HORARIO_PEDIDOS")) != 1)
    return;
  const Field& inicial = campoDe(*MainTable, "HORA_INICIAL");
  const Field& final_ = campoDe(*MainTable, "HORA_FINAL");
  if (inicial.isNull())
    recusa(QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi configurado, por favor verifique!"));
  if (final_.isNull())
    recusa(QStringLiteral("Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi configurado, por favor verifique!"));
  const double a = inicial.asFloat();
  const double b = final_.asFloat();
  if (a > b)
    recusa(QStringLiteral("Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."));
  if (a == b)
    recusa(QStringLiteral("Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"));
}

void TF_ParametrosVenda::passo58NotificacaoLiberacaoPreco() {
  zorda::data::Query& row = *MainTable;
  if (numero(campoDe(row, "UTILIZA_NOTIFICACAO_LIB_PRECO")) != 1) {
    campoDe(row, "ID_AUTO_TEXTO_LIBERACAO_PRECO").clear();
    campoDe(row, "DESC_AUTO_TEXTO_LIB_PRECO").clear();
    return;
  }
  const Field& texto = campoDe(row, "ID_AUTO_TEXTO_LIBERACAO_PRECO");
  if (!preenchido(texto))
    recusa(QStringLiteral("Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço Pedido, por favor "
                          "verifique!"));
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kAutoTextoLiberacaoPreco);
  q.paramByName(QStringLiteral("ID_AUTO_TEXTO")).setValue(texto.value());
  q.open();
  if (q.isEmpty())
    recusa(QStringLiteral("Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."), TMsgDlgType::mtWarning);
}

void TF_ParametrosVenda::passo59RetornoAutomaticoEstoque() {
  if (numero(campoDe(*MainTable, "REALIZA_RECEPCAO_AUTO")) == 1 && campoDe(*MainTable, "CODIGO_DESTINO").isNull())
    recusa(QStringLiteral("O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está marcado. Informe o "
                          "destino recepção!"),
           TMsgDlgType::mtWarning);
}

void TF_ParametrosVenda::passo60ControleDataFaturamento() {
  if (numero(campoDe(*MainTable, "ATIVAR_CONTROLE_DT_FATURAMENTO")) != 1)
    return;
  const Field& inicio = campoDe(*MainTable, "DATA_INICIO_CONTROLE_FAT");
  if (inicio.isNull() || inicio.asString().isEmpty())
    recusa(QStringLiteral("Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data Faturamento, Verifique!"));
  if (inicio.asDateTime().date() > QDate::currentDate())
    recusa(QStringLiteral("A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!"));
}

void TF_ParametrosVenda::passo61AutoTextoFreteVenda() {
  const QString id = aparado(campoDe(*MainTable, "ID_AUTO_TEXTO_LOGISTICA"));
  if (id.isEmpty())
    return;
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kAutoTextoLogistica);
  q.paramByName(QStringLiteral("ID_AUTO_TEXTO")).setValue(campoDe(*MainTable, "ID_AUTO_TEXTO_LOGISTICA").value());
  q.open();
  if (q.isEmpty())
    recusaFocando(QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."),
                  TMsgDlgType::mtWarning, QStringLiteral("edtAutoTextoEmail"));
  if (numero(q.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))) != 5)
    recusaFocando(QStringLiteral("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."),
                  TMsgDlgType::mtWarning, QStringLiteral("edtAutoTextoEmail"));
}

void TF_ParametrosVenda::passo62BloqueioDevolucao() {
  zorda::data::Query& row = *MainTable;
  if (numero(campoDe(row, "ATIVA_BLOQUEIO_DEVOLUCAO")) != 1)
    return;
  const QString aba = QStringLiteral(" para a aba Recepção de Produtos- > Devolução Entrada Física.");
  const QString setor = QStringLiteral("Edit_CodigoSetor");
  const QString motivo = QStringLiteral("Edt_CodigoMotivoBloqueio");
  if (aparado(campoDe(row, "ID_SETOR_INDUSTRIA")).isEmpty())
    recusaFocando(QStringLiteral("Atenção! Não foi informado o Setor Responsável") + aba, TMsgDlgType::mtError, setor);
  if (aparado(campoDe(row, "ID_MOTIVO_BLOQUEIO")).isEmpty())
    recusaFocando(QStringLiteral("Atenção! Não foi informado o Motivo Bloqueio") + aba, TMsgDlgType::mtError, motivo);
  if (aparado(Q_ObservacaoBloqueioDevolucao.fieldByName(QStringLiteral("OBSERVACAO"))).isEmpty())
    recusaFocando(QStringLiteral("Atenção! Não foi informado a Observação do Bloqueio Automático de Etiquetas Recepcionadas por Devolução") + aba,
                  TMsgDlgType::mtError, QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"));
  {
    zorda::data::Query q(&DBXConnection());
    q.sql().setLines(sql::kSetorIndustria);
    q.paramByName(QStringLiteral("CODIGO_SETOR")).setValue(campoDe(row, "CODIGO_SETOR").value());
    q.open();
    if (q.isEmpty())
      recusaFocando(QStringLiteral("Setor Responsável inválido ou não cadastrado."), TMsgDlgType::mtWarning, setor);
    if (numero(q.fieldByName(QStringLiteral("ATIVO"))) == 0)
      recusaFocando(QStringLiteral("Setor Responsável ") + q.fieldByName(QStringLiteral("DESCRICAO")).asString() + QStringLiteral(" inativo no sistema."),
                    TMsgDlgType::mtWarning, setor);
  }
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kMotivoBloqueio);
  q.paramByName(QStringLiteral("CODIGO_MOTIVO_BLOQUEIO")).setValue(campoDe(row, "CODIGO_MOTIVO_BLOQUEIO").value());
  q.open();
  if (q.isEmpty())
    recusaFocando(QStringLiteral("Motivo Bloqueio inválido ou não cadastrado."), TMsgDlgType::mtWarning, motivo);
  const QString descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
  if (numero(q.fieldByName(QStringLiteral("ATIVO"))) == 0)
    recusaFocando(QStringLiteral("Motivo Bloqueio ") + descricao + QStringLiteral(" inativo no sistema."), TMsgDlgType::mtWarning, motivo);
  if (q.fieldByName(QStringLiteral("TIPO")).asString() != QLatin1String("B"))
    recusaFocando(QStringLiteral("Motivo Bloqueio ") + descricao + QStringLiteral(" não é do tipo de Bloqueio."), TMsgDlgType::mtWarning, motivo);
}

void TF_ParametrosVenda::passo63ContaCorrenteFlex() {
  Field& inicio = campoDe(*MainTable, "CONTA_CORRENTE_FLEX_INICIO");
  if (numero(campoDe(*MainTable, "CONTA_CORRENTE_FLEX_UTILIZA")) != 1) {
    inicio.clear();
    return;
  }
  // Day 0 is 30/12/1899: a date not after it (or none) is missing.
  if (inicio.isNull() || inicio.asDateTime().date() <= QDate(1899, 12, 30))
    recusa(QStringLiteral("Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"), TMsgDlgType::mtWarning);
}

void TF_ParametrosVenda::passo64MultiCte() {
  zorda::data::Query& row = *MainTable;
  if (numero(campoDe(row, "ATIVAR_INTEGRACAO_MULTI_CTE")) != 1) {
    for (const char* c : {"CODIGO_FILIAL_INTEG_MULTI_CTE", "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE"})
      campoDe(row, c).clear();
    return;
  }
  if (numero(campoDe(row, "CODIGO_FILIAL_INTEG_MULTI_CTE")) <= 0)
    recusa(QStringLiteral("Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique"), TMsgDlgType::mtWarning);
  if (numero(campoDe(row, "ID_INTEGRACAO_API_MULTI_CTE")) <= 0)
    recusa(QStringLiteral("Atenção! É necessário informar a API da Integração Multi CTe. Por favor verifique"), TMsgDlgType::mtWarning);
  zorda::data::Query q(&DBXConnection());
  q.sql().setLines(sql::kIntegracaoApi);
  q.paramByName(QStringLiteral("ID_INTEGRACAO_API")).setValue(campoDe(row, "ID_INTEGRACAO_API_MULTI_CTE").value());
  q.open();
  if (q.isEmpty())
    recusa(QStringLiteral("API Integração Multi CTe não localizada. Por favor verifique."), TMsgDlgType::mtWarning);
}

}  // namespace zorda::salesparams
