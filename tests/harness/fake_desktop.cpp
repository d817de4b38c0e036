#include "harness/fake_desktop.h"

#include <QTest>
#include <fstream>

namespace vantorel::test {
namespace {

void WriteScript(const Path& file, const std::string& body) {
  std::ofstream(file) << "#!/bin/sh\n" << body << "\n";
  permissions(file, std::filesystem::perms::owner_all);
}

}  // namespace

FakeDesktop::FakeDesktop() {
  const std::string note = R"(printf '%s\n' "$@" >> "${0%/*}/opened")";
  WriteScript(folder_ / "xdg-open", note);
  WriteScript(Viewer(), note);
  WriteScript(folder_ / "xdg-mime", R"(case "$2 $3" in
  filetype*.unknown) echo application/unknown ;;
  filetype*) echo text/plain ;;
  "default text/plain") echo viewer.desktop ;;
esac)");
  qputenv("PATH", QByteArray(folder_.Location().c_str()) + ':' + search_path_);
}

FakeDesktop::~FakeDesktop() { qputenv("PATH", search_path_); }

std::vector<Path> FakeDesktop::Opened(size_t expected) const {
  std::vector<Path> opened;
  std::ignore = QTest::qWaitFor([&] {
    opened.clear();
    std::ifstream notes(folder_ / "opened");
    for (std::string line; std::getline(notes, line);) opened.emplace_back(line);
    return opened.size() >= expected;
  });
  return opened;
}

}  // namespace vantorel::test
