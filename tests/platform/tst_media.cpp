// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "platform/core/BitmapFile.h"
#include "platform/core/DataFiles.h"
#include "platform/core/Errors.h"
#include "platform/core/WaveFile.h"

#include "OtherUser.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <sys/stat.h>

// The picture, sound and lookup units of the optional dialog files.
class tst_Media : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseWave_data();
    void parseWave();
    void findDataFile_data();
    void findDataFile();
    void loadBitmapFile_data();
    void loadBitmapFile();
};

namespace {

// Low byte first on any host: 22050 is 0x5622 and becomes the bytes 22 56.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<std::uint16_t>(std::uint16_t(v), b.data());
    return b;
}
// Takes 64 bits so that lengths above the signed 32-bit range, such as 0xFFFFFFF0, arrive
// unchanged before they are cut to 32 bits.
QByteArray le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<std::uint32_t>(std::uint32_t(v), b.data());
    return b;
}
// Builds an id of four characters, a length and the body, with a zero byte after an odd body. The
// pad is not counted in the length: "abc" gives length 3 but takes 4 bytes, 12 with the header.
// Pass a declared length of 0 or more to make the header disagree with the body; a negative one
// means the real size.
QByteArray chunk(const char* id, const QByteArray& body, qint64 declared = -1)
{
    QByteArray c = QByteArray(id) + le32(declared < 0 ? body.size() : declared) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}
// The 16-byte format body. The alignment is the size of one frame in bytes, so 2 channels of 8
// bits give 2, and the byte rate is the sample rate times that.
QByteArray fmt(int tag, int channels, int rate, int bits)
{
    const int align = channels * bits / 8;
    return chunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(qint64(rate) * align) + le16(align)
                             + le16(bits));
}
// The outer tag only says that the format is extensible; the real one is subTag, in the first two
// bytes of the 16-byte identifier at the end. The 22 is the number of bytes that follow it: 2 + 4
// + 2 + 14.
QByteArray extensibleFmt(int subTag, int channels, int rate, int bits)
{
    const int align = channels * bits / 8;
    // The length is given because the literal starts with a zero byte, at which a plain C string
    // would end.
    QByteArray guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return chunk("fmt ", le16(0xFFFE) + le16(channels) + le32(rate) + le32(qint64(rate) * align) + le16(align)
                             + le16(bits) + le16(22) + le16(bits) + le32(0) + le16(subTag) + guidTail);
}
// The length counts "WAVE" and the chunks but not the 8 bytes before them. Bytes appended to the
// result, as in the truncated row, are not counted either.
QByteArray riff(const QByteArray& chunks) { return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks; }

// Returns void because QVERIFY leaves by a plain return. That ends only this helper: the calling
// test runs on, though it is already marked as failed. The file is closed on return, so the caller
// can read it at once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The default size is the one loadBitmapFile expects. With a single colour, one pixel is enough to
// check the content.
QByteArray bmp(QColor color, QSize size = QSize(4, 3))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

} // namespace

// Frames are the data bytes divided by channels times bytes per sample: 12 bytes of 24-bit stereo
// make 12 / (2 * 3) = 2. In the truncated row 7 bytes of 16-bit mono make 3 frames and the odd
// byte is dropped. Rows that are not valid carry zeros, which are not compared.
void tst_Media::parseWave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("frames");

    const QByteArray four16(8, '\x01'); // 4 mono 16-bit frames
    QTest::newRow("16-bit mono") << riff(fmt(1, 1, 22050, 16) + chunk("data", four16)) << true
                                 << int(SampleFormat::S16LE) << 1 << 22050 << 4;
    QTest::newRow("8-bit stereo") << riff(fmt(1, 2, 11025, 8) + chunk("data", QByteArray(6, '\x80'))) << true
                                  << int(SampleFormat::U8) << 2 << 11025 << 3;
    QTest::newRow("extensible 24-bit") << riff(extensibleFmt(1, 2, 48000, 24) + chunk("data", QByteArray(12, 0)))
                                       << true << int(SampleFormat::S24LE3) << 2 << 48000 << 2;
    QTest::newRow("float") << riff(fmt(3, 1, 44100, 32) + chunk("data", QByteArray(8, 0))) << true
                           << int(SampleFormat::Float32LE) << 1 << 44100 << 2;
    QTest::newRow("odd chunk before the format is skipped with its pad byte")
        << riff(chunk("LIST", "abc") + fmt(1, 1, 8000, 16) + chunk("data", four16)) << true
        << int(SampleFormat::S16LE) << 1 << 8000 << 4;
    // A data chunk declared longer than the file: the whole frames there.
    QTest::newRow("truncated data keeps whole frames")
        << riff(fmt(1, 1, 8000, 16)) + "data" + le32(1000) + QByteArray(7, '\x01') << true
        << int(SampleFormat::S16LE) << 1 << 8000 << 3;
    // The explicit 12 keeps the zero bytes and "WAVE"; without it the array would end after
    // "RIFX".
    QTest::newRow("not RIFF") << QByteArray("RIFX\0\0\0\0WAVE", 12) << false << 0 << 0 << 0 << 0;
    QTest::newRow("empty") << QByteArray() << false << 0 << 0 << 0 << 0;
    QTest::newRow("data before format") << riff(chunk("data", four16) + fmt(1, 1, 8000, 16)) << false << 0 << 0
                                        << 0 << 0;
    QTest::newRow("compressed (ADPCM)") << riff(fmt(2, 1, 8000, 4) + chunk("data", four16)) << false << 0 << 0
                                        << 0 << 0;
    QTest::newRow("12-bit samples") << riff(fmt(1, 1, 8000, 12) + chunk("data", four16)) << false << 0 << 0 << 0
                                    << 0;
    QTest::newRow("no channels") << riff(fmt(1, 0, 8000, 16) + chunk("data", four16)) << false << 0 << 0 << 0 << 0;
    QTest::newRow("short format chunk") << riff(chunk("fmt ", QByteArray(10, 0)) + chunk("data", four16)) << false
                                        << 0 << 0 << 0 << 0;
    // The body starts at offset 20, and 20 + 0xFFFFFFF0 wraps to 4 in 32 bits. An end computed
    // that way would seem to lie inside the file.
    QTest::newRow("chunk length past the end") << riff(chunk("junk", "x", 0xFFFFFFF0)) << false << 0 << 0 << 0
                                               << 0;
}

void tst_Media::parseWave()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    // The :: is needed, as the test slot of the same name hides the function under test.
    const auto sound = ::parseWave(file);
    QCOMPARE(sound.has_value(), valid);
    // An empty optional must not be dereferenced below.
    if (!valid)
        return;
    QTEST(int(sound->format), "format");
    QTEST(sound->channels, "channels");
    QTEST(sound->rate, "rate");
    QTEST(int(sound->frames()), "frames");
    // The samples must be cut to whole frames as well, not just counted: the truncated row keeps 6
    // of its 7 bytes.
    QCOMPARE(sound->samples.size(), sound->frames() * sound->bytesPerFrame);
}

void tst_Media::findDataFile_data()
{
    QTest::addColumn<QString>("inFolder");  // what the working directory holds: file, dir, fifo
    QTest::addColumn<QString>("inProject"); // what the project's copy holds
    QTest::addColumn<QString>("found");     // "folder", "project" or ""

    QTest::newRow("the folder's file wins") << "file" << "file" << "folder";
    QTest::newRow("the project's copy when the folder has none") << "" << "file" << "project";
    QTest::newRow("a folder of that name is no file") << "dir" << "file" << "project";
    // Opening a pipe would wait for a writer that never comes.
    QTest::newRow("a pipe of that name is no file") << "fifo" << "file" << "project";
    QTest::newRow("nowhere") << "" << "" << "";
    QTest::newRow("only a folder of that name") << "dir" << "dir" << "";
    // Planted in a shared folder; it could lead to a device, or to a file
    // the user would not show.
    QTest::newRow("another user's link is no file") << "foreign link" << "file" << "project";
}

// Fills a working folder and a project folder as the row says, looks the name up once, and
// compares the result with the full path in the folder that should win.
void tst_Media::findDataFile()
{
    QFETCH(QString, inFolder);
    QFETCH(QString, inProject);
    QFETCH(QString, found);
    QTemporaryDir folder, project;
    const QString name = QStringLiteral("INFO.BMP");
    // The pairs hold pointers because a QTemporaryDir cannot be copied.
    for (const auto& [dir, what] : {std::pair{&folder, inFolder}, std::pair{&project, inProject}}) {
        if (what == QLatin1String("file"))
            writeFile(dir->filePath(name), "x");
        else if (what == QLatin1String("dir"))
            QVERIFY(QDir(dir->path()).mkdir(name));
        else if (what == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(dir->filePath(name)).constData(), 0600), 0);
        else if (what == QLatin1String("foreign link")) {
            // A skip returns from the test here, before the working directory and the data folders
            // are changed.
            if (!canActAsOtherUser())
                QSKIP("needs root, to act as another user");
            // The link leads to a real file under a name the lookup does not ask for. The row
            // therefore turns on who owns the link, not on a broken target.
            writeFile(project.filePath("elsewhere.bmp"), "x");
            QVERIFY(makeSharedFolder(dir->path()));
            QVERIFY(linkAsOtherUser(project.filePath("elsewhere.bmp"), dir->filePath(name)));
        }
    }
    // The working directory and the project folders are shared by the whole process. Both are put
    // back before the comparisons, since a failing QCOMPARE returns at once and would leave them
    // changed for later rows.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    setProjectDataDirs({project.path()});
    const QString path = ::findDataFile(name);
    setProjectDataDirs({});
    QDir::setCurrent(previous);

    if (found.isEmpty())
        QCOMPARE(path, QString());
    else
        QCOMPARE(path, (found == QLatin1String("folder") ? folder : project).filePath(name));
}

void tst_Media::loadBitmapFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error"); // empty: loads, "%1" the path
    QTest::addColumn<QString>("placed"); // as a file, "missing", or behind another user's link

    // The PNG bytes are stored under the name INFO.BMP, so the loader has to judge the content and
    // not the extension.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    // 60 bytes keep the 54 bytes of headers and only 6 of pixels: the file still looks like a
    // bitmap of 40 by 40 but cannot fill it.
    QByteArray truncated = bmp(Qt::red, QSize(40, 40));
    truncated.truncate(60);

    QTest::newRow("bitmap") << bmp(Qt::red) << QString() << "file";
    QTest::newRow("a picture of another kind") << png << "Bitmap image is not valid: %1" << "file";
    QTest::newRow("text") << QByteArray("not a picture") << "Bitmap image is not valid: %1" << "file";
    QTest::newRow("truncated bitmap") << truncated << "Bitmap image is not valid: %1" << "file";
    QTest::newRow("empty") << QByteArray() << "Bitmap image is not valid: %1" << "file";
    // No file is written for this row, so its bytes are not used.
    QTest::newRow("missing") << QByteArray() << "Cannot open file %1: No such file or directory" << "missing";
    QTest::newRow("behind another user's link")
        << bmp(Qt::red) << "Cannot open file %1: Is a link owned by another user" << "foreign link";
}

// One body serves both outcomes. A row with an error text must throw exactly that message, and a
// row without one must give the 4 by 3 red picture.
void tst_Media::loadBitmapFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(QString, placed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("INFO.BMP"));
    if (placed == QLatin1String("file")) {
        writeFile(path, bytes);
    } else if (placed == QLatin1String("foreign link")) {
        if (!canActAsOtherUser())
            QSKIP("needs root, to act as another user");
        writeFile(dir.filePath("elsewhere.bmp"), bytes);
        // QTemporaryDir makes a folder for its owner alone, so it has to be shared before another
        // user can put a link in it.
        QVERIFY(makeSharedFolder(dir.path()));
        QVERIFY(linkAsOtherUser(dir.filePath("elsewhere.bmp"), path));
    }
    try {
        const QImage image = ::loadBitmapFile(path);
        // Reached only when nothing was thrown, so a row that expects an error fails here.
        QVERIFY2(error.isEmpty(), "loaded what should fail");
        QCOMPARE(image.size(), QSize(4, 3));
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::red));
    } catch (const Exception& e) {
        // An exception in a row that expects none is compared with the empty text and fails,
        // showing the message. The test for "%1" avoids calling arg() on a text without a place
        // for the path.
        QCOMPARE(e.message(), error.contains(QLatin1String("%1")) ? error.arg(path) : error);
    }
}

// No GUI application is needed, as QImage works without one. A test using QPixmap or widgets would
// need QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_Media)
#include "tst_media.moc"
