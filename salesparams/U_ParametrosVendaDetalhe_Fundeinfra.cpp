// "Faturamento" sub-page " Fundeinfra ": the payable title billing generates for the state
// infrastructure-fund contribution, with its six codes checked when each edit is left.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSetState;
using zorda::data::DataSource;

namespace {
const QColor kCorJanela(Qt::white);
const QColor kCorMenu(0xF0, 0xF0, 0xF0);

void pinta(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, cor);
  w->setPalette(p);
}

// The account condition: active, shown to finance, of the company or one of its branches, a leaf.
QString condicaoConta() {
  // Fixed notation with no decimals keeps the company code a plain integer in the SQL: 1234567 is
  // written as 1234567, where the default number format would give 1.23457e+06.
  const QString e = QString::number(RetornaEmpresa().toDouble(), 'f', 0);
  return QStringLiteral("ATIVA = 1 AND VISIVEL_FINANCEIRO = 1 AND (CODIGO_EMPRESA = ") + e +
         QStringLiteral(" OR CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL E WHERE E.CODIGO_EMPRESA_FILIAL = ") + e +
         QStringLiteral(")) AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0");
}
}  // namespace

// One code edit of the sub-page: its description label and how its exit checks it.
struct TF_ParametrosVendaDetalhe::CodigoFundeinfra {
  TDBEdit* Edit = nullptr;
  TLabel* Rotulo = nullptr;
  // Turns the typed code into its description; a null or invalid result means the code was not
  // found. It stays empty for the cost object, which has its own exit method.
  std::function<QVariant(const QString&)> Descricao;
  QString Mensagem;
  TMsgDlgType Tipo = TMsgDlgType::mtWarning;
  // Whether the cursor returns to the edit after a failed check. Only the local company turns this
  // off.
  bool VoltaFoco = true;
  // Whether an empty or unknown code also clears the column in the row. Only the ledger account
  // turns this on; for the others a failed check clears just the label.
  bool LimpaColuna = false;
};

// Builds the page in three steps: create the six code rows, describe how each is checked, then
// attach the exit handlers in one loop. The loop must come after the settings, because it picks
// out the cost object by comparing edit pointers that the rows have just assigned.
void TF_ParametrosVendaDetalhe::montaFundeinfra(DataSource* ds) {
  tbsFundeinfra = new TTabSheet(this, PageControl4, QStringLiteral("tbsFundeinfra"), QStringLiteral(" Fundeinfra "));
  new QVBoxLayout(tbsFundeinfra);
  cbkGerarFundeinfra = caixa(tbsFundeinfra, QStringLiteral("cbkGerarFundeinfra"), QStringLiteral("GERAR_CONTRIBUICAO_FUNDEINFRA"),
                             QStringLiteral("Gerar Título Pagar Recolhimento Fundeinfra"), ds);
  cbkGerarFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::cbkGerarFundeinfraClick);
  // Creates one row of label, edit, button and description, and stores the new controls in the
  // form's own members through the reference parameters. The returned entry lets the caller fill
  // in the check; it stays valid as more rows are added, because the vector holds shared pointers
  // and growing it does not move the entries.
  auto codigo = [&](const char* rotulo, const char* nomeEdit, const char* coluna, const char* nomeBotao, const char* nomeRotulo, TDBEdit*& e,
                    TSpeedButton*& b, TLabel*& l) -> CodigoFundeinfra& {
    QHBoxLayout* f = fila(tbsFundeinfra);
    QWidget* w = f->parentWidget();
    f->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(rotulo)));
    e = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
    b = botao(w, QLatin1String(nomeBotao));
    // The button starts disabled, and HabilitaFundeinfra switches it on when the contribution is
    // enabled.
    b->setEnabled(false);
    l = new TLabel(this, w, QLatin1String(nomeRotulo), QString());
    f->addWidget(l, 1);
    auto c = std::make_shared<CodigoFundeinfra>();
    c->Edit = e;
    c->Rotulo = l;
    // The form keeps the entry alive. The exit handlers below hold only a raw pointer to it, so
    // entries must not be removed while the edits exist.
    codigosFundeinfra_.push_back(c);
    TLabel* rot = l;
    // Drops the old description as soon as the edit is emptied, without waiting for the exit step.
    // Finding a new description is left to that step.
    e->OnChange = [rot, e](TComponent*) {
      if (e->Text().trimmed().isEmpty())
        rot->setCaption(QString());
    };
    return *c;
  };
  // Makes a lookup function for a table, a description column and a key column. The inner lambda
  // copies these arguments, so it remains usable after this method has returned.
  auto valor = [](const char* tabela, const char* campo, const char* chave, const QString& condicao = QString()) {
    return [=](const QString& texto) {
      return RetornaValor(QLatin1String(tabela), QLatin1String(campo), QLatin1String(chave), condicao, texto);
    };
  };
  CodigoFundeinfra& empresa = codigo("Empresa Local", "dbeEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA", "btnEmpresaLocalFundeinfra",
                                     "lblDescricaoEmpresaLocal", dbeEmpresaLocal, btnEmpresaLocalFundeinfra, lblDescricaoEmpresaLocal);
  empresa.Descricao = valor("ZORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA");
  empresa.Mensagem = QStringLiteral("Empresa não encontrada. Verifique!");
  empresa.Tipo = TMsgDlgType::mtError;
  empresa.VoltaFoco = false;
  CodigoFundeinfra& especie = codigo("Espécie", "dbeEspecie", "ESPECIE_FUNDEINFRA", "btnEspecieFundeinfra", "lblDescricaoEspecie", dbeEspecie,
                                     btnEspecieFundeinfra, lblDescricaoEspecie);
  especie.Descricao = valor("ZORDA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE || ' - ' || DESCRICAO", "SEQUENCIAL_ESPECIE_TITULO");
  especie.Mensagem = QStringLiteral("Espécie não encontrada, por favor, verifique!");
  CodigoFundeinfra& fornecedor = codigo("Fornecedor", "dbeFornecedor", "FORNECEDOR_FUNDEINFRA", "btnFornecedorFundeinfra", "lblDescricaoFornecedor",
                                        dbeFornecedor, btnFornecedorFundeinfra, lblDescricaoFornecedor);
  fornecedor.Descricao = valor("ZORDA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR");
  fornecedor.Mensagem = QStringLiteral("Fornecedor não encontrado. por favor, verifique!");
  CodigoFundeinfra& conta = codigo("Conta Contábil", "dbeContaContabil", "CONTA_CONTABIL_FUNDEINFRA", "btnContaContabilFundeinfra",
                                   "lblDescricaoContaContabil", dbeContaContabil, btnContaContabilFundeinfra, lblDescricaoContaContabil);
  // Written out instead of using valor, so that condicaoConta() is evaluated at each check and
  // follows the company current at that moment, not the one current when the page was built.
  conta.Descricao = [](const QString& texto) {
    return RetornaValor(QStringLiteral("ZORDA_FIS.CONTA_CONTABIL"), QStringLiteral("Descricao"), QStringLiteral("CONTA"), condicaoConta(), texto);
  };
  conta.Mensagem = QStringLiteral("Conta Contábil não encontrada, por favor, verifique");
  conta.LimpaColuna = true;
  // The returned entry is ignored: dbeObjetoCustoExit does the checking, so no description
  // function or message is set.
  codigo("Objeto Custo", "dbeObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA", "btnObjetoCustoFundeinfra", "lblDescricaoObjetoCusto", dbeObjetoCusto,
         btnObjetoCustoFundeinfra, lblDescricaoObjetoCusto);
  CodigoFundeinfra& imposto = codigo("Tipo Imposto", "dbeTipoImpostoFundeinfra", "TIPO_IMPOSTO_FUNDEINFRA", "btPesquisaImpostoFundeinfra",
                                     "lblDescricaoImpostoFundeinfra", dbeTipoImpostoFundeinfra, btPesquisaImpostoFundeinfra,
                                     lblDescricaoImpostoFundeinfra);
  imposto.Descricao = valor("ZORDA_FIS.TIPO_IMPOSTO", "DESCRICAO", "CODIGO_TIPO_IMPOSTO");
  imposto.Mensagem = QStringLiteral("Tipo de Imposto Fundeinfra não localizado, por favor verifique!");
  for (const std::shared_ptr<CodigoFundeinfra>& p : codigosFundeinfra_) {
    CodigoFundeinfra* c = p.get();
    // Must be skipped before the general handler is attached, since its Descricao is empty and
    // calling an empty std::function throws.
    if (c->Edit == dbeObjetoCusto) {
      c->Edit->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::dbeObjetoCustoExit);
      continue;
    }
    c->Edit->OnExit = [this, c](TComponent*) {
      // Passes the typed text on to the row before it is checked, so the clearing done below acts
      // on the latest value.
      c->Edit->UpdateRecord();
      const QString texto = c->Edit->Text().trimmed();
      // An empty code is allowed: it only removes the description, with no message and no abort,
      // and for the account it also clears the column.
      if (texto.isEmpty()) {
        c->Rotulo->setCaption(QString());
        if (c->LimpaColuna && linhaEmEdicao())
          linha().fieldByName(c->Edit->DataField()).clear();
        return;
      }
      const QVariant d = c->Descricao(texto);
      // The message comes first, then the clean-up, then the abort, which has to leave the handler
      // or the label would be set from an empty result.
      if (d.isNull() || !d.isValid()) {
        MessageDlg(c->Mensagem, c->Tipo, TMsgDlgBtn::mbOK);
        if (c->LimpaColuna && linhaEmEdicao())
          linha().fieldByName(c->Edit->DataField()).clear();
        c->Rotulo->setCaption(QString());
        if (c->VoltaFoco && c->Edit->isEnabled() && c->Edit->isVisible())
          c->Edit->setFocus();
        zorda::data::abortSilently();
      }
      c->Rotulo->setCaption(d.toString());
    };
  }
  btPesquisaImpostoFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btPesquisaImpostoFundeinfraClick);
  btnEmpresaLocalFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnEmpresaLocalFundeinfraClick);
  btnEspecieFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnEspecieFundeinfraClick);
  btnFornecedorFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnFornecedorFundeinfraClick);
  btnContaContabilFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnContaContabilFundeinfraClick);
  btnObjetoCustoFundeinfra->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnObjetoCustoFundeinfraClick);
  // F3 in the tax type edit only.
  dbeTipoImpostoFundeinfra->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == VK_F3)
      btPesquisaImpostoFundeinfra->Click();
  };
  dbePrefixoDocumento = edita(tbsFundeinfra, QStringLiteral("dbePrefixoDocumento"), QStringLiteral("PREFIXO_DOCUMENTO_FUNDEINFRA"), ds);
  dbsDiaVencimento = edita(tbsFundeinfra, QStringLiteral("dbsDiaVencimento"), QStringLiteral("DIAS_VENCIMENTO_FUNDEINFRA"), ds);
  cbkVencimentoProximoMes = caixa(tbsFundeinfra, QStringLiteral("cbkVencimentoProximoMes"), QStringLiteral("VENCIMENTO_PROX_MES_FUNDEINFRA"),
                                  QStringLiteral("Vencimento no Próximo Mês"), ds);
  // Captions and values pair by position: collection on issuing the invoice stores "E", periodic
  // collection stores "A".
  cxDBRadioGroup6 = grupo(tbsFundeinfra, QStringLiteral("cxDBRadioGroup6"), QStringLiteral("RECOLHIMENTO_FUNDEINFRA"), QStringLiteral("Recolhimento"),
                          {QStringLiteral("Na emissão da Nota"), QStringLiteral("Periodicamente na Apuração")},
                          {QStringLiteral("E"), QStringLiteral("A")}, ds);
  fecha(tbsFundeinfra);
}

// Switches the six code edits and their search buttons together. With AClearFields it also empties
// their columns and descriptions; the prefix, due days, next-month and collection controls are
// left alone in every case.
void TF_ParametrosVendaDetalhe::HabilitaFundeinfra(bool AStatus, const QColor& ACor, bool AClearFields) {
  for (TDBEdit* e : {dbeEmpresaLocal, dbeEspecie, dbeFornecedor, dbeContaContabil, dbeObjetoCusto, dbeTipoImpostoFundeinfra}) {
    e->setEnabled(AStatus);
    pinta(e, ACor);
  }
  for (TSpeedButton* b : {btnEmpresaLocalFundeinfra, btnEspecieFundeinfra, btnFornecedorFundeinfra, btnContaContabilFundeinfra,
                          btnObjetoCustoFundeinfra, btPesquisaImpostoFundeinfra})
    b->setEnabled(AStatus);
  // Enabling stops here, so codes already stored survive when the box is checked.
  if (!AClearFields)
    return;
  zorda::data::Query& row = linha();
  // A closed row is skipped, since it has no fields to clear, but the labels below are still
  // emptied. An open one is put into edit first, so switching the contribution off leaves a change
  // to be saved.
  if (row.isActive()) {
    if (!linhaEmEdicao())
      row.edit();
    for (const char* c : {"EMPRESA_LOCAL_FUNDEINFRA", "ESPECIE_FUNDEINFRA", "FORNECEDOR_FUNDEINFRA", "CONTA_CONTABIL_FUNDEINFRA",
                          "OBJETO_CUSTO_FUNDEINFRA", "TIPO_IMPOSTO_FUNDEINFRA"})
      row.fieldByName(QLatin1String(c)).clear();
  }
  for (TLabel* l : {lblDescricaoEmpresaLocal, lblDescricaoEspecie, lblDescricaoFornecedor, lblDescricaoContaContabil, lblDescricaoObjetoCusto,
                    lblDescricaoImpostoFundeinfra})
    l->setCaption(QString());
}

// Checking the box opens the edits and keeps their codes; unchecking greys them, disables them and
// clears all six codes. Checking it again therefore starts from empty edits.
void TF_ParametrosVendaDetalhe::cbkGerarFundeinfraClick(TComponent*) {
  if (cbkGerarFundeinfra->Checked())
    HabilitaFundeinfra(true, kCorJanela, false);
  else
    HabilitaFundeinfra(false, kCorMenu, true);
}

// The description labels are not bound to columns, so each edit's exit step is run on show to turn
// the stored codes into descriptions. The cost object's step does this only while the row is being
// edited. With the contribution off, the edits are then painted grey.
void TF_ParametrosVendaDetalhe::tbsFundeinfraShow(TComponent*) {
  for (TDBEdit* e : {dbeEmpresaLocal, dbeEspecie, dbeFornecedor, dbeContaContabil, dbeObjetoCusto, dbeTipoImpostoFundeinfra})
    if (e->OnExit)
      e->OnExit(e);
  if (!cbkGerarFundeinfra->Checked())
    for (TDBEdit* e : {dbeEmpresaLocal, dbeEspecie, dbeFornecedor, dbeContaContabil, dbeObjetoCusto, dbeTipoImpostoFundeinfra})
      pinta(e, kCorMenu);
}

// Under a unified chart: when the Fundeinfra account has cost centres and linked cost objects, the
// condition that keeps the cost objects ("o") to those linked to it; empty otherwise.
QString TF_ParametrosVendaDetalhe::restricaoObjetoFundeinfra() {
  // CONTA_CONTABIL_FUNDEINFRA holds the account as the user enters it, while the link table uses
  // CODIGO_CONTA_CONTABIL, so the account is first looked up to get that code.
  zorda::data::Query c(&Global_Library->DBXConnection);
  c.sql().setLines(sql::contaFundeinfra(RetornaEmpresa().toDouble(), true));
  c.paramByName(QStringLiteral("CONTA")).setValue(linha().fieldByName(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA")).value());
  c.open();
  if (c.isEmpty() || c.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asInteger() != 1)
    return QString();
  const QString codigoConta = c.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).asString();
  // Only the existence of a link matters here. An account without links must give no condition,
  // because the EXISTS below would then reject every cost object.
  zorda::data::Query ligados(&Global_Library->DBXConnection);
  ligados.sql().setText(QStringLiteral("SELECT 1 FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO WHERE CODIGO_CONTA_CONTABIL = :c"));
  ligados.paramByName(QStringLiteral("c")).setAsString(codigoConta);
  ligados.open();
  if (ligados.isEmpty())
    return QString();
  // The text starts with AND and refers to the alias o, so it can only be added to a query that
  // already has a WHERE and names the cost object table o. For an account code of 57 it keeps the
  // objects linked to 57.
  return QStringLiteral("   AND EXISTS (SELECT 1 FROM zorda_fis.conta_contabil_objeto_custo co ") +
         QStringLiteral("                WHERE co.codigo_objeto_custo = o.codigo_objeto_custo ") +
         QStringLiteral("                  AND co.codigo_conta_contabil = ") + codigoConta + QStringLiteral(") ");
}

// Accepts an active cost object and, under a unified chart, only one that fits the Fundeinfra
// account. It differs from the other five exits in doing nothing outside editing and in telling
// two failures apart.
void TF_ParametrosVendaDetalhe::dbeObjetoCustoExit(TComponent*) {
  if (!linhaEmEdicao())
    return;
  dbeObjetoCusto->UpdateRecord();
  if (dbeObjetoCusto->Text().trimmed().isEmpty()) {
    lblDescricaoObjetoCusto->setCaption(QString());
    return;
  }
  // The description is the first column, which is why field(0) is read below. The unquoted alias O
  // also matches the lower-case o of the added condition.
  QStringList candidato = {
      QStringLiteral("SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O WHERE "
                     "O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO and  O.Ativo = 1 ")};
  // The account rule applies only when the chart is unified and the flag is up; the search button
  // lowers the flag while it runs its own choice through this method.
  if (plano_contas_unificado == 1 && vValidaObjetoCustoDaContaContabil)
    if (const QString restricao = restricaoObjetoFundeinfra(); !restricao.isEmpty())
      candidato << restricao;
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setLines(candidato);
  q.paramByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).setValue(linha().fieldByName(QStringLiteral("OBJETO_CUSTO_FUNDEINFRA")).value());
  q.open();
  // No row means that the object does not exist, is inactive or is not linked to the account. One
  // message covers all three, and the code is cleared from the row.
  if (q.isEmpty()) {
    MessageDlg(QStringLiteral("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada."), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    lblDescricaoObjetoCusto->setCaption(QString());
    linha().fieldByName(QStringLiteral("OBJETO_CUSTO_FUNDEINFRA")).clear();
    zorda::data::abortSilently();
  }
  // Here the object was found but has no description. The code stays in the row and the cursor
  // goes back to the edit, unlike the case above.
  if (q.field(0).isNull()) {
    MessageDlg(QStringLiteral("Objeto Custo não encontrado, por favor, verifique!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    lblDescricaoObjetoCusto->setCaption(QString());
    if (dbeObjetoCusto->isEnabled() && dbeObjetoCusto->isVisible())
      dbeObjetoCusto->setFocus();
    zorda::data::abortSilently();
  }
  lblDescricaoObjetoCusto->setCaption(q.field(0).asString());
}

// The lookup buttons: the choice is written (as a number, the species as text) and the edit's exit
// step runs on it.
void TF_ParametrosVendaDetalhe::pesquisaFundeinfra(TDBEdit* edit, const QString& consulta, int resultado, bool comoTexto) {
  if (edit->isEnabled() && edit->isVisible())
    edit->setFocus();
  const QVariant escolha = F_PesquisaGlobalXE->Open(consulta, resultado, 2, 1, pgWordSearch);
  if (escolha.isNull() || !escolha.isValid())
    return;
  // Editing must be on before the write. The cost object's exit step also depends on it, as it
  // returns at once when the row is not being edited.
  if (!linhaEmEdicao())
    linha().edit();
  zorda::data::Field& f = linha().fieldByName(edit->DataField());
  if (comoTexto)
    f.setAsString(escolha.toString());
  else
    f.setAsFloat(escolha.toDouble());
  // Runs the check after the value is written, so a picked code gets its description and
  // validation just as a typed one does.
  if (edit->OnExit)
    edit->OnExit(edit);
}

void TF_ParametrosVendaDetalhe::btPesquisaImpostoFundeinfraClick(TComponent*) {
  pesquisaFundeinfra(dbeTipoImpostoFundeinfra,
                     QStringLiteral("SELECT i.DESCRICAO \"Descrição\", i.CODIGO_TIPO_IMPOSTO \"Código\"FROM ZORDA_FIS.TIPO_IMPOSTO i ORDER BY i.DESCRICAO "),
                     2, false);
}

void TF_ParametrosVendaDetalhe::btnEmpresaLocalFundeinfraClick(TComponent*) {
  pesquisaFundeinfra(dbeEmpresaLocal, QStringLiteral("SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ZORDA_FIS.EMPRESA "), 2,
                     false);
}

// Returns column 1, SEQUENCIAL_ESPECIE_TITULO, because that is the key the exit step looks up.
// CODIGO_ESPECIE is listed for the user to recognise the entry and is not what gets stored.
void TF_ParametrosVendaDetalhe::btnEspecieFundeinfraClick(TComponent*) {
  pesquisaFundeinfra(dbeEspecie,
                     QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", CODIGO_ESPECIE || ' - ' || DESCRICAO \"Descrição\", "
                                    "CODIGO_ESPECIE \"Código\" FROM ZORDA_FIN.ESPECIE_TITULO"),
                     1, true);
}

void TF_ParametrosVendaDetalhe::btnFornecedorFundeinfraClick(TComponent*) {
  pesquisaFundeinfra(dbeFornecedor, QStringLiteral("SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM ZORDA_MAT.FORNECEDOR "),
                     1, false);
}

// Uses the same condition as the exit check, so the list offers the accounts that check would
// accept. The stored value is CONTA, not CODIGO_CONTA_CONTABIL.
void TF_ParametrosVendaDetalhe::btnContaContabilFundeinfraClick(TComponent*) {
  pesquisaFundeinfra(dbeContaContabil,
                     QStringLiteral("SELECT DESCRICAO \"Descrição\", CONTA \"Conta\" FROM ZORDA_FIS.CONTA_CONTABIL WHERE ") + condicaoConta(), 2,
                     false);
}

void TF_ParametrosVendaDetalhe::btnObjetoCustoFundeinfraClick(TComponent*) {
  QString consulta = QStringLiteral("SELECT o.Descricao \"Descrição\", o.Codigo_Objeto_Custo \"Código\" FROM ZORDA_GER.OBJETO_CUSTO o WHERE o.Ativo = 1 ");
  // Adds the account's restriction to the list itself; when the method returns an empty string,
  // all active cost objects are offered.
  if (plano_contas_unificado == 1)
    consulta += restricaoObjetoFundeinfra();
  // The choice came from the account's own objects: its exit does not check it against the account again.
  vValidaObjetoCustoDaContaContabil = false;
  // Puts the flag back to true when the method ends, also when the exit step aborts with an
  // exception. Without this, later typed cost objects would escape the account check. It always
  // sets true and does not remember an earlier value.
  struct Volta {
    bool& v;
    ~Volta() { v = true; }
  } volta{vValidaObjetoCustoDaContaContabil};
  pesquisaFundeinfra(dbeObjetoCusto, consulta, 2, false);
}

}  // namespace zorda::salesparams
