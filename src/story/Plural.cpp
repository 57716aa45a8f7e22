/*
 * Puts a number before the noun form that English or Russian grammar asks for, working by
 * arithmetic alone on forms the caller supplies.
 */
#include "Plural.h"

namespace kel::story {

QString countOf(long long n, const QString& one, const QString& other)
{
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : other);
}

QString countOfRu(long long n, const QString& one, const QString& few, const QString& many)
{
    const long long a = n < 0 ? -n : n;
    const long long last = a % 10, lastTwo = a % 100;
    // For 112, last is 2 but lastTwo is 12, so `many` is chosen; 122 gives `few`.
    const QString& noun = (last == 1 && lastTwo != 11)                                  ? one
                          : (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) ? few
                                                                                        : many;
    return QStringLiteral("%1 %2").arg(n).arg(noun);
}

} // namespace kel::story
