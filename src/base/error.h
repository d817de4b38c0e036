#pragma once

#include <stdexcept>
#include <string>

namespace vantorel {

// What went wrong, for the few callers that act on it. Everybody else shows the text.
enum class Fault {
  Other,
  Missing,  // a file does not exist
  Damaged,  // a file's content makes no sense
  Locked,   // another user is editing the record
  InUse,    // another user has the table open, or holds it exclusively
  Gone,     // another user has deleted the record meanwhile
  // Slips in what the user has typed, which the windows word in his language.
  BadDate,
  BadTime,
  BadNumber,
  BadCharacter,
  MissingValue,
};

// The one exception type. Its text is UTF-8 and fit to be shown to the user.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text, Fault fault = Fault::Other, std::string subject = {})
      : std::runtime_error(text), fault_(fault), subject_(std::move(subject)) {}

  Fault Kind() const { return fault_; }
  // The text that could not be read, or the field that needs a value.
  const std::string& Subject() const { return subject_; }

 private:
  Fault fault_;
  std::string subject_;
};

// Ends an operation silently, because the user has been told or has asked for it. It is no
// std::exception, so that no handler of failures takes it for one.
struct Abort {};

}  // namespace vantorel
