// The group "Gerenciador e-Doc": the middleware's environment, emission mode and service status,
// the mode change, the communication-failure panel and the EPEC control, on the NF-e side.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"

#include "edoc/U_eDoc_sql.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QFont>

namespace zorda::edoc {

using zorda::framework::RetornaConfig;

namespace {
QString limpa(QString s) {
  s.replace(u'|', u' ').replace(u';', u' ');
  return s.trimmed();
}
int indiceModo(const QString& modo) {
  if (modo == QLatin1String("Normal")) return 0;
  if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS")) return 1;
  if (modo == QLatin1String("SVCAN") || modo == QLatin1String("SVCRS")) return 2;
  if (modo == QLatin1String("EPEC")) return 3;
  return -1;
}
// The box showing the middleware's mode: not a choice of the user, so the change handler (which
// sends the box back from an entry marked disabled) stays out of it.
void mostraModo(TComboBox* combo, int indice) {
  const QSignalBlocker bloqueio(combo);
  combo->setItemIndex(indice);
}
}  // namespace

void TF_eDoc::lerModoOperacao() {
  try {
    QString modo;
    if (exibindoCTe()) {
      modo = retornaModoCTe();
    } else {
      const QString resposta = requisitarGet(TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe
                                                 ? QStringLiteral("/ManagerAPIWeb/mdfe/modo?getconfig")
                                                 : QStringLiteral("/ManagerAPIWeb/nfe/modo?getconfig"));
      for (QString linha : resposta.split(u'\n')) {
        linha = linha.trimmed();
        if (linha.startsWith(QLatin1String("ModoOperacao="), Qt::CaseInsensitive))
          modo = linha.mid(13).trimmed();
      }
    }
    const QString m = modo.toUpper();
    if (m == QLatin1String("NORMAL"))
      mostraModo(comboModo, 0);
    else if (m == QLatin1String("FSDA") || m == QLatin1String("FS"))
      mostraModo(comboModo, 1);
    else if (m == QLatin1String("SVCAN") || m == QLatin1String("SVCRS"))
      mostraModo(comboModo, 2);
    else if (m == QLatin1String("EPEC"))
      mostraModo(comboModo, 3);
    modoManager_ = comboModo->ItemIndex();
    GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() != 0);
    exibirFalhaComunicacao(false, QString());
  } catch (const std::exception& e) {
    FSemControle = true;
    exibirFalhaComunicacao(true, QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. [") +
                                     exceptionText(e) + u']');
  }
}

QString TF_eDoc::retornaModoCTe() {
  const QString resposta = requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
  validaException(resposta);
  const QString upper = resposta.toUpper();
  if (!upper.contains(QLatin1String("MODOOPERACAO=FSDA")))
    return QStringLiteral("NORMAL");
  const int p = int(upper.indexOf(QLatin1String("AMBIENTE=")));
  QString ambiente = p < 0 ? QString() : resposta.mid(p + 9, 1);
  ambiente.replace(u'|', u' ');
  lblAmbiente->setText(ambiente == QLatin1String("2") ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
  mostraModo(comboModo, 1);
  modoManager_ = 1;
  GroupBoxMotivoContingencia->setVisible(true);
  return QStringLiteral("CONTINGENCIA");
}

void TF_eDoc::exibirFalhaComunicacao(bool mostrar, const QString& texto) {
  QFont fonte = MemoMensagemFalhaComunicacao->font();
  if (texto.size() > 99) {
    fonte.setPointSize(8);
    fonte.setBold(false);
    MemoMensagemFalhaComunicacao->setFont(fonte);
    MemoMensagemFalhaComunicacao->setText(texto);
    MemoMensagemFalhaComunicacao->document()->setDefaultTextOption(QTextOption(Qt::AlignLeft));
  } else {
    fonte.setPointSize(12);
    fonte.setBold(true);
    MemoMensagemFalhaComunicacao->setFont(fonte);
    MemoMensagemFalhaComunicacao->setText(QStringLiteral("\r\n\r\n") + texto);
    MemoMensagemFalhaComunicacao->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  }
  pnlStatusComunicacaoManager->setVisible(mostrar);
  GroupBoxProgresso->setVisible(!mostrar);
  GroupBoxEdoc->setVisible(!mostrar);
  // "Atualiza" keeps its own state: a status query disables it until its timer fires.
  const bool atualiza = btnAtualizaStatus->isEnabled();
  habilitarBotoes(!mostrar, true);
  if (!mostrar)
    btnAtualizaStatus->setEnabled(atualiza);
}

void TF_eDoc::btnAtualizaStatusClick(TComponent*) {
  if (paisEmpresa() == 5860)
    return;
  try {
    if (TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe)
      atualizarStatusMDFe();
    else if (exibindoCTe())
      atualizarStatusCTe();
    else if (abaNFSeAtiva())
      prepararStatusNFSe();  // NFS-e have no service status nor contingency
    else
      atualizarStatusNFe();
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clRed);
  }
}

void TF_eDoc::atualizarStatusNFe() {
  if (paisEmpresa() == 5860 || !btnAtualizaStatus->isEnabled())
    return;
  const int codigo = formaEmissaoSelecionada().codigo;
  if (codigo == 5 || codigo == 4)
    return;
  btnAtualizaStatus->setEnabled(false);
  exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
  const QString resposta = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/status"));
  if (verificarCertificadoVencido(resposta))
    return;
  carregarModos();
  const QString modo = validarStatus(resposta);
  if (modo != QLatin1String("EPEC")) {
    validaException(resposta);
    TimerAtualizaStatus->setEnabled(true);
  } else {
    TimerAtualizaStatus->setEnabled(false);
  }
  RichProgresso->Clear();
}

QString TF_eDoc::validarStatus(QString retorno) {
  retorno.replace(QLatin1String("\r\n"), QLatin1String(" "));
  retorno = retorno.trimmed();
  const auto corta = [&retorno](const QString& ate, int alem) {
    const int p = int(retorno.indexOf(ate));
    retorno.remove(0, p < 0 ? 0 : p + int(ate.size()) + alem);
  };
  const auto ate = [&retorno](const QString& fim) {
    const int p = int(retorno.indexOf(fim));
    return limpa(p < 0 ? retorno : retorno.left(p));
  };
  corta(QStringLiteral("AMBIENTE="), 0);
  lblAmbiente->setText(ate(QStringLiteral("MODOATUAL")));
  corta(QStringLiteral("MODOATUAL="), 0);
  const QString modo = ate(QStringLiteral("SCAN="));
  if (const int i = indiceModo(modo); i >= 0) {
    mostraModo(comboModo, i);
    modoManager_ = i;
  }
  GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() != 0);
  corta(QStringLiteral("SCAN="), 4);
  lblScan->setText(ate(QStringLiteral("NORMAL=")));
  corta(QStringLiteral("NORMAL="), 4);
  lblSefaz->setText(ate(QStringLiteral("[Estatística]")));
  return modo;
}

void TF_eDoc::carregarModos() {
  const int indice = comboModo->ItemIndex();
  const QString svc = Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                          ? Q_Parametros.fieldByName(QStringLiteral("SVC")).asString()
                          : QStringLiteral("SVC-RS");
  const QSignalBlocker bloqueio(comboModo);
  comboModo->setItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
  comboModo->setItemIndex(indice < 0 ? 0 : indice);
  if (!vPermiteContigenciaFSDA)
    desabilitarItemModo();
}

void TF_eDoc::desabilitarItemModo() {
  if (comboModo->ItemDisabledMark(1))
    return;
  const QSignalBlocker bloqueio(comboModo);
  comboModo->setItemText(1, comboModo->itemText(1) + QStringLiteral(" (Desabilitado)"));
  comboModo->setItemDisabledMark(1, true);
  if (comboModo->ItemIndex() == 1)
    modoAnterior_ = -1;
}

void TF_eDoc::carregarMotivosContingencia() {
  QStringList motivos;
  const QString texto = Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                            ? Q_Parametros.fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString()
                            : QString();
  for (const QString& m : texto.split(u';')) {
    const QString t = m.trimmed();
    if (!t.isEmpty())
      motivos << t;
  }
  ComboBoxMotivoContingencia->setItems(motivos);
}

QString TF_eDoc::motivoContingencia() const { return ComboBoxMotivoContingencia->Text(); }

TFormaEmissao TF_eDoc::formaEmissaoSelecionada() const {
  TFormaEmissao f;
  const QString texto = comboModo->Text();
  if (comboModo->ItemIndex() == 1) {
    f.codigo = 5;
    f.descricao = QStringLiteral("FS-DA");
  } else if (texto == QLatin1String("SVC-AN")) {
    f.codigo = 6;
    f.descricao = texto;
  } else if (texto == QLatin1String("SVC-RS")) {
    f.codigo = 7;
    f.descricao = texto;
  } else if (texto == QLatin1String("EPEC")) {
    f.codigo = 4;
    f.descricao = texto;
  } else {
    f.codigo = 1;
    f.descricao = QStringLiteral("Normal");
  }
  f.MotivoContingencia = motivoContingencia();
  return f;
}

void TF_eDoc::comboModoChange(TComponent*) {
  if (!vPermiteContigenciaFSDA && comboModo->ItemDisabledMark(comboModo->ItemIndex())) {
    const QSignalBlocker bloqueio(comboModo);
    comboModo->setItemIndex(modoAnterior_);
    return;
  }
  modoAnterior_ = comboModo->ItemIndex();
}

void TF_eDoc::comboModoCloseUp(TComponent*) {
  if (!vPermiteContigenciaFSDA && comboModo->ItemIndex() == 1) {
    comboModo->setItemIndex(0);
    MessageDlg(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  if (MessageDlg(QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
    alterarModoEmissao();
    return;
  }
  // Not asked for: the middleware keeps its mode, and so does the box, so that no note is stamped
  // with the one only picked.
  mostraModo(comboModo, modoManager_);
  modoAnterior_ = modoManager_;
  GroupBoxMotivoContingencia->setVisible(exibindoCTe() ? comboModo->ItemIndex() == 1 : comboModo->ItemIndex() != 0);
}

void TF_eDoc::alterarModoEmissao() {
  if (abaMDFeAtiva()) {
    alterarModoMDFe(formaEmissaoMDFe().descricao);
    return;
  }
  if (exibindoCTe()) {
    alterarModoCTe(formaEmissaoCTe().descricao);
    return;
  }
  alterarModoNFe(formaEmissaoSelecionada().descricao);
  HabilitarControleContingenciaEPEC(true);
}

void TF_eDoc::validarModo(const QString& retorno) {
  const int p = delimitador_.isEmpty() ? -1 : int(retorno.indexOf(delimitador_));
  exibirLog((p < 0 ? retorno : retorno.mid(p + int(delimitador_.size()))).trimmed(), clBlack);
}

void TF_eDoc::alterarModoNFe(const QString& modo) {
  QString nome = modo;
  if (modo == QLatin1String("FS-DA"))
    nome = QStringLiteral("FSDA");
  else if (modo == QLatin1String("SVC-AN"))
    nome = QStringLiteral("SVCAN");
  else if (modo == QLatin1String("SVC-RS"))
    nome = QStringLiteral("SVCRS");
  try {
    RichProgresso->Clear();
    exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
    const QString resposta = requisitarGet(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + ManagerClient::encodeQueryValue(nome));
    exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
    validaException(resposta);
    validarModo(resposta);
    if (const int aceito = indiceModo(nome); aceito >= 0)
      modoManager_ = aceito;
    if (modo.toUpper() != QLatin1String("NORMAL")) {
      GroupBoxMotivoContingencia->setVisible(true);
      MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo +
                     QStringLiteral("\rInforme o Motivo da Contingência."),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    } else {
      GroupBoxMotivoContingencia->setVisible(false);
      MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo, TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
    }
  } catch (const std::exception& e) {
    MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                   exceptionText(e),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // The middleware kept its mode: the box goes back to it, so that no note is stamped with the
    // refused one, and the status query then shows what the middleware reports now.
    mostraModo(comboModo, modoManager_);
    modoAnterior_ = modoManager_;
    GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() != 0);
    atualizarStatusNFe();
  }
}

void TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar) {
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  if (!Q_Parametros.isEmpty() && Q_Parametros.fieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).asInteger() == 1) {
    const int intervalo = Q_Parametros.fieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO")).asInteger();
    if (intervalo == 0) {
      TimerStandBy->setEnabled(false);
      MessageDlg(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"),
                 TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    TimerStandBy->setInterval(intervalo * 60000);
    TimerStandBy->setEnabled(Habilitar);
  } else {
    TimerStandBy->setEnabled(false);
  }
}

void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& Forma_Emissao) {
  if (!Q_Parametros.isActive())
    Q_Parametros.open();
  if (Forma_Emissao.codigo != 1 || Q_Parametros.isEmpty() ||
      Q_Parametros.fieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).asInteger() != 1)
    return;
  auto q = zorda::framework::novaQuery(sql::pendentesEPEC());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Q_Parametros.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  q->open();
  const int pendentes = q->field(0).asInteger();
  lblTextoDocumentosPendentes->setText(
      QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)").replace(QLatin1String("%s"), QString::number(pendentes)));
  pnlAlerta->setVisible(pendentes > 0);
  pnlAlerta->setEnabled(pendentes > 0);
}

void TF_eDoc::btnContingenciaClick(TComponent*) {
  if (formaEmissaoSelecionada().descricao.toUpper() != QLatin1String("NORMAL")) {
    MessageDlg(QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  F_eDocContingenciaEPEC = zorda::ui::create<TF_eDocContingenciaEPEC>(this, this);
  const auto libera = [] {
    if (F_eDocContingenciaEPEC) {
      F_eDocContingenciaEPEC->Free();
      F_eDocContingenciaEPEC = nullptr;
    }
  };
  try {
    F_eDocContingenciaEPEC->ShowModal();
  } catch (...) {
    libera();
    throw;
  }
  libera();
}

bool TF_eDoc::permiteContingenciaFSDA() {
  zorda::data::Query* lista = listaAtual();
  if (!lista)
    return true;
  auto q = zorda::framework::novaQuery(sql::parametrosVenda());
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
  q->open();
  return q->isEmpty() || q->fieldByName(QStringLiteral("PERMITE_CONTIGENCIA_FSDA")).asInteger() == 1;
}

// ---------------------------------------------------------------- CT-e modes and status

void TF_eDoc::carregarModosCTe() {
  const int indice = comboModo->ItemIndex();
  const QSignalBlocker bloqueio(comboModo);
  comboModo->setItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
  comboModo->setItemIndex(indice < 0 || indice > 3 ? 0 : indice);
  if (!vPermiteContigenciaFSDA)
    desabilitarItemModo();
}

TFormaEmissao TF_eDoc::formaEmissaoCTe() const {
  TFormaEmissao f;
  switch (comboModo->ItemIndex()) {
    case 1:
      f.codigo = 5;
      f.descricao = QStringLiteral("FS-DA");
      break;
    case 2:
      f.codigo = 7;
      f.descricao = QStringLiteral("SVC-RS");
      break;
    case 3:
      f.codigo = 8;
      f.descricao = QStringLiteral("SVC-SP");
      break;
    default:
      f.codigo = 1;
      f.descricao = QStringLiteral("Normal");
  }
  f.MotivoContingencia = motivoContingencia();
  return f;
}

void TF_eDoc::atualizarStatusCTe() {
  if (!btnAtualizaStatus->isEnabled())
    return;
  try {
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), clBlack);
    const QString resposta = requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/status"));
    if (verificarCertificadoVencido(resposta))
      return;
    validaException(resposta);
    validarStatusCTe(resposta);
    RichProgresso->Clear();
    TimerAtualizaStatus->setEnabled(true);
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

void TF_eDoc::validarStatusCTe(const QString& answer) {
  QString retorno = answer;
  const auto corta = [&retorno](const QString& ate, int alem) {
    const int p = int(retorno.indexOf(ate));
    retorno.remove(0, p < 0 ? 0 : p + int(ate.size()) + alem);
  };
  const auto ate = [&retorno](const QString& fim) {
    const int p = int(retorno.indexOf(fim));
    return limpa(p < 0 ? retorno : retorno.left(p));
  };
  corta(QStringLiteral("AMBIENTE="), 0);
  lblAmbiente->setText(ate(QStringLiteral("MODOATUAL")));
  corta(QStringLiteral("MODOATUAL="), 0);
  const QString inicio = retorno.left(10).toUpper();
  QString modo;
  if (inicio.contains(QLatin1String("NORMAL")))
    modo = retorno.left(6).trimmed();
  else if (inicio.contains(QLatin1String("FSDA")))
    modo = retorno.left(4).trimmed();
  else if (inicio.contains(QLatin1String("SVCRS")) || inicio.contains(QLatin1String("SVCSP")))
    modo = retorno.left(5).trimmed();
  static const QStringList modos{QStringLiteral("Normal"), QStringLiteral("FSDA"), QStringLiteral("SVCRS"),
                                 QStringLiteral("SVCSP")};
  if (const int i = int(modos.indexOf(modo)); i >= 0) {
    mostraModo(comboModo, i);
    modoManager_ = i;
  }
  GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() == 1);
  corta(QStringLiteral("SCAN="), 4);
  lblScan->setText(ate(QStringLiteral("NORMAL=")));
  corta(QStringLiteral("NORMAL="), 4);
  lblSefaz->setText(ate(QStringLiteral("[Estatística]")));
}

void TF_eDoc::alterarModoCTe(const QString& descricao) {
  try {
    RichProgresso->Clear();
    exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
    const QString nome = QString(descricao).remove(u'-').trimmed();
    const QString resposta = requisitarGet(QStringLiteral("/ManagerAPIWeb/cte/modo?Modo=") + ManagerClient::encodeQueryValue(nome));
    exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
    validaException(resposta);
    validarModo(resposta);
    modoManager_ = comboModo->ItemIndex();
    if (comboModo->ItemIndex() != 1)
      atualizarStatusCTe();
    if (descricao.toUpper() != QLatin1String("FS-DA")) {
      GroupBoxMotivoContingencia->setVisible(false);
      MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para ") + descricao, TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
    } else {
      GroupBoxMotivoContingencia->setVisible(true);
      MessageDlg(QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + descricao +
                     QStringLiteral("\rInforme o Motivo da Contingência."),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    }
  } catch (const std::exception& e) {
    MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                   exceptionText(e),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // The middleware kept its mode: the box goes back to it, so that the next send does not stamp
    // the refused one on a CT-e.
    mostraModo(comboModo, modoManager_);
    modoAnterior_ = modoManager_;
    GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() == 1);
  }
}

}  // namespace zorda::edoc
