/*
 * Puts made-up command and string data behind the converter's command dialogs and returns them as
 * ready-to-show views. Each view pairs a form name and a variant name with a lambda that prepares
 * one dialog. The lambda first fills global state (CBUSTable and SumSungCommands, or
 * Rs232To485Table and a tmpDevice row), then calls ReceiveValueFrmSrcForm, and sets the remark
 * label and the grid row last. That state is shared by the views, so each lambda fills what it
 * needs itself and does not count on an earlier one having run.
 */
#include "tools/gallery/zanGalleryConverterCommands.h"

#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/dialogs/unitRs232ObjInfo.h"
#include "foundation/database/zanDBAccess.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "ui/grids/zanStringGrid.h"

namespace {

// Room for string bytes in one entry. Buffers built from it are two bytes longer: index 0 holds
// the style, 1 to 24 the bytes and 25 the length.
constexpr int GalleryStringBytes = 24;

// A read C-BUS command: valid flag, style and string bytes.
void GalleryCBusCommand(int n, quint8 valid, quint8 style, const QByteArray& bytes, const QString& remark)
{
    // The table is addressed directly by command number, and the calls below start at 1, so entry
    // 0 is not filled here.
    TCBUS& command = CBUSTable[std::size_t(n)];
    command.Valid = valid;
    // Sizes and zeroes the buffer in one step. The indexed writes below need that size, and a
    // short string gets zeros behind it instead of bytes from an earlier fill.
    command.Command.assign(GalleryStringBytes + 2, 0);
    command.Command[0] = style;
    // Stops after 24 bytes, so a longer string is cut and cannot run into the length byte at index
    // 25.
    for (int k = 0; k < bytes.size() && k < GalleryStringBytes; ++k)
        command.Command[std::size_t(k) + 1] = quint8(bytes[k]);
    // Capped like the copy, so the length matches what was stored: "PLAY\r" gives 5, an empty
    // array 0. The explicit qsizetype is needed because size() and the int constant differ in
    // type.
    command.Command[GalleryStringBytes + 1] = quint8(std::min<qsizetype>(bytes.size(), GalleryStringBytes));
    command.Remark = remark;
    command.IsHadUpdated = 1;
    command.IsHadUpdatedRemark = 1;
}

// The commands of a 1009 and of a 1005 as their windows have read them.
void FillGalleryCommands()
{
    // The reset comes before the fills; run after them it would work on the entries just written.
    ResetCommandTables();
    LoadConverterLists();
    // The four entries cover different cases: text with style 0 in 1 and 4, raw bytes with style 1
    // in 2, and an invalid, empty command in 3.
    GalleryCBusCommand(1, 1, 0, QByteArray("PLAY\r"), QStringLiteral("Music play"));
    GalleryCBusCommand(2, 1, 1, QByteArray::fromHex("aa0155"), QStringLiteral("Volume up"));
    GalleryCBusCommand(3, 0, 0, QByteArray(), QString());
    GalleryCBusCommand(4, 1, 0, QByteArray("STOP"), QStringLiteral("Music stop"));
    const QStringList remarks{QStringLiteral("Lights on"), QStringLiteral("Curtains open"), QStringLiteral("Scene 3")};
    for (int n = 1; n <= remarks.size(); ++n) {
        // Commands count from 1 and the remarks from 0. For n = 2 the entry gets Attribute 1,
        // Value1 0xC2, Value3 2, Mode 2 and the remark "Curtains open".
        TSumSungCommand& command = SumSungCommands[std::size_t(n)];
        command.Attribute = quint8(n - 1);
        command.Value1 = quint8(0xC0 + n);
        command.Value2 = 0x20;
        command.Value3 = quint8(n);
        command.Mode = quint8(n);
        command.Remark = remarks[n - 1];
        command.IsHadUpdated = 1;
        command.IsHadUpdatedRemark = 1;
    }
}

// Three strings of the 1009's bus-to-RS232 command 1 as its page has read them; the converter listed in the
// working table, where the dialog finds its type.
void FillGalleryStrings()
{
    ResetBusToRs232Flags();
    // Removing the row first keeps a single row for this address when the fill runs again. The
    // address 1/140 has to agree with the one the string dialog receives.
    ExecSQL(QStringLiteral("delete from tmpDevice where SubNetID=1 and DeviceID=140"));
    ExecSQL(QStringLiteral("insert into tmpDevice (SubNetID, DeviceID, DeviceType, Model) values (1, 140, 1009, ?)"),
            {QStringLiteral("CBUS music converter 2")});
    const struct {
        quint8 delay;
        quint8 style;
        QByteArray bytes;
    } strings[] = {{2, 1, QByteArray::fromHex("aa0155")}, {4, 0, QByteArray("VOL+\r")}, {0, 0, QByteArray()}};
    for (int m = 1; m <= 3; ++m) {
        TRs232Obj& object = Rs232To485Table[1].Objects[std::size_t(m)];
        const auto& s = strings[m - 1];
        object.RsTime = s.delay;
        object.Data.assign(GalleryStringBytes + 2, 0);
        object.Data[0] = s.style;
        // This copy has no limit of its own, so the strings listed above must stay within 24 bytes
        // to end before the length byte.
        for (int k = 0; k < s.bytes.size(); ++k)
            object.Data[std::size_t(k) + 1] = quint8(s.bytes[k]);
        object.Data[GalleryStringBytes + 1] = quint8(s.bytes.size());
        object.IsHadUpdated = 1;
    }
}

} // namespace

std::vector<TGalleryView> ConverterCommandViews()
{
    return {GalleryViewOf<TfrmEditSumSungCMDConfig>("frmEditSumSungCMDConfig", "1009",
                                                    [](TfrmEditSumSungCMDConfig* dialog) {
                                                        // The dialog is handed only an address, a name, a
                                                        // type and a number, so the command data has to be
                                                        // in the global tables before this call.
                                                        FillGalleryCommands();
                                                        dialog->ReceiveValueFrmSrcForm(
                                                            1, 140, QStringLiteral("CBUS music converter 2"), 1009, 1);
                                                        dialog->lblDeviceRemarkValue->setText(
                                                            QStringLiteral("Bar music converter"));
                                                        dialog->strgrdCMD->SetRow(2);
                                                    }),
            GalleryViewOf<TfrmEditSumSungCMDConfig>("frmEditSumSungCMDConfig", "1005",
                                                    [](TfrmEditSumSungCMDConfig* dialog) {
                                                        // The same fill serves type 1005, since it writes
                                                        // both command tables; the type passed below is what
                                                        // differs from the first view.
                                                        FillGalleryCommands();
                                                        dialog->ReceiveValueFrmSrcForm(
                                                            1, 131, QStringLiteral("Samsung converter"), 1005, 1);
                                                        dialog->lblDeviceRemarkValue->setText(
                                                            QStringLiteral("Lobby touch screen"));
                                                        dialog->strgrdCMD->SetRow(2);
                                                    }),
            GalleryViewOf<TfrmEditSumSungCMDRemark>("frmEditSumSungCMDRemark", "1005",
                                                    [](TfrmEditSumSungCMDRemark* dialog) {
                                                        FillGalleryCommands();
                                                        dialog->ReceiveValueFrmSrcForm(
                                                            1, 131, QStringLiteral("Samsung converter"), 1005, 1);
                                                        dialog->lblDeviceRemarkValue->setText(
                                                            QStringLiteral("Lobby touch screen"));
                                                        dialog->strgrdRemark->SetRow(1);
                                                    }),
            GalleryViewOf<TfrmRs232ObjInfo>("frmRs232ObjInfo", "1009", [](TfrmRs232ObjInfo* dialog) {
                // Has to run first: it supplies both the strings and the tmpDevice row for 1/140,
                // and no device type is among the arguments below.
                FillGalleryStrings();
                dialog->ReceiveValueFrmSrcForm(1, 140, 1, QStringLiteral("CBUS music converter 2"), 0);
                dialog->lblDeviceRemarkValue->setText(QStringLiteral("Bar music converter"));
                dialog->strgrdCMD->SetRow(2);
            })};
}
