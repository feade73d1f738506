// Billing a load: "&Faturar" of the billing screen checks the ticked load, runs the clients' export
// procedures and bills it through ZORDA_VEN.PKG_NOTA_SAIDA in one transaction of the shared
// connection (the weight difference block, the digitable-line block and the manual split commit on
// their own); no transaction is held while the user answers or the webhook peer does.
#include "billing/screen/U_Faturamento.h"
#include "platform/data/currency.h"

#include "billing/screen/U_Faturamento_Faturar.h"
#include "billing/screen/U_Faturamento_Faturar_sql.h"
#include "billing/screen/U_Faturamento_sql.h"
#include "billing/screen/U_Faturamento_Consulta_Pedidos.h"
#include "billing/manualinvoice/U_Gera_Nota_Saida.h"
#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_VerificaPeso.h"
#include "edoc/U_eDoc.h"
#include "framework/DataModule_Library.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/HomologacaoBoleto.h"
#include "framework/globallib/Verificacoes.h"
#include "framework/services/U_FaturamentoConsultaClienteSefaz.h"
#include "framework/services/Webhooks_API_Reclassificacao.h"
#include "platform/data/formatsettings.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QHash>
#include <cmath>

namespace zorda::billing {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;
using zorda::framework::novaQuery;
using zorda::framework::RetornaConfig;
using zorda::framework::RetornaRamoAtividade;

// ---------------------------------------------------------------- boleto generation of a library

namespace {

// A static inside the function is created on first use, so the registry exists even if a library
// installs its generation during static initialisation. Entries are kept per application object,
// so two applications do not share one.
QHash<const TApplication*, TGeracaoBoletosFaturamento>& geracoes() {
  static QHash<const TApplication*, TGeracaoBoletosFaturamento> g;
  return g;
}

// Compares without regard to case: "frig" and "FRIG" both match, an empty branch does not. Many
// steps of the billing choose their statement or skip themselves by this test.
bool frigOuSoap(const QString& ramo) {
  const QString r = ramo.toUpper();
  return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

QString numeroTexto(double v) { return zorda::framework::DataModule_Library->Database1.settings()->floatToText(v); }

// Clears the hand-over keys of the boleto generation when it ends, also on failure.
struct LimpaChavesBoleto {
  // A destructor that throws while another exception is unwinding ends the program, so failures
  // are swallowed here. The guard may run in exactly that situation, when the boleto generation
  // has failed.
  ~LimpaChavesBoleto() {
    try {
      LimpaClausulaIn(7);
      LimpaClausulaIn(9);
    } catch (...) {
      // the connection is gone; the keys are private to it
    }
  }
};

}  // namespace

// An empty function removes the entry instead of storing it, so the lookup has one way to say that
// nothing is installed.
void setGeracaoBoletosFaturamento(TApplication* app, TGeracaoBoletosFaturamento geracao) {
  if (geracao)
    geracoes().insert(app, std::move(geracao));
  else
    geracoes().remove(app);
}

// For an application without an entry QHash gives back a default value, here an empty function.
// GeraBoletosFaturamento() tests for that before calling it.
TGeracaoBoletosFaturamento geracaoBoletosFaturamento() { return geracoes().value(TApplication::current()); }

// ---------------------------------------------------------------- the button

double TF_Faturamento::romaneioCorrente() const { return Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(); }

double TF_Faturamento::empresaDoRomaneioCorrente() const {
  return Q_Romaneio.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
}

// The billing date comes from a different edit depending on whether the billing-day control is on.
// Both the check of the day and the billing statements take it from here, so they agree on the
// date.
QDate TF_Faturamento::dataFaturamento() const {
  return FparametroControleDataFaturamento == 1 ? AdrockDateTimeEdit3_new->date() : AdrockDateTimeEdit3->date();
}

// The boletos of the load that billing has to number and put into the NF-e: no current account of
// the company prints them ('PM', 'PA'), the company includes the digitable line in the DANFE and the
// load has boletos.
bool TF_Faturamento::faturamentoGeraBoletos(double romaneio) {
  auto q = novaQuery(sql::contaTipoParametroCR());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDoRomaneioCorrente());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->open();
  // parametroRomaneio() answers 0 while its query is closed, so abreParametrosRomaneio() must have
  // run for the current load before this; otherwise the result would be a silent false.
  return q->field(0).asFloat() <= 0 && parametroRomaneio(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")) == 1 &&
         Q_Romaneio.fieldByName(QStringLiteral("QUANTIDADE_BOLETOS")).asFloat() > 0;
}

// Takes the ticked load through its checks, then one of three billing routes, then the clean-up
// and the refresh. Abort() raises a silent exception, so a refusal skips all that follows it,
// while a plain return inside faturar() comes back here and lets the end of the method run.
void TF_Faturamento::b_faturarClick(TComponent*) {
  const int selecionados = ContaRomaneiosSelecionados();
  if (selecionados == 0) {
    MessageDlg(QStringLiteral("Não foi selecionado um romaneio para gerar as notas fiscais."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  if (selecionados > 1) {
    MessageDlg(QStringLiteral("É permitido selecionar apenas 1 romaneio para gerar as notas fiscais."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  QVariant marcado;
  for (int row = 0; row < cxGrid1DBTableView1->rowCount(); ++row)
    if (cxGrid1DBTableView1->rowValue(row, QStringLiteral("SELECAO_EDOC")).toString() == QLatin1String("1"))
      marcado = cxGrid1DBTableView1->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO"));
  // Moves the dataset cursor onto the ticked load. What follows, faturar() included, reads the
  // current row of Q_Romaneio and not the tick, so without this step another load could be checked
  // and billed.
  if (!marcado.isValid() || !Q_Romaneio.locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), marcado))
    return;
  const double romaneio = romaneioCorrente();
  // Has to follow the locate, because it takes the company from the current row, and to precede
  // the first parametroRomaneio() call.
  abreParametrosRomaneio();
  forma_faturamento = RetornaConfig(QStringLiteral("forma_faturamento")).toString();

  if (parametroRomaneio(QStringLiteral("HORA_SAIDA_FATURAMENTO")) == 1) {
    const QString saida = Q_Romaneio.fieldByName(QStringLiteral("HORARIO_SAIDA")).asString().trimmed();
    // A departure time of "0" counts as not filled in, the same as an empty or blank one.
    if (saida.isEmpty() || saida == QLatin1String("0")) {
      MessageDlg(QStringLiteral("O horário de saída deve ser preenchido manualmente no Romaneio antes de faturar\"."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    if (Q_Romaneio.fieldByName(QStringLiteral("EXPORTACAO")).asInteger() == 1 &&
        Q_Romaneio.fieldByName(QStringLiteral("HORARIO_SAIDA_REMESSA")).asString().trimmed().isEmpty()) {
      MessageDlg(QStringLiteral("O horário de saída \"Simples Remessa\" deve ser preenchido manualmente no Romaneio antes de"
                                " faturar\"."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  }

  if (Q_Romaneio.fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString() != QLatin1String("A")) {
    MessageDlg(QStringLiteral("Para faturar o Romaneio deve estar com a situação \"Apto a Faturar\"."),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }

  // The billing day of the load's company: the company chosen in the list, or the load's own company
  // (and its own switch) when "<Todas>" is chosen.
  double empresaDia = CodigoEmpresaLista();
  // With a company chosen in the list the screen's own switch applies. With 0, "<Todas>", and a
  // load of company 3, both the company and the switch are replaced by those of company 3; no
  // parameter row means the control is off.
  bool controleDia = FparametroControleDataFaturamento == 1;
  if (empresaDia == 0) {
    empresaDia = empresaDoRomaneioCorrente();
    auto q = novaQuery(QStringLiteral(
        "SELECT NVL(ATIVAR_CONTROLE_DT_FATURAMENTO, 0) FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDia);
    q->open();
    controleDia = !q->isEmpty() && q->field(0).asInteger() == 1;
  }
  if (controleDia) {
    auto dia = novaQuery(sql::controleDataFaturamento());
    dia->paramByName(QStringLiteral("DATA_FATURAMENTO")).setAsDateTime(dataFaturamento().startOfDay());
    dia->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDia);
    dia->open();
    // A day without a row gives an empty text and ends in the "not opened" message, like any other
    // value than 'A'. 'F' is tested first to get its own message.
    const QString situacao = dia->isEmpty() ? QString() : dia->fieldByName(QStringLiteral("SITUACAO")).asString();
    if (situacao == QLatin1String("F")) {
      MessageDlg(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    if (situacao != QLatin1String("A")) {
      MessageDlg(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  }

  auto container = novaQuery(sql::faturamentoAntecipadoContainer());
  container->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  container->open();
  // No row counts as 0. A value other than 0 later sends the load to faturamentoAntecipado(),
  // whatever forma_faturamento says.
  const int faturamentoAntecipadoContainer = container->isEmpty() ? 0 : container->field(0).asInteger();

  {
    auto q = novaQuery(sql::pedidosConsultaSefaz());
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    q->open();
    // The Sefaz consultation runs when either count is above zero: 0 and 2 start it, 0 and 0 skip
    // it.
    if (q->fieldByName(QStringLiteral("CONSULTA_SEFAZ")).asFloat() > 0 ||
        q->fieldByName(QStringLiteral("NOTA_REMESSA")).asFloat() > 0) {
      using zorda::framework::services::TF_FaturamentoConsultaClienteSefaz;
      auto* consulta = zorda::ui::create<TF_FaturamentoConsultaClienteSefaz>(TApplication::current());
      // Frees the form on each way out of the block. The refusals below leave through Abort(),
      // which is an exception, so a call placed at the end would be missed.
      struct Libera {
        TF_FaturamentoConsultaClienteSefaz* f;
        ~Libera() { f->Free(); }
      } libera{consulta};
      consulta->gerenciaConsultaClienteSefaz(romaneio);
      if (consulta->bloqueado) {
        MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Romaneio (") + numeroTexto(romaneio) +
                       QStringLiteral(") possui Cliente(s) Bloqueado(s). ") + QChar(u'\r') + consulta->sMsg,
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
      // Orders that could not be consulted need two agreements: the user's Yes and then a true
      // result from validarPedidosSemConsulta(). Lacking either, the press ends here.
      if (consulta->qtdeNaoConsultado > 0) {
        if (MessageDlg(QStringLiteral("Existem pedidos que não puderam ser consultados na Sefaz. Deseja Liberar o Romaneio"
                                      " para Faturar?"),
                       TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
          Abort();
        if (!consulta->validarPedidosSemConsulta())
          Abort();
      }
    }
  }
  // A failed export does not stop the billing: the error is shown and the method goes on. A silent
  // abort inside the export is passed over without a message.
  try {
    GeraArquivosExportacao(romaneio);
  } catch (const std::exception& e) {
    if (!isSilentAbort(std::current_exception()))
      MessageDlg(exceptionText(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }

  // The stock check runs only for loads with such items, as the first operand short-circuits it.
  // If the quantity is short, a No ends the press, while a Yes goes on and calls the log routine.
  if (UtilizaICMSSTRet(romaneio) > 0 && !VerificaICMSRetido(romaneio)) {
    if (MessageDlg(QStringLiteral("O Romaneio selecionado possui ítens configurados para calcular o ICMS-ST Retido"
                                  " Anteriormente, porém não foi encontrado quantidade suficiente destes produtos nas Notas"
                                  " de Entrada! Deseja continuar?"),
                   TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
      Abort();
    GeraLogZorda(romaneio);
  }

  // Chooses one of three routes. A container value of 1 with "P" goes to faturamentoAntecipado(),
  // 0 with "P" shows the orders first, and 0 with another value bills directly.
  const bool consultaPedidos = faturamentoAntecipadoContainer == 0 && forma_faturamento == QLatin1String("P");
  if (faturamentoAntecipadoContainer != 0) {
    faturamentoAntecipado();
  } else if (!consultaPedidos) {
    faturar();
  } else {
    consultaPedidosAntesDeFaturar(romaneio);
  }

  LimpaEnvioArquivosPendentes(romaneio);
  // faturar() switches Timer1 off. With the automatic search on, the timer is started again and
  // does the refreshing; otherwise the list is refreshed here at once.
  if (parametro(QStringLiteral("PESQUISA_AUTOMATICA_ROMANEIO")) != 1)
    AtualizaListaRomaneios(romaneio);
  else
    Timer1->setEnabled(true);
  // The day's counts take the invoices just billed, as the screen's refresh shows them (the orders
  // consultation refreshed them when it closed).
  if (!consultaPedidos && FparametroControleDataFaturamento == 1)
    AtualizaPainel();
}

void TF_Faturamento::consultaPedidosAntesDeFaturar(double romaneio) {
  F_Faturamento_Consulta_Pedidos = zorda::ui::create<TF_Faturamento_Consulta_Pedidos>(TApplication::current());
  TF_Faturamento_Consulta_Pedidos* consulta = F_Faturamento_Consulta_Pedidos;
  try {
    consulta->setCaption(QStringLiteral("Pedidos"));
    consulta->Q_Pedidos.close();
    // Set while the query is closed; the form's FormShow opens it with this value. The form's
    // button bills the row under the cursor of Q_Romaneio, which b_faturarClick() has placed on
    // this same load.
    consulta->Q_Pedidos.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    consulta->ShowModal();
  } catch (...) {
    // Reached also when an Abort() escapes from the modal form; the form is released and the
    // exception passed on, so the caller's remaining steps are skipped.
    consulta->Release();
    throw;
  }
  consulta->Release();
  if (FparametroControleDataFaturamento == 1)
    AtualizaPainel();
}

// ---------------------------------------------------------------- the load's own parameters

void TF_Faturamento::abreParametrosRomaneio() {
  // Reopened per load because, with "<Todas>" chosen, two loads in the list can belong to
  // different companies and so have different parameters.
  Q_ParametrosRomaneio.close();
  Q_ParametrosRomaneio.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDoRomaneioCorrente());
  Q_ParametrosRomaneio.open();
}

// A switch of the load's company; no row or an empty value is 0.
int TF_Faturamento::parametroRomaneio(const QString& campo) const {
  if (!Q_ParametrosRomaneio.isActive() || Q_ParametrosRomaneio.isEmpty())
    return 0;
  const auto& f = Q_ParametrosRomaneio.fieldByName(campo);
  return f.isNull() ? 0 : f.asInteger();
}

QString TF_Faturamento::parametroTexto(const QString& campo) const {
  if (!Q_ParametrosRomaneio.isActive() || Q_ParametrosRomaneio.isEmpty())
    return QString();
  // Only the missing row is handled apart here; a null value goes to asString() as it is, whereas
  // parametroRomaneio() tests for null itself.
  return Q_ParametrosRomaneio.fieldByName(campo).asString();
}

double TF_Faturamento::parametroNumero(const QString& campo) const {
  if (!Q_ParametrosRomaneio.isActive() || Q_ParametrosRomaneio.isEmpty())
    return 0;
  return Q_ParametrosRomaneio.fieldByName(campo).asFloat();
}

// ---------------------------------------------------------------- exports and pending files

void TF_Faturamento::GeraArquivosExportacao(double romaneio) {
  auto q = novaQuery(sql::arquivosExportacao());
  // The directory is passed in the platform's notation with a separator at its end, so a file name
  // can follow directly: on Windows "C:/Temp" becomes "C:\Temp\".
  q->paramByName(QStringLiteral("DIRETORIO")).setAsString(QDir::toNativeSeparators(QDir::tempPath() + u'/'));
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->open();
  for (q->first(); !q->eof(); q->next()) {
    // The export receives the query itself and may move its cursor, so the row number is kept to
    // return to before next().
    const int linha = q->recNo();
    try {
      auto* exporta = zorda::framework::LocalizaEntrada<TExportacaoPedido>(
          q->fieldByName(QStringLiteral("COMANDO")).asString().trimmed(), zorda::framework::PrintFamily::ExportacaoFaturamento);
      exporta(q.get());
    } catch (const zorda::framework::ErroCarregandoDll&) {
      MessageDlg(QStringLiteral("Não foi possível gerar os arquivos de Exportação de Pedido!"), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
    }
    if (q->isActive() && q->recNo() != linha)
      q->setRecNo(linha);  // the next order, whatever the export did with the cursor
  }
}

void TF_Faturamento::LimpaEnvioArquivosPendentes(double romaneio) {
  auto q = novaQuery(sql::limpaEnvioArquivosPendentes());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->execSql();
}

// ---------------------------------------------------------------- ICMS-ST retained earlier

int TF_Faturamento::UtilizaICMSSTRet(double ARomaneio) {
  auto q = novaQuery(sql::utilizaICMSSTRet());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(ARomaneio);
  q->open();
  return q->field(0).asInteger();
}

// Answers true when the company's inbound invoices cover the load's products, one row at a time.
// The first shortfall ends the search with false, and a load without rows gives true.
bool TF_Faturamento::VerificaICMSRetido(double ASequencial) {
  // The inbound invoices of the company chosen in the list, or of the load's own company under
  // "<Todas>" (no company has the code 0).
  double empresaEntrada = CodigoEmpresaLista();
  if (empresaEntrada == 0) {
    auto e = novaQuery(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZORDA_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
    e->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(ASequencial);
    e->open();
    empresaEntrada = e->isEmpty() ? 0 : e->field(0).asFloat();
  }
  auto q = novaQuery(sql::produtosDoRomaneio());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(ASequencial);
  q->open();
  for (q->first(); !q->eof(); q->next()) {
    // Quantities are looked up by material and not by product, so the product is translated first.
    // A product without a material gives 0.
    const double material = RetornaMaterial(q->fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat());
    if (!ExisteQtdSuficiente(empresaEntrada, material, q->fieldByName(QStringLiteral("QUANTIDADE")).asFloat()))
      return false;
  }
  return true;
}

bool TF_Faturamento::ExisteQtdSuficiente(double AEmpresa, double AMaterial, double AQtd) {
  auto q = novaQuery(sql::quantidadeICMSSTRetido());
  q->paramByName(QStringLiteral("MATERIAL")).setAsFloat(AMaterial);
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(AEmpresa);
  q->open();
  // An equal quantity is enough: 10 needed and 10 found passes, 9.5 found does not. No row counts
  // as 0, so a needed quantity of 0 still passes.
  return (q->isEmpty() ? 0.0 : q->field(0).asFloat()) >= AQtd;
}

double TF_Faturamento::RetornaMaterial(double ASequencial) {
  auto q = novaQuery(sql::materialDoProduto());
  q->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setAsFloat(ASequencial);
  q->open();
  return q->isEmpty() ? 0 : q->field(0).asFloat();
}

bool TF_Faturamento::GeraLogZorda(double sequencial) {
  const QVariant ativa = RetornaConfig(QStringLiteral("ativa_log_auditoria"));
  bool numero = false;
  const double valor = ativa.toDouble(&numero);
  if (ativa.isNull() || !numero || valor != 0)
    return false;
  auto q = novaQuery(sql::logZorda());
  q->paramByName(QStringLiteral("FORM")).setAsString(QStringLiteral("F_Faturamento"));
  q->paramByName(QStringLiteral("ACTION")).setAsString(QStringLiteral("Insert"));
  q->paramByName(QStringLiteral("OBSERVACAO"))
      .setAsString(QStringLiteral("SEQUENCIAL_ROMANEIO ") + numeroTexto(sequencial) +
                   QStringLiteral(" - ICMS-ST Retido Anteriormente não foi gerado para alguns itens porque não foi"
                                  " encontrado quantidade suficiente de alguns produtos nas Notas de Entrada."));
  for (const char* nulo : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"})
    q->paramByName(QString::fromLatin1(nulo)).setAsString(QString());
  q->execSql();
  return false;
}

// ---------------------------------------------------------------- faturar

void TF_Faturamento::faturar() {
  // Stops the automatic search while the load is billed, because the checks below go on reading
  // the current row of Q_Romaneio.
  Timer1->setEnabled(false);
  forma_faturamento = RetornaConfig(QStringLiteral("forma_faturamento")).toString();
  // The load comes from the cursor and not from a parameter. The direct route and the orders form
  // both rely on the cursor still standing on the chosen load when they call this method.
  const double romaneio = romaneioCorrente();
  abreParametrosRomaneio();  // also when the orders' screen bills the load

  {
    auto exportacao = novaQuery(sql::itemPedidoExportacao());
    exportacao->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    exportacao->open();
    for (exportacao->first(); !exportacao->eof(); exportacao->next()) {
      const QString descricao = exportacao->fieldByName(QStringLiteral("DESCRICAO")).asString();
      auto item = novaQuery(sql::validaPedidoSemLeitor());
      item->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(exportacao->fieldValue(QStringLiteral("SEQUENCIAL_PEDIDO")));
      item->paramByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(exportacao->fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
      item->open();
      // An exported item must also exist among the items to be billed; one that is missing ends
      // the billing before anything is generated.
      if (item->isEmpty()) {
        MessageDlg(QStringLiteral("ATENÇÃO! Produto : ") + descricao + QStringLiteral(", não encontrato para o Faturamento!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        Abort();
      }
      const double peso = item->fieldByName(QStringLiteral("QUANTIDADE_PESO")).asFloat();
      const double exportada = exportacao->fieldByName(QStringLiteral("QUANTIDADE_EXPORTADA")).asFloat();
      // The comparison has no tolerance: 120.5 to bill against 120.5 exported passes, and 120.4
      // against 120.5 stops with both figures in the message.
      if (peso != exportada) {
        MessageDlg(QStringLiteral("ATENÇÃO! O produto: ") + descricao + QStringLiteral(", possui a quantidade a faturar de ( ") +
                       numeroTexto(peso) + QStringLiteral(" ) e a quantidade exportada de ( ") + numeroTexto(exportada) +
                       QStringLiteral(" ) !"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
  }

  if (parametroRomaneio(QStringLiteral("FECHAMENTO_FRETE_FATURAMENTO")) == 1) {
    // Both freight checks concern modality 0. With FRETE 'E' and a value of 0 the first message
    // appears; with a value of 350 but no closing date the second one does. A load of modality 1
    // passes both.
    const int modalidade = Q_Romaneio.fieldByName(QStringLiteral("CODIGO_MODALIDADE_FRETE")).asInteger();
    if (Q_Romaneio.fieldByName(QStringLiteral("FRETE")).asString() == QLatin1String("E") &&
        Q_Romaneio.fieldByName(QStringLiteral("VALOR_FRETE")).asFloat() == 0 && modalidade == 0) {
      MessageDlg(QStringLiteral("ATENÇÃO! Valor do Frete não informado no Romaneio."), TMsgDlgType::mtWarning,
                 TMsgDlgBtn::mbOK);
      Abort();
    }
    if (modalidade == 0 && Q_Romaneio.fieldByName(QStringLiteral("DATA_FECHAMENTO_FRETE")).isNull()) {
      MessageDlg(QStringLiteral("ATENÇÃO! É necessário calcular o frete na tela de fechamento, antes de realizar o"
                                " faturamento do Romaneio: ") +
                     numeroTexto(romaneio),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
  }

  const QString ramoRomaneio = RetornaRamoAtividade(empresaDoRomaneioCorrente());
  // With 'A' the billing transaction later generates the split invoices without asking, so the
  // distribution has to exist beforehand. A load needs it when ZUDOZIRA is above zero, or when
  // DISTRIBUIR is 'C' and the company's branch is FRIG or SOAP.
  if (parametroTexto(QStringLiteral("DISTRIBUICAO_ZUDOZIRA")) == QLatin1String("A")) {
    const bool acougue = Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
                         (Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == QLatin1String("C") &&
                          frigOuSoap(ramoRomaneio));
    if (acougue) {
      auto q = novaQuery(sql::distribuicaoDoRomaneio());
      q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
      q->open();
      if (q->isEmpty()) {
        ShowMessage(QStringLiteral("É necessário fazer a distribuição! "));
        Abort();
      }
    }
  }

  if (parametroRomaneio(QStringLiteral("DESABILITAR_PESAGEM_BALANCAO")) == 0) {
    const auto& idPesagem = Q_Romaneio.fieldByName(QStringLiteral("ID_PESAGEM"));
    // Without a weighing the load stops only if weighing is obligatory for it. With one, the
    // weighing's row must exist and carry a gross weight other than 0.
    if (idPesagem.isNull()) {
      if (Q_Romaneio.fieldByName(QStringLiteral("OBRIGA_CONFERENCIA_PESAGEM")).asFloat() > 0) {
        MessageDlg(QStringLiteral("Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a"
                                  " pesagem para continuar com o faturamento!"),
                   TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
        Abort();
      }
    } else {
      auto q = novaQuery(sql::pesagem());
      q->paramByName(QStringLiteral("ID_PESAGEM")).setAsFloat(idPesagem.asFloat());
      q->open();
      if (q->isEmpty() || q->fieldByName(QStringLiteral("PESO_BRUTO")).asFloat() == 0) {
        // The day stays empty when the weighing has no row or no creation date, so the message can
        // be built in those cases too.
        const QString dia = q->isEmpty() || q->fieldByName(QStringLiteral("DATA_CRIACAO")).isNull()
                                ? QString()
                                : q->fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        MessageDlg(QStringLiteral("ATENÇÃO! A Pesagem número ") + idPesagem.asString() + QStringLiteral(" do dia ") + dia +
                       QStringLiteral(" não possui \"Peso Bruto\" informado!"),
                   TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
  }

  verificaPesagem(romaneio);

  {
    auto q = novaQuery(sql::pedidosPendentes());
    q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    q->open();
    // Equal counts mean that no order is ready: 3 orders with 3 pending stop here, 3 with 2
    // pending go on, and 0 with 0 stops as well. This is a return and not an Abort(), so the
    // caller still does its refresh.
    if (q->fieldByName(QStringLiteral("PEDIDOS")).asFloat() == q->fieldByName(QStringLiteral("PENDENTES")).asFloat()) {
      MessageDlg(QStringLiteral("Todos os pedidos deste romaneio estão com a situação Pendente. \r\n"
                                "Para faturar é necessário que haja pelo menos um pedido Aprovado."),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      return;
    }
  }

  if (MessageDlg(QStringLiteral("Confirma a geração do Faturamento ?"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;

  // Comes after the confirmation and the checks, so the questions above are answered before a
  // transaction is opened. If it throws, the webhook and the completion message below are skipped.
  transacaoFaturamento(romaneio, ramoRomaneio);
  // The webhook tells the peer what is stored: it is called after the commit, with no transaction
  // held while the peer answers, and its failure (or that of its own lookups) is shown without
  // undoing the billing: the press still ends as a completed one.
  try {
    NotificaWebhookFaturamento(numeroTexto(romaneio), QStringLiteral("I"));
  } catch (const zorda::ui::EAbort&) {
    // C++ tries the handlers in order, so the silent abort must be caught before std::exception;
    // otherwise it would be shown to the user as an error.
    throw;
  } catch (const std::exception& e) {
    MessageDlg(exceptionText(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
  LblMensagem->setCaption(QStringLiteral("Processamento Concluído!"));
  MessageDlg(QStringLiteral("Processamento Concluído!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  LblMensagem->setVisible(false);
  // Reads the list again so that it shows the load as billed. Reopening can move the cursor, so
  // later steps should use the load number already copied and not the current row.
  Q_Romaneio.close();
  Q_Romaneio.open();
}

// The weighing's net weight against the weight expedited on all loads of the weighing; a difference
// outside the limits that nobody released opens the weight verification.
void TF_Faturamento::verificaPesagem(double romaneio) {
  const QVariant idPesagem = Q_Romaneio.fieldValue(QStringLiteral("ID_PESAGEM"));
  Q_Pesagem.close();
  Q_Pesagem.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  Q_Pesagem.open();
  Q_PesoRomaneios.close();
  Q_PesoRomaneios.paramByName(QStringLiteral("ID_PESAGEM")).setValue(idPesagem);
  Q_PesoRomaneios.open();
  Q_PesoTipoFrota.close();
  Q_PesoTipoFrota.paramByName(QStringLiteral("ID_PESAGEM")).setValue(idPesagem);
  Q_PesoTipoFrota.open();
  // An empty result counts as 0, so a load without weighing rows can go through the same
  // arithmetic as a weighed one.
  const auto valor = [](const zorda::data::Query& q, const char* campo) {
    return q.isEmpty() ? 0.0 : q.fieldByName(QString::fromLatin1(campo)).asFloat();
  };
  double maximo = parametroNumero(QStringLiteral("PESO_MAXIMO_BALANCAO"));
  double minimo = parametroNumero(QStringLiteral("PESO_MINIMO_BALANCAO"));
  const double maximoFrota = valor(Q_PesoTipoFrota, "PESO_MAXIMO_FROTA_BALANCAO");
  const double minimoFrota = valor(Q_PesoTipoFrota, "PESO_MINIMO_FROTA_BALANCAO");
  // The fleet type's limits replace the company's as a pair: 500 and 300 are both taken, while 500
  // and 0 leave both company limits in force.
  if (maximoFrota > 0 && minimoFrota > 0) {
    maximo = maximoFrota;
    minimo = minimoFrota;
  }
  // Weights carry three decimals: the difference and its comparison with the limits are exact, so
  // that a difference equal to a limit stays inside it.
  const zorda::data::Currency diferenca =
      zorda::data::Currency::fromNumber(valor(Q_Pesagem, "PESO_LIQUIDO_PESAGEM")) - zorda::data::Currency::fromNumber(valor(Q_PesoRomaneios, "PESO_TOTAL_EXPEDIDO"));
  // With net 12500.350 and expedited 12450.350 the difference is 50.000: a maximum of 50 keeps it
  // inside, one of 49.999 does not. The minimum is a positive number used with its sign turned:
  // with 30, -30.000 is inside and -30.001 outside.
  const bool fora = diferenca > zorda::data::Currency::fromNumber(maximo) || diferenca < -zorda::data::Currency::fromNumber(minimo);
  // Within the limits 0 is written, which clears a difference left by an earlier attempt. This has
  // to happen before the query below, which reads DIFERENCA_PESO for the decision on the release.
  GravaDiferencaPeso(fora ? diferenca.toDouble() : 0, idPesagem);

  auto q = novaQuery(sql::liberacaoPeso());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->open();
  if (q->isEmpty())
    return;
  // The dialog opens only when both the releasing user and the justification are empty; either one
  // filled in counts as a release.
  if (q->fieldByName(QStringLiteral("DIFERENCA_PESO")).asFloat() != 0 && !q->fieldByName(QStringLiteral("ID_PESAGEM")).isNull() &&
      q->fieldByName(QStringLiteral("USUARIO_LIBERACAO_PESO")).asString().isEmpty() &&
      q->fieldByName(QStringLiteral("JUSTIFICATIVA_LIBERACAO_PESO")).asString().isEmpty()) {
    F_VerificaPeso = zorda::ui::create<TF_VerificaPeso>(TApplication::current());
    TF_VerificaPeso* verifica = F_VerificaPeso;
    int resultado = mrNone;
    try {
      resultado = verifica->ShowModal();
    } catch (...) {
      verifica->Release();
      throw;
    }
    verifica->Release();
    // Just mrOk lets the billing continue. Closing the dialog in any other way ends the press
    // before the transaction begins.
    if (resultado != mrOk)
      Abort();
  }
}

void TF_Faturamento::GravaDiferencaPeso(double diferenca, const QVariant& pesagem) {
  auto q = novaQuery(sql::gravaDiferencaPeso());
  q->paramByName(QStringLiteral("DIFERENCA_PESO")).setAsFloat(diferenca);
  // Passed as a variant so that a load without a weighing hands on a null and not the number 0.
  q->paramByName(QStringLiteral("ID_PESAGEM")).setValue(pesagem);
  q->execSql();
}

// ---------------------------------------------------------------- the billing transaction

// The load has butcher orders to split among the butcher's clients.
bool TF_Faturamento::temAcougueParaDistribuir(double romaneio) {
  auto valida = novaQuery(sql::validaRomaneio());
  valida->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  valida->open();
  // Any one of three signs is enough. Two are read from the current row of Q_Romaneio and the
  // third is queried by number, so the argument must be the load under the cursor.
  return Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat() > 0 ||
         Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString() == QLatin1String("C") ||
         (!valida->isEmpty() && valida->field(0).asString() == QLatin1String("C"));
}

// A butcher load of a company that splits by hand is asked "Deseja distribuir?" before the billing
// transaction starts, so that no other session's write waits on the user's answer.
bool TF_Faturamento::perguntaDistribuicaoManual(double romaneio, const QString& ramo) {
  if (!frigOuSoap(ramo) || parametroTexto(QStringLiteral("DISTRIBUICAO_ZUDOZIRA")) == QLatin1String("A"))
    return false;
  if (!temAcougueParaDistribuir(romaneio))
    return false;
  // The answer is kept in the member as well as returned. In the 'A' mode this line is not
  // reached, and transacaoFaturamento() sets the member itself when it generates the split
  // invoices.
  distribuido = MessageDlg(QStringLiteral("Deseja distribuir?"), TMsgDlgType::mtConfirmation,
                           TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
  return distribuido;
}

// "Sim" to the split shows the manual outgoing invoice on the billed load. The screen commits its own
// steps (each invoice header, the removal of empty invoices, the undo of the billing), so the billing
// so far is committed before it opens and the user works in it with no transaction held; what follows
// it runs in a transaction of its own. When leaving it undid the load's billing (no invoice left) the
// press ends here.
void TF_Faturamento::mostraDistribuicaoManual() {
  auto& db = zorda::framework::DataModule_Library->Database1;
  // From here on the rollback in transacaoFaturamento() can undo only what runs after this screen;
  // the billing done before it is already stored.
  if (db.inTransaction())
    db.commit();
  if (TF_Nota_Faturada* lista = F_Nota_Faturada.get())
    lista->gera_nota_aberta = true;
  auto* tela = zorda::ui::create<TF_Gera_Nota_Saida>(this);
  try {
    tela->ShowModal();
  } catch (...) {
    tela->Release();
    throw;
  }
  // Copied before Release(), because the form must not be read once it has been released.
  const bool desfeito = tela->desfeito;
  tela->Release();
  if (desfeito) {
    LblMensagem->setVisible(false);
    // The exception passes through the handler of transacaoFaturamento() and leaves faturar(), so
    // neither the MDF-e nor the webhook follows a billing that was undone.
    Abort();
  }
  // Opens a new transaction for the remaining steps, which the commit at the end of
  // transacaoFaturamento() closes.
  if (!db.inTransaction())
    db.startTransaction();
}

void TF_Faturamento::transacaoFaturamento(double romaneio, const QString& ramo) {
  const bool distribuirManual = perguntaDistribuicaoManual(romaneio, ramo);
  auto& db = zorda::framework::DataModule_Library->Database1;
  // If a transaction is already open the billing joins it, and the commit or rollback below then
  // ends that one, with whatever it already contained.
  if (!db.inTransaction())
    db.startTransaction();
  try {
    if (parametroRomaneio(QStringLiteral("INCLUIR_LINHA_DIGITAVEL_DANFE")) == 1)
      LblMensagem->setVisible(true);
    LblMensagem->setCaption(QStringLiteral("Gerando o Faturamento..."));
    LblMensagem->repaint();

    const QDateTime data = dataFaturamento().startOfDay();
    // FRIG and SOAP companies bill through the block that takes the billing date; for the others
    // the load number is the single parameter.
    if (frigOuSoap(ramo)) {
      auto q = novaQuery(sql::faturamentoComData());
      q->paramByName(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
      q->paramByName(QStringLiteral("data")).setAsDateTime(data);
      q->execSql();
    } else {
      auto q = novaQuery(sql::faturamento());
      q->paramByName(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
      q->execSql();
    }

    if (faturamentoGeraBoletos(romaneio)) {
      LblMensagem->setCaption(QStringLiteral("Atualizando Linha Digitável..."));
      LblMensagem->setCaption(QStringLiteral("Gerando Boleto para os Títulos do Romaneio ") + numeroTexto(romaneio) +
                              QStringLiteral(" ..."));
      LblMensagem->repaint();
      // Must follow the billing block, because the invoices it hands to the generation are those
      // of the load just billed. The digitable line is updated afterwards, once the generation has
      // run.
      GeraBoletosFaturamento(true, romaneio);
      auto q = novaQuery(sql::atualizaLinhaDigitavel());
      q->paramByName(QStringLiteral("p_sequencial_romaneio")).setAsFloat(romaneio);
      q->paramByName(QStringLiteral("p_codigo_empresa")).setAsFloat(empresaDoRomaneioCorrente());
      q->execSql();
    }

    {
      auto q = novaQuery(sql::atualizaNrTitulo());
      q->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneio);
      q->execSql();
    }

    // This step and the next exclude each other: perguntaDistribuicaoManual() answers false for
    // the 'A' setting that the automatic split requires.
    if (distribuirManual)
      mostraDistribuicaoManual();
    if (frigOuSoap(ramo) && parametroTexto(QStringLiteral("DISTRIBUICAO_ZUDOZIRA")) == QLatin1String("A")) {
      if (temAcougueParaDistribuir(romaneio)) {
        distribuido = true;
        auto q = novaQuery(sql::geraNotaZudozira());
        q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneio);
        q->paramByName(QStringLiteral("data")).setAsDateTime(data);
        q->execSql();
        auto t = novaQuery(sql::atualizaNrTituloZudozira());
        t->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneio);
        t->execSql();
      }
    }

    // Runs after either split, so the invoices created by the split already exist by then. FRIG
    // and SOAP companies use a statement of their own.
    if (GeraMDFeAutomatico(empresaDoRomaneioCorrente())) {
      auto q = novaQuery(frigOuSoap(ramo) ? sql::mdfeComFilhos() : sql::mdfe());
      q->paramByName(QStringLiteral("seq_romaneio")).setAsFloat(romaneio);
      q->execSql();
    }

    // Some of the blocks above commit by themselves, so a transaction may no longer be open at
    // this point.
    if (db.inTransaction())
      db.commit();
  } catch (...) {
    // Undoes what has not been committed yet, hides the progress label and rethrows, so that
    // faturar() does not report a completed run.
    if (db.inTransaction())
      db.rollback();
    LblMensagem->setVisible(false);
    throw;
  }
}

bool TF_Faturamento::GeraMDFeAutomatico(double empresa) {
  auto q = novaQuery(sql::geraMDFeAutomatico());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  q->open();
  // A company without a parameter row counts as switched off, and so does any value other than 1.
  return !q->isEmpty() && q->field(0).asInteger() == 1;
}

void TF_Faturamento::GeraBoletosFaturamento(bool somenteLinhaDigitavel, double romaneio) {
  // Declared first so that lists 7 and 9 are emptied on each way out, both the early return and
  // the exceptions below. The two calls after it remove keys an earlier run may have left.
  LimpaChavesBoleto limpa;
  LimpaClausulaIn(7);
  LimpaClausulaIn(9);
  int entregues = 0;
  {
    auto notas = novaQuery(sql::notasDoRomaneio());
    notas->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    notas->open();
    for (notas->first(); !notas->eof(); notas->next()) {
      // Both lists are filled from the same invoice: 7 receives its ID_NOTA_FISCAL and 9 its
      // SEQUENCIAL_NOTA_SAIDA. Mixing them up would hand over numbers of the wrong kind.
      InsereClausulaIn(7, notas->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
      InsereClausulaIn(9, notas->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
      ++entregues;
    }
  }
  // Opened without parameters and after both lists are filled; keep that order. No row gives
  // company 0.
  auto documentos = novaQuery(sql::documentosFinanceiros());
  documentos->open();
  const double empresaBoletos = documentos->isEmpty() ? 0 : documentos->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  const TGeracaoBoletosFaturamento geracao = geracaoBoletosFaturamento();
  // The library installs the generation when it loads; a program built without it has none.
  if (!geracao)
    throw Error(QStringLiteral("A geração de boletos (TF_eDocImpressaoBoleto) não está instalada nesta biblioteca."));
  if (entregues == 0)
    return;
  // Boleto generation writes its progress into the manager's log: an invisible manager exists
  // while it runs, and goes away after it, also when it fails.
  struct Gerenciador {
    Gerenciador() { zorda::edoc::F_eDoc = zorda::ui::create<zorda::edoc::TF_eDoc>(TApplication::current()); }
    ~Gerenciador() {
      if (zorda::edoc::TF_eDoc* f = zorda::edoc::F_eDoc)
        f->Free();
      zorda::edoc::F_eDoc = nullptr;
    }
  } gerenciador;
  // If an account is not approved the generation is skipped without a message, and the billing
  // transaction goes on.
  if (BoletosHomologados())
    geracao(empresaBoletos, somenteLinhaDigitavel);
}

// Requires approval of each account found: the loop stops at the first refusal, so two approved
// and a third refused give false. Without any account the result is false too.
bool TF_Faturamento::BoletosHomologados() {
  auto q = novaQuery(sql::especiesContasBoletos());
  q->open();
  bool homologado = false;
  for (q->first(); !q->eof(); q->next()) {
    homologado = zorda::framework::BoletoHomologado(q->fieldByName(QStringLiteral("NUMERO_CONTA")).asString(), true,
                                                    q->fieldByName(QStringLiteral("CONTA")).asFloat(),
                                                    q->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat());
    if (!homologado)
      break;
  }
  return homologado;
}

bool TF_Faturamento::PossuiItensReclassificados(double romaneio) {
  auto q = novaQuery(sql::possuiItensReclassificados());
  q->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  q->open();
  return q->field(0).asFloat() > 0;
}

void TF_Faturamento::NotificaWebhookFaturamento(const QString& romaneio, const QString& operacao) {
  bool numero = false;
  const double seq = romaneio.toDouble(&numero);
  // The load arrives as text; one that cannot be read as a number ends the notification quietly.
  if (!numero)
    return;
  // Nothing is sent unless the load has reclassified items and the integration is enabled. The
  // check of the load comes first, so the integration setting is not looked up for the other
  // loads.
  if (!PossuiItensReclassificados(seq) ||
      !zorda::framework::RecursoIntegracaoHabilitado(QStringLiteral("NorvalisWebhooks"), QStringLiteral("Reclassificacao")))
    return;
  using zorda::framework::services::Reclassificacao;
  using zorda::framework::services::TReclassificacao;
  QString resultado;
  try {
    Reclassificacao = zorda::ui::create<TReclassificacao>(TApplication::current());
    // Frees the sender before the handler below runs, since leaving the try block destroys its
    // locals first. It goes through the global and tests it for null.
    struct Libera {
      ~Libera() {
        if (TReclassificacao* r = Reclassificacao.get())
          r->Free();
      }
    } libera;
    resultado = Reclassificacao->Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Erro ao comunicar com o WebHooks ") + QChar(u'\r') + exceptionText(e));
  }
  // Any answer other than exactly "OK" becomes an error carrying that answer. faturar() shows it
  // to the user, and the billing stays stored because it was committed before this call.
  if (resultado != QLatin1String("OK"))
    throw Error(QStringLiteral("Erro ao comunicar com o WebHooks ") + QChar(u'\r') + resultado);
}

}  // namespace zorda::billing
