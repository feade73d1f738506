/*
 * Runs the dialog that creates a complementary title from the title selected in the receivables
 * list, then shows, prints or undoes it. FormShow copies the source row into the fields and
 * proposes a free number; the exit handlers and lookup buttons keep each code, its description and
 * the account's sequential in step. B_GravarClick calls the database package and reopens
 * Q_TituloReceberGerado, which feeds the detail view and printing. The source row comes from the
 * list form's own query, so that query must stay on the same row while the dialog is open.
 */
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "finance/receivables/ConsultaReceber.h"
#include "finance/receivables/PlugBoleto.h"
#include "finance/receivables/U_EdocImpressaoBoleto.h"
#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/HomologacaoBoleto.h"
#include "platform/data/currency.h"
#include "platform/engine/exact.h"

#include <QGridLayout>
#include <QLocale>

namespace zorda::finance::receivables {

using namespace zorda::framework;

LibraryGlobal<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;

namespace {

// Decodes UTF-8 literals, so that accented captions, messages and quoted column aliases keep their
// characters.
QString texto(const char* s) { return QString::fromUtf8(s); }

// Condition template: arg() puts the company column in both %1 places, and the caller binds
// :EMPRESA. The outer parentheses keep the OR from escaping the AND that callers put in front of
// it.
const char* const kEmpresaOuMatriz =
    " (%1 = :EMPRESA OR %1 IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

// The instalment of a title's number: "/" read as "-", "-" as the company's suffix separator; the
// instalment runs from after the first separator to before the third (or to the end).
const char* const kSqlNumeroTitulo = R"SQL(SELECT /*PRG #6085*/ X2.*,
       SUBSTR(X2.NUMERO_TITULO, 1, X2.INICIO_PARCELA - LENGTH(X2.FIM_PARCELA)) PREFIXO,
       CASE WHEN X2.FIM_PARCELA > 0 THEN SUBSTR(X2.NUMERO_TITULO, X2.FIM_PARCELA + 2) END SUFIXO,
       NVL(TO_NUMBER(ZORDA.SO_NUMERO(CASE WHEN X2.FIM_PARCELA > 0
                                          THEN SUBSTR(X2.NUMERO_TITULO, X2.INICIO_PARCELA, X2.FIM_PARCELA - X2.INICIO_PARCELA + 1)
                                          ELSE SUBSTR(X2.NUMERO_TITULO, X2.INICIO_PARCELA) END)), 1) PARCELA
  FROM (SELECT X1.NUMERO_TITULO, INSTR(X1.NUMERO_TITULO, X1.SEPARADOR) + 1 INICIO_PARCELA,
               INSTR(X1.NUMERO_TITULO, X1.SEPARADOR, 1, 3) - 1 FIM_PARCELA
          FROM (SELECT REPLACE(REPLACE(T.NUMERO_TITULO, '/', '-'), '-', NVL(P.SEPARADOR_SUFIXO_PARCELA, '-')) NUMERO_TITULO,
                       NVL(P.SEPARADOR_SUFIXO_PARCELA, '-') SEPARADOR
                  FROM ZORDA_FIN.TITULO_RECEBER T
                  LEFT JOIN ZORDA_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA
                 WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL) X1) X2)SQL";

// Finds the titles a source title was converted into: source key to its conversions, then
// conversions to their destination titles. The parameter is therefore the source's key, not the
// created title's. The left joins keep the title when a bank, client or account is missing; Oracle
// joins null as empty text, so a title without a bank shows " - ". The detail view binds to these
// column names, so renaming one here breaks a line there.
const char* const kSqlTituloGerado = R"SQL(SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA,
       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO ESPECIE, T.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE,
       T.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO EMPENHO, T.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO ESPECIE_COBRANCA,
       T.CODIGO_BANCO || ' - ' || B.NOME BANCO, CC.NUMERO_CONTA || ' - ' || CC.NOME CONTA_CORRENTE, CC.NUMERO_CONTA,
       T.ID_ESPECIE_COBRANCA, T.SEQUENCIAL_CONTA_CORRENTE, T.SEQ_CONTA_CORRESPONDENTE, T.CODIGO_INDICE,
       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.ABATIMENTO,
       ZORDA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ATUALIZADO, T.NUMERO_TITULO_BANCO,
       SUBSTR(T.OBSERVACAO, 1, 250) DESC_OBSERVACAO
  FROM ZORDA_FIN.TITULO_RECEBER T
  LEFT JOIN ZORDA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN ZORDA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  LEFT JOIN ZORDA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  LEFT JOIN ZORDA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN ZORDA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
 WHERE T.SEQUENCIAL_TITULO_RECEBER IN (
         SELECT D.SEQUENCIAL_TITULO_DESTINO FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER D
          WHERE D.SEQUENCIAL_CONVERSAO IN (SELECT O.SEQUENCIAL_CONVERSAO FROM ZORDA_FIN.ITEM_CONVERSAO_RECEBER O
                                            WHERE O.SEQUENCIAL_TITULO_ORIGEM = :sequencial_titulo_receber))
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER)SQL";

// "###,###,##0.00" over the decimal the column holds, halves away from zero: an updated value of
// 1,005 shows 1,01.
QString moeda(double v) { return zorda::data::formatDecimal(ora::Exact::fromNumber(v), QStringLiteral("###,###,##0.00")); }

// The dialog's lookups: the first-series dialog with its word search over the statement's
// :WordSearch, the other values bound by name; column `resultado` of the chosen row, Null when
// nothing is chosen.
QVariant pesquisaPalavra(const QString& sql, const ValoresPesquisa& valores, int resultado) {
  // The global search dialog is shared, so its query is closed before another statement is put in
  // it.
  F_PesquisaGlobal->Query.close();
  F_PesquisaGlobal->Query.sql().setText(sql);
  for (const auto& [nome, valor] : valores)
    F_PesquisaGlobal->Query.paramByName(nome).setValue(valor);
  // The column position counts from 1: the account lookup passes 2 for "Código", the second column
  // it selects.
  F_PesquisaGlobal->ResultField = resultado;
  F_PesquisaGlobal->WordSearch = true;
  // :WordSearch is left unbound above because the dialog supplies it, so each statement passed in
  // needs a LIKE on that parameter.
  return F_PesquisaGlobal->Open();
}

// The ledger accounts of the unified chart of the company (or of a company whose branch list holds
// it) without child accounts, for the account codes of `coluna`.
QString restricaoPlanoUnificado(const QString& coluna) {
  // The text of coluna is joined into the SQL as it stands, so it has to be a column expression
  // such as E.CODIGO_EMPENHO and not a value. The result starts with a space and no AND or WHERE,
  // which the caller adds, and it needs :EMPRESA bound.
  return QStringLiteral(" EXISTS (SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = ") + coluna + QStringLiteral(" AND") +
         QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("CC.CODIGO_EMPRESA")) +
         QStringLiteral(" AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0)");
}

}  // namespace

// Builds the layout, attaches the handlers and prepares the four member queries. No title data is
// read here; that waits for FormShow, so the form can be created before its fields have a row to
// show.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(TComponent* owner)
    : TF_Consult_Form5(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar")) {
  setCaption(texto("Título a Receber Detalhe - Boleto Complementar"));
  auto* lay = new QGridLayout(ClientArea);
  // The grid row being filled. rotulo leaves it unchanged, and the last widget placed on a row
  // advances it with linha++, so a new field has to keep that order or it lands on its neighbour.
  int linha = 0;
  auto rotulo = [&](const char* nome, const char* legenda) {
    lay->addWidget(new TLabel(this, ClientArea, QString::fromUtf8(nome), texto(legenda)), linha, 0);
  };
  rotulo("lblCliente", "Cliente");
  txtCliente = new TLabel(this, ClientArea, QStringLiteral("txtCliente"), QString());
  lay->addWidget(txtCliente, linha++, 1, 1, 3);
  rotulo("lblTitulo", "Título");
  edtTitulo = new TEdit(this, ClientArea, QStringLiteral("edtTitulo"));
  lay->addWidget(edtTitulo, linha++, 1);
  // The edit, button and label are passed as references to pointers, so the calls below assign the
  // form's members directly. Each call fills one row: legend, edit, "..." button and description.
  auto campoPesquisa = [&](const char* legenda, const char* edit, TEdit*& e, const char* botao, TSpeedButton*& b, const char* desc,
                           TLabel*& d) {
    rotulo((QByteArray("lbl") + edit).constData(), legenda);
    e = new TEdit(this, ClientArea, QString::fromUtf8(edit));
    b = new TSpeedButton(this, ClientArea, QString::fromUtf8(botao), QStringLiteral("..."));
    d = new TLabel(this, ClientArea, QString::fromUtf8(desc), QString());
    lay->addWidget(e, linha, 1);
    lay->addWidget(b, linha, 2);
    lay->addWidget(d, linha++, 3);
  };
  campoPesquisa("Conta Contábil", "edtContaContabil", edtContaContabil, "btnContaContabil", btnContaContabil, "txtDescricaoContaContabil",
                txtDescricaoContaContabil);
  campoPesquisa("Espécie Cobrança", "edtEspecieCobranca", edtEspecieCobranca, "btnEspecieCobranca", btnEspecieCobranca,
                "txtDescricaoEspecieCobranca", txtDescricaoEspecieCobranca);
  campoPesquisa("Banco", "edtBanco", edtBanco, "btnBanco", btnBanco, "txtDescricaoBanco", txtDescricaoBanco);
  campoPesquisa("Conta Corrente", "edtContaCorrente", edtContaCorrente, "btnContaCorrente", btnContaCorrente, "txtDescricaoContaCorrente",
                txtDescricaoContaCorrente);
  rotulo("lblDataVencimento", "Data Vencimento");
  edtDataVencimento = new TcxDateEdit(this, ClientArea, QStringLiteral("edtDataVencimento"));
  edtDataVencimento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  lay->addWidget(edtDataVencimento, linha++, 1);
  cxRadioGroupValor = new TRadioGroup(this, ClientArea, QStringLiteral("cxRadioGroupValor"), QStringLiteral("Valor"));
  cxRadioGroupValor->setItems({QStringLiteral("Aberto"), QStringLiteral("Atualizado")});
  // Chosen before OnClick is attached, so building the form cannot reach cxRadioGroupValorClick,
  // which reads the source title's row.
  cxRadioGroupValor->setItemIndex(1);
  cxRadioGroupValor->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick);
  lay->addWidget(cxRadioGroupValor, linha, 0, 1, 2);
  txtValor = new TLabel(this, ClientArea, QStringLiteral("txtValor"), QString());
  lay->addWidget(txtValor, linha++, 2, 1, 2);

  // One button both saves and undoes: its caption, "&Gravar" or "&Desfazer", is the state that
  // B_GravarClick tests.
  B_Gravar = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"));
  B_Gravar->setHint(QStringLiteral("Gravar boleto complementar"));
  ToolBar1->addControl(B_Gravar, 0);
  B_Localiza->setVisible(false);
  B_Gravar->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick);
  b_detalhe->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick);
  b_imprime->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick);
  btnContaContabil->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick);
  btnEspecieCobranca->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick);
  btnBanco->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick);
  btnContaCorrente->OnClick = bindHandler<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(
      this, &TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick);
  // F3 presses the lookup button beside the field while that button is enabled.
  for (auto [e, b] : std::initializer_list<std::pair<TEdit*, TSpeedButton*>>{
           {edtContaContabil, btnContaContabil}, {edtEspecieCobranca, btnEspecieCobranca}, {edtBanco, btnBanco}, {edtContaCorrente, btnContaCorrente}})
    e->OnKeyDown = [b = b](TComponent*, int& key, Qt::KeyboardModifiers) {
      // The button pointer is copied into the lambda, because the loop variables are gone by the
      // time a key is pressed. The enabled test matters for the bank, whose button
      // especieCobrancaExit can lock.
      if (key == VK_F3 && b->isEnabled()) {
        // key is a reference, so the zero reaches the caller, which by VCL convention marks the
        // key as already handled.
        key = 0;
        b->Click();
      }
    };
  // The exit handlers take no sender because the lookup buttons call them too, so a picked code
  // and a typed one go through the same steps.
  edtContaContabil->OnExit = [this](TComponent*) { contaContabilExit(); };
  edtEspecieCobranca->OnExit = [this](TComponent*) { especieCobrancaExit(); };
  edtBanco->OnEnter = [this](TComponent*) { bancoEnter(); };
  edtBanco->OnExit = [this](TComponent*) { bancoExit(); };
  // Entering the account field also records the current bank as OldCodBanco, the value bancoExit
  // compares against.
  edtContaCorrente->OnEnter = [this](TComponent*) { bancoEnter(); };
  edtContaCorrente->OnExit = [this](TComponent*) { contaCorrenteExit(); };

  // Without the library data module the queries get a null connection, and the form can still be
  // constructed.
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  for (zorda::data::Query* q : {&Q_NumeroTitulo, &Q_LocalizaTitulo, &Q_TituloReceberGerado, &Q_VerificaBoleto})
    q->setConnection(db);
  Q_NumeroTitulo.sql().setText(QString::fromUtf8(kSqlNumeroTitulo));
  // The LIKE gets the proposed number with no wildcard added, so it matches that number alone
  // unless the number itself holds % or _. The descending order puts the highest key first, and
  // propoeNumero continues from that row.
  Q_LocalizaTitulo.sql().setText(QStringLiteral(
      "SELECT T.SEQUENCIAL_TITULO_RECEBER FROM ZORDA_FIN.TITULO_RECEBER T WHERE T.NUMERO_TITULO LIKE :NUMERO_TITULO"
      " AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA AND T.CODIGO_CLIENTE = :CODIGO_CLIENTE"
      " AND T.SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO ORDER BY T.SEQUENCIAL_TITULO_RECEBER DESC"));
  Q_TituloReceberGerado.sql().setText(QString::fromUtf8(kSqlTituloGerado));
  Q_VerificaBoleto.sql().setText(QStringLiteral(
      "SELECT ID_TITULO_RECEBER_BOLETO FROM ZORDA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"));
}

// The list's live query, not a copy: a write through it changes the list's row, and the list form
// has to exist whenever this is called.
zorda::data::Query& TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::fonte() const { return F_Titulo_Receber_Novo->Q_Titulo_Receber; }

// Null when the editor form does not exist, so callers test it before reading its settings. A true
// planoUnificado() already proves that it is there.
TF_Titulo_Receber_Novo_Detalhe* TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::editor() const {
  return F_Titulo_Receber_Novo_Detalhe.get();
}

// Proposes the next free instalment number. With "-" as separator, "1234-2" splits into prefix
// "1234" and instalment 2, so 1234 and 3 go to FormataNumeroTitulo. If a title already has the
// resulting number, that title is split in turn and its own instalment plus one is tried. After
// 1000 rounds the search stops and the last proposal stands.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::propoeNumero() {
  zorda::data::Query& t = fonte();
  const QVariant empresa = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
  QVariant origem = t.fieldByName(QStringLiteral("CHAVE")).value();
  QString proposta;
  // A proposal already used for the same company, client and species gives way to the next
  // instalment of the title that holds it.
  for (int voltas = 0; voltas < 1000; ++voltas) {
    Q_NumeroTitulo.close();
    Q_NumeroTitulo.paramByName(QStringLiteral("SEQUENCIAL")).setValue(origem);
    Q_NumeroTitulo.open();
    // The statement turns a missing instalment into 1, so a title whose number carries none is
    // followed by instalment 2.
    const double c = Q_NumeroTitulo.fieldByName(QStringLiteral("PARCELA")).asFloat() + 1;
    const QString prefixo = Q_NumeroTitulo.fieldByName(QStringLiteral("PREFIXO")).asString();
    const QString sufixo = Q_NumeroTitulo.fieldByName(QStringLiteral("SUFIXO")).asString();
    // A number without a separator has no prefix: INICIO_PARCELA is 0 + 1 = 1 and FIM_PARCELA is
    // -1, whose text is 2 long, so SUBSTR is asked for 1 - 2 = -1 characters and Oracle returns
    // null. The new instalment number then serves as prefix too.
    proposta = FormataNumeroTitulo(prefixo.trimmed().isEmpty() ? QString::number(qint64(c)) : prefixo, QString(), QString(),
                                   empresa.toDouble(), c);
    // The suffix is what follows the third separator, "A" in "10-2-1-A". It is joined with "/",
    // which the number statement turns back into the separator when it reads such a title.
    if (!sufixo.isEmpty())
      proposta += QStringLiteral("/") + sufixo;
    Q_LocalizaTitulo.close();
    Q_LocalizaTitulo.paramByName(QStringLiteral("NUMERO_TITULO")).setValue(proposta);
    Q_LocalizaTitulo.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    // Client and species always come from the source title, even after origem has moved to another
    // one, so the number is free within the source's own group.
    Q_LocalizaTitulo.paramByName(QStringLiteral("CODIGO_CLIENTE")).setValue(t.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    Q_LocalizaTitulo.paramByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
        .setValue(t.fieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).value());
    Q_LocalizaTitulo.open();
    if (Q_LocalizaTitulo.isEmpty())
      break;
    // The first row is the newest holder of the number; its instalment becomes the base of the
    // next round.
    origem = Q_LocalizaTitulo.field(0).value();
  }
  v_numero_titulo = proposta;
  return proposta;
}

// Refills every field from the source row on each showing, so nothing from an earlier use of the
// dialog remains, and puts the buttons back in their state before saving.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TComponent* Sender) {
  TF_Consult_Form5::FormShow(Sender);
  zorda::data::Query& t = fonte();
  auto v = [&t](const char* c) -> zorda::data::Field& { return t.fieldByName(QLatin1String(c)); };
  txtCliente->setCaption(v("CODIGO_CLIENTE").asString() + QStringLiteral(" - ") + v("RAZAO_SOCIAL_CLIENTE").asString());
  edtContaContabil->setText(v("CODIGO_EMPENHO").asString());
  txtDescricaoContaContabil->setCaption(v("DESCRICAO_EMPENHO").asString());
  edtEspecieCobranca->setText(v("ID_ESPECIE_COBRANCA").asString());
  txtDescricaoEspecieCobranca->setCaption(v("DESCRICAO_ESPECIE_COBRANCA").asString());
  // A correspondent bank replaces the title's own bank. Code, account number and account
  // sequential switch together, because the sequential is what gets saved and it must belong to
  // the number on screen.
  const bool correspondente = !v("BANCO_CORRESPONDENTE").isNull();
  edtBanco->setText(correspondente ? v("BANCO_CORRESPONDENTE").asString() : v("CODIGO_BANCO").asString());
  edtContaCorrente->setText(correspondente ? v("NUMERO_CONTA_CORRES").asString() : v("NUMERO_CONTA").asString());
  v_sequencial_conta_corrente = correspondente ? v("SEQ_CONTA_CORRESPONDENTE").asFloat() : v("SEQUENCIAL_CONTA_CORRENTE").asFloat();
  txtDescricaoBanco->setCaption(v("NOME_BANCO").asString());
  txtDescricaoContaCorrente->setCaption(v("NOME_CONTA_CORRENTE").asString());
  // With both codes equal, leaving the bank field without a change does not count as a new bank
  // and keeps the account loaded above.
  NewCodBanco = OldCodBanco = edtBanco->text().toDouble();
  cxRadioGroupValor->setItemIndex(1);
  // Called directly because the index may already be 1, and txtValor has to be written for the new
  // row in any case.
  cxRadioGroupValorClick(cxRadioGroupValor);
  // A due date in the past moves up to today, by the server's date and not the workstation's: a
  // title due on the 10th and opened on the 15th proposes the 15th, while one due on the 20th
  // keeps its date.
  const QDate hoje = RetornaDataServidor().date();
  const QDate vencimento = v("DATA_VENCIMENTO").asDateTime().date();
  edtDataVencimento->setDate(vencimento < hoje ? hoje : vencimento);
  edtTitulo->setText(propoeNumero());
  // No created title is known yet, so viewing and printing stay off until a save finds one.
  b_detalhe->setEnabled(false);
  b_imprime->setEnabled(false);
  B_Gravar->setEnabled(true);
  B_Gravar->setCaption(QStringLiteral("&Gravar"));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose(TComponent* Sender, TCloseAction& Action) {
  TF_Consult_Form5::FormClose(Sender, Action);
  // Closing this query also resets the isActive() test in B_GravarClick. The two numbering queries
  // can stay open, since propoeNumero closes them before each use.
  Q_TituloReceberGerado.close();
  Q_VerificaBoleto.close();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TComponent*) {
  // The same index picks the value type at saving: 1 shows the updated value and sends "VT",
  // otherwise the open value is shown and "VA" is sent.
  const char* coluna = cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
  txtValor->setCaption(moeda(fonte().fieldByName(QLatin1String(coluna)).asFloat()));
}

bool TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::planoUnificado() const {
  // Without an editor form the answer is no, and the plain account rules apply.
  return editor() && editor()->plano_contas_unificado == 1;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick(TComponent*) {
  // The lookup is wrapped as X because the optional filter names the alias "Código", and a WHERE
  // clause cannot use aliases of its own SELECT.
  QString sql = texto(" SELECT X.* FROM( "
                      "SELECT empenho.descricao \"Descrição\", empenho.codigo_empenho \"Código\""
                      "  FROM ZORDA_GER.Empenho, ZORDA_GER.grupo_empenho"
                      " WHERE grupo_empenho.codigo_grupo_empenho = empenho.codigo_grupo_empenho"
                      " AND grupo_empenho.tipo in ('R','I') "
                      " And empenho.ativo = 1 "
                      " And empenho.tipo_empenho_financeiro = 1 "
                      " AND empenho.descricao like :wordsearch"
                      ")X ");
  ValoresPesquisa valores;
  if (planoUnificado()) {
    sql += QStringLiteral(" WHERE") + restricaoPlanoUnificado(texto("X.\"Código\""));
    // Bound only together with the clause that holds :EMPRESA; without the unified chart the
    // statement has no such parameter.
    valores.emplace_back(QStringLiteral("EMPRESA"), fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
  }
  sql += texto(" ORDER BY X.\"Código\"");
  const QVariant v = pesquisaPalavra(sql, valores, 2);
  if (v.isNull())
    return;
  edtContaContabil->setText(v.toString());
  // Setting the text from code does not leave the field, so the check is run here. It fills in the
  // description and can refuse the chosen account.
  contaContabilExit();
}

// Checks the account code and shows its description. An empty field passes unchecked. A refused
// code ends in a warning, focus back on the field and Abort, which stops the caller as well.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::contaContabilExit() {
  const QString conta = edtContaContabil->text().trimmed();
  if (conta.isEmpty())
    return;
  const bool unificado = planoUnificado();
  txtDescricaoContaContabil->setCaption(RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("CODIGO_EMPENHO"), QString(), conta)
                                            .toString());
  // A null flag counts as 1, so an account is refused only when a flag is explicitly 0 or no row
  // is found.
  QString sql = QStringLiteral("SELECT NVL(E.ATIVO, 1), NVL(E.TIPO_EMPENHO_FINANCEIRO, 1) FROM ZORDA_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :C");
  std::unique_ptr<zorda::data::Query> q;
  if (unificado) {
    // The editor's ledger-account check runs for the new title's account; the cost object it would
    // set on the editor's row belongs to the source title, which keeps its own.
    zorda::data::Query& t = fonte();
    // Both values have to be read before verifica_conta_contabil runs, since they are what the row
    // is restored to afterwards.
    const QVariant objeto = t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value();
    const QVariant descricaoObjeto = t.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).value();
    editor()->verifica_conta_contabil(conta.toDouble());
    // Written back only when the check changed it, so an untouched row gets no needless write.
    if (t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value() != objeto)
      t.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(objeto);
    if (t.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).value() != descricaoObjeto)
      t.fieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).setValue(descricaoObjeto);
    sql += QStringLiteral(" AND") + restricaoPlanoUnificado(QStringLiteral("E.CODIGO_EMPENHO"));
    q = consulta(sql, {{"C", conta}, {"EMPRESA", fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
  } else {
    q = consulta(sql, {{"C", conta}});
  }
  QString aviso;
  // No row is treated like a deactivated account. With the unified chart that also covers a code
  // that is missing from the company's chart or has child accounts there. The empty test comes
  // first because the fields are read only when a row exists.
  if (q->isEmpty() || q->field(0).asInteger() == 0)
    aviso = unificado ? texto("Conta Contábil Desativada!!") : texto("Empenho Desativado!!");
  else if (q->field(1).asInteger() == 0)
    aviso = unificado ? texto("Conta Contábil não ativada para Financeiro!!") : texto("Empenho não ativado para Financeiro!!");
  if (!aviso.isEmpty()) {
    MessageDlg(aviso, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    edtContaContabil->setFocus();
    Abort();
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::especieCobrancaExit() {
  if (edtEspecieCobranca->text().trimmed().isEmpty()) {
    txtDescricaoEspecieCobranca->setCaption(texto("< Todos >"));
    return;
  }
  auto q = consulta(QStringLiteral("SELECT DESCRICAO, TIPO, CODIGO_BANCO FROM ZORDA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :E"),
                    {{"E", edtEspecieCobranca->text().trimmed()}});
  txtDescricaoEspecieCobranca->setCaption(q->isEmpty() ? QString() : q->field(0).asString());
  // The account is cleared before the bank is set, because bancoExit below may fill these same
  // fields with the new bank's default account.
  edtContaCorrente->setText(QString());
  txtDescricaoContaCorrente->setCaption(QString());
  v_sequencial_conta_corrente = 0;
  // The bank is locked only for a species of type "CO" and only when the source title has no
  // correspondent bank.
  const bool trava = !q->isEmpty() && q->field(1).asString() == u"CO" && fonte().fieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).isNull();
  if (trava) {
    edtBanco->setText(q->field(2).asString());
    // bancoExit compares the species' bank with the previous one, and bancoEnter then records it
    // as the current bank. In the opposite order the two codes would be equal and no default
    // account would be proposed.
    bancoExit();
    bancoEnter();
  }
  edtBanco->setEnabled(!trava);
  btnBanco->setEnabled(!trava);
  edtBanco->setStyleSheet(trava ? QStringLiteral("background-color: palette(button);") : QStringLiteral("background-color: white;"));
}

// Remembers the bank before an edit, so that bancoExit can tell a real change from a mere pass
// through the field.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::bancoEnter() { OldCodBanco = edtBanco->text().trimmed().toDouble(); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::bancoExit() {
  // Empty or non-numeric text converts to 0, so both take the branch that clears the description
  // and aborts.
  const double banco = edtBanco->text().trimmed().toDouble();
  if (banco == 0) {
    NewCodBanco = 0;
    txtDescricaoBanco->setCaption(QString());
    Abort();
  }
  auto q = consulta(QStringLiteral("SELECT Nome          FROM ZORDA_FIN.Banco WHERE codigo_banco = :codigo_banco"), {{"codigo_banco", banco}});
  if (q->isEmpty()) {
    MessageDlg(texto("Banco inválido! Verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  txtDescricaoBanco->setCaption(q->field(0).asString());
  NewCodBanco = banco;
  // The bank's default account is proposed only when the setting is 1 and the bank has changed:
  // going from 10 to 20 looks it up, while leaving 10 as it was keeps an account chosen by hand. A
  // bank without a default account leaves the account fields as they are.
  if (RetornaConfig(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() == 1 && NewCodBanco != OldCodBanco) {
    QString sql = QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME FROM ZORDA_FIN.BANCO B, ZORDA_FIN.CONTA_CORRENTE C"
                                 " WHERE C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE AND B.CODIGO_BANCO = :BANCO");
    const bool local = editor() && editor()->nUtilizaEmpresaLocal == 1;
    if (local)
      sql += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA"));
    auto c = local ? consulta(sql, {{"BANCO", banco}, {"EMPRESA", fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}})
                   : consulta(sql, {{"BANCO", banco}});
    if (!c->isEmpty() && !c->field(1).isNull()) {
      v_sequencial_conta_corrente = c->field(0).asFloat();
      edtContaCorrente->setText(c->field(1).asString());
      txtDescricaoContaCorrente->setCaption(c->field(2).asString());
    }
  }
}

// Lists the accounts of the bank typed in the form, reached through their agency, and returns the
// requested column of the chosen row, or null. Both callers ask for column 5, the sequential,
// since an account number may occur more than once.
QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno) {
  QString sql = texto("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", B.NOME \"Banco\", A.NOME \"Agência\","
                      " C.SEQUENCIAL_CONTA_CORRENTE \"ID\" FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A, ZORDA_FIN.BANCO B"
                      " WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO AND A.CODIGO_BANCO = :BANCO"
                      "   AND C.NOME               LIKE :WORDSEARCH");
  ValoresPesquisa valores{{QStringLiteral("BANCO"), edtBanco->text().trimmed().toDouble()}};
  if (editor() && editor()->nUtilizaEmpresaLocal == 1) {
    sql += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA"));
    valores.emplace_back(QStringLiteral("EMPRESA"), fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value());
  }
  return pesquisaPalavra(sql, valores, colunaRetorno);
}

// Turns the typed account number into the sequential that gets saved. No match clears the field,
// one match is taken, and several open the lookup. On each way out, the sequential fits what the
// field shows or is 0.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::contaCorrenteExit() {
  auto limpa = [this] {
    edtContaCorrente->setText(QString());
    txtDescricaoContaCorrente->setCaption(QString());
    v_sequencial_conta_corrente = 0;
  };
  const QString numero = edtContaCorrente->text().trimmed();
  // A typed "0" means no account, just like an empty field, so neither starts a query.
  if (numero.isEmpty() || numero == u"0") {
    v_sequencial_conta_corrente = 0;
    txtDescricaoContaCorrente->setCaption(QString());
    return;
  }
  try {
    QString base = QStringLiteral(" FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                                  " AND A.CODIGO_BANCO = :BANCO AND C.NUMERO_CONTA = :CONTA");
    // With local companies only the accounts of the title's local company (or of a company whose
    // branch list holds it) count, as in the lookup that follows.
    const bool local = editor() && editor()->nUtilizaEmpresaLocal == 1;
    if (local)
      base += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA"));
    const QVariant empresaLocal = fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value();
    // Both queries share the same FROM and WHERE and differ only in their columns, so the count
    // and the row that is read follow the same filter.
    auto contas = [&](const QString& colunas) {
      return local ? consulta(colunas + base, {{"BANCO", edtBanco->text().trimmed()}, {"CONTA", numero}, {"EMPRESA", empresaLocal}})
                   : consulta(colunas + base, {{"BANCO", edtBanco->text().trimmed()}, {"CONTA", numero}});
    };
    auto c = contas(QStringLiteral("SELECT COUNT(*)"));
    // Fewer than two covers both none and one; the second query tells them apart.
    if (c->field(0).asInteger() < 2) {
      auto u = contas(QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME"));
      if (u->isEmpty()) {
        limpa();
        return;
      }
      v_sequencial_conta_corrente = u->field(0).asFloat();
      txtDescricaoContaCorrente->setCaption(u->field(1).asString());
      return;
    }
    MessageDlg(texto("Existem várias contas correntes com o número informado..") + QChar(13) +
                   texto(" Informe a conta corrente desejada na pesquisa a seguir!"),
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    const QVariant escolhida = pesquisaContaCorrente(5);
    if (escolhida.isNull()) {
      limpa();
      return;
    }
    // Number and name are read again by sequential, because the lookup hands back just one column.
    auto u = consulta(QStringLiteral("SELECT NUMERO_CONTA, NOME FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C"),
                      {{"C", escolhida}});
    v_sequencial_conta_corrente = escolhida.toDouble();
    edtContaCorrente->setText(u->isEmpty() ? QString() : u->field(0).asString());
    txtDescricaoContaCorrente->setCaption(u->isEmpty() ? QString() : u->field(1).asString());
  } catch (...) {
    // Any failure, an Abort included, ends here with an empty account, so no number stays on
    // screen without its sequential.
    limpa();
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick(TComponent*) {
  const QVariant v = pesquisaPalavra(texto("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.ESPECIE_COBRANCA"
                                           " WHERE DESCRICAO like :wordsearch "),
                                     {}, 1);
  if (v.isNull())
    return;
  edtEspecieCobranca->setText(v.toString());
  especieCobrancaExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick(TComponent*) {
  const QVariant v = pesquisaPalavra(texto("SELECT Nome \"Nome\", codigo_banco \"Código\" FROM ZORDA_FIN.Banco WHERE nome like :wordsearch"), {}, 2);
  if (v.isNull())
    return;
  // The old bank is recorded before the text changes. The button can be pressed without entering
  // the field, and bancoExit would otherwise compare against an outdated code.
  bancoEnter();
  edtBanco->setText(v.toString());
  bancoExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TComponent*) {
  const QVariant v = pesquisaContaCorrente(5);
  if (v.isNull())
    return;
  auto u = consulta(QStringLiteral("SELECT NUMERO_CONTA, NOME FROM ZORDA_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :C"), {{"C", v}});
  // The sequential is taken straight from the lookup. Running contaCorrenteExit here would search
  // by number again and, for a repeated number, ask the user a second time.
  v_sequencial_conta_corrente = v.toDouble();
  edtContaCorrente->setText(u->isEmpty() ? QString() : u->field(0).asString());
  txtDescricaoContaCorrente->setCaption(u->isEmpty() ? QString() : u->field(1).asString());
}

// Saves while the caption is "&Gravar" and undoes under any other, so the caption text has to
// match those set in FormShow and below, ampersand included.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TComponent*) {
  // Both package procedures take the source title's key, so undoing needs no key of the created
  // title.
  const QVariant chave = fonte().fieldByName(QStringLiteral("CHAVE")).value();
  if (B_Gravar->Caption() == u"&Gravar") {
    // Bank and account are checked again at saving, because the exit handlers may not have run for
    // the latest text.
    if (consulta(QStringLiteral("SELECT 1 FROM ZORDA_FIN.BANCO WHERE CODIGO_BANCO = :B"), {{"B", edtBanco->text().trimmed()}})->isEmpty()) {
      MessageDlg(texto("Banco inválido! Verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      // The species may have locked the bank field, and a disabled control cannot take the focus.
      if (edtBanco->isEnabled())
        edtBanco->setFocus();
      Abort();
    }
    // This check goes by the account number on screen, while the procedure receives
    // v_sequencial_conta_corrente. Code that changes the text therefore has to update the
    // sequential with it.
    QString sql = QStringLiteral("SELECT 1 FROM ZORDA_FIN.CONTA_CORRENTE C, ZORDA_FIN.AGENCIA A WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"
                                 " AND A.CODIGO_BANCO = :BANCO AND C.NUMERO_CONTA IN (:CONTA)");
    const bool local = editor() && editor()->nUtilizaEmpresaLocal == 1;
    if (local)
      sql += QStringLiteral(" AND") + QString::fromLatin1(kEmpresaOuMatriz).arg(QStringLiteral("C.CODIGO_EMPRESA"));
    auto conta = local ? consulta(sql, {{"BANCO", edtBanco->text().trimmed()},
                                        {"CONTA", edtContaCorrente->text().trimmed()},
                                        {"EMPRESA", fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value()}})
                       : consulta(sql, {{"BANCO", edtBanco->text().trimmed()}, {"CONTA", edtContaCorrente->text().trimmed()}});
    if (conta->isEmpty()) {
      MessageDlg(texto("Número da conta inválido ou não pertence ao Banco! Verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      edtContaCorrente->setFocus();
      Abort();
    }
    // The block commits by itself, so a created title is permanent at once and can be taken back
    // only through exclui_titulo_complementar, not by a rollback. The due date is sent as midnight
    // of the chosen day.
    executa(QStringLiteral(" begin "
                           "   zorda_fin.pkg_titulo_receber.gera_titulo_complementar(:p_sequencial_titulo_receber, "
                           "     :p_numero_titulo, :p_conta_contabil, :p_especie_cobranca, :p_banco, :p_conta_corrente, :p_data_vencimento,"
                           "     :p_origem_processo, :p_tipo_valor); "
                           "   commit; "
                           " end; "),
            {{"p_sequencial_titulo_receber", chave},
             {"p_numero_titulo", edtTitulo->text()},
             {"p_conta_contabil", edtContaContabil->text().trimmed()},
             {"p_especie_cobranca", edtEspecieCobranca->text().trimmed()},
             {"p_banco", edtBanco->text().trimmed()},
             {"p_conta_corrente", v_sequencial_conta_corrente},
             {"p_data_vencimento", QDateTime(edtDataVencimento->Date(), QTime())},
             {"p_origem_processo", v_origem_processo},
             {"p_tipo_valor", cxRadioGroupValor->ItemIndex() == 1 ? QStringLiteral("VT") : QStringLiteral("VA")}});
    Q_TituloReceberGerado.close();
    Q_TituloReceberGerado.paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(chave);
    Q_TituloReceberGerado.open();
    // Success is judged by finding a converted title, not by the call returning. Without a row
    // there is no message and the button stays in save mode.
    if (!Q_TituloReceberGerado.isEmpty()) {
      MessageDlg(texto("Conversão realizada com sucesso! Gerado a Chave ") +
                     Q_TituloReceberGerado.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asString(),
                 TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
      B_Gravar->setCaption(QStringLiteral("&Desfazer"));
      b_detalhe->setEnabled(true);
      b_imprime->setEnabled(true);
    }
    return;
  }
  if (MessageDlg(texto("Deseja realmente desfazer a Conversão do Título?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) !=
      mrYes)
    return;
  // Undoing is refused once a boleto is recorded for the created title. When no created title is
  // loaded the parameter is null, and an equality with null matches no row.
  Q_VerificaBoleto.close();
  Q_VerificaBoleto.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))
      .setValue(Q_TituloReceberGerado.isActive() && !Q_TituloReceberGerado.isEmpty()
                    ? Q_TituloReceberGerado.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).value()
                    : QVariant());
  Q_VerificaBoleto.open();
  if (!Q_VerificaBoleto.isEmpty()) {
    MessageDlg(texto("Operação não permitida o boleto já foi impresso!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  executa(QStringLiteral(" begin "
                         "   zorda_fin.pkg_titulo_receber.exclui_titulo_complementar(:p_sequencial_titulo_receber); "
                         "   commit; "
                         " end; "),
          {{"p_sequencial_titulo_receber", chave}});
  Q_TituloReceberGerado.close();
  // The parameter still holds the source key from the save, so the reopened query shows whether
  // the conversion is gone. Only then does the button return to save mode.
  Q_TituloReceberGerado.open();
  if (Q_TituloReceberGerado.isEmpty()) {
    MessageDlg(texto("Conversão desfeita com sucesso!"), TMsgDlgType::mtInformation, TMsgDlgBtn::mbOK);
    B_Gravar->setCaption(QStringLiteral("&Gravar"));
    b_detalhe->setEnabled(false);
    b_imprime->setEnabled(false);
  }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TComponent*) {
  // Reopened so that the view shows the title as it stands now. The parameter was set at saving,
  // and this button is enabled only after a save.
  Q_TituloReceberGerado.close();
  Q_TituloReceberGerado.open();
  auto* v = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(this, &DS_TituloReceberGerado);
  // Frees the view on leaving the scope, also when ShowModal throws; otherwise it would live as
  // long as this form, its owner.
  struct Libera {
    TForm* f;
    ~Libera() { f->Free(); }
  } libera{v};
  v->ShowModal();
}

// Returns the remittance type of the title's own account, not of its correspondent account. A
// title without an account gives an empty text, which b_imprimeClick handles like any type other
// than "PM" and "PA".
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(double ATituloReceber) {
  auto q = consulta(QStringLiteral("SELECT CR.TIPO_REMESSA, CR.NOME, CR.NUMERO_CONTA FROM ZORDA_FIN.CONTA_CORRENTE CR, ZORDA_FIN.TITULO_RECEBER TR"
                                   " WHERE CR.SEQUENCIAL_CONTA_CORRENTE = TR.SEQUENCIAL_CONTA_CORRENTE AND TR.SEQUENCIAL_TITULO_RECEBER = :T"),
                    {{"T", ATituloReceber}});
  return q->isEmpty() ? QString() : q->field(0).asString();
}

// Takes one of three ways. A boleto already recorded is printed again, or goes through PlugBoleto
// when the account's type is "PM" or "PA". With none recorded, the print dialog opens for the user
// to issue it.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TComponent*) {
  // The sales parameters are read again for the list's company: they may have changed since the
  // editor was shown.
  auto parametros = consulta(QStringLiteral("SELECT DESCONTO_ABATIMENTO_BOLETO FROM ZORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
                             {{"CODIGO_EMPRESA", fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()}});
  // A company without a parameter row counts as 0, which leaves the document value option off.
  const int descontoAbatimentoBoleto = parametros->isEmpty() ? 0 : parametros->field(0).asInteger();
  if (TF_Titulo_Receber_Novo_Detalhe* ed = editor())
    ed->descontoAbatimentoBoleto = descontoAbatimentoBoleto;
  Q_TituloReceberGerado.close();
  Q_TituloReceberGerado.paramByName(QStringLiteral("sequencial_titulo_receber")).setValue(fonte().fieldByName(QStringLiteral("CHAVE")).value());
  Q_TituloReceberGerado.open();
  // Without a created title there is nothing to print, and the readings below need a row.
  if (Q_TituloReceberGerado.isEmpty())
    return;
  auto g = [this](const char* c) -> zorda::data::Field& { return Q_TituloReceberGerado.fieldByName(QLatin1String(c)); };
  const double titulo = g("SEQUENCIAL_TITULO_RECEBER").asFloat();
  Q_VerificaBoleto.close();
  Q_VerificaBoleto.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
  Q_VerificaBoleto.open();
  const QString remessa = TipoParametrizacao(titulo);
  if (!Q_VerificaBoleto.isEmpty()) {
    if (remessa != u"PM" && remessa != u"PA") {
      auto* f = zorda::ui::create<zorda::receivables::TF_eDocImpressaoBoleto>(this);
      struct Libera {
        zorda::receivables::TF_eDocImpressaoBoleto* f;
        ~Libera() { f->Free(); }
      } libera{f};
      // The company is set first, since the print call takes only the title and a flag.
      f->Empresa = fonte().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
      f->ImprimeBoletoGerado(titulo, true);
      return;
    }
    // The registration path's queries are the print dialog's, opened for the created title with the
    // original value and today's date.
    auto* d = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
    struct Libera {
      TForm* f;
      ~Libera() { f->Free(); }
    } libera{d};
    // Title, base date and value option are set before the dialog's queries open. This dialog is
    // never shown; it only lends its queries.
    d->SequencialTitulo = titulo;
    d->edtDataBase->setDate(QDate::currentDate());
    d->rdgValorDocumento->setItemIndex(0);
    d->Q_ParametrosPlugBoleto.close();
    d->Q_ParametrosPlugBoleto.open();
    d->Q_Obs_Banco.close();
    d->Q_Obs_Banco.open();
    zorda::receivables::IncluirBoletosPlugBoleto(d->Q_ParametrosPlugBoleto, &d->Q_Obs_Banco, nullptr);
    // Opened only after the inclusion, so that it reads the data as that call left it, and then
    // passed on for printing.
    d->Q_SolicitaPlugBoleto.close();
    d->Q_SolicitaPlugBoleto.open();
    zorda::receivables::ImprimirLoteBoletosPlugBoleto(d->Q_SolicitaPlugBoleto, QStringLiteral("Print"), nullptr, QString());
    return;
  }
  auto* d = zorda::ui::create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
  // The global points to this dialog only while it is in use. The guard below clears it before
  // freeing the form, and only if it still points to this one, so a later dialog's pointer is not
  // lost.
  F_Titulo_Receber_Novo_Detalhe_Boleto = d;
  struct Libera {
    TF_Titulo_Receber_Novo_Detalhe_Boleto* f;
    ~Libera() {
      if (F_Titulo_Receber_Novo_Detalhe_Boleto.get() == f)
        F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
      f->Free();
    }
  } libera{d};
  // The correspondent account takes precedence here too, as it does when FormShow fills the
  // account.
  const double conta = g("SEQ_CONTA_CORRESPONDENTE").isNull() ? g("SEQUENCIAL_CONTA_CORRENTE").asFloat() : g("SEQ_CONTA_CORRESPONDENTE").asFloat();
  // An account and species that fail this check end the print here; the guard still clears the
  // global and frees the dialog.
  if (!BoletoHomologado(g("NUMERO_CONTA").asString(), true, conta, g("ID_ESPECIE_COBRANCA").asFloat()))
    return;
  d->setSequencialTitulo(titulo);
  // The user may choose the document value only when the parameter read above is exactly 1.
  d->habilitaOpcaoValorDocumento(descontoAbatimentoBoleto == 1);
  d->ShowModal();
}

// Read-only view of the created title, one row per column. It keeps no values of its own: the
// texts are bound to the caller's data source, which has to outlive the form.
TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(TComponent* owner, zorda::data::DataSource* ds)
    : TForm(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza")) {
  setCaption(texto("Detalhes Título Receber"));
  auto* lay = new QGridLayout(this);
  // Each pair is a column of the created-title query and its caption. The column name also builds
  // the names of the two controls, so a column can appear only once without repeating a name.
  const std::pair<const char*, const char*> linhas[] = {
      {"SEQUENCIAL_TITULO_RECEBER", "Chave"}, {"CODIGO_EMPRESA_LOCAL", "Empresa Local"}, {"CODIGO_EMPRESA", "Empresa"},
      {"ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Número"}, {"CLIENTE", "Cliente"}, {"EMPENHO", "Conta"},
      {"ESPECIE_COBRANCA", "Espécie Cobrança"}, {"BANCO", "Banco"}, {"CONTA_CORRENTE", "Conta Corrente"}, {"CODIGO_INDICE", "Moeda"},
      {"DATA_EMISSAO", "Emissão"}, {"DATA_VENCIMENTO_ORIGINAL", "Vencimento Original"}, {"DATA_VENCIMENTO", "Vencimento"},
      {"VALOR", "Valor"}, {"MULTA", "Multa"}, {"MORA_DIARIA", "Mora Diária"}, {"DESCONTO", "Desconto"}, {"ABATIMENTO", "Abatimento"},
      {"VALOR_ATUALIZADO", "Valor Atualizado"}, {"NUMERO_TITULO_BANCO", "Nosso Número"}, {"DESC_OBSERVACAO", "Observação"}};
  int i = 0;
  for (const auto& [campo, legenda] : linhas) {
    lay->addWidget(new TLabel(this, this, QStringLiteral("lbl") + QString::fromLatin1(campo), texto(legenda)), i, 0);
    auto* t = new TDBText(this, this, QStringLiteral("txt") + QString::fromLatin1(campo));
    t->setDataSource(ds);
    // The binding goes by column name, so a new line in the table needs the same column in the
    // query.
    t->setDataField(QString::fromLatin1(campo));
    lay->addWidget(t, i++, 1);
    campos << t;
  }
}

}  // namespace zorda::finance::receivables
