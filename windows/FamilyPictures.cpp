// The Family pictures dialog's controls, and what it does to a family's set.
#include "windows/FamilyPictures.h"

#include "rules/SoundRecorder.h"
#include "toolkit/Forms.h"
#include "toolkit/MessageDlg.h"
#include "view/SetPictures.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>

#include <system_error>

namespace tandoro {

namespace {

namespace fs = std::filesystem;

// Holds the one factory of the program. It is made empty at the first call and handed out by
// reference, so SetRecorderFactory assigns to the same object that MakeSoundRecorder calls.
RecorderFactory& Factory()
{
    static RecorderFactory factory;
    return factory;
}

// Null both when no factory has been set and when the factory itself gives null, so callers have
// one case to test. The caller owns the result; both callers hand it straight to m_recorder.
SoundRecorder* MakeSoundRecorder()
{
    return Factory() ? Factory()() : nullptr;
}

// The level meter's refresh, in milliseconds.
constexpr int MeterMs = 50;

QPushButton* MakeButton(QWidget* parent, const QRect& geometry, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    // Qt makes a dialog's push buttons auto-default, so Enter could press whichever has the focus.
    // Switched off here, Enter goes to Close, the one button made the default.
    button->setAutoDefault(false);
    return button;
}

// A file name of the family's own from what a picture's file was called: letters, digits, '-'
// and '_' kept, anything else (a '/', a '.', a space) made '_', never the name of one of the
// game's own phrases, never empty.
QString PictureName(const QString& stem)
{
    // Works on the first 60 characters. "my.cat 1" becomes "my_cat_1"; "(cat)" becomes "_cat_"
    // and, because it starts with '_', "picture_cat_"; an empty stem becomes "picture".
    QString name;
    for (const QChar c : stem.left(60))
        name += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
    if (name.isEmpty() || name.startsWith(QLatin1Char('_')))
        name.prepend(QStringLiteral("picture"));
    // A name equal to one of these gets a suffix: "all-found" becomes "all-found-picture".
    for (const char* phrase : {"all-found", "new-best", "play-again"}) {
        if (name == QLatin1String(phrase))
            name += QStringLiteral("-picture");
    }
    return name;
}

// Whether name is taken in the folder, whatever the extension, since a picture's word file and
// recordings share its stem. With name "cat", both "cat.txt" and "cat_de.wav" count as taken, but
// "cat-2.png" does not.
bool AnyFileNamed(const fs::path& folder, const QString& name)
{
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const QString stem = QString::fromStdString(it->path().stem().string());
        if (stem == name || stem.startsWith(name + QLatin1Char('_')))
            return true;
    }
    return false;
}

// The word file's text with word as its word, every language's line kept.
QByteArray WordFileText(const fs::path& file, const QString& word)
{
    // The word always becomes the first line. simplified() turns line breaks and runs of spaces
    // into single spaces, so the word cannot spread over several lines.
    QByteArray text = word.simplified().toUtf8() + '\n';
    QFile old(QString::fromStdString(file.string()));
    // A file that is not there, or the empty path AddPicture passes, cannot be opened, and the
    // text is then the word line alone.
    if (old.size() <= static_cast<qint64>(MaxWordFileBytes) && old.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : old.readAll().split('\n')) {
            // A language's line has its '=' after two to six characters: "de=Maus" has it at 2,
            // "pt-BR=rato" at 5. A line without '=' gives -1 and is left out, which is how the
            // former word goes.
            const qsizetype equals = line.indexOf('=');
            if (equals >= 2 && equals <= 6)
                text += line.trimmed() + '\n';
        }
    }
    return text;
}

// QSaveFile writes to a temporary file that takes the target's place only at commit(), so a failed
// or short write leaves the former file as it was.
bool WriteFile(const fs::path& file, const QByteArray& bytes)
{
    QSaveFile out(QString::fromStdString(file.string()));
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

}  // namespace

// Takes effect at the next MakeSoundRecorder call; a dialog that already holds a recorder keeps
// it.
void SetRecorderFactory(RecorderFactory factory)
{
    Factory() = std::move(factory);
}

TdlgFamilyPictures::TdlgFamilyPictures(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    BuildComponents();
}

// Edit drops the take when it ends; this covers a take left by use of the dialog without Edit, so
// that no hidden file stays in the set's folder.
TdlgFamilyPictures::~TdlgFamilyPictures()
{
    DropTake();
}

// Called once, from the constructor. The controls are children of the dialog, which deletes them.
// The signals are connected last, so setting up the controls runs no handler; the lists stay empty
// until LoadSets.
void TdlgFamilyPictures::BuildComponents()
{
    setWindowTitle(tr("Family pictures"));
    setFixedSize(480, 372);
    setFont(ArialFont(13, false));
    UseGamePalette(*this);

    auto* lblSet = new QLabel(tr("Pictures:"), this);
    lblSet->setGeometry(8, 12, 80, 21);
    cbSet = new QComboBox(this);
    cbSet->setGeometry(90, 8, 250, 29);
    lblSet->setBuddy(cbSet);
    btnNewSet = MakeButton(this, QRect(348, 8, 124, 29), tr("New set..."));

    lstPictures = new QListWidget(this);
    lstPictures->setGeometry(8, 46, 254, 266);
    lstPictures->setIconSize(QSize(48, 48));
    lstPictures->setAccessibleName(tr("Pictures of the set"));

    auto* lblWord = new QLabel(tr("Word:"), this);
    lblWord->setGeometry(272, 46, 200, 21);
    edtWord = new QLineEdit(this);
    edtWord->setGeometry(272, 68, 200, 27);
    edtWord->setMaxLength(60);
    lblWord->setBuddy(edtWord);
    btnAdd = MakeButton(this, QRect(272, 104, 200, 31), tr("Add picture..."));
    btnRemove = MakeButton(this, QRect(272, 141, 200, 31), tr("Remove picture"));
    btnRecord = MakeButton(this, QRect(272, 190, 98, 31), tr("Record"));
    btnPlay = MakeButton(this, QRect(374, 190, 98, 31), tr("Play back"));
    pbLevel = new QProgressBar(this);
    pbLevel->setGeometry(272, 227, 200, 12);
    pbLevel->setRange(0, 100);
    pbLevel->setTextVisible(false);
    pbLevel->setAccessibleName(tr("Sound level"));
    btnKeep = MakeButton(this, QRect(272, 245, 200, 31), tr("Keep the recording"));

    lblStatus = new QLabel(this);
    lblStatus->setGeometry(8, 318, 464, 17);
    lblStatus->setAccessibleName(tr("What happened"));
    btnClose = MakeButton(this, QRect(372, 336, 100, 31), tr("Close"));
    btnClose->setDefault(true);

    // Runs only from the start of a recording to RecordingEnded. Each tick scales the recorder's
    // level to the bar's 0 to 100: 0.5 shows as 50.
    m_meter = new QTimer(this);
    m_meter->setInterval(MeterMs);
    connect(m_meter, &QTimer::timeout, this, [this] {
        if (m_recorder != nullptr)
            pbLevel->setValue(static_cast<int>(m_recorder->TakeLevel() * 100));
    });
    connect(cbSet, &QComboBox::currentIndexChanged, this, [this] { ShowSet(); });
    connect(btnNewSet, &QPushButton::clicked, this, &TdlgFamilyPictures::btnNewSetClick);
    // Not blocked while ShowSet refills the list, so ShowPicture can run in the middle of it;
    // currentPicture then gives null for a row that has no picture.
    connect(lstPictures, &QListWidget::currentRowChanged, this, [this] { ShowPicture(); });
    // Comes on Enter and when the edit loses the focus, so a typed word is saved without a button
    // of its own.
    connect(edtWord, &QLineEdit::editingFinished, this, &TdlgFamilyPictures::edtWordEdited);
    connect(btnAdd, &QPushButton::clicked, this, &TdlgFamilyPictures::btnAddClick);
    connect(btnRemove, &QPushButton::clicked, this, &TdlgFamilyPictures::btnRemoveClick);
    connect(btnRecord, &QPushButton::clicked, this, &TdlgFamilyPictures::btnRecordClick);
    connect(btnPlay, &QPushButton::clicked, this, &TdlgFamilyPictures::btnPlayClick);
    connect(btnKeep, &QPushButton::clicked, this, &TdlgFamilyPictures::btnKeepClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
}

// m_fixed must be set before LoadSets, which reads it to enable the choice. After the dialog
// closes, the recorder is stopped before the take is removed, so it is no longer writing that
// file. A take not kept by then is lost, while the recorder itself stays for the next showing.
std::string TdlgFamilyPictures::Edit(const std::string& chosen, bool fixed)
{
    m_fixed = fixed;
    LoadSets(chosen);
    exec();
    if (m_recorder != nullptr)
        m_recorder->Stop();
    DropTake();
    return fixed ? chosen : this->chosen();
}

// Fills the combo box from the set folders. Each item carries its set's name as data, the game's
// own pictures an empty one, and chosen() reads that back.
void TdlgFamilyPictures::LoadSets(const std::string& chosen)
{
    // Clearing and filling would otherwise report index changes and read sets from disk on the
    // way; ShowSet is called once at the end instead.
    const QSignalBlocker blocker(cbSet);
    cbSet->clear();
    cbSet->addItem(tr("The game's own pictures"), QString());
    for (const std::string& name : PictureSetNames(PictureSetFolders()))
        cbSet->addItem(QString::fromStdString(name), QString::fromStdString(name));
    // A set the settings name that is not there shows as chosen all the same.
    const QString name = QString::fromStdString(chosen);
    if (!name.isEmpty() && cbSet->findData(name) < 0)
        cbSet->addItem(name, name);
    // findData gives -1 for a name not in the list; max turns that into 0, the game's own
    // pictures.
    cbSet->setCurrentIndex(std::max(0, cbSet->findData(name)));
    cbSet->setEnabled(!m_fixed);
    btnNewSet->setEnabled(!m_fixed && !FamilySetsFolder().empty());
    ShowSet();
}

// Reads the item's data, not its text: the first item's text is a translated caption, not a set's
// name.
std::string TdlgFamilyPictures::chosen() const
{
    return cbSet->currentData().toString().toStdString();
}

// Searches the family's folder alone, where ShowSet searches all the set folders. A set found only
// elsewhere is therefore shown but gives nullopt here, and that is what keeps the editing buttons
// and handlers from touching it.
std::optional<std::filesystem::path> TdlgFamilyPictures::familyFolder() const
{
    const std::string name = chosen();
    if (name.empty() || FamilySetsFolder().empty())
        return std::nullopt;
    const std::optional<fs::path> found = FindPictureSet(name, {FamilySetsFolder()});
    return found;
}

// Relies on list row n standing for m_set.Pictures[n]. The pointer goes into m_set, so it must not
// be used after ShowSet, which replaces the contents.
const SetPicture* TdlgFamilyPictures::currentPicture() const
{
    const int row = lstPictures->currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < m_set.Pictures.size()
        ? &m_set.Pictures[static_cast<std::size_t>(row)]
        : nullptr;
}

// Reads the chosen set from disk again and rebuilds the list, dropping any take not kept. Call it
// after a change to the set's files. A set that is not found leaves the list empty.
void TdlgFamilyPictures::ShowSet()
{
    DropTake();
    // Read before clear(), which loses the current row.
    const int row = lstPictures->currentRow();
    lstPictures->clear();
    m_set = {};
    const std::optional<fs::path> folder = FindPictureSet(chosen(), PictureSetFolders());
    if (folder)
        m_set = ReadPictureSet(*folder, PictureExtensions());
    // Each picture gets an item, even one that cannot be read, whose icon is then empty; skipping
    // one would put the rows out of step with m_set.
    for (const SetPicture& picture : m_set.Pictures) {
        const QImage image = ReadBoundedPicture(QString::fromStdString(picture.File.string()), 48);
        auto* item =
            new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::fromStdString(picture.Word));
        lstPictures->addItem(item);
    }
    btnAdd->setEnabled(familyFolder().has_value());
    // Keeps the selection near where it was: with the last of five removed, row 4 becomes min(4,
    // 3) = 3. With no former row the result is -1, and the first picture is chosen below.
    lstPictures->setCurrentRow(std::min(row, lstPictures->count() - 1));
    if (lstPictures->currentRow() < 0 && lstPictures->count() > 0)
        lstPictures->setCurrentRow(0);
    // Needed although row changes call it too: a list that was empty and stays empty reports no
    // change, yet the controls must still be set.
    ShowPicture();
}

void TdlgFamilyPictures::ShowPicture()
{
    const SetPicture* picture = currentPicture();
    const bool ours = picture != nullptr && familyFolder().has_value();
    // Keeps signals the edit gives while it is filled or disabled here from running edtWordEdited,
    // which would write the word file.
    const QSignalBlocker blocker(edtWord);
    edtWord->setText(picture != nullptr ? QString::fromStdString(picture->Word) : QString());
    edtWord->setEnabled(ours);
    btnRemove->setEnabled(ours);
    btnRecord->setEnabled(ours);
    // Playing needs no family folder, as it changes nothing; recording, keeping and removing do.
    btnPlay->setEnabled(picture != nullptr && (!picture->Recording.empty() || !m_take.empty()));
    btnKeep->setEnabled(ours && !m_take.empty());
}

void TdlgFamilyPictures::Say(const QString& text)
{
    lblStatus->setText(text);
}

QString TdlgFamilyPictures::NewSet(const QString& name)
{
    const std::string folderName = name.trimmed().toStdString();
    // Tested before the name is joined to the folder, as a "/" in it would lead to a different
    // folder.
    if (!IsSetName(folderName))
        return tr("A set's name cannot hold \"/\" or start with a dot.");
    const fs::path folder = FamilySetsFolder() / folderName;
    std::error_code error;
    // Makes the family's folder too if it is not there yet. A set folder that already exists is no
    // error: it is simply chosen, with the pictures it has.
    fs::create_directories(folder, error);
    if (error)
        //: %1 is a folder, %2 why it could not be made
        return tr("Could not make the folder \"%1\": %2.")
            .arg(QString::fromStdString(folder.string()), QString::fromStdString(error.message()));
    LoadSets(folderName);
    return {};
}

void TdlgFamilyPictures::btnNewSetClick()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("New set"), tr("The new set's name:"),
                                               QLineEdit::Normal, QString(), &ok);
    if (!ok || name.trimmed().isEmpty())
        return;
    if (const QString problem = NewSet(name); !problem.isEmpty())
        MessageDlg(problem, mtError, mbOK);
}

QString TdlgFamilyPictures::AddPicture(const QString& file, const QString& word)
{
    const std::optional<fs::path> folder = familyFolder();
    if (!folder)
        return tr("Choose or make a set of your own first.");
    // ReadBoundedPicture puts the reason here when it gives a null picture.
    SetNotice::Why why = SetNotice::Why::Unreadable;
    const QImage picture = ReadBoundedPicture(file, MaxShownSide, &why);
    if (picture.isNull())
        //: %1 is the picture file chosen
        return why == SetNotice::Why::TooLarge ? tr("\"%1\" is too large to be added.").arg(file)
                                               : tr("\"%1\" cannot be read as a picture.").arg(file);
    // Drawn afresh, so that nothing of the file but its pixels (no place, no camera, no text)
    // comes along.
    QImage clean(picture.size(), QImage::Format_ARGB32);
    // A new QImage's pixels are undefined, and the transparent parts of the picture would let them
    // show through.
    clean.fill(Qt::transparent);
    QPainter painter(&clean);
    painter.drawImage(0, 0, picture);
    // The painter must let go of the image before it is saved below.
    painter.end();
    const QString base = PictureName(QFileInfo(file).completeBaseName());
    QString name = base;
    // Counts up until the name is free: "cat", then "cat-2", "cat-3".
    for (int n = 2; AnyFileNamed(*folder, name); ++n)
        name = base + QLatin1Char('-') + QString::number(n);
    const fs::path target = *folder / (name + QStringLiteral(".png")).toStdString();
    QSaveFile out(QString::fromStdString(target.string()));
    if (!out.open(QIODevice::WriteOnly) || !clean.save(&out, "PNG") || !out.commit())
        //: %1 is the file the picture was to be copied to, %2 why it could not be
        return tr("Could not save \"%1\": %2.")
            .arg(QString::fromStdString(target.string()), out.errorString());
    // Without a word the file's own name serves, unchanged by PictureName: "my cat.jpg" is stored
    // as "my_cat.png" but shown as "my cat".
    const QString shownWord =
        word.simplified().isEmpty() ? QFileInfo(file).completeBaseName() : word.simplified();
    WriteFile(fs::path(target).replace_extension(".txt"), WordFileText({}, shownWord));
    ShowSet();
    // The last row is only a fallback. The loop then finds the new picture by its path, wherever
    // the reading of the set has placed it.
    lstPictures->setCurrentRow(lstPictures->count() - 1);
    for (int row = 0; row < lstPictures->count(); ++row) {
        if (m_set.Pictures[static_cast<std::size_t>(row)].File == target)
            lstPictures->setCurrentRow(row);
    }
    return {};
}

void TdlgFamilyPictures::btnAddClick()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Add a picture"), QString(),
                                                      tr("Pictures (*.png *.jpg *.jpeg *.svg *.gif *.bmp)"));
    if (file.isEmpty())
        return;
    // Added with no word, so the file's name stands as the word at first; the focus then moves to
    // the edit for the real one to be typed.
    if (const QString problem = AddPicture(file, QString()); !problem.isEmpty())
        MessageDlg(problem, mtError, mbOK);
    else
        edtWord->setFocus();
}

void TdlgFamilyPictures::btnRemoveClick()
{
    const SetPicture* picture = currentPicture();
    const std::optional<fs::path> folder = familyFolder();
    if (picture == nullptr || !folder)
        return;
    //: %1 is the picture's word
    if (MessageDlg(
            tr("Remove \"%1\" and its recordings from the set?").arg(QString::fromStdString(picture->Word)),
            mtConfirmation, mbYes | mbNo)
        != mrYes)
        return;
    // Gathered in full before anything is deleted. A path that does not exist or is listed twice
    // does no harm, as fs::remove does not treat a missing file as an error.
    std::vector<fs::path> files = {picture->File, fs::path(picture->File).replace_extension(".txt")};
    if (!picture->Recording.empty())
        files.push_back(picture->Recording);
    for (const auto& [language, recording] : picture->RecordingsByLanguage)
        files.push_back(recording);
    for (const fs::path& file : files) {
        // Only ever a file of the set's own folder.
        std::error_code error;
        if (file.parent_path() == *folder)
            fs::remove(file, error);
    }
    ShowSet();
}

// Saves the typed word for the current picture. A blank edit is ignored, and the word file keeps
// its former word.
void TdlgFamilyPictures::edtWordEdited()
{
    const SetPicture* picture = currentPicture();
    if (picture == nullptr || !familyFolder() || edtWord->text().simplified().isEmpty())
        return;
    const fs::path words = fs::path(picture->File).replace_extension(".txt");
    if (!WriteFile(words, WordFileText(words, edtWord->text())))
        //: %1 is the word file
        Say(tr("Could not save the word to \"%1\".").arg(QString::fromStdString(words.string())));
    // The word is changed in place in both m_set and the list. ShowSet would do it too, but would
    // also drop a take not yet kept.
    const int row = lstPictures->currentRow();
    m_set.Pictures[static_cast<std::size_t>(row)].Word = edtWord->text().simplified().toStdString();
    lstPictures->item(row)->setText(edtWord->text().simplified());
}

void TdlgFamilyPictures::btnRecordClick()
{
    const SetPicture* picture = currentPicture();
    if (picture == nullptr || !familyFolder())
        return;
    // One button both starts and stops: a click while recording only asks the recorder to stop.
    if (m_recorder != nullptr && m_recorder->recording()) {
        m_recorder->Stop();
        return;
    }
    if (m_recorder == nullptr) {
        m_recorder.reset(MakeSoundRecorder());
        // Nothing is remembered of the failure, so the next click tries to make a recorder again.
        if (m_recorder == nullptr) {
            Say(tr("Recording is not possible: the game's sound module is missing."));
            return;
        }
        m_recorder->SetOnEnded([this](bool written) { RecordingEnded(written); });
    }
    // Removes the former take first, as m_take can name only one file. For "cat.png" the take is
    // ".cat.take.wav".
    DropTake();
    // Beside the picture, hidden, until it is kept.
    m_take = picture->File.parent_path() / ("." + picture->File.stem().string() + ".take.wav");
    if (!m_recorder->Record(m_take.string(), MaxRecordingMs)) {
        // With m_take empty, neither Play back nor Keep is offered for a recording that never
        // began.
        m_take.clear();
        Say(tr("Recording is not possible: there is no microphone or sound server."));
        return;
    }
    btnRecord->setText(tr("Stop"));
    Say(tr("Recording: say the sentence now (at most 5 seconds)."));
    m_meter->start();
}

// The recorder's callback, with written telling whether the take's file was made. The closing
// ShowPicture enables Play back and Keep according to m_take, which DropTake has emptied after a
// failure.
void TdlgFamilyPictures::RecordingEnded(bool written)
{
    m_meter->stop();
    pbLevel->setValue(0);
    btnRecord->setText(tr("Record again"));
    if (!written) {
        DropTake();
        Say(tr("The recording failed."));
    } else {
        Say(tr("Play it back, then keep it or record again."));
    }
    ShowPicture();
}

void TdlgFamilyPictures::btnPlayClick()
{
    const SetPicture* picture = currentPicture();
    if (picture == nullptr)
        return;
    if (m_recorder == nullptr)
        m_recorder.reset(MakeSoundRecorder());
    // A take not yet kept goes before the kept recording, so the player hears what Keep would
    // store.
    const fs::path file = !m_take.empty() ? m_take : picture->Recording;
    if (m_recorder == nullptr || !m_recorder->Play(file.string()))
        //: %1 is a recording's file
        Say(tr("\"%1\" cannot be played.").arg(QString::fromStdString(file.string())));
}

void TdlgFamilyPictures::btnKeepClick()
{
    const SetPicture* picture = currentPicture();
    if (picture == nullptr || m_take.empty() || !familyFolder())
        return;
    const fs::path kept = fs::path(picture->File).replace_extension(".wav");
    std::error_code error;
    // Replaces a ".wav" the picture already has. On failure m_take is left set, so that keeping
    // can be tried again.
    fs::rename(m_take, kept, error);
    if (error) {
        //: %1 is the recording's file, %2 why it could not be saved
        Say(tr("Could not keep \"%1\": %2.")
                .arg(QString::fromStdString(kept.string()), QString::fromStdString(error.message())));
        return;
    }
    m_take.clear();
    // The new recording is the picture's: an older one in the other format would stand first.
    fs::remove(fs::path(picture->File).replace_extension(".ogg"), error);
    Say(tr("The recording is kept."));
    // Reads the set again, so that the picture's Recording is taken from the files as they now
    // are.
    ShowSet();
}

// Does nothing without a take, so callers need not ask first. m_take is emptied even if the file
// could not be removed.
void TdlgFamilyPictures::DropTake()
{
    if (m_take.empty())
        return;
    std::error_code error;
    fs::remove(m_take, error);
    m_take.clear();
}

}  // namespace tandoro
