// How a form takes its texts from the translation table.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include "controls/form.h"
#include "controls/radio_group.h"

namespace vantorel {
namespace {

// Texts that many forms show under the same name, such as those of the navigator buttons, have one
// row here. A form's own row wins.
const char* const kSharedRows = "AllForms";

// A text of a component: what it says now, and how to replace it.
struct Slot {
  TextKind kind;
  QString built_in;
  std::function<void(const QString&)> set;
};

template <typename Component, typename Getter, typename Setter>
void AddCaption(std::vector<Slot>& texts, QObject* object, Getter get, Setter set) {
  if (auto* component = qobject_cast<Component*>(object)) {
    texts.push_back({TextKind::Caption, (component->*get)(),
                     [=](const QString& text) { (component->*set)(text); }});
  }
}

// Tabs keep their number: each takes the piece at its place.
template <typename Get, typename Set>
Slot TabSlot(int count, Get get, Set set) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << get(i);
  return {TextKind::Tabs, items.join('|'), [=](const QString& text) {
            const QStringList pieces = SplitList(text);
            for (int i = 0; i < count && i < pieces.size(); ++i) set(i, pieces[i]);
          }};
}

void ReplaceItems(QComboBox& combo, const QStringList& pieces) {
  while (combo.count() > pieces.size()) combo.removeItem(combo.count() - 1);
  for (int i = 0; i < pieces.size(); ++i) {
    if (i < combo.count()) {
      combo.setItemText(i, pieces[i]);
    } else {
      combo.addItem(pieces[i]);
    }
  }
}

void ReplaceItems(QListWidget& list, const QStringList& pieces) {
  while (list.count() > pieces.size()) delete list.takeItem(list.count() - 1);
  for (int i = 0; i < pieces.size(); ++i) {
    if (i < list.count()) {
      list.item(i)->setText(pieces[i]);
    } else {
      list.addItem(pieces[i]);
    }
  }
}

void ReplaceItems(TRadioGroup& group, const QStringList& pieces) { group.SetItems(pieces); }

// A list becomes the pieces of the text, as many as there are. An item that keeps its place keeps
// what it stands for.
template <typename List, typename Get>
Slot ItemsSlot(List* list, int count, Get get) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << get(i);
  return {TextKind::Items, items.join('|'), [=](const QString& text) {
            const QSignalBlocker quiet(list);
            ReplaceItems(*list, SplitList(text));
          }};
}

std::vector<Slot> SlotsOf(QObject* object) {
  std::vector<Slot> texts;
  AddCaption<QLabel>(texts, object, &QLabel::text, &QLabel::setText);
  AddCaption<QAbstractButton>(texts, object, &QAbstractButton::text, &QAbstractButton::setText);
  AddCaption<QGroupBox>(texts, object, &QGroupBox::title, &QGroupBox::setTitle);
  AddCaption<QMenu>(texts, object, &QMenu::title, &QMenu::setTitle);
  if (!object->objectName().isEmpty())
    AddCaption<QAction>(texts, object, &QAction::text, &QAction::setText);
  if (auto* widget = qobject_cast<QWidget*>(object)) {
    texts.push_back(
        {TextKind::Hint, widget->toolTip(), [=](const QString& text) { SetHint(widget, text); }});
  }
  if (auto* group = dynamic_cast<TRadioGroup*>(object)) {
    texts.push_back(
        ItemsSlot(group, group->Count(), [=](int i) { return group->ButtonAt(i)->text(); }));
  } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
    texts.push_back(ItemsSlot(combo, combo->count(), [=](int i) { return combo->itemText(i); }));
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    texts.push_back(ItemsSlot(list, list->count(), [=](int i) { return list->item(i)->text(); }));
  } else if (auto* tabs = qobject_cast<QTabBar*>(object)) {
    texts.push_back(TabSlot(
        tabs->count(), [=](int i) { return tabs->tabText(i); },
        [=](int i, const QString& text) { tabs->setTabText(i, text); }));
  } else if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
    texts.push_back({TextKind::Lines, memo->toPlainText(),
                     [=](const QString& text) { memo->setPlainText(SplitList(text).join('\n')); }});
  }
  return texts;
}

std::optional<QString> Find(const std::vector<Translation>& rows, const QString& object,
                            TextKind kind) {
  const auto row = std::ranges::find_if(rows, [&](const Translation& each) {
    return each.kind == kind && each.object.compare(object, Qt::CaseInsensitive) == 0;
  });
  return row == rows.end() ? std::nullopt : std::optional(row->text);
}

// A form with its built-in texts is better than none: the administrator needs one to mend the
// table.
std::vector<Translation> RowsOf(AppContext& context, const QString& form) {
  try {
    return context.Translations.OfForm(context.CurrentLanguageCode(), form);
  } catch (const Error&) {
    return {};
  }
}

}  // namespace

QString TForm::SharedText(const QString& object, const QString& built_in) const {
  return Find(RowsOf(context_, kSharedRows), object, TextKind::Caption).value_or(built_in);
}

void TForm::TranslateForm() {
  // The form's own rows, each taken by the first component of its name, whatever the case of
  // its letters, and then by no other.
  struct WorkRow {
    Translation row;
    bool found = false;
  };
  std::vector<WorkRow> own;
  for (Translation& row : RowsOf(context_, widget_.objectName())) own.push_back({std::move(row)});
  const std::vector<Translation> shared = RowsOf(context_, kSharedRows);
  const auto is_named = [](const Translation& row, const QString& name) {
    return row.object.compare(name, Qt::CaseInsensitive) == 0;
  };
  const auto translate = [&](const QString& name, const std::vector<Slot>& texts) {
    std::vector<TextKind> given;
    for (WorkRow& work : own) {
      if (work.found || !is_named(work.row, name)) continue;
      work.found = true;
      given.push_back(work.row.kind);
      for (const Slot& slot : texts) {
        if (slot.kind == work.row.kind) slot.set(work.row.text);
      }
    }
    for (const Slot& slot : texts) {
      if (std::ranges::count(given, slot.kind) > 0) continue;
      if (const std::optional<QString> text = Find(shared, name, slot.kind)) {
        slot.set(*text);
        continue;
      }
      if (std::ranges::none_of(slot.built_in, [](QChar c) { return c.isLetter(); })) continue;
      untranslated_ << QString("%1 (%2)").arg(name, slot.built_in);
    }
  };

  // The caption comes from the first row of the form's name, whatever it is written for.
  const QString& form = widget_.objectName();
  if (const auto caption =
          std::ranges::find_if(own, [&](const WorkRow& work) { return is_named(work.row, form); });
      caption != own.end()) {
    widget_.setWindowTitle(caption->row.text);
  } else {
    translate(form, {{TextKind::Caption, widget_.windowTitle(),
                      [&](const QString& text) { widget_.setWindowTitle(text); }}});
  }
  const std::function<void(QObject*)> translate_children = [&](QObject* parent) {
    for (QObject* component : QObjectList(parent->children())) {
      // Qt names the parts of its own widgets, or not at all.
      const bool qts_own =
          component->objectName().startsWith("qt_") || qobject_cast<QTabBar*>(parent) != nullptr;
      if (qts_own && qobject_cast<QAbstractButton*>(component) != nullptr) continue;
      if (component->property("data").toBool() || dynamic_cast<TForm*>(component) != nullptr)
        continue;
      translate(component->objectName(), SlotsOf(component));
      translate_children(component);
    }
  };
  translate_children(&widget_);

  for (NamedTable& named : tables_) {
    const ControlsHold hold(named.table);
    for (Field* field : named.table.Fields()) {
      const bool titled = field->DisplayLabel() != field->Name().c_str();
      translate(ComponentName(named.table, *field),
                {{TextKind::Title, titled ? field->DisplayLabel() : QString(),
                  [=](const QString& text) { field->SetDisplayLabel(text); }}});
    }
  }
}

}  // namespace vantorel
