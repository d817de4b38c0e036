#include "schedule/duration_text.h"

#include "schedule/times.h"

namespace vantorel {
namespace {

constexpr int kDaysPerMonth = 30;
constexpr int kDaysPerYear = 365;
constexpr double kAlmostAnHour = 0.041;

}  // namespace

DurationText DurationText::Of(double days) {
  if (days <= 0 || days >= INT32_MAX) return {};
  if (days < kAlmostAnHour) return {qRound(days * kMinutesPerDay), Minutes};
  if (days < 1) return {qRound(days * 24), Hours};
  const int whole = qRound(days);
  if (whole < kDaysPerMonth) return {whole, Days};
  if (whole < 12 * kDaysPerMonth) return {whole / kDaysPerMonth, Months};
  return {std::max(1, whole / kDaysPerYear), Years};
}

double DurationText::InDays(AppContext& context) const {
  const auto below = [&](int limit, Msg refusal) {
    if (number >= limit) context.Refuse(refusal);
    return static_cast<double>(number);
  };
  switch (unit) {
    case Minutes:
      return below(60, Msg::TooManyMinutes) / kMinutesPerDay;
    case Hours:
      return below(24, Msg::TooManyHours) / 24;
    case Days:
      return below(kDaysPerMonth, Msg::TooManyDays);
    case Months:
      return below(12, Msg::TooManyMonths) * kDaysPerMonth;
    case Years:
      return static_cast<double>(number) * kDaysPerYear;
    case NoUnit:
      break;
  }
  return 0;
}

}  // namespace vantorel
