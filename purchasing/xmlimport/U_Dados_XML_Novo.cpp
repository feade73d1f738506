/*
 * Lets the user pick a supplier document, an NF-e by access key or a CT-e by file or folder, and
 * hands it to the import form that fits its layout version. ImportaXML must run first: it loads
 * the company's settings, builds the middleware connection and shows the dialog. B_ImportaClick
 * then validates the entry, obtains the bytes and passes them on to importaDocumento, which
 * chooses the generation. For an NF-e the created form calls back into confereNFe, whose refusals
 * end the import. The folder route also records the file found, and moverXML later moves it to the
 * backup folder.
 */
#include "purchasing/xmlimport/U_Dados_XML_Novo.h"

#include "framework/DataModule_Library.h"
#include "platform/net/neterror.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/xmlimport/DocumentoFornecedor.h"
#include "purchasing/xmlimport/ImportacaoDocumentoXml.h"
#include "purchasing/xmlimport/U_Dados_XML_Novo_sql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

namespace zorda::purchasing::xmlimport {

// Points at the dialog that the launcher at the end of the file creates.
ui::LibraryGlobal<TF_Dados_XML_Novo> F_Dados_XML_Novo;

namespace {

// Keeps the ASCII digits only, so "12.345.678/0001-90" and "12345678000190" compare equal; a text
// without digits gives an empty one.
QString digitos(const QString& texto) {
  QString r;
  for (const QChar c : texto)
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) r += c;
  return r;
}

// ".xml" appended to a path without extension.
QString comExtensaoXml(const QString& caminho) {
  // "C:/notas/cte" becomes "C:/notas/cte.xml", while "nota.txt" keeps its own extension. An empty
  // path stays empty, so that a blank field does not turn into ".xml".
  if (caminho.isEmpty() || !QFileInfo(caminho).suffix().isEmpty()) return caminho;
  return caminho + QStringLiteral(".xml");
}

// A supplier file read whole, refused above the configured size before it is read.
QByteArray leArquivo(const QString& caminho) {
  // QFile gives the size of a file not yet open, which lets the limit act before anything is
  // loaded. A missing file counts as size 0, passes the limit and fails at open() with the reading
  // error. The limit is held in bytes and shown in MB: 10485760 reads 10.
  QFile f(caminho);
  const LimitesDocumentoFornecedor limites = LimitesDocumentoFornecedor::configurados();
  if (f.size() > limites.tamanhoMaximo)
    throw ErroDocumentoFornecedor(QStringLiteral("Arquivo XML %1: maior que o limite de %2 MB.")
                                      .arg(caminho)
                                      .arg(limites.tamanhoMaximo / (1024 * 1024)));
  if (!f.open(QIODevice::ReadOnly)) throw ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + caminho);
  return f.readAll();
}

// QSettings nests groups on "/", so the backslashes of the constant are turned. Saving and loading
// both take the group from here and therefore meet at the same place.
QString grupoPreferencias() { return QString::fromLatin1(ChavePreferenciasXML).replace(QLatin1Char('\\'), QLatin1Char('/')); }

void aviso(const QString& texto) { ui::MessageDlg(texto, ui::TMsgDlgType::mtWarning, ui::TMsgDlgBtn::mbOK); }

// Used after a warning, when the field to correct may be hidden or disabled by the current mode.
void focaSePuder(QWidget* w) {
  if (w->isVisible() && w->isEnabled()) w->setFocus();
}

}  // namespace

// ---- the document's route

QString VersaoTextoNFe(const QString& retorno) {
  // A plain text search, without parsing: the attribute must stand exactly so, with double quotes
  // and no spaces. Any other spelling gives "", which GeracaoImportacao answers with 0 for an
  // NF-e.
  if (retorno.contains(QLatin1String("versao=\"2.00\""))) return QStringLiteral("2.00");
  QString versao;
  if (retorno.contains(QLatin1String("versao=\"3.10\""))) versao = QStringLiteral("3.10");
  if (retorno.contains(QLatin1String("versao=\"4.00\""))) versao = QStringLiteral("4.00");
  return versao;
}

// Whatever is not "NFE", in any case of letters, is treated as a CT-e. The same version can lead
// to different forms: "3.10" is generation 2 for an NF-e, and "2.00" is 1 for an NF-e but 2 for a
// CT-e.
int GeracaoImportacao(const QString& especie, const QString& versao) {
  if (especie.compare(QLatin1String("NFE"), Qt::CaseInsensitive) == 0) {
    if (versao == QLatin1String("2.00") || versao == QLatin1String("2.0")) return 1;
    if (versao == QLatin1String("3.10")) return 2;
    if (versao == QLatin1String("4.00")) return 3;
    return 0;
  }
  // A CT-e is never refused by its version: one that is not listed, an empty one included, goes to
  // generation 2. Only an NF-e can give 0.
  if (versao == QLatin1String("1.04")) return 1;
  if (versao == QLatin1String("3.00") || versao == QLatin1String("4.00")) return 3;
  return 2;
}

QString TextoNotaNaoEncontrada() {
  return QStringList{QStringLiteral("Nota Fiscal não encontrada! "),
                     QStringLiteral("Por favor, verifique estes passos:"),
                     QString(),
                     QStringLiteral("1) Integridade do XML ( Pode estar corrompido)."),
                     QStringLiteral("2) Está salvo em formato ANSI."),
                     QStringLiteral("Caso afirmativo siga os seguintes passos:"),
                     QStringLiteral("1) Descarte o XML enviado pelo fornecedor."),
                     QStringLiteral("2) Efetue o download do XML no site da receita federal utilizando a chave de acesso da nota e "
                                    "o Certificado Digital."),
                     QStringLiteral("3) Salve em formato ANSI."),
                     QStringLiteral("4) Importe novamente na pasta do edoc."),
                     QStringLiteral("5) Tente novamente.")}
      .join(QStringLiteral("\r\n"));
}

// The flag is reset before any return, so the caller can read it even when there is no error. The
// tests run on an upper-case copy, while the text handed back is cut from the original and keeps
// its letters.
std::optional<QString> ErroRetornoMiddleware(const QString& retorno, const QString& delimitador, bool* naoEncontrada) {
  if (naoEncontrada) *naoEncontrada = false;
  const QString maiusculo = retorno.toUpper();
  if (!maiusculo.contains(QLatin1String("EXCEPTION"))) return std::nullopt;
  if (maiusculo.contains(QLatin1String("ESPDMANNFEHANDLENOTFOUNDEXCEPTION"))) {
    if (naoEncontrada) *naoEncontrada = true;
    return TextoNotaNaoEncontrada();
  }
  // Everything up to and including the delimiter goes, twice; without one nothing is cut.
  QString resto = retorno;
  // With ";" as delimiter, "A;EXCEPTION;falha" becomes "EXCEPTION;falha" and then "falha";
  // "EXCEPTION;falha" gives "falha" in the first round, and the second finds nothing to cut.
  for (int i = 0; i < 2 && !delimitador.isEmpty(); ++i) {
    const qsizetype p = resto.indexOf(delimitador);
    if (p >= 0) resto = resto.mid(p + delimitador.size());
  }
  return resto;
}

// ---- the dialog

QString TF_Dados_XML_Novo::retiraCaracteres(const QString& retorno) { return RetiraCaracteresXml(retorno); }

// Builds the controls, ties their events to the methods below and prepares the queries without
// opening them. The state set here is the one for NFe; rdgTipoDocumentoClick and
// RGTipoImportacaoClick change it afterwards.
TF_Dados_XML_Novo::TF_Dados_XML_Novo(ui::TComponent* owner) : TF_Single_Form5(owner, QStringLiteral("F_Dados_XML_Novo")) {
  setCaption(QStringLiteral("Dados XML"));
  KeyPreview = true;
  B_Importa = new ui::TSpeedButton(this, ToolBar1, QStringLiteral("B_Importa"), QStringLiteral("&Importa"));
  B_Importa->setHint(QStringLiteral("Importar arquivo"));
  ToolBar1->addControl(B_Importa, 0);
  B_Importa->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::B_ImportaClick);
  Importar1 = new ui::TMenuItem(this, PopupMenu3, QStringLiteral("Importar1"), QStringLiteral("Importa"));
  Importar1->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::Importar1Click);
  new ui::TMenuItem(this, PopupMenu3, QStringLiteral("N1"), QStringLiteral("-"));

  auto* grade = new QGridLayout(ClientArea);
  lblTipoDocumento = new ui::TLabel(this, ClientArea, QStringLiteral("lblTipoDocumento"), QStringLiteral("Tipo Documento"));
  RGPTIPO = new ui::TRadioGroup(this, ClientArea, QStringLiteral("RGPTIPO"));
  RGPTIPO->Columns = 2;
  // tipoCTe() goes by the position in this list, so the order NFe, CTe must stay; modoPasta()
  // depends in the same way on Arquivo, Pasta below.
  RGPTIPO->setItems({QStringLiteral("NFe"), QStringLiteral("CTe")});
  RGPTIPO->setItemIndex(0);
  RGPTIPO->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::rdgTipoDocumentoClick);
  lblTipoImportacao = new ui::TLabel(this, ClientArea, QStringLiteral("lblTipoImportacao"), QStringLiteral("Tipo Importação"));
  RGTipoImportacao = new ui::TRadioGroup(this, ClientArea, QStringLiteral("RGTipoImportacao"));
  RGTipoImportacao->Columns = 2;
  RGTipoImportacao->setItems({QStringLiteral("Arquivo"), QStringLiteral("Pasta")});
  RGTipoImportacao->setItemIndex(0);
  // File or folder is a choice for a CT-e only; rdgTipoDocumentoClick enables the group when that
  // kind is picked.
  RGTipoImportacao->setEnabled(false);
  RGTipoImportacao->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::RGTipoImportacaoClick);

  lblComando = new ui::TLabel(this, ClientArea, QStringLiteral("lblComando"), QStringLiteral("Chave de Acesso"));
  edt_ChaveAcesso = new ui::TEdit(this, ClientArea, QStringLiteral("edt_ChaveAcesso"));
  // It holds a file or folder path as well as a key: no length limit (the key's is checked on import).
  b_arquivo = new ui::TSpeedButton(this, ClientArea, QStringLiteral("b_arquivo"), QStringLiteral("..."));
  b_arquivo->setVisible(false);
  b_arquivo->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::b_arquivoClick);
  btnImportacaoPasta = new ui::TSpeedButton(this, ClientArea, QStringLiteral("btnImportacaoPasta"), QStringLiteral("..."));
  btnImportacaoPasta->setVisible(false);
  btnImportacaoPasta->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::btnImportacaoPastaClick);

  lblChaveAcesso = new ui::TLabel(this, ClientArea, QStringLiteral("lblChaveAcesso"), QStringLiteral("Chave de Acesso"));
  edtChaveAcesso = new ui::TEdit(this, ClientArea, QStringLiteral("edtChaveAcesso"));
  // The same 44 that B_ImportaClick demands of this key before it searches the folder.
  edtChaveAcesso->setMaxLength(44);
  lblCaminhoBackup = new ui::TLabel(this, ClientArea, QStringLiteral("lblCaminhoBackup"), QStringLiteral("Mover para"));
  edtCaminhoBackup = new ui::TEdit(this, ClientArea, QStringLiteral("edtCaminhoBackup"));
  btnCaminhoBackup = new ui::TSpeedButton(this, ClientArea, QStringLiteral("btnCaminhoBackup"), QStringLiteral("..."));
  btnCaminhoBackup->OnClick = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::btnCaminhoBackupClick);

  grade->addWidget(lblTipoDocumento, 0, 0);
  grade->addWidget(RGPTIPO, 0, 1);
  grade->addWidget(lblTipoImportacao, 0, 2);
  grade->addWidget(RGTipoImportacao, 0, 3);
  grade->addWidget(lblComando, 1, 0);
  grade->addWidget(edt_ChaveAcesso, 1, 1, 1, 3);
  grade->addWidget(b_arquivo, 1, 4);
  grade->addWidget(btnImportacaoPasta, 1, 5);
  grade->addWidget(lblChaveAcesso, 2, 0);
  grade->addWidget(edtChaveAcesso, 2, 1, 1, 3);
  grade->addWidget(lblCaminhoBackup, 3, 0);
  grade->addWidget(edtCaminhoBackup, 3, 1, 1, 3);
  grade->addWidget(btnCaminhoBackup, 3, 4);
  mostraControlesPasta(false);

  // F3 stands for the "..." button of the field: the backup field has its own, the other two share
  // b_arquivo. A button hidden by the current mode is not clicked.
  const auto f3 = [this](ui::TComponent* sender, int& key, Qt::KeyboardModifiers) {
    if (key != ui::VK_F3) return;
    ui::TSpeedButton* botao = sender == edtCaminhoBackup ? btnCaminhoBackup : b_arquivo;
    if (botao->isVisible()) botao->Click();
  };
  edt_ChaveAcesso->OnKeyDown = f3;
  edtChaveAcesso->OnKeyDown = f3;
  edtCaminhoBackup->OnKeyDown = f3;
  edt_ChaveAcesso->OnExit = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::edt_ChaveAcessoExit);
  // Both fields share one exit handler, which takes the field just left from its Sender.
  edtChaveAcesso->OnExit = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::edt_ChaveAcessoExit);
  edtCaminhoBackup->OnExit = ui::bindHandler<TF_Dados_XML_Novo>(this, &TF_Dados_XML_Novo::edtCaminhoBackupExit);

  data::Connection* banco = &framework::DataModule_Library->Database1;
  const std::pair<data::Query*, const QString*> consultas[] = {{&Q_ParametrosEDoc, &sql_dados_xml::Q_ParametrosEDoc},
                                                                {&Q_ConsultaNota, &sql_dados_xml::Q_ConsultaNota},
                                                                {&Q_CNPJDestinatario, &sql_dados_xml::Q_CNPJDestinatario},
                                                                {&Q_Fornecedor, &sql_dados_xml::Q_Fornecedor}};
  // SQL and connection are set once here; the methods only close, fill the parameters and open
  // again.
  for (const auto& [q, texto] : consultas) {
    q->setConnection(banco);
    q->sql().setText(*texto);
  }
  ClientArea->setMinimumSize(775, 266 - 40);
}

TF_Dados_XML_Novo::~TF_Dados_XML_Novo() = default;

void TF_Dados_XML_Novo::FormCreate(ui::TComponent* Sender) {
  TF_Single_Form5::FormCreate(Sender);
  edt_ChaveAcesso->clear();
  edtChaveAcesso->clear();
  edtCaminhoBackup->clear();
}

// Developer mode is switched off at every showing, so it never carries over from an earlier use of
// the dialog.
void TF_Dados_XML_Novo::FormShow(ui::TComponent* Sender) {
  TF_Single_Form5::FormShow(Sender);
  edt_ChaveAcesso->setFocus();
  vAtivaModoDesenvolvedor = false;
  setCaption(QStringLiteral("Dados XML"));
}

// Ctrl+Shift+M toggles developer mode, in which the NFe field holds the path of a local file
// instead of an access key. Clearing Key marks the keystroke as used, and the caption shows the
// state to the user.
void TF_Dados_XML_Novo::FormKeyDown(ui::TComponent*, int& Key, Qt::KeyboardModifiers Shift) {
  if (Key != 'M' || !(Shift & Qt::ControlModifier) || !(Shift & Qt::ShiftModifier)) return;
  vAtivaModoDesenvolvedor = !vAtivaModoDesenvolvedor;
  setCaption(vAtivaModoDesenvolvedor ? QStringLiteral("Dados XML - Modo Desenvolvedor Ativado") : QStringLiteral("Dados XML"));
  Key = 0;
}

bool TF_Dados_XML_Novo::tipoCTe() const { return RGPTIPO->ItemIndex() == 1; }
// Reads the radio group alone. The choice survives a switch back to NFe, where the group is merely
// disabled, so code that can run for both kinds asks tipoCTe() first.
bool TF_Dados_XML_Novo::modoPasta() const { return RGTipoImportacao->ItemIndex() == 1; }

// ---- opening

void TF_Dados_XML_Novo::ImportaXML(ui::TComponent*, const QVariant& CodigoEmpresa) {
  // Reads the company's settings into members, then shows the dialog. The later steps use those
  // members and not the query, which is closed again before ShowModal.
  Q_ParametrosEDoc.close();
  Q_ParametrosEDoc.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa.toDouble());
  Q_ParametrosEDoc.open();
  codEmpresa = CodigoEmpresa;
  // Gives an empty text when the company has no row, sparing each caller that test.
  const auto campo = [this](const char* nome) {
    return Q_ParametrosEDoc.isEmpty() ? QString() : Q_ParametrosEDoc.fieldByName(QLatin1String(nome)).asString();
  };
  // The settings without which the middleware cannot be asked, in the order they are reported. A
  // company without a settings row stops at the first entry, the host. CNPJ, UF and the
  // environment are read further down without being demanded.
  const struct {
    const char* coluna;
    const char* mensagem;
  } exigidos[] = {{"XML_HOST", "Atenção! Host não configurado!"},       {"XML_PORTA", "Atenção! Porta não configurada!"},
                  {"XML_GRUPO", "Atenção! Grupo não configurado!"},     {"XML_USUARIO", "Atenção! Usuario não configurado!"},
                  {"XML_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"}};
  for (const auto& e : exigidos)
    if (Q_ParametrosEDoc.isEmpty() || Q_ParametrosEDoc.fieldByName(QLatin1String(e.coluna)).isNull())
      throw ui::Error(QString::fromUtf8(e.mensagem));
  // verificaRetornoXML cuts the middleware's error texts at this delimiter.
  delimitador = campo("EDOC_DELIMITADOR");
  AmbienteNFe = campo("IDENTIFICACAO_AMBIENTE_NFE");
  xml_grupo = campo("XML_GRUPO");
  cnpjEmpresa = campo("CNPJ");
  UfEmpresa = campo("UF");
  ServerURL = ConexaoEDocImportacao::enderecoServidor(campo("XML_HOST"), campo("XML_PORTA"));
  // Headers replaced at each opening: one connection per opening, credentials with the first request.
  conexao_ = std::make_unique<ConexaoEDocImportacao>();
  conexao_->configura(ServerURL, cnpjEmpresa, xml_grupo, campo("XML_USUARIO"), campo("XML_SENHA"));
  Q_ParametrosEDoc.close();

  // When FNotaEntradaNovo is set, the dialog serves CT-e only: the kind is preselected and locked.
  if (FNotaEntradaNovo) {
    RGPTIPO->setItemIndex(1);
    RGPTIPO->setEnabled(false);
  } else {
    RGPTIPO->setItemIndex(0);
  }
  // Called directly so that captions, buttons and fields match the kind just set, whether or not
  // setting the index raised the click event.
  rdgTipoDocumentoClick(RGPTIPO);
  ShowModal();
}

// ---- the source controls

void TF_Dados_XML_Novo::mostraControlesPasta(bool mostra) {
  // Covers the controls that belong to folder mode alone. b_arquivo is the counterpart for file
  // mode and is not in the list, so callers set it themselves.
  for (QWidget* w : std::initializer_list<QWidget*>{lblChaveAcesso, edtChaveAcesso, lblCaminhoBackup, edtCaminhoBackup,
                                                    btnCaminhoBackup, btnImportacaoPasta})
    w->setVisible(mostra);
}

void TF_Dados_XML_Novo::preencheCaminhosPreferencias() {
  // Puts back the folders last saved by the pickers or the exit handlers; where nothing was saved
  // the field becomes empty.
  edt_ChaveAcesso->setText(carregarRegistro(QStringLiteral("caminho")));
  edtCaminhoBackup->setText(carregarRegistro(QStringLiteral("caminhoBackup")));
}

// Brings the dialog into line with the chosen kind. NFe shows just the key field; CTe adds the
// file button, or the folder controls with the remembered paths when Pasta is selected. The main
// field is cleared or refilled in each case, since a key makes no sense as a path, nor a path as a
// key.
void TF_Dados_XML_Novo::rdgTipoDocumentoClick(ui::TComponent*) {
  if (tipoCTe()) {
    lblComando->setCaption(QStringLiteral("Arquivo XML"));
    b_arquivo->setVisible(true);
    RGTipoImportacao->setEnabled(true);
    if (modoPasta()) {
      mostraControlesPasta(true);
      b_arquivo->setVisible(false);
      preencheCaminhosPreferencias();
    } else {
      mostraControlesPasta(false);
      b_arquivo->setVisible(true);
      edt_ChaveAcesso->clear();
    }
  } else {
    lblComando->setCaption(QStringLiteral("Chave de Acesso"));
    b_arquivo->setVisible(false);
    RGTipoImportacao->setEnabled(false);
    mostraControlesPasta(false);
    edt_ChaveAcesso->clear();
  }
  // The key to look for in the folder belongs to one search and does not survive a change of kind.
  edtChaveAcesso->clear();
}

// Going to folder mode loads the remembered paths; going back to a single file first runs the
// change of kind, which resets caption and fields, and then leaves only the file button showing.
void TF_Dados_XML_Novo::RGTipoImportacaoClick(ui::TComponent* Sender) {
  if (modoPasta()) {
    lblComando->setCaption(QStringLiteral("Caminho"));
    mostraControlesPasta(true);
    b_arquivo->setVisible(false);
    preencheCaminhosPreferencias();
  } else {
    rdgTipoDocumentoClick(Sender);
    mostraControlesPasta(false);
    b_arquivo->setVisible(true);
    edt_ChaveAcesso->clear();
  }
  edtChaveAcesso->clear();
}

void TF_Dados_XML_Novo::b_arquivoClick(ui::TComponent*) {
  // Cancelling the picker, or closing it without a name, leaves the field as it was.
  ui::FileDialogRequest pedido;
  pedido.filter = QStringLiteral("xml|*.xml");
  QStringList nomes;
  if (!ui::MessageService::instance().fileDialog(pedido, nomes) || nomes.isEmpty()) return;
  if (!modoPasta()) edt_ChaveAcesso->setText(comExtensaoXml(nomes.first()));
}

void TF_Dados_XML_Novo::btnImportacaoPastaClick(ui::TComponent*) {
  // The picker starts at the remembered folder, and the folder chosen is saved at once, so it is
  // kept even if the import is never run.
  ui::FileDialogRequest pedido;
  pedido.directory = true;
  pedido.title = QStringLiteral("Selecione uma pasta");
  pedido.initialDir = carregarRegistro(QStringLiteral("caminho"));
  QStringList nomes;
  if (!ui::MessageService::instance().fileDialog(pedido, nomes) || nomes.isEmpty()) return;
  edt_ChaveAcesso->setText(nomes.first());
  salvarRegistro(nomes.first(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::btnCaminhoBackupClick(ui::TComponent*) {
  // Works like the source folder's picker, but under its own preference, "caminhoBackup", so the
  // two folders are remembered apart.
  ui::FileDialogRequest pedido;
  pedido.directory = true;
  pedido.title = QStringLiteral("Selecione uma pasta");
  pedido.initialDir = carregarRegistro(QStringLiteral("caminhoBackup"));
  QStringList nomes;
  if (!ui::MessageService::instance().fileDialog(pedido, nomes) || nomes.isEmpty()) return;
  edtCaminhoBackup->setText(nomes.first());
  salvarRegistro(nomes.first(), QStringLiteral("caminhoBackup"));
}

// Serves the path field and the folder's key field. With NFe it does nothing, which keeps access
// keys out of the saved paths.
void TF_Dados_XML_Novo::edt_ChaveAcessoExit(ui::TComponent* Sender) {
  auto* edit = dynamic_cast<ui::TEdit*>(Sender);
  if (!edit || !tipoCTe() || edit->Text().isEmpty()) return;
  // Only a single file gets the extension; in folder mode the text is a folder, or the key, and
  // has to stay as typed.
  if (!modoPasta()) edit->setText(comExtensaoXml(edit->Text()));
  // What is saved is the path field, even when the field just left is the key.
  if (!edt_ChaveAcesso->Text().isEmpty()) salvarRegistro(edt_ChaveAcesso->Text(), QStringLiteral("caminho"));
}

void TF_Dados_XML_Novo::edtCaminhoBackupExit(ui::TComponent*) {
  if (tipoCTe() && !edtCaminhoBackup->Text().isEmpty()) salvarRegistro(edtCaminhoBackup->Text(), QStringLiteral("caminhoBackup"));
}

// ---- preferences

void TF_Dados_XML_Novo::salvarRegistro(const QString& dir, const QString& campo) {
  // The settings live in an INI file of the user on every platform, not in the registry. sync()
  // writes the value out at once instead of waiting for the object to end.
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvalis"), QStringLiteral("zorda"));
  s.beginGroup(grupoPreferencias());
  s.setValue(campo, dir);
  s.endGroup();
  s.sync();
}

QString TF_Dados_XML_Novo::carregarRegistro(const QString& campo) {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Norvalis"), QStringLiteral("zorda"));
  // A file that cannot be read or parsed gives the same empty text as a value never saved; callers
  // treat both as "no folder yet".
  if (s.status() != QSettings::NoError) return {};
  s.beginGroup(grupoPreferencias());
  return s.value(campo).toString();
}

// ---- the import

void TF_Dados_XML_Novo::B_ImportaClick(ui::TComponent*) {
  // First come the checks, then one of three routes: CT-e from a file, CT-e from a folder, NF-e by
  // key. A failed check shows its message and leaves through ui::Abort, so nothing has been read
  // or requested at that point.
  const QString entrada = edt_ChaveAcesso->Text().trimmed();
  if (entrada.isEmpty()) {
    if (!tipoCTe())
      aviso(QStringLiteral("É necessário informar uma chave de acesso! Por favor Verifique!"));
    else if (modoPasta())
      aviso(QStringLiteral("É necessário informar o caminho! Por favor Verifique!"));
    else
      aviso(QStringLiteral("É necessário informar um arquivo XML CTe válido! Por favor Verifique!"));
    ui::Abort();
  }
  // In developer mode the entry is a file path, which the test for 44 digits would refuse. The
  // trimmed entry is tested, so spaces around a pasted key do no harm.
  if (!tipoCTe() && !vAtivaModoDesenvolvedor) {
    // The key travels in the request: only the 44 digits of an access key are sent.
    static const QRegularExpression chave(QStringLiteral("^[0-9]{44}$"));
    if (!chave.match(entrada).hasMatch()) {
      aviso(QStringLiteral("Informe uma chave válida! Por favor Verifique!"));
      focaSePuder(edt_ChaveAcesso);
      ui::Abort();
    }
  }
  if (tipoCTe() && modoPasta()) {
    if (edtCaminhoBackup->Text().trimmed().isEmpty()) {
      aviso(QStringLiteral("É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"));
      focaSePuder(edtCaminhoBackup);
      ui::Abort();
    }
    if (edtChaveAcesso->Text().trimmed().isEmpty()) {
      aviso(QStringLiteral("É necessário informar a chave a ser localizada! Por favor Verifique!"));
      focaSePuder(edtChaveAcesso);
      ui::Abort();
    }
    if (edtChaveAcesso->Text().size() != 44) {
      aviso(QStringLiteral("Informe uma chave válida! Por favor Verifique!"));
      focaSePuder(edtChaveAcesso);
      ui::Abort();
    }
  }
  if (tipoCTe() && !modoPasta()) {
    // Repeated here because the exit handler runs only when the field loses the focus, and an
    // import can start while the cursor is still in it.
    edt_ChaveAcesso->setText(comExtensaoXml(edt_ChaveAcesso->Text()));
    if (!QFileInfo(edt_ChaveAcesso->Text()).isFile()) {
      ui::MessageDlg(QStringLiteral("Arquivo Inexistente !"), ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      focaSePuder(edt_ChaveAcesso);
      ui::Abort();
    }
  }

  if (tipoCTe() && !modoPasta()) {
    inicializaDePara(leArquivo(edt_ChaveAcesso->Text()), QStringLiteral("CTE"));
  } else if (tipoCTe()) {
    // The key is searched in the file names, not in the contents. The name filter ignores case, so
    // ".XML" files are found as well.
    const QString pasta = edt_ChaveAcesso->Text();
    const QString chave = edtChaveAcesso->Text();
    bool achou = false;
    // Every file is looked at: the last one whose name holds the key is the one imported.
    const QFileInfoList arquivos = QDir(pasta).entryInfoList({QStringLiteral("*.xml")},
                                                             QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& arquivo : arquivos) {
      if (!arquivo.fileName().contains(chave) || !arquivo.isFile()) continue;
      // Each match overwrites the one before, and the list is sorted by name: of "1-" and "2-"
      // followed by the same key, the second file is imported and recorded.
      sXML = leArquivo(arquivo.filePath());
      QDir().mkpath(edtCaminhoBackup->Text());
      // Folder, backup folder and file name are recorded together, because moverXML works from
      // them and not from the fields, whose text may have changed by then.
      CaminhoChaveAcesso = pasta;
      CaminhoChaveAcessoBackup = edtCaminhoBackup->Text();
      arquivoMovido_ = arquivo.fileName();
      achou = true;
    }
    if (!achou) {
      aviso(QStringLiteral("Arquivo xml não encontrado!"));
      ui::Abort();
    }
    inicializaDePara(sXML, QStringLiteral("CTE"));
  } else {
    // Cleared for each attempt and set by confereNFe. The catch below uses it to tell a failure
    // while fetching from a refusal that has already spoken to the user.
    conferindo_ = false;
    try {
      const QByteArray bruto = documentoNFe(entrada);
      // The middleware's separators are not part of the document.
      const QString retorno = QString::fromUtf8(bruto).remove(QLatin1Char('|'));
      // An error answer carries no layout version, so it is ruled out first; otherwise it would be
      // reported as an unsupported version.
      verificaRetornoXML(retorno);
      const QString versao = retornaVersao({}, retorno);
      if (GeracaoImportacao(QStringLiteral("NFE"), versao) == 0) {
        aviso(QStringLiteral("Versão de XML não suportada! Apenas permitida versão 2.00, 3.10 e 4.00 do layout da NFe!"));
        ui::Abort();
      }
      // Normally the typed key is the document's key. In developer mode the entry is a path, and
      // the key is read from the document itself, since confereNFe searches for duplicates by it.
      QString chave = entrada;
      if (vAtivaModoDesenvolvedor) chave = lerDocumentoFornecedor(retorno.toUtf8(), TipoDocumento::NFe, entrada).chave;
      importaDocumento(retorno.toUtf8(), versao, true, chave, vAtivaModoDesenvolvedor ? comExtensaoXml(entrada) : entrada);
    } catch (const std::exception& e) {
      // Whatever stops the fetch, the version's refusal included, is shown again as the import's
      // error; the refusals of the created form's checks have shown their own message.
      if (!conferindo_ || !ui::isSilentAbort(std::current_exception()))
        ui::MessageBox(ui::exceptionText(e), QStringLiteral("Erro ao importar XML"), ui::MB_ICONERROR);
      throw;
    }
  }
  // Reached only after an import without exception; a refused one leaves the focus where its check
  // put it.
  edt_ChaveAcesso->setFocus();
}

// Fetches the NF-e by key with one GET request, or reads a local file in developer mode. It does
// not judge the content: an error text sent with a success status comes back like a document, and
// verificaRetornoXML sorts it out.
QByteArray TF_Dados_XML_Novo::documentoNFe(const QString& chave) {
  if (vAtivaModoDesenvolvedor) {
    const QString arquivo = comExtensaoXml(chave);
    if (!QFileInfo(arquivo).isFile()) throw ui::Error(QStringLiteral("Arquivo Inexistente !"));
    return leArquivo(arquivo);
  }
  // The connection exists from the moment ImportaXML has run; without it there is no configured
  // host to ask.
  if (!conexao_) throw ui::Error(QStringLiteral("Atenção! Host não configurado!"));
  net::HttpRequest pedido = conexao_->pedido("GET", QStringLiteral("/ManagerAPIWeb/nfe/xml"));
  pedido.addQueryItem(QStringLiteral("ChaveNota"), chave);
  pedido.addQueryItem(QStringLiteral("encode"), QStringLiteral("true"));
  pedido.addQueryItem(QStringLiteral("grupo"), xml_grupo);
  pedido.addQueryItem(QStringLiteral("cnpj"), cnpjEmpresa);
  const net::HttpResponse resposta = conexao_->envia(pedido);
  if (!resposta.isSuccess())
    throw ui::Error(QStringLiteral("Erro na comunicação com o Manager eDOC: ") + QString::number(resposta.status) +
                    QLatin1Char(' ') + QString::fromUtf8(resposta.reasonPhrase));
  // Returned as UTF-8 because B_ImportaClick decodes the bytes that way.
  return resposta.text().toUtf8();
}

// Returns quietly for a document. Both kinds of error end in ui::Error, so the import stops here
// in each case and the catch in B_ImportaClick takes over.
void TF_Dados_XML_Novo::verificaRetornoXML(const QString& retorno) {
  bool naoEncontrada = false;
  const std::optional<QString> erro = ErroRetornoMiddleware(retorno, delimitador, &naoEncontrada);
  if (!erro) return;
  if (naoEncontrada) aviso(*erro);
  throw ui::Error(*erro);
}

// Uses one argument per kind: a CT-e is parsed from sfile, an NF-e is searched as text in retorno.
// The caller may leave the other one empty.
QString TF_Dados_XML_Novo::retornaVersao(const QByteArray& sfile, const QString& retorno) {
  if (tipoCTe()) {
    const DocumentoFornecedor doc =
        lerDocumentoFornecedor(sfile, TipoDocumento::CTe, edt_ChaveAcesso->Text(), LimitesDocumentoFornecedor::configurados());
    // The version on the root element goes first, whatever that element is; the one the reader
    // found serves when the root names none.
    const QString raiz = doc.xml.root().attribute(QStringLiteral("versao"));
    return raiz.isEmpty() ? doc.versao : raiz;
  }
  return VersaoTextoNFe(retorno);
}

// Common end of both CT-e routes. An error is shown once, here, and thrown on so that
// B_ImportaClick stops; a silent abort passes without a box because its message has already been
// given.
void TF_Dados_XML_Novo::inicializaDePara(const QByteArray& documento, const QString& sEspecie) {
  try {
    // In folder mode the typed key counts, as it selected the file; a single file is parsed for
    // its key.
    const QString versao = retornaVersao(documento, QString());
    // A single file has no key typed: the document's own.
    const QString chave = modoPasta() ? edtChaveAcesso->Text()
                                      : lerDocumentoFornecedor(documento, TipoDocumento::CTe, edt_ChaveAcesso->Text()).chave;
    // The origin is the full path of the document: in folder mode it is put together from the
    // recorded folder and file name, otherwise it is the field's text.
    importaDocumento(documento, versao, false, chave, modoPasta() ? CaminhoChaveAcesso + QLatin1Char('/') + arquivoMovido_
                                                                  : edt_ChaveAcesso->Text());
    (void)sEspecie;
  } catch (const std::exception& e) {
    if (!ui::isSilentAbort(std::current_exception()))
      ui::MessageBox(ui::exceptionText(e), QStringLiteral("Erro ao Recuperar XML do Cte! "), ui::MB_ICONERROR);
    throw;
  }
}

// Fills the record that all generations share and opens the form for the version. An NF-e version
// without a form has been refused in B_ImportaClick, and a CT-e always gets 1 to 3, so the final
// branch stands for generation 3.
void TF_Dados_XML_Novo::importaDocumento(const QByteArray& xml, const QString& versao, bool nfe, const QString& chave,
                                         const QString& origem) {
  const QString especie = nfe ? QStringLiteral("NFE") : QStringLiteral("CTE");
  const int geracao = GeracaoImportacao(especie, versao);
  DocumentoParaImportar documento;
  documento.Xml = xml;
  documento.Origem = origem;
  documento.Chave = chave;
  documento.CodigoEmpresa = codEmpresa.toDouble();
  documento.UfEmpresa = UfEmpresa;
  // Handed to the form, which supplies the CNPJs from the document. For an NF-e it returns the
  // supplier's code or aborts; for a CT-e nothing is checked and the answer is 0. The key is
  // captured by value, so clearing the field later does not change it.
  const auto confere = [this, nfe, chave](const PartesDocumento& partes) -> double {
    return nfe ? confereNFe(chave, partes.CNPJEmitente, partes.CNPJDestinatario) : 0;
  };
  if (geracao == 1) {
    // Generation 1 takes the dialog's company, kind and key; its posting clears the key field.
    OrigemGeracao1 origem;
    origem.CodigoEmpresa = documento.CodigoEmpresa;
    origem.TipoDocumento = nfe ? 0 : 1;
    origem.ChaveAcesso = chave;
    origem.LimpaChaveAcesso = [this] { edt_ChaveAcesso->setText(QString()); };
    ImportaDocumentoXmlGeracao1(this, documento, origem, confere);
  } else if (geracao == 2)
    ImportaDocumentoXmlGeracao2Conferido(this, documento, especie, confere);
  else
    ImportaDocumentoXmlConferido(this, documento, especie, confere);
}

// Checks in a fixed order: the key is not yet entered for this company, the recipient is the
// company, the issuer is a registered supplier. The first failure shows its message and aborts;
// passing all of them returns the supplier's code.
double TF_Dados_XML_Novo::confereNFe(const QString& chave, const QString& cnpjEmitente, const QString& cnpjDestinatario) {
  conferindo_ = true;
  const double empresa = codEmpresa.toDouble();
  Q_ConsultaNota.close();
  Q_ConsultaNota.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_ConsultaNota.paramByName(QStringLiteral("CHAVE_ACESSO")).setAsString(chave);
  Q_ConsultaNota.open();
  if (!Q_ConsultaNota.isEmpty()) {
    // The text is put together while the query is open, since its fields are gone after close();
    // the query is closed before the message, so none stays open while the user reads.
    const QString texto = QStringLiteral("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\n\nDocumento: ") +
                          Q_ConsultaNota.fieldByName(QStringLiteral("NOTA_ENTRADA")).asString() +
                          QStringLiteral("\nData de Entrada: ") +
                          Q_ConsultaNota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    Q_ConsultaNota.close();
    ui::MessageDlg(texto, ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
    ui::Abort();
  }
  Q_ConsultaNota.close();
  // The recipient is compared only when the environment setting is "1"; with any other value, an
  // empty one included, the step is skipped.
  if (AmbienteNFe == QLatin1String("1")) {
    Q_CNPJDestinatario.close();
    Q_CNPJDestinatario.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    Q_CNPJDestinatario.open();
    const QString cgc = Q_CNPJDestinatario.isEmpty() ? QString() : Q_CNPJDestinatario.fieldByName(QStringLiteral("CGC")).asString();
    Q_CNPJDestinatario.close();
    // Digits on both sides: the register may keep the CNPJ with its punctuation.
    if (digitos(cgc).isEmpty() || digitos(cgc) != digitos(cnpjDestinatario)) {
      ui::MessageBox(QStringLiteral("CNPJ do Destinatário da Nota não confere com a Empresa selecionada."), QStringLiteral("Erro"),
                     ui::MB_ICONERROR);
      ui::Abort();
    }
  }
  Q_Fornecedor.close();
  Q_Fornecedor.paramByName(QStringLiteral("CGC")).setAsString(cnpjEmitente);
  Q_Fornecedor.open();
  if (Q_Fornecedor.isEmpty()) {
    Q_Fornecedor.close();
    ui::MessageBox(QStringLiteral("Fornecedor não cadastrado"), QStringLiteral("Importação XML"), ui::MB_ICONINFORMATION);
    ui::Abort();
  }
  // Read before close(), as the field is not available afterwards.
  const double fornecedor = Q_Fornecedor.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asFloat();
  Q_Fornecedor.close();
  return fornecedor;
}

// Moves the imported CT-e to the backup folder by copying and then deleting. It acts only in
// folder mode with a file recorded; clearing the name at the end turns a second call into nothing.
// A source that is no longer there ends the move without an error.
void TF_Dados_XML_Novo::moverXML() {
  if (!tipoCTe() || !modoPasta() || arquivoMovido_.isEmpty()) return;
  const QString origem = QDir(CaminhoChaveAcesso).filePath(arquivoMovido_);
  if (!QFileInfo(origem).isFile()) return;
  const QString destino = QDir(CaminhoChaveAcessoBackup).filePath(arquivoMovido_);
  // A backup folder that is the folder itself: the copy would be the file, and deleting "the
  // original" would lose it.
  if (QFileInfo(destino).exists() && QFileInfo(destino).canonicalFilePath() == QFileInfo(origem).canonicalFilePath()) {
    arquivoMovido_.clear();
    return;
  }
  QFile entrada(origem);
  if (!entrada.open(QIODevice::ReadOnly)) throw ui::Error(QStringLiteral("Não foi possível ler o arquivo ") + origem);
  const QByteArray bytes = entrada.readAll();
  entrada.close();
  // The copy is whole before the original goes: a failed write leaves the file where it was.
  QSaveFile copia(destino);
  // QSaveFile writes to a temporary file and takes the final name only in commit(); a file of that
  // name already in the backup folder stays intact until then and is replaced.
  if (!copia.open(QIODevice::WriteOnly) || copia.write(bytes) != bytes.size() || !copia.commit())
    throw ui::Error(QStringLiteral("Não foi possível gravar o arquivo ") + destino);
  // If the deletion fails, the copy is already in place and the name stays recorded, so another
  // call would try the whole move again.
  if (!QFile::remove(origem)) throw ui::Error(QStringLiteral("Não foi possível remover o arquivo ") + origem);
  arquivoMovido_.clear();
}

// ---- character cleaning

QString RetiraCaracteresXml(const QString& retorno) {
  // One rule: each occurrence of the first text becomes the second, and an empty second text
  // removes it. Matching respects case, hence separate rules for capitals and small letters.
  struct Troca {
    const char* de;
    const char* por;
  };
  // In this order: the pairs beginning with "A" catch what an earlier rule made of a mis-decoded "Ã".
  static const Troca trocas[] = {
      {"Á", "A"}, {"À", "A"}, {"Â", "A"}, {"Ä", "A"}, {"Ã", "A"}, {"á", "a"}, {"à", "a"}, {"â", "a"}, {"ä", "a"},
      {"ã", "a"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"}, {"Ë", "E"}, {"é", "e"}, {"è", "e"}, {"ê", "e"}, {"ë", "e"},
      {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ï", "I"}, {"í", "i"}, {"ì", "i"}, {"î", "i"}, {"ï", "i"}, {"Ó", "O"},
      {"Ò", "O"}, {"Ô", "O"}, {"Ö", "O"}, {"Õ", "O"}, {"ó", "o"}, {"ò", "o"}, {"ô", "o"}, {"ö", "o"}, {"õ", "o"},
      {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"}, {"ú", "u"}, {"ù", "u"}, {"û", "u"}, {"ü", "u"}, {"Ç", "C"},
      {"ç", "c"}, {"ý", "y"}, {"Ý", "Y"}, {"%", "e"}, {"$", "s"}, {"&", "e"}, {"#", "e"}, {"@", "a"}, {"°", ""},
      {"º", ""},  {"ª", ""},  {"^", ""},  {"~", ""},  {"´", ""},  {"`", ""},  {"Å", "A"}, {"Æ", "A"}, {"Ð", "D"},
      {"Ø", "O"}, {"Þ", "P"}, {"ß", "B"}, {"ð", "O"}, {"ø", "O"}, {"þ", "P"}, {"ÿ", "y"}, {"*", ""},  {"A‡", "C"},
      {"i»¿", ""}, {"¿", ""}, {"A§", "C"}, {"A£", "a"}, {"‡", ""},  {"A©", "e"}, {"§", ""},  {"£", ""},  {"©", ""}};
  // "São" becomes "Sao" by one rule. The mis-decoded "aÃ§Ã£o" takes several: "Ã" to "A" gives
  // "aA§A£o", "A§" to "C" gives "aCA£o", and "A£" to "a" gives "aCao". The rules that remove a
  // lone "§" or "£" must therefore stay behind the pairs, or a stray "A" would be left.
  QString texto = retorno;
  for (const Troca& t : trocas) texto.replace(QString::fromUtf8(t.de), QString::fromUtf8(t.por));
  return texto.trimmed();
}

}  // namespace zorda::purchasing::xmlimport

namespace zorda::purchasing::xmlimport {

namespace {

// The demo plant's CT-e folders (ZORDA_DEMO_XML_CTE_CAMINHO and ZORDA_DEMO_XML_CTE_BACKUP, set by the
// demo beside its data) become the user's folders of the dialog while the user has none of their own.
void pastasDemonstracao() {
  const struct {
    const char* variavel;
    const char* campo;
  } pastas[] = {{"ZORDA_DEMO_XML_CTE_CAMINHO", "caminho"}, {"ZORDA_DEMO_XML_CTE_BACKUP", "caminhoBackup"}};
  for (const auto& p : pastas) {
    const QString pasta = qEnvironmentVariable(p.variavel);
    const QString campo = QString::fromLatin1(p.campo);
    // An unset variable is skipped, and a folder the user already has is never overwritten, so
    // repeated launches change nothing.
    if (!pasta.isEmpty() && TF_Dados_XML_Novo::carregarRegistro(campo).isEmpty()) TF_Dados_XML_Novo::salvarRegistro(pasta, campo);
  }
}

// The demo launcher: the dialog opened for a company (no screen of the system calls ImportaXML
// itself), released when it closes.
const ui::ScreenRegistration registro({QStringLiteral("TF_Dados_XML_Novo"),
                                       {QStringLiteral("CODIGO_EMPRESA")},
                                       {QStringLiteral("1")},
                                       [](const QStringList& k) {
                                         // Runs before the dialog exists, because the path fields
                                         // are filled from these preferences as soon as folder
                                         // mode is chosen.
                                         pastasDemonstracao();
                                         auto* dialogo = ui::create<TF_Dados_XML_Novo>(ui::TApplication::current());
                                         F_Dados_XML_Novo = dialogo;
                                         // ImportaXML returns once the modal dialog is closed, so
                                         // freeing it afterwards is right. When the settings check
                                         // throws, the dialog is freed here as well and the error
                                         // goes on to the caller.
                                         try {
                                           dialogo->ImportaXML(dialogo, ui::screenKeyNumber(k.value(0)));
                                         } catch (...) {
                                           dialogo->Free();
                                           throw;
                                         }
                                         dialogo->Free();
                                       }});

}  // namespace

}  // namespace zorda::purchasing::xmlimport
