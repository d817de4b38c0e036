#include "files/temp_folder.h"

#include <QDate>

#include "base/error.h"
#include "dataset/text.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
void PrintTo(const QDate& date, std::ostream* out) { PrintTo(date.toString(Qt::ISODate), out); }

namespace vantorel::test {

TempFolder::TempFolder() : path_(ToPath(folder_.path())) {
  if (!folder_.isValid()) throw Error(folder_.errorString().toStdString());
}

}  // namespace vantorel::test
