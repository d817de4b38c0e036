/*
 * Runs the dialog that composes a message, be it new, a reply or a notification. On showing,
 * FormShow fills the controls from the request, and a reply goes on to Answer, which quotes the
 * earlier copy. SendClick hands the controls' contents to the mail store. request_.MailId carries
 * the answered copy's id in and the result out, so callers read MailId() after the dialog closes.
 */
#include "comms/mail/send_mail_form.h"

#include "controls/attach_form.h"

namespace vantorel {

TSendMailForm::TSendMailForm(QWidget* parent, AppContext& context, MailRequest request)
    : TDialog(parent, context, "SendMailForm", "Send Mail"), request_(std::move(request)) {
  // Each side has to know the other, or the same user could be put in both To and CC.
  to_.OtherSide = &cc_;
  cc_.OtherSide = &to_;
  // Only the To side reports changes, because EnableSend looks at To and the subject but not at
  // CC.
  to_.OnChange = [this] { EnableSend(); };
  On(SubjectEdit, &QLineEdit::textChanged, [this] { EnableSend(); });
  BuildControls();
}

void TSendMailForm::BuildControls() {
  Send->setIcon(Icon("send"));
  SetContent(Column{Row{Grow(to_.Controls()), Grow(cc_.Controls())},
                    Fields{{Label("SubjectLabel", "Subject"), SubjectEdit}}, Grow(MailText),
                    Row{AttachBtn, Reply, Register, Stretch(), Send,
                        Button("Forget", "Forget", [this] { reject(); })}});
  resize(760, 520);
}

void TSendMailForm::FormShow() {
  ShowAttachmentCount(Context(), *AttachBtn, 0);
  ShowSubject(request_.PresetSubject);
  EnableSend();
  // A reply takes its subject and text from the stored copy, so the preset lines are left out.
  if (request_.IsReply) return Answer(store_.Copy(request_.MailId));
  if (request_.CallerApp != AppMail)
    MailText->SetText(request_.PresetLine1 + "\r\n" + request_.PresetLine2);
}

void TSendMailForm::Answer(const Record& copy) {
  if (!copy) {
    // With the id cleared, MailId() returns 0, which tells the caller that the copy is gone.
    request_.MailId = 0;
    ShowError(Msg::AnsweredMailMissing);
    return reject();
  }
  // A follow-up notification answers the sender's own copy, and is not meant for himself.
  if (request_.CallerApp == AppMail) {
    setWindowTitle(SharedText("ReplyToMail", "Reply To Mail"));
    to_.Add(copy["M_FROM"].AsInteger());
  }
  // To is filled before CC, and Add ignores anyone already on either side, so the first place
  // wins. With sender 7, To 7 and 9, and CC 9 and 12, a mail reply to all known users gets To 7
  // and 9, and CC 12.
  if (request_.IsReplyAll) {
    const RecipientList recipients = RecipientList::Parse(copy["M_USERS_TO"].AsString());
    for (const RecordId user : recipients.to) to_.Add(user);
    for (const RecordId user : recipients.cc) cc_.Add(user);
  }
  ShowSubject('"' + copy["M_SUBJECT"].AsString() + '"');
  MailText->SetText('"' + store_.BodyOf(copy) + '"');
  MailText->setFocus();
}

void TSendMailForm::ShowSubject(const QString& subject) {
  constexpr int kLongestTyped = 50;
  // The limit has to be raised before the text is set, as QLineEdit cuts text to its maximum
  // length. A 50-character subject gains two quotation marks in a reply, so the limit becomes 52;
  // a shorter one keeps 50.
  SubjectEdit->setMaxLength(std::max(kLongestTyped, static_cast<int>(subject.size())));
  SubjectEdit->setText(subject);
}

void TSendMailForm::EnableSend() {
  Send->setEnabled(!to_.Chosen().empty() && !SubjectEdit->text().isEmpty());
}

void TSendMailForm::AttachBtnClick() {
  TAttachForm dialog(this, Context(), attachments_);
  dialog.ShowModal();
  // The list is taken back however the dialog was closed, since the result of ShowModal is not
  // consulted.
  attachments_ = dialog.AttachmentList();
  ShowAttachmentCount(Context(), *AttachBtn, static_cast<int>(attachments_.size()));
}

void TSendMailForm::SendClick() {
  const Hourglass hourglass;
  const RecipientList recipients{to_.Chosen(), cc_.Chosen()};
  // The answered id is read from request_.MailId while the argument is built, before the result of
  // Send overwrites it.
  request_.MailId = store_.Send({.app = request_.CallerApp,
                                 .subject = SubjectEdit->text(),
                                 .body = MailText->Text(),
                                 .from_user = request_.IsUserMessage,
                                 .reply_requested = Reply->isChecked(),
                                 .registered = Register->isChecked(),
                                 .attachments = attachments_,
                                 .shown_recipients = recipients,
                                 .answered = request_.IsReply ? request_.MailId : 0},
                                recipients);
  accept();
}

RecordId ComposeNotification(QWidget* parent, AppContext& context, MailApp app, RecordId earlier,
                             const QString& subject, const QString& line1, const QString& line2) {
  // An earlier id sets both IsReply and IsReplyAll. With earlier 0 both are false, and the preset
  // subject and lines are shown instead. If the user gives up, MailId() still holds the value of
  // earlier.
  const bool again = earlier != 0;
  TSendMailForm dialog(parent, context, {app, earlier, again, again, false, subject, line1, line2});
  dialog.ShowModal();
  return dialog.MailId();
}

}  // namespace vantorel
