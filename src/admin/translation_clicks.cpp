#include "admin/translation_clicks.h"

#include <QMouseEvent>

#include "admin/label_editors.h"

namespace vantorel {
namespace {

bool IsTranslationClick(const QEvent& event) {
  if (event.type() != QEvent::MouseButtonPress) return false;
  const auto& press = static_cast<const QMouseEvent&>(event);
  return press.buttons() == Qt::LeftButton &&
         press.modifiers() == (Qt::ShiftModifier | Qt::ControlModifier);
}

const TKVDBGrid* GridAround(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (const auto* grid = dynamic_cast<const TKVDBGrid*>(widget)) return grid;
  }
  return nullptr;
}

}  // namespace

void TranslationClicks::Watch() {
  if (!window_.Context().User.IsAdmin) return;
  for (QWidget* control : window_.Widget().findChildren<QWidget*>())
    control->installEventFilter(this);
}

bool TranslationClicks::eventFilter(QObject* receiver, QEvent* event) {
  if (!IsTranslationClick(*event)) return false;
  const Handler react = Reaction(static_cast<QWidget*>(receiver),
                                 static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
  if (!react) return false;
  // No dialog may open while the button is being pressed.
  GuardLater(&window_.Widget(), [this, react] {
    if (window_.Context().User.LanguageIndex == 0) window_.Context().Refuse(Msg::BuiltInTextsFixed);
    react();
  });
  return true;
}

Handler TranslationClicks::Reaction(QWidget* clicked, QPoint on_screen) {
  if (const TKVDBGrid* grid = GridAround(clicked)) {
    Field* column = grid->FieldAt(grid->viewport()->mapFromGlobal(on_screen));
    if (grid != titled_grid_ || column == nullptr) return {};
    return [=, this] { TGridUpdateForm(window_, *grid->Source()->Data(), *column).ShowModal(); };
  }
  // A memo's surface and a combo's button are children of the editor.
  for (const QWidget* control : {clicked, clicked->parentWidget()}) {
    if (const QString field = FieldOf(control); !field.isEmpty()) {
      return [=, this] {
        field_ = field;
        EditLabelOnceBothAreKnown();
      };
    }
  }
  auto* label = qobject_cast<QLabel*>(clicked);
  if (label == nullptr || label->objectName().isEmpty()) return {};
  return [=, this] {
    label_ = label;
    EditLabelOnceBothAreKnown();
  };
}

QString TranslationClicks::FieldOf(const QWidget* control) const {
  if (fields_.contains(control)) return fields_.at(control);
  const auto* link = dynamic_cast<const FieldLink*>(control);
  return link != nullptr && link->Source() != nullptr ? link->DataField().c_str() : "";
}

void TranslationClicks::EditLabelOnceBothAreKnown() {
  if (label_ == nullptr || field_.isEmpty()) return;
  TLangUpdateForm(window_, *std::exchange(label_, nullptr), std::exchange(field_, {})).ShowModal();
}

}  // namespace vantorel
