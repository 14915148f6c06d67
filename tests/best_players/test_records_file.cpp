// SPDX-FileCopyrightText: 2026 The Drupo developers
//
// SPDX-License-Identifier: MIT

// The records file: exact bytes written, what reading makes of hand-edited and
// damaged files, and writes that fail without harming the previous file.
#include "best_players.h"
#include "clock.h"
#include "file_bytes.h"
#include "ranking.h"
#include "records_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace drupo {

void PrintTo(const TRecEntry& e, std::ostream* os) {
    *os << '{' << e.Name.toStdString() << ", " << e.Score << ", " << e.Left << ", " << e.Date
        << '}';
}

namespace {

const QByteArray kEmptyLine = "                     -1 -1 -1.00000000000000E+0000\r\n";
const double kNoon2Mar1999 = static_cast<double>(DayNumber(1999, 3, 2)) + 0.5;
const TRecEntry kPastEnd{QString(), 0, 0, 0.0};

std::vector<TRecEntry> AllEntries(const BestPlayers& players) {
    std::vector<TRecEntry> all;
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            all.push_back(players.Recs(level, rank));
    return all;
}

// Every entry set to a value that no file in these tests holds, so that
// reading is seen to replace all of them.
void FillWithStale(BestPlayers& players) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level)
        for (int rank = 1; rank <= kRanks; ++rank)
            players.Recs(level, rank) = {"stale", 5, 5, 5.5};
}

// ---- Writing ---------------------------------------------------------------

TEST(RecordLine, ExampleLinesAreExact) {
    EXPECT_EQ(RecordLine(TRecEntry{}), kEmptyLine);
    EXPECT_EQ(RecordLine({"Ann", 980, 3, kNoon2Mar1999}),
              QByteArray("                 Ann 980 3  3.62215000000000E+0004\r\n"));
}

// The reader takes the most negative 32-bit value only in hexadecimal (a
// hand-edited "$80000000"); in decimal it would be a malformed number.
TEST(RecordLine, MostNegativeNumberIsWrittenInTheFormItIsReadIn) {
    constexpr std::int32_t kMostNegative = std::numeric_limits<std::int32_t>::min();
    EXPECT_EQ(RecordLine({"Min", kMostNegative, kMostNegative, 1.0}),
              QByteArray("                 Min $80000000 $80000000  1.00000000000000E+0000\r\n"));
    EXPECT_EQ(RecordLine({"Min", kMostNegative + 1, 0, 1.0}),
              QByteArray("                 Min -2147483647 0  1.00000000000000E+0000\r\n"));
}

TEST(RecordLine, NameFieldIsTwentyCharactersWide) {
    EXPECT_EQ(RecordLine({"ABCDEFGHIJKLMNOPQRST", 1, 2, 0.0}),
              QByteArray("ABCDEFGHIJKLMNOPQRST 1 2  0.00000000000000E+0000\r\n"));
    // A longer name keeps its first 20 characters rather than widening the field.
    EXPECT_EQ(RecordLine({"ABCDEFGHIJKLMNOPQRSTUVWXY", 1, 2, 0.0}),
              QByteArray("ABCDEFGHIJKLMNOPQRST 1 2  0.00000000000000E+0000\r\n"));
    // Width is counted in characters, not in UTF-8 bytes or UTF-16 units.
    EXPECT_EQ(RecordLine({QString::fromUtf8("Zoë"), 7, 0, 0.0}),
              QByteArray("                 Zo\xC3\xAB 7 0  0.00000000000000E+0000\r\n"));
    const QString faces = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(21);
    EXPECT_EQ(RecordLine({faces, 7, 0, 0.0}),
              QByteArray("\xF0\x9F\x98\x80").repeated(20) + " 7 0  0.00000000000000E+0000\r\n");
    // A surrogate without its pair counts as a character of its own.
    const QString unpaired =
        QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("B") + QChar(0xDE00);
    EXPECT_EQ(RecordLine({unpaired, 7, 0, 0.0}),
              QByteArray(16, ' ') + unpaired.toUtf8() + " 7 0  0.00000000000000E+0000\r\n");
}

// A name must never break its line, whatever reached the tables: each control
// character (C0, DEL, C1) is written as a blank.
TEST(RecordLine, ControlCharactersInANameAreWrittenAsBlanks) {
    const struct {
        QString name;
        const char* field;
    } cases[] = {
        {"Ann\r\nLee", "            Ann  Lee"},
        {"\tAnn\x7F", "                Ann "},
        {QString::fromUtf8("Zo\xC3\xAB\xC2\x85\xC2\x9F!"), "              Zo\xC3\xAB  !"},
        {"\r\n", "                    "},
        // Separators that would break the line in the gallery, and controls
        // that would reorder the text after them.
        {QString::fromUtf16(u"Ann\u2028Lee\u2029\u202A\u202E!\u2066\u2069"),
         "       Ann Lee   !  "},
        // Blanked characters still count towards the 20 that a name keeps.
        {"ABCDEFGHIJKLMNOPQRS\nT", "ABCDEFGHIJKLMNOPQRS "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RecordLine({c.name, 1, 2, 0.0}),
                  QByteArray(c.field) + " 1 2  0.00000000000000E+0000\r\n")
            << c.field;
    }
    // Exactly the characters that a name entering the game loses, no others;
    // surrogates are encoded as Qt encodes them, a pair as one character.
    const char16_t units[] = {0x1F,   0x20,   0x7E,   0x7F,   0x9F,   0xA0,   0x2027, 0x202F,
                              0xD7FF, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF};
    for (const char16_t u : units) {
        const QString name = QStringLiteral("A") + QChar(u);
        EXPECT_EQ(RecordLine({name, 1, 2, 0.0}), QByteArray(18, ' ') +
                                                     WithoutControlCharacters(name).toUtf8() +
                                                     " 1 2  0.00000000000000E+0000\r\n")
            << int(u);
    }
    EXPECT_EQ(RecordLine({QString::fromUtf16(u"A\xD83D\xDE00\x85"), 1, 2, 0.0}),
              QByteArray(17, ' ') + "A\xF0\x9F\x98\x80  1 2  0.00000000000000E+0000\r\n");
}

TEST(DateField, RoundsOnTheSixteenthDigitOfTheExactValue) {
    const struct {
        double date;
        const char* field;
    } cases[] = {
        {kNoon2Mar1999, " 3.62215000000000E+0004"},
        {0.0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {-1.0, "-1.00000000000000E+0000"},
        {0.5, " 5.00000000000000E-0001"},
        {0.1, " 1.00000000000000E-0001"},
        {1.0 / 3.0, " 3.33333333333333E-0001"},
        {-0.00012345678901234567, "-1.23456789012346E-0004"},
        // Exactly 9.99999999999999467...: the 16th digit is 4 although the
        // shortest decimal form, 9.999999999999995, shows a 5.
        {9.999999999999995, " 9.99999999999999E+0000"},
        // 9.99999999999999644...: a carry through every digit into the exponent.
        {9.999999999999996, " 1.00000000000000E+0001"},
        {99999.99999999999, " 1.00000000000000E+0005"},
        // An exact tie rounds up, not to even.
        {999999999999999.5, " 1.00000000000000E+0015"},
        {123456789012344.5, " 1.23456789012345E+0014"},
        // Exactly 2.42107249376944499985...: rounding twice would give ...945.
        {2.421072493769445, " 2.42107249376944E+0000"},
        {1.7976931348623157e308, " 1.79769313486232E+0308"},
        {5e-324, " 4.94065645841247E-0324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateField(c.date), QByteArray(c.field)) << c.field;
}

TEST(GravaArqRec, EmptyTablesGiveFortyFiveEmptyLines) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("DRUPO.REC");
    // A longer file already there is replaced whole, not overwritten in front;
    // as it is no records file, it is kept aside first, and the player told.
    WriteBytes(path, QByteArray(5000, 'x'));

    BestPlayers players;
    const QString notice = GravaArqRec(players, path);
    EXPECT_TRUE(notice.contains("DRUPO.REC.bad")) << notice.toStdString();
    EXPECT_EQ(ReadBytes(path + ".bad"), QByteArray(5000, 'x'));
    const QByteArray bytes = ReadBytes(path);
    EXPECT_EQ(bytes.size(), 2340);
    EXPECT_EQ(bytes, kEmptyLine.repeated(45));
}

TEST(GravaArqRec, LinesRunByLevelThenRank) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers players;
    players.Recs(4, 1) = {"Ann", 980, 3, kNoon2Mar1999};
    players.Recs(5, 15) = {"Bob", 12, 0, 0.0};
    players.Recs(6, 2) = {"Cy", 7, 1, 1.0};
    ASSERT_EQ(GravaArqRec(players, path), QString());

    const QList<QByteArray> lines = ReadBytes(path).split('\n');
    ASSERT_EQ(lines.size(), 46); // the last piece follows the final LF
    EXPECT_EQ(lines[0], "                 Ann 980 3  3.62215000000000E+0004\r");
    EXPECT_EQ(lines[29], "                 Bob 12 0  0.00000000000000E+0000\r");
    EXPECT_EQ(lines[31], "                  Cy 7 1  1.00000000000000E+0000\r");
    EXPECT_EQ(lines[44] + '\n', kEmptyLine);
    EXPECT_TRUE(lines[45].isEmpty());
}

// ---- Round trip ------------------------------------------------------------

TEST(RecordsFile, WrittenTablesReadBackTheSame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString faces = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(20);

    BestPlayers written;
    written.Recs(4, 1) = {"Ann Lee", 2147483647, 0, kNoon2Mar1999};
    written.Recs(4, 2) = {"ABCDEFGHIJKLMNOPQRST", 5000, 12, 1.0};
    written.Recs(4, 3) = {"  Bob\t ", 400, 3, 36221.123456789012345};
    written.Recs(5, 7) = {QString::fromUtf8("Zoë Ñandú"), 0, 216, 0.0};
    written.Recs(6, 15) = {faces, 1, 1, -2.5};
    // Written rounded up beyond the largest double, and still read back.
    written.Recs(6, 1) = {"Max", 1, 1, std::numeric_limits<double>::max()};
    written.Recs(6, 2) = {"Neg", 1, 1, -std::numeric_limits<double>::max()};
    written.Recs(6, 3) = {"Min", std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::min(), 1.0};
    // A line break in a name reads back as blanks, and the other entries stay.
    written.Recs(5, 1) = {"Ann\r\nLee", 10, 1, 1.0};

    const QString previousDir = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path())); // the default path is the bare file name
    const QString error = GravaArqRec(written);
    BestPlayers read;
    FillWithStale(read);
    LeArqRec(read);
    QDir::setCurrent(previousDir);
    ASSERT_EQ(error, QString());
    ASSERT_TRUE(QFile::exists(dir.filePath(kRecordsFileName)));

    BestPlayers expected = written;
    expected.Recs(4, 3).Name = "Bob";            // blanks at the ends are lost
    expected.Recs(4, 3).Date = 36221.1234567890; // 15 significant digits
    expected.Recs(5, 1).Name = "Ann  Lee";
    EXPECT_EQ(AllEntries(read), AllEntries(expected)); // empty entries included
}

// ---- Reading ---------------------------------------------------------------

TEST(LeArqRec, FileThatCannotBeOpenedGivesEmptyTables) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("DRUPO.REC"));
    for (const QString& path : {dir.filePath("missing.rec"), dir.filePath("DRUPO.REC")}) {
        BestPlayers players;
        FillWithStale(players);
        LeArqRec(players, path);
        EXPECT_EQ(AllEntries(players), AllEntries(BestPlayers{})) << path.toStdString();
    }
}

// The good file the fixtures below start from: entry n (1..45) is
// "P<n>" with score 1000 + n, n mod 7 tiles left, day 36000 + n.
TRecEntry GoodEntry(int n) {
    return {QStringLiteral("P%1").arg(n), 1000 + n, n % 7, 36000.0 + n};
}

QByteArray GoodFile(int lines = 45) {
    QByteArray bytes;
    for (int n = 1; n <= lines; ++n)
        bytes += RecordLine(GoodEntry(n));
    return bytes;
}

// The good file with line n (1-based) replaced by `line` (which carries its
// own line end, if any).
QByteArray WithLine(int n, const QByteArray& line) {
    QList<QByteArray> lines = GoodFile().split('\n');
    lines[n - 1] = line;
    QByteArray bytes;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        bytes += lines[i].endsWith('\r') ? lines[i] + '\n' : lines[i];
    return bytes;
}

// `bytes` followed by letters up to `size` bytes.
QByteArray Padded(QByteArray bytes, qsizetype size) {
    return bytes + QByteArray(size - bytes.size(), 'x');
}

struct Expect {
    int level;
    int rank;
    TRecEntry entry;
};

struct ReadCase {
    const char* name;
    QByteArray bytes;
    bool emptied;                // all three tables empty
    std::vector<Expect> entries; // otherwise, these entries as listed
};

std::vector<ReadCase> ReadCases() {
    const QByteArray date = " 3.62215000000000E+0004";
    const QByteArray ann = "                 Ann ";
    QByteArray lfOnly = GoodFile();
    lfOnly.replace("\r\n", "\n");

    std::vector<Expect> allGood;
    for (int n = 1; n <= 45; ++n)
        allGood.push_back({4 + (n - 1) / 15, (n - 1) % 15 + 1, GoodEntry(n)});
    std::vector<Expect> levelFourOnly;
    for (int n = 1; n <= 45; ++n)
        levelFourOnly.push_back(
            {4 + (n - 1) / 15, (n - 1) % 15 + 1, n <= 15 ? GoodEntry(n) : kPastEnd});
    std::vector<Expect> firstOnly = levelFourOnly;
    for (std::size_t i = 1; i < firstOnly.size(); ++i)
        firstOnly[i].entry = kPastEnd;

    auto withEntry = [](std::vector<Expect> list, int level, int rank, TRecEntry e) {
        list[static_cast<std::size_t>((level - 4) * 15 + rank - 1)].entry = e;
        return list;
    };
    const auto annWith = [&](std::int32_t score, std::int32_t left, double d) {
        return withEntry(allGood, 4, 3, {"Ann", score, left, d});
    };

    return {
        {"good file", GoodFile(), false, allGood},
        {"lines after the 45th ignored", GoodFile() + "garbage 12a45 x\r\nmore\r\n", false,
         allGood},
        // A file that large is not read into memory: it cannot be a records file.
        {"file of 1 MiB", Padded(GoodFile(), 1 << 20), false, allGood},
        {"file of 1 MiB and a byte", Padded(GoodFile(), (1 << 20) + 1), true, {}},
        {"letter in a score", WithLine(3, ann + "12a45 3" + date + "\r"), true, {}},
        {"letter in tiles left", WithLine(40, ann + "980 x" + date + "\r"), true, {}},
        {"25-letter name", WithLine(1, "ABCDEFGHIJKLMNOPQRSTUVWXY 980 3" + date + "\r"), true, {}},
        {"only the 15 lines of level 4", GoodFile(15), false, levelFourOnly},
        {"empty file", QByteArray(), false, withEntry(firstOnly, 4, 1, kPastEnd)},
        {"text after the date, blank between", WithLine(3, ann + "980 3" + date + " later\r"),
         false, annWith(980, 3, kNoon2Mar1999)},
        {"text joined to the date", WithLine(3, ann + "980 3" + date + "x\r"), true, {}},
        {"bare day number", WithLine(3, ann + "980 3 36221\r"), false,
         annWith(980, 3, static_cast<double>(DayNumber(1999, 3, 2)))},
        {"plain decimal date and lower-case exponent", WithLine(3, ann + "980 3 3.62215e4\r"),
         false, annWith(980, 3, kNoon2Mar1999)},
        {"date without digits", WithLine(3, ann + "980 3 .5\r"), true, {}},
        {"exponent without digits", WithLine(3, ann + "980 3 1E+\r"), true, {}},
        {"date of 1E400", WithLine(3, ann + "980 3 1E400\r"), true, {}},
        {"date of -1E400", WithLine(3, ann + "980 3 -1E400\r"), true, {}},
        {"date of 1E-400 is zero", WithLine(3, ann + "980 3 1E-400\r"), false,
         annWith(980, 3, 0.0)},
        {"largest double as written", WithLine(3, ann + "980 3 -1.79769313486232E+0308\r"), false,
         annWith(980, 3, -std::numeric_limits<double>::max())},
        {"beyond the largest double as written",
         WithLine(3, ann + "980 3 1.797693134862321E308\r"),
         true,
         {}},
        {"LF-only lines", lfOnly, false, withEntry(firstOnly, 4, 1, GoodEntry(1))},
        {"score 2147483647", WithLine(3, ann + "2147483647 3" + date + "\r"), false,
         annWith(2147483647, 3, kNoon2Mar1999)},
        {"score -2147483647", WithLine(3, ann + "-2147483647 3" + date + "\r"), false,
         annWith(-2147483647, 3, kNoon2Mar1999)},
        {"score 2147483648", WithLine(3, ann + "2147483648 3" + date + "\r"), true, {}},
        {"score -2147483648", WithLine(3, ann + "-2147483648 3" + date + "\r"), true, {}},
        {"signs and leading zeros", WithLine(3, ann + "+000980 -03" + date + "\r"), false,
         annWith(980, -3, kNoon2Mar1999)},
        {"sign alone", WithLine(3, ann + "+ 3" + date + "\r"), true, {}},
        {"$FFFFFFFF", WithLine(3, ann + "$FFFFFFFF $7fffffff" + date + "\r"), false,
         annWith(-1, 2147483647, kNoon2Mar1999)},
        {"$ with nine digits that fit", WithLine(3, ann + "$0000000aB 3" + date + "\r"), false,
         annWith(0xAB, 3, kNoon2Mar1999)},
        {"$100000000", WithLine(3, ann + "$100000000 3" + date + "\r"), true, {}},
        {"$ alone", WithLine(3, ann + "$ 3" + date + "\r"), true, {}},
        {"signed hexadecimal", WithLine(3, ann + "-$10 3" + date + "\r"), true, {}},
        {"tabs and extra blanks between fields", WithLine(3, ann + "\t980  \t 3\t" + date + "\r"),
         false, annWith(980, 3, kNoon2Mar1999)},
        // A run of 33 characters: its first 32 are the score, the last one the tiles left.
        {"number run cut at 32 characters", WithLine(3, ann + QByteArray(32, '0') + "5 36221.5\r"),
         false, annWith(0, 5, 36221.5)},
        // A name cut short by CR takes its numbers from the next line, whose
        // line end then closes the entry.
        {"fields taken from the next line", WithLine(3, "  Ann\r\n980 3 36221.5\r"), false,
         annWith(980, 3, 36221.5)},
        {"name trimmed of control characters",
         WithLine(3, "       \t  Ann Lee \x01\x02 980 3 1.5\r"), false,
         withEntry(allGood, 4, 3, {"Ann Lee", 980, 3, 1.5})},
        {"Latin-1 name byte", WithLine(3, "                 Zo\xEB 980 3 1.5\r"), false,
         withEntry(allGood, 4, 3, {QString::fromLatin1("Zo\xEB"), 980, 3, 1.5})},
        // Windows keeps a single-byte name in its own code page, where 0x92 is an apostrophe.
        {"Windows-1252 name bytes",
         WithLine(3, "           O\x92"
                     "Brien\x80\x81 980 3 1.5\r"),
         false,
         // 0x81 has no character there: its Latin-1 one, a control, shows as a blank.
         withEntry(allGood, 4, 3, {QString::fromUtf16(u"O\u2019Brien\u20AC"), 980, 3, 1.5})},
        {"UTF-8 name counted in characters", WithLine(3, "                 Zo\xC3\xAB 980 3 1.5\r"),
         false, withEntry(allGood, 4, 3, {QString::fromUtf8("Zo\xC3\xAB"), 980, 3, 1.5})},
        // Another program's file may hold what the game never writes: shown as it would write it.
        {"bidirectional override in a name",
         WithLine(3, "            Ann\xE2\x80\xAE"
                     "Lee\xE2\x81\xA6 980 3 1.5\r"),
         false, withEntry(allGood, 4, 3, {"Ann Lee", 980, 3, 1.5})},
        {"byte-order mark at the start", "\xEF\xBB\xBF" + GoodFile(), false, allGood},
    };
}

TEST(LeArqRec, ReadsHandEditedAndDamagedFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("DRUPO.REC");
    for (const ReadCase& c : ReadCases()) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, c.bytes);
        BestPlayers players;
        FillWithStale(players);
        LeArqRec(players, path);
        if (c.emptied) {
            EXPECT_EQ(AllEntries(players), AllEntries(BestPlayers{}));
            continue;
        }
        for (const Expect& e : c.entries)
            EXPECT_EQ(players.Recs(e.level, e.rank), e.entry)
                << "level " << e.level << " rank " << e.rank;
    }
}

// ---- Failed writes ---------------------------------------------------------

BestPlayers SomePlayers() {
    BestPlayers players;
    players.Recs(4, 1) = {"Ann", 980, 3, kNoon2Mar1999};
    return players;
}

TEST(GravaArqRec, DirectoryInThePlaceOfTheFileIsReported) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    ASSERT_TRUE(QDir(dir.path()).mkdir("DRUPO.REC"));

    BestPlayers players = SomePlayers();
    const QString error = GravaArqRec(players, path);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"DRUPO.REC"});
}

TEST(GravaArqRec, ParentThatIsAFileIsReported) {
    QTemporaryDir dir;
    const QString parent = dir.filePath("plain");
    WriteBytes(parent, "not a directory");
    const QString path = parent + "/DRUPO.REC";

    BestPlayers players = SomePlayers();
    const QString error = GravaArqRec(players, path);
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_EQ(ReadBytes(parent), "not a directory");
}

// A file size limit binds every user, root included: the new file cannot be
// written in full, so the write must fail and leave the old file in place.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool ok() const { return ok_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST(GravaArqRec, FailedWriteLeavesThePreviousFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers previous;
    previous.Recs(6, 15) = {"Old", 1, 2, 3.0};
    ASSERT_EQ(GravaArqRec(previous, path), QString());
    const QByteArray before = ReadBytes(path);

    QString error;
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.ok());
        BestPlayers players = SomePlayers();
        error = GravaArqRec(players, path);
    }
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
    EXPECT_TRUE(error.contains(QString::fromLocal8Bit(strerror(EFBIG)))) << error.toStdString();
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList{"DRUPO.REC"});
}

// ---- A file that cannot be read -------------------------------------------

// Reads the file at `path` as the game does at its start and writes the
// tables back as it does at exit.
struct GameRun {
    QString notice;
    QString error;
};

GameRun ReadAndWrite(const QString& path) {
    BestPlayers players;
    GameRun run;
    run.notice = LeArqRec(players, path);
    run.error = GravaArqRec(players, path);
    return run;
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System,
                                  QDir::Name);
}

// Each unreadable file is kept under a name of its own, and the player is told
// once which file it was and where it went; what was kept before stays as it was.
TEST(RecordsFile, UnreadableFileIsKeptAsideUnderANewName) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    WriteBytes(dir.filePath("DRUPO.REC.bad"), "an older file kept aside");
    const QByteArray damaged[] = {WithLine(3, "                 Ann 12a45 3 1.5\r"),
                                  Padded(GoodFile(), (1 << 20) + 1)};
    const char* const keptAs[] = {"DRUPO.REC.bad.1", "DRUPO.REC.bad.2"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(keptAs[i]);
        WriteBytes(path, damaged[i]);
        const GameRun run = ReadAndWrite(path);
        EXPECT_TRUE(run.notice.contains(QDir::toNativeSeparators(path)))
            << run.notice.toStdString();
        EXPECT_TRUE(run.notice.contains(QDir::toNativeSeparators(dir.filePath(keptAs[i]))))
            << run.notice.toStdString();
        EXPECT_EQ(run.error, QString());
        EXPECT_EQ(ReadBytes(dir.filePath(keptAs[i])), damaged[i]);
        EXPECT_EQ(ReadBytes(path), kEmptyLine.repeated(45));
    }
    EXPECT_EQ(ReadBytes(dir.filePath("DRUPO.REC.bad")), "an older file kept aside");
    EXPECT_EQ(FolderEntries(dir.path()),
              QStringList({"DRUPO.REC", "DRUPO.REC.bad", "DRUPO.REC.bad.1", "DRUPO.REC.bad.2"}));
}

TEST(RecordsFile, ReadableOrMissingFileKeepsNothingAside) {
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "readable file" : "missing file");
        QTemporaryDir dir;
        const QString path = dir.filePath("DRUPO.REC");
        if (exists)
            WriteBytes(path, GoodFile());

        const GameRun run = ReadAndWrite(path);
        EXPECT_EQ(run.notice, QString());
        EXPECT_EQ(run.error, QString());
        EXPECT_EQ(FolderEntries(dir.path()), QStringList{"DRUPO.REC"});
    }
}

// A records file kept in a synced folder through a link: the file the link
// leads to is what is read, kept aside and replaced, and the link stays.
TEST(RecordsFile, LinkedFileIsKeptAsideAndReplacedAndTheLinkStays) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("synced"));
    const QString target = dir.filePath("synced/records.txt");
    const QString link = dir.filePath("DRUPO.REC");
    const QByteArray damaged = WithLine(2, "                 Ann 1 $ 1.5\r");
    WriteBytes(target, damaged);
    // A link to a link to the file.
    ASSERT_TRUE(QFile::link("synced/records.txt", dir.filePath("hop")));
    ASSERT_TRUE(QFile::link("hop", link));

    BestPlayers players;
    const QString notice = LeArqRec(players, link);
    EXPECT_TRUE(notice.contains(target + ".bad")) << notice.toStdString();
    EXPECT_EQ(ReadBytes(target + ".bad"), damaged);
    players.Recs(4, 1) = {"Ann", 980, 3, kNoon2Mar1999};
    EXPECT_EQ(GravaArqRec(players, link), QString());

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), dir.filePath("hop"));
    EXPECT_EQ(ReadBytes(target).left(kEmptyLine.size()), RecordLine(players.Recs(4, 1)));
    EXPECT_EQ(ReadBytes(target + ".bad"), damaged);
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"DRUPO.REC", "hop", "synced"}));
}

// A FIFO would block the read until a writer came; a device is no records file.
// Neither is opened, renamed or written over, directly or through a link.
TEST(RecordsFile, PathThatIsNotARegularFileIsLeftAlone) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, dir.filePath("to-fifo")));
    ASSERT_TRUE(QFile::link("/dev/null", dir.filePath("to-null")));

    for (const char* name : {"fifo", "to-fifo", "to-null"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(name);
        BestPlayers players;
        FillWithStale(players);
        const QString notice = LeArqRec(players, path);
        EXPECT_EQ(AllEntries(players), AllEntries(BestPlayers{}));
        EXPECT_TRUE(notice.contains("not a regular file")) << notice.toStdString();
        players.Recs(4, 1) = {"Ann", 980, 3, kNoon2Mar1999};
        const QString error = GravaArqRec(players, path);
        EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
    }
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    ASSERT_EQ(stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    EXPECT_TRUE(QFileInfo(dir.filePath("to-fifo")).isSymLink());
    EXPECT_TRUE(QFileInfo(dir.filePath("to-null")).isSymLink());
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"fifo", "to-fifo", "to-null"}));
}

// Two games on one file, each with a new entry: the second save merges.
TEST(RecordsFile, SaveMergesWhatAnotherGameWroteSinceTheRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers start;
    start.Recs(4, 1) = {"Old", 500, 1, 36000.25};
    start.Recs(4, 2) = {"Tie", 300, 2, 36000.5};
    ASSERT_EQ(GravaArqRec(start, path), QString());

    BestPlayers first;
    BestPlayers second;
    ASSERT_EQ(LeArqRec(first, path), QString());
    ASSERT_EQ(LeArqRec(second, path), QString());
    first.Recs(4, 2) = {"Ann", 400, 3, 36001.123456789012}; // more digits than the file keeps
    first.Recs(4, 3) = start.Recs(4, 2);
    first.Recs(6, 1) = {"Six", 10, 0, 36002.5};
    const TRecEntry bob{"Bob", 300, 4, 36003.5}; // below the older entry of equal score
    second.Recs(4, 3) = bob;
    second.Recs(5, 1) = {"Cy", 20, 5, 36004.5};
    ASSERT_EQ(GravaArqRec(first, path), QString());
    ASSERT_EQ(GravaArqRec(second, path), QString());

    BestPlayers expected = start;
    expected.Recs(4, 2) = first.Recs(4, 2);
    expected.Recs(4, 2).Date = 36001.1234567890;
    expected.Recs(4, 3) = start.Recs(4, 2);
    expected.Recs(4, 4) = bob;
    expected.Recs(5, 1) = second.Recs(5, 1);
    expected.Recs(6, 1) = first.Recs(6, 1);
    EXPECT_EQ(AllEntries(second), AllEntries(expected)); // the game's tables too
    BestPlayers read;
    ASSERT_EQ(LeArqRec(read, path), QString());
    EXPECT_EQ(AllEntries(read), AllEntries(expected));

    // Fifteen a level: the lowest score drops out.
    for (int rank = 1; rank <= kRanks; ++rank)
        first.Recs(5, rank) = {QStringLiteral("F%1").arg(rank), 1000 - rank, 0, 1.0};
    ASSERT_EQ(GravaArqRec(first, path), QString());
    ASSERT_EQ(LeArqRec(read, path), QString());
    EXPECT_EQ(read.Recs(5, 15).Name, "F15");
    EXPECT_EQ(read.Recs(4, 4), bob);
}

// What changed only in this game's memory, a Reset included, is written as it is.
TEST(RecordsFile, SaveOverAFileNoOtherGameChangedDoesNotMerge) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    WriteBytes(path, GoodFile());
    BestPlayers players;
    ASSERT_EQ(LeArqRec(players, path), QString());
    for (int rank = 1; rank <= kRanks; ++rank)
        EmptyEntry(players.Recs(5, rank));
    ASSERT_EQ(GravaArqRec(players, path), QString());
    ASSERT_EQ(GravaArqRec(players, path), QString());
    EXPECT_EQ(ReadBytes(path), FormatRecords(players));
    BestPlayers read;
    ASSERT_EQ(LeArqRec(read, path), QString());
    EXPECT_EQ(read.Recs(5, 1), TRecEntry{});
}

// U+FEFF, which pasted text can carry, is a character of the name like any
// other; only a byte-order mark at the very start of the file is skipped.
TEST(RecordsFile, ZeroWidthNoBreakSpacesInANameReadBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    const QString mark(QChar(0xFEFF));
    BestPlayers written;
    written.Recs(4, 1) = {"ABCDEFGHIJKLMNOPQR" + mark.repeated(2), 980, 3, 1.0};
    written.Recs(4, 2) = {"Ann" + mark.repeated(17), 970, 2, 1.0};
    written.Recs(5, 1) = {mark + "Bob", 960, 1, 1.0};
    ASSERT_EQ(GravaArqRec(written, path), QString());
    BestPlayers read;
    ASSERT_EQ(LeArqRec(read, path), QString());
    EXPECT_EQ(AllEntries(read), AllEntries(written));
    EXPECT_FALSE(QFile::exists(path + ".bad"));
}

// The link pointed at another file while the game ran, or a file put in its
// place: what stands there now is merged, never written over blind, and the
// file the link left is not touched.
TEST(RecordsFile, SaveMergesWithWhateverTookTheLinksPlace) {
    for (const bool fileInItsPlace : {false, true}) {
        SCOPED_TRACE(fileInItsPlace ? "a file in the link's place" : "the link re-pointed");
        QTemporaryDir dir;
        const QString link = dir.filePath("DRUPO.REC");
        BestPlayers start;
        start.Recs(4, 1) = {"Ann", 500, 1, 1.0};
        ASSERT_EQ(GravaArqRec(start, dir.filePath("first.rec")), QString());
        const QByteArray firstBytes = ReadBytes(dir.filePath("first.rec"));
        ASSERT_TRUE(QFile::link("first.rec", link));
        BestPlayers players;
        ASSERT_EQ(LeArqRec(players, link), QString());
        players.Recs(4, 2) = {"Mine", 300, 1, 2.0};

        BestPlayers rival;
        rival.Recs(4, 1) = {"Rival", 900, 2, 3.0};
        ASSERT_TRUE(QFile::remove(link));
        if (fileInItsPlace) {
            WriteBytes(link, FormatRecords(rival));
        } else {
            WriteBytes(dir.filePath("second.rec"), FormatRecords(rival));
            ASSERT_TRUE(QFile::link("second.rec", link));
        }
        ASSERT_EQ(GravaArqRec(players, link), QString());

        BestPlayers read;
        ASSERT_EQ(LeArqRec(read, link), QString());
        EXPECT_EQ(read.Recs(4, 1).Name, "Rival");
        EXPECT_EQ(read.Recs(4, 2).Name, "Ann");
        EXPECT_EQ(read.Recs(4, 3).Name, "Mine");
        EXPECT_EQ(ReadBytes(dir.filePath("first.rec")), firstBytes);
        EXPECT_EQ(QFileInfo(link).isSymLink(), !fileInItsPlace);
    }
}

// A file that cannot be read at save time is kept aside as it would be at the
// start, and the player told; when it cannot be kept aside, nothing is written.
TEST(RecordsFile, SaveKeepsAsideAFileItCannotRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers players;
    players.Recs(4, 1) = {"Ann", 500, 1, 1.0};
    ASSERT_EQ(GravaArqRec(players, path), QString());
    const QByteArray large(2 << 20, 'x');
    WriteBytes(path, large);

    const QString notice = GravaArqRec(players, path);
    EXPECT_TRUE(notice.contains("DRUPO.REC.bad")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("too large")) << notice.toStdString();
    EXPECT_EQ(ReadBytes(path + ".bad"), large);
    EXPECT_EQ(ReadBytes(path), FormatRecords(players));

    // ".bad" would make the name longer than a folder allows: the rename fails.
    const QString longPath = dir.filePath(QString(252, 'R'));
    WriteBytes(longPath, large);
    const QString error = GravaArqRec(players, longPath);
    EXPECT_EQ(error, "The best-players tables could not be saved in " + longPath +
                         ": it could not be read (it is too large to be a records file), nor "
                         "kept aside as " +
                         longPath +
                         ".bad (the name is longer than the system "
                         "allows). They stay as they are while the game runs, and the game tries "
                         "again at each change and at Exit.");
    EXPECT_EQ(ReadBytes(longPath), large);
}

// A file emptied or cut short while the game runs: its real entries join, and
// the rows it lacks (no name, score 0, date 0) are no games to merge.
TEST(RecordsFile, SaveMergesNoEmptyRowsFromAFileCutShort) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers players;
    players.Recs(4, 1) = {"Ann", 500, 1, 1.0};
    ASSERT_EQ(GravaArqRec(players, path), QString());
    BestPlayers rival;
    rival.Recs(4, 1) = {"Rival", 900, 2, 3.0};
    const QByteArray rivalLines = FormatRecords(rival);
    for (const QByteArray& onDisk :
         {QByteArray(), rivalLines.left(rivalLines.indexOf('\n') + 1), rivalLines.left(100)}) {
        SCOPED_TRACE(onDisk.size());
        BestPlayers ours = players;
        ASSERT_EQ(LeArqRec(ours, path), QString());
        WriteBytes(path, onDisk);
        ASSERT_EQ(GravaArqRec(ours, path), QString());
        BestPlayers read;
        ASSERT_EQ(LeArqRec(read, path), QString());
        for (const TRecEntry& entry : AllEntries(read))
            EXPECT_FALSE(entry.Name.isEmpty() && entry.Score == 0) << "a row of no game";
        EXPECT_EQ(read.Recs(4, 1).Name, onDisk.isEmpty() ? "Ann" : "Rival");
        // Written back whole for the next round.
        players = read;
        EmptyEntry(players.Recs(4, 1));
        players.Recs(4, 1) = {"Ann", 500, 1, 1.0};
        for (int rank = 2; rank <= kRanks; ++rank)
            EmptyEntry(players.Recs(4, rank));
        ASSERT_EQ(GravaArqRec(players, path), QString());
    }
}

// A Reset removes what the player saw; an entry another game saved meanwhile
// was not seen, and comes in.
TEST(RecordsFile, ResetHoldsAgainstTheMergeAndLetsNewEntriesIn) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers start;
    start.Recs(4, 1) = {"Ann", 500, 1, 1.0};
    start.Recs(4, 2) = {"Bob", 400, 1, 1.0};
    ASSERT_EQ(GravaArqRec(start, path), QString());
    BestPlayers ours;
    BestPlayers other;
    ASSERT_EQ(LeArqRec(ours, path), QString());
    ASSERT_EQ(LeArqRec(other, path), QString());
    other.Recs(4, 3) = {"Cy", 300, 1, 2.0};
    ASSERT_EQ(GravaArqRec(other, path), QString());

    for (int rank = 1; rank <= kRanks; ++rank)
        EmptyEntry(ours.Recs(4, rank));
    ASSERT_EQ(GravaArqRec(ours, path), QString());
    BestPlayers read;
    ASSERT_EQ(LeArqRec(read, path), QString());
    EXPECT_EQ(read.Recs(4, 1), (TRecEntry{"Cy", 300, 1, 2.0}));
    EXPECT_EQ(read.Recs(4, 2), TRecEntry{});
}

// The game's own new entry keeps its mark when a merge brings one in above it.
TEST(RecordsFile, MergeAboveTheNewEntryMovesItsMark) {
    QTemporaryDir dir;
    const QString path = dir.filePath("DRUPO.REC");
    BestPlayers ours;
    ASSERT_EQ(LeArqRec(ours, path), QString());
    ours.Recs(5, 1) = {"Top", 1000, 1, 1.0};
    AtualizaGaleria(ours, 5, 500, 2, 2.0);
    ASSERT_EQ(ours.GalleryPos, 2);
    BestPlayers rival;
    rival.Recs(5, 1) = {"Rival", 700, 3, 3.0};
    rival.Recs(4, 1) = {"Four", 800, 3, 3.0}; // another level: no effect on the mark
    WriteBytes(path, FormatRecords(rival));
    ASSERT_EQ(GravaArqRec(ours, path), QString());
    EXPECT_EQ(ours.GalleryPos, 3);
    EXPECT_EQ(ours.Recs(5, ours.GalleryPos).Score, 500);
}

// ---- Where this game keeps the records -------------------------------------

class RecordsSession : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

// A failed save says what was not saved (this game's new entry), where, why
// (the folder, when it is at fault) and what happens next; the same failure is
// not said again, a new one is, and a save that works ends it.
TEST_F(RecordsSession, EachFailureIsToldOnceWithWhatWasNotSaved) {
    WriteBytes(Path("blocked"), "a file where the folder must go");
    RecordsPlace place;
    place.usualPath = place.path = Path("blocked/DRUPO.REC");
    BestPlayers players;
    players.Recs(4, 1) = {"Zed", 1234, 5, 45000.5};
    players.GalleryLevel = 4;
    players.GalleryPos = 1;

    EXPECT_EQ(SaveSessionRecords(players, place),
              "Your entry in the best-players table (Zed, score 1,234) could not be saved in " +
                  place.path + ": the folder " + Path("blocked") + " cannot be made (" +
                  QString::fromLocal8Bit(strerror(ENOTDIR)) +
                  "). It stays in the table while the game runs, and the game tries again at "
                  "each change and at Exit.");
    EXPECT_EQ(SaveSessionRecords(players, place), QString()); // at Exit, say

    ASSERT_TRUE(QFile::remove(Path("blocked")));
    EXPECT_EQ(SaveSessionRecords(players, place), QString());
    EXPECT_EQ(ReadBytes(place.path), FormatRecords(players));

    // Saved, the entry is not what is missing: the tables are.
    ASSERT_TRUE(QFile::remove(place.path));
    ASSERT_TRUE(QDir().mkdir(place.path));
    players.Recs(5, 1) = {"Amy", 10, 1, 45001.0};
    EXPECT_EQ(SaveSessionRecords(players, place),
              "The best-players tables could not be saved in " + place.path +
                  ": not a regular file. They stay as they are while the game runs, and the game "
                  "tries again at each change and at Exit.");
    EXPECT_EQ(SaveSessionRecords(players, place), QString());
}

// A records file on a read-only medium: its records are shown, joined to
// those this player kept before in their own file, which the saves write.
TEST_F(RecordsSession, ReadOnlyRecordsSeedThePlayersOwnFile) {
    BestPlayers medium;
    medium.Recs(4, 1) = {"Ann", 980, 3, 36221.5};
    medium.Recs(6, 1) = {"Bob", 50, 9, 36222.0};
    ASSERT_EQ(GravaArqRec(medium, Path("DRUPO.REC")), QString());
    BestPlayers own;
    own.Recs(4, 1) = {"Cy", 2000, 0, 36300.0};
    ASSERT_TRUE(QDir().mkpath(Path("own/drupo")));
    ASSERT_EQ(GravaArqRec(own, Path("own/drupo/DRUPO.REC")), QString());
    const QByteArray mediumBytes = ReadBytes(Path("DRUPO.REC"));

    RecordsPlace place;
    place.usualPath = Path("DRUPO.REC");
    place.path = Path("own/drupo/DRUPO.REC");
    place.seedPath = Path("DRUPO.REC");
    place.change = RecordsPlace::Change::ReadOnly;
    place.error = EROFS;
    place.refusingFolder = dir_.path();
    BestPlayers players;
    EXPECT_EQ(ReadSessionRecords(players, place),
              "The best-players file " + place.usualPath + " cannot be changed: the folder " +
                  dir_.path() + " cannot be written (" + QString::fromLocal8Bit(strerror(EROFS)) +
                  "). Its best players are shown. This game keeps your best players in " +
                  place.path + ".");
    EXPECT_EQ(players.Recs(4, 1).Name, "Cy");
    EXPECT_EQ(players.Recs(4, 2).Name, "Ann");
    EXPECT_EQ(players.Recs(6, 1).Name, "Bob");

    ASSERT_EQ(SaveSessionRecords(players, place), QString());
    EXPECT_EQ(ReadBytes(place.path), FormatRecords(players));
    EXPECT_EQ(ReadBytes(Path("DRUPO.REC")), mediumBytes);
    // The next start finds them in the player's file, once each.
    BestPlayers again;
    ReadSessionRecords(again, place);
    EXPECT_EQ(FormatRecords(again), FormatRecords(players));
}

// Where even the player's own file cannot be used, the start says so, and no
// save is tried or told.
TEST_F(RecordsSession, NothingIsSavedWhereNothingCanBe) {
    const QString tooLong = dir_.filePath(QString(300, 'n')) + "/DRUPO.REC";
    const RecordsPlace place = ChooseRecordsPlace(tooLong, tooLong);
    EXPECT_EQ(place.change, RecordsPlace::Change::NameTooLong);
    EXPECT_FALSE(place.saves);
    BestPlayers players;
    EXPECT_EQ(ReadSessionRecords(players, place),
              "The best-players file " + tooLong +
                  " cannot be used: its name is longer than the system allows. The best-players "
                  "tables are kept while the game runs, and are not saved.");
    players.Recs(4, 1) = {"Zed", 1, 1, 1.0};
    EXPECT_EQ(SaveSessionRecords(players, place), QString());

    // Nor where the player's own file cannot be made.
    const QString ownTooLong = dir_.filePath(QString(300, 'o')) + "/DRUPO.REC";
    const RecordsPlace neither = ChooseRecordsPlace(tooLong, ownTooLong);
    EXPECT_FALSE(neither.saves);
    EXPECT_EQ(ReadSessionRecords(players, neither),
              "The best-players file " + tooLong +
                  " cannot be used: its name is longer than the system allows. Nor can " +
                  ownTooLong +
                  " be used (the name is longer than the system allows): the best-players "
                  "tables are kept while the game runs, and are not saved.");
    EXPECT_EQ(SaveSessionRecords(players, neither), QString());

    // With a file of the player's own to go to, the records go there.
    const RecordsPlace elsewhere = ChooseRecordsPlace(tooLong, Path("own/DRUPO.REC"));
    EXPECT_TRUE(elsewhere.saves);
    EXPECT_EQ(elsewhere.path, Path("own/DRUPO.REC"));
    EXPECT_EQ(SaveSessionRecords(players, elsewhere), QString());
    EXPECT_EQ(ReadBytes(Path("own/DRUPO.REC")), FormatRecords(players));
}

// A file the player may read and write, in a folder they may: used as it is.
TEST_F(RecordsSession, TheUsualFileIsUsedWhenThePlayerMay) {
    for (const bool exists : {false, true}) {
        if (exists)
            WriteBytes(Path("DRUPO.REC"), FormatRecords(BestPlayers{}));
        const RecordsPlace place = ChooseRecordsPlace(Path("DRUPO.REC"), Path("own/DRUPO.REC"));
        EXPECT_EQ(place.change, RecordsPlace::Change::None);
        EXPECT_EQ(place.path, Path("DRUPO.REC"));
        EXPECT_TRUE(place.seedPath.isEmpty());
    }
}

// What only an unprivileged player meets (root reads and writes past any
// permission): another's file that cannot be read is left exactly as it is,
// and a folder that takes no new file sends the records to the player's own.
TEST_F(RecordsSession, PermissionSendsThePlayersRecordsToTheirOwnFile) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads and writes past permissions";
    BestPlayers theirs;
    theirs.Recs(4, 1) = {"Ann", 980, 3, 36221.5};
    ASSERT_EQ(GravaArqRec(theirs, Path("DRUPO.REC")), QString());
    const QByteArray before = ReadBytes(Path("DRUPO.REC"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("DRUPO.REC")).constData(), 0), 0);
    RecordsPlace place = ChooseRecordsPlace(Path("DRUPO.REC"), Path("own/DRUPO.REC"));
    EXPECT_EQ(place.change, RecordsPlace::Change::Refused);
    EXPECT_EQ(place.path, Path("own/DRUPO.REC"));
    BestPlayers players;
    EXPECT_TRUE(ReadSessionRecords(players, place).contains(Path("own/DRUPO.REC")));
    // Even asked to, the game neither keeps it aside nor writes over it.
    EXPECT_TRUE(LeArqRec(players, Path("DRUPO.REC")).contains("It was left as it is"));
    EXPECT_FALSE(GravaArqRec(players, Path("DRUPO.REC")).isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(Path("DRUPO.REC")).constData(), 0600), 0);
    EXPECT_EQ(ReadBytes(Path("DRUPO.REC")), before);
    EXPECT_EQ(FolderEntries(dir_.path()), QStringList{"DRUPO.REC"});

    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0500), 0);
    place = ChooseRecordsPlace(Path("DRUPO.REC"), Path("own/DRUPO.REC"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0700), 0);
    // The file may still be written: saved in place.
    EXPECT_EQ(place.change, RecordsPlace::Change::None);
}

} // namespace
} // namespace drupo
