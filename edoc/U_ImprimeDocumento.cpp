// TF_ImprimeDocumento: document templates chosen by code, their parameters typed on the screen.

#include "edoc/U_ImprimeDocumento.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/officedocument.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;
using zorda::data::FieldType;
using zorda::data::Query;

const char* const kSqlModelosDoUsuario =
    "SELECT M.ID_MODELO_DOCUMENTO \"Código\", M.DESCRICAO \"Descrição\""
    "  FROM ZORDA.MODELO_DOCUMENTO M, ZORDA.GRUPO_DOCUMENTO_PASTA PASTA, ZORDA.GRUPO_DOCUMENTO_USUARIO GRUPO"
    " WHERE M.ID_GRUPO_DOCUMENTO_PASTA = PASTA.ID_GRUPO_DOCUMENTO_PASTA"
    "   AND PASTA.ID_GRUPO_DOCUMENTO = GRUPO.ID_GRUPO_DOCUMENTO"
    "   AND GRUPO.USUARIO = TRIM(USER)"
    " /* Clausula WHERE */"
    " /* Clausula ORDER BY */ ORDER BY M.ID_MODELO_DOCUMENTO";

namespace {

// The parameter kinds as the screen reads TIPO (in upper case).
const QString kCaracter = QStringLiteral("CARACTER");
const QString kNumerico = QString::fromUtf8("NUMÉRICO");
const QString kData = QStringLiteral("DATA");
const QString kLista = QStringLiteral("LISTA DE VALORES");

int alturaTela() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry().height() : 768;
}

// Operators of the lookup dialog.
constexpr int kContendo = 2;
constexpr int kFinalizado = 3;

}  // namespace

TF_ImprimeDocumento::TF_ImprimeDocumento(TComponent* owner) : TF_Print_Form5(owner, QStringLiteral("F_ImprimeDocumento")) {
  setCaption(QString::fromUtf8("Impressão de Documentos"));
  auto* layout = new QVBoxLayout(ClientArea);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* topo = new QWidget(ClientArea);
  topo->setMinimumHeight(30);
  Label1 = new TLabel(this, topo, QStringLiteral("Label1"), QStringLiteral("Documento"));
  Label1->setGeometry(8, 8, 60, 16);
  edtDocumento = new TEdit(this, topo, QStringLiteral("edtDocumento"));
  edtDocumento->setGeometry(70, 4, 56, 21);
  btnDocumento = new TSpeedButton(this, topo, QStringLiteral("btnDocumento"), QStringLiteral("..."));
  btnDocumento->setGeometry(128, 4, 23, 22);
  lblDocumento = new TLabel(this, topo, QStringLiteral("lblDocumento"), QStringLiteral("<Nenhum>"));
  lblDocumento->setTextFormat(Qt::PlainText);
  lblDocumento->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
  lblDocumento->setGeometry(156, 8, 400, 16);
  layout->addWidget(topo);
  layout->addStretch(1);
  gbParametros = new TGroupBox(this, ClientArea, QStringLiteral("gbParametros"), QString::fromUtf8("Parâmetros"));
  gbParametros->setFocusPolicy(Qt::TabFocus);
  gbParametros->setFixedHeight(25);
  layout->addWidget(gbParametros);

  qryParametros.setConnection(framework::novaQuery()->connection());
  qryParametros.sql().setText(QStringLiteral(
      "SELECT P.*, M.TIPO AS TIPO_MODELO FROM ZORDA.MODELO_DOCUMENTO_PARAMETRO P, ZORDA.MODELO_DOCUMENTO M"
      " WHERE M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO AND P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"
      "   AND NVL(P.PARAMETRO_INTERNO,0) = 0 ORDER BY P.ORDEM"));
  Q_Reports.setConnection(qryParametros.connection());
  Q_Reports.sql().setText(QStringLiteral(
      "SELECT M.ID_MODELO_DOCUMENTO, M.DESCRICAO, M.TIPO, M.NOME_ARQUIVO, M.MODELO FROM ZORDA.MODELO_DOCUMENTO M"
      " WHERE M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"));

  btnDocumento->OnClick = bindHandler<TF_ImprimeDocumento>(this, &TF_ImprimeDocumento::btnDocumentoClick);
  edtDocumento->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { edtDocumentoKeyDown(s, k, m); };
  edtDocumento->OnEnter = bindHandler<TF_ImprimeDocumento>(this, &TF_ImprimeDocumento::edtDocumentoEnter);
  edtDocumento->OnExit = bindHandler<TF_ImprimeDocumento>(this, &TF_ImprimeDocumento::edtDocumentoExit);
  QObject::connect(edtDocumento, &QLineEdit::textChanged, [this] { edtDocumentoChange(edtDocumento); });
  // Both buttons run the same handler, which tells them apart by the sender.
  B_Imprime->OnClick = bindHandler<TF_ImprimeDocumento>(this, &TF_ImprimeDocumento::B_VisualizaClick);
  DiretorioTemp = diretorioTemporario();
  resize(520, 145);
}

TF_ImprimeDocumento::~TF_ImprimeDocumento() {
  CurrentReport.reset();
  componentes_.destruir();
}

void TF_ImprimeDocumento::FormCreate(TComponent* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  DiretorioTemp = diretorioTemporario();
}

void TF_ImprimeDocumento::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_Print_Form5::FormClose(Sender, Action);
  destruirComponentesModelo(edtDocumento->Text());
  liberarAutomacao();
}

// ------------------------------------------------------------------ choosing a template

void TF_ImprimeDocumento::btnDocumentoClick(TComponent*) {
  edtDocumento->setFocus();
  const QVariant r = framework::F_PesquisaGlobal5->Open(QString::fromUtf8(kSqlModelosDoUsuario), 1, 1, kFinalizado,
                                                        framework::pgWordSearch);
  if (r.isNull() || !r.isValid()) return;
  edtDocumento->setText(r.toString());
  edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == VK_TAB || Key == VK_RETURN) edtDocumentoExit(edtDocumento);
}

void TF_ImprimeDocumento::edtDocumentoEnter(TComponent*) { NovoDocumento.clear(); }
void TF_ImprimeDocumento::edtDocumentoChange(TComponent*) { NovoDocumento = edtDocumento->Text(); }

void TF_ImprimeDocumento::edtDocumentoExit(TComponent*) {
  NovoDocumento = edtDocumento->Text();
  if (NovoDocumento == AntigoDocumento) return;
  destruirComponentesModelo(AntigoDocumento);
  liberarAutomacao();
  AntigoDocumento = NovoDocumento;
  limparParametros();
  lblDocumento->setCaption(QStringLiteral("<Nenhum>"));
  if (NovoDocumento.trimmed().isEmpty()) return;
  bool ok = false;
  const double codigo = NovoDocumento.trimmed().toDouble(&ok);
  QVariant descricao;
  if (ok) {
    auto q = framework::novaQuery(QString::fromUtf8(kSqlModelosDoUsuario).replace(
        QStringLiteral(" /* Clausula WHERE */"), QStringLiteral(" AND M.ID_MODELO_DOCUMENTO = :ID")));
    q->paramByName(QStringLiteral("ID")).setAsFloat(codigo);
    q->open();
    if (!q->isEmpty()) descricao = q->field(1).value();
  }
  if (!descricao.isValid()) {
    MessageDlg(QString::fromUtf8("Atenção! Documento não localizado. Por favor verifique."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  lblDocumento->setCaption(descricao.toString());
  montarParametros(NovoDocumento.trimmed());
}

void TF_ImprimeDocumento::gbParametrosEnter(TComponent*) { focusNextChild(); }

// ------------------------------------------------------------------ parameter controls

void TF_ImprimeDocumento::limparParametros() {
  const QList<QWidget*> filhos = gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
  for (QWidget* w : filhos) delete w;
  gbParametros->setFixedHeight(25);
  resize(width(), 145);
}

void TF_ImprimeDocumento::montarParametros(const QString& codigo) {
  qryParametros.close();
  qryParametros.paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsFloat(codigo.toDouble());
  qryParametros.open();
  if (qryParametros.isEmpty()) return;
  const int limite = alturaTela() - 70;
  int topo = 0;
  auto crescer = [&](int pixels) {
    gbParametros->setFixedHeight(gbParametros->height() + pixels);
    if (height() + pixels <= limite) resize(width(), height() + pixels);
  };
  for (qryParametros.first(); !qryParametros.eof(); qryParametros.next()) {
    const QString nome = qryParametros.fieldByName(QStringLiteral("NOME")).asString();
    const QString tipo = qryParametros.fieldByName(QStringLiteral("TIPO")).asString().toUpper();
    const int tamanho = qryParametros.fieldByName(QStringLiteral("TAMANHO")).asInteger();
    const int ordem = qryParametros.fieldByName(QStringLiteral("ORDEM")).asInteger();
    const bool pesquisa = qryParametros.fieldByName(QStringLiteral("PESQUISA_DESCRICAO")).asInteger() == 1;
    crescer(25);
    topo += 25;
    auto* rotulo = new TLabel(this, gbParametros, QStringLiteral("lbl") + nome,
                              qryParametros.fieldByName(QStringLiteral("LABEL")).asString());
    rotulo->setGeometry(2, topo + 3, 100, 16);
    rotulo->setAlignment(Qt::AlignRight | Qt::AlignTop);
    rotulo->Tag = ordem;
    rotulo->show();
    QWidget* entrada = nullptr;
    if (tipo == kCaracter || tipo == kNumerico) {
      auto* e = new TEdit(this, gbParametros, nome);
      e->setText(qryParametros.fieldByName(QStringLiteral("VALOR_DEFAULT")).asString());
      e->Tag = ordem;
      e->setGeometry(104, topo, tamanho, 21);
      entrada = e;
      if (pesquisa) {
        auto* psq = new TSpeedButton(this, gbParametros, QStringLiteral("psq") + nome);
        psq->setGeometry(106 + tamanho, topo, 23, 22);
        psq->Tag = ordem;
        psq->OnClick = [this, e, nome](TComponent*) { pesquisarParametro(e, nome, false); };
        psq->show();
        auto* desc = new TLabel(this, gbParametros, QStringLiteral("lblPsq") + nome);
        desc->setTextFormat(Qt::PlainText);
        desc->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
        desc->setGeometry(131 + tamanho, topo + 3, 300, 16);
        desc->Tag = ordem;
        desc->show();
        e->OnExit = [this, e, nome](TComponent*) { descricaoParametro(e, nome); };
        e->OnKeyDown = [psq](TComponent*, int& k, Qt::KeyboardModifiers) {
          if (k == VK_F3) psq->Click();
        };
      }
    } else if (tipo == kData) {
      auto* d = new TcxDateEdit(this, gbParametros, nome);
      d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
      d->setDate(QDate::currentDate());
      d->Tag = ordem;
      d->setGeometry(104, topo, tamanho, 21);
      entrada = d;
    } else if (tipo == kLista) {
      auto* m = new TMemo(this, gbParametros, nome);
      m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      m->setHint(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
      m->Tag = ordem;
      m->setGeometry(104, topo, tamanho, 50);
      entrada = m;
      TSpeedButton* psq = nullptr;
      if (pesquisa) {
        psq = new TSpeedButton(this, gbParametros, QStringLiteral("psq") + nome);
        psq->setGeometry(106 + tamanho, topo, 23, 22);
        psq->Tag = ordem;
        psq->OnClick = [this, m, nome](TComponent*) { pesquisarParametro(m, nome, true); };
        psq->show();
      }
      m->OnKeyDown = [m, psq](TComponent*, int& k, Qt::KeyboardModifiers s) {
        if (k == VK_F3 && psq) psq->Click();
        // Enter alone moves on; Ctrl+Enter starts a new item.
        if (k == VK_RETURN && (s & Qt::ControlModifier)) {
          m->insertPlainText(QStringLiteral("\n"));
          k = 0;
        }
      };
      topo += 25;
      crescer(28);
    }
    if (entrada) entrada->show();
  }
}

QWidget* TF_ImprimeDocumento::controle(const QString& nome) const {
  for (QWidget* w : gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0 &&
        (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QDateTimeEdit*>(w)))
      return w;
  return nullptr;
}

QString TF_ImprimeDocumento::retornarSQLPesquisa(const QString& codigo, const QString& parametro) {
  auto q = framework::novaQuery(QStringLiteral(
      "SELECT Q.COMANDO_SQL FROM ZORDA.MODELO_DOCUMENTO_QUERY Q, ZORDA.MODELO_DOCUMENTO_PARAMETRO P"
      " WHERE Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY AND P.ID_MODELO_DOCUMENTO = :ID"
      "   AND UPPER(P.NOME) = UPPER(:NOME)"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(codigo.toDouble());
  q->paramByName(QStringLiteral("NOME")).setAsString(parametro);
  q->open();
  const QString sql = q->isEmpty() ? QString() : q->field(0).asString();
  if (!consultaDeModeloPermitida(sql))
    throw ErroModeloDocumento(QString::fromUtf8(kProblemasModelo) + QStringLiteral("\nConsulta: ") + parametro);
  return sql;
}

void TF_ImprimeDocumento::pesquisarParametro(QWidget* c, const QString& nome, bool lista) {
  const QString sql = retornarSQLPesquisa(edtDocumento->Text().trimmed(), nome);
  QVariant r;
  if (!lista) {
    r = framework::F_PesquisaGlobal5->Open(sql, 1, 1, kFinalizado, framework::pgWordSearch);
    if (r.isValid() && !r.isNull()) {
      auto* e = static_cast<TEdit*>(c);
      e->setText(r.toString());
      descricaoParametro(e, nome);
    }
  } else {
    // A lookup of a list may depend on what was typed so far.
    Query probe;
    probe.setConnection(qryParametros.connection());
    probe.sql().setText(sql);
    framework::ValoresPesquisa valores;
    for (int i = 0; i < probe.params().count(); ++i) {
      const QString p = probe.params().at(i).name();
      QWidget* w = controle(p);
      if (!w) continue;
      if (auto* e = qobject_cast<QLineEdit*>(w))
        valores.emplace_back(p, e->text());
      else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        valores.emplace_back(p, m->toPlainText().section(QLatin1Char('\n'), 0, 0));
      else if (auto* d = qobject_cast<QDateTimeEdit*>(w))
        valores.emplace_back(p, QDateTime(d->date(), QTime(0, 0)));
    }
    gravarListas();
    r = framework::F_PesquisaGlobal5->Open(sql, valores, 1, 2, kContendo, framework::pgWordSearch);
    if (r.isValid() && !r.isNull()) {
      auto* m = static_cast<TMemo*>(c);
      QString t = m->Text();
      if (!t.isEmpty() && !t.endsWith(QLatin1Char('\n'))) t += QLatin1Char('\n');
      m->setText(t + r.toString());
    }
  }
  c->setFocus();
}

void TF_ImprimeDocumento::descricaoParametro(TEdit* edit, const QString& nome) {
  auto* desc = gbParametros->findChild<TLabel*>(QStringLiteral("lblPsq") + nome, Qt::FindDirectChildrenOnly);
  if (!desc) return;
  if (edit->Text().isEmpty()) {
    desc->setCaption(QString());
    desc->adjustSize();
    return;
  }
  const QString sql = retornarSQLPesquisa(edtDocumento->Text().trimmed(), nome);
  auto primeira = framework::novaQuery(sql);
  primeira->open();
  const QString coluna = primeira->fieldCount() > 0 ? primeira->field(0).fieldName() : QString();
  primeira->close();
  auto q = framework::novaQuery(QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") WHERE TO_CHAR(\"") + coluna +
                                QStringLiteral("\") = :VALOR_PESQUISA"));
  q->paramByName(QStringLiteral("VALOR_PESQUISA")).setAsString(edit->Text());
  q->open();
  desc->setCaption(!q->isEmpty() && q->fieldCount() > 1 ? q->field(1).asString() : QString());
  desc->adjustSize();
}

// ------------------------------------------------------------------ run components

void TF_ImprimeDocumento::criarQuerysModelo(const QString& modo, const QString& codigo) {
  componentes_.criar(codigo.toDouble(), modo == QStringLiteral("R"), false);
}

void TF_ImprimeDocumento::destruirComponentesModelo(const QString&) { componentes_.destruir(); }

void TF_ImprimeDocumento::bindControles(Query& q) {
  for (int i = 0; i < q.params().count(); ++i) {
    zorda::data::Param& p = q.params().at(i);
    QWidget* w = controle(p.name());
    if (!w) continue;
    if (auto* d = qobject_cast<QDateTimeEdit*>(w)) {
      if (p.dataType() == FieldType::DateTime || p.dataType() == FieldType::Date) {
        p.setAsDateTime(QDateTime(d->date(), QTime(0, 0)));
        continue;
      }
      p.setAsString(d->date().toString(QStringLiteral("dd/MM/yyyy")));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      p.setAsString(e->text());
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
      p.setAsString(m->toPlainText());
    }
  }
}

void TF_ImprimeDocumento::gravarListas() {
  for (QWidget* w : gbParametros->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    auto* m = dynamic_cast<TMemo*>(w);
    if (!m) continue;
    framework::LimpaClausulaIn(m->Tag);
    for (const QString& linha : m->Lines())
      if (!linha.isEmpty()) framework::InsereClausulaIn(m->Tag, linha);
  }
}

void TF_ImprimeDocumento::atribuirParametros(const QString&) {
  for (const auto& c : componentes_.itens()) {
    c->query->close();
    bindControles(*c->query);
  }
  gravarListas();
}

void TF_ImprimeDocumento::liberarAutomacao() { DocOpenOffice.clear(); }

// ------------------------------------------------------------------ running

void TF_ImprimeDocumento::B_ImprimeClick(TComponent* Sender) { B_VisualizaClick(Sender); }

void TF_ImprimeDocumento::B_VisualizaClick(TComponent* Sender) { executar(Sender, Modo::Tela); }

void TF_ImprimeDocumento::carregarParametros(const zorda::data::Params& Params) {
  for (int i = 0; i < Params.count(); ++i) {
    const zorda::data::Param& p = Params.at(i);
    QWidget* w = controle(p.name());
    if (!w) continue;
    if (auto* d = qobject_cast<QDateTimeEdit*>(w))
      d->setDate(p.asDateTime().date());
    else if (auto* e = qobject_cast<QLineEdit*>(w))
      e->setText(p.asString());
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
      m->setPlainText(QString(p.asString()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  }
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const zorda::data::Params& Params, TComponent* Sender) {
  edtDocumento->setText(QString::number(ID, 'f', 0));
  edtDocumentoExit(edtDocumento);
  carregarParametros(Params);
  executar(Sender, Modo::Visualizar);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const zorda::data::Params& Params, TComponent* Sender) {
  edtDocumento->setText(QString::number(ID, 'f', 0));
  edtDocumentoExit(edtDocumento);
  carregarParametros(Params);
  executar(Sender, Modo::Imprimir);
}

void TF_ImprimeDocumento::executar(TComponent* Sender, Modo modo) {
  const QString codigo = edtDocumento->Text().trimmed();
  if (codigo.isEmpty()) {
    MessageBox(QStringLiteral("Informe um modelo antes !!!"), QString::fromUtf8(kTituloAdvertencia), MB_ICONWARNING);
    return;
  }
  bool ok = false;
  double id = codigo.toDouble(&ok);
  if (!ok) id = 0;
  try {
    Q_Reports.close();
    Q_Reports.paramByName(QStringLiteral("ID_MODELO_DOCUMENTO")).setAsFloat(id);
    Q_Reports.open();
    ok = !Q_Reports.isEmpty();
  } catch (const std::exception&) {
    ok = false;
  }
  if (!ok) {
    MessageBox(QString::fromUtf8(kProblemasModelo), QString::fromUtf8(kTituloAdvertencia), MB_ICONERROR);
    return;
  }
  const bool visualizar = modo == Modo::Tela ? Sender == B_Visualiza : modo == Modo::Visualizar;
  struct Fim {
    TF_ImprimeDocumento* f;
    ~Fim() { f->destruirComponentesModelo(QString()); }
  } fim{this};
  if (Q_Reports.fieldByName(QStringLiteral("TIPO")).asString() == QStringLiteral("R"))
    executarRelatorio(visualizar);
  else
    executarOffice(visualizar, Sender);
}

void TF_ImprimeDocumento::executarRelatorio(bool visualizar) {
  destruirComponentesModelo(QString());
  CurrentReport.reset();
  const QString codigo = edtDocumento->Text().trimmed();
  const QString descricao = Q_Reports.fieldByName(QStringLiteral("DESCRICAO")).asString();
  try {
    criarQuerysModelo(QStringLiteral("R"), codigo);
    CurrentReport = carregarRelatorioModelo(Q_Reports.fieldByName(QStringLiteral("MODELO")).asBytes(), descricao, componentes_);
  } catch (const ErroModeloDocumento& e) {
    MessageBox(e.texto(), QString::fromUtf8(kTituloAdvertencia), MB_ICONERROR);
    return;
  }
  atribuirParametros(codigo);
  componentes_.abrir();
  // The pipelines were bound before the queries opened: each report starts on its first row.
  zorda::printing::bindPipelines(*CurrentReport, componentes_.pipelines());
  if (visualizar)
    Preview(this, *CurrentReport);
  else
    CurrentReport->printWithDialog();
}

void TF_ImprimeDocumento::executarOffice(bool visualizar, TComponent* Sender) {
  const QString software = verificarSoftwareInstalado();
  if (software == QStringLiteral("NENHUM")) {
    MessageBox(QString::fromUtf8("Não existe nenhum Software necessário para visualizar o documento!\n"
                                 "Verifique a instalação do Microsoft Office ou OpenOffice"),
               QString::fromUtf8(kTituloAdvertencia), MB_ICONERROR);
    return;
  }
  liberarAutomacao();
  const QString codigo = edtDocumento->Text().trimmed();
  try {
    destruirComponentesModelo(codigo);
    criarQuerysModelo(QStringLiteral("D"), codigo);
    const QList<ComponenteModelo*> principais = componentes_.principais();
    // The copies are counted by one top-level query: a second one could not be told where to go.
    if (principais.size() > 1)
      throw ErroModeloDocumento(QString::fromUtf8(kProblemasModelo) + QStringLiteral("\nO modelo tem mais de uma consulta principal."));
    atribuirParametros(codigo);
    const QString arquivo = DiretorioTemp + Q_Reports.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString();
    DocOpenOffice = preencherDocumentoOffice(arquivo, Q_Reports.fieldByName(QStringLiteral("MODELO")).asBytes(),
                                             principais.isEmpty() ? nullptr : principais.first()->query.get(), true);
  } catch (const ErroModeloDocumento& e) {
    MessageBox(e.texto(), QString::fromUtf8(kTituloAdvertencia), MB_ICONWARNING);
    if (visualizar) MessageBox(QString::fromUtf8("Processo Concluído!"), QString::fromUtf8(kTituloAviso), MB_ICONINFORMATION);
    liberarAutomacao();
    return;
  } catch (const std::exception&) {
    MessageBox(QString::fromUtf8("Não foi possível acessar o modelo do OpenOffice.\n"
                                 "Verifique se existe layout do modelo cadastrado ou se o mesmo não está sendo visualizado!"),
               QString::fromUtf8(kTituloAdvertencia), MB_ICONWARNING);
    if (visualizar) MessageBox(QString::fromUtf8("Processo Concluído!"), QString::fromUtf8(kTituloAviso), MB_ICONINFORMATION);
    DocOpenOffice.clear();
    return;
  }
  if (visualizar) {
    for (const QString& copia : DocOpenOffice) zorda::printing::DesktopLauncher::instance().open(copia);
    MessageBox(QString::fromUtf8("Processo Concluído!"), QString::fromUtf8(kTituloAviso), MB_ICONINFORMATION);
    return;
  }
  // Printed from elsewhere with the preview button as sender, the copies are shown while they print.
  if (Sender == B_Visualiza)
    for (const QString& copia : DocOpenOffice) zorda::printing::DesktopLauncher::instance().open(copia);
  if (PrintDialog1->Execute()) {
    imprimirCopiasOffice(DocOpenOffice, PrintDialog1->Choice.printerName, std::max(1, PrintDialog1->Choice.copies));
    MessageBox(QString::fromUtf8("Processo Concluído!"), QString::fromUtf8(kTituloAviso), MB_ICONINFORMATION);
  }
  liberarAutomacao();
}

}  // namespace zorda::edoc

namespace {
// The host opens it from its documents menu; the demo's commitment term is template 900.
const zorda::ui::ScreenRegistration registro({QStringLiteral("TF_ImprimeDocumento"), {QStringLiteral("ID_MODELO_DOCUMENTO")},
                                              {QStringLiteral("900")}, [](const QStringList& k) {
                                                auto* f = zorda::ui::create<zorda::edoc::TF_ImprimeDocumento>(
                                                    zorda::ui::TApplication::current());
                                                f->edtDocumento->setText(k.value(0));
                                                try {
                                                  f->ShowModal();
                                                } catch (...) {
                                                  f->Free();
                                                  throw;
                                                }
                                                f->Free();
                                              }});
}  // namespace
