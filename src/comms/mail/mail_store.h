#pragma once

#include <QStringList>

#include "core/records.h"

namespace vantorel {

// The window that a message comes from (M_APP).
enum MailApp { AppRegMail = -1, AppMail = 0, AppContacts = 1, AppPTM = 2, AppCourrier = 3 };

// Who a message was sent to, as M_USERS_TO keeps it: "4,9,|12,".
struct RecipientList {
  std::vector<RecordId> to;
  std::vector<RecordId> cc;

  // Of a damaged list, the ids that can be read.
  static RecipientList Parse(const QString& text);
  // With as many whole ids as fit.
  QString Text(qsizetype room) const;
};

// What all copies of one send have in common. The sender is the current user.
struct MailMessage {
  MailApp app = AppMail;
  QString subject;
  QString body;            // lines separated by carriage return and line feed
  bool from_user = false;  // otherwise a notification
  bool reply_requested = false;
  bool registered = false;
  QStringList attachments;
  std::optional<RecipientList> shown_recipients;  // none: the copies name nobody
  RecordId answered = 0;  // a copy that no longer asks for a reply once this is sent
};

// The mail tables. It shows nothing, so the other windows write their notifications through it.
class MailStore {
 public:
  explicit MailStore(AppContext& context);

  // Writes the sender's copy and one for each recipient, all or none, and returns the first id.
  RecordId Send(const MailMessage& message, const RecipientList& recipients);
  // Writes the recipient's copy alone.
  RecordId Deliver(const MailMessage& message, RecordId recipient);

  Record Copy(RecordId mail) const { return MailTable.Lookup("M_ID", {mail}); }
  QString BodyOf(const Record& copy) const;
  QStringList AttachmentsOf(const Record& copy) const;

  // A copy that is no longer there is passed over.
  void MarkRead(RecordId mail);
  // With its body, its attachment paths, and the links to it from contacts and the schedule.
  void Delete(RecordId mail);

 private:
  struct Addressee {
    RecordId user;
    bool is_sender = false;
    bool may_be_asked_to_reply = true;
  };

  RecordId Write(const MailMessage& message, const std::vector<Addressee>& addressees);
  void AddCopy(const MailMessage& message, const Addressee& addressee, RecordId first, RecordId id,
               const QString& first_chunk);

  AppContext& context_;
  Table MailTable;
  Table MemoTable;
  Table MailAttachTable;
};

}  // namespace vantorel
