/*
 * Lets one of eight key patterns be picked for a page and written to the panel. Entry fixes the
 * page and the starting pattern, a press on a picture comes through the event filter to the click
 * handler, and the frames are then repainted from the selection, which the save reads as well.
 * That selection counts from zero, with a negative value for no choice. The page is taken from the
 * shared panel state and not from the caller's argument, so that state must be set before the
 * dialog is entered.
 */
#include "devices/panel/dialogs/unitEditPanelAssembled.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/program/zanProgramDir.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Indexed by pattern, so each array needs PatternCount names. PaintFrames selects a frame by its
// object name, so the Shape names must also differ from one another.
const char* const ShapeNames[] = {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7", "Shape8"};
const char* const ImageNames[] = {"Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8"};
const char* const NumberNames[] = {"lblNumber1", "lblNumber2", "lblNumber3", "lblNumber4",
                                   "lblNumber5", "lblNumber6", "lblNumber7", "lblNumber8"};

} // namespace

TfrmEditPanelAssembled::TfrmEditPanelAssembled(QWidget* owner)
    : TZanDialogFrame(owner, QString::fromLatin1(EditPanelAssembledFormName),
                      {.ColumnParts = {}, .HasValueGrid = false, .PlainAddressLabels = true, .ModelLabels = true,
                       .DeviceButtonName = "bitbtnOK"})
{
    lblCurPage = NewControl<QLabel>("lblCurPage", grpDeviceInfo);
    lblCurPageValue = NewControl<QLabel>("lblCurPageValue", grpDeviceInfo);
    for (int k = 0; k < PatternCount; ++k) {
        Shape[k] = NewControl<QFrame>(ShapeNames[k], this);
        // The picture lies over its frame, which shows round it as a border.
        Image[k] = NewControl<QLabel>(ImageNames[k], this);
        DeclareOverlap(Shape[k], Image[k]);
        Image[k]->setScaledContents(true);
        Image[k]->setCursor(Qt::PointingHandCursor);
        // A QLabel has no clicked signal, so the dialog watches the mouse events of its pictures
        // itself.
        Image[k]->installEventFilter(this);
        lblNumber[k] = NewControl<QLabel>(NumberNames[k], this);
        lblNumber[k]->setAlignment(Qt::AlignCenter);
    }
    CreateFrame();
    // The pictures come after the layout, which places the labels as it places every label. A missing picture
    // leaves its place empty.
    for (int k = 0; k < PatternCount; ++k)
        Image[k]->setPixmap(ReadPixmapFile(ShippedFilePath(QStringLiteral("Panel/%1.bmp").arg(k))));
    PaintFrames();
    LoadFormIcon(this, QStringLiteral("Panel1.ico"));
}

void TfrmEditPanelAssembled::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditPanelAssembled", "04450"));
    // The numbers shown count from one, the patterns from zero: "(1)" belongs to pattern 0 and to
    // the picture Panel/0.bmp.
    for (int k = 0; k < PatternCount; ++k)
        lblNumber[k]->setText(QStringLiteral("(%1)").arg(k + 1));
}

bool TfrmEditPanelAssembled::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                    quint8 deviceID, quint8 /*pageIndex*/, quint8 pattern,
                                                    const QString& /*text*/)
{
    IsLoading = true;
    // The page whose pattern the key page read last: the pattern shown belongs to it.
    page_ = PanelAssembledValue;
    // A pattern outside 0..7, such as 255, becomes no choice: all frames stay white and a save
    // answers with its message.
    selected_ = pattern < PatternCount ? int(pattern) : NoPattern;
    Quietly([&] {
        FillDeviceHeader(wayOfData, 2, model, subNetID, deviceID);
        lblCurPageValue->setText(QString::number(page_ + 1));
    });
    PaintFrames();
    FinishEntry();
    // Set after FinishEntry so that this state is the one that stands: there is nothing to write
    // until ImageMouseDown enables the button.
    bitbtnModifyDevice->setEnabled(false);
    return true;
}

bool TfrmEditPanelAssembled::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < PatternCount; ++k)
            if (watched == Image[k]) {
                ImageMouseDown(k + 1);
                return true;
            }
    return TZanDialogFrame::eventFilter(watched, event);
}

void TfrmEditPanelAssembled::ImageMouseDown(int k)
{
    if (k < 1 || k > PatternCount)
        return;
    bitbtnModifyDevice->setEnabled(!IsDatabaseWay());
    // With selected_ at 2, picture 3 clears the choice; picture 5 after that makes it 4.
    selected_ = selected_ == k - 1 ? NoPattern : k - 1;
    PaintFrames();
}

// All eight frames are painted each time, so the one chosen before loses its green. NoPattern
// equals no index and leaves all of them white.
void TfrmEditPanelAssembled::PaintFrames()
{
    // A style sheet, not the palette: the window skin's style sheet would paint over a palette colour.
    for (int k = 0; k < PatternCount; ++k)
        Shape[k]->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; }")
                                    .arg(Shape[k]->objectName(),
                                         k == selected_ ? QStringLiteral("#008000") : QStringLiteral("#ffffff")));
}

bool TfrmEditPanelAssembled::SaveToDevice()
{
    // Tested before the casts below, since quint8(-1) would send no choice as pattern 255.
    if (selected_ == NoPattern) {
        ShowMessageBox(GetLanguageText("frmEditPanelAssembled", "04453"), windowTitle());
        return false;
    }
    if (!MayModifyDevices(windowTitle()))
        return false;
    if (!ModifyPannelAssembled(HeaderSubNetID(), HeaderDeviceID(), page_, quint8(selected_)))
        return false;
    PanelAssembledType = quint8(selected_);
    return true;
}

void RegisterEditPanelAssembledDialog()
{
    RegisterFormFactory(QString::fromLatin1(EditPanelAssembledFormName),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditPanelAssembled(owner); });
}
