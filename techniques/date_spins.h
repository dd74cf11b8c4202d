#pragma once
// The three date spins of the direction and return dialogs: year, month 0..13
// and day 0..32, where month 13 and 0 and day 32 and 0 step into the
// neighbouring month or year. The rules are the same in both dialogs.

#include "chartwindow/clock_text.h"

namespace kelmora {

namespace platform {
class SpinEdit;
}

struct DateSpins {
  platform::SpinEdit* year = nullptr;
  platform::SpinEdit* month = nullptr;
  platform::SpinEdit* day = nullptr;
};

enum class DateWrap { kNone, kMonth, kDay };

// The spin's value held to its bounds (a text that is no whole number reads
// as the minimum).
int HeldValue(const platform::SpinEdit& spin);

// The three spins' held values.
DateNumbers ReadDateSpins(const DateSpins& spins);

// The month or day spin's wrap, on the values as typed:
// - month 13: the year one more (kept at the year spin's maximum), month 1;
//   then month 0: the year one less (kept at its minimum), month 12;
// - day 32: the month one more, day 1; then day 0: the month one less,
//   day 31 (whatever that month's length); the month spin's own wrap carries
//   a 13 or a 0 into the year.
// Each write that changes a spin's text runs that spin's change handler at
// once, before the next write; a write that leaves the text runs nothing.
void WrapDateSpins(const DateSpins& spins, DateWrap wrap);

// The program's date normaliser: clamps to the table's years, months 1..12
// and days 1..32 and rolls a day past the month's end into the next month.
// Gives the day number.
int32_t NormaliseDate(DateNumbers& date);

}  // namespace kelmora
