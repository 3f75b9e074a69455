// The DMX scene levels dialog's editing (see unitEditDMXChnsLevel.h): run times, scene and lamp copy and paste.
// Every handler ends quietly: a failure leaves the dialog as it was and enabled.

#include "devices/dimmer/dmx/unitEditDMXChnsLevel.h"

#include "devices/dimmer/pages/unitQueRunTimeSpins.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/zanQueLevels.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/events/zanQuietly.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

// ---- Run times ------------------------------------------------------------------------------------------------

QString TfrmEditDMXChnsLevel::RunTimeOfSpins() const
{
    return QueTimeText({spineditMinute->value(), spineditSecond->value(), spinTenthSecond->value()}, true);
}

// With the synchronise box checked, each scene row whose text differs is rewritten and marked, and
// writeCurrent plays no part. Otherwise only the current row is concerned: it is marked at once,
// but its cell takes the text only when writeCurrent is true. So a time still being typed marks
// the row, and leaving the spins writes it.
void TfrmEditDMXChnsLevel::ApplyRunTime(const QString& text, bool writeCurrent)
{
    if (chkSynRunTime->isChecked()) {
        // Row 0 holds the captions. Rows that already show this time stay unmarked, so the save
        // does not write them to the module on this account.
        for (int row = 1; row < strgrdQue->RowCount(); ++row)
            if (strgrdQue->Cells(RunTimeCol, row).trimmed() != text) {
                strgrdQue->SetCells(RunTimeCol, row, text);
                MarkRow(row);
            }
    } else if (curSceneRow_ >= 1 && strgrdQue->Cells(RunTimeCol, curSceneRow_).trimmed() != text) {
        MarkRow(curSceneRow_);
        if (writeCurrent)
            strgrdQue->SetCells(RunTimeCol, curSceneRow_, text);
    }
    bitbtnModifyDevice->setEnabled(true);
}

void TfrmEditDMXChnsLevel::spineditMinute1Change(QSpinBox* changed)
{
    Quietly([this, changed] {
        // A spin box is empty for a moment while its number is retyped; applying the time then
        // would spread a value nobody entered.
        if (changed->text().trimmed().isEmpty())
            return;
        if (CheckShowControllerRunTime(spineditMinute, spineditSecond, spinTenthSecond, windowTitle()))
            ApplyRunTime(RunTimeOfSpins(), false);
    });
}

void TfrmEditDMXChnsLevel::spineditMinute1Exit()
{
    // SaveToDevice also calls this before it collects the marked rows, so that a time still
    // standing in the spins reaches the grid. With the panel hidden the spins must not overwrite
    // the current row.
    Quietly([this] {
        if (panQueRunTime->isVisibleTo(this))
            ApplyRunTime(RunTimeOfSpins(), true);
    });
}

void TfrmEditDMXChnsLevel::MarkScene(quint16 scene)
{
    MarkRow(RowOfScene(scene));
    bitbtnModifyDevice->setEnabled(true);
}

void TfrmEditDMXChnsLevel::MarkQueModified(quint16 scene)
{
    MarkScene(scene);
}

// ---- Scene copy and paste -------------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::pomnuitemCopyQueClick()
{
    Quietly([this] {
        const std::optional<quint16> scene = ShownQueNo();
        if (!scene) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01819"), windowTitle());
            return;
        }
        // The source flag is cleared for the whole zone before it is set for the chosen scene; the
        // other way round the new flag would be lost. Both updates share one transaction, and if
        // it fails the previous copy source stays in force. Without a DIndex only the members
        // below remember the copy.
        if (!CurDIndex.isEmpty()
            && !RunInTransaction([&] {
                   return ExecSQL(QStringLiteral("update tmpQue set IsSrcCurCopyQue=0 where ZoneIndex=? and DIndex=?"),
                                  {int(CurZoneNo), DIndexParam(CurDIndex)})
                          && ExecSQL(QStringLiteral("update tmpQue set IsSrcCurCopyQue=1 where QueIndex=? and "
                                                    "ZoneIndex=? and DIndex=?"),
                                     {int(*scene), int(CurZoneNo), DIndexParam(CurDIndex)});
               }))
            return;
        // Only the scene number is kept, so the levels are looked up when pasting and include
        // edits made to the source in between. The run time, in contrast, is the text shown at the
        // moment of copying.
        CopiedQueNo = *scene;
        CopiedRunTime = strgrdQue->Cells(RunTimeCol, curSceneRow_).trimmed();
        pomnuitemPasteQue->setEnabled(true);
    });
}

void TfrmEditDMXChnsLevel::pomnuitemPasteQueClick()
{
    const TWaitCursor hourglass;
    pomnuitemPasteQue->setEnabled(false);
    Quietly([this] {
        const std::optional<quint16> scene = ShownQueNo();
        if (!scene) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01820"), windowTitle());
            return;
        }
        if (!CopiedQueNo || *scene == *CopiedQueNo) {
            ShowMessageBox(GetLanguageText("frmEditQueBright", "01822"), windowTitle());
            return;
        }
        // The levels come first: if they cannot be pasted, the run time and the row's mark stay
        // untouched.
        if (!PasteQueLevels(SceneKey(*CopiedQueNo), SceneKey(*scene)))
            return;
        if (curSceneRow_ >= 1)
            strgrdQue->SetCells(RunTimeCol, curSceneRow_, CopiedRunTime);
        const TQueTime time = QueTimeOfText(CopiedRunTime);
        {
            // Setting three spins one after another passes through mixed times: pasting 1:30.0
            // over 0:05.0 gives 1:05.0 after the first. The blocked signals keep change handlers
            // from applying such a mixture, which with synchronised run times would go to all
            // rows.
            const QSignalBlocker m(spineditMinute), s(spineditSecond), t(spinTenthSecond);
            spineditMinute->setValue(time.Minute);
            spineditSecond->setValue(time.Second);
            spinTenthSecond->setValue(time.Tenth);
        }
        MarkScene(*scene);
        PreviewCurQue();
    });
    // The early returns above leave only the lambda, so this line runs after them too and restores
    // the action whenever something has been copied.
    pomnuitemPasteQue->setEnabled(CopiedQueNo.has_value());
}

// ---- Lamp copy and paste --------------------------------------------------------------------------------------

void TfrmEditDMXChnsLevel::pomnuitemCopyLampClick()
{
    Quietly([this] {
        if (!HasSelectedLamp())
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03930"));
        CopiedLamp = CurLamp;
        // The levels come from the scene shown now, whatever scene a scene copy chose before.
        CopiedQueNo = CurQueNo;
    });
}

void TfrmEditDMXChnsLevel::pomnuitemPasteLampClick()
{
    Quietly([this] {
        if (!HasSelectedLamp())
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03931"));
        if (!CopiedLamp || !CopiedQueNo)
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03930"));
        // Type, sub-type and start address are tested in this order, each with its own message.
        // The sub-type is compared only within an equal type, and equal start addresses mean that
        // a lamp would be pasted onto itself.
        if (CopiedLamp->LampType != CurLamp.LampType)
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03932"));
        if (CopiedLamp->LampSubType != CurLamp.LampSubType)
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03933"));
        if (CopiedLamp->StartAddr == CurLamp.StartAddr)
            return Say(GetLanguageText("frmEditDMXChnsLevel", "03934"));
        if (!PasteLamp(SceneKey(*CopiedQueNo), *CopiedLamp, SceneKey(CurQueNo), CurLamp))
            return;
        MarkScene(CurQueNo);
        PreviewCurQue();
        Say(GetLanguageText("frmEditDMXChnsLevel", "03935"));
    });
}
