/*
 * Knows the program tables that an import can fill: where each is, which fields it offers, what a
 * new row starts with and which files to back up. The offered fields come from the report
 * descriptions, where a join tells that a field is reached through an id. For a new row, UpdateIDs
 * comes before the outside values and StampImportedRecord after them, because the first overwrites
 * and the second fills only what is still null.
 */
#include "output/exchange/program_files.h"

#include <QRegularExpression>

#include "core/dial_list.h"
#include "dataset/text.h"
#include "output/reports/description.h"

namespace vantorel::exchange {
namespace {

struct Traits {
  const char* alias;  // in the description files
  const char* description;
  const char* prefix;  // of the key field and the change stamp
};

// In the order of ProgramFile.
constexpr std::array<Traits, 6> kTraits{{{"company", "codesc.rpt", "C_"},
                                         {"people", "pedesc.rpt", "P_"},
                                         {"contacts", "cndesc.rpt", "N_"},
                                         {"courrier", "crdesc.rpt", "R_"},
                                         {"ptm", "ptdesc.rpt", "T_"},
                                         {"bdialer", "dldesc.rpt", "BD_"}}};

// The enum's value is the index, so a new ProgramFile needs its row at the same place in kTraits.
const Traits& TraitsOf(ProgramFile file) { return kTraits.at(static_cast<size_t>(file)); }

// Finds the table that an entry's field belongs to. An entry without a lookup table is placed by
// the alias in front of the first dot: "Company.X" gives "company", the first row of kTraits, and
// so the companies. An alias that matches no row gives a reference without a path.
TableRef LookupTableOf(AppContext& context, const ReportFieldEntry& described) {
  const QString& name = described.LookupTable;
  if (name == kNoLine || name == "*" || name == "%") {
    const QString alias = described.SelectExpr.section('.', 0, 0).toLower();
    for (size_t i = 0; i < kTraits.size(); ++i) {
      if (alias == kTraits[i].alias) return TableOf(context, static_cast<ProgramFile>(i));
    }
    return context.At({});
  }
  if (described.LookupAlias == "RESOURCE") return context.Resource(ToPath(name));
  if (described.LookupAlias == "COMMON") return context.Common(ToPath(name));
  return context.Main(ToPath(name));
}

// One file stands for a whole backup: its folder is the one to copy, and its copy shows that a
// backup exists. Companies, people, contacts and deliveries share a marker, so a backup made for
// one of them counts for the others.
Path BackupMarker(const AppContext& context, ProgramFile file) {
  return file == ProgramFile::Schedule ? context.Folders.CommonDataDir / "PTM.DBF"
                                       : context.Database().CounterFileName;
}

}  // namespace

TableRef TableOf(AppContext& context, ProgramFile file) {
  switch (file) {
    case ProgramFile::Companies:
      return context.Companies();
    case ProgramFile::People:
      return context.People();
    case ProgramFile::Contacts:
      return context.Contacts();
    case ProgramFile::Deliveries:
      return context.Deliveries();
    case ProgramFile::Schedule:
      return context.Common("PTM.DBF");
    case ProgramFile::DialList:
      break;
  }
  return DialListFile(context);
}

std::string KeyFieldName(ProgramFile file) { return std::string(TraitsOf(file).prefix) + "ID"; }

// Sets the fields whatever they hold, so calling it after the outside values are in would wipe
// those out. Links to other tables start at 0, and the owner fields of contacts, deliveries and
// the schedule get the current user's id.
void UpdateIDs(const AppContext& context, ProgramFile file, Table& table) {
  const auto set = [&](std::initializer_list<const char*> fields, const Datum& value) {
    for (const char* field : fields) table[field].Set(value);
  };
  const RecordId me = context.User.CurrentUserId;
  switch (file) {
    case ProgramFile::Companies:
      set({"COUNTRY_ID", "CCAT_ID", "COCC_ID", "PAYTERM_ID", "SHIPBY_ID", "C_SMAN_ID"}, 0);
      break;
    case ProgramFile::People:
      set({"C_ID", "CPOS_ID", "COUNTRY_ID", "POCC_ID", "PMLIST_ID"}, 0);
      break;
    case ProgramFile::Contacts:
      set({"N_OWNER_ID"}, me);
      set({"NSUBJ_ID", "NMED_ID", "N_P_ID_2", "C_ID", "M_ID", "T_ID", "N_ATACHMEN"}, 0);
      set({"N_TYPE"}, "0");
      set({"N_STATUS"}, true);
      set({"N_PRIVATE"}, false);
      break;
    case ProgramFile::Deliveries:
      set({"R_P_ID_1"}, me);
      set({"R_COU_ID", "C_ID", "R_P_ID_2", "RTASK_ID"}, 0);
      set({"R_TIMEDONE"}, "0015");
      set({"R_PRIORITY"}, "0");
      set({"R_DONE", "R_KEEP"}, false);
      break;
    case ProgramFile::Schedule:
      set({"S_USER_ID", "T_OWNER_ID"}, me);
      set({"T_TASKGRID", "M_ID", "T_REM_TIME"}, 0);
      set({"T_DURATODO"}, "0015");
      set({"T_REMINDFL", "T_PRIVE_FL", "T_TEMPL_FL", "T_RECUR_FL", "T_INSTANCE", "T_L_INSTAN",
           "T_NOTIFIED", "T_DONE_P"},
          false);
      break;
    // A row of the dial list gets no starting values.
    case ProgramFile::DialList:
      break;
  }
}

void StampImportedRecord(const AppContext& context, ProgramFile file, Table& table, bool doubtful) {
  // The dial list has no change stamp to fill.
  if (file == ProgramFile::DialList) return;
  const std::string prefix = TraitsOf(file).prefix;
  const bool marked = doubtful && (file == ProgramFile::Companies || file == ProgramFile::People);
  // The prefix completes the names: for companies the fields are C_L_CHANGE and C_D_CHANGE.
  Field &login = table[prefix + "L_CHANGE"], &date = table[prefix + "D_CHANGE"];
  // A login that came with the outside file stays, even when the record is doubtful.
  if (login.IsNull()) login.Set(marked ? QString("?") : context.User.CurrentLogin);
  if (date.IsNull()) date.Set(context.Today());
}

std::vector<ExchangeFieldEntry> ReadExchangeFields(AppContext& context, ProgramFile file) {
  // Takes the two ids out of a join's condition. From "join b on (a.X_ID = b.ID)" it captures
  // X_ID, the id in the program table, and ID, the one in the other table. The match is
  // case-sensitive and expects the condition in parentheses.
  const QRegularExpression join(R"(join[^(]*\([^.]*\.(\w+) *=[^.]*\.(\w+))");
  std::vector<ExchangeFieldEntry> entries;
  for (const ReportFieldEntry& described :
       ReadDescription(context.Folders.ReportsDir / TraitsOf(file).description,
                       context.CurrentLanguageCode(), kMostExchangeEntries)) {
    const QRegularExpressionMatch keys = join.match(described.FromItem);
    // The field name is all that follows the first dot of the expression. When there is no join,
    // both captures are empty, which marks the field as one of the table's own.
    entries.push_back({described.Title, ToStored(described.SelectExpr.section('.', 1)),
                       ToStored(keys.captured(1)), ToStored(keys.captured(2)),
                       LookupTableOf(context, described),
                       described.DisplayField == kNoLine ? "" : ToStored(described.DisplayField)});
  }
  return entries;
}

engine::FieldDef ReceivingField(const ExchangeFieldEntry& entry) {
  const Table table(entry.LookupTableName);
  // A value goes to the display field only when the entry has both a join and such a field;
  // otherwise FieldName itself receives it.
  const bool looked_up = !entry.JoinKeyField.empty() && !entry.DisplayField.empty();
  const Field& field = table[looked_up ? entry.DisplayField : entry.FieldName];
  return {field.Name(), field.Type(), static_cast<size_t>(field.Size()), field.Decimals()};
}

bool BackupExists(const AppContext& context, ProgramFile file) {
  const Path marker = BackupMarker(context, file);
  // Looks for the marker's copy alone and not for those of the other tables.
  return Exists(BackupFolderOf(marker.parent_path()) / marker.filename());
}

TableCopies BackupFiles(const AppContext& context, ProgramFile file) {
  const Path folder = BackupMarker(context, file).parent_path(), backup = BackupFolderOf(folder);
  TableCopies copies(TableCopies::Kind::Backup);
  // The schedule needs just its two tables. The other files are linked by ids, so all the tables
  // of the database are copied together, along with the RESOURCE folder.
  if (file == ProgramFile::Schedule) {
    for (const char* table : {"PTM.DBF", "PTM_GRP.DBF"}) copies.AddTable(folder / table, backup);
  } else {
    for (const Path& table : context.Database().Tables()) copies.AddTable(table, backup);
    copies.AddFolder(folder / "RESOURCE", backup / "RESOURCE");
  }
  return copies;
}

}  // namespace vantorel::exchange
