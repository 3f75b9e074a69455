#pragma once
// The sender page's library box ("grpDownload"): a learned code of the IR code library (appliance, then code)
// uploaded under the key chosen in the page's key grid: the key announced with the code's 16-bit number (0xD900),
// each code line as one package (0xD906, numbered from 1), then the key remark "appliance_code" in two halves
// (0xD90E). An upload that fails midway stops the key (0xD910), so the device drops the part it received. The
// learn button opens the USB code learner.

#include <QGroupBox>

class IRemoteEditorHost;
class QComboBox;
class QLabel;
class QPushButton;
class TRemoteSenderPage;

class TRemoteCodeUploadBox final : public QGroupBox {
public:
    TRemoteCodeUploadBox(IRemoteEditorHost& host, TRemoteSenderPage& page);

    void FillRemoteDeviceCombo();
    void cboDeviceForRemoteClick();
    void bitbtnUploadCodeClick();
    void bitbtnLearnCodeClick();

    QLabel* lblDeviceForRemote;
    QComboBox* cboDeviceForRemote;
    QLabel* lblCodeForRemote;
    QComboBox* cboCode;
    QPushButton* bitbtnUploadCode;
    QPushButton* bitbtnLearnCode;

private:
    bool IsCodeChosen();
    // Sends the code to the key; true when every package was taken.
    bool UploadCode(int key, const QString& appliance, const QString& remark);

    IRemoteEditorHost& host_;
    TRemoteSenderPage& page_;
};
