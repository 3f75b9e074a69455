#pragma once
// The raw ping-pong the phases measure the program against, and the program's side of the bus as the request and
// read phases set it up.

#include <QProcess>
#include <QTemporaryDir>

// The demo installation's 12-channel dimmer: 1/50, type 7, zones of channels 1-6 and 7-12.
inline constexpr quint8 DemoSubNetID = 1;
inline constexpr quint8 DemoDimmerID = 50;
inline constexpr quint16 DemoDimmerType = 7;

// One datagram the size of a remark read to the echo process (tavix_bench --echo) and back, on loopback.
class TRawPingPong {
public:
    TRawPingPong();
    ~TRawPingPong();
    TRawPingPong(const TRawPingPong&) = delete;
    TRawPingPong& operator=(const TRawPingPong&) = delete;
    bool Once();

private:
    int fd_;
};

// The echo process and the simulator with the demo installation started; a new project in a folder of its own,
// every family registered, an administrator logged in, English, the PC at 1/254 on 127.0.0.1 with its
// communication way open. Everything ends with the object.
class TBenchBus {
public:
    TBenchBus() = default;
    ~TBenchBus();
    TBenchBus(const TBenchBus&) = delete;
    TBenchBus& operator=(const TBenchBus&) = delete;
    bool Start();
    // The device in the on-line list's working table, as a search lists it: the reply units answer only those.
    static void List(quint8 subNetID, quint8 deviceID, quint16 deviceType);
    // The median of `count` raw round trips, in milliseconds.
    double RawRoundTripMs(int count);
    TRawPingPong& Raw() { return raw_; }

    double CreationSeconds = 0;      // the project made from the schema
    double CreationCpuSeconds = 0;

private:
    QProcess echo_;
    QProcess simulator_;
    QTemporaryDir folder_;
    TRawPingPong raw_;
    bool wayOpen_ = false;
};
