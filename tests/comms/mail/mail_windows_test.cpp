/*
 * Runs the read, send and attach windows through whole exchanges of mail and checks the rows they
 * leave behind. Scripts are announced before the click or call that opens their dialog, and they
 * nest as the windows do. A message is stored as one copy for the sender and one for each
 * recipient, so what one user reads or deletes must not touch the others' copies.
 */
#include "app/main_window_fixture.h"
#include "base/replacement.h"
#include "comms/mail/read_mail_form.h"
#include "comms/mail/send_mail_form.h"
#include "dataset/text.h"
#include "sample/sample_data.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList Names(QWidget& form, const QString& list) {
  QStringList names;
  const auto& box = Find<QListWidget>(form, list);
  for (int i = 0; i < box.count(); ++i) names << box.item(i)->text();
  return names;
}

// Column 4 of the grid holds the subject.
QStringList Subjects(QWidget& reader) {
  QStringList subjects;
  for (const QStringList& row : Find<TKVDBGrid>(reader, "MailGrid").ShownTexts())
    subjects << row[4];
  return subjects;
}

class MailTest : public MainWindowTest {
 protected:
  // Opens the reader as the given user, runs the script and leaves through ExitBtn, so a script
  // should not close the reader itself.
  void Read(const QString& login, std::function<void(QDialog&)> script) {
    ExpectDialog("ReadMailForm", [&](QDialog& reader) {
      script(reader);
      Click(reader, "ExitBtn");
    });
    TReadMailForm(nullptr, office.LogIn(login)).ShowModal();
  }
  std::vector<Record> Copies() { return RowsOf(admin.Common("MAIL.DBF")); }

  // The members are set up in this order, which fixes the ids the tests rely on: group 1, then
  // Anna 2, Boris 3 and Clara 4, after the administrator's 1. Clara's groups "11,21," contain the
  // text "1," but not group 1, so a plain text search would wrongly count her in.
  const RecordId sales =
      AddRecord(admin, admin.Common("US_GROUP.DBF"), "UG_ID", {{"UG_NAME", "SALES"}});
  const RecordId anna = office.AddUser("ANNA", "ADAMS@3,ANNA", {{"S_T_GROUP", "1,"}});
  const RecordId boris = office.AddUser("BORIS", "BAKER,BORIS", {{"S_T_GROUP", "7,1,"}});
  const RecordId clara = office.AddUser("CLARA", "CLARKE,CLARA", {{"S_T_GROUP", "11,21,"}});
};

TEST_F(MailTest, AMessageIsSentReadAnsweredAndDeleted) {
  const Path offer = office.Root() / "offer.pdf";
  ReplaceFile(offer, "");
  // The text is over 300 characters long, too long for the mail row alone, so MAILDBT rows are
  // written as well.
  const QString body = "Please look at the offer.\n" + QString("It is a long one. ").repeated(16);
  ExpectDialog("ReadMailForm", [&](QDialog& reader) {
    ExpectDialog("SendMailForm", [&](QDialog& dialog) {
      ChooseItem(dialog, "SelectFromTo", 0);
      // Choosing SALES puts its members Anna and Boris on the To side. Boris is therefore not
      // taken again as cc, and Clara stands there alone.
      Fill(dialog, "LookupComboTo", "sal\n");
      Fill(dialog, "LookupComboCC", "bak\ncla\n");
      EXPECT_THAT(Names(dialog, "UserListBoxCC"), ElementsAre("CLARKE,CLARA"))
          << "nobody is on both sides";
      // Recipients alone do not enable Send while the subject and the text are missing.
      EXPECT_FALSE(Find(dialog, "Send").isEnabled());
      Fill(dialog, "SubjectEdit", "Spring offer\t" + body);
      Click(dialog, "Reply");
      ExpectDialog("AttachForm", [&](QDialog& attach) {
        ExpectFileDialog(offer);
        Click(attach, "AttachBtn");
        attach.accept();
      });
      Click(dialog, "AttachBtn");
      TakePicture(dialog, "send-mail");
      Click(dialog, "Send");
    });
    Click(reader, "SendBtn");
    // The sender's own copy is not in the view the reader opens with. It appears under choice 0,
    // where it cannot be marked as read.
    EXPECT_THAT(Subjects(reader), IsEmpty());
    ChooseItem(reader, "RadioGroupView", 0);
    EXPECT_THAT(Subjects(reader), ElementsAre("Spring offer"));
    EXPECT_FALSE(Find(reader, "MarkReadBtn").isEnabled());
    Click(reader, "ExitBtn");
  });
  // This click opens the reader and so sets off the nested scripts above.
  Click(Start(), "MailButton");
  QStringList stored;
  for (const Record& copy : Copies()) {
    stored << QStringList{copy["M_ID"].AsString(),    copy["M_GROUP_ID"].AsString(),
                          copy["M_SENT"].AsString(),  copy["M_TO"].AsString(),
                          copy["M_REPLY"].AsString(), copy["M_USERS_TO"].AsString()}
                  .join(' ');
  }
  // Four copies share group id 1, the id of the first. Only the administrator's is marked as sent,
  // and Clara, who is on cc, is not asked for a reply.
  EXPECT_THAT(stored, ElementsAre("1 1 True 1 True 2,3,|4,", "2 1 False 2 True 2,3,|4,",
                                  "3 1 False 3 True 2,3,|4,", "4 1 False 4 False 2,3,|4,"));
  EXPECT_EQ(Table(admin.CommonCounters()).Lookup("FILE", {"MAIL.DBF"})["ID"].AsInteger(), 4);

  // Ties a contact to Anna's copy, number 2, to see what deleting that mail does to it.
  AddRecord(admin, admin.Contacts(), "N_ID", {{"M_ID", 2}});
  Read("ANNA", [&](QDialog& reader) {
    EXPECT_EQ(TextOf(reader, "MailText"), body);
    EXPECT_TRUE(Find(reader, "ReplyPanel").isVisible());
    ExpectDialog("AttachForm", [](QDialog& attach) {
      EXPECT_THAT(Names(attach, "FileList"), ElementsAre("offer.pdf"));
      // The recipient sees the attachment but cannot remove it.
      EXPECT_FALSE(Find(attach, "RemoveBtn").isEnabled());
      attach.accept();
    });
    Click(reader, "AttachBtn");
    ExpectDialog("SendMailForm", [&](QDialog& dialog) {
      EXPECT_THAT(Names(dialog, "UserListBoxTo"),
                  ElementsAre("ADMINISTRATOR", "ADAMS@3,ANNA", "BAKER,BORIS"));
      // The answer starts with the whole original text in quotation marks.
      EXPECT_EQ(TextOf(dialog, "MailText"), '"' + body + '"');
      ChooseItem(dialog, "UserListBoxTo", 1);
      Press(Qt::Key_Return);
      Click(dialog, "Send");
    });
    Click(reader, "ReplyAllBtn");
    // Once the answer is sent, the request for a reply is no longer shown.
    EXPECT_FALSE(Find(reader, "ReplyPanel").isVisible());
    ExpectMessage(Msg::ConfirmDeleteMail, Answer::Yes);
    Click(reader, "DeleteBtn");
    EXPECT_THAT(Subjects(reader), IsEmpty());
    // The list is empty now, and no dialog or message is announced for these two clicks.
    Click(reader, "MarkReadBtn");
    Click(reader, "ReplyBtn");
  });
  // Deleting copy 2 takes its further text and its attachment row along. The rows of copies 1, 3
  // and 4 stay, as does the file they all name.
  EXPECT_THAT(Table(admin.Common("MAILDBT.DBF")).Select("MD_ID", {2}), IsEmpty());
  QStringList attached;
  for (const Record& row : RowsOf(admin.Common("MAILATCH.DBF")))
    attached << row["MA_ID"].AsString() + ' ' + row["MA_FILE"].AsString();
  const QString path = FromPath(offer);
  EXPECT_THAT(attached, ElementsAre("1 " + path, "3 " + path, "4 " + path));
  EXPECT_TRUE(Exists(offer));
  // The contact itself is kept and its link is set to 0.
  EXPECT_EQ(RowsOf(admin.Contacts()).front()["M_ID"].AsInteger(), 0);

  Read("CLARA", [&](QDialog& reader) {
    // The answer to all reached Clara too. It stands above the older mail, with its subject in
    // quotation marks.
    EXPECT_THAT(Subjects(reader), ElementsAre("\"Spring offer\"", "Spring offer"));
    Choose(reader, "SelectAll");
    Click(reader, "MarkReadBtn");
    // Read mail leaves the list the reader opens with, and choice 0 of RadioGroupRead brings both
    // messages back.
    EXPECT_THAT(Subjects(reader), IsEmpty());
    ChooseItem(reader, "RadioGroupRead", 0);
    EXPECT_EQ(Subjects(reader).size(), 2);
    ChooseItem(reader, "RadioGroupUser", 1);
    EXPECT_THAT(Subjects(reader), IsEmpty());
  });
}

TEST_F(MailTest, ASendThatFailsWritesNoCopyAndKeepsTheText) {
  // This script runs inside the first ComposeNotification below, which fills in the subject and
  // joins the two texts with a line break.
  ExpectDialog("SendMailForm", [&](QDialog& dialog) {
    EXPECT_EQ(TextOf(dialog, "SubjectEdit"), "Meeting");
    Fill(dialog, "LookupComboTo", "bak\n");
    Fill(dialog, "LookupComboCC", "cla\nada\n");
    Focus(Find(dialog, "LookupComboCC"));
    Press(Qt::Key_Down);  // the list opens on the blank choice
    Press(Qt::Key_Return);
    EXPECT_THAT(Names(dialog, "UserListBoxCC"), IsEmpty()) << "the blank choice empties its side";
    EXPECT_THAT(Names(dialog, "UserListBoxTo"), ElementsAre("BAKER,BORIS"));
    // First failure: without the counter row no id can be given. The row is put back afterwards,
    // starting at 0.
    Table(admin.CommonCounters()).DeleteAll("FILE", {"MAIL.DBF"});
    ExpectMessage(Msg::NoCounterRow);
    Click(dialog, "Send");
    AddRow(admin.CommonCounters(), {{"FILE", "MAIL.DBF"}, {"ID", 0}});
    // Second failure: the counter works again, but the change to the mail table throws. The
    // watcher is taken away before the checks and the last Send.
    WatchFileChanges([](const FileChange& change) {
      if (change.path.filename() == "MAIL.DBF") throw Error("disk full");
    });
    ExpectMessage("disk full");
    Click(dialog, "Send");
    WatchFileChanges({});
    EXPECT_THAT(Copies(), IsEmpty());
    EXPECT_EQ(TextOf(dialog, "MailText"), "first\nsecond");
    // The third Send goes through, with the recipients and text that both failures left in place.
    Click(dialog, "Send");
  });
  const RecordId sent =
      ComposeNotification(nullptr, admin, AppPTM, 0, "Meeting", "first", "second");
  // The id returned is that of the first copy stored.
  EXPECT_EQ(Copies().at(0)["M_ID"].AsInteger(), sent);

  // A notification given the id of a sent mail offers its recipient, Boris, again. Leaving with
  // Forget returns the same id.
  ExpectDialog("SendMailForm", [&](QDialog& dialog) {
    EXPECT_THAT(Names(dialog, "UserListBoxTo"), ElementsAre("BAKER,BORIS"));
    Click(dialog, "Forget");
  });
  EXPECT_EQ(ComposeNotification(nullptr, admin, AppPTM, sent, {}, {}, {}), sent);
  ExpectMessage(Msg::AnsweredMailMissing);
  // There is no mail 999, so a message appears in place of the dialog and the result is 0.
  EXPECT_EQ(ComposeNotification(nullptr, admin, AppPTM, 999, {}, {}, {}), 0);
}

// Before anybody is chosen, the lists of recipients still show when the keyboard is on them.
TEST_F(MailTest, TheEmptyListsOfRecipientsShowTheFocus) {
  ExpectDialog("ReadMailForm", [&](QDialog& reader) {
    ExpectDialog("SendMailForm", [&](QDialog& dialog) {
      for (const char* name : {"UserListBoxTo", "UserListBoxCC"}) {
        auto& list = Find<QListWidget>(dialog, name);
        ASSERT_EQ(list.count(), 0);
        // Width plus height is half the way round the list, so a few lit pixels in a corner are
        // not enough.
        EXPECT_GE(PixelsLitByFocus(list), list.width() + list.height()) << name;
        TakePicture(dialog, QString("focus-") + name);
      }
      Click(dialog, "Forget");
    });
    Click(reader, "SendBtn");
    Click(reader, "ExitBtn");
  });
  Click(Start(), "MailButton");
}

TEST_F(MailTest, TheNotifierRefreshesTheReaderAndASenderWhoHasLeftShowsBlank) {
  sample::FillMail(admin, 120);
  ExpectDialog("ReadMailForm", [&](QDialog& reader) {
    TakePicture(reader, "read-mail");
    // Moves the clock on a day, so the new message is later than the sample mail.
    office.Now = office.Now.addDays(1);
    MailStore(office.LogIn("ANNA")).Deliver({AppCourrier, "Delivered"}, 1);
    // Anna's row goes after she has sent the message, so her name can no longer be looked up.
    Table(admin.Users()).DeleteAll("S_LOGIN", {"ANNA"});
    // Calls the notifier's handler directly, so the test need not wait for it. The reader is open
    // and must pick up the new mail.
    admin.Notifier.OnRefreshMail();
    // The new message stands above the row that was current.
    Press(Qt::Key_Up);
    EXPECT_EQ(TextOf(reader, "M_SUBJECT"), "Delivered");
    EXPECT_EQ(TextOf(reader, "M_NAME"), "");
    reader.close();
  });
  TReadMailForm(nullptr, admin).ShowModal();
}

}  // namespace
}  // namespace vantorel::test
