#pragma once
// The read-only narrative view of the scene window; what it shows is built by
// present/NarrativeDocument.h.
#include <QColor>
#include <QTextEdit>
#include <functional>
#include <string>

class QTextDocument;

namespace kel {

class NarrativeView : public QTextEdit {
    Q_OBJECT
public:
    explicit NarrativeView(QWidget* parent = nullptr);

    // Fails with the open error, or "Failed to Load Stream" when the file is
    // accepted neither as RTF nor as text.
    void loadFromFile(const std::string& path);
    void loadFromBytes(const std::string& bytes);
    void clearText();
    // The colour of runs that carry none (white; yellow in the final scene).
    void setDefaultColour(const QColor& c);
    QColor defaultColour() const;

private:
    // Builds the narrative into a fresh document and shows that one instead.
    void showBuilt(const std::function<void(QTextDocument&)>& fill);
    void toStart();
};

} // namespace kel
