/*
 * Lays out a new server root or joins an existing one, and then writes the pointer table into the
 * program folder. Install checks the folders and fills in the pointer's row before it touches the
 * disk. LayOutRoot completes the administrator's record in the TableSet, has the whole tree
 * written into a DraftRoot and publishes it. In a root that exists, the one possible change is the
 * field S_PWHASH added to the user table.
 */
#include "setup/installation.h"

#include "base/code_page.h"
#include "base/error.h"
#include "base/replacement.h"
#include "core/password.h"
#include "core/private_folder.h"
#include "engine/table_file.h"
#include "engine/table_services.h"
#include "setup/draft_root.h"
#include "setup/pictures.h"
#include "setup/table_set.h"

namespace vantorel {
namespace {

using setup::Place;
using setup::TableSet;
using setup::TableSource;

constexpr const char* kUserTable = "CDATA/SETUP.DBF";
constexpr const char* kAdminFolder = "USERS/ADMIN";

// No password matches this. An empty field would not do: it stands for the password in S_PASSWD.
constexpr const char* kNoPassword = "!";

// The conversion's own Error is replaced by one that says which input was at fault, named by
// `what`.
std::string InCodePage(const std::string& utf8, const std::string& what) {
  try {
    return cp1253::FromUtf8(utf8);
  } catch (const Error&) {
    throw Error(what + " has a character that cannot be stored. Use Latin letters without " +
                "accents, or Greek ones.");
  }
}

void WritePath(std::string& record, const engine::FieldDef& field, const Path& path) {
  const std::string text = InCodePage(path.string(), "The path " + path.string());
  // The length is taken after the conversion, since the field's width counts bytes of the code
  // page: a Greek letter has two bytes in UTF-8 but one here.
  if (text.size() > field.width) {
    throw Error("The path " + path.string() + " is too long: it has " +
                std::to_string(text.size()) + " characters, and the field " + field.name +
                " holds " + std::to_string(field.width) + ".");
  }
  engine::WriteValue(record, field, text);
}

std::string StoredPassword(const QString& password) {
  if (password.isEmpty()) return kNoPassword;
  // Capitals are made in the code page, and the result goes back to UTF-8 for hashing, so "Secret"
  // is hashed as "SECRET".
  const std::string capitals = cp1253::Upper(InCodePage(password.toStdString(), "The password"));
  return HashPassword(QString::fromStdString(cp1253::ToUtf8(capitals)));
}

void WriteSystemFolder(TableSet& tables, const Path& system) {
  tables.WriteTemplates(Place::Database, system / "DATA");
  tables.WriteTemplates(Place::Lists, system / "DATA/RESOURCE");
  tables.WriteTemplates(Place::Common, system / "COMMON");
  // The templates of both places share one folder, so a table name may occur in just one of the
  // two, or the second file would take the place of the first.
  tables.WriteTemplates(Place::Private, system / "COMMON");

  for (const char* folder : {"DOC", "RES", "REPORTS"}) CreateFolders(system / folder);
  ReplaceFile(system / "DOC/WORDPRO.DOC", AsStoredText(setup::ReadSource("wordpro.rtf")));
  ReplaceFile(system / "RES/months.res", AsStoredText(setup::ReadSource("months.res")));
  setup::WritePictures(system / "RES");
  for (const setup::Source& report : setup::ReadSources("reports")) {
    ReplaceFile(system / "REPORTS" / report.name.filename(), AsStoredText(report));
  }
}

// Serves the shared folder and the administrator's own alike. The database name goes into the file
// names of the Place::Database tables; the lists keep their plain names.
void WriteDataFolder(TableSet& tables, const Path& folder, std::string_view database) {
  tables.WriteLiveTables(Place::Database, folder, std::string(database));
  tables.WriteLiveTables(Place::Lists, folder / "RESOURCE");
  CreateFolders(folder / "BACKUP/RESOURCE");
}

void LayOutRoot(TableSet& tables, const Path& root, const QString& admin_password) {
  TableSource& users = tables.Find(Place::Common, "SETUP");
  // This refers to the row inside the TableSet, so what is written to it here comes out in the
  // live user table below. The table needs at least one starting row.
  std::string& admin = users.starting_records.front();
  // The record gets the path under the final root, not the one in the draft, which is gone after
  // publishing.
  WritePath(admin, users.schema.At("S_PPATH"), root / kAdminFolder);
  engine::WriteValue(admin, users.schema.At("S_PWHASH"), StoredPassword(admin_password));

  // The administrator's path and password have been converted by now, so one that cannot be stored
  // fails before any folder is created.
  CreateFolders(root);
  setup::DraftRoot draft(root);
  const Path& top = draft.Folder();
  WriteSystemFolder(tables, top / "SYSTEM");
  WriteDataFolder(tables, top / "SDATA", ReadText(admin, users.schema.At("S_DB_SDATA")));
  WriteDataFolder(tables, top / kAdminFolder, ReadText(admin, users.schema.At("S_DB_PDATA")));
  CreatePrivateFolder(top / "SYSTEM", top / kAdminFolder);
  tables.WriteLiveTables(Place::Common, top / "CDATA");
  CreateFolders(top / "CDATA/BACKUP");
  // An exception before this point leaves through the destructor of `draft`, which removes the
  // half-written tree.
  draft.Publish();
}

bool HasField(const Path& table, std::string_view name) {
  return engine::RecordReader(Resolve(table)).Header().Fields().Find(name) != nullptr;
}

// Every record, deleted ones too, and every tag stays as it is.
void AppendField(const Path& table, const engine::FieldDef& field) {
  engine::Session session;
  const engine::ExclusiveUse hold = session.HoldExclusively(table);
  const auto file = session.Open(table);
  const engine::TableFile::Latch latch(*file, engine::TableFile::Need::Writing);
  if (file->Fields().Find(field.name)) return;  // another workstation has just added it

  std::vector<engine::FieldDef> fields = file->Fields().Fields();
  fields.push_back(field);
  std::vector<std::string> records;
  file->ReadAll([&](std::string_view record) {
    // Each record grows by blanks as wide as the new field, which is why the field goes to the end
    // of the list: a record of 100 bytes and a field of 60 make 160, and the older fields keep
    // their offsets.
    records.emplace_back(record.substr(0, file->Fields().RecordSize())).append(field.width, ' ');
  });
  const auto tags = file->HasIndex() ? file->Index().Definitions() : std::vector<engine::TagDef>();
  engine::CreateTable(session, table, engine::Schema(fields), tags, records);
}

// The pointer has the name of the user table and of its template, and must never replace either.
void CheckProgramFolder(const Path& program_dir, const Path& root) {
  const Path pointer = program_dir / "SETUP.DBF";
  // An existing SETUP.DBF counts as a pointer when it has the field SPATH. Without one, the two
  // folders in which the root keeps its own SETUP.DBF are refused by name; the comparison relies
  // on both paths having gone through FullPath.
  if (Exists(pointer) ? !HasField(pointer, "SPATH")
                      : program_dir == root / "CDATA" || program_dir == root / "SYSTEM/COMMON") {
    throw Error(program_dir.string() +
                " cannot be the program folder: its SETUP.DBF is another table.");
  }
}

// Absolute, without dots, and without a separator at its end.
Path FullPath(const Path& folder) {
  if (folder.empty()) throw Error("The name of a folder is empty.");
  // The empty last part ensures a separator at the end, and parent_path then takes it off:
  // "/srv/a/../office" becomes "/srv/a/../office/", then "/srv/office/", then "/srv/office".
  return Resolve((std::filesystem::absolute(folder) / "").lexically_normal().parent_path());
}

}  // namespace

bool IsInstalled(const Path& root) { return Exists(root / kUserTable); }

void Install(const InstallationOptions& options) {
  const Path root = FullPath(options.root);
  const Path program_dir = FullPath(options.program_dir);
  CheckProgramFolder(program_dir, root);

  TableSet tables;
  TableSource& pointer = tables.Find(Place::Program, "SETUP");
  // The pointer's row is filled in before the root is laid out, so a path too long for SPATH stops
  // the set-up early. The empty last part makes the stored path end in a separator.
  WritePath(pointer.starting_records.emplace_back(pointer.schema.BlankRecord()),
            pointer.schema.At("SPATH"), root / "");

  if (!IsInstalled(root)) {
    LayOutRoot(tables, root, options.admin_password);
  } else if (!HasField(root / kUserTable, "S_PWHASH")) {
    // The new field is blank in the records that exist, so for those users the password in
    // S_PASSWD still counts.
    AppendField(root / kUserTable, tables.Find(Place::Common, "SETUP").schema.At("S_PWHASH"));
  }
  // The pointer comes last, so that the program folder does not point to a root whose layout
  // failed.
  tables.WriteLiveTables(Place::Program, program_dir);
}

}  // namespace vantorel
