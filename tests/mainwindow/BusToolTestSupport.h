#pragma once
// The main window (built, not started) with simulated devices wired straight to the dispatcher on the fake wait
// clock: the search, address and MAC tools and the on-line check then run against a whole bus on fake time.

#include "tests/support/CommTestSupport.h"
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "foundation/database/zanDBAccess.h"
#include "tools/busim/sim/zanSimDirectLink.h"
#include "tools/busim/sim/zanSimInstallation.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QVariant>

class TBusToolTest : public TMainWindowTest {
protected:
    void SetUp() override
    {
        TMainWindowTest::SetUp();
        ResetCommAsPC();
        SetReplyWaitClock(&clock);
        SetBusTransport(&link);
        clock.OnPass = [this] { link.DeliverAnswers(); };
        LogInAs(true, true);
    }
    void TearDown() override
    {
        SetBusTransport(nullptr);
        SetReplyWaitClock(nullptr);
        ResetCommState();
        TMainWindowTest::TearDown();
    }

    // A window of the tools as its factory builds it, kept by the test (closing does not free it).
    template <typename TWindow>
    std::unique_ptr<TWindow> Build()
    {
        auto window = std::make_unique<TWindow>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }

    static QString Text(const char* section, const char* key)
    {
        return GetLanguageText(QString::fromLatin1(section), QString::fromLatin1(key));
    }
    static int Count(const QString& sql, const TSqlParams& params = {})
    {
        QSqlQuery query(PublicConnection);
        return RunStatement(query, sql, params) && query.next() ? query.value(0).toInt() : -1;
    }
    // The requests the devices saw with this operation code.
    int Sent(quint16 op) const
    {
        int count = 0;
        for (const QByteArray& request : bus.Requests)
            count += TFrameView(request).OperationCode() == op ? 1 : 0;
        return count;
    }
    // Sub-items 0 and 1 of every row: "sub-net/device".
    static QStringList Addresses(const QTreeWidget* list)
    {
        QStringList addresses;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            addresses << SubItem(list->topLevelItem(i), 0) + '/' + SubItem(list->topLevelItem(i), 1);
        return addresses;
    }

    TFakeWaitClock clock;
    TSimBus bus;
    TSimDirectLink link{bus};
};
