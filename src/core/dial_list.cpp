/*
 * Finds or creates the user's dial list and numbers its new rows, counting on from the BD_ID of
 * the last one.
 */
#include "core/dial_list.h"

#include "base/replacement.h"

namespace vantorel {

TableRef DialListFile(AppContext& context) {
  const Path file = Resolve(context.User.PrivateDir / "BDIALER.DBF");
  if (!Exists(file)) CopyDataFile(Resolve(context.Folders.SystemDir / "COMMON/BDIALER.DBF"), file);
  return context.At(file);
}

RecordId LastDialId(const Table& list) {
  const std::vector<Record> last = list.Neighbours({}, Direction::Backward, 1);
  return last.empty() ? 0 : last.front()["BD_ID"].AsInteger();
}

void NumberNewDialRows(Table& list) {
  // The last id is read once, here: after 41 the next rows get 42 and 43. The handler refers to
  // `list`, which must outlive it.
  list.AfterInsert = [&list, last_id = LastDialId(list)]() mutable {
    list["BD_ID"].Set(++last_id);
  };
}

}  // namespace vantorel
