/*
 * Turns the statements of the message and form sources into rows of the translation table.
 * ParseTranslations hands each statement to one Translations object, which splits it at "::",
 * checks its names and texts against the field widths and appends a row per language. Since
 * messages and forms share that object, its check for duplicates spans all the sources. The first
 * bad statement throws, so a caller gets either the rows of every source or none.
 */
#include "setup/translation_source.h"

#include <array>
#include <set>
#include <span>

#include "base/code_page.h"
#include "base/error.h"

namespace vantorel::setup {
namespace {

// The widths of the translation table's fields.
constexpr size_t kLongestForm = 20;
constexpr size_t kLongestObject = 50;
constexpr size_t kLongestText = 254;

// Add takes texts[i] for kLanguages[i] unchecked, so both callers count their pieces first: 4 less
// the number, or 5 less object and kind, leaves three.
constexpr std::array kLanguages = {"US", "GR", "D"};  // in the order of a line's texts
constexpr std::array kKinds = {"caption", "title", "items", "hint", "lines", "tabs"};  // from 1
constexpr int kMessageCode = 4;

void CheckLength(const std::string& what, const std::string& text, size_t longest) {
  if (text.empty()) throw Error(what + " is empty.");
  // The code page has one byte to a character, so size() counts characters; in UTF-8 a Greek text
  // would measure about double.
  if (text.size() > longest) {
    throw Error(what + " is longer than " + std::to_string(longest) + " characters.");
  }
}

int CodeOfKind(const std::string& kind) {
  const auto found = std::ranges::find(kKinds, kind);
  if (found == kKinds.end()) {
    throw Error("The kind must be caption, title, items, hint, lines or tabs.");
  }
  // Codes count from 1: "items", at index 2, gives 3. Reordering kKinds would change the codes of
  // the rows.
  return static_cast<int>(found - kKinds.begin()) + 1;
}

class Translations {
 public:
  void AddMessage(std::string_view line) {
    const std::vector<std::string> pieces = Split(line, "::");
    if (pieces.size() != 4) throw Error("Expected: number :: English :: Greek :: German");
    const std::string number = std::to_string(PositiveNumber(pieces[0]));
    // Add comes first because it checks pieces[1], which the extra row then reuses. A message thus
    // yields four rows.
    Add("Messages", number, kMessageCode, std::span(pieces).subspan(1));
    // The program has no wording of its own for messages, so the built-in language needs a row too.
    rows_.push_back({"00", "Messages", number, kMessageCode, pieces[1]});
  }

  void AddFormText(const std::string& form, std::string_view line) {
    const std::vector<std::string> pieces = Split(line, "::");
    if (pieces.size() != 5) throw Error("Expected: Object :: kind :: English :: Greek :: German");
    Add(form, pieces[0], CodeOfKind(pieces[1]), std::span(pieces).subspan(2));
  }

  std::vector<Translation> Take() { return std::move(rows_); }

 private:
  void Add(const std::string& form, const std::string& object, int code,
           std::span<const std::string> texts) {
    CheckLength("The form's name", form, kLongestForm);
    CheckLength("The object's name", object, kLongestObject);
    // A form matches its components to rows without regard to case.
    if (!keys_.emplace(form, cp1253::Upper(object), code).second) {
      throw Error(cp1253::ToUtf8(object) + " already has such a text.");
    }
    for (size_t i = 0; i < kLanguages.size(); ++i) {
      CheckLength("A text", texts[i], kLongestText);
      rows_.push_back({kLanguages[i], form, object, code, texts[i]});
    }
  }

  std::vector<Translation> rows_;
  std::set<std::tuple<std::string, std::string, int>> keys_;
};

}  // namespace

std::vector<Translation> ParseTranslations(const std::vector<Source>& messages,
                                           const std::vector<Source>& forms) {
  Translations translations;
  for (const Source& source : messages) {
    ForEachStatement(source, [&](std::string_view line) { translations.AddMessage(line); });
  }
  for (const Source& source : forms) {
    // The stem, without folder and extension, is the form's name. Its length is checked with each
    // statement.
    const std::string form = source.name.stem().string();
    ForEachStatement(source, [&](std::string_view line) { translations.AddFormText(form, line); });
  }
  return translations.Take();
}

}  // namespace vantorel::setup
