#pragma once
#include "BaseTaxPage.h"

// The page of an interview that has no questions to show (a province whose
// interview record only mirrors its forms): it says so, and where the
// province's amounts are entered instead.
class NoInterviewPage : public BaseTaxPage
{
    Q_OBJECT
public:
    NoInterviewPage(CTaxData_Form* interview, const QString& provinceName, QWidget* parent = nullptr);

    static QString explanation(const QString& provinceName);
};
