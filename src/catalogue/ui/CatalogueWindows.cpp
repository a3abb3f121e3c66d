/*
 * Creates the catalogue's models (selection, groups, order, naming, download) and one dialog for
 * each. It wires the selection dialog's requests to opening the others. The download model reaches
 * back into the selection through hooks: it reads the current source file, selects it again on
 * quit, and refreshes the list when a file is stored. The element display is built on request,
 * with its form deleting itself on close.
 */
#include "catalogue/ui/CatalogueWindows.h"

#include "catalogue/ui/ElementDownloadDialog.h"
#include "catalogue/ui/GroupsDialog.h"
#include "catalogue/ui/SatelliteSelectionDialog.h"
#include "catalogue/ui/SatelliteNamingDialog.h"
#include "catalogue/ui/SatelliteOrderDialog.h"
#include "catalogue/ui/ElementSetDialog.h"

namespace velkora::catalogue {

// The dialogs get the parent widget as Qt parent, so they are deleted with it.
CatalogueWindows::CatalogueWindows(CatalogueFolders folders, orbit::ElementTable &table, ElementFileLoader loader,
                                   platform::DialogService &dialogs, QWidget *parent)
    : QObject(parent), m_parent(parent), m_table(table), m_fileDialog(parent),
      m_selection(folders, table, std::move(loader), dialogs),
      m_groups(folders, m_selection, dialogs, m_fileDialog), m_order(folders, dialogs),
      m_naming(folders.dataFolder, dialogs), m_download(folders.settingsRoot, dialogs),
      m_selectionDialog(new SatelliteSelectionDialog(m_selection, parent)),
      m_groupsDialog(new GroupsDialog(m_groups, parent)), m_orderDialog(new SatelliteOrderDialog(m_order, parent)),
      m_namingDialog(new SatelliteNamingDialog(m_naming, parent)), m_downloadDialog(new ElementDownloadDialog(m_download, parent))
{
    connect(m_selectionDialog, &SatelliteSelectionDialog::groupsRequested, this, &CatalogueWindows::openGroups);
    connect(m_selectionDialog, &SatelliteSelectionDialog::sortRequested, this, &CatalogueWindows::openOrder);
    connect(m_selectionDialog, &SatelliteSelectionDialog::displayDataRequested, this, &CatalogueWindows::elementDisplayRequested);
    connect(m_groupsDialog, &GroupsDialog::finishedChoosing, this, &CatalogueWindows::groupsFinished);
    // The new order takes effect at the next start; the selection closes as on "Cancel".
    connect(m_orderDialog, &SatelliteOrderDialog::saved, m_selectionDialog, &QDialog::reject);
    connect(m_selectionDialog, &SatelliteSelectionDialog::updateKepsRequested, this, &CatalogueWindows::openDownload);
    // In hook order: read the source file when the download dialog opens; select it again and
    // refresh on quit; refresh so a newly stored Kepler/ file appears in the list.
    m_download.setHooks({[this] { return m_selection.sourceFile(); },
                         [this](const QString &sourceFile) {
                             m_selection.chooseSourceFile(sourceFile);
                             m_selectionDialog->refresh();
                         },
                         [this] { m_selectionDialog->refresh(); }});
}

CatalogueWindows::~CatalogueWindows() = default;

void CatalogueWindows::openSelection()
{
    // Refreshing first means the window shows the current table even when it was hidden with older
    // contents.
    m_selectionDialog->refresh();
    m_selectionDialog->show();
    // When the window is already open, raise() brings it to the front.
    m_selectionDialog->raise();
}

void CatalogueWindows::openDownload()
{
    m_downloadDialog->openBeside(m_selectionDialog);
}

void CatalogueWindows::openGroups()
{
    // The selection is refreshed only when the groups dialog reports a change.
    if (m_groupsDialog->openDialog())
        m_selectionDialog->refresh();
}

void CatalogueWindows::groupsFinished(bool editSelection)
{
    m_selectionDialog->refresh();
    // A chosen group can send the user straight back into the selection window.
    if (editSelection)
        openSelection();
}

void CatalogueWindows::openOrder()
{
    m_orderDialog->openDialog();
}

void CatalogueWindows::openNaming()
{
    m_namingDialog->openDialog();
}

void CatalogueWindows::openElementDisplay(const QString &sourceFile, int index, orbit::OrbitModel model,
                                          int century, std::function<void()> closed)
{
    // The display model stays in this object, and each call replaces the one before it.
    m_elementDisplay = std::make_unique<ElementDisplay>(m_table, sourceFile, index, model, century, std::move(closed));
    auto *form = new ElementSetDialog(*m_elementDisplay, m_parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    // Modal, so the user closes this form before going back to the selection.
    form->setModal(true);
    form->show();
}

} // namespace velkora::catalogue
