#pragma once

#include "base/paths.h"
#include "contacts/party.h"

namespace vantorel {

// Writes the MergeDataFile WORDPRO.TXT into the folder: a line of names and a line of values, from
// which a word processor addresses a letter.
void WriteMergeDataFile(const Path& doc_dir, const Party& party, bool with_title);

}  // namespace vantorel
