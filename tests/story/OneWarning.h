#pragma once
// The shape of every warning case: the game folder gives exactly one warning,
// it starts as expected, and the check's verdict still stands.
#include "Story.h"
#include "Warnings.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <string>

inline void expectOneWarning(const std::string& game, const char* what, const char* expected)
{
    const QStringList warnings = kel::story::storyWarnings(game);
    ASSERT_EQ(warnings.size(), 1) << what << ":\n" << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings[0].startsWith(QString::fromUtf8(expected))) << warnings[0].toStdString();
    const QStringList problems = kel::story::checkGame(game);
    EXPECT_TRUE(problems.isEmpty()) << what << ": " << problems.join(u'\n').toStdString();
}
