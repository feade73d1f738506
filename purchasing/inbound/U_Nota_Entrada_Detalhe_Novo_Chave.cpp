// The header's access-key check: the key asked of the XML-storage service (the documents the tax
// authority reports as addressed to the company) and, when it is missing there, the middleware asked
// to synchronise the received documents first. The outcome stays in ErroChaveAcessoSefaz, which the
// save reads.
//
// As this system does it: each key button runs what its hint names; only a trimmed key of exactly 44
// digits is written into the service's condition (another key sends nothing); the middleware's
// cookie, which carries its user and password, goes to the middleware's own address only and is never
// shown or logged; the cursor and the label's timer come back also when a call fails.
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/ConexaoEDocImportacao.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Novo_Importacao_sql.h"
#include "purchasing/inbound/WS_MDE.h"

#include <QApplication>
#include <QRegularExpression>
#include <QThread>
#include <QUrl>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;

namespace {

const QString kNaoLocalizada = QStringLiteral("NÃO LOCALIZADA");

// The hourglass while a call runs; the cursor and the label's timer come back however it ends. The
// flag says a check or synchronisation is under way: a dialog it shows takes the focus from the key
// field, whose exit must not start another one meanwhile.
class Espera {
 public:
  Espera(TTimer* timer, bool& emCurso) : timer_(timer), emCurso_(emCurso), antes_(emCurso) {
    emCurso_ = true;
    timer_->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  ~Espera() {
    QApplication::restoreOverrideCursor();
    timer_->setEnabled(true);
    emCurso_ = antes_;
  }

 private:
  TTimer* timer_;
  bool& emCurso_;
  bool antes_;
};

}  // namespace

void TF_Nota_Entrada_Detalhe_Novo::mostraResultadoSefaz(const QString& texto, const char* cor) {
  LblResultadoSefaz->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(cor)));
  LblResultadoSefaz->setText(texto);
  LblResultadoSefaz->setVisible(true);
  LblResultadoSefaz->repaint();
}

void TF_Nota_Entrada_Detalhe_Novo::novoResultadoSefaz(const QString& texto, const char* cor) {
  LblResultadoSefaz->clear();
  QThread::msleep(300);
  LblResultadoSefaz->repaint();
  mostraResultadoSefaz(texto, cor);
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick(TComponent*) {
  imgChaveValida->setVisible(false);
  imgChaveInvalida->setVisible(false);
  LblResultadoSefaz->clear();
  LblResultadoSefaz->setVisible(false);
  ConsultaChaveAcessoSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick(TComponent*) {
  imgChaveValida->setVisible(false);
  imgChaveInvalida->setVisible(false);
  LblResultadoSefaz->clear();
  LblResultadoSefaz->setVisible(false);
  SincronizaDocumentosSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::ConectaManagerEDoc() {
  auto q = novaQuery(QString::fromUtf8(sql::kParametrosEDoc));
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(0);
  q->open();
  const auto valor = [&q](const char* c) { return q->isEmpty() ? QString() : q->fieldByName(QLatin1String(c)).asString(); };
  const QString host = valor("XML_HOST"), porta = valor("XML_PORTA"), grupo = valor("XML_GRUPO"), usuario = valor("XML_USUARIO"),
                senha = valor("XML_SENHA"), delimitador = valor("EDOC_DELIMITADOR");
  cnpjEDoc_ = valor("CNPJ");
  const struct {
    const QString& valor;
    const char* mensagem;
  } exigidos[] = {{host, "Atenção! Host não configurado!"},   {porta, "Atenção! Porta não configurada!"},
                  {grupo, "Atenção! Grupo não configurado!"}, {usuario, "Atenção! Usuario não configurado!"},
                  {senha, "Atenção! Senha não configurada!"}, {delimitador, "Atenção! Delimitador não configurado!"}};
  bool falta = false;
  for (const auto& e : exigidos)
    if (e.valor.isEmpty()) {
      mostraResultadoSefaz(QString::fromUtf8(e.mensagem), "red");
      falta = true;
    }
  if (falta)
    throw zorda::ui::Error(QStringLiteral("Atenção! Host não configurado para CNPJ ") + cnpjEDoc_);
  LblResultadoSefaz->clear();
  ServerURL = xmlimport::ConexaoEDocImportacao::enderecoServidor(host, porta);
  grupoEDoc_ = grupo;
  delimitadorEDoc_ = delimitador;
  // The middleware reads who asks from this cookie; it is built for its own address only.
  cookieEDoc_ = "ManagerAPIWeb=cnpj=" + cnpjEDoc_.toUtf8() + "&grupo=" + grupo.toUtf8() + "&usuario=" + usuario.toUtf8() +
                "&senha=" + senha.toUtf8() + ";";
  if (!httpEDoc_)
    httpEDoc_ = std::make_unique<zorda::net::HttpClient>();
}

void TF_Nota_Entrada_Detalhe_Novo::SincronizaDocumentosSefaz() {
  imgChaveValida->setVisible(false);
  imgChaveInvalida->setVisible(false);
  Espera espera(TimerSefaz, consultandoChave_);
  LblResultadoSefaz->setVisible(true);
  ConectaManagerEDoc();
  ErroChaveAcessoSefaz = kNaoLocalizada;
  mostraResultadoSefaz(QStringLiteral("Enviando solicitação a Sefaz...(esse processo demora um pouco)"), "black");
  zorda::net::HttpRequest pedido("POST", QUrl(ServerURL + QStringLiteral("/ManagerAPIWeb/nfe/envia")));
  pedido.setHeader("Accept", "text/html, */*");
  pedido.setCookieHeader(cookieEDoc_);
  pedido.setBody("arquivo=Documento%3Ddfe", "*/*");
  const zorda::net::HttpResponse resposta = httpEDoc_->send(pedido);
  SincronizaTecnoSpeed = 1;
  const QString texto = resposta.text();
  const QString d = delimitadorEDoc_;
  if (texto.contains(QStringLiteral("138") + d)) {
    novoResultadoSefaz(QStringLiteral("Existem mais documentos, por favor repita a operação."), "red");
    ConsultaChaveAcessoSefaz();
  } else if (texto.contains(QStringLiteral("137") + d)) {
    novoResultadoSefaz(QStringLiteral("Sincronismo OK. Não existem mais documentos para sincronizar."), "blue");
    ConsultaChaveAcessoSefaz();
  } else if (texto.contains(QStringLiteral("656") + d)) {
    novoResultadoSefaz(QStringLiteral("Consumo indevido, tente mais tarde."), "red");
  } else {
    QString mostrado = texto;
    if (texto.contains(QLatin1String("EXCEPTION")))
      mostrado.remove(QStringLiteral("EXCEPTION,EspdAPIWebAuthenticationException,"));
    else
      mostrado.replace(d, QStringLiteral("\n"));
    novoResultadoSefaz(mostrado, "red");
    imgChaveInvalida->setVisible(true);
  }
}

void TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoSefaz() {
  Espera espera(TimerSefaz, consultandoChave_);
  const QString chave = campoNota("CHAVE_ACESSO_NFE").asString().trimmed();
  if (chave.isEmpty())
    return;
  static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
  if (!digitos.match(chave).hasMatch()) {
    // Not a key the service can be asked about: what an earlier key found no longer holds, and the
    // save's own key checks refuse this one.
    ErroChaveAcessoSefaz = QStringLiteral("N");
    mostraResultadoSefaz(QStringLiteral("Chave de acesso inválida para consulta."), "red");
    imgChaveInvalida->setVisible(true);
    return;
  }
  ConectaManagerEDoc();
  std::unique_ptr<IQBZ> servico = GetIQBZ(false, QString(), nullptr);
  const QDate entrada = campoNota("DATA_ENTRADA").asDateTime().date();
  const QDate emissao = campoNota("DATA_EMISSAO").asDateTime().date();
  const QString formato = QStringLiteral("dd/MM/yyyy");
  QString inicial, final_ = entrada.toString(formato);
  if (!campoNota("DATA_ENTRADA").isNull() && !campoNota("DATA_EMISSAO").isNull())
    inicial = emissao.toString(formato);
  else
    inicial = entrada.addDays(-15).toString(formato);
  const NFeStructArray notas = servico->ConsultaNotasDestinadas(grupoEDoc_, cnpjEDoc_, inicial, final_, 50,
                                                                QStringLiteral("chave = '") + chave + QLatin1Char('\''));
  bool achou = false;
  for (const NFeStruct& n : notas) {
    if (n.chave.trimmed() != chave)
      continue;
    achou = true;
    if (n.situacao != QLatin1String("AUTORIZADA")) {
      mostraResultadoSefaz(QStringLiteral("Nota Cancelada na SEFAZ!"), "red");
      imgChaveInvalida->setVisible(true);
      ErroChaveAcessoSefaz = n.situacao;
      MessageDlg(QStringLiteral("Não é permitido gravar essa Nota pois ela se encontra ") + n.situacao +
                     QStringLiteral(" na SEFAZ! Por favor, verifique!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    } else {
      LblResultadoSefaz->setVisible(false);
      imgChaveValida->setVisible(true);
      ErroChaveAcessoSefaz = QStringLiteral("N");
    }
  }
  if (notas.isEmpty() || !achou) {
    if (SincronizaTecnoSpeed != 0) {
      mostraResultadoSefaz(QStringLiteral("Nota não localizada na SEFAZ! Tente a opção Sincronizar!"), "red");
      imgChaveInvalida->setVisible(true);
      MessageDlg(QStringLiteral("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\n"
                                "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\n"
                                "\"Sincronizar com SEFAZ\" e repita a operação! "),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      ErroChaveAcessoSefaz = kNaoLocalizada;
      SincronizaTecnoSpeed = 0;
    } else {
      SincronizaDocumentosSefaz();
    }
  }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit(TComponent*) {
  if (consultandoChave_)
    return;
  const QString chave = campoNota("CHAVE_ACESSO_NFE").asString().trimmed();
  if (chave.isEmpty() || campoNota("IMPORTADA").asFloat() != 0) {
    ErroChaveAcessoSefaz = QStringLiteral("N");
    return;
  }
  SBConsultaSEFAZ->setEnabled(true);
  SBSinconizaSEFAZ->setEnabled(true);
  AtualizaPainelConsultaChave();
  if (PnConsultaChaveAcesso->isVisibleTo(this) && DBEdtChaveAcesso->Text() != v_ChaveAcessoNfe) {
    SincronizaTecnoSpeed = 0;
    // Remembered before the check (the check's dialog takes the focus and leaves the field again),
    // forgotten when the check fails, so that leaving the field once more asks again.
    v_ChaveAcessoNfe = DBEdtChaveAcesso->Text();
    try {
      ConsultaChaveAcessoSefaz();
    } catch (...) {
      v_ChaveAcessoNfe.clear();
      throw;
    }
  }
  v_ChaveAcessoNfe = DBEdtChaveAcesso->Text();
}

}  // namespace zorda::purchasing::inbound
