/*
 * Supplies the BUS->485 page with what differs from the shared bus-to-serial page: the control
 * names, the command limit, the read reset and the three requests. The constructor hands the names
 * to the base class, then copies the base's control pointers into members under this page's own
 * names. The request methods take the subnet and device from the host's converter at each call, so
 * they follow the current choice.
 */
#include "devices/converter/pages/unitSumSungBusTo485Page.h"

#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/cbus/zanConverterTableRequests.h"

namespace {

// Designated initializers must follow the order in which TBusToSerialPageNames declares its
// fields, so a new entry goes where the struct has it.
const TBusToSerialPageNames BusTo485Names = {
    .Page = "tabBusTo485",
    .Caption = "BUS->485",
    .CommandGroup = "grpCMDb4",
    .CommandFromLabel = "lblFrmB4",
    .CommandFrom = "editFrmB4",
    .CommandToLabel = "lblToB4",
    .CommandTo = "editToB4",
    .ReadCommands = "bibtnOKb4",
    .CommandGrid = "strgridCMDb4",
    .StringGroup = "grpCMDsb4",
    .StringFromLabel = "lblCMDFrmb4",
    .StringFrom = "editCMDFrmb4",
    .StringToLabel = "lblCMDTob4",
    .StringTo = "editCMDTob4",
    .ReadStrings = "bibtnCMDSOKb4",
    .CommandLabel = "lbCMDNob4",
    .CommandValue = "lbCMDNob4value",
    .StringGrid = "strgridCMdsB4",
    .EditOption = "btnCMDb4",
    .EditRemark = "btnRemarkb4",
    .EditStrings = "btnCMDSb4",
    .Close = "btnExitb4",
    .Refresh = "MenuItem7",
};

} // namespace

TSumSungBusTo485Page::TSumSungBusTo485Page(IConverterEditorHost& host, QTabWidget* pages)
    : TBusToSerialPage(host, pages, BusTo485Names, 1)
{
    // The base constructor has finished by now, so its pointers can be copied. Each pair points to
    // one control, not two.
    strgridCMDb4 = CommandGrid;
    strgridCMdsB4 = StringGrid;
    editFrmB4 = CommandFrom;
    editToB4 = CommandTo;
    editCMDFrmb4 = StringFrom;
    editCMDTob4 = StringTo;
    bibtnOKb4 = ReadCommands;
    bibtnCMDSOKb4 = ReadStrings;
    lbCMDNob4value = CommandValue;
    btnCMDb4 = EditOption;
    btnRemarkb4 = EditRemark;
    btnCMDSb4 = EditStrings;
    MenuItem7 = Refresh;
}

int TSumSungBusTo485Page::LastCommand(quint16 deviceType) const
{
    return LastConverterCommand(deviceType, TConverterTable::BusToRs485);
}

void TSumSungBusTo485Page::ForgetReads(quint16 deviceType)
{
    // The command page's refresh makes this same call; the device type goes with it.
    ResetReadFlags(deviceType);
}

bool TSumSungBusTo485Page::ReadTrigger(quint8 commandNo)
{
    const TConverterChoice& c = host_.Converter();
    return ReadBusToRs485Trigger(c.SubNetID, c.DeviceID, commandNo);
}

bool TSumSungBusTo485Page::ReadRemark(quint8 commandNo)
{
    const TConverterChoice& c = host_.Converter();
    return ReadBusToRs485Remark(c.SubNetID, c.DeviceID, commandNo);
}

bool TSumSungBusTo485Page::ReadString(quint8 commandNo, quint8 stringNo)
{
    const TConverterChoice& c = host_.Converter();
    return ReadBusToRs485String(c.SubNetID, c.DeviceID, commandNo, stringNo);
}
