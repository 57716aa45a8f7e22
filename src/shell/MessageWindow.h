#pragma once
// The three-line message box for notices and fatal errors, always shown modally.
#include "present/Borderless.h"
#include "present/Controls.h"
#include "present/NoticeBox.h"

#include <QDialog>

class MessageWindow : public kel::Borderless<QDialog>, public kel::NoticeBox {
    Q_OBJECT
public:
    explicit MessageWindow(QWidget* parent = nullptr);

    kel::Bevel* Bevel = nullptr;
    QLabel* Msg1 = nullptr;
    QLabel* Msg2 = nullptr;
    QLabel* Msg3 = nullptr;
    kel::KLabel* lbOk = nullptr;

    // Sets a line from the program's own Windows-1251 text or from Unicode text.
    static void setLine(QLabel* line, const QString& text);
    void setNotice(int line, const QString& text) override;
    // Shows the box modally and waits for it to close. The window manager's
    // close ends the showing but leaves the lines as they are.
    void showModal() override;
};
