/*
 * Joins an address list and a connect box to a link that the bar is given and does not own. What
 * the installer does here drives the link and is then announced by signals. ShowTicked and
 * ShowAddress only bring the controls in line and send nothing, so that one page can follow the
 * other without the change coming back.
 */
#include "touchscreen/standalone/zanStandaloneLinkBar.h"

#include "touchscreen/link/zanDownloadAddressCombo.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

// Calls have to come in pairs: Qt keeps override cursors on a stack, so every start needs its own
// end or the hourglass stays.
void ShowTransferRunning(bool running, const QList<QPushButton*>& starts, QPushButton* cancel, QProgressBar* progress)
{
    for (QPushButton* start : starts)
        start->setEnabled(!running);
    cancel->setEnabled(running);
    if (running) {
        progress->setValue(0);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

TStandaloneLinkBar::TStandaloneLinkBar(TStandaloneScreenLink* link, const char* addressName, const char* portName,
                                       const char* boxName, QWidget* parent)
    : QWidget(parent), link_(link)
{
    Address = new QComboBox(this);
    Address->setObjectName(QLatin1String(addressName));
    Address->setMinimumWidth(220);
    Port = new QLineEdit(QString::number(TStandaloneScreenLink::DefaultPort), this);
    Port->setObjectName(QLatin1String(portName));
    Port->setEnabled(false); // the link always uses the screen's port
    Port->setMaximumWidth(60);
    Connect = new QCheckBox(QStringLiteral("Connect"), this);
    Connect->setObjectName(QLatin1String(boxName));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("IP Address:"), this));
    row->addWidget(Address);
    row->addWidget(new QLabel(QStringLiteral("Port:"), this));
    row->addWidget(Port);
    row->addWidget(Connect);
    row->addStretch(1);

    // clicked does not come from setChecked, so a box ticked by code does not open or close the
    // link by itself.
    connect(Connect, &QCheckBox::clicked, this, &TStandaloneLinkBar::ConnectClick);
    // This signal also comes when code changes the entry, which is why ShowAddress blocks it.
    connect(Address, &QComboBox::currentIndexChanged, this, &TStandaloneLinkBar::AddressChanged);
}

void TStandaloneLinkBar::FillAddresses()
{
    FillDownloadAddressCombo(Address);
}

QString TStandaloneLinkBar::Host() const
{
    // An entry is the address followed by its remark in brackets.
    return TStandaloneScreenLink::HostOf(Address->currentText().section(QLatin1Char('('), 0, 0));
}

void TStandaloneLinkBar::ConnectClick()
{
    // The click has already changed the box, so its state is what the installer wants, not what
    // the link is. Each failure below therefore has to take the tick back.
    if (!Connect->isChecked()) {
        link_->Close();
        emit Ticked(false);
        return;
    }
    const QString host = Host();
    if (host.isEmpty()) {
        ShowTicked(false);
        emit StatusText(QStringLiteral("Choose the screen's address first"));
        return;
    }
    // A link that is already open is kept, and its host is not set again.
    if (!link_->IsOpen()) {
        link_->SetHost(host);
        if (!link_->Open()) {
            ShowTicked(false);
            emit StatusText(QStringLiteral("The connection can not be opened"));
            return;
        }
    }
    emit Ticked(true);
    emit StatusText(QStringLiteral("Connect is built!"));
}

bool TStandaloneLinkBar::ConnectIfClosed()
{
    if (!link_->IsOpen()) {
        // ConnectClick reads the box, so it is ticked first; the call is needed because setChecked
        // sends no click.
        Connect->setChecked(true);
        ConnectClick();
    }
    // The link itself is asked, as ConnectClick returns nothing about a failure.
    return link_->IsOpen();
}

void TStandaloneLinkBar::ShowTicked(bool ticked)
{
    const QSignalBlocker quiet(Connect);
    Connect->setChecked(ticked);
}

void TStandaloneLinkBar::ShowAddress(int index)
{
    const QSignalBlocker quiet(Address);
    Address->setCurrentIndex(index);
}

void TStandaloneLinkBar::AddressChanged(int index)
{
    // Another screen: the connection to the former one goes.
    link_->Close();
    ShowTicked(false);
    emit Ticked(false);
    emit AddressChosen(index);
}
