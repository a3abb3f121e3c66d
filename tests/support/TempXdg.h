#pragma once
// Points the XDG folders at a fresh temporary folder for one test and
// restores the environment afterwards.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

namespace velkora::testsupport {

class TempXdg {
public:
    TempXdg();
    ~TempXdg();
    TempXdg(const TempXdg &) = delete;
    TempXdg &operator=(const TempXdg &) = delete;

    QString root() const { return m_dir.path(); }
    QString configHome() const; // the roaming application-data folder
    QString dataHome() const;   // the local application-data folder
    QString runtimeDir() const;

private:
    QTemporaryDir m_dir;
    std::map<QByteArray, QByteArray> m_saved;
};

} // namespace velkora::testsupport
