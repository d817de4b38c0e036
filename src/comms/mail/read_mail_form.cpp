/*
 * Shows the current user's mail in a grid, with the chosen copy's text and recipients below. Three
 * radio groups together pick an index tag, which is then limited to the user's id, and a change of
 * row brings ShowCopy. Marking, deleting and sending go through a MailStore or another form with
 * tables of their own, so this form's MailTable has to be refreshed after each.
 */
#include "comms/mail/read_mail_form.h"

#include "comms/mail/send_mail_form.h"
#include "controls/attach_form.h"
#include "core/failure_text.h"
#include "dataset/formats.h"

namespace vantorel {
namespace {

// Positions in the radio groups: the first two for sent or received, the last two for the read
// state. kAll is also the third choice of the user group.
constexpr int kSent = 0, kReceived = 1, kUnread = 1, kAll = 2;

// By the reader's three choices; each line is read, unread, all.
const char* ViewTag(int view, int kind, int state) {
  static constexpr const char* kTags[][3] = {{"RUSERREAD", "RUSERUNRED", "RUSERALL"},
                                             {"RNOTREAD", "RNOTUNREAD", "RNOTALL"},
                                             {"RREAD", "RUNREAD", "RALL"},
                                             {"SREAD", "SUNREAD", "SALL"}};
  // Received, all kinds and unread (1, 2, 1) give "RUNREAD". Sent mail uses the last row whatever
  // the kind, so sent and all give "SALL".
  return kTags[view == kSent ? 3 : kind][state];
}

QString ApplicationName(const Datum& code) {
  static const QStringList kNames = {"REG MAIL", "MAIL", "CONTACTS", "PTM", "COURRIER"};
  // The codes begin at -1, so subtracting AppRegMail turns them into list positions: 2 becomes 3,
  // "PTM". An unknown code gives an empty name.
  return code.IsNull() ? QString() : kNames.value(code.AsInteger() - AppRegMail);
}

}  // namespace

TReadMailForm::TReadMailForm(QWidget* parent, AppContext& context)
    : TDialog(parent, context, "ReadMailForm", "Electronic Mail") {
  DefineMail();
  BuildControls();
  // The callback holds a pointer to this form, and the notifier belongs to the context; the
  // destructor therefore has to empty it.
  context.Notifier.OnRefreshMail = [this] { Guard(this, [this] { MailTable.Refresh(); }); };
}

TReadMailForm::~TReadMailForm() { Context().Notifier.OnRefreshMail = {}; }

void TReadMailForm::DefineMail() {
  for (const auto& [name, size] : {std::pair("M_NAME", 30),
                                   {"M_APPLICATION", 10},
                                   {"M_GRIDTIME", 10},
                                   {"M_GRIDMESSAGE", 254},
                                   {"M_XREAD", 1}}) {
    MailTable.AddCalculatedField(name, FieldType::Text, size);
  }
  MailTable.SetColumns({{"M_DATE", "DATE", 11},
                        {"M_APPLICATION", "APPLICATION", 12},
                        {"M_GRIDTIME", "TIME", 8},
                        {"M_NAME", "USER", 21},
                        {"M_SUBJECT", "SUBJECT", 28},
                        {"M_GRIDMESSAGE", "MESSAGE", 28},
                        {"M_XREAD", "READ", 7}});
  MailTable.OnCalcFields = [this] { MailTableCalcFields(); };
  OfferToDeleteDamagedRows(MailTable);
  // Whoever deletes from the grid's table goes through the store, for the sake of the cascade.
  MailTable.BeforeDelete = [this] {
    // The store has removed the row by the time Abort is thrown, which keeps the table from going
    // on with its own deletion. The refresh is deferred because the table is still in the middle
    // of that call here.
    store_.Delete(MailTable["M_ID"].AsInteger());
    GuardLater(this, [this] { MailTable.Refresh(); });
    throw Abort();
  };
  MailTable.Source().SetAutoEdit(false);
}

void TReadMailForm::MailTableCalcFields() {
  Table& copy = MailTable;
  // By the exact id: a sender who has left is nobody, not whoever was given the next id.
  copy["M_NAME"].Set(UsersTable.Lookup("S_USER_ID", {copy["M_FROM"].AsInteger()})["S_USERNAME"]);
  copy["M_APPLICATION"].Set(ApplicationName(copy["M_APP"].Value()));
  copy["M_GRIDTIME"].Set(FormatTime(FromHourMinuteText(copy["M_TIME"].AsString())));
  // The grid shows one line for each mail, so line ends become blanks. M_MESSAGE holds just the
  // first chunk, so this is the beginning of a longer body.
  copy["M_GRIDMESSAGE"].Set(copy["M_MESSAGE"].AsString().replace('\r', ' ').replace('\n', ' '));
  copy["M_XREAD"].Set(copy["M_READ"].AsBoolean() ? "X" : "");
}

void TReadMailForm::BuildControls() {
  const auto button = [](const QString& name, const QString& text, const QString& icon,
                         Handler click) {
    QPushButton* made = Button(name, text, std::move(click));
    made->setIcon(Icon(icon));
    return made;
  };
  // Kept as a member, unlike the other buttons of this row, because ChooseView disables it for
  // sent mail.
  MarkReadBtn = button("MarkReadBtn", "Mark Read", "post",
                       [this] { ForEachChosen([this](RecordId mail) { store_.MarkRead(mail); }); });
  MailGrid->IDField = "M_ID";
  SetContent(Column{
      Row{RadioGroupView, RadioGroupUser, RadioGroupRead}, Grow(MailGrid), Grow(BuildDetails()),
      Row{button("SendBtn", "Send", "send", [this] { Compose(false, false); }),
          button("ReplyBtn", "Reply", "reply", [this] { Compose(true, false); }),
          button("ReplyAllBtn", "Reply All", "reply", [this] { Compose(true, true); }), MarkReadBtn,
          button("DeleteBtn", "Delete", "delete", [this] { DeleteClick(); }), Stretch(),
          Button("ExitBtn", "Exit", [this] { accept(); })}});
  SetPopupMenu({Command("SelectAll", "Select All", [this] { SelectAllClick(); })});
  resize(980, 660);
  MailGrid->setFocus();
}

Item TReadMailForm::BuildDetails() {
  MailText->setReadOnly(true);
  UserListBoxTo->setObjectName("UserListBoxTo");
  UserListBoxCC->setObjectName("UserListBoxCC");
  // The lists' own size hints are ignored, so many or long names do not push the layout apart.
  for (QListWidget* names : {UserListBoxTo, UserListBoxCC})
    names->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  const Row from{Grow(ReadOnlyEdit(MailTable, "M_NAME")), Label("DateLabel", "Date"),
                 Narrow(ReadOnlyEdit(MailTable, "M_DATE"), 11), Label("TimeLabel", "Time"),
                 Narrow(ReadOnlyEdit(MailTable, "M_GRIDTIME"), 9)};
  return Row{
      Grow(Column{Fields{{Label("FromLabel", "From"), from},
                         {Label("SubjectLabel", "Subject"), ReadOnlyEdit(MailTable, "M_SUBJECT")}},
                  Grow(MailText)},
           3),
      Grow(Column{ReplyPanel, Label("ToLabel", "To"), Grow(UserListBoxTo), Label("CCLabel", "CC"),
                  Grow(UserListBoxCC), AttachBtn})};
}

void TReadMailForm::FormShow() {
  // The choices are preset before the handlers are attached, so the view is built by the one call
  // at the end and not from a half-set combination.
  RadioGroupView->SetItemIndex(kReceived);
  RadioGroupUser->SetItemIndex(kAll);
  RadioGroupRead->SetItemIndex(kUnread);
  RadioGroupView->OnClick = RadioGroupUser->OnClick =
      RadioGroupRead->OnClick = [this] { ChooseView(); };
  MailTable.Source().OnDataChange = [this](Field*) { ShowCopy(); };
  ChooseView();
}

void TReadMailForm::ChooseView() {
  const bool sent = RadioGroupView->ItemIndex() == kSent;
  // The tags for sent mail do not distinguish kinds, so the group is set to all and disabled.
  if (sent) RadioGroupUser->SetItemIndex(kAll);
  RadioGroupUser->setEnabled(!sent);
  MarkReadBtn->setEnabled(!sent);
  // Ids picked in the former view may not appear in the new one, and ForEachChosen would still act
  // on them.
  MailGrid->SetSelectedIDs({});
  // Held, so that nobody else's mail shows between the tag and the range.
  const ControlsHold hold(MailTable);
  MailTable.SetIndexName(ViewTag(RadioGroupView->ItemIndex(), RadioGroupUser->ItemIndex(),
                                 RadioGroupRead->ItemIndex()));
  MailTable.SetRangeTo({Context().User.CurrentUserId});
}

void TReadMailForm::ShowCopy() {
  const Record& copy = MailTable.Current();
  ReplyPanel->setVisible(copy["M_REPLY"].AsBoolean());
  ShowAttachmentCount(Context(), *AttachBtn, copy["M_ATACHMEN"].AsInteger());
  AttachBtn->setEnabled(copy["M_ATACHMEN"].AsInteger() > 0);
  // A failure while reading the recipients or the body is shown in place of the text and handed to
  // the table's failure handler, so that the user can still move on to other mail.
  try {
    const RecipientList recipients = RecipientList::Parse(copy["M_USERS_TO"].AsString());
    ShowNames(*UserListBoxTo, recipients.to);
    ShowNames(*UserListBoxCC, recipients.cc);
    MailText->SetText(store_.BodyOf(copy));
  } catch (const Error& failure) {
    MailText->SetText(FailureText(Context(), failure));
    MailTable.OnCalcFailure(copy);
  }
}

void TReadMailForm::ShowNames(QListWidget& list, const std::vector<RecordId>& users) const {
  QStringList names;
  for (const RecordId id : users) {
    // Ids without a user row are left out, so the list can be shorter than the stored one. Users
    // who share a name appear once.
    if (const Record user = UsersTable.Lookup("S_USER_ID", {id}))
      names << user["S_USERNAME"].AsString();
  }
  names.removeDuplicates();
  list.clear();
  list.addItems(names);
}

// A reply needs a current copy, while a new message can be written from an empty grid. The refresh
// shows what sending has changed, such as a copy to oneself or an answered mail that no longer
// asks for a reply.
void TReadMailForm::Compose(bool reply, bool to_all) {
  if (reply && MailTable.IsEmpty()) return;
  TSendMailForm(this, Context(), {AppMail, MailTable["M_ID"].AsInteger(), reply, to_all, true})
      .ShowModal();
  MailTable.Refresh();
}

void TReadMailForm::ForEachChosen(const std::function<void(RecordId)>& change) {
  // Taken by value before any change, because ChooseView clears the grid's selection afterwards.
  const QStringList picked = MailGrid->SelectedIDs();
  Guard(this, [&] {
    const Hourglass hourglass;
    // With nothing picked, the change applies to the current row.
    if (picked.isEmpty() && !MailTable.IsEmpty()) change(MailTable["M_ID"].AsInteger());
    for (const QString& id : picked) change(id.toInt());
  });
  // Outside the guard, so that the grid also catches up after a failure the guard has handled.
  // After picks, ChooseView rebuilds the view and drops the picked ids, which may now be deleted
  // or read.
  picked.isEmpty() ? MailTable.Refresh() : ChooseView();
}

void TReadMailForm::DeleteClick() {
  // One confirmation covers all the picked mail.
  if (MailTable.IsEmpty() || !Confirm(Msg::ConfirmDeleteMail)) return;
  ForEachChosen([this](RecordId mail) { store_.Delete(mail); });
}

void TReadMailForm::AttachBtnClick() {
  TAttachForm dialog(this, Context(), store_.AttachmentsOf(MailTable.Current()));
  dialog.SetReadOnly();
  dialog.ShowModal();
}

void TReadMailForm::SelectAllClick() {
  // Goes through the rows of the present view, so mail hidden by the radio groups is not selected.
  // The ids are kept as text, and ForEachChosen turns them back into numbers.
  QStringList all;
  MailTable.ForEachRow([&] { all << MailTable["M_ID"].AsString(); });
  MailGrid->SetSelectedIDs(all);
}

}  // namespace vantorel
