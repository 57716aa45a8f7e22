#pragma once
// The inventory: five fixed items, shown while held; the only place to use one.
#include "present/Controls.h"

#include <QAction>
#include <QDialog>

namespace kel {
class KeyedImage;
}

class TfrmItems : public QDialog {
    Q_OBJECT
public:
    explicit TfrmItems(QWidget* parent = nullptr);

    kel::KeyedImage* ImFon = nullptr;
    QLabel* Label2 = nullptr;          // hint and refusal messages
    QLabel* Label1 = nullptr;          // "Использовать предмет:"
    QLabel* lbItem = nullptr;          // name of the item under the pointer
    kel::KeyedImage* Item[6] = {};     // Item[1] … Item[5]; an item is held while its image is not hidden
    kel::KLabel* lbClose = nullptr;    // "Отмена"
    kel::Bevel* Bevel = nullptr;
    QAction* Close1 = nullptr;

    bool held(int k) const;            // Item[k] is not hidden (true while the window is closed too)
    void grant(int k);                 // makes Item[k] visible; other k do nothing
    bool anyHeld() const;

    // A click on Item[k]: the scene's accepted item moves the story on, any other is refused.
    void useItem(int k);
    // The pointer over the background: the hint comes back.
    void backgroundHover();

    static QString hintText();
    static QString noItemsText();
    static QString itemName(int k);
    static QString refusalText(int k);

    void reject() override;            // Escape and the like close nothing

protected:
    void showEvent(QShowEvent* e) override;   // centred at the first showing only
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_placed = false;
};

extern TfrmItems* frmItems;
