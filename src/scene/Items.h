#pragma once
// The inventory: five fixed items, each shown while the session holds it; the
// only place to use one.
#include "present/Borderless.h"
#include "present/Controls.h"

#include <QAction>
#include <QDialog>

namespace kel {
class KeyedImage;
class Session;
}

class TfrmItems : public kel::Borderless<QDialog> {
    Q_OBJECT
public:
    explicit TfrmItems(kel::Session& session, QWidget* parent = nullptr);

    kel::KeyedImage* ImFon = nullptr;
    QLabel* Label2 = nullptr;          // hint and refusal messages
    QLabel* Label1 = nullptr;          // "Использовать предмет:"
    QLabel* lbItem = nullptr;          // name of the item under the pointer
    kel::KeyedImage* Item[6] = {};     // Item[1] … Item[5]; shown while the session holds the item
    kel::KLabel* lbClose = nullptr;    // "Отмена"
    kel::Bevel* Bevel = nullptr;
    QAction* Close1 = nullptr;

    // Shows the pictures of the items the session holds.
    void showHeldItems();
    // A click on Item[k]: the scene's accepted item moves the story on, any other is refused.
    void useItem(int k);
    // The pointer over the background: the hint comes back.
    void backgroundHover();

    void reject() override;            // Escape and the like close nothing

signals:
    // An accepted item made its target the session's scene: the scene changes.
    void sceneChosen();

private:
    kel::Session& m_session;
};
