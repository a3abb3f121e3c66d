// The Debian package CPack makes from this build folder (the programs as the
// tests built them, stripped), read back with dpkg-deb: its name, control
// fields, layout under /usr, and a Depends field that names exactly the
// packages of the libraries the programs link to.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Outcome of one external command; ok needs the process to finish within the timeout, exit
// normally and return exit code zero.
struct CommandResult {
    bool ok = false;
    QString output; // standard output only
    // Standard error, kept apart from output so assertions can print it on failure.
    QString errors;
};

// Runs a program synchronously, in the given working folder if one is passed, and captures both
// streams decoded with the local 8-bit encoding.
CommandResult run(const QString &program, const QStringList &arguments, const QString &folder = {})
{
    QProcess p;
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, arguments);
    // Waits at most 800000 ms, 800 seconds; a command still running then counts as failed, since
    // finished is false.
    const bool finished = p.waitForFinished(800000);
    return {finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
            QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

QString commandOutput(const QString &program, const QStringList &arguments)
{
    // The success flag is dropped here, so callers see only the trimmed standard output, whatever
    // the command's result.
    return run(program, arguments).output.trimmed();
}

// Every program of the suite: one folder of src/apps each.
QStringList programs()
{
    QStringList names;
    // VELKORA_SOURCE_DIR is a string literal joined with the suffix at compile time, so the
    // program list comes from the source tree, not from the package.
    const QDir apps(VELKORA_SOURCE_DIR "/src/apps");
    // A folder counts only if it holds a CMakeLists.txt, so folders without one are never taken
    // for programs.
    for (const QString &folder : apps.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(apps.filePath(folder + "/CMakeLists.txt")))
            names << folder;
    return names;
}

// "a (>= 1), b | c" -> {a, b}: the package each entry names first.
QSet<QString> dependencyNames(const QString &field)
{
    QSet<QString> names;
    // Keeps the first alternative of each entry and cuts the version constraint at the first
    // space, e.g. " b | c" gives "b" and "a (>= 1)" gives "a".
    for (const QString &entry : field.split(',', Qt::SkipEmptyParts))
        names.insert(entry.split('|').first().trimmed().section(' ', 0, 0));
    return names;
}

// The package that installed a library file; usr-merged systems may know it
// under /lib or /usr/lib.
QString owningPackage(const QString &library)
{
    // Tries the path as given and its symlink-resolved form, since dpkg may record either name for
    // the library.
    QStringList paths{library, QFileInfo(library).canonicalFilePath()};
    // Iterates over a copy because the loop appends to paths; each path gains its twin with /usr
    // added or removed, e.g. /usr/lib/x/libc.so.6 also as /lib/x/libc.so.6.
    for (const QString &path : QStringList(paths)) {
        if (path.startsWith("/usr/"))
            paths << path.mid(4);
        else
            paths << "/usr" + path;
    }
    for (const QString &path : paths) {
        // dpkg -S prints "package: path" or "package:arch: path"; the text before the first colon
        // is the package name in both forms.
        const CommandResult owner = run("dpkg", {"-S", path});
        if (owner.ok)
            return owner.output.section(':', 0, 0).trimmed();
    }
    // An empty name means dpkg knows none of the candidate paths.
    return {};
}

// Fixture that builds the package once per suite into a temporary folder and shares its file
// listing and a partial extraction with every test through static members.
class Package : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Allocated here and deleted in TearDownTestSuite, so the package and extracted tree live
        // through all tests of the suite.
        s_dir = new QTemporaryDir;
        // zstd instead of the release's xz: the same package, packed in a fraction of the time.
        const CommandResult packed =
            run("cpack", {"-G", "DEB", "--config", VELKORA_BINARY_DIR "/CPackConfig.cmake", "-B", s_dir->path(), "-D",
                          "CPACK_DEBIAN_COMPRESSION_TYPE=zstd"});
        ASSERT_TRUE(packed.ok) << packed.output.toStdString() << packed.errors.toStdString();
        const QStringList debs = QDir(s_dir->path()).entryList({"*.deb"});
        // Exactly one .deb is expected in the fresh folder; any other count lists the names found.
        ASSERT_EQ(debs.size(), 1) << debs.join(' ').toStdString();
        s_deb = s_dir->filePath(debs.first());

        // dpkg-deb --contents gives an ls-style line per entry, parsed below into modes and
        // owners.
        const CommandResult listing = run("dpkg-deb", {"--contents", s_deb});
        ASSERT_TRUE(listing.ok) << listing.errors.toStdString();
        // "-rwxr-xr-x root/root 123 2024-01-01 00:00 ./usr/bin/velkora"
        const QRegularExpression line(R"(^(\S+)\s+(\S+)\s+\d+\s+\S+\s+\S+\s+\.(/\S.*?)(?: -> .*)?$)");
        // Each line holds mode, owner/group, size, date, time and a path starting with "."; the
        // pattern drops the dot and any " -> target" of a link.
        for (const QString &entry : listing.output.split('\n', Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = line.match(entry);
            // Any line the pattern misses stops the setup, so a changed listing format cannot
            // silently shrink s_modes.
            ASSERT_TRUE(m.hasMatch()) << entry.toStdString();
            QString path = m.captured(3);
            // Folders are listed with a trailing slash; removing it lets them match the paths the
            // tests build, while the root "/" stays as it is.
            if (path.endsWith('/') && path.size() > 1)
                path.chop(1);
            s_modes.insert(path, m.captured(1));
            s_owners.insert(path, m.captured(2));
        }
        // The programs and menu entries, to look into.
        s_tree = s_dir->filePath("tree");
        // Only /usr/bin and /usr/share/applications are extracted, the parts the tests open, or
        // run readelf and ldd on.
        QDir().mkpath(s_tree);
        // The package and target paths go in as $0 and $1 of the shell script rather than being
        // pasted into it, so spaces or quotes in the temporary path do not split the command.
        const CommandResult extracted = run("sh", {"-c",
                                                   "dpkg-deb --fsys-tarfile \"$0\" | tar -x -C \"$1\" ./usr/bin "
                                                   "./usr/share/applications",
                                                   s_deb, s_tree});
        // A failure here leaves the later tests without the extracted programs and menu entries.
        ASSERT_TRUE(extracted.ok) << extracted.errors.toStdString();
    }
    static void TearDownTestSuite()
    {
        // Deleting the QTemporaryDir removes its folder, with the package and the extracted tree
        // in it.
        delete s_dir;
        s_dir = nullptr;
    }

    static QString field(const QString &name) { return commandOutput("dpkg-deb", {"--field", s_deb, name}); }
    static bool has(const QString &path) { return s_modes.contains(path); }
    // Regular files show "-" as the first mode character; a path not in the package gives an empty
    // mode and so false.
    static bool isFile(const QString &path) { return s_modes.value(path).startsWith('-'); }
    // Lists only regular files directly in the folder, not in subfolders, sorted by name; folders
    // and links fail the mode check.
    static QStringList filesIn(const QString &folder)
    {
        QStringList names;
        for (auto it = s_modes.cbegin(); it != s_modes.cend(); ++it)
            if (QFileInfo(it.key()).path() == folder && it.value().startsWith('-'))
                names << QFileInfo(it.key()).fileName();
        names.sort();
        return names;
    }

    static QTemporaryDir *s_dir;
    static QString s_deb;
    static QString s_tree;
    static QMap<QString, QString> s_modes;  // path in the package -> its mode as ls shows it
    static QMap<QString, QString> s_owners; // path -> user/group
};

// Static state shared by all tests of the fixture, filled once in SetUpTestSuite.
QTemporaryDir *Package::s_dir = nullptr;
QString Package::s_deb;
QString Package::s_tree;
QMap<QString, QString> Package::s_modes;
QMap<QString, QString> Package::s_owners;

TEST_F(Package, NameAndControlFieldsComeFromTheProject)
{
    // The expected architecture comes from the build machine's dpkg, so the package must be built
    // for the host.
    const QString arch = commandOutput("dpkg", {"--print-architecture"});
    EXPECT_EQ(QFileInfo(s_deb).fileName(), QString("velkora_%1_%2.deb").arg(VELKORA_VERSION, arch));
    EXPECT_EQ(field("Package"), "velkora");
    EXPECT_EQ(field("Version"), VELKORA_VERSION);
    EXPECT_EQ(field("Architecture"), arch);
    EXPECT_EQ(field("Section"), "hamradio");
    EXPECT_EQ(field("Recommends"), "fonts-liberation");
    const QString description = field("Description");
    EXPECT_TRUE(description.contains("dialout group")) << description.toStdString();
    EXPECT_TRUE(description.contains("plugdev")) << description.toStdString();
    // No maintainer scripts: nothing is done at install or removal but placing the files.
    const QString control = commandOutput("dpkg-deb", {"--info", s_deb});
    for (const char *script : {"preinst", "postinst", "prerm", "postrm"})
        EXPECT_FALSE(control.contains(script)) << script;
}

TEST_F(Package, DependsNamesExactlyThePackagesOfTheLinkedLibraries)
{
    const QString depends = field("Depends");
    ASSERT_FALSE(depends.isEmpty());
    // Collects the owning package of every library that any program names directly.
    QSet<QString> linked;
    for (const QString &program : programs()) {
        SCOPED_TRACE(program.toStdString());
        const QString binary = s_tree + "/usr/bin/" + program;
        // Where each library is found: "libQt6Core.so.6 => /lib/.../libQt6Core.so.6 (0x...)".
        const CommandResult found = run("ldd", {binary});
        ASSERT_TRUE(found.ok) << found.errors.toStdString();
        QMap<QString, QString> paths;
        // Maps each soname to the path ldd found; a "not found" line has no absolute path, so that
        // library stays out of the map.
        const QRegularExpression resolved(R"(^\s*(\S+) => (/\S+))", QRegularExpression::MultilineOption);
        for (auto m = resolved.globalMatch(found.output); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            paths.insert(match.captured(1), match.captured(2));
        }
        // The dynamic loader is named by its path alone: "/lib64/ld-linux-x86-64.so.2 (0x...)".
        const QRegularExpression loader(R"(^\s*(/\S+/([^/\s]+)) \()", QRegularExpression::MultilineOption);
        for (auto m = loader.globalMatch(found.output); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            // The loader is keyed by the file name of its path, the form readelf uses in NEEDED
            // entries.
            paths.insert(match.captured(2), match.captured(1));
        }
        // The libraries the program itself names (not those its libraries bring).
        const CommandResult dynamic = run("readelf", {"--dynamic", binary});
        ASSERT_TRUE(dynamic.ok) << dynamic.errors.toStdString();
        const QRegularExpression needed(R"(\(NEEDED\)\s+Shared library: \[(\S+)\])");
        for (auto m = needed.globalMatch(dynamic.output); m.hasNext();) {
            const QString library = m.next().captured(1);
            ASSERT_TRUE(paths.contains(library)) << library.toStdString();
            const QString owner = owningPackage(paths.value(library));
            ASSERT_FALSE(owner.isEmpty()) << "no package owns " << library.toStdString();
            linked.insert(owner);
        }
    }
    const QSet<QString> named = dependencyNames(depends);
    // Both sets are compared as sorted, space-joined lists, so a failure prints both sides in
    // full.
    QStringList namedList = named.values(), linkedList = linked.values();
    namedList.sort();
    linkedList.sort();
    EXPECT_EQ(namedList.join(' ').toStdString(), linkedList.join(' ').toStdString()) << depends.toStdString();
    for (const char *expected : {"libc6", "libqt6widgets6", "libqt6serialport6", "libespeak-ng1", "libusb-1.0-0"})
        EXPECT_TRUE(named.contains(expected)) << expected;
    // libc6 must carry a lower version bound made of digits and dots.
    EXPECT_TRUE(depends.contains(QRegularExpression(R"(libc6 \(>= [0-9.]+\))"))) << depends.toStdString();
}

TEST_F(Package, EverythingLiesUnderUsrOwnedByRoot)
{
    // An empty listing would let the loop below pass without checking anything.
    ASSERT_FALSE(s_modes.isEmpty());
    for (auto it = s_modes.cbegin(); it != s_modes.cend(); ++it) {
        const QString &path = it.key();
        EXPECT_TRUE(path == "/" || path == "/usr" || path.startsWith("/usr/")) << path.toStdString();
        EXPECT_FALSE(path.startsWith("/usr/local")) << path.toStdString();
        EXPECT_EQ(s_owners.value(path), "root/root") << path.toStdString();
        // Nothing writable but by root, nothing set-id.
        const QString mode = it.value();
        // In an ls-style mode, character 5 is the group write bit and character 8 the others write
        // bit; an "s" anywhere, as in -rwsr-xr-x, fails the check.
        EXPECT_TRUE(mode[5] != 'w' && mode[8] != 'w' && !mode.contains('s')) << path.toStdString() << " " << mode.toStdString();
    }
}

TEST_F(Package, EveryProgramIsStrippedWithItsManualPageAndVersion)
{
    // Guards against an empty program list, which would let the loop pass without checking
    // anything.
    ASSERT_FALSE(programs().isEmpty());
    for (const QString &program : programs()) {
        SCOPED_TRACE(program.toStdString());
        const QString binary = "/usr/bin/" + program;
        ASSERT_TRUE(isFile(binary));
        EXPECT_EQ(s_modes.value(binary), "-rwxr-xr-x");
        EXPECT_TRUE(isFile("/usr/share/man/man1/" + program + ".1.gz"));
        const QString sections = commandOutput("readelf", {"--section-headers", s_tree + binary});
        // Stripping removes both .debug_info and .symtab, so either one shows an unstripped
        // binary.
        EXPECT_FALSE(sections.contains(".debug_info")) << "not stripped";
        EXPECT_FALSE(sections.contains(".symtab")) << "not stripped";
    }
    // No page for a program the package does not hold.
    for (const QString &page : filesIn("/usr/share/man/man1"))
        EXPECT_TRUE(programs().contains(page.section('.', 0, 0))) << page.toStdString();
}

TEST_F(Package, DataMapsDocumentsAndDeviceRuleAreInTheirPlaces)
{
    EXPECT_TRUE(isFile("/usr/share/velkora/settings/Velkora/SatIni.SQF"));
    EXPECT_TRUE(isFile("/usr/share/velkora/settings/Velkora/Config.SQF"));
    for (const char *folder : {"Maps2D", "BM_Maps2D", "Maps3D", "Maps3D_2", "BM_Maps3D", "BM_Maps3D_2"}) {
        // The packaged map files must match the files built into the build folder, name for name.
        QStringList built = QDir(VELKORA_BINARY_DIR "/share/velkora/" + QString(folder)).entryList(QDir::Files);
        built.sort();
        EXPECT_FALSE(built.isEmpty()) << folder;
        EXPECT_EQ(filesIn("/usr/share/velkora/" + QString(folder)).join(' ').toStdString(), built.join(' ').toStdString())
            << folder;
    }
    for (const char *doc : {"copyright", "changelog.gz", "README.md"})
        EXPECT_TRUE(isFile(QString("/usr/share/doc/velkora/") + doc)) << doc;
    EXPECT_TRUE(isFile("/usr/lib/udev/rules.d/60-velkora-labjack-u3.rules"));
    const QStringList metainfo = filesIn("/usr/share/metainfo");
    // Exactly one metainfo file is expected; its name must end with ".Velkora.metainfo.xml".
    ASSERT_EQ(metainfo.size(), 1);
    EXPECT_TRUE(metainfo.first().endsWith(".Velkora.metainfo.xml")) << metainfo.first().toStdString();
}

TEST_F(Package, MenuEntriesStartPackagedProgramsWithPackagedIcons)
{
    const QStringList entries = filesIn("/usr/share/applications");
    // Seven menu entries are expected, so adding or removing an entry means changing this count.
    EXPECT_EQ(entries.size(), 7) << entries.join(' ').toStdString();
    for (const QString &entry : entries) {
        SCOPED_TRACE(entry.toStdString());
        QFile file(s_tree + "/usr/share/applications/" + entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Takes the first Exec and Icon values up to whitespace, so Exec must start with a bare
        // program name found in /usr/bin, and any arguments after it are ignored.
        const QString exec = QRegularExpression("^Exec=(\\S+)", QRegularExpression::MultilineOption).match(text).captured(1);
        const QString icon = QRegularExpression("^Icon=(\\S+)", QRegularExpression::MultilineOption).match(text).captured(1);
        EXPECT_TRUE(isFile("/usr/bin/" + exec)) << exec.toStdString();
        // Icon is a name without an extension, looked up as a scalable SVG in the hicolor theme.
        EXPECT_TRUE(isFile("/usr/share/icons/hicolor/scalable/apps/" + icon + ".svg")) << icon.toStdString();
    }
}

} // namespace
