#include "transport/integrations/U_Fretes_CTRC.h"

#include "framework/DataModule_Library.h"
#include "framework/PrintDispatch.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "transport/integrations/U_Fretes_CTRC_Detalhe.h"
#include "transport/integrations/U_Fretes_CTRC_Titulo.h"
#include "transport/integrations/U_Fretes_CTRC_sql.h"
#include "transport/integrations/U_ManifestoCarga.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::framework;
using zorda::data::DataSet;

LibraryGlobal<TF_Fretes_CTRC> F_Fretes_CTRC;

ImpressaoFretes& impressaoFretes() {
  static ImpressaoFretes impressao;
  return impressao;
}

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const QString kSelecione = QString::fromUtf8("ATENÇÃO: É necessário selecionar o(s) frete(s) !");

bool confirma(const char* pergunta) {
  return MessageDlg(u(pergunta), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes;
}

// A screen the action needs that is not installed: refused naming it, with nothing written.
[[noreturn]] void recusaTela(const char* tela, const char* classe) {
  MessageDlg(u("A tela \"%1\" (%2) ainda não está instalada. Nada foi gravado.").arg(u(tela), QLatin1String(classe)),
             TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  Abort();
}

}  // namespace

TF_Fretes_CTRC::TF_Fretes_CTRC(TComponent* owner) : TF_EntryGrid2(owner, QStringLiteral("F_Fretes_CTRC")) {
  setCaption(u("Conhecimento de Transportes Rodoviário de Cargas"));
  resize(980, 560);
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_Fretes, &Q_Parametros, &Q_Empresa})
    q->setConnection(db);
  Q_Fretes.sql().setText(sql::qFretes());
  Q_Fretes.setCachedUpdates(true);
  Q_Fretes.setUpdateObject(&UpdateSQL1);
  UpdateSQL1.insertSql().setText(sql::insereFrete());
  UpdateSQL1.modifySql().setText(sql::alteraFrete());
  UpdateSQL1.deleteSql().setText(QStringLiteral("DELETE FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"));
  Q_Fretes.afterOpen = [](DataSet& ds) {
    for (const char* c : {"VALOR_TOTAL", "PESO_FRETE", "TOTAL_NF_TRANSPORTADA"})
      ds.fieldByName(QLatin1String(c)).setDisplayFormat(QStringLiteral(",0.00"));
  };
  Q_Fretes.afterScroll = [this](DataSet&) { atualizaBotoes(); };
  MainTable = &Q_Fretes;
  Q_Parametros.sql().setText(QLatin1String(sql::kParametros));
  Q_Empresa.sql().setText(QLatin1String(sql::kEmpresa));

  RDprint1.TamanhoQteLinhas = 48;
  RDprint1.TamanhoQteColunas = 100;
  RDprint1.TamanhoQteLPP = zorda::printing::TLinha::Seis;
  RDprint1.FonteTamanhoPadrao = zorda::printing::TSize::S10cpp;
  RDprint1.title = u("Emissão dos Fretes");
  RDprint1.setupCaption = u("Configuração");
  RDprint1.stripAccents = true;
  RDprint1.UsaGerenciadorImpr = true;
  RDprint.TamanhoQteLinhas = 51;
  RDprint.TamanhoQteColunas = 170;
  RDprint.TamanhoQteLPP = zorda::printing::TLinha::Seis;
  RDprint.FonteTamanhoPadrao = zorda::printing::TSize::S20cpp;
  RDprint.OpcoesPreview.Preview = true;
  RDprint.OpcoesPreview.BotaoImprimir = zorda::printing::TStatBut::Invisivel;

  B_Print->setCaption(QStringLiteral("&Imprime"));
  B_Print->setHint(QStringLiteral("Imprime o Frete"));
  const auto botao = [&](const char* nome, const char* caption, const char* hint = "") {
    auto* b = new TSpeedButton(this, ToolBar1, QLatin1String(nome), u(caption));
    b->setHint(u(hint));
    ToolBar1->addControl(b);
    return b;
  };
  B_Visualiza = botao("B_Visualiza", "&Visualiza", "Visualiza o frete");
  B_Cancela = botao("B_Cancela", "&Cancelar");
  B_Libera = botao("B_Libera", "&Liberar");
  SpeedButton1 = botao("SpeedButton1", "&Manifesto");
  SpeedButton2 = botao("SpeedButton2", "&Imprime Manifesto", "Imprime relatório de conferência");
  b_liberar_emissao = botao("b_liberar_emissao", "Libera&r p/ Emissão");
  b_liberar_emissao->setVisible(false);

  auto* corpo = new QVBoxLayout(ClientArea);
  Panel_Filtro = new TPanel(this, ClientArea, QStringLiteral("Panel_Filtro"));
  auto* filtro = new QHBoxLayout(Panel_Filtro);
  DBLookupComboBox1 = new TDBLookupComboBox(this, Panel_Filtro, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setMinimumWidth(280);
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
  DBLookupComboBox1->ListField = QStringLiteral("NOME_EMPRESA");
  DBLookupComboBox1->setListSource(&DS_Empresa);
  DateEdit1 = new TDateTimePicker(this, Panel_Filtro, QStringLiteral("DateEdit1"));
  DateEdit2 = new TDateTimePicker(this, Panel_Filtro, QStringLiteral("DateEdit2"));
  for (TDateTimePicker* d : {DateEdit1, DateEdit2})
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  CheckBox_Pendentes = new TCheckBox(this, Panel_Filtro, QStringLiteral("CheckBox_Pendentes"), QStringLiteral("Pendentes"));
  CheckBox_Pendentes->setChecked(true);
  CheckBox_Impressos = new TCheckBox(this, Panel_Filtro, QStringLiteral("CheckBox_Impressos"), QStringLiteral("Impressos"));
  CheckBox_Cancelados = new TCheckBox(this, Panel_Filtro, QStringLiteral("CheckBox_Cancelados"), QStringLiteral("Cancelados"));
  filtro->addWidget(new TLabel(this, Panel_Filtro, QString(), QStringLiteral("Empresa")));
  filtro->addWidget(DBLookupComboBox1);
  filtro->addWidget(new TLabel(this, Panel_Filtro, QString(), u("Período")));
  filtro->addWidget(DateEdit1);
  filtro->addWidget(DateEdit2);
  filtro->addWidget(CheckBox_Pendentes);
  filtro->addWidget(CheckBox_Impressos);
  filtro->addWidget(CheckBox_Cancelados);
  filtro->addStretch();
  corpo->addWidget(Panel_Filtro);

  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->setMultiSelect(true);
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DS_Fretes);
  DBGrid1->setColumns({readOnlyColumn("NUMERO_CTRC", "Número", 70), readOnlyColumn("DATA_EMISSAO", "Emissão", 80),
                       readOnlyColumn("NOME_REMETENTE", "Remetente", 220), readOnlyColumn("NOME_DESTINATARIO", "Destinatário", 220),
                       readOnlyColumn("PESO_FRETE", "Peso Frete", 90), readOnlyColumn("VALOR_TOTAL", "Valor Total", 90),
                       readOnlyColumn("PAGO_PAGAR", "Tipo", 60), readOnlyColumn("SEQUENCIAL_ROMANEIO", "Romaneio", 70)});
  DBGrid1->OnDrawColumnCell = [this](TComponent* s, TGridCell& c) { Q_FretesDrawCell(s, c); };
  DBGrid1->OnTitleClick = bindHandler<TF_EntryGrid2>(this, &TF_EntryGrid2::OnCliqueTitulo);
  DBGrid1->OnDblClick = [this](TComponent* s) {
    if (B_Altera->isEnabled())
      B_AlteraClick(s);
  };
  corpo->addWidget(DBGrid1, 1);
  Grid = DBGrid1;

  B_Novo->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::B_NovoClick);
  Novo1->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::B_NovoClick);
  B_Visualiza->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::B_PrintClick);
  B_Cancela->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::B_CancelaClick);
  B_Libera->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::B_LiberaClick);
  b_liberar_emissao->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::b_liberar_emissaoClick);
  SpeedButton1->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::SpeedButton1Click);
  SpeedButton2->OnClick = bindHandler<TF_Fretes_CTRC>(this, &TF_Fretes_CTRC::SpeedButton2Click);
  for (TCheckBox* c : {CheckBox_Pendentes, CheckBox_Impressos, CheckBox_Cancelados})
    c->OnClick = [this](TComponent*) { FiltrarTipo(); };
  DBLookupComboBox1->OnCloseUp = [this](TComponent*) { FiltrarTipo(); };
  DBLookupComboBox1->OnExit = [this](TComponent*) { abreParametros(); };
  DateEdit2->OnExit = [this](TComponent*) { FiltrarTipo(); };
}

TF_Fretes_CTRC::~TF_Fretes_CTRC() {
  destroyComponents();
  Q_Fretes.afterOpen = nullptr;
  Q_Fretes.afterScroll = nullptr;
  if (F_Fretes_CTRC == this)
    F_Fretes_CTRC = nullptr;
}

void TF_Fretes_CTRC::FormShow(TComponent* Sender) {
  TF_EntryGrid2::FormShow(Sender);
  const QVariant empresa = DBLookupComboBox1->KeyValue();
  Q_Empresa.close();
  Q_Empresa.open();
  if (!editar_frete) {
    DBLookupComboBox1->setKeyValue(RetornaEmpresa());
    const QDate hoje = RetornaDataServidor().date();
    DateEdit1->setDate(hoje);
    DateEdit2->setDate(hoje);
  } else {
    DBLookupComboBox1->setKeyValue(empresa);
  }
  abreParametros();
  b_liberar_emissao->setVisible(utilizaCte() == 1);
  FiltrarTipo();
}

double TF_Fretes_CTRC::empresaSelecionada() const {
  const QVariant k = DBLookupComboBox1->KeyValue();
  return k.isNull() || !k.isValid() ? 0 : k.toDouble();
}

QString TF_Fretes_CTRC::cidadeEmpresa() const {
  auto* q = const_cast<zorda::data::Query*>(&Q_Empresa);
  if (!q->isActive() || !q->locate(QStringLiteral("CODIGO_EMPRESA"), empresaSelecionada()))
    return QString();
  return q->fieldByName(QStringLiteral("CIDADE")).asString();
}

void TF_Fretes_CTRC::abreParametros() {
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
  Q_Parametros.open();
}

int TF_Fretes_CTRC::utilizaCte() const {
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return 0;
  return Q_Parametros.fieldByName(QStringLiteral("UTILIZA_CTE")).asInteger();
}

int TF_Fretes_CTRC::ambienteCte() const {
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return 0;
  return Q_Parametros.fieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_CTE")).asInteger();
}

void TF_Fretes_CTRC::FiltrarTipo() {
  Q_Fretes.close();
  const auto situacao = [&](const char* param, TCheckBox* c, const char* valor) {
    Q_Fretes.paramByName(QLatin1String(param)).setAsString(c->Checked() ? QLatin1String(valor) : QStringLiteral(" "));
  };
  situacao("Pendentes", CheckBox_Pendentes, "P");
  situacao("Impressos", CheckBox_Impressos, "I");
  situacao("Cancelados", CheckBox_Cancelados, "C");
  Q_Fretes.paramByName(QStringLiteral("Empresa")).setAsFloat(empresaSelecionada());
  Q_Fretes.paramByName(QStringLiteral("Data_Inicial")).setAsDateTime(QDateTime(DateEdit1->Date(), QTime(0, 0)));
  Q_Fretes.paramByName(QStringLiteral("Data_Final")).setAsDateTime(QDateTime(DateEdit2->Date(), QTime(0, 0)));
  Q_Fretes.open();
  atualizaBotoes();
}

void TF_Fretes_CTRC::atualizaBotoes() {
  if (!Q_Fretes.isActive() || Q_Fretes.isEmpty())
    return;
  const QString situacao = Q_Fretes.fieldByName(QStringLiteral("SITUACAO")).asString();
  const bool liberado = Q_Fretes.fieldByName(QStringLiteral("LIBERADO")).asInteger() == 1;
  if (!liberado) {
    b_liberar_emissao->setCaption(u("Libera&r p/ Emissão"));
    b_liberar_emissao->setEnabled(true);
  } else {
    b_liberar_emissao->setCaption(u("Libera&r p/ Alteração"));
    b_liberar_emissao->setEnabled(Q_Fretes.fieldByName(QStringLiteral("SITUACAO_CTE")).asString() == QLatin1String("D"));
  }
  const bool pendente = situacao == QLatin1String("P"), impresso = situacao == QLatin1String("I");
  B_Exclui->setEnabled(pendente);
  Exclui1->Enabled = pendente;
  if (utilizaCte() != 1) {
    B_Print->setEnabled(pendente);
    B_Libera->setEnabled(!pendente);
    B_Visualiza->setEnabled(true);
    for (TSpeedButton* b : {B_Cancela, SpeedButton1, SpeedButton2})
      b->setEnabled(impresso);
    return;
  }
  b_liberar_emissao->setEnabled(true);
  if (ambienteCte() != 1) {
    B_Print->setEnabled(pendente);
    B_Libera->setEnabled(!pendente);
    for (TSpeedButton* b : {B_Cancela, SpeedButton1, SpeedButton2})
      b->setEnabled(impresso);
    return;
  }
  for (TSpeedButton* b : {B_Libera, B_Visualiza, B_Cancela, SpeedButton1, SpeedButton2})
    b->setEnabled(false);
}

void TF_Fretes_CTRC::Q_FretesDrawCell(TComponent*, TGridCell& Cell) {
  if (Cell.Selected) {
    Cell.TextColor = Qt::white;
    return;
  }
  const QString situacao = Cell.Value(QStringLiteral("SITUACAO")).toString();
  Cell.TextColor = situacao == QLatin1String("P") ? QColor(Qt::blue) : situacao == QLatin1String("I") ? QColor(Qt::black) : QColor(Qt::red);
}

bool TF_Fretes_CTRC::semSelecao() {
  if (DBGrid1->SelectedRowCount() > 0)
    return false;
  MessageDlg(kSelecione, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  return true;
}

std::vector<double> TF_Fretes_CTRC::fretesSelecionados() {
  std::vector<double> ids;
  DBGrid1->forEachSelected([&] { ids.push_back(Q_Fretes.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat()); });
  return ids;
}

void TF_Fretes_CTRC::executaBloco(const QString& bloco, double idFrete) {
  auto q = novaQuery(bloco);
  q->paramByName(QStringLiteral("id_frete_ctrc")).setAsFloat(idFrete);
  q->execSql();
}

void TF_Fretes_CTRC::abreEditor(bool novo) {
  // A fresh editor for each action, released afterwards.
  auto* editor = zorda::ui::create<TF_Fretes_CTRC_Detalhe>(this);
  zorda::data::Query* tabela = &Q_Fretes;
  try {
    if (novo)
      editor->NovoRegistro(tabela);
    else
      editor->AlteraRegistro(tabela);
  } catch (...) {
    editor->Free();
    throw;
  }
  editor->Free();
}

void TF_Fretes_CTRC::B_NovoClick(TComponent*) { abreEditor(true); }

void TF_Fretes_CTRC::B_AlteraClick(TComponent* Sender) {
  TF_EntryGrid2::B_AlteraClick(Sender);
  if (Q_Fretes.isActive() && !Q_Fretes.isEmpty())
    abreEditor(false);
}

void TF_Fretes_CTRC::B_ExcluiClick(TComponent* Sender) {
  TF_EntryGrid2::B_ExcluiClick(Sender);
  if (!B_Exclui->isEnabled())
    return;
  ExcluirFretes();
}

void TF_Fretes_CTRC::ExcluirFretes() {
  if (!confirma("Deseja excluir registro?"))
    return;
  // Only pending bills go: a printed or cancelled one has its invoice and titles in the books.
  QStringList outros;
  DBGrid1->forEachSelected([&] {
    if (Q_Fretes.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("P"))
      outros << Q_Fretes.fieldByName(QStringLiteral("NUMERO_CTRC")).asString();
  });
  if (!outros.isEmpty()) {
    MessageDlg(u("Somente fretes pendentes podem ser excluídos. Fretes selecionados em outra situação: ") + outros.join(QStringLiteral(", ")) +
                   u(". Nenhum frete foi excluído."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // A pending bill released for emission already has its invoice (and its titles), and its CT-e may
  // be authorised: deleting it would leave them tied to nothing. Read from the table, not the list,
  // since the release and the authorisation are written outside this screen.
  QStringList liberados;
  DBGrid1->forEachSelected([&] {
    auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"
                                      " AND (SEQUENCIAL_NOTA_FRETE IS NOT NULL OR NVL(SITUACAO_CTE, ' ') = 'A')"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(Q_Fretes.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat());
    q->open();
    if (q->field(0).asInteger() > 0)
      liberados << Q_Fretes.fieldByName(QStringLiteral("NUMERO_CTRC")).asString();
  });
  if (!liberados.isEmpty()) {
    MessageDlg(u("Fretes com nota fiscal gerada ou CT-e autorizado não podem ser excluídos. Fretes selecionados nessa condição: ") +
                   liberados.join(QStringLiteral(", ")) + u(". Nenhum frete foi excluído."),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  auto& banco = DataModule_Library->Database1;
  const std::vector<double> ids = fretesSelecionados();
  try {
    for (double id : ids) {
      if (!banco.inTransaction())
        banco.startTransaction();
      if (!Q_Fretes.locate(QStringLiteral("ID_FRETE_CTRC"), id))
        continue;
      Q_Fretes.deleteRecord();
      Q_Fretes.applyUpdates();
      banco.commit();
    }
  } catch (...) {
    if (banco.inTransaction())
      banco.rollback();
    Q_Fretes.cancelUpdates();
    throw;
  }
  Q_Fretes.commitUpdates();
}

bool TF_Fretes_CTRC::preparaTitulos() {
  gerarTituloConfig = RetornaConfig(QStringLiteral("GERAR_TITULO_FRETE_CTRC")).toInt();
  auto teste = [&](const char* sql) {
    auto q = novaQuery(QString::fromUtf8(sql));
    q->paramByName(QStringLiteral("ID_FRETE_CTRC")).setAsFloat(Q_Fretes.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat());
    q->open();
    return !q->isEmpty() && q->field(0).asInteger() > 0;
  };
  coligada = teste(sql::kVerificaColigada);
  terceiros = !coligada && teste(sql::kTerceiros);
  if (!(coligada || gerarTituloConfig == 1 || terceiros))
    return true;
  auto* dialogo = zorda::ui::create<TF_Fretes_CTRC_Titulo>(this, *this);
  bool segue = true;
  try {
    if (dialogo->ShowModal() != mrOk) {
      MessageDlg(u("Processo Cancelado!\rO frete não será impresso."), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      segue = false;
    } else if (objeto_custo.trimmed().isEmpty() && coligada && dialogo->incluiTituloPagar == 1) {
      MessageDlg(u("Objeto de custo do Titulo a Pagar/Nota Entrada não informado!\rO frete não será impresso."), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      segue = false;
    } else if ((!coligada || gerarTituloConfig == 1) && especie_cobranca_receber.trimmed().isEmpty()) {
      MessageDlg(u("Dados para o Titulo a Receber não informados!\rO frete não será impresso."), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      segue = false;
    }
  } catch (...) {
    dialogo->Free();
    throw;
  }
  dialogo->Free();
  return segue;
}

void TF_Fretes_CTRC::GeraNotaFretes(bool Liberacao) {
  const QDateTime agora = RetornaDataServidor();
  const bool pagar = (gerarTituloConfig == 1 || coligada) && !terceiros;
  const bool receber = (coligada && gerarTituloConfig == 1) || terceiros;
  // The numbers are checked before the first bill: a bad one would stop the loop half-way.
  // A cost object may be left empty (it goes as a typed null); an account may not.
  const auto numero = [](const QString& texto, const char* campo, bool exigido = false) -> QVariant {
    if (texto.trimmed().isEmpty() && !exigido)
      return QVariant();
    bool ok = false;
    const double v = texto.trimmed().toDouble(&ok);
    if (!ok) {
      MessageDlg(u("O campo %1 deve ser numérico!").arg(u(campo)), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
    return v;
  };
  QVariant ocPagar = 0.0, empPagar = 0.0, ocReceber = 0.0, empReceber = 0.0;
  if (pagar) {
    ocPagar = numero(objeto_custo, "Objeto de Custo do Título a Pagar");
    empPagar = numero(empenho_pagar, "Conta Contábil do Título a Pagar", true);
  }
  if (receber) {
    ocReceber = numero(objeto_custo_receber, "Objeto de Custo do Título a Receber");
    empReceber = numero(empenho_receber, "Conta Contábil do Título a Receber");
  }
  for (double id : fretesSelecionados()) {
    abreParametros();
    if (Q_Parametros.isEmpty() || Q_Parametros.fieldByName(QStringLiteral("FORNECEDOR_TITULO_FRETE")).asString().isEmpty()) {
      MessageBox(u("Fornecedor Nota/Título não Configurado!\rConfigure em Parâmetros Venda -> Aba Frete -> Entrada - CTRC"),
                 u("Atenção"), MB_ICONWARNING);
      return;
    }
    auto q = novaQuery(QLatin1String(sql::kGeraNota));
    const auto p = [&](const char* n) -> zorda::data::Param& { return q->paramByName(QLatin1String(n)); };
    p("id_frete_ctrc").setAsFloat(id);
    const auto numeroOuNulo = [](zorda::data::Param& par, const QVariant& v) {
      if (v.isNull()) {
        par.setDataType(zorda::data::FieldType::Float);
        par.clear();
      } else
        par.setAsFloat(v.toDouble());
    };
    if (pagar) {
      numeroOuNulo(p("objeto_custo_pagar"), ocPagar);
      numeroOuNulo(p("empenho_pagar"), empPagar);
      p("vencimento_pagar").setAsDateTime(gerarTituloConfig == 1 ? vencimento_pagar : agora);
      p("observacao").setAsString(observacao);
    } else {
      p("objeto_custo_pagar").setAsFloat(0);
      p("empenho_pagar").setAsFloat(0);
      p("vencimento_pagar").setAsDateTime(agora);
      p("observacao").setAsString(QString());
    }
    if (receber) {
      numeroOuNulo(p("objeto_custo_receber"), ocReceber);
      p("vencimento_receber").setAsDateTime(vencimento_receber);
      p("especie_cobranca_receber").setAsString(especie_cobranca_receber);
      p("observacao_receber").setAsString(observacao_receber);
      p("empenho_receber").setAsString(empenho_receber);
    } else {
      p("objeto_custo_receber").setAsFloat(0);
      p("vencimento_receber").setAsDateTime(agora);
      p("especie_cobranca_receber").setAsString(QStringLiteral("0"));
      p("observacao_receber").setAsString(QString());
      p("empenho_receber").setAsString(QStringLiteral("0"));
    }
    q->execSql();
    auto marca = novaQuery(Liberacao ? QStringLiteral("BEGIN UPDATE ZORDA_PEC.FRETE_CTRC SET LIBERADO = 1, SITUACAO_CTE = 'D'"
                                                      " WHERE ID_FRETE_CTRC = :id_frete_ctrc; COMMIT; END;")
                                     : QStringLiteral("BEGIN UPDATE ZORDA_PEC.FRETE_CTRC SET SITUACAO = 'I'"
                                                      " WHERE ID_FRETE_CTRC = :id_frete_ctrc; COMMIT; END;"));
    marca->paramByName(QStringLiteral("id_frete_ctrc")).setAsFloat(id);
    marca->execSql();
  }
}

void TF_Fretes_CTRC::B_PrintClick(TComponent* Sender) {
  objeto_custo.clear();
  observacao.clear();
  observacao_receber.clear();
  objeto_custo_receber.clear();
  especie_cobranca_receber.clear();
  empenho_receber.clear();
  vencimento_pagar = vencimento_receber = RetornaDataServidor();
  Imprimir = Sender == B_Print;
  if (semSelecao())
    return;
  if (Imprimir && !preparaTitulos())
    return;
  RDprint1.OpcoesPreview.Preview = !Imprimir;
  RDprint1.OpcoesPreview.BotaoImprimir = Imprimir ? zorda::printing::TStatBut::Ativo : zorda::printing::TStatBut::Inativo;
  if (Imprimir)
    GeraNotaFretes(false);
  const OrigemNomeLayout origem = OrigemNomeLayout::configuracao(QStringLiteral("imprime_ctrc"));
  if (!origem.le().isEmpty()) {
    // A client layout exported by the library, given the list; the list is not refreshed after it.
    ExecutaImpressao<PrintFamily::FreteCTRC>(
        origem,
        FalhaImpressao::erro(u("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!")),
        &F_Fretes_CTRC);
    return;
  }
  if (!impressaoFretes().layoutFrete) {
    FiltrarTipo();
    recusaTela("Emissão dos Fretes", "layout do CTRC");
  }
  impressaoFretes().layoutFrete(*this);
}

void TF_Fretes_CTRC::B_CancelaClick(TComponent*) {
  if (!confirma("Deseja Realmente Cancelar o CTRC ???"))
    return;
  if (semSelecao())
    return;
  for (double id : fretesSelecionados())
    executaBloco(QStringLiteral("BEGIN zorda_pec.pkg_frete_ctrc.cancela_frete(:id_frete_ctrc); COMMIT; END;"), id);
  FiltrarTipo();
}

void TF_Fretes_CTRC::B_LiberaClick(TComponent*) {
  if (semSelecao())
    return;
  if (!confirma("Deseja Voltar o Frete para a Situação Pendente ???"))
    return;
  for (double id : fretesSelecionados()) {
    executaBloco(QStringLiteral("BEGIN zorda_pec.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); COMMIT; END;"), id);
    executaBloco(QStringLiteral("BEGIN UPDATE ZORDA_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1"
                                " WHERE ID_FRETE_CTRC = :id_frete_ctrc; COMMIT; END;"),
                 id);
  }
  FiltrarTipo();
}

void TF_Fretes_CTRC::b_liberar_emissaoClick(TComponent*) {
  if (b_liberar_emissao->Caption() == u("Libera&r p/ Emissão")) {
    if (semSelecao())
      return;
    // Every selected bill needs its transported invoices before any of them is generated.
    QStringList semNotas;
    DBGrid1->forEachSelected([&] {
      auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID"));
      q->paramByName(QStringLiteral("ID")).setAsFloat(Q_Fretes.fieldByName(QStringLiteral("ID_FRETE_CTRC")).asFloat());
      q->open();
      if (q->field(0).asInteger() == 0)
        semNotas << Q_Fretes.fieldByName(QStringLiteral("NUMERO_CTRC")).asString();
    });
    if (!semNotas.isEmpty()) {
      MessageDlg(u("Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!"), TMsgDlgType::mtError,
                 TMsgDlgBtn::mbOK);
      return;
    }
    objeto_custo.clear();
    observacao.clear();
    observacao_receber.clear();
    objeto_custo_receber.clear();
    especie_cobranca_receber.clear();
    empenho_receber.clear();
    vencimento_pagar = vencimento_receber = RetornaDataServidor();
    if (!preparaTitulos())
      return;
    GeraNotaFretes(true);
    Q_Fretes.close();
    Q_Fretes.open();
    atualizaBotoes();
    return;
  }
  if (semSelecao())
    return;
  if (!confirma("Deseja Liberar o Frete para alteração ???"))
    return;
  for (double id : fretesSelecionados()) {
    auto q = novaQuery(QStringLiteral("SELECT SITUACAO_CTE FROM ZORDA_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :ID"));
    q->paramByName(QStringLiteral("ID")).setAsFloat(id);
    q->open();
    if (!q->isEmpty() && q->field(0).asString() == QLatin1String("A")) {
      MessageDlg(u("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      break;
    }
    executaBloco(QStringLiteral("BEGIN zorda_pec.pkg_frete_ctrc.desfazer_nota(:id_frete_ctrc); COMMIT; END;"), id);
    executaBloco(QStringLiteral("BEGIN UPDATE ZORDA_PEC.FRETE_CTRC SET SITUACAO = 'P', ALTERADO = 1, LIBERADO = 0"
                                " WHERE ID_FRETE_CTRC = :id_frete_ctrc; COMMIT; END;"),
                 id);
  }
  FiltrarTipo();
  Q_Fretes.close();
  Q_Fretes.open();
  atualizaBotoes();
}

void TF_Fretes_CTRC::SpeedButton1Click(TComponent*) {
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(u("É necessário selecionar o(s) fretes !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    DBGrid1->setFocus();
    return;
  }
  // The manifest list lives for this one action, hidden: its new-manifest action opens the editor.
  auto* manifestos = zorda::ui::create<TF_ManifestoCarga>(this);
  struct Libera {
    TF_ManifestoCarga* f;
    ~Libera() { f->Free(); }
  } libera{manifestos};
  manifestos->Q_Empresa.close();
  manifestos->Q_ManifestoCarga.close();
  manifestos->Q_Empresa.open();
  manifestos->DBLookupComboBox1->setKeyValue(empresaSelecionada());
  manifestos->AbreManifestos();
  manifestos->frete = true;
  manifestos->B_NovoClick(manifestos->B_Novo);
}

void TF_Fretes_CTRC::SpeedButton2Click(TComponent*) {
  if (DBGrid1->SelectedRowCount() == 0) {
    MessageDlg(u("É necessário selecionar o frete !"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    DBGrid1->setFocus();
    return;
  }
  if (!impressaoFretes().conferenciaManifesto)
    recusaTela("relatório de conferência do manifesto", "conferência do manifesto");
  impressaoFretes().conferenciaManifesto(*this);
}

}  // namespace zorda::transport::integrations
