#pragma once
// The inventory: five fixed items, each shown while the session holds it; the
// only place to use one.
#include "present/Borderless.h"
#include "present/Controls.h"

#include <QDialog>

namespace kel {
class KeyedImage;
class Session;
}

class InventoryWindow : public kel::Borderless<QDialog> {
    Q_OBJECT
public:
    explicit InventoryWindow(kel::Session& session, QWidget* parent = nullptr);

    kel::KeyedImage* ImFon = nullptr;
    QLabel* Label2 = nullptr;          // hint and refusal messages
    QLabel* Label1 = nullptr;          // "Использовать предмет:"
    QLabel* lbItem = nullptr;          // name of the item under the pointer
    kel::KeyedImage* Item[6] = {};     // Item[1] … Item[5]; shown while the session holds the item
    kel::KLabel* lbClose = nullptr;    // "Отмена"
    kel::Bevel* Bevel = nullptr;

    // Shows the pictures of the items the session holds.
    void showHeldItems();
    // Item k was refused: the hint line says why.
    void showRefusal(int k);
    // "Отмена", or an accepted item once its scene shows: the hint comes back,
    // the name line empties, the inventory closes.
    void closeInventory();
    // The pointer over the background: the hint comes back.
    void backgroundHover();

    void reject() override;            // Escape and the like close nothing

signals:
    // Item k was clicked (1 … 5); whether the scene takes it is the owner's.
    void itemChosen(int k);

private:
    kel::Session& m_session;
};
