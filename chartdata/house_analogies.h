#pragma once
// The houses a life event concerns, as the user types them (Arabic numbers,
// the Roman numerals I, IV, VII and X in either case, anything between
// them), turned into the one stored form: the house labels in ascending
// house order, each house once, joined by "," without blanks.

#include <QString>

namespace kelmora {

// The stored form of a typed house list; a text already in that form comes
// back unchanged, a text that names no house gives the empty text.
QString NormaliseHouseAnalogies(const QString& typed);

}  // namespace kelmora
