// The MDF-e tab of the manager: its entry from the billing run, the manifest list and its
// selection, the re-marking after an action, the MDF-e modes and status answer, and the XML export.
#include "edoc/U_eDoc.h"

#include "edoc/U_eDoc_LeituraMDFe.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QDir>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::edoc {

using zorda::framework::InsereClausulaIn;
using zorda::framework::LimpaClausulaIn;

namespace {
// The list's columns; SEL is the tick the list starts with.
QString colunasMDFe(const char* sel) {
  return QStringLiteral(
             "SELECT %1 AS SEL, 'MDF' AS ESPECIE, M.ID_MDFE, M.CODIGO_EMPRESA, M.SITUACAO_FECHAMENTO, M.SITUACAO_MDFE,\n"
             "       M.TIPO_EMITENTE, M.MODELO_CODIGO_DOCUMENTO, M.SERIE, M.NUMERO_MDFE, M.DATA_EMISSAO, M.FORMA_EMISSAO,\n"
             "       M.CHAVE_ACESSO, M.EMITENTE_ID_ENTIDADE, M.EMITENTE_CNPJ, M.EMITENTE_RAZAO_SOCIAL, M.VEICULO1_PLACA,\n"
             "       M.TOTAL_QUANTIDADE_CTE, M.TOTAL_QUANTIDADE_CT, M.TOTAL_QUANTIDADE_NFE, M.TOTAL_QUANTIDADE_NF,\n"
             "       M.TOTAL_VALOR_MERCADORIA_TRANSP, M.INFORMACAO_COMPLEMENTAR, M.SEQUENCIAL_ROMANEIO, M.ID_CTE_VIAGEM,\n"
             "       M.USUARIO_CRIACAO, M.USUARIO_CANCELAMENTO, M.DATA_CANCELAMENTO, M.DATA_AUTORIZACAO,\n"
             "       SUBSTR(ZORDA_FIS.PKG_MDFE.DESCRICAO_SITUACAO(M.SITUACAO_MDFE), 1, 100) AS DESCRICAO_SITUACAO,\n"
             "       SUBSTR(ZORDA_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(M.FORMA_EMISSAO), 1, 100) AS MODO,\n"
             "       SUBSTR(ZORDA_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(M.TIPO_EMITENTE), 1, 100) AS DESCRICAO_TIPO_EMITENTE,\n"
             "       NVL(M.TOTAL_QUANTIDADE_CTE, 0) + NVL(M.TOTAL_QUANTIDADE_CT, 0) + NVL(M.TOTAL_QUANTIDADE_NFE, 0)\n"
             "         + NVL(M.TOTAL_QUANTIDADE_NF, 0) AS TOTAL_QUANTIDADE_DOC,\n"
             "       CAST(NULL AS VARCHAR2(60)) AS LINHA_DIGITAVEL\n"
             "  FROM ZORDA_FIS.MDFE M\n")
      .arg(QLatin1String(sel));
}
QString sqlMDFe() {
  return colunasMDFe("1") +
         QStringLiteral(" WHERE M.ID_MDFE IN (SELECT C.NUMERO FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 16)\n"
                        "   AND M.SITUACAO_FECHAMENTO = 'F'\n"
                        " ORDER BY M.NUMERO_MDFE");
}
// The manifests of the load's master load (or the load itself) and of the trip, unticked.
QString sqlMDFeRomaneioViagem() {
  return colunasMDFe("0") +
         QStringLiteral(" WHERE M.SITUACAO_FECHAMENTO = 'F'\n"
                        "   AND (M.SEQUENCIAL_ROMANEIO IN (SELECT NVL(R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO)\n"
                        "                                     FROM ZORDA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)\n"
                        "        OR M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM)\n"
                        " ORDER BY M.NUMERO_MDFE");
}
QString sqlMDFeSelecionado() {
  return QStringLiteral("SELECT X.*, TO_CHAR(X.DATA_AUTORIZACAO, 'YYYY-MM-DD\"T\"HH24:MI:SS') AS DATA_HORA_EVENTO FROM (\n") +
         colunasMDFe("1") +
         QStringLiteral(" WHERE M.ID_MDFE IN (SELECT C.NUMERO FROM ZORDA.CLAUSULA_IN C WHERE C.CHAVE = 1)) X\n"
                        " ORDER BY X.NUMERO_MDFE");
}
TColumn selecaoMDFe() {
  TColumn sel;
  sel.FieldName = QStringLiteral("SEL");
  sel.Title = QStringLiteral(" ");
  sel.CheckBox = true;
  sel.Width = 24;
  return sel;
}
TColumn ocultaMDFe(const char* campo, const char* titulo) {
  TColumn c = readOnlyColumn(campo, titulo, 60);
  c.Visible = false;
  return c;
}
}  // namespace

void TF_eDoc::buildMDFe() {
  Q_MDFe.name = QStringLiteral("Q_MDFe");
  Q_MDFe.sql().setText(sqlMDFe());
  Q_MDFe.setCachedUpdates(true);
  Q_MDFe.afterOpen = [this](zorda::data::DataSet& d) { Q_MDFeAfterOpen(d); };
  Q_MDFeSelecionado.name = QStringLiteral("Q_MDFeSelecionado");
  Q_MDFeSelecionado.sql().setText(sqlMDFeSelecionado());

  auto* layout = new QVBoxLayout(TabSheetMDFe);
  auto* botoes = new QHBoxLayout;
  btnObservacaoMDFe = new TButton(this, TabSheetMDFe, QStringLiteral("btnObservacaoMDFe"), QString::fromUtf8("Observações"));
  btnInserirCondutor = new TButton(this, TabSheetMDFe, QStringLiteral("btnInserirCondutor"), QStringLiteral("Inserir Condutor"));
  botoes->addWidget(btnObservacaoMDFe);
  botoes->addWidget(btnInserirCondutor);
  botoes->addStretch();
  layout->addLayout(botoes);
  cxGridDBTVMDFe = new TcxGridDBTableView(this, TabSheetMDFe, QStringLiteral("cxGridDBTVMDFe"));
  cxGridDBTVMDFe->setColumns(
      {selecaoMDFe(), readOnlyColumn("MODELO_CODIGO_DOCUMENTO", "Mod", 35), readOnlyColumn("ESPECIE", "Esp", 35),
       readOnlyColumn("SERIE", "Série", 40), readOnlyColumn("NUMERO_MDFE", "Documento", 80), ocultaMDFe("ID_MDFE", "ID"),
       readOnlyColumn("DESCRICAO_SITUACAO", "Situação", 100), readOnlyColumn("MODO", "Modo", 100),
       readOnlyColumn("DESCRICAO_TIPO_EMITENTE", "Tipo MDFe", 150), ocultaMDFe("EMITENTE_ID_ENTIDADE", "Entidade"),
       readOnlyColumn("EMITENTE_RAZAO_SOCIAL", "Emitente", 200), readOnlyColumn("VEICULO1_PLACA", "Placa", 70),
       readOnlyColumn("DATA_EMISSAO", "Emissão", 80), readOnlyColumn("TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga", 90),
       readOnlyColumn("USUARIO_CRIACAO", "Usuário Criação", 100), readOnlyColumn("TOTAL_QUANTIDADE_DOC", "Qtd Doc.", 60),
       readOnlyColumn("USUARIO_CANCELAMENTO", "Usuário Cancelamento", 100),
       readOnlyColumn("DATA_CANCELAMENTO", "Data Cancelamento", 90), readOnlyColumn("CHAVE_ACESSO", "Chave Acesso", 300)});
  cxGridDBTVMDFe->setMultiSelect(true);
  cxGridDBTVMDFe->setDataSource(&DS_MDFe);
  layout->addWidget(cxGridDBTVMDFe);
  btnObservacaoMDFe->OnClick = [this](TComponent*) {
    verificaSelecaoObservacaoMDFe(selecionarMDFe());
    zorda::data::Query& selecao = selecionarMDFe();
    selecao.first();
    abrirObservacoes(QVariant(), QVariant(), selecao.fieldByName(QStringLiteral("ID_MDFE")).value());
    exibirObservacoes();
  };
}

void TF_eDoc::Q_MDFeAfterOpen(zorda::data::DataSet&) {
  if (auto* f = Q_MDFe.findField(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")))
    f->setDisplayFormat(QStringLiteral("#,0.00"));
  if (auto* f = Q_MDFe.findField(QStringLiteral("TOTAL_QUANTIDADE_DOC")))
    f->setDisplayFormat(QStringLiteral("#,0"));
}

bool TF_eDoc::abaMDFeAtiva() const {
  return TabSheetMDFe->TabVisible() && PageControl1->ActivePage() == TabSheetMDFe;
}

void TF_eDoc::gerenciarMDFe() {
  TabSheetMDFe->setTabVisible(true);
  PageControl1->setActivePage(TabSheetMDFe);
  for (TTabSheet* t : {TabSheetCTe, TabSheetNFSe, TabSheetOrdemCompra, TabSheetRomaneio, TabSheetNFe, TabSheetViagem})
    t->setTabVisible(false);
  Panel4->setVisible(true);
  for (TButton* b : {btnEncerra, btnPreview, btnExporta})
    b->setVisible(true);
  for (TButton* b : {btnInserirCondutor, btnComprovante, btnInutiliza, btnDocumentos, btnTermoCompromisso, BtnCertificados})
    b->setVisible(false);
  LblDanfeDacte->setText(QStringLiteral("DAMDFE"));
  LblDanfeDacte->move(350, LblDanfeDacte->y());
  btnPreview->move(351, btnPreview->y());
  btnImprime->move(429, btnImprime->y());
  Q_MDFe.close();
  Q_MDFe.sql().setText(sqlMDFe());
  Q_MDFe.open();
  if (Q_MDFe.isEmpty()) {
    MessageDlg(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    return;
  }
  Q_MDFe.first();
  abreParametros();
  configurarConexao(Q_MDFe.fieldByName(QStringLiteral("EMITENTE_CNPJ")).asString());
  VerificaVencimentoCertificado(QStringLiteral("mdfe"));
  carregarMotivosContingencia();
  carregarModosMDFe();
  ShowModal();
}

void TF_eDoc::verificaMDFeRomaneioViagem(int sequencial_romaneio, int id_cte_viagem) {
  atualizarMDFeViagem(sequencial_romaneio, id_cte_viagem);
}

void TF_eDoc::habilitaEdocViagem(int sequencial_romaneio, int id_cte_viagem) {
  Q_MDFe.close();
  Q_MDFe.sql().setText(sqlMDFeRomaneioViagem());
  Q_MDFe.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencial_romaneio);
  Q_MDFe.paramByName(QStringLiteral("ID_CTE_VIAGEM")).setAsFloat(id_cte_viagem);
  Q_MDFe.open();
  TabSheetMDFe->setTabVisible(!Q_MDFe.isEmpty());
  if (!Q_MDFe.isEmpty())
    btnInserirCondutor->setVisible(false);
}

zorda::data::Query& TF_eDoc::selecionarMDFe() {
  LimpaClausulaIn(1);
  for (int row = 0; row < cxGridDBTVMDFe->rowCount(); ++row)
    if (cxGridDBTVMDFe->rowValue(row, QStringLiteral("SEL")).toInt() == 1)
      InsereClausulaIn(1, cxGridDBTVMDFe->rowValue(row, QStringLiteral("ID_MDFE")).toDouble());
  Q_MDFeSelecionado.close();
  Q_MDFeSelecionado.open();
  return Q_MDFeSelecionado;
}

void TF_eDoc::remarcarMDFe(zorda::data::DataSet& processados, bool transacaoAntes) {
  try {
    // Beside a load or trip the other lists are open too: the MDF-e tab's own list is the one.
    if (zorda::data::Query* lista = abaMDFeAtiva() ? &Q_MDFe : listaAtual()) {
      lista->close();
      lista->open();
    }
  } catch (const std::exception& e) {
    exibirLog(exceptionText(e), clBlack);
  }
  zorda::data::Connection& db = zorda::framework::DataModule_Library->Database1;
  if (db.inTransaction() && !transacaoAntes)
    db.rollback();
  try {
    for (processados.first(); !processados.eof(); processados.next())
      if (Q_MDFe.locate(QStringLiteral("ID_MDFE"), processados.fieldByName(QStringLiteral("ID_MDFE")).value())) {
        Q_MDFe.edit();
        Q_MDFe.fieldByName(QStringLiteral("SEL")).setValue(1);
        Q_MDFe.post();
      }
  } catch (const std::exception&) {
    // a failure while ticking ends the walk
  }
}

void TF_eDoc::verificaSelecaoObservacaoMDFe(zorda::data::Query& q) {
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  };
  if (q.isEmpty())
    aviso(QStringLiteral("Selecione um mdfe para prosseguir!"));
  for (q.first(); !q.eof(); q.next())
    if (q.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString() != QLatin1String("D"))
      aviso(QString::fromUtf8("Somente é permitido alterar observações de MDFe em digitaçao!"));
}

// ---------------------------------------------------------------- modes and status

void TF_eDoc::carregarModosMDFe() {
  const QSignalBlocker bloqueio(comboModo);
  comboModo->setItems({QStringLiteral("Normal"), QString::fromUtf8("Contingência")});
  comboModo->setItemIndex(0);
}

TFormaEmissao TF_eDoc::formaEmissaoMDFe() const {
  TFormaEmissao f;
  if (comboModo->ItemIndex() == 1) {
    f.codigo = 2;
    f.descricao = QStringLiteral("CONTINGENCIA");
  } else {
    f.codigo = 1;
    f.descricao = QStringLiteral("NORMAL");
  }
  return f;
}

void TF_eDoc::atualizarStatusMDFe() {
  if (!btnAtualizaStatus->isEnabled())
    return;
  try {
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QString::fromUtf8("Consultando Status do Serviço..."), clBlack);
    const QString resposta = requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
    if (verificarCertificadoVencido(resposta))
      return;
    validaException(resposta);
    exibirStatusMDFe(resposta);
    RichProgresso->Clear();
    TimerAtualizaStatus->setEnabled(true);
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

void TF_eDoc::alterarModoMDFe(const QString& descricao) {
  try {
    RichProgresso->Clear();
    exibirLog(QStringLiteral("Solicitando alteração de modo ..."), clBlack);
    const QString resposta =
        requisitarGet(QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=") + ManagerClient::encodeQueryValue(formaEmissaoMDFe().descricao));
    exibirLog(QStringLiteral("recuperando retorno ..."), clBlack);
    validaException(resposta);
    validarModo(resposta);
    if (descricao != QLatin1String("NORMAL")) {
      GroupBoxMotivoContingencia->setVisible(true);
      MessageDlg(QString::fromUtf8("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência."),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    } else {
      GroupBoxMotivoContingencia->setVisible(false);
      MessageDlg(QString::fromUtf8("Modo de Emissão alterado com sucesso para Normal"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
    }
  } catch (const std::exception& e) {
    MessageDlg(QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r") +
                   exceptionText(e),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    atualizarStatusMDFe();
  }
}

void TF_eDoc::exibirStatusMDFe(const QString& retorno) {
  const TStatusMDFe status = lerStatusMDFe(retorno);
  lblAmbiente->setText(status.ambiente);
  comboModo->setItemIndex(status.contingencia() ? 1 : 0);
  GroupBoxMotivoContingencia->setVisible(comboModo->ItemIndex() == 1);
  lblSefaz->setText(status.sefaz);
}

// ---------------------------------------------------------------- XML export

void TF_eDoc::verificaSelecaoExportaXMLMDFe(zorda::data::Query& q) {
  const auto aviso = [](const QString& texto) {
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  };
  QStringList recusados;
  for (q.first(); !q.eof(); q.next()) {
    const QString s = q.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString();
    if (!s.startsWith(u'A') && !s.startsWith(u'C'))
      recusados << q.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
  }
  if (!recusados.isEmpty())
    aviso(QStringLiteral("O(s) MDFe(s) ") + recusados.join(u',') +
          QString::fromUtf8(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados "
                            "ou Cancelados! "));
  if (q.isEmpty())
    aviso(QString::fromUtf8("Atenção! Selecione uma MDFe para prosseguir! "));
}

}  // namespace zorda::edoc
