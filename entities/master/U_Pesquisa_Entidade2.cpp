/*
 * Lets the user tick role types and reopens the entity list for them. Box i, entry i of kTipos and
 * the list's parameter tipo(i + 1) belong together, so the three orders must stay equal. OK first
 * reads the role keys through the dialog's own query, then binds them to the list's query and
 * reopens it, and last hands over to TFilter. Screen registration builds a list too, because the
 * dialog reaches the query through lista_.
 */
#include "entities/master/U_Pesquisa_Entidade2.h"

#include "entities/master/U_Entidade2.h"
#include "entities/master/U_Entidade2_sql.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::entities {

namespace {
// Caption and role-type column of each box, in the order of the list's :tipo1 ... :tipo9.
const std::pair<const char*, const char*> kTipos[] = {
    {"Assessor Pecuário", "Assessor"}, {"Cliente", "Cliente"},          {"Fornecedor", "Fornecedor"},
    {"Funcionário", "Funcionario"},    {"Pecuarista", "Pecuarista"},    {"Representante", "Representante"},
    {"Transportadora", "Transportadora"}, {"Cooperado", "Cooperado"}, {"Terceiro", "Terceiro"}};
}  // namespace

TF_Pesquisa_Entidade2::TF_Pesquisa_Entidade2(TComponent* owner, TF_Entidade2* lista)
    : TFilter(owner, QStringLiteral("F_Pesquisa_Entidade2")), lista_(lista) {
  setCaption(QStringLiteral("Pesquisa Entidade"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  Q_Tipo_Entidade.setConnection(&zorda::framework::DataModule_Library->Database1);
  Q_Tipo_Entidade.sql().setText(QString::fromUtf8(sql::kTipoEntidade));
  auto* layout = new QVBoxLayout(ClientArea);
  gbTipos = new TGroupBox(this, ClientArea, QStringLiteral("gbTipos"), QStringLiteral("Selecionar Entidades do Tipo:"));
  auto* caixas = new QVBoxLayout(gbTipos);
  for (size_t i = 0; i < tipos.size(); ++i) {
    tipos[i] = new TCheckBox(this, gbTipos, QStringLiteral("cb") + QLatin1String(kTipos[i].second), QString::fromUtf8(kTipos[i].first));
    tipos[i]->setChecked(true);
    caixas->addWidget(tipos[i]);
  }
  layout->addWidget(gbTipos);
}

void TF_Pesquisa_Entidade2::B_OKClick(TComponent* Sender) {
  // The dialog's own role-type query, opened with the nine codes before it is read.
  const std::pair<const char*, int> codigos[] = {
      {"CODIGO_TIPO_CLIENTE", 1},     {"CODIGO_TIPO_REPRESENTANTE", 2}, {"CODIGO_TIPO_FORNECEDOR", 3},
      {"CODIGO_TIPO_FUNCIONARIO", 7}, {"CODIGO_TIPO_ASSESSOR", 6},      {"CODIGO_TIPO_TRANSPORTADORA", 4},
      {"CODIGO_TIPO_PECUARISTA", 5},  {"CODIGO_TIPO_COOPERADO", 9},     {"CODIGO_TIPO_TERCEIRO", 10}};
  Q_Tipo_Entidade.close();
  // Bound by name, so this table's order is free and need not follow kTipos.
  for (const auto& [p, c] : codigos) Q_Tipo_Entidade.paramByName(QLatin1String(p)).setValue(c);
  Q_Tipo_Entidade.open();
  if (lista_) {
    auto& q = lista_->qryEntidades;
    q.close();
    for (size_t i = 0; i < tipos.size(); ++i) {
      const auto& chave = Q_Tipo_Entidade.fieldByName(QLatin1String(kTipos[i].second));
      // Index 1 is Cliente, so its key goes to tipo2 when the box is checked. An unchecked box or
      // a null key binds 0.0, which leaves none of the nine parameters with a value from an
      // earlier search.
      q.paramByName(QStringLiteral("tipo%1").arg(i + 1)).setValue(tipos[i]->Checked() && !chave.isNull() ? chave.asFloat() : 0.0);
    }
    q.open();
  }
  TFilter::B_OKClick(Sender);
}

namespace {

// The dialog over the list unseen, as the list's hidden button shows it.
const ScreenRegistration registro({QStringLiteral("TF_Pesquisa_Entidade2"), {}, {}, [](const QStringList&) {
                                     auto* lista = zorda::ui::create<TF_Entidade2>(TApplication::current());
                                     F_Entidade2 = lista;
                                     // The destructor frees the list even when ShowModal throws,
                                     // and clears the global first so that it does not point at a
                                     // freed form.
                                     struct Libera {
                                       TF_Entidade2* l;
                                       ~Libera() {
                                         F_Entidade2 = nullptr;
                                         l->Free();
                                       }
                                     } libera{lista};
                                     lista->F_Pesquisa_Entidade2->ShowModal();
                                   }});

}  // namespace

}  // namespace zorda::entities
