// libFuzzer target over the way a link gets into the window: it comes from strangers.
//
// The first input byte picks the locales of two pages (C or German each); the other bytes,
// read as UTF-8, are an address fragment. It is restored into a fresh window of the first
// page, and the link that window then writes is opened in a fresh window of the second page,
// which must show the same three results and write the same link again. A broken property
// prints what broke and aborts; the sanitizers catch the rest.

#include "calculation/number_text.h"
#include "fuzz/locales.h"
#include "web/page_mirror.h"
#include "window/main_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sanitizer/lsan_interface.h>

namespace {

[[noreturn]] void fail(const char *property, const QString &fragment, const QString &link,
                       const QString &detail = QString()) {
    std::fprintf(stderr, "Broken: %s\n  fragment \"%s\"\n  link \"%s\"\n  %s\n", property,
                 fragment.toUtf8().toPercentEncoding("&=").constData(), qPrintable(link),
                 qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/) {
    // One application for the whole run, on no screen; libFuzzer's options are not Qt's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static std::array<char, 17> name{"fuzz_page_mirror"};
    static std::array<char *, 2> argv{name.data(), nullptr};
    new QApplication(argc, argv.data()); // lives as long as the process
    {
        // The first window adds the dialog font to the application for as long as that lives;
        // fontconfig holds it where the leak checker does not look.
        const __lsan::ScopedDisabler fontsForTheWholeRun;
        const Form1 first;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QLocale &writer = (data[0] & 1) != 0 ? germanLocale() : cLocale();
    const QLocale &reader = (data[0] & 2) != 0 ? germanLocale() : cLocale();
    const QString fragment = QString::fromUtf8(reinterpret_cast<const char *>(data + 1),
                                               static_cast<qsizetype>(size - 1));

    Form1 first(writer);
    arvandel::PageMirror firstPage(first, writer);
    firstPage.restore(fragment);
    const QString link = firstPage.fragment();

    Form1 second(reader);
    arvandel::PageMirror secondPage(second, reader);
    secondPage.restore(link);
    // What the pages would be given at the end of this turn.
    QCoreApplication::processEvents();

    if (secondPage.fragment() != link)
        fail("the link does not open to itself", fragment, link, secondPage.fragment());
    for (const char *name : {"txtDamageResult", "txtSpellResult", "txtSummonResult"}) {
        const QString shown = first.findChild<QLineEdit *>(QLatin1String(name))->text();
        const QString reopened = second.findChild<QLineEdit *>(QLatin1String(name))->text();
        if (arvandel::ConvertNumberText(shown, writer, reader) != reopened)
            fail("the link opens to other figures", fragment, link,
                 QStringLiteral("%1: %2, then %3").arg(QLatin1String(name), shown, reopened));
    }
    return 0;
}
