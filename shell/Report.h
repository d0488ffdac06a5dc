// The report for grown-ups: each player's games, best and recent median per board, of one store
// or many, as plain text or CSV, made without a display.
#pragma once

#include <QString>
#include <QStringList>

namespace tandoro {

// What --report prints, and how it ends.
struct ReportOutput {
    QString Text;      // for standard output
    QString Problems;  // for standard error, a line each: a store that could not be read, damaged lines
    int Status = 0;    // 0, or 1 when a store given could not be read
};

// stores are the files given on the command line, each a store's file or a folder holding one
// (a home folder's .config/Tandoro/Tandoro.reg, a Tandoro folder's Tandoro.reg, or a
// Tandoro.reg in it); none means defaultStore, which may be missing (no games yet). Each store
// is only read, without its lock: the report waits for no game and changes no file. A store
// with players lists each of them (and the one player's history from before them, if any);
// one without lists its one player. Names are shown with every control character a space, and
// in CSV a field that a spreadsheet would take for a formula starts with an apostrophe.
ReportOutput MakeReport(const QStringList& stores, bool csv, const QString& defaultStore);

}  // namespace tandoro
