#include "platform/ui/dbcontrols.h"

#include "platform/data/editmask.h"
#include "platform/ui/fieldtext.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QHash>
#include <QImage>

#include <cstring>

namespace zorda::ui {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using FieldT = zorda::data::Field;

// ---------------------------------------------------------------- what a control showed

namespace {
// Whether two values of a field are one value: the same kind, null-ness and contents, a number to the
// bit (-0 is not 0), a date to the millisecond in the same kind of time (UTC, local, an offset). A kind
// not compared here counts as changed, so its controls show it again at every load.
bool sameValue(const QVariant& a, const QVariant& b) {
  if (a.metaType() != b.metaType() || a.isNull() != b.isNull())
    return false;
  if (a.isNull())
    return true;
  const void* x = a.constData();
  const void* y = b.constData();
  switch (a.typeId()) {
    case QMetaType::Double: return std::memcmp(x, y, sizeof(double)) == 0;
    case QMetaType::Float: return std::memcmp(x, y, sizeof(float)) == 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QString:
    case QMetaType::QByteArray: return a == b;
    case QMetaType::QDateTime: {
      const QDateTime& p = *static_cast<const QDateTime*>(x);
      const QDateTime& q = *static_cast<const QDateTime*>(y);
      if (p.timeSpec() != q.timeSpec() || p.timeSpec() == Qt::TimeZone)
        return false;
      if (p.timeSpec() == Qt::OffsetFromUTC && p.offsetFromUtc() != q.offsetFromUtc())
        return false;
      return p.date() == q.date() && p.time() == q.time();
    }
    default: return false;
  }
}
}  // namespace

bool LastShown::same(const FieldT* f, const QVariant& value) const {
  if (!valid_ || f != field_)
    return false;
  if (!f)
    return true;
  return f->dataSet() && f->dataSet()->fieldsStamp() == fieldsStamp_ && f->formatStamp() == formatStamp_ &&
         sameValue(value, value_);
}

void LastShown::remember(const FieldT* f, const QVariant& value) {
  valid_ = true;
  field_ = f;
  fieldsStamp_ = f && f->dataSet() ? f->dataSet()->fieldsStamp() : 0;
  formatStamp_ = f ? f->formatStamp() : 0;
  value_ = value;
}

// ---------------------------------------------------------------- the link

namespace {
// The field a link found while it handles one notification of its data source, kept for the one
// lookup that follows it: the state pass and the load of an opening (or the check and the load of a
// field's change) search the data set's fields once. An opening, closing or field change that any
// link hears meanwhile (a handler closing or reopening a data set) forgets it.
struct FoundField {
  const FieldLink* link = nullptr;
  const DataSet* dataSet = nullptr;
  QString name;
  FieldT* field = nullptr;
};
thread_local FoundField foundField;

class LookupOnce {
 public:
  explicit LookupOnce(const FieldLink* link) : found_(foundField) {
    found_ = {};
    found_.link = link;
  }
  ~LookupOnce() { found_ = {}; }
  LookupOnce(const LookupOnce&) = delete;
  LookupOnce& operator=(const LookupOnce&) = delete;

 private:
  FoundField& found_;  // this thread's, reached once
};
}  // namespace

FieldT* FieldLink::field() const {
  DataSet* ds = dataSet();
  if (!ds || !ds->isActive() || fieldName_.isEmpty())
    return nullptr;
  FoundField& found = foundField;
  if (found.link == this && found.field && found.dataSet == ds && found.name == fieldName_) {
    FieldT* f = found.field;
    found = {};  // one reuse: the lookup after it searches again
    return f;
  }
  if (kept_ && keptIn_ == ds && keptStamp_ == ds->fieldsStamp() && keptName_ == fieldName_)
    return kept_;
  FieldT* f = ds->findField(fieldName_);
  kept_ = f;
  keptIn_ = ds;
  keptStamp_ = ds->fieldsStamp();
  keptName_ = fieldName_;
  if (found.link == this) {
    found.dataSet = ds;
    found.name = fieldName_;
    found.field = f;
  }
  return f;
}

void FieldLink::setFieldName(const QString& name) {
  if (name == fieldName_)
    return;
  fieldName_ = name;
  linkedFieldChanged();
}

bool FieldLink::active() const {
  return dataSource() && dataSource()->state() != DataSetState::Inactive;
}

bool FieldLink::editing() const {
  const DataSetState s = dataSource() ? dataSource()->state() : DataSetState::Inactive;
  return s == DataSetState::Edit || s == DataSetState::Insert;
}

bool FieldLink::canModify() const {
  FieldT* f = field();
  return f && !controlReadOnly && !f->readOnly() && f->fieldKind() == zorda::data::FieldKind::Data &&
         dataSet()->canModify();
}

bool FieldLink::edit() {
  if (!canModify())
    return false;
  if (!editing())
    dataSource()->edit();  // only with autoEdit; a before-edit handler may refuse by raising
  return editing();
}

void FieldLink::updateRecord() {
  if (!modified || writing_)
    return;
  FieldT* f = field();
  if (!f || !editing())
    return;
  writing_ = true;
  try {
    if (onWrite)
      onWrite();
  } catch (...) {
    writing_ = false;
    throw;  // the change stays pending: the user corrects it or cancels
  }
  writing_ = false;
  modified = false;
  reload();
}

void FieldLink::reload() {
  if (writing_)
    return;
  modified = false;
  if (onReload)
    onReload();
}

void FieldLink::activeChanged() {
  const LookupOnce once(this);
  stateChanged();
  reload();
}

void FieldLink::recordChanged(FieldT* f) {
  // The field this link finds carries the link's name, in one case or another: a field of another
  // name is not this control's, and needs no lookup.
  if (f && (f->fieldName().size() != fieldName_.size() || f->fieldName().compare(fieldName_, Qt::CaseInsensitive) != 0))
    return;
  const LookupOnce once(this);
  if (!f || f == field())
    reload();
}

void FieldLink::stateChanged() {
  if (onState)
    onState();
}

namespace {
// Keys that change the text of an edit.
bool editsText(QKeyEvent* e) {
  if (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo) ||
      e->matches(QKeySequence::Redo))
    return true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)
    return true;
  const QString t = e->text();
  return !t.isEmpty() && t.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The edits of a screen share a handful of masks, and every reopen of their data set shows each
// field again: a mask is read once (the first 64 distinct ones of the thread are kept).
const zorda::data::EditMask& parsedMask(const QString& mask) {
  thread_local QHash<QString, zorda::data::EditMask> kept;
  auto it = kept.constFind(mask);
  if (it == kept.cend()) {
    if (kept.size() >= 64)
      kept.clear();
    it = kept.insert(mask, zorda::data::EditMask(mask));
  }
  return it.value();
}
}  // namespace

// ---------------------------------------------------------------- TDBEdit

TDBEdit::TDBEdit(TComponent* owner, QWidget* parent, const QString& name) : TDBControl<QLineEdit>(owner, parent, name) {
  QObject::connect(this, &QLineEdit::textEdited, [this](const QString& t) {
    const QString cased = withCharCase(t);
    if (cased != t) {
      const int at = cursorPosition();
      QLineEdit::setText(cased);
      setCursorPosition(at);
    }
    changed(false);
  });
  QObject::connect(this, &QLineEdit::selectionChanged, [this] { contentChanged(); });
  QObject::connect(this, &QLineEdit::textChanged, [this] {
    contentChanged();
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

namespace {
// Whether the control is the one the user types into, as hasFocus() answers for a control without a
// focus proxy (none of the screens gives one): asked of every control of a data source at each refresh,
// where hasFocus() would walk up to the window and read the widget's private data each time.
bool focused(const QWidget* w) { return QApplication::focusWidget() == w; }
}  // namespace

bool TDBEdit::stillShowsLastLoad() const {
  // Focused, the edit shows the editing text, and a reload puts back what the user may have moved; a
  // selection or typing counts as a change of its content.
  return !shownFocused_ && !focused(this);
}

void TDBEdit::lastLoadShown() { shownFocused_ = focused(this); }

void TDBEdit::setText(const QString& t) {
  if (!beginChange())
    return;
  QLineEdit::setText(withCharCase(t));
  changed(false);
}

QString TDBEdit::withCharCase(const QString& t) const {
  switch (CharCase) {
    case TEditCharCase::ecUpperCase: return t.toUpper();
    case TEditCharCase::ecLowerCase: return t.toLower();
    default: return t;
  }
}

void TDBEdit::showField(FieldT* f) {
  const QString mask = f ? f->editMask() : QString();
  if (mask != mask_) {
    mask_ = mask;
    setInputMask(qtInputMask(mask));
  }
  if (f) {
    // Setting the length sets the text again: only when it changes.
    const int comprimento = f->dataType() == zorda::data::FieldType::String && f->size() > 0 && mask_.isEmpty() ? f->size() : 32767;
    if (maxLength() != comprimento)
      setMaxLength(comprimento);
  }
  const bool focado = hasFocus();
  QString texto;
  if (f && !mask_.isEmpty()) {
    if (!f->isNull()) {
      // A blank position as the mask's blank character: the line edit reads a space as nothing to place.
      const zorda::data::EditMask& m = parsedMask(mask_);
      texto = m.formatText(f->asString());
      const QString vazio = m.emptyText();
      for (qsizetype i = 0; i < texto.size() && i < vazio.size(); ++i)
        if (texto.at(i) == QLatin1Char(' ') && vazio.at(i) == m.blank())
          texto[i] = m.blank();
    }
  } else if (f)
    texto = focado ? f->text() : f->displayText();
  // Setting a text lays it out again even when it is the same, and a data set's close and reopen
  // show each field twice: an unchanged text is left as it is, unless the user may have touched
  // the edit (focus, typing or a selection), whose cursor and undo history the setting resets.
  if (!focado && texto == text() && !isModified() && !hasSelectedText())
    return;
  QLineEdit::setText(texto);
}

void TDBEdit::writeTo(FieldT& f) {
  if (mask_.isEmpty()) {
    f.setText(withCharCase(text()));
    return;
  }
  const zorda::data::EditMask mask(mask_);
  const QString shown = displayText();
  if (!mask.isBlank(shown) && !mask.isComplete(shown))
    throw Error(QStringLiteral("Valor de entrada inválido. Use a tecla Esc para abandonar as alterações"));
  const QString value = mask.valueFromText(shown);
  if (value.isEmpty())
    f.clear();
  else
    f.setText(withCharCase(value));
}

void TDBEdit::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && link_.modified) {
    link_.reload();  // Esc abandons the typed text
    e->accept();
    return;
  }
  if (editsText(e) && !beginChange()) {
    e->accept();
    return;
  }
  TDBControl<QLineEdit>::keyPressEvent(e);
}

void TDBEdit::focusInEvent(QFocusEvent* e) {
  // The editing text (edit format) first: setting a text puts the cursor after it, where a masked
  // edit takes nothing. Entered by the keyboard, the whole text is selected, masked or not, so that
  // what is typed replaces it (the line edit itself would only put a mask's cursor on its first blank).
  if (!link_.modified)
    link_.reload();
  TDBControl<QLineEdit>::focusInEvent(e);
  if (!inputMask().isEmpty() && (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason))
    selectAll();
}

// Another window coming to the front or a popup opening leaves the control active on its form: the
// text typed is taken when it is left for another control, as its exit.
static bool leftForAnotherWindow(const QFocusEvent* e) {
  return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

void TDBEdit::focusOutEvent(QFocusEvent* e) {
  if (leftForAnotherWindow(e)) {
    TDBControl<QLineEdit>::focusOutEvent(e);
    return;
  }
  dispatchEvent(this, [this] { link_.updateRecord(); });
  TDBControl<QLineEdit>::focusOutEvent(e);
  if (!link_.modified)
    link_.reload();
}

// ---------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(TComponent* owner, QWidget* parent, const QString& name)
    : TDBControl<QPlainTextEdit>(owner, parent, name) {
  QObject::connect(this, &QPlainTextEdit::textChanged, [this] {
    contentChanged();
    if (loading())
      return;
    changed(false);
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

void TDBMemo::showField(zorda::data::Field* f) {
  const QString texto = f ? f->asString() : QString();
  if (texto != toPlainText())
    setPlainText(texto);
}

void TDBMemo::setText(const QString& t) {
  if (beginChange())
    setPlainText(t);
}

void TDBMemo::keyPressEvent(QKeyEvent* e) {
  if ((editsText(e) || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !beginChange()) {
    e->accept();
    return;
  }
  TDBControl<QPlainTextEdit>::keyPressEvent(e);
}

void TDBMemo::focusOutEvent(QFocusEvent* e) {
  if (!leftForAnotherWindow(e))
    dispatchEvent(this, [this] { link_.updateRecord(); });
  TDBControl<QPlainTextEdit>::focusOutEvent(e);
}

// ---------------------------------------------------------------- TDBText

TDBText::TDBText(TComponent* owner, QWidget* parent, const QString& name) : TDBControl<QLabel>(owner, parent, name) {}

// ---------------------------------------------------------------- TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TDBControl<QCheckBox>(owner, parent, name) {
  setText(caption);
  QObject::connect(this, &QCheckBox::stateChanged, [this] { contentChanged(); });
}

void TDBCheckBox::showField(FieldT* f) {
  bool on = false;
  if (f && !f->isNull()) {
    const QString v = f->asString();
    for (const QStringView c : QStringView(ValueChecked).tokenize(u';'))
      if (QStringView(v).compare(c, Qt::CaseInsensitive) == 0) {
        on = true;
        break;
      }
  }
  setChecked(on);
}

void TDBCheckBox::writeTo(FieldT& f) {
  f.setAsString((isChecked() ? ValueChecked : ValueUnchecked).section(QLatin1Char(';'), 0, 0));
}

void TDBCheckBox::nextCheckState() {
  // Starting a row on an empty dataset shows the new row's defaults: the click applies to what the
  // user clicked on, so the box's state from before the edit comes back first.
  const Qt::CheckState antes = checkState();
  if (OnEditing) {
    bool pode = false;
    dispatchEvent(this, [&] { pode = OnEditing(); });
    if (!pode)
      return;
  }
  if (!beginChange())
    return;
  if (checkState() != antes)
    setCheckState(antes);
  QCheckBox::nextCheckState();
  changed(true);
  if (OnClick)
    dispatchEvent(this, [this] { OnClick(this); });
}

// ---------------------------------------------------------------- TDBComboBox

namespace {
// A combo shows another choice or other choices: its current item or its list changed.
void watchChoices(QComboBox* combo, const std::function<void()>& changed) {
  QObject::connect(combo, &QComboBox::currentIndexChanged, combo, changed);
  QAbstractItemModel* m = combo->model();
  QObject::connect(m, &QAbstractItemModel::dataChanged, combo, changed);
  QObject::connect(m, &QAbstractItemModel::rowsInserted, combo, changed);
  QObject::connect(m, &QAbstractItemModel::rowsRemoved, combo, changed);
  QObject::connect(m, &QAbstractItemModel::modelReset, combo, changed);
  QObject::connect(m, &QAbstractItemModel::layoutChanged, combo, changed);
}
}  // namespace

TDBComboBox::TDBComboBox(TComponent* owner, QWidget* parent, const QString& name)
    : TDBControl<QComboBox>(owner, parent, name) {
  QObject::connect(this, &QComboBox::activated, [this](int i) { choose(i); });
  watchChoices(this, [this] { contentChanged(); });
}

void TDBComboBox::setItems(const QStringList& items) {
  items_ = items;
  clear();
  addItems(items);
  link_.reload();
}

void TDBComboBox::setItemIndex(int i) { choose(i); }

void TDBComboBox::choose(int i) {
  if (!beginChange())
    return;
  setCurrentIndex(i);
  changed(true);
  if (OnClick)
    dispatchEvent(this, [this] { OnClick(this); });
  if (OnChange)
    dispatchEvent(this, [this] { OnChange(this); });
}

void TDBComboBox::showField(FieldT* f) { setCurrentIndex(f ? findText(f->asString()) : -1); }

void TDBComboBox::writeTo(FieldT& f) {
  if (currentIndex() < 0)
    f.clear();
  else
    f.setAsString(currentText());
}

// ---------------------------------------------------------------- TDBLookupComboBox

class TDBLookupComboBox::ListLink : public zorda::data::DataLink {
 public:
  explicit ListLink(TDBLookupComboBox* owner) : owner_(owner) {}
  void activeChanged() override { owner_->refreshList(); }
  void dataSetChanged() override { owner_->refreshList(); }
  void dataSetScrolled() override {}

 private:
  TDBLookupComboBox* owner_;
};

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner, QWidget* parent, const QString& name)
    : TDBControl<QComboBox>(owner, parent, name), list_(*new ListLink(this)) {
  watchChoices(this, [this] { contentChanged(); });
  QObject::connect(this, &QComboBox::activated, [this](int i) {
    choose(i);
    if (OnCloseUp)
      dispatchEvent(this, [this] { OnCloseUp(this); });
  });
}

TDBLookupComboBox::~TDBLookupComboBox() { delete &list_; }

zorda::data::DataSource* TDBLookupComboBox::ListSource() const { return list_.dataSource(); }

void TDBLookupComboBox::setListSource(zorda::data::DataSource* s) {
  list_.setDataSource(s);
  refreshList();
}

void TDBLookupComboBox::refreshList() {
  keys_.clear();
  clear();
  DataSet* ds = list_.dataSet();
  FieldT* key = ds && ds->isActive() ? ds->findField(KeyField) : nullptr;
  FieldT* shown = ds && ds->isActive() ? ds->findField(ListField.section(QLatin1Char(';'), 0, 0)) : nullptr;
  if (key && shown) {
    for (int r = 0; r < ds->recordCount(); ++r) {
      keys_ << ds->valueAt(r, key->index());
      addItem(fieldDisplayTextAt(*ds, r, *shown));
    }
  }
  showKey(key_);
}

QStringList TDBLookupComboBox::Items() const {
  QStringList out;
  for (int i = 0; i < count(); ++i)
    out << itemText(i);
  return out;
}

void TDBLookupComboBox::showKey(const QVariant& key) {
  key_ = key;
  int found = -1;
  if (!key.isNull() && key.isValid())
    for (int i = 0; i < keys_.size() && found < 0; ++i)
      if (keys_[i] == key || keys_[i].toString() == key.toString())
        found = i;
  setCurrentIndex(found);
}

void TDBLookupComboBox::showField(FieldT* f) {
  if (DataSource())
    showKey(f ? f->value() : QVariant());
}

void TDBLookupComboBox::setKeyValue(const QVariant& key) {
  for (int i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key || keys_[i].toString() == key.toString()) {
      choose(i);
      return;
    }
  if (!DataSource())
    showKey(QVariant());
}

void TDBLookupComboBox::choose(int i) {
  if (DataSource() && !beginChange())
    return;
  showKey(i >= 0 && i < keys_.size() ? keys_[i] : QVariant());
  if (DataSource())
    changed(true);
  if (OnClick)
    dispatchEvent(this, [this] { OnClick(this); });
}

// ---------------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* owner, QWidget* parent, const QString& name, const QString& caption)
    : TRadioGroup(owner, parent, name, caption) {
  link_.onReload = [this] { showField(); };
  link_.onWrite = [this] {
    if (FieldT* f = link_.field()) {
      const int i = ItemIndex();
      if (i < 0)
        f->clear();
      else
        f->setAsString(valueOf(i));
    }
  };
  link_.onState = [this] { setEnabled(link_.active()); };
  setEnabled(false);
  // A click of the user: refused (the field's value shown again) when the field cannot change.
  QObject::connect(group_, &QButtonGroup::idToggled, [this](int id, bool on) {
    if (!on || loading_ || settingIndex_)
      return;
    const int antes = ItemIndex();
    bool ok = false;
    dispatchEvent(this, [&] { ok = link_.edit(); });
    if (!ok) {
      showField();
      return;
    }
    // Starting a row on an empty dataset shows the new row's defaults: the clicked item wins (an
    // OnClick that already chose another item is left alone).
    if (antes == id && ItemIndex() != id) {
      settingIndex_ = true;
      setItemIndex(id);
      settingIndex_ = false;
    }
    link_.modified = true;
    dispatchEvent(this, [this] { link_.updateRecord(); });
  });
}

TDBRadioGroup::~TDBRadioGroup() { link_.setDataSource(nullptr); }

void TDBRadioGroup::setDataSource(zorda::data::DataSource* s) {
  link_.setDataSource(s);
  setEnabled(link_.active());
  showField();
}

void TDBRadioGroup::setDataField(const QString& name) {
  link_.setFieldName(name);
  showField();
}

void TDBRadioGroup::setItems(const QStringList& items) {
  TRadioGroup::setItems(items);
  showField();
}

void TDBRadioGroup::chooseItem(int i) {
  if (QAbstractButton* b = group_->button(i))
    b->setChecked(true);
}

QString TDBRadioGroup::valueOf(int i) const { return i < Values.size() ? Values[i] : items_.value(i); }

void TDBRadioGroup::showField() {
  loading_ = true;
  int index = -1;
  if (FieldT* f = link_.active() ? link_.field() : nullptr; f && !f->isNull())
    for (int i = 0; i < items_.size() && index < 0; ++i)
      if (valueOf(i) == f->asString())
        index = i;
  settingIndex_ = true;  // showing the record runs no OnClick
  setItemIndex(index);
  settingIndex_ = false;
  loading_ = false;
}

// ---------------------------------------------------------------- TDBDateEdit

TDBDateEdit::TDBDateEdit(TComponent* owner, QWidget* parent, const QString& name)
    : TDBControl<QDateTimeEdit>(owner, parent, name), Typing(this, [this](const QDate& d) { setDate(d); }, true) {
  setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
  // A date without an hour: kept in UTC, so showing one asks nothing of the local time zone (each
  // local conversion reads the zone's file again) and no midnight skipped by summer time moves it.
  setTimeSpec(Qt::UTC);
  setCalendarPopup(true);
  setMinimumDate(QDate(1752, 9, 14));
  setSpecialValueText(QStringLiteral(" "));  // the minimum stands for a null date
  // A post takes the date still being typed; one that is no date is refused with its message and
  // the post does not happen.
  link_.onUpdateData = [this] {
    if (!Typing.commit())
      throw EAbort();
  };
  QObject::connect(this, &QDateTimeEdit::dateTimeChanged, [this] { contentChanged(); });
  QObject::connect(this, &QDateTimeEdit::dateChanged, [this] {
    if (loading())
      return;
    if (!beginChange())
      return;
    changed(true);
    if (OnChange)
      dispatchEvent(this, [this] { OnChange(this); });
  });
}

void TDBDateEdit::setDate(const QDate& d) { QDateTimeEdit::setDate(d.isValid() ? d : minimumDate()); }

void TDBDateEdit::controlKeyPress(QKeyEvent* e) {
  if (!Typing.key(e))
    QDateTimeEdit::keyPressEvent(e);
  watchCalendar();
}

void TDBDateEdit::mousePressEvent(QMouseEvent* e) {
  TDBControl<QDateTimeEdit>::mousePressEvent(e);
  watchCalendar();
}

namespace {

// Reports the hiding of the calendar's drop-down window.
class CalendarCloseWatch : public QObject {
 public:
  CalendarCloseWatch(QObject* parent, std::function<void()> closed) : QObject(parent), closed_(std::move(closed)) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide)
      closed_();
    return false;
  }

 private:
  std::function<void()> closed_;
};

}  // namespace

void TDBDateEdit::watchCalendar() {
  if (calendarWatched_ || !calendarPopup())
    return;
  // The drop-down exists only once it was opened; asking for it earlier would make one per edit.
  auto* calendar = findChild<QCalendarWidget*>();
  if (!calendar || calendar->window() == window())
    return;
  QWidget* popup = calendar->window();
  calendarWatched_ = true;
  popup->installEventFilter(new CalendarCloseWatch(this, [this] {
    if (OnCloseUp)
      dispatchEvent(this, [this] { OnCloseUp(this); });
  }));
}

void TDBDateEdit::focusOutEvent(QFocusEvent* e) {
  // A refused date ends the exit: no OnExit.
  if (Typing.leave(e))
    TDBControl<QDateTimeEdit>::focusOutEvent(e);
  else
    QWidget::focusOutEvent(e);  // the focus is back, the text typed kept
}

void TDBDateEdit::hideEvent(QHideEvent* e) {
  Typing.cancel();
  TDBControl<QDateTimeEdit>::hideEvent(e);
}

void TDBDateEdit::showField(FieldT* f) {
  const QDate d = f && !f->isNull() ? f->asDateTime().date() : QDate();
  const QDate mostrada = d.isValid() ? d : minimumDate();
  if (mostrada != date() || hasFocus() || Typing.typing())  // a text being typed is replaced even by the same date
    QDateTimeEdit::setDate(mostrada);
  // The same date tells no change: the text typed is dropped here, or leaving the field would take it.
  Typing.cancel();
}

// A text being typed is not what the last load showed, focused or not (another window in front).
bool TDBDateEdit::stillShowsLastLoad() const { return !shownFocused_ && !focused(this) && !Typing.typing(); }

void TDBDateEdit::lastLoadShown() { shownFocused_ = focused(this); }

void TDBDateEdit::writeTo(FieldT& f) {
  const QDate d = Date();
  if (d.isValid())
    f.setAsDateTime(QDateTime(d, QTime(0, 0)));
  else
    f.clear();
}

// ---------------------------------------------------------------- TDBImage

TDBImage::TDBImage(TComponent* owner, QWidget* parent, const QString& name) : TDBControl<QLabel>(owner, parent, name) {}

void TDBImage::showField(FieldT* f) {
  QImage img;
  const QByteArray bytes = f && !f->isNull() ? f->asBytes() : QByteArray();
  if (bytes.isEmpty() || !img.loadFromData(bytes)) {
    clear();
    return;
  }
  setScaledContents(Stretch);
  setPixmap(QPixmap::fromImage(img));
}

}  // namespace zorda::ui
