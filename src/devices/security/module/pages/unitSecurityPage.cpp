#include "devices/security/module/pages/unitSecurityPage.h"

#include "ui/forms/zanCloseButton.h"

#include <QPushButton>
#include <QTabWidget>

TSecurityPage::TSecurityPage(ISecurityModuleHost& host, QTabWidget* pages, const char* tabName,
                             TSecurityPageKind kind)
    : QWidget(pages), host_(host), pages_(pages), kind_(kind)
{
    setObjectName(QLatin1String(tabName));
    pages->addTab(this, QString());
    // Every page offers the window's Close beside its own buttons (named after the page for its layout entry).
    NewCloseButton(host.Window(), this)->setObjectName(QStringLiteral("bitbtnClose") + QLatin1String(tabName));
}

void TSecurityPage::SetTabCaption(const QString& caption)
{
    pages_->setTabText(pages_->indexOf(this), caption);
}
