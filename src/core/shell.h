#pragma once

#include <QString>

namespace vantorel {

class Dataset;

// The applications that a user can be given or denied.
enum class Application { People, Companies, Contacts, Courrier, PTM, Mail, Reports };

// What a list window is asked to do with the context's LinkCompanyId and LinkPersonId.
enum class LinkAction { LinkInsert = 0, LinkGoto = 1, LinkPublish = 2 };

// The deliveries that a courier's list is printed from.
struct DeliveryList {
  // The window's own rows, with their calculated columns and those columns' tags. The report window
  // shows the list's columns in the user's widths, and when it is left stores these widths and
  // gives the rows their former columns back.
  Dataset& rows;
  QString day;      // as the schedule's date edit shows it
  QString courier;  // empty unless the rows are one courier's
};

// What windows may ask of the main window. Without one, as in a window's own tests, nothing
// happens.
class Shell {
 public:
  virtual ~Shell() = default;

  // A window has been activated or closed; the speed bar follows once the caller has returned.
  virtual void UpdateButtons() {}
  // Opens Contacts on a new contact for the linked ids, once the caller has returned.
  virtual void DialerContact() {}
  // Brings up the report window on the list, also for a user who may make no reports. It checks the
  // free resources and reports its own failures.
  virtual void PrintDeliveryList(const DeliveryList& /*list*/) {}
  // Whether the user may open the application, as his rights were read at the start.
  virtual bool MayOpen(Application /*application*/) const { return true; }
};

}  // namespace vantorel
