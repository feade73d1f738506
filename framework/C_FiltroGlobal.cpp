/*
 * Lets the user compose a condition and a sort order for a query and returns a new statement that
 * wraps the original one as a subselect. The operator buttons append text to MemoWhere, and the
 * second page moves field names between a free and a chosen list. Filtro loads the field names and
 * parameter values, then reaches executaOK either directly or through the OK button. executaOK
 * checks the input, builds ResultCommand and tries a variant without rows on the database.
 * SQL_MAINTABLE must be set before Filtro is called, because the result is built from it and not
 * from the query's current text.
 */
#include "framework/C_FiltroGlobal.h"

#include "framework/BrowseSupport.h"
#include "framework/CriterioFiltro.h"
#include "framework/DataModule_Library.h"
#include "platform/ui/screenregistry.h"

#include <QRegularExpression>
#include <QVBoxLayout>

namespace zorda::framework {

LibraryGlobal<TF_FiltroGlobal> F_FiltroGlobal;

namespace {

// Doubles each single quote so that the value cannot end the SQL string early: D'OESTE becomes
// 'D''OESTE'.
QString literal(const QString& v) { return QLatin1Char('\'') + QString(v).replace(QLatin1String("'"), QLatin1String("''")) + QLatin1Char('\''); }

}  // namespace

// Shared by both failure paths of executaOK, the check of the input and the trial run; motivo
// forms the last line.
QString mensagemErroFiltro(const QString& motivo) {
  return QStringLiteral("Erro no filtro!\rVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\r") + motivo;
}

TF_FiltroGlobal::TF_FiltroGlobal(TComponent* owner) : TForm(owner, QStringLiteral("F_FiltroGlobal")) {
  setCaption(QStringLiteral("Filtro"));
  setBorderStyle(TBorderStyle::bsSingle);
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

  PageControl1 = new TPageControl(this, this, QStringLiteral("PageControl1"));
  layout->addWidget(PageControl1, 1);
  TabCriterio = new TTabSheet(this, PageControl1, QStringLiteral("TabCriterio"), QStringLiteral("Critério de Seleção"));
  auto* c = new QVBoxLayout(TabCriterio);
  c->addWidget(new TLabel(this, TabCriterio, QStringLiteral("Label1"), QStringLiteral("Campos disponíveis")));
  ListFieldWhere = new TListBox(this, TabCriterio, QStringLiteral("ListFieldWhere"));
  // The free fields are kept sorted, while ListFieldOrderSelect is not, because its order is the
  // order of the sort keys.
  ListFieldWhere->Sorted = true;
  c->addWidget(ListFieldWhere);
  c->addWidget(new TLabel(this, TabCriterio, QStringLiteral("Label2"), QStringLiteral("Critério")));
  MemoWhere = new TMemo(this, TabCriterio, QStringLiteral("MemoWhere"));
  c->addWidget(MemoWhere);
  SpeedButton1 = new TSpeedButton(this, TabCriterio, QStringLiteral("SpeedButton1"), QStringLiteral("&Limpar"));
  SpeedButton2 = new TSpeedButton(this, TabCriterio, QStringLiteral("SpeedButton2"), QStringLiteral("&Restaurar"));
  c->addWidget(SpeedButton1);
  c->addWidget(SpeedButton2);
  GroupOperadores = new TGroupBox(this, TabCriterio, QStringLiteral("GroupOperadores"), QStringLiteral("Operadores"));
  c->addWidget(GroupOperadores);
  auto* ops = new QHBoxLayout(GroupOperadores);
  auto botao = [&](const char* name, const QString& caption) {
    auto* b = new TSpeedButton(this, GroupOperadores, QLatin1String(name), caption);
    ops->addWidget(b);
    return b;
  };
  B_Igual = botao("B_Igual", QStringLiteral("="));
  B_Diferente = botao("B_Diferente", QStringLiteral("<>"));
  B_Menor = botao("B_Menor", QStringLiteral("<"));
  B_Maior = botao("B_Maior", QStringLiteral(">"));
  B_MenorIgual = botao("B_MenorIgual", QStringLiteral("<="));
  B_MaiorIgual = botao("B_MaiorIgual", QStringLiteral(">="));
  B_E = botao("B_E", QStringLiteral("E"));
  B_OU = botao("B_OU", QStringLiteral("OU"));
  B_AbreParenteses = botao("B_AbreParenteses", QStringLiteral("("));
  B_FechaParenteses = botao("B_FechaParenteses", QStringLiteral(")"));
  B_IniciadoPor = botao("B_IniciadoPor", QStringLiteral("Iniciado por"));
  B_Contendo = botao("B_Contendo", QStringLiteral("Contendo"));
  B_FinalizadoPor = botao("B_FinalizadoPor", QStringLiteral("Finalizado por"));
  B_Periodo = botao("B_Periodo", QStringLiteral("Período"));

  TabClassificacao = new TTabSheet(this, PageControl1, QStringLiteral("TabClassificacao"), QStringLiteral("Classificação"));
  auto* o = new QHBoxLayout(TabClassificacao);
  ListFieldOrder = new TListBox(this, TabClassificacao, QStringLiteral("ListFieldOrder"));
  ListFieldOrder->Sorted = true;
  ListFieldOrderSelect = new TListBox(this, TabClassificacao, QStringLiteral("ListFieldOrderSelect"));
  B_adiciona = new TSpeedButton(this, TabClassificacao, QStringLiteral("B_adiciona"), QStringLiteral("&Adiciona >>"));
  B_Remove = new TSpeedButton(this, TabClassificacao, QStringLiteral("B_Remove"), QStringLiteral("<< &Remove"));
  ckDesc = new TCheckBox(this, TabClassificacao, QStringLiteral("ckDesc"), QStringLiteral("Decrescente"));
  o->addWidget(ListFieldOrder);
  o->addWidget(B_adiciona);
  o->addWidget(B_Remove);
  o->addWidget(ckDesc);
  o->addWidget(ListFieldOrderSelect);

  B_OK->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::B_OKClick);
  B_Cancela->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::B_CancelaClick);
  SpeedButton1->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::SpeedButton1Click);
  SpeedButton2->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::SpeedButton2Click);
  B_Periodo->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::B_PeriodoClick);
  B_adiciona->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::B_adicionaClick);
  B_Remove->OnClick = bindHandler<TF_FiltroGlobal>(this, &TF_FiltroGlobal::B_RemoveClick);
  // The double clicks take over the handlers of the two buttons, so these lines must come after
  // the buttons are bound.
  ListFieldOrder->OnDblClick = B_adiciona->OnClick;
  ListFieldOrderSelect->OnDblClick = B_Remove->OnClick;
  const std::pair<TSpeedButton*, std::pair<const char*, const char*>> comparacoes[] = {
      {B_Igual, {"Valor igual a", "="}},          {B_Diferente, {"Diferente de", "<>"}},
      {B_Menor, {"Menor que", "<"}},              {B_Maior, {"Maior que", ">"}},
      {B_MenorIgual, {"Menor ou igual a", "<="}}, {B_MaiorIgual, {"Maior ou igual a", ">="}}};
  for (const auto& [b, t] : comparacoes) {
    const QString titulo = QString::fromUtf8(t.first), op = QString::fromUtf8(t.second);
    // Title and operator are captured by value, because the handler runs long after the local
    // table is gone.
    b->OnClick = [this, titulo, op](TComponent*) { acrescenta(Expressao(titulo, op)); };
  }
  B_E->OnClick = [this](TComponent*) { acrescenta(QStringLiteral(" AND ")); };
  B_OU->OnClick = [this](TComponent*) { acrescenta(QStringLiteral(" OR ")); };
  B_AbreParenteses->OnClick = [this](TComponent*) { acrescenta(QStringLiteral(" ( ")); };
  B_FechaParenteses->OnClick = [this](TComponent*) { acrescenta(QStringLiteral(" ) ")); };
  B_IniciadoPor->OnClick = [this](TComponent*) { acrescenta(ExpressaoLike(1)); };
  B_Contendo->OnClick = [this](TComponent*) { acrescenta(ExpressaoLike(2)); };
  B_FinalizadoPor->OnClick = [this](TComponent*) { acrescenta(ExpressaoLike(3)); };
}

// An empty text means that the user cancelled or that the input was refused, and leaves the memo
// unchanged.
void TF_FiltroGlobal::acrescenta(const QString& texto) {
  if (!texto.isEmpty())
    MemoWhere->setText(MemoWhere->Text() + texto);
}

// Returns null when no field is selected, when no query has been handed over yet, or when the
// query has no field of that name.
zorda::data::Field* TF_FiltroGlobal::campoSelecionado() const {
  const QString nome = ListFieldWhere->selectedText();
  return nome.isEmpty() || !MTable ? nullptr : MTable->findField(nome);
}

// Turns typed text into an SQL operand according to the type of the selected field: quoted for
// text, a TO_DATE call for dates, unchanged otherwise. An empty optional means that the value was
// refused and the user has already been told, so callers just stop.
std::optional<QString> TF_FiltroGlobal::formataValor(const QString& valor) {
  zorda::data::Field* f = campoSelecionado();
  // Compares the exact class name, so a field class with another name does not take this branch
  // even if it derives from the string field.
  if (f && QLatin1String(f->className()) == QLatin1String("TStringField"))
    return literal(valor);
  if (dynamic_cast<zorda::data::DateTimeField*>(f)) {
    const QDate d = dataDoFiltro(valor);
    if (!d.isValid()) {
      MessageDlg(QStringLiteral("Data Inválida!\n\rEstilo válido : DD/MM/AAAA"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      return std::nullopt;
    }
    // Only the day goes into the literal, so it stands for midnight of that day.
    return QStringLiteral("TO_DATE('") + d.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("', 'DD-MM-YYYY')");
  }
  // Numbers and the like go in as typed; executaOK checks the whole criterion later.
  return valor;
}

// Builds one comparison, such as field VALOR with operator >= and input 10 giving VALOR >= 10 with
// a leading space, so that it can be appended to earlier text. An empty result means that there is
// nothing to append.
QString TF_FiltroGlobal::Expressao(const QString& titulo, const QString& operador) {
  QString valor;
  // Cancelling counts as an empty value, but the field check below still runs, so a missing
  // selection is reported in either case.
  if (!InputQuery(titulo, titulo, valor))
    valor.clear();
  if (ListFieldWhere->ItemIndex() < 0) {
    MessageDlg(QStringLiteral("Selecione um campo disponível!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return {};
  }
  if (valor.isEmpty())
    return {};
  const std::optional<QString> v = formataValor(valor);
  if (!v)
    return {};
  return QLatin1Char(' ') + aspas(ListFieldWhere->selectedText()) + QLatin1Char(' ') + operador.trimmed() +
         QLatin1Char(' ') + *v;
}

// Builds a LIKE condition; opcao 1 matches the start, 2 any position and any other value the end.
// Unlike Expressao it checks the selection before asking for a value, and reports a missing one by
// throwing.
QString TF_FiltroGlobal::ExpressaoLike(int opcao) {
  if (ListFieldWhere->ItemIndex() < 0)
    throw Error(QStringLiteral("Nenhum campo foi selecionado !"));
  const QString titulo = opcao == 1 ? QStringLiteral("Iniciado por")
                                    : (opcao == 2 ? QStringLiteral("Contendo") : QStringLiteral("Finalizado por"));
  QString valor;
  if (!InputQuery(titulo, titulo, valor) || valor.isEmpty())
    return {};
  const QString t = valor.trimmed();
  // For the input ANA the patterns are ANA%, %ANA% and %ANA. The value is trimmed first, since a
  // stray blank would become part of the pattern.
  const QString padrao = opcao == 1 ? t + QLatin1Char('%') : (opcao == 2 ? QLatin1Char('%') + t + QLatin1Char('%') : QLatin1Char('%') + t);
  return QLatin1Char(' ') + aspas(ListFieldWhere->selectedText()) + QStringLiteral(" like ") + literal(padrao);
}

// Asks for both limits before touching the memo, so cancelling or a refused value at either step
// leaves the criterion unchanged.
void TF_FiltroGlobal::B_PeriodoClick(TComponent*) {
  if (ListFieldWhere->ItemIndex() < 0) {
    MessageDlg(QStringLiteral("Selecione um campo disponível!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  QString inicio, fim;
  if (!InputQuery(QStringLiteral("Valor Inicial"), QStringLiteral("Valor Inicial"), inicio))
    return;
  const std::optional<QString> a = formataValor(inicio);
  if (!a)
    return;
  if (!InputQuery(QStringLiteral("Valor Final"), QStringLiteral("Valor Final"), fim))
    return;
  const std::optional<QString> b = formataValor(fim);
  if (!b)
    return;
  // BETWEEN includes both limits: 10 and 20 on VALOR give VALOR BETWEEN 10 AND 20.
  MemoWhere->setText(MemoWhere->Text() + QLatin1Char(' ') + aspas(ListFieldWhere->selectedText()) +
                     QStringLiteral(" BETWEEN ") + *a + QStringLiteral(" AND ") + *b);
}

void TF_FiltroGlobal::SpeedButton1Click(TComponent*) { MemoWhere->setText(QString()); }
// Goes back to the criterion as it stood when Filtro was last called, not to an empty one.
void TF_FiltroGlobal::SpeedButton2Click(TComponent*) { MemoWhere->setText(StrWhere); }

void TF_FiltroGlobal::B_adicionaClick(TComponent*) {
  const int i = ListFieldOrder->ItemIndex();
  if (i < 0)
    return;
  const QString nome = ListFieldOrder->selectedText();
  // The name is read before the entry is removed, because removal changes the selection. A field
  // leaves the free list here and so cannot be chosen twice.
  ListFieldOrder->removeAt(i);
  // The direction is stored in the entry itself as the suffix " desc"; B_RemoveClick, Filtro and
  // executaOK all rely on this exact form.
  ListFieldOrderSelect->add(ckDesc->Checked() ? nome + QStringLiteral(" desc") : nome);
}

void TF_FiltroGlobal::B_RemoveClick(TComponent*) {
  const int i = ListFieldOrderSelect->ItemIndex();
  if (i < 0)
    return;
  QString nome = ListFieldOrderSelect->selectedText();
  ListFieldOrderSelect->removeAt(i);
  // The suffix is five characters long with its blank, so "NOME desc" goes back to the free list
  // as NOME.
  if (nome.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive))
    nome.chop(5);
  ListFieldOrder->add(nome);
}

// Prepares the dialog for a query and returns the statement to use. With Oculto the current
// criterion is applied without showing the window. The query itself is not changed here; the
// caller has to put the returned text to use.
QString TF_FiltroGlobal::Filtro(zorda::data::Query*& MainTable, bool Oculto) {
  MTable = MainTable;
  // The parameter values are copied now so that executaOK can give them to its own query, which
  // starts without any.
  ParametersValues.clear();
  ParametersCount = MTable->paramCount();
  for (int i = 0; i < ParametersCount; ++i) {
    const zorda::data::Param& p = MTable->params()[i];
    ParametersValues.push_back({p.value(), p.name(), int(p.dataType())});
  }
  const QStringList campos = nomesDosCampos(*MTable);
  ListFieldWhere->setItems(campos);
  // The chosen sort fields and the criterion survive from an earlier call on the same dialog.
  // Fields already chosen, with or without the suffix, are kept out of the free list.
  const QStringList escolhidos = ListFieldOrderSelect->Items();
  QStringList livres;
  for (const QString& c : campos)
    if (!escolhidos.contains(c) && !escolhidos.contains(c + QStringLiteral(" desc")))
      livres << c;
  ListFieldOrder->setItems(livres);
  // Taken before the window opens, as the text that SpeedButton2Click restores.
  StrWhere = MemoWhere->Text();
  if (Oculto) {
    // A failed check has already shown its message. Abort leaves by exception, so the caller never
    // receives a stale ResultCommand.
    if (!executaOK())
      Abort();
    return ResultCommand;
  }
  if (ShowModal() == mrOk)
    return ResultCommand;
  // On cancel the query's present statement is returned, so the caller can apply the result either
  // way.
  return MTable->sql().text();
}

// After a failed check the dialog stays open with the user's text, ready to be corrected.
void TF_FiltroGlobal::B_OKClick(TComponent*) {
  if (executaOK())
    setModalResult(mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(TComponent*) { setModalResult(mrCancel); }

// Checks the criterion and the sort fields, builds the statement and opens a trial version of it.
// Returns true only when the database accepted the trial; on false a message has been shown.
// ResultCommand is already set before the trial, so it counts only when this returns true.
bool TF_FiltroGlobal::executaOK() {
  const QString memo = MemoWhere->Text();
  const QStringList colunas = nomesDosCampos(*MTable);
  // What the user wrote must stay a condition over the statement's columns.
  QString motivo = verificaCriterio(memo, colunas);
  const QStringList ordem = ListFieldOrderSelect->Items();
  for (const QString& entrada : ordem) {
    QString nome = entrada.trimmed();
    if (nome.endsWith(QStringLiteral(" desc"), Qt::CaseInsensitive))
      nome.chop(5);
    // Keeps the first reason found: a sort field is looked at only while nothing before it has
    // failed. Case is ignored here.
    if (motivo.isEmpty() && !colunas.contains(nome, Qt::CaseInsensitive))
      motivo = QStringLiteral("Campo desconhecido: %1").arg(nome);
  }
  if (!motivo.isEmpty()) {
    MessageDlg(mensagemErroFiltro(motivo), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }

  // Each part gets its own parentheses, so an OR inside one cannot reach into the other. With memo
  // A = 1 OR B = 2 and extra C = 3 the result is (A = 1 OR B = 2) AND (C = 3).
  QString condicao;
  const bool temMemo = !memo.trimmed().isEmpty(), temExtra = !CONDICAO_EXTRA.trimmed().isEmpty();
  if (temMemo && temExtra)
    condicao = QLatin1Char('(') + memo + QStringLiteral(") AND (") + CONDICAO_EXTRA + QLatin1Char(')');
  else if (temMemo)
    condicao = QLatin1Char('(') + memo + QLatin1Char(')');
  else if (temExtra)
    condicao = QLatin1Char('(') + CONDICAO_EXTRA + QLatin1Char(')');
  QString ordenacao;
  if (!ordem.isEmpty()) {
    // The comma text quotes an entry that contains a blank as a whole, as in "NOME desc". The
    // replacement moves the closing quote forward and gives "NOME" desc, so the quotes hold just
    // the column name.
    ordenacao = commaText(ordem).trimmed();
    static const QRegularExpression desc(QStringLiteral(" desc\""), QRegularExpression::CaseInsensitiveOption);
    ordenacao.replace(desc, QStringLiteral("\" desc"));
  }
  // Wrapping the statement lets the condition use its result columns, whatever joins, conditions
  // or grouping it has inside. With SELECT * FROM T and the memo VALOR > 10, the outcome is SELECT
  // * FROM ( SELECT * FROM T) X where (VALOR > 10).
  const QString inicio = QStringLiteral("SELECT * FROM ( ") + SQL_MAINTABLE + QStringLiteral(") X");
  // The marker is written in front of the sort clause only when there is one.
  const QString fim = ordenacao.isEmpty() ? QString() : kMarcadorOrderBy + QStringLiteral(" order by ") + ordenacao;
  const QString cond = condicao.trimmed();
  ResultCommand = inicio + (cond.isEmpty() ? QString() : QStringLiteral(" where ") + cond) + fim;
  // The same statement with a condition that is never true, so the database checks the syntax and
  // the names but returns no rows. The parentheses put around the condition above keep 1 = 0 valid
  // for all of it.
  const QString probe =
      inicio + (cond.isEmpty() ? QStringLiteral(" where 1 = 0") : QStringLiteral(" where ") + cond + QStringLiteral(" and 1 = 0")) + fim;

  // Closed first, since an earlier trial may have used the same query and the statement is about
  // to change.
  Query1.close();
  Query1.setConnection(&DataModule_Library->Database1);
  Query1.sql().setText(probe);
  try {
    for (const ParameterValue& p : ParametersValues) {
      // Parameters are matched by name, not by position, and a saved one that the new statement
      // lacks is skipped. The type is set before the value.
      if (zorda::data::Param* q = Query1.params().find(p.name)) {
        q->setDataType(zorda::data::FieldType(p.dataType));
        q->setValue(p.value);
      }
    }
    Query1.open();
    Query1.close();
  } catch (const std::exception& e) {
    // The query is closed again before the message, so a failed trial leaves it ready for the next
    // attempt.
    Query1.close();
    MessageDlg(mensagemErroFiltro(exceptionText(e)), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

namespace {

// As a browse form of the first series opens it, over the example client registry of the demo.
const ScreenRegistration registro({QStringLiteral("TF_FiltroGlobal"), {}, {}, [](const QStringList&) {
                                     const QString sql = QStringLiteral("SELECT ID_CLIENTE, NOME, CIDADE, DATA_CADASTRO FROM ZORDA.EXEMPLO_CLIENTE");
                                     // Lives in this handler until after the dialog is freed,
                                     // because the dialog keeps a plain pointer to it in MTable.
                                     zorda::data::Query clientes(&DataModule_Library->Database1);
                                     clientes.sql().setText(sql);
                                     clientes.open();
                                     F_FiltroGlobal = zorda::ui::create<TF_FiltroGlobal>(TApplication::current());
                                     TF_FiltroGlobal* d = F_FiltroGlobal;
                                     // Must be the statement whose columns the query has, since
                                     // the field names come from the query and the result is built
                                     // from this text.
                                     d->SQL_MAINTABLE = sql;
                                     // Filtro takes a reference to a pointer, so it needs a named
                                     // variable and not the address itself.
                                     zorda::data::Query* alvo = &clientes;
                                     try {
                                       d->Filtro(alvo, false);
                                     } catch (...) {
                                       // Filtro can leave by exception, so the dialog is freed
                                       // here as well as on the normal path.
                                       d->Free();
                                       throw;
                                     }
                                     d->Free();
                                   }});

}  // namespace


}  // namespace zorda::framework
