#include "framework/PesquisaBase.h"
#include "framework/ValorPesquisa.h"

#include "framework/BrowseSupport.h"
#include "framework/DataModule_Library.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

namespace zorda::framework {

TPesquisaBase::TPesquisaBase(TComponent* owner, const QString& name, const QStringList& operadores, bool toolbarSearch)
    : TForm(owner, name) {
  build(this);
  setCaption(QStringLiteral("Pesquisa "));
  setPosition(TPosition::poScreenCenter);
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_Cancela = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  B_Tabela = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"));
  B_Tabela->setVisible(false);
  ToolBar1->addControl(B_OK);
  ToolBar1->addControl(B_Cancela);
  ToolBar1->addControl(B_Tabela);
  auto* layout = new QVBoxLayout(ClientArea);
  Panel1 = new TPanel(this, ClientArea, QStringLiteral("Panel1"));
  auto* panel = new QHBoxLayout(Panel1);
  ComboBox1 = new TComboBox(this, Panel1, QStringLiteral("ComboBox1"));
  ComboBox2 = new TComboBox(this, Panel1, QStringLiteral("ComboBox2"));
  ComboBox2->setItems(operadores);
  Word_Search = new TEdit(this, Panel1, QStringLiteral("Word_Search"));
  RadioMaiuscula = new TRadioButton(this, Panel1, QStringLiteral("RadioMaiuscula"), QStringLiteral("&Maiúsculas"));
  RadioMinuscula = new TRadioButton(this, Panel1, QStringLiteral("RadioMinuscula"), QStringLiteral("Mi&núsculas"));
  RadioIdentico = new TRadioButton(this, Panel1, QStringLiteral("RadioIdentico"), QStringLiteral("&Idêntico"));
  RadioMaiuscula->setChecked(true);
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula, RadioIdentico})
    panel->addWidget(w);
  if (toolbarSearch) {
    B_Localiza = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"));
    B_Localiza->setEnabled(false);
    ToolBar1->addControl(B_Localiza, 0);
    B_Localiza->OnClick = [this](TComponent*) { Pesquisa(); };
    QObject::connect(Word_Search, &QLineEdit::textChanged,
                     [this](const QString& t) { B_Localiza->setEnabled(!t.isEmpty()); });
  } else {
    B_Pesquisa = new TSpeedButton(this, Panel1, QStringLiteral("B_Pesquisa"), QStringLiteral("&Pesquisar"));
    panel->addWidget(B_Pesquisa);
    B_Pesquisa->OnClick = [this](TComponent*) { Pesquisa(); };
  }
  layout->addWidget(Panel1);
  DBGrid1 = new TDBGrid(this, ClientArea, QStringLiteral("DBGrid1"));
  DBGrid1->ReadOnly = true;
  DBGrid1->setDataSource(&DataSource1);
  // The last column (the description, as the lookups list code and name) fills the grid's width.
  DBGrid1->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(DBGrid1, 1);

  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Pesquisar1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Pesquisar1"), QStringLiteral("Pesquisar"), ShortCut(VK_F3));
  OK1 = new TMenuItem(this, PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), ShortCut(VK_RETURN));
  Cancela1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), ShortCut(VK_ESCAPE));
  DBGrid1->PopupMenu = PopupMenu1;
  PopupMenu2 = new TPopupMenu(this, QStringLiteral("PopupMenu2"));
  PesquisarEnter1 = new TMenuItem(this, PopupMenu2, QStringLiteral("PesquisarEnter1"), QStringLiteral("Pesquisar"), ShortCut(VK_RETURN));
  Word_Search->PopupMenu = PopupMenu2;

  Pesquisar1->OnClick = [this](TComponent*) { Pesquisa(); };
  PesquisarEnter1->OnClick = [this](TComponent*) {
    Pesquisa();
    if (isModalRunning() && DBGrid1->isVisible())
      DBGrid1->setFocus();
  };
  OK1->OnClick = [this](TComponent*) { B_OK->Click(); };
  Cancela1->OnClick = [this](TComponent*) { B_Cancela->Click(); };
  B_OK->OnClick = bindHandler<TPesquisaBase>(this, &TPesquisaBase::B_OKClick);
  B_Cancela->OnClick = bindHandler<TPesquisaBase>(this, &TPesquisaBase::B_CancelaClick);
  DBGrid1->OnDblClick = [this](TComponent*) { B_OK->Click(); };
  DBGrid1->OnTitleClick = bindHandler<TPesquisaBase>(this, &TPesquisaBase::TituloClick);
}

TPesquisaBase::~TPesquisaBase() { destroyComponents(); }

void TPesquisaBase::B_OKClick(TComponent*) { setModalResult(mrOk); }
void TPesquisaBase::B_CancelaClick(TComponent*) { setModalResult(mrCancel); }

void TPesquisaBase::abreEmbrulhado(const QString& sql, const QString& inicio, const QString& fim) {
  Query.close();
  if (DataModule_Library)
    Query.setConnection(&DataModule_Library->Database1);
  Query.sql().setLines({inicio, sql, fim, kMarcadorWhere, kMarcadorOrderBy});
  base_ = Query.sql().text();
}

void TPesquisaBase::aplicaEstilo(pgStyle style, int defaultField, int defaultOperator) {
  const bool palavra = style == pgWordSearch;
  if (B_Pesquisa)
    B_Pesquisa->setVisible(palavra);
  if (B_Localiza)
    B_Localiza->setVisible(palavra);
  Panel1->setVisible(palavra);
  Pesquisar1->Enabled = palavra;
  if (palavra) {
    ComboBox1->setItems(nomesDosCampos(Query));
    ComboBox1->setItemIndex(defaultField - 1);
    ComboBox2->setItemIndex(defaultOperator - 1);
  }
}

QVariant TPesquisaBase::resultadoDoModal(int resultField) {
  QVariant result;
  try {
    if (ShowModal() == mrOk && Query.isActive() && !Query.isEmpty() && resultField >= 1 && resultField <= Query.fieldCount())
      result = Query.field(resultField - 1).value();
  } catch (...) {
    Query.close();
    throw;
  }
  Query.close();
  return result;
}

QVariant TPesquisaBase::abreSegundaSerie(const QString& sql, zorda::data::Connection* conexao, int resultField, int defaultField,
                                         int defaultOperator, pgStyle style, const QString& orderField,
                                         const ValoresPesquisa& valores) {
  abreEmbrulhado(sql, QStringLiteral("SELECT * FROM ("), QStringLiteral(")"));
  if (conexao)
    Query.setConnection(conexao);
  if (!orderField.trimmed().isEmpty())
    Query.sql().add(QStringLiteral("ORDER BY ") + aspas(orderField.trimmed()));
  for (const auto& [nome, valor] : valores)
    Query.paramByName(nome).setValue(valor);
  Query.open();
  aplicaEstilo(style, defaultField, defaultOperator);
  if (style == pgWordSearch) {
    // The preselected column stays chosen when ROWID leaves the list.
    QStringList itens = ComboBox1->Items();
    const int escolhido = ComboBox1->ItemIndex();
    const QString atual = escolhido >= 0 ? itens.at(escolhido) : QString();
    itens.erase(std::remove_if(itens.begin(), itens.end(), [](const QString& s) { return s.toUpper() == QLatin1String("ROWID"); }),
                itens.end());
    ComboBox1->setItems(itens);
    ComboBox1->setItemIndex(int(itens.indexOf(atual)));
  }
  Tag = int(style);
  return resultadoDoModal(resultField);
}

void TPesquisaBase::focoSegundaSerie() {
  if (Tag == int(pgWordSearch)) {
    Word_Search->setFocus();
    Word_Search->SelectAll();
  } else {
    DBGrid1->setFocus();
  }
}

void TPesquisaBase::fechaComLinhaUnica() {
  if (Query.recordCount() == 1)
    B_OK->Click();
  else if (Query.recordCount() > 1)
    Query.first();
}

void TPesquisaBase::escondeRowid() {
  if (zorda::data::Field* f = Query.findField(QStringLiteral("ROWID")))
    f->setVisible(false);
}

QString TPesquisaBase::Predicado(const QString& operador, const QString& bind) const {
  if (operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") || operador == QLatin1String("Finalizado"))
    return QStringLiteral("LIKE :") + bind + QLatin1Char(' ');
  return operador + QStringLiteral(" :") + bind + QLatin1Char(' ');
}

void TPesquisaBase::Pesquisa() {
  HourglassCursor cursor;
  const std::vector<ParametroGuardado> params = guardaParametros(Query);
  Query.close();
  if (rebuildAtSearch_)
    Query.sql().setText(base_);
  QStringList lines = Query.sql().lines();
  auto ultima = [&](const QString& m) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
      if (lines[i].contains(m))
        return i;
    return -1;
  };
  int w = ultima(kMarcadorWhere);
  const int o = ultima(kMarcadorOrderBy);
  if (w < 0)
    w = o >= 0 ? o : int(lines.size());
  if (o > w)
    lines.erase(lines.begin() + w, lines.begin() + o);
  else if (w < int(lines.size()) && lines[w].contains(kMarcadorWhere))
    lines.removeAt(w);

  // The column is one of the statement's; the value is bound, never written into the text.
  const QString nome = ComboBox1->Text();
  zorda::data::Field* campo = nome.isEmpty() ? nullptr : campoDoConjunto(Query, aspas(nome));
  if (!campo) {
    Query.sql().setLines(lines);
    restauraPorNome(Query, params);
    throw Error(QStringLiteral("Campo desconhecido: %1").arg(nome));
  }
  QString valor = Word_Search->Text();
  QString coluna = aspas(campo->fieldName());
  if (RadioMaiuscula->Checked()) {
    valor = emCaixa(valor, true);
    coluna = QStringLiteral("Upper(") + coluna + QLatin1Char(')');
  } else if (RadioMinuscula->Checked()) {
    valor = emCaixa(valor, false);
    coluna = QStringLiteral("Lower(") + coluna + QLatin1Char(')');
  }
  valor = valor.trimmed();
  const QString op = ComboBox2->Text();
  valor = comCuringas(op, valor);
  // A bind name none of the caller's parameters has (the statement without the old search line).
  Query.sql().setLines(lines);
  const QString bind = nomeDeBindLivre(Query, QStringLiteral("PESQUISA_VALOR"));
  lines.insert(w, kMarcadorWhere);
  lines.insert(w + 1, QStringLiteral("WHERE ") + coluna + QLatin1Char(' ') + Predicado(op, bind));
  const QString extra = linhaExtra();
  if (!extra.isNull())
    lines << extra;
  Query.sql().setLines(lines);
  restauraPorNome(Query, params);
  Query.paramByName(bind).setAsString(valor);
  valor_ = valor;
  Query.open();
  depoisDaPesquisa();
}

void TPesquisaBase::TituloClick(TComponent*, int Column) {
  const QString campo = campoDaColuna(DBGrid1, Column);
  if (campo.isEmpty())
    return;
  HourglassCursor cursor;
  const std::vector<ParametroGuardado> params = guardaParametros(Query);
  Query.close();
  QStringList lines = Query.sql().lines();
  for (int i = int(lines.size()) - 1; i >= 0; --i)
    if (lines[i].contains(kMarcadorOrderBy)) {
      lines = lines.mid(0, i);
      break;
    }
  lines << kMarcadorOrderBy << QStringLiteral("ORDER BY ") + aspas(campo);
  Query.sql().setLines(lines);
  restauraPorNome(Query, params);
  Query.open();
}

}  // namespace zorda::framework
