/*
 * Holds the items' names and the inventory's messages. Item numbers start at 1 and the table at 0,
 * so both lookups check the range before subtracting one.
 */
#include "game/Items.h"

namespace kel {

namespace {
struct ItemText {
    const char16_t* name;
    const char16_t* accusative; // the name as the refusal puts it, where it differs
};

// The row order is the item number: item 5 reads row 4, "Нож".
const ItemText kItems[kItemCount] = {
    {u"Православный Крест", nullptr},
    {u"Колба с жидкостью", u"Колбу с жидкостью"},
    {u"Ключ", nullptr},
    {u"Книга Заклинаний", u"Книгу Заклинаний"},
    {u"Нож", nullptr},
};
} // namespace

QString itemName(int k)
{
    return k >= 1 && k <= kItemCount ? QString::fromUtf16(kItems[k - 1].name) : QString();
}

QString itemRefusal(int k)
{
    if (k < 1 || k > kItemCount)
        return {};
    const ItemText& item = kItems[k - 1];
    // Item 2 uses its second form, "Колбу с жидкостью"; item 3 has none and falls back to "Ключ".
    return QStringLiteral("Не получается использовать %1 в данном месте")
        .arg(QString::fromUtf16(item.accusative ? item.accusative : item.name));
}

QString itemHint() { return QStringLiteral("Чтобы использовать предмет, нужно нажать на него"); }

QString noItemsText() { return QStringLiteral("У Вас пока нет ни одного предмета"); }

} // namespace kel
