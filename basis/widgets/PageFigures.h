#pragma once
#include "BasisGlobal.h"
#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

// A page's captions that state a figure of the year name it by a token in
// their Designer text: "{name}" for whole dollars ("15,705"), "{name.00}" with
// the cents ("55,867.00"), "{name%}" for a rate ("5.06%" from 0.0506),
// "{name.0%}", "{name.00%}" or "{name.0000%}" for a rate with one, two or four
// decimals ("50.0%" from 0.5, "9.40%" from 0.094, "84.3750%"); "{taxYear}" and
// "{priorYear}" name the tax year and the year before it, "{secondPriorYear}"
// and "{thirdPriorYear}" the two before that, "{nextYear}" and "{yearAfterNext}"
// the two after it. The page fills the tokens from its figures header when it
// is placed, so a caption always states the figure the calculation uses. A
// message states its figures the same way.
using PageFigure = std::pair<const char*, double>;

// The text with each token of the list replaced; a token not listed stays.
BASIS_EXPORT QString withFigures(QString text, std::initializer_list<PageFigure> figures);
// Every label's, button's and tooltip's text of the page, tokens filled.
BASIS_EXPORT void fillPageFigures(QWidget* page, std::initializer_list<PageFigure> figures);

// What fills the tokens the pages of a form type name: each page of a form of
// that type runs it once, after its own AssociateFormData has bound its fields
// and set its hints (BaseTaxPage::syncData), so a hint may name figures too. A
// plug-in sets its province's for each form it makes, a federal form its own.
using PageFiguresFill = void (*)(QWidget* page);
BASIS_EXPORT void setPageFigures(int formType, PageFiguresFill fill);
// The tokens of the page of a form of the type filled; none set: nothing.
BASIS_EXPORT void fillPageFiguresOf(int formType, QWidget* page);
