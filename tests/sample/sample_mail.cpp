/*
 * Fills the mail table with copies handed out in turn to the login users, who must exist
 * beforehand. The current row already carries its M_ID when the callback starts.
 */
#include "dataset/formats.h"
#include "sample/sample_data.h"

namespace vantorel::sample {

void FillMail(AppContext& user, int copies, unsigned seed) {
  static const QStringList kSubjects = {"Price list for spring", "Van in the garage on Friday",
                                        "Προσφορά για τη νέα σεζόν", "Who takes the Leeds visit?",
                                        "Εκκρεμή τιμολόγια"};
  static const QStringList kBodies = {
      "Please have a look before Thursday's meeting.\r\nThanks!\r\n",
      "Τηλεφώνησαν πάλι σήμερα. Μπορείς να τους απαντήσεις;\r\n",
      "I have moved it to next week; tell me if that does not suit.\r\n"};
  Dice dice(seed);
  const std::vector<RecordId> users = LoginUsers(user);
  Table mail(user.Common("MAIL.DBF"));
  AddRows(user, mail, user.CommonCounters(), "M_ID", copies, [&](int index) {
    const RecordId to = users[index % users.size()];
    const bool sent = dice.OneIn(4);
    // Each copy uses its own id as group id, so no two rows share a group.
    mail["M_GROUP_ID"].Set(mail["M_ID"].Value());
    mail["M_APP"].Set("0");
    // A sent copy names its owner as sender too; otherwise the next user in turn is the sender.
    mail["M_FROM"].Set(sent ? to : users[(index + 1) % users.size()]);
    mail["M_TO"].Set(to);
    // Of 200 copies the first is ten days old and the last 19 are from today.
    mail["M_DATE"].Set(user.Today().addDays(-(copies - index) / 20));
    mail["M_TIME"].Set(ToHourMinuteText(QTime(8, 0).addSecs(60 * dice.Below(540))));
    mail["M_SUBJECT"].Set(dice.Pick(kSubjects));
    mail["M_MESSAGE"].Set(dice.Pick(kBodies));
    mail["M_SENT"].Set(sent);
    // For a sent copy the && skips the draw, which shifts the later draws.
    mail["M_READ"].Set(!sent && dice.OneIn(2));
    mail["M_USER"].Set(true);
    mail["M_REPLY"].Set(dice.OneIn(4));
    mail["M_USERS_TO"].Set(QString("%1,|").arg(to));
  });
}

}  // namespace vantorel::sample
