#include "platform/Sound.h"

#include "platform/core/WaveFile.h"

#include <QFile>
#include <algorithm>
#include <alsa/asoundlib.h>
#include <chrono>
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

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};

bool play(const WaveSound& sound)
{
    using Clock = std::chrono::steady_clock;
    snd_lib_error_set_handler(quietAlsa);
    snd_pcm_t* raw = nullptr;
    // Non-blocking throughout: nothing waits on a device that is busy or
    // gone, and every wait below is bounded.
    if (snd_pcm_open(&raw, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return false;
    const std::unique_ptr<snd_pcm_t, PcmCloser> pcm(raw);
    if (snd_pcm_set_params(raw, alsaFormat(sound.format), SND_PCM_ACCESS_RW_INTERLEAVED,
                           unsigned(sound.channels), unsigned(sound.rate), 1, 100000)
        < 0)
        return false;

    const auto deadline = Clock::now() + std::chrono::milliseconds(sound.durationMs() + 1000);
    const char* data = sound.samples.constData();
    snd_pcm_uframes_t left = snd_pcm_uframes_t(sound.frames());
    while (left > 0) {
        if (Clock::now() > deadline)
            return false;
        const snd_pcm_sframes_t n = snd_pcm_writei(raw, data, left);
        if (n == -EAGAIN) {
            snd_pcm_wait(raw, 50);
            continue;
        }
        if (n < 0) {
            if (snd_pcm_recover(raw, int(n), 1) < 0)
                return false;
            continue;
        }
        data += n * sound.bytesPerFrame;
        left -= snd_pcm_uframes_t(n);
    }
    // A sound shorter than the buffer has not started yet.
    if (snd_pcm_state(raw) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(raw);
    // Wait out what the device still holds.
    while (snd_pcm_state(raw) == SND_PCM_STATE_RUNNING && Clock::now() < deadline) {
        snd_pcm_sframes_t delay = 0;
        if (snd_pcm_delay(raw, &delay) < 0 || delay <= 0)
            break;
        const auto ms = std::clamp<long>(long(delay * 1000 / sound.rate), 1, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
    snd_pcm_drop(raw);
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
    QFile file(fileName);
    // A sound file is small; a huge one is not read whole.
    constexpr qint64 MaxBytes = 64 * 1024 * 1024;
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxBytes)
        return false;
    const auto sound = parseWave(file.readAll());
    if (!sound || sound->frames() == 0)
        return false;
    return play(*sound);
}
