/*
 * Cuts tokens off the front of a query as the parser asks for them. Skip() also drops the blanks
 * behind a token, so rest_ is either empty or starts with the next one. Words are not sorted into
 * keywords and names; that depends on which method is called.
 */
#include "engine/sql/tokens.h"

#include <charconv>

#include "base/error.h"
#include "base/text.h"

namespace vantorel::engine::sql {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

}  // namespace

bool Tokens::Take(std::string_view token) {
  const bool next =
      IsLetter(token.front()) ? SameText(NextWord(), token) : rest_.starts_with(token);
  if (next) Skip(token.size());
  return next;
}

std::optional<std::string> Tokens::TakeName() {
  const std::string_view word = NextWord();
  if (word.empty() || IsDigit(word.front())) return {};
  Skip(word.size());
  return cp1253::Upper(word);
}

std::optional<std::string> Tokens::TakeQuoted() {
  if (!rest_.starts_with('"') && !rest_.starts_with('\'')) return {};
  const char quote = rest_.front();
  std::string text;
  for (size_t at = 1; at < rest_.size(); ++at) {
    // At a doubled quote, at has moved to the second one, which is added once: 'it''s' gives it's.
    if (rest_[at] == quote && (++at == rest_.size() || rest_[at] != quote)) {
      Skip(at);
      return text;
    }
    text += rest_[at];
  }
  Missing("a closing quote");
}

std::optional<double> Tokens::TakeNumber() {
  const size_t sign = rest_.starts_with('-') ? 1 : 0;
  if (rest_.size() <= sign || !IsDigit(rest_[sign])) return {};
  double number = 0;
  const auto [end, failure] =
      std::from_chars(rest_.data(), rest_.data() + rest_.size(), number, std::chars_format::fixed);
  // A digit is known to be there, so only a number out of range fails. An exponent is not read:
  // 1e5 gives 1 and leaves e5.
  if (failure != std::errc()) Missing("a smaller number");
  Skip(end - rest_.data());
  return number;
}

void Tokens::Expect(std::string_view token) {
  if (!Take(token)) Missing(token);
}

void Tokens::Missing(std::string_view what) const {
  constexpr size_t kShown = 40;
  const std::string_view here = rest_.substr(0, std::min(rest_.find('\n'), kShown));
  throw Error("The query needs " + std::string(what) +
              (AtEnd() ? " at its end." : " at: " + std::string(here)));
}

std::string_view Tokens::NextWord() const {
  size_t length = 0;
  while (length < rest_.size() && (IsLetter(rest_[length]) || IsDigit(rest_[length]))) ++length;
  return rest_.substr(0, length);
}

void Tokens::Skip(size_t length) {
  // With nothing but blanks left the search gives npos, which min turns into the whole length.
  rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n", length), rest_.size()));
}

}  // namespace vantorel::engine::sql
