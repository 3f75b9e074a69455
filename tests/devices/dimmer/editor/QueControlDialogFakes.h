#pragma once
// Editor tests whose pages open the family's dialogs: each dialog of the fire, group and device pages is stood
// in for by the recording dialog of QueDialogFakes.h for the whole test.

#include "tests/devices/dimmer/editor/QueControlTestSupport.h"
#include "tests/devices/dimmer/editor/QueDialogFakes.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <vector>

class TQueControlDialogTest : public TQueControlTest {
protected:
    void SetUp() override
    {
        TQueControlTest::SetUp();
        for (const char* name : {EditFireInterfaceFormName, Edit96ChannelGroupRemarkFormName, EditGroupLevelFormName,
                                 EditChnsRemarkFormName, EditChnsDistributeTableFormName})
            registrations_.push_back(std::make_unique<TFakeQueDialogRegistration>(name, dialogs));
    }
    void TearDown() override
    {
        registrations_.clear();
        TQueControlTest::TearDown();
    }

    // Each call of a dialog's entry as [window name, arguments ...].
    QList<QStringList> DialogCalls() const
    {
        QList<QStringList> calls;
        for (const QString& call : dialogs.Calls) {
            const qsizetype colon = call.indexOf(QStringLiteral(": "));
            calls << (QStringList{call.left(colon)} + call.mid(colon + 2).split('|'));
        }
        return calls;
    }

    TFakeQueDialogLog dialogs;

private:
    std::vector<std::unique_ptr<TFakeQueDialogRegistration>> registrations_;
};
