#pragma once
// Data-aware controls: each shows one field of the current record of its data source's dataset and
// writes back into it, one class per original kind (className() tells TDBEdit from TEdit).
//
// Rules shared by all of them (FieldLink):
// - The control shows the field's display text; an edit shows the editing text while it has focus.
//   A scroll, a post, a cancel or a change of the field from code shows the record's value again, so
//   a dataset's cancel restores the control.
// - The user's first change puts the dataset in edit (through the data source's autoEdit). It is
//   refused, and the control keeps the field's value, when the field is read-only or calculated, the
//   dataset cannot be modified, the data source does not edit on its own, or the control is ReadOnly.
// - Edits and memos write the field when the focus leaves them (UpdateRecord) and when the dataset
//   posts; check boxes, combo boxes, lookup combos, radio groups and date edits write at each change.
// - The field's edit mask is the edit's mask; an incomplete text is refused on writing. Required
//   fields are checked by the dataset's post.
// - A control is disabled while its dataset is closed (or the data source disabled) and enabled again
//   when it opens, unless the screen disabled it itself.

#include "platform/data/datasource.h"
#include "platform/ui/controls.h"
#include "platform/ui/zorda_ui_export.h"

#include <QVariant>

namespace zorda::ui {

class ZORDA_UI_EXPORT FieldLink : public zorda::data::DataLink {
 public:
  const QString& fieldName() const { return fieldName_; }
  void setFieldName(const QString& name);
  bool controlReadOnly = false;
  bool modified = false;
  std::function<void()> onReload;  // show the field's value (or nothing)
  std::function<void()> onWrite;   // write the control's value into the field
  std::function<void()> onState;   // active or editing state changed
  // The dataset asks for pending changes (a post): a control takes a text not yet its value first.
  std::function<void()> onUpdateData;

  zorda::data::Field* field() const;
  bool active() const;
  bool editing() const;
  // Whether the user may change the field now or after an automatic edit.
  bool canModify() const;
  // Puts the dataset in edit for a change of the user; false when the change must be refused.
  bool edit();
  // Writes a pending change (the control's UpdateRecord).
  void updateRecord();
  void reload();

  void activeChanged() override;
  void dataSetChanged() override { reload(); }
  void recordChanged(zorda::data::Field* f) override;
  void stateChanged() override;
  void updateData() override {
    if (onUpdateData)
      onUpdateData();
    updateRecord();
  }
  // A control hears its own field's changes only.
  QString linkedField() const override { return fieldName_; }
  bool showsFieldsOnly() const override { return true; }
  // The field's new display format: shown again, unless the user is changing the value.
  void layoutChanged(zorda::data::Field* f) override {
    if (f == field() && !modified)
      reload();
  }

 private:
  QString fieldName_;
  bool writing_ = false;
  // The field last found, while its data set keeps the same fields and the link the same name: a
  // control shows its field at every event of its data source.
  mutable zorda::data::Field* kept_ = nullptr;
  mutable const zorda::data::DataSet* keptIn_ = nullptr;
  mutable quint64 keptStamp_ = 0;
  mutable QString keptName_;
};

// What a control showed at its last load: the field (of which set of its data set's fields), the value
// and the field's format then. A data source's full refresh reloads every control; a control whose field
// would show the same value in the same format skips the reload.
class ZORDA_UI_EXPORT LastShown {
 public:
  // Whether f with this value would show as the last load showed; value is f's present value.
  bool same(const zorda::data::Field* f, const QVariant& value) const;
  void remember(const zorda::data::Field* f, const QVariant& value);
  void forget() { valid_ = false; }

 private:
  bool valid_ = false;
  const zorda::data::Field* field_ = nullptr;
  quint64 fieldsStamp_ = 0;
  quint32 formatStamp_ = 0;
  QVariant value_;
};

// What every data-aware control adds to its control kind.
template <class QBase>
class TDBControl : public TEventControl<QBase> {
 public:
  TDBControl(TComponent* owner, QWidget* parent, const QString& name) : TEventControl<QBase>(owner, parent, name) {
    link_.onReload = [this] { load(); };
    link_.onWrite = [this] {
      if (zorda::data::Field* f = link_.field())
        writeTo(*f);
    };
    link_.onState = [this] { syncState(); };
    syncState();
  }
  ~TDBControl() override { link_.setDataSource(nullptr); }

  zorda::data::DataSource* DataSource() const { return link_.dataSource(); }
  void setDataSource(zorda::data::DataSource* s) {
    link_.setDataSource(s);
    syncState();
    link_.reload();
  }
  QString DataField() const { return link_.fieldName(); }
  void setDataField(const QString& name) {
    link_.setFieldName(name);
    syncState();
    link_.reload();
  }
  zorda::data::Field* Field() const { return link_.field(); }
  bool ReadOnly() const { return link_.controlReadOnly; }
  void setReadOnly(bool r) {
    link_.controlReadOnly = r;
    syncState();
  }
  bool Modified() const { return link_.modified; }
  // Writes the control's pending change into the field now.
  void UpdateRecord() { link_.updateRecord(); }

 protected:
  // Shows f's value of the current record; f is nullptr when there is none to show.
  virtual void showField(zorda::data::Field* f) = 0;
  virtual void writeTo(zorda::data::Field& f) = 0;
  // The control's own read-only look (edits); the others refuse changes in their handlers.
  virtual void setEditable(bool) {}

  // For a change the user is making: true when it may go on (the dataset is then editing).
  bool beginChange() {
    bool ok = false;
    dispatchEvent(this, [&] { ok = link_.edit(); });
    if (!ok)
      load();
    return ok;
  }
  // The user changed the value: mark it, and write it at once when the kind writes at each change.
  void changed(bool writeNow) {
    link_.modified = true;
    if (writeNow)
      dispatchEvent(this, [this] { link_.updateRecord(); });
  }
  bool loading() const { return loading_; }
  // What the control shows was changed: by a load, by the user, or by a screen's code on the widget
  // itself. Each kind calls it from its widget's change signal; a load skipped as unchanged relies on it.
  void contentChanged() { ++contentChanges_; }
  // Whether the widget may still show what the last load left, apart from its content changes (a kind
  // shows a focused field in its edit format, or reads state that has no change signal).
  virtual bool stillShowsLastLoad() const { return true; }
  // Called after a load that showed the field, for what stillShowsLastLoad compares.
  virtual void lastLoadShown() {}
  FieldLink link_;

 private:
  void load() {
    zorda::data::Field* f = link_.active() ? link_.field() : nullptr;
    const QVariant value = f ? f->value() : QVariant();
    if (contentChanges_ == changesShown_ && lastShown_.same(f, value) && stillShowsLastLoad())
      return;
    const quint64 serial = ++loads_;
    const quint64 changesBefore = contentChanges_;
    loading_ = true;
    try {
      showField(f);
    } catch (...) {
      loading_ = false;
      lastShown_.forget();
      throw;
    }
    loading_ = false;
    // Kept only when this load alone changed what the control shows: a handler run by the widget's
    // change signal may have set the widget or loaded it again meanwhile.
    if (serial == loads_ && contentChanges_ - changesBefore <= 1) {
      lastShown_.remember(f, value);
      changesShown_ = contentChanges_;
      lastLoadShown();
    } else {
      lastShown_.forget();
    }
  }
  void syncState() {
    const bool active = link_.active();
    if (!active && this->isEnabled()) {
      this->setEnabled(false);
      disabledByLink_ = true;
    } else if (active && disabledByLink_) {
      this->setEnabled(true);
      disabledByLink_ = false;
    }
    setEditable(link_.canModify());
  }
  bool loading_ = false;
  bool disabledByLink_ = false;
  LastShown lastShown_;
  quint64 loads_ = 0;
  quint64 contentChanges_ = 0;
  quint64 changesShown_ = 0;
};

// The letter case an edit forces on what is typed or set (ecUpperCase: the text, and so the field's
// value, in upper case).
enum class TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class ZORDA_UI_EXPORT TDBEdit : public TDBControl<QLineEdit> {
 public:
  TDBEdit(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBEdit"; }
  QString Text() const { return text(); }
  // Text from code counts as typed: it edits the dataset and is written on exit or post.
  void setText(const QString& t);
  TNotifyEvent OnChange;
  TEditCharCase CharCase = TEditCharCase::ecNormal;

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override;
  void setEditable(bool e) override { QLineEdit::setReadOnly(!e); }
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool stillShowsLastLoad() const override;
  void lastLoadShown() override;

 private:
  QString withCharCase(const QString& t) const;
  QString mask_;
  bool shownFocused_ = false;  // the last load showed the editing text
};

class ZORDA_UI_EXPORT TDBMemo : public TDBControl<QPlainTextEdit> {
 public:
  TDBMemo(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBMemo"; }
  QString Text() const { return toPlainText(); }
  void setText(const QString& t);
  TNotifyEvent OnChange;

 protected:
  // The text is laid out again only when it changed: a row reloaded with the same memo (each reopen
  // of the data set) keeps the document as it is.
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override { f.setAsString(toPlainText()); }
  void setEditable(bool e) override {
    if (isReadOnly() == e)  // each setting tells the memo's parts again
      QPlainTextEdit::setReadOnly(!e);
  }
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
};

class ZORDA_UI_EXPORT TDBText : public TDBControl<QLabel> {
 public:
  TDBText(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBText"; }
  QString Caption() const { return text(); }

 protected:
  void showField(zorda::data::Field* f) override { setText(f ? f->displayText() : QString()); }
  void writeTo(zorda::data::Field&) override {}
  // A label tells no change of its text: the text the last load left is compared.
  bool stillShowsLastLoad() const override { return text() == shownText_; }
  void lastLoadShown() override { shownText_ = text(); }

 private:
  QString shownText_;
};

// Checked when the field's text is one of ValueChecked ("1" or "S;Sim": a ';' list, any letter case).
class ZORDA_UI_EXPORT TDBCheckBox : public TDBControl<QCheckBox> {
 public:
  TDBCheckBox(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  const char* className() const override { return "TDBCheckBox"; }
  QString ValueChecked = QStringLiteral("True");
  QString ValueUnchecked = QStringLiteral("False");
  bool Checked() const { return isChecked(); }
  QString Caption() const { return text(); }
  TNotifyEvent OnClick;
  // Asked before a click changes the box: false leaves it as it is.
  std::function<bool()> OnEditing;

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override;
  void nextCheckState() override;
  bool stillShowsLastLoad() const override { return ValueChecked == shownChecked_; }
  void lastLoadShown() override { shownChecked_ = ValueChecked; }

 private:
  QString shownChecked_;
};

// A list of texts; the field stores the chosen text.
class ZORDA_UI_EXPORT TDBComboBox : public TDBControl<QComboBox> {
 public:
  TDBComboBox(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBComboBox"; }
  QStringList Items() const { return items_; }
  void setItems(const QStringList& items);
  int ItemIndex() const { return currentIndex(); }
  // Chooses an item as the user does (edits the dataset and writes the field).
  void setItemIndex(int i);
  QString Text() const { return currentText(); }
  TNotifyEvent OnChange, OnClick;

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override;
  void choose(int i);
  bool stillShowsLastLoad() const override { return count() == shownCount_; }
  void lastLoadShown() override { shownCount_ = count(); }

 private:
  QStringList items_;
  int shownCount_ = -1;
};

class ZORDA_UI_EXPORT TcxDBComboBox : public TDBComboBox {
 public:
  using TDBComboBox::TDBComboBox;
  const char* className() const override { return "TcxDBComboBox"; }
};

// Lookup combo: the choices are the rows of ListSource's dataset; each shows ListField (the first of
// a ';' list) and stands for its KeyField. DataField holds the key; KeyValue is the chosen key (also
// without a DataSource).
class ZORDA_UI_EXPORT TDBLookupComboBox : public TDBControl<QComboBox> {
 public:
  TDBLookupComboBox(TComponent* owner, QWidget* parent, const QString& name);
  ~TDBLookupComboBox() override;
  const char* className() const override { return "TDBLookupComboBox"; }
  zorda::data::DataSource* ListSource() const;
  void setListSource(zorda::data::DataSource* s);
  QString KeyField, ListField;
  // Reads the list again (after ListSource, KeyField or ListField changed).
  void refreshList();
  QVariant KeyValue() const { return key_; }
  // Chooses the row with this key as the user does.
  void setKeyValue(const QVariant& key);
  QString Text() const { return currentText(); }
  QStringList Items() const;
  TNotifyEvent OnClick, OnCloseUp;

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override { f.setValue(key_); }
  bool stillShowsLastLoad() const override { return count() == shownCount_; }
  void lastLoadShown() override { shownCount_ = count(); }

 private:
  class ListLink;
  int shownCount_ = -1;
  void showKey(const QVariant& key);
  void choose(int i);
  QVariantList keys_;
  QVariant key_;
  ListLink& list_;
};

// Radio group: item i stores Values[i] (the item's text when Values is empty).
class ZORDA_UI_EXPORT TDBRadioGroup : public TRadioGroup {
 public:
  TDBRadioGroup(TComponent* owner, QWidget* parent, const QString& name, const QString& caption = QString());
  ~TDBRadioGroup() override;
  const char* className() const override { return "TDBRadioGroup"; }
  zorda::data::DataSource* DataSource() const { return link_.dataSource(); }
  void setDataSource(zorda::data::DataSource* s);
  QString DataField() const { return link_.fieldName(); }
  void setDataField(const QString& name);
  QStringList Values;
  void setItems(const QStringList& items);
  // Chooses item i as the user does.
  void chooseItem(int i);
  bool ReadOnly() const { return link_.controlReadOnly; }
  void setReadOnly(bool r) { link_.controlReadOnly = r; }

 private:
  QString valueOf(int i) const;
  void showField();
  FieldLink link_;
  bool loading_ = false;
};

class ZORDA_UI_EXPORT TcxDBRadioGroup : public TDBRadioGroup {
 public:
  using TDBRadioGroup::TDBRadioGroup;
  const char* className() const override { return "TcxDBRadioGroup"; }
};

// Date edit over a date field; a null date shows blank.
class ZORDA_UI_EXPORT TDBDateEdit : public TDBControl<QDateTimeEdit>, public TTypingControl {
 public:
  TDBDateEdit(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBDateEdit"; }
  QDate Date() const { return date() == minimumDate() ? QDate() : date(); }
  // Sets the date as the user does; a null date clears the field.
  void setDate(const QDate& d);
  TNotifyEvent OnChange;
  // The calendar drop-down closed (a date chosen or not), after the chosen date was taken.
  TNotifyEvent OnCloseUp;
  // Typed dates (an emptied mask clears the field).
  DateTyping Typing;
  void dropTyping() override { Typing.cancel(); }

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field& f) override;
  void setEditable(bool e) override {
    if (isReadOnly() == e)  // each setting redraws the edit
      QDateTimeEdit::setReadOnly(!e);
  }
  bool stillShowsLastLoad() const override;
  void lastLoadShown() override;
  void controlKeyPress(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override {
    TDBControl<QDateTimeEdit>::focusInEvent(e);
    Typing.entered();
  }
  void focusOutEvent(QFocusEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }

 private:
  // Watches the calendar once it was opened (it is made on its first opening).
  void watchCalendar();
  bool calendarWatched_ = false;
  bool shownFocused_ = false;  // the last load replaced a text being typed
};

class ZORDA_UI_EXPORT TcxDBDateEdit : public TDBDateEdit {
 public:
  using TDBDateEdit::TDBDateEdit;
  const char* className() const override { return "TcxDBDateEdit"; }
};

// A picture from a blob field (shown only).
class ZORDA_UI_EXPORT TDBImage : public TDBControl<QLabel> {
 public:
  TDBImage(TComponent* owner, QWidget* parent, const QString& name);
  const char* className() const override { return "TDBImage"; }
  bool Stretch = false;
  QPixmap Picture() const { return pixmap(); }

 protected:
  void showField(zorda::data::Field* f) override;
  void writeTo(zorda::data::Field&) override {}
  // A picture set on the label tells nothing: each load shows the field's again.
  bool stillShowsLastLoad() const override { return false; }
};

}  // namespace zorda::ui
