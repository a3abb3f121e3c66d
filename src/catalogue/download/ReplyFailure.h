#pragma once
// Why an HTTP reply failed, in the download's words; shared by every fetch of
// the suite so each reports redirect loops, error statuses and refused
// certificates alike.

#include <QString>
#include <QStringList>

class QNetworkReply;

namespace velkora::catalogue {

// An error status (or a redirect loop, whose last answer is a redirect);
// empty for a 2xx answer or none yet.
QString replyStatusFailure(const QNetworkReply &reply);
// The transfer's own error; certificateProblems are those the reply reported.
QString replyNetworkFailure(const QNetworkReply &reply, const QStringList &certificateProblems);

} // namespace velkora::catalogue
