#pragma once

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <initializer_list>
#include <variant>

#include "base/handler.h"

// The few words that a form's layout is written in. Each component that shows a text gets a name,
// which is its key in the translation table. Handlers are guarded. Components belong to the form
// once they are part of its content.
namespace vantorel {

// A widget or a layout, with its share of spare room.
struct Item {
  Item() = default;  // empty space
  Item(QWidget* widget) : widget(widget) {}
  Item(QLayout* layout) : layout(layout) {}

  QWidget* widget = nullptr;
  QLayout* layout = nullptr;
  int stretch = 0;
};

Item Grow(Item item, int stretch = 1);
inline Item Stretch() { return Grow({}); }

struct Column : Item {
  Column(std::initializer_list<Item> items);
};

struct Row : Item {
  Row(std::initializer_list<Item> items);
};

// Lines of label, editor, label, editor and so on, in aligned columns. The editors share the spare
// width, and the last of a shorter line takes the rest of it.
struct Fields : Item {
  Fields(std::initializer_list<std::initializer_list<Item>> lines);
};

// Lines whose first column, that of the labels, is as wide as in the other lines of the same
// group, so that their editors line up however long the labels are in the user's language. The
// form lines them up once it is translated.
Fields LinedUp(const QString& group, Fields fields);
void LineUpFields(const QWidget& form);

QGroupBox* Group(const QString& name, const QString& title, const Item& content);
// A plain widget around the content, to show, hide or size it as one.
QWidget* Panel(const Item& content, int margin = 0);
QWidget* Rule();  // a thin horizontal line

// Plain text. One that the program fills in needs neither name nor text.
QLabel* Label(const QString& name = {}, const QString& text = {});
QLabel* Heading(const QString& name, const QString& text);
QPushButton* Button(const QString& name, const QString& text, Handler click);
QPushButton* DefaultButton(const QString& name, const QString& text, Handler click);  // on Enter
// A picture that takes no focus.
QToolButton* SpeedButton(const QString& name, const QString& icon, const QString& hint,
                         Handler click);
QCheckBox* CheckBox(const QString& name, const QString& text, Handler click = {});

void SetHint(QWidget* widget, const QString& hint);

// Fixes the width to about so many characters.
void SetCharacterWidth(QWidget* widget, int characters);
template <typename Widget>
Widget* Narrow(Widget* widget, int characters) {
  SetCharacterWidth(widget, characters);
  return widget;
}

// Keeps the translation away from a component that shows data, such as a list of names.
template <typename Component>
Component* Untranslated(Component* component) {
  component->setProperty("data", true);
  return component;
}

// An entry of a menu: a command, a submenu, or a separating line.
struct Separator {};
using MenuEntry = std::variant<QAction*, QMenu*, Separator>;
QAction* Command(const QString& name, const QString& text, Handler trigger);
// Give the outermost menu a parent, which then owns everything in it.
QMenu* Menu(const QString& name, const QString& title, const std::vector<MenuEntry>& entries,
            QWidget* parent = nullptr);

}  // namespace vantorel
