#include "FilingProgress.h"
#include "EfileService.h"
#include <QProgressDialog>

int FilingProgress::run(QWidget* parent, const QString& text, const std::function<int(const Started&)>& send)
{
    QProgressDialog progress(text, QStringLiteral("Cancel"), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QMetaObject::Connection cancelLink;
    const int code = send([&](EfileService& service) {
        cancelLink = QObject::connect(&progress, &QProgressDialog::canceled, [&service] { service.cancel(); });
        progress.show();
    });
    // The service is gone: the progress's Cancel must not reach it.
    QObject::disconnect(cancelLink);
    progress.reset();
    return code;
}
