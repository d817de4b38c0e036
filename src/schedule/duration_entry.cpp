#include "schedule/duration_entry.h"

#include <QKeyEvent>

#include "base/scoped_value.h"
#include "controls/guard.h"
#include "controls/layout.h"

namespace vantorel {
namespace {

constexpr int kMostDigits = 4;

}  // namespace

DurationEntry::DurationEntry(AppContext& context, DataSource& entry, Use use,
                             const QStringList& unit_names)
    : FieldLink(static_cast<QWidget&>(*this)),
      context_(context),
      use_(use),
      number_(new TEdit(use == Use::DialogDuration ? "TimePText" : "TimeText", CharCase::ecNormal,
                        kMostDigits)),
      unit_(Choice(use == Use::DialogDuration ? "PInterval" : "Interval", unit_names,
                   [this] { Enter(true); })) {
  setLayout(Row{Narrow(number_, kMostDigits), Grow(unit_)}.layout);
  layout()->setSpacing(use == Use::GridDuration ? 0 : 4);
  setFocusProxy(number_);
  On(number_, &QLineEdit::textEdited, [this] { Enter(false); });
  singular_ << QString();
  for (const Msg one : {Msg::OneMinute, Msg::OneHour, Msg::OneDay, Msg::OneMonth, Msg::OneYear})
    singular_ << context.GetLangMessage(one);
  Bind(&entry, use == Use::LeadTime ? "T_REM_TIME" : "T_DURAT_P");
}

QString DurationEntry::TextFor(double days) const {
  const DurationText text = DurationText::Of(days);
  const QString unit = text.number == 1
                           ? singular_.value(text.unit)
                           : unit_words_.at(text.unit).Plural(unit_->itemText(text.unit));
  return (text.NumberText() + ' ' + unit).trimmed();
}

void DurationEntry::ShowUnitsFor(int number) {
  for (int unit = DurationText::Minutes; unit < unit_->count() && unit <= DurationText::Years;
       ++unit) {
    unit_->setItemText(
        unit, unit_words_.at(unit).For(number, unit_->itemText(unit), singular_.value(unit)));
  }
}

void DurationEntry::ShowField(const Field* field) {
  if (!entering_) Show(field != nullptr ? field->AsFloat() : 0);
}

void DurationEntry::ShowState() {
  number_->setReadOnly(!AcceptsInput());
  unit_->setEnabled(AcceptsInput());
}

// A grid hands the first key that is typed to the entry as a whole.
void DurationEntry::keyPressEvent(QKeyEvent* event) {
  if (event->text().isEmpty() || !event->text().front().isDigit()) return event->ignore();
  number_->event(event);
}

// The units are translated after they are built.
void DurationEntry::showEvent(QShowEvent* event) {
  ShowUnitsFor(number_->text().toInt());
  QWidget::showEvent(event);
}

void DurationEntry::Show(double days) {
  const DurationText text = DurationText::Of(days);
  number_->setText(text.NumberText());
  ShowUnitsFor(text.number);
  unit_->setCurrentIndex(text.unit);
}

DurationText::Unit DurationEntry::Unit() const {
  return static_cast<DurationText::Unit>(unit_->currentIndex());
}

void DurationEntry::Enter(bool unit_chosen) {
  number_->setFocus();
  // What is being typed stays as it is: "12" hours must not turn into something else at the "1".
  const ScopedValue entering(entering_, true);
  if (!TakeInput()) return Show(BoundField()->AsFloat());
  Commit();
  bool whole = true;
  const int typed = number_->text().isEmpty() ? 0 : number_->text().toInt(&whole);
  const std::optional<int> number = whole && typed >= 0 ? std::optional(typed) : std::nullopt;
  ShowUnitsFor(typed);
  use_ == Use::LeadTime ? EnterLeadTime(number, unit_chosen) : EnterDuration(number);
}

void DurationEntry::EnterDuration(std::optional<int> number) {
  if (Unit() == DurationText::NoUnit && !number_->text().isEmpty()) {
    use_ == Use::GridDuration ? unit_->setCurrentIndex(DurationText::Days) : Show(0);
  }
  BoundField()->Set(DurationText{number.value_or(0), Unit()}.InDays(context_));
}

void DurationEntry::EnterLeadTime(std::optional<int> number, bool unit_chosen) {
  Dataset& entry = *Source()->Data();
  const bool unit_cleared = unit_chosen && Unit() == DurationText::NoUnit;
  if (unit_cleared || !number) {
    entry["T_REMINDFL"].Set(false);
    BoundField()->Set(0);
    Show(0);
    if (!unit_cleared) entry.Post();
    return;
  }
  if (number_->text().isEmpty()) return BoundField()->Set(0);
  entry["T_REMINDFL"].Set(true);
  if (Unit() == DurationText::NoUnit) return unit_->setCurrentIndex(DurationText::Minutes);
  BoundField()->Set(DurationText{*number, Unit()}.InDays(context_));
}

}  // namespace vantorel
