#pragma once
// Pictures kept per device address in tblPic (SubNetID, DeviceID, PicName), the files in the user's pic/ folder.
// A name from the table is only used as one file name inside pic/ (zanDevicePic's rule).

#include <QString>
#include <QtGlobal>

class QLabel;
class QWidget;

// The PicName stored for the address; empty when there is none.
QString AddressPicName(quint8 subNetID, quint8 deviceID);

// Shows the address's picture in `image` and its name in `title`; both empty when there is no row or no file.
void ShowAddressPic(QLabel* image, QLabel* title, quint8 subNetID, quint8 deviceID);

// Lets the user choose a picture (the picture chooser of zanDevicePic), copies it into pic/ under a name no file
// has yet (the chosen name, else the name with "_1", "_2" ... before its extension), stores that name for the
// address, and then deletes the former file unless another address or model still names it. A failed store
// removes the copy again and keeps the former picture. True when the address has the new picture.
bool UpLoadAddressPic(QWidget* owner, quint8 subNetID, quint8 deviceID);

// Removes the address's picture: the file is deleted when nothing else names it, else only the address's
// PicName is emptied (the others keep theirs); the tblPic row stays. True when the address shows no picture
// afterwards.
bool DeleteAddressPic(quint8 subNetID, quint8 deviceID);
