/*
 * Lets the user edit one rancher document as a child of the rancher form. The editors bind
 * straight to that form's document data source, so typing changes the current row of its
 * Q_Documentos and no separate copy exists here. The constructor builds the controls and sets the
 * lookup SQL, and FormShow then opens the lookups and fills the two combo boxes. The PDF takes
 * another path: btnArquivoClick writes its bytes to the table with its own UPDATE and mirrors only
 * the file name into the shared row.
 */
#include "entities/rancher/U_EntidadePecuaristaDocumentos.h"

#include "entities/rancher/U_Entidade2_Pecuarista.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {
// Decodes as UTF-8 because the labels carry accents: the "ó" of "Código" is two bytes, which a
// Latin-1 reading would show as two characters.
QString t(const char* s) { return QString::fromUtf8(s); }
// In bytes, 33,554,432. The check uses a strict "greater than", so a file of exactly this size
// still passes.
constexpr qint64 kTamanhoMaximoPdf = 32 * 1024 * 1024;
}  // namespace

TF_EntidadePecuaristaDocumentos::TF_EntidadePecuaristaDocumentos(TF_Entidade2_Pecuarista* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_EntidadePecuaristaDocumentos")), pecuarista_(owner) {
  setCaption(QStringLiteral("Documentos Pecuarista"));
  // Opened inside the rancher form's transaction, whose row the save-first step just wrote.
  preservaTransacaoChamador = true;
  resize(560, 300);
  auto* banco = &DataModule_Library->Database1;
  Q_Tipo.setConnection(banco);
  Q_Tipo.sql().setText(
      QStringLiteral("SELECT codigo , codigo || '-' || descricao descricao  FROM ZORDA_PEC.V_TIPO_DOC_PECUARISTA_SMGEO"));
  Q_Resultado.setConnection(banco);
  Q_Resultado.sql().setText(QStringLiteral("SELECT CODIGO, DESCRICAO FROM ZORDA_PEC.V_RESULT_DOC_PECUARISTA_SMGEO"));

  // The owner is dereferenced here, so it must not be null, and it must outlive this form because
  // the controls keep pointing at its data source.
  zorda::data::DataSource* ds = &owner->DS_Documentos;
  auto* g = new QGridLayout(ClientArea);
  const auto edit = [&](const char* nome, const char* campo) {
    auto* e = new TDBEdit(this, ClientArea, QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  const auto lista = [&](const char* nome, const char* campo, zorda::data::DataSource* fonte) {
    auto* c = new TDBLookupComboBox(this, ClientArea, QLatin1String(nome));
    c->setDataSource(ds);
    c->setDataField(QLatin1String(campo));
    // Both lookup queries have to return columns named CODIGO and DESCRICAO, since the two combo
    // boxes share this setup.
    c->KeyField = QStringLiteral("CODIGO");
    c->ListField = QStringLiteral("DESCRICAO");
    c->setListSource(fonte);
    return c;
  };
  const auto data = [&](const char* nome, const char* campo) {
    auto* d = new TDBDateEdit(this, ClientArea, QLatin1String(nome));
    d->setDataSource(ds);
    d->setDataField(QLatin1String(campo));
    return d;
  };
  const auto rotulo = [&](const char* texto) { return new TLabel(this, ClientArea, QString(), t(texto)); };
  // Grid row counter, advanced by the last widget placed in each row. The file row therefore
  // increments on the button, not on the edit.
  int l = 0;
  edtCodigo = edit("edtCodigo", "ID_PECUARISTA_DOCUMENTOS");
  edtCodigo->setReadOnly(true);
  edtCodigo->setFocusPolicy(Qt::NoFocus);
  g->addWidget(rotulo("Código"), l, 0);
  g->addWidget(edtCodigo, l++, 1);
  edtDescricao = edit("edtDescricao", "DESCRICAO");
  g->addWidget(rotulo("Descrição"), l, 0);
  g->addWidget(edtDescricao, l++, 1, 1, 2);
  cbTipo = lista("cbTipo", "TIPO", &DS_Tipo);
  g->addWidget(rotulo("Tipo"), l, 0);
  g->addWidget(cbTipo, l++, 1, 1, 2);
  edtArquivo = edit("edtArquivo", "NOME_ARQUIVO");
  // The name changes only through the button, which keeps it in step with the stored bytes.
  edtArquivo->setReadOnly(true);
  btnArquivo = new TSpeedButton(this, ClientArea, QStringLiteral("btnArquivo"), QStringLiteral("..."));
  btnArquivo->OnClick = [this](TComponent* s) { btnArquivoClick(s); };
  g->addWidget(rotulo("Arquivo"), l, 0);
  g->addWidget(edtArquivo, l, 1);
  g->addWidget(btnArquivo, l++, 2);
  edtDataValidade = data("edtDataValidade", "DATA_VALIDADE");
  g->addWidget(rotulo("Data Validade"), l, 0);
  g->addWidget(edtDataValidade, l++, 1);
  edtDataEmissao = data("edtDataEmissao", "DATA_EMISSAO_CERTIDAO");
  g->addWidget(rotulo("Data Emissão Certidão"), l, 0);
  g->addWidget(edtDataEmissao, l++, 1);
  cbResultado = lista("cbResultado", "RESULTADO", &DS_Resultado);
  g->addWidget(rotulo("Resultado"), l, 0);
  g->addWidget(cbResultado, l++, 1, 1, 2);
  // Seven rows were placed (0 to 6), so l is 7 here and the empty row below them absorbs spare
  // height.
  g->setRowStretch(l, 1);
  FirstTabField = edtDescricao;
}

void TF_EntidadePecuaristaDocumentos::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  // Closing before opening rereads both lookups on every show. The combo lists are refreshed
  // afterwards because they draw on these result sets.
  for (auto* q : {&Q_Tipo, &Q_Resultado}) {
    q->close();
    q->open();
  }
  cbTipo->refreshList();
  cbResultado->refreshList();
}

void TF_EntidadePecuaristaDocumentos::btnArquivoClick(TComponent*) {
  FileDialogRequest pedido;
  pedido.filter = QStringLiteral("Arquivos pdf (*.pdf)|*.pdf");
  QStringList escolhidos;
  // Cancelling, or choosing nothing, leaves the row untouched.
  if (!MessageService::instance().fileDialog(pedido, escolhidos) || escolhidos.isEmpty())
    return;
  const QString arquivo = escolhidos.first();
  const QFileInfo info(arquivo);
  if (!info.isFile() || info.fileName().trimmed().isEmpty())
    return;
  // Checked before reading, so an oversized file is never loaded into memory.
  if (info.size() > kTamanhoMaximoPdf)
    throw zorda::ui::Error(QStringLiteral("Arquivo inválido: ") + arquivo);
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly))
    throw zorda::ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + arquivo + QStringLiteral(": ") + f.errorString());
  const QByteArray conteudo = f.readAll();
  auto& d = pecuarista_->Q_Documentos;
  // Pending edits are posted first, then the row is reopened so that NOME_ARQUIVO can be assigned
  // below. The file has already been read, so a failed open raises before the row is touched.
  if (d.state() == DataSetState::Edit || d.state() == DataSetState::Insert)
    d.post();
  d.edit();
  zorda::data::Query upd(&DataModule_Library->Database1);
  upd.sql().setText(QStringLiteral("UPDATE ZORDA_PEC.PECUARISTA_DOCUMENTOS SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO"
                                   " WHERE ID_PECUARISTA_DOCUMENTOS = :ID_PECUARISTA_DOCUMENTOS"));
  upd.paramByName(QStringLiteral("ARQUIVO")).setValue(conteudo);
  // Only the name is kept, without its folder: "docs/a.pdf" is stored as "a.pdf".
  upd.paramByName(QStringLiteral("NOME_ARQUIVO")).setValue(info.fileName());
  upd.paramByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).setValue(d.fieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).value());
  upd.execSql();
  // The UPDATE bypasses the dataset, so the name is repeated here for the bound edit to show it.
  d.fieldByName(QStringLiteral("NOME_ARQUIVO")).setValue(info.fileName());
  d.post();
  // Returns the row to edit state so the user can carry on with the other fields.
  d.edit();
}

}  // namespace zorda::entities
