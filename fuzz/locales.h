#pragma once

#include <QLocale>

// The two locales the fuzz targets read and write numbers in: C, with a decimal point, and
// German, whose separators are the other way round. Built once: constructing a QLocale on
// every run would dominate the execution time.

inline const QLocale &cLocale() {
    static const QLocale locale = QLocale::c();
    return locale;
}

inline const QLocale &germanLocale() {
    static const QLocale locale(QLocale::German, QLocale::Germany);
    return locale;
}
