#pragma once

namespace vantorel {

// The applications that a user can be given or denied.
enum class Application { People, Companies, Contacts, Courrier, PTM, Mail, Reports };

// What a list window is asked to do with the context's LinkCompanyId and LinkPersonId.
enum class LinkAction { LinkInsert = 0, LinkGoto = 1, LinkPublish = 2 };

// What windows may ask of the main window. Without one, as in a window's own tests, nothing
// happens.
class Shell {
 public:
  virtual ~Shell() = default;

  // A window has been activated or closed; the speed bar follows once the caller has returned.
  virtual void UpdateButtons() {}
  // Opens Contacts on a new contact for the linked ids, once the caller has returned.
  virtual void DialerContact() {}
};

}  // namespace vantorel
