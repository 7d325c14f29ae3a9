// The exchange commands as undo table rows use them: each writes the file
// it needs into the test's folder and answers the dialogs as a user would.
#pragma once

class AppFixture;
class CQuellorin9750Doc;

// Imports a list that puts 3sat HD first and into FAV 4.
void ImportAList(AppFixture& fixture, CQuellorin9750Doc& doc);
// Applies the order of a database with ORF1 first, favourites too.
void ApplyAReferenceOrder(AppFixture& fixture, CQuellorin9750Doc& doc);
// Puts a second ZDF HD behind the last TV channel (before the command).
void AddATwin(AppFixture& fixture, CQuellorin9750Doc& doc);
// Finds the duplicates and keeps the default one of each group.
void RemoveTheDuplicates(AppFixture& fixture, CQuellorin9750Doc& doc);
