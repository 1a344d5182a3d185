// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Reads arbitrary bytes as a page file. Lines that were read have to write
// a file that reads back to the same lines.
#include "main/core/PageFile.h"
#include "platform/core/Errors.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not copied, so that a read past the input lands outside its buffer.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    TStringList lines;
    try {
        lines = readPageLines(input);
    } catch (const EStringListError&) {
        return 0;
    }
    for (const QString& line : lines)
        if (line != capLine(line))
            std::abort();
    if (readPageLines(pageFileBytes(lines)) != lines)
        std::abort();
    return 0;
}
