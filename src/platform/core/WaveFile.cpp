// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/WaveFile.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr std::uint16_t WavePcm = 1;
constexpr std::uint16_t WaveFloat = 3;
constexpr std::uint16_t WaveExtensible = 0xFFFE;

// The pointer need not be aligned, but the bytes must exist: parseWave checks the lengths before
// it calls either reader.
std::uint16_t u16(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }
std::uint32_t u32(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }

std::optional<SampleFormat> sampleFormat(std::uint16_t tag, int bits)
{
    if (tag == WavePcm) {
        switch (bits) {
        case 8:
            return SampleFormat::U8;
        case 16:
            return SampleFormat::S16LE;
        case 24:
            return SampleFormat::S24LE3;
        case 32:
            return SampleFormat::S32LE;
        default:
            return std::nullopt;
        }
    }
    if (tag == WaveFloat && bits == 32)
        return SampleFormat::Float32LE;
    return std::nullopt;
}

} // namespace

std::optional<WaveSound> parseWave(const QByteArray& file)
{
    const char* d = file.constData();
    const qsizetype size = file.size();
    // The size stored at offset 4 is not consulted; the walk below is bounded by the real file
    // size.
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return std::nullopt;

    WaveSound sound;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const char* chunk = d + at;
        const qsizetype length = qsizetype(u32(chunk + 4));
        const qsizetype body = at + 8;
        // length is what the chunk header claims, available what the file really holds. Field
        // checks and sample copying go by available.
        const qsizetype available = std::min<qsizetype>(length, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below end with the bit depth at offsets 14 and 15, hence 16 bytes.
            if (available < 16)
                return std::nullopt;
            const char* f = d + body;
            std::uint16_t tag = u16(f);
            const int channels = u16(f + 2);
            const std::uint32_t rate = u32(f + 4);
            const int blockAlign = u16(f + 12);
            const int bits = u16(f + 14);
            if (tag == WaveExtensible) {
                if (available < 40)
                    return std::nullopt;
                // The sub-format GUID begins with the plain format tag.
                tag = u16(f + 24);
            }
            const auto format = sampleFormat(tag, bits);
            // Stereo at 16 bits must have a blockAlign of 2 * 16 / 8 = 4. The check also ensures
            // that bytesPerFrame is at least 1, so the remainder taken for the data chunk never
            // divides by zero.
            if (!format || channels < 1 || channels > 8 || rate < 1000 || rate > 384000
                || blockAlign != channels * bits / 8)
                return std::nullopt;
            sound.format = *format;
            sound.channels = channels;
            sound.rate = int(rate);
            sound.bytesPerFrame = blockAlign;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame size comes from the format chunk, so that chunk has to precede the data.
            if (!haveFormat)
                return std::nullopt;
            // Drops a partial last frame: 10 bytes of 4-byte frames keep 8. The first data chunk
            // ends the parse.
            const qsizetype whole = available - available % sound.bytesPerFrame;
            sound.samples = file.mid(body, whole);
            return sound;
        }
        // Chunks are padded to an even length.
        if (length > size)
            break;
        // A chunk of 5 bytes takes up 6, so the next header starts at body + 6.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}
