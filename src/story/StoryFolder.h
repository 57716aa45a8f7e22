#pragma once
// A folder named on the command line: a story folder (story.txt and media/) or
// a game folder (Scripts/ and Data/). A story folder is looked at through a game
// folder built from it in a temporary folder, its own files left untouched, and
// what is found there is told in the story's terms: story.txt's lines, the
// actions numbered as the author numbers them, the media files by their names.
#include "Story.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace kel::story {

enum class FolderKind { Story, Game };
// Fails with a plain message when `dir` is neither kind, or no folder at all.
FolderKind folderKind(const std::string& dir);

class StoryFolder {
public:
    // Builds the story into a temporary folder; fails as the build does.
    explicit StoryFolder(const std::string& dir);
    const std::string& gameDir() const { return m_game; }
    const StorySource& source() const { return m_source; }
    // A finding about the built game folder ("Scripts/3-1.scrp: what") in the
    // story's terms ("<dir>/story.txt:12: scene 3: what"). Findings about no
    // file of the story stay as they are.
    QString inSourceTerms(const QString& finding) const;
    // The game folder as loaded, with the titles as the story gives them.
    Game load() const;

private:
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::string m_game;
    QString m_sourceName;
    StorySource m_source;
};

} // namespace kel::story
