/*
 * Runs an inventory whose pictures are also its record: an item is held exactly while its picture
 * is not explicitly hidden, so grant shows one and useItem hides it. A click goes to useItem,
 * which compares the item with the current script's "usit" value. A match spends the item, sets
 * the script number, triggers the next script and closes the window; a mismatch only changes the
 * hint line. Cancelling and a successful use both close through the Close1 action, which resets
 * the texts first.
 */
#include "scene/Items.h"

#include "data/Convert.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"
#include "scene/Script.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <string>

TfrmItems* frmItems = nullptr;

namespace {

// Slot 0 is empty so that the item number is the index; Item[0] likewise stays null.
const QRect kItemPlaces[6] = {
    {},
    {31, 88, 113, 121},
    {183, 88, 81, 121},
    {303, 96, 129, 105},
    {455, 96, 137, 97},
    {615, 88, 113, 121},
};

// The label belongs to its parent. Its height follows the font: 13 pixels gives a row of 19, and
// 19 gives 25.
QLabel* yellowLabel(QWidget* parent, const QFont& font, int x, int y)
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
    l->setGeometry(x, y, 760 - x - 8, font.pixelSize() + 6);
    return l;
}

} // namespace

QString TfrmItems::hintText()
{
    return QStringLiteral("Чтобы использовать предмет, нужно нажать на него");
}

QString TfrmItems::noItemsText()
{
    return QStringLiteral("У Вас пока нет ни одного предмета");
}

// A number outside 1 … 5 gives a null string, which leaves a label empty.
QString TfrmItems::itemName(int k)
{
    switch (k) {
    case 1: return QStringLiteral("Православный Крест");
    case 2: return QStringLiteral("Колба с жидкостью");
    case 3: return QStringLiteral("Ключ");
    case 4: return QStringLiteral("Книга Заклинаний");
    case 5: return QStringLiteral("Нож");
    }
    return {};
}

// Written out in full rather than built from itemName, because the name changes case in the
// sentence: "Колба" becomes "Колбу", "Книга" becomes "Книгу".
QString TfrmItems::refusalText(int k)
{
    switch (k) {
    case 1: return QStringLiteral("Не получается использовать Православный Крест в данном месте");
    case 2: return QStringLiteral("Не получается использовать Колбу с жидкостью в данном месте");
    case 3: return QStringLiteral("Не получается использовать Ключ в данном месте");
    case 4: return QStringLiteral("Не получается использовать Книгу Заклинаний в данном месте");
    case 5: return QStringLiteral("Не получается использовать Нож в данном месте");
    }
    return {};
}

TfrmItems::TfrmItems(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setModal(true);
    setFixedSize(760, 300);

    ImFon = new kel::KeyedImage(this);
    ImFon->setGeometry(0, 0, 760, 300);
    ImFon->setFit(kel::KeyedImage::Fit::Stretch);
    ImFon->setTransparent(false);
    ImFon->setBitmapFile(QStringLiteral(":/assets/items.png"));
    ImFon->setMouseTracking(true);
    connect(ImFon, &kel::KeyedImage::mouseMoved, this, [this] { kel::guarded([&] { backgroundHover(); }); });

    Label2 = yellowLabel(this, kel::gameFont("MS Sans Serif", 13), 40, 16);
    Label2->setText(hintText());
    Label1 = yellowLabel(this, kel::gameFont("MS Sans Serif", 19, true), 40, 48);
    Label1->setText(QStringLiteral("Использовать предмет:"));
    Label1->adjustSize();
    lbItem = yellowLabel(this, kel::gameFont("MS Sans Serif", 19, true), 296, 48);

    for (int k = 1; k <= 5; ++k) {
        auto* item = new kel::KeyedImage(this);
        item->setGeometry(kItemPlaces[k]);
        item->setFit(kel::KeyedImage::Fit::ScaleTopLeft);
        item->setTransparent(true);
        item->setBitmapFile(QStringLiteral(":/assets/item%1.png").arg(k));
        item->setCursor(Qt::PointingHandCursor);
        item->setMouseTracking(true);
        // Hidden means not held, so the inventory starts empty. Hiding a picture for any other
        // reason would take the item away.
        item->hide();
        Item[k] = item;
        connect(item, &kel::KeyedImage::mouseMoved, this,
                [this, k] { kel::guarded([&] { lbItem->setText(itemName(k)); }); });
        // Guarded because useItem reads script values and starts the next script, and an error
        // there must not escape into Qt's event loop.
        connect(item, &kel::KeyedImage::clicked, this, [this, k] { kel::guarded([&] { useItem(k); }); });
    }

    lbClose = new kel::KLabel(QStringLiteral("Отмена"), this);
    lbClose->setFont(kel::gameFont("MS Sans Serif", 16));
    {
        QPalette pal = lbClose->palette();
        pal.setColor(QPalette::WindowText, QColor(255, 255, 0));
        lbClose->setPalette(pal);
    }
    lbClose->setAttribute(Qt::WA_TranslucentBackground);
    lbClose->setCursor(Qt::PointingHandCursor);
    lbClose->move(560, 251);
    lbClose->adjustSize();

    Bevel = new kel::Bevel(this);
    Bevel->setGeometry(432, 246, 313, 33);
    Bevel->hide();

    // The cancel label's frame hides on leave, unlike the scene actions' frame.
    connect(lbClose, &kel::KLabel::mouseMoved, this, [this] { kel::guarded([&] { Bevel->show(); }); });
    connect(lbClose, &kel::KLabel::mouseLeft, this, [this] { kel::guarded([&] { Bevel->hide(); }); });
    connect(lbClose, &kel::KLabel::pressed, this, [this](Qt::MouseButton) { kel::guarded([&] { Bevel->hide(); }); });
    // Close1 is created further down; that works because the lambda reads the member at the click,
    // not at the connection.
    connect(lbClose, &kel::KLabel::clicked, this, [this] { kel::guarded([&] { Close1->trigger(); }); });

    Close1 = new QAction(QStringLiteral("Закрытие окна"), this);
    connect(Close1, &QAction::triggered, this, [this] {
        kel::guarded([&] {
            Label2->setText(hintText());
            lbItem->clear();
            Bevel->hide();
            // Must be accept(), since reject() and closeEvent both refuse to close.
            accept();
        });
    });
}

// Asks isHidden(), not !isVisible(): a child of a closed window is never visible, so every item
// would seem lost while the inventory is shut. The range test comes first and keeps the null
// Item[0] from being used.
bool TfrmItems::held(int k) const
{
    return k >= 1 && k <= 5 && !Item[k]->isHidden();
}

// Works while the window is closed: show() then only clears the hidden flag, and the picture
// appears with the window. Granting an item twice changes nothing, and numbers outside 1 … 5 are
// ignored.
void TfrmItems::grant(int k)
{
    if (k >= 1 && k <= 5)
        Item[k]->show();
}

bool TfrmItems::anyHeld() const
{
    for (int k = 1; k <= 5; ++k)
        if (held(k))
            return true;
    return false;
}

void TfrmItems::backgroundHover()
{
    Label2->setText(hintText());
    lbItem->clear();
    if (!anyHeld())
        lbItem->setText(noItemsText());
}

// k must be 1 … 5, because Item[k] is used unchecked. The comparison is between texts, not
// numbers: "3" accepts item 3, but "03" does not.
void TfrmItems::useItem(int k)
{
    const std::string usit = frmScript->ScriptFile.ValueOf("usit");
    if (usit != std::to_string(k)) {
        // The item stays held and the window stays open, so another can be tried.
        Label2->setText(refusalText(k));
        return;
    }
    // The item is spent before its target is read: a bad target keeps it spent.
    Item[k]->hide();
    frmScript->ScriptNumber = kel::TextToInteger(frmScript->ScriptFile.ValueOf("1"));
    // The number is stored before the trigger, which runs directly connected slots before it
    // returns.
    frmScript->NextScript->trigger();
    // The next script may have ended the program; the window is then left alone.
    if (kel::processEnded())
        return;
    Close1->trigger();
}

void TfrmItems::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, for example on restoring a minimised window,
    // and are not a new opening.
    if (e->spontaneous())
        return;
    kel::guarded([&] {
        // Centred at the first opening only; later ones do not move it. The flag is set first, so
        // a failed centring is not tried again.
        if (!m_placed) {
            m_placed = true;
            kel::centreOnScreen(this);
        }
    });
}

void TfrmItems::reject()
{
    // Only "Отмена" and a used item close the inventory.
}

// Refuses a close request from the window system, such as Alt+F4.
void TfrmItems::closeEvent(QCloseEvent* e)
{
    e->ignore();
}

// Accepted without calling QDialog, so Escape and Enter get no dialog handling and no key press
// passes on to the parent.
void TfrmItems::keyPressEvent(QKeyEvent* e)
{
    e->accept();
}
