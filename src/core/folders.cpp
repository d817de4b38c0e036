/*
 * Works out where things are: the server root from SETUP.DBF, the fixed folders below it, and the
 * six files of a named database. Paths are only put together here, not tested for existence.
 */
#include "core/folders.h"

#include "base/error.h"
#include "dataset/text.h"
#include "engine/record_stream.h"

namespace vantorel {

// Members are initialised in the order of their declaration, and later ones build on BaseDir and
// SystemDir, so those two must stay declared ahead of them.
ServerFolders::ServerFolders(const Path& base_dir)
    : BaseDir(Resolve(base_dir)),
      SharedDataDir(Resolve(BaseDir / "SDATA")),
      CommonDataDir(Resolve(BaseDir / "CDATA")),
      SystemDir(Resolve(BaseDir / "SYSTEM")),
      ResDir(Resolve(SystemDir / "RES")),
      ReportsDir(Resolve(SystemDir / "REPORTS")) {}

Path ReadServerRoot(const Path& program_dir) {
  const Path pointer = program_dir / "SETUP.DBF";
  engine::RecordReader reader(pointer);
  // An empty table gives a blank record, which ends in the same error as an empty SPATH.
  const std::string record = reader.Next().value_or(reader.Header().Fields().BlankRecord());
  const QString root = FromStored(ReadText(record, reader.Header().Fields().At("SPATH")));
  if (root.isEmpty()) throw Error(pointer.string() + " names no server root.");
  return Resolve(ToPath(root));
}

DatabaseFileSet::DatabaseFileSet(const Path& data_dir, const QString& name) {
  const auto table = [&](char prefix) {
    // The name "sales" with the prefix 'C' gives "CSALES.DBF".
    const std::string file = prefix + ToUpper(name).toStdString() + ".DBF";
    if (!IsPlainFileName(file)) throw Error("'" + name.toStdString() + "' is no database name.");
    return data_dir / file;
  };
  CounterFileName = table('$');
  CompaniesFileName = table('C');
  PeopleFileName = table('P');
  ContactsFileName = table('N');
  AttachFileName = table('1');
  CourrierFileName = table('R');
}

// Callers rely on this order: the counters come first, and the templates are paired with the new
// tables by position.
std::vector<Path> DatabaseFileSet::Tables() const {
  return {CounterFileName,  CompaniesFileName, PeopleFileName,
          ContactsFileName, AttachFileName,    CourrierFileName};
}

}  // namespace vantorel
