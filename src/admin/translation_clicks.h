#pragma once

#include <QPointer>

#include "controls/form.h"
#include "controls/grid.h"

namespace vantorel {

// Opens the translation editors over a list window when an administrator clicks with Shift and
// Ctrl: on a label and on a bound editor, in either order, or on a column of a grid.
class TranslationClicks : public QObject {
 public:
  explicit TranslationClicks(TForm& window) : window_(window) {}

  // To be called once the window has its controls.
  void Watch();
  // For a control that stands for a field without being bound to it.
  void CountAsField(const QWidget* control, const QString& field) { fields_[control] = field; }
  // Clicks on any other grid keep their usual meaning.
  void EditTitlesOf(const TKVDBGrid* grid) { titled_grid_ = grid; }

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override;
  Handler Reaction(QWidget* clicked, QPoint on_screen);
  QString FieldOf(const QWidget* control) const;
  void EditLabelOnceBothAreKnown();

  TForm& window_;
  std::map<const QWidget*, QString> fields_;
  const TKVDBGrid* titled_grid_ = nullptr;
  QPointer<QLabel> label_;
  QString field_;
};

}  // namespace vantorel
