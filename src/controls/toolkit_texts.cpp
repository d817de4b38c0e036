/*
 * Puts the toolkit's own dialogs into the user's language through translators installed in the
 * application. SpeakToolkitIn takes them all out and installs those of the chosen language. The
 * catalogues are filled from a built-in text once, on first use, and then kept.
 */
#include "controls/toolkit_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace vantorel {
namespace {

// Language indexes, not columns of the catalogue: Greek is language 1 and column 2.
constexpr int kGreek = 1;
constexpr int kGerman = 3;

// One language's column of the lines "Context :: English :: Greek :: German" of the catalogue
// that is built into the program.
class Catalogue : public QTranslator {
 public:
  explicit Catalogue(int column) {
    QFile file(":/program/toolkit/dialogs.txt");
    if (!file.open(QIODevice::ReadOnly)) return;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      if (line.startsWith('#')) continue;
      const QStringList parts = line.split(" :: ");
      if (parts.size() <= column) continue;
      const auto unescaped = [](const QString& text) {
        // Trimmed first, so that a blank written as \s at either end survives.
        return text.trimmed().replace("\\n", "\n").replace("\\s", " ");
      };
      texts_.insert(Key(parts[0].trimmed(), unescaped(parts[1])), unescaped(parts[column]));
    }
  }

  // Nothing is loaded into the base class, which would call itself empty, and Qt announces no
  // change of language for an empty translator.
  bool isEmpty() const override { return texts_.isEmpty(); }

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    // A missing text comes back null, which makes Qt ask the next translator and in the end use
    // the English.
    return texts_.value(Key(QString::fromLatin1(context), QString::fromUtf8(source)));
  }

 private:
  static QString Key(const QString& context, const QString& source) {
    return context + QChar(0x1f) + source;
  }

  QHash<QString, QString> texts_;
};

QTranslator& GermanOfTheToolkit() {
  static QTranslator german;
  static const bool loaded [[maybe_unused]] =
      german.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return german;
}

}  // namespace

void SpeakToolkitIn(int language_index) {
  static Catalogue greek(2);
  static Catalogue german(3);
  for (QTranslator* each :
       std::initializer_list<QTranslator*>{&greek, &german, &GermanOfTheToolkit()})
    QCoreApplication::removeTranslator(each);
  if (language_index == kGreek) QCoreApplication::installTranslator(&greek);
  if (language_index == kGerman) {
    QCoreApplication::installTranslator(&GermanOfTheToolkit());
    QCoreApplication::installTranslator(&german);  // the one installed last is asked first
  }
}

QString TranslatedFileTypes::type(const QFileInfo& info) const {
  const char* context = "QAbstractFileIconProvider";
  // Asked first, or a folder named "photos.old" would be an "old File".
  if (info.isDir()) return QCoreApplication::translate(context, "Folder");
  if (info.suffix().isEmpty()) return QCoreApplication::translate(context, "File");
  return QCoreApplication::translate(context, "%1 File").arg(info.suffix());
}

}  // namespace vantorel
