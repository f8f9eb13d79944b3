#include "DialogRunner.h"

namespace {
DialogRunner::Runner& current()
{
    static DialogRunner::Runner runner;
    return runner;
}
} // namespace

int DialogRunner::run(QDialog& dialog)
{
    return current() ? current()(dialog) : dialog.exec();
}

void DialogRunner::install(Runner runner)
{
    current() = std::move(runner);
}
