// The definition data that ships with the program: rules every family's rows must keep, so that a text picked
// in a list turns back into its code and a device combo item splits back into address and model.
#include "tests/support/TestEnvironment.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/database/zanPublicConnection.h"

#include <QSqlRecord>
#include <QStringList>

namespace test_DefinitionData {

namespace {

// Reads the shipped tables directly through PublicConnection. Both helpers return finished lists,
// so the tests loop over plain strings with no query left open.
class DefinitionDataTest : public TZanTest {
protected:
    // Returns the first column of each row as text, in the order the statement gives. A statement
    // that fails is reported here and yields an empty list, so a test that expects no rows still
    // fails on broken SQL.
    QStringList Column(const QString& sql)
    {
        QStringList values;
        QSqlQuery query(PublicConnection);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        while (query.next())
            values << query.value(0).toString();
        return values;
    }

    // Every table that has the two note columns.
    QStringList NoteTables()
    {
        QStringList tables;
        for (const QString& table : Column("select name from sqlite_master where type='table' order by name")) {
            // Tables are chosen by their columns and not from a fixed list, so a new table with
            // both note columns is checked without a change here.
            const QSqlRecord record = PublicConnection.record(table);
            if (record.contains("NoteInChn") && record.contains("NoteInEng"))
                tables << table;
        }
        return tables;
    }
};

TEST_F(DefinitionDataTest, EveryNoteIsPresentUniqueAndFreeOfListSeparators)
{
    const QStringList tables = NoteTables();
    // Guards against an empty or incomplete table list, with which the loops below would pass
    // without checking anything.
    ASSERT_TRUE(tables.contains("defGroupMemberType"));
    ASSERT_TRUE(tables.contains("defDeviceArea"));
    for (const QString& table : tables) {
        for (const QString column : {"NoteInChn", "NoteInEng"}) {
            const QStringList notes = Column("select " + column + " from " + table);
            for (const QString& note : notes) {
                EXPECT_FALSE(note.trimmed().isEmpty()) << table.toStdString();
                // These characters separate the parts of a list item, so a note that contained one
                // could not be split back reliably.
                EXPECT_FALSE(note.contains('(') || note.contains('-'))
                    << table.toStdString() << ": " << note.toStdString();
                // The list includes the note itself, so 1 means unique within its column. The same
                // text may still occur in another table or in the other language.
                EXPECT_EQ(notes.count(note), 1) << table.toStdString() << " repeats " << note.toStdString();
            }
        }
    }
}

TEST_F(DefinitionDataTest, EveryDeviceAreaOfTheBusHasItsFamilyName)
{
    // The codes have gaps: 12, 29, 31 and 32 are absent from the expected list. Adding or removing
    // a family means changing this list too.
    const QStringList areas = Column("select DeviceArea from defDeviceArea order by DeviceArea");
    EXPECT_EQ(areas.join(","),
              "1,2,3,4,5,6,7,8,9,10,11,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,30,33,34,35,51");
}

TEST_F(DefinitionDataTest, DeviceTypesBelongToKnownAreasAndTheirModelsSplitCleanly)
{
    // Selects the types whose area has no row in defDeviceArea; an empty result means that none is
    // orphaned.
    EXPECT_TRUE(Column("select DeviceType from defDeviceType where DeviceArea not in "
                       "(select DeviceArea from defDeviceArea)")
                    .isEmpty());
    // Both language columns go through one loop, because a model name must split cleanly in either
    // language.
    for (const QString& model : Column("select Model from defDeviceType union all select ModelEng from defDeviceType")) {
        EXPECT_FALSE(model.trimmed().isEmpty());
        EXPECT_FALSE(model.contains('-') || model.contains('(')) << model.toStdString();
    }
    // A model name belongs to one type: a second row with a known name is refused.
    EXPECT_FALSE(ExecSQL("insert into defDeviceType(DeviceType, Model, ModelEng) "
                         "select 65000, Model, 'x' from defDeviceType where DeviceType=603"));
}

TEST_F(DefinitionDataTest, CodeListsThatWindowsRelyOnAreComplete)
{
    // A joined list fixes the exact codes, while the size checks below fix only how many rows
    // there are.
    EXPECT_EQ(Column("select ID from defWeek order by ID").join(","), "0,1,2,3,4,5,6");
    EXPECT_EQ(Column("select ID from defGroupMemberType order by ID").size(), 19);
    EXPECT_EQ(Column("select X from defFadeTime order by X").size(), 15);
    EXPECT_EQ(Column("select FadeRate from defFadeRate where X=5").join(""), "89.45");
    EXPECT_EQ(Column("select ID from defKeyMode where IsCombination=1 order by ID").join(","), "4,5");
    // Ordered by channel, so the position matters: nine channels, of which two have type 1, four
    // type 2, two type 3 and one type 4.
    EXPECT_EQ(Column("select Type from defHotelChnsType order by Channel").join(","), "1,1,2,2,2,2,3,3,4");
    EXPECT_EQ(Column("select KindID from defKindInTS order by KindID").join(","), "0,1,2,3,4,5,6,7,12,13,14,17");
}

} // namespace

} // namespace test_DefinitionData
