/*
 * Drives the form that issues the boleto of one receivable title, for preview, printing or e-mail.
 * The title must be given through setSequencialTitulo before the form is shown; the base date,
 * justification and value option entered there then feed the queries and the generation calls.
 * Preview and print meet in geraOuImprime, which passes the title to F_eDocImpressaoBoleto or, for
 * two TIPO_REMESSA values, to the PlugBoleto steps in caminhoServico. NovoBoletoGerado ties the
 * buttons together, so that outside a batch a later click reuses the boleto already generated.
 */
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/PlugBoleto.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "finance/receivables/U_EdocImpressaoBoleto_sql.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"

#include <QGridLayout>

namespace zorda::finance::receivables {

using namespace zorda::framework;

// The shared pointer to the form. HabilitaDesabilitaComponentes acts on the form held here, and
// the destructor empties it so that it does not outlive its object.
LibraryGlobal<TF_Titulo_Receber_Novo_Detalhe_Boleto> F_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {

QString texto(const char* s) { return QString::fromUtf8(s); }

// The date edit's empty value (the original's zero date).
const QDate kDataVazia(1899, 12, 30);

// The justification's length as the user's memo counts it: each line break is CR LF, two characters.
qsizetype tamanhoJustificativa(const QString& t) { return t.size() + t.count(QLatin1Char('\n')) - t.count(QStringLiteral("\r\n")); }

// The one open title of the boleto's registration document, its value by the option and its due date
// by the option and the collection species. The customer's billing address stands only with both its
// street and its number; city and state are those of the chosen address's postal code; the protest
// term is the species' wallet's.
const char* const kSqlParametrosPlugBoleto = R"SQL(SELECT /*PRG# 9070*/ TR.SEQUENCIAL_TITULO_RECEBER,
       NVL(CASE WHEN :OPCAO_VALOR = 0 THEN TR.VALOR
                WHEN :OPCAO_VALOR = 1 THEN ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER,
                       CASE WHEN NVL(TR.CODIGO_INDICE, 1) = 1 THEN SYSDATE ELSE :DATA_BASE END)
                ELSE ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(TR.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) END, 0) VALOR,
       CASE WHEN :OPCAO_VALOR = 2 THEN :DATA_BASE
            WHEN E.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN TR.DATA_VENCIMENTO_ORIGINAL ELSE TR.DATA_VENCIMENTO END DATA_VENCIMENTO,
       NVL(CASE B.NUMERO_DOCUMENTO_BOLETO WHEN 'P' THEN TO_CHAR(P.NUMERO_PEDIDO) WHEN 'N' THEN TO_CHAR(NS.NOTA_SAIDA) END,
           TR.NUMERO_TITULO) NUMERO_TITULO,
       CASE WHEN TR.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CT.SEQUENCIAL_CONTA_CORRENTE ELSE CC.SEQUENCIAL_CONTA_CORRENTE END SEQ_CONTA_CORRENTE_DEFAULT,
       CASE WHEN TR.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CT.NUMERO_CONTA ELSE CC.NUMERO_CONTA END CONTA_CORRENTE_DEFAULT,
       CASE WHEN TR.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CT.DIGITO ELSE CC.DIGITO END DIGITO_CONTA_CORRENTE_DEFAULT,
       CASE WHEN TR.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CT.ACEITE_COBRANCA ELSE CC.ACEITE_COBRANCA END ACEITE_COBRANCA,
       NVL(CASE WHEN TR.SEQUENCIAL_CONTA_CORRENTE IS NOT NULL THEN CT.TIPO_IMPRESSAO_PLUGBOLETO ELSE CC.TIPO_IMPRESSAO_PLUGBOLETO END, 0)
           TIPO_IMPRESSAO_PLUGBOLETO,
       CASE WHEN TR.SEQ_CONTA_CORRESPONDENTE IS NOT NULL THEN
              (SELECT BX.LOCAL_PAGAMENTO FROM ZORDA_FIN.CONTA_CORRENTE CX, ZORDA_FIN.AGENCIA AX, ZORDA_FIN.BANCO BX
                WHERE CX.SEQUENCIAL_CONTA_CORRENTE = TR.SEQ_CONTA_CORRESPONDENTE AND AX.SEQUENCIAL_AGENCIA = CX.SEQUENCIAL_AGENCIA
                  AND BX.CODIGO_BANCO = AX.CODIGO_BANCO)
            ELSE B.LOCAL_PAGAMENTO END LOCAL_PAGAMENTO,
       REPLACE(REPLACE(REPLACE(CLI.CGC, '.', ''), '/', ''), '-', '') CNPJ_CLIENTE,
       CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL AND TRIM(CLI.NUMERO_COBRANCA) IS NOT NULL THEN TRIM(CLI.ENDERECO_COBRANCA || ' ' || CLI.NUMERO_COBRANCA)
            ELSE CLI.ENDERECO END ENDERECO,
       CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL AND TRIM(CLI.NUMERO_COBRANCA) IS NOT NULL THEN CLI.BAIRRO_COBRANCA ELSE CLI.BAIRRO END BAIRRO,
       ZORDA.SO_NUMERO(CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL AND TRIM(CLI.NUMERO_COBRANCA) IS NOT NULL THEN CLI.CEP_COBRANCA ELSE CLI.CEP END) CEP,
       CID.DESCRICAO CIDADE, CID.UF,
       CLI.RAZAO_SOCIAL NOME_CLIENTE,
       CASE WHEN EMP_CT.CEP IS NOT NULL THEN EMP_CT.CEP || ' - ' || EMP_CT.CIDADE || '/' || EMP_CT.UF
            ELSE EMP.CEP || ' - ' || EMP.CIDADE || '/' || EMP.UF END COMPLEMENTO_CEDENTE,
       EMP.EMAIL_FINANCEIRO,
       E.ID_ESPECIE_COBRANCA, E.MULTA,
       CA.DIAS_PROTESTO,
       TR.DESCONTO, TR.DATA_DESCONTO, TR.NUMERO_TITULO_BANCO, TR.DATA_EMISSAO, TR.ID_INTEGRACAO_PLUGBOLETO,
       ROUND(TR.VALOR * TR.MULTA / 100, 2) VALOR_MULTA,
       NVL((SELECT SUM(CASE WHEN IC.TIPO_MODIFICACAO = 'S' THEN -1 ELSE 1 END
                       * TO_NUMBER(NVL(REPLACE(REPLACE(IT.COMPLEMENTO, ' ', ''), '.', ','), '0')))
              FROM ZORDA_FIN.INSTRUCAO_TITULO IT, ZORDA_FIN.INSTRUCAO_COBRANCA IC
             WHERE IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
               AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA
               AND IC.CAMPO_MODIFICACAO = 'A' AND IC.TIPO_COMPLEMENTO = 'N'
               AND NOT EXISTS (SELECT 1 FROM ZORDA_FIN.INSTRUCAO_BANCO IB WHERE IB.CODIGO_BANCO = TR.CODIGO_BANCO
                                  AND IB.CODIGO_INSTRUCAO_COBRANCA = IC.CODIGO_INSTRUCAO_COBRANCA AND IB.NAO_ENVIAR = 1)), 0) DESCONTO_ABATIMENTO,
       'Brasil' "SacadoEnderecoPais",
       TR.CODIGO_BANCO
  FROM ZORDA_FIN.TITULO_RECEBER TR
  LEFT JOIN ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER
  LEFT JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN ZORDA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(RT.SEQUENCIAL_PEDIDO, NS.SEQUENCIAL_PEDIDO)
  LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = TR.ID_ESPECIE_COBRANCA
  LEFT JOIN ZORDA_FIN.CARTEIRA CA ON CA.CODIGO_CARTEIRA = E.CODIGO_CARTEIRA
  LEFT JOIN ZORDA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = TR.CODIGO_CLIENTE
  LEFT JOIN ZORDA_FIN.CEP CP ON CP.CEP = CASE WHEN TRIM(CLI.ENDERECO_COBRANCA) IS NOT NULL AND TRIM(CLI.NUMERO_COBRANCA) IS NOT NULL
                                              THEN CLI.CEP_COBRANCA ELSE CLI.CEP END
  LEFT JOIN ZORDA_FIN.CIDADE CID ON CID.ID_CIDADE = CP.CODIGO_CIDADE
  LEFT JOIN ZORDA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = TR.CODIGO_EMPRESA
  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = TR.CODIGO_BANCO
  LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN ZORDA_FIS.EMPRESA EMP_CT ON EMP_CT.CODIGO_EMPRESA = CT.CODIGO_EMPRESA
 WHERE TR.SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER AND TR.DATA_BAIXA IS NULL
   AND ROWNUM = 1)SQL";

}  // namespace

// Builds the controls, then the queries. The beforeOpen handlers fill the parameters from the
// form's state at the moment of opening, so a changed date, option or title reaches the SQL only
// when the query is closed and opened again.
TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(TComponent* owner)
    : TF_Print_Form5(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto")) {
  setCaption(texto("Impressão Boleto"));
  auto* lay = new QGridLayout(ClientArea);
  lay->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblDataBase"), QStringLiteral("Data Base")), 0, 0);
  edtDataBase = new TcxDateEdit(this, ClientArea, QStringLiteral("edtDataBase"));
  // The minimum has to reach down to kDataVazia: the locking methods set that very date to mean
  // "no date", and the checks treat a date not later than it as missing.
  edtDataBase->setMinimumDate(kDataVazia);
  edtDataBase->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  lay->addWidget(edtDataBase, 0, 1);
  lay->addWidget(new TLabel(this, ClientArea, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa")), 1, 0);
  mmJustificativa = new TMemo(this, ClientArea, QStringLiteral("mmJustificativa"));
  lay->addWidget(mmJustificativa, 1, 1);
  rdgValorDocumento = new TRadioGroup(this, ClientArea, QStringLiteral("rdgValorDocumento"), QStringLiteral("Valor Documento"));
  // The order of these items is a contract. The index goes as OPCAO_VALOR into the SQL and as the
  // option into GerarBoleto, and the tests against 2 in this form mean the last item, so a new
  // item can't be put in between without changing them all.
  rdgValorDocumento->setItems({QStringLiteral("Valor Original"), QStringLiteral("Valor Em Aberto"), QStringLiteral("Valor Atualizado")});
  rdgValorDocumento->setItemIndex(0);
  rdgValorDocumento->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick);
  lay->addWidget(rdgValorDocumento, 2, 0, 1, 2);
  ToolButton1 = new TToolButton(this, ToolBar1, QStringLiteral("ToolButton1"), QString(), TToolButton::Style::tbsSeparator);
  ToolBar1->addControl(ToolButton1, 3);
  B_Envia->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this, &TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick);

  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  // Without the data module the queries get a null connection; the form can still be built, but
  // they have no database to run on.
  for (zorda::data::Query* q : {&qryParametrosFinanceiro, &Q_Obs_Banco, &Q_SolicitaPlugBoleto, &Q_ParametrosPlugBoleto})
    q->setConnection(db);
  // The e-mail setting is that of the title's own company, reached through the title. FormShow
  // reads it by position, as field 0.
  qryParametrosFinanceiro.sql().setText(QStringLiteral(
      "SELECT p.enviar_email_boleto FROM ZORDA_FIN.PARAMETROS p, ZORDA_FIN.TITULO_RECEBER t"
      " WHERE p.codigo_empresa = t.codigo_empresa AND t.sequencial_titulo_receber = :sequencial_titulo_receber"));
  // The account's text wins when its UTILIZA_OBSERVACAO_BOLETO is 1, even if that text is empty.
  // With a null account the left join finds no match, NVL yields 0 and the bank's text is taken;
  // with a null bank there is no row at all.
  Q_Obs_Banco.sql().setText(QStringLiteral(
      "SELECT CASE WHEN NVL(CC.UTILIZA_OBSERVACAO_BOLETO, 0) = 1 THEN CC.OBSERVACAO_BOLETO ELSE B.OBSERVACAO_BOLETO END OBSERVACAO_BOLETO"
      " FROM ZORDA_FIN.BANCO B LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"
      " WHERE B.CODIGO_BANCO = :BANCO"));
  Q_SolicitaPlugBoleto.sql().setText(QStringLiteral(
      "SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM ZORDA_FIN.TITULO_RECEBER"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :TITULO_RECEBER"));
  // The account fields come from the title's own account if it has one, otherwise from the bank's
  // default account. The left joins keep the title when a related record is absent, and ROWNUM = 1
  // holds the result to one row even if the title has several relationship rows. VALOR_MULTA is a
  // percentage of the face value: 250.00 at 2 gives 5.00. A settled title (DATA_BAIXA filled)
  // gives no row.
  Q_ParametrosPlugBoleto.sql().setText(QString::fromUtf8(kSqlParametrosPlugBoleto));
  Q_ParametrosPlugBoleto.beforeOpen = [this](zorda::data::DataSet&) {
    const QDate d = edtDataBase->Date();
    // An empty base date goes in as null rather than as the placeholder date, which the value
    // functions would otherwise take for a real day. Under option 2 this same parameter also
    // becomes the due date of the boleto.
    Q_ParametrosPlugBoleto.paramByName(QStringLiteral("DATA_BASE")).setValue(d > kDataVazia ? QVariant(QDateTime(d, QTime())) : QVariant());
    Q_ParametrosPlugBoleto.paramByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(rdgValorDocumento->ItemIndex());
    Q_ParametrosPlugBoleto.paramByName(QStringLiteral("TITULO_RECEBER")).setAsFloat(SequencialTitulo);
  };
  Q_SolicitaPlugBoleto.beforeOpen = [this](zorda::data::DataSet&) {
    Q_SolicitaPlugBoleto.paramByName(QStringLiteral("TITULO_RECEBER")).setAsFloat(SequencialTitulo);
  };
  Q_Obs_Banco.beforeOpen = [this](zorda::data::DataSet&) {
    // The bank and account are read from the current row of Q_ParametrosPlugBoleto, so that query
    // must be opened first. If it is closed or empty both parameters are null and the observation
    // query returns nothing.
    const bool linha = Q_ParametrosPlugBoleto.isActive() && !Q_ParametrosPlugBoleto.isEmpty();
    Q_Obs_Banco.paramByName(QStringLiteral("BANCO"))
        .setValue(linha ? Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("CODIGO_BANCO")).value() : QVariant());
    Q_Obs_Banco.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setValue(linha ? Q_ParametrosPlugBoleto.fieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).value() : QVariant());
  };
}

// The global is cleared only if it still points to this instance; another form registered since
// then keeps its place.
TF_Titulo_Receber_Novo_Detalhe_Boleto::~TF_Titulo_Receber_Novo_Detalhe_Boleto() {
  if (F_Titulo_Receber_Novo_Detalhe_Boleto.get() == this)
    F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
}

// Sets the starting state that the buttons depend on. F_eDocImpressaoBoleto must exist before the
// first click, since geraOuImprime and B_EnviaClick use it without a null test.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(TComponent* Sender) {
  TF_Print_Form5::FormCreate(Sender);
  NovoBoletoGerado = false;
  ImpressaoBoletoPelaTelaTituloReceber = false;
  if (TF_Titulo_Receber_Novo_Detalhe* ed = F_Titulo_Receber_Novo_Detalhe.get())
    ed->vMostrouTelaImpressaoBoleto = false;
  F_eDocImpressaoBoleto = zorda::ui::create<zorda::receivables::TF_eDocImpressaoBoleto>(this);
  // Keeps the text set by the constructor, so that caminhoServico can put the query back to it
  // before reopening.
  FSQLPlugBoleto = Q_ParametrosPlugBoleto.sql().text();
}

// Drops the time of day, so that comparisons with the date edit and the due date go by whole days
// of the server's calendar.
QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::hojeServidor() const { return RetornaDataServidor().date(); }

// Call this before showing the form, because FormShow already uses the title to look up the e-mail
// setting. List 10 is cleared before the insert, so that a title set earlier does not stay in it
// beside the new one.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(double vSequencialTitulo) {
  SequencialTitulo = vSequencialTitulo;
  LimpaClausulaIn(10);
  InsereClausulaIn(10, vSequencialTitulo);
}

// Here true locks the date and the value option and false opens them, the reverse of
// HabilitaDesabilitaComponentes. The justification is left alone. The read-only state is more than
// looks: geraOuImprime takes it as the sign to skip the date and justification checks.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
  if (habilitar) {
    edtDataBase->setDate(kDataVazia);
    edtDataBase->setReadOnly(true);
    edtDataBase->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    edtDataBase->setFocusPolicy(Qt::NoFocus);
    // The option goes back to "Valor Original" before it is locked; a locked form therefore never
    // asks for the updated value, which needs a base date.
    rdgValorDocumento->setItemIndex(0);
    rdgValorDocumento->setEnabled(false);
  } else {
    edtDataBase->setDate(hojeServidor());
    edtDataBase->setReadOnly(false);
    edtDataBase->setStyleSheet(QStringLiteral("background-color: white;"));
    edtDataBase->setFocusPolicy(Qt::StrongFocus);
    rdgValorDocumento->setItemIndex(0);
    rdgValorDocumento->setEnabled(true);
  }
}

// Here true opens the fields and false locks them, the justification included. The work is done on
// the globally registered form, which may be a different instance from the one called; this object
// is used only when none is registered.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
  TF_Titulo_Receber_Novo_Detalhe_Boleto* f = F_Titulo_Receber_Novo_Detalhe_Boleto.get();
  if (!f)
    f = this;
  f->edtDataBase->setDate(habilitar ? f->hojeServidor() : kDataVazia);
  f->edtDataBase->setReadOnly(!habilitar);
  f->edtDataBase->setStyleSheet(habilitar ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: palette(button);"));
  f->edtDataBase->setFocusPolicy(habilitar ? Qt::StrongFocus : Qt::NoFocus);
  f->rdgValorDocumento->setItemIndex(0);
  f->rdgValorDocumento->setEnabled(habilitar);
  f->mmJustificativa->setEnabled(habilitar);
  f->mmJustificativa->setStyleSheet(habilitar ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: palette(button);"));
}

// Puts back today's date, an empty justification and the first option at each showing. Its own
// lines do not touch the read-only state or NovoBoletoGerado, so those carry over from before.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(TComponent* Sender) {
  TF_Print_Form5::FormShow(Sender);
  edtDataBase->setDate(hojeServidor());
  mmJustificativa->setText(QString());
  rdgValorDocumento->setItemIndex(0);
  qryParametrosFinanceiro.close();
  qryParametrosFinanceiro.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(SequencialTitulo);
  qryParametrosFinanceiro.open();
  // A missing parameter row or a value other than 1 counts as "no e-mail", and the button is then
  // both disabled and hidden.
  const bool email = !qryParametrosFinanceiro.isEmpty() && qryParametrosFinanceiro.field(0).asInteger() == 1;
  B_Envia->setEnabled(email);
  B_Envia->setVisible(email);
  // Without the e-mail the separator follows "Imprime"; with it "Envia" sits between them.
  ToolBar1->addControl(ToolButton1, email ? 3 : 2);
}

// Proposes a base date when "Valor Atualizado" is picked. Going back to another option leaves the
// date as it is.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(TComponent*) {
  if (rdgValorDocumento->ItemIndex() != 2)
    return;
  TF_Titulo_Receber_Novo* lista = F_Titulo_Receber_Novo.get();
  const QDateTime agora = RetornaDataServidor();
  const zorda::data::Field* venc =
      lista && lista->Q_Titulo_Receber.isActive() ? lista->Q_Titulo_Receber.findField(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")) : nullptr;
  // The later of due date and today is proposed, matching the check in geraOuImprime. With today
  // the 10th, a title due on the 20th gets the 20th, and one due on the 5th gets today. Without an
  // open list or with a null due date, today is used.
  if (venc && !venc->isNull() && venc->asDateTime().date() >= agora.date())
    edtDataBase->setDate(venc->asDateTime().date());
  else
    edtDataBase->setDateTime(agora);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(TComponent*) { geraOuImprime(true); }
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(TComponent*) { geraOuImprime(false); }

// Ends one title of a batch, after success and after a caught error alike. The divergence flag is
// copied to the detail form first, before this form goes away. Preview closes the form directly,
// while printing goes through the exit button and so runs its click handler.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::fechaLote(bool visualizar) {
  if (TF_Titulo_Receber_Novo_Detalhe* ed = F_Titulo_Receber_Novo_Detalhe.get())
    ed->vErroHomologacao = F_eDocImpressaoBoleto->VDivergenciaHomologacao;
  if (visualizar)
    Close();
  else
    B_Sair->Click();
}

// Common path of preview and print: check the input, pass the choices to the list form, choose the
// generation route, then lock the option. Errors raised inside the try block are shown on screen
// for a single title, but recorded in the list for a batch.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::geraOuImprime(bool visualizar) {
  const bool lote = ImpressaoBoletoPelaTelaTituloReceber;
  F_eDocImpressaoBoleto->ImpressaoBoletoPelaTelaTituloReceber = lote;
  // A batch runs its titles with one generation form: the divergences are reported once, at its end.
  F_eDocImpressaoBoleto->ImpressaoEmLote = lote;
  // In a batch the flag may still be set from the previous title; left so, this title would be
  // sent to ImprimeBoletoGerado instead of being generated.
  if (lote)
    NovoBoletoGerado = false;
  const QDate data = edtDataBase->Date();
  const QString justificativa = mmJustificativa->Text();
  // A read-only date means the fields were locked, so neither a date nor a justification can be
  // demanded. Otherwise the date is checked first, and just one warning is shown even if both are
  // missing.
  if (!edtDataBase->isReadOnly()) {
    QString aviso;
    if (data <= kDataVazia)
      aviso = texto("ATENÇÃO: É necessário informar a Data Base. Por favor verifique.");
    else if (tamanhoJustificativa(justificativa) < 10)
      aviso = texto("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.");
    if (!aviso.isEmpty()) {
      MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // A single title leaves through Abort. A batch returns normally instead, without fechaLote,
      // so nothing is generated and this method does not close the form.
      if (!lote)
        Abort();
      return;
    }
  }
  const int opcao = rdgValorDocumento->ItemIndex();
  // The choices are copied to the list form before the date rules below are tested, so they are
  // there even when generation is then refused.
  if (TF_Titulo_Receber_Novo* lista = F_Titulo_Receber_Novo.get()) {
    lista->ImprimeVisualiza = visualizar ? QStringLiteral("V") : QStringLiteral("I");
    lista->ImpressaoBoletoDataBase = data;
    lista->ImpressaoBoletoJustificativa = justificativa;
    lista->ImpressaoBoletoValorDocumento = opcao;
  }
  F_eDocImpressaoBoleto->Imprimir = visualizar ? 0 : 1;
  try {
    if (opcao == 2) {
      const QDate hoje = hojeServidor();
      TF_Titulo_Receber_Novo* lista = F_Titulo_Receber_Novo.get();
      const zorda::data::Field* venc = lista && lista->Q_Titulo_Receber.isActive()
                                           ? lista->Q_Titulo_Receber.findField(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"))
                                           : nullptr;
      // An invalid date stands for "no due date known" and sends the check below to the comparison
      // with today.
      const QDate vencimento = venc && !venc->isNull() ? venc->asDateTime().date() : QDate();
      // The updated value can't be calculated for a day before both today and the due date have
      // been reached. With today the 10th and the due date the 20th, the 15th is refused and the
      // 20th passes; with the due date the 5th, the 9th is refused and the 10th passes.
      if (vencimento.isValid() && vencimento >= hoje) {
        if (data < vencimento) {
          MessageDlg(texto("A Data Base não pode ser menor que a data de vencimento!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
          Abort();
        }
      } else if (data < hoje) {
        MessageDlg(texto("A Data Base não pode ser menor que a data corrente!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
        Abort();
      }
    }
    // The join needs the title's own account. A title without one gives no row, remessa stays
    // empty and the title takes the F_eDocImpressaoBoleto route, even if its bank has a default
    // account.
    auto tipo = consulta(QStringLiteral("SELECT C.TIPO_REMESSA FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.TITULO_RECEBER T"
                                        " WHERE C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
                                        " AND T.SEQUENCIAL_TITULO_RECEBER = :TITULO"),
                         {{"TITULO", SequencialTitulo}});
    const QString remessa = tipo->isEmpty() ? QString() : tipo->field(0).asString();
    if (remessa != u"PM" && remessa != u"PA") {
      // On a second click the existing boleto is shown or printed again rather than generated
      // anew. If GerarBoleto returned false the flag stays false, and the next click tries again.
      if (NovoBoletoGerado)
        F_eDocImpressaoBoleto->ImprimeBoletoGerado(SequencialTitulo, visualizar);
      else
        NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), visualizar ? QStringLiteral("V") : QStringLiteral("I"), opcao,
                                                              data, justificativa, true, true, false);
    } else {
      caminhoServico(visualizar);
    }
    // Reached by both routes when no exception was raised. Locking the option keeps the value
    // choice on screen in step with the boleto just handled.
    rdgValorDocumento->setEnabled(false);
    if (lote)
      fechaLote(visualizar);
  } catch (const std::exception& e) {
    const QString erro = exceptionText(e);
    if (!lote) {
      MessageDlg(erro, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
    // The error is stored against this title and the form still closes through fechaLote, so one
    // bad title does not hold up the batch with a message box.
    if (TF_Titulo_Receber_Novo* lista = F_Titulo_Receber_Novo.get())
      lista->InsereInconsistencia(SequencialTitulo, erro);
    fechaLote(visualizar);
  }
}

// The PlugBoleto route, in fixed order: load the data, make sure the title has a bank number,
// include the boleto, create its PDF, then open or print it. An exception at one step skips the
// rest and is handled by geraOuImprime.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::caminhoServico(bool visualizar) {
  auto reabre = [](zorda::data::Query& q) {
    q.close();
    q.open();
  };
  // Parameters first: the beforeOpen handler of Q_Obs_Banco takes its bank and account from this
  // row.
  reabre(Q_ParametrosPlugBoleto);
  reabre(Q_Obs_Banco);
  reabre(Q_SolicitaPlugBoleto);
  Q_ParametrosPlugBoleto.close();
  Q_ParametrosPlugBoleto.sql().setText(FSQLPlugBoleto);
  Q_ParametrosPlugBoleto.open();
  const QVariant numeroBanco = RetornaValor(QStringLiteral("ZORDA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_TITULO_BANCO"),
                                            QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), SequencialTitulo);
  // Null, blank and a lone "." all count as no number. A title that already has one skips the draw
  // and keeps it.
  if (numeroBanco.isNull() || numeroBanco.toString().trimmed().isEmpty() || numeroBanco.toString() == u".") {
    // A failed draw stops here with its error: the bank would refuse a title registered without its number.
    zorda::data::Connection& db = DataModule_Library->Database1;
    // The query yields at most one row, so this runs once, or not at all for a settled title.
    for (Q_ParametrosPlugBoleto.first(); !Q_ParametrosPlugBoleto.eof(); Q_ParametrosPlugBoleto.next()) {
      // A transaction already running is joined, not nested; the commit or rollback below then
      // also decides the work done in it before.
      if (!db.inTransaction())
        db.startTransaction();
      try {
        executa(zorda::receivables::sql::geraNossoNumero(), {{"p_sequencial_titulo_receber", SequencialTitulo}});
        if (db.inTransaction())
          db.commit();
      } catch (...) {
        if (db.inTransaction())
          db.rollback();
        throw;
      }
    }
    // Reopened because the row in memory was read before the draw; without this the inclusion
    // would get the old, empty NUMERO_TITULO_BANCO.
    Q_ParametrosPlugBoleto.close();
    Q_ParametrosPlugBoleto.sql().setText(FSQLPlugBoleto);
    Q_ParametrosPlugBoleto.open();
  }
  zorda::receivables::IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, &Q_Obs_Banco, nullptr);
  // Read again after the inclusion, so that the PDF and print steps work with the title's
  // ID_INTEGRACAO_PLUGBOLETO as it now stands.
  reabre(Q_SolicitaPlugBoleto);
  zorda::receivables::GerarPdfBoletosPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                                                 mmJustificativa->Text());
  zorda::receivables::ImprimirLoteBoletosPlugBoleto(Q_SolicitaPlugBoleto, visualizar ? QStringLiteral("Open") : QStringLiteral("Print"), nullptr,
                                                     QString());
  if (TF_Titulo_Receber_Novo_Detalhe* ed = F_Titulo_Receber_Novo_Detalhe.get())
    ed->reabreBoletos();
}

// Sends the boleto by e-mail notification. One generated earlier in this form is used as it is,
// with no new check of date or justification; otherwise the input is checked and a boleto
// generated first.
void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(TComponent*) {
  if (!B_Envia->isEnabled())
    return;
  if (NovoBoletoGerado) {
    if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
      MessageDlg(texto("Notificação de Envio de E-mail gerado com sucesso!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    else
      MessageDlg(texto("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!"),
                 TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  const QDate data = edtDataBase->Date();
  if (data <= kDataVazia) {
    MessageDlg(texto("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Abort must leave the method here, as nothing further down tests the date again.
    Abort();
  }
  if (tamanhoJustificativa(mmJustificativa->Text()) < 10) {
    MessageDlg(texto("ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    Abort();
  }
  // Generates with "N" where preview passes "V" and print "I". The result is kept in
  // NovoBoletoGerado, so a later preview or print on this route reuses this boleto.
  NovoBoletoGerado = F_eDocImpressaoBoleto->GerarBoleto(QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(), data,
                                                        mmJustificativa->Text(), true, true, false);
  // The notification is requested only for a boleto that was really generated. On false this
  // method adds no message of its own, and the next click starts again from the checks.
  if (NovoBoletoGerado) {
    if (F_eDocImpressaoBoleto->GerarNotificacaoEnvioBoleto(SequencialTitulo, true))
      MessageDlg(texto("Notificação de Envio de E-mail gerado com sucesso!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    else
      MessageDlg(texto("Falha ao gerar Notificação de Envio de E-mail."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  }
}

}  // namespace zorda::finance::receivables
