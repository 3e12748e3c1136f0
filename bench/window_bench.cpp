// Timing harness for the calculator window: start-up to the first paint against a plain widget
// tree of the same size, one keystroke in the level field, one spell selection, and resident
// memory after the first paint. Prints one table row per figure: median and min-max over
// repeated runs.
//
//   arvandel_bench [--rounds N] [--processes N] [--only startup|processes|keystroke|selection]
//   arvandel_bench --profile form|plain N        (builds one kind N times, for a profiler)
//   arvandel_bench --child form|plain|steps     (used by the harness itself)

#include "bench/figures.h"
#include "bench/plain_window.h"
#include "window/embedded_assets.h"
#include "window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// ---- Figures ----

void printNote(const QString &text) {
    std::printf("  %s\n", qPrintable(text));
    std::fflush(stdout);
}

// Resident set size of this process, in KiB.
double residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    // Files under /proc report a size of 0, so read until the end rather than by size.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

// ---- Building a window up to its first paint ----

// Sees the top-level window's first paint event. The children are painted and the backing
// store flushed in the same pass, before the event loop call that delivered it returns.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

std::unique_ptr<QWidget> makeForm() {
    return std::make_unique<Form1>();
}

std::unique_ptr<QWidget> makePlain() {
    return std::make_unique<PlainWindow>();
}

// Builds a window, shows it and returns once its first paint is done; `nanoseconds` gets the
// time from the start of construction to the end of that paint.
std::unique_ptr<QWidget> buildUntilPainted(const WindowFactory &factory, qint64 &nanoseconds) {
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> window = factory();
    PaintWatch watch;
    window->installEventFilter(&watch);
    window->show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    nanoseconds = timer.nsecsElapsed();
    window->removeEventFilter(&watch);
    return window;
}

void dispose(std::unique_ptr<QWidget> window) {
    window->hide();
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Child widgets by kind, leaving out the parts a combo box makes for itself (an editable
// list has its own line edit), so that both trees can be shown to match.
QString childCensus(const QWidget &window) {
    int labels = 0;
    int edits = 0;
    int lists = 0;
    int buttons = 0;
    int groups = 0;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (qobject_cast<const QComboBox *>(child->parentWidget()) != nullptr)
            continue;
        const QByteArray kind = child->metaObject()->className();
        labels += static_cast<int>(kind == "QLabel");
        edits += static_cast<int>(kind == "QLineEdit");
        lists += static_cast<int>(kind == "QComboBox");
        buttons += static_cast<int>(kind == "QPushButton");
        groups += static_cast<int>(kind == "QGroupBox");
    }
    return QStringLiteral("%1 labels, %2 line edits, %3 combo boxes, %4 push buttons, %5 group "
                          "boxes")
        .arg(labels)
        .arg(edits)
        .arg(lists)
        .arg(buttons)
        .arg(groups);
}

// ---- Start-up within one process ----

// Both windows are built in turn, the order rotated every round. Caches that live for the
// whole process (font database, embedded fonts, glyphs, pictures decoded into the pixmap
// cache) are paid by the first window only: round 0 pays them and is reported apart, and the
// fresh-process figures below show them in full. A third build per round empties the pixmap
// cache first, to show what decoding the pictures again adds to a window.
void benchStartUp(int rounds) {
    std::vector<double> form;
    std::vector<double> plain;
    std::vector<double> redecoded;
    std::vector<double> ratio;
    std::array<qint64, 3> first{};
    for (int round = 0; round <= rounds; ++round) {
        std::array<qint64, 3> ns{};
        const std::array<WindowFactory, 3> factories{makeForm, makePlain, makeForm};
        for (int k = 0; k < 3; ++k) {
            const int which = (round + k) % 3;
            if (which == 2)
                QPixmapCache::clear();
            dispose(buildUntilPainted(factories.at(which), ns.at(which)));
        }
        if (round == 0) {
            first = ns;
            continue;
        }
        form.push_back(static_cast<double>(ns[0]) / 1000.0);
        plain.push_back(static_cast<double>(ns[1]) / 1000.0);
        redecoded.push_back(static_cast<double>(ns[2]) / 1000.0);
        ratio.push_back(static_cast<double>(ns[0]) / static_cast<double>(ns[1]));
    }
    printRow("start-up Form1, per window", summarise(form), "us");
    printRow("start-up plain tree, per window", summarise(plain), "us");
    printRow("start-up ratio Form1/plain, per round", summarise(ratio), "x");
    printRow("start-up Form1, pictures decoded again", summarise(redecoded), "us");
    const Summary f = summarise(form);
    const Summary p = summarise(plain);
    printNote(QStringLiteral("ratio of medians: %1 (target <= 1.15)")
                  .arg(f.median / p.median, 0, 'f', 3));
    printNote(QStringLiteral("round 0 (the process's first windows): Form1 %1 us, plain %2 us")
                  .arg(static_cast<double>(first[0]) / 1000.0, 0, 'f', 0)
                  .arg(static_cast<double>(first[1]) / 1000.0, 0, 'f', 0));
}

// ---- Fresh processes: first window and resident memory ----

struct ChildFigures {
    double firstPaintUs = 0;
    double residentKiB = 0;
};

bool runChild(const QString &kind, ChildFigures &figures) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), kind});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return false;
    figures.firstPaintUs = fields[0].toDouble() / 1000.0;
    figures.residentKiB = fields[1].toDouble();
    return true;
}

void benchFreshProcesses(int processes) {
    std::vector<double> formTime;
    std::vector<double> plainTime;
    std::vector<double> formMemory;
    std::vector<double> plainMemory;
    std::vector<double> extra;
    for (int i = 0; i < processes; ++i) {
        ChildFigures form;
        ChildFigures plain;
        const bool formFirst = i % 2 == 0;
        const bool ok = formFirst ? runChild(QStringLiteral("form"), form) &&
                                        runChild(QStringLiteral("plain"), plain)
                                  : runChild(QStringLiteral("plain"), plain) &&
                                        runChild(QStringLiteral("form"), form);
        if (!ok) {
            printNote(QStringLiteral("a child process failed; fresh-process figures skipped"));
            return;
        }
        formTime.push_back(form.firstPaintUs);
        plainTime.push_back(plain.firstPaintUs);
        formMemory.push_back(form.residentKiB / 1024.0);
        plainMemory.push_back(plain.residentKiB / 1024.0);
        extra.push_back((form.residentKiB - plain.residentKiB) / 1024.0);
    }
    printRow("first window in a fresh process, Form1", summarise(formTime), "us");
    printRow("first window in a fresh process, plain", summarise(plainTime), "us");
    printRow("VmRSS after first paint, Form1", summarise(formMemory), "MiB");
    printRow("VmRSS after first paint, plain tree", summarise(plainMemory), "MiB");
    printRow("VmRSS Form1 - plain, per process pair", summarise(extra), "MiB");
    const double difference = summarise(formMemory).median - summarise(plainMemory).median;
    printNote(
        QStringLiteral("difference of medians: %1 MiB (target <= 2)").arg(difference, 0, 'f', 2));
}

// The large pieces a start-up pays, each timed alone in a fresh process with the resident
// memory it adds: the system font database, the two embedded fonts, the background picture
// and the window icon. The window does the same steps itself.
const std::array<const char *, 4> startUpSteps{"system font database", "2 embedded fonts",
                                               "background picture", "window icon"};

void runStartUpSteps() {
    QStringList families;
    QPixmap background;
    QIcon icon;
    for (std::size_t step = 0; step < startUpSteps.size(); ++step) {
        const double before = residentKiB();
        QElapsedTimer timer;
        timer.start();
        switch (step) {
        case 0:
            families = QFontDatabase::families();
            break;
        case 1:
            arvandel::dialogFontFamily();
            break;
        case 2:
            background = arvandel::backgroundPicture();
            break;
        default:
            icon = arvandel::arvandelIcon();
            break;
        }
        std::printf("%lld %.0f\n", static_cast<long long>(timer.nsecsElapsed()),
                    residentKiB() - before);
    }
}

void benchStartUpSteps(int processes) {
    std::array<std::vector<double>, startUpSteps.size()> times;
    std::array<std::vector<double>, startUpSteps.size()> memory;
    for (int i = 0; i < processes; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("steps")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return;
        const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
        if (lines.size() != static_cast<qsizetype>(startUpSteps.size()))
            return;
        for (std::size_t step = 0; step < startUpSteps.size(); ++step) {
            const QList<QByteArray> fields = lines.at(static_cast<qsizetype>(step)).split(' ');
            times.at(step).push_back(fields.value(0).toDouble() / 1000.0);
            memory.at(step).push_back(fields.value(1).toDouble() / 1024.0);
        }
    }
    for (std::size_t step = 0; step < startUpSteps.size(); ++step) {
        const QByteArray name = QByteArray("start-up step: ") + startUpSteps.at(step);
        printRow(name.constData(), summarise(times.at(step)), "us");
        printRow((name + ", VmRSS").constData(), summarise(memory.at(step)), "MiB");
    }
}

int childMain(const QString &kind) {
    if (kind == QLatin1String("steps")) {
        runStartUpSteps();
        return 0;
    }
    const WindowFactory factory = kind == QLatin1String("form") ? makeForm : makePlain;
    qint64 ns = 0;
    const std::unique_ptr<QWidget> window = buildUntilPainted(factory, ns);
    std::printf("%lld %.0f\n", static_cast<long long>(ns), residentKiB());
    return 0;
}

// ---- Interaction ----

std::unique_ptr<QWidget> shownForm() {
    qint64 unused = 0;
    std::unique_ptr<QWidget> window = buildUntilPainted(makeForm, unused);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        printNote(QStringLiteral("warning: the window did not become active"));
    return window;
}

// Times `batch` calls of `step(i)` per run; each run gives the mean time of one call. Pending
// repaints are let through between runs, outside the timing.
Summary timePerCall(int runs, int batch, const std::function<void(int)> &step) {
    std::vector<double> perCall;
    int i = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int k = 0; k < batch; ++k)
            step(i++);
        perCall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0 / batch);
        QCoreApplication::processEvents();
    }
    return summarise(perCall);
}

// One real keystroke in the level field: "1" and "12" in turn, so the level and all three
// results change every time. The results are set when keyClick returns.
void benchKeystroke(int runs) {
    const std::unique_ptr<QWidget> window = shownForm();
    auto *level = window->findChild<QLineEdit *>(QStringLiteral("txtLev"));
    auto *damage = window->findChild<QLineEdit *>(QStringLiteral("txtDamageResult"));
    level->setFocus();
    QTest::keyClick(level, Qt::Key_End);
    const auto type = [level](int i) {
        if (i % 2 == 0)
            QTest::keyClick(level, Qt::Key_2);
        else
            QTest::keyClick(level, Qt::Key_Backspace);
    };
    const QString before = damage->text();
    type(0);
    const bool changes = level->text() == QLatin1String("12") && damage->text() != before;
    type(1);
    printRow("keystroke in txtLev, results updated", timePerCall(runs, 200, type), "us");
    printRow("keystroke in txtLev, then repainted",
             timePerCall(runs, 200,
                         [&](int i) {
                             type(i);
                             QCoreApplication::processEvents();
                         }),
             "us");
    if (!changes)
        printNote(QStringLiteral("warning: the keystroke did not change the level and result"));
}

// Selecting the next spell by a real Down key in the damage list (Up on alternate calls),
// until its base power, result and picture are shown.
void benchSpellSelection(int runs) {
    const std::unique_ptr<QWidget> window = shownForm();
    auto *list = window->findChild<QComboBox *>(QStringLiteral("cboDamageS"));
    auto *picture = window->findChild<QLabel *>(QStringLiteral("picDD"));
    list->setFocus();
    const auto select = [list](int i) {
        QTest::keyClick(list, i % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    };
    const qint64 before = picture->pixmap().cacheKey();
    select(0);
    const bool changes = list->currentIndex() == 1 && picture->pixmap().cacheKey() != before;
    select(1);
    printRow("spell selection in cboDamageS (Down/Up)", timePerCall(runs, 50, select), "us");
    printRow("spell selection, then repainted",
             timePerCall(runs, 50,
                         [&](int i) {
                             select(i);
                             QCoreApplication::processEvents();
                         }),
             "us");
    if (!changes)
        printNote(QStringLiteral("warning: the Down key did not select the next spell"));
}

int intOption(const QStringList &args, const QString &name, int fallback) {
    const qsizetype at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1).toInt() : fallback;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--child"))
        return childMain(args.at(2));

    if (args.size() == 4 && args.at(1) == QLatin1String("--profile")) {
        const WindowFactory factory = args.at(2) == QLatin1String("form") ? makeForm : makePlain;
        for (int i = args.at(3).toInt(); i > 0; --i) {
            qint64 unused = 0;
            dispose(buildUntilPainted(factory, unused));
        }
        return 0;
    }

    const int rounds = intOption(args, QStringLiteral("--rounds"), 50);
    const int processes = intOption(args, QStringLiteral("--processes"), 15);

    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    {
        const std::unique_ptr<QWidget> form = makeForm();
        const std::unique_ptr<QWidget> plain = makePlain();
        printNote(QStringLiteral("Form1:       %1").arg(childCensus(*form)));
        printNote(QStringLiteral("plain tree:  %1").arg(childCensus(*plain)));
    }
    // The census above built the first Form1 of this process, so the one-off costs are paid
    // before the timed rounds; round 0 still runs and is reported apart.
    // --only runs one group, for a profiler.
    const qsizetype onlyAt = args.indexOf(QStringLiteral("--only"));
    const QString only = onlyAt >= 0 ? args.value(onlyAt + 1) : QString();
    const auto wanted = [&only](const char *name) {
        return only.isEmpty() || only == QLatin1String(name);
    };
    printHeader();
    if (wanted("startup"))
        benchStartUp(rounds);
    if (wanted("processes")) {
        benchFreshProcesses(processes);
        benchStartUpSteps(std::max(3, processes / 3));
    }
    if (wanted("keystroke"))
        benchKeystroke(31);
    if (wanted("selection"))
        benchSpellSelection(31);
    return 0;
}
