#pragma once
// Help and credits: a sheet crawling upwards while the credits music plays.
#include "present/Borderless.h"
#include "present/Controls.h"

#include <QDialog>

class QPlainTextEdit;
namespace kel {
class Player;
class Session;
}

class HelpWindow : public kel::Borderless<QDialog> {
    Q_OBJECT
public:
    // The credits music plays through `player` when the session's sound is on.
    HelpWindow(kel::Session& session, kel::Player* player, QWidget* parent = nullptr);

    QWidget* Panel1 = nullptr;
    kel::KLabel* Label1 = nullptr;   // "Ok"
    QWidget* Panel2 = nullptr;       // viewport 457 x 377
    QWidget* Panel3 = nullptr;       // the crawling sheet 457 x 1337
    kel::KLabel* Label6 = nullptr;   // contact mail
    QLabel* lbLink1 = nullptr;
    kel::KLabel* lbLink2 = nullptr;  // web address
    QPlainTextEdit* Memo = nullptr;
    QLabel* Label11 = nullptr;       // "У Д А Ч И !"
    kel::KTimer* Timer = nullptr;    // 100 ms crawl

    void crawlTick();                // one step of the crawl; closes the window at its end
    // The crawl starts and the window is shown modally until it closes.
    void showCredits();
    // The download links, shown when the settings ask for them.
    void showLinks(bool show);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void closing();                  // every closing: music and crawl stop
    kel::Session& m_session;
    kel::Player* m_player;
};
