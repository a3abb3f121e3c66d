/*
 * Runs one fetch at a time, from a local file or over the network, and reports it once through
 * finished(). A download gathers data in receive(), which restarts a single-shot silence timer on
 * each chunk. It ends in complete(), which reports the first failure among an abort reason, an
 * HTTP status and a network error. File reads and early refusals go through finishLater, so their
 * signal is queued as well. running() covers both an open reply and a queued result, which is how
 * start() refuses an overlapping fetch.
 */
#include "frequencydata/TransmitterFetch.h"

#include "catalogue/download/DownloadMessages.h"
#include "catalogue/download/ReplyFailure.h"
#include "frequencydata/TransmitterSource.h"
#include "platform/ProgramVersion.h"

#include <QFile>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslError>
#include <QUrl>

namespace velkora::frequencydata {

namespace {

constexpr int kMaxFetchRedirects = 10;

QString tooLarge()
{
    // Shifting by 20 turns bytes into MiB: 64 << 20 gives 64.
    return QString("the list is larger than %1 MiB").arg(TransmitterFetch::kMaxListBytes >> 20);
}

} // namespace

namespace messages = catalogue::messages;

TransmitterFetch::TransmitterFetch(QObject *parent) : QObject(parent)
{
    m_network.setProxy(QNetworkProxy::NoProxy);
    m_silence.setSingleShot(true);
    // abortWith records the reason first, so complete(), run by the reply's finished(), reports it
    // instead of a network error.
    connect(&m_silence, &QTimer::timeout, this, [this] { abortWith(messages::noDataFor(m_timeoutSeconds)); });
}

TransmitterFetch::~TransmitterFetch()
{
    // Disconnecting first keeps the finished() that abort() triggers from reaching complete() on
    // an object being destroyed.
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

bool TransmitterFetch::start(const QString &source)
{
    if (running())
        return false;
    // Clears what a previous fetch left, since complete() reads m_abortReason and
    // m_certificateProblems.
    m_body.clear();
    m_abortReason.clear();
    m_certificateProblems.clear();
    if (isWebAddress(source))
        startDownload(source);
    else
        readFile(source);
    return true;
}

void TransmitterFetch::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        finishLater({{}, QString("%1 cannot be read: %2").arg(path, file.errorString())});
        return;
    }
    // The size is checked before reading, so an oversized file is never loaded.
    if (file.size() > kMaxListBytes) {
        finishLater({{}, tooLarge()});
        return;
    }
    finishLater({file.readAll(), {}});
}

void TransmitterFetch::startDownload(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid() || url.host().isEmpty()) {
        finishLater({{}, messages::invalidAddress()});
        return;
    }
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "application/json, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader, ("Velkora/" + platform::programVersion()).toLatin1());
    // This policy follows redirects but refuses any from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxFetchRedirects);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &TransmitterFetch::receive);
    connect(m_reply, &QNetworkReply::finished, this, &TransmitterFetch::complete);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        // Never ignored: the handshake fails and the problems become the reason.
        for (const QSslError &error : errors)
            m_certificateProblems << error.errorString();
    });
    // start(msec) also sets the interval that the argument-less restarts in receive() reuse.
    m_silence.start(m_timeoutSeconds * 1000);
}

void TransmitterFetch::cancel()
{
    if (m_reply)
        abortWith(messages::cancelled());
}

void TransmitterFetch::abortWith(const QString &reason)
{
    m_abortReason = reason;
    // Needs a live m_reply: cancel() checks it, and the timer and receive() run only while a
    // download is open.
    m_reply->abort(); // finished() follows and completes the fetch
}

void TransmitterFetch::receive()
{
    m_body += m_reply->readAll();
    // Checked after appending, so at most one chunk past the limit is held before the abort.
    if (m_body.size() > kMaxListBytes) {
        abortWith(tooLarge());
        return;
    }
    m_silence.start();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // total is -1 when the server sends no Content-Length.
    emit progress(m_body.size(), length.isValid() ? length.toLongLong() : -1);
}

void TransmitterFetch::complete()
{
    m_silence.stop();
    // Collects bytes that arrived after the last readyRead.
    m_body += m_reply->readAll();
    QString error = m_abortReason;
    if (error.isEmpty())
        error = catalogue::replyStatusFailure(*m_reply);
    if (error.isEmpty())
        error = catalogue::replyNetworkFailure(*m_reply, m_certificateProblems);
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    // The body is passed on only without an error, so a partial download is never returned.
    FetchResult result{error.isEmpty() ? m_body : QByteArray(), error};
    m_body.clear();
    emit finished(result);
}

void TransmitterFetch::finishLater(FetchResult result)
{
    // Keeps running() true until the queued call runs, so start() refuses a second fetch in
    // between.
    m_pendingFile = true;
    QMetaObject::invokeMethod(
        this,
        [this, result = std::move(result)] {
            m_pendingFile = false;
            emit finished(result);
        },
        Qt::QueuedConnection);
}

} // namespace velkora::frequencydata
