// The title editor's tab "Boleto" and its actions: view, e-mail and generate the title's boleto (one
// title, or the boleto step of a batch of the title list), the substitute and complementary boletos,
// and the boleto of a credit-bureau notice on "Serasa/PEFIN".
#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/HomologacaoBoleto.h"
#include "framework/globallib/Sistema.h"
#include "framework/services/U_Notify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;
using zorda::receivables::TF_eDocImpressaoBoleto;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// Newest boleto first, with the higher id winning when two rows share a creation date.
// btnEnviaClick relies on this order: it moves to the first row and mails that file, so changing
// the ORDER BY changes which boleto the customer gets.
const char* const kSqlBoletos = R"SQL(SELECT /*PRG# 4050*/ B.ID_TITULO_RECEBER_BOLETO, B.SEQUENCIAL_TITULO_RECEBER, B.BOLETO_IMPRESSO,
       B.NOME_ARQUIVO, B.USUARIO_CRIACAO, B.DATA_CRIACAO, B.ORIGEM, B.VALOR_BOLETO, B.JUSTIFICATIVA,
       CASE WHEN B.ORIGEM = 'A' THEN 'Faturamento' ELSE 'Manual' END DESCRICAO_ORIGEM
  FROM ZORDA_FIN.TITULO_RECEBER_BOLETO B
 WHERE B.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY B.DATA_CRIACAO DESC, B.ID_TITULO_RECEBER_BOLETO DESC)SQL";

// The value-changing instructions of a title that has a stored boleto.
const char* const kSqlInstrucaoValor = R"SQL(SELECT I.CODIGO_INSTRUCAO_COBRANCA
  FROM ZORDA_FIN.INSTRUCAO_TITULO I
  JOIN ZORDA_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA
 WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND C.CAMPO_MODIFICACAO = 'V' AND C.TIPO_COMPLEMENTO = 'N' AND C.ATUALIZA_TITULO = 1
   AND EXISTS (SELECT 1 FROM ZORDA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_RECEBER))SQL";

// Ordered by note id because VerificaSituacaoNota reads just the first row: a title related to
// several notes is judged by the one with the lowest ID_NOTA_FISCAL.
const char* const kSqlSituacaoNota = R"SQL(SELECT NF.SITUACAO, NF.NUMERO_DOCUMENTO
  FROM ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER R
  JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA
  JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE R.SEQUENCIAL_TITULO_RECEBER = :TITULO
 ORDER BY NF.ID_NOTA_FISCAL)SQL";

// Without a format the column keeps the DisplayFormat that readOnlyColumn gave it.
TColumn colunaBoleto(const char* campo, const char* titulo, int largura, const char* formato = nullptr) {
  TColumn c = readOnlyColumn(campo, titulo, largura);
  if (formato)
    c.DisplayFormat = QString::fromUtf8(formato);
  return c;
}

// The dialog of one run, released on every way out.
struct DialogoBoleto {
  // Must point to a live dialog: the destructor dereferences it without a null test. Declare the
  // guard right after the dialog is created and stored in the global.
  TF_Titulo_Receber_Novo_Detalhe_Boleto* f;
  ~DialogoBoleto() {
    // The global is cleared only while it still refers to this dialog, so a different one stored
    // there meanwhile is left alone. It is cleared before Free, so it never points to a released
    // form.
    if (F_Titulo_Receber_Novo_Detalhe_Boleto.get() == f)
      F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
    f->Free();
  }
};

}  // namespace

// Prepares the four boleto queries, then builds the grid, the button row and the extra button on
// the Serasa tab. tsSerasa must already exist, because it is the parent of that last button and
// its layout is read. No query is opened here; the handlers open them when needed.
void TF_Titulo_Receber_Novo_Detalhe::criaAbaBoleto() {
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&qryTituloReceberBoleto, &Q_InstrucaoValor, &Q_VerficaConversao, &Q_RetiradaBanco})
    q->setConnection(db);
  qryTituloReceberBoleto.sql().setText(QString::fromUtf8(kSqlBoletos));
  // The title key is bound at each opening, from the record the editor is on at that moment.
  // Callers therefore just close and open the query and never set the parameter themselves.
  qryTituloReceberBoleto.beforeOpen = [this](zorda::data::DataSet&) {
    qryTituloReceberBoleto.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setValue(campo("CHAVE").value());
  };
  Q_InstrucaoValor.sql().setText(QString::fromUtf8(kSqlInstrucaoValor));
  // Finds out whether this title was itself the result of a conversion of origin 'B'. Any row
  // makes boletoSubstitutoOuComplementar refuse, so such a title cannot be converted again.
  Q_VerficaConversao.sql().setText(QStringLiteral(
      "SELECT SEQUENCIAL_ITEM_CONVERSAO FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER"
      " WHERE SEQUENCIAL_TITULO_DESTINO = :SEQUENCIAL_TITULO_RECEBER AND ORIGEM = 'B'"));
  // Selecting the function from DUAL yields a single row, and its value is compared with 1 and 0
  // in boletoSubstitutoOuComplementar.
  Q_RetiradaBanco.sql().setText(QStringLiteral(
      "SELECT ZORDA_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO(:SEQUENCIAL_TITULO_RECEBER) possui_retirada_banco FROM DUAL"));

  tsBoleto = new TTabSheet(this, PageControl1, QStringLiteral("tsBoleto"), QStringLiteral("Boleto"));
  auto* lay = new QVBoxLayout(tsBoleto);
  grdBoleto = new TDBGrid(this, tsBoleto, QStringLiteral("grdBoleto"));
  grdBoleto->setDataSource(&DS_TituloReceberBoleto);
  grdBoleto->setColumns({colunaBoleto("ID_TITULO_RECEBER_BOLETO", "Id", 60), colunaBoleto("DESCRICAO_ORIGEM", "Origem", 90),
                         colunaBoleto("DATA_CRIACAO", "Criação", 120), colunaBoleto("USUARIO_CRIACAO", "Usuário", 110),
                         colunaBoleto("VALOR_BOLETO", "Valor Boleto", 90, ",0.00"), colunaBoleto("JUSTIFICATIVA", "Justificativa", 300)});
  grdBoleto->ReadOnly = true;
  lay->addWidget(grdBoleto);
  pnlBoletoBotao = new TPanel(this, tsBoleto, QStringLiteral("pnlBoletoBotao"));
  auto* botoes = new QHBoxLayout(pnlBoletoBotao);
  // Creates a button, binds its click to a method of this form and appends it to the row, so the
  // order of the calls below is the order on screen. The lambda captures by reference and is used
  // only while this method runs.
  auto botao = [&](const char* nome, const char* legenda, void (TF_Titulo_Receber_Novo_Detalhe::*handler)(TComponent*)) {
    auto* b = new TSpeedButton(this, pnlBoletoBotao, QString::fromUtf8(nome), texto(legenda));
    b->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, handler);
    botoes->addWidget(b);
    return b;
  };
  btnVisualizaBoleto = botao("btnVisualizaBoleto", "Visualiza", &TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick);
  btnEnvia = botao("btnEnvia", "Envia", &TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick);
  btnNovoBoleto = botao("btnNovoBoleto", "Atualizar", &TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick);
  btnSubstituirBoleto = botao("btnSubstituirBoleto", "Substituir", &TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick);
  btnComplementar = botao("btnComplementar", "Complementar", &TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick);
  botoes->addStretch();
  lay->addWidget(pnlBoletoBotao);

  btnVisualizaBoletoSerasa = new TSpeedButton(this, tsSerasa, QStringLiteral("btnVisualizaBoletoSerasa"), QStringLiteral("Visualiza"));
  btnVisualizaBoletoSerasa->OnClick =
      bindHandler<TF_Titulo_Receber_Novo_Detalhe>(this, &TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick);
  // If the tab has no layout the button is still its child, but nothing positions it.
  if (tsSerasa->layout())
    tsSerasa->layout()->addWidget(btnVisualizaBoletoSerasa);
}

// Closing first forces the query to run again; beforeOpen then binds the current title. Used both
// for the first load and after a new boleto has been stored.
void TF_Titulo_Receber_Novo_Detalhe::reabreBoletos() {
  qryTituloReceberBoleto.close();
  qryTituloReceberBoleto.open();
}

// Narrows the tab to viewing and sending when the title has a non-blank
// SUPPLIER_CODIGO_AUTORIZACAO. A null or all-spaces code returns early and leaves the buttons as
// they were: this method never enables the other three, so whoever calls it must have set their
// normal state before.
void TF_Titulo_Receber_Novo_Detalhe::RestringeBotoesBoleto() {
  const QVariant codigo = RetornaValor(QStringLiteral("ZORDA_FIN.TITULO_RECEBER"), QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO"),
                                       QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), campo("CHAVE").value());
  if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
    return;
  // The whole panel goes off first and the two permitted buttons come back on afterwards; in the
  // reverse order they would end up disabled as well.
  HabilitaControles(pnlBoletoBotao, false);
  btnVisualizaBoleto->setEnabled(true);
  btnEnvia->setEnabled(true);
}

// Gate used before a boleto is viewed, generated, substituted or complemented. A title without a
// related note passes, as does one whose first note has status "A"; any other status never returns
// normally. Callers need no result to test: reaching the next statement means the title was
// accepted.
void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(double p_sequencial_titulo_receber) {
  auto q = consulta(QString::fromUtf8(kSqlSituacaoNota), {{"TITULO", p_sequencial_titulo_receber}});
  if (q->isEmpty() || q->field(0).asString() == u"A")
    return;
  const QString numero = q->field(1).asString();
  // In a batch the refusal must not stop on a message box, so it travels as an Error whose text
  // novoBoletoLote records against the title. Outside a batch the user sees the message and Abort
  // ends the action.
  if (ImpressaoBoletoPelaTelaTituloReceber)
    throw Error(texto("Só é possível visualizar o boleto se a Nota Fiscal ") + numero + texto(" estiver Autorizada!"));
  MessageDlg(texto("Só é possível visualizar o boleto se a Nota Fiscal ") + numero + texto(" estiver Autorizada! Por favor, verifique!"),
             TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  Abort();
}

// Shows the stored boleto of the current title, or offers to generate one when there is none. The
// note check runs only on the first path here; on the second, btnNovoBoletoClick makes it.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(TComponent*) {
  if (!btnVisualizaBoleto->isEnabled())
    return;
  // Viewing is a single-title action, so the batch flag is cleared before anything else. If it
  // stayed on, VerificaSituacaoNota would throw instead of showing its message, and the click on
  // btnNovoBoleto below would start a run over the checked titles of the list.
  ImpressaoBoletoPelaTelaTituloReceber = false;
  if (!qryTituloReceberBoleto.isActive())
    reabreBoletos();
  if (!qryTituloReceberBoleto.isEmpty()) {
    const double titulo = campo("CHAVE").asFloat();
    VerificaSituacaoNota(titulo);
    auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(this);
    // Frees the form on every exit, including an exception from ImprimeBoletoGerado.
    struct Libera {
      TF_eDocImpressaoBoleto* f;
      ~Libera() { f->Free(); }
    } libera{f};
    f->ImpressaoBoletoPelaTelaTituloReceber = false;
    f->Empresa = campo("CODIGO_EMPRESA").asFloat();
    f->ImprimeBoletoGerado(titulo, true);
    return;
  }
  if (MessageDlg(texto("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) ==
      mrYes)
    btnNovoBoleto->Click();
}

// Generates a boleto for the shown title, or hands over to novoBoletoLote when the batch flag is
// on. For one title the refusals come in a fixed order: note status, receipt history, changed
// original value, account not approved for boletos. The dialog is created only after all four have
// passed.
void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(TComponent*) {
  // Pending changes are saved first, because the checks and the generation run queries against the
  // database and would otherwise see the old values. Saving may leave edit mode, so it is entered
  // again and the user can go on editing.
  if (MainTable && (editando() || inserindo())) {
    B_GravaClick(this);
    if (!editando())
      MainTable->edit();
  }
  // A batch of the list runs over its checked titles whatever title the editor was shown on; the
  // enabling rule is the shown title's.
  if (ImpressaoBoletoPelaTelaTituloReceber) {
    novoBoletoLote();
    return;
  }
  if (!btnNovoBoleto->isEnabled())
    return;
  const double titulo = campo("CHAVE").asFloat();
  VerificaSituacaoNota(titulo);
  // A receipt query that is not open counts as no history here. The batch cannot use this test,
  // since Q_Baixa holds the rows of the shown title, and counts each title's receipts instead.
  if (Q_Baixa.isActive() && !Q_Baixa.isEmpty()) {
    MessageDlg(texto("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // Closed before the parameter changes, so that the rows belong to this title and not to an
  // earlier check. Any row means a value-changing instruction exists on a title that already has a
  // boleto.
  Q_InstrucaoValor.close();
  Q_InstrucaoValor.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
  Q_InstrucaoValor.open();
  if (!Q_InstrucaoValor.isEmpty()) {
    MessageDlg(texto("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou "
                     "Complementar!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  // The correspondent account, when filled in, takes the place of the title's own. With own
  // account 7 and correspondent 12 the approval is checked for 12; with a null correspondent, for
  // 7.
  const double conta = campo("SEQ_CONTA_CORRESPONDENTE").isNull() ? campo("SEQUENCIAL_CONTA_CORRENTE").asFloat()
                                                                  : campo("SEQ_CONTA_CORRESPONDENTE").asFloat();
  if (!BoletoHomologado(campo("NUMERO_CONTA").asString(), true, conta, campo("ID_ESPECIE_COBRANCA").asFloat()))
    return;
  auto* f = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
  // The global is set before the guard is built, because the guard's destructor compares the two
  // and clears it.
  F_Titulo_Receber_Novo_Detalhe_Boleto = f;
  DialogoBoleto libera{f};
  f->setSequencialTitulo(titulo);
  // The choice of document value is offered only when descontoAbatimentoBoleto is exactly 1.
  f->habilitaOpcaoValorDocumento(descontoAbatimentoBoleto == 1);
  f->ShowModal();
  // The grid is read again only if the dialog reports a new boleto; closing it without generating
  // leaves the rows as they are.
  if (f->getNovoBoletoGerado())
    reabreBoletos();
}

// Walks the title list and generates a boleto for each checked title that has none, using one
// dialog for the whole run. A title that fails a validation gets an inconsistency and the loop
// moves on. The first title to reach the dialog shows it; later ones replay the entries remembered
// on the list.
void TF_Titulo_Receber_Novo_Detalhe::novoBoletoLote() {
  zorda::data::Query& q = lista_->Q_Titulo_Receber;
  // The loop moves the list's own cursor, so bound controls are detached to keep the grid from
  // following every step. Fim attaches them again even when an exception leaves the method; being
  // declared before the dialog's guard, it runs after the dialog has been freed.
  q.disableControls();
  auto* f = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
  F_Titulo_Receber_Novo_Detalhe_Boleto = f;
  struct Fim {
    zorda::data::Query& q;
    ~Fim() { q.enableControls(); }
  } fim{q};
  DialogoBoleto libera{f};
  auto texto_ = [&q](const char* c) { return q.fieldByName(QLatin1String(c)).asString(); };
  for (q.first(); !q.eof(); q.next()) {
    // Titles that are unchecked or already have a boleto are passed over before the DELETE, so
    // inconsistencies recorded for them earlier stay in place.
    if (texto_("check") != u"1" || q.fieldByName(QStringLiteral("QTDE_BOLETOS")).asInteger() != 0)
      continue;
    const double titulo = q.fieldByName(QStringLiteral("CHAVE")).asFloat();
    // Clears what previous runs left for this title before the checks start, so its
    // inconsistencies reflect the current attempt.
    executa(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = :T"), {{"T", titulo}});
    if (texto_("TIPO_COBRANCA") != u"CO") {
      lista_->InsereInconsistencia(titulo, texto("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
      continue;
    }
    if (!q.fieldByName(QStringLiteral("DATA_BAIXA")).isNull()) {
      lista_->InsereInconsistencia(titulo, texto("Não é permitido gerar boleto de títulos liquidados!"));
      continue;
    }
    try {
      // Depends on ImpressaoBoletoPelaTelaTituloReceber being on, as it is when btnNovoBoletoClick
      // calls this method: only then does the refusal arrive as an Error carrying a text to
      // record.
      VerificaSituacaoNota(titulo);
    } catch (const Error& e) {
      lista_->InsereInconsistencia(titulo, e.text());
      continue;
    }
    // Each title's own receipt history decides, not the one the editor was shown on.
    auto baixas = consulta(QStringLiteral("SELECT COUNT(*) FROM (") + Q_Baixa.sql().text() + QStringLiteral(")"), {{"CHAVE", titulo}});
    // The count wraps the SQL of Q_Baixa as a subquery, so the batch applies the same definition
    // of a receipt as the editor. The bound name CHAVE has to match the parameter in that SQL:
    // renaming it there requires the same change here.
    if (baixas->field(0).asInteger() > 0)
      throw Error(texto("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"));
    Q_InstrucaoValor.close();
    Q_InstrucaoValor.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
    Q_InstrucaoValor.open();
    if (!Q_InstrucaoValor.isEmpty())
      throw Error(texto("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou "
                        "Complementar!"));
    const double contaTitulo = q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    if (contaTitulo <= 0) {
      // vErroHomologacao tells the two account failures apart: false for a title without an
      // account, true for an account that is not approved. Titles that pass do not touch it, so it
      // keeps the value from the last title that failed one of these two checks.
      vErroHomologacao = false;
      lista_->InsereInconsistencia(titulo, texto("Não foi informado a Conta Corrente no Título a Receber!"));
      continue;
    }
    const double especie = q.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).asFloat();
    // Same precedence as for a single title: the correspondent account if present, else the
    // title's own. The test above looks at the title's own account, so a title that has just a
    // correspondent is still refused.
    const double conta = q.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).isNull()
                             ? contaTitulo
                             : q.fieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).asFloat();
    if (!BoletoHomologado(texto_("NUMERO_CONTA"), false, conta, especie)) {
      vErroHomologacao = true;
      const QVariant numeroConta = RetornaValor(QStringLiteral("ZORDA_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                                QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), contaTitulo);
      // The charge type is padded with zeros to five digits: 12 appears as 00012 and 123456 is
      // shown whole.
      lista_->InsereInconsistencia(
          titulo, texto("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" ") + numeroConta.toString() +
                      texto(" \", espécie de cobrança ") + QStringLiteral("%1").arg(qint64(especie), 5, 10, QLatin1Char('0')) +
                      texto(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
      continue;
    }
    try {
      // Set before either branch, so the dialog knows it is serving a batch both when it is shown
      // and when its buttons are pressed from code.
      f->ImpressaoBoletoPelaTelaTituloReceber = true;
      f->setSequencialTitulo(titulo);
      // The flag goes up before ShowModal, so the dialog is not shown a second time even if the
      // first title fails inside it; the following titles then take the replay branch. With three
      // valid titles, the first opens the dialog and the second and third reuse its date,
      // justification and value option.
      if (!vMostrouTelaImpressaoBoleto) {
        vMostrouTelaImpressaoBoleto = true;
        f->HabilitaDesabilitaComponentes(lista_->BoletosNovos > 0);
        f->ShowModal();
      } else {
        // When no valid base date is remembered, the edit receives 30 December 1899 instead of an
        // invalid QDate.
        f->edtDataBase->setDate(lista_->ImpressaoBoletoDataBase.isValid() ? lista_->ImpressaoBoletoDataBase : QDate(1899, 12, 30));
        f->mmJustificativa->setText(lista_->ImpressaoBoletoJustificativa);
        f->rdgValorDocumento->setItemIndex(lista_->ImpressaoBoletoValorDocumento);
        // Only "V" repeats a view; any other remembered action is replayed as a print.
        if (lista_->ImprimeVisualiza == u"V")
          f->B_Visualiza->Click();
        else
          f->B_Imprime->Click();
        f->B_Sair->Click();
      }
    } catch (const std::exception& e) {
      // Whatever the dialog or the generation throws as a std::exception is stored for this title
      // and the loop continues. A silent abort is recorded with its raw text, other errors with
      // the text from exceptionText.
      if (isSilentAbort(std::current_exception()))
        lista_->InsereInconsistencia(titulo, QString::fromUtf8(e.what()));
      else
        lista_->InsereInconsistencia(titulo, exceptionText(e));
    }
  }
}

// Mails the newest stored boleto of the title. It writes the stored bytes to a file in the private
// temporary folder, fills the notification tags from the current title record and opens the
// notification form with the file attached. Without a stored boleto it offers to generate one and
// stops there, so sending takes a second click afterwards.
void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(TComponent*) {
  if (!btnEnvia->isEnabled())
    return;
  if (!qryTituloReceberBoleto.isActive())
    reabreBoletos();
  if (qryTituloReceberBoleto.isEmpty()) {
    if (MessageDlg(texto("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) ==
        mrYes)
      btnNovoBoleto->Click();
    return;
  }
  if (MessageDlg(texto("Deseja Gerar Notificação para o Título Selecionado?"), TMsgDlgType::mtConfirmation,
                 TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  qryTituloReceberBoleto.first();
  // An empty stored name leaves only the folder path, which cannot be opened for writing, so the
  // send ends with the error below.
  const QString nome = qryTituloReceberBoleto.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed();
  // Only the file's own name is kept: a stored name cannot lead outside the temporary folder.
  const QString arquivo = QDir(PastaTemporariaPrivada()).filePath(QFileInfo(nome).fileName());
  {
    // The inner block closes the file, and so flushes it, before its size is measured and its path
    // is handed over as an attachment. An existing file with the same name is overwritten.
    QFile out(arquivo);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw Error(texto("Não foi possível gravar o arquivo %1: %2").arg(arquivo, out.errorString()));
    out.write(qryTituloReceberBoleto.fieldByName(QStringLiteral("BOLETO_IMPRESSO")).asBytes());
  }
  using namespace zorda::framework::services;
  zorda::data::Query& t = *MainTable;
  // A column absent from the dataset gives an empty value instead of a failed field lookup, so a
  // tag without its column does not stop the send.
  auto valor = [&t](const char* c) { return t.findField(QLatin1String(c)) ? t.fieldByName(QLatin1String(c)).value() : QVariant(); };
  TEntidade entidade;
  entidade.idEntidade = valor("ID_ENTIDADE");
  const std::pair<const char*, const char*> tags[] = {
      {"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},         {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
      {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"}, {"<EMPRESA_CEP>", "EMPRESA_CEP"},
      {"<EMPRESA_UF>", "EMPRESA_UF"},             {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
      {"<LISTA_ANEXO>", nullptr},                 {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
      {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL_CLIENTE"}};
  // The null column marks the one tag that is not read from the title: <LISTA_ANEXO> receives the
  // name of the attached file.
  for (const auto& [tag, coluna] : tags)
    entidade.adicionarTag(QString::fromUtf8(tag), coluna ? valor(coluna) : QVariant(QFileInfo(arquivo).fileName()));
  // These tags are registered with an empty text instead of being left out, as this send has no
  // value for them.
  for (const char* vazia : {"<CLIENTE_LISTA_ATRASADOS>", "<CLIENTE_TOTAL_ATRASADOS>", "<CLIENTE_LISTA_VENCER>", "<CLIENTE_TOTAL_VENCER>",
                            "<CLIENTE_LISTA_ABERTOS>", "<CLIENTE_TOTAL_ABERTOS>", "<CLIENTE_LIMITE_CREDITO>", "<CLIENTE_SALDO_LIMITE_CREDITO>",
                            "<DATA_REMESSA>", "<CONTA_REMESSA>", "<AGENCIA_REMESSA>", "<CLIENTE_TITULOS_VENCIMENTO_DIA>"})
    entidade.adicionarTag(QString::fromUtf8(vazia), QString());
  entidade.adicionarTag(QStringLiteral("<RAZAO_SOCIAL_REPRESENTANTE>"), valor("RAZAO_SOCIAL_REPRESENTANTE"));
  entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), valor("NOTA_SAIDA"));
  entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), valor("DATA_VENCIMENTO"));
  TObjectStrings<TEntidade> entidades;
  // The list is given the address of the local entidade, which must therefore outlive the form. It
  // does: the form's guard is declared later and so is destroyed first.
  entidades.AddObject(entidade.idEntidade.toString(), &entidade);

  auto* notify = zorda::ui::create<TF_Notify>(this);
  struct Libera {
    TF_Notify* f;
    ~Libera() { f->Free(); }
  } libera{notify};
  notify->gerenciarNotificacoes(1, QStringLiteral("ZORDA_VEN.ENTIDADE"), entidades, campo("CODIGO_EMPRESA").asFloat(), true);
  TAnexo anexo;
  anexo.caminhoArquivo = arquivo;
  anexo.nomeArquivo = QFileInfo(arquivo).fileName();
  anexo.tamanhoArquivo = TF_Notify::getTamanhoArquivoFormatado(arquivo);
  notify->adicionarAnexo(anexo, 0);
  auto parametro = consulta(QStringLiteral("SELECT ENVIAR_EMAIL_BOLETO, ID_AUTO_TEXTO FROM ZORDA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :E"),
                            {{"E", campo("CODIGO_EMPRESA").value()}});
  // The subject and body are filled in only when the company has a parameter row with
  // ENVIAR_EMAIL_BOLETO equal to 1; otherwise the form opens with whatever it already holds. Both
  // texts come from the same ID_AUTO_TEXTO record, restricted by the extra condition.
  if (!parametro->isEmpty() && parametro->field(0).asInteger() == 1) {
    const QString condicao = QStringLiteral("id_processo_notificacao = 1");
    const QVariant id = parametro->field(1).value();
    notify->edtAssunto->setText(
        RetornaValor(QStringLiteral("ZORDA.AUTO_TEXTO"), QStringLiteral("assunto"), QStringLiteral("id_auto_texto"), condicao, id).toString());
    const QString mensagem =
        RetornaValor(QStringLiteral("ZORDA.AUTO_TEXTO"), QStringLiteral("mensagem"), QStringLiteral("id_auto_texto"), condicao, id).toString();
    // Appends to the body, so text already placed there by the form is kept.
    notify->meMensagens->appendPlainText(mensagem);
  }
  notify->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(TComponent*) {
  if (btnSubstituirBoleto->isEnabled())
    boletoSubstitutoOuComplementar(false);
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(TComponent*) {
  if (btnComplementar->isEnabled())
    boletoSubstitutoOuComplementar(true);
}

// Shared path of the substitute (false) and complementary (true) boletos. Receipt history
// separates the two: a title with receipts can only be complemented, one without can only be
// substituted. Both need a stored boleto, an accepted note and a title that did not itself come
// from such a conversion.
void TF_Titulo_Receber_Novo_Detalhe::boletoSubstitutoOuComplementar(bool complementar) {
  const double titulo = campo("CHAVE").asFloat();
  if (!qryTituloReceberBoleto.isActive())
    reabreBoletos();
  if (qryTituloReceberBoleto.isEmpty()) {
    MessageDlg(texto("Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!"), TMsgDlgType::mtInformation,
               TMsgDlgBtn::mbOK);
    return;
  }
  VerificaSituacaoNota(titulo);
  Q_VerficaConversao.close();
  Q_VerficaConversao.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
  Q_VerficaConversao.open();
  if (!Q_VerficaConversao.isEmpty()) {
    MessageDlg(complementar ? texto("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou "
                                    "Complementar! ")
                            : texto("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou "
                                    "Complementar! "),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  Q_RetiradaBanco.close();
  Q_RetiradaBanco.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
  Q_RetiradaBanco.open();
  // As in btnNovoBoletoClick, a closed Q_Baixa counts as no history, which rules out the
  // complementary boleto.
  const bool historico = Q_Baixa.isActive() && !Q_Baixa.isEmpty();
  if (complementar && !historico) {
    MessageDlg(texto("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  if (!complementar && historico) {
    MessageDlg(texto("Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    return;
  }
  const int retirada = Q_RetiradaBanco.isEmpty() ? 0 : Q_RetiradaBanco.field(0).asInteger();
  const double atualizado = campo("VALOR_ATUALIZADO").asFloat();
  const QString instrucao = codigoInstrucaoCancelamento.toString();
  // The dialog opens only with the bank withdrawal in place and an updated value above zero.
  // Withdrawal 1 with 150.00 opens it; withdrawal 1 with 0 does not, and falls through to the
  // messages at the end.
  if (retirada == 1 && atualizado > 0) {
    auto* f = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(this);
    F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = f;
    {
      // The enclosing block ends the dialog's life before the title is refreshed: the global is
      // cleared if it still points here, then the form is freed.
      struct Libera {
        TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar* f;
        ~Libera() {
          if (F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.get() == f)
            F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;
          f->Free();
        }
      } libera{f};
      if (!complementar)
        f->setCaption(texto("Título a Receber Detalhe - Boleto Substituto"));
      // Tells the dialog which of the two processes it is running: "C" for complementary, "S" for
      // substitute.
      f->v_origem_processo = complementar ? QStringLiteral("C") : QStringLiteral("S");
      f->ShowModal();
    }
    // A field can be written only in edit mode. The open value is computed again by the database,
    // by passing a function call where RetornaValor expects a column, because the dialog may have
    // changed it. FormShow then reloads the screen.
    if (!editando())
      MainTable->edit();
    campo("VALOR_ABERTO").setValue(RetornaValor(QStringLiteral("ZORDA_FIN.TITULO_RECEBER"),
                                                QStringLiteral("ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(Sequencial_Titulo_Receber)"),
                                                QStringLiteral("Sequencial_Titulo_Receber"), QString(), titulo));
    FormShow(this);
    return;
  }
  // Explains the refusal. A complementary boleto gets one message covering both causes. For a
  // substitute they are separate: withdrawal present and value 0 says the title is already
  // settled, while withdrawal 0 says the instruction is lacking and quotes its code.
  if (complementar) {
    MessageDlg(texto("Operação não permitida! O título não possui a instrução (") + instrucao +
                   texto(") de retirada do banco, ou já está baixado. Por favor verifique!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  } else if (retirada != 0) {
    if (atualizado == 0)
      MessageDlg(texto("Operação não permitida porque o título já foi baixado. Por favor verifique!"), TMsgDlgType::mtInformation,
                 TMsgDlgBtn::mbOK);
  } else {
    MessageDlg(texto("Operação não permitida! O título não possui a instrução (") + instrucao +
                   texto(") de retirada do banco. Por favor verifique!"),
               TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
  }
}

// Builds the boleto of a credit-bureau item through a temporary title: a database procedure
// creates it, the boleto form generates from it, and then it is deleted and the item's reference
// to it cleared. The clean-up runs after success and after failure, and the grid is read again in
// both cases.
void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoSerasaClick(TComponent*) {
  if (!btnVisualizaBoletoSerasa->isEnabled() || !Q_BoletoSerasa.isActive() || Q_BoletoSerasa.isEmpty())
    return;
  // The remittance counts as open only when closing date and closing user are both null; either
  // one filled in lets the boleto through.
  if (Q_BoletoSerasa.fieldByName(QStringLiteral("DATA_FECHAMENTO")).isNull() &&
      Q_BoletoSerasa.fieldByName(QStringLiteral("USUARIO_FECHAMENTO")).isNull()) {
    MessageDlg(texto("Atenção! Não é possivel visualizar o boleto pois a remessa ") +
                   Q_BoletoSerasa.fieldByName(QStringLiteral("NUMERO_REMESSA")).asString() +
                   texto(" ainda não foi fechada. Por favor, verifique!"),
               TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    Abort();
  }
  // Both values are taken now because the query is closed and reopened further down.
  const QVariant item = Q_BoletoSerasa.fieldByName(QStringLiteral("ID_SERASA_PEFIN_ITEM")).value();
  const QVariant dataBase = Q_BoletoSerasa.fieldByName(QStringLiteral("DATA_BASE")).value();
  zorda::data::Connection& db = DataModule_Library->Database1;
  if (!db.inTransaction())
    db.startTransaction();
  // The block commits by itself, so the temporary title is already permanent when generation
  // starts. A later rollback cannot remove it, which is why remove() has to delete it explicitly.
  executa(QStringLiteral("DECLARE v NUMBER; BEGIN v := zorda_fin.pkg_serasa_pefin_item.gera_boleto_pefin(p_id_serasa_pefin_item => "
                         ":p_id_serasa_pefin_item); COMMIT; END;"),
          {{"p_id_serasa_pefin_item", item}});
  const QVariant temporario = RetornaValor(QStringLiteral("ZORDA_FIN.SERASA_PEFIN_ITEM"), QStringLiteral("SEQUENCIAL_TITULO_GERADO"),
                                           QStringLiteral("ID_SERASA_PEFIN_ITEM"), QString(), item);
  // The temporary title goes, and the item forgets it, whatever happens to the boleto.
  auto remove = [&] {
    // After a rollback, or if generation ended the transaction, none is open, so one is started.
    // The delete and the update are committed together: the item cannot be left pointing to a
    // deleted title.
    if (!db.inTransaction())
      db.startTransaction();
    executa(QStringLiteral("DELETE FROM ZORDA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :T"), {{"T", temporario}});
    executa(QStringLiteral("UPDATE ZORDA_FIN.SERASA_PEFIN_ITEM SET SEQUENCIAL_TITULO_GERADO = NULL WHERE ID_SERASA_PEFIN_ITEM = :I"),
            {{"I", item}});
    db.commit();
  };
  try {
    Q_BoletoSerasa.close();
    Q_BoletoSerasa.open();
    // Key 10 is how the generator receives its titles. It is emptied first, so that only the
    // temporary title is processed and nothing remains from an earlier selection.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, temporario);
    auto* f = zorda::ui::create<TF_eDocImpressaoBoleto>(this);
    struct Libera {
      TF_eDocImpressaoBoleto* f;
      ~Libera() { f->Free(); }
    } libera{f};
    f->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    f->ID_SERASA_PEFIN_ITEM = item.toDouble();
    f->Imprimir = 0;
    f->Empresa = campo("CODIGO_EMPRESA").asFloat();
    if (!db.inTransaction())
      db.startTransaction();
    f->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), 0, dataBase.toDateTime().date(), QString(), true, true, false);
  } catch (...) {
    // Discards what the failed generation left pending, so that the commit inside remove() does
    // not make it permanent.
    if (db.inTransaction())
      db.rollback();
    // The generation's error is the one the user is told, even when the clean-up fails too.
    try {
      remove();
    } catch (...) {
      if (db.inTransaction())
        db.rollback();
    }
    // Refreshing the grid is also best effort at this point: a failure is swallowed so that the
    // rethrow below still carries the generation's error.
    try {
      reabreBoletoSerasa();
    } catch (...) {
    }
    throw;
  }
  // Here nothing else has failed, so an error in the clean-up does reach the user. The boleto form
  // has already been freed with the try block.
  remove();
  reabreBoletoSerasa();
}

void TF_Titulo_Receber_Novo_Detalhe::reabreBoletoSerasa() {
  // The grid shows the item as it now stands: its boleto stored, its temporary title forgotten.
  Q_BoletoSerasa.close();
  Q_BoletoSerasa.open();
  // The button follows the reloaded rows, so it is disabled when the query comes back empty.
  btnVisualizaBoletoSerasa->setEnabled(!Q_BoletoSerasa.isEmpty());
}

}  // namespace zorda::finance::receivables
