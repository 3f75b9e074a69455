/*
 * Runs two uploads, the rooms' files and the icon pictures, over a link that is handed in from
 * outside. A click checks that nothing is running, opens the connection if needed, sets running_
 * and starts the link; the link's Progress and Finished signals then bring the state back. Because
 * running_ marks the transfers started here, signals that arrive while it is false are ignored.
 * Beside this, the icon list drives two picture frames, and a double click on a frame replaces the
 * file behind it and shows it again.
 */
#include "touchscreen/standalone/zanStandaloneUploadPage.h"

#include "foundation/text/zanMessage.h"
#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneIconLibrary.h"
#include "touchscreen/standalone/zanStandaloneLinkBar.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "ui/deviceviews/zanDevicePic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

namespace
{

// A picture frame of the library's size, framed so that an empty one still shows where to double-click.
QLabel* NewIconPictureFrame(const char* name, QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setObjectName(QLatin1String(name));
    // The extra 4 leave 2 pixels on each side of a centred picture, so the box frame does not
    // cover it.
    image->setFixedSize(StandaloneIconLibrary::PictureWidth + 4, StandaloneIconLibrary::MostPictureHeight + 4);
    image->setFrameShape(QFrame::Box);
    image->setAlignment(Qt::AlignCenter);
    image->setToolTip(QStringLiteral("Double-click to choose another picture"));
    return image;
}

} // namespace

TStandaloneUploadPage::TStandaloneUploadPage(TStandaloneScreenLink* link, QWidget* parent) : QWidget(parent), link_(link)
{
    setObjectName(QStringLiteral("tabUpload"));
    linkBar = new TStandaloneLinkBar(link, "cboIP", "editPort", "chkConnect", this);
    // These three are the link bar's own widgets under a second name, not further ones.
    cboIP = linkBar->Address;
    editPort = linkBar->Port;
    chkConnect = linkBar->Connect;

    lvListAll = new QTreeWidget(this);
    lvListAll->setObjectName(QStringLiteral("lvListAll"));
    lvListAll->setHeaderLabels({QStringLiteral("Status"), QStringLiteral("Room/Scene information")});
    lvListAll->setRootIsDecorated(false);
    lvListAll->header()->resizeSection(0, 90);
    bitbtnCancelTimerUpload = new QPushButton(QStringLiteral("Upload..."), this);
    bitbtnCancelTimerUpload->setObjectName(QStringLiteral("bitbtnCancelTimerUpload"));
    bitbtnEditTimerSetup = new QPushButton(QStringLiteral("Cancel Uploading"), this);
    bitbtnEditTimerSetup->setObjectName(QStringLiteral("bitbtnEditTimerSetup"));
    // SetRunning() does nothing when the state stays the same, so the look that goes with running_
    // being false has to be set here.
    bitbtnEditTimerSetup->setEnabled(false);
    pgbUpload = new QProgressBar(this);
    pgbUpload->setObjectName(QStringLiteral("pgbUpload"));
    pgbUpload->setRange(0, 100);
    pgbUpload->setValue(0);

    grpIcon = new QGroupBox(QStringLiteral("Glimra Default Icons"), this);
    grpIcon->setObjectName(QStringLiteral("grpIcon"));
    grpIcon->setToolTip(QStringLiteral("Icon Properties(Format: *.jpg; size: 77*87)"));
    lsv = new QTreeWidget(grpIcon);
    lsv->setObjectName(QStringLiteral("lsv"));
    lsv->setHeaderLabels({QStringLiteral("Index"), QStringLiteral("Type"), QStringLiteral("ON"), QStringLiteral("OFF")});
    lsv->setRootIsDecorated(false);
    for (const auto& [column, width] : {std::pair{0, 50}, {1, 140}, {2, 80}})
        lsv->header()->resizeSection(column, width);
    imgOn = NewIconPictureFrame("imgOn", grpIcon);
    imgOff = NewIconPictureFrame("imgOff", grpIcon);
    // QLabel has no signal for a double click, so the page watches both labels and handles it in
    // eventFilter().
    imgOn->installEventFilter(this);
    imgOff->installEventFilter(this);
    stxtOnFileName = new QLabel(grpIcon);
    stxtOnFileName->setObjectName(QStringLiteral("stxtOnFileName"));
    stxtOffFileName = new QLabel(grpIcon);
    stxtOffFileName->setObjectName(QStringLiteral("stxtOffFileName"));
    BitBtn6 = new QPushButton(QStringLiteral("Upload Icon"), grpIcon);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));

    auto* pictures = new QGridLayout;
    pictures->addWidget(new QLabel(QStringLiteral("ON"), grpIcon), 0, 0);
    pictures->addWidget(new QLabel(QStringLiteral("OFF"), grpIcon), 0, 1);
    pictures->addWidget(imgOn, 1, 0);
    pictures->addWidget(imgOff, 1, 1);
    pictures->addWidget(stxtOnFileName, 2, 0);
    pictures->addWidget(stxtOffFileName, 2, 1);
    pictures->addWidget(BitBtn6, 3, 0, 1, 2);
    pictures->setRowStretch(4, 1);
    auto* icons = new QHBoxLayout(grpIcon);
    icons->addWidget(lsv, 1);
    icons->addLayout(pictures);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bitbtnCancelTimerUpload);
    buttons->addWidget(bitbtnEditTimerSetup);
    buttons->addWidget(pgbUpload, 1);
    auto* rooms = new QVBoxLayout;
    rooms->addWidget(lvListAll, 1);
    rooms->addLayout(buttons);
    auto* middle = new QHBoxLayout;
    middle->addLayout(rooms, 1);
    middle->addWidget(grpIcon, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(linkBar);
    layout->addLayout(middle, 1);

    connect(linkBar, &TStandaloneLinkBar::StatusText, this, &TStandaloneUploadPage::StatusText);
    connect(bitbtnCancelTimerUpload, &QPushButton::clicked, this, &TStandaloneUploadPage::bitbtnCancelTimerUploadClick);
    connect(bitbtnEditTimerSetup, &QPushButton::clicked, this, &TStandaloneUploadPage::bitbtnEditTimerSetupClick);
    connect(BitBtn6, &QPushButton::clicked, this, &TStandaloneUploadPage::BitBtn6Click);
    // Follows the current row, so the pictures also change when the user moves with the arrow
    // keys.
    connect(lsv, &QTreeWidget::currentItemChanged, this, &TStandaloneUploadPage::lsvClick);
    // Selecting an item ticks it.
    connect(lvListAll, &QTreeWidget::currentItemChanged, this, [](QTreeWidgetItem* item) {
        // The item is null when the list is left without a current one.
        if (item)
            item->setCheckState(0, Qt::Checked);
    });
    connect(link_, &TStandaloneScreenLink::Progress, this, [this](int percent) {
        if (running_)
            pgbUpload->setValue(percent);
    });
    connect(link_, &TStandaloneScreenLink::Finished, this, &TStandaloneUploadPage::Finished);
}

void TStandaloneUploadPage::ShowItems(const QStringList& rooms, const QStringList& specialScenes)
{
    // The rooms go into the list before the special scenes, so the first rooms_.size() rows are
    // the rooms. Finished() relies on this.
    rooms_ = rooms;
    lvListAll->clear();
    for (const QString& name : rooms + specialScenes) {
        auto* item = new QTreeWidgetItem(lvListAll, {QString(), name});
        item->setCheckState(0, Qt::Unchecked);
    }
    // Taken before the list is cleared, so that coming back to the page keeps the chosen tool;
    // with none chosen, -1 becomes the first row.
    const int chosen = std::max(0, CurrentTool());
    lsv->clear();
    using namespace StandaloneIconFiles;
    for (int tool = 0; tool < StandaloneLists::ToolCount; ++tool)
        new QTreeWidgetItem(lsv, {QString::number(tool + 1), StandaloneLists::ToolNames().at(tool),
                                  OnPictureName(tool), OffPictureName(tool)});
    // Has to come before a row is made current, because that already reads the picture files.
    StandaloneIconFiles::Prepare();
    lsv->setCurrentItem(lsv->topLevelItem(chosen));
    // Called outright, so that the frames are filled whether or not the line above reports a
    // change of row.
    lsvClick();
    emit StatusText(QStringLiteral("Upload your settings to the Glimra!"));
}

bool TStandaloneUploadPage::IsTransferRunning() const
{
    return running_;
}

void TStandaloneUploadPage::SetRunning(bool running)
{
    // Cancelling can get here after Finished() has already reset the state; the second call then
    // leaves the buttons and the bar alone.
    if (running == running_)
        return;
    running_ = running;
    ShowTransferRunning(running, {bitbtnCancelTimerUpload, BitBtn6}, bitbtnEditTimerSetup, pgbUpload);
}

void TStandaloneUploadPage::bitbtnCancelTimerUploadClick()
{
    // The link can also be busy with a transfer that this page did not start.
    if (running_ || link_->IsBusy())
        return;
    // The ticks only show what will happen: they are not read, and the link is given the whole
    // room list.
    for (int i = 0; i < lvListAll->topLevelItemCount(); ++i)
        lvListAll->topLevelItem(i)->setCheckState(0, Qt::Checked);
    if (!linkBar->ConnectIfClosed())
        return;
    // The link writes every file anew from the database, then sends the room list and the rooms' files.
    SetRunning(true);
    // running_ is set before this call, so that Progress or Finished signals sent during it are
    // not ignored. If the upload does not start, the state is taken back.
    if (!link_->UploadRooms(rooms_))
        SetRunning(false);
}

// The order matters: running_ stays true while the link closes, so a Finished signal sent during
// Close() still marks the rooms as not sent. One that comes later is ignored, and the status
// column stays as it was.
void TStandaloneUploadPage::bitbtnEditTimerSetupClick()
{
    link_->Close();
    linkBar->ShowTicked(false);
    // Emitted by hand so that those listening to the connect box learn of the closing too.
    emit linkBar->Ticked(false);
    SetRunning(false);
}

void TStandaloneUploadPage::BitBtn6Click()
{
    if (running_ || link_->IsBusy())
        return;
    // The link fills the icon folder with the shipped pictures it lacks before it lists it.
    if (!linkBar->ConnectIfClosed())
        return;
    SetRunning(true);
    // As with the rooms, running_ is already true when the link starts, and a refused start resets
    // it.
    if (!link_->UploadIcons())
        SetRunning(false);
}

void TStandaloneUploadPage::Finished(const TStandaloneResult& result)
{
    // Drops the end of a transfer that was not started here or was cancelled before.
    if (!running_)
        return;
    SetRunning(false);
    const bool done = result.Outcome == TStandaloneOutcome::Completed;
    // Comes after SetRunning(), which hands the bar to ShowTransferRunning(), so that the full bar
    // is what remains. After a failure the bar is not touched here.
    if (done)
        pgbUpload->setValue(100);
    // The link says in the status bar how the transfer ended.
    if (result.Operation == TStandaloneOperation::RoomUpload) {
        // The link reports one outcome for the whole upload, so all rooms get the same mark, even
        // if some had gone out before a failure. With three rooms and two special scenes, rows 0
        // to 2 are marked and rows 3 and 4 are left alone.
        for (int i = 0; i < rooms_.size(); ++i)
            lvListAll->topLevelItem(i)->setText(0, done ? QStringLiteral("Sent") : QStringLiteral("Not sent"));
    }
}

// The row position is the tool number, because ShowItems() adds the tools in order. It counts from
// 0, one below the index shown in the list, and is -1 when no row is current.
int TStandaloneUploadPage::CurrentTool() const
{
    return lsv->currentItem() ? lsv->indexOfTopLevelItem(lsv->currentItem()) : -1;
}

void TStandaloneUploadPage::ShowPicture(QLabel* image, QLabel* name, const QString& fileName)
{
    const QImage picture = ReadDesignerPicture(StandaloneIconFiles::PicturePath(fileName));
    // A picture that cannot be read empties the frame, so the previous tool's picture does not
    // stay beside the new name.
    image->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    name->setText(fileName);
}

void TStandaloneUploadPage::lsvClick()
{
    const int tool = CurrentTool();
    if (tool < 0)
        return;
    ShowPicture(imgOn, stxtOnFileName, StandaloneIconFiles::OnPictureName(tool));
    ShowPicture(imgOff, stxtOffFileName, StandaloneIconFiles::OffPictureName(tool));
}

void TStandaloneUploadPage::ReplacePictureClick(bool isOn)
{
    const int tool = CurrentTool();
    if (tool < 0)
        return;
    const QString chosen = ChoosePictureFile(this, QStringLiteral("jpg Files (*.jpg)"));
    // An empty path means that no file was chosen, and the old picture stays.
    if (chosen.isEmpty())
        return;
    // An empty text means that the picture was replaced; otherwise it is the reason shown to the
    // user.
    if (const QString fault = StandaloneIconLibrary::ReplacePicture(tool, isOn, chosen); !fault.isEmpty()) {
        ShowMessageBox(fault, window()->windowTitle());
        return;
    }
    // The row and the file names stay the same after a replacement, so no signal would refresh the
    // frames; this reads the files again.
    lsvClick();
}

bool TStandaloneUploadPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == imgOn || watched == imgOff)) {
        ReplacePictureClick(watched == imgOn);
        // The double click ends here; all other events go on to the labels as usual.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
