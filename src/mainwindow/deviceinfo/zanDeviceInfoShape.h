#pragma once
// What one family's device-information page is, as data: the names its layout files give the shared controls
// (the device list, the address and model labels, the remark, the MAC, the new address, the picture, the close
// button), which of them it has and in which boxes, how they start, the reply contexts of its remark and MAC
// reads and the rules in which the families' pages differ. TDeviceInfoPage builds and runs the page from it;
// each family keeps one constant of it beside its page.
//
// A box named nullptr is the page itself; two parts that name the same box share it (the MAC and the new
// address in one group, the remark in the information group). The boxes are made when a part first names them,
// so the page's controls come in the order the layout files and the tab order expect.

#include <QString>
#include <QtGlobal>

// The parts of the page in the order they are built. A family adds its own controls after any of them.
enum class TDeviceInfoPart {
    WayChoice,      // the way of data: the device or the project database
    DeviceList,
    Info,           // the address and model labels
    Remark,
    MAC,
    Address,        // the new address typed, moved by the MAC
    Picture,
    StoredDevices,  // the main window's add and edit dialogs of the stored devices
    Close,
    Menu,           // the page's popup menu with its refresh item
};

// What typing a new address does to the move button (with the modify right; without it the button stays off).
enum class TAddressTyping {
    EnableOnEdit,      // any edit enables it
    EnableWhenValid,   // it follows whether the edit holds an address
    PutRight,          // a text that is no address is reported and becomes the first address; then enabled
};

// The read marks of a device's working row (tmpDevice): a page shows what a set mark says was read instead of
// asking the device, so a refresh clears the marks of what it reads again.
enum TDeviceReadMark : quint8 {
    ReadMarkRemark = 1,
    ReadMarkMAC = 2,
    ReadMarkNetInfo = 4,
    ReadMarkLevel = 8,
};

// A device's address on the bus.
struct TDeviceAddress {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
};

// The database way's move of a stored device in the project: from, to, the model, the picture's title, the
// caption of its messages. True when moved.
using TStoredDeviceMove = bool (*)(TDeviceAddress from, TDeviceAddress to, const QString& model,
                                   const QString& picTitle, const QString& caption);

// A number check of the address edits: text, minimum, maximum, whether a failure is reported.
using TAddressCheck = bool (*)(const QString& text, int minimum, int maximum, bool show);
// The number check whose messages carry the number check's own caption (the default check's have none).
bool CaptionedAddressCheck(const QString& text, int minimum, int maximum, bool show);

struct TDeviceInfoShape {
    // ---- The layout file's names --------------------------------------------------------------------------------
    const char* Page = "tabsheetDevice";
    const char* WayBox = nullptr;                 // grpSelWayGetDataInDevice; nullptr: the page has no way choice
    const char* ListBox = "grpSelDevice";
    const char* ListLabel = nullptr;              // a label of the list (lblDeviceInDevice)
    const char* InfoBox = "grpDeviceInfo";
    bool ModelFirst = false;                      // the model's labels come before the address labels
    const char* SubNetLabel = "lblSubNetID";
    const char* DeviceIDLabel = "lblDeviceID";
    const char* ModelLabel = "lblModel";
    const char* ModelValue = "lblModelValue";
    const char* RemarkBox = "grpRemark";
    const char* RemarkLabel = nullptr;            // lblRemark
    const char* MACBox = "grpAddress";
    const char* MACLabel = "lblMAC";
    const char* MACSave = nullptr;                // bitbtnModifyMAC: kept where the layout has it, never used
    bool MACSaveAfterAddress = false;             // it comes after the new address rather than after the MAC
    bool MACSaveHidden = false;
    const char* AddressBox = "grpAddress";        // nullptr: the page has no address change
    const char* NewSubNetLabel = "lblModifySubNetID";
    const char* NewSubNetEdit = "editModifySubNetID";
    const char* NewDeviceIDLabel = "lblModifyDeviceID";
    const char* NewDeviceIDEdit = "editModifyDeviceID";
    const char* MoveButton = "bitbtnModifyObjSubNetIDAndObjDeviceID";
    const char* ImageBox = "grpPic";
    const char* TitleBox = "grpPic";
    const char* PictureButtonsBox = "grpPic";
    bool StoredDeviceButtons = false;             // bitbtnAddNewDevice and bitbtnEditDevice on the page
    const char* CloseBox = nullptr;
    const char* CloseButton = "bitbtnClose";      // nullptr: no close button
    bool RefreshMenu = false;                     // the page's popup menu with its refresh item
    const char* Menu = "pomnuDevice";
    const char* MenuRefreshItem = "pomnuitemRefleshDevice";

    // ---- How the controls start ---------------------------------------------------------------------------------
    bool ImageCentred = true;
    bool ImageScaled = false;
    bool MACReadOnly = false;                     // the MAC is shown, never edited: read-only ...
    bool MACDisabled = false;                     // ... or disabled
    int RemarkMaxLength = 0;                      // characters the remark edit takes; 0: the bytes rule alone
    bool SaveGlyphs = false;                      // SAVE.bmp on the remark, MAC and move buttons
    bool SavesStartDisabled = false;              // the remark, MAC, move and picture-delete buttons start off
    const char* CloseGlyph = nullptr;
    bool CloseClosesWindow = true;                // false: the window connects the close button itself

    // ---- Behaviour --------------------------------------------------------------------------------------------
    quint16 RemarkContext = 0;                    // the reply contexts of the remark and MAC reads
    quint16 MACContext = 0;
    QString (*NoDeviceText)() = nullptr;          // the message when a write finds no device in the list;
                                                  // nullptr: public/99839
    QString (*RefreshNoDeviceText)() = nullptr;   // the refresh's message without a device; nullptr: the same
    bool AsksModifyRight = false;                 // a write without the right says so (else it does nothing)
    bool RemarkEveryChange = false;               // the remark rule runs on every change, shown texts too
    bool AddressEveryChange = false;              // likewise the new address's rule
    TAddressTyping AddressTyping = TAddressTyping::EnableWhenValid;
    int FirstAddress = 0;                         // the lowest address a device may be moved to
    int FirstTypedSubNetID = -1;                  // the typing rule's lowest subnet ID; -1: FirstAddress
    TAddressCheck AddressCheck = nullptr;         // nullptr: the plain number check without a caption
    bool MoveChecksAddressInUse = false;          // a new address another device has is refused first
    bool MoveTakesModelPicture = false;           // the model's picture rows follow the device to its new address
    bool DeleteFollowsPicture = false;            // the picture's delete button follows each picture shown
    quint8 StoredDeviceArea = 0;                  // the area the stored-device dialogs list
    TStoredDeviceMove MoveStored = nullptr;       // the move in the database way; nullptr: by MAC in either way
    quint8 RefreshForgets = 0;                    // the TDeviceReadMark bits the refresh clears in the listed
                                                  // device's working row; 0: the refresh clears none
};

// The device page the curtain, HVAC, card reader and IR windows share: the list with its label, the model value,
// the MAC shown only, the address changed by MAC, a centred picture and a refresh menu whose item `refreshItem`
// names; remark and MAC replies come back under `context`; the refresh clears the read marks `refreshForgets`.
TDeviceInfoShape MenuRefreshDeviceShape(quint16 context, const char* refreshItem, quint8 refreshForgets);

// `shape` with the names the newer layouts give the new address's controls: lblObjSubNetID, editObjSubNetID,
// lblObjDeviceID, editObjDeviceID and the move button `moveButton`.
TDeviceInfoShape WithObjAddressNames(TDeviceInfoShape shape,
                                     const char* moveButton = "bitbtnModifySubNetIDAndDeviceID");
