#pragma once
#include <QString>
#include <functional>

class EfileService;
class QWidget;

// Runs one filing exchange under a cancellable progress window: send gets
// the hook that the service client calls before it posts, which ties the
// window's Cancel to that service. Returns what send returns.
namespace FilingProgress {
using Started = std::function<void(EfileService&)>;
int run(QWidget* parent, const QString& text, const std::function<int(const Started&)>& send);
}
