#pragma once
// Windows whose key grids the panel family's key-remark reply fills, found by window name in the form registry
// (FindFormAs); nothing is written while a window is closed.

#include <QString>

// frmPanel and frmDMX: the key grid strgrdKeyInKey, row `keyNo`: column 1 the key number, column 2 its remark.
class IPanelKeyRemarkGridLink {
public:
    virtual ~IPanelKeyRemarkGridLink() = default;
    virtual void ShowKeyRemark(int keyNo, const QString& remark) = 0;
};

// frmRemoteSender: column 2 of row `keyNo` of its key grid strgrdRemoterKey.
class IRemoteSenderKeyRemarkLink {
public:
    virtual ~IRemoteSenderKeyRemarkLink() = default;
    virtual void ShowRemoterKeyRemark(int keyNo, const QString& remark) = 0;
};
