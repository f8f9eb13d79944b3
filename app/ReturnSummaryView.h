#pragma once
#include "ReturnView.h"

class QLabel;

// The simplest view of an open return: who it is for, where it is stored and
// its result line. The form tree and the pages take its place later.
class ReturnSummaryView : public ReturnView
{
    Q_OBJECT
public:
    ReturnSummaryView(CFamilyTaxData* family, const QString& filePath, int sequence, QWidget* parent);

    void refreshView() override;
    void changeFontSize(int points) override;

private:
    QLabel* m_names;
    QLabel* m_file;
    QLabel* m_result;
};
