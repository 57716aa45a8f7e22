/*
 * Shows pictures of the held items in a modal window and turns pointer and key input into the
 * itemChosen signal, leaving the decision to the owner. An item's hidden flag is the one record of
 * whether it is held: showHeldItems() writes it, while anyHeld(), ring() and the digit keys read
 * it. The owner therefore sets the held items before showing the window, since showEvent() picks
 * the first focus from them. After a choice the owner answers with showRefusal(), which leaves the
 * window open, or closeInventory().
 */
#include "scene/InventoryWindow.h"

#include "game/Items.h"
#include "platform/App.h"
#include "present/Accessible.h"
#include "present/Controls.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"
#include "present/Keys.h"
#include "scene/SceneLayout.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <algorithm>

namespace kel {

namespace {

using namespace inventorylayout;

// The parent owns the label. The row ends 8 pixels short of the window's right edge, and its
// height follows the font: a 13 pixel font gives 19. The font must be sized in pixels, as
// QFont::pixelSize() returns -1 for one sized in points.
QLabel* yellowLabel(QWidget* parent, const QFont& font, QPoint at)
{
    auto* l = new QLabel(parent);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(false);
    // Wide enough for the longest text, one row.
    l->setGeometry(at.x(), at.y(), kWindowSize.width() - at.x() - 8, font.pixelSize() + 6);
    return l;
}

} // namespace

InventoryWindow::InventoryWindow(QWidget* parent)
    : Borderless(parent, Qt::Dialog, Placing::Centred, Closing::Ignored)
{
    setModal(true);
    setFixedSize(kWindowSize);
    setAccessibleName(QStringLiteral("Использовать предмет"));

    m_background = new KeyedImage(this);
    m_background->setObjectName(QStringLiteral("background"));
    m_background->setGeometry(QRect(QPoint(0, 0), kWindowSize));
    m_background->setFit(KeyedImage::Fit::Stretch);
    m_background->setTransparent(false);
    m_background->setBitmapFile(QStringLiteral(":/assets/items.png"));
    m_background->setMouseTracking(true);
    connect(m_background, &KeyedImage::mouseMoved, this, [this] { backgroundHover(); });

    m_hint = yellowLabel(this, kel::gameFont("MS Sans Serif", 13), kHint);
    m_hint->setObjectName(QStringLiteral("hint"));
    m_hint->setText(itemHint());
    m_title = yellowLabel(this, kel::gameFont("MS Sans Serif", 19, kel::FontStyle::Bold), kTitle);
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setText(QStringLiteral("Использовать предмет:"));
    // The title's text stays the same, so it can shrink to fit; the hint and the item name keep
    // the wide row for texts set later.
    m_title->adjustSize();
    m_itemName = yellowLabel(this, kel::gameFont("MS Sans Serif", 19, kel::FontStyle::Bold), kItemName);
    m_itemName->setObjectName(QStringLiteral("itemName"));

    // Items are numbered from 1 in names, picture files, keys and the signal, but from 0 in the
    // arrays, hence k - 1 throughout.
    for (int k = 1; k <= int(m_items.size()); ++k) {
        auto* item = new KeyedImage(this);
        item->setObjectName(QStringLiteral("item%1").arg(k));
        item->setGeometry(kItems[k - 1]);
        item->setFit(KeyedImage::Fit::ScaleTopLeft);
        item->setTransparent(true);
        item->setBitmapFile(QStringLiteral(":/assets/item%1.png").arg(k));
        item->setCursor(Qt::PointingHandCursor);
        item->setMouseTracking(true);
        item->hide();
        // A reader hears the item's key with its name.
        access::markButton(item, QStringLiteral("%1 (%2)").arg(itemName(k)).arg(k));
        access::setKeyName(item, QString::number(k));
        m_items[k - 1] = item;
        connect(item, &KeyedImage::mouseMoved, this,
                [this, k] { m_itemName->setText(itemName(k)); });
        connect(item, &KeyedImage::clicked, this, [this, k] { emit itemChosen(k); });
    }

    m_cancel = new KLabel(QStringLiteral("Отмена"), this);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setFont(kel::gameFont("MS Sans Serif", 16));
    {
        QPalette pal = m_cancel->palette();
        pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
        m_cancel->setPalette(pal);
    }
    m_cancel->setAttribute(Qt::WA_TranslucentBackground);
    m_cancel->setCursor(Qt::PointingHandCursor);
    m_cancel->move(kCancel);
    m_cancel->adjustSize();
    access::markButton(m_cancel);

    m_cancelFrame = new Bevel(this);
    m_cancelFrame->setObjectName(QStringLiteral("cancelFrame"));
    m_cancelFrame->setGeometry(kCancelFrame);
    m_cancelFrame->hide();

    // The cancel label's frame hides on leave, unlike the scene actions' frame.
    connect(m_cancel, &KLabel::mouseMoved, this, [this] { m_cancelFrame->show(); });
    connect(m_cancel, &KLabel::mouseLeft, this, [this] { m_cancelFrame->hide(); });
    connect(m_cancel, &KLabel::pressed, this, [this](Qt::MouseButton) { m_cancelFrame->hide(); });
    connect(m_cancel, &KLabel::clicked, this, [this] { closeInventory(); });
}

// Clears what the last visit left behind before closing, so a later showing does not open with an
// old refusal or item name. It ends in accept() because reject() does nothing here; the dialog
// result is thus Accepted for "Отмена" too and cannot tell the two apart.
void InventoryWindow::closeInventory()
{
    m_hint->setText(itemHint());
    m_itemName->clear();
    m_cancelFrame->hide();
    accept();
}

void InventoryWindow::showHeldItems(const std::array<bool, 5>& held)
{
    static_assert(kItemCount == 5, "one picture for each item");
    for (int k = 1; k <= kItemCount; ++k)
        m_items[k - 1]->setVisible(held[k - 1]);
}

// Asks isHidden() and not isVisible(): children of a window that is not on screen are never
// visible, yet isHidden() still tells which were switched on.
bool InventoryWindow::anyHeld() const
{
    return std::any_of(m_items.begin(), m_items.end(), [](const KeyedImage* item) { return !item->isHidden(); });
}

void InventoryWindow::backgroundHover()
{
    m_hint->setText(itemHint());
    m_itemName->clear();
    if (!anyHeld())
        m_itemName->setText(noItemsText());
}

// The refusal stays on the hint line until the pointer crosses the background or the inventory
// closes; hovering over an item changes only the name line.
void InventoryWindow::showRefusal(int k)
{
    m_hint->setText(itemRefusal(k));
    access::speak(this, itemRefusal(k));
}

// The stops for the keys, in item order with "Отмена" last: holding items 2 and 4 gives item 2,
// item 4, "Отмена". The list is never empty, which front() and the modulo in focusNextPrevChild()
// rely on.
std::vector<QWidget*> InventoryWindow::ring() const
{
    std::vector<QWidget*> out;
    for (KeyedImage* item : m_items)
        if (!item->isHidden())
            out.push_back(item);
    out.push_back(m_cancel);
    return out;
}

void InventoryWindow::focusControl(QWidget* control)
{
    control->setFocus(Qt::OtherFocusReason);
    // The keys' mark: the item's name on its line, as under the pointer.
    const auto at = std::find(m_items.begin(), m_items.end(), control);
    if (at != m_items.end())
        m_itemName->setText(itemName(int(at - m_items.begin()) + 1));
    else
        m_itemName->clear();
}

bool InventoryWindow::focusNextPrevChild(bool next)
{
    KeyMode::instance().keyUsed();
    const auto all = ring();
    const auto at = std::find(all.begin(), all.end(), focusWidget());
    const int n = int(all.size());
    // Going back adds n - 1 instead of subtracting 1, so the remainder cannot be negative: with n
    // = 3, index 0 goes to 2. When the focus is outside the ring, forward enters at the first stop
    // and backward at the last.
    const int i = at == all.end() ? (next ? 0 : n - 1) : (int(at - all.begin()) + (next ? 1 : n - 1)) % n;
    focusControl(all[std::size_t(i)]);
    // Always true, so Qt does not go on to look for a focus widget outside this window's ring.
    return true;
}

void InventoryWindow::showEvent(QShowEvent* e)
{
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not move the focus the player already has.
    Borderless::showEvent(e);
    if (e->spontaneous() || !access::inUse())
        return;
    // The focus on the first held item (a reader names it), else on "Отмена".
    focusControl(ring().front());
    if (!anyHeld())
        access::speak(this, noItemsText());
}

// QDialog sends its own Escape and close handling through here, so the empty body keeps the window
// open. Code that wants it closed must call closeInventory().
void InventoryWindow::reject()
{
    // Only "Отмена" and a used item close the inventory.
}

// Every key is accepted and none is passed to QDialog, so its default Enter and Escape handling
// does not run and the parent does not see the key. The keypad modifier is tolerated for Enter and
// Space because the keypad's Enter key carries it.
void InventoryWindow::keyPressEvent(QKeyEvent* e)
{
    e->accept();
    const int k = keys::digit(e);
    if (k >= 1 && k <= kItemCount) {
        KeyMode::instance().keyUsed();
        // The digit of an item that is not held is consumed without effect.
        if (KeyedImage* item = m_items[k - 1]; !item->isHidden())
            item->press();
    } else if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        KeyMode::instance().keyUsed();
        m_cancel->press();
    } else if (e->modifiers() == Qt::NoModifier && (e->key() == Qt::Key_Right || e->key() == Qt::Key_Down ||
                                                     e->key() == Qt::Key_Left || e->key() == Qt::Key_Up)) {
        focusNextPrevChild(e->key() == Qt::Key_Right || e->key() == Qt::Key_Down);
    } else if ((keys::isEnter(e) || e->key() == Qt::Key_Space) && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // The control the keys reached.
        const auto all = ring();
        // Enter and Space do nothing until the focus is on one of the ring's stops.
        if (std::find(all.begin(), all.end(), focusWidget()) == all.end())
            return;
        KeyMode::instance().keyUsed();
        QWidget* focused = focusWidget();
        // The ring holds only item pictures and "Отмена", so whatever is not a KeyedImage here is
        // the cancel label.
        if (auto* item = qobject_cast<KeyedImage*>(focused))
            item->press();
        else
            m_cancel->press();
    }
}

} // namespace kel
