/*
 * Sizes, places and captions windows from one ini file per form and language, drawn for a 1024 x
 * 768 screen and scaled on each axis separately. InitForm comes first: it sets the font, the frame
 * and the fixed-border property that later decides how a window is resized. LoadFormLanguage then
 * places the controls of open forms from the file's numbers and can be repeated, while
 * LoadFormLanguageByForm scales the controls from where they stand now. Both replace the shared
 * LayoutIni with the file they open. An event filter centres the window when it is first shown.
 */
#include "ui/forms/zanFormLayout.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "ui/controls/zanControlKind.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"
#include "ui/events/zanWaitCursor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QScreen>
#include <QToolBar>
#include <QWidget>
#include <cmath>
#include <optional>

namespace {

QSize layoutScreenOverride;

const char* const fixedBorderProperty = "zanFixedBorder";
const char* const centreFilterName = "zanCentreOnOwner";

// Layout values beyond this are not a window's (a typo or a damaged file) and are skipped.
constexpr double maxLayoutValue = 100000.0;

// Centres a window on its owner (or the screen) the first time it is shown, when its final size is known.
class TCentreOnOwner : public QObject {
public:
    explicit TCentreOnOwner(QWidget* window) : QObject(window) { setObjectName(centreFilterName); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && event->type() == QEvent::Show) {
            Centre(window);
            // Only the first show is centred; a window hidden and shown again stays where the user
            // moved it. The filter object lives on as the window's child, which keeps InitForm
            // from installing another.
            window->removeEventFilter(this);
        }
        return false;
    }

private:
    static void Centre(QWidget* window)
    {
        const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect();
        QRect area = owner && owner->isVisible() ? owner->frameGeometry() : available;
        // The tool bars of the owner (of the program's main window for a window without one) stay in sight: a
        // window opens below them.
        const QWidget* barsOf = owner;
        if (!barsOf)
            for (const QWidget* top : QApplication::topLevelWidgets())
                if (top != window && top->isVisible() && qobject_cast<const QMainWindow*>(top))
                    barsOf = top;
        // Raising the top edge keeps the bottom one, so the area shrinks: an owner frame from y
        // 100 with height 600 and a bar ending at y 160 leaves 540 to centre in.
        if (barsOf && barsOf->isVisible())
            for (const QToolBar* bar : barsOf->findChildren<QToolBar*>())
                if (bar->isVisible())
                    area.setTop(std::max(area.top(), bar->mapToGlobal(QPoint(0, bar->height())).y()));
        QRect frame = window->frameGeometry();
        frame.moveCenter(area.center());
        if (frame.height() > area.height())
            frame.moveTop(area.top());
        if (available.isValid()) {
            // The left and top edges win when the window is larger than the screen: for a width of
            // 1200 on a screen from 0 to 1023, min gives at most -177 and max brings it back to 0.
            frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() - frame.width())));
            frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() - frame.height())));
        }
        window->move(frame.topLeft());
    }
};

// A number of the layout file scaled; nothing when the entry is missing or not a usable number.
std::optional<int> LayoutValue(const TProfileIni& ini, const QString& section, const char* key, double scale,
                               bool isSize)
{
    const std::optional<double> value = TextToFloat(ini.ReadString(section, QLatin1String(key)));
    // NaN would pass both comparisons, hence isfinite. A negative position is accepted, a negative
    // size is not.
    if (!value || !std::isfinite(*value) || std::abs(*value) > maxLayoutValue || (isSize && *value < 0))
        return std::nullopt;
    return ScaleLayoutValue(*value, scale);
}

void SetFormSize(QWidget* window, const QSize& size)
{
    // A fixed window has equal minimum and maximum sizes, which would hold resize() to the old
    // size; setFixedSize moves both.
    if (window->property(fixedBorderProperty).toBool())
        window->setFixedSize(size);
    else
        window->resize(size);
}

void TakeWindowFont(QWidget* control, const QWidget* window)
{
    QFont font = control->font();
    font.setFamilies(window->font().families());
    font.setPointSizeF(window->font().pointSizeF());
    control->setFont(font);
}

// Works from the file's unscaled numbers, so laying out twice at one scale gives the same result.
// An entry that is missing or unusable keeps the present value as it is.
void LayOutWindow(QWidget* window, const TProfileIni& ini, const QString& formName, double sx, double sy)
{
    if (ini.SectionExists(formName)) {
        const QSize size(LayoutValue(ini, formName, "Width", sx, true).value_or(window->width()),
                         LayoutValue(ini, formName, "Height", sy, true).value_or(window->height()));
        SetFormSize(window, size);
    }
    for (QWidget* control : FormControls(window)) {
        const TControlKind kind = ControlKind(control);
        const QString section = control->objectName();
        if (!IsLaidOutFromFile(kind) || !ini.SectionExists(section))
            continue;
        const QRect old = control->geometry();
        control->setGeometry(LayoutValue(ini, section, "Left", sx, false).value_or(old.x()),
                             LayoutValue(ini, section, "Top", sy, false).value_or(old.y()),
                             LayoutValue(ini, section, "Width", sx, true).value_or(old.width()),
                             LayoutValue(ini, section, "Height", sy, true).value_or(old.height()));
        if (HasLayoutCaption(kind)) {
            SetControlCaption(control, ini.ReadString(section, QStringLiteral("Caption")));
            // The control copies the window's font, so the language's font must be set by now;
            // CreateForm and ApplyLanguage do that before they load the file.
            TakeWindowFont(control, window);
        }
    }
}

TIniPtr OpenLayoutFile(const QString& formName)
{
    LayoutIni = std::make_shared<TProfileIni>(LayoutFilePath(formName));
    return LayoutIni;
}

} // namespace

QSize LayoutScreenSize()
{
    if (layoutScreenOverride.isValid())
        return layoutScreenOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

void SetLayoutScreenSize(const QSize& size)
{
    // ScreenScaleX and ScreenScaleY stay as recorded: LoadFormLanguage follows the new size after
    // RecordScreenScale(), LoadFormLanguageByForm at once.
    layoutScreenOverride = size;
}

void RecordScreenScale()
{
    const QSize screen = LayoutScreenSize();
    // A 1920 x 1080 screen gives 1.875 across and 1.40625 down.
    ScreenScaleX = float(screen.width()) / 1024.0f;
    ScreenScaleY = float(screen.height()) / 768.0f;
}

int ScaleLayoutValue(double value, double scale)
{
    // In the default rounding mode halves go to the even neighbour: at 1.875, 100 becomes 188
    // (from 187.5) and 12 becomes 22 (from 22.5).
    return int(std::nearbyint(value * scale));
}

QString LayoutFilePath(const QString& formName)
{
    // Every language but 0 reads the Eng folder. LanguageType must hold the new language before a
    // file is opened.
    return ShippedFilePath((LanguageType == 0 ? QStringLiteral("Chn/") : QStringLiteral("Eng/")) + formName
                           + QStringLiteral(".ini"));
}

void LoadFormLanguage(const QString& formName)
{
    const TWaitCursor hourglass;
    if (!IsSafeFileName(formName))
        return;
    const TIniPtr ini = OpenLayoutFile(formName);
    if (ScreenScaleX <= 0 || ScreenScaleY <= 0)
        RecordScreenScale(); // start-up has not recorded the screen yet
    for (QWidget* window : OpenForms())
        if (window->objectName() == formName)
            LayOutWindow(window, *ini, formName, ScreenScaleX, ScreenScaleY);
}

void LoadFormLanguageByForm(QWidget* window, const QString& formName)
{
    if (!window || !IsSafeFileName(formName))
        return;
    const TIniPtr ini = OpenLayoutFile(formName);
    const QSize screen = LayoutScreenSize();
    const double sx = screen.width() / 1024.0;
    const double sy = screen.height() / 768.0;
    const std::optional<int> width = TextToInt(ini->ReadString(formName, QStringLiteral("Width")));
    const std::optional<int> height = TextToInt(ini->ReadString(formName, QStringLiteral("Height")));
    SetFormSize(window, QSize(width && *width >= 0 ? ScaleLayoutValue(*width, sx) : window->width(),
                              height && *height >= 0 ? ScaleLayoutValue(*height, sy) : window->height()));
    for (QWidget* control : FormControls(window)) {
        const TControlKind kind = ControlKind(control);
        if (!IsScaledByForm(kind))
            continue;
        const QRect old = control->geometry();
        // Each call multiplies the present geometry, so the controls must still be at their design
        // places: at 1.875 a left of 100 becomes 188, and a second call would make it 352.
        control->setGeometry(ScaleLayoutValue(old.x(), sx), ScaleLayoutValue(old.y(), sy),
                             ScaleLayoutValue(old.width(), sx), ScaleLayoutValue(old.height(), sy));
        // An empty caption keeps the control's present one, whereas LoadFormLanguage sets whatever
        // it reads.
        if (HasCaptionByForm(kind)) {
            const QString caption = ini->ReadString(control->objectName(), QStringLiteral("Caption"));
            if (!caption.isEmpty())
                SetControlCaption(control, caption);
        }
    }
}

void SetLanguageFont(QWidget* window, quint8 language)
{
    if (!window)
        return;
    // Taken before the change, since the loop below recognises copies of the former font by it.
    const QFont before = window->font();
    window->setFont(QFont()); // inherit the application's font, then set the language's
    // Another language keeps the application's font. For 0 and 1 the application's default changes
    // too, not just this window's.
    if (language == 0 || language == 1) {
        QFont font = window->font();
        font.setFamilies({language == 0 ? QStringLiteral("Noto Serif CJK SC") : QStringLiteral("DejaVu Sans")});
        font.setPointSize(language == 0 ? 10 : 8);
        window->setFont(font);
        QApplication::setFont(font);
    }
    // A control that holds a copy of the window's former font (a skin's style sheet gives one to every control it
    // polishes, some code copies the window's font) would keep the former language's font: it takes the new one,
    // with its own weight and style.
    const QFont after = window->font();
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->testAttribute(Qt::WA_SetFont))
            continue;
        QFont own = control->font();
        // From language 0 to 1, a bold 10 point copy becomes 8 point DejaVu Sans and stays bold,
        // while a 14 point heading does not match and is skipped.
        if (own.family() != before.family() || own.pointSizeF() != before.pointSizeF())
            continue;
        own.setFamilies(after.families());
        own.setPointSizeF(after.pointSizeF());
        control->setFont(own);
    }
}

void InitForm(QWidget* window, quint8 language, bool fixedBorder)
{
    if (!window)
        return;
    SetLanguageFont(window, language);

    // setWindowFlags hides a visible window, so its state is kept to show it again at the end.
    const bool wasVisible = window->isVisible();
    Qt::WindowType type = window->windowType();
    if (type == Qt::Widget)
        type = Qt::Window;
    // CustomizeWindowHint drops the default frame hints, leaving those named here. The flags are
    // built anew from the window type, so others set earlier are lost.
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (!fixedBorder)
        flags |= Qt::WindowMinMaxButtonsHint;
    window->setWindowFlags(flags);
    window->setProperty(fixedBorderProperty, fixedBorder);
    if (fixedBorder) {
        // Fixed at the size it has now; a size from the layout file replaces it later through
        // SetFormSize.
        window->setFixedSize(window->size());
    } else {
        // Lifts the limits that an earlier call with a fixed border has left.
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    if (!window->findChild<QObject*>(centreFilterName, Qt::FindDirectChildrenOnly))
        window->installEventFilter(new TCentreOnOwner(window));
    if (wasVisible)
        window->show();
}

void LoadFormIcon(QWidget* window, const QString& iconFile)
{
    if (!window || !IsSafeFileName(iconFile))
        return;
    const QString path = IconFilePath(QStringLiteral("32By32/") + iconFile);
    if (!QFile::exists(path))
        return;
    const QIcon icon = ReadIconFile(path);
    // A missing file or a null icon leaves the window with the icon it has.
    if (!icon.isNull())
        window->setWindowIcon(icon);
}

void LoadButtonGlyph(QAbstractButton* button, const QString& glyphFile)
{
    if (!button || !IsSafeFileName(glyphFile))
        return;
    const QString path = IconFilePath(QStringLiteral("16By16/") + glyphFile);
    if (QFile::exists(path))
        button->setIcon(ReadIconFile(path));
}
