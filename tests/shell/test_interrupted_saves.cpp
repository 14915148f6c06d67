// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// What a save cut short leaves beside the records file is removed at the next
// start, and nothing else: real files in a temporary folder.
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void Write(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("45 lines, or some of them\r\n");
}

TEST(InterruptedSaves, OnlyTheTemporaryFilesOfTheRecordsFileGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {"DRUPO.REC.Kq3Zt9", true},   {"DRUPO.REC.XXXXXX", true},   {"DRUPO.REC.aB3xYz", true},
        {"DRUPO.REC.x1y2z3", true},   {"DRUPO.REC", false},         {"DRUPO.REC.bad", false},
        {"DRUPO.REC.bad.1", false},   {"DRUPO.REC.lock", false},    {"DRUPO.REC.backup", false},
        {"DRUPO.REC.Kq3Zt9x", false}, {"DRUPO.REC.Kq3Zt", false},   {"DRUPO.REC.Kq3Z-9", false},
        {"DRUPO.INI.Kq3Zt9", false},  {"XDRUPO.REC.Kq3Zt9", false},
    };
    for (const Case& c : cases)
        Write(dir.filePath(c.name));
    // A folder of that name is no file a save left.
    ASSERT_TRUE(QDir(dir.path()).mkdir("DRUPO.REC.Zz9Zz9"));

    RemoveInterruptedSaves(dir.filePath("DRUPO.REC"));

    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath("DRUPO.REC.Zz9Zz9")).isDir());
}

TEST(InterruptedSaves, BesideTheFileALinkPointsTo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir root(dir.path());
    ASSERT_TRUE(root.mkdir("game") && root.mkdir("synced"));
    Write(dir.filePath("synced/records.txt"));
    Write(dir.filePath("synced/records.txt.Ab3dEf"));
    Write(dir.filePath("synced/other.txt"));
    ASSERT_TRUE(QFile::link("../synced/records.txt", dir.filePath("game/DRUPO.REC")));
    Write(dir.filePath("game/DRUPO.REC.Gh4jKl"));
    // A link that looks like a temporary file is no file a save left.
    ASSERT_TRUE(QFile::link("../synced/other.txt", dir.filePath("game/DRUPO.REC.Mn5pQr")));

    RemoveInterruptedSaves(dir.filePath("game/DRUPO.REC"));

    EXPECT_FALSE(QFileInfo::exists(dir.filePath("synced/records.txt.Ab3dEf")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("game/DRUPO.REC.Gh4jKl")));
    EXPECT_TRUE(QFileInfo(dir.filePath("game/DRUPO.REC")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("game/DRUPO.REC.Mn5pQr")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("synced/records.txt")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("synced/other.txt")));
}

} // namespace
