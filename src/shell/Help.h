#pragma once
// Help and credits: a sheet crawling upwards while the credits music plays.
#include "present/Controls.h"

#include <QDialog>

class QPlainTextEdit;

class TfrmHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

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

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void closing();                  // every closing: music and crawl stop
    bool m_placed = false;
};

extern TfrmHelp* frmHelp;
