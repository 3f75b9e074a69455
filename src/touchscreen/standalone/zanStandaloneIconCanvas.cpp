/*
 * Shows a room's icons as buttons on a grid and keeps track of the selected slot. An icon's place
 * follows from the order of the AddIcon calls, while its slot, kept in the "Tag" property, is what
 * lookups and signals use. Pictures are cached by tool until Clear. A click goes through Select,
 * which moves the marker and emits IconSelected; a press or a right click sets only the slot.
 */
#include "touchscreen/standalone/zanStandaloneIconCanvas.h"

#include "touchscreen/design/zanDesignerPictureReader.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneIconImage.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "ui/controls/zanContextMenu.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace
{

constexpr int IconColumns = 6;
constexpr int CellWidth = 100;
constexpr int CellHeight = 88;
constexpr int FirstLeft = 16;
constexpr int FirstTop = 18;
// The marker sits this far right of and below an icon's corner.
constexpr int MarkerOffset = 40;

} // namespace

TStandaloneIconCanvas::TStandaloneIconCanvas(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpImage"));
    // Room for six columns and five rows: 16 * 2 + 6 * 100 = 632 wide and 18 + 5 * 88 + 8 = 466
    // high. AddIcon itself sets no limit on the rows.
    setMinimumSize(FirstLeft * 2 + IconColumns * CellWidth, FirstTop + 5 * CellHeight + 8);
    pm1 = new QMenu(this);
    pm1->setObjectName(QStringLiteral("pm1"));
    N2 = pm1->addAction(QStringLiteral("Delete Icon"));
    N2->setObjectName(QStringLiteral("N2"));
    N16 = pm1->addAction(QStringLiteral("Delete All"));
    N16->setObjectName(QStringLiteral("N16"));
    marker_ = new QLabel(QStringLiteral("\u2714"), this);
    marker_->setObjectName(QStringLiteral("imgMarker"));
    marker_->setStyleSheet(QStringLiteral("color: green; font-weight: bold; font-size: 18px"));
    marker_->hide();
}

void TStandaloneIconCanvas::Clear()
{
    HideMarker();
    qDeleteAll(icons_);
    // The buttons are already deleted, so the list must be emptied before IconOfSlot or Slots
    // walks it again.
    icons_.clear();
    // Emptying the cache is what makes the next room shown read its pictures from the folder
    // again.
    pictures_.clear();
    selectedSlot_ = -1;
}

QImage TStandaloneIconCanvas::PictureOfTool(int tool)
{
    if (const auto known = pictures_.constFind(tool); known != pictures_.constEnd())
        return *known;
    const QString path = StandaloneIconFiles::PicturePath(StandaloneIconFiles::OnPictureName(tool));
    QImage picture = path.isEmpty() ? QImage() : ReadDesignerPicture(path);
    // The picture is fitted into 92 by 77 with its proportions kept, so a wide one ends up lower
    // than 77: 200 by 100 becomes 92 by 46, while 60 by 154 becomes 30 by 77.
    if (!picture.isNull() && (picture.height() != IconHeight || picture.width() > MostIconWidth))
        picture = picture.scaled(QSize(MostIconWidth, IconHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A null picture is kept too, so a missing file is looked for once per tool and not once per
    // icon.
    pictures_.insert(tool, picture);
    return picture;
}

void TStandaloneIconCanvas::ShowIconNames(const TRmIcon& icon)
{
    if (QToolButton* image = IconOfSlot(icon.LampID)) {
        image->setText(icon.LampIconName + QLatin1Char('\n') + icon.LampRemark);
        image->setToolTip(icon.LampRemark);
    }
}

void TStandaloneIconCanvas::AddIcon(const TRmIcon& icon)
{
    auto* image = new TStandaloneIconImage(this);
    image->setObjectName(QStringLiteral("imgIcon%1").arg(icon.LampID));
    image->setProperty("Tag", icon.LampID);
    image->SetPicture(PictureOfTool(icon.LampIconToolID));
    const QSize size = image->Picture().isNull() ? QSize(MostIconWidth, IconHeight) : image->Picture().size();
    // Counted before the icon is added, so places start at 0. The eighth icon has place 7: column
    // 1, row 1, at left 116 and top 106.
    const int place = int(icons_.size());
    image->setGeometry(QRect(QPoint(FirstLeft + (place % IconColumns) * CellWidth,
                                    FirstTop + (place / IconColumns) * CellHeight),
                             size));
    // Must come before ShowIconNames, which finds the button through this list.
    icons_ << image;
    ShowIconNames(icon);
    // Copied because the handlers below run long after the caller's row may be gone.
    const int slot = icon.LampID;
    connect(image, &QToolButton::pressed, this, [this, slot] { selectedSlot_ = slot; });
    connect(image, &QToolButton::clicked, this, [this, slot] { Select(slot); });
    PopUpOnRightClick(image, [this, slot] {
        // Set before the menu opens, so a handler of its actions can ask SelectedSlot() which icon
        // was meant.
        selectedSlot_ = slot;
        return pm1;
    });
    image->show();
}

QList<int> TStandaloneIconCanvas::Slots() const
{
    QList<int> taken;
    for (const QToolButton* image : icons_)
        taken << image->property("Tag").toInt();
    return taken;
}

QToolButton* TStandaloneIconCanvas::IconOfSlot(int slot) const
{
    for (QToolButton* image : icons_)
        if (image->property("Tag").toInt() == slot)
            return image;
    return nullptr;
}

void TStandaloneIconCanvas::HideMarker()
{
    marker_->hide();
}

void TStandaloneIconCanvas::Select(int slot)
{
    const QToolButton* image = IconOfSlot(slot);
    // A slot without an icon leaves the selection and the marker as they were.
    if (!image)
        return;
    selectedSlot_ = slot;
    marker_->adjustSize();
    marker_->move(image->pos() + QPoint(MarkerOffset, MarkerOffset));
    marker_->show();
    // Icons are created after the marker and so lie above it. Without this the marker would be
    // hidden behind its icon.
    marker_->raise();
    // Emitted last, so receivers already find the new slot in SelectedSlot().
    emit IconSelected(slot);
}
