#pragma once
// The decoders behind the dimmer reply entry (RecQueReply): they turn replies into working-table rows and window
// cells. Replies take one of two roads:
// - item replies and the frames a module sends on its own run from the entry. The entry has already checked the
//   frame against the pending request and recorded what the waiting request tests (LastReplyCommand, the echo
//   fields); it then hands the frame and the context code to the decoder below.
// - list replies (zone configuration, channel attributes and delays, sequence status, distribution table) are
//   only copied into RecBuf by the entry. After the wait, the page or dialog that sent the request passes RecBuf
//   and its context code to the list decoder itself; those decoders are not called from here.
//
// The decoder family installs its implementation at start-up (SetQueReplyDecoders). Until then the defaults
// below store and show nothing, which leaves the waiting requests working: they need only what the entry
// records.

#include <QByteArray>
#include <QString>

class IQueReplyDecoders {
public:
    virtual ~IQueReplyDecoders() = default;

    // Scene levels (0x0001, 0x10FF, 0x1119) of the zone and scene the pending scene read asked for: stores and
    // shows them by context. False when the context refuses the scene; the entry then records no echo, so the
    // read goes on waiting.
    virtual bool ShowQueLight(const QByteArray& frame, quint16 context);
    // Scene remark 0xF025 of the pending zone and scene.
    virtual void ShowQueRemark(const QByteArray& frame, quint16 context);
    // Zone remark 0xF00B.
    virtual void ShowZoneRemark(const QByteArray& frame, quint16 context);
    // Sequence mode 0x0013, step 0x0015, sequence remark 0xF029, free sequence space 0xF071.
    virtual void ShowSeries(const QByteArray& frame, quint16 context);
    virtual void ShowStep(const QByteArray& frame, quint16 context);
    virtual void ShowSeriesRemark(const QByteArray& frame, quint16 context);
    virtual void ShowSeriesLeftCountRoom(const QByteArray& frame, quint16 context);
    // Reply 0x001D: the zone that holds the sequences of the device with this working-table DIndex.
    virtual void SetZoneHasSeriesForKorvex(const QString& dIndex, quint8 zone);
    // Levels and run times 0xF901 of the pending 96-channel group: true when all of it was stored, which ends
    // the waiting level read.
    virtual bool Save96ChannelDMXGroupLevel(const QByteArray& frame);
    // Group remark 0xF905.
    virtual void Save96ChannelDMXGroupRemark(const QByteArray& frame);
    // Fire-interface levels 0xEFF9, and the hotel models' 0xEA0B of the pending item.
    virtual void ShowFireInterface(const QByteArray& frame, quint16 context);
    // Load monitors: the module's own load status 0xE024 and its end of a load test 0xE031 (from any device with
    // a working-table row: the decoder takes them only from the module the monitor watches), power 0xE026 and
    // load information 0xE028.
    virtual void Show12ChnsLoadStatus(const QByteArray& frame);
    virtual void ShowLoadPower(const QByteArray& frame, quint16 context);
    virtual void ShowLoadInfo(const QByteArray& frame, quint16 context);
    virtual void ShowLoadTestEnd(const QByteArray& frame);
    // Circuit warnings 0xE0D6, 0xE0D8 and 0xE0DC.
    virtual void ShowCircuitWarning(const QByteArray& frame, quint16 op, quint16 context);
};

// Installs the decoders (the caller keeps ownership); nullptr brings back the defaults.
void SetQueReplyDecoders(IQueReplyDecoders* decoders);
IQueReplyDecoders& QueReplyDecoders();
