// An installer builds a small lamp library through all five dialogs, once with the Chinese texts and names and
// once with the English ones; the library's ten tables then hold exactly the golden rows.

#include "tests/devices/dimmer/editor/DMXLampTestSupport.h"
#include "devices/dimmer/dmx/unitAddNewDMXLampSubType.h"
#include "devices/dimmer/dmx/unitAddNewMaterialDtl.h"
#include "devices/dimmer/dmx/unitDMXNameLists.h"
#include "ui/grids/zanStringGrid.h"

#include <QLineEdit>
#include <QMap>

namespace test_DMXLampScript {

namespace {

// Builds the library by filling the dialogs' controls and calling their click and exit handlers
// directly, then compares a dump of the tables with expected text. The test parameter is the
// language number, which picks both the language file and the typed names, so one script serves
// both runs. Each dialog writes to the database and later dialogs find those rows by number or
// name, so the blocks must keep their order. Renames, deletions and refused input are mixed in, so
// the numbers left in the golden rows show which steps took effect.
class DMXLampScript : public TDMXLampTest, public ::testing::WithParamInterface<quint8> {
protected:
    // The names typed in each language.
    QString Name(const char* key) const
    {
        // Each list is indexed by the language number: 0 gives the Chinese name, 1 the English
        // one.
        static const QMap<QString, QStringList> names{
            {"Par", {"帕灯", "Par"}},          {"MovingHead", {"摇头灯", "Moving head"}},
            {"Strobe", {"频闪灯", "Strobe"}},   {"StrobeLight", {"频闪灯光", "Strobe light"}},
            {"Red", {"红", "Red"}},             {"Green", {"绿", "Green"}},
            {"Blue", {"蓝", "Blue"}},           {"BlueLight", {"蓝光", "Blue light"}},
            {"Dimmer", {"调光", "Dimmer"}},     {"Warm", {"暖色", "Warm"}},
            {"Cold", {"冷色", "Cold"}},         {"Sunset", {"日落", "Sunset"}},
            {"Dawn", {"黎明", "Dawn"}},         {"MH3", {"摇头三通道", "MH 3"}},
            {"Strobe1", {"频闪一通道", "Strobe 1"}},
        };
        // An unknown key gives an empty string instead of an error, so a mistyped key shows up
        // only as a wrong or missing name.
        return names.value(QLatin1String(key)).value(GetParam());
    }
    QString Golden() const
    {
        // Placeholders stand in braces so that replacing one key cannot touch a longer one or a
        // column name. Tables that must stay empty still contribute their heading line.
        QString golden = QStringLiteral(R"(defDMXLampType:
DMXLampType=2 Remark={MovingHead}
DMXLampType=3 Remark={StrobeLight}
defDMXProperty:
DMXPropertyID=1 Remark={Red}
DMXPropertyID=2 Remark={Green}
DMXPropertyID=3 Remark={BlueLight}
DMXPropertyID=4 Remark={Dimmer}
defDMXLampSubType:
DMXLampSubType=1 DMXLampType=2 QtyChns=2 Remark={MH3}
defDMXChnsPropertyOfCurSubType:
DMXChnsNO=1 DMXLampSubType=1 DMXLampType=2 ChangeLevel=1 DMXPropertyID=4
DMXChnsNO=2 DMXLampSubType=1 DMXLampType=2 ChangeLevel=60 DMXPropertyID=1
defDMXStartAddr:
DMXStartAddr=1 DMXLampSubType=1 DMXLampType=2
DMXStartAddr=4 DMXLampSubType=1 DMXLampType=2
defMaterial:
MaterialID=1 Remark={Warm}
defMaterialDtl:
MaterialDtlID=1 MaterialID=1 Remark={Sunset}
MaterialDtlID=2 MaterialID=1 Remark={Dawn}
tblSubTypeMaterial:
tblSubTypeMaterialDtl:
tblDMXChnsOfMaterialDtl:
)");
        // Only names that survive the script are listed; Par, Strobe, Cold and the deleted
        // sub-type have no golden row.
        for (const char* key : {"MovingHead", "StrobeLight", "Red", "Green", "BlueLight", "Dimmer", "MH3", "Warm",
                                "Sunset", "Dawn"})
            golden.replace("{" + QLatin1String(key) + "}", Name(key));
        return golden.trimmed();
    }

    static void Add(TfrmDMXNameList& list, const QString& name)
    {
        list.AddBox->setText(name);
        list.bitbtnAddNewClick();
    }
    static void Rename(TfrmDMXNameList& list, int row, const QString& name)
    {
        // Column 2 holds the name. Leaving the editor changes only the grid; the table follows on
        // Modify or on closing.
        list.SelectCell(2, row);
        list.NameEditor->setText(name);
        list.NameEditorExit();
    }
    static void Choose(QComboBox* list, const QString& name)
    {
        // A failed assertion leaves only this helper, so the script goes on with the old choice.
        ASSERT_GE(list->findText(name), 0) << name.toStdString();
        list->setCurrentIndex(list->findText(name));
    }
    static void SetChannel(TDMXChannelGrid* channels, int row, const QString& level, const QString& property)
    {
        // The row must be selected first, because the shared editors write to the selected row
        // when they are left.
        channels->SelectCell(row);
        channels->LevelEditor->setText(level);
        channels->LevelExit();
        channels->PropertyList->setCurrentIndex(channels->PropertyList->findText(property));
        channels->PropertyExit();
    }
};

TEST_P(DMXLampScript, ScriptedEditsLeaveTheGoldenLibrary)
{
    OpenLanguageFile(GetParam());
    // Module 7 gets channels 1 to 8 in zone 1, the pair later handed to the sub-type dialog as "7"
    // and "1".
    for (int channel = 1; channel <= 8; ++channel)
        Exec("insert into tmpChns (ChnsIndex, ZoneIndex, DIndex) values (?, 1, 7)", {channel});
    TestMessages().DefaultAnswer = true;
    RegisterDMXLampForms();
    {
        TfrmAddNewDMXLampType types;
        types.show();
        for (const char* name : {"Par", "MovingHead", "Strobe"})
            Add(types, Name(name));
        Rename(types, 4, Name("StrobeLight"));
        types.Grid->setCurrentCell(1, 0);   // row 2: the first lamp type, below the blank row
        types.bitbtnDeleteClick();
        // The rename made before the delete was not saved: the list was filled again from the table.
        EXPECT_EQ(types.Grid->Cells(2, 2), Name("Strobe"));
        // The refill moved Strobe from row 4 to row 2, so the rename is repeated at its new row.
        Rename(types, 2, Name("StrobeLight"));
        types.bitbtnModifyClick();
        types.close();
    }
    {
        TfrmAddNewDMXProperty properties;
        properties.show();
        for (const char* name : {"Red", "Green", "Blue", "Dimmer"})
            Add(properties, Name(name));
        Rename(properties, 3, Name("BlueLight"));
        properties.close();   // Yes: saved on closing
    }
    {
        TfrmAddNewMaterial materials;
        Add(materials, Name("Warm"));
        Add(materials, Name("Cold"));
        // The index counts from 0 below the heading, so 2 is grid row 3, where Cold stands.
        materials.Grid->setCurrentCell(2, 0);
        materials.bitbtnDeleteClick();
    }
    {
        TfrmAddNewMaterialDtl details;
        details.ReceiveValueFrmSrcForm(1, Name("Warm"));
        Add(details, Name("Sunset"));
        Add(details, Name("Dawn"));
    }
    {
        TfrmAddNewDMXLampSubType subTypes;
        subTypes.ReceiveValueFrmSrcForm("7", "1");
        subTypes.show();
        Choose(subTypes.cboType, Name("MovingHead"));
        subTypes.cboTypeClick();
        subTypes.editSubTypeRemark->setText(Name("MH3"));
        // The count creates the rows, so it must be set before the channels are filled.
        subTypes.editQtyChns->setText("3");
        const char* properties[] = {"Dimmer", "Red", "Green"};
        for (int row = 1; row <= 3; ++row)
            SetChannel(subTypes.NewChannels, row, QString::number(25 * row), Name(properties[row - 1]));
        subTypes.bitbtnSaveClick();

        Choose(subTypes.cboType, Name("StrobeLight"));
        subTypes.cboTypeClick();
        subTypes.editSubTypeRemark->setText(Name("Strobe1"));
        subTypes.editQtyChns->setText("1");
        SetChannel(subTypes.NewChannels, 1, "100", Name("Dimmer"));
        subTypes.bitbtnSaveClick();
        Choose(subTypes.cboSubTypeInEdit, Name("Strobe1"));
        subTypes.cboSubTypeInEditClick();
        subTypes.bitbtnDeleteSubTypeClick();

        // The sub-type lists hold only the chosen lamp type's entries, so MH3 can be picked again
        // only after switching back.
        Choose(subTypes.cboType, Name("MovingHead"));
        subTypes.cboTypeClick();
        Choose(subTypes.cboSubTypeInEdit, Name("MH3"));
        subTypes.cboSubTypeInEditClick();
        // A new count resets the levels to 1 but keeps the properties. Channel 1 therefore ends as
        // Dimmer at level 1 instead of 25, and channel 2 is set to 60 afterwards.
        subTypes.editQtyChnsInEdit->setText("2");
        SetChannel(subTypes.EditChannels, 2, "60", Name("Red"));
        subTypes.bitbtnModifyClick();

        Choose(subTypes.cboSubTypeInDMX, Name("MH3"));
        subTypes.cboSubTypeInDMXClick();
        // Address 4 goes in before 1, yet the golden rows list 1 first, so the dump does not
        // depend on the order of entry.
        for (const char* address : {"4", "1", "9"}) {
            subTypes.editStartAddr->setText(address);
            subTypes.bitbtnAddNewLampClick();
        }
        subTypes.close();
    }
    EXPECT_EQ(DumpLibrary(), Golden());
    // Only the refusal of channel 9 (not in zone 1) and the saved/changed notes were shown.
    EXPECT_EQ(TestMessages().Messages,
              QStringList({Text("frmAddNewDMXLampSubType", "04124"), Text("frmAddNewDMXLampSubType", "04124"),
                           Text("frmAddNewDMXLampSubType", "04132"),
                           QString(Text("frmAddNewDMXLampSubType", "04147")).replace('%', '1')}));
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DMXLampScript, ::testing::Values(quint8(0), quint8(1)));

} // namespace

} // namespace test_DMXLampScript
