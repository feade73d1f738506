/*
 * Switches a screen's controls between usable and locked by walking the widget tree; it also
 * orders tool bar buttons, brings a field into view and closes queries. The walks take one level
 * at a time from controlesDe, go into containers and hand the controls to aplicaControle or
 * AjustaCampoEdicao. A tab sheet whose contents are pending gets its walk later, through
 * adiaParaAba. HabilitaControlesTag keeps its memory in the controls' Tag, so the disabling call
 * has to come before the enabling one with the same value.
 */
#include "framework/globallib/ControlesTela.h"

#include "framework/globallib/BaseDados_p.h"
#include "framework/rotinas/ErroRotina.h"
#include "platform/data/query.h"
#include "platform/ui/controls.h"
#include "platform/ui/dbcontrols.h"
#include "platform/ui/dbgrid.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace zorda::framework {

using ui::TComponent;

namespace {

TComponent* componente(QWidget* w) { return dynamic_cast<TComponent*>(w); }

// Names are compared exactly: a subclass that reports a className() of its own does not match,
// unlike with the dynamic_cast tests used elsewhere.
bool umaDe(QWidget* w, std::initializer_list<const char*> classes) {
  const TComponent* c = componente(w);
  if (!c)
    return false;
  const char* nome = c->className();
  return std::any_of(classes.begin(), classes.end(), [nome](const char* k) { return std::strcmp(nome, k) == 0; });
}

// The container's controls, in creation order: its nearest descendants that are controls of the
// kit (a page control's sheets sit inside Qt's own stack widget, for example).
std::vector<QWidget*> controlesDe(QWidget* container) {
  std::vector<QWidget*> out;
  for (QObject* o : container->children()) {
    QWidget* w = qobject_cast<QWidget*>(o);
    // Child windows such as dialogs are QObject children too; skipping them keeps the walk inside
    // this container.
    if (!w || w->isWindow())
      continue;
    if (componente(w))
      out.push_back(w);
    else
      for (QWidget* dentro : controlesDe(w))
        out.push_back(dentro);
  }
  return out;
}

// Whether the container holds a control of the kit, found as controlesDe finds them, without
// listing them.
bool temControles(QWidget* container) {
  for (QObject* o : container->children()) {
    QWidget* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && (componente(w) || temControles(w)))
      return true;
  }
  return false;
}

// The control's own Enabled (Qt's isEnabled() also reflects the parents').
bool habilitado(QWidget* w) { return !w->testAttribute(Qt::WA_Disabled); }

// TDBControl is a separate type for each Qt base, so one cast cannot cover them all. The result
// tells defineSomenteLeitura whether this base matched, and its chain stops at the first match.
template <class QBase>
bool somenteLeituraDados(QWidget* w, bool r) {
  if (auto* c = dynamic_cast<ui::TDBControl<QBase>*>(w)) {
    c->setReadOnly(r);
    return true;
  }
  return false;
}

// Tries the kit's types first and the general spin box after them. The last branch sets a property
// by name: on a class that declares no readOnly property, Qt merely stores a dynamic one.
void defineSomenteLeitura(QWidget* w, bool r) {
  if (auto* e = dynamic_cast<ui::TEdit*>(w))
    e->setReadOnly(r);
  else if (auto* m = dynamic_cast<ui::TMemo*>(w))
    m->setReadOnly(r);
  else if (auto* g = dynamic_cast<ui::TDBRadioGroup*>(w))
    g->setReadOnly(r);
  else if (somenteLeituraDados<QLineEdit>(w, r) || somenteLeituraDados<QPlainTextEdit>(w, r) ||
           somenteLeituraDados<QComboBox>(w, r) || somenteLeituraDados<QDateTimeEdit>(w, r) ||
           somenteLeituraDados<QCheckBox>(w, r))
    return;
  else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
    s->setReadOnly(r);
  else
    w->setProperty("readOnly", r);
}

void defineCor(QWidget* w, const QColor& cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, cor);
  w->setPalette(p);
}

// Changes the Tab bit alone, so focus by click survives: ClickFocus (2) becomes 3 with the tab
// stop and 2 again without it.
void defineTabStop(QWidget* w, bool tabStop) {
  const int politica = int(w->focusPolicy());
  w->setFocusPolicy(Qt::FocusPolicy(tabStop ? politica | Qt::TabFocus : politica & ~int(Qt::TabFocus)));
}

// TEdit and TDBEdit lock by ReadOnly; the other kinds of the walk by Enabled.
bool travaPorLeitura(QWidget* w) { return umaDe(w, {"TEdit", "TDBEdit"}); }

// Any other text edit (the original's TCustomEdit family: single and multi-line edits of the kit).
bool textoEditavel(QWidget* w) {
  return componente(w) && (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w));
}

bool gradeDevExpress(QWidget* w) {
  return umaDe(w, {"TcxGrid"}) || dynamic_cast<ui::TcxGridDBTableView*>(w);
}

// The kinds HabilitaControles switches by Enabled; HabilitaControlesTag leaves the spin edit out.
bool habilitavel(QWidget* w, bool comSpinEdit) {
  if (textoEditavel(w) || gradeDevExpress(w))
    return true;
  if (comSpinEdit && umaDe(w, {"TcxDBSpinEdit"}))
    return true;
  return umaDe(w, {"TButton", "TBitBtn", "TSpeedButton", "TRadioGroup", "TCheckBox", "TDBCheckBox", "TcxRadioGroup",
                   "TcxDBRadioGroup", "TcxDateEdit", "TcxDBDateEdit", "TcxDBCurrencyEdit", "TcxDBCheckBox",
                   "TDBLookupComboBox"});
}

void aplicaControle(QWidget* w, bool habilita) {
  if (travaPorLeitura(w))
    defineSomenteLeitura(w, !habilita);
  else
    w->setEnabled(habilita);
}

// A sheet whose controls are still to be built takes the walk when they are.
bool adiaParaAba(QWidget* w, std::function<void(QWidget*)> walk) {
  // True means that the walk has been handed over and the caller must leave the sheet alone for
  // now.
  auto* aba = dynamic_cast<ui::TTabSheet*>(w);
  if (!aba || !aba->contentsPending())
    return false;
  aba->whenBuilt([aba, walk = std::move(walk)] { walk(aba); });
  return true;
}

// A null tag is the plain walk of HabilitaControles; otherwise it points to the mark to write or
// look for. The container itself is not switched, just what it holds.
void percorre(QWidget* container, bool habilita, const int* tag) {
  for (QWidget* w : controlesDe(container)) {
    // The value of the tag is copied into the closure because the sheet may be built after
    // HabilitaControlesTag has returned, when a pointer to its parameter would dangle.
    if (adiaParaAba(w, [habilita, t = tag ? std::optional<int>(*tag) : std::nullopt](QWidget* aba) {
          percorre(aba, habilita, t ? &*t : nullptr);
        }))
      continue;
    // Contents go before the control itself. Qt passes a parent's disabling on to its children, so
    // in the reverse order they would already read as disabled and miss their mark.
    if (temControles(w))
      percorre(w, habilita, tag);
    if (!travaPorLeitura(w) && !habilitavel(w, tag == nullptr))
      continue;
    TComponent* c = componente(w);
    // Example with Tag 7 and two buttons, A enabled and B disabled with Tag 0: disabling writes 7
    // to A and leaves B's Tag alone; enabling with 7 then wakes A and skips B.
    if (tag && !habilita) {
      if (habilitado(w))
        c->Tag = *tag;
    } else if (tag && c->Tag != *tag) {
      continue;
    }
    aplicaControle(w, habilita);
  }
}

}  // namespace

QColor CorCampoBloqueado() { return QColor(240, 240, 240); }

void HabilitaControles(QWidget* Container, bool Habilita) {
  // percorre tests the sheets it finds inside a container, not the container itself, so a pending
  // sheet passed in directly needs this test.
  if (!adiaParaAba(Container, [Habilita](QWidget* aba) { percorre(aba, Habilita, nullptr); }))
    percorre(Container, Habilita, nullptr);
}

void HabilitaControlesTag(QWidget* Container, bool Habilita, int Tag) {
  if (!adiaParaAba(Container, [Habilita, Tag](QWidget* aba) { percorre(aba, Habilita, &Tag); }))
    percorre(Container, Habilita, &Tag);
}

void HabilitaCamposEdicao(QWidget* Container, int Modo) {
  if (adiaParaAba(Container, [Modo](QWidget* aba) { HabilitaCamposEdicao(aba, Modo); }))
    return;
  for (QWidget* w : controlesDe(Container)) {
    if (adiaParaAba(w, [Modo](QWidget* aba) { HabilitaCamposEdicao(aba, Modo); }))
      continue;
    // Two or more kit controls inside make w a container, which is entered and not switched
    // itself; with one or none, w counts as a single field.
    if (controlesDe(w).size() > 1) {
      HabilitaCamposEdicao(w, Modo);
      continue;
    }
    // The three groups read Modo differently. With 2, the fields open as they do with 1, the
    // buttons and check boxes are disabled, and TcxDBRadioGroup stays writable; 0 locks all three.
    if (textoEditavel(w) ||
        umaDe(w, {"TcxDateEdit", "TcxDBDateEdit", "TcxDBCalcEdit", "TDBLookupComboBox", "TDBComboBox"}))
      AjustaCampoEdicao(w, Modo);
    else if (umaDe(w, {"TButton", "TBitBtn", "TSpeedButton", "TRadioGroup", "TCheckBox", "TDBCheckBox", "TcxRadioGroup"}))
      w->setEnabled(Modo == 1);
    else if (umaDe(w, {"TcxDBRadioGroup"}))
      defineSomenteLeitura(w, Modo == 0);
  }
}

void AjustaCampoEdicao(QWidget* Controle, int Habilita) {
  // A class outside this list is left untouched, even when HabilitaCamposEdicao sends it here as a
  // text edit.
  if (!Controle || !umaDe(Controle, {"TEdit", "TDBEdit", "TMemo", "TDBMemo", "TcxDateEdit", "TcxDBDateEdit",
                                     "TDBLookupComboBox", "TDBDateEdit", "TcxDBCalcEdit", "TDBComboBox", "TcxDBMemo"}))
    return;
  if (Habilita != 0) {
    // TcxDBMemo keeps whatever Enabled state it has. Locking does not touch Enabled for the other
    // classes either; it works by read-only, tab stop and colour.
    if (!umaDe(Controle, {"TcxDBMemo"}))
      Controle->setEnabled(true);
    defineSomenteLeitura(Controle, false);
    defineTabStop(Controle, true);
    defineCor(Controle, Qt::white);
  } else {
    defineSomenteLeitura(Controle, true);
    defineTabStop(Controle, false);
    defineCor(Controle, CorCampoBloqueado());
  }
}

void HabilitaCampo(QWidget* Controle, bool Habilita) { AjustaCampoEdicao(Controle, Habilita ? 1 : 0); }

void HabilitaDiferimento(const QString& Codigo, QWidget* Campo, int Diferimento) {
  // Any value but 1 ends in the locked state, and so does -1 with an empty Codigo, for which no
  // query is run. Campo must not be null.
  if (Diferimento == -1 && !Codigo.isEmpty()) {
    auto q = detail::novaQuery(QStringLiteral(
        "SELECT diferimento FROM ZORDA_FIS.SITUACAO_TRIBUTARIA WHERE codigo_situacao_tributaria = :codigo"));
    q->paramByName(QStringLiteral("codigo")).setAsString(Codigo);
    q->open();
    // A missing row and a null column both give empty text, which toInt refuses, so neither passes
    // for a 0.
    const QString valor = q->isEmpty() || q->field(0).isNull() ? QString() : q->field(0).asString();
    bool ok = false;
    Diferimento = valor.trimmed().toInt(&ok);
    if (!ok)
      rotinas::erroConversaoInteiro(valor);
  }
  if (Diferimento == 1) {
    Campo->setEnabled(true);
    defineCor(Campo, Qt::white);
    return;
  }
  Campo->setEnabled(false);
  // Only a line edit bound to a field has a value to reset; another kind of Campo just loses
  // Enabled and its white background.
  if (auto* e = dynamic_cast<ui::TDBControl<QLineEdit>*>(Campo))
    if (zorda::data::Field* f = e->Field())
      f->setAsFloat(0);
  defineCor(Campo, CorCampoBloqueado());
}

void AlinhaBotoes(QWidget* ToolBar) {
  auto* barra = dynamic_cast<ui::TToolBar*>(ToolBar);
  std::vector<QWidget*> controles;
  if (barra)
    for (QWidget* w : barra->controls())
      controles.push_back(w);
  else
    controles = controlesDe(ToolBar);

  // Left positions by Tag. The Tags tried run from 0 to the number of controls less one, and the
  // first control with a Tag takes its place; a duplicate gets no entry. Example: Tag 0 is 20 wide
  // and Tag 1 is 30 wide, so they go to 0 and 20.
  std::map<QWidget*, int> esquerda;
  int posicao = 0;
  for (int i = 0; i < int(controles.size()); ++i) {
    auto it = std::find_if(controles.begin(), controles.end(), [i](QWidget* w) { return componente(w) && componente(w)->Tag == i; });
    // isVisibleTo ignores whether the bar itself is on screen yet; isVisible would be false for
    // every button before the screen is shown.
    if (it == controles.end() || !(*it)->isVisibleTo(ToolBar))
      continue;
    esquerda[*it] = posicao;
    posicao += (*it)->width();
  }

  // A tool bar lays its buttons out one after the other: the new positions become its order.
  if (barra) {
    if (auto* linha = qobject_cast<QBoxLayout*>(barra->layout())) {
      // Where the bar puts each control now (its layout may not have run yet).
      std::map<QWidget*, int> atual;
      int x = 0;
      for (QWidget* w : controles) {
        atual[w] = x;
        if (w->isVisibleTo(barra))
          x += w->width();
      }
      std::vector<QWidget*> ordem = controles;
      auto leftDe = [&](QWidget* w) { auto e = esquerda.find(w); return e != esquerda.end() ? e->second : atual[w]; };
      // Equal positions do occur, since a hidden control gets the same x as the one after it; the
      // stable sort keeps such controls in their present order.
      std::stable_sort(ordem.begin(), ordem.end(), [&](QWidget* a, QWidget* b) { return leftDe(a) < leftDe(b); });
      // All controls leave the layout before any returns, so index i is the final place. Other
      // layout items, such as spacers, end up behind them.
      for (QWidget* w : ordem)
        linha->removeWidget(w);
      for (int i = 0; i < int(ordem.size()); ++i)
        linha->insertWidget(i, ordem[i]);
    }
  }
  // Without a tool bar layout this move is the whole effect; with one, the order set above decides
  // the places when the layout next runs.
  for (const auto& [w, x] : esquerda)
    w->move(x, w->y());
}

void MostraCampo(QWidget* Campo) {
  if (!Campo)
    return;
  QWidget* janela = Campo->window();
  // Kit controls from the field up to, but not including, the window; innermost first.
  std::vector<QWidget*> cadeia;
  for (QWidget* w = Campo; w && w != janela; w = w->parentWidget())
    if (componente(w))
      cadeia.push_back(w);
  // Runs from the outermost control inwards, so that an outer sheet is already showing when a
  // sheet or field inside it is tested for visibility.
  for (auto it = cadeia.rbegin(); it != cadeia.rend(); ++it) {
    QWidget* w = *it;
    if (auto* aba = dynamic_cast<ui::TTabSheet*>(w)) {
      QWidget* pai = w->parentWidget();
      // Climbs past Qt's own widgets between the sheet and its page control.
      while (pai && !componente(pai))
        pai = pai->parentWidget();
      if (auto* paginas = dynamic_cast<ui::TPageControl*>(pai))
        paginas->setActivePage(aba);
    }
    // Each control on the way that can take the focus gets it and the innermost comes last, so a
    // disabled Campo leaves the focus on its nearest able ancestor.
    if (w->isEnabled() && w->isVisibleTo(janela) && w->focusPolicy() != Qt::NoFocus)
      w->setFocus();
  }
}

void FechaQueries(std::initializer_list<zorda::data::Query*> Queries) {
  for (zorda::data::Query* q : Queries)
    if (q && q->isActive())
      q->close();
}

}  // namespace zorda::framework
