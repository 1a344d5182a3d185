// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
#include "main/core/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks how arguments and environment values become an action, a notes folder and a Qt platform.
// Parsing, the user's default folder and the choice of platform are tested through tables, with
// the environment passed in as plain values, so the real one plays no part. Entering a folder is
// tested on a temporary directory; it changes the working directory of the whole process, so the
// test that succeeds in it has to put the old one back.
class tst_CommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void refused_data();
    void refused();
    void userNotesFolder_data();
    void userNotesFolder();
    void sessionPlatform_data();
    void sessionPlatform();
    void entersFolderCreatingIt();
    void folderThatCannotBeMadeIsReported();
};

using Action = CommandLine::Action;
// Lets the enum travel through QVariant as a column type. It has to stand at global scope, before
// the first addColumn that uses it.
Q_DECLARE_METATYPE(CommandLine::Action)

void tst_CommandLine::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("userNotes");
    QTest::addColumn<bool>("platformChosen");

    // The lists hold the arguments alone, without the program's name, so a start without arguments
    // is an empty list.
    QTest::newRow("nothing: the working directory") << QStringList{} << Action::Run << "" << false << false;
    QTest::newRow("a folder") << QStringList{"notes"} << Action::Run << "notes" << false << false;
    QTest::newRow("--help") << QStringList{"--help"} << Action::Help << "" << false << false;
    // Unknown options are refused elsewhere, but here help has been settled before "--bogus" is
    // reached.
    QTest::newRow("-h wins over what follows") << QStringList{"-h", "--bogus"} << Action::Help << "" << false << false;
    QTest::newRow("--version") << QStringList{"--version"} << Action::Version << "" << false << false;
    QTest::newRow("--user-notes") << QStringList{"--user-notes"} << Action::Run << "" << true << false;
    QTest::newRow("-u") << QStringList{"-u"} << Action::Run << "" << true << false;
    // After "--" nothing counts as an option, so even "--help" is a folder.
    QTest::newRow("a folder after --") << QStringList{"--", "--help"} << Action::Run << "--help" << false << false;
    // The parser has to know that this option takes a value. Otherwise "fusion" and "notes" would
    // count as two folders, which is an error.
    QTest::newRow("Qt's option and its value are no folder")
        << QStringList{"-style", "fusion", "notes"} << Action::Run << "notes" << false << false;
    // One dash or two, and the value apart or after "=", must all set platformChosen, which
    // sessionPlatform() takes as an input.
    QTest::newRow("-platform with two dashes") << QStringList{"--platform", "xcb"} << Action::Run << "" << false << true;
    QTest::newRow("-platform=value") << QStringList{"-platform=offscreen", "n"} << Action::Run << "n" << false << true;
    // The counterpart of -style: this option takes no value, so "n" must not be swallowed as one.
    QTest::newRow("Qt's option without a value") << QStringList{"-reverse", "n"} << Action::Run << "n" << false << false;
}

void tst_CommandLine::parse()
{
    QFETCH(QStringList, args);
    const CommandLine c = parseCommandLine(args);
    QTEST(c.action, "action");
    QTEST(c.folder, "folder");
    QTEST(c.userNotes, "userNotes");
    QTEST(c.platformChosen, "platformChosen");
}

// The messages are compared word for word, so a change of wording has to be made here as well.
void tst_CommandLine::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << "unknown option '--bogus'";
    QTest::newRow("unknown short option") << QStringList{"-x", "notes"} << "unknown option '-x'";
    QTest::newRow("a lone dash") << QStringList{"-"} << "unknown option '-'";
    QTest::newRow("two folders") << QStringList{"a", "b"} << "one folder at most, not 2";
    // An empty argument is not the same as none: without arguments the program runs in the working
    // directory, while a folder given with an empty name is refused.
    QTest::newRow("an empty folder name") << QStringList{""} << "the folder's name is empty";
    QTest::newRow("a folder and --user-notes")
        << QStringList{"a", "-u"} << "a FOLDER and --user-notes exclude each other";
    QTest::newRow("Qt's option without its value") << QStringList{"-style"} << "option '-style' needs a value";
}

void tst_CommandLine::refused()
{
    QFETCH(QStringList, args);
    const CommandLine c = parseCommandLine(args);
    // After a refusal only the action and the message are checked, not the other fields.
    QCOMPARE(c.action, Action::UsageError);
    QTEST(c.error, "error");
}

void tst_CommandLine::userNotesFolder_data()
{
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("unset") << "" << "/home/ann/.local/share/pinnote";
    // The slash at the end must not be doubled: "/data/ann/" gives "/data/ann/pinnote".
    QTest::newRow("set") << "/data/ann/" << "/data/ann/pinnote";
    // The XDG base directory rules have relative paths ignored, so this gives the same folder as
    // an unset variable.
    QTest::newRow("relative: not counted") << "data" << "/home/ann/.local/share/pinnote";
}

void tst_CommandLine::userNotesFolder()
{
    QFETCH(QString, xdgDataHome);
    // The leading :: is needed: inside the class the plain name finds the test slot, which hides
    // the function under test.
    QTEST(::userNotesFolder(xdgDataHome, QStringLiteral("/home/ann")), "folder");
}

void tst_CommandLine::sessionPlatform_data()
{
    QTest::addColumn<QByteArray>("qtQpaPlatform");
    QTest::addColumn<QByteArray>("waylandDisplay");
    QTest::addColumn<QByteArray>("sessionType");
    QTest::addColumn<bool>("platformChosen");
    QTest::addColumn<QByteArray>("platform");
    QTest::newRow("X session") << QByteArray() << QByteArray() << QByteArray("x11") << false << QByteArray();
    // Either sign of Wayland is enough, the display here or the session type in the next row. Qt
    // tries the platforms of such a list from left to right, so xcb comes first and wayland is the
    // fallback.
    QTest::newRow("Wayland display") << QByteArray() << QByteArray("wayland-0") << QByteArray() << false
                                     << QByteArray("xcb;wayland");
    QTest::newRow("Wayland session") << QByteArray() << QByteArray() << QByteArray("wayland") << false
                                     << QByteArray("xcb;wayland");
    // Both signs of Wayland are set in this row and the next, which shows that the user's own
    // choice outranks them.
    QTest::newRow("the user's variable") << QByteArray("wayland") << QByteArray("wayland-0")
                                         << QByteArray("wayland") << false << QByteArray();
    QTest::newRow("the user's -platform") << QByteArray() << QByteArray("wayland-0") << QByteArray("wayland")
                                          << true << QByteArray();
}

void tst_CommandLine::sessionPlatform()
{
    QFETCH(QByteArray, qtQpaPlatform);
    QFETCH(QByteArray, waylandDisplay);
    QFETCH(QByteArray, sessionType);
    QFETCH(bool, platformChosen);
    QTEST(::sessionPlatform(qtQpaPlatform, waylandDisplay, sessionType, platformChosen), "platform");
}

void tst_CommandLine::entersFolderCreatingIt()
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    // Neither level exists yet, so the parent has to be created too; the blank shows that the name
    // is taken as it is.
    const QString folder = dir.filePath(QStringLiteral("a/b c"));
    QCOMPARE(enterNotesFolder(folder), QString());
    const QString entered = QDir::currentPath();
    // Goes back before comparing, because a failed check returns at once and would leave later
    // tests in a directory that is deleted with dir.
    QDir::setCurrent(previous);
    QCOMPARE(entered, folder);
}

// A plain file stands where the parent directory should be, so creating the folder fails whatever
// rights the user has.
void tst_CommandLine::folderThatCannotBeMadeIsReported()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("plain")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    const QString folder = dir.filePath(QStringLiteral("plain/notes"));
    const QString error = enterNotesFolder(folder);
    // Only the beginning is compared; the reason after the colon is left open.
    QVERIFY2(error.startsWith(QStringLiteral("cannot create the folder %1: ").arg(folder)), qPrintable(error));
    // A failed attempt must leave the working directory as it was.
    QCOMPARE(QDir::currentPath(), previous);
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
