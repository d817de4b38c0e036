#pragma once

#include "comms/mail/mail_store.h"
#include "comms/mail/recipient_picker.h"
#include "controls/form.h"

namespace vantorel {

// What kind of message the send dialog is to compose.
struct MailRequest {
  MailApp CallerApp = AppMail;
  RecordId MailId = 0;  // the copy that is answered
  bool IsReply = false;
  bool IsReplyAll = false;
  bool IsUserMessage = false;
  // For a first notification.
  QString PresetSubject, PresetLine1, PresetLine2;
};

class TSendMailForm : public TDialog {
 public:
  TSendMailForm(QWidget* parent, AppContext& context, MailRequest request);

  // The first id of the send; 0 when the answered copy is gone; else as it was given.
  RecordId MailId() const { return request_.MailId; }

 private:
  void BuildControls();
  void FormShow() override;
  void Answer(const Record& copy);
  void ShowSubject(const QString& subject);
  void EnableSend();
  void AttachBtnClick();
  void SendClick();

  MailRequest request_;
  MailStore store_{Context()};
  Table& UserTable = AddTable("UserTable", Context().Users(), "S_USER_ID");
  Table& GroupTable = AddTable("GroupTable", Context().Common("US_GROUP.DBF"), "UG_ID");
  RecipientPicker to_{"To", "To", UserTable, GroupTable};
  RecipientPicker cc_{"CC", "CC", UserTable, GroupTable};
  QStringList attachments_;

  TEdit* SubjectEdit = new TEdit("SubjectEdit");
  TMemo* MailText = new TMemo("MailText", 10);
  QCheckBox* Reply = CheckBox("Reply", "Reply Requested");
  QCheckBox* Register = CheckBox("Register", "Registered");
  QPushButton* AttachBtn = Button("AttachBtn", {}, [this] { AttachBtnClick(); });
  QPushButton* Send = Button("Send", "Send", [this] { SendClick(); });
};

// The Notify button of a contact or a schedule entry. Without an `earlier` notification it offers
// the preset texts; with one it answers everybody who got that. Returns the id that the record
// should keep: the new send's, `earlier` when nothing was sent, or 0 when that one is gone.
RecordId ComposeNotification(QWidget* parent, AppContext& context, MailApp app, RecordId earlier,
                             const QString& subject, const QString& line1, const QString& line2);

}  // namespace vantorel
