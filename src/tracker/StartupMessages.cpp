/*
 * Builds the fixed texts that start-up and its checks show, by joining fixed wording with the
 * caller's values. Each function returns a new QString and keeps no state. Several texts end by
 * announcing that the program will be closed, but none of these functions closes anything.
 */
#include "tracker/StartupMessages.h"

namespace velkora::tracker::messages {

QString morvaneRunning()
{
    return "Velkora cannot run at the same time with Morvane!";
}

QString secondInstanceQuestion()
{
    // Adjacent literals form one string. The "\n" breaks put the question and the note about
    // deactivated control on separate lines.
    return "Velkora currently running!\nDo you want to start a second instance?\n"
           "(rotor- and cat-control will be deactivated)";
}

QString ombreloRunning(const QString &program)
{
    return program + " cannot run at the same time with Ombrelo,\nthe program will be closed.";
}

QString velkoraRunningForMorvane()
{
    return "Morvane cannot run at the same time with Velkora!";
}

QString morvaneAlreadyRunning()
{
    return "Morvane currently running!\n";
}

QString satStartUnreadable(const QString &filePath, const QString &reason)
{
    // The path and the reason each get a line between the heading and the advice. An empty reason
    // leaves a blank line there.
    return "Error while loading file SatStart.SQF\n" + filePath + "\n" + reason + "\n"
           "Correct it with a text editor, or delete the file: the delivered one is put back at the next start.\n"
           "The program will now be closed.";
}

QString fileUnreadable(const QString &fileName, const QString &reason)
{
    // An empty reason adds no line at all. For example, fileUnreadable("X") gives only two lines:
    // the heading ending "X!" and the closing notice.
    return "Error while loading file " + fileName + "!\n" + (reason.isEmpty() ? QString() : reason + "\n") +
           "The program will be closed!";
}

QString radioPortUnavailable(int port, int radio)
{
    // The port number is formatted once and used in both of the first two lines. For example, port
    // 3 and radio 2 give "Could not open COM3 for Radio 2!" and then "Check whether COM3 ...".
    const QString n = QString::number(port);
    return "Could not open COM" + n + " for Radio " + QString::number(radio) + "!\n"
           "Check whether COM" + n + " is available on your system.\n"
           "If not,  open menu Setup / Radio Setup and select and store another COM port.\n"
           " If no port is available select 0 for the COM port number.";
}

QString sourceFileMissing(const QString &group)
{
    // The blank line from "\n\n" sets the note about storing the file name apart from the request
    // to pick a file.
    return "No source file was found for group " + group + ".\n"
           "Please select a source file for this group after the 'OK'.\n\n"
           "IMPORTANT: In order to store the filename for later starts\n"
           "open the menu 'Satellites' and click the 'OK' button.";
}

QString instanceLockUnsafe(const QString &reason)
{
    return "Velkora cannot tell whether it is already running: its instance lock cannot be used.\n" + reason +
           "\nThe program will be closed!";
}

QString defaultsNotInstalled(const QString &folder, const QString &reason)
{
    return "The default settings could not be installed into " + folder + ":\n" + reason +
           "\nThe program will be closed!";
}

QString defaultsRestored(const QString &folder, const QStringList &files)
{
    // The files are listed one per line after the heading. An empty list leaves the text ending in
    // a line break with nothing after it.
    return "These delivered settings files were missing in " + folder + " and have been restored from the "
           "defaults:\n" + files.join("\n");
}

QString defaultsNotRestored(const QString &folder, const QString &reason)
{
    return "Missing settings files in " + folder + " could not be restored from the defaults:\n" + reason;
}

} // namespace velkora::tracker::messages
