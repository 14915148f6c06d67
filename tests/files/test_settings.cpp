// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Tests of the profile file and the settings kept in it, on real files.
#include "file_bytes.h"
#include "profile_file.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>

#include <ostream>

// Lets failed comparisons show the texts.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace drupo {
namespace {

// Googletest builds a new fixture object for each test, so each works in its own temporary folder,
// which goes with dir_ at the end. The tests put raw bytes in a file, go through ReadSettings and
// WriteSettings or straight through ProfileFile, and then compare the file byte for byte, so key
// order, line ends and blanks count as part of the expected result.
class SettingsTest : public ::testing::Test {
protected:
    // Only builds the path. Nothing is created, so a test makes the folders it needs or leaves
    // that to the save.
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    QTemporaryDir dir_;
};

TEST_F(SettingsTest, NoFileGivesDefaultsAndWritingCreatesFileAndFolder) {
    const QString path = PathOf("config/drupo/DRUPO.INI");
    const Settings read = ReadSettings(path);
    EXPECT_EQ(read.PlayerName, QString());
    EXPECT_EQ(read.Level, 4);
    EXPECT_FALSE(read.Mute);

    // Neither config nor config/drupo exists yet. The save has to make both before it can write
    // the file.
    EXPECT_EQ(WriteSettings(path, read), QString());
    // With no earlier file to follow, the keys come out in the order Mute, Colors, Player, and the
    // lines end in a plain LF.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Drupo]\nMute=0\nColors=4\nPlayer=\n"));
}

TEST_F(SettingsTest, MissingSectionOrKeysGiveDefaults) {
    const QString path = PathOf("DRUPO.INI");
    // Four ways to have no usable key: the keys stand in another section, the section is empty,
    // the keys come before any section header and so belong to none, and the file is empty.
    for (const QByteArray& content :
         {QByteArray("[Other]\nPlayer=Ann\nColors=5\nMute=1\n"), QByteArray("[Drupo]\n"),
          QByteArray("Player=Ann\nColors=5\nMute=1\n[Drupo]\n"), QByteArray()}) {
        WriteBytes(path, content);
        const Settings read = ReadSettings(path);
        EXPECT_EQ(read.PlayerName, QString()) << content.toStdString();
        EXPECT_EQ(read.Level, 4) << content.toStdString();
        EXPECT_FALSE(read.Mute) << content.toStdString();
    }
}

TEST_F(SettingsTest, MuteIsOnOnlyForOneAndIsWrittenBackAsZeroOrOne) {
    const QString path = PathOf("DRUPO.INI");
    // The stored text is read as an integer and compared with 1, so every spelling of one turns
    // Mute on. 2 and -1 are valid numbers but still mean off.
    const struct {
        const char* stored;
        bool mute;
    } cases[] = {{"1", true},  {"0x1", true}, {"+1", true},   {"01", true}, {"0", false},
                 {"2", false}, {"-1", false}, {"yes", false}, {"", false}};
    for (const auto& c : cases) {
        WriteBytes(path, QByteArray("[Drupo]\nMute=") + c.stored + "\n");
        const Settings read = ReadSettings(path);
        EXPECT_EQ(read.Mute, c.mute) << c.stored;
        ASSERT_EQ(WriteSettings(path, read), QString());
        // The Mute line is replaced where it stands and the two absent keys follow it. A stored
        // "0x1" comes back as 1, and a stored "yes" as 0.
        EXPECT_EQ(ReadBytes(path),
                  QByteArray("[Drupo]\nMute=") + (c.mute ? "1" : "0") + "\nColors=4\nPlayer=\n")
            << c.stored;
    }
}

TEST_F(SettingsTest, LevelOutsideFourToSixReadsAsFour) {
    const QString path = PathOf("DRUPO.INI");
    // A level out of range is not moved to the nearest end: 7 gives 4, not 6. "0x50" is read whole
    // as 80 and so is out of range; it is not cut down to 5.
    const struct {
        const char* stored;
        int level;
    } cases[] = {{"4", 4}, {"5", 5}, {"6", 6},  {"0x5", 5},  {"0X6", 6}, {"3", 4},
                 {"7", 4}, {"0", 4}, {"-5", 4}, {"0x50", 4}, {"five", 4}};
    for (const auto& c : cases) {
        WriteBytes(path, QByteArray("[Drupo]\nColors=") + c.stored + "\n");
        EXPECT_EQ(ReadSettings(path).Level, c.level) << c.stored;
    }
}

TEST_F(SettingsTest, IntegersAreDecimalOrHexAndAnythingElseGivesTheDefault) {
    // No case stores -77, so a result of -77 can only be the fallback and never a parsed number.
    constexpr int kDefault = -77;
    // A sign goes with decimal digits only, so "-0x5" and "+0x5" are refused. Values must fit an
    // int without wrapping: 0x7FFFFFFF is INT_MAX, while 0x80000000, one more, gives the default
    // instead of turning into INT_MIN.
    const struct {
        const char* stored;
        int value;
    } cases[] = {
        {"5", 5},
        {"+5", 5},
        {"-12", -12},
        {"007", 7},
        {" 42 ", 42},
        {"0x1F", 31},
        {"0X1f", 31},
        {"0x0", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"0x7FFFFFFF", INT_MAX},
        {"", kDefault},
        {"12a", kDefault},
        {"a12", kDefault},
        {"1 2", kDefault},
        {"1.5", kDefault},
        {"+", kDefault},
        {"-", kDefault},
        {"0x", kDefault},
        {"0xG", kDefault},
        {"-0x5", kDefault},
        {"+0x5", kDefault},
        {"$5", kDefault},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"0x80000000", kDefault},
        {"99999999999999999999999", kDefault},
        {"\xD9\xA3", kDefault}, // ARABIC-INDIC DIGIT THREE: a digit, but not a decimal one
    };
    // Every case goes into one file under its own index, so the fifth, " 42 ", becomes the line
    // "K4= 42 ". The loop below must build the same K names to find them.
    QByteArray content = "[Numbers]\n";
    for (size_t i = 0; i < std::size(cases); ++i)
        content += "K" + QByteArray::number(qulonglong(i)) + "=" + cases[i].stored + "\n";
    const QString path = PathOf("numbers.ini");
    WriteBytes(path, content);

    // The constructor reads the file, so the bytes must be on disk before this line.
    const ProfileFile file(path);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(file.ReadInteger(u"Numbers", QStringLiteral("K%1").arg(i), kDefault),
                  cases[i].value)
            << '"' << cases[i].stored << '"';
    }
    // A key that is not there gives the same default as one whose value cannot be parsed.
    EXPECT_EQ(file.ReadInteger(u"Numbers", u"Missing", kDefault), kDefault);
}

TEST_F(SettingsTest, NamesMatchWithoutRegardToCaseAndBlanksAreDropped) {
    const QString path = PathOf("DRUPO.INI");
    // Blanks go from around the section name, the keys and the values, but the one inside "Ana
    // Maria" stays.
    WriteBytes(path, "  [ dRUPO ]  \r\n  PLAYER  =  Ana Maria  \r\n\tmute= 1\r\nCOLORS =0x6\r\n");
    const Settings read = ReadSettings(path);
    EXPECT_EQ(read.PlayerName, QStringLiteral("Ana Maria"));
    EXPECT_EQ(read.Level, 6);
    EXPECT_TRUE(read.Mute);

    // Written keys replace their values in place; the file keeps its CR LF line ends.
    ASSERT_EQ(WriteSettings(path, {QStringLiteral("Bo"), 5, false}), QString());
    // A replaced line keeps the key as the file spelt it, PLAYER or mute, and loses the blanks
    // around it. The section header is not rewritten, so its blanks remain.
    EXPECT_EQ(ReadBytes(path), QByteArray("  [ dRUPO ]  \r\nPLAYER=Bo\r\nmute=0\r\nCOLORS=5\r\n"));
}

TEST_F(SettingsTest, ControlCharactersInAStoredNameReadAsBlanks) {
    const QString path = PathOf("DRUPO.INI");
    // A tab, DEL and the C1 "next line" (U+0085) inside a hand-edited name.
    WriteBytes(path, "[Drupo]\nPlayer=Ann\tLee\x7F\xC2\x85Zo\n");
    // Each control character becomes one blank and runs are not merged: DEL and U+0085 leave two
    // blanks before "Zo". U+0085 takes two bytes in the file but counts as one character.
    EXPECT_EQ(ReadSettings(path).PlayerName, QStringLiteral("Ann Lee  Zo"));
}

TEST_F(SettingsTest, EverythingElseInTheFileIsKeptInOrder) {
    const QString path = PathOf("DRUPO.INI");
    WriteBytes(path, "; written by hand\n"
                     "[Other]\n"
                     "a = 1\n"
                     "Player=not this one\n"
                     "[drupo]\n"
                     "Extra = keep me\n"
                     "Colors=5\n"
                     "; closing comment\n"
                     "\n"
                     "[Last]\n"
                     "name=Jos\xE9\n"); // a single-byte name from an older file
    ASSERT_EQ(WriteSettings(path, {QStringLiteral("Zoë Ñ"), 6, true}), QString());
    // Colors is replaced in its place. Mute and Player are new to the section and go after its
    // last key, ahead of the closing comment. The Player key in [Other] is not touched, and the
    // lone byte E9 is written back as it was, not converted to UTF-8.
    EXPECT_EQ(ReadBytes(path), QByteArray("; written by hand\n"
                                          "[Other]\n"
                                          "a = 1\n"
                                          "Player=not this one\n"
                                          "[drupo]\n"
                                          "Extra = keep me\n"
                                          "Colors=6\n"
                                          "Mute=1\n"
                                          "Player=Zo\xC3\xAB \xC3\x91\n"
                                          "; closing comment\n"
                                          "\n"
                                          "[Last]\n"
                                          "name=Jos\xE9\n"));

    const Settings read = ReadSettings(path);
    EXPECT_EQ(read.PlayerName, QStringLiteral("Zoë Ñ"));
    EXPECT_EQ(read.Level, 6);
    EXPECT_TRUE(read.Mute);
    // E9 alone is not valid UTF-8 and is read as the single-byte "é", although the name in [drupo]
    // was just read as UTF-8 from the same file. One odd value therefore does not change how the
    // others are decoded.
    EXPECT_EQ(ProfileFile(path).ReadString(u"last", u"NAME", {}), QStringLiteral("José"));
}

TEST_F(SettingsTest, CarriageReturnsOfUnwrittenLinesAreKept) {
    const QString path = PathOf("DRUPO.INI");
    // In these cases the end of the first line decides how lines are written. In the LF file a CR
    // before the LF belongs to the text, so "windows\r\n" stays as it is. In the CR LF file one CR
    // belongs to the line end, so "unix\n" gains a CR and "odd\r\r\n" keeps both of its own. A
    // last line with no LF gets one.
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"LF file", "[Drupo]\nodd\r\r\nwindows\r\nlast\r",
         "[Drupo]\nMute=0\nColors=4\nPlayer=\nodd\r\r\nwindows\r\nlast\r\n"},
        {"CR LF file", "[Drupo]\r\nodd\r\r\nunix\nlast\r\r",
         "[Drupo]\r\nMute=0\r\nColors=4\r\nPlayer=\r\nodd\r\r\nunix\r\nlast\r\r\n"},
        {"one line ended by CR", "[Drupo]\r", "[Drupo]\r\nMute=0\r\nColors=4\r\nPlayer=\r\n"},
    };
    for (const auto& c : cases) {
        WriteBytes(path, c.before);
        ASSERT_EQ(WriteSettings(path, {}), QString()) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
        // Writing the same settings again changes nothing.
        ASSERT_EQ(WriteSettings(path, {}), QString()) << c.name;
        EXPECT_EQ(ReadBytes(path), c.after) << c.name;
    }
}

TEST_F(SettingsTest, MissingSectionIsAppendedAtTheEndOfTheFile) {
    const QString path = PathOf("DRUPO.INI");
    WriteBytes(path, "[Other]\na=1"); // no line end after the last line
    ASSERT_EQ(WriteSettings(path, {QStringLiteral("Ann"), 5, false}), QString());
    // The open last line is ended first. Otherwise the header would run on as "a=1[Drupo]" and not
    // be a section.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Other]\na=1\n[Drupo]\nMute=0\nColors=5\nPlayer=Ann\n"));
}

TEST_F(SettingsTest, ALineBreakInAValueCannotStartANewLine) {
    const QString path = PathOf("DRUPO.INI");
    ProfileFile file(path);
    file.WriteString(u"Drupo", u"Player", u"Ann\n[Evil]\r\nColors=9");
    ASSERT_TRUE(file.Save());
    // Each CR and each LF becomes one blank, hence two blanks before "Colors". The brackets and
    // the equals sign can stay, because within a line they are only part of the value.
    EXPECT_EQ(ReadBytes(path), QByteArray("[Drupo]\nPlayer=Ann [Evil]  Colors=9\n"));
}

// What the player is told when the settings could not be saved.
QString NotSaved(const QString& path, const QString& reason) {
    // The whole message is compared, so this text must match the wording of WriteSettings exactly.
    // Only the path and the reason vary.
    return "The settings (player name, level and Mute) could not be saved in " + path + ": " +
           reason + ". The next game starts with the settings saved before.";
}

TEST_F(SettingsTest, UnwritableLocationIsReported) {
    // Root writes into read-only folders, so the failures here are of the kind
    // that bind root too: a folder where the file must go, a file where the
    // folder must go.
    const QString folderAtFile = PathOf("a/DRUPO.INI");
    ASSERT_TRUE(QDir().mkpath(folderAtFile));
    // Said when read, at the start, and not again.
    QString problem;
    ReadSettings(folderAtFile, &problem);
    EXPECT_EQ(problem, "Unable to read " + folderAtFile +
                           ": not a regular file. The game starts with the default settings, and "
                           "does not save them over it.");
    // An empty result here does not mean that the settings were saved. It means there is nothing
    // new to tell the player, and the checks below show that nothing was written.
    EXPECT_EQ(WriteSettings(folderAtFile, {}), QString());
    EXPECT_TRUE(QFileInfo(folderAtFile).isDir());
    EXPECT_TRUE(QDir(folderAtFile).isEmpty());

    const QString fileAtFolder = PathOf("b/drupo/DRUPO.INI");
    ASSERT_TRUE(QDir().mkpath(PathOf("b")));
    WriteBytes(PathOf("b/drupo"), "not a folder");
    // The system's own reason.
    const QString message = WriteSettings(fileAtFolder, {});
    // The expected reason comes from strerror too, so the comparison does not depend on the
    // language of the system's messages.
    EXPECT_EQ(message, NotSaved(fileAtFolder, QString::fromLocal8Bit(strerror(ENOTDIR))));
    EXPECT_EQ(ReadBytes(PathOf("b/drupo")), QByteArray("not a folder"));
}

TEST_F(SettingsTest, FailedWriteLeavesTheExistingFileWhole) {
    const QString path = PathOf("drupo/DRUPO.INI");
    ASSERT_TRUE(QDir().mkpath(PathOf("drupo")));
    const QByteArray before = "[Drupo]\r\nPlayer=Ann\r\nColors=6\r\nMute=1\r\n[Other]\r\nx=y\r\n";
    WriteBytes(path, before);

    // A file size limit stands in for a full disk: it binds root as well.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. It must be ignored before the limit is set, so that the
    // write fails with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered, so it can be raised again without privileges. The new name
    // alone is 18 bytes, so the save cannot fit in 16.
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const QString message = WriteSettings(path, {QStringLiteral("A much longer name"), 4, false});
    // The limit covers the whole process, so it is lifted before any result is checked or another
    // file written.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(message, NotSaved(path, QString::fromLocal8Bit(strerror(EFBIG))));
    EXPECT_EQ(ReadBytes(path), before);
    // Temporary files of a save have names that start with a dot. Without QDir::Hidden one left
    // behind would not be listed.
    EXPECT_EQ(
        QDir(PathOf("drupo")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{"DRUPO.INI"});
}

// A file that large is not read into memory: it reads as unreadable, and an
// unreadable file is never written over.
TEST_F(SettingsTest, FileLargerThanOneMiBIsNeitherReadNorWrittenOver) {
    const QString path = PathOf("DRUPO.INI");
    // The closing semicolon turns all the padding into one long comment, so the smaller file is
    // valid and its settings can be read.
    const QByteArray start = "[Drupo]\nPlayer=Ann\nColors=6\n;";
    // The limit itself is still accepted: 1048576 bytes are read, 1048577 are not. The start takes
    // 29 bytes, so the padding is 1048547 or 1048548.
    for (const qsizetype size : {qsizetype{1} << 20, (qsizetype{1} << 20) + 1}) {
        SCOPED_TRACE(size);
        const QByteArray content = start + QByteArray(size - start.size(), 'x');
        WriteBytes(path, content);
        const bool tooLarge = size > (1 << 20);

        QString problem;
        const Settings read = ReadSettings(path, &problem);
        EXPECT_EQ(read.PlayerName, tooLarge ? QString() : QStringLiteral("Ann"));
        EXPECT_EQ(read.Level, tooLarge ? 4 : 6);
        EXPECT_EQ(problem, tooLarge ? "Unable to read " + path +
                                          ": too large to be a settings file. The game starts "
                                          "with the default settings, and does not save them "
                                          "over it."
                                    : QString());
        // Not written, and not said again.
        EXPECT_EQ(WriteSettings(path, {QStringLiteral("Bob"), 5, false}), QString());
        // The file is unchanged only if it was too large; at the limit the save goes through and
        // changes it. Comparing with a bool also keeps a failure from printing a megabyte of
        // content.
        EXPECT_EQ(ReadBytes(path) == content, tooLarge);
    }
}

// A FIFO or a device as the settings file: never opened (a FIFO would block
// the start), never written over, and the reason is given.
TEST_F(SettingsTest, PathThatIsNotARegularFileIsLeftAlone) {
    const QString fifo = PathOf("DRUPO.INI");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link itself leads to a device, so the kind of file has to be judged by the link's
    // target.
    const QString toNull = PathOf("null.ini");
    ASSERT_TRUE(QFile::link("/dev/null", toNull));
    for (const QString& path : {fifo, toNull}) {
        SCOPED_TRACE(path.toStdString());
        const Settings read = ReadSettings(path);
        EXPECT_EQ(read.Level, 4);
        ProfileFile file(path);
        EXPECT_EQ(file.ErrorString(), "not a regular file");
        file.WriteString(u"Drupo", u"Player", u"Ann");
        // Save refuses because the read had failed, and the reason from the read stays in
        // ErrorString.
        EXPECT_FALSE(file.Save());
        EXPECT_EQ(file.ErrorString(), "not a regular file");
        EXPECT_EQ(WriteSettings(path, read), QString()); // said when read
    }
    // A save that replaced the path would have left a regular file here, so the type is checked as
    // well as the return values.
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(toNull).isSymLink());
}

TEST_F(SettingsTest, ErrorStringSaysWhyTheFileWasNotReadOrWritten) {
    // A file that does not exist yet is no error: it counts as empty and may be saved.
    ProfileFile missing(PathOf("DRUPO.INI"));
    EXPECT_EQ(missing.ErrorString(), QString());
    EXPECT_TRUE(missing.Save());
    EXPECT_EQ(missing.ErrorString(), QString());

    const QString large = PathOf("large.ini");
    WriteBytes(large, QByteArray((1 << 20) + 1, ';'));
    ProfileFile tooLarge(large);
    EXPECT_EQ(tooLarge.ErrorString(), "too large to be a settings file");
    EXPECT_FALSE(tooLarge.Save());
    EXPECT_EQ(tooLarge.ErrorString(), "too large to be a settings file");

    // A folder where the file must go, and a file where its folder must go.
    ASSERT_TRUE(QDir().mkpath(PathOf("a/DRUPO.INI")));
    WriteBytes(PathOf("b"), "not a folder");
    // Only a non-empty reason is required here, since the two paths fail in different ways.
    for (const QString& path : {PathOf("a/DRUPO.INI"), PathOf("b/DRUPO.INI")}) {
        ProfileFile file(path);
        EXPECT_FALSE(file.Save()) << path.toStdString();
        EXPECT_FALSE(file.ErrorString().isEmpty()) << path.toStdString();
    }
}

TEST_F(SettingsTest, SettingsFileLivesInTheUsersConfigFolder) {
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Kept apart from the value because qgetenv gives an empty array both for an unset variable
    // and for an empty one, and the two must be restored differently.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(PathOf("xdg")));
    // The path is taken while the variable points into the test's folder. The variable is put back
    // before the first check, so an ASSERT that leaves the test early cannot pass the change on to
    // later tests.
    const QString path = SettingsFilePath();
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");

    EXPECT_EQ(path, PathOf("xdg/drupo/DRUPO.INI"));
    ASSERT_EQ(WriteSettings(path, {QStringLiteral("Ann"), 6, true}), QString());
    const Settings read = ReadSettings(path);
    EXPECT_EQ(read.PlayerName, QStringLiteral("Ann"));
    EXPECT_EQ(read.Level, 6);
    EXPECT_TRUE(read.Mute);
}

} // namespace
} // namespace drupo
