/*
 * Lets the user compose a recurrence rule and stores it in the master's record, which the caller
 * must have in edit and must post. DecodeRecurringTime fills the controls from the stored text,
 * ShownRule reads them back into a RecurrenceRule, and EncodeRecurringTime writes the rule with
 * its first date. Choosing a kind brings up its page and clears the details. The monthly and
 * yearly pages share one set of day and order controls, which move to the page being shown.
 */
#include "schedule/rule_form.h"

#include <QGridLayout>
#include <QRegularExpression>

#include "dataset/formats.h"

namespace vantorel {
namespace {

using enum RecurrenceRule::Kind;

const QStringList kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};
const QStringList kMonths = {"January", "February", "Macrh",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};

// By day and by order, for each of the monthly kinds.
constexpr std::pair<Msg, Msg> kMonthlyTexts[] = {{Msg::MonthlyByDay, Msg::MonthlyByOrder},
                                                 {Msg::ThreeMonthlyByDay, Msg::ThreeMonthlyByOrder},
                                                 {Msg::SixMonthlyByDay, Msg::SixMonthlyByOrder}};

QGridLayout& GridOf(const QGroupBox& group) { return static_cast<QGridLayout&>(*group.layout()); }

// What the style leaves above the frame of a group for its title.
int TitleRoom(const QWidget& form) { return form.fontMetrics().height() + 3; }

}  // namespace

TRTaskForm::TRTaskForm(QWidget* parent, AppContext& context, Dataset& master)
    : TDialog(parent, context, "RTaskForm", "Recurring Task"), master_(master) {
  BuildControls();
  RadioDay->SetItemIndex(0);
  RadioType->OnClick = [this] { RadioTypeClick(); };
  RadioDay->OnClick = RadioMonth->OnClick = RadioYear->OnClick = changed_;
  // textEdited is raised by typing and not by setText, so filling the field in ShowDetails does
  // not run the handler.
  On(EditDay, &QLineEdit::textEdited, changed_);
}

void TRTaskForm::BuildControls() {
  // The items stand in the order of RecurrenceRule::Kind, because the item index is cast to the
  // kind and back.
  RadioType = new TRadioGroup(
      "RadioType", {},
      {"Daily", "Weekly", "Bi-Weekly", "Monthly", "3-Monthly", "6-Monthly", "Yearly"});
  RadioDay = new TRadioGroup("RadioDay", {}, {"Monday To Friday", "Every Day"});
  RadioMonth = new TRadioGroup("RadioMonth", {}, {"", ""});
  // The blanks are more than spacing: ShowDayChoice splits the text at a run of two or more. The
  // second text yields "The" for the button and "of" for the label behind the controls.
  RadioYear = new TRadioGroup("RadioYear", "Every Year On",
                              {QString(12, ' ') + "of", "The" + QString(43, ' ') + "of"});
  EditDay = Narrow(new TEdit("EditDay", CharCase::ecNormal, 2), 3);
  ComboOrder = Choice("ComboOrder", {"1st", "2nd", "3rd", "4th", "Last"}, changed_);
  // "Day" takes index 0, which is kAnyDay, and so moves Sunday to 1, as the rule numbers it.
  ComboDay = Choice("ComboDay", QStringList{"Day"} + kWeekdays, changed_);
  ComboMonth = Choice("ComboMonth", kMonths, changed_);
  ComboMonth1 = Choice("ComboMonth1", kMonths, changed_);
  for (QComboBox* months : {ComboMonth, ComboMonth1}) months->setMaxVisibleItems(12);
  sentences_ = {Panel(Row{EditDay, sentence_ends_[0], ComboMonth, Stretch()}),
                Panel(Row{ComboOrder, ComboDay, sentence_ends_[1], ComboMonth1, Stretch()})};
  // Row 0 is the choice by day and row 1 the choice by order, matching the values of Pick.
  for (int row = 0; row < 2; ++row) GridOf(*RadioYear).addWidget(sentences_[row], row, 1);

  details_->addWidget(BuildWeekdays());
  for (TRadioGroup* group : {RadioDay, RadioMonth, RadioYear}) {
    GridOf(*group).setRowStretch(2, 1);
    GridOf(*group).setColumnStretch(1, 1);
    GridOf(*group).setVerticalSpacing(12);
    details_->addWidget(group);
  }
  details_->setMinimumWidth(64 * fontMetrics().horizontalAdvance('0'));
  QWidget* kinds = Panel(RadioType);
  kinds->layout()->setContentsMargins(0, TitleRoom(*this), 0, 0);
  SetContent(
      Column{Grow(Row{kinds, Grow(details_)}),
             Row{FirstDate, Stretch(), DefaultButton("CloseForm", "OK", [this] { accept(); })}});
}

QWidget* TRTaskForm::BuildWeekdays() {
  const auto day = [this](int index) {
    // Also records the box in weekdays_, where index 0 is Sunday as in the rule's bitset.
    return weekdays_[index] = CheckBox(kWeekdays[index], kWeekdays[index], changed_);
  };
  return GroupDay = Group("GroupDay", {},
                          Row{Column{day(0), day(1), day(2), day(3), Stretch()},
                              Column{day(4), day(5), day(6), Stretch()}});
}

void TRTaskForm::FormShow() {
  // Must be read before the first ShowDayChoice on this group, which cuts the button texts down to
  // their first piece and so loses the gap.
  year_texts_ = {RadioYear->ButtonAt(0)->text(), RadioYear->ButtonAt(1)->text()};
  DecodeRecurringTime();
}

void TRTaskForm::RadioTypeClick() {
  const int kind = RadioType->ItemIndex();
  if (kind == Daily) {
    ShowDaily();
  } else if (kind <= BiWeekly) {
    ShowWeekly(kind == Weekly ? Msg::EveryWeekOn : Msg::EverySecondWeekOn);
  } else if (kind == Yearly) {
    ShowYearly();
  } else {
    ShowMonthly(kind);
  }
  // The frame of the details starts level with that of the kinds, titled or not.
  const auto& shown = static_cast<const QGroupBox&>(*details_->currentWidget());
  details_->setContentsMargins(0, shown.title().isEmpty() ? TitleRoom(*this) : 0, 0, 0);
  ResetControls();
}

void TRTaskForm::ShowWeekly(Msg caption) {
  GroupDay->setTitle(Context().GetLangMessage(caption));
  details_->setCurrentWidget(GroupDay);
}

void TRTaskForm::ShowMonthly(int kind) {
  // Holds for the three monthly kinds only: SixMonthly is 5 and Monthly 3, so it takes entry 2.
  const auto [by_day, by_order] = kMonthlyTexts[kind - Monthly];
  ShowDayChoice(*RadioMonth, Context().GetLangMessage(by_day), Context().GetLangMessage(by_order));
}

// So that a stored rule never mixes the details of two kinds.
void TRTaskForm::ResetControls() { ShowDetails({.every_day = RadioDay->ItemIndex() == 1}); }

// In each text a run of blanks marks the place of the controls.
void TRTaskForm::ShowDayChoice(TRadioGroup& group, const QString& by_day, const QString& by_order) {
  const QRegularExpression gap(" {2,}");
  QWidget* before = group.ButtonAt(1);
  for (int row = 0; row < 2; ++row) {
    const QStringList pieces = (row == 0 ? by_day : by_order).split(gap);
    group.ButtonAt(row)->setText(pieces.first());
    // value(1) gives an empty label when a text has no gap, where an index would run past the end
    // of the list.
    sentence_ends_[row]->setText(pieces.value(1));
    // A widget has one parent, so adding the panel here takes it out of the other group.
    GridOf(group).addWidget(sentences_[row], row, 1);
  }
  for (QWidget* control : QWidgetList{EditDay, ComboMonth, ComboOrder, ComboDay, ComboMonth1}) {
    // exchange returns the previous widget and moves `before` on, which chains the pairs: second
    // button to EditDay, EditDay to ComboMonth, and so on.
    setTabOrder(std::exchange(before, control), control);
  }
  for (QComboBox* months : {ComboMonth, ComboMonth1}) months->setVisible(&group == RadioYear);
  details_->setCurrentWidget(&group);
}

void TRTaskForm::ShowDetails(const RecurrenceRule& rule) {
  // Unchosen parts are -1, which clears a combo box or leaves no radio button picked. Both groups
  // get the same pick, whichever is on show.
  RadioDay->SetItemIndex(rule.every_day ? 1 : 0);
  for (int day = 0; day < 7; ++day) weekdays_[day]->setChecked(rule.weekdays[day]);
  RadioMonth->SetItemIndex(rule.pick);
  RadioYear->SetItemIndex(rule.pick);
  EditDay->setText(rule.day);
  ComboOrder->setCurrentIndex(rule.order);
  ComboDay->setCurrentIndex(rule.weekday);
  // The month goes only to the box in the picked row; the other one is blanked, so that no stale
  // month shows beside it.
  ComboMonth->setCurrentIndex(rule.pick == RecurrenceRule::ByDay ? rule.month : -1);
  ComboMonth1->setCurrentIndex(rule.pick == RecurrenceRule::ByOrder ? rule.month : -1);
  ShowFirstDate();
}

RecurrenceRule TRTaskForm::ShownRule() const {
  RecurrenceRule rule;
  rule.kind = static_cast<RecurrenceRule::Kind>(RadioType->ItemIndex());
  rule.every_day = RadioDay->ItemIndex() == 1;
  for (int day = 0; day < 7; ++day) rule.weekdays[day] = weekdays_[day]->isChecked();
  // The pick is read from the group that belongs to the kind, as the hidden one may hold an older
  // choice.
  rule.pick = static_cast<RecurrenceRule::Pick>(
      (rule.kind == Yearly ? RadioYear : RadioMonth)->ItemIndex());
  rule.day = EditDay->text();
  rule.order = ComboOrder->currentIndex();
  rule.weekday = ComboDay->currentIndex();
  // With nothing picked this reads ComboMonth1, which does no harm: such a rule is incomplete
  // whatever its month.
  rule.month = (rule.pick == RecurrenceRule::ByDay ? ComboMonth : ComboMonth1)->currentIndex();
  return rule;
}

void TRTaskForm::DecodeRecurringTime() {
  const RecurrenceRule rule =
      RecurrenceRule::Parse(master_["T_REC_TIME"].AsString()).value_or(RecurrenceRule());
  // The kind comes before the details, since RadioTypeClick ends in ResetControls and would wipe
  // what had been filled in.
  RadioType->SetItemIndex(rule.kind);
  ShowDetails(rule);
}

void TRTaskForm::EncodeRecurringTime() {
  // A yearly day is shown as it is stored; a monthly one keeps the text as typed.
  if (RadioType->ItemIndex() == Yearly && RadioYear->ItemIndex() == RecurrenceRule::ByDay &&
      EditDay->text().size() == 1) {
    EditDay->setText('0' + EditDay->text());
  }
  // A rule that is turned down leaves the four fields below as they were.
  if (!ValidDate()) return;
  master_["T_REC_TIME"].Set(ShownRule().Text());
  master_["T_DATETODO"].Set(CalculateFirstOccurrence());
  master_["T_RECUR_FL"].Set(true);
  master_["T_NOTIFIED"].Set(false);
}

QDate TRTaskForm::CalculateFirstOccurrence() const {
  // Goes through the text, so the date shown is the one that the stored rule gives when it is read
  // again. The later of today and the start is used, so a series begun long ago gets no past date.
  return CalculateNextOccurrence(ShownRule().Text(),
                                 std::max(Context().Today(), master_["T_DATEFR_P"].AsDate()));
}

void TRTaskForm::ShowFirstDate() {
  // The check is needed because CalculateNextOccurrence hands back its starting date for an
  // incomplete rule, which would look like a real occurrence.
  FirstDate->setText(ValidDate() ? Context().GetLangMessage(Msg::FirstOccurrence) +
                                       FormatDate(CalculateFirstOccurrence())
                                 : Context().GetLangMessage(Msg::RuleIncomplete));
}

}  // namespace vantorel
