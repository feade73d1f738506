#include "salesparams/U_ParametrosVenda.h"

#include "framework/rotinas/Rotinas.h"
#include "framework/rotinas/WorkstationSettings.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/messages.h"
#include "platform/data/dataerror.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ParametrosVenda_padroes.h"
#include "salesparams/U_ParametrosVenda_passos.h"
#include "salesparams/U_ParametrosVenda_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QVBoxLayout>

namespace zorda::salesparams {

ui::LibraryGlobal<TF_ParametrosVenda> F_ParametrosVenda;

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::data::ProviderFlags;

namespace {

using passos::numero;
using passos::preenchido;
using passos::recusa;

const QString kGrupoIcmsStAntecipado = QStringLiteral(
    "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os demais também "
    "deverão conter valores! ");

}  // namespace

TF_ParametrosVenda::TF_ParametrosVenda(TComponent* owner, const QString& name) : TCF_EntryGridXE(owner, name) {
  setCaption(QStringLiteral("Parâmetros Módulo de Vendas"));
  resize(870, 520);
  MainTable->sql().setText(sql::parametrosVenda());
  MainTable->setUpdateTableName(QStringLiteral("zorda_ven.parametros"));

  cxGridParametrosDBTV = new TcxGridDBTableView(this, ClientArea, QStringLiteral("cxGridParametrosDBTV"));
  cxGridParametrosDBTV->setDataSource(&dsMainTable);
  cxGridParametrosDBTV->ReadOnly = true;
  TColumn empresa = readOnlyColumn("CODIGO_EMPRESA", "Empresa", 103);
  empresa.Name = QStringLiteral("cxGridParametrosDBTVCODIGO_EMPRESA");
  TColumn razao = readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 747);
  razao.Name = QStringLiteral("cxGridParametrosDBTVRAZAO_SOCIAL");
  cxGridParametrosDBTV->setColumns({empresa, razao});
  cxGridParametrosDBTV->OnDblClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::cxGridParametrosDBTVDblClick);
  auto* client = new QVBoxLayout(ClientArea);
  client->setContentsMargins(0, 0, 0, 0);
  client->addWidget(cxGridParametrosDBTV);

  // The editor reaches its list through the global; a list opened outside the entry export is it too.
  if (TApplication::current() && !F_ParametrosVenda.get())
    F_ParametrosVenda = this;

  btnFiltro->setVisible(false);
  btnImprime->setVisible(false);

  Q_ObservacaoBloqueioDevolucao.name = QStringLiteral("Q_ObservacaoBloqueioDevolucao");
  if (Global_Library)
    Q_ObservacaoBloqueioDevolucao.setConnection(&Global_Library->DBXConnection);
  Q_ObservacaoBloqueioDevolucao.sql().setText(sql::kObservacaoBloqueioDevolucao);
  Q_ObservacaoBloqueioDevolucao.beforeOpen = [this](DataSet& ds) { Q_ObservacaoBloqueioDevolucaoBeforeOpen(ds); };
  // The editor edits the observation in the cache and applies it itself when it saves.
  Q_ObservacaoBloqueioDevolucao.setCachedUpdates(true);
  Q_ObservacaoBloqueioDevolucao.setUpdateTableName(QStringLiteral("zorda_ven.parametros"));
  Q_ObservacaoBloqueioDevolucao.afterOpen = [](DataSet& ds) { SetFlagKey(ds, {QStringLiteral("CODIGO_EMPRESA")}); };
  DS_ObservacaoBloqueioDevolucao.setDataSet(&Q_ObservacaoBloqueioDevolucao);

  Q_ValidaJob.name = QStringLiteral("Q_ValidaJob");
  Q_ValidaJob.sql().setText(sql::kValidaJob);
  struct Bloco {
    zorda::data::Query* query;
    const char* nome;
    const char* chave;
    const char* hora;
    const char* numero;
  };
  const Bloco blocos[] = {
      {&Q_AtualizaParametrosNotificacao, "Q_AtualizaParametrosNotificacao", "NOTIFICAR_TITULO_VENCENDO", "HORA_NOTIFICACAO_LEMBRETE_TIT", nullptr},
      {&Q_AtualizaParametrosCancelamento, "Q_AtualizaParametrosCancelamento", "CANCELAR_AUT_PEDIDOS", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
       "NUMERO_JOB_CANCEL_PEDIDO"},
      {&Q_AtualizaParametroPontualidade, "Q_AtualizaParametroPontualidade", "ATIVA_POLITICA_PONTUALIDADE", "HR_EXECUCAO_JOB_PONTUALIDADE",
       "NUMERO_JOB_PONTUALIDADE"},
      {&Q_AtualizaParametroInatividade, "Q_AtualizaParametroInatividade", "PROCESSA_BLOQUEIO_INATIVIDADE", "HORA_BLOQUEIO_INATIVIDADE",
       "NUMERO_JOB_INATIVIDADE"},
      {&Q_AtualizaParametroMaiorAcumulo, "Q_AtualizaParametroMaiorAcumulo", "PROCESSA_MAIOR_ACUMULO", "HR_EXECUCAO_MAIOR_ACUMULO",
       "NUMERO_JOB_MAIOR_ACUMULO"},
      {&Q_AtualizaParametroInadimplencia, "Q_AtualizaParametroInadimplencia", "PROCESSA_BLOQUEIO_AUTOMATICO", "HORA_BLOQUEIO_INADIMPLENCIA",
       "NUMERO_JOB_INADIMPLENCIA"},
  };
  for (const Bloco& b : blocos) {
    b.query->name = QLatin1String(b.nome);
    b.query->sql().setText(sql::atualizaParametrosJob(b.chave, b.hora, b.numero));
  }
  if (Global_Library) {
    Q_ValidaJob.setConnection(&Global_Library->DBXConnection);
    for (const Bloco& b : blocos)
      b.query->setConnection(&Global_Library->DBXConnection);
  }

  MainTable->afterInsert = [this](DataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->beforePost = [this](DataSet& ds) { MainTableBeforePost(ds); };

  btnLocaliza->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnLocalizaClick);
  btnNovo->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnNovoClick);
  btnAltera->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnAlteraClick);
  btnExclui->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnExcluiClick);
}

TF_ParametrosVenda::~TF_ParametrosVenda() {
  destroyComponents();
  Q_ObservacaoBloqueioDevolucao.close();
  Q_ValidaJob.close();
}

void TF_ParametrosVenda::FormCreate(TComponent* Sender) { TCF_EntryGridXE::FormCreate(Sender); }

void TF_ParametrosVenda::FormShow(TComponent*) {
  if (btnLocaliza->OnClick)
    btnLocaliza->OnClick(btnLocaliza);
}

void TF_ParametrosVenda::btnLocalizaClick(TComponent*) {
  MainTable->close();
  MainTable->open();
}

void TF_ParametrosVenda::btnNovoClick(TComponent*) {
  auto* editor = zorda::ui::create<TF_ParametrosVendaDetalhe>(this);
  F_ParametrosVendaDetalhe = editor;
  try {
    editor->NovoRegistro(MainTable);
  } catch (...) {
    editor->Free();
    btnLocalizaClick(btnLocaliza);
    throw;
  }
  editor->Release();
  btnLocalizaClick(btnLocaliza);
}

void TF_ParametrosVenda::btnAlteraClick(TComponent*) {
  auto* editor = zorda::ui::create<TF_ParametrosVendaDetalhe>(application());
  F_ParametrosVendaDetalhe = editor;
  try {
    editor->AlteraRegistro(MainTable);
  } catch (...) {
    editor->Free();
    if (btnLocaliza->OnClick)
      btnLocaliza->OnClick(btnLocaliza);
    throw;
  }
  editor->Release();
  if (btnLocaliza->OnClick)
    btnLocaliza->OnClick(btnLocaliza);
}

void TF_ParametrosVenda::cxGridParametrosDBTVDblClick(TComponent*) { btnAlteraClick(btnAltera); }

void TF_ParametrosVenda::btnExcluiClick(TComponent*) {
  // The editor base deletes the row in a transaction of its own; the list is not reloaded.
  auto* editor = zorda::ui::create<TF_ParametrosVendaDetalhe>(this);
  F_ParametrosVendaDetalhe = editor;
  try {
    editor->ExcluiRegistro(MainTable, true, 0);
  } catch (...) {
    editor->Free();
    throw;
  }
  editor->Free();
}

void TF_ParametrosVenda::MainTableAfterOpen(DataSet& DataSet) {
  TCF_EntryGridXE::MainTableAfterOpen(DataSet);
  SetFlagKey(*MainTable, {QStringLiteral("CODIGO_EMPRESA")});
  SetFlagField(*MainTable, sql::kColunasConsulta, ProviderFlags());
  struct Formato {
    const char* formato;
    QStringList campos;
  };
  const Formato formatos[] = {
      {"##0.00", {QStringLiteral("PERCENTUAL_LIMITE_TROCA"), QStringLiteral("RETENCAO_ICMS_FRETE_ALIQUOTA"),
                  QStringLiteral("TEMPERATURA_MINIMA"), QStringLiteral("TEMPERATURA_MAXIMA")}},
      {"R$###,###,##0.00", {QStringLiteral("VALOR_MINIMO_BOLETO"), QStringLiteral("TAXA_ADICIONAL")}},
      {",0.00", {QStringLiteral("VALOR_PAUTA_FIS")}},
      {"###,###,##0", {QStringLiteral("PESO_MINIMO_BALANCAO"), QStringLiteral("PESO_MAXIMO_BALANCAO"),
                       QStringLiteral("TARA_MINIMA_BALANCAO"), QStringLiteral("TARA_MAXIMA_BALANCAO")}},
      {"###,###,##0.000", {QStringLiteral("PESO_MEDIO_GANCHO"), QStringLiteral("PESO_MEDIO_PALLET"),
                           QStringLiteral("LIMITE_QUEBRA_PESO")}},
  };
  for (const Formato& f : formatos)
    for (const QString& campo : f.campos)
      MainTable->fieldByName(campo).setDisplayFormat(QString::fromUtf8(f.formato));
}

void TF_ParametrosVenda::MainTableAfterPost(DataSet& DataSet) {
  // The DANFE text goes in the save's own transaction, which the editor's save commits after the
  // cached row is applied: a failing apply leaves nothing of the save behind.
  zorda::data::Query q(MainTable->connection());
  q.sql().setText(sql::kAtualizaDadosDanfe);
  const QString texto = TextoDadosDanfe ? TextoDadosDanfe() : MainTable->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
  q.paramByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).setAsString(texto);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  q.execSql();
  TCF_EntryGridXE::MainTableAfterPost(DataSet);
  MainTable->applyUpdates();
}

void TF_ParametrosVenda::Q_ObservacaoBloqueioDevolucaoBeforeOpen(DataSet&) {
  Q_ObservacaoBloqueioDevolucao.paramByName(QStringLiteral("CODIGO_EMPRESA"))
      .setAsFloat(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

bool TF_ParametrosVenda::Fn_CalculoFaturamentoMetodoM() {
  zorda::data::Query q(&DBXConnection());
  q.sql().setText(sql::kCalculoFaturamentoMetodoM);
  q.open();
  return !q.isEmpty();
}

double TF_ParametrosVenda::Fn_ValorNumerico(const QVariant& Valor) {
  try {
    QString texto;
    if (Valor.isValid() && !Valor.isNull()) {
      // A number becomes text in the workstation's form, the one TextoParaValor reads: with the
      // C form "2.5" would lose its point and read as 25.
      const int tipo = Valor.typeId();
      if (tipo == QMetaType::Double || tipo == QMetaType::Float || tipo == QMetaType::Int || tipo == QMetaType::LongLong ||
          tipo == QMetaType::UInt || tipo == QMetaType::ULongLong) {
        zorda::data::FormatSettings formato;
        formato.decimalSeparator = rotinas::WorkstationSettings::current().decimalSeparator;
        texto = formato.floatToText(Valor.toDouble());
      } else {
        texto = Valor.toString();
      }
    }
    return rotinas::TextoParaValor(texto, 0);
  } catch (...) {
    return 0;
  }
}

bool TF_ParametrosVenda::Fn_ValidaTrechoConsumidorFinal(const QString& TextoDanfe) {
  const qsizetype a = TextoDanfe.indexOf(QStringLiteral("<inicio_trecho_consumidor_final>")) + 1;
  const qsizetype b = TextoDanfe.indexOf(QStringLiteral("<final_trecho_consumidor_final>")) + 1;
  if (a > 0 && b < a) {
    MessageDlg(QStringLiteral("Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.") +
                   u'\n' +
                   QStringLiteral("A variável <inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável "
                                  "<final_trecho_consumidor_final> "),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

void TF_ParametrosVenda::MainTableAfterInsert(DataSet&) {
  for (const PadraoColuna& p : padroesNovoParametro())
    MainTable->fieldByName(QLatin1String(p.coluna)).setValue(p.valor);
}

void TF_ParametrosVenda::MainTableBeforePost(DataSet&) {
  // The whole sequence in its fixed order: 1 to 23 first checks, codes turned into ids and the
  // ICMS-ST advance group; 24 to 41 accounts, price tables, warehouses, layouts, expense types and
  // entities; 42 and 43 the due-title notification and order-cancellation jobs; 44 traceability;
  // 45 to 49 the punctuality, inactivity, default, largest-accumulation and largest-exposure jobs;
  // 50 to 64 collection, billing, registration, order-hour, return, e-mail and Multi CT-e rules.
  // The first rejection ends the save.
  struct Passo {
    int numero;
    void (TF_ParametrosVenda::*executa)();
  };
  static const Passo passos[] = {
      {1, &TF_ParametrosVenda::passo01DiasDataRomaneio},
      {2, &TF_ParametrosVenda::passo02HorasNulas},
      {3, &TF_ParametrosVenda::passo03RotinaBloqueioInadimplencia},
      {4, &TF_ParametrosVenda::passo04SerieEntradaProdutorRural},
      {5, &TF_ParametrosVenda::passo05SerieSaidaProdutorRural},
      {6, &TF_ParametrosVenda::passo06BloqueioInatividade},
      {7, &TF_ParametrosVenda::passo07TipoBaixaCancelamento},
      {8, &TF_ParametrosVenda::passo08InstrucaoCancelamento},
      {9, &TF_ParametrosVenda::passo09LinhaProducaoPedidoWeb},
      {10, &TF_ParametrosVenda::passo10TrechoConsumidorFinal},
      {11, &TF_ParametrosVenda::passo11LoteValidadeRecepcao},
      {12, &TF_ParametrosVenda::passo12CategoriaFreteSaida},
      {13, &TF_ParametrosVenda::passo13CategoriaTransferencia},
      {14, &TF_ParametrosVenda::passo14RazaoSocial},
      {15, &TF_ParametrosVenda::passo15SituacoesCliente},
      {16, &TF_ParametrosVenda::passo16VisualizarTipoAgente},
      {17, &TF_ParametrosVenda::passo17EspeciesEConta},
      {18, &TF_ParametrosVenda::passo18TipoBaixaDevolucao},
      {19, &TF_ParametrosVenda::passo19GrupoIcmsStAntecipado},
      {20, &TF_ParametrosVenda::passo20ObjetoCustoSemPlanoUnificado},
      {21, &TF_ParametrosVenda::passo21ObjetoCustoPlanoUnificado},
      {22, &TF_ParametrosVenda::passo22CategoriaViagem},
      {23, &TF_ParametrosVenda::passo23CategoriaSaidaTransferencia},
      {24, &TF_ParametrosVenda::passo24PlanoContasUnificado},
      {25, &TF_ParametrosVenda::passo25NumeroTabelaPreco},
      {26, &TF_ParametrosVenda::passo26RemessaArmazenagem},
      {27, &TF_ParametrosVenda::passo27EstoqueImportacaoNota},
      {28, &TF_ParametrosVenda::passo28LimiteQuebraPeso},
      {29, &TF_ParametrosVenda::passo29EspecieComissaoCancelamento},
      {30, &TF_ParametrosVenda::passo30OcorrenciaPagarCancelamento},
      {31, &TF_ParametrosVenda::passo31EmitenteConhecimento},
      {32, &TF_ParametrosVenda::passo32LayoutsEtiqueta},
      {33, &TF_ParametrosVenda::passo33PesagemPallet},
      {34, &TF_ParametrosVenda::passo34TipoMovEstornoEstoque},
      {35, &TF_ParametrosVenda::passo35CanhotoPendente},
      {36, &TF_ParametrosVenda::passo36DespesaDescarga},
      {37, &TF_ParametrosVenda::passo37DespesaTaxaEntrega},
      {38, &TF_ParametrosVenda::passo38FreteRealizado},
      {39, &TF_ParametrosVenda::passo39AlmoxarifadoRecepcao},
      {40, &TF_ParametrosVenda::passo40DescontoPorCliente},
      {41, &TF_ParametrosVenda::passo41EntidadesAtivas},
      {42, &TF_ParametrosVenda::passo42JobNotificacao},
      {43, &TF_ParametrosVenda::passo43JobCancelamentoPedido},
      {44, &TF_ParametrosVenda::passo44SafeTrace},
      {45, &TF_ParametrosVenda::passo45JobPontualidade},
      {46, &TF_ParametrosVenda::passo46JobInatividade},
      {47, &TF_ParametrosVenda::passo47JobInadimplencia},
      {48, &TF_ParametrosVenda::passo48JobMaiorAcumulo},
      {49, &TF_ParametrosVenda::passo49JobMaiorExposicao},
      {50, &TF_ParametrosVenda::passo50EspecieCobrancaPadrao},
      {51, &TF_ParametrosVenda::passo51DespesaPedagio},
      {52, &TF_ParametrosVenda::passo52CotaFaturamento},
      {53, &TF_ParametrosVenda::passo53HoraSaidaFaturamento},
      {54, &TF_ParametrosVenda::passo54PreCadastro},
      {55, &TF_ParametrosVenda::passo55Fundeinfra},
      {56, &TF_ParametrosVenda::passo56TipoCadastro},
      {57, &TF_ParametrosVenda::passo57HorarioPedidos},
      {58, &TF_ParametrosVenda::passo58NotificacaoLiberacaoPreco},
      {59, &TF_ParametrosVenda::passo59RetornoAutomaticoEstoque},
      {60, &TF_ParametrosVenda::passo60ControleDataFaturamento},
      {61, &TF_ParametrosVenda::passo61AutoTextoFreteVenda},
      {62, &TF_ParametrosVenda::passo62BloqueioDevolucao},
      {63, &TF_ParametrosVenda::passo63ContaCorrenteFlex},
      {64, &TF_ParametrosVenda::passo64MultiCte},
  };
  for (const Passo& p : passos)
    (this->*p.executa)();
}

void TF_ParametrosVenda::passo01DiasDataRomaneio() {
  const Field& dias = MainTable->fieldByName(QStringLiteral("DIAS_DATA_ROMANEIO"));
  if (numero(MainTable->fieldByName(QStringLiteral("LIMITA_DATA_ROMANEIO"))) == 1 && (dias.isNull() || dias.asFloat() <= 0))
    recusa(QStringLiteral("Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0"));
}

void TF_ParametrosVenda::passo02HorasNulas() {
  for (const char* hora : {"HR_EXECUCAO_MAIOR_ACUMULO", "HORA_BLOQUEIO_INATIVIDADE"}) {
    Field& f = MainTable->fieldByName(QLatin1String(hora));
    if (f.isNull())
      f.setAsInteger(0);
  }
}

void TF_ParametrosVenda::passo03RotinaBloqueioInadimplencia() {
  Field& rotina = MainTable->fieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA"));
  if (numero(MainTable->fieldByName(QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO"))) == 1 && rotina.isNull())
    rotina.setAsString(QStringLiteral("ZORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"));
}

namespace {
// A producer-rural series must lie in 920..969; an empty one passes, a text that is no number does not.
void verificaSerieProdutorRural(const Field& serie, const QString& mensagem) {
  const QString texto = serie.isNull() ? QString() : serie.asString().trimmed();
  if (texto.isEmpty())
    return;
  bool ok = false;
  const int valor = texto.toInt(&ok);
  if (!ok || valor < 920 || valor > 969)
    recusa(mensagem);
}
}  // namespace

void TF_ParametrosVenda::passo04SerieEntradaProdutorRural() {
  verificaSerieProdutorRural(MainTable->fieldByName(QStringLiteral("SERIE_NFE_ENT_PRODUTOR_RURAL")),
                             QStringLiteral("Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"));
}

void TF_ParametrosVenda::passo05SerieSaidaProdutorRural() {
  verificaSerieProdutorRural(MainTable->fieldByName(QStringLiteral("SERIE_NFE_SAI_PRODUTOR_RURAL")),
                             QStringLiteral("Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"));
}

void TF_ParametrosVenda::passo06BloqueioInatividade() {
  if (numero(MainTable->fieldByName(QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE"))) != 1)
    return;
  if (MainTable->fieldByName(QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO")).isNull())
    recusa(QStringLiteral("Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente"));
  if (MainTable->fieldByName(QStringLiteral("ULTIMA_COMPRA_REALIZADA")).isNull())
    recusa(QStringLiteral("Por Favor preencha o campo \" Ultima Compra Realizada a mais de \" na aba Bloqueio / Desbloqueio Cliente"));
}

void TF_ParametrosVenda::passo07TipoBaixaCancelamento() {
  if (MainTable->fieldByName(QStringLiteral("CODIGO_BAIXA_CANCELAMENTO_NOTA")).isNull())
    recusa(QStringLiteral("É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"));
}

void TF_ParametrosVenda::passo08InstrucaoCancelamento() {
  if (MainTable->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).isNull())
    recusa(QStringLiteral("É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"));
}

void TF_ParametrosVenda::passo09LinhaProducaoPedidoWeb() {
  Field& f = MainTable->fieldByName(QStringLiteral("VALIDA_LINHA_PROD_PEDIDO_WEB"));
  if (f.isNull())
    f.setAsInteger(0);
}

void TF_ParametrosVenda::passo10TrechoConsumidorFinal() {
  const QString texto = TextoDadosDanfe ? TextoDadosDanfe() : MainTable->fieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).asString();
  if (!Fn_ValidaTrechoConsumidorFinal(texto))
    zorda::data::abortSilently();
}

void TF_ParametrosVenda::passo11LoteValidadeRecepcao() {
  const char* const pares[][2] = {{"UTILIZA_NUMERO_LOTE_RECEPCAO", "OBRIGA_NUMERO_LOTE_RECEPCAO"},
                                  {"UTILIZA_DATA_VALIDADE_RECEPCAO", "OBRIGA_DATA_VALIDADE_RECEPCAO"}};
  for (const auto& par : pares)
    if (numero(MainTable->fieldByName(QLatin1String(par[0]))) == 0)
      MainTable->fieldByName(QLatin1String(par[1])).setAsInteger(0);
}

namespace {
// A category is tested when the row is new or the category changed since it was read.
bool categoriaRecusada(zorda::data::Query& row, const char* coluna) {
  const Field& f = row.fieldByName(QLatin1String(coluna));
  if (row.state() != DataSetState::Insert && f.value() == f.oldValue())
    return false;
  return !CategoriaPedidoAtiva(numero(f));
}
}  // namespace

void TF_ParametrosVenda::passo12CategoriaFreteSaida() {
  if (categoriaRecusada(*MainTable, "CATEGORIA_FRETE_SAIDA")) {
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("DBEdit58"));
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVenda::passo13CategoriaTransferencia() {
  if (categoriaRecusada(*MainTable, "CATEGORIA_TRANSFERENCIA")) {
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("DBEdit57"));
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVenda::passo14RazaoSocial() {
  MainTable->fieldByName(QStringLiteral("RAZAO_SOCIAL")).setValue(F_ParametrosVendaDetalhe->Q_Empresa.fieldByName(QStringLiteral("NOME")).value());
}

void TF_ParametrosVenda::passo15SituacoesCliente() {
  const char* const pares[][2] = {{"CODIGO_SITUACAO", "SITUACAO_CLIENTE_AUTO_BLOQUEIO"},
                                  {"CODIGO_SITUACAO_DESBLOQUEIO", "SITUACAO_CLIENTE_DESBLOQUEADO"},
                                  {"CODIGO_SITUACAO_INATIVO", "SITUACAO_CLIENTE_INATIVO"},
                                  {"COD_SIT_CLI_PRECAD", "SITUACAO_CLIENTE_PRECADASTRADO"}};
  for (const auto& par : pares) {
    const Field& codigo = MainTable->fieldByName(QLatin1String(par[0]));
    Field& id = MainTable->fieldByName(QLatin1String(par[1]));
    const QVariant valor = codigo.isNull() ? QVariant()
                                           : RetornaValor(QStringLiteral("ZORDA_FIN.SITUACAO_CLIENTE"), QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE"),
                                                          QStringLiteral("CODIGO_SITUACAO"), QString(), codigo.value());
    if (valor.isNull() || valor.toString().isEmpty())
      id.clear();
    else
      id.setValue(valor);
  }
}

void TF_ParametrosVenda::passo16VisualizarTipoAgente() {
  zorda::data::Query& agentes = F_ParametrosVendaDetalhe->Q_Permissao_Agente;
  agentes.close();
  agentes.paramByName(QStringLiteral("ID_PARAMETRO")).setAsFloat(numero(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))));
  agentes.open();
  MainTable->fieldByName(QStringLiteral("VISUALIZAR_TIPO_AGENTE")).setAsInteger(agentes.isEmpty() ? 0 : 1);
}

void TF_ParametrosVenda::passo17EspeciesEConta() {
  struct Busca {
    const char* id;
    const char* tabela;
    const char* coluna;
    const char* chave;
    const char* codigo;
  };
  const Busca buscas[] = {
      {"ESPECIE_TITULO_ICMS", "ZORDA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "CODIGO_ESPECIE"},
      {"ESPECIE_TITULO_ICMSST_ANT", "ZORDA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "CODIGO_ESPECIE_ANT"},
      {"CONTA_CONTABIL_ICMSST_ANT", "ZORDA_FIS.CONTA_CONTABIL", "CODIGO_CONTA_CONTABIL", "CONTA", "CONTA"},
      {"ESPECIE_TITULO_MEIA_NOTA", "ZORDA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "CODIGO_ESPECIE_MEIA_NOTA"},
  };
  for (const Busca& b : buscas) {
    const QString texto = MainTable->fieldByName(QLatin1String(b.codigo)).asString();
    const QVariant id = RetornaValor(QLatin1String(b.tabela), QLatin1String(b.coluna), QLatin1String(b.chave), QString(), texto);
    Field& destino = MainTable->fieldByName(QLatin1String(b.id));
    if (id.isNull() || id.toString().isEmpty())
      destino.clear();
    else
      destino.setValue(id);
  }
}

void TF_ParametrosVenda::passo18TipoBaixaDevolucao() {
  if (numero(MainTable->fieldByName(QStringLiteral("ABATIMENTO_TITULO_DEVOLUCAO"))) == 1 &&
      MainTable->fieldByName(QStringLiteral("CODIGO_BAIXA_DEVOLUCAO")).isNull()) {
    MessageDlg(QStringLiteral("Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"), TMsgDlgType::mtError,
               TMsgDlgBtn::mbOK);
    F_ParametrosVendaDetalhe->Foca(QStringLiteral("DBEdit23"));
    zorda::data::abortSilently();
  }
}

void TF_ParametrosVenda::passo19GrupoIcmsStAntecipado() {
  const Field& empresa = MainTable->fieldByName(QStringLiteral("EMPRESA_LOCAL_ICMSST_ANT"));
  const Field& conta = MainTable->fieldByName(QStringLiteral("CONTA"));
  const Field& especie = MainTable->fieldByName(QStringLiteral("CODIGO_ESPECIE_ANT"));
  const bool nenhum = (empresa.isNull() || empresa.asFloat() <= 0) && (conta.isNull() || conta.asFloat() <= 0) && !preenchido(especie);
  const bool todos = !empresa.isNull() && !conta.isNull() && preenchido(especie);
  if (!nenhum && !todos)
    recusa(kGrupoIcmsStAntecipado);
}

void TF_ParametrosVenda::passo20ObjetoCustoSemPlanoUnificado() {
  if (F_ParametrosVendaDetalhe->plano_contas_unificado == 0 && !MainTable->fieldByName(QStringLiteral("CONTA")).isNull() &&
      MainTable->fieldByName(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT")).isNull())
    recusa(kGrupoIcmsStAntecipado);
}

void TF_ParametrosVenda::passo21ObjetoCustoPlanoUnificado() {
  TF_ParametrosVendaDetalhe* editor = F_ParametrosVendaDetalhe;
  zorda::data::Query& conta = editor->Q_ContaContabilAnt;
  if (!conta.isActive() || editor->plano_contas_unificado != 1)
    return;
  const bool temConta = !MainTable->fieldByName(QStringLiteral("CONTA")).isNull();
  const Field& objeto = MainTable->fieldByName(QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"));
  if (numero(conta.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))) == 1 && temConta && objeto.isNull())
    recusa(QStringLiteral("É necessário informar o Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado! "));
  if (numero(conta.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))) >= 1 && temConta) {
    zorda::data::Query q(&DBXConnection());
    q.sql().setLines(sql::kObjetoCustoPermitido);
    q.paramByName(QStringLiteral("codigo_conta_contabil")).setValue(conta.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value());
    q.paramByName(QStringLiteral("codigo_objeto_custo")).setValue(objeto.value());
    q.open();
    if (q.isEmpty())
      recusa(QStringLiteral("Objeto de Custo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado não permitido para esta "
                            "Conta Contábil! Verificar Tabela de Rateio! "));
  }
}

void TF_ParametrosVenda::passo22CategoriaViagem() {
  const QVariant id = RetornaValor(QStringLiteral("ZORDA_FRO.CATEGORIA_VIAGEM"), QStringLiteral("ID_CATEGORIA_VIAGEM"), QStringLiteral("CODIGO"),
                                   QString(), MainTable->fieldByName(QStringLiteral("CODIGO_CATEGORIA_VIAGEM")).asString());
  Field& destino = MainTable->fieldByName(QStringLiteral("ID_CATEGORIA_VIAGEM"));
  if (id.isNull() || id.toString().isEmpty())
    destino.clear();
  else
    destino.setValue(id);
}

void TF_ParametrosVenda::passo23CategoriaSaidaTransferencia() {
  const Field& categoria = MainTable->fieldByName(QStringLiteral("CATEGORIA_TRANSFERENCIA"));
  if (categoria.isNull())
    return;
  zorda::data::Query q(&DBXConnection());
  q.sql().setText(sql::kCategoriaTransferencia);
  q.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(categoria.value());
  q.open();
  if (q.isEmpty())
    recusa(QStringLiteral("Categoria de Saída de Transferência inválida! "));
}

}  // namespace zorda::salesparams
