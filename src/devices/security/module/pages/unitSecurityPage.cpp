#include "devices/security/module/pages/unitSecurityPage.h"

#include <QTabWidget>

TSecurityPage::TSecurityPage(ISecurityModuleHost& host, QTabWidget* pages, const char* tabName,
                             TSecurityPageKind kind)
    : QWidget(pages), host_(host), pages_(pages), kind_(kind)
{
    setObjectName(QLatin1String(tabName));
    pages->addTab(this, QString());
}

void TSecurityPage::SetTabCaption(const QString& caption)
{
    pages_->setTabText(pages_->indexOf(this), caption);
}
