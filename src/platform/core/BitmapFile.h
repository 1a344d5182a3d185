// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QImage>
#include <QString>

// Reads a Windows bitmap file (.BMP, by its content, whatever its name).
// Raises EFOpenError when the file can't be opened and EInvalidGraphic
// when it isn't a bitmap that can be read, each naming the file.
QImage loadBitmapFile(const QString& fileName);
