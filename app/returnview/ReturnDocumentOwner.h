#pragma once
#include <QString>

// Holds a return's document, its file and its snapshot when the return view is
// placed inside the program's own view of a return: the view then only shows
// and edits the document, and asks the owner to save, compare and close.
class ReturnDocumentOwner
{
public:
    virtual ~ReturnDocumentOwner() = default;
    virtual bool ownerHasFile() const = 0;
    virtual QString ownerFilePath() const = 0;
    virtual void ownerSetFilePath(const QString& path) = 0;
    virtual bool ownerIsChanged() = 0;
    // False, with the reason, when nothing was written.
    virtual bool ownerSave(bool backup, QString* error) = 0;
    virtual bool ownerClose() = 0;
};
