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

namespace PanelKeyRemarkLinks {

inline TPanelKeyRemarkView& Registered()
{
    static TPanelKeyRemarkView view;
    return view;
}

} // namespace PanelKeyRemarkLinks

inline void RegisterPanelKeyRemarkView(TPanelKeyRemarkView view)
{
    PanelKeyRemarkLinks::Registered() = std::move(view);
}

inline bool ShowPanelFamilyKeyRemark(const QByteArray& frame, quint16 contextCode)
{
    const auto& view = PanelKeyRemarkLinks::Registered();
    return view && view(frame, contextCode);
}
