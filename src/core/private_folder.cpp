#include "core/private_folder.h"

#include "base/replacement.h"

namespace vantorel {

void CreatePrivateFolder(const Path& system_dir, const Path& private_dir) {
  for (const char* folder : {"SAVE", "DOC", "RESOURCE", "BACKUP/RESOURCE"}) {
    CreateFolders(private_dir / folder);
  }
  // A user can work without the document, so an installation that lacks it is no failure.
  const Path document = "DOC/WORDPRO.DOC";
  if (Exists(system_dir / document) && !Exists(private_dir / document)) {
    CopyDataFile(system_dir / document, private_dir / document);
  }
}

}  // namespace vantorel
