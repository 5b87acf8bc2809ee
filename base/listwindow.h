#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>

#include "base/listentry.h"
#include "base/listmodel.h"

class QLabel;
class QLineEdit;
class QListView;
class QVBoxLayout;

// A window that lists entries (programs, lots, producers) and lets the operator pick one:
// the count of entries, a line that says what to choose, and the list. A click or Enter on
// an entry closes it with OK; Esc or the close button cancels. Each entry carries what it
// stands for (a code, a registration number) as its data, so a choice never depends on
// reading the entry's text back. The list shows a model: the window's own entries, or one
// that reads its rows when they come on screen (the archive's lots).
class ListWindow : public QDialog {
  Q_OBJECT

 public:
  using Entry = ListEntry;

  // `countWidth`: the count is right-aligned in that many characters.
  ListWindow(const QString& name, const QString& title, const QString& countLabel, const QString& prompt,
             int countWidth, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;  // the count's caption
  QLabel* Label2 = nullptr;  // what to choose
  QLineEdit* NumMax = nullptr;
  QListView* ListaBox = nullptr;

  // The window's own entries.
  void setEntries(const QList<Entry>& entries);
  // A model the caller keeps (and empties when the window is done with it); the count is
  // its number of rows at this moment.
  void setModel(ListModel* model);
  int count() const;

  // The chosen entry: its position from 0 and its data; -1 and a null value before a choice.
  int chosenIndex() const { return chosen_; }
  QVariant chosenData() const { return chosen_ >= 0 ? chosenData_ : QVariant(); }
  // Chooses the entry at a position and closes with OK (what a click does). An entry that
  // stands for nothing (a row the archive could not give) is no choice.
  void choose(int index);
  // Chooses the entry whose data is `data`; false when there is none.
  bool chooseData(const QVariant& data);
  void clearChoice() { chosen_ = -1; }

  // The captions for one use of the window (a command that borrows it); restore() puts
  // back the window's own.
  void borrow(const QString& title, const QString& countLabel, const QString& prompt);
  void restore();

 protected:
  void showEvent(QShowEvent* event) override;
  // Where a window adds its own controls, below the list.
  QVBoxLayout* layout_ = nullptr;
  // The list opens on its last entry (the newest lot) rather than its first.
  bool startAtEnd_ = false;

 private:
  void showCount();

  EntryListModel entries_;
  ListModel* model_ = &entries_;
  int chosen_ = -1;
  QVariant chosenData_;
  int countWidth_;
  QString title_, countLabel_, prompt_;
};

// The list of a list window: one entry a row in the fixed-pitch font, one chosen at a time.
QListView* listView(QWidget* parent);

// Shows a row of a list view as the one chosen: current, selected and scrolled to.
void showRow(QListView* view, int row);

// Gives back what a list view keeps of the rows it laid out (the place of each, two
// integers a row), which it holds as long as it lives, even once its list is emptied: a
// list of a million lots would keep 8 MB after its window closed.
void releaseRowLayout(QListView* view);

// The system's fixed-pitch font, or, where that one is not really of fixed pitch (some
// "monospace" fonts are not), the first family that is: list entries are columns of
// characters.
QFont fixedPitchFont();
