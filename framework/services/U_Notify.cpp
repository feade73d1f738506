/*
 * Composes a message for a list of entities and queues one mail per ticked recipient in the
 * database, where an outside sender picks it up. gerenciarNotificacoes has to run first: it sets
 * the process, table and company and fills the recipient grid. Sending then goes through
 * alimentarListaNotificacoes, validarListaDeEmail, gravarEmailsEntidade and notificar, in that
 * order, so nothing is written until the whole list has passed. The form owns the attachments and
 * the built mails; the mails merely point at the attachments and at the caller's entities, which
 * carry the tags replaced in the texts.
 */
#include "framework/services/U_Notify.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "platform/data/query.h"
#include "platform/printing/displayformat.h"
#include "platform/ui/messages.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace zorda::framework::services {

namespace {

// Characters no address of the queue may hold (the outside sender refuses them).
const QString kCaracteresInvalidos = QStringLiteral("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/\\|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

void avisa(const QString& text) { MessageDlg(text, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK); }
void erro(const QString& text) { MessageDlg(text, TMsgDlgType::mtError, TMsgDlgBtn::mbOK); }

// The id of an entity as the recipient table and the mails' chave carry it ("12", not "12.0").
QString idTexto(const QVariant& v) {
  // A value that reads as a number loses its decimals, so ids held as 12, 12.0 or "12" compare
  // equal as text; anything else is compared as trimmed text.
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok ? QString::number(qint64(d)) : texto(v).trimmed();
}

// The SQL expects ENTIDADE_EMAIL under the alias EE. A null type reads as 'PE', and a code outside
// the list falls to the last name, the DECODE default.
QString nomeTipoMail() {
  return QStringLiteral(
      "DECODE(NVL(EE.TIPO_MAIL, 'PE'), 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial', "
      "'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras', 'Transferencia de Arquivos')");
}

}  // namespace

// ------------------------------------------------------------------ data classes

TEntidade::~TEntidade() {
  // The string list does not free its objects, so the tags handed to adicionarTag are deleted
  // here; a tag must therefore belong to one entity only.
  for (int i = 0; i < ListaTags.Count(); ++i)
    delete ListaTags.Objects(i);
}

// The variable's name is the key of the entry, which is how notificar finds the "<LISTA_ANEXO>"
// tag with IndexOf.
void TEntidade::adicionarTag(TTag* tag) { ListaTags.AddObject(texto(tag->variavel), tag); }

void TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) {
  auto* tag = new TTag;
  tag->variavel = variavel;
  tag->valor = valor;
  adicionarTag(tag);
}

// Entidade starts on an entity of the mail's own, so it can be dereferenced even when compartilhar
// later finds none to share.
TNotificacoes::TNotificacoes() : own_(std::make_unique<TEntidade>()) { Entidade = own_.get(); }

// A mail that was never shared owns its attachments; after compartilhar they belong to the
// composer, and deleting them here would free them twice.
TNotificacoes::~TNotificacoes() {
  if (!compartilhado_)
    for (int i = 0; i < ListaAnexos.Count(); ++i)
      delete ListaAnexos.Objects(i);
}

// Turns the mail into one that borrows its attachments. Those it owned so far are deleted first,
// since the destructor will skip them from now on; a second call deletes nothing. With a null
// entidade the mail keeps its own entity.
void TNotificacoes::compartilhar(TEntidade* entidade) {
  for (int i = 0; !compartilhado_ && i < ListaAnexos.Count(); ++i)
    delete ListaAnexos.Objects(i);
  if (!compartilhado_)
    ListaAnexos.Clear();
  compartilhado_ = true;
  if (entidade)
    Entidade = entidade;
}

// ------------------------------------------------------------------ the form

TF_Notify::TF_Notify(TComponent* owner) : TF_Single_Form5(owner, QStringLiteral("F_Notify")) {
  setCaption(QStringLiteral("Notificação"));
  btnEnviar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"));
  btnEnviar->setHint(QStringLiteral("Enviar Notificação"));
  ToolBar1->addControl(btnEnviar, 0);

  auto* layout = new QVBoxLayout(ClientArea);
  pnlRemetente = new TPanel(this, ClientArea, QStringLiteral("pnlRemetente"));
  auto* rem = new QHBoxLayout(pnlRemetente);
  rem->addWidget(new TLabel(this, pnlRemetente, QStringLiteral("lblRemetente"), QStringLiteral("Remetente")));
  cmbRemetente = new TComboBox(this, pnlRemetente, QStringLiteral("cmbRemetente"));
  rem->addWidget(cmbRemetente, 1);
  layout->addWidget(pnlRemetente);

  grpDestinatarios = new TGroupBox(this, ClientArea, QStringLiteral("grpDestinatarios"), QStringLiteral("Destinatários"));
  auto* dest = new QHBoxLayout(grpDestinatarios);
  // The unique_ptr members own the table and its data source; the public pointers of the same
  // objects are plain aliases for the handlers.
  mtOwned_ = std::make_unique<zorda::data::MemTable>();
  mtDestinatario = mtOwned_.get();
  mtDestinatario->addField(zorda::data::FieldType::Integer, QStringLiteral("SELECIONADO"));
  mtDestinatario->addField(zorda::data::FieldType::Float, QStringLiteral("ID_ENTIDADE"));
  mtDestinatario->addField(zorda::data::FieldType::Float, QStringLiteral("CODIGO_CLIENTE"));
  mtDestinatario->addField(zorda::data::FieldType::String, QStringLiteral("RAZAO_SOCIAL"), 100);
  mtDestinatario->addField(zorda::data::FieldType::Memo, QStringLiteral("EMAIL"));
  mtDestinatario->setCachedUpdates(true);  // never written back
  dsOwned_ = std::make_unique<zorda::data::DataSource>(mtDestinatario);
  dsDestinatario = dsOwned_.get();
  grdDestinatario = new TDBGrid(this, grpDestinatarios, QStringLiteral("grdDestinatario"));
  grdDestinatario->setDataSource(dsDestinatario);
  TColumn marca{QStringLiteral("SELECIONADO"), QStringLiteral(" "), 24};
  marca.CheckBox = true;
  grdDestinatario->setColumns({marca,
                               {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60, true},
                               {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 250, true},
                               {QStringLiteral("EMAIL"), QStringLiteral("e-mail"), 300}});
  dest->addWidget(grdDestinatario, 1);
  auto* botoes = new QVBoxLayout();
  auto botao = [&](const QString& name, const QString& hint) {
    auto* b = new TSpeedButton(this, grpDestinatarios, name, QString());
    b->setHint(hint);
    b->setText(hint);
    botoes->addWidget(b);
    return b;
  };
  btnEmailDestinatario = botao(QStringLiteral("btnEmailDestinatario"), QStringLiteral("Adicionar e-mail"));
  btnSelecionarTodos = botao(QStringLiteral("btnSelecionarTodos"), QStringLiteral("Selecionar Todos"));
  btnDesmarcarTodos = botao(QStringLiteral("btnDesmarcarTodos"), QStringLiteral("Desmarcar Todos"));
  btnInverterSelecao = botao(QStringLiteral("btnInverterSelecao"), QStringLiteral("Inverter Seleção"));
  botoes->addStretch();
  dest->addLayout(botoes);
  layout->addWidget(grpDestinatarios, 1);

  auto* assunto = new QHBoxLayout();
  assunto->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblAssunto"), QStringLiteral("Assunto")));
  edtAssunto = new TEdit(this, ClientArea, QStringLiteral("edtAssunto"));
  assunto->addWidget(edtAssunto, 1);
  btnLocalizarAssunto = new TSpeedButton(this, ClientArea, QStringLiteral("btnLocalizarAssunto"), QStringLiteral("..."));
  btnLocalizarAssunto->setHint(QStringLiteral("Selecionar o Assunto"));
  assunto->addWidget(btnLocalizarAssunto);
  layout->addLayout(assunto);
  meMensagens = new TMemo(this, ClientArea, QStringLiteral("meMensagens"));
  layout->addWidget(meMensagens);

  pnlAnexo = new TPanel(this, ClientArea, QStringLiteral("pnlAnexo"));
  auto* anexo = new QHBoxLayout(pnlAnexo);
  lvAnexos = new QTreeWidget(pnlAnexo);
  lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
  lvAnexos->setRootIsDecorated(false);
  lvAnexos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
  anexo->addWidget(lvAnexos, 1);
  auto* botoesAnexo = new QVBoxLayout();
  btnAnexarArquivo = new TSpeedButton(this, pnlAnexo, QStringLiteral("btnAnexarArquivo"), QStringLiteral("Anexar Arquivo"));
  btnRemoverAnexo = new TSpeedButton(this, pnlAnexo, QStringLiteral("btnRemoverAnexo"), QStringLiteral("Remover Anexo"));
  botoesAnexo->addWidget(btnAnexarArquivo);
  botoesAnexo->addWidget(btnRemoverAnexo);
  botoesAnexo->addStretch();
  anexo->addLayout(botoesAnexo);
  layout->addWidget(pnlAnexo);
  // Hidden until gerenciarNotificacoes decides whether this use of the composer offers
  // attachments.
  pnlAnexo->setVisible(false);

  btnEnviar->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnEnviarClick);
  btnEmailDestinatario->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnEmailDestinatarioClick);
  btnSelecionarTodos->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnSelecionarTodosClick);
  btnDesmarcarTodos->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnDesmarcarTodosClick);
  btnInverterSelecao->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnInverterSelecaoClick);
  btnLocalizarAssunto->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnLocalizarAssuntoClick);
  btnAnexarArquivo->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnAnexarArquivoClick);
  btnRemoverAnexo->OnClick = bindHandler<TF_Notify>(this, &TF_Notify::btnRemoverAnexoClick);
  // The list is a plain Qt widget without an OnClick style handler, so its signal is passed
  // through dispatchEvent by hand.
  QObject::connect(lvAnexos, &QTreeWidget::itemDoubleClicked, lvAnexos,
                   [this] { dispatchEvent(this, [this] { lvAnexosDblClick(); }); });
}

TF_Notify::~TF_Notify() {
  destroyComponents();  // the grid goes before the recipient table it shows
  // The mails go first because they hold pointers to the attachments deleted below. Being shared,
  // they do not delete them, so this loop frees each attachment once.
  liberarLista();
  for (int i = 0; i < listaAnexos.Count(); ++i)
    delete listaAnexos.Objects(i);
}

QString TF_Notify::tipoMailProcesso() const {
  if (idProcesso == 1)
    return QStringLiteral("FI");
  if (idProcesso == 2)
    return QStringLiteral("CP");
  return QString();
}

// Entry point of the composer. It stores the context that alimentarListaNotificacoes later copies
// into each mail, and starts with a fresh recipient table, so rows from an earlier call are gone.
// The subject, message and attachments are left as they are.
void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TObjectStrings<TEntidade>& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos) {
  idProcesso = idTipoProcesso;
  vTabela = tabela;
  codigoEmpresa = vCodigoEmpresa;
  pnlAnexo->setVisible(vExibiListaAnexos);
  // The message box takes up the height left free when the attachment panel is hidden.
  meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);

  mtDestinatario->close();
  mtDestinatario->createDataSet();

  // The process's default sender comes before the connected user's own addresses, and the first
  // entry is selected, so the default wins when there is one. With no address at all the index is
  // -1 and validarListaDeEmail will ask for a sender.
  QStringList remetentes;
  auto padrao = novaQuery(QStringLiteral(
      "SELECT REMETENTE_DEFAULT FROM ZORDA.PROCESSO_NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = :ID"));
  padrao->paramByName(QStringLiteral("ID")).setAsFloat(idProcesso);
  padrao->open();
  for (; !padrao->eof(); padrao->next())
    if (!padrao->field(0).isNull())
      remetentes << padrao->field(0).asString();
  auto proprios = novaQuery(QStringLiteral(
      "SELECT EE.EMAIL FROM ZORDA_VEN.ENTIDADE_EMAIL EE, ZORDA_RH.FUNCIONARIO F "
      "WHERE EE.ID_ENTIDADE = F.ID_ENTIDADE AND TRIM(F.USERNAME) = TRIM(USER) ORDER BY EE.ID_ENTIDADE_EMAIL"));
  proprios->open();
  for (; !proprios->eof(); proprios->next())
    if (!proprios->field(0).isNull())
      remetentes << proprios->field(0).asString();
  cmbRemetente->setItems(remetentes);
  cmbRemetente->setItemIndex(remetentes.isEmpty() ? -1 : 0);

  alimentarGridDestinatario(ListaEntidade);
  // Sending looks the entities up in this list to reach their tags. The form does not delete them,
  // so they must stay alive until the mails have been built and queued.
  ListaEntidades = ListaEntidade;
}

// Adds one ticked row per entry of the list, with the addresses of the process's type joined by
// ';'. Under process 1, an entity with addresses of type FI, PE and FI gets the first and the
// third. The outer join keeps an entity that has no address, with an empty e-mail to be filled in
// by hand; an id unknown to ENTIDADE is skipped.
void TF_Notify::alimentarGridDestinatario(const TObjectStrings<TEntidade>& ListaEntidade) {
  const QString tipo = tipoMailProcesso();
  auto q = novaQuery(QStringLiteral(
      "SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.NOME, NVL(EE.TIPO_MAIL, 'PE') TIPO_MAIL, EE.EMAIL "
      "FROM ZORDA_VEN.ENTIDADE E LEFT JOIN ZORDA_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = E.ID_ENTIDADE "
      "WHERE E.ID_ENTIDADE = :ID ORDER BY EE.ID_ENTIDADE_EMAIL"));
  mtDestinatario->disableControls();
  for (int i = 0; i < ListaEntidade.Count(); ++i) {
    q->close();
    q->paramByName(QStringLiteral("ID")).setAsFloat(ListaEntidade.Objects(i)->idEntidade.toDouble());
    q->open();
    if (q->isEmpty())
      continue;
    QStringList enderecos;
    for (; !q->eof(); q->next())
      if (!tipo.isEmpty() && q->fieldByName(QStringLiteral("TIPO_MAIL")).asString() == tipo &&
          !q->fieldByName(QStringLiteral("EMAIL")).isNull())
        enderecos << q->fieldByName(QStringLiteral("EMAIL")).asString();
    // The loop above left the query past its last row; the id, code and name are the same on each
    // row, so the first one will do.
    q->first();
    mtDestinatario->appendRecord({1, q->fieldByName(QStringLiteral("ID_ENTIDADE")).value(),
                                  q->fieldByName(QStringLiteral("CODIGO_ENTIDADE")).value(),
                                  q->fieldByName(QStringLiteral("NOME")).value(), enderecos.join(QLatin1Char(';'))});
  }
  mtDestinatario->first();
  mtDestinatario->enableControls();
}

void TF_Notify::FormShow(TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Attachments may have been added through adicionarAnexo before the form is shown, and that
  // method does not touch the visible list, so the list is rebuilt here from listaAnexos.
  lvAnexos->clear();
  for (int i = 0; i < listaAnexos.Count(); ++i)
    mostrarAnexo(*listaAnexos.Objects(i));
}

void TF_Notify::mostrarAnexo(const TAnexo& anexo) {
  auto* item = new QTreeWidgetItem(lvAnexos, {texto(anexo.nomeArquivo), texto(anexo.tamanhoArquivo)});
  Q_UNUSED(item);
}

// ------------------------------------------------------------------ attachments

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade) {
  // The file name alone is the key, so a second file of the same name is refused even when it
  // comes from another folder.
  if (listaAnexos.IndexOf(texto(anexo.nomeArquivo)) >= 0)
    return false;
  // The form keeps its own copy, and the caller remains owner of the one passed in. An idEntidade
  // of 0 sends the attachment to every recipient, another value to that entity alone, as notificar
  // decides.
  auto* copia = new TAnexo(anexo);
  copia->idEntidade = idEntidade;
  listaAnexos.AddObject(texto(anexo.nomeArquivo), copia);
  return true;
}

void TF_Notify::removerAnexo(const QString& arquivo) {
  // The object is deleted before its entry, because the list would otherwise drop the last pointer
  // to it. An unknown name is ignored.
  const int i = listaAnexos.IndexOf(arquivo);
  if (i < 0)
    return;
  delete listaAnexos.Objects(i);
  listaAnexos.Delete(i);
}

void TF_Notify::btnAnexarArquivoClick(TComponent*) {
  FileDialogRequest pedido;
  pedido.filter = QStringLiteral("*.*");
  QStringList arquivos;
  if (!MessageService::instance().fileDialog(pedido, arquivos) || arquivos.isEmpty())
    return;
  // One file is taken per click, the first of the selection. Its path is stored and its content
  // read when the mail is queued, so the file has to stay in place until then.
  const QFileInfo info(arquivos.first());
  if (!info.exists() || !info.isFile())
    return;
  TAnexo anexo;
  anexo.nomeArquivo = info.fileName();
  anexo.caminhoArquivo = info.absoluteFilePath();
  anexo.tamanhoArquivo = getTamanhoArquivoFormatado(info.absoluteFilePath());
  anexo.idEntidade = 0;
  // The visible list gets a line only after the attachment was accepted, which keeps the two lists
  // in step.
  if (!adicionarAnexo(anexo, 0)) {
    avisa(QStringLiteral("ATENÇÃO: O Arquivo") + QLatin1Char('"') + QLatin1Char(' ') + info.fileName() + QLatin1Char('"') +
          QStringLiteral(" já foi anexado. Por favor verifique."));
    return;
  }
  mostrarAnexo(anexo);
}

void TF_Notify::btnRemoverAnexoClick(TComponent*) {
  QTreeWidgetItem* item = lvAnexos->currentItem();
  if (!item)
    return;
  // The first column holds the file name, the same text that is the key in listaAnexos.
  removerAnexo(item->text(0));
  delete item;
}

void TF_Notify::lvAnexosDblClick() {
  QTreeWidgetItem* item = lvAnexos->currentItem();
  if (!item)
    return;
  const int i = listaAnexos.IndexOf(item->text(0));
  if (i >= 0)
    AbreArquivo(texto(listaAnexos.Objects(i)->caminhoArquivo));
}

// Answers -1 for a path that does not exist or is a folder, which sets it apart from an empty file
// with size 0.
qint64 TF_Notify::TamanhoArquivoBytes(const QString& arquivo) {
  const QFileInfo info(arquivo);
  return info.exists() && info.isFile() ? info.size() : -1;
}

// The limits are strict at the upper units, so a size of exactly 1048576 is still shown as 1024 Kb
// and 1024 as bytes. A size of 1536 is divided by 1024 and shown as 1.5 in Kb.
QString TF_Notify::formataTamanho(qint64 n) {
  const double d = double(n);
  if (n > 1073741824)
    return zorda::printing::formatNumber(d / 1073741824.0, QStringLiteral("#.##")) + QStringLiteral(" Gb");
  if (n > 1048576)
    return zorda::printing::formatNumber(d / 1048576.0, QStringLiteral("#.##")) + QStringLiteral(" Mb");
  if (n <= 1024)
    return zorda::printing::formatNumber(d, QStringLiteral("#.##")) + QStringLiteral(" bytes");
  return zorda::printing::formatNumber(d / 1024.0, QStringLiteral("#.##")) + QStringLiteral(" Kb");
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) { return formataTamanho(TamanhoArquivoBytes(Caminho)); }

// ------------------------------------------------------------------ recipients

// The library's lookup dialog; a library that has not created it gets one of the composer's.
TF_PesquisaGlobal5* TF_Notify::pesquisa() {
  // Looked up on each call, so a shared dialog created later takes over from the composer's own.
  if (TF_PesquisaGlobal5* global = F_PesquisaGlobal5.get())
    return global;
  // Created at first need with the composer as owner, then kept for later lookups.
  if (!pesquisa_)
    pesquisa_ = new TF_PesquisaGlobal5(this);
  return pesquisa_;
}

// Sets the tick of all rows: modo 1 ticks, 0 clears, and a negative value inverts, so that a row
// with 1 becomes 0 and one with anything else becomes 1. A pending edit is closed first, since the
// loop moves through the table, and the cursor ends on the first row.
void TF_Notify::marcar(int modo) {
  mtDestinatario->checkBrowseMode();
  if (mtDestinatario->isEmpty())
    return;
  mtDestinatario->disableControls();
  for (mtDestinatario->first(); !mtDestinatario->eof(); mtDestinatario->next()) {
    zorda::data::Field& f = mtDestinatario->fieldByName(QStringLiteral("SELECIONADO"));
    const int novo = modo >= 0 ? modo : (f.asInteger() == 1 ? 0 : 1);
    mtDestinatario->edit();
    f.setAsInteger(novo);
    mtDestinatario->post();
  }
  mtDestinatario->first();
  mtDestinatario->enableControls();
}

void TF_Notify::btnSelecionarTodosClick(TComponent*) { marcar(1); }
void TF_Notify::btnDesmarcarTodosClick(TComponent*) { marcar(0); }
void TF_Notify::btnInverterSelecaoClick(TComponent*) { marcar(-1); }

void TF_Notify::btnEmailDestinatarioClick(TComponent*) {
  // The chosen address goes to the current row of the grid, so there must be one.
  if (!mtDestinatario->isActive() || mtDestinatario->isEmpty())
    return;
  // Addresses of the process's own type are left out of the lookup because
  // alimentarGridDestinatario has already put them in the row.
  const QString tipo = tipoMailProcesso().isEmpty() ? QStringLiteral("TODOS") : tipoMailProcesso();
  // The code is held as a float; as an integer it enters the SQL as plain digits, without decimals
  // or an exponent.
  const qint64 codigo = qint64(mtDestinatario->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
  const QString sql = QStringLiteral(
                          "SELECT EE.EMAIL \"Email\", %1 \"Tipo de Email\" "
                          "FROM ZORDA_VEN.ENTIDADE_EMAIL EE, ZORDA_VEN.ENTIDADE E "
                          "WHERE EE.ID_ENTIDADE = E.ID_ENTIDADE AND E.CODIGO_ENTIDADE = %2 AND NVL(EE.TIPO_MAIL, 'PE') <> '%3'")
                          .arg(nomeTipoMail())
                          .arg(codigo)
                          .arg(tipo);
  const QVariant escolhido = pesquisa()->Open(sql, 1, 1, 3, pgWordSearch);
  if (escolhido.isNull() || texto(escolhido).isEmpty())
    return;
  zorda::data::Field& email = mtDestinatario->fieldByName(QStringLiteral("EMAIL"));
  const QString atual = email.asString();
  mtDestinatario->edit();
  // ';' is the separator on which validarListaDeEmail and gravarEmailsEntidade split the text
  // again.
  email.setAsString(atual.isEmpty() ? texto(escolhido) : atual + QLatin1Char(';') + texto(escolhido));
  mtDestinatario->post();
}

void TF_Notify::btnLocalizarAssuntoClick(TComponent*) {
  const QString sql = QStringLiteral(
                          "SELECT ID_AUTO_TEXTO \"Código\", ASSUNTO \"Assunto\", MENSAGEM \"Mensagem\" "
                          "FROM ZORDA.AUTO_TEXTO WHERE ID_PROCESSO_NOTIFICACAO = %1")
                          .arg(qint64(idProcesso));
  const QVariant escolhido = pesquisa()->Open(sql, 1, 2, 3, pgWordSearch);
  if (escolhido.isNull())
    return;
  // The dialog returns the id of the chosen text, so the subject and the full message are read
  // again here.
  auto q = novaQuery(QStringLiteral("SELECT ASSUNTO, MENSAGEM FROM ZORDA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(escolhido.toDouble());
  q->open();
  if (q->isEmpty())
    return;
  edtAssunto->setText(q->field(0).asString());
  // The subject is replaced but the message is appended to what was already typed. An empty memo
  // starts from an empty list, so that no blank line comes before the text.
  QStringList linhas = meMensagens->Text().isEmpty() ? QStringList() : meMensagens->Lines();
  linhas << q->field(1).asString().split(QLatin1Char('\n'));
  meMensagens->setLines(linhas);
}

// ------------------------------------------------------------------ sending

void TF_Notify::liberarLista() {
  for (int i = 0; i < listaNotificacoes.Count(); ++i)
    delete listaNotificacoes.Objects(i);
  listaNotificacoes.Clear();
  // This member points at the mail built last, which has just been deleted.
  notificacoes = nullptr;
}

// Builds one mail per ticked row from the current contents of the form. An earlier list is freed
// first, so the method can run again after a failed send.
void TF_Notify::alimentarListaNotificacoes() {
  liberarLista();
  mtDestinatario->disableControls();
  for (mtDestinatario->first(); !mtDestinatario->eof(); mtDestinatario->next()) {
    if (mtDestinatario->fieldByName(QStringLiteral("SELECIONADO")).asInteger() != 1)
      continue;
    const QString id = idTexto(mtDestinatario->fieldByName(QStringLiteral("ID_ENTIDADE")).value());
    TEntidade* entidade = nullptr;
    // The row holds the id as a float while the entity holds it as a variant, so both are compared
    // through idTexto. The first match ends the search.
    for (int i = 0; i < ListaEntidades.Count() && !entidade; ++i)
      if (idTexto(ListaEntidades.Objects(i)->idEntidade) == id)
        entidade = ListaEntidades.Objects(i);
    notificacoes = new TNotificacoes;
    // Has to come before the attachments are added below: it marks the mail as borrowing, and it
    // would delete whatever the list held at that moment.
    notificacoes->compartilhar(entidade);
    // Without a matching entity the mail uses its own, which has no tags; the id is still needed
    // there to pick the attachments in notificar.
    if (!entidade)
      notificacoes->Entidade->idEntidade = id.toDouble();
    notificacoes->assunto = edtAssunto->Text();
    notificacoes->mensagem = meMensagens->Text();
    notificacoes->remetente = cmbRemetente->Text();
    notificacoes->destinatario = mtDestinatario->fieldByName(QStringLiteral("EMAIL")).asString();
    notificacoes->tabela = vTabela;
    // The key is the entity's id, which gravarEmailsEntidade turns back into a number to store new
    // addresses.
    notificacoes->chave = id;
    notificacoes->nome = mtDestinatario->fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
    notificacoes->idProcesso = idProcesso;
    notificacoes->codigoEmpresa = codigoEmpresa;
    for (int i = 0; i < listaAnexos.Count(); ++i)
      notificacoes->ListaAnexos.AddObject(listaAnexos.Strings(i), listaAnexos.Objects(i));
    listaNotificacoes.AddObject(id, notificacoes);
  }
  mtDestinatario->first();
  mtDestinatario->enableControls();
}

// A check of form alone: at least 8 characters, exactly one '@', at least one '.', neither of them
// at an end, no '.' next to the '@', and none of the refused characters. Whether the mailbox
// exists is not tested.
bool TF_Notify::validarEmail(const QString& email) {
  if (email.size() < 8 || email.count(QLatin1Char('@')) != 1 || !email.contains(QLatin1Char('.')))
    return false;
  const auto ponta = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); };
  if (ponta(email.front()) || ponta(email.back()))
    return false;
  // The '@' is neither the first nor the last character after the test above, so both neighbours
  // read below exist.
  const int arroba = int(email.indexOf(QLatin1Char('@')));
  if (email.at(arroba - 1) == QLatin1Char('.') || email.at(arroba + 1) == QLatin1Char('.'))
    return false;
  for (const QChar c : email)
    if (kCaracteresInvalidos.contains(c))
      return false;
  return true;
}

// Stops at the first gap with one warning that names the entity, so the user corrects them one at
// a time. An empty list passes here, but notificar answers false for it.
bool TF_Notify::validarListaDeEmail(const TObjectStrings<TNotificacoes>& pListaNotificacoes) {
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const TNotificacoes& n = *pListaNotificacoes.Objects(i);
    const QString entidade = texto(n.chave) + QStringLiteral(" - ") + texto(n.nome) + QLatin1Char('!');
    if (texto(n.mensagem).trimmed().isEmpty()) {
      avisa(QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: ") + entidade);
      return false;
    }
    if (texto(n.remetente).trimmed().isEmpty()) {
      avisa(QStringLiteral("É Necessário Informar o Remetente para a Entidade: ") + entidade);
      return false;
    }
    if (texto(n.assunto).trimmed().isEmpty()) {
      avisa(QStringLiteral("É Necessário Informar o Assunto para a Entidade: ") + entidade);
      return false;
    }
    const QString destinatario = texto(n.destinatario).trimmed();
    if (destinatario.isEmpty()) {
      avisa(QStringLiteral("É Necessário informar o Email para a Entidade: ") + entidade);
      return false;
    }
    // An empty part counts as an invalid address, so a ';' at the end of the text makes the entity
    // fail.
    for (const QString& email : destinatario.split(QLatin1Char(';')))
      if (!validarEmail(email)) {
        avisa(QStringLiteral("Email Inválido para a Entidade: ") + entidade);
        return false;
      }
  }
  return true;
}

// Remembers addresses typed in the grid for the next time. The block inserts an address in lower
// case unless the entity already has it under the same type, compared without regard to case. Its
// COMMIT closes the transaction after each address, together with whatever else is pending on that
// connection.
void TF_Notify::gravarEmailsEntidade(const TObjectStrings<TNotificacoes>& pListaNotificacoes) {
  const QString tipo = tipoMailProcesso().isEmpty() ? QStringLiteral("PE") : tipoMailProcesso();
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    const TNotificacoes& n = *pListaNotificacoes.Objects(i);
    // Line breaks can come in because the EMAIL column is a memo field.
    QString destinatario = texto(n.destinatario).trimmed();
    destinatario.remove(QLatin1Char('\r'));
    destinatario.remove(QLatin1Char('\n'));
    for (const QString& parte : destinatario.split(QLatin1Char(';'))) {
      const QString email = parte.trimmed();
      if (email.isEmpty())
        continue;
      try {
        auto q = novaQuery(QStringLiteral(
            "DECLARE\n"
            "  vQtde NUMBER;\n"
            "BEGIN\n"
            "  SELECT COUNT(*) INTO vQtde FROM ZORDA_VEN.ENTIDADE_EMAIL\n"
            "   WHERE ID_ENTIDADE = :pIdEntidade AND TIPO_MAIL = :pTipo AND LOWER(EMAIL) = LOWER(:pEmail);\n"
            "  IF vQtde = 0 THEN\n"
            "    INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)\n"
            "    VALUES (ZORDA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :pIdEntidade, :pTipo, LOWER(:pEmail));\n"
            "  END IF;\n"
            "  COMMIT;\n"
            "END;"));
        q->paramByName(QStringLiteral("pIdEntidade")).setAsFloat(texto(n.chave).toDouble());
        q->paramByName(QStringLiteral("pTipo")).setAsString(tipo);
        q->paramByName(QStringLiteral("pEmail")).setAsString(email);
        q->execSql();
      } catch (const std::exception&) {
        // Storing new addresses never fails the send.
      }
    }
  }
}

// Queues the mails one by one. A failure is shown and turns the result to false, but the loop goes
// on, so the mails before and after it can still be queued. The answer is true only when there was
// at least one mail and each was written with its attachments.
bool TF_Notify::notificar(const TObjectStrings<TNotificacoes>& pListaNotificacoes) {
  bool tudoGravado = pListaNotificacoes.Count() > 0;
  for (int i = 0; i < pListaNotificacoes.Count(); ++i) {
    TNotificacoes& n = *pListaNotificacoes.Objects(i);
    const QString idEntidade = idTexto(n.Entidade->idEntidade);
    QList<TAnexo*> anexos;
    QStringList nomes;
    for (int a = 0; a < n.ListaAnexos.Count(); ++a) {
      TAnexo* anexo = n.ListaAnexos.Objects(a);
      // An attachment with id 0 goes to all recipients; one with an entity's id goes to that
      // entity alone. With attachments for 0, 12 and 15, entity 12 gets the first two.
      if (anexo->idEntidade.toDouble() == 0 || idTexto(anexo->idEntidade) == idEntidade) {
        anexos << anexo;
        nomes << texto(anexo->nomeArquivo);
      }
    }
    // The tag is given the names picked for this recipient, joined with "; ". This must happen
    // before the subject and the message are substituted further down, or they would show the
    // tag's former value.
    const int tag = n.Entidade->ListaTags.IndexOf(QStringLiteral("<LISTA_ANEXO>"));
    if (tag >= 0)
      n.Entidade->ListaTags.Objects(tag)->valor = nomes.join(QStringLiteral("; "));

    double id = 0;
    try {
      // The number is drawn beforehand, because the attachment rows and the clean-up delete need
      // it as well as the mail itself.
      id = ProximoSequencial(QStringLiteral("ZORDA.SQ_NOTIFICACAO"));
      auto q = novaQuery(QStringLiteral(
          "INSERT INTO ZORDA.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, "
          "REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA) "
          "VALUES (:pId, :pProcesso, SYSDATE, TRIM(USER), 'E', :pRemetente, :pDestinatario, :pAssunto, :pMensagem, 0, "
          ":pTabela, :pChave, :pEmpresa)"));
      q->paramByName(QStringLiteral("pId")).setAsFloat(id);
      q->paramByName(QStringLiteral("pProcesso")).setValue(n.idProcesso);
      q->paramByName(QStringLiteral("pRemetente")).setAsString(texto(n.remetente));
      q->paramByName(QStringLiteral("pDestinatario")).setAsString(texto(n.destinatario));
      q->paramByName(QStringLiteral("pAssunto")).setAsString(SubstituiVariavelMensagem(n.Entidade->ListaTags, texto(n.assunto)));
      q->paramByName(QStringLiteral("pMensagem")).setAsMemo(SubstituiVariavelMensagem(n.Entidade->ListaTags, texto(n.mensagem)));
      q->paramByName(QStringLiteral("pTabela")).setAsString(texto(n.tabela));
      q->paramByName(QStringLiteral("pChave")).setAsString(texto(n.chave));
      q->paramByName(QStringLiteral("pEmpresa")).setValue(n.codigoEmpresa);
      q->execSql();
    } catch (const std::exception& e) {
      erro(QStringLiteral("Erro ao gerar Notificação. Erro: ") + exceptionText(e));
      tudoGravado = false;
      // There is no mail row for attachments to refer to, so they are skipped along with the
      // commit.
      continue;
    }

    bool anexosGravados = true;
    // Each file is read whole and stored as a blob. An error, such as a file moved since it was
    // attached, is shown and the remaining files are still tried, so the user sees every problem
    // in one pass.
    for (TAnexo* anexo : anexos) {
      try {
        QFile arquivo(texto(anexo->caminhoArquivo));
        if (!arquivo.open(QIODevice::ReadOnly))
          throw ui::Error(QStringLiteral("Não foi possível abrir o arquivo \"%1\".").arg(texto(anexo->caminhoArquivo)));
        auto q = novaQuery(QStringLiteral(
            "INSERT INTO ZORDA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO) "
            "VALUES (:pIdAnexo, :pId, :pAnexo, :pNome)"));
        q->paramByName(QStringLiteral("pIdAnexo")).setAsFloat(ProximoSequencial(QStringLiteral("ZORDA.SQ_NOTIFICACAO_ANEXO")));
        q->paramByName(QStringLiteral("pId")).setAsFloat(id);
        q->paramByName(QStringLiteral("pAnexo")).setAsBlob(arquivo.readAll());
        q->paramByName(QStringLiteral("pNome")).setAsString(texto(anexo->nomeArquivo));
        q->execSql();
      } catch (const std::exception& e) {
        erro(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + exceptionText(e));
        anexosGravados = false;
      }
    }

    try {
      if (!anexosGravados) {
        // A mail without one of its attachments (its text may even list it) is not queued: the
        // user sends it again once the file is there.
        auto apaga = novaQuery(QStringLiteral(
            "BEGIN\n"
            "  DELETE ZORDA.NOTIFICACAO_ANEXO WHERE ID_NOTIFICACAO = :pId;\n"
            "  DELETE ZORDA.NOTIFICACAO WHERE ID_NOTIFICACAO = :pId;\n"
            "END;"));
        apaga->paramByName(QStringLiteral("pId")).setAsFloat(id);
        apaga->execSql();
        tudoGravado = false;
      }
      // One commit per mail, after its attachments, so the outside sender never sees a mail
      // whose attachments are still on their way. It also commits whatever the shared
      // connection has pending, as the queue always did.
      novaQuery(QStringLiteral("COMMIT"))->execSql();
    } catch (const std::exception& e) {
      erro(QStringLiteral("Erro ao gerar Notificação. Erro: ") + exceptionText(e));
      tudoGravado = false;
    }
  }
  return tudoGravado;
}

// Replaces each tag's variable by its value, ignoring case. The tags run in list order over the
// text already changed, so a value may itself contain the variable of a later tag: with <X> giving
// "<Y>" and then <Y> giving "1", the text "<X>" ends as "1". In the reverse order it would end as
// "<Y>".
QString TF_Notify::SubstituiVariavelMensagem(const TObjectStrings<TTag>& ListaTags, const QString& mensagemOriginal) {
  QString mensagem = mensagemOriginal;
  for (int i = 0; i < ListaTags.Count(); ++i) {
    const TTag* tag = ListaTags.Objects(i);
    const QString variavel = texto(tag->variavel);
    // Replacing an empty text would insert the value between all the characters of the message.
    if (variavel.isEmpty())
      continue;
    mensagem.replace(variavel, texto(tag->valor), Qt::CaseInsensitive);
  }
  return mensagem;
}

void TF_Notify::btnEnviarClick(TComponent*) {
  if (MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // A tick still being edited is posted first, otherwise the search below could miss it.
  mtDestinatario->checkBrowseMode();
  // Looks for the first ticked row with the grid held still, then returns the cursor to the top.
  bool algum = false;
  mtDestinatario->disableControls();
  for (mtDestinatario->first(); !mtDestinatario->eof() && !algum; mtDestinatario->next())
    algum = mtDestinatario->fieldByName(QStringLiteral("SELECIONADO")).asInteger() == 1;
  mtDestinatario->first();
  mtDestinatario->enableControls();
  if (!algum) {
    avisa(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
    return;
  }
  // Stays false when the validation fails, when a write fails or when an exception is caught, and
  // in these cases the form remains open.
  bool enviado = false;
  try {
    alimentarListaNotificacoes();
    if (validarListaDeEmail(listaNotificacoes)) {
      gravarEmailsEntidade(listaNotificacoes);
      // A failed write was already shown in its own box; the composer stays open with its contents.
      enviado = notificar(listaNotificacoes);
    }
  } catch (const std::exception& e) {
    erro(QStringLiteral("Erro: ") + exceptionText(e));
  }
  // The built mails are dropped on success and failure alike; the next attempt builds them anew
  // from the form, while the attachments stay in listaAnexos.
  liberarLista();
  if (!enviado)
    return;
  MessageDlg(QStringLiteral("Notificações Geradas com Sucesso!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  B_Sair->Click();
}

}  // namespace zorda::framework::services
