#include "mainwindow/zanEditorReadNotice.h"

#include "comm/dispatch/zanReceiveOrder.h"
#include "comm/requests/zanUserJob.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <vector>

namespace {

constexpr int NoticeMargin = 4;

// The reads on their windows that live now.
std::vector<const TReadOnWindow*>& LivingReads()
{
    static std::vector<const TReadOnWindow*> reads;
    return reads;
}

} // namespace

bool IsReadEndedEarly()
{
    // What a frame's handling shows (an answer's time-out) is no part of the installer's read.
    if (IsHandlingsOwnTurn())
        return false;
    const std::vector<const TReadOnWindow*>& reads = LivingReads();
    return IsUserJobStopped()
           || std::any_of(reads.begin(), reads.end(), [](const TReadOnWindow* read) { return read->IsStopped(); });
}

// ---- The notice -------------------------------------------------------------------------------------------------

TEditorReadNotice::TEditorReadNotice(QWidget* window, const QString& text)
    : QFrame(window), text_(new QLabel(text, this)), cancel_(new QPushButton(this))
{
    setObjectName(QStringLiteral("EditorReadNotice"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    text_->setObjectName(QStringLiteral("EditorReadNoticeText"));
    text_->setWordWrap(true);   // a narrow window (a dialog) shows the whole text on more lines
    cancel_->setObjectName(QStringLiteral("EditorReadNoticeCancel"));
    cancel_->setText(GetLanguageText("public", "99973"));
    cancel_->setAutoDefault(false);
    cancel_->setFocusPolicy(Qt::NoFocus);   // the window's controls keep the focus, and Esc reaches the window
    window->installEventFilter(this);
    PlaceAtBottom();
    show();
    raise();
}

void TEditorReadNotice::PlaceAtBottom()
{
    const QWidget* window = parentWidget();
    const QSize button = cancel_->sizeHint();
    const int textWidth = std::max(0, window->width() - button.width() - 4 * NoticeMargin);
    const int height = std::max(button.height(), text_->heightForWidth(textWidth)) + 2 * NoticeMargin;
    setGeometry(0, window->height() - height, window->width(), height);
    cancel_->setGeometry(width() - NoticeMargin - button.width(), (height - button.height()) / 2, button.width(),
                         button.height());
    text_->setGeometry(2 * NoticeMargin, NoticeMargin, std::max(0, cancel_->x() - 3 * NoticeMargin),
                       height - 2 * NoticeMargin);
}

bool TEditorReadNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        PlaceAtBottom();
        raise();   // over a status bar or page the entry lays out after it
    }
    return false;
}

// ---- What the user does to the window ---------------------------------------------------------------------------

TReadOnWindow::TWindowWatch::TWindowWatch(QWidget* window, std::shared_ptr<bool> stopped, TReadCloses closes)
    : window_(window), stopped_(std::move(stopped)), closes_(closes)
{
    QApplication::instance()->installEventFilter(this);
}

TReadOnWindow::TWindowWatch::~TWindowWatch()
{
    QApplication::instance()->removeEventFilter(this);
    if (closeAsked_ && !window_.isNull())
        window_->close();
}

bool TReadOnWindow::TWindowWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (window_.isNull())
        return false;
    const bool holdsCloses = closes_ == TReadCloses::StopAndHold;
    if (holdsCloses && watched == window_ && event->type() == QEvent::Hide && !window_->isVisible())
        *stopped_ = true;   // closed: nobody waits for what it reads
    if (holdsCloses && watched == window_ && event->type() == QEvent::Close && !IsAppClosing) {
        // The window waits inside the read and may not go yet: the read ends, and the close follows it.
        *stopped_ = true;
        closeAsked_ = true;
        event->ignore();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !widget || widget->window() != window_
        || !IsRequestOrPauseRunning())
        return false;   // with nothing waiting there is no read to stop: the window's own Esc
    *stopped_ = true;
    return true;   // the window's own Esc (closing) is not what is asked while the read waits
}

// ---- A read on its window ---------------------------------------------------------------------------------------

QString ReadName(quint8 subNetID, quint8 deviceID, const QString& model, const QString& part)
{
    QString name = QStringLiteral("%1-%2 %3").arg(subNetID).arg(deviceID).arg(model.trimmed()).trimmed();
    if (!part.isEmpty())
        name += QStringLiteral(" (%1)").arg(part);
    return name;
}

namespace {

// "Reading 1-81 Relay 12ch, please wait... (Esc or Cancel stops the reading)"; for a button's work, which may write,
// "Waiting for 1-81 Relay 12ch (Device, Save) to answer, please wait... (Esc or Cancel stops the wait)".
QString ReadNoticeText(const QString& read, TWaitKind kind)
{
    QString text = kind == TWaitKind::ButtonWork
                       ? GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("01114"))
                       : GetLanguageText(QStringLiteral("frmMainZanVelmora"), QStringLiteral("01112"));
    return text.replace('%', read);
}

} // namespace

TReadOnWindow::TReadOnWindow(QWidget* window, const QString& read, TReadCloses closes,
                             std::optional<TWaitKind> kind)
    : watch_(window, stopped_, closes),
      notice_(new TEditorReadNotice(window, ReadNoticeText(read, kind.value_or(TWaitKind::Read))))
{
    if (kind)
        name_.emplace(read, *kind);
    LivingReads().push_back(this);
    SetMessageHold(&IsReadEndedEarly);
    QPushButton* cancel = notice_->CancelButton();
    QObject::connect(cancel, &QPushButton::clicked, cancel, [stopped = stopped_, cancel] {
        *stopped = true;
        cancel->setEnabled(false);
    });
}

TReadOnWindow::~TReadOnWindow()
{
    std::erase(LivingReads(), this);
    delete notice_.data();   // gone already with a window freed during the read
}

// ---- The first read ---------------------------------------------------------------------------------------------

TEditorFirstRead::TEditorFirstRead(QWidget* window, const QString& read)
    : reading_(window), read_(window, read, TReadCloses::StopAndHold), stopScope_([this] { return read_.IsStopped(); })
{
}
