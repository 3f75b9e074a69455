#pragma once
// Windows whose key grids the panel family's key-remark reply fills, found by window name in the form registry
// (FindFormAs); nothing is written while a window is closed.

#include <QByteArray>
#include <QString>
#include <functional>
#include <utility>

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

// The panel family's decoder of the key-remark reply 0xE005 (ShowPanelKeyRemark), for the IR family, whose
// devices answer the same read: one decoder, registered by the panel family at start, reached without linking
// it. Until it is registered a reply shows and stores nothing (false).
using TPanelKeyRemarkView = std::function<bool(const QByteArray& frame, quint16 contextCode)>;

// The panel family's key-remark read (0xE004 [key], waiting for the key's 0xE005), for the IR receivers that
// keep their remarks as panels do. Until it is registered a read fails and sends nothing.
using TPanelKeyRemarkRead = std::function<bool(quint8 key, quint8 subNetID, quint8 deviceID, quint16 contextCode)>;

namespace PanelKeyRemarkLinks {

inline TPanelKeyRemarkView& Registered()
{
    static TPanelKeyRemarkView view;
    return view;
}

inline TPanelKeyRemarkRead& RegisteredRead()
{
    static TPanelKeyRemarkRead read;
    return read;
}

} // namespace PanelKeyRemarkLinks

inline void RegisterPanelKeyRemarkView(TPanelKeyRemarkView view)
{
    PanelKeyRemarkLinks::Registered() = std::move(view);
}

inline void RegisterPanelKeyRemarkRead(TPanelKeyRemarkRead read)
{
    PanelKeyRemarkLinks::RegisteredRead() = std::move(read);
}

inline bool ReadPanelFamilyKeyRemark(quint8 key, quint8 subNetID, quint8 deviceID, quint16 contextCode)
{
    const auto& read = PanelKeyRemarkLinks::RegisteredRead();
    return read && read(key, subNetID, deviceID, contextCode);
}

inline bool ShowPanelFamilyKeyRemark(const QByteArray& frame, quint16 contextCode)
{
    const auto& view = PanelKeyRemarkLinks::Registered();
    return view && view(frame, contextCode);
}
