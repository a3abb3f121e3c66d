#include "catalogue/ui/CatalogueWindows.h"

#include "catalogue/ui/ElementDownloadDialog.h"
#include "catalogue/ui/GroupsDialog.h"
#include "catalogue/ui/SatelliteSelectionDialog.h"
#include "catalogue/ui/SatelliteNamingDialog.h"
#include "catalogue/ui/SatelliteOrderDialog.h"
#include "catalogue/ui/ElementSetDialog.h"

namespace velkora::catalogue {

CatalogueWindows::CatalogueWindows(CatalogueFolders folders, orbit::ElementTable &table, ElementFileLoader loader,
                                   platform::DialogService &dialogs, QWidget *parent)
    : QObject(parent), m_parent(parent), m_table(table), m_fileDialog(parent),
      m_selection(folders, table, std::move(loader), dialogs),
      m_groups(folders, m_selection, dialogs, m_fileDialog), m_order(folders, dialogs),
      m_naming(folders.dataFolder, dialogs), m_download(folders.settingsRoot, dialogs),
      m_satWahl(new SatelliteSelectionDialog(m_selection, parent)),
      m_satFiles(new GroupsDialog(m_groups, parent)), m_sortSats(new SatelliteOrderDialog(m_order, parent)),
      m_satelliteName(new SatelliteNamingDialog(m_naming, parent)), m_downloadKeps(new ElementDownloadDialog(m_download, parent))
{
    connect(m_satWahl, &SatelliteSelectionDialog::groupsRequested, this, &CatalogueWindows::openGroups);
    connect(m_satWahl, &SatelliteSelectionDialog::sortRequested, this, &CatalogueWindows::openOrder);
    connect(m_satWahl, &SatelliteSelectionDialog::displayDataRequested, this, &CatalogueWindows::elementDisplayRequested);
    connect(m_satFiles, &GroupsDialog::finishedChoosing, this, &CatalogueWindows::groupsFinished);
    // The new order takes effect at the next start; the selection closes as on "Cancel".
    connect(m_sortSats, &SatelliteOrderDialog::saved, m_satWahl, &QDialog::reject);
    connect(m_satWahl, &SatelliteSelectionDialog::updateKepsRequested, this, &CatalogueWindows::openDownload);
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
    auto *form = new ElementSetDialog(*m_elementDisplay, m_parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->setModal(true);
    form->show();
}

} // namespace velkora::catalogue
