/*
 * Runs a modal dialog for the HVAC pictures of one panel, working on picture numbers 0 to 9 and
 * the three kinds they fall into. ReceiveValueFrmSrcForm must come first: it sets the address and
 * model, hides the pages the model lacks and reads the flags. A double click or key on a preview
 * goes through eventFilter to ChoosePicture, which records a checked file in accepted_;
 * SendPicture reads that file again, writes the flags and uploads the packets. AirBmpState,
 * indexed by kind, carries the flags between reading and writing, and sending_ holds off other
 * actions while the panel is awaited.
 */
#include "devices/panel/dialogs/unitPanelAirControlBmpFor75.h"

#include "comm/requests/zanReplyWait.h"
#include "devices/panel/dialogs/zanPictureDialogKit.h"
#include "devices/panel/pages/zanPanelAirControls.h"
#include "devices/panel/protocol/zanPanelAirRequests.h"
#include "devices/panel/protocol/zanPanelPicture.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanBusyClose.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanUnreadSettings.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/controls/zanGauge.h"
#include "ui/events/zanWaitCursor.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTabWidget>

#include <optional>
#include <vector>

namespace {

constexpr int AirPictureHeight = 32;
// Number byte for an information list without a selection. It cannot be 0, because 0 is the number
// of that list's first row.
constexpr quint8 NoInfoChosen = 255;
// Where a connection picture sits against its number label (layout units, scaled).
constexpr int ConnImageRight = 25;
constexpr int ConnImageAbove = 5;

// The preview does nothing on a click by itself: the constructor puts the dialog's event filter on
// it, and the focus policy set here is what lets a QLabel receive key presses at all.
QLabel* NewPreview(const char* name, QWidget* parent)
{
    auto* image = NewControl<QLabel>(name, parent);
    image->setFrameShape(QFrame::Box);
    image->setAlignment(Qt::AlignCenter);
    image->setFocusPolicy(Qt::StrongFocus);   // Enter chooses a file as a double click does
    image->setCursor(Qt::PointingHandCursor);
    return image;
}

// The result is a temporary, so a constData() taken from it is valid only until the end of the
// calling statement. ControlName("lblConnNo", 3) gives lblConnNo3.
QByteArray ControlName(const char* stem, int n)
{
    return QByteArray(stem) + QByteArray::number(n);
}

// The exact width in pixels a file must have. Connection pictures have no case of their own:
// numbers 2 to 9 all fall to 80.
int WidthOf(int picture)
{
    switch (picture) {
    case TfrmAirControlBmpFor75::IconPicture:
        return 16;
    case TfrmAirControlBmpFor75::InfoPicture:
        return 64;
    default:
        return 80;
    }
}

QString DefaultFileOf(int picture)
{
    switch (picture) {
    case TfrmAirControlBmpFor75::IconPicture:
        return QStringLiteral("Panel/AirIconBmp.bmp");
    case TfrmAirControlBmpFor75::InfoPicture:
        return QStringLiteral("Panel/AirInfoBmp.bmp");
    default:
        return QStringLiteral("Panel/AirConnBmp.bmp");
    }
}

} // namespace

TfrmAirControlBmpFor75::TfrmAirControlBmpFor75(QWidget* owner)
    : TZanFormOf<QDialog>(owner, QString::fromLatin1(AirControlBmpFor75FormName)), unread_(new TUnreadSettings(this))
{
    setModal(true);
    pageAirBmp = NewControl<QTabWidget>("pageAirBmp", this);
    tabIconBmp = AddTabPage(pageAirBmp, "tabIconBmp");
    tabBmp = AddTabPage(pageAirBmp, "tabBmp");
    tabConnBmp = AddTabPage(pageAirBmp, "tabConnBmp");

    grpIconBmp = NewControl<QGroupBox>("grpIconBmp", tabIconBmp);
    rbIconDef = NewControl<QRadioButton>("rbIconDef", grpIconBmp);
    rbIconSet = NewControl<QRadioButton>("rbIconSet", grpIconBmp);
    btnSaveStateOne = NewDialogButton("btnSaveStateOne", grpIconBmp);
    lblIconType = NewControl<QLabel>("lblIconType", grpIconBmp);
    cbIcon = NewControl<QComboBox>("cbIcon", grpIconBmp);
    Label2 = NewControl<QLabel>("Label2", grpIconBmp);
    imBmpIcon = NewPreview("imBmpIcon", grpIconBmp);
    lblBmpIcon = NewControl<QLabel>("lblBmpIcon", grpIconBmp);
    lblBmpIconValue = NewControl<QLabel>("lblBmpIconValue", grpIconBmp);
    btnSetBmp = NewDialogButton("btnSetBmp", grpIconBmp);
    btnClearIconBmp = NewDialogButton("btnClearIconBmp", grpIconBmp);

    grpInfoBmp = NewControl<QGroupBox>("grpInfoBmp", tabBmp);
    rbInfoDef = NewControl<QRadioButton>("rbInfoDef", grpInfoBmp);
    rbInfoSet = NewControl<QRadioButton>("rbInfoSet", grpInfoBmp);
    btnSaveStateThree = NewDialogButton("btnSaveStateThree", grpInfoBmp);
    lblBmpType = NewControl<QLabel>("lblBmpType", grpInfoBmp);
    cboBmp = NewControl<QComboBox>("cboBmp", grpInfoBmp);
    Label1 = NewControl<QLabel>("Label1", grpInfoBmp);
    imgBmp = NewPreview("imgBmp", grpInfoBmp);
    lblBmp = NewControl<QLabel>("lblBmp", grpInfoBmp);
    lblBmpName = NewControl<QLabel>("lblBmpName", grpInfoBmp);
    btnSendBmp = NewDialogButton("btnSendBmp", grpInfoBmp);
    btnClearBmp = NewDialogButton("btnClearBmp", grpInfoBmp);

    grpConnBmp = NewControl<QGroupBox>("grpConnBmp", tabConnBmp);
    rbConnDef = NewControl<QRadioButton>("rbConnDef", grpConnBmp);
    rbConnSet = NewControl<QRadioButton>("rbConnSet", grpConnBmp);
    btnSaveStateTwo = NewDialogButton("btnSaveStateTwo", grpConnBmp);
    pageSendConnBmp = NewControl<QTabWidget>("pageSendConnBmp", grpConnBmp);
    tabPage1 = AddTabPage(pageSendConnBmp, "tabPage1");
    tabPage2 = AddTabPage(pageSendConnBmp, "tabPage2");
    // Pictures 1 to 4 go on the first inner page and 5 to 8 on the second. Names and handlers
    // count from 1 but the arrays from 0, so n = 5 sits in slot 4. The lambdas copy n, since the
    // loop variable is gone by the time of a click.
    for (int n = 1; n <= ConnPictures; ++n) {
        QWidget* page = n <= 4 ? tabPage1 : tabPage2;
        const std::size_t i = std::size_t(n - 1);
        lblConnNo[i] = NewControl<QLabel>(ControlName("lblConnNo", n).constData(), page);
        imBmpConn[i] = NewPreview(ControlName("imBmpConn", n).constData(), page);
        lblConnSize[i] = NewControl<QLabel>(ControlName("lblConnSize", n).constData(), page);
        btnSendConnBmp[i] = NewDialogButton(ControlName("btnSendConnBmp", n).constData(), page);
        btnClearConnBmp[i] = NewDialogButton(ControlName("btnClearConnBmp", n).constData(), page);
        connect(btnSendConnBmp[i], &QPushButton::clicked, this, [this, n] { btnSendConnBmpClick(n); });
        connect(btnClearConnBmp[i], &QPushButton::clicked, this, [this, n] { btnClearConnBmpClick(n); });
    }
    gaPro = NewControl<TGauge>("gaPro", this);
    btnClose = NewDialogButton("btnClose", this);

    // Image() returns the members assigned above, so the filter can be installed only once all ten
    // previews exist. eventFilter later recognises a preview by these same pointers.
    for (int picture = 0; picture < PictureCount; ++picture)
        Image(picture)->installEventFilter(this);
    CreateForm();
    // Progress bars are not laid out from the layout files: below the pages, left of the Close button.
    gaPro->setGeometry(Scaled(8, ScreenScaleX), Scaled(424, ScreenScaleY), Scaled(420, ScreenScaleX),
                       Scaled(20, ScreenScaleY));
    // Works from the positions of the number labels, so it has to follow the layout done in
    // CreateForm.
    PlaceConnImages();
    for (int picture = 0; picture < PictureCount; ++picture)
        ShowDefaultPicture(picture);
    ShowGauge(gaPro, false);
    pageAirBmp->setCurrentIndex(0);

    connect(btnSetBmp, &QPushButton::clicked, this, [this] { btnSetBmpClick(); });
    connect(btnSendBmp, &QPushButton::clicked, this, [this] { btnSendBmpClick(); });
    connect(btnSaveStateOne, &QPushButton::clicked, this, [this] { btnSaveStateOneClick(); });
    connect(btnSaveStateThree, &QPushButton::clicked, this, [this] { btnSaveStateThreeClick(); });
    connect(btnSaveStateTwo, &QPushButton::clicked, this, [this] { btnSaveStateTwoClick(); });
    connect(btnClearIconBmp, &QPushButton::clicked, this, [this] { btnClearIconBmpClick(); });
    connect(btnClearBmp, &QPushButton::clicked, this, [this] { btnClearBmpClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { close(); });
    // The clicked signal is not emitted by setChecked, so code that sets a radio has to call
    // ShowKindControls itself, as ReceiveValueFrmSrcForm does.
    for (QRadioButton* button : {rbIconDef, rbIconSet})
        connect(button, &QRadioButton::clicked, this, [this] { ShowKindControls(IconKind); });
    for (QRadioButton* button : {rbInfoDef, rbInfoSet})
        connect(button, &QRadioButton::clicked, this, [this] { ShowKindControls(InfoKind); });
    for (QRadioButton* button : {rbConnDef, rbConnSet})
        connect(button, &QRadioButton::clicked, this, [this] { ShowKindControls(ConnKind); });
}

void TfrmAirControlBmpFor75::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmAirControlBmpFor75", "00000"));
    // Fixed tab indexes hold for every model because ShowPagesOf hides tabs and does not remove
    // them.
    pageAirBmp->setTabText(0, GetLanguageText("frmAirControlBmpFor75", "00001"));
    pageAirBmp->setTabText(1, GetLanguageText("frmAirControlBmpFor75", "00002"));
    pageAirBmp->setTabText(2, GetLanguageText("frmAirControlBmpFor75", "00003"));
    pageSendConnBmp->setTabText(0, GetLanguageText("frmAirControlBmpFor75", "00011"));
    pageSendConnBmp->setTabText(1, GetLanguageText("frmAirControlBmpFor75", "00012"));
    const QString hint = GetLanguageText("frmAirControlBmpFor75", "00018");
    for (int picture = 0; picture < PictureCount; ++picture)
        Image(picture)->setToolTip(hint);
}

// Expects 0 to 9. Connection pictures start at 2, so number 4 is array slot 2, the third
// connection picture; the array access checks no bounds.
QLabel* TfrmAirControlBmpFor75::Image(int picture) const
{
    if (picture == IconPicture)
        return imBmpIcon;
    if (picture == InfoPicture)
        return imgBmp;
    return imBmpConn[std::size_t(picture - FirstConnPicture)];
}

TfrmAirControlBmpFor75::TKind TfrmAirControlBmpFor75::KindOf(int picture)
{
    return picture == IconPicture ? IconKind : picture == InfoPicture ? InfoKind : ConnKind;
}

QGroupBox* TfrmAirControlBmpFor75::GroupOf(TKind kind) const
{
    return kind == IconKind ? grpIconBmp : kind == InfoKind ? grpInfoBmp : grpConnBmp;
}

QRadioButton* TfrmAirControlBmpFor75::DefaultButtonOf(TKind kind) const
{
    return kind == IconKind ? rbIconDef : kind == InfoKind ? rbInfoDef : rbConnDef;
}

QRadioButton* TfrmAirControlBmpFor75::CustomButtonOf(TKind kind) const
{
    return kind == IconKind ? rbIconSet : kind == InfoKind ? rbInfoSet : rbConnSet;
}

// Moves each preview to the right of its number label and a little above it. With a scale of 1, a
// label at (10, 20) puts its picture at (35, 15).
void TfrmAirControlBmpFor75::PlaceConnImages()
{
    for (std::size_t i = 0; i < imBmpConn.size(); ++i) {
        const QLabel* number = lblConnNo[i];
        imBmpConn[i]->move(number->x() + Scaled(ConnImageRight, ScreenScaleX),
                           number->y() - Scaled(ConnImageAbove, ScreenScaleY));
    }
}

// Puts the shipped picture in the preview and leaves accepted_ alone, so it never makes the
// picture sendable. The label becomes 18x34 for the icon, 66x34 for the information picture and
// 82x34 for a connection picture.
void TfrmAirControlBmpFor75::ShowDefaultPicture(int picture)
{
    QLabel* image = Image(picture);
    image->clear();
    // The frame keeps a pixel on each side of the picture.
    image->resize(WidthOf(picture) + 2, AirPictureHeight + 2);
    ShowPictureFile(image, ShippedFilePath(DefaultFileOf(picture)));
}

// Reads deviceType_, so ShowPagesOf stores the type first. NumberOf sends list positions and not
// IDs, which is why both queries sort by ID: with no gaps in the table, icon IDs 1 to 6 sit at
// positions 0 to 5 and information IDs start at 0.
void TfrmAirControlBmpFor75::FillKindLists()
{
    const QString note = LanguageNoteColumn();
    const QString select = QStringLiteral("select %1 as Remark from tmpAirControlIcon ").arg(note);
    QSqlQuery query(PublicConnection);
    cboAddItemOnQuery(query, cbIcon, select + QStringLiteral(" where (ID<>0) and (ID<7) ") +
                      QStringLiteral(" order by ID"), QStringLiteral("Remark"), QString(), QString(), false);
    cbIcon->setCurrentIndex(cbIcon->count() > 0 ? 0 : -1);
    // The 86 names every information picture the table has; the others the first eight.
    const QString infoRows = deviceType_ == 86 ? QString() : QStringLiteral("where ID<8");
    cboAddItemOnQuery(query, cboBmp, select + infoRows + QStringLiteral(" order by ID"), QStringLiteral("Remark"),
                      QString(), QString(), false);
    // Unlike the icon list, this one starts without a selection, so NumberOf gives NoInfoChosen
    // until the user picks a row.
    cboBmp->setCurrentIndex(-1);
}

void TfrmAirControlBmpFor75::ShowPagesOf(quint16 deviceType)
{
    deviceType_ = deviceType;
    FillKindLists();
    // Each list names the types that lack the page. Type 87 is in both, so it keeps only the
    // information page. These visible tabs are what HasKind later goes by when flags are written.
    pageAirBmp->setTabVisible(pageAirBmp->indexOf(tabConnBmp), !IsPanelTypeOf(deviceType_, {604, 87}));
    pageAirBmp->setTabVisible(pageAirBmp->indexOf(tabIconBmp), !IsPanelTypeOf(deviceType_, {86, 87, 149}));
    const bool modify = CanModify();
    // Only buttons that write to the panel depend on the modify right. The clear buttons stay out
    // of the list, since clearing changes nothing but the dialog.
    std::vector<QPushButton*> writes = {btnSaveStateOne, btnSaveStateThree, btnSaveStateTwo, btnSetBmp, btnSendBmp};
    writes.insert(writes.end(), btnSendConnBmp.begin(), btnSendConnBmp.end());
    for (QPushButton* button : writes)
        button->setEnabled(modify);
}

// Starts from the unread state and fills in the flags only if the panel answers, so choices left
// from an earlier panel are not taken for this one's. The result is true even when the read fails;
// flagsRead_ keeps the difference for WriteFlags.
bool TfrmAirControlBmpFor75::ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType)
{
    subNetID_ = subNetID;
    deviceID_ = deviceID;
    ShowPagesOf(deviceType);
    flagsRead_ = false;
    for (TKind kind : {IconKind, InfoKind, ConnKind}) {
        unread_->NotRead(GroupOf(kind), {DefaultButtonOf(kind), CustomButtonOf(kind)});
        ShowKindControls(kind);
    }
    if (ReadAirBmpDefOrSet(subNetID_, deviceID_)) {
        flagsRead_ = true;
        for (TKind kind : {IconKind, InfoKind, ConnKind}) {
            unread_->Read({DefaultButtonOf(kind), CustomButtonOf(kind)});
            // Only 1 means custom; any other reported value shows as default.
            const bool custom = AirBmpState[kind] == 1;
            (custom ? CustomButtonOf(kind) : DefaultButtonOf(kind))->setChecked(true);
            ShowKindControls(kind);
        }
        // Hidden tabs still count in count(), so the first visible one has to be searched for. For
        // type 87 that is index 1.
        for (int tab = 0; tab < pageAirBmp->count(); ++tab)
            if (pageAirBmp->isTabVisible(tab)) {
                pageAirBmp->setCurrentIndex(tab);
                break;
            }
    }
    return true;
}

void TfrmAirControlBmpFor75::ShowKindControls(TKind kind)
{
    // With neither radio checked, as after a failed read, this is false and the custom controls
    // stay hidden.
    const bool custom = CustomButtonOf(kind)->isChecked();
    std::vector<QWidget*> controls;
    if (kind == IconKind)
        controls = {cbIcon, lblIconType, btnSetBmp, imBmpIcon, lblBmpIcon, lblBmpIconValue, Label2, btnClearIconBmp};
    else if (kind == InfoKind)
        controls = {imgBmp, lblBmp, lblBmpName, btnSendBmp, btnClearBmp, Label1, cboBmp, lblBmpType};
    else
        controls = {pageSendConnBmp};
    for (QWidget* control : controls)
        control->setVisible(custom);
}

// The file is checked before anything changes, so a cancelled or unfitting choice leaves the
// earlier preview and the accepted path in place. Only the path is kept, not the image.
void TfrmAirControlBmpFor75::ChoosePicture(int picture)
{
    if (sending_)
        return;
    const QString path = ChoosePictureFile(this, QStringLiteral("BMP Files (*.bmp)"));
    if (path.isEmpty())
        return;
    if (FittingPicture(path, picture).isNull())
        return;
    QLabel* preview = Image(picture);
    preview->resize(WidthOf(picture) + 2, AirPictureHeight + 2);
    ShowPictureFile(preview, path);
    accepted_[std::size_t(picture)] = path;
    if (picture == IconPicture)
        lblBmpIconValue->setText(QFileInfo(path).fileName());
    else if (picture == InfoPicture)
        lblBmpName->setText(QFileInfo(path).fileName());
}

// Called when a file is chosen and again just before it is sent, because the file can change on
// disk in between. The helpers tell the user the reason, so callers simply stop on a null image.
QImage TfrmAirControlBmpFor75::FittingPicture(const QString& path, int picture) const
{
    const QImage image = ReadPictureOrSay(path, windowTitle());
    if (image.isNull())
        return {};
    const int width = WidthOf(picture);
    if (!PictureFitsOrSay(ExactWidthFit(image, width, AirPictureHeight), AirPictureHeight, width, windowTitle()))
        return {};
    return image;
}

// The preview and what a send would upload stay the same picture: a cleared picture is no longer sent.
void TfrmAirControlBmpFor75::ClearPicture(int picture)
{
    // An upload in progress still waits inside SendPicture, so the picture and its path are left
    // alone until it ends.
    if (sending_)
        return;
    ShowDefaultPicture(picture);
    accepted_[std::size_t(picture)].clear();
    if (picture == IconPicture)
        lblBmpIconValue->clear();
    else if (picture == InfoPicture)
        lblBmpName->clear();
}

// The base differs by kind: the first icon row gives 1, the first information row gives 0 and
// connection picture 1 gives 0. For connection picture 3 the number is 4 - 2 = 2.
quint8 TfrmAirControlBmpFor75::NumberOf(int picture) const
{
    if (picture == IconPicture)
        return quint8(cbIcon->currentIndex() + 1);
    if (picture == InfoPicture)
        return cboBmp->currentIndex() < 0 ? NoInfoChosen : quint8(cboBmp->currentIndex());
    return quint8(picture - FirstConnPicture);
}

// A visible tab is the only record of which kinds the model has, so the answer is right only after
// ShowPagesOf has run.
bool TfrmAirControlBmpFor75::HasKind(TKind kind) const
{
    const QWidget* tab = kind == IconKind ? tabIconBmp : kind == InfoKind ? tabBmp : tabConnBmp;
    return pageAirBmp->isTabVisible(pageAirBmp->indexOf(tab));
}

// Covers the radios of every kind the model has, not just the one being saved, because a write
// carries all three flags. Hidden kinds are left out, as the user could not answer for them.
bool TfrmAirControlBmpFor75::AskedForFlags() const
{
    QList<QWidget*> flags;
    for (TKind kind : {IconKind, InfoKind, ConnKind})
        if (HasKind(kind))
            flags << DefaultButtonOf(kind) << CustomButtonOf(kind);
    return unread_->AskFor(flags);
}

// Call it after AskedForFlags has returned false, so that each visible kind has a choice. Without
// a kind given, flags that were read go back unchanged, whatever the radios show.
bool TfrmAirControlBmpFor75::WriteFlags(std::optional<TKind> fromButtons)
{
    const auto before = AirBmpState;
    // Nothing reported means AirBmpState cannot be relied on for this panel, so all three entries
    // are rebuilt. On type 87 with custom chosen for the information picture, they become 0, 1, 0.
    if (!flagsRead_)
        for (TKind kind : {IconKind, InfoKind, ConnKind})
            AirBmpState[kind] = HasKind(kind) && CustomButtonOf(kind)->isChecked() ? 1 : 0;
    if (fromButtons)
        AirBmpState[*fromButtons] = DefaultButtonOf(*fromButtons)->isChecked() ? 0 : 1;
    QByteArray flags;
    for (TKind kind : {IconKind, InfoKind, ConnKind})
        flags.append(char(AirBmpState[kind]));
    if (SaveAirBmpDefOrSet(subNetID_, deviceID_, flags))
        return true;
    // The record follows what the panel holds. If the new values stayed after a failed write, the
    // next write of another kind would carry them along unnoticed.
    AirBmpState = before;
    return false;
}

// Every call with true needs a matching call with false before the handler returns, or the dialog
// cannot be closed. Only the group of this kind is disabled, so the other pages still take clicks
// and their handlers have to check sending_ themselves. Buttons that ShowPagesOf disabled stay so
// when the group is enabled again.
void TfrmAirControlBmpFor75::SetSending(TKind kind, bool sending)
{
    sending_ = sending;
    GroupOf(kind)->setEnabled(!sending);
    btnClose->setEnabled(!sending);
}

// Works in a fixed order: right and flags, accepted file, size, packets, and only then the writes.
// Each return before SetSending leaves the panel and the controls untouched.
void TfrmAirControlBmpFor75::SendPicture(int picture)
{
    if (sending_ || !CanModify() || AskedForFlags())
        return;
    const TKind kind = KindOf(picture);
    const QString file = accepted_[std::size_t(picture)];
    if (file.isEmpty()) {
        // The information picture's text is kept under its six-digit key.
        const QString text = kind == IconKind   ? GetLanguageText("frmAirControlBmpFor75", "00014")
                             : kind == InfoKind ? GetLanguageText("frmAirControlBmpFor75", "000016")
                                                : GetLanguageText("frmAirControlBmpFor75", "00015");
        ShowMessageBox(text, QString());
        return;
    }
    // The file is read before anything is written, so that a file gone or changed since it was chosen leaves the
    // panel's flags as they were.
    const QImage image = FittingPicture(file, picture);
    if (image.isNull())
        return;
    // Built before the flags are written, so a picture that yields no packets ends here without
    // any change on the panel.
    const auto packets = PanelPicturePackets(image, kind, NumberOf(picture));
    if (!packets)
        return;
    const TWaitCursor hourglass;
    SetSending(kind, true);
    ShowGauge(gaPro, true);
    // The connection pictures keep the flags as read; an icon or information picture takes its radio's.
    // A flag write that fails does not stop the picture.
    WriteFlags(kind == ConnKind ? std::nullopt : std::optional(kind));
    StepGauge(gaPro, 1);
    // An icon has 16x32 = 512 pixels against 2048 or 2560 for the other kinds, so each of its
    // packets moves the gauge further.
    const quint8 step = kind == IconKind ? 15 : 5;
    for (const QByteArray& packet : *packets) {
        // Leaves the loop and not the method, so the gauge is still hidden and the controls are
        // released below. Packets the panel has already taken are not undone.
        if (!DownloadPanelPic(subNetID_, deviceID_, packet, deviceType_, TPicRefusal::EndsAtOnce))
            break;
        StepGauge(gaPro, step);
        PauseOnWaitClock(PicturePauseMs);
    }
    ShowGauge(gaPro, false);
    SetSending(kind, false);
}

// Writes the flag without a picture. For the connection pictures this is how their radio choice
// reaches the panel once the flags have been read, since SendPicture passes no kind for them.
void TfrmAirControlBmpFor75::SaveFlag(TKind kind)
{
    if (sending_ || !CanModify() || AskedForFlags())
        return;
    const TWaitCursor hourglass;
    SetSending(kind, true);
    WriteFlags(kind);
    SetSending(kind, false);
}

bool TfrmAirControlBmpFor75::eventFilter(QObject* watched, QEvent* event)
{
    int picture = -1;
    // The search stops at the first match; picture stays -1 for a widget that is no preview, and
    // its event goes to the base class.
    for (int i = 0; i < PictureCount && picture < 0; ++i)
        if (watched == Image(i))
            picture = i;
    if (picture < 0)
        return TZanFormOf<QDialog>::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick) {
        ChoosePicture(picture);
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true ends the event here. Otherwise Enter would pass from the label up to
        // QDialog, which answers it by pressing its default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            ChoosePicture(picture);
            return true;
        }
    }
    return TZanFormOf<QDialog>::eventFilter(watched, event);
}

// CloseUnlessBusy settles whether the event is accepted; the base handler runs only then, because
// QDialog::closeEvent goes on to call reject().
void TfrmAirControlBmpFor75::closeEvent(QCloseEvent* event)
{
    CloseUnlessBusy(this, event, sending_, windowTitle());
    if (event->isAccepted())
        QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so sending_ needs its own check.
void TfrmAirControlBmpFor75::reject()
{
    if (!sending_)
        QDialog::reject();
}

// The lambda captures nothing and builds a new dialog on each call, with the given owner as its Qt
// parent. The name has to be the one the constructor passes to its base.
void RegisterAirControlBmpFor75Dialog()
{
    RegisterFormFactory(QString::fromLatin1(AirControlBmpFor75FormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmAirControlBmpFor75(owner); });
}
