#include "tools/gallery/zanGalleryConverterCommands.h"

#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterResets.h"
#include "devices/converter/dialogs/unitEditSumSungCMDConfig.h"
#include "devices/converter/dialogs/unitEditSumSungCMDRemark.h"
#include "devices/converter/protocol/zanConverterState.h"
#include "ui/zanStringGrid.h"

namespace {

constexpr int GalleryStringBytes = 24;

// A read C-BUS command: valid flag, style and string bytes.
void GalleryCBusCommand(int n, quint8 valid, quint8 style, const QByteArray& bytes, const QString& remark)
{
    TCBUS& command = CBUSTable[std::size_t(n)];
    command.Valid = valid;
    command.Command.assign(GalleryStringBytes + 2, 0);
    command.Command[0] = style;
    for (int k = 0; k < bytes.size() && k < GalleryStringBytes; ++k)
        command.Command[std::size_t(k) + 1] = quint8(bytes[k]);
    command.Command[GalleryStringBytes + 1] = quint8(std::min<qsizetype>(bytes.size(), GalleryStringBytes));
    command.Remark = remark;
    command.IsHadUpdated = 1;
    command.IsHadUpdatedRemark = 1;
}

// The commands of a 1009 and of a 1005 as their windows have read them.
void FillGalleryCommands()
{
    ResetCommandTables();
    LoadConverterLists();
    GalleryCBusCommand(1, 1, 0, QByteArray("PLAY\r"), QStringLiteral("Music play"));
    GalleryCBusCommand(2, 1, 1, QByteArray::fromHex("aa0155"), QStringLiteral("Volume up"));
    GalleryCBusCommand(3, 0, 0, QByteArray(), QString());
    GalleryCBusCommand(4, 1, 0, QByteArray("STOP"), QStringLiteral("Music stop"));
    const QStringList remarks{QStringLiteral("Lights on"), QStringLiteral("Curtains open"), QStringLiteral("Scene 3")};
    for (int n = 1; n <= remarks.size(); ++n) {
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

} // namespace

std::vector<TGalleryView> ConverterCommandViews()
{
    return {GalleryViewOf<TfrmEditSumSungCMDConfig>("frmEditSumSungCMDConfig", "1009",
                                                    [](TfrmEditSumSungCMDConfig* dialog) {
                                                        FillGalleryCommands();
                                                        dialog->ReceiveValueFrmSrcForm(
                                                            1, 140, QStringLiteral("CBUS music converter 2"), 1009, 1);
                                                        dialog->lblDeviceRemarkValue->setText(
                                                            QStringLiteral("Bar music converter"));
                                                        dialog->strgrdCMD->SetRow(2);
                                                    }),
            GalleryViewOf<TfrmEditSumSungCMDConfig>("frmEditSumSungCMDConfig", "1005",
                                                    [](TfrmEditSumSungCMDConfig* dialog) {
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
                                                    })};
}
