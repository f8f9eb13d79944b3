#pragma once

// The return file carries one version number for the whole file.
constexpr unsigned kFirstFileVersion = 65536;
constexpr unsigned kCurrentFileVersion = 66098;
