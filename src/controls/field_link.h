#pragma once

#include <QFocusEvent>
#include <QWidget>

#include "dataset/dataset.h"

namespace vantorel {

// The base of every control that is bound to one field: when to show the field, when to start an
// edit, and when to write back. What the user types stays in the control until he leaves it or the
// record is saved.
class FieldLink {
 public:
  virtual ~FieldLink() = default;

  // May be called again, to bind the control elsewhere. Without a source the control is unbound.
  void Bind(DataSource* source, std::string field);
  DataSource* Source() const { return link_.Source(); }
  const std::string& DataField() const { return field_; }
  Field* BoundField() const;  // null while the dataset is closed

  void SetReadOnly(bool read_only);
  bool IsEditing() const { return link_.IsEditing(); }
  // The record is being edited, or the user's input would start an edit.
  bool AcceptsInput() const;
  // Writes the pending input into the field.
  void Commit();
  // Drops the pending input.
  void Reset();
  bool HasPendingInput() const { return pending_; }

 protected:
  explicit FieldLink(QWidget& control) : control_(control) {}

  virtual void ShowField(const Field* field) = 0;
  virtual void WriteField(Field& field) = 0;
  virtual void ShowState() {}  // AcceptsInput() or IsEditing() may have changed

  bool StartEdit() { return AcceptsInput() && link_.Edit(); }
  // To be called when the user has changed what the control shows. False when the input was
  // refused, or when starting the edit brought another user's newer value; the field is then shown
  // again.
  bool TakeInput();
  // To be called on focus-out. Input that cannot be written brings the focus back.
  void Leave(const QFocusEvent& event);

 private:
  void Follow(const DataEvent& event);

  QWidget& control_;
  std::string field_;
  bool read_only_ = false;
  bool pending_ = false;
  bool starting_edit_ = false;
  DataLink link_{[this](const DataEvent& event) { Follow(event); }};
};

// While one lives, the window system hands the keyboard about: a window is brought to the front,
// maximised or restored, or clicked on its title, or a refusal takes the keyboard back to its
// control. That is no user entering or leaving a control.
class WindowMovesFocus {
 public:
  WindowMovesFocus() { ++depth_; }
  ~WindowMovesFocus() { --depth_; }
  WindowMovesFocus(const WindowMovesFocus&) = delete;
  WindowMovesFocus& operator=(const WindowMovesFocus&) = delete;
  static bool Now() { return depth_ > 0; }

 private:
  static inline int depth_ = 0;
};

// False when the focus only goes to a menu, a message or another program, and will come back, and
// while the window system moves it. Of a focus-in, true when the user enters the control.
inline bool IsLeaving(const QFocusEvent& event) {
  return !WindowMovesFocus::Now() && event.reason() != Qt::ActiveWindowFocusReason &&
         event.reason() != Qt::PopupFocusReason && event.reason() != Qt::MenuBarFocusReason;
}

}  // namespace vantorel
