#include "trackerapp/ui/ProgramEntry.h"

#include "platform/ProgramVersion.h"
#include "platform/QuitSignals.h"
#include "platform/SettingsFile.h"
#include "platform/ToolkitNotes.h"
#include "platform/UserFolders.h"
#include "platform/ui/ProgramDialogs.h"
#include "platform/dde/DdeSocketFolder.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QScreen>

#include <cstdio>

namespace velkora::trackerapp {

ProgramWindowFactory mapWindowFactory()
{
    return programWindowFactory<MainWindow>();
}

int runProgram(const editions::Edition &edition, int argc, char *argv[], const ProgramWindowFactory &makeWindow)
{
    QCommandLineParser options;
    options.setApplicationDescription(edition.applicationName + " satellite tracker");
    const QCommandLineOption help({"h", "help"}, "Show these options.");
    options.addOption(help);
    const QCommandLineOption version("version", "Show the program's version.");
    options.addOption(version);
    const QCommandLineOption screenshot("screenshot", "Run the given number of ticks, save a PNG of the main "
                                                      "window to FILE and quit.", "FILE");
    const QCommandLineOption ticks("ticks", "Ticks to run before the screenshot (default 5).", "N", "5");
    options.addOption(screenshot);
    options.addOption(ticks);
    // Parsed before the application exists, so --help works without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (!options.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(options.errorText()));
        return 2;
    }
    if (options.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        std::printf("%s", qPrintable(options.helpText().replace("<executable_name>", edition.programName)));
        return 0;
    }
    if (options.isSet(version)) {
        std::printf("%s", qPrintable(platform::versionLine(edition.programName)));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(edition.applicationName);
    platform::dropToolkitCapabilityNotes();

    // Nobody can answer a message box in an unattended run, nor without a
    // display (offscreen, on a small computer that only drives radio and rotor).
    const bool screenshotRun = options.isSet(screenshot);
    const bool unattended = platform::messagesGoToConsole(screenshotRun);
    const std::unique_ptr<platform::DialogService> dialogs = platform::programDialogs(unattended);

    tracker::SystemClock systemClock;
    TrackerApp tracker(*dialogs, systemClock, platform::dde::ddeServiceNameOf(QString::fromLocal8Bit(argv[0])), {},
                       edition);
    if (!tracker.beforeWindow(platform::programFolder(), platform::deliveredDataFolder() + "/settings/Velkora",
                              QDir::currentPath(), QDate::currentDate().year()))
        return 1;

    const QScreen *screen = app.primaryScreen();
    const int dpi = qRound(screen->logicalDotsPerInch());
    if (!tracker.createWindow(dpi, screen->size().width()))
        return 1;
    // The window reads the settings of its own parts; an unreadable file ends the start.
    std::unique_ptr<ProgramWindow> window;
    try {
        window = makeWindow(tracker, *dialogs, tracker.shutdownHooks());
    } catch (const platform::SettingsError &e) {
        dialogs->error(QString::fromStdString(e.what()));
        return 1;
    }
    ProgramWindow &mainWindow = *window;
    // From here on the system's quit requests take the "&Quit" path; before,
    // nothing is open that a quit would have to close.
    platform::QuitSignals quitSignals([&mainWindow](int) { mainWindow.quit(); });
    mainWindow.widget().show();
    // Nobody could answer the file dialog in an unattended run.
    const auto pickSourceFile = [&mainWindow] { return mainWindow.pickSourceFile(); };
    if (!tracker.showWindow(unattended ? std::function<QString()>() : pickSourceFile))
        return 1;
    mainWindow.showSession();

    // A signal handled in a message box's loop during start-up has shut down already.
    if (quitSignals.quitting())
        return 0;
    if (!screenshotRun)
        return app.exec();
    // The ticks run back to back instead of once a second.
    mainWindow.setTickRunning(false);
    const int tickCount = qMax(0, options.value(ticks).toInt());
    for (int i = 0; i < tickCount && !quitSignals.quitting(); ++i) {
        mainWindow.tick();
        app.processEvents();
    }
    if (quitSignals.quitting())
        return 0;
    const QString file = options.value(screenshot);
    const bool saved = mainWindow.widget().grab().save(file, "PNG");
    mainWindow.widget().close();
    if (!saved) {
        std::fprintf(stderr, "Could not save the screenshot to %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace velkora::trackerapp
