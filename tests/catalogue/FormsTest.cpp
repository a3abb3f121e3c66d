// The forms show the dialog logic's state and forward actions to it; these
// tests run them offscreen.

#include "CatalogueFixture.h"

#include "catalogue/ElementDisplay.h"
#include "catalogue/ui/SatelliteSelectionDialog.h"
#include "catalogue/ui/ElementSetDialog.h"
#include "support/WithApplication.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <memory>

namespace velkora::catalogue::test {
namespace {

// Returns the first push button whose text equals caption exactly; if there is none, it records a
// non-fatal failure naming the caption and returns nullptr.
QPushButton *buttonOf(QWidget &form, const QString &caption)
{
    for (QPushButton *button : form.findChildren<QPushButton *>())
        if (button->text() == caption)
            return button;
    ADD_FAILURE() << "no button " << caption.toStdString();
    return nullptr;
}

// Compares exact text, so leading and trailing blanks in a message must match too.
bool hasLabel(QWidget &form, const QString &text)
{
    for (QLabel *label : form.findChildren<QLabel *>())
        if (label->text() == text)
            return true;
    return false;
}

class FormsTest : public testsupport::WithApplication<CatalogueFixture> {
protected:
    FormsTest()
    {
        // One group, Standard, whose source is amateur.txt; its list stores name and flag pairs:
        // ISS shown, SO-50 hidden, AO-73 shown.
        writeLines("SatFiles.SQF", {"Standard"});
        writeLines("SatSources.SQF", {"Kepler/amateur.txt"});
        writeLines("Standard.Sat", {"ISS", "+", "SO-50", "-", "AO-73", "+"});
        // amateur.txt also holds AO-91, which is available but not selected; empty.txt has no
        // element lines at all.
        write("Kepler/amateur.txt", elementFile({"ISS", "SO-50", "AO-73", "AO-91"}));
        write("Kepler/empty.txt", "nothing\r\n");
    }

};

TEST_F(FormsTest, SelectionFormForwardsKeysAndFollowsTheEnabledState)
{
    SatelliteSelection selection = makeSelection();
    int closed = 0;
    // Only the third hook is set, and it counts closes of the selection dialog.
    selection.setHooks({{}, {}, [&closed] { ++closed; }});
    selection.start("Standard", path("Kepler/amateur.txt"));
    SatelliteSelectionDialog form(selection);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Satelliten");
    EXPECT_TRUE(buttonOf(form, "OK")->isEnabled());
    EXPECT_FALSE(buttonOf(form, "Delete")->isEnabled());

    auto lists = form.findChildren<QListWidget *>();
    // The lists are taken in child order: source files, available satellites, then selected ones.
    ASSERT_EQ(lists.size(), 3);
    QListWidget *available = lists[1];
    QListWidget *selected = lists[2];
    // The hidden SO-50 is listed second with a two-space prefix, in the order Standard.Sat gives.
    EXPECT_EQ(selected->item(1)->text(), "  SO-50");
    selected->setCurrentRow(1);
    EXPECT_TRUE(buttonOf(form, "Delete")->isEnabled());
    // Delete sent to the selected list removes the current entry from the selection itself, not
    // only from the list widget.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(selected, &del);
    EXPECT_EQ(entries(selection.selected()), QStringList({"ISS+", "AO-73+"}));
    EXPECT_EQ(selected->count(), 2);
    // After the removal the Delete button is disabled again.
    EXPECT_FALSE(buttonOf(form, "Delete")->isEnabled());

    // Row 3 is AO-91, the fourth name in amateur.txt; Return adds it, and it shows with a "* "
    // prefix.
    available->setCurrentRow(3);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(available, &enter);
    EXPECT_EQ(selected->item(2)->text(), "* AO-91");

    lists[0]->setCurrentRow(1);  // empty.txt
    // setCurrentRow does not emit itemClicked, so the signal is emitted by hand to make the form
    // read the chosen file.
    emit lists[0]->itemClicked(lists[0]->currentItem());
    EXPECT_TRUE(hasLabel(form, " no datas found in empty.txt ! "));
    // With no element sets read, OK and Display Data are both disabled.
    EXPECT_FALSE(buttonOf(form, "OK")->isEnabled());
    EXPECT_FALSE(buttonOf(form, "Display Data")->isEnabled());

    // Escape cancels: the accepted file and the stored selection come back.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Escape closes the form once and brings back the three stored entries; the table again holds
    // the four sets of the accepted amateur.txt.
    QCoreApplication::sendEvent(&form, &escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(selection.selected().size(), 3u);
    EXPECT_EQ(table.count(), 4);
}

TEST_F(FormsTest, TypingNarrowsTheAvailableListByNameOrNumberAndAddsWhatIsShown)
{
    // An element message beside the two-line files: listed whatever the mask, read by its content.
    QByteArray csv = "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
                     "ARG_OF_PERICENTER,MEAN_ANOMALY\r\n";
    // Five rows whose catalogue numbers are 25544, 27607, 39444, 100001 and 1000042; all other
    // fields are shared.
    for (const char *row : {"ISS,25544", "SO-50,27607", "AO-73,39444", "NEW AO,100001", "BIG,1000042"})
        csv += QByteArray(row) + ",2025-06-28T03:47:11,15.5,0.0002,51.6,252.7,302.4,57.6\r\n";
    write("Kepler/catalogue.csv", csv);
    SatelliteSelection selection = makeSelection();
    selection.setFileMask("*.txt");
    selection.start("Standard", path("Kepler/amateur.txt"));
    SatelliteSelectionDialog form(selection);
    form.show();
    auto lists = form.findChildren<QListWidget *>();
    ASSERT_EQ(lists.size(), 3);
    QListWidget *files = lists[0], *available = lists[1];
    const auto csvItems = files->findItems("catalogue.csv", Qt::MatchExactly);
    ASSERT_EQ(csvItems.size(), 1);
    files->setCurrentItem(csvItems.first());
    emit files->itemClicked(csvItems.first());
    // All five rows of the CSV are read, although the mask only matches *.txt.
    ASSERT_EQ(available->count(), 5);

    auto *narrow = form.findChild<QLineEdit *>("findAvailable");
    ASSERT_NE(narrow, nullptr);
    const struct {
        const char *typed;
        QStringList shown;
    } cases[] = {{"ao", {"AO-73", "NEW AO"}}, {"1000", {"NEW AO", "BIG"}}, {"  so-5", {"SO-50"}},
                 {"xyz", {}},                 {"", {"ISS", "SO-50", "AO-73", "NEW AO", "BIG"}}};
    for (const auto &c : cases) {
        narrow->setText(c.typed);
        QStringList shown;
        for (int row = 0; row < available->count(); ++row)
            shown << available->item(row)->text();
        EXPECT_EQ(shown, c.shown) << c.typed;
    }
    // The second line shown is the fifth satellite of the file.
    narrow->setText("1000");
    // Row 1 of the narrowed list maps back to BIG, the file's fifth satellite, not to SO-50, the
    // file's second.
    available->setCurrentRow(1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(available, &enter);
    EXPECT_EQ(selection.selected().back().name, "BIG");
}

TEST_F(FormsTest, ElementDisplayFormWritesEditsBackAndClosesOnce)
{
    // Fills the table with amateur.txt's four element sets before the display is built on it.
    readElements(path("Kepler/amateur.txt"));
    int closed = 0;
    ElementDisplay display(table, path("Kepler/amateur.txt"), 1, orbit::OrbitModel::Sgp4Sdp4, 2000,
                           [&closed] { ++closed; });
    ElementSetDialog form(display);
    form.show();
    EXPECT_EQ(form.windowTitle(), "amateur.txt");
    EXPECT_TRUE(hasLabel(form, "El-Set: 1"));
    // Next steps from set 1 to set 2, and the edits below act on set 2.
    buttonOf(form, "Next")->click();
    EXPECT_TRUE(hasLabel(form, "El-Set: 2"));

    QTableWidget *values = form.findChild<QTableWidget *>();
    ASSERT_EQ(values->rowCount(), ElementDisplay::RowCount);
    EXPECT_EQ(values->verticalHeaderItem(ElementDisplay::Decay)->text(), "Decay:");
    // A valid edit is written to the raw value of set 2 right away.
    values->item(ElementDisplay::Inclination, 0)->setText("97.25");
    // Text that does not parse is refused, and the cell shows the stored value again.
    values->item(ElementDisplay::Raan, 0)->setText("not a number");
    EXPECT_EQ(table.at(2).raw.inclination, 97.25);
    EXPECT_EQ(values->item(ElementDisplay::Raan, 0)->text(), "252.7052");
    EXPECT_FALSE(values->item(ElementDisplay::Satellite, 0)->flags() & Qt::ItemIsEditable);

    // Quit closes the form, and the later close() must not run the close hook a second time.
    buttonOf(form, "Quit")->click();
    form.close();
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(table.at(2).inclinationDeg, 97.25, 1e-12);
}

} // namespace
} // namespace velkora::catalogue::test
