// make_house_tables [directory]: writes the Midheaven, Placidus house,
// right-ascension and oblique-ascension tables as little-endian int32 files
// into `directory`, by default the source tree's tables/data/.
#include <cstdio>
#include <string>

#include "tools/tablegen/house_tables.h"

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [directory]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path directory = argc == 2 ? argv[1] : KELMORA_TABLES_DATA_DIR;
  const auto tables = kelmora::tablegen::ComputeHouseTables();
  std::string error;
  if (!kelmora::tablegen::WriteHouseTables(*tables, directory, error)) {
    std::fprintf(stderr, "make_house_tables: %s\n", error.c_str());
    return 1;
  }
  std::printf("house and ascension tables written to %s\n", directory.string().c_str());
  return 0;
}
