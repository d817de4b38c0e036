#pragma once

#include <QStackedWidget>
#include <array>

#include "controls/editors.h"
#include "controls/form.h"
#include "controls/radio_group.h"
#include "schedule/recurrence.h"

namespace vantorel {

// Edits the rule of a master that its caller is editing. However the dialog is closed, a complete
// rule and its first occurrence are written into the master's fields.
class TRTaskForm : public TDialog {
 public:
  TRTaskForm(QWidget* parent, AppContext& context, Dataset& master);

 protected:
  void FormShow() override;
  void FormClose() override { EncodeRecurringTime(); }

 private:
  void BuildControls();
  QWidget* BuildWeekdays();
  void RadioTypeClick();
  void ShowDaily() { details_->setCurrentWidget(RadioDay); }
  void ShowWeekly(Msg caption);
  void ShowMonthly(int kind);
  void ShowYearly() { ShowDayChoice(*RadioYear, year_texts_[0], year_texts_[1]); }
  void ResetControls();
  void ShowDayChoice(TRadioGroup& group, const QString& by_day, const QString& by_order);
  void ShowDetails(const RecurrenceRule& rule);
  RecurrenceRule ShownRule() const;

  void DecodeRecurringTime();
  void EncodeRecurringTime();
  bool ValidDate() const { return ShownRule().IsComplete(); }
  QDate CalculateFirstOccurrence() const;
  void ShowFirstDate();

  Dataset& master_;
  Handler changed_ = [this] { ShowFirstDate(); };
  QStringList year_texts_;

  TRadioGroup *RadioType, *RadioDay, *RadioMonth, *RadioYear;
  QGroupBox* GroupDay;
  std::array<QCheckBox*, 7> weekdays_;
  TEdit* EditDay;
  QComboBox *ComboOrder, *ComboDay, *ComboMonth, *ComboMonth1;
  QLabel* FirstDate = Heading("FirstDate", {});
  QStackedWidget* details_ = new QStackedWidget;
  // What follows the two radio buttons of RadioMonth or RadioYear, whichever is shown.
  std::array<QWidget*, 2> sentences_;
  std::array<QLabel*, 2> sentence_ends_{Label(), Label()};
};

}  // namespace vantorel
