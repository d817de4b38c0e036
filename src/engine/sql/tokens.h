#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantorel::engine::sql {

// Reads a query's text from the left. Each Take function moves on only when what it asks for comes
// next.
class Tokens {
 public:
  explicit Tokens(std::string_view text) : rest_(text) { Skip(0); }

  bool AtEnd() const { return rest_.empty(); }
  // A keyword in capitals, which matches in either case, or a sign.
  bool Take(std::string_view token);
  std::optional<std::string> TakeName();  // in capitals
  std::optional<std::string> TakeQuoted();
  std::optional<double> TakeNumber();

  void Expect(std::string_view token);
  [[noreturn]] void Missing(std::string_view what) const;

 private:
  std::string_view NextWord() const;
  void Skip(size_t length);

  std::string_view rest_;
};

}  // namespace vantorel::engine::sql
