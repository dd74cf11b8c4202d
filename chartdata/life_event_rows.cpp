/*
 * Turns a stored life event into the grid's fifteen texts: GmtOfEvent moves its local clock time
 * to Greenwich, and EventRowTexts formats that date and hour beside the event's own fields.
 */
#include "chartdata/life_event_rows.h"

#include "chartwindow/text_tables.h"
#include "engine/day_numbers.h"
#include "platform/number_text.h"

namespace kelmora {

namespace {

using platform::TwoDigits;

const QString kDegreeSign = QString(QChar(0xB0));

}  // namespace

EventGmt GmtOfEvent(const LifeEvent& event) {
  EventGmt gmt;
  gmt.dayNumber = DayNumberOfMoment(event.time);
  // Example: 01:00 at zone 1 with summer hour 1 gives −1, which the roll makes 23 on the day
  // before.
  gmt.hour = event.time.hour - event.zone - event.summerTime;
  RollHourAcrossMidnight(gmt.hour, gmt.dayNumber);
  // The calendar date is taken after the roll, so it matches the rolled day number.
  DateOfDayNumber(gmt.dayNumber, gmt.year, gmt.month, gmt.day);
  return gmt;
}

std::array<QString, kEventColumns> EventRowTexts(const LifeEvent& event, int row, bool padded) {
  const EventGmt gmt = GmtOfEvent(event);
  QString house;
  // The range test keeps both label tables from being indexed outside houses 1..12, such as with
  // house 0.
  if (event.solarReturnHouse >= 1 && event.solarReturnHouse <= 12) {
    house =
        padded ? houseLabelsPadded[event.solarReturnHouse] : houseLabels[event.solarReturnHouse];
  }
  return {
      QString::number(row),
      event.name,
      event.houseAnalogies,
      QString::number(gmt.year) + u'.',
      TwoDigits(gmt.month) + u'.',
      TwoDigits(gmt.day),
      TwoDigits(gmt.hour) + u':',
      TwoDigits(event.time.minute) + u':',
      TwoDigits(event.time.second),
      event.place,
      QString::number(event.longitudeDegrees) + kDegreeSign,
      QString::number(event.longitudeMinutes) + u'\'',
      QString::number(event.latitudeDegrees) + kDegreeSign,
      QString::number(event.latitudeMinutes) + u'\'',
      house,
  };
}

}  // namespace kelmora
