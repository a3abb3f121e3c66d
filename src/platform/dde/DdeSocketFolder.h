#pragma once
// Where the services' sockets live: one private folder per user, so that no
// other user can reach a service. Each service is one Unix-domain socket in it.

#include <QString>

namespace velkora::platform::dde {

// The default folder: "velkora-dde" under $XDG_RUNTIME_DIR, or
// "/tmp/velkora-dde-<uid>" when that variable is not set. Only computes the path.
QString defaultDdeSocketFolder();

// The socket file of a service in a folder. Service names are compared without
// case, so the file name is the lower-case name, with any character that
// could leave the folder escaped.
QString ddeSocketPath(const QString &folder, const QString &service);

// The service name a program serves under: its file name up to the first ".".
QString ddeServiceNameOf(const QString &programPath);

// True when the process at the other end of a connected Unix-domain socket
// runs as this user (checked with SO_PEERCRED).
bool ddePeerIsSameUser(qintptr socketDescriptor);

} // namespace velkora::platform::dde
