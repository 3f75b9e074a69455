#pragma once
// The backup and restore windows driven as an installer drives them: a device chosen in either window's lists, a
// backup into a file and a restore from one, each ending with the window's own message of success.

#include "tests/support/TestEnvironment.h"
#include "backup/unitDataBackup.h"
#include "backup/unitDataRestore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

// The device chosen as the user chooses it in either window: its kind, then its item in the device list.
template <typename TWindow>
void ChooseDeviceIn(TWindow* window, quint16 type, quint8 deviceID)
{
    const int area = GetDeviceAreaFrmDeviceType(type);
    window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(area));
    ASSERT_GE(window->cboDeviceArea->currentIndex(), 0) << "kind not offered: " << area;
    emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
    const QString prefix = QStringLiteral("1-%1-").arg(deviceID);
    for (int i = 0; i < window->cboDevice->count(); ++i)
        if (window->cboDevice->itemText(i).startsWith(prefix)) {
            window->cboDevice->setCurrentIndex(i);
            emit window->cboDevice->activated(i);
            return;
        }
    ADD_FAILURE() << "device not listed: " << prefix.toStdString();
}

// A backup from the backup window into `path`; true when it said it succeeded.
inline bool BackUpFromWindow(TfrmDataBackup* window, quint16 type, quint8 id, const QString& path)
{
    ChooseDeviceIn(window, type, id);
    window->SetBackupPath(path);
    TestMessages().Clear();
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages.join('\n').toStdString(), GetLanguageText("frmDataBackup", "00041").toStdString())
        << path.toStdString();
    return TestMessages().Messages == QStringList{GetLanguageText("frmDataBackup", "00041")};
}

// A restore from the restore window, the question answered Yes; true when it said it succeeded. The file comes
// first: the window then lists the devices of the backup's model.
inline bool RestoreFromWindow(TfrmDataRestore* window, quint16 type, quint8 id, const QString& path)
{
    window->SetSourcePath(path);
    ChooseDeviceIn(window, type, id);
    TestMessages().Clear();
    TestMessages().Answers = {true};
    window->bitbtnRestore->click();
    EXPECT_EQ(TestMessages().Questions, QStringList{GetLanguageText("frmDataRestore", "00034")});
    EXPECT_EQ(TestMessages().Messages.join('\n').toStdString(), GetLanguageText("frmDataRestore", "00044").toStdString());
    return TestMessages().Messages == QStringList{GetLanguageText("frmDataRestore", "00044")};
}
