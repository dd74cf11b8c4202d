#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace kelmora::platform {

// The Windows-1250 (Central European) code page, in which the program's text
// files are written. Bytes 0x00..0x7F are ASCII; 0x80..0xFF carry the Hungarian
// letters and the other Central European ones, typographic marks and signs
// such as "°" (0xB0). The five bytes that the code page leaves unassigned
// (0x81, 0x83, 0x88, 0x90, 0x98) decode to the control character of the same
// number, so every byte string survives a decode and encode unchanged.

QString FromWindows1250(QByteArrayView bytes);
// A character that the code page lacks becomes '?' (one per character, also
// for a character written as a surrogate pair).
QByteArray ToWindows1250(QStringView text);

QChar FromWindows1250(char byte);
// '?' for a character that the code page lacks.
char ToWindows1250(QChar character);

}  // namespace kelmora::platform
