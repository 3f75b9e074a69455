#pragma once
// The row both link pages of the stand-alone designer start with: the screen's address (the project's address
// list, "<IP>(<Remark>)"), the port (always 9000, shown only) and the connect box. Ticking the box opens the
// window's link to the address; unticking it closes the link, which ends whatever transfer waits on it.

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TStandaloneScreenLink;

// A link page's buttons while a transfer runs or not: its start buttons off and its cancel button on while it
// runs, the progress back to 0 and the hourglass shown when it starts, the cursor given back when it ends.
void ShowTransferRunning(bool running, const QList<QPushButton*>& starts, QPushButton* cancel, QProgressBar* progress);

class TStandaloneLinkBar final : public QWidget {
    Q_OBJECT
public:
    // The controls take the names the page gives them (cboIP, editPort, chkConnect on the upload page).
    TStandaloneLinkBar(TStandaloneScreenLink* link, const char* addressName, const char* portName, const char* boxName,
                       QWidget* parent = nullptr);

    // Fills the address list again from the project's addresses.
    void FillAddresses();
    // The screen's address of the chosen entry; empty when there is none or it is no IPv4 address.
    QString Host() const;
    // The connect box clicked: opens or closes the link.
    void ConnectClick();
    // Ticks the box and opens the link unless it is open; false, with the reason in the status, when there is no
    // address to connect to.
    bool ConnectIfClosed();
    // Shows the box ticked or not without touching the link (the link opened or closed from the other page or
    // by itself).
    void ShowTicked(bool ticked);
    // Chooses the entry without the change closing the link again (the other page chose it).
    void ShowAddress(int index);

    QComboBox* Address;
    QLineEdit* Port;
    QCheckBox* Connect;

signals:
    void StatusText(const QString& text);
    // The box was ticked (the link opened) or unticked (the link closed) here.
    void Ticked(bool ticked);
    // The installer chose another address (the link is closed then).
    void AddressChosen(int index);

private:
    void AddressChanged(int index);

    TStandaloneScreenLink* link_;
};
