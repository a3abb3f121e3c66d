#pragma once
// One element-file download at a time over HTTP or HTTPS. The body is
// streamed as it arrives into the two temporary files of the settings root
// (InterKeps.txt and its copy InterKeps2.txt) and into a temporary file beside
// the target in Kepler/; the target is replaced by a rename only when the
// whole body came in with a success status and holds element data, so an
// older file is kept whole or replaced whole. Nothing blocks: the caller's
// event loop (the tracking tick, the radios, the rotor) keeps turning.
//
// The request: GET with Accept "text/html, */*", the program's name and
// version as user agent, no proxy, no authentication, cookies kept for as
// long as this object lives, redirects followed up to 10 times but never from
// HTTPS down to HTTP, certificates checked against the system's store.

#include "catalogue/download/DownloadResult.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <memory>

namespace velkora::catalogue {

inline constexpr const char *kBodyFile = "InterKeps.txt";
inline constexpr const char *kBodyCopyFile = "InterKeps2.txt";

class ElementDownload : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutSeconds = 30;

    explicit ElementDownload(QString settingsRoot, QObject *parent = nullptr);
    ~ElementDownload() override;

    // A transfer that receives nothing for this long fails.
    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    int timeoutSeconds() const { return m_timeoutSeconds; }

    bool running() const { return m_transfer != nullptr; }
    // Starts downloading the address; returns false, doing nothing, while a
    // download runs. An address that cannot be downloaded (no file name, not
    // HTTP or HTTPS) or a file that cannot be created finishes before this
    // returns, with nothing requested.
    bool start(const QString &address);
    // Ends a running transfer with the failure "cancelled".
    void cancel();

signals:
    // Bytes received so far; total is the announced length, -1 when the server sent none.
    void progress(qint64 received, qint64 total);
    void finished(const velkora::catalogue::DownloadResult &result);

private:
    struct Transfer;

    void receive();
    void complete();
    void abortWith(const QString &reason);
    QString failureReason();
    void finish(DownloadResult result);
    void removeTemporaryFiles() const;

    QString m_settingsRoot;
    int m_timeoutSeconds = kDefaultTimeoutSeconds;
    QNetworkAccessManager m_network;
    std::unique_ptr<Transfer> m_transfer;
};

} // namespace velkora::catalogue
