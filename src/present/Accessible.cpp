#include "present/Accessible.h"

#include "present/Controls.h"
#include "present/KeyedImage.h"
#include "present/Keys.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAccessibleObject>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWindow>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <vector>

namespace kel::access {

namespace {

const char* const kWindowProperty = "kelAccessibleWindow";
const char* const kAlertProperty = "kelAccessibleAlert";
const char* const kButtonProperty = "kelAccessibleButton";
const char* const kLeftOutProperty = "kelAccessibleLeftOut";
const char* const kKeyProperty = "kelAccessibleKey";
const char* const kNoticeProperty = "kelAccessibleNotice";
const char* const kReadingAtProperty = "kelReadingAt";
const char* const kReadingTextProperty = "kelReadingText";

bool isButton(const QWidget* w) { return w->property(kButtonProperty).toBool(); }
bool isNotice(const QWidget* w) { return w->property(kNoticeProperty).toBool(); }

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
    if (w->property(kLeftOutProperty).toBool() || isNotice(w))
        return Kind::Left;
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
    QAccessible::State state() const override
    {
        // A button takes the focus from the keys (the window gives it).
        QAccessible::State s = Control::state();
        if (isButton(widget()))
            s.focusable = true;
        return s;
    }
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
                if (auto* l = qobject_cast<KLabel*>(w.data()))
                    l->press();
                else if (auto* i = qobject_cast<KeyedImage*>(w.data()))
                    i->press();
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override
    {
        const QString key = widget()->property(kKeyProperty).toString();
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
};

// A notice has the reader's focus, the keyboard's focus having stayed where
// it was (until the keyboard's moves).
bool& readerFocusOnNotice()
{
    static bool onNotice = false;
    return onNotice;
}

// The notice given the reader's focus last.
QPointer<QWidget>& lastNotice()
{
    static QPointer<QWidget> last;
    return last;
}

// The widget of a notice: a class of its own, so that its interface is this
// file's (a plain widget's is Qt's). It comes up, given the reader's focus,
// at once in the active window, else once its window is activated: a reader
// leaves out what comes from a window other than the one it is in.
class NoticeWidget : public QWidget {
    Q_OBJECT
public:
    explicit NoticeWidget(QWidget* parent)
        : QWidget(parent)
    {
        setProperty(kNoticeProperty, true);
        // An interface made while the widget was only being made is not a notice's.
        if (QAccessible::isActive())
            if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
                made && made->role() != QAccessible::StaticText)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        // Nothing of it is seen or takes the pointer.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    bool presented() const { return m_presented; }
    void presentNowOrOnActivation()
    {
        if (parentWidget()->isActiveWindow())
            present();
        else
            parentWidget()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::WindowActivate) {
            parentWidget()->removeEventFilter(this);
            // After the window's own focus has been told.
            QMetaObject::invokeMethod(this, [this] { present(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void present()
    {
        m_presented = true;
        lower();
        show();
        lastNotice() = this;
        readerFocusOnNotice() = true;
        QAccessibleEvent focus(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    bool m_presented = false;
};

// A notice a reader says as it comes up: static text that is given the
// reader's focus (not the keyboard's), named by its title and text. A reader
// says what is focused; the bridge at hand has no notification or
// announcement a reader would say. The next key that moves the focus or the
// reading position takes the reader back.
class Notice : public Control {
public:
    explicit Notice(QWidget* w)
        : Control(w, QAccessible::StaticText)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = Control::state();
        s.focusable = true;
        s.focused = readerFocusOnNotice() && lastNotice() == widget();
        return s;
    }
};

// A read-only text view: its whole text (or the one it reads instead) can be
// read; its caret is the reading position, never drawn; no selection.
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
    int cursorPosition() const override { return qBound(0, readingAt(widget()), characterCount()); }
    void setCursorPosition(int position) override { setReadingAt(widget(), position); }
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
        // The whole text is in Russian: a reader takes its voice's language
        // from this attribute, not from the program's locale.
        *start = 0;
        *end = characterCount();
        return QStringLiteral("language:ru;");
    }

private:
    QString plain() const { return readingText(widget()); }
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
        // An alert is read by its lines; a description would be said after
        // them once more.
        if (t == QAccessible::Description && role() == QAccessible::AlertMessage)
            return {};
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
    if (isNotice(w))
        return new Notice(w);
    if (isButton(w) || qobject_cast<QLabel*>(w) || qobject_cast<KeyedImage*>(w))
        return new Label(w);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        // The keyboard's focus moving takes the reader's with it.
        if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
            QObject::connect(app, &QApplication::focusChanged, app, [] { readerFocusOnNotice() = false; });
        return true;
    }();
    (void)installed;
}

void adopt(QWidget* window)
{
    // Qt's own interfaces for its label and text classes come first where both
    // would make one: this file's take their place. While a reader listens
    // every interface of the window is made anew: a reader keeps the states it
    // learnt of an object, and the bridge never tells it that a window made
    // while hidden is visible now (its review of the window would be empty).
    const bool renew = QAccessible::isActive();
    QList<QWidget*> all = window->findChildren<QWidget*>();
    all.prepend(window);
    for (QWidget* w : all) {
        QAccessibleInterface* current = QAccessible::queryAccessibleInterface(w);
        if (current && !renew && (dynamic_cast<Control*>(current) || dynamic_cast<Window*>(current)))
            continue;
        if (isNotice(w))
            continue;
        QAccessibleInterface* ours = factory(QString(), w);
        if (!ours)
            continue;
        if (current)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
        QAccessible::registerAccessibleInterface(ours);
    }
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

void leaveOut(QWidget* control) { control->setProperty(kLeftOutProperty, true); }

void setKeyName(QWidget* control, const QString& key) { control->setProperty(kKeyProperty, key); }

bool inUse() { return KeyMode::instance().on() || QAccessible::isActive(); }

void speak(QWidget* window, const QString& title, const QString& text)
{
    emit Announcements::instance().spoken(window, title, text);
    if (!window || !QAccessible::isActive())
        return;
    // A new notice each time: a reader keeps what it learnt of an object, and
    // would take a notice shown again for the one it has said. The last one
    // said stays a while for a reader still asking about it; older ones, and
    // one still waiting, go.
    NoticeWidget* said = nullptr;
    for (NoticeWidget* n : window->findChildren<NoticeWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!n->presented()) {
            n->deleteLater();
            continue;
        }
        if (said)
            said->deleteLater();
        said = n;
    }
    auto* notice = new NoticeWidget(window);
    notice->setAccessibleName(text.isEmpty() ? title : title.isEmpty() ? text : title + QLatin1Char('\n') + text);
    notice->presentNowOrOnActivation();
}

int readingAt(const QWidget* view) { return view->property(kReadingAtProperty).toInt(); }

QString readingText(const QWidget* view)
{
    const QVariant own = view->property(kReadingTextProperty);
    if (own.isValid() && !own.toString().isEmpty())
        return own.toString();
    const QTextDocument* doc = textDocument(view);
    return doc ? doc->toPlainText() : QString();
}

void setReadingText(QWidget* view, const QString& text)
{
    view->setProperty(kReadingTextProperty, text);
    setReadingAt(view, 0);
}

void setReadingAt(QWidget* view, int offset)
{
    const QString text = readingText(view);
    offset = qBound(0, offset, int(text.size()));
    const bool moved = offset != readingAt(view);
    view->setProperty(kReadingAtProperty, offset);
    // The line read comes into view: the view's own cursor stands there, never
    // drawn (the views take no text interaction from the keys).
    const QVariant own = view->property(kReadingTextProperty);
    if (!own.isValid() || own.toString().isEmpty()) {
        if (auto* t = qobject_cast<QTextEdit*>(view); t && t->textCursor().position() != offset) {
            QTextCursor c(t->document());
            c.setPosition(qMin(offset, t->document()->characterCount() - 1));
            t->setTextCursor(c);
            t->ensureCursorVisible();
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(view); p && p->textCursor().position() != offset) {
            QTextCursor c(p->document());
            c.setPosition(qMin(offset, p->document()->characterCount() - 1));
            p->setTextCursor(c);
            p->ensureCursorVisible();
        }
    }
    if (moved && QAccessible::isActive()) {
        QAccessibleTextCursorEvent caret(view, offset);
        QAccessible::updateAccessibility(&caret);
    }
}

namespace {

// The starts of a text's lines that hold more than white space (the first
// line's start whatever it holds).
std::vector<int> lineStarts(const QString& text)
{
    std::vector<int> starts{0};
    int start = 0;
    for (int i = 0; i <= int(text.size()); ++i) {
        if (i < int(text.size()) && text[i] != QLatin1Char('\n'))
            continue;
        if (start > 0 && !text.mid(start, i - start).trimmed().isEmpty())
            starts.push_back(start);
        start = i + 1;
    }
    return starts;
}

class ReadingKeys : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* view = qobject_cast<QWidget*>(watched);
        return view && moveReading(view, static_cast<QKeyEvent*>(event));
    }
};

} // namespace

bool moveReading(QWidget* view, const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    const bool plainKey = mods == Qt::NoModifier;
    const bool ends = key == Qt::Key_Home || key == Qt::Key_End;
    if (!(plainKey || (ends && mods == Qt::ControlModifier)))
        return false;
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_PageUp && key != Qt::Key_PageDown && !ends)
        return false;
    KeyMode::instance().keyUsed();
    const std::vector<int> starts = lineStarts(readingText(view));
    const int at = readingAt(view);
    int line = 0;
    while (line + 1 < int(starts.size()) && starts[std::size_t(line) + 1] <= at)
        ++line;
    const int last = int(starts.size()) - 1;
    constexpr int kPage = 8;
    switch (key) {
    case Qt::Key_Up: line = qMax(0, line - 1); break;
    case Qt::Key_Down: line = qMin(last, line + 1); break;
    case Qt::Key_PageUp: line = qMax(0, line - kPage); break;
    case Qt::Key_PageDown: line = qMin(last, line + kPage); break;
    case Qt::Key_Home: line = 0; break;
    default: line = last; break;
    }
    setReadingAt(view, starts[std::size_t(line)]);
    // After a notice the reader follows the reading position once the view
    // has its focus back; it then says the view and the line reached.
    if (readerFocusOnNotice() && view->hasFocus() && QAccessible::isActive()) {
        readerFocusOnNotice() = false;
        QAccessibleEvent focus(view, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    return true;
}

void makeReadable(QWidget* view)
{
    static auto* keys = new ReadingKeys; // lives as long as the program
    view->installEventFilter(keys);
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

#include "Accessible.moc"
