// The name prompt shown to a player who has just made a new best score.
#pragma once

#include <QDialog>

#include <string>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tandoro {

// Each showing starts with an empty name box that has the focus. OK, Enter and the close box
// all close it; Escape does not, as there is no Cancel.
class TdlgAskName : public QDialog {
    Q_OBJECT

public:
    static constexpr int MaxNameLength = 30;  // characters as the player sees them

    explicit TdlgAskName(QWidget* parent = nullptr);

    QFrame* bvlPrompt = nullptr;
    QLabel* lblBestMessage = nullptr;
    QLabel* lblEnterName = nullptr;
    QLineEdit* edName = nullptr;
    QPushButton* btnOK = nullptr;  // OK

    // Shows the prompt modally and returns what edName holds once it has closed, however it
    // was closed: at most MaxNameLength characters, possibly empty, as EnteredName cleans it
    // (valid UTF-8, control characters as spaces). A name source for
    // BestScoreTable::RecordBestScore.
    std::string AskPlayerName();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
};

}  // namespace tandoro
