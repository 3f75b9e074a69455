/*
 * Shows 24 universal switches as coloured circles and keeps their states in tmpUniversalSwitch.
 * The circle's colour is the state itself: reports set it through ShowUniversalSwitchStatus,
 * questions read it through SwitchShapeColor, and a right click writes it to the table. Opening
 * applies the defaults first and the stored rows last. Changes made by reports are not stored
 * until that click.
 */
#include "devices/room/switch/pages/unitUniversalSwitch.h"

#include "familylinks/zanTimerStatusRequests.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanTransportState.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/events/zanQuietly.h"

#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// These two colours carry the on and off states, so every place that sets or compares a circle
// must use them.
const QColor OnColor(0, 255, 0);        // lime
const QColor OffColor(128, 128, 128);   // grey
// The timer the tool asks for the broadcast states when it opens; its answers go to the timer's reply handling.
constexpr quint8 StatusTimerSubNetID = 3;
constexpr quint8 StatusTimerDeviceID = 4;
constexpr quint16 StatusContext = 1;

} // namespace

TSwitchShape::TSwitchShape(QWidget* parent) : TRoundLamp(parent)
{
    SetBrushColor(OnColor);
}

void TSwitchShape::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting stops the event from travelling on to the parent widgets.
    event->accept();
    emit ContextPopup();
}

TfrmUniversalSwitch::TfrmUniversalSwitch(QWidget* owner) : TZanFormOf<QWidget>(owner, UniversalSwitchFormName)
{
    // With an owner, a plain QWidget would be drawn inside it; this flag makes it a window of its
    // own.
    setWindowFlag(Qt::Window);
    GroupBox2 = NewControl<QGroupBox>("GroupBox2", this);
    for (int n = 1; n <= UniversalSwitchCount; ++n) {
        // Switch numbers start at 1 and the arrays at 0, so switch 24 is Shape[23], named Shape24
        // for the layout.
        const auto index = std::size_t(n - 1);
        Shape[index] = NewControl<TSwitchShape>(QStringLiteral("Shape%1").arg(n).toLatin1().constData(), GroupBox2);
        Label[index] = NewControl<QLabel>(QStringLiteral("Label%1").arg(n).toLatin1().constData(), GroupBox2);
        Label[index]->setAlignment(Qt::AlignCenter);
        connect(Shape[index], &TSwitchShape::ContextPopup, this, [this, n] { ShapeContextPopup(n); });
    }
    GroupBox1 = NewControl<QGroupBox>("GroupBox1", this);
    Memo1 = NewControl<QPlainTextEdit>("Memo1", GroupBox1);
    Memo1->setReadOnly(true);
    BitBtn1 = NewControl<QPushButton>("BitBtn1", this);
    bitbtnClose = NewCloseButton(this);
    CreateForm(true);
    // Until a stored state says otherwise switch 1 starts off and the others on.
    Shape[0]->SetBrushColor(OffColor);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

    Quietly([] { AskBroadcastTimerStatus(StatusTimerSubNetID, StatusTimerDeviceID, StatusContext); });
    // Comes after the defaults so that stored states win; a switch without a row keeps its
    // default, and a row with a number outside 1..24 is passed over.
    Quietly([this] {
        TCachedQuery rows;
        if (RunStatement(rows, QStringLiteral("select SwitchID, Status from tmpUniversalSwitch order by SwitchID"), {}))
            while (rows.next())
                ShowSwitchState(rows.value(0).toInt(), rows.value(1).toInt());
    });
}

void TfrmUniversalSwitch::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("WindowCaptions", "00046"));
    for (int n = 1; n <= UniversalSwitchCount; ++n)
        Label[std::size_t(n - 1)]->setText(QString::number(n));
}

QColor TfrmUniversalSwitch::SwitchShapeColor(int switchNo) const
{
    // An unknown number reads as off rather than reaching outside the array.
    if (switchNo < 1 || switchNo > UniversalSwitchCount)
        return OffColor;
    return Shape[std::size_t(switchNo - 1)]->BrushColor();
}

void TfrmUniversalSwitch::ShowUniversalSwitchStatus(quint8 switchNo, quint8 state)
{
    ShowSwitchState(switchNo, state);
}

void TfrmUniversalSwitch::ShowSwitchState(int switchNo, int status)
{
    if (switchNo < 1 || switchNo > UniversalSwitchCount)
        return;
    // Any status but 0 is on, so 1 and 255 both give lime.
    Shape[std::size_t(switchNo - 1)]->SetBrushColor(status != 0 ? OnColor : OffColor);
}

// Stores the state on show. The insert turns into an update when the switch already has a row,
// which relies on SwitchID being unique in the table.
void TfrmUniversalSwitch::ShapeContextPopup(int switchNo)
{
    if (switchNo < 1 || switchNo > UniversalSwitchCount)
        return;
    // Compares plain RGB values: grey stores 0, lime stores 1.
    const int status = SwitchShapeColor(switchNo).rgb() == OffColor.rgb() ? 0 : 1;
    // A new project has no row for a switch yet: the shown state is kept all the same.
    ExecSQL(QStringLiteral("insert into tmpUniversalSwitch (SwitchID, Status) values (?, ?)"
                           " on conflict(SwitchID) do update set Status=excluded.Status"),
            {switchNo, status});
}

void TfrmUniversalSwitch::BitBtn1Click()
{
    // The frame count is shared with the transport state, so it restarts together with the emptied
    // memo.
    TestFrameCount = 0;
    Memo1->clear();
}

void RegisterUniversalSwitchTool()
{
    RegisterFormFactory(UniversalSwitchFormName, [](QWidget* owner) -> QWidget* { return new TfrmUniversalSwitch(owner); });
}
