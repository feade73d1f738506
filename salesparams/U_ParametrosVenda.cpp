#include "salesparams/U_ParametrosVenda.h"

#include "framework/rotinas/Rotinas.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda_sql.h"

#include <QVBoxLayout>

namespace zorda::salesparams {

ui::LibraryGlobal<TF_ParametrosVenda> F_ParametrosVenda;

using zorda::data::DataSet;
using zorda::data::ProviderFlags;

namespace {

// Until the parameter editor is installed, new rows and changes are refused and nothing is written.
void recusaEditor() {
  MessageDlg(QStringLiteral("O editor de parâmetros de vendas ainda não está disponível: a tela"
                            " TF_ParametrosVendaDetalhe não está instalada. Nenhum parâmetro foi gravado."),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
}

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

  btnFiltro->setVisible(false);
  btnImprime->setVisible(false);

  Q_ObservacaoBloqueioDevolucao.name = QStringLiteral("Q_ObservacaoBloqueioDevolucao");
  if (Global_Library)
    Q_ObservacaoBloqueioDevolucao.setConnection(&Global_Library->DBXConnection);
  Q_ObservacaoBloqueioDevolucao.sql().setText(sql::kObservacaoBloqueioDevolucao);
  Q_ObservacaoBloqueioDevolucao.beforeOpen = [this](DataSet& ds) { Q_ObservacaoBloqueioDevolucaoBeforeOpen(ds); };
  DS_ObservacaoBloqueioDevolucao.setDataSet(&Q_ObservacaoBloqueioDevolucao);

  btnLocaliza->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnLocalizaClick);
  btnNovo->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnNovoClick);
  btnAltera->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnAlteraClick);
  btnExclui->OnClick = bindHandler<TF_ParametrosVenda>(this, &TF_ParametrosVenda::btnExcluiClick);
}

TF_ParametrosVenda::~TF_ParametrosVenda() {
  destroyComponents();
  Q_ObservacaoBloqueioDevolucao.close();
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

void TF_ParametrosVenda::btnNovoClick(TComponent*) { recusaEditor(); }

void TF_ParametrosVenda::btnAlteraClick(TComponent*) { recusaEditor(); }

void TF_ParametrosVenda::cxGridParametrosDBTVDblClick(TComponent*) { btnAlteraClick(btnAltera); }

void TF_ParametrosVenda::btnExcluiClick(TComponent*) {
  // The editor base deletes the row in a transaction of its own; the list is not reloaded.
  auto* editor = zorda::ui::create<TCF_DetailGridXE>(this);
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
    const QString texto = Valor.isNull() || !Valor.isValid() ? QString() : Valor.toString();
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

}  // namespace zorda::salesparams
