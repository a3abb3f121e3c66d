// Reading whole element files the size of the public catalogue (30,000
// satellites) in each form: parse, name and convert, as the tracker does when
// a group's file is opened.

#include "catalogue/SatelliteSelection.h"
#include "catalogue/ui/SatelliteSelectionDialog.h"
#include "orbit/ElementFileReader.h"
#include "platform/DialogService.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QTemporaryDir>

#include <string>

namespace {

using namespace velkora::orbit;

// Builds four element files of 30,000 satellites each in memory (two-line sets, OMM as CSV, JSON
// and XML) and times how long it takes to read each whole text into a fresh table, skipping the
// run if fewer or more satellites come back. A fifth benchmark writes the two-line text to a
// temporary file and opens it through the satellite selection. It then times typing into the
// dialog's filter field. main selects the offscreen platform before the QApplication exists, so
// the dialog needs no screen.
constexpr int kSatellites = 30000;

// The delivered sample's first set, with the catalogue number counting up.
std::string twoLineFile()
{
    std::string text;
    for (int k = 0; k < kSatellites; ++k) {
        std::string line1 = "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  999";
        std::string line2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";
        const std::string number = std::to_string(10000 + k);
        // Columns 3 to 7 of both lines hold the catalogue number; 10000 + k runs from 10000 to
        // 39999, always five digits, so the replacement never changes a line's length.
        line1.replace(2, 5, number);
        line2.replace(2, 5, number);
        // The reader checks the checksum: write a right one.
        int sum = 0;
        // Each digit adds its value, each minus sign adds one and everything else adds nothing;
        // the last decimal digit of the sum is the check digit, appended here as the line's final
        // column.
        for (char c : line1)
            sum += c >= '0' && c <= '9' ? c - '0' : c == '-';
        line1 += static_cast<char>('0' + sum % 10);
        sum = 0;
        // Only the first 68 columns are summed, because column 69 is the checksum itself and is
        // overwritten just below.
        for (char c : line2.substr(0, 68))
            sum += c >= '0' && c <= '9' ? c - '0' : c == '-';
        line2[68] = static_cast<char>('0' + sum % 10);
        // Each set is preceded by a name line, giving the three-line form with names SAT 10000
        // upward.
        text += "SAT " + number + "\n" + line1 + "\n" + line2 + "\n";
    }
    return text;
}

const char *const kKeys = "OBJECT_NAME,OBJECT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
                          "ARG_OF_PERICENTER,MEAN_ANOMALY,EPHEMERIS_TYPE,CLASSIFICATION_TYPE,NORAD_CAT_ID,"
                          "ELEMENT_SET_NO,REV_AT_EPOCH,BSTAR,MEAN_MOTION_DOT,MEAN_MOTION_DDOT";
const char *const kValues[] = {"1998-067A", "2025-06-28T03:47:11.251968", "15.50279857", "0.0002263", "51.6349",
                               "252.7052", "302.4301", "57.6469", "0", "U"};

// Catalogue numbers here run from 100000 to 129999, written both in the object name and in
// NORAD_CAT_ID.
std::string ommXmlFile()
{
    std::string text = "<?xml version=\"1.0\"?>\n<ndm>\n";
    for (int k = 0; k < kSatellites; ++k)
        text += "<omm><body><segment><metadata><OBJECT_NAME>SAT " + std::to_string(100000 + k)
                + "</OBJECT_NAME><OBJECT_ID>1998-067A</OBJECT_ID></metadata><data><meanElements>"
                  "<EPOCH>2025-06-28T03:47:11.251968</EPOCH><MEAN_MOTION>15.50279857</MEAN_MOTION>"
                  "<ECCENTRICITY>0.0002263</ECCENTRICITY><INCLINATION>51.6349</INCLINATION>"
                  "<RA_OF_ASC_NODE>252.7052</RA_OF_ASC_NODE><ARG_OF_PERICENTER>302.4301</ARG_OF_PERICENTER>"
                  "<MEAN_ANOMALY>57.6469</MEAN_ANOMALY></meanElements><tleParameters><NORAD_CAT_ID>"
                + std::to_string(100000 + k) + "</NORAD_CAT_ID><BSTAR>0.00011381</BSTAR></tleParameters></data>"
                  "</segment></body></omm>\n";
    return text + "</ndm>\n";
}

std::string ommFile(bool json)
{
    // CSV rows end in CR LF; in JSON a comma is written before every object but the first, so the
    // array has no trailing comma.
    std::string text = json ? "[\n" : std::string(kKeys) + "\r\n";
    for (int k = 0; k < kSatellites; ++k) {
        const std::string number = std::to_string(100000 + k);
        if (json) {
            text += std::string(k ? ",\n" : "") + "{\"OBJECT_NAME\":\"SAT " + number + "\",\"OBJECT_ID\":\"1998-067A\","
                    "\"EPOCH\":\"2025-06-28T03:47:11.251968\",\"MEAN_MOTION\":15.50279857,\"ECCENTRICITY\":0.0002263,"
                    "\"INCLINATION\":51.6349,\"RA_OF_ASC_NODE\":252.7052,\"ARG_OF_PERICENTER\":302.4301,"
                    "\"MEAN_ANOMALY\":57.6469,\"EPHEMERIS_TYPE\":0,\"CLASSIFICATION_TYPE\":\"U\",\"NORAD_CAT_ID\":"
                    + number + ",\"ELEMENT_SET_NO\":999,\"REV_AT_EPOCH\":51686,\"BSTAR\":0.00011381,"
                    "\"MEAN_MOTION_DOT\":0.00006109,\"MEAN_MOTION_DDOT\":0}";
            continue;
        }
        text += "SAT " + number;
        for (const char *value : kValues)
            text += std::string(",") + value;
        text += "," + number + ",999,51686,0.00011381,0.00006109,0\r\n";
    }
    return text + (json ? "\n]\n" : "");
}

void readWhole(benchmark::State &state, const std::string &text)
{
    for (auto _ : state) {
        ElementTable table;
        // The table is rebuilt on every iteration, so the timing includes filling it, not only
        // parsing.
        const int count = readElementText(text, table, {});
        if (count != kSatellites)
            state.SkipWithError("not every satellite was read");
        benchmark::DoNotOptimize(table);
    }
    // Integer KiB, so for example 10,500 bytes reads as 10 KiB.
    state.SetLabel(std::to_string(text.size() / 1024) + " KiB");
}

void BM_TwoLineFile(benchmark::State &state) { readWhole(state, twoLineFile()); }
void BM_OmmCsvFile(benchmark::State &state) { readWhole(state, ommFile(false)); }
void BM_OmmJsonFile(benchmark::State &state) { readWhole(state, ommFile(true)); }
void BM_OmmXmlFile(benchmark::State &state) { readWhole(state, ommXmlFile()); }

// Answers Ok to every dialog, so no modal question stops the benchmark.
class SilentDialogs : public velkora::platform::DialogService {
public:
    velkora::platform::DialogAnswer show(velkora::platform::DialogKind, const QString &,
                                         velkora::platform::DialogButtons) override
    {
        return velkora::platform::DialogAnswer::Ok;
    }
};

// The selection dialog on the whole catalogue, offscreen: each letter typed
// narrows the list, which the dialog then fills with the names shown.
void BM_SelectionDialogNarrowing(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/all.txt";
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromStdString(twoLineFile()));
    out.close();
    ElementTable table;
    SilentDialogs dialogs;
    velkora::catalogue::CatalogueFolders folders;
    // Both the data folder and the settings root point into the temporary directory, keeping the
    // run away from the user's own folders.
    folders.dataFolder = folders.settingsRoot = dir.path() + "/";
    velkora::catalogue::SatelliteSelection selection(
        folders, table, [&table](const QString &path) { return readElementFile(path.toStdString(), table, {}); },
        dialogs);
    selection.start("Standard", file);
    velkora::catalogue::SatelliteSelectionDialog dialog(selection);
    // The filter field is looked up by its object name; the loop below relies on it being found.
    auto *narrow = dialog.findChild<QLineEdit *>("findAvailable");
    // Typing a name, then the worst case: the whole list made again at every step.
    const QStringList typed = state.range(0) ? QStringList{"", "sat 1"}
                                             : QStringList{"s", "sa", "sat", "sat ", "sat 3", "sat 39", "sat 399",
                                                           "sat 3999", ""};
    qsizetype index = 0;
    // The index wraps with the modulus, so the typed sequence repeats for as many iterations as
    // the library runs.
    for (auto _ : state)
        narrow->setText(typed[index++ % typed.size()]);
}

BENCHMARK(BM_TwoLineFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OmmCsvFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OmmJsonFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OmmXmlFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectionDialogNarrowing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // This has to happen before the QApplication is built; it is set unconditionally here,
    // overriding any platform given in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
