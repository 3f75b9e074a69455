/*
 * Builds descriptions of a device page as plain data; no control is made here. One function gives
 * a complete description for pages with a refresh menu, the other takes a finished description and
 * swaps the names of its new-address controls, so the two can be chained.
 */
#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"

#include "foundation/text/zanLanguage.h"

TDeviceInfoShape MenuRefreshDeviceShape(quint16 context, const char* refreshItem, quint8 refreshForgets)
{
    // Members left out keep the header's defaults, such as FirstAddress 0 and no WayBox. The
    // initializers must follow the order in which the struct declares its members, or C++ rejects
    // them. `refreshItem` is kept as a bare pointer, so its text must outlive the description, as
    // a string literal does.
    return {
        .Page = "tabsheetDevice",
        .ListBox = "grpSelDeviceInDevice",
        .ListLabel = "lblDeviceInDevice",
        .InfoBox = "grpDeviceConfig",
        .SubNetLabel = "lblSubNetID",
        .DeviceIDLabel = "lblDeviceID",
        .ModelLabel = "lblModel",
        .ModelValue = "lblModelValue",
        .RemarkBox = "grpDeviceRemark",
        .RemarkLabel = "lblRemark",
        .MACBox = "grpMACAddr",
        .MACLabel = "lblMAC",
        .MACSave = "bitbtnModifyMAC",
        .MACSaveHidden = true,
        .AddressBox = "grpSubNetIDAndDeviceID",
        .NewSubNetLabel = "lblEditSubNetID",
        .NewSubNetEdit = "editModifySubNetID",
        .NewDeviceIDLabel = "lblEditDeviceID",
        .NewDeviceIDEdit = "editModifyDeviceID",
        .MoveButton = "bitbtnModifyObjSubNetIDAndObjDeviceID",
        .ImageBox = "grpDevicePic",
        .TitleBox = "grpDevicePic",
        .PictureButtonsBox = "grpDevicePic",
        .CloseButton = "bitbtnClose",
        .RefreshMenu = true,
        .Menu = "pomnuDevice",
        .MenuRefreshItem = refreshItem,
        .ImageCentred = true,
        .MACDisabled = true,
        .RemarkMaxLength = 20,
        .SaveGlyphs = true,
        .SavesStartDisabled = true,
        .CloseGlyph = "Close.bmp",
        .RemarkContext = context,
        .MACContext = context,
        .NoDeviceText = [] { return GetLanguageText("frmPanel", "00296"); },
        .AddressTyping = TAddressTyping::EnableWhenValid,
        .AddressCheck = CaptionedAddressCheck,
        .MoveTakesModelPicture = true,
        .DeleteFollowsPicture = true,
        .RefreshForgets = refreshForgets,
    };
}

// `shape` arrives by value, so the caller's own description keeps its names.
TDeviceInfoShape WithObjAddressNames(TDeviceInfoShape shape, const char* moveButton)
{
    shape.NewSubNetLabel = "lblObjSubNetID";
    shape.NewSubNetEdit = "editObjSubNetID";
    shape.NewDeviceIDLabel = "lblObjDeviceID";
    shape.NewDeviceIDEdit = "editObjDeviceID";
    shape.MoveButton = moveButton;
    return shape;
}
