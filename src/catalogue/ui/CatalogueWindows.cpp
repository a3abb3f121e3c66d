#include "catalogue/ui/CatalogueWindows.h"

#include "catalogue/ui/TDownloadKeps.h"
#include "catalogue/ui/TSatFiles.h"
#include "catalogue/ui/TSatWahl.h"
#include "catalogue/ui/TSatelliteName.h"
#include "catalogue/ui/TSortSats.h"
#include "catalogue/ui/TTLEDisplDfm.h"

namespace velkora::catalogue {

CatalogueWindows::CatalogueWindows(CatalogueFolders folders, orbit::ElementTable &table, ElementFileLoader loader,
                                   platform::DialogService &dialogs, QWidget *parent)
    : QObject(parent), m_parent(parent), m_table(table), m_fileDialog(parent),
      m_selection(folders, table, std::move(loader), dialogs),
      m_groups(folders, m_selection, dialogs, m_fileDialog), m_order(folders, dialogs),
      m_naming(folders.dataFolder, dialogs), m_download(folders.settingsRoot, dialogs),
      m_satWahl(new TSatWahl(m_selection, parent)),
      m_satFiles(new TSatFiles(m_groups, parent)), m_sortSats(new TSortSats(m_order, parent)),
      m_satelliteName(new TSatelliteName(m_naming, parent)), m_downloadKeps(new TDownloadKeps(m_download, parent))
{
    connect(m_satWahl, &TSatWahl::groupsRequested, this, &CatalogueWindows::openGroups);
    connect(m_satWahl, &TSatWahl::sortRequested, this, &CatalogueWindows::openOrder);
    connect(m_satWahl, &TSatWahl::displayDataRequested, this, &CatalogueWindows::elementDisplayRequested);
    connect(m_satFiles, &TSatFiles::finishedChoosing, this, &CatalogueWindows::groupsFinished);
    // The new order takes effect at the next start; the selection closes as on "Cancel".
    connect(m_sortSats, &TSortSats::saved, m_satWahl, &QDialog::reject);
    connect(m_satWahl, &TSatWahl::updateKepsRequested, this, &CatalogueWindows::openDownload);
    m_download.setHooks({[this] { return m_selection.sourceFile(); },
                         [this](const QString &sourceFile) {
                             m_selection.chooseSourceFile(sourceFile);
                             m_satWahl->refresh();
                         },
                         [this] { m_satWahl->refresh(); }});
}

CatalogueWindows::~CatalogueWindows() = default;

void CatalogueWindows::openSelection()
{
    m_satWahl->refresh();
    m_satWahl->show();
    m_satWahl->raise();
}

void CatalogueWindows::openDownload()
{
    m_downloadKeps->openBeside(m_satWahl);
}

void CatalogueWindows::openGroups()
{
    if (m_satFiles->openDialog())
        m_satWahl->refresh();
}

void CatalogueWindows::groupsFinished(bool editSelection)
{
    m_satWahl->refresh();
    if (editSelection)
        openSelection();
}

void CatalogueWindows::openOrder()
{
    m_sortSats->openDialog();
}

void CatalogueWindows::openNaming()
{
    m_satelliteName->openDialog();
}

void CatalogueWindows::openElementDisplay(const QString &sourceFile, int index, orbit::OrbitModel model,
                                          int century, std::function<void()> closed)
{
    m_elementDisplay = std::make_unique<ElementDisplay>(m_table, sourceFile, index, model, century, std::move(closed));
    auto *form = new TTLEDisplDfm(*m_elementDisplay, m_parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(true);
    form->show();
}

} // namespace velkora::catalogue
