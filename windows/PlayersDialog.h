// The grown-ups' Players dialog: adding, renaming, picturing, removing and ordering the children.
#pragma once

#include "store/MachineFile.h"
#include "store/Players.h"

#include <QDialog>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace tandoro {

struct BoardPictures;

// A player's name and picture, asked for one player: a name field (any script, emoji, kept
// whole) and the game's 25 pictures as buttons of which one is chosen.
class TdlgPlayer : public QDialog {
    Q_OBJECT

public:
    enum class Asking { NameAndPicture, Name, Picture };
    TdlgPlayer(const BoardPictures& pictures, QWidget* parent = nullptr);

    // Shows the dialog modally; OK gives the name and picture shown, Cancel nothing.
    struct Answer {
        std::string Name;
        int Picture = 0;
    };
    std::optional<Answer> Ask(Asking asking, const QString& title, const std::string& name, int picture);

    QLineEdit* edName = nullptr;
    std::array<QToolButton*, 25> btnPictures{};
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ChoosePicture(int picture);
    QLabel* m_nameCaption = nullptr;
    QLabel* m_pictureCaption = nullptr;
    int m_picture = 0;
};

// Every change is one operation of the store's, saved at once, not at the setup dialog's OK;
// what failed is said in a box, and the list shows the file's roster after each. A roster the
// computer fixes is shown, every control that changes it disabled, with the hint "Set for this
// computer". Remove asks first.
class TdlgPlayers : public QDialog {
    Q_OBJECT

public:
    // The pictures must outlive the dialog.
    TdlgPlayers(const BoardPictures& pictures, std::filesystem::path file, MachineFile machine,
                QWidget* parent = nullptr);

    // Shows the dialog modally. playing is the player of the game in play, if any: after the
    // dialog it is that child still, wherever a move took them or whatever a rename named them,
    // or none when the child was removed.
    void Edit(std::optional<PlayerId>& playing);
    const PlayerRoster& roster() const { return m_roster; }

    QListWidget* lstPlayers = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRename = nullptr;
    QPushButton* btnPicture = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnMoveUp = nullptr;
    QPushButton* btnMoveDown = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblFixed = nullptr;

    // Each control's handler, as a click runs it.
    void btnAddClick();
    void btnRenameClick();
    void btnPictureClick();
    void btnRemoveClick();
    void MoveClick(int by);

    // The dialog that Add, Rename and Picture ask with.
    TdlgPlayer& playerDialog() { return *m_ask; }

private:
    void ShowRoster(const PlayerRoster& roster, int selectNumber);
    // The selected player, if any.
    const Player* Selected() const;
    // After a change: its outcome said, the list and the game's player brought up to date.
    void Changed(const PlayerChange& change, const std::optional<PlayerId>& renamedFrom = std::nullopt);
    void EnableControls();

    const BoardPictures& m_pictures;
    std::filesystem::path m_file;
    MachineFile m_machine;
    PlayerRoster m_roster;
    std::optional<PlayerId>* m_playing = nullptr;
    TdlgPlayer* m_ask = nullptr;
};

}  // namespace tandoro
