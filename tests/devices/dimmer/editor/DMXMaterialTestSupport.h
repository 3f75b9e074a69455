#pragma once
// The material dialogs against the simulated show controllers (type 21 with 512 channels, type 20 with 240) in
// this process: a small lamp library (one moving head with three channels and its start addresses, two
// materials with three details), a scene of the scene editor's copy, and the scene editor's change mark.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "devices/dimmer/dmx/unitDMXLampLinks.h"
#include "devices/dimmer/dmx/unitSaveMaterial.h"
#include "devices/dimmer/dmx/unitSelectMaterial.h"
#include "devices/dimmer/dmx/unitSetMaterial.h"

#include <QTreeWidget>

// The DMX scene editor as the material chooser reaches it.
class TfrmDMXSceneEditorFake : public TZanFormOf<QDialog>, public IDMXSceneMarkLink {
public:
    TfrmDMXSceneEditorFake() : TZanFormOf<QDialog>(nullptr, QLatin1String(EditDMXChnsLevelFormName)) {}
    void MarkQueModified(quint16 scene) override { Marked << scene; }
    QList<quint16> Marked;
};

class TDMXMaterialTest : public TQueControlTest {
protected:
    static constexpr quint8 Show240 = 20;   // device ID of the 240-channel show controller (type 20)
    static constexpr int MovingHead = 1;
    static constexpr int MH3 = 5;            // the moving head's sub-type of three channels

    void SetUp() override
    {
        TQueControlTest::SetUp();
        AddModule(Show240, 20);
        QueShowStyle = 1;
        DMXMaterialPreviewPacing() = {};
        TestMessages().Clear();
        Exec("insert into defDMXLampType values (1, 'Moving head'), (2, 'Par')");
        Exec("insert into defDMXProperty values (1, 'Pan'), (2, 'Tilt'), (3, 'Colour')");
        Exec("insert into defDMXLampSubType (DMXLampSubType, DMXLampType, QtyChns, Remark) values "
             "(5, 1, 3, 'MH 3'), (6, 2, 1, 'Par 1')");
        for (int channel = 1; channel <= 3; ++channel)
            Exec("insert into defDMXChnsPropertyOfCurSubType values (?, 5, 1, ?, ?)", {channel, 10 * channel, channel});
        Exec("insert into defDMXStartAddr values (1, 5, 1), (10, 5, 1), (11, 5, 1)");
        Exec("insert into defMaterial values (1, 'Colours'), (2, 'Gobos')");
        Exec("insert into defMaterialDtl (MaterialID, MaterialDtlID, Remark) values "
             "(1, 1, 'Red'), (1, 2, 'Blue'), (1, 3, 'Green'), (2, 1, 'Star')");
    }
    void TearDown() override
    {
        QueShowStyle = 0;
        DMXMaterialPreviewPacing() = {};
        TQueControlTest::TearDown();
    }

    static void Exec(const QString& sql, const TSqlParams& params = {})
    {
        ASSERT_TRUE(ExecSQL(sql, params)) << sql.toStdString();
    }

    // The scene editor's copy of a scene: channel c at level levelOf(c), for the channels given.
    void Scene(quint8 deviceID, int zone, int scene, const QList<int>& channels, const std::function<int(int)>& levelOf)
    {
        for (const int channel : channels)
            Exec("insert into tmpEditQueBright (ChnsIndex,QueIndex,ZoneIndex,DIndex,QtyBright,IsHadUpdatedQtyBright) "
                 "values (?,?,?,?,?,1)",
                 {channel, scene, zone, DIndexOf(deviceID), levelOf(channel)});
    }
    QStringList SceneRows(quint8 deviceID, int scene) const
    {
        return Rows("select ChnsIndex||':'||QtyBright from tmpEditQueBright where DIndex=? and QueIndex=? "
                    "order by ChnsIndex",
                    {DIndexOf(deviceID), scene});
    }
    QStringList ScratchRows(quint8 deviceID, int scene) const
    {
        return Rows("select ChnsIndex||':'||QtyBright from tmpQueBrightForDMX where DIndex=? and QueIndex=? "
                    "order by ChnsIndex",
                    {DIndexOf(deviceID), scene});
    }
    // A detail's stored levels for the moving head, "channel:level".
    static QStringList StoredLevels(int material, int detail)
    {
        return Rows("select DMXChnsNO||':'||LevelValue from tblDMXChnsOfMaterialDtl where DMXLampType=1 and "
                    "DMXLampSubType=5 and MaterialID=? and MaterialDtlID=? order by DMXChnsNO",
                    {material, detail});
    }
    static void StoreDetail(int material, int detail, const QList<std::pair<int, int>>& levels)
    {
        ASSERT_TRUE(SaveMaterialDtlLevels({.LampType = MovingHead, .LampSubType = MH3, .MaterialID = material,
                                           .MaterialDtlID = detail},
                                          levels));
    }

    // The chooser with the moving head's sub-type chosen and the given lamp channels checked.
    static void ChooseChannels(TfrmSetMaterial& chooser, const QList<int>& checked)
    {
        Choose(chooser.cboType, "Moving head");
        ASSERT_TRUE(chooser.cboSubTypeDropDown());
        Choose(chooser.cboSubType, "MH 3");
        for (int i = 0; i < chooser.lsvChns->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = chooser.lsvChns->topLevelItem(i);
            item->setCheckState(0, checked.contains(item->text(0).toInt()) ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The saving dialog as the chooser opens it for the device's zone and scene.
    static void OpenSave(TfrmSaveMaterial& save, const TfrmSetMaterial& chooser, quint8 deviceID, quint8 zone,
                         quint16 scene, int chnsCount)
    {
        ASSERT_TRUE(save.ReceiveValueFrmSrcForm(1, deviceID, int(chooser.CheckedChannels().size()), MovingHead, MH3,
                                                zone, scene, chnsCount));
    }
    // A level typed into the level box of a row and left.
    static void TypeLevel(TfrmSaveMaterial& save, int row, const QString& level)
    {
        save.strgrdChns->SetRow(row);
        save.strgrdChnsSelectCell(row);
        save.editBright->setText(level);
        save.editBrightChange();
        save.scrbarBrightExit();
    }
    static QStringList LevelCells(const TfrmSaveMaterial& save)
    {
        QStringList cells;
        for (int row = 1; row < save.strgrdChns->RowCount(); ++row)
            cells << save.strgrdChns->Cells(TfrmSaveMaterial::LevelCol, row);
        return cells;
    }
    // The level bytes of a preview frame.
    static QList<int> PreviewLevels(const QByteArray& payload)
    {
        QList<int> levels;
        for (qsizetype i = 5; i < payload.size(); ++i)
            levels << quint8(payload[i]);
        return levels;
    }
};
