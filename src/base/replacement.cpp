#include "base/replacement.h"

#include <random>

#include "base/error.h"

namespace vantorel {
namespace {

File CreateDraft(const Path& target) {
  try {
    return {target.string() + "." + std::to_string(std::random_device{}()) + ".TMP",
            File::Mode::Create};
  } catch (const Error& error) {
    const std::string_view text = error.what();
    throw Error("Cannot write " + target.string() + std::string(text.substr(text.rfind(':'))),
                error.Kind());
  }
}

// A failure of the draft is told as one of its target, the file that the user knows.
template <typename Work>
void OnDraftOf(const Path& target, const File& draft, Work work) {
  try {
    work();
  } catch (const Error& error) {
    std::string text = error.what();
    const std::string name = draft.Location().string();
    if (const size_t at = text.find(name); at != std::string::npos)
      text.replace(at, name.size(), target.string());
    throw Error(text, error.Kind(), error.Subject());
  }
}

}  // namespace

Replacement::Replacement(const Path& target)
    : target_(Resolve(target)), draft_(CreateDraft(target_)) {
  draft_.TakeAccessOf(target_);
}

Replacement::~Replacement() {
  std::error_code ignored;
  std::filesystem::remove(draft_.Location(), ignored);
}

void Replacement::Append(std::string_view bytes) {
  OnDraftOf(target_, draft_, [&] { draft_.Write(size_, bytes); });
  size_ += bytes.size();
  flushed_ = false;
}

void Replacement::Write(uint64_t offset, std::string_view bytes) {
  OnDraftOf(target_, draft_, [&] { draft_.Write(offset, bytes); });
  flushed_ = false;
}

void Replacement::AppendFile(const Path& source) {
  constexpr size_t kChunk = 1 << 20;
  const File file(Resolve(source), File::Mode::Read);
  const uint64_t size = file.Size();
  for (uint64_t done = 0; done < size; done += kChunk) {
    Append(file.Read(done, std::min<uint64_t>(kChunk, size - done)));
  }
}

void Replacement::Flush() {
  if (!flushed_) OnDraftOf(target_, draft_, [this] { draft_.Sync(); });
  flushed_ = true;
}

void Replacement::Commit() {
  Flush();
  MoveFile(draft_.Location(), target_);
}

void ReplaceFile(const Path& target, std::string_view content) {
  Replacement replacement(target);
  replacement.Append(content);
  replacement.Commit();
}

void CopyDataFile(const Path& source, const Path& destination) {
  Replacement replacement(destination);
  replacement.AppendFile(source);
  replacement.Commit();
}

}  // namespace vantorel
