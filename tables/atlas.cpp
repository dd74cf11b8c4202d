// The atlas: Hungarian settlements and three places abroad, generated from the
// settlement list by tools/atlas/make_atlas.py into data/atlas.inc.

#include "tables/tables.h"

namespace kelmora {

constinit const Atlas atlas = {{
#include "data/atlas.inc"
}};

}  // namespace kelmora
