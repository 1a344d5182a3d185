// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/Sound.h"

#include "OtherUser.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

// Playback through ALSA's default device, which this test's configuration
// makes a null device (ALSA_CONFIG_PATH): every sample is taken, nothing is
// heard.
class tst_Sound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void plays_data();
    void plays();
    void observerSeesEveryCall();
};

namespace {

// A mono 16-bit wave of the given length.
QByteArray wave(int rate, int frames)
{
    // Two bytes for each frame, as there is one channel of 16 bits.
    QByteArray data(frames * 2, '\0');
    for (int i = 0; i < frames; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(i * 0.1)), data.data() + 2 * i);
    auto le16 = [](int v) { QByteArray b(2, 0); qToLittleEndian<quint16>(quint16(v), b.data()); return b; };
    auto le32 = [](int v) { QByteArray b(4, 0); qToLittleEndian<quint32>(quint32(v), b.data()); return b; };
    // The format chunk holds 16 bytes: PCM (1), one channel, the frame rate, bytes per second,
    // bytes per frame and bits per sample. At 22050 frames a second that gives 44100 bytes a
    // second.
    const QByteArray fmt = "fmt " + le32(16) + le16(1) + le16(1) + le32(rate) + le32(rate * 2) + le16(2) + le16(16);
    const QByteArray body = "WAVE" + fmt + "data" + le32(int(data.size())) + data;
    // The RIFF size leaves out its own eight-byte header. For 200 frames the body is 4 + 24 + 8 +
    // 400 = 436 bytes, and the file 444.
    return "RIFF" + le32(int(body.size())) + body;
}

} // namespace

void tst_Sound::plays_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::addColumn<bool>("played");
    QTest::addColumn<bool>("behindForeignLink"); // the name is another user's link to the file

    QTest::newRow("a short sound, shorter than the device's buffer") << wave(22050, 200) << true << false;
    // 9000 frames at 44100 a second last about 204 ms, against some 9 ms for the 200 frames above.
    QTest::newRow("a sound longer than the buffer") << wave(44100, 9000) << true << false;
    QTest::newRow("no file") << QByteArray() << false << false;
    // The length is given because the bytes contain NULs, at which the array would otherwise end.
    QTest::newRow("not a wave") << QByteArray("MThd\0\0\0\6", 8) << false << false;
    // The header is well formed, but its data chunk has size 0.
    QTest::newRow("a wave without samples") << wave(22050, 0) << false << false;
    // The same sound as in the first row, so only the link can make the result differ.
    QTest::newRow("a sound behind another user's link") << wave(22050, 200) << false << true;
}

void tst_Sound::plays()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, behindForeignLink);
    if (behindForeignLink && !canActAsOtherUser())
        QSKIP("needs root, to act as another user");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CHUCKLE.WAV"));
    const QString stored = behindForeignLink ? dir.filePath(QStringLiteral("elsewhere.wav")) : path;
    if (behindForeignLink) {
        QVERIFY(makeSharedFolder(dir.path()));
        // The link is made first and points at nothing until the file is written below.
        QVERIFY(linkAsOtherUser(stored, path));
    }
    if (!file.isEmpty()) {
        // The file is closed at the end of this block, so its bytes are on disk before the sound
        // is played.
        QFile f(stored);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    QTEST(sndPlaySound(path, SND_NODEFAULT), "played");
}

void tst_Sound::observerSeesEveryCall()
{
    QStringList seen;
    setSoundObserver([&seen](const QString& name) { seen.append(name); });
    sndPlaySound(QStringLiteral("/nonexistent/CHUCKLE.WAV"), SND_NODEFAULT);
    sndPlaySound(QString(), SND_NODEFAULT);
    // Clears the observer, which refers to a local; the call after it must not be recorded.
    setSoundObserver({});
    sndPlaySound(QStringLiteral("after"), SND_NODEFAULT);
    QCOMPARE(seen, (QStringList{QStringLiteral("/nonexistent/CHUCKLE.WAV"), QString()}));
}

QTEST_GUILESS_MAIN(tst_Sound)
#include "tst_sound.moc"
