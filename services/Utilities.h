#pragma once
#include <QString>
#include <string>
#include <vector>

// Copies a folder with its visible files and subfolders. False when the
// source is missing, or when the destination exists and overwrite is off;
// otherwise whether the destination exists afterwards.
bool copyPath(QString source, QString destination, bool overwrite);

// The pieces of text between the occurrences of the delimiter; always one
// more piece than matches; none for an empty delimiter.
std::vector<std::string> explode(const std::string& delimiter, const std::string& text);

// Shows the wait cursor for its lifetime; nested guards stack.
class MyWaitCursor
{
public:
    MyWaitCursor();
    ~MyWaitCursor();
    MyWaitCursor(const MyWaitCursor&) = delete;
    MyWaitCursor& operator=(const MyWaitCursor&) = delete;
};
