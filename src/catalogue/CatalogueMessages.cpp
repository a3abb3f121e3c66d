/*
 * Builds the fixed texts the catalogue dialogs show. Each is a free function that returns a new
 * QString, which callers hand straight to a dialog or caption. Most splice a group or file name
 * into a fixed phrase; the rest are constant sentences.
 */
#include "catalogue/CatalogueMessages.h"

#include "catalogue/GroupList.h"

namespace velkora::catalogue::messages {

QString windowTitle(const QString &group)
{
    return "Velkora [" + group + "]";
}

QString chosenGroup(const QString &group)
{
    return "Chosen: [" + group + "]";
}

QString sourcePath(const QString &folder)
{
    return "Path: " + folder;
}

QString fileDate(const QString &dateTime)
{
    return "Filedate: " + dateTime;
}

QString noElementSets(const QString &fileName)
{
    return " no datas found in " + fileName + " ! ";
}

// Lists at most the first 15 problems, one per line under a heading that names the file, then
// counts the rest. For example, 20 problems give the heading, 15 lines and "... and 5 more". An
// empty list gives an empty string, so a caller can test isEmpty to skip the message.
QString elementFileProblems(const QString &fileName, const std::vector<std::string> &problems)
{
    // A damaged file of thousands of satellites must not make a message taller than the screen.
    constexpr std::size_t kShown = 15;
    if (problems.empty())
        return {};
    QString text = "Element file " + fileName + ":";
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        text += "\n" + QString::fromStdString(problems[i]);
    if (problems.size() > kShown)
        text += QString("\n... and %1 more").arg(problems.size() - kShown);
    return text;
}

QString tooManySatellites()
{
    return "zu viele Satelliten!";
}

QString groupFileMissing(const QString &group)
{
    return "File " + group + ".Sat not found!";
}

QString listFileMissing(const QString &fileName)
{
    return "Datei " + fileName + " not found!";
}

QString sourceFileMissing(const QString &group)
{
    // GroupChooser::askForSourceFile shows this warning just before it opens the file dialog, so
    // the user reads it before picking a file.
    return "No source file was found for group " + group + ".\n"
           "Please select a source file for this group after the 'OK'.\n\n"
           "IMPORTANT: In order to store the filename for later starts\n"
           "open the menu 'Satellites' and click the 'OK' button.";
}

QString sourceFileNotOpened()
{
    return "The file was not found,\nplease, check the filename\nand call the menu File|Open.\n";
}

QString noSelectedSatelliteInSource()
{
    return "No data in source file\n for chosen satellite!";
}

QString standardNotRemovable()
{
    return "This group must not be deleted!";
}

QString confirmRemoval()
{
    return "Are you sure?";
}

QString tooManyGroups()
{
    // %1 is filled from kMaxGroups, so the text follows the group limit; 12 gives "no more than 12
    // groups".
    return QString("There can be no more than %1 groups.\nPlease remove a group first.").arg(kMaxGroups);
}

QString activeGroupNotRemovable()
{
    return "The active group cannot be removed.\nPlease choose another group first.";
}

QString groupExists(const QString &group)
{
    return "The group " + group + " already exists!";
}

QString invalidGroupName()
{
    // Words the rules isValidGroupName checks; GroupChooser::addGroup shows this text when a typed
    // name fails them.
    return "A group name must not be empty, begin with \";\" or contain \"/\" or \"\\\".";
}

QString restartRequired()
{
    return "Changes require a restart of Velkora to take effect!";
}

QString sortHelp()
{
    return "How to change the order of the selected satellites:\n\n"
           "1. Choose the group in the list on the left.\n"
           "2. In \"New Order\", press the mouse button on a satellite, move the mouse to the\n"
           "   place where the satellite should go and release the button there.\n"
           "3. Click \"Save\" to store the new order.\n\n"
           "Velkora must be restarted before the new order takes effect.";
}

QString invalidIdentification()
{
    // Names the only letters NamingOptionsEditor::editIdentification accepts besides an empty
    // entry.
    return "Valid only I or D";
}

} // namespace velkora::catalogue::messages
