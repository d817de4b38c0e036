// What the main window does around its modal tools.
#include "app/defaults_form.h"
#include "app/main_window.h"

namespace vantorel {

Handler TMainForm::Tool(void (*show)(TMainForm&)) {
  return [this, show] {
    const Hourglass busy;
    show(*this);
  };
}

void TMainForm::AdministrationClick() {
  if (workspace_->CloseAllWindows()) ShowAdminMenu(true);
}

void TMainForm::MDefaultsClick() {
  RequireLookupLists();
  const Hourglass busy;
  TDefaultsForm(this, Context()).ShowModal();
  Context().Notifier.PostPreferences(Context().User);
  ApplyFormColor();
  for (TChildForm* window : workspace_->Windows()) {
    window->ApplyFormColor();
    Guard(window, [window] { window->PreferencesChanged(); });
  }
}

void TMainForm::BatchDialClick() {
  Tool(subsystems::DialBatch)();
  // The calls may have added contacts, which the window shows when it is activated.
  if (ActiveListWindow() == Application::Contacts) ActiveWindow()->FormActivate();
}

void TMainForm::SlaveClick() {
  RequireLookupLists();
  Attempt(Msg::LookupEditorFailed, Tool(subsystems::EditLookupLists));
}

void TMainForm::DatabaseClick() {
  RunExclusively([this] {
    RunWithoutNotifier(Tool(subsystems::MaintainDatabase));
    Context().Translations.Close();  // it may have been replaced
  });
}

void TMainForm::DeletionStatusClick() { RunExclusively(Tool(subsystems::ShowDeletionStatus)); }

void TMainForm::ImportExportClick() {
  Context().RequireFreeResources();
  if (!CheckTable(Context().Database().CounterFileName, Context().CurrentDbName())) return;
  RunExclusively([this] {
    RunWithoutNotifier([this] { Attempt(Msg::ExchangeDialogFailed, Tool(subsystems::Import)); });
  });
}

// In his private database a user is alone already.
void TMainForm::RunExclusively(const Handler& work) {
  if (Context().WorkingPrivate()) return work();
  attendance_.WorkAlone(work);
}

void TMainForm::RunWithoutNotifier(const Handler& work) {
  Context().Notifier.SuspendForExclusiveWork();
  Guard(this, work);
  Context().Notifier.ResumeAfterExclusiveWork();
}

void TMainForm::RequireLookupLists() const {
  if (!Exists(Context().ResourceCounters().path)) Context().Refuse(Msg::LookupListsMissing);
}

}  // namespace vantorel
