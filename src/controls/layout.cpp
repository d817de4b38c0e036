#include "controls/layout.h"

#include <QGridLayout>
#include <map>

#include "controls/guard.h"
#include "controls/look.h"

namespace vantorel {
namespace {

constexpr int kSpacing = 8;

QLayout* Box(QBoxLayout::Direction direction, std::initializer_list<Item> items) {
  auto* box = new QBoxLayout(direction);
  box->setContentsMargins({});
  box->setSpacing(kSpacing);
  for (const Item& item : items) {
    if (item.widget != nullptr) {
      box->addWidget(item.widget, item.stretch);
    } else if (item.layout != nullptr) {
      box->addLayout(item.layout, item.stretch);
    } else {
      box->addStretch(item.stretch);
    }
  }
  return box;
}

QLayout* LayoutOf(const Item& item) {
  return item.layout != nullptr ? item.layout : Column{item}.layout;
}

template <typename Component>
Component* Named(Component* component, const QString& name) {
  component->setObjectName(name);
  return component;
}

}  // namespace

Item Grow(Item item, int stretch) {
  item.stretch = stretch;
  return item;
}

Column::Column(std::initializer_list<Item> items) : Item(Box(QBoxLayout::TopToBottom, items)) {}
Row::Row(std::initializer_list<Item> items) : Item(Box(QBoxLayout::LeftToRight, items)) {}

Fields::Fields(std::initializer_list<std::initializer_list<Item>> lines) {
  auto* grid = new QGridLayout;
  layout = grid;
  grid->setContentsMargins({});
  grid->setHorizontalSpacing(kSpacing);
  grid->setVerticalSpacing(5);
  int columns = 0;
  for (const auto& line : lines) columns = std::max(columns, static_cast<int>(line.size()));
  int row = 0;
  for (const auto& line : lines) {
    int column = 0;
    for (const Item& item : line) {
      const int span = &item == line.end() - 1 ? columns - column : 1;
      const bool narrow = item.widget != nullptr && item.widget->maximumWidth() < QWIDGETSIZE_MAX;
      if (item.widget != nullptr) {
        grid->addWidget(item.widget, row, column, 1, span,
                        narrow ? Qt::AlignLeft : Qt::Alignment());
      }
      if (item.layout != nullptr) grid->addLayout(item.layout, row, column, 1, span);
      if (item.stretch > 0) grid->setRowStretch(row, item.stretch);
      if (column % 2 == 1) grid->setColumnStretch(column, 1);
      ++column;
    }
    ++row;
  }
}

Fields LinedUp(const QString& group, Fields fields) {
  fields.layout->setProperty("linedUp", group);
  return fields;
}

void LineUpFields(const QWidget& form) {
  std::map<QString, std::vector<QGridLayout*>> groups;
  for (QGridLayout* grid : form.findChildren<QGridLayout*>()) {
    const QString group = grid->property("linedUp").toString();
    if (!group.isEmpty()) groups[group].push_back(grid);
  }
  for (const auto& [group, grids] : groups) {
    int widest = 0;
    for (QGridLayout* grid : grids) {
      for (int index = 0; index < grid->count(); ++index) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (column == 0 && columns == 1)
          widest = std::max(widest, grid->itemAt(index)->sizeHint().width());
      }
    }
    for (QGridLayout* grid : grids) grid->setColumnMinimumWidth(0, widest);
  }
}

QGroupBox* Group(const QString& name, const QString& title, const Item& content) {
  auto* group = Named(new QGroupBox(title), name);
  group->setLayout(LayoutOf(content));
  group->layout()->setContentsMargins(10, 8, 10, 10);
  return group;
}

QWidget* Panel(const Item& content, int margin) {
  auto* panel = new QWidget;
  panel->setLayout(LayoutOf(content));
  panel->layout()->setContentsMargins(margin, margin, margin, margin);
  return panel;
}

QWidget* Rule() {
  auto* rule = new QWidget;
  rule->setFixedHeight(1);
  rule->setBackgroundRole(QPalette::Mid);
  rule->setAutoFillBackground(true);
  return rule;
}

QLabel* Label(const QString& name, const QString& text) {
  auto* label = Named(new QLabel(text), name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QLabel* Heading(const QString& name, const QString& text) {
  QLabel* heading = Label(name, text);
  QFont font;
  font.setBold(true);
  heading->setFont(font);
  return heading;
}

QPushButton* Button(const QString& name, const QString& text, Handler click) {
  auto* button = Named(new QPushButton(text), name);
  button->setAutoDefault(false);
  On(button, &QPushButton::clicked, std::move(click));
  return button;
}

QPushButton* DefaultButton(const QString& name, const QString& text, Handler click) {
  QPushButton* button = Button(name, text, std::move(click));
  button->setDefault(true);
  return button;
}

QToolButton* SpeedButton(const QString& name, const QString& icon, const QString& hint,
                         Handler click) {
  auto* button = Named(new QToolButton, name);
  button->setIcon(Icon(icon));
  button->setFocusPolicy(Qt::NoFocus);
  SetHint(button, hint);
  On(button, &QToolButton::clicked, std::move(click));
  return button;
}

QCheckBox* CheckBox(const QString& name, const QString& text, Handler click) {
  auto* box = Named(new QCheckBox(text), name);
  On(box, &QCheckBox::clicked, std::move(click));
  return box;
}

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

void SetCharacterWidth(QWidget* widget, int characters) {
  widget->setFixedWidth(widget->fontMetrics().horizontalAdvance('0') * characters + 14);
}

QAction* Command(const QString& name, const QString& text, Handler trigger) {
  auto* action = Named(new QAction(text), name);
  QObject::connect(action, &QAction::triggered, action, [action, trigger = std::move(trigger)] {
    // Over the window that the menu belongs to, not over the menu.
    auto* origin = qobject_cast<QWidget*>(action->parent());
    while (qobject_cast<QMenu*>(origin) != nullptr) origin = origin->parentWidget();
    Guard(origin, trigger);
  });
  return action;
}

QMenu* Menu(const QString& name, const QString& title, const std::vector<MenuEntry>& entries,
            QWidget* parent) {
  auto* menu = Named(new QMenu(title, parent), name);
  for (const MenuEntry& entry : entries) {
    if (QAction* const* action = std::get_if<QAction*>(&entry)) {
      (*action)->setParent(menu);
      menu->addAction(*action);
    } else if (QMenu* const* submenu = std::get_if<QMenu*>(&entry)) {
      (*submenu)->setParent(menu, (*submenu)->windowFlags());
      menu->addMenu(*submenu);
    } else {
      menu->addSeparator();
    }
  }
  return menu;
}

}  // namespace vantorel
