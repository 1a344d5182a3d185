// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
// Reads arbitrary bytes as a wave file: whatever is accepted holds whole
// frames of a playable layout, taken from inside the input.
#include "platform/core/WaveFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Not copied, so that a read past the input lands outside its buffer.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto sound = parseWave(input);
    if (!sound)
        return 0;
    if (sound->bytesPerFrame <= 0 || sound->channels < 1 || sound->channels > 8 || sound->rate <= 0
        || sound->samples.size() % sound->bytesPerFrame != 0 || sound->samples.size() > input.size())
        std::abort();
    return 0;
}
