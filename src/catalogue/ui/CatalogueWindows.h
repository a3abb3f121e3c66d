#pragma once
// The catalogue's dialogs for a program's main window: owns the dialog logic
// and the forms, and connects them (the selection dialog opens the group and
// order dialogs; closing the group dialog shows the selection again).
//
// The tracker gives the element table it tracks from and a loader that reads
// a file into it, and hears back through the hooks: a stored selection, a
// chosen main satellite, an activated group, a request for the element
// display, and the element display's close.

#include "catalogue/CatalogueFolders.h"
#include "catalogue/ElementDisplay.h"
#include "catalogue/GroupChooser.h"
#include "catalogue/NamingOptionsEditor.h"
#include "catalogue/SatelliteOrder.h"
#include "catalogue/SatelliteSelection.h"
#include "catalogue/download/DownloadKeps.h"
#include "catalogue/ui/QtFileOpenDialog.h"

#include <QObject>

#include <memory>

class QWidget;

namespace velkora::catalogue {

class ElementDownloadDialog;
class GroupsDialog;
class SatelliteSelectionDialog;
class SatelliteNamingDialog;
class SatelliteOrderDialog;

class CatalogueWindows : public QObject {
    Q_OBJECT
public:
    CatalogueWindows(CatalogueFolders folders, orbit::ElementTable &table, ElementFileLoader loader,
                     platform::DialogService &dialogs, QWidget *parent);
    ~CatalogueWindows() override;

    SatelliteSelection &selection() { return m_selection; }
    void setSelectionHooks(SelectionHooks hooks) { m_selection.setHooks(std::move(hooks)); }
    void setGroupHooks(GroupHooks hooks) { m_groups.setHooks(std::move(hooks)); }

    void openSelection();
    void openGroups();
    void openOrder();
    void openNaming();
    // "Update Keps": the download dialog beside the selection dialog.
    void openDownload();
    // The element display for the main satellite's element set (index from 1).
    void openElementDisplay(const QString &sourceFile, int index, orbit::OrbitModel model, int century,
                            std::function<void()> closed);

signals:
    // "Display Data" in the selection dialog: the tracker stops its tick and
    // opens the element display for the main satellite.
    void elementDisplayRequested();

private:
    void groupsFinished(bool editSelection);

    QWidget *m_parent;
    orbit::ElementTable &m_table;
    QtFileOpenDialog m_fileDialog;
    SatelliteSelection m_selection;
    GroupChooser m_groups;
    SatelliteOrder m_order;
    NamingOptionsEditor m_naming;
    std::unique_ptr<ElementDisplay> m_elementDisplay;
    DownloadKeps m_download;
    SatelliteSelectionDialog *m_selectionDialog;
    GroupsDialog *m_groupsDialog;
    SatelliteOrderDialog *m_orderDialog;
    SatelliteNamingDialog *m_namingDialog;
    ElementDownloadDialog *m_downloadDialog;
};

} // namespace velkora::catalogue
