#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantorel {

// A day of the Gregorian calendar, as table files know it.
struct Date {
  int32_t julian_day = 0;

  // Nothing when there is no such day in the years 1 to 9999.
  static std::optional<Date> FromCivil(int year, int month, int day);
  static std::optional<Date> FromDigits(std::string_view yyyymmdd);
  static Date Today();

  int Year() const;
  int Month() const;
  int Day() const;
  std::string Digits() const;  // YYYYMMDD

  auto operator<=>(const Date&) const = default;
};

}  // namespace vantorel
