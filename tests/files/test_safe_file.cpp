// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// Opening and saving files, on real files in a temporary folder: only regular
// files are read, never with a wait; a save replaces the file whole; what a
// save cut short left goes at the next start, and nothing the player made.
#include "safe_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using drupo::FileRead;

void Write(const QString& path, const QByteArray& bytes = "45 lines, or some of them\r\n") {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(ReadRegularFile, ReadsOnlyARegularFileUpToItsLimit) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath("small"), "twelve bytes");
    Write(dir.filePath("large"), QByteArray(13, 'x'));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link(dir.filePath("small"), dir.filePath("link")));
    ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));
    struct Case {
        const char* name;
        FileRead::Problem problem;
    };
    // A FIFO with no writer would block a plain open for ever: it is refused at once.
    // Nothing can be below a file: it is missing.
    const Case cases[] = {
        {"small", FileRead::Problem::None},           {"link", FileRead::Problem::None},
        {"large", FileRead::Problem::TooLarge},       {"fifo", FileRead::Problem::NotRegular},
        {"folder", FileRead::Problem::NotRegular},    {"missing", FileRead::Problem::Missing},
        {"dangling", FileRead::Problem::Missing},     {"/dev/null", FileRead::Problem::NotRegular},
        {"small/inside", FileRead::Problem::Missing},
    };
    for (const Case& c : cases) {
        const QString path = c.name[0] == '/' ? QString::fromLatin1(c.name) : dir.filePath(c.name);
        const FileRead read = drupo::ReadRegularFile(path, 12);
        EXPECT_EQ(read.problem, c.problem) << c.name;
        EXPECT_EQ(read.bytes, read.ok() ? QByteArray("twelve bytes") : QByteArray()) << c.name;
        if (c.problem == FileRead::Problem::Unreadable) {
            EXPECT_FALSE(read.reason.isEmpty()) << c.name;
        }
    }
}

TEST(SaveAtomically, ReplacesTheFileWholeKeepingItsModeAndLinks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("DRUPO.REC");
    Write(file, QByteArray(5000, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(file, dir.filePath("link")));

    EXPECT_EQ(drupo::SaveAtomically(dir.filePath("link"), "new"), QString());

    EXPECT_EQ(Bytes(file), "new");
    EXPECT_TRUE(QFileInfo(dir.filePath("link")).isSymLink());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Nothing is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"DRUPO.REC", "link"}));
}

// A file shared through a group keeps that group and its group bits when a
// member of the group saves it.
TEST(SaveAtomically, ASharedFileKeepsItsGroup) {
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    gid_t shared = ::getegid();
    for (int i = 0; i < count; ++i)
        if (groups[i] != ::getegid())
            shared = groups[i];
    if (::geteuid() == 0)
        shared = 4321; // root may give any group
    if (shared == ::getegid())
        GTEST_SKIP() << "this user belongs to no second group";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("DRUPO.REC");
    Write(file);
    const QByteArray bytes = QFile::encodeName(file);
    ASSERT_EQ(::chown(bytes.constData(), uid_t(-1), shared), 0);
    ASSERT_EQ(::chmod(bytes.constData(), 0660), 0);

    EXPECT_EQ(drupo::SaveAtomically(file, "new"), QString());

    struct stat status {};
    ASSERT_EQ(::stat(bytes.constData(), &status), 0);
    EXPECT_EQ(status.st_gid, shared);
    EXPECT_EQ(status.st_mode & 07777, 0660u);
    EXPECT_EQ(Bytes(file), "new");
}

// Under a file-size limit (its signal ignored, as the game does) a save fails
// with the system's reason, and the previous file and no temporary one remain.
TEST(SaveAtomically, AFileSizeLimitFailsTheSave) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("DRUPO.REC");
    Write(file, "old");
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const drupo::SaveOutcome outcome = drupo::SaveFile(file, QByteArray(2340, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(outcome.error, EFBIG);
    EXPECT_FALSE(outcome.folderRefused);
    EXPECT_EQ(Bytes(file), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"DRUPO.REC"});
}

TEST(SaveAtomically, AFailedSaveLeavesThePreviousFileAndNoTemporaryOne) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder in the file's place cannot be replaced by a file.
    ASSERT_TRUE(QDir(dir.path()).mkpath("DRUPO.REC/inside"));
    EXPECT_FALSE(drupo::SaveAtomically(dir.filePath("DRUPO.REC"), "new").isEmpty());
    EXPECT_TRUE(QFileInfo(dir.filePath("DRUPO.REC/inside")).isDir());
    // A missing folder.
    EXPECT_FALSE(drupo::SaveAtomically(dir.filePath("none/DRUPO.REC"), "new").isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"DRUPO.REC"}));
}

TEST(InterruptedSaves, OnlyTheGamesOwnTemporaryFilesGo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char* name;
        bool removed;
    };
    const Case cases[] = {
        {".DRUPO.REC.drupo-save-Kq3Zt9", true},
        {".DRUPO.REC.drupo-save-XXXXXX", true},
        // Copies a player makes, whatever they are called, and the game's own files.
        {"DRUPO.REC.BACKUP", false},
        {"DRUPO.REC.Backup", false},
        {"DRUPO.REC.2024v1", false},
        {"DRUPO.REC.save01", false},
        {"DRUPO.REC.KEEPME", false},
        {"DRUPO.REC.Kq3Zt9", false},
        {"DRUPO.REC.backup", false},
        {"DRUPO.REC", false},
        {"DRUPO.REC.bad", false},
        {"DRUPO.REC.bad.1", false},
        {"DRUPO.REC.lock", false},
        {".DRUPO.REC.drupo-save-Kq3Zt", false},
        {".DRUPO.REC.drupo-save-Kq3Zt9x", false},
        {".DRUPO.REC.drupo-save-Kq3Z-9", false},
        {".DRUPO.INI.drupo-save-Kq3Zt9", false},
        {"DRUPO.REC.drupo-save-Kq3Zt9", false},
    };
    for (const Case& c : cases)
        Write(dir.filePath(c.name));
    // A folder or a link of that name is no file a save left.
    ASSERT_TRUE(QDir(dir.path()).mkdir(".DRUPO.REC.drupo-save-Zz9Zz9"));
    ASSERT_TRUE(QFile::link(dir.filePath("DRUPO.REC.KEEPME"),
                            dir.filePath(".DRUPO.REC.drupo-save-Mn5pQr")));

    drupo::RemoveInterruptedSaves(dir.filePath("DRUPO.REC"));

    for (const Case& c : cases)
        EXPECT_EQ(QFileInfo::exists(dir.filePath(c.name)), !c.removed) << c.name;
    EXPECT_TRUE(QFileInfo(dir.filePath(".DRUPO.REC.drupo-save-Zz9Zz9")).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(".DRUPO.REC.drupo-save-Mn5pQr")).isSymLink());
}

TEST(InterruptedSaves, ASaveUnderWayIsLeftAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fresh = dir.filePath(".DRUPO.INI.drupo-save-Ab12Cd");
    const QString old = dir.filePath(".DRUPO.INI.drupo-save-Ef34Gh");
    Write(fresh);
    Write(old);
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(oldFile.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                    QFileDevice::FileModificationTime));
    oldFile.close();

    drupo::RemoveInterruptedSaves(dir.filePath("DRUPO.INI"), 60);

    EXPECT_TRUE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(old));
}

} // namespace
