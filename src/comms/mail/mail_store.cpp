/*
 * Stores, reads and deletes mail across three tables: one row for each copy, the further chunks of
 * the bodies, and the attachment paths. Send and Deliver both end in Write, which gives every
 * addressee a separate copy with its own id, body chunks and attachment rows. The copies of one
 * send are tied together by the first id, kept in M_GROUP_ID.
 */
#include "comms/mail/mail_store.h"

#include "comms/mail/mail_body.h"
#include "dataset/formats.h"

namespace vantorel {
namespace {

void ClearLink(const TableRef& linking_table, RecordId mail) {
  if (!Exists(linking_table.path)) return;  // the open database may have been deleted
  Table table(linking_table, "M_ID");
  if (table.FindKey({mail})) table.Update([&] { table["M_ID"].Set(0); });
}

}  // namespace

// Each half is written as a list of group ids is.
RecipientList RecipientList::Parse(const QString& text) {
  // "4,9,|12," gives 4 and 9 as `to` and 12 as `cc`. Without a bar the whole text is read as `cc`;
  // the max is needed then, because left(-1) would return the whole text and put the ids in `to`
  // as well.
  const qsizetype bar = text.indexOf('|');
  return {ParseUserGroupList(text.left(std::max<qsizetype>(bar, 0))),
          ParseUserGroupList(text.mid(bar + 1))};
}

// Drops ids from the end, `cc` before `to`, until the text fits. With room for 5 characters,
// "4,9,|12," becomes "4,9,|". Dropping whole ids avoids a cut number that would read as another
// user.
QString RecipientList::Text(qsizetype room) const {
  RecipientList fitting = *this;
  const auto text = [&] {
    return FormatUserGroupList(fitting.to) + '|' + FormatUserGroupList(fitting.cc);
  };
  while (text().size() > room) (fitting.cc.empty() ? fitting.to : fitting.cc).pop_back();
  return text();
}

MailStore::MailStore(AppContext& context)
    : context_(context),
      MailTable(context.Common("MAIL.DBF"), "M_ID"),
      MemoTable(context.Common("MAILDBT.DBF")),
      MailAttachTable(context.Common("MAILATCH.DBF")) {}

RecordId MailStore::Send(const MailMessage& message, const RecipientList& recipients) {
  // The sender comes first, so the returned id is that of the sender's own copy. Those in `cc` are
  // not asked for a reply, and a user listed twice gets two copies.
  std::vector<Addressee> addressees = {{context_.User.CurrentUserId, true}};
  for (const RecordId user : recipients.to) addressees.push_back({user});
  for (const RecordId user : recipients.cc) addressees.push_back({user, false, false});
  return Write(message, addressees);
}

// The single copy is not marked as sent, although M_FROM still names the current user.
RecordId MailStore::Deliver(const MailMessage& message, RecordId recipient) {
  return Write(message, {{recipient}});
}

RecordId MailStore::Write(const MailMessage& message, const std::vector<Addressee>& addressees) {
  const auto count = static_cast<int>(addressees.size());
  // Takes all the ids as one run: with first 100 and three addressees the copies are 100, 101 and
  // 102.
  const RecordId first =
      IdCounterTable(context_, context_.CommonCounters()).GetNewID(MailTable, count);

  // The copies reach the disk last, so that nobody ever sees one without its body.
  engine::Batch batch(context_.Session);
  QString first_chunk;
  // Each copy has its own chunks, so deleting one leaves the other bodies whole. The first chunk
  // depends on the body alone, so the one from the last round serves every copy.
  for (RecordId id = first; id < first + count; ++id)
    first_chunk = SaveMailBody(MemoTable, message.body, id);
  for (RecordId id = first; id < first + count; ++id) {
    for (const QString& path : message.attachments) {
      MailAttachTable.Add([&] {
        MailAttachTable["MA_ID"].Set(id);
        MailAttachTable["MA_FILE"].Set(path);
      });
    }
  }
  for (int i = 0; i < count; ++i) AddCopy(message, addressees[i], first, first + i, first_chunk);
  // Within the batch, so the answered copy stops asking for a reply together with the writing of
  // the answer.
  if (message.answered != 0 && MailTable.FindKey({message.answered})) {
    MailTable.Update([&] { MailTable["M_REPLY"].Set(false); });
  }
  batch.Commit();
  return first;
}

void MailStore::AddCopy(const MailMessage& message, const Addressee& addressee, RecordId first,
                        RecordId id, const QString& first_chunk) {
  Table& copy = MailTable;
  copy.Add([&] {
    copy["M_ID"].Set(id);
    copy["M_GROUP_ID"].Set(first);
    copy["M_APP"].Set(QString::number(message.app));
    copy["M_FROM"].Set(context_.User.CurrentUserId);
    copy["M_TO"].Set(addressee.user);
    copy["M_DATE"].Set(context_.Today());
    copy["M_TIME"].Set(ToHourMinuteText(context_.Now().time()));
    copy["M_SUBJECT"].Set(message.subject);
    copy["M_MESSAGE"].Set(first_chunk);
    copy["M_SENT"].Set(addressee.is_sender);
    copy["M_READ"].Set(false);
    copy["M_USER"].Set(message.from_user);
    copy["M_REPLY"].Set(message.reply_requested && addressee.may_be_asked_to_reply);
    copy["M_REGISTER"].Set(message.registered);
    copy["M_ATACHMEN"].Set(static_cast<int>(message.attachments.size()));
    // The text is cut to the field's size, so a long list may show fewer users than received the
    // message.
    if (message.shown_recipients)
      copy["M_USERS_TO"].Set(message.shown_recipients->Text(copy["M_USERS_TO"].Size()));
  });
}

// A null record gives an empty body, which lets a caller pass the current row of an empty table.
QString MailStore::BodyOf(const Record& copy) const {
  return copy ? LoadMailBody(copy["M_MESSAGE"].AsString(), MemoTable, copy["M_ID"].AsInteger())
              : QString();
}

QStringList MailStore::AttachmentsOf(const Record& copy) const {
  QStringList paths;
  for (const Record& row : MailAttachTable.Select("MA_ID", {copy["M_ID"]}))
    paths << row["MA_FILE"].AsString();
  return paths;
}

void MailStore::MarkRead(RecordId mail) {
  if (MailTable.FindKey({mail})) MailTable.Update([&] { MailTable["M_READ"].Set(true); });
}

// The links go while the copy still exists, so a stop midway can leave a mail without its links,
// but not a link cleared too late to a mail already gone.
void MailStore::Delete(RecordId mail) {
  if (!MailTable.FindKey({mail})) return;
  // In this order a failure never leaves a copy that has lost its body.
  ClearLink(context_.Contacts(), mail);
  ClearLink(context_.Common("PTM.DBF"), mail);
  MailTable.Delete();
  DeleteMailBody(MemoTable, mail);
  MailAttachTable.DeleteAll("MA_ID", {mail});
}

}  // namespace vantorel
