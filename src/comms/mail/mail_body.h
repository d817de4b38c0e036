#pragma once

#include "dataset/table.h"

// A mail's body lies in chunks: the first in the copy's M_MESSAGE, the others in MAILDBT.DBF, in
// the order in which they were added. Lines end in carriage return and line feed.
namespace vantorel {

// What a copy's chunks are filed under. Ids up to 65535 have always been kept as 16-bit numbers.
RecordId BodyKey(RecordId mail);

// Adds the further chunks to the table, and returns the first.
QString SaveMailBody(Table& chunks, const QString& body, RecordId mail);
// The body exactly as it was saved.
QString LoadMailBody(const QString& first_chunk, const Table& chunks, RecordId mail);
void DeleteMailBody(Table& chunks, RecordId mail);

}  // namespace vantorel
