#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>

#include "base/file.h"
#include "dataset/text.h"
#include "harness/window_fixture.h"

namespace vantorel::test {
namespace {

// A box's text comes from the messages, in the user's language. One written into the code would be
// English in every language, so the sources are searched for boxes given a literal text. Only the
// fallback for a box outside any window, where no language is known, may have one.
TEST(LiteralTexts, NoBoxIsGivenATextWrittenInTheCode) {
  StartApplication();
  const QString sources = QCoreApplication::applicationDirPath() + "/../../src/";
  ASSERT_TRUE(QFileInfo::exists(sources + "controls/message_box.cpp")) << sources.toStdString();
  const QRegularExpression literal_box(R"(MessageKind::\w+\s*,\s*")");
  QStringList found;
  for (QDirIterator file(sources, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
       file.hasNext();) {
    const QString path = file.next();
    const QString text = QString::fromStdString(ReadWholeFile(ToPath(path)));
    for (auto match = literal_box.globalMatch(text); match.hasNext();) {
      const qsizetype at = match.next().capturedStart();
      found << QString("%1:%2").arg(path.mid(sources.size())).arg(text.left(at).count('\n') + 1);
    }
  }
  EXPECT_EQ(found.size(), 1) << found.join(", ").toStdString();
  EXPECT_TRUE(found.value(0).startsWith("controls/message_box.cpp:"))
      << found.join(", ").toStdString();
}

}  // namespace
}  // namespace vantorel::test
