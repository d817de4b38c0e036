// How a form takes its texts from the translation table.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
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

// The program tells items by their position, so each keeps its place and only changes its text.
template <typename Get, typename Set>
Slot ListSlot(TextKind kind, int count, Get get, Set set) {
  QStringList items;
  for (int i = 0; i < count; ++i) items << get(i);
  return {kind, items.join('|'), [=](const QString& text) {
            const QStringList pieces = SplitList(text);
            for (int i = 0; i < count && i < pieces.size(); ++i) set(i, pieces[i]);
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
    texts.push_back(ListSlot(
        TextKind::Items, group->Count(), [=](int i) { return group->ButtonAt(i)->text(); },
        [=](int i, const QString& text) { group->ButtonAt(i)->setText(text); }));
  } else if (auto* combo = qobject_cast<QComboBox*>(object)) {
    texts.push_back(ListSlot(
        TextKind::Items, combo->count(), [=](int i) { return combo->itemText(i); },
        [=](int i, const QString& text) { combo->setItemText(i, text); }));
  } else if (auto* list = qobject_cast<QListWidget*>(object)) {
    texts.push_back(ListSlot(
        TextKind::Items, list->count(), [=](int i) { return list->item(i)->text(); },
        [=](int i, const QString& text) { list->item(i)->setText(text); }));
  } else if (auto* tabs = qobject_cast<QTabBar*>(object)) {
    texts.push_back(ListSlot(
        TextKind::Tabs, tabs->count(), [=](int i) { return tabs->tabText(i); },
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
  std::vector<Translation> rows = RowsOf(context_, widget_.objectName());
  std::ranges::move(RowsOf(context_, kSharedRows), std::back_inserter(rows));
  const auto translate = [&](const QString& name, const Slot& slot) {
    if (const std::optional<QString> text = Find(rows, name, slot.kind)) return slot.set(*text);
    if (std::ranges::none_of(slot.built_in, [](QChar c) { return c.isLetter(); })) return;
    untranslated_ << QString("%1 (%2)").arg(name, slot.built_in);
  };

  translate(widget_.objectName(), {TextKind::Caption, widget_.windowTitle(),
                                   [&](const QString& text) { widget_.setWindowTitle(text); }});
  const std::function<void(QObject*)> translate_children = [&](QObject* parent) {
    for (QObject* component : QObjectList(parent->children())) {
      // Qt names the parts of its own widgets, or not at all.
      const bool qts_own =
          component->objectName().startsWith("qt_") || qobject_cast<QTabBar*>(parent) != nullptr;
      if (qts_own && qobject_cast<QAbstractButton*>(component) != nullptr) continue;
      if (component->property("data").toBool() || dynamic_cast<TForm*>(component) != nullptr)
        continue;
      for (const Slot& slot : SlotsOf(component)) translate(component->objectName(), slot);
      translate_children(component);
    }
  };
  translate_children(&widget_);

  for (NamedTable& named : tables_) {
    const ControlsHold hold(named.table);
    for (Field* field : named.table.Fields()) {
      const bool titled = field->DisplayLabel() != field->Name().c_str();
      translate(ComponentName(named.table, *field),
                {TextKind::Title, titled ? field->DisplayLabel() : QString(),
                 [=](const QString& text) { field->SetDisplayLabel(text); }});
    }
  }
}

}  // namespace vantorel
