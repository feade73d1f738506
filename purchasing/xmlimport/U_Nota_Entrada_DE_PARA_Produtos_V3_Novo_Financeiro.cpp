// The import form's titles and distribution grids: typing into them, the manual title of a CT-e, the
// distribution lines of a direct-application row, the names and descriptions the typed codes bring,
// and the advance titles kept as loaded.

#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchasing/xmlimport/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_sql.h"

#include <QLayout>

namespace zorda::purchasing::xmlimport {

namespace {

// The first column of the statement's first row, bound by name; an invalid value when there is none.
QVariant primeiraColuna(const QString& texto, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
  // Each pair gives a parameter name as written in the statement and its value. The callers below
  // take an invalid result to mean the code does not exist and raise their error from it, so a
  // statement used here should give no row for an unknown code.
  data::Query q;
  q.setConnection(&framework::DataModule_Library->Database1);
  q.sql().setText(texto);
  for (const auto& [nome, valor] : parametros) q.paramByName(QString::fromLatin1(nome)).setValue(valor);
  q.open();
  return q.isEmpty() ? QVariant() : q.field(0).value();
}

// Editable and ReadOnly are set as opposites, so one flag decides whether the column takes typing.
// The title is read as UTF-8 because headings such as "Razão Social" carry accents; field names
// are plain ASCII.
ui::TColumn coluna(const char* campo, const char* titulo, bool editavel) {
  ui::TColumn c;
  c.FieldName = QString::fromLatin1(campo);
  c.Title = QString::fromUtf8(titulo);
  c.Editable = editavel;
  c.ReadOnly = !editavel;
  return c;
}

}  // namespace

// Wires both grids, their buttons and the dataset events. The two title buttons have to exist
// before habilitaEdicaoTitulos is called, since that method uses them without a null check.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::configuraGradesFinanceiras(QLayout* titulos, QLayout* distribuicao) {
  ui::TColumn fornecedorTitulo = coluna("Fornecedor", "Fornecedor", true);
  fornecedorTitulo.CellButton = true;
  grdTitulos->setColumns({fornecedorTitulo, coluna("RazaoSocial", "Razão Social", false),
                          coluna("DataVencimento", "Data Vencimento", true), coluna("Valor", "Valor", true),
                          coluna("AdiantamentoDescricao", "Observação", false)});
  // The button only opens the supplier search; the column is checked by field name, so reordering
  // the columns does not break it.
  grdTitulos->OnCellButtonClick = [this](ui::TComponent*, int c) {
    const ui::TColumn* col = grdTitulos->column(c);
    if (col && col->FieldName == QLatin1String("Fornecedor"))
      cxGrid2DBTableView1FornedeorPropertiesButtonClick();
  };
  // An advance title is told apart in blue; a selected row keeps black on the window colour.
  grdTitulos->OnCustomDrawCell = [this](ui::TComponent*, ui::TGridCell& cell) {
    if (cell.Selected) {
      cell.TextColor = Qt::black;
      cell.Background = grdTitulos->palette().color(QPalette::Base);
    }
    // This test runs after the selection test, so its colour wins: a selected advance row ends up
    // blue on the window colour, while other selected rows stay black.
    if (cell.Value(QStringLiteral("Adiantamento")).toInt() == 1)
      cell.TextColor = Qt::blue;
  };
  grdTitulos->setFooterSummaries({{QStringLiteral("Valor"), ui::TSummaryKind::skSum, QStringLiteral("###,###,###,##0.00")}});
  grdTitulos->ShowFooter = true;
  sbInserirTitulo = new ui::TcxButton(this, pTituloPagar, QStringLiteral("sbInserirTitulo"), QStringLiteral("Inclui Titulo"));
  sbExcluirTitulo = new ui::TcxButton(this, pTituloPagar, QStringLiteral("sbExcluirTitulo"), QStringLiteral("Exclui Titulo"));
  sbInserirTitulo->OnClick = [this](ui::TComponent* s) { sbInserirTituloClick(s); };
  sbExcluirTitulo->OnClick = [this](ui::TComponent* s) { sbExcluirTituloClick(s); };
  titulos->addWidget(sbInserirTitulo);
  titulos->addWidget(sbExcluirTitulo);
  // Titles start locked, with the grid read-only and both buttons disabled, until
  // habilitaEdicaoTitulos(true) is called.
  habilitaEdicaoTitulos(false);

  ui::TColumn contaDistribuicao = coluna("CodigoContaContabil", "Conta", true);
  contaDistribuicao.CellButton = true;
  ui::TColumn objetoDistribuicao = coluna("CodigoObjetoCusto", "Objeto", true);
  objetoDistribuicao.CellButton = true;
  grdDistribuicao->setColumns({contaDistribuicao, coluna("ContaContabil", "Conta Contábil", false), objetoDistribuicao,
                               coluna("ObjetoCusto", "Objeto Custo", false), coluna("Valor", "Valor", true)});
  grdDistribuicao->OnCellButtonClick = [this](ui::TComponent* s, int c) {
    const ui::TColumn* col = grdDistribuicao->column(c);
    if (!col)
      return;
    if (col->FieldName == QLatin1String("CodigoContaContabil"))
      cxGrid5DBCodigoContaContabilPropertiesButtonClick(s);
    else if (col->FieldName == QLatin1String("CodigoObjetoCusto"))
      cxGrid5DBCodObjetoCustoPropertiesButtonClick(s);
  };
  grdDistribuicao->setFooterSummaries(
      {{QStringLiteral("Valor"), ui::TSummaryKind::skSum, QStringLiteral("###,###,###,##0.00")}});
  grdDistribuicao->ShowFooter = true;
  BIncluirDistribuicao = new ui::TcxButton(this, grpDistribuicao, QStringLiteral("BIncluirDistribuicao"),
                                           QStringLiteral("Inclui Distribuição Financeira"));
  BExcluirDistribuicao = new ui::TcxButton(this, grpDistribuicao, QStringLiteral("BExcluirDistribuicao"),
                                           QStringLiteral("Exclui Distribuição Financeira"));
  BIncluirDistribuicao->OnClick = [this](ui::TComponent* s) { BIncluirDistribuicaoClick(s); };
  BExcluirDistribuicao->OnClick = [this](ui::TComponent* s) { BExcluirDistribuicaoClick(s); };
  distribuicao->addWidget(BIncluirDistribuicao);
  distribuicao->addWidget(BExcluirDistribuicao);
  // Shows only the lines whose ProdutoPara matches materialDistribuicao_. The text is trimmed and
  // read as a whole number, and anything unreadable counts as 0: " 1520 " gives 1520, while "" and
  // "AB12" both give 0. acompanhaProdutoDistribuicao converts the item's product in the same way,
  // and the two must stay alike or lines would vanish from the grid.
  RxMDistribuicaoCusto.onFilterRecord = [this](data::DataSet& d, bool& aceita) {
    bool inteiro = false;
    const qlonglong material = d.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().toLongLong(&inteiro);
    aceita = (inteiro ? material : 0) == materialDistribuicao_;
  };
  // A notification that names no field is handled too, as nothing then says the product or the
  // direct-application flag stayed the same. Changes to other fields are ignored, since they
  // affect neither the group's visibility nor the filter.
  DS_RxMemoryData.onDataChange = [this](data::DataSource&, data::Field* campo) {
    if (!campo || campo->fieldName() == QLatin1String("AplicacaoDireta") || campo->fieldName() == QLatin1String("ProdutoPara"))
      acompanhaProdutoDistribuicao();
  };

  // What typing brings. Rows the form builds itself are appended (inserted), so only a row edited
  // afterwards runs these.
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).onChange = [this](data::Field&) {
    if (RxMTitulos.state() == data::DataSetState::Edit) RxMTitulosfornecedorChange();
  };
  // An advance title stays as it was taken in.
  RxMTitulos.beforeEdit = [](data::DataSet& t) {
    if (t.fieldByName(QStringLiteral("Adiantamento")).asInteger() == 1) ui::Abort();
  };
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil")).onChange = [this](data::Field&) {
    if (RxMDistribuicaoCusto.state() == data::DataSetState::Edit) RxMDistribuicaoCustoCodigoContaContabilChange();
  };
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).onChange = [this](data::Field&) {
    if (RxMDistribuicaoCusto.state() == data::DataSetState::Edit) RxMDistribuicaoCustoCodigoObjetoCustoChange();
  };
  // A line may be posted with value 0 as long as it has no account yet, which is what lets
  // BIncluirDistribuicaoClick post a blank line. With account 310 and value 0 the post is refused;
  // with account 310 and value 50 it goes through.
  RxMDistribuicaoCusto.beforePost = [](data::DataSet& d) {
    if (d.fieldByName(QStringLiteral("Valor")).asFloat() == 0 && d.fieldByName(QStringLiteral("CodigoContaContabil")).asFloat() > 0)
      throw ui::Error(QStringLiteral("É necessário informar o Valor! "));
  };
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::habilitaEdicaoTitulos(bool habilita) {
  sbInserirTitulo->setEnabled(habilita);
  sbExcluirTitulo->setEnabled(habilita);
  grdTitulos->ReadOnly = !habilita;
}

// Adds a manual title, for a CT-e only; for other document types the click does nothing. The row
// is filled with defaults and posted at once, so the user's later typing happens in edit state and
// triggers the supplier lookup.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(ui::TComponent*) {
  if (TipoDocumentoXML() != QLatin1String("CTe")) return;
  RxMTitulos.append();
  RxMTitulos.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
  RxMTitulos.fieldByName(QStringLiteral("NumeroDuplicata")).setAsString(QStringLiteral("0"));
  // An issue date that does not parse as day/month/year leaves the due date null for the user to
  // fill in.
  const QDate emissao = QDate::fromString(DataEmissao, QStringLiteral("dd/MM/yyyy"));
  RxMTitulos.fieldByName(QStringLiteral("DataVencimento")).setValue(emissao.isValid() ? QVariant(emissao) : QVariant());
  // The row is still being inserted, so setting the supplier does not run the name lookup. That is
  // why RazaoSocial is filled by hand on the next line, from the sender's label.
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsFloat(codFornec);
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(L_Remetente->Caption());
  RxMTitulos.fieldByName(QStringLiteral("Adiantamento")).setAsInteger(0);
  RxMTitulos.fieldByName(QStringLiteral("Sequencial")).setAsInteger(0);
  RxMTitulos.post();
  grdTitulos->setFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(ui::TComponent*) {
  if (TipoDocumentoXML() != QLatin1String("CTe") || RxMTitulos.isEmpty()) return;
  RxMTitulos.deleteRecord();
}

// Replaces the supplier name after the code is typed or picked. A cleared code returns early and
// leaves the old name in place; an unknown code throws before the name is touched.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange() {
  const data::Field& fornecedor = RxMTitulos.fieldByName(QStringLiteral("Fornecedor"));
  if (fornecedor.isNull()) return;
  const QVariant nome = primeiraColuna(sql::Q_RazaoSocialFornecedor, {{"CODIGO_FORNECEDOR", fornecedor.asFloat()}});
  if (!nome.isValid()) throw ui::Error(QStringLiteral("Fornecedor não existe!"));
  RxMTitulos.fieldByName(QStringLiteral("RazaoSocial")).setAsString(nome.toString());
}

// Puts the code chosen in the search into the current title. An empty search result changes
// nothing.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1FornedeorPropertiesButtonClick() {
  if (!RxMTitulos.isActive() || RxMTitulos.isEmpty())
    return;
  const QString valor = PesquisaCampoGrid(6);
  if (valor.isEmpty())
    return;
  // A row already being edited or inserted is kept as it is. Otherwise edit() is needed before the
  // write, and it also puts the row in the state in which the supplier change handler fetches the
  // name.
  if (RxMTitulos.state() != data::DataSetState::Edit && RxMTitulos.state() != data::DataSetState::Insert)
    RxMTitulos.edit();
  RxMTitulos.fieldByName(QStringLiteral("Fornecedor")).setAsString(valor);
}

// Adds a blank distribution line for the current item.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BIncluirDistribuicaoClick(ui::TComponent*) {
  if (RxMemoryData.isEmpty()) return;
  RxMDistribuicaoCusto.append();
  // The line takes its keys from the item. ProdutoPara matters most here, because the filter
  // compares it with the material being shown.
  for (const char* n : {"id_item", "ProdutoPara", "CodigoAlmoxarifado"})
    RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(n)).setValue(RxMemoryData.fieldByName(QString::fromLatin1(n)).value());
  // Zero passes the check made before posting because the account is still empty.
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
  RxMDistribuicaoCusto.post();
  grdDistribuicao->setFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BExcluirDistribuicaoClick(ui::TComponent*) {
  if (RxMDistribuicaoCusto.isEmpty()) return;
  RxMDistribuicaoCusto.deleteRecord();
}

// The account is looked up within the current company, so the same code can be valid in one
// company and unknown in another. An empty account leaves the description as it was.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoContaContabilChange() {
  const data::Field& conta = RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoContaContabil"));
  if (conta.isNull()) return;
  const QVariant descricao =
      primeiraColuna(sql::Q_DescricaoConta, {{"CONTA", conta.asFloat()}, {"CODIGO_EMPRESA", CodigoEmpresa}});
  if (!descricao.isValid()) throw ui::Error(QStringLiteral("Conta Contábil não existe!"));
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ContaContabil")).setAsString(descricao.toString());
}

// Unlike the account, the cost object is looked up by its code alone, without the company.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMDistribuicaoCustoCodigoObjetoCustoChange() {
  const QString objeto = RxMDistribuicaoCusto.fieldByName(QStringLiteral("CodigoObjetoCusto")).asString().trimmed();
  if (objeto.isEmpty()) return;
  const QVariant descricao = primeiraColuna(sql::Q_DescricaoObjetoCusto, {{"CODIGO_OBJETO_CUSTO", objeto.toDouble()}});
  if (!descricao.isValid()) throw ui::Error(QStringLiteral("Objeto de Custo não existe!"));
  RxMDistribuicaoCusto.fieldByName(QStringLiteral("ObjetoCusto")).setAsString(descricao.toString());
}

// Shared by the account and cost object buttons: tipo selects the search and campo names the field
// that receives the result. Writing that field in edit state fires its change handler, which
// brings the description.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::escolheNaDistribuicao(int tipo, const char* campo) {
  if (!RxMDistribuicaoCusto.isActive() || RxMDistribuicaoCusto.isEmpty())
    return;
  const QString valor = PesquisaCampoGrid(tipo);
  if (valor.isEmpty())
    return;
  if (RxMDistribuicaoCusto.state() != data::DataSetState::Edit && RxMDistribuicaoCusto.state() != data::DataSetState::Insert)
    RxMDistribuicaoCusto.edit();
  RxMDistribuicaoCusto.fieldByName(QString::fromLatin1(campo)).setAsString(valor);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodigoContaContabilPropertiesButtonClick(ui::TComponent*) {
  escolheNaDistribuicao(8, "CodigoContaContabil");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid5DBCodObjetoCustoPropertiesButtonClick(ui::TComponent*) {
  escolheNaDistribuicao(9, "CodigoObjetoCusto");
}

// Keeps the distribution grid in step with the current item: the group is shown only for a
// direct-application row, and its lines are filtered to that row's product. While
// distribuicaoCompleta_ is set, it leaves both the visibility and the filter alone.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::acompanhaProdutoDistribuicao() {
  if (distribuicaoCompleta_)
    return;
  const bool linha = RxMemoryData.isActive() && !RxMemoryData.isEmpty();
  const bool direta = linha && RxMemoryData.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() == 1;
  grpDistribuicao->setVisible(direta);
  if (!direta)
    return;
  bool inteiro = false;
  const qlonglong material = RxMemoryData.fieldByName(QStringLiteral("ProdutoPara")).asString().trimmed().toLongLong(&inteiro);
  const qlonglong novo = inteiro ? material : 0;
  // Nothing to do when this material is already being shown. The filtered() test is needed because
  // the stored material can equal the new one while the filter is still off, and returning then
  // would leave all lines visible.
  if (RxMDistribuicaoCusto.filtered() && novo == materialDistribuicao_)
    return;
  // A line still being typed is posted while its own material is current. If the check before
  // posting throws, materialDistribuicao_ has not changed yet and the grid stays on the old
  // material.
  if (RxMDistribuicaoCusto.state() == data::DataSetState::Edit || RxMDistribuicaoCusto.state() == data::DataSetState::Insert)
    RxMDistribuicaoCusto.post();
  // Set before the filter is switched, since the filter handler reads it. Moving from product 1520
  // to 1533 stores 1533 here, and the re-filter then accepts only lines with 1533.
  materialDistribuicao_ = novo;
  // Switching the filter off and on again shows the lines of the new material.
  RxMDistribuicaoCusto.setFiltered(false);
  RxMDistribuicaoCusto.setFiltered(true);
}

}  // namespace zorda::purchasing::xmlimport
