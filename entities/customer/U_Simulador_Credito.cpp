/*
 * Turns a requested value into an amount of a crop, keeping all inputs and results in the single
 * row of Campos, to which the editors are bound. Leaving the crop or the base date runs the whole
 * chain: value to quantity through one query, then quantity to hectares and kilograms through the
 * other. Leaving the quantity runs only the second half, so a typed quantity replaces the
 * calculated one. Each exit handler first pushes its editor's text into Campos, because the
 * calculations read the fields and not the editors.
 */
#include "entities/customer/U_Simulador_Credito.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"

#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;
using zorda::data::FieldType;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TF_Simulador_Credito::TF_Simulador_Credito(TComponent* owner) : TFilter(owner, QStringLiteral("F_Simulador_Credito")) {
  setCaption(t("Simulador de Crédito"));
  resize(480, 240);
  // The fields have to be defined before Campos.open(), and the editors and calculations below
  // find them by these names.
  const std::pair<const char*, FieldType> campos[] = {{"VALOR", FieldType::Float},      {"CODIGO_CULTURA", FieldType::Float},
                                                      {"DATA_BASE", FieldType::Date},   {"QUANTIDADE", FieldType::Float},
                                                      {"QUANTIDADE_HA", FieldType::Float}, {"QUANTIDADE_KG", FieldType::Float}};
  for (const auto& [nome, tipo] : campos)
    Campos.addField(tipo, QLatin1String(nome));
  Campos.open();
  Campos.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
  Campos.fieldByName(QStringLiteral("CODIGO_CULTURA")).setDisplayFormat(QStringLiteral("0"));
  Campos.fieldByName(QStringLiteral("QUANTIDADE")).setDisplayFormat(QStringLiteral("0"));
  Campos.fieldByName(QStringLiteral("QUANTIDADE_HA")).setDisplayFormat(QStringLiteral("0"));
  Campos.fieldByName(QStringLiteral("QUANTIDADE_KG")).setDisplayFormat(QStringLiteral("#,0.000;-#,0.000;#,0.000"));
  // Creates the one row and leaves it in insert state, ready for values; FormShow relies on this.
  Campos.append();
  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(&dsCampos);
    e->setDataField(QLatin1String(campo));
    // Hectares and kilograms are results only: they refuse typing and are skipped by Tab and by
    // mouse clicks.
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  edValor = edit("edValor", "VALOR");
  edCultura = edit("edCultura", "CODIGO_CULTURA");
  sbCultura = new TSpeedButton(this, ClientArea, QStringLiteral("sbCultura"), QStringLiteral("..."));
  lbCultura = new TLabel(this, ClientArea, QStringLiteral("lbCultura"), QStringLiteral("-"));
  edDataBase = edit("edDataBase", "DATA_BASE");
  edQuantidade = edit("edQuantidade", "QUANTIDADE");
  lbUnidade = new TLabel(this, ClientArea, QStringLiteral("lbUnidade"), QString());
  edQuantidadeHA = edit("edQuantidadeHA", "QUANTIDADE_HA", true);
  edQuantidadeKG = edit("edQuantidadeKG", "QUANTIDADE_KG", true);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Valor Solicitado")), 0, 0);
  g->addWidget(edValor, 0, 1);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Tipo Garantia")), 1, 0);
  g->addWidget(edCultura, 1, 1);
  g->addWidget(sbCultura, 1, 2);
  g->addWidget(lbCultura, 1, 3);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Data Base")), 2, 0);
  g->addWidget(edDataBase, 2, 1);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Quantidade")), 3, 0);
  g->addWidget(edQuantidade, 3, 1);
  g->addWidget(lbUnidade, 3, 2);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("HA")), 4, 0);
  g->addWidget(edQuantidadeHA, 4, 1);
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("KG")), 5, 0);
  g->addWidget(edQuantidadeKG, 5, 1);

  Q_Calculo_Quantidade.setConnection(&DataModule_Library->Database1);
  // The user enters CODIGO_CULTURA while the conversion takes ID_CULTURA, so the crop's row
  // supplies the ID along with its unit. A code that matches no crop gives no row rather than an
  // error.
  Q_Calculo_Quantidade.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ ZORDA_AGR.PKG_CPR.CONVERTE_VALOR_UNIDADE(C.ID_CULTURA, :valor, :data_base) QUANTIDADE, C.CODIGO_UNIDADE_MEDIDA"
      " FROM ZORDA_AGR.CULTURA C WHERE C.CODIGO_CULTURA = :codigo_cultura"));
  Q_Calculo_Conversao.setConnection(&DataModule_Library->Database1);
  // A null or zero average yield gives 0 hectares instead of a division by zero; hectares are
  // rounded to whole numbers, kilograms are not.
  Q_Calculo_Conversao.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ CASE WHEN NVL(C.MEDIA_PRODUTIVIDADE_HA, 0) = 0 THEN 0 ELSE ROUND(:quantidade / C.MEDIA_PRODUTIVIDADE_HA) END"
      " QUANTIDADE_HA, :quantidade * C.FATOR_CONVERSAO_KG QUANTIDADE_KG FROM ZORDA_AGR.CULTURA C WHERE C.CODIGO_CULTURA = :codigo_cultura"));

  edCultura->OnExit = [this](TComponent* s) { edCulturaExit(s); };
  edCultura->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3) {
      // Clearing the key marks it as handled, so F3 does nothing beyond opening the search.
      Key = 0;
      sbCultura->Click();
    }
  };
  edDataBase->OnExit = [this](TComponent* s) { edDataBaseExit(s); };
  edQuantidade->OnExit = [this](TComponent* s) { edQuantidadeExit(s); };
  sbCultura->OnClick = [this](TComponent* s) { sbCulturaClick(s); };
}

// The editors point to dsCampos, a member destroyed as soon as this body ends, so the components
// are released first, while it still exists.
TF_Simulador_Credito::~TF_Simulador_Credito() { destroyComponents(); }

void TF_Simulador_Credito::FormShow(TComponent* Sender) {
  TFilter::FormShow(Sender);
  // On the first show the row is still in insert state from the constructor and takes values as it
  // is; edit() is needed only once it has gone back to Browse.
  if (Campos.state() == DataSetState::Browse)
    Campos.edit();
  // Each show starts from the caller's valor and the server's date, overwriting what was in both
  // fields. The crop and the quantities are not touched here, and nothing is calculated until a
  // field is left.
  Campos.fieldByName(QStringLiteral("VALOR")).setValue(valor);
  Campos.fieldByName(QStringLiteral("DATA_BASE")).setValue(RetornaDataServidor().date());
}

void TF_Simulador_Credito::B_OKClick(TComponent* Sender) {
  // OK may come while edValor still has the focus, so its text is pushed into the field before
  // being read. valor is set before the base handler runs, so it is already current for whatever
  // that handler does.
  edValor->UpdateRecord();
  valor = Campos.fieldByName(QStringLiteral("VALOR")).asFloat();
  TFilter::B_OKClick(Sender);
}

void TF_Simulador_Credito::sbCulturaClick(TComponent*) {
  TCampoCodigo::Foca(edCultura);
  const QVariant v = F_PesquisaGlobal5->Open(
      t("SELECT /*PRG#4358*/ CODIGO_CULTURA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_AGR.CULTURA ORDER BY CODIGO_CULTURA"), 1, 2, 1,
      pgWordSearch);
  if (!v.isValid() || v.isNull())
    return;
  Campos.fieldByName(QStringLiteral("CODIGO_CULTURA")).setValue(v);
  // Called directly so that the description and quantities follow the chosen crop at once, without
  // waiting for the focus to leave edCultura.
  edCulturaExit(edCultura);
}

void TF_Simulador_Credito::edCulturaExit(TComponent*) {
  edCultura->UpdateRecord();
  const QVariant codigo = Campos.fieldByName(QStringLiteral("CODIGO_CULTURA")).value();
  // An empty code skips the lookup, and an unknown one finds no description; either way the label
  // is blanked instead of keeping the previous crop's name.
  const QVariant descricao =
      codigo.isNull() ? QVariant()
                      : RetornaValor(QStringLiteral("ZORDA_AGR.CULTURA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CULTURA"), QString(), codigo);
  lbCultura->setCaption(descricao.isNull() ? QString() : descricao.toString());
  CalculaQuantidade();
}

void TF_Simulador_Credito::edDataBaseExit(TComponent*) {
  edDataBase->UpdateRecord();
  CalculaQuantidade();
}

// Does not go back to the value: the typed quantity stands until the crop or the base date is left
// again, when CalculaQuantidade overwrites it.
void TF_Simulador_Credito::edQuantidadeExit(TComponent*) {
  edQuantidade->UpdateRecord();
  CalculaConversao();
}

// A failure of the conversion (no price at the base date) propagates; the fields keep their values.
void TF_Simulador_Credito::CalculaQuantidade() {
  const auto& f = [this](const char* c) -> zorda::data::Field& { return Campos.fieldByName(QLatin1String(c)); };
  // Closed first so that open() runs the query again with the new parameters.
  Q_Calculo_Quantidade.close();
  Q_Calculo_Quantidade.paramByName(QStringLiteral("valor")).setValue(f("VALOR").asFloat());
  Q_Calculo_Quantidade.paramByName(QStringLiteral("data_base")).setValue(f("DATA_BASE").value());
  Q_Calculo_Quantidade.paramByName(QStringLiteral("codigo_cultura")).setValue(f("CODIGO_CULTURA").asFloat());
  Q_Calculo_Quantidade.open();
  // Without a crop row the quantity becomes 0 and the unit blank, so no result of an earlier crop
  // stays on screen.
  f("QUANTIDADE").setValue(Q_Calculo_Quantidade.isEmpty() ? 0.0 : Q_Calculo_Quantidade.fieldByName(QStringLiteral("QUANTIDADE")).asFloat());
  lbUnidade->setCaption(Q_Calculo_Quantidade.isEmpty() ? QString()
                                                       : Q_Calculo_Quantidade.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).asString());
  // Has to follow the assignment above, because CalculaConversao takes the quantity from Campos.
  CalculaConversao();
  Q_Calculo_Quantidade.close();
}

// Works from the QUANTIDADE field, whether calculated or typed. For 1000 units of a crop with an
// average yield of 60 per hectare and a factor of 60 kg, 1000 / 60 = 16.67 rounds to 17 hectares
// and 1000 * 60 gives 60000 kg.
void TF_Simulador_Credito::CalculaConversao() {
  const auto& f = [this](const char* c) -> zorda::data::Field& { return Campos.fieldByName(QLatin1String(c)); };
  Q_Calculo_Conversao.close();
  Q_Calculo_Conversao.paramByName(QStringLiteral("quantidade")).setValue(f("QUANTIDADE").asFloat());
  Q_Calculo_Conversao.paramByName(QStringLiteral("codigo_cultura")).setValue(f("CODIGO_CULTURA").asFloat());
  Q_Calculo_Conversao.open();
  // As with the quantity, a missing crop row sets both results to 0.
  f("QUANTIDADE_HA").setValue(Q_Calculo_Conversao.isEmpty() ? 0.0 : Q_Calculo_Conversao.fieldByName(QStringLiteral("QUANTIDADE_HA")).asFloat());
  f("QUANTIDADE_KG").setValue(Q_Calculo_Conversao.isEmpty() ? 0.0 : Q_Calculo_Conversao.fieldByName(QStringLiteral("QUANTIDADE_KG")).asFloat());
  Q_Calculo_Conversao.close();
}

}  // namespace zorda::entities
