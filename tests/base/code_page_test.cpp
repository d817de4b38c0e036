/*
 * Checks the CP1253 conversions against iconv, byte by byte and in both directions, then the
 * change to capitals and the texts that FromUtf8 refuses.
 */
#include "base/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include "base/error.h"

namespace vantorel::test {
namespace {

TEST(CodePageTest, EveryByteMeansWhatTheSystemLibrarySays) {
  const iconv_t converter = iconv_open("UTF-8", "CP1253");
  for (int code = 1; code < 256; ++code) {
    std::string byte(1, static_cast<char>(code)), utf8(4, '\0');
    char *in = byte.data(), *out = utf8.data();
    size_t in_left = 1, out_left = utf8.size();
    // A byte that iconv cannot convert has no character in the code page, so it must give the
    // replacement character and has no way back to test.
    if (iconv(converter, &in, &in_left, &out, &out_left) != 0) {
      EXPECT_EQ(cp1253::ToUnicode(byte[0]), u'\uFFFD') << code;
      continue;
    }
    // iconv lowers out_left by what it wrote: a two-byte letter leaves 2 of the 4, and the text
    // shrinks to 2.
    utf8.resize(utf8.size() - out_left);
    EXPECT_EQ(cp1253::ToUtf8(byte), utf8) << code;
    EXPECT_EQ(cp1253::FromUtf8(utf8), byte) << code;
  }
  iconv_close(converter);
}

TEST(CodePageTest, CapitalsLoseTheirAccentsAndForeignLettersAreRefused) {
  EXPECT_EQ(cp1253::ToUtf8(cp1253::Upper(cp1253::FromUtf8("Άννας ζωή, ok"))), "ΑΝΝΑΣ ΖΩΗ, OK");
  for (const char* text : {"Müller", "\uFFFD", "😀", "cut \xCE"}) {
    EXPECT_THROW(cp1253::FromUtf8(text), Error) << text;
  }
}

}  // namespace
}  // namespace vantorel::test
