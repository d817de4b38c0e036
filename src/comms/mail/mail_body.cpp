#include "comms/mail/mail_body.h"

namespace vantorel {
namespace {

constexpr qsizetype kFirstChunkSize = 254;
constexpr QStringView kLineEnd = u"\r\n";

// Whole lines where one fits. A field drops the blanks at its end, so a cut line leaves them to the
// next chunk; only a chunk that is all blanks has them, and is known by being empty.
QString TakeChunk(QString& rest, qsizetype room) {
  QString chunk = rest.left(room);
  if (const qsizetype line_end = chunk.lastIndexOf(kLineEnd); line_end >= 0) {
    chunk.truncate(line_end + kLineEnd.size());
  } else if (chunk.count(' ') < chunk.size()) {
    while (chunk.endsWith(' ')) chunk.chop(1);
  }
  rest.remove(0, chunk.size());
  return chunk;
}

QString Restored(const QString& chunk, qsizetype room) {
  return chunk.isEmpty() ? QString(room, ' ') : chunk;
}

}  // namespace

RecordId BodyKey(RecordId mail) { return mail <= UINT16_MAX ? static_cast<int16_t>(mail) : mail; }

QString SaveMailBody(Table& chunks, const QString& body, RecordId mail) {
  QString rest = body + kLineEnd.toString();
  QString first = TakeChunk(rest, kFirstChunkSize);
  while (!rest.isEmpty()) {
    chunks.Add([&] {
      chunks["MD_ID"].Set(BodyKey(mail));
      chunks["MD_TEXT"].Set(TakeChunk(rest, chunks["MD_TEXT"].Size()));
    });
  }
  return first;
}

QString LoadMailBody(const QString& first_chunk, const Table& chunks, RecordId mail) {
  const std::vector<Record> further = chunks.Select("MD_ID", {BodyKey(mail)});
  QString body = further.empty() ? first_chunk : Restored(first_chunk, kFirstChunkSize);
  for (const Record& chunk : further)
    body += Restored(chunk["MD_TEXT"].AsString(), chunks["MD_TEXT"].Size());
  if (body.endsWith(kLineEnd)) body.chop(kLineEnd.size());
  return body;
}

void DeleteMailBody(Table& chunks, RecordId mail) { chunks.DeleteAll("MD_ID", {BodyKey(mail)}); }

}  // namespace vantorel
