#pragma once

class MainWindow;
class QMenu;
class QMenuBar;

// The main window's commands that act on the return view in front: a Forms
// menu (add, arrange) and, in the filing menu, validation, the printable
// return and the search for return files.
void addReturnViewCommands(MainWindow* window, QMenuBar* bar, QMenu* filing);
