// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#pragma once

#include <QString>
#include <functional>

// sndPlaySound flags.
constexpr unsigned SND_SYNC = 0x0000;
constexpr unsigned SND_ASYNC = 0x0001;
constexpr unsigned SND_NODEFAULT = 0x0002;

// Plays a wave file on the default sound device, which goes through the
// desktop's sound server where one is configured, and returns when it has
// finished. There is no system default sound: a missing or unplayable file,
// or no sound device, plays nothing and returns false at once. Playback is
// always synchronous, SND_ASYNC notwithstanding; a device that stops taking
// samples is given up after the sound's length and a little more.
bool sndPlaySound(const QString& fileName, unsigned flags);

// Tests watch what is played: the observer sees every call's file name
// before it plays. An empty function removes it.
void setSoundObserver(std::function<void(const QString& fileName)> observer);
