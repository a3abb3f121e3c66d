#pragma once
// The download dialog's state ("Download Keps"): the addresses of
// Celestrak.SQF, the highlighted one, the running transfer and its progress.
// The dialog's form shows this state and forwards the user's actions here;
// the messages go through the dialog service.
//
// The selection dialog hears back through the hooks: which source file it
// has selected when this dialog opens, the re-selection of that file at
// "Quit", and a new file in Kepler/ for its file list.

#include "catalogue/download/ElementDownload.h"
#include "platform/DialogService.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace velkora::catalogue {

struct DownloadKepsHooks {
    std::function<QString()> selectedSource;
    // Select that source file again and read it.
    std::function<void(const QString &sourceFile)> reselectSource;
    std::function<void()> fileStored;
};

class DownloadKeps : public QObject {
    Q_OBJECT
public:
    // Reads the addresses and highlights the first.
    DownloadKeps(QString settingsRoot, platform::DialogService &dialogs, QObject *parent = nullptr);

    void setHooks(DownloadKepsHooks hooks) { m_hooks = std::move(hooks); }

    const QStringList &addresses() const { return m_addresses; }
    int highlighted() const { return m_highlighted; }
    void highlight(int row);

    // The dialog opens: the selection's source file is remembered.
    void open();
    // Downloads the highlighted address; nothing happens without one or while
    // a download runs.
    void download();
    // Ends a running transfer ("Cancel").
    void cancel();
    // "Quit" and closing: cancels a running transfer, selects the remembered
    // source file again and reads it.
    void quit();
    void showHelp();

    bool running() const { return m_transfer.running(); }
    bool downloadEnabled() const { return !running(); }
    const QString &progressText() const { return m_progressText; }

signals:
    // Running, progress or the list changed: the form shows the state again.
    void changed();

private:
    void finished(const DownloadResult &result);

    QStringList m_addresses;
    int m_highlighted;
    platform::DialogService &m_dialogs;
    ElementDownload m_transfer;
    DownloadKepsHooks m_hooks;
    QString m_sourceOnOpen;
    QString m_progressText;
};

} // namespace velkora::catalogue
