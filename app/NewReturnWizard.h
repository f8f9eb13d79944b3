#pragma once

class QWidget;
struct NewReturnAnswers;

// Runs the "Create a new tax return" wizard (taxpayer, spouse when married or
// common-law, forms to start with); true, with the answers, when finished.
bool runNewReturnWizard(QWidget* parent, NewReturnAnswers& answers);
