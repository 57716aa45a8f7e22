#pragma once
// Help and credits: a sheet crawling upwards while the credits music plays (the
// owner plays it, told by crawlStarted and crawlStopped). The sheet starts
// below the viewport and crawls up a pixel every 100 ms; once its top passes
// -1272 the window closes. "Ok" closes it at any time.
//
// The credits' fixed lines are the heading's quotes, "Автор и разработчик
// программы:", "Написать мне:", "Скачать ещё программ:", "Версия: 1.0" and
// "У Д А Ч И !"; the rest is the game's: the title, the author, the two links,
// and the lines naming the tool, the place and the year. The help text crawls
// by after the credits.
//
// Widgets carry object names that say what each control is ("panel", "ok",
// "viewport", "sheet", the credits' "heading", "authorCaption", "author",
// "mailCaption", "mail", "linksCaption", "webAddress", "tool", "version",
// "place", "year", then "helpText" and "goodLuck"), for the accessibility tree
// and the tests.
#include "present/Borderless.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPlainTextEdit;

namespace kel {

struct GameLook;
class KLabel;

class HelpWindow : public Borderless<QDialog> {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The crawl starts and the window is shown modally until it closes; it is
    // named for what it shows: the credits (after the ending) or the help
    // (from the menu). A reader reads the whole sheet as one text, from its
    // top for the credits, from where the help says how to play for the help;
    // with keys or a reader in use the focus rests on that text.
    void showCredits();
    void showHelp();
    // The download links, shown when the settings ask for them.
    void showLinks(bool show);

    // The game's own help text instead of the built-in one.
    void setHelpText(const QString& text);
    // The game's own credits instead of the built-in ones: its name over them,
    // the author's line, the two links ("mailto:…" and an https: address) and
    // the tool, place and year lines. An empty part leaves its lines out (its
    // place stays empty); the version line stays.
    void setCredits(const GameLook& look);

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

signals:
    // The crawl starts from the sheet's start (each showing, before the sheet
    // is placed) and stops (each closing): the credits music's time.
    void crawlStarted();
    void crawlStopped();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;
    // Escape is "Ok".
    void keyPressEvent(QKeyEvent* e) override;

private:
    void crawlTick();                // one step of the crawl; closes the window at its end
    void closing();                  // every closing: the crawl stops
    void makeReading();              // the sheet's text for a reader, its reading position

    // Where the sheet's top stands in the viewport when the crawl starts.
    static constexpr int kSheetStart = 344;

    QWidget* m_panel = nullptr;          // the framed black panel carrying everything
    KLabel* m_ok = nullptr;         // "Ok"
    QWidget* m_viewport = nullptr;       // 457 x 377, clips the sheet
    QWidget* m_sheet = nullptr;          // 457 x 1337, crawls up through the viewport
    QLabel* m_heading = nullptr;         // the game's name
    QLabel* m_authorCaption = nullptr;   // "Автор и разработчик программы:"
    QLabel* m_author = nullptr;
    QLabel* m_mailCaption = nullptr;     // "Написать мне:"
    QString m_mailLink;                  // what the mail line opens
    QString m_webLink;                   // what the web line opens; empty: never shown
    bool m_linksAsked = false;
    KLabel* m_mail = nullptr;       // the contact mail
    QLabel* m_linksCaption = nullptr;    // "Скачать ещё программ:"
    KLabel* m_webAddress = nullptr; // shown with the caption when links are asked for
    QLabel* m_tool = nullptr;            // what the game is made with
    QLabel* m_place = nullptr;           // where it was made
    QLabel* m_year = nullptr;            // when
    QPlainTextEdit* m_helpText = nullptr;
    QLabel* m_goodLuck = nullptr;        // "У Д А Ч И !"
    QTimer m_crawlTimer;                 // 100 ms
    bool m_openedForHelp = false;        // from the menu's "Помощь"
};

} // namespace kel
