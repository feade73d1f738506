// Number-range voiding of CT-e, per issuing carrier.
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_Comum.h"
#include "edoc/U_Inutilizacao_eDoc.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/net/httpmessage.h"
#include "platform/ui/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using namespace zorda::ui;

LibraryGlobal<TF_Inutilizacao_CTe> F_Inutilizacao_CTe;

namespace {
// The issuers: entities whose carrier record issues CT-e.
const QString kEmitentes = QStringLiteral(
    "SELECT E.CODIGO_ENTIDADE AS \"Emitente\", E.NOME AS \"Razão Social\", E.ID_ENTIDADE\n"
    "  FROM ZORDA_VEN.ENTIDADE E\n"
    " WHERE EXISTS (SELECT 1 FROM ZORDA_VEN.TRANSPORTADORA T WHERE T.ID_ENTIDADE = E.ID_ENTIDADE\n"
    "                  AND T.GERAR_CONHECIMENTO_TRANSPORTE = 1)");
}  // namespace

TF_Inutilizacao_CTe::TF_Inutilizacao_CTe(TComponent* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Inutilizacao_CTe")),
      Q_Empresas(&zorda::framework::DataModule_Library->Database1),
      Q_Inutilizacoes(&zorda::framework::DataModule_Library->Database1) {
  setCaption(QStringLiteral("Inutilização CTe"));
  B_Grava->setText(QStringLiteral("&Inutilizar"));
  B_Grava->setHint(QStringLiteral("Inutiliza faixa de numeração"));
  B_Novo->setVisible(false);
  auto* layout = new QVBoxLayout(ClientArea);
  auto* campos = new QFormLayout();
  DBLookupComboBox1 = new TComboBox(this, ClientArea, QStringLiteral("DBLookupComboBox1"));
  edtEmitente = new TEdit(this, ClientArea, QStringLiteral("edtEmitente"));
  edtEmitente->setText(QStringLiteral("0"));
  sbEmitente = new TButton(this, ClientArea, QStringLiteral("sbEmitente"));
  sbEmitente->setText(QStringLiteral("..."));
  lblEmitente = new TLabel(this, ClientArea, QStringLiteral("lblEmitente"));
  auto* linhaEmitente = new QHBoxLayout();
  linhaEmitente->addWidget(edtEmitente);
  linhaEmitente->addWidget(sbEmitente);
  linhaEmitente->addWidget(lblEmitente, 1);
  edtSerie = new TEdit(this, ClientArea, QStringLiteral("edtSerie"));
  edtFaixaInicial = new TEdit(this, ClientArea, QStringLiteral("edtFaixaInicial"));
  edtFaixaFinal = new TEdit(this, ClientArea, QStringLiteral("edtFaixaFinal"));
  edtMotivo = new TEdit(this, ClientArea, QStringLiteral("edtMotivo"));
  edtMotivo->setMaxLength(60);
  campos->addRow(QStringLiteral("Empresa"), DBLookupComboBox1);
  campos->addRow(QStringLiteral("Emitente"), linhaEmitente);
  campos->addRow(QStringLiteral("Série"), edtSerie);
  campos->addRow(QStringLiteral("Faixa Inicial"), edtFaixaInicial);
  campos->addRow(QStringLiteral("Faixa Final"), edtFaixaFinal);
  campos->addRow(QStringLiteral("Motivo"), edtMotivo);
  layout->addLayout(campos);
  GridInutilizacoes = new TcxGridDBTableView(this, ClientArea, QStringLiteral("GridInutilizacoes"));
  layout->addWidget(GridInutilizacoes);
  Q_Empresas.sql().setText(QStringLiteral(
      "SELECT E.CODIGO_EMPRESA AS \"Empresa\", '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL AS \"Razão Social\"\n"
      "  FROM ZORDA_FIS.EMPRESA E\n"
      " WHERE E.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM ZORDA.EMPRESAS_PERMITIDAS)\n"
      " ORDER BY 2"));
  Q_Inutilizacoes.sql().setText(QStringLiteral(
      "SELECT I.SERIE, I.NUMERO_INICIAL, I.NUMERO_FINAL, SUBSTR(I.MOTIVO, 1, 250) AS MOTIVO, I.DATA_CRIACAO,\n"
      "       I.NUMERO_PROTOCOLO, I.USUARIO_CRIACAO\n"
      "  FROM ZORDA_FIS.CTE_INUTILIZACAO I\n"
      " WHERE I.ID_ENTIDADE_EMIT = :ID_ENTIDADE_EMIT AND I.NUMERO_PROTOCOLO IS NOT NULL\n"
      " ORDER BY I.DATA_CRIACAO DESC, I.ID_CTE_INUTILIZACAO DESC"));
  DS_Inutilizacoes.setDataSet(&Q_Inutilizacoes);
  GridInutilizacoes->setDataSource(&DS_Inutilizacoes);
  GridInutilizacoes->setColumns({readOnlyColumn("SERIE", "Série", 50), readOnlyColumn("NUMERO_INICIAL", "Faixa Inicial", 80),
                                 readOnlyColumn("NUMERO_FINAL", "Faixa Final", 80), readOnlyColumn("MOTIVO", "Motivo", 200),
                                 readOnlyColumn("DATA_CRIACAO", "Data", 120), readOnlyColumn("NUMERO_PROTOCOLO", "Protocolo", 120),
                                 readOnlyColumn("USUARIO_CRIACAO", "Usuário", 80)});
  sbEmitente->OnClick = bindHandler<TF_Inutilizacao_CTe>(this, &TF_Inutilizacao_CTe::sbEmitenteClick);
  edtEmitente->OnExit = bindHandler<TF_Inutilizacao_CTe>(this, &TF_Inutilizacao_CTe::edtEmitenteExit);
  edtEmitente->OnKeyDown = [this](TComponent*, auto& key, auto) {
    if (key == VK_F3)
      sbEmitenteClick(sbEmitente);
  };
  DBLookupComboBox1->OnClick = bindHandler<TF_Inutilizacao_CTe>(this, &TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp);
  FirstTabField = edtEmitente;
  resize(760, 480);
}

int TF_Inutilizacao_CTe::empresaEscolhida() const {
  const int i = DBLookupComboBox1->ItemIndex();
  return i < 0 ? 0 : DBLookupComboBox1->itemData(i).toInt();
}

void TF_Inutilizacao_CTe::FormShow(TComponent* Sender) {
  TF_DetailGrid5::FormShow(Sender);
  Q_Empresas.close();
  Q_Empresas.open();
  DBLookupComboBox1->clear();
  const int propria = zorda::framework::RetornaEmpresa().toInt();
  for (Q_Empresas.first(); !Q_Empresas.eof(); Q_Empresas.next()) {
    DBLookupComboBox1->addItem(Q_Empresas.field(1).asString(), Q_Empresas.field(0).asInteger());
    if (Q_Empresas.field(0).asInteger() == propria)
      DBLookupComboBox1->setItemIndex(DBLookupComboBox1->count() - 1);
  }
  idInutilizacao_ = 0;
  iniciaLinha();
  setarEmitenteDefault();
}

// A row begins when the dialog shows and after each voiding stored: its number is drawn then.
void TF_Inutilizacao_CTe::iniciaLinha() {
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT zorda_fis.sq_cte_inutilizacao.NEXTVAL AS ID FROM DUAL"));
  q->open();
  idInutilizacao_ = q->fieldByName(QStringLiteral("ID")).asFloat();
  idEmitente_ = 0;
}

void TF_Inutilizacao_CTe::setarEmitenteDefault() {
  emitenteDefault_ = 0;
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT X.ID_ENTIDADE, E.CODIGO_ENTIDADE FROM (") + kEmitentes +
      QStringLiteral(") X, ZORDA_VEN.ENTIDADE E, ZORDA_FIS.EMPRESA EMP\n"
                     " WHERE E.ID_ENTIDADE = X.ID_ENTIDADE AND EMP.CODIGO_EMPRESA = :EMPRESA\n"
                     "   AND ZORDA.SO_NUMERO(E.CPF_CNPJ) = ZORDA.SO_NUMERO(EMP.CGC)\n"
                     " ORDER BY X.ID_ENTIDADE"));
  q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaEscolhida());
  q->open();
  if (q->isEmpty())
    return;
  idEmitente_ = q->field(0).asFloat();
  emitenteDefault_ = idEmitente_;
  if (edtEmitente->Text().trimmed().toDouble() == 0)
    edtEmitente->setText(q->field(1).asString());
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::edtEmitenteExit(TComponent*) {
  const double codigo = edtEmitente->Text().trimmed().toDouble();
  auto q = zorda::framework::novaQuery(QStringLiteral("SELECT X.ID_ENTIDADE, X.\"Razão Social\" AS NOME FROM (") + kEmitentes +
                                       QStringLiteral(") X WHERE X.\"Emitente\" = :CODIGO"));
  q->paramByName(QStringLiteral("CODIGO")).setAsFloat(codigo);
  q->open();
  if (codigo != 0)
    lblEmitente->setText(q->isEmpty() ? QString() : q->fieldByName(QStringLiteral("NOME")).asString());
  idEmitente_ = q->isEmpty() ? 0 : q->field(0).asFloat();
  atualizaGrid();
}

void TF_Inutilizacao_CTe::sbEmitenteClick(TComponent*) {
  edtEmitente->setFocus();
  if (zorda::framework::F_PesquisaGlobal5.get()) {
    const QVariant r = zorda::framework::F_PesquisaGlobal5->Open(kEmitentes, 3, 2, 3, zorda::framework::pgWordSearch, QStringLiteral("2"));
    if (!r.isNull() && r.isValid()) {
      auto q = zorda::framework::novaQuery(QStringLiteral("SELECT CODIGO_ENTIDADE FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"));
      q->paramByName(QStringLiteral("ID")).setAsFloat(r.toDouble());
      q->open();
      if (!q->isEmpty())
        edtEmitente->setText(q->field(0).asString());
    }
  }
  edtEmitenteExit(edtEmitente);
}

void TF_Inutilizacao_CTe::DBLookupComboBox1CloseUp(TComponent*) {
  setarEmitenteDefault();
  atualizaGrid();
}

void TF_Inutilizacao_CTe::atualizaGrid() {
  Q_Inutilizacoes.close();
  Q_Inutilizacoes.paramByName(QStringLiteral("ID_ENTIDADE_EMIT")).setAsFloat(idEmitente_);
  Q_Inutilizacoes.open();
}

void TF_Inutilizacao_CTe::B_GravaClick(TComponent*) {
  if (!inutilizacao::confirma())
    return;
  inutiliza();
}

void TF_Inutilizacao_CTe::inutiliza() {
  const QString inicial = edtFaixaInicial->Text().trimmed(), final_ = edtFaixaFinal->Text().trimmed(),
                serie = edtSerie->Text().trimmed();
  const inutilizacao::Faixa faixa = inutilizacao::validaFaixa(inicial, final_, serie, edtMotivo->Text(), [this] {
    if (idEmitente_ == 0)
      inutilizacao::erro(QStringLiteral("O Emitente deve ser preenchido!"));
  });
  empresa_ = empresaEscolhida();
  enviaInutilizacao(QString::number(faixa.inicial), QString::number(faixa.final_), empresa_, serie, edtMotivo->Text());
}

void TF_Inutilizacao_CTe::enviaInutilizacao(const QString& inicial, const QString& final_, int empresa, const QString& serie,
                                            const QString& justificativa) {
  inutilizacao::enviaComAviso(inicial, final_, serie, protocolo_, [&](bool& aceita) {
    auto p = zorda::framework::novaQuery(QStringLiteral(
        "SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, zorda.so_numero(EN.CPF_CNPJ) AS CNPJ,\n"
        "       to_char(SYSDATE,'YY') AS ANO\n"
        "  FROM ZORDA_NFE.PARAMETROS P, ZORDA_FIS.EMPRESA E, ZORDA_VEN.ENTIDADE EN\n"
        " WHERE P.CODIGO_EMPRESA = :EMPRESA AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND EN.ID_ENTIDADE = :EMITENTE"));
    p->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa);
    p->paramByName(QStringLiteral("EMITENTE")).setAsFloat(idEmitente_);
    p->open();
    if (p->isEmpty()) {
      MessageDlg(QStringLiteral("Parâmetros não cadastrados para empresa ") + QString::number(empresa) +
                     QStringLiteral("! Por Favor verifique!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      throw Error(QStringLiteral("Parâmetros não cadastrados para empresa ") + QString::number(empresa) +
                  QStringLiteral("! Por Favor verifique!"));
    }
    inutilizacao::configuraCliente(cliente_, *p, QString::number(empresa));
    const auto v = [&p](const char* c) { return p->fieldByName(QString::fromLatin1(c)).asString(); };
    const QStringList linhas{QStringLiteral("Ano=") + QString::number(v("ANO").toInt()), QStringLiteral("cnpj=") + v("CNPJ"),
                             QStringLiteral("Serie=") + serie, QStringLiteral("CTIni=") + inicial,
                             QStringLiteral("CTFin=") + final_, QStringLiteral("Justificativa=") + justificativa};
    // Every value form-encoded; "arquivo" carries the six lines again, as one encoded text.
    QStringList campos;
    for (const QString& l : linhas) {
      const int igual = int(l.indexOf(u'='));
      campos << l.left(igual + 1) + QString::fromLatin1(zorda::net::formUrlEncodeText(l.mid(igual + 1)));
    }
    campos << QStringLiteral("arquivo=") +
                  QString::fromLatin1(zorda::net::formUrlEncodeText(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    const QString retorno = cliente_.post(QStringLiteral("/ManagerAPIWeb/cte/inutiliza"), campos);
    validaException(retorno);
    aceita = true;
    validaRetornoInutilizacao(retorno);
  });
}

void TF_Inutilizacao_CTe::validaException(const QString& retorno) { TF_Inutilizacao_eDoc::validaExceptionTexto(retorno); }

void TF_Inutilizacao_CTe::validaRetornoInutilizacao(const QString& retorno) {
  QString texto = retorno.trimmed();
  texto.replace(u'|', u' ').replace(u';', u' ');
  int branco = int(texto.indexOf(u' '));
  const QString protocolo = branco < 0 ? texto : texto.left(branco);
  texto = branco < 0 ? QString() : texto.mid(branco + 1);
  branco = int(texto.indexOf(u' '));
  texto = branco < 0 ? QString() : texto.mid(branco + 1);
  setarProtocolo(protocolo);
  setarRetorno(texto);
  auto q = zorda::framework::novaQuery(QStringLiteral(
      "INSERT INTO ZORDA_FIS.CTE_INUTILIZACAO (ID_CTE_INUTILIZACAO, SERIE, NUMERO_INICIAL, NUMERO_FINAL, MOTIVO, CODIGO_EMPRESA,"
      " ID_ENTIDADE_EMIT, NUMERO_PROTOCOLO, DATA_CRIACAO, USUARIO_CRIACAO)"
      " VALUES (:ID, :SERIE, :INICIAL, :FINAL, :MOTIVO, :EMPRESA, :EMITENTE, :PROTOCOLO, SYSDATE, USER)"));
  q->paramByName(QStringLiteral("ID")).setAsFloat(idInutilizacao_);
  q->paramByName(QStringLiteral("SERIE")).setAsString(edtSerie->Text().trimmed());
  q->paramByName(QStringLiteral("INICIAL")).setAsFloat(edtFaixaInicial->Text().trimmed().toDouble());
  q->paramByName(QStringLiteral("FINAL")).setAsFloat(edtFaixaFinal->Text().trimmed().toDouble());
  q->paramByName(QStringLiteral("MOTIVO")).setAsString(edtMotivo->Text());
  // A company without an issuing entity of its own keeps no company on its voidings.
  if (emitenteDefault_ == 0)
    q->paramByName(QStringLiteral("EMPRESA")).clear();
  else
    q->paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa_);
  q->paramByName(QStringLiteral("EMITENTE")).setAsFloat(idEmitente_);
  q->paramByName(QStringLiteral("PROTOCOLO")).setAsString(protocolo);
  inutilizacao::gravaNaTransacao(*q);
  const double listado = idEmitente_;
  iniciaLinha();  // the next row, without issuer
  MessageDlg(texto, TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  for (TEdit* e : {edtSerie, edtFaixaInicial, edtFaixaFinal, edtMotivo})
    e->setText(QString());
  Q_Inutilizacoes.close();
  Q_Inutilizacoes.paramByName(QStringLiteral("ID_ENTIDADE_EMIT")).setAsFloat(listado);
  Q_Inutilizacoes.open();
}

}  // namespace zorda::edoc
