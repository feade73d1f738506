// "Frete" sub-page "Fechamento Frete de Venda": how a company closes the freight of its sales loads
// (trip category, the expense types of monitoring, unloading, delivery fee and freight complement,
// the logistics e-mail template, and the planned-versus-realised freight rules).

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;

namespace {
// Search operators handed to F_PesquisaGlobalXE->Open as the starting choice. Of the lookups set
// up here, the e-mail template is the one that starts with kIniciado; the others start with
// kFinalizado.
constexpr int kIniciado = 1, kFinalizado = 2;

// Treats a null value and an invalid QVariant alike. The lookups and RetornaValor are both tested
// with it, so "nothing chosen" and "nothing found" take the same path.
bool semValor(const QVariant& v) { return v.isNull() || !v.isValid(); }

// Guards setFocus in handlers that may run while the edit is disabled or its page is hidden.
bool podeFocar(QWidget* w) { return w->isEnabled() && w->isVisible(); }

// Shared by the unloading and delivery-fee lookups. Its filter on 'C' has to agree with the test
// in DespesaCreditoExit; otherwise the user could pick an expense type that the exit then refuses.
const QString kDespesasCredito = QStringLiteral(
    "SELECT T.CODIGO_DESPESA \"Código\", T.DESCRICAO \"Descrição\" FROM ZORDA_FRO.TIPO_DESPESA T WHERE T.TIPO_DESPESA = 'C' ORDER BY T.CODIGO_DESPESA");
}  // namespace

// Builds the page in three passes: first the controls, then the lookups, then the exit and click
// handlers. The order matters because codigoComNome fills the edit and button members by
// reference, and the later passes dereference them.
void TF_ParametrosVendaDetalhe::montaFechamentoFrete(DataSource* ds) {
  auto* layout = new QVBoxLayout(TabSheet6);
  PageControl10 = new TPageControl(this, TabSheet6, QStringLiteral("PageControl10"));
  layout->addWidget(PageControl10, 1);
  // PageControl10 must already exist, because montaFreteCtrc creates its own tabs inside it.
  // Calling it before tabFechamentoFreteVenda is created also places those tabs ahead of this one.
  montaFreteCtrc(ds);
  tabFechamentoFreteVenda = new TTabSheet(this, PageControl10, QStringLiteral("tabFechamentoFreteVenda"), QStringLiteral("Fechamento Frete de Venda"));
  QWidget* p = tabFechamentoFreteVenda;
  new QVBoxLayout(p);
  codigoComNome(p, "Categoria Viagem", "DBEdit36", "CODIGO_CATEGORIA_VIAGEM", "SpeedButton21", "DESC_CATEGORIA_VIAGEM", ds, DBEdit36, SpeedButton21);
  codigoComNome(p, "Despesa  Monitoramento", "DBEdit75", "CODIGO_DESPESA", "B_TIPO_DESPESA", "DESCRICAO_DESPESA", ds, DBEdit75, B_TIPO_DESPESA);
  codigoComNome(p, "Despesa Descarga", "edtDespesaDescarga", "CODIGO_DESPESA_DESCARGA", "btnDespesaDescarga", "DESCRICAO_DESPESA_DESCARGA", ds,
                edtDespesaDescarga, btnDespesaDescarga);
  codigoComNome(p, "Auto Texto E-mail", "edtAutoTextoEmail", "ID_AUTO_TEXTO_LOGISTICA", "SpB_AutoTextoEmail", "DESC_AUTO_TEXTO_EMAIL", ds,
                edtAutoTextoEmail, SpB_AutoTextoEmail);
  DBCheckBox20 = caixa(p, QStringLiteral("DBCheckBox20"), QStringLiteral("FRETE_RPA"), QStringLiteral("Fechamento com RPA"), ds);
  DBCheckBox49 = caixa(p, QStringLiteral("DBCheckBox49"), QStringLiteral("PESO_BRUTO_NOTA_FRETE"),
                       QString::fromUtf8("Utiliza peso bruto da nota no cálculo do frete"), ds);
  cbValidarRecebimentoCanhotoFrete = caixa(p, QStringLiteral("cbValidarRecebimentoCanhotoFrete"), QStringLiteral("VALIDA_CANHOTO_FRETE"),
                                           QStringLiteral("Validar Recebimento de Canhoto no Fechamento do Frete"), ds);
  ckbCalcularTaxaEntregaSetor = caixa(p, QStringLiteral("ckbCalcularTaxaEntregaSetor"), QStringLiteral("TAXA_ENTREGA_SETOR"),
                                      QStringLiteral("Calcular Taxa Entrega por Setor"), ds);
  codigoComNome(p, "Despesa Taxa Entrega", "edtDespesaTaxaEntrega", "CODIGO_DESPESA_TAXA_ENTREGA", "btnDespesaTaxaEntrega",
                "DESCRICAO_DESPESA_TAXA_ENTREGA", ds, edtDespesaTaxaEntrega, btnDespesaTaxaEntrega);
  CkB_ValidarFretePrevRealizado = caixa(p, QStringLiteral("CkB_ValidarFretePrevRealizado"), QStringLiteral("VALIDAR_FRETE_PREV_REALIZADO"),
                                        QString::fromUtf8("Validar Valor Frete Previsto x Frete Realizado (CT-e´s)"), ds);
  codigoComNome(p, "Categoria de Entrada", "Edt_CategoriaEntradaFrete", "CATEGORIA_ENTRADA_FRETE", "SpB_CategoriaEntradaFrete",
                "DESCRICAO_CATEGORIA_FRETE", ds, Edt_CategoriaEntradaFrete, SpB_CategoriaEntradaFrete);
  new TLabel(this, p, QStringLiteral("lblCategoriaEntradaFrete"),
             QString::fromUtf8("Os Títulos a Pagar referentes ao CT-e´s lançados na categoria acima ficarão pendentes até a efetivação do "
                               "fechamento do frete"));
  codigoComNome(p, "Tipo Despesa Complemento", "Edit_TipoDespesaComplemento", "CODIGO_DESPESA_FRETE", "SpB_TipoDespesaComplemento",
                "DESCRICAO_DESPESA_FRETE", ds, Edit_TipoDespesaComplemento, SpB_TipoDespesaComplemento);
  CkB_AprovarFreteDivergente = caixa(p, QStringLiteral("CkB_AprovarFreteDivergente"), QStringLiteral("APROVAR_FRETE_DIVERGENTE"),
                                     QStringLiteral("Enviar para aprovação caso relizado seja maior que o previsto"), ds);
  fecha(p);
  // The captions the save checks quote: the labels before the entry-category and complement edits.
  for (auto [edit, nome] : {std::pair{Edt_CategoriaEntradaFrete, "Lbl_CategoriaEntrada"}, std::pair{Edit_TipoDespesaComplemento, "Lbl_TipoDespesaComplemento"}})
    if (auto* l = edit->parentWidget()->findChild<TLabel*>(QString(), Qt::FindDirectChildrenOnly))
      l->setName(QLatin1String(nome));
  // These two description texts are found by name: "txt_" followed by the description column given
  // to codigoComNome above. If a column is renamed there, the name here must change too, or
  // findChild returns null and the enabling code skips the control.
  txtCategoriaEntradaFrete = findChild<TDBText*>(QStringLiteral("txt_DESCRICAO_CATEGORIA_FRETE"));
  txtTipoDespesaComplemento = findChild<TDBText*>(QStringLiteral("txt_DESCRICAO_DESPESA_FRETE"));
  // Off at design time until the planned-versus-realised rule runs.
  for (QWidget* w : std::initializer_list<QWidget*>{Edt_CategoriaEntradaFrete, SpB_CategoriaEntradaFrete, txtCategoriaEntradaFrete,
                                                    Edit_TipoDespesaComplemento, SpB_TipoDespesaComplemento, txtTipoDespesaComplemento,
                                                    CkB_AprovarFreteDivergente})
    if (w)
      w->setEnabled(false);

  // The lookups: the choice is written and the edit's exit runs on it.
  auto pesquisa = [this](TDBEdit* edit, TSpeedButton* botao, QString consulta, int operador, bool soHabilitado, bool focaSePuder) {
    // The closure copies the query and flags, since it outlives this method. With soHabilitado
    // set, a click is ignored while the button is disabled, which also covers a click raised by
    // F3.
    botao->OnClick = [=, this](TComponent*) {
      if (soHabilitado && !botao->isEnabled())
        return;
      // Without focaSePuder the focus call is unconditional; with it, an edit that is disabled or
      // hidden is left alone and the lookup still opens.
      if (!focaSePuder || podeFocar(edit))
        edit->setFocus();
      // A cancelled or empty choice comes back without a value and leaves the row untouched, so
      // the row is put into edit mode only after a real choice.
      const QVariant escolha = F_PesquisaGlobalXE->Open(consulta, 1, 2, operador, pgWordSearch);
      if (semValor(escolha))
        return;
      if (!linhaEmEdicao())
        linha().edit();
      // The choice goes to the column bound to the edit, not to the edit's text. OnExit is then
      // called by hand, so a picked code gets the same validation and description as a typed one.
      // It is read at click time, which is why the exits can be assigned further down.
      linha().fieldByName(edit->DataField()).setAsString(escolha.toString());
      if (edit->OnExit)
        edit->OnExit(edit);
    };
    // F3 goes through the button's own click, so keyboard and mouse share one path and the same
    // conditions.
    edit->OnKeyDown = [botao](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3)
        botao->Click();
    };
  };
  pesquisa(DBEdit36, SpeedButton21,
           QStringLiteral("SELECT /*PRG#4512*/ codigo \"Código\", descricao \"Categoria\" FROM zorda_fro.categoria_viagem"), kFinalizado, false, false);
  pesquisa(DBEdit75, B_TIPO_DESPESA,
           QStringLiteral("SELECT /*PRG#4512*/ codigo_despesa \"Código\", descricao \"Descrição\" FROM zorda_fro.tipo_despesa"), kFinalizado, false,
           false);
  pesquisa(edtDespesaDescarga, btnDespesaDescarga, kDespesasCredito, kFinalizado, false, true);
  pesquisa(edtDespesaTaxaEntrega, btnDespesaTaxaEntrega, kDespesasCredito, kFinalizado, false, true);
  // Only templates of notification process 5 are listed. The exit of edtAutoTextoEmail compares
  // with the same 5, so the two must be changed together.
  pesquisa(edtAutoTextoEmail, SpB_AutoTextoEmail,
           QStringLiteral("SELECT A.ID_AUTO_TEXTO \"Código\", A.NOME \"Descrição\", A.ASSUNTO \"Assunto\" FROM ZORDA.AUTO_TEXTO A "
                          "WHERE A.ID_PROCESSO_NOTIFICACAO = 5 ORDER BY A.ID_AUTO_TEXTO"),
           kIniciado, true, true);
  pesquisa(Edt_CategoriaEntradaFrete, SpB_CategoriaEntradaFrete,
           QStringLiteral("SELECT C.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\", C.DESCRICAO \"Descrição\" FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C "
                          "WHERE C.ATIVA = 1 ORDER BY C.DESCRICAO"),
           kFinalizado, false, true);
  // Unlike kDespesasCredito, this list has no filter on TIPO_DESPESA; the matching exit does not
  // test the type either.
  pesquisa(Edit_TipoDespesaComplemento, SpB_TipoDespesaComplemento,
           QStringLiteral("SELECT T.CODIGO_DESPESA \"Código\", T.DESCRICAO \"Descrição\" FROM ZORDA_FRO.TIPO_DESPESA T ORDER BY T.CODIGO_DESPESA"),
           kFinalizado, false, true);

  // The exits.
  auto coluna = [this](const char* c) -> zorda::data::Field& { return linha().fieldByName(QLatin1String(c)); };
  // A missing value becomes a cleared field, so a description left from an earlier code does not
  // survive a lookup that finds nothing.
  auto escreve = [](zorda::data::Field& f, const QVariant& v) { semValor(v) ? f.clear() : f.setValue(v); };
  // Warns, returns the focus to the edit when it can take it, and ends in abortSilently. The exits
  // rely on that call not returning: the lines after a refusal read the query result as if the
  // record had been found. Fields must therefore be cleared before calling this.
  auto recusa = [](TDBEdit* e, const QString& mensagem) {
    MessageDlg(mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    if (podeFocar(e))
      e->setFocus();
    zorda::data::abortSilently();
  };
  // Pushes the typed text into the bound field before reading it, so that the edit and the row
  // agree. The push is skipped when there is no active dataset behind the edit.
  auto texto = [](TDBEdit* e) {
    if (e->DataSource() && e->DataSource()->dataSet() && e->DataSource()->dataSet()->isActive())
      e->UpdateRecord();
    return e->Text().trimmed();
  };
  // An unknown category code is not refused here: RetornaValor yields no value and escreve clears
  // the description.
  DBEdit36->OnExit = [=, this](TComponent*) {
    if (!linhaEmEdicao())
      return;
    const QString c = texto(DBEdit36);
    if (c.isEmpty())
      return;
    escreve(coluna("DESC_CATEGORIA_VIAGEM"),
            RetornaValor(QStringLiteral("ZORDA_FRO.CATEGORIA_VIAGEM"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO"), QString(), c));
  };
  // Fills two columns from the typed code: the description and SEQUENCIAL_TIPO_DESPESA. Each comes
  // from its own RetornaValor call, and a code that is not found clears both without a warning.
  DBEdit75->OnExit = [=, this](TComponent*) {
    if (!linhaEmEdicao())
      return;
    const QString c = texto(DBEdit75);
    auto valor = [&](const char* campo) {
      return RetornaValor(QStringLiteral("ZORDA_FRO.TIPO_DESPESA"), QLatin1String(campo), QStringLiteral("CODIGO_DESPESA"), QString(), c);
    };
    escreve(coluna("DESCRICAO_DESPESA"), valor("DESCRICAO"));
    escreve(coluna("SEQUENCIAL_TIPO_DESPESA"), valor("SEQUENCIAL_TIPO_DESPESA"));
  };
  edtDespesaDescarga->OnExit = [this](TComponent*) {
    DespesaCreditoExit(edtDespesaDescarga, "DESCRICAO_DESPESA_DESCARGA", "SEQUENCIAL_TIPO_DESPESA_DESCAR",
                       QString::fromUtf8("Tipo Despesa inválido ou não cadastrado."));
  };
  edtDespesaTaxaEntrega->OnExit = [this](TComponent*) {
    DespesaCreditoExit(edtDespesaTaxaEntrega, "DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA",
                       QString::fromUtf8("Tipo Despesa Taxa Entrega inválido ou não cadastrado."));
  };
  edtAutoTextoEmail->OnExit = [=, this](TComponent*) {
    if (!linhaEmEdicao())
      return;
    // Called for its side effect only: it posts the typed text to the field, and the code below
    // reads the field instead of the returned string.
    texto(edtAutoTextoEmail);
    zorda::data::Field& id = coluna("ID_AUTO_TEXTO_LOGISTICA");
    zorda::data::Field& d = coluna("DESC_AUTO_TEXTO_EMAIL");
    // Zero counts as no template, just like null: the name is cleared and no query is run.
    if (id.isNull() || id.asFloat() == 0) {
      d.clear();
      return;
    }
    zorda::data::Query q(&Global_Library->DBXConnection);
    q.sql().setText(QStringLiteral("SELECT NOME, ID_AUTO_TEXTO, ID_PROCESSO_NOTIFICACAO FROM ZORDA.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID"));
    q.paramByName(QStringLiteral("ID")).setAsFloat(id.asFloat());
    q.open();
    if (q.isEmpty()) {
      d.clear();
      recusa(edtAutoTextoEmail,
             QString::fromUtf8("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado."));
    }
    // A template that exists but belongs to another process gets its own message. For example, a
    // template with process 3 is found by the query, fails this test, and has its name cleared
    // while the typed id stays for correction.
    if (q.fieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).asInteger() != 5) {
      d.clear();
      recusa(edtAutoTextoEmail,
             QString::fromUtf8("ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística."));
    }
    d.setAsString(q.fieldByName(QStringLiteral("NOME")).asString());
  };
  // An empty code is a valid answer and only clears the description. A code without a match clears
  // it too, but then warns and aborts the exit.
  Edt_CategoriaEntradaFrete->OnExit = [=, this](TComponent*) {
    if (!linhaEmEdicao())
      return;
    const QString c = texto(Edt_CategoriaEntradaFrete);
    zorda::data::Field& d = coluna("DESCRICAO_CATEGORIA_FRETE");
    if (c.isEmpty()) {
      d.clear();
      return;
    }
    const QVariant v = RetornaValor(QStringLiteral("ZORDA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DESCRICAO"),
                                    QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), c);
    if (semValor(v)) {
      d.clear();
      recusa(Edt_CategoriaEntradaFrete, QStringLiteral("Categoria de Entrada") + QString::fromUtf8(" inválida ou não cadastrada."));
    }
    d.setAsString(v.toString());
  };
  // Has its own query instead of using DespesaCreditoExit because the complement accepts an
  // expense type of any kind, not just credit. The description and TIPO_DESPESA_COMPLEMENTO are
  // always set or cleared together, so the stored key cannot belong to a different code.
  Edit_TipoDespesaComplemento->OnExit = [=, this](TComponent*) {
    if (!linhaEmEdicao())
      return;
    const QString c = texto(Edit_TipoDespesaComplemento);
    zorda::data::Field& d = coluna("DESCRICAO_DESPESA_FRETE");
    zorda::data::Field& k = coluna("TIPO_DESPESA_COMPLEMENTO");
    if (c.isEmpty()) {
      d.clear();
      k.clear();
      return;
    }
    zorda::data::Query q(&Global_Library->DBXConnection);
    q.sql().setText(QStringLiteral("SELECT DESCRICAO, SEQUENCIAL_TIPO_DESPESA FROM ZORDA_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = :C"));
    q.paramByName(QStringLiteral("C")).setAsString(c);
    q.open();
    if (q.isEmpty()) {
      d.clear();
      k.clear();
      recusa(Edit_TipoDespesaComplemento,
             QStringLiteral("Tipo ") + QStringLiteral("Tipo Despesa Complemento") + QString::fromUtf8(" inválido ou não cadastrado."));
    }
    d.setAsString(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
    k.setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value());
  };
  // Both click handlers pass the current state of the box, so the dependent controls follow it in
  // either direction.
  ckbCalcularTaxaEntregaSetor->OnClick = [this](TComponent*) { HabilitaTaxaEntregaSetor(ckbCalcularTaxaEntregaSetor->Checked()); };
  CkB_ValidarFretePrevRealizado->OnClick = [this](TComponent*) { HabilitaValidacaoFretePrevisto(CkB_ValidarFretePrevRealizado->Checked()); };
}

// Common exit of the unloading and delivery-fee expenses. Descricao and Chave name the columns
// that receive the text and the key found for the typed code, and Inexistente is the warning for a
// code that does not exist. Nothing happens unless the row is being edited.
void TF_ParametrosVendaDetalhe::DespesaCreditoExit(TDBEdit* Edit, const char* Descricao, const char* Chave, const QString& Inexistente) {
  if (!linhaEmEdicao())
    return;
  Edit->UpdateRecord();
  zorda::data::Field& d = linha().fieldByName(QLatin1String(Descricao));
  zorda::data::Field& k = linha().fieldByName(QLatin1String(Chave));
  const QString codigo = Edit->Text().trimmed();
  if (codigo.isEmpty()) {
    d.clear();
    k.clear();
    return;
  }
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(
      QStringLiteral("SELECT SEQUENCIAL_TIPO_DESPESA, DESCRICAO, TIPO_DESPESA FROM ZORDA_FRO.TIPO_DESPESA WHERE CODIGO_DESPESA = :CODIGO_DESPESA"));
  q.paramByName(QStringLiteral("CODIGO_DESPESA")).setAsString(codigo);
  q.open();
  const bool existe = !q.isEmpty();
  // The short circuit matters: TIPO_DESPESA is read only when a record came back. A code whose
  // type is 'D', for example, gives existe = true and the credit-only message, while an unknown
  // code gives Inexistente.
  if (!existe || q.fieldByName(QStringLiteral("TIPO_DESPESA")).asString() != QLatin1String("C")) {
    MessageDlg(existe ? QString::fromUtf8("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.") : Inexistente,
               TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Description and key are dropped before the abort, so a refused code leaves no key of an
    // earlier expense behind. The code itself is kept for the user to correct.
    d.clear();
    k.clear();
    if (podeFocar(Edit))
      Edit->setFocus();
    zorda::data::abortSilently();
  }
  d.setAsString(q.fieldByName(QStringLiteral("DESCRICAO")).asString());
  k.setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_DESPESA")).value());
}

// The edit is blocked through read-only and stays enabled, whereas the lookup button is really
// disabled.
void TF_ParametrosVendaDetalhe::HabilitaTaxaEntregaSetor(bool Ativo) {
  edtDespesaTaxaEntrega->setReadOnly(!Ativo);
  corDeEdicao(edtDespesaTaxaEntrega, Ativo);
  edtDespesaTaxaEntrega->setEnabled(true);
  btnDespesaTaxaEntrega->setEnabled(Ativo);
  // Clearing needs a row in edit mode. Merely showing a record that has the option off therefore
  // changes no data.
  if (Ativo || !linhaEmEdicao())
    return;
  // Code, description and key go together; clearing only the visible code would leave the key in
  // DESPESA_TAXA_ENTREGA.
  for (const char* c : {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA_TAXA_ENTREGA"})
    linha().fieldByName(QLatin1String(c)).clear();
}

// Switches the controls that depend on the planned-versus-realised check. In contrast to
// HabilitaTaxaEntregaSetor, turning it off clears no column, so the values on the row remain.
void TF_ParametrosVendaDetalhe::HabilitaValidacaoFretePrevisto(bool Ativo) {
  corDeEdicao(Edt_CategoriaEntradaFrete, Ativo);
  corDeEdicao(Edit_TipoDespesaComplemento, Ativo);
  // The null test is for the two description texts, which come from findChild and may not have
  // been found.
  for (QWidget* w : std::initializer_list<QWidget*>{SpB_CategoriaEntradaFrete, txtCategoriaEntradaFrete, SpB_TipoDespesaComplemento,
                                                    txtTipoDespesaComplemento, CkB_AprovarFreteDivergente})
    if (w)
      w->setEnabled(Ativo);
}

}  // namespace zorda::salesparams
