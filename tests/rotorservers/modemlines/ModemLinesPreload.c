/* Pseudo-terminals have no modem lines, so a server that watches CTS (Pelmira
 * waits for the EGIS controller's CTS) would never see its controller. Loaded
 * into a server process with LD_PRELOAD, this gives the pseudo-terminal named
 * by VELKORA_TEST_CTS_DEVICE the CTS state held in the file named by
 * VELKORA_TEST_CTS_FILE ("1" on, anything else off), which the test's peer
 * sets. Every other ioctl goes to the C library unchanged. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

static int isPeerDevice(int fd)
{
    const char *device = getenv("VELKORA_TEST_CTS_DEVICE");
    char link[64];
    char target[256];
    if (!device)
        return 0;
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length < 0)
        return 0;
    target[length] = '\0';
    return strcmp(target, device) == 0;
}

static int ctsOn(void)
{
    const char *path = getenv("VELKORA_TEST_CTS_FILE");
    FILE *file = path ? fopen(path, "r") : NULL;
    const int first = file ? fgetc(file) : EOF;
    if (file)
        fclose(file);
    return first == '1';
}

int ioctl(int fd, unsigned long request, ...)
{
    static int (*real)(int, unsigned long, void *);
    va_list args;
    va_start(args, request);
    void *argument = va_arg(args, void *);
    va_end(args);
    if (request == TIOCMGET && isPeerDevice(fd)) {
        *(int *)argument = ctsOn() ? TIOCM_CTS | TIOCM_DSR : 0;
        return 0;
    }
    if (!real)
        real = (int (*)(int, unsigned long, void *))dlsym(RTLD_NEXT, "ioctl");
    return real(fd, request, argument);
}
