/*
 * Turns a finished or running QNetworkReply into the download's failure text: first its HTTP
 * status, then its own transfer error.
 */
#include "catalogue/download/ReplyFailure.h"

#include "catalogue/download/DownloadMessages.h"

#include <QNetworkReply>

namespace velkora::catalogue {

QString replyStatusFailure(const QNetworkReply &reply)
{
    // The last answer of a redirect loop is a redirect; its status would hide the loop.
    if (reply.error() == QNetworkReply::TooManyRedirectsError)
        return messages::tooManyRedirects();
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status yet (headers not received or the connection failed) and any 2xx answer give no
    // failure; a 404 gives "HTTP 404" with its phrase.
    if (!status.isValid() || status.toInt() / 100 == 2)
        return {};
    return messages::httpStatus(status.toInt(), reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
}

QString replyNetworkFailure(const QNetworkReply &reply, const QStringList &certificateProblems)
{
    switch (reply.error()) {
    case QNetworkReply::NoError:
        return {};
    case QNetworkReply::SslHandshakeFailedError:
        // The problems collected from sslErrors are joined with "; "; if none were collected, the
        // reply's own error text stands in.
        return messages::certificateRefused(certificateProblems.isEmpty() ? reply.errorString()
                                                                         : certificateProblems.join("; "));
    case QNetworkReply::InsecureRedirectError:
        return messages::insecureRedirect();
    default:
        // Other errors pass on the network layer's own text unchanged.
        return reply.errorString();
    }
}

} // namespace velkora::catalogue
