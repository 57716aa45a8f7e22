#include "present/Accessible.h"

#include "platform/Errors.h"
#include "present/Controls.h"
#include "present/KeyedImage.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAccessibleObject>
#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>
#include <QTextEdit>
#include <vector>

namespace kel::access {

namespace {

const char* const kWindowProperty = "kelAccessibleWindow";
const char* const kAlertProperty = "kelAccessibleAlert";
const char* const kButtonProperty = "kelAccessibleButton";

bool isButton(const QWidget* w) { return w->property(kButtonProperty).toBool(); }

QTextDocument* textDocument(const QWidget* w)
{
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->document();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w))
        return t->document();
    return nullptr;
}

// What a widget inside a window is to a reader.
enum class Kind { Node, Through, Left };

Kind kindOf(const QWidget* w)
{
    if (isButton(w) || textDocument(w))
        return Kind::Node;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text().trimmed().isEmpty() ? Kind::Left : Kind::Node;
    return Kind::Through;
}

// The controls a reader finds in `container`, in painting order: shown ones,
// none beneath a shown panel that covers the whole container, the contents of
// panels in the panels' place.
void collect(const QWidget* container, std::vector<QWidget*>& out)
{
    std::vector<QWidget*> kids;
    for (QObject* o : container->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow() && !w->isHidden())
            kids.push_back(w);
    std::size_t from = 0;
    for (std::size_t i = 0; i < kids.size(); ++i)
        if (kids[i]->geometry().contains(container->rect()))
            from = i;
    for (std::size_t i = from; i < kids.size(); ++i) {
        switch (kindOf(kids[i])) {
        case Kind::Node:
            out.push_back(kids[i]);
            break;
        case Kind::Through:
            collect(kids[i], out);
            break;
        case Kind::Left:
            break;
        }
    }
}

std::vector<QWidget*> controlsOf(const QWidget* window)
{
    std::vector<QWidget*> out;
    collect(window, out);
    return out;
}

// A control of a window: its parent is the window, it has no children.
class Control : public QAccessibleWidget {
public:
    Control(QWidget* w, QAccessible::Role role)
        : QAccessibleWidget(w, role)
    {
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(widget()->window()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// A label or a picture: static text, or a push button once marked one (the
// mark may come after a first look at the control).
class Label : public Control {
public:
    explicit Label(QWidget* w)
        : Control(w, QAccessible::StaticText)
    {
    }
    QAccessible::Role role() const override { return isButton(widget()) ? QAccessible::Button : QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        // Leading spaces only place a line.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            if (auto* l = qobject_cast<QLabel*>(widget()))
                return l->text().trimmed();
        return Control::text(t);
    }
    QStringList actionNames() const override
    {
        if (!isButton(widget()))
            return {};
        return {pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (!isButton(widget()) || action != pressAction() || widget()->isHidden())
            return;
        // The press runs after the reader's request has been answered: a press
        // that opens a modal window would otherwise keep the reader waiting
        // until that window closes.
        QPointer<QWidget> w = widget();
        QMetaObject::invokeMethod(
            w,
            [w] {
                if (!w || w->isHidden())
                    return;
                guarded([&] {
                    if (auto* l = qobject_cast<KLabel*>(w.data()))
                        l->press();
                    else if (auto* i = qobject_cast<KeyedImage*>(w.data()))
                        i->press();
                });
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// A read-only text view: its whole text can be read; no caret, no selection.
class ReadOnlyText : public Control, public QAccessibleTextInterface {
public:
    explicit ReadOnlyText(QWidget* w)
        : Control(w, QAccessible::EditableText)
    {
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return Control::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Control::state();
        s.readOnly = true;
        s.editable = false;
        s.multiLine = true;
        s.focusable = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return plain();
        return Control::text(t);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        const QString all = plain();
        start = qBound(0, start, int(all.size()));
        end = end < 0 ? int(all.size()) : qBound(start, end, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(plain().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString plain() const
    {
        const QTextDocument* doc = textDocument(widget());
        return doc ? doc->toPlainText() : QString();
    }
};

// One of the game's windows: its controls as collect() finds them.
class Window : public QAccessibleWidget {
public:
    explicit Window(QWidget* w)
        : QAccessibleWidget(w, QAccessible::Window)
    {
    }
    QAccessible::Role role() const override
    {
        if (widget()->property(kAlertProperty).toBool())
            return QAccessible::AlertMessage;
        return qobject_cast<QDialog*>(widget()) ? QAccessible::Dialog : QAccessible::Window;
    }
    int childCount() const override { return int(controlsOf(widget()).size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto all = controlsOf(widget());
        if (index < 0 || index >= int(all.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(all[std::size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        const auto all = controlsOf(widget());
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i] == child->object())
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (QWidget* c : controlsOf(widget()))
            if (QRect(c->mapToGlobal(QPoint(0, 0)), c->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(c);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && role() == QAccessible::AlertMessage) {
            QStringList lines;
            for (QWidget* c : controlsOf(widget()))
                if (auto* l = qobject_cast<QLabel*>(c); l && !isButton(l))
                    lines << l->text().trimmed();
            return lines.join(QLatin1Char(' '));
        }
        return QAccessibleWidget::text(t);
    }
};

// The program as a reader's root: its windows on screen (a hidden window, the
// splash after its time or the menu behind the game, is not there).
class Program : public QAccessibleObject {
public:
    explicit Program(QObject* app)
        : QAccessibleObject(app)
    {
    }
    QWindow* window() const override { return nullptr; }
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const auto all = shown();
        return index >= 0 && index < int(all.size()) ? QAccessible::queryAccessibleInterface(all[std::size_t(index)])
                                                     : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto all = shown();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (child && all[i] == child->object())
                return int(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        if (QWindow* w = QGuiApplication::focusWindow())
            return w->accessibleRoot();
        return nullptr;
    }
    QAccessibleInterface* parent() const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QGuiApplication::applicationDisplayName();
        if (t == QAccessible::Description)
            return QGuiApplication::applicationName();
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Application; }
    QAccessible::State state() const override { return {}; }

private:
    static std::vector<QObject*> shown()
    {
        std::vector<QObject*> out;
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!w->isVisible() || w->type() == Qt::Popup || w->type() == Qt::Desktop)
                continue;
            if (QAccessibleInterface* root = w->accessibleRoot(); root && root->object())
                out.push_back(root->object());
        }
        return out;
    }
};

QAccessibleInterface* factory(const QString&, QObject* object)
{
    if (object && object == QCoreApplication::instance() && qobject_cast<QApplication*>(object))
        return new Program(object);
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(object);
    QWidget* top = w->window();
    if (!top || !top->property(kWindowProperty).toBool())
        return nullptr;
    if (w == top)
        return new Window(w);
    // The parts of a text view (its viewport, its scroll bars) are Qt's.
    for (QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (textDocument(p))
            return nullptr;
    if (textDocument(w))
        return new ReadOnlyText(w);
    if (isButton(w) || qobject_cast<QLabel*>(w) || qobject_cast<KeyedImage*>(w))
        return new Label(w);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void markWindow(QWidget* window)
{
    install();
    window->setProperty(kWindowProperty, true);
}

void markAlert(QWidget* window)
{
    markWindow(window);
    window->setProperty(kAlertProperty, true);
}

void markButton(QWidget* control, const QString& name)
{
    control->setProperty(kButtonProperty, true);
    if (!name.isEmpty())
        control->setAccessibleName(name);
}

Announcements& Announcements::instance()
{
    static auto* a = new Announcements; // lives as long as the program
    return *a;
}

void announce(QWidget* window)
{
    emit Announcements::instance().announced(window);
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent named(window, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent alert(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

} // namespace kel::access
