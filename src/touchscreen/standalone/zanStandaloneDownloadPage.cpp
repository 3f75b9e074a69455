/*
 * Lets the user fetch the room files or the icons over a link that is handed in. Both download
 * buttons go through Start, which connects if needed and starts the transfer; the link then
 * reports log lines, progress and the end by signals. running_ marks a transfer started from this
 * page, so progress and endings of others are ignored. SetRunning changes that flag and the
 * controls together.
 */
#include "touchscreen/standalone/zanStandaloneDownloadPage.h"

#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"
#include "touchscreen/standalone/zanStandaloneLinkBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TStandaloneDownloadPage::TStandaloneDownloadPage(TStandaloneScreenLink* link, QWidget* parent)
    : QWidget(parent), link_(link)
{
    setObjectName(QStringLiteral("tabDownload"));
    // The bar creates the address, port and connect controls under these object names. The page's
    // pointers below refer to the bar's controls, so the bar must exist first.
    linkBar = new TStandaloneLinkBar(link, "cboIPDl", "Edit1", "CheckBox3", this);
    cboIPDl = linkBar->Address;
    Edit1 = linkBar->Port;
    CheckBox3 = linkBar->Connect;
    BitBtn1 = new QPushButton(QStringLiteral("Read Room List"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("Download Icons"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn4 = new QPushButton(QStringLiteral("Cancel Download"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setEnabled(false);
    pgbDownload = new QProgressBar(this);
    pgbDownload->setObjectName(QStringLiteral("pgbDownload"));
    pgbDownload->setRange(0, 100);
    pgbDownload->setValue(0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn4);
    buttons->addWidget(pgbDownload, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(linkBar);
    layout->addLayout(buttons);
    layout->addWidget(Memo1, 1);

    connect(linkBar, &TStandaloneLinkBar::StatusText, this, &TStandaloneDownloadPage::StatusText);
    connect(BitBtn1, &QPushButton::clicked, this, &TStandaloneDownloadPage::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TStandaloneDownloadPage::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TStandaloneDownloadPage::BitBtn4Click);
    // The log shows what the link says while this page is the one in view.
    connect(link_, &TStandaloneScreenLink::LogLine, this, [this](const QString& line) {
        if (isVisible())
            Memo1->appendPlainText(line);
    });
    connect(link_, &TStandaloneScreenLink::Progress, this, [this](int percent) {
        // Without this test a transfer started elsewhere on the same link would move this page's
        // bar.
        if (running_)
            pgbDownload->setValue(percent);
    });
    connect(link_, &TStandaloneScreenLink::Finished, this, &TStandaloneDownloadPage::Finished);
}

bool TStandaloneDownloadPage::IsTransferRunning() const
{
    return running_;
}

void TStandaloneDownloadPage::BitBtn1Click()
{
    Start(true);
}

void TStandaloneDownloadPage::BitBtn2Click()
{
    Start(false);
}

void TStandaloneDownloadPage::BitBtn4Click()
{
    // running_ is still set during Cancel, so a Finished signal sent from within it is handled and
    // the next line then changes nothing. A signal that comes later finds running_ false and is
    // dropped.
    link_->Cancel();
    SetRunning(false);
}

void TStandaloneDownloadPage::Start(bool rooms)
{
    // running_ covers this page's own transfer, IsBusy one that someone else started on the link.
    if (running_ || link_->IsBusy())
        return;
    if (!linkBar->ConnectIfClosed())
        return;
    // Set before the link is asked, so signals sent while the transfer starts already count as
    // this page's. A refused start takes it back.
    SetRunning(true);
    if (!(rooms ? link_->DownloadRooms() : link_->DownloadIcons()))
        SetRunning(false);
}

void TStandaloneDownloadPage::SetRunning(bool running)
{
    // Both Cancel and the end of a transfer may clear the state, so a repeated call must not touch
    // the controls again.
    if (running == running_)
        return;
    running_ = running;
    ShowTransferRunning(running, {BitBtn1, BitBtn2}, BitBtn4, pgbDownload);
}

void TStandaloneDownloadPage::Finished(const TStandaloneResult& result)
{
    // Drops the end of a transfer that this page did not start or has already cancelled.
    if (!running_)
        return;
    SetRunning(false);
    // The link says in the status bar and the log how the transfer ended; the log names what arrived.
    if (result.Outcome == TStandaloneOutcome::Completed) {
        // Progress signals no longer reach the bar once running_ is false, so the full value is
        // set here, after SetRunning. Any other outcome leaves the bar as SetRunning left it.
        pgbDownload->setValue(100);
        for (const QString& path : result.Files)
            Memo1->appendPlainText(QStringLiteral("Received ") + QFileInfo(path).fileName());
    }
}
