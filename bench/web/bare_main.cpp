// The bare Qt window the web page is measured against: a label in a window of the calculator's
// size, shown the same way, built against the same Qt, with nothing else linked.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Arvandel"));
    window.setFixedSize(592, 387);
    window.showFullScreen();
    return QApplication::exec();
}
