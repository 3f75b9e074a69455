#pragma once
// Cuts the serial byte stream into frames. A frame starts with AA AA or AA 55; the byte after the start is its
// length byte L, and the frame is complete L bytes later (from the length byte through the CRC). Frames with
// L over 128 (long frames never travel on the serial line) or under 11 (shorter than the fixed fields and the
// CRC) are abandoned, and the bytes after them are searched for the next start. The state is kept between
// blocks, so a frame may arrive in pieces of any size.
//
// A frame's handler may run the event loop (a request it starts, a dialog), which feeds the next block from inside
// the feed of this one: the new bytes queue behind the rest of this block, and the innermost feed goes on with the
// queue in its order, so every frame goes on in the order its bytes came, a block's frames whole before the next
// block's, and a handler that waits still gets the frames that come meanwhile.

#include <QByteArray>
#include <array>
#include <functional>

constexpr int MaxSerialFrameLength = 128;
constexpr int MinSerialFrameLength = 11;

class TSerialFrameAssembler {
public:
    // Gets each completed frame from its length byte on, L bytes.
    using TFrameSink = std::function<void(const QByteArray& frame)>;
    explicit TSerialFrameAssembler(TFrameSink sink);

    void Feed(const quint8* data, int count);
    void Feed(const QByteArray& block)
    {
        Feed(reinterpret_cast<const quint8*>(block.constData()), int(block.size()));
    }
    // Forgets a frame half received and the bytes not yet taken.
    void Reset();
    // Whether a feed is handing a frame on with bytes of its block still to take (the frame's handler runs the event
    // loop): a feed with nothing new goes on with them.
    bool HoldsUntakenBytes() const { return next_ < queued_.size(); }

private:
    void Take(quint8 b);
    void SeekStart(quint8 b);
    void ForgetFrame();

    TFrameSink sink_;
    QByteArray queued_;   // the bytes fed and not yet taken, while a feed runs
    int next_ = 0;        // the next byte of queued_ to take
    std::array<quint8, MaxSerialFrameLength> buffer_{};
    bool inFrame_ = false;
    bool firstStartSeen_ = false;
    int position_ = 0;
    int length_ = 0;
};

// The main window's assembler: completed frames are copied into SerRecBuf, counted for the test window's
// "All" lines and dispatched.
void SerDataProcess(int count, const quint8* data);
void ResetSerDataProcess();
// Whether the main window's assembler holds bytes of a block it is handing on (HoldsUntakenBytes).
bool SerDataUntaken();
