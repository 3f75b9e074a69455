#pragma once
// The stand-alone designer's window with its link pages: a fresh project database (the screens' address list
// lives there), a throw-away user folder with the designer's database opened in it, and the window shown.

#include "tests/support/TestEnvironment.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/standalone/UDModule.h"
#include "touchscreen/standalone/Umain.h"

#include <QTabWidget>
#include <QTest>
#include <memory>

class TStandaloneLinkPagesTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        userDir = std::make_unique<TTempUserDir>();
        QString reason;
        ASSERT_TRUE(DModule().Open(&reason)) << reason.toStdString();
    }
    void TearDown() override
    {
        window.reset();
        DModule().Close();
        userDir.reset();
        TZanTest::TearDown();
    }
    void OpenWindow()
    {
        window = std::make_unique<TfrmTouchScreen>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Enters the page as the installer does: a click on its tab.
    void EnterPage(QWidget* page)
    {
        QTabWidget* tabs = window->PageControl1;
        const int index = tabs->indexOf(page);
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        ASSERT_EQ(tabs->currentWidget(), page);
    }

    std::unique_ptr<TTempUserDir> userDir;
    std::unique_ptr<TfrmTouchScreen> window;
};
