// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Where the game finds its files, on real folders laid out as a build folder
// (a portable copy) and as an installation under a prefix.
#include "data_location.h"

#include "best_players.h"
#include "records_store.h"
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace drupo {
namespace {

void Touch(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// A temporary folder holding a prefix, with the player's data folder redirected
// into it.
class DataLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
        setenv("XDG_DATA_HOME", qPrintable(PlayerData()), 1);
    }
    void TearDown() override { unsetenv("XDG_DATA_HOME"); }

    QString Prefix() const { return root_.filePath("prefix"); }
    QString ProgramFolder() const { return Prefix() + "/" DRUPO_INSTALL_BINDIR; }
    QString InstalledData() const { return Prefix() + "/" DRUPO_INSTALL_DATADIR; }
    QString InstalledModules() const { return Prefix() + "/" DRUPO_INSTALL_MODULEDIR; }
    // Not made: a new player has none.
    QString PlayerData() const { return root_.filePath("home/.local/share"); }

    QTemporaryDir root_;
};

TEST_F(DataLocationTest, PicturesDecideTheLayout) {
    struct Case {
        const char* what;
        bool besideProgram;
        bool inInstalledData;
        Layout layout;
    };
    const Case cases[] = {
        {"build folder", true, false, Layout::Portable},
        {"installed", false, true, Layout::Installed},
        // A copy with its pictures beside it stays portable wherever it lies.
        {"portable copy inside a prefix", true, true, Layout::Portable},
        // Nowhere: the missing picture is reported beside the program.
        {"no pictures", false, false, Layout::Portable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(Prefix()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
        if (c.besideProgram)
            Touch(ProgramFolder() + "/azul1.bmp");
        if (c.inInstalledData)
            Touch(InstalledData() + "/azul1.bmp");

        const DataLocation found = FindDataLocation(ProgramFolder());
        EXPECT_EQ(found.layout, c.layout);
        if (c.layout == Layout::Portable) {
            EXPECT_EQ(found.dataFolder, ProgramFolder());
            EXPECT_EQ(found.moduleFolder, ProgramFolder());
            // By bare name, in the working directory that start-up makes the
            // program's folder: beside the program, as ever.
            EXPECT_EQ(found.recordsPath, QString::fromLatin1(kRecordsFileName));
        } else {
            EXPECT_EQ(QFileInfo(found.dataFolder).canonicalFilePath(),
                      QFileInfo(InstalledData()).canonicalFilePath());
            EXPECT_EQ(QDir::cleanPath(found.moduleFolder), QDir::cleanPath(InstalledModules()));
            EXPECT_EQ(found.recordsPath, PlayerData() + "/drupo/DRUPO.REC");
        }
    }
}

TEST_F(DataLocationTest, InstalledRecordsFollowTheHomeWithoutXdgDataHome) {
    Touch(InstalledData() + "/azul1.bmp");
    unsetenv("XDG_DATA_HOME");
    const QByteArray home = qgetenv("HOME");
    setenv("HOME", qPrintable(root_.filePath("home")), 1);
    const DataLocation found = FindDataLocation(ProgramFolder());
    setenv("HOME", home.constData(), 1);
    EXPECT_EQ(found.recordsPath, root_.filePath("home/.local/share/drupo/DRUPO.REC"));
}

// The XDG rules: a relative XDG_DATA_HOME or XDG_CONFIG_HOME is ignored, and
// the default under the home folder used.
TEST_F(DataLocationTest, RelativeXdgFoldersAreIgnored) {
    Touch(InstalledData() + "/azul1.bmp");
    const QByteArray home = qgetenv("HOME");
    setenv("HOME", qPrintable(root_.filePath("home")), 1);
    setenv("XDG_DATA_HOME", "relative/data", 1);
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const DataLocation found = FindDataLocation(ProgramFolder());
    const QString settings = SettingsFilePath();
    setenv("HOME", home.constData(), 1);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(found.recordsPath, root_.filePath("home/.local/share/drupo/DRUPO.REC"));
    EXPECT_EQ(settings, root_.filePath("home/.config/drupo/DRUPO.INI"));
}

TEST_F(DataLocationTest, InstalledRecordsFolderIsMadeForTheSaveAndReadBack) {
    Touch(InstalledData() + "/azul1.bmp");
    const DataLocation found = FindDataLocation(ProgramFolder());
    ASSERT_EQ(found.layout, Layout::Installed);
    // Reading before the first save finds nothing and makes nothing.
    BestPlayers read;
    LeArqRec(read, found.recordsPath);
    EXPECT_EQ(read.Recs(4, 1), TRecEntry{});
    EXPECT_FALSE(QFileInfo::exists(PlayerData()));

    BestPlayers saved;
    saved.Recs(5, 1) = {"Ann", 980, 3, 36221.5};
    const RecordsPlace place = ChooseRecordsPlace(found.recordsPath, OwnRecordsPath());
    EXPECT_EQ(place.path, found.recordsPath);
    ASSERT_EQ(SaveSessionRecords(saved, place), QString());
    EXPECT_TRUE(QFileInfo(PlayerData() + "/drupo/DRUPO.REC").isFile());
    LeArqRec(read, found.recordsPath);
    EXPECT_EQ(read.Recs(5, 1), saved.Recs(5, 1));
    // Nothing lands in the installation.
    EXPECT_EQ(QDir(ProgramFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(DataLocationTest, PortableSaveMakesNoFolder) {
    Touch(ProgramFolder() + "/azul1.bmp");
    const DataLocation found = FindDataLocation(ProgramFolder());
    EXPECT_EQ(found.recordsPath, QString::fromLatin1(kRecordsFileName));
    // Saved beside the game, in the working folder that start-up makes the program's.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ProgramFolder()));
    const RecordsPlace place = ChooseRecordsPlace(found.recordsPath, OwnRecordsPath());
    EXPECT_EQ(place.path, QString::fromLatin1(kRecordsFileName));
    BestPlayers saved;
    EXPECT_EQ(SaveSessionRecords(saved, place), QString());
    QDir::setCurrent(before);
    EXPECT_TRUE(QFileInfo(ProgramFolder() + "/DRUPO.REC").isFile());
    EXPECT_FALSE(QFileInfo::exists(PlayerData()));
}

} // namespace
} // namespace drupo
