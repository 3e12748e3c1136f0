// The bare program: the plain widget tree as a program of its own, with nothing of the
// calculator linked in. It is what the calculator's start-up is measured against.
#include "bench/plain_window.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    const QApplication app(argc, argv);
    PlainWindow window;
    window.show();
    return QApplication::exec();
}
