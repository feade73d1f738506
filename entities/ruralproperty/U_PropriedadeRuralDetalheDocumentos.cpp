/*
 * Builds the edit window for one document on top of the owner form's DS_Documentos, so what is
 * typed goes into the current row of that form's Q_Documentos and no copy is kept here. Two
 * catalogue queries feed the type and subtype lists, the second reopened for the type in use.
 * tipoLembrado_ holds the last type handled and tells a real change from a mere exit. FormShow
 * reads the dataset's state, so an insert has to be started before the form is shown. The bytes of
 * a chosen PDF bypass the dataset and reach the table through a separate UPDATE.
 */
#include "entities/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"

#include "entities/ruralproperty/U_PropriedadeRuralDetalhe.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
// 32 MiB, that is 33,554,432 bytes. The check uses a strict comparison, so a file of exactly this
// size is still accepted.
constexpr qint64 kTamanhoMaximoPdf = 32 * 1024 * 1024;
}  // namespace

TF_PropriedadeRuralDetalheDocumentos::TF_PropriedadeRuralDetalheDocumentos(TF_PropriedadeRuralDetalhe* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_PropriedadeRuralDetalheDocumentos")), propriedade_(owner) {
  setCaption(QStringLiteral("Documentos Propriedade Rural"));
  preservaTransacaoChamador = true;
  resize(560, 300);
  auto* banco = &DataModule_Library->Database1;
  Q_Tipo.setConnection(banco);
  Q_Tipo.sql().setText(QStringLiteral("SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ZORDA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO"
                                      " ORDER BY CODIGO"));
  // Depends on the CODIGO_TIPO parameter, so it is opened through abreSubTipos and not on its own.
  Q_SubTipo.setConnection(banco);
  Q_SubTipo.sql().setText(QStringLiteral("SELECT CODIGO, CODIGO || ' - ' || DESCRICAO DESCRICAO FROM ZORDA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO"
                                         " WHERE CODIGO_TIPO = :CODIGO_TIPO ORDER BY CODIGO"));
  zorda::data::DataSource* ds = &owner->DS_Documentos;
  auto* v = new QVBoxLayout(ClientArea);
  pnlComponentes = new TPanel(this, ClientArea, QStringLiteral("pnlComponentes"));
  v->addWidget(pnlComponentes);
  auto* g = new QGridLayout(pnlComponentes);
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, pnlComponentes, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  // Two sources meet here: ds is the document row that receives the chosen CODIGO, fonte is the
  // catalogue that supplies the rows to choose from. The list shows the code and description
  // joined, while the row stores the code alone.
  const auto lista = [&](const char* nome, const char* campo, zorda::data::DataSource* fonte) {
    auto* c = new TDBLookupComboBox(this, pnlComponentes, QLatin1String(nome));
    c->setDataSource(ds);
    c->setDataField(QLatin1String(campo));
    c->KeyField = QStringLiteral("CODIGO");
    c->ListField = QStringLiteral("DESCRICAO");
    c->setListSource(fonte);
    return c;
  };
  const auto rotulo = [&](const char* texto) { return new TLabel(this, pnlComponentes, QString(), t(texto)); };
  int l = 0;
  txtID = new TDBText(this, pnlComponentes, QStringLiteral("txtID"));
  txtID->setDataSource(ds);
  txtID->setDataField(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS"));
  g->addWidget(rotulo("Código"), l, 0);
  g->addWidget(txtID, l++, 1);
  edtDescricao = edit("edtDescricao", "DESCRICAO");
  g->addWidget(rotulo("Descrição"), l, 0);
  g->addWidget(edtDescricao, l++, 1, 1, 2);
  cmbTipo = lista("cmbTipo", "TIPO", &DS_Tipo);
  g->addWidget(rotulo("Tipo"), l, 0);
  g->addWidget(cmbTipo, l++, 1, 1, 2);
  cmbSubTipo = lista("cmbSubTipo", "SUB_TIPO", &DS_SubTipo);
  g->addWidget(rotulo("SubTipo"), l, 0);
  g->addWidget(cmbSubTipo, l++, 1, 1, 2);
  edtDataValidade = new TDBDateEdit(this, pnlComponentes, QStringLiteral("edtDataValidade"));
  edtDataValidade->setDataSource(ds);
  edtDataValidade->setDataField(QStringLiteral("DATA_VALIDADE"));
  g->addWidget(rotulo("Data Validade"), l, 0);
  g->addWidget(edtDataValidade, l++, 1);
  edtNumero = edit("edtNumero", "NUMERO");
  g->addWidget(rotulo("Número"), l, 0);
  g->addWidget(edtNumero, l++, 1);
  edtArquivo = edit("edtArquivo", "NOME_ARQUIVO");
  // The name is written by btnArquivoClick together with the file's content; typing over it would
  // leave a name that no longer matches the stored PDF.
  edtArquivo->setReadOnly(true);
  btnArquivo = new TSpeedButton(this, pnlComponentes, QStringLiteral("btnArquivo"), QStringLiteral("..."));
  btnArquivo->OnClick = [this](TComponent* s) { btnArquivoClick(s); };
  g->addWidget(rotulo("Arquivo"), l, 0);
  g->addWidget(edtArquivo, l, 1);
  g->addWidget(btnArquivo, l++, 2);
  // Closing the drop-down and leaving the control both run the same handler. After a choice the
  // second call finds the type equal to tipoLembrado_ and returns, so the subtype the user picked
  // meanwhile is not reset.
  cmbTipo->OnExit = [this](TComponent* s) { cmbTipoExit(s); };
  cmbTipo->OnCloseUp = [this](TComponent* s) { cmbTipoExit(s); };
  FirstTabField = edtDescricao;
}

// Closes the query before binding the new type, because the rows of the former type stay in it
// until it is reopened. The combo is refreshed last, when the new rows are there to be read.
void TF_PropriedadeRuralDetalheDocumentos::abreSubTipos(const QVariant& tipo) {
  Q_SubTipo.close();
  Q_SubTipo.paramByName(QStringLiteral("CODIGO_TIPO")).setValue(tipo);
  Q_SubTipo.open();
  cmbSubTipo->refreshList();
}

void TF_PropriedadeRuralDetalheDocumentos::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  auto& d = propriedade_->Q_Documentos;
  // Taken before anything is changed, so that cmbTipoExit compares against the type the row had
  // when the form opened.
  tipoLembrado_ = d.fieldByName(QStringLiteral("TIPO")).value();
  Q_Tipo.close();
  Q_Tipo.open();
  cmbTipo->refreshList();
  abreSubTipos(tipoLembrado_);
  bool habilita = true;
  // A new document starts with the lowest type code, the first row of the ordered catalogue. The
  // type is read back from the field and the subtypes are opened again for it; with an empty
  // catalogue the row keeps what it had.
  if (d.state() == DataSetState::Insert) {
    if (!Q_Tipo.isEmpty()) {
      Q_Tipo.first();
      d.fieldByName(QStringLiteral("TIPO")).setValue(Q_Tipo.fieldByName(QStringLiteral("CODIGO")).value());
      tipoLembrado_ = d.fieldByName(QStringLiteral("TIPO")).value();
      abreSubTipos(tipoLembrado_);
    }
  } else
    habilita = d.fieldByName(QStringLiteral("ID_INTEGRACAO")).asFloat() == 0;
  // The search descends through the whole panel, so labels, edits and the file button are switched
  // together, in both directions: the same form instance may show a locked document and then an
  // editable one.
  for (QWidget* w : pnlComponentes->findChildren<QWidget*>())
    w->setEnabled(habilita);
  cmbTipo->setEnabled(habilita);
  cmbSubTipo->setEnabled(habilita);
}

void TF_PropriedadeRuralDetalheDocumentos::cmbTipoExit(TComponent*) {
  auto& d = propriedade_->Q_Documentos;
  // Fields are written further down, which needs the row in edit or insert state; in another state
  // the exit is ignored.
  if (d.state() != DataSetState::Edit && d.state() != DataSetState::Insert)
    return;
  const QVariant tipo = d.fieldByName(QStringLiteral("TIPO")).value();
  // Compared as text, so the same code held in two different variant types does not count as a
  // change.
  if (tipo.toString() == tipoLembrado_.toString())
    return;
  abreSubTipos(tipo);
  // The old subtype belongs to another type and cannot stay. The first subtype by code replaces
  // it, or null when the new type has none.
  d.fieldByName(QStringLiteral("SUB_TIPO")).setValue(Q_SubTipo.isEmpty() ? QVariant() : Q_SubTipo.fieldByName(QStringLiteral("CODIGO")).value());
  tipoLembrado_ = tipo;
}

void TF_PropriedadeRuralDetalheDocumentos::btnArquivoClick(TComponent*) {
  FileDialogRequest pedido;
  pedido.filter = QStringLiteral("Arquivos pdf (*.pdf)|*.pdf");
  QStringList escolhidos;
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return;
  const QString arquivo = escolhidos.first();
  const QFileInfo info(arquivo);
  if (!info.isFile() || info.fileName().trimmed().isEmpty())
    return;
  // Checked from the file's size before it is opened, so an oversized file is never loaded into
  // memory.
  if (info.size() > kTamanhoMaximoPdf)
    throw zorda::ui::Error(t("Arquivo inválido: ") + arquivo);
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    throw zorda::ui::Error(t("Não foi possível ler o arquivo ") + arquivo + QStringLiteral(": ") + f.errorString());
  // The whole file is read before the dataset is touched: a failure to open it leaves the row's
  // pending edits as they were.
  const QByteArray conteudo = f.readAll();
  auto& d = propriedade_->Q_Documentos;
  // Pending edits are posted ahead of the direct UPDATE, which finds the row by its key. The row
  // then returns to edit state, so that the file name can be set on it.
  if (d.state() == DataSetState::Edit || d.state() == DataSetState::Insert)
    d.post();
  d.edit();
  zorda::data::Query upd(&DataModule_Library->Database1);
  upd.sql().setText(QStringLiteral("UPDATE ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO"
                                   " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :ID_PROPRIEDADE_RURAL_DOCTOS"));
  upd.paramByName(QStringLiteral("ARQUIVO")).setValue(conteudo);
  upd.paramByName(QStringLiteral("NOME_ARQUIVO")).setValue(info.fileName());
  upd.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).setValue(d.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).value());
  upd.execSql();
  // Repeats on the dataset the name just written by the UPDATE, so that the screen and a later
  // save carry the same value. The last edit leaves the row open for the user to go on.
  d.fieldByName(QStringLiteral("NOME_ARQUIVO")).setValue(info.fileName());
  d.post();
  d.edit();
}

}  // namespace zorda::entities
