// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Sound.h"

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/WaveFile.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <chrono>
#include <dlfcn.h>
#include <type_traits>
#include <memory>
#include <thread>

namespace {

std::function<void(const QString&)>& observer()
{
    static std::function<void(const QString&)> f;
    return f;
}

// The library prints its own complaints (no card, no server) on stderr.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

snd_pcm_format_t alsaFormat(SampleFormat format)
{
    switch (format) {
    case SampleFormat::U8:
        return SND_PCM_FORMAT_U8;
    case SampleFormat::S16LE:
        return SND_PCM_FORMAT_S16_LE;
    case SampleFormat::S24LE3:
        return SND_PCM_FORMAT_S24_3LE;
    case SampleFormat::S32LE:
        return SND_PCM_FORMAT_S32_LE;
    case SampleFormat::Float32LE:
        return SND_PCM_FORMAT_FLOAT_LE;
    }
    return SND_PCM_FORMAT_UNKNOWN;
}

// The sound library is opened when a sound first plays, not at every
// start: it and its configuration cost a quarter of a megabyte of memory
// that most runs never use. Without it there is no sound, as without a device.
struct Alsa {
    decltype(&::snd_lib_error_set_handler) lib_error_set_handler = nullptr;
    decltype(&::snd_pcm_open) pcm_open = nullptr;
    decltype(&::snd_pcm_close) pcm_close = nullptr;
    decltype(&::snd_pcm_set_params) pcm_set_params = nullptr;
    decltype(&::snd_pcm_writei) pcm_writei = nullptr;
    decltype(&::snd_pcm_wait) pcm_wait = nullptr;
    decltype(&::snd_pcm_recover) pcm_recover = nullptr;
    decltype(&::snd_pcm_state) pcm_state = nullptr;
    decltype(&::snd_pcm_start) pcm_start = nullptr;
    decltype(&::snd_pcm_delay) pcm_delay = nullptr;
    decltype(&::snd_pcm_drop) pcm_drop = nullptr;
};

const Alsa* alsa()
{
    static const Alsa* const loaded = []() -> const Alsa* {
        void* lib = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return nullptr;
        static Alsa a;
        bool all = true;
        const auto get = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(lib, name));
            all = all && fn;
        };
        get(a.lib_error_set_handler, "snd_lib_error_set_handler");
        get(a.pcm_open, "snd_pcm_open");
        get(a.pcm_close, "snd_pcm_close");
        get(a.pcm_set_params, "snd_pcm_set_params");
        get(a.pcm_writei, "snd_pcm_writei");
        get(a.pcm_wait, "snd_pcm_wait");
        get(a.pcm_recover, "snd_pcm_recover");
        get(a.pcm_state, "snd_pcm_state");
        get(a.pcm_start, "snd_pcm_start");
        get(a.pcm_delay, "snd_pcm_delay");
        get(a.pcm_drop, "snd_pcm_drop");
        return all ? &a : nullptr;
    }();
    return loaded;
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { alsa()->pcm_close(pcm); }
};

bool play(const WaveSound& sound)
{
    using Clock = std::chrono::steady_clock;
    const Alsa* a = alsa();
    if (!a)
        return false;
    a->lib_error_set_handler(quietAlsa);
    snd_pcm_t* raw = nullptr;
    // Non-blocking throughout: nothing waits on a device that is busy or
    // gone, and every wait below is bounded.
    if (a->pcm_open(&raw, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    const std::unique_ptr<snd_pcm_t, PcmCloser> pcm(raw);
    if (a->pcm_set_params(raw, alsaFormat(sound.format), SND_PCM_ACCESS_RW_INTERLEAVED,
                           unsigned(sound.channels), unsigned(sound.rate), 1, 100000)
        < 0)
        return false;

    const auto deadline = Clock::now() + std::chrono::milliseconds(sound.durationMs() + 1000);
    const char* data = sound.samples.constData();
    snd_pcm_uframes_t left = snd_pcm_uframes_t(sound.frames());
    while (left > 0) {
        if (Clock::now() > deadline)
            return false;
        const snd_pcm_sframes_t n = a->pcm_writei(raw, data, left);
        if (n == -EAGAIN) {
            a->pcm_wait(raw, 50);
            continue;
        }
        if (n < 0) {
            if (a->pcm_recover(raw, int(n), 1) < 0)
                return false;
            continue;
        }
        data += n * sound.bytesPerFrame;
        left -= snd_pcm_uframes_t(n);
    }
    // A sound shorter than the buffer has not started yet.
    if (a->pcm_state(raw) == SND_PCM_STATE_PREPARED)
        a->pcm_start(raw);
    // Wait out what the device still holds.
    while (a->pcm_state(raw) == SND_PCM_STATE_RUNNING && Clock::now() < deadline) {
        snd_pcm_sframes_t delay = 0;
        if (a->pcm_delay(raw, &delay) < 0 || delay <= 0)
            break;
        const auto ms = std::clamp<long>(long(delay * 1000 / sound.rate), 1, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    a->pcm_drop(raw);
    return true;
}

} // namespace

void setSoundObserver(std::function<void(const QString&)> f) { observer() = std::move(f); }

bool sndPlaySound(const QString& fileName, unsigned)
{
    if (observer())
        observer()(fileName);
    if (fileName.isEmpty())
        return false;
    // A sound file is small; a huge one is not read whole. Only a regular
    // file, through the links PinNote follows.
    constexpr qsizetype MaxBytes = 64 * 1024 * 1024;
    FileContents file;
    try {
        file = readRegularFile(fileName, MaxBytes);
    } catch (const Exception&) {
        return false;
    }
    if (!file.complete)
        return false;
    const auto sound = parseWave(file.bytes);
    if (!sound || sound->frames() == 0)
        return false;
    return play(*sound);
}
