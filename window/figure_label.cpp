#include "window/figure_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace arvandel {

namespace {

// A figure label for assistive tools. Its name is its buddy caption's text, as a field's is
// (QAccessibleWidget's own rule); its value and text are the figure, which can be read but not
// edited, selected or pointed into.
class AccessibleFigure : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleFigure(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text type) const override {
        return type == QAccessible::Value ? figure() : QAccessibleWidget::text(type);
    }
    void *interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(int startOffset, int endOffset) const override {
        return figure().mid(startOffset, endOffset - startOffset);
    }
    [[nodiscard]] int characterCount() const override { return static_cast<int>(figure().size()); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override {}
    [[nodiscard]] int selectionCount() const override { return 0; }
    void selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
    void removeSelection(int /*selectionIndex*/) override {}
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
    [[nodiscard]] QRect characterRect(int /*offset*/) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint & /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}

private:
    [[nodiscard]] QString figure() const { return static_cast<const QLabel *>(widget())->text(); }
};

QAccessibleInterface *accessibleFigure(const QString & /*className*/, QObject *object) {
    if (auto *label = dynamic_cast<FigureLabel *>(object))
        return new AccessibleFigure(label);
    return nullptr;
}

} // namespace

FigureLabel::FigureLabel(QWidget *parent) : QLabel(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleFigure);
        return true;
    }();
    Q_UNUSED(accessible)
}

} // namespace arvandel
