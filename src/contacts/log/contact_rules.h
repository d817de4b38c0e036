#pragma once

#include <QStringList>

#include "contacts/party.h"
#include "core/records.h"

namespace vantorel {

// What happens when a contact is entered, saved, dropped or deleted: its defaults, its id, the mail
// to its owner, its attachment rows, and the follow-up task that was planned for it meanwhile.
// The rules take all the table's Before and After handlers.
class ContactRules {
 public:
  ContactRules(AppContext& context, Table& contacts, std::function<Party()> party);
  ContactRules(const ContactRules&) = delete;
  ContactRules& operator=(const ContactRules&) = delete;

  RecordId Owner;  // whose contacts are saved; nobody's can be while it is kAllUsers
  Handler OnBeforeInsert, OnNewContact;

  // Those of the current contact, as they will be once it is saved.
  QStringList Attachments() const;
  // Each starts an edit, and is undone by cancelling it.
  void ChangeAttachments(const QStringList& paths);
  void AdoptFollowUp(RecordId task);

 private:
  void RequireOwner() const;
  void SetDefaults();
  void PrepareSave();
  void PostMailNotification();
  void WriteAttachments(const QStringList& paths);
  void DropFollowUp();
  void Forget();

  AppContext& context_;
  Table& contacts_;
  std::function<Party()> party_;
  IdCounterTable ids_;
  Table AttachTable;

  // Of the edit in progress.
  std::optional<QStringList> changed_attachments_;
  RecordId ContactTaskId = 0;
  bool owner_told_ = false;
  RecordId deleting_ = 0;
};

}  // namespace vantorel
