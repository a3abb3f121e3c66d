#include "catalogue/download/ElementDownload.h"

#include "catalogue/download/DownloadFileName.h"
#include "catalogue/download/DownloadMessages.h"
#include "catalogue/download/ReplyFailure.h"
#include "catalogue/download/ElementDataDetector.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSaveFile>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <array>

namespace velkora::catalogue {

namespace {

constexpr int kMaxRedirects = 10;
// The reply holds at most this much before the network waits for us.
constexpr qint64 kReadBufferBytes = 1 << 20;

DownloadResult failed(const QString &reason)
{
    return {DownloadResult::Outcome::Failed, reason, {}};
}

QNetworkRequest elementRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/html");
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArray("Velkora/" VELKORA_VERSION));
    // The body is stored as sent and its length can be checked against the announced one.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    return request;
}

// Why an address cannot be requested; empty when it can.
QString refusal(const QString &address, const QUrl &url)
{
    if (!downloadFileName(address))
        return messages::addressNamesNoFile();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || scheme.isEmpty())
        return messages::invalidAddress();
    if (scheme != "http" && scheme != "https")
        return messages::unsupportedAddress(scheme);
    if (url.host().isEmpty())
        return messages::invalidAddress();
    return {};
}

} // namespace

QString DownloadResult::message() const
{
    switch (outcome) {
    case Outcome::Stored:
        return messages::downloadSuccessful();
    case Outcome::NoElementData:
        return messages::noKeplerianData();
    case Outcome::Failed:
        break;
    }
    return messages::downloadFailed(reason);
}

struct ElementDownload::Transfer {
    Transfer(const QString &settingsRoot, const QString &target)
        : body(settingsRoot + kBodyFile), copy(settingsRoot + kBodyCopyFile), target(target)
    {
    }

    // Writes a chunk to every file; false with the reason when one fails.
    bool store(const QByteArray &chunk, QString *reason)
    {
        for (QFileDevice *file : files()) {
            if (file->write(chunk) != chunk.size()) {
                *reason = messages::cannotWrite(file->fileName(), file->errorString());
                return false;
            }
        }
        detector.feed(chunk);
        received += chunk.size();
        return true;
    }

    std::array<QFileDevice *, 3> files() { return {&body, &copy, &target}; }

    // The status and length, once, when the first bytes or the end arrive.
    void readHeaders()
    {
        if (headersRead)
            return;
        headersRead = true;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            announced = length.toLongLong();
    }

    QString statusFailure() const { return replyStatusFailure(*reply); }

    QFile body;
    QFile copy;
    QSaveFile target;
    ElementDataDetector detector;
    QNetworkReply *reply = nullptr;
    QTimer silence;
    qint64 received = 0;
    qint64 announced = -1;
    bool headersRead = false;
    QString abortReason;
    QStringList certificateProblems;
};

ElementDownload::ElementDownload(QString settingsRoot, QObject *parent)
    : QObject(parent), m_settingsRoot(std::move(settingsRoot))
{
    // Cookies live in the manager's own jar for the session; nothing is stored.
    m_network.setProxy(QNetworkProxy::NoProxy);
}

ElementDownload::~ElementDownload()
{
    if (!m_transfer)
        return;
    m_transfer->reply->disconnect(this);
    m_transfer->reply->abort();
    m_transfer.reset();
    removeTemporaryFiles();
}

bool ElementDownload::start(const QString &address)
{
    if (running())
        return false;
    const QUrl url(address);
    if (const QString reason = refusal(address, url); !reason.isEmpty()) {
        finish(failed(reason));
        return true;
    }
    removeTemporaryFiles();
    QDir().mkpath(m_settingsRoot + kDownloadFolder);
    m_transfer = std::make_unique<Transfer>(m_settingsRoot, downloadTarget(m_settingsRoot, *downloadFileName(address)));
    Transfer &t = *m_transfer;
    for (QFileDevice *file : t.files()) {
        if (!file->open(QIODevice::WriteOnly)) {
            finish(failed(messages::cannotWrite(file->fileName(), file->errorString())));
            return true;
        }
    }

    t.reply = m_network.get(elementRequest(url));
    t.reply->setReadBufferSize(kReadBufferBytes);
    connect(t.reply, &QNetworkReply::readyRead, this, &ElementDownload::receive);
    connect(t.reply, &QNetworkReply::finished, this, &ElementDownload::complete);
    connect(t.reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        // Never ignored: the handshake fails and the problems become the reason.
        for (const QSslError &error : errors)
            m_transfer->certificateProblems << error.errorString();
    });
    t.silence.setSingleShot(true);
    t.silence.setInterval(m_timeoutSeconds * 1000);
    connect(&t.silence, &QTimer::timeout, this, [this] {
        const QString status = m_transfer->statusFailure();
        abortWith(status.isEmpty() ? messages::noDataFor(m_timeoutSeconds) : status);
    });
    t.silence.start();
    return true;
}

void ElementDownload::cancel()
{
    if (running())
        abortWith(messages::cancelled());
}

void ElementDownload::abortWith(const QString &reason)
{
    m_transfer->abortReason = reason;
    // The reply reports its end through finished(), which completes the transfer.
    m_transfer->reply->abort();
}

void ElementDownload::receive()
{
    Transfer &t = *m_transfer;
    t.readHeaders();
    // An error status never reaches a file, even when its body holds element pairs.
    // The reply is left to end by itself: aborting one whose error is still on
    // its way makes the network layer complain on standard error.
    if (!t.statusFailure().isEmpty()) {
        t.reply->readAll();
        return;
    }
    const QByteArray chunk = t.reply->readAll();
    if (chunk.isEmpty())
        return;
    QString reason;
    if (!t.store(chunk, &reason)) {
        abortWith(reason);
        return;
    }
    t.silence.start();
    emit progress(t.received, t.announced);
}

QString ElementDownload::failureReason()
{
    Transfer &t = *m_transfer;
    if (!t.abortReason.isEmpty())
        return t.abortReason;
    t.readHeaders();
    if (const QString failure = t.statusFailure(); !failure.isEmpty())
        return failure;
    QString reason;
    if (!t.store(t.reply->readAll(), &reason))
        return reason;
    // Checked before the network error: a connection closed early is a short body.
    if (t.announced >= 0 && t.received < t.announced)
        return messages::bodyCutShort(t.received, t.announced);
    if (const QString failure = replyNetworkFailure(*t.reply, t.certificateProblems); !failure.isEmpty())
        return failure;
    for (QFileDevice *file : t.files()) {
        if (!file->flush())
            return messages::cannotWrite(file->fileName(), file->errorString());
    }
    return {};
}

void ElementDownload::complete()
{
    m_transfer->silence.stop();
    if (const QString reason = failureReason(); !reason.isEmpty()) {
        finish(failed(reason));
        return;
    }
    Transfer &t = *m_transfer;
    if (!t.detector.found()) {
        finish({DownloadResult::Outcome::NoElementData, {}, {}});
        return;
    }
    const QString target = t.target.fileName();
    if (!t.target.commit()) {
        finish(failed(messages::cannotWrite(target, t.target.errorString())));
        return;
    }
    finish({DownloadResult::Outcome::Stored, {}, target});
}

void ElementDownload::finish(DownloadResult result)
{
    if (m_transfer) {
        if (m_transfer->reply) {
            m_transfer->reply->disconnect(this);
            m_transfer->reply->deleteLater();
        }
        // An uncommitted target's temporary file goes with it.
        m_transfer.reset();
    }
    removeTemporaryFiles();
    emit finished(result);
}

void ElementDownload::removeTemporaryFiles() const
{
    QFile::remove(m_settingsRoot + kBodyFile);
    QFile::remove(m_settingsRoot + kBodyCopyFile);
}

} // namespace velkora::catalogue
