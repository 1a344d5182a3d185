// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>

// A line keeps at most this many characters.
constexpr int MaxLineLength = 255;

// The first MaxLineLength characters (code points, so that no surrogate
// pair is split) of a line.
QString capLine(const QString& line);

class QByteArray;

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const QByteArray& bytes);
// The code page of the old program's files; its five unassigned bytes keep
// their own code points.
QString decodeWindows1252(const QByteArray& bytes);
