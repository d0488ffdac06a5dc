// The Players dialog and the dialog that asks one player's name and picture.
#include "windows/PlayersDialog.h"

#include "toolkit/CharacterLimit.h"
#include "toolkit/Forms.h"
#include "toolkit/MessageDlg.h"
#include "view/BoardPictures.h"
#include "windows/AskName.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

#include <utility>

namespace tandoro {
namespace {

// Lets a grown-up edit the roster of players kept in a file. A handler takes the selected player,
// except when adding, asks through the one TdlgPlayer or a message box where there is a question,
// runs a single store operation and hands its PlayerChange to Changed. Changed reports a failure,
// brings the caller's player in play up to date and refills the list through ShowRoster, which
// ends in EnableControls. List rows and m_roster.Players share one order, so a row number is an
// index into the roster.
constexpr int PictureButtonSide = 44;

QIcon PictureIcon(const BoardPictures& pictures, int picture)
{
    return QIcon(QPixmap::fromImage(pictures.Pictures[static_cast<std::size_t>(picture)].image()));
}

QPushButton* Button(QWidget* parent, const QRect& geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // QDialog makes its push buttons auto-default, so Enter could press one nobody chose. With
    // that off, Enter goes to a button set as default, as btnOK is in TdlgPlayer; TdlgPlayers sets
    // none.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TdlgPlayer::TdlgPlayer(const BoardPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setFixedSize(260, 368);
    setFont(ArialFont(13));
    UseGamePalette(*this);
    m_nameCaption = new QLabel(tr("Name:"), this);
    m_nameCaption->setGeometry(8, 8, 244, 16);
    edName = new QLineEdit(this);
    edName->setGeometry(8, 26, 244, 24);
    // As long as a name the best-score prompt takes, counted as the name prompt counts it.
    edName->setValidator(new CharacterLimit(TdlgAskName::MaxNameLength, edName));
    m_nameCaption->setBuddy(edName);
    m_pictureCaption = new QLabel(tr("Picture:"), this);
    m_pictureCaption->setGeometry(8, 58, 244, 16);
    for (int picture = 0; picture <= MaxPlayerPicture; ++picture) {
        // Picture 7 goes to column 7 / 5 = 1 and row 7 % 5 = 2, at x = 8 + 49 = 57 and y = 76 + 98
        // = 174. Picture 24, the last, ends at y = 316, 10 pixels above the buttons at 326.
        auto* button = new QToolButton(this);
        // Column by column, as the setup dialog's grid shows the items.
        button->setGeometry(8 + (picture / 5) * (PictureButtonSide + 5),
                            76 + (picture % 5) * (PictureButtonSide + 5), PictureButtonSide,
                            PictureButtonSide);
        button->setIcon(PictureIcon(pictures, picture));
        button->setIconSize(QSize(32, 32));
        button->setCheckable(true);
        button->setAutoExclusive(true);
        //: A picture's name for a screen reader: its number, 1 to 25
        button->setAccessibleName(tr("Picture %1").arg(picture + 1));
        // The clicked signal follows a click, not setChecked, so ChoosePicture can check the
        // button without being called again.
        connect(button, &QToolButton::clicked, this, [this, picture] { ChoosePicture(picture); });
        btnPictures[static_cast<std::size_t>(picture)] = button;
    }
    btnOK = Button(this, QRect(8, 326, 118, 34), tr("OK"));
    btnOK->setDefault(true);
    btnCancel = Button(this, QRect(134, 326, 118, 34), tr("Cancel"));
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Keeps m_picture and the checked button in step; Ask answers from m_picture, not from the
// buttons. The number must be in range already.
void TdlgPlayer::ChoosePicture(int picture)
{
    m_picture = picture;
    btnPictures[static_cast<std::size_t>(picture)]->setChecked(true);
}

// Sets the whole form anew, as one dialog serves every question, then runs it modally. The part
// not asked for is disabled, so it comes back in the answer as it was shown.
std::optional<TdlgPlayer::Answer> TdlgPlayer::Ask(Asking asking, const QString& title,
                                                  const std::string& name, int picture)
{
    setWindowTitle(title);
    edName->setText(QString::fromStdString(name));
    edName->selectAll();
    // A picture outside the range would index past btnPictures: 30 becomes 24 and -1 becomes 0.
    ChoosePicture(std::clamp(picture, 0, MaxPlayerPicture));
    const bool askName = asking != Asking::Picture;
    const bool askPicture = asking != Asking::Name;
    m_nameCaption->setEnabled(askName);
    edName->setEnabled(askName);
    m_pictureCaption->setEnabled(askPicture);
    for (QToolButton* button : btnPictures)
        button->setEnabled(askPicture);
    if (askName)
        edName->setFocus();
    else
        btnPictures[static_cast<std::size_t>(m_picture)]->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return Answer{edName->text().toStdString(), m_picture};
}

TdlgPlayers::TdlgPlayers(const BoardPictures& pictures, std::filesystem::path file, MachineFile machine,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pictures(pictures),
      m_file(std::move(file)),
      m_machine(std::move(machine))
{
    setWindowTitle(tr("Players"));
    setFixedSize(420, 330);
    setFont(ArialFont(13));
    UseGamePalette(*this);
    lstPlayers = new QListWidget(this);
    lstPlayers->setGeometry(8, 8, 250, 314);
    lstPlayers->setIconSize(QSize(32, 32));
    lstPlayers->setAccessibleName(tr("Players"));
    btnAdd = Button(this, QRect(266, 8, 146, 34), tr("Add..."));
    btnRename = Button(this, QRect(266, 48, 146, 34), tr("Rename..."));
    btnPicture = Button(this, QRect(266, 88, 146, 34), tr("Picture..."));
    btnRemove = Button(this, QRect(266, 128, 146, 34), tr("Remove"));
    btnMoveUp = Button(this, QRect(266, 176, 146, 34), tr("Move up"));
    btnMoveDown = Button(this, QRect(266, 216, 146, 34), tr("Move down"));
    // Translated in the setup dialog's context, so that the sentence shares that dialog's
    // translation.
    lblFixed = new QLabel(QCoreApplication::translate("tandoro::TdlgSetup", "Set for this computer"), this);
    lblFixed->setGeometry(266, 256, 146, 24);
    lblFixed->setWordWrap(true);
    btnClose = Button(this, QRect(266, 288, 146, 34), tr("Close"));
    connect(btnAdd, &QPushButton::clicked, this, &TdlgPlayers::btnAddClick);
    connect(btnRename, &QPushButton::clicked, this, &TdlgPlayers::btnRenameClick);
    connect(btnPicture, &QPushButton::clicked, this, &TdlgPlayers::btnPictureClick);
    connect(btnRemove, &QPushButton::clicked, this, &TdlgPlayers::btnRemoveClick);
    connect(btnMoveUp, &QPushButton::clicked, this, [this] { MoveClick(-1); });
    connect(btnMoveDown, &QPushButton::clicked, this, [this] { MoveClick(+1); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstPlayers, &QListWidget::currentRowChanged, this, [this] { EnableControls(); });
    m_ask = new TdlgPlayer(pictures, this);
}

// Keeps the address of the caller's optional while the dialog runs, so that Changed can write to
// it. The caller's variable must live until Edit returns; afterwards the handlers find null.
void TdlgPlayers::Edit(std::optional<PlayerId>& playing)
{
    m_playing = &playing;
    ShowRoster(ReadPlayers(m_file, m_machine), 0);
    for (const std::string& problem : m_roster.Problems)
        MessageDlg(QString::fromStdString(problem), mtInformation, mbOK);
    exec();
    m_playing = nullptr;
}

void TdlgPlayers::ShowRoster(const PlayerRoster& roster, int selectNumber)
{
    // The roster is replaced before the list is touched, as a change of the current row runs
    // EnableControls, which reads m_roster.
    m_roster = roster;
    lstPlayers->clear();
    // The first row is the fallback when no player has selectNumber; -1 selects nothing in an
    // empty list.
    int selected = m_roster.Players.empty() ? -1 : 0;
    for (const Player& player : m_roster.Players) {
        auto* item = new QListWidgetItem(PictureIcon(m_pictures, player.Picture),
                                         QString::fromStdString(player.Name), lstPlayers);
        if (player.Number == selectNumber)
            selected = lstPlayers->row(item);
    }
    lstPlayers->setCurrentRow(selected);
    // Called outright because an unchanged current row sends no signal, for example -1 staying -1
    // in an empty list, and the buttons must still follow whether the roster is fixed.
    EnableControls();
}

// The pointer leads into m_roster and holds only until ShowRoster replaces it, so a handler must
// not use it after Changed.
const Player* TdlgPlayers::Selected() const
{
    const int row = lstPlayers->currentRow();
    if (row < 0 || row >= static_cast<int>(m_roster.Players.size()))
        return nullptr;
    return &m_roster.Players[static_cast<std::size_t>(row)];
}

void TdlgPlayers::EnableControls()
{
    const bool open = !m_roster.Fixed();
    const int row = lstPlayers->currentRow();
    const bool chosen = Selected() != nullptr;
    btnAdd->setEnabled(open);
    btnRename->setEnabled(open && chosen);
    btnPicture->setEnabled(open && chosen);
    btnRemove->setEnabled(open && chosen);
    // The ends cannot move further: of three players, row 0 has no Move up, and row 2 no Move
    // down, since 2 + 1 is not less than 3.
    btnMoveUp->setEnabled(open && chosen && row > 0);
    btnMoveDown->setEnabled(open && chosen && row + 1 < static_cast<int>(m_roster.Players.size()));
    lblFixed->setVisible(!open);
    lstPlayers->setToolTip(open ? QString() : lblFixed->text());
}

void TdlgPlayers::Changed(const PlayerChange& change, const std::optional<PlayerId>& renamedFrom)
{
    // A failure does not end the method: the roster that came with the change is shown all the
    // same, so the list follows the store and not the attempt.
    if (!change.Saved.Ok)
        MessageDlg(QString::fromStdString(change.Saved.Message), mtError, mbOK);
    if (m_playing != nullptr && m_playing->has_value()) {
        // After a saved rename the old id carries the old name, so the player is found by the
        // number in the change. A failed rename takes the other branch and is looked up by the old
        // id.
        if (renamedFrom && change.Saved.Ok && **m_playing == *renamedFrom) {
            const Player* renamed = nullptr;
            for (const Player& player : change.Roster.Players) {
                if (player.Number == change.Number)
                    renamed = &player;
            }
            *m_playing = renamed != nullptr ? std::optional<PlayerId>(renamed->Id()) : std::nullopt;
        } else {
            // The id is taken anew from the roster, as a move may have changed it; a player no
            // longer found leaves none in play.
            const Player* still = change.Roster.Find(**m_playing);
            *m_playing = still != nullptr ? std::optional<PlayerId>(still->Id()) : std::nullopt;
        }
    }
    ShowRoster(change.Roster, change.Number);
}

void TdlgPlayers::btnAddClick()
{
    const std::optional<TdlgPlayer::Answer> answer =
        m_ask->Ask(TdlgPlayer::Asking::NameAndPicture, tr("New player"), {}, 0);
    if (answer)
        Changed(AddPlayer(m_file, m_machine, answer->Name, answer->Picture));
}

void TdlgPlayers::btnRenameClick()
{
    const Player* player = Selected();
    if (player == nullptr)
        return;
    const PlayerId id = player->Id();
    const std::optional<TdlgPlayer::Answer> answer =
        m_ask->Ask(TdlgPlayer::Asking::Name, tr("Rename"), player->Name, player->Picture);
    // An unchanged name writes nothing. The id from before the rename tells Changed whether this
    // is the player in play.
    if (answer && answer->Name != id.Name)
        Changed(RenamePlayer(m_file, m_machine, id, answer->Name), id);
}

void TdlgPlayers::btnPictureClick()
{
    const Player* player = Selected();
    if (player == nullptr)
        return;
    const PlayerId id = player->Id();
    const std::optional<TdlgPlayer::Answer> answer =
        m_ask->Ask(TdlgPlayer::Asking::Picture, tr("Picture"), player->Name, player->Picture);
    if (answer && answer->Picture != player->Picture)
        Changed(SetPlayerPicture(m_file, m_machine, id, answer->Picture));
}

void TdlgPlayers::btnRemoveClick()
{
    const Player* player = Selected();
    if (player == nullptr)
        return;
    const PlayerId id = player->Id();
    //: %1 is the player's name
    const QString question = tr("Remove %1 from the players? Their own best scores go with them.")
                                 .arg(QString::fromStdString(id.Name));
    if (MessageDlg(question, mtConfirmation, mbYes | mbNo) == mrYes)
        Changed(RemovePlayer(m_file, m_machine, id));
}

// by is -1 for one place up and +1 for one place down. EnableControls keeps the buttons from going
// past the ends; nothing here checks it.
void TdlgPlayers::MoveClick(int by)
{
    const Player* player = Selected();
    if (player == nullptr)
        return;
    const PlayerId id = player->Id();
    PlayerChange change = MovePlayer(m_file, m_machine, id, by);
    // The moved player stays selected, under the number they moved to.
    if (const Player* moved = change.Roster.Find(id.Name))
        change.Number = moved->Number;
    Changed(change);
}

}  // namespace tandoro
