#include "touchscreen/standalone/zanStandaloneIconCanvas.h"

#include "touchscreen/standalone/zanStandaloneRows.h"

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
constexpr int IconHeight = 77;
// The marker sits this far right of and below an icon's corner.
constexpr int MarkerOffset = 40;

} // namespace

TStandaloneIconCanvas::TStandaloneIconCanvas(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpImage"));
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
    icons_.clear();
    selectedSlot_ = -1;
}

void TStandaloneIconCanvas::AddIcon(const TRmIcon& icon)
{
    auto* image = new QToolButton(this);
    image->setObjectName(QStringLiteral("imgIcon%1").arg(icon.LampID));
    image->setProperty("Tag", icon.LampID);
    image->setText(icon.LampIconName + QLatin1Char('\n') + icon.LampRemark);
    image->setToolTip(icon.LampRemark);
    image->setAutoRaise(true);
    image->setCursor(Qt::PointingHandCursor);
    image->setContextMenuPolicy(Qt::CustomContextMenu);
    const int place = int(icons_.size());
    image->setGeometry(FirstLeft + (place % IconColumns) * CellWidth, FirstTop + (place / IconColumns) * CellHeight,
                       CellWidth - 8, IconHeight);
    const int slot = icon.LampID;
    connect(image, &QToolButton::pressed, this, [this, slot] { selectedSlot_ = slot; });
    connect(image, &QToolButton::clicked, this, [this, slot] { Select(slot); });
    connect(image, &QWidget::customContextMenuRequested, this, [this, image, slot](const QPoint& at) {
        selectedSlot_ = slot;
        pm1->popup(image->mapToGlobal(at));
    });
    image->show();
    icons_ << image;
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
    if (!image)
        return;
    selectedSlot_ = slot;
    marker_->adjustSize();
    marker_->move(image->pos() + QPoint(MarkerOffset, MarkerOffset));
    marker_->show();
    marker_->raise();
    emit IconSelected(slot);
}
