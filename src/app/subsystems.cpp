#include "app/subsystems.h"

#include "app/main_window.h"

namespace vantorel::subsystems {
namespace {

using ChildWindow = std::unique_ptr<TChildForm>;

ChildWindow MakeCompanies(AppContext& /*context*/) { return {}; }

ChildWindow MakePeople(AppContext& /*context*/) { return {}; }

ChildWindow MakeContacts(AppContext& /*context*/) { return {}; }

ChildWindow MakeDeliveries(AppContext& /*context*/) { return {}; }

ChildWindow MakeSchedule(AppContext& /*context*/) { return {}; }

ChildWindow MakeReports(AppContext& /*context*/) { return {}; }

}  // namespace

ChildWindow MakeChildWindow(Application application, AppContext& context) {
  switch (application) {
    case Application::Companies:
      return MakeCompanies(context);
    case Application::People:
      return MakePeople(context);
    case Application::Contacts:
      return MakeContacts(context);
    case Application::Courrier:
      return MakeDeliveries(context);
    case Application::PTM:
      return MakeSchedule(context);
    default:
      return MakeReports(context);
  }
}

void CatchUpRecurringTasks(TMainForm& /*main*/) {}

void RefreshSchedule(TChildForm& /*schedule*/) {}

// While the reader shows, the context's Notifier.OnRefreshMail is the reader's.
void ReadMail(TMainForm& /*main*/) {}

void DialManually(TMainForm& /*main*/) {}

void DialBatch(TMainForm& /*main*/) {}

void EditModemTypes(TMainForm& /*main*/) {}

void EditDialSettings(TMainForm& /*main*/) {}

void ViewDialLog(TMainForm& /*main*/) {}

void EditUsers(TMainForm& /*main*/) {}

void EditLookupLists(TMainForm& /*main*/) {}

void MaintainDatabase(TMainForm& /*main*/) {}

void ShowDeletionStatus(TMainForm& /*main*/) {}

void Import(TMainForm& /*main*/) {}

void EditGrantedRights(TDialog& /*preferences*/) {}

void ShowGuide(TMainForm& /*main*/, int /*help_context*/) {}

}  // namespace vantorel::subsystems
