#pragma once
#include <QByteArray>
#include <vector>

class IndividualTaxData;
class MyDataStream;

// The barcode section of a person record in the return file: the T1 barcode
// text and the statements' texts, rebuilt from the return on every save and
// skipped on every load. Building it changes nothing in the return.
class BarcodeSection
{
public:
    explicit BarcodeSection(IndividualTaxData& person) : m_person(person) {}
    // Whether the person gets barcode data: a valid SIN not starting with 0,
    // and neither an immigrant nor an emigrant of the year.
    bool eligible() const;
    // The statements' texts in the order they are stored, numbered from 01;
    // none for a bankrupt person.
    std::vector<QByteArray> statementTexts();
    // The section between the markers: the T1 text's length (0 when not
    // eligible) and text, then the number of statement texts (stored only
    // when one or two) and each text with its length.
    void write(MyDataStream& ar);

private:
    IndividualTaxData& m_person;
};
