/*
 * Attaches the contact log's rules to the table's own events, so that an insert, edit, save,
 * cancel or delete runs the same steps whichever control started it. Inserts and edits check for a
 * chosen owner, BeforePost completes the record and writes its attachment rows, and a finished
 * post or cancel clears what was remembered about the edit. Until then the changed attachment
 * list, the id of a newly planned task and the mail flag are held in this object, beside the
 * record.
 */
#include "contacts/log/contact_rules.h"

#include "comms/mail/mail_store.h"
#include "contacts/log/contact_view.h"
#include "dataset/formats.h"
#include "schedule/tables.h"

namespace vantorel {

ContactRules::ContactRules(AppContext& context, Table& contacts, std::function<Party()> party)
    : Owner(context.User.CurrentUserId),
      context_(context),
      contacts_(contacts),
      party_(std::move(party)),
      ids_(context, context.DatabaseCounters()),
      AttachTable(context.Attachments(), "ID") {
  contacts.BeforeInsert = [this] {
    RequireOwner();
    Fire(OnBeforeInsert);
  };
  contacts.AfterInsert = [this] { SetDefaults(); };
  contacts.BeforeEdit = [this] { RequireOwner(); };
  contacts.BeforePost = [this] { PrepareSave(); };
  contacts.AfterPost = [this] { Forget(); };
  // This must happen before the cancel's Forget, which sets ContactTaskId to 0. In the other order
  // DropFollowUp would find nothing to delete and the planned task would stay in the schedule.
  contacts.BeforeCancel = [this] { DropFollowUp(); };
  contacts.AfterCancel = [this] { Forget(); };
  // The contact goes first, so that a failure never leaves it without its attachments.
  contacts.BeforeDelete = [this] { deleting_ = contacts_["N_ID"].AsInteger(); };
  contacts.AfterDelete = [this] { AttachTable.DeleteAll("ID", {deleting_}); };
}

QStringList ContactRules::Attachments() const {
  // An empty optional means that the list was not touched, while an empty list means that all
  // attachments were removed. During an edit the pending list therefore wins even when it holds no
  // paths.
  if (changed_attachments_ && contacts_.IsEditing()) return *changed_attachments_;
  QStringList paths;
  // A new contact has no id until PrepareSave gives it one, so there can be no rows to look up
  // yet.
  if (contacts_["N_ID"].IsNull()) return paths;
  for (const Record& row : AttachTable.Select("ID", {contacts_["N_ID"].Value()}))
    paths << row["FILE"].AsString();
  return paths;
}

void ContactRules::ChangeAttachments(const QStringList& paths) {
  contacts_.Edit();
  changed_attachments_ = paths;
  contacts_["N_ATACHMEN"].Set(static_cast<int>(paths.size()));
}

void ContactRules::AdoptFollowUp(RecordId task) {
  contacts_.Edit();
  // Remembered apart from T_ID so that a cancel can tell a task planned during this edit from one
  // that was linked before. A successful post forgets the id and the task stays.
  ContactTaskId = task;
  contacts_["T_ID"].Set(task);
}

void ContactRules::RequireOwner() const {
  if (Owner == kAllUsers) context_.Refuse(Msg::NoUserChosen);
}

void ContactRules::SetDefaults() {
  contacts_["N_OLDDATE"].Set(context_.Today());
  contacts_["N_OLDTIME"].Set(ToHourMinuteText(context_.Now().time()));
  contacts_["N_USER"].Set(context_.User.CurrentLogin);
  contacts_["N_TYPE"].Set("0");
  contacts_["N_STATUS"].Set(true);
  contacts_["N_PRIVATE"].Set(false);
  for (const char* id : {"C_ID", "N_P_ID_2", "NSUBJ_ID", "NMED_ID", "M_ID", "T_ID", "N_ATACHMEN"})
    contacts_[id].Set(0);
  Fire(OnNewContact);
}

void ContactRules::PrepareSave() {
  Table& contact = contacts_;
  // One of the three is enough: medium 3 with subject 0 and null notes is accepted, while 0, 0 and
  // null is refused.
  if (contact["NSUBJ_ID"].AsInteger() == 0 && contact["NMED_ID"].AsInteger() == 0 &&
      contact["N_NOTES"].IsNull()) {
    context_.Refuse(Msg::EmptyRecord);
  }
  contact["N_OWNER_ID"].Set(Owner);
  // A save that has failed is tried again with the same id, and without a second mail.
  if (contact.IsInserting() && contact["N_ID"].IsNull())
    contact["N_ID"].Set(ids_.GetNewID(contact));
  if (contact.IsInserting() && Owner != context_.User.CurrentUserId && !owner_told_)
    PostMailNotification();
  // Comes after the id has been assigned, because the attachment rows are stored under N_ID.
  if (changed_attachments_) WriteAttachments(*changed_attachments_);
  if (contact["C_ID"].AsInteger() <= 0) contact["C_ID"].Set(kNoCompany);
  if (contact["N_P_ID_2"].IsNull()) contact["N_P_ID_2"].Set(0);
  WriteChangeStamp(context_, contact, "N_");
}

void ContactRules::PostMailNotification() {
  const Party party = party_();
  const QString subject = party.Caption(" / ", party.person["P_L_NAME"].AsString());
  MailStore(context_).Send({AppContacts, subject, contacts_["N_NOTES"].AsString()}, {{Owner}});
  // Set once Send has returned, so a Send that throws leaves the mail to be tried again with the
  // next save.
  owner_told_ = true;
}

void ContactRules::WriteAttachments(const QStringList& paths) {
  const Datum id = contacts_["N_ID"].Value();
  const std::vector<Record> rows = AttachTable.Select("ID", {id});
  engine::Batch batch(context_.Session);
  // Existing rows are reused before new ones are added. With 3 rows and 2 paths the surplus is 1:
  // the first row is deleted and the other two take the paths. With 2 rows and 3 paths it is -1:
  // both rows are updated and the loop below adds the third path, as it does for a row that could
  // not be reached.
  qsizetype surplus = std::ssize(rows) - paths.size(), written = 0;
  const auto write_next = [&] {
    AttachTable["ID"].Set(id);
    AttachTable["FILE"].Set(paths[written++]);
  };
  for (const Record& row : rows) {
    if (!AttachTable.GotoRecord(row)) continue;
    surplus-- > 0 ? AttachTable.Delete() : AttachTable.Update(write_next);
  }
  while (written < paths.size()) AttachTable.Add(write_next);
  batch.Commit();
}

// No stored contact points at a task that was planned during this edit.
void ContactRules::DropFollowUp() {
  if (ContactTaskId == 0) return;
  Table(ScheduleTable(context_)).DeleteAll("T_ID", {ContactTaskId});
  context_.Notifier.PostScheduleChanged();
}

void ContactRules::Forget() {
  changed_attachments_.reset();
  ContactTaskId = 0;
  owner_told_ = false;
}

}  // namespace vantorel
