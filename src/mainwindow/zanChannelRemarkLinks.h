#pragma once
// Where the channel-remark answers of the curtain controllers meet the dimmer family, which decodes channel
// remarks for every family (ShowChnsRemark), and the curtain controller window, which the dimmer decoder and
// the curtain reply entry both write into. The dimmer family fills the slot at start-up; the curtain window
// implements the grid link. Either may be missing: then nothing is shown.

#include <QString>
#include <functional>
#include <span>

inline const QString CurtainControllerFormName = QStringLiteral("frmCurtainController");

// frmCurtainController's channel grid strgrdSwitch, row = channel: column 2 the remark, columns 3 to 5 the run
// time, switching-on delay and off delay as minutes ":" seconds.
class ICurtainSwitchGridLink {
public:
    virtual ~ICurtainSwitchGridLink() = default;
    virtual void ShowSwitchRemark(int row, const QString& remark) = 0;
    virtual void ShowSwitchTime(int row, int column, const QString& time) = 0;
};

// The channel-remark decoder (the frame from its length byte on); empty until the dimmer family registered it.
using TShowChnsRemark = std::function<void(std::span<const quint8> frame)>;
void RegisterShowChnsRemark(TShowChnsRemark show);
const TShowChnsRemark& ShowChnsRemarkSlot();
