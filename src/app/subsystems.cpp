/*
 * Turns the main window's requests into concrete forms. Child windows are made on the heap and
 * handed to the caller, while the modal tools exist only for the length of their function. Nothing
 * is caught here, and what ShowModal() returns is dropped, so a caller learns of a failure only by
 * exception.
 */
#include "app/subsystems.h"

#include "admin/db_utils_form.h"
#include "admin/deleted_form.h"
#include "admin/name_editors.h"
#include "admin/rights_form.h"
#include "admin/user_form.h"
#include "app/main_window.h"
#include "comms/dialer/batch_dialer_form.h"
#include "comms/dialer/dial_log_form.h"
#include "comms/dialer/manual_dialer_form.h"
#include "comms/dialer/modem_setup_form.h"
#include "comms/dialer/user_prefs_form.h"
#include "comms/mail/read_mail_form.h"
#include "contacts/companies_form.h"
#include "contacts/deliveries/courrier_form.h"
#include "contacts/log/contacts_form.h"
#include "contacts/people_form.h"
#include "output/exchange/import_export_form.h"
#include "output/reports/report_form.h"
#include "schedule/ptm_form.h"

namespace vantorel::subsystems {

// The form has no parent yet: the returned pointer owns it until Workspace::Add() releases it into
// a frame.
std::unique_ptr<TChildForm> MakeChildWindow(Application application, AppContext& context) {
  switch (application) {
    case Application::Companies:
      return std::make_unique<TCompaniesForm>(context);
    case Application::People:
      return std::make_unique<TPeopleForm>(context);
    case Application::Contacts:
      return std::make_unique<TContactsForm>(context);
    case Application::Courrier:
      return std::make_unique<TCourrierForm>(context);
    case Application::PTM:
      return std::make_unique<TPTMmainForm>(context);
    // Reports are made here. So would be any application without a case of its own, so a new one
    // needs its case above.
    default:
      return std::make_unique<TReportForm>(context);
  }
}

void CatchUpRecurringTasks(TMainForm& main) { Series(main.Context()).UpdateRecurringTasks(); }

void RefreshSchedule(TChildForm& schedule) {
  // The cast to a reference throws std::bad_cast for any other kind of window, so pass only the
  // one made for Application::PTM.
  dynamic_cast<TPTMmainForm&>(schedule).RefreshSchedule();
}

// TMainForm::Tool() takes a plain function pointer, so a tool passed to it must keep this
// signature. The unnamed form lives to the end of the statement, and so through the whole of
// ShowModal().
void ReadMail(TMainForm& main) { TReadMailForm(&main, main.Context()).ShowModal(); }

void DialManually(TMainForm& main) { TMDialerForm(&main, main.Context()).ShowModal(); }

void DialBatch(TMainForm& main) { TBDialerForm(&main, main.Context()).ShowModal(); }

void EditModemTypes(TMainForm& main) { TModemSetupForm(&main, main.Context()).ShowModal(); }

void EditDialSettings(TMainForm& main) { TUserPrefsForm(&main, main.Context()).ShowModal(); }

void ViewDialLog(TMainForm& main) { TDialLogForm(&main, main.Context()).ShowModal(); }

void EditUsers(TMainForm& main) { TUserForm(&main, main.Context()).ShowModal(); }

void EditLookupLists(TMainForm& main) { TResourceForm(&main, main.Context()).ShowModal(); }

// The main window suspends the notifier around this tool and Import(), and runs both through
// RunExclusively(). Neither arranges that for itself.
void MaintainDatabase(TMainForm& main) { TDBUtilsForm(&main, main.Context()).ShowModal(); }

void ShowDeletionStatus(TMainForm& main) { TDeletedForm(&main, main.Context()).ShowModal(); }

void Import(TMainForm& main) { TImportExportForm(&main, main.Context()).ShowModal(); }

void EditGrantedRights(TDialog& preferences) {
  // The parent is the preferences dialog, not the main window, so that this dialog stays above the
  // one it was opened from.
  TRightsForm(&preferences, preferences.Context()).ShowModal();
}

}  // namespace vantorel::subsystems
