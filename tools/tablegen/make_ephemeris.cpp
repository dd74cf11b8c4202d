// Writes the built-in daily ephemeris, tables/data/ephemeris.bin: 65,536
// records of 72 bytes, little-endian, 1900-01-01 .. 2079-06-06 at 0h UT.
//
//   make_ephemeris <output file> [workers]
//
// The days are shared among worker processes (libnova's theories keep their
// last result in static storage, so threads would race on it); the letters
// are then derived from the complete longitude series.

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "tools/tablegen/ephemeris.h"

using namespace kelmora;
using namespace kelmora::tablegen;

namespace {

// Signed step between two longitudes in arc-seconds, taken the short way round the 1296000-second
// circle, so the result lies in (−648000, 648000]; e.g. from 1295940 to 60 the raw −1295880
// becomes +120.
int32_t ShortStep(int32_t from, int32_t to) {
  int32_t d = to - from;
  if (d > 648000) d -= 1296000;
  if (d <= -648000) d += 1296000;
  return d;
}

// Every letter must agree with the step to the next day.
bool LettersHold(const std::vector<EphemerisDay>& records) {
  bool ok = true;
  for (size_t k = 0; k + 1 < records.size(); ++k)
    for (int planet = 1; planet <= 8; ++planet) {
      const int32_t d =
          ShortStep(records[k].longitudes[planet + 2], records[k + 1].longitudes[planet + 2]);
      const char letter = records[k].motion[planet];
      // D allows a step of zero or more, R zero or less, S exactly zero; any other letter fails.
      const bool holds = letter == 'D' ? d >= 0 : letter == 'R' ? d <= 0 : letter == 'S' && d == 0;
      if (!holds) {
        std::fprintf(stderr, "letter %c of planet %d on %d-%02d-%02d contradicts a step of %d\n",
                     letter, planet, records[k].year, records[k].month, records[k].day, d);
        ok = false;
      }
    }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output file> [workers]\n", argv[0]);
    return 2;
  }
  // A non-numeric or non-positive worker count gives at least one worker.
  const int workers = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const auto start = std::chrono::steady_clock::now();

  const size_t bytes = sizeof(EphemerisDay) * kRecordCount;
  // A shared anonymous mapping lets the parent see the records its forked children write.
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    std::perror("mmap");
    return 1;
  }
  auto* days = static_cast<EphemerisDay*>(shared);

  std::vector<pid_t> children;
  for (int w = 0; w < workers; ++w) {
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("fork");
      return 1;
    }
    if (pid == 0) {
      // Worker w computes days w, w + workers, w + 2·workers and so on, so each record is written
      // by exactly one child.
      for (int k = w; k < kRecordCount; k += workers)
        days[k] = ComputeEphemerisDay(kFirstDayNumber + k);
      // _exit ends the child without flushing stdio buffers inherited from the parent or running
      // exit handlers.
      _exit(0);
    }
    children.push_back(pid);
  }
  bool failed = false;
  for (pid_t pid : children) {
    int status = 0;
    // Every child is waited for; a signal or non-zero exit from any of them fails the run.
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      failed = true;
  }
  if (failed) {
    std::fprintf(stderr, "a worker failed\n");
    return 1;
  }

  std::vector<EphemerisDay> records(days, days + kRecordCount);
  munmap(shared, bytes);
  // Letters need the complete longitude series, so they are assigned only after all workers
  // finish.
  AssignMotionLetters(records);
  if (!LettersHold(records)) return 1;

  std::vector<unsigned char> out(records.size() * 72);
  for (size_t k = 0; k < records.size(); ++k) SerializeRecord(records[k], &out[k * 72]);
  std::FILE* f = std::fopen(argv[1], "wb");
  // fclose is checked because buffered write errors may surface only when the file is closed.
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("wrote %zu records (%zu bytes) to %s in %.1f s with %d workers\n", records.size(),
              out.size(), argv[1], seconds, workers);
  return 0;
}
