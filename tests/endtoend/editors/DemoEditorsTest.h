#pragma once
// The editors against the demo installation the simulator answers for (every family's devices at the addresses the
// guide names), opened from the main window's on-line list as an installer double-clicks them.

#include "tests/endtoend/EditorBusTest.h"
#include "comm/frames/zanFrame.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/zanDeviceEditors.h"
#include "tests/support/WhenTheProgramWaits.h"
#include "tests/support/WindowPages.h"
#include "tools/busim/sim/zanSimDemo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <deque>
#include <functional>
#include <utility>


// A dialog that opens while a walk goes over the pages is no part of the walk: once the program waits in it, its
// name is noted, and it is closed. A message box is the message sink's to answer.
class TDialogsClosedOnTheWay {
public:
    TDialogsClosedOnTheWay()
        : watch_([this] {
              QWidget* dialog = QApplication::activeModalWidget();
              if (!dialog || closing_.contains(dialog) || dialog->inherits("QMessageBox"))
                  return;
              closing_ << dialog;
              Names << dialog->objectName();
              if (Met)
                  Met(dialog);
              watch_.Post([this, dialog = QPointer<QWidget>(dialog)] {
                  if (dialog)
                      dialog->close();
                  if (!dialog || !dialog->isVisible())
                      closing_.removeAll(dialog);   // met again when it opens again
              });
          })
    {
    }
    QStringList Names;
    std::function<void(QWidget*)> Met;   // told of each dialog before it is closed

private:
    QList<QPointer<QWidget>> closing_;
    TWhenTheProgramWaits watch_;
};

class TDemoEditorsTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterEverySimKind();
        AddSimDemoDevices(bus);
    }

    // Every device of the demo installation, as a search of the whole bus lists them.
    QList<TListedDevice> DemoDevices() const
    {
        QList<TListedDevice> devices;
        for (const TSimDevice& device : bus.Devices())
            devices.append({device.SubNetID, device.DeviceID, device.DeviceType});
        return devices;
    }

    // The requests the bus has seen for the device.
    int RequestsTo(const TSimDevice& device) const
    {
        int count = 0;
        for (const QByteArray& frame : bus.Requests)
            count += TFrameView(frame).TargetSubNetID() == device.SubNetID
                     && TFrameView(frame).TargetDeviceID() == device.DeviceID;
        return count;
    }

    // The window that edits a device of the type (empty for a kind without an editor).
    static QString EditorFormOf(quint16 deviceType)
    {
        const TDeviceEditor* editor = FindDeviceEditor(GetDeviceAreaFrmDeviceType(deviceType), deviceType);
        return editor ? editor->FormName : QString();
    }

    // The editor a double click on the device opened (none for a device that has no editor).
    QWidget* OpenEditorOf(const TSimDevice& device)
    {
        const QList<QWidget*> before = OpenForms();
        DoubleClick<QWidget>(device.SubNetID, device.DeviceID, QString());
        for (QWidget* form : OpenForms())
            if (!before.contains(form))
                return form;
        return nullptr;
    }

    // The editor a double click on the device opened and its page control; none for a device without an editor,
    // nor (closed again) for an editor without pages.
    struct TEditorPages {
        QWidget* Window = nullptr;
        QTabWidget* Pages = nullptr;
    };
    TEditorPages OpenEditorWithPages(const TSimDevice& device)
    {
        QWidget* window = OpenEditorOf(device);
        if (!window)
            return {};
        QTabWidget* pages = PagesOf(window);
        if (!pages) {
            CloseEditor(window);
            return {};
        }
        return {window, pages};
    }

    // The page shown as a click on its tab shows it.
    static void ClickPage(QTabWidget& pages, int page)
    {
        QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(page).center());
    }

    // Closed as the installer closes it, and freed; asked about edits not saved, he drops them.
    static void CloseEditor(QWidget* editor)
    {
        const std::deque<bool> answers = std::exchange(TestMessages().Answers, {true});
        editor->close();
        TestMessages().Answers = answers;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
