// The Family pictures dialog: which picture set the game shows, and a family's own sets made in
// the game (pictures added from files, their words typed, their sentences recorded).
#pragma once

#include "rules/PictureSet.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tandoro {

class SoundRecorder;

// Makes a recorder for the dialog, the caller owning it, or null when recording is not possible;
// the shell sets it to the sound module's.
using RecorderFactory = std::function<SoundRecorder*()>;
void SetRecorderFactory(RecorderFactory factory);

// For grown-ups, from the setup dialog. The choice of set is part of the setup dialog's working
// copy (Edit gives it back; Setup OK saves it); what the dialog does to a set's folder is done at
// once. It writes only into a set of the family's own folder (FamilySetsFolder), never a school's,
// and nowhere else.
class TdlgFamilyPictures : public QDialog {
    Q_OBJECT

public:
    explicit TdlgFamilyPictures(QWidget* parent = nullptr);
    ~TdlgFamilyPictures() override;

    // Shows the dialog modally on the set chosen (empty for the game's own) and gives back the
    // set chosen when it closes. fixed: the computer sets it, so the choice is shown, not changed.
    std::string Edit(const std::string& chosen, bool fixed);

    // Lists the sets there are with this one chosen, as each showing does.
    void LoadSets(const std::string& chosen);
    // The set chosen now; empty for the game's own pictures.
    std::string chosen() const;
    // The folder of the chosen set, if the family's own (and so one the dialog changes).
    std::optional<std::filesystem::path> familyFolder() const;
    // The picture chosen in the list, if any.
    const SetPicture* currentPicture() const;

    // Copies the picture file into the chosen set, scaled to at most MaxShownSide, as PNG with
    // none of the file's metadata, with word as its word file. Returns what went wrong, empty
    // when it was added.
    QString AddPicture(const QString& file, const QString& word);
    // Makes a new set of the family's and chooses it; what went wrong, empty when made.
    QString NewSet(const QString& name);

    QComboBox* cbSet = nullptr;
    QPushButton* btnNewSet = nullptr;
    QListWidget* lstPictures = nullptr;
    QLineEdit* edtWord = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnRecord = nullptr;
    QProgressBar* pbLevel = nullptr;
    QPushButton* btnPlay = nullptr;
    QPushButton* btnKeep = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnClose = nullptr;

    // The longest a sentence is recorded, in milliseconds.
    static constexpr int MaxRecordingMs = 5000;

    // The take recorded and not yet kept, in the set's folder; empty for none.
    const std::filesystem::path& take() const { return m_take; }
    SoundRecorder* recorder() const { return m_recorder.get(); }

private:
    void BuildComponents();
    void ShowSet();
    void ShowPicture();
    void btnNewSetClick();
    void btnAddClick();
    void btnRemoveClick();
    void edtWordEdited();
    void btnRecordClick();
    void btnPlayClick();
    void btnKeepClick();
    void RecordingEnded(bool written);
    void DropTake();
    void Say(const QString& text);

    PictureSetContent m_set;
    std::filesystem::path m_take;
    std::unique_ptr<SoundRecorder> m_recorder;
    QTimer* m_meter = nullptr;
    bool m_fixed = false;
};

}  // namespace tandoro
