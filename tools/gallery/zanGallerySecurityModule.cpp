#include "tools/gallery/zanGallerySecurityModule.h"

#include "devices/security/module/pages/unitSecurityAlarmPage.h"
#include "devices/security/module/pages/unitSecurityAreaPage.h"
#include "devices/security/module/pages/unitSecurityArmingPage.h"
#include "devices/security/module/pages/unitSecurityDialPage.h"
#include "devices/security/module/pages/unitSecurityVacationPage.h"
#include "devices/security/module/unitSecurityModule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

TGalleryView PageView(const char* name, QWidget* (*show)(TfrmsecurityModule*))
{
    return TGalleryView{"frmsecurityModule", name, [show](QWidget* window) {
                            auto* editor = dynamic_cast<TfrmsecurityModule*>(window);
                            if (!editor)
                                return;
                            // No bus here: the page is shown without the read its change would start.
                            const QSignalBlocker quiet(editor->pageQueControl);
                            editor->pageQueControl->setCurrentWidget(show(editor));
                        }};
}

} // namespace

std::vector<TGalleryView> SecurityModuleViews()
{
    return {PageView("area", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet1->chbEnable->setChecked(true);
                return editor->TabSheet1;
            }),
            PageView("arming", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet4->cboModeAS->setCurrentIndex(1);
                editor->TabSheet4->CboArmorDisarm->setCurrentIndex(0);
                editor->TabSheet4->Panel1->show();
                return editor->TabSheet4;
            }),
            PageView("disarming", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet4->CboArmorDisarm->setCurrentIndex(1);
                editor->TabSheet4->CboArmorDisarmChange();
                return editor->TabSheet4;
            }),
            PageView("dial", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet3->cboModeSelect->setCurrentIndex(0);
                editor->TabSheet3->chbMsn[0]->setChecked(true);
                return editor->TabSheet3;
            }),
            PageView("alarm", [](TfrmsecurityModule* editor) -> QWidget* {
                editor->TabSheet5->cboModeAlarm->setCurrentIndex(13);
                return editor->TabSheet5;
            }),
            PageView("vacation", [](TfrmsecurityModule* editor) -> QWidget* {
                TSecurityVacationPage* page = editor->TabSheet6;
                for (int index = 1; index <= TSecurityVacationPage::VacationTimes; ++index)
                    new QTreeWidgetItem(page->ListView3, {QString(), QString::number(index), QStringLiteral("8:0"),
                                                          QStringLiteral("18:30")});
                return page;
            })};
}
