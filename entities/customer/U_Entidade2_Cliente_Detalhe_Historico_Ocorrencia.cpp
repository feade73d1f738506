/*
 * Binds the controls of one occurrence to the customer form's DS_Ocorrencia and saves the row
 * through MainTable. Salva posts and applies the row; "Novo" calls it before starting another, and
 * the attach button calls it before writing a file, because the file goes in by a separate UPDATE
 * that needs the row in the database. That UPDATE stores the contents and the name, and the name
 * is then also set in the row, which is left in edit. The reason list is enabled for consultation
 * type "B", both when the form shows and when the type is clicked.
 */
#include "entities/customer/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QStringDecoder>

namespace zorda::entities {

using zorda::data::DataSetState;
using zorda::framework::DataModule_Library;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
// The file dialogs' four filters, without descriptions.
const char* const kFiltro = "|*.txt||*.pdf||*.doc||*.xls";
}  // namespace

QString TextoDoArquivo(const QByteArray& Conteudo) {
  // Stateless: a sequence cut off at the end is an error too, not held back waiting for more bytes
  // (which would drop it from the text).
  QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
  // The decoding runs when the result is turned into a QString, so hasError() tells something only
  // after this line.
  QString s = d(Conteudo);
  // One bad sequence sends the whole content to Latin-1, not just the bad part. The bytes 61 E7 E3
  // 6F fail as UTF-8, since E7 must be followed by a continuation byte, and come out as "ação".
  // Plain ASCII and an empty file pass as UTF-8.
  if (d.hasError())
    s = QString::fromLatin1(Conteudo);
  return s;
}

TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia")) {
  setCaption(t("Detalhes Ocorrência"));
  resize(640, 420);
  // The cast is not checked at run time: the owner must be the customer form, or ds points at
  // nothing valid.
  auto* ds = &static_cast<TF_Entidade2_Cliente*>(owner)->DS_Ocorrencia;
  auto* g = new QGridLayout(ClientArea);
  dedtData = new TDBEdit(this, ClientArea, QStringLiteral("dedtData"));
  dedtData->setDataSource(ds);
  dedtData->setDataField(QStringLiteral("DATA"));
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Data")), 0, 0);
  g->addWidget(dedtData, 0, 1);
  mmHistorico = new TDBMemo(this, ClientArea, QStringLiteral("mmHistorico"));
  mmHistorico->setDataSource(ds);
  mmHistorico->setDataField(QStringLiteral("HISTORICO"));
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Histórico")), 1, 0);
  g->addWidget(mmHistorico, 1, 1, 1, 3);
  rgTipoConsulta = new TDBRadioGroup(this, ClientArea, QStringLiteral("rgTipoConsulta"), t("Tipo Ocorrência"));
  rgTipoConsulta->Columns = 3;
  rgTipoConsulta->setItems({QStringLiteral("Serasa"), QStringLiteral("SCI"), QStringLiteral("SPC"), QStringLiteral("Sefaz"),
                            QStringLiteral("SCPC Boa Vista"), QStringLiteral("Outras")});
  // Values runs parallel to the items above: the fifth, "SCPC Boa Vista", stores "B". Reordering
  // one list without the other would store the wrong letter, and rgTipoConsultaClick depends on
  // "B" staying at index 4.
  rgTipoConsulta->Values = {QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("Z"), QStringLiteral("B"),
                            QStringLiteral("O")};
  rgTipoConsulta->setDataSource(ds);
  rgTipoConsulta->setDataField(QStringLiteral("TIPO_CONSULTA"));
  g->addWidget(rgTipoConsulta, 2, 0, 1, 4);
  // The query is only set up here; FormShow opens it.
  Q_MotivoOcorrencia.setConnection(&DataModule_Library->Database1);
  Q_MotivoOcorrencia.sql().setText(QStringLiteral("SELECT /*PRG#4358*/ CODIGO_MOTIVO_OCORRENCIA, DESCRICAO_MOTIVO_OCORRENCIA"
                                                  " FROM ZORDA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV ORDER BY DESCRICAO_MOTIVO_OCORRENCIA"));
  LkC_MotivoOcorrencia = new TDBLookupComboBox(this, ClientArea, QStringLiteral("LkC_MotivoOcorrencia"));
  LkC_MotivoOcorrencia->setDataSource(ds);
  LkC_MotivoOcorrencia->setDataField(QStringLiteral("BV_MOTIVO_OCORRENCIA"));
  LkC_MotivoOcorrencia->setListSource(&DS_MotivoOcorrencia);
  // The code goes into BV_MOTIVO_OCORRENCIA while the user sees the description.
  LkC_MotivoOcorrencia->KeyField = QStringLiteral("CODIGO_MOTIVO_OCORRENCIA");
  LkC_MotivoOcorrencia->ListField = QStringLiteral("DESCRICAO_MOTIVO_OCORRENCIA");
  g->addWidget(new TLabel(this, ClientArea, QString(), t("Motivo Ocorrência")), 3, 0);
  g->addWidget(LkC_MotivoOcorrencia, 3, 1, 1, 3);
  edtArquivo = new TDBEdit(this, ClientArea, QStringLiteral("edtArquivo"));
  edtArquivo->setDataSource(ds);
  edtArquivo->setDataField(QStringLiteral("NOME_ARQUIVO"));
  // The name is not typed: btnArquivoClick sets it together with the stored contents.
  edtArquivo->setReadOnly(true);
  edtArquivo->setFocusPolicy(Qt::NoFocus);
  btnArquivo = new TSpeedButton(this, ClientArea, QStringLiteral("btnArquivo"), QStringLiteral("&Anexar Arquivo"));
  g->addWidget(new TLabel(this, ClientArea, QString(), QStringLiteral("Arquivo")), 4, 0);
  g->addWidget(edtArquivo, 4, 1, 1, 2);
  g->addWidget(btnArquivo, 4, 3);
  FirstTabField = dedtData;
  btnArquivo->OnClick = [this](TComponent* s) { btnArquivoClick(s); };
  rgTipoConsulta->OnClick = [this](TComponent* s) { rgTipoConsultaClick(s); };
}

// Called in the destructor body because Q_MotivoOcorrencia and DS_MotivoOcorrencia are members,
// destroyed after it, and the reason combo points at them.
TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() { destroyComponents(); }

// The reason combo and the attach button are left as they are; their state is set by FormShow,
// rgTipoConsultaClick and B_NovoClick.
void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::SomenteLeitura(bool Leitura) {
  dedtData->setReadOnly(Leitura);
  rgTipoConsulta->setReadOnly(Leitura);
  rgTipoConsulta->setEnabled(!Leitura);
  mmHistorico->setReadOnly(Leitura);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  if (!MainTable)
    return;
  // A row that already has a file name is not offered another attachment.
  btnArquivo->setEnabled(MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().isEmpty());
  // Closed and opened again at each show, so the reasons are read afresh; the combo's list is
  // refreshed after that, once the rows are there.
  Q_MotivoOcorrencia.close();
  Q_MotivoOcorrencia.open();
  LkC_MotivoOcorrencia->refreshList();
  LkC_MotivoOcorrencia->setEnabled(MainTable->fieldByName(QStringLiteral("TIPO_CONSULTA")).asString() == u"B");
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::rgTipoConsultaClick(TComponent*) {
  // Index 4 is the item that stores "B", the same condition FormShow reads from the field. With no
  // item chosen the combo is disabled.
  LkC_MotivoOcorrencia->setEnabled(rgTipoConsulta->ItemIndex() == 4);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::Salva() {
  auto& q = *MainTable;
  try {
    if (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert)
      q.post();
    q.applyUpdates();
  } catch (...) {
    // Browse with updates pending means the post worked and applying failed, so the row goes back
    // to edit for the user to correct. If the post itself failed, the row is still being edited
    // and needs nothing.
    if (q.state() == DataSetState::Browse && q.updatesPending())
      q.edit();
    throw;
  }
  // Reached only when the changes were applied; clearing the cache earlier would lose them on a
  // failure.
  q.commitUpdates();
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::B_NovoClick(TComponent*) {
  // If Salva throws, insert() is not reached and the row being edited stays current.
  if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert)
    Salva();
  MainTable->insert();
  // The previous row may have left the button disabled and the fields locked, so both are undone
  // for the new one.
  btnArquivo->setEnabled(true);
  SomenteLeitura(false);
  zorda::framework::TCampoCodigo::Foca(dedtData);
}

void TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia::btnArquivoClick(TComponent*) {
  if (!btnArquivo->isEnabled())
    return;
  // The occurrence exists in the database before its file is written.
  Salva();
  FileDialogRequest pedido;
  pedido.filter = QLatin1String(kFiltro);
  QStringList escolhidos;
  QString nome;
  // Only the first chosen file is used.
  if (MessageService::instance().fileDialog(pedido, escolhidos) && !escolhidos.isEmpty()) {
    QFile f(escolhidos.first());
    if (!f.open(QIODevice::ReadOnly))
      throw zorda::ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + f.fileName() + QStringLiteral(": ") + f.errorString());
    const QByteArray conteudo = f.readAll();
    // Keeps the last part of the path: "/docs/laudo.pdf" is stored as "laudo.pdf".
    nome = QFileInfo(f.fileName()).fileName();
    zorda::data::Query u(&DataModule_Library->Database1);
    u.sql().setText(QStringLiteral("UPDATE /*PRG#4358*/ ZORDA_FIN.OCORRENCIA_CLIENTE SET ARQUIVO = :ARQUIVO, NOME_ARQUIVO = :NOME_ARQUIVO,"
                                   " ARQUIVO_OCORRENCIA = :ARQUIVO_OCORRENCIA WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL"));
    // The same bytes are stored twice: as text in ARQUIVO and untouched in ARQUIVO_OCORRENCIA, the
    // copy that keeps a binary file such as a PDF intact.
    u.paramByName(QStringLiteral("ARQUIVO")).setValue(TextoDoArquivo(conteudo));
    u.paramByName(QStringLiteral("NOME_ARQUIVO")).setValue(nome);
    u.paramByName(QStringLiteral("ARQUIVO_OCORRENCIA")).setValue(conteudo);
    u.paramByName(QStringLiteral("SEQUENCIAL"))
        .setValue(MainTable->fieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).value());
    u.execSql();
  }
  auto& q = *MainTable;
  // Salva left the row in browse, and a field can be set only in edit. The name set below
  // therefore waits for the next save.
  if (q.state() == DataSetState::Browse)
    q.edit();
  q.fieldByName(QStringLiteral("NOME_ARQUIVO")).setValue(nome);
}

}  // namespace zorda::entities
