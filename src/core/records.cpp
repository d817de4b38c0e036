/*
 * Holds helpers that work on the rows of any table: id counters, change stamps, lookup names,
 * typed filters and contact rights. GetNewID and GiveBack differ only in the function they pass to
 * Change, which applies it to the last id given out while the counter row is being edited.
 */
#include "core/records.h"

namespace vantorel {

IdCounterTable::IdCounterTable(AppContext& context, TableRef counters)
    : context_(context), counters_(std::move(counters), "FILE") {}

RecordId IdCounterTable::GetNewID(const Table& table, int count) {
  RecordId first = 0;
  Change(table, [&](int64_t last) {
    // With last 41 and count 3 the caller gets 42 and the counter becomes 44. The sum is 64 bits
    // wide, so it can pass the limit without overflowing, and the throw comes before the counter
    // is set.
    if (last + count > INT32_MAX) {
      throw Error("The ids of " + table.FileName().toStdString() + " are used up.");
    }
    first = static_cast<RecordId>(last + 1);
    return last + count;
  });
  return first;
}

void IdCounterTable::GiveBack(const Table& table, RecordId id) {
  // If 44 is returned while the counter is 44, it drops to 43; if it is already 45, it stays and
  // 44 remains a gap.
  Change(table, [&](int64_t last) { return last == id ? id - 1 : last; });
}

void IdCounterTable::Change(const Table& table, const std::function<int64_t(int64_t)>& next) {
  if (!counters_.FindKey({table.FileName()})) context_.Refuse(Msg::NoCounterRow);
  // Everybody holds the row for a moment only, so in a busy office waiting is better than failing.
  counters_.Edit(std::chrono::seconds(10));
  counters_.Update([&] {
    Field& id = counters_["ID"];
    // The id is read inside the edit, not before it, so that two users cannot start from the same
    // value.
    id.Set(static_cast<double>(next(id.AsInteger())));
  });
}

void WriteChangeStamp(AppContext& context, Dataset& table, const std::string& prefix) {
  table[prefix + "L_CHANGE"].Set(context.User.CurrentLogin);
  table[prefix + "D_CHANGE"].Set(context.Today());
}

QString LookupName(const Table& list, const std::string& list_name, RecordId id) {
  return list.Lookup(list_name + "_ID", {id})[list_name + "_NM"].AsString();
}

bool AddFieldFilter(const QString& value, std::string_view field, Comparison comparison,
                    Table& table) {
  const Field* filtered = table.FindField(field);
  // A calculated field is turned down like a missing one, and no filter is added.
  if (filtered == nullptr || filtered->IsCalculated()) return false;
  const bool logical = filtered->Type() == FieldType::Logical;
  table.AddFilter(field, comparison, logical ? Datum(value == "T") : Datum(value));
  return true;
}

std::vector<RecordId> UsersRefusingContacts(AppContext& context, bool tell_unreadable_rights) {
  const RecordId me = context.User.CurrentUserId;
  const auto refuses = [&](RecordId user) {
    const UserIniFile settings = context.SettingsOf(user);
    try {
      // Read on its own first, so that an unreadable file counts as a refusal whatever the flag
      // says; only a failure in the rights themselves can be passed on.
      settings.Read(settings::kContactsRights);
    } catch (const Error&) {
      return true;
    }
    try {
      return settings.ContactsRightOf(me) == ContactsRight::None;
    } catch (const Error&) {
      if (tell_unreadable_rights) throw;
      return true;
    }
  };
  std::vector<RecordId> refusing;
  for (const Record& row : Table(context.Users()).Select("S_USER_ID", {})) {
    const RecordId user = row["S_USER_ID"].AsInteger();
    if (user != 0 && user != me && refuses(user)) refusing.push_back(user);
  }
  return refusing;
}

}  // namespace vantorel
