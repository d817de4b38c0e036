#include "schedule/entry_dialog.h"

#include <QKeyEvent>

#include "comms/mail/send_mail_form.h"
#include "controls/counted.h"
#include "controls/lookup_combo.h"
#include "controls/navigator.h"
#include "controls/radio_group.h"
#include "dataset/formats.h"
#include "schedule/duration_entry.h"

namespace vantorel {
namespace {

// Takes any decimal sign, and a text that is no number as 0.
class DaysEdit : public TDBEdit {
  void WriteField(Field& field) override {
    try {
      field.Set(text().isEmpty() ? 0 : ParseNumber(text()));
    } catch (const Error&) {
      field.Set(StrToFloatLenient(text(), 0));
    }
  }
};

}  // namespace

TEntryDialog::TEntryDialog(QWidget* parent, AppContext& context, const QString& name,
                           const QString& caption, RecordId schedule_user, RecordId entry)
    : TDialog(parent, context, name, caption),
      PTMTable(AddTable("PTMTable", ScheduleTable(context), "TASK")),
      rules_(context, PTMTable, schedule_user),
      TaskId(entry) {
  PTMTable.AfterCancel = PTMTable.AfterDelete = [this] { reject(); };
}

void TEntryDialog::FormShow() {
  if (IsNewTask()) return PTMTable.Insert();
  PTMTable.SetRangeTo({TaskId});
  if (PTMTable.IsEmpty()) Context().Refuse(Msg::EntryIsGone);
  ScheduleRights::On(Context(), PTMTable.Current()).RequireEdit(PTMTable.Current());
}

// The navigator's OK cannot be a default button.
void TEntryDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return TDialog::keyPressEvent(event);
  }
  Guard(this, [this] { PTMTable.PostIfEditing(); });
}

QWidget* TEntryDialog::DescriptionEdit() {
  TDBEdit* edit = Bound(new TDBEdit, PTMTable, "T_DESCRIPT");
  edit->setObjectName("DESCRIPTIO");
  edit->setMinimumWidth(60 * fontMetrics().averageCharWidth());
  return edit;
}

Item TEntryDialog::StartWorkEdit() {
  TDBEdit* days = Bound(new DaysEdit, PTMTable, "T_REM_TIME");
  days->setObjectName("TimeDText");
  QLabel* beforehand = Label("DaysLabel", "days beforehand");
  FollowNumber(*days, *beforehand, Context().GetLangMessage(Msg::OneDayBeforehand));
  return Row{Narrow(days, 4), beforehand, Stretch(),
             CheckBox("REMINDFLG", "Reminder", PTMTable, "T_REMINDFL")};
}

QWidget* TEntryDialog::GroupCombo() {
  Table& groups = AddTable("PTMGroupTable", TaskGroupTable(Context()), "PG_ID");
  return Bound(new TKVDBLookupCombo("TaskGroupCombo", GroupChoices(groups, rules_.ScheduleUserId)),
               PTMTable, "T_TASKGRID");
}

Item TEntryDialog::PlannedDuration() {
  return Row{new DurationEntry(Context(), PTMTable, DurationEntry::Use::DialogDuration), Stretch()};
}

QWidget* TEntryDialog::PriorityGroup() {
  return Bound(new TDBRadioGroup("Priority", "Priority",
                                 {"ASAP (As Soon As Possible)", "ALAP (As Late As Possible)",
                                  "EXACT (Exact Date && Time)", "DEADLINE"},
                                 {"1", "2", "3", "4"}, 2),
               PTMTable, "T_PRIORITY");
}

QWidget* TEntryDialog::NotifyButton() {
  QPushButton* button = Button("NotifyBtn", "Notification", [this] { NotifyBtnClick(); });
  PTMTable.Source().OnDataChange = [this, button,
                                    mail = ResourcePicture(Context().Folders, "mail.bmp")](Field*) {
    button->setIcon(PTMTable["M_ID"].AsInteger() != 0 ? mail : QIcon());
  };
  return button;
}

Item TEntryDialog::RecordButtons() {
  return Row{Navigator(PTMTable, acDelete), Navigator(PTMTable, acPost),
             Navigator(PTMTable, acCancel)};
}

void TEntryDialog::NotifyBtnClick() {
  PTMTable.UpdateRecord();
  const RecordId earlier = PTMTable["M_ID"].AsInteger();
  const QString subject = earlier == 0 ? '"' + PTMTable["T_DESCRIPT"].AsString() + '"' : QString();
  const RecordId mail = ComposeNotification(this, Context(), AppPTM, earlier, subject, {}, {});
  if (mail == earlier) return;
  PTMTable.Edit();
  PTMTable["M_ID"].Set(mail);
}

Lookup GroupChoices(Table& groups, RecordId schedule_user) {
  groups.ClearFilters();
  groups.AddFilter("S_USER_ID", Comparison::Equal, schedule_user);
  groups.ActivateFilters();
  return {&groups, "PG_ID", "PG_NAME", "PG_NAMEID"};
}

}  // namespace vantorel
