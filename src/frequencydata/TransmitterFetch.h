#pragma once
// Fetches the transmitter list into memory, from a web address or a saved
// file, without blocking the caller's event loop. A web fetch follows the
// element download's manners: HTTPS certificates checked, redirects never
// from HTTPS down to HTTP, no proxy, the program's name as user agent, and a
// transfer that receives nothing for the timeout fails. A list larger than
// kMaxListBytes is refused rather than held.

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace velkora::frequencydata {

struct FetchResult {
    QByteArray body;
    QString error; // empty on success
};

class TransmitterFetch : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutSeconds = 30;
    static constexpr qint64 kMaxListBytes = 64LL << 20;

    explicit TransmitterFetch(QObject *parent = nullptr);
    ~TransmitterFetch() override;

    void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
    bool running() const { return m_reply != nullptr || m_pendingFile; }
    // Starts fetching; finished() always follows, never from inside this call.
    // Returns false, doing nothing, while a fetch runs.
    bool start(const QString &source);
    void cancel();

signals:
    void progress(qint64 received, qint64 total);
    void finished(const velkora::frequencydata::FetchResult &result);

private:
    void startDownload(const QString &address);
    void readFile(const QString &path);
    void receive();
    void complete();
    void abortWith(const QString &reason);
    void finishLater(FetchResult result);

    QNetworkAccessManager m_network;
    QNetworkReply *m_reply = nullptr;
    QTimer m_silence;
    QByteArray m_body;
    QString m_abortReason;
    QStringList m_certificateProblems;
    int m_timeoutSeconds = kDefaultTimeoutSeconds;
    bool m_pendingFile = false;
};

} // namespace velkora::frequencydata
