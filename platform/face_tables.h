#pragma once

#include <QPointF>
#include <optional>

class QRawFont;

namespace kelmora::platform {

// The ascent and descent per pixel of size that Qt's unhinted outline engine
// gives a face, computed from the face's own tables (hhea, OS/2 and the em
// size) with the engine's own 26.6 fixed-point steps, so that the answer is
// the one a look at the face loaded 1000 pixels tall gives, without loading
// it at that size. Empty when the face has none of those tables.
std::optional<QPointF> DesignMetricsFromTables(const QRawFont& face);

}  // namespace kelmora::platform
