#include "foundation/program/zanProfileIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace test_ProfileIni {

namespace {

QString WriteFile(const QTemporaryDir& dir, const QByteArray& content)
{
    const QString path = dir.filePath("test.ini");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return path;
}

QString WriteNamed(const QTemporaryDir& dir, const char* name, const QByteArray& content)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    return path;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(ProfileIni, NamesIgnoreCaseAndValuesStayRaw)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "\xEF\xBB\xBF; comment\r\n[Public]\r\n99917 = a,b \"q\" 100%\r\nN=$1F\r\n");
    TProfileIni ini(path);
    EXPECT_EQ(ini.ReadString("public", "99917"), "a,b \"q\" 100%");
    EXPECT_EQ(ini.ReadString("PUBLIC", "missing", "def"), "def");
    EXPECT_EQ(ini.ReadInteger("public", "n", 0), 31);
    EXPECT_EQ(ini.ReadInteger("public", "99917", -1), -1);
    EXPECT_TRUE(ini.SectionExists("pUbLiC"));
}

// Of sections or keys whose names differ in letter case only, the first is the one read, however a read spells the
// name: the later one's own spelling included.
TEST(ProfileIni, TheFirstOfNamesEqualButForLetterCaseIsReadWhateverTheSpelling)
{
    QTemporaryDir dir;
    const QString path =
        WriteFile(dir, "[Logic1]\nRemark=first\nREMARK=later key\n[LOGIC1]\nRemark=later section\nOnly=later\n");
    TProfileIni ini(path);
    for (const char* section : {"Logic1", "LOGIC1", "logic1"})
        for (const char* key : {"Remark", "REMARK", "remark"}) {
            SCOPED_TRACE(std::string(section) + "/" + key);
            EXPECT_EQ(ini.ReadString(section, key), "first");
            EXPECT_EQ(ini.FindValue(section, key), std::optional<QString>("first"));
            EXPECT_TRUE(ini.ValueExists(section, key));
        }
    EXPECT_FALSE(ini.ValueExists("LOGIC1", "Only"));
    EXPECT_EQ(ini.ReadSection("LOGIC1"), QStringList({"Remark", "REMARK"}));
    // A write goes to the first too, and the names still find it afterwards.
    ASSERT_TRUE(ini.WriteString("LOGIC1", "REMARK", "written"));
    EXPECT_EQ(ini.ReadString("LOGIC1", "Remark"), "written");
    EXPECT_EQ(TProfileIni(path).ReadString("logic1", "remark"), "written");
}

TEST(ProfileIni, WritesGoToDiskAtOnceKeepingOrderAndComments)
{
    QTemporaryDir dir;
    const QString path = WriteFile(dir, "; keep me\n[A]\nx=1\n\n[B]\ny=2\n");
    TProfileIni ini(path);
    ASSERT_TRUE(ini.WriteString("a", "z", "3"));
    ASSERT_TRUE(ini.WriteString("A", "X", "10"));
    ASSERT_TRUE(ini.WriteString("C", "w", "中文"));
    EXPECT_EQ(ReadFile(path), QByteArray("; keep me\n[A]\nx=10\nz=3\n\n[B]\ny=2\n[C]\nw=中文\n"));

    TProfileIni again(path);
    EXPECT_EQ(again.ReadString("c", "W"), "中文");
    EXPECT_EQ(again.ReadSection("a"), QStringList({"x", "z"}));
    ASSERT_TRUE(again.DeleteKey("A", "x"));
    ASSERT_TRUE(again.EraseSection("b"));
    EXPECT_EQ(TProfileIni(path).ReadSections(), QStringList({"A", "C"}));
}

TEST(ProfileIni, MissingFileReadsEmptyAndIsCreatedOnWrite)
{
    QTemporaryDir dir;
    TProfileIni ini(dir.filePath("new.ini"));
    EXPECT_EQ(ini.ReadString("s", "k"), "");
    ASSERT_TRUE(ini.WriteInteger("s", "k", 7));
    EXPECT_EQ(TProfileIni(dir.filePath("new.ini")).ReadInteger("S", "K", 0), 7);
}

// A file that stands there but is not read (here one far larger than an INI file, sparse on the disk) reads empty,
// says why by its name, and a write does not replace what it holds with the one entry written.
TEST(ProfileIni, AFileThatWasNotReadSaysWhyAndIsNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("huge.ini");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[s]\nk=1\n") > 0 && file.resize(qint64(1) << 40));
    }
    TProfileIni ini(path);
    EXPECT_EQ(ini.ReadString("s", "k"), "");
    EXPECT_TRUE(ini.ReadRefusal().contains(path)) << ini.ReadRefusal().toStdString();
    EXPECT_FALSE(ini.WriteInteger("s", "k", 7));
    EXPECT_EQ(QFileInfo(path).size(), qint64(1) << 40);
    EXPECT_TRUE(TProfileIni(dir.filePath("missing.ini")).ReadRefusal().contains("missing.ini"));
}

TEST(ProfileIni, FileNotInUtf8IsReadInTheGbkCodePage)
{
    QTemporaryDir dir;
    // "[GroupInfo] GroupRemark0=舞台" with the remark in GBK bytes, as older installations wrote their files.
    const QString path = WriteFile(dir, "[GroupInfo]\r\nGroupRemark0=\xCE\xE8\xCC\xA8\r\n");
    EXPECT_EQ(TProfileIni(path).ReadString("groupinfo", "GroupRemark0"), QString::fromUtf8("舞台"));
    // The same text in UTF-8 stays UTF-8.
    const QString utf8 = WriteFile(dir, "[GroupInfo]\nGroupRemark0=\xE8\x88\x9E\xE5\x8F\xB0\n");
    EXPECT_EQ(TProfileIni(utf8).ReadString("GroupInfo", "GroupRemark0"), QString::fromUtf8("舞台"));
}

// Language files are read as one: the first file's entries win, names match whatever their case, and nothing is
// saved.
TEST(ProfileIni, MergedFilesAddOnlyWhatTheFirstLacks)
{
    QTemporaryDir dir;
    const auto write = [&dir](const char* name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return dir.filePath(name);
    };
    const QByteArray first = "[public]\nA=first\n[Only]\nx=1\n";
    TProfileIni texts(write("first.ini", first));
    const std::vector<TProfileIni> families{
        TProfileIni(write("second.ini", "[PUBLIC]\na=second\nB=second\nb=dup\n")),
        TProfileIni(write("third.ini", "[Public]\nb=third\nC=third\n[New]\ny=2\n"))};
    texts.MergeFrom(families);
    EXPECT_EQ(texts.ReadSection("public"), QStringList({"A", "B", "C"}));
    EXPECT_EQ(texts.ReadString("public", "a"), "first");
    EXPECT_EQ(texts.ReadString("public", "b"), "second");
    EXPECT_EQ(texts.ReadString("public", "c"), "third");
    EXPECT_EQ(texts.ReadSections(), QStringList({"public", "Only", "New"}));
    EXPECT_EQ(texts.ReadString("new", "Y"), "2");
    EXPECT_EQ(ReadFile(dir.filePath("first.ini")), first);
}

// Every way a line may end reads alike, blank and comment lines are kept, and what follows the newline that ends
// the file is no line.
TEST(ProfileIni, LineEndsAndBlankLinesSurviveASave)
{
    QTemporaryDir dir;
    for (const QByteArray& content : {QByteArray("[S]\r\nk = v \r\n\r\n;c\r\n"), QByteArray("[S]\nk = v \n\n;c"),
                                      QByteArray("[S]\nk = v \n\n;c\n\r")}) {
        const QString path = WriteFile(dir, content);
        TProfileIni ini(path);
        EXPECT_EQ(ini.ReadString("s", "K"), "v");
        ASSERT_TRUE(ini.WriteString("S", "n", "1"));
        EXPECT_EQ(ReadFile(path), QByteArray("[S]\nk=v\nn=1\n\n;c\n")) << content.toStdString();
    }
}

// Writes held until Flush leave the file as it was until then and are saved as writes saved at once save them, and as
// a file read anew for each write (its index made afresh each time) is left: sections and keys found whatever their
// letter case, new keys after the section's last entry and before its trailing blank line.
TEST(ProfileIni, HeldWritesAreSavedAtFlushAsWritesSavedAtOnce)
{
    QTemporaryDir dir;
    const QByteArray original = "; head\n[A]\nx=1\n\n[B]\ny=2\n";
    const std::vector<std::array<QString, 3>> writes = {
        {"a", "X", "10"}, {"A", "z", "3"}, {"C", "w", "4"}, {"c", "W", "5"}, {"b", "NEW", "6"}, {"B", "new", "7"},
        {"Ä", "Ü", "8"},  {"ä", "ü", "9"}};
    const QByteArray expected = "; head\n[A]\nx=10\nz=3\n\n[B]\ny=2\nNEW=7\n[C]\nw=5\n[Ä]\nÜ=9\n";
    const auto writeAll = [&writes](TProfileIni& ini) {
        for (const auto& [section, key, value] : writes)
            if (!ini.WriteString(section, key, value))
                return false;
        return true;
    };

    const QString once = WriteNamed(dir, "once.ini", original);
    TProfileIni atOnce(once);
    ASSERT_TRUE(writeAll(atOnce));
    EXPECT_EQ(ReadFile(once), expected);
    const QString fresh = WriteNamed(dir, "fresh.ini", original);
    for (const auto& [section, key, value] : writes)
        ASSERT_TRUE(TProfileIni(fresh).WriteString(section, key, value));
    EXPECT_EQ(ReadFile(fresh), expected);

    const QString path = WriteNamed(dir, "held.ini", original);
    TProfileIni held(path, TProfileIni::TSaving::OnFlush);
    ASSERT_TRUE(writeAll(held));
    EXPECT_EQ(ReadFile(path), original) << "nothing is saved before Flush";
    ASSERT_TRUE(held.Flush());
    EXPECT_EQ(ReadFile(path), expected);
    // Nothing waits any more: a file removed since is not made again.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_TRUE(held.Flush());
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A read after writes finds what was written, a new section and key included, however it spells their names; the
// index was made before the writes. A copy made before them does not see them.
TEST(ProfileIni, ReadsAfterWritesFindTheWrittenEntriesInEveryLetterCase)
{
    QTemporaryDir dir;
    for (const TProfileIni::TSaving saving : {TProfileIni::TSaving::EveryWrite, TProfileIni::TSaving::OnFlush}) {
        SCOPED_TRACE(saving == TProfileIni::TSaving::OnFlush ? "held" : "at once");
        TProfileIni ini(WriteNamed(dir, "read.ini", "[Logic1]\nRemark=first\n"), saving);
        ASSERT_EQ(ini.ReadString("logic1", "REMARK"), "first");
        const TProfileIni before = ini;
        ASSERT_TRUE(ini.WriteString("LOGIC1", "Content", "1,2,3"));
        ASSERT_TRUE(ini.WriteString("Group7", "Member1", "4,5"));
        ASSERT_TRUE(ini.WriteString("Größe", "Ä", "6"));
        const std::vector<std::array<QString, 3>> reads = {
            {"Logic1", "Content", "1,2,3"}, {"logic1", "CONTENT", "1,2,3"}, {"LOGIC1", "content", "1,2,3"},
            {"Group7", "Member1", "4,5"},   {"group7", "member1", "4,5"},   {"GROUP7", "MEMBER1", "4,5"},
            {"größe", "ä", "6"},            {"GRÖßE", "Ä", "6"},            {"logic1", "remark", "first"}};
        for (const auto& [section, key, value] : reads) {
            SCOPED_TRACE((section + "/" + key).toStdString());
            EXPECT_EQ(ini.ReadString(section, key), value);
            EXPECT_EQ(ini.FindValue(section, key), std::optional<QString>(value));
            EXPECT_TRUE(ini.ValueExists(section, key));
            EXPECT_TRUE(ini.SectionExists(section));
        }
        EXPECT_EQ(ini.ReadSection("logic1"), QStringList({"Remark", "Content"}));
        EXPECT_EQ(ini.ReadSections(), QStringList({"Logic1", "Group7", "Größe"}));
        // A write in other letter case changes the entry it finds.
        ASSERT_TRUE(ini.WriteString("group7", "MEMBER1", "9"));
        EXPECT_EQ(ini.ReadSection("GROUP7"), QStringList({"Member1"}));
        EXPECT_EQ(ini.ReadString("Group7", "Member1"), "9");
        EXPECT_FALSE(before.ValueExists("Group7", "Member1"));
        EXPECT_FALSE(before.ValueExists("Logic1", "Content"));
        EXPECT_TRUE(ini.Flush());
        EXPECT_EQ(TProfileIni(ini.FileName()).ReadString("GRÖßE", "ä"), "6");
    }
}

// Held writes fail where writes saved at once fail: over a file that was not read at once, and at Flush when the
// file cannot be written, the writes still waiting for a Flush that can.
TEST(ProfileIni, HeldWritesFailWhereWritesSavedAtOnceFail)
{
    QTemporaryDir dir;
    const QString huge = dir.filePath("huge.ini");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[s]\nk=1\n") > 0 && file.resize(qint64(1) << 40));
    }
    TProfileIni unread(huge, TProfileIni::TSaving::OnFlush);
    EXPECT_FALSE(unread.WriteInteger("s", "k", 7));
    EXPECT_FALSE(unread.Flush());
    EXPECT_EQ(QFileInfo(huge).size(), qint64(1) << 40);

    const QString lost = dir.filePath("gone/new.ini");
    TProfileIni ini(lost, TProfileIni::TSaving::OnFlush);
    ASSERT_TRUE(ini.WriteString("s", "k", "v"));
    EXPECT_FALSE(ini.Flush());
    ASSERT_TRUE(QDir(dir.path()).mkdir("gone"));
    ASSERT_TRUE(ini.Flush());
    EXPECT_EQ(ReadFile(lost), QByteArray("[s]\nk=v\n"));
}

} // namespace

} // namespace test_ProfileIni
