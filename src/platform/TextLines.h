#pragma once

#include <QString>

// A line keeps at most this many characters.
constexpr int MaxLineLength = 255;

// The first MaxLineLength characters (code points, so that no surrogate
// pair is split) of a line.
QString capLine(const QString& line);
