#include "tables/tables.h"

namespace kelmora {

void FillBuiltInTables() {
  // Every table but orbTable is compiled in; what is left to do at start-up is
  // to give the user a working copy of the built-in orbs, once.
  static bool filled = false;
  if (filled) return;
  filled = true;
  for (int row = 1; row <= 12; ++row)
    for (int column = 1; column <= 9; ++column)
      orbTable[row][column] = defaultOrbTable[row][column];
}

}  // namespace kelmora
