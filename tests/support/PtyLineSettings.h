#pragma once
// The line settings (baud rate, stop bits) that the program under test set on
// its end of a pseudo-terminal, as a device at the far end would have to match
// them. They are read through the pseudo-terminal's master, which reports the
// settings of its slave, so the port's exclusive open is never in the way.

#include <QString>

#include <dirent.h>
#include <stdlib.h>
#include <termios.h>

namespace velkora::testsupport {

struct LineSettings {
    int baudRate = 0; // 0: not a rate the radios use, or no such pseudo-terminal
    int stopBits = 0;
};

inline LineSettings lineSettingsOf(const QString &slavePath)
{
    // The master is one of this process's open files: the one whose slave has the path.
    LineSettings settings;
    DIR *fds = opendir("/proc/self/fd");
    if (!fds)
        return settings;
    const int own = dirfd(fds);
    while (const dirent *entry = readdir(fds)) {
        const int fd = atoi(entry->d_name);
        char name[256] = {};
        if (fd == own || entry->d_name[0] == '.' || ptsname_r(fd, name, sizeof name) != 0 ||
            QString::fromLocal8Bit(name) != slavePath)
            continue;
        termios line{};
        if (tcgetattr(fd, &line) != 0)
            break;
        static const struct {
            speed_t speed;
            int rate;
        } kRates[] = {{B1200, 1200}, {B4800, 4800}, {B9600, 9600}, {B19200, 19200}, {B38400, 38400}, {B57600, 57600}};
        for (const auto &r : kRates) {
            if (cfgetospeed(&line) == r.speed)
                settings.baudRate = r.rate;
        }
        settings.stopBits = (line.c_cflag & CSTOPB) ? 2 : 1;
        break;
    }
    closedir(fds);
    return settings;
}

} // namespace velkora::testsupport
