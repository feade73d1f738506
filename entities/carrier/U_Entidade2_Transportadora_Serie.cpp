/*
 * Builds the edit form for one series row: the constructor binds its edits to the data source it
 * is given, so they work on that data set's current row and no value is copied by hand. FormShow
 * then adapts the form to the carrier row and closes the out-of-state series when the carrier does
 * not use it. A company is typed or picked from a search, and both ways end in edtNomeEmpresaExit,
 * which refreshes the company name. The data source and the carrier data set are kept as plain
 * pointers, so both must outlive the form's use.
 */
#include "entities/carrier/U_Entidade2_Transportadora_Serie.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/U_ZORDA.h"

#include <QApplication>
#include <QGridLayout>
#include <QPalette>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

LibraryGlobal<TF_Entidade2_Transportadora_Serie> F_Entidade2_Transportadora_Serie;

TF_Entidade2_Transportadora_Serie::TF_Entidade2_Transportadora_Serie(TComponent* owner, zorda::data::DataSource* ds,
                                                                     zorda::data::DataSet* transportadora)
    : TF_DetailGrid5(owner, QStringLiteral("F_Entidade2_Transportadora_Serie")), ds_(ds), transportadora_(transportadora) {
  setCaption(QString::fromUtf8("Detalhes Configuração por Empresa"));
  // A refused save undoes only this dialog's work, never what the carrier form wrote before.
  preservaTransacaoChamador = true;
  auto* g = new QGridLayout(ClientArea);
  // A display-only edit also gives up keyboard focus, so Tab passes over it.
  const auto edit = [&](const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto rotulo = [&](const char* texto) { return new TLabel(this, ClientArea, QString(), QString::fromUtf8(texto)); };
  edtCodigo = edit("edtCodigo", "SEQUENCIAL_TRANSPORTADORA_CTE", true);
  g->addWidget(rotulo("Código"), 0, 0);
  g->addWidget(edtCodigo, 0, 1);
  edtEmpresa = edit("edtEmpresa", "CODIGO_EMPRESA");
  SpeedButton3 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton3"), QStringLiteral("..."));
  edtRazaoSocial = edit("edtRazaoSocial", "RAZAO_SOCIAL", true);
  g->addWidget(rotulo("Empresa"), 1, 0);
  g->addWidget(edtEmpresa, 1, 1);
  g->addWidget(SpeedButton3, 1, 2);
  g->addWidget(edtRazaoSocial, 1, 3);
  edtSerie = edit("edtSerie", "SERIE_TRANSPORTE");
  edtSerieForaEstado = edit("edtSerieForaEstado", "SERIE_TRANSPORTE_FORA_ESTADO");
  edtMDFE = edit("edtMDFE", "SERIE_MDFE");
  // Rows 0 and 1 are taken, so the three series land on rows 2, 3 and 4, and linha ends at 5 for
  // the stretch row.
  int linha = 2;
  for (auto [texto, e] : std::initializer_list<std::pair<const char*, TDBEdit*>>{
           {"Série", edtSerie}, {"Série Fora do Estado", edtSerieForaEstado}, {"Série MDFE", edtMDFE}}) {
    e->setMaxLength(3);
    g->addWidget(rotulo(texto), linha, 0);
    g->addWidget(e, linha++, 1);
  }
  g->setRowStretch(linha, 1);
  FirstTabField = edtEmpresa;
  SpeedButton3->OnClick = [this](TComponent* s) { SpeedButton3Click(s); };
  edtEmpresa->OnExit = [this](TComponent* s) { edtNomeEmpresaExit(s); };
  edtMDFE->OnExit = [this](TComponent* s) { edtMDFEExit(s); };
}

TF_Entidade2_Transportadora_Serie::~TF_Entidade2_Transportadora_Serie() {
  // Cleared only when the global still points at this instance, so another instance stays
  // registered.
  if (F_Entidade2_Transportadora_Serie == this)
    F_Entidade2_Transportadora_Serie = nullptr;
}

void TF_Entidade2_Transportadora_Serie::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Only the exact text "1" turns the out-of-state series on; null or another value closes the
  // edit.
  const bool foraEstado = transportadora_->fieldByName(QStringLiteral("UTILIZA_SERIE_TRAN_FORA_ESTADO")).asString() == QLatin1String("1");
  edtSerieForaEstado->setEnabled(foraEstado);
  QPalette p = edtSerieForaEstado->palette();
  p.setColor(QPalette::Base, foraEstado ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
  edtSerieForaEstado->setPalette(p);
  auto& q = *ds_->dataSet();
  // Done in Edit only: an existing row loses a series the carrier no longer uses.
  if (!foraEstado && q.state() == DataSetState::Edit)
    q.fieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).clear();
  // Run by hand so the alignment fits the row just loaded.
  edtMDFEExit(edtMDFE);
}

void TF_Entidade2_Transportadora_Serie::SpeedButton3Click(TComponent*) {
  TCampoCodigo::Foca(edtEmpresa);
  const QVariant r = F_PesquisaGlobal5->Open(
      QString::fromUtf8(" select codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from zorda_fis.empresa "), 1, 2, 1,
      pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  TCampoCodigo::Escreve(*ds_->dataSet(), QStringLiteral("CODIGO_EMPRESA"), r);
  // Picking from the search writes the field directly, so the name lookup is called here.
  edtNomeEmpresaExit(edtEmpresa);
}

void TF_Entidade2_Transportadora_Serie::edtNomeEmpresaExit(TComponent*) {
  auto& q = *ds_->dataSet();
  // In browse nothing is written, so just tabbing through leaves the row alone.
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    return;
  q.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.Empresa"), QStringLiteral("Razao_Social"), QStringLiteral("Codigo_Empresa"), QString(),
                             q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()));
}

void TF_Entidade2_Transportadora_Serie::edtMDFEExit(TComponent*) {
  // Reads the field, not the edit's text: a filled series aligns right, a null one left.
  const bool preenchida = !ds_->dataSet()->fieldByName(QStringLiteral("SERIE_MDFE")).isNull();
  edtMDFE->setAlignment(preenchida ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace zorda::entities
