#pragma once
// A serial line the servers' tests control: what was written, what the
// controller answers, and its CTS line.

#include "rotorservers/ServerPort.h"

#include <QByteArrayList>

namespace velkora::rotorservers::test {

struct FakePort : ServerPort {
    bool open(int, int baudRate) override
    {
        baud = baudRate;
        opened = available;
        return opened;
    }
    bool isOpen() const override { return opened; }
    void setBaudRate(int baudRate) override { baud = baudRate; }
    void write(const QByteArray &bytes) override
    {
        written << bytes;
        if (bytes.contains("=?"))
            pending += answer;
    }
    QByteArray readAll() override { return std::exchange(pending, {}); }
    void clearInput() override { pending.clear(); }
    bool cts() override { return ctsLine; }
    void setCtsChangedHandler(std::function<void(bool)> handler) override { onCts = std::move(handler); }
    void close() override { opened = false; }

    void setCts(bool on)
    {
        ctsLine = on;
        if (onCts)
            onCts(on);
    }

    bool available = true;
    bool opened = false;
    bool ctsLine = true;
    int baud = 0;
    QByteArray answer;  // the controller's reply to a query
    QByteArray pending;
    QByteArrayList written;
    std::function<void(bool)> onCts;
};

} // namespace velkora::rotorservers::test
