// The verdict-change search with scripted verdicts: the worked examples with
// their sample counts, the two edges of the range and cancelling.
#include "techniques/verdict_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/day_numbers.h"

namespace kelmora {
namespace {

// Seconds on the scale of DayNumberOfDate: the day number times 86400 plus the clock time in
// seconds, the same sum the scripted verdict forms from its arguments, so spans and asked moments
// compare directly; 10:07:13 adds 36000 + 420 + 13 = 36433.
int64_t Count(ClockTime t) {
  const int32_t day = DayNumberOfDate(t.year, t.month, t.day);
  return int64_t{day} * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

// A verdict that is "0" inside the given spans of moments and "1" elsewhere,
// recording every moment asked.
struct ScriptedVerdict {
  struct Span {
    ClockTime from, to;  // both included
  };
  std::vector<Span> differ;
  // Every moment the search asks, in order, so its size is the number of calls and back() is the
  // last one asked.
  std::vector<int64_t> asked;

  // The lambda captures this, so the ScriptedVerdict must outlive the search; each call is
  // recorded before the spans are checked, and with no spans every answer is "1".
  VerdictAt Function() {
    return [this](int32_t day, int32_t hour, int32_t minute, int32_t second) {
      const int64_t at = int64_t{day} * 86400 + hour * 3600 + minute * 60 + second;
      asked.push_back(at);
      for (const Span& span : differ) {
        if (at >= Count(span.from) && at <= Count(span.to)) return std::string("0");
      }
      return std::string("1");
    };
  }
};

// The two moments the edge tests expect a search to stop on, each also the end of a differing span
// that reaches the edge.
constexpr ClockTime kFarFuture{2078, 12, 31, 23, 59, 59};
constexpr ClockTime kFarPast{1900, 1, 1, 1, 0, 0};

// Each case gives a start, where the verdict differs, the moment of change and the exact number of
// verdict calls; the blip case expects a differing stretch of 10:01:05–10:01:24 to go unreported,
// and the last three expect a day past its month, or a year outside 1900–2078, to move the start
// before searching.
TEST(VerdictSearchTest, WorkedExamples) {
  struct Case {
    const char* name;
    SearchDirection direction;
    ClockTime start;
    std::vector<ScriptedVerdict::Span> differ;
    ClockTime found;
    int64_t samples;
  };
  const Case cases[] = {
      {"forward",
       SearchDirection::kForward,
       {2001, 5, 6, 10, 0, 0},
       {{{2001, 5, 6, 10, 7, 13}, kFarFuture}},
       {2001, 5, 6, 10, 7, 13},
       30},
      {"backward",
       SearchDirection::kBackward,
       {2001, 5, 6, 10, 0, 0},
       {{kFarPast, {2001, 5, 6, 9, 52, 47}}},
       {2001, 5, 6, 9, 52, 47},
       30},
      {"over midnight",
       SearchDirection::kForward,
       {2001, 12, 31, 23, 59, 50},
       {{{2002, 1, 1, 0, 0, 5}, kFarFuture}},
       {2002, 1, 1, 0, 0, 5},
       18},
      {"first sample differs",
       SearchDirection::kForward,
       {2001, 5, 6, 10, 0, 0},
       {{{2001, 5, 6, 10, 0, 10}, kFarFuture}},
       {2001, 5, 6, 10, 0, 10},
       13},
      {"a short blip is passed over",
       SearchDirection::kForward,
       {2001, 5, 6, 10, 0, 0},
       {{{2001, 5, 6, 10, 1, 5}, {2001, 5, 6, 10, 1, 24}}, {{2001, 5, 6, 10, 5, 0}, kFarFuture}},
       {2001, 5, 6, 10, 5, 0},
       42},
      {"32 January starts on 1 February",
       SearchDirection::kForward,
       {2000, 1, 32, 10, 0, 0},
       {{{2000, 2, 1, 10, 7, 13}, kFarFuture}},
       {2000, 2, 1, 10, 7, 13},
       30},
      {"a start in 2100 begins on its day of 2078",
       SearchDirection::kBackward,
       {2100, 5, 6, 10, 0, 0},
       {{kFarPast, {2078, 5, 6, 9, 52, 47}}},
       {2078, 5, 6, 9, 52, 47},
       30},
      {"a start in 1850 begins on its day of 1900",
       SearchDirection::kForward,
       {1850, 5, 6, 10, 0, 0},
       {{{1900, 5, 6, 10, 7, 13}, kFarFuture}},
       {1900, 5, 6, 10, 7, 13},
       30},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ScriptedVerdict verdict{test.differ, {}};
    const SearchResult result =
        FindVerdictChange(test.direction, test.start, verdict.Function(), [] { return true; });
    EXPECT_EQ(result.end, SearchEnd::kFound);
    EXPECT_EQ(result.moment, test.found);
    EXPECT_EQ(result.samples, test.samples);
    // The search's own sample count must equal the calls the verdict actually received.
    EXPECT_EQ(static_cast<int64_t>(verdict.asked.size()), test.samples);
  }
}

// With no spans the verdict never changes, so each search runs to its edge, reports kTableEdge at
// the edge moment, asks the edge itself last and never asks outside kFarPast..kFarFuture; a start
// on the edge or beyond it costs exactly one sample.
TEST(VerdictSearchTest, StopsAtTheEdgesOfTheTable) {
  struct Case {
    SearchDirection direction;
    ClockTime start;
    ClockTime edge;
    int64_t samples;
  };
  const Case cases[] = {
      {SearchDirection::kForward, {2078, 12, 31, 23, 0, 0}, kFarFuture, 121},
      {SearchDirection::kBackward, {1900, 1, 1, 2, 0, 0}, kFarPast, 121},
      {SearchDirection::kForward, {2078, 12, 31, 23, 59, 59}, kFarFuture, 1},
      {SearchDirection::kBackward, {1900, 1, 1, 0, 30, 0}, kFarPast, 1},     // before the range
      {SearchDirection::kForward, {2078, 12, 32, 10, 0, 0}, kFarFuture, 1},  // after the range
  };
  for (const Case& test : cases) {
    ScriptedVerdict verdict;
    const SearchResult result =
        FindVerdictChange(test.direction, test.start, verdict.Function(), [] { return true; });
    EXPECT_EQ(result.end, SearchEnd::kTableEdge);
    EXPECT_EQ(result.moment, test.edge);
    EXPECT_EQ(result.samples, test.samples);
    ASSERT_FALSE(verdict.asked.empty());
    EXPECT_EQ(verdict.asked.back(), Count(test.edge));
    for (const int64_t at : verdict.asked) {
      EXPECT_GE(at, Count(kFarPast));
      EXPECT_LE(at, Count(kFarFuture));
    }
  }
}

// The change at 23:59:45 lies between the start 23:59:00 and the edge 23:59:59, and must still be
// reported as found.
TEST(VerdictSearchTest, ChangeOnTheLastSampleBeforeTheEdge) {
  // The change falls inside the short last step to the edge.
  ScriptedVerdict verdict{{{{2078, 12, 31, 23, 59, 45}, kFarFuture}}, {}};
  const SearchResult result =
      FindVerdictChange(SearchDirection::kForward, {2078, 12, 31, 23, 59, 0}, verdict.Function(),
                        [] { return true; });
  EXPECT_EQ(result.end, SearchEnd::kFound);
  EXPECT_EQ(result.moment, (ClockTime{2078, 12, 31, 23, 59, 45}));
}

// The poll answers true for its first n−1 calls and false on the nth; the search must stop there,
// with one sample per successful poll, so n = 1 asks nothing.
TEST(VerdictSearchTest, CancelledAtTheNthPoll) {
  for (const int n : {1, 2, 17}) {
    ScriptedVerdict verdict;
    int polls = 0;
    const SearchResult result = FindVerdictChange(SearchDirection::kForward, {2001, 5, 6, 10, 0, 0},
                                                  verdict.Function(), [&] { return ++polls < n; });
    EXPECT_EQ(result.end, SearchEnd::kCancelled);
    EXPECT_EQ(polls, n);
    EXPECT_EQ(result.samples, n - 1);
  }
}

}  // namespace
}  // namespace kelmora
