#include "transport/integrations/U_Frete_CTRC_Nota.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::transport::integrations {

using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_Frete_CTRC_Nota> F_Frete_CTRC_Nota;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The own invoices that can be carried: authorised, or issued in contingency.
const char* const kNotasProprias =
    "SELECT NF.NUMERO_DOCUMENTO \"Nota Saida\", NF.SERIE \"Série\", NF.DATA_EMISSAO \"Data Emissão\","
    " NF.CHAVE_ACESSO \"Chave de Acesso\", NS.SEQUENCIAL_NOTA_SAIDA \"Sequencial\""
    " FROM ZORDA_NFE.NOTA_FISCAL NF JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
    " WHERE (NF.SITUACAO = 'A' OR NF.FORMA_EMISSAO = 2)";

}  // namespace

TF_Frete_CTRC_Nota::TF_Frete_CTRC_Nota(TComponent* owner) : TF_DetailGrid2(owner, QStringLiteral("F_Frete_CTRC_Nota")) {
  setCaption(u("Frete CTRC - Notas Fiscais Transportadas"));
  resize(640, 420);
  auto* corpo = new QVBoxLayout(ClientArea);
  RG_Especie = new TDBRadioGroup(this, ClientArea, QStringLiteral("RG_Especie"), u("  Espécie  "));
  RG_Especie->setItems({QStringLiteral("NFe"), QStringLiteral("NF Modelo 1A")});
  RG_Especie->Values = {QStringLiteral("55"), QStringLiteral("1A")};
  RG_Especie->setDataSource(&DS_Nota);
  RG_Especie->setDataField(QStringLiteral("MODELO_NF"));
  corpo->addWidget(RG_Especie);

  const auto edita = [&](QWidget* pai, const char* coluna, const char* nome) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&DS_Nota);
    e->setDataField(QLatin1String(coluna));
    return e;
  };
  Panel_Modelo1A = new TPanel(this, ClientArea, QStringLiteral("Panel_Modelo1A"));
  auto* g1 = new QGridLayout(Panel_Modelo1A);
  const std::pair<const char*, const char*> modelo1A[] = {
      {"Data Emissão", "DATA_EMISSAO"},         {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
      {"Série", "SERIE"},                       {"Documento", "NUMERO_DOCUMENTO"},
      {"BC Cálculo ICMS", "BASE_CALCULO_ICMS"}, {"ICMS", "VALOR_ICMS"},
      {"BC Cálculo ICMS ST", "BASE_CALCULO_ICMS_ST"}, {"ICMS ST", "VALOR_ICMS_ST"},
      {"Total Produtos", "VALOR_PRODUTOS"},     {"Total NF", "VALOR_TOTAL_NF"}};
  int linha = 0;
  for (const auto& [caption, coluna] : modelo1A) {
    g1->addWidget(new TLabel(this, Panel_Modelo1A, QString(), u(caption)), linha / 2, (linha % 2) * 2);
    TDBEdit* e = edita(Panel_Modelo1A, coluna, (QByteArray("E1A_") + coluna).constData());
    campos1A_.insert(QLatin1String(coluna), e);
    g1->addWidget(e, linha / 2, (linha % 2) * 2 + 1);
    ++linha;
  }
  corpo->addWidget(Panel_Modelo1A);

  Panel_NFe = new TPanel(this, ClientArea, QStringLiteral("Panel_NFe"));
  auto* gn = new QVBoxLayout(Panel_NFe);
  CB_NotaPropria = new TDBCheckBox(this, Panel_NFe, QStringLiteral("CB_NotaPropria"), u("Nota Fiscal Própria"));
  CB_NotaPropria->ValueChecked = QStringLiteral("1");
  CB_NotaPropria->ValueUnchecked = QStringLiteral("0");
  CB_NotaPropria->setDataSource(&DS_Nota);
  CB_NotaPropria->setDataField(QStringLiteral("NOTA_FISCAL_PROPRIA"));
  gn->addWidget(CB_NotaPropria);
  Panel_Propria = new TPanel(this, Panel_NFe, QStringLiteral("Panel_Propria"));
  auto* gp = new QHBoxLayout(Panel_Propria);
  gp->addWidget(new TLabel(this, Panel_Propria, QString(), u("Nota Saída")));
  E_NotaSaida = edita(Panel_Propria, "NUMERO_DOCUMENTO", "E_NotaSaida");
  gp->addWidget(E_NotaSaida);
  b_nota_saida = new TSpeedButton(this, Panel_Propria, QStringLiteral("b_nota_saida"), QStringLiteral("..."));
  gp->addWidget(b_nota_saida);
  lbChaveAcesso = new TLabel(this, Panel_Propria, QStringLiteral("lbChaveAcesso"));
  gp->addWidget(lbChaveAcesso, 1);
  gn->addWidget(Panel_Propria);
  Panel_Terceiros = new TPanel(this, Panel_NFe, QStringLiteral("Panel_Terceiros"));
  auto* gt = new QHBoxLayout(Panel_Terceiros);
  gt->addWidget(new TLabel(this, Panel_Terceiros, QString(), QStringLiteral("Chave Acesso NFe")));
  E_ChaveAcesso = edita(Panel_Terceiros, "CHAVE_ACESSO_NFE", "E_ChaveAcesso");
  gt->addWidget(E_ChaveAcesso, 1);
  gn->addWidget(Panel_Terceiros);
  corpo->addWidget(Panel_NFe);
  corpo->addStretch();
  FirstTabField = RG_Especie;

  RG_Especie->OnClick = [this](TComponent*) {
    if (!MainTable || !MainTable->isActive())
      return;
    // The chosen item (its value reaches the field after this handler): a change of species starts
    // the document over.
    const QString especie = RG_Especie->Values.value(RG_Especie->ItemIndex());
    if (especie != especieMostrada_)
      LimparCampos();
    MostraPaineis(especie);
  };
  CB_NotaPropria->OnClick = [this](TComponent*) { MostraPaineis(); };
  b_nota_saida->OnClick = [this](TComponent* s) { b_nota_saidaClick(s); };
  E_NotaSaida->OnExit = [this](TComponent*) { NotaSaidaExit(); };
}

TF_Frete_CTRC_Nota::~TF_Frete_CTRC_Nota() {
  if (MainTable)
    MainTable->beforePost = nullptr;
  destroyComponents();
  if (F_Frete_CTRC_Nota == this)
    F_Frete_CTRC_Nota = nullptr;
}

zorda::data::Field& TF_Frete_CTRC_Nota::f(const char* coluna) const { return MainTable->fieldByName(QLatin1String(coluna)); }

void TF_Frete_CTRC_Nota::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  DS_Nota.setDataSet(MainTable);
  MainTable->beforePost = [this](zorda::data::DataSet&) { ValidaNota(); };
  if (MainTable->state() == DataSetState::Insert) {
    f("MODELO_NF").setAsString(QStringLiteral("55"));
    f("NOTA_FISCAL_PROPRIA").setAsInteger(1);
    f("ID_FRETE_CTRC_NOTA").setAsFloat(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_FRETE_CTRC_NOTA")));
    f("ID_FRETE_CTRC").setAsFloat(idFrete);
  }
  lbChaveAcesso->setCaption(f("CHAVE_ACESSO_NFE").asString());
  MostraPaineis();
}

void TF_Frete_CTRC_Nota::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_DetailGrid2::FormClose(Sender, Action);
  if (Action == TCloseAction::caNone)
    return;
  if (MainTable)
    MainTable->beforePost = nullptr;
  if (aoFechar)
    aoFechar();
}

void TF_Frete_CTRC_Nota::MostraPaineis(const QString& especie) {
  if (!MainTable || !MainTable->isActive())
    return;
  especieMostrada_ = especie.isNull() ? f("MODELO_NF").asString() : especie;
  const bool modelo1A = especieMostrada_ == QLatin1String("1A");
  Panel_Modelo1A->setVisible(modelo1A);
  Panel_NFe->setVisible(!modelo1A);
  const bool propria = f("NOTA_FISCAL_PROPRIA").asInteger() == 1;
  Panel_Propria->setVisible(!modelo1A && propria);
  Panel_Terceiros->setVisible(!modelo1A && !propria);
}

void TF_Frete_CTRC_Nota::LimparCampos() {
  for (const char* c : {"DATA_EMISSAO", "CODIGO_NATUREZA_OPERACAO", "NUMERO_DOCUMENTO", "CHAVE_ACESSO_NFE", "SERIE", "BASE_CALCULO_ICMS",
                        "BASE_CALCULO_ICMS_ST", "VALOR_ICMS", "VALOR_ICMS_ST", "VALOR_PRODUTOS", "VALOR_TOTAL_NF"})
    f(c).clear();
  lbChaveAcesso->setCaption(QString());
}

void TF_Frete_CTRC_Nota::b_nota_saidaClick(TComponent*) {
  E_NotaSaida->setFocus(Qt::OtherFocusReason);
  const QVariant r = F_PesquisaGlobal2->Open(u(kNotasProprias), 5, 1, 1, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  f("SEQUENCIAL_NOTA_SAIDA").setValue(r);
  auto q = novaQuery(QStringLiteral("SELECT NOTA_SAIDA FROM ZORDA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :S"));
  q->paramByName(QStringLiteral("S")).setValue(r);
  q->open();
  f("NUMERO_DOCUMENTO").setValue(q->isEmpty() ? QVariant() : q->field(0).asVariant());
  NotaSaidaExit();
}

void TF_Frete_CTRC_Nota::NotaSaidaExit() {
  const QString texto = E_NotaSaida->Text().trimmed();
  bool ok = false;
  const qlonglong numero = texto.toLongLong(&ok);
  if (!ok)
    throw Error(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
  // The key of the first NF-e of that number, whatever its series or company.
  auto q = novaQuery(QStringLiteral("SELECT CHAVE_ACESSO FROM ZORDA_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = :N ORDER BY ID_NOTA_FISCAL"));
  q->paramByName(QStringLiteral("N")).setAsFloat(double(numero));
  q->open();
  const QString chave = q->isEmpty() ? QString() : q->field(0).asString();
  f("CHAVE_ACESSO_NFE").setAsString(chave);
  lbChaveAcesso->setCaption(chave);
}

void TF_Frete_CTRC_Nota::ValidaNota() {
  if (f("MODELO_NF").asString() == QLatin1String("1A"))
    f("NOTA_FISCAL_PROPRIA").setAsInteger(0);
  auto q = novaQuery(QStringLiteral(
      "SELECT MODELO_NF, CASE WHEN MODELO_NF = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END MODELO_DESCRICAO"
      " FROM ZORDA_PEC.FRETE_CTRC_NOTA WHERE ID_FRETE_CTRC = :ID ORDER BY ID_FRETE_CTRC_NOTA"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(f("ID_FRETE_CTRC").asFloat());
  q->open();
  if (q->isEmpty() || q->field(0).asString() == f("MODELO_NF").asString())
    return;
  MessageDlg(u("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) cadastras com a espécie ") +
                 q->field(1).asString() + u("!\rSomente é possível inserir notas com a mesma espécie."),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Abort();
}

}  // namespace zorda::transport::integrations
