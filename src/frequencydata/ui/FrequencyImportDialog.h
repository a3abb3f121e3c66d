#pragma once
// "Update frequency data": fetches the transmitter list from the address of
// FrequencySource.SQF or a saved JSON file, shows what the import would add
// and update, and writes Doppler.SQF only when the user says so.

#include "frequencydata/FrequencyImport.h"
#include "frequencydata/ImportCatalogue.h"
#include "frequencydata/TransmitterFetch.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velkora::frequencydata {

class FrequencyImportDialog : public QDialog {
    Q_OBJECT
public:
    // written is called after Doppler.SQF has been replaced.
    FrequencyImportDialog(QString settingsRoot, QString dataFolder, ImportCatalogue catalogue,
                          std::function<void()> written, QWidget *parent = nullptr);

    // The fetched list from this source, previewed.
    void fetch(const QString &source);
    const ImportPlan &plan() const { return m_plan; }
    // Writes the previewed import; the outcome's message is shown.
    void write();

private:
    void chooseFile();
    void fetched(const FetchResult &result);
    void setBusy(bool busy);

    QString m_dataFolder;
    ImportCatalogue m_catalogue;
    std::function<void()> m_written;
    TransmitterFetch m_fetch;
    ImportPlan m_plan;
    QLineEdit *m_source;
    QPushButton *m_download;
    QPushButton *m_openFile;
    QLabel *m_status;
    QPlainTextEdit *m_preview;
    QPushButton *m_write;
    QPushButton *m_close;
};

} // namespace velkora::frequencydata
