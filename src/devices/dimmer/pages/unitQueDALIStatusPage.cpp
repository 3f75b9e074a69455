/*
 * Shows the state of each ballast in use on one module, from two table reads made one after the
 * other. The first read gives the addresses in use and creates the rows, the second gives a status
 * byte for each row. Both replies land in the same shared buffer, so the rows must be built before
 * the second read starts. A failed first read leaves the list empty, a failed second one leaves
 * the rows with dashes.
 */
#include "devices/dimmer/pages/unitQueDALIStatusPage.h"

#include "devices/dimmer/pages/unitQueDALITable.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "foundation/catalogue/zanConst.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanProgramState.h"
#include "ui/grids/zanColumnWidths.h"
#include "ui/grids/zanListView.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Bits 0 and 1, the two whose set text is "Bad"; either of them alone brings the fault image.
constexpr quint8 BallastOrLoadFault = 0x03;
constexpr int StatusBits = 6;

// The texts of the status bits 0..5, for a clear and for a set bit.
const QStringList StatusClearChn{"正常", "正常", "关", "范围内", "调光已完成", "否"};
// Each of the four lists needs StatusBits entries in bit order, as the fill loop indexes them by
// bit number without a check.
const QStringList StatusSetChn{"损坏", "损坏", "开", "范围外", "调光中", "是"};
const QStringList StatusClearEng{"Work", "Work", "OFF", "In", "Dimming Over", "NO"};
const QStringList StatusSetEng{"Bad", "Bad", "ON", "Out", "Dimming", "YES"};

} // namespace

TQueDALIStatusPage::TQueDALIStatusPage(IQueEditorHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "TabSheet2");
    lblDevInNewDL = NewControl<QLabel>("lblDevInNewDL", this);
    cboDevInNewDL = NewControl<QComboBox>("cboDevInNewDL", this);
    lvNew = NewControl<QTreeWidget>("lvNew", this);
    bitbtnCloseInDALIStatus = NewCloseButton(host_.Window(), this, "bitbtnCloseInDALIStatus");
    // The list is indexed by image number, so 0..5 stay empty icons and only number 6 holds the
    // warning sign.
    QList<QIcon> images(QueDALIFaultImage + 1);
    images[QueDALIFaultImage] = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    SetListImages(lvNew, images);
    // activated comes only from a choice by the user, so filling the combo in code does not start
    // a read.
    connect(cboDevInNewDL, &QComboBox::activated, this, [this] { cboDevInNewDLChange(); });
}

void TQueDALIStatusPage::Init()
{
    lvNew->clear();
    SetUpListView(lvNew, {GetLanguageText("menu", "00194"), GetLanguageText("menu", "00195"),
                          GetLanguageText("menu", "00196"), GetLanguageText("menu", "00197"),
                          GetLanguageText("menu", "00198"), GetLanguageText("menu", "00199"),
                          GetLanguageText("menu", "00200"), GetLanguageText("menu", "00201")});
    // The eight columns share the list's width, each at least as wide as its title and its contents.
    lvNew->header()->setStretchLastSection(false);
    FitListColumns(lvNew, {1, 1, 1, 1, 1, 1, 1, 1});
}

void TQueDALIStatusPage::ListModules()
{
    host_.FillModuleCombo(cboDevInNewDL, QString());
}

void TQueDALIStatusPage::Enter(const QString& deviceText)
{
    ChooseModuleOnPage(cboDevInNewDL, deviceText);
}

QString TQueDALIStatusPage::DeviceText() const
{
    return cboDevInNewDL->currentText().trimmed();
}

void TQueDALIStatusPage::cboDevInNewDLChange()
{
    const QString text = DeviceText();
    // A read started while another job waits would overwrite the reply bytes that job still needs,
    // so a busy host refuses the choice.
    if (text.isEmpty() || host_.IsBusy())
        return;
    cboDevInNewDL->setEnabled(false);
    const TWaitCursor hourglass;
    lvNew->clear();
    [&] {
        const TQueHostBusy busy(host_);
        const TQueModule module = ParseQueModule(text);
        if (!DALIViewDeviceTable(module.SubNetID, module.DeviceID, 1))
            return;
        // Table index 0 is address 1, hence i + 1 in the first column. An address used twice (128)
        // gets no row, as only 255 counts here.
        for (int i = 0; i < QueDALIAddresses; ++i) {
            if (QueDALITableByte(i) != QueDALIAddressInUse)
                continue;
            auto* item = new QTreeWidgetItem(lvNew);
            SetSubItem(item, 0, QString::number(i + 1));
            for (int k = 1; k <= StatusBits; ++k)
                SetSubItem(item, k, QStringLiteral("-"));
        }
        if (lvNew->topLevelItemCount() == 0)
            return;
        // The address table is still in the buffer, and its 255 read as a status would show every
        // bit as set, faults included.
        ClearQueReplyBytes();
        if (!DALIViewDeviceTable(module.SubNetID, module.DeviceID, 0))
            return;
        const QStringList& clear = ByLanguage(StatusClearChn, StatusClearEng);
        const QStringList& set = ByLanguage(StatusSetChn, StatusSetEng);
        for (int k = 0; k < lvNew->topLevelItemCount(); ++k) {
            QTreeWidgetItem* item = lvNew->topLevelItem(k);
            // Bytes are taken by row and not by address: with addresses 1 and 5 in use, the row of
            // address 5 takes byte 1.
            const quint8 status = QueDALITableByte(k);
            if (status & BallastOrLoadFault)
                SetItemImageIndex(item, QueDALIFaultImage);
            // Bit 0 goes to column 1, after the address. A status of 0x06 reads "Work", "Bad",
            // "ON", "In", "Dimming Over", "NO" and, through bit 1, has the fault image.
            for (int bit = 0; bit < StatusBits; ++bit)
                SetSubItem(item, bit + 1, (status >> bit) & 1 ? set[bit] : clear[bit]);
        }
    }();
    // The program may have begun to close during the reads; the list and the combo are then left
    // as they are.
    if (IsAppClosing)
        return;
    RefitListColumns(lvNew);
    cboDevInNewDL->setEnabled(true);
}
