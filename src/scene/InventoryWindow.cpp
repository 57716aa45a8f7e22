#include "scene/InventoryWindow.h"

#include "game/Items.h"
#include "game/Session.h"
#include "platform/App.h"
#include "platform/Errors.h"
#include "present/Hover.h"
#include "present/KeyedImage.h"

namespace {

const QRect kItemPlaces[6] = {
    {},
    {31, 88, 113, 121},
    {183, 88, 81, 121},
    {303, 96, 129, 105},
    {455, 96, 137, 97},
    {615, 88, 113, 121},
};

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

InventoryWindow::InventoryWindow(kel::Session& session, QWidget* parent)
    : Borderless(parent, Qt::Dialog, true, Closing::Ignored)
    , m_session(session)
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
    Label2->setText(kel::itemHint());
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
        item->hide();
        Item[k] = item;
        connect(item, &kel::KeyedImage::mouseMoved, this,
                [this, k] { kel::guarded([&] { lbItem->setText(kel::itemName(k)); }); });
        connect(item, &kel::KeyedImage::clicked, this, [this, k] { emit itemChosen(k); });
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
    connect(lbClose, &kel::KLabel::clicked, this, [this] { kel::guarded([&] { closeInventory(); }); });
}

void InventoryWindow::closeInventory()
{
    Label2->setText(kel::itemHint());
    lbItem->clear();
    Bevel->hide();
    accept();
}

void InventoryWindow::showHeldItems()
{
    for (int k = 1; k <= kel::kItemCount; ++k)
        Item[k]->setVisible(m_session.held(k));
}

void InventoryWindow::backgroundHover()
{
    Label2->setText(kel::itemHint());
    lbItem->clear();
    if (!m_session.anyHeld())
        lbItem->setText(kel::noItemsText());
}

void InventoryWindow::showRefusal(int k) { Label2->setText(kel::itemRefusal(k)); }

void InventoryWindow::reject()
{
    // Only "Отмена" and a used item close the inventory.
}
