/*
 * Keeps the list of price releases and guards the saving of a release. The constructor hangs the
 * insert defaults, the save checks and the SQL writes on MainTable, so they apply to whoever
 * drives that table. The buttons and a double click on the grid hand MainTable to the editor made
 * in FormCreate, which must therefore have run first. The selected company ties the parts
 * together: it filters the list, goes into new releases and picks the row in Q_Parametros.
 * MainTableBeforePost may change fields or abort before gravaRegistro writes the record.
 */
#include "sales/returns/U_LiberacaoPreco.h"

#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/data/updatesql.h"
#include "platform/ui/messages.h"
#include "sales/returns/U_LiberacaoPrecoDetalhe.h"
#include "sales/returns/U_LiberacaoPrecoProduto.h"
#include "sales/returns/U_LiberacaoPreco_sql.h"
#include "sales/returns/U_RegrasLiberacaoPreco.h"

#include "platform/ui/screenregistry.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::sales::returns {

using namespace zorda::ui;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Field;
using zorda::data::UpdateKind;
using zorda::framework::DataModule_Library;

LibraryGlobal<TF_LiberacaoPreco> F_LiberacaoPreco;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// Shows the message and stops the save silently.
[[noreturn]] void recusa(const char* mensagem, TMsgDlgType tipo = TMsgDlgType::mtError) {
  MessageDlg(u(mensagem), tipo, TMsgDlgBtn::mbOK);
  Abort();
}

// The field name goes through u() because several dataset fields have accented names, such as
// "Preço Anterior"; it must match the name in the query exactly.
TColumn coluna(const char* campo, const char* titulo, int largura) {
  TColumn c = readOnlyColumn("", titulo, largura);
  c.FieldName = u(campo);
  return c;
}

// A text of blanks counts as null, but a zero does not, so callers for whom code 0 means "none"
// test for it separately.
bool nulo(const Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }

// Inserted, or edited with the column changed.
bool novoOuAlterado(const DataSet& ds, const Field& f) {
  // During an insert even an empty column counts as new, so the old value is looked at only for an
  // edit.
  if (ds.state() == DataSetState::Insert)
    return true;
  // Going from null to a value or back is a change, and null to null is not. Two values are
  // compared as numbers: 15 to 15 gives false, 15 to 16 gives true. The column must therefore be
  // numeric, as the two sequence columns passed here are.
  const QVariant antes = f.oldValue();
  const bool antesNulo = antes.isNull() || !antes.isValid();
  if (f.isNull() != antesNulo)
    return true;
  return !f.isNull() && f.asFloat() != antes.toDouble();
}

// The entity of an entity code is active (an entity code naming no entity counts as inactive).
bool entidadeAtiva(const QVariant& codigoEntidade) {
  const QVariant id = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                                     QStringLiteral("CODIGO_ENTIDADE"), QString(), codigoEntidade);
  return zorda::framework::EntidadeAtiva(id.isNull() ? 0 : id.toDouble()) == 1;
}

// Focuses a field of the editor when it can take the focus.
void foca(QWidget* w) {
  if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
    w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

TCF_LiberacaoPreco::TCF_LiberacaoPreco(TComponent* owner) : TF_EntryGrid5(owner, QStringLiteral("F_LiberacaoPreco")) {
  setCaption(u("Liberação de Preço"));
  resize(900, 520);
  auto* layout = new QVBoxLayout(ClientArea);
  pnlEmpresa = new TPanel(this, ClientArea, QStringLiteral("pnlEmpresa"));
  auto* linha = new QHBoxLayout(pnlEmpresa);
  lblEmpresa = new TLabel(this, pnlEmpresa, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"));
  DBLookupComboBox1 = new TDBLookupComboBox(this, pnlEmpresa, QStringLiteral("DBLookupComboBox1"));
  DBLookupComboBox1->setMinimumWidth(320);
  linha->addWidget(lblEmpresa);
  linha->addWidget(DBLookupComboBox1);
  linha->addStretch();
  layout->addWidget(pnlEmpresa);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setColumns({
      coluna("Data", "Data", 80),
      coluna("Cliente", "Cliente", 200),
      coluna("Produto", "Produto", 200),
      coluna("Preço Anterior", "Anterior", 90),
      coluna("Preço Liberado", "Liberado", 90),
      coluna("Representante", "Representante", 180),
  });
  layout->addWidget(DBGrid1, 1);
  SpeedButton1 = new TSpeedButton(this, ClientArea, QStringLiteral("SpeedButton1"), u("Planilha de Liberação"));
  layout->addWidget(SpeedButton1, 0, Qt::AlignLeft);
}

TF_LiberacaoPreco::TF_LiberacaoPreco(TComponent* owner) : TCF_LiberacaoPreco(owner) {
  Grid = DBGrid1;
  DBGrid1->setDataSource(&DS_MainTable);
  zorda::data::Connection* db = DataModule_Library ? &DataModule_Library->Database1 : nullptr;
  // Without the library data module the queries get a null connection, and FormCreate opens
  // Q_Empresa, so the module has to exist before this form is created.
  for (zorda::data::Query* q : {&Q_Empresa, &Q_Parametros, &Q_PermissaoUsuario})
    q->setConnection(db);
  Q_Empresa.sql().setText(QLatin1String(sql::kEmpresa));
  Q_Parametros.sql().setText(QLatin1String(sql::kParametros));
  Q_PermissaoUsuario.sql().setText(QLatin1String(sql::kPermissaoUsuario));
  DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
  DBLookupComboBox1->ListField = QStringLiteral("NOME_EMPRESA");
  DBLookupComboBox1->setListSource(&DS_Empresa);

  // Decoded as UTF-8, unlike the plain statements around it, because the fields of this query are
  // looked up under accented names.
  MainTable->sql().setText(QString::fromUtf8(sql::kMainTable));
  UPD_MainTable.insertSql().setText(QLatin1String(sql::kInsere));
  UPD_MainTable.modifySql().setText(QLatin1String(sql::kAltera));
  UPD_MainTable.deleteSql().setText(QLatin1String(sql::kExclui));
  // Replaces the dataset's own writing of a record. Applied reports the row as done once
  // gravaRegistro returns; if that throws, the action is not set.
  MainTable->onUpdateRecord = [this](DataSet&, UpdateKind kind, zorda::data::UpdateAction& action) {
    gravaRegistro(kind);
    action = zorda::data::UpdateAction::Applied;
  };
  MainTable->afterInsert = [this](DataSet& ds) { MainTableAfterInsert(ds); };
  MainTable->beforePost = [this](DataSet& ds) { MainTableBeforePost(ds); };

  // Four controls share this handler, which tells them apart by the sender's address. A new
  // control wired to it does nothing until B_NovoClick knows it.
  B_Novo->OnClick = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::B_NovoClick);
  B_Altera->OnClick = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::B_NovoClick);
  B_Exclui->OnClick = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::B_NovoClick);
  DBGrid1->OnDblClick = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::B_NovoClick);
  DBGrid1->OnTitleClick = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::DBGrid1TitleClick);
  DBLookupComboBox1->OnCloseUp = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::DBLookupComboBox1CloseUp);
  // Whoever chooses the company (the user or order entry), its parameters follow.
  DBLookupComboBox1->OnClick = [this](TComponent*) { carregaParametros(empresaSelecionada()); };
  SpeedButton1->OnClick = bindHandler<TF_LiberacaoPreco>(this, &TF_LiberacaoPreco::SpeedButton1Click);
}

TF_LiberacaoPreco::~TF_LiberacaoPreco() {
  // Components go first, while this object is still whole. MainTable is inherited and outlives
  // this class's part of the form, so the handlers that captured this are then cleared, or a late
  // dataset event would call into a destroyed object.
  destroyComponents();
  MainTable->onUpdateRecord = nullptr;
  MainTable->afterInsert = nullptr;
  MainTable->beforePost = nullptr;
}

void TF_LiberacaoPreco::FormCreate(TComponent* Sender) {
  TF_EntryGrid5::FormCreate(Sender);
  // B_NovoClick uses editor_ without testing it, so the editor has to exist before a button is
  // pressed, also when the list is driven without being shown.
  editor_ = zorda::ui::create<TF_LiberacaoPrecoDetalhe>(this);
  F_LiberacaoPrecoDetalhe = editor_;
  Q_Empresa.open();
  Q_Empresa.first();
  // Loads the parameters of the first company in the list, or of company 0 when there is none, so
  // that Q_Parametros is open before a company is chosen.
  carregaParametros(Q_Empresa.isEmpty() ? 0 : Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
}

void TF_LiberacaoPreco::FormDestroy(TComponent* Sender) {
  TF_EntryGrid5::FormDestroy(Sender);
  if (editor_) {
    // The global is cleared only while it still names this list's editor; another list may have
    // put its own there since.
    if (F_LiberacaoPrecoDetalhe.get() == editor_)
      F_LiberacaoPrecoDetalhe = nullptr;
    editor_->Free();
    editor_ = nullptr;
  }
}

void TF_LiberacaoPreco::FormShow(TComponent* Sender) {
  TF_EntryGrid5::FormShow(Sender);
  // The company has to be set before the search, which filters by the selector's current key.
  DBLookupComboBox1->setKeyValue(zorda::framework::RetornaEmpresa());
  B_LocalizaClick(B_Localiza);
}

double TF_LiberacaoPreco::empresaSelecionada() const {
  const QVariant k = DBLookupComboBox1->KeyValue();
  return k.isNull() || !k.isValid() ? 0 : k.toDouble();
}

void TF_LiberacaoPreco::carregaParametros(double empresa) {
  // Closed before the parameter changes, so that the reopened query holds the row of the new
  // company and not the former one.
  Q_Parametros.close();
  Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
  Q_Parametros.open();
}

int TF_LiberacaoPreco::tabelaPrecoDescentralizada() const {
  // A closed query or a company without a parameter row reads as 0, meaning that price tables are
  // not tied to one company.
  if (!Q_Parametros.isActive() || Q_Parametros.isEmpty())
    return 0;
  return Q_Parametros.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInteger();
}

bool TF_LiberacaoPreco::permiteForaDasFaixas() {
  // Reopened at each call, so a permission granted or withdrawn while the list is open counts at
  // the next save that asks for it.
  Q_PermissaoUsuario.close();
  Q_PermissaoUsuario.open();
  return !Q_PermissaoUsuario.isEmpty() && Q_PermissaoUsuario.field(0).asFloat() != 0;
}

void TF_LiberacaoPreco::B_LocalizaClick(TComponent* Sender) {
  TF_EntryGrid5::B_LocalizaClick(Sender);
  MainTable->close();
  MainTable->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
  MainTable->open();
}

void TF_LiberacaoPreco::B_NovoClick(TComponent* Sender) {
  // The sender chooses the action: B_Novo inserts, B_Altera or a double click on the grid edits
  // the current release, B_Exclui deletes. A deletion also requires the button to be enabled,
  // which matters when code calls this handler directly. Other senders are ignored.
  if (Sender == B_Novo)
    editor_->NovoRegistro(MainTable);
  else if (Sender == B_Altera || Sender == DBGrid1)
    editor_->AlteraRegistro(MainTable);
  else if (Sender == B_Exclui && B_Exclui->isEnabled())
    editor_->ExcluiRegistro(MainTable, true);
}

void TF_LiberacaoPreco::DBLookupComboBox1CloseUp(TComponent*) {
  B_LocalizaClick(B_Localiza);
  carregaParametros(empresaSelecionada());
}

void TF_LiberacaoPreco::DBGrid1TitleClick(TComponent*, int Column) { CliqueTitulo(DBGrid1, Column); }

void TF_LiberacaoPreco::B_PrintClick(TComponent* Sender) {
  Grid = DBGrid1;
  TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_LiberacaoPreco::SpeedButton1Click(TComponent*) {
  auto* planilha = zorda::ui::create<TF_LiberacaoPrecoProduto>(this);
  F_LiberacaoPrecoProduto = planilha;
  {
    // The guard clears the global before freeing the form, and does so too when ShowModal throws,
    // so F_LiberacaoPrecoProduto is not left pointing at a freed form.
    struct Libera {
      TF_LiberacaoPrecoProduto* p;
      ~Libera() {
        F_LiberacaoPrecoProduto = nullptr;
        p->Free();
      }
    } libera{planilha};
    planilha->ShowModal();
  }
  // The sheet may have changed releases, so the list is read again. The company parameter keeps
  // the value of the last search.
  MainTable->close();
  MainTable->open();
}

void TF_LiberacaoPreco::MainTableAfterOpen(DataSet& DataSet) {
  TF_EntryGrid5::MainTableAfterOpen(DataSet);
  // Prices and costs show four decimals and the commission below shows two, so 12.5 appears with
  // 5000 after the separator as a price and with 50 as a commission. Only the display changes, not
  // the stored value.
  for (const char* c : {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
    DataSet.fieldByName(u(c)).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
  DataSet.fieldByName(QStringLiteral("COMISSAO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_LiberacaoPreco::MainTableAfterInsert(DataSet& ds) {
  auto f = [&](const char* nome) -> Field& { return ds.fieldByName(u(nome)); };
  // The key is taken at insert, not at save, so the record has its id while it is being edited;
  // abandoning the insert leaves that number unused.
  f("ID_LIBERACAO_PRECO").setAsFloat(zorda::framework::ProximoSequencial(QStringLiteral("ZORDA_VEN.SQ_LIBERACAO_PRECO")));
  f("CODIGO_EMPRESA").setAsFloat(empresaSelecionada());
  // The day comes from the server, not the workstation, and the time is set to midnight, so the
  // field holds a pure date.
  f("Data").setAsDateTime(QDateTime(zorda::framework::RetornaDataServidor().date(), QTime(0, 0)));
  for (const char* c : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
    f(c).setAsInteger(0);
  f("Usuário Liberação").setAsString(zorda::framework::RetornaUsuario());
  // Under any other calculation method the defaults end here, and the client, representative,
  // table and payment condition stay empty.
  if (zorda::framework::RetornaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() != QLatin1String("METODO_C"))
    return;
  auto ultima = zorda::framework::novaQuery(QString::fromUtf8(sql::kUltimaLiberacao));
  ultima->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaSelecionada());
  ultima->open();
  if (ultima->isEmpty())
    return;
  // Copies who and under which terms from the release that kUltimaLiberacao finds for the company.
  // Product and prices are left out on purpose of the list, so they still have to be entered and
  // pass the checks of MainTableBeforePost.
  for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                        "CODIGO_ENTIDADE_CLIENTE", "CODIGO_ENTIDADE_REPRESENTANTE", "Representante", "Cliente", "Número Tabela",
                        "Tabela Preço", "Condição Pagamento", "CODIGO_CONDICAO_PAGAMENTO"})
    f(c).setValue(ultima->fieldByName(u(c)).value());
}

void TF_LiberacaoPreco::MainTableBeforePost(DataSet& ds) {
  auto f = [&](const char* nome) -> Field& { return ds.fieldByName(u(nome)); };
  TF_LiberacaoPrecoDetalhe* ed = editor_;
  // 1-2. Active entities.
  const Field& cliente = f("CODIGO_ENTIDADE_CLIENTE");
  // A null or zero client passes, so a release need not name one; the same holds for the
  // representative below. Only an entity that is named must be active.
  if (!nulo(cliente) && cliente.asFloat() != 0 && !entidadeAtiva(cliente.value()))
    recusa("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  const Field& representante = f("CODIGO_ENTIDADE_REPRESENTANTE");
  if (!nulo(representante) && representante.asFloat() != 0 && !entidadeAtiva(representante.value()))
    recusa("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
  // 3-4. Product and released price.
  if (f("SEQUENCIAL_PRODUTO").isNull()) {
    MessageDlg(u("Não foi informado o produto. Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    // With no editor there is nothing to focus, and foca accepts null, so the save is still
    // refused with the message alone.
    foca(ed ? ed->DBEdit2 : nullptr);
    Abort();
  }
  if (f("Preço Liberado").isNull()) {
    MessageDlg(u("Não foi informado o Preço Liberado. Por favor, verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    foca(ed ? ed->DBEdit4 : nullptr);
    Abort();
  }
  // 5. The user's authority over the discount.
  f("LIBERADO_PRECO_FORA_ALCADA").setAsInteger(0);
  const double anterior = f("Preço Anterior").asFloat();
  const double liberado = f("Preço Liberado").asFloat();
  // Only a price cut needs authority. From 10.00 to 9.00 goes through verificaAlcada, while 10.00
  // to 10.00 or 11.00, or a null previous price, skips it and keeps the flag at the 0 set above.
  if (!f("Preço Anterior").isNull() && anterior > liberado) {
    zorda::data::Connection& db = *MainTable->connection();
    const DecisaoAlcada d = verificaAlcada(faixasDoUsuario(db), permiteForaDasFaixas(), anterior, liberado);
    if (d.alcada == Alcada::Recusada) {
      MessageDlg(d.mensagem, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      Abort();
    }
    // Reached only when the cut is accepted, so the release carries the user who authorised it,
    // even if someone else created the record. A cut accepted outside the user's ranges also sets
    // the flag to 1.
    f("Usuário Liberação").setAsString(zorda::framework::RetornaUsuario());
    if (d.alcada == Alcada::ForaDasFaixas)
      f("LIBERADO_PRECO_FORA_ALCADA").setAsInteger(1);
  }
  // 6. The table exists (for the release's company when tables belong to one company).
  auto tabela = zorda::framework::novaQuery(QLatin1String(sql::kTabelaPorNumero));
  tabela->paramByName(QStringLiteral("NUMERO_TABELA")).setValue(f("Número Tabela").value());
  // Passes the company's setting along with the company itself, leaving it to the query whether
  // the company restricts the search.
  tabela->paramByName(QStringLiteral("DESCENTRALIZADA")).setAsInteger(tabelaPrecoDescentralizada());
  tabela->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(f("CODIGO_EMPRESA").value());
  tabela->open();
  if (nulo(f("Número Tabela")) || tabela->isEmpty())
    recusa("Tabela de Preço não existente ou não permitida para a empresa selecionada! ");
  // 7. A new release, or a changed product or table, departs from the table price.
  const bool porQuantidade = f("VARIACAO_UNIDADE_VENDIDA").asInteger() == 1;
  // An edit that touches neither product nor table keeps the previous price already stored, even
  // if the table's price has moved since.
  if (novoOuAlterado(ds, f("SEQUENCIAL_PRODUTO")) || novoOuAlterado(ds, f("SEQUENCIAL_TABELA_PRECO"))) {
    // The quantity is passed only for a table that prices by quantity; otherwise 0 goes in and
    // PESO_MINIMO_LIBERACAO has no effect on the price.
    const auto preco = precoTabela(*MainTable->connection(), f("SEQUENCIAL_TABELA_PRECO").asFloat(), f("SEQUENCIAL_PRODUTO").asFloat(),
                                   f("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(), porQuantidade ? f("PESO_MINIMO_LIBERACAO").asFloat() : 0);
    // Two levels of absence: no result leaves both previous values as they were, while a result
    // without a price clears "Preço Anterior" and still sets the previous cost.
    if (preco) {
      if (preco->preco)
        f("Preço Anterior").setAsFloat(*preco->preco);
      else
        f("Preço Anterior").clear();
      f("PRECO_CUSTO_ANTERIOR").setAsFloat(preco->precoCusto);
    }
  }
  // 8. The payment condition, unless the table prices by unit.
  const QVariant tipoPreco = zorda::framework::RetornaValor(QStringLiteral("ZORDA_VEN.TABELA_PRECO"), QStringLiteral("TIPO_PRECO"),
                                                            QStringLiteral("SEQUENCIAL_TABELA_PRECO"), QString(),
                                                            f("SEQUENCIAL_TABELA_PRECO").value());
  // A table of type "UN" drops whatever condition was chosen and skips the check; for other types
  // the condition must be allowed for this client and table.
  if (tipoPreco.toString() == QLatin1String("UN")) {
    f("SEQUENCIAL_CONDICAO_PAGAMENTO").clear();
  } else if (!condicaoPermitida(*MainTable->connection(), f("CODIGO_CLIENTE").asFloat(), f("SEQUENCIAL_TABELA_PRECO").asFloat(),
                                f("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat())) {
    recusa("Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !", TMsgDlgType::mtWarning);
  }
  // 9. A table priced by quantity needs the quantity.
  if (porQuantidade && f("PESO_MINIMO_LIBERACAO").asFloat() <= 0)
    recusa("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.");
}

void TF_LiberacaoPreco::gravaRegistro(UpdateKind kind) {
  UPD_MainTable.setParams(kind);
  // These parameters are bound by hand because their names differ from the accented fields that
  // supply them. A deletion needs none of them.
  if (kind != UpdateKind::Delete) {
    zorda::data::Params& p = UPD_MainTable.params(kind);
    p.paramByName(QStringLiteral("PRECO_LIBERADO")).setValue(MainTable->fieldByName(u("Preço Liberado")).value());
    if (kind == UpdateKind::Insert) {
      p.paramByName(QStringLiteral("PRECO_ANTERIOR")).setValue(MainTable->fieldByName(u("Preço Anterior")).value());
      // A new release expires on its own date: one dated 10 March gets 10 March as
      // DATA_VENCIMENTO. Later edits do not bind this parameter here.
      p.paramByName(QStringLiteral("DATA_VENCIMENTO")).setValue(MainTable->fieldByName(QStringLiteral("Data")).value());
    }
  }
  UPD_MainTable.execSql(kind);
}

namespace {

// The list on screen, as an installation may open it.
const ScreenRegistration registro({QStringLiteral("TF_LiberacaoPreco"),
                                   {},
                                   {},
                                   [](const QStringList&) {
                                     auto* lista = zorda::ui::create<TF_LiberacaoPreco>(TApplication::current());
                                     F_LiberacaoPreco = lista;
                                     // Frees the list however ShowModal ends, by return or by
                                     // exception, and clears the global first so that it does not
                                     // outlive the form.
                                     struct Libera {
                                       TF_LiberacaoPreco* l;
                                       ~Libera() {
                                         F_LiberacaoPreco = nullptr;
                                         l->Free();
                                       }
                                     } libera{lista};
                                     lista->ShowModal();
                                   }});

}  // namespace

}  // namespace zorda::sales::returns
