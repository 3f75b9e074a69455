#pragma once
// Every editor of the demo installation, button by button, as an installer tries them: opened from the on-line
// list, every page a click reaches shown (and every page of a page control on a page), and on it every push button
// that is shown and lit pressed once (or every one shown, for a walk that lights them), the ways out of the window
// aside. What a press opens is the caller's to look at and to close; the walk itself closes nothing.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/support/WindowPages.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <functional>

// A button a user takes for the way out of the window: named so, alone or with its page ("bitbtnCloseInKey"), or
// captioned Close or Exit in either language.
inline bool IsWayOut(const QPushButton* button)
{
    static const QRegularExpression names(
        QStringLiteral("^(bitbtn|bibtn|btn|tobtn)([Cc]lose|[Ee]xit|[Qq]uit)(In[A-Z]\\w*)?$"));
    static const QStringList captions = {QStringLiteral("Close"), QStringLiteral("Exit"), QStringLiteral("关闭"),
                                         QStringLiteral("退出")};
    return names.match(button->objectName()).hasMatch() || captions.contains(button->text().trimmed());
}

class TEditorButtonWalk : public TDemoEditorsTest {
protected:
    // One press: the editor, its device, the button and where it lies, by the names of its pages and its own, the
    // same in either language ("1/92 tabsheetSysSetup: btnSelectCity").
    struct TPress {
        QWidget* Editor;
        TSimDevice* Device;
        QPushButton* Button;
        QString Where;
    };
    using TOnPress = std::function<void(const TPress&)>;

    // Every device of the demo with an editor: opened, `opened` run on it (the device made silent, say), then every
    // button of it handed to `press`, which presses it; with `offToo` the buttons shown but off as well (the walk
    // lights them as the installer does). An editor a press closed is left for the next device.
    // The editors met, by form name.
    QStringList WalkEveryButton(const TOnPress& press, const std::function<void(TSimDevice&)>& opened = {},
                                bool offToo = false)
    {
        QStringList editors;
        for (const TSimDevice& listed : bus.Devices()) {
            TSimDevice* device = bus.FindDevice(listed.SubNetID, listed.DeviceID);
            const QString where = QStringLiteral("%1/%2").arg(device->SubNetID).arg(device->DeviceID);
            SCOPED_TRACE(where.toStdString());
            TestMessages().Clear();
            QPointer<QWidget> editor = OpenEditorOf(*device);
            if (!editor)
                continue;   // a bus switch: its replies are routed, it has no editor
            editors << editor->objectName();
            if (opened)
                opened(*device);
            TEditorPresses presses{editor, device, press, offToo, {}};
            if (QTabWidget* pages = PagesOf(editor)) {
                for (const int page : ReachablePages(*pages))
                    if (!presses.PressOnPage({{pages, page}}, where))
                        break;
            }
            if (editor)
                presses.PressWithin(editor, {}, where);
            device->Silent = false;
            if (editor)
                CloseEditor(editor);
        }
        return editors;
    }

    // The windows shown, top-level, but the one named.
    static QList<QPointer<QWidget>> ShownWindowsBut(const QWidget* but)
    {
        QList<QPointer<QWidget>> shown;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != but && window->isVisible() && !window->inherits("QTipLabel"))
                shown << window;
        return shown;
    }

    // A window as the walk names it: its form name, else its class.
    static QString WindowName(const QWidget* window)
    {
        return window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                              : window->objectName();
    }

    // Esc as the display sends it: to the open pop-up, which holds the keyboard, else to the focus of the window.
    static void PressEscape(QWidget* window)
    {
        QWidget* popup = QApplication::activePopupWidget();
        QTest::keyClick((popup ? popup : window)->windowHandle(), Qt::Key_Escape);
    }

private:
    // A page shown by a click on its tab: the page control and the page.
    struct TPageStep {
        QPointer<QTabWidget> Pages;
        int Page;
    };

    // The page of a page control that holds the widget, nearest first; nullptr when it lies on none.
    static QWidget* PageHolding(QWidget* widget)
    {
        for (QWidget* page = widget->parentWidget(); page; page = page->parentWidget()) {
            QWidget* stack = page->parentWidget();
            auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (pages && pages->indexOf(page) >= 0)
                return page;
        }
        return nullptr;
    }

    // The presses of one editor; each button once.
    struct TEditorPresses {
        QPointer<QWidget> Editor;
        TSimDevice* Device;
        const TOnPress& Press;
        bool OffToo;
        QSet<const QPushButton*> Pressed;

        // The pages of the path shown again, as clicks on their tabs show them (a press may have shown another).
        static void ShowPath(const QList<TPageStep>& path)
        {
            for (const TPageStep& step : path)
                if (step.Pages && step.Pages->currentIndex() != step.Page && IsReachablePage(*step.Pages, step.Page))
                    ClickPage(*step.Pages, step.Page);
        }

        // The page at the end of the path, its buttons, then every page of each page control on it. False once the
        // editor was closed.
        bool PressOnPage(const QList<TPageStep>& path, const QString& where)
        {
            ShowPath(path);
            const TPageStep& last = path.back();
            if (!last.Pages || last.Pages->currentIndex() != last.Page)
                return bool(Editor);
            QWidget* page = last.Pages->widget(last.Page);
            const QString here = where + QLatin1Char(' ') + page->objectName();
            if (!PressWithin(page, path, here))
                return false;
            for (QTabWidget* inner : page->findChildren<QTabWidget*>()) {
                if (!Editor)
                    return false;
                ShowPath(path);
                if (!inner->isVisible() || PageHolding(inner) != page)
                    continue;
                for (const int innerPage : ReachablePages(*inner))
                    if (!PressOnPage(QList<TPageStep>(path) << TPageStep{inner, innerPage}, here))
                        return false;
            }
            return bool(Editor);
        }

        // Every button shown and lit within `area`, not pressed before, each pressed with the path's pages shown.
        bool PressWithin(QWidget* area, const QList<TPageStep>& path, const QString& where)
        {
            QList<QPointer<QPushButton>> buttons;
            for (QPushButton* button : area->findChildren<QPushButton*>())
                if (button->isVisible() && !IsWayOut(button))
                    buttons << button;
            for (const QPointer<QPushButton>& button : buttons) {
                if (!Editor || !Editor->isVisible())
                    return false;
                ShowPath(path);
                if (!button || !button->isVisible() || (!OffToo && !button->isEnabled()) || Pressed.contains(button))
                    continue;
                Pressed << button;
                SCOPED_TRACE((where + QLatin1String(": ") + button->objectName()).toStdString());
                Press({Editor, Device, button, where + QLatin1String(": ") + button->objectName()});
            }
            return Editor && Editor->isVisible();
        }
    };
};
