#pragma once

#include <QTime>

#include "controls/editors.h"

namespace vantorel {

// The step of the minutes.
enum TInterval { T01 = 1, T05 = 5, T10 = 10, T15 = 15, T30 = 30 };

// Edits a time of day or a duration that a text field keeps as "hhnn". Entering it starts an edit
// of the record and fills an empty field with the default. What it writes is cut down to the step.
class TKVDBTimeEdit : public TDBEdit {
 public:
  explicit TKVDBTimeEdit(TInterval interval = T05, bool duration = false);

  TInterval TimeInterval;
  const bool Duration;
  bool DefaultSysTime = true;  // the default is the present time, and not DefaultTimeStr
  QString DefaultTimeStr;

  // Step the chosen part, while the record is being edited.
  void UpClick() { Spin(1); }
  void DownClick() { Spin(-1); }

 protected:
  void ShowField(const Field* field) override;
  void WriteField(Field& field) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  enum class Piece { Hours, Minutes, Half };

  QString Format(QTime time) const;
  QTime TypedTime() const;  // cut down to the step
  void Enter();
  void FillInDefault();
  void Spin(int direction);
  void Select(Piece piece);
  bool Admits(QChar typed);

  Piece piece_ = Piece::Hours;
  bool entered_ = false;
};

// Words for layouts. A time without a default text starts from the present time.
TKVDBTimeEdit* TimeEdit(DataSource& source, std::string field, TInterval interval = T05,
                        const QString& default_text = {});
TKVDBTimeEdit* DurationEdit(DataSource& source, std::string field, const QString& default_text);

}  // namespace vantorel
