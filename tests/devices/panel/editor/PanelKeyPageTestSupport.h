#pragma once
// The key page of the panel editor against simulated panels: the editor opened on a panel with its key page
// showing one page, keys and targets stored as the working tables keep them once read, and the requests sent
// since the page was chosen.

#include "tests/devices/panel/editor/PanelEditorTestSupport.h"
#include "tests/support/ModalDialogShows.h"

#include "ui/grids/zanStringGrid.h"

#include <QTimer>
#include <QToolButton>
#include <functional>

constexpr quint8 LargePanel = 44;   // large touch panel 604 (99 key targets, 16 keys a page)

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

class TPanelKeyPageTest : public TPanelEditorTest {
protected:
    void SetUp() override
    {
        TPanelEditorTest::SetUp();
        AddPanel(LargePanel, 604);
    }

    // The editor opened on the panel with its key page showing page `page` of it.
    TPanelKeyPage* ChooseOnKeyPage(quint8 deviceID, int page = 1)
    {
        TfrmPanel* editor = Open(deviceID);
        EXPECT_NE(editor, nullptr);
        TPanelKeyPage* keys = editor->tabsheetKeyFun;
        keys->spbtnPage->setText(QString::number(page));
        keys->cboDeviceInKey->setCurrentIndex(keys->cboDeviceInKey->findText(DeviceText(deviceID)));
        requestsBefore = bus.Requests.size();
        keys->cboDeviceInKeyClick();
        return keys;
    }

    // Runs `open`; once the dialog named `formName` is shown (a launcher may read first) runs `act` on it and
    // closes it with its close button.
    template <typename TDialog>
    static void WithShownDialog(const char* formName, const std::function<void()>& open,
                           const std::function<void(TDialog&)>& act)
    {
        bool shown = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = FindFormAs<TDialog>(QString::fromLatin1(formName));
            if (shown || !dialog || !dialog->isVisible())
                return;
            shown = true;
            poll.stop();
            KeepActive(dialog);
            act(*dialog);
            dialog->bitbtnClose->click();
        });
        poll.start(10);
        open();
        poll.stop();
        EXPECT_TRUE(shown) << formName;
    }

    static QString DIndexOf(quint8 deviceID)
    {
        return Rows("select DIndex from tmpDevice where SubNetID=1 and DeviceID=?", {deviceID}).value(0);
    }
    // A key as the working table keeps it once read: remark, mode and close delay marked as read.
    static void StoreKey(quint8 deviceID, int key, quint8 mode, const QString& remark = QString(), int remote = 0)
    {
        ASSERT_TRUE(ExecSQL("insert into tmpKey (DIndex, KeyIndex, RemodeAddrIndex, Remark, IsHadUpdatedRemark, "
                            "KeyMode, KeyModeID, IsHadUpdatedMode, CloseDelayMinute, CloseDelaySecond, "
                            "IsHadUpdatedDelay) values (?, ?, ?, ?, 1, ?, ?, 1, 1, 5, 1)",
                            {DIndexOf(deviceID).toInt(), key, remote, remark, GetKeyModeNoteFrmID(mode), mode}));
    }
    static void StoreTargets(quint8 deviceID, int key, int count)
    {
        for (int fun = 1; fun <= count; ++fun)
            ASSERT_TRUE(ExecSQL("insert into tmpKeyFun (DIndex, KeyIndex, KeyFunIndex, KeyFunType, KeyFunTypeNote, "
                                "ObjDeviceInfo, ObjFirstLevelInfo, ObjSecondLevelInfo) "
                                "values (?, ?, ?, 85, 'Scene', '1-60-Dimmer', ?, '2')",
                                {DIndexOf(deviceID).toInt(), key, fun, QString::number(fun)}));
    }
    std::vector<QByteArray> PayloadsSince(quint16 op) const
    {
        std::vector<QByteArray> payloads;
        for (std::size_t i = requestsBefore; i < bus.Requests.size(); ++i) {
            const QByteArray& frame = bus.Requests[i];
            if (quint16(quint8(frame[5]) << 8 | quint8(frame[6])) == op)
                payloads.push_back(frame.mid(9, quint8(frame[0]) - 11));
        }
        return payloads;
    }
    static QStringList Column(const TZanStringGrid* grid, int col)
    {
        QStringList cells;
        for (int row = 1; row < grid->RowCount(); ++row)
            cells << grid->Cells(col, row);
        return cells;
    }

    std::size_t requestsBefore = 0;
};

