/*
 * Delivers messages through MailStore and checks them both as BodyOf returns them and as the
 * tables hold them. A body starts in M_MESSAGE of the mail row and goes on in MAILDBT rows found
 * by the mail id. The last test covers the text form of a recipient list.
 */
#include "comms/mail/mail_store.h"

#include <gmock/gmock.h>

#include "harness/office.h"

namespace vantorel::test {
namespace {

using testing::ElementsAre;

TEST(MailStore, ABodyComesBackAsItWasTyped) {
  Office office;
  AppContext& admin = office.LogIn("ADMIN");
  QStringList bodies = {"",
                        "abc",
                        "\r\n\r\n",
                        "ends in blanks  ",
                        "Καλημέρα\r\nκόσμε\r\n",
                        QString(2000, 'x'),
                        QString(250, 'a') + "        b",
                        QString(700, ' ') + "far right",
                        QString(120, 'a') + "\r\n" + QString(120, 'b') + "\r\n" + QString(10, 'c')};
  // These lengths lie on both sides of 254, the most characters one field takes, with and without
  // a further line.
  for (int length = 251; length <= 256; ++length)
    bodies << QString(length, 'x') << QString(length, 'x') + "\r\ny";
  MailStore store(admin);
  for (const QString& body : bodies)
    EXPECT_EQ(store.BodyOf(store.Copy(store.Deliver({.body = body}, 1))), body);

  Table counters(admin.CommonCounters(), "FILE");
  counters.FindKey({"MAIL.DBF"});
  // The second number is the key expected in MAILDBT: 32768 is stored as -32768, yet 70000 as
  // itself. BodyOf has to find the text under either form.
  for (const auto& [id, key] : {std::pair(32767, 32767), {32768, -32768}, {70000, 70000}}) {
    // Delivery takes the next id, so the counter is set one below the id wanted.
    counters.Update([&] { counters["ID"].Set(id - 1); });
    // At over 300 characters the body needs a MAILDBT row, and the id at its end tells it from the
    // others.
    const QString body = QString(300, 'x') + QString::number(id);
    EXPECT_EQ(store.BodyOf(store.Copy(store.Deliver({.body = body}, 1))), body);
    EXPECT_EQ(RowsOf(admin.Common("MAILDBT.DBF")).back()["MD_ID"].AsInteger(), key);
  }
}

// What other copies of the program read: whole lines, each ended by a line end, as far as a field
// holds them.
TEST(MailStore, ABodyIsStoredInWholeLines) {
  Office office;
  AppContext& admin = office.LogIn("ADMIN");
  MailStore store(admin);
  const QString a120(120, 'a'), b120(120, 'b'), a125(125, 'a'), b125(125, 'b');
  // Two lines of 125 with their line ends make 2 * 127 = 254 and fit one field. One character more
  // makes 255, so the second line moves to the next piece.
  const std::pair<QString, QStringList> cases[] = {
      {"", {"\r\n"}},
      {"abc", {"abc\r\n"}},
      {a120 + "\r\n" + b120 + "\r\n" + "cccccccccc",
       {a120 + "\r\n" + b120 + "\r\n", "cccccccccc\r\n"}},
      {a125 + "\r\n" + b125, {a125 + "\r\n" + b125 + "\r\n"}},
      {a125 + "a\r\n" + b125, {a125 + "a\r\n", b125 + "\r\n"}}};
  for (const auto& [body, chunks] : cases) {
    const Record copy = store.Copy(store.Deliver({.body = body}, 1));
    QStringList stored = {copy["M_MESSAGE"].AsString()};
    for (const Record& chunk : Table(admin.Common("MAILDBT.DBF")).Select("MD_ID", {copy["M_ID"]}))
      stored << chunk["MD_TEXT"].AsString();
    EXPECT_EQ(stored, chunks) << body.size();
  }
}

TEST(MailStore, ARecipientListKeepsWholeIds) {
  EXPECT_EQ((RecipientList{{4, 9}, {70000}}).Text(200), "4,9,|70000,");
  // "400,900,|" would need nine characters, so 900 is left out whole and never cut to 90 or 9.
  EXPECT_EQ((RecipientList{{400, 900}, {12}}).Text(8), "400,|");
  // An entry that is not a number is skipped, and the ids after it still count.
  EXPECT_THAT(RecipientList::Parse("4,x,9|12,").to, ElementsAre(4, 9));
  // Text without a bar is read as the cc side.
  EXPECT_THAT(RecipientList::Parse("4,9,").cc, ElementsAre(4, 9));
}

}  // namespace
}  // namespace vantorel::test
