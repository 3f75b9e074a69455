/*
 * Supplies the BUS->RS232 page with its control names, command limit, read reset and RS232
 * requests, and leaves the rest to the shared bus-to-serial page. The constructor passes the names
 * to the base class, copies the base's control pointers and adds two labels for the chosen string.
 * Requests address the converter the host holds at the moment of the call.
 */
#include "devices/converter/pages/unitSumSungBusToRs232Page.h"

#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"

#include <QLabel>
#include <QGroupBox>

namespace {

const TBusToSerialPageNames BusToRs232Names = {
    .Page = "tabRs232To485",
    .Caption = "BUS->RS232",
    .CommandGroup = "grpRs232CMD",
    .CommandFromLabel = "lblRs232FrmCMD",
    .CommandFrom = "editRs232FrmCMD",
    .CommandToLabel = "lblRs232ToCMD",
    .CommandTo = "editRs232ToCMD",
    .ReadCommands = "bitbtnReadRs232CMD",
    .CommandGrid = "strgrdRs232",
    .StringGroup = "grpRs232Obj",
    .StringFromLabel = "lblRs232ObjFrm",
    .StringFrom = "editRs232ObjFrm",
    .StringToLabel = "lblRs232ObjTo",
    .StringTo = "editRs232ObjTo",
    .ReadStrings = "bitbtnReadRs232Obj",
    .CommandLabel = "lblRs232CMD",
    .CommandValue = "lblRs232CMDValue",
    .StringGrid = "strGrdRs232Obj",
    .EditOption = "btnEditRs232Option",
    .EditRemark = "btnEditRemarkRs232",
    .EditStrings = "btnEditRs232Obj",
    .Close = "btnExitRs232",
    .Refresh = "popuRefresh",
};

} // namespace

TSumSungBusToRs232Page::TSumSungBusToRs232Page(IConverterEditorHost& host, QTabWidget* pages)
    : TBusToSerialPage(host, pages, BusToRs232Names, 0)
{
    strgrdRs232 = CommandGrid;
    strGrdRs232Obj = StringGrid;
    editRs232FrmCMD = CommandFrom;
    editRs232ToCMD = CommandTo;
    editRs232ObjFrm = StringFrom;
    editRs232ObjTo = StringTo;
    bitbtnReadRs232CMD = ReadCommands;
    bitbtnReadRs232Obj = ReadStrings;
    lblRs232CMDValue = CommandValue;
    // These two labels have no entry in the names table, so they are made here, inside the base's
    // StringGroup, which must exist by now.
    lblRs232Obj = NewControl<QLabel>("lblRs232Obj", StringGroup);
    lblRs232ObjValue = NewControl<QLabel>("lblRs232ObjValue", StringGroup);
    btnEditRs232Option = EditOption;
    btnEditRemarkRs232 = EditRemark;
    btnEditRs232Obj = EditStrings;
    popuRefresh = Refresh;
}

int TSumSungBusToRs232Page::LastCommand(quint16 deviceType) const
{
    return LastConverterCommand(deviceType, TConverterTable::BusToRs232);
}

void TSumSungBusToRs232Page::ForgetReads(quint16 /*deviceType*/)
{
    // This reset takes no device type, so the parameter stays unnamed; the RS485 page passes its
    // type on to ResetReadFlags.
    ResetBusToRs232Flags();
}

bool TSumSungBusToRs232Page::ReadTrigger(quint8 commandNo)
{
    const TConverterChoice& c = host_.Converter();
    return ReadRs232Command(c.SubNetID, c.DeviceID, commandNo);
}

bool TSumSungBusToRs232Page::ReadRemark(quint8 commandNo)
{
    const TConverterChoice& c = host_.Converter();
    return ReadRs232CommandRemark(c.SubNetID, c.DeviceID, commandNo);
}

bool TSumSungBusToRs232Page::ReadString(quint8 commandNo, quint8 stringNo)
{
    const TConverterChoice& c = host_.Converter();
    return ReadRs232Object(c.SubNetID, c.DeviceID, commandNo, stringNo);
}

void TSumSungBusToRs232Page::StringChosen(int row)
{
    // Row 0 holds the headings, and Qt gives -1 when no cell is current, so both are read as row
    // 1. A blank number cell is shown as 1: row 3 holding 7 gives 7, an empty grid gives 1.
    const QString number = StringGrid->Cells(1, std::max(1, row)).trimmed();
    lblRs232ObjValue->setText(number.isEmpty() ? QStringLiteral("1") : number);
}
