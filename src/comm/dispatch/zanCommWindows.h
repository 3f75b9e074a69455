#pragma once
// The windows that the transports and the dispatcher write into or read options from. They live in higher
// layers (the main window, the search and address tools, the command test window), so each
// one implements its small link interface below; comm finds the open window by its form name among the open
// windows (FindOpenWindowAs) and talks to it through the link. A window that is not open answers nullptr.

#include <QByteArray>
#include <QString>

// Address filter of the command test window's log.
enum class TTestLogAddressFilter {
    PCAndObjDevice,   // frames between the PC and the window's target
    Relate,           // frames from or to the window's target
    NoLimit,
};

// What the command test window has chosen.
struct TTestWindowOptions {
    bool IsOutput = true;           // log received frames at all
    bool LogAll = false;            // every frame, before its CRC is checked
    bool LogCRC = true;             // only frames that passed the CRC check
    TTestLogAddressFilter Filter = TTestLogAddressFilter::PCAndObjDevice;
    QString ObjSubNetID;            // the target fields as typed (compared as decimal text)
    QString ObjDeviceID;
    bool OutputIPBR = false;        // also take datagrams from other IP networks
};

// frmTest
class ITestWindowLink {
public:
    virtual ~ITestWindowLink() = default;
    virtual TTestWindowOptions Options() const = 0;
    virtual void AppendLogLine(const QString& line) = 0;
};

// frmSearchDevice
class ISearchWindowLink {
public:
    virtual ~ISearchWindowLink() = default;
    // Index into AdvSearchResults of the record that the pending advanced-search request fills.
    virtual int AdvSearchIndex() const = 0;
};

// frmAddressManagement
class IAddressManagementLink {
public:
    virtual ~IAddressManagementLink() = default;
    // Whether its list already has a row with this address, model and MAC text.
    virtual bool IsExistInLsv(quint8 subNetID, quint8 deviceID, const QString& model, const QString& mac) = 0;
    // Adds a row (caption: the new row count) and shows the row count.
    virtual void AddDeviceRow(quint8 subNetID, quint8 deviceID, const QString& model,
                              const QString& description, const QString& mac) = 0;
};

// frmSetAddress
class ISetAddressLink {
public:
    virtual ~ISetAddressLink() = default;
    virtual void ShowReadAddress(quint8 subNetID, quint8 deviceID) = 0;
};

// frmMainZanVelmora (its on-line list lsvDeviceOnLine is read through zanOnlineList)
class IMainWindowLink {
public:
    virtual ~IMainWindowLink() = default;
    virtual void SetStatusPanel(int panel, const QString& text) = 0;
    virtual bool IsActiveForm() const = 0;
    // Lists one device of tmpDevice in the main window's on-line list, or in the search window's list.
    virtual bool RefreshOnLineDeviceList(bool forSearchWindow, quint8 subNetID, quint8 deviceID) = 0;
};

// The form names, and the open window of each name through its link (nullptr when it is not open).
inline const QString MainFormName = QStringLiteral("frmMainZanVelmora");
inline const QString TestFormName = QStringLiteral("frmTest");
inline const QString SearchFormName = QStringLiteral("frmSearchDevice");
inline const QString AddressManagementFormName = QStringLiteral("frmAddressManagement");
inline const QString SetAddressFormName = QStringLiteral("frmSetAddress");

IMainWindowLink* MainWindowLink();
ITestWindowLink* TestWindowLink();
ISearchWindowLink* SearchWindowLink();
IAddressManagementLink* AddressManagementLink();
ISetAddressLink* SetAddressLink();
// The main window's title, for the boxes that carry it; empty while it is not open.
QString MainWindowCaption();
