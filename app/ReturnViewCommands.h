#pragma once

class MainWindow;
class QMenu;
class QMenuBar;

// The main window's commands that act on the return view in front: a Forms
// menu (add, arrange) and, in the filing menu, validation, the printable
// return and the search for return files.
void addReturnViewCommands(MainWindow* window, QMenuBar* bar, QMenu* filing);

// The Start menu's commands that change the shape of the return in front:
// another province, a couple's return made single.
void addReturnShapeCommands(MainWindow* window, QMenu* start);

// The Start menu's "Set Return for ReFile": the return in front, marked as
// an amended return, is saved as a new file and the view moves to it;
// "Un-set Return for ReFile" clears the mark of the person shown.
void addReFileCommands(MainWindow* window, QMenu* start);

// The Start menu's tax-data download: "Auto-Fill (AFR)" lists the stored tax
// data and applies it to the return in front, "View NOA" the notices of
// assessment; both fetch more from the agency.
void addDownloadCommands(MainWindow* window, QMenu* start);
// The download dialog over the return in front (or none).
void openTaxDataDownload(MainWindow* window, bool autoFill);

// The Planning/Optimize menu, before the filing menu.
void addPlanningCommands(MainWindow* window, QMenuBar* bar, QMenu* filing);

// The filing menu's entries for the forms filed on their own (E-Auth T1013,
// PAD, T1135), between two separators.
void addFormFilingCommands(MainWindow* window, QMenu* filing);
