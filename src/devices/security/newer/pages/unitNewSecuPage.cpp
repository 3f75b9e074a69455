#include "devices/security/newer/pages/unitNewSecuPage.h"

#include "ui/forms/zanCloseButton.h"

#include <QPushButton>
#include <QTabWidget>

TNewSecuPage::TNewSecuPage(ISecurityModuleHost& host, QTabWidget* pages, const char* tabName)
    : QWidget(pages), host_(host), pages_(pages)
{
    setObjectName(QLatin1String(tabName));
    pages->addTab(this, QString());
    // Every page offers the window's Close beside its own buttons (named after the page for its layout entry).
    NewCloseButton(host.Window(), this)->setObjectName(QStringLiteral("bitbtnClose") + QLatin1String(tabName));
}

void TNewSecuPage::SetTabCaption(const QString& caption)
{
    pages_->setTabText(pages_->indexOf(this), caption);
}
