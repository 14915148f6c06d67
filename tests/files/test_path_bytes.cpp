// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Paths are bytes: a name that is not UTF-8 is decoded so that it spells the
// same bytes again, and the game's files are read, saved and found under it,
// never under a look-alike.
#include "path_bytes.h"
#include "safe_file.h"
#include "settings.h"
#include "xdg_home.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace drupo {
namespace {

TEST(PathBytes, EveryNameSpellsItsOwnBytesAgain) {
    const QByteArray names[] = {
        "/plain/ascii",
        "/utf-8/Dr\xc3\xa9po/\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x8e\xb2",
        "/latin-1/Dr\xe9po",
        "/dat\xff"
        "a",
        "/overlong/\xc0\xaf",
        "/cut/short/\xe6\x97",
        // A surrogate spelt in UTF-8 is no UTF-8, and the escape's own form.
        "/surrogate/\xed\xb2\x80",
        "/beyond/unicode/\xf4\x90\x80\x80",
        "/replacement/char/\xef\xbf\xbd",
    };
    std::set<QString> seen;
    for (const QByteArray& bytes : names) {
        SCOPED_TRACE(bytes.toStdString());
        const QString path = PathFromBytes(bytes);
        EXPECT_EQ(PathBytes(path), bytes);
        // Different bytes, different names: no two folders meet.
        EXPECT_TRUE(seen.insert(path).second);
    }
    // Valid UTF-8 is its characters, as Qt reads it.
    EXPECT_EQ(PathFromBytes("/utf-8/Dr\xc3\xa9po"), QStringLiteral("/utf-8/Dr\u00e9po"));
    // Shown to the player, a byte that is no character is U+FFFD.
    EXPECT_EQ(ShownPath(PathFromBytes("/dat\xff"
                                      "a/Dr\xc3\xa9po")),
              QStringLiteral("/dat\ufffda/Dr\u00e9po"));
}

class BytePathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        // Latin-1 and a stray byte: what Qt's own decoding would turn into U+FFFD.
        folder_ = PathFromBytes(QFile::encodeName(root_.path()) + "/Dr\xe9po/dat\xff"
                                                                  "a");
        ASSERT_EQ(MakeFolders(folder_), 0);
    }
    // QTemporaryDir cannot spell these names to remove them.
    void TearDown() override {
        std::filesystem::remove_all(
            std::filesystem::path(QFile::encodeName(root_.path()).toStdString()));
    }
    // The names in the test's folder, as bytes.
    std::set<std::string> Names(const QByteArray& folder) const {
        std::set<std::string> names;
        DIR* entries = ::opendir(folder.constData());
        while (const dirent* entry = entries ? ::readdir(entries) : nullptr)
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.insert(entry->d_name);
        if (entries)
            ::closedir(entries);
        return names;
    }

    QTemporaryDir root_;
    QString folder_;
};

TEST_F(BytePathsTest, FilesAreSavedReadAndCleanedUpUnderTheirOwnBytes) {
    const QString file = folder_ + QStringLiteral("/DRUPO.REC");
    const QByteArray bytes = PathBytes(file);
    EXPECT_EQ(SaveAtomically(file, "tables"), QString());
    struct stat status {};
    ASSERT_EQ(::stat(bytes.constData(), &status), 0);
    EXPECT_EQ(ReadRegularFile(file, 100).bytes, "tables");

    // Through a link, and from the folder as the working directory.
    const QByteArray link = PathBytes(folder_) + "/link\xe9";
    ASSERT_EQ(::symlink("DRUPO.REC", link.constData()), 0);
    EXPECT_EQ(ResolvedPath(PathFromBytes(link)), file);
    char* previous = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(PathBytes(folder_).constData()), 0);
    EXPECT_EQ(ResolvedPath(QStringLiteral("DRUPO.REC")), file);
    EXPECT_EQ(CurrentFolder(), folder_);
    EXPECT_EQ(QtPath(folder_ + QStringLiteral("/drupo_sound.so")), "./drupo_sound.so");
    ASSERT_EQ(::chdir(previous), 0);
    std::free(previous);

    // A save cut short is found and removed there.
    const QByteArray leftover = PathBytes(folder_) + "/.DRUPO.REC.drupo-save-Ab12Cd";
    const int fd = ::open(leftover.constData(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    RemoveInterruptedSaves(file);
    EXPECT_EQ(Names(PathBytes(folder_)), (std::set<std::string>{"DRUPO.REC", "link\xe9"}));
}

TEST_F(BytePathsTest, TheEnvironmentsFoldersAreTakenByteForByte) {
    const QByteArray bytes = PathBytes(folder_);
    const char* variables[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"};
    std::string saved[3];
    for (int i = 0; i < 3; ++i)
        saved[i] = std::getenv(variables[i]) ? std::getenv(variables[i]) : "";
    ::setenv("XDG_DATA_HOME", (bytes + "/data").constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (bytes + "/config").constData(), 1);
    EXPECT_EQ(PathBytes(PlayerDataHome()), bytes + "/data");
    EXPECT_EQ(PathBytes(SettingsFilePath()), bytes + "/config/drupo/DRUPO.INI");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", bytes.constData(), 1);
    EXPECT_EQ(PathBytes(PlayerConfigHome()), bytes + "/.config");

    // The settings are written in that very folder, and read back from it.
    ASSERT_EQ(WriteSettings(SettingsFilePath(), {QStringLiteral("Ann"), 6, true}), QString());
    EXPECT_EQ(Names(bytes + "/.config/drupo"), (std::set<std::string>{"DRUPO.INI"}));
    EXPECT_EQ(ReadSettings(SettingsFilePath()).Level, 6);
    EXPECT_EQ(Names(QFile::encodeName(root_.path())), (std::set<std::string>{"Dr\xe9po"}));

    for (int i = 0; i < 3; ++i)
        if (saved[i].empty())
            ::unsetenv(variables[i]);
        else
            ::setenv(variables[i], saved[i].c_str(), 1);
}

} // namespace
} // namespace drupo
