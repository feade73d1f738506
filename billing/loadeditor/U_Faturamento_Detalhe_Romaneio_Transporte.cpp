// The load editor's "Transporte" tab (a carrier that issues the MDF-e): the cargo type, the
// predominant product with its NCM and GTIN, and the postal codes of the trip, with their lookups and
// checks, and the defaults the billing screen's parameters give them (PreencheDadosTransporte).
#include "billing/loadeditor/U_Faturamento_Detalhe_Romaneio.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::billing {

using zorda::data::DataSetState;
using zorda::framework::novaQuery;

namespace {

// The product's GTIN: its material's bar code; else its smallest code of a homologated range of the
// company; else the smallest code of its box.
const char* const kGtin = R"(SELECT G.CODIGO FROM (
SELECT 1 ORDEM, TRIM(M.CODIGO_BARRA) CODIGO
  FROM ZORDA_VEN.PRODUTO PR, ZORDA_MAT.MATERIAL M
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO AND M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
   AND M.TIPO_MATERIAL = 'M' AND NVL(M.PADRAO_CODIGO_BARRA, ' ') <> 'UI' AND M.CODIGO_BARRA IS NOT NULL
UNION ALL
SELECT 2, MIN(TRIM(PE.EAN))
  FROM ZORDA_VEN.PRODUTO PR, ZORDA_VEN.PRODUTO_EAN PE, ZORDA_MAT.EAN_HOMOLOGADO H
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO AND PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
   AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PE.NATUREZA = 'P' AND NVL(PE.PADRAO, ' ') <> 'UI'
   AND H.CODIGO_EMPRESA = PE.CODIGO_EMPRESA
   AND LENGTH(TRIM(PE.EAN)) = TO_NUMBER(H.PADRAO)
   AND SUBSTR(TRIM(PE.EAN), 1, TO_NUMBER(H.PADRAO) - 1)
       BETWEEN H.CONTRATO || LPAD(TO_CHAR(H.FAIXA_INICIAL), TO_NUMBER(H.PADRAO) - 1 - LENGTH(H.CONTRATO), '0')
           AND H.CONTRATO || LPAD(TO_CHAR(H.FAIXA_FINAL), TO_NUMBER(H.PADRAO) - 1 - LENGTH(H.CONTRATO), '0')
UNION ALL
SELECT 3, MIN(TRIM(PE.EAN))
  FROM ZORDA_VEN.PRODUTO PR, ZORDA_VEN.PRODUTO_EAN PE
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO AND PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO
   AND PE.CODIGO_EMPRESA = :CODIGO_EMPRESA AND PE.NATUREZA = 'M' AND NVL(PE.PADRAO, ' ') <> 'UI') G
 WHERE G.CODIGO IS NOT NULL
 ORDER BY G.ORDEM)";

// Null, empty text and text of blanks alone count as empty. A zero does not: its text is "0".
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

}  // namespace

// Creates an edit owned by dono and placed on painel. When fonte is null the edit gets just its
// field name, and shows no data until a source is set.
TDBEdit* CamposDoRomaneio::edit(const char* nome, const char* campo) const {
  auto* e = new TDBEdit(dono, painel, QLatin1String(nome));
  if (fonte)
    e->setDataSource(fonte);
  e->setDataField(QLatin1String(campo));
  return e;
}

// The caption is read as UTF-8 so that accents in the source text survive; the component name is
// plain ASCII, for which Latin-1 is enough.
TLabel* CamposDoRomaneio::rotulo(const char* nome, const char* texto) const {
  return new TLabel(dono, painel, QLatin1String(nome), QString::fromUtf8(texto));
}

// Creates the tab's controls and connects their events. The cargo type query gets its SQL here but
// is not opened; abreTiposCarga() does that when the list is first needed.
void TF_Faturamento_Detalhe_Romaneio::buildTransporte() {
  Q_TipoCarga.sql().setText(QStringLiteral("SELECT \"Código\" CODIGO, \"Descrição\" DESCRICAO FROM ZORDA_FIS.V_TIPO_CARGA ORDER BY 1"));
  auto* raiz = new QVBoxLayout(tbsTransporte);
  pgcTransporte = new TPageControl(this, tbsTransporte, QStringLiteral("pgcTransporte"));
  raiz->addWidget(pgcTransporte);
  tbsProdutoPredominante =
      new TTabSheet(this, pgcTransporte, QStringLiteral("tbsProdutoPredominante"), QStringLiteral("Produto Predominante"));
  auto* g = new QGridLayout(tbsProdutoPredominante);
  // Just the owner and the panel are given, so fonte keeps its default; the combo box below is
  // tied to the same source as the edits.
  const CamposDoRomaneio campos{this, tbsProdutoPredominante};
  auto edit = [&campos](const char* nome, const char* campo) { return campos.edit(nome, campo); };
  auto rotulo = [&campos](const char* nome, const char* texto) { return campos.rotulo(nome, texto); };
  auto botao = [this](const char* nome) { return new TSpeedButton(this, tbsProdutoPredominante, QLatin1String(nome), QStringLiteral("...")); };
  g->addWidget(rotulo("lblTipoCarga", "Tipo Carga"), 0, 0);
  cmbTipoCarga = new TDBLookupComboBox(this, tbsProdutoPredominante, QStringLiteral("cmbTipoCarga"));
  cmbTipoCarga->setListSource(&DS_TipoCarga);
  cmbTipoCarga->KeyField = QStringLiteral("CODIGO");
  cmbTipoCarga->ListField = QStringLiteral("DESCRICAO");
  if (campos.fonte)
    cmbTipoCarga->setDataSource(campos.fonte);
  cmbTipoCarga->setDataField(QStringLiteral("TIPO_CARGA"));
  g->addWidget(cmbTipoCarga, 0, 1, 1, 3);
  g->addWidget(rotulo("lblProdPredominante", "Produto"), 1, 0);
  DBEProdPredominante = edit("DBEProdPredominante", "CODIGO_PRODUTO");
  btnProdPredominante = botao("btnProdPredominante");
  DBEDescProduto = edit("DBEDescProduto", "DESC_PRODUTO");
  // The description follows from the product code and is filled by the code's exit, so it cannot
  // be typed.
  DBEDescProduto->setReadOnly(true);
  g->addWidget(DBEProdPredominante, 1, 1);
  g->addWidget(btnProdPredominante, 1, 2);
  g->addWidget(DBEDescProduto, 1, 3);
  g->addWidget(rotulo("lblTituloNCM", "NCM"), 2, 0);
  // The dash stands for "no product" and is put back when a code is not found.
  lblNCM = rotulo("lblNCM", "-");
  g->addWidget(lblNCM, 2, 1);
  g->addWidget(rotulo("lblTituloGTIN", "GTIN"), 2, 2);
  lblGTIN = rotulo("lblGTIN", "");
  g->addWidget(lblGTIN, 2, 3);
  g->addWidget(rotulo("lblCepInicial", "CEP Inicial"), 3, 0);
  DBECepInicial = edit("DBECepInicial", "CEP_INICIAL");
  btnCepInicial = botao("btnCepInicial");
  g->addWidget(DBECepInicial, 3, 1);
  g->addWidget(btnCepInicial, 3, 2);
  g->addWidget(rotulo("lblCepFinal", "CEP Final"), 4, 0);
  DBECepFinal = edit("DBECepFinal", "CEP_FINAL");
  btnCepFinal = botao("btnCepFinal");
  g->addWidget(DBECepFinal, 4, 1);
  g->addWidget(btnCepFinal, 4, 2);
  g->setRowStretch(5, 1);

  // These exits hold the checks. The lookups call them directly too, so typed and chosen values
  // pass the same tests.
  DBEProdPredominante->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit);
  DBECepInicial->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBECepInicialExit);
  DBECepFinal->OnExit = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::DBECepFinalExit);
  btnProdPredominante->OnClick = bindHandler(this, &TF_Faturamento_Detalhe_Romaneio::btnProdPredominanteClick);
  btnCepInicial->OnClick = [this](TComponent*) { pesquisaCep(DBECepInicial); };
  btnCepFinal->OnClick = [this](TComponent*) { pesquisaCep(DBECepFinal); };
  // F3 presses the button beside the field, as in the header's lookups.
  const std::pair<TDBEdit*, TSpeedButton*> pares[] = {
      {DBEProdPredominante, btnProdPredominante}, {DBECepInicial, btnCepInicial}, {DBECepFinal, btnCepFinal}};
  for (const auto& [e, b] : pares) {
    TSpeedButton* botaoF3 = b;
    e->OnKeyDown = [botaoF3](TComponent*, int& key, Qt::KeyboardModifiers) {
      if (key == VK_F3) {
        key = 0;
        botaoF3->Click();
      }
    };
  }
}

// Opens the list once and keeps it, so repeated calls cost nothing. The combo box is refreshed
// after the opening because it was built while the query had no rows.
void TF_Faturamento_Detalhe_Romaneio::abreTiposCarga() {
  if (Q_TipoCarga.isActive())
    return;
  Q_TipoCarga.open();
  cmbTipoCarga->refreshList();
}

// Goes from the product to its fiscal classification and from there to the NCM code. The result is
// an empty string when either step finds nothing.
QString TF_Faturamento_Detalhe_Romaneio::RetornaNCMProduto(double CodigoProduto) {
  // MAX without GROUP BY returns one row even for an unknown product, and NVL turns its null into
  // 0, so the field can be read without testing for an empty result.
  auto q = novaQuery(QStringLiteral("SELECT NVL(MAX(PR.ID_CLASSIFICACAO_FISCAL), 0) FROM ZORDA_VEN.PRODUTO PR WHERE PR.CODIGO_PRODUTO = :C"));
  q->paramByName(QStringLiteral("C")).setAsFloat(CodigoProduto);
  q->open();
  const double classificacao = q->field(0).asFloat();
  if (classificacao <= 0)
    return QString();
  auto ncm = novaQuery(QStringLiteral("SELECT CODIGO_NCM FROM ZORDA_FIS.CLASSIFICACAO_FISCAL WHERE ID_CLASSIFICACAO_FISCAL = :I"));
  ncm->paramByName(QStringLiteral("I")).setAsFloat(classificacao);
  ncm->open();
  return ncm->isEmpty() ? QString() : ncm->field(0).asString();
}

// Takes the first row of the ranked candidates, or an empty string if there is none. The two MIN
// branches return a null row when nothing matches, which the outer IS NOT NULL removes so that it
// cannot hide a code of lower rank.
QString TF_Faturamento_Detalhe_Romaneio::RetornaGTINProduto(double CodigoProduto, double CodigoEmpresa) {
  // The homologated range is compared without the code's last digit. With PADRAO 13, CONTRATO
  // 1234567 and FAIXA_INICIAL 1, the start is padded to 13 - 1 - 7 = 5 digits, giving
  // 123456700001, and is held against the first 12 digits of the EAN. All parts are text, so the
  // padding is what makes BETWEEN order them as numbers.
  auto q = novaQuery(QString::fromUtf8(kGtin));
  q->paramByName(QStringLiteral("CODIGO_PRODUTO")).setAsFloat(CodigoProduto);
  q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
  q->open();
  return q->isEmpty() ? QString() : q->field(0).asString();
}

// Looks the code up and fills what depends on it. The lookup button and PreencheDadosTransporte()
// call it as well, so its Abort() also ends whatever they had still to do.
void TF_Faturamento_Detalhe_Romaneio::DBEProdPredominanteExit(TComponent*) {
  if (vazio(campo("CODIGO_PRODUTO").value()))
    return;
  auto q = novaQuery(QStringLiteral("SELECT DESCRICAO, SEQUENCIAL_PRODUTO FROM ZORDA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C"));
  q->paramByName(QStringLiteral("C")).setAsFloat(numero("CODIGO_PRODUTO"));
  q->open();
  // Both outcomes below write to the row, so a browsing row has to enter edit state first.
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Produto não encontrado. Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    campo("CODIGO_PRODUTO").clear();
    campo("DESC_PRODUTO").clear();
    lblNCM->setText(QStringLiteral("-"));
    lblGTIN->setText(QString());
    // The exit can run from code while the tab is hidden, and a control that is hidden or disabled
    // cannot take the focus.
    if (DBEProdPredominante->isVisible() && DBEProdPredominante->isEnabled())
      DBEProdPredominante->setFocus();
    // Ends the exit with the fields already cleared, so neither the description nor the labels of
    // the previous product remain beside an invalid code.
    Abort();
  }
  campo("DESC_PRODUTO").setValue(q->field(0).value());
  // The row keeps the product's internal key next to the code the user sees; both must change
  // together.
  campo("SQ_PRODUTO_PREDOMINANTE").setValue(q->field(1).value());
  mostraNcmGtin();
}

// The predominant product's NCM and GTIN (the billing screen's company).
void TF_Faturamento_Detalhe_Romaneio::mostraNcmGtin() {
  // The two labels are plain texts, not bound to the row, so they have to be set again whenever
  // the product changes.
  const double produto = numero("CODIGO_PRODUTO");
  lblNCM->setText(RetornaNCMProduto(produto));
  lblGTIN->setText(RetornaGTINProduto(produto, faturamento().CodigoEmpresaLista()));
}

void TF_Faturamento_Detalhe_Romaneio::btnProdPredominanteClick(TComponent*) {
  const QVariant escolhido = zorda::framework::F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\", SEQUENCIAL_PRODUTO FROM ZORDA_VEN.PRODUTO"), 1, 2, 3,
      zorda::framework::pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  // The dialog returns the product code; the key is then read by that code, and the exit sets it
  // again from its own query when the product is found.
  campo("CODIGO_PRODUTO").setValue(escolhido);
  auto q = novaQuery(QStringLiteral("SELECT SEQUENCIAL_PRODUTO FROM ZORDA_VEN.PRODUTO WHERE CODIGO_PRODUTO = :C"));
  q->paramByName(QStringLiteral("C")).setValue(escolhido);
  q->open();
  campo("SQ_PRODUTO_PREDOMINANTE").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
  // Choosing in the dialog does not leave the field, so the exit is called by hand to fill the
  // description, NCM and GTIN.
  DBEProdPredominanteExit(DBEProdPredominante);
}

// Shared check of both postal codes. The text is compared as it stands apart from outer blanks, so
// 12345-678 does not match a row stored as 12345678. An empty field passes, as the code is not
// required here.
void TF_Faturamento_Detalhe_Romaneio::cepExit(TDBEdit* edit) {
  const QVariant cep = edit->Field()->value();
  if (vazio(cep))
    return;
  auto q = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CEP WHERE CEP = :C"));
  q->paramByName(QStringLiteral("C")).setAsString(cep.toString().trimmed());
  q->open();
  if (q->field(0).asFloat() > 0)
    return;
  MessageDlg(QStringLiteral("CEP Inexistente. Por Favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  // Only a rejected code changes the row; a valid one returns above and leaves the row's state
  // alone.
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  edit->Field()->clear();
  if (edit->isVisible() && edit->isEnabled())
    edit->setFocus();
  Abort();
}
void TF_Faturamento_Detalhe_Romaneio::DBECepInicialExit(TComponent*) { cepExit(DBECepInicial); }
void TF_Faturamento_Detalhe_Romaneio::DBECepFinalExit(TComponent*) { cepExit(DBECepFinal); }

// Puts the chosen code into the given field and sends it through the same check as a typed one. A
// cancelled dialog changes nothing.
void TF_Faturamento_Detalhe_Romaneio::pesquisaCep(TDBEdit* edit) {
  const QVariant escolhido = zorda::framework::F_PesquisaGlobal5->Open(
      QStringLiteral("SELECT CEP \"CEP\", LOGRADOURO \"Logradouro\" FROM ZORDA_FIN.CEP"), 1, 2, 3, zorda::framework::pgWordSearch);
  if (escolhido.isNull() || !escolhido.isValid())
    return;
  if (romaneio().state() == DataSetState::Browse)
    romaneio().edit();
  edit->Field()->setValue(escolhido);
  cepExit(edit);
}

// Defaults of the transport data from the billing screen's parameters; a value already there stays.
void TF_Faturamento_Detalhe_Romaneio::PreencheDadosTransporte() {
  TF_Faturamento& fat = faturamento();
  // Without an open parameter query holding a row there are no defaults to apply.
  if (!fat.Q_Parametros.isActive() || fat.Q_Parametros.isEmpty())
    return;
  auto parametro = [&fat](const char* nome) { return fat.Q_Parametros.fieldByName(QLatin1String(nome)).value(); };
  // Called just before each write, so a load that needs no default is not put into edit state.
  auto edita = [this] {
    if (romaneio().state() == DataSetState::Browse)
      romaneio().edit();
  };
  // 1.
  if (!vazio(parametro("TIPO_CARGA")) && vazio(campo("TIPO_CARGA").value())) {
    // The list is opened before the value is set, so the combo box has the description to show for
    // it.
    abreTiposCarga();
    edita();
    campo("TIPO_CARGA").setValue(parametro("TIPO_CARGA"));
  }
  // 2.
  if (!vazio(parametro("SEQ_PRODUTO_PREDOMINANTE")) && vazio(campo("CODIGO_PRODUTO").value())) {
    // The parameter stores the product's internal key while the field holds its code, so the key
    // is translated first.
    auto q = novaQuery(QStringLiteral("SELECT CODIGO_PRODUTO FROM ZORDA_VEN.PRODUTO WHERE SEQUENCIAL_PRODUTO = :S"));
    q->paramByName(QStringLiteral("S")).setValue(parametro("SEQ_PRODUTO_PREDOMINANTE"));
    q->open();
    edita();
    // A key without a product gives a null code, on which the exit below returns at once.
    campo("CODIGO_PRODUTO").setValue(q->isEmpty() ? QVariant() : q->field(0).value());
    campo("SQ_PRODUTO_PREDOMINANTE").setValue(parametro("SEQ_PRODUTO_PREDOMINANTE"));
    DBEProdPredominanteExit(DBEProdPredominante);
  }
  // 3.
  if (parametro("PREENCHER_CEP_AUTOMATICAMENTE").toDouble() == 1) {
    // findField gives null when the load query has no such column, and the step is then skipped
    // instead of failing.
    if (zorda::data::Field* origem = romaneio().findField(QStringLiteral("PRODUTO_PREDOMINANTE_CEP"));
        origem && !vazio(origem->value()) && vazio(campo("CEP_INICIAL").value())) {
      edita();
      campo("CEP_INICIAL").setValue(origem->value());
    }
    // The final code is handled apart from the initial one, so either can be filled while the
    // other stays.
    if (vazio(campo("CEP_FINAL").value())) {
      // Takes the customer of the first order by loading position, ties going to the lower order
      // number. Orders 500, 510 and 505 at positions 2, 1 and 1 give the postal code of order 505.
      auto q = novaQuery(QStringLiteral("SELECT C.CEP FROM ZORDA_VEN.PEDIDO P, ZORDA_FIN.CLIENTE C"
                                        " WHERE P.SEQUENCIAL_ROMANEIO = :R AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"
                                        " ORDER BY P.ORDEM_CARREGAMENTO, P.SEQUENCIAL_PEDIDO"));
      q->paramByName(QStringLiteral("R")).setAsFloat(numero("SEQUENCIAL_ROMANEIO"));
      q->open();
      // Only that first order is considered; if its customer has no postal code, CEP_FINAL stays
      // empty.
      if (!q->isEmpty() && !vazio(q->field(0).value())) {
        edita();
        campo("CEP_FINAL").setValue(q->field(0).value());
      }
    }
  }
}

}  // namespace zorda::billing
