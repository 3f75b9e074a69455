/*
 * Prepares the converter's serial dialogs and pages with triggers, strings and port settings held
 * in memory. KeepGalleryTriggers writes into the entries that BusToSerialCommand returns; the
 * bus-to-serial views read them back as grid rows, and the option dialog's view fills them before
 * handing over its address. The RS485-to-bus view builds its command and object as local values
 * and leaves that table alone. Window views keep one order: block the tab signals, choose pages by
 * type and then mode, select the tab, lay out the grids, fill the rows.
 */
#include "tools/gallery/zanGalleryConverterSerial.h"

#include "devices/converter/cbus/zanConverterCommandRows.h"
#include "devices/converter/cbus/zanConverterSerialRows.h"
#include "devices/converter/dialogs/unitRs232To485Option.h"
#include "devices/converter/dialogs/unitSetCom.h"
#include "devices/converter/pages/unitSumSung485ToBusPage.h"
#include "devices/converter/pages/unitSumSungConvertToZanBus.h"
#include "devices/converter/pages/zanBusToSerialPage.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "ui/grids/zanStringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// Page choice, grid layout and the cell builders all take this type, so one constant keeps the
// cells in step with the columns laid out for them.
constexpr quint16 GalleryGatewayType = 1013;

// Two triggers of a bus-to-serial table: a universal switch and a command without trigger.
void KeepGalleryTriggers(quint8 page)
{
    // Clears a whole entry before filling it, so nothing from an earlier view stays behind, and
    // returns a pointer into the table so that strings can be added. The pointer is used untested,
    // so page and n must name an existing entry.
    const auto keep = [page](int n, quint8 kind, quint8 first, quint8 second, const char* remark) {
        TRs232To485* command = BusToSerialCommand(page, n);
        *command = {};
        command->DecKind = kind;
        command->Par1 = first;
        command->Par2 = second;
        command->Remark = QLatin1String(remark);
        command->IsHadUpdated = 1;
        return command;
    };
    // Kind 88 is the universal switch and kind 0 the command without trigger. Only the first gets
    // strings, so only its pointer is kept.
    TRs232To485* projector = keep(1, 88, 3, 255, "Projector on");
    keep(2, 0, 1, 1, "Screen down");
    // A hexadecimal string and a text string of the first command.
    TRs232Obj& hex = projector->Objects[1];
    // 26 bytes: the style at 0, up to 24 string bytes from 1 and the length at 25. Here that is
    // style 1, the bytes 0D 0A and length 2.
    hex.Data.assign(26, 0);
    hex.Data[0] = 1;
    hex.Data[1] = 0x0D;
    hex.Data[2] = 0x0A;
    hex.Data[25] = 2;
    TRs232Obj& text = projector->Objects[2];
    text.RsTime = 2;
    // Has to come before the copy, which overwrites existing elements and does not grow the
    // buffer. The style at index 0 stays 0, for text; "PWR ON" then fills 1 to 6 and its length is
    // 6.
    text.Data.assign(26, 0);
    const QByteArray power = QByteArrayLiteral("PWR ON");
    std::copy(power.begin(), power.end(), text.Data.begin() + 1);
    text.Data[25] = quint8(power.size());
}

// Writes cells[0] to column 1 and so on, leaving column 0 alone. The grid grows when the row does
// not exist yet and is never shrunk. Cells beyond the last column are dropped: with four columns,
// only three cells are written.
void PutGalleryRow(TZanStringGrid* grid, int row, const QStringList& cells)
{
    if (grid->RowCount() <= row)
        grid->SetRowCount(row + 1);
    for (int col = 0; col < cells.size() && col + 1 < grid->ColCount(); ++col)
        grid->SetCells(col + 1, row, cells[col]);
}

// The area-24 window on a 1013 in mode 0 with the bus-to-serial page of `page` shown and filled.
void ShowGalleryBusToSerialPage(TfrmSumSungConvertToZanBus* window, quint8 page)
{
    const QSignalBlocker quiet(window->pagel);
    window->ShowPagesOfType(GalleryGatewayType);
    window->ShowPagesByMode(0, GalleryGatewayType);
    // Page 0 selects the RS232 tab; any other value selects the RS485 one.
    TBusToSerialPage* shown = page == 0 ? window->tabRs232To485 : window->tabBusTo485;
    window->pagel->setCurrentWidget(shown);
    // The layout goes before the rows because PutGalleryRow checks the column count at the moment
    // it writes.
    shown->LayOutGrids(GalleryGatewayType);
    // The loops below read these entries back from the table, so they must be stored first.
    KeepGalleryTriggers(page);
    for (int n = 1; n <= 2; ++n)
        PutGalleryRow(shown->CommandGrid, n, TriggerCommandCells(n, *BusToSerialCommand(page, n)));
    // Names the command whose strings fill the second grid, so it has to agree with the 1 passed
    // to BusToSerialCommand below.
    shown->CommandValue->setText(QStringLiteral("1"));
    for (int m = 1; m <= 2; ++m)
        PutGalleryRow(shown->StringGrid, m,
                      SerialStringRowCells(m, BusToSerialCommand(page, 1)->Objects[std::size_t(m)],
                                           GalleryGatewayType, 24));
}

} // namespace

std::vector<TGalleryView> ConverterSerialViews()
{
    // 9600 baud, two stop bits without parity: the longest stop/parity texts show.
    return {GalleryViewOf<TfrmSetCom>("frmSetCom", "port",
                                      [](TfrmSetCom* dialog) {
                                          dialog->cbobaud->setCurrentIndex(3);
                                          // Picks the last entry whatever the list's length. An
                                          // empty list would give -1, which means no selection.
                                          dialog->cboStop->setCurrentIndex(dialog->cboStop->count() - 1);
                                      }),
            GalleryViewOf<TfrmRs232To485Option>("frmRs232To485Option", "triggers",
                                                [](TfrmRs232To485Option* dialog) {
                                                    // The triggers must be in the table of page 0 before
                                                    // the dialog is given its address, since they are
                                                    // not among its arguments.
                                                    KeepGalleryTriggers(0);
                                                    dialog->ReceiveValueFrmSrcForm(1, 132, 1, QStringLiteral("C-BUS converter"), 0);
                                                    dialog->strGrd->SetRow(1);
                                                }),
            GalleryViewOf<TfrmSumSungConvertToZanBus>(
                "frmSumSungConvertToZanBus", "1013-bus-to-rs232",
                [](TfrmSumSungConvertToZanBus* window) { ShowGalleryBusToSerialPage(window, 0); }),
            GalleryViewOf<TfrmSumSungConvertToZanBus>(
                "frmSumSungConvertToZanBus", "1013-bus-to-rs485",
                [](TfrmSumSungConvertToZanBus* window) { ShowGalleryBusToSerialPage(window, 1); }),
            GalleryViewOf<TfrmSumSungConvertToZanBus>(
                "frmSumSungConvertToZanBus", "1013-rs485-to-bus", [](TfrmSumSungConvertToZanBus* window) {
                    const QSignalBlocker quiet(window->pagel);
                    window->ShowPagesOfType(GalleryGatewayType);
                    window->ShowPagesByMode(0, GalleryGatewayType);
                    TSumSung485ToBusPage* page = window->tab485Tobus;
                    window->pagel->setCurrentWidget(page);
                    page->LayOutGrids(GalleryGatewayType);
                    page->cboDevice485Bus->addItem(QStringLiteral("1-132-C-BUS converter"));
                    page->cboDevice485Bus->setCurrentIndex(0);
                    // A local command with the same 26-byte layout: style 0, "SCENE1" at 1 to 6
                    // and its length 6 at 25. It serves only to produce the row's cells.
                    TCBUS command;
                    command.Valid = 1;
                    command.Command.assign(26, 0);
                    const QByteArray scene = QByteArrayLiteral("SCENE1");
                    std::copy(scene.begin(), scene.end(), command.Command.begin() + 1);
                    command.Command[25] = quint8(scene.size());
                    QStringList cells = CBusCommandCells(1, command, GalleryGatewayType, 24);
                    // Replaces the text for column 2, as cells count from 0 and columns from 1.
                    // The list must hold at least four cells, because cells[3] is read below for
                    // the mode label.
                    cells[1] = QStringLiteral("Scene one");
                    PutGalleryRow(page->strgrdCMD485Bus, 1, cells);
                    page->lbCMD4BNoValue->setText(QStringLiteral("1"));
                    page->lbCMDMode4Bvalue->setText(cells[3]);
                    // Designated initializers must follow the order in which the members are
                    // declared; members left out take their defaults.
                    const TSumSungObject object{.Kind = 85, .SubNetID = 1, .DeviceID = 12, .Param1 = 1, .Param2 = 100};
                    PutGalleryRow(page->strgridCMDs4b, 1, ConverterObjectCells(1, object, 0));
                })};
}
