#pragma once
// The message box as the windows that fill it see it: three lines, each set by
// the caller that names it, and a modal showing that returns once it is closed.
#include <QString>

namespace kel {

class NoticeBox {
public:
    virtual ~NoticeBox() = default;
    // line 1 … 3; leading spaces move the text right.
    virtual void setNotice(int line, const QString& text) = 0;
    virtual void showModal() = 0;
};

} // namespace kel
