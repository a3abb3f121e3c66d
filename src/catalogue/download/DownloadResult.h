#pragma once
// How one download ended, and the message the user gets for it.

#include <QString>

namespace velkora::catalogue {

struct DownloadResult {
    enum class Outcome { Stored, NoElementData, Failed };
    Outcome outcome = Outcome::Failed;
    QString reason;      // why it failed
    QString storedFile;  // the target's path when stored

    // "Download successful!", "No Keplerian data found!" or "Download failed"
    // with the reason on a second line.
    QString message() const;
};

} // namespace velkora::catalogue
