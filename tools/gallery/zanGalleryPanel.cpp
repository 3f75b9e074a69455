#include "tools/gallery/zanGalleryPanel.h"

#include "devices/panel/dialogs/unitAdjustSave.h"
#include "devices/panel/dialogs/unitAirObjSave.h"
#include "devices/panel/dialogs/unitAirOptionFor75.h"
#include "devices/panel/dialogs/unitClocksetting.h"
#include "devices/panel/dialogs/unitDownloadPicToPanel.h"
#include "devices/panel/dialogs/unitEditPanelAssembled.h"
#include "devices/panel/dialogs/unitEditPanelCloseDelay.h"
#include "devices/panel/dialogs/unitPanelAirControlBmpFor75.h"
#include "devices/panel/dialogs/unitSetState.h"
#include "devices/panel/pages/unitPanel.h"
#include "devices/panel/pages/unitPanelAirPage.h"
#include "devices/panel/pages/unitPanelKeyPage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// The panel editor as it shows a panel of the type, on the page `pageOf` names, without asking the bus.
std::function<void(QWidget*)> ShowPanelType(quint16 deviceType, QWidget* (*pageOf)(TfrmPanel*))
{
    return [deviceType, pageOf](QWidget* window) {
        auto* panel = qobject_cast<TfrmPanel*>(window);
        if (!panel)
            return;
        const QSignalBlocker quiet(panel->pagePanel);
        panel->ApplyTypeRules(deviceType);
        panel->pagePanel->setCurrentWidget(pageOf(panel));
    };
}

} // namespace

std::vector<TGalleryView> PanelViews()
{
    return {
        {"frmPanel", "604", ShowPanelType(604, [](TfrmPanel* panel) -> QWidget* {
             // A page of its sixteen keys, as the key list numbers them.
             TZanStringGrid* keys = panel->tabsheetKeyFun->strgrdKeyInKey;
             keys->SetRowCount(17);
             for (int row = 1; row <= 16; ++row)
                 keys->SetCells(1, row, QString::number(row));
             return panel->tabsheetKeyFun;
         })},
        {"frmPanel", "86", ShowPanelType(86, [](TfrmPanel* panel) -> QWidget* {
             // The object grid's rows of the modes, each named in its fixed column.
             panel->tabAirFun->ShowAirObjsOfType(3);
             return panel->tabAirFun;
         })},
        // The voice panel's HVAC page: its options group in the right column beside the mode group.
        {"frmPanel", "83", ShowPanelType(83, [](TfrmPanel* panel) -> QWidget* { return panel->tabAirFun; })},
        // The HVAC objects of the modes of a panel 86, the first row in its editors (a level and run time).
        {"frmAirObjInfo", "86", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAirObjInfo*>(window);
             if (!dialog)
                 return;
             dialog->SetObjectSource({QStringLiteral("1-86"), 0, [](quint8, TZanStringGrid* grid, TGauge*) {
                                          grid->SetRowCount(5);
                                          for (int row = 1; row <= 4; ++row) {
                                              grid->SetCells(0, row, QStringLiteral("Mode %1").arg(row));
                                              grid->SetCells(1, row, QString::number(row));
                                              grid->SetCells(2, row, QStringLiteral("1"));
                                              grid->SetCells(3, row, QString::number(10 + row));
                                              grid->SetCells(4, row, GetKeyFunTypeNoteFrmKeyFunType(0x59));
                                              grid->SetCells(5, row, QString::number(row));
                                              grid->SetCells(6, row, QStringLiteral("80"));
                                              grid->SetCells(7, row, QStringLiteral("1:30"));
                                          }
                                      }});
             dialog->ReceiveValueFrmSrcForm(1, 86, 1, 86, 3);
             dialog->strgrdSelectCell(1);
         }},
        // The HVAC options of the older panel 75 (unit, fans, modes and time only) and of the dry model 87 with
        // its ranges page shown.
        {"frmAirOptionFor75", "75", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmAirOptionFor75*>(window))
                 dialog->ShowGroupsOf(75);
         }},
        {"frmAirOptionFor75", "87-ranges", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAirOptionFor75*>(window);
             if (!dialog)
                 return;
             dialog->ShowGroupsOf(87);
             dialog->pageOption->setCurrentWidget(dialog->tabTempArea);
         }},
        {"frmAirOptionFor75", "87-sources", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAirOptionFor75*>(window);
             if (!dialog)
                 return;
             dialog->ShowGroupsOf(87);
             dialog->RbtnBoth->setChecked(true);
             dialog->rbtnInnerClick();
             dialog->pageOption->setCurrentWidget(dialog->tabTempMode);
         }},
        // The HVAC page pictures of a 79 with every kind custom (its controls shown), and of an 87, which has
        // the information picture only, left at the default.
        {"frmAirControlBmpFor75", "79-custom", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAirControlBmpFor75*>(window);
             if (!dialog)
                 return;
             dialog->ShowPagesOf(79);
             for (QRadioButton* custom : {dialog->rbIconSet, dialog->rbInfoSet, dialog->rbConnSet})
                 custom->setChecked(true);
             for (auto kind : {TfrmAirControlBmpFor75::IconKind, TfrmAirControlBmpFor75::InfoKind,
                               TfrmAirControlBmpFor75::ConnKind})
                 dialog->ShowKindControls(kind);
             dialog->cboBmp->setCurrentIndex(1);
             dialog->lblBmpIconValue->setText(QStringLiteral("icon.bmp"));
         }},
        {"frmAirControlBmpFor75", "87", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAirControlBmpFor75*>(window);
             if (!dialog)
                 return;
             dialog->ShowPagesOf(87);
             dialog->rbInfoDef->setChecked(true);
             dialog->ShowKindControls(TfrmAirControlBmpFor75::InfoKind);
             dialog->pageAirBmp->setCurrentWidget(dialog->tabBmp);
         }},
        // The key pictures of an 80-column panel whose page combines keys 1-2 and 3-4 (mode 2).
        {"frmDownloadPicToPanel", "604-mode2", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmDownloadPicToPanel*>(window))
                 dialog->ReceiveValueFrmSrcForm(QStringLiteral("604"), 1, 604, 2, 0, 60);
         }},
        // The states of a page of four keys, the list open over the second.
        {"frmSetState", "84", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmSetState*>(window);
             if (!dialog)
                 return;
             dialog->strgrd->SetRowCount(5);
             for (int row = 1; row <= 4; ++row) {
                 dialog->strgrd->SetCells(1, row, QString::number(row));
                 dialog->strgrd->SetCells(2, row, dialog->cboUse->itemText(row % 2));
             }
             dialog->SelectCell(2);
         }},
        // The adjust-save settings of an LCD HVAC panel's eight keys, the three lists open over the second.
        {"frmAdjSave", "79", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmAdjSave*>(window);
             if (!dialog)
                 return;
             QByteArray adjust(16, '\0');
             adjust[1] = char(0x11);
             adjust[2] = char(0x01);
             adjust[4] = char(0x10);
             QByteArray state(16, char(1));
             state[3] = 0;
             dialog->ShowBlocks(79, 1, 8, {adjust, state});
             dialog->SelectCell(2);
         }},
        // The close delays of a page of four keys, one without a delay, the spin panel over the first.
        {"frmEditPanelCloseDelay", "249", [](QWidget* window) {
             auto* dialog = qobject_cast<TfrmEditPanelCloseDelay*>(window);
             if (!dialog)
                 return;
             dialog->strgrdDelay->SetRowCount(5);
             for (int row = 1; row <= 4; ++row) {
                 dialog->strgrdDelay->SetCells(1, row, QString::number(row));
                 dialog->strgrdDelay->SetCells(2, row, GetKeyModeNoteFrmID(row == 2 ? 2 : 1));
                 dialog->strgrdDelay->SetCells(3, row, row == 2 ? QStringLiteral("N/A") : QStringLiteral("1:30"));
             }
             dialog->RowModified.assign(4, 0);
             dialog->SelectCell(1);
         }},
        // The alarm clock of a key as read: weekdays Monday to Friday at 7:30, once on 24 December, the third mode.
        {"frmClocksetting", "weekdays", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmClocksetting*>(window))
                 dialog->ShowAlarm(AlarmClockFromRecord(QByteArray::fromHex("0702071e0101010101 0000")));
         }},
        {"frmClocksetting", "once", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmClocksetting*>(window))
                 dialog->ShowAlarm(AlarmClockFromRecord(QByteArray::fromHex("0701063018 0c")));
         }},
        {"frmClocksetting", "third", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmClocksetting*>(window))
                 dialog->ShowAlarm(AlarmClockFromRecord(QByteArray::fromHex("07031600 05")));
         }},
        // The combined-keys patterns of page 2 with pattern 3 (keys 1-3 combined) chosen.
        {"frmEditPanelAssembled", "249", [](QWidget* window) {
             if (auto* dialog = qobject_cast<TfrmEditPanelAssembled*>(window))
                 dialog->ImageMouseDown(4);
         }},
    };
}
