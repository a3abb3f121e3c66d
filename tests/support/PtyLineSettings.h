#pragma once
// What the program under test left on its end of a pseudo-terminal, seen from
// the master, which a device at the far end holds: the line settings (baud
// rate, stop bits) it set, and the bytes it wrote that the far end has not
// taken up yet. The master reports its slave's settings, so the port's
// exclusive open is never in the way.

#include <QString>

#include <chrono>
#include <thread>

#include <dirent.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>

namespace velkora::testsupport {

struct LineSettings {
    int baudRate = 0; // 0: not a rate the radios use, or no such pseudo-terminal
    int stopBits = 0;
};

// The master of the slave at slavePath among this process's open files; -1 when none.
inline int ptyMasterOf(const QString &slavePath)
{
    int master = -1;
    DIR *fds = opendir("/proc/self/fd");
    if (!fds)
        return master;
    const int own = dirfd(fds);
    while (const dirent *entry = readdir(fds)) {
        const int fd = atoi(entry->d_name);
        char name[256] = {};
        // Only a master gives the name of its slave.
        if (fd != own && entry->d_name[0] != '.' && ptsname_r(fd, name, sizeof name) == 0 &&
            QString::fromLocal8Bit(name) == slavePath) {
            master = fd;
            break;
        }
    }
    closedir(fds);
    return master;
}

inline LineSettings lineSettingsOf(const QString &slavePath)
{
    LineSettings settings;
    termios line{};
    const int master = ptyMasterOf(slavePath);
    if (master < 0 || tcgetattr(master, &line) != 0)
        return settings;
    static const struct {
        speed_t speed;
        int rate;
    } kRates[] = {{B1200, 1200}, {B4800, 4800}, {B9600, 9600}, {B19200, 19200}, {B38400, 38400}, {B57600, 57600}};
    for (const auto &r : kRates) {
        if (cfgetospeed(&line) == r.speed)
            settings.baudRate = r.rate;
    }
    settings.stopBits = (line.c_cflag & CSTOPB) ? 2 : 1;
    return settings;
}

// Waits until the far end has read every byte written to the slave so far
// (at most timeoutMs), so a busy machine cannot leave them in the line.
inline void waitUntilTakenUp(const QString &slavePath, int timeoutMs = 5000)
{
    const int master = ptyMasterOf(slavePath);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (int waiting = 0; master >= 0 && ioctl(master, FIONREAD, &waiting) == 0 && waiting > 0 &&
                          std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

} // namespace velkora::testsupport
