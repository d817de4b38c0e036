/*
 * Checks that dates, times and numbers are written and read back in the manner of the default
 * locale. That locale belongs to the whole process, so the tests set it before they format or
 * parse anything.
 */
#include "dataset/formats.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "base/error.h"
#include "files/temp_folder.h"

namespace vantorel::test {
namespace {

TEST(Formats, FollowTheLocaleWithAFourDigitYear) {
  const struct {
    const char *locale, *date, *time, *number;
  } cases[] = {{"en_US", "03/07/2026", "2:05 PM", "1234.5"},
               {"de_DE", "07.03.2026", "14:05", "1234,5"},
               {"C", "07/03/2026", "14:05", "1234.5"}};
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(c.locale));
    // The seventh of March shows the order: month first for en_US, day first for the others.
    EXPECT_EQ(FormatDate({2026, 3, 7}), c.date);
    EXPECT_EQ(ParseDate(c.date), QDate(2026, 3, 7));
    EXPECT_EQ(FormatTime({14, 5}), c.time);
    EXPECT_EQ(ParseTime(c.time), QTime(14, 5));
    EXPECT_EQ(FormatNumber(1234.5), c.number);
    EXPECT_EQ(ParseNumber(c.number), 1234.5);
  }
}

TEST(Formats, RefuseWhatCannotBeRead) {
  QLocale::setDefault(QLocale::c());
  for (const char* text : {"", "31/02/2026", "7/3", "soon"}) EXPECT_THROW(ParseDate(text), Error);
  for (const char* text : {"", "24:00", "13:00 PM", "9:60"}) EXPECT_THROW(ParseTime(text), Error);
  EXPECT_THROW(ParseNumber("1,5"), Error);
  // The lenient reading takes even a semicolon as the decimal sign, but falls back to its second
  // argument when something unreadable is left, as in "2.x".
  EXPECT_EQ(StrToFloatLenient("2;5", 1), 2.5);
  EXPECT_EQ(StrToFloatLenient("abc", 1), 1);
  EXPECT_EQ(StrToFloatLenient("2.x", 1), 1);
}

}  // namespace
}  // namespace vantorel::test
