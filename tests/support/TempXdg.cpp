/*
 * Saves the three XDG variables, creates config, data and runtime folders under a temporary root
 * and points the variables there; the destructor puts the saved values back.
 */
#include "support/TempXdg.h"

#include <QDir>

namespace velkora::testsupport {

namespace {
const char *const kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
}

TempXdg::TempXdg()
{
    for (const char *name : kVariables)
        m_saved[name] = qgetenv(name);
    QDir(root()).mkpath("config");
    QDir(root()).mkpath("data");
    QDir(root()).mkpath("runtime");
    // The runtime folder is made owner-only, as the XDG runtime directory must be.
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
}

TempXdg::~TempXdg()
{
    for (const auto &[name, value] : m_saved) {
        // qgetenv cannot tell unset from empty, so an empty saved value is restored as unset.
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

QString TempXdg::configHome() const { return root() + "/config"; }
QString TempXdg::dataHome() const { return root() + "/data"; }
QString TempXdg::runtimeDir() const { return root() + "/runtime"; }

} // namespace velkora::testsupport
