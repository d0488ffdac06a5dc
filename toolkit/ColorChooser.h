// The colour chooser: Qt's colour dialog, with custom colours that last for the run only.
#pragma once

class QColorDialog;
class QWidget;

namespace tandoro {

// A new colour chooser in the game's font, owned by its parent. Qt keeps the chooser's custom colours in a
// per-user file of its own, QtProject.conf, read when the first chooser is made and written
// whenever one is destroyed; the program writes nothing but its store, so before the first
// chooser every setting Qt keeps per user is sent to a folder that cannot exist. Nothing is
// then read from there, and every write to it fails unseen. The custom colours stay with the
// running program and are offered in every chooser made after.
QColorDialog* NewColorChooser(QWidget* parent);

}  // namespace tandoro
