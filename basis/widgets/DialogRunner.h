#pragma once
#include "BasisGlobal.h"
#include <QDialog>
#include <functional>

// Runs the modal dialogs of the return view and of the form pages; tests
// install a runner that fills the dialog and returns its result instead of
// waiting on it.
namespace DialogRunner {
using Runner = std::function<int(QDialog&)>;
BASIS_EXPORT int run(QDialog& dialog);
// An empty runner restores exec().
BASIS_EXPORT void install(Runner runner);
} // namespace DialogRunner
