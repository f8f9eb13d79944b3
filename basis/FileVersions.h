#pragma once

// The return file carries one version number for the whole file.
constexpr unsigned kFirstFileVersion = 65536;
constexpr unsigned kCurrentFileVersion = 66106;

// Versions that added fields (a file of an earlier version opens with their defaults).
constexpr unsigned kEfileConsentVersion = 66099;  // T183 and RC71 filing consents and e-signatures
constexpr unsigned kFlagWordVersion = 66100;      // each form's and slip's flag word (the auto-fill mark)
constexpr unsigned kTypedRequestVersion = 66101;  // provincial transfers and carry-backs kept as typed beside the claim
constexpr unsigned kT936LinesVersion = 66102;     // T936's full amounts of lines 68080 to 68150
constexpr unsigned kT1172PartBVersion = 66103;    // T1172's Part B: the answer that Part A does not apply, line 68280
constexpr unsigned kT1231RequestVersion = 66104;  // the BC T1231 carry-backs kept as typed beside the amount allowed
constexpr unsigned kCarryBackAndAdvanceRequestVersion = 66105;  // SK T1279's carry-backs and MB479's property tax advance kept as typed
constexpr unsigned kSch15FirstFhsaVersion = 66106;  // Schedule 15's box 68930: the first FHSA opened in the year

// The version of a calculated field that no return file carries: registered so
// that pages, printing and the review find it by name, it is never written or
// read, and the calculation after reading a return fills it again.
constexpr unsigned kNeverStoredVersion = ~0u;
