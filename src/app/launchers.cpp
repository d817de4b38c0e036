// How the main window opens its child windows, and hands records from one to another.
#include "app/main_window.h"
#include "controls/drag.h"
#include "output/reports/report_form.h"

namespace vantorel {
namespace {

using enum Application;

// The table file that must exist before a window opens, and the message for a failed opening. The
// file is a pointer to member, so Launch reads it from the file set in force at that moment.
struct Needs {
  Path DatabaseFileSet::*table;
  Msg failure;
};

Needs NeedsOf(Application application) {
  switch (application) {
    case People:
      return {&DatabaseFileSet::PeopleFileName, Msg::PeopleWindowFailed};
    case Contacts:
      return {&DatabaseFileSet::ContactsFileName, Msg::ContactsWindowFailed};
    case Courrier:
      return {&DatabaseFileSet::CourrierFileName, Msg::DeliveriesWindowFailed};
    case PTM:
      return {&DatabaseFileSet::ContactsFileName, Msg::ScheduleWindowFailed};
    case Reports:
      return {&DatabaseFileSet::CompaniesFileName, Msg::ReportsWindowFailed};
    // Companies lands here. Mail never gets this far, because Launch returns before it asks.
    default:
      return {&DatabaseFileSet::CompaniesFileName, Msg::CompaniesWindowFailed};
  }
}

void PostLinkRecord(TChildForm* window, LinkAction action) {
  GuardLater(window, [=] { window->WMLinkRecord(action); });
}

// Links are recognized by object name alone, so renaming one of these images would stop its drops
// from being accepted.
bool IsCompanyLink(const QWidget& source) { return source.objectName() == "CompanyLinkImage"; }
bool IsPersonLink(const QWidget& source) { return source.objectName() == "PeopleLinkImage"; }
bool IsLink(const QWidget& source) { return IsCompanyLink(source) || IsPersonLink(source); }

}  // namespace

TChildForm* TMainForm::Launch(Application application) {
  if (!MayOpen(application)) return nullptr;
  // Only a window that has yet to be created needs free resources; one that is open already is
  // just brought forward.
  if (Window(application) == nullptr && !Guard(this, [this] { Context().RequireFreeResources(); }))
    return nullptr;
  if (application == Mail) {
    // Mail has no child window here, so the caller gets null even when the mail tool was shown.
    ReadMailClick();
    return nullptr;
  }
  const Needs needs = NeedsOf(application);
  if (!CheckTable(Context().Database().*needs.table, Context().CurrentDbName())) return nullptr;

  ShowAdminMenu(false);
  // Must be read before the target comes to the front, since afterwards the target itself would be
  // the active window.
  const std::optional<Application> origin = ActiveListWindow();
  const bool follows =
      origin && origin != application && (application == Companies || application == People);
  // Going from Contacts to People, the contact window publishes its record and People then goes to
  // it. Going from Contacts to Courrier, or from People to People, nothing is posted.
  if (follows) PostLinkRecord(ActiveWindow(), LinkAction::LinkPublish);
  Attempt(needs.failure, [&] {
    const Hourglass busy;
    if (auto* reports = dynamic_cast<TReportForm*>(Window(application))) reports->EndDeliveryList();
    if (Window(application) != nullptr) return workspace_->BringToFront(application);
    workspace_->Add(application, make_child_(application, Context()));
  });
  // Looked up afresh because Attempt may have failed: a window that could not be made is null here
  // and gets no goto.
  TChildForm* window = Window(application);
  if (window != nullptr && follows) PostLinkRecord(window, LinkAction::LinkGoto);
  return window;
}

bool TMainForm::MayOpen(Application application) const {
  // An application without an entry counts as allowed, so nothing is refused before
  // ReadAccessRights has filled the map.
  const auto found = AppAccess.find(application);
  return found == AppAccess.end() || found->second;
}

void TMainForm::PrintDeliveryList(const DeliveryList& list) {
  auto* open = dynamic_cast<TReportForm*>(Window(Reports));
  if (open == nullptr && !Guard(this, [this] { Context().RequireFreeResources(); })) return;
  const bool shown = Attempt(Msg::ReportsWindowFailed, [&] {
    const Hourglass busy;
    if (open != nullptr) {
      // The list is handed over before the window comes to the front, and likewise before a new
      // form joins the workspace below.
      open->BeginDeliveryList(list, AppAccess[Reports]);
      return workspace_->BringToFront(Reports);
    }
    auto form = std::make_unique<TReportForm>(Context());
    form->BeginDeliveryList(list, AppAccess[Reports]);
    workspace_->Add(Reports, std::move(form));
  });
  // If the work failed although a report window exists, that window may hold a half-prepared list,
  // so it is closed.
  if (!shown && Window(Reports) != nullptr) Window(Reports)->close();
}

void TMainForm::ReadMailClick() {
  ShowAdminMenu(false);
  Guard(this, Tool(subsystems::ReadMail));
}

bool TMainForm::CheckTable(const Path& table, const QString& database) {
  if (Exists(table)) return true;
  const Msg missing = Msg::DatabaseTablesMissing;
  ShowMessage(this, {MessageKind::Information, database + Context().GetLangMessage(missing),
                     Buttons::Ok, missing});
  return false;
}

void TMainForm::LaunchAndInsert(Application application) {
  if (TChildForm* window = Launch(application)) PostLinkRecord(window, LinkAction::LinkInsert);
}

void TMainForm::DialerContact() {
  GuardLater(this, [this] { LaunchAndInsert(Contacts); });
}

void TMainForm::AcceptRecordLinks() {
  const auto accept = [this](Application target,
                             const std::function<bool(RecordId company)>& welcomes,
                             bool (*inserts)(const QWidget& source)) {
    // BuildSpeedBar must have stored the button by now. The handlers copy their captures, because
    // they outlive this function and its local lambdas.
    AcceptDrops(launchers_[target].button, {[=, this](QWidget& source, QPoint) {
                                              return AppAccess[target] && IsLink(source) &&
                                                     welcomes(Context().LinkCompanyId);
                                            },
                                            [=, this](QWidget& source, QPoint) {
                                              // A button may welcome more than it acts on: People
                                              // accepts both kinds of link but launches only for a
                                              // company link.
                                              if (inserts(source)) LaunchAndInsert(target);
                                            }});
  };
  const auto with_company = [](RecordId company) { return company != 0; };
  const auto always = [](RecordId) { return true; };
  accept(Contacts, with_company, IsLink);
  accept(Courrier, with_company, IsLink);
  accept(People, always, IsCompanyLink);
  // The reverse of the first two: with LinkCompanyId 0 a person link may be dropped here, with 42
  // it is refused.
  accept(Companies, std::not_fn(with_company), IsPersonLink);
}

void TMainForm::SpeedButtonDialerClick() {
  if (ActiveListWindow()) ActiveWindow()->Dial();
}

}  // namespace vantorel
