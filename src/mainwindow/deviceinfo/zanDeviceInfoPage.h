#pragma once
// The device-information page every family editor that shows one shares (the dimmer, wall-panel and DMX input
// editors, the switch, linear, 12-channel and area-30 sensor editors): the device list, the address and model
// labels, the remark with its save, the MAC (shown only), the address change by MAC, the model's picture with
// its upload and delete, the stored-device buttons, the close button and the refresh menu. Which of them a page
// has, their names and boxes, its reply contexts and the rules in which the families differ are the family's
// TDeviceInfoShape; what a page needs of its window it asks through the few virtual steps below.
//
// A family's page derives from it, calls BuildPage() in its constructor (AddOwnControls() adds its own
// controls between the shared ones, so the tab order stays the layout's) and chooses its device itself
// (cboDeviceInDeviceClick). Controls every layout file names alike keep that name as member; the others have a
// name by their role and take their object name from the shape. A control the shape does not name is null.

#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"
#include "mainwindow/deviceinfo/zanDeviceInfoWindow.h"
#include "mainwindow/zanDeviceInfoLinks.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class TDeviceNetInfoBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TDeviceInfoPage : public QWidget, public IDeviceRemarkLink, public IDeviceMACLink {
public:
    // ---- The controls ----------------------------------------------------------------------------------------
    QGroupBox* grpSelWayGetDataInDevice = nullptr;
    QRadioButton* rdobtnReadFrmDeviceInDevice = nullptr;
    QRadioButton* rdobtnReadFrmDBInDevice = nullptr;
    QGroupBox* DeviceListBox = nullptr;
    QLabel* lblDeviceInDevice = nullptr;
    QComboBox* cboDeviceInDevice = nullptr;
    QGroupBox* InfoBox = nullptr;
    QLabel* SubNetLabel = nullptr;
    QLabel* lblSubNetIDValue = nullptr;
    QLabel* DeviceIDLabel = nullptr;
    QLabel* lblDeviceIDValue = nullptr;
    QLabel* ModelLabel = nullptr;
    QLabel* ModelValue = nullptr;
    QLabel* lblRemark = nullptr;
    QLineEdit* editDeviceRemark = nullptr;
    QPushButton* bitbtnModifyDeviceRemark = nullptr;
    QLabel* lblMAC = nullptr;
    QLineEdit* maskeditMAC = nullptr;
    QPushButton* bitbtnModifyMAC = nullptr;
    QLabel* NewSubNetLabel = nullptr;
    QLineEdit* NewSubNetEdit = nullptr;
    QLabel* NewDeviceIDLabel = nullptr;
    QLineEdit* NewDeviceIDEdit = nullptr;
    QPushButton* MoveButton = nullptr;
    QLabel* imgDevice = nullptr;
    QLabel* lblPicTitle = nullptr;
    QPushButton* bitbtnUpLoadPic = nullptr;
    QPushButton* bitbtnDeletePic = nullptr;
    QPushButton* bitbtnAddNewDevice = nullptr;
    QPushButton* bitbtnEditDevice = nullptr;
    QPushButton* CloseButton = nullptr;
    QMenu* pomnuDevice = nullptr;                 // named by the shape (Menu, MenuRefreshItem)
    QAction* pomnuitemRefleshDevice = nullptr;
    TDeviceNetInfoBox* grpNetInfo = nullptr;      // on a page whose devices have an IP port (AddNetInfoBox)

    // The page's group of that layout name; null when it has none.
    QGroupBox* Box(const char* name) const;
    const TDeviceInfoShape& Shape() const { return shape_; }

    // ---- The handlers ----------------------------------------------------------------------------------------
    // The device chosen in the list (the family reads and shows it).
    virtual void cboDeviceInDeviceClick() = 0;
    // The refresh item of the page's menu: the listed device's reads forgotten, then the device chosen again.
    virtual void pomnuitemRefleshDeviceClick();
    // What the remark and MAC replies of the page's contexts show.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    // What a network reply shows in the network settings group.
    void ShowDeviceNetInfo(const TDeviceNetInfo& info);
    // A remark typed: cut to the 20 bytes the bus carries; the save button on, with the modify right only.
    virtual void editDeviceRemarkChange();
    // The remark's save button on only while `allowed` (the page's rule: the page on, the modify right) and the
    // remark holds an edit of the user's not yet saved: a remark the page shows (read, kept or stored) or
    // emptied is no edit, so a page shown or enabled again offers no save of what it shows.
    void EnableRemarkSave(bool allowed);
    // The remark (trimmed, quote characters taken out) saved to the device; the button stays on when it failed.
    void bitbtnModifyDeviceRemarkClick();
    // A new subnet or device ID typed: the move button by the shape's rule.
    void NewAddressChange(QLineEdit* edit);
    // The move button on only while `allowed` and a new address typed by the user is not yet used (by the
    // shape's rule also only while it holds an address): new-address fields the page emptied or filled offer no
    // move, so a page shown or enabled again lights no move.
    void EnableMoveOfEdit(bool allowed);
    // The device moved by its MAC to the new address typed; the button comes back unless it moved.
    void bitbtnModifySubNetIDAndDeviceIDClick();
    // The model's picture chosen by the user, or deleted after the question.
    virtual void bitbtnUpLoadPicClick();
    virtual void bitbtnDeletePicClick();
    // The main window's dialogs of the stored devices of the shape's area.
    void bitbtnAddNewDeviceClick();
    void bitbtnEditDeviceClick();
    // The list's item whose first two fields are the address is chosen and read (none chosen when unlisted).
    void ChooseDevice(quint8 subNetID, quint8 deviceID);

protected:
    // Adds the page to the window's pages under the shape's name. `shape` outlives the page; so does `window`,
    // the editor window the page reaches through its host (a page made without one answers OwnerWindow and
    // MessageCaption itself).
    TDeviceInfoPage(QTabWidget* pages, const TDeviceInfoShape& shape);
    TDeviceInfoPage(QTabWidget* pages, const TDeviceInfoShape& shape, IDeviceInfoWindow& window);

    // Makes the controls part by part (AddOwnControls after each) and connects the shared handlers; the
    // family's constructor calls it once, before it connects its own.
    void BuildPage();
    virtual void AddOwnControls(TDeviceInfoPart /*after*/) {}

    // ---- What the page asks of its window --------------------------------------------------------------------
    // The window (by default the host's).
    virtual QWidget* OwnerWindow() const { return window_->Window(); }
    // The caption of the page's messages and questions (by default the host's).
    virtual QString MessageCaption() const { return window_->Caption(); }
    // Held while the page waits for the device: the window busy, `control` (when given) off meanwhile.
    using TBusyHold = std::shared_ptr<void>;
    virtual TBusyHold HoldBusy(QWidget* control) = 0;
    // The device the page's writes go to; none: nothing is written. By default the address the labels show.
    virtual std::optional<TDeviceAddress> WrittenAddress() const { return ShownAddress(); }
    // The address the labels show; nothing when either is no number from 0 to 255.
    std::optional<TDeviceAddress> ShownAddress() const;
    // Whether a write may go to the device the list shows; by default the list shows one, otherwise the
    // shape's message under the caption.
    virtual bool IsDeviceChosen();
    // The model whose picture the page shows: by default the list entry's after its address.
    virtual QString ChosenModel() const;
    virtual QString PictureCaption() const { return MessageCaption(); }
    // Whether the page shows the device (true) or the project database.
    virtual bool InDeviceWay() const { return true; }
    // The move itself: by default the device is told its new address by its MAC; in the database way the shape's
    // move of the stored device, when it has one.
    virtual bool MoveDevice(TDeviceAddress from, TDeviceAddress to, const QString& model);
    // After the device confirmed its new address.
    virtual void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) = 0;
    // The refresh's first step: what the working table keeps of the listed device is marked unread (by default
    // the shape's RefreshForgets marks of the entry's row). False when that failed (the device is not chosen again).
    virtual bool ForgetReads(const QString& entry);

    // ---- Steps the families use ------------------------------------------------------------------------------
    // The network settings group made among the family's own controls (AddOwnControls).
    void AddNetInfoBox();
    // The shape's message when a write finds no device in the list.
    QString NoDeviceText() const;
    // With the modify right; without it nothing happens (or, by the shape, the user is told).
    bool MayWrite() const;
    // "(TfrmX.handler)": the window's class and the handler, as error boxes name them.
    QString ErrorTag(const char* handler) const;
    // The model's picture and its name; nothing without an open project. The delete button follows by the shape.
    void ShowModelPicture(const QString& model);
    // The remark or the MAC the working table keeps for the row (dIndex), shown; false when it keeps none.
    bool ShowStoredRemark(const QString& dIndex);
    bool ShowStoredMAC(const QString& dIndex);
    // Read from the device under the shape's contexts; the reply display shows them. False when unanswered.
    bool ReadRemark(TDeviceAddress device);
    bool ReadMAC(TDeviceAddress device);
    // Both, each from the working table when read before and from the device otherwise; a failed read ends them.
    bool ShowRemarkAndMAC(TDeviceAddress device, const QString& dIndex);
    // The network settings read from the device under `context`; the reply display shows them. False when
    // unanswered.
    bool ReadNetInfo(TDeviceAddress device, quint16 context);
    // A write of the family's own controls: with the right to write and a device chosen, `write` runs on the
    // address the writes go to, the window held busy (HoldBusy(control)) meanwhile; then `control` is on again
    // unless it wrote. A failure is reported under the handler's name, `control` on again to try once more.
    void WriteToDevice(QWidget* control, const char* handler, const std::function<bool(TDeviceAddress)>& write);
    // The list's item of the new address becomes the chosen one (the chosen item is renamed when the list still
    // names the old address), the address labels show it. Gives the item's text.
    QString ShowMovedInList(TDeviceAddress to, const QString& model);
    // A save button on only while `allowed` and its field holds an edit of the user's not yet saved
    // (QLineEdit::isModified: the user typed since the field was last shown, emptied or saved).
    static void EnableSaveOfEdit(QPushButton* save, const QLineEdit* edit, bool allowed);
    // The address labels, the model, the remark, the MAC, the new address and the picture emptied.
    void ClearDeviceFields();
    void ClearRemarkAndMAC();
    // The address and model of a list entry "SubNetID-DeviceID-Model"; none when the address is no pair of bytes.
    static std::optional<TDeviceAddress> EntryAddress(const QString& entry);
    static QString EntryModel(const QString& entry);
    // The DIndex of the device's row in the working table; empty when it has none.
    static QString WorkingRowOf(TDeviceAddress device);
    // The address and model labels show the device.
    void ShowDeviceAddress(TDeviceAddress device, const QString& model);
    struct TListedDevice {
        TDeviceAddress Address;
        QString Model;
        QString DIndex;   // its working row; empty when it has none
    };
    // The list entry's device shown in the address and model labels, with its working row; none, the labels left
    // as they are, when the entry names no address.
    std::optional<TListedDevice> ShowListedDevice(const QString& entry);
    // The list entry of that text chosen and read, when the list shows another; nothing for an empty text.
    void EnterDevice(const QString& deviceText);
    // The controls of a page whose device list waits while `enabled` is false: the list follows `enabled`; the
    // remark, the new address and the picture buttons the modify right too (the delete button only with a
    // picture shown); without the right the remark and move buttons go off; the MAC stays shown only.
    void EnableDeviceControls(bool enabled);
    // The MAC shown, never written: its save button (where the layout has one) hidden, its field disabled.
    void KeepMACShownOnly();
    // The refresh item answers Ctrl+R anywhere on the page.
    void AddRefreshShortcut();

private:
    // The group of that name (made on first use); the page itself for nullptr.
    QWidget* BoxFor(const char* name);
    void BuildWayChoice();
    void BuildDeviceList();
    void BuildInfo();
    void BuildRemark();
    void BuildMAC();
    void BuildAddress();
    void BuildPicture();
    void BuildStoredDevices();
    void BuildClose();
    void BuildMenu();
    void ConnectHandlers();
    bool IsNewAddressValid(QLineEdit* edit, int minimum, bool show) const;

    const TDeviceInfoShape& shape_;
    IDeviceInfoWindow* window_ = nullptr;
    std::vector<QGroupBox*> boxes_;
};
