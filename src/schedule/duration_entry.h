#pragma once

#include "controls/counted.h"
#include "controls/editors.h"
#include "schedule/duration_text.h"

namespace vantorel {

// A number and a unit, bound to the planned duration or the lead time of a schedule row. Each
// keystroke and each choice of a unit is written at once.
class DurationEntry : public QWidget, public FieldLink {
 public:
  // The uses differ in what a number without a unit means.
  enum class Use {
    GridDuration,    // T_DURAT_P; days
    DialogDuration,  // T_DURAT_P; nothing
    LeadTime,        // T_REM_TIME; minutes. It also switches the reminder on and off.
  };

  // The parts are named "TimeText" and "Interval"; for DialogDuration, "TimePText" and "PInterval".
  DurationEntry(AppContext& context, DataSource& entry, Use use,
                const QStringList& unit_names = DurationText::UnitNames());

  // A value in the words of this entry's units, such as "3 days" or "1 day".
  QString TextFor(double days) const;

 protected:
  void ShowField(const Field* field) override;
  void WriteField(Field&) override {}
  void ShowState() override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Enter(bool unit_chosen);
  void EnterDuration(std::optional<int> number);
  void EnterLeadTime(std::optional<int> number, bool unit_chosen);
  DurationText::Unit Unit() const;
  void Show(double days);
  void ShowUnitsFor(int number);

  AppContext& context_;
  Use use_;
  TEdit* number_;
  QComboBox* unit_;
  QStringList singular_;  // of each unit, as its names
  std::array<CountedWord, DurationText::Years + 1> unit_words_;
  bool entering_ = false;
};

}  // namespace vantorel
