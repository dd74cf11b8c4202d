#include "techniques/date_spins.h"

#include <algorithm>

#include "engine/day_numbers.h"
#include "platform/spin_edit.h"

namespace kelmora {

int HeldValue(const platform::SpinEdit& spin) {
  return std::clamp(spin.Value(), spin.MinValue(), spin.MaxValue());
}

DateNumbers ReadDateSpins(const DateSpins& spins) {
  return {HeldValue(*spins.year), HeldValue(*spins.month), HeldValue(*spins.day)};
}

void WrapDateSpins(const DateSpins& spins, DateWrap wrap) {
  if (wrap == DateWrap::kMonth) {
    int month = spins.month->Value();
    if (month == 13) {
      const int year = HeldValue(*spins.year);
      spins.year->SetValue(year == spins.year->MaxValue() ? year : year + 1);
      month = 1;
      spins.month->SetValue(month);
    }
    if (month == 0) {
      const int year = HeldValue(*spins.year);
      spins.year->SetValue(year == spins.year->MinValue() ? year : year - 1);
      spins.month->SetValue(12);
    }
  } else if (wrap == DateWrap::kDay) {
    int day = spins.day->Value();
    if (day == 32) {
      spins.month->SetValue(HeldValue(*spins.month) + 1);
      day = 1;
      spins.day->SetValue(day);
    }
    if (day == 0) {
      spins.month->SetValue(HeldValue(*spins.month) - 1);
      spins.day->SetValue(31);
    }
  }
}

int32_t NormaliseDate(DateNumbers& date) {
  const int32_t dayNumber = DayNumberOfDate(date.year, date.month, date.day);
  DateOfDayNumber(dayNumber, date.year, date.month, date.day);
  return dayNumber;
}

}  // namespace kelmora
