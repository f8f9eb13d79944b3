#pragma once
#include <QDialog>
#include <functional>

// Runs the return view's modal dialogs; tests install a runner that fills
// the dialog and returns its result instead of waiting on it.
namespace DialogRunner {
using Runner = std::function<int(QDialog&)>;
int run(QDialog& dialog);
// An empty runner restores exec().
void install(Runner runner);
} // namespace DialogRunner
