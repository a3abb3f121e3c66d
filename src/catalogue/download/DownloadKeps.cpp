/*
 * Holds the "Download Keps" dialog's state and routes the dialog's actions to one ElementDownload.
 * The constructor reads the address list and forwards the transfer's progress and end as
 * changed(). open() must come before quit(), so the source file remembered at opening is the one
 * selected again. Results reach the user through the dialog service, and a stored file is also
 * reported through the fileStored hook.
 */
#include "catalogue/download/DownloadKeps.h"

#include "catalogue/download/DownloadAddresses.h"
#include "catalogue/download/DownloadMessages.h"

namespace velkora::catalogue {

// The members are built in declaration order, so the addresses are read from settingsRoot before
// it is moved into the transfer.
DownloadKeps::DownloadKeps(QString settingsRoot, platform::DialogService &dialogs, QObject *parent)
    : QObject(parent), m_addresses(readDownloadAddresses(settingsRoot)), m_highlighted(m_addresses.isEmpty() ? -1 : 0),
      m_dialogs(dialogs), m_transfer(std::move(settingsRoot))
{
    connect(&m_transfer, &ElementDownload::progress, this, [this](qint64 received, qint64 total) {
        m_progressText = messages::progress(received, total);
        emit changed();
    });
    connect(&m_transfer, &ElementDownload::finished, this, &DownloadKeps::finished);
}

void DownloadKeps::highlight(int row)
{
    // A row outside the list, such as 3 with three addresses, clears the highlight and makes
    // download() do nothing.
    m_highlighted = row >= 0 && row < m_addresses.size() ? row : -1;
}

void DownloadKeps::open()
{
    if (m_hooks.selectedSource)
        m_sourceOnOpen = m_hooks.selectedSource();
}

void DownloadKeps::download()
{
    if (m_highlighted < 0 || running())
        return;
    // Shows "0 bytes received" until the first chunk arrives.
    m_progressText = messages::progress(0, -1);
    // A refused address finishes inside start(), so finished() may run before this returns.
    m_transfer.start(m_addresses[m_highlighted]);
    emit changed();
}

void DownloadKeps::cancel()
{
    m_transfer.cancel();
}

void DownloadKeps::quit()
{
    m_transfer.cancel();
    if (m_hooks.reselectSource)
        m_hooks.reselectSource(m_sourceOnOpen);
}

void DownloadKeps::showHelp()
{
    m_dialogs.inform(messages::downloadHelp());
}

void DownloadKeps::finished(const DownloadResult &result)
{
    // finish() has already dropped the transfer, so the form sees running() false before the
    // message appears.
    emit changed();
    if (result.outcome == DownloadResult::Outcome::Stored) {
        if (m_hooks.fileStored)
            m_hooks.fileStored();
        m_dialogs.inform(result.message());
    } else {
        m_dialogs.warn(result.message());
    }
}

} // namespace velkora::catalogue
