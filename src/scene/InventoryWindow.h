#pragma once
// The inventory: five fixed items, each shown while the player holds it; the
// only place to use one. It shows what the owner tells it (the held items, a
// refusal) and reports a click on an item as itemChosen; whether the scene takes
// the item is the owner's.
//
// Widgets carry object names that say what each control is ("background",
// "hint", "title", "itemName", "item1" … "item5", "cancel", "cancelFrame"),
// for the accessibility tree and the tests.
#include "present/Borderless.h"

#include <QDialog>
#include <array>
#include <vector>

class QLabel;

namespace kel {

class Bevel;
class KLabel;
class KeyedImage;

class InventoryWindow : public Borderless<QDialog> {
    Q_OBJECT
public:
    explicit InventoryWindow(QWidget* parent = nullptr);

    // Shows the pictures of the items held: items 1 … 5 at 0 … 4.
    void showHeldItems(const std::array<bool, 5>& held);
    // Item k was refused: the hint line says why, and so is a reader told.
    void showRefusal(int k);
    // "Отмена", or an accepted item once its scene shows: the hint comes back,
    // the name line empties, the inventory closes.
    void closeInventory();

    void reject() override;            // Escape and the like close nothing

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

signals:
    // Item k was clicked (1 … 5); whether the scene takes it is the owner's.
    void itemChosen(int k);

protected:
    // 1 ... 5 use item 1 ... 5 when it is held; Escape is "Отмена"; Enter and
    // Space take the item (or "Отмена") the keys reached.
    void keyPressEvent(QKeyEvent* e) override;
    // Tab, Shift+Tab and the arrows move among the held items and "Отмена"; a
    // reader names each (the item with its key).
    bool focusNextPrevChild(bool next) override;
    // With keys or a reader in use the focus starts on the first held item
    // (else on "Отмена"), and a reader hears that nothing is held.
    void showEvent(QShowEvent* e) override;

private:
    std::vector<QWidget*> ring() const;
    void focusControl(QWidget* control);
    // The pointer over the background: the hint comes back.
    void backgroundHover();
    bool anyHeld() const;

    KeyedImage* m_background = nullptr;
    QLabel* m_hint = nullptr;              // the hint, or why an item was refused
    QLabel* m_title = nullptr;             // "Использовать предмет:"
    QLabel* m_itemName = nullptr;          // the item under the pointer
    // Items 1 … 5 at 0 … 4; each shown while the session holds the item.
    std::array<KeyedImage*, 5> m_items = {};
    KLabel* m_cancel = nullptr;       // "Отмена"
    Bevel* m_cancelFrame = nullptr;   // shows while the pointer is on "Отмена"
};

} // namespace kel
