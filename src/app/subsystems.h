#pragma once

#include <memory>

#include "controls/form.h"

namespace vantorel {
class TMainForm;
}

// Where the main window meets the rest of the system. It has checked rights and resources, shows
// the hourglass, holds what must be held and reports what is thrown; these only do the work.
namespace vantorel::subsystems {

// For every application but the mail.
std::unique_ptr<TChildForm> MakeChildWindow(Application application, AppContext& context);

// At a user's first login of the day, before the window is shown.
void CatchUpRecurringTasks(TMainForm& main);
// The notifier has seen the schedule change while its window is open.
void RefreshSchedule(TChildForm& schedule);

// The modal tools.
void ReadMail(TMainForm& main);
void DialManually(TMainForm& main);
void DialBatch(TMainForm& main);
void EditModemTypes(TMainForm& main);
void EditDialSettings(TMainForm& main);
void ViewDialLog(TMainForm& main);
void EditUsers(TMainForm& main);
void EditLookupLists(TMainForm& main);
void MaintainDatabase(TMainForm& main);
void ShowDeletionStatus(TMainForm& main);
void Import(TMainForm& main);
// The rights that the user grants to others, over the preferences dialog.
void EditGrantedRights(TDialog& preferences);

}  // namespace vantorel::subsystems
