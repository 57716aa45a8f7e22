#pragma once
// The three-line message box for notices and fatal errors, always shown modally.
#include "present/Controls.h"

#include <QDialog>

class TfrmMessage : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessage(QWidget* parent = nullptr);

    kel::Bevel* Bevel = nullptr;
    QLabel* Msg1 = nullptr;
    QLabel* Msg2 = nullptr;
    QLabel* Msg3 = nullptr;
    kel::KLabel* lbOk = nullptr;

    // Sets a line from the program's own Windows-1251 text or from Unicode text.
    static void setLine(QLabel* line, const QString& text);
    // Shows the box modally and waits for it to close.
    void showModal();

protected:
    void showEvent(QShowEvent* e) override;   // centred at the first showing only
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_placed = false;
};

extern TfrmMessage* frmMessage;
