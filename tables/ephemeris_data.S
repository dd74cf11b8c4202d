/* The daily ephemeris, 65,536 records of 72 bytes (see EphemerisDay). */
#include "embed_blob.inc"

EMBED_BLOB kelmora_ephemerisTable, "ephemeris.bin"
