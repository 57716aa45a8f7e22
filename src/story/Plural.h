#pragma once
// A count with its noun in the right form: "1 warning", "2 warnings";
// "1 предупреждение", "2 предупреждения", "5 предупреждений".
#include <QString>

namespace kel::story {

// English: `one` for 1, `other` for every other count (0 included).
QString countOf(long long n, const QString& one, const QString& other);

// Russian: `one` for 1, 21, 101 (not 11, 111); `few` for 2-4, 22-24 (not
// 12-14); `many` for 0, 5-20, 25-30, ...
QString countOfRu(long long n, const QString& one, const QString& few, const QString& many);

} // namespace kel::story
