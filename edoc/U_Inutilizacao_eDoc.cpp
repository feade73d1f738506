// Number-range voiding of NF-e and NFS-e.
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_Inutilizacao_Comum.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

LibraryGlobal<TF_Inutilizacao_eDoc> F_Inutilizacao_eDoc;

TF_Inutilizacao_eDoc::TF_Inutilizacao_eDoc(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Inutilizacao_eDoc")), Q_Lista(&zorda::framework::DataModule_Library->Database1) {
  setCaption(QString::fromUtf8("Inutilização"));
  B_Grava->setText(QStringLiteral("&Inutilizar"));
  B_Grava->setHint(QString::fromUtf8("Inutiliza faixa de numeração"));
  B_Novo->setVisible(false);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* campos = new QFormLayout();
  edtSerie = new TEdit(this, ClientArea, QStringLiteral("edtSerie"));
  edtFaixaInicial = new TEdit(this, ClientArea, QStringLiteral("edtFaixaInicial"));
  edtFaixaFinal = new TEdit(this, ClientArea, QStringLiteral("edtFaixaFinal"));
  edtMotivo = new TEdit(this, ClientArea, QStringLiteral("edtMotivo"));
  edtMotivo->setMaxLength(60);
  cbOperacao = new TComboBox(this, ClientArea, QStringLiteral("cbOperacao"));
  cbOperacao->addItems({QStringLiteral("0 - Entrada"), QString::fromUtf8("1 - Saída")});
  cbOperacao->setCurrentIndex(1);
  // The choice changes by mouse only: the keys that would move it (arrows, pages, first and last,
  // a letter typed) are swallowed; Tab, Enter and Esc keep their work.
  cbOperacao->OnKeyDown = [](TComponent*, int& k, Qt::KeyboardModifiers) {
    if (k >= VK_PRIOR && k <= VK_DOWN)
      k = 0;
  };
  cbOperacao->OnKeyPress = [](TComponent*, QChar& c) {
    if (c.unicode() >= 32)
      c = QChar();
  };
  campos->addRow(QString::fromUtf8("Série"), edtSerie);
  campos->addRow(QStringLiteral("Faixa Inicial"), edtFaixaInicial);
  campos->addRow(QStringLiteral("Faixa Final"), edtFaixaFinal);
  campos->addRow(QStringLiteral("Motivo"), edtMotivo);
  campos->addRow(QString::fromUtf8("Operação"), cbOperacao);
  layout->addLayout(campos);
  GridInutilizacoes = new TcxGridDBTableView(this, ClientArea, QStringLiteral("GridInutilizacoes"));
  layout->addWidget(GridInutilizacoes);
  Q_Lista.sql().setText(QStringLiteral(
      "SELECT I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) AS MOTIVO, I.DATA_CRIACAO,\n"
      "       I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO, I.INDICADOR_OPERACAO\n"
      "  FROM ZORDA_MAT.INUTILIZACAO_NFE I\n"
      " WHERE I.CODIGO_EMPRESA = :CODIGO_EMPRESA AND I.NUMERO_PROTOCOLO IS NOT NULL\n"
      "   AND (:TIPO = 0 OR I.SERIE = (SELECT P.SERIE_NFSE FROM ZORDA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = I.CODIGO_EMPRESA))\n"
      " ORDER BY I.DATA_CRIACAO DESC, I.ID_INUTILIZACAO_NFE DESC"));
  DS_Lista.setDataSet(&Q_Lista);
  GridInutilizacoes->setDataSource(&DS_Lista);
  GridInutilizacoes->setColumns({readOnlyColumn("SERIE", "Série", 50), readOnlyColumn("NUMERO_INICIAL", "Faixa Inicial", 80),
                                 readOnlyColumn("NUMERO_FINAL", "Faixa Final", 80), readOnlyColumn("MOTIVO", "Motivo", 200),
                                 readOnlyColumn("DATA_CRIACAO", "Data", 120), readOnlyColumn("NUMERO_PROTOCOLO", "Protocolo", 120),
                                 readOnlyColumn("USUARIO_CRIACAO", "Usuário", 80),
                                 readOnlyColumn("INDICADOR_OPERACAO", "Operação", 60)});
  for (TEdit* e : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo})
    e->OnChange = [this](TComponent*) { iniciaLinha(); };
  FirstTabField = edtSerie;
  resize(720, 460);
}

void TF_Inutilizacao_eDoc::setarTipoInutilizacao(double pnota_servico_eletronica) { tipo_ = pnota_servico_eletronica; }

void TF_Inutilizacao_eDoc::abreLista() {
  Q_Lista.close();
  Q_Lista.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(zorda::framework::RetornaEmpresa().toDouble());
  Q_Lista.paramByName(QStringLiteral("TIPO")).setAsFloat(tipo_);
  Q_Lista.open();
}

void TF_Inutilizacao_eDoc::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  abreLista();
  limpaLinha();
}

void TF_Inutilizacao_eDoc::limpaLinha() {
  for (TEdit* e : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo}) {
    QSignalBlocker b(e);
    e->setText(QString());
  }
  idInutilizacao_ = 0;
}

// The row begins with the first character typed: its number is drawn and the "Operação" chosen then
// is copied into it.
void TF_Inutilizacao_eDoc::iniciaLinha() {
  if (idInutilizacao_ != 0)
    return;
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT zorda_mat.sq_inutilizacao_nfe.NEXTVAL AS ID FROM DUAL"));
  q->open();
  idInutilizacao_ = q->fieldByName(QStringLiteral("ID")).asFloat();
  operacaoLinha_ = cbOperacao->currentIndex();
}

void TF_Inutilizacao_eDoc::B_GravaClick(TComponent*) {
  if (!inutilizacao::confirma())
    return;
  inutiliza();
}

void TF_Inutilizacao_eDoc::inutiliza() {
  const QString inicial = edtFaixaInicial->Text().trimmed(), final_ = edtFaixaFinal->Text().trimmed(),
                serie = edtSerie->Text().trimmed();
  const inutilizacao::Faixa faixa = inutilizacao::validaFaixa(inicial, final_, serie, edtMotivo->Text());
  empresa_ = zorda::framework::RetornaEmpresa().toDouble();
  iniciaLinha();
  enviaInutilizacao(QString::number(faixa.inicial), QString::number(faixa.final_), empresa_, serie, edtMotivo->Text());
}

void TF_Inutilizacao_eDoc::enviaInutilizacao(const QString& inicial, const QString& final_, double empresa,
                                             const QString& serie, const QString& justificativa) {
  inutilizacao::enviaComAviso(inicial, final_, serie, protocolo_, [&](bool& aceita) {
    auto p = zorda::framework::novaQuery(QStringLiteral(
        "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, zorda.so_numero(e.cgc) AS CNPJ,\n"
        "       to_char(SYSDATE,'YY') AS ANO\n"
        "  FROM ZORDA_NFE.PARAMETROS P, ZORDA_FIS.EMPRESA E\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    p->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
    p->open();
    inutilizacao::configuraCliente(cliente_, *p, QString::number(qint64(empresa)));
    const auto v = [&p](const char* c) { return p->fieldByName(QString::fromLatin1(c)).asString(); };
    const auto valor = [](const QString& s) { return QString::fromLatin1(zorda::net::formUrlEncodeText(s)); };
    const QStringList campos{QStringLiteral("Grupo=") + valor(v("EDOC_GRUPO")),
                             QStringLiteral("CNPJ=") + v("CNPJ"),
                             QStringLiteral("Ano=") + QString::number(v("ANO").toInt()),
                             QStringLiteral("Serie=") + valor(serie),
                             QStringLiteral("NFIni=") + inicial,
                             QStringLiteral("NFFin=") + final_,
                             QStringLiteral("Justificativa=") + valor(justificativa)};
    const QString retorno = cliente_.post(tipo_ != 0 ? QStringLiteral("/ManagerAPIWeb/nfse/inutiliza")
                                                     : QStringLiteral("/ManagerAPIWeb/nfe/inutiliza"),
                                          campos);
    validaException(retorno);
    aceita = true;
    validaRetornoInutilizacao(retorno);
  });
}

void TF_Inutilizacao_eDoc::validaExceptionTexto(const QString& retorno) {
  if (retorno.contains(QLatin1String("|102|")) && !retorno.contains(QLatin1String("EXCEPTION")) &&
      !retorno.toUpper().contains(QLatin1String("REJEICAO")))
    return;
  QString resto = retorno;
  for (int i = 0; i < 2; ++i) {
    const int v = int(resto.indexOf(u','));
    if (v >= 0)
      resto = resto.mid(v + 1);
  }
  throw Error(resto);
}

void TF_Inutilizacao_eDoc::validaRetornoInutilizacao(const QString& retorno) {
  QString texto = retorno.trimmed();
  texto.replace(u'|', u' ').replace(u';', u' ');
  const int branco = int(texto.indexOf(u' '));
  const QString protocolo = branco < 0 ? texto : texto.left(branco);
  texto = branco < 0 ? QString() : texto.mid(branco + 1);
  const int virgula = int(texto.indexOf(u','));
  if (virgula >= 0)
    texto = texto.mid(virgula + 1);
  setarProtocolo(protocolo);
  setarRetorno(texto);
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO,"
      " CODIGO_EMPRESA, INDICADOR_OPERACAO, NUMERO_PROTOCOLO, DATA_CRIACAO, USUARIO_CRIACAO)"
      " VALUES (:ID, :SERIE, :INICIAL, :FINAL, :MOTIVO, :EMPRESA, :OPERACAO, :PROTOCOLO, SYSDATE, USER)"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(idInutilizacao_);
  q->paramByName(QStringLiteral("SERIE")).setAsString(edtSerie->Text().trimmed());
  q->paramByName(QStringLiteral("INICIAL")).setAsFloat(edtFaixaInicial->Text().trimmed().toDouble());
  q->paramByName(QStringLiteral("FINAL")).setAsFloat(edtFaixaFinal->Text().trimmed().toDouble());
  q->paramByName(QStringLiteral("MOTIVO")).setAsString(edtMotivo->Text());
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa_);
  q->paramByName(QStringLiteral("OPERACAO")).setAsFloat(operacaoLinha_);
  q->paramByName(QStringLiteral("PROTOCOLO")).setAsString(protocolo);
  inutilizacao::gravaNaTransacao(*q);
  MessageDlg(texto, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  abreLista();
  limpaLinha();
}

}  // namespace zorda::edoc
