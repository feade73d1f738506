/*
 * Turns criteria rows edited in a dialog into the WHERE part of a query and reopens that query
 * with it. Filtro saves the query's own parameters, shows the dialog and, on OK, calls aplica,
 * which rebuilds the text, tries it on QryTeste and only then changes the caller's query. The rows
 * live in Q_Criterio; the editors show its current row, gravaEditor writes them back, and
 * carregando_ keeps a load of the editors from being taken for typing. Typed values travel as
 * bound parameters, while columns and operators are checked before they enter the text.
 */
#include "framework/C_FiltroGlobal2.h"

#include "framework/BrowseSupport.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QVBoxLayout>

namespace zorda::framework {

namespace {

// OPERADOR stores these words as picked, so each must match a key of operadorSql, and the words
// compared in aplica and AjustaValores, letter for letter.
const QStringList kOperadores = {
    QStringLiteral("CONTENDO"), QStringLiteral("DENTRO"),     QStringLiteral("DIFERENTE"),   QStringLiteral("ENTRE"),
    QStringLiteral("FINALIZADO"), QStringLiteral("IGUAL"),    QStringLiteral("INICIADO"),    QStringLiteral("MAIOR"),
    QStringLiteral("MAIOR IGUAL"), QStringLiteral("MENOR"),   QStringLiteral("MENOR IGUAL"), QStringLiteral("NULO")};

// A word outside the table gives an empty string, which aplica takes as a refused row. INICIADO,
// FINALIZADO and CONTENDO share LIKE, so aplica looks at the word again to place the percent
// signs.
QString operadorSql(const QString& op) {
  static const QHash<QString, QString> map = {
      {QStringLiteral("ENTRE"), QStringLiteral("BETWEEN")},   {QStringLiteral("INICIADO"), QStringLiteral("LIKE")},
      {QStringLiteral("FINALIZADO"), QStringLiteral("LIKE")}, {QStringLiteral("CONTENDO"), QStringLiteral("LIKE")},
      {QStringLiteral("IGUAL"), QStringLiteral("=")},         {QStringLiteral("MAIOR"), QStringLiteral(">")},
      {QStringLiteral("MAIOR IGUAL"), QStringLiteral(">=")},  {QStringLiteral("MENOR"), QStringLiteral("<")},
      {QStringLiteral("MENOR IGUAL"), QStringLiteral("<=")},  {QStringLiteral("DIFERENTE"), QStringLiteral("<>")},
      {QStringLiteral("NULO"), QStringLiteral("IS NULL")},    {QStringLiteral("DENTRO"), QStringLiteral("IN")}};
  return map.value(op);
}

// The elements of an IN list as typed: split at commas outside single quotes, each trimmed and
// taken out of its quotes.
QStringList elementosDaLista(const QString& texto) {
  QStringList out;
  QString cur;
  bool inQuote = false;
  for (int i = 0; i < texto.size(); ++i) {
    const QChar c = texto[i];
    // A doubled quote flips the state twice and leaves it as it was, so 'A''B, C', D splits into
    // two elements, A'B, C and D.
    if (c == QLatin1Char('\''))
      inQuote = !inQuote;
    if (c == QLatin1Char(',') && !inQuote) {
      out << cur;
      cur.clear();
    } else {
      cur += c;
    }
  }
  // The last element has no comma after it. Empty text therefore still gives one empty element,
  // which aplica refuses.
  out << cur;
  for (QString& s : out) {
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(QLatin1Char('\'')) && s.endsWith(QLatin1Char('\'')))
      s = s.mid(1, s.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
  }
  return out;
}

// A value bound with the column's type; false when it is not a value of that type.
struct Valor {
  // The type given to the parameter, which can differ from the column's: an integer column is
  // bound as Float.
  zorda::data::FieldType type;
  QVariant value;
};

// Neither exception carries a text; aplica catches the two apart to choose its message.
class DataInvalida : public std::exception {};
class CriterioInvalido : public std::exception {};

// Throws when the text does not fit the column: DataInvalida for dates, CriterioInvalido for
// numbers. A column of none of the tested kinds gets its text bound unchanged as String.
Valor valorDaColuna(const zorda::data::Field& f, const QString& texto) {
  using zorda::data::FieldType;
  if (dynamic_cast<const zorda::data::StringField*>(&f))
    return {FieldType::String, texto};
  if (dynamic_cast<const zorda::data::DateTimeField*>(&f)) {
    const QDate d = dataDoFiltro(texto);
    if (!d.isValid())
      throw DataInvalida();
    // The day is bound at 00:00, as the criterion has no time part.
    return {FieldType::DateTime, QDateTime(d, QTime(0, 0))};
  }
  const auto t = f.dataType();
  if (t == FieldType::Float || t == FieldType::Currency || t == FieldType::Integer || t == FieldType::Smallint ||
      t == FieldType::Bcd) {
    bool ok = false;
    QString n = texto.trimmed();
    // The plain form is tried first, so 12.5 stays 12.5. Only when that fails are the points
    // dropped and the comma made a decimal point: 1.234,56 becomes 1234.56.
    double d = n.toDouble(&ok);
    if (!ok) {
      n.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
      d = n.toDouble(&ok);
    }
    if (!ok)
      throw CriterioInvalido();
    return {FieldType::Float, d};
  }
  return {FieldType::String, texto};
}

}  // namespace

// The order of these columns matters, because copiaCriterios pairs fields by position and not by
// name. A whole DENTRO list has to share the 40 characters of VALOR1.
void defineCamposCriterio(zorda::data::MemTable& t) {
  using zorda::data::FieldType;
  t.addField(FieldType::String, QStringLiteral("CONECTOR"), 2);
  t.addField(FieldType::String, QStringLiteral("CAMPO"), 30);
  t.addField(FieldType::String, QStringLiteral("OPERADOR"), 15);
  t.addField(FieldType::String, QStringLiteral("VALOR1"), 40);
  t.addField(FieldType::String, QStringLiteral("VALOR2"), 40);
}

// An inactive source leaves target open and empty. Otherwise source is read to its end, so its
// current row is not kept.
void copiaCriterios(zorda::data::DataSet& source, zorda::data::MemTable& target) {
  target.close();
  target.open();
  target.emptyTable();
  if (!source.isActive())
    return;
  source.first();
  while (!source.eof()) {
    target.append();
    // Stops at the shorter of the two field lists, so extra columns on either side are ignored.
    for (int i = 0; i < target.fieldCount() && i < source.fieldCount(); ++i)
      target.field(i).setValue(source.field(i).value());
    target.post();
    source.next();
  }
}

TF_FiltroGlobal2::TF_FiltroGlobal2(TComponent* owner) : TForm(owner, QStringLiteral("F_FiltroGlobal2")) {
  setCaption(QStringLiteral("Filtro"));
  setPosition(TPosition::poScreenCenter);
  auto* layout = new QVBoxLayout(this);
  Panel_ToolBar = new TPanel(this, this, QStringLiteral("Panel_ToolBar"));
  Panel_ToolBar->setFixedHeight(37);
  Panel_ToolBar->setColor(Qt::white);
  auto* strip = new QVBoxLayout(Panel_ToolBar);
  ToolBar1 = new TToolBar(this, Panel_ToolBar, QStringLiteral("ToolBar1"));
  strip->addWidget(ToolBar1);
  B_OK = new TSpeedButton(this, ToolBar1, QStringLiteral("B_OK"), QStringLiteral("&OK"));
  B_Cancela = new TSpeedButton(this, ToolBar1, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
  ToolBar1->addControl(B_OK);
  ToolBar1->addControl(B_Cancela);
  layout->addWidget(Panel_ToolBar);
  auto* header = new QHBoxLayout();
  Label1 = new TLabel(this, this, QStringLiteral("Label1"), QStringLiteral("Critério de Seleção"));
  Label2 = new TLabel(this, this, QStringLiteral("Label2"), QStringLiteral("Campo"));
  Label3 = new TLabel(this, this, QStringLiteral("Label3"), QStringLiteral("Operador"));
  Label4 = new TLabel(this, this, QStringLiteral("Label4"), QStringLiteral("Valor"));
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4})
    header->addWidget(w);
  layout->addLayout(header);
  DBCtrlGrid1 = new TDBGrid(this, this, QStringLiteral("DBCtrlGrid1"));
  layout->addWidget(DBCtrlGrid1, 1);
  auto* row = new QHBoxLayout();
  DBComboBox3 = new TComboBox(this, this, QStringLiteral("DBComboBox3"));
  DBComboBox3->setItems({QStringLiteral("E"), QStringLiteral("OU")});
  DBComboBox1 = new TComboBox(this, this, QStringLiteral("DBComboBox1"));
  DBComboBox2 = new TComboBox(this, this, QStringLiteral("DBComboBox2"));
  DBComboBox2->setItems(kOperadores);
  DBEdit1 = new TEdit(this, this, QStringLiteral("DBEdit1"));
  DBEdit2 = new TEdit(this, this, QStringLiteral("DBEdit2"));
  for (QWidget* w : std::initializer_list<QWidget*>{DBComboBox3, DBComboBox1, DBComboBox2, DBEdit1, DBEdit2})
    row->addWidget(w);
  layout->addLayout(row);
  DBNavigator1 = new TPanel(this, this, QStringLiteral("DBNavigator1"));
  auto* nav = new QHBoxLayout(DBNavigator1);
  NavInsert = new TSpeedButton(this, DBNavigator1, QStringLiteral("NavInsert"), QStringLiteral("+"));
  NavDelete = new TSpeedButton(this, DBNavigator1, QStringLiteral("NavDelete"), QStringLiteral("-"));
  nav->addWidget(NavInsert);
  nav->addWidget(NavDelete);
  layout->addWidget(DBNavigator1);

  defineCamposCriterio(Q_Criterio);
  Q_Criterio.createDataSet();
  // Gives a row added with NavInsert a connector, an operator and a column before it is posted.
  // CampoDefault is read at each insertion, so it follows the query last passed to Filtro.
  Q_Criterio.onNewRecord = [this](zorda::data::DataSet& ds) {
    ds.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    ds.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    ds.fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
  };
  DBCtrlGrid1->setDataSource(&DS_Criterio);
  DS_Criterio.onDataChange = [this](zorda::data::DataSource&, zorda::data::Field*) { carregaEditores(); };

  B_OK->OnClick = bindHandler<TF_FiltroGlobal2>(this, &TF_FiltroGlobal2::B_OKClick);
  B_Cancela->OnClick = bindHandler<TF_FiltroGlobal2>(this, &TF_FiltroGlobal2::B_CancelaClick);
  NavInsert->OnClick = [this](TComponent*) {
    Q_Criterio.checkBrowseMode();
    Q_Criterio.append();
    Q_Criterio.post();
  };
  NavDelete->OnClick = [this](TComponent*) {
    if (!Q_Criterio.isEmpty())
      Q_Criterio.deleteRecord();
  };
  DBComboBox3->OnChange = [this](TComponent*) { gravaEditor("CONECTOR", DBComboBox3->Text()); };
  DBComboBox1->OnChange = [this](TComponent*) { gravaEditor("CAMPO", DBComboBox1->Text()); };
  // The operator is stored first, because AjustaValores reads it from the row and not from the
  // combo box.
  DBComboBox2->OnChange = [this](TComponent*) {
    gravaEditor("OPERADOR", DBComboBox2->Text());
    AjustaValores();
  };
  DBEdit1->OnChange = [this](TComponent*) { gravaEditor("VALOR1", DBEdit1->Text()); };
  DBEdit2->OnChange = [this](TComponent*) { gravaEditor("VALOR2", DBEdit2->Text()); };
  // The Qt signals go through OnChange, so a handler assigned later is the one that runs.
  // currentTextChanged also fires when code changes a combo box, hence the carregando_ test in
  // gravaEditor; textEdited fires for the user's typing only.
  QObject::connect(DBComboBox3, &QComboBox::currentTextChanged, [this] { DBComboBox3->OnChange(DBComboBox3); });
  QObject::connect(DBComboBox1, &QComboBox::currentTextChanged, [this] { DBComboBox1->OnChange(DBComboBox1); });
  QObject::connect(DBComboBox2, &QComboBox::currentTextChanged, [this] { DBComboBox2->OnChange(DBComboBox2); });
  QObject::connect(DBEdit1, &QLineEdit::textEdited, [this] { DBEdit1->OnChange(DBEdit1); });
  QObject::connect(DBEdit2, &QLineEdit::textEdited, [this] { DBEdit2->OnChange(DBEdit2); });
  auto ajusta = [this](TComponent*) { AjustaValores(); };
  DBEdit2->OnEnter = ajusta;
  DBEdit2->OnDblClick = ajusta;
}

// The handler is removed before the components go, so a late data change cannot make
// carregaEditores write to destroyed editors.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
  DS_Criterio.onDataChange = nullptr;
  destroyComponents();
}

void TF_FiltroGlobal2::gravaEditor(const char* campo, const QString& valor) {
  if (carregando_ || Q_Criterio.isEmpty())
    return;
  zorda::data::Field& f = Q_Criterio.fieldByName(QLatin1String(campo));
  // Skipping an equal value avoids a needless post and also ends the circle in which a post
  // reloads the editors, AjustaValores runs and gravaEditor is called again.
  if (f.asString() == valor)
    return;
  Q_Criterio.edit();
  f.setAsString(valor);
  Q_Criterio.post();
}

void TF_FiltroGlobal2::carregaEditores() {
  if (carregando_ || !Q_Criterio.isActive())
    return;
  // Filling the combo boxes raises their change signals; with the flag set, those calls return
  // without writing half-loaded values to the row.
  carregando_ = true;
  const bool vazio = Q_Criterio.isEmpty();
  auto texto = [&](const char* c) { return vazio ? QString() : Q_Criterio.fieldByName(QLatin1String(c)).asString(); };
  DBComboBox3->setText(texto("CONECTOR"));
  DBComboBox1->setText(texto("CAMPO"));
  DBComboBox2->setText(texto("OPERADOR"));
  DBEdit1->setText(texto("VALOR1"));
  DBEdit2->setText(texto("VALOR2"));
  carregando_ = false;
  // Must come after the flag is cleared, since AjustaValores returns at once while it is set.
  AjustaValores();
}

// NULO takes no value, ENTRE takes two and the other operators take one. Changing ENTRE to IGUAL
// therefore empties VALOR2 in the row as well as in its box, and makes the box read-only.
void TF_FiltroGlobal2::AjustaValores() {
  if (carregando_ || !Q_Criterio.isActive() || Q_Criterio.isEmpty())
    return;
  const QString op = Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).asString();
  const bool nulo = op == QLatin1String("NULO"), entre = op == QLatin1String("ENTRE");
  if (nulo)
    gravaEditor("VALOR1", QString());
  if (!entre)
    gravaEditor("VALOR2", QString());
  carregando_ = true;
  if (nulo)
    DBEdit1->setText(QString());
  if (!entre)
    DBEdit2->setText(QString());
  carregando_ = false;
  DBEdit1->setReadOnly(nulo);
  DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
  DBEdit2->setReadOnly(!entre);
}

// The criteria are not checked here; aplica does that after the dialog has closed.
void TF_FiltroGlobal2::B_OKClick(TComponent*) {
  Q_Criterio.checkBrowseMode();
  setModalResult(mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(TComponent*) { setModalResult(mrCancel); }

// OK ends up true only when aplica has reopened the query. A cancel leaves the query as it was,
// and a refused filter ends the call without showing the dialog again.
void TF_FiltroGlobal2::Filtro(zorda::data::Query*& MTable) {
  const QStringList campos = nomesDosCampos(*MTable);
  DBComboBox1->setItems(campos);
  CampoDefault = campos.isEmpty() ? QString() : campos.first();
  ParametersValues.clear();
  for (const ParametroGuardado& p : guardaParametros(*MTable))
    ParametersValues.push_back({p.name, p.type, p.value, p.bound});
  Q_Criterio.first();
  carregaEditores();
  OK = false;
  if (ShowModal() == mrOk)
    OK = aplica(*MTable);
  ParametersValues.clear();
}

bool TF_FiltroGlobal2::aplica(zorda::data::Query& q) {
  QStringList trabalho = q.sql().lines();
  auto ultima = [&](const QString& marker) {
    // The search runs backwards to find the last marker and stops before index 0, which stands for
    // not found.
    for (int i = int(trabalho.size()) - 1; i > 0; --i)
      if (trabalho[i].contains(marker))
        return i;
    return 0;
  };
  const int W = ultima(kMarcadorWhere), O = ultima(kMarcadorOrderBy);
  QStringList ordenacao;
  if (O > 0) {
    ordenacao = trabalho.mid(O);
    trabalho = trabalho.mid(0, O);
  }
  if (W > 0)
    trabalho = trabalho.mid(0, W);

  struct Bind {
    QString name;
    Valor valor;
  };
  std::vector<Bind> binds;
  // Names handed out in this run; q cannot know them yet because its text is still the old one.
  QStringList tomados;
  auto novoBind = [&](const Valor& v) {
    const QString name = nomeDeBindLivre(q, QStringLiteral("FILTRO_VALOR_") + QString::number(binds.size() + 1), tomados);
    tomados << name;
    binds.push_back({name, v});
    return QLatin1Char(':') + name;
  };
  bool primeiro = true;
  try {
    Q_Criterio.checkBrowseMode();
    Q_Criterio.first();
    while (!Q_Criterio.eof()) {
      auto texto = [&](const char* c) { return Q_Criterio.fieldByName(QLatin1String(c)).asString(); };
      // The first row's connector is ignored, as nothing precedes it. Later rows join with OR for
      // OU and with AND for anything else.
      const QString conector = primeiro ? QString() : (texto("CONECTOR") == QLatin1String("OU") ? QStringLiteral("OR") : QStringLiteral("AND"));
      const QString op = texto("OPERADOR");
      const QString sqlOp = operadorSql(op);
      // The column must be one of the statement's; its name goes into the text as the field names it.
      zorda::data::Field* campo = campoDoConjunto(q, texto("CAMPO").trimmed());
      // One bad row refuses the whole filter; no row is skipped.
      if (!campo || sqlOp.isEmpty())
        throw CriterioInvalido();
      const QString v1 = texto("VALOR1").trimmed();
      QString valor;
      // NULO binds nothing and leaves valor empty, since IS NULL is already complete.
      if (op == QLatin1String("NULO")) {
      } else if (op == QLatin1String("DENTRO")) {
        // Each element gets its own parameter: 10, 20 in the first row asks for FILTRO_VALOR_1 and
        // FILTRO_VALOR_2 and gives a list of two placeholders in parentheses.
        QStringList itens;
        for (const QString& e : elementosDaLista(v1)) {
          if (e.isEmpty())
            throw CriterioInvalido();
          itens << novoBind(valorDaColuna(*campo, e));
        }
        valor = QLatin1Char('(') + itens.join(QStringLiteral(", ")) + QLatin1Char(')');
      } else if (sqlOp == QLatin1String("LIKE")) {
        // For SUL the pattern is SUL% with INICIADO, %SUL with FINALIZADO and %SUL% with CONTENDO.
        // It is bound as String whatever the column's type.
        const QString padrao = op == QLatin1String("INICIADO")     ? v1 + QLatin1Char('%')
                               : op == QLatin1String("FINALIZADO") ? QLatin1Char('%') + v1
                                                                   : QLatin1Char('%') + v1 + QLatin1Char('%');
        valor = novoBind({zorda::data::FieldType::String, padrao});
      } else {
        valor = novoBind(valorDaColuna(*campo, v1));
        if (op == QLatin1String("ENTRE"))
          valor += QStringLiteral(" AND ") + novoBind(valorDaColuna(*campo, texto("VALOR2").trimmed()));
      }
      // Marker and WHERE are written with the first row only, so OK with no rows removes the
      // filter. The marker is what lets the next run find and cut these lines.
      if (primeiro) {
        trabalho << kMarcadorWhere << QStringLiteral("WHERE ");
        primeiro = false;
      }
      trabalho << conector + QStringLiteral("  ") + aspas(campo->fieldName()) + QLatin1Char(' ') + sqlOp +
                      QLatin1Char(' ') + valor;
      Q_Criterio.next();
    }
  } catch (const DataInvalida&) {
    MessageDlg(QStringLiteral("Data Inválida!\n\rFormato válido : DD/MM/AAAA"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  } catch (const CriterioInvalido&) {
    MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }

  std::vector<ParametroGuardado> saved;
  for (const ParametroValor& p : ParametersValues)
    saved.push_back({p.name, p.type, p.value, p.bound});
  // Used for the probe and for the real query, each time after the new text is set: the
  // statement's own values go back by position, then the filter's are set by name.
  auto defineBinds = [&](zorda::data::Query& alvo) {
    restauraPorPosicao(alvo, saved);
    for (const Bind& b : binds) {
      zorda::data::Param& p = alvo.paramByName(b.name);
      p.clear();  // a value of an earlier filter must not be converted to this bind's type
      p.setDataType(b.valor.type);
      p.setValue(b.valor.value);
    }
  };
  QryTeste.close();
  QryTeste.setConnection(q.connection());
  // The added condition continues the WHERE when there are criteria and starts one when there are
  // none. The sort lines are left out, as they would have to follow it.
  QryTeste.sql().setLines(trabalho + QStringList{primeiro ? QStringLiteral("WHERE 1 = 0") : QStringLiteral("AND 1 = 0")});
  bool valido = true;
  try {
    defineBinds(QryTeste);
    QryTeste.open();
  } catch (const std::exception&) {
    valido = false;
  }
  QryTeste.close();
  if (!valido) {
    MessageDlg(QStringLiteral("Erro no Critério de Seleção!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  // Reached only after the probe has opened, so up to here a refusal leaves q with its old text
  // and rows. An exception from this point on goes to the caller.
  q.close();
  q.sql().setLines(trabalho + ordenacao);
  defineBinds(q);
  q.open();
  return true;
}

namespace {

// As a browse form of the second series opens it, over the example client registry of the demo.
const ScreenRegistration registro({QStringLiteral("TF_FiltroGlobal2"), {}, {}, [](const QStringList&) {
                                     zorda::data::Query clientes(&DataModule_Library->Database1);
                                     // This text has no markers, so aplica keeps it whole and adds
                                     // the criteria after it.
                                     clientes.sql().setText(QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE, DATA_CADASTRO FROM ZORDA.EXEMPLO_CLIENTE"));
                                     clientes.open();
                                     auto* d = zorda::ui::create<TF_FiltroGlobal2>(TApplication::current());
                                     // Filtro takes a reference to a pointer, so it needs a named
                                     // variable and not the address itself.
                                     zorda::data::Query* alvo = &clientes;
                                     try {
                                       d->Filtro(alvo);
                                     } catch (...) {
                                       // Frees the dialog on the error path too, then passes the
                                       // exception on.
                                       d->Free();
                                       throw;
                                     }
                                     d->Free();
                                   }});

}  // namespace


}  // namespace zorda::framework
