// Generation 2's titles and distribution typed by hand: a CT-e's titles added and deleted, the
// supplier a typed or chosen code brings (also when a related document's number changes), the
// distribution lines of the current direct-application row with their account and cost object (the
// company's and its branches' accounts) and the value check; the lookups of suppliers, accounts and
// cost objects share generation 3's statements.

#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"

#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/GravacaoImportacao.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QVBoxLayout>

namespace zorda::purchasing::xmlimport {

namespace {

// Runs a one-off query on the shared library connection and hands back the first column of its
// first row. An empty result comes back as an invalid QVariant, which the change handlers below
// read as "this code does not exist".
QVariant primeiraColuna(const QString& texto, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
  data::Query q;
  q.setConnection(&framework::DataModule_Library->Database1);
  q.sql().setText(texto);
  for (const auto& [nome, valor] : parametros) q.paramByName(QString::fromLatin1(nome)).setValue(valor);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// ReadOnly is kept as the opposite of Editable so the two flags cannot disagree. A column built
// with botao set gets a cell button, which the grid's click handler and its F3 key both answer to.
ui::TColumn coluna(const char* campo, const char* titulo, bool editavel, bool botao = false) {
  ui::TColumn c;
  c.FieldName = QString::fromLatin1(campo);
  c.Title = QString::fromUtf8(titulo);
  c.Editable = editavel;
  c.ReadOnly = !editavel;
  c.CellButton = botao;
  return c;
}

// Fixed notation with no decimals keeps a code in plain digits: 12345678 gives "12345678", where
// QString::number's default format would give "1.23457e+07". The text goes into SQL and code
// fields, so an exponent would not do.
QString numero(double v) { return QString::number(v, 'f', 0); }

// True while the current row accepts field values. Callers test it before edit(), so a row still
// being inserted stays in insertion.
bool emEdicao(const data::DataSet& d) {
  return d.state() == data::DataSetState::Edit || d.state() == data::DataSetState::Insert;
}

// A check's message in its area's box, then the silent abort.
[[noreturn]] void recusa(const QString& texto, const QString& area) {
  ui::MessageBox(texto, area, ui::MB_ICONINFORMATION);
  ui::Abort();
}

// A reaction that stops on a row being added takes that row with it: whatever was adding it (a user
// typing, a button, the loading, a generation) stops there without a half-filled row left behind.
template <class Reacao>
void descartaNovaSeRecusada(data::DataSet& d, const Reacao& reacao) {
  try {
    reacao();
  } catch (...) {
    // Cancels only a row under insertion; a stored row being edited keeps its other values. The
    // exception is then thrown on, so whatever set the field stops as well.
    if (d.state() == data::DataSetState::Insert) d.cancel();
    throw;
  }
}

}  // namespace

// Builds the columns, buttons and menus of the titles and the distribution and ties the datasets'
// events to their handlers. The datasets must already have their fields, as handlers are hung on
// the field objects themselves. Meant to run once per form: each call creates new buttons and
// menus.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::ligaFinanceiro() {
  // The supplier's name is not editable because RxMTitulosfornecedorChange fills it from the code.
  cxGrid2->setColumns({coluna("Fornecedor", "Fornecedor", true, true), coluna("RazaoSocial", "Razão Social", false),
                       coluna("NumeroDuplicata", "Duplicata", true), coluna("DataVencimento", "Vencimento", true),
                       coluna("Valor", "Valor", true)});
  cxGrid2->ReadOnly = false;
  cxGrid2->OnCellButtonClick = [this](ui::TComponent*, int c) {
    const ui::TColumn* col = cxGrid2->column(c);
    if (col && col->FieldName == QLatin1String("Fornecedor")) cxGrid2DBTableView1FornedeorPropertiesButtonClick(cxGrid2);
  };
  // F3 in a button cell presses its button.
  const auto f3 = [](ui::TcxGridDBTableView* grade) {
    // The grid's click handler is looked up when the key is pressed, not when this is wired, so F3
    // follows whatever handler the grid has by then.
    grade->OnCellKeyDown = [grade](ui::TComponent* s, int c, int& key) {
      const ui::TColumn* col = grade->column(c);
      if (key != ui::VK_F3 || !col || !col->CellButton || !grade->OnCellButtonClick) return;
      // Cleared before the button's handler runs, so the key counts as used even if that handler
      // aborts.
      key = 0;
      grade->OnCellButtonClick(s, c);
    };
  };
  f3(cxGrid2);
  sbInserirTitulo->OnClick = [this](ui::TComponent* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo->OnClick = [this](ui::TComponent* s) { sbExcluirTituloClick(s); };
  // Every change of a title's supplier is checked, however the title came: typed, added by the button,
  // chosen in the lookup, loaded from the document or generated at the category's exit. It runs as the
  // value is stored, so a refused code never stays in the title.
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).onValidate = [this](data::Field&) {
    // No recursion here: the reaction writes RazaoSocial, never Fornecedor, so it does not set off
    // this validation again.
    descartaNovaSeRecusada(RxMTitulos, [this] { RxMTitulosfornecedorChange(); });
  };
  // A related document's number (set as the document loads) refreshes the current title's supplier.
  RxMemoryDocRelacionados.fieldByName(QStringLiteral("Nota")).onChange = [this](data::Field&) {
    // Two datasets are involved: the check reads the current title, but a refusal cancels the
    // related-document row being inserted.
    descartaNovaSeRecusada(RxMemoryDocRelacionados, [this] { RxMTitulosfornecedorChange(); });
  };

  cxGrid5->setColumns({coluna("CodigoContaContabil", "Conta", true, true), coluna("ContaContabil", "Conta Contábil", false),
                       coluna("CodigoObjetoCusto", "Objeto", true, true), coluna("ObjetoCusto", "Objeto Custo", false),
                       coluna("Valor", "Valor", true)});
  cxGrid5->ReadOnly = false;
  cxGrid5->OnCellButtonClick = [this](ui::TComponent* s, int c) {
    const ui::TColumn* col = cxGrid5->column(c);
    if (!col) return;
    if (col->FieldName == QLatin1String("CodigoContaContabil")) cxGrid5DBCodigoContaContabilPropertiesButtonClick(s);
    if (col->FieldName == QLatin1String("CodigoObjetoCusto")) cxGrid5DBCodObjetoCustoPropertiesButtonClick(s);
  };
  f3(cxGrid5);
  BIncluirDistribuicao = new ui::TcxButton(this, GBDistribuicao, QStringLiteral("BIncluirDistribuicao"),
                                           QStringLiteral("Inclui Distribuição Financeira"));
  BExcluirDistribuicao = new ui::TcxButton(this, GBDistribuicao, QStringLiteral("BExcluirDistribuicao"),
                                           QStringLiteral("Exclui Distribuição Financeira"));
  BIncluirDistribuicao->OnClick = [this](ui::TComponent* s) { BIncluirDistribuicaoClick(s); };
  BExcluirDistribuicao->OnClick = [this](ui::TComponent* s) { BExcluirDistribuicaoClick(s); };
  // Without a layout the buttons are still children of the group box, just not placed by one.
  if (GBDistribuicao->layout()) {
    GBDistribuicao->layout()->addWidget(BIncluirDistribuicao);
    GBDistribuicao->layout()->addWidget(BExcluirDistribuicao);
  }
  // A line belongs to the grid's current row when both hold the same material number, so rows of
  // one material share their lines. Comparing trimmed integers makes " 123" equal "123"; text that
  // is not an integer counts as 0. The answer depends on the current row, so moving to another row
  // needs the filter applied again, as RxMemoryDataAfterScroll does.
  RxMDistribuicaoCusto.onFilterRecord = [this](data::DataSet& d, bool& aceita) {
    aceita = d.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().toLongLong() ==
             RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().toLongLong();
  };
  RxMDistribuicaoCustoAux.onFilterRecord = [this](data::DataSet& d, bool& aceita) { RxMDistribuicaoCustoAuxFilterRecord(d, aceita); };
  PopupTitulos = new ui::TPopupMenu(this, QStringLiteral("PopupTitulos"));
  Adiciona1 = new ui::TMenuItem(this, PopupTitulos, QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"));
  Exclui1 = new ui::TMenuItem(this, PopupTitulos, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"));
  // Going through the button, and only while it is enabled, keeps the menu from doing what the
  // button would not allow.
  Adiciona1->OnClick = [this](ui::TComponent*) {
    if (sbInserirTitulo->isEnabled()) sbInserirTitulo->Click();
  };
  Exclui1->OnClick = [this](ui::TComponent*) {
    if (sbExcluirTitulo->isEnabled()) sbExcluirTitulo->Click();
  };
  cxGrid2->PopupMenu = PopupTitulos;
  PopupMenu4 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu4"));
  Adiciona2 = new ui::TMenuItem(this, PopupMenu4, QStringLiteral("Adiciona2"), QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT));
  Exclui2 = new ui::TMenuItem(this, PopupMenu4, QStringLiteral("Exclui2"), QStringLiteral("&Exclui"),
                              ui::ShortCut(ui::VK_DELETE, Qt::ControlModifier));
  Adiciona2->OnClick = [this](ui::TComponent* s) { BIncluirDistribuicaoClick(s); };
  Exclui2->OnClick = [this](ui::TComponent* s) { BExcluirDistribuicaoClick(s); };
  cxGrid5->PopupMenu = PopupMenu4;
  // Every change of a line's account or cost object is checked: typed, chosen, or taken from the
  // purchase orders; the saving's copy of a line checks the line's cost object again. A refused code
  // never stays in the line: the line keeps the code it had.
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).onValidate = [this](data::Field&) {
    descartaNovaSeRecusada(RxMDistribuicaoCusto, [this] { RxMDistribuicaoCustoCodigoContaContabilChange(); });
  };
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).onValidate = [this](data::Field&) {
    descartaNovaSeRecusada(RxMDistribuicaoCusto, [this] { RxMDistribuicaoCustoCodigoObjetoCustoChange(); });
  };
  // The handler reads the current line of RxMDistribuicaoCusto, not the copy being filled. That
  // fits the save, which copies each line while standing on it.
  RxMDistribuicaoCustoAux.fieldByName(QStringLiteral("CodigoObjetoCusto")).onChange = [this](data::Field&) {
    descartaNovaSeRecusada(RxMDistribuicaoCustoAux, [this] { RxMDistribuicaoCustoCodigoObjetoCustoChange(); });
  };
  // A line with an account must carry a value: account 1234 with Valor 0 is refused. A line just
  // added by the button has Valor 0 but no account yet, so it can be posted and filled in later.
  RxMDistribuicaoCusto.beforePost = [](data::DataSet& d) {
    if (d.fieldByName(QStringLiteral("Valor")).asFloat() == 0 && d.fieldByName(QStringLiteral("CodigoContaContabil")).asFloat() > 0) {
      ui::MessageDlg(QStringLiteral("É necessário informar o Valor! "), ui::TMsgDlgType::mtError, ui::TMsgDlgBtn::mbOK);
      ui::Abort();
    }
  };
  RxMemoryData.afterScroll = [this](data::DataSet&) { RxMemoryDataAfterScroll(); };
  // Hidden until RxMemoryDataAfterScroll lands on a direct-application row.
  GBDistribuicao->setVisible(false);
}

// ---- lookups of the titles and the distribution

QString TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::pesquisaCodigo(int tipo) {
  // Kind 6 looks up suppliers, 8 accounts and 9 cost objects; other kinds take their list from
  // listaDaGrade. An empty result means that nothing was chosen or that the kind has no list, and
  // callers then leave the field as it was.
  QString lista;
  if (tipo == 6) {
    lista = sql::L_Fornecedor;
  } else if (tipo == 8) {
    // The list depends on the material of the current item row, written into the statement as
    // plain digits.
    lista = sql::L_ContaContabil.arg(numero(RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asFloat()));
  } else if (tipo == 9) {
    // An account with several cost objects of its own narrows the list to them.
    const bool linha = RxMDistribuicaoCusto.isActive() && !RxMDistribuicaoCusto.isEmpty();
    // With no current line an invalid value is passed as the account, rather than a field read
    // from a row that is not there.
    lista = ListaObjetosCustoImportacao(
        linha ? RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).value() : QVariant(), CodigoEmpresa);
  } else {
    lista = listaDaGrade(tipo);
    if (lista.isEmpty()) return {};
  }
  const QVariant escolhido = abrePesquisa(lista);
  // A numeric code is formatted by numero() so that a large one does not turn into exponent
  // notation on its way to the field.
  if (escolhido.typeId() == QMetaType::Double) return numero(escolhido.toDouble());
  return escolhido.toString();
}

// Prefers the application's shared search form. Without one, the form creates its own on first
// use, owns it and reuses it for later lookups.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::abrePesquisa(const QString& sql) {
  framework::TF_PesquisaGlobal5* pesquisa = framework::F_PesquisaGlobal5.get();
  if (!pesquisa) {
    if (!pesquisa_) pesquisa_ = new framework::TF_PesquisaGlobal5(this);
    pesquisa = pesquisa_;
  }
  const QVariant escolhido = pesquisa->Open(sql, 1, 2, 3, framework::pgWordSearch);
  // A cancelled search becomes an empty string, so callers need only one test, isEmpty().
  if (!escolhido.isValid() || escolhido.isNull()) return QString();
  return escolhido;
}

// ---- titles

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbInserirTituloClick(ui::TComponent*) {
  // Titles are added by hand for a CT-e only; for other documents the click does nothing.
  if (U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML() != QLatin1String("CTe")) return;
  RxMTitulos.append();
  RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
  RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(QStringLiteral("0"));
  // The issue date is held as day/month/year text. Text that does not parse leaves the due date
  // null instead of storing an invalid date.
  const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
  RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(emissao.isValid() ? QVariant(emissao) : QVariant());
  // Storing the code sets off the supplier check. An unknown supplier cancels the appended row and
  // aborts here, so the lines below do not run and no partial title remains.
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
  // Must follow the supplier code: the check has just written the registered name, and the sender
  // shown on the form replaces it.
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(L_Remetente->Caption());
  // The save runs the approval step only for titles marked 1, so one added by hand is saved
  // unapproved.
  RxMTitulos.fieldByName(QStringLiteral("Aprovado")).setAsInteger(0);
  RxMTitulos.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::sbExcluirTituloClick(ui::TComponent*) {
  if (U_Nota_Entrada_DE_PARA_Produtos_V2_Novo::TipoDocumentoXML() != QLatin1String("CTe") || RxMTitulos.isEmpty()) return;
  RxMTitulos.deleteRecord();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick(ui::TComponent*) {
  if (RxMTitulos.isEmpty()) return;
  const QString codigo = pesquisaCodigo(6);
  if (codigo.isEmpty()) return;
  if (!emEdicao(RxMTitulos)) RxMTitulos.edit();
  // The assignment goes through the same check as a typed code, which also fills the name. The row
  // stays in edit mode; nothing is posted here.
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsString(codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMTitulosfornecedorChange() {
  // The first title may still be under insertion while the table counts as empty, so emptiness
  // alone does not end the check.
  if (RxMTitulos.isEmpty() && !emEdicao(RxMTitulos)) return;
  const data::Field& fornecedor = RxMTitulos.fieldByName(QStringLiteral("Fornecedor"));
  // A blank code is accepted without a lookup, and the name already in the title stays.
  if (fornecedor.isNull() || fornecedor.asString().trimmed().isEmpty()) return;
  const QVariant nome = primeiraColuna(sql::Q_RazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", fornecedor.asString()}});
  if (!nome.isValid()) recusa(nNF + QStringLiteral(" - Fornecedor não existe!"), QStringLiteral("Títulos"));
  // Needed when a related document's number triggers the check, since the title may then be only
  // browsed and would not accept the name.
  if (!emEdicao(RxMTitulos)) RxMTitulos.edit();
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(nome.toString());
}

// ---- distribution

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataAfterScroll() {
  // Without a current row there is no AplicacaoDireta to read, so the box is hidden just as for a
  // row that is not direct application.
  const bool direta = RxMemoryData.isActive() && !RxMemoryData.isEmpty() &&
                      RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1;
  GBDistribuicao->setVisible(direta);
  if (!direta) return;
  // A pending line is posted before the filter is switched, so it is not left half edited while
  // the visible lines change. The post can be refused, for example for an account without a value,
  // and the filter is then left untouched.
  if (emEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.post();
  // Switching the filter off and on again shows the lines of the row's material.
  RxMDistribuicaoCusto.setFiltered(false);
  RxMDistribuicaoCusto.setFiltered(true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoAuxFilterRecord(data::DataSet& DataSet, bool& Accept) {
  // CodigoProdutoAux must be set before this filter is switched on; the save does so for each
  // material it compares with its distribution.
  Accept = DataSet.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().toLongLong() == static_cast<long long>(CodigoProdutoAux);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BIncluirDistribuicaoClick(ui::TComponent*) {
  if (RxMemoryData.isEmpty()) return;
  RxMDistribuicaoCusto.append();
  // The material copied here is what makes the new line pass the filter and show under its row.
  // The save also copies the item and warehouse along with the line.
  for (const char* n : {"id_item", "ProdutoPara", "CodigoAlmoxarifado"})
    RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(n)).setValue(RxMemoryData.fieldByName(QString::fromLatin1(n)).value());
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
  RxMDistribuicaoCusto.post();
  cxGrid5->setFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::BExcluirDistribuicaoClick(ui::TComponent*) {
  // The filter applies here too: empty means no lines for the current material, even if other
  // materials have some.
  if (RxMDistribuicaoCusto.isEmpty()) return;
  RxMDistribuicaoCusto.deleteRecord();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(ui::TComponent*) {
  if (!RxMDistribuicaoCusto.isActive() || RxMDistribuicaoCusto.isEmpty()) return;
  const QString codigo = pesquisaCodigo(8);
  if (codigo.isEmpty()) return;
  if (!emEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.edit();
  // Validation runs as the code is stored, filling the description or refusing the code and
  // keeping the previous one.
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).setAsString(codigo);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(ui::TComponent*) {
  if (!RxMDistribuicaoCusto.isActive() || RxMDistribuicaoCusto.isEmpty()) return;
  // The list offered depends on the line's account, so choosing the account first can shorten it.
  const QString codigo = pesquisaCodigo(9);
  if (codigo.isEmpty()) return;
  if (!emEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.edit();
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(codigo);
}

// Checks the line's account and writes its description. A blank account is let through and leaves
// the description as it was; an unknown one aborts before the code is stored.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoContaContabilChange() {
  const data::Field& conta = RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil"));
  if (conta.isNull() || conta.asString().trimmed().isEmpty()) return;
  // The company's accounts and those of the companies it is a branch of.
  const QVariant descricao = primeiraColuna(sql::Q_DescricaoConta, {{"CONTA", conta.asFloat()}, {"CODIGO_EMPRESA", CodigoEmpresa}});
  if (!descricao.isValid()) recusa(nNF + QStringLiteral(" - Conta Contábil não existe!"), QStringLiteral("Distribuição de Custo"));
  if (!emEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.edit();
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ContaContabil")).setAsString(descricao.toString());
}

// Serves both the line's own validation and the save's copy. In both cases it reads and writes the
// current line of RxMDistribuicaoCusto, and may put that line into edit mode to store the
// description.
void TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange() {
  const QString objeto = RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).asString().trimmed();
  if (objeto.isEmpty()) return;
  // The code is looked up as a number, so text that is not one is searched for as 0.
  const QVariant descricao = primeiraColuna(sql::Q_DescricaoObjetoCusto, {{"CODIGO_OBJETO_CUSTO", objeto.toDouble()}});
  if (!descricao.isValid()) recusa(nNF + QStringLiteral(" - Objeto de Custo não existe!"), QStringLiteral("Distribuição de Custo"));
  if (!emEdicao(RxMDistribuicaoCusto)) RxMDistribuicaoCusto.edit();
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ObjetoCusto")).setAsString(descricao.toString());
}

}  // namespace zorda::purchasing::xmlimport
