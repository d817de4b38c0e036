/*
 * Turns calendar days into the running day number that a Date holds, and back, by way of the days
 * that std::chrono counts from 1970. Digits and the clock both go through FromCivil, which checks
 * the ranges; the getters go back through Civil.
 */
#include "base/date.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace vantorel {
namespace {

constexpr int kJulianDayOf1970 = 2440588;

std::chrono::year_month_day Civil(Date date) {
  return std::chrono::sys_days(std::chrono::days(date.julian_day - kJulianDayOf1970));
}

}  // namespace

std::optional<Date> Date::FromCivil(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  const auto civil = std::chrono::year(year) / month / day;
  // The ranges above let 30 February through; ok() knows the lengths of months and the leap years.
  if (!civil.ok()) return {};
  const auto days = std::chrono::sys_days(civil).time_since_epoch().count();
  return Date{static_cast<int32_t>(days + kJulianDayOf1970)};
}

std::optional<Date> Date::FromDigits(std::string_view yyyymmdd) {
  if (yyyymmdd.size() != 8) return {};
  int number = 0;
  for (const char digit : yyyymmdd) {
    if (digit < '0' || digit > '9') return {};
    number = number * 10 + (digit - '0');
  }
  // 20240229 splits into 2024, 2 and 29.
  return FromCivil(number / 10000, number / 100 % 100, number % 100);
}

Date Date::Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(Date{});
}

int Date::Year() const { return static_cast<int>(Civil(*this).year()); }
int Date::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).month())); }
int Date::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(*this).day())); }

std::string Date::Digits() const {
  std::string digits = std::to_string(Year() * 10000 + Month() * 100 + Day());
  // Early years give fewer digits: 4 September 476 makes 4760904 and gets one zero in front.
  return digits.insert(0, 8 - std::min<size_t>(8, digits.size()), '0');
}

}  // namespace vantorel
