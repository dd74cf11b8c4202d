#include "techniques/verdict_search.h"

#include "engine/day_numbers.h"

namespace kelmora {
namespace {

constexpr int32_t kSecondsPerDay = 86400;
constexpr int32_t kCoarseStep = 30;
constexpr int32_t kFineStep = 1;

// A zone moment as its day number and the second of its day.
struct Moment {
  int32_t day = 0;
  int32_t second = 0;

  int64_t Count() const { return int64_t{day} * kSecondsPerDay + second; }
  static Moment FromCount(int64_t count) {
    return {static_cast<int32_t>(count / kSecondsPerDay),
            static_cast<int32_t>(count % kSecondsPerDay)};
  }
  static Moment Of(ClockTime time) {
    const int32_t day = DayNumberOfDate(time.year, time.month, time.day);
    const int64_t count =
        int64_t{day} * kSecondsPerDay + time.hour * 3600 + time.minute * 60 + time.second;
    return FromCount(count);
  }
  ClockTime Time() const {
    ClockTime time;
    DateOfDayNumber(day, time.year, time.month, time.day);
    time.hour = second / 3600;
    time.minute = second / 60 % 60;
    time.second = second % 60;
    return time;
  }
};

}  // namespace

SearchResult FindVerdictChange(SearchDirection direction, const ClockTime& start,
                               const VerdictAt& verdictAt, const std::function<bool()>& keepGoing) {
  const int64_t first = Moment::Of(kSearchRangeStart).Count();
  const int64_t last = Moment::Of(kSearchRangeEnd).Count();
  const int64_t sign = direction == SearchDirection::kForward ? 1 : -1;

  SearchResult result;
  int64_t at = Moment::Of(start).Count();
  if (at < first) at = first;
  if (at > last) at = last;

  std::string searchStartState;  // the verdict at the start moment
  int64_t previous = at;         // the last sample that showed the start verdict
  int32_t searchStepSeconds = kCoarseStep;
  while (true) {
    if (keepGoing && !keepGoing()) {
      result.end = SearchEnd::kCancelled;
      return result;
    }
    const Moment moment = Moment::FromCount(at);
    const ClockTime time = moment.Time();
    const std::string verdict = verdictAt(moment.day, time.hour, time.minute, time.second);
    if (result.samples++ == 0) searchStartState = verdict;

    if (verdict != searchStartState) {
      // Done at the first second whose verdict differs.
      const bool searchDone = searchStepSeconds == kFineStep;
      if (searchDone) {
        result.end = SearchEnd::kFound;
        result.moment = time;
        return result;
      }
      // Back to the sample before, which is examined again, then second by
      // second: the change lies after it and no later than here.
      searchStepSeconds = kFineStep;
      at = previous;
      continue;
    }
    previous = at;
    // The next sample, held to the range: a step across an edge samples the
    // edge itself, and a search already standing there has reached the end.
    int64_t next = at + sign * searchStepSeconds;
    if (next < first) next = first;
    if (next > last) next = last;
    if (next == at) {
      result.end = SearchEnd::kTableEdge;
      result.moment = time;
      return result;
    }
    at = next;
  }
}

}  // namespace kelmora
