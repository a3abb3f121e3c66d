/*
 * Drives one import from start to end. A source, typed or picked as a file, goes to
 * TransmitterFetch; its finished signal lands in fetched(), which builds an ImportPlan with
 * planImport and previews it; write() hands that same plan to writeImport. m_plan is the state
 * shared by these steps, and fetch() empties it first, so a plan from an earlier list is not kept.
 * The Write button is on only between a fetch that gives a usable plan with changes and the next
 * write or fetch.
 */
#include "frequencydata/ui/FrequencyImportDialog.h"

#include "catalogue/download/DownloadMessages.h"
#include "frequencydata/TransmitterSource.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velkora::frequencydata {

// The source field starts with the address from the settings file, so Download works without
// typing anything.
FrequencyImportDialog::FrequencyImportDialog(QString settingsRoot, QString dataFolder, ImportCatalogue catalogue,
                                             std::function<void()> written, QWidget *parent)
    : QDialog(parent), m_dataFolder(std::move(dataFolder)), m_catalogue(std::move(catalogue)),
      m_written(std::move(written)), m_fetch(this), m_source(new QLineEdit(readSourceAddress(settingsRoot))),
      m_download(new QPushButton("Download")), m_openFile(new QPushButton("Open file...")), m_status(new QLabel),
      m_preview(new QPlainTextEdit), m_write(new QPushButton("Write Doppler.SQF")), m_close(new QPushButton("Close"))
{
    setWindowTitle("Update frequency data");
    m_source->setObjectName("source");
    m_preview->setObjectName("preview");
    m_status->setObjectName("status");
    m_write->setObjectName("write");
    m_preview->setReadOnly(true);
    m_preview->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Write stays off until fetched() has a plan that is usable and changes something.
    m_write->setEnabled(false);

    auto *sourceRow = new QHBoxLayout;
    sourceRow->addWidget(new QLabel("Transmitter list:"));
    sourceRow->addWidget(m_source, 1);
    sourceRow->addWidget(m_download);
    sourceRow->addWidget(m_openFile);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_write);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sourceRow);
    layout->addWidget(m_status);
    layout->addWidget(m_preview, 1);
    layout->addLayout(buttons);
    resize(720, 420);

    // A typed file path goes through the same fetch as a web address; the text is trimmed first.
    connect(m_download, &QPushButton::clicked, this, [this] { fetch(m_source->text().trimmed()); });
    connect(m_openFile, &QPushButton::clicked, this, &FrequencyImportDialog::chooseFile);
    connect(m_write, &QPushButton::clicked, this, &FrequencyImportDialog::write);
    // Closing cancels any fetch still in progress before the dialog is rejected.
    connect(m_close, &QPushButton::clicked, this, [this] {
        m_fetch.cancel();
        reject();
    });
    connect(&m_fetch, &TransmitterFetch::progress, this,
            [this](qint64 received, qint64 total) { m_status->setText(catalogue::messages::progress(received, total)); });
    connect(&m_fetch, &TransmitterFetch::finished, this, &FrequencyImportDialog::fetched);
}

void FrequencyImportDialog::chooseFile()
{
    const QString file = QFileDialog::getOpenFileName(this, "Saved transmitter list", m_dataFolder,
                                                      "JSON files (*.json);;All files (*)");
    // A cancelled file dialog returns an empty name, and then nothing is fetched.
    if (!file.isEmpty())
        fetch(file);
}

void FrequencyImportDialog::fetch(const QString &source)
{
    // The old plan and preview are dropped before the new fetch starts, so write() cannot use a
    // list from an earlier source.
    m_plan = {};
    m_preview->clear();
    m_status->setText("Fetching " + source + " ...");
    setBusy(true);
    m_fetch.start(source);
}

void FrequencyImportDialog::fetched(const FetchResult &result)
{
    setBusy(false);
    // On a fetch error the plan stays empty, as fetch() left it, and Write stays off.
    if (!result.error.isEmpty()) {
        m_status->setText("The transmitter list could not be fetched: " + result.error
                          + ". Doppler.SQF was not changed.");
        return;
    }
    m_plan = planImport(m_dataFolder, result.body, m_catalogue);
    // Three cases: an unusable plan, a plan with changes to check, or one with no changes; only
    // the middle case turns Write on below.
    m_status->setText(!m_plan.ok()                ? "The import cannot be used."
                      : m_plan.merged.changes() ? "Check the lines below, then write them."
                                                : "Doppler.SQF is up to date.");
    m_preview->setPlainText(m_plan.preview());
    m_write->setEnabled(m_plan.ok() && m_plan.merged.changes());
}

void FrequencyImportDialog::write()
{
    const ImportOutcome outcome = writeImport(m_plan);
    m_status->setText(outcome.message);
    // Write goes off after each attempt, whether it worked or not; another fetch is needed before
    // writing again.
    m_write->setEnabled(false);
    // The callback runs only when the outcome says the file was written, and only if one was
    // given.
    if (outcome.written && m_written)
        m_written();
}

void FrequencyImportDialog::setBusy(bool busy)
{
    m_download->setEnabled(!busy);
    m_openFile->setEnabled(!busy);
    // Write is turned off both when a fetch starts and when it ends; fetched() turns it back on
    // itself when the plan allows.
    m_write->setEnabled(false);
}

} // namespace velkora::frequencydata
