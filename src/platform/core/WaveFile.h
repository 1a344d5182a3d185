// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

// The sample layouts a wave file may hold that we can play.
enum class SampleFormat : std::uint8_t { U8, S16LE, S24LE3, S32LE, Float32LE };

// The PCM samples of a RIFF wave file, interleaved as stored.
struct WaveSound {
    SampleFormat format = SampleFormat::S16LE;
    int channels = 0;
    int rate = 0;
    int bytesPerFrame = 0;
    QByteArray samples; // whole frames only

    qint64 frames() const { return bytesPerFrame ? samples.size() / bytesPerFrame : 0; }
    qint64 durationMs() const { return rate ? frames() * 1000 / rate : 0; }
};

// Reads a RIFF/WAVE file's "fmt " and "data" chunks: integer PCM of 8, 16,
// 24 or 32 bits or 32-bit float, plain or in the extensible header, 1 to 8
// channels. A data chunk longer than the file plays what is there. Anything
// else gives nothing.
std::optional<WaveSound> parseWave(const QByteArray& file);
