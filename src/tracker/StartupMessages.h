#pragma once
// The fixed texts of start-up and its checks. Line breaks are "\n".

#include <QString>

namespace velkora::tracker::messages {

QString morvaneRunning();
QString secondInstanceQuestion();
QString ombreloRunning();
QString satStartUnreadable(const QString &dataFolder);
// reason: what is wrong with the file, shown between the fixed lines when given.
QString fileUnreadable(const QString &fileName, const QString &reason = {});
QString radioPortUnavailable(int port, int radio);
QString sourceFileMissing(const QString &group);

// Where the FAQs file can be downloaded.
inline constexpr const char *kFaqAddress = "https://velkora.example.org/faq";

} // namespace velkora::tracker::messages
